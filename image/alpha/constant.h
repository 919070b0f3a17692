// Alpha compositing with one constant opacity per source (alpha1 for the
// upper image, alpha2 for the lower), 8u and 16u: the per-pixel model with
// the constants in place of the pixel alphas; no result alpha is formed.
// One-channel rows serve C1, C3 and C4 as runs of samples (C4's fourth
// sample composited like colour); interleaved AC4 rows composite three
// samples and keep the destination's fourth: the vectors store it back with
// the value they read (no other thread may write the destination during
// the call), the scalar samples skip it; AP4 composites planes 0..2.
//
// 8u: the per-pixel integer arithmetic of alpha.h at every position, the
// scalar variants at the last len mod 4 samples of a one-channel row.
// 16u: the premultiplied forms and Plus exact; the plain Over, In, Out,
// Atop and Xor in single precision from factors formed once per call (the
// groupings of the one-channel and interleaved kernels differ for Out, Atop
// and Xor), the last len mod 4 samples of a one-channel row in exact
// integers. The single-precision paths round in the caller's mode.
#ifndef OVK_IMAGE_ALPHA_CONSTANT_H
#define OVK_IMAGE_ALPHA_CONSTANT_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "image/alpha/alpha.h"
#include "image/alpha/alpha16u.h"
#include "signal/frame/element_at.h"
#include "core/simd/keep.h"

