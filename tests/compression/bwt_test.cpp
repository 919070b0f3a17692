// Burrows-Wheeler transform against a plain sort of all rotations, with every
// engine and hint, on short and long, random, textual and periodic blocks;
// inverted back; the worked examples, the budget report and the arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The transform by a plain rotation sort (equal rotations give equal bytes).
Bytes refBwt(const Bytes& t) {
  const std::size_t n = t.size();
  // With the block written twice, the rotation starting at a is the n contiguous bytes from d[a],
  // so one memcmp compares two rotations without wrapping.
  Bytes d(2 * n);
  std::copy(t.begin(), t.end(), d.begin());
  std::copy(t.begin(), t.end(), d.begin() + static_cast<std::ptrdiff_t>(n));
  std::vector<std::size_t> r(n);
  std::iota(r.begin(), r.end(), 0);
  std::sort(r.begin(), r.end(), [&](std::size_t a, std::size_t b) {
    return std::memcmp(d.data() + a, d.data() + b, n) < 0;
  });
  Bytes out(n);
  // The output byte is the one before the rotation's start, cyclically; adding n first keeps the
  // unsigned index from wrapping below zero when r[i] is 0. For "banana" the sorted starts are 5,
  // 3, 1, 0, 4, 2, which gives "nnbaaa".
  for (std::size_t i = 0; i < n; ++i) out[i] = t[(r[i] + n - 1) % n];
  return out;
}

// Undoes a transform from its last column l and the row index of the original block. The checks
// are EXPECT because ASSERT cannot be used in a function that returns a value.
Bytes inverse(const Bytes& l, std::int32_t index) {
  std::int32_t size = 0;
  EXPECT_EQ(ovksBWTInvGetSize_8u(static_cast<std::int32_t>(l.size()), &size), StatusOk);
  // One spare byte lets the work memory start at buf.data() + 1, an odd address, and still hold
  // the reported size.
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(size) + 1);
  Bytes out(l.size());
  EXPECT_EQ(ovksBWTInv_8u(l.data(), out.data(), static_cast<std::int32_t>(l.size()), index, buf.data() + 1),
            StatusOk);
  return out;
}

// hint -1: ovksBWTFwd_8u; else the select entry with that hint.
StatusCode forward(const Bytes& t, int hint, Bytes& out, std::int32_t& index) {
  const auto n = static_cast<std::int32_t>(t.size());
  std::uint32_t size = 0;
  if (hint < 0) {
    std::int32_t s = 0;
    EXPECT_EQ(ovksBWTFwdGetSize_8u(n, &s), StatusOk);
    size = static_cast<std::uint32_t>(s);
  } else {
    EXPECT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(static_cast<std::uint32_t>(n), &size, hint), StatusOk);
  }
  // The buffer ends on the guard page. The select entry below starts 3 bytes in, so its work
  // memory is exactly the reported size and a write past it faults; the plain entry starts at the
  // front and has 3 bytes to spare.
  ovktest::GuardedBytes buf(size + 3, 0);
  out.assign(t.size(), 0);
  if (hint < 0) return ovksBWTFwd_8u(t.data(), out.data(), n, &index, buf.data());
  std::uint32_t idx = 0;
  const StatusCode r = ovksBWTFwd_SelectSort_8u(t.data(), out.data(), static_cast<std::uint32_t>(n), &idx,
                                                buf.data() + 3, hint);
  // This runs whatever the status, so after a failed select call index no longer holds the
  // caller's value.
  index = static_cast<std::int32_t>(idx);
  return r;
}

// Inputs for the comparison with refBwt. Each random and text block is seeded with its own length,
// so a failing size can be reproduced.
std::vector<Bytes> blocks() {
  std::vector<Bytes> v;
  for (std::size_t n : {1u, 2u, 3u, 6u, 11u, 12u, 50u, 99u, 100u, 101u, 1000u, 5000u})
    v.push_back(ovktest::randomData(n, static_cast<std::uint32_t>(n)));
  for (std::size_t n : {99u, 100u, 4000u, 70000u}) v.push_back(ovktest::textData(n, static_cast<std::uint32_t>(n)));
  v.push_back(ovktest::runData(30000));
  v.push_back(ovktest::binaryData(20000));
  Bytes two(3000);
  // 3000 is 428 * 7 + 4, so the period breaks at the wrap: rotations share long prefixes, yet no
  // two are equal.
  for (std::size_t i = 0; i < two.size(); ++i) two[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 'b' : 'a');
  v.push_back(two);
  Bytes per(2000);
  // 2000 is a whole number of periods, so there are only 5 distinct rotations, each occurring 400
  // times; the sort must cope with full ties.
  for (std::size_t i = 0; i < per.size(); ++i) per[i] = "abcab"[i % 5];
  v.push_back(per);
  v.push_back(Bytes(500, 'z'));
  Bytes small(64);
  for (std::size_t i = 0; i < small.size(); ++i) small[i] = static_cast<std::uint8_t>(i % 2);
  v.push_back(small);
  return v;
}

TEST(Bwt, EveryEngineMatchesRotationSort) {
  for (const Bytes& t : blocks()) {
    const Bytes ref = refBwt(t);
    for (int hint : {-1, int{BwtSortLimited}, int{BwtSortUnlimited}, int{BwtSortSuffix}, int{BwtSortAuto}}) {
      Bytes out;
      std::int32_t index = -1;
      const StatusCode r = forward(t, hint, out, index);
      // Only the limited sort may give up; its output is then no transform, so the comparisons are
      // skipped.
      if (r == StatusSortNotCompleted) {
        EXPECT_EQ(hint, BwtSortLimited);
        continue;
      }
      ASSERT_EQ(r, StatusOk) << t.size() << " hint " << hint;
      ASSERT_EQ(out, ref) << t.size() << " hint " << hint;
      // The index is checked by inverting, not against a reference row: in a periodic block
      // several equal rows stand for the original.
      ASSERT_EQ(inverse(out, index), t) << t.size() << " hint " << hint;
    }
  }
}

