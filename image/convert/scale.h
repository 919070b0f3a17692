// Scale: linear mapping of the whole 8u range onto a wider type's range (or
// the caller's float range) and back.
//
//   8u16u  d = 257 s            8u16s  d = 257 s - 32768
//   8u32s  d = 16843009 s - 2^31
//   8u32f  d = s * k + min, k = (max - min) * c255 in single precision
//          (C1, C3, C4: product and sum rounded apart; AC4: one fused
//          multiply-add), in the caller's rounding mode
//   16u8u, 16s8u, 32s8u accurate: the source times 1/257 (single) or
//          255 / (2^32 - 1) plus 2^31 of it (double), rounded to nearest
//          even: these entries set round-to-nearest in MXCSR for the call
//   16u8u, 16s8u fast: t = s (16u: s - 32768); ((t - (t >> 8)) >> 8) + 128
//   32s8u fast: ((s - (s >> 8)) >> 24) + 128
//   32f8u  k = 255 / (max - min), o = k * -min (single); C1, C3, C4:
//          fma(s, k, o) converted in the caller's mode, saturated, NaN 0;
//          AC4: s clamped to [min, max] first (NaN gives max), then s * k
//          and + o rounded apart, converted to nearest even (set for the
//          call), saturated
// AC4 converts the three colour elements and never writes the destination
// alpha. Checks: the value range (empty or reversed: StatusEmptyValueRange),
// null pointers, the size, steps below 1. The caller's MXCSR is restored on
// every return.
#ifndef OVK_IMAGE_CONVERT_SCALE_H
#define OVK_IMAGE_CONVERT_SCALE_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "ovktypes.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::scale {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;
using region::st;

template <class T>
inline T fromBits(std::uint64_t b) {
  using B = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  const B v = static_cast<B>(b);
  T t;
  std::memcpy(&t, &v, sizeof t);
  return t;
}

inline const float kC255 = fromBits<float>(0x3B808081);    // nearest float to 1/255
inline const float kB16 = fromBits<float>(0x3B7F00FF);     // nearest float to 1/257
inline const double kB32 = fromBits<double>(0x3E6FE000001FE000);  // 255 / (2^32 - 1)
inline const double kA32 = fromBits<double>(0x405FE000001FE000);  // 2^31 * kB32

enum Kind { kWiden, kTo32f, kAccurate, kFast, kFrom32f };

struct Coeffs {
  float k = 0, o = 0, lo = 0, hi = 0;
  bool fused = false;  // 8u32f AC4
  bool clamp = false;  // 32f8u AC4
};

template <class S, class D, int kKind>
inline D elem(S s, const Coeffs& c) {
  if constexpr (kKind == kWiden) {
    if constexpr (std::is_same_v<D, std::uint16_t>) return static_cast<D>(257u * s);
    if constexpr (std::is_same_v<D, std::int16_t>) return static_cast<D>(257 * s - 32768);
    if constexpr (std::is_same_v<D, std::int32_t>) return static_cast<D>((16843009u * s) ^ 0x80000000u);
  } else if constexpr (kKind == kTo32f) {
    const float x = static_cast<float>(s);
    if (c.fused) return std::fma(x, c.k, c.lo);
    const float p = x * c.k;
    return p + c.lo;
  } else if constexpr (kKind == kAccurate) {
    if constexpr (std::is_same_v<S, std::int32_t>) {
      const double p = static_cast<double>(s) * kB32;
      return static_cast<D>(std::nearbyint(p + kA32));
    } else {
      const float x = std::is_signed_v<S> ? static_cast<float>(s + 32768) : static_cast<float>(s);
      return static_cast<D>(std::nearbyint(x * kB16));
    }
  } else if constexpr (kKind == kFast) {
    if constexpr (std::is_same_v<S, std::int32_t>) {
      return static_cast<D>(((s - (s >> 8)) >> 24) + 128);
    } else {
      const std::int32_t t = std::is_signed_v<S> ? std::int32_t{s} : std::int32_t{s} - 32768;
      return static_cast<D>(((t - (t >> 8)) >> 8) + 128);
    }
  } else {
    float v;
    if (c.clamp) {
      float x = s < c.hi ? s : c.hi;  // a NaN becomes hi
      x = x > c.lo ? x : c.lo;
      const float p = x * c.k;
      v = p + c.o;
    } else {
      v = std::fma(s, c.k, c.o);
    }
    if (!(v > 0.0f)) return 0;  // NaN too
    if (v > 255.0f) return 255;
    return static_cast<D>(std::nearbyint(v));
  }
}

