// Single-precision hyperbolic tangent. The high- and lower-accuracy kernels
// pick a polynomial by the exponent and leading fraction bits of |x|, gather
// its coefficients and evaluate it in double, rounding once to float; the
// fast kernel evaluates a small rational function in float. Infinities, NaN
// and huge finite values are settled in the vector code (+-1, or the NaN
// quietened), so no element leaves it and nothing is reported.
#include "vm/frame/kernel.h"
#include "vm/hyper/kernels.h"
#include "vm/hyper/tables.h"
#include "vm/root/estimate.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

// Table geometry per class: selector mask, index base, index limit, shift,
// degree and row width.
struct TanhHa {
  static constexpr int32_t kSel = 0x7FE00000, kBase = 0x3DE00000, kLimit = 0x03400000, kShift = 21;
  static constexpr int kDegree = 6, kWidth = 8;
  static constexpr const double* table() { return &tanhtab::kTanhHaTab[0][0]; }
};
struct TanhLa {
  static constexpr int32_t kSel = 0x7FF80000, kBase = 0x3CF80000, kLimit = 0x04280000, kShift = 19;
  static constexpr int kDegree = 3, kWidth = 4;
  static constexpr const double* table() { return &tanhtab::kTanhLaTab[0][0]; }
};

// Horner in t from the highest degree over a row's coefficients w[k].
template <class G, class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD hornerRow(DD dd, VD t, const hn::Vec<hn::RebindToUnsigned<DD>>* w) {
  VD p = hn::BitCast(dd, w[G::kDegree]);
  for (int k = G::kDegree - 1; k >= 0; --k) p = hn::MulAdd(p, t, hn::BitCast(dd, w[k]));
  return p;
}

// The row's coefficients come by one load per lane and a transpose (four
// words at a time).
template <class G, class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD tanhPoly(DD dd, VD t, hn::Vec<hn::RebindToSigned<DD>> row) {
  const hn::RebindToUnsigned<DD> du;
  const auto* base = reinterpret_cast<const std::uint64_t*>(G::table());
  const auto off = hn::BitCast(du, row);
  hn::Vec<decltype(du)> w[8];
  trig::loadRows4(du, base, off, w);
  if constexpr (G::kWidth == 8) trig::loadRows4(du, base + 4, off, w + 4);
  return hornerRow<G>(dd, t, w);
}

// Eight float lanes at 256 bits: the 32-bit row starts leave the vector two
// at a time as 64-bit lanes, without widening, and serve every read of the
// row.
template <class G, class D, class V = hn::Vec<D>>
HWY_INLINE V tanhPoly8(D d, V t, hn::Vec<hn::RebindToSigned<D>> row) {
  const hn::Half<D> dh;
  const hn::Rebind<double, decltype(dh)> dd;
  const hn::RebindToUnsigned<decltype(dd)> du;
  const hn::Repartition<std::uint64_t, D> d64;
  const hn::Half<decltype(d64)> h64;
  const auto j64 = hn::BitCast(d64, row);
  const auto jl = hn::LowerHalf(h64, j64), jh = hn::UpperHalf(h64, j64);
  const std::uint64_t e[4] = {hn::GetLane(jl), hn::ExtractLane(jl, 1), hn::GetLane(jh), hn::ExtractLane(jh, 1)};
  std::uint32_t at[8];
  for (int i = 0; i < 4; ++i) {
    at[2 * i] = static_cast<std::uint32_t>(e[i]);
    at[2 * i + 1] = static_cast<std::uint32_t>(e[i] >> 32);
  }
  const auto* base = reinterpret_cast<const std::uint64_t*>(G::table());
  const std::uint32_t* start = at;
  using DU = hn::RebindToUnsigned<decltype(dd)>;
  hn::Vec<DU> w[2][8];
  for (int h = 0; h < 2; ++h) {
    const trig::TableRows<DU> rows(du, base, start + 4 * h);
    rows.template read<0>(du, w[h]);
    if constexpr (G::kWidth == 8) rows.template read<4>(du, w[h] + 4);
  }
  const auto lo = hornerRow<G>(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, t)), w[0]);
  const auto hi = hornerRow<G>(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, t)), w[1]);
  return hn::Combine(d, hn::DemoteTo(dh, hi), hn::DemoteTo(dh, lo));
}

template <class G>
struct TanhTableK : KernelTraits<float> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const hn::RebindToSigned<D> di;
    const auto b = hn::BitCast(di, x);
    const auto sel = hn::And(b, hn::Set(di, G::kSel));
    auto dlt = hn::Sub(sel, hn::Set(di, G::kBase));
    dlt = hn::Min(hn::Max(dlt, hn::Zero(di)), hn::Set(di, G::kLimit));
    const auto row = hn::Mul(hn::ShiftRight<G::kShift>(dlt), hn::Set(di, G::kWidth));
    const V t = hn::Abs(x);
    V p;
    if constexpr (sizeof(V) == 32) {
      p = tanhPoly8<G>(d, t, row);
    } else {
      const hn::Half<D> dh;
      const hn::Half<decltype(di)> dih;
      const hn::Rebind<double, decltype(dh)> dd;
      const hn::Rebind<int64_t, decltype(dh)> di64;
      const auto lo = tanhPoly<G>(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, t)), hn::PromoteTo(di64, hn::LowerHalf(dih, row)));
      const auto hi = tanhPoly<G>(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, t)), hn::PromoteTo(di64, hn::UpperHalf(dih, row)));
      p = hn::Combine(d, hn::DemoteTo(dh, hi), hn::DemoteTo(dh, lo));
    }
    const V sign = hn::And(x, hn::BitCast(d, hn::Set(di, static_cast<int32_t>(0x80000000u))));
    V y = hn::Or(p, sign);
    // Infinities, NaN and finite |x| from about 2^127 on.
    const auto special = hn::RebindMask(d, hn::Gt(sel, hn::Set(di, 0x7F000000)));
    if (HWY_UNLIKELY(!hn::AllFalse(d, special))) {
      const V limit = hn::IfThenElse(hn::IsNaN(x), hn::Add(x, x), hn::Or(hn::Set(d, 1.0f), sign));
      y = hn::IfThenElse(special, limit, y);
    }
    return y;
  }
};

// Fast: a * (1 + s (Q2 + s (Q1 + s Q0))) / (1 + s (P1 + s P0)), s = a^2,
// and 1 from |x| = 5 on.
struct TanhEpK : KernelTraits<float> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const V a = hn::Abs(x);
    const V one = hn::Set(d, 1.0f);
    const V s = hn::Mul(a, a);
    const V den = hn::MulAdd(hn::MulAdd(hn::Set(d, 0.012819889932870865f), s, hn::Set(d, 0.435432493686676f)), s, one);
    const V q = hn::MulAdd(hn::MulAdd(hn::Set(d, 0.0006705656414851546f), s, hn::Set(d, 0.1024177074432373f)), s,
                           hn::Set(d, -5.19469213031698e-05f));
    const V num = hn::MulAdd(a, q, a);
    V y = hn::Mul(rcpEstimate14(d, den), num);
    y = hn::IfThenElse(hn::Le(hn::Set(d, 5.0f), a), one, y);
    return hn::Xor(y, hn::And(x, hn::Set(d, -0.0f)));
  }
};

}  // namespace

StatusCode own_ovks_sTanh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<TanhTableK<TanhLa>>(s, d, n); }
StatusCode own_ovks_sTanh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<TanhTableK<TanhHa>>(s, d, n); }
StatusCode own_ovks_sTanh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<TanhEpK>(s, d, n); }

}  // namespace ovk::vm
