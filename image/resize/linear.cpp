// Linear resize drivers and row processors.
#include "image/resize/linear.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/arith/region.h"
#include "signal/frame/fpctl.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image::resize {
namespace {

// Vector tag of the row kernels: at most 256 bits. They are laid out for
// one or two 128-bit blocks a vector (pixels per block, block pairs, the
// two-block weight spreads); an AVX-512 build runs them on 256-bit vectors,
// the same operations as the AVX2 build and so the same bits.
template <class T>
using VecTag = hn::CappedTag<T, 32 / sizeof(T)>;

constexpr int kInMemTop = 0x10, kInMemBottom = 0x20, kInMemLeft = 0x40, kInMemRight = 0x80;

// Source index of tap t on an axis of n pixels (n >= 2); sides flagged as
// readable memory keep the tap as it is.
inline std::int64_t mapTap(std::int64_t t, std::int64_t n, bool mirror, bool memLow,
                           bool memHigh) {
  if (t < 0 && !memLow) return mirror ? std::min<std::int64_t>(-t, n - 1) : 0;
  if (t >= n && !memHigh) return mirror ? std::max<std::int64_t>(2 * n - 2 - t, 0) : n - 1;
  return t;
}

std::int64_t r32(std::int64_t n) { return (n + 31) & ~std::int64_t{31}; }

template <class T, class D>
inline T* byteOffset(T* p, D bytes) {
  using B = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<B*>(p) + bytes);
}

// Destinations of at least this many bytes are written with streaming
// stores, around the caches they would not stay in.
constexpr std::int64_t kStreamBytes = std::int64_t{2} << 20;

template <class D>
inline void putVec(D d, hn::Vec<D> v, hn::TFromD<D>* p, bool stream) {
  if (stream)
    hn::Stream(v, d, p);
  else
    hn::StoreU(v, d, p);
}

// Elements from p to the first address aligned to `bytes` (a multiple of
// the element size), or -1 when p is not aligned to its element size.
template <class T>
inline std::int64_t alignHead(const T* p, std::size_t bytes) {
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
  if (a % sizeof(T) != 0) return -1;
  return static_cast<std::int64_t>((bytes - a % bytes) % bytes / sizeof(T));
}