// Vector rows of the main one-channel cases; return the elements done.
template <class S, class D, int kKind>
inline std::int64_t vectorRow(const S* s, D* d, std::int64_t n, const Coeffs& c) {
  std::int64_t i = 0;
  if constexpr (kKind == kTo32f) {
    const hn::ScalableTag<float> df;
    const hn::Rebind<std::int32_t, decltype(df)> di;
    const hn::Rebind<std::uint8_t, decltype(df)> d8;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(df));
    const auto k = hn::Set(df, c.k), lo = hn::Set(df, c.lo);
    auto one = [&](std::int64_t j, auto fused) {
      const auto x = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, s + j)));
      hn::StoreU(fused ? hn::MulAdd(x, k, lo) : hn::Add(hn::Mul(x, k), lo), df, d + j);
    };
    auto loop = [&](auto fused) {
      for (; i + 4 * L <= n; i += 4 * L)
        for (std::int64_t j = 0; j < 4 * L; j += L) one(i + j, fused);
      for (; i + L <= n; i += L) one(i, fused);
    };
    if (c.fused)
      loop(std::true_type{});
    else
      loop(std::false_type{});
  } else if constexpr ((kKind == kFast || kKind == kAccurate) && sizeof(S) == 2) {
    // 16-bit lanes. Accurate: round(x / 257) with x the unsigned value
    // (16s biased by 32768) is ((y - (y >> 8)) >> 8) for y = x + 128, which
    // equals the rounded single-precision product x * kB16 for all 65536
    // inputs; y saturates at 65535, which still gives 255. Fast: t is the
    // signed value (16u biased by -32768), t - (t >> 8) stays in 16 bits.
    const hn::ScalableTag<std::uint16_t> du;
    const hn::RebindToSigned<decltype(du)> di;
    const hn::Rebind<std::uint8_t, decltype(du)> d8;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(du));
    const auto flip = hn::Set(du, std::uint16_t{0x8000}), r128 = hn::Set(du, std::uint16_t{128});
    const auto mid = hn::Set(di, std::int16_t{128});
    for (; i + L <= n; i += L) {
      const auto x = hn::BitCast(du, hn::LoadU(hn::Rebind<S, decltype(du)>(), s + i));
      auto r = [&] {
        if constexpr (kKind == kAccurate) {
          const auto y = hn::SaturatedAdd(std::is_signed_v<S> ? hn::Xor(x, flip) : x, r128);
          return hn::BitCast(di, hn::ShiftRight<8>(hn::Sub(y, hn::ShiftRight<8>(y))));
        } else {
          const auto t = hn::BitCast(di, std::is_signed_v<S> ? x : hn::Xor(x, flip));
          return hn::Add(hn::ShiftRight<8>(hn::Sub(t, hn::ShiftRight<8>(t))), mid);
        }
      }();
      hn::StoreU(hn::DemoteTo(d8, r), d8, d + i);
    }
  }
  return i;
}

