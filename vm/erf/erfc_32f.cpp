// Single-precision erfc. The kernels tabulate erfc and its derivative
// magnitude D(x) = (2/sqrt(pi)) exp(-x^2) at nodes x_j = j h, both scaled by
// 2^64 (high accuracy) or 2^48 (the others) so that every intermediate value
// stays a normal float, carry the value from the node nearest |x| by a short
// series in d = |x| - x_j and t = x_j d, and remove the scale in one final
// fused step that also forms 2 - erfc(|x|) for a negative x. The node index
// comes from the shifter 2^17 (h = 1/64) or 2^18 (h = 1/32). The high-
// accuracy table packs D_j relative to the exponent of the node value with a
// 6-bit correction of the value, and its sum is compensated. NaNs, +inf and
// inputs from 10.054194450378418 on go to the scalar routine, a complete
// double-double erfc.
#include <cstdint>
#include <cstring>

#include "vm/erf/dd_rows.h"
#include "vm/erf/kernels.h"
#include "vm/erf/nodes.h"
#include "vm/frame/kernel.h"

namespace ovk::vm {
namespace {

#include "vm/erf/erfc32_tables.inc"

using namespace erfnodes;

constexpr std::uint32_t kRareFrom = 0x4120DDFBu;  // 10.054194450378418

}  // namespace

// Scalar erfc of any float; 17 from 10.054194928818097 on (+0 written).
StatusCode vserfc_cout_rare(const float* px, float* pr) {
  using namespace ddrows;
  const float x = *px;
  std::uint32_t xb;
  std::memcpy(&xb, &x, sizeof xb);
  if ((xb & 0x7F800000u) == 0x7F800000u) {
    *pr = (xb & 0x007FFFFFu) != 0 ? x * x : (xb >> 31) != 0 ? 2.0f : 0.0f;
    return StatusOk;
  }
  const double xd = x;
  if (std::fabs(xd) < 0x1p-70) {
    *pr = 1.0f + x;
    return StatusOk;
  }
  if (xd <= -3.8325068569007108) {
    *pr = 2.0f;
    return StatusOk;
  }
  if (xd >= 10.054194928818097) {
    *pr = 0.0f;
    return StatusUnderflowMet;
  }
  const double X = std::fabs(xd);
  const int e = rowOf(X);
  const double* row = kErfcRows + 23 * e;
  const Dd y = twoSum(X, row[0]);
  Dd m = rowPoly(row, y);
  int n = 0;
  if (e >= 6) {
    const double x2 = X * X;
    const Dd f = expNeg({x2, std::fma(X, X, -x2)}, kExp2Sixtyfourths, n);
    m = mul(f, m);
  }
  const double sc = pow2(n);
  if (xb >> 31) {
    Dd s = fastTwoSum(2.0, -m.h * sc);
    s.l -= m.l * sc;
    *pr = static_cast<float>(s.h + s.l);
  } else {
    *pr = static_cast<float>((m.h + m.l) * sc);
  }
  return StatusOk;
}

namespace {

struct ErfcK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  static StatusCode rare(const float* x, float* r) { return vserfc_cout_rare(x, r); }
  template <class D>
  static HWY_INLINE hn::Mask<D> special(D d, hn::Vec<D> x) {
    return hn::Not(hn::Lt(x, fBits(d, kRareFrom)));
  }
};

struct ErfcHaK : ErfcK {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    const hn::RebindToUnsigned<D> du;
    sp = special(d, x);
    const Node<0x4120C000u, 0x48000000u, 0x2F800000u, D> nd(d, x, kErfcHaNodes);
    const V dd = nd.d, t = hn::Mul(nd.x0, nd.d);
    const V E = hn::BitCast(d, nd.w0);
    const V Dj = hn::BitCast(
        d, hn::Add(hn::And(nd.w1, hn::Set(du, 0x03FFFFFFu)), hn::And(nd.w0, hn::Set(du, 0x7F800000u))));
    const V kappa = hn::Sub(hn::BitCast(d, hn::Or(hn::ShiftRight<26>(nd.w1), hn::Set(du, 0x3C800000u))),
                            fBits(d, 0x3C800000u));
    V P = hn::MulAdd(fBits(d, 0xBD362FD7u), t, fBits(d, 0x3E08A294u));
    P = hn::MulAdd(P, t, fBits(d, 0xBEAAAAA7u));
    P = hn::MulAdd(P, t, fBits(d, 0x3F2AAAA8u));
    V Q = hn::MulAdd(fBits(d, 0xBECD2E81u), t, fBits(d, 0x3F004465u));
    Q = hn::MulAdd(Q, t, fBits(d, 0xBEAAAA8Bu));
    V u = hn::MulSub(hn::Mul(t, t), P, t);
    const V v = hn::MulSub(hn::Mul(hn::Mul(Q, dd), dd), dd, kappa);
    u = hn::MulAdd(dd, u, v);
    const V hi = hn::NegMulAdd(dd, Dj, E);
    V g = hn::Sub(E, hi);
    g = hn::MulSub(dd, Dj, g);
    u = hn::MulAdd(Dj, u, g);
    const V r = hn::Sub(hi, u);
    return signRule<0x1F800000u>(d, signOf(d, x), r, 1.0f);
  }
};

struct ErfcLaK : ErfcK {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node<0x41210000u, 0x48000000u, 0x27800000u, D> nd(d, x, kErfcLaNodes);
    const V dd = nd.d, t = hn::Mul(nd.x0, nd.d);
    V P = hn::MulAdd(fBits(d, 0x3E08A7CAu), t, fBits(d, 0xBEAACF22u));
    P = hn::MulAdd(P, t, fBits(d, 0x3F2AAAA6u));
    P = hn::MulAdd(P, t, fBits(d, 0xBF7FFFFCu));
    const V Q = hn::MulAdd(fBits(d, 0x3F005B36u), t, fBits(d, 0xBEAB4EDBu));
    V z = hn::MulAdd(t, P, hn::Mul(Q, hn::Mul(dd, dd)));
    return finish(d, x, nd.w0, nd.w1, dd, z);
  }
  // E_j - d D_j (1 + z), unscaled.
  template <class D, class V = hn::Vec<D>, class U>
  static HWY_INLINE V finish(D d, V x, U w0, U w1, V dd, V z) {
    const V E = hn::BitCast(d, w0);
    const V Dj = hn::BitCast(d, w1);
    z = hn::MulAdd(Dj, z, Dj);
    const V r = hn::NegMulAdd(dd, z, E);
    return signRule<0x27800000u>(d, signOf(d, x), r, 1.0f);
  }
};

struct ErfcEpK : ErfcK {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node<0x41210000u, 0x48800000u, 0x27800000u, D> nd(d, x, kErfcEpNodes);
    const V t = hn::Mul(nd.x0, nd.d);
    V P = hn::MulAdd(fBits(d, 0xBEAB6147u), t, fBits(d, 0x3F2B4F03u));
    P = hn::MulAdd(P, t, fBits(d, 0xBF7FFF8Bu));
    return ErfcLaK::finish(d, x, nd.w0, nd.w1, nd.d, hn::Mul(P, t));
  }
};

}  // namespace

StatusCode own_ovks_sErfc_D1LAynn(const float* s, float* d, int n) { return unaryKernel<ErfcLaK>(s, d, n); }
StatusCode own_ovks_sErfc_D1HAynn(const float* s, float* d, int n) { return unaryKernel<ErfcHaK>(s, d, n); }
StatusCode own_ovks_sErfc_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<ErfcEpK>(s, d, n); }

}  // namespace ovk::vm
