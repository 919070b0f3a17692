// Hyperbolic tangent against SLEEF AVX2 and libm.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

float tanhfLibm(float x) { return std::tanh(x); }
double tanhLibm(double x) { return std::tanh(x); }
float sinhfLibm(float x) { return std::sinh(x); }
float coshfLibm(float x) { return std::cosh(x); }

const Range<float> kX = {-6.0f, 6.0f};

const int kRegistered = [] {
  reg("tanh32f/A24", ovkUnary<float, ovksTanh_32f_A24>, kX);
  reg("tanh32f/A21", ovkUnary<float, ovksTanh_32f_A21>, kX);
  reg("tanh32f/A11", ovkUnary<float, ovksTanh_32f_A11>, kX);
  reg("tanh32f/sleef_u10", sleefUnaryF, Sleef_tanhf8_u10avx2, kX);
  reg("tanh32f/sleef_u35", sleefUnaryF, Sleef_tanhf8_u35avx2, kX);
  reg("tanh32f/libm", libmUnary<float, tanhfLibm>, kX);
  const Range<float> kXs = {-20.0f, 20.0f};
  reg("sinh32f/A24", ovkUnary<float, ovksSinh_32f_A24>, kXs);
  reg("sinh32f/A21", ovkUnary<float, ovksSinh_32f_A21>, kXs);
  reg("sinh32f/A11", ovkUnary<float, ovksSinh_32f_A11>, kXs);
  reg("sinh32f/sleef_u10", sleefUnaryF, Sleef_sinhf8_u10avx2, kXs);
  reg("sinh32f/libm", libmUnary<float, sinhfLibm>, kXs);
  reg("cosh32f/A24", ovkUnary<float, ovksCosh_32f_A24>, kXs);
  reg("cosh32f/A21", ovkUnary<float, ovksCosh_32f_A21>, kXs);
  reg("cosh32f/sleef_u10", sleefUnaryF, Sleef_coshf8_u10avx2, kXs);
  reg("cosh32f/libm", libmUnary<float, coshfLibm>, kXs);
  const Range<float> kUnit = {-0.99f, 0.99f}, kWide = {-100.0f, 100.0f}, kAbove = {1.0f, 100.0f};
  reg("atanh32f/A24", ovkUnary<float, ovksAtanh_32f_A24>, kUnit);
  reg("atanh32f/sleef_u10", sleefUnaryF, Sleef_atanhf8_u10avx2, kUnit);
  reg("asinh32f/A24", ovkUnary<float, ovksAsinh_32f_A24>, kWide);
  reg("asinh32f/sleef_u10", sleefUnaryF, Sleef_asinhf8_u10avx2, kWide);
  reg("acosh32f/A24", ovkUnary<float, ovksAcosh_32f_A24>, kAbove);
  reg("acosh32f/sleef_u10", sleefUnaryF, Sleef_acoshf8_u10avx2, kAbove);
  const Range<double> kXd = {-6.0, 6.0};
  reg("tanh64f/A53", ovkUnary<double, ovksTanh_64f_A53>, kXd);
  reg("tanh64f/A50", ovkUnary<double, ovksTanh_64f_A50>, kXd);
  reg("tanh64f/sleef_u10", sleefUnaryD, Sleef_tanhd4_u10avx2, kXd);
  reg("tanh64f/libm", libmUnary<double, tanhLibm>, kXd);
  return 0;
}();

}  // namespace
