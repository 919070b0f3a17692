// Row drivers of the subsampled 8-bit conversions: the plans of
// pixel_rows.h over pixel pairs (4:2:2) and 2x2 blocks (4:2:0). A plan names
// the form of the leading groups (the block part, its extent a Split of the
// group count), the form of the remaining groups and the form of a lone last
// pixel of an odd 4:2:2 row. The 4:4:4 side of a conversion is one of the
// interleaved or planar layouts of pixel_rows.h; the subsampled side is luma
// plus chroma planes or packed pairs in a sampling::PairOrder. One row body
// per direction serves every pairing of layouts.
#ifndef OVK_COLOR_YUV_PAIR_ROWS_H
#define OVK_COLOR_YUV_PAIR_ROWS_H

#include <cstdint>
#include <type_traits>
#include <utility>

#include "color/sampling/sampling.h"
#include "color/yuv/bt601_pairs.h"
#include "color/yuv/pixel_rows.h"

namespace ovk::color {

using sampling::PairOrder;

// Pixels per vector run (kLanes) are kRunPairs pairs: pair j of a run is
// lane j of half 0 for j < L, lane j - L of half 1 otherwise.
constexpr int kHalf = kLanes / 4;  // 32-bit lanes
constexpr int kRunPairs = kLanes / 2;
using D16h = hn::Rebind<std::uint16_t, D32>;
using D16w = hn::Twice<D16h>;

inline VI clamp8(VI a) {
  return {hn::Min(hn::Max(a.v, hn::Zero(D32())), hn::Set(D32(), 255))};
}

// One channel of a run of kLanes pixels, split into even and odd pixels.
inline void evenOdd(hn::Vec<D8> x, VI (&e)[2], VI (&o)[2]) {
  const D16w dw;
  const D16h dh;
  const auto w = hn::BitCast(dw, x);
  const auto ev = hn::And(w, hn::Set(dw, std::uint16_t{0xFF})), od = hn::ShiftRight<8>(w);
  e[0] = {hn::PromoteTo(D32(), hn::LowerHalf(dh, ev))};
  e[1] = {hn::PromoteTo(D32(), hn::UpperHalf(dh, ev))};
  o[0] = {hn::PromoteTo(D32(), hn::LowerHalf(dh, od))};
  o[1] = {hn::PromoteTo(D32(), hn::UpperHalf(dh, od))};
}
// Even and odd results (clamped) interleaved back into kLanes bytes.
inline hn::Vec<D8> pairBytes(const VI (&e)[2], const VI (&o)[2]) {
  const D16h dh;
  auto word = [&](int h) {
    return hn::DemoteTo(dh, hn::Or(clamp8(e[h]).v, hn::ShiftLeft<8>(clamp8(o[h]).v)));
  };
  return hn::BitCast(D8(), hn::Combine(D16w(), word(1), word(0)));
}
// One sample per pair, saturated to bytes: kRunPairs bytes.
inline hn::Vec<D8q> chromaBytes(const VI (&c)[2]) {
  return hn::Combine(D8q(), hn::DemoteTo(D8h(), c[1].v), hn::DemoteTo(D8h(), c[0].v));
}
inline void chromaLanes(hn::Vec<D8q> x, VI (&c)[2]) {
  c[0] = widen(hn::LowerHalf(D8h(), x));
  c[1] = widen(hn::UpperHalf(D8h(), x));
}

// A run of pixels of a 4:4:4 source row as even and odd pixels.
struct PairRun {
  PixT<VI> e[2], o[2];
};
template <class SR>
HWY_INLINE PairRun loadPairs(const SR& s, int i) {
  hn::Vec<D8> a, b, c;
  s.loadBytes(i, a, b, c);
  VI ea[2], oa[2], eb[2], ob[2], ec[2], oc[2];
  evenOdd(a, ea, oa);
  evenOdd(b, eb, ob);
  evenOdd(c, ec, oc);
  PairRun r;
  for (int h = 0; h < 2; ++h) r.e[h] = {ea[h], eb[h], ec[h]}, r.o[h] = {oa[h], ob[h], oc[h]};
  return r;
}

// ---- 16-bit lanes ----------------------------------------------------------------
// Forms whose every intermediate fits in 16 bits run a whole run of kLanes
// pixels as two vectors of 16-bit lanes (even and odd pixels, one lane per
// pair or block): a quarter of the operations of the 32-bit lanes.
using D16u = hn::RebindToUnsigned<D16>;
using D8n = hn::Rebind<std::uint8_t, D16>;  // kRunPairs bytes
static_assert(HWY_LANES(std::int16_t) == kRunPairs, "one 16-bit lane per pair of a run");

inline void evenOdd16(hn::Vec<D8> x, V16& e, V16& o) {
  const auto w = hn::BitCast(D16u(), x);
  e = hn::BitCast(D16(), hn::And(w, hn::Set(D16u(), std::uint16_t{0xFF})));
  o = hn::BitCast(D16(), hn::ShiftRight<8>(w));
}
inline V16 widen16(hn::Vec<D8n> x) { return hn::PromoteTo(D16(), x); }
// Inverse forms that take their chroma terms once per pair.
template <class L, class = void>
struct SharedTerms16 : std::false_type {};
template <class L>
struct SharedTerms16<L, std::void_t<decltype(L::kShared)>> : std::bool_constant<L::kShared> {};
// Sources whose load16 gives the split lane order (PackedPairsIn).
template <class R, class = void>
struct Split16 : std::false_type {};
template <class R>
struct Split16<R, std::void_t<decltype(R::kSplit16)>> : std::bool_constant<R::kSplit16> {};
// Even and odd results of a run's pairs as kLanes bytes in the pixels'
// order, saturated: the in-block interleave and the in-block pack keep each
// block's pairs together (block k of the bytes is pixels 16k to 16k + 15 for
// lanes in the pairs' order). kSplit: lanes in the split order of
// PackedPairsIn, whose 64-bit units 2k and 2k + 1 are then the pixels' units
// k and N + k, put back by one unit permutation.
template <bool kSplit>
inline hn::Vec<D8> pairBytesPacked(V16 e, V16 o) {
  const D16 d;
  const hn::Vec<D8> x = packU8(hn::InterleaveLower(d, e, o), hn::InterleaveUpper(d, e, o));
  constexpr int kN = static_cast<int>(HWY_LANES(std::uint8_t)) / 16;
  if constexpr (!kSplit || kN == 1) {
    return x;
  } else {
    const hn::Repartition<std::uint64_t, D8> d64;
    alignas(64) static constexpr std::int64_t kIdx[8] = {
        0 < kN ? 0 : 2 * (0 - kN) + 1, 1 < kN ? 2 : 2 * (1 - kN) + 1, 2 < kN ? 4 : 2 * (2 - kN) + 1,
        3 < kN ? 6 : 2 * (3 - kN) + 1, 4 < kN ? 8 : 2 * (4 - kN) + 1, 5 < kN ? 10 : 2 * (5 - kN) + 1,
        6 < kN ? 12 : 2 * (6 - kN) + 1, 7 < kN ? 14 : 2 * (7 - kN) + 1};
    return hn::BitCast(D8(), hn::TableLookupLanes(hn::BitCast(d64, x), hn::SetTableIndices(d64, kIdx)));
  }
}
// A run's pairs as four bytes each, from the in-block interleave of two
// vectors of 16-bit lanes (each lane two bytes of a pair): w0 holds the
// words of lanes 8b to 8b + 3 of each block b, w1 those of lanes 8b + 4 to
// 8b + 7, so 64-bit unit 2b + h of w0 (w1) holds the pairs of unit
// u = 4b + h (4b + 2 + h) of the lanes' 4-byte units. lo and hi: the run's
// pairs in order. With lanes in the pixels' order unit u is pixels 4u to
// 4u + 3, and the two vectors' blocks alternate; in the unit order of
// four-byte pixels (kQuad: unit 4k + l holds pixels 4 (l N + k) on, N
// blocks a vector) w0 holds the first half of the run, its units 2 pairs
// each, the pairs of unit i of the half at unit 2 (i mod N) + fl(i / N) of
// w0, and w1 the second half alike.
template <bool kQuad>
inline void pairWords(hn::Vec<D8> w0, hn::Vec<D8> w1, hn::Vec<D8>& lo, hn::Vec<D8>& hi) {
  const D8 d;
  const hn::Repartition<std::uint64_t, D8> d64;
  constexpr int kN = static_cast<int>(HWY_LANES(std::uint8_t)) / 16;
  if constexpr (kN == 1) {
    lo = w0, hi = w1;
  } else if constexpr (kQuad) {
    constexpr auto at = [](int i) { return static_cast<std::int64_t>(2 * (i % kN) + i / kN); };
    alignas(64) static constexpr std::int64_t kIdx[8] = {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
    const auto idx = hn::SetTableIndices(d64, kIdx);
    lo = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d64, w0), idx));
    hi = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d64, w1), idx));
  } else {
    lo = hn::ConcatLowerLower(d, w1, w0);
    hi = hn::ConcatUpperUpper(d, w1, w0);
    if constexpr (kN == 4) {
      alignas(64) static constexpr std::int64_t kBlocks[8] = {0, 1, 4, 5, 2, 3, 6, 7};
      const auto idx = hn::SetTableIndices(d64, kBlocks);
      lo = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d64, lo), idx));
      hi = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d64, hi), idx));
    }
  }
}
// Byte vectors of results already in the pixels' order, and those of a
// source's 4-byte unit order (SR::loadUnits) put back in it. kQuadUnits:
// the lanes are in the unit order of four-byte pixels (quadOrder).
struct InOrder {
  static constexpr bool kQuadUnits = false;
  hn::Vec<D8> operator()(hn::Vec<D8> v) const { return v; }
};
template <class SR>
struct UnitOrder {
  static constexpr bool kQuadUnits = QuadSource<SR>::value;
  hn::Vec<D8> operator()(hn::Vec<D8> v) const { return SR::unitOrder(v); }
};
// Even and odd results of a run's pairs as bytes in the order Order:
// saturated, or (kInRange, for results known to lie within 0..255) each lane
// its own byte pair, the odd result shifted into the high byte. kShift > 0:
// the lanes hold the results times 2^kShift plus a remainder below it (the
// results fl(x / 2^kShift), x unsigned), the odd ones shifted left by
// 8 - kShift and byte-blended over the shifted even ones (one shift fewer).
template <bool kInRange = false, class Order = InOrder, int kShift = 0>
struct PairPack {
  hn::Vec<D8> operator()(V16 e, V16 o) const {
    static_assert(kShift == 0 || kInRange, "the blend takes results within 0..255");
    if constexpr (kShift > 0) {
      const D8 d8;
      const D16u du;
      const auto hi = hn::MaskFromVec(hn::BitCast(d8, hn::Set(du, std::uint16_t{0xFF00})));
      const auto lo = hn::BitCast(d8, hn::ShiftRight<kShift>(hn::BitCast(du, e)));
      return Order()(hn::IfThenElse(hi, hn::BitCast(d8, hn::ShiftLeft<8 - kShift>(o)), lo));
    } else if constexpr (kInRange) {
      return Order()(hn::BitCast(D8(), hn::Or(e, hn::ShiftLeft<8>(o))));
    } else {
      return Order()(pairBytesPacked<false>(e, o));
    }
  }
};
// Block forms whose two rows of three-byte pixels run faster taken in turn,
// the second row loaded after the first row's lumas are stored (fewer live
// vectors than with both rows loaded first; measured).
template <class F, class = void>
struct RowsInTurn16 : std::false_type {};
template <class F>
struct RowsInTurn16<F, std::void_t<decltype(F::kRowsInTurn)>> : std::bool_constant<F::kRowsInTurn> {};
// Forms that give their luma (chroma) results unshifted too (kLumaPreShift,
// kChromaPreShift > 0: rowLumaRaw, rowChromaRaw or blockRaw give the
// unsigned x whose fl(x / 2^n) are the results), for the stores' PairPack
// to shift.
template <class F, class = void>
struct LumaPreShift16 : std::integral_constant<int, 0> {};
template <class F>
struct LumaPreShift16<F, std::void_t<decltype(F::kLumaPreShift)>> : std::integral_constant<int, F::kLumaPreShift> {};
template <class F, class = void>
struct ChromaPreShift16 : std::integral_constant<int, 0> {};
template <class F>
struct ChromaPreShift16<F, std::void_t<decltype(F::kChromaPreShift)>>
    : std::integral_constant<int, F::kChromaPreShift> {};
