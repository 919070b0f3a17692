// Integer Sub, SubC and SubCRev for 8u, 16s, 16u, 32s and the complex 16sc
// and 32sc forms under the scale-factor protocol. Operand order: Sub writes pSrc2 - pSrc1 (in place pSrcDst - pSrc),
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
// 32-bit differences span 33 bits: zero above 32, bound below -30.
template <class T>
constexpr Limits kSubLimits = sizeof(T) == 1 ? Limits{9, 7} : sizeof(T) == 4 ? Limits{32, 30} : Limits{16, 15};
// Only the one-byte entry differs from kSubLimits. At factor 8 a difference of 255 gives 255/256,
// which rounds to 1, while at factor 9 it gives 255/512, less than one half, hence 0. In the other
// direction a difference of 1 becomes 128 at factor -7 and still fits 8u, but 256 at -8 does not.
template <class T>
constexpr Limits kSubCLimits = sizeof(T) == 1 ? Limits{8, 7} : sizeof(T) == 4 ? Limits{32, 30} : Limits{16, 15};

// Binds the subtraction and its limits to the shared two-vector driver and returns that driver's
// status; nothing is checked here. The first operand is the one taken away: a = 3 and b = 10 give
// 7 at factor 0, so swapping the arguments changes the sign.
template <class T>
StatusCode sub(const T* a, const T* b, T* d, int len, int s) {
  return twoVecSfs<SubOp, T>(a, b, d, len, s, kSubLimits<T>);
}

// A zero constant at factor 0 copies.
template <class T>
StatusCode subC(const T* src, T val, T* d, int len, int s) {
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  // Both conditions are needed. With a zero constant but factor 1 a sample of 10 must still become
  // 5, so a plain copy would skip the scaling.
  if (s == 0 && val == 0) return copyVec(src, d, len);
  // The false flag selects src - val; subCRev passes true for the opposite order.
  return runConst<SubOp, false>(src, val, d, len, s, kSubCLimits<T>);
}

// For the unsigned types 0 - x is never positive: a zero constant gives zeros
// at factor 0 and in the bound class.
template <class T>
StatusCode subCRev(const T* src, T val, T* d, int len, int s) {
  // Must come before the zero shortcut: zeroVec receives only d and len, so a null src would go
  // unnoticed there.
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  // One copy of the limits serves both the shortcut below and runConst, which keeps the two in
  // agreement on where the bound class starts.
  const Limits l = kSubCLimits<T>;
  // Signed types are left out because 0 - x can be positive there: x = -5 gives 5.
  if constexpr (std::is_unsigned_v<T>) {
    // For 8u, l.N is 7, so factor -8 takes this path and -7 goes on to runConst. A sample of 5 at
    // -8 would give -5 * 256 = -1280, which clamps to 0.
    if (val == 0 && (s == 0 || s < -l.N)) return zeroVec(d, len);
  }
  return runConst<SubOp, true>(src, val, d, len, s, l);
}


// Complex constants on the interleaved parts, each part with its own part of
// the constant; no shortcut for a zero constant.
template <bool Rev, class P, class C, class ZeroFn>
StatusCode subCComplex(const C* src, C val, C* d, int len, int s, ZeroFn zero) {
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  // Relies on C being laid out as two adjacent P values, re then im, without padding; the constant
  // pair below follows the same order.
  const P* parts = reinterpret_cast<const P*>(src);
  const sfs::ConstPair<P> c{val.re, val.im};
  // Widened before doubling: a len of 1073741824 gives 2147483648 parts, one more than a 32-bit
  // int holds.
  const std::int64_t n = 2 * static_cast<std::int64_t>(len);
  // The zero function counts complex elements, so it gets len and the complex pointer; passing n
  // would clear twice the buffer.
  auto z = [&] { return zero(d, len); };
  if constexpr (Rev) {
    // The first operand is subtracted from the second, so this is val - src: val (10, 20) and src
    // (3, 5) give (7, 15).
    return runOrZero<SubOp, P>(parts, c, reinterpret_cast<P*>(d), n, s, kSubLimits<P>, z);
  } else {
    // Swapped operands give src - val, (-7, -15) for the same numbers. The two-vector limits fit
    // here because they equal the constant ones for 16- and 32-bit parts.
    return runOrZero<SubOp, P>(c, parts, reinterpret_cast<P*>(d), n, s, kSubLimits<P>, z);
  }
}

