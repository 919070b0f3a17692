// Double-precision inverse hyperbolic sine, cosine and tangent. Each forms
// the argument of one logarithm, 1 + v with v = |x| + sqrt(x^2 + 1) - 1,
// x - 1 + sqrt(x^2 - 1) or 2|x| / (1 - |x|), from a 12-bit estimate (of the
// reciprocal square root or the reciprocal) refined by a short series in its
// residual, and takes it through one logarithm stage: the significand's
// rounded reciprocal R = 512 ... 1024 picks a table entry and 1 + r = R m
// goes to a short series. High accuracy carries every stage as a pair of
// doubles with the two-part table; lower and fast drop the low parts and
// read the one-value table. From 2^30 on the sine and cosine take
// ln(|x| 2^-30) + 31 ln 2. The inverse sine settles infinities and NaN in
// the vector code; the cosine (x <= 1 but 1 itself, NaN, +inf) and the
// tangent (|x| >= 1, NaN) finish those lanes one by one with their statuses.
#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/exp/lanes.h"
#include "vm/frame/kernel.h"
#include "vm/hyper/kernels.h"
#include "vm/hyper/rows.h"
#include "vm/log/log_table_64f.h"
#include "vm/root/estimate.h"

namespace ovk::vm {
namespace {

enum Stage {
  kStageHigh,     // pairs throughout, two-part table
  kStageLowComp,  // the reduced argument's rounding error carried once
  kStageLow,      // plain reduced argument, degree 5
  kStageFast,     // plain reduced argument, degree 3
};

template <class D>
HWY_INLINE hn::Vec<D> keepBits(D d, hn::Vec<D> v, std::uint64_t mask) {
  return hn::And(v, setBits(d, mask));
}

// The float estimates of 1/v and 1/sqrt(v), good to well within 2^-14, on
// doubles in float range.
template <class D>
HWY_INLINE hn::Vec<D> rcpEst(D d, hn::Vec<D> v) {
  const hn::Rebind<float, D> df;
  return hn::PromoteTo(d, rcpEstimate14(df, hn::DemoteTo(df, v)));
}
template <class D>
HWY_INLINE hn::Vec<D> rsqrtEst(D d, hn::Vec<D> v) {
  const hn::Rebind<float, D> df;
  return hn::PromoteTo(d, rsqrtEstimate14(df, hn::DemoteTo(df, v)));
}

// ln(H + L + Vl) + a ln 2 for H > 0 (Vl read by the high stage only; a is 0
// or 31).
template <int kStage, class D, class V = hn::Vec<D>>
HWY_INLINE V lnStage(D d, V H, V L, V Vl, V a) {
  const IntTag<D> di;
  const V two52 = hn::Set(d, 0x1p52);
  const auto Hb = hn::BitCast(di, H);
  const auto ebits = hn::And(Hb, hn::Set(di, 0x7FF0000000000000ll));
  const V m = hn::BitCast(d, hn::Or(hn::And(Hb, hn::Set(di, 0x000FFFFFFFFFFFFFll)), hn::Set(di, 0x3F50000000000000ll)));
  const V R = hn::Round(rcpEst(d, m));
  const auto j = hn::Sub(hn::BitCast(di, hn::Add(R, two52)), hn::Set(di, 0x4330000000000000ll + 512));
  // The biased exponent as a double through the bits of 2^52 + E.
  const V E = hn::Sub(hn::BitCast(d, hn::Or(hn::ShiftRight<52>(ebits), hn::BitCast(di, two52))), two52);
  const V Pr = hn::Mul(hn::BitCast(d, hn::Sub(hn::Set(di, 0x7F40000000000000ll), ebits)), R);
  const V rh = hn::MulAdd(Pr, H, hn::Set(d, -1.0));
  const V C2 = setBits(d, 0xBFDFFFFFFFFFF81Full), C3 = setBits(d, 0x3FD55555555543C5ull);
  const V C4 = setBits(d, 0xBFD0000148058EE1ull), C5 = setBits(d, 0x3FC9999CACDB4D0Aull);
  if constexpr (kStage == kStageHigh) {
    const V q1 = hn::Mul(Pr, L);
    const V r = hn::Add(rh, q1);
    const V rl = hn::MulAdd(Pr, Vl, hn::Sub(q1, hn::Sub(r, rh)));
    const V r2 = hn::Mul(r, r);
    const V w = hn::MulAdd(hn::MulAdd(C5, r, C4), r2, hn::MulAdd(C3, r, C2));
    const V poly = hn::MulAdd(w, r2, rl);
    const V K = hn::Add(E, a);
    V Thi, Tlo;
    hyper::loadPairs(d, vdlog1p_data.pair, j, Thi, Tlo);
    const V B = hn::MulAdd(K, setBits(d, 0x3FE62E42FEFA0000ull), Thi);
    const V S = hn::Add(B, r);
    const V e3 = hn::Sub(r, hn::Sub(S, B));
    const V lo = hn::MulAdd(K, setBits(d, 0x3D7CF79ABC9E0000ull), Tlo);
    return hn::Add(hn::Add(hn::Add(lo, e3), poly), S);
  } else {
    const V b = hn::IfThenElse(hn::Le(R, hn::Set(d, 724.0)), hn::Set(d, 1022.0), hn::Set(d, 1023.0));
    const V Kl = hn::Mul(hn::Sub(hn::Add(E, a), b), setBits(d, 0x3FE62E42FEFA39EFull));
    V T, unused;
    hyper::loadPairs<1>(d, vdlog1p_data.bal, j, T, unused);
    if constexpr (kStage == kStageFast) {
      const V r = hn::Add(rh, hn::Mul(Pr, L));
      return hn::MulAdd(hn::Mul(r, r), hn::MulAdd(C3, r, C2), hn::Add(hn::Add(r, T), Kl));
    } else if constexpr (kStage == kStageLow) {
      const V r = hn::Add(rh, hn::Mul(Pr, L));
      const V r2 = hn::Mul(r, r);
      const V w = hn::MulAdd(hn::MulAdd(C5, r, C4), r2, hn::MulAdd(C3, r, C2));
      return hn::Add(hn::Add(hn::MulAdd(w, r2, r), T), Kl);
    } else {
      const V q1 = hn::Mul(Pr, L);
      const V r = hn::Add(rh, q1);
      const V rl = hn::Sub(q1, hn::Sub(r, rh));
      const V r2 = hn::Mul(r, r);
      const V w = hn::MulAdd(hn::MulAdd(C5, r, C4), r2, hn::MulAdd(C3, r, C2));
      return hn::Add(hn::Add(hn::Add(r, hn::MulAdd(w, r2, rl)), T), Kl);
    }
  }
}

// 1 + u as W + wl: the larger and the smaller of 1 and u, their sum cut to
// 43 bits (where `cut` and u >= 2^-31), and what the cut sum lost.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V onePlus(D d, V u, bool cut, V& wl) {
  const V one = hn::Set(d, 1.0);
  const V M = hn::Max(one, u), n = hn::Min(one, u);
  V W = hn::Add(M, n);
  if (cut) W = hn::IfThenElse(hn::Ge(hn::Abs(u), hn::Set(d, 0x1p-31)), keepBits(d, W, 0xFFFFFFFFFFFFFC00ull), W);
  wl = hn::Add(hn::Sub(M, W), n);
  return W;
}

// The root's head: y = 1/sqrt(b) cut to 12 bits, g = b y and gl = bl y (g
// exact); returns the residual e = 1 - (b + bl) y^2.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rootHead(D d, V b, V bl, V& g, V& gl) {
  const V y = keepBits(d, rsqrtEst(d, b), 0xFFFFFE0000000000ull);
  g = hn::Mul(b, y);
  gl = hn::Mul(bl, y);
  return hn::NegMulAdd(gl, y, hn::NegMulAdd(g, y, hn::Set(d, 1.0)));
}

