// Conversions, division, logical operations, accumulation, flips, shifts,
// byte swaps, 64-bit addition and bit copies against OpenCV (one thread) or
// plain loops, at 4 K and 1 M elements.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ovks.h"

namespace {

// Measures library calls against OpenCV or hand-written loops, each benchmark owning its buffers.
// A function reads the size from the benchmark state, fills its inputs with randomVec, allocates
// the output, times only the call or loop, and reports elements through items. Because randomVec
// restarts at seed 7, benchmarks asking for the same type, size and range work on identical data,
// which is what makes the pairs comparable. The sizes come from OVK_SIZES, appended to each
// registration.
template <class T>
std::vector<T> randomVec(std::size_t n, double lo, double hi) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<T> v(n);
  for (auto& x : v) x = static_cast<T>(u(g));
  return v;
}

// The global object's constructor limits OpenCV to one thread during static initialisation, before
// any benchmark runs, so no benchmark has to do it itself.
struct OneThread {
  OneThread() { cv::setNumThreads(1); }
} oneThread;

// Counts elements whatever their width, so rates of different types are not byte rates. For the
// bit copies one item is one bit.
void items(benchmark::State& st) { st.SetItemsProcessed(st.iterations() * st.range(0)); }

// Starts with an arrow so that it can follow BENCHMARK(...) or a Name(...) call directly and
// continue the chain.
#define OVK_SIZES ->Arg(4096)->Arg(1 << 20)

