// Arcsine and arccosine kernels, single and double precision, one body.
// No table: for |x| < 1/2 asin x = x + x q(x^2); for 1/2 <= |x| <= 1 the
// half-angle form asin |x| = pi/2 - 2 asin sqrt(z), z = (1 - |x|)/2 (exact
// there), with 2 asin sqrt(z) = S (1 + q(z)), S = 2 sqrt(z), h = 2z. The
// polynomial argument is min(x^2, z), so one polynomial serves both ranges;
// both reconstructions are formed in every lane and a mask picks one.
// acos x = pi/2 - asin x below 1/2, S (1 + q) or pi - S (1 + q) above.
//   HA: S as s_hi - c from a reciprocal-square-root estimate r within 2^-14
//       and a correction series (s = h r, e = h r^2 - 2, S = s - s e C(e)),
//       and pi/2, pi as high and low parts, the low sums added before the
//       last rounding.
//   LA: single values; EP: a shorter polynomial. Both take S from the
//       square-root instruction: this vector width has no double estimate,
//       and the float estimate with its correction series costs more than
//       the root (and is no more accurate).
// |x| > 1 and infinities go to the scalar routine (the default NaN, 19); the
// arccosine sends NaNs there too (quietened, no status). Results below 1/2
// are fixed bit for bit; above, the high class's last bits follow from the
// estimate.
#include <cstdint>

#include "vm/atrig/kernels.h"
#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/root/estimate.h"

