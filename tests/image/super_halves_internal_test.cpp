// The S:2, 3:1, 4:1 and long-period (5:4, 9:4, 6:5, 10:7, 9:8) row kernels
// of three and four channels against a plain model of their sums, bit for
// bit, for every member, element type and tile phase, on rows that end at a
// guard page; rows of values below the normal range tell the fused halves
// from the rounded ones. The table-driven pass on the same rows shows which
// members change bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "image/resize/supersample/blocks.h"
#include "image/resize/supersample/halves.h"
#include "image/resize/supersample/long_periods.h"
#include "image/resize/supersample/super.h"
#include "image/resize/supersample/thirds.h"
#include "image/super_half_model.h"

namespace {

using namespace ovk::image::resize::super;

template <class T>
T toPix(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    const double lo = std::is_same_v<T, std::int16_t> ? -32768 : 0;
    const double hi = std::is_same_v<T, std::uint8_t> ? 255 : (lo < 0 ? 32767 : 65535);
    const double r = std::nearbyint(double(v));
    return T(r < lo ? lo : (r > hi ? hi : r));
  }
}

struct Row {
  std::uint32_t x0, w;  // span in columns
};

// The span of destination columns [ox, ox + tw) of an S:2 period.
Row spanOf(std::uint32_t S, std::uint32_t ox, std::uint32_t tw) {
  const std::uint32_t mid = (S - 1) / 2, last = ox + tw - 1;
  const std::uint32_t x0 = ox / 2 * S + (ox % 2 == 1 ? mid : 0);
  const std::uint32_t end = last % 2 == 0 ? last / 2 * S + mid + 1 : (last / 2 + 1) * S;
  return {x0, end - x0};
}

enum class Values { kWide, kTiny };

// Runs one tile; returns how many elements the table-driven pass gives
// differently.
template <int C, int S, class T>
std::size_t checkTile(std::uint32_t ox, std::uint32_t tw, Values kind, std::uint64_t seed) {
  const Row r = spanOf(S, ox, tw);
  ovktest::Guarded<float> row(static_cast<std::size_t>(C) * r.w);
  std::vector<float> vals;
  if (kind == Values::kTiny) {
    // Odd multiples of the least subnormal: their halves are ties.
    const std::vector<std::int32_t> k = ovktest::uniform<std::int32_t>(row.size(), 0, 40, seed);
    for (std::int32_t n : k) vals.push_back(std::ldexp(float(n), -149));
  } else {
    vals = ovktest::uniform<float>(row.size(), -3000.0f, 90000.0f, seed);
    if (!std::is_same_v<T, float>)
      for (float& v : vals) v = std::floor(v) / 3.0f;
  }
  row.assign(vals);
  const float scale = std::is_same_v<T, float> ? (kind == Values::kTiny ? 1.0f : 0.15f) : 2.0f / (S * 1.5f);
  std::vector<T> got(static_cast<std::size_t>(C) * tw, T(5)), want(got.size()), table(got.size());
  halfPass<C, S>(row.data(), got.data(), r.x0 * C, r.w * C, scale);
  for (std::uint32_t X = ox; X < ox + tw; ++X)
    for (int ch = 0; ch < C; ++ch) {
      const std::int64_t base = static_cast<std::int64_t>(X / 2) * S - r.x0;
      auto v = [&](std::int64_t k) { return vals[static_cast<std::size_t>((base + k) * C + ch)]; };
      want[(X - ox) * C + ch] = toPix<T>(scale * halfSum<T>(C, S, ox, tw, X, ch, v));
    }
  EXPECT_EQ(0, std::memcmp(got.data(), want.data(), got.size() * sizeof(T)))
      << "C" << C << " " << S << ":2 ox " << ox << " tw " << tw << (kind == Values::kTiny ? " tiny" : "");
  // The table-driven pass of the same row.
  const std::uint32_t t = S / 2 + 1;
  std::vector<std::int32_t> idx(2 * t);
  std::vector<float> w(2 * t);
  superKernel(S, 2, t, idx.data(), w.data());
  const Cols cols{2, S, t, idx.data(), w.data(), w.data(), nullptr, nullptr};
  const Segments g = segments(cols, r.x0, r.w, ox, tw);
  tablePass<C == 3 ? Order::kThree : Order::kFour, C>(row.data(), table.data(), cols, g, scale);
  std::size_t differ = 0;
  for (std::size_t i = 0; i < got.size(); ++i) differ += std::memcmp(&got[i], &table[i], sizeof(T)) != 0;
  return differ;
}

