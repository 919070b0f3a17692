// Sums and dot products against a plain loop on the same data; comparison
// sorts against std::sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "ovks.h"

namespace {

// Measures sums, dot products and ascending sorts from the library against plain loops and
// std::sort. Inputs come from data with fixed seeds, so both sides of a comparison see identical
// values. Sums and dot products build their arrays once and report bytes; the sorts take a fresh
// unsorted array from a pool for each iteration and report items. Template parameters for the
// element, accumulator and function let one body serve several type combinations, which the
// registrations at the end name. data casts doubles from [-1, 1), so sortPool scales them itself
// before making integer keys.
template <class T>
std::vector<T> data(size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<T> v(n);
  for (auto& x : v) x = static_cast<T>(u(g));
  return v;
}

void BM_Sum32f_Ovk(benchmark::State& st, AlgorithmHint hint) {
  const auto x = data<float>(st.range(0), 1);
  float s;
  for (auto _ : st) {
    ovksSum_32f(x.data(), int(x.size()), &s, hint);
    benchmark::DoNotOptimize(s);
  }
  // Four bytes per float: 4096 values count as 16384 bytes per iteration.
  st.SetBytesProcessed(st.iterations() * int64_t(x.size()) * 4);
}
// BENCHMARK registers a function that takes only the state, so these two wrappers fix the hint.
void BM_Sum32f_OvkFast(benchmark::State& st) { BM_Sum32f_Ovk(st, HintFast); }
void BM_Sum32f_OvkAccurate(benchmark::State& st) { BM_Sum32f_Ovk(st, HintAccurate); }

// A is the accumulator and T the element type. With double over float each value is widened before
// it is added, which costs a conversion but loses less to rounding than a float total.
template <class A, class T>
void BM_Sum_Loop(benchmark::State& st) {
  const auto x = data<T>(st.range(0), 1);
  for (auto _ : st) {
    A s = 0;
    for (T v : x) s += v;
    benchmark::DoNotOptimize(s);
  }
  st.SetBytesProcessed(st.iterations() * int64_t(x.size()) * int64_t(sizeof(T)));
}

void BM_Sum64f_Ovk(benchmark::State& st) {
  const auto x = data<double>(st.range(0), 1);
  double s;
  for (auto _ : st) {
    ovksSum_64f(x.data(), int(x.size()), &s);
    benchmark::DoNotOptimize(s);
  }
  st.SetBytesProcessed(st.iterations() * int64_t(x.size()) * 8);
}

// F is a template argument, so one body covers every library dot product of this signature. R may
// be wider than T: ovksDotProd_32f64f reads floats and writes a double.
template <class T, class R, StatusCode (*F)(const T*, const T*, int, R*)>
void BM_Dot_Ovk(benchmark::State& st) {
  // Different seeds keep the operands distinct; equal seeds would turn the product into a sum of
  // squares.
  const auto a = data<T>(st.range(0), 1), b = data<T>(st.range(0), 2);
  R r;
  for (auto _ : st) {
    F(a.data(), b.data(), int(a.size()), &r);
    benchmark::DoNotOptimize(r);
  }
  // The factor 2 counts both operands, so 4096 floats make 32768 bytes per iteration.
  st.SetBytesProcessed(st.iterations() * int64_t(a.size()) * 2 * int64_t(sizeof(T)));
}

template <class A, class T>
void BM_Dot_Loop(benchmark::State& st) {
  const auto a = data<T>(st.range(0), 1), b = data<T>(st.range(0), 2);
  for (auto _ : st) {
    A s = 0;
    // Both factors are converted before the multiplication. With A = double the product of two
    // floats is then exact, since 24 + 24 significant bits fit into 53, and only the additions
    // round.
    for (size_t i = 0; i < a.size(); ++i) s += A(a[i]) * A(b[i]);
    benchmark::DoNotOptimize(s);
  }
  st.SetBytesProcessed(st.iterations() * int64_t(a.size()) * 2 * int64_t(sizeof(T)));
}

void BM_Dot32fc_Ovk(benchmark::State& st) {
  const auto a = data<float>(2 * st.range(0), 1), b = data<float>(2 * st.range(0), 2);
  Complex32f r;
  for (auto _ : st) {
    // The float arrays hold real and imaginary parts in turn, which relies on Complex32f being two
    // adjacent floats. The length passed is the number of complex values, half of a.size().
    ovksDotProd_32fc(reinterpret_cast<const Complex32f*>(a.data()), reinterpret_cast<const Complex32f*>(b.data()),
                     int(st.range(0)), &r);
    benchmark::DoNotOptimize(r);
  }
  // Two operands of 8 bytes each make 16 bytes per element.
  st.SetBytesProcessed(st.iterations() * st.range(0) * 16);
}

void BM_Dot32fc_Loop(benchmark::State& st) {
  const auto a = data<float>(2 * st.range(0), 1), b = data<float>(2 * st.range(0), 2);
  const int64_t n = st.range(0);
  for (auto _ : st) {
    float re = 0, im = 0;
    for (int64_t i = 0; i < n; ++i) {
      // Neither operand is conjugated: (1 + 2i) * (3 + 4i) adds 3 - 8 = -5 to re and 6 + 4 = 10 to
      // im.
      re += a[2 * i] * b[2 * i] - a[2 * i + 1] * b[2 * i + 1];
      im += a[2 * i + 1] * b[2 * i] + a[2 * i] * b[2 * i + 1];
    }
    benchmark::DoNotOptimize(re);
    benchmark::DoNotOptimize(im);
  }
  st.SetBytesProcessed(st.iterations() * n * 16);
}

// Sorts draw each iteration's keys from a pool of distinct random arrays:
// sorting one array over and over lets the branch predictor learn its
// comparisons, which favours branchy sorts on short inputs far beyond what
// fresh data gives.
template <class T>
std::vector<std::vector<T>> sortPool(size_t n) {
  // Fewer arrays for long inputs bound the memory: 64 arrays of 65536 doubles take 32 MiB, two of
  // 1 << 20 take 16 MiB.
  const size_t count = n <= (size_t{1} << 16) ? 64 : 2;
  std::vector<std::vector<T>> pool;
  for (size_t k = 0; k < count; ++k) {
    // The seed depends on k alone, so the arrays differ from each other while both sorts get the
    // same pool.
    const auto src = data<double>(n, static_cast<unsigned>(3 + k));
    std::vector<T> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = std::is_floating_point_v<T> ? T(src[i]) : T(src[i] * 30000);
    pool.push_back(std::move(v));
  }
  return pool;
}

// The element type picks the call at compile time and the other branches are discarded. Types not
// listed fall through to the 8-bit call, where their pointer does not match, so a new type needs
// its own branch.
template <class T>
StatusCode ovkSort(T* x, int n) {
  if constexpr (std::is_same_v<T, float>)
    return ovksSortAscend_32f_I(x, n);
  else if constexpr (std::is_same_v<T, double>)
    return ovksSortAscend_64f_I(x, n);
  else if constexpr (std::is_same_v<T, int32_t>)
    return ovksSortAscend_32s_I(x, n);
  else if constexpr (std::is_same_v<T, int16_t>)
    return ovksSortAscend_16s_I(x, n);
  else
    return ovksSortAscend_8u_I(x, n);
}

// kOurs is a compile-time switch, so the choice of sort adds no branch to the timed part.
template <class T, bool kOurs>
void sortBench(benchmark::State& st) {
  const auto pool = sortPool<T>(static_cast<size_t>(st.range(0)));
  std::vector<T> x;
  size_t k = 0;
  for (auto _ : st) {
    // Sorting works in place and leaves x ordered, so it has to be refilled before each pass;
    // pausing keeps that copy out of the result.
    st.PauseTiming();
    // k walks through the pool and wraps around: with 64 arrays, pass 64 gets array 0 again.
    x = pool[k++ % pool.size()];
    st.ResumeTiming();
    if constexpr (kOurs)
      ovkSort(x.data(), int(x.size()));
    else
      std::sort(x.begin(), x.end());
    benchmark::ClobberMemory();
  }
  // x is empty until the loop fills it, so its size is read only afterwards.
  st.SetItemsProcessed(st.iterations() * int64_t(x.size()));
}

template <class T>
void BM_Sort_Ovk(benchmark::State& st) { sortBench<T, true>(st); }
template <class T>
void BM_Sort_Std(benchmark::State& st) { sortBench<T, false>(st); }

// As floats these are 16 KiB and 16 MiB, and both counts fit the int lengths the library takes.
constexpr int64_t kSmall = 4096, kLarge = 1 << 22;

}  // namespace

