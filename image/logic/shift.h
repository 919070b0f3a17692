// Left and right shifts of image elements by constant bit counts, one count
// per channel (C1: one count for all).
//
// Element results: a left shift keeps the low W bits of x << c (W the
// element width, 0 for c >= W); a right shift of unsigned data is logical
// (0 for c >= W), of signed data arithmetic (the sign for c >= W - 1). Counts
// are unsigned and never rejected; each is clamped before use, so a vector
// lane only ever sees a count below W and a keep mask clears the lanes whose
// count reached W. AC4 keeps the destination's alpha (kAlphaRule): vector
// parts store elements 0-2 of each pixel, the alpha rewritten with the value
// just read (blend) or not stored at all (no write: the 8u left shifts);
// single elements skip it.
#ifndef OVK_IMAGE_LOGIC_SHIFT_H
#define OVK_IMAGE_LOGIC_SHIFT_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::shift {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;
using region::st;

enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };

template <class T>
constexpr std::uint32_t kW = 8 * sizeof(T);

// One element shifted by the raw count c.
template <class T, bool kLeft>
inline T shiftOne(T x, std::uint32_t c) {
  using U = std::make_unsigned_t<T>;
  if constexpr (kLeft) {
    return c >= kW<T> ? T(0) : static_cast<T>(static_cast<U>(static_cast<std::uint64_t>(static_cast<U>(x)) << c));
  } else if constexpr (std::is_signed_v<T>) {
    return static_cast<T>(x >> (c >= kW<T> ? kW<T> - 1 : c));
  } else {
    return c >= kW<T> ? T(0) : static_cast<T>(x >> c);
  }
}

// Per-call lane patterns: element j of a row (from a pixel start) takes the
// entries at index j mod channels, so a vector at row offset i loads the
// pattern at i mod channels.
template <class T>
struct Pattern {
  static constexpr int kMax = HWY_MAX_BYTES / sizeof(T) + 4;
  T count[kMax];  // clamped below W
  T keep[kMax];   // all ones unless the count clears the lane
};

template <class T, bool kLeft>
constexpr simd::Keep kAlphaRule = sizeof(T) == 1 && kLeft ? simd::Keep::kNoWrite : simd::Keep::kBlend;

// One row of n elements. kSame: every channel shares counts[0] (vector
// shifts by a scalar count); otherwise per-lane counts from the pattern.
template <class T, bool kLeft, int kCh, bool kAlpha, bool kSame>
void shiftRow(const T* s, T* d, std::int64_t n, const std::uint32_t* counts, const Pattern<T>& p) {
  // Bytes have no per-lane shift: half vectors of them are widened to words.
  using D = std::conditional_t<sizeof(T) == 1 && !kSame, hn::Rebind<T, hn::ScalableTag<std::uint16_t>>,
                               hn::ScalableTag<T>>;
  const D t;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
  std::int64_t i = 0;
  const std::uint32_t c0 = counts[0];
  const bool clear = !std::is_signed_v<T> || kLeft ? c0 >= kW<T> : false;
  const int sc = static_cast<int>(c0 >= kW<T> ? kW<T> - 1 : c0);
  auto one = [&](std::int64_t k) {
    const int phase = static_cast<int>(k % kCh);
    const auto v = hn::LoadU(t, s + k);
    hn::Vec<decltype(t)> r;
    if constexpr (kSame) {
      if (clear)
        r = hn::Zero(t);
      else if constexpr (kLeft)
        r = hn::ShiftLeftSame(v, sc);
      else
        r = hn::ShiftRightSame(v, sc);
    } else {
      const auto cnt = hn::LoadU(t, p.count + phase);
      if constexpr (sizeof(T) == 1) {
        const hn::Rebind<std::uint16_t, D> w;
        const auto vw = hn::PromoteTo(w, v), cw = hn::PromoteTo(w, cnt);
        const hn::Rebind<std::int16_t, D> wi;
        r = hn::DemoteTo(t, hn::BitCast(wi, kLeft ? hn::And(hn::Shl(vw, cw), hn::Set(w, 0xFF)) : hn::Shr(vw, cw)));
      } else {
        r = kLeft ? hn::Shl(v, cnt) : hn::Shr(v, cnt);
      }
      r = hn::And(r, hn::LoadU(t, p.keep + phase));
    }
    // With AC4 the phase is 0: vectors hold whole pixels.
    if constexpr (kAlpha)
      simd::storeThreeOfFour<kAlphaRule<T, kLeft>>(t, r, d + k);
    else
      hn::StoreU(r, t, d + k);
  };
  for (; i + 2 * L <= n; i += 2 * L) {
    one(i);
    one(i + L);
  }
  for (; i + L <= n; i += L) one(i);
  for (; i < n; ++i) {
    const int c = static_cast<int>(i % kCh);
    if (kAlpha && c == 3) continue;
    st(d, i, shiftOne<T, kLeft>(ld(s, i), counts[kSame ? 0 : c]));
  }
}

// s shifted into d (in place: s == d, sStep == dStep). counts points at one
// count (C1), three (C3, AC4) or four (C4), read unaligned.
template <class T, bool kLeft, int kLayout>
StatusCode shiftImage(const T* s, int sStep, const std::uint32_t* counts, T* d, int dStep, ImageSize roi) {
  if (s == nullptr || d == nullptr || counts == nullptr) return StatusNullPointer;
  if (sStep < 1 || dStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int kCh = kLayout == kAC4 ? 4 : kLayout;
  constexpr int kCounted = kLayout == kAC4 ? 3 : kCh;
  std::uint32_t c[4] = {};
  for (int k = 0; k < kCounted; ++k) c[k] = ld(counts, k);
  bool same = true;
  for (int k = 1; k < kCounted; ++k) same = same && c[k] == c[0];
  const std::int64_t w = roi.width, h = roi.height;
  if (same && c[0] == 0) {
    if (s == d && sStep == dStep) return StatusOk;
    if constexpr (kLayout == kAC4)
      return copyImageAC4(s, sStep, d, dStep, w, h);
    else
      return copyImage<T, kCh>(s, sStep, d, dStep, w, h);
  }
  Pattern<T> p;
  for (int j = 0; j < Pattern<T>::kMax; ++j) {
    const int k = j % kCh;
    const std::uint32_t ck = kLayout == kAC4 && k == 3 ? 0 : c[k];
    p.count[j] = static_cast<T>(ck >= kW<T> ? kW<T> - 1 : ck);
    p.keep[j] = static_cast<T>((kLeft || !std::is_signed_v<T>) && ck >= kW<T> ? 0 : ~T(0));
  }
  auto run = [&](auto row) {
    region::walk1<T, kCh>(s, sStep, d, dStep, w, h, [&](const T* rs, T* rd, std::int64_t n) {
      row(rs, rd, n, c, p);
      return 0;
    });
  };
  constexpr bool kA = kLayout == kAC4;
  if (same)
    run(shiftRow<T, kLeft, kCh, kA, true>);
  else
    run(shiftRow<T, kLeft, kCh, kA, false>);
  return StatusOk;
}

}  // namespace ovk::image::shift

#endif  // OVK_IMAGE_LOGIC_SHIFT_H
