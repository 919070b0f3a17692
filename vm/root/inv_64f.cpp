// Double-precision reciprocal kernels. The estimate of 1/x is built from the
// upper word: the float reciprocal estimate (within 2^-14) of 1 plus the top
// 20 fraction bits, with the exponent and sign of 1/x put in by integer
// arithmetic; the classes then refine it with fused multiply-adds (fast:
// y0 (1 + e + e^2); lower: up to e^4; high: a refined reciprocal and one
// correction of the quotient). Lanes with a biased exponent of 0 or 1, or
// from 2045 on (zeros, subnormals, |x| < 2^-1021, |x| >= 2^1022, infinities,
// NaN), are divided; a zero reports the pole.
#include "vm/frame/kernel.h"
#include "vm/root/estimate.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

enum Acc { kLow, kHigh, kFast };

template <int kAcc>
struct InvDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const auto b = hn::BitCast(di, x);
    const auto ex = hn::And(b, hn::Set(di, 0x7FF0000000000000ll));
    // Biased exponent 2 to 2044 stays on the vector path.
    const auto t = hn::Sub(ex, hn::Set(di, 0x0020000000000000ll));
    special = hn::RebindMask(d, hn::Or(hn::Lt(t, hn::Zero(di)), hn::Gt(t, hn::Set(di, 0x7FAFFFFFFFFFFFFFll))));
    const V f = hn::BitCast(d, hn::Or(hn::And(b, hn::Set(di, 0x000FFFFF00000000ll)), hn::Set(di, 0x3FF0000000000000ll)));
    const hn::Rebind<float, D> df;
    const V g = hn::PromoteTo(d, rcpEstimate14(df, hn::DemoteTo(df, f)));
    // 2^(1023 - E) with the sign of x: exact.
    const auto scale = hn::Or(hn::Sub(hn::Set(di, 0x7FE0000000000000ll), ex),
                              hn::And(b, hn::Set(di, static_cast<int64_t>(0x8000000000000000ull))));
    const V r0 = hn::Mul(g, hn::BitCast(d, scale));
    const V one = hn::Set(d, 1.0);
    const V e = hn::NegMulAdd(x, r0, one);
    V p = hn::MulAdd(e, e, e);
    if constexpr (kAcc == kFast) {
      return hn::MulAdd(r0, p, r0);
    } else if constexpr (kAcc == kLow) {
      p = hn::MulAdd(p, e, e);
      p = hn::MulAdd(p, e, e);
      return hn::MulAdd(p, r0, r0);
    } else {
      const V r1 = hn::MulAdd(r0, p, r0);
      return hn::MulAdd(r1, hn::NegMulAdd(r0, x, one), r0);
    }
  }
  static StatusCode rare(const double* x, double* r) {
    *r = 1.0 / *x;
    return *x == 0 ? StatusPoleMet : StatusOk;
  }
};

}  // namespace

StatusCode own_ovks_dInv_D1LAynn(const double* s, double* d, int n) { return unaryKernel<InvDK<kLow>>(s, d, n); }
StatusCode own_ovks_dInv_D1HAynn(const double* s, double* d, int n) { return unaryKernel<InvDK<kHigh>>(s, d, n); }
StatusCode own_ovks_dInv_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<InvDK<kFast>>(s, d, n); }

}  // namespace ovk::vm
