// 64-bit integer multiplication by a constant, in place: the exact 128-bit
// product scaled by 2^-scaleFactor, rounded half to even and saturated. The
// double-constant form decomposes its constant exactly into an integer
// mantissa and a power of two and runs the integer form.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk::arith {
namespace {

using u128 = unsigned __int128;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::int64_t scaledProduct(std::int64_t x, std::int64_t val, int s) {
  if (x == 0) return 0;
  const bool neg = (x < 0) != (val < 0);
  const u128 ax = x < 0 ? static_cast<u128>(-(static_cast<__int128>(x))) : static_cast<u128>(x);
  const u128 av = val < 0 ? static_cast<u128>(-(static_cast<__int128>(val))) : static_cast<u128>(val);
  const u128 p = ax * av;  // at most 2^126
  u128 r;
  bool over = false;
  if (s == 0) {
    r = p;
  } else if (s > 0) {
    r = p >> s;
    const u128 rem = p - (r << s);
    const u128 half = u128{1} << (s - 1);
    if (rem > half || (rem == half && (r & 1))) ++r;
  } else {
    const int n = -s;  // 1..62: p * 2^n fits unless p >= 2^(128 - n)
    over = (p >> (127 - n)) != 0;
    r = p << n;
  }
  if (over || r >= (u128{1} << 63)) return neg ? kMin : kMax;
  return neg ? -static_cast<std::int64_t>(r) : static_cast<std::int64_t>(r);
}

// The signed product rounded to nearest even at bit s (0..126) and
// saturated: floor((p + 2^(s-1) - 1 + bit s of p) / 2^s) rounds a tie up
// exactly when the floor quotient is odd, for either sign of p. The same
// values as scaledProduct without its sign and magnitude branches.
// kLow: s below 64, where the shifts are 64-bit funnel shifts of the two
// halves and the result fits when the high half is the low half's sign.
template <bool kLow>
void mulC64sRounded(std::int64_t val, std::int64_t* p, int len, int s) {
  const __int128 v = val;
  const __int128 bias = s > 0 ? (__int128{1} << (s - 1)) - 1 : 0;
  const std::uint64_t tieBit = s > 0 ? 1 : 0;  // no rounding at s = 0
  auto* bytes = reinterpret_cast<unsigned char*>(p);
  for (int i = 0; i < len; ++i) {
    std::int64_t x;
    std::memcpy(&x, bytes + 8 * static_cast<std::size_t>(i), 8);
    __int128 q = static_cast<__int128>(x) * v;  // |q| at most 2^126
    std::int64_t r;
    if constexpr (kLow) {
      const auto lo0 = static_cast<std::uint64_t>(q);
      q += bias + static_cast<__int128>((lo0 >> s) & tieBit);
      const auto lo = static_cast<std::uint64_t>(q);
      const auto hi = static_cast<std::int64_t>(q >> 64);
      const std::uint64_t rl = s ? (lo >> s) | (static_cast<std::uint64_t>(hi) << (64 - s)) : lo;
      const std::int64_t rh = hi >> s;
      const auto rs = static_cast<std::int64_t>(rl);
      r = rh == (rs >> 63) ? rs : hi < 0 ? kMin : kMax;
    } else {
      q = (q + bias + ((q >> s) & 1)) >> s;
      r = q > kMax ? kMax : q < kMin ? kMin : static_cast<std::int64_t>(q);
    }
    std::memcpy(bytes + 8 * static_cast<std::size_t>(i), &r, 8);
  }
}

namespace hn = hwy::HWY_NAMESPACE;

// Scale factors 0 .. 63 in vectors of 64-bit lanes, the same values as
// scaledProduct: the magnitude product |x| |val| from four 32-bit partial
// products as a 128-bit (hi, lo), rounded to nearest even at bit s by the
// biased shift, saturated at 2^63 and signed. kNarrow: |val| below 2^32,
// whose high partial products are zero. Returns the elements done.
template <bool kNarrow, bool kShift>
int mulC64sVector(std::int64_t val, std::int64_t* p, int len, int s) {
  const hn::ScalableTag<std::uint64_t> du;
  const hn::RebindToSigned<decltype(du)> di;
  const hn::Repartition<std::uint32_t, decltype(du)> d32;
  const int L = static_cast<int>(hn::Lanes(du));
  const std::uint64_t av = val < 0 ? 0 - static_cast<std::uint64_t>(val) : static_cast<std::uint64_t>(val);
  const auto vl = hn::BitCast(d32, hn::Set(du, av & 0xFFFFFFFFu));
  const auto vh = hn::BitCast(d32, hn::Set(du, av >> 32));
  const auto m32 = hn::Set(du, 0xFFFFFFFFu);
  const auto bias = hn::Set(du, s > 0 ? (std::uint64_t{1} << (s - 1)) - 1 : 0);
  const auto tie = hn::Set(du, 1);
  const auto top = hn::Set(du, std::uint64_t{1} << 63);
  const auto zero = hn::Zero(du);
  const auto maxV = hn::Set(di, kMax);
  const bool negVal = val < 0;
  auto* bytes = reinterpret_cast<unsigned char*>(p);
  int i = 0;
  for (; i + L <= len; i += L) {
    auto* at = reinterpret_cast<std::int64_t*>(bytes + 8 * static_cast<std::size_t>(i));
    const auto x = hn::LoadU(di, at);
    const auto ax = hn::BitCast(du, hn::Abs(x));  // |kMin| = 2^63 as unsigned
    const auto xl = hn::BitCast(d32, ax), xh = hn::BitCast(d32, hn::ShiftRight<32>(ax));
    const auto p0 = hn::MulEven(xl, vl), p2 = hn::MulEven(xh, vl);
    auto t = hn::Add(hn::ShiftRight<32>(p0), hn::And(p2, m32));
    auto hi = hn::Add(hn::ShiftRight<32>(p2), hn::ShiftRight<32>(t));
    if constexpr (!kNarrow) {
      const auto p1 = hn::MulEven(xl, vh), p3 = hn::MulEven(xh, vh);
      t = hn::Add(t, hn::And(p1, m32));
      hi = hn::Add(hn::Add(p3, hn::ShiftRight<32>(p1)), hn::Add(hn::ShiftRight<32>(p2), hn::ShiftRight<32>(t)));
    }
    auto lo = hn::Or(hn::And(p0, m32), hn::ShiftLeft<32>(t));
    // + bias + bit s of the product, with the carry into hi
    auto rl = lo, rh = hi;
    if constexpr (kShift) {
      const auto bit = hn::And(hn::ShiftRightSame(lo, s), tie);
      const auto lo2 = hn::Add(lo, hn::Add(bias, bit));
      hi = hn::Sub(hi, hn::BitCast(du, hn::VecFromMask(di, hn::RebindMask(di, hn::Lt(lo2, lo)))));
      rl = hn::Or(hn::ShiftRightSame(lo2, s), hn::ShiftLeftSame(hi, 64 - s));
      rh = hn::ShiftRightSame(hi, s);
    }
    const auto over = hn::Or(hn::Ne(rh, zero), hn::Ne(hn::And(rl, top), zero));
    // the product is negative: x and val of opposite signs, x nonzero
    const auto neg = negVal ? hn::Gt(x, hn::Zero(di)) : hn::Lt(x, hn::Zero(di));
    // with m all ones where negative: (r ^ m) - m, and kMax ^ m for kMin
    const auto m = hn::VecFromMask(di, neg);
    const auto signedR = hn::Sub(hn::Xor(hn::BitCast(di, rl), m), m);
    hn::StoreU(hn::IfThenElse(hn::RebindMask(di, over), hn::Xor(maxV, m), signedR), di, at);
  }
  return i;
}

StatusCode mulC64s(std::int64_t val, std::int64_t* p, int len, int s) {
  if (!p) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val == 0 || s >= 127) {
    for (int i = 0; i < len; ++i) storeAt(p, i, 0);
  } else if (s <= -63) {
    for (int i = 0; i < len; ++i) storeAt(p, i, loadAt(p, i) == 0 ? 0 : ((loadAt(p, i) < 0) == (val < 0) ? kMax : kMin));
  } else if (s == 0 && val == 1) {
    // unchanged
  } else if (s == 0 && val == -1) {
    for (int i = 0; i < len; ++i) storeAt(p, i, loadAt(p, i) == kMin ? kMax : -loadAt(p, i));
  } else if (s >= 0) {
    if (s < 64) {
      const bool narrow = val > -(std::int64_t{1} << 32) && val < (std::int64_t{1} << 32);
      const int done = narrow ? (s ? mulC64sVector<true, true>(val, p, len, s) : mulC64sVector<true, false>(val, p, len, s))
                              : (s ? mulC64sVector<false, true>(val, p, len, s) : mulC64sVector<false, false>(val, p, len, s));
      mulC64sRounded<true>(val, p + done, len - done, s);
    }
    else mulC64sRounded<false>(val, p, len, s);
  } else {
    for (int i = 0; i < len; ++i) storeAt(p, i, scaledProduct(loadAt(p, i), val, s));
  }
  return StatusOk;
}

// val = +-M * 2^(e - 1075) exactly (M with its implicit bit, e >= 1; the
// subnormals take e = 1); a NaN takes the negative mantissa.
StatusCode mulC64f64s(double val, std::int64_t* p, int len, int s) {
  if (!p) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  std::uint64_t b;
  std::memcpy(&b, &val, 8);
  const int e = static_cast<int>((b >> 52) & 0x7FF);
  const std::int64_t f = static_cast<std::int64_t>(b & 0xFFFFFFFFFFFFFull);
  const std::int64_t m = e ? f + (std::int64_t{1} << 52) : f;
  const std::int64_t sf = static_cast<std::int64_t>(s) + 1075 - e - (e == 0 ? 1 : 0);
  const int s2 = sf > 1000 ? 1000 : sf < -1000 ? -1000 : static_cast<int>(sf);
  return mulC64s(val > 0 ? m : -m, p, len, s2);
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksMulC_64s_ISfs(int64_t val, int64_t* pSrcDst, int len, int scaleFactor) { return mulC64s(val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksMulC_64f64s_ISfs(double val, int64_t* pSrcDst, int len, int scaleFactor) { return mulC64f64s(val, pSrcDst, len, scaleFactor); }

}  // extern "C"