// Fixed point, 8-bit data: rows hold the value times 64.
struct Q14 {
  using T = std::uint8_t;
  using Row = std::int16_t;
  static const std::int16_t* wx(const ResizeAxis& a, std::int64_t x) { return a.coeffsQ14 + 2 * x; }
  static std::int32_t wy(const ResizeAxis& a, std::int64_t y) { return a.coeffsQ14[y]; }
  template <int C>
  static void pixel(const T* a, const T* b, const std::int16_t* w, std::int64_t i, Row* out) {
    const std::int32_t wl = w[2 * i], wr = w[2 * i + 1];
    for (int c = 0; c < C; ++c) out[C * i + c] = static_cast<Row>((a[c] * wl + b[c] * wr + 128) >> 8);
  }
  // Row values of four pixels on 256-bit vectors, one pixel per 128-bit
  // block: pixels i and i + 2 in one vector, i + 1 and i + 3 in the other,
  // so that the in-block pack of the two leaves them in order, four 16-bit
  // lanes each. `pick` gathers a pixel's taps from the 16 bytes at its
  // offset; one lane permute of the four weight pairs spreads each block's
  // pair over its lanes.
  template <class V>
  static hn::Vec<hn::Full256<std::int16_t>> fourPixels(const T* row, const std::int32_t* off,
                                                       const std::int16_t* w, std::int64_t i, V pick) {
    const hn::Full256<std::int32_t> d32;
    const hn::Full256<std::int16_t> d16;
    const hn::Full256<std::uint8_t> d8;
    const hn::Full128<std::uint8_t> d8x16;
    const hn::Full128<std::int32_t> d32x4;
    alignas(32) static constexpr std::int32_t kSpread[2][8] = {{0, 0, 0, 0, 2, 2, 2, 2}, {1, 1, 1, 1, 3, 3, 3, 3}};
    auto gather = [&](std::int64_t p, std::int64_t q) {
      const auto v = hn::Combine(d8, hn::LoadU(d8x16, row + off[q]), hn::LoadU(d8x16, row + off[p]));
      return hn::BitCast(d16, hn::TableLookupBytesOr0(v, pick));
    };
    const auto pairs = hn::ZeroExtendVector(d32, hn::LoadU(d32x4, reinterpret_cast<const std::int32_t*>(w + 2 * i)));
    const auto round = hn::Set(d32, 128);
    auto unused = hn::Zero(d32);
    const auto a = hn::ReorderWidenMulAccumulate(
        d32, gather(i, i + 2), hn::BitCast(d16, hn::TableLookupLanes(pairs, hn::SetTableIndices(d32, kSpread[0]))),
        round, unused);
    const auto b = hn::ReorderWidenMulAccumulate(
        d32, gather(i + 1, i + 3), hn::BitCast(d16, hn::TableLookupLanes(pairs, hn::SetTableIndices(d32, kSpread[1]))),
        round, unused);
    return hn::ReorderDemote2To(d16, hn::ShiftRight<8>(a), hn::ShiftRight<8>(b));
  }
  // Vector horizontal pass over interior columns [i, hi) of one- and
  // four-channel rows; returns the first column left to the scalar loop.
  // Each 128-bit block gathers its taps from 16 source bytes at its first
  // column's offset with one byte shuffle (zero-extending to 16 bits), and
  // one pairwise multiply-add (s0 wl + s1 wr, adjacent pairs summed in lane
  // order on x86) applies the stored weight pairs. Every block reads the
  // 16 bytes from its first column's offset (`kReach`: the driver hands over
  // only columns with that many bytes left in the row). C1 blocks need their
  // four columns' taps within 16 bytes (`narrow`, checked per tile).
  template <int C>
  static constexpr std::int64_t kReach = 16;
  template <int C>
  static std::int64_t interior(const T* row, const std::int32_t* off, const std::int16_t* w,
                               Row* out, std::int64_t i, std::int64_t hi, bool narrow) {
    if constexpr (C == 3) {
      // One pixel per 128-bit block: channel c takes bytes c and c + 3, the
      // fourth pair is zero. The 64-bit store's fourth lane spills into the
      // next pixel, written after it; the last column is left to the scalar
      // loop.
      const hn::Full128<std::int32_t> d32;
      const hn::Full128<std::int16_t> d16;
      const hn::Full128<std::uint8_t> d8;
      const hn::Full64<std::int16_t> dOut;
      alignas(16) static constexpr std::uint8_t kPick[16] = {0, 0x80, 3, 0x80, 1, 0x80, 4, 0x80,
                                                             2, 0x80, 5, 0x80, 0x80, 0x80, 0x80, 0x80};
      const auto pick = hn::Load(d8, kPick);
      const auto round = hn::Set(d32, 128);
      const VecTag<std::int32_t> dw32;
      if constexpr (hn::MaxLanes(dw32) == 8) {
        // Two pixels per 256-bit vector, one in each block; two 64-bit stores.
        const hn::Repartition<std::int16_t, decltype(dw32)> dw16;
        const hn::Repartition<std::uint8_t, decltype(dw32)> dw8;
        const hn::Rebind<std::int16_t, decltype(dw32)> dwOut;
        const auto pick2 = hn::Combine(dw8, pick, pick);
        const auto round2 = hn::Set(dw32, 128);
        {
          // Four pixels a step (`fourPixels`); a byte shuffle within each
          // block and a lane permute then close up each pixel's three
          // channels: one 128-bit and one 64-bit store, no spill.
          alignas(16) static constexpr std::uint8_t kClose[16] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13,
                                                                  0x80, 0x80, 0x80, 0x80};
          alignas(32) static constexpr std::int32_t kJoin[8] = {0, 1, 2, 4, 5, 6, 3, 7};
          const auto join = hn::SetTableIndices(dw32, kJoin);
          const auto close = hn::LoadDup128(dw8, kClose);
          const hn::Full128<std::int16_t> h16;
          for (; i + 4 <= hi; i += 4) {
            const auto packed = fourPixels(row, off, w, i, pick2);
            const auto closed = hn::BitCast(dw32, hn::TableLookupBytes(hn::BitCast(dw8, packed), close));
            const auto joined = hn::BitCast(dw16, hn::TableLookupLanes(closed, join));
            hn::StoreU(hn::LowerHalf(h16, joined), h16, out + 3 * i);
            hn::StoreU(hn::LowerHalf(dOut, hn::UpperHalf(h16, joined)), dOut, out + 3 * i + 8);
          }
        }
        for (; i + 2 < hi; i += 2) {
          const auto bytes = hn::Combine(dw8, hn::LoadU(d8, row + off[i + 1]), hn::LoadU(d8, row + off[i]));
          const auto src = hn::BitCast(dw16, hn::TableLookupBytesOr0(bytes, pick2));
          std::int32_t p0, p1;
          std::memcpy(&p0, w + 2 * i, sizeof(p0));
          std::memcpy(&p1, w + 2 * i + 2, sizeof(p1));
          const auto wv = hn::BitCast(dw16, hn::Combine(dw32, hn::Set(d32, p1), hn::Set(d32, p0)));
          auto unused = hn::Zero(dw32);
          const auto sum = hn::ReorderWidenMulAccumulate(dw32, src, wv, round2, unused);
          const auto v = hn::DemoteTo(dwOut, hn::ShiftRight<8>(sum));
          hn::StoreU(hn::LowerHalf(dOut, v), dOut, out + 3 * i);
          hn::StoreU(hn::UpperHalf(dOut, v), dOut, out + 3 * i + 3);
        }
      }
      for (; i + 1 < hi; ++i) {
        const auto src = hn::BitCast(d16, hn::TableLookupBytesOr0(hn::LoadU(d8, row + off[i]), pick));
        std::int32_t pair;
        std::memcpy(&pair, w + 2 * i, sizeof(pair));
        auto unused = hn::Zero(d32);
        const auto sum = hn::ReorderWidenMulAccumulate(d32, src, hn::BitCast(d16, hn::Set(d32, pair)), round, unused);
        hn::StoreU(hn::DemoteTo(dOut, hn::ShiftRight<8>(sum)), dOut, out + 3 * i);
      }
      return i;
    } else {
      const VecTag<std::int32_t> d32;
      const hn::Repartition<std::int16_t, decltype(d32)> d16;
      const hn::Repartition<std::uint8_t, decltype(d32)> d8;
      const hn::Rebind<std::int16_t, decltype(d32)> dOut;
      const hn::Full128<std::uint8_t> d8x16;
      constexpr std::int64_t kBlocks = hn::MaxLanes(d32) / 4;
      const auto round = hn::Set(d32, 128);
      auto loadBlocks = [&](const std::int32_t* o) {
        if constexpr (kBlocks == 2)
          return hn::Combine(d8, hn::LoadU(d8x16, row + o[kBlocks == 2 ? (C == 1 ? 4 : 1) : 0]),
                             hn::LoadU(d8x16, row + o[0]));
        else
          return hn::LoadU(d8x16, row + o[0]);
      };
      if constexpr (C == 1) {
        if (!narrow) return i;
        const auto hiBits = hn::Set(d32, static_cast<std::int32_t>(0x80008000u));
        constexpr std::int64_t kStep = 4 * kBlocks;
        for (; i + kStep <= hi; i += kStep) {
          const auto o = hn::LoadU(d32, off + i);
          const auto rel = hn::Sub(o, hn::Broadcast<0>(o));
          const auto idx = hn::Or(hn::Or(rel, hn::ShiftLeft<16>(hn::Add(rel, hn::Set(d32, 1)))), hiBits);
          const auto src = hn::BitCast(d16, hn::TableLookupBytesOr0(loadBlocks(off + i), hn::BitCast(d8, idx)));
          auto unused = hn::Zero(d32);
          const auto sum = hn::ReorderWidenMulAccumulate(d32, src, hn::LoadU(d16, w + 2 * i), round, unused);
          hn::StoreU(hn::DemoteTo(dOut, hn::ShiftRight<8>(sum)), dOut, out + i);
        }
      } else {
        // One pixel per block: channel c takes bytes c and c + 4.
        alignas(16) static constexpr std::uint8_t kPick[16] = {0, 0x80, 4, 0x80, 1, 0x80, 5, 0x80,
                                                               2, 0x80, 6, 0x80, 3, 0x80, 7, 0x80};
        const auto pick = hn::LoadDup128(d8, kPick);
        if constexpr (kBlocks == 2)
          for (; i + 4 <= hi; i += 4) hn::StoreU(fourPixels(row, off, w, i, pick), d16, out + 4 * i);
        for (; i + kBlocks <= hi; i += kBlocks) {
          const auto src = hn::BitCast(d16, hn::TableLookupBytesOr0(loadBlocks(off + i), pick));
          // Weight pair of each block's pixel, repeated over its four channels.
          const auto pairs = hn::LoadU(hn::Full128<std::int32_t>(), reinterpret_cast<const std::int32_t*>(w + 2 * i));
          const auto wv = [&] {
            if constexpr (kBlocks == 2)
              return hn::Combine(d32, hn::Broadcast<1>(pairs), hn::Broadcast<0>(pairs));
            else
              return hn::Broadcast<0>(pairs);
          }();
          auto unused = hn::Zero(d32);
          const auto sum = hn::ReorderWidenMulAccumulate(d32, src, hn::BitCast(d16, wv), round, unused);
          hn::StoreU(hn::DemoteTo(dOut, hn::ShiftRight<8>(sum)), dOut, out + 4 * i);
        }
      }
      return i;
    }
  }
  // A frame pixel (its 2x2 neighbourhood leaves the image): both
  // directions in Q14 sums finished to whole numbers by [v] = (v + 8192 +
  // bit 14 of v) >> 14, the horizontal values of the upper and lower tap rows
  // first, then the vertical blend of the two. Replicated taps make this the
  // plain horizontal blend in the top and bottom rows and the plain vertical
  // blend in the side columns.
  template <int C>
  static void framePixel(const T* ra, const T* rb, std::int64_t p, std::int64_t q,
                         const ResizeAxis& ax, const ResizeAxis& ay, std::int64_t I, std::int64_t J,
                         bool /*mirror*/, bool /*rowBand*/, T* out) {
    auto fin = [](std::int32_t v) { return (v + 8192 + ((v >> 14) & 1)) >> 14; };
    const std::int32_t w0 = ax.coeffsQ14[2 * I], w1 = ax.coeffsQ14[2 * I + 1];
    const std::int32_t t = ay.coeffsQ14[J];
    for (int c = 0; c < C; ++c) {
      const std::int32_t ha = fin(ra[p + c] * w0 + ra[q + c] * w1);
      const std::int32_t hb = fin(rb[p + c] * w0 + rb[q + c] * w1);
      const std::int32_t v = fin((hb - ha) * t + ha * 16384);
      out[c] = static_cast<T>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
  // The vertical blend: the two rows' values interleaved into 16-bit pairs
  // and one pairwise multiply-add with (16384 - wy, wy). The in-block
  // interleave and the in-block saturating pack of the two 32-bit halves
  // cancel, so the 16-bit results come in order; the pack's saturation and
  // the byte narrowing's equal the scalar clamp.
  static void vertical(const Row* r0, const Row* r1, std::int32_t w, T* d, std::int64_t n, bool stream) {
    const std::int32_t w0 = 16384 - w;
    const VecTag<std::int16_t> d16;
    const hn::Repartition<std::int32_t, decltype(d16)> d32;
    const hn::Rebind<std::uint8_t, decltype(d16)> d8;
    const std::int64_t n16 = static_cast<std::int64_t>(hn::Lanes(d16));
    const auto pair = hn::BitCast(d16, hn::Set(d32, static_cast<std::int32_t>((static_cast<std::uint32_t>(w) << 16) |
                                                                           (static_cast<std::uint32_t>(w0) & 0xFFFFu))));
    const auto round = hn::Set(d32, 1 << 19);
    std::int64_t i = 0;
    // Streaming stores start at the first aligned element.
    const std::int64_t head = alignHead(d, n16);
    const bool st = stream && head <= n;
    if (st) {
      verticalFrom(r0, r1, w, d, 0, head);
      i = head;
    }
    for (; i + n16 <= n; i += n16) {
      const auto a = hn::LoadU(d16, r0 + i), b = hn::LoadU(d16, r1 + i);
      auto unused = hn::Zero(d32);
      const auto lo = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveLower(d16, a, b), pair, round, unused);
      const auto hi = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveUpper(d16, a, b), pair, round, unused);
      const auto v = hn::ReorderDemote2To(d16, hn::ShiftRight<20>(lo), hn::ShiftRight<20>(hi));
      putVec(d8, hn::DemoteTo(d8, v), d + i, st);
    }
    verticalFrom(r0, r1, w, d, i, n);
  }
  // Scalar vertical blend of elements [i, n).
  static void verticalFrom(const Row* r0, const Row* r1, std::int32_t w, T* d, std::int64_t i, std::int64_t n) {
    const std::int32_t w0 = 16384 - w;
    for (; i < n; ++i) {
      const std::int32_t v = (r0[i] * w0 + r1[i] * w + (1 << 19)) >> 20;
      d[i] = static_cast<T>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
};

// Floating point: float rows for 8u, 16u, 16s and 32f data, double rows for
// 64f. Integer destinations round in the thread's rounding mode (to nearest
// even by default) and saturate.
template <class TT, class W>
struct Real {
  using T = TT;
  using Row = W;
  static const W* wx(const ResizeAxis& a, std::int64_t x) {
    if constexpr (std::is_same_v<W, float>)
      return a.coeffs32f + x;
    else
      return a.coeffs64f + x;
  }
  static W wy(const ResizeAxis& a, std::int64_t y) { return *wx(a, y); }
  // Float rows on 256-bit vectors hold two pixels of four lanes.
  static constexpr bool kPairs = sizeof(W) == 4 && hn::MaxLanes(VecTag<W>()) == 8;
  // Stores two pixels of one vector (three channels: two four-lane stores,
  // the second's last lane spilling into the next pixel).
  template <int C, class V>
  static void storePair(V v, W* out) {
    const hn::FixedTag<W, 4> d;
    if constexpr (C == 4) {
      hn::StoreU(v, VecTag<W>(), out);
    } else {
      hn::StoreU(hn::LowerHalf(d, v), d, out);
      hn::StoreU(hn::UpperHalf(d, v), d, out + 3);
    }
  }
  // N source elements from p, widened to the row type.
  template <class D>
  static hn::Vec<D> loadRow(D d, const T* p) {
    if constexpr (std::is_same_v<T, W>) {
      return hn::LoadU(d, p);
    } else {
      const hn::Rebind<std::int32_t, D> di;
      return hn::ConvertTo(d, hn::PromoteTo(di, hn::LoadU(hn::Rebind<T, D>(), p)));
    }
  }
  // Vector horizontal pass over interior columns [i, hi); returns the first
  // column left to the scalar loop. Each row value is s0 + w (s1 - s0) with
  // one fused multiply-add, as in `pixel`. One channel: a vector of N columns
  // whose taps lie within 2N elements from its first tap picks both taps
  // from two loaded vectors by lane index (wider groups take the scalar
  // loop). Three and four channels: one pixel per four-lane vector, its
  // channels contiguous; three-channel stores write one lane into the next
  // pixel, which is computed after it. No load reaches more than `kReach`
  // elements beyond a column's left-tap offset (the driver hands over only
  // columns with that many elements left in the row).
  template <int C>
  static constexpr std::int64_t kReach =
      C == 1 ? 2 * static_cast<std::int64_t>(hn::MaxLanes(VecTag<W>())) + 1 : C + 4;
  template <int C>
  static std::int64_t interior(const T* row, const std::int32_t* off, const W* w, Row* out,
                               std::int64_t i, std::int64_t hi, bool) {
    if constexpr (C == 1) {
      const VecTag<W> d;
      const hn::RebindToSigned<decltype(d)> di;
      const hn::Rebind<std::int32_t, decltype(d)> d32;
      const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(d));
      using I = hn::TFromD<decltype(di)>;
      const auto one = hn::Set(di, 1), lanes = hn::Set(di, static_cast<I>(n));
      const auto lowBits = hn::Set(di, static_cast<I>(n - 1));
      if constexpr (std::is_same_v<T, double> && hn::MaxLanes(d) == 4) {
        // Both taps of a column are neighbours: one 128-bit load each, two
        // columns two apart per vector, so that the in-block interleaves of
        // the two vectors give the left and right taps in column order.
        const hn::Full128<W> dp;
        for (; i + 4 <= hi; i += 4) {
          const auto a = hn::Combine(d, hn::LoadU(dp, row + off[i + 2]), hn::LoadU(dp, row + off[i]));
          const auto b = hn::Combine(d, hn::LoadU(dp, row + off[i + 3]), hn::LoadU(dp, row + off[i + 1]));
          const auto s0 = hn::InterleaveLower(d, a, b), s1 = hn::InterleaveUpper(d, a, b);
          hn::StoreU(hn::MulAdd(hn::LoadU(d, w + i), hn::Sub(s1, s0), s0), d, out + i);
        }
        return i;
      }
      for (; i + n <= hi; i += n) {
        const std::int64_t base = off[i];
        const std::int64_t span = off[i + n - 1] + 1 - base;
        if (span >= 2 * n) {
          for (std::int64_t k = i; k < i + n; ++k) pixel<1>(row + off[k], row + off[k] + 1, w, k, out);
          continue;
        }
        const auto rel = hn::Sub(hn::LoadU(d32, off + i), hn::Set(d32, static_cast<std::int32_t>(base)));
        const auto idx = [&] {
          if constexpr (sizeof(W) == 4)
            return rel;
          else
            return hn::PromoteTo(di, rel);
        }();
        if constexpr (std::is_same_v<T, W>) {
          // The right taps sit in the same lanes of the vectors loaded one
          // element further on; a group within one vector needs no blend.
          const auto ix = hn::IndicesFromVec(d, hn::And(idx, lowBits));
          const auto a = hn::LoadU(d, row + base), a1 = hn::LoadU(d, row + base + 1);
          hn::Vec<decltype(d)> s0, s1;
          if (span < n) {
            s0 = hn::TableLookupLanes(a, ix);
            s1 = hn::TableLookupLanes(a1, ix);
          } else {
            const auto fromA = hn::RebindMask(d, hn::Lt(idx, lanes));
            const auto b = hn::LoadU(d, row + base + n), b1 = hn::LoadU(d, row + base + n + 1);
            s0 = hn::IfThenElse(fromA, hn::TableLookupLanes(a, ix), hn::TableLookupLanes(b, ix));
            s1 = hn::IfThenElse(fromA, hn::TableLookupLanes(a1, ix), hn::TableLookupLanes(b1, ix));
          }
          hn::StoreU(hn::MulAdd(hn::LoadU(d, w + i), hn::Sub(s1, s0), s0), d, out + i);
          continue;
        }
        const auto a = loadRow(d, row + base), b = loadRow(d, row + base + n);
        auto pick = [&](hn::Vec<decltype(di)> k) {
          const auto fromA = hn::RebindMask(d, hn::Lt(k, lanes));
          const auto ix = hn::IndicesFromVec(d, hn::And(k, lowBits));
          return hn::IfThenElse(fromA, hn::TableLookupLanes(a, ix), hn::TableLookupLanes(b, ix));
        };
        const auto s0 = pick(idx), s1 = pick(hn::Add(idx, one));
        hn::StoreU(hn::MulAdd(hn::LoadU(d, w + i), hn::Sub(s1, s0), s0), d, out + i);
      }
      return i;
    } else {
      const hn::FixedTag<W, 4> d;
      if constexpr (kPairs) {
        // Two pixels per vector, one in each half.
        const VecTag<W> d2;
        for (; i + (C == 3 ? 2 : 1) < hi; i += 2) {
          const std::int64_t o0 = off[i], o1 = off[i + 1];
          const auto s0 = hn::Combine(d2, loadRow(d, row + o1), loadRow(d, row + o0));
          const auto s1 = hn::Combine(d2, loadRow(d, row + o1 + C), loadRow(d, row + o0 + C));
          const auto wv = hn::Combine(d2, hn::Set(d, w[i + 1]), hn::Set(d, w[i]));
          storePair<C>(hn::MulAdd(wv, hn::Sub(s1, s0), s0), out + C * i);
        }
      }
      for (; i < hi; ++i) {
        if (C == 3 && i + 1 >= hi) break;
        const std::int64_t o = off[i];
        const auto s0 = loadRow(d, row + o), s1 = loadRow(d, row + o + C);
        hn::StoreU(hn::MulAdd(hn::Set(d, w[i]), hn::Sub(s1, s0), s0), d, out + C * i);
      }
      return i;
    }
  }
  template <int C>
  static void pixel(const T* a, const T* b, const W* w, std::int64_t i, Row* out) {
    for (int c = 0; c < C; ++c) {
      const W s0 = static_cast<W>(region::ld(a, c)), s1 = static_cast<W>(region::ld(b, c));
      out[C * i + c] = std::fma(w[i], s1 - s0, s0);
    }
  }
  // Float frame pixels. Mirror: a full blend of the reflected taps, A = wx dA
  // + s(a,p), D = wx dB + (s(b,p) - A), v = wy D + A (fused, differences of
  // integer data exact). Replicate: one blend within a row (top and bottom
  // rows) or within a column (side columns), s0 + w (s1 - s0) fused; 16s
  // rounds the weighted difference before adding s0.
  static T store(W v) {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(v);
    } else {
      constexpr W lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
      const W r = std::nearbyint(v);
      return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
    }
  }
  static W diff(T s1, T s0) {
    if constexpr (std::is_floating_point_v<T>)
      return static_cast<W>(s1 - s0);
    else
      return static_cast<W>(std::int32_t{s1} - std::int32_t{s0});
  }
  static T blend(T s0, T s1, W w) {
    if constexpr (std::is_same_v<T, std::int16_t>) {
      const std::int32_t v = static_cast<std::int32_t>(std::nearbyint(w * diff(s1, s0))) + s0;
      return static_cast<T>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
    } else {
      return store(std::fma(w, diff(s1, s0), static_cast<W>(s0)));
    }
  }
  template <int C>
  static void framePixel(const T* ra, const T* rb, std::int64_t p, std::int64_t q,
                         const ResizeAxis& ax, const ResizeAxis& ay, std::int64_t I, std::int64_t J,
                         bool mirror, bool rowBand, T* out) {
    const W wx = *Real::wx(ax, I), wy = Real::wy(ay, J);
    for (int c = 0; c < C; ++c) {
      if (mirror) {
        const W A =
            std::fma(wx, diff(region::ld(ra, q + c), region::ld(ra, p + c)), static_cast<W>(region::ld(ra, p + c)));
        const W D =
            std::fma(wx, diff(region::ld(rb, q + c), region::ld(rb, p + c)), static_cast<W>(region::ld(rb, p + c)) - A);
        region::st(out, c, store(std::fma(wy, D, A)));
      } else if (rowBand) {
        region::st(out, c, blend(region::ld(ra, p + c), region::ld(ra, q + c), wx));
      } else {
        region::st(out, c, blend(region::ld(ra, p + c), region::ld(rb, p + c), wy));
      }
    }
  }
  static void storeRow(const W* v, T* d, std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) d[i] = store(v[i]);
  }
  // Exact halving on both axes: output pixel (i, j) blends source columns
  // 2i, 2i + 1 of rows 2j, 2j + 1 with the tables' weights, the same two
  // horizontal values and vertical blend as the row passes, in one pass
  // (no frame: every tap lies in the image). One channel deinterleaves the
  // even and odd columns of two vectors; three and four channels take one
  // pixel per four-lane vector (three-channel stores spill one lane into
  // the next pixel, written after it). Integer data go through `tmp` (C w
  // row values) to the rounding store.
  template <int C>
  static void halve(const T* src, std::int64_t srcStep, T* dst, std::int64_t dstStep, const W* wx,
                    const ResizeAxis& ay, std::int64_t dstY, std::int64_t w, std::int64_t h, W* tmp,
                    bool stream) {
    constexpr bool kDirect = std::is_same_v<T, W>;
    for (std::int64_t j = 0; j < h; ++j) {
      const T* a = byteOffset(src, 2 * j * srcStep);
      const T* b = byteOffset(a, srcStep);
      T* d = byteOffset(dst, j * dstStep);
      W* out = [&] {
        if constexpr (kDirect)
          return d;
        else
          return tmp;
      }();
      const W wy = Real::wy(ay, dstY + j);
      auto one = [&](std::int64_t i) {
        for (int c = 0; c < C; ++c) {
          const std::int64_t e = 2 * C * i + c;
          auto blend = [&](const T* r) {
            const W s0 = static_cast<W>(r[e]), s1 = static_cast<W>(r[e + C]);
            return std::fma(wx[i], s1 - s0, s0);
          };
          const W ha = blend(a), hb = blend(b);
          out[C * i + c] = std::fma(wy, hb - ha, ha);
        }
      };
      std::int64_t i = 0;
      // Streaming stores (direct rows only) start at the first vector-aligned
      // pixel; pixels before it take the scalar blend.
      bool st = false;
      if constexpr (kDirect && C != 3) {
        const std::int64_t head = alignHead(out, hn::MaxLanes(VecTag<W>()) * sizeof(W));
        st = stream && head >= 0 && head % C == 0 && head / C <= w;
        if (st)
          for (; i < head / C; ++i) one(i);
      }
      if constexpr (C == 1) {
        const VecTag<W> dv;
        const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(dv));
        const auto vy = hn::Set(dv, wy);
        for (; i + n <= w; i += n) {
          const auto wv = hn::LoadU(dv, wx + i);
          auto blend = [&](const T* r) {
            const auto lo = loadRow(dv, r + 2 * i), hi = loadRow(dv, r + 2 * i + n);
            const auto s0 = hn::ConcatEven(dv, hi, lo), s1 = hn::ConcatOdd(dv, hi, lo);
            return hn::MulAdd(wv, hn::Sub(s1, s0), s0);
          };
          const auto ha = blend(a), hb = blend(b);
          putVec(dv, hn::MulAdd(vy, hn::Sub(hb, ha), ha), out + i, st);
        }
      } else {
        const hn::FixedTag<W, 4> dv;
        const auto vy = hn::Set(dv, wy);
        if constexpr (kPairs) {
          const VecTag<W> d2;
          const auto vy2 = hn::Set(d2, wy);
          for (; i + (C == 3 ? 2 : 1) < w; i += 2) {
            const auto wv = hn::Combine(d2, hn::Set(dv, wx[i + 1]), hn::Set(dv, wx[i]));
            auto blend = [&](const T* r) {
              const T* p = r + 2 * C * i;
              const auto s0 = hn::Combine(d2, loadRow(dv, p + 2 * C), loadRow(dv, p));
              const auto s1 = hn::Combine(d2, loadRow(dv, p + 3 * C), loadRow(dv, p + C));
              return hn::MulAdd(wv, hn::Sub(s1, s0), s0);
            };
            const auto ha = blend(a), hb = blend(b);
            if constexpr (C == 4)
              putVec(d2, hn::MulAdd(vy2, hn::Sub(hb, ha), ha), out + C * i, st);
            else
              storePair<C>(hn::MulAdd(vy2, hn::Sub(hb, ha), ha), out + C * i);
          }
        }
        for (; i + (C == 3 ? 1 : 0) < w; ++i) {
          const auto wv = hn::Set(dv, wx[i]);
          auto blend = [&](const T* r) {
            const auto s0 = loadRow(dv, r + 2 * C * i), s1 = loadRow(dv, r + 2 * C * i + C);
            return hn::MulAdd(wv, hn::Sub(s1, s0), s0);
          };
          const auto ha = blend(a), hb = blend(b);
          const auto v = hn::MulAdd(vy, hn::Sub(hb, ha), ha);
          if constexpr (C == 4 && sizeof(W) == 8)
            putVec(dv, v, out + C * i, st);
          else
            hn::StoreU(v, dv, out + C * i);
        }
      }
      for (; i < w; ++i) one(i);
      if constexpr (!kDirect) storeRow(tmp, d, C * w);
    }
  }
  static void vertical(const Row* r0, const Row* r1, W w, T* d, std::int64_t n, bool stream) {
    std::int64_t i = 0;
    if constexpr (std::is_same_v<T, W>) {
      const VecTag<W> dv;
      constexpr std::int64_t N = hn::MaxLanes(dv);
      const std::int64_t head = alignHead(d, N * sizeof(W));
      if (stream && head >= 0 && head <= n) {
        for (; i < head; ++i) region::st(d, i, std::fma(w, region::ld(r1, i) - region::ld(r0, i), region::ld(r0, i)));
        const auto vw = hn::Set(dv, w);
        for (; i + N <= n; i += N) {
          const auto a = hn::LoadU(dv, r0 + i);
          hn::Stream(hn::MulAdd(vw, hn::Sub(hn::LoadU(dv, r1 + i), a), a), dv, d + i);
        }
      }
    }
    for (; i < n; ++i) {
      const W v = std::fma(w, region::ld(r1, i) - region::ld(r0, i), region::ld(r0, i));
      if constexpr (std::is_floating_point_v<T>) {
        region::st(d, i, static_cast<T>(v));
      } else {
        const W r = std::nearbyint(v);
        constexpr W lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
        region::st(d, i, static_cast<T>(r < lo ? lo : (r > hi ? hi : r)));
      }
    }
  }
};

