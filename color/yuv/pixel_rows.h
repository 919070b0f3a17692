// Pixel layouts and the row driver of the 8-bit 4:4:4 conversions.
//
// A conversion is a plan: the form that computes the first N pixels of every
// row (the block form), the form for the rest (the tail form), the rule that
// gives N from the width, and what a four-byte destination's alpha byte gets
// in each region. The driver walks the rows; the layouts only move samples,
// so one row body serves every interleaved and planar pairing.
#ifndef OVK_COLOR_YUV_PIXEL_ROWS_H
#define OVK_COLOR_YUV_PIXEL_ROWS_H

#include <cstdint>
#include <type_traits>
#include <utility>

#include <hwy/highway.h>

#include "color/yuv/bt601.h"
#include "core/simd/keep.h"
#include "ovkcore.h"
#include "ovktypes.h"

namespace ovk::color {

namespace hn = hwy::HWY_NAMESPACE;

// Eight (the build's vector of) 32-bit lanes with the integer operators the
// forms are written in, so one form serves single pixels and vectors.
using D32 = hn::ScalableTag<std::int32_t>;
using D8h = hn::Rebind<std::uint8_t, D32>;  // one byte per 32-bit lane
using D8q = hn::Twice<D8h>;
using D8 = hn::Twice<D8q>;  // four such groups: a run of pixels
constexpr int kLanes = static_cast<int>(HWY_LANES(std::int32_t)) * 4;  // pixels per run
struct VI {
  hn::Vec<D32> v;
};
inline VI operator+(VI a, VI b) { return {hn::Add(a.v, b.v)}; }
inline VI operator-(VI a, VI b) { return {hn::Sub(a.v, b.v)}; }
inline VI operator+(VI a, std::int32_t k) { return {hn::Add(a.v, hn::Set(D32(), k))}; }
inline VI operator-(VI a, std::int32_t k) { return {hn::Sub(a.v, hn::Set(D32(), k))}; }
// Products by a constant. Every product of the forms whose constant fits in
// 16 bits has a sample-sized factor (a sample, a centred sample or a short
// difference, within 16 bits as well), so it is one 16-bit multiply-add
// (pmaddwd, the high words meeting a zero); wider constants multiply in 32
// bits.
inline VI mulConst(VI a, std::int32_t k) {
  if (k >= -32768 && k <= 32767) {
    const hn::Repartition<std::int16_t, D32> d16;
    const hn::Vec<D32> kw = hn::Set(D32(), k & 0xFFFF);
    hn::Vec<D32> odd = hn::Zero(D32());
    const hn::Vec<D32> even =
        hn::ReorderWidenMulAccumulate(D32(), hn::BitCast(d16, a.v), hn::BitCast(d16, kw), hn::Zero(D32()), odd);
    return {hn::Add(even, odd)};
  }
  return {hn::Mul(a.v, hn::Set(D32(), k))};
}
inline VI operator*(std::int32_t k, VI a) { return mulConst(a, k); }
inline VI operator*(VI a, std::int32_t k) { return mulConst(a, k); }
inline VI operator>>(VI a, int s) { return {hn::ShiftRightSame(a.v, s)}; }
inline VI operator<<(VI a, int s) { return {hn::ShiftLeftSame(a.v, s)}; }
inline VI sat8(VI a) { return a; }  // the stores narrow with saturation

inline VI widen(hn::Vec<D8h> v) { return {hn::PromoteTo(D32(), v)}; }
// A run of kLanes pixels as four vectors of pixels.
struct Run {
  PixT<VI> q[4];
};
inline hn::Vec<D8> narrow(const Run& r, VI PixT<VI>::*ch) {
  const auto lo = hn::Combine(D8q(), hn::DemoteTo(D8h(), (r.q[1].*ch).v), hn::DemoteTo(D8h(), (r.q[0].*ch).v));
  const auto hi = hn::Combine(D8q(), hn::DemoteTo(D8h(), (r.q[3].*ch).v), hn::DemoteTo(D8h(), (r.q[2].*ch).v));
  return hn::Combine(D8(), hi, lo);
}
inline void quarters(hn::Vec<D8> v, VI PixT<VI>::*ch, Run& r) {
  const D8q q;
  const D8h h;
  const auto lo = hn::LowerHalf(q, v), hi = hn::UpperHalf(q, v);
  r.q[0].*ch = widen(hn::LowerHalf(h, lo));
  r.q[1].*ch = widen(hn::UpperHalf(h, lo));
  r.q[2].*ch = widen(hn::LowerHalf(h, hi));
  r.q[3].*ch = widen(hn::UpperHalf(h, hi));
}
inline Run split(hn::Vec<D8> a, hn::Vec<D8> b, hn::Vec<D8> c) {
  Run r;
  quarters(a, &PixT<VI>::a, r);
  quarters(b, &PixT<VI>::b, r);
  quarters(c, &PixT<VI>::c, r);
  return r;
}

// kLanes four-byte pixels (four vectors) grouped by channel: a byte shuffle
// groups each 128-bit block's four pixels by channel, one round of 32-bit
// interleaving pairs the groups of vectors 0 and 1 (lo01: channels 0 and 1,
// hi01: channels 2 and 3, each block holding [v0, v1, v0, v1] groups) and of
// vectors 2 and 3.
struct QuadGroups {
  hn::Vec<hn::Repartition<std::uint32_t, D8>> lo01, lo23, hi01, hi23;
};
inline QuadGroups groupQuads(const std::uint8_t* p) {
  const D8 d;
  const hn::Repartition<std::uint32_t, D8> d32;
  constexpr int kV = static_cast<int>(HWY_LANES(std::uint8_t));
  alignas(64) static constexpr std::uint8_t kGroup[64] = {
      0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,
      0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15};
  const hn::Vec<D8> g = hn::Load(d, kGroup);
  auto grouped = [&](int k) { return hn::BitCast(d32, hn::TableLookupBytes(hn::LoadU(d, p + kV * k), g)); };
  const auto x0 = grouped(0), x1 = grouped(1), x2 = grouped(2), x3 = grouped(3);
  return {hn::InterleaveLower(d32, x0, x1), hn::InterleaveLower(d32, x2, x3), hn::InterleaveUpper(d32, x0, x1),
          hn::InterleaveUpper(d32, x2, x3)};
}
// Bytes whose 128-bit block k holds the groups of block k of the four
// vectors in turn (as gathered from QuadGroups) back in the pixels' order: a
// 32-bit lane permutation, group l N + k (N blocks per vector) sitting at unit
// 4 k + l.
inline hn::Vec<D8> quadOrder(hn::Vec<D8> b) {
  constexpr int kN = static_cast<int>(HWY_LANES(std::uint8_t)) / 16;
  if constexpr (kN == 1) {
    return b;
  } else {
    const hn::Repartition<std::uint32_t, D8> d32;
    alignas(64) static constexpr std::int32_t kIdx[16] = {
        4 * (0 % kN) + 0 / kN,   4 * (1 % kN) + 1 / kN,   4 * (2 % kN) + 2 / kN,   4 * (3 % kN) + 3 / kN,
        4 * (4 % kN) + 4 / kN,   4 * (5 % kN) + 5 / kN,   4 * (6 % kN) + 6 / kN,   4 * (7 % kN) + 7 / kN,
        4 * (8 % kN) + 8 / kN,   4 * (9 % kN) + 9 / kN,   4 * (10 % kN) + 10 / kN, 4 * (11 % kN) + 11 / kN,
        4 * (12 % kN) + 12 / kN, 4 * (13 % kN) + 13 / kN, 4 * (14 % kN) + 14 / kN, 4 * (15 % kN) + 15 / kN};
    return hn::BitCast(D8(), hn::TableLookupLanes(hn::BitCast(d32, b), hn::SetTableIndices(d32, kIdx)));
  }
}
// The first three bytes of kLanes four-byte pixels as three vectors in the
// pixels' order, the fourth bytes dropped: the groups' second round of
// interleaving (64-bit units) gathers each channel into one vector.
// kOrdered = false leaves the three vectors in the gathered unit order
// (quadOrder of any vector of that layout puts it in the pixels' order): for
// work that keeps each 4-byte unit's pixels together and orders its results
// once.
template <bool kOrdered = true>
inline void splitQuads(const std::uint8_t* p, hn::Vec<D8>& c0, hn::Vec<D8>& c1, hn::Vec<D8>& c2) {
  const D8 d;
  const hn::Repartition<std::uint64_t, D8> d64;
  const QuadGroups q = groupQuads(p);
  const auto lo01 = hn::BitCast(d64, q.lo01), lo23 = hn::BitCast(d64, q.lo23), hi01 = hn::BitCast(d64, q.hi01),
             hi23 = hn::BitCast(d64, q.hi23);
  c0 = hn::BitCast(d, hn::InterleaveLower(d64, lo01, lo23));
  c1 = hn::BitCast(d, hn::InterleaveUpper(d64, lo01, lo23));
  c2 = hn::BitCast(d, hn::InterleaveLower(d64, hi01, hi23));
  if constexpr (kOrdered) c0 = quadOrder(c0), c1 = quadOrder(c1), c2 = quadOrder(c2);
}

// The fourth bytes of kLanes four-byte pixels, in the pixels' order.
inline hn::Vec<D8> fourthBytes(const std::uint8_t* p) {
  const hn::Repartition<std::uint64_t, D8> d64;
  const QuadGroups q = groupQuads(p);
  return quadOrder(hn::BitCast(D8(), hn::InterleaveUpper(d64, hn::BitCast(d64, q.hi01), hn::BitCast(d64, q.hi23))));
}

// Interleaved source of kStride bytes per pixel; kSwap reads the three
// channels in reverse (BGR as RGB).
template <int kStride, bool kSwap = false>
struct PackedIn {
  const std::uint8_t* base;
  std::int64_t step;
  struct Row {
    static constexpr bool kFields = kStride == 4;  // four-byte pixels
    static constexpr bool kQuads = kStride == 4;   // groupQuads reads them
    static constexpr bool kSwapped = kSwap;
    const std::uint8_t* p;
    Pix operator()(int i) const {
      const std::uint8_t* q = p + kStride * i;
      return kSwap ? Pix{q[2], q[1], q[0]} : Pix{q[0], q[1], q[2]};
    }
    // The three channels of a run of pixels, in the model's order.
    void loadBytes(int i, hn::Vec<D8>& a, hn::Vec<D8>& b, hn::Vec<D8>& c) const {
      const D8 d;
      hn::Vec<D8> x, y, z;
      if constexpr (kStride == 3)
        hn::LoadInterleaved3(d, p + 3 * i, x, y, z);
      else
        splitQuads(p + 4 * i, x, y, z);
      a = kSwap ? z : x;
      b = y;
      c = kSwap ? x : z;
    }
    // The same in an order of 4-byte units that unitOrder restores (the
    // pixels' order for three-byte pixels).
    void loadUnits(int i, hn::Vec<D8>& a, hn::Vec<D8>& b, hn::Vec<D8>& c) const {
      if constexpr (kStride == 3) {
        loadBytes(i, a, b, c);
      } else {
        hn::Vec<D8> x, y, z;
        splitQuads<false>(p + 4 * i, x, y, z);
        a = kSwap ? z : x;
        b = y;
        c = kSwap ? x : z;
      }
    }
    static hn::Vec<D8> unitOrder(hn::Vec<D8> v) {
      if constexpr (kStride == 3)
        return v;
      else
        return quadOrder(v);
    }
    Run load(int i) const {
      if constexpr (kStride == 4) {
        // Four-byte pixels: eight per vector of 32-bit lanes, the channels
        // the byte fields of each lane.
        Run r;
        const D32 d;
        const hn::Vec<D32> m = hn::Set(d, 255);
#if HWY_TARGET == HWY_AVX2
        const hn::Repartition<std::uint8_t, D32> du8;
        // Byte 1 or 2 of each lane to its low byte, the rest zero.
        alignas(32) static constexpr std::uint8_t kField[2][32] = {
            {1, 128, 128, 128, 5, 128, 128, 128, 9, 128, 128, 128, 13, 128, 128, 128,
             1, 128, 128, 128, 5, 128, 128, 128, 9, 128, 128, 128, 13, 128, 128, 128},
            {2, 128, 128, 128, 6, 128, 128, 128, 10, 128, 128, 128, 14, 128, 128, 128,
             2, 128, 128, 128, 6, 128, 128, 128, 10, 128, 128, 128, 14, 128, 128, 128}};
        const auto g1 = hn::Load(du8, kField[0]), g2 = hn::Load(du8, kField[1]);
#endif
        for (int k = 0; k < 4; ++k) {
          const hn::Vec<D32> v = hn::BitCast(d, hn::LoadU(hn::Repartition<std::uint8_t, D32>(), p + 4 * i + 4 * static_cast<int>(HWY_LANES(std::int32_t)) * k));
#if HWY_TARGET == HWY_AVX2
          const VI f0{hn::And(v, m)}, f1{hn::BitCast(d, hn::TableLookupBytes(hn::BitCast(du8, v), g1))},
              f2{hn::BitCast(d, hn::TableLookupBytes(hn::BitCast(du8, v), g2))};
#else
          const VI f0{hn::And(v, m)}, f1{hn::And(hn::ShiftRight<8>(v), m)}, f2{hn::And(hn::ShiftRight<16>(v), m)};
#endif
          r.q[k] = kSwap ? PixT<VI>{f2, f1, f0} : PixT<VI>{f0, f1, f2};
        }
        return r;
      } else {
        hn::Vec<D8> a, b, c;
        loadBytes(i, a, b, c);
        return split(a, b, c);
      }
    }
  };
  Row row(std::int64_t y) const { return {base + y * step}; }
};

// Three planes sharing one step.
struct PlanarIn {
  const std::uint8_t* p0;
  const std::uint8_t* p1;
  const std::uint8_t* p2;
  std::int64_t step;
  struct Row {
    static constexpr bool kFields = false;
    const std::uint8_t *a, *b, *c;
    Pix operator()(int i) const { return {a[i], b[i], c[i]}; }
    void loadBytes(int i, hn::Vec<D8>& x, hn::Vec<D8>& y, hn::Vec<D8>& z) const {
      const D8 d;
      x = hn::LoadU(d, a + i);
      y = hn::LoadU(d, b + i);
      z = hn::LoadU(d, c + i);
    }
    Run load(int i) const {
      const D8 d;
      return split(hn::LoadU(d, a + i), hn::LoadU(d, b + i), hn::LoadU(d, c + i));
    }
  };
  Row row(std::int64_t y) const { return {p0 + y * step, p1 + y * step, p2 + y * step}; }
};

// What a four-byte destination's fourth byte receives.
enum class Alpha { kKeep, kZero, kValue };
// How a kept fourth byte is kept: never stored, as the conversions to
// four-byte pixels leave the destination's alpha bytes alone.
constexpr simd::Keep kAlphaKeep = simd::Keep::kNoWrite;

// Interleaved destination; the fourth byte of a four-byte pixel follows the
// region's Alpha rule, kSwap writes the channels in reverse.
template <int kStride, bool kSwap = false>
struct PackedOut {
  std::uint8_t* base;
  std::int64_t step;
  std::uint8_t alpha = 0;
  struct Row {
    static constexpr bool kFields = kStride == 4;  // four-byte pixels
    static constexpr bool kSwapped = kSwap;
    std::uint8_t* p;
    std::uint8_t alpha;
    template <Alpha kA>
    void put(int i, Pix v) const {
      std::uint8_t* q = p + kStride * i;
      q[0] = static_cast<std::uint8_t>(kSwap ? v.c : v.a);
      q[1] = static_cast<std::uint8_t>(v.b);
      q[2] = static_cast<std::uint8_t>(kSwap ? v.a : v.c);
      if constexpr (kStride == 4 && kA != Alpha::kKeep) q[3] = kA == Alpha::kZero ? 0 : alpha;
    }
    // A run of pixels; a kept alpha is neither read nor written.
    template <Alpha kA>
    void store(int i, const Run& r) const {
      if constexpr (kStride == 4) {
        // Saturated results as byte fields of each pixel's 32-bit lane; the
        // fourth byte by the region's rule.
        const D32 d;
        const hn::Repartition<std::uint8_t, D32> du;
#if HWY_TARGET == HWY_AVX2
        // Two saturating packs (32 to 16 bits, then to bytes) leave each
        // 128-bit block's four pixels as [c0 x4, c1 x4, c2 x4, c2 x4]; one
        // byte shuffle puts them back in pixel order, a zero fourth byte.
        alignas(32) static constexpr std::uint8_t kPixels[32] = {
            0, 4, 8, 128, 1, 5, 9, 128, 2, 6, 10, 128, 3, 7, 11, 128,
            0, 4, 8, 128, 1, 5, 9, 128, 2, 6, 10, 128, 3, 7, 11, 128};
        const auto order = hn::Load(du, kPixels);
        auto fields = [&](VI c0, VI c1, VI c2) {
          const __m256i c01 = _mm256_packs_epi32(c0.v.raw, c1.v.raw), c22 = _mm256_packs_epi32(c2.v.raw, c2.v.raw);
          return hn::BitCast(d, hn::TableLookupBytes(hn::Vec<decltype(du)>{_mm256_packus_epi16(c01, c22)}, order));
        };
#else
        const hn::Vec<D32> lo = hn::Zero(d), hi = hn::Set(d, 255);
        auto sat = [&](VI v) { return hn::Min(hn::Max(v.v, lo), hi); };
        auto fields = [&](VI c0, VI c1, VI c2) {
          return hn::Or(hn::Or(sat(c0), hn::ShiftLeft<8>(sat(c1))), hn::ShiftLeft<16>(sat(c2)));
        };
#endif
        for (int k = 0; k < 4; ++k) {
          const PixT<VI>& x = r.q[k];
          putFields<kA>(i + static_cast<int>(HWY_LANES(std::int32_t)) * k,
                        hn::BitCast(du, fields(kSwap ? x.c : x.a, x.b, kSwap ? x.a : x.c)));
        }
      } else {
        storeBytes<kA>(i, narrow(r, &PixT<VI>::a), narrow(r, &PixT<VI>::b), narrow(r, &PixT<VI>::c));
      }
    }
    // A vector of four-byte pixels from pixel i on, each lane's fourth byte
    // zero: the fourth byte by the region's rule.
    template <Alpha kA>
    void putFields(int i, hn::Vec<hn::Repartition<std::uint8_t, D32>> v) const {
      const hn::Repartition<std::uint8_t, D32> du;
      std::uint8_t* q = p + 4 * i;
      if constexpr (kA == Alpha::kKeep) {
        simd::storeThreeOfFour<kAlphaKeep, true>(du, v, q);
        return;
      } else if constexpr (kA == Alpha::kValue) {
        v = hn::Or(v, hn::BitCast(du, hn::Set(D32(), static_cast<std::int32_t>(static_cast<std::uint32_t>(alpha) << 24))));
      }
      hn::StoreU(v, du, q);
    }
    // The three result channels of a run as bytes, in the model's order.
    template <Alpha kA>
    void storeBytes(int i, hn::Vec<D8> x, hn::Vec<D8> y, hn::Vec<D8> z) const {
      const D8 d;
      if constexpr (kSwap) std::swap(x, z);
      std::uint8_t* q = p + kStride * i;
      if constexpr (kStride == 3) {
        hn::StoreInterleaved3(x, y, z, d, q);
      } else {
        if constexpr (kA == Alpha::kKeep) {
          // Interleaved in a local copy, then stored without the fourth bytes.
          alignas(64) std::uint8_t t[4 * kLanes];
          hn::StoreInterleaved4(x, y, z, x, d, t);
          for (int k = 0; k < 4; ++k) simd::storeThreeOfFour<kAlphaKeep, true>(d, hn::Load(d, t + kLanes * k), q + kLanes * k);
        } else {
          hn::StoreInterleaved4(x, y, z, hn::Set(d, kA == Alpha::kZero ? std::uint8_t{0} : alpha), d, q);
        }
      }
    }
  };
  Row row(std::int64_t y) const { return {base + y * step, alpha}; }
};

struct PlanarOut {
  std::uint8_t* p0;
  std::uint8_t* p1;
  std::uint8_t* p2;
  std::int64_t step;
  struct Row {
    static constexpr bool kFields = false;
    std::uint8_t *a, *b, *c;
    template <Alpha>
    void put(int i, Pix v) const {
      a[i] = static_cast<std::uint8_t>(v.a);
      b[i] = static_cast<std::uint8_t>(v.b);
      c[i] = static_cast<std::uint8_t>(v.c);
    }
    template <Alpha kA>
    void store(int i, const Run& r) const {
      storeBytes<kA>(i, narrow(r, &PixT<VI>::a), narrow(r, &PixT<VI>::b), narrow(r, &PixT<VI>::c));
    }
    template <Alpha>
    void storeBytes(int i, hn::Vec<D8> x, hn::Vec<D8> y, hn::Vec<D8> z) const {
      const D8 d;
      hn::StoreU(x, d, a + i);
      hn::StoreU(y, d, b + i);
      hn::StoreU(z, d, c + i);
    }
  };
  Row row(std::int64_t y) const { return {p0 + y * step, p1 + y * step, p2 + y * step}; }
};

// Block counts: N as a function of the width w (in pixels, or in pixel
// pairs and 2x2 blocks for the subsampled plans).
enum class Split {
  kNone,    // N = 0
  kAll,     // N = w
  k2,       // w rounded down to a multiple of 2
  k4,       // w rounded down to a multiple of 4
  k8,       // ... of 8
  k16,      // ... of 16
  kStep4or8 // 16 fl(w / 16), plus 4 when w mod 16 is 4..7 or 12..15, plus 8 when 8..11
};

template <Split kS>
constexpr int blockCount(int w) {
  if constexpr (kS == Split::kNone) return 0;
  else if constexpr (kS == Split::kAll) return w;
  else if constexpr (kS == Split::k2) return w & ~1;
  else if constexpr (kS == Split::k4) return w & ~3;
  else if constexpr (kS == Split::k8) return w & ~7;
  else if constexpr (kS == Split::k16) return w & ~15;
  else return (w & ~15) + ((w & 4) ? 4 : ((w & 8) ? 8 : 0));
}

template <class BlockForm, class TailForm, Split kSplit, Alpha kBlockAlpha = Alpha::kKeep,
          Alpha kTailAlpha = kBlockAlpha>
struct Plan {
  using Block = BlockForm;
  using Tail = TailForm;
  static constexpr Split kS = kSplit;
  static constexpr Alpha kBA = kBlockAlpha, kTA = kTailAlpha;
};

// One form over the whole row.
template <class Form, Alpha kA = Alpha::kKeep>
using Whole = Plan<Form, Form, Split::kAll, kA, kA>;

// Forms whose every intermediate fits in 16 bits have a form on 16-bit
// lanes, twice the pixels per operation. Their products are (k a) >> 9 with
// a centred sample (|a| < 256) and 0 < k < 2^15: the high half of the
// 16-bit product (a 2^7) k, floored alike.
using D16 = hn::Repartition<std::int16_t, D32>;
using V16 = hn::Vec<D16>;
template <class Form>
struct Lanes16 {
  static constexpr bool kHas = false;
};
// Inverse forms on 16-bit lanes whose three results are (yq + t) >> kShift
// for a luma term yq and three chroma terms t (offsets and rounding terms
// folded in): pixels sharing their chroma (a pair, a block's rows) take the
// terms once. Lane sums wrap alike in any order, so the grouping keeps every
// bit of the form's own order of additions.
template <class F, int kShift>
struct SharedChroma16 {
  static constexpr bool kHas = true;
  static constexpr bool kShared = true;
  static void finish(V16 yq, const V16 (&t)[3], V16& r, V16& g, V16& b) {
    r = hn::ShiftRight<kShift>(hn::Add(yq, t[0]));
    g = hn::ShiftRight<kShift>(hn::Add(yq, t[1]));
    b = hn::ShiftRight<kShift>(hn::Add(yq, t[2]));
  }
  static void apply(V16 y, V16 cb, V16 cr, V16& r, V16& g, V16& b) {
    V16 t[3];
    F::terms(cb, cr, t);
    finish(F::luma(y), t, r, g, b);
  }
};
// Y, Cb, Cr scaled to Q9 products; kY the luma factor, kShift and the
// rounding term of the final shift.
template <std::int16_t kY, std::int16_t kR, std::int16_t kGr, std::int16_t kGb, std::int16_t kB, int kShift>
struct Q9Ycc : SharedChroma16<Q9Ycc<kY, kR, kGr, kGb, kB, kShift>, kShift> {
  static V16 q9(V16 a, std::int16_t k) { return hn::MulHigh(a, hn::Set(D16(), k)); }
  static V16 luma(V16 y) { return q9(hn::ShiftLeft<7>(hn::Sub(y, hn::Set(D16(), 16))), kY); }
  static void terms(V16 cb, V16 cr, V16 (&t)[3]) {
    const D16 d;
    const V16 u = hn::ShiftLeft<7>(hn::Sub(cb, hn::Set(d, 128))), v = hn::ShiftLeft<7>(hn::Sub(cr, hn::Set(d, 128)));
    const V16 half = hn::Set(d, static_cast<std::int16_t>(1 << (kShift - 1)));
    t[0] = hn::Add(q9(v, kR), half);
    t[1] = hn::Sub(half, hn::Add(q9(v, kGr), q9(u, kGb)));
    t[2] = hn::Add(q9(u, kB), half);
  }
  // The same on lanes in any pixel order with every pixel's own Cb and Cr,
  // the luma arriving as Y 2^6: (Y - 16) 2^7 kY = (Y 2^6 - 2^10) 2 kY, and
  // the rounding half added to the luma term once (the lane sums wrap alike).
  static_assert(2 * kY <= 32767, "the doubled luma factor as a 16-bit constant");
  static constexpr bool kPixelLanes = true;
  static void pixels(V16 y64, V16 cb, V16 cr, V16& r, V16& g, V16& b) {
    const D16 d;
    const V16 yh = hn::Add(q9(hn::Sub(y64, hn::Set(d, 1024)), 2 * kY), hn::Set(d, static_cast<std::int16_t>(1 << (kShift - 1))));
    const V16 u = hn::ShiftLeft<7>(hn::Sub(cb, hn::Set(d, 128))), v = hn::ShiftLeft<7>(hn::Sub(cr, hn::Set(d, 128)));
    r = hn::ShiftRight<kShift>(hn::Add(yh, q9(v, kR)));
    g = hn::ShiftRight<kShift>(hn::Sub(yh, hn::Add(q9(v, kGr), q9(u, kGb))));
    b = hn::ShiftRight<kShift>(hn::Add(yh, q9(u, kB)));
  }
  // The same on lanes in the pixels' own order, lanes 2j and 2j + 1 pair
  // j's pixels and its Cb and Cr (Cb in the even lane when cbEven), the
  // chroma arriving as C 2^6. Each lane's products are the q9 terms of its
  // own chroma, as (C - 128) 2^7 k = (C 2^6 - 2^13) 2k (where 2k passes 15
  // bits, the lane doubled and the factor k): rb holds the B term in the Cb
  // lane and the R term in the Cr lane, gt the two G terms; dupCb (dupCr)
  // copies a pair's Cb (Cr) lane to both of its lanes, and each lane's luma
  // less its pair's two G terms is the same wrapped sum in either order.
  static constexpr bool kTwiceK = 2 * kR <= 32767 && 2 * kGr <= 32767 && 2 * kGb <= 32767 && 2 * kB <= 32767;
  static constexpr std::int16_t kM = kTwiceK ? 2 : 1;
  struct PairFactors {
    V16 rb, g;
  };
  static V16 laneFactors(bool cbEven, std::int16_t kCb, std::int16_t kCr) {
    const std::uint16_t e = static_cast<std::uint16_t>(cbEven ? kCb : kCr), o = static_cast<std::uint16_t>(cbEven ? kCr : kCb);
    return hn::BitCast(D16(), hn::Set(D32(), static_cast<std::int32_t>(e | (std::uint32_t{o} << 16))));
  }
  static PairFactors pairFactors(bool cbEven) {
    return {laneFactors(cbEven, static_cast<std::int16_t>(kM * kB), static_cast<std::int16_t>(kM * kR)),
            laneFactors(cbEven, static_cast<std::int16_t>(kM * kGb), static_cast<std::int16_t>(kM * kGr))};
  }
  static void pairPixels(const PairFactors& f, hn::Vec<D8> dupCb, hn::Vec<D8> dupCr, V16 y64, V16 c64, V16& r, V16& g,
                         V16& b) {
    const D16 d;
    const D8 d8;
    const V16 yh = hn::Add(q9(hn::Sub(y64, hn::Set(d, 1024)), 2 * kY), hn::Set(d, static_cast<std::int16_t>(1 << (kShift - 1))));
    V16 c = hn::Sub(c64, hn::Set(d, 8192));
    if constexpr (!kTwiceK) c = hn::Add(c, c);
    const V16 rb = hn::MulHigh(c, f.rb), gt = hn::MulHigh(c, f.g);
    alignas(16) static constexpr std::uint8_t kSwap[16] = {2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13};
    auto lanes = [&](V16 v, hn::Vec<D8> m) { return hn::BitCast(d, hn::TableLookupBytes(hn::BitCast(d8, v), m)); };
    r = hn::ShiftRight<kShift>(hn::Add(yh, lanes(rb, dupCr)));
    g = hn::ShiftRight<kShift>(hn::Sub(hn::Sub(yh, gt), lanes(gt, hn::LoadDup128(d8, kSwap))));
    b = hn::ShiftRight<kShift>(hn::Add(yh, lanes(rb, dupCb)));
  }
};
// Forms with pixels(): 16-bit lanes of pixels, each with its own chroma.
template <class F, class = void>
struct PixelLanes16 : std::false_type {};
template <class F>
struct PixelLanes16<F, std::void_t<decltype(F::kPixelLanes)>> : std::true_type {};
// IC1: G subtracts (1605 cb >> 9) + (3330 cr >> 9); IC2: (6660 cr >> 9) +
// (3211 cb >> 9), the same sum.
template <>
struct Lanes16<IC1> : Q9Ycc<4769, 6537, 3330, 1605, 8263, 3> {};
template <>
struct Lanes16<IC2> : Q9Ycc<9535, 13074, 6660, 3211, 16523, 4> {};

// FC2: each product floored alone. Luma: (k s) >> 8 with k < 2^16 is the
// high half of the unsigned product (s 2^8) k; chroma: (k s) >> 9 with
// |k| < 2^15 that of the signed (s 2^7) k. The sums stay within 15 bits.
template <>
struct Lanes16<FC2> {
  static constexpr bool kHas = true;
  static void apply(V16 r, V16 g, V16 b, V16& y, V16& cb, V16& cr) {
    const D16 d;
    const hn::RebindToUnsigned<D16> du;
    auto q8 = [&](V16 s, std::uint16_t k) { return hn::MulHigh(hn::BitCast(du, hn::ShiftLeft<8>(s)), hn::Set(du, k)); };
    auto q9 = [&](V16 s, std::int16_t k) { return hn::MulHigh(hn::ShiftLeft<7>(s), hn::Set(d, k)); };
    y = hn::ShiftRight<7>(
        hn::BitCast(d, hn::Add(hn::Add(hn::Add(q8(r, 8422), q8(g, 16515)), q8(b, 3212)), hn::Set(du, 2112))));
    const V16 bias = hn::Set(d, 16448);
    cb = hn::ShiftRight<7>(hn::Add(hn::Add(hn::Add(q9(r, -9699), q9(g, -19071)), q9(b, 28770)), bias));
    cr = hn::ShiftRight<7>(hn::Add(hn::Add(hn::Add(q9(r, 28770), q9(g, -24117)), q9(b, -4653)), bias));
  }
};

// IY7 on 16-bit lanes. Each result is y + fl(t / 64) with t the form's
// numerator less 64 y (a multiple of 64 leaves the floor unchanged), so no
// sum reaches 16 bits. The two-stage refinements fold into t exactly:
// fl((1024 g0 - 256 u - 128 v) / 2^16) = fl((g0 - ce((2u + v) / 8)) / 64) and
// fl((1024 b0 + 127 (2u + v)) / 2^16) = fl((b0 + fl(127 (2u + v) / 1024)) / 64),
// the last quotient the high half of (2u + v) 2^5 times 254.
template <bool kTwoStage>
struct Lanes16<IY7<kTwoStage>> {
  static constexpr bool kHas = true;
  static void apply(V16 y, V16 u, V16 v, V16& r, V16& g, V16& b) {
    const D16 d;
    auto k = [&](std::int16_t c) { return hn::Set(d, c); };
    const V16 tr = hn::Add(hn::Mul(v, k(73)), k(-9339));
    V16 tg = hn::Sub(k(7987), hn::Add(hn::Mul(u, k(25)), hn::Mul(v, k(37))));
    // 130 u wraps past 16 bits; the sum with -16678 is back in range.
    V16 tb = hn::Add(hn::Mul(u, k(130)), k(-16678));
    if constexpr (kTwoStage) {
      const V16 s = hn::Add(hn::Add(u, u), v);
      tg = hn::Sub(tg, hn::ShiftRight<3>(hn::Add(s, k(7))));
      tb = hn::Add(tb, hn::MulHigh(hn::ShiftLeft<5>(s), k(254)));
    }
    r = hn::Add(y, hn::ShiftRight<6>(tr));
    g = hn::Add(y, hn::ShiftRight<6>(tg));
    b = hn::Add(y, hn::ShiftRight<6>(tb));
  }
};

// Exact 32-bit sums kr r + kg g + kb b + 2 kc over 16-bit lanes, each
// term a pmaddwd of (r, g) and (b, 2) pairs; the lower and upper four lanes
// of each 128-bit block pack back (within blocks) to the lanes' order.
// shifted<k>() gives each sum's floor over 2^k (packed with signed
// saturation), high() that over 2^16.
struct PairSums16 {
  V16 rgL, rgH, b2L, b2H;
  PairSums16(V16 r, V16 g, V16 b) {
    const D16 d;
    const V16 two = hn::Set(d, 2);
    rgL = hn::InterleaveLower(d, r, g), rgH = hn::InterleaveUpper(d, r, g);
    b2L = hn::InterleaveLower(d, b, two), b2H = hn::InterleaveUpper(d, b, two);
  }
  static V16 weights(std::int16_t k0, std::int16_t k1) {
    return hn::BitCast(D16(), hn::Set(D32(), static_cast<std::int32_t>(static_cast<std::uint16_t>(k0)) |
                                                 static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(k1)) << 16)));
  }
  static hn::Vec<D32> madd(V16 pairs, V16 w) {
    hn::Vec<D32> unused;
    return hn::ReorderWidenMulAccumulate(D32(), pairs, w, hn::Zero(D32()), unused);
  }
  template <int kShift>
  V16 shifted(std::int16_t kr, std::int16_t kg, std::int16_t kb, std::int16_t kc) const {
    const V16 wrg = weights(kr, kg), wb = weights(kb, kc);
    const auto lo = hn::Add(madd(rgL, wrg), madd(b2L, wb)), hi = hn::Add(madd(rgH, wrg), madd(b2H, wb));
    return hn::ReorderDemote2To(D16(), hn::ShiftRight<kShift>(lo), hn::ShiftRight<kShift>(hi));
  }
  V16 high(std::int16_t kr, std::int16_t kg, std::int16_t kb, std::int16_t kc) const {
    return shifted<16>(kr, kg, kb, kc);
  }
  // fl((k0 a + k1 b + off) / 2^kShift) of two channels and a 32-bit offset.
  template <int kShift>
  static V16 pairFloor(V16 a, V16 b, std::int16_t k0, std::int16_t k1, std::int32_t off) {
    const D16 d;
    const V16 w = weights(k0, k1);
    const hn::Vec<D32> c = hn::Set(D32(), off);
    const auto lo = hn::Add(madd(hn::InterleaveLower(d, a, b), w), c), hi = hn::Add(madd(hn::InterleaveUpper(d, a, b), w), c);
    return hn::ReorderDemote2To(d, hn::ShiftRight<kShift>(lo), hn::ShiftRight<kShift>(hi));
  }
};

