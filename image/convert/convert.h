// Conversion of images between element types. One body over source type,
// destination type, layout, check order and value rule; C3 and C4 rows are
// one-channel rows of three or four times the width, AC4 converts elements
// 0..2 of each pixel and keeps the destination alpha: blocks of whole pixels
// are converted by the one-channel row into a local block, then stored with
// the alpha elements of the destination kept by the pair's rule (see
// keepOf).
//
// Value rules:
//  - kExact: widening (zero or sign extension, exact float values); 32-bit
//    integers to 32f round in the caller's rounding mode.
//  - kSat: integer narrowing and signed to unsigned, saturated.
//  - kRound: 32f to integer by RoundMode (0 toward zero, 1 nearest even,
//    anything else nearest with ties away from zero), saturated; NaN gives
//    a fixed value per destination (Params::nan).
//  - kScaled: x * 2^-scaleFactor rounded by RoundMode and saturated; integer
//    sources exactly in 64-bit arithmetic, float sources exactly in double.
//    From Params::zeroFrom on the region is all zeros.
//  - kF32U: 32f to 32u with a scale factor and its own edge rules.
// Rounding never changes the floating-point control state: the modes are
// formed explicitly, so the caller's MXCSR is untouched. (32f to 8 and 16 bits
// under RoundNearestEven reads it: while the caller's mode is that one, the
// conversion in that mode is the rounding.)
#ifndef OVK_IMAGE_CONVERT_CONVERT_H
#define OVK_IMAGE_CONVERT_CONVERT_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/arith/pack.h"
#include "core/simd/keep.h"
#include "image/arith/region.h"
#include "ovkcore.h"
#include "signal/frame/fpctl.h"
#include "ovktypes.h"

namespace ovk::image::convert {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;
using region::st;

enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };
enum Check { kNST, kNS, kWNST };
enum Rule { kExact, kSat, kRound, kScaled, kF32U };

struct Params {
  int mode = 0;
  int sf = 0;
  std::int64_t zeroFrom = std::int64_t{1} << 40;
  double nan = 0;
  double scale = 0;  // 2^-sf when that is a normal double, else 0
  bool stream = false;  // widening to 32 bits and 32f to bytes: non-temporal stores
};

template <class D>
constexpr double kLo = static_cast<double>(std::numeric_limits<D>::lowest());
template <class D>
constexpr double kHi = static_cast<double>(std::numeric_limits<D>::max());

// y rounded to an integer by mode (exact for every double).
inline double roundBy(double y, int mode) {
  const double t = std::trunc(y), f = y - t, one = std::copysign(1.0, y);
  if (mode == RoundTowardZero) return t;
  const double a = std::fabs(f);
  if (mode == RoundNearestEven) return a > 0.5 || (a == 0.5 && std::trunc(t * 0.5) != t * 0.5) ? t + one : t;
  return a >= 0.5 ? t + one : t;
}

template <class D>
inline D satD(double v) {
  return static_cast<D>(v < kLo<D> ? kLo<D> : v > kHi<D> ? kHi<D> : v);
}

// x * 2^-s for an exact integer x, rounded by mode, saturated.
template <class D>
inline D scaleInt(std::int64_t x, int s, int mode) {
  constexpr std::int64_t lo = std::numeric_limits<D>::min(), hi = std::numeric_limits<D>::max();
  if (s <= 0) {
    // Beyond a shift of 31 or a magnitude of 2^31 every nonzero value
    // saturates a destination of at most 32 bits anyway.
    constexpr std::int64_t kCap = std::int64_t{1} << 31;
    const int n = -s > 31 ? 31 : -s;
    const std::int64_t c = x > kCap ? kCap : x < -kCap ? -kCap : x;
    const std::int64_t v = c * (std::int64_t{1} << n);
    return static_cast<D>(v < lo ? lo : v > hi ? hi : v);
  }
  if (s > 62) return 0;
  const std::int64_t m = x < 0 ? -x : x;
  std::int64_t q = m >> s;
  const std::int64_t r = m - (q << s), h = std::int64_t{1} << (s - 1);
  if (mode == RoundNearestEven ? (r > h || (r == h && (q & 1))) : mode != RoundTowardZero && r >= h) ++q;
  const std::int64_t v = x < 0 ? -q : q;
  return static_cast<D>(v < lo ? lo : v > hi ? hi : v);
}