template <int C, int S, class T>
std::size_t checkMember() {
  std::size_t differ = 0;
  std::uint64_t seed = 100 * C + S;
  // Heads, tails, odd and even numbers of whole periods, a lone pixel.
  for (std::uint32_t ox : {0u, 1u, 2u, 7u})
    for (std::uint32_t tw : {1u, 2u, 3u, 4u, 5u, 6u, 9u, 16u, 33u, 130u})
      for (Values kind : {Values::kWide, Values::kTiny}) {
        if (kind == Values::kTiny && !std::is_same_v<T, float>) continue;
        differ += checkTile<C, S, T>(ox, tw, kind, ++seed);
      }
  return differ;
}

// Whether the table-driven pass differs anywhere, by member: C3 3:2, C4 3:2,
// C3 5:2, C4 5:2, C4 7:2.
template <class T>
void checkType(std::vector<bool> tableDiffers) {
  const std::vector<bool> got = {checkMember<3, 3, T>() != 0, checkMember<4, 3, T>() != 0,
                                 checkMember<3, 5, T>() != 0, checkMember<4, 5, T>() != 0,
                                 checkMember<4, 7, T>() != 0};
  EXPECT_EQ(got, tableDiffers);
}

// On these rows the integer members round as the table's order does; 32f
// moves bits in 5:2 and 7:2 and, on values below the normal range, in 3:2.
TEST(ResizeSuperHalves, AgainstModel8u) { checkType<std::uint8_t>({false, false, false, false, false}); }
TEST(ResizeSuperHalves, AgainstModel16u) { checkType<std::uint16_t>({false, false, false, false, false}); }
TEST(ResizeSuperHalves, AgainstModel16s) { checkType<std::int16_t>({false, false, false, false, false}); }
TEST(ResizeSuperHalves, AgainstModel32f) { checkType<float>({true, true, true, true, true}); }

// 3:1 and 4:1 rows of 1 to 9 pixels; returns how many elements the
// table-driven pass gives differently.
template <int C, int S, class T>
std::size_t checkBlocks() {
  std::size_t differ = 0;
  for (std::uint32_t W = 1; W <= 9; ++W) {
    const std::uint32_t n = W * S * C;
    ovktest::Guarded<float> row(n);
    std::vector<float> vals = ovktest::uniform<float>(n, -3000.0f, 90000.0f, 7 * W + S);
    if (!std::is_same_v<T, float>)
      for (float& v : vals) v = std::floor(v) / 3.0f;
    row.assign(vals);
    const float scale = 1.0f / (S * 1.5f);
    std::vector<T> got(static_cast<std::size_t>(C) * W, T(5)), want(got.size()), table(got.size());
    blockPass<C, S>(row.data(), got.data(), n, scale);
    for (std::uint32_t j = 0; j < W; ++j)
      for (int ch = 0; ch < C; ++ch) {
        auto v = [&](std::int64_t k) { return vals[(j * S + k) * C + ch]; };
        want[j * C + ch] = toPix<T>(scale * blockSum<T>(C, S, W, j, ch, v));
      }
    EXPECT_EQ(0, std::memcmp(got.data(), want.data(), got.size() * sizeof(T))) << "C" << C << " " << S << ":1 W " << W;
    std::vector<std::int32_t> idx(S);
    std::vector<float> w(S, 1.0f);
    for (int k = 0; k < S; ++k) idx[k] = k;
    const Cols cols{1, S, S, idx.data(), w.data(), w.data(), nullptr, nullptr};
    const Segments g = segments(cols, 0, W * S, 0, W);
    tablePass<C == 3 ? Order::kThree : Order::kFour, C>(row.data(), table.data(), cols, g, scale);
    for (std::size_t i = 0; i < got.size(); ++i) differ += std::memcmp(&got[i], &table[i], sizeof(T)) != 0;
  }
  return differ;
}