// ---- Conversions ----
void BM_Ovk_16s32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec<std::int16_t>(n, -32768, 32767);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksConvert_16s32f(s.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_16s32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec<std::int16_t>(n, -32768, 32767);
  // The source header borrows the vector's memory, so s must stay alive. The destination already
  // has the right size and type, so convertTo reuses it and no allocation lands in the timed loop.
  cv::Mat m(1, n, CV_16S, s.data()), d(1, n, CV_32F);
  for (auto _ : st) {
    m.convertTo(d, CV_32F);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_16f32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  std::vector<Real16f> s(n);
  auto f = randomVec<float>(n, -1000, 1000);
  // Prepares half-precision input outside the timed loop, so only the widening direction is
  // measured. Values within 1000 of zero are well inside the half range, whose largest finite
  // value is 65504, so none become infinite.
  ovksConvert_32f16f(f.data(), s.data(), n, RoundNearestEven);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksConvert_16f32f(s.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_16f32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto f = randomVec<float>(n, -1000, 1000);
  cv::Mat m(1, n, CV_32F, f.data()), h, d(1, n, CV_32F);
  // convertFp16 picks its direction from the source depth: this untimed call narrows to half
  // precision, and the one in the loop widens h back to float.
  cv::convertFp16(m, h);
  for (auto _ : st) {
    cv::convertFp16(h, d);
    benchmark::ClobberMemory();
  }
  items(st);
}
BENCHMARK(BM_Ovk_16s32f) OVK_SIZES;
BENCHMARK(BM_Cv_16s32f) OVK_SIZES;
BENCHMARK(BM_Ovk_16f32f) OVK_SIZES;
BENCHMARK(BM_Cv_16f32f) OVK_SIZES;

// Single precision to the integer destinations, ties to even, sources in
// [kLo, kHi).
template <class D, StatusCode (*F)(const float*, D*, int, RoundMode, int), int kLo, int kHi>
void BM_Ovk_32fTo(benchmark::State& st) {
  // F is a template argument, so the conversion is named directly in the instantiation and one
  // body serves all destination types with this signature. The bounds are integers because they
  // are template arguments too.
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec<float>(n, kLo, kHi);
  std::vector<D> d(n);
  for (auto _ : st) {
    F(s.data(), d.data(), n, RoundNearestEven, 0);
    benchmark::ClobberMemory();
  }
  items(st);
}
// The OpenCV side of the conversions to integers. convertTo takes no rounding mode; it rounds to
// nearest and saturates to the destination range, so a source of 300 becomes 255 in CV_8U.
template <int kCvType, int kLo, int kHi>
void BM_Cv_32fTo(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec<float>(n, kLo, kHi);
  cv::Mat m(1, n, CV_32F, s.data()), d(1, n, kCvType);
  for (auto _ : st) {
    m.convertTo(d, kCvType);
    benchmark::ClobberMemory();
  }
  items(st);
}
// Each pair must use the same bounds to see the same data. Most ranges deliberately reach past the
// destination type: -20 to 300 crosses both ends of 0 to 255, and 70000 lies far beyond int8. Only
// the int32 pair stays wholly in range.
BENCHMARK(BM_Ovk_32fTo<std::uint8_t, ovksConvert_32f8u_Sfs, -20, 300>)->Name("BM_Ovk_32f8u") OVK_SIZES;
BENCHMARK(BM_Cv_32fTo<CV_8U, -20, 300>)->Name("BM_Cv_32f8u") OVK_SIZES;
BENCHMARK(BM_Ovk_32fTo<std::int16_t, ovksConvert_32f16s_Sfs, -40000, 40000>)->Name("BM_Ovk_32f16s") OVK_SIZES;
BENCHMARK(BM_Cv_32fTo<CV_16S, -40000, 40000>)->Name("BM_Cv_32f16s") OVK_SIZES;
BENCHMARK(BM_Ovk_32fTo<std::uint16_t, ovksConvert_32f16u_Sfs, -70000, 70000>)->Name("BM_Ovk_32f16u") OVK_SIZES;
BENCHMARK(BM_Cv_32fTo<CV_16U, -70000, 70000>)->Name("BM_Cv_32f16u") OVK_SIZES;
BENCHMARK(BM_Ovk_32fTo<std::int8_t, ovksConvert_32f8s_Sfs, -70000, 70000>)->Name("BM_Ovk_32f8s") OVK_SIZES;
BENCHMARK(BM_Cv_32fTo<CV_8S, -70000, 70000>)->Name("BM_Cv_32f8s") OVK_SIZES;
BENCHMARK(BM_Ovk_32fTo<std::int32_t, ovksConvert_32f32s_Sfs, -70000, 70000>)->Name("BM_Ovk_32f32s") OVK_SIZES;
BENCHMARK(BM_Cv_32fTo<CV_32S, -70000, 70000>)->Name("BM_Cv_32f32s") OVK_SIZES;

// ---- Division, logic, accumulation, flip ----
void BM_Ovk_Div32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // The range of a starts at 1, which keeps zero out of the divisors; b covers both signs.
  auto a = randomVec<float>(n, 1, 100), b = randomVec<float>(n, -100, 100);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksDiv_32f(a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_Div32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, 1, 100), b = randomVec<float>(n, -100, 100);
  cv::Mat ma(1, n, CV_32F, a.data()), mb(1, n, CV_32F, b.data()), d(1, n, CV_32F);
  for (auto _ : st) {
    // cv::divide takes the numerator first, so this computes b / a. The operands stand in the
    // opposite order to the ovksDiv_32f call.
    cv::divide(mb, ma, d);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_Div64f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<double>(n, 1, 100), b = randomVec<double>(n, -100, 100);
  std::vector<double> d(n);
  for (auto _ : st) {
    ovksDiv_64f(a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_Div64f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<double>(n, 1, 100), b = randomVec<double>(n, -100, 100);
  cv::Mat ma(1, n, CV_64F, a.data()), mb(1, n, CV_64F, b.data()), d(1, n, CV_64F);
  for (auto _ : st) {
    // As in the single precision pair, the numerator is mb and the divisor ma, which never reaches
    // zero.
    cv::divide(mb, ma, d);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_And8u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::uint8_t>(n, 0, 255), b = randomVec<std::uint8_t>(n, 0, 255);
  std::vector<std::uint8_t> d(n);
  for (auto _ : st) {
    ovksAnd_8u(a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_And8u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::uint8_t>(n, 0, 255), b = randomVec<std::uint8_t>(n, 0, 255);
  cv::Mat ma(1, n, CV_8U, a.data()), mb(1, n, CV_8U, b.data()), d(1, n, CV_8U);
  for (auto _ : st) {
    cv::bitwise_and(ma, mb, d);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_AddProduct32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -1, 1), b = randomVec<float>(n, -1, 1);
  // The destination is an accumulator, so it must start at defined values. It is not cleared
  // between iterations: each pass adds products of magnitude at most 1 to the previous sums.
  std::vector<float> d(n, 0.0f);
  for (auto _ : st) {
    ovksAddProduct_32f(a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_AddProduct32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -1, 1), b = randomVec<float>(n, -1, 1);
  // accumulateProduct reads the destination as well as writing it, so it needs a zeroed matrix of
  // the right size and a floating-point depth, not just an allocated one.
  cv::Mat ma(1, n, CV_32F, a.data()), mb(1, n, CV_32F, b.data()), d = cv::Mat::zeros(1, n, CV_32F);
  for (auto _ : st) {
    cv::accumulateProduct(ma, mb, d);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_Flip32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -1, 1);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksFlip_32f(a.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_Flip32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -1, 1);
  cv::Mat m(1, n, CV_32F, a.data()), d(1, n, CV_32F);
  for (auto _ : st) {
    // Flip code 1 reverses the columns, which reverses the order of elements in this single row.
    // Code 0 would reverse rows and leave the data as it was.
    cv::flip(m, d, 1);
    benchmark::ClobberMemory();
  }
  items(st);
}
BENCHMARK(BM_Ovk_Div32f) OVK_SIZES;
BENCHMARK(BM_Cv_Div32f) OVK_SIZES;
BENCHMARK(BM_Ovk_Div64f) OVK_SIZES;
BENCHMARK(BM_Cv_Div64f) OVK_SIZES;
BENCHMARK(BM_Ovk_And8u) OVK_SIZES;
BENCHMARK(BM_Cv_And8u) OVK_SIZES;
BENCHMARK(BM_Ovk_AddProduct32f) OVK_SIZES;
BENCHMARK(BM_Cv_AddProduct32f) OVK_SIZES;
BENCHMARK(BM_Ovk_Flip32f) OVK_SIZES;
BENCHMARK(BM_Cv_Flip32f) OVK_SIZES;

// ---- Against plain loops ----
void BM_Ovk_RShift16s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::int16_t>(n, -32768, 32767);
  std::vector<std::int16_t> d(n);
  for (auto _ : st) {
    ovksRShiftC_16s(a.data(), 3, d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Loop_RShift16s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::int16_t>(n, -32768, 32767);
  std::vector<std::int16_t> d(n);
  for (auto _ : st) {
    const std::int16_t* s = a.data();
    std::int16_t* o = d.data();
    // Makes the source pointer opaque to the optimiser. Together with ClobberMemory it makes the
    // compiler assume that the data may have changed, so the loop is not computed once and reused
    // across iterations.
    benchmark::DoNotOptimize(s);
    // The operand is promoted to int and shifted arithmetically, so negative values round towards
    // minus infinity: -9 >> 3 is -2, where division by 8 would give -1.
    for (int i = 0; i < n; ++i) o[i] = static_cast<std::int16_t>(s[i] >> 3);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_LShift8u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::uint8_t>(n, 0, 255);
  std::vector<std::uint8_t> d(n);
  for (auto _ : st) {
    ovksLShiftC_8u(a.data(), 3, d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Loop_LShift8u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::uint8_t>(n, 0, 255);
  std::vector<std::uint8_t> d(n);
  for (auto _ : st) {
    const std::uint8_t* s = a.data();
    std::uint8_t* o = d.data();
    benchmark::DoNotOptimize(s);
    // The shift happens in int and the cast keeps the low eight bits, so high bits are dropped,
    // not saturated: 200 << 3 is 1600, stored as 64.
    for (int i = 0; i < n; ++i) o[i] = static_cast<std::uint8_t>(s[i] << 3);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_SwapBytes32u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // The upper bound 4e9 stays below 2^32 = 4294967296, so the cast to 32 bits is in range while
  // the top byte is still exercised.
  auto a = randomVec<std::uint32_t>(n, 0, 4e9);
  std::vector<std::uint32_t> d(n);
  for (auto _ : st) {
    ovksSwapBytes_32u(a.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Loop_SwapBytes32u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::uint32_t>(n, 0, 4e9);
  std::vector<std::uint32_t> d(n);
  for (auto _ : st) {
    const std::uint32_t* s = a.data();
    std::uint32_t* o = d.data();
    benchmark::DoNotOptimize(s);
    // Reverses the four bytes of each element: 0x01020304 becomes 0x04030201.
    for (int i = 0; i < n; ++i) o[i] = __builtin_bswap32(s[i]);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_Add64s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::int64_t>(n, -1e18, 1e18), b = randomVec<std::int64_t>(n, -1e18, 1e18);
  std::vector<std::int64_t> d(n);
  for (auto _ : st) {
    ovksAdd_64s_Sfs(a.data(), b.data(), d.data(), n, 0);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_Add64sScaled(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::int64_t>(n, -1e18, 1e18), b = randomVec<std::int64_t>(n, -1e18, 1e18);
  std::vector<std::int64_t> d(n);
  for (auto _ : st) {
    // Same inputs as BM_Ovk_Add64s but with 3 instead of 0 as the last argument, so the difference
    // between the two times is the cost of scaling.
    ovksAdd_64s_Sfs(a.data(), b.data(), d.data(), n, 3);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Loop_Add64s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::int64_t>(n, -1e18, 1e18), b = randomVec<std::int64_t>(n, -1e18, 1e18);
  std::vector<std::int64_t> d(n);
  for (auto _ : st) {
    const std::int64_t* x = a.data();
    const std::int64_t* y = b.data();
    std::int64_t* o = d.data();
    benchmark::DoNotOptimize(x);
    for (int i = 0; i < n; ++i) {
      std::int64_t r;
      // A saturating add. Signed addition overflows only when both operands have the same sign, so
      // the sign of x[i] alone tells which limit applies. With inputs within 1e18 of zero, sums
      // stay within 2e18, below the limit of about 9.22e18, so this data takes the plain result.
      o[i] = __builtin_add_overflow(x[i], y[i], &r) ? (x[i] < 0 ? INT64_MIN : INT64_MAX) : r;
    }
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_CopyLE1u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // The two extra bytes make room for the bit offsets. At n = 4096 the last destination bit is 5 +
  // 4095 = 4100, in byte 512, so 513 bytes are needed and 514 are allocated.
  auto a = randomVec<std::uint8_t>(n / 8 + 2, 0, 255);
  std::vector<std::uint8_t> d(n / 8 + 2);
  for (auto _ : st) {
    // Source offset 3 and destination offset 5 differ within the byte, so the copy cannot be
    // reduced to moving whole bytes.
    ovksCopyLE_1u(a.data(), 3, d.data(), 5, n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Loop_CopyLE1u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::uint8_t>(n / 8 + 2, 0, 255);
  std::vector<std::uint8_t> d(n / 8 + 2);
  for (auto _ : st) {
    const std::uint8_t* s = a.data();
    std::uint8_t* o = d.data();
    benchmark::DoNotOptimize(s);
    for (int i = 0; i < n; ++i) {
      // Bit positions count from the most significant bit of each byte. For i = 0, sb = 3 is read
      // from byte 0 with a shift of 4, and db = 5 gives the mask 0x80 >> 5 = 0x04.
      const int sb = 3 + i, db = 5 + i;
      const int bit = (s[sb >> 3] >> (7 - (sb & 7))) & 1;
      const std::uint8_t m = static_cast<std::uint8_t>(0x80 >> (db & 7));
      // Sets or clears only the masked bit, so the destination bits before offset 5 and after the
      // last copied bit keep their values.
      o[db >> 3] = static_cast<std::uint8_t>(bit ? o[db >> 3] | m : o[db >> 3] & ~m);
    }
    benchmark::ClobberMemory();
  }
  items(st);
}
BENCHMARK(BM_Ovk_RShift16s) OVK_SIZES;
BENCHMARK(BM_Loop_RShift16s) OVK_SIZES;
BENCHMARK(BM_Ovk_LShift8u) OVK_SIZES;
BENCHMARK(BM_Loop_LShift8u) OVK_SIZES;
BENCHMARK(BM_Ovk_SwapBytes32u) OVK_SIZES;
BENCHMARK(BM_Loop_SwapBytes32u) OVK_SIZES;
BENCHMARK(BM_Ovk_Add64s) OVK_SIZES;
BENCHMARK(BM_Ovk_Add64sScaled) OVK_SIZES;
BENCHMARK(BM_Loop_Add64s) OVK_SIZES;
BENCHMARK(BM_Ovk_CopyLE1u) OVK_SIZES;
BENCHMARK(BM_Loop_CopyLE1u) OVK_SIZES;

// ---- Magnitude, phase, polar ----
void BM_Ovk_Magnitude32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100), b = randomVec<float>(n, -100, 100);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksMagnitude_32f(a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_Magnitude32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100), b = randomVec<float>(n, -100, 100);
  cv::Mat ma(1, n, CV_32F, a.data()), mb(1, n, CV_32F, b.data()), d(1, n, CV_32F);
  for (auto _ : st) {
    cv::magnitude(ma, mb, d);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_Phase32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100), b = randomVec<float>(n, -100, 100);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksPhase_32f(a.data(), b.data(), d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_Phase32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100), b = randomVec<float>(n, -100, 100);
  cv::Mat ma(1, n, CV_32F, a.data()), mb(1, n, CV_32F, b.data()), d(1, n, CV_32F);
  for (auto _ : st) {
    // The arguments are x then y, and the angle comes out in radians because the degrees flag is
    // left at its default.
    cv::phase(ma, mb, d);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Ovk_PolarToCart32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // Magnitudes are non-negative, and the angles, read as radians, stay inside one turn, between
  // -pi and pi.
  auto m = randomVec<float>(n, 0, 100), p = randomVec<float>(n, -3, 3);
  std::vector<float> x(n), y(n);
  for (auto _ : st) {
    ovksPolarToCart_32f(m.data(), p.data(), x.data(), y.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_PolarToCart32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto m = randomVec<float>(n, 0, 100), p = randomVec<float>(n, -3, 3);
  cv::Mat mm(1, n, CV_32F, m.data()), mp(1, n, CV_32F, p.data()), x(1, n, CV_32F), y(1, n, CV_32F);
  for (auto _ : st) {
    cv::polarToCart(mm, mp, x, y);
    benchmark::ClobberMemory();
  }
  items(st);
}
// ---- Norms ----
void BM_Ovk_NormL1_32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100);
  float r = 0;
  for (auto _ : st) {
    ovksNorm_L1_32f(a.data(), n, &r);
    // The result is a single scalar with no output buffer, so it is the value itself that has to
    // be kept alive, in place of ClobberMemory.
    benchmark::DoNotOptimize(r);
  }
  items(st);
}
void BM_Cv_NormL1_32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100);
  cv::Mat ma(1, n, CV_32F, a.data());
  // Passing the returned norm straight to DoNotOptimize keeps the call from being discarded as
  // unused.
  for (auto _ : st) benchmark::DoNotOptimize(cv::norm(ma, cv::NORM_L1));
  items(st);
}
void BM_Ovk_NormDiffL2_32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100), b = randomVec<float>(n, -100, 100);
  float r = 0;
  for (auto _ : st) {
    ovksNormDiff_L2_32f(a.data(), b.data(), n, &r);
    benchmark::DoNotOptimize(r);
  }
  items(st);
}
void BM_Cv_NormDiffL2_32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, -100, 100), b = randomVec<float>(n, -100, 100);
  cv::Mat ma(1, n, CV_32F, a.data()), mb(1, n, CV_32F, b.data());
  // The two-matrix form of norm takes the norm of the element-wise difference, and NORM_L2
  // includes the final square root, unlike NORM_L2SQR.
  for (auto _ : st) benchmark::DoNotOptimize(cv::norm(ma, mb, cv::NORM_L2));
  items(st);
}
BENCHMARK(BM_Ovk_NormL1_32f) OVK_SIZES;
BENCHMARK(BM_Cv_NormL1_32f) OVK_SIZES;
BENCHMARK(BM_Ovk_NormDiffL2_32f) OVK_SIZES;
BENCHMARK(BM_Cv_NormDiffL2_32f) OVK_SIZES;

BENCHMARK(BM_Ovk_Magnitude32f) OVK_SIZES;
BENCHMARK(BM_Cv_Magnitude32f) OVK_SIZES;
BENCHMARK(BM_Ovk_Phase32f) OVK_SIZES;
BENCHMARK(BM_Cv_Phase32f) OVK_SIZES;
BENCHMARK(BM_Ovk_PolarToCart32f) OVK_SIZES;
BENCHMARK(BM_Cv_PolarToCart32f) OVK_SIZES;

}  // namespace
