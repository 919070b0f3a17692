// Single-precision tangent. Every element is evaluated in double: |x| is
// reduced to r = |x| - k pi/2 with |r| <= pi/4 (a three-part pi/2 below 2^20,
// where k * part is exact; beyond it, in the special path, the product of the
// significand with 256 bits of 2/pi), then tan r = sin r / cos r, or
// -cos r / sin r for odd k, from Taylor polynomials complete to double
// precision on [-pi/4, pi/4]; one rounding to float and the sign of x
// finish it. The three classes share this evaluation: in double it costs
// little more than a float one, and every class gets the correctly rounded
// result in all but rare cases.
#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/frame/widen.h"
#include "vm/trig/tan_kernels.h"

namespace ovk::vm {
namespace {

// sin r and cos r for |r| <= pi/4, to about an ulp of double.
template <class V, class Mul, class MulAdd, class Set>
inline void sinCosQuarter(V r, V& s, V& c, Mul mul, MulAdd fma, Set set) {
  const V z = mul(r, r);
  V p = set(-7.647163731819816e-13);  // -1/15!
  p = fma(p, z, set(1.6059043836821613e-10));
  p = fma(p, z, set(-2.505210838544172e-08));
  p = fma(p, z, set(2.7557319223985893e-06));
  p = fma(p, z, set(-1.984126984126984e-04));
  p = fma(p, z, set(8.333333333333333e-03));
  p = fma(p, z, set(-0.16666666666666666));
  s = fma(mul(p, z), r, r);
  V q = set(4.779477332387385e-14);  // 1/16!
  q = fma(q, z, set(-1.1470745597729725e-11));
  q = fma(q, z, set(2.08767569878681e-09));
  q = fma(q, z, set(-2.755731922398589e-07));
  q = fma(q, z, set(2.48015873015873e-05));
  q = fma(q, z, set(-1.388888888888889e-03));
  q = fma(q, z, set(4.1666666666666664e-02));
  q = fma(q, z, set(-0.5));
  c = fma(q, z, set(1.0));
}

constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kP1 = 0x1.921fb54400000p+0;  // pi/2 in three parts, the
constexpr double kP2 = 0x1.0b4611a600000p-34;  // first two of 33 bits
constexpr double kP3 = 0x1.3198a2e037073p-69;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;

// floor(2/pi * 2^256), least significant word first.
constexpr std::uint64_t kTwoOverPiBits[4] = {0xfe5163abdebbc561ull, 0xdb6295993c439041ull, 0xfc2757d1f534ddc0ull,
                                             0xa2f9836e4e441529ull};

double tanReduced(double r, bool odd) {
  double s, c;
  sinCosQuarter(
      r, s, c, [](double a, double b) { return a * b; }, [](double a, double b, double e) { return std::fma(a, b, e); },
      [](double v) { return v; });
  return odd ? -c / s : s / c;
}

struct TanK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V a = hn::Abs(x);
    special = hn::Not(hn::Lt(a, hn::Set(d, 0x1p20f)));  // NaN included
    const V safe = hn::IfThenElse(special, hn::Zero(d), a);
    const hn::Rebind<double, hn::Half<D>> dd;
    const auto half = [&](auto v) {
      using VD = decltype(v);
      const VD k = hn::Round(hn::Mul(v, hn::Set(dd, kTwoOverPi)));
      const VD r = hn::NegMulAdd(k, hn::Set(dd, kP3), hn::NegMulAdd(k, hn::Set(dd, kP2), hn::NegMulAdd(k, hn::Set(dd, kP1), v)));
      VD s, c;
      sinCosQuarter(
          r, s, c, [](VD p, VD q) { return hn::Mul(p, q); }, [](VD p, VD q, VD e) { return hn::MulAdd(p, q, e); },
          [&](double w) { return hn::Set(dd, w); });
      const auto odd = hn::Ne(hn::Sub(k, hn::Mul(hn::Set(dd, 2.0), hn::Floor(hn::Mul(k, hn::Set(dd, 0.5))))), hn::Zero(dd));
      return hn::Div(hn::IfThenElse(odd, hn::Neg(c), s), hn::IfThenElse(odd, s, c));
    };
    const V wide = viaDouble(d, safe, half);
    return hn::Xor(wide, hn::And(x, hn::Set(d, -0.0f)));
  }
  static StatusCode rare(const float* x, float* r) { return vstan_cout_rare(x, r); }
};

}  // namespace

StatusCode vstan_cout_rare(const float* px, float* out) {
  const float x = *px;
  if (std::isnan(x)) {
    *out = x + x;
    return StatusOk;
  }
  if (std::isinf(x)) {
    *out = -std::numeric_limits<float>::quiet_NaN();
    return StatusOutsideDomainMet;
  }
  const double a = std::fabs(static_cast<double>(x));
  double r;
  bool odd;
  if (a < 0x1p20) {
    const double k = std::nearbyint(a * kTwoOverPi);
    r = std::fma(-k, kP3, std::fma(-k, kP2, std::fma(-k, kP1, a)));
    odd = static_cast<std::int64_t>(k) & 1;
  } else {
    // |x| = m * 2^e with a 24-bit m; m * W * 2^(e - 256) with W the 256
    // bits of 2/pi; the bits of weight 2^1 .. 2^-64 give k mod 4 and the
    // fraction.
    const std::uint32_t b = bitsOf(x) & 0x7FFFFFFFu;
    const std::uint64_t m = (b & 0x007FFFFFu) | 0x00800000u;
    const int e = static_cast<int>(b >> 23) - 150;
    std::uint64_t p[5] = {};
    unsigned __int128 carry = 0;
    for (int i = 0; i < 4; ++i) {
      carry += static_cast<unsigned __int128>(m) * kTwoOverPiBits[i];
      p[i] = static_cast<std::uint64_t>(carry);
      carry >>= 64;
    }
    p[4] = static_cast<std::uint64_t>(carry);
    const int lo = 256 - e - 64;  // the bit of weight 2^-64
    const int w = lo / 64, sh = lo % 64;
    unsigned __int128 v = p[w] >> sh;
    if (w + 1 < 5) v |= static_cast<unsigned __int128>(p[w + 1]) << (64 - sh);
    if (w + 2 < 5 && sh > 0) v |= static_cast<unsigned __int128>(p[w + 2]) << (128 - sh);
    std::uint64_t k = static_cast<std::uint64_t>(v >> 64) & 3;
    const auto f = static_cast<std::int64_t>(static_cast<std::uint64_t>(v));
    if (f < 0) ++k;  // fraction of at least 1/2: the next quadrant, r < 0
    r = static_cast<double>(f) * 0x1p-64 * kHalfPi;
    odd = k & 1;
  }
  const double t = tanReduced(r, odd);
  *out = static_cast<float>(std::signbit(x) ? -t : t);
  return StatusOk;
}

StatusCode own_ovks_sTan_D1LAynn(const float* s, float* d, int n) { return unaryKernel<TanK>(s, d, n); }
StatusCode own_ovks_sTan_D1HAynn(const float* s, float* d, int n) { return unaryKernel<TanK>(s, d, n); }
StatusCode own_ovks_sTan_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<TanK>(s, d, n); }

}  // namespace ovk::vm
