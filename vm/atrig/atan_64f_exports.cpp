// Double-precision arctangent at the lower accuracy level, in [-pi/2, pi/2]:
// +-0 keep their sign, +-inf give +-pi/2, NaN stays NaN. Element by element
// through the C library's atan (within one unit in the last place); no
// status beyond the checks, the length first.
#include <cmath>

#include "ovkvm.h"

namespace ovk::vm {
namespace {

StatusCode own_ovks_dAtan_D1LAynn(const double* s, double* d, int len) {
  if (len < 1) return StatusBadSize;
  if (!s || !d) return StatusNullPointer;
  for (int i = 0; i < len; ++i) d[i] = std::atan(s[i]);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vm

extern "C" {

OVK_API StatusCode ovksAtan_64f_A50(const double* pSrc, double* pDst, int len) { return ovk::vm::own_ovks_dAtan_D1LAynn(pSrc, pDst, len); }

}  // extern "C"
