// Square and cube roots against SLEEF AVX2 and libm; the single-precision
// inverse cube root against the reciprocal of SLEEF's cube root.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Compares root functions by registering them, during static initialisation, under names of the
// form group/variant. Rows of one group share a range and therefore the same input array, which
// makes their rates directly comparable. Small wrappers adapt the rivals to the drivers: scalar
// ones turn the overloaded std::sqrt into a single function per type, and vector ones build an
// inverse cube root from a cube root and a division.
float sqrtfLibm(float x) { return std::sqrt(x); }
double sqrtLibm(double x) { return std::sqrt(x); }

// Strictly positive, so no root sees a negative argument and no reciprocal divides by zero. The
// draw is uniform in value, not in exponent: about 90% of the inputs lie above 1e19.
const Range<float> kF = {1e-20f, 1e20f};

// 1 / cbrt(x) from SLEEF's cube roots.
const __m256 invCbrtU10(__m256 x) { return _mm256_div_ps(_mm256_set1_ps(1.0f), Sleef_finz_cbrtf8_u10avx2(x)); }
const __m256 invCbrtU35(__m256 x) { return _mm256_div_ps(_mm256_set1_ps(1.0f), Sleef_finz_cbrtf8_u35avx2(x)); }
const Range<double> kD = {1e-200, 1e200};
// The division runs inside the timed loop, so its cost counts towards the SLEEF row.
const __m256d invCbrtD10(__m256d x) { return _mm256_div_pd(_mm256_set1_pd(1.0), Sleef_finz_cbrtd4_u10avx2(x)); }
const __m256d invCbrtD35(__m256d x) { return _mm256_div_pd(_mm256_set1_pd(1.0), Sleef_finz_cbrtd4_u35avx2(x)); }

// The lambda is called on the spot; its 0 merely gives the constant a value, the registrations are
// the purpose.
const int kRegistered = [] {
  reg("sqrt32f/A24", ovkUnary<float, ovksSqrt_32f_A24>, kF);
  reg("sqrt32f/A21", ovkUnary<float, ovksSqrt_32f_A21>, kF);
  reg("sqrt32f/A11", ovkUnary<float, ovksSqrt_32f_A11>, kF);
  // SLEEF functions travel as run-time arguments after the driver, whereas ours are template
  // arguments of it.
  reg("sqrt32f/sleef_u05", sleefUnaryF, Sleef_finz_sqrtf8_u05avx2, kF);
  reg("sqrt32f/sleef_u35", sleefUnaryF, Sleef_finz_sqrtf8_u35avx2, kF);
  reg("sqrt32f/libm", libmUnary<float, sqrtfLibm>, kF);
  reg("cbrt32f/A24", ovkUnary<float, ovksCbrt_32f_A24>, kF);
  reg("cbrt32f/A21", ovkUnary<float, ovksCbrt_32f_A21>, kF);
  reg("cbrt32f/A11", ovkUnary<float, ovksCbrt_32f_A11>, kF);
  reg("cbrt32f/sleef_u10", sleefUnaryF, Sleef_finz_cbrtf8_u10avx2, kF);
  reg("cbrt32f/sleef_u35", sleefUnaryF, Sleef_finz_cbrtf8_u35avx2, kF);
  reg("invcbrt32f/A24", ovkUnary<float, ovksInvCbrt_32f_A24>, kF);
  reg("invcbrt32f/A21", ovkUnary<float, ovksInvCbrt_32f_A21>, kF);
  reg("invcbrt32f/A11", ovkUnary<float, ovksInvCbrt_32f_A11>, kF);
  reg("invcbrt32f/sleef_u10", sleefUnaryF, invCbrtU10, kF);
  reg("invcbrt32f/sleef_u35", sleefUnaryF, invCbrtU35, kF);
  // Double rows need kD and the D drivers; a Range<float> here would not compile. The label is
  // plain text that nothing checks against the function beside it.
  reg("cbrt64f/A53", ovkUnary<double, ovksCbrt_64f_A53>, kD);
  reg("cbrt64f/A50", ovkUnary<double, ovksCbrt_64f_A50>, kD);
  reg("cbrt64f/A26", ovkUnary<double, ovksCbrt_64f_A26>, kD);
  reg("cbrt64f/sleef_u10", sleefUnaryD, Sleef_finz_cbrtd4_u10avx2, kD);
  reg("cbrt64f/sleef_u35", sleefUnaryD, Sleef_finz_cbrtd4_u35avx2, kD);
  reg("invcbrt64f/A53", ovkUnary<double, ovksInvCbrt_64f_A53>, kD);
  reg("invcbrt64f/A50", ovkUnary<double, ovksInvCbrt_64f_A50>, kD);
  reg("invcbrt64f/A26", ovkUnary<double, ovksInvCbrt_64f_A26>, kD);
  reg("invcbrt64f/sleef_u10", sleefUnaryD, invCbrtD10, kD);
  reg("invcbrt64f/sleef_u35", sleefUnaryD, invCbrtD35, kD);
  reg("sqrt64f/A53", ovkUnary<double, ovksSqrt_64f_A53>, kD);
  reg("sqrt64f/A50", ovkUnary<double, ovksSqrt_64f_A50>, kD);
  reg("sqrt64f/A26", ovkUnary<double, ovksSqrt_64f_A26>, kD);
  reg("sqrt64f/sleef_u05", sleefUnaryD, Sleef_finz_sqrtd4_u05avx2, kD);
  reg("sqrt64f/sleef_u35", sleefUnaryD, Sleef_finz_sqrtd4_u35avx2, kD);
  reg("sqrt64f/libm", libmUnary<double, sqrtLibm>, kD);
  return 0;
}();

}  // namespace
