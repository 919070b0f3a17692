// Element-wise image families on 1920x1080 images, one thread, against
// OpenCV (multiply, divide, bitwise and/or/xor/not, compare, convertTo), a
// plain loop (shifts by a constant), libyuv
// (ARGBBlend, speed only) and memcpy of the bytes moved. The _64M cases run
// on 64 MiB sources to compare with memory bandwidth.
#include <benchmark/benchmark.h>

#include <cstring>
#include <libyuv/planar_functions.h>
#include <opencv2/core.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Measures throughput of two-source, one-source and conversion operations, each ovki benchmark
// beside a peer that works on the same generated data. A benchmark fills its sources with data(),
// allocates the destination, runs one whole-image call per pass and then reports bytes read plus
// bytes written. That byte count is what makes the rates comparable with BM_Memcpy. Image sizes
// are in pixels while row steps are in bytes, so steps grow with the element size and the channel
// count.
constexpr int kW = 1920, kH = 1080;

template <class T>
std::vector<T> data(size_t n, int mul, int add) {
  std::vector<T> v(n);
  // The + 1 keeps values in 1..251, so the division benchmarks never meet a zero divisor. At i =
  // 0, (mul 7, add 1) gives 2 and (mul 13, add 2) gives 3; these are the first elements of a and b
  // below.
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<T>((i * mul + add) % 251 + 1);
  return v;
}

// memcpy of the bytes one call reads and writes (two reads, one write for
// the two-image operations: the baseline copies the destination's size and
// is reported with the bytes of all three).
void BM_Memcpy(benchmark::State& st) {
  const size_t n = static_cast<size_t>(st.range(0));
  // Both vectors are written here, so their memory is already touched before timing starts.
  std::vector<uint8_t> a(n, 1), d(n);
  for (auto _ : st) {
    std::memcpy(d.data(), a.data(), n);
    // Acts as a compiler barrier: the stores count as visible, so the copy cannot be dropped or
    // merged with the next pass.
    benchmark::ClobberMemory();
  }
  // Each copied byte counts twice, once read and once written: a 2,073,600-byte copy reports
  // 4,147,200 bytes per pass.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * 2 * n));
}
// The sizes match one 8u plane, one 32f or four-channel 8u image (8,294,400 bytes) and one 64 MiB
// source of the _64M cases.
BENCHMARK(BM_Memcpy)->Arg(kW * kH)->Arg(kW * kH * 4)->Arg(64 << 20);

template <class T>
void setBytes(benchmark::State& st, int reads, int writes, size_t n) {
  // n counts elements, not bytes. A 1920x1080 float operation with two sources gives 3 * 2,073,600
  // * 4 = 24,883,200 bytes per pass.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * (reads + writes) * n * sizeof(T)));
}

// ---- Mul, Div, And -------------------------------------------------------

template <class T, int kOp>  // 0 Mul, 1 Div, 2 And
void BM_Ovk(benchmark::State& st) {
  const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
  // Widens before multiplying, so the element count is computed in size_t rather than int.
  const size_t n = static_cast<size_t>(w) * h;
  auto a = data<T>(n, 7, 1), b = data<T>(n, 13, 2);
  std::vector<T> d(n);
  const int s = w * static_cast<int>(sizeof(T));
  const ImageSize roi{w, h};
  for (auto _ : st) {
    // The test must be if constexpr: the discarded branch would pass T pointers of the wrong type
    // to the typed ovki functions. The kOp tests can be plain ifs because their calls compile for
    // either operation.
    if constexpr (std::is_same_v<T, uint8_t>) {
      if (kOp == 0) ovkiMul_8u_C1RSfs(a.data(), s, b.data(), s, d.data(), s, roi, 0);
      if (kOp == 1) ovkiDiv_8u_C1RSfs(a.data(), s, b.data(), s, d.data(), s, roi, 0);
      if (kOp == 2) ovkiAnd_8u_C1R(a.data(), s, b.data(), s, d.data(), s, roi);
    } else {
      if (kOp == 0) ovkiMul_32f_C1R(a.data(), s, b.data(), s, d.data(), s, roi);
      if (kOp == 1) ovkiDiv_32f_C1R(a.data(), s, b.data(), s, d.data(), s, roi);
      // The AND runs on the raw 32-bit patterns of the floats. int32_t has the same width, so the
      // step s and the size stay right, and cv::bitwise_and in BM_Cv also works on the bits of
      // CV_32F data.
      if (kOp == 2)
        ovkiAnd_32s_C1R(reinterpret_cast<const int32_t*>(a.data()), s, reinterpret_cast<const int32_t*>(b.data()), s,
                        reinterpret_cast<int32_t*>(d.data()), s, roi);
    }
    benchmark::ClobberMemory();
  }
  setBytes<T>(st, 2, 1, n);
}

