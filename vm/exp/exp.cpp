// e^x kernels. x = (N/m)*ln 2 + r with N = floor(m*x*log2(e)) (m = 16 for
// float, 8 for double) taken from one fused multiply-add rounded toward zero
// against a shifter, so r lies in [0, ln 2/m); e^x = 2^floor(N/m) *
// 2^((N mod m)/m) * e^r with the table of 2^(j/m) held in registers. The
// vector path keeps |x| < 126*ln 2 (float) or 1021*ln 2 (double), where
// every result is normal; the other lanes (infinities included) go to the
// scalar path, which does overflow, denormal results and underflow.
#include <cmath>
#include <cstdint>

#include "vm/exp/kernels.h"
#include "vm/exp/lanes.h"
#include "vm/exp/scalar_exp.h"
#include "vm/frame/kernel.h"

namespace ovk::vm {


namespace {

// Single precision: 16-entry table. HA adds the relative low parts of the
// table, LA drops them, EP also drops the low part of ln 2 and uses a
// linear polynomial.
struct SExpData {
  std::uint32_t tlo[16];
  std::uint32_t t[16];
  std::uint32_t log2e, shifter, ln2hi, ln2lo, mask, c3, c2, absMask, threshold;
};

#define OVK_SEXP_TABLES                                                                                     \
  {0x00000000u, 0x3346CB6Au, 0xB24E0611u, 0x334B2482u, 0x33092801u, 0x331B85F2u, 0xB3051AA8u, 0xB2006C56u, \
   0x329302AEu, 0xB302E5A2u, 0x31B3D0E5u, 0x31D1DAF2u, 0xB27CE182u, 0xB1B4B0DAu, 0xB1D290BEu, 0x31B0A147u}, \
  {0x3F800000u, 0x3F85AAC3u, 0x3F8B95C2u, 0x3F91C3D3u, 0x3F9837F0u, 0x3F9EF532u, 0x3FA5FED7u, 0x3FAD583Fu, \
   0x3FB504F3u, 0x3FBD08A4u, 0x3FC5672Au, 0x3FCE248Cu, 0x3FD744FDu, 0x3FE0CCDFu, 0x3FEAC0C7u, 0x3FF5257Du}

template <int C>
constexpr SExpData vsexp_data_avx512 = {
    OVK_SEXP_TABLES, 0x3FB8AA3Bu, 0x49400000u, 0x3F317218u, 0xB102E308u, 0xBFFFFFFFu,
    C == AccuracyFast ? 0x3F82CC37u : 0x3E2D77F1u,  // c3, or e1 of the linear EP polynomial
    C == AccuracyFast ? 0x3F800000u : 0x3EFFFA27u,  // c2, or 1.0
    0x7FFFFFFFu, 0x42AEAC4Fu};

#undef OVK_SEXP_TABLES

// Double precision: 8-entry table, degree-7 polynomial (HA, LA) or degree 4
// (EP).
struct DExpData {
  std::uint64_t t[8];
  std::uint64_t tlo[8];
  std::uint64_t log2e, shifter, ln2hi, ln2lo, mask;
  std::uint64_t c[7];  // c7 down to c1; EP: e4 down to e1 in c[3..6]
  std::uint64_t absMask, threshold;
};

template <int C>
constexpr DExpData vdexp_data_avx512 = {
    {0x3FF0000000000000ull, 0x3FF172B83C7D517Bull, 0x3FF306FE0A31B715ull, 0x3FF4BFDAD5362A27ull,
     0x3FF6A09E667F3BCDull, 0x3FF8ACE5422AA0DBull, 0x3FFAE89F995AD3ADull, 0x3FFD5818DCFBA487ull},
    {0x0000000000000000ull, 0xBC801B15EAA59348ull, 0x3C834D754DB0ABB6ull, 0x3C7690CEBB7AAFB0ull,
     0xBC93B3EFBF5E2228ull, 0x3C8DB72FC1F0EAB4ull, 0x3C8C1A7792CB3387ull, 0x3C74A385A63D07A7ull},
    0x3FF71547652B82FEull,
    0x4308000000003FF0ull,
    0x3FE62E42FEFA39EFull,
    0x3C7ABC9E3B39803Full,
    0xBFFFFFFFFFFFFFFFull,
    C == AccuracyFast ? 0 : 0x3F2B28056EA3D8B9ull,
    C == AccuracyFast ? 0 : 0x3F56BC377AFAB2E0ull,
    C == AccuracyFast ? 0 : 0x3F81111D488F67BEull,
    C == AccuracyFast ? 0x3FA646AE66C82C5Dull : 0x3FA5555535A28874ull,
    C == AccuracyFast ? 0x3FC550BF0B8C5804ull : 0x3FC555555581ECF0ull,
    C == AccuracyFast ? 0x3FE000090EE70BF8ull : 0x3FDFFFFFFFFFC27Cull,
    C == AccuracyFast ? 0x3FEFFFFFE7109A30ull : 0x3FF0000000000010ull,
    0x7FFFFFFFFFFFFFFFull,
    0x40861DA04CBAFE44ull};

template <class T, int C>
struct ExpK : KernelTraits<T> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  static constexpr bool kF32 = sizeof(T) == 4;
  static constexpr int kEntries = kF32 ? 16 : 8;
  static constexpr int kIndexBits = kF32 ? 4 : 3;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const IntTag<D> di;
    const auto& k = data();
    const V shifter = setBits(d, k.shifter);
    // t = S + N/m; q = N/m exactly; N from the encodings (same binade).
    const V t = mulAddTowardZero(d, x, setBits(d, k.log2e), shifter);
    const V q = hn::Sub(t, shifter);
    const auto n = hn::Sub(hn::BitCast(di, t), hn::BitCast(di, shifter));
    const auto j = n;  // the table reads the low bits only
    // floor(N/m) in the exponent field: (N >> b) << mant == (N & -m) <<
    // (mant - b), with no arithmetic shift of 64-bit lanes.
    const auto e = hn::ShiftLeft<BitsOf<T>::kMant - kIndexBits>(hn::And(n, hn::Set(di, -kEntries)));
    V r = hn::NegMulAdd(q, setBits(d, k.ln2hi), x);
    if constexpr (C != AccuracyFast) r = hn::NegMulAdd(q, setBits(d, k.ln2lo), r);
    // Clearing the second-highest bit keeps r small and finite in the lanes
    // whose result is replaced; it changes nothing in the others.
    r = hn::And(r, setBits(d, k.mask));
    const V tj = Table<kEntries, D>(d, k.t)(d, j);
    V y;
    if constexpr (kF32) {
      const V c3 = setBits(d, k.c3), c2 = setBits(d, k.c2);
      if constexpr (C == AccuracyFast) {
        y = hn::Mul(hn::MulAdd(c3, r, c2), tj);
      } else {
        const V r2 = hn::Mul(r, r);
        V p;
        if constexpr (C == AccuracyHigh) {
          const V tlo = Table<kEntries, D>(d, k.tlo)(d, j);
          p = hn::MulAdd(r2, hn::MulAdd(c3, r, c2), hn::Add(tlo, r));
        } else {
          p = hn::MulAdd(hn::MulAdd(c3, r, c2), r2, r);
        }
        y = hn::MulAdd(tj, p, tj);
      }
    } else {
      constexpr int kFirst = C == AccuracyFast ? 3 : 0;
      V p = setBits(d, k.c[kFirst]);
      for (int i = kFirst + 1; i < 7; ++i) p = hn::MulAdd(p, r, setBits(d, k.c[i]));
      if constexpr (C == AccuracyHigh) {
        p = hn::MulAdd(p, r, Table<kEntries, D>(d, k.tlo)(d, j));
        y = hn::MulAdd(tj, p, tj);
      } else {
        y = hn::MulAdd(p, hn::Mul(tj, r), tj);
      }
    }
    // NaN lanes join the special ones (not |x| < threshold): the scalar
    // path gives them back quiet with sign and payload and no status, as the
    // vector formula would, and the kept lanes need no blend.
    special = notLess(d, hn::And(x, setBits(d, k.absMask)), setBits(d, k.threshold));
    // Kept lanes are normal, so adding to the exponent field is exact.
    return hn::BitCast(d, hn::Add(hn::BitCast(di, y), e));
  }

