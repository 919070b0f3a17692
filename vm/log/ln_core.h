// The natural-logarithm evaluation shared by the Ln, Log10 and Log1p
// kernels: constant records, the reductions and the reconstructions, for
// positive finite arguments (the callers send every other lane to their
// special routine).
//
// Single precision. HA: x times a reciprocal estimate rounded to four
// fraction bits, rb = (1 + i/16)*2^E, leaves R = rb*x - 1 with |R| < 2^-5;
// ln x = -E*ln 2 - ln(1 + i/16) + ln(1 + R) with the table and ln 2 in high
// and low parts. Arguments whose rounded reciprocal is not a normal number
// (from about 2^126 up, about 2^-128 down) are normalised first. LA and EP:
// x = m*2^k with m in [3/4, 3/2) and one of 16 cubics (quadratics) in
// d = m - 1 chosen by the four leading fraction bits of m.
//
// Double precision: x = m*2^Ex with m in [1, 2); r = 1/m estimated and
// rounded to a multiple of 1/16 picks one of 8 table entries; ln(1 + R) of
// R = r*m - 1 by a polynomial of degree 11 (HA, with the table and ln 2 in
// high and low parts and a compensated first sum), 10 (LA) or 6 (EP).
#ifndef OVK_VM_LOG_LN_CORE_H
#define OVK_VM_LOG_LN_CORE_H

#include <cstdint>
#include <limits>

#include "ovktypes.h"
#include "vm/exp/lanes.h"
#include "vm/frame/lanes.h"

