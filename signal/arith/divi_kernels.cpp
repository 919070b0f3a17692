// Integer division kernels: quotients formed in double precision (single
// precision for the 16-bit constant and constant-by-vector forms), clamped
// to the destination's range and rounded in the caller's current rounding
// mode, which is read, never set. Clamping to integer bounds before the
// rounding gives the same value as rounding and then saturating.
#include <cmath>
#include <cstdint>
#include <limits>

#include <hwy/highway.h>

#include "signal/arith/div_kernels.h"
#include "signal/frame/element_at.h"
#include "signal/frame/fpctl.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Integral values in the current rounding mode (the vector twin of
// std::nearbyint).
hn::Vec256<double> roundCurrent(hn::Vec256<double> v) {
  return hn::Vec256<double>{_mm256_round_pd(v.raw, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC)};
}

template <class T, class F>
T clampRound(F v) {
  constexpr F lo = static_cast<F>(std::numeric_limits<T>::lowest()), hi = static_cast<F>(std::numeric_limits<T>::max());
  return static_cast<T>(std::nearbyint(v < lo ? lo : v > hi ? hi : v));
}

// The value of a zero divisor: the bound by the dividend's sign, 0 for 0.
template <class T, class N>
T zeroDivisorValue(N n) {
  return n > 0 ? std::numeric_limits<T>::max() : n < 0 ? std::numeric_limits<T>::lowest() : T(0);
}

// ---------------------------------------------------------------- 32s
std::int32_t div32sOne(std::int32_t x, std::int32_t n, double scale, int& met) {
  if (x == 0) {
    met = 1;
    return zeroDivisorValue<std::int32_t>(n);
  }
  return clampRound<std::int32_t>(static_cast<double>(n) * scale / static_cast<double>(x));
}

// Eight quotients in single precision, taken under ties to even where they
// round as the exact quotient q = n 2^-sf / x does. With
// qf = fl(fl(n) / (fl(x) 2^sf)) the three roundings (the scaling is exact)
// leave |q - qf| below 3.000001 2^-24 |qf|, within b = |qf| 2^-22. Where
// |qf - R| + b < 1/2 for R = nearest(qf), q lies strictly inside
// (R - 1/2, R + 1/2) and rounds to R. For sf in 0..32 the double-precision
// quotient rounds to R as well: its error stays below the distance from q to
// the nearest multiple of 1/2 other than q (a denominator of |x| 2^sf and a
// relative error of 2^-53 on a quotient below 2^31 / (|x| 2^sf)). The test
// fails for every |qf| >= 2^22 and, through a NaN divisor, for a zero one,
// which divides without raising a flag.
template <bool Scaled>
class Div32sSingle {
 public:
  explicit Div32sSingle(int sf) : scale_(hn::Set(df_, std::ldexp(1.0f, sf))) {}

  // R of eight elements and the mask of the lanes that pass the test.
  hn::Mask256<float> quotient(const std::int32_t* a, const std::int32_t* b, hn::Vec256<float>& r) const {
    const auto x = hn::LoadU(di_, a);
    const auto zeroNaN = hn::BitCast(df_, hn::VecFromMask(di_, hn::Eq(x, hn::Zero(di_))));
    auto xf = hn::Or(hn::ConvertTo(df_, x), zeroNaN);
    if constexpr (Scaled) xf = hn::Mul(xf, scale_);
    const auto q = hn::Div(hn::ConvertTo(df_, hn::LoadU(di_, b)), xf);
    r = hn::Round(q);
    const auto slack = hn::MulAdd(hn::Abs(q), hn::Set(df_, 0x1p-22f), hn::Abs(hn::Sub(q, r)));
    return hn::Lt(slack, hn::Set(df_, 0.5f));
  }

  void store(hn::Vec256<float> r, std::int32_t* d) const { hn::StoreU(hn::Vec256<std::int32_t>{_mm256_cvttps_epi32(r.raw)}, di_, d); }

 private:
  hn::Full256<float> df_;
  hn::Full256<std::int32_t> di_;
  hn::Vec256<float> scale_;
};

