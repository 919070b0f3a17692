// Forms that keep the destination's fourth channel (AC4) against their
// whole-pixel siblings on the same 1920x1080 data, one thread: min/max
// filters, the cross median (against the one-channel form over four
// elements a pixel, there being no C4 form), constant-opacity compositing,
// per-pixel maximum, the Wiener filter, the fixed thresholds, conversions,
// the square and the complement. A ratio
// near 1 means keeping the alpha costs nothing beyond the work itself.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ovki.h"

namespace {

// Times pairs of calls that do the same job on the same data, one keeping the destination's fourth
// channel and one treating all elements alike. Each family has a function template whose kAlpha
// flag picks the call, and thin wrappers give each instantiation a plain name to register. Buffers
// come from Images and throughput from finish, so the two halves of a pair differ only in the
// call. Setup stays outside the timed loops.
constexpr int kW = 1920, kH = 1080;

// Two sources and a destination of four-channel pixels, each with its own frame. The accessors
// return the first pixel inside the frame, so a 3x3 filter that reads one pixel beyond the region
// still stays within the vectors. The pointers are valid only while the object lives.
template <class T>
struct Images {
  static constexpr int kPad = 2;  // pixels of frame on every side for the borderless filters
  // n() is static, so the initialisers can call it before any member is set. The step covers the
  // frame too: 1924 * 4 = 7696 bytes for 8u and 30784 for float.
  Images() : step(static_cast<int>((kW + 2 * kPad) * 4 * sizeof(T))), a(n()), b(n()), d(n()) {
    // The largest values are 250, 240 and 198, so no element type used here wraps. The destination
    // is filled as well because the alpha-keeping and in-place calls depend on what it already
    // holds.
    for (size_t i = 0; i < n(); ++i) {
      a[i] = static_cast<T>(i * 7 % 251);
      b[i] = static_cast<T>(i * 13 % 241);
      d[i] = static_cast<T>(i % 199);
    }
  }
  // Counts elements, not bytes or pixels: 1924 * 1084 * 4 = 8342464.
  static size_t n() { return static_cast<size_t>(kW + 2 * kPad) * (kH + 2 * kPad) * 4; }
  // Skips two full rows and two pixels: 2 * 1924 * 4 + 2 * 4 = 15400. This is an element offset
  // for pointer arithmetic on T, whereas step is in bytes.
  size_t at() const { return static_cast<size_t>(kPad) * (kW + 2 * kPad) * 4 + kPad * 4; }
  const T* src() const { return a.data() + at(); }
  const T* src2() const { return b.data() + at(); }
  T* dst() { return d.data() + at(); }
  int step;
  std::vector<T> a, b, d;
};

// Counts all four channels for both halves of a pair, even where alpha is only kept, so their
// rates compare directly. The frame is left out: an 8u pass is 1920 * 1080 * 4 = 8294400 bytes.
void finish(benchmark::State& st, size_t elemBytes) {
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 4 * static_cast<int64_t>(elemBytes));
}

// ---- Min/max filters, 3x3 ----------------------------------------------

