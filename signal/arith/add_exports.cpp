// Integer Add and AddC: two vectors or a vector and a constant, under the
// scale-factor protocol, for 8u, 16s, 16u, 32s and the complex 16sc and 32sc
// forms, plus the mixed-width additions.
#include <cstring>

#include "ovks.h"
#include "signal/arith/arith.h"
#include "signal/arith/entries.h"
#include "signal/frame/unaligned.h"

namespace ovk {

// The constant is fixed at 0, so each sum is the source element itself. That is the one constant
// an 8u bound loop still has to serve, since addC answers a nonzero constant at such factors with
// a plain fill. No pointer or length is checked here.
void ownsAddC_8u_Bound(const std::uint8_t* src, std::uint8_t* dst, int len) {
  sfs::kBound<sfs::AddOp, std::uint8_t>(src, sfs::Const<std::uint8_t>{0}, dst, len);
}
// Runs the 16u sum of two vectors straight through the class dispatcher, with no pointer or length
// check and no zero fill passed along. The limits repeat kAddLimits for 16u and have to stay in
// step with it: 65535 + 65535 = 131070, which over 2^17 is just below 1 and can still round to 1,
// while over 2^18 it is below one half.
void ownps_Add_16u_Sfs(const std::uint16_t* a, const std::uint16_t* b, std::uint16_t* dst, int len, int s) {
  sfs::runClass<sfs::AddOp, std::uint16_t>(a, b, dst, len, s, sfs::Limits{17, 15});
}
// Same limits as the two-vector form, because a constant can be as large as any element and the
// sum still spans 17 bits.
void ownps_AddC_16u_Sfs(const std::uint16_t* src, std::uint16_t val, std::uint16_t* dst, int len, int s) {
  sfs::runClass<sfs::AddOp, std::uint16_t>(src, sfs::Const<std::uint16_t>{val}, dst, len, s, sfs::Limits{17, 15});
}

namespace arith {
namespace {

using sfs::AddOp;
using sfs::Limits;

// Largest positive factor with a possibly nonzero result, and largest shift:
// the exact sums span 9, 17, 17 and 33 bits.
template <class T>
constexpr Limits kAddLimits = sizeof(T) == 1 ? Limits{9, 7} : sizeof(T) == 4 ? Limits{32, 30}
                              : std::is_signed_v<T>          ? Limits{16, 15}
                                                             : Limits{17, 15};

// Shared body of the two-vector forms. The in-place exports pass the destination as b as well, so
// the result is right only while the kernel reads an element before storing over it.
template <class T>
StatusCode add(const T* a, const T* b, T* d, int len, int s) {
  // The limits follow from T. For 16s the extreme sum is -65536, which is -1 at factor 16 and
  // exactly -0.5 at 17, a tie that the limit of 16 counts as zero.
  return twoVecSfs<AddOp, T>(a, b, d, len, s, kAddLimits<T>);
}

// Constant forms. A zero constant at factor 0 copies; for the unsigned types
// a nonzero constant at a bound factor saturates every element, which the
// all-ones fill writes without reading the source.
template <class T>
StatusCode addC(const T* src, T val, T* d, int len, int s) {
  // The check has to come first, because the copy and fill shortcuts below return without reaching
  // the general path.
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  // Only factor 0 allows the copy: x + 0 then needs neither rounding nor saturation, whereas at
  // any other factor the elements must still be scaled.
  if (s == 0 && val == 0) return copyVec(src, d, len);
  const Limits l = kAddLimits<T>;
  // Signed types are left out because a nonzero constant does not settle their result: -5 + 5 is 0
  // at any factor, and a negative sum saturates to the other end.
  if constexpr (std::is_unsigned_v<T>) {
    // With 8u, N is 7: at factor -8 even 0 + 1 becomes 256, above 255, so the source no longer
    // matters. At -7 the same sum gives 128, which fits, so the comparison must stay strict.
    if (s < -l.N && val != 0) return fillMax(d, len);
  }
  // The zero fill is handed over as a callable along with the limits, so the factor is not
  // compared with its upper limit here.
  return runOrZero<AddOp, T>(src, sfs::Const<T>{val}, d, len, s, l, [&] { return zeroVec(d, len); });
}

// Complex constants: each part of val on its parts of every element; no
// copy shortcut.
template <class P, class C, class ZeroFn>
StatusCode addCComplex(const C* src, C val, C* d, int len, int s, ZeroFn zero) {
  // Here len counts complex elements; the doubling to parts happens only after it has passed the
  // check.
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  // Treats the vectors as flat arrays of parts, which relies on re and im lying next to each other
  // in that order, with val.re meeting the even parts and val.im the odd ones. At factor 0, {10,
  // 20} plus {3, -2} gives {13, 18}. The length is widened before doubling, since a len of 2^30
  // would overflow an int. The zero callback still gets len undoubled, because it counts complex
  // elements.
  return runOrZero<AddOp, P>(reinterpret_cast<const P*>(src), sfs::ConstPair<P>{val.re, val.im}, reinterpret_cast<P*>(d),
                             2 * static_cast<std::int64_t>(len), s, kAddLimits<P>, [&] { return zero(d, len); });
}

// Takes no scale factor and so never consults kAddLimits; this is the only route for 32u, and the
// one 16u takes when its export has no factor.
template <class T>
StatusCode addPlain(const T* a, const T* b, T* d, int len) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  sfs::kSat<AddOp, T>(a, b, d, len);
  return StatusOk;
}

// The output lane holds every possible sum, at most 255 + 255 = 510, so no saturation or scaling
// is needed. Because each store is twice as wide as a load, a destination starting at a source
// would overwrite elements not yet read.
StatusCode add8u16u(const std::uint8_t* a, const std::uint8_t* b, std::uint16_t* d, int len) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  for (int i = 0; i < len; ++i)
    store<std::uint16_t>(d + i, static_cast<std::uint16_t>(load<std::uint8_t>(a + i) + load<std::uint8_t>(b + i)));
  return StatusOk;
}

// Accumulates 16-bit values into a 32-bit vector. Two pointers are enough for the check, as srcDst
// is both the second operand and the destination; the operation runs in 32-bit lanes, so src is
// the operand that gets widened.
StatusCode add16s32sI(const std::int16_t* src, std::int32_t* srcDst, int len) {
  if (const StatusCode st = checkVec2(src, srcDst, len)) return st;
  sfs::kSat<AddOp, std::int32_t>(src, static_cast<const std::int32_t*>(srcDst), srcDst, len);
  return StatusOk;
}

// Complex addition acts on re and im separately, so the work is passed to the exported real
// function, which keeps rounding and saturation identical to the 16s form.
StatusCode add16sc(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int s) {
  return complexAsParts<std::int16_t>(a, b, d, len, s, ovksAdd_16s_Sfs);
}
StatusCode add32sc(const Complex32s* a, const Complex32s* b, Complex32s* d, int len, int s) {
  return complexAsParts<std::int32_t>(a, b, d, len, s, ovksAdd_32s_Sfs);
}

}  // namespace
}  // namespace arith
}  // namespace ovk

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksAdd_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor) { return add(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor) { return add(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor) { return add(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor) { return add(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor) { return add(pSrc, static_cast<const uint8_t*>(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor) { return add(pSrc, static_cast<const int16_t*>(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor) { return add(pSrc, static_cast<const uint16_t*>(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor) { return add(pSrc, static_cast<const int32_t*>(pSrcDst), pSrcDst, len, scaleFactor); }
// Factor 0 goes through the same scaled path as the Sfs form, so both give the same result for
// that factor.
OVK_API StatusCode ovksAdd_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len) { return add(pSrc1, pSrc2, pDst, len, 0); }
OVK_API StatusCode ovksAdd_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len) { return add(pSrc, static_cast<const int16_t*>(pSrcDst), pSrcDst, len, 0); }
OVK_API StatusCode ovksAdd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len) { return addPlain(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor) { return add16sc(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_32sc_Sfs(const Complex32s* pSrc1, const Complex32s* pSrc2, Complex32s* pDst, int len, int scaleFactor) { return add32sc(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor) { return add16sc(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_32sc_ISfs(const Complex32s* pSrc, Complex32s* pSrcDst, int len, int scaleFactor) { return add32sc(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAdd_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int len) { return add8u16u(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len) { return addPlain(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len) { return addPlain(pSrc, static_cast<const uint32_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAdd_16s32s_I(const int16_t* pSrc, int32_t* pSrcDst, int len) { return add16s32sI(pSrc, pSrcDst, len); }

OVK_API StatusCode ovksAddC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor) { return addC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAddC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor) { return addC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAddC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor) { return addC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAddC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor) { return addC(pSrc, val, pDst, len, scaleFactor); }
// The in-place exports take the constant first, while addC expects the source first, so the
// arguments change places here.
OVK_API StatusCode ovksAddC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor) { return addC(static_cast<const uint8_t*>(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAddC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor) { return addC(static_cast<const int16_t*>(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAddC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor) { return addC(static_cast<const uint16_t*>(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksAddC_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor) { return addC(static_cast<const int32_t*>(pSrcDst), val, pSrcDst, len, scaleFactor); }
// With the factor fixed at 0, a zero constant ends in addC's copy with source and destination
// being the same vector.
OVK_API StatusCode ovksAddC_16s_I(int16_t val, int16_t* pSrcDst, int len) { return addC(static_cast<const int16_t*>(pSrcDst), val, pSrcDst, len, 0); }
// The part type is spelled out because it cannot be deduced from the complex arguments. It must
// match the parts of the complex type, and the zero function must be the one for that same complex
// type.
OVK_API StatusCode ovksAddC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor) { return addCComplex<int16_t>(pSrc, val, pDst, len, scaleFactor, ovksZero_16sc); }
OVK_API StatusCode ovksAddC_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor) { return addCComplex<int32_t>(pSrc, val, pDst, len, scaleFactor, ovksZero_32sc); }
OVK_API StatusCode ovksAddC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor) { return addCComplex<int16_t>(static_cast<const Complex16s*>(pSrcDst), val, pSrcDst, len, scaleFactor, ovksZero_16sc); }
OVK_API StatusCode ovksAddC_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor) { return addCComplex<int32_t>(static_cast<const Complex32s*>(pSrcDst), val, pSrcDst, len, scaleFactor, ovksZero_32sc); }

}  // extern "C"
