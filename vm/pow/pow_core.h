// Vector cores of the single-precision power kernels, shared by x^y and
// x^c. Each takes eight (or sixteen) bases a and exponents b, returns the
// float results and marks the lanes whose product z = b * ln a lies outside
// the class's range (NaN z included); the caller adds its own input tests.
// The bases of unmarked lanes are positive normal floats.
#ifndef OVK_VM_POW_POW_CORE_H
#define OVK_VM_POW_POW_CORE_H

#include <hwy/highway.h>

#include "vm/pow/tables.h"
#include "vm/root/estimate.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

// Lanes whose base is not a positive normal float below the largest one, or
// whose exponent is infinite or NaN.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> powInputSpecial(D d, V a, V b) {
  const hn::RebindToSigned<D> di;
  const auto ta = hn::Sub(hn::BitCast(di, a), hn::Set(di, static_cast<int32_t>(0x80800000u)));
  const auto tb = hn::And(hn::BitCast(di, b), hn::Set(di, 0x7FFFFFFF));
  return hn::RebindMask(d, hn::Or(hn::Gt(ta, hn::Set(di, -16777218)), hn::Gt(tb, hn::Set(di, 0x7F7FFFFF))));
}

// e^z in double for |z| below about 700, from 2^(j/2048) (scaled table) and
// a linear interpolation: relative error within about 7.2e-9, enough for
// float results rounded once. The double power passes the table whose entry
// 0 is exactly 1.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD expByTable(DD dd, VD z, const double* table = powtab::kPowExpTab) {
  const hn::RebindToSigned<DD> di;
  using namespace powtab;
  const VD W = hn::Mul(z, hn::Set(dd, fromBitsC(0x40A71547652B82FEull)));
  const VD shifter = hn::Set(dd, fromBitsC(0x4338000000000000ull));
  const VD S = hn::Add(hn::Sub(W, hn::Set(dd, 0.5)), shifter);
  const VD k = hn::Sub(S, shifter);
  const auto sb = hn::BitCast(di, S);
  const auto j = hn::And(sb, hn::Set(di, 0x7FF));
  const VD Ej = hn::GatherIndex(dd, table, j);
  const VD V = hn::MulAdd(hn::Mul(hn::Sub(W, k), hn::Set(dd, fromBitsC(0x3F362F3904051FA1ull))), Ej, Ej);
  const auto scale = hn::And(hn::ShiftLeft<41>(sb), hn::Set(di, static_cast<int64_t>(0xFFF0000000000000ull)));
  return hn::BitCast(dd, hn::Add(hn::BitCast(di, V), scale));
}

// Entries of a double table for the lanes of a vector: lane i reads
// table[ix[i] & kMask]. The indices come from memory and the entries by
// scalar loads combined into the vector, which on the cores we run on
// outruns both the gather instruction (a 4-lane double gather costs about
// eight cycles of throughput) and lane extractions.
template <int64_t kMask, class DD, class TI, class VD = hn::Vec<DD>>
HWY_INLINE VD tableLanes(DD dd, const double* HWY_RESTRICT table, const TI* ix) {
  if constexpr (hn::MaxLanes(dd) == 1) {
    return hn::LoadU(dd, table + (ix[0] & kMask));
  } else {
    const hn::Half<DD> dh;
    return hn::Combine(dd, tableLanes<kMask>(dh, table, ix + hn::MaxLanes(dh)), tableLanes<kMask>(dh, table, ix));
  }
}

// Stored vector lanes are read back from memory: without this the compiler
// forwards them to the scalar reads as lane extractions, which cost more
// than the loads.
template <class T>
HWY_INLINE void fromMemory(T& lanes) {
  asm("" : "+m"(lanes));
}