template <class T, int kOp>
void BM_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
  const size_t n = static_cast<size_t>(w) * h;
  auto a = data<T>(n, 7, 1), b = data<T>(n, 13, 2);
  std::vector<T> d(n);
  const int type = std::is_same_v<T, uint8_t> ? CV_8U : CV_32F;
  // md already has the size and type of the result, so OpenCV writes into d instead of allocating
  // a new matrix.
  cv::Mat ma(h, w, type, a.data()), mb(h, w, type, b.data()), md(h, w, type, d.data());
  for (auto _ : st) {
    if (kOp == 0) cv::multiply(ma, mb, md);
    // Computes b / a, with the operands in the reverse order of the other two calls and of the
    // argument order in BM_Ovk. For the first float element that is 3 / 2 = 1.5.
    if (kOp == 1) cv::divide(mb, ma, md);
    if (kOp == 2) cv::bitwise_and(ma, mb, md);
    benchmark::ClobberMemory();
  }
  setBytes<T>(st, 2, 1, n);
}

// The last line has no semicolon because the use supplies it. The benchmark name holds a comma, so
// this relies on BENCHMARK accepting variable arguments.
#define PAIR(T, op)                                 \
  BENCHMARK(BM_Ovk<T, op>)->Args({kW, kH});         \
  BENCHMARK(BM_Cv<T, op>)->Args({kW, kH})
PAIR(uint8_t, 0);
PAIR(float, 0);
PAIR(uint8_t, 1);
PAIR(float, 1);
PAIR(uint8_t, 2);
PAIR(float, 2);
// 8192 * 8192 one-byte pixels make 64 MiB per source, with a second source and a destination of
// the same size.
BENCHMARK(BM_Ovk<uint8_t, 0>)->Args({8192, 8192})->Name("BM_Mul8u_64M");

// 8u logic: or, xor, not against OpenCV's bitwise ops; shifts by a constant
// (3) against a plain loop the compiler vectorises. Arg: 0 Or, 1 Xor, 2 Not,
// 3 LShiftC, 4 RShiftC.
void BM_Logic8uOvk(benchmark::State& st) {
  // op is fixed for the whole run, so the chain of ifs costs a few compares per image, not per
  // pixel.
  const int op = static_cast<int>(st.range(0));
  const size_t n = static_cast<size_t>(kW) * kH;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  const ImageSize roi{kW, kH};
  for (auto _ : st) {
    if (op == 0) ovkiOr_8u_C1R(a.data(), kW, b.data(), kW, d.data(), kW, roi);
    if (op == 1) ovkiXor_8u_C1R(a.data(), kW, b.data(), kW, d.data(), kW, roi);
    if (op == 2) ovkiNot_8u_C1R(a.data(), kW, d.data(), kW, roi);
    if (op == 3) ovkiLShiftC_8u_C1R(a.data(), kW, 3, d.data(), kW, roi);
    if (op == 4) ovkiRShiftC_8u_C1R(a.data(), kW, 3, d.data(), kW, roi);
    benchmark::ClobberMemory();
  }
  // Or and Xor read two images, the others one, so a pixel counts as 3 bytes for op 0 and 1 and as
  // 2 bytes for op 2 to 4.
  setBytes<uint8_t>(st, op < 2 ? 2 : 1, 1, n);
}
void BM_Logic8uCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int op = static_cast<int>(st.range(0));
  const size_t n = static_cast<size_t>(kW) * kH;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  cv::Mat ma(kH, kW, CV_8U, a.data()), mb(kH, kW, CV_8U, b.data()), md(kH, kW, CV_8U, d.data());
  for (auto _ : st) {
    if (op == 0) cv::bitwise_or(ma, mb, md);
    if (op == 1) cv::bitwise_xor(ma, mb, md);
    if (op == 2) cv::bitwise_not(ma, md);
    benchmark::ClobberMemory();
  }
  setBytes<uint8_t>(st, op < 2 ? 2 : 1, 1, n);
}
void BM_Logic8uLoop(benchmark::State& st) {
  const int op = static_cast<int>(st.range(0));
  const size_t n = static_cast<size_t>(kW) * kH;
  auto a = data<uint8_t>(n, 7, 1);
  std::vector<uint8_t> d(n);
  for (auto _ : st) {
    const uint8_t* pa = a.data();
    uint8_t* pd = d.data();
    for (int y = 0; y < kH; ++y) {
      const uint8_t* s = pa + static_cast<size_t>(y) * kW;
      uint8_t* o = pd + static_cast<size_t>(y) * kW;
      // Testing op outside the pixel loops leaves each inner loop with a single shift, which the
      // compiler can vectorise. The shift happens in int and the cast keeps the low 8 bits: 200 <<
      // 3 = 1600 becomes 64, while 200 >> 3 is 25. A value other than 3 shifts right.
      if (op == 3)
        for (int x = 0; x < kW; ++x) o[x] = static_cast<uint8_t>(s[x] << 3);
      else
        for (int x = 0; x < kW; ++x) o[x] = static_cast<uint8_t>(s[x] >> 3);
    }
    benchmark::ClobberMemory();
  }
  setBytes<uint8_t>(st, 1, 1, n);
}
BENCHMARK(BM_Logic8uOvk)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4);
BENCHMARK(BM_Logic8uCv)->Arg(0)->Arg(1)->Arg(2);
// Together with the OpenCV arguments 0 to 2, this gives each of the five ovki operations one peer.
BENCHMARK(BM_Logic8uLoop)->Arg(3)->Arg(4);

