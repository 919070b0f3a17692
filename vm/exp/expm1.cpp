// e^x - 1 kernels, without the cancellation of forming e^x first. The high
// and lower single-precision kernels reduce x = n*ln 2/64 + r, |r| <= ln
// 2/128, and read 2^(j/64), j = n mod 64, from a 64-entry table by gathers;
// e^x - 1 = (2^k*T_j - 1) + 2^k*T_j*(e^r - 1), k = floor(n/64), with the
// first difference exact (two-sum) at high accuracy. The fast single kernel
// (Expm1EpK) and the double kernels (Expm1dK) have 32- and 128-entry schemes
// of their own. The vector paths keep |x| <= 125*ln 2 (float) or just below
// 1021*ln 2 (double); the scalar paths give -1 below, e^x or +inf with
// StatusOverflowMet above, and pass infinities and NaNs.
#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/exp/kernels.h"
#include "vm/exp/lanes.h"
#include "vm/exp/scalar_exp.h"
#include "vm/frame/kernel.h"
#include "vm/frame/quad.h"
#include "vm/frame/rows.h"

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

// High and lower single precision.
template <int C>
struct Expm1K : KernelTraits<float> {
  using T = float;
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    return compute32(d, x, special);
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

  // vsexpm1_cout_rare: -1 for x < 0 (-inf included), x*x for +inf and
  // NaNs, +inf with StatusOverflowMet past the overflow bound, e^x between
  // (the -1 is below the result's precision).
  static StatusCode rare(const T* px, T* r) {
    const T x = *px;
    if (expm1RareEdges(x, r)) return StatusOk;
    if constexpr (C == AccuracyHigh) {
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

// Double precision: x = n ln 2/128 + r, 2^(n/128) = 2^m T_j (j = n mod 128)
// built from the table and the exponent bits of n + shifter. High and lower
// accuracy read T_j as a 26-bit head and a tail; the high class reduces with
// a two-part step, splits r into a 26-bit head (so the head product is
// exact) and carries S - 1 and S r_h as exact pairs; the lower class adds
// the tail into 2^(n/128) - 1 and ends in fma(u + 1, q, u). The fast class
// reads the nearest doubles, one step constant and a cubic.
struct DExpm1Tables {
  std::uint64_t hi[128];  // fraction of 2^(j/128) to a multiple of 2^27
  double lo[128];         // 2^(j/128) - (1 + hi 2^-52)
  std::uint64_t frac[128];  // fraction of the double nearest 2^(j/128)
};

constexpr DExpm1Tables makeDExpm1Tables() {
  DExpm1Tables t{};
  const quad::Q ln2 = quad::lnQ(2);
  for (int j = 0; j < 128; ++j) {
    const quad::Q v = quad::expQ(ln2 * j / 128);
    const quad::Q f = (v - 1) * quad::Q(4503599627370496.0);  // fraction in units of 2^-52
    const long long head = static_cast<long long>(f / 134217728 + quad::Q(0.5)) * 134217728;
    t.hi[j] = static_cast<std::uint64_t>(head);
    t.lo[j] = static_cast<double>(v - (1 + quad::Q(head) / quad::Q(4503599627370496.0)));
    t.frac[j] = __builtin_bit_cast(std::uint64_t, static_cast<double>(v)) & 0x000FFFFFFFFFFFFFull;
  }
  return t;
}

alignas(64) constexpr DExpm1Tables vdexpm1_data = makeDExpm1Tables();
static_assert(vdexpm1_data.hi[1] == 0x0000163DA8000000ull && vdexpm1_data.hi[64] == 0x0006A09E68000000ull &&
                  vdexpm1_data.hi[127] == 0x000FD3C228000000ull &&
                  __builtin_bit_cast(std::uint64_t, vdexpm1_data.lo[1]) == 0x3E3FB33356D84A67ull &&
                  __builtin_bit_cast(std::uint64_t, vdexpm1_data.lo[2]) == 0xBE3887F9F1190835ull &&
                  __builtin_bit_cast(std::uint64_t, vdexpm1_data.lo[127]) == 0x3E4C7B8F884BADD2ull &&
                  vdexpm1_data.frac[1] == 0x0000163DA9FB3335ull && vdexpm1_data.frac[2] == 0x00002C9A3E778061ull &&
                  vdexpm1_data.frac[64] == 0x0006A09E667F3BCDull && vdexpm1_data.frac[127] == 0x000FD3C22B8F71F1ull,
              "defining rows of the double e^x - 1 tables");

constexpr double f64c(std::uint64_t b) { return __builtin_bit_cast(double, b); }

// vdexpm1_cout_rare: past the vector range, e^x with the table of 2^(j/64)
// (the -1 is below the result's last place), +inf and the overflow status
// beyond ln of the largest double.
StatusCode vdexpm1_cout_rare(double x, double* out) {
  if (expm1RareEdges(x, out)) return StatusOk;
  if (x > f64c(0x40862E42FEFA39EFull)) {
    *out = HUGE_VAL;
    return StatusOverflowMet;
  }
  const double h = x * f64c(0x40571547652B82FEull);
  const double s = h + 6755399441055744.0;
  const double n = s - 6755399441055744.0;
  const double p1 = n * -f64c(0x3F862E42FEFA0000ull), p2 = n * -f64c(0x3D1CF79ABC9E3B3Aull);
  const double r = (x + p1) + p2;
  double p = std::fma(f64c(0x3F56C16A1C2A3FFDull), r, f64c(0x3F8111123AAF20D3ull));
  p = std::fma(p, r, f64c(0x3FA5555555558FCCull));
  p = std::fma(p, r, f64c(0x3FC55555555548F8ull));
  p = std::fma(p, r, 0.5);
  const double q = std::fma(r, r * p, r);
  const std::uint32_t L = static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, s));
  const auto& e = _fmzdExpHATab.tab[L & 63];
  const double hi = f64c(e.hi), lo = f64c(e.lo);
  const double w = hi + hi * (q + lo);
  const std::uint32_t K = L >> 6;
  if ((L & 0x1FFC0u) == 0x10000u) {
    const double t = w * 0x1p1023;
    *out = t + t;
  } else {
    *out = w * f64c(static_cast<std::uint64_t>((K + 1023) & 0x7FF) << 52);
  }
  return StatusOk;
}

template <int C>
struct Expm1dK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = C == AccuracyHigh ? 2 : 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const IntTag<D> di;
    const V n = hn::Round(hn::Mul(x, setBits(d, 0x40671547652B82FEull)));
    const V minusOne = hn::Set(d, -1.0);
    const V c3 = setBits(d, 0x3FC555555555541Dull), c2 = setBits(d, 0x3FDFFFFFFFFFFE5Cull);
    V y;
    if constexpr (C == AccuracyFast) {
      const auto sb = hn::BitCast(di, hn::Add(n, setBits(d, 0x43080000000FFC00ull)));
      const auto j = hn::ShiftRight<3>(hn::And(sb, hn::Set(di, 0x3F8)));
      const auto E = hn::ShiftLeft<42>(hn::And(sb, hn::Set(di, 0x1FFC00)));
      const V S = hn::BitCast(d, hn::Or(E, loadLanes(di, reinterpret_cast<const std::int64_t*>(vdexpm1_data.frac), j)));
      const V r = hn::NegMulAdd(n, setBits(d, 0x3F762E42FEFA39EFull), x);
      const V q = hn::MulAdd(hn::Mul(r, r), hn::MulAdd(c3, r, c2), r);
      y = hn::MulAdd(S, q, hn::Add(S, minusOne));
    } else {
      const auto sb = hn::BitCast(di, hn::Add(n, setBits(d, 0x42F80000001FF800ull)));
      const auto j = hn::ShiftRight<4>(hn::And(sb, hn::Set(di, 0x7F0)));
      const auto E = hn::ShiftLeft<41>(hn::And(sb, hn::Set(di, 0x3FF800)));
      const V S = hn::BitCast(d, hn::Or(E, loadLanes(di, reinterpret_cast<const std::int64_t*>(vdexpm1_data.hi), j)));
      const V lo = loadLanes(d, vdexpm1_data.lo, j);
      const V p2m = hn::BitCast(d, E);
      const V head = setBits(d, 0x3F762E42FEF80000ull), tail = setBits(d, 0x3D41CF79ABC9E3B4ull);
      const auto poly = [&](V r, V r2) {
        return hn::MulAdd(r2, hn::MulAdd(setBits(d, 0x3F81111168877F38ull), r, setBits(d, 0x3FA55555C2A9C0F3ull)),
                          hn::MulAdd(c3, r, c2));
      };
      if constexpr (C == AccuracyHigh) {
        const V rhi = hn::NegMulAdd(n, head, x);
        const V a = hn::Mul(n, tail);
        const V r = hn::Sub(rhi, a);
        const V r2 = hn::Mul(r, r);
        const V P = poly(r, r2);
        const V rh = hn::IfThenElse(hn::Eq(rhi, x), rhi,
                                    hn::BitCast(d, hn::And(hn::BitCast(di, rhi), hn::Set(di, static_cast<std::int64_t>(0xFFFFFFFFF8000000ull)))));
        const V rl = hn::Sub(hn::Sub(rhi, rh), a);
        const V w = hn::MulAdd(r2, P, rl);
        const V Slo = hn::Mul(lo, p2m);
        const auto big = hn::Gt(hn::Abs(S), hn::Set(d, 1.0));
        const V bigV = hn::IfThenElse(big, S, minusOne), smallV = hn::IfThenElse(big, minusOne, S);
        const V Dhi = hn::Add(S, minusOne);
        const V Dlo = hn::Add(smallV, hn::Sub(bigV, Dhi));
        const V v = hn::Mul(S, rh);
        const V h = hn::Add(Dhi, v);
        const V e2 = hn::Add(v, hn::Sub(Dhi, h));
        const V lo1 = hn::MulAdd(S, w, e2);
        const V q = hn::Add(w, rh);
        const V lo2 = hn::MulAdd(Slo, q, hn::Add(Dlo, Slo));
        y = hn::Add(h, hn::Add(lo1, lo2));
      } else {
        const V r = hn::NegMulAdd(n, tail, hn::NegMulAdd(n, head, x));
        const V r2 = hn::Mul(r, r);
        const V q = hn::MulAdd(r2, poly(r, r2), r);
        const V u = hn::MulAdd(lo, p2m, hn::Add(S, minusOne));
        const V Sv = hn::Sub(u, minusOne);
        y = hn::MulAdd(Sv, q, u);
      }
    }
    special = notLessEq(d, hn::Abs(x), setBits(d, 0x40861DA04CBAFE43ull));
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0)));
  }

  static StatusCode rare(const double* px, double* r) { return vdexpm1_cout_rare(*px, r); }
};

}  // namespace

StatusCode own_ovks_sExpm1_D1HAynn(const float* s, float* d, int n) {
  return unaryKernel<Expm1K<AccuracyHigh>>(s, d, n);
}
StatusCode own_ovks_sExpm1_D1LAynn(const float* s, float* d, int n) {
  return unaryKernel<Expm1K<AccuracyLow>>(s, d, n);
}
StatusCode own_ovks_sExpm1_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Expm1EpK>(s, d, n); }
StatusCode own_ovks_dExpm1_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<Expm1dK<AccuracyHigh>>(s, d, n);
}
StatusCode own_ovks_dExpm1_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<Expm1dK<AccuracyLow>>(s, d, n);
}
StatusCode own_ovks_dExpm1_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<Expm1dK<AccuracyFast>>(s, d, n);
}

}  // namespace ovk::vm
