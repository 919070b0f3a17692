// Complex exponential, logarithm and CIS against the C library's
// cexp/cexpf and clog/clogf loops and
// SLEEF AVX2 sine-cosine (u10 for high accuracy, u35 for the others) and
// libm sincos loops, at 1024 and 65536 elements, on ordinary arguments and
// on arguments from 1e6 up.
#include <sleef.h>

#include <cmath>
#include <vector>

#include "ovkvm.h"
#include "vm/rivals.h"

extern "C" {
// Times complex exponential, complex logarithm and cos + i*sin kernels against loops over the C
// library and SLEEF. A runner builds its input from ranges passed at registration, allocates the
// output, and then times whole-array passes, so data generation stays outside the measurement.
// ovkExp serves both exponential and logarithm, as the signatures agree, while libcExp switches
// between them by a flag. These C functions are declared by hand with the GNU __complex__ type,
// because the C++ headers offer std::complex overloads instead.
__complex__ double cexp(__complex__ double);
__complex__ float cexpf(__complex__ float);
__complex__ double clog(__complex__ double);
__complex__ float clogf(__complex__ float);
}

namespace {

using namespace ovkbench;

// Registers one runner at both lengths. The captures are copies, since the lambda is called only
// when the benchmark runs; the pack carries the ranges and, for SLEEF, the function pointer in
// front of them.
template <class F, class... A>
void reg2(const char* name, F f, A... a) {
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

template <class C, class R>
std::vector<C> complexData(int n, Range<R> re, Range<R> im) {
  // The parts use different seeds, 1 and 8, so that equal ranges for re and im need not produce re
  // == im, which would put the whole input on one diagonal.
  const std::vector<R> a = uniformData<R>(n, re.lo, re.hi, 1), b = uniformData<R>(n, im.lo, im.hi, 8);
  std::vector<C> v(n);
  for (int i = 0; i < n; ++i) v[i] = C{a[i], b[i]};
  return v;
}

// R is taken from the type of C's member re, so a registration names only C and the kernel, and
// the ranges must then have the matching precision.
template <class C, StatusCode (*F)(const C*, C*, int), class R = decltype(C::re)>
void ovkExp(benchmark::State& st, Range<R> re, Range<R> im) {
  const int n = static_cast<int>(st.range(0));
  const auto x = complexData<C, R>(n, re, im);
  std::vector<C> y(n);
  for (auto _ : st) {
    F(x.data(), y.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

template <class C, bool kLog = false, class R = decltype(C::re)>
void libcExp(benchmark::State& st, Range<R> re, Range<R> im) {
  const int n = static_cast<int>(st.range(0));
  const auto x = complexData<C, R>(n, re, im);
  std::vector<C> y(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      // if constexpr keeps only the branch for the precision of R: a 4-byte R calls the f-suffixed
      // functions, and any other R the double ones, so float data is never widened for the call.
      if constexpr (sizeof(R) == 4) {
        __complex__ float z;
        // Setting the parts one by one avoids forming re + im * i, whose arithmetic could disturb
        // infinities or the sign of a zero.
        __real__ z = x[i].re;
        __imag__ z = x[i].im;
        z = kLog ? clogf(z) : cexpf(z);
        y[i] = C{__real__ z, __imag__ z};
      } else {
        __complex__ double z;
        __real__ z = x[i].re;
        __imag__ z = x[i].im;
        z = kLog ? clog(z) : cexp(z);
        y[i] = C{__real__ z, __imag__ z};
      }
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// Real input and complex output: n angles give n (cos, sin) pairs, and the item count is the
// number of angles, not of scalars written.
template <class T, class C, StatusCode (*F)(const T*, C*, int)>
void ovkCis(benchmark::State& st, Range<T> r) {
  const int n = static_cast<int>(st.range(0));
  const auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<C> y(n);
  for (auto _ : st) {
    F(x.data(), y.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// The rivals write the interleaved result a caller of CIS wants.
void sleefCisF(benchmark::State& st, decltype(&Sleef_sincosf8_u10avx2) F, Range<float> r) {
  const int n = static_cast<int>(st.range(0));
  const auto x = uniformData<float>(n, r.lo, r.hi, 1);
  // Two floats per angle, cosine at 2i and sine at 2i + 1.
  std::vector<float> y(2 * n);
  for (auto _ : st) {
    // Steps eight angles with no tail loop, so n has to be a multiple of 8; the registered 1024
    // and 65536 both are.
    for (int i = 0; i < n; i += 8) {
      const Sleef___m256_2 v = F(_mm256_loadu_ps(&x[i]));
      // SLEEF returns the sine in x and the cosine in y, so y goes first to put the cosine in the
      // real slot. Unpacking works within 128-bit lanes: lo holds c0 s0 c1 s1 | c4 s4 c5 s5 and hi
      // holds c2 s2 c3 s3 | c6 s6 c7 s7.
      const __m256 lo = _mm256_unpacklo_ps(v.y, v.x), hi = _mm256_unpackhi_ps(v.y, v.x);
      // 0x20 joins the two low lanes into pairs 0 to 3, and 0x31 below joins the two high lanes
      // into pairs 4 to 7; without this step the pairs would be stored in the order 0, 1, 4, 5.
      _mm256_storeu_ps(&y[2 * i], _mm256_permute2f128_ps(lo, hi, 0x20));
      _mm256_storeu_ps(&y[2 * i + 8], _mm256_permute2f128_ps(lo, hi, 0x31));
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// Double counterpart of sleefCisF, four angles per vector. The parameter type is borrowed from the
// u10 function, and the u35 one fits it because the signatures are the same.
void sleefCisD(benchmark::State& st, decltype(&Sleef_sincosd4_u10avx2) F, Range<double> r) {
  const int n = static_cast<int>(st.range(0));
  const auto x = uniformData<double>(n, r.lo, r.hi, 1);
  std::vector<double> y(2 * n);
  for (auto _ : st) {
    for (int i = 0; i < n; i += 4) {
      const Sleef___m256d_2 v = F(_mm256_loadu_pd(&x[i]));
      // Here lo is c0 s0 | c2 s2 and hi is c1 s1 | c3 s3, so the same two lane permutes give pairs
      // 0, 1 and then 2, 3.
      const __m256d lo = _mm256_unpacklo_pd(v.y, v.x), hi = _mm256_unpackhi_pd(v.y, v.x);
      _mm256_storeu_pd(&y[2 * i], _mm256_permute2f128_pd(lo, hi, 0x20));
      _mm256_storeu_pd(&y[2 * i + 4], _mm256_permute2f128_pd(lo, hi, 0x31));
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// sincos takes the sine pointer before the cosine pointer, hence the odd index comes first in the
// calls below; swapping them would store sin + i*cos.
template <class T>
void libmCis(benchmark::State& st, Range<T> r) {
  const int n = static_cast<int>(st.range(0));
  const auto x = uniformData<T>(n, r.lo, r.hi, 1);
  std::vector<T> y(2 * n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      if constexpr (sizeof(T) == 4) {
        ::sincosf(x[i], &y[2 * i + 1], &y[2 * i]);
      } else {
        ::sincos(x[i], &y[2 * i + 1], &y[2 * i]);
      }
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// The huge ranges stay finite in their type: 1e30 is below the float limit of about 3.4e38, and
// 1e300 below the double limit of about 1.8e308.
const Range<float> kFx = {-10.0f, 10.0f}, kFy = {-10.0f, 10.0f}, kFHuge = {1e6f, 1e30f};
const Range<double> kDx = {-10.0, 10.0}, kDy = {-10.0, 10.0}, kDHuge = {1e6, 1e300};

const int kRegistered = [] {
  reg2("cexp32fc/A24", ovkExp<Complex32f, ovksExp_32fc_A24>, kFx, kFy);
  reg2("cexp32fc/A21", ovkExp<Complex32f, ovksExp_32fc_A21>, kFx, kFy);
  reg2("cexp32fc/libc", libcExp<Complex32f>, kFx, kFy);
  // Only the imaginary part, the angle, becomes huge. The real part keeps to [-10, 10], where e^10
  // is about 22026; a real part from 1e6 up would overflow every result, as float exp does beyond
  // about 88.7.
  reg2("cexp32fc_huge/A24", ovkExp<Complex32f, ovksExp_32fc_A24>, kFx, kFHuge);
  reg2("cexp32fc_huge/A21", ovkExp<Complex32f, ovksExp_32fc_A21>, kFx, kFHuge);
  reg2("cexp32fc_huge/libc", libcExp<Complex32f>, kFx, kFHuge);
  reg2("cexp64fc/A53", ovkExp<Complex64f, ovksExp_64fc_A53>, kDx, kDy);
  reg2("cexp64fc/libc", libcExp<Complex64f>, kDx, kDy);
  reg2("cexp64fc_huge/A53", ovkExp<Complex64f, ovksExp_64fc_A53>, kDx, kDHuge);
  reg2("cexp64fc_huge/libc", libcExp<Complex64f>, kDx, kDHuge);
  reg2("cexp64fc/A50", ovkExp<Complex64f, ovksExp_64fc_A50>, kDx, kDy);
  reg2("cexp64fc_huge/A50", ovkExp<Complex64f, ovksExp_64fc_A50>, kDx, kDHuge);

  reg2("clog32fc/A24", ovkExp<Complex32f, ovksLn_32fc_A24>, kFx, kFy);
  reg2("clog32fc/A21", ovkExp<Complex32f, ovksLn_32fc_A21>, kFx, kFy);
  reg2("clog32fc/A11", ovkExp<Complex32f, ovksLn_32fc_A11>, kFx, kFy);
  reg2("clog32fc/libc", libcExp<Complex32f, true>, kFx, kFy);
  // Both parts are huge for the logarithm. Squaring a part above about 1.8e19 already overflows
  // float, so these inputs reach magnitudes that a plain float re*re + im*im cannot represent.
  reg2("clog32fc_huge/A24", ovkExp<Complex32f, ovksLn_32fc_A24>, kFHuge, kFHuge);
  reg2("clog32fc_huge/A21", ovkExp<Complex32f, ovksLn_32fc_A21>, kFHuge, kFHuge);
  reg2("clog32fc_huge/libc", libcExp<Complex32f, true>, kFHuge, kFHuge);
  reg2("clog64fc/A53", ovkExp<Complex64f, ovksLn_64fc_A53>, kDx, kDy);
  reg2("clog64fc/A50", ovkExp<Complex64f, ovksLn_64fc_A50>, kDx, kDy);
  reg2("clog64fc/libc", libcExp<Complex64f, true>, kDx, kDy);
  reg2("clog64fc_huge/A53", ovkExp<Complex64f, ovksLn_64fc_A53>, kDHuge, kDHuge);
  reg2("clog64fc_huge/libc", libcExp<Complex64f, true>, kDHuge, kDHuge);

  reg2("cis32fc/A24", ovkCis<float, Complex32f, ovksCIS_32fc_A24>, kFx);
  reg2("cis32fc/A21", ovkCis<float, Complex32f, ovksCIS_32fc_A21>, kFx);
  reg2("cis32fc/sleef_u10", sleefCisF, Sleef_sincosf8_u10avx2, kFx);
  reg2("cis32fc/sleef_u35", sleefCisF, Sleef_sincosf8_u35avx2, kFx);
  reg2("cis32fc/libm", libmCis<float>, kFx);
  reg2("cis32fc_huge/A24", ovkCis<float, Complex32f, ovksCIS_32fc_A24>, kFHuge);
  reg2("cis32fc_huge/A21", ovkCis<float, Complex32f, ovksCIS_32fc_A21>, kFHuge);
  reg2("cis32fc_huge/sleef_u10", sleefCisF, Sleef_sincosf8_u10avx2, kFHuge);
  reg2("cis32fc_huge/sleef_u35", sleefCisF, Sleef_sincosf8_u35avx2, kFHuge);
  reg2("cis32fc_huge/libm", libmCis<float>, kFHuge);
  reg2("cis64fc/A53", ovkCis<double, Complex64f, ovksCIS_64fc_A53>, kDx);
  reg2("cis64fc/A50", ovkCis<double, Complex64f, ovksCIS_64fc_A50>, kDx);
  reg2("cis64fc/A26", ovkCis<double, Complex64f, ovksCIS_64fc_A26>, kDx);
  reg2("cis64fc/sleef_u10", sleefCisD, Sleef_sincosd4_u10avx2, kDx);
  reg2("cis64fc/sleef_u35", sleefCisD, Sleef_sincosd4_u35avx2, kDx);
  reg2("cis64fc/libm", libmCis<double>, kDx);
  reg2("cis64fc_huge/A53", ovkCis<double, Complex64f, ovksCIS_64fc_A53>, kDHuge);
  reg2("cis64fc_huge/A50", ovkCis<double, Complex64f, ovksCIS_64fc_A50>, kDHuge);
  reg2("cis64fc_huge/A26", ovkCis<double, Complex64f, ovksCIS_64fc_A26>, kDHuge);
  reg2("cis64fc_huge/sleef_u10", sleefCisD, Sleef_sincosd4_u10avx2, kDHuge);
  reg2("cis64fc_huge/sleef_u35", sleefCisD, Sleef_sincosd4_u35avx2, kDHuge);
  reg2("cis64fc_huge/libm", libmCis<double>, kDHuge);
  return 0;
}();

}  // namespace
