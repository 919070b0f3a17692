// Image library frame: version record and the row-step rules of allocation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ovki.h"

namespace {

// Exercises the image allocators through their public entries, and checks that the version record
// stays at one address between calls. The allocation tests follow one calculation: width times
// pixel size gives the row, the row is rounded up to 64 bytes and reported as the step, and step
// times height is held against a size limit. The step thus tells how far a refused call got: 0
// when the dimensions or the row were rejected, the computed value when the total or the memory
// failed.
TEST(ImageFrame, VersionRecord) {
  const VersionRecord* v = ovkiGetLibVersion();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v, ovkiGetLibVersion());
  EXPECT_STREQ(v->name, "ovkIP AVX-10.2 (d1)");
  EXPECT_STREQ(v->version, "2026.0.0 (r0xa7ad6ebc)");
  EXPECT_STREQ(v->buildDate, "Mar 27 2026");
  EXPECT_EQ(v->revision, static_cast<int32_t>(0xA7AD6EBCu));
  EXPECT_EQ(std::memcmp(v->targetCode, "d1\0\0", 4), 0);
  EXPECT_EQ(v->soVersion, 12);
}

TEST(ImageMalloc, StepIsRowRoundedUpTo64) {
  struct Case {
    int width;
    int step;
  };
  for (Case c : {Case{1, 64}, Case{64, 64}, Case{65, 128}, Case{1000, 1024}}) {
    int step = -1;
    uint8_t* p = ovkiMalloc_8u_C1(c.width, 3, &step);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(step, c.step) << c.width;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) & 63, 0u);
    std::memset(p, 0, static_cast<size_t>(step) * 3);
    ovkiFree(p);
  }
  int step = 0;
  float* f = ovkiMalloc_32f_C3(100, 2, &step);
  ASSERT_NE(f, nullptr);
  // 100 pixels of 3 floats take 1200 bytes, and the next multiple of 64 is 19 x 64 = 1216.
  EXPECT_EQ(step, 1216);
  ovkiFree(f);
  int s4 = 0, sa4 = 0;
  int16_t* a = ovkiMalloc_16s_C4(33, 1, &s4);
  int16_t* b = ovkiMalloc_16s_AC4(33, 1, &sa4);
  EXPECT_EQ(s4, sa4);
  ovkiFree(a);
  ovkiFree(b);
}

TEST(ImageMalloc, TotalSizeLimit) {
  int step = 0;
  uint8_t* p = ovkiMalloc_8u_C1(64, 33554431, &step);  // 2147483584 bytes
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(step, 64);
  ovkiFree(p);
  step = 0;
  // One more row makes 64 x 33554432 = 2^31 bytes, one past INT32_MAX. The step is still written,
  // because the row alone was acceptable.
  EXPECT_EQ(ovkiMalloc_8u_C1(64, 33554432, &step), nullptr);
  EXPECT_EQ(step, 64);
}

TEST(ImageMalloc, WidthLimitAndTheWrappedStep) {
  int step = 0;
  // Largest width: the row rounds to 2^31 bytes, held as -2^31, and the
  // total test refuses it.
  EXPECT_EQ(ovkiMalloc_32f_C3(178956970, 1, &step), nullptr);
  EXPECT_EQ(step, INT32_MIN);
  step = 5;
  // 178956971 x 12 = 2147483652 bytes is past INT32_MAX before any rounding, so the row itself is
  // refused.
  EXPECT_EQ(ovkiMalloc_32f_C3(178956971, 1, &step), nullptr);
  EXPECT_EQ(step, 0);
  step = 5;
  EXPECT_EQ(ovkiMalloc_8u_C1(INT32_MAX, 1, &step), nullptr);
  EXPECT_EQ(step, INT32_MIN);
}

TEST(ImageMalloc, BadSizesAndNullStep) {
  EXPECT_EQ(ovkiMalloc_8u_C1(10, 10, nullptr), nullptr);
  EXPECT_EQ(ovkiMalloc_8u_C1_L(10, 10, nullptr), nullptr);
  int step = 9;
  EXPECT_EQ(ovkiMalloc_8u_C1(0, 10, &step), nullptr);
  EXPECT_EQ(step, 0);
  step = 9;
  EXPECT_EQ(ovkiMalloc_32fc_C4(10, 0, &step), nullptr);
  EXPECT_EQ(step, 0);
  step = 9;
  EXPECT_EQ(ovkiMalloc_16u_C2(-1, 10, &step), nullptr);
  EXPECT_EQ(step, 0);
}

TEST(ImageMalloc, LongForms) {
  int64_t step = 0;
  int32_t* p = ovkiMalloc_32s_C3_L(1000, 7, &step);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(step, 12032);
  ovkiFree(p);
  // A row whose byte count plus slack would pass 2^63 - 1: null, step 0.
  step = 3;
  // INT64_MAX / 32 pixels of 32 bytes are 2^63 - 32 bytes, which fits; adding 63 to round up does
  // not.
  EXPECT_EQ(ovkiMalloc_32fc_C4_L(INT64_MAX / 32, 1, &step), nullptr);
  EXPECT_EQ(step, 0);
  step = 3;
  EXPECT_EQ(ovkiMalloc_8u_C1_L(INT64_MAX - 10, 1, &step), nullptr);
  EXPECT_EQ(step, 0);
  // The row fits; the whole image does not: the step stays.
  step = 3;
  EXPECT_EQ(ovkiMalloc_8u_C1_L(64, INT64_MAX / 32, &step), nullptr);
  EXPECT_EQ(step, 64);
  // Fits int64 but the core cannot provide it.
  step = 3;
  // Rows of 2^42 bytes times 2^20 rows make 2^62 bytes.
  EXPECT_EQ(ovkiMalloc_8u_C4_L(int64_t{1} << 40, int64_t{1} << 20, &step), nullptr);
  EXPECT_EQ(step, int64_t{1} << 42);
  step = 0;
  EXPECT_EQ(ovkiMalloc_8u_C1_L(0, 5, &step), nullptr);
  EXPECT_EQ(step, 0);
}

}  // namespace