// Complex subtraction has no cross terms, so the real 16s entry does the work on the parts: (1, 2)
// taken from (5, 9) gives (4, 7). A change to ovksSub_16s_Sfs therefore reaches the complex
// entries too.
StatusCode sub16sc(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int s) {
  return complexAsParts<std::int16_t>(a, b, d, len, s, ovksSub_16s_Sfs);
}
// Same route through the 32s entry, so its limits apply to each part separately.
StatusCode sub32sc(const Complex32s* a, const Complex32s* b, Complex32s* d, int len, int s) {
  return complexAsParts<std::int32_t>(a, b, d, len, s, ovksSub_32s_Sfs);
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksSub_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor) { return sub(pSrc1, pSrc2, pDst, len, scaleFactor); }
// pSrcDst is both the minuend and the destination.
OVK_API StatusCode ovksSub_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor) { return sub(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
// T is deduced from the pointers and from val alike, so val must keep the exact element type; an
// int here would not compile.
OVK_API StatusCode ovksSubC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor) { return subC(pSrc, val, pDst, len, scaleFactor); }
// val is passed by value, so it stays fixed even if the caller read it from the buffer being
// overwritten.
OVK_API StatusCode ovksSubC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor) { return subC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
// Samples above val end at 0: val 10 and sample 12 give -2, which clamps.
OVK_API StatusCode ovksSubCRev_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor) { return subCRev(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor) { return subCRev(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor) { return sub(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor) { return sub(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor) { return subC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor) { return subC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
// A zero constant negates here and has no shortcut; -32768 becomes 32768, which saturates to
// 32767.
OVK_API StatusCode ovksSubCRev_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor) { return subCRev(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor) { return subCRev(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor) { return sub(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor) { return sub(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor) { return subC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor) { return subC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor) { return subCRev(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor) { return subCRev(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor) { return sub(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor) { return sub(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor) { return subC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubC_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor) { return subC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor) { return subCRev(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSubCRev_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor) { return subCRev(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor) { return sub16sc(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor) { return sub16sc(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_32sc_Sfs(const Complex32s* pSrc1, const Complex32s* pSrc2, Complex32s* pDst, int len, int scaleFactor) { return sub32sc(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksSub_32sc_ISfs(const Complex32s* pSrc, Complex32s* pSrcDst, int len, int scaleFactor) { return sub32sc(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
// The part type cannot be deduced and is named explicitly. It must match the complex type and the
// zero function on the same line.
OVK_API StatusCode ovksSubC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor) { return subCComplex<false, int16_t>(pSrc, val, pDst, len, scaleFactor, ovksZero_16sc); }
OVK_API StatusCode ovksSubC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor) { return subCComplex<false, int16_t>(in(pSrcDst), val, pSrcDst, len, scaleFactor, ovksZero_16sc); }
// The true flag gives val - pSrc; the other arguments are those of the SubC form.
OVK_API StatusCode ovksSubCRev_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor) { return subCComplex<true, int16_t>(pSrc, val, pDst, len, scaleFactor, ovksZero_16sc); }
OVK_API StatusCode ovksSubCRev_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor) { return subCComplex<true, int16_t>(in(pSrcDst), val, pSrcDst, len, scaleFactor, ovksZero_16sc); }
OVK_API StatusCode ovksSubC_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor) { return subCComplex<false, int32_t>(pSrc, val, pDst, len, scaleFactor, ovksZero_32sc); }
OVK_API StatusCode ovksSubC_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor) { return subCComplex<false, int32_t>(in(pSrcDst), val, pSrcDst, len, scaleFactor, ovksZero_32sc); }
OVK_API StatusCode ovksSubCRev_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor) { return subCComplex<true, int32_t>(pSrc, val, pDst, len, scaleFactor, ovksZero_32sc); }
OVK_API StatusCode ovksSubCRev_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor) { return subCComplex<true, int32_t>(in(pSrcDst), val, pSrcDst, len, scaleFactor, ovksZero_32sc); }
// Factor 0 means no scaling, but results still saturate: 30000 - (-10000) gives 32767, not a
// wrapped value.
OVK_API StatusCode ovksSub_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len) { return sub(pSrc1, pSrc2, pDst, len, 0); }
OVK_API StatusCode ovksSub_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len) { return sub(pSrc, in(pSrcDst), pSrcDst, len, 0); }
// A zero val reaches the copy shortcut of subC with source and destination equal, so copyVec has
// to accept that.
OVK_API StatusCode ovksSubC_16s_I(int16_t val, int16_t* pSrcDst, int len) { return subC(in(pSrcDst), val, pSrcDst, len, 0); }

}  // extern "C"