// Sources that give their channel bytes in a unit order, and destinations
// that take a PairPack for their luma and chroma pair bytes.
template <class R, class = void>
struct UnitSource : std::false_type {};
template <class R>
struct UnitSource<R, std::void_t<decltype(&R::unitOrder)>> : std::true_type {};
template <class R, class = void>
struct UnitDest : std::false_type {};
template <class R>
struct UnitDest<R, std::void_t<decltype(std::declval<const R&>().storeChroma16(0, V16(), V16(), PairPack<>()))>>
    : std::true_type {};
// Destinations of packed pairs that take a run's lanes of both lumas and
// both chroma in an order (storePairs16).
template <class R, class = void>
struct PairDest : std::false_type {};
template <class R>
struct PairDest<R, std::void_t<decltype(std::declval<const R&>().storePairs16(0, V16(), V16(), V16(), V16(), InOrder()))>>
    : std::true_type {};
// Forms whose luma (chroma) results on 16-bit lanes always lie within
// 0..255.
template <class F, class = void>
struct LumaInRange16 : std::false_type {};
template <class F>
struct LumaInRange16<F, std::void_t<decltype(F::kLumaInRange)>> : std::bool_constant<F::kLumaInRange> {};
template <class F, class = void>
struct ChromaInRange16 : std::false_type {};
template <class F>
struct ChromaInRange16<F, std::void_t<decltype(F::kChromaInRange)>> : std::bool_constant<F::kChromaInRange> {};

// Saturated bytes of a's lanes in the lower half and of b's in the upper.
inline hn::Vec<D8> planePack(V16 a, V16 b) {
  const hn::Vec<D8> x = packU8(a, b);
  constexpr int kN = static_cast<int>(HWY_LANES(std::uint64_t));
  if constexpr (kN == 2) {
    return x;
  } else {
    const hn::Repartition<std::uint64_t, D8> d64;
    alignas(64) static constexpr std::int64_t kIdx[8] = {0, 2 % kN, 4 % kN, 6 % kN, 1, 3 % kN, 5 % kN, 7 % kN};
    alignas(64) static constexpr std::int64_t kIdx4[4] = {0, 2, 1, 3};
    const auto idx = hn::SetTableIndices(d64, kN == 4 ? kIdx4 : kIdx);
    return hn::BitCast(D8(), hn::TableLookupLanes(hn::BitCast(d64, x), idx));
  }
}