constexpr int stageOf(int acc) {
  return acc == AccuracyHigh ? kStageHigh : acc == AccuracyLow ? kStageLow : kStageFast;
}

template <int kAcc>
struct Asinh64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::None;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    constexpr bool kHigh = kAcc == AccuracyHigh;
    const V one = hn::Set(d, 1.0), half = hn::Set(d, 0.5);
    const V ax = hn::Abs(x);
    const auto large = notLess(d, ax, hn::Set(d, 0x1p30));
    const V x2h = hn::Mul(x, x);
    const V x2l = hn::MulSub(x, x, x2h);
    const V s = hn::Add(x2h, one);
    const V sl = hn::Add(hn::Add(hn::Sub(one, s), x2h), x2l);
    const V shi = keepBits(d, s, 0xFFFFFFFFFF000000ull);
    const V tlo = hn::Add(hn::Sub(s, shi), sl);
    V y0, tr;
    const V e = rootHead(d, shi, tlo, y0, tr);
    V p = hn::MulAdd(hn::Set(d, 0.24609375), e, hn::Set(d, 0.2734375));
    p = hn::MulAdd(p, e, hn::Set(d, 0.3125));
    p = hn::MulAdd(p, e, hn::Set(d, 0.375));
    p = hn::MulAdd(p, e, half);
    p = hn::Mul(p, e);
    const V c = hn::MulAdd(p, hn::Add(y0, tr), tr);
    const V y1 = hn::Sub(y0, one);
    V h = hn::Add(y1, c);
    V hl = hn::Add(hn::Sub(y1, h), c);
    // Small arguments: a - a^2/2 + a^3/2 in a = x^2/2.
    const V sa = hn::Mul(half, hn::Add(x2h, x2l));
    const V sa2 = hn::Mul(sa, sa);
    const V sz = hn::Mul(half, hn::MulAdd(sa, sa2, hn::Neg(sa2)));
    const V sh = hn::Add(sa, sz);
    const auto small = hn::Le(ax, hn::Set(d, 0x1p-9));
    h = hn::IfThenElse(small, sh, h);
    const V u = hn::Add(ax, h);
    V wl;
    V W = onePlus(d, u, kAcc != AccuracyFast, wl);
    W = hn::IfThenElse(large, hn::Mul(ax, hn::Set(d, 0x1p-30)), W);
    wl = hn::IfThenZeroElse(large, wl);
    V ul = hn::Zero(d);
    if constexpr (kHigh) {
      hl = hn::IfThenElse(small, hn::Add(hn::Sub(sa, sh), sz), hl);
      ul = hn::IfThenZeroElse(large, hn::Add(hn::Add(hn::Sub(ax, u), h), hl));
    }
    const V a = hn::IfThenElseZero(large, hn::Set(d, 31.0));
    const V y = hn::Xor(lnStage<stageOf(kAcc)>(d, W, wl, ul, a), hn::And(x, hn::Set(d, -0.0)));
    // Infinities stay, NaN comes back quietened.
    const auto nonFinite = notLessEq(d, ax, setBits(d, 0x7FEFFFFFFFFFFFFFull));
    const auto frac0 = hn::Eq(keepBits(d, x, 0x000FFFFFFFFFFFFFull), hn::Zero(d));
    return hn::IfThenElse(nonFinite, hn::IfThenElse(frac0, x, hn::Mul(x, x)), y);
  }
};

