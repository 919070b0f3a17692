// 32-bit and mixed-width integer multiplication. Mul_32s forms
// (a * 2^-s) * b in double precision, rounded to nearest, so products above
// 2^53 are rounded to 53 bits before the scaling; MulC_32s forms the exact 64-bit
// product. The mixed-width products (8u8u into 16u, 16u16s into 16s, 16s16s
// into 32s and float) are exact before their scaling.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/arith/sfs.h"
#include "signal/frame/unaligned.h"

namespace ovk::arith {
namespace {

// The rule on an exact product p (|p| <= 2^62) for a destination D: f > 0
// rounds half to even, f = 0 saturates, f < 0 shifts left (clamped first,
// so that the shift stays in 64 bits); bounds from the product range.
template <class D>
struct Rule {
  int f;
  int zeroFrom;  // factors from here on give 0 everywhere
  D operator()(std::int64_t p) const {
    if (f == 0) return sfs::sat<D>(p);
    if (f > 0) return f >= zeroFrom ? D{0} : sfs::sat<D>(sfs::roundShift(p, f));
    const int n = -f > 32 ? 32 : -f;
    return sfs::sat<D>(sfs::sat<std::int32_t>(p) * (std::int64_t{1} << n));
  }
};

template <class A, class B, class D, class F>
void productLoop(const A* a, B b, D* d, std::int64_t len, F rule) {
  for (std::int64_t i = 0; i < len; ++i) store<D>(d + i, rule(static_cast<std::int64_t>(load<A>(a + i)) * sfs::elemAt(b, i)));
}

template <class A, class B, class D>
StatusCode mixed(const A* a, const B* b, D* d, int len, int f, int zeroFrom) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  if (f >= zeroFrom) return zeroVec(d, len);
  productLoop(a, b, d, len, Rule<D>{f, zeroFrom});
  return StatusOk;
}

StatusCode mul8u16u(const std::uint8_t* a, const std::uint8_t* b, std::uint16_t* d, int len) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  for (int i = 0; i < len; ++i)
    store<std::uint16_t>(d + i, static_cast<std::uint16_t>(load<std::uint8_t>(a + i) * load<std::uint8_t>(b + i)));
  return StatusOk;
}

// Converted in the caller's rounding mode (products above 2^24 round).
StatusCode mul16s32f(const std::int16_t* a, const std::int16_t* b, float* d, int len) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  for (int i = 0; i < len; ++i)
    store<float>(d + i, static_cast<float>(std::int32_t{load<std::int16_t>(a + i)} * load<std::int16_t>(b + i)));
  return StatusOk;
}

// one(x, y, z) over whole vectors of `lanes` elements, then the tail
// through zero-padded copies (lanes <= 16).
template <class F>
void byVectors(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len, int lanes, F one) {
  int i = 0;
  for (; i + lanes <= len; i += lanes) one(a + i, b + i, d + i);
  if (i < len) {
    std::int32_t x[16] = {}, y[16] = {}, z[16];
    for (int k = 0; k < len - i; ++k) x[k] = load<std::int32_t>(a + i + k), y[k] = load<std::int32_t>(b + i + k);
    one(x, y, z);
    for (int k = 0; k < len - i; ++k) store<std::int32_t>(d + i + k, z[k]);
  }
}

// 32s element-wise: v = (a * 2^-sf) * b in double (the first product exact,
// the second rounded to nearest), clamped to the int32 range and rounded to
// nearest even, in vector lanes. The rounding is explicit, so the caller's
// rounding mode neither matters nor changes.
void ownsMul_32s_Sfs(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len, int sf) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<double> dd;
  const hn::Rebind<std::int32_t, decltype(dd)> di;
  const std::uint64_t bits = static_cast<std::uint64_t>(1023 - sf) << 52;
  double scale;
  std::memcpy(&scale, &bits, sizeof scale);
  const auto vs = hn::Set(dd, scale), lo = hn::Set(dd, -2147483648.0), hi = hn::Set(dd, 2147483647.0);
  auto one = [&](const std::int32_t* x, const std::int32_t* y, std::int32_t* z) {
    const auto v = hn::Mul(hn::Mul(hn::PromoteTo(dd, hn::LoadU(di, x)), vs), hn::PromoteTo(dd, hn::LoadU(di, y)));
    hn::StoreU(hn::DemoteTo(di, hn::Round(hn::Min(hn::Max(v, lo), hi))), di, z);
  };
  byVectors(a, b, d, len, static_cast<int>(hn::Lanes(dd)), one);
}

