// Real arithmetic kernels against a plain loop on the same data.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ovkvm.h"

namespace {

// Times element-wise add, subtract, multiply, square and absolute-value kernels and the equivalent
// scalar loops over identical inputs. A fresh Data per run holds the inputs a and b and the output
// r; a spans 0.5 to 96.5 and b spans 1.5 to 89.5, so both stay positive. The kernel or the
// operator is a template argument, and the registrations at the end pair each kernel with its loop
// under one name prefix. ClobberMemory after a pass makes the stores to r count as used.
template <class T>
struct Data {
  explicit Data(size_t n) : a(n), b(n), r(n) {
    for (size_t i = 0; i < n; ++i) {
      // 97 and 89 are coprime, so a pair of operands recurs only after 97 * 89 = 8633 elements;
      // element 100 gets a = 3.5 and b = 12.5.
      a[i] = static_cast<T>(0.5 + i % 97);
      b[i] = static_cast<T>(1.5 + i % 89);
    }
  }
  std::vector<T> a, b, r;
};

template <class T, StatusCode (*F)(const T*, const T*, T*, int)>
void BM_OvkBinary(benchmark::State& st) {
  Data<T> d(static_cast<size_t>(st.range(0)));
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    F(d.a.data(), d.b.data(), d.r.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T, int kOp>
void BM_LoopBinary(benchmark::State& st) {
  Data<T> d(static_cast<size_t>(st.range(0)));
  const size_t n = static_cast<size_t>(st.range(0));
  for (auto _ : st) {
    const T* a = d.a.data();
    const T* b = d.b.data();
    T* r = d.r.data();
    // kOp is a compile-time constant, so the choice folds away and leaves a plain loop the
    // compiler may vectorise; a value other than 0 or 1 means multiply.
    for (size_t i = 0; i < n; ++i) r[i] = kOp == 0 ? a[i] + b[i] : kOp == 1 ? a[i] - b[i] : a[i] * b[i];
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(n));
}

template <class T, StatusCode (*F)(const T*, T*, int)>
void BM_OvkUnary(benchmark::State& st) {
  // Data fills b as well, though the unary case reads only a.
  Data<T> d(static_cast<size_t>(st.range(0)));
  const int n = static_cast<int>(st.range(0));
  for (auto _ : st) {
    F(d.a.data(), d.r.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T, int kOp>
void BM_LoopUnary(benchmark::State& st) {
  Data<T> d(static_cast<size_t>(st.range(0)));
  const size_t n = static_cast<size_t>(st.range(0));
  for (auto _ : st) {
    const T* a = d.a.data();
    T* r = d.r.data();
    for (size_t i = 0; i < n; ++i) r[i] = kOp == 0 ? a[i] * a[i] : std::fabs(a[i]);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(n));
}

// Pasted after ->Name(...), this chains three lengths onto a registration; at the largest,
// 1048576, one array takes 4 MiB in float and 8 MiB in double.
#define SIZES ->Arg(1000)->Arg(16384)->Arg(1 << 20)

BENCHMARK(BM_OvkBinary<float, ovksAdd_32f_A24>)->Name("add32f/A24") SIZES;
BENCHMARK(BM_LoopBinary<float, 0>)->Name("add32f/loop") SIZES;
BENCHMARK(BM_OvkBinary<float, ovksSub_32f_A24>)->Name("sub32f/A24") SIZES;
BENCHMARK(BM_LoopBinary<float, 1>)->Name("sub32f/loop") SIZES;
BENCHMARK(BM_OvkBinary<float, ovksMul_32f_A24>)->Name("mul32f/A24") SIZES;
BENCHMARK(BM_LoopBinary<float, 2>)->Name("mul32f/loop") SIZES;
BENCHMARK(BM_OvkUnary<float, ovksSqr_32f_A24>)->Name("sqr32f/A24") SIZES;
BENCHMARK(BM_LoopUnary<float, 0>)->Name("sqr32f/loop") SIZES;
BENCHMARK(BM_OvkUnary<float, ovksAbs_32f_A24>)->Name("abs32f/A24") SIZES;
BENCHMARK(BM_LoopUnary<float, 1>)->Name("abs32f/loop") SIZES;
BENCHMARK(BM_OvkBinary<double, ovksAdd_64f_A53>)->Name("add64f/A53") SIZES;
BENCHMARK(BM_LoopBinary<double, 0>)->Name("add64f/loop") SIZES;
BENCHMARK(BM_OvkBinary<double, ovksMul_64f_A53>)->Name("mul64f/A53") SIZES;
BENCHMARK(BM_LoopBinary<double, 2>)->Name("mul64f/loop") SIZES;
BENCHMARK(BM_OvkUnary<double, ovksAbs_64f_A53>)->Name("abs64f/A53") SIZES;
BENCHMARK(BM_LoopUnary<double, 1>)->Name("abs64f/loop") SIZES;

}  // namespace