namespace ovk::vm {

struct SLnDataHA {
  std::uint32_t roundAdd, roundMask;
  std::uint32_t t1hi[16], t1lo[16], t2hi[16], t2lo[16];
  std::uint32_t one, c1, c2, c3, c4, l2hi, l2lo;
};

inline constexpr SLnDataHA vsln_data_avx512_ha = {
    0x00040000u,
    0xFFF80000u,
    {0x00000000u, 0xBD786000u, 0xBDF14000u, 0xBE2FF800u, 0xBE648000u, 0xBE8B3C00u, 0xBEA30C00u, 0xBEB9D000u,
     0xBECF9800u, 0xBEE48000u, 0xBEF89400u, 0xBF05F400u, 0xBF0F4200u, 0xBF183E00u, 0xBF20EC00u, 0xBF295200u},
    {0x00000000u, 0x37679FF7u, 0x377891D5u, 0xB6C1C29Eu, 0x35838656u, 0x370D5151u, 0xB63C21C6u, 0x37202511u,
     0xB70FB2FEu, 0x36038656u, 0xB675FAF0u, 0x36D1BDADu, 0xB77AF382u, 0xB7399A79u, 0xB6FE8467u, 0x3716CD22u},
    {0x3F317200u, 0x3F21EC00u, 0x3F134C00u, 0x3F057400u, 0x3EF0A400u, 0x3ED7A800u, 0x3EBFD800u, 0x3EA91400u,
     0x3E934C00u, 0x3E7CC800u, 0x3E54A000u, 0x3E2DF800u, 0x3E08C000u, 0x3DC9A000u, 0x3D843000u, 0x3D020000u},
    {0x35BFBE8Eu, 0x377F97C9u, 0xB76F7659u, 0xB691D2FBu, 0x3621A272u, 0x37254923u, 0xB5B884FDu, 0x37381CE3u,
     0xB6EF7659u, 0x3663659Eu, 0xB6161BA9u, 0x3700D6A8u, 0xB762FBB0u, 0xB721A2A7u, 0xB6CE94C4u, 0x372EC4F4u},
    0x3F800000u,
    0x3E4DA3BAu,
    0xBE806B6Au,
    0x3EAAAA84u,
    0xBEFFFFE5u,
    0x3F317200u,
    0x35BFBE8Eu,
};

// LA: ln m = d*(((A d + B) d + C) d + D); EP: d*((a d + b) d + c), the
// quadratic's columns in col[1..3] (col[0] repeats the LA column A, unread).
struct SLnDataLow {
  std::uint32_t one;
  std::uint32_t col[4][16];
  std::uint32_t ln2;
};

inline constexpr SLnDataLow vsln_data_avx512_la = {
    0x3F800000u,
    {{0xBE6831EFu, 0xBE40408Eu, 0xBE20CE25u, 0xBE07BB45u, 0xBDE70571u, 0xBDC611F1u, 0xBDAAF886u, 0xBD947E78u,
      0xBF15EE8Du, 0xBF040BD7u, 0xBEE9B172u, 0xBECFB3F7u, 0xBEB95BABu, 0xBEA60C13u, 0xBE9546FBu, 0xBE86A5E0u},
     {0x3EAA36BBu, 0x3EA68B39u, 0x3EA0B403u, 0x3E99B179u, 0x3E922487u, 0x3E8A71E0u, 0x3E82D7C6u, 0x3E76F776u,
      0x3E4684FEu, 0x3E758F3Du, 0x3E8BEA95u, 0x3E982131u, 0x3EA088C4u, 0x3EA5FC8Du, 0x3EA9260Bu, 0x3EAA88FAu},
     {0xBEFFFE93u, 0xBEFFC28Bu, 0xBEFF0773u, 0xBEFDB76Bu, 0xBEFBD4FBu, 0xBEF96E20u, 0xBEF69561u, 0xBEF35E29u,
      0xBF060F28u, 0xBF037AC6u, 0xBF01DE22u, 0xBF00E8DAu, 0xBF0061A0u, 0xBF001FA4u, 0xBF0005F1u, 0xBF00001Bu},
     {0x3F800000u, 0x3F7FFF55u, 0x3F7FFB64u, 0x3F7FF0DBu, 0x3F7FDCBCu, 0x3F7FBCB5u, 0x3F7F8F2Cu, 0x3F7F532Cu,
      0x3F7FA089u, 0x3F7FD0DCu, 0x3F7FEAC4u, 0x3F7FF79Du, 0x3F7FFD4Cu, 0x3F7FFF62u, 0x3F7FFFEFu, 0x3F800000u}},
    0x3F317218u,
};

inline constexpr SLnDataLow vsln_data_avx512_ep = {
    0x3F800000u,
    {{0xBE6831EFu, 0xBE40408Eu, 0xBE20CE25u, 0xBE07BB45u, 0xBDE70571u, 0xBDC611F1u, 0xBDAAF886u, 0xBD947E78u,
      0xBF15EE8Du, 0xBF040BD7u, 0xBEE9B172u, 0xBECFB3F7u, 0xBEB95BABu, 0xBEA60C13u, 0xBE9546FBu, 0xBE86A5E0u},
     {0x3E9F5A07u, 0x3E8B868Eu, 0x3E760E62u, 0x3E5A55A8u, 0x3E42D74Fu, 0x3E2EC63Au, 0x3E1D832Du, 0x3E0E9119u,
      0x3F1B0F68u, 0x3F0DDD15u, 0x3F0236CBu, 0x3EEFC41Fu, 0x3EDD5D70u, 0x3ECCE9A0u, 0x3EBE25FAu, 0x3EB0DA76u},
     {0xBEFFBD9Fu, 0xBEFD4C8Bu, 0xBEF93411u, 0xBEF4074Eu, 0xBEEE2C74u, 0xBEE7EAF9u, 0xBEE17501u, 0xBEDAEDBBu,
      0xBEDABF99u, 0xBEE64FD3u, 0xBEEF101Au, 0xBEF5881Bu, 0xBEFA2464u, 0xBEFD3C5Fu, 0xBEFF16CAu, 0xBEFFED39u},
     {0x3F800000u, 0x3F7FF60Fu, 0x3F7FD55Au, 0x3F7F9762u, 0x3F7F39E1u, 0x3F7EBCF6u, 0x3F7E221Cu, 0x3F7D6B86u,
      0x3F80C697u, 0x3F80757Fu, 0x3F8040E0u, 0x3F802072u, 0x3F800DF1u, 0x3F80049Cu, 0x3F8000DFu, 0x3F800000u}},
    0x3F317218u,
};

// Double precision: hi/lo tables (HA) or one table (LA, EP), coefficients
// from the highest power of R down to R^2.
struct DLnData {
  std::uint64_t tabHi[8], tabLo[8];
  std::uint64_t one, pivot;
  int nCoef;
  std::uint64_t coef[10];
  std::uint64_t l2hi, l2lo;  // LA, EP: l2hi is ln 2 rounded, l2lo unread
};

#define OVK_DLN_TAB                                                                                       \
  {0x0000000000000000ull, 0xBFBE27076E2AF2E6ull, 0xBFCC8FF7C79A9A22ull, 0xBFD4618BC21C5EC2ull,            \
   0x3FD269621134DB92ull, 0x3FCA93ED3C8AD9E3ull, 0x3FC1178E8227E47Cull, 0x3FB08598B59E3A07ull},           \
  {}

inline constexpr DLnData vdln_data_avx512_ha = {
    {0x0000000000000000ull, 0xBFBE27076E2B0000ull, 0xBFCC8FF7C79A8000ull, 0xBFD4618BC21C4000ull,
     0x3FD269621134C000ull, 0x3FCA93ED3C8B0000ull, 0x3FC1178E82280000ull, 0x3FB08598B59E0000ull},
    {0x0000000000000000ull, 0x3D2A342C2AF0003Cull, 0xBD4A21AC25D81EF3ull, 0xBD5EC27D0B7B37B3ull,
     0x3D5B92783BEB7677ull, 0xBD530E486A0AC42Dull, 0xBD4B8421CC74BE04ull, 0x3D4D034451FECDFBull},
    0x3FF0000000000000ull,
    0x3FE8000000000000ull,
    10,
    {0x3FB7811843796ACAull, 0xBFB9D4D94C6A34BDull, 0x3FBC718497BDD31Full, 0xBFBFFFC466AF551Dull,
     0x3FC24924A36E51FFull, 0xBFC55555626F41E5ull, 0x3FC9999999959EA2ull, 0xBFCFFFFFFFFDA662ull,
     0x3FD5555555555580ull, 0xBFE0000000000008ull},
    0x3FE62E42FEFA0000ull,
    0x3D7CF79ABC9E0000ull,
};

inline constexpr DLnData vdln_data_avx512_la = {
    OVK_DLN_TAB,
    0x3FF0000000000000ull,
    0x3FE8000000000000ull,
    9,
    {0xBFB9D45BAFA806C9ull, 0x3FBCAC8227F9F69Eull, 0xBFBFFFC5826CF903ull, 0x3FC2490ABAA89CDEull,
     0xBFC5555562046F41ull, 0x3FC99999A2DFBB47ull, 0xBFCFFFFFFFFDC42Cull, 0x3FD555555554C04Aull,
     0xBFE0000000000007ull},
    0x3FE62E42FEFA39EFull,
    0,
};

inline constexpr DLnData vdln_data_avx512_ep = {
    OVK_DLN_TAB,
    0x3FF0000000000000ull,
    0x3FE8000000000000ull,
    5,
    {0xBFC570FAD80A4B64ull, 0x3FC9B53BE7EAD47Dull, 0xBFCFFFF289B15435ull, 0x3FD555502024AAB1ull,
     0xBFE00000006661EFull},
    0x3FE62E42FEFA39EFull,
    0,
};

#undef OVK_DLN_TAB

// ---------------------------------------------------------------- float

// ln x = hi + lo (HA): the last sum is left to the caller, so that Log10
// can scale both parts.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void slnFinishHA(D d, V R, V A, V B, V& hi, V& lo) {
  const auto& k = vsln_data_avx512_ha;
  const V S = hn::Add(A, R);
  const V e = hn::Sub(R, hn::Sub(S, A));
  V P = hn::MulAdd(setBits(d, k.c1), R, setBits(d, k.c2));
  P = hn::MulAdd(P, R, setBits(d, k.c3));
  P = hn::MulAdd(P, R, setBits(d, k.c4));
  const V Q = hn::MulAdd(hn::Mul(R, R), P, B);
  hi = S;
  lo = hn::Add(Q, e);
}