// 3:1 keeps the table's order; the 4:1 groupings move 32f bits and, on these
// rows, one 16-bit four-channel value at a rounding boundary.
template <class T>
void checkBlockType(bool differs41) {
  EXPECT_EQ((checkBlocks<3, 3, T>() + checkBlocks<4, 3, T>()), 0u);
  const std::size_t d3 = checkBlocks<3, 4, T>(), d4 = checkBlocks<4, 4, T>();
  EXPECT_EQ((d3 + d4 != 0), differs41);
}
TEST(ResizeSuperBlocks, AgainstModel) {
  checkBlockType<std::uint8_t>(false);
  checkBlockType<std::uint16_t>(true);
  checkBlockType<std::int16_t>(true);
  checkBlockType<float>(true);
}

// A 4:1 row of three pixels holding 1, 1e8, -1e8, 1 in every channel: the
// pair grouping gives 0, the lone last pixel the scale.
TEST(ResizeSuperBlocks, PairAndLoneGrouping) {
  std::vector<float> row;
  for (int p = 0; p < 3; ++p)
    for (float v : {1.0f, 1e8f, -1e8f, 1.0f})
      for (int c = 0; c < 4; ++c) row.push_back(v);
  std::vector<float> out(12, 9.0f);
  blockPass<4, 4>(row.data(), out.data(), 48, 0.25f);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], i < 8 ? 0.0f : 0.25f) << i;
}

// Four-channel 4:3 scales its middle body pixel by scale W2: with the scale
// 0.375 and columns 1 and 2 at 8, 32f gives 3.9999998 (0x407FFFFF) in the
// body and 4 in a head from the table; 8u gives 4 for both.
TEST(ResizeSuperThirds, SecondScale43) {
  std::vector<std::int32_t> idx(6);
  std::vector<float> w(6);
  superKernel(4, 3, 2, idx.data(), w.data());
  const Cols cols{3, 4, 2, idx.data(), w.data(), w.data(), nullptr, nullptr};
  // Destination columns 1 .. 5: a head of phases 1 and 2, one whole period.
  std::vector<float> row;
  for (int x = 1; x < 8; ++x)
    for (int c = 0; c < 4; ++c) row.push_back(x % 4 == 1 || x % 4 == 2 ? 8.0f : 0.0f);
  const Segments g = segments(cols, 1, 7, 1, 5);
  std::vector<float> out(20, -1.0f);
  thirdsPass<4, 4>(row.data(), out.data(), cols, g, 0.375f);
  std::vector<std::uint8_t> bytes(20, 99);
  thirdsPass<4, 4>(row.data(), bytes.data(), cols, g, 0.375f);
  std::uint32_t bits;
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(out[c], 4.0f);  // head, phase 1
    std::memcpy(&bits, &out[12 + c], 4);
    EXPECT_EQ(bits, 0x407FFFFFu);  // body, phase 1
    EXPECT_EQ(bytes[c], 4);
    EXPECT_EQ(bytes[12 + c], 4);
  }
}

// ---- periods of four or more destination columns ---------------------------

struct LongTable {
  std::uint32_t t;
  std::vector<std::int32_t> idx;
  std::vector<float> w;
};

LongTable longTable(std::uint32_t S, std::uint32_t D) {
  const std::uint32_t t = S / D + (S % D == 1 ? 1 : 2);
  LongTable tb{t, std::vector<std::int32_t>(t * D), std::vector<float>(t * D)};
  superKernel(S, D, tb.t, tb.idx.data(), tb.w.data());
  return tb;
}

// The source span of destination columns [ox, ox + tw).
Row longSpan(const LongTable& tb, std::uint32_t S, std::uint32_t D, std::uint32_t ox, std::uint32_t tw) {
  const std::uint32_t e = ox + tw;
  const std::uint32_t x0 = ox / D * S + tb.idx[(ox % D) * tb.t];
  const std::uint32_t last = (e - 1) / D * S + (e % D != 0 ? tb.idx[(e % D) * tb.t - 1] : S - 1);
  return {x0, last - x0 + 1};
}