template <int kAcc>
struct Acosh64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr double kFill = 2.5;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V one = hn::Set(d, 1.0);
    special = hn::Or(notLess(d, one, x), hn::Gt(x, setBits(d, 0x7FEFFFFFFFFFFFFFull)));
    V Th, Tl;
    if constexpr (kAcc == AccuracyHigh) {
      const V P = hn::Mul(x, x);
      const V Pl = hn::MulSub(x, x, P);
      const V Qv = hn::Sub(P, one);
      const V Tl0 = hn::Sub(Pl, hn::Add(hn::Sub(Qv, P), one));
      Th = keepBits(d, Qv, 0xFFFFFFFFFF000000ull);
      Tl = hn::Add(hn::Sub(Qv, Th), Tl0);
    } else {
      const V T = hn::MulSub(x, x, one);
      Th = keepBits(d, T, 0xFFFFFFFFFF000000ull);
      Tl = hn::Sub(T, Th);
    }
    V Sh, Sl;
    const V e = rootHead(d, Th, Tl, Sh, Sl);
    V p;
    if constexpr (kAcc == AccuracyFast) {
      p = hn::Mul(hn::MulAdd(hn::Set(d, 0.375), e, hn::Set(d, 0.5)), e);
    } else {
      V q = hn::MulAdd(setBits(d, 0x3FCF800025DE102Full), e, setBits(d, 0x3FD1800013D9D428ull));
      q = hn::MulAdd(q, e, setBits(d, 0x3FD3FFFFFFFFFFFAull));
      q = hn::MulAdd(q, e, setBits(d, 0x3FD7FFFFFFFFFFFAull));
      q = hn::MulAdd(q, e, hn::Set(d, 0.5));
      p = hn::Mul(q, e);
    }
    const V xm1 = hn::Sub(x, one);
    V Vv, Vl = hn::Zero(d);
    if constexpr (kAcc == AccuracyHigh) {
      const V c = hn::MulAdd(p, hn::Add(Sh, Sl), Sl);
      const V A = hn::Add(xm1, Sh);
      Vv = hn::Add(A, c);
      Vl = hn::Add(hn::Sub(A, Vv), c);
    } else {
      const V Sq = hn::Add(Sh, Sl);
      Vv = hn::Add(xm1, hn::MulAdd(p, Sq, Sq));
    }
    V L;
    V H = onePlus(d, Vv, kAcc != AccuracyFast, L);
    const auto large = hn::Ge(x, hn::Set(d, 0x1p30));
    H = hn::IfThenElse(large, hn::Mul(x, hn::Set(d, 0x1p-30)), H);
    L = hn::IfThenZeroElse(large, L);
    Vl = hn::IfThenZeroElse(large, Vl);
    const V a = hn::IfThenElseZero(large, hn::Set(d, 31.0));
    constexpr int kStage = kAcc == AccuracyHigh ? kStageHigh : kAcc == AccuracyLow ? kStageLowComp : kStageFast;
    return lnStage<kStage>(d, H, L, Vl, a);
  }
  // NaN gives x * x and +inf itself, 1 gives +0, all without a status;
  // every other x below 1 the quiet NaN and StatusOutsideDomainMet.
  static StatusCode rare(const double* px, double* r) {
    const double x = *px;
    if (std::isnan(x)) {
      *r = x * x;
    } else if (x == std::numeric_limits<double>::infinity()) {
      *r = x;
    } else if (x == 1.0) {
      *r = 0.0;
    } else {
      *r = std::numeric_limits<double>::quiet_NaN();
      return StatusOutsideDomainMet;
    }
    return StatusOk;
  }
};