// Blocks of four, two a step so that two divisions are in flight. The
// quotient converts in the current rounding mode in one instruction (the same
// integer as rounding it first: both bounds are integers). With |x| >= 1 the
// quotient of a factor sf > 0 lies within +-2^30 and needs no clamp, and that
// of sf = 0 within [-2^31, 2^31] needs only the upper one (INT_MIN / -1).
// Under ties to even with a factor of 0..32, sixteen elements a step take
// the single-precision quotients, and a block with a lane that fails their
// test divides in double precision.
template <bool Scaled, bool Wide>
int div32sBlocks(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len, int sf, double scale) {
  const hn::Full256<double> dd;
  const hn::Rebind<std::int32_t, decltype(dd)> di;
  const auto vs = hn::Set(dd, scale), one = hn::Set(dd, 1.0), z = hn::Zero(dd);
  const auto lo = hn::Set(dd, -2147483648.0), hi = hn::Set(dd, 2147483647.0);
  int met = 0;
  auto quotient = [&](int at) {
    const auto x = hn::PromoteTo(dd, hn::LoadU(di, a + at));
    const auto n = hn::PromoteTo(dd, hn::LoadU(di, b + at));
    const auto zero = hn::Eq(x, z);
    auto q = hn::Div(Scaled ? hn::Mul(n, vs) : n, hn::IfThenElse(zero, one, x));
    if constexpr (Wide) q = hn::Max(q, lo);
    if constexpr (Wide || !Scaled) q = hn::Min(q, hi);
    if (HWY_UNLIKELY(!hn::AllFalse(dd, zero))) {
      // A zero divisor: the bound by the dividend's sign, 0 for 0.
      met = 1;
      q = hn::IfThenElse(zero, hn::IfThenElse(hn::Gt(n, z), hi, hn::IfThenElseZero(hn::Lt(n, z), lo)), q);
    }
    return q;
  };
  auto store = [&](int at, hn::Vec256<double> q) { hn::StoreU(hn::Vec128<std::int32_t>{_mm256_cvtpd_epi32(q.raw)}, di, d + at); };
  int i = 0;
  if (sf >= 0 && sf <= 32 && (ps_get_ssx() & kMxcsrRounding) == 0) {
    // Single elements first up to the destination's 32-byte boundary (every
    // path gives the same quotient).
    const auto dp = reinterpret_cast<std::uintptr_t>(d);
    if ((dp & 3) == 0 && len >= 64) {
      for (const int head = static_cast<int>(((32 - (dp & 31)) & 31) / 4); i < head; ++i) storeAt(d, i, div32sOne(loadAt(a, i), loadAt(b, i), scale, met));
    }
    const Div32sSingle<Scaled> single(sf);
    const hn::Full256<float> df;
    auto redo = [&](int at) {
      for (int k = at; k < at + 16; k += 8) {
        const auto q0 = quotient(k), q1 = quotient(k + 4);
        store(k, q0);
        store(k + 4, q1);
      }
    };
    if (d != a && d != b) {
      // Every block is stored, and those that failed the test are marked in
      // a mask of 32 blocks without a branch and divided again in double
      // precision once the mask is full.
      std::uint32_t failed = 0;
      int base = i;
      auto redoFailed = [&] {
        for (; failed != 0; failed &= failed - 1) redo(base + 16 * __builtin_ctz(failed));
      };
      for (; i + 16 <= len; i += 16) {
        hn::Vec256<float> r0, r1;
        const auto fine0 = single.quotient(a + i, b + i, r0), fine1 = single.quotient(a + i + 8, b + i + 8, r1);
        // (a failed lane stores 0: its R may be a NaN or out of range,
        // whose conversion would raise the invalid flag)
        single.store(hn::IfThenElseZero(fine0, r0), d + i);
        single.store(hn::IfThenElseZero(fine1, r1), d + i + 8);
        const int k = (i - base) >> 4;
        failed |= static_cast<std::uint32_t>(!hn::AllTrue(df, hn::And(fine0, fine1))) << k;
        if (k == 31) {
          redoFailed();
          base = i + 16;
        }
      }
      redoFailed();
    } else {
      for (; i + 16 <= len; i += 16) {
        hn::Vec256<float> r0, r1;
        const auto fine0 = single.quotient(a + i, b + i, r0), fine1 = single.quotient(a + i + 8, b + i + 8, r1);
        if (HWY_LIKELY(hn::AllTrue(df, hn::And(fine0, fine1)))) {
          single.store(r0, d + i);
          single.store(r1, d + i + 8);
        } else {
          redo(i);
        }
      }
    }
  }
  for (; i + 8 <= len; i += 8) {
    const auto q0 = quotient(i), q1 = quotient(i + 4);
    store(i, q0);
    store(i + 4, q1);
  }
  if (i + 4 <= len) {
    store(i, quotient(i));
    i += 4;
  }
  for (; i < len; ++i) storeAt(d, i, div32sOne(loadAt(a, i), loadAt(b, i), scale, met));
  return met;
}