// Forward forms with a 16-bit evaluation: luma per pixel, chroma from the
// channel sums of the group.
template <class Form>
struct Fwd16 {
  static constexpr bool kHas = false;
};
// k in every 16-bit lane, read from a table through a pointer the optimiser
// cannot see through: inside a long loop each use stays a memory operand,
// where a broadcast constant would be rebuilt from an immediate (two vector
// operations) when the registers run short.
template <std::int16_t kK>
HWY_INLINE V16 tableConst16() {
  alignas(64) static constexpr std::int16_t kV[32] = {kK, kK, kK, kK, kK, kK, kK, kK, kK, kK, kK,
                                                      kK, kK, kK, kK, kK, kK, kK, kK, kK, kK, kK,
                                                      kK, kK, kK, kK, kK, kK, kK, kK, kK, kK};
  const std::int16_t* p = kV;
  asm("" : "+r"(p));
  return hn::Load(D16(), p);
}
// fl(k s / 2^n) as the high half of (s 2^(16 - n)) k.
template <int kN>
inline V16 mulHighQ(V16 s, std::int16_t k) {
  return hn::MulHigh(hn::ShiftLeft<16 - kN>(s), hn::Set(D16(), k));
}
// The multiply-high pair (kN = 10) and 2x2 block (kN = 11) forms by rows
// (rowLanes16): the luma lanes arrive as x 2^8 (the byte moved to the high
// half), the q8 products their unsigned high halves; the pair (block) sums
// as S 2^(16 - kN), the chroma products their high halves. Every term is
// monotone with its factor's sign: luma 16..235, chroma 16..240.
// The block form (kN = 11) gives its lumas unshifted too (rowLumaRaw,
// below 2^15).
template <int kN>
struct ChromaFc2x16 {
  static constexpr bool kHas = true;
  static constexpr int kSumScale = 1 << (16 - kN);
  static constexpr bool kLumaInRange = true;
  static constexpr bool kChromaInRange = true;
  static constexpr int kLumaPreShift = kN == 11 ? 7 : 0;
  static void lanes(hn::Vec<D8> x, V16& e, V16& o) {
    const auto w = hn::BitCast(D16u(), x);
    e = hn::BitCast(D16(), hn::ShiftLeft<8>(w));
    o = hn::BitCast(D16(), hn::And(w, hn::Set(D16u(), std::uint16_t{0xFF00})));
  }
  static V16 rowLuma(V16 r, V16 g, V16 b) {
    return hn::ShiftRight<7>(rowLumaRaw(r, g, b));
  }
  static V16 rowLumaRaw(V16 r, V16 g, V16 b) {
    const D16u du;
    auto q8 = [&](V16 x, std::uint16_t k) { return hn::MulHigh(hn::BitCast(du, x), hn::Set(du, k)); };
    return hn::BitCast(D16(), hn::Add(hn::Add(hn::Add(q8(r, 8422), q8(g, 16515)), q8(b, 3212)),
                                      hn::Set(du, std::uint16_t{2112})));
  }
  static void rowChroma(V16 sr, V16 sg, V16 sb, V16& u, V16& v) {
    using hn::MulHigh;
    const V16 bias = tableConst16<16448>();
    u = hn::ShiftRight<7>(hn::Add(hn::Add(hn::Add(MulHigh(sr, tableConst16<-9699>()), MulHigh(sg, tableConst16<-19071>())),
                                          MulHigh(sb, tableConst16<28770>())),
                                  bias));
    v = hn::ShiftRight<7>(hn::Add(hn::Add(hn::Add(MulHigh(sr, tableConst16<28770>()), MulHigh(sg, tableConst16<-24117>())),
                                          MulHigh(sb, tableConst16<-4653>())),
                                  bias));
  }
};
template <>
struct Fwd16<pairs::PairFc2> : ChromaFc2x16<10> {};
template <>
struct Fwd16<pairs::BlockFc2> : ChromaFc2x16<11> {};
// Rounded multiply-high: (k (x 2^(15 - n)) + 2^14) >> 15 = (k x + 2^(n-1)) >> n.
template <int kN>
inline V16 mulRoundQ(V16 x, std::int16_t k) {
  return hn::MulFixedPoint15(hn::ShiftLeft<15 - kN>(x), hn::Set(D16(), k));
}
template <>
struct Fwd16<pairs::BlockRounded> {
  static constexpr bool kHas = true;
  // Lanes as x 2^6: each luma product is one rounding multiply by 2k,
  // (2k x 2^6 + 2^14) >> 15 = (k x + 2^7) >> 8; the chroma takes the block
  // sums as S 2^5 (below 2^15), the rounding multiply by k giving
  // (k S + 2^9) >> 10.
  static constexpr int kScale = 64;
  // Every term is monotone in its sample with a positive factor, so the
  // extremes are at samples 0 and 255: luma 16..235, chroma 16..239 (the
  // saturation of the stores never acts).
  static constexpr bool kLumaInRange = true;
  static constexpr bool kChromaInRange = true;
  static constexpr int kSumScale = 32;
  // One byte pair product per lane selects the even or the odd byte and
  // scales it.
  static void lanes(hn::Vec<D8> x, V16& e, V16& o) {
    e = pairProducts(x, hn::BitCast(D8(), hn::Set(D16u(), std::uint16_t{kScale})));
    o = pairProducts(x, hn::BitCast(D8(), hn::Set(D16u(), static_cast<std::uint16_t>(kScale << 8))));
  }
  static constexpr bool kRowsInTurn = true;
  // The unshifted results (rowLumaRaw, rowChromaRaw) lie below 2^14.
  static constexpr int kLumaPreShift = 6;
  static constexpr int kChromaPreShift = 6;
  static V16 rowLumaRaw(V16 r, V16 g, V16 b) {
    const D16 d;
    return hn::Add(hn::Add(hn::Add(hn::MulFixedPoint15(r, hn::Set(d, 8422)), hn::MulFixedPoint15(g, hn::Set(d, 16516))),
                           hn::MulFixedPoint15(b, hn::Set(d, 3212))),
                   hn::Set(d, 1026));
  }
  static void rowChromaRaw(V16 sr, V16 sg, V16 sb, V16& u, V16& v) {
    using hn::MulFixedPoint15;
    const V16 bias = tableConst16<8194>();
    u = hn::Add(hn::Sub(MulFixedPoint15(sb, tableConst16<7193>()),
                        hn::Add(MulFixedPoint15(sg, tableConst16<4768>()), MulFixedPoint15(sr, tableConst16<2425>()))),
                bias);
    v = hn::Add(hn::Sub(MulFixedPoint15(sr, tableConst16<7193>()),
                        hn::Add(MulFixedPoint15(sb, tableConst16<1163>()), MulFixedPoint15(sg, tableConst16<6029>()))),
                bias);
  }
  static V16 rowLuma(V16 r, V16 g, V16 b) { return hn::ShiftRight<6>(rowLumaRaw(r, g, b)); }
  static void rowChroma(V16 sr, V16 sg, V16 sb, V16& u, V16& v) {
    rowChromaRaw(sr, sg, sb, u, v);
    u = hn::ShiftRight<6>(u);
    v = hn::ShiftRight<6>(v);
  }
};

// BlockQ14Ycc: each sum exact in 32-bit pair products (PairSums16, whose
// high() floors over 2^16). Luma: the Q14 sum times 4 over 2^16, 33032 g
// taken as 2^16 g less 32504 g and the offset 2^20 as 16 whole units;
// chroma: the offset 2^23 as 128 whole units.
template <>
struct Fwd16<pairs::BlockQ14Ycc> {
  static constexpr bool kHas = true;
  static V16 luma(V16 r, V16 g, V16 b) {
    return hn::Add(hn::Add(g, hn::Set(D16(), 16)), PairSums16(r, g, b).high(16844, -32504, 6424, 0));
  }
  static void chroma(V16 sr, V16 sg, V16 sb, V16& u, V16& v) {
    const PairSums16 p(sr, sg, sb);
    const V16 k128 = hn::Set(D16(), 128);
    u = hn::Add(k128, p.high(-2425, -4768, 7193, 0));
    v = hn::Add(k128, p.high(7193, -6029, -1163, 0));
  }
};

// 2x2 block forms whose chroma needs more of the block than its channel
// sums (the summed unshifted lumas) give the whole block on 16-bit lanes:
// block(p, y, u, v) with p[i] the R, G, B lanes of pixel i (times kScale when
// the form has one) in the order of
// the scalar form (upper even, upper odd, lower even, lower odd), the
// chroma with its 128 added (the byte narrowing is the saturation).
template <class F, class = void>
struct WholeBlock16 : std::false_type {};
inline V16 blockSum(const V16 (&p)[4][3], int c) { return hn::Add(hn::Add(p[0][c], p[1][c]), hn::Add(p[2][c], p[3][c])); }
template <class F>
struct WholeBlock16<F, std::void_t<decltype(F::kBlock)>> : std::true_type {};
// Forms that take their lanes as x kScale.
template <class F, class = void>
struct Scaled16 : std::false_type {};
template <class F>
struct Scaled16<F, std::void_t<decltype(F::kScale)>> : std::true_type {};

// BlockSixtyFourths: the rounded products (k x + 128) >> 8 are rounding
// multiplies of x 2^7 (below 2^15); the four lumas in 64ths sum below 2^16
// (unsigned), and the chroma rounding (d k + 2^14) >> 21 is the rounding
// multiply (d k + 2^14) >> 15, floored again by 2^6.
template <>
struct Fwd16<pairs::BlockSixtyFourths> {
  static constexpr bool kHas = true;
  static constexpr bool kBlock = true;
  static void block(const V16 (&p)[4][3], V16 (&y)[4], V16& u, V16& v) {
    const D16 d;
    const D16u du;
    auto sum = hn::Zero(du);
    for (int i = 0; i < 4; ++i) {
      const V16 s = hn::Add(hn::Add(mulRoundQ<8>(p[i][0], 4899), mulRoundQ<8>(p[i][1], 9617)), mulRoundQ<8>(p[i][2], 1868));
      y[i] = hn::ShiftRight<6>(s);
      sum = hn::Add(sum, hn::BitCast(du, s));
    }
    const V16 half = hn::BitCast(d, hn::ShiftRight<1>(sum));
    const V16 sr = blockSum(p, 0), sb = blockSum(p, 2);
    const V16 k128 = hn::Set(d, 128);
    u = hn::Add(hn::ShiftRight<6>(hn::MulFixedPoint15(hn::Sub(hn::ShiftLeft<5>(sb), half), hn::Set(d, 8061))), k128);
    v = hn::Add(hn::ShiftRight<6>(hn::MulFixedPoint15(hn::Sub(hn::ShiftLeft<5>(sr), half), hn::Set(d, 14369))), k128);
  }
};

// BlockExpanded: fl(k 4x / 2^16) is the high half of (4x) k, the lanes
// arriving as 4x (kScale); the chroma products of the short differences
// (within 10 bits) are high halves too, the halved channel sums fl(S / 2)
// taken as fl(4S / 8).
template <>
struct Fwd16<pairs::BlockExpanded> {
  static constexpr bool kHas = true;
  static constexpr bool kBlock = true;
  static constexpr int kScale = 4;
  // The luma products are monotone with positive factors: luma 0..254,
  // from the sums h of the products (blockRaw) as fl(h / 2).
  static constexpr bool kLumaInRange = true;
  static constexpr int kLumaPreShift = 1;
  static void block(const V16 (&p)[4][3], V16 (&y)[4], V16& u, V16& v) {
    blockRaw(p, y, u, v);
    for (auto& l : y) l = hn::ShiftRight<1>(l);
  }
  static void blockRaw(const V16 (&p)[4][3], V16 (&h4)[4], V16& u, V16& v) {
    const D16 d;
    auto q = [&](V16 x4, std::int16_t k) { return hn::MulHigh(x4, hn::Set(d, k)); };
    V16 sum = hn::Zero(d);
    for (int i = 0; i < 4; ++i) {
      const V16 h = hn::Add(hn::Add(q(p[i][0], 9798), q(p[i][1], 19235)), q(p[i][2], 3736));
      h4[i] = h;
      sum = hn::Add(sum, h);
    }
    const V16 s = hn::ShiftRight<2>(sum);
    const V16 r = hn::ShiftRight<3>(blockSum(p, 0)), b = hn::ShiftRight<3>(blockSum(p, 2));
    const V16 k128 = hn::Set(d, 128);
    u = hn::Add(hn::MulHigh(hn::Sub(b, s), hn::Set(d, 16121)), k128);
    v = hn::Add(hn::MulHigh(hn::Sub(r, s), hn::Set(d, 28737)), k128);
  }
};

