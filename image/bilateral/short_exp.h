// Short-vector exponentials e^x and float powers x^y for the edge-preserving
// filters' weights. Each algorithm is a lane-wise template over a Highway tag
// of any width, so a kernel picks the algorithm and the build picks the
// vector; the named routines fix the lane count each algorithm is known by:
//
//   exp2, exp4     double, table of 2^(j/1024), scalar path for |x| >= 708.4
//   exp8           double, table of 2^(j/16), no scalar path
//   expf4, expf8   float, polynomial only, scalar path for |x| > 87.34
//   expf16         float, two 32-entry tables, no scalar path
//   powf4, powf8   float pairs computed in double, scalar path for specials
//   powf16         float pairs in head-and-tail float, scalar path for specials
//
// The algorithms round differently, so the same argument may give results a
// unit apart at different widths: a caller that mixes widths gets the result
// of the width that handled each element. Lanes a vector form cannot handle
// are recomputed by the scalar routine after the whole vector, in lane order.
// Everything runs in the caller's rounding mode (round to nearest in every
// caller); the toward-zero fused operations of the 8-lane double and 16-lane
// float exponentials are formed from round-to-nearest ones and their exact
// residual, so they do not touch the control register either.
#ifndef OVK_IMAGE_BILATERAL_SHORT_EXP_H
#define OVK_IMAGE_BILATERAL_SHORT_EXP_H

#include <hwy/highway.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ovk::image::bilateral {

// 2^(j/1024), j = 0..1023, correctly rounded.
extern const uint64_t __bxwq4ovk_dexp_data[1024];
// 2^(j/16), j = 0..15, correctly rounded.
extern const uint64_t __bxwq4ovk_z0_dexpla_data[16];
// Pairs (hi, lo): hi = 2^(j/64) correctly rounded, lo = (2^(j/64) - hi) / hi.
extern const uint64_t __bxwq4ovk_dExpHATab[128];
// 32 floats T1 (2^(i/1024) raised by half to one and a half units, which
// offsets the first-degree polynomial), then 32 floats T2 = 2^(i/32).
extern const uint32_t __bxwq4ovk_z0_sexpla_data[64];
// 513 doubles ln(1024/c) (c > 724) or ln(512/c), c = 512 + k; then 2048
// doubles 2^(j/2048) (1 - 7.1605195e-9), the bias that centres the first
// degree exponential's error.
extern const uint64_t __bxwq_spow_data_internal_y8[2561];
// 32 floats LH (multiples of 2^-16), 32 floats LL (their tails), 16 floats
// 2^(i/16).
extern const uint32_t __bxwq_spow_data_internal_avx512[80];

