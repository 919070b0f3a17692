// Hyperbolic functions against SLEEF AVX2 and libm.
#include <sleef.h>

#include <cmath>
#include <string>
#include <utility>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Registers benchmarks of the six hyperbolic functions and their inverses in float and double. The
// wrappers fix the type of each std overload for the libm driver. Two helpers do the registering,
// reg for tanh and reg2 for the rest. The double sinh and cosh rows are registered twice, over a
// wide and a narrow range, and need names built at run time. The other names are literals.
float tanhfLibm(float x) { return std::tanh(x); }
double tanhLibm(double x) { return std::tanh(x); }
double sinhLibm(double x) { return std::sinh(x); }
double coshLibm(double x) { return std::cosh(x); }
double asinhLibm(double x) { return std::asinh(x); }
double acoshLibm(double x) { return std::acosh(x); }
double atanhLibm(double x) { return std::atanh(x); }

float sinhfLibm(float x) { return std::sinh(x); }
float coshfLibm(float x) { return std::cosh(x); }
float asinhfLibm(float x) { return std::asinh(x); }
float acoshfLibm(float x) { return std::acosh(x); }
float atanhfLibm(float x) { return std::atanh(x); }

// Registers one benchmark at 1024 and 2^16 elements.
template <class F, class... A>
void reg2(const char* name, F f, A... a) {
  // f and the ranges are captured by value because the lambda is called only when the benchmarks
  // run, after this function's parameters are gone.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

// Covers the nearly linear part around zero and the flat ends. tanh(6) is about 0.999988, which
// float still tells apart from 1.
const Range<float> kX = {-6.0f, 6.0f};

const int kRegistered = [] {
  reg("tanh32f/A24", ovkUnary<float, ovksTanh_32f_A24>, kX);
  reg("tanh32f/A21", ovkUnary<float, ovksTanh_32f_A21>, kX);
  reg("tanh32f/A11", ovkUnary<float, ovksTanh_32f_A11>, kX);
  reg("tanh32f/sleef_u10", sleefUnaryF, Sleef_tanhf8_u10avx2, kX);
  reg("tanh32f/sleef_u35", sleefUnaryF, Sleef_tanhf8_u35avx2, kX);
  reg("tanh32f/libm", libmUnary<float, tanhfLibm>, kX);
  // sinh(20) and cosh(20) are about 2.4e8, far below the float maximum, so no result overflows.
  const Range<float> kXs = {-20.0f, 20.0f};
  reg2("sinh32f/A24", ovkUnary<float, ovksSinh_32f_A24>, kXs);
  reg2("sinh32f/A21", ovkUnary<float, ovksSinh_32f_A21>, kXs);
  reg2("sinh32f/A11", ovkUnary<float, ovksSinh_32f_A11>, kXs);
  reg2("sinh32f/sleef_u10", sleefUnaryF, Sleef_sinhf8_u10avx2, kXs);
  reg2("sinh32f/sleef_u35", sleefUnaryF, Sleef_sinhf8_u35avx2, kXs);
  reg2("sinh32f/libm", libmUnary<float, sinhfLibm>, kXs);
  reg2("cosh32f/A24", ovkUnary<float, ovksCosh_32f_A24>, kXs);
  reg2("cosh32f/A21", ovkUnary<float, ovksCosh_32f_A21>, kXs);
  reg2("cosh32f/A11", ovkUnary<float, ovksCosh_32f_A11>, kXs);
  reg2("cosh32f/sleef_u10", sleefUnaryF, Sleef_coshf8_u10avx2, kXs);
  reg2("cosh32f/sleef_u35", sleefUnaryF, Sleef_coshf8_u35avx2, kXs);
  reg2("cosh32f/libm", libmUnary<float, coshfLibm>, kXs);
  // One range per domain. atanh has poles at -1 and 1, so it stops at 0.99, where the result is
  // about 2.65. asinh accepts every real number. acosh starts at 1, where it is 0, and would give
  // NaN below that.
  const Range<float> kUnit = {-0.99f, 0.99f}, kWide = {-100.0f, 100.0f}, kAbove = {1.0f, 100.0f};
  reg2("atanh32f/A24", ovkUnary<float, ovksAtanh_32f_A24>, kUnit);
  reg2("atanh32f/A21", ovkUnary<float, ovksAtanh_32f_A21>, kUnit);
  reg2("atanh32f/A11", ovkUnary<float, ovksAtanh_32f_A11>, kUnit);
  reg2("atanh32f/sleef_u10", sleefUnaryF, Sleef_atanhf8_u10avx2, kUnit);
  reg2("atanh32f/libm", libmUnary<float, atanhfLibm>, kUnit);
  reg2("asinh32f/A24", ovkUnary<float, ovksAsinh_32f_A24>, kWide);
  reg2("asinh32f/A21", ovkUnary<float, ovksAsinh_32f_A21>, kWide);
  reg2("asinh32f/A11", ovkUnary<float, ovksAsinh_32f_A11>, kWide);
  reg2("asinh32f/sleef_u10", sleefUnaryF, Sleef_asinhf8_u10avx2, kWide);
  reg2("asinh32f/libm", libmUnary<float, asinhfLibm>, kWide);
  reg2("acosh32f/A24", ovkUnary<float, ovksAcosh_32f_A24>, kAbove);
  reg2("acosh32f/A21", ovkUnary<float, ovksAcosh_32f_A21>, kAbove);
  reg2("acosh32f/A11", ovkUnary<float, ovksAcosh_32f_A11>, kAbove);
  reg2("acosh32f/sleef_u10", sleefUnaryF, Sleef_acoshf8_u10avx2, kAbove);
  reg2("acosh32f/libm", libmUnary<float, acoshfLibm>, kAbove);
  const Range<double> kXd = {-6.0, 6.0};
  reg("tanh64f/A53", ovkUnary<double, ovksTanh_64f_A53>, kXd);
  reg("tanh64f/A50", ovkUnary<double, ovksTanh_64f_A50>, kXd);
  reg("tanh64f/sleef_u10", sleefUnaryD, Sleef_tanhd4_u10avx2, kXd);
  reg("tanh64f/libm", libmUnary<double, tanhLibm>, kXd);
  // The wide range comes near the limit of double without overflow: cosh(700) is about 5e303. The
  // narrow one has results up to about 2.4e8 and shows whether the time depends on the size of the
  // argument.
  const Range<double> kSd = {-700.0, 700.0}, kSm = {-20.0, 20.0};
  // std::pair deduces const char* for both literals, although their array lengths differ, so the
  // two elements have one type and can form a list. The first pass keeps the plain names, and the
  // second adds the tag at the end, as in sinh64f/A53_20.
  for (const auto& [tag, r] : {std::pair{"", kSd}, std::pair{"_20", kSm}}) {
    // Static storage keeps the characters valid after this initialiser returns. A fixed array also
    // never moves its strings, whereas a growing vector could move them and leave earlier c_str
    // pointers dangling.
    static std::string names[64];
    // Static as well, so the count carries on from the first pass to the second: slots 0 to 9,
    // then 10 to 19. Starting again at 0 would overwrite names already handed out.
    static int k = 0;
    // Takes the next free slot on every call without checking the bound. Ten names in each of two
    // passes use 20 of the 64 slots, so rows or ranges added to the loop have to keep the total
    // within 64.
    auto nm = [&](const char* base) { return (names[k++] = std::string(base) + tag).c_str(); };
    reg2(nm("sinh64f/A53"), ovkUnary<double, ovksSinh_64f_A53>, r);
    reg2(nm("sinh64f/A50"), ovkUnary<double, ovksSinh_64f_A50>, r);
    reg2(nm("sinh64f/sleef_u10"), sleefUnaryD, Sleef_sinhd4_u10avx2, r);
    reg2(nm("sinh64f/sleef_u35"), sleefUnaryD, Sleef_sinhd4_u35avx2, r);
    reg2(nm("sinh64f/libm"), libmUnary<double, sinhLibm>, r);
    reg2(nm("cosh64f/A53"), ovkUnary<double, ovksCosh_64f_A53>, r);
    reg2(nm("cosh64f/A50"), ovkUnary<double, ovksCosh_64f_A50>, r);
    reg2(nm("cosh64f/sleef_u10"), sleefUnaryD, Sleef_coshd4_u10avx2, r);
    reg2(nm("cosh64f/sleef_u35"), sleefUnaryD, Sleef_coshd4_u35avx2, r);
    reg2(nm("cosh64f/libm"), libmUnary<double, coshLibm>, r);
  }
  // The inverses grow like a logarithm, so even at 1e6 asinh and acosh are only about 14.5, and
  // these wide ranges hold no overflow. atanh again has to stay inside -1 to 1.
  const Range<double> kUnitD = {-0.99, 0.99}, kWideD = {-1e6, 1e6}, kAboveD = {1.0, 1e6};
  reg2("asinh64f/A53", ovkUnary<double, ovksAsinh_64f_A53>, kWideD);
  reg2("asinh64f/A50", ovkUnary<double, ovksAsinh_64f_A50>, kWideD);
  reg2("asinh64f/A26", ovkUnary<double, ovksAsinh_64f_A26>, kWideD);
  reg2("asinh64f/sleef_u10", sleefUnaryD, Sleef_asinhd4_u10avx2, kWideD);
  reg2("asinh64f/libm", libmUnary<double, asinhLibm>, kWideD);
  reg2("acosh64f/A53", ovkUnary<double, ovksAcosh_64f_A53>, kAboveD);
  reg2("acosh64f/A50", ovkUnary<double, ovksAcosh_64f_A50>, kAboveD);
  reg2("acosh64f/A26", ovkUnary<double, ovksAcosh_64f_A26>, kAboveD);
  reg2("acosh64f/sleef_u10", sleefUnaryD, Sleef_acoshd4_u10avx2, kAboveD);
  reg2("acosh64f/libm", libmUnary<double, acoshLibm>, kAboveD);
  reg2("atanh64f/A53", ovkUnary<double, ovksAtanh_64f_A53>, kUnitD);
  reg2("atanh64f/A50", ovkUnary<double, ovksAtanh_64f_A50>, kUnitD);
  reg2("atanh64f/A26", ovkUnary<double, ovksAtanh_64f_A26>, kUnitD);
  reg2("atanh64f/sleef_u10", sleefUnaryD, Sleef_atanhd4_u10avx2, kUnitD);
  reg2("atanh64f/libm", libmUnary<double, atanhLibm>, kUnitD);
  return 0;
}();

}  // namespace