template <class T, bool kAlpha, class FA, class F4>
void maxBorder(benchmark::State& st, DataTypeCode type, FA ac4, F4 c4) {
  Images<T> im;
  // Both forms use the scratch size reported for four channels.
  int size = 0;
  ovkiFilterMaxBorderGetBufferSize(ImageSize{kW, kH}, ImageSize{3, 3}, type, 4, &size);
  std::vector<uint8_t> buf(static_cast<size_t>(size));
  const T v[4] = {};
  for (auto _ : st) {
    if (kAlpha) ac4(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, ImageSize{3, 3}, BorderReplicate, v, buf.data());
    else c4(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, ImageSize{3, 3}, BorderReplicate, v, buf.data());
    benchmark::ClobberMemory();
  }
  finish(st, sizeof(T));
}
template <bool kAlpha>
void maxBorder8u(benchmark::State& st) {
  // The type code must match T, because the scratch size is asked for by code while the pixels are
  // passed as T; the compiler does not check that the two agree.
  maxBorder<uint8_t, kAlpha>(st, Type8u, ovkiFilterMaxBorder_8u_AC4R, ovkiFilterMaxBorder_8u_C4R);
}
template <bool kAlpha>
void maxBorder32f(benchmark::State& st) {
  maxBorder<float, kAlpha>(st, Type32f, ovkiFilterMaxBorder_32f_AC4R, ovkiFilterMaxBorder_32f_C4R);
}
void BM_FilterMaxBorder_8u_AC4R_ovk(benchmark::State& st) { maxBorder8u<true>(st); }
void BM_FilterMaxBorder_8u_AC4R_sibling(benchmark::State& st) { maxBorder8u<false>(st); }
// The size in the name is literal text, not a benchmark argument, so a change of kW or kH must be
// repeated in every registered name.
BENCHMARK(BM_FilterMaxBorder_8u_AC4R_ovk)->Name("BM_FilterMaxBorder_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_FilterMaxBorder_8u_AC4R_sibling)->Name("BM_FilterMaxBorder_8u_AC4R_sibling[C4]/1920/1080");
void BM_FilterMaxBorder_32f_AC4R_ovk(benchmark::State& st) { maxBorder32f<true>(st); }
void BM_FilterMaxBorder_32f_AC4R_sibling(benchmark::State& st) { maxBorder32f<false>(st); }
BENCHMARK(BM_FilterMaxBorder_32f_AC4R_ovk)->Name("BM_FilterMaxBorder_32f_AC4R_ovk/1920/1080");
BENCHMARK(BM_FilterMaxBorder_32f_AC4R_sibling)->Name("BM_FilterMaxBorder_32f_AC4R_sibling[C4]/1920/1080");

// ---- Cross median, 3x3 ----------------------------------------------------

template <bool kAlpha>
void cross8u(benchmark::State& st) {
  Images<uint8_t> im;
  for (auto _ : st) {
    if (kAlpha)
      ovkiFilterMedianCross_8u_AC4R(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, Mask3x3);
    else  // the same bytes as one-channel rows; neighbours one element apart
      ovkiFilterMedianCross_8u_C1R(im.src(), im.step, im.dst(), im.step, ImageSize{4 * kW, kH}, Mask3x3);
    benchmark::ClobberMemory();
  }
  finish(st, 1);
}
void BM_FilterMedianCross_8u_AC4R_ovk(benchmark::State& st) { cross8u<true>(st); }
void BM_FilterMedianCross_8u_AC4R_sibling(benchmark::State& st) { cross8u<false>(st); }
BENCHMARK(BM_FilterMedianCross_8u_AC4R_ovk)->Name("BM_FilterMedianCross_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_FilterMedianCross_8u_AC4R_sibling)->Name("BM_FilterMedianCross_8u_AC4R_sibling[C1x4]/1920/1080");

// ---- Constant-opacity compositing, Over -----------------------------------

template <class T, bool kAlpha, class FA, class F4>
void compC(benchmark::State& st, T a1, T a2, FA ac4, F4 c4) {
  Images<T> im;
  for (auto _ : st) {
    if (kAlpha) ac4(im.src(), im.step, a1, im.src2(), im.step, a2, im.dst(), im.step, ImageSize{kW, kH}, AlphaOver);
    else c4(im.src(), im.step, a1, im.src2(), im.step, a2, im.dst(), im.step, ImageSize{kW, kH}, AlphaOver);
    benchmark::ClobberMemory();
  }
  finish(st, sizeof(T));
}
template <bool kAlpha>
void compC8u(benchmark::State& st) {
  compC<uint8_t, kAlpha>(st, 200, 100, ovkiAlphaCompC_8u_AC4R, ovkiAlphaCompC_8u_C4R);
}
template <bool kAlpha>
void compC16u(benchmark::State& st) {
  compC<uint16_t, kAlpha>(st, 50000, 20000, ovkiAlphaCompC_16u_AC4R, ovkiAlphaCompC_16u_C4R);
}
void BM_AlphaCompC_8u_AC4R_ovk(benchmark::State& st) { compC8u<true>(st); }
void BM_AlphaCompC_8u_AC4R_sibling(benchmark::State& st) { compC8u<false>(st); }
BENCHMARK(BM_AlphaCompC_8u_AC4R_ovk)->Name("BM_AlphaCompC_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_AlphaCompC_8u_AC4R_sibling)->Name("BM_AlphaCompC_8u_AC4R_sibling[C4]/1920/1080");
void BM_AlphaCompC_16u_AC4R_ovk(benchmark::State& st) { compC16u<true>(st); }
void BM_AlphaCompC_16u_AC4R_sibling(benchmark::State& st) { compC16u<false>(st); }
BENCHMARK(BM_AlphaCompC_16u_AC4R_ovk)->Name("BM_AlphaCompC_16u_AC4R_ovk/1920/1080");
BENCHMARK(BM_AlphaCompC_16u_AC4R_sibling)->Name("BM_AlphaCompC_16u_AC4R_sibling[C4]/1920/1080");

// ---- Per-pixel maximum, in place ------------------------------------------

template <bool kAlpha>
void maxEvery8u(benchmark::State& st) {
  Images<uint8_t> im;
  for (auto _ : st) {
    if (kAlpha) ovkiMaxEvery_8u_AC4IR(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH});
    else ovkiMaxEvery_8u_C4IR(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH});
    benchmark::ClobberMemory();
  }
  finish(st, 1);
}
void BM_MaxEvery_8u_AC4IR_ovk(benchmark::State& st) { maxEvery8u<true>(st); }
void BM_MaxEvery_8u_AC4IR_sibling(benchmark::State& st) { maxEvery8u<false>(st); }
BENCHMARK(BM_MaxEvery_8u_AC4IR_ovk)->Name("BM_MaxEvery_8u_AC4IR_ovk/1920/1080");
BENCHMARK(BM_MaxEvery_8u_AC4IR_sibling)->Name("BM_MaxEvery_8u_AC4IR_sibling[C4]/1920/1080");

// ---- Wiener filter, 3x3, given noise --------------------------------------

template <bool kAlpha>
void wiener8u(benchmark::State& st) {
  Images<uint8_t> im;
  int size = 0;
  ovkiFilterWienerGetBufferSize(ImageSize{kW, kH}, ImageSize{3, 3}, 4, &size);
  std::vector<uint8_t> buf(static_cast<size_t>(size));
  for (auto _ : st) {
    // Declared inside the loop because the array is passed as writable: each call starts from the
    // same four values whatever the previous one did to them.
    float noise[4] = {0.01f, 0.01f, 0.01f, 0.01f};
    if (kAlpha)
      ovkiFilterWiener_8u_AC4R(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, ImageSize{3, 3},
                               ImagePoint{1, 1}, noise, buf.data());
    else
      ovkiFilterWiener_8u_C4R(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, ImageSize{3, 3},
                              ImagePoint{1, 1}, noise, buf.data());
    benchmark::ClobberMemory();
  }
  finish(st, 1);
}
void BM_FilterWiener_8u_AC4R_ovk(benchmark::State& st) { wiener8u<true>(st); }
void BM_FilterWiener_8u_AC4R_sibling(benchmark::State& st) { wiener8u<false>(st); }
BENCHMARK(BM_FilterWiener_8u_AC4R_ovk)->Name("BM_FilterWiener_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_FilterWiener_8u_AC4R_sibling)->Name("BM_FilterWiener_8u_AC4R_sibling[C4]/1920/1080");

// ---- Fixed thresholds -----------------------------------------------------

template <class T, bool kAlpha, class FA, class F4>
void gtVal(benchmark::State& st, FA ac4, F4 c4) {
  Images<T> im;
  // The source spans 0..250, so values fall on both sides of every threshold and neither outcome
  // is left untested. The limits and replacements differ per channel, so a kernel cannot treat the
  // four channels as one.
  const T t[4] = {100, 120, 140, 160}, v[4] = {1, 2, 3, 4};
  for (auto _ : st) {
    if (kAlpha) ac4(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, t, v);
    else c4(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, t, v);
    benchmark::ClobberMemory();
  }
  finish(st, sizeof(T));
}
template <bool kAlpha>
void gtVal8u(benchmark::State& st) {
  gtVal<uint8_t, kAlpha>(st, ovkiThreshold_GTVal_8u_AC4R, ovkiThreshold_GTVal_8u_C4R);
}
template <bool kAlpha>
void gtVal32f(benchmark::State& st) {
  gtVal<float, kAlpha>(st, ovkiThreshold_GTVal_32f_AC4R, ovkiThreshold_GTVal_32f_C4R);
}
void BM_Threshold_GTVal_8u_AC4R_ovk(benchmark::State& st) { gtVal8u<true>(st); }
void BM_Threshold_GTVal_8u_AC4R_sibling(benchmark::State& st) { gtVal8u<false>(st); }
BENCHMARK(BM_Threshold_GTVal_8u_AC4R_ovk)->Name("BM_Threshold_GTVal_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_Threshold_GTVal_8u_AC4R_sibling)->Name("BM_Threshold_GTVal_8u_AC4R_sibling[C4]/1920/1080");
void BM_Threshold_GTVal_32f_AC4R_ovk(benchmark::State& st) { gtVal32f<true>(st); }
void BM_Threshold_GTVal_32f_AC4R_sibling(benchmark::State& st) { gtVal32f<false>(st); }
BENCHMARK(BM_Threshold_GTVal_32f_AC4R_ovk)->Name("BM_Threshold_GTVal_32f_AC4R_ovk/1920/1080");
BENCHMARK(BM_Threshold_GTVal_32f_AC4R_sibling)->Name("BM_Threshold_GTVal_32f_AC4R_sibling[C4]/1920/1080");

// ---- Conversions -----------------------------------------------------------

template <class S, class D, bool kAlpha, class FA, class F4>
void convertRows(benchmark::State& st, FA ac4, F4 c4) {
  Images<S> in;
  Images<D> out;
  for (auto _ : st) {
    if (kAlpha) ac4(in.src(), in.step, out.dst(), out.step, ImageSize{kW, kH});
    else c4(in.src(), in.step, out.dst(), out.step, ImageSize{kW, kH});
    benchmark::ClobberMemory();
  }
  // Counts bytes read plus bytes written, 4 + 1 = 5 per element for float to 8u. The other
  // families count one image only, so rates compare within a pair but not across families.
  finish(st, sizeof(S) + sizeof(D));
}
template <bool kAlpha>
void cvt32f8u(benchmark::State& st) {
  // The lambdas bind the rounding mode so these calls fit the five-argument shape convertRows
  // expects. The float source holds whole numbers up to 250, so no value is actually rounded or
  // saturated.
  convertRows<float, uint8_t, kAlpha>(
      st, [](const float* s, int ss, uint8_t* d, int ds, ImageSize r) { return ovkiConvert_32f8u_AC4R(s, ss, d, ds, r, RoundNearestEven); },
      [](const float* s, int ss, uint8_t* d, int ds, ImageSize r) { return ovkiConvert_32f8u_C4R(s, ss, d, ds, r, RoundNearestEven); });
}
void BM_Convert_32f8u_AC4R_ovk(benchmark::State& st) { cvt32f8u<true>(st); }
void BM_Convert_32f8u_AC4R_sibling(benchmark::State& st) { cvt32f8u<false>(st); }
BENCHMARK(BM_Convert_32f8u_AC4R_ovk)->Name("BM_Convert_32f8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_Convert_32f8u_AC4R_sibling)->Name("BM_Convert_32f8u_AC4R_sibling[C4]/1920/1080");

template <bool kAlpha>
void cvt8u32f(benchmark::State& st) {
  convertRows<uint8_t, float, kAlpha>(st, ovkiConvert_8u32f_AC4R, ovkiConvert_8u32f_C4R);
}
void BM_Convert_8u32f_AC4R_ovk(benchmark::State& st) { cvt8u32f<true>(st); }
void BM_Convert_8u32f_AC4R_sibling(benchmark::State& st) { cvt8u32f<false>(st); }
BENCHMARK(BM_Convert_8u32f_AC4R_ovk)->Name("BM_Convert_8u32f_AC4R_ovk/1920/1080");
BENCHMARK(BM_Convert_8u32f_AC4R_sibling)->Name("BM_Convert_8u32f_AC4R_sibling[C4]/1920/1080");

// The 16u source stays at or below 250, so every value fits the 8u result and clipping at 255
// never comes into play.
template <bool kAlpha>
void cvt16u8u(benchmark::State& st) {
  convertRows<uint16_t, uint8_t, kAlpha>(st, ovkiConvert_16u8u_AC4R, ovkiConvert_16u8u_C4R);
}
void BM_Convert_16u8u_AC4R_ovk(benchmark::State& st) { cvt16u8u<true>(st); }
void BM_Convert_16u8u_AC4R_sibling(benchmark::State& st) { cvt16u8u<false>(st); }
BENCHMARK(BM_Convert_16u8u_AC4R_ovk)->Name("BM_Convert_16u8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_Convert_16u8u_AC4R_sibling)->Name("BM_Convert_16u8u_AC4R_sibling[C4]/1920/1080");

// ---- Point functions --------------------------------------------------------

template <bool kAlpha>
void sqr8u(benchmark::State& st) {
  Images<uint8_t> im;
  for (auto _ : st) {
    if (kAlpha) ovkiSqr_8u_AC4RSfs(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, 4);
    else ovkiSqr_8u_C4RSfs(im.src(), im.step, im.dst(), im.step, ImageSize{kW, kH}, 4);
    benchmark::ClobberMemory();
  }
  finish(st, 1);
}
void BM_Sqr_8u_AC4RSfs_ovk(benchmark::State& st) { sqr8u<true>(st); }
void BM_Sqr_8u_AC4RSfs_sibling(benchmark::State& st) { sqr8u<false>(st); }
BENCHMARK(BM_Sqr_8u_AC4RSfs_ovk)->Name("BM_Sqr_8u_AC4RSfs_ovk/1920/1080");
BENCHMARK(BM_Sqr_8u_AC4RSfs_sibling)->Name("BM_Sqr_8u_AC4RSfs_sibling[C4]/1920/1080");

// Works in place on the destination, so each pass reads what the last one wrote and only the first
// sees the constructor's pattern.
template <bool kAlpha>
void complement16s(benchmark::State& st) {
  Images<int16_t> im;
  for (auto _ : st) {
    if (kAlpha) ovkiComplement_16s_AC4IR(im.dst(), im.step, ImageSize{kW, kH});
    else ovkiComplement_16s_C4IR(im.dst(), im.step, ImageSize{kW, kH});
    benchmark::ClobberMemory();
  }
  // 2 is the size of an int16_t element in bytes; it must follow the type of im.
  finish(st, 2);
}
void BM_Complement_16s_AC4IR_ovk(benchmark::State& st) { complement16s<true>(st); }
void BM_Complement_16s_AC4IR_sibling(benchmark::State& st) { complement16s<false>(st); }
BENCHMARK(BM_Complement_16s_AC4IR_ovk)->Name("BM_Complement_16s_AC4IR_ovk/1920/1080");
BENCHMARK(BM_Complement_16s_AC4IR_sibling)->Name("BM_Complement_16s_AC4IR_sibling[C4]/1920/1080");

}  // namespace

// Expands to main, so it has to stand outside the unnamed namespace, where main would not be the
// program's entry point.
BENCHMARK_MAIN();
