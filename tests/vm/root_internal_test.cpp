// Root kernels with no export of their own: the lower-accuracy double
// reciprocal that the constant-exponent power runs in place; the tables of
// the single-precision cube-root scalar routines against their defining
// rows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/vm_accuracy.h"
#include "vm/frame/bits.h"
#include "vm/root/cbrt_scalar.h"
#include "vm/root/kernels.h"

namespace {

// A single MPFR division, so r carries only one rounding in direction d, and the returned ternary
// value belongs to that rounding.
int mpfrInv(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t d) { return mpfr_ui_div(r, 1, x, d); }

TEST(RootKernels, LowerAccuracyDoubleReciprocalInPlace) {
  std::vector<double> x = ovktest::logUniform<double>(4000, 1e-320, 1e308, true, 91);
  // This zero is what makes the call report StatusPoleMet; the infinity below only yields a signed
  // zero.
  x[5] = 0;
  x[77] = -std::numeric_limits<double>::infinity();
  // The copy serves as both source and destination, while x keeps the inputs that the overwritten
  // y must later be compared with.
  std::vector<double> y = x;
  EXPECT_EQ(ovk::vm::own_ovks_dInv_D1LAynn(y.data(), y.data(), static_cast<int>(y.size())), StatusPoleMet);
  double m = 0;
  for (std::size_t i = 0; i < x.size(); ++i) m = std::max(m, ovktest::ulpErrorUnary(mpfrInv, x[i], y[i]));
  EXPECT_LE(m, 1.0);
  ovktest::expectBadArgsUnary<double>(ovk::vm::own_ovks_dInv_D1LAynn);
}

TEST(RootKernels, CubeRootScalarTables) {
  using ovk::vm::bitsOf;
  // Row 30 stands for 1 + 61/64 = 125/64. Rows 64 to 95 carry a further factor 4, so row 95 is
  // cbrt(4 * 127/64), about 1.99478.
  const auto& c = ovk::vm::vscbrt_ha_cout_data;
  EXPECT_EQ(bitsOf(c.r[0]), 0xBF7C0FC1u);
  EXPECT_EQ(bitsOf(c.r[31]), 0xBF010204u);
  EXPECT_EQ(bitsOf(c.hi[0]), 0x3F80A9C9u);
  EXPECT_EQ(bitsOf(c.lo[0]), 0x32075326u);
  EXPECT_EQ(bitsOf(c.hi[30]), 0x3FA00000u);  // cbrt(125/64) = 5/4 exactly
  EXPECT_EQ(bitsOf(c.lo[30]), 0u);
  EXPECT_EQ(bitsOf(c.hi[95]), 0x3FFF54E3u);
  EXPECT_EQ(bitsOf(c.lo[95]), 0x31F23E6Au);
  for (float lo : c.lo) EXPECT_GE(lo, 0.0f);
  const auto& s = ovk::vm::vdinvcbrt_ha_tab.s;
  EXPECT_EQ(bitsOf(s[0]), 0x3FF0000000000000ull);
  EXPECT_EQ(bitsOf(s[1]), 0x3FEFA00000000000ull);
  EXPECT_EQ(bitsOf(s[32]), 0x3FE9600000000000ull);
  EXPECT_EQ(bitsOf(s[64]), 0x3FE4200000000000ull);
  EXPECT_EQ(bitsOf(s[96]), 0x3FE0000000000000ull);
  // Entries are whole multiples of 1/256, for example s[1] = 253/256 and s[32] = 203/256.
  for (double v : s) EXPECT_EQ(v * 256, std::floor(v * 256));
}

}  // namespace
