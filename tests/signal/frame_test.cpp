// Signal library frame: version record and vector allocation limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "ovks.h"

namespace {

// An address is a multiple of 64 exactly when its low six bits, mask 63, are zero.
bool aligned64(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 63) == 0; }

TEST(SignalFrame, VersionRecord) {
  const VersionRecord* v = ovksGetLibVersion();
  ASSERT_NE(v, nullptr);
  // Pointers are compared, not contents: repeated calls must hand out the same record.
  EXPECT_EQ(v, ovksGetLibVersion());
  EXPECT_EQ(v->major, 2026);
  EXPECT_EQ(v->minor, 0);
  EXPECT_EQ(v->patchLevel, 0);
  // The top bit of this value is set, so the cast makes the comparison unsigned. The version
  // string below repeats the same number in hex, and the two have to be changed together.
  EXPECT_EQ(static_cast<uint32_t>(v->revision), 0xA7AD6EBCu);
  // Four raw bytes are compared, so both padding zeros count, which a string comparison would not
  // check.
  EXPECT_EQ(std::memcmp(v->targetCode, "d1\0\0", 4), 0);
  EXPECT_STREQ(v->name, "ovkSP AVX-10.2 (d1)");
  EXPECT_STREQ(v->version, "2026.0.0 (r0xa7ad6ebc)");
  EXPECT_STREQ(v->buildDate, "Mar 27 2026");
  EXPECT_EQ(v->soVersion, 12);
}

TEST(SignalMalloc, LengthLimitsOfThe32BitFamily) {
  EXPECT_EQ(ovksMalloc_8u(0), nullptr);
  EXPECT_EQ(ovksMalloc_8u(-1), nullptr);
  // The limit is on bytes, not elements: 2^29 floats of 4 bytes make 2^31, one more than
  // INT32_MAX. The next three lines reach the same 2^31 with elements of 2, 8 and 16 bytes.
  EXPECT_EQ(ovksMalloc_32f(1 << 29), nullptr);
  EXPECT_EQ(ovksMalloc_16s(1 << 30), nullptr);
  EXPECT_EQ(ovksMalloc_64f(1 << 28), nullptr);
  EXPECT_EQ(ovksMalloc_64fc(1 << 27), nullptr);
  EXPECT_EQ(ovksMalloc_32fc(INT32_MAX), nullptr);
  // The largest accepted lengths reach the core (address space is reserved,
  // not touched).
  float* big = ovksMalloc_32f((1 << 29) - 1);
  // One element fewer gives 2^31 - 4 bytes, which fits. With one-byte elements, INT32_MAX itself
  // is allowed.
  ASSERT_NE(big, nullptr);
  EXPECT_TRUE(aligned64(big));
  ovksFree(big);
  uint8_t* b8 = ovksMalloc_8u(INT32_MAX);
  ASSERT_NE(b8, nullptr);
  ovksFree(b8);
}

TEST(SignalMalloc, LengthLimitsOfTheLFamily) {
  EXPECT_EQ(ovksMalloc_8u_L(0), nullptr);
  EXPECT_EQ(ovksMalloc_64fc_L(-5), nullptr);
  // Accepted lengths whose byte count the core cannot provide: null from the
  // core, never a small block from a wrapped count.
  EXPECT_EQ(ovksMalloc_64fc_L((int64_t{1} << 60) - 1), nullptr);
  // 2^60 elements of 16 bytes are 2^64 bytes, which wraps to 0 in 64 bits. The call above stops at
  // 2^64 - 16, just short of wrapping, though rounding up or adding a header could still overflow
  // it.
  EXPECT_EQ(ovksMalloc_64fc_L(int64_t{1} << 60), nullptr);
  EXPECT_EQ(ovksMalloc_16s_L(INT64_MAX), nullptr);
  EXPECT_EQ(ovksMalloc_32f_L((int64_t{1} << 62) - 1), nullptr);
  EXPECT_EQ(ovksMalloc_8u_L(INT64_MAX), nullptr);
  double* d = ovksMalloc_64f_L(1000);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(aligned64(d));
  for (int i = 0; i < 1000; ++i) d[i] = i;
  ovksFree(d);
}

TEST(SignalMalloc, EveryTypeAllocatesAndFrees) {
  void* blocks[] = {ovksMalloc_8u(7),    ovksMalloc_8s(7),    ovksMalloc_16u(7),   ovksMalloc_16s(7),
                    ovksMalloc_8sc(7),   ovksMalloc_32u(7),   ovksMalloc_32s(7),   ovksMalloc_32f(7),
                    ovksMalloc_16sc(7),  ovksMalloc_64s(7),   ovksMalloc_64f(7),   ovksMalloc_32sc(7),
                    ovksMalloc_32fc(7),  ovksMalloc_64sc(7),  ovksMalloc_64fc(7),  ovksMalloc_8u_L(7),
                    ovksMalloc_8s_L(7),  ovksMalloc_16u_L(7), ovksMalloc_16s_L(7), ovksMalloc_8sc_L(7),
                    ovksMalloc_32u_L(7), ovksMalloc_32s_L(7), ovksMalloc_32f_L(7), ovksMalloc_16sc_L(7),
                    ovksMalloc_64s_L(7), ovksMalloc_64f_L(7), ovksMalloc_32sc_L(7), ovksMalloc_32fc_L(7),
                    ovksMalloc_64sc_L(7), ovksMalloc_64fc_L(7)};
  for (void* p : blocks) {
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(aligned64(p));
    // The smallest element is one byte, so 7 bytes fit in every block of seven elements.
    std::memset(p, 1, 7);
    ovksFree(p);
  }
  // Freeing null has to return normally, so callers may free the result of a failed allocation.
  ovksFree(nullptr);
}

}  // namespace
