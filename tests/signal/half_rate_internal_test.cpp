// Half-rate filter states: block sizes and layout, tables, the run functions
// against long-double sums (bound 2 n 2^-24 of the sum of |terms|), the
// one-tap placements, the source window (the guarded end) and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "signal/wavelet/half_rate.h"

namespace {

using namespace ovk::wavelet;

// The sizes add up from a 32-byte header, the taps rounded up to 16 bytes, and the table. For n =
// 3 the decimator needs 32 + 16 + 32 = 80 bytes and the interpolator, whose table is twice as
// long, 32 + 16 + 64 = 112.
TEST(HalfRate, SizesAndLayout) {
  const int down[] = {64, 64, 80, 80, 112}, up[] = {80, 80, 112, 112, 160};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(ownsConvDown2Init_32f_new(nullptr, nullptr, n), down[n - 1]);
    EXPECT_EQ(ownsUp2ConvInit_32f_new(nullptr, nullptr, n), up[n - 1]);
  }
  alignas(16) uint8_t blk[256];
  const float h[3] = {1, 2, 3};
  auto* d = reinterpret_cast<ConvDown2State*>(blk);
  ASSERT_EQ(ownsConvDown2Init_32f_new(d, h, 3), 80);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(d->pTaps), blk + 32);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(d->pTapsTable), blk + 48);
  // The table holds the taps in reverse, two at a time, with each pair stored twice. Here (3, 2)
  // comes first, then (1, 0), where the 0 fills up the odd count.
  const float wantD[8] = {3, 2, 3, 2, 1, 0, 1, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(d->pTapsTable[i], wantD[i]);
  auto* u = reinterpret_cast<Up2ConvState*>(blk);
  ASSERT_EQ(ownsUp2ConvInit_32f_new(u, h, 3), 112);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(u->pTapsTable), blk + 48);
  // Integer division repeats each reversed tap four times: i = 0..3 gives 3, 4..7 gives 2, 8..11
  // gives 1. The last four entries are the zero tap that makes the count even.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(u->pTapsTable[i], i < 12 ? 3.0f - i / 4 : 0.0f);
  EXPECT_EQ(ownsUp2ConvCheck_32f(u), 1);
  u->tapsLen = 0;
  EXPECT_EQ(ownsUp2ConvCheck_32f(u), 0);
  EXPECT_EQ(ownsUp2ConvCheck_32f(nullptr), 0);
  d->tapsLen = -1;
  EXPECT_EQ(ownsConvDown2Check_32f(d), 0);
  EXPECT_EQ(ownsConvDown2Check_32f(nullptr), 0);
}

TEST(HalfRate, DownAgainstLongDouble) {
  for (int n = 1; n <= 12; ++n) {
    const auto h = ovktest::uniform<float>(n, -1.0f, 1.0f, n);
    std::vector<uint8_t> blk(ownsConvDown2Init_32f_new(nullptr, h.data(), n));
    auto* st = reinterpret_cast<ConvDown2State*>(blk.data());
    ownsConvDown2Init_32f_new(st, h.data(), n);
    for (int dstLen : {1, 2, 7, 33}) {
      // The window ends exactly at src[2 (dstLen - 1)], the guard right after.
      const int len = 2 * (dstLen - 1) + 1 + (n - 1);
      // The n - 1 samples before src are the history that output 0 needs. With n = 3 and dstLen =
      // 7 the buffer has 15 floats, src starts at element 2, and the last read, src[12], is
      // element 14.
      ovktest::Guarded<float> buf(len);
      buf.assign(ovktest::uniform<float>(len, -1.0f, 1.0f, 3 * n + dstLen));
      const float* src = buf.data() + (n - 1);
      std::vector<float> dst(dstLen);
      ownsConvDown2_32f(st, src, dst.data(), dstLen);
      for (int i = 0; i < dstLen; ++i) {
        long double r = 0, mag = 0;
        for (int k = 0; k < n; ++k) {
          r += (long double)h[k] * src[2 * i - k];
          mag += std::fabs((long double)h[k] * src[2 * i - k]);
        }
        EXPECT_LE(std::fabs(dst[i] - r), 2 * n * std::ldexp(1.0L, -24) * mag) << n << " " << i;
      }
    }
  }
}

