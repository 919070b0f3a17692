// Single- and double-precision erf and erfc against SLEEF AVX2 and libm
// loops, on 1024 and 65536 elements.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

float erffLibm(float x) { return std::erf(x); }
double erfLibm(double x) { return std::erf(x); }
float erfcfLibm(float x) { return std::erfc(x); }
double erfcLibm(double x) { return std::erfc(x); }

template <class F, class... A>
void regSizes(const char* name, F f, A... a) {
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

const Range<float> kX = {-4.0f, 4.0f};
const Range<double> kXd = {-6.0, 6.0};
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
  return 0;
}();

}  // namespace
