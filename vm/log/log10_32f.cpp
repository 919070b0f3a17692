// Single-precision base-10 logarithm kernels. High accuracy writes
// x = 2^(E - 118) m with m in [2^-9, 2^-8), picks N = round(c1 / m) in
// [111, 222] and reads log10(c1 / N) - 118 log10 2 from a table as an exact
// head and a tail; log10(1 + u / c1) with u = N m - c1 is u + u Q(u) for a
// cubic Q, and the head's rounding error is carried to the last addition.
// The lower-accuracy and fast kernels write x = 2^k m with m in [2/3, 4/3)
// and evaluate r q(r), r = m - 1, with polynomials of degree 9 and 5.
// Zeros, negative numbers, subnormals, infinities and NaNs go to the scalar
// routine.
#include <cmath>
#include <cstdint>

#include "vm/frame/kernel.h"
#include "vm/log/kernels.h"
#include "vm/log/ln_core.h"
#include "vm/log/log_table_32f.h"

namespace ovk::vm {
namespace {

// A zero pair after the last row lets every row be read as four words.
alignas(64) constexpr std::uint32_t kLog10Table[113][2] = {
#include "vm/log/log10_table.inc"
    {0u, 0u},
};

constexpr float f32(std::uint32_t b) { return __builtin_bit_cast(float, b); }

// Special elements: +-0 give -inf and 18, negative numbers the default NaN
// and 19, +inf and NaN themselves (quietened) and 0; a positive subnormal
// gets its logarithm, computed in double and rounded once.
StatusCode vslog10_cout_rare(const float* x, float* r) {
  const float v = *x;
  if (v > 0 && v < 0x1p-126f) {
    *r = static_cast<float>(std::log10(static_cast<double>(v)));
    return StatusOk;
  }
  if (v == 0) {
    *r = -__builtin_inff();
    return StatusPoleMet;
  }
  if (v < 0) {
    *r = f32(0x7FC00000u);
    return StatusOutsideDomainMet;
  }
  *r = v * v;
  return StatusOk;
}

template <int kCls>
struct Log10F : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    special = hn::Not(hn::And(hn::Ge(x, hn::Set(d, 0x1p-126f)), hn::Le(x, hn::Set(d, f32(0x7F7FFFFFu)))));
    x = hn::IfThenElse(special, hn::Set(d, 0.75f), x);
    const auto bx = hn::BitCast(di, x);
    const V l2hi = hn::Set(d, f32(0x3E9A2100u)), l2lo = hn::Set(d, f32(0xB64AF600u));
    if constexpr (kCls == AccuracyHigh) {
      const V m = hn::BitCast(d, hn::Or(hn::And(bx, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3B000000)));
      const V c1 = hn::Set(d, f32(0x3EDE0000u));
      V rc = hn::ApproximateReciprocal(m);
      rc = hn::Mul(rc, hn::NegMulAdd(m, rc, hn::Set(d, 2.0f)));
      const V N = hn::Round(hn::Mul(c1, rc));
      const auto idx = hn::Sub(hn::ConvertTo(di, N), hn::Set(di, 111));
      const float* tab = reinterpret_cast<const float*>(kLog10Table);
      V thi, tlo;
#if HWY_TARGET <= HWY_AVX3
      const auto idx2 = hn::Add(idx, idx);
      thi = hn::GatherIndex(d, tab, idx2);
      tlo = hn::GatherIndex(d, tab, hn::Add(idx2, hn::Set(di, 1)));
#else
      pairRows(d, tab, idx, thi, tlo);
#endif
      const V E = hn::ConvertTo(d, hn::ShiftRight<23>(bx));
      const V u = hn::MulSub(N, m, c1);
      const V H0 = hn::MulAdd(E, l2hi, thi);
      const V L0 = hn::MulAdd(E, l2lo, tlo);
      const V Q = hn::MulAdd(hn::MulAdd(hn::Set(d, f32(0x3FE35103u)), u, hn::Set(d, f32(0xBF93D7E4u))), u,
                             hn::Set(d, f32(0x3AD3D366u)));
      const V S = hn::Add(H0, u);
      const V e = hn::Sub(u, hn::Sub(S, H0));
      return hn::Add(hn::Add(hn::MulAdd(Q, u, L0), e), S);
    } else {
      const auto dd = hn::Sub(bx, hn::Set(di, 0x3F2AAAAB));
      const V k = hn::ConvertTo(d, hn::ShiftRight<23>(dd));
      const V m = hn::BitCast(d, hn::Add(hn::And(dd, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F2AAAAB)));
      const V r = hn::Sub(m, hn::Set(d, 1.0f));
      if constexpr (kCls == AccuracyLow) {
        auto c = [&](std::uint32_t b) { return hn::Set(d, f32(b)); };
        const V r2 = hn::Mul(r, r);
        const V a = hn::MulAdd(c(0x3D8063B4u), r, c(0xBD890073u));
        V b = hn::MulAdd(c(0x3D775317u), r, c(0xBD91FB27u));
        b = hn::MulAdd(a, r2, b);
        const V cc = hn::MulAdd(c(0x3DB20B96u), r, c(0xBDDE6E20u));
        b = hn::MulAdd(b, r2, cc);
        const V dv = hn::MulAdd(c(0x3E143CE5u), r, c(0xBE5E5BC5u));
        b = hn::MulAdd(b, r2, dv);
        const V q = hn::MulAdd(b, r, c(0x3EDE5BD9u));
        V t = hn::Mul(k, l2lo);
        t = hn::MulAdd(r, q, t);
        return hn::MulAdd(k, l2hi, t);
      } else {
        auto c = [&](std::uint32_t b) { return hn::Set(d, f32(b)); };
        V q = hn::MulAdd(c(0x3DCDC127u), r, c(0xBDF4ED71u));
        q = hn::MulAdd(q, r, c(0x3E137DBEu));
        q = hn::MulAdd(q, r, c(0xBE5E0922u));
        q = hn::MulAdd(q, r, c(0x3EDE5CAEu));
        return hn::MulAdd(r, q, hn::Mul(k, c(0x3E9A209Bu)));
      }
    }
  }

  static StatusCode rare(const float* x, float* r) { return vslog10_cout_rare(x, r); }
};

}  // namespace

StatusCode own_ovks_sLog10_D1HAynn(const float* s, float* d, int n) { return unaryKernel<Log10F<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_sLog10_D1LAynn(const float* s, float* d, int n) { return unaryKernel<Log10F<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_sLog10_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<Log10F<AccuracyFast>>(s, d, n); }

}  // namespace ovk::vm