int div32s(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len, int sf) {
  const double scale = std::ldexp(1.0, -sf);
  return sf > 0 ? div32sBlocks<true, false>(a, b, d, len, sf, scale)
         : sf == 0 ? div32sBlocks<false, false>(a, b, d, len, sf, scale)
                   : div32sBlocks<true, true>(a, b, d, len, sf, scale);
}

// ---------------------------------------------------------------- 32s / 16s
// Single elements divide first and scale after: (n / x) * 2^-sf.
std::int16_t div32s16sOne(std::int16_t x, std::int32_t n, double scale, int& met) {
  if (x == 0) {
    met = 1;
    return zeroDivisorValue<std::int16_t>(n);
  }
  return clampRound<std::int16_t>(static_cast<double>(n) / static_cast<double>(x) * scale);
}

// Groups of four: elements k and k + 2 share one division,
// R = 2^-sf / (x_k * x_(k+2)), q_k = n_k * (x_(k+2) * R), a zero divisor
// taken as 1 inside the product.
int div32s16s(const std::int16_t* a, const std::int32_t* b, std::int16_t* d, int len, int sf) {
  const double scale = std::ldexp(1.0, -sf);
  const auto dp = reinterpret_cast<std::uintptr_t>(d);
  int head = (dp & 1) ? 0 : static_cast<int>(((8 - (dp & 7)) & 7) / 2);
  if (head > len) head = len;
  int met = 0;
  int i = 0;
  for (; i < head; ++i) storeAt(d, i, div32s16sOne(loadAt(a, i), loadAt(b, i), scale, met));
  const hn::Full256<double> dd;
  const hn::Rebind<std::int32_t, decltype(dd)> di;
  const hn::Rebind<std::int16_t, decltype(dd)> dh;
  const auto vs = hn::Set(dd, scale), one = hn::Set(dd, 1.0), z = hn::Zero(dd);
  const auto lo = hn::Set(dd, -32768.0), hi = hn::Set(dd, 32767.0);
  for (; i + 4 <= len; i += 4) {
    const auto x = hn::PromoteTo(dd, hn::PromoteTo(di, hn::LoadU(dh, a + i)));
    const auto n = hn::PromoteTo(dd, hn::LoadU(di, b + i));
    const auto zero = hn::Eq(x, z);
    const auto e = hn::IfThenElse(zero, one, x);
    const auto ex = hn::SwapAdjacentBlocks(e);
    const auto r = hn::Div(vs, hn::Mul(e, ex));
    auto q = hn::Min(hn::Max(hn::Mul(n, hn::Mul(ex, r)), lo), hi);
    if (!hn::AllFalse(dd, zero)) {
      met = 1;
      q = hn::IfThenElse(zero, hn::IfThenElse(hn::Gt(n, z), hi, hn::IfThenElseZero(hn::Lt(n, z), lo)), q);
    }
    hn::StoreU(hn::DemoteTo(dh, hn::DemoteTo(di, roundCurrent(q))), dh, d + i);
  }
  for (; i < len; ++i) storeAt(d, i, div32s16sOne(loadAt(a, i), loadAt(b, i), scale, met));
  return met;
}