namespace sx {

namespace hn = hwy::HWY_NAMESPACE;

inline double asD(uint64_t u) {
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}
inline float asF(uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
inline uint64_t bitsD(double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  return u;
}
inline uint32_t bitsF(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

// Table entry i as a T of the lanes of d.
template <class D, class VI>
inline hn::Vec<D> gather(D d, const void* table, VI i) {
  const hn::RebindToUnsigned<D> du;
  using U = hn::TFromD<decltype(du)>;
  return hn::BitCast(d, hn::GatherIndex(du, static_cast<const U*>(table), i));
}

// a b + c rounded toward zero: the round-to-nearest result steps back one
// unit where it lies beyond the exact value. Needs c - (a b + c) exact, which
// holds while the result stays within a factor of two of the shifter c.
template <class D, class V>
inline V mulAddTowardZero(D d, V a, V b, V c) {
  const hn::RebindToSigned<D> di;
  const V t = hn::MulAdd(a, b, c);
  const V e = hn::MulAdd(a, b, hn::Sub(c, t));
  const auto opposite = hn::Lt(hn::BitCast(di, hn::Xor(e, t)), hn::Zero(di));
  const auto back = hn::And(hn::And(hn::Ne(e, hn::Zero(d)), hn::IsFinite(t)), hn::RebindMask(d, opposite));
  return hn::IfThenElse(back, hn::BitCast(d, hn::Sub(hn::BitCast(di, t), hn::Set(di, 1))), t);
}

// v 2^k for an integral k (a NaN k gives NaN), one rounding: the IEEE scaleB
// for the finite v of the exponentials. Exponents that leave the normal range
// go in two steps whose first is exact.
template <class D, class V>
inline V scaleB(D d, V v, V k) {
  using T = hn::TFromD<D>;
  constexpr bool kF = sizeof(T) == 4;
  constexpr int kBias = kF ? 127 : 1023, kMant = kF ? 23 : 52, kMin = 1 - kBias;
  constexpr T kClamp = kF ? 160 : 1100, kLift = kF ? 64 : 600;
  const hn::RebindToSigned<D> di;
  const auto nan = hn::IsNaN(k);
  const V kc = hn::IfThenZeroElse(nan, hn::Min(hn::Max(k, hn::Set(d, -kClamp)), hn::Set(d, kClamp)));
  const auto low = hn::Lt(kc, hn::Set(d, T(kMin))), high = hn::Gt(kc, hn::Set(d, T(kBias)));
  const V k1 = hn::IfThenElse(low, hn::Add(kc, hn::Set(d, kLift)),
                              hn::IfThenElse(high, hn::Sub(kc, hn::Set(d, T(kBias))), kc));
  const V p1 = hn::BitCast(d, hn::ShiftLeft<kMant>(hn::Add(hn::ConvertTo(di, k1), hn::Set(di, kBias))));
  const T down = kF ? T(asF(uint32_t(127 - 64) << 23)) : T(asD(uint64_t(1023 - 600) << 52));
  const T up = kF ? T(asF(0x7F000000u)) : T(asD(0x7FE0000000000000ull));
  const V m2 = hn::IfThenElse(low, hn::Set(d, down), hn::IfThenElse(high, hn::Set(d, up), hn::Set(d, T(1))));
  return hn::IfThenElse(nan, k, hn::Mul(hn::Mul(v, p1), m2));
}

}  // namespace sx

// Scalar double exponential for the lanes the 2- and 4-lane forms flag:
// stores e^x, returns 0, or 3 on overflow, 4 on underflow.
inline int __bxwq4ovk_dexp_cout_rare(const double* px, double* pr) {
  const double x = *px;
  const uint64_t u = sx::bitsD(x);
  const int be = static_cast<int>((u >> 52) & 0x7FF);
  if (be == 0x7FF) {
    *pr = x == -HUGE_VAL ? 0.0 : x * x;
    return 0;
  }
  if (be < 0x3CB) {
    *pr = 1.0 + x;
    return 0;
  }
  if (x > 709.782712893384) {
    *pr = sx::asD(0x7FE0000000000000ull) * 2.0;
    return 3;
  }
  if (x < -745.1332191019411) {
    *pr = sx::asD(0x0010000000000000ull) * sx::asD(0x0010000000000000ull);
    return 4;
  }
  constexpr double kSh = 6755399441055744.0;
  const double n = std::fma(x, 92.33248261689366, kSh) - kSh;
  double r = std::fma(-n, 0.010830424696223417, x);
  r = std::fma(-n, 2.572804622327669e-14, r);
  double p = std::fma(0.0013888870459233254, r, 0.008333341995140497);
  p = std::fma(p, r, 0.04166666666677052);
  p = std::fma(p, r, 0.1666666666665788);
  p = std::fma(p, r, 0.5);
  const double q = std::fma(r * r, p, r);
  const int64_t ni = static_cast<int64_t>(n);
  const int64_t j = ni & 63, m = ni >> 6;  // arithmetic shift
  const double hi = sx::asD(__bxwq4ovk_dExpHATab[2 * j]), lo = sx::asD(__bxwq4ovk_dExpHATab[2 * j + 1]);
  const double v = hi * (q + lo);
  if (x >= -708.3964185322641) {
    const double s = hi + v;
    *pr = m == 1024 ? s * sx::asD(0x7FE0000000000000ull) * 2.0 : s * sx::asD(uint64_t(m + 1023) << 52);
    return 0;
  }
  // Subnormal result: round hi + v once onto the subnormal grid. In units of
  // 2^-1074 both terms are exact and their sum is below 2^53; the sum's
  // rounding error decides a tie.
  const double units = sx::asD(uint64_t(m + 1074 + 1023) << 52);
  const double a = hi * units, b = v * units;
  const double h = a + b, bb = h - a, e = (a - (h - bb)) + (b - bb);
  double w = std::nearbyint(h);
  const double dlt = h - w;
  if (dlt == 0.5 && e > 0) w += 1.0;
  if (dlt == -0.5 && e < 0) w -= 1.0;
  *pr = w * sx::asD(1);  // w 2^-1074, exact
  return 0;
}

// Scalar float exponential for the lanes the 4- and 8-lane forms flag.
inline int __bxwq4ovk_sexp_cout_rare(const float* px, float* pr) {
  const float x = *px;
  if (!std::isfinite(x)) {
    *pr = x == -HUGE_VALF ? 0.0f : x * x;
    return 0;
  }
  if (x > 88.72283172607422f) {
    *pr = sx::asF(0x7F000000u) * 2.0f;
    return 3;
  }
  if (x < -103.97207641601562f) {
    *pr = sx::asF(0x00800000u) * sx::asF(0x00800000u);
    return 4;
  }
  constexpr float kSh = 12582912.0f;
  const float k = std::fma(x, 1.4426950216293335f, kSh) - kSh;
  float r = std::fma(-k, 0.693145751953125f, x);
  r = std::fma(-k, 1.428606765330187e-06f, r);
  float p = std::fma(0.008381112478673458f, r, 0.041917525231838226f);
  p = std::fma(p, r, 0.166663259267807f);
  p = std::fma(p, r, 0.49998870491981506f);
  p = std::fma(p, r, 1.0000001192092896f);
  p = std::fma(p, r, 1.0000001192092896f);
  const int ki = static_cast<int>(k);
  auto pow2 = [](int e) { return sx::asF(uint32_t(e + 127) << 23); };
  if (x < -87.33654022216797f) {
    *pr = (p * pow2(ki + 60)) * pow2(-60);
    return 4;
  }
  *pr = ki + 127 >= 1 && ki + 127 <= 254 ? p * pow2(ki) : (p * pow2(ki - 1)) * 2.0f;
  return 0;
}

// Scalar float power for the lanes the vector powers flag: the special
// values of x^y, then |x|^y in double rounded once to float (well within a
// unit of the last place), negated for a negative x and an odd integral y.
inline void __bxwq_spow_cout_rare_internal(float x, float y, float* pr) {
  // Class of y: 0 not an integer (infinities, |y| < 1), 1 odd, 2 even.
  const float ay = std::fabs(y);
  const int cls = !(ay >= 1.0f) || ay == HUGE_VALF ? 0
                  : ay >= 16777216.0f              ? 2
                  : std::floor(ay) != ay           ? 0
                                                   : 1 + (static_cast<int64_t>(ay) % 2 == 0);
  const bool odd = cls == 1, neg = std::signbit(x);
  const float ax = std::fabs(x);
  if (x == 1.0f || y == 0.0f) {
    *pr = 1.0f;
  } else if (std::isnan(x) || std::isnan(y)) {
    *pr = x + y;
  } else if (x == 0.0f) {
    const bool sign = neg && odd;
    const float z = 0.0f;
    if (y < 0.0f) *pr = (sign ? -1.0f : 1.0f) / z;
    else *pr = sign ? -0.0f : 0.0f;
  } else if (x == -1.0f && (cls != 0 || ay == HUGE_VALF)) {
    *pr = odd ? -1.0f : 1.0f;
  } else if (ay == HUGE_VALF && ax < 1.0f) {
    *pr = y > 0.0f ? 0.0f : HUGE_VALF;
  } else if (ay == HUGE_VALF || ax == HUGE_VALF) {
    if (y > 0.0f) *pr = (neg && odd ? -1.0f : 1.0f) * (x * x * y);
    else *pr = neg && odd && ax == HUGE_VALF ? -0.0f : 0.0f;
  } else if (neg && cls == 0) {
    const float z = 0.0f;
    *pr = z / z;
  } else {
    const float m = static_cast<float>(std::pow(static_cast<double>(ax), static_cast<double>(y)));
    *pr = neg && odd ? -m : m;
  }
}

namespace sx {

// Runs the scalar routine on the flagged lanes of v, in lane order.
template <class D, class V, class M, class F>
inline V fixLanes(D d, V v, M flag, F&& scalar) {
  using T = hn::TFromD<D>;
  constexpr size_t kMax = HWY_MAX_BYTES / sizeof(T);
  T res[kMax];
  hn::StoreU(v, d, res);
  const size_t n = hn::Lanes(d);
  uint8_t bits[(kMax + 7) / 8 + 8] = {};
  hn::StoreMaskBits(d, flag, bits);
  for (size_t i = 0; i < n; ++i)
    if (bits[i / 8] >> (i % 8) & 1) scalar(i, &res[i]);
  return hn::LoadU(d, res);
}

// Double exponential, table of 1024 entries (the 2- and 4-lane forms).
template <class D>
inline hn::Vec<D> expA(D d, hn::Vec<D> x) {
  const hn::RebindToUnsigned<D> du;
  const hn::RebindToSigned<D> di;
  const auto hi = hn::And(hn::ShiftRight<32>(hn::BitCast(du, x)), hn::Set(du, 0x7FFFFFFFull));
  const auto flag = hn::RebindMask(d, hn::Gt(hn::BitCast(di, hi), hn::Set(di, 0x4086232A)));
  const auto sh = hn::Set(d, 6755399441055744.0);
  const auto s = hn::MulAdd(x, hn::Set(d, 1477.3197218702985), sh);
  const auto k = hn::Sub(s, sh);
  auto r = hn::NegMulAdd(k, hn::Set(d, 0.0006769015431018488), x);
  r = hn::NegMulAdd(k, hn::Set(d, 4.137227896298129e-13), r);
  auto p = hn::MulAdd(r, hn::Set(d, 0.16666666666666669), hn::Set(d, 0.5000000035796539));
  p = hn::MulAdd(r, p, hn::Set(d, 1.0));
  p = hn::MulAdd(r, p, hn::Set(d, 1.0));
  const auto sb = hn::BitCast(du, s);
  const auto t = gather(d, __bxwq4ovk_dexp_data, hn::BitCast(di, hn::And(sb, hn::Set(du, 1023))));
  const auto e = hn::ShiftLeft<42>(hn::AndNot(hn::Set(du, 1023), sb));
  const auto res = hn::BitCast(d, hn::Add(hn::BitCast(du, hn::Mul(t, p)), e));
  if (HWY_LIKELY(hn::AllFalse(d, flag))) return res;
  alignas(64) double xs[HWY_MAX_BYTES / 8];
  hn::StoreU(x, d, xs);
  return fixLanes(d, res, flag, [&](size_t i, double* o) {
    const double v = xs[i];
    if (v > 709.782712893384) *o = HUGE_VAL;
    else if (v < -745.1332191019411) *o = 0.0;
    else __bxwq4ovk_dexp_cout_rare(&xs[i], o);
  });
}

// Double exponential, table of 16 entries; scaleB handles every range.
template <class D>
inline hn::Vec<D> expB(D d, hn::Vec<D> x) {
  const hn::RebindToUnsigned<D> du;
  const hn::RebindToSigned<D> di;
  const auto sh = hn::Set(d, asD(0x42F8000000003FF0ull));
  const auto t = mulAddTowardZero(d, x, hn::Set(d, 1.4426950408889634), sh);
  const auto n = hn::Sub(t, sh);
  const auto j = hn::BitCast(di, hn::And(hn::BitCast(du, t), hn::Set(du, 15)));
  auto r = hn::NegMulAdd(n, hn::Set(d, 0.6931471805599453), x);
  r = hn::NegMulAdd(n, hn::Set(d, 2.3190468138462996e-17), r);
  r = hn::BitCast(d, hn::And(hn::BitCast(du, r), hn::Set(du, 0xBFFFFFFFFFFFFFFFull)));
  const auto r2 = hn::Mul(r, r);
  auto p = hn::MulAdd(hn::Set(d, 0.0014149452874381984), r, hn::Set(d, 0.008332058899382488));
  p = hn::MulAdd(p, r, hn::Set(d, 0.041666695348322125));
  p = hn::MulAdd(p, r, hn::Set(d, 0.16666666637508337));
  const auto q = hn::MulAdd(hn::Mul(r2, r), p, hn::MulAdd(hn::Set(d, 0.5000000000010838), r2, r));
  const auto tj = gather(d, __bxwq4ovk_z0_dexpla_data, j);
  return scaleB(d, hn::MulAdd(tj, q, tj), hn::Floor(n));
}

// Float exponential, polynomial only (the 4- and 8-lane forms), for
// |x| <= 87.34: the lanes expC hands to the scalar path are not fixed here.
template <class D>
inline hn::Vec<D> expCInRange(D d, hn::Vec<D> x) {
  const hn::RebindToUnsigned<D> du;
  const auto sh = hn::Set(d, 12582912.0f);
  const auto t = hn::MulAdd(x, hn::Set(d, 1.4426950216293335f), sh);
  const auto k = hn::Sub(t, sh);
  auto r = hn::NegMulAdd(k, hn::Set(d, 0.693145751953125f), x);
  r = hn::NegMulAdd(k, hn::Set(d, 1.428606765330187e-06f), r);
  auto p = hn::MulAdd(hn::Set(d, 0.008291719481348991f), r, hn::Set(d, 0.041873522102832794f));
  p = hn::MulAdd(p, r, hn::Set(d, 0.16667431592941284f));
  p = hn::MulAdd(p, r, hn::Set(d, 0.4999939203262329f));
  p = hn::MulAdd(p, r, hn::Set(d, 0.9999998807907104f));
  p = hn::MulAdd(p, r, hn::Set(d, 1.0f));
  return hn::BitCast(d, hn::Add(hn::BitCast(du, p), hn::ShiftLeft<23>(hn::BitCast(du, t))));
}

template <class D>
inline hn::Vec<D> expC(D d, hn::Vec<D> x) {
  const hn::RebindToUnsigned<D> du;
  const auto flag =
      hn::RebindMask(d, hn::Gt(hn::And(hn::BitCast(du, x), hn::Set(du, 0x7FFFFFFFu)), hn::Set(du, 0x42AEAC4Fu)));
  const auto res = expCInRange(d, x);
  if (HWY_LIKELY(hn::AllFalse(d, flag))) return res;
  alignas(64) float xs[HWY_MAX_BYTES / 4];
  hn::StoreU(x, d, xs);
  return fixLanes(d, res, flag, [&](size_t i, float* o) { __bxwq4ovk_sexp_cout_rare(&xs[i], o); });
}

// Float exponential, two tables of 32; scaleB handles every range.
template <class D>
inline hn::Vec<D> expD(D d, hn::Vec<D> x) {
  const hn::RebindToUnsigned<D> du;
  const hn::RebindToSigned<D> di;
  const auto sh = hn::Set(d, 12288.0f);
  const auto t = mulAddTowardZero(d, x, hn::Set(d, 1.4426950216293335f), sh);
  const auto m = hn::BitCast(di, hn::And(hn::BitCast(du, t), hn::Set(du, 1023u)));
  const auto n = hn::Sub(t, sh);
  const auto t2 = gather(d, __bxwq4ovk_z0_sexpla_data + 32, hn::And(hn::ShiftRight<5>(m), hn::Set(di, 31)));
  const auto t1 = gather(d, __bxwq4ovk_z0_sexpla_data, hn::And(m, hn::Set(di, 31)));
  // T1[0] alone would make e^0 = 1 + 2^-23.
  const auto a = hn::IfThenElse(hn::Eq(x, hn::Zero(d)), t2, hn::Mul(t1, t2));
  auto r = hn::NegMulAdd(n, hn::Set(d, 0.6931471824645996f), x);
  r = hn::NegMulAdd(n, hn::Set(d, -1.9046542121259336e-09f), r);
  r = hn::IfThenElse(hn::Lt(hn::Abs(r), hn::Set(d, 0.5f)), r, hn::Set(d, 0.5f));
  return scaleB(d, hn::MulAdd(r, a, a), hn::Floor(n));
}

// Float power in double precision (the 4- and 8-lane forms): the float
// lanes of the double tag dd.
template <class DD>
inline hn::Vec<hn::Rebind<float, DD>> powE(DD dd, hn::Vec<hn::Rebind<float, DD>> x,
                                           hn::Vec<hn::Rebind<float, DD>> y) {
  const hn::Rebind<float, DD> df;
  const hn::RebindToUnsigned<DD> du;
  const hn::RebindToSigned<DD> di;
  const auto xd = hn::PromoteTo(dd, x), yd = hn::PromoteTo(dd, y);
  // x normal, positive and below the largest float; y finite.
  auto flag = hn::Not(hn::And(hn::Ge(xd, hn::Set(dd, 1.1754943508222875e-38)),
                              hn::Lt(xd, hn::Set(dd, 3.4028234663852886e38))));
  flag = hn::Or(flag, hn::Not(hn::IsFinite(yd)));
  const auto xb = hn::BitCast(du, xd);
  const auto be = hn::BitCast(di, hn::ShiftRight<52>(xb));
  const auto mp = hn::BitCast(dd, hn::Or(hn::And(xb, hn::Set(du, 0x000FFFFFFFFFFFFFull)),
                                         hn::Set(du, uint64_t(1023 - 10) << 52)));
  const auto rc = hn::Div(hn::Set(df, 1.0f), hn::DemoteTo(df, mp));
  const auto c = hn::PromoteTo(dd, hn::Round(rc));
  const auto big = hn::Gt(c, hn::Set(dd, 724.0));
  const auto k = hn::Sub(hn::ConvertTo(di, c), hn::Set(di, 512));
  const auto e = hn::ConvertTo(dd, hn::Sub(be, hn::IfThenElse(hn::RebindMask(di, big), hn::Set(di, 1023),
                                                               hn::Set(di, 1022))));
  const auto r = hn::MulSub(c, mp, hn::Set(dd, 1.0));
  const auto poly = hn::MulAdd(hn::Set(dd, 0.33333333333308374), r, hn::Set(dd, -0.49999999999988803));
  const auto q = hn::MulAdd(hn::Mul(r, r), poly, r);
  const auto ln = hn::Add(hn::MulAdd(e, hn::Set(dd, 0.6931471805599453), gather(dd, __bxwq_spow_data_internal_y8, k)), q);
  const auto t = hn::Mul(yd, ln);
  const auto th = hn::And(hn::ShiftRight<32>(hn::BitCast(du, t)), hn::Set(du, 0x7FFFFFFFull));
  flag = hn::Or(flag, hn::RebindMask(dd, hn::Gt(hn::BitCast(di, th), hn::Set(di, 0x4059FE36))));
  const auto v = hn::Mul(t, hn::Set(dd, 2954.639443740597));
  const auto sh = hn::Set(dd, 6755399441055744.0);
  const auto s = hn::Add(hn::Sub(v, hn::Set(dd, 0.5)), sh);
  const auto nn = hn::Sub(s, sh);
  const auto sb = hn::BitCast(du, s);
  const auto ex = gather(dd, __bxwq_spow_data_internal_y8 + 513, hn::BitCast(di, hn::And(sb, hn::Set(du, 2047))));
  const auto r2 = hn::Mul(hn::Sub(v, nn), hn::Set(dd, 0.00033850805268231294));
  const auto w = hn::MulAdd(ex, r2, ex);
  const auto wb = hn::Add(hn::BitCast(du, w), hn::And(hn::ShiftLeft<41>(sb), hn::Set(du, 0xFFF0000000000000ull)));
  const auto res = hn::DemoteTo(df, hn::BitCast(dd, wb));
  if (HWY_LIKELY(hn::AllFalse(dd, flag))) return res;
  alignas(64) float xs[HWY_MAX_BYTES / 8], ys[HWY_MAX_BYTES / 8], out[HWY_MAX_BYTES / 8];
  hn::StoreU(x, df, xs);
  hn::StoreU(y, df, ys);
  hn::StoreU(res, df, out);
  uint8_t bits[HWY_MAX_BYTES / 64 + 8] = {};
  hn::StoreMaskBits(dd, flag, bits);
  for (size_t i = 0; i < hn::Lanes(dd); ++i)
    if (bits[i / 8] >> (i % 8) & 1) __bxwq_spow_cout_rare_internal(xs[i], ys[i], &out[i]);
  return hn::LoadU(df, out);
}

// Float power in head-and-tail float (the 16-lane form).
template <class D>
inline hn::Vec<D> powF(D d, hn::Vec<D> x, hn::Vec<D> y) {
  const hn::RebindToUnsigned<D> du;
  const hn::RebindToSigned<D> di;
  const auto inf = hn::Set(d, HUGE_VALF);
  // x positive and finite (subnormals included); y finite.
  const auto flag = hn::Or(hn::Not(hn::And(hn::Gt(x, hn::Zero(d)), hn::Lt(x, inf))), hn::Not(hn::IsFinite(y)));
  const auto sub = hn::Lt(x, hn::Set(d, 1.17549435e-38f));
  const auto xs = hn::IfThenElse(sub, hn::Mul(x, hn::Set(d, 16777216.0f)), x);
  const auto xb = hn::BitCast(du, xs);
  const auto eb = hn::BitCast(di, hn::ShiftRight<23>(xb));
  auto e = hn::Sub(hn::Sub(hn::And(eb, hn::Set(di, 0xFF)), hn::Set(di, 127)),
                   hn::IfThenElseZero(hn::RebindMask(di, sub), hn::Set(di, 24)));
  const auto m = hn::BitCast(d, hn::Or(hn::And(xb, hn::Set(du, 0x007FFFFFu)), hn::Set(du, 126u << 23)));
  const auto c = hn::Mul(hn::Round(hn::Mul(hn::Div(hn::Set(d, 1.0f), m), hn::Set(d, 32.0f))), hn::Set(d, 0.03125f));
  const auto j = hn::And(hn::ConvertTo(di, hn::MulSub(c, hn::Set(d, 32.0f), hn::Set(d, 32.0f))), hn::Set(di, 31));
  e = hn::Add(e, hn::IfThenElseZero(hn::RebindMask(di, hn::Lt(c, hn::Set(d, 1.5f))), hn::Set(di, 1)));
  const auto r = hn::MulSub(c, m, hn::Set(d, 1.0f));
  const auto h0 = hn::Add(hn::ConvertTo(d, e), gather(d, __bxwq_spow_data_internal_avx512, j));
  const auto ih = hn::Set(d, 1.4426950216293335f);
  const auto p = hn::MulAdd(r, ih, h0);
  const auto eP = hn::MulAdd(r, ih, hn::Sub(h0, p));
  auto poly = hn::MulAdd(hn::Set(d, 0.2886277735233307f), r, hn::Set(d, -0.36074772477149963f));
  poly = hn::MulAdd(poly, r, hn::Set(d, 0.48089835047721863f));
  poly = hn::MulAdd(poly, r, hn::Set(d, -0.7213475108146667f));
  poly = hn::MulAdd(poly, r, hn::Set(d, 1.9259822181538766e-08f));
  const auto qq = hn::MulAdd(poly, r, gather(d, __bxwq_spow_data_internal_avx512 + 32, j));
  const auto hh = hn::Add(p, qq);
  const auto bb = hn::Sub(hh, p);
  const auto eH = hn::Add(hn::Sub(p, hn::Sub(hh, bb)), hn::Sub(qq, bb));
  const auto l = hn::Add(eP, eH);
  // y (H + L): head t and tail t' from the product's exact error.
  const auto lim = hn::Set(d, 1000.0f);
  const auto t0 = hn::Mul(y, hh);
  const auto tt = hn::MulAdd(y, l, hn::MulSub(y, hh, t0));
  const auto t = hn::Min(hn::Max(t0, hn::Neg(lim)), lim);
  const auto fl = hn::Floor(hn::Mul(t, hn::Set(d, 16.0f)));
  const auto f = hn::Sub(t, hn::Mul(fl, hn::Set(d, 0.0625f)));
  const auto fi = hn::ConvertTo(di, fl);
  const auto i = hn::And(fi, hn::Set(di, 15));
  const auto g = hn::BitCast(d, hn::And(hn::BitCast(du, hn::Add(f, tt)), hn::Set(du, 0xBFFFFFFFu)));
  auto pg = hn::MulAdd(hn::Set(d, 0.05672148987650871f), g, hn::Set(d, 0.24017876386642456f));
  pg = hn::MulAdd(pg, g, hn::Set(d, 0.6931477785110474f));
  const auto e16 = gather(d, __bxwq_spow_data_internal_avx512 + 64, i);
  const auto res = scaleB(d, hn::MulAdd(hn::Mul(e16, g), pg, e16), hn::ConvertTo(d, hn::ShiftRight<4>(fi)));
  if (HWY_LIKELY(hn::AllFalse(d, flag))) return res;
  alignas(64) float xa[HWY_MAX_BYTES / 4], ya[HWY_MAX_BYTES / 4];
  hn::StoreU(x, d, xa);
  hn::StoreU(y, d, ya);
  return fixLanes(d, res, flag, [&](size_t k, float* o) { __bxwq_spow_cout_rare_internal(xa[k], ya[k], o); });
}

// The named routines over N lanes held in memory order.
template <class T, size_t N>
struct Lanes {
  T v[N];
};

template <class T, size_t N, class F>
inline Lanes<T, N> onLanes(const Lanes<T, N>& x, F&& f) {
  const hn::CappedTag<T, N> d;
  Lanes<T, N> o;
  for (size_t i = 0; i < N; i += hn::Lanes(d)) hn::StoreU(f(d, hn::LoadU(d, x.v + i)), d, o.v + i);
  return o;
}

template <size_t N, class F>
inline Lanes<float, N> onPairs(const Lanes<float, N>& x, const Lanes<float, N>& y, F&& f) {
  const hn::CappedTag<float, N> d;
  Lanes<float, N> o;
  for (size_t i = 0; i < N; i += hn::Lanes(d))
    hn::StoreU(f(d, hn::LoadU(d, x.v + i), hn::LoadU(d, y.v + i)), d, o.v + i);
  return o;
}

template <size_t N>
inline Lanes<float, N> powEOn(const Lanes<float, N>& x, const Lanes<float, N>& y) {
  const hn::CappedTag<double, N> dd;
  const hn::Rebind<float, decltype(dd)> df;
  Lanes<float, N> o;
  for (size_t i = 0; i < N; i += hn::Lanes(dd))
    hn::StoreU(powE(dd, hn::LoadU(df, x.v + i), hn::LoadU(df, y.v + i)), df, o.v + i);
  return o;
}

}  // namespace sx

using sx::Lanes;

#define OVK_SX_EXP(name, T, N, alg)                                                      \
  inline Lanes<T, N> name(const Lanes<T, N>& x) {                                        \
    return sx::onLanes(x, [](auto d, auto v) { return sx::alg(d, v); });                 \
  }
OVK_SX_EXP(__bxwq4ovk_exp2, double, 2, expA)
OVK_SX_EXP(__bxwq4ovk_exp4, double, 4, expA)
OVK_SX_EXP(__bxwq4ovk_exp8, double, 8, expB)
OVK_SX_EXP(__bxwq4ovk_expf4, float, 4, expC)
OVK_SX_EXP(__bxwq4ovk_expf8, float, 8, expC)
OVK_SX_EXP(__bxwq4ovk_expf16, float, 16, expD)
#undef OVK_SX_EXP

inline Lanes<float, 4> __bxwq4ovk_powf4(const Lanes<float, 4>& x, const Lanes<float, 4>& y) {
  return sx::powEOn(x, y);
}
inline Lanes<float, 8> __bxwq4ovk_powf8(const Lanes<float, 8>& x, const Lanes<float, 8>& y) {
  return sx::powEOn(x, y);
}
inline Lanes<float, 16> __bxwq4ovk_powf16(const Lanes<float, 16>& x, const Lanes<float, 16>& y) {
  return sx::onPairs(x, y, [](auto d, auto a, auto b) { return sx::powF(d, a, b); });
}

}  // namespace ovk::image::bilateral

#endif
