// Exact conversion of 32-bit filter sums to 8u: the divisor classes and
// rounding modes on chosen sums, exact integer rounding over a wide range of
// non-negative sums, the thread's rounding control on the odd-divisor path,
// and rows left alone for bad classes and lengths.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/fpenv.h"
#include "image/filter/convert_sums.h"

namespace {

using ovk::image::filter::ownFilterBorderConvert32s_8u;

int convertOne(int32_t s, int divisor, int mode, int offset) {
  int cls = 2, shift = 0;
  if (divisor == 1) cls = 0;
  else if ((divisor & (divisor - 1)) == 0) {
    cls = 1;
    while ((1 << shift) < divisor) ++shift;
  }
  const float dv = float(divisor);
  uint8_t out = 0xCC;
  ownFilterBorderConvert32s_8u(&s, 1, &out, &dv, shift, mode, offset, cls);
  return out;
}

TEST(FilterConvertSums, ChosenSums) {
  struct Case {
    int32_t sum;
    int divisor, mode, offset, want;
  } cases[] = {
      {6, 4, 1, 0, 2},    {10, 4, 1, 0, 2},  {14, 4, 1, 0, 4},   {-1, 2, 0, 0, 0},  {5, 2, 2, 0, 3},
      {5, 2, 0, 0, 2},    {5, 2, 1, 0, 2},   {7, 2, 1, 0, 4},    {5, 6, 0, 1, 1},   {41, 41, 0, 0, 1},
      {123, 82, 1, 0, 2}, {41, 82, 1, 0, 0}, {300, 1, 0, -50, 250}, {300, 1, 1, 0, 255}, {-3, 1, 2, 0, 0},
      {12, 5, 1, 10, 12}, {5, 2, 1, 1, 3},   {5, 2, 2, 1, 4},    {-1, 2, 1, 1, 1},  {-1, 2, 2, 1, 1},
      {6, 4, 0, 0, 1},    {10, 4, 0, 0, 2},  {1023, 3, 2, -100, 241},
  };
  for (const Case& c : cases)
    EXPECT_EQ(convertOne(c.sum, c.divisor, c.mode, c.offset), c.want)
        << c.sum << " / " << c.divisor << " mode " << c.mode << " offset " << c.offset;
}

// Below 2^23 the single-precision quotient is off by at most one from below,
// and the correction makes every mode exact.
TEST(FilterConvertSums, ExactForNonNegativeSums) {
  const int divisors[] = {2, 3, 4, 5, 6, 7, 10, 16, 41, 82, 100, 255, 256, 1000, 4096, 65534};
  std::vector<int32_t> sums;
  for (int32_t s = 0; s < 4000; ++s) sums.push_back(s);
  for (uint32_t x = 12345; sums.size() < 20000; x = x * 1103515245u + 12345u) sums.push_back(int32_t(x >> 9));
  for (int d : divisors) {
    int cls = 2, shift = 0;
    if ((d & (d - 1)) == 0) {
      cls = 1;
      while ((1 << shift) < d) ++shift;
    }
    const float dv = float(d);
    for (int mode = 0; mode < 3; ++mode) {
      const int offset = -((d * 7) % 200);
      std::vector<uint8_t> out(sums.size() + 1, 0xCC);
      // Odd address and length: no alignment is assumed.
      ownFilterBorderConvert32s_8u(sums.data(), int(sums.size()), out.data() + 1, &dv, shift, mode, offset, cls);
      ASSERT_EQ(out[0], 0xCC);
      for (std::size_t i = 0; i < sums.size(); ++i) {
        const int64_t s = sums[i], q = s / d, rem = s % d;
        int64_t want = q;
        if (mode == 1 && (2 * rem > d || (2 * rem == d && (q & 1)))) ++want;
        if (mode == 2 && 2 * rem >= d) ++want;
        want += offset;
        want = want < 0 ? 0 : want > 255 ? 255 : want;
        ASSERT_EQ(out[i + 1], want) << s << " / " << d << " mode " << mode;
      }
    }
  }
}

TEST(FilterConvertSums, OddDivisorNearestUsesThreadRounding) {
  ovktest::FpEnvGuard guard;
  const uint32_t saved = ovktest::getMxcsr();
  const int32_t sums[3] = {8, 10, 500};  // 2.67, 3.33, 166.67 over 3
  const float three = 3.0f;
  uint8_t out[3];
  ownFilterBorderConvert32s_8u(sums, 3, out, &three, 0, 1, 0, 2);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[2], 167);
  ovktest::setMxcsr((saved & ~0x6000u) | 0x6000u);
  ownFilterBorderConvert32s_8u(sums, 3, out, &three, 0, 1, 0, 2);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[1], 3);
  EXPECT_EQ(out[2], 166);
  EXPECT_EQ(ovktest::getMxcsr(), (saved & ~0x6000u) | 0x6000u);
}

TEST(FilterConvertSums, BadClassAndEmptyRowWriteNothing) {
  const int32_t sums[4] = {1, 2, 3, 4};
  const float dv = 3.0f;
  uint8_t out[4] = {9, 9, 9, 9};
  for (int cls : {-1, 3, 100}) ownFilterBorderConvert32s_8u(sums, 4, out, &dv, 1, 1, 0, cls);
  ownFilterBorderConvert32s_8u(sums, 0, out, &dv, 1, 1, 0, 0);
  ownFilterBorderConvert32s_8u(sums, -5, out, &dv, 1, 1, 0, 2);
  for (uint8_t v : out) EXPECT_EQ(v, 9);
}

}  // namespace
