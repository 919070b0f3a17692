// Double-precision hyperbolic sine and cosine. |x| = n ln2 + r with n a
// multiple of 1/16 (sine, high), 1/128 (sine lower, cosine high) or 1/256
// (cosine lower); the halves 2^(+-n)/2 come from tables with 2^M entering
// the exponent field by integer addition, and the result is the leading
// hyperbolic value of n ln2 plus a short polynomial correction in r added
// last. Beyond the vector bounds, infinities and NaN take the scalar paths,
// which report overflow from 710.475860073944 on. The sine's fast class is
// the lower one.
#include <cstdint>

#include "vm/exp/lanes.h"
#include "vm/frame/kernel.h"
#include "vm/hyper/half_exp.h"
#include "vm/hyper/kernels.h"
#include "vm/hyper/rows.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace {

using hyper::f64;
using hyper::u64;

using hyper::kCoshHaTab;
using hyper::kCoshLaTab;
using hyper::kSinhHaTab;
using hyper::kSinhLaTab;

// Each row j holds 2^(j/16)/2 and 2^(-j/16)/2, each as a leading double and a small low part: row
// 8 starts with sqrt(2)/2 and sqrt(2)/4. The zeros are compared as bit patterns because the kernel
// does integer arithmetic on these words, where -0 would not behave like +0.
static_assert(u64(kSinhHaTab[1][0]) == 0x3FE0B5586CF9890Full && u64(kSinhHaTab[1][1]) == 0x3C88A62E4ADC610Bull &&
                  u64(kSinhHaTab[1][2]) == 0x3FDEA4AFA2A490DAull && u64(kSinhHaTab[1][3]) == 0xBC7E9C23179C2893ull &&
                  u64(kSinhHaTab[8][0]) == 0x3FE6A09E667F3BCDull && u64(kSinhHaTab[8][1]) == 0xBC8BDD3413B26456ull &&
                  u64(kSinhHaTab[8][2]) == 0x3FD6A09E667F3BCDull && u64(kSinhHaTab[8][3]) == 0xBC7BDD3413B26456ull &&
                  kSinhHaTab[0][0] == 0.5 && u64(kSinhHaTab[0][1]) == 0 && u64(kSinhHaTab[0][3]) == 0,
              "defining rows of the sine's high table");
// Row j holds sinh(j ln2/128) and 2^(-j/128)/2, whose sum is 2^(j/128)/2. Storing the difference
// directly spares the kernel a cancelling subtraction when n is small.
static_assert(u64(kSinhLaTab[0][0]) == 0 && kSinhLaTab[0][1] == 0.5 && u64(kSinhLaTab[1][0]) == 0x3F762E4A19BD1E74ull &&
                  u64(kSinhLaTab[1][1]) == 0x3FDFD3C22B8F71F1ull,
              "defining rows of the sine's lower table");
// The first and third words of row j are 2^(j/128)/2 and 2^(-j/128)/2; the second is the low part
// of the first.
static_assert(kCoshHaTab[0][0] == 0.5 && u64(kCoshHaTab[0][1]) == 0 && kCoshHaTab[0][2] == 0.5 &&
                  u64(kCoshHaTab[1][0]) == 0x3FE0163DA9FB3335ull && u64(kCoshHaTab[1][1]) == 0x3C8B61299AB8CDB7ull &&
                  u64(kCoshHaTab[1][2]) == 0x3FDFD3C22B8F71F1ull,
              "defining rows of the cosine's high table");
// Row j holds 2^(j/256)/2 and 2^(-j/256). The second word is not halved, so it equals the first
// word of row 256 - j, and the kernel takes the missing factor 1/2 from the exponent.
static_assert(kCoshLaTab[0][0] == 0.5 && kCoshLaTab[0][1] == 1.0 && u64(kCoshLaTab[1][0]) == 0x3FE00B1AFA5ABCBFull &&
                  kCoshLaTab[255][1] == kCoshLaTab[1][0],
              "defining rows of the cosine's lower table");

