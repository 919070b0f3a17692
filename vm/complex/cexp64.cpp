// Double-precision complex exponential, high accuracy. Elements with both
// parts below 512 in magnitude are computed in vectors: e^x as 2^(n/64) times
// a degree-6 polynomial, carried as a 27-bit head and a tail; y reduced by
// multiples of pi/32 in three pieces and sin(t_k + r) summed from the
// 64-angle table with its errors; each part rounded in one final sum. The
// imaginary part is formed negated and scaled by 2^100 and brought back by
// 2^-100 with the scale of e^x, so that subnormal results round once. Every
// operation is rounded on its own (the build never contracts to fma); the
// signs of zero results follow from that order. Other elements (a part of
// 512 or more, a NaN) go to the extended-precision scalar exponential; an
// infinite part there for finite nonzero parts reports 12 through the hook.
// The frame is the extended one: the vector arithmetic runs in the caller's
// SIMD rounding and flush settings.
#include <array>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "vm/complex/hook_blocks.h"
#include "vm/complex/kernels.h"
#include "vm/complex/scalar.h"
#include "vm/exp/scalar_exp.h"
#include "vm/frame/bits.h"
#include "vm/frame/rows.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using DU = hn::RebindToUnsigned<D>;
using DI = hn::RebindToSigned<D>;

// The 64-angle table {cos - c, sin hi, sin lo, c} with the zeros of the exact
// entries signed as this kernel's order of operations expects: a zero sine
// head or tail is -0.
const std::array<std::uint64_t, 256> kSinCosHA = [] {
  std::array<std::uint64_t, 256> t{};
  std::memcpy(t.data(), trig::__internal_CoutTab, sizeof(t));
  for (int j : {0, 16, 32, 48}) {
    if (t[4 * j + 1] == 0) t[4 * j + 1] = 0x8000000000000000ull;
    if (t[4 * j + 2] == 0) t[4 * j + 2] = 0x8000000000000000ull;
  }
  return t;
}();

HWY_INLINE V k(std::uint64_t b) { return hn::Set(D(), fromBits<double>(b)); }
HWY_INLINE V split(V v, std::uint64_t mask) {
  const DU du;
  return hn::BitCast(D(), hn::And(hn::BitCast(du, v), hn::Set(du, mask)));
}
constexpr std::uint64_t kSplit27 = 0xFFFFFFFFF8000000ull, kSplit32 = 0xFFFFFFFF00000000ull;

struct Entry {
  V ch, cl, sh, sl;
};
HWY_INLINE Entry entry(hn::Vec<DU> idx) {
  const D d;
  const DU du;
  const DI di;
  const auto base = hn::BitCast(di, hn::ShiftLeft<2>(idx));
  hn::Vec<DU> w[4];
  if constexpr (sizeof(V) == 32) {
    trig::loadRows4(du, kSinCosHA.data(), hn::BitCast(du, base), w);
  } else {
    for (int k = 0; k < 4; ++k) w[k] = hn::GatherIndex(du, kSinCosHA.data() + k, base);
  }
  Entry e;
  e.cl = hn::BitCast(d, w[0]);
  e.sh = hn::BitCast(d, w[1]);
  e.sl = hn::BitCast(d, w[2]);
  e.ch = hn::BitCast(d, w[3]);
  return e;
}

struct ExpHA64 {
  using C = Complex64f;
  using R = double;

