// Pattern match against cv::batchDistance with NORM_HAMMING: sizes 1 to 130
// and 8200, packed and strided sets, every mode, saturation of distances
// above 65535, buffer sizes, and argument errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Reference matrix: row j pattern, column i source.
std::vector<uint16_t> reference(const std::vector<uint8_t>& src, int srcStep, int n, const std::vector<uint8_t>& pat,
                                int patStep, int p, int size) {
  // OpenCV gets matrices exactly size columns wide. Copying row by row drops the padding between
  // strided rows, so gap bytes cannot enter the reference distances.
  cv::Mat s(n, size, CV_8U), q(p, size, CV_8U), d;
  for (int i = 0; i < n; ++i) std::memcpy(s.ptr(i), &src[size_t(i) * srcStep], size);
  for (int j = 0; j < p; ++j) std::memcpy(q.ptr(j), &pat[size_t(j) * patStep], size);
  // The patterns are the query set and the sources the train set, which makes d p rows by n
  // columns. Distances are taken as 32-bit integers because 8200 bytes can differ in 65600 bits,
  // more than 16 bits hold.
  cv::batchDistance(q, s, d, CV_32S, cv::noArray(), cv::NORM_HAMMING);
  std::vector<uint16_t> r(size_t(p) * n);
  // Clamps before narrowing; a plain cast would wrap 65600 to 64. Element (j, i) lands at j * n +
  // i, the layout expected from the function under test.
  for (int j = 0; j < p; ++j)
    for (int i = 0; i < n; ++i) r[size_t(j) * n + i] = uint16_t(std::min(d.at<int>(j, i), 65535));
  return r;
}

TEST(PatternMatch, AgainstBatchDistance) {
  // Every length from 1 to 130 covers the leftovers of a vector loop, and 8200 is a length whose
  // largest possible distance passes 65535.
  std::vector<int> sizes;
  for (int s = 1; s <= 130; ++s) sizes.push_back(s);
  sizes.push_back(8200);
  for (int size : sizes) {
    for (auto [n, p] : {std::pair{1, 1}, {3, 2}, {16, 5}, {17, 3}, {40, 1}}) {
      // For the longest patterns only the {1, 1} and {3, 2} shapes run.
      if (size == 8200 && n > 3) continue;
      for (int gap : {0, 1}) {
        // With a gap the two strides differ, for size 8 a source step of 9 and a pattern step of
        // 11, so using one step for both sets gives wrong distances.
        const int ss = size + gap, ps = size + 3 * gap;
        const auto src = ovktest::uniform<uint8_t>(size_t(n) * ss, 0, 255, size * 7 + n);
        const auto pat = ovktest::uniform<uint8_t>(size_t(p) * ps, 0, 255, size * 11 + p);
        const auto want = reference(src, ss, n, pat, ps, p, size);
        int bytes = 0;
        // The size is asked once for SearchAuto and the buffer then serves the three modes, so the
        // automatic size must also cover pairwise and blocked search.
        ASSERT_EQ(ovksPatternMatchGetBufferSize(n, p, size, SearchAuto, &bytes), StatusOk);
        std::vector<uint8_t> buf(bytes);
        for (PatternSearchMode mode : {SearchAuto, SearchPairwise, SearchBlocked}) {
          // A new destination for each mode, so results left by the previous mode cannot make a
          // later one pass.
          Guarded<uint16_t> d(size_t(n) * p);
          ASSERT_EQ(ovksPatternMatch_8u16u(src.data(), ss, n, pat.data(), ps, p, size, d.data(), mode, buf.data()),
                    StatusOk);
          ASSERT_EQ(d.vec(), want) << "size " << size << " n " << n << " p " << p << " gap " << gap;
        }
      }
    }
  }
}