// High accuracy: ln a in double from the rounded reciprocal r of the
// significand (a 513-entry table and a cubic in m * r - 1), the product with
// b in double, and 2^(z / ln 2) by linear interpolation in a 2048-entry table
// scaled so that the interpolation error is centred.
//
// powHaBlock runs K float vectors side by side, each step for all of them
// before the next: one vector's chain of dependent operations (two table
// reads among them) is far longer than its work, and interleaved chains keep
// the units busy. Lane by lane the operations are those of one vector.
// Lanes whose |z| >= 103.97210693359375 (upper word above 0x4059FE36) or
// whose z is NaN come back as NaN, and only those (every other result is a
// finite or infinite positive float), so the range mask is one NaN test.
// Lanes that are not positive normal floats get values that mean nothing;
// their table reads stay inside the tables (r depends on the significand
// alone, the exponential index is masked).
// Without kRange the caller knows that no lane's |z| reaches the bound (its
// exponents are small enough), and the lanes are neither tested nor marked.
template <int K, bool kRange = true, class D, class V = hn::Vec<D>>
HWY_INLINE void powHaBlock(D d, const V* a, const V* b, V* y, hn::Mask<D>* outOfRange) {
  using namespace powtab;
  const hn::RebindToSigned<D> di;
  const hn::RebindToUnsigned<D> du;
  const hn::Half<D> dh;
  const hn::Half<decltype(di)> dih;
  const hn::Rebind<double, decltype(dh)> dd;
  const hn::Rebind<int64_t, decltype(dh)> di64;
  using VD = hn::Vec<decltype(dd)>;
  using VI = hn::Vec<decltype(di)>;
  constexpr int kN = static_cast<int>(hn::MaxLanes(d));
  // Per float vector: M = m * 2^-10, the significand scaled as the double
  // pattern (bits & 0x000FFFFFFFFFFFFF) | 0x3F50000000000000 gives it;
  // r = 1024 / m rounded to an integer in 512..1024 from an estimate within
  // 2^-14, so that |m * r / 1024 - 1| < 2^-9 (r - 512 is the low word of
  // r + 2^23 - 512); the exponent e less 126, or 127 when r > 724.
  V mS[K], rf[K];
  VI ei[K];
  alignas(64) int32_t lnAt[K][kN];
  for (int k = 0; k < K; ++k) {
    const VI ab = hn::BitCast(di, a[k]);
    const VI frac = hn::And(ab, hn::Set(di, 0x007FFFFF));
    const V mf = hn::BitCast(d, hn::Or(frac, hn::Set(di, 0x3F800000)));
    mS[k] = hn::BitCast(d, hn::Or(frac, hn::Set(di, 0x3A800000)));
    rf[k] = hn::Round(hn::Mul(rcpEstimate14(d, mf), hn::Set(d, 1024.0f)));
    hn::Store(hn::And(hn::BitCast(di, hn::Add(rf[k], hn::Set(d, 8388096.0f))), hn::Set(di, 0x007FFFFF)), di, lnAt[k]);
    const VI big = hn::BitCast(di, hn::VecFromMask(d, hn::Gt(rf[k], hn::Set(d, 724.0f))));
    ei[k] = hn::Add(hn::Sub(hn::BitCast(di, hn::ShiftRight<23>(hn::BitCast(du, ab))), hn::Set(di, 126)), big);
  }
  fromMemory(lnAt);
  // The double lanes: 2K independent chains, the lower half of vector k at
  // 2k and its upper half at 2k + 1.
  constexpr int H = 2 * K;
  constexpr int kH = kN / 2;
  VD t[H], L[H], z[H], W[H], S[H], res[H];
  for (int k = 0; k < K; ++k) {
    for (int u = 0; u < 2; ++u) {
      const VD M = hn::PromoteTo(dd, u ? hn::UpperHalf(dh, mS[k]) : hn::LowerHalf(dh, mS[k]));
      const VD R = hn::PromoteTo(dd, u ? hn::UpperHalf(dh, rf[k]) : hn::LowerHalf(dh, rf[k]));
      t[2 * k + u] = hn::MulSub(M, R, hn::Set(dd, 1.0));
    }
  }
  for (int k = 0; k < K; ++k) {
    L[2 * k] = tableLanes<-1>(dd, kPowLnTab, lnAt[k]);
    L[2 * k + 1] = tableLanes<-1>(dd, kPowLnTab, lnAt[k] + kH);
  }
  for (int h = 0; h < H; ++h) {
    const VD p = hn::Mul(hn::MulAdd(t[h], hn::Set(dd, fromBitsC(0x3FD55555555543C5ull)),
                                    hn::Set(dd, fromBitsC(0xBFDFFFFFFFFFF81Full))),
                         hn::Mul(t[h], t[h]));
    L[h] = hn::Add(hn::Add(t[h], p), L[h]);
  }
  for (int k = 0; k < K; ++k) {
    for (int u = 0; u < 2; ++u) {
      const int h = 2 * k + u;
      const VD E = hn::PromoteTo(dd, u ? hn::UpperHalf(dih, ei[k]) : hn::LowerHalf(dih, ei[k]));
      const VD B = hn::PromoteTo(dd, u ? hn::UpperHalf(dh, b[k]) : hn::LowerHalf(dh, b[k]));
      L[h] = hn::Add(L[h], hn::Mul(E, hn::Set(dd, fromBitsC(0x3FE62E42FEFA39EFull))));
      z[h] = hn::Mul(L[h], B);
    }
  }
  // e^z: W = z * 2048 / ln 2 and S = (W - 0.5) + 1.5 * 2^52, whose low bits
  // hold n, the integer W - 1 <= n <= W; then 2^(n / 2048) (1 + (W - n) c)
  // from the scaled table, its exponent raised by n >> 11.
  const VD shifter = hn::Set(dd, fromBitsC(0x4338000000000000ull));
  alignas(64) int64_t expAt[H][kH];
  for (int h = 0; h < H; ++h) {
    W[h] = hn::Mul(z[h], hn::Set(dd, fromBitsC(0x40A71547652B82FEull)));
    S[h] = hn::Add(hn::Sub(W[h], hn::Set(dd, 0.5)), shifter);
    hn::Store(hn::BitCast(di64, S[h]), di64, expAt[h]);
  }
  fromMemory(expAt);
  for (int h = 0; h < H; ++h) {
    const VD Ej = tableLanes<0x7FF>(dd, kPowExpTab, expAt[h]);
    const VD f = hn::Mul(hn::Sub(W[h], hn::Sub(S[h], shifter)), hn::Set(dd, fromBitsC(0x3F362F3904051FA1ull)));
    const VD v = hn::MulAdd(f, Ej, Ej);
    const auto scale = hn::And(hn::ShiftLeft<41>(hn::BitCast(di64, S[h])),
                               hn::Set(di64, static_cast<int64_t>(0xFFF0000000000000ull)));
    res[h] = hn::BitCast(dd, hn::Add(hn::BitCast(di64, v), scale));
    if constexpr (kRange) {
      const auto inRange = hn::Lt(hn::Abs(z[h]), hn::Set(dd, fromBitsC(0x4059FE3700000000ull)));
      res[h] = hn::IfThenElse(inRange, res[h], hn::NaN(dd));
    }
  }
  for (int k = 0; k < K; ++k) {
    y[k] = hn::Combine(d, hn::DemoteTo(dh, res[2 * k + 1]), hn::DemoteTo(dh, res[2 * k]));
    outOfRange[k] = kRange ? hn::IsNaN(y[k]) : hn::FirstN(d, 0);
  }
}

