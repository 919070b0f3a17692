// Division kernels at 4 K and 1 M elements against OpenCV (one thread) where
// it has the operation, else against plain loops of the same arithmetic.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

#include "ovks.h"

namespace {

// Draws come from a generator with a fixed seed, so two benchmarks that ask for the same type,
// size, range and seed get identical data. The draw is a double converted to T, which truncates
// toward zero for integer types: with lo = 1 an integer divisor is at least 1, never 0.
template <class T>
std::vector<T> randomVec(std::size_t n, double lo, double hi, unsigned seed = 7) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<T> v(n);
  for (auto& x : v) x = static_cast<T>(u(g));
  return v;
}

// Takes the part type from C::re and draws 2n reals, so element i is built from draws 2i and 2i +
// 1. Parts start at 1, which keeps the squared magnitude of a divisor at 2 or more.
template <class C>
std::vector<C> randomComplex(std::size_t n, unsigned seed) {
  using T = decltype(C::re);
  const auto r = randomVec<T>(2 * n, 1, 100, seed);
  std::vector<C> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = C{r[2 * i], r[2 * i + 1]};
  return v;
}

// The constructor of the global object runs during static initialization, so the thread limit is
// in place before a benchmark runs. The setting is global to OpenCV, not tied to this object's
// lifetime.
struct OneThread {
  OneThread() { cv::setNumThreads(1); }
} oneThread;

// Iterations times element count makes the reported rate elements per second, so the two sizes can
// be compared directly.
void items(benchmark::State& st) { st.SetItemsProcessed(st.iterations() * st.range(0)); }

// Starts with -> because it is appended to the pointer that BENCHMARK(...) yields. The arguments
// become st.range(0), the element count.
#define OVK_SIZES ->Arg(4096)->Arg(1 << 20)

// The size of C picks the precision: 8 bytes is two floats, otherwise two doubles. It has to be if
// constexpr, since the branch not taken would pass pointers of the wrong type and fail to compile.
// The operands go in as (a, b), and the loop counterpart computes b / a.
template <class C>
void BM_Ovk_DivComplex(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // Different seeds for the operands; with one seed a and b would be equal and each quotient would
  // be 1.
  const auto a = randomComplex<C>(n, 1), b = randomComplex<C>(n, 2);
  std::vector<C> d(n);
  for (auto _ : st) {
    if constexpr (sizeof(C) == 8) {
      ovksDiv_32fc(a.data(), b.data(), d.data(), n);
    } else {
      ovksDiv_64fc(a.data(), b.data(), d.data(), n);
    }
    // A compiler barrier: pending writes to reachable memory must be done here, so work is not
    // merged across iterations.
    benchmark::ClobberMemory();
  }
  items(st);
}
// The direct formula with one division per element.
template <class C>
void BM_Loop_DivComplex(benchmark::State& st) {
  using T = decltype(C::re);
  const int n = static_cast<int>(st.range(0));
  const auto a = randomComplex<C>(n, 1), b = randomComplex<C>(n, 2);
  std::vector<C> d(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      const T c = a[i].re, s = a[i].im;
      // Multiplying b by the conjugate of a and by 1 / |a|^2 gives b / a. With a = 1 + 2i and b =
      // 3 + 4i, t is 1/5 and the result is (3 + 8) / 5 = 2.2 and (4 - 6) / 5 = -0.4.
      const T t = T(1) / (c * c + s * s);
      d[i] = C{(c * b[i].re + s * b[i].im) * t, (c * b[i].im - s * b[i].re) * t};
    }
    benchmark::ClobberMemory();
  }
  items(st);
}

// The constant is the dividend and the array holds the divisors, as in the cv::divide(3.0, m, d)
// of the peer. Values from 1 up keep the divisors away from zero.
void BM_Ovk_DivCRev32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec<float>(n, 1, 100);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksDivCRev_32f(a.data(), 3.0f, d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_DivCRev32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<float>(n, 1, 100);
  // m is a header over the vector's storage, not a copy, so a must stay alive and non-const. d
  // already has the result's size and type, which lets cv::divide write into it without allocating
  // inside the timed loop.
  cv::Mat m(1, n, CV_32F, a.data()), d(1, n, CV_32F);
  for (auto _ : st) {
    cv::divide(3.0, m, d);
    benchmark::ClobberMemory();
  }
  items(st);
}

void BM_Ovk_Div32s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // Divisors are 1 or more, and dividends stay within 1e9 in magnitude, so the quotient fits 32
  // bits. Seed 8 keeps the dividends from following the same draws as the divisors, which use the
  // default seed 7.
  const auto a = randomVec<std::int32_t>(n, 1, 1e6), b = randomVec<std::int32_t>(n, -1e9, 1e9, 8);
  std::vector<std::int32_t> d(n);
  for (auto _ : st) {
    ovksDiv_32s_Sfs(a.data(), b.data(), d.data(), n, 0);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_Div32s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::int32_t>(n, 1, 1e6), b = randomVec<std::int32_t>(n, -1e9, 1e9, 8);
  cv::Mat ma(1, n, CV_32S, a.data()), mb(1, n, CV_32S, b.data()), d(1, n, CV_32S);
  for (auto _ : st) {
    // OpenCV takes the dividend first, the reverse of the (a, b) order in the ovks call.
    cv::divide(mb, ma, d);
    benchmark::ClobberMemory();
  }
  items(st);
}

