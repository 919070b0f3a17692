// 16u logarithm worker: fixed points, saturation, the zero code, and both
// paths within one unit of the rounded double logarithm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "image/point/ln16u.h"

namespace {

using ovk::image::point::owniLn_16u;

// The worker is called directly with a source, a destination, a length, a scale exponent and
// scratch memory, and it yields the logarithm times 2 to the minus exponent. It returns 2 when a
// zero was among the samples and 0 otherwise. The first test checks hand-picked values, the second
// sweeps exponents, offsets and lengths against the C library.
TEST(Ln16u, FixedPointsAndZeroCode) {
  alignas(16) std::uint16_t src[4] = {1, 2, 65535, 0}, dst[4] = {9, 9, 9, 9};
  alignas(16) unsigned char scratch[1056];
  EXPECT_EQ(owniLn_16u(src, dst, 3, -2, scratch), 0);
  EXPECT_EQ(dst[0], 0);
  // ln 2 * 4 = 2.77 rounds to 3.
  EXPECT_EQ(dst[1], 3);
  // Length 3 stops before the zero in src[3], so neither its code nor a store may appear.
  EXPECT_EQ(dst[3], 9);
  // ln 65535 is about 11.09, and times 16384 that is far above 65535.
  EXPECT_EQ(owniLn_16u(src + 2, dst, 1, -14, scratch), 0);
  EXPECT_EQ(dst[0], 65535);
  std::uint16_t z[2] = {0, 7}, out[2] = {5, 5};
  EXPECT_EQ(owniLn_16u(z, out, 2, -3, scratch), 2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(owniLn_16u(z, out, 0, -3, scratch), 0);
}

TEST(Ln16u, BothPathsNearDoubleReference) {
  alignas(16) static std::uint16_t src[1100], dst[1100];
  alignas(16) static unsigned char scratch[32 + 4 * 1100];
  for (int sf = -14; sf <= -2; ++sf)
    for (int off : {0, 1, 3}) {  // off 0: aligned path for len >= 32
      for (int len : {31, 32, 257, 1000}) {
        for (int i = 0; i < len; ++i) src[off + i] = static_cast<std::uint16_t>((i * 2654435761u >> 7) % 65536);
        // A zero at the front makes 2 the expected return for every length.
        src[off] = 0;
        ASSERT_EQ(owniLn_16u(src + off, dst + off, len, sf, scratch), 2);
        for (int i = 0; i < len; ++i) {
          const int x = src[off + i];
          const double want = x == 0 ? 0.0 : std::min(65535.0, std::max(0.0, std::nearbyint(std::log(x) * std::ldexp(1.0, -sf))));
          EXPECT_LE(std::fabs(dst[off + i] - want), 1.0) << x << " sf " << sf;
        }
      }
    }
}

}  // namespace
