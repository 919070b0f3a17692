// Complex 16-bit multiplication, element-wise and by a constant, under the
// scale-factor protocol: each part of the exact complex product (formed in
// 64 bits, so the one imaginary sum of 2^31, from four parts of -32768,
// saturates like any other) is scaled, rounded half to even and saturated.
#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/arith/sfs.h"

namespace ovk::arith {
namespace {

using sfs::Class;

// |re| <= 2^31 - 2^15 and im <= 2^31: from factor 32 on every part rounds
// to 0; a shift of 16 or more saturates every nonzero part.
constexpr sfs::Limits kLimits{31, 15};

template <class A, class B, class F>
void cmulLoop(A a, B b, Complex16s* d, int len, F scale) {
  for (int i = 0; i < len; ++i) {
    const Complex16s x = a[i], y = b[i];
    const std::int64_t re = std::int64_t{x.re} * y.re - std::int64_t{x.im} * y.im;
    const std::int64_t im = std::int64_t{x.re} * y.im + std::int64_t{x.im} * y.re;
    d[i] = Complex16s{scale(re), scale(im)};
  }
}

template <class A, class B>
StatusCode cmul(A a, B b, Complex16s* d, int len, int s) {
  using sfs::sat;
  switch (sfs::classOf(s, kLimits)) {
    case Class::Sat: cmulLoop(a, b, d, len, [](std::int64_t r) { return sat<std::int16_t>(r); }); break;
    case Class::Half:
    case Class::Pos:
      cmulLoop(a, b, d, len, [s](std::int64_t r) { return sat<std::int16_t>(sfs::roundShift(r, s)); });
      break;
    case Class::Neg:
      cmulLoop(a, b, d, len, [n = -s](std::int64_t r) { return sat<std::int16_t>(sat<std::int16_t>(r) * (std::int64_t{1} << n)); });
      break;
    case Class::Bound:
      cmulLoop(a, b, d, len, [](std::int64_t r) { return static_cast<std::int16_t>(r > 0 ? 32767 : r < 0 ? -32768 : 0); });
      break;
    case Class::Zero: return ovksZero_16sc(d, len);
  }
  return StatusOk;
}

StatusCode mulI(const Complex16s* src, Complex16s* srcDst, int len, int s) {
  if (const StatusCode st = checkVec2(src, srcDst, len)) return st;
  return cmul(static_cast<const Complex16s*>(srcDst), src, srcDst, len, s);
}

// A destination equal to a source goes to the in-place form before any
// check.
StatusCode mul(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int s) {
  if (d == b) return mulI(a, d, len, s);
  if (d == a) return mulI(b, d, len, s);
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  return cmul(a, b, d, len, s);
}

StatusCode mulC(const Complex16s* src, Complex16s val, Complex16s* d, int len, int s) {
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  return cmul(src, sfs::Const<Complex16s>{val}, d, len, s);
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksMul_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor) { return mul(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMul_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor) { return mulI(pSrc, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor) { return mulC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor) { return mulC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }

}  // extern "C"