  HWY_INLINE static void compute(D d, V x, V y, V& outRe, V& outIm, hn::Mask<D>& special) {
    const DU du;
    const DI di;
    const V bound = k(0x4080000000000000ull);
    const auto okX = hn::Lt(hn::Abs(x), bound), okY = hn::Lt(hn::Abs(y), bound);
    special = hn::Not(hn::And(okX, okY));
    x = hn::IfThenElseZero(okX, x);
    y = hn::IfThenElseZero(okY, y);
    const V sh = k(0x4338000000000000ull);

    // e^x = scale (Eh + El).
    const V sx = hn::Add(hn::Mul(x, k(0x40571547652B82FEull)), sh);
    const V n = hn::Sub(sx, sh);
    const V r = hn::Sub(hn::Sub(x, hn::Mul(n, k(0x3F862E42FEFA0000ull))), hn::Mul(n, k(0x3D1CF79ABC9E3B3Aull)));
    V t = hn::Mul(k(0x3F56C16A1C2A3FFDull), r);
    t = hn::Mul(hn::Add(k(0x3F8111123AAF20D3ull), t), r);
    t = hn::Mul(hn::Add(k(0x3FA5555555558FCCull), t), r);
    t = hn::Mul(hn::Add(k(0x3FC55555555548F8ull), t), r);
    t = hn::Mul(hn::Mul(hn::Add(k(0x3FE0000000000000ull), t), r), r);
    const V p = hn::Add(t, r);
    const auto bx = hn::BitCast(du, sx);
    const auto j2 = hn::BitCast(di, hn::ShiftLeft<1>(hn::And(bx, hn::Set(du, 63))));
    const std::uint64_t* et = &_fmzdExpHATab.tab[0].hi;
    hn::Vec<DU> whi, wrel;
    loadPairs(du, et, j2, whi, wrel);
    const V hi = hn::BitCast(d, whi), rel = hn::BitCast(d, wrel);
    const V q = hn::Mul(hn::Add(rel, p), hi);
    const V E = hn::Add(hi, q);
    const V eh = split(E, kSplit27);
    const V el = hn::Add(hn::Sub(E, eh), hn::Sub(q, hn::Sub(E, hi)));
    const auto low = hn::And(bx, hn::Set(du, 0xFFFFFFFFull));
    const V scale = hn::BitCast(
        d, hn::ShiftLeft<52>(hn::And(hn::Add(hn::ShiftRight<6>(low), hn::Set(du, 1023)), hn::Set(du, 0x7FF))));

    // y = m pi/32 + rh + rl.
    const V sy = hn::Add(hn::Mul(y, k(0x40245F306DC9C883ull)), sh);
    const V m = hn::Sub(sy, sh);
    const auto by = hn::BitCast(du, sy);
    const auto ks = hn::And(by, hn::Set(du, 63));
    const auto kc = hn::And(hn::Add(by, hn::Set(du, 16)), hn::Set(du, 63));
    const V a = hn::Sub(y, hn::Mul(m, k(0x3FB921FB54400000ull)));
    const V mp2 = hn::Mul(m, k(0x3D90B4611A600000ull));
    const V rh = hn::Sub(a, mp2);
    const V rl = hn::Sub(hn::Sub(hn::Sub(a, rh), mp2), hn::Mul(m, k(0x3B63198A2E037073ull)));
    const V z = hn::Mul(rh, rh);
    t = hn::Mul(k(0x3EC71DE3A556C734ull), z);
    t = hn::Mul(hn::Add(k(0xBF2A01A01A01A01Aull), t), z);
    t = hn::Mul(hn::Add(k(0x3F81111111111111ull), t), z);
    t = hn::Add(k(0xBFC5555555555555ull), t);
    const V s = hn::Mul(rh, hn::Mul(z, t));
    t = hn::Mul(k(0x3EFA01A01A01A01Aull), z);
    t = hn::Mul(hn::Add(k(0xBF56C16C16C16C17ull), t), z);
    t = hn::Mul(z, hn::Add(k(0x3FA5555555555555ull), t));
    const V c = hn::Mul(hn::Add(k(0xBFE0000000000000ull), t), z);

    // Real part: sin(t_(m+16) + r).
    {
      const Entry e = entry(kc);
      const V u = hn::Mul(rh, e.ch), v = hn::Add(e.sh, u), w = hn::Mul(rh, e.cl), VV = hn::Add(v, w);
      const V e1 = hn::Add(hn::Sub(e.sh, v), u), e3 = hn::Add(hn::Sub(v, VV), w), cf = hn::Add(e.ch, e.cl);
      const V e2 = hn::Add(e.sl, hn::Mul(rl, hn::Sub(cf, hn::Mul(rh, e.sh))));
      const V L = hn::Add(hn::Add(hn::Add(hn::Add(e1, e2), e3), hn::Mul(cf, s)), hn::Mul(c, e.sh));
      const V T = hn::Add(VV, L), th = split(T, kSplit27);
      const V tl = hn::Add(hn::Sub(L, hn::Sub(T, VV)), hn::Sub(T, th));
      const V sum = hn::Add(hn::Add(hn::Mul(th, el), hn::Mul(tl, el)), hn::Mul(tl, eh));
      outRe = hn::Mul(scale, hn::Add(hn::Mul(th, eh), sum));
    }
    // Imaginary part: sin(t_m + r), the low sum negated, carried times 2^100.
    {
      const Entry e = entry(ks);
      const V u = hn::Mul(rh, e.ch), v = hn::Add(e.sh, u), w = hn::Mul(rh, e.cl), VV = hn::Add(v, w);
      const V e1 = hn::Add(hn::Sub(e.sh, v), u), e3 = hn::Add(hn::Sub(v, VV), w), cf = hn::Add(e.ch, e.cl);
      V N = hn::Sub(hn::Mul(rl, hn::Sub(hn::Mul(rh, e.sh), cf)), e.sl);
      N = hn::Sub(hn::Sub(hn::Sub(hn::Sub(N, e1), e3), hn::Mul(cf, s)), hn::Mul(c, e.sh));
      const V v2 = hn::Mul(k(0x4630000000000000ull), VV), l2 = hn::Mul(k(0xC630000000000000ull), N);
      const V T = hn::Add(v2, l2), th = split(T, kSplit27);
      const V tl = hn::Sub(hn::Sub(l2, hn::Sub(T, v2)), hn::Sub(th, T));
      const V Q = hn::Mul(th, eh), qh = split(Q, kSplit32);
      const V R = hn::Sub(hn::Add(hn::Add(hn::Mul(th, el), hn::Mul(tl, el)), hn::Mul(tl, eh)), hn::Sub(qh, Q));
      const V s2 = hn::Mul(scale, k(0x39B0000000000000ull));
      outIm = hn::Add(hn::Mul(s2, R), hn::Mul(s2, qh));
    }
  }

  static StatusCode rare(const C* z, C* r) {
    const double x = z->re, y = z->im;
    *r = own_ovks_cexp_scalar(x, y);
    const auto plain = [](double v) { return v != 0.0 && (bitsOf(v) & 0x7FF0000000000000ull) != 0x7FF0000000000000ull; };
    if (!plain(x) || !plain(y)) return StatusOk;
    const auto inf = [](double v) { return (bitsOf(v) & 0x7FFFFFFFFFFFFFFFull) == 0x7FF0000000000000ull; };
    return inf(r->re) || inf(r->im) ? StatusOverflowMet : StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_zExp_L9HAynn(const Complex64f* src, Complex64f* dst, int len) {
  return ComplexHookBlocks<ExpHA64, FpFrame::ExtendedX87>::run(src, dst, len);
}

}  // namespace ovk::vm
