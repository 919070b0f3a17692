// The standard normal distribution function Phi(x) = erfc(-x/sqrt 2)/2.
// The kernels tabulate the upper tail Q(t) = Phi(-t) and the density
// g(t) = exp(-t^2/2)/sqrt(2 pi) at nodes t = j h, both scaled (2^64 or 2^48
// for floats, 2^128 for doubles) so that every intermediate value is a
// normal number, and carry the value from the node nearest a = |x| by
//   Q(t + d) = Q(t) - g(t) d F(u, v),  u = t d, v = d^2,
//   F(u, v) = integral over [0, 1] of exp(-u s - v s^2/2) ds,
// a polynomial in u and d standing for F - 1. The high-accuracy tables pack
// the density relative to the exponent of the rounded-down node value with a
// few correction bits of that value, and their leading product is
// compensated. One last fused step removes the scale and gives Q(a) for a
// set sign bit, 1 - Q(a) for a clear one. NaNs, -inf and inputs whose Phi
// rounds to zero or nearly so go to the scalar routine, a complete
// double-double Phi on rows of degree-15 polynomials.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "vm/erf/dd_rows.h"
#include "vm/erf/kernels.h"
#include "vm/erf/nodes.h"
#include "vm/frame/kernel.h"

namespace ovk::vm {
namespace {

#include "vm/erf/cdfnorm_tables.inc"
#include "vm/erf/erfc32_tables.inc"  // the pairs of 2^(i/64)

using namespace erfnodes;

constexpr std::uint32_t kRare32 = 0xC162B914u;            // -14.170185089111328
constexpr std::uint64_t kRare64 = 0xC0433E21DC3F3BD7ull;  // -38.485408335567335

// Phi(x) as a double for finite x with 2^-70 <= |x| and
// -38.485408335567335 <= x <= 8.292361075813595: the row of a = |x| gives
// Q(a) directly (rows 0-5) or Q(a) exp(a^2/2), then times exp(-a^2/2) as a
// power of two and a double-double. Below -37.5193793471445 the result is
// subnormal; it is formed 2^200 up and scaled down last.
double cdfNormRows(double x) {
  using namespace ddrows;
  const double a = std::fabs(x);
  const int k = rowOf(a);
  const double* row = kCdfRows + 23 * k;
  Dd m = rowPoly(row, twoSum(a, row[0]));
  int n = 0;
  if (k >= 6) {
    const double a2 = a * a;
    const Dd f = expNeg({0.5 * a2, 0.5 * std::fma(a, a, -a2)}, kExp2Sixtyfourths, n);
    m = mul(f, m);
  }
  if (!std::signbit(x)) {
    const double sc = pow2(n);
    Dd s = fastTwoSum(1.0, -m.h * sc);
    s.l -= m.l * sc;
    return s.h + s.l;
  }
  if (x >= -37.5193793471445) return (m.l + m.h) * pow2(n);
  const double up = pow2(n + 200);
  if (x >= -37.74026543984266) {
    // Still 40 bits or more: a 26-bit head scales down exactly.
    const Dd s = fastTwoSum(m.h * up, m.l * up);
    const double h = s.h * 134217729.0;
    const double sh = h - (h - s.h);
    return sh * 0x1p-200 + (s.l + (s.h - sh)) * 0x1p-200;
  }
  return (m.h * up + m.l * up) * 0x1p-200;
}

// The special values and saturations of one type: NaN quietened, -inf +0,
// +inf and x above `above` 1, |x| below 2^-70 0.5, finite x below `below`
// +0 with 17; the rest from the rows, rounded once more to T.
template <class T>
StatusCode cdfNormRare(const T* px, T* pr, T below, T above) {
  const T x = *px;
  if (std::isnan(x)) {
    *pr = x * x;
    return StatusOk;
  }
  if (std::isinf(x)) {
    *pr = x < 0 ? T(0) : T(1);
    return StatusOk;
  }
  if (std::fabs(static_cast<double>(x)) < 0x1p-70) {
    *pr = x + T(0.5);
    return StatusOk;
  }
  if (x > above) {
    *pr = T(1);
    return StatusOk;
  }
  if (x < below) {
    *pr = T(0);
    return StatusUnderflowMet;
  }
  *pr = static_cast<T>(cdfNormRows(x));
  return StatusOk;
}

}  // namespace

StatusCode vscdfnorm_cout_rare(const float* px, float* pr) {
  return cdfNormRare(px, pr, -14.170185089111328f, 5.41998291015625f);
}

StatusCode vdcdfnorm_cout_rare(const double* px, double* pr) {
  return cdfNormRare(px, pr, -38.485408335567335, 8.292361075813595);
}

namespace {

// Float kernels: blocks of two vectors, lanes at or below the threshold
// (NaN and -inf among them) to the scalar routine.
struct Cdf32K : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  static StatusCode rare(const float* x, float* r) { return vscdfnorm_cout_rare(x, r); }
  template <class D>
  static HWY_INLINE hn::Mask<D> special(D d, hn::Vec<D> x) {
    return hn::Not(hn::Lt(fBits(d, kRare32), x));
  }
};

struct Cdf32HaK : Cdf32K {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    const hn::RebindToUnsigned<D> du;
    sp = special(d, x);
    const Node<0x4162C000u, 0x48000000u, 0x2F800000u, D> nd(d, x, kCdfHaNodes);
    const V dd = nd.d, t = hn::Mul(nd.x0, nd.d);
    const V E = hn::BitCast(d, nd.w0);
    // The field holds 2 D_j; one exponent unit less halves it.
    const V Dj = hn::BitCast(d, hn::Sub(hn::Add(hn::And(nd.w1, hn::Set(du, 0x03FFFFFFu)),
                                                hn::And(nd.w0, hn::Set(du, 0x7F800000u))),
                                        hn::Set(du, 0x00800000u)));
    const V kappa = hn::Sub(hn::BitCast(d, hn::Or(hn::ShiftRight<26>(nd.w1), hn::Set(du, 0x3C800000u))),
                            fBits(d, 0x3C800000u));
    V P = hn::MulAdd(fBits(d, 0xBAB62FD7u), t, fBits(d, 0x3C08A294u));
    P = hn::MulAdd(P, t, fBits(d, 0xBD2AAAA7u));
    P = hn::MulAdd(P, t, fBits(d, 0x3E2AAAA8u));
    V Q = hn::MulAdd(fBits(d, 0xBD4D2E81u), t, fBits(d, 0x3E004465u));
    Q = hn::MulAdd(Q, t, fBits(d, 0xBE2AAA8Bu));
    const V W = hn::MulSub(hn::Mul(t, t), P, hn::Mul(hn::Set(d, 0.5f), t));
    const V Vv = hn::MulSub(hn::Mul(hn::Mul(Q, dd), dd), dd, kappa);
    const V Y = hn::MulAdd(dd, W, Vv);
    const V hi = hn::NegMulAdd(dd, Dj, E);
    const V g = hn::MulSub(dd, Dj, hn::Sub(E, hi));
    const V R = hn::Sub(hi, hn::MulAdd(Dj, Y, g));
    return signRule<0x1F800000u>(d, clearSignOf(d, x), R, 0.5f);
  }
};

