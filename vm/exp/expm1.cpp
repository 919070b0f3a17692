// e^x - 1 kernels, without the cancellation of forming e^x first. The fast
// single-precision kernel has its own 32-entry scheme (Expm1EpK); the others
// reduce x = n*ln 2/64 + r, |r| <= ln 2/128, and read 2^(j/64),
// j = n mod 64, from a 64-entry table by gathers; e^x - 1 = (2^k*T_j - 1) +
// 2^k*T_j*(e^r - 1), k = floor(n/64), with the first difference exact
// (two-sum) at high accuracy. The vector path keeps |x| <= 125*ln 2 (float)
// or 1021*ln 2 (double); the scalar path gives -1 below, e^x or +inf with
// StatusOverflowMet above, and passes infinities and NaNs.
#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/exp/kernels.h"
#include "vm/exp/lanes.h"
#include "vm/exp/scalar_exp.h"
#include "vm/frame/kernel.h"

namespace ovk::vm {
namespace {

// Single precision: pair j is {fraction bits of hi, lo}, hi = 2^(j/64)
// rounded to a multiple of 2^-11 and lo = 2^(j/64) - hi (absolute).
struct SExpm1Data {
  std::uint32_t pairs[128];
  std::uint32_t c3, c2, k64ByLn2, lhi, llo, shifter, indexMask, expMask, splitMask, minusOne, absMask,
      threshold;
};

constexpr SExpm1Data vsexpm1_data = {
    {
        0x00000000u, 0x00000000u, 0x00016000u, 0x391A3E78u, 0x0002D000u, 0xB89E59D5u, 0x00044000u, 0xB93AE78Au,
        0x0005B000u, 0xB9279306u, 0x00072000u, 0xB79E6961u, 0x0008A000u, 0xB97E2FEEu, 0x000A1000u, 0x391AAEA9u,
        0x000B9000u, 0x39383C7Du, 0x000D2000u, 0xB9241490u, 0x000EA000u, 0x39073169u, 0x00103000u, 0x386E218Au,
        0x0011C000u, 0x38F4DCEBu, 0x00136000u, 0xB93A9A1Eu, 0x0014F000u, 0x391DF520u, 0x00169000u, 0x3905A6E4u,
        0x00183000u, 0x397E0A32u, 0x0019E000u, 0x370B2641u, 0x001B9000u, 0xB8B1918Bu, 0x001D4000u, 0xB8132C6Au,
        0x001EF000u, 0x39264C12u, 0x0020B000u, 0x37221F73u, 0x00227000u, 0x37060619u, 0x00243000u, 0x3922B5C1u,
        0x00260000u, 0xB814AB27u, 0x0027D000u, 0xB89B12C6u, 0x0029A000u, 0x382D5A75u, 0x002B8000u, 0xB938C94Bu,
        0x002D6000u, 0xB97822B8u, 0x002F4000u, 0xB910EA53u, 0x00312000u, 0x38FD6075u, 0x00331000u, 0x38620955u,
        0x00350000u, 0x391E667Fu, 0x00370000u, 0xB89B8736u, 0x00390000u, 0xB90A1714u, 0x003B0000u, 0xB7A54DEDu,
        0x003D1000u, 0xB96B8C15u, 0x003F1000u, 0x397336CFu, 0x00413000u, 0xB8ECCD66u, 0x00434000u, 0x39599B45u,
        0x00456000u, 0x3965422Bu, 0x00479000u, 0xB8A2CDD5u, 0x0049C000u, 0xB9484F32u, 0x004BF000u, 0xB8FAC043u,
        0x004E2000u, 0x391182A4u, 0x00506000u, 0x38CCF6BCu, 0x0052B000u, 0xB97C4DC2u, 0x0054F000u, 0x38D6AAF4u,
        0x00574000u, 0x391F995Bu, 0x0059A000u, 0xB8BA8F62u, 0x005C0000u, 0xB9090D05u, 0x005E6000u, 0x37F4825Eu,
        0x0060D000u, 0xB8C844F5u, 0x00634000u, 0xB76D1A83u, 0x0065C000u, 0xB95F2310u, 0x00684000u, 0xB952B5F8u,
        0x006AC000u, 0x37C6E7DDu, 0x006D5000u, 0xB7CFE126u, 0x006FE000u, 0x3917337Cu, 0x00728000u, 0x383B9E2Du,
        0x00752000u, 0x392FA2A5u, 0x0077D000u, 0x37DF730Bu, 0x007A8000u, 0x38ECB6DDu, 0x007D4000u, 0xB879F986u
    },
    0x3E2AAABFu,
    0x3F00000Fu,
    0x42B8AA3Bu,
    0x3C318000u,
    0xB65E8083u,
    0x49F0FE00u,
    0x000001F8u,
    0x0001FE00u,
    0xFFFFF000u,
    0xBF800000u,
    0x7FFFFFFFu,
    0x42AD496Bu,
};

// Double precision: the pairs of the scalar exponential's table (hi
// rounded, lo relative), ln 2/64 in a short high part (exact products with
// every n of the vector path) and a low part, e^r - 1 = r + r^2*Q(r) with
// Taylor coefficients (1/2 ... 1/720; EP stops at 1/24).
struct DExpm1Data {
  std::uint64_t k64ByLn2, shifter, lhi, llo;
  std::uint64_t q[5];
  std::uint64_t absMask, threshold;
};

constexpr DExpm1Data vdexpm1_data = {
    0x40571547652B82FEull, 0x4338000000000000ull, 0x3F862E42FEFA0000ull, 0x3D1CF79ABC9E3B3Aull,
    {0x3FE0000000000000ull, 0x3FC5555555555555ull, 0x3FA5555555555555ull, 0x3F81111111111111ull,
     0x3F56C16C16C16C17ull},
    0x7FFFFFFFFFFFFFFFull, 0x40861DA04CBAFE43ull,
};

// The edges of every scalar path: -1 below zero (-inf included), x*x for
// +inf and NaNs. Returns whether x was one of them.
template <class T>
bool expm1RareEdges(T x, T* r) {
  if (x < T(0)) {
    *r = T(-1);
    return true;
  }
  if (!(x < std::numeric_limits<T>::infinity())) {
    *r = x * x;
    return true;
  }
  return false;
}

// Fast single precision: x = n ln 2/32 + r with one reduction constant,
// 2^(n/32) built from the fraction fields of 2^(j/32) (j = n mod 32) and
// the exponent bits of n + shifter, and e^r - 1 = r + c2 r^2; then
// e^x - 1 = 2^(n/32) (e^r - 1) + (2^(n/32) - 1) in one fused step.
struct SExpm1EpData {
  std::uint32_t table[32];  // fraction field of the float nearest 2^(j/32)
  std::uint32_t c2, minusOne, absMask, rangeLimit, invStep, step, shifter, indexMask, expMask;
};

constexpr long double exp2Frac(int j) {
  // e^(j ln 2/32) by its series (the argument stays below ln 2).
  const long double x = j * 0.693147180559945309417232121458176568L / 32;
  long double term = 1, sum = 1;
  for (int k = 1; k < 40; ++k) {
    term = term * x / k;
    sum += term;
  }
  return sum;
}

constexpr SExpm1EpData makeSExpm1EpData() {
  SExpm1EpData t{};
  for (int j = 0; j < 32; ++j) {
    t.table[j] = __builtin_bit_cast(std::uint32_t, static_cast<float>(exp2Frac(j))) & 0x007FFFFFu;
  }
  t.c2 = 0x3F00000Fu;
  t.minusOne = 0xBF800000u;
  t.absMask = 0x7FFFFFFFu;
  t.rangeLimit = 0x42AD496Bu;
  t.invStep = 0x4238AA3Bu;
  t.step = 0x3CB17218u;
  t.shifter = 0x4A403F80u;
  t.indexMask = 0x7Cu;
  t.expMask = 0x7F80u;
  return t;
}

alignas(64) constexpr SExpm1EpData vsexpm1_ep_data = makeSExpm1EpData();
static_assert(vsexpm1_ep_data.table[1] == 0x0002CD87u && vsexpm1_ep_data.table[2] == 0x0005AAC3u &&
                  vsexpm1_ep_data.table[16] == 0x003504F3u && vsexpm1_ep_data.table[31] == 0x007A83B3u,
              "2^(j/32) fraction fields");

struct Expm1EpK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const auto& k = vsexpm1_ep_data;
    const IntTag<D> di;
    const V n = hn::Round(hn::Mul(x, setBits(d, k.invStep)));
    const auto sb = hn::BitCast(di, hn::Add(n, setBits(d, k.shifter)));
    const auto j = hn::ShiftRight<2>(hn::And(sb, hn::Set(di, static_cast<std::int32_t>(k.indexMask))));
    const auto t = hn::GatherIndex(di, reinterpret_cast<const std::int32_t*>(k.table), j);
    const auto ef = hn::ShiftLeft<16>(hn::And(sb, hn::Set(di, static_cast<std::int32_t>(k.expMask))));
    const V S = hn::BitCast(d, hn::Or(ef, t));
    const V r = hn::NegMulAdd(n, setBits(d, k.step), x);
    const V q = hn::MulAdd(setBits(d, k.c2), hn::Mul(r, r), r);
    const V m = hn::Add(S, setBits(d, k.minusOne));
    const V y = hn::MulAdd(S, q, m);
    special = notLessEq(d, hn::Abs(x), setBits(d, k.rangeLimit));
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0f)));
  }

  // vsexpm1_cout_rare: -1 below zero, x*x for +inf and NaNs, +inf and the
  // overflow status past 0x42B17217, else e^x (the -1 lies below its last
  // place): two-part ln 2 reduction, quintic, n added to the exponent field.
  static StatusCode rare(const float* px, float* out) {
    const float x = *px;
    if (expm1RareEdges(x, out)) return StatusOk;
    if (x > f32(0x42B17217u)) {
      *out = HUGE_VALF;
      return StatusOverflowMet;
    }
    const float h = x * f32(0x3FB8AA3Bu);
    const float s = h + 12582912.0f;
    const float n = s - 12582912.0f;
    const float p1 = n * f32(0xBF317200u), p2 = n * f32(0xB5BFBE8Eu);
    const float r = (x + p1) + p2;
    float p = std::fma(f32(0x3C0950EFu), r, f32(0x3D2BB1B6u));
    p = std::fma(p, r, f32(0x3E2AA9C6u));
    p = std::fma(p, r, f32(0x3EFFFE85u));
    p = std::fma(p, r, f32(0x3F800001u));
    p = std::fma(p, r, f32(0x3F800001u));
    *out = __builtin_bit_cast(float, __builtin_bit_cast(std::uint32_t, p) + (__builtin_bit_cast(std::uint32_t, s) << 23));
    return StatusOk;
  }
};