// Rows of n elements; kAC4Row converts elements 0..2 of every four.
template <class S, class D, int kKind, bool kAC4Row>
inline int row(const S* s, D* d, std::int64_t n, const Coeffs& c) {
  if constexpr (kAC4Row) {
    for (std::int64_t i = 0; i < n; i += 4)
      for (int k = 0; k < 3; ++k) st(d, i + k, elem<S, D, kKind>(ld(s, i + k), c));
  } else {
    std::int64_t i = vectorRow<S, D, kKind>(s, d, n, c);
    for (; i < n; ++i) st(d, i, elem<S, D, kKind>(ld(s, i), c));
  }
  return 0;
}

// kLayout: 1, 3, 4, or 9 for AC4. kForceNearest: the entry sets
// round-to-nearest for the whole call.
template <class S, class D, int kKind, int kLayout>
StatusCode run(const S* s, int sStep, D* d, int dStep, ImageSize roi, Coeffs c, bool forceNearest, bool range) {
  const std::uint32_t saved = forceNearest ? ovk_set_rc_ssx(0) : 0;
  auto done = [&](StatusCode st) {
    if (forceNearest && (saved & kMxcsrRounding) != 0) ps_set_ssx(saved, kMxcsrRounding);
    return st;
  };
  if (range && c.hi - c.lo <= 0.0f) return done(StatusEmptyValueRange);  // a NaN bound passes
  if (s == nullptr || d == nullptr) return done(StatusNullPointer);
  if (roi.width < 1 || roi.height < 1) return done(StatusBadSize);
  if (sStep < 1 || dStep < 1) return done(StatusBadStep);
  constexpr int kElems = kLayout == 9 ? 4 : kLayout;
  region::walk1<D, kElems>(s, sStep, d, dStep, roi.width, roi.height,
                           [&](const S* rs, D* rd, std::int64_t n) { return row<S, D, kKind, kLayout == 9>(rs, rd, n, c); });
  return done(StatusOk);
}

template <class D, int kLayout>
StatusCode widen(const std::uint8_t* s, int sStep, D* d, int dStep, ImageSize roi) {
  return run<std::uint8_t, D, kWiden, kLayout>(s, sStep, d, dStep, roi, Coeffs{}, false, false);
}

template <int kLayout>
StatusCode to32f(const std::uint8_t* s, int sStep, float* d, int dStep, ImageSize roi, float vMin, float vMax) {
  Coeffs c;
  c.lo = vMin;
  c.hi = vMax;
  const float span = vMax - vMin;
  c.k = span * kC255;
  c.fused = kLayout == 9;
  return run<std::uint8_t, float, kTo32f, kLayout>(s, sStep, d, dStep, roi, c, false, true);
}

template <class S, int kLayout>
StatusCode narrow(const S* s, int sStep, std::uint8_t* d, int dStep, ImageSize roi, int hint) {
  if (hint == HintAccurate)
    return run<S, std::uint8_t, kAccurate, kLayout>(s, sStep, d, dStep, roi, Coeffs{}, true, false);
  return run<S, std::uint8_t, kFast, kLayout>(s, sStep, d, dStep, roi, Coeffs{}, false, false);
}

template <int kLayout>
StatusCode from32f(const float* s, int sStep, std::uint8_t* d, int dStep, ImageSize roi, float vMin, float vMax) {
  constexpr bool kAC4 = kLayout == 9;
  // The AC4 form sets round-to-nearest before anything else, so its
  // coefficients are formed in that mode too.
  const std::uint32_t saved = kAC4 ? ovk_set_rc_ssx(0) : 0;
  Coeffs c;
  c.lo = vMin;
  c.hi = vMax;
  const float span = vMax - vMin;
  c.k = 255.0f / span;
  c.o = c.k * -vMin;
  c.clamp = kAC4;
  const StatusCode st = run<float, std::uint8_t, kFrom32f, kLayout>(s, sStep, d, dStep, roi, c, false, true);
  if (kAC4 && (saved & kMxcsrRounding) != 0) ps_set_ssx(saved, kMxcsrRounding);
  return st;
}

}  // namespace ovk::image::scale

#endif  // OVK_IMAGE_CONVERT_SCALE_H
