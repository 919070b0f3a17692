// Complex Mul, Div, magnitude and argument, Frac and Modf against plain
// std::complex loops and SLEEF's AVX2 hypot, atan2 and modf, 1024 and 2^16
// elements.
#include <benchmark/benchmark.h>
#include <immintrin.h>
#include <sleef.h>

#include <cmath>
#include <complex>
#include <vector>

#include "ovkvm.h"

namespace {

// Times complex multiply, divide, magnitude and argument, plus the split of reals into integer and
// fractional parts, against std::complex loops and SLEEF. Data holds 2n scalars per array, and the
// runners view them in different ways: the kernels and std::complex read interleaved (re, im)
// pairs, SLEEF reads two halves of n scalars, and the modf runners use just the first n as reals.
// The inputs are computed by formula, so runs of the same length and precision see the same
// scalars.
template <class T>
struct Data {
  explicit Data(size_t n) : a(2 * n), b(2 * n), r(2 * n), r2(2 * n) {
    for (size_t i = 0; i < 2 * n; ++i) {
      // Indices divisible by 3 are negative, which spreads the pairs over all quadrants: element 3
      // is -(0.37 + 3 * 1.13) = -3.76. Magnitudes run from 0.37 to 108.85.
      a[i] = static_cast<T>(0.37 + (i % 97) * 1.13) * ((i % 3) ? 1 : -1);
      // Indices divisible by 5 are negative, as in element 5, -(1.5 + 5 * 0.71) = -5.05. No
      // magnitude falls below 1.5, so b can serve as a divisor without a zero case.
      b[i] = static_cast<T>(1.5 + (i % 89) * 0.71) * ((i % 5) ? 1 : -1);
    }
  }
  std::vector<T> a, b, r, r2;
};

// C has to be laid out as two consecutive T, real part first, for the casts below to hold; T is
// passed separately because Data is built from scalars.
template <class C, class T, StatusCode (*F)(const C*, const C*, C*, int)>
void ovkBin(benchmark::State& st) {
  Data<T> d(st.range(0));
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    F(reinterpret_cast<const C*>(d.a.data()), reinterpret_cast<const C*>(d.b.data()), reinterpret_cast<C*>(d.r.data()), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T, bool kDiv>
void stdBin(benchmark::State& st) {
  Data<T> d(st.range(0));
  const size_t n = st.range(0);
  using C = std::complex<T>;
  for (auto _ : st) {
    // std::complex guarantees that its objects can be accessed as arrays of two T, so the
    // interleaved scalars need no conversion or copy.
    const C* a = reinterpret_cast<const C*>(d.a.data());
    const C* b = reinterpret_cast<const C*>(d.b.data());
    C* r = reinterpret_cast<C*>(d.r.data());
    for (size_t i = 0; i < n; ++i) r[i] = kDiv ? a[i] / b[i] : a[i] * b[i];
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// Reduces each complex element to one real, so it fills only the first n of the 2n scalars in r.
template <class C, class T, StatusCode (*F)(const C*, T*, int)>
void ovkRed(benchmark::State& st) {
  Data<T> d(st.range(0));
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    F(reinterpret_cast<const C*>(d.a.data()), d.r.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// SLEEF on deinterleaved parts (the rival sees separate re and im arrays).
template <__m256 (*F)(__m256, __m256)>
void sleefF8(benchmark::State& st) {
  Data<float> d(st.range(0));
  const size_t n = st.range(0);
  for (auto _ : st) {
    // Stops before an incomplete vector; the registered lengths are multiples of 8, so no element
    // is left over.
    for (size_t i = 0; i + 8 <= n; i += 8) {
      // The first half of a is the first argument and the second half the other. The pairs
      // therefore differ from the interleaved ones the kernels see, although the scalars are the
      // same: pair 0 is (a[0], a[n]) here and (a[0], a[1]) there.
      _mm256_storeu_ps(&d.r[i], F(_mm256_loadu_ps(&d.a[i]), _mm256_loadu_ps(&d.a[n + i])));
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
// Double version with four elements per vector, so the two halves of a are walked in steps of 4.
template <__m256d (*F)(__m256d, __m256d)>
void sleefD4(benchmark::State& st) {
  Data<double> d(st.range(0));
  const size_t n = st.range(0);
  for (auto _ : st) {
    for (size_t i = 0; i + 4 <= n; i += 4) {
      _mm256_storeu_pd(&d.r[i], F(_mm256_loadu_pd(&d.a[i]), _mm256_loadu_pd(&d.a[n + i])));
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// These wrappers give the SLEEF functions the exact signature that sleefF8 and sleefD4 take as a
// template argument, which fixes the call target at compile time. The order (y, x) matters for
// atan2; hypot is symmetric.
__m256 atan2F10(__m256 y, __m256 x) { return Sleef_atan2f8_u10avx2(y, x); }
__m256 atan2F35(__m256 y, __m256 x) { return Sleef_atan2f8_u35avx2(y, x); }
__m256 hypotF05(__m256 y, __m256 x) { return Sleef_hypotf8_u05avx2(y, x); }
__m256 hypotF35(__m256 y, __m256 x) { return Sleef_hypotf8_u35avx2(y, x); }
__m256d atan2D10(__m256d y, __m256d x) { return Sleef_atan2d4_u10avx2(y, x); }
__m256d atan2D35(__m256d y, __m256d x) { return Sleef_atan2d4_u35avx2(y, x); }
__m256d hypotD05(__m256d y, __m256d x) { return Sleef_hypotd4_u05avx2(y, x); }
__m256d hypotD35(__m256d y, __m256d x) { return Sleef_hypotd4_u35avx2(y, x); }

// Works on n reals, not n complex values, and writes two outputs, which is why Data has r2.
void ovkModf(benchmark::State& st) {
  Data<float> d(st.range(0));
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    ovksModf_32f(d.a.data(), d.r.data(), d.r2.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}
void sleefModf(benchmark::State& st) {
  Data<float> d(st.range(0));
  const size_t n = st.range(0);
  for (auto _ : st) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
      const Sleef___m256_2 p = Sleef_modff8_avx2(_mm256_loadu_ps(&d.a[i]));
      // SLEEF returns the fractional part in x and the integral part in y.
      _mm256_storeu_ps(&d.r[i], p.x);
      _mm256_storeu_ps(&d.r2[i], p.y);
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// At 65536 elements, one array holds 131072 scalars, which is 512 KiB in float and 1 MiB in
// double.
#define SIZES ->Arg(1024)->Arg(1 << 16)
BENCHMARK(ovkBin<Complex32f, float, ovksMul_32fc_A24>)->Name("mul32fc/A24") SIZES;
BENCHMARK(ovkBin<Complex32f, float, ovksMul_32fc_A11>)->Name("mul32fc/A11") SIZES;
BENCHMARK(stdBin<float, false>)->Name("mul32fc/std") SIZES;
BENCHMARK(ovkBin<Complex64f, double, ovksMul_64fc_A53>)->Name("mul64fc/A53") SIZES;
BENCHMARK(ovkBin<Complex64f, double, ovksMul_64fc_A26>)->Name("mul64fc/A26") SIZES;
BENCHMARK(stdBin<double, false>)->Name("mul64fc/std") SIZES;
BENCHMARK(ovkBin<Complex32f, float, ovksDiv_32fc_A24>)->Name("div32fc/A24") SIZES;
BENCHMARK(ovkBin<Complex32f, float, ovksDiv_32fc_A11>)->Name("div32fc/A11") SIZES;
BENCHMARK(stdBin<float, true>)->Name("div32fc/std") SIZES;
BENCHMARK(ovkBin<Complex64f, double, ovksDiv_64fc_A53>)->Name("div64fc/A53") SIZES;
BENCHMARK(ovkBin<Complex64f, double, ovksDiv_64fc_A26>)->Name("div64fc/A26") SIZES;
BENCHMARK(stdBin<double, true>)->Name("div64fc/std") SIZES;
BENCHMARK(ovkRed<Complex32f, float, ovksAbs_32fc_A24>)->Name("abs32fc/A24") SIZES;
BENCHMARK(ovkRed<Complex32f, float, ovksAbs_32fc_A21>)->Name("abs32fc/A21") SIZES;
BENCHMARK(ovkRed<Complex32f, float, ovksAbs_32fc_A11>)->Name("abs32fc/A11") SIZES;
BENCHMARK(sleefF8<hypotF05>)->Name("abs32fc/sleef_u05") SIZES;
BENCHMARK(sleefF8<hypotF35>)->Name("abs32fc/sleef_u35") SIZES;
BENCHMARK(ovkRed<Complex64f, double, ovksAbs_64fc_A53>)->Name("abs64fc/A53") SIZES;
BENCHMARK(ovkRed<Complex64f, double, ovksAbs_64fc_A50>)->Name("abs64fc/A50") SIZES;
BENCHMARK(ovkRed<Complex64f, double, ovksAbs_64fc_A26>)->Name("abs64fc/A26") SIZES;
BENCHMARK(sleefD4<hypotD05>)->Name("abs64fc/sleef_u05") SIZES;
BENCHMARK(sleefD4<hypotD35>)->Name("abs64fc/sleef_u35") SIZES;
BENCHMARK(ovkRed<Complex32f, float, ovksArg_32fc_A24>)->Name("arg32fc/A24") SIZES;
BENCHMARK(ovkRed<Complex32f, float, ovksArg_32fc_A21>)->Name("arg32fc/A21") SIZES;
BENCHMARK(ovkRed<Complex32f, float, ovksArg_32fc_A11>)->Name("arg32fc/A11") SIZES;
BENCHMARK(sleefF8<atan2F10>)->Name("arg32fc/sleef_u10") SIZES;
BENCHMARK(sleefF8<atan2F35>)->Name("arg32fc/sleef_u35") SIZES;
BENCHMARK(ovkRed<Complex64f, double, ovksArg_64fc_A53>)->Name("arg64fc/A53") SIZES;
BENCHMARK(ovkRed<Complex64f, double, ovksArg_64fc_A50>)->Name("arg64fc/A50") SIZES;
BENCHMARK(ovkRed<Complex64f, double, ovksArg_64fc_A26>)->Name("arg64fc/A26") SIZES;
BENCHMARK(sleefD4<atan2D10>)->Name("arg64fc/sleef_u10") SIZES;
BENCHMARK(sleefD4<atan2D35>)->Name("arg64fc/sleef_u35") SIZES;
// Without ->Name, these two are listed under their function names, as in ovkModf/1024.
BENCHMARK(ovkModf) SIZES;
BENCHMARK(sleefModf) SIZES;

}  // namespace

BENCHMARK_MAIN();
