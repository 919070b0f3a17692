// SAD: integer results exact against a 64-bit model with half-to-even
// scaling and saturation, 32f blocks of four equal to the row-major float
// sum, the wide-sum mend, the overlap refusal and the checks in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

// Tests the functions that slide a template over a source image and store the sum of absolute
// differences for each placement that fits inside it, so a result has ws - wt + 1 columns and hs -
// ht + 1 rows. Random integer images go through checkInt, which rebuilds each cell as a 64-bit
// total and compares it with modelScale's answer. Hand-picked inputs cover ties, clamping and
// refused arguments, while 32f results are held against plain float and double loops.
template <class T>
using SadFn = StatusCode (*)(const T*, int, ImageSize, const T*, int, ImageSize, int32_t*, int, AlgorithmWord, int, uint8_t*);

constexpr AlgorithmWord kValid = 0x10000;

// Divides by 2^sf, sends ties to the even quotient and only then clamps to 2^31 - 1. With sf 1, a
// sum of 3 gives q = 1 and r = half = 1, and since q is odd the result is 2; a sum of 1 gives q =
// 0 and stays 0.
std::int32_t modelScale(std::uint64_t sum, int sf) {
  // Zero needs its own path because half would otherwise be shifted by -1, which is undefined.
  if (sf == 0) return sum > 2147483647u ? 2147483647 : static_cast<std::int32_t>(sum);
  const std::uint64_t q = sum >> sf, r = sum - (q << sf), half = std::uint64_t{1} << (sf - 1);
  const std::uint64_t v = r > half || (r == half && (q & 1)) ? q + 1 : q;
  return v > 2147483647u ? 2147483647 : static_cast<std::int32_t>(v);
}

template <class T>
void checkInt(SadFn<T> f, int lo, int hi) {
  // Source width and height, then template width and height. The 37 x 9 pair leaves a single
  // placement, while 300 x 3 against 17 x 2 leaves 284 x 2.
  const int sizes[][4] = {{5, 1, 1, 1}, {40, 6, 3, 2}, {37, 9, 37, 9}, {300, 3, 17, 2}, {64, 20, 1, 5}};
  std::uint64_t seed = 21;
  for (const auto& z : sizes)
    for (int sf : {0, 1, 3, 33}) {
      const int ws = z[0], hs = z[1], wt = z[2], ht = z[3], wd = ws - wt + 1, hd = hs - ht + 1;
      const auto rs = ovktest::uniform<int>(static_cast<std::size_t>(ws) * hs, lo, hi, seed++);
      const auto rt = ovktest::uniform<int>(static_cast<std::size_t>(wt) * ht, lo, hi, seed++);
      const std::vector<T> s(rs.begin(), rs.end()), t(rt.begin(), rt.end());
      // Two spare integers per row make the step longer than the row. The fill of -77 cannot pass
      // for a result, since a sum of absolute differences is never negative.
      const int dstStep = 4 * wd + 8;
      std::vector<std::int32_t> d(static_cast<std::size_t>(dstStep / 4) * hd, -77);
      ASSERT_EQ(f(s.data(), ws * static_cast<int>(sizeof(T)), {ws, hs}, t.data(), wt * static_cast<int>(sizeof(T)), {wt, ht},
                  d.data(), dstStep, kValid, sf, nullptr),
                StatusOk);
      for (int y = 0; y < hd; ++y) {
        for (int x = 0; x < wd; ++x) {
          std::uint64_t sum = 0;
          // Both operands promote to int before the subtraction, so a 16-bit difference of up to
          // 65535 does not wrap.
          for (int i = 0; i < ht; ++i)
            for (int j = 0; j < wt; ++j)
              sum += static_cast<std::uint64_t>(std::abs(s[static_cast<std::size_t>(y + i) * ws + x + j] - t[static_cast<std::size_t>(i) * wt + j]));
          // The scale factor counts modulo 32, so 33 must give the same results as 1.
          ASSERT_EQ(d[static_cast<std::size_t>(y) * (dstStep / 4) + x], modelScale(sum, sf & 31)) << x << "," << y << " sf" << sf;
        }
        EXPECT_EQ(d[static_cast<std::size_t>(y) * (dstStep / 4) + wd], -77);
      }
    }
}