struct Cdf32LaK : Cdf32K {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node<0x4162C000u, 0x48000000u, 0x27800000u, D> nd(d, x, kCdfLaNodes);
    const V dd = nd.d, t = hn::Mul(nd.x0, nd.d);
    V P = hn::MulAdd(fBits(d, 0x3C08A7CAu), t, fBits(d, 0xBD2ACF22u));
    P = hn::MulAdd(P, t, fBits(d, 0x3E2AAAA6u));
    P = hn::MulAdd(P, t, fBits(d, 0xBEFFFFFCu));
    const V Q = hn::MulAdd(fBits(d, 0x3E005B36u), t, fBits(d, 0xBE2B4EDBu));
    return finish(d, x, nd, hn::MulAdd(t, P, hn::Mul(Q, hn::Mul(dd, dd))));
  }
  // E_j - d D_j (1 + z), unscaled by 2^-48 with the sign rule.
  template <class D, class N, class V = hn::Vec<D>>
  static HWY_INLINE V finish(D d, V x, const N& nd, V z) {
    const V Dj = hn::BitCast(d, nd.w1);
    const V R = hn::NegMulAdd(nd.d, hn::MulAdd(Dj, z, Dj), hn::BitCast(d, nd.w0));
    return signRule<0x27800000u>(d, clearSignOf(d, x), R, 0.5f);
  }
};

struct Cdf32EpK : Cdf32K {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node<0x41630000u, 0x48800000u, 0x27800000u, D> nd(d, x, kCdfEpNodes);
    const V t = hn::Mul(nd.x0, nd.d);
    V P = hn::MulAdd(fBits(d, 0xBD2B6147u), t, fBits(d, 0x3E2B4F03u));
    P = hn::MulAdd(P, t, fBits(d, 0xBEFFFF8Bu));
    return Cdf32LaK::finish(d, x, nd, hn::Mul(P, t));
  }
};

