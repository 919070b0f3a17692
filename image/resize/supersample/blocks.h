// Super-sampling resize: three- and four-channel periods of 3:1 and 4:1,
// and the exact 2x2 means of 8-bit and 16-bit ones.
//
// Every destination pixel is the unweighted sum of its S accumulated
// columns s0 .. s(S-1). The pixels of a row go in pairs from the tile's
// first one, an odd last pixel alone; four-channel 8u 4:1 takes blocks of
// four first, then one pair. The block fixes the grouping of the additions
// (the last bit of a 32f value, the side of an integer tie):
//   3:1 everywhere                 (s0 + s1) + s2
//   4:1 pairs                      (s0 + s1) + (s2 + s3)
//   4:1 blocks of four             (s0 + s2) + (s1 + s3)
//   4:1 lone pixel                 ((s0 + s1) + s2) + s3, but channels 0
//                                  and 1 of three-channel 16u and 16s take
//                                  the pair grouping
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_BLOCKS_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_BLOCKS_H

#include <cstdint>
#include <type_traits>

#include "image/resize/supersample/halves.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::resize::super {

enum class Grouping { kLone, kPair, kFour };

// The sum of one pixel's S columns (s(k): column k, a float or a vector).
template <int S, class V, class Load>
inline V blockSum(Load s, Grouping g) {
  if constexpr (S == 3) {
    return plus(plus(s(0), s(1)), s(2));
  } else {
    if (g == Grouping::kPair) return plus(plus(s(0), s(1)), plus(s(2), s(3)));
    if (g == Grouping::kFour) return plus(plus(s(0), s(2)), plus(s(1), s(3)));
    return plus(plus(plus(s(0), s(1)), s(2)), s(3));
  }
}

// One accumulation row of count elements (whole periods from the tile's
// first column) into one destination row.
template <int C, int S, class T>
void blockPass(const float* acc, T* dst, std::uint32_t count, float scale) {
  static_assert((C == 3 || C == 4) && (S == 3 || S == 4));
  constexpr std::uint32_t P = S * C;
  std::uint32_t W = count / P, j = 0;
  if constexpr (C == 4) {
    // Pixels j and j + 1 in the halves of one vector.
    const D8 d8;
    const auto vs = hn::Set(d8, scale);
    auto two = [&](std::uint32_t p, Grouping g) {
      const float* b = acc + static_cast<std::size_t>(p) * P;
      const auto s = [&](int k) { return hn::Combine(d8, hn::LoadU(D4(), b + P + 4 * k), hn::LoadU(D4(), b + 4 * k)); };
      storePixelPair(hn::Mul(blockSum<S, V8>(s, g), vs), dst + 4 * p, dst + 4 * p + 4);
    };
    if constexpr (S == 4 && std::is_same_v<T, std::uint8_t>)
      for (; j + 4 <= W; j += 4) two(j, Grouping::kFour), two(j + 2, Grouping::kFour);
    for (; j + 2 <= W; j += 2) two(j, Grouping::kPair);
    if (j < W) {
      const float* b = acc + static_cast<std::size_t>(j) * P;
      const auto s = [&](int k) { return hn::LoadU(D4(), b + 4 * k); };
      storePixel4(hn::Mul(blockSum<S, V4>(s, Grouping::kLone), hn::Set(D4(), scale)), dst + 4 * j);
    }
  } else {
    auto one = [&](std::uint32_t p, Grouping g) {
      const float* b = acc + static_cast<std::size_t>(p) * P;
      for (int c = 0; c < C; ++c) {
        const auto s = [&](int k) { return b[C * k + c]; };
        const Grouping gc = g == Grouping::kLone && c < 2 && sizeof(T) == 2 ? Grouping::kPair : g;
        dst[C * p + c] = toPixel<T>(scale * blockSum<S, float>(s, gc));
      }
    };
    for (; j + 2 <= W; j += 2) one(j, Grouping::kPair), one(j + 1, Grouping::kPair);
    if (j < W) one(j, Grouping::kLone);
  }
}