// Sums of adjacent byte pairs in 16-bit lanes: on 256-bit vectors one
// multiply-add of the bytes with ones (an instruction Highway does not
// offer here).
template <class D16>
inline hn::Vec<D16> bytePairSums(D16 d16, hn::Vec<hn::Repartition<std::uint8_t, D16>> v) {
  if constexpr (hn::MaxLanes(d16) == 16) {
    return hn::Vec<D16>{_mm256_maddubs_epi16(v.raw, _mm256_set1_epi8(1))};
  } else {
    const auto u = hn::BitCast(d16, v);
    return hn::Add(hn::And(u, hn::Set(d16, 0xFF)), hn::ShiftRight<8>(u));
  }
}

// Exact halving on both axes with Q14 weights: every column pair weighs
// (8192, 8192) and every row 8192, so the linear result (2 (a + b) 32 8192 +
// 2^19) >> 20 is the rounded box mean (a + b + c + d + 2) >> 2, bit for bit.
// One-, three- and four-channel rows; no pixel of such a resize has a frame.
template <int C>
void halve8u(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
             std::int64_t w, std::int64_t h) {
  const VecTag<std::uint16_t> d16;
  const hn::Rebind<std::uint8_t, decltype(d16)> d8h;  // as many bytes as d16 lanes
  const hn::Repartition<std::uint8_t, decltype(d16)> d8;
  const std::int64_t n16 = static_cast<std::int64_t>(hn::Lanes(d16));
  const hn::RebindToSigned<decltype(d16)> di16;  // the narrowing takes signed lanes
  const auto two = hn::Set(d16, 2);
  for (std::int64_t j = 0; j < h; ++j) {
    const std::uint8_t* r0 = src + 2 * j * srcStep;
    const std::uint8_t* r1 = r0 + srcStep;
    std::uint8_t* d = dst + j * dstStep;
    std::int64_t i = 0;  // destination elements done
    if constexpr (C == 1) {
      // n16 outputs from 2 n16 bytes of each row: even and odd bytes of u16 lanes.
      for (; i + n16 <= w; i += n16) {
        const auto sum = hn::Add(bytePairSums(d16, hn::LoadU(d8, r0 + 2 * i)),
                                 bytePairSums(d16, hn::LoadU(d8, r1 + 2 * i)));
        hn::StoreU(hn::DemoteTo(d8h, hn::BitCast(di16, hn::ShiftRight<2>(hn::Add(sum, two)))), d8h, d + i);
      }
    } else if constexpr (C == 3) {
      // Two pixels per iteration from 12 bytes of each row: the left and
      // right pixels' channels picked apart into 16-bit lanes; the 8-byte
      // store's last two bytes spill into the next pixel, written after it.
      const hn::Full128<std::uint8_t> b16;
      const hn::Full128<std::uint16_t> w8;
      const hn::Full64<std::uint8_t> b8;
      alignas(16) static constexpr std::uint8_t kLeft[16] = {0, 0x80, 1, 0x80, 2, 0x80, 6, 0x80,
                                                             7, 0x80, 8, 0x80, 0x80, 0x80, 0x80, 0x80};
      alignas(16) static constexpr std::uint8_t kRight[16] = {3, 0x80, 4, 0x80, 5, 0x80, 9, 0x80,
                                                              10, 0x80, 11, 0x80, 0x80, 0x80, 0x80, 0x80};
      const auto left = hn::Load(b16, kLeft), right = hn::Load(b16, kRight);
      const auto two8 = hn::Set(w8, 2);
      if constexpr (hn::MaxLanes(d16) == 16) {
        // Four pixels per iteration, two in each 128-bit block; two 8-byte
        // stores, each spilling two bytes into a pixel written after it.
        const auto left2 = hn::Combine(d8, left, left), right2 = hn::Combine(d8, right, right);
        for (; i + 5 <= w; i += 4) {
          auto rows = [&](const std::uint8_t* r) {
            return hn::Combine(d8, hn::LoadU(b16, r + 6 * i + 12), hn::LoadU(b16, r + 6 * i));
          };
          const auto a = rows(r0), b = rows(r1);
          auto part = [&](decltype(a) v, decltype(left2) k) { return hn::BitCast(d16, hn::TableLookupBytesOr0(v, k)); };
          const auto sum = hn::Add(hn::Add(part(a, left2), part(a, right2)), hn::Add(part(b, left2), part(b, right2)));
          const auto mean = hn::DemoteTo(d8h, hn::BitCast(di16, hn::ShiftRight<2>(hn::Add(sum, two))));
          hn::StoreU(hn::LowerHalf(b8, mean), b8, d + 3 * i);
          hn::StoreU(hn::UpperHalf(b8, mean), b8, d + 3 * i + 6);
        }
      }
      for (; i + 3 <= w; i += 2) {
        const auto a = hn::LoadU(b16, r0 + 6 * i), b = hn::LoadU(b16, r1 + 6 * i);
        auto part = [&](decltype(a) v, decltype(left) k) { return hn::BitCast(w8, hn::TableLookupBytesOr0(v, k)); };
        const auto sum = hn::Add(hn::Add(part(a, left), part(a, right)), hn::Add(part(b, left), part(b, right)));
        const auto mean = hn::ShiftRight<2>(hn::Add(sum, two8));
        hn::StoreU(hn::DemoteTo(b8, hn::BitCast(hn::Full128<std::int16_t>(), mean)), b8, d + 3 * i);
      }
    } else {
      // n16 / 4 source pixels per row and vector: each 128-bit block holds two
      // pixels of 16-bit channels; adding the block's swapped halves pairs them.
      // Whole vectors first: a byte shuffle within each 128-bit block puts
      // each channel of a pixel pair side by side, so 16-bit lanes hold the
      // pairs as in the one-channel loop.
      alignas(16) static constexpr std::uint8_t kPairs[16] = {0, 4, 1, 5, 2, 6, 3, 7,
                                                              8, 12, 9, 13, 10, 14, 11, 15};
      const auto pairs = hn::LoadDup128(d8, kPairs);
      for (; i + n16 <= 4 * w; i += n16) {
        const auto sum = hn::Add(bytePairSums(d16, hn::TableLookupBytes(hn::LoadU(d8, r0 + 2 * i), pairs)),
                                 bytePairSums(d16, hn::TableLookupBytes(hn::LoadU(d8, r1 + 2 * i), pairs)));
        hn::StoreU(hn::DemoteTo(d8h, hn::BitCast(di16, hn::ShiftRight<2>(hn::Add(sum, two)))), d8h, d + i);
      }
      const hn::Repartition<std::uint64_t, decltype(d16)> d64;
      const std::int64_t px = n16 / 4;  // source pixels per vector
      for (; i + 4 * (px / 2) <= 4 * w; i += 4 * (px / 2)) {
        const auto a = hn::PromoteTo(d16, hn::LoadU(d8h, r0 + 2 * i));
        const auto b = hn::PromoteTo(d16, hn::LoadU(d8h, r1 + 2 * i));
        const auto s2 = hn::Add(a, b);
        const auto s64 = hn::BitCast(d64, s2);
        const auto sum = hn::BitCast(d16, hn::Add(s64, hn::Shuffle01(s64)));
        const auto mean = hn::DemoteTo(d8h, hn::BitCast(di16, hn::ShiftRight<2>(hn::Add(sum, two))));
        // The pixel means come twice each; keep every other 32-bit lane.
        const hn::Repartition<std::uint32_t, decltype(d8h)> d32;
        const auto m32 = hn::BitCast(d32, mean);
        const auto packed = hn::ConcatEven(d32, m32, m32);
        hn::StoreU(hn::LowerHalf(packed), hn::Half<decltype(d32)>(), reinterpret_cast<std::uint32_t*>(d + i));
      }
      i /= 4;  // pixels done
    }
    for (std::int64_t x = i; x < w; ++x)
      for (int c = 0; c < C; ++c) {
        const std::int64_t e = 2 * C * x + c;
        d[C * x + c] = static_cast<std::uint8_t>((r0[e] + r0[e + C] + r1[e] + r1[e + C] + 2) >> 2);
      }
  }
}