// Double kernels on nodes of 1/128 (clamp 38.4921875) or 1/64 (clamp 38.5).
template <int kU>
struct Cdf64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = kU;
  static StatusCode rare(const double* x, double* r) { return vdcdfnorm_cout_rare(x, r); }
  template <class D>
  static HWY_INLINE hn::Mask<D> special(D d, hn::Vec<D> x) {
    return hn::Not(hn::Lt(dBits(d, kRare64), x));
  }
  // 2^-128 R for a set sign bit, 1 - 2^-128 R for a clear one.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V unscale(D d, V x, V R) {
    return signRule<0x37F0000000000000ull>(d, clearSignOf(d, x), R, 0.5);
  }
  // T0 - T1 d (1 + F), the plain tables.
  template <class D, class N, class V = hn::Vec<D>>
  static HWY_INLINE V plain(D d, V x, const N& nd, V F) {
    const V p = hn::Mul(hn::BitCast(d, nd.w1), nd.d);
    return unscale(d, x, hn::Sub(hn::BitCast(d, nd.w0), hn::MulAdd(p, F, p)));
  }
};

template <class D>
using Node128 = Node<0x40433F0000000000ull, 0x42C0000000000000ull, 0x37F0000000000000ull, D>;

struct Cdf64HaK : Cdf64K<4> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    const hn::RebindToUnsigned<D> du;
    sp = special(d, x);
    const Node128<D> nd(d, x, kCdf64HaNodes);
    const V r = nd.d;
    const V u = hn::Mul(nd.x0, r);
    const V T0 = hn::BitCast(d, nd.w0);
    const V Dn = hn::BitCast(d, hn::Sub(hn::Add(hn::And(nd.w1, hn::Set(du, 0x007FFFFFFFFFFFFFull)),
                                                hn::And(nd.w0, hn::Set(du, 0x7FF0000000000000ull))),
                                        hn::Set(du, 0x0010000000000000ull)));
    const V corr = hn::Sub(hn::BitCast(d, hn::Or(hn::ShiftRight<55>(nd.w1), hn::Set(du, 0x3F60000000000000ull))),
                           dBits(d, 0x3F60000000000000ull));
    V S = hn::MulAdd(dBits(d, 0x3E5AEC468D02A083ull), u, dBits(d, 0xBE9282607C399DBFull));
    S = hn::MulAdd(S, u, dBits(d, 0x3EC71DE30B781626ull));
    S = hn::MulAdd(S, u, dBits(d, 0xBEFA019F74E36970ull));
    S = hn::MulAdd(S, u, dBits(d, 0x3F2A01A01A0F4F8Cull));
    S = hn::MulAdd(S, u, dBits(d, 0xBF56C16C16CC1D1Dull));
    S = hn::MulAdd(S, u, dBits(d, 0x3F8111111111108Full));
    S = hn::MulAdd(S, u, dBits(d, 0xBFA55555555554D9ull));
    S = hn::MulAdd(S, u, dBits(d, 0x3FC5555555555555ull));
    const V W = hn::MulSub(hn::Mul(u, u), S, hn::Mul(hn::Set(d, 0.5), u));
    V A = hn::MulAdd(dBits(d, 0x3F430107685FC1EFull), u, dBits(d, 0xBF6561B8921C8BC7ull));
    A = hn::MulAdd(A, u, dBits(d, 0x3F824921081BABF0ull));
    A = hn::MulAdd(A, u, dBits(d, 0xBF955550D7299C73ull));
    A = hn::MulAdd(A, u, dBits(d, 0x3F9999999B2E0D33ull));
    const V B = hn::MulAdd(dBits(d, 0x3F65766603986421ull), u, dBits(d, 0xBF6898A47706CFA8ull));
    V C = hn::MulAdd(dBits(d, 0x3EE4D516D3DB4588ull), u, dBits(d, 0xBF144103D0FA9378ull));
    C = hn::MulAdd(C, u, dBits(d, 0x3F41110FFD4FA97Full));
    C = hn::MulAdd(C, u, dBits(d, 0xBF6861848A3AC063ull));
    C = hn::MulAdd(C, u, dBits(d, 0x3F8C71C71CB27AB6ull));
    C = hn::MulAdd(C, u, dBits(d, 0xBFA9999999D359A6ull));
    C = hn::MulAdd(C, u, dBits(d, 0x3FBFFFFFFFFFF778ull));
    const V r2 = hn::Mul(r, r);
    const V r3 = hn::Mul(r2, r);
    V G = hn::MulAdd(r2, B, A);
    G = hn::MulAdd(G, r2, dBits(d, 0xBFC5555555555019ull));
    G = hn::MulAdd(u, C, G);
    const V E = hn::MulAdd(r, W, hn::MulSub(r3, G, corr));
    const V hi = hn::NegMulAdd(r, Dn, T0);
    const V e = hn::MulSub(r, Dn, hn::Sub(T0, hi));
    return unscale(d, x, hn::Sub(hi, hn::MulAdd(Dn, E, e)));
  }
};