constexpr std::uint64_t kInvLn2 = 0x3FF71547652B82FEull;
// The leading part of ln2 ends in 17 zero bits. Below the vector bounds n has at most 17
// significant bits, so n times this part is exact and the reduction loses nothing there; kLn2Lo
// supplies the rest.
constexpr std::uint64_t kLn2Hi = 0x3FE62E42FEFA0000ull;
constexpr std::uint64_t kLn2Lo = 0x3D7CF79ABC9E3B3Aull;
constexpr std::uint64_t kExpField = 0x7FF0000000000000ull;

// Compares only the upper 32 bits, so a must have its sign cleared. Infinities and NaN have upper
// words from 0x7FF00000 on and are caught by the same test; values that share the bound's upper
// word stay in the vector path.
template <class D>
HWY_INLINE hn::Mask<D> aboveWord(D d, hn::Vec<D> a, std::int64_t word) {
  const IntTag<D> di;
  return hn::RebindMask(d, hn::Gt(hn::ShiftRight<32>(hn::BitCast(di, a)), hn::Set(di, word)));
}

// Addition and subtraction on the encodings.
template <class D, class V = hn::Vec<D>, class VI = hn::Vec<IntTag<D>>>
HWY_INLINE V addBits(D d, V v, VI e) {
  // With e = M << 52 this multiplies a normal v by 2^M: 0.5 (field 0x3FE) with M = 3 becomes field
  // 0x401, which is 4. A zero v becomes 2^(M-1023) instead for M from 1 on, which is far too small
  // to change the sums that the table's zero words enter.
  return hn::BitCast(d, hn::Add(hn::BitCast(IntTag<D>(), v), e));
}
template <class D, class V = hn::Vec<D>, class VI = hn::Vec<IntTag<D>>>
HWY_INLINE V subBits(D d, V v, VI e) {
  // Divides by 2^M, provided the exponent field of v is larger than M; otherwise the subtraction
  // leaves the normal range or borrows into the sign bit.
  return hn::BitCast(d, hn::Sub(hn::BitCast(IntTag<D>(), v), e));
}

// The sine's high rows by word, so that on 512-bit vectors each word of the
// sixteen rows sits in two registers and is read by one two-source lane
// permutation instead of eight row loads and a transpose.
struct SinhHaWords {
  // The alignment is required by the aligned 512-bit loads in sinhHaRows.
  alignas(64) double w[4][16];
};
// Transposes the table at compile time, so the two layouts cannot drift apart.
constexpr SinhHaWords sinhHaWords() {
  SinhHaWords t{};
  for (int r = 0; r < 16; ++r) {
    for (int k = 0; k < 4; ++k) t.w[k][r] = kSinhHaTab[r][k];
  }
  return t;
}
constexpr SinhHaWords kSinhHaWords = sinhHaWords();

template <class D, class VI = hn::Vec<IntTag<D>>>
HWY_INLINE void sinhHaRows(D d, VI j, hn::Vec<hn::RebindToUnsigned<D>> row[4]) {
  const hn::RebindToUnsigned<D> du;
#if HWY_TARGET <= HWY_AVX3
  for (int k = 0; k < 4; ++k) {
    const auto lo = hn::Load(d, kSinhHaWords.w[k]), hi = hn::Load(d, kSinhHaWords.w[k] + 8);
    // The permutation uses the low four bits of each index: three pick the lane and the fourth
    // picks lo or hi, so j = 0 ... 15 covers all the rows.
    row[k] = hn::BitCast(du, hn::Vec<D>{_mm512_permutex2var_pd(lo.raw, j.raw, hi.raw)});
  }
#else
  (void)d;
  trig::loadRows4(du, reinterpret_cast<const std::uint64_t*>(&kSinhHaTab[0][0]), hn::BitCast(du, hn::ShiftLeft<2>(j)), row);
#endif
}

