// 64-bit integer Add and AddC with scale factors. The exact sum is one bit
// wider than a lane; it is formed in 128 bits, scaled by the factor with the
// function's rounding (Add: ties up at factor 1, ties to even above; AddC: the
// caller's RoundMode) and saturated. Classes of the factor only choose the
// loop: the saturating and shifting classes run as plain vector loops, the
// rounding classes element by element. Every loop runs front to back with
// each element read before it is written, so a destination equal to a
// source gives the in-place result.
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/unaligned.h"

namespace ovk::arith {
namespace {

using i128 = __int128;
using u128 = unsigned __int128;

enum class Rounding { TowardZero, NearestEven, NearestAway, TiesUp };

// Mode values outside 0..2: as ties to even at factor 1 and ties away from
// zero above; from factor 65 on every such result is 0 (see addScaled).
Rounding roundingOf(int mode, int s) {
  switch (mode) {
    case RoundTowardZero: return Rounding::TowardZero;
    case RoundNearestEven: return Rounding::NearestEven;
    case RoundNearestAway: return Rounding::NearestAway;
    default: return s == 1 ? Rounding::NearestEven : Rounding::NearestAway;
  }
}

// x / 2^s rounded, 1 <= s <= 127; x spans 66 bits at most.
template <Rounding R>
i128 roundShift(i128 x, int s) {
  const i128 q = x >> s;  // floor
  const i128 rem = x - q * (i128{1} << s);
  const i128 half = i128{1} << (s - 1);
  if constexpr (R == Rounding::TowardZero) return q + (q < 0 && rem != 0 ? 1 : 0);
  if constexpr (R == Rounding::NearestEven) return q + (rem > half || (rem == half && (q & 1)) ? 1 : 0);
  if constexpr (R == Rounding::NearestAway) return q + (rem > half || (rem == half && q >= 0) ? 1 : 0);
  if constexpr (R == Rounding::TiesUp) return q + (rem >= half ? 1 : 0);
}

// Operand access: a second vector or a constant.
template <class T>
struct Vec {
  const T* p;
  T operator[](std::int64_t i) const { return load<T>(p + i); }
};
template <class T>
struct Val {
  T v;
  T operator[](std::int64_t) const { return v; }
};

// Factor 0: the saturated sum, without the 128-bit form.
template <class T, class B>
void addSat(const T* a, B b, T* d, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    const T x = load<T>(a + i), y = b[i];
    T r;
    if constexpr (std::is_signed_v<T>) {
      r = static_cast<T>(static_cast<std::uint64_t>(x) + static_cast<std::uint64_t>(y));
      // Overflow only when both operands share a sign the sum does not.
      const bool over = ((x ^ r) & (y ^ r)) < 0;
      store<T>(d + i, over ? static_cast<T>((x >> 63) ^ std::numeric_limits<T>::max()) : r);
    } else {
      r = x + y;
      store<T>(d + i, r < x ? std::numeric_limits<T>::max() : r);
    }
  }
}

// Negative factor -n, 1 <= n <= 63: x * 2^n where it fits, else saturated.
// The limits are compared before the shift, so nothing overflows.
template <class T, class B>
void addShift(const T* a, B b, T* d, std::int64_t len, int n) {
  const i128 hi = static_cast<i128>(std::numeric_limits<T>::max()) >> n;
  const i128 lo = static_cast<i128>(std::numeric_limits<T>::min()) >> n;  // exact: -2^(63-n) or 0
  for (std::int64_t i = 0; i < len; ++i) {
    const i128 x = static_cast<i128>(load<T>(a + i)) + b[i];
    store<T>(d + i, x > hi ? std::numeric_limits<T>::max() : x < lo ? std::numeric_limits<T>::min() : static_cast<T>(x * (i128{1} << n)));
  }
}

// Factor -64 and below: every nonzero sum saturates by its sign.
template <class T, class B>
void addBound(const T* a, B b, T* d, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) {
    const i128 x = static_cast<i128>(load<T>(a + i)) + b[i];
    store<T>(d + i, x > 0 ? std::numeric_limits<T>::max() : x < 0 ? std::numeric_limits<T>::min() : T{0});
  }
}

// x / 2^s for the general factors (1..62 signed, 1..63 unsigned) on split
// operands, in lane arithmetic: q = floor(x / 2^s) from the shifted
// operands and the carry of their low parts, rem = x mod 2^s, then the
// rounding increment. Nothing overflows; the loop vectorises.
template <Rounding R, class T, class B>
void addRoundSplit(const T* a, B b, T* d, std::int64_t len, int s) {
  using U = std::make_unsigned_t<T>;
  const U m = (U{1} << s) - 1;
  const U half = U{1} << (s - 1);
#pragma GCC ivdep
  for (std::int64_t i = 0; i < len; ++i) {
    const T x = load<T>(a + i), y = b[i];
    const U low = (static_cast<U>(x) & m) + (static_cast<U>(y) & m);
    const T q = static_cast<T>((x >> s) + (y >> s) + static_cast<T>(low >> s));
    const U rem = low & m;
    U inc;
    if constexpr (R == Rounding::NearestEven) {
      inc = (rem + half - 1 + (static_cast<U>(q) & 1)) >> s;
    } else if constexpr (R == Rounding::NearestAway) {
      inc = (rem + half - (q < 0 ? 1 : 0)) >> s;
    } else if constexpr (R == Rounding::TiesUp) {
      inc = (rem + half) >> s;
    } else {
      inc = q < 0 && rem != 0 ? 1 : 0;
    }
    store<T>(d + i, static_cast<T>(static_cast<U>(q) + inc));
  }
}

