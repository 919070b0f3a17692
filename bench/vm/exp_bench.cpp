// Exponentials and logarithms against SLEEF AVX2 (u10 for high accuracy,
// u35 for the lower and fast classes where SLEEF has it, u10 otherwise) and
// a libm loop, on ordinary arguments.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Registers benchmarks of exp, expm1, ln, log10 and log1p in both precisions. The wrappers pin
// each overloaded std function to one type, so that the libm driver can take it as a template
// argument. The ranges hold the inputs inside each function's domain and away from overflow. The
// initialiser of kRegistered then hands every pairing of driver and range to the benchmark library
// before main runs its benchmarks.
float expfLibm(float x) { return std::exp(x); }
double expLibm(double x) { return std::exp(x); }
float expm1fLibm(float x) { return std::expm1(x); }
double expm1Libm(double x) { return std::expm1(x); }
float logfLibm(float x) { return std::log(x); }
double logLibm(double x) { return std::log(x); }
float log10fLibm(float x) { return std::log10(x); }
double log10Libm(double x) { return std::log10(x); }
float log1pfLibm(float x) { return std::log1p(x); }
double log1pLibm(double x) { return std::log1p(x); }

// Results stay finite and normal: exp(80) is about 5.5e34 against a float maximum near 3.4e38, and
// exp(-80) about 1.8e-35 against a smallest normal near 1.2e-38. A wider range would time overflow
// and underflow as well.
const Range<float> kFExp = {-80.0f, 80.0f};
// The same reasoning in double: exp(700) is about 1e304 and exp(-700) about 1e-304, both inside
// the normal range.
const Range<double> kDExp = {-700.0, 700.0};
// Centred on zero, where expm1 matters: there exp(x) - 1 would lose digits by cancellation. The
// results run from about -0.993 to 147.4.
const Range<float> kFExpm1 = {-5.0f, 5.0f};
const Range<double> kDExpm1 = {-5.0, 5.0};
// Strictly positive, since the logarithm has its pole at 0, and on both sides of 1, where the
// result changes sign. ln gives about -11.5 to 11.5 here and log10 gives -5 to 5.
const Range<float> kFLog = {1e-5f, 1e5f};
const Range<double> kDLog = {1e-5, 1e5};
// log1p has its pole at -1, so the range starts at -0.5, where the result is ln(0.5), about -0.69.
// The upper end gives ln(11), about 2.4.
const Range<float> kFLog1p = {-0.5f, 10.0f};
const Range<double> kDLog1p = {-0.5, 10.0};

