// Division, rounding and complex addition against plain loops and SLEEF's
// AVX2 rounding, 1024 and 2^16 elements (complex Add also 2^22, where it is
// bound by memory bandwidth).
#include <benchmark/benchmark.h>
#include <sleef.h>

#include <cmath>
#include <complex>
#include <vector>

#include "ovkvm.h"

namespace {

// Times array kernels for division, floor, round, complex addition and conjugation, most of them
// beside a rival. Each benchmark fills its arrays before the timed loop and makes one pass over
// them per iteration. ClobberMemory makes the compiler assume the results are read, so the stores
// stay. Reporting iterations times n as items gives elements per second, which can be compared
// across sizes. The macros at the end bind kernels to the templates and attach the sizes.
template <class T>
struct Data {
  // The values cycle with periods 97 and 89, so a runs from 0.37 to 0.37 + 96 * 1.13 = 108.85 and
  // b from 1.5 to 1.5 + 88 * 0.71 = 63.98. The divisor is therefore never zero, and a pair of
  // values comes back only after 97 * 89 = 8633 elements.
  explicit Data(size_t n) : a(n), b(n), r(n) {
    for (size_t i = 0; i < n; ++i) {
      a[i] = static_cast<T>(0.37 + (i % 97) * 1.13);
      b[i] = static_cast<T>(1.5 + (i % 89) * 0.71);
    }
  }
  std::vector<T> a, b, r;
};

template <class T, StatusCode (*F)(const T*, const T*, T*, int)>
void ovkDiv(benchmark::State& st) {
  Data<T> d(st.range(0));
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    F(d.a.data(), d.b.data(), d.r.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T>
void loopDiv(benchmark::State& st) {
  Data<T> d(st.range(0));
  const size_t n = st.range(0);
  for (auto _ : st) {
    const T* a = d.a.data();
    const T* b = d.b.data();
    T* r = d.r.data();
    for (size_t i = 0; i < n; ++i) r[i] = a[i] / b[i];
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T, StatusCode (*F)(const T*, T*, int)>
void ovkUnary(benchmark::State& st) {
  Data<T> d(st.range(0));
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    F(d.a.data(), d.r.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class Op>
void sleefF8(benchmark::State& st) {
  Data<float> d(st.range(0));
  const size_t n = st.range(0);
  for (auto _ : st) {
    size_t i = 0;
    // Unaligned loads and stores, because a std::vector of float promises no 32-byte alignment.
    // Both registered sizes are multiples of 8, so the scalar loop below has work only if another
    // size is added.
    for (; i + 8 <= n; i += 8) _mm256_storeu_ps(&d.r[i], Op::vec(_mm256_loadu_ps(&d.a[i])));
    for (; i < n; ++i) d.r[i] = Op::one(d.a[i]);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

struct FloorF {
  static __m256 vec(__m256 x) { return Sleef_floorf8_avx2(x); }
  static float one(float x) { return std::floor(x); }
};
// Both halves must round alike or the tail would differ from the vector part: std::round and
// SLEEF's round take halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
struct RoundF {
  static __m256 vec(__m256 x) { return Sleef_roundf8_avx2(x); }
  static float one(float x) { return std::round(x); }
};

void libmFloorD(benchmark::State& st) {
  Data<double> d(st.range(0));
  const size_t n = st.range(0);
  for (auto _ : st) {
    for (size_t i = 0; i < n; ++i) d.r[i] = std::floor(d.a[i]);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void ovkCAdd(benchmark::State& st) {
  const size_t n = st.range(0);
  std::vector<Complex32f> a(n, Complex32f{1, 2}), b(n, Complex32f{3, 4}), r(n);
  for (auto _ : st) {
    ovksAdd_32fc_A24(a.data(), b.data(), r.data(), static_cast<int>(n));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void loopCAdd(benchmark::State& st) {
  const size_t n = st.range(0);
  std::vector<std::complex<float>> a(n, {1, 2}), b(n, {3, 4}), r(n);
  for (auto _ : st) {
    for (size_t i = 0; i < n; ++i) r[i] = a[i] + b[i];
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void ovkConj(benchmark::State& st) {
  const size_t n = st.range(0);
  std::vector<Complex32f> a(n, Complex32f{1, 2}), r(n);
  for (auto _ : st) {
    ovksConj_32fc_A24(a.data(), r.data(), static_cast<int>(n));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// Begins with an arrow so that it chains onto the pointer BENCHMARK yields, and more sizes can be
// chained after it.
#define SIZES ->Arg(1024)->Arg(1 << 16)
// The comma between the template arguments splits the macro argument, so this form needs a
// variadic BENCHMARK.
BENCHMARK(ovkDiv<float, ovksDiv_32f_A24>)->Name("div32f/A24") SIZES;
BENCHMARK(ovkDiv<float, ovksDiv_32f_A21>)->Name("div32f/A21") SIZES;
BENCHMARK(ovkDiv<float, ovksDiv_32f_A11>)->Name("div32f/A11") SIZES;
BENCHMARK(loopDiv<float>)->Name("div32f/loop") SIZES;
BENCHMARK(ovkDiv<double, ovksDiv_64f_A53>)->Name("div64f/A53") SIZES;
BENCHMARK(ovkDiv<double, ovksDiv_64f_A50>)->Name("div64f/A50") SIZES;
BENCHMARK(ovkDiv<double, ovksDiv_64f_A26>)->Name("div64f/A26") SIZES;
BENCHMARK(loopDiv<double>)->Name("div64f/loop") SIZES;
BENCHMARK(ovkUnary<float, ovksFloor_32f>)->Name("floor32f/ovk") SIZES;
BENCHMARK(sleefF8<FloorF>)->Name("floor32f/sleef") SIZES;
BENCHMARK(ovkUnary<float, ovksRound_32f>)->Name("round32f/ovk") SIZES;
BENCHMARK(sleefF8<RoundF>)->Name("round32f/sleef") SIZES;
BENCHMARK(ovkUnary<double, ovksFloor_64f>)->Name("floor64f/ovk") SIZES;
BENCHMARK(libmFloorD)->Name("floor64f/libm") SIZES;
BENCHMARK(ovkCAdd) SIZES->Arg(1 << 22);
// At 1 << 22 elements of 8 bytes each of the three arrays takes 32 MiB.
BENCHMARK(loopCAdd) SIZES->Arg(1 << 22);
BENCHMARK(ovkConj) SIZES->Arg(1 << 22);

}  // namespace
