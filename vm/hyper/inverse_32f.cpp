// Single-precision inverse hyperbolic sine, cosine and tangent, in float
// throughout. Each forms the argument of one logarithm, 1 + v with
// v = |x| + sqrt(x^2 + 1) - 1, x - 1 + sqrt(x^2 - 1) or 2|x| / (1 - |x|), from
// an estimate cut to 8 (root) or 12 (reciprocal) bits, so that the first
// products and residuals are exact, and a short series in the residual.
// High accuracy carries the stages as pairs of floats into the table
// logarithm (k = 128 ... 256 the rounded reciprocal of the significand);
// lower and fast reduce to [2/3, 4/3) and evaluate a polynomial of degree 9
// or 5. From 2^30 on the sine and cosine take ln(|x| 2^-30) + 31 ln 2.
// Special lanes (infinities and NaN; the cosine's x <= 1, the tangent's
// |x| >= 1) take the scalar paths.
#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/exp/lanes.h"
#include "vm/frame/kernel.h"
#include "vm/hyper/kernels.h"
#include "vm/log/log_table_32f.h"
#include "vm/root/estimate.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

template <class D>
HWY_INLINE hn::Vec<D> keepBits(D d, hn::Vec<D> v, std::uint32_t mask) {
  return hn::And(v, setBits(d, mask));
}

// ln(Y + Yl + wl) + e31 ln 2 with the pair table (e31 is 0 or 31, and
// taken as 0 without kE31; Y > 0 with at most 16 significant bits, or
// within 2^-12 of 1).
template <bool kE31, class D, class V = hn::Vec<D>>
HWY_INLINE V lnPairs(D d, V Y, V Yl, V wl, V e31) {
  const IntTag<D> di;
  const auto Yb = hn::BitCast(di, Y);
  const auto ebits = hn::And(Yb, hn::Set(di, 0x7F800000));
  const V E = hn::ConvertTo(d, hn::ShiftRight<23>(Yb));
  const V Ef = kE31 ? hn::Add(E, e31) : E;
  const V m8 = hn::BitCast(d, hn::Or(hn::And(Yb, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3B800000)));
  const V kEst = rcpEstimate14(d, m8);
  const V k = hn::Round(kEst);
  const V R = hn::Mul(hn::BitCast(d, hn::Sub(hn::Set(di, 0x7B000000), ebits)), k);
  const auto j = log_tables::roundedIndex(d, kEst);
  V Thi, Tlo;
#if HWY_TARGET <= HWY_AVX3
  // Rows of four words from entry j on: the table ends in a zero pair, so
  // entry 128 can be read so too.
  const hn::RebindToUnsigned<D> du;
  hn::Vec<decltype(du)> row[4];
  trig::loadRows4(du, reinterpret_cast<const std::uint32_t*>(vslog_ha_table.pair), hn::BitCast(du, hn::ShiftLeft<1>(j)), row);
  Thi = hn::BitCast(d, row[0]);
  Tlo = hn::BitCast(d, row[1]);
#else
  haPairs(d, j, Thi, Tlo);
#endif
  const V th = hn::MulAdd(R, Y, hn::Set(d, -1.0f));
  const V q = hn::Mul(Yl, R);
  const V t = hn::Add(th, q);
  const V tl = hn::MulAdd(wl, R, hn::Sub(q, hn::Sub(t, th)));
  const V P = hn::MulAdd(hn::MulAdd(setBits(d, 0x3EAAAB39u), t, setBits(d, 0xBF000036u)), hn::Mul(t, t), tl);
  const V A = hn::MulAdd(Ef, hn::Set(d, log_tables::kL2hi), Thi);
  const V H = hn::Add(A, t);
  const V eH = hn::Sub(t, hn::Sub(H, A));
  const V B = hn::MulAdd(Ef, hn::Set(d, log_tables::kL2lo), Tlo);
  return hn::Add(hn::Add(hn::Add(B, eH), P), H);
}

