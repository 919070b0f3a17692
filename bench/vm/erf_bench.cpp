// Single- and double-precision erf, erfc and the normal distribution
// function against SLEEF AVX2 and libm loops (Phi as erfc(-x/sqrt 2)/2 with
// the scaling folded in), on 1024 and 65536 elements.
#include <immintrin.h>
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Registers throughput benchmarks for erf, erfc and the normal distribution function while the
// program's static objects are initialised. The small wrappers give each overloaded std function
// one fixed signature, so that it can be a template argument, and the cdf helpers build the
// distribution function from erfc for the rivals. Within one function and precision, the rows
// share the same input range, so their times can be compared directly.
float erffLibm(float x) { return std::erf(x); }
double erfLibm(double x) { return std::erf(x); }
float erfcfLibm(float x) { return std::erfc(x); }
double erfcLibm(double x) { return std::erfc(x); }

// Phi(x) is erfc(-x / sqrt 2) / 2, and keeping the sign in the constant saves a negation. At x = 0
// this gives erfc(0) / 2 = 0.5.
constexpr double kMinusRsqrt2 = -0.70710678118654752440;
// The cast keeps the product in float. Without it x would be promoted and the slower double
// overload of erfc would be timed.
float cdfLibmF(float x) { return 0.5f * std::erfc(static_cast<float>(kMinusRsqrt2) * x); }
double cdfLibmD(double x) { return 0.5 * std::erfc(kMinusRsqrt2 * x); }
// Takes and returns one vector like a SLEEF function, so the same driver can run it, with the
// scaling counted in its time.
const __m256 cdfSleefF(__m256 x) {
  const __m256 y = Sleef_erfcf8_u15avx2(_mm256_mul_ps(x, _mm256_set1_ps(static_cast<float>(kMinusRsqrt2))));
  return _mm256_mul_ps(y, _mm256_set1_ps(0.5f));
}
const __m256d cdfSleefD(__m256d x) {
  const __m256d y = Sleef_erfcd4_u15avx2(_mm256_mul_pd(x, _mm256_set1_pd(kMinusRsqrt2)));
  return _mm256_mul_pd(y, _mm256_set1_pd(0.5));
}

template <class F, class... A>
void regSizes(const char* name, F f, A... a) {
  // The lambda runs long after this function has returned, so it must copy f and the ranges rather
  // than refer to them.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

// The erf ranges end where the result rounds to 1: erfc(4) is about 1.5e-8 and erfc(6) about
// 2.2e-17, each under half the spacing of its type just below 1.
const Range<float> kX = {-4.0f, 4.0f};
const Range<double> kXd = {-6.0, 6.0};
// The erfc ranges run further to the right, into subnormal results: erfc(10) is about 2.1e-45 in
// float and erfc(27) about 5.2e-319 in double.
const Range<float> kXc = {-4.0f, 10.0f};
const Range<double> kXcd = {-6.0, 27.0};

const int kRegistered = [] {
  regSizes("erf32f/A24", ovkUnary<float, ovksErf_32f_A24>, kX);
  regSizes("erf32f/A21", ovkUnary<float, ovksErf_32f_A21>, kX);
  regSizes("erf32f/A11", ovkUnary<float, ovksErf_32f_A11>, kX);
  regSizes("erf32f/sleef_u10", sleefUnaryF, Sleef_erff8_u10avx2, kX);
  regSizes("erf32f/libm", libmUnary<float, erffLibm>, kX);
  regSizes("erf64f/A53", ovkUnary<double, ovksErf_64f_A53>, kXd);
  regSizes("erf64f/A50", ovkUnary<double, ovksErf_64f_A50>, kXd);
  regSizes("erf64f/A26", ovkUnary<double, ovksErf_64f_A26>, kXd);
  regSizes("erf64f/sleef_u10", sleefUnaryD, Sleef_erfd4_u10avx2, kXd);
  regSizes("erf64f/libm", libmUnary<double, erfLibm>, kXd);
  regSizes("erfc32f/A24", ovkUnary<float, ovksErfc_32f_A24>, kXc);
  regSizes("erfc32f/A21", ovkUnary<float, ovksErfc_32f_A21>, kXc);
  regSizes("erfc32f/A11", ovkUnary<float, ovksErfc_32f_A11>, kXc);
  regSizes("erfc32f/sleef_u15", sleefUnaryF, Sleef_erfcf8_u15avx2, kXc);
  regSizes("erfc32f/libm", libmUnary<float, erfcfLibm>, kXc);
  regSizes("erfc64f/A53", ovkUnary<double, ovksErfc_64f_A53>, kXcd);
  regSizes("erfc64f/A50", ovkUnary<double, ovksErfc_64f_A50>, kXcd);
  regSizes("erfc64f/A26", ovkUnary<double, ovksErfc_64f_A26>, kXcd);
  regSizes("erfc64f/sleef_u15", sleefUnaryD, Sleef_erfcd4_u15avx2, kXcd);
  regSizes("erfc64f/libm", libmUnary<double, erfcLibm>, kXcd);
  // The long side is now negative because Phi has its small tail there. Scaled by -1 / sqrt 2, -14
  // becomes 9.9 and -38 becomes 26.9, close to the upper ends used for erfc.
  const Range<float> kP = {-14.0f, 6.0f};
  const Range<double> kPd = {-38.0, 9.0};
  regSizes("cdfnorm32f/A24", ovkUnary<float, ovksCdfNorm_32f_A24>, kP);
  regSizes("cdfnorm32f/A21", ovkUnary<float, ovksCdfNorm_32f_A21>, kP);
  regSizes("cdfnorm32f/A11", ovkUnary<float, ovksCdfNorm_32f_A11>, kP);
  regSizes("cdfnorm32f/sleef_u15", sleefUnaryF, cdfSleefF, kP);
  regSizes("cdfnorm32f/libm", libmUnary<float, cdfLibmF>, kP);
  regSizes("cdfnorm64f/A53", ovkUnary<double, ovksCdfNorm_64f_A53>, kPd);
  regSizes("cdfnorm64f/A50", ovkUnary<double, ovksCdfNorm_64f_A50>, kPd);
  regSizes("cdfnorm64f/A26", ovkUnary<double, ovksCdfNorm_64f_A26>, kPd);
  regSizes("cdfnorm64f/sleef_u15", sleefUnaryD, cdfSleefD, kPd);
  regSizes("cdfnorm64f/libm", libmUnary<double, cdfLibmD>, kPd);
  return 0;
}();

}  // namespace
