// Fixed cost of the math kernel frame and short calls. An empty kernel (the
// identity) through the frame against a plain copy loop shows what a call
// costs beyond its elements; the floating-point guard alone shows the part of
// that cost spent on the control registers. exp, ln and sin at 16, 100 and
// 1000 elements against SLEEF AVX2 u10 (its tail through one padded vector).
#include <sleef.h>

#include <cstring>

#include "ovkvm.h"
#include "vm/frame/kernel.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Separates the fixed cost of a kernel call from the cost per element. This identity kernel goes
// through the real frame, emptyLoop copies the same data without it, and guardOnly times the
// floating-point guard by itself. The short exp, ln and sin rows then show how much that fixed
// cost weighs at small counts, with sleefAny as the rival that can handle a count that is no
// multiple of the vector width.
template <class TT>
struct Identity : ovk::vm::KernelTraits<TT> {
  // Returns the input and leaves the mask as it was passed, so that almost all of the measured
  // time belongs to the frame.
  template <class D, class V = hwy::HWY_NAMESPACE::Vec<D>>
  static HWY_INLINE V compute(D, V x, hwy::HWY_NAMESPACE::Mask<D>&) {
    return x;
  }
};

template <class T>
void emptyOvk(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, T(-1), T(1), 1);
  std::vector<T> y(n);
  for (auto _ : st) {
    // The result goes through DoNotOptimize so that the compiler has to produce it on every
    // iteration.
    benchmark::DoNotOptimize(ovk::vm::unaryKernel<Identity<T>>(x.data(), y.data(), n));
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class T>
void emptyLoop(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, T(-1), T(1), 1);
  std::vector<T> y(n);
  for (auto _ : st) {
    const T* s = x.data();
    T* d = y.data();
    // Makes both pointers opaque, so the compiler can't use what it knows about the vectors behind
    // them to shorten or drop the copy.
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(d);
    for (int i = 0; i < n; ++i) d[i] = s[i];
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void guardOnly(benchmark::State& st) {
  for (auto _ : st) {
    // Built and destroyed within each iteration, so one iteration costs one entry plus one exit.
    ovk::vm::FpFrameGuard<ovk::vm::FpFrame::Standard> guard;
    benchmark::ClobberMemory();
  }
}

// SLEEF on n elements of any count: whole vectors, then the rest in one
// padded vector.
template <class T, class F>
void sleefAny(benchmark::State& st, F f, Range<T> r) {
  // Lanes in a 32-byte vector: 8 for float, 4 for double.
  constexpr int kLanes = 32 / sizeof(T);
  const int n = static_cast<int>(st.range(0));
  auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<T> y(n);
  for (auto _ : st) {
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) {
      // The branch must be resolved at compile time, because the float intrinsics don't accept
      // double pointers and the reverse.
      if constexpr (sizeof(T) == 4) {
        _mm256_storeu_ps(&y[i], f(_mm256_loadu_ps(&x[i])));
      } else {
        _mm256_storeu_pd(&y[i], f(_mm256_loadu_pd(&x[i])));
      }
    }
    // Of the registered sizes only 100 floats get here: 12 vectors cover 96 and leave 4. In
    // double, 100 is exactly 25 vectors.
    if (i < n) {
      // The zero fill gives the unused lanes a defined input, and the alignment is required by the
      // aligned load and store below.
      alignas(32) T t[kLanes] = {};
      std::memcpy(t, &x[i], (n - i) * sizeof(T));
      if constexpr (sizeof(T) == 4) {
        _mm256_store_ps(t, f(_mm256_load_ps(t)));
      } else {
        _mm256_store_pd(t, f(_mm256_load_pd(t)));
      }
      // Copies back just the real elements; storing the whole vector would write past the end of
      // y.
      std::memcpy(&y[i], t, (n - i) * sizeof(T));
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class... A, class Fn>
void regShort(const char* name, Fn f, A... a) {
  // The sizes take in a very short call, one that leaves a float tail, and one where the elements
  // outweigh the fixed cost more.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(16)->Arg(100)->Arg(1000);
}

// The exp and log ranges equal those in exp_bench.cpp, so short and long calls can be set side by
// side.
const Range<float> kFExp = {-80.0f, 80.0f};
const Range<double> kDExp = {-700.0, 700.0};
const Range<float> kFLog = {1e-5f, 1e5f};
const Range<double> kDLog = {1e-5, 1e5};
const Range<float> kFSin = {-10.0f, 10.0f};
const Range<double> kDSin = {-10.0, 10.0};

const int kRegistered = [] {
  benchmark::RegisterBenchmark("frame_guard/ovk", guardOnly);
  regShort("frame_empty32f/ovk", emptyOvk<float>);
  regShort("frame_empty32f/loop", emptyLoop<float>);
  regShort("frame_empty64f/ovk", emptyOvk<double>);
  regShort("frame_empty64f/loop", emptyLoop<double>);

  regShort("short_exp32f/A24", ovkUnary<float, ovksExp_32f_A24>, kFExp);
  // Both template arguments are spelled out because a driver passed by name has to be one definite
  // instance; nothing here would let F be deduced.
  regShort("short_exp32f/sleef_u10", sleefAny<float, decltype(&Sleef_expf8_u10avx2)>, &Sleef_expf8_u10avx2, kFExp);
  regShort("short_ln32f/A24", ovkUnary<float, ovksLn_32f_A24>, kFLog);
  regShort("short_ln32f/sleef_u10", sleefAny<float, decltype(&Sleef_logf8_u10avx2)>, &Sleef_logf8_u10avx2, kFLog);
  regShort("short_sin32f/A24", ovkUnary<float, ovksSin_32f_A24>, kFSin);
  regShort("short_sin32f/sleef_u10", sleefAny<float, decltype(&Sleef_sinf8_u10avx2)>, &Sleef_sinf8_u10avx2, kFSin);
  regShort("short_exp64f/A53", ovkUnary<double, ovksExp_64f_A53>, kDExp);
  regShort("short_exp64f/sleef_u10", sleefAny<double, decltype(&Sleef_expd4_u10avx2)>, &Sleef_expd4_u10avx2, kDExp);
  regShort("short_ln64f/A53", ovkUnary<double, ovksLn_64f_A53>, kDLog);
  regShort("short_ln64f/sleef_u10", sleefAny<double, decltype(&Sleef_logd4_u10avx2)>, &Sleef_logd4_u10avx2, kDLog);
  regShort("short_sin64f/A53", ovkUnary<double, ovksSin_64f_A53>, kDSin);
  regShort("short_sin64f/sleef_u10", sleefAny<double, decltype(&Sleef_sind4_u10avx2)>, &Sleef_sind4_u10avx2, kDSin);
  return 0;
}();

}  // namespace
