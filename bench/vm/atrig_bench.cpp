// Arctangents against SLEEF AVX2 and libm.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Times arctangent, two-argument arctangent, arcsine and arccosine kernels in several accuracy
// variants against SLEEF's AVX2 functions and libm. The small wrappers here give the overloaded
// std:: functions one fixed signature, so that they can be template arguments of libmUnary and
// libmBinary. The initialiser of kRegistered does the registration: it hands a runner, for SLEEF
// also the function to call, and the argument ranges to reg or regSizes, and the runner receives
// them again when its benchmark starts.
float atanfLibm(float x) { return std::atan(x); }
float atan2fLibm(float y, float x) { return std::atan2(y, x); }

// Used for atan and for both atan2 arguments; being symmetric about zero, it lets (y, x) fall in
// all four quadrants.
const Range<float> kX = {-20.0f, 20.0f};
const Range<double> kXD = {-20.0, 20.0};
double atanLibm(double x) { return std::atan(x); }
double atan2Libm(double y, double x) { return std::atan2(y, x); }
float asinfLibm(float x) { return std::asin(x); }
float acosfLibm(float x) { return std::acos(x); }
double asinLibm(double x) { return std::asin(x); }
double acosLibm(double x) { return std::acos(x); }

// One benchmark at 1024 and at 65536 elements.
template <class F, class... A>
void regSizes(const char* name, F f, A... a) {
  // The lambda captures f and the ranges by value because it runs long after this call has
  // returned; a reference to the caller's kUnit would dangle by then. Both lengths are multiples
  // of 8 and 4, the float and double counts of an AVX2 vector.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

// The lambda is called on the spot, so the benchmarks are registered during static initialisation,
// before main can run them. The stored 0 serves only to give the initialiser a value.
const int kRegistered = [] {
  reg("atan32f/A24", ovkUnary<float, ovksAtan_32f_A24>, kX);
  reg("atan32f/A21", ovkUnary<float, ovksAtan_32f_A21>, kX);
  reg("atan32f/A11", ovkUnary<float, ovksAtan_32f_A11>, kX);
  // The suffixes u10 and u35 are SLEEF's error bounds, 1.0 and 3.5 ULP, so the two rows bracket
  // the accuracy variants above. The function goes in as a run-time argument here, whereas the
  // kernels are template arguments.
  reg("atan32f/sleef_u10", sleefUnaryF, Sleef_atanf8_u10avx2, kX);
  reg("atan32f/sleef_u35", sleefUnaryF, Sleef_atanf8_u35avx2, kX);
  reg("atan32f/libm", libmUnary<float, atanfLibm>, kX);
  reg("atan64f/A53", ovkUnary<double, ovksAtan_64f_A53>, kXD);
  reg("atan64f/A50", ovkUnary<double, ovksAtan_64f_A50>, kXD);
  reg("atan64f/A26", ovkUnary<double, ovksAtan_64f_A26>, kXD);
  reg("atan64f/sleef_u10", sleefUnaryD, Sleef_atand4_u10avx2, kXD);
  reg("atan64f/sleef_u35", sleefUnaryD, Sleef_atand4_u35avx2, kXD);
  reg("atan64f/libm", libmUnary<double, atanLibm>, kXD);
  reg("atan2_32f/A24", ovkBinary<float, ovksAtan2_32f_A24>, kX, kX);
  reg("atan2_32f/A21", ovkBinary<float, ovksAtan2_32f_A21>, kX, kX);
  reg("atan2_32f/A11", ovkBinary<float, ovksAtan2_32f_A11>, kX, kX);
  reg("atan2_32f/sleef_u10", sleefBinaryF, Sleef_atan2f8_u10avx2, kX, kX);
  reg("atan2_32f/sleef_u35", sleefBinaryF, Sleef_atan2f8_u35avx2, kX, kX);
  reg("atan2_32f/libm", libmBinary<float, atan2fLibm>, kX, kX);
  reg("atan2_64f/A53", ovkBinary<double, ovksAtan2_64f_A53>, kXD, kXD);
  reg("atan2_64f/A50", ovkBinary<double, ovksAtan2_64f_A50>, kXD, kXD);
  reg("atan2_64f/A26", ovkBinary<double, ovksAtan2_64f_A26>, kXD, kXD);
  reg("atan2_64f/sleef_u10", sleefBinaryD, Sleef_atan2d4_u10avx2, kXD, kXD);
  reg("atan2_64f/sleef_u35", sleefBinaryD, Sleef_atan2d4_u35avx2, kXD, kXD);
  reg("atan2_64f/libm", libmBinary<double, atan2Libm>, kXD, kXD);
  // Arcsine and arccosine are real only on [-1, 1]; the wider kX would turn most inputs into NaN
  // and time the special-case path.
  const Range<float> kUnit = {-1.0f, 1.0f};
  const Range<double> kUnitD = {-1.0, 1.0};
  regSizes("asin32f/A24", ovkUnary<float, ovksAsin_32f_A24>, kUnit);
  regSizes("asin32f/A21", ovkUnary<float, ovksAsin_32f_A21>, kUnit);
  regSizes("asin32f/A11", ovkUnary<float, ovksAsin_32f_A11>, kUnit);
  regSizes("asin32f/sleef_u10", sleefUnaryF, Sleef_asinf8_u10avx2, kUnit);
  regSizes("asin32f/sleef_u35", sleefUnaryF, Sleef_asinf8_u35avx2, kUnit);
  regSizes("asin32f/libm", libmUnary<float, asinfLibm>, kUnit);
  regSizes("acos32f/A24", ovkUnary<float, ovksAcos_32f_A24>, kUnit);
  regSizes("acos32f/A21", ovkUnary<float, ovksAcos_32f_A21>, kUnit);
  regSizes("acos32f/A11", ovkUnary<float, ovksAcos_32f_A11>, kUnit);
  regSizes("acos32f/sleef_u10", sleefUnaryF, Sleef_acosf8_u10avx2, kUnit);
  regSizes("acos32f/sleef_u35", sleefUnaryF, Sleef_acosf8_u35avx2, kUnit);
  regSizes("acos32f/libm", libmUnary<float, acosfLibm>, kUnit);
  regSizes("asin64f/A53", ovkUnary<double, ovksAsin_64f_A53>, kUnitD);
  regSizes("asin64f/A50", ovkUnary<double, ovksAsin_64f_A50>, kUnitD);
  regSizes("asin64f/A26", ovkUnary<double, ovksAsin_64f_A26>, kUnitD);
  regSizes("asin64f/sleef_u10", sleefUnaryD, Sleef_asind4_u10avx2, kUnitD);
  regSizes("asin64f/sleef_u35", sleefUnaryD, Sleef_asind4_u35avx2, kUnitD);
  regSizes("asin64f/libm", libmUnary<double, asinLibm>, kUnitD);
  regSizes("acos64f/A53", ovkUnary<double, ovksAcos_64f_A53>, kUnitD);
  regSizes("acos64f/A50", ovkUnary<double, ovksAcos_64f_A50>, kUnitD);
  regSizes("acos64f/A26", ovkUnary<double, ovksAcos_64f_A26>, kUnitD);
  regSizes("acos64f/sleef_u10", sleefUnaryD, Sleef_acosd4_u10avx2, kUnitD);
  regSizes("acos64f/sleef_u35", sleefUnaryD, Sleef_acosd4_u35avx2, kUnitD);
  regSizes("acos64f/libm", libmUnary<double, acosLibm>, kUnitD);
  return 0;
}();

}  // namespace