template <int kAcc>
struct Atanh64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V one = hn::Set(d, 1.0);
    const V a = hn::Abs(x);
    special = notLess(d, a, one);
    const V N = hn::Add(a, a);
    const V Dv = hn::Sub(one, a);
    const V dl = hn::Sub(hn::Sub(one, Dv), a);
    const V y = keepBits(d, rcpEst(d, Dv), 0xFFFFFE0000000000ull);
    V e = hn::NegMulAdd(y, Dv, one);
    e = hn::NegMulAdd(y, dl, e);
    const V Nh = keepBits(d, N, 0xFFFFFFFFFFFFF000ull);
    const V Nl = hn::Sub(N, Nh);
    const V Qh = hn::Mul(y, Nh);
    const V Ql = hn::Mul(y, Nl);
    const V g = hn::Mul(e, hn::MulAdd(hn::MulAdd(e, e, e), hn::MulAdd(e, e, one), one));
    const V Cq = hn::Add(hn::Mul(g, Qh), hn::MulAdd(g, Ql, Ql));
    const V U = hn::Add(Qh, Cq);
    const V Ul = kAcc == AccuracyHigh ? hn::Add(hn::Sub(Qh, U), Cq) : hn::Zero(d);
    V L;
    const V H = onePlus(d, U, kAcc != AccuracyFast, L);
    const V G = lnStage<stageOf(kAcc)>(d, H, L, Ul, hn::Zero(d));
    const V sign = hn::And(x, hn::Set(d, -0.0));
    const V tiny = hn::Or(hn::MulAdd(x, x, x), sign);
    return hn::IfThenElse(hn::Ge(a, setBits(d, 0x0350000000000000ull)), hn::Or(hn::Mul(G, hn::Set(d, 0.5)), sign), tiny);
  }
  // NaN gives x * x without a status, +-1 give +-inf and StatusPoleMet,
  // |x| > 1 the quiet NaN and StatusOutsideDomainMet.
  static StatusCode rare(const double* px, double* r) {
    const double x = *px;
    if (std::isnan(x)) {
      *r = x * x;
      return StatusOk;
    }
    if (std::fabs(x) == 1.0) {
      *r = std::copysign(std::numeric_limits<double>::infinity(), x);
      return StatusPoleMet;
    }
    *r = std::numeric_limits<double>::quiet_NaN();
    return StatusOutsideDomainMet;
  }
};

}  // namespace

StatusCode own_ovks_dAsinh_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Asinh64K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_dAsinh_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Asinh64K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_dAsinh_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Asinh64K<AccuracyFast>>(s, d, n); }
StatusCode own_ovks_dAcosh_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Acosh64K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_dAcosh_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Acosh64K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_dAcosh_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Acosh64K<AccuracyFast>>(s, d, n); }
StatusCode own_ovks_dAtanh_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Atanh64K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_dAtanh_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Atanh64K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_dAtanh_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Atanh64K<AccuracyFast>>(s, d, n); }

}  // namespace ovk::vm
