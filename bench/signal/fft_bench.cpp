// Power-of-two FFT against FFTW (FFTW_MEASURE plans, same data, same binary):
// complex transforms of both precisions and directions, interleaved and split,
// and real single-precision transforms of both directions.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <vector>

#include "ovks.h"

namespace {

// A linear congruential generator modulo 2^32 with a fixed start, so both libraries transform the
// same numbers. The shift leaves 24 bits, which a float holds exactly; dividing by 2^24 and
// subtracting 0.5 maps them to [-0.5, 0.5). For example s >> 8 = 4194304 gives 0.25 - 0.5 = -0.25.
std::vector<float> data(size_t n) {
  std::vector<float> v(n);
  uint32_t s = 12345;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = static_cast<float>(s >> 8) / 16777216.0f - 0.5f;
  }
  return v;
}

// Owns the three buffers of one transform and the handle p that the init call sets. p is not freed
// separately, and it must not be used once this object is gone. Keep it as a local and do not copy
// it, since the destructor frees the buffers.
struct OvkSpec {
  uint8_t* spec = nullptr;
  uint8_t* init = nullptr;
  uint8_t* work = nullptr;
  FftSpec* p = nullptr;
  // Takes the size and init functions as parameters, so one type serves interleaved, split and
  // real transforms. The order is fixed: query sizes, allocate, then init. Order and flags must be
  // the same in both calls, because the buffers are sized for exactly that transform.
  template <class G, class I>
  OvkSpec(G getSize, I initFn, int order) {
    int s, i, w;
    getSize(order, FftNoDivision, HintNone, &s, &i, &w);
    spec = ovksMalloc_8u(s);
    // A size of 0 means the transform needs no such buffer, and null is passed in its place.
    init = i > 0 ? ovksMalloc_8u(i) : nullptr;
    work = w > 0 ? ovksMalloc_8u(w) : nullptr;
    initFn(&p, order, FftNoDivision, HintNone, spec, init);
  }
  ~OvkSpec() {
    ovksFree(spec);
    ovksFree(init);
    ovksFree(work);
  }
};

// Complex interleaved transforms of both precisions and directions.
template <class T>
struct OvkCplx;
// Maps the element type to its ovks entry points so that ovkComplex is written once. The primary
// template is only declared, so a type other than float or double fails to compile.
template <>
struct OvkCplx<float> {
  using C = Complex32f;
  static constexpr auto getSize = ovksFFTGetSize_C_32fc;
  static constexpr auto init = ovksFFTInit_C_32fc;
  static constexpr auto fwd = ovksFFTFwd_CToC_32fc;
  static constexpr auto inv = ovksFFTInv_CToC_32fc;
};
template <>
struct OvkCplx<double> {
  using C = Complex64f;
  static constexpr auto getSize = ovksFFTGetSize_C_64fc;
  static constexpr auto init = ovksFFTInit_C_64fc;
  static constexpr auto fwd = ovksFFTFwd_CToC_64fc;
  static constexpr auto inv = ovksFFTInv_CToC_64fc;
};

// The argument is the base-2 logarithm of the length: 10 means 1024 points. Setup, allocation and
// data copy stay outside the timed loop, which holds just the transform.
template <class T, bool kInv>
void ovkComplex(benchmark::State& st) {
  using O = OvkCplx<T>;
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  OvkSpec s(O::getSize, O::init, order);
  // n complex values are 2n parts of type T. At order 20 in single precision that is 2 * 1048576 *
  // 4 = 8 MiB, which fits the int parameter.
  auto* src = reinterpret_cast<typename O::C*>(ovksMalloc_8u(static_cast<int>(2 * n * sizeof(T))));
  auto* dst = reinterpret_cast<typename O::C*>(ovksMalloc_8u(static_cast<int>(2 * n * sizeof(T))));
  const auto d = data(2 * n);
  // Fills the complex array through a pointer to its parts, as re, im, re, im. For double the same
  // float values are widened, so both precisions see the same signal.
  std::copy(d.begin(), d.end(), reinterpret_cast<T*>(src));
  for (auto _ : st) {
    (kInv ? O::inv : O::fwd)(src, dst, s.p, s.work);
    benchmark::ClobberMemory();
  }
  // Counts points, not floating-point operations, so the rate is transformed points per second.
  st.SetItemsProcessed(st.iterations() * n);
  ovksFree(src);
  ovksFree(dst);
}

