// Double-precision hyperbolic tangent: per interval of |x| (eighths of each
// binade up to 16, then [16, 18), [18, 20) and 1 from 20 on) a degree-10
// polynomial in the distance r from the interval's centre c, its leading
// value tanh(c) kept as a double and a remainder. High accuracy adds the
// remainder and the first-order term through a compensated sum; lower and
// fast evaluate the plain Horner form. Infinities, NaN and |x| from
// 1.125 * 2^1023 on take the scalar path (+-1, or the NaN quietened), which
// reports nothing.
#include <cmath>

#include "vm/frame/kernel.h"
#include "vm/frame/lanes.h"
#include "vm/hyper/kernels.h"
#include "vm/hyper/tables.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

template <bool kHigh>
struct TanhDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithoutStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const hn::RebindToUnsigned<D> du;
    const auto hi = shiftedBits<32>(di, x);
    const auto sel = hn::And(hi, hn::Set(di, 0x7FFE0000ll));
    special = hn::RebindMask(d, hn::Gt(sel, hn::Set(di, 0x7FE00000ll)));
    auto dl = hn::Sub(sel, hn::Set(di, 0x3FBE0000ll));
    dl = hn::Min(hn::Max(dl, hn::Zero(di)), hn::Set(di, 0x00760000ll));
    const auto off = hn::BitCast(du, hn::ShiftLeft<4>(hn::ShiftRight<17>(dl)));
    const auto* base = reinterpret_cast<const std::uint64_t*>(&tanhtab::kTanhDTab[0][0]);
    hn::Vec<decltype(du)> w[16];
    for (int k = 0; k < 4; ++k) trig::loadRows4(du, base + 4 * k, off, w + 4 * k);
    const auto e = [&](int k) { return hn::BitCast(d, w[k]); };
    const V t = hn::Abs(x);
    const V r = hn::Add(t, e(12));
    V y;
    if constexpr (kHigh) {
      V P = e(11);
      for (int k = 10; k >= 3; --k) P = hn::MulAdd(P, r, e(k));
      const V Q = hn::MulAdd(r, hn::Mul(P, r), e(0));
      const V m = hn::Mul(e(2), r);
      const V mlo = hn::MulSub(r, e(2), m);
      const V L1 = hn::Add(mlo, Q);
      const V s = hn::Add(m, e(1));
      const V v = hn::Sub(m, s);
      const V ww = hn::Add(s, v);
      const V err = hn::Add(hn::Add(e(1), v), hn::Sub(m, ww));
      y = hn::Add(s, hn::Add(L1, err));
    } else {
      y = e(11);
      for (int k = 10; k >= 1; --k) y = hn::MulAdd(y, r, e(k));
    }
    return hn::Or(y, hn::And(x, hn::Set(d, -0.0)));
  }
  static StatusCode rare(const double* px, double* r) {
    const double x = *px;
    *r = std::isnan(x) ? x + x : std::copysign(1.0, x);
    return StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_dTanh_D1LAynn(const double* s, double* d, int n) { return unaryKernel<TanhDK<false>>(s, d, n); }
StatusCode own_ovks_dTanh_D1HAynn(const double* s, double* d, int n) { return unaryKernel<TanhDK<true>>(s, d, n); }
// The fast class computes what the lower-accuracy class computes.
StatusCode own_ovks_dTanh_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<TanhDK<false>>(s, d, n); }

}  // namespace ovk::vm