// Exact halving of 16-bit data on both axes when every column and row
// weight of the tile is 0.5: the float passes then compute the box mean s / 4
// of the four taps exactly (sums below 2^18), so rounding s / 4 in the
// caller's mode in integers gives their bits. Per 256-bit vector, each
// 128-bit block pairs a pixel's channels with its right neighbour's (a byte
// shuffle, then one pairwise multiply-add with ones: 16-bit lanes summed in
// pairs into 32 bits) for two rows, and rounds with a bias and a tie bit
// (arithmetic shift: floor). Unsigned data are offset by -32768 into the
// signed lanes and back; the offset keeps every rounding since it is a
// multiple of four in the sum. Returns false, leaving the tile to the float
// passes, when a weight is not 0.5 or the mode rounds signed data toward
// zero.
template <class T, int C>
bool halve16(const T* src, std::int64_t srcStep, T* dst, std::int64_t dstStep, const float* wx,
             const float* wy, std::int64_t w, std::int64_t h) {
  for (std::int64_t i = 0; i < w; ++i)
    if (wx[i] != 0.5f) return false;
  for (std::int64_t j = 0; j < h; ++j)
    if (wy[j] != 0.5f) return false;
  constexpr bool kUnsigned = std::is_same_v<T, std::uint16_t>;
  const std::uint32_t mode = ps_get_ssx() & kMxcsrRounding;
  if (!kUnsigned && mode == kMxcsrRounding) return false;
  // Nearest even: +1 and the quotient's low bit; upward: +3; down: 0.
  const std::int32_t bias = mode == 0 ? 1 : (mode == 0x4000 ? 3 : 0), tie = mode == 0 ? 1 : 0;
  constexpr std::int32_t kOffset = kUnsigned ? 32768 : 0;
  auto mean = [&](std::int32_t s) {
    s -= 4 * kOffset;
    return static_cast<T>(((s + bias + ((s >> 2) & tie)) >> 2) + kOffset);
  };
  const hn::Full256<std::uint8_t> d8;
  const hn::Full128<std::uint8_t> h8;
  const hn::Full256<std::int16_t> d16;
  const hn::Full256<std::int32_t> d32;
  const hn::Full128<std::int16_t> o16;
  // Source bytes of each 16-bit lane: channel c of a pixel and of its right
  // neighbour side by side (one channel: already neighbours).
  alignas(16) static constexpr std::uint8_t kPairs[2][16] = {
      {0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, 0x80, 0x80, 0x80, 0x80},
      {0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15}};
  // Three channels: the two pixels' means packed together (lanes 0-2, 4-6).
  alignas(16) static constexpr std::uint8_t kPack3[16] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 6, 7, 14, 15};
  const auto pairs = hn::LoadDup128(d8, kPairs[C == 4 ? 1 : 0]);
  const auto pack3 = hn::Load(h8, kPack3);
  const auto ones = hn::Set(d16, 1), flip = hn::Set(d16, static_cast<std::int16_t>(kUnsigned ? -32768 : 0));
  const auto vBias = hn::Set(d32, bias), vTie = hn::Set(d32, tie);
  auto load = [&](const T* r, std::int64_t i) {
    if constexpr (C == 3)
      return hn::Combine(d8, hn::LoadU(h8, reinterpret_cast<const std::uint8_t*>(r + 6 * i + 6)),
                         hn::LoadU(h8, reinterpret_cast<const std::uint8_t*>(r + 6 * i)));
    else
      return hn::LoadU(d8, reinterpret_cast<const std::uint8_t*>(r + 2 * C * i));
  };
  auto pairSums = [&](hn::Vec256<std::uint8_t> v) {
    if constexpr (C != 1) v = hn::TableLookupBytesOr0(v, pairs);
    auto unused = hn::Zero(d32);
    return hn::ReorderWidenMulAccumulate(d32, hn::Xor(hn::BitCast(d16, v), flip), ones, hn::Zero(d32), unused);
  };
  // Output pixels per vector, and how many must follow the last one stored
  // (three-channel stores spill two lanes into the next pixel).
  constexpr std::int64_t kStep = C == 1 ? 8 : 2, kAfter = C == 3 ? 1 : 0;
  for (std::int64_t j = 0; j < h; ++j) {
    const T* a = byteOffset(src, 2 * j * srcStep);
    const T* b = byteOffset(a, srcStep);
    T* d = byteOffset(dst, j * dstStep);
    auto one = [&](std::int64_t i) {
      for (int c = 0; c < C; ++c) {
        const std::int64_t e = 2 * C * i + c;
        d[C * i + c] = mean(std::int32_t{a[e]} + a[e + C] + b[e] + b[e + C]);
      }
    };
    std::int64_t i = 0;
    for (; i + kStep + kAfter <= w; i += kStep) {
      const auto s = hn::Add(pairSums(load(a, i)), pairSums(load(b, i)));
      const auto r = hn::ShiftRight<2>(hn::Add(hn::Add(s, vBias), hn::And(hn::ShiftRight<2>(s), vTie)));
      auto m = hn::BitCast(h8, hn::Xor(hn::DemoteTo(o16, r), hn::LowerHalf(flip)));
      if constexpr (C == 3) m = hn::TableLookupBytes(m, pack3);
      hn::StoreU(m, h8, reinterpret_cast<std::uint8_t*>(d + C * i));
    }
    for (; i < w; ++i) one(i);
  }
  return true;
}

