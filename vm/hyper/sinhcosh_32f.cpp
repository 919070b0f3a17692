// Single-precision hyperbolic sine and cosine. Lower and fast: |x| = n ln2 + r
// with sinh = D cosh r + S sinh r and cosh = S cosh r + D sinh r, S and D the
// hyperbolic cosine and sine of n ln2 built from 2^(n-1) and 2^(-n-1) in the
// exponent field, and short polynomials in r. High: k = round(16 |x|/ln2)
// picks one of 256 float cubics in r = |x| - k ln2/16 (the clamped entries
// 240 ... 255 beyond, scaled by 2^(k div 16 - 15) in the exponent field),
// whose leading term 2 w2 (or |x| for the sine's first 32) is added last.
// Elements beyond each class's bound, infinities and NaN take the scalar
// paths, which report overflow.
#include <cmath>
#include <cstdint>
#include <limits>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/hyper/half_exp.h"
#include "vm/hyper/kernels.h"
#include "vm/hyper/tables_32f.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

using hyper::f64;

constexpr float fromBitsCF(std::uint32_t b) { return __builtin_bit_cast(float, b); }

enum Acc { kLow, kHigh, kFast };

template <class D, class V = hn::Vec<D>>
HWY_INLINE V cfs(D d, std::uint32_t b) {
  return hn::Set(d, fromBitsCF(b));
}

template <bool kCosh, int kAcc>
struct SinhCoshK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    const V a = hn::Abs(x);
    const V sign = kCosh ? hn::Zero(d) : hn::And(x, hn::Set(d, -0.0f));
    // The cosine's lower classes also send the bound itself away.
    const int32_t bound = kAcc == kHigh ? 0x42B16700 : kCosh ? 0x42AEAC4D : 0x42AEAC4E;
    special = hn::RebindMask(d, hn::Gt(hn::BitCast(di, a), hn::Set(di, bound)));
    V y;
    if constexpr (kAcc == kHigh) {
      const hn::RebindToUnsigned<D> du;
      const V shifter = cfs(d, 0x49400000u);
      const V t = hn::MulAdd(a, cfs(d, 0x3FB8AA3Bu), shifter);
      const auto k = hn::Xor(hn::BitCast(di, t), hn::Set(di, 0x49400000));
      // k up to 255 reads its own entry; beyond, 240 + k mod 16, scaled.
      const auto over = hn::And(hn::BitCast(di, hn::ShiftRight<24>(hn::BitCast(du, hn::Sub(hn::Set(di, 255), k)))),
                                hn::Set(di, 0xF0));
      const auto j = hn::And(hn::Or(over, k), hn::Set(di, 255));
      const V N = hn::Sub(t, shifter);
      V r = hn::NegMulAdd(N, cfs(d, 0x3F317000u), a);
      r = hn::NegMulAdd(N, cfs(d, 0x3805FDF4u), r);
      hn::Vec<decltype(du)> w[4];
      trig::loadRows4(du, kCosh ? &hyper::kCoshFTab[0][0] : &hyper::kSinhFTab[0][0], hn::BitCast(du, hn::ShiftLeft<2>(j)), w);
      const V w2 = hn::BitCast(d, w[2]);
      V p = hn::MulAdd(r, hn::BitCast(d, w[3]), w2);
      p = hn::MulAdd(r, p, hn::BitCast(d, w[1]));
      p = hn::MulAdd(r, p, hn::BitCast(d, w[0]));
      V b = hn::Add(w2, w2);
      if constexpr (!kCosh) b = hn::IfThenElse(hn::RebindMask(d, hn::Lt(j, hn::Set(di, 32))), a, b);
      y = hn::BitCast(d, hn::Add(hn::BitCast(di, hn::Add(p, b)), hn::ShiftLeft<19>(hn::Sub(k, j))));
    } else {
      const V shifter = cfs(d, 0x4B400000u);
      const V t = hn::MulAdd(a, cfs(d, 0x3FB8AA3Bu), shifter);
      const V N = hn::Sub(t, shifter);
      V r = hn::NegMulAdd(N, cfs(d, 0x3F317000u), a);
      r = hn::NegMulAdd(N, cfs(d, 0x3805FDF4u), r);
      const auto E = hn::ShiftLeft<23>(hn::BitCast(di, t));
      const V A = hn::BitCast(d, hn::Add(E, hn::Set(di, 0x3F000000)));
      const V B = hn::BitCast(d, hn::Sub(hn::Set(di, 0x3F000000), E));
      const V z = hn::Mul(r, r);
      // The cosine swaps the roles of S and D.
      const V S = kCosh ? hn::Sub(A, B) : hn::Add(A, B);
      const V Dv = kCosh ? hn::Add(A, B) : hn::Sub(A, B);
      if constexpr (kAcc == kLow) {
        V q = hn::MulAdd(cfs(d, 0x3C091461u), z, cfs(d, 0x3E2AAA57u));
        q = hn::MulAdd(r, hn::Mul(q, z), r);
        V e = hn::MulAdd(cfs(d, 0x3AB6A8A3u), z, cfs(d, 0x3D2AAA72u));
        e = hn::Mul(hn::MulAdd(z, e, hn::Set(d, 0.5f)), z);
        y = hn::Add(hn::MulAdd(S, q, hn::Mul(e, Dv)), Dv);
      } else {
        const V u = hn::Mul(hn::MulAdd(cfs(d, 0x3E2CCD2Eu), z, cfs(d, 0x3F7FFBC9u)), S);
        const V v = hn::Mul(hn::MulAdd(cfs(d, 0x3D2CA395u), z, cfs(d, 0x3EFFFB2Fu)), Dv);
        y = hn::MulAdd(r, hn::MulAdd(r, v, u), Dv);
      }
    }
    return hn::Or(y, sign);
  }
  static StatusCode rare(const float* x, float* r) { return kCosh ? vscosh_cout_rare(x, r) : vssinh_cout_rare(x, r); }
};

constexpr double kOverflowBound = f64(0x40565A9FA0000000ull);  // 89.4159927368164

}  // namespace

StatusCode vssinh_cout_rare(const float* px, float* out) { return hyper::sinhCoshRare<false>(*px, out, kOverflowBound); }
StatusCode vscosh_cout_rare(const float* px, float* out) { return hyper::sinhCoshRare<true>(*px, out, kOverflowBound); }

StatusCode own_ovks_sSinh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<SinhCoshK<false, kLow>>(s, d, n); }
StatusCode own_ovks_sSinh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<SinhCoshK<false, kHigh>>(s, d, n); }
StatusCode own_ovks_sSinh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<SinhCoshK<false, kFast>>(s, d, n); }
StatusCode own_ovks_sCosh_D1LAynn(const float* s, float* d, int n) { return unaryKernel<SinhCoshK<true, kLow>>(s, d, n); }
StatusCode own_ovks_sCosh_D1HAynn(const float* s, float* d, int n) { return unaryKernel<SinhCoshK<true, kHigh>>(s, d, n); }
StatusCode own_ovks_sCosh_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<SinhCoshK<true, kFast>>(s, d, n); }

}  // namespace ovk::vm