// FC1 on 16-bit lanes: each sum is 2^16 times its offset's whole part (and g
// once for luma, whose 33030 is 2^16 - 32506) plus pair products with half a
// unit, so its floor over 2^16 is that part plus the pair sum's high half.
template <>
struct Lanes16<FC1> {
  static constexpr bool kHas = true;
  static constexpr bool kFourByte = false;
  static void apply(V16 r, V16 g, V16 b, V16& y, V16& cb, V16& cr) {
    const D16 d;
    const PairSums16 p(r, g, b);
    y = hn::Add(hn::Add(g, hn::Set(d, 16)), p.high(16843, -32506, 6423, 16384));
    cb = hn::Add(hn::Set(d, 128), p.high(-9699, -19071, 28770, 16384));
    cr = hn::Add(hn::Set(d, 128), p.high(28770, -24117, -4653, 16384));
  }
};

// FY1 alike: 38470 = 2^16 - 27066 (luma takes g whole), 40304 = 2^16 - 25232
// and -33750 = -2^16 + 31786 (V takes r - g whole).
template <bool kRound>
struct Lanes16<FY1<kRound>> {
  static constexpr bool kHas = true;
  static constexpr bool kFourByte = false;
  static void apply(V16 r, V16 g, V16 b, V16& y, V16& u, V16& v) {
    const D16 d;
    const PairSums16 p(r, g, b);
    y = hn::Add(g, p.high(19595, -27066, 7471, kRound ? 16384 : 0));
    u = hn::Add(hn::Set(d, 128), p.high(-9633, -18939, 28573, 0));
    v = hn::Add(hn::Add(hn::Sub(r, g), hn::Set(d, 128)), p.high(-25232, 31786, -6554, 0));
  }
};

