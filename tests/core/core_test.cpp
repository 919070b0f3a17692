// The core layer: aligned blocks, features and their test mask, cache sizes,
// pointer alignment and the FTZ/DAZ switches.
#include <cpuid.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/fpenv.h"
#include "ovkcore.h"

namespace {

bool aligned64(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 63) == 0; }

TEST(CoreMalloc, BlocksAre64ByteAlignedAndUsable) {
  for (int n : {1, 3, 63, 64, 65, 4096, 1 << 20}) {
    auto* p = static_cast<std::uint8_t*>(ovkMalloc(n));
    ASSERT_NE(p, nullptr) << n;
    EXPECT_TRUE(aligned64(p));
    std::memset(p, 0x5A, n);
    ovkFree(p);
    auto* q = static_cast<std::uint8_t*>(ovkMalloc_L(n));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(aligned64(q));
    std::memset(q, 0x5A, n);
    ovkFree(q);
  }
}

TEST(CoreMalloc, CountsThatCannotBeProvidedGiveNull) {
  EXPECT_EQ(ovkMalloc(0), nullptr);
  EXPECT_EQ(ovkMalloc(-1), nullptr);
  EXPECT_EQ(ovkMalloc(INT32_MIN), nullptr);
  EXPECT_EQ(ovkMalloc_L(0), nullptr);
  EXPECT_EQ(ovkMalloc_L(-16), nullptr);  // the pattern 2^64 - 16 from the vector allocators
  // Counts so large that adding the alignment slack would wrap.
  EXPECT_EQ(ovkMalloc_L(INT64_MAX), nullptr);
  EXPECT_EQ(ovkMalloc_L(INT64_MAX - 32), nullptr);
  EXPECT_EQ(ovkMalloc_L(INT64_MAX - 64), nullptr);
  EXPECT_EQ(ovkMalloc_L(int64_t{1} << 62), nullptr);
}

TEST(CoreMalloc, FreeOfNullDoesNothing) { ovkFree(nullptr); }

TEST(CoreAlign, RoundsUpToTheAlignment) {
  alignas(64) static char buf[256];
  char* base = buf;
  EXPECT_EQ(ovkAlignPtr(base, 64), base);
  EXPECT_EQ(ovkAlignPtr(base + 1, 64), base + 64);
  EXPECT_EQ(ovkAlignPtr(base + 63, 64), base + 64);
  EXPECT_EQ(ovkAlignPtr(base + 65, 32), base + 96);
  EXPECT_EQ(ovkAlignPtr(base + 5, 1), base + 5);
  EXPECT_EQ(ovkAlignPtr(base + 5, 0), base + 5);
  // Not a power of two: the next multiple of the address.
  EXPECT_EQ(ovkAlignPtr(reinterpret_cast<void*>(uintptr_t{4801}), 48), reinterpret_cast<void*>(uintptr_t{4848}));
}

TEST(CoreCache, ReportsPlausibleSizes) {
  int32_t size = 0;
  ASSERT_EQ(ovkGetMaxCacheSizeB(&size), StatusOk);
  EXPECT_GE(size, 32 * 1024);
  int32_t line = 0;
  ASSERT_EQ(ovk_get_cache_line_size(&line), StatusOk);
  EXPECT_GE(line, 32);
  EXPECT_EQ(line & (line - 1), 0);
  EXPECT_EQ(ovkGetMaxCacheSizeB(nullptr), StatusNullPointer);
  EXPECT_EQ(ovk_get_cache_line_size(nullptr), StatusNullPointer);
}

TEST(CoreCache, OverrideForTests) {
  int32_t real = 0;
  ASSERT_EQ(ovkGetMaxCacheSizeB(&real), StatusOk);
  ovkCoreOverrideCacheSize(1, 4096, StatusOk);
  int32_t s = 0;
  EXPECT_EQ(ovkGetMaxCacheSizeB(&s), StatusOk);
  EXPECT_EQ(s, 4096);
  ovkCoreOverrideCacheSize(1, 0, StatusNoRoom);
  s = -5;
  EXPECT_EQ(ovkGetMaxCacheSizeB(&s), StatusNoRoom);
  EXPECT_EQ(s, -5);  // a failed query stores nothing
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
  EXPECT_EQ(ovkGetMaxCacheSizeB(&s), StatusOk);
  EXPECT_EQ(s, real);
}

