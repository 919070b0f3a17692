// Double-precision erf. All three kernels expand erf around the nearest
// point x0 of a 1/128 grid on [0, 767/128]:
//   erf(x0 + r) = erf(x0) + erf'(x0) r (1 + P(t, r^2)),  t = x0 r.
// The high-accuracy kernel keeps erf(x0) to about 61 bits (a double rounded
// toward zero and nine correction bits packed above it, the value stored
// 2^-1016 times smaller so the word has room) and 2^32 exp(-x0^2), and folds
// 2/sqrt(pi) into a longer P; below 3.5/128 it expands around 0. The lower-
// accuracy and fast kernels share one plain table and differ only in P.
// Grid indices come from the shifter 2^45, whose low mantissa bits hold
// round(128 a). Every lane is finished in vector code.
#include <cstdint>

#include "vm/erf/kernels.h"
#include "vm/frame/kernel.h"
#include "vm/frame/rows.h"

namespace ovk::vm {
namespace {

#include "vm/erf/erf64_tables.inc"

template <class D>
HWY_INLINE hn::Vec<D> dBits(D d, std::uint64_t b) {
  return hn::BitCast(d, hn::Set(hn::RebindToUnsigned<D>(), b));
}

// Common start: a = min(|x|, 767/128) (a NaN gives the clamp), the grid
// point x0 = j/128 and the doubled index 2j of the two-word entry.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V gridPoint64(D d, V x, V& a, hn::Vec<hn::RebindToSigned<D>>& at) {
  const hn::RebindToSigned<D> di;
  const V clamp = dBits(d, 0x4017F80000000000ull);  // 5.9921875
  a = hn::IfThenElse(hn::IsNaN(x), clamp, hn::Min(hn::Abs(x), clamp));
  const V shifter = dBits(d, 0x42C0000000000000ull);  // 2^45
  const V s = hn::Add(a, shifter);
  const auto j = hn::Sub(hn::BitCast(di, s), hn::Set(di, static_cast<std::int64_t>(0x42C0000000000000ull)));
  at = hn::Add(j, j);
  return hn::Sub(s, shifter);
}

// r^2, taken as 0 at or below a = 2^-256 so that tiny inputs raise no
// underflow in the polynomial.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rSquared(D d, V a, V r) {
  const V q = hn::IfThenElse(hn::Gt(a, dBits(d, 0x2FF0000000000000ull)), r, hn::Zero(d));
  return hn::Mul(q, q);
}

struct Erf64HaK : KernelTraits<double> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const hn::RebindToUnsigned<D> du;
    V a;
    hn::Vec<hn::RebindToSigned<D>> at;
    const V g = gridPoint64(d, x, a, at);
    const V x0 = hn::IfThenElse(hn::Lt(a, dBits(d, 0x3F9C000000000000ull)), hn::Zero(d), g);
    const V r = hn::Sub(a, x0);
    const V t = hn::Mul(x0, r);
    const V r2 = rSquared(d, a, r);
    V A = hn::MulAdd(hn::MulAdd(dBits(d, 0x3FC4A21DA72D2522ull), t, dBits(d, 0xBFC81277CD9C0EDFull)), t,
                     dBits(d, 0x3FBCE2F21A042BE2ull));
    A = hn::MulAdd(r2, hn::MulAdd(dBits(d, 0x3F7565BCD0E6A53Full), r2, dBits(d, 0xBF9B82CE31288B51ull)), A);
    V B = hn::MulAdd(dBits(d, 0x3FD00C4F4DF93FE6ull), t, dBits(d, 0xBFDCE2F500D00E98ull));
    B = hn::MulAdd(B, t, dBits(d, 0x3FE20DD75042830Eull));
    B = hn::MulAdd(B, t, dBits(d, 0xBFD812746B0379E7ull));
    const V Z = hn::MulAdd(r2, A, B);
    V E = dBits(d, 0xBFA9AD4AC8DE7654ull);
    E = hn::MulAdd(E, t, dBits(d, 0x3FC341F806247CECull));
    E = hn::MulAdd(E, t, dBits(d, 0xBFD812746B036AD0ull));
    E = hn::MulAdd(E, t, dBits(d, 0x3FE812746B036E4Cull));
    E = hn::MulAdd(E, t, dBits(d, 0xBFF20DD750429B6Dull));
    E = hn::MulAdd(E, t, dBits(d, 0x3FC06EBA8214DB69ull));
    const V P = hn::MulAdd(r2, Z, E);
    hn::Vec<decltype(du)> w0, w1;
    loadPairs(du, kErf64HaTab, at, w0, w1);
    const V ax = hn::Abs(x);
    V hi = hn::BitCast(d, hn::And(w0, hn::Set(du, 0x007FFFFFFFFFFFFFull)));
    hi = hn::IfThenElse(hn::IsNaN(ax), ax, hn::Min(hi, ax));  // passes a NaN on
    hi = hn::Mul(hi, dBits(d, 0x7F70000000000000ull));        // 2^1016
    const V m = hn::BitCast(d, hn::Or(hn::ShiftRight<32>(w0), hn::Set(du, 0x3FF0000000000000ull)));
    const V lo = hn::MulSub(hi, m, hi);  // hi M 2^-52, exact
    const V e = hn::Mul(hn::BitCast(d, w1), r);
    V y = hn::MulAdd(e, P, lo);
    y = hn::Add(y, e);
    const V res = hn::MulAdd(dBits(d, 0x3DF0000000000000ull), y, hi);  // 2^-32
    return hn::Xor(res, hn::And(x, hn::Set(d, -0.0)));
  }
};