namespace ovk::vm {
namespace {

enum Acc { kLow, kHigh, kFast };

template <class T>
struct AsinData;

template <>
struct AsinData<float> {
  static constexpr std::uint32_t kThreshold = 0x2F800000u;  // 2^-32
  static constexpr std::uint32_t kSplit = 0xFFFFE000u;      // top 10 stored fraction bits
  static constexpr std::uint32_t kC[2] = {0xBDC00004u, 0x3E800001u};  // C1, C0
  static constexpr std::uint32_t kP[5] = {0x3D2EDC07u, 0x3CC32A6Bu, 0x3D3A9AB4u, 0x3D997C12u, 0x3E2AAAFFu};
  static constexpr std::uint32_t kG[3] = {0x3DC4C6AEu, 0x3E2876B2u, 0x380561A3u};
  static constexpr std::uint32_t kHalfPiHi = 0x3FC90FDBu, kHalfPiLo = 0xB33BBD2Eu;
  static constexpr std::uint32_t kPiHi = 0x40490FDBu, kPiLo = 0xB3BBBD2Eu;
};

template <>
struct AsinData<double> {
  static constexpr std::uint64_t kThreshold = 0x3000000000000000ull;  // 2^-255
  static constexpr std::uint64_t kC[4] = {0xBF918000993B24C3ull, 0x3FA400006F70D42Dull, 0xBFB7FFFFFFFFFE97ull,
                                          0x3FCFFFFFFFFFFF9Dull};  // C3 .. C0
  static constexpr std::uint64_t kP[12] = {
      0x3FA07520C70EB909ull, 0xBF90FB17F7DBB0EDull, 0x3F943F44BFBC3BAEull, 0x3F7A583395D45ED5ull,
      0x3F88F8DC2AFCCAD6ull, 0x3F8C6DBBCB88BD57ull, 0x3F91C6DCF538AD2Eull, 0x3F96E89CEBDEFADDull,
      0x3F9F1C72E13AD8BEull, 0x3FA6DB6DB3B445F8ull, 0x3FB333333337E0DEull, 0x3FC555555555529Cull};
  static constexpr std::uint64_t kG[6] = {0x3FA36C5AF645A11Eull, 0x3F8CE147EA9E9282ull, 0x3FA056B4151FA155ull,
                                          0x3FA6C8ED2A4CCE54ull, 0x3FB33399EBF85B6Aull, 0x3FC5555480C83A45ull};
  static constexpr std::uint64_t kHalfPiHi = 0x3FF921FB54442D18ull, kHalfPiLo = 0x3C91A62633145C07ull;
  static constexpr std::uint64_t kPiHi = 0x400921FB54442D18ull, kPiLo = 0x3CA1A62633145C07ull;
};

template <class D>
HWY_INLINE hn::Vec<D> kc(D d, BitsOfT<hn::TFromD<D>> bits) {
  return hn::Set(d, fromBits<hn::TFromD<D>>(bits));
}

// 1/sqrt(z) within 2^-14 for positive normal z (doubles through the float
// estimate: z is at least 2^-54 wherever the value is used).
template <class D, class V = hn::Vec<D>>
HWY_INLINE V rsqrt14(D d, V z) {
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return rsqrtEstimate14(d, z);
  } else {
    const hn::Rebind<float, D> df;
    return hn::PromoteTo(d, rsqrtEstimate14(df, hn::DemoteTo(df, z)));
  }
}

// q(w) ~ (asin sqrt(w) - sqrt(w)) / sqrt(w) on [0, 1/4], in the evaluation
// order of each class (pairs joined by w^2 and w^4).
template <int kAcc, class D, class V = hn::Vec<D>>
HWY_INLINE V asinPoly(D d, V w) {
  using T = hn::TFromD<D>;
  using C = AsinData<T>;
  const auto pair = [&](const auto& k, int i) { return hn::MulAdd(kc(d, k[i]), w, kc(d, k[i + 1])); };
  const V w2 = hn::Mul(w, w);
  if constexpr (sizeof(T) == 4) {
    if constexpr (kAcc == kFast) {
      return hn::MulAdd(pair(C::kG, 0), w, kc(d, C::kG[2]));
    } else {
      const V A = hn::MulAdd(pair(C::kP, 0), w2, pair(C::kP, 2));
      return hn::Mul(w, hn::MulAdd(A, w, kc(d, C::kP[4])));
    }
  } else {
    if constexpr (kAcc == kFast) {
      const V G = hn::MulAdd(hn::MulAdd(pair(C::kG, 0), w2, pair(C::kG, 2)), w2, pair(C::kG, 4));
      return hn::Mul(w, G);
    } else {
      const V w4 = hn::Mul(w2, w2);
      const V A = hn::MulAdd(pair(C::kP, 0), w2, pair(C::kP, 2));
      const V B = hn::MulAdd(pair(C::kP, 4), w2, pair(C::kP, 6));
      V t = hn::MulAdd(A, w4, B);
      t = hn::MulAdd(t, w2, pair(C::kP, 8));
      V F;
      if constexpr (kAcc == kHigh) {
        t = hn::MulAdd(t, w, kc(d, C::kP[10]));
        F = hn::MulAdd(t, w, kc(d, C::kP[11]));
      } else {
        F = hn::MulAdd(t, w2, pair(C::kP, 10));
      }
      return hn::Mul(w, F);
    }
  }
}

// The correction series C(e) of the high class: linear in single
// precision, cubic in double.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V correction(D d, V e) {
  using C = AsinData<hn::TFromD<D>>;
  V c = hn::MulAdd(kc(d, C::kC[0]), e, kc(d, C::kC[1]));
  if constexpr (sizeof(hn::TFromD<D>) == 8) {
    c = hn::MulAdd(c, e, kc(d, C::kC[2]));
    c = hn::MulAdd(c, e, kc(d, C::kC[3]));
  }
  return c;
}