TEST(HalfRate, UpAgainstLongDouble) {
  // The loop starts at two taps because for one tap, phase 1 and one output the window below would
  // have hi - lo + 1 = 0 samples. One tap is covered by exact values in Examples.
  for (int n = 2; n <= 12; ++n) {
    const auto h = ovktest::uniform<float>(n, -1.0f, 1.0f, 40 + n);
    std::vector<uint8_t> blk(ownsUp2ConvInit_32f_new(nullptr, h.data(), n));
    auto* st = reinterpret_cast<Up2ConvState*>(blk.data());
    ownsUp2ConvInit_32f_new(st, h.data(), n);
    for (int phase : {0, 1}) {
      for (int dstLen : {1, 2, 5, 31}) {
        // lo is the oldest source index that is read, taken from the smallest even j below. For n
        // = 5 and phase 1, output 0 reaches back to j = 1 - 3 = -2, so lo = -1.
        const int lo = (n & 1) ? phase - (n - 1) / 2 : 1 - n / 2;
        const int hi = (dstLen - 1 + phase) / 2;
        ovktest::Guarded<float> buf(hi - lo + 1);
        buf.assign(ovktest::uniform<float>(hi - lo + 1, -1.0f, 1.0f, n + phase + dstLen));
        const float* src = buf.data() - lo;
        std::vector<float> dst(dstLen), acc = ovktest::uniform<float>(dstLen, -1.0f, 1.0f, 9), base = acc;
        ownsUp2Conv_32f(st, src, dst.data(), dstLen, phase);
        ownsUp2ConvAdd_32f(st, src, acc.data(), dstLen, phase);
        for (int m = 0; m < dstLen; ++m) {
          long double r = 0, mag = 0;
          for (int k = 0; k < n; ++k) {
            const int j = m + phase - k;
            // The source counts as having a zero between neighbours, so odd j adds nothing. For
            // even j the division is exact, also when j is negative.
            if (j & 1) continue;
            r += (long double)h[k] * src[j / 2];
            mag += std::fabs((long double)h[k] * src[j / 2]);
          }
          const long double b = 2 * n * std::ldexp(1.0L, -24) * mag;
          EXPECT_LE(std::fabs(dst[m] - r), b) << n << " " << phase << " " << m;
          // Adding onto base costs one more rounding, which the second term allows for.
          EXPECT_LE(std::fabs(acc[m] - (base[m] + r)), b + std::ldexp(1.0L, -24) * (std::fabs(base[m]) + mag));
        }
      }
    }
  }
}

TEST(HalfRate, Examples) {
  alignas(16) uint8_t blk[256];
  auto* u = reinterpret_cast<Up2ConvState*>(blk);
  const float h2[2] = {2, 3}, src[3] = {5, 7, 11};
  ownsUp2ConvInit_32f_new(u, h2, 2);
  float d[5];
  ownsUp2Conv_32f(u, src, d, 4, 0);
  // With zeros between the samples the source reads 5, 0, 7, 0, 11. Taps (2, 3) then give 2*5,
  // 3*5, 2*7, 3*7, and phase 1 starts the same sequence one output later.
  const float w0[4] = {10, 15, 14, 21}, w1[4] = {15, 14, 21, 22};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d[i], w0[i]);
  ownsUp2Conv_32f(u, src, d, 4, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d[i], w1[i]);
  const float h1 = 2;
  ownsUp2ConvInit_32f_new(u, &h1, 1);
  ownsUp2Conv_32f(u, src, d, 5, 1);
  const float p1[5] = {0, 10, 0, 14, 0}, p0[5] = {10, 0, 14, 0, 22};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d[i], p1[i]);
  ownsUp2Conv_32f(u, src, d, 5, 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d[i], p0[i]);
  float a[5] = {1, 1, 1, 1, 1};
  ownsUp2ConvAdd_32f(u, src, a, 5, 1);
  const float pa[5] = {1, 11, 1, 15, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i], pa[i]);
  // One-tap decimation reads src[0], src[2], ... only.
  auto* dn = reinterpret_cast<ConvDown2State*>(blk);
  ownsConvDown2Init_32f_new(dn, &h1, 1);
  ovktest::Guarded<float> s(5);
  for (int i = 0; i < 5; ++i) s[i] = float(i);
  ownsConvDown2_32f(dn, s.data(), d, 3);
  EXPECT_EQ(d[0], 0.0f);
  EXPECT_EQ(d[1], 4.0f);
  EXPECT_EQ(d[2], 8.0f);
  // New taps of the same count replace the old ones.
  const float h3[3] = {1, 1, 1}, g3[3] = {0, 0, 2};
  ownsConvDown2Init_32f_new(dn, h3, 3);
  // The new taps give 2 * src[2i - 2], which is 2*0 and 2*2. Had the old taps stayed, the sums
  // would be 0+1+2 = 3 and 2+3+4 = 9.
  ownsConvDown2SetFiltTaps_32f(dn, g3);
  ownsConvDown2_32f(dn, s.data() + 2, d, 2);
  EXPECT_EQ(d[0], 0.0f);
  EXPECT_EQ(d[1], 4.0f);
}

}  // namespace