// Whether a form's 16-bit lanes also serve four-byte pixels in and out
// (kFourByte, true unless the form says otherwise): the pair-sum forms run
// faster there on 32-bit lanes, whose pixels move as byte fields.
template <class L, class = void>
struct FourByte16 : std::true_type {};
template <class L>
struct FourByte16<L, std::void_t<decltype(L::kFourByte)>> : std::bool_constant<L::kFourByte> {};

// ---- byte-vector forms ----------------------------------------------------
//
// A run's three byte channels in and three out. Each 128-bit block's low and
// high eight bytes widen to 16-bit lanes by interleaving (so the in-block
// saturating packs at the end put every result back at its pixel), and the
// forms fold their offsets into the widening and their rounding shifts into
// one rounding multiply: MulFixedPoint15(s, 2^(15 - k)) = fl((s + 2^(k-1)) / 2^k)
// for every 16-bit s.
using VB = hn::Vec<D8>;
using DU16 = hn::RebindToUnsigned<D16>;

// The in-block packs of 16-bit lanes to bytes (unsigned and signed
// saturation) and the unsigned-by-signed byte pair products (pmaddubsw,
// exact here: no pair sum leaves 16 bits), which this Highway lacks.
enum class X86Op { kPackUS, kPackSS, kMaddUbs };
template <X86Op kOp, class R, class V>
inline R x86Pair(V a, V b) {
#if HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(a.raw) == 64) {
    if constexpr (kOp == X86Op::kPackUS) return R{_mm512_packus_epi16(a.raw, b.raw)};
    else if constexpr (kOp == X86Op::kPackSS) return R{_mm512_packs_epi16(a.raw, b.raw)};
    else return R{_mm512_maddubs_epi16(a.raw, b.raw)};
  } else