// The normalised path: m in [1/2, 1), r = 1/m rounded to a multiple of 1/16
// (ties to even) in [1, 2], ln x = ln(1 + R) + T2[i] + (Ex - Er)*ln 2.
template <class D, class V = hn::Vec<D>>
HWY_NOINLINE void slnNormalisedHA(D d, V x, V& hi, V& lo) {
  const auto& k = vsln_data_avx512_ha;
  const IntTag<D> di;
  const auto tiny = hn::Lt(x, hn::Set(d, 1.17549435e-38f));
  const V xs = hn::IfThenElse(tiny, hn::Mul(x, hn::Set(d, 16777216.0f)), x);
  const auto bx = hn::BitCast(di, xs);
  const auto ex = hn::Sub(hn::ShiftRight<23>(bx), hn::Set(di, 127));
  const V exf = hn::Sub(hn::ConvertTo(d, ex), hn::IfThenElseZero(tiny, hn::Set(d, 24.0f)));
  const V m = hn::BitCast(d, hn::Or(hn::And(bx, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F000000)));
  const V r = hn::Mul(hn::Round(hn::Mul(hn::ApproximateReciprocal(m), hn::Set(d, 16.0f))), hn::Set(d, 0.0625f));
  const auto br = hn::BitCast(di, r);
  const auto i = hn::ShiftRight<19>(br);
  const V er = hn::ConvertTo(d, hn::Sub(hn::ShiftRight<23>(br), hn::Set(di, 127)));
  const V kk = hn::Sub(exf, er);
  const V R = hn::MulAdd(r, m, hn::Set(d, -1.0f));
  const V A = hn::MulAdd(kk, setBits(d, k.l2hi), Table<16, D>(d, k.t2hi)(d, i));
  const V B = hn::MulAdd(kk, setBits(d, k.l2lo), Table<16, D>(d, k.t2lo)(d, i));
  slnFinishHA(d, R, A, B, hi, lo);
}