struct Cdf64LaK : Cdf64K<1> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node128<D> nd(d, x, kCdf64LaNodes);
    const V r = nd.d;
    const V u = hn::Mul(nd.x0, r);
    V C = hn::MulAdd(dBits(d, 0xBF1441DF86900A46ull), u, dBits(d, 0x3F4117ABF1FEA28Cull));
    C = hn::MulAdd(C, u, dBits(d, 0xBF68618412BC79ECull));
    C = hn::MulAdd(C, u, dBits(d, 0x3F8C71C4B73B20B6ull));
    C = hn::MulAdd(C, u, dBits(d, 0xBFA9999999F3D838ull));
    C = hn::MulAdd(C, u, dBits(d, 0x3FC0000000379730ull));
    V A = hn::MulAdd(dBits(d, 0xBF656433674BA5C2ull), u, dBits(d, 0x3F8256E8E6045CDFull));
    A = hn::MulAdd(A, u, dBits(d, 0xBF95554E249FF4A7ull));
    A = hn::MulAdd(A, u, dBits(d, 0x3F99998F9D0729DAull));
    const V r2 = hn::Mul(r, r);
    V G = hn::MulAdd(r2, A, dBits(d, 0xBFC5555555554ADDull));
    G = hn::MulAdd(u, C, G);
    V F = hn::MulSub(r2, G, hn::Mul(hn::Set(d, 0.5), u));
    V S = hn::MulAdd(dBits(d, 0xBE9282C89A04C65Full), u, dBits(d, 0x3EC72360BAC04E70ull));
    S = hn::MulAdd(S, u, dBits(d, 0xBEFA019F4F234617ull));
    S = hn::MulAdd(S, u, dBits(d, 0x3F2A019F5AEED25Full));
    S = hn::MulAdd(S, u, dBits(d, 0xBF56C16C16D06420ull));
    S = hn::MulAdd(S, u, dBits(d, 0x3F811111111AB082ull));
    S = hn::MulAdd(S, u, dBits(d, 0xBFA555555555548Aull));
    S = hn::MulAdd(S, u, dBits(d, 0x3FC55555555554CFull));
    F = hn::MulAdd(hn::Mul(u, u), S, F);
    return plain(d, x, nd, F);
  }
};

struct Cdf64EpK : Cdf64K<2> {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node<0x4043400000000000ull, 0x42D0000000000000ull, 0x37F0000000000000ull, D> nd(d, x, kCdf64EpNodes);
    const V r = nd.d;
    const V u = hn::Mul(nd.x0, r);
    const V v = hn::Mul(r, r);
    V A = hn::MulAdd(dBits(d, 0xBEFA1FDD30652EA1ull), u, dBits(d, 0x3F2A1F05F5094FB6ull));
    A = hn::MulAdd(A, u, dBits(d, 0xBF56C15C3DA087D4ull));
    A = hn::MulAdd(A, u, dBits(d, 0x3F8111066671A484ull));
    A = hn::MulAdd(A, u, dBits(d, 0xBFA555555ADC4EA0ull));
    A = hn::MulAdd(A, u, dBits(d, 0x3FC555555933BC54ull));
    V B = hn::MulAdd(dBits(d, 0x3F8CBC5887DF9127ull), u, dBits(d, 0xBFA9E0A0FBE743D2ull));
    B = hn::MulAdd(B, u, dBits(d, 0x3FBFFF6F976A22C5ull));
    B = hn::MulAdd(B, u, dBits(d, 0xBFC554EE2F28F34Dull));
    V P = hn::MulAdd(dBits(d, 0xBFDFFFFFFFFEB794ull), u, hn::Mul(B, v));
    P = hn::MulAdd(hn::Mul(u, u), A, P);
    return plain(d, x, nd, P);
  }
};

}  // namespace

StatusCode own_ovks_sCdfNorm_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Cdf32LaK>(s, d, n); }
StatusCode own_ovks_sCdfNorm_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Cdf32HaK>(s, d, n); }
StatusCode own_ovks_sCdfNorm_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Cdf32EpK>(s, d, n); }
StatusCode own_ovks_dCdfNorm_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Cdf64LaK>(s, d, n); }
StatusCode own_ovks_dCdfNorm_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Cdf64HaK>(s, d, n); }
StatusCode own_ovks_dCdfNorm_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Cdf64EpK>(s, d, n); }

}  // namespace ovk::vm
