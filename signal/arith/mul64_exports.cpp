// 64-bit integer multiplication by a constant, in place: the exact 128-bit
// product scaled by 2^-scaleFactor, rounded half to even and saturated. The
// double-constant form decomposes its constant exactly into an integer
// mantissa and a power of two and runs the integer form.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ovks.h"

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

StatusCode mulC64s(std::int64_t val, std::int64_t* p, int len, int s) {
  if (!p) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val == 0 || s >= 127) {
    for (int i = 0; i < len; ++i) p[i] = 0;
  } else if (s <= -63) {
    for (int i = 0; i < len; ++i) p[i] = p[i] == 0 ? 0 : ((p[i] < 0) == (val < 0) ? kMax : kMin);
  } else if (s == 0 && val == 1) {
    // unchanged
  } else if (s == 0 && val == -1) {
    for (int i = 0; i < len; ++i) p[i] = p[i] == kMin ? kMax : -p[i];
  } else if (s >= 0) {
    if (s < 64) mulC64sRounded<true>(val, p, len, s);
    else mulC64sRounded<false>(val, p, len, s);
  } else {
    for (int i = 0; i < len; ++i) p[i] = scaledProduct(p[i], val, s);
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