TEST(PatternMatch, EqualComplementAndSaturation) {
  for (int size : {32, 64, 8191, 8192, 9000}) {
    std::vector<uint8_t> a(size), b(size);
    for (int k = 0; k < size; ++k) {
      a[k] = uint8_t(k * 37);
      // b is the bitwise complement of a, so the pair differs in all 8 bits of each byte and the
      // distance is exactly 8 * size, the largest possible.
      b[k] = uint8_t(~a[k]);
    }
    std::vector<uint8_t> buf(1);
    uint16_t d[2];
    // Lays a and b end to end as two packed sources. Against pattern a, the first must give 0 and
    // the second the maximum.
    const std::vector<uint8_t> two = [&] {
      std::vector<uint8_t> t(a);
      t.insert(t.end(), b.begin(), b.end());
      return t;
    }();
    ASSERT_EQ(ovksPatternMatch_8u16u(two.data(), size, 2, a.data(), size, 1, size, d, SearchAuto, buf.data()),
              StatusOk);
    EXPECT_EQ(d[0], 0);
    // The sizes straddle the limit: 8191 bytes give 65528, which still fits, while 8192 give 65536
    // and must come out as 65535 rather than wrap to 0.
    EXPECT_EQ(d[1], std::min(8 * size, 65535)) << size;
  }
}

TEST(PatternMatch, BufferSizes) {
  int b = 0;
  ASSERT_EQ(ovksPatternMatchGetBufferSize(1, 1, 32, SearchAuto, &b), StatusOk);
  EXPECT_EQ(b, 3136);
  ASSERT_EQ(ovksPatternMatchGetBufferSize(100, 10, 64, SearchBlocked, &b), StatusOk);
  EXPECT_EQ(b, 30976);
  // Reset so the check after the failing call can tell an untouched output from one that was
  // written.
  b = -1;
  // 2^30 sources by 2^20 patterns make 2^50 distances, far more than an int can count. That is
  // reported as StatusNoRoom, and the length 65535 itself is still accepted.
  EXPECT_EQ(ovksPatternMatchGetBufferSize(1 << 30, 1 << 20, 65535, SearchAuto, &b), StatusNoRoom);
  EXPECT_EQ(b, -1);
}

// The calls stack several faults to fix the order of checks: null pointers, then steps, then
// sizes, then the mode. Mode 3 is passed along with the earlier faults, so a mode check moved
// forward would change their status.
TEST(PatternMatch, ArgumentErrorsWriteNothing) {
  Guarded<uint16_t> d(8);
  Guarded<int> sz(1);
  d.fill(7);
  sz.fill(-3);
  d.snapshot();
  sz.snapshot();
  std::vector<uint8_t> v(64), buf(64);
  EXPECT_EQ(ovksPatternMatch_8u16u(v.data(), 8, 2, v.data(), 8, 2, 8, d.data(), SearchAuto, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksPatternMatch_8u16u(nullptr, 0, 0, v.data(), 8, 2, 8, d.data(), 3, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksPatternMatch_8u16u(v.data(), 0, 0, v.data(), 8, 2, 8, d.data(), 3, buf.data()), StatusBadStep);
  EXPECT_EQ(ovksPatternMatch_8u16u(v.data(), 8, 2, v.data(), 0, 2, 8, d.data(), 3, buf.data()), StatusBadStep);
  EXPECT_EQ(ovksPatternMatch_8u16u(v.data(), 8, 0, v.data(), 8, 2, 8, d.data(), 3, buf.data()), StatusBadSize);
  // One above the largest accepted pattern length. The arrays are far shorter than this, so the
  // call must return before it reads them.
  EXPECT_EQ(ovksPatternMatch_8u16u(v.data(), 8, 2, v.data(), 8, 2, 65536, d.data(), 3, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksPatternMatch_8u16u(v.data(), 8, 2, v.data(), 8, 2, 8, d.data(), 3, buf.data()), StatusBadArgument);
  EXPECT_EQ(ovksPatternMatch_8u16u(v.data(), 8, 2, v.data(), 8, 2, 8, d.data(), -1, buf.data()), StatusBadArgument);
  EXPECT_EQ(ovksPatternMatchGetBufferSize(1, 1, 8, SearchAuto, nullptr), StatusNullPointer);
  // The size query follows the same order: the zero count is reported although mode 7 is invalid
  // too.
  EXPECT_EQ(ovksPatternMatchGetBufferSize(1, 0, 8, 7, sz.data()), StatusBadSize);
  EXPECT_EQ(ovksPatternMatchGetBufferSize(1, 1, 0, 7, sz.data()), StatusBadSize);
  EXPECT_EQ(ovksPatternMatchGetBufferSize(1, 1, 8, 3, sz.data()), StatusBadArgument);
  EXPECT_TRUE(d.unchanged());
  EXPECT_TRUE(sz.unchanged());
}

}  // namespace
