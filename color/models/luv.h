// RGB (or BGR) to CIE LUV with linear RGB through the BT.709/D65 matrix.
// Encodings: 8u L 2.55 L, U (u + 134) 255/354, V (v + 140) 255/262; 16u the
// same over 65535 (16s: minus 32768); 32f L, u, v. No division: 1/D is the
// reciprocal estimate refined by one Newton step, and the cube root comes
// from the seed table and a short series. Row blocks and single pixels differ
// in table, series, black guard and rounding, as each kernel states.
#ifndef OVK_COLOR_MODELS_LUV_H
#define OVK_COLOR_MODELS_LUV_H

#include "color/models/cbrt.h"
#include "color/models/group8.h"
#include "color/models/xyz.h"

namespace ovk::color::models::luv {

constexpr float kUn = 0.197839f, kVn = 0.468342f;

// e = est(D), then fused(2e - e (D e)), or unfused.
inline float refined(float d) {
  const float e = est(d);
  return fma(-e, d * e, e + e);
}
inline float refinedPlain(float d) {
  const float e = est(d);
  return (e + e) - e * (e * d);
}

struct Xyz {
  float x, y, z;
};
inline Xyz toXyz(float r, float g, float b) {
  using xyz::kF;
  return {fma(b, kF[0][2], fma(r, kF[0][0], g * kF[0][1])), fma(b, kF[1][2], fma(r, kF[1][0], g * kF[1][1])),
          fma(b, kF[2][2], fma(r, kF[2][0], g * kF[2][1]))};
}
inline float denom(const Xyz& c) { return c.x + fma(c.z, 3.0f, c.y * 15.0f); }

// The chromatic differences du = u' - u'n, dv = v' - v'n: in blocks fused
// onto the reciprocal after a black guard on D; single pixels form u' and v'
// first (zero when Z is zero).
enum class Guard { kNonPositive, kZero };
template <Guard kG>
inline void blockDiff(const Xyz& c, float& du, float& dv) {
  float d = denom(c);
  if (kG == Guard::kNonPositive ? !(d > 0.0f) : d == 0.0f) d = d + 3.0f;
  const float rho = refined(d);
  du = fma(rho, c.x * 4.0f, -kUn);
  dv = fma(rho, c.y * 9.0f, -kVn);
}
template <bool kFusedNewton = true>
inline void singleDiff(const Xyz& c, float& du, float& dv) {
  float up = 0.0f, vp = 0.0f;
  if (c.z != 0.0f) {
    const float d = denom(c);
    const float rho = kFusedNewton ? refined(d) : refinedPlain(d);
    up = rho * (c.x * 4.0f);
    vp = rho * (c.y * 9.0f);
  }
  du = up - kUn;
  dv = vp - kVn;
}

// The block arithmetic in vectors: L and the guarded chromatic differences.
// kShort: the 128-entry seeds (8u); kIdx the index scale; kDeg the series;
// kNonPositive the black guard D <= 0 (else D = 0).
template <bool kShort, int kDeg, bool kNonPositive>
inline void luvBlock(VF8 r, VF8 g, VF8 b, float idx, const float* series, VF8& l, VF8& du, VF8& dv) {
  const DF8 df;
  using xyz::kF;
  auto sum = [&](const float* k) {
    return hn::MulAdd(b, hn::Set(df, k[2]), hn::MulAdd(r, hn::Set(df, k[0]), hn::Mul(g, hn::Set(df, k[1]))));
  };
  const VF8 x = sum(kF[0]), y = sum(kF[1]), z = sum(kF[2]);
  const VF8 root = cbrtSeedVec<kDeg, kShort>(df, y, hn::Set(df, idx), series);
  l = hn::IfThenElse(hn::Gt(y, hn::Set(df, 0.008856f)), hn::MulAdd(hn::Set(df, 116.0f), root, hn::Set(df, -16.0f)),
                     hn::Mul(hn::Set(df, 903.3f), y));
  VF8 den = hn::Add(x, hn::MulAdd(z, hn::Set(df, 3.0f), hn::Mul(y, hn::Set(df, 15.0f))));
  const auto guard = kNonPositive ? hn::Not(hn::Gt(den, hn::Zero(df))) : hn::Eq(den, hn::Zero(df));
  den = hn::IfThenElse(guard, hn::Add(den, hn::Set(df, 3.0f)), den);
  const VF8 e = hn::ApproximateReciprocal(den);
  const VF8 rho = hn::NegMulAdd(e, hn::Mul(den, e), hn::Add(e, e));
  du = hn::MulAdd(rho, hn::Mul(x, hn::Set(df, 4.0f)), hn::Set(df, -kUn));
  dv = hn::MulAdd(rho, hn::Mul(y, hn::Set(df, 9.0f)), hn::Set(df, -kVn));
}

template <bool kBgr>
inline void rgbToLuvBlock8u(const std::uint8_t* s, std::uint8_t* d) {
  const DF8 df;
  VF8 c0, c1, c2;
  loadGroup<3>(s, 8, c0, c1, c2);
  const VF8 k = hn::Set(df, 1.0f / 255.0f);
  VF8 l, du, dv;
  luvBlock<true, 4, true>(hn::Mul(kBgr ? c2 : c0, k), hn::Mul(c1, k), hn::Mul(kBgr ? c0 : c2, k), 127.998046875f,
                          kCbrtSeriesLuv8, l, du, dv);
  const VF8 m = hn::Mul(l, hn::Set(df, 13.0f));
  storeGroup<3>(d, 8, hn::NearestInt(hn::Mul(l, hn::Set(df, 2.55f))),
                hn::NearestInt(hn::Mul(hn::MulAdd(m, du, hn::Set(df, 134.0f)), hn::Set(df, 0.720339f))),
                hn::NearestInt(hn::Mul(hn::MulAdd(m, dv, hn::Set(df, 140.0f)), hn::Set(df, 0.97328246f))));
}

// The single-pixel arithmetic of 8u rows on up to eight pixels at once,
// lane by lane the same operations: the 128-entry seeds with the cube
// rounded first, u' and v' zero where Z is zero, the results converted by
// the current rounding mode and cut to their low byte.
template <int kCh, bool kBgr>
inline void rgbToLuvSingles8u(const std::uint8_t* s, std::uint8_t* d, int count) {
  const DF8 df;
  const DI8 di;
  using xyz::kF;
  VF8 c0, c1, c2;
  loadGroup<kCh>(s, count, c0, c1, c2);
  const VF8 k = hn::Set(df, 1.0f / 255.0f);
  const VF8 r = hn::Mul(kBgr ? c2 : c0, k), g = hn::Mul(c1, k), b = hn::Mul(kBgr ? c0 : c2, k);
  auto sum = [&](const float* f) {
    return hn::MulAdd(b, hn::Set(df, f[2]), hn::MulAdd(r, hn::Set(df, f[0]), hn::Mul(g, hn::Set(df, f[1]))));
  };
  const VF8 x = sum(kF[0]), y = sum(kF[1]), z = sum(kF[2]);
  const auto j = hn::Min(hn::Max(hn::ConvertTo(di, hn::Mul(y, hn::Set(df, 127.998046875f))), hn::Zero(di)),
                         hn::Set(di, 127));
  const auto j2 = hn::Add(j, j);
  const VF8 vc = hn::GatherIndex(df, &POW_LUV_128[0].c, j2), vk = hn::GatherIndex(df, &POW_LUV_128[0].k, j2);
  const VF8 t = hn::Mul(vk, hn::Sub(y, hn::Mul(hn::Mul(vc, vc), vc)));
  VF8 p = hn::MulAdd(t, hn::Set(df, kCbrtSeriesLuv8[0]), hn::Set(df, 1.0f));
  VF8 tn = t;
  for (int n = 1; n < 4; ++n) {
    tn = hn::Mul(tn, t);
    p = hn::MulAdd(tn, hn::Set(df, kCbrtSeriesLuv8[n]), p);
  }
  const VF8 l = hn::IfThenElse(hn::Gt(y, hn::Set(df, 0.008856f)),
                               hn::MulAdd(hn::Set(df, 116.0f), hn::Mul(vc, p), hn::Set(df, -16.0f)),
                               hn::Mul(hn::Set(df, 903.3f), y));
  const VF8 den = hn::Add(x, hn::MulAdd(z, hn::Set(df, 3.0f), hn::Mul(y, hn::Set(df, 15.0f))));
  const VF8 e = hn::ApproximateReciprocal(den);
  const VF8 rho = hn::NegMulAdd(e, hn::Mul(den, e), hn::Add(e, e));
  const auto zeroZ = hn::Eq(z, hn::Zero(df));
  const VF8 up = hn::IfThenZeroElse(zeroZ, hn::Mul(rho, hn::Mul(x, hn::Set(df, 4.0f))));
  const VF8 vp = hn::IfThenZeroElse(zeroZ, hn::Mul(rho, hn::Mul(y, hn::Set(df, 9.0f))));
  const VF8 du = hn::Sub(up, hn::Set(df, kUn)), dv = hn::Sub(vp, hn::Set(df, kVn));
  const VF8 m = hn::Mul(l, hn::Set(df, 13.0f));
  const auto low = [&](VF8 v) { return hn::And(hn::NearestInt(v), hn::Set(di, 0xFF)); };
  storeGroup<kCh>(d, count, low(hn::Mul(l, hn::Set(df, 2.55f))),
                  low(hn::Mul(hn::MulAdd(m, du, hn::Set(df, 134.0f)), hn::Set(df, 0.720339f))),
                  low(hn::Mul(hn::MulAdd(m, dv, hn::Set(df, 140.0f)), hn::Set(df, 0.97328246f))));
}

// 8u, own bodies: C3 rows in blocks of 8, then single pixels; AC4 rows all
// single pixels, eight at a time. kBgr reads channel 0 as B. kGroups false:
// every single pixel alone.
template <int kCh, bool kBgr, bool kGroups = true>
void rgbToLuv8u(const std::uint8_t* s, std::uint8_t* d, int w) {
  constexpr float k255 = 1.0f / 255.0f;
  const int n = kCh == 3 ? (w & ~7) : 0;
  if constexpr (kCh == 3) {
    for (int i = 0; i < n; i += 8) rgbToLuvBlock8u<kBgr>(s + 3 * i, d + 3 * i);
  } else if constexpr (kGroups) {
    for (int i = 0; i < w; i += 8) rgbToLuvSingles8u<kCh, kBgr>(s + kCh * i, d + kCh * i, w - i < 8 ? w - i : 8);
    return;
  }
  for (int i = n; i < w; ++i) {
    const std::uint8_t* p = s + kCh * i;
    const float r = float(p[kBgr ? 2 : 0]) * k255, g = float(p[1]) * k255, b = float(p[kBgr ? 0 : 2]) * k255;
    const Xyz c = toXyz(r, g, b);
    float L;
    if (c.y > 0.008856f) {
      const CbrtSeed sd = powLuv128(seedIndex(truncate(c.y * 127.998046875f), 128));
      L = fma(116.0f, cbrtSeed<4, false>(c.y, sd, kCbrtSeriesLuv8), -16.0f);
    } else {
      L = 903.3f * c.y;
    }
    float du, dv;
    singleDiff(c, du, dv);
    const float m = L * 13.0f;
    std::uint8_t* q = d + kCh * i;
    q[0] = static_cast<std::uint8_t>(convert(L * 2.55f));
    q[1] = static_cast<std::uint8_t>(convert(fma(m, du, 134.0f) * 0.720339f));
    q[2] = static_cast<std::uint8_t>(convert(fma(m, dv, 140.0f) * 0.97328246f));
  }
}

// 16u and 16s: raw 0..65535 sums; blocks of 4, then single pixels.
template <class T, int kCh>
void rgbToLuv16(const T* s, T* d, int w) {
  constexpr bool kSigned = std::is_signed_v<T>;
  constexpr float k65535 = 1.0f / 65535.0f;
  // Single pixels truncate in 16u AC4 rows and convert elsewhere.
  constexpr bool kTailTruncates = !kSigned && kCh == 4;
  const int n = w & ~3;
  for (int i = 0; i < w; ++i) {
    const T* p = s + kCh * i;
    auto raw = [](T v) { return float(kSigned ? fromSigned(static_cast<std::int16_t>(v)) : std::int32_t(v)); };
    const Xyz c = toXyz(raw(ovk::load<T>(p)), raw(ovk::load<T>(p + 1)), raw(ovk::load<T>(p + 2)));
    const bool blk = i < n;
    const bool trunc = blk || kTailTruncates;
    const float yn = c.y * k65535;
    float L;
    if (c.y > 580.378f) {
      const std::int32_t iy = trunc ? truncate(c.y) : convert(c.y);
      const CbrtSeed sd = POW_LUV[seedIndex(iy >> 9, 129)];
      const float cb = blk ? cbrtSeed<6, true>(yn, sd, kCbrtSeries) : cbrtSeed<6, false>(yn, sd, kCbrtSeries);
      L = fma(116.0f, cb, -16.0f);
    } else {
      L = 903.3f * yn;
    }
    float du, dv;
    if (blk || denom(c) != 0.0f) {
      blockDiff<Guard::kZero>(c, du, dv);
    } else {
      du = -kUn;
      dv = -kVn;
    }
    const float m = L * 13.0f;
    const float fl = L * 655.35f, fu = fma(m, du, 134.0f) * 185.12712f, fv = fma(fma(m, dv, 140.0f), 250.13359f, 0.5f);
    std::int32_t v[3];
    if (blk) {
      v[0] = truncate(fl), v[1] = convert(fu), v[2] = convert(fv);
    } else if (trunc) {
      v[0] = truncate(fl), v[1] = truncate(fu), v[2] = truncate(fv);
    } else {
      v[0] = convert(fl), v[1] = convert(fu), v[2] = convert(fv);
    }
    T* q = d + kCh * i;
    for (int k = 0; k < 3; ++k) {
      const std::int32_t cl = v[k] < 0 ? 0 : (v[k] > 65535 ? 65535 : v[k]);
      ovk::store<T>(q + k, kSigned ? static_cast<T>(toSigned(cl)) : static_cast<T>(cl));
    }
  }
}

// 32f: C3 blocks of 8 (index by 128 - 2^-9, guard D <= 0) or AC4 blocks of 4
// (index by 128, guard D = 0, unfused Newton step in single pixels).
template <int kCh, bool kBgr>
void rgbToLuv32f(const float* s, float* d, int w) {
  constexpr int kBlock = kCh == 3 ? 8 : 4;
  constexpr float kIdx = kCh == 3 ? 127.998046875f : 128.0f;
  const int n = w / kBlock * kBlock;
  const DF8 df;
  for (int g = 0; g < n; g += 8) {
    const int count = n - g < 8 ? n - g : 8;
    VF8 c0, c1, c2, l, du, dv;
    loadGroupF<kCh>(s + kCh * g, count, c0, c1, c2);
    luvBlock<false, 8, kCh == 3>(kBgr ? c2 : c0, c1, kBgr ? c0 : c2, kIdx, kCbrtSeries, l, du, dv);
    const VF8 m = hn::Mul(l, hn::Set(df, 13.0f));
    storeGroupF<kCh>(d + kCh * g, count, l, hn::Mul(m, du), hn::Mul(m, dv));
  }
  for (int i = n; i < w; ++i) {
    const float* p = s + kCh * i;
    const Xyz c =
        toXyz(ovk::load<float>(p + (kBgr ? 2 : 0)), ovk::load<float>(p + 1), ovk::load<float>(p + (kBgr ? 0 : 2)));
    float L;
    if (c.y > 0.008856f) {
      const CbrtSeed sd = POW_LUV[seedIndex(truncate(c.y * kIdx), 129)];
      L = fma(116.0f, cbrtSeed<8, false>(c.y, sd, kCbrtSeries), -16.0f);
    } else {
      L = 903.3f * c.y;
    }
    float du, dv;
    singleDiff<kCh == 3>(c, du, dv);
    const float m = L * 13.0f;
    float* q = d + kCh * i;
    ovk::store<float>(q, L);
    ovk::store<float>(q + 1, m * du);
    ovk::store<float>(q + 2, m * dv);
  }
}

}  // namespace ovk::color::models::luv

#endif  // OVK_COLOR_MODELS_LUV_H