// ---------------------------------------------------------------- 16sc
// Exact integer magnitude and numerators (2^31 for -32768 in all four
// parts stays positive), times s = 2^-sf / m.
int div16sc(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int sf) {
  const double scale = std::ldexp(1.0, -sf);
  int met = 0;
  for (int i = 0; i < len; ++i) {
    const std::int64_t c = loadAt(a, i).re, e = loadAt(a, i).im, x = loadAt(b, i).re, y = loadAt(b, i).im;
    const std::int64_t m = c * c + e * e;
    const bool zero = m == 0;
    const double s = scale / static_cast<double>(zero ? 1 : m);
    const double re = static_cast<double>(x * c + y * e) * s, im = static_cast<double>(y * c - x * e) * s;
    met |= zero;
    storeAt(d, i, zero ? Complex16s{0, 0} : Complex16s{clampRound<std::int16_t>(re), clampRound<std::int16_t>(im)});
  }
  return met;
}

// By a nonzero constant: s = 2^-sf / |val|^2 once, then exact numerators.
void divC16sc(const Complex16s* src, Complex16s val, Complex16s* d, int len, int sf) {
  const std::int64_t c = val.re, e = val.im;
  const double s = std::ldexp(1.0, -sf) / static_cast<double>(c * c + e * e);
  for (int i = 0; i < len; ++i) {
    const std::int64_t x = loadAt(src, i).re, y = loadAt(src, i).im;
    const double re = static_cast<double>(x * c + y * e) * s, im = static_cast<double>(y * c - x * e) * s;
    storeAt(d, i, Complex16s{clampRound<std::int16_t>(re), clampRound<std::int16_t>(im)});
  }
}

// ---------------------------------------------------------------- 16s by a constant
// float(x) * R with R = 2^-sf / val in single precision.
void divC16s(const std::int16_t* src, std::int16_t val, std::int16_t* d, int len, int sf) {
  const float r = std::ldexp(1.0f, -sf) / static_cast<float>(val);
  const hn::Full256<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<std::int16_t, decltype(df)> dh;
  const auto vr = hn::Set(df, r), lo = hn::Set(df, -32768.0f), hi = hn::Set(df, 32767.0f);
  int i = 0;
  for (; i + 8 <= len; i += 8) {
    const auto x = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(dh, src + i)));
    const auto q = hn::Min(hn::Max(hn::Mul(x, vr), lo), hi);
    hn::StoreU(hn::DemoteTo(dh, hn::NearestInt(q)), dh, d + i);
  }
  for (; i < len; ++i) storeAt(d, i, clampRound<std::int16_t>(static_cast<float>(loadAt(src, i)) * r));
}

// ---------------------------------------------------------------- v / 16u
// Single elements (up to the destination's 16-byte boundary and after the
// last block of eight) divide exactly; blocks of eight use the estimate r of
// x: q0 = v*r, e = 1 - x*r, q1 = q0 + e*q0, q = q1 + q1*(e*e), each step
// rounded. A zero element gives 65535.
std::uint16_t divCRev16uOne(std::uint16_t x, float v, int& met) {
  if (x == 0) {
    met = 1;
    return 65535;
  }
  return static_cast<std::uint16_t>(std::nearbyint(v / static_cast<float>(x)));
}

