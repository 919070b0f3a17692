// RGB and CIE XYZ: the BT.709 primaries with D65 white as six-decimal single
// constants, applied to the stored values. 8u is fixed point (Q16 with the
// byte-product feature and in the tail, Q15 in the plain kernel's blocks);
// the other types compute in single precision and differ in rounding.
#ifndef OVK_COLOR_MODELS_XYZ_H
#define OVK_COLOR_MODELS_XYZ_H

#include "color/models/frame.h"
#include "color/models/group8.h"
#include "color/yuv/pixel_rows.h"
#include "core/simd/keep.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::models::xyz {

using ovk::color::PixT;
using ovk::color::sat8;

// Forward and inverse matrices, rows X, Y, Z and R, G, B.
constexpr float kF[3][3] = {{0.412453f, 0.357580f, 0.180423f},
                            {0.212671f, 0.715160f, 0.072169f},
                            {0.019334f, 0.119193f, 0.950227f}};
constexpr float kI[3][3] = {{3.240479f, -1.537150f, -0.498535f},
                            {-0.969256f, 1.875991f, 0.041556f},
                            {0.055648f, -0.204043f, 1.057311f}};
constexpr std::int32_t kQ16[3][3] = {{27030, 23434, 11824}, {13937, 46868, 4729}, {1267, 7811, 62274}};
constexpr std::int32_t kQ15[3][3] = {{13515, 11717, 5912}, {6969, 23434, 2365}, {634, 3906, 31137}};
constexpr std::int32_t kIQ16[3][3] = {{212368, -100738, -32671}, {-63521, 122944, 2723}, {3646, -13372, 69291}};


// 8u forward and inverse as per-pixel forms of the 4:4:4 row driver: Q16
// (every pixel with the byte-product feature, which also zeroes an AC4
// alpha; the tail otherwise), Q15 (the plain kernel's full blocks of 8 C3 or
// 4 AC4 pixels, alpha kept), and the signed Q16 inverse.
template <int kShift, const std::int32_t (&kM)[3][3]>
struct XyzForm {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    return {sat8((kM[0][0] * r + kM[0][1] * g + kM[0][2] * b) >> kShift),
            sat8((kM[1][0] * r + kM[1][1] * g + kM[1][2] * b) >> kShift),
            sat8((kM[2][0] * r + kM[2][1] * g + kM[2][2] * b) >> kShift)};
  }
};
using XyzQ16 = XyzForm<16, kQ16>;
using XyzQ15 = XyzForm<15, kQ15>;
using XyzInv = XyzForm<16, kIQ16>;

// fused(B cB + fused(R cR + G cG)).
inline float mix(const float* k, float r, float g, float b) { return fma(b, k[2], fma(r, k[0], g * k[1])); }

template <int kCh>
void rgbToXyz16u(const std::uint16_t* s, std::uint16_t* d, int w) {
  for (int i = 0; i < w; ++i) {
    const float r = ovk::load<std::uint16_t>(s + (kCh * i)), g = ovk::load<std::uint16_t>(s + (kCh * i + 1)),
                b = ovk::load<std::uint16_t>(s + (kCh * i + 2));
    std::uint16_t* q = d + kCh * i;
    const float x = mix(kF[0], r, g, b), y = mix(kF[1], r, g, b), z = mix(kF[2], r, g, b);
    ovk::store<std::uint16_t>(q, clampTo<std::uint16_t>(truncate(x), 0, 65535));
    ovk::store<std::uint16_t>(q + 1, clampTo<std::uint16_t>(truncate(y), 0, 65535));
    ovk::store<std::uint16_t>(q + 2, clampTo<std::uint16_t>(truncate(z), 0, 65535));
  }
}

