// Integer Sub, SubC and SubCRev for 8u, 16s and 16u under the scale-factor
// protocol. Operand order: Sub writes pSrc2 - pSrc1 (in place pSrcDst - pSrc),
// SubC pSrc - val, SubCRev val - pSrc.
#include "ovks.h"
#include "signal/arith/entries.h"

namespace ovk::arith {
namespace {

using sfs::Limits;
using sfs::SubOp;

// Differences span [-255, 255] and [-65535, 65535]: for the two-vector forms
// a factor of 9 (8u) or 16 still rounds some difference to a nonzero value;
// the 8u constant forms clear from 9 on (the constant caps the difference).
template <class T>
constexpr Limits kSubLimits = sizeof(T) == 1 ? Limits{9, 7} : Limits{16, 15};
template <class T>
constexpr Limits kSubCLimits = sizeof(T) == 1 ? Limits{8, 7} : Limits{16, 15};

template <class T>
StatusCode sub(const T* a, const T* b, T* d, int len, int s) {
  return twoVecSfs<SubOp, T>(a, b, d, len, s, kSubLimits<T>);
}

// A zero constant at factor 0 copies.
template <class T>
StatusCode subC(const T* src, T val, T* d, int len, int s) {
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  if (s == 0 && val == 0) return copyVec(src, d, len);
  return runConst<SubOp, false>(src, val, d, len, s, kSubCLimits<T>);
}

// For the unsigned types 0 - x is never positive: a zero constant gives zeros
// at factor 0 and in the bound class.
template <class T>
StatusCode subCRev(const T* src, T val, T* d, int len, int s) {
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  const Limits l = kSubCLimits<T>;
  if constexpr (std::is_unsigned_v<T>) {
    if (val == 0 && (s == 0 || s < -l.N)) return zeroVec(d, len);
  }
  return runConst<SubOp, true>(src, val, d, len, s, l);
}


}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksSub_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor) { return sub(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor) { return sub(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor) { return subC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor) { return subC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor) { return subCRev(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor) { return subCRev(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor) { return sub(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor) { return sub(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor) { return subC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor) { return subC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor) { return subCRev(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor) { return subCRev(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor) { return sub(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor) { return sub(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor) { return subC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor) { return subC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor) { return subCRev(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor) { return subCRev(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len) { return sub(pSrc1, pSrc2, pDst, len, 0); }
OVK_API StatusCode ovksSub_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len) { return sub(pSrc, in(pSrcDst), pSrcDst, len, 0); }
OVK_API StatusCode ovksSubC_16s_I(int16_t val, int16_t* pSrcDst, int len) { return subC(in(pSrcDst), val, pSrcDst, len, 0); }

}  // extern "C"
