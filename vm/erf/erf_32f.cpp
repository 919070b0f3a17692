// Single-precision erf. The high-accuracy kernel expands erf around the
// nearest point of a 1/256 grid: a table value of about 30 bits (a float
// rounded toward zero and six packed bits below it) plus exp(-x0^2) r times
// a second-order bracket in t = x0 r and r^2. The lower-accuracy kernel uses
// a 1/128 grid with erf and its derivative rounded to floats and a cubic
// correction. The fast kernel is x p(x^2)^2 with no table. Grid indices come
// from the shifter trick (a + 2^15 or a + 2^16 holds the rounded index in its
// low bits), so no conversion to integer is needed. Every lane, zeros,
// denormals, infinities and NaNs included, is finished in vector code.
#include <cstdint>

#include "vm/erf/kernels.h"
#include "vm/frame/kernel.h"

namespace ovk::vm {
namespace {

#include "vm/erf/erf_tables.inc"

template <class D>
HWY_INLINE hn::Vec<D> fromBitsV(D d, std::uint32_t b) {
  return hn::BitCast(d, hn::Set(hn::RebindToUnsigned<D>(), b));
}

// min(|x|, clamp), a NaN giving the clamp.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V clampedAbs(D d, V x) {
  const V clamp = fromBitsV(d, 0x407B8000u);  // 3.9296875
  return hn::IfThenElse(hn::IsNaN(x), clamp, hn::Min(hn::Abs(x), clamp));
}

// Grid point of a: the float shifter 2^k added to a holds round(a 2^(23-k))
// in its low bits (the index j, returned) and minus 2^k gives that point.
template <std::uint32_t kShifterBits, class D, class V = hn::Vec<D>>
HWY_INLINE V gridPoint(D d, V a, hn::Vec<hn::RebindToSigned<D>>& j) {
  const hn::RebindToSigned<D> di;
  const V shifter = fromBitsV(d, kShifterBits);
  const V s = hn::Add(a, shifter);
  j = hn::Sub(hn::BitCast(di, s), hn::Set(di, static_cast<std::int32_t>(kShifterBits)));
  return hn::Sub(s, shifter);
}

struct ErfHaK : KernelTraits<float> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const hn::RebindToUnsigned<D> du;
    const V ax = hn::Abs(x);
    const V a = clampedAbs(d, x);
    hn::Vec<hn::RebindToSigned<D>> j;
    const V g = gridPoint<0x47000000u>(d, a, j);  // 2^15: grid 1/256
    const V zero = hn::Zero(d);
    // Below 3.5/256 the expansion is taken around 0 (entries 0 to 3).
    const V x0 = hn::IfThenElse(hn::Lt(a, fromBitsV(d, 0x3C600000u)), zero, g);
    const V r = hn::Sub(a, x0);
    const V t = hn::Mul(x0, r);
    const V q = hn::IfThenElse(hn::Gt(a, fromBitsV(d, 0x27800000u)), r, zero);
    const V r2 = hn::Mul(q, q);
    const V p = hn::MulAdd(t, hn::MulAdd(fromBitsV(d, 0x3F4093A6u), t, fromBitsV(d, 0xBF906EBCu)),
                           hn::MulAdd(fromBitsV(d, 0xBEC093B2u), r2, fromBitsV(d, 0x3E0375D4u)));
    const auto at = hn::Add(j, j);
    const auto w0 = hn::GatherIndex(du, kErfHaTab, at);
    const auto w1 = hn::GatherIndex(du, kErfHaTab + 1, at);
    V hi = hn::BitCast(d, hn::And(w0, hn::Set(du, 0x03FFFFFFu)));
    hi = hn::IfThenElse(hn::IsNaN(ax), ax, hn::Min(hi, ax));  // passes a NaN on
    hi = hn::Mul(hi, fromBitsV(d, 0x7B800000u));               // 2^120
    const V m = hn::BitCast(d, hn::Or(hn::ShiftRight<26>(w0), hn::Set(du, 0x3F800000u)));
    const V lo = hn::MulSub(hi, m, hi);  // hi K 2^-23, exact
    const V e = hn::Mul(hn::BitCast(d, w1), r);
    V y = hn::MulAdd(e, p, lo);
    y = hn::Add(y, e);
    const V res = hn::MulAdd(fromBitsV(d, 0x3C800000u), y, hi);  // 2^-6
    return hn::Xor(res, hn::And(x, hn::Set(d, -0.0f)));
  }
};

struct ErfLaK : KernelTraits<float> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const hn::RebindToUnsigned<D> du;
    const V a = clampedAbs(d, x);
    hn::Vec<hn::RebindToSigned<D>> j;
    const V x0 = gridPoint<0x47800000u>(d, a, j);  // 2^16: grid 1/128
    const V r = hn::Sub(a, x0);
    const V c = hn::IfThenElse(hn::IsNaN(x), x, fromBitsV(d, 0xBEAAAADEu));
    V p = hn::MulAdd(c, r, hn::Neg(x0));
    p = hn::MulAdd(hn::Mul(r, r), p, r);
    const auto at = hn::Add(j, j);
    const V t0 = hn::BitCast(d, hn::GatherIndex(du, kErfLaTab, at));
    const V t1 = hn::BitCast(d, hn::GatherIndex(du, kErfLaTab + 1, at));
    const V y = hn::MulAdd(t1, p, t0);
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0f)));
  }
};

struct ErfEpK : KernelTraits<float> {
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>&) {
    const V s = hn::Mul(x, x);
    V p = fromBitsV(d, 0xB78F18F8u);
    p = hn::MulAdd(p, s, fromBitsV(d, 0x39F00702u));
    p = hn::MulAdd(p, s, fromBitsV(d, 0xBBAF8D5Du));
    p = hn::MulAdd(p, s, fromBitsV(d, 0x3D175FFFu));
    p = hn::MulAdd(p, s, fromBitsV(d, 0xBE34718Du));
    p = hn::MulAdd(p, s, fromBitsV(d, 0x3F87F527u));
    const V y = hn::Mul(x, hn::Mul(p, p));
    // From x^2 = 6.72832012 on (infinities included) the result is +-1.
    const auto big = hn::Ge(s, fromBitsV(d, 0x40D74E66u));
    return hn::IfThenElse(big, hn::Or(hn::Set(d, 1.0f), hn::And(x, hn::Set(d, -0.0f))), y);
  }
};

}  // namespace

StatusCode own_ovks_sErf_D1LAynn(const float* s, float* d, int n) { return unaryKernel<ErfLaK>(s, d, n); }
StatusCode own_ovks_sErf_D1HAynn(const float* s, float* d, int n) { return unaryKernel<ErfHaK>(s, d, n); }
StatusCode own_ovks_sErf_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<ErfEpK>(s, d, n); }

}  // namespace ovk::vm