int divCRev16u(const std::uint16_t* src, std::uint16_t val, std::uint16_t* d, int len) {
  const float v = val;
  const auto dp = reinterpret_cast<std::uintptr_t>(d);
  int head = (dp & 1) ? 0 : static_cast<int>(((16 - (dp & 15)) & 15) / 2);
  if (head > len) head = len;
  int met = 0;
  int i = 0;
  for (; i < head; ++i) storeAt(d, i, divCRev16uOne(loadAt(src, i), v, met));
  const hn::Full256<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<std::uint16_t, decltype(df)> du;
  const hn::Full256<std::uint16_t> dw;
  // q lies in [0, 65535 (1 + 2^-20)]: the conversion cannot overflow and the
  // unsigned narrowing saturates the top.
  const auto vv = hn::Set(df, v), one = hn::Set(df, 1.0f), z = hn::Zero(df), top = hn::Set(df, 65535.0f);
  auto estimate = [&](hn::Vec256<float> x) {
    const auto r = hn::ApproximateReciprocal(x);
    const auto q0 = hn::Mul(vv, r);
    const auto e = hn::Sub(one, hn::Mul(x, r));
    const auto q1 = hn::Add(q0, hn::Mul(e, q0));
    return hn::Add(q1, hn::Mul(q1, hn::Mul(e, e)));
  };
  auto toInt = [](hn::Vec256<float> q) { return _mm256_cvtps_epi32(q.raw); };
  auto zeros = hn::Eq(one, z);
  auto block8 = [&](int at) {
    const auto x = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(du, src + at)));
    const auto zero = hn::Eq(x, z);
    zeros = hn::Or(zeros, zero);
    const auto q = hn::IfThenElse(zero, top, estimate(x));
    hn::StoreU(hn::DemoteTo(du, hn::Vec256<std::int32_t>{toInt(q)}), du, d + at);
  };
  // Thirty-two elements a step while none is zero. Each 128-bit half of a
  // vector of sixteen widens by unpacking with zeros into its low and high
  // four, which one pack of the two quotient vectors puts back in order. The
  // four estimates go a stage at a time, so that their chains overlap.
  const auto zw = hn::Zero(dw);
  const hn::RepartitionToWide<decltype(dw)> dz;
  // (one block first when that puts the stores on 32-byte boundaries)
  if (((dp + 2 * static_cast<std::uintptr_t>(i)) & 31) == 16 && i + 40 <= len) {
    block8(i);
    i += 8;
  }
  for (; i + 32 <= len; i += 32) {
    const auto w0 = hn::LoadU(dw, src + i), w1 = hn::LoadU(dw, src + i + 16);
    if (HWY_UNLIKELY(!hn::AllFalse(dw, hn::Eq(hn::Min(w0, w1), zw)))) {
      for (int k = 0; k < 32; k += 8) block8(i + k);
      continue;
    }
    hn::Vec256<float> x[4], r[4], q0[4], e[4], q[4];
    x[0] = hn::ConvertTo(df, hn::BitCast(di, hn::ZipLower(dz, w0, zw)));
    x[1] = hn::ConvertTo(df, hn::BitCast(di, hn::ZipUpper(dz, w0, zw)));
    x[2] = hn::ConvertTo(df, hn::BitCast(di, hn::ZipLower(dz, w1, zw)));
    x[3] = hn::ConvertTo(df, hn::BitCast(di, hn::ZipUpper(dz, w1, zw)));
    for (int k = 0; k < 4; ++k) r[k] = hn::ApproximateReciprocal(x[k]);
    for (int k = 0; k < 4; ++k) q0[k] = hn::Mul(vv, r[k]);
    for (int k = 0; k < 4; ++k) e[k] = hn::Sub(one, hn::Mul(x[k], r[k]));
    for (int k = 0; k < 4; ++k) q[k] = hn::Add(q0[k], hn::Mul(e[k], q0[k]));
    for (int k = 0; k < 4; ++k) e[k] = hn::Mul(e[k], e[k]);
    for (int k = 0; k < 4; ++k) q[k] = hn::Add(q[k], hn::Mul(q[k], e[k]));
    hn::StoreU(hn::Vec256<std::uint16_t>{_mm256_packus_epi32(toInt(q[0]), toInt(q[1]))}, dw, d + i);
    hn::StoreU(hn::Vec256<std::uint16_t>{_mm256_packus_epi32(toInt(q[2]), toInt(q[3]))}, dw, d + i + 16);
  }
  for (; i + 8 <= len; i += 8) block8(i);
  if (!hn::AllFalse(df, zeros)) met = 1;
  for (; i < len; ++i) storeAt(d, i, divCRev16uOne(loadAt(src, i), v, met));
  return met;
}

}  // namespace

int ownovksDiv_32s(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len, int sf) { return div32s(a, b, d, len, sf); }
int ownovksDiv_32s16s(const std::int16_t* a, const std::int32_t* b, std::int16_t* d, int len, int sf) { return div32s16s(a, b, d, len, sf); }
int ownovksDiv_16sc(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int sf) { return div16sc(a, b, d, len, sf); }
void ownovksDivC_16s(const std::int16_t* s, std::int16_t val, std::int16_t* d, int len, int sf) { divC16s(s, val, d, len, sf); }
void ownovksDivC_16sc(const Complex16s* s, Complex16s val, Complex16s* d, int len, int sf) { divC16sc(s, val, d, len, sf); }
int ownovksDivCRev_16u(const std::uint16_t* s, std::uint16_t val, std::uint16_t* d, int len) { return divCRev16u(s, val, d, len); }

}  // namespace ovk
