// Magnitude of double-precision complex elements, |z| = sqrt(re^2 + im^2)
// without intermediate overflow or underflow: the parts are split into
// blocks of two real vectors and handed to the double-precision hypot kernel
// of the same accuracy class. An infinite part gives +infinity (also beside
// a NaN), a NaN part otherwise NaN. The length is checked first, then the
// pointers; every other call returns StatusOk.
#include "ovkvm.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

StatusCode own_ovks_zAbs_D1LAynn(const Complex64f* s, double* d, int len) {
  if (len < 1) return StatusBadSize;
  if (!s || !d) return StatusNullPointer;
  constexpr int kBlock = 256;
  double re[kBlock], im[kBlock];
  for (int at = 0; at < len; at += kBlock) {
    const int n = len - at < kBlock ? len - at : kBlock;
    for (int i = 0; i < n; ++i) {
      re[i] = s[at + i].re;
      im[i] = s[at + i].im;
    }
    own_ovks_dHypot_D1LAynn(re, im, d + at, n);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vm

extern "C" {

OVK_API StatusCode ovksAbs_64fc_A50(const Complex64f* pSrc, double* pDst, int len) { return ovk::vm::own_ovks_zAbs_D1LAynn(pSrc, pDst, len); }

}  // extern "C"