// 32f to 32u with a scale factor.
inline std::uint32_t f32u(float x, int mode, int sf) {
  constexpr std::uint32_t kMax = 0xFFFFFFFFu;
  if (sf >= 129) return (std::isnan(x) || x == INFINITY) ? kMax : 0;
  if (sf <= -160) return x > 0 ? kMax : 0;
  if (std::isnan(x)) return (mode == RoundTowardZero && sf != 0) ? 0 : kMax;
  if (!(x > 0)) return 0;
  if (x == INFINITY) return kMax;
  const double y = std::ldexp(static_cast<double>(x), -sf);
  if (y >= 4294967296.0) return kMax;
  if (y < 0.25) return 0;
  double r;
  if (mode == RoundTowardZero)
    r = std::trunc(y);
  else if (mode == RoundNearestEven)
    r = roundBy(y, RoundNearestEven);
  else
    r = std::trunc(y + 0.5);
  return r >= 4294967296.0 ? kMax : static_cast<std::uint32_t>(r);
}

template <class S, class D, int kRule>
inline D elem(S x, const Params& p) {
  if constexpr (kRule == kExact) {
    return static_cast<D>(x);
  } else if constexpr (kRule == kSat) {
    constexpr auto lo = std::numeric_limits<D>::min();
    constexpr auto hi = std::numeric_limits<D>::max();
    using W = std::conditional_t<std::is_unsigned_v<S>, std::uint64_t, std::int64_t>;
    const W v = static_cast<W>(x);
    if constexpr (std::is_signed_v<S>)
      return static_cast<D>(v < static_cast<W>(lo) ? lo : v > static_cast<W>(hi) ? hi : v);
    else
      return static_cast<D>(v > static_cast<W>(hi) ? hi : v);
  } else if constexpr (kRule == kRound) {
    if (std::isnan(x)) return static_cast<D>(p.nan);
    return satD<D>(roundBy(static_cast<double>(x), p.mode));
  } else if constexpr (kRule == kScaled) {
    if constexpr (std::is_floating_point_v<S>) {
      if (std::isnan(x)) return static_cast<D>(p.nan);
      // x * 2^-sf is one exact scaling: a multiplication by the power of
      // two while it is a normal double, else ldexp.
      const double y = p.scale != 0.0 ? static_cast<double>(x) * p.scale
                                      : std::ldexp(static_cast<double>(x), p.sf > 2200 ? -2200 : p.sf < -2200 ? 2200 : -p.sf);
      return satD<D>(roundBy(y, p.mode));
    } else {
      return scaleInt<D>(static_cast<std::int64_t>(x), p.sf, p.mode);
    }
  } else {
    return f32u(x, p.mode, p.sf);
  }
}

// Forms chosen by the caller's rounding mode: RoundNearestEven by the
// conversion in that mode and RoundNearestAway by one sum and truncation
// (both only while that mode is round to nearest even), else
// RoundNearestAway from the truncated value and its remainder (exact in
// every mode).
constexpr int kNearestByMxcsr = -1;
constexpr int kAwayByRemainder = -2;