#endif
  if constexpr (sizeof(a.raw) == 32) {
    if constexpr (kOp == X86Op::kPackUS) return R{_mm256_packus_epi16(a.raw, b.raw)};
    else if constexpr (kOp == X86Op::kPackSS) return R{_mm256_packs_epi16(a.raw, b.raw)};
    else return R{_mm256_maddubs_epi16(a.raw, b.raw)};
  } else {
    if constexpr (kOp == X86Op::kPackUS) return R{_mm_packus_epi16(a.raw, b.raw)};
    else if constexpr (kOp == X86Op::kPackSS) return R{_mm_packs_epi16(a.raw, b.raw)};
    else return R{_mm_maddubs_epi16(a.raw, b.raw)};
  }
}
inline VB packU8(V16 lo, V16 hi) { return x86Pair<X86Op::kPackUS, VB>(lo, hi); }
inline VB packS8(V16 lo, V16 hi) { return x86Pair<X86Op::kPackSS, VB>(lo, hi); }
inline V16 pairProducts(VB u, VB s) { return x86Pair<X86Op::kMaddUbs, V16>(u, s); }

// Bytes a of the block halves (kUpper) paired with bytes b: a in the low, b in
// the high byte of each 16-bit lane.
template <bool kUpper>
inline VB interleaveBytes(VB a, VB b) {
  const D8 d;
  return kUpper ? hn::InterleaveUpper(d, a, b) : hn::InterleaveLower(d, a, b);
}
template <bool kUpper>
inline V16 pairBytes(VB a, VB b) {
  return hn::BitCast(D16(), interleaveBytes<kUpper>(a, b));
}
// v 2^8, or (v - 128) 2^8 for v stored with its top bit flipped.
template <bool kUpper>
inline V16 times256(VB v) {
  return pairBytes<kUpper>(hn::Zero(D8()), v);
}