template <class T>
struct Fftw;
// FFTW has separate function and type families for single (fftwf_) and double (fftw_) precision.
// These traits hide the prefix from fftwComplex.
template <>
struct Fftw<float> {
  using C = fftwf_complex;
  using Plan = fftwf_plan;
  // FFTW's own allocator gives the alignment its SIMD code wants; a plan made on less aligned
  // arrays can be slower.
  static C* alloc(size_t n) { return fftwf_alloc_complex(n); }
  static Plan plan(int n, C* a, C* b, int sign) { return fftwf_plan_dft_1d(n, a, b, sign, FFTW_MEASURE); }
  static void execute(Plan p) { fftwf_execute(p); }
  static void destroy(Plan p) { fftwf_destroy_plan(p); }
  static void release(C* p) { fftwf_free(p); }
};
template <>
struct Fftw<double> {
  using C = fftw_complex;
  using Plan = fftw_plan;
  static C* alloc(size_t n) { return fftw_alloc_complex(n); }
  static Plan plan(int n, C* a, C* b, int sign) { return fftw_plan_dft_1d(n, a, b, sign, FFTW_MEASURE); }
  static void execute(Plan p) { fftw_execute(p); }
  static void destroy(Plan p) { fftw_destroy_plan(p); }
  static void release(C* p) { fftw_free(p); }
};