BENCHMARK(BM_Sum32f_OvkFast)->Name("BM_Sum32f_Ovk[fast]")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Sum32f_OvkAccurate)->Name("BM_Sum32f_Ovk[accurate]")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Sum_Loop<float, float>)->Name("BM_Sum32f_Loop[float]")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Sum_Loop<double, float>)->Name("BM_Sum32f_Loop[double]")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Sum64f_Ovk)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Sum_Loop<double, double>)->Name("BM_Sum64f_Loop")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Dot_Ovk<float, float, ovksDotProd_32f>)->Name("BM_Dot32f_Ovk")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Dot_Loop<float, float>)->Name("BM_Dot32f_Loop")->Arg(kSmall)->Arg(kLarge);
// The fair peer of the widening dot product is the loop with a double accumulator over floats,
// registered next.
BENCHMARK(BM_Dot_Ovk<float, double, ovksDotProd_32f64f>)->Name("BM_Dot32f64f_Ovk")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Dot_Loop<double, float>)->Name("BM_Dot32f64f_Loop")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Dot_Ovk<double, double, ovksDotProd_64f>)->Name("BM_Dot64f_Ovk")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Dot_Loop<double, double>)->Name("BM_Dot64f_Loop")->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Dot32fc_Ovk)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Dot32fc_Loop)->Arg(kSmall)->Arg(kLarge);
BENCHMARK(BM_Sort_Ovk<float>)->Arg(1000)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(BM_Sort_Std<float>)->Arg(1000)->Arg(1 << 16)->Arg(1 << 20);
BENCHMARK(BM_Sort_Ovk<double>)->Arg(1000)->Arg(1 << 20);
BENCHMARK(BM_Sort_Std<double>)->Arg(1000)->Arg(1 << 20);
BENCHMARK(BM_Sort_Ovk<int32_t>)->Arg(1000)->Arg(1 << 20);
BENCHMARK(BM_Sort_Std<int32_t>)->Arg(1000)->Arg(1 << 20);
BENCHMARK(BM_Sort_Ovk<int16_t>)->Arg(1000)->Arg(1 << 20);
BENCHMARK(BM_Sort_Std<int16_t>)->Arg(1000)->Arg(1 << 20);
BENCHMARK(BM_Sort_Ovk<uint8_t>)->Arg(1 << 20);
BENCHMARK(BM_Sort_Std<uint8_t>)->Arg(1 << 20);