// Exact 2x2 mean of three- or four-channel 16-bit pixels: the sum of a
// channel's four samples rounded half to even in integers, whatever the
// rounding mode. pSrc addresses the tile's first source pixel; tw pixels in
// each of th rows.
template <int C, class T>
void mean2x2C(const T* pSrc, std::int64_t srcStep, std::uint32_t tw, T* pDst, std::int64_t dstStep,
              std::uint32_t th) {
  static_assert(sizeof(T) == 2 && (C == 3 || C == 4));
  auto mean = [](std::int32_t s) { return (s + 1 + ((s >> 2) & 1)) >> 2; };
  for (std::uint32_t y = 0; y < th; ++y) {
    const T* r0 = rowPtr(pSrc, srcStep, 2 * static_cast<std::int64_t>(y));
    const T* r1 = rowPtr(r0, srcStep, 1);
    T* d = rowPtr(pDst, dstStep, y);
    std::uint32_t k = 0;
    if constexpr (C == 4) {
      // Two destination pixels per step: source pixels 0, 1 and 2, 3 widened
      // to 32 bits, the 128-bit halves regrouped so that each pair adds.
      const hn::Full256<std::int32_t> di;
      const hn::Rebind<T, decltype(di)> dt;
      const auto one = hn::Set(di, 1);
      auto pairs = [&](const T* r) {
        const auto a = hn::PromoteTo(di, hn::LoadU(dt, r)), b = hn::PromoteTo(di, hn::LoadU(dt, r + 8));
        return hn::Add(hn::ConcatLowerLower(di, b, a), hn::ConcatUpperUpper(di, b, a));
      };
      for (; k + 2 <= tw; k += 2) {
        const auto s = hn::Add(pairs(r0 + 8 * k), pairs(r1 + 8 * k));
        const auto q = hn::ShiftRight<2>(hn::Add(hn::Add(s, one), hn::And(hn::ShiftRight<2>(s), one)));
        hn::StoreU(hn::DemoteTo(dt, q), dt, d + 4 * k);
      }
    }
    for (; k < tw; ++k)
      for (int c = 0; c < C; ++c) {
        const std::size_t e = static_cast<std::size_t>(2 * k) * C + c;
        d[static_cast<std::size_t>(k) * C + c] =
            static_cast<T>(mean(static_cast<std::int32_t>(r0[e]) + r0[e + C] + r1[e] + r1[e + C]));
      }
  }
}

// 64-bit lanes of packBlocks in row order.
alignas(32) inline constexpr std::int64_t kBlockOrder[4] = {0, 2, 1, 3};

// Sums of adjacent unsigned byte pairs as 16-bit lanes.
inline hn::Vec256<std::int16_t> bytePairSums(hn::Vec256<std::uint8_t> v) {
  hn::Vec256<std::int16_t> r;
  r.raw = _mm256_maddubs_epi16(v.raw, _mm256_set1_epi8(1));
  return r;
}

// Two vectors of 16-bit values narrowed to bytes with unsigned saturation,
// block by block: a's lower block, b's lower block, a's upper, b's upper.
inline hn::Vec256<std::uint8_t> packBlocks(hn::Vec256<std::int16_t> a, hn::Vec256<std::int16_t> b) {
  hn::Vec256<std::uint8_t> r;
  r.raw = _mm256_packus_epi16(a.raw, b.raw);
  return r;
}