template <class T, int kAcc, bool kAcos>
struct AsinAcosK : KernelTraits<T> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const V y = evaluate(d, x, special);
    if constexpr (!kAcos && sizeof(T) == 4 && kAcc == kHigh) {
      // A NaN comes back quietened with its sign; the high class passes on
      // the high part of its split, which drops the low 13 payload bits
      // (elsewhere every NaN of the lane carries the payload of |x|, and
      // the sign of x goes back on last).
      const V nan = hn::And(hn::Or(x, kc(d, 0x00400000u)), kc(d, AsinData<T>::kSplit));
      return hn::IfThenElse(hn::IsNaN(x), nan, y);
    } else {
      return y;
    }
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V evaluate(D d, V x, hn::Mask<D>& special) {
    using C = AsinData<T>;
    const V half = hn::Set(d, T(0.5));
    const V one = hn::Set(d, T(1));
    const V sx = hn::And(x, hn::Set(d, T(-0.0)));
    // a = |x| (arcsine) or -|x| (arccosine); z = (1 - |x|)/2 either way.
    const V a = kAcos ? hn::Or(x, hn::Set(d, T(-0.0))) : hn::Abs(x);
    const V z = kAcos ? hn::MulAdd(a, half, half) : hn::NegMulAdd(half, a, half);
    const V w = hn::Min(hn::Mul(a, a), z);  // z where either is NaN
    const auto small = kAcos ? hn::Lt(w, z) : hn::Lt(a, half);
    special = kAcos ? hn::Not(hn::Ge(a, hn::Neg(one))) : hn::Gt(a, one);
    const V q = asinPoly<kAcc>(d, w);
    if constexpr (kAcc == kHigh) {
      // r = 0 at |x| = 1 (so S = 0) and for z < 0; NaN lanes keep the
      // estimate.
      const V r = hn::IfThenZeroElse(hn::Lt(z, kc(d, C::kThreshold)), rsqrt14(d, z));
      V sHi, c;
      rootHigh(d, z, r, sHi, c);
      if constexpr (!kAcos) {
        // (pi/2_hi - s_hi) + (pi/2_lo + c - S q) with the rounding error of
        // the high difference fed back; a + a q in small lanes.
        const V hp = kc(d, C::kHalfPiHi);
        const V dd = hn::Sub(hp, sHi);
        const V t = hn::Sub(sHi, hn::Sub(hp, dd));
        const V L = hn::IfThenZeroElse(small, hn::Sub(hn::Add(kc(d, C::kHalfPiLo), c), t));
        const V m = hn::IfThenElse(small, a, hn::Sub(c, sHi));
        return hn::Xor(hn::Add(hn::IfThenElse(small, a, dd), hn::MulAdd(m, q, L)), sx);
      } else {
        c = hn::IfThenZeroElse(small, c);
        // The reduced lanes of negative x take pi, the others 0.
        const auto neg = hn::Not(hn::Lt(w, x));
        const V W = hn::IfThenElse(small, a, sHi);
        const V kLo = hn::IfThenElse(small, kc(d, C::kHalfPiLo), hn::IfThenElseZero(neg, kc(d, C::kPiLo)));
        const V kHi = hn::IfThenElse(small, kc(d, C::kHalfPiHi), hn::IfThenElseZero(neg, kc(d, C::kPiHi)));
        V L = hn::Sub(hn::Xor(kLo, sx), c);
        L = hn::MulAdd(q, hn::Sub(W, c), L);
        return hn::Add(hn::Xor(hn::Add(L, W), sx), kHi);
      }
    } else {
      // S from the root instruction (NaN where z < 0: those lanes are
      // replaced).
      const V root = hn::Sqrt(z);
      if constexpr (!kAcos) {
        // -S by a product, so that a NaN keeps its sign.
        const V m = hn::IfThenElse(small, a, hn::Mul(root, hn::Set(d, T(-2))));
        const V base = hn::IfThenZeroElse(small, kc(d, C::kHalfPiHi));
        return hn::Xor(hn::Add(hn::MulAdd(m, q, m), base), sx);
      } else {
        const V m = hn::Xor(hn::IfThenElse(small, a, hn::Add(root, root)), sx);
        const V base = hn::IfThenElse(small, kc(d, C::kHalfPiHi), hn::IfThenElseZero(hn::Lt(x, w), kc(d, C::kPiHi)));
        return hn::Add(base, hn::MulAdd(q, m, m));
      }
    }
  }

  // S = 2 sqrt(z) as the unevaluated difference s_hi - c: single precision
  // splits h = 2z by a mask, double takes the exact remainder of h r.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void rootHigh(D d, V z, V r, V& sHi, V& c) {
    const V negTwo = hn::Set(d, T(-2));
    const V h = hn::Add(z, z);
    if constexpr (sizeof(T) == 4) {
      const V hHi = hn::And(h, kc(d, AsinData<T>::kSplit));
      const V hLo = hn::Sub(h, hHi);
      sHi = hn::Mul(hHi, r);
      const V sLo = hn::Mul(hLo, r);
      const V e = hn::Add(hn::MulAdd(sHi, r, negTwo), hn::Mul(sLo, r));
      c = hn::MulSub(hn::Mul(hn::Add(sHi, sLo), e), correction(d, e), sLo);
    } else {
      sHi = hn::Mul(h, r);
      const V sLo = hn::MulSub(h, r, sHi);
      const V e = hn::MulAdd(h, hn::Mul(r, r), negTwo);
      c = hn::MulSub(hn::Mul(sHi, e), correction(d, e), sLo);
    }
  }

  static StatusCode rare(const T* x, T* r) { return kAcos ? acosRare(x, r) : asinRare(x, r); }

  // Only |x| > 1 and infinities arrive: the default NaN of an invalid
  // operation, 19.
  static StatusCode asinRare(const T* px, T* r) {
    const T x = *px;
    const BitsOfT<T> exp = sizeof(T) == 4 ? BitsOfT<T>(0x7F800000u) : BitsOfT<T>(0x7FF0000000000000ull);
    *r = (bitsOf(x) & exp) == exp ? x / x : (x - x) / (x - x);
    return StatusOutsideDomainMet;
  }

  // As the arcsine's, and NaNs: quietened, no status.
  static StatusCode acosRare(const T* px, T* r) {
    const T x = *px;
    const BitsOfT<T> exp = sizeof(T) == 4 ? BitsOfT<T>(0x7F800000u) : BitsOfT<T>(0x7FF0000000000000ull);
    const BitsOfT<T> frac = sizeof(T) == 4 ? BitsOfT<T>(0x007FFFFFu) : BitsOfT<T>(0x000FFFFFFFFFFFFFull);
    const BitsOfT<T> b = bitsOf(x);
    if ((b & exp) == exp) {
      *r = x / x;
      return (b & frac) == 0 ? StatusOutsideDomainMet : StatusOk;
    }
    *r = (x - x) / (x - x);
    return StatusOutsideDomainMet;
  }
};