// Runs one tile of rows of values `vals`; returns how many elements the
// table-driven pass gives differently (with `plain`, how many the model
// without the exchanged taps of channel 0 gives differently).
template <int C, int S, int D, class T>
std::size_t checkLongRow(const LongTable& tb, std::uint32_t ox, std::uint32_t tw, const std::vector<float>& vals,
                         float scale, bool plain = false) {
  const Row r = longSpan(tb, S, D, ox, tw);
  ovktest::Guarded<float> row(static_cast<std::size_t>(C) * r.w);
  row.assign(vals);
  const Cols cols{D, S, tb.t, tb.idx.data(), tb.w.data(), tb.w.data(), nullptr, nullptr};
  const Segments g = segments(cols, r.x0, r.w, ox, tw);
  std::vector<T> got(static_cast<std::size_t>(C) * tw, T(5)), want(got.size()), table(got.size());
  longPass<C, S, D>(row.data(), got.data(), cols, g, scale);
  const std::uint32_t e = ox + tw;
  for (std::uint32_t X = ox; X < e; ++X) {
    const std::uint32_t p = X / D, ph = X % D;
    const bool head = ox % D != 0 && p == ox / D, tail = !head && e % D != 0 && p == e / D;
    const std::int64_t origin = static_cast<std::int64_t>(p) * S - r.x0;
    for (int ch = 0; ch < C; ++ch) {
      auto v = [&](std::int64_t k) { return vals[static_cast<std::size_t>((origin + k) * C + ch)]; };
      float out;
      if (head || tail) {
        const std::uint32_t first = head ? ox : p * D, n = head ? std::min(e, (p + 1) * D) - ox : e % D;
        float w[3] = {}, a[3] = {};
        for (std::uint32_t k = 0; k < tb.t; ++k) {
          w[k] = tb.w[ph * tb.t + k];
          a[k] = v(tb.idx[ph * tb.t + k]);
        }
        const bool swapped = !plain && ch == 0 && longSwapped<T>(C, S, D, head, X - first, n);
        out = scale * edgeSum(w, a, static_cast<int>(tb.t), swapped);
      } else {
        out = longFactor<T>(C, S, D, ph, scale) * longSum<T>(C, S, D, ph, v);
      }
      want[(X - ox) * C + ch] = toPix<T>(out);
    }
  }
  if (plain) {
    std::size_t differ = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differ += got[i] != want[i];
    return differ;
  }
  EXPECT_EQ(0, std::memcmp(got.data(), want.data(), got.size() * sizeof(T)))
      << "C" << C << " " << S << ":" << D << " ox " << ox << " tw " << tw;
  tablePass<C == 3 ? Order::kThree : Order::kFour, C>(row.data(), table.data(), cols, g, scale);
  std::size_t differ = 0;
  for (std::size_t i = 0; i < got.size(); ++i) differ += std::memcmp(&got[i], &table[i], sizeof(T)) != 0;
  return differ;
}

template <int C, int S, int D, class T>
std::size_t checkLong() {
  const LongTable tb = longTable(S, D);
  std::size_t differ = 0;
  std::uint64_t seed = 1000 * C + 10 * S + D;
  // Heads (of every length, so the 16-bit groups and their rests), tails,
  // single segments inside one period, odd and even numbers of whole periods.
  constexpr std::uint32_t d = D;
  for (std::uint32_t ox : {0u, 1u, 2u, d - 1, d + 1, 3 * d + 2})
    for (std::uint32_t tw : {1u, 2u, 3u, 4u, 5u, d - 1, d, d + 1, 2 * d + 3, 3 * d, 8 * d + d / 2, 33 * d + 5})
      for (Values kind : {Values::kWide, Values::kTiny}) {
        if (kind == Values::kTiny && !std::is_same_v<T, float>) continue;
        const std::size_t n = static_cast<std::size_t>(C) * longSpan(tb, S, D, ox, tw).w;
        std::vector<float> vals;
        if (kind == Values::kTiny) {
          const std::vector<std::int32_t> k = ovktest::uniform<std::int32_t>(n, 0, 40, ++seed);
          for (std::int32_t m : k) vals.push_back(std::ldexp(float(m), -149));
        } else {
          vals = ovktest::uniform<float>(n, -3000.0f, 90000.0f, ++seed);
          if (!std::is_same_v<T, float>)
            for (float& v : vals) v = std::floor(v) / 3.0f;
        }
        const float scale = kind == Values::kTiny ? 1.0f : float(D) / (float(S) * 1.5f);
        differ += checkLongRow<C, S, D, T>(tb, ox, tw, vals, scale);
      }
  return differ;
}