// ln(Y + Yl) + e31 ln 2 by the reduction Y = 2^n f, f in [2/3, 4/3), and a
// polynomial of degree 9 (lower) or 5 (fast) in t = f - 1 + Yl 2^-n.
template <bool kFast, bool kE31, class D, class V = hn::Vec<D>>
HWY_INLINE V lnReduced(D d, V Y, V Yl, V e31) {
  const IntTag<D> di;
  const auto i = hn::Sub(hn::BitCast(di, Y), hn::Set(di, 0x3F2AAAAB));
  const V n = hn::ConvertTo(d, hn::ShiftRight<23>(i));
  const V f = hn::BitCast(d, hn::Add(hn::And(i, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F2AAAAB)));
  const V rho = hn::BitCast(d, hn::Sub(hn::Set(di, 0x3F800000), hn::And(i, hn::Set(di, static_cast<std::int32_t>(0xFF800000u)))));
  const V t = hn::Add(hn::Sub(f, hn::Set(d, 1.0f)), hn::Mul(Yl, rho));
  V Q;
  if constexpr (kFast) {
    Q = hn::MulAdd(setBits(d, 0x3E612933u), t, setBits(d, 0xBE88E8FEu));
    for (std::uint32_t c : {0x3EAA7160u, 0xBF000000u}) Q = hn::MulAdd(Q, t, setBits(d, c));
  } else {
    Q = hn::MulAdd(setBits(d, 0x3E0D84EDu), t, setBits(d, 0xBE1AD9E3u));
    for (std::uint32_t c : {0x3E0FCB12u, 0xBE28AD37u, 0x3E4CE190u, 0xBE80058Eu, 0x3EAAAA94u, 0xBF000000u}) {
      Q = hn::MulAdd(Q, t, setBits(d, c));
    }
  }
  const V L = hn::MulAdd(hn::Mul(Q, t), t, t);
  return hn::MulAdd(kE31 ? hn::Add(n, e31) : n, setBits(d, 0x3F317218u), L);
}

// kE31 false: e31 is zero (the tangent), and no sum with it is formed.
template <int kAcc, bool kE31 = true, class D, class V = hn::Vec<D>>
HWY_INLINE V lnOf(D d, V Y, V Yl, V wl, V e31) {
  if constexpr (kAcc == AccuracyHigh) {
    return lnPairs<kE31>(d, Y, Yl, wl, e31);
  } else {
    return lnReduced<kAcc == AccuracyFast, kE31>(d, Y, hn::Add(Yl, wl), e31);
  }
}

// The series of (1 - e)^(-1/2) - 1 to the cube (the fast cosine: to the
// first power).
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rootSeries(D d, V e) {
  return hn::Mul(hn::MulAdd(hn::MulAdd(hn::Set(d, 0.3125f), e, hn::Set(d, 0.375f)), e, hn::Set(d, 0.5f)), e);
}

// The root's head: r = 1/sqrt(b) cut to 8 bits, g = b r and gl = bl r (g
// exact); returns the residual e = 1 - (b + bl) r^2.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rootHead(D d, V b, V bl, V& g, V& gl) {
  const V r = keepBits(d, rsqrtEstimate14(d, b), 0xFFFF0000u);
  g = hn::Mul(b, r);
  gl = hn::Mul(bl, r);
  return hn::NegMulAdd(gl, r, hn::NegMulAdd(g, r, hn::Set(d, 1.0f)));
}

