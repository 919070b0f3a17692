// 64-bit integer multiplication by a constant, in place: the exact 128-bit
// product scaled by 2^-scaleFactor, rounded half to even and saturated. The
// double-constant form decomposes its constant exactly into an integer
// mantissa and a power of two and runs the integer form.
#include <cstdint>
#include <cstring>
#include <limits>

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