// The BT.709 block inverses on 16-bit lanes (forms in bt709.h).
template <class Form>
struct Inv709x16;
inline void q13Chroma(V16 y, V16 cb, V16 cr, std::int16_t kR, std::int16_t kGb, std::int16_t kGr, std::int16_t kB, V16& r,
                      V16& g, V16& b) {
  const V16 u = hn::Sub(cb, hn::Set(D16(), 128)), v = hn::Sub(cr, hn::Set(D16(), 128));
  r = hn::ShiftRight<4>(hn::Add(y, mulHighQ<9>(v, kR)));
  g = hn::ShiftRight<4>(hn::Sub(y, hn::Add(mulHighQ<9>(u, kGb), mulHighQ<9>(v, kGr))));
  b = hn::ShiftRight<4>(hn::Add(y, mulHighQ<9>(u, kB)));
}

// The absolute multiply-high inverse on 16-bit lanes.
template <>
struct Lanes16<pairs::IcAbsolute> : SharedChroma16<Lanes16<pairs::IcAbsolute>, 3> {
  static V16 luma(V16 y) { return mulHighQ<9>(y, 4769); }
  static void terms(V16 cb, V16 cr, V16 (&t)[3]) {
    const D16 d;
    t[0] = hn::Sub(mulHighQ<9>(cr, 6537), hn::Set(d, 1779));
    t[1] = hn::Sub(hn::Set(d, 1089), hn::Add(mulHighQ<9>(cb, 1605), mulHighQ<9>(cr, 3330)));
    t[2] = hn::Sub(mulHighQ<9>(cb, 8263), hn::Set(d, 2211));
  }
};

// ---- subsampled operands ---------------------------------------------------

// Luma, U and V planes, one step each (the sampling operand); row(r, c)
// pairs luma row r with chroma row c.
struct SubPlanesIn {
  sampling::Planes op;
  struct Row {
    const std::uint8_t *y, *u, *v;
    Pix px(int i) const { return {y[i], u[i >> 1], v[i >> 1]}; }
    Pix lone(int i) const { return px(i); }
    void load(int k, VI (&ye)[2], VI (&yo)[2], VI (&uc)[2], VI (&vc)[2]) const {
      evenOdd(hn::LoadU(D8(), y + 2 * k), ye, yo);
      chromaLanes(hn::LoadU(D8q(), u + k), uc);
      chromaLanes(hn::LoadU(D8q(), v + k), vc);
    }
    void load16(int k, V16& ye, V16& yo, V16& uc, V16& vc) const {
      evenOdd16(hn::LoadU(D8(), y + 2 * k), ye, yo);
      uc = widen16(hn::LoadU(D8n(), u + k));
      vc = widen16(hn::LoadU(D8n(), v + k));
    }
  };
  Row row(std::int64_t r, std::int64_t c) const {
    return {op.y + r * op.ys, op.cb + c * op.cbs, op.cr + c * op.crs};
  }
};

// Luma plane and one plane of interleaved chroma pairs (Cb first, or Cr
// first when kCrFirst).
template <bool kCrFirst>
struct ChromaPairsIn {
  sampling::Interleaved<kCrFirst> op;
  struct Row {
    const std::uint8_t *y, *c;
    Pix px(int i) const {
      const std::uint8_t* q = c + 2 * (i >> 1);
      return {y[i], q[kCrFirst ? 1 : 0], q[kCrFirst ? 0 : 1]};
    }
    Pix lone(int i) const { return px(i); }
    void load(int k, VI (&ye)[2], VI (&yo)[2], VI (&uc)[2], VI (&vc)[2]) const {
      evenOdd(hn::LoadU(D8(), y + 2 * k), ye, yo);
      if constexpr (kCrFirst)
        evenOdd(hn::LoadU(D8(), c + 2 * k), vc, uc);
      else
        evenOdd(hn::LoadU(D8(), c + 2 * k), uc, vc);
    }
    void load16(int k, V16& ye, V16& yo, V16& uc, V16& vc) const {
      evenOdd16(hn::LoadU(D8(), y + 2 * k), ye, yo);
      if constexpr (kCrFirst)
        evenOdd16(hn::LoadU(D8(), c + 2 * k), vc, uc);
      else
        evenOdd16(hn::LoadU(D8(), c + 2 * k), uc, vc);
    }
  };
  Row row(std::int64_t r, std::int64_t k) const { return {op.y + r * op.ys, op.c + k * op.cs}; }
};

template <bool kCrFirst>
struct ChromaPairsOut {
  sampling::OutInterleaved<kCrFirst> op;
  struct Row {
    std::uint8_t *y, *c;
    void putLuma(int i, std::int32_t a) const { y[i] = static_cast<std::uint8_t>(a); }
    void putChroma(int k, std::int32_t a, std::int32_t b) const {
      c[2 * k + (kCrFirst ? 1 : 0)] = static_cast<std::uint8_t>(a);
      c[2 * k + (kCrFirst ? 0 : 1)] = static_cast<std::uint8_t>(b);
    }
    void storeLuma(int k, const VI (&e)[2], const VI (&o)[2]) const { hn::StoreU(pairBytes(e, o), D8(), y + 2 * k); }
    void storeChroma(int k, const VI (&a)[2], const VI (&b)[2]) const {
      hn::StoreU(kCrFirst ? pairBytes(b, a) : pairBytes(a, b), D8(), c + 2 * k);
    }
    // 16-bit lanes of kRunPairs groups, saturated: even and odd lumas, then
    // the chroma.
    // pack: a PairPack, the bytes in the pixels' order.
    template <class Pack = PairPack<>>
    void storeLuma16(int k, V16 e, V16 o, Pack pack = {}) const {
      hn::StoreU(pack(e, o), D8(), y + 2 * k);
    }
    template <class Pack = PairPack<>>
    void storeChroma16(int k, V16 a, V16 b, Pack pack = {}) const {
      hn::StoreU(kCrFirst ? pack(b, a) : pack(a, b), D8(), c + 2 * k);
    }
  };
  Row row(std::int64_t r, std::int64_t k) const { return {op.y + r * op.ys, op.c + k * op.cs}; }
};

struct SubPlanesOut {
  sampling::OutPlanes op;
  struct Row {
    std::uint8_t *y, *u, *v;
    void putLuma(int i, std::int32_t a) const { y[i] = static_cast<std::uint8_t>(a); }
    void putChroma(int k, std::int32_t a, std::int32_t b) const {
      u[k] = static_cast<std::uint8_t>(a);
      v[k] = static_cast<std::uint8_t>(b);
    }
    void putPair(int k, std::int32_t y0, std::int32_t y1, std::int32_t a, std::int32_t b) const {
      putLuma(2 * k, y0);
      putLuma(2 * k + 1, y1);
      putChroma(k, a, b);
    }
    void putLone(int i, std::int32_t a, std::int32_t b, std::int32_t c) const {
      putLuma(i, a);
      putChroma(i >> 1, b, c);
    }
    void storeLuma(int k, const VI (&e)[2], const VI (&o)[2]) const { hn::StoreU(pairBytes(e, o), D8(), y + 2 * k); }
    void storeChroma(int k, const VI (&a)[2], const VI (&b)[2]) const {
      hn::StoreU(chromaBytes(a), D8q(), u + k);
      hn::StoreU(chromaBytes(b), D8q(), v + k);
    }
    void storePairs(int k, const VI (&y0)[2], const VI (&y1)[2], const VI (&a)[2], const VI (&b)[2]) const {
      storeLuma(k, y0, y1);
      storeChroma(k, a, b);
    }
    // 16-bit lanes of kRunPairs groups (saturated), or their bytes: even and
    // odd lumas, then the chroma.
    template <class Pack = PairPack<>>
    void storeLuma16(int k, V16 e, V16 o, Pack pack = {}) const {
      hn::StoreU(pack(e, o), D8(), y + 2 * k);
    }
    // One saturating pack of both: 64-bit unit 2j (2j + 1) of it holds
    // lanes 8j to 8j + 7 of a (b), gathered into the lower (upper) half.
    void storeChroma16(int k, V16 a, V16 b) const {
      const hn::Vec<D8> x = planePack(a, b);
      hn::StoreU(hn::LowerHalf(D8n(), x), D8n(), u + k);
      hn::StoreU(hn::UpperHalf(D8n(), x), D8n(), v + k);
    }
#if HWY_TARGET == HWY_AVX2
    // The same from lanes of blocks in the 4-byte unit order of a four-byte
    // source (groupQuads): lane j holds block 4 (j / 2 mod 4) + 2 (j / 8) +
    // j mod 2, so the pairs of lanes j and j + 8 interleave back in place.
    void storeChroma16Units(int k, V16 a, V16 b) const {
      alignas(16) static constexpr std::uint8_t kBlocks[16] = {0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15};
      const hn::Vec<D8> x = hn::TableLookupBytes(planePack(a, b), hn::LoadDup128(D8(), kBlocks));
      hn::StoreU(hn::LowerHalf(D8n(), x), D8n(), u + k);
      hn::StoreU(hn::UpperHalf(D8n(), x), D8n(), v + k);
    }
#endif
  };
  Row row(std::int64_t r, std::int64_t c) const {
    return {op.y + r * op.ys, op.cb + c * op.cbs, op.cr + c * op.crs};
  }
};