// Factor 0: the exact product saturated to int32, which the double form also
// gives there (its scale is 1 and a double product of two int32 values is
// an integer), in integer lanes: the low words of the product, its high words
// from the signed 32x32->64 products of the even and the odd lanes, and the
// saturated value, by the sign of the high word, where the high word is not the
// sign extension of the low one.
void ownsMul_32s(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<std::int32_t> di;
  const hn::Repartition<std::uint64_t, decltype(di)> du;
  const auto vmax = hn::Set(di, INT32_MAX);
  auto one = [&](const std::int32_t* px, const std::int32_t* py, std::int32_t* pz) {
    const auto x = hn::LoadU(di, px), y = hn::LoadU(di, py);
    const auto low = hn::Mul(x, y);
    const auto even = hn::BitCast(du, hn::MulEven(x, y));
    const auto odd = hn::MulEven(hn::BitCast(di, hn::ShiftRight<32>(hn::BitCast(du, x))),
                                 hn::BitCast(di, hn::ShiftRight<32>(hn::BitCast(du, y))));
    const auto high = hn::OddEven(hn::BitCast(di, odd), hn::BitCast(di, hn::ShiftRight<32>(even)));
    const auto sat = hn::Xor(hn::ShiftRight<31>(high), vmax);  // the sign of a product that overflows
    hn::StoreU(hn::IfThenElse(hn::Eq(high, hn::ShiftRight<31>(low)), low, sat), di, pz);
  };
  byVectors(a, b, d, len, static_cast<int>(hn::Lanes(di)), one);
}

StatusCode mul32s(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len, int f) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  if (f >= 63) return ovksZero_32s(d, len);
  if (f <= -32) {
    for (int i = 0; i < len; ++i) {
      const std::int64_t p = std::int64_t{load<std::int32_t>(a + i)} * load<std::int32_t>(b + i);
      store<std::int32_t>(d + i, p > 0 ? INT32_MAX : (p < 0 ? INT32_MIN : 0));
    }
    return StatusOk;
  }
  if (f == 0)
    ownsMul_32s(a, b, d, len);
  else
    ownsMul_32s_Sfs(a, b, d, len, f);
  return StatusOk;
}

// 32s by a constant, exact in 64 bits, over a 64-bit length.
StatusCode mulC32s(const std::int32_t* s, std::int32_t val, std::int32_t* d, std::int64_t len, int f, bool inPlace) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  auto pieces = [&](auto op) {
    constexpr std::int64_t kPiece = 536870904;
    for (std::int64_t done = 0; done < len; done += kPiece) {
      const std::int64_t n = len - done > 536870911 ? kPiece : len - done;
      op(done, static_cast<int>(n));
      if (n != kPiece) break;
    }
  };
  if (val == 0 || f >= 63) {
    pieces([&](std::int64_t at, int n) { ovksZero_32s(d + at, n); });
    return StatusOk;
  }
  if (f == 0 && val == 1) {
    if (!inPlace) pieces([&](std::int64_t at, int n) { ovksCopy_32s(s + at, d + at, n); });
    return StatusOk;
  }
  productLoop(s, sfs::Const<std::int32_t>{val}, d, len, Rule<std::int32_t>{f, 63});
  return StatusOk;
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {
StatusCode ovksMul_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int len) { return mul8u16u(pSrc1, pSrc2, pDst, len); }
StatusCode ovksMul_16u16s_Sfs(const uint16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor) { return mixed(pSrc1, pSrc2, pDst, len, scaleFactor, 32); }
StatusCode ovksMul_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pDst, int len, int scaleFactor) { return mixed(pSrc1, pSrc2, pDst, len, scaleFactor, 31); }
StatusCode ovksMul_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int len) { return mul16s32f(pSrc1, pSrc2, pDst, len); }
StatusCode ovksMul_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor) { return mul32s(pSrc1, pSrc2, pDst, len, scaleFactor); }
StatusCode ovksMul_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor) { return mul32s(pSrc, pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksMulC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor) { return mulC32s(pSrc, val, pDst, len, scaleFactor, false); }
StatusCode ovksMulC_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor) { return mulC32s(pSrcDst, val, pSrcDst, len, scaleFactor, true); }
StatusCode ovksMulC_32s_Sfs_L(const int32_t* pSrc, int32_t val, int32_t* pDst, int64_t len, int scaleFactor) { return mulC32s(pSrc, val, pDst, len, scaleFactor, false); }
StatusCode ovksMulC_32s_ISfs_L(int32_t val, int32_t* pSrcDst, int64_t len, int scaleFactor) { return mulC32s(pSrcDst, val, pSrcDst, len, scaleFactor, true); }
}