// 32f to 8- and 16-bit integers under one rounding mode: clamped to the
// upper bound in float (a NaN at the bound that is its result), rounded and
// converted in one step where the mode allows, then narrowed with
// saturation, which supplies the lower bound; bytes are packed 32 at a time.
// Halves away from zero are x + copysign(0.49999997, x) truncated (the
// largest float below one half: exact for every float when the sum rounds to
// nearest, reaching the next integer only where x is at least a half beyond
// an integer).
// Bytes streamed (large regions): ordinary stores up to the first 64-byte
// boundary (the first four vectors and the four before the boundary, the
// elements between written twice with the same values), then streaming
// stores; the caller fences after the last row. Returns the elements done.
template <class D, int kMode, bool kNanHigh>
inline std::int64_t roundRow(const float* s, D* d, std::int64_t n, bool stream) {
  const hn::ScalableTag<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<D, decltype(df)> dd;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
  const auto lo = hn::Set(df, static_cast<float>(kLo<D>)), hi = hn::Set(df, static_cast<float>(kHi<D>));
  const auto below = hn::Set(df, 0.49999997f), half = hn::Set(df, 0.5f), one = hn::Set(df, 1.0f);
  auto conv = [&](std::int64_t k) {
    const auto c = pack::clampForPack<kNanHigh>(hn::LoadU(df, s + k), lo, hi);
    if constexpr (kMode == RoundTowardZero)
      return pack::toInt32InRange(di, c);
    else if constexpr (kMode == RoundNearestEven)
      return pack::nearestEven(di, c);
    else if constexpr (kMode == kNearestByMxcsr)
      return pack::nearestInRange(di, c);
    else if constexpr (kMode == RoundNearestAway)
      return pack::toInt32InRange(di, hn::Add(c, hn::CopySignToAbs(below, c)));
    else {
      const auto t = hn::Trunc(c);
      return pack::toInt32InRange(di, hn::Add(t, hn::IfThenElseZero(hn::Ge(hn::Abs(hn::Sub(c, t)), half), hn::CopySign(one, c))));
    }
  };
  std::int64_t i = 0;
  if constexpr (sizeof(D) == 1 && pack::kPack4) {
    constexpr bool kS = std::is_signed_v<D>;
    const std::int64_t head = static_cast<std::int64_t>((0 - reinterpret_cast<std::uintptr_t>(d)) & 63);
    if (stream && head + 4 * L <= n) {
      if (head) {
        simd::storeBytes4<kS>(conv(0), conv(L), conv(2 * L), conv(3 * L), d);
        if (head > 4 * L) simd::storeBytes4<kS>(conv(head - 4 * L), conv(head - 3 * L), conv(head - 2 * L), conv(head - L), d + head - 4 * L);
      }
      for (i = head; i + 4 * L <= n; i += 4 * L) simd::storeBytes4<kS, true>(conv(i), conv(i + L), conv(i + 2 * L), conv(i + 3 * L), d + i);
    }
    for (; i + 4 * L <= n; i += 4 * L) simd::storeBytes4<kS>(conv(i), conv(i + L), conv(i + 2 * L), conv(i + 3 * L), d + i);
  }
  for (; i + L <= n; i += L) hn::StoreU(simd::DemoteTo(dd, conv(i)), dd, d + i);
  return i;
}