// Packed 4:2:2 pairs, four bytes per pair in the order o; an odd last pixel
// takes two bytes, its luma at o.y0 and its own U at o.cb, and (as a source)
// reads its V from the preceding pair's o.cr.
struct PackedPairsIn {
  sampling::Packed op;
  bool ownBoth = false;
  struct Row {
    const std::uint8_t* p;
    PairOrder o;
    bool ownBoth;
    Pix px(int i) const {
      const std::uint8_t* q = p + 4 * (i >> 1);
      return {q[(i & 1) ? o.y1 : o.y0], q[o.cb], q[o.cr]};
    }
    // The half pair's chroma byte (next to its luma) gives its own
    // component; the other comes from the preceding pair, or from the same
    // byte when there is none (or kOwnBoth).
    Pix lone(int i) const {
      const std::uint8_t* q = p + 4 * (i >> 1);
      const int own = o.y0 ^ 1;
      const bool cbOwn = o.cb == own;
      const std::uint8_t mine = q[own];
      const std::uint8_t other = (i == 0 || ownBoth) ? mine : q[(cbOwn ? o.cr : o.cb) - 4];
      return cbOwn ? Pix{q[o.y0], mine, other} : Pix{q[o.y0], other, mine};
    }
    void load(int k, VI (&ye)[2], VI (&yo)[2], VI (&uc)[2], VI (&vc)[2]) const {
      for (int h = 0; h < 2; ++h) {
        const hn::Vec<D32> x = hn::BitCast(D32(), hn::LoadU(D8(), p + 4 * (k + h * kHalf)));
        auto byte = [&](int pos) { return VI{hn::And(hn::ShiftRightSame(x, 8 * pos), hn::Set(D32(), 255))}; };
        ye[h] = byte(o.y0), yo[h] = byte(o.y1), uc[h] = byte(o.cb), vc[h] = byte(o.cr);
      }
    }
    // The lanes come in the split order (kSplit16): block k of each vector
    // holds pairs 4k to 4k + 3 and then 4 (N + k) to 4 (N + k) + 3, N blocks
    // per vector. Each 128-bit block of four pairs is shuffled into its lumas
    // (chroma) as zero-extended 16-bit lanes, even then odd (Cb then Cr), and
    // the two vectors' halves meet by 64-bit interleaving.
    static constexpr bool kSplit16 = true;
    hn::Vec<D8> maskY, maskC;
    // kLanes / 2 pixels from pair k on, one 16-bit lane each: the 64-bit
    // units (four pixels) permuted so that block j holds pixels 4j to 4j + 3
    // and 4 (N + j) to 4 (N + j) + 3 (N blocks per vector); the luma as
    // Y 2^6 by one byte pair product, each pixel's Cb and Cr by a byte
    // shuffle within the block.
    hn::Vec<D8> maskCb, maskCr, weightY;
    void loadPixels16(int k, V16& y64, V16& cb, V16& cr) const {
      const D8 d;
      const hn::Repartition<std::uint64_t, D8> d64;
      constexpr int kN = static_cast<int>(HWY_LANES(std::uint64_t)) / 2;
      hn::Vec<D8> x = hn::LoadU(d, p + 4 * k);
      if constexpr (kN > 1) {
        alignas(64) static constexpr std::int64_t kIdx[8] = {0, kN, 1, kN + 1, 2 % kN, (kN + 2) % 8, 3 % kN, (kN + 3) % 8};
        x = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d64, x), hn::SetTableIndices(d64, kIdx)));
      }
      y64 = pairProducts(x, weightY);
      cb = hn::BitCast(D16(), hn::TableLookupBytesOr0(x, maskCb));
      cr = hn::BitCast(D16(), hn::TableLookupBytesOr0(x, maskCr));
    }
    // kLanes / 2 pixels from pair k on in their own order, one 16-bit lane
    // each: lanes 2j and 2j + 1 hold pair j's two pixels and its two chroma
    // bytes (Cb in lane cbLane of the two). The luma as Y 2^6 and the lane's
    // chroma as C 2^6, each by one byte pair product; dupCb (dupCr) is the
    // byte shuffle copying each pair's Cb (Cr) lane to both of its lanes.
    hn::Vec<D8> weightC, dupCb, dupCr;
    int cbLane;
    void loadPairLanes16(int k, V16& y64, V16& c64) const {
      const hn::Vec<D8> x = hn::LoadU(D8(), p + 4 * k);
      y64 = pairProducts(x, weightY);
      c64 = pairProducts(x, weightC);
    }
    void load16(int k, V16& ye, V16& yo, V16& uc, V16& vc) const {
      const D8 d;
      const hn::Repartition<std::uint64_t, D8> d64;
      const std::uint8_t* q = p + 4 * k;
      const hn::Vec<D8> a = hn::LoadU(d, q), b = hn::LoadU(d, q + HWY_LANES(std::uint8_t));
      const auto ya = hn::BitCast(d64, hn::TableLookupBytesOr0(a, maskY)), yb = hn::BitCast(d64, hn::TableLookupBytesOr0(b, maskY));
      const auto ca = hn::BitCast(d64, hn::TableLookupBytesOr0(a, maskC)), cb = hn::BitCast(d64, hn::TableLookupBytesOr0(b, maskC));
      ye = hn::BitCast(D16(), hn::InterleaveLower(d64, ya, yb));
      yo = hn::BitCast(D16(), hn::InterleaveUpper(d64, ya, yb));
      uc = hn::BitCast(D16(), hn::InterleaveLower(d64, ca, cb));
      vc = hn::BitCast(D16(), hn::InterleaveUpper(d64, ca, cb));
    }
  };
  Row row(std::int64_t r, std::int64_t) const {
    // Byte j of a block's 16-bit lane l < 4 (l >= 4): pair l's (l - 4's)
    // first (second) luma or its Cb (Cr); 0x80 zeroes the upper bytes.
    alignas(16) std::uint8_t my[16], mc[16];
    for (int l = 0; l < 8; ++l) {
      const int pair = l & 3;
      my[2 * l] = static_cast<std::uint8_t>(4 * pair + (l < 4 ? op.o.y0 : op.o.y1));
      mc[2 * l] = static_cast<std::uint8_t>(4 * pair + (l < 4 ? op.o.cb : op.o.cr));
      my[2 * l + 1] = mc[2 * l + 1] = 0x80;
    }
    // Lane l of a block (pixel l of its eight, pair l / 2): Cb (Cr) in the
    // low byte; the luma pair product weighs the byte of the lane's pixel
    // (every order has its lumas at y0 and y0 + 2, of one parity).
    alignas(16) std::uint8_t mb[16], mr[16], wy[16], wc[16], db[16], dr[16];
    const int cbLane = op.o.cb >> 1, crLane = op.o.cr >> 1;
    for (int l = 0; l < 8; ++l) {
      mb[2 * l] = static_cast<std::uint8_t>(4 * (l >> 1) + op.o.cb);
      mr[2 * l] = static_cast<std::uint8_t>(4 * (l >> 1) + op.o.cr);
      mb[2 * l + 1] = mr[2 * l + 1] = 0x80;
      wy[2 * l] = wc[2 * l + 1] = (op.o.y0 & 1) ? 0 : 64;
      wy[2 * l + 1] = wc[2 * l] = (op.o.y0 & 1) ? 64 : 0;
      const int pair = l & ~1;
      db[2 * l] = static_cast<std::uint8_t>(2 * (pair + cbLane)), db[2 * l + 1] = static_cast<std::uint8_t>(db[2 * l] + 1);
      dr[2 * l] = static_cast<std::uint8_t>(2 * (pair + crLane)), dr[2 * l + 1] = static_cast<std::uint8_t>(dr[2 * l] + 1);
    }
    const D8 d;
    return {op.p + r * op.step,    op.o,
            ownBoth,               hn::LoadDup128(d, my),
            hn::LoadDup128(d, mc), hn::LoadDup128(d, mb),
            hn::LoadDup128(d, mr), hn::LoadDup128(d, wy),
            hn::LoadDup128(d, wc), hn::LoadDup128(d, db),
            hn::LoadDup128(d, dr), cbLane};
  }
};

