// Benchmark drivers shared by the vector-math benchmarks: our exports, the
// SLEEF AVX2 vector functions and a plain libm loop on the same data.
#ifndef OVK_BENCH_VM_RIVALS_H
#define OVK_BENCH_VM_RIVALS_H

#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <cstddef>
#include <random>
#include <vector>

#include "ovktypes.h"

namespace ovkbench {

// Times functions over arrays: a driver draws its inputs, loops over the benchmark state calling
// the function under test, and reports elements per second. The drivers use seed 1 for the first
// operand and seed 2 for the second, so for a given type, range and length the rivals compute on
// identical values. Inputs and outputs are allocated before the timed loop and stay outside the
// measurement. The registration helper binds a driver to its arguments and supplies the length
// that the driver reads back as st.range(0).
template <class T>
std::vector<T> uniformData(std::size_t n, T lo, T hi, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<T> u(lo, hi);
  std::vector<T> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

// Bounds of a uniform draw, lo included; hi - lo must itself be finite in T, as the standard
// distribution requires.
template <class T>
struct Range {
  T lo, hi;
};

// F is a template argument, so each function under test gets its own driver instance; it handles
// the whole array in one call.
template <class T, StatusCode (*F)(const T*, T*, int)>
void ovkUnary(benchmark::State& st, Range<T> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<T> y(n);
  for (auto _ : st) {
    F(x.data(), y.data(), n);
    // Compiler barrier: writes that outside code could observe must be finished before the next
    // iteration.
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T, StatusCode (*F)(const T*, const T*, T*, int)>
void ovkBinary(benchmark::State& st, Range<T> ra, Range<T> rb) {
  const int n = static_cast<int>(st.range(0));
  // Different seeds keep the operands independent; equal seeds and ranges would give a == b
  // throughout.
  auto a = uniformData<T>(n, ra.lo, ra.hi, 1), b = uniformData<T>(n, rb.lo, rb.hi, 2);
  std::vector<T> y(n);
  for (auto _ : st) {
    F(a.data(), b.data(), y.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// SLEEF 8-float / 4-double vector functions over whole vectors (the lengths
// used are multiples of 8).
using SleefF1 = const __m256 (*)(__m256);
using SleefF2 = const __m256 (*)(__m256, __m256);
using SleefD1 = const __m256d (*)(__m256d);
using SleefD2 = const __m256d (*)(__m256d, __m256d);

inline void sleefUnaryF(benchmark::State& st, SleefF1 F, Range<float> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<float>(n, r.lo, r.hi, 1);
  std::vector<float> y(n);
  for (auto _ : st) {
    // Each step moves 8 floats, so n = 4096 makes 512 calls; n must be a multiple of 8, since the
    // last step touches a full vector. Vector storage need not be 32-byte aligned, hence the
    // unaligned load and store.
    for (int i = 0; i < n; i += 8) _mm256_storeu_ps(&y[i], F(_mm256_loadu_ps(&x[i])));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

inline void sleefBinaryF(benchmark::State& st, SleefF2 F, Range<float> ra, Range<float> rb) {
  const int n = static_cast<int>(st.range(0));
  auto a = uniformData<float>(n, ra.lo, ra.hi, 1), b = uniformData<float>(n, rb.lo, rb.hi, 2);
  std::vector<float> y(n);
  for (auto _ : st) {
    for (int i = 0; i < n; i += 8) _mm256_storeu_ps(&y[i], F(_mm256_loadu_ps(&a[i]), _mm256_loadu_ps(&b[i])));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

inline void sleefUnaryD(benchmark::State& st, SleefD1 F, Range<double> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<double>(n, r.lo, r.hi, 1);
  std::vector<double> y(n);
  for (auto _ : st) {
    // A 256-bit vector holds 4 doubles, so n = 4096 takes 1024 calls.
    for (int i = 0; i < n; i += 4) _mm256_storeu_pd(&y[i], F(_mm256_loadu_pd(&x[i])));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

inline void sleefBinaryD(benchmark::State& st, SleefD2 F, Range<double> ra, Range<double> rb) {
  const int n = static_cast<int>(st.range(0));
  auto a = uniformData<double>(n, ra.lo, ra.hi, 1), b = uniformData<double>(n, rb.lo, rb.hi, 2);
  std::vector<double> y(n);
  for (auto _ : st) {
    for (int i = 0; i < n; i += 4) _mm256_storeu_pd(&y[i], F(_mm256_loadu_pd(&a[i]), _mm256_loadu_pd(&b[i])));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T, T (*F)(T)>
void libmUnary(benchmark::State& st, Range<T> r) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<T> y(n);
  for (auto _ : st) {
    // One element per step through a compile-time F, which the compiler can inline.
    for (int i = 0; i < n; ++i) y[i] = F(x[i]);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T, T (*F)(T, T)>
void libmBinary(benchmark::State& st, Range<T> ra, Range<T> rb) {
  const int n = static_cast<int>(st.range(0));
  auto a = uniformData<T>(n, ra.lo, ra.hi, 1), b = uniformData<T>(n, rb.lo, rb.hi, 2);
  std::vector<T> y(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) y[i] = F(a[i], b[i]);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// Registers one benchmark over 4096 elements.
template <class F, class... A>
void reg(const char* name, F f, A... a) {
  // Captures by value because the lambda runs long after reg has returned.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(4096);
}

}  // namespace ovkbench

#endif  // OVK_BENCH_VM_RIVALS_H