template <int kAcc>
struct Asinh32K : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    constexpr bool kHigh = kAcc == AccuracyHigh;
    const V one = hn::Set(d, 1.0f), half = hn::Set(d, 0.5f);
    const V ax = hn::Abs(x);
    special = notLessEq(d, ax, setBits(d, 0x7F7FFFFFu));
    const auto large = notLess(d, ax, hn::Set(d, 0x1p30f));
    const V x2h = hn::Mul(x, x);
    const V x2l = hn::MulSub(x, x, x2h);
    const V s = hn::Add(x2h, one);
    const V sl = hn::Add(hn::Add(hn::Sub(one, s), x2h), x2l);
    const V shi = keepBits(d, s, 0xFFFF0000u);
    const V tlo = hn::Add(hn::Sub(s, shi), sl);
    V y0, tr;
    const V e = rootHead(d, shi, tlo, y0, tr);
    const V c = hn::MulAdd(rootSeries(d, e), hn::Add(y0, tr), tr);
    const V y1 = hn::Sub(y0, one);
    V h = hn::Add(y1, c);
    V hl = hn::Add(hn::Sub(y1, h), c);
    // Small arguments: a - a^2/2 + a^3/2 in a = x^2/2.
    const auto small = hn::Le(ax, hn::Set(d, 0.0625f));
    const V sa = hn::Mul(half, hn::Add(x2h, x2l));
    const V sa2 = hn::Mul(sa, sa);
    const V sz = hn::Mul(half, hn::MulAdd(sa, sa2, hn::Neg(sa2)));
    const V sh = hn::Add(sa, sz);
    h = hn::IfThenElse(small, sh, h);
    hl = kHigh ? hn::IfThenElse(small, hn::Add(hn::Sub(sa, sh), sz), hl) : hn::Zero(d);
    const V u = hn::Add(ax, h);
    const V ul = hn::IfThenZeroElse(large, hn::Add(hn::Add(hn::Sub(ax, u), h), hl));
    const V M = hn::Max(one, u), m = hn::Min(one, u);
    V W = hn::Add(M, m);
    if constexpr (kHigh) W = hn::IfThenElse(hn::Ge(u, hn::Set(d, 0x1p-12f)), keepBits(d, W, 0xFFFFFF00u), W);
    const V wl = hn::IfThenZeroElse(large, hn::Add(hn::Sub(M, W), m));
    W = hn::IfThenElse(large, hn::Mul(ax, hn::Set(d, 0x1p-30f)), W);
    const V e31 = hn::IfThenElseZero(large, hn::Set(d, 31.0f));
    return hn::Xor(lnOf<kAcc>(d, W, wl, ul, e31), hn::And(x, hn::Set(d, -0.0f)));
  }
  static StatusCode rare(const float* x, float* r) { return vsasinh_cout_rare(*x, r); }
};

template <int kAcc>
struct Acosh32K : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr float kFill = 2.5f;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V one = hn::Set(d, 1.0f);
    special = hn::Or(notLess(d, one, x), notLessEq(d, x, setBits(d, 0x7F7FFFFFu)));
    const auto large = hn::Ge(x, hn::Set(d, 0x1p30f));
    const V xm1 = hn::Sub(x, one);
    V Y, Yl = hn::Zero(d), wl = hn::Zero(d);
    if constexpr (kAcc == AccuracyHigh) {
      const V sh = hn::Mul(x, x);
      const V sl = hn::MulSub(x, x, sh);
      const V ah = hn::Sub(sh, one);
      const V al = hn::Sub(sl, hn::Add(hn::Sub(ah, sh), one));
      const V b = keepBits(d, ah, 0xFFFF0000u);
      const V bl = hn::Add(hn::Sub(ah, b), al);
      V g, gl;
      const V e = rootHead(d, b, bl, g, gl);
      const V Sl = hn::MulAdd(rootSeries(d, e), hn::Add(g, gl), gl);
      const V u = hn::Add(xm1, g);
      const V wh = hn::Add(Sl, u);
      wl = hn::Add(hn::Sub(u, wh), Sl);
      const V M = hn::Max(one, wh), m = hn::Min(one, wh);
      Y = keepBits(d, hn::Add(M, m), 0xFFFFFF00u);
      Yl = hn::Add(hn::Sub(M, Y), m);
    } else {
      const V a = hn::MulSub(x, x, one);
      const V b = keepBits(d, a, 0xFFFF0000u);
      const V bl = hn::Sub(a, b);
      V g, gl;
      const V e = rootHead(d, b, bl, g, gl);
      const V p = kAcc == AccuracyFast ? hn::Mul(hn::Set(d, 0.5f), e) : rootSeries(d, e);
      const V S = hn::Add(g, gl);
      const V w = hn::Add(xm1, hn::MulAdd(p, S, S));
      const V M = hn::Max(one, w), m = hn::Min(one, w);
      Y = hn::Add(M, m);
      Yl = hn::Add(hn::Sub(M, Y), m);
    }
    Y = hn::IfThenElse(large, hn::Mul(x, hn::Set(d, 0x1p-30f)), Y);
    Yl = hn::IfThenZeroElse(large, Yl);
    wl = hn::IfThenZeroElse(large, wl);
    return lnOf<kAcc>(d, Y, Yl, wl, hn::IfThenElseZero(large, hn::Set(d, 31.0f)));
  }
  static StatusCode rare(const float* x, float* r) { return vsacosh_cout_rare(*x, r); }
};