template <bool kRange = true, class D, class V = hn::Vec<D>>
HWY_INLINE V powHaCore(D d, V a, V b, hn::Mask<D>& outOfRange) {
  V y;
  powHaBlock<1, kRange>(d, &a, &b, &y, &outOfRange);
  return y;
}

// 2^k * p from the shifted k and the polynomial value: integer addition on
// the exponent field.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V scaleByShifted(D d, V kf, V p) {
  const hn::RebindToSigned<D> di;
  return hn::BitCast(d, hn::Add(hn::ShiftLeft<23>(hn::BitCast(di, kf)), hn::BitCast(di, p)));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> magnitudeAbove(D d, V z, int32_t boundBits) {
  const hn::RebindToSigned<D> di;
  return hn::RebindMask(d, hn::Gt(hn::BitCast(di, hn::Abs(z)), hn::Set(di, boundBits)));
}

// The rows {Th, Tl, rc} of the lower-accuracy reciprocal table for entries
// i in 0..64. On 512-bit vectors the words of entries 0..63 sit by word in
// four registers each and are read by two two-source lane permutations and
// a blend on index bit 5; entry 64 is set apart. Elsewhere the rows are
// loaded whole and transposed.
#if HWY_TARGET <= HWY_AVX3
struct PowLaWords {
  alignas(64) float w[3][64];
};
constexpr PowLaWords powLaWords() {
  PowLaWords t{};
  for (int r = 0; r < 64; ++r) {
    for (int k = 0; k < 3; ++k) t.w[k][r] = powtab::kPowLaRcpTab[r][k];
  }
  return t;
}
inline constexpr PowLaWords kPowLaWords = powLaWords();
#endif