template <class T, int kAcc>
using AsinK = AsinAcosK<T, kAcc, false>;
template <class T, int kAcc>
using AcosK = AsinAcosK<T, kAcc, true>;

}  // namespace

StatusCode vsasin_cout_rare(const float* x, float* r) { return AsinK<float, kLow>::asinRare(x, r); }
StatusCode vsacos_cout_rare(const float* x, float* r) { return AcosK<float, kLow>::acosRare(x, r); }
StatusCode vdasin_cout_rare(const double* x, double* r) { return AsinK<double, kLow>::asinRare(x, r); }
StatusCode vdacos_cout_rare(const double* x, double* r) { return AcosK<double, kLow>::acosRare(x, r); }

StatusCode own_ovks_sAsin_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AsinK<float, kLow>>(s, d, n); }
StatusCode own_ovks_sAsin_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AsinK<float, kHigh>>(s, d, n); }
StatusCode own_ovks_sAsin_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AsinK<float, kFast>>(s, d, n); }
StatusCode own_ovks_sAcos_D1LAynn(const float* s, float* d, int n) { return unaryKernel<AcosK<float, kLow>>(s, d, n); }
StatusCode own_ovks_sAcos_D1HAynn(const float* s, float* d, int n) { return unaryKernel<AcosK<float, kHigh>>(s, d, n); }
StatusCode own_ovks_sAcos_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<AcosK<float, kFast>>(s, d, n); }
StatusCode own_ovks_dAsin_D1LAynn(const double* s, double* d, int n) { return unaryKernel<AsinK<double, kLow>>(s, d, n); }
StatusCode own_ovks_dAsin_D1HAynn(const double* s, double* d, int n) { return unaryKernel<AsinK<double, kHigh>>(s, d, n); }
StatusCode own_ovks_dAsin_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<AsinK<double, kFast>>(s, d, n); }
StatusCode own_ovks_dAcos_D1LAynn(const double* s, double* d, int n) { return unaryKernel<AcosK<double, kLow>>(s, d, n); }
StatusCode own_ovks_dAcos_D1HAynn(const double* s, double* d, int n) { return unaryKernel<AcosK<double, kHigh>>(s, d, n); }
StatusCode own_ovks_dAcos_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<AcosK<double, kFast>>(s, d, n); }

}  // namespace ovk::vm