template <Rounding R, class T, class B>
void addRound(const T* a, B b, T* d, std::int64_t len, int s) {
  if (s <= (std::is_signed_v<T> ? 62 : 63)) {
    addRoundSplit<R>(a, b, d, len, s);
    return;
  }
  for (std::int64_t i = 0; i < len; ++i) store<T>(d + i, static_cast<T>(roundShift<R>(static_cast<i128>(load<T>(a + i)) + b[i], s)));
}

template <class T, class B>
void addScaledRounded(const T* a, B b, T* d, std::int64_t len, int s, Rounding r) {
  switch (r) {
    case Rounding::TowardZero: addRound<Rounding::TowardZero>(a, b, d, len, s); break;
    case Rounding::NearestEven: addRound<Rounding::NearestEven>(a, b, d, len, s); break;
    case Rounding::NearestAway: addRound<Rounding::NearestAway>(a, b, d, len, s); break;
    case Rounding::TiesUp: addRound<Rounding::TiesUp>(a, b, d, len, s); break;
  }
}

// Factors up to 65 (the largest with a possibly nonzero result).
template <class T, class B>
void addScaled(const T* a, B b, T* d, std::int64_t len, int s, Rounding r) {
  if (s == 0) {
    addSat(a, b, d, len);
  } else if (s > 0) {
    addScaledRounded(a, b, d, len, s, r);
  } else if (s >= -63) {
    addShift(a, b, d, len, -s);
  } else {
    addBound(a, b, d, len);
  }
}

template <class T>
void fill(T* d, std::int64_t len, T v) {
  for (std::int64_t i = 0; i < len; ++i) store<T>(d + i, v);
}

// The 32-bit-length data-movement functions on a vector of up to 2^32 - 1
// elements: pieces of 2^28 elements, the first negative status ends the call.
template <class Fn>
StatusCode inPieces64(std::int64_t len, Fn&& piece) {
  constexpr std::int64_t kPiece = std::int64_t{1} << 28;
  StatusCode st = StatusOk;
  for (std::int64_t at = 0; at < len; at += kPiece) {
    st = piece(at, static_cast<int>(len - at < kPiece ? len - at : kPiece));
    if (st < 0) return st;
  }
  return st;
}

StatusCode add64s(const std::int64_t* a, const std::int64_t* b, std::int64_t* d, int len, int s) {
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (s >= 65) return ovksZero_64s(d, len);
  addScaled(a, Vec<std::int64_t>{b}, d, len, s, s == 1 ? Rounding::TiesUp : Rounding::NearestEven);
  return StatusOk;
}

StatusCode addC64s(const std::int64_t* src, std::int64_t val, std::int64_t* d, std::uint32_t len, int s, int mode) {
  if (!src || !d) return StatusNullPointer;
  if (len == 0) return StatusBadSize;
  const bool known = mode >= RoundTowardZero && mode <= RoundNearestAway;
  if (s >= 66 || (s == 65 && !known)) {
    fill<std::int64_t>(d, len, 0);
  } else {
    addScaled(src, Val<std::int64_t>{val}, d, len, s, roundingOf(mode, s));
  }
  return StatusOk;
}

// Unsigned constant: toward zero is the floor, ties away round up. A zero
// constant at factor 0 copies the source; a mode outside 0..2 is taken as
// the signed form takes it.
StatusCode addC64u(const std::uint64_t* src, std::uint64_t val, std::uint64_t* d, std::uint32_t len, int s, int mode) {
  if (!src || !d) return StatusNullPointer;
  if (len == 0) return StatusBadSize;
  if (s == 0 && val == 0) {
    return inPieces64(len, [&](std::int64_t at, int n) {
      return ovksCopy_64s(reinterpret_cast<const std::int64_t*>(src + at), reinterpret_cast<std::int64_t*>(d + at), n);
    });
  }
  const bool known = mode >= RoundTowardZero && mode <= RoundNearestAway;
  if (s >= 66 || (s == 65 && !known)) {
    fill<std::uint64_t>(d, len, 0);
  } else if (s < 0 && (s <= -64 ? val != 0 : (val >> (64 + s)) != 0)) {
    // Every sum saturates: the constant alone leaves the range.
    fill<std::uint64_t>(d, len, ~std::uint64_t{0});
  } else {
    addScaled(src, Val<std::uint64_t>{val}, d, len, s, roundingOf(mode, s));
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksAdd_64s_Sfs(const int64_t* pSrc1, const int64_t* pSrc2, int64_t* pDst, int len, int scaleFactor) { return add64s(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksAddC_64s_Sfs(const int64_t* pSrc, int64_t val, int64_t* pDst, uint32_t len, int scaleFactor, int rndMode) { return addC64s(pSrc, val, pDst, len, scaleFactor, rndMode); }
OVK_API StatusCode ovksAddC_64u_Sfs(const uint64_t* pSrc, uint64_t val, uint64_t* pDst, uint32_t len, int scaleFactor, int rndMode) { return addC64u(pSrc, val, pDst, len, scaleFactor, rndMode); }

}  // extern "C"