// kCorr: x stands for x + delta with |delta| below half an ulp of x (the
// rounding error of 1 + x in Log1p); R + rb*delta enters as a low term.
template <bool kCorr = false, class D, class V = hn::Vec<D>>
HWY_INLINE void slnHA(D d, V x, hn::Mask<D> special, V& hi, V& lo, V delta = V()) {
  const auto& k = vsln_data_avx512_ha;
  const IntTag<D> di;
  const auto r0 = hn::BitCast(di, hn::ApproximateReciprocal(x));
  // Rounded to four fraction bits, halves away from zero; a carry may reach
  // the exponent.
  const auto rbBits = hn::And(hn::Add(r0, hn::Set(di, static_cast<std::int32_t>(k.roundAdd))),
                              hn::Set(di, static_cast<std::int32_t>(k.roundMask)));
  const V rb = hn::BitCast(d, rbBits);
  const auto i = hn::ShiftRight<19>(rbBits);
  const V E = hn::ConvertTo(d, hn::Sub(hn::ShiftRight<23>(rbBits), hn::Set(di, 127)));
  const V R = hn::MulAdd(rb, x, hn::Set(d, -1.0f));
  const V A = hn::NegMulAdd(E, setBits(d, k.l2hi), Table<16, D>(d, k.t1hi)(d, i));
  V B = hn::NegMulAdd(E, setBits(d, k.l2lo), Table<16, D>(d, k.t1lo)(d, i));
  if constexpr (kCorr) {
    // ln(1 + R + eps) = ln(1 + R) + eps*(1 - R) to well below an ulp.
    const V eps = hn::Mul(rb, delta);
    B = hn::Add(B, hn::NegMulAdd(eps, R, eps));
  }
  slnFinishHA(d, R, A, B, hi, lo);
  // Rounded reciprocals outside the normal range: recompute those lanes.
  const auto normalRb =
      hn::And(hn::Gt(rbBits, hn::Set(di, 0x007FFFFF)), hn::Lt(rbBits, hn::Set(di, 0x7F800000)));
  const auto redo = hn::AndNot(special, hn::Not(hn::RebindMask(d, normalRb)));
  if (HWY_UNLIKELY(!hn::AllFalse(d, redo))) {
    V nhi, nlo;
    slnNormalisedHA(d, x, nhi, nlo);
    hi = hn::IfThenElse(redo, nhi, hi);
    lo = hn::IfThenElse(redo, nlo, lo);
  }
}