template <class D, class V = hn::Vec<D>>
HWY_INLINE void powLaRows(D d, hn::Vec<hn::RebindToSigned<D>> i, V& Th, V& Tl, V& rc) {
  using namespace powtab;
#if HWY_TARGET <= HWY_AVX3
  const hn::RebindToSigned<D> di;
  const auto upper = hn::RebindMask(d, hn::TestBit(i, hn::Set(di, 32)));
  const auto last = hn::RebindMask(d, hn::Eq(i, hn::Set(di, 64)));
  V out[3];
  for (int k = 0; k < 3; ++k) {
    const float* w = kPowLaWords.w[k];
    const V lo{_mm512_permutex2var_ps(hn::Load(d, w).raw, i.raw, hn::Load(d, w + 16).raw)};
    const V hi{_mm512_permutex2var_ps(hn::Load(d, w + 32).raw, i.raw, hn::Load(d, w + 48).raw)};
    out[k] = hn::IfThenElse(last, hn::Set(d, kPowLaRcpTab[64][k]), hn::IfThenElse(upper, hi, lo));
  }
  Th = out[0];
  Tl = out[1];
  rc = out[2];
#else
  const hn::RebindToUnsigned<D> du;
  hn::Vec<decltype(du)> w[4];
  trig::loadRows4(du, reinterpret_cast<const std::uint32_t*>(&kPowLaRcpTab[0][0]), hn::BitCast(du, hn::ShiftLeft<2>(i)), w);
  Th = hn::BitCast(d, w[0]);
  Tl = hn::BitCast(d, w[1]);
  rc = hn::BitCast(d, w[2]);
#endif
}

// Lower accuracy: ln a as a float pair from a 65-entry reciprocal table and a
// cubic, the product with b in float pairs, and a quintic exponential.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V powLaCore(D d, V a, V b, hn::Mask<D>& outOfRange) {
  using namespace powtab;
  const hn::RebindToSigned<D> di;
  const auto ab = hn::BitCast(di, a);
  const auto i = hn::ShiftRight<17>(hn::Add(hn::And(ab, hn::Set(di, 0x007F0000)), hn::Set(di, 0x00010000)));
  V Th, Tl, rc;
  powLaRows(d, i, Th, Tl, rc);
  const V m = hn::BitCast(d, hn::Or(hn::And(ab, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F800000)));
  const V e = hn::ConvertTo(d, hn::Sub(hn::ShiftRight<23>(ab), hn::Set(di, 127)));
  const V mh = hn::BitCast(d, hn::And(hn::BitCast(di, m), hn::Set(di, 0x7FFFFF00)));
  const V ml = hn::Sub(m, mh);
  const V one = hn::Set(d, 1.0f);
  const V th = hn::MulSub(mh, rc, one);
  const V tl = hn::Mul(ml, rc);
  const V t = hn::Add(th, tl);
  const V q = hn::Mul(hn::MulAdd(hn::MulAdd(t, hn::Set(d, -0.25f), hn::Set(d, fromBitsCF(0x3EAAAAABu))), t,
                                 hn::Set(d, -0.5f)),
                      hn::Mul(t, t));
  const V u = hn::MulAdd(e, hn::Set(d, fromBitsCF(0x3F317000u)), Th);
  const V S = hn::Add(u, th);
  const V s1 = hn::Sub(th, hn::Sub(S, u));
  V acc = hn::Add(hn::Add(q, hn::Add(hn::Mul(e, hn::Set(d, fromBitsCF(0x3805FDF4u))), Tl)), s1);
  const V S2 = hn::Add(S, tl);
  const V s2 = hn::Sub(tl, hn::Sub(S2, S));
  acc = hn::Add(acc, s2);
  const V H = hn::Add(S2, acc);
  const V split = hn::Set(d, 4097.0f);
  const V g = hn::Mul(H, split);
  const V Lh = hn::Sub(hn::Add(H, g), g);
  const V Ll = hn::Add(acc, hn::Sub(S2, Lh));
  const V gb = hn::Mul(b, split);
  const V bh = hn::Sub(gb, hn::Sub(gb, b));
  const V bl = hn::Sub(b, bh);
  V pl = hn::Mul(Ll, bl);
  pl = hn::MulAdd(Lh, bl, pl);
  pl = hn::MulAdd(Ll, bh, pl);
  const V ph = hn::Mul(Lh, bh);
  const V z = hn::Add(ph, pl);
  const V zl = hn::Add(pl, hn::Sub(ph, z));
  const V shifter = hn::Set(d, fromBitsCF(0x4B400000u));
  const V kf = hn::MulAdd(hn::Set(d, fromBitsCF(0x3FB8AA3Bu)), z, shifter);
  const V k = hn::Sub(kf, shifter);
  V R = hn::NegMulAdd(k, hn::Set(d, fromBitsCF(0x3F317200u)), z);
  R = hn::NegMulAdd(hn::Set(d, fromBitsCF(0x35BFBE8Eu)), k, R);
  R = hn::Add(R, zl);
  V p = hn::MulAdd(R, hn::Set(d, fromBitsCF(0x3C07D9FEu)), hn::Set(d, fromBitsCF(0x3D2B8392u)));
  p = hn::MulAdd(p, R, hn::Set(d, fromBitsCF(0x3E2AACACu)));
  p = hn::MulAdd(p, R, hn::Set(d, fromBitsCF(0x3EFFFF34u)));
  p = hn::MulAdd(p, R, hn::Set(d, fromBitsCF(0x3F7FFFFEu)));
  p = hn::MulAdd(p, R, one);
  outOfRange = magnitudeAbove(d, z, 0x42819F00);
  return scaleByShifted(d, kf, p);
}