TEST(CoreFeatures, BuildLevelFeaturesArePresent) {
  // The libraries are built for x86-64-v3 with carry-less multiply: these
  // are present on every machine that runs them.
  EXPECT_NE(ownGetFeature(OVK_FEATURE_CRC32), 0);
  EXPECT_NE(ownGetFeature(OVK_FEATURE_CLMUL), 0);
  EXPECT_NE(ownGetFeature(OVK_FEATURE_F16C), 0);
  EXPECT_NE(ownGetFeature(OVK_FEATURE_CRC32 | OVK_FEATURE_CLMUL), 0);
  EXPECT_EQ(ownGetFeature(0), 0);
  // Several bits are present only when all are.
  const int fp16 = ownGetFeature(OVK_FEATURE_FP16);
  EXPECT_EQ(ownGetFeature(OVK_FEATURE_FP16 | OVK_FEATURE_CRC32), fp16);
  EXPECT_EQ(ownGetFeature(1ull << 60), 0);  // no such feature
}

TEST(CoreFeatures, WideCarrylessMultiplyFollowsCpuid) {
  // Leaf 7 ECX bit 10, with AVX (leaf 1 ECX bit 28) and the system keeping
  // ymm state (XCR0 bits 1 and 2, readable when leaf 1 ECX bit 27 is set).
  unsigned a = 0, b = 0, c = 0, d = 0;
  __get_cpuid(1, &a, &b, &c, &d);
  bool ymm = false;
  if ((c >> 27) & 1) {
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
    ymm = (lo & 6u) == 6u;
  }
  const bool avx = ((c >> 28) & 1) && ymm;
  bool vpclmul = false;
  if (__get_cpuid_max(0, nullptr) >= 7) {
    __get_cpuid_count(7, 0, &a, &b, &c, &d);
    vpclmul = (c >> 10) & 1;
  }
  EXPECT_EQ(ownGetFeature(OVK_FEATURE_VPCLMUL) != 0, vpclmul && avx);
  const std::uint64_t prev = ovkCoreMaskFeatures(OVK_FEATURE_VPCLMUL);
  EXPECT_EQ(ownGetFeature(OVK_FEATURE_VPCLMUL), 0);
  EXPECT_NE(ownGetFeature(OVK_FEATURE_CLMUL), 0);
  ovkCoreMaskFeatures(prev);
}

TEST(CoreFeatures, MaskHidesFeaturesUntilCleared) {
  EXPECT_EQ(ovkCoreMaskFeatures(OVK_FEATURE_CLMUL), 0u);
  EXPECT_EQ(ownGetFeature(OVK_FEATURE_CLMUL), 0);
  EXPECT_NE(ownGetFeature(OVK_FEATURE_CRC32), 0);
  EXPECT_EQ(ownGetFeature(OVK_FEATURE_CLMUL | OVK_FEATURE_CRC32), 0);
  EXPECT_EQ(ovkCoreMaskFeatures(~0ull), OVK_FEATURE_CLMUL);
  EXPECT_EQ(ownGetFeature(OVK_FEATURE_CRC32), 0);
  EXPECT_EQ(ovkCoreMaskFeatures(0), ~0ull);
  EXPECT_NE(ownGetFeature(OVK_FEATURE_CLMUL), 0);
}

TEST(CoreFeatures, ForceReportsFeaturesUntilCleared) {
  const std::uint64_t fake = 1ull << 60;  // no processor has it
  EXPECT_EQ(ovkCoreForceFeatures(fake), 0u);
  EXPECT_NE(ownGetFeature(fake), 0);
  EXPECT_NE(ownGetFeature(fake | OVK_FEATURE_CRC32), 0);
  EXPECT_EQ(ovkCoreMaskFeatures(fake), 0u);  // hiding wins over forcing
  EXPECT_EQ(ownGetFeature(fake), 0);
  EXPECT_EQ(ovkCoreMaskFeatures(0), fake);
  EXPECT_EQ(ovkCoreForceFeatures(0), fake);
  EXPECT_EQ(ownGetFeature(fake), 0);
}

TEST(CoreFpModes, FlushToZeroAndDenormalsAreZero) {
  ovktest::FpEnvGuard env;
  ovktest::setMxcsr(0x1F80);
  uint32_t prev = 7;
  EXPECT_EQ(ovkSetFlushToZero(1, &prev), StatusOk);
  EXPECT_EQ(prev, 0u);
  EXPECT_EQ(ovktest::getMxcsr() & 0x8000u, 0x8000u);
  EXPECT_EQ(ovkSetFlushToZero(0, &prev), StatusOk);
  EXPECT_EQ(prev, 1u);
  EXPECT_EQ(ovktest::getMxcsr() & 0x8000u, 0u);
  EXPECT_EQ(ovkSetFlushToZero(1, nullptr), StatusOk);
  EXPECT_EQ(ovkSetDenormAreZeros(1), StatusOk);
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, 0x1F80u | 0x8000u | 0x40u);
  EXPECT_EQ(ovkSetDenormAreZeros(0), StatusOk);
  EXPECT_EQ(ovktest::getMxcsr() & 0x40u, 0u);
}

}  // namespace
