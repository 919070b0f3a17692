// The public headers compile together as C++, and each library reports its
// own record at a stable address.
#include <gtest/gtest.h>

#include <cstring>

#include "ovkcc.h"
#include "ovkcore.h"
#include "ovkcv.h"
#include "ovkdc.h"
#include "ovki.h"
#include "ovks.h"
#include "ovktypes.h"
#include "ovkvm.h"

namespace {

// The first test walks a table of getters paired with expected names and holds each record to the
// same version values. The second pins the numbers behind status codes and option constants, which
// callers compiled against the headers carry in their own binaries.
struct Lib {
  const VersionRecord* (*get)();
  const char* name;
};

TEST(Api, EveryLibraryReportsItsRecord) {
  const Lib libs[] = {{ovkvmGetLibVersion, "ovkVM AVX-10.2 (d1)"}, {ovksGetLibVersion, "ovkSP AVX-10.2 (d1)"},
                      {ovkiGetLibVersion, "ovkIP AVX-10.2 (d1)"},  {ovkcvGetLibVersion, "ovkCV AVX-10.2 (d1)"},
                      {ovkccGetLibVersion, "ovkCC AVX-10.2 (d1)"}, {ovkdcGetLibVersion, "ovkDC AVX-10.2 (d1)"}};
  for (const Lib& l : libs) {
    const VersionRecord* v = l.get();
    ASSERT_NE(v, nullptr);
    // A second call must return the same pointer; a getter that built a new record each time would
    // fail even with equal contents.
    EXPECT_EQ(v, l.get());
    EXPECT_STREQ(v->name, l.name);
    EXPECT_STREQ(v->version, "2026.0.0 (r0xa7ad6ebc)");
    EXPECT_STREQ(v->buildDate, "Mar 27 2026");
    EXPECT_EQ(v->major, 2026);
    EXPECT_EQ(v->minor, 0);
    EXPECT_EQ(v->patchLevel, 0);
    EXPECT_EQ(static_cast<uint32_t>(v->revision), 0xA7AD6EBCu);
    EXPECT_EQ(std::memcmp(v->targetCode, "d1\0\0", 4), 0);
    EXPECT_EQ(v->soVersion, 12);
  }
}

TEST(Api, StatusTableValues) {
  EXPECT_EQ(StatusNullPointer, -8);
  EXPECT_EQ(StatusBadSize, -6);
  EXPECT_EQ(StatusBadMatrixStride, -182);
  EXPECT_EQ(StatusSingularMatrix, -195);
  EXPECT_EQ(StatusInPlaceRefused, -9998);
  EXPECT_EQ(StatusRoundFlagIgnored, 52);
  // The cast yields the pattern with only the sign bit set, -2147483648.
  EXPECT_EQ(InterpSmoothEdge, static_cast<int32_t>(0x80000000u));
  EXPECT_EQ(BorderInMemAll, 0xF0);
  EXPECT_EQ(AlgShapeSame, 0x20000);
}

}  // namespace
