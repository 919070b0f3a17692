// Tangent against SLEEF AVX2 and libm, on [-10, 10] and on arguments up to
// 1e30 (single) and 1e300 (double), which take the large-argument paths.
#include <sleef.h>

#include <cmath>
#include <string>
#include <utility>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

// Registers each tangent variant for two argument ranges and two array lengths, in one loop per
// sample type. The loop builds the name prefix from a range tag, so both ranges run exactly the
// same list of functions. With six variants per type that makes 24 registrations and 48 runs.
float tanfLibm(float x) { return std::tan(x); }
double tanLibm(double x) { return std::tan(x); }

// One benchmark at 1024 and at 65536 elements.
template <class F, class... A>
void regSizes(const char* name, F f, A... a) {
  // The library appends the length to the name, as in tan32fbig/A24/1024. For floats, input and
  // output together take 8 KiB at 1024 elements and 512 KiB at 65536.
  benchmark::RegisterBenchmark(name, [=](benchmark::State& st) { f(st, a...); })->Arg(1024)->Arg(65536);
}

const int kRegistered = [] {
  // Uniform draws favour large magnitudes: in kBig only about 1% fall within 1e28 of zero.
  const Range<float> kX = {-10.0f, 10.0f}, kBig = {-1e30f, 1e30f};
  const Range<double> kXD = {-10.0, 10.0}, kBigD = {-1e300, 1e300};
  for (const auto& [tag, r] : {std::pair{"", kX}, std::pair{"big", kBig}}) {
    const std::string p = std::string("tan32f") + tag + "/";
    // The temporary string dies with this statement, which is fine because the library copies the
    // name when registering.
    regSizes((p + "A24").c_str(), ovkUnary<float, ovksTan_32f_A24>, r);
    regSizes((p + "A21").c_str(), ovkUnary<float, ovksTan_32f_A21>, r);
    regSizes((p + "A11").c_str(), ovkUnary<float, ovksTan_32f_A11>, r);
    regSizes((p + "sleef_u10").c_str(), sleefUnaryF, Sleef_tanf8_u10avx2, r);
    regSizes((p + "sleef_u35").c_str(), sleefUnaryF, Sleef_tanf8_u35avx2, r);
    regSizes((p + "libm").c_str(), libmUnary<float, tanfLibm>, r);
  }
  for (const auto& [tag, r] : {std::pair{"", kXD}, std::pair{"big", kBigD}}) {
    const std::string p = std::string("tan64f") + tag + "/";
    regSizes((p + "A53").c_str(), ovkUnary<double, ovksTan_64f_A53>, r);
    regSizes((p + "A50").c_str(), ovkUnary<double, ovksTan_64f_A50>, r);
    regSizes((p + "A26").c_str(), ovkUnary<double, ovksTan_64f_A26>, r);
    regSizes((p + "sleef_u10").c_str(), sleefUnaryD, Sleef_tand4_u10avx2, r);
    regSizes((p + "sleef_u35").c_str(), sleefUnaryD, Sleef_tand4_u35avx2, r);
    regSizes((p + "libm").c_str(), libmUnary<double, tanLibm>, r);
  }
  return 0;
}();

}  // namespace