// 2x2 mean of two-, three- or four-channel bytes: the block sum s of each channel
// divided by four and rounded in the caller's rounding mode, as converting
// the float s / 4 would (nearest even, upward, or downward and toward zero
// alike for these non-negative sums), in 16-bit lanes: pixel pairs
// regrouped within 128-bit blocks so that the two bytes of a channel are
// neighbours. pSrc addresses the tile's first source pixel; tw pixels in
// each of th rows.
template <int C>
void mean2x2Bytes(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint32_t tw, std::uint8_t* pDst,
                  std::int64_t dstStep, std::uint32_t th) {
  static_assert(C == 2 || C == 3 || C == 4);
  const std::uint32_t mode = ps_get_ssx() & kMxcsrRounding;
  const std::int32_t bias = mode == 0 ? 1 : (mode == 0x4000 ? 3 : 0), tie = mode == 0 ? 1 : 0;
  auto mean = [&](std::int32_t s) { return static_cast<std::uint8_t>((s + bias + ((s >> 2) & tie)) >> 2); };
  const hn::Full256<std::uint8_t> d8;
  const hn::Full128<std::uint8_t> h8;
  const hn::Full256<std::int16_t> ds;
  const hn::Full256<std::uint64_t> d64;
  const auto vBias = hn::Set(ds, static_cast<std::int16_t>(bias)), vTie = hn::Set(ds, static_cast<std::int16_t>(tie));
  // Source bytes of each 16-bit lane: channel c of pixels 2k and 2k + 1.
  alignas(16) static constexpr std::uint8_t kPairs4[16] = {0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15};
  alignas(16) static constexpr std::uint8_t kPairs3[16] = {0, 3, 1, 4, 2, 5, 6, 9, 7, 10, 8, 11, 0, 0, 0, 0};
  alignas(16) static constexpr std::uint8_t kPairs2[16] = {0, 2, 1, 3, 4, 6, 5, 7, 8, 10, 9, 11, 12, 14, 13, 15};
  const auto pairs = hn::LoadDup128(d8, C == 4 ? kPairs4 : (C == 2 ? kPairs2 : kPairs3));
  // The rounded means of 16 lanes from two rows of bytes; kEven: the
  // nearest-even mode.
  auto rows = [&](auto kEven) {
    auto means = [&](hn::Vec256<std::uint8_t> a, hn::Vec256<std::uint8_t> b) {
      const auto s = hn::Add(bytePairSums(hn::TableLookupBytes(a, pairs)), bytePairSums(hn::TableLookupBytes(b, pairs)));
      if constexpr (decltype(kEven)::value) {
        hn::Vec256<std::int16_t> q;
        q.raw = quarterEven(s.raw);
        return q;
      } else {
        return hn::ShiftRight<2>(hn::Add(hn::Add(s, vBias), hn::And(hn::ShiftRight<2>(s), vTie)));
      }
    };
    for (std::uint32_t y = 0; y < th; ++y) {
      const std::uint8_t* r0 = rowPtr(pSrc, srcStep, 2 * static_cast<std::int64_t>(y));
      const std::uint8_t* r1 = rowPtr(r0, srcStep, 1);
      std::uint8_t* d = rowPtr(pDst, dstStep, y);
      std::uint32_t k = 0;
      if constexpr (C != 3) {
        // 32 destination bytes from 64 bytes of each row, then 16.
        constexpr std::uint32_t kWide = 32 / C, kNarrow = 16 / C;
        for (; k + kWide <= tw; k += kWide) {
          const std::uint32_t e = 2 * C * k;
          const auto a = means(hn::LoadU(d8, r0 + e), hn::LoadU(d8, r1 + e));
          const auto b = means(hn::LoadU(d8, r0 + e + 32), hn::LoadU(d8, r1 + e + 32));
          const auto v = hn::BitCast(d8, hn::TableLookupLanes(hn::BitCast(d64, packBlocks(a, b)),
                                                              hn::SetTableIndices(d64, kBlockOrder)));
          hn::StoreU(v, d8, d + C * k);
        }
        for (; k + kNarrow <= tw; k += kNarrow)
          hn::StoreU(hn::DemoteTo(h8, means(hn::LoadU(d8, r0 + 2 * C * k), hn::LoadU(d8, r1 + 2 * C * k))), h8,
                     d + C * k);
      } else {
        // Eight destination pixels from four 12-byte groups of each row (each
        // read as 16 bytes, so a block needs 4 bytes beyond it), groups 0 and
        // 2 in one vector, 1 and 3 in the other; the 6 means of each 8-lane
        // half are then closed up to 24 bytes.
        alignas(16) static constexpr std::uint8_t kClose[16] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 0, 0, 0, 0};
        alignas(32) static constexpr std::int32_t kJoin[8] = {0, 1, 2, 4, 5, 6, 3, 7};
        const hn::Full256<std::uint32_t> du;
        const auto close = hn::LoadDup128(d8, kClose);
        const auto join = hn::SetTableIndices(du, kJoin);
        const hn::Full64<std::uint8_t> q8;
        auto groups = [&](const std::uint8_t* r, std::uint32_t e) {
          return hn::Combine(d8, hn::LoadU(h8, r + e + 24), hn::LoadU(h8, r + e));
        };
        for (; k + 9 <= tw; k += 8) {
          const std::uint32_t e = 6 * k;
          const auto lo = means(groups(r0, e), groups(r1, e)), hi = means(groups(r0, e + 12), groups(r1, e + 12));
          const auto v = hn::BitCast(d8, hn::TableLookupLanes(hn::BitCast(du, hn::TableLookupBytes(packBlocks(lo, hi), close)), join));
          hn::StoreU(hn::LowerHalf(h8, v), h8, d + 3 * k);
          hn::StoreU(hn::LowerHalf(q8, hn::UpperHalf(h8, v)), q8, d + 3 * k + 16);
        }
      }
      for (; k < tw; ++k)
        for (int c = 0; c < C; ++c) {
          const std::size_t e = static_cast<std::size_t>(2 * k) * C + c;
          d[static_cast<std::size_t>(k) * C + c] = mean(static_cast<std::int32_t>(r0[e]) + r0[e + C] + r1[e] + r1[e + C]);
        }
    }
  };
  if (mode == 0) rows(std::true_type{});
  else rows(std::false_type{});
}
}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_BLOCKS_H
