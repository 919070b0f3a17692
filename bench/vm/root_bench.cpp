// Square roots against SLEEF AVX2 and libm.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

float sqrtfLibm(float x) { return std::sqrt(x); }
double sqrtLibm(double x) { return std::sqrt(x); }

const Range<float> kF = {1e-20f, 1e20f};
const Range<double> kD = {1e-200, 1e200};

const int kRegistered = [] {
  reg("sqrt32f/A24", ovkUnary<float, ovksSqrt_32f_A24>, kF);
  reg("sqrt32f/A21", ovkUnary<float, ovksSqrt_32f_A21>, kF);
  reg("sqrt32f/A11", ovkUnary<float, ovksSqrt_32f_A11>, kF);
  reg("sqrt32f/sleef_u05", sleefUnaryF, Sleef_finz_sqrtf8_u05avx2, kF);
  reg("sqrt32f/sleef_u35", sleefUnaryF, Sleef_finz_sqrtf8_u35avx2, kF);
  reg("sqrt32f/libm", libmUnary<float, sqrtfLibm>, kF);
  reg("sqrt64f/A53", ovkUnary<double, ovksSqrt_64f_A53>, kD);
  reg("sqrt64f/A50", ovkUnary<double, ovksSqrt_64f_A50>, kD);
  reg("sqrt64f/A26", ovkUnary<double, ovksSqrt_64f_A26>, kD);
  reg("sqrt64f/sleef_u05", sleefUnaryD, Sleef_finz_sqrtd4_u05avx2, kD);
  reg("sqrt64f/sleef_u35", sleefUnaryD, Sleef_finz_sqrtd4_u35avx2, kD);
  reg("sqrt64f/libm", libmUnary<double, sqrtLibm>, kD);
  return 0;
}();

}  // namespace