// Whether the table-driven pass differs anywhere, by member: C3 5:4, 6:5,
// 9:8, C4 5:4, 9:4, 6:5, 10:7, 9:8.
template <class T>
void checkLongType(std::vector<bool> tableDiffers) {
  const std::vector<bool> got = {checkLong<3, 5, 4, T>() != 0, checkLong<3, 6, 5, T>() != 0,
                                 checkLong<3, 9, 8, T>() != 0, checkLong<4, 5, 4, T>() != 0,
                                 checkLong<4, 9, 4, T>() != 0, checkLong<4, 6, 5, T>() != 0,
                                 checkLong<4, 10, 7, T>() != 0, checkLong<4, 9, 8, T>() != 0};
  EXPECT_EQ(got, tableDiffers);
}

TEST(ResizeSuperLong, AgainstModel8u) { checkLongType<std::uint8_t>({false, false, false, false, false, false, false, false}); }
TEST(ResizeSuperLong, AgainstModel16u) { checkLongType<std::uint16_t>({false, false, false, false, false, false, false, false}); }
TEST(ResizeSuperLong, AgainstModel16s) { checkLongType<std::int16_t>({false, false, false, false, false, false, false, false}); }
TEST(ResizeSuperLong, AgainstModel32f) { checkLongType<float>({true, true, true, true, true, true, true, true}); }

// 16-bit edges whose channel-0 sums of the two tap orders differ, at a
// scale that puts the two on either side of 65000.5: the kernels follow the
// model, and the model without channel 0's exchanged taps differs exactly
// for the members and edges that exchange (three channels: 5:4 and 9:8
// tails, 6:5 heads and tails of fewer than four pixels; four channels: 6:5
// heads of fewer than four pixels, the pixels of a 10:7 head after its
// group of four).
template <int C, int S, int D>
std::size_t exchangedEdges() {
  const LongTable tb = longTable(S, D);
  std::size_t plainDiffers = 0;
  constexpr std::uint32_t d = D;
  std::uint64_t seed = 77;
  for (std::uint32_t ox : {1u, 2u})
    for (std::uint32_t tail : {d - 1, d - 2}) {
      const std::uint32_t tw = (d - ox) + d + tail, e = ox + tw;
      const Row r = longSpan(tb, S, D, ox, tw);
      const std::size_t n = static_cast<std::size_t>(C) * r.w;
      for (int rep = 0; rep < 100; ++rep) {
        const std::vector<float> vals = ovktest::uniform<float>(n, 1000.0f, 60000.0f, ++seed);
        // Channel 0 of the head's or the tail's last pixel.
        const std::uint32_t X = rep % 2 == 0 ? d - 1 : e - 1, p = X / d, ph = X % d;
        float w[3] = {}, a[3] = {};
        for (std::uint32_t k = 0; k < tb.t; ++k) {
          w[k] = tb.w[ph * tb.t + k];
          a[k] = vals[(static_cast<std::int64_t>(p) * S - r.x0 + tb.idx[ph * tb.t + k]) * C];
        }
        const float x = edgeSum(w, a, static_cast<int>(tb.t), true), y = edgeSum(w, a, static_cast<int>(tb.t), false);
        if (x == y) continue;
        const float scale = 65000.5f / (0.5f * (x + y));
        checkLongRow<C, S, D, std::uint16_t>(tb, ox, tw, vals, scale);
        plainDiffers += checkLongRow<C, S, D, std::uint16_t>(tb, ox, tw, vals, scale, true);
      }
    }
  return plainDiffers;
}