template <int kAcc>
struct Atanh32K : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V one = hn::Set(d, 1.0f);
    const V a = hn::Abs(x);
    special = notLess(d, a, one);
    const V b = hn::Add(a, a);
    const V dv = hn::Sub(one, a);
    const V de = hn::Sub(hn::Sub(one, dv), a);
    const V r = keepBits(d, rcpEstimate14(d, dv), 0xFFFFF000u);
    V e = hn::NegMulAdd(r, dv, one);
    e = hn::NegMulAdd(r, de, e);
    const V bh = keepBits(d, b, 0xFFFFF000u);
    const V bl = hn::Sub(b, bh);
    const V gh = hn::Mul(r, bh);
    const V gl = hn::Mul(r, bl);
    const V eta = hn::MulAdd(e, e, e);
    const V z = hn::Add(hn::Mul(gh, eta), hn::MulAdd(gl, eta, gl));
    const V wh = hn::Add(gh, z);
    const V wl = hn::Add(hn::Sub(gh, wh), z);
    const V M = hn::Max(one, wh), m = hn::Min(one, wh);
    V Y = hn::Add(M, m);
    if constexpr (kAcc == AccuracyHigh) {
      // wh is not negative (NaN lanes are special).
      Y = hn::IfThenElse(notLess(d, wh, hn::Set(d, 0x1p-12f)), keepBits(d, Y, 0xFFFFFF00u), Y);
    }
    const V Yl = hn::Add(hn::Sub(M, Y), m);
    const V lambda = lnOf<kAcc, false>(d, Y, Yl, wl, hn::Zero(d));
    const V sign = hn::And(x, hn::Set(d, -0.0f));
    const V y = hn::Mul(hn::Xor(hn::Set(d, 0.5f), sign), lambda);
    return hn::IfThenElse(hn::Lt(a, setBits(d, 0x0C000000u)), hn::Or(hn::MulAdd(x, x, x), sign), y);
  }
  static StatusCode rare(const float* x, float* r) { return vsatanh_cout_rare(*x, r); }
};

constexpr float kDefaultNaN = __builtin_bit_cast(float, 0xFFC00000u);

}  // namespace

// Called for infinities and NaN: the NaN quietened, anything else itself.
StatusCode vsasinh_cout_rare(float x, float* r) {
  *r = std::isnan(x) ? x * x : x;
  return StatusOk;
}

// NaN quietened and +inf itself without a status, 1 gives +0; every other
// value (the kernels pass x < 1 and -inf) the default NaN and 19.
StatusCode vsacosh_cout_rare(float x, float* r) {
  if (std::isnan(x) || x == std::numeric_limits<float>::infinity()) {
    *r = x * x;
    return StatusOk;
  }
  if (x == 1.0f) {
    *r = 0.0f;
    return StatusOk;
  }
  *r = kDefaultNaN;
  return StatusOutsideDomainMet;
}

// +-1 give +-inf and 18; other finite values (the kernels pass |x| > 1) and
// infinities the default NaN and 19; NaN quietened without a status.
StatusCode vsatanh_cout_rare(float x, float* r) {
  if (std::isnan(x)) {
    *r = x * x;
    return StatusOk;
  }
  if (std::fabs(x) == 1.0f) {
    *r = std::copysign(std::numeric_limits<float>::infinity(), x);
    return StatusPoleMet;
  }
  *r = kDefaultNaN;
  return StatusOutsideDomainMet;
}

StatusCode own_ovks_sAsinh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Asinh32K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_sAsinh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Asinh32K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_sAsinh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Asinh32K<AccuracyFast>>(s, d, n); }
StatusCode own_ovks_sAcosh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Acosh32K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_sAcosh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Acosh32K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_sAcosh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Acosh32K<AccuracyFast>>(s, d, n); }
StatusCode own_ovks_sAtanh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Atanh32K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_sAtanh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Atanh32K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_sAtanh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Atanh32K<AccuracyFast>>(s, d, n); }

}  // namespace ovk::vm