// 8u four-channel products halved (scale factor 1, to nearest even); ours
// leaves alpha, OpenCV computes it too.
void BM_MulAC4Ovk(benchmark::State& st) {
  // n counts bytes of all four channels, whereas the ImageSize in the call stays in pixels.
  const size_t n = static_cast<size_t>(kW) * kH * 4;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  for (auto _ : st) {
    ovkiMul_8u_AC4RSfs(a.data(), kW * 4, b.data(), kW * 4, d.data(), kW * 4, ImageSize{kW, kH}, 1);
    benchmark::ClobberMemory();
  }
  setBytes<uint8_t>(st, 2, 1, n);
}
void BM_MulAC4Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  const size_t n = static_cast<size_t>(kW) * kH * 4;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  cv::Mat ma(kH, kW, CV_8UC4, a.data()), mb(kH, kW, CV_8UC4, b.data()), md(kH, kW, CV_8UC4, d.data());
  for (auto _ : st) {
    // The factor 0.5 stands for scale factor 1 on the ovki side. Byte 1 holds 9 and 16, so its
    // product 144 becomes 72.
    cv::multiply(ma, mb, md, 0.5);
    benchmark::ClobberMemory();
  }
  // Alpha bytes are counted here and in BM_MulAC4Ovk alike, so the two rates share one basis.
  setBytes<uint8_t>(st, 2, 1, n);
}
BENCHMARK(BM_MulAC4Ovk);
BENCHMARK(BM_MulAC4Cv);

// ---- Compare -------------------------------------------------------------

void BM_CompareOvk(benchmark::State& st) {
  const size_t n = static_cast<size_t>(kW) * kH;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  for (auto _ : st) {
    ovkiCompare_8u_C1R(a.data(), kW, b.data(), kW, d.data(), kW, ImageSize{kW, kH}, CmpLess);
    benchmark::ClobberMemory();
  }
  setBytes<uint8_t>(st, 2, 1, n);
}
void BM_CompareCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const size_t n = static_cast<size_t>(kW) * kH;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  cv::Mat ma(kH, kW, CV_8U, a.data()), mb(kH, kW, CV_8U, b.data()), md(kH, kW, CV_8U, d.data());
  for (auto _ : st) {
    // Writes 255 where a < b and 0 elsewhere; the first pixel, 2 < 3, gives 255.
    cv::compare(ma, mb, md, cv::CMP_LT);
    benchmark::ClobberMemory();
  }
  setBytes<uint8_t>(st, 2, 1, n);
}
BENCHMARK(BM_CompareOvk);
BENCHMARK(BM_CompareCv);

// ---- Convert and ScaleC --------------------------------------------------