struct PackedPairsOut {
  std::uint8_t* base;
  std::int64_t step;
  PairOrder o;
  struct Row {
    std::uint8_t* p;
    PairOrder o;
    void putPair(int k, std::int32_t y0, std::int32_t y1, std::int32_t a, std::int32_t b) const {
      std::uint8_t* q = p + 4 * k;
      q[o.y0] = static_cast<std::uint8_t>(y0);
      q[o.cb] = static_cast<std::uint8_t>(a);
      q[o.y1] = static_cast<std::uint8_t>(y1);
      q[o.cr] = static_cast<std::uint8_t>(b);
    }
    // An odd last pixel: its luma and the layout's chroma of that byte.
    void putLone(int i, std::int32_t a, std::int32_t b, std::int32_t c) const {
      std::uint8_t* q = p + 2 * i;
      const int own = o.y0 ^ 1;
      q[o.y0] = static_cast<std::uint8_t>(a);
      q[own] = static_cast<std::uint8_t>(o.cb == own ? b : c);
    }
    void storePairs(int k, const VI (&y0)[2], const VI (&y1)[2], const VI (&a)[2], const VI (&b)[2]) const {
      for (int h = 0; h < 2; ++h) {
        auto at = [&](const VI& x, int pos) { return hn::ShiftLeftSame(clamp8(x).v, 8 * pos); };
        const auto w = hn::Or(hn::Or(at(y0[h], o.y0), at(a[h], o.cb)), hn::Or(at(y1[h], o.y1), at(b[h], o.cr)));
        hn::StoreU(hn::BitCast(D8(), w), D8(), p + 4 * (k + h * kHalf));
      }
    }
    // 16-bit lanes of kRunPairs pairs in the lane order Order, every result
    // within 0..255: each pair as two words, byte pairs of its luma and the
    // chroma next to it (every order keeps y0 in the first word, y1 = y0 + 2
    // in the second, the chroma at the other parity), interleaved in-block
    // and put in the pairs' order by pairWords.
    template <class Order>
    void storePairs16(int k, V16 y0, V16 y1, V16 a, V16 b, Order) const {
      const D16 d;
      const int ly = 8 * o.y0, lc = 8 - ly;
      const bool cbFirst = o.cb < 2;
      const V16 w0 = hn::Or(hn::ShiftLeftSame(y0, ly), hn::ShiftLeftSame(cbFirst ? a : b, lc));
      const V16 w1 = hn::Or(hn::ShiftLeftSame(y1, ly), hn::ShiftLeftSame(cbFirst ? b : a, lc));
      hn::Vec<D8> lo, hi;
      pairWords<Order::kQuadUnits>(hn::BitCast(D8(), hn::InterleaveLower(d, w0, w1)),
                                   hn::BitCast(D8(), hn::InterleaveUpper(d, w0, w1)), lo, hi);
      hn::StoreU(lo, D8(), p + 4 * k);
      hn::StoreU(hi, D8(), p + 4 * k + HWY_LANES(std::uint8_t));
    }
  };
  Row row(std::int64_t r, std::int64_t) const { return {base + r * step, o}; }
};

// Four-byte sources into planes with AVX2: the blocks of a run stay in the
// source's 4-byte unit order (loadUnits), the luma bytes put back by
// UnitOrder and the chroma by storeChroma16Units.
template <class SR, class DR>
constexpr bool kUnitPlanes = HWY_TARGET == HWY_AVX2 && QuadSource<SR>::value && std::is_same_v<DR, SubPlanesOut::Row>;

inline SubPlanesOut subOut(std::uint8_t* const* p, const int* step) {
  return {{p[0], p[1], p[2], step[0], step[1], step[2]}};
}
inline SubPlanesIn subIn(const std::uint8_t* const* p, const int* step) {
  return {{p[0], p[1], p[2], step[0], step[1], step[2]}};
}

// ---- plans -------------------------------------------------------------------

template <class BlockForm, class RestForm, class LoneForm, Split kSplit, Alpha kAlpha = Alpha::kKeep>
struct PairPlan {
  using Block = BlockForm;
  using Rest = RestForm;
  using Lone = LoneForm;
  static constexpr Split kS = kSplit;
  static constexpr Alpha kA = kAlpha;
};

// ---- 4:4:4 to 4:2:2 and 4:2:0: runs on 16-bit lanes -----------------------

// Channels of a run of source pixels as even and odd 16-bit lanes.
template <class SR>
HWY_INLINE void loadPairs16(const SR& s, int i, V16 (&e)[3], V16 (&o)[3]) {
  hn::Vec<D8> a, b, c;
  s.loadBytes(i, a, b, c);
  evenOdd16(a, e[0], o[0]);
  evenOdd16(b, e[1], o[1]);
  evenOdd16(c, e[2], o[2]);
}

// The same as x kScale (kScale < 128): one byte pair product per lane
// selects the even or the odd byte and scales it.
template <int kScale>
HWY_INLINE void pairLanes16Scaled(const hn::Vec<D8> (&x)[3], V16 (&e)[3], V16 (&o)[3]) {
  const auto we = hn::BitCast(D8(), hn::Set(D16u(), std::uint16_t{kScale}));
  const auto wo = hn::BitCast(D8(), hn::Set(D16u(), static_cast<std::uint16_t>(kScale << 8)));
  for (int c = 0; c < 3; ++c) e[c] = pairProducts(x[c], we), o[c] = pairProducts(x[c], wo);
}

// The three channel bytes of a run from pixel i on, in the source's unit
// order (kUnits) or in the pixels' order.
template <bool kUnits, class SR>
HWY_INLINE void loadRun(const SR& s, int i, hn::Vec<D8>& a, hn::Vec<D8>& b, hn::Vec<D8>& c) {
  if constexpr (kUnits)
    s.loadUnits(i, a, b, c);
  else
    s.loadBytes(i, a, b, c);
}

// The lane order of a run from source row SR into destination row DR: where
// both allow, the lanes stay in the source's unit order (each unit's pixels,
// whole pairs and blocks, together) and the results are put back in order
// once, as they are stored.
template <class SR, class DR>
struct RunOrder {
  static constexpr bool kPlanes = kUnitPlanes<SR, DR>;
  static constexpr bool kUnits =
      (UnitSource<SR>::value && (UnitDest<DR>::value || PairDest<DR>::value)) || kPlanes;
  using Order = std::conditional_t<kUnits, UnitOrder<SR>, InOrder>;
};

// A run's chroma lanes (one per pair or block, in the order of RunOrder
// O), stored as the destination takes them.
template <class O, class Pack, class DR>
HWY_INLINE void storeChromaRun(const DR& d, int k, V16 u, V16 v) {
  if constexpr (O::kPlanes)
    d.storeChroma16Units(k, u, v);
  else if constexpr (UnitDest<DR>::value)
    d.storeChroma16(k, u, v, Pack());
  else
    d.storeChroma16(k, u, v);
}

// Pair and block forms taken a row at a time: lanes(x, e, o) gives a
// channel's even and odd luma lanes at the form's scale, rowLuma the luma,
// rowChroma the chroma of the pair or block sums at kSumScale.
template <class F, class = void>
struct RowForm16 : std::false_type {};
template <class F>
struct RowForm16<F, std::void_t<decltype(F::kSumScale)>> : std::true_type {};

// One row of a run of a RowForm16 form: the even and odd lumas and each
// channel's sums of horizontal pairs, one byte pair product at kSumScale.
// kRaw: the lumas unshifted (rowLumaRaw) where the form has them.
template <class F, bool kRaw = false>
HWY_INLINE void rowLanes16(const hn::Vec<D8> (&x)[3], V16& ye, V16& yo, V16 (&sum)[3]) {
  static_assert(F::kSumScale <= 64, "pair sums of bytes at kSumScale within 15 bits");
  const auto wh = hn::BitCast(D8(), hn::Set(D16u(), static_cast<std::uint16_t>(F::kSumScale * 0x0101)));
  V16 e[3], o[3];
  for (int c = 0; c < 3; ++c) F::lanes(x[c], e[c], o[c]), sum[c] = pairProducts(x[c], wh);
  if constexpr (kRaw && LumaPreShift16<F>::value > 0) {
    ye = F::rowLumaRaw(e[0], e[1], e[2]);
    yo = F::rowLumaRaw(o[0], o[1], o[2]);
  } else {
    ye = F::rowLuma(e[0], e[1], e[2]);
    yo = F::rowLuma(o[0], o[1], o[2]);
  }
}

// ---- 4:4:4 to 4:2:2 ------------------------------------------------------------

// One run of pairs of a RowForm16 form, in the lane order of RunOrder.
template <class F, class SR, class DR>
HWY_INLINE void pairRun16(const SR& s, const DR& d, int k) {
  using O = RunOrder<SR, DR>;
  hn::Vec<D8> x[3];
  loadRun<O::kUnits>(s, 2 * k, x[0], x[1], x[2]);
  V16 ye, yo, sum[3], u, v;
  rowLanes16<F>(x, ye, yo, sum);
  F::rowChroma(sum[0], sum[1], sum[2], u, v);
  if constexpr (PairDest<DR>::value) {
    static_assert(LumaInRange16<F>::value && ChromaInRange16<F>::value, "packed pairs take the lanes' low bytes");
    d.storePairs16(k, ye, yo, u, v, typename O::Order());
  } else {
    d.storeLuma16(k, ye, yo, PairPack<LumaInRange16<F>::value, typename O::Order>());
    storeChromaRun<O, PairPack<ChromaInRange16<F>::value, typename O::Order>>(d, k, u, v);
  }
}