void BM_Ovk_Div32s16s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec<std::int16_t>(n, 1, 30000);
  // A dividend near 1e8 over a small divisor does not fit 16 bits: 1e8 / 3051 is about 32776,
  // above 32767. The data therefore exercises saturation as well as ordinary quotients.
  const auto b = randomVec<std::int32_t>(n, -1e8, 1e8, 8);
  std::vector<std::int16_t> d(n);
  for (auto _ : st) {
    ovksDiv_32s16s_Sfs(a.data(), b.data(), d.data(), n, 0);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Loop_Div32s16s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec<std::int16_t>(n, 1, 30000);
  const auto b = randomVec<std::int32_t>(n, -1e8, 1e8, 8);
  std::vector<std::int16_t> d(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      // nearbyint follows the current rounding mode, by default ties to even, so 5 / 2 gives 2 and
      // 7 / 2 gives 4. The clamp must come before the cast, because converting an out-of-range
      // double to int16_t is undefined; 100000 / 2 ends as 32767.
      const double q = std::nearbyint(static_cast<double>(b[i]) / a[i]);
      d[i] = static_cast<std::int16_t>(q < -32768 ? -32768 : q > 32767 ? 32767 : q);
    }
    benchmark::ClobberMemory();
  }
  items(st);
}

// Runs without a peer, so its figures stand alone. Parts are the integers 1 to 99, giving many
// quotients near 1, and the scale factor differs from the 0 used by the other scaled integer calls
// here.
void BM_Ovk_Div16sc(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomComplex<Complex16s>(n, 1), b = randomComplex<Complex16s>(n, 2);
  std::vector<Complex16s> d(n);
  for (auto _ : st) {
    ovksDiv_16sc_Sfs(a.data(), b.data(), d.data(), n, -4);
    benchmark::ClobberMemory();
  }
  items(st);
}

void BM_Ovk_DivC16s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // Here the array is the dividend, so zeros and negatives are fine. The divisor 7 brings even
  // -32768 down to about -4681, well inside 16 bits.
  const auto a = randomVec<std::int16_t>(n, -32768, 32767);
  std::vector<std::int16_t> d(n);
  for (auto _ : st) {
    ovksDivC_16s_Sfs(a.data(), 7, d.data(), n, 0);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_DivC16s(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::int16_t>(n, -32768, 32767);
  cv::Mat m(1, n, CV_16S, a.data()), d(1, n, CV_16S);
  for (auto _ : st) {
    cv::divide(m, cv::Scalar(7), d);
    benchmark::ClobberMemory();
  }
  items(st);
}

void BM_Ovk_DivCRev16u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // With divisors from 1 up, 60000 / x is at most 60000 and fits the unsigned 16-bit result.
  const auto a = randomVec<std::uint16_t>(n, 1, 65535);
  std::vector<std::uint16_t> d(n);
  for (auto _ : st) {
    ovksDivCRev_16u(a.data(), 60000, d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_DivCRev16u(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec<std::uint16_t>(n, 1, 65535);
  cv::Mat m(1, n, CV_16U, a.data()), d(1, n, CV_16U);
  for (auto _ : st) {
    cv::divide(60000.0, m, d);
    benchmark::ClobberMemory();
  }
  items(st);
}

// Keep the sizes of an ovks entry and its peer the same, or their rows in the report no longer
// compare.
BENCHMARK(BM_Ovk_DivComplex<Complex32f>) OVK_SIZES;
BENCHMARK(BM_Loop_DivComplex<Complex32f>) OVK_SIZES;
BENCHMARK(BM_Ovk_DivComplex<Complex64f>) OVK_SIZES;
BENCHMARK(BM_Loop_DivComplex<Complex64f>) OVK_SIZES;
BENCHMARK(BM_Ovk_DivCRev32f) OVK_SIZES;
BENCHMARK(BM_Cv_DivCRev32f) OVK_SIZES;
BENCHMARK(BM_Ovk_Div32s) OVK_SIZES;
BENCHMARK(BM_Cv_Div32s) OVK_SIZES;
BENCHMARK(BM_Ovk_Div32s16s) OVK_SIZES;
BENCHMARK(BM_Loop_Div32s16s) OVK_SIZES;
BENCHMARK(BM_Ovk_Div16sc) OVK_SIZES;
BENCHMARK(BM_Ovk_DivC16s) OVK_SIZES;
BENCHMARK(BM_Cv_DivC16s) OVK_SIZES;
BENCHMARK(BM_Ovk_DivCRev16u) OVK_SIZES;
BENCHMARK(BM_Cv_DivCRev16u) OVK_SIZES;

}  // namespace
