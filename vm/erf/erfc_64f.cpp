// Double-precision erfc. The node tables hold erfc and its derivative
// magnitude D(x) = (2/sqrt(pi)) exp(-x^2) at x_j = j h, both times 2^128 so
// that every intermediate value is normal even where the result is
// subnormal; with r = |x| - x_j, u = x_j r and v = r^2,
//   erfc(x_j + r) = erfc(x_j) - D(x_j) r F(u, v),
//   F(u, v) = integral over [0, 1] of exp(-2 u t - v t^2) dt,
// and a polynomial in u and v stands for F - 1. The high-accuracy table
// packs D relative to the exponent of the rounded-down node value and adds a
// 9-bit correction of that value; its product r D is compensated. The last
// fused step removes the scale and forms 2 - erfc(|x|) for a negative x.
// NaNs, +inf and inputs whose erfc rounds to zero go to the scalar routine.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "vm/erf/kernels.h"
#include "vm/erf/nodes.h"
#include "vm/frame/kernel.h"

namespace ovk::vm {
namespace {

#include "vm/erf/erfc64_tables.inc"

using namespace erfnodes;

constexpr std::uint64_t kUnderflowFrom = 0x403B39DC41E48BFDull;  // 27.226017111108366

}  // namespace

// NaN: quietened; +inf: +0; x from 27.226017111108366 on: +0 with 17. The
// kernels send nothing else; any other input gets the runtime's erfc.
StatusCode vderfc_cout_rare(const double* px, double* pr) {
  const double x = *px;
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  if ((b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
    *pr = (b & 0x000FFFFFFFFFFFFFull) != 0 ? x * x : (b >> 63) != 0 ? 2.0 : 0.0;
    return StatusOk;
  }
  double t;
  std::memcpy(&t, &kUnderflowFrom, sizeof t);
  if (x >= t) {
    *pr = 0.0;
    return StatusUnderflowMet;
  }
  *pr = std::erfc(x);
  return StatusOk;
}

namespace {

template <std::uint64_t kClamp, std::uint64_t kShifter, class D>
using Node64 = Node<kClamp, kShifter, 0x37F0000000000000ull, D>;

// 2^-128 R for x >= 0, 2 - 2^-128 R for x < 0 (-0 included), one rounding.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V unscale64(D d, V x, V R) {
  return signRule<0x37F0000000000000ull>(d, signOf(d, x), R, 1.0);
}

struct Erfc64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static StatusCode rare(const double* x, double* r) { return vderfc_cout_rare(x, r); }
  template <class D>
  static HWY_INLINE hn::Mask<D> special(D d, hn::Vec<D> x) {
    return hn::Not(hn::Lt(x, dBits(d, kUnderflowFrom)));
  }
};

struct Erfc64HaK : Erfc64K {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    const hn::RebindToUnsigned<D> du;
    sp = special(d, x);
    const Node64<0x403B3E0000000000ull, 0x42C0000000000000ull, D> nd(d, x, kErfc64HaNodes);
    const V r = nd.d;
    const V u = hn::Mul(nd.x0, r);
    const V v = hn::Mul(r, r);
    const V r3 = hn::Mul(v, r);
    const V u2 = hn::Mul(u, u);
    const V T0 = hn::BitCast(d, nd.w0);
    const V Dj = hn::BitCast(d, hn::Add(hn::And(nd.w1, hn::Set(du, 0x007FFFFFFFFFFFFFull)),
                                        hn::And(nd.w0, hn::Set(du, 0x7FF0000000000000ull))));
    const V corr = hn::Sub(hn::BitCast(d, hn::Or(hn::ShiftRight<55>(nd.w1), hn::Set(du, 0x3F60000000000000ull))),
                           dBits(d, 0x3F60000000000000ull));
    V H = hn::MulAdd(dBits(d, 0x3FA30107685FC1EFull), u, dBits(d, 0xBFB561B8921C8BC7ull));
    H = hn::MulAdd(H, u, dBits(d, 0x3FC24921081BABF0ull));
    H = hn::MulAdd(H, u, dBits(d, 0xBFC55550D7299C73ull));
    H = hn::MulAdd(H, u, dBits(d, 0x3FB999999B2E0D33ull));
    const V K = hn::MulAdd(dBits(d, 0x3FA5766603986421ull), u, dBits(d, 0xBF9898A47706CFA8ull));
    const V Vv = hn::MulAdd(v, K, H);
    V G = hn::MulAdd(dBits(d, 0x3F64D516D3DB4588ull), u, dBits(d, 0xBF844103D0FA9378ull));
    G = hn::MulAdd(G, u, dBits(d, 0x3FA1110FFD4FA97Full));
    G = hn::MulAdd(G, u, dBits(d, 0xBFB861848A3AC063ull));
    G = hn::MulAdd(G, u, dBits(d, 0x3FCC71C71CB27AB6ull));
    G = hn::MulAdd(G, u, dBits(d, 0xBFD9999999D359A6ull));
    G = hn::MulAdd(G, u, dBits(d, 0x3FDFFFFFFFFFF778ull));
    V W = hn::MulAdd(v, Vv, dBits(d, 0xBFD5555555555019ull));
    W = hn::MulAdd(u, G, W);
    const V B = hn::MulSub(r3, W, corr);
    V Q = hn::MulAdd(dBits(d, 0x3EFAEC468D02A083ull), u, dBits(d, 0xBF2282607C399DBFull));
    Q = hn::MulAdd(Q, u, dBits(d, 0x3F471DE30B781626ull));
    Q = hn::MulAdd(Q, u, dBits(d, 0xBF6A019F74E36970ull));
    Q = hn::MulAdd(Q, u, dBits(d, 0x3F8A01A01A0F4F8Cull));
    Q = hn::MulAdd(Q, u, dBits(d, 0xBFA6C16C16CC1D1Dull));
    Q = hn::MulAdd(Q, u, dBits(d, 0x3FC111111111108Full));
    Q = hn::MulAdd(Q, u, dBits(d, 0xBFD55555555554D9ull));
    Q = hn::MulAdd(Q, u, dBits(d, 0x3FE5555555555555ull));
    const V A = hn::MulSub(u2, Q, u);
    const V P = hn::MulAdd(r, A, B);
    const V hi = hn::NegMulAdd(r, Dj, T0);
    const V e = hn::MulSub(r, Dj, hn::Sub(T0, hi));
    const V lo = hn::MulAdd(Dj, P, e);
    return unscale64(d, x, hn::Sub(hi, lo));
  }
};

