// Integer Mul and MulC for 8u, 16s and 16u under the scale-factor protocol.
// A zero constant clears for any factor; a constant of 1 at factor 0 copies
// (in place: leaves the vector).
#include "ovks.h"
#include "signal/arith/arith.h"
#include "signal/arith/entries.h"

namespace ovk {

void ownps_MulC_16u_Sfs(const std::uint16_t* src, std::uint16_t val, std::uint16_t* dst, int len, int s) {
  sfs::runClass<sfs::MulOp, std::uint16_t>(src, sfs::Const<std::uint16_t>{val}, dst, len, s, sfs::Limits{32, 15});
}

namespace arith {
namespace {

using sfs::Limits;
using sfs::MulOp;

// Products span 16 bits (8u), 31 bits (16s, up to 2^30 in magnitude) and 32
// bits (16u): from factor 17, 31 and 33 on every scaled product is at most
// one half and rounds to 0. Shifts of 8, 16 and 16 saturate every nonzero
// product.
template <class T>
constexpr Limits kMulLimits = sizeof(T) == 1 ? Limits{16, 7} : std::is_signed_v<T> ? Limits{30, 15} : Limits{32, 15};

template <class T>
StatusCode mul(const T* a, const T* b, T* d, int len, int s) {
  return twoVecSfs<MulOp, T>(a, b, d, len, s, kMulLimits<T>);
}

template <class T>
StatusCode mulC(const T* src, T val, T* d, int len, int s) {
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  if (val == 0) return zeroVec(d, len);
  if (s == 0 && val == 1) return src == d ? StatusOk : copyVec(src, d, len);
  return runConst<MulOp, false>(src, val, d, len, s, kMulLimits<T>);
}

// The 16u constant forms take their shortcuts before the checks and leave
// these to the data-movement function they end in, with the same statuses.
StatusCode mulC16u(const std::uint16_t* src, std::uint16_t val, std::uint16_t* d, int len, int s) {
  if (s == 0 && val == 1) return copyVec(src, d, len);
  if (val == 0 || s >= 33) return src ? zeroVec(d, len) : StatusNullPointer;
  return mulC(src, val, d, len, s);
}

StatusCode mulC16uI(std::uint16_t val, std::uint16_t* srcDst, int len, int s) {
  if (val == 0 || s >= 33) return zeroVec(srcDst, len);
  return mulC(static_cast<const std::uint16_t*>(srcDst), val, srcDst, len, s);
}


}  // namespace
}  // namespace arith
}  // namespace ovk

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksMul_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor) { return mul(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor) { return mul(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor) { return mul(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor) { return mul(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len) { return mul(pSrc1, pSrc2, pDst, len, 0); }
OVK_API StatusCode ovksMul_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len) { return mul(pSrc, in(pSrcDst), pSrcDst, len, 0); }
OVK_API StatusCode ovksMul_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor) { return mul(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor) { return mul(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor) { return mulC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor) { return mulC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor) { return mulC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor) { return mulC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16s_I(int16_t val, int16_t* pSrcDst, int len) { return mulC(in(pSrcDst), val, pSrcDst, len, 0); }
OVK_API StatusCode ovksMulC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor) { return mulC16u(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor) { return mulC16uI(val, pSrcDst, len, scaleFactor); }

}  // extern "C"