namespace ovk::image::alpha::constant {

namespace hn = hwy::HWY_NAMESPACE;

// The sample arithmetic of one operation with constant opacities: body
// (every position of interleaved rows, all but the end of one-channel rows)
// and tail (the last len mod 4 samples of a one-channel row).
template <class T, int kOp, bool kPremul, bool kAC4>
struct Arith;

template <int kOp, bool kPremul, bool kAC4>
struct Arith<std::uint8_t, kOp, kPremul, kAC4> {
  std::uint32_t a1, a2;
  Arith(std::uint32_t x, std::uint32_t y) : a1(x), a2(y) {}
  std::uint8_t body(std::uint32_t p, std::uint32_t q) const { return sample<kOp, kPremul>(p, a1, q, a2); }
  std::uint8_t tail(std::uint32_t p, std::uint32_t q) const { return sample<kOp, kPremul, true>(p, a1, q, a2); }
};

template <int kOp, bool kPremul, bool kAC4>
struct Arith<std::uint16_t, kOp, kPremul, kAC4> {
  static constexpr bool kSingle = !kPremul && kOp != kPlus;
  std::uint32_t a1, a2;
  float k1 = 0, k2 = 0;  // r = fma(s1, k1, s2 * k2), or s1 * k1 for In and Out
  Arith(std::uint32_t x, std::uint32_t y) : a1(x), a2(y) {
    using w16::kInv;
    using w16::kSq;
    const float f1 = static_cast<float>(a1), f2 = static_cast<float>(a2);
    const float n1 = static_cast<float>(65535 - a1), n2 = static_cast<float>(65535 - a2);
    auto prod = [](std::uint64_t u, std::uint64_t v) { return static_cast<float>(u * v); };  // exact, rounded once
    if constexpr (kOp == kOver) {
      k1 = f1 * kInv;
      k2 = prod(a2, 65535 - a1) * kSq;
    }
    if constexpr (kOp == kIn) k1 = (f1 * kSq) * f2;
    if constexpr (kOp == kOut) k1 = kAC4 ? (f1 * kSq) * n2 : prod(a1, 65535 - a2) * kSq;
    if constexpr (kOp == kAtop) {
      if constexpr (kAC4) {
        const float t = f2 * kSq;
        k1 = t * f1;
        k2 = t * n1;
      } else {
        k1 = prod(a1, a2) * kSq;
        k2 = prod(65535 - a1, a2) * kSq;
      }
    }
    if constexpr (kOp == kXor) {
      if constexpr (kAC4) {
        k1 = (f1 * kSq) * n2;
        k2 = n1 * (f2 * kSq);
      } else {
        k1 = prod(a1, 65535 - a2) * kSq;
        k2 = prod(a2, 65535 - a1) * kSq;
      }
    }
  }
  std::uint16_t body(std::uint32_t p, std::uint32_t q) const {
    if constexpr (!kSingle) {
      return w16::exact<kOp, kPremul>(p, a1, q, a2);
    } else {
      const float s1 = static_cast<float>(p), s2 = static_cast<float>(q);
      if constexpr (kOp == kIn || kOp == kOut)
        return w16::toSample(s1 * k1);
      else
        return w16::toSample(std::fma(s1, k1, s2 * k2));
    }
  }
  std::uint16_t tail(std::uint32_t p, std::uint32_t q) const { return w16::exact<kOp, kPremul>(p, a1, q, a2); }
};

// 8u vectors: the per-pixel lane arithmetic of alpha.h with the constants
// broadcast (the factors formed once per call). kKeep4: every fourth byte
// keeps the destination's value, read and stored back. Returns the samples
// done (whole vectors).
template <int kOp, bool kPremul, bool kKeep4>
inline std::int64_t vector8u(const std::uint8_t* s1, std::uint32_t a1, const std::uint8_t* s2, std::uint32_t a2,
                             std::uint8_t* d, std::int64_t len) {
  const Bytes8u b;
  const std::int64_t n = b.lanes();
  const Factors8u f = factors8u<kOp>(b, hn::Set(b.d16, static_cast<std::uint16_t>(a1)),
                                     hn::Set(b.d16, static_cast<std::uint16_t>(a2)));
  std::int64_t i = 0;
  for (; i + n <= len; i += n) {
    const auto v1 = hn::LoadU(b.d8, s1 + i);
    const auto v2 = kReads2<kOp> ? hn::LoadU(b.d8, s2 + i) : hn::Zero(b.d8);
    std::remove_const_t<decltype(v1)> r;
    if constexpr (kPremul && kOp == kPlus)
      r = hn::SaturatedAdd(v1, v2);
    else
      r = b.join(lanes8u<kOp, kPremul>(b, f, b.even(v1), b.even(v2)), lanes8u<kOp, kPremul>(b, f, b.odd(v1), b.odd(v2)));
    if constexpr (kKeep4)
      simd::storeThreeOfFour<simd::Keep::kBlend>(b.d8, r, d + i);
    else
      hn::StoreU(r, b.d8, d + i);
  }
  return i;
}

// 16u single-precision forms in float lanes: r = s1 k1 (In, Out) or
// fma(s1, k1, s2 k2) (MulAdd: fused on the AVX2 and AVX-512 builds),
// converted in the caller's mode, the saturating narrowing doing the limit
// to 0..65535. kKeep4: every fourth sample keeps the destination's value,
// read and stored back. Returns the samples done.
template <int kOp, bool kKeep4>
inline std::int64_t single16u(const std::uint16_t* s1, const std::uint16_t* s2, std::uint16_t* d, std::int64_t len,
                              float k1, float k2) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint16_t, decltype(df)> d16;
  const std::int64_t step = static_cast<std::int64_t>(hn::Lanes(df));
  const auto K1 = hn::Set(df, k1), K2 = hn::Set(df, k2);
  std::int64_t i = 0;
  for (; i + step <= len; i += step) {
    const auto x = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, s1 + i)));
    std::remove_const_t<decltype(x)> r;
    if constexpr (kOp == kIn || kOp == kOut)
      r = hn::Mul(x, K1);
    else
      r = hn::MulAdd(x, K1, hn::Mul(hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, s2 + i))), K2));
    auto out = hn::DemoteTo(d16, hn::NearestInt(r));
    if constexpr (kKeep4)
      simd::storeThreeOfFour<simd::Keep::kBlend>(d16, out, d + i);
    else
      hn::StoreU(out, d16, d + i);
  }
  return i;
}

// A run of len samples; the last len mod 4 take the tail arithmetic.
template <class T, int kOp, bool kPremul>
void rowC1(const T* s1, std::uint32_t a1, const T* s2, std::uint32_t a2, T* d, std::int64_t len) {
  const Arith<T, kOp, kPremul, false> f(a1, a2);
  const std::int64_t body = len - len % 4;
  auto q = [&](std::int64_t i) -> std::uint32_t { return kReads2<kOp> ? loadAt(s2, i) : 0; };
  std::int64_t i = 0;
  if constexpr (sizeof(T) == 1) i = vector8u<kOp, kPremul, false>(s1, a1, s2, a2, d, body);
  if constexpr (sizeof(T) == 2) {
    if constexpr (Arith<T, kOp, kPremul, false>::kSingle) i = single16u<kOp, false>(s1, s2, d, body, f.k1, f.k2);
  }
  for (; i < body; ++i) storeAt(d, i, f.body(loadAt(s1, i), q(i)));
  for (i = body; i < len; ++i) storeAt(d, i, f.tail(loadAt(s1, i), q(i)));
}