template <class Form>
struct Bytes16 {
  static constexpr bool kHas = false;
};

// The forward byte forms' frame: F::half over both halves of every block,
// luma packed with unsigned saturation plus F::kYOff, chroma t packed with
// signed saturation and the top bit flipped: sat8(t + 128).
template <class F>
struct ForwardBytes {
  static constexpr bool kHas = true;
  static constexpr bool kWide = true;  // also takes the halves as (v 2^8) lanes
  // The halves' (v 2^8) lanes of the three channels, [0] the low half.
  static void applyWide(const V16 (&a)[2], const V16 (&b)[2], const V16 (&c)[2], VB& y, VB& c1, VB& c2) {
    const D8 d;
    const DU16 du;
    V16 y0, u0, v0, y1, u1, v1;
    F::half(hn::BitCast(du, a[0]), hn::BitCast(du, b[0]), hn::BitCast(du, c[0]), y0, u0, v0);
    F::half(hn::BitCast(du, a[1]), hn::BitCast(du, b[1]), hn::BitCast(du, c[1]), y1, u1, v1);
    const VB flip = hn::Set(d, std::uint8_t{0x80});
    y = packU8(y0, y1);
    if constexpr (F::kYOff != 0) y = hn::Add(y, hn::Set(d, F::kYOff));
    c1 = hn::Xor(packS8(u0, u1), flip);
    c2 = hn::Xor(packS8(v0, v1), flip);
  }
  static void apply(VB r, VB g, VB b, VB& y, VB& c1, VB& c2) {
    const V16 a[2] = {times256<false>(r), times256<true>(r)}, bb[2] = {times256<false>(g), times256<true>(g)},
              c[2] = {times256<false>(b), times256<true>(b)};
    applyWide(a, bb, c, y, c1, c2);
  }
};