TEST(ResizeSuperLong, ExchangedTaps16) {
  EXPECT_GT((exchangedEdges<3, 5, 4>()), 0u);
  EXPECT_GT((exchangedEdges<3, 6, 5>()), 0u);
  EXPECT_GT((exchangedEdges<3, 9, 8>()), 0u);
  EXPECT_GT((exchangedEdges<4, 6, 5>()), 0u);
  EXPECT_GT((exchangedEdges<4, 10, 7>()), 0u);
  EXPECT_EQ((exchangedEdges<4, 5, 4>()), 0u);
  EXPECT_EQ((exchangedEdges<4, 9, 8>()), 0u);
}

// The bits of a four-channel 32f tile (ox, tw) at scale 1 whose row holds
// value(x) in every channel of source column x.
template <int S, int D, class F>
std::vector<std::uint32_t> tileBits4(std::uint32_t ox, std::uint32_t tw, F value) {
  const LongTable tb = longTable(S, D);
  const Row r = longSpan(tb, S, D, ox, tw);
  std::vector<float> row;
  for (std::uint32_t x = r.x0; x < r.x0 + r.w; ++x)
    for (int c = 0; c < 4; ++c) row.push_back(value(x));
  const Cols cols{D, S, tb.t, tb.idx.data(), tb.w.data(), tb.w.data(), nullptr, nullptr};
  const Segments g = segments(cols, r.x0, r.w, ox, tw);
  std::vector<float> out(4 * tw, -1.0f);
  longPass<4, S, D>(row.data(), out.data(), cols, g, 1.0f);
  std::vector<std::uint32_t> bits(out.size());
  std::memcpy(bits.data(), out.data(), 4 * out.size());
  return bits;
}

// Six-five with 1 and 7 in columns 1 and 2 of every period: phase 1 gives
// (1 - F1) + F2 7 = 3.5999999 in a whole period and fma(F2, 7, F4 1) =
// 3.6000001 in a head from the table (destination columns 1 .. 9: a head of
// phases 1 .. 4, then one whole period).
TEST(ResizeSuperLong, BodyAgainstTable65) {
  const std::vector<std::uint32_t> b =
      tileBits4<6, 5>(1, 9, [](std::uint32_t x) { return x % 6 == 1 ? 1.0f : (x % 6 == 2 ? 7.0f : 0.0f); });
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(b[c], 0x40666667u);
    EXPECT_EQ(b[20 + c], 0x40666666u);
  }
}

// Five-four 32f heads exchange channel 0's taps: a phase-1 head pixel of
// columns 1/3 and 1/7 gives fma(0.75, 1/3, 0.5 (1/7)) = 0.321428597 in
// channel 0 and fma(0.5, 1/7, 0.75 (1/3)) = 0.321428567 in channels 1 to 3.
TEST(ResizeSuperLong, HeadExchange54) {
  const std::vector<std::uint32_t> b = tileBits4<5, 4>(1, 3, [](std::uint32_t x) { return x == 1 ? 1.0f / 3.0f : 1.0f / 7.0f; });
  EXPECT_EQ(b[0], 0x3EA4924Au);
  for (int c = 1; c < 4; ++c) EXPECT_EQ(b[c], 0x3EA49249u) << c;
}

// The body constants.
TEST(ResizeSuperLong, Constants) {
  const std::uint32_t want[] = {0x3E4CCCCDu, 0x3ECCCCCDu, 0x3F19999Au, 0x3F4CCCCDu, 0x3E924925u, 0x3EDB6DB7u, 0x3F5B6DB7u};
  const float got[] = {kF1, kF2, kF3, kF4, kG2, kG3, kG6};
  for (int i = 0; i < 7; ++i) {
    std::uint32_t b;
    std::memcpy(&b, &got[i], 4);
    EXPECT_EQ(b, want[i]) << i;
  }
}

}  // namespace