template <class P, int C, bool kPlain>
void driver(const void* src, std::int64_t srcStep, void* dst, std::int64_t dstStep,
            std::int64_t dstX, std::int64_t dstY, std::int64_t width, std::int64_t height,
            int border, const ResizeSpec* s, std::uint8_t* buffer) {
  using T = typename P::T;
  using Row = typename P::Row;
  const T* pSrc = static_cast<const T*>(src);
  T* pDst = static_cast<T*>(dst);
  const ResizeAxis& ax = s->axisX;
  const ResizeAxis& ay = s->axisY;
  const std::int64_t w = std::min<std::int64_t>(width, ax.dstLen - dstX);
  const std::int64_t h = std::min<std::int64_t>(height, ay.dstLen - dstY);
  const std::int64_t originX = srcOffsetOf(ax, dstX), originY = srcOffsetOf(ay, dstY);
  const bool mirror = (border & 0xF) == BorderMirror;
  const bool all = border == BorderInMemAll;
  const bool memT = all || (border & kInMemTop), memB = all || (border & kInMemBottom);
  const bool memL = all || (border & kInMemLeft), memR = all || (border & kInMemRight);
  const std::int64_t sw = ax.srcLen, sh = ay.srcLen;
  const bool stream = !kPlain && w * h * C * static_cast<std::int64_t>(sizeof(T)) >= kStreamBytes;
  if constexpr (!kPlain && std::is_same_v<P, Q14>) {
    if (ax.srcReduced == 2 && ax.dstReduced == 1 && ay.srcReduced == 2 && ay.dstReduced == 1) {
      halve8u<C>(pSrc, srcStep, pDst, dstStep, w, h);
      return;
    }
  }
  if constexpr (!kPlain && !std::is_same_v<P, Q14>) {
    if (ax.srcReduced == 2 && ax.dstReduced == 1 && ay.srcReduced == 2 && ay.dstReduced == 1) {
      if constexpr (sizeof(T) == 2)
        if (halve16<T, C>(pSrc, srcStep, pDst, dstStep, P::wx(ax, dstX), P::wx(ay, dstY), w, h)) return;
      std::uint8_t* b = reinterpret_cast<std::uint8_t*>(
          (reinterpret_cast<std::uintptr_t>(buffer) + 63) & ~std::uintptr_t{63});
      P::template halve<C>(pSrc, srcStep, pDst, dstStep, P::wx(ax, dstX), ay, dstY, w, h,
                           reinterpret_cast<Row*>(b + r32(4 * w) + r32(4 * h)), stream);
      if (stream) hwy::FlushStream();
      return;
    }
  }

  // Work buffer: the left-tap offset of every column, then the two row
  // buffers (within the size the buffer query gives). Columns whose taps
  // leave the source (a run at each end) map both taps on the fly.
  std::uint8_t* b = reinterpret_cast<std::uint8_t*>(
      (reinterpret_cast<std::uintptr_t>(buffer) + 63) & ~std::uintptr_t{63});
  auto* off0 = reinterpret_cast<std::int32_t*>(b);
  auto* rowBuf = reinterpret_cast<Row*>(b + r32(4 * w) + r32(4 * h));
  Row* bufs[2] = {rowBuf, rowBuf + C * w};
  auto plain = [&](std::int64_t t) {
    return mapTap(t, sw, mirror, memL, memR) == t && mapTap(t + 1, sw, mirror, memL, memR) == t + 1;
  };
  std::int64_t lo = 0, hi = w;
  while (lo < w && !plain(ax.index[dstX + lo])) ++lo;
  while (hi > lo && !plain(ax.index[dstX + hi - 1])) --hi;
  for (std::int64_t i = 0; i < w; ++i)
    off0[i] = static_cast<std::int32_t>((ax.index[dstX + i] - originX) * C);
  // Do every four consecutive interior columns take their taps from 16 bytes?
  bool narrow = true;
  for (std::int64_t i = lo; i + 3 < hi && narrow; ++i) narrow = off0[i + 3] - off0[i] + C <= 15;

  const auto* wx = P::wx(ax, dstX);
  // The frame: rows and columns whose neighbourhood leaves the image on a
  // side not declared readable, counted from the record's head and tail
  // counts at the tile's position.
  auto band = [](std::int64_t n, std::int64_t v) { return v < 0 ? 0 : (v > n ? n : v); };
  const std::int64_t top = (all || memT) ? 0 : band(h, ay.headCount - dstY);
  const std::int64_t bottom = (all || memB) ? 0 : band(h - top, dstY + h - (ay.dstLen - ay.tailCount));
  const std::int64_t left = (all || memL) ? 0 : band(w, ax.headCount - dstX);
  const std::int64_t right = (all || memR) ? 0 : band(w - left, dstX + w - (ax.dstLen - ax.tailCount));
  auto framePixel = [&](std::int64_t k, std::int64_t i, bool rowBand) {
    const std::int64_t ty = ay.index[dstY + k], tx = ax.index[dstX + i];
    const T* ra = byteOffset(pSrc, (mapTap(ty, sh, mirror, memT, memB) - originY) * srcStep);
    const T* rb = byteOffset(pSrc, (mapTap(ty + 1, sh, mirror, memT, memB) - originY) * srcStep);
    const std::int64_t p = (mapTap(tx, sw, mirror, memL, memR) - originX) * C;
    const std::int64_t q = (mapTap(tx + 1, sw, mirror, memL, memR) - originX) * C;
    T* out = byteOffset(pDst, k * dstStep) + C * i;
    P::template framePixel<C>(ra, rb, p, q, ax, ay, dstX + i, dstY + k, mirror, rowBand, out);
  };
  for (std::int64_t k = 0; k < top; ++k)
    for (std::int64_t i = 0; i < w; ++i) framePixel(k, i, true);
  for (std::int64_t k = top; k < h - bottom; ++k) {
    for (std::int64_t i = 0; i < left; ++i) framePixel(k, i, false);
    for (std::int64_t i = w - right; i < w; ++i) framePixel(k, i, false);
  }
  for (std::int64_t k = h - bottom; k < h; ++k)
    for (std::int64_t i = 0; i < w; ++i) framePixel(k, i, true);

  // The interior: rows [top, h - bottom), columns [left, w - right). Their
  // taps lie in the image or on sides declared readable.
  const std::int64_t iw = w - left - right;
  if (iw < 1 || top >= h - bottom) return;
  const auto* wxi = wx + (sizeof(Row) == 2 ? 2 * left : left);
  const std::int32_t* offi = off0 + left;
  std::int64_t lo2 = std::max<std::int64_t>(lo - left, 0), hi2 = std::min<std::int64_t>(hi - left, iw);
  if (hi2 < lo2) hi2 = lo2;
  // The vector kernels take columns [lo2, safe): those whose reads stay
  // within the source row.
  std::int64_t safe = lo2;
  while (safe < hi2 && offi[safe] + P::template kReach<C> <= (sw - originX) * C) ++safe;
  std::int64_t id[2] = {INT64_MIN, INT64_MIN};
  auto fill = [&](std::int64_t r, int slot) {
    const T* row = byteOffset(pSrc, (r - originY) * srcStep);
    Row* out = bufs[slot];
    auto edge = [&](std::int64_t i) {
      const std::int64_t t = ax.index[dstX + left + i];
      const std::int64_t m0 = mapTap(t, sw, mirror, memL, memR);
      const std::int64_t m1 = mapTap(t + 1, sw, mirror, memL, memR);
      P::template pixel<C>(row + (m0 - originX) * C, row + (m1 - originX) * C, wxi, i, out);
    };
    for (std::int64_t i = 0; i < lo2; ++i) edge(i);
    std::int64_t i = lo2;
    if constexpr (!kPlain) i = P::template interior<C>(row, offi, wxi, out, lo2, safe, narrow);
    for (; i < hi2; ++i) P::template pixel<C>(row + offi[i], row + offi[i] + C, wxi, i, out);
    for (std::int64_t i = hi2; i < iw; ++i) edge(i);
    id[slot] = r;
  };
  for (std::int64_t j = top; j < h - bottom; ++j) {
    const std::int64_t t = ay.index[dstY + j];
    const std::int64_t r0 = mapTap(t, sh, mirror, memT, memB);
    const std::int64_t r1 = mapTap(t + 1, sh, mirror, memT, memB);
    int s0 = id[0] == r0 ? 0 : (id[1] == r0 ? 1 : -1);
    int s1 = id[0] == r1 ? 0 : (id[1] == r1 ? 1 : -1);
    if (s0 < 0) {
      s0 = s1 == 0 ? 1 : 0;
      fill(r0, s0);
      if (r1 == r0) s1 = s0;
    }
    if (s1 < 0) {
      s1 = 1 - s0;
      fill(r1, s1);
    }
    T* d = byteOffset(pDst, j * dstStep) + C * left;
    if constexpr (kPlain && std::is_same_v<P, Q14>)
      P::verticalFrom(bufs[s0], bufs[s1], P::wy(ay, dstY + j), d, 0, C * iw);
    else
      P::vertical(bufs[s0], bufs[s1], P::wy(ay, dstY + j), d, C * iw, stream);
  }
  if (stream) hwy::FlushStream();
}