struct Erfc64LaK : Erfc64K {
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node64<0x403B3E0000000000ull, 0x42C0000000000000ull, D> nd(d, x, kErfc64LaNodes);
    const V r = nd.d;
    const V u = hn::Mul(nd.x0, r);
    V G = hn::MulAdd(dBits(d, 0xBF8441DF86900A46ull), u, dBits(d, 0x3FA117ABF1FEA28Cull));
    G = hn::MulAdd(G, u, dBits(d, 0xBFB8618412BC79ECull));
    G = hn::MulAdd(G, u, dBits(d, 0x3FCC71C4B73B20B6ull));
    G = hn::MulAdd(G, u, dBits(d, 0xBFD9999999F3D838ull));
    G = hn::MulAdd(G, u, dBits(d, 0x3FE0000000379730ull));
    V H = hn::MulAdd(dBits(d, 0xBFB56433674BA5C2ull), u, dBits(d, 0x3FC256E8E6045CDFull));
    H = hn::MulAdd(H, u, dBits(d, 0xBFC5554E249FF4A7ull));
    H = hn::MulAdd(H, u, dBits(d, 0x3FB9998F9D0729DAull));
    const V v = hn::Mul(r, r);
    V W = hn::MulAdd(v, H, dBits(d, 0xBFD5555555554ADDull));
    W = hn::MulAdd(u, G, W);
    V S = hn::MulSub(v, W, u);
    V Q = hn::MulAdd(dBits(d, 0xBF2282C89A04C65Full), u, dBits(d, 0x3F472360BAC04E70ull));
    Q = hn::MulAdd(Q, u, dBits(d, 0xBF6A019F4F234617ull));
    Q = hn::MulAdd(Q, u, dBits(d, 0x3F8A019F5AEED25Full));
    Q = hn::MulAdd(Q, u, dBits(d, 0xBFA6C16C16D06420ull));
    Q = hn::MulAdd(Q, u, dBits(d, 0x3FC11111111AB082ull));
    Q = hn::MulAdd(Q, u, dBits(d, 0xBFD555555555548Aull));
    Q = hn::MulAdd(Q, u, dBits(d, 0x3FE55555555554CFull));
    S = hn::MulAdd(hn::Mul(u, u), Q, S);
    return finish(d, x, nd, r, S);
  }
  // 2^128 erfc(|x|) = T0 - T1 r (1 + S), unscaled with the sign rule.
  template <class D, class N, class V = hn::Vec<D>>
  static HWY_INLINE V finish(D d, V x, const N& nd, V r, V S) {
    const V w = hn::Mul(hn::BitCast(d, nd.w1), r);
    return unscale64(d, x, hn::Sub(hn::BitCast(d, nd.w0), hn::MulAdd(w, S, w)));
  }
};

struct Erfc64EpK : Erfc64K {
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& sp) {
    sp = special(d, x);
    const Node64<0x403B3C0000000000ull, 0x42D0000000000000ull, D> nd(d, x, kErfc64EpNodes);
    const V r = nd.d;
    const V u = hn::Mul(nd.x0, r);
    const V v = hn::Mul(r, r);
    V A = hn::MulAdd(dBits(d, 0xBF6A1FDD30652EA1ull), u, dBits(d, 0x3F8A1F05F5094FB6ull));
    A = hn::MulAdd(A, u, dBits(d, 0xBFA6C15C3DA087D4ull));
    A = hn::MulAdd(A, u, dBits(d, 0x3FC111066671A484ull));
    A = hn::MulAdd(A, u, dBits(d, 0xBFD555555ADC4EA0ull));
    A = hn::MulAdd(A, u, dBits(d, 0x3FE555555933BC54ull));
    V B = hn::MulAdd(dBits(d, 0x3FCCBC5887DF9127ull), u, dBits(d, 0xBFD9E0A0FBE743D2ull));
    B = hn::MulAdd(B, u, dBits(d, 0x3FDFFF6F976A22C5ull));
    B = hn::MulAdd(B, u, dBits(d, 0xBFD554EE2F28F34Dull));
    V P = hn::MulAdd(dBits(d, 0xBFEFFFFFFFFEB794ull), u, hn::Mul(B, v));
    P = hn::MulAdd(hn::Mul(u, u), A, P);
    return Erfc64LaK::finish(d, x, nd, r, P);
  }
};

}  // namespace

StatusCode own_ovks_dErfc_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Erfc64LaK>(s, d, n); }
StatusCode own_ovks_dErfc_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Erfc64HaK>(s, d, n); }
StatusCode own_ovks_dErfc_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Erfc64EpK>(s, d, n); }

}  // namespace ovk::vm