// Vector rows of the main conversions; return the elements done.
template <class S, class D, int kRule>
inline std::int64_t vecRow(const S* s, D* d, std::int64_t n, const Params& p) {
  std::int64_t i = 0;
  constexpr bool kIntS = std::is_integral_v<S>, kIntD = std::is_integral_v<D>;
  if constexpr (kRule == kExact && kIntS && sizeof(S) <= 2 &&
                (std::is_same_v<D, float> || std::is_same_v<D, std::int32_t>)) {
    // 8- and 16-bit integers through 32-bit lanes.
    const hn::ScalableTag<std::int32_t> di;
    const hn::Rebind<S, decltype(di)> ds;
    const hn::Rebind<D, decltype(di)> dd;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(di));
    auto at = [&](std::int64_t k) {
      const auto v = hn::PromoteTo(di, hn::LoadU(ds, s + k));
      if constexpr (std::is_same_v<D, float>)
        return hn::ConvertTo(dd, v);
      else
        return v;
    };
    const auto addr = reinterpret_cast<std::uintptr_t>(d);
    if (p.stream && addr % sizeof(D) == 0) {
      // Ordinary stores up to the first 64-byte boundary, then
      // non-temporal stores, two vectors back to back per step; the caller
      // fences after the last row.
      for (; i < n && (addr + i * sizeof(D)) % 64 != 0; ++i) st(d, i, static_cast<D>(ld(s, i)));
      for (; i + 2 * L <= n; i += 2 * L) {
        const auto a = at(i), b = at(i + L);
        hn::Stream(a, dd, d + i);
        hn::Stream(b, dd, d + i + L);
      }
      for (; i + L <= n; i += L) hn::Stream(at(i), dd, d + i);
      return i;
    }
    // Four vectors per step (a loop of one vector ran up to 1.5 times slower
    // where it straddled a 64-byte fetch boundary).
    for (; i + 4 * L <= n; i += 4 * L)
      for (int k = 0; k < 4; ++k) hn::StoreU(at(i + k * L), dd, d + i + k * L);
    for (; i + L <= n; i += L) hn::StoreU(at(i), dd, d + i);
  } else if constexpr (kRule == kExact && sizeof(S) == 1 && sizeof(D) == 2) {
    const hn::ScalableTag<std::int16_t> dw;
    const hn::Rebind<S, decltype(dw)> ds;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(dw));
    for (; i + L <= n; i += L) hn::StoreU(hn::PromoteTo(dw, hn::LoadU(ds, s + i)), dw, reinterpret_cast<std::int16_t*>(d + i));
  } else if constexpr (kRule == kSat && kIntS && kIntD && sizeof(D) == 1 && sizeof(S) >= 2 &&
                       !(std::is_unsigned_v<S> && sizeof(S) == 4)) {
    // 16- and 32-bit integers to bytes with saturation: two 16-bit or four
    // 32-bit vectors per step through the saturating packs.
    using L = std::make_signed_t<S>;
    const hn::ScalableTag<L> dl;
    const hn::Rebind<D, decltype(dl)> dd;
    const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(dl));
    auto lanes = [&](std::int64_t k) {
      auto v = hn::LoadU(dl, reinterpret_cast<const L*>(s + k));
      if constexpr (std::is_unsigned_v<S>) {
        // Unsigned 16-bit lanes above 32767 read negative: clamp by the
        // unsigned order first (Min of the lanes as unsigned).
        const hn::RebindToUnsigned<decltype(dl)> du;
        v = hn::BitCast(dl, hn::Min(hn::BitCast(du, v), hn::Set(du, static_cast<S>(255))));
      }
      return v;
    };
    constexpr bool kS = std::is_signed_v<D>;
    if constexpr (pack::kPack4 && sizeof(S) == 4)
      for (; i + 4 * N <= n; i += 4 * N) simd::storeBytes4<kS>(lanes(i), lanes(i + N), lanes(i + 2 * N), lanes(i + 3 * N), d + i);
    if constexpr (pack::kPack4 && sizeof(S) == 2)
      for (; i + 2 * N <= n; i += 2 * N) simd::storeBytes2<kS>(lanes(i), lanes(i + N), d + i);
    for (; i + N <= n; i += N) {
      auto v = lanes(i);
      if constexpr (sizeof(S) == 4) {
        // Clamp in the wide lanes first: the demotion of 32-bit lanes to
        // bytes does not saturate every input correctly.
        v = hn::Min(hn::Max(v, hn::Set(dl, static_cast<L>(std::numeric_limits<D>::min()))),
                    hn::Set(dl, static_cast<L>(std::numeric_limits<D>::max())));
      }
      hn::StoreU(hn::DemoteTo(dd, v), dd, d + i);
    }
  } else if constexpr (kRule == kRound && std::is_same_v<S, float> && sizeof(D) <= 2) {
    // NaN results are the destination's bounds.
    const bool nearest = (ps_get_ssx() & kMxcsrRounding) == 0;
    auto run = [&](auto nanHigh) {
      constexpr bool kH = decltype(nanHigh)::value;
      if (p.mode == RoundTowardZero) return roundRow<D, RoundTowardZero, kH>(s, d, n, p.stream);
      if (p.mode == RoundNearestEven)
        return nearest ? roundRow<D, kNearestByMxcsr, kH>(s, d, n, p.stream) : roundRow<D, RoundNearestEven, kH>(s, d, n, p.stream);
      return nearest ? roundRow<D, RoundNearestAway, kH>(s, d, n, p.stream) : roundRow<D, kAwayByRemainder, kH>(s, d, n, p.stream);
    };
    return p.nan == kHi<D> ? run(std::true_type{}) : run(std::false_type{});
  }
  (void)p;
  return i;
}