// Fast cores: ln a from the significand reduced to [2/3, 4/3) and a
// polynomial around 1, then a cubic exponential.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void reduceAroundOne(D d, V a, V& e, V& f) {
  const hn::RebindToSigned<D> di;
  const auto dd = hn::Sub(hn::BitCast(di, a), hn::Set(di, 0x3F2AAAAB));
  e = hn::ConvertTo(d, hn::ShiftRight<23>(dd));
  const V m = hn::BitCast(d, hn::Add(hn::And(dd, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F2AAAAB)));
  f = hn::Sub(m, hn::Set(d, 1.0f));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V fastExp(D d, V z) {
  using powtab::fromBitsCF;
  const V shifter = hn::Set(d, fromBitsCF(0x4B400000u));
  const V kf = hn::MulAdd(hn::Set(d, fromBitsCF(0x3FB8AA3Bu)), z, shifter);
  const V k = hn::Sub(kf, shifter);
  const V R = hn::NegMulAdd(k, hn::Set(d, fromBitsCF(0x3F317218u)), z);
  const V p = hn::MulAdd(hn::MulAdd(hn::MulAdd(R, hn::Set(d, fromBitsCF(0x3E2963ACu)), hn::Set(d, fromBitsCF(0x3F00F2D6u))),
                                    R, hn::Set(d, fromBitsCF(0x3F8003DEu))),
                         R, hn::Set(d, 1.0f));
  return scaleByShifted(d, kf, p);
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V powEpCore(D d, V a, V b, hn::Mask<D>& outOfRange) {
  using powtab::fromBitsCF;
  V e, f;
  reduceAroundOne(d, a, e, f);
  V P = hn::MulAdd(f, hn::Set(d, fromBitsCF(0xBE1B6A22u)), hn::Set(d, fromBitsCF(0x3E2DB86Bu)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0xBE289358u)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0x3E4AFB81u)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0xBE80061Du)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0x3EAAAEE7u)));
  P = hn::MulAdd(P, f, hn::Set(d, -0.5f));
  P = hn::Mul(P, f);
  V L = hn::MulAdd(P, f, f);
  L = hn::MulAdd(e, hn::Set(d, fromBitsCF(0x35BFBE8Eu)), L);
  L = hn::MulAdd(hn::Set(d, fromBitsCF(0x3F317200u)), e, L);
  const V z = hn::Mul(L, b);
  outOfRange = magnitudeAbove(d, z, 0x42AE9A00);
  return fastExp(d, z);
}

// The constant-exponent fast core: a quintic log in u = m - 1.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V powxEpCore(D d, V a, V c, hn::Mask<D>& outOfRange) {
  using powtab::fromBitsCF;
  V e, u;
  reduceAroundOne(d, a, e, u);
  V q = hn::MulAdd(hn::Set(d, fromBitsCF(0x3E2B350Cu)), u, hn::Set(d, fromBitsCF(0xBE424B46u)));
  q = hn::MulAdd(q, u, hn::Set(d, fromBitsCF(0x3E4B62C0u)));
  q = hn::MulAdd(q, u, hn::Set(d, fromBitsCF(0xBE7F0F0Fu)));
  q = hn::MulAdd(q, u, hn::Set(d, fromBitsCF(0x3EAAAD03u)));
  q = hn::MulAdd(q, u, hn::Set(d, -0.5f));
  q = hn::Mul(q, u);
  const V P = hn::MulAdd(q, u, u);
  const V L = hn::Add(hn::Mul(e, hn::Set(d, fromBitsCF(0x3F317200u))), hn::MulAdd(e, hn::Set(d, fromBitsCF(0x35BFBE8Eu)), P));
  const V y = hn::Mul(L, c);
  outOfRange = magnitudeAbove(d, y, 0x42AE9A00);
  return fastExp(d, y);
}

}  // namespace ovk::vm

#endif  // OVK_VM_POW_POW_CORE_H
