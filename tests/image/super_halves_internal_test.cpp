// The S:2, 3:1 and 4:1 row kernels of three and four channels against a
// plain model of their sums, bit for bit, for every member, element type and
// tile phase, on rows that end at a guard page; rows of values below the
// normal range tell the fused halves from the rounded ones. The
// table-driven pass on the same rows shows which members change bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "image/resize/supersample/blocks.h"
#include "image/resize/supersample/halves.h"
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

}  // namespace