// Final steps of the plain-table kernels: erf(x0) + erf'(x0) r (1 + P) with
// the sign of x, -0 kept.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V plainFinish(D d, V x, V r, V P, hn::Vec<hn::RebindToSigned<D>> at) {
  const hn::RebindToUnsigned<D> du;
  const V sign = hn::And(x, hn::Set(d, -0.0));
  const V ax = hn::Abs(x);
  const V rm = hn::IfThenElse(hn::IsNaN(ax), ax, hn::Min(r, ax));
  const V rs = hn::Xor(rm, sign);  // r times the sign of x
  hn::Vec<decltype(du)> w0, w1;
  loadPairs(du, kErf64LaTab, at, w0, w1);
  const V t0 = hn::BitCast(d, w0), t1 = hn::BitCast(d, w1);
  const V u = hn::Mul(t1, rs);
  const V v = hn::MulAdd(u, P, u);
  const V res = hn::Add(v, hn::Or(t0, sign));
  return hn::Or(res, sign);
}

// Common start of the plain-table kernels: r = |x| - x0, t = x0 r, r^2 and
// the entry index.
template <class D, class V = hn::Vec<D>>
struct PlainArgs {
  V r, t, r2;
  hn::Vec<hn::RebindToSigned<D>> at;
  HWY_INLINE PlainArgs(D d, V x) {
    V a;
    const V x0 = gridPoint64(d, x, a, at);
    r = hn::Sub(a, x0);
    t = hn::Mul(x0, r);
    r2 = rSquared(d, a, r);
  }
};

struct Erf64LaK : KernelTraits<double> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const PlainArgs<D> g(d, x);
    const V t = g.t, r2 = g.r2;
    V A = hn::MulAdd(dBits(d, 0xBFA6C16DB05BDEA5ull), t, dBits(d, 0x3FC1111235A363B1ull));
    A = hn::MulAdd(A, t, dBits(d, 0xBFD55555555547F6ull));
    A = hn::MulAdd(A, t, dBits(d, 0x3FE5555555554B0Cull));
    V Bq = hn::MulAdd(dBits(d, 0x3FCC71CA1C71EB57ull), t, dBits(d, 0xBFD9999C2BE2DDA8ull));
    Bq = hn::MulAdd(Bq, t, dBits(d, 0x3FDFFFFFFFFFD4CDull));
    const V G = hn::MulAdd(dBits(d, 0xBFC5555800001B4Full), t, dBits(d, 0x3FB9999E2BE2F122ull));
    const V Q = hn::MulAdd(t, Bq, hn::MulAdd(r2, G, dBits(d, 0xBFD5555555555555ull)));
    V P = hn::MulAdd(hn::Mul(t, t), A, hn::Neg(t));
    P = hn::MulAdd(r2, Q, P);
    return plainFinish(d, x, g.r, P, g.at);
  }
};

struct Erf64EpK : KernelTraits<double> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const PlainArgs<D> g(d, x);
    const V t = g.t, r2 = g.r2;
    const V p12 = hn::MulAdd(dBits(d, 0x3FE55557BBBBDCA6ull), t, dBits(d, 0xBFF0000180001429ull));
    const V p34 = hn::MulAdd(dBits(d, 0x3FE0000400005666ull), t, dBits(d, 0xBFD5555C88892F64ull));
    const V P = hn::MulAdd(r2, p34, hn::Mul(t, p12));
    return plainFinish(d, x, g.r, P, g.at);
  }
};

}  // namespace

StatusCode own_ovks_dErf_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Erf64LaK>(s, d, n); }
StatusCode own_ovks_dErf_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Erf64HaK>(s, d, n); }
StatusCode own_ovks_dErf_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Erf64EpK>(s, d, n); }

}  // namespace ovk::vm
