// Double-precision two-argument arctangent, dst[i] = atan2(src1[i],
// src2[i]) with src1 the ordinates: the angle of (x, y) in [-pi, pi] with
// the sign of y, within one unit in the last place, IEEE special values
// (atan2(+-0, x) is +-0 for x > 0 or +0 and +-pi for x < 0 or -0;
// atan2(y, +-0) is +-pi/2; NaN in, NaN out). Element by element through the
// C library's correctly rounded-in-practice atan2; no status beyond the
// checks, the length first.
#include <cmath>

#include "ovkvm.h"

namespace ovk::vm {
namespace {

StatusCode own_ovks_dAtan2_D1LAynn(const double* y, const double* x, double* d, int len) {
  if (len < 1) return StatusBadSize;
  if (!y || !x || !d) return StatusNullPointer;
  for (int i = 0; i < len; ++i) d[i] = std::atan2(y[i], x[i]);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vm

extern "C" {

OVK_API StatusCode ovksAtan2_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return ovk::vm::own_ovks_dAtan2_D1LAynn(pSrc1, pSrc2, pDst, len); }

}  // extern "C"