// How an AC4 conversion keeps the destination alpha: 8u to 16-bit, 16u to
// 32s and 16-bit to 8u never store to it; every other pair reads it with the
// vector it stores and writes it back unchanged (no other thread may write
// the destination during the call).
template <class S, class D>
constexpr simd::Keep keepOf() {
  constexpr bool kNoWrite = (sizeof(S) == 1 && std::is_unsigned_v<S> && sizeof(D) == 2) ||
                            (std::is_same_v<S, std::uint16_t> && std::is_same_v<D, std::int32_t>) ||
                            (sizeof(S) == 2 && std::is_same_v<D, std::uint8_t>);
  return kNoWrite ? simd::Keep::kNoWrite : simd::Keep::kBlend;
}

// A row of n elements (kAC4: n / 4 pixels, elements 0..2 of each).
template <class S, class D, int kRule, bool kAC4>
void row(const S* s, D* d, std::int64_t n, const Params& p) {
  if constexpr (kAC4) {
    // All four elements of a block are converted (the alpha results are
    // never stored); the block is whole pixels.
    constexpr std::int64_t kBlock = 1024;
    alignas(64) D buf[kBlock];
    for (std::int64_t b = 0; b < n; b += kBlock) {
      const std::int64_t m = n - b < kBlock ? n - b : kBlock;
      std::int64_t i = vecRow<S, D, kRule>(s + b, buf, m, p);
      for (; i < m; ++i) buf[i] = elem<S, D, kRule>(ld(s + b, i), p);
      simd::storeThreeOfFourRow<keepOf<S, D>()>(buf, d + b, m);
    }
  } else {
    std::int64_t i = vecRow<S, D, kRule>(s, d, n, p);
    for (; i < n; ++i) st(d, i, elem<S, D, kRule>(ld(s, i), p));
  }
}

// The whole conversion: checks in the order of kCheck, then the region.
// The rows of a contiguous region are converted as one row. In place (the
// 32f to 32u form) each element is read before it is written.
template <class S, class D, int kLayout, int kCheck, int kRule>
StatusCode convert(const S* s, int sStep, D* d, int dStep, ImageSize roi, const Params& p) {
  if constexpr (kCheck == kWNST) {
    if (roi.width < 1) return StatusBadSize;
    return convert<S, D, kC1, kNST, kRule>(s, sStep, d, dStep, ImageSize{roi.width * kLayout, roi.height}, p);
  } else {
    if (s == nullptr || d == nullptr) return StatusNullPointer;
    if (roi.width < 1 || roi.height < 1) return StatusBadSize;
    if (kCheck == kNST && (sStep < 1 || dStep < 1)) return StatusBadStep;
    if constexpr (kRule == kScaled) {
      if (p.sf >= p.zeroFrom) return region::zeroFill<D, kLayout == kAC4 ? 9 : kLayout>(d, dStep, roi.width, roi.height);
    }
    constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
    Params q = p;
    constexpr bool kWidening = kRule == kExact && std::is_integral_v<S> && sizeof(S) <= 2 &&
                               (std::is_same_v<D, float> || std::is_same_v<D, std::int32_t>);
    constexpr bool kToBytes = kRule == kRound && sizeof(D) == 1 && pack::kPack4;
    if constexpr (kLayout != kAC4 && (kWidening || kToBytes)) {
      // Images whose bytes moved reach the largest cache are written past it.
      const std::int64_t n = std::int64_t{roi.width} * kElems * roi.height;
      std::int32_t cache = 0;
      if (n >= 65536 && ovkGetMaxCacheSizeB(&cache) == StatusOk && cache > 0 &&
          n * static_cast<std::int64_t>(sizeof(S) + sizeof(D)) >= cache)
        q.stream = true;
    }
    region::walk1<D, kElems>(s, sStep, d, dStep, roi.width, roi.height, [&](const S* rs, D* rd, std::int64_t n) {
      row<S, D, kRule, kLayout == kAC4>(rs, rd, n, q);
      return 0;
    });
    if (q.stream) hwy::FlushStream();
    return StatusOk;
  }
}

