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
// kNonPositive the black guard D <= 0 (else D = 0). G groups at once, their
// cube roots side by side.
template <bool kShort, int kDeg, bool kNonPositive, int G>
inline void luvBlockN(const VF8* r, const VF8* g, const VF8* b, float idx, const float* series, VF8* l, VF8* du,
                      VF8* dv) {
  const DF8 df;
  using xyz::kF;
  VF8 x[G], y[G], z[G], root[G];
  for (int q = 0; q < G; ++q) {
    auto sum = [&](const float* k) {
      return hn::MulAdd(b[q], hn::Set(df, k[2]), hn::MulAdd(r[q], hn::Set(df, k[0]), hn::Mul(g[q], hn::Set(df, k[1]))));
    };
    x[q] = sum(kF[0]), y[q] = sum(kF[1]), z[q] = sum(kF[2]);
  }
  cbrtSeedVecN<kDeg, kShort, G>(df, y, hn::Set(df, idx), series, root);
  for (int q = 0; q < G; ++q) {
    l[q] = hn::IfThenElse(hn::Gt(y[q], hn::Set(df, 0.008856f)), hn::MulAdd(hn::Set(df, 116.0f), root[q], hn::Set(df, -16.0f)),
                          hn::Mul(hn::Set(df, 903.3f), y[q]));
    VF8 den = hn::Add(x[q], hn::MulAdd(z[q], hn::Set(df, 3.0f), hn::Mul(y[q], hn::Set(df, 15.0f))));
    const auto guard = kNonPositive ? hn::Not(hn::Gt(den, hn::Zero(df))) : hn::Eq(den, hn::Zero(df));
    den = hn::IfThenElse(guard, hn::Add(den, hn::Set(df, 3.0f)), den);
    const VF8 e = hn::ApproximateReciprocal(den);
    const VF8 rho = hn::NegMulAdd(e, hn::Mul(den, e), hn::Add(e, e));
    du[q] = hn::MulAdd(rho, hn::Mul(x[q], hn::Set(df, 4.0f)), hn::Set(df, -kUn));
    dv[q] = hn::MulAdd(rho, hn::Mul(y[q], hn::Set(df, 9.0f)), hn::Set(df, -kVn));
  }
}
template <bool kShort, int kDeg, bool kNonPositive>
inline void luvBlock(VF8 r, VF8 g, VF8 b, float idx, const float* series, VF8& l, VF8& du, VF8& dv) {
  luvBlockN<kShort, kDeg, kNonPositive, 1>(&r, &g, &b, idx, series, &l, &du, &dv);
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
  storeGroup<3, simd::Keep::kNoWrite>(d, 8, hn::NearestInt(hn::Mul(l, hn::Set(df, 2.55f))),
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
  storeGroup<kCh, simd::Keep::kNoWrite>(d, count, low(hn::Mul(l, hn::Set(df, 2.55f))),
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
  int g = 0;
  // Two full groups a step while they last.
  if (fullGroup(8)) {
    for (; g + 16 <= n; g += 16) {
      VF8 c[3][2], l[2], du[2], dv[2];
      loadGroupF<kCh>(s + kCh * g, 8, c[0][0], c[1][0], c[2][0]);
      loadGroupF<kCh>(s + kCh * (g + 8), 8, c[0][1], c[1][1], c[2][1]);
      luvBlockN<false, 8, kCh == 3, 2>(c[kBgr ? 2 : 0], c[1], c[kBgr ? 0 : 2], kIdx, kCbrtSeries, l, du, dv);
      for (int q = 0; q < 2; ++q) {
        const VF8 m = hn::Mul(l[q], hn::Set(df, 13.0f));
        storeGroupF<kCh>(d + kCh * (g + 8 * q), 8, l[q], hn::Mul(m, du[q]), hn::Mul(m, dv[q]));
      }
    }
  }
  for (; g < n; g += 8) {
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

// ---- CIE LUV to RGB ------------------------------------------------------
//
// Pixels one at a time follow the CIE definition with true divisions and the
// linear segment below L = 8 (903.3 x 0.008856); the 8u and 16-bit kernels'
// four-pixel blocks use reciprocal estimates and truncate without a half.

constexpr float kThird = -0.33333334f;
constexpr float kLinL = 7.9996247f;

// R, G, B of X, Y, Z (the first product of each row rounded on its own).
inline Xyz rgbOfXyz(float x, float y, float z) {
  return {fma(z, -0.498535f, fma(x, 3.240479f, y * -1.53715f)), fma(z, 0.041556f, fma(y, 1.875991f, x * -0.969256f)),
          fma(z, 1.057311f, fma(x, 0.055648f, y * -0.204043f))};
}

// Codes folded into the one-at-a-time integer form, per scale S.
struct InvK {
  float s, kL, kU, kV, kF, kY, k13, kZ, kR, kG, kB;
};
constexpr InvK kInv8 = {255.0f,       0.3921569f, 3.1235294f, 1.027451f, 0.003380663f, 0.00043413806f,
                        5.0980396f,   -1275.0f,   -391.97327f, 478.37772f, -52.030964f};
constexpr InvK kInv16 = {65535.0f,     0.0015259022f, 0.012153811f, 0.0039978637f, 1.3154329e-5f, 1.6892531e-6f,
                         0.019836728f, -327675.0f,    -100737.125f, 122943.07f,    -13371.958f};

inline std::int32_t truncD(double v) { return _mm_cvttsd_si32(_mm_set_sd(v)); }
inline std::int32_t clampS(std::int32_t v, std::int32_t hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// One pixel of codes (16s already moved by 32768) to R, G, B in 0..S.
template <bool k16>
inline void luvToRgbOne(float lc, float uc, float vc, std::int32_t out[3]) {
  constexpr InvK k = k16 ? kInv16 : kInv8;
  const std::int32_t hi = static_cast<std::int32_t>(k.s);
  const float L = lc * k.kL;
  if (L < 0.00009f) {
    out[0] = out[1] = out[2] = 0;
    return;
  }
  const float v = fma(vc, k.kV, -140.0f);
  float Y;
  if (L >= kLinL) {
    const float f = fma(lc, k.kF, 0.13793103f);
    Y = (f * f) * f;
  } else {
    Y = lc * k.kY;
  }
  const float rho = 1.0f / (lc * k.k13);
  float vp;
  if constexpr (k16) {
    vp = (rho * v) + 0.46834221f;
    if (std::fabs(vp) < 1.1920929e-5f) vp = (rho * v) + 0.46843222f;
  } else {
    vp = fma(rho, v, 0.46834221f);
  }
  const float q = (Y * k.s) / vp;
  const float a = fma(rho, fma(uc, k.kU, -301.5f), 0.44513866f);
  const float X = q * a;
  const float Z = fma(X, kThird, fma(q, 3.0f, Y * k.kZ));
  out[0] = clampS(truncate(fma(Z, -0.498535f, fma(X, 3.240479f, fma(Y, k.kR, 0.5f)))), hi);
  out[1] = clampS(truncate(fma(Z, 0.041556f, fma(X, -0.969256f, fma(Y, k.kG, 0.5f)))), hi);
  const float sb = fma(X, 0.055648f, Y * k.kB);
  out[2] = clampS(truncD(std::fma(double(Z), 1.057311, double(sb) + 0.5)), hi);
}

// Four-pixel block form of the 8u kernel (lanes in vectors).
inline void luvToRgbBlock8u(VF8 l8, VF8 u8, VF8 v8, VI8& r, VI8& g, VI8& b) {
  const DF8 df;
  auto k = [&](float c) { return hn::Set(df, c); };
  VF8 L = hn::Mul(l8, k(0.39215687f));
  L = hn::IfThenElse(hn::Le(L, k(0.00009f)), hn::Add(L, k(0.00009f)), L);
  const VF8 u = hn::MulAdd(u8, k(1.3882353f), k(-134.0f)), v = hn::MulAdd(v8, k(1.027451f), k(-140.0f));
  const VF8 e = hn::ApproximateReciprocal(hn::Mul(L, k(13.0f)));
  const VF8 up = hn::MulAdd(e, u, k(0.197839f));
  VF8 vp = hn::MulAdd(e, v, k(0.468342f));
  const VF8 f = hn::Mul(hn::Add(L, k(16.0f)), k(0.0086206896f));
  const VF8 Y = hn::IfThenElse(hn::Gt(L, k(kLinL)), hn::Mul(f, hn::Mul(f, f)), hn::Mul(L, k(0.001107052f)));
  const VF8 Y255 = hn::Mul(Y, k(255.0f));
  vp = hn::IfThenElse(hn::Le(hn::Abs(vp), k(1.1920929e-5f)), hn::Add(vp, k(0.00009f)), vp);
  const VF8 q = hn::Mul(hn::ApproximateReciprocal(vp), Y255);
  const VF8 X = hn::Mul(hn::Mul(q, k(2.25f)), up);
  const VF8 Z = hn::MulAdd(X, k(kThird), hn::MulAdd(q, k(3.0f), hn::Mul(Y255, k(-5.0f))));
  r = hn::ConvertTo(DI8(), hn::MulAdd(Z, k(-0.498535f), hn::MulAdd(X, k(3.240479f), hn::Mul(Y255, k(-1.53715f)))));
  g = hn::ConvertTo(DI8(), hn::MulAdd(Z, k(0.041556f), hn::MulAdd(Y255, k(1.875991f), hn::Mul(X, k(-0.969256f)))));
  b = hn::ConvertTo(DI8(), hn::MulAdd(Z, k(1.057311f), hn::MulAdd(X, k(0.055648f), hn::Mul(Y255, k(-0.204043f)))));
}

// 8u: every pixel of C3 rows (kBgr stores B first) one at a time; AC4 rows
// in four-pixel blocks first, the destination's fourth byte never stored.
template <int kCh, bool kBgr>
void luvToRgb8u(const std::uint8_t* s, std::uint8_t* d, int w) {
  int i = 0;
  if constexpr (kCh == 4) {
    const int n = w & ~3;
    while (i < n) {
      const int count = n - i < 8 ? n - i : 8;
      VF8 l, u, v;
      VI8 r, g, b;
      loadGroup<4>(s + 4 * i, count, l, u, v);
      luvToRgbBlock8u(l, u, v, r, g, b);
      // Negative or invalid conversions (INT_MIN) saturate to 0.
      storeGroup<4, simd::Keep::kNoWrite>(d + 4 * i, count, r, g, b);
      i += count;
    }
  }
  for (; i < w; ++i) {
    const std::uint8_t* p = s + kCh * i;
    std::int32_t o[3];
    luvToRgbOne<false>(p[0], p[1], p[2], o);
    std::uint8_t* q = d + kCh * i;
    q[kBgr ? 2 : 0] = static_cast<std::uint8_t>(o[0]);
    q[1] = static_cast<std::uint8_t>(o[1]);
    q[kBgr ? 0 : 2] = static_cast<std::uint8_t>(o[2]);
  }
}

// 16u and 16s: four-pixel blocks with refined estimates, then single pixels.
template <class T, int kCh>
void luvToRgb16(const T* s, T* d, int w) {
  constexpr bool kSigned = std::is_signed_v<T>;
  auto code = [](T v) { return float(kSigned ? std::int32_t(v) + 32768 : std::int32_t(v)); };
  auto put = [](T* q, std::int32_t v) { ovk::store<T>(q, static_cast<T>(kSigned ? v - 32768 : v)); };
  const int n = w & ~3;
  for (int i = 0; i < w; ++i) {
    const T* p = s + kCh * i;
    float lc = code(ovk::load<T>(p)), uc = code(ovk::load<T>(p + 1)), vc = code(ovk::load<T>(p + 2));
    T* q = d + kCh * i;
    if (i >= n) {
      std::int32_t o[3];
      luvToRgbOne<true>(lc, uc, vc, o);
      for (int c = 0; c < 3; ++c) put(q + c, o[c]);
      continue;
    }
    if (lc == 0.0f) lc = 0.00009f;
    const float L = lc * 0.0015259022f;
    const float u = fma(uc, 0.0054016938f, -134.0f), v = fma(vc, 0.0039978637f, -140.0f);
    const float rho = refined(L * 13.0f);
    const float up = fma(rho, u, 0.197839f);
    float vp = fma(v, rho, 0.468342f);
    float Y;
    if (L > kLinL) {
      const float f = (L + 16.0f) * 0.0086206896f;
      Y = f * (f * f);
    } else {
      Y = L * 0.001107052f;
    }
    if (std::fabs(vp) <= 1.1920929e-5f) vp = vp + 0.00009f;
    const float Ys = Y * 65535.0f;
    const float qq = Ys * refined(vp);
    const float X = (qq * 2.25f) * up;
    const float Z = fma(X, kThird, fma(qq, 3.0f, Ys * -5.0f));
    const Xyz c = rgbOfXyz(X, Ys, Z);
    put(q, clampS(truncate(c.x), 65535));
    put(q + 1, clampS(truncate(c.y), 65535));
    put(q + 2, clampS(truncate(c.z), 65535));
  }
}

// 32f: every pixel by the one-at-a-time rule (true divisions, the linear
// segment), eight lanes at a time, clamped to [0, 1]; L below 0.00009 or NaN
// gives black. kBgr stores B first.
template <int kCh, bool kBgr>
void luvToRgb32f(const float* s, float* d, int w) {
  const DF8 df;
  auto k = [&](float c) { return hn::Set(df, c); };
  for (int i = 0; i < w; i += 8) {
    const int count = w - i < 8 ? w - i : 8;
    VF8 L, u, v;
    loadGroupF<kCh>(s + kCh * i, count, L, u, v);
    const auto lit = hn::Ge(L, k(0.00009f));
    const VF8 f = hn::MulAdd(L, k(0.0086206896f), k(0.13793103f));
    const VF8 Y = hn::IfThenElse(hn::Ge(L, k(kLinL)), hn::Mul(hn::Mul(f, f), f), hn::Mul(L, k(0.001107052f)));
    const VF8 rho = hn::Div(k(1.0f), hn::Mul(L, k(13.0f)));
    const VF8 wv = hn::Mul(rho, v);
    VF8 vp = hn::Add(wv, k(0.468342f));
    vp = hn::IfThenElse(hn::Lt(hn::Abs(vp), k(1.1920929e-7f)), hn::Add(wv, k(0.468432f)), vp);
    const VF8 q = hn::Div(Y, vp);
    const VF8 a = hn::MulAdd(rho, hn::Mul(u, k(2.25f)), k(0.44513777f));
    const VF8 X = hn::Mul(a, q);
    const VF8 Z = hn::MulAdd(X, k(kThird), hn::MulAdd(q, k(3.0f), hn::Mul(Y, k(-5.0f))));
    auto clip = [&](VF8 x) {
      x = hn::IfThenElse(hn::Gt(x, k(1.0f)), k(1.0f), x);
      x = hn::IfThenElse(hn::Lt(x, hn::Zero(df)), hn::Zero(df), x);
      return hn::IfThenElseZero(lit, x);
    };
    const VF8 r = clip(hn::MulAdd(Z, k(-0.498535f), hn::MulAdd(X, k(3.240479f), hn::Mul(Y, k(-1.53715f)))));
    const VF8 g = clip(hn::MulAdd(Z, k(0.041556f), hn::MulAdd(Y, k(1.875991f), hn::Mul(X, k(-0.969256f)))));
    const VF8 b = clip(hn::MulAdd(Z, k(1.057311f), hn::MulAdd(X, k(0.055648f), hn::Mul(Y, k(-0.204043f)))));
    if constexpr (kBgr)
      storeGroupF<kCh>(d + kCh * i, count, b, g, r);
    else
      storeGroupF<kCh>(d + kCh * i, count, r, g, b);
  }
}

}  // namespace ovk::color::models::luv

#endif  // OVK_COLOR_MODELS_LUV_H