// 16s: on the samples moved to 0..65535; one half first, then R, G, B fused.
template <int kCh>
void rgbToXyz16s(const std::int16_t* s, std::int16_t* d, int w) {
  for (int i = 0; i < w; ++i) {
    const float r = float(fromSigned(ovk::load<std::int16_t>(s + (kCh * i)))),
                g = float(fromSigned(ovk::load<std::int16_t>(s + (kCh * i + 1)))),
                b = float(fromSigned(ovk::load<std::int16_t>(s + (kCh * i + 2))));
    std::int16_t* q = d + kCh * i;
    std::int32_t v[3];
    for (int c = 0; c < 3; ++c) v[c] = truncate(fma(b, kF[c][2], fma(g, kF[c][1], fma(r, kF[c][0], 0.5f))));
    ovk::store<std::int16_t>(q, toSigned(v[0]));
    ovk::store<std::int16_t>(q + 1, toSigned(v[1]));
    ovk::store<std::int16_t>(q + 2, toSigned(v[2] < 0 ? 0 : (v[2] > 65535 ? 65535 : v[2])));
    if constexpr (kCh == 4) ovk::store<std::int16_t>(q + 3, 0);
  }
}

// 32f: X and Y unclamped, Z clamped to [0, 1] with NaN giving 0; eight
// pixels per step, the last ones in a shorter group.
// Four-float pixels with a pixel in each 128-bit block: every channel is
// broadcast across its block and meets a column of the matrix, so the lanes
// hold X, Y, Z (and a product by zero in the fourth) with the same operations
// as the eight-lane groups; Z's clamp is taken in the third lane, and the
// fourth float is never stored.
inline int rgbToXyz32fPixelLanes(const float* s, float* d, int w) {
  // The build's full width: two or four pixels a vector.
  using DF = hn::ScalableTag<float>;
  using VF = hn::Vec<DF>;
  const DF df;
  constexpr int kPer = static_cast<int>(HWY_LANES(float)) / 4;
  alignas(64) float c[3][4 * kPer] = {};
  for (int k = 0; k < kPer; ++k)
    for (int j = 0; j < 3; ++j)
      for (int o = 0; o < 3; ++o) c[j][4 * k + o] = kF[o][j];
  const VF c0 = hn::Load(df, c[0]), c1 = hn::Load(df, c[1]), c2 = hn::Load(df, c[2]);
  const hn::RebindToSigned<DF> di;
  const auto lane = hn::And(hn::Iota(di, 0), hn::Set(di, 3));
  const auto third = hn::RebindMask(df, hn::Eq(lane, hn::Set(di, 2)));
  const VF zero = hn::Zero(df), one = hn::Set(df, 1.0f);
  int i = 0;
  for (; i + kPer <= w; i += kPer) {
    const VF p = hn::LoadU(df, s + 4 * i);
    const VF o = hn::MulAdd(hn::Broadcast<2>(p), c2, hn::MulAdd(hn::Broadcast<0>(p), c0, hn::Mul(hn::Broadcast<1>(p), c1)));
    const VF oc = hn::IfThenElse(third, hn::IfThenElseZero(hn::Gt(o, zero), hn::Min(o, one)), o);
    simd::storeThreeOfFour<simd::Keep::kNoWrite>(df, oc, d + 4 * i);
  }
  return i;
}

template <int kCh>
void rgbToXyz32f(const float* s, float* d, int w) {
  const DF8 df;
  int i0 = 0;
  if constexpr (kCh == 4) i0 = rgbToXyz32fPixelLanes(s, d, w);
  for (int i = i0; i < w; i += 8) {
    const int count = w - i < 8 ? w - i : 8;
    VF8 r, g, b;
    loadGroupF<kCh>(s + kCh * i, count, r, g, b);
    auto mixv = [&](const float* k) {
      return hn::MulAdd(b, hn::Set(df, k[2]), hn::MulAdd(r, hn::Set(df, k[0]), hn::Mul(g, hn::Set(df, k[1]))));
    };
    const VF8 z = mixv(kF[2]);
    // Z above 0 (NaN is not) capped at 1, otherwise 0.
    const VF8 zc = hn::IfThenElseZero(hn::Gt(z, hn::Zero(df)), hn::Min(z, hn::Set(df, 1.0f)));
    storeGroupF<kCh>(d + kCh * i, count, mixv(kF[0]), mixv(kF[1]), zc);
  }
}