// Pairs k0 to k1 of a row by one pair form.
template <class Form, class SR, class DR>
inline void pairsForward(const SR& sr, const DR& dr, int k0, int k1) {
  // Local copies of the rows: the byte stores cannot change their pointers.
  const SR s = sr;
  const DR d = dr;
  int k = k0;
  if constexpr (RowForm16<Fwd16<Form>>::value) {
    for (; k + kRunPairs <= k1; k += kRunPairs) pairRun16<Fwd16<Form>>(s, d, k);
  }
  for (; k + kRunPairs <= k1; k += kRunPairs) {
    const PairRun r = loadPairs(s, 2 * k);
    VI y0[2], y1[2], u[2], v[2];
    for (int h = 0; h < 2; ++h) Form::pair(r.e[h], r.o[h], y0[h], y1[h], u[h], v[h]);
    d.storePairs(k, y0, y1, u, v);
  }
  for (; k < k1; ++k) {
    std::int32_t y0, y1, u, v;
    Form::pair(s(2 * k), s(2 * k + 1), y0, y1, u, v);
    d.putPair(k, y0, y1, u, v);
  }
}

template <class P, class SR, class DR>
inline void rowForward422(const SR& s, const DR& d, int w) {
  const int n = w / 2, nb = blockCount<P::kS>(n);
  pairsForward<typename P::Block>(s, d, 0, nb);
  pairsForward<typename P::Rest>(s, d, nb, n);
  if (w & 1) {
    std::int32_t y, u, v;
    P::Lone::lone(s(w - 1), y, u, v);
    if constexpr (P::Lone::kChroma)
      d.putLone(w - 1, y, u, v);
    else
      d.putLuma(w - 1, y);
  }
}

// ---- 4:4:4 to 4:2:0 (row pairs) ------------------------------------------------

// One run of blocks of a RowForm16 form: each row's lumas and pair sums,
// the two rows' sums added. Both rows are loaded before anything is stored,
// or (RowsInTurn16 forms, three-byte pixels) each row as it is taken.
template <class F, class SR, class DR>
HWY_INLINE void blockRunRows16(const SR& s0, const SR& s1, const DR& d0, const DR& d1, int k) {
  using O = RunOrder<SR, DR>;
  using LumaPack = PairPack<LumaInRange16<F>::value, typename O::Order, LumaPreShift16<F>::value>;
  static_assert(ChromaPreShift16<F>::value == 0 || (UnitDest<DR>::value && !O::kPlanes),
                "unshifted chroma goes to byte-pair stores");
  constexpr bool kInTurn = RowsInTurn16<F>::value && !QuadSource<SR>::value;
  hn::Vec<D8> x[2][3];
  if constexpr (!kInTurn) {
    loadRun<O::kUnits>(s0, 2 * k, x[0][0], x[0][1], x[0][2]);
    loadRun<O::kUnits>(s1, 2 * k, x[1][0], x[1][1], x[1][2]);
  }
  V16 sum[3];
  for (int r = 0; r < 2; ++r) {
    if constexpr (kInTurn) loadRun<O::kUnits>(r ? s1 : s0, 2 * k, x[r][0], x[r][1], x[r][2]);
    V16 ye, yo, h[3];
    rowLanes16<F, true>(x[r], ye, yo, h);
    (r ? d1 : d0).storeLuma16(k, ye, yo, LumaPack());
    for (int c = 0; c < 3; ++c) sum[c] = r ? hn::Add(sum[c], h[c]) : h[c];
  }
  V16 u, v;
  if constexpr (ChromaPreShift16<F>::value > 0)
    F::rowChromaRaw(sum[0], sum[1], sum[2], u, v);
  else
    F::rowChroma(sum[0], sum[1], sum[2], u, v);
  storeChromaRun<O, PairPack<ChromaInRange16<F>::value, typename O::Order, ChromaPreShift16<F>::value>>(d0, k, u, v);
}

template <class Form, class SR, class DR>
inline void blocksForward(const SR& s0r, const SR& s1r, const DR& d0r, const DR& d1r, int k0, int k1) {
  // Local copies of the rows: the byte stores cannot change their pointers.
  const SR s0 = s0r, s1 = s1r;
  const DR d0 = d0r, d1 = d1r;
  int k = k0;
  if constexpr (RowForm16<Fwd16<Form>>::value) {
    for (; k + kRunPairs <= k1; k += kRunPairs) blockRunRows16<Fwd16<Form>>(s0, s1, d0, d1, k);
  }
  if constexpr (Fwd16<Form>::kHas && !RowForm16<Fwd16<Form>>::value) {
    using F = Fwd16<Form>;
    // Whole-block forms into three planes in the source's unit order.
    constexpr bool kUnits = WholeBlock16<F>::value && Scaled16<F>::value && kUnitPlanes<SR, DR>;
    using Order = std::conditional_t<kUnits, UnitOrder<SR>, InOrder>;
    for (; k + kRunPairs <= k1; k += kRunPairs) {
      V16 e0[3], o0[3], e1[3], o1[3], u, v;
      if constexpr (Scaled16<F>::value) {
        hn::Vec<D8> x[2][3];
        loadRun<kUnits>(s0, 2 * k, x[0][0], x[0][1], x[0][2]);
        loadRun<kUnits>(s1, 2 * k, x[1][0], x[1][1], x[1][2]);
        pairLanes16Scaled<F::kScale>(x[0], e0, o0);
        pairLanes16Scaled<F::kScale>(x[1], e1, o1);
      } else {
        loadPairs16(s0, 2 * k, e0, o0);
        loadPairs16(s1, 2 * k, e1, o1);
      }
      if constexpr (WholeBlock16<F>::value) {
        const V16 p[4][3] = {{e0[0], e0[1], e0[2]}, {o0[0], o0[1], o0[2]}, {e1[0], e1[1], e1[2]}, {o1[0], o1[1], o1[2]}};
        V16 y[4];
        if constexpr (LumaPreShift16<F>::value > 0)
          F::blockRaw(p, y, u, v);
        else
          F::block(p, y, u, v);
        using Pack = PairPack<LumaInRange16<F>::value, Order, LumaPreShift16<F>::value>;
        d0.storeLuma16(k, y[0], y[1], Pack());
        d1.storeLuma16(k, y[2], y[3], Pack());
        // The unit-order chroma stored here, then `continue`: GCC schedules
        // the loop better so than with one chroma store below (measured).
        if constexpr (kUnits) {
          d0.storeChroma16Units(k, u, v);
          continue;
        }
      } else {
        d0.storeLuma16(k, F::luma(e0[0], e0[1], e0[2]), F::luma(o0[0], o0[1], o0[2]));
        d1.storeLuma16(k, F::luma(e1[0], e1[1], e1[2]), F::luma(o1[0], o1[1], o1[2]));
        V16 sum[3];
        for (int c = 0; c < 3; ++c) sum[c] = hn::Add(hn::Add(e0[c], o0[c]), hn::Add(e1[c], o1[c]));
        F::chroma(sum[0], sum[1], sum[2], u, v);
      }
      d0.storeChroma16(k, u, v);
    }
  }
  for (; k + kRunPairs <= k1; k += kRunPairs) {
    const PairRun a = loadPairs(s0, 2 * k), b = loadPairs(s1, 2 * k);
    VI y[4][2], u[2], v[2];
    for (int h = 0; h < 2; ++h) {
      const PixT<VI> p[4] = {a.e[h], a.o[h], b.e[h], b.o[h]};
      VI q[4];
      Form::block(p, q, u[h], v[h]);
      for (int i = 0; i < 4; ++i) y[i][h] = q[i];
    }
    d0.storeLuma(k, y[0], y[1]);
    d1.storeLuma(k, y[2], y[3]);
    d0.storeChroma(k, u, v);
  }
  for (; k < k1; ++k) {
    const Pix p[4] = {s0(2 * k), s0(2 * k + 1), s1(2 * k), s1(2 * k + 1)};
    std::int32_t y[4], u, v;
    Form::block(p, y, u, v);
    d0.putLuma(2 * k, y[0]);
    d0.putLuma(2 * k + 1, y[1]);
    d1.putLuma(2 * k, y[2]);
    d1.putLuma(2 * k + 1, y[3]);
    d0.putChroma(k, u, v);
  }
}

template <class P, class SR, class DR>
inline void rowsForward420(const SR& s0, const SR& s1, const DR& d0, const DR& d1, int n) {
  const int nb = blockCount<P::kS>(n);
  blocksForward<typename P::Block>(s0, s1, d0, d1, 0, nb);
  blocksForward<typename P::Rest>(s0, s1, d0, d1, nb, n);
}

// ---- 4:4:4 to 4:1:1 (runs of four pixels of one row, one at a time) -------

template <class Form, class SR, class DR>
inline void quadsForward(const SR& s, const DR& d, int j0, int j1) {
  for (int j = j0; j < j1; ++j) {
    const Pix p[4] = {s(4 * j), s(4 * j + 1), s(4 * j + 2), s(4 * j + 3)};
    std::int32_t y[4], u, v;
    Form::block(p, y, u, v);
    for (int i = 0; i < 4; ++i) d.putLuma(4 * j + i, y[i]);
    d.putChroma(j, u, v);
  }
}