// Interleaved pixels: three samples composited, the fourth kept.
template <class T, int kOp, bool kPremul>
void rowAC4(const T* s1, std::uint32_t a1, const T* s2, std::uint32_t a2, T* d, std::int64_t width) {
  const Arith<T, kOp, kPremul, true> f(a1, a2);
  std::int64_t x = 0;
  if constexpr (sizeof(T) == 1) x = vector8u<kOp, kPremul, true>(s1, a1, s2, a2, d, 4 * width) / 4;
  if constexpr (sizeof(T) == 2) {
    if constexpr (Arith<T, kOp, kPremul, true>::kSingle) x = single16u<kOp, true>(s1, s2, d, 4 * width, f.k1, f.k2) / 4;
  }
  for (; x < width; ++x)
    for (std::int64_t i = 4 * x; i < 4 * x + 3; ++i) storeAt(d, i, f.body(loadAt(s1, i), kReads2<kOp> ? loadAt(s2, i) : 0));
}

template <class T>
using Row = void (*)(const T*, std::uint32_t, const T*, std::uint32_t, T*, std::int64_t);

template <class T, bool kAC4>
struct Table {
  template <int kOp, bool kPremul>
  static constexpr Row<T> fn = kAC4 ? rowAC4<T, kOp, kPremul> : rowC1<T, kOp, kPremul>;
  static constexpr Row<T> rows[12] = {fn<kOver, false>, fn<kIn, false>,  fn<kOut, false>, fn<kAtop, false>,
                                      fn<kXor, false>,  fn<kPlus, false>, fn<kOver, true>, fn<kIn, true>,
                                      fn<kOut, true>,   fn<kAtop, true>, fn<kXor, true>,  fn<kPlus, true>};
};

// kElems samples per pixel (1, 3, 4), or kElems 0 for AC4 pixels.
template <class T, int kElems>
StatusCode images(const T* s1, int s1Step, std::uint32_t a1, const T* s2, int s2Step, std::uint32_t a2, T* d,
                  int dStep, ImageSize roi, AlphaOp op) {
  const StatusCode st = check(s1 && s2 && d, roi, op);
  if (st != StatusOk) return st;
  const Row<T> row = Table<T, kElems == 0>::rows[op];
  const std::int64_t len = static_cast<std::int64_t>(roi.width) * (kElems == 0 ? 1 : kElems);
  for (std::int64_t y = 0; y < roi.height; ++y)
    row(rowAt(s1, s1Step, y), a1, rowAt(s2, s2Step, y), a2, rowAt(d, dStep, y), len);
  return StatusOk;
}

// Planes 0..2 as one-channel images (the operation is tested by plane 0's
// call, before anything is written); plane 3 is neither read nor written.
template <class T>
StatusCode planes(const T* const s1[4], int s1Step, std::uint32_t a1, const T* const s2[4], int s2Step,
                  std::uint32_t a2, T* const d[4], int dStep, ImageSize roi, AlphaOp op) {
  if (!planesOk(s1, s2, d)) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  for (int p = 0; p < 3; ++p) {
    const StatusCode st = images<T, 1>(s1[p], s1Step, a1, s2[p], s2Step, a2, d[p], dStep, roi, op);
    if (st != StatusOk) return st;
  }
  return StatusOk;
}

template <class T>
StatusCode planesInPlace(const T* const s[4], int sStep, std::uint32_t a1, T* const sd[4], int sdStep,
                         std::uint32_t a2, ImageSize roi, AlphaOp op) {
  const T* lower[4] = {nullptr, nullptr, nullptr, nullptr};
  if (sd != nullptr)
    for (int k = 0; k < 4; ++k) lower[k] = sd[k];
  return planes(s, sStep, a1, sd != nullptr ? lower : nullptr, sdStep, a2, sd, sdStep, roi, op);
}

}  // namespace ovk::image::alpha::constant

#endif  // OVK_IMAGE_ALPHA_CONSTANT_H
