// Transform descriptor and back-ends: sizing and building agree, the
// configuration methods, the scale-to-flag test and the status tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "signal/transform/descriptor/backend.h"
#include "signal/transform/descriptor/domain.h"

namespace {

using namespace ovk::desc;

// Drives the descriptor interface through its life cycle: sizing, building in supplied memory,
// configuring through the method table, committing and computing. Commit puts the compute
// functions in place, and a changed scale takes the descriptor back to uncommitted, so the order
// of calls matters. The calls answer with small integer codes; separate mappings turn engine
// statuses into such codes and the codes into library statuses.
TEST(Descriptor, SizingCountsTheDescriptorBlockAndTheBackend) {
  // 832 + 64 + 64 + 192 before the back-end; order 0 adds the state block (64)
  // and the engine's 208 bytes rounded up to 256.
  int64_t s = 0, i = 0, w = 0;
  ASSERT_EQ(wexoGetSize<Domain::sc1d>(1, 0, &s, &i, &w, 1.0, 1.0), 0);
  EXPECT_EQ(s, 1152 + 64 + 256);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(w, 0);
  ASSERT_EQ(wexoGetSize<Domain::dr1d>(1, 0, &s, &i, &w, 1.0, 1.0), 0);
  EXPECT_EQ(s, 1152 + 128 + 256);
  // A failing pass writes no counts: scales that map to no flag.
  int64_t s2 = 7, i2 = 7, w2 = 7;
  // 7 is the return code here and, independently, also the preset value the counts must keep.
  EXPECT_EQ(wexoGetSize<Domain::sc1d>(16, 0, &s2, &i2, &w2, 0.5, 0.25), 7);
  EXPECT_EQ(s2, 7);
  EXPECT_EQ(w2, 7);
}

struct Built {
  std::vector<uint8_t> mem = std::vector<uint8_t>(8192), init = std::vector<uint8_t>(64);
  TransformDescriptor* d = nullptr;
  explicit Built(int64_t length) {
    // ASSERT cannot be used in a constructor, so a failed build is recorded and the test goes on.
    EXPECT_EQ(wexoInit<Domain::sr1d>(length, 0, mem.data(), init.data(), &d), 0);
  }
};

TEST(Descriptor, ConfigurationMethods) {
  Built b(16);
  const DescriptorMethods* m = descriptorMethods();
  EXPECT_EQ(b.d->magic, kDescriptorMagic);
  EXPECT_EQ(b.d->commitState, uint32_t(CommitStateUncommitted));
  EXPECT_EQ(m->commit(b.d), 0);
  EXPECT_EQ(b.d->commitState, uint32_t(CommitStateCommitted));
  double v = 0;
  EXPECT_EQ(m->getScale(b.d, 6, &v), 3);
  EXPECT_EQ(m->setScale(b.d, 6, 1.0), 3);
  EXPECT_EQ(m->setScale(b.d, ScaleForward, 1.0), 0);  // same value: stays committed
  EXPECT_EQ(b.d->commitState, uint32_t(CommitStateCommitted));
  // A new value withdraws the commit and clears the compute pointer, so the descriptor has to be
  // committed again before it computes.
  EXPECT_EQ(m->setScale(b.d, ScaleForward, 0.5), 0);
  EXPECT_EQ(b.d->commitState, uint32_t(CommitStateUncommitted));
  EXPECT_EQ(b.d->computeForward, nullptr);
  EXPECT_EQ(m->getScale(b.d, ScaleForward, &v), 0);
  EXPECT_EQ(v, 0.5);
  EXPECT_EQ(m->setNumberOfTransforms(b.d, 0), 3);
  int64_t n = 0;
  EXPECT_EQ(m->getNumberOfTransforms(b.d, &n), 0);
  EXPECT_EQ(n, 1);
  const char three[3] = {'a', 'b', 'c'};
  EXPECT_EQ(m->setDescriptorName(b.d, three, 3, 0), 0);
  char name[12];
  std::memset(name, 'x', sizeof(name));
  EXPECT_EQ(m->getDescriptorName(b.d, name, 12), 0);
  // The getter writes exactly ten bytes, here abc and seven zeros, and leaves the last two of the
  // twelve alone; a longer name is cut to ten.
  EXPECT_EQ(std::memcmp(name, "abc\0\0\0\0\0\0\0xx", 12), 0);
  const char twelve[12] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B'};
  EXPECT_EQ(m->setDescriptorName(b.d, twelve, 12, 0), 0);
  EXPECT_EQ(std::memcmp(b.d->name, "0123456789", 10), 0);
  int64_t strides[2];
  EXPECT_EQ(m->getInputStrides(b.d, strides), 0);
  EXPECT_EQ(strides[0], 0);
  EXPECT_EQ(strides[1], 1);
  int64_t rank = 0;
  EXPECT_EQ(m->getRank(b.d, &rank), 0);
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(m->setThreadLimit(b.d, -1), 3);
}

TEST(Backend, ScalesToFlags) {
  Built b(16);
  struct Case {
    double f, bw;
    int32_t flag, answer;
  } cases[] = {{1.0, 1.0, FftNoDivision, 1}, {0.5, 1.0, FftDivFwdByN, 1},
               {1.0, 0.25, FftDivInvByN, 1}, {0.5, 0.5, FftDivBySqrtN, 1},
               {0.5, 0.25, -1, 0}};
  for (const auto& c : cases) {
    // The scales are set directly, past setScale. The flag follows from which of them differ from
    // 1 and whether they agree, not from the length: 0.5 selects a division by N although 1/16 is
    // 0.0625.
    b.d->fwdScale = c.f;
    b.d->bwdScale = c.bw;
    int32_t flag = -1;
    EXPECT_EQ(canScale(b.d, &flag), c.answer);
    EXPECT_EQ(flag, c.flag);
  }
  EXPECT_EQ(transferEngineError(StatusOk), 0);
  EXPECT_EQ(transferEngineError(StatusNullPointer), 3);
  EXPECT_EQ(transferEngineError(StatusMemoryFault), 1);
  EXPECT_EQ(transferEngineError(StatusBadFftOrder), 7);
  // The two mappings are not inverses: a null pointer status becomes 3 above, yet 1 is the code
  // that turns into a null pointer status here.
  EXPECT_EQ(descriptorStatus(1), StatusNullPointer);
  EXPECT_EQ(descriptorStatus(2), StatusSpecMismatch);
  EXPECT_EQ(descriptorStatus(101), StatusOk);
  EXPECT_EQ(descriptorStatus(7), StatusGeneralFailure);
}

TEST(Backend, RealComputeRefusesUnknownFormat) {
  Built b(16);
  ASSERT_EQ(descriptorMethods()->commit(b.d), 0);
  float src[16] = {1}, dst[18];
  int32_t fmt = 57;
  EXPECT_EQ(b.d->computeForward(b.d, src, dst, &fmt, nullptr, nullptr), 7);
  fmt = 56;
  EXPECT_EQ(b.d->computeForward(b.d, src, dst, &fmt, nullptr, nullptr), 0);
  EXPECT_EQ(dst[0], 1.0f);
  // A length that is not a power of two commits the arbitrary-length engine:
  // the impulse has a flat spectrum (Perm: X0, X6, then pairs).
  Built twelve(12);
  ASSERT_EQ(descriptorMethods()->commit(twelve.d), 0);
  float out[12];
  fmt = 56;
  EXPECT_EQ(twelve.d->computeForward(twelve.d, src, out, &fmt, nullptr, nullptr), 0);
  // Slots 0 and 1 hold the real X0 and X6, both 1; from slot 2 on, even slots are real parts and
  // odd ones imaginary, so out[2] is 1 and out[3] is 0.
  for (int k = 0; k < 12; ++k) EXPECT_EQ(out[k], (k < 2 || k % 2 == 0) ? 1.0f : 0.0f) << k;
  fmt = 57;
  EXPECT_EQ(twelve.d->computeForward(twelve.d, src, out, &fmt, nullptr, nullptr), 7);
}

}  // namespace
