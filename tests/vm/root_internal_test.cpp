// Root kernels with no export of their own: the lower-accuracy double
// reciprocal that the constant-exponent power runs in place.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/vm_accuracy.h"
#include "vm/root/kernels.h"

namespace {

int mpfrInv(mpfr_ptr r, mpfr_srcptr x, mpfr_rnd_t d) { return mpfr_ui_div(r, 1, x, d); }

TEST(RootKernels, LowerAccuracyDoubleReciprocalInPlace) {
  std::vector<double> x = ovktest::logUniform<double>(4000, 1e-320, 1e308, true, 91);
  x[5] = 0;
  x[77] = -std::numeric_limits<double>::infinity();
  std::vector<double> y = x;
  EXPECT_EQ(ovk::vm::own_ovks_dInv_D1LAynn(y.data(), y.data(), static_cast<int>(y.size())), StatusPoleMet);
  double m = 0;
  for (std::size_t i = 0; i < x.size(); ++i) m = std::max(m, ovktest::ulpErrorUnary(mpfrInv, x[i], y[i]));
  EXPECT_LE(m, 1.0);
  ovktest::expectBadArgsUnary<double>(ovk::vm::own_ovks_dInv_D1LAynn);
}

}  // namespace