TEST(Bwt, WorkedExamples) {
  const Bytes banana{'b', 'a', 'n', 'a', 'n', 'a'};
  const Bytes aaaaba{'a', 'a', 'a', 'a', 'b', 'a'};
  for (int hint : {-1, int{BwtSortLimited}, int{BwtSortUnlimited}, int{BwtSortSuffix}, int{BwtSortAuto}}) {
    Bytes out;
    std::int32_t index = -1;
    ASSERT_EQ(forward(banana, hint, out, index), StatusOk);
    EXPECT_EQ(out, (Bytes{'n', 'n', 'b', 'a', 'a', 'a'}));
    // Sorted, the rotations are abanan, anaban, ananab, banana, nabana, nanaba; the original is
    // row 3, counting from 0.
    EXPECT_EQ(index, 3);
    ASSERT_EQ(forward(aaaaba, hint, out, index), StatusOk);
    EXPECT_EQ(out, (Bytes{'b', 'a', 'a', 'a', 'a', 'a'}));
    // Only aaaaab sorts before aaaaba, hence row 1.
    EXPECT_EQ(index, 1);
    ASSERT_EQ(forward(Bytes(1, 'q'), hint, out, index), StatusOk);
    EXPECT_EQ(index, 0);
  }
  EXPECT_EQ(inverse(Bytes{'n', 'n', 'b', 'a', 'a', 'a'}, 3), banana);
  EXPECT_EQ(inverse(Bytes{'q'}, 0), Bytes{'q'});
}

TEST(Bwt, BudgetGivesUp) {
  Bytes ab(100000);
  // Rotations whose starts have the same parity are equal over all 100000 bytes, so comparing them
  // never finds a difference and the limited sort runs out of budget.
  for (std::size_t i = 0; i < ab.size(); ++i) ab[i] = i % 2 ? 'b' : 'a';
  std::uint32_t size = 0;
  ASSERT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(100000, &size, BwtSortLimited), StatusOk);
  std::vector<std::uint8_t> buf(size);
  ovktest::GuardedBytes out(ab.size());
  out.snapshot();
  // 77 is a marker to show that giving up leaves the index alone. The entry is called directly
  // because forward() would overwrite both the output and the index.
  std::uint32_t index = 77;
  EXPECT_EQ(ovksBWTFwd_SelectSort_8u(ab.data(), out.data(), 100000, &index, buf.data(), BwtSortLimited),
            StatusSortNotCompleted);
  EXPECT_TRUE(out.unchanged());
  EXPECT_EQ(index, 77u);
  // Auto and the plain entry fall back and finish.
  Bytes res;
  std::int32_t idx = 0;
  ASSERT_EQ(forward(ab, BwtSortAuto, res, idx), StatusOk);
  EXPECT_EQ(inverse(res, idx), ab);
  ASSERT_EQ(forward(ab, -1, res, idx), StatusOk);
  EXPECT_EQ(inverse(res, idx), ab);
}

TEST(Bwt, Arguments) {
  std::int32_t s = 0;
  std::uint32_t u = 0;
  EXPECT_EQ(ovksBWTFwdGetSize_8u(10, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksBWTFwdGetSize_8u(0, &s), StatusBadSize);
  EXPECT_EQ(ovksBWTFwdGetSize_8u(200000000, &s), StatusBadSize);  // passes 32 bits
  ASSERT_EQ(ovksBWTFwdGetSize_8u(1000, &s), StatusOk);
  EXPECT_EQ(s, 6 * 1000 + 524484);
  // Both arguments are bad here: the null pointer is reported ahead of the zero length.
  EXPECT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(0, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(0, &u, 0), StatusBadSize);
  EXPECT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(10, &u, 4), StatusBadArgument);
  ASSERT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(100000, &u, BwtSortSuffix), StatusOk);
  EXPECT_EQ(u, 18u * 100000 + 80);
  ASSERT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(100000, &u, BwtSortAuto), StatusOk);
  EXPECT_EQ(u, 18u * 100000 + 80);
  EXPECT_EQ(ovksBWTInvGetSize_8u(0, &s), StatusBadSize);
  ASSERT_EQ(ovksBWTInvGetSize_8u(10, &s), StatusOk);
  EXPECT_EQ(s, 1064);
  std::vector<std::uint8_t> buf(600000);
  std::uint8_t in[200] = {1, 2, 3};
  ovktest::GuardedBytes out(200);
  out.snapshot();
  std::int32_t idx = 0;
  std::uint32_t uidx = 0;
  EXPECT_EQ(ovksBWTFwd_8u(nullptr, out.data(), 3, &idx, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksBWTFwd_8u(in, out.data(), 3, nullptr, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksBWTFwd_8u(in, out.data(), 0, &idx, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksBWTFwd_SelectSort_8u(in, out.data(), 200, &uidx, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksBWTFwd_SelectSort_8u(in, out.data(), 0, &uidx, buf.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksBWTFwd_SelectSort_8u(in, out.data(), 200, &uidx, buf.data(), 4), StatusBadArgument);
  // The index must lie in [0, length), so for 3 bytes the value 3 is the first one too large.
  EXPECT_EQ(ovksBWTInv_8u(in, out.data(), 3, 3, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksBWTInv_8u(in, out.data(), 3, -1, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksBWTInv_8u(in, nullptr, 3, 0, buf.data()), StatusNullPointer);
  // One snapshot covers all the rejected calls above: none of them may have written to the output.
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
