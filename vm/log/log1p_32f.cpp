// Single-precision ln(1 + x). All classes form s = max(1, x) + min(1, x)
// and carry what s does not hold as c = (a - s') + b. High accuracy
// shortens s to 16 bits (|x| >= 2^-12), takes k = 128 ... 256 near
// 256/significand, R = G s' - 1 + c G with G = 2^(119 - E) k exact, and adds
// the table pair and E ln 2 (biased) with compensated sums and a cubic.
// Lower and fast: s = 2^k m with m in [2/3, 4/3), R = (m - 1) + c 2^-k and
// the series of degree 9 or 5. The sign of x is ORed in (-0 gives -0).
// Lanes off the vector range go to vslog1p_cout_rare, which owns -1 (-inf,
// StatusPoleMet), x < -1 (NaN, StatusOutsideDomainMet) and large x.
#include <cmath>
#include <cstdint>

#include "vm/exp/lanes.h"
#include "vm/frame/kernel.h"
#include "vm/log/kernels.h"
#include "vm/log/log1p_rare.h"
#include "vm/log/log_table_32f.h"
#include "vm/root/estimate.h"

namespace ovk::vm {
namespace {

// The scalar routine's table: rcp(j) = nearest(8192/(64 + j))/128 and
// -ln rcp(j) = hi + lo, hi a multiple of 2^-18.
struct Log1pCout {
  float rcp[65], hi[65], lo[65];
};

constexpr Log1pCout makeLog1pCout() {
  Log1pCout t{};
  for (int j = 0; j <= 64; ++j) {
    const long long q = (2 * 8192 + (64 + j)) / (2 * (64 + j));  // nearest 8192/(64 + j)
    const long double rcp = q / 128.0L;
    const long double v = log_tables::lnLd(1 / rcp);
    const long double h = static_cast<long double>(static_cast<long long>(v * 262144 + 0.5L)) / 262144;
    t.rcp[j] = static_cast<float>(rcp);
    t.hi[j] = static_cast<float>(h);
    t.lo[j] = static_cast<float>(v - h);
  }
  return t;
}

alignas(64) constexpr Log1pCout vslog1p_cout_tab = makeLog1pCout();
static_assert(__builtin_bit_cast(std::uint32_t, vslog1p_cout_tab.rcp[1]) == 0x3F7C0000u &&
                  __builtin_bit_cast(std::uint32_t, vslog1p_cout_tab.hi[1]) == 0x3C810000u &&
                  __builtin_bit_cast(std::uint32_t, vslog1p_cout_tab.lo[1]) == 0x35ACB127u &&
                  __builtin_bit_cast(std::uint32_t, vslog1p_cout_tab.hi[32]) == 0x3ED19A00u &&
                  __builtin_bit_cast(std::uint32_t, vslog1p_cout_tab.lo[63]) == 0x34386C94u &&
                  __builtin_bit_cast(std::uint32_t, vslog1p_cout_tab.lo[64]) == 0x35BFBE8Eu,
              "defining rows of the scalar logarithm table");

// ln(s), s = x + 1 rounded, with the statuses of the special lanes.
StatusCode vslog1p_cout_rare(float x, float* out) {
  const float s = x + 1.0f;
  const std::uint32_t sb = __builtin_bit_cast(std::uint32_t, s);
  const auto poly = [](float d) {
    float p = f32(0xBE0005A0u);
    for (std::uint32_t c : {0x3E124E01u, 0xBE2AAAABu, 0x3E4CCCCDu, 0xBE800000u, 0x3EAAAAABu, 0xBF000000u}) p = std::fma(p, d, f32(c));
    return p;
  };
  StatusCode st;
  if (log1pRareHead(s, out, st, poly)) return st;
  const float k = static_cast<float>(static_cast<int>((sb >> 23) & 0xFF) - 127);
  const float m = __builtin_bit_cast(float, (sb & 0x007FFFFFu) | 0x3F800000u);
  const int j = static_cast<int>(__builtin_bit_cast(std::uint32_t, m + 131073.0f) & 0x7F);
  const float rcp = vslog1p_cout_tab.rcp[j], hi = vslog1p_cout_tab.hi[j], lo = vslog1p_cout_tab.lo[j];
  const float L2hi = f32(0x3F317200u), L2lo = f32(0x35BFBE8Eu);
  const float kh = k * L2hi;
  const float A = kh + hi;
  const float errA = hi - (A - kh);
  const float B = (k * L2lo + lo) + errA;
  const float mHi = (m + 8192.0f) - 8192.0f;
  const float mLo = m - mHi;
  const float rHi = std::fma(rcp, mHi, -1.0f);
  const float rLo = rcp * mLo;
  const float r = rHi + rLo;
  const float q = r * (r * poly(r));
  const float C = A + rHi;
  const float D = B + rLo;
  const float errD = rLo - (D - B);
  const float F = C + D;
  const float errF = D - (F - C);
  *out = F + ((q + errD) + errF);
  return StatusOk;
}

// Pairs (hi, lo) of float tables by one 64-bit gather per half vector.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void gatherPairs(D d, const float* table, hn::Vec<IntTag<D>> idx, V& hi, V& lo) {
  const hn::Half<IntTag<D>> dh;
  const hn::Repartition<std::int64_t, D> dq;
  const hn::Half<decltype(dq)> dqh;
  (void)dqh;
  const auto* t64 = reinterpret_cast<const std::int64_t*>(table);
  const auto a = hn::GatherIndex(dq, t64, hn::PromoteTo(dq, hn::LowerHalf(dh, idx)));
  const auto b = hn::GatherIndex(dq, t64, hn::PromoteTo(dq, hn::UpperHalf(dh, idx)));
  hi = hn::ConcatEven(d, hn::BitCast(d, b), hn::BitCast(d, a));
  lo = hn::ConcatOdd(d, hn::BitCast(d, b), hn::BitCast(d, a));
}

template <int C>
struct Log1p32K : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  // The high class holds many constants: two vectors per step keep them in
  // registers.
  static constexpr int kUnroll = C == AccuracyHigh ? 2 : 4;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const IntTag<D> di;
    const V one = hn::Set(d, 1.0f);
    const V a = hn::Max(one, x), b = hn::Min(one, x);
    const V s = hn::Add(a, b);
    V y;
    if constexpr (C == AccuracyHigh) {
      const auto small = hn::Lt(hn::Abs(x), hn::Set(d, 0x1p-12f));
      const V sp = hn::IfThenElse(small, s, hn::BitCast(d, hn::And(hn::BitCast(di, s), hn::Set(di, static_cast<std::int32_t>(0xFFFFFF00u)))));
      const V c = hn::Add(hn::Sub(a, sp), b);
      const auto spb = hn::BitCast(di, sp);
      const auto ebits = hn::And(spb, hn::Set(di, 0x7F800000));
      const V E = hn::ConvertTo(d, hn::ShiftRight<23>(ebits));
      const V sig = hn::BitCast(d, hn::Or(hn::And(spb, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3B800000)));
      const V rEst = rcpEstimate14(d, sig);
      const V r = hn::Round(rEst);
      const V G = hn::Mul(hn::BitCast(d, hn::Sub(hn::Set(di, 0x7B000000), ebits)), r);
      const V Rhi = hn::MulAdd(G, sp, hn::Set(d, -1.0f));
      const V Rlo = hn::Mul(c, G);
      const V R = hn::Add(Rhi, Rlo);
      const V eR = hn::Sub(Rlo, hn::Sub(R, Rhi));
      special = highSpecial(d, x);
      const auto idx = hn::IfThenZeroElse(hn::RebindMask(di, special), log_tables::roundedIndex(d, rEst));
      V Thi, Tlo;
#if HWY_TARGET <= HWY_AVX3
      gatherPairs(d, vslog_ha_table.pair, idx, Thi, Tlo);
#else
      haPairs(d, idx, Thi, Tlo);
#endif
      const V H0 = hn::MulAdd(E, hn::Set(d, log_tables::kL2hi), Thi);
      const V L0 = hn::MulAdd(E, hn::Set(d, log_tables::kL2lo), Tlo);
      const V H = hn::Add(H0, R);
      const V eH = hn::Sub(R, hn::Sub(H, H0));
      const V Q = hn::MulAdd(hn::MulAdd(setBits(d, 0x3EAAAB39u), R, setBits(d, 0xBF000036u)), hn::Mul(R, R), eR);
      y = hn::Add(hn::Add(hn::Add(L0, eH), Q), H);
    } else {
      const V c = hn::Add(hn::Sub(a, s), b);
      const auto u = hn::Sub(hn::BitCast(di, s), hn::Set(di, 0x3F2AAAAB));
      const V k = hn::ConvertTo(d, hn::ShiftRight<23>(u));
      const V m = hn::BitCast(d, hn::Add(hn::And(u, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F2AAAAB)));
      const V scale = hn::BitCast(d, hn::Sub(hn::Set(di, 0x3F800000), hn::And(u, hn::Set(di, static_cast<std::int32_t>(0xFF800000u)))));
      const V R = hn::Add(hn::Sub(m, one), hn::Mul(c, scale));
      V P;
      if constexpr (C == AccuracyLow) {
        P = setBits(d, 0x3E0D84EDu);
        for (std::uint32_t cf : {0xBE1AD9E3u, 0x3E0FCB12u, 0xBE28AD37u, 0x3E4CE190u, 0xBE80058Eu, 0x3EAAAA94u, 0xBF000000u}) {
          P = hn::MulAdd(P, R, setBits(d, cf));
        }
      } else {
        P = setBits(d, 0x3E612933u);
        for (std::uint32_t cf : {0xBE88E8FEu, 0x3EAA7160u, 0xBF000000u}) P = hn::MulAdd(P, R, setBits(d, cf));
      }
      const V t = hn::Mul(P, R);
      const V y0 = hn::MulAdd(t, R, R);
      y = hn::MulAdd(k, setBits(d, 0x3F317218u), y0);
      const auto sb = hn::Add(hn::BitCast(di, s), hn::Set(di, 0x01000000));
      special = hn::RebindMask(d, hn::Lt(sb, hn::Set(di, 0x01800000)));
    }
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0f)));
  }

  // x <= -1 (ordered, -inf included), x above 2^118, NaN.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE hn::Mask<D> highSpecial(D d, V x) {
    return hn::Or(hn::Lt(x, setBits(d, 0xBF7FFFFFu)), notLessEq(d, x, setBits(d, 0x7A800000u)));
  }

  static StatusCode rare(const float* x, float* r) { return vslog1p_cout_rare(*x, r); }
};

}  // namespace

StatusCode own_ovks_sLog1p_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Log1p32K<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_sLog1p_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Log1p32K<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_sLog1p_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Log1p32K<AccuracyFast>>(s, d, n); }

}  // namespace ovk::vm
