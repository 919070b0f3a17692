// Exponential and logarithm of 16- and 32-bit integers with a scale factor.
// Exp: min(MAX, floor(e^x 2^-f + 1/2)), never negative; for the factors at
// which only a short window of inputs gives neither 0 nor MAX, the window's
// values are evaluated once per call and looked up. Ln: x <= 0 gives the
// most negative value and a warning naming the first such input; factors
// >= 0 use threshold ladders (no floating point), negative factors a
// single-precision logarithm kernel.
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/scalar/scalar.h"
#include "signal/frame/element_at.h"

namespace ovk::math {
namespace {

template <class T>
constexpr double kMaxD = static_cast<double>(std::numeric_limits<T>::max());

// e^x 2^-f rounded half up and clipped; exact powers of two for every
// factor (the scaled exponential is formed in long double where 2^-f alone
// would leave the double range).
template <class T>
T expScaled(T x, int f) {
  double r;
  if (f > -1000 && f < 1000) {
    r = ovksExpOne(static_cast<double>(x)) * std::ldexp(1.0, -f);
  } else {
    const long double l = static_cast<long double>(x) - static_cast<long double>(f) * 0.693147180559945309417232121458176568L;
    r = l > 100000 ? INFINITY : static_cast<double>(expl(l));
  }
  if (!(r < kMaxD<T>)) return std::numeric_limits<T>::max();
  return static_cast<T>(r + 0.5);
}

template <class T>
StatusCode expInt(const T* s, T* d, int len, int f) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  constexpr bool k16 = sizeof(T) == 2;
  constexpr int kRange = k16 ? 16 : 31, kWin = k16 ? 25 : 45, kOff = k16 ? 12 : 22;
  if (f >= -kRange && f <= kRange) {
    const int first = f >= 0 ? 0 : -kOff;  // the window is first .. first + kWin - 1
    T tab[kWin];
    for (int i = 0; i < kWin; ++i) tab[i] = expScaled<T>(static_cast<T>(first + i), f);
    for (int i = 0; i < len; ++i) {
      const std::int64_t x = loadAt(s, i);
      storeAt(d, i, x < first ? T(0) : (x >= first + kWin ? std::numeric_limits<T>::max() : tab[x - first]));
    }
    return StatusOk;
  }
  for (int i = 0; i < len; ++i) storeAt(d, i, expScaled<T>(loadAt(s, i), f));
  return StatusOk;
}

// Largest k with ladder[k - 1] <= x (0 when x < ladder[0]).
template <int N>
int climb(std::int64_t x, const std::int32_t (&ladder)[N], int n = N) {
  int k = 0;
  while (k < n && ladder[k] <= x) ++k;
  return k;
}

constexpr std::int32_t kLadder0[] = {2,     5,      13,     34,      91,      245,      666,      1809,      4915,      13360,    36316,
                                     98716, 268338, 729417, 1982760, 5389699, 14650720, 39824785, 108254988, 294267567, 799902178};
constexpr std::int32_t kLadder16[4][5] = {{3, 21, 149, 1097, 8104}, {8, 404, 22027, 0, 0}, {55, 0, 0, 0, 0}, {2981, 0, 0, 0, 0}};
constexpr int kLadder16Len[4] = {5, 3, 1, 1};
constexpr std::int16_t kTab14[8] = {0, 0, 11357, 18000, 22713, 26369, 29356, 31882};

// The single-precision logarithm kernel for x >= 1: (t M) P + e L with
// ln m ~ t P, t = (m - 1) / (m + 1), every operation rounded on its own;
// clamped to +-2147483520 and converted in the current rounding mode.
std::int32_t lnKernel(std::int32_t x, float M, float L) {
  const float v = static_cast<float>(x);
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  int e = static_cast<int>((b >> 23) & 0xFF) - 127;
  const std::uint32_t frac = b & 0x7FFFFF;
  std::uint32_t mb = 0x3F800000u | frac;
  if (frac >= 0x003504F2u) mb = 0x3F000000u | frac, ++e;
  float m;
  std::memcpy(&m, &mb, sizeof m);
  const float t = (m - 1.0f) / (m + 1.0f), t2 = t * t;
  float p = 0.23762455582618713f * t2 + 0.2852538228034973f;
  p = p * t2 + 0.400005966424942f;
  p = p * t2 + 0.6666666269302368f;
  p = p * t2 + 2.0f;
  float r = (t * M) * p + static_cast<float>(e) * L;
  r = r > 2147483520.0f ? 2147483520.0f : (r < -2147483520.0f ? -2147483520.0f : r);
  return _mm_cvtss_si32(_mm_set_ss(r));
}

template <class T>
StatusCode lnInt(const T* s, T* d, int len, int f) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  constexpr bool k16 = sizeof(T) == 2;
  constexpr T kMin = std::numeric_limits<T>::min(), kMax = std::numeric_limits<T>::max();
  StatusCode st = StatusOk;
  // Multiplier 2^-f of the kernel (factors below -127 act as -127: every
  // x >= 2 saturates there already).
  const int fk = f < -127 ? -127 : f;
  std::uint32_t mbits = 0x3F800000u - static_cast<std::uint32_t>(fk) * (1u << 23);
  float M = 0;
  if (f < 0) std::memcpy(&M, &mbits, sizeof M);
  const float L = M * 0.6931471824645996f;
  for (int i = 0; i < len; ++i) {
    const std::int32_t x = loadAt(s, i);
    if (x <= 0) {
      if (st == StatusOk) st = x == 0 ? StatusLogOfZeroMet : StatusLogOfNegativeMet;
      storeAt(d, i, kMin);
      continue;
    }
    std::int32_t r;
    if (x == 1) {
      r = 0;
    } else if (f >= 0) {
      if constexpr (k16) {
        r = f == 0 ? climb(x, kLadder0, 10) : (f <= 4 ? climb(x, kLadder16[f - 1], kLadder16Len[f - 1]) : 0);
      } else {
        // The rounded logarithm shifted right by the factor (factors of 5 and
        // more give 0; k <= 21).
        r = f >= 5 ? 0 : climb(x, kLadder0) >> f;
      }
    } else if (k16 && f <= -14) {
      r = f == -14 ? (x <= 7 ? kTab14[x] : 32767) : (f == -15 && x == 2 ? 22713 : 32767);
    } else {
      r = lnKernel(x, M, L);
    }
    if constexpr (k16) r = r > 32767 ? 32767 : (r < -32768 ? -32768 : r);
    storeAt(d, i, static_cast<T>(r > kMax ? kMax : r));
  }
  return st;
}

}  // namespace
}  // namespace ovk::math

using ovk::math::expInt;
using ovk::math::lnInt;

extern "C" {
StatusCode ovksExp_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor) { return expInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksExp_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor) { return expInt<int16_t>(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksExp_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int len, int scaleFactor) { return expInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksExp_32s_ISfs(int32_t* pSrcDst, int len, int scaleFactor) { return expInt<int32_t>(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksLn_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor) { return lnInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksLn_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor) { return lnInt<int16_t>(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksLn_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int len, int scaleFactor) { return lnInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksLn_32s_ISfs(int32_t* pSrcDst, int len, int scaleFactor) { return lnInt<int32_t>(pSrcDst, pSrcDst, len, scaleFactor); }
}
