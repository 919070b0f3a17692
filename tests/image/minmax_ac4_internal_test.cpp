// Four-channel min/max row kernels against the per-sample rule: lengths
// around the vector blocks at every address, the fourth samples untouched
// (NaN included), and the destination kept on NaN and on zeros of opposite
// sign at every position of a row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "image/compare/minmax_ac4.h"

namespace {

using namespace ovk::image::compare;

// Computes the expected row in place on d. The comparisons are strict, so equal samples and any
// comparison with NaN leave d as it was. Indices with k % 4 == 3 are skipped even when the last
// pixel is partial.
template <class T, bool kMax>
void rule(const std::vector<T>& s, std::vector<T>& d) {
  for (size_t k = 0; k < s.size(); ++k)
    if (k % 4 != 3 && (kMax ? s[k] > d[k] : s[k] < d[k])) d[k] = s[k];
}

template <class T, bool kMax>
void sweep(T lo, T hi) {
  // The fixed seed makes a failure repeatable. It depends only on sample size and direction, so
  // uint16_t and int16_t share 14 for min and 15 for max.
  std::mt19937 g(sizeof(T) * 7 + kMax);
  std::uniform_real_distribution<double> u(0, 1);
  for (int len : {0, 1, 3, 4, 7, 8, 15, 16, 17, 31, 32, 33, 48, 49, 63, 64, 65, 130})
    for (int off = 0; off < 16; ++off) {
      SCOPED_TRACE(testing::Message() << sizeof(T) << " max " << kMax << " len " << len << " off " << off);
      std::vector<T> s(len), d(len);
      for (auto& v : s) v = T(lo + (hi - lo) * u(g));
      for (auto& v : d) v = T(lo + (hi - lo) * u(g));
      std::vector<T> want = d;
      rule<T, kMax>(s, want);
      // Thirty-two spare bytes cover the largest shift of 15 and still leave at least 17 bytes
      // behind the row, where a write past its end shows up.
      std::vector<uint8_t> sm(len * sizeof(T) + 32, 0x5A), dm(sm.size(), 0xA5);
      // An empty vector may hand out a null data pointer, which memcpy does not allow even for
      // zero bytes.
      if (len > 0) {
        // The two shifts add up to 15, an odd number, so source and destination never have the
        // same shift: off 0 puts the source at 15, off 7 puts it at 8.
        std::memcpy(sm.data() + (15 - off), s.data(), len * sizeof(T));
        std::memcpy(dm.data() + off, d.data(), len * sizeof(T));
      }
      const std::vector<uint8_t> before = dm;
      auto* sp = reinterpret_cast<const T*>(sm.data() + (15 - off));
      auto* dp = reinterpret_cast<T*>(dm.data() + off);
      if (kMax)
        ownMaxEvery_AC4S<T>(sp, dp, uint32_t(len));
      else
        ownMinEvery_AC4S<T>(sp, dp, uint32_t(len));
      if (len > 0) {
        // want started as a copy of d, so this comparison also covers the fourth samples, which
        // must keep their old bytes.
        ASSERT_EQ(0, std::memcmp(dm.data() + off, want.data(), len * sizeof(T)));
      }
      for (int i = 0; i < off; ++i) ASSERT_EQ(dm[i], before[i]);
      for (size_t i = off + len * sizeof(T); i < dm.size(); ++i) ASSERT_EQ(dm[i], before[i]);
    }
}

TEST(MinMaxAc4, AgainstRule) {
  sweep<uint8_t, false>(0, 255);
  sweep<uint8_t, true>(0, 255);
  sweep<uint16_t, false>(0, 65535);
  sweep<uint16_t, true>(0, 65535);
  sweep<int16_t, false>(-32768, 32767);
  sweep<int16_t, true>(-32768, 32767);
  sweep<float, false>(-100, 100);
  sweep<float, true>(-100, 100);
}

TEST(MinMaxAc4, WorkedValues) {
  // len 7: samples 0, 1, 2, 4, 5, 6 updated, 3 kept.
  uint8_t s[7] = {1, 1, 1, 1, 1, 1, 1}, d[7] = {9, 9, 9, 9, 9, 9, 9};
  ownMinEvery_AC4S<uint8_t>(s, d, 7);
  const uint8_t want[7] = {1, 1, 1, 9, 1, 1, 1};
  EXPECT_EQ(0, std::memcmp(d, want, 7));
  int16_t a[4] = {-1, -1, -1, -1}, b[4] = {1, 1, 1, 1}, c[4] = {1, 1, 1, 1};
  ownMinEvery_AC4S<int16_t>(a, b, 4);
  EXPECT_EQ(b[0], -1);
  EXPECT_EQ(b[3], 1);
  ownMaxEvery_AC4S<int16_t>(a, c, 4);
  EXPECT_EQ(c[0], 1);
  // 65535 has the same bits as the -1 above. Read as unsigned it is larger than 1, so the minimum
  // keeps 1; a signed comparison would store 65535.
  uint16_t e[4] = {65535, 65535, 65535, 65535}, f[4] = {1, 1, 1, 1};
  ownMinEvery_AC4S<uint16_t>(e, f, 4);
  EXPECT_EQ(f[1], 1);
}

// Every sample position of a long row (vector blocks and the tail) holds one
// of the special pairs; the destination must win each of them.
TEST(MinMaxAc4, FloatNanAndSignedZerosKeepTheDestination) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float pairs[][2] = {{nan, 1.0f}, {1.0f, nan}, {nan, nan}, {-0.0f, 0.0f}, {0.0f, -0.0f}};
  for (const auto& p : pairs)
    for (int len : {4, 7, 8, 16, 37, 64}) {
      std::vector<float> s(len, p[0]), d(len, p[1]);
      for (int m = 0; m < 2; ++m) {
        std::vector<float> dd = d;
        if (m)
          ownMaxEvery_AC4S<float>(s.data(), dd.data(), uint32_t(len));
        else
          ownMinEvery_AC4S<float>(s.data(), dd.data(), uint32_t(len));
        // Compared as bytes, since == would find NaN unequal to itself and take -0 for +0.
        ASSERT_EQ(0, std::memcmp(dd.data(), d.data(), len * 4)) << p[0] << " " << p[1] << " " << len << " " << m;
      }
    }
  // Ordinary values; a NaN fourth sample stays.
  float s[8] = {-0.5f, 2.0f, -0.5f, 5.0f, 2.0f, -0.5f, 2.0f, 5.0f};
  // At the updated positions s and d hold -0.5 and 2 in one order or the other, so both outcomes,
  // replaced and kept, occur for min and for max.
  float d[8] = {2.0f, -0.5f, 2.0f, nan, -0.5f, 2.0f, -0.5f, nan};
  float mn[8], mx[8];
  std::memcpy(mn, d, sizeof d);
  std::memcpy(mx, d, sizeof d);
  ownMinEvery_AC4S<float>(s, mn, 8);
  ownMaxEvery_AC4S<float>(s, mx, 8);
  for (int k : {0, 1, 2, 4, 5, 6}) {
    EXPECT_EQ(mn[k], -0.5f) << k;
    EXPECT_EQ(mx[k], 2.0f) << k;
  }
  EXPECT_TRUE(std::isnan(mn[3]) && std::isnan(mn[7]) && std::isnan(mx[3]) && std::isnan(mx[7]));
}

}  // namespace