// LA and EP: ln x for positive normal x (with kCorr: ln(x + delta), delta
// as for slnHA, entering as d + delta/2^k); kTiny: for positive denormal x,
// scaled by 2^23 first.
template <int C, bool kCorr = false, bool kTiny = false, class D, class V = hn::Vec<D>>
HWY_INLINE V slnLow(D d, V x, V delta = V()) {
  const auto& k = C == AccuracyLow ? vsln_data_avx512_la : vsln_data_avx512_ep;
  const IntTag<D> di;
  const V xs = kTiny ? hn::Mul(x, hn::Set(d, 8388608.0f)) : x;
  const auto bx = hn::BitCast(di, xs);
  // k = exponent of x relative to [3/4, 3/2), m = x / 2^k.
  const auto kk = hn::ShiftRight<23>(hn::Sub(bx, hn::Set(di, 0x3F400000)));
  const auto bm = hn::Sub(bx, hn::ShiftLeft<23>(kk));
  V kf = hn::ConvertTo(d, kk);
  if constexpr (kTiny) kf = hn::Sub(kf, hn::Set(d, 23.0f));
  const auto i = hn::ShiftRight<19>(bm);
  V dm = hn::Sub(hn::BitCast(d, bm), setBits(d, k.one));
  if constexpr (kCorr) {
    // 2^-k, k held below 127 (beyond it the correction is far below an ulp).
    const auto e = hn::Sub(hn::Set(di, 127), hn::Min(kk, hn::Set(di, 126)));
    dm = hn::MulAdd(delta, hn::BitCast(d, hn::ShiftLeft<23>(e)), dm);
  }
  constexpr int kFirst = C == AccuracyLow ? 0 : 1;
  V q = Table<16, D>(d, k.col[kFirst])(d, i);
  for (int c = kFirst + 1; c < 4; ++c) q = hn::MulAdd(q, dm, Table<16, D>(d, k.col[c])(d, i));
  return hn::MulAdd(dm, q, hn::Mul(kf, setBits(d, k.ln2)));
}

// --------------------------------------------------------------- double

// x = m*2^Ex, r = 1/m rounded to a multiple of 1/16, R = r*m - 1 (exact),
// i the table entry, e = Ex or Ex + 1 (r < 3/4 stands for 2r).
template <class D>
struct DLnReduced {
  hn::Vec<D> m, R, e, r;
  hn::Vec<IntTag<D>> i;
  hn::Vec<D> invScale;  // 2^-Ex: maps a correction of x into R's units
};