template <class T, bool kInv>
void fftwComplex(benchmark::State& st) {
  using F = Fftw<T>;
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  auto* src = F::alloc(n);
  auto* dst = F::alloc(n);
  // Planning comes before the data: FFTW_MEASURE runs trial transforms on src and dst and
  // overwrites them. Filling src first would leave the benchmark running on whatever planning left
  // there.
  auto p = F::plan(static_cast<int>(n), src, dst, kInv ? FFTW_BACKWARD : FFTW_FORWARD);
  const auto d = data(2 * n);
  std::copy(d.begin(), d.end(), reinterpret_cast<T*>(src));
  for (auto _ : st) {
    // The plan is tied to the src and dst it was made with, so execute takes no arrays. An
    // out-of-place complex transform preserves its input by default, so iterations see the same
    // data.
    F::execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  F::destroy(p);
  F::release(src);
  F::release(dst);
}

// These wrappers give the instantiations plain names, which BENCHMARK uses as the report names.
// They also avoid a comma from the template arguments inside the macro call.
void BM_OvkComplex(benchmark::State& st) { ovkComplex<float, false>(st); }
void BM_FftwComplex(benchmark::State& st) { fftwComplex<float, false>(st); }
void BM_OvkComplexInv(benchmark::State& st) { ovkComplex<float, true>(st); }
void BM_FftwComplexInv(benchmark::State& st) { fftwComplex<float, true>(st); }
void BM_OvkComplex64(benchmark::State& st) { ovkComplex<double, false>(st); }
void BM_FftwComplex64(benchmark::State& st) { fftwComplex<double, false>(st); }
void BM_OvkComplex64Inv(benchmark::State& st) { ovkComplex<double, true>(st); }
void BM_FftwComplex64Inv(benchmark::State& st) { fftwComplex<double, true>(st); }

// Real transforms, forward from n reals to the CCS spectrum (n / 2 + 1 complex
// values) and inverse back. The peer's inverse plan may overwrite its input:
// from 2^14 points both sides get the spectrum anew before each call, outside
// the timing; below, where pausing the timer would cost more than the call,
// the peer runs on what it left (no slower on the non-finite values it
// reaches).
template <bool kInv>
void ovkReal(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  OvkSpec s(ovksFFTGetSize_R_32f, ovksFFTInit_R_32f, order);
  // The spectrum has n / 2 + 1 complex values, or n + 2 floats: for n = 16 that is 9 complex
  // values, 18 floats. Direction decides which of the two buffers has this larger size.
  const size_t in = kInv ? n + 2 : n;
  float* src = ovksMalloc_32f(in);
  float* dst = ovksMalloc_32f(kInv ? n : n + 2);
  const auto d = data(in);
  std::copy(d.begin(), d.end(), src);
  for (auto _ : st) {
    if (kInv && order >= 14) {
      st.PauseTiming();
      std::copy(d.begin(), d.end(), src);
      st.ResumeTiming();
    }
    // A plain if is enough here, since both calls take the same argument types and compile in
    // either instantiation.
    if (kInv) ovksFFTInv_CCSToR_32f(src, dst, s.p, s.work);
    else ovksFFTFwd_RToCCS_32f(src, dst, s.p, s.work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  ovksFree(src);
  ovksFree(dst);
}

template <bool kInv>
void fftwReal(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  float* re = fftwf_alloc_real(n);
  auto* cx = fftwf_alloc_complex(n / 2 + 1);
  // The inverse plan reads cx and writes re, the forward plan the other way round. Both arrays are
  // scratch space for FFTW_MEASURE, so the input is copied in afterwards.
  fftwf_plan p = kInv ? fftwf_plan_dft_c2r_1d(static_cast<int>(n), cx, re, FFTW_MEASURE)
                      : fftwf_plan_dft_r2c_1d(static_cast<int>(n), re, cx, FFTW_MEASURE);
  // Views the spectrum as n + 2 consecutive floats, so the peer's input matches the ovks input
  // value for value.
  float* src = kInv ? reinterpret_cast<float*>(cx) : re;
  const auto d = data(kInv ? n + 2 : n);
  std::copy(d.begin(), d.end(), src);
  for (auto _ : st) {
    if (kInv && order >= 14) {
      st.PauseTiming();
      std::copy(d.begin(), d.end(), src);
      st.ResumeTiming();
    }
    fftwf_execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(p);
  fftwf_free(re);
  fftwf_free(cx);
}

void BM_OvkReal(benchmark::State& st) { ovkReal<false>(st); }
void BM_FftwReal(benchmark::State& st) { fftwReal<false>(st); }
void BM_OvkRealInv(benchmark::State& st) { ovkReal<true>(st); }
void BM_FftwRealInv(benchmark::State& st) { fftwReal<true>(st); }

// Split complex transforms of both precisions and directions (FFTW's split
// inverse is its forward transform with the real and imaginary parts swapped).
template <class T>
struct OvkSplit;
// The split layout keeps real and imaginary parts in separate arrays. The traits have no complex
// type because these calls take plain pointers to T.
template <>
struct OvkSplit<float> {
  static constexpr auto getSize = ovksFFTGetSize_C_32f;
  static constexpr auto init = ovksFFTInit_C_32f;
  static constexpr auto fwd = ovksFFTFwd_CToC_32f;
  static constexpr auto inv = ovksFFTInv_CToC_32f;
};
template <>
struct OvkSplit<double> {
  static constexpr auto getSize = ovksFFTGetSize_C_64f;
  static constexpr auto init = ovksFFTInit_C_64f;
  static constexpr auto fwd = ovksFFTFwd_CToC_64f;
  static constexpr auto inv = ovksFFTInv_CToC_64f;
};

template <class T, bool kInv>
void ovkSplit(benchmark::State& st) {
  using O = OvkSplit<T>;
  const int order = static_cast<int>(st.range(0));
  const size_t n = size_t(1) << order;
  OvkSpec s(O::getSize, O::init, order);
  const int bytes = static_cast<int>(n * sizeof(T));
  T* re = reinterpret_cast<T*>(ovksMalloc_8u(bytes));
  T* im = reinterpret_cast<T*>(ovksMalloc_8u(bytes));
  T* ore = reinterpret_cast<T*>(ovksMalloc_8u(bytes));
  T* oim = reinterpret_cast<T*>(ovksMalloc_8u(bytes));
  const auto d = data(2 * n);
  // The first half of the data becomes the real parts and the second half the imaginary parts.
  // fftwSplit divides it the same way, so the two split benchmarks agree on the input.
  std::copy(d.begin(), d.begin() + n, re);
  std::copy(d.begin() + n, d.end(), im);
  for (auto _ : st) {
    (kInv ? O::inv : O::fwd)(re, im, ore, oim, s.p, s.work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  for (T* q : {re, im, ore, oim}) ovksFree(q);
}

template <class T>
struct FftwSplit;
template <>
struct FftwSplit<float> {
  using Plan = fftwf_plan;
  static float* alloc(size_t n) { return fftwf_alloc_real(n); }
  static Plan plan(int n, float* re, float* im, float* ore, float* oim) {
    // The fields are length, input stride and output stride. Strides of 1 mean contiguous arrays.
    // In the call below, rank 1 with zero batch dimensions asks for a single one-dimensional
    // transform.
    fftwf_iodim dim{n, 1, 1};
    return fftwf_plan_guru_split_dft(1, &dim, 0, nullptr, re, im, ore, oim, FFTW_MEASURE);
  }
  static void execute(Plan p) { fftwf_execute(p); }
  static void destroy(Plan p) { fftwf_destroy_plan(p); }
  static void release(float* p) { fftwf_free(p); }
};
template <>
struct FftwSplit<double> {
  using Plan = fftw_plan;
  static double* alloc(size_t n) { return fftw_alloc_real(n); }
  static Plan plan(int n, double* re, double* im, double* ore, double* oim) {
    fftw_iodim dim{n, 1, 1};
    return fftw_plan_guru_split_dft(1, &dim, 0, nullptr, re, im, ore, oim, FFTW_MEASURE);
  }
  static void execute(Plan p) { fftw_execute(p); }
  static void destroy(Plan p) { fftw_destroy_plan(p); }
  static void release(double* p) { fftw_free(p); }
};

template <class T, bool kInv>
void fftwSplit(benchmark::State& st) {
  using F = FftwSplit<T>;
  const int order = static_cast<int>(st.range(0));
  const int n = 1 << order;
  T *re = F::alloc(n), *im = F::alloc(n), *ore = F::alloc(n), *oim = F::alloc(n);
  // Swapping the parts of z gives i * conj(z). The forward transform of i * conj(x) is i times the
  // conjugate of the unscaled inverse of x, so swapping the outputs too leaves exactly that
  // inverse. Both the input pair and the output pair must be swapped.
  auto p = kInv ? F::plan(n, im, re, oim, ore) : F::plan(n, re, im, ore, oim);
  const auto d = data(2 * size_t(n));
  // Copied after planning, which has overwritten the arrays. re and im keep their meaning in both
  // directions; just the order in which the plan got them differs.
  std::copy(d.begin(), d.begin() + n, re);
  std::copy(d.begin() + n, d.end(), im);
  for (auto _ : st) {
    F::execute(p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  F::destroy(p);
  for (T* q : {re, im, ore, oim}) F::release(q);
}

void BM_OvkSplit(benchmark::State& st) { ovkSplit<float, false>(st); }
void BM_FftwSplit(benchmark::State& st) { fftwSplit<float, false>(st); }
void BM_OvkSplitInv(benchmark::State& st) { ovkSplit<float, true>(st); }
void BM_FftwSplitInv(benchmark::State& st) { fftwSplit<float, true>(st); }
void BM_OvkSplit64(benchmark::State& st) { ovkSplit<double, false>(st); }
void BM_FftwSplit64(benchmark::State& st) { fftwSplit<double, false>(st); }
void BM_OvkSplit64Inv(benchmark::State& st) { ovkSplit<double, true>(st); }
void BM_FftwSplit64Inv(benchmark::State& st) { fftwSplit<double, true>(st); }
// Orders 4 to 12, that is 16 to 4096 points. The macro ends in a call, so further ->Arg() calls
// can follow it, as for the two interleaved single-precision forward benchmarks, which add 65536
// and 1048576 points.
#define SMALL_ORDERS ->DenseRange(4, 12)
BENCHMARK(BM_OvkComplex) SMALL_ORDERS->Arg(16)->Arg(20);
BENCHMARK(BM_FftwComplex) SMALL_ORDERS->Arg(16)->Arg(20);
BENCHMARK(BM_OvkComplexInv) SMALL_ORDERS;
BENCHMARK(BM_FftwComplexInv) SMALL_ORDERS;
BENCHMARK(BM_OvkComplex64) SMALL_ORDERS;
BENCHMARK(BM_FftwComplex64) SMALL_ORDERS;
BENCHMARK(BM_OvkComplex64Inv) SMALL_ORDERS;
BENCHMARK(BM_FftwComplex64Inv) SMALL_ORDERS;
// The range runs on to 2^20 points, so for the inverse it crosses order 14, where the input starts
// to be restored in each iteration.
BENCHMARK(BM_OvkReal)->DenseRange(4, 20);
BENCHMARK(BM_FftwReal)->DenseRange(4, 20);
BENCHMARK(BM_OvkRealInv)->DenseRange(4, 20);
BENCHMARK(BM_FftwRealInv)->DenseRange(4, 20);
BENCHMARK(BM_OvkSplit) SMALL_ORDERS;
BENCHMARK(BM_FftwSplit) SMALL_ORDERS;
BENCHMARK(BM_OvkSplitInv) SMALL_ORDERS;
BENCHMARK(BM_FftwSplitInv) SMALL_ORDERS;
BENCHMARK(BM_OvkSplit64) SMALL_ORDERS;
BENCHMARK(BM_FftwSplit64) SMALL_ORDERS;
BENCHMARK(BM_OvkSplit64Inv) SMALL_ORDERS;
BENCHMARK(BM_FftwSplit64Inv) SMALL_ORDERS;

}  // namespace