  static StatusCode rare(const T* px, T* r) {
    const T x = *px;
    if constexpr (!kF32) {
      return vdexp_cout_rare(x, r);
    } else if constexpr (C == AccuracyHigh) {
      double v;
      const StatusCode st = expHATabEval(x, &v, _gzvdExpHATab);
      *r = static_cast<float>(v);
      return st;
    } else {
      // vsexp_cout_rare in single precision.
      if ((bitsOf(x) & 0x7F800000u) == 0x7F800000u) {
        *r = bitsOf(x) == 0xFF800000u ? 0.0f : x * x;
        return StatusOk;
      }
      if (x > f32(0x42B17217)) {
        *r = HUGE_VALF;
        return StatusOverflowMet;
      }
      if (x < f32(0xC2CFF1B4)) {
        *r = 0.0f;
        return StatusUnderflowMet;
      }
      const bool below = x < f32(0xC2AEAC4F);
      *r = expSingleCore(x, below);
      return below ? StatusUnderflowMet : StatusOk;
    }
  }

 private:
  static constexpr const auto& data() {
    if constexpr (kF32) {
      return vsexp_data_avx512<C>;
    } else {
      return vdexp_data_avx512<C>;
    }
  }
};

}  // namespace

StatusCode own_ovks_sExp_D1HAynn(const float* s, float* d, int n) { return unaryKernel<ExpK<float, AccuracyHigh>>(s, d, n); }
StatusCode own_ovks_sExp_D1LAynn(const float* s, float* d, int n) { return unaryKernel<ExpK<float, AccuracyLow>>(s, d, n); }
StatusCode own_ovks_sExp_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<ExpK<float, AccuracyFast>>(s, d, n); }
StatusCode own_ovks_dExp_D1HAynn(const double* s, double* d, int n) {
  return unaryKernel<ExpK<double, AccuracyHigh>>(s, d, n);
}
StatusCode own_ovks_dExp_D1LAynn(const double* s, double* d, int n) {
  return unaryKernel<ExpK<double, AccuracyLow>>(s, d, n);
}
StatusCode own_ovks_dExp_D1EPnnn(const double* s, double* d, int n) {
  return unaryKernel<ExpK<double, AccuracyFast>>(s, d, n);
}

}  // namespace ovk::vm