template <bool kHigh>
struct Sinh64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = kHigh ? 2 : 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const IntTag<D> di;
    const hn::RebindToUnsigned<D> du;
    const V a = hn::Abs(x);
    // The work is done on |x| and the sign is put back by the final Or, which also keeps sinh(-0)
    // = -0.
    const V sign = hn::And(x, hn::Set(d, -0.0));
    V y;
    if constexpr (kHigh) {
      special = aboveWord(d, a, 0x4084EE33);
      const V sigma = setBits(d, 0x42F8000000000000ull);
      // One unit in the last place of sigma is 1/16, so the addition rounds a/ln2 to that grid and
      // leaves 16n in the low bits of t.
      V t = hn::MulAdd(a, setBits(d, kInvLn2), sigma);
      // n = 1/16 is evaluated as n = 0, r = a.
      t = hn::IfThenElse(hn::Eq(t, setBits(d, 0x42F8000000000001ull)), sigma, t);
      const auto tb = hn::BitCast(di, t);
      const auto j = hn::And(tb, hn::Set(di, 15));
      // Clearing j leaves 16M, and the shift moves M to the exponent field while sigma's own bits
      // fall off the top. For a = 3, 16a/ln2 is about 69.25, so 16n = 69 = 4 * 16 + 5, giving j =
      // 5 and M = 4.
      const auto E = hn::ShiftLeft<48>(hn::Xor(tb, j));
      const V n = hn::Sub(t, sigma);
      V r = hn::MulAdd(n, hn::Neg(setBits(d, kLn2Hi)), a);
      r = hn::MulAdd(n, hn::Neg(setBits(d, kLn2Lo)), r);
      hn::Vec<decltype(du)> row[4];
      sinhHaRows(d, j, row);
      const V P = addBits(d, hn::BitCast(d, row[0]), E);
      const V p = addBits(d, hn::BitCast(d, row[1]), E);
      const V Qv = subBits(d, hn::BitCast(d, row[2]), E);
      // Read as a double, E is 2^(M-1023), or +0 for M = 0, so the comparison below asks whether
      // the exponent field of v is at least M. Without it the zero v of row 0 would turn into -inf
      // at M = 1.
      const V v = hn::BitCast(d, row[3]);
      // The low part of 2^-n/2 only where it does not wrap below the
      // smallest exponent.
      const V q = hn::IfThenElseZero(hn::Ge(hn::Abs(v), hn::BitCast(d, E)), subBits(d, v, E));
      const V C = hn::Add(P, Qv);
      const V S = hn::Sub(P, Qv);
      // The rounding error of S, obtained exactly because P >= Qv for n >= 0. Slo joins it with
      // the tables' low parts, so that S + Slo stands for the sine of n ln2 beyond double
      // precision.
      const V e = hn::Add(hn::Sub(S, P), Qv);
      const V Slo = hn::Sub(hn::Sub(p, e), q);
      // Here h approximates sinh r and g approximates cosh r - 1. Usually |r| is at most about
      // ln2/32 = 0.022, but folding n = 1/16 into n = 0 lets r reach 3 ln2/32 = 0.065, and the
      // polynomials have to cover that. At n = 0, S is 0 and C is 1, so the result is h alone.
      const V z = hn::Mul(r, r);
      V w = hn::MulAdd(z, setBits(d, 0x3F2A026D06015EC6ull), setBits(d, 0x3F8111110EDC6EDAull));
      w = hn::MulAdd(w, z, setBits(d, 0x3FC5555555555CA6ull));
      w = hn::Mul(w, z);
      const V h = hn::MulAdd(w, r, r);
      V g = hn::MulAdd(z, setBits(d, 0x3EFA01AC1B806259ull), setBits(d, 0x3F56C16C1902580Bull));
      g = hn::MulAdd(g, z, setBits(d, 0x3FA5555555554B4Cull));
      g = hn::MulAdd(g, z, hn::Set(d, 0.5));
      g = hn::Mul(g, z);
      y = hn::MulAdd(g, S, Slo);
      y = hn::MulAdd(C, h, y);
      // S goes in last so that the small correction is already summed when the dominant rounding
      // happens.
      y = hn::Add(y, S);
    } else {
      // The bound is about 707.7, just below 1021 ln2, so M is at most 1020. The smallest table
      // exponent field, 1021, then still leaves 1 after the subtraction and Qv stays normal.
      special = aboveWord(d, a, 0x40861D99);
      const V sigma = setBits(d, 0x42C8000000000000ull);
      const V t = hn::MulAdd(a, setBits(d, kInvLn2), sigma);
      const auto tb = hn::BitCast(di, t);
      const auto j = hn::And(tb, hn::Set(di, 127));
      const auto E = hn::ShiftLeft<45>(hn::Xor(tb, j));
      const V n = hn::Sub(t, sigma);
      V r = hn::MulAdd(n, hn::Neg(setBits(d, kLn2Hi)), a);
      r = hn::MulAdd(n, hn::Neg(setBits(d, kLn2Lo)), r);
      V A, B;
      hyper::loadPairs(d, &kSinhLaTab[0][0], j, A, B);
      A = addBits(d, A, E);
      const V P = addBits(d, B, E);
      const V Qv = subBits(d, B, E);
      const V C = hn::Add(P, Qv);
      // For M = 0, P and Qv are equal and S is exactly 0, so S1 is the tabulated sine with no
      // cancellation: j = 1 gives sinh(ln2/128), about 0.0054.
      const V S = hn::Sub(P, Qv);
      const V S1 = hn::Add(A, S);
      const V C1 = hn::Add(A, C);
      const V z = hn::Mul(r, r);
      V h = hn::MulAdd(z, setBits(d, 0x3F8111115712F425ull), setBits(d, 0x3FC55555555554ADull));
      h = hn::Mul(h, z);
      h = hn::MulAdd(h, r, r);
      V g = hn::MulAdd(z, setBits(d, 0x3FA55555CF16D299ull), setBits(d, 0x3FDFFFFFFFFFFDBDull));
      g = hn::Mul(g, z);
      y = hn::Mul(g, S1);
      y = hn::MulAdd(C1, h, y);
      y = hn::Add(y, S1);
    }
    return hn::Or(y, sign);
  }
  static StatusCode rare(const double* x, double* r) { return vdsinh_cout_rare(*x, r); }
};