// R and G: one half, then X, Y, Z fused; 16u B mixes a single-precision XY
// part with a double-precision Z part, 16s B stays in single precision.
inline float inv3(const float* k, float x, float y, float z) { return fma(z, k[2], fma(y, k[1], fma(x, k[0], 0.5f))); }

template <class T, int kCh>
void xyzToRgb16(const T* s, T* d, int w) {
  constexpr bool kSigned = std::is_signed_v<T>;
  for (int i = 0; i < w; ++i) {
    const std::int32_t ix = kSigned ? fromSigned(ovk::load<T>(s + (kCh * i))) : ovk::load<T>(s + (kCh * i));
    const std::int32_t iy = kSigned ? fromSigned(ovk::load<T>(s + (kCh * i + 1))) : ovk::load<T>(s + (kCh * i + 1));
    const std::int32_t iz = kSigned ? fromSigned(ovk::load<T>(s + (kCh * i + 2))) : ovk::load<T>(s + (kCh * i + 2));
    const float x = float(ix), y = float(iy), z = float(iz);
    std::int32_t v[3];
    v[0] = truncate(inv3(kI[0], x, y, z));
    v[1] = truncate(inv3(kI[1], x, y, z));
    if constexpr (kSigned) {
      v[2] = truncate(inv3(kI[2], x, y, z));
    } else {
      const float t = fma(x, kI[2][0], y * kI[2][1]);
      const double u = std::fma(double(iz), 1.057311, 0.5);
      const double bb = double(t) + u;
      v[2] = bb >= 2147483647.0 ? INT32_MAX : (bb <= -2147483648.0 ? INT32_MIN : static_cast<std::int32_t>(bb));
    }
    T* q = d + kCh * i;
    for (int c = 0; c < 3; ++c) {
      const std::int32_t cl = v[c] < 0 ? 0 : (v[c] > 65535 ? 65535 : v[c]);
      ovk::store<T>(q + c, kSigned ? static_cast<T>(toSigned(cl)) : static_cast<T>(cl));
    }
    if constexpr (kCh == 4) ovk::store<T>(q + 3, 0);
  }
}

// v clamped to [0, 1] with NaN and -0 kept: max(0, v) keeps a NaN, -0 and
// anything above 0, min(1, .) then keeps all but what is above 1.
inline VF8 clamp01KeepNaN(VF8 v) {
  const DF8 df;
  return minLanes(hn::Set(df, 1.0f), maxLanes(hn::Zero(df), v));
}

// 32f inverse: each channel clamped to [0, 1] with NaN kept.
template <int kCh>
void xyzToRgb32f(const float* s, float* d, int w) {
  const DF8 df;
  auto k = [&](float c) { return hn::Set(df, c); };
  auto group = [&](int i, int count) {
    VF8 x, y, z;
    loadGroupF<kCh>(s + kCh * i, count, x, y, z);
    const VF8 r = hn::MulSub(z, k(kI[0][2]), hn::MulAdd(x, k(-kI[0][0]), hn::Mul(y, k(-kI[0][1]))));
    const VF8 g = hn::MulSub(z, k(kI[1][2]), hn::MulAdd(y, k(-kI[1][1]), hn::Mul(x, k(-kI[1][0]))));
    const VF8 b = hn::MulAdd(z, k(kI[2][2]), hn::MulAdd(x, k(kI[2][0]), hn::Mul(y, k(kI[2][1]))));
    storeGroupF<kCh>(d + kCh * i, count, clamp01KeepNaN(r), clamp01KeepNaN(g), clamp01KeepNaN(b));
  };
  int i = 0;
  for (; i + 8 <= w; i += 8) group(i, 8);
  if (i < w) group(i, w - i);
}

}  // namespace ovk::color::models::xyz

#endif  // OVK_COLOR_MODELS_XYZ_H