template <class T, int C>
struct Expm1K : KernelTraits<T> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = sizeof(T) == 4 ? 4 : 2;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    if constexpr (sizeof(T) == 4) {
      return compute32(d, x, special);
    } else {
      return compute64(d, x, special);
    }
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute32(D d, V x, hn::Mask<D>& special) {
    const auto& k = vsexpm1_data;
    const IntTag<D> di;
    const V n = hn::Round(hn::Mul(x, setBits(d, k.k64ByLn2)));
    const auto sb = hn::BitCast(di, hn::Add(n, setBits(d, k.shifter)));
    // Byte offset 8j of pair j, and 2^k from the exponent bits of s.
    const auto j2 = hn::ShiftRight<2>(hn::And(sb, hn::Set(di, static_cast<std::int32_t>(k.indexMask))));
    const auto pk = hn::ShiftLeft<14>(hn::And(sb, hn::Set(di, static_cast<std::int32_t>(k.expMask))));
    const auto* pairs = reinterpret_cast<const std::int32_t*>(k.pairs);
    const auto hiBits = hn::GatherIndex(di, pairs, j2);
    const V lo = hn::BitCast(d, hn::GatherIndex(di, pairs + 1, j2));
    const V p2k = hn::BitCast(d, pk);
    const V th = hn::BitCast(d, hn::Or(pk, hiBits));
    const V minusOne = setBits(d, k.minusOne);
    const V c3 = setBits(d, k.c3), c2 = setBits(d, k.c2);
    V y;
    if constexpr (C == AccuracyHigh) {
      const V rh = hn::NegMulAdd(n, setBits(d, k.lhi), x);
      const V nl = hn::Mul(n, setBits(d, k.llo));
      const V r = hn::Sub(rh, nl);
      const V r2 = hn::Mul(r, r);
      const V q = hn::MulAdd(c3, r, c2);
      // rh split to 12 bits so that Th*rhh is exact (n = 0 keeps rh = x).
      const V rhh = hn::IfThenElse(hn::Eq(rh, x), rh, hn::And(rh, setBits(d, k.splitMask)));
      const V rlo = hn::Sub(hn::Sub(rh, rhh), nl);
      const V p1 = hn::Mul(th, rhh);
      const V tl = hn::Mul(lo, p2k);
      const V R = hn::MulAdd(r2, q, rlo);
      const auto thBig = hn::Gt(hn::Abs(th), hn::Set(d, 1.0f));
      const V big = hn::IfThenElse(thBig, th, minusOne);
      const V small = hn::IfThenElse(thBig, minusOne, th);
      const V s1 = hn::Add(th, minusOne);
      const V e1 = hn::Add(hn::Add(hn::Sub(big, s1), small), tl);
      const V s2 = hn::Add(s1, p1);
      const V e2 = hn::Add(p1, hn::Sub(s1, s2));
      const V l1 = hn::MulAdd(R, th, e2);
      const V l2 = hn::MulAdd(tl, hn::Add(R, rhh), e1);
      y = hn::Add(s2, hn::Add(l1, l2));
    } else {
      V r = hn::NegMulAdd(n, setBits(d, k.lhi), x);
      r = hn::NegMulAdd(n, setBits(d, k.llo), r);
      const V q = hn::MulAdd(c3, r, c2);
      const V p = hn::MulAdd(hn::Mul(r, r), q, r);
      V a = hn::Add(th, minusOne);
      a = hn::MulAdd(p2k, lo, a);
      const V b = hn::Sub(a, minusOne);
      y = hn::MulAdd(b, p, a);
    }
    special = notLessEq(d, hn::Abs(x), setBits(d, k.threshold));
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0f)));
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute64(D d, V x, hn::Mask<D>& special) {
    const auto& k = vdexpm1_data;
    const IntTag<D> di;
    const hn::RebindToUnsigned<D> du;
    const V shifter = setBits(d, k.shifter);
    const V t = hn::Add(hn::Mul(x, setBits(d, k.k64ByLn2)), shifter);
    const V n = hn::Sub(t, shifter);
    // n + 64*1023 >= 0 on the vector path: j = its low six bits, 2^k the
    // rest shifted into the exponent field.
    const auto nb = hn::Add(hn::Sub(hn::BitCast(du, t), hn::BitCast(du, shifter)), hn::Set(du, 64 * 1023));
    const auto j2 = hn::BitCast(di, hn::ShiftLeft<1>(hn::And(nb, hn::Set(du, 63))));
    const V p2k = hn::BitCast(d, hn::ShiftLeft<46>(hn::AndNot(hn::Set(du, 63), nb)));
    const auto* pairs = reinterpret_cast<const std::int64_t*>(_fmzdExpHATab.tab);
    const V hi = hn::BitCast(d, hn::GatherIndex(di, pairs, j2));
    const V lo = hn::BitCast(d, hn::GatherIndex(di, pairs + 1, j2));
    const V th = hn::Mul(hi, p2k);
    const V tl = hn::Mul(th, lo);
    const V rh = hn::NegMulAdd(n, setBits(d, k.lhi), x);
    const V nl = hn::Mul(n, setBits(d, k.llo));
    const V r = hn::Sub(rh, nl);
    constexpr int kTerms = C == AccuracyFast ? 3 : 5;
    V q = setBits(d, k.q[kTerms - 1]);
    for (int i = kTerms - 2; i >= 0; --i) q = hn::MulAdd(q, r, setBits(d, k.q[i]));
    const V minusOne = hn::Set(d, -1.0);
    V y;
    if constexpr (C == AccuracyHigh) {
      // e^r - 1 = r + plo; every sum of the reconstruction is compensated.
      const V rlo = hn::Sub(hn::Sub(rh, r), nl);
      const V plo = hn::MulAdd(hn::Mul(r, r), q, rlo);
      const auto thBig = hn::Gt(th, hn::Set(d, 1.0));
      const V big = hn::IfThenElse(thBig, th, minusOne);
      const V small = hn::IfThenElse(thBig, minusOne, th);
      const V s1 = hn::Add(th, minusOne);
      const V e1 = hn::Add(hn::Sub(big, s1), small);
      const V p1 = hn::Mul(th, r);
      const V p1e = hn::MulAdd(th, r, hn::Neg(p1));
      const V s2 = hn::Add(s1, p1);
      const V bb = hn::Sub(s2, s1);
      const V e2 = hn::Add(hn::Sub(s1, hn::Sub(s2, bb)), hn::Sub(p1, bb));
      const V rest = hn::Add(hn::Add(e1, e2), hn::Add(p1e, hn::MulAdd(th, plo, hn::MulAdd(tl, r, tl))));
      y = hn::Add(s2, rest);
    } else {
      const V p = hn::MulAdd(hn::Mul(r, r), q, r);
      const V a = hn::Add(hn::Add(th, minusOne), tl);
      y = hn::MulAdd(hn::Add(th, tl), p, a);
    }
    special = notLessEq(d, hn::Abs(x), setBits(d, k.threshold));
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0)));
  }

  // vsexpm1_cout_rare / the double scalar path: -1 for x < 0 (-inf
  // included), x*x for +inf and NaNs, +inf with StatusOverflowMet past the
  // overflow bound, e^x between (the -1 is below the result's precision).
  static StatusCode rare(const T* px, T* r) {
    const T x = *px;
    if (expm1RareEdges(x, r)) return StatusOk;
    if constexpr (sizeof(T) == 8) {
      return vdexp_cout_rare(x, r);
    } else if constexpr (C == AccuracyHigh) {
      double v;
      const StatusCode st = expHATabEval(x, &v, _gzvdExpHATab);
      *r = static_cast<float>(v);
      return st;
    } else {
      if (x > f32(0x42B17217)) {
        *r = HUGE_VALF;
        return StatusOverflowMet;
      }
      *r = expSingleCore(x, false);
      return StatusOk;
    }
  }
};

}  // namespace

StatusCode own_ovks_sExpm1_D1HAynn(const float* s, float* d, int n) {
  return unaryKernel<Expm1K<float, AccuracyHigh>>(s, d, n);
}
StatusCode own_ovks_sExpm1_D1LAynn(const float* s, float* d, int n) {
  return unaryKernel<Expm1K<float, AccuracyLow>>(s, d, n);
}
StatusCode own_ovks_sExpm1_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Expm1EpK>(s, d, n); }
StatusCode own_ovks_dExpm1_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<Expm1K<double, AccuracyHigh>>(s, d, n);
}
StatusCode own_ovks_dExpm1_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<Expm1K<double, AccuracyLow>>(s, d, n);
}
StatusCode own_ovks_dExpm1_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<Expm1K<double, AccuracyFast>>(s, d, n);
}

}  // namespace ovk::vm