// Multiply-high forward forms (FC2, FC3, FY2): the luma products fl(k s / 2^8)
// are the high halves of the unsigned (s 2^8) k, the chroma products
// fl(k s / 2^9) those of the signed (s 2^7) k. The luma sum S (below 2^16)
// is shifted by kYShift, rounded (kYRound: the rounding average of
// S / 2^(kYShift-1) with 0) or not, and kYOffset added to the bytes. Each chroma
// sum is shifted by kCShift, rounded (a rounding multiply) or not, and 128
// added: the signed pack's clamp to -128..127 then a flip of the top bit,
// which is sat8(t + 128). kC holds the Cb then the Cr constants of R, G, B.
template <std::uint16_t kYr, std::uint16_t kYg, std::uint16_t kYb, int kYShift, bool kYRound, std::uint8_t kYOffset,
          int kCShift, bool kCRound, std::int16_t... kC>
struct MulHighYcc : ForwardBytes<MulHighYcc<kYr, kYg, kYb, kYShift, kYRound, kYOffset, kCShift, kCRound, kC...>> {
  // Whether the luma sum stays below 2^15 (a rounding multiply then serves).
  static constexpr bool kYSum15 = (std::int32_t{kYr} + kYg + kYb) * 255 / 256 < 32768;
  static constexpr std::int16_t kCk[6] = {kC...};
  // Where a sum too wide for the rounding multiply still leaves room below
  // 2^16 for the rounding half and the offset (scaled by 2^kYShift), both go
  // into the sum before one shift: fl((S + 2^(k-1)) / 2^k) + off =
  // fl((S + 2^(k-1) + off 2^k) / 2^k), the bytes then added nothing.
  static constexpr std::int32_t kYBiasWide = (kYRound ? 1 << (kYShift - 1) : 0) + (std::int32_t{kYOffset} << kYShift);
  static constexpr bool kFoldYOff =
      kYRound && !kYSum15 && (std::int32_t{kYr} + kYg + kYb) * 255 / 256 + kYBiasWide < 65536;
  static constexpr std::uint8_t kYOff = kFoldYOff ? 0 : kYOffset;
  static constexpr std::uint16_t kYBias = static_cast<std::uint16_t>(kFoldYOff ? kYBiasWide : 0);
  static void half(hn::Vec<DU16> r8, hn::Vec<DU16> g8, hn::Vec<DU16> b8, V16& y, V16& cb, V16& cr) {
    const D16 d;
    const DU16 du;
    const V16 r7 = hn::BitCast(d, hn::ShiftRight<1>(r8)), g7 = hn::BitCast(d, hn::ShiftRight<1>(g8)),
              b7 = hn::BitCast(d, hn::ShiftRight<1>(b8));
    auto q8 = [&](hn::Vec<DU16> s, std::uint16_t k) { return hn::MulHigh(s, hn::Set(du, k)); };
    auto q9 = [&](V16 s, std::int16_t k) { return hn::MulHigh(s, hn::Set(d, k)); };
    const auto sy = hn::Add(hn::Add(q8(r8, kYr), q8(g8, kYg)), q8(b8, kYb));
    if constexpr (kFoldYOff)
      y = hn::BitCast(d, hn::ShiftRight<kYShift>(hn::Add(sy, hn::Set(du, kYBias))));
    else if constexpr (kYRound && kYSum15)
      y = hn::MulFixedPoint15(hn::BitCast(d, sy), hn::Set(d, static_cast<std::int16_t>(1 << (15 - kYShift))));
    else if constexpr (kYRound)
      y = hn::BitCast(d, hn::AverageRound(hn::ShiftRight<kYShift - 1>(sy), hn::Zero(du)));
    else
      y = hn::BitCast(d, hn::ShiftRight<kYShift>(sy));
    auto fin = [&](V16 t) {
      if constexpr (kCRound)
        return hn::MulFixedPoint15(t, hn::Set(d, static_cast<std::int16_t>(1 << (15 - kCShift))));
      else
        return hn::ShiftRight<kCShift>(t);
    };
    cb = fin(hn::Add(hn::Add(q9(r7, kCk[0]), q9(g7, kCk[1])), q9(b7, kCk[2])));
    cr = fin(hn::Add(hn::Add(q9(r7, kCk[3]), q9(g7, kCk[4])), q9(b7, kCk[5])));
  }
};
template <>
struct Bytes16<FC2> : MulHighYcc<8422, 16515, 3212, 7, true, 16, 7, true, -9699, -19071, 28770, 28770, -24117, -4653> {};
template <>
struct Bytes16<FC3> : MulHighYcc<16843, 33030, 6423, 8, true, 16, 7, true, -9699, -19071, 28770, 28770, -24117, -4653> {
};
template <>
struct Bytes16<FY2> : MulHighYcc<19595, 38469, 7471, 8, false, 0, 6, false, -4816, -9469, 14286, 20152, -16875, -3276> {
};

// FY5: the Q14 luma terms fl(k s / 2^14) are the high halves of (s 2^2) k;
// the chroma products fl(d k / 2^16) of the short differences d = 2 b - t and
// 2 r - t (within 10 bits) those of d k, plus 128 as for MulHighYcc.
template <>
struct Bytes16<FY5> : ForwardBytes<Bytes16<FY5>> {
  static constexpr std::uint8_t kYOff = 0;
  static void half(hn::Vec<DU16> r8, hn::Vec<DU16> g8, hn::Vec<DU16> b8, V16& y, V16& u, V16& v) {
    const D16 d;
    auto q14 = [&](hn::Vec<DU16> s8, std::int16_t k) {
      return hn::MulHigh(hn::BitCast(d, hn::ShiftRight<6>(s8)), hn::Set(d, k));
    };
    const V16 t = hn::Add(hn::Add(hn::Add(q14(r8, 9798), q14(g8, 19235)), q14(b8, 3736)), hn::Set(d, 1));
    y = hn::ShiftRight<1>(t);
    const V16 b2 = hn::BitCast(d, hn::ShiftRight<7>(b8)), r2 = hn::BitCast(d, hn::ShiftRight<7>(r8));
    u = hn::MulHigh(hn::Sub(b2, t), hn::Set(d, 16121));
    v = hn::MulHigh(hn::Sub(r2, t), hn::Set(d, 28737));
  }
};

// The inverse byte forms' frame: the two chroma channels' top bits flipped,
// F::half over both halves of every block, the results packed with unsigned
// saturation (the clamp of every channel).
template <class F>
struct InverseBytes {
  static constexpr bool kHas = true;
  // y, and the flipped chroma bytes as x 2^8.
  template <bool kU>
  static void widen(VB yb, VB ub, VB vb, V16& y, V16& u8, V16& v8) {
    y = pairBytes<kU>(yb, hn::Zero(D8()));
    u8 = times256<kU>(ub);
    v8 = times256<kU>(vb);
  }
  static void apply(VB y, VB c1, VB c2, VB& r, VB& g, VB& b) {
    const VB flip = hn::Set(D8(), std::uint8_t{0x80});
    c1 = hn::Xor(c1, flip);
    c2 = hn::Xor(c2, flip);
    V16 r0, g0, b0, r1, g1, b1;
    F::template half<false>(y, c1, c2, r0, g0, b0);
    F::template half<true>(y, c1, c2, r1, g1, b1);
    r = packU8(r0, r1);
    g = packU8(g0, g1);
    b = packU8(b0, b1);
  }
};

// IY2: (2 y + fl(k x / 2^12)) >> 1 is y + fl(k x / 2^13) for R and B (nested
// floors), the high half of (x 2^3) k; G halves the sum of its two Q12
// products, the high halves of (x 2^4) k. The chroma bytes arrive with the
// top bit flipped, so widening gives x 2^8 with x = c - 128.
template <>
struct Bytes16<IY2> : InverseBytes<Bytes16<IY2>> {
  template <bool kU>
  static void half(VB yb, VB ub, VB vb, V16& r, V16& g, V16& b) {
    const D16 d;
    V16 y, u8, v8;
    InverseBytes<void>::widen<kU>(yb, ub, vb, y, u8, v8);
    auto k = [&](std::int16_t c) { return hn::Set(d, c); };
    r = hn::Add(y, hn::MulHigh(hn::ShiftRight<5>(v8), k(9338)));
    const V16 gs = hn::Add(hn::MulHigh(hn::ShiftRight<4>(u8), k(-3227)), hn::MulHigh(hn::ShiftRight<4>(v8), k(-4759)));
    g = hn::Add(y, hn::ShiftRight<1>(gs));
    b = hn::Add(y, hn::MulHigh(hn::ShiftRight<5>(u8), k(16645)));
  }
};

// Inverse byte forms over the chroma scaled to x 2^(8 - kShift), an
// arithmetic shift of the widened x 2^8: T::rgb(y, u, v, r, g, b).
template <class T, int kShift>
struct ScaledChromaBytes : InverseBytes<ScaledChromaBytes<T, kShift>> {
  template <bool kU>
  static void half(VB yb, VB ub, VB vb, V16& r, V16& g, V16& b) {
    V16 y, u8, v8;
    InverseBytes<void>::widen<kU>(yb, ub, vb, y, u8, v8);
    T::rgb(y, hn::ShiftRight<kShift>(u8), hn::ShiftRight<kShift>(v8), r, g, b);
  }
};
inline V16 mulHigh16(V16 x, std::int16_t k) { return hn::MulHigh(x, hn::Set(D16(), k)); }