// NaN results of the rounding-mode conversions from 32f: 8u gives 0 under
// modes 0 and 1 and 255 otherwise (AC4: 255 always), 16u 0, 8s 127, 16s
// 32767.
template <class D, int kLayout>
inline double nanOfRound(int mode) {
  if constexpr (std::is_same_v<D, std::uint8_t>)
    return (kLayout == kAC4 || (mode != RoundTowardZero && mode != RoundNearestEven)) ? 255.0 : 0.0;
  else if constexpr (std::is_same_v<D, std::uint16_t>)
    return 0.0;
  else
    return kHi<D>;
}

template <class D, int kLayout, int kCheck>
StatusCode fromFloat(const float* s, int sStep, D* d, int dStep, ImageSize roi, int mode) {
  Params p;
  p.mode = mode;
  p.nan = nanOfRound<D, kLayout>(mode);
  return convert<float, D, kLayout, kCheck, kRound>(s, sStep, d, dStep, roi, p);
}

// Scaled conversions: kZeroFrom is the first factor that clears the region.
constexpr std::int64_t kNever = std::int64_t{1} << 40;

template <class S, class D, std::int64_t kZeroFrom>
StatusCode scaled(const S* s, int sStep, D* d, int dStep, ImageSize roi, int mode, int sf) {
  Params p;
  p.mode = mode;
  p.sf = sf;
  p.zeroFrom = kZeroFrom;
  if (sf >= -1000 && sf <= 1000) p.scale = std::ldexp(1.0, -sf);
  if constexpr (std::is_same_v<S, float>) {
    // NaN: 0, and -32768 for 16s.
    p.nan = std::is_same_v<D, std::int16_t> ? -32768.0 : 0.0;
  } else if constexpr (std::is_same_v<S, double>) {
    // NaN: the minimum under modes 0 and 1 (0 for unsigned), else the maximum.
    p.nan = (mode == RoundTowardZero || mode == RoundNearestEven) ? kLo<D> : kHi<D>;
  }
  return convert<S, D, kC1, kNS, kScaled>(s, sStep, d, dStep, roi, p);
}

inline StatusCode toU32(const float* s, int sStep, std::uint32_t* d, int dStep, ImageSize roi, int mode, int sf) {
  Params p;
  p.mode = mode;
  p.sf = sf;
  return convert<float, std::uint32_t, kC1, kNS, kF32U>(s, sStep, d, dStep, roi, p);
}

template <class S, class D, int kLayout, int kCheck, int kRule>
StatusCode plain(const S* s, int sStep, D* d, int dStep, ImageSize roi) {
  return convert<S, D, kLayout, kCheck, kRule>(s, sStep, d, dStep, roi, Params{});
}

}  // namespace ovk::image::convert

#endif  // OVK_IMAGE_CONVERT_CONVERT_H