TEST(StatsSad, IntegerMatchesModel) {
  checkInt<std::uint8_t>(ovkiSAD_8u32s_C1RSfs, 0, 255);
  checkInt<std::uint16_t>(ovkiSAD_16u32s_C1RSfs, 0, 65535);
  checkInt<std::int16_t>(ovkiSAD_16s32s_C1RSfs, -32768, 32767);
}

TEST(StatsSad, RoundsHalfToEvenAndSaturates) {
  // Against 11 the differences are 1, 0, 1, 2, 3. Factor 1 makes them 0, 0, 0, 1, 2, as 0.5 goes
  // down to 0 and 1.5 up to 2; factor 32 must repeat the unscaled row.
  const std::uint8_t row[5] = {10, 11, 12, 13, 14}, tpl = 11;
  std::int32_t d[5];
  const std::int32_t want[][5] = {{1, 0, 1, 2, 3}, {0, 0, 0, 1, 2}, {1, 0, 1, 2, 3}};
  const int sfs[] = {0, 1, 32};
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(ovkiSAD_8u32s_C1RSfs(row, 5, {5, 1}, &tpl, 1, {1, 1}, d, 20, kValid, sfs[k], nullptr), StatusOk);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(d[x], want[k][x]) << sfs[k];
  }
  // 16u 200 x 200 of 0 against 65535: above 2^31 - 1.
  std::vector<std::uint16_t> src(202 * 200, 65535), t(200 * 200, 0);
  // A 202-wide source and a 200-wide template of equal height leave three cells, each 40000 *
  // 65535 = 2621400000. Unscaled that clamps, but halved it fits as 1310700000, so the clamp has
  // to follow the scaling.
  std::int32_t r[3];
  ASSERT_EQ(ovkiSAD_16u32s_C1RSfs(src.data(), 404, {202, 200}, t.data(), 400, {200, 200}, r, 12, kValid, 0, nullptr), StatusOk);
  for (int v : r) EXPECT_EQ(v, 2147483647);
  ASSERT_EQ(ovkiSAD_16u32s_C1RSfs(src.data(), 404, {202, 200}, t.data(), 400, {200, 200}, r, 12, kValid, 1, nullptr), StatusOk);
  for (int v : r) EXPECT_EQ(v, 1310700000);
  // 65537 full differences reach 2^32: widened, no wrap (sum / 4 exact).
  std::vector<std::uint16_t> s2(65537, 65535), t2(65537, 0);
  // The total is 4294967295, too large for a signed 32-bit accumulator. Shifted by 2 it leaves q =
  // 1073741823 and r = 3, above the half of 2, so 1073741824 is expected.
  ASSERT_EQ(ovkiSAD_16u32s_C1RSfs(s2.data(), 2 * 65537, {65537, 1}, t2.data(), 2 * 65537, {65537, 1}, r, 4, kValid, 2, nullptr), StatusOk);
  EXPECT_EQ(r[0], modelScale(65537ull * 65535ull, 2));
  // 16s: -32768 against 32767 is 65535 in every column.
  const std::int16_t s3[20] = {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
                               32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767};
  const std::int16_t t3 = -32768;
  std::int32_t d3[20];
  ASSERT_EQ(ovkiSAD_16s32s_C1RSfs(s3, 40, {20, 1}, &t3, 2, {1, 1}, d3, 80, kValid, 0, nullptr), StatusOk);
  for (int v : d3) EXPECT_EQ(v, 65535);
}

TEST(StatsSad, FloatBlocksAreRowMajorSums) {
  const int ws = 83, hs = 5, wt = 45, ht = 2, wd = ws - wt + 1, hd = hs - ht + 1;
  const auto s = ovktest::uniform<float>(static_cast<std::size_t>(ws) * hs, -1.0f, 1.0f, 8);
  const auto t = ovktest::uniform<float>(static_cast<std::size_t>(wt) * ht, -1.0f, 1.0f, 9);
  std::vector<float> d(static_cast<std::size_t>(wd) * hd);
  ASSERT_EQ(ovkiSAD_32f_C1R(s.data(), 4 * ws, {ws, hs}, t.data(), 4 * wt, {wt, ht}, d.data(), 4 * wd, kValid, nullptr), StatusOk);
  for (int y = 0; y < hd; ++y)
    for (int x = 0; x < wd; ++x) {
      float sum = 0.0f;
      double exact = 0.0;
      for (int i = 0; i < ht; ++i)
        for (int j = 0; j < wt; ++j) {
          const float v = std::fabs(s[static_cast<std::size_t>(y + i) * ws + x + j] - t[static_cast<std::size_t>(i) * wt + j]);
          sum += v;
          exact += v;
        }
      const float got = d[static_cast<std::size_t>(y) * wd + x];
      // Float addition depends on order, so equality holds only where the library adds in the same
      // row-major order as this loop. Here wd is 39: columns 0 to 35 must match bit for bit, and
      // the last three need only be close to the double total.
      if (x < wd / 4 * 4)
        EXPECT_EQ(got, sum) << x << "," << y;
      else
        EXPECT_NEAR(got, exact, 1e-4) << x << "," << y;
    }
}