// kTiny: for positive denormal x, scaled by 2^52 first.
template <bool kTiny = false, class D, class V = hn::Vec<D>>
HWY_INLINE DLnReduced<D> dlnReduce(D d, V x) {
  const IntTag<D> di;
  const hn::RebindToUnsigned<D> du;
  const V xs = kTiny ? hn::Mul(x, hn::Set(d, 4503599627370496.0)) : x;
  // Ex as a double without a 64-bit conversion: 2^52 + ef, less the bias.
  const V bias = hn::Set(d, kTiny ? 4503599627371571.0 : 4503599627371519.0);
  const auto bx = hn::BitCast(du, xs);
  const auto ef = hn::ShiftRight<52>(bx);
  DLnReduced<D> out;
  const V ex = hn::Sub(hn::BitCast(d, hn::Or(ef, hn::Set(du, 0x4330000000000000ull))), bias);
  out.m = hn::BitCast(d, hn::Or(hn::And(bx, hn::Set(du, 0x000FFFFFFFFFFFFFull)), hn::Set(du, 0x3FF0000000000000ull)));
  // The reciprocal estimate in single precision is ample for a result
  // rounded to four fraction bits.
  const hn::Rebind<float, D> df;
  // Rounded to a multiple of 1/16 on the encoding (three fraction bits in
  // [1/2, 1)), halves away from zero; an exact half, where the estimate
  // returns one, may thus take the neighbouring entry, as another estimate
  // could.
  const V rc = hn::PromoteTo(d, hn::ApproximateReciprocal(hn::DemoteTo(df, out.m)));
  out.r = hn::BitCast(d, hn::And(hn::Add(hn::BitCast(du, rc), hn::Set(du, 1ull << 48)),
                                 hn::Set(du, ~((1ull << 49) - 1))));
  // Entry bits 49-51 of r; the table reads the low bits only.
  out.i = shiftedBits<49>(di, out.r);
  out.e = hn::Add(ex, hn::IfThenElseZero(hn::Lt(out.r, hn::Set(d, 0.75)), hn::Set(d, 1.0)));
  out.R = hn::MulAdd(out.r, out.m, hn::Set(d, -1.0));
  // 2^-Ex = 2^(1023 - ef) (times 2^52 for scaled denormals).
  const V sb = hn::BitCast(d, hn::ShiftLeft<52>(hn::Sub(hn::Set(du, 2046), ef)));
  out.invScale = kTiny ? hn::Mul(sb, hn::Set(d, 4503599627370496.0)) : sb;
  return out;
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V dlnPoly(D d, const DLnData& k, V R) {
  V p = setBits(d, k.coef[0]);
  for (int c = 1; c < k.nCoef; ++c) p = hn::MulAdd(p, R, setBits(d, k.coef[c]));
  return p;
}

// HA: ln = hi + lo; `low` is a correction already in the units of the
// result (0 for Ln, the rounding error of 1 + x for Log1p).
template <class D, class V = hn::Vec<D>>
HWY_INLINE void dlnHA(D d, const DLnReduced<D>& z, V low, V& hi, V& lo) {
  const auto& k = vdln_data_avx512_ha;
  const V T = hn::MulAdd(z.e, setBits(d, k.l2hi), Table<8, D>(d, k.tabHi)(d, z.i));
  const V S = hn::Add(T, z.R);
  const V c = hn::Add(hn::Sub(z.R, hn::Sub(S, T)), low);
  const V P = dlnPoly(d, k, z.R);
  const V Q = hn::MulAdd(P, hn::Mul(z.R, z.R), c);
  const V L = hn::MulAdd(z.e, setBits(d, k.l2lo), Table<8, D>(d, k.tabLo)(d, z.i));
  hi = S;
  lo = hn::Add(Q, L);
}

// LA and EP: ln = E + G, the sum left to the caller (Log10 scales both).
// kPoly names the class whose polynomial is used (the lower-accuracy
// base-10 logarithm takes the high-accuracy one: its own leaves up to 3 ulp
// in ln near 1, too much once scaled by log10(e)).
template <int C, int kPoly = C, class D, class V = hn::Vec<D>>
HWY_INLINE void dlnLow(D d, const DLnReduced<D>& z, V R, V& E, V& G) {
  const auto& k = C == AccuracyLow ? vdln_data_avx512_la : vdln_data_avx512_ep;
  E = hn::MulAdd(z.e, setBits(d, k.l2hi), Table<8, D>(d, k.tabHi)(d, z.i));
  const V P = dlnPoly(d, kPoly == AccuracyHigh ? vdln_data_avx512_ha : k, R);
  G = hn::MulAdd(hn::Mul(R, R), P, R);
}

// The lanes a logarithm sends to its special routine: zeros, negatives,
// infinities, NaNs and positive denormals (which the routine recomputes by
// the vector formula after scaling), so the vector path needs no
// denormal handling.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> notPositiveNormal(D d, V x) {
  using T = hn::TFromD<D>;
  return hn::Or(hn::Lt(x, hn::Set(d, std::numeric_limits<T>::min())), notLess(d, x, hn::Inf(d)));
}

// ------------------------------------------------------ special routines

// vsln_cout_rare / vdln_cout_rare (also the special routine of Log10):
// -inf and negative numbers give the quiet NaN with StatusOutsideDomainMet,
// zeros -inf with StatusPoleMet, +inf and NaNs x*x without a status.
template <class T>
inline StatusCode lnRare(const T* px, T* r) {
  using U = typename BitsOf<T>::U;
  const T x = *px;
  constexpr U kExpMask = static_cast<U>(BitsOf<T>::kBias * 2 + 1) << BitsOf<T>::kMant;
  constexpr U kSign = U{1} << (sizeof(T) * 8 - 1);
  constexpr U kQNaN = kExpMask | (U{1} << (BitsOf<T>::kMant - 1));
  const U b = bitsOf(x);
  if ((b & kExpMask) == kExpMask) {
    if (b == (kExpMask | kSign)) {
      *r = fromBits<T>(kQNaN);
      return StatusOutsideDomainMet;
    }
    *r = x * x;
    return StatusOk;
  }
  if (x == T(0)) {
    *r = fromBits<T>(kExpMask | kSign);
    return StatusPoleMet;
  }
  *r = fromBits<T>(kQNaN);
  return StatusOutsideDomainMet;
}

}  // namespace ovk::vm

#endif  // OVK_VM_LOG_LN_CORE_H
