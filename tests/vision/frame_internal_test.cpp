// Vision library utilities that have no public entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "ovkcore.h"
#include "vision/frame/utils.h"

namespace {

// Checks three helpers: a float power-of-two scale that turns infinite or zero outside its range,
// an alignment test over row pointers, and a cache size lookup that reports 0 on failure. The
// first two are called with plain numbers and need no image. The cache test alone changes shared
// core state, through an override that it lifts at its end.
TEST(VisionUtils, ScaleFactorTable) {
  EXPECT_EQ(ovk::owncvGetScale_32s32f(0), 1.0f);
  EXPECT_EQ(ovk::owncvGetScale_32s32f(-127), std::ldexp(1.0f, 127));
  EXPECT_TRUE(std::isinf(ovk::owncvGetScale_32s32f(-128)));
  EXPECT_TRUE(std::isinf(ovk::owncvGetScale_32s32f(-1000)));
  EXPECT_EQ(ovk::owncvGetScale_32s32f(23), std::ldexp(1.0f, -23));
  EXPECT_EQ(ovk::owncvGetScale_32s32f(149), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(ovk::owncvGetScale_32s32f(150), 0.0f);
  EXPECT_EQ(ovk::owncvGetScale_32s32f(1000), 0.0f);
  for (int s = -127; s <= 149; ++s) EXPECT_EQ(ovk::owncvGetScale_32s32f(s), std::ldexp(1.0f, -s)) << s;
}

TEST(VisionUtils, RowAlignment) {
  const void* ok[] = {reinterpret_cast<void*>(64), reinterpret_cast<void*>(96), reinterpret_cast<void*>(128)};
  // 96 and 128 are multiples of 32 but 100 is 3 * 32 + 4, so the second pointer alone makes the
  // result 1.
  const void* bad[] = {reinterpret_cast<void*>(64), reinterpret_cast<void*>(100)};
  EXPECT_EQ(ovk::owncvRowMatrAlErr_31(ok, 3), 0);
  EXPECT_EQ(ovk::owncvRowMatrAlErr_31(bad, 2), 1);
  EXPECT_EQ(ovk::owncvRowMatrAlErr_31(bad, 0), 0);
  EXPECT_EQ(ovk::owncvRowMatrAlErr_31(bad, -3), 0);
}

TEST(VisionUtils, CacheSizeIsZeroWhenTheQueryFails) {
  int32_t real = 0;
  ASSERT_EQ(ovkGetMaxCacheSizeB(&real), StatusOk);
  EXPECT_EQ(ovk::owncvGetCacheSize(), real);
  ovkCoreOverrideCacheSize(1, 0, StatusNoRoom);
  EXPECT_EQ(ovk::owncvGetCacheSize(), 0);
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
}

}  // namespace