// IY1: each product floored alone, fl(k x / 2^13) the high half of (x 2^3) k.
struct IY1Terms {
  static void rgb(V16 y, V16 u, V16 v, V16& r, V16& g, V16& b) {
    r = hn::Add(y, mulHigh16(v, 9339));
    g = hn::Add(hn::Add(y, mulHigh16(u, -3228)), mulHigh16(v, -4760));
    b = hn::Add(y, mulHigh16(u, 16646));
  }
};
template <>
struct Bytes16<IY1> : ScaledChromaBytes<IY1Terms, 5> {};

// IY3: fl(k x / 2^9) the high half of (x 2^7) k, the G terms subtracted
// after their floors, and fl((8 y + t + 4) / 8) one rounding multiply.
struct IY3Terms {
  static void rgb(V16 y, V16 u, V16 v, V16& r, V16& g, V16& b) {
    auto fin = [](V16 t) { return hn::MulFixedPoint15(t, hn::Set(D16(), std::int16_t{4096})); };
    const V16 y8 = hn::ShiftLeft<3>(y);
    r = fin(hn::Add(y8, mulHigh16(v, 4669)));
    g = fin(hn::Sub(hn::Sub(y8, mulHigh16(v, 2380)), mulHigh16(u, 1614)));
    b = fin(hn::Add(y8, mulHigh16(u, 8323)));
  }
};
template <>
struct Bytes16<IY3> : ScaledChromaBytes<IY3Terms, 1> {};

// IY5: fl((2^16 y + k x) / 2^16) = y + fl(k x / 2^16) for R (74710 = 2^16 +
// 9174) and B (133168 = 2^17 + 2096), the fractional parts the high halves of
// x k; G keeps its single floor of a two-product sum (-38075 = -2^16 +
// 27461), exact in 32-bit pair products of (u, v) lanes whose in-block pack
// restores the lane order.
template <>
struct Bytes16<IY5> : InverseBytes<Bytes16<IY5>> {
  template <bool kU>
  static void half(VB yb, VB ub, VB vb, V16& r, V16& g, V16& b) {
    const D16 d;
    V16 y, u8, v8;
    InverseBytes<void>::widen<kU>(yb, ub, vb, y, u8, v8);
    const V16 u = hn::ShiftRight<8>(u8), v = hn::ShiftRight<8>(v8);
    r = hn::Add(hn::Add(y, v), hn::MulHigh(v, hn::Set(d, 9174)));
    b = hn::Add(hn::Add(y, hn::ShiftRight<7>(u8)), hn::MulHigh(u, hn::Set(d, 2096)));
    const V16 w = PairSums16::weights(-25820, 27461);
    const auto lo = hn::ShiftRight<16>(PairSums16::madd(hn::InterleaveLower(d, u, v), w));
    const auto hi = hn::ShiftRight<16>(PairSums16::madd(hn::InterleaveUpper(d, u, v), w));
    g = hn::Add(hn::Sub(y, v), hn::ReorderDemote2To(d, lo, hi));
  }
};

// IC1, IC2 (kY, kR, kGr, kGb, kB, kShift as Q9Ycc) and IC3 (negative G
// constants: G adds its two terms, each floored as a negative; no rounding
// term, so the final shift is a plain one). (y - 16) 2^6 is the pair product
// of the bytes (y, 16) with (64, -64), and fl(kY (y - 16) / 2^9) the high half
// of its product with 2 kY. The chroma bytes arrive with the top bit flipped,
// so widening gives (c - 128) 2^8: an even constant k multiplies it as k / 2,
// an odd one multiplies (c - 128) 2^7.
template <std::int16_t kY, std::int16_t kR, std::int16_t kGr, std::int16_t kGb, std::int16_t kB, int kShift,
          bool kRound = true>
struct Q9YccBytes : InverseBytes<Q9YccBytes<kY, kR, kGr, kGb, kB, kShift, kRound>> {
  template <std::int16_t k>
  static V16 q9(V16 c8, V16 c7) {
    const D16 d;
    if constexpr (k % 2 == 0)
      return hn::MulHigh(c8, hn::Set(d, static_cast<std::int16_t>(k / 2)));
    else
      return hn::MulHigh(c7, hn::Set(d, k));
  }
  template <bool kU>
  static void half(VB y, VB cb, VB cr, V16& r, V16& g, V16& b) {
    const D16 d;
    const D8 d8;
    const VB w = hn::BitCast(d8, hn::Set(DU16(), std::uint16_t{0xC040}));  // bytes 64, -64
    const V16 yq = hn::MulHigh(pairProducts(interleaveBytes<kU>(y, hn::Set(d8, std::uint8_t{16})), w),
                               hn::Set(d, static_cast<std::int16_t>(2 * kY)));
    const V16 cb8 = times256<kU>(cb), cr8 = times256<kU>(cr);
    const V16 cb7 = hn::ShiftRight<1>(cb8), cr7 = hn::ShiftRight<1>(cr8);
    const V16 unit = hn::Set(d, static_cast<std::int16_t>(1 << (15 - kShift)));
    auto fin = [&](V16 x) {
      if constexpr (kRound)
        return hn::MulFixedPoint15(x, unit);
      else
        return hn::ShiftRight<kShift>(x);
    };
    const V16 gs = hn::Add(q9<kGr>(cr8, cr7), q9<kGb>(cb8, cb7));
    r = fin(hn::Add(yq, q9<kR>(cr8, cr7)));
    g = fin(kGr < 0 ? hn::Add(yq, gs) : hn::Sub(yq, gs));
    b = fin(hn::Add(yq, q9<kB>(cb8, cb7)));
  }
};
template <>
struct Bytes16<IC1> : Q9YccBytes<4769, 6537, 3330, 1605, 8263, 3> {};
template <>
struct Bytes16<IC2> : Q9YccBytes<9535, 13074, 6660, 3211, 16523, 4> {};
template <>
struct Bytes16<IC3> : Q9YccBytes<9536, 13074, -6660, -3203, 16523, 4, false> {};

// Pixel-lane forms of four-byte to four-byte rows (AVX2): eight pixels a
// vector, a pixel a 32-bit lane. Byte shuffles take each pixel's samples out
// as 16-bit words of its own lane, 16-bit products and pair products
// (pmaddwd) evaluate the form there, and the results leave as bytes 0-2 of
// the lane, byte 3 zero; no sample moves to another pixel's lane.
template <class Form>
struct QuadLanes {
  static constexpr bool kHas = false;
};
#if HWY_TARGET == HWY_AVX2
using DQ = hn::Repartition<std::uint8_t, D32>;  // a vector of four-byte pixels
struct LaneShuffle {
  alignas(32) std::uint8_t b[32];
};
// Byte j of every pixel lane from byte k[j] of the same pixel (0x80: zero).
constexpr LaneShuffle perPixel(std::uint8_t k0, std::uint8_t k1, std::uint8_t k2, std::uint8_t k3) {
  LaneShuffle s{};
  const std::uint8_t k[4] = {k0, k1, k2, k3};
  for (int j = 0; j < 32; ++j) s.b[j] = k[j & 3] >= 0x80 ? 0x80 : static_cast<std::uint8_t>((j & 12) + k[j & 3]);
  return s;
}
// The same pair of 16-bit constants (k0 the low word) in every 32-bit lane.
inline V16 wordPair(std::int16_t k0, std::int16_t k1) { return PairSums16::weights(k0, k1); }