template <bool kHigh>
struct Cosh64K : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const IntTag<D> di;
    const hn::RebindToUnsigned<D> du;
    const V a = hn::Abs(x);
    special = aboveWord(d, a, 0x40861D99);
    const auto expField = hn::Set(di, static_cast<std::int64_t>(kExpField));
    if constexpr (kHigh) {
      const V sigma = setBits(d, 0x42C8000000000000ull);
      const V t = hn::MulAdd(a, setBits(d, kInvLn2), sigma);
      const auto tb = hn::BitCast(di, t);
      const auto j = hn::And(tb, hn::Set(di, 127));
      // The mask drops the bits of j, which the shift leaves just below the exponent field, so E
      // is M << 52 as in the sine.
      const auto E = hn::And(hn::ShiftLeft<45>(tb), expField);
      const V n = hn::Sub(t, sigma);
      V r = hn::MulAdd(n, hn::Neg(setBits(d, kLn2Hi)), a);
      r = hn::MulAdd(n, hn::Neg(setBits(d, kLn2Lo)), r);
      hn::Vec<decltype(du)> row[4];
      trig::loadRows4(du, reinterpret_cast<const std::uint64_t*>(&kCoshHaTab[0][0]), hn::BitCast(du, hn::ShiftLeft<2>(j)), row);
      const V P = addBits(d, hn::BitCast(d, row[0]), E);
      const V p = addBits(d, hn::BitCast(d, row[1]), E);
      const V Qv = subBits(d, hn::BitCast(d, row[2]), E);
      const V C = hn::Add(P, Qv);
      const V S = hn::Sub(P, Qv);
      const V z = hn::Mul(r, r);
      V g = hn::MulAdd(z, setBits(d, 0x3FA55555ACCA171Dull), setBits(d, 0x3FDFFFFFFFFFFF58ull));
      g = hn::Mul(g, z);
      V u = hn::MulAdd(g, C, p);
      V h = hn::MulAdd(z, setBits(d, 0x3F81111121A1CF67ull), setBits(d, 0x3FC55555555555E6ull));
      h = hn::Mul(h, z);
      h = hn::MulAdd(h, r, r);
      u = hn::MulAdd(h, S, u);
      // The terms are added from small to large: the corrections with the low part p, then Qv,
      // then P, the larger half.
      return hn::Add(hn::Add(u, Qv), P);
    } else {
      const V sigma = setBits(d, 0x42B8000000000000ull);
      const V t = hn::MulAdd(a, setBits(d, kInvLn2), sigma);
      const auto tb = hn::BitCast(di, t);
      const auto j = hn::And(tb, hn::Set(di, 255));
      const auto E = hn::And(hn::ShiftLeft<44>(tb), expField);
      const V n = hn::Sub(t, sigma);
      // This split of ln2 is rounded up, hence the negative low part. Its leading part ends in 18
      // zero bits, one more than kLn2Hi, because n in steps of 1/256 needs one more bit for an
      // exact product. The two constants belong together and cannot be mixed with kLn2Hi and
      // kLn2Lo.
      V r = hn::MulAdd(n, hn::Neg(setBits(d, 0x3FE62E42FEFC0000ull)), a);
      r = hn::MulAdd(n, hn::Neg(setBits(d, 0xBDAC610CA86C3899ull)), r);
      V Yj, Yk;
      hyper::loadPairs(d, &kCoshLaTab[0][0], j, Yj, Yk);
      const V P = addBits(d, Yj, E);
      // The extra 1 << 52 halves Yk, giving 2^(-n)/2.
      const V Qv = subBits(d, Yk, hn::Add(E, hn::Set(di, std::int64_t{1} << 52)));
      const V S = hn::Sub(P, Qv);
      const V C = hn::Add(P, Qv);
      const V z = hn::Mul(r, r);
      // With |r| at most about ln2/512 = 0.0014, the cubic term is enough for sinh r.
      V h = hn::Mul(setBits(d, 0x3FC5555570813E14ull), z);
      h = hn::MulAdd(h, r, r);
      const V v = hn::Mul(h, S);
      V g = hn::MulAdd(z, setBits(d, 0x3FA55555CF16D299ull), setBits(d, 0x3FDFFFFFFFFFFDBDull));
      g = hn::Mul(g, z);
      return hn::Add(hn::MulAdd(g, C, v), C);
    }
  }
  static StatusCode rare(const double* x, double* r) { return vdcosh_cout_rare(x, r); }
};

// Lies above the kernels' vector bounds, so arguments in between also reach the scalar path
// although their results are still finite.
constexpr double kOverflowBound = f64(0x408633CE8FB9F87Eull);  // 710.475860073944

}  // namespace

StatusCode vdsinh_cout_rare(double x, double* out) { return hyper::sinhCoshRare<false>(x, out, kOverflowBound); }
StatusCode vdcosh_cout_rare(const double* x, double* out) { return hyper::sinhCoshRare<true>(*x, out, kOverflowBound); }

StatusCode own_ovks_dSinh_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Sinh64K<true>>(s, d, n); }
StatusCode own_ovks_dSinh_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Sinh64K<false>>(s, d, n); }
StatusCode own_ovks_dCosh_D1HAynn(const double* s, double* d, int n) { return unaryKernel<Cosh64K<true>>(s, d, n); }
StatusCode own_ovks_dCosh_D1LAynn(const double* s, double* d, int n) { return unaryKernel<Cosh64K<false>>(s, d, n); }
// The fast class computes what the lower-accuracy class computes.
StatusCode own_ovks_dCosh_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<Cosh64K<false>>(s, d, n); }

}  // namespace ovk::vm
