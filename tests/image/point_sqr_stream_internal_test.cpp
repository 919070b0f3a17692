// Square row kernel: every head, body and tail path, streaming or not, in
// place or not, gives src * src and touches nothing outside the row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/random.h"
#include "image/point/sqr_stream.h"

namespace {

using ovk::image::point::ownsSqr_32f_NTP;

// The kernel squares a row of floats between guard values, and each output is compared with a
// plain scalar product. The first test crosses row lengths with source and destination offsets and
// both option arguments, so that rows start and end at many alignments. The second runs one row
// with streaming, with ordinary stores and in place, and wants identical bytes.
TEST(SqrStream, AllPathsEqualPlainSquares) {
  const int lens[] = {0, 1, 5, 7, 8, 15, 16, 20, 31, 32, 33, 48, 100, 1000};
  for (int len : lens)
    for (int dstOff : {0, 1, 4, 7, 60})        // floats past a 64-byte line
      for (int srcOff : {0, 1, 3, 8})          // source alignment
        for (int mode : {0, 1, 2, 3}) {         // bit 0 streaming, bit 1 prefetch
          alignas(64) static float src[1200], dst[1200];
          // Squares of values up to 1e19 reach 1e38, still below the float maximum of about
          // 3.4e38. The extra element keeps the request non-empty when len is 0.
          const auto v = ovktest::uniform<float>(static_cast<std::size_t>(len) + 1, -1e19f, 1e19f, len + dstOff);
          for (int i = 0; i < 1200; ++i) {
            src[i] = 3.0f;
            // No square is negative, so -7 marks a float that was not written. The buffers are
            // static, so both are refilled on each pass.
            dst[i] = -7.0f;
          }
          for (int i = 0; i < len; ++i) src[srcOff + i] = v[static_cast<std::size_t>(i)];
          if (len > 2) {
            src[srcOff] = -0.0f;
            src[srcOff + 1] = std::numeric_limits<float>::quiet_NaN();
          }
          ownsSqr_32f_NTP(src + srcOff, dst + dstOff, len, mode & 1, mode & 2 ? 256 : 0);
          for (int i = 0; i < 1200; ++i) {
            const int k = i - dstOff;
            if (k < 0 || k >= len) {
              ASSERT_EQ(dst[i], -7.0f) << len << " " << dstOff << " " << i;
            } else {
              const float x = src[srcOff + k], want = x * x;
              // For a NaN only its being NaN is required, not its bits. Elsewhere the bytes must
              // match, so the square of -0 has to be +0.
              if (std::isnan(want))
                ASSERT_TRUE(std::isnan(dst[i]));
              else
                ASSERT_EQ(std::memcmp(&dst[i], &want, 4), 0) << len << " " << dstOff << " " << k;
            }
          }
        }
}

TEST(SqrStream, InPlaceAndStreamingAgree) {
  alignas(64) float a[301], b[301], c[301];
  const auto v = ovktest::uniform<float>(301, -100.0f, 100.0f, 5);
  std::memcpy(a, v.data(), sizeof a);
  ownsSqr_32f_NTP(a + 1, b + 1, 300, 1, 32769);
  ownsSqr_32f_NTP(a + 1, c + 1, 300, 0, 0);
  // This call must come last, since it overwrites the input the other two read.
  ownsSqr_32f_NTP(a + 1, a + 1, 300, 1, 0);  // in place: ordinary stores
  EXPECT_EQ(std::memcmp(b + 1, c + 1, 1200), 0);
  EXPECT_EQ(std::memcmp(a + 1, c + 1, 1200), 0);
}

}  // namespace