// Only whole runs: the last w mod 4 pixels of a row are not written.
template <class P, class S, class D>
void forward411(const S& s, const D& d, ImageSize size) {
  const int n = size.width / 4, nb = blockCount<P::kS>(n);
  for (std::int64_t y = 0; y < size.height; ++y) {
    quadsForward<typename P::Block>(s.row(y), d.row(y, y), 0, nb);
    quadsForward<typename P::Rest>(s.row(y), d.row(y, y), nb, n);
  }
}

// ---- 4:2:2 (and each row of 4:2:0) to 4:4:4 --------------------------------

// Sources of pixel-order 16-bit lanes (loadPixels16) and four-byte
// destinations whose alpha is written.
template <class R, class = void>
struct PixelSource16 : std::false_type {};
template <class R>
struct PixelSource16<R, std::void_t<decltype(&R::loadPixels16)>> : std::true_type {};
template <class R, Alpha kA, class = void>
struct PixelDest16 : std::false_type {};
template <class R, Alpha kA>
struct PixelDest16<R, kA, std::void_t<decltype(R::kSwapped)>> : std::bool_constant<R::kFields && kA != Alpha::kKeep> {};

// Two vectors of four-byte pixels from 16-bit results whose 128-bit block j
// holds pixels 4j to 4j + 3 and then 4 (N + j) to 4 (N + j) + 3 (N blocks,
// the order of loadPixels16): saturating packs pair channels 0 and 2, and 1
// with the alpha, and two rounds of interleaving within the blocks give
// pixels 0 to 4N - 1 and 4N to 8N - 1 in order.
// kOwnOrder: the results in the pixels' own order (loadPairLanes16), the
// interleaved vectors holding pixels 0 to 3 and 8 to 11 (4 to 7 and 12 to
// 15), stored as 128-bit halves (AVX2 vectors of two blocks).
template <Alpha kA, bool kOwnOrder = false, class DR>
inline void storePixels16(const DR& dr, int i, V16 r, V16 g, V16 b) {
  const D8 d8;
  const D16 d16;
  const V16 a = hn::Set(d16, static_cast<std::int16_t>(kA == Alpha::kZero ? 0 : dr.alpha));
  const auto x02 = packU8(DR::kSwapped ? b : r, DR::kSwapped ? r : b), x1a = packU8(g, a);
  const V16 w01 = hn::BitCast(d16, hn::InterleaveLower(d8, x02, x1a));
  const V16 w23 = hn::BitCast(d16, hn::InterleaveUpper(d8, x02, x1a));
  std::uint8_t* q = dr.p + 4 * i;
  const auto lo = hn::BitCast(d8, hn::InterleaveLower(d16, w01, w23)), hi = hn::BitCast(d8, hn::InterleaveUpper(d16, w01, w23));
  if constexpr (kOwnOrder) {
    static_assert(!kOwnOrder || HWY_LANES(std::uint8_t) == 32, "two blocks per vector");
    const hn::Half<D8> h;
    hn::StoreU(hn::LowerHalf(h, lo), h, q);
    hn::StoreU(hn::LowerHalf(h, hi), h, q + 16);
    hn::StoreU(hn::UpperHalf(h, lo), h, q + 32);
    hn::StoreU(hn::UpperHalf(h, hi), h, q + 48);
  } else {
    hn::StoreU(lo, d8, q);
    hn::StoreU(hi, d8, q + HWY_LANES(std::uint8_t));
  }
}

template <class Form, Alpha kA, class SR, class DR>
inline void pairsInverse(const SR& s, const DR& d, int k0, int k1) {
  int k = k0;
  if constexpr (Lanes16<Form>::kHas && PixelLanes16<Lanes16<Form>>::value && PixelSource16<SR>::value &&
                PixelDest16<DR, kA>::value) {
    // Pixel-order lanes, every pixel with its pair's chroma.
    constexpr int kHalfPairs = kRunPairs / 2;  // one vector of 16-bit lanes of pixels
    if constexpr (HWY_TARGET == HWY_AVX2) {
      // Each pair's chroma terms once, in its two lanes, on AVX2.
      using L = Lanes16<Form>;
      const typename L::PairFactors f = L::pairFactors(s.cbLane == 0);
      for (; k + kHalfPairs <= k1; k += kHalfPairs) {
        V16 y64, c64, r, g, b;
        s.loadPairLanes16(k, y64, c64);
        L::pairPixels(f, s.dupCb, s.dupCr, y64, c64, r, g, b);
        storePixels16<kA, true>(d, 2 * k, r, g, b);
      }
    }
    for (; k + kHalfPairs <= k1; k += kHalfPairs) {
      V16 y64, cb, cr, r, g, b;
      s.loadPixels16(k, y64, cb, cr);
      Lanes16<Form>::pixels(y64, cb, cr, r, g, b);
      storePixels16<kA>(d, 2 * k, r, g, b);
    }
  }
  if constexpr (Lanes16<Form>::kHas) {
    for (; k + kRunPairs <= k1; k += kRunPairs) {
      V16 ye, yo, u, v, r0, g0, b0, r1, g1, b1;
      s.load16(k, ye, yo, u, v);
      using L = Lanes16<Form>;
      if constexpr (SharedTerms16<L>::value) {
        V16 t[3];
        L::terms(u, v, t);
        L::finish(L::luma(ye), t, r0, g0, b0);
        L::finish(L::luma(yo), t, r1, g1, b1);
      } else {
        L::apply(ye, u, v, r0, g0, b0);
        L::apply(yo, u, v, r1, g1, b1);
      }
      constexpr bool kSplit = Split16<SR>::value;
      d.template storeBytes<kA>(2 * k, pairBytesPacked<kSplit>(r0, r1), pairBytesPacked<kSplit>(g0, g1),
                                pairBytesPacked<kSplit>(b0, b1));
    }
  }
  for (; k + kRunPairs <= k1; k += kRunPairs) {
    VI ye[2], yo[2], u[2], v[2];
    s.load(k, ye, yo, u, v);
    VI ch[3][2][2];  // channel, even / odd, half
    for (int h = 0; h < 2; ++h) {
      const PixT<VI> e = Form::apply(PixT<VI>{ye[h], u[h], v[h]}), o = Form::apply(PixT<VI>{yo[h], u[h], v[h]});
      ch[0][0][h] = e.a, ch[1][0][h] = e.b, ch[2][0][h] = e.c;
      ch[0][1][h] = o.a, ch[1][1][h] = o.b, ch[2][1][h] = o.c;
    }
    d.template storeBytes<kA>(2 * k, pairBytes(ch[0][0], ch[0][1]), pairBytes(ch[1][0], ch[1][1]),
                              pairBytes(ch[2][0], ch[2][1]));
  }
  for (; k < k1; ++k) {
    d.template put<kA>(2 * k, Form::apply(s.px(2 * k)));
    d.template put<kA>(2 * k + 1, Form::apply(s.px(2 * k + 1)));
  }
}

template <class P, class SR, class DR>
inline void rowInverse(const SR& s, const DR& d, int w) {
  const int n = w / 2, nb = blockCount<P::kS>(n);
  pairsInverse<typename P::Block, P::kA>(s, d, 0, nb);
  pairsInverse<typename P::Rest, P::kA>(s, d, nb, n);
  if constexpr (!std::is_void_v<typename P::Lone>)
    if (w & 1) d.template put<P::kA>(w - 1, P::Lone::apply(s.lone(w - 1)));
}

// ---- image walks -------------------------------------------------------------

template <class P, class S, class D>
void forward422(const S& s, const D& d, ImageSize size) {
  for (std::int64_t y = 0; y < size.height; ++y) rowForward422<P>(s.row(y), d.row(y, y), size.width);
}

// Only whole blocks: 2 fl(h / 2) rows, fl(w / 2) blocks per row pair.
template <class P, class S, class D>
void forward420(const S& s, const D& d, ImageSize size) {
  for (std::int64_t j = 0; j < size.height / 2; ++j)
    rowsForward420<P>(s.row(2 * j), s.row(2 * j + 1), d.row(2 * j, j), d.row(2 * j + 1, j), size.width / 2);
}

template <class P, class S, class D>
void inverse422(const S& s, const D& d, ImageSize size) {
  for (std::int64_t y = 0; y < size.height; ++y) rowInverse<P>(s.row(y, y), d.row(y), size.width);
}

// Each row of a row pair on its shared chroma row, 2 fl(w / 2) pixels.
template <class P, class S, class D>
void inverse420(const S& s, const D& d, ImageSize size) {
  const int w = size.width & ~1;
  for (std::int64_t y = 0; y < (size.height & ~1); ++y) rowInverse<P>(s.row(y, y / 2), d.row(y), w);
}

// A whole image of even width taken as one row of n pixels: the row is cut
// into pieces whose lengths are multiples of 16 pixels (so the block part of
// each piece is the block part of the long row there) and the last piece.
// kConvert(offset, length) converts one piece.
template <class F>
void asOneRow(std::int64_t n, F&& convert) {
  constexpr std::int64_t kPiece = std::int64_t{1} << 24;
  for (std::int64_t off = 0; off < n; off += kPiece)
    convert(off, static_cast<int>(n - off < kPiece ? n - off : kPiece));
}

inline bool aligned16(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15) == 0; }

}  // namespace ovk::color

#endif  // OVK_COLOR_YUV_PAIR_ROWS_H
