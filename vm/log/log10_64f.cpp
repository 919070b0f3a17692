// Double-precision base-10 logarithm kernels. x = 2^(E - 1013) m with m in
// [2^-10, 2^-9) and E the biased exponent. High accuracy picks
// N = round(c1 / m) in [222, 444] and reads log10(c1 / N) - 1013 log10 2
// as an exact head and a tail; log10(1 + u / c1), u = N m - c1, is
// u + u q(u) with a quintic q, and the head's rounding error is carried to
// the last addition. The lower-accuracy and fast kernels pick
// N = round(1 / m) in [512, 1024], read log10(512 / N) or log10(1024 / N)
// and add a polynomial in u = N m - 1 of degree 5 or 3. Zeros, negative
// numbers, subnormals, infinities and NaNs go to the scalar routine.
#include <cmath>
#include <cstdint>

#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/frame/rows.h"
#include "vm/log/kernels.h"

namespace ovk::vm {
namespace {

constexpr std::uint64_t kLog10Hi[223][2] = {
#include "vm/log/log10_64f_ha.inc"
};
constexpr std::uint64_t kLog10Lo[513] = {
#include "vm/log/log10_64f_la.inc"
};

constexpr double f64(std::uint64_t b) { return __builtin_bit_cast(double, b); }

// Special elements: +-0 give -inf and 18, negative numbers the default NaN
// and 19, +inf and NaN themselves (quietened) and 0; a positive subnormal
// gets its logarithm from the C library.
StatusCode vdlog10_cout_rare(const double* x, double* r) {
  const double v = *x;
  if (v > 0 && v < 0x1p-1022) {
    *r = std::log10(v);
    return StatusOk;
  }
  if (v == 0) {
    *r = -__builtin_inf();
    return StatusPoleMet;
  }
  if (v < 0) {
    *r = f64(0x7FF8000000000000ull);
    return StatusOutsideDomainMet;
  }
  *r = v * v;
  return StatusOk;
}

template <int kCls>
struct Log10D : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const hn::Rebind<float, D> df;
    special = hn::Not(hn::And(hn::Ge(x, hn::Set(d, 0x1p-1022)), hn::Le(x, hn::Set(d, f64(0x7FEFFFFFFFFFFFFFull)))));
    x = hn::IfThenElse(special, hn::Set(d, 0.75), x);
    const auto bx = hn::BitCast(di, x);
    const V m = hn::BitCast(d, hn::Or(hn::And(bx, hn::Set(di, 0x000FFFFFFFFFFFFFll)), hn::Set(di, 0x3F50000000000000ll)));
    const auto mf = hn::DemoteTo(df, m);
    auto rf = hn::ApproximateReciprocal(mf);
    rf = hn::Mul(rf, hn::NegMulAdd(mf, rf, hn::Set(df, 2.0f)));
    const V rc = hn::PromoteTo(d, rf);
    const V E = smallIntToDouble(d, hn::ShiftRight<52>(bx));
    auto c = [&](std::uint64_t b) { return hn::Set(d, f64(b)); };
    if constexpr (kCls == AccuracyHigh) {
      const V c1 = hn::Set(d, 0.43359375);
      const V N = hn::Round(hn::Mul(c1, rc));
      const auto idx = hn::Sub(smallIntOfDouble(di, N), hn::Set(di, 222));
      const auto idx2 = hn::Add(idx, idx);
      const double* tab = reinterpret_cast<const double*>(kLog10Hi);
      V thi, tlo;
      loadPairs(d, tab, idx2, thi, tlo);
      const V u = hn::MulSub(N, m, c1);
      const V H0 = hn::MulAdd(E, c(0x3FD34413509F0000ull), thi);
      const V L0 = hn::MulAdd(E, c(0x3D7E7FBCC47C0000ull), tlo);
      const V u2 = hn::Mul(u, u);
      const V hi = hn::MulAdd(hn::MulAdd(c(0xC025C91A15F7EB9Full), u, c(0x4016ABA863A166DBull)), u2,
                              hn::MulAdd(c(0xC008930964D2FA9Bull), u, c(0x3FFC6A02DC954978ull)));
      const V q = hn::MulAdd(hi, u2, hn::MulAdd(c(0xBFF27AF2DC77B115ull), u, c(0x3F5A7A6CBF2E410Cull)));
      const V S = hn::Add(H0, u);
      const V e = hn::Sub(u, hn::Sub(S, H0));
      const V w = hn::Mul(q, u);
      return hn::Add(hn::Add(hn::Add(L0, e), w), S);
    } else {
      const V N = hn::Round(rc);
      const auto idx = hn::Sub(smallIntOfDouble(di, N), hn::Set(di, 512));
      const V T = hn::GatherIndex(d, reinterpret_cast<const double*>(kLog10Lo), idx);
      const V u = hn::MulSub(N, m, hn::Set(d, 1.0));
      const V k = hn::Sub(E, hn::IfThenElse(hn::Gt(N, hn::Set(d, 724.0)), hn::Set(d, 1023.0), hn::Set(d, 1022.0)));
      const V u2 = hn::Mul(u, u);
      const V e1u = hn::Mul(c(0x3FDBCB7B1526E50Eull), u);
      V p;
      if constexpr (kCls == AccuracyLow) {
        p = hn::MulAdd(hn::MulAdd(hn::MulAdd(c(0x3FB63C65231FBD16ull), u, c(0xBFBBCB7D4EFBE80Bull)), u2,
                                  hn::MulAdd(c(0x3FC287A7636F341Eull), u, c(0xBFCBCB7B1526DE36ull))),
                       u2, e1u);
      } else {
        p = hn::MulAdd(hn::MulAdd(c(0x3FC287A7636F341Eull), u, c(0xBFCBCB7B1526DE36ull)), u2, e1u);
      }
      return hn::Add(hn::Add(p, T), hn::Mul(k, c(0x3FD34413509F79FFull)));
    }
  }

  static StatusCode rare(const double* x, double* r) { return vdlog10_cout_rare(x, r); }
};

}  // namespace

StatusCode own_ovks_dLog10_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Log10D<AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_dLog10_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Log10D<AccuracyLow>>(s, d, n); }
StatusCode own_ovks_dLog10_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Log10D<AccuracyFast>>(s, d, n); }

}  // namespace ovk::vm