// IY4: R = y + fl((74711 v + 2^15) / 2^16) = y + v + fl((9175 v + 2^15) /
// 2^16) and B = y + 2 u + fl((2097 u + 2^15) / 2^16), the fractions (one
// centred sample each) equal to the rounding multiplies (4587 v) and (1048 u)
// for every sample; G = y - v + fl((27460 v - 25821 u) / 2^16) (-38076 =
// -2^16 + 27460), a pair product of each lane's (v, u) words whose low word
// alone is used. R and B sit in the words of a lane, G in its low word, and
// one unsigned pack and one shuffle put the three bytes in place.
template <>
struct QuadLanes<IY4> {
  static constexpr bool kHas = true;
  template <bool kSwapIn, bool kSwapOut>
  static hn::Vec<DQ> apply(hn::Vec<DQ> px) {
    const D16 d;
    const DQ du;
    constexpr std::uint8_t iy = kSwapIn ? 2 : 0, iv = kSwapIn ? 0 : 2;
    static constexpr LaneShuffle kVU = perPixel(iv, 0x80, 1, 0x80), kYY = perPixel(iy, 0x80, iy, 0x80);
    alignas(32) static constexpr std::uint8_t kOut[32] = {
        kSwapOut ? 1 : 0, 8, kSwapOut ? 0 : 1, 0x80, kSwapOut ? 3 : 2, 10, kSwapOut ? 2 : 3, 0x80,
        kSwapOut ? 5 : 4, 12, kSwapOut ? 4 : 5, 0x80, kSwapOut ? 7 : 6, 14, kSwapOut ? 6 : 7, 0x80,
        kSwapOut ? 1 : 0, 8, kSwapOut ? 0 : 1, 0x80, kSwapOut ? 3 : 2, 10, kSwapOut ? 2 : 3, 0x80,
        kSwapOut ? 5 : 4, 12, kSwapOut ? 4 : 5, 0x80, kSwapOut ? 7 : 6, 14, kSwapOut ? 6 : 7, 0x80};
    const V16 x = hn::Sub(hn::BitCast(d, hn::TableLookupBytes(px, hn::Load(du, kVU.b))), hn::Set(d, 128));
    const V16 y = hn::BitCast(d, hn::TableLookupBytes(px, hn::Load(du, kYY.b)));
    const V16 rb = hn::Add(hn::Add(y, hn::Mul(x, wordPair(1, 2))), hn::MulFixedPoint15(x, wordPair(4587, 1048)));
    const V16 g = hn::Add(hn::Sub(y, x), hn::BitCast(d, hn::ShiftRight<16>(PairSums16::madd(x, wordPair(27460, -25821)))));
    return hn::TableLookupBytes(packU8(rb, g), hn::Load(du, kOut));
  }
};
#endif

// Byte forms that also take (v 2^8) halves, and sources of four-byte pixels.
template <class F, class = void>
struct WideForm : std::false_type {};
template <class F>
struct WideForm<F, std::void_t<decltype(F::kWide)>> : std::true_type {};
template <class R, class = void>
struct QuadSource : std::false_type {};
template <class R>
struct QuadSource<R, std::void_t<decltype(R::kQuads)>> : std::bool_constant<R::kQuads> {};

// Pixels i0 to i1 of a row by one form: runs of kLanes pixels in vectors of
// 32-bit (or 16-bit) lanes, the rest one at a time; all evaluate the same
// form exactly.
template <class Form, Alpha kA, class SR, class DR>
inline void convertRun(const SR& s, const DR& d, int i0, int i1) {
  int i = i0;
  if constexpr (QuadLanes<Form>::kHas && QuadSource<SR>::value && DR::kFields) {
#if HWY_TARGET == HWY_AVX2
    // Local copies of the rows: the byte stores cannot change their pointers.
    const SR src = s;
    const DR dst = d;
    constexpr int kV = static_cast<int>(HWY_LANES(std::int32_t));
    for (; i + kV <= i1; i += kV)
      dst.template putFields<kA>(
          i, QuadLanes<Form>::template apply<SR::kSwapped, DR::kSwapped>(hn::LoadU(DQ(), src.p + 4 * i)));
#endif
  } else if constexpr (Bytes16<Form>::kHas) {
    for (; i + kLanes <= i1; i += kLanes) {
      VB x, y, z;
      if constexpr (WideForm<Bytes16<Form>>::value && QuadSource<SR>::value) {
        // Four-byte pixels: the grouped channels widen straight from the
        // quad groups; the three results then take quadOrder once each.
        const QuadGroups q = groupQuads(s.p + 4 * i);
        const D8 d8;
        V16 c0[2] = {times256<false>(hn::BitCast(d8, q.lo01)), times256<false>(hn::BitCast(d8, q.lo23))};
        const V16 c1[2] = {times256<true>(hn::BitCast(d8, q.lo01)), times256<true>(hn::BitCast(d8, q.lo23))};
        V16 c2[2] = {times256<false>(hn::BitCast(d8, q.hi01)), times256<false>(hn::BitCast(d8, q.hi23))};
        if constexpr (SR::kSwapped) std::swap(c0, c2);
        Bytes16<Form>::applyWide(c0, c1, c2, x, y, z);
        x = quadOrder(x), y = quadOrder(y), z = quadOrder(z);
      } else {
        VB a, b, c;
        s.loadBytes(i, a, b, c);
        Bytes16<Form>::apply(a, b, c, x, y, z);
      }
      d.template storeBytes<kA>(i, x, y, z);
    }
  } else if constexpr (Lanes16<Form>::kHas && (FourByte16<Lanes16<Form>>::value || !(SR::kFields && DR::kFields))) {
    // Each 128-bit block's low and high eight bytes widen by interleaving
    // with zero, and the in-block saturating pack (the clamp of every
    // channel) puts each result back at its pixel: the lanes' own order
    // never leaves the block.
    const VB zero = hn::Zero(D8());
    for (; i + kLanes <= i1; i += kLanes) {
      hn::Vec<D8> a, b, c;
      s.loadBytes(i, a, b, c);
      V16 r0, g0, b0, r1, g1, b1;
      Lanes16<Form>::apply(pairBytes<false>(a, zero), pairBytes<false>(b, zero), pairBytes<false>(c, zero), r0, g0, b0);
      Lanes16<Form>::apply(pairBytes<true>(a, zero), pairBytes<true>(b, zero), pairBytes<true>(c, zero), r1, g1, b1);
      d.template storeBytes<kA>(i, packU8(r0, r1), packU8(g0, g1), packU8(b0, b1));
    }
  }
  for (; i + kLanes <= i1; i += kLanes) {
    Run r = s.load(i);
    for (auto& q : r.q) q = Form::apply(q);
    d.template store<kA>(i, r);
  }
  for (; i < i1; ++i) d.template put<kA>(i, Form::apply(s(i)));
}

template <class P, class SR, class DR>
inline void convertRow(const SR& s, const DR& d, int n, int w) {
  convertRun<typename P::Block, P::kBA>(s, d, 0, n);
  convertRun<typename P::Tail, P::kTA>(s, d, n, w);
}

template <class P, class S, class D>
void convertImage(const S& s, const D& d, ImageSize size) {
  const int n = blockCount<P::kS>(size.width);
  for (std::int64_t y = 0; y < size.height; ++y) convertRow<P>(s.row(y), d.row(y), n, size.width);
}

// A plan of one form, pixel after pixel from the first row on, each pixel
// read whole before its results are written: the in-order result for a
// source and destination that overlap.
template <class P, class S, class D>
void convertPixels(const S& s, const D& d, ImageSize size) {
  static_assert(std::is_same_v<typename P::Block, typename P::Tail> && P::kBA == P::kTA, "one form, one alpha rule");
  for (std::int64_t y = 0; y < size.height; ++y) {
    const auto sr = s.row(y);
    const auto dr = d.row(y);
    for (int i = 0; i < size.width; ++i) dr.template put<P::kBA>(i, P::Block::apply(sr(i)));
  }
}

// The byte-product kernels run where the processor reports the feature.
inline bool hasVnni() { return ownGetFeature(OVK_FEATURE_VNNI) != 0; }

// Picks the byte-product plan or the plain one, per call.
template <class PVnni, class PPlain, class S, class D>
void dispatchImage(const S& s, const D& d, ImageSize size) {
  if (hasVnni())
    convertImage<PVnni>(s, d, size);
  else
    convertImage<PPlain>(s, d, size);
}

// ---- argument tests -------------------------------------------------------

inline bool badSize(ImageSize s) { return s.width < 1 || s.height < 1; }

template <class T>
inline bool anyPlaneNull(T* const* planes, int n) {
  for (int i = 0; i < n; ++i)
    if (planes[i] == nullptr) return true;
  return false;
}

// Order 1: both pointers, then the size.
inline StatusCode checkPacked(const void* src, const void* dst, ImageSize size) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  return badSize(size) ? StatusBadSize : StatusOk;
}

// Plane arrays: the outer pointers first, then (planesAfterSize) the size and
// then the planes, or (!planesAfterSize) the planes and then the size.
// Either array may be absent (nPlanes 0) for an interleaved operand.
template <class A, class B>
inline StatusCode checkPlanes(bool planesAfterSize, const void* srcOuter, A* const* srcPlanes, int nSrc,
                              const void* dstOuter, B* const* dstPlanes, int nDst, ImageSize size) {
  if (srcOuter == nullptr || dstOuter == nullptr) return StatusNullPointer;
  const bool planeNull = (nSrc > 0 && anyPlaneNull(srcPlanes, nSrc)) || (nDst > 0 && anyPlaneNull(dstPlanes, nDst));
  if (!planesAfterSize && planeNull) return StatusNullPointer;
  if (badSize(size)) return StatusBadSize;
  return planeNull ? StatusNullPointer : StatusOk;
}

}  // namespace ovk::color

#endif  // OVK_COLOR_YUV_PIXEL_ROWS_H