TEST(StatsSad, ChecksInOrderWriteNothing) {
  std::uint16_t s[64] = {};
  const std::uint16_t t[4] = {};
  std::int32_t d[16];
  for (auto& v : d) v = 5;
  struct Case {
    const std::uint16_t *src, *tpl;
    int srcStep, tplStep;
    ImageSize ss, ts;
    std::int32_t* dst;
    int dstStep, alg, sf;
    StatusCode want;
  };
  // Rows with two bad arguments pin the order of the checks: a zero template step wins over a zero
  // source width, and a bad algorithm word wins over a negative scale factor. The valid
  // destination step is 28, four bytes for each of 7 columns. The two casts of s place the
  // destination on the first and second source rows.
  const Case cases[] = {
      {nullptr, t, 16, 4, {8, 2}, {2, 2}, d, 28, kValid, 0, StatusNullPointer},
      {s, t, 15, 4, {8, 2}, {2, 2}, d, 28, kValid, 0, StatusBadStep},  // odd 16u step
      {s, t, 16, 4, {8, 2}, {2, 2}, d, 30, kValid, 0, StatusBadStep},  // 4 Wd + 2
      {s, t, 16, 0, {0, 2}, {2, 2}, d, 28, kValid, 0, StatusBadStep},
      {s, t, 16, 4, {8, 0}, {2, 2}, d, 28, kValid, 0, StatusBadSize},
      {s, t, 16, 4, {8, 2}, {2, 2}, d, 28, 0, 0, StatusUnsupportedMode},
      {s, t, 16, 4, {8, 2}, {2, 2}, d, 28, 0x20000, -1, StatusUnsupportedMode},
      {s, t, 16, 4, {8, 2}, {2, 2}, reinterpret_cast<std::int32_t*>(s), 28, kValid, 0, StatusUnsupportedMode},
      {s, t, 16, 4, {8, 2}, {2, 2}, reinterpret_cast<std::int32_t*>(s + 8), 28, kValid, 0, StatusUnsupportedMode},
      {s, t, 16, 4, {8, 2}, {2, 2}, d, 28, kValid, -1, StatusBadArgument},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ovkiSAD_16u32s_C1RSfs(c.src, c.srcStep, c.ss, c.tpl, c.tplStep, c.ts, c.dst, c.dstStep, c.alg, c.sf, nullptr), c.want);
  for (int v : d) EXPECT_EQ(v, 5);
  // The source is checked too, because two cases pass it as the destination.
  for (int v : s) EXPECT_EQ(v, 0);
  int n = 7;
  EXPECT_EQ(ovkiSADGetBufferSize({8, 2}, {2, 2}, Type16u, 3, kValid, &n), StatusUnsupportedMode);
  EXPECT_EQ(ovkiSADGetBufferSize({8, 2}, {2, 2}, Type32s, 1, kValid, &n), StatusBadDataType);
  // Both the template width and the type are bad here, and the size must be reported first.
  EXPECT_EQ(ovkiSADGetBufferSize({8, 2}, {0, 2}, Type32s, 1, kValid, &n), StatusBadSize);
  EXPECT_EQ(ovkiSADGetBufferSize({8, 2}, {2, 2}, Type8u, 1, 0, &n), StatusUnsupportedMode);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(ovkiSADGetBufferSize({8, 2}, {2, 2}, Type32f, 1, kValid, &n), StatusOk);
  // A size of 0 is a real answer that replaces the 7, and it agrees with the null buffer passed to
  // the 32f call above.
  EXPECT_EQ(n, 0);
}

}  // namespace