// The value is never read; the variable exists so that its initialiser runs. The ranges are
// defined above it, and initialisation within one source file follows that order.
const int kRegistered = [] {
  reg("exp32f/A24", ovkUnary<float, ovksExp_32f_A24>, kFExp);
  reg("exp32f/A21", ovkUnary<float, ovksExp_32f_A21>, kFExp);
  reg("exp32f/A11", ovkUnary<float, ovksExp_32f_A11>, kFExp);
  // The SLEEF function is passed as an ordinary argument after the driver, while the ovk and libm
  // drivers have theirs bound as a template argument.
  reg("exp32f/sleef_u10", sleefUnaryF, Sleef_expf8_u10avx2, kFExp);
  reg("exp32f/libm", libmUnary<float, expfLibm>, kFExp);
  reg("exp64f/A53", ovkUnary<double, ovksExp_64f_A53>, kDExp);
  reg("exp64f/A50", ovkUnary<double, ovksExp_64f_A50>, kDExp);
  reg("exp64f/A26", ovkUnary<double, ovksExp_64f_A26>, kDExp);
  reg("exp64f/sleef_u10", sleefUnaryD, Sleef_expd4_u10avx2, kDExp);
  reg("exp64f/libm", libmUnary<double, expLibm>, kDExp);

  reg("expm1_32f/A24", ovkUnary<float, ovksExpm1_32f_A24>, kFExpm1);
  reg("expm1_32f/A21", ovkUnary<float, ovksExpm1_32f_A21>, kFExpm1);
  reg("expm1_32f/A11", ovkUnary<float, ovksExpm1_32f_A11>, kFExpm1);
  reg("expm1_32f/sleef_u10", sleefUnaryF, Sleef_expm1f8_u10avx2, kFExpm1);
  reg("expm1_32f/libm", libmUnary<float, expm1fLibm>, kFExpm1);
  reg("expm1_64f/A53", ovkUnary<double, ovksExpm1_64f_A53>, kDExpm1);
  reg("expm1_64f/A50", ovkUnary<double, ovksExpm1_64f_A50>, kDExpm1);
  reg("expm1_64f/A26", ovkUnary<double, ovksExpm1_64f_A26>, kDExpm1);
  reg("expm1_64f/sleef_u10", sleefUnaryD, Sleef_expm1d4_u10avx2, kDExpm1);
  reg("expm1_64f/libm", libmUnary<double, expm1Libm>, kDExpm1);

  reg("ln32f/A24", ovkUnary<float, ovksLn_32f_A24>, kFLog);
  reg("ln32f/A21", ovkUnary<float, ovksLn_32f_A21>, kFLog);
  reg("ln32f/A11", ovkUnary<float, ovksLn_32f_A11>, kFLog);
  reg("ln32f/sleef_u10", sleefUnaryF, Sleef_logf8_u10avx2, kFLog);
  // ln is the one function here with a second SLEEF row. The u35 variant allows an error of 3.5
  // ULP instead of 1.0, which makes it the closer match for the less accurate kernels.
  reg("ln32f/sleef_u35", sleefUnaryF, Sleef_logf8_u35avx2, kFLog);
  reg("ln32f/libm", libmUnary<float, logfLibm>, kFLog);
  reg("ln64f/A53", ovkUnary<double, ovksLn_64f_A53>, kDLog);
  reg("ln64f/A50", ovkUnary<double, ovksLn_64f_A50>, kDLog);
  reg("ln64f/A26", ovkUnary<double, ovksLn_64f_A26>, kDLog);
  reg("ln64f/sleef_u10", sleefUnaryD, Sleef_logd4_u10avx2, kDLog);
  reg("ln64f/sleef_u35", sleefUnaryD, Sleef_logd4_u35avx2, kDLog);
  reg("ln64f/libm", libmUnary<double, logLibm>, kDLog);

  // Uses the ranges of ln, so the cost of the change of base can be read off against the rows
  // above.
  reg("log10_32f/A24", ovkUnary<float, ovksLog10_32f_A24>, kFLog);
  reg("log10_32f/A21", ovkUnary<float, ovksLog10_32f_A21>, kFLog);
  reg("log10_32f/A11", ovkUnary<float, ovksLog10_32f_A11>, kFLog);
  reg("log10_32f/sleef_u10", sleefUnaryF, Sleef_log10f8_u10avx2, kFLog);
  reg("log10_32f/libm", libmUnary<float, log10fLibm>, kFLog);
  reg("log10_64f/A53", ovkUnary<double, ovksLog10_64f_A53>, kDLog);
  reg("log10_64f/A50", ovkUnary<double, ovksLog10_64f_A50>, kDLog);
  reg("log10_64f/A26", ovkUnary<double, ovksLog10_64f_A26>, kDLog);
  reg("log10_64f/sleef_u10", sleefUnaryD, Sleef_log10d4_u10avx2, kDLog);
  reg("log10_64f/libm", libmUnary<double, log10Libm>, kDLog);

  reg("log1p_32f/A24", ovkUnary<float, ovksLog1p_32f_A24>, kFLog1p);
  reg("log1p_32f/A21", ovkUnary<float, ovksLog1p_32f_A21>, kFLog1p);
  reg("log1p_32f/A11", ovkUnary<float, ovksLog1p_32f_A11>, kFLog1p);
  reg("log1p_32f/sleef_u10", sleefUnaryF, Sleef_log1pf8_u10avx2, kFLog1p);
  reg("log1p_32f/libm", libmUnary<float, log1pfLibm>, kFLog1p);
  reg("log1p_64f/A53", ovkUnary<double, ovksLog1p_64f_A53>, kDLog1p);
  reg("log1p_64f/A50", ovkUnary<double, ovksLog1p_64f_A50>, kDLog1p);
  reg("log1p_64f/A26", ovkUnary<double, ovksLog1p_64f_A26>, kDLog1p);
  reg("log1p_64f/sleef_u10", sleefUnaryD, Sleef_log1pd4_u10avx2, kDLog1p);
  reg("log1p_64f/libm", libmUnary<double, log1pLibm>, kDLog1p);
  return 0;
}();

}  // namespace
