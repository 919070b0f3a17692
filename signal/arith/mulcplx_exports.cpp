// Complex integer multiplication (16sc, 32sc), element-wise and by a
// constant, under the scale-factor protocol: each part of the exact complex
// product is formed in 64 bits, scaled, rounded half to even and saturated.
// The only sum that leaves 64 bits, the imaginary part 2^63 of four parts of
// -2^31, is taken as 2^63 - 1, which every class stores as it would 2^63.
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/arith/sfs.h"
#include "signal/frame/unaligned.h"

namespace ovk::arith {
namespace {

using sfs::Class;

template <class C>
using Part = decltype(C::re);

// 16sc: |re| <= 2^31 - 2^15 and im <= 2^31, so from factor 32 on every part
// rounds to 0 and a shift of 16 or more saturates every nonzero part. 32sc:
// |x| <= 2^63 gives the bounds 63 and 31.
template <class C>
constexpr sfs::Limits kLimits = std::is_same_v<C, Complex16s> ? sfs::Limits{31, 15} : sfs::Limits{63, 31};

// x / 2^s rounded half to even for 1 <= s <= 63 without leaving 64 bits.
inline std::int64_t roundShift64(std::int64_t x, int s) {
  const int k = s - 1;
  const std::int64_t t = x >> 1;
  const std::int64_t c = (x & 1) + ((std::int64_t{1} << k) - 1) + ((t >> k) & 1);
  return (t + (c >> 1)) >> k;
}

template <class A, class B, class C, class F>
void cmulLoop(A a, B b, C* d, int len, F scale) {
  for (int i = 0; i < len; ++i) {
    const C x = sfs::elemAt(a, i), y = sfs::elemAt(b, i);
    const std::int64_t re = std::int64_t{x.re} * y.re - std::int64_t{x.im} * y.im;
    std::int64_t im;
    if (__builtin_add_overflow(std::int64_t{x.re} * y.im, std::int64_t{x.im} * y.re, &im)) im = INT64_MAX;
    store<C>(d + i, C{scale(re), scale(im)});
  }
}

template <class A, class B, class C>
StatusCode cmul(A a, B b, C* d, int len, int s) {
  using P = Part<C>;
  using sfs::sat;
  switch (sfs::classOf(s, kLimits<C>)) {
    case Class::Sat: cmulLoop(a, b, d, len, [](std::int64_t r) { return sat<P>(r); }); break;
    case Class::Half:
    case Class::Pos:
      cmulLoop(a, b, d, len, [s](std::int64_t r) { return sat<P>(roundShift64(r, s)); });
      break;
    case Class::Neg:
      cmulLoop(a, b, d, len, [n = -s](std::int64_t r) { return sat<P>(sat<P>(r) * (std::int64_t{1} << n)); });
      break;
    case Class::Bound:
      cmulLoop(a, b, d, len, [](std::int64_t r) { return static_cast<P>(r > 0 ? sfs::kMax<P> : r < 0 ? sfs::kMin<P> : 0); });
      break;
    case Class::Zero:
      if constexpr (std::is_same_v<C, Complex16s>) {
        return ovksZero_16sc(d, len);
      } else {
        return ovksZero_32sc(d, len);
      }
  }
  return StatusOk;
}

template <class C>
StatusCode mulI(const C* src, C* srcDst, int len, int s) {
  if (const StatusCode st = checkVec2(src, srcDst, len)) return st;
  return cmul(static_cast<const C*>(srcDst), src, srcDst, len, s);
}

// A destination equal to a source goes to the in-place form before any
// check.
template <class C>
StatusCode mul(const C* a, const C* b, C* d, int len, int s) {
  if (d == b) return mulI(a, d, len, s);
  if (d == a) return mulI(b, d, len, s);
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  return cmul(a, b, d, len, s);
}

template <class C>
StatusCode mulC(const C* src, C val, C* d, int len, int s) {
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  return cmul(src, sfs::Const<C>{val}, d, len, s);
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksMul_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor) { return mul(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor) { return mulI(pSrc, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor) { return mulC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor) { return mulC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_32sc_Sfs(const Complex32s* pSrc1, const Complex32s* pSrc2, Complex32s* pDst, int len, int scaleFactor) { return mul(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_32sc_ISfs(const Complex32s* pSrc, Complex32s* pSrcDst, int len, int scaleFactor) { return mulI(pSrc, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor) { return mulC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor) { return mulC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }

}  // extern "C"