template <class S, class D, int kWhich>  // 0 Convert, 1 ScaleC(0.5, 3)
void BM_ConvertOvk(benchmark::State& st) {
  const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
  const size_t n = static_cast<size_t>(w) * h;
  auto s = data<S>(n, 7, 1);
  std::vector<D> d(n);
  // The two steps differ when the element sizes do: for 8u to 32f at width 1920 they are 1920 and
  // 7680 bytes.
  const int ss = w * static_cast<int>(sizeof(S)), ds = w * static_cast<int>(sizeof(D));
  const ImageSize roi{w, h};
  for (auto _ : st) {
    // Picks the call by type pair. kWhich matters only for 8u to 32f; the other branches ignore
    // it, expect a uint8_t destination, and the last one expects an int16_t source.
    if constexpr (std::is_same_v<S, uint8_t> && std::is_same_v<D, float>) {
      if (kWhich == 0) ovkiConvert_8u32f_C1R(s.data(), ss, d.data(), ds, roi);
      if (kWhich == 1) ovkiScaleC_8u32f_C1R(s.data(), ss, 0.5, 3.0, d.data(), ds, roi, HintFast);
    } else if constexpr (std::is_same_v<S, float>) {
      // The source floats are whole numbers from 1 to 251, so no pixel here needs real rounding or
      // clamping.
      ovkiConvert_32f8u_C1R(s.data(), ss, d.data(), ds, roi, RoundNearestEven);
    } else {
      ovkiConvert_16s8u_C1R(s.data(), ss, d.data(), ds, roi);
    }
    benchmark::ClobberMemory();
  }
  // setBytes takes one element type, so the sum is written out here: 8u to 32f moves 5 bytes per
  // pixel, 16s to 8u moves 3.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * (sizeof(S) + sizeof(D))));
}

template <class S, class D, int kWhich>
void BM_ConvertCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int w = static_cast<int>(st.range(0)), h = static_cast<int>(st.range(1));
  const size_t n = static_cast<size_t>(w) * h;
  auto s = data<S>(n, 7, 1);
  std::vector<D> d(n);
  // Maps an element type to its OpenCV depth through a dummy argument. Types other than uint8_t
  // and int16_t fall through to CV_32F, so a new type needs its own case.
  auto depth = [](auto x) {
    using X = decltype(x);
    return std::is_same_v<X, uint8_t> ? CV_8U : std::is_same_v<X, int16_t> ? CV_16S : CV_32F;
  };
  cv::Mat ms(h, w, depth(S{}), s.data()), md(h, w, depth(D{}), d.data());
  for (auto _ : st) {
    if (kWhich == 0) ms.convertTo(md, depth(D{}));
    // Applies x * 0.5 + 3, so the first source value 2 becomes 4.
    if (kWhich == 1) ms.convertTo(md, depth(D{}), 0.5, 3.0);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n * (sizeof(S) + sizeof(D))));
}

BENCHMARK(BM_ConvertOvk<uint8_t, float, 0>)->Args({kW, kH});
BENCHMARK(BM_ConvertCv<uint8_t, float, 0>)->Args({kW, kH});
BENCHMARK(BM_ConvertOvk<float, uint8_t, 0>)->Args({kW, kH});
BENCHMARK(BM_ConvertCv<float, uint8_t, 0>)->Args({kW, kH});
BENCHMARK(BM_ConvertOvk<int16_t, uint8_t, 0>)->Args({kW, kH});
BENCHMARK(BM_ConvertCv<int16_t, uint8_t, 0>)->Args({kW, kH});
BENCHMARK(BM_ConvertOvk<uint8_t, float, 1>)->Args({kW, kH});
BENCHMARK(BM_ConvertCv<uint8_t, float, 1>)->Args({kW, kH});
// The source is 64 MiB, but the float destination takes 256 MiB.
BENCHMARK(BM_ConvertOvk<uint8_t, float, 0>)->Args({8192, 8192})->Name("BM_Convert8u32f_64M");

// ---- AlphaComp OverPremul 8u AC4 against ARGBBlend (speed only) ----------

void BM_AlphaOvk(benchmark::State& st) {
  const size_t n = static_cast<size_t>(kW) * kH * 4;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  for (auto _ : st) {
    ovkiAlphaComp_8u_AC4R(a.data(), 4 * kW, b.data(), 4 * kW, d.data(), 4 * kW, ImageSize{kW, kH}, AlphaOverPremul);
    benchmark::ClobberMemory();
  }
  setBytes<uint8_t>(st, 2, 1, n);
}
void BM_AlphaYuv(benchmark::State& st) {
  const size_t n = static_cast<size_t>(kW) * kH * 4;
  auto a = data<uint8_t>(n, 7, 1), b = data<uint8_t>(n, 13, 2);
  std::vector<uint8_t> d(n);
  for (auto _ : st) {
    // Strides are in bytes, width and height in pixels, as in the ovki call.
    libyuv::ARGBBlend(a.data(), 4 * kW, b.data(), 4 * kW, d.data(), 4 * kW, kW, kH);
    benchmark::ClobberMemory();
  }
  setBytes<uint8_t>(st, 2, 1, n);
}
BENCHMARK(BM_AlphaOvk);
BENCHMARK(BM_AlphaYuv);

}  // namespace