using DriverFn = void (*)(const void*, std::int64_t, void*, std::int64_t, std::int64_t,
                          std::int64_t, std::int64_t, std::int64_t, int, const ResizeSpec*,
                          std::uint8_t*);

template <class P, bool kPlain>
constexpr DriverFn kByChannels[3] = {driver<P, 1, kPlain>, driver<P, 3, kPlain>, driver<P, 4, kPlain>};

template <bool kPlain>
const DriverFn* driverTable(ElemKind kind, bool q14) {
  switch (kind) {
    case ElemKind::k8u:
      return q14 ? kByChannels<Q14, kPlain> : kByChannels<Real<std::uint8_t, float>, kPlain>;
    case ElemKind::k16u:
      return kByChannels<Real<std::uint16_t, float>, kPlain>;
    case ElemKind::k16s:
      return kByChannels<Real<std::int16_t, float>, kPlain>;
    case ElemKind::k32f:
      return kByChannels<Real<float, float>, kPlain>;
    case ElemKind::k64f:
      break;
  }
  return kByChannels<Real<double, double>, kPlain>;
}

}  // namespace

StatusCode resizeLinear(ElemKind kind, const void* pSrc, std::int64_t srcStep, void* pDst,
                        std::int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize,
                        int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer, int channels,
                        bool wide, bool plain) {
  // Border word: below 256; the 32-bit forms take mirror-repeat as
  // replicate (a two-tap neighbourhood has the same taps) and accept mirror,
  // the 64-bit-size forms replicate only; any in-memory flags.
  if (border < 0 || border >= 256) return StatusBadBorderType;
  if (!wide && (border & 0xF) == BorderMirrorRepeat) border = (border & 0xF0) + BorderReplicate;
  const bool kindOk = wide ? (border & 0xF) == BorderReplicate : (border & 0x0D) == 1;
  if (border != BorderInMemAll && !kindOk) return StatusBadBorderType;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (s->specId != (wide ? kSpecIdL : kSpecId)) return StatusSpecMismatch;
  const std::int32_t ct = s->coeffType;
  const bool typeOk = kind == ElemKind::k8u    ? (ct == kCoeffQ14 || ct == kCoeff32f)
                      : kind == ElemKind::k64f ? ct == kCoeff64f
                                               : ct == kCoeff32f;
  if (!typeOk) return StatusSpecMismatch;
  if (dstSize.width < 0 || dstSize.height < 0) return StatusBadSize;
  const std::int64_t elem = kind == ElemKind::k8u    ? 1
                            : kind == ElemKind::k32f ? 4
                            : kind == ElemKind::k64f ? 8
                                                     : 2;
  if (srcStep % elem != 0 || dstStep % elem != 0) return StatusBadStep;
  if (dstOffset.x < 0 || dstOffset.y < 0 ||
      dstOffset.x >= static_cast<std::int64_t>(s->axisX.dstLen) ||
      dstOffset.y >= static_cast<std::int64_t>(s->axisY.dstLen))
    return StatusOutOfRange;
  if (s->antialiasing != 0) return StatusUnsupportedMode;
  if (s->interpolation != InterpLinear) return StatusSpecMismatch;
  const int slot = channels == 1 ? 0 : (channels == 3 ? 1 : 2);
  const DriverFn* table = plain ? driverTable<true>(kind, s->mode == 1) : driverTable<false>(kind, s->mode == 1);
  table[slot](pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width,
              dstSize.height, border, s, pBuffer);
  return (dstSize.width > static_cast<std::int64_t>(s->axisX.dstLen) ||
          dstSize.height > static_cast<std::int64_t>(s->axisY.dstLen))
             ? StatusRegionReduced
             : StatusOk;
}

}  // namespace ovk::image::resize
