// CountInRange: exact counts per channel, 8u against cv::inRange and
// cv::countNonZero of each channel, 32f against a pixel-by-pixel model with
// the NaN rules; rows at odd addresses, contiguous regions, errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::GuardedBytes;

// Calls the member for `elems` elements per pixel (1, 3 or 4 = AC4).
template <class T>
StatusCode count(int elems, const T* p, int step, ImageSize r, int* n, const T* lo, const T* hi) {
  // The branch that does not match T is discarded at compile time, so the pointers meet entries of
  // their own pixel type alone. An elems value other than 1 or 3 ends up in the AC4 entry.
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    // The one-channel entries take their bounds by value, the others take pointers to three
    // bounds.
    if (elems == 1) return ovkiCountInRange_8u_C1R(p, step, r, n, lo[0], hi[0]);
    if (elems == 3) return ovkiCountInRange_8u_C3R(p, step, r, n, lo, hi);
    return ovkiCountInRange_8u_AC4R(p, step, r, n, lo, hi);
  } else {
    if (elems == 1) return ovkiCountInRange_32f_C1R(p, step, r, n, lo[0], hi[0]);
    if (elems == 3) return ovkiCountInRange_32f_C3R(p, step, r, n, lo, hi);
    return ovkiCountInRange_32f_AC4R(p, step, r, n, lo, hi);
  }
}

// The image copied into guarded memory at byte offset `off`, `pad` bytes
// after each row (pad 0: contiguous rows).
template <class T>
struct Placed {
  GuardedBytes mem;
  int step;
  // Points into mem, so it is valid for as long as this object keeps that memory.
  const T* first;
  // For 5 three-channel byte pixels, h 3, off 1 and pad 3, rowElems is 15, step is 18 and mem
  // takes 1 + 18 * 3 = 55 bytes: the last row has its pad as well.
  Placed(const std::vector<T>& v, int rowElems, int h, int off, int pad)
      : mem(off + static_cast<std::size_t>(rowElems * sizeof(T) + pad) * h),
        step(static_cast<int>(rowElems * sizeof(T)) + pad) {
    // The source rows are packed and the target rows are step bytes apart, so each row needs its
    // own copy. The pad bytes are not written here.
    for (int y = 0; y < h; ++y)
      std::memcpy(mem.data() + off + static_cast<std::size_t>(step) * y, v.data() + static_cast<std::size_t>(rowElems) * y,
                  rowElems * sizeof(T));
    first = reinterpret_cast<const T*>(mem.data() + off);
  }
};

// The two comparisons are written differently on purpose. A NaN lower bound makes v < lo false and
// so sets no lower limit; a NaN upper bound or a NaN pixel makes v <= hi false, and nothing is
// counted.
template <class T>
bool inModel(T v, T lo, T hi) {
  return !(v < lo) && v <= hi;
}

TEST(StatsCountRange, U8MatchesInRangeCountNonZero) {
  const int sizes[][2] = {{1, 1}, {5, 3}, {31, 2}, {64, 5}, {257, 3}, {8160, 1}, {8161, 2}, {20000, 1}};
  // Entries 0 to 2 are the lower bounds per channel and 3 to 5 the upper ones, passed as b and b +
  // 3. One channel uses entries 0 and 3.
  const std::uint8_t bounds[][6] = {{10, 0, 200, 90, 255, 201}, {0, 0, 0, 255, 255, 255}, {77, 77, 77, 77, 77, 77},
                                    {3, 128, 250, 3, 130, 252}};
  std::uint64_t seed = 3;
  for (int elems : {1, 3, 4})
    for (const auto& s : sizes)
      for (const auto& b : bounds)
        for (int pad : {0, 3}) {
          const int w = s[0], h = s[1], outs = elems == 4 ? 3 : elems;
          const auto r = ovktest::uniform<int>(static_cast<std::size_t>(w) * elems * h, 0, 255, seed++);
          std::vector<std::uint8_t> v(r.begin(), r.end());
          Placed<std::uint8_t> img(v, w * elems, h, pad ? 1 : 0, pad);
          // A count cannot be negative, so an entry still at -1 was not written.
          int n[4] = {-1, -1, -1, -1};
          ASSERT_EQ(count(elems, img.first, img.step, {w, h}, n, b, b + 3), StatusOk);
          // Wraps the packed source v, not the placed copy, so the reference does not depend on
          // offset or padding.
          cv::Mat m(h, w, CV_8UC(elems), v.data());
          std::vector<cv::Mat> planes;
          cv::split(m, planes);
          for (int c = 0; c < outs; ++c) {
            cv::Mat mask;
            // cv::inRange includes both bounds and sets matches to 255, which countNonZero then
            // counts.
            cv::inRange(planes[c], cv::Scalar(b[c]), cv::Scalar(b[3 + c]), mask);
            EXPECT_EQ(n[c], cv::countNonZero(mask)) << elems << " " << w << "x" << h << " c" << c;
          }
          EXPECT_EQ(n[3], -1);
        }
}

TEST(StatsCountRange, U8EveryPixelInRangeOnWideRows) {
  for (int w : {8160, 8161, 20000})
    for (int pad : {0, 5}) {
      const int h = 3;
      Placed<std::uint8_t> img(std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h, 255), w, h, 0, pad);
      int n = 0;
      const std::uint8_t lo = 0, hi = 255;
      ASSERT_EQ(count(1, img.first, img.step, {w, h}, &n, &lo, &hi), StatusOk);
      // Each pixel is 255 and the range is 0 to 255, so the count is the full area, 60000 for w
      // 20000. A counter that wrapped on the way would fall short.
      EXPECT_EQ(n, w * h);
    }
}

TEST(StatsCountRange, F32MatchesModelWithNaNRules) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float bounds[][6] = {{-0.5f, 0.0f, -2.0f, 0.5f, 1.0f, 2.0f},  {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f},
                             {nan, nan, nan, 0.5f, 0.5f, 0.5f},       {-1.0f, -1.0f, -1.0f, nan, nan, nan},
                             {-inf, 0.25f, 0.25f, inf, 0.25f, 0.75f}};
  std::uint64_t seed = 40;
  for (int elems : {1, 3, 4})
    for (int w : {1, 2, 3, 5, 7, 16, 33, 100})
      for (const auto& b : bounds)
        for (int off : {0, 2}) {
          const int h = 3, outs = elems == 4 ? 3 : elems;
          const std::size_t n = static_cast<std::size_t>(w) * elems * h;
          const auto r = ovktest::uniform<int>(n, -9, 9, seed++);
          std::vector<float> v(n);
          // Draws of 9 become NaN and draws of -9 become -0.0; the rest are multiples of 0.25,
          // which float holds exactly, so pixels land right on bounds such as 0.25 and 0.5.
          for (std::size_t i = 0; i < n; ++i) v[i] = r[i] == 9 ? nan : r[i] == -9 ? -0.0f : r[i] * 0.25f;
          Placed<float> img(v, w * elems, h, off, off ? 6 : 0);
          int got[4] = {-1, -1, -1, -1};
          ASSERT_EQ(count(elems, img.first, img.step, {w, h}, got, b, b + 3), StatusOk);
          for (int c = 0; c < outs; ++c) {
            int want = 0;
            // Starting at c and stepping by elems visits one channel of the packed pixels.
            for (std::size_t i = c; i < n; i += elems) want += inModel(v[i], b[c], b[3 + c]);
            EXPECT_EQ(got[c], want) << elems << " w" << w << " c" << c;
          }
          EXPECT_EQ(got[3], -1);
        }
}

TEST(StatsCountRange, ErrorsInOrderWriteNothing) {
  const std::uint8_t src[16] = {};
  const std::uint8_t lo3[3] = {0, 5, 9}, hi3[3] = {1, 6, 8};  // channel 2 inverted
  int n[3] = {7, 7, 7};
  struct Case {
    const std::uint8_t* p;
    int step;
    ImageSize r;
    int* out;
    const std::uint8_t *lo, *hi;
    StatusCode want;
  };
  // Several rows carry two faults to pin the order of checks: null pointer before step, step
  // before size, size before range. The {0, 1} row also has the inverted channel 2, yet must
  // report the size.
  const Case cases[] = {
      {nullptr, 4, {1, 1}, n, lo3, hi3, StatusNullPointer}, {src, 0, {1, 1}, nullptr, lo3, hi3, StatusNullPointer},
      {src, 4, {1, 1}, n, nullptr, hi3, StatusNullPointer}, {src, 4, {1, 1}, n, lo3, nullptr, StatusNullPointer},
      {src, 0, {0, 0}, n, lo3, hi3, StatusBadStep},        {src, -3, {1, 1}, n, lo3, hi3, StatusBadStep},
      {src, 4, {0, 1}, n, lo3, hi3, StatusBadSize},         {src, 4, {1, 1}, n, lo3, hi3, StatusBadRange}};
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiCountInRange_8u_C3R(c.p, c.step, c.r, c.out, c.lo, c.hi), c.want);
    EXPECT_EQ(ovkiCountInRange_8u_AC4R(c.p, c.step, c.r, c.out, c.lo, c.hi), c.want);
  }
  EXPECT_EQ(ovkiCountInRange_8u_C1R(src, 4, {1, 1}, n, 6, 5), StatusBadRange);
  EXPECT_EQ(ovkiCountInRange_8u_C1R(src, 0, {0, 1}, n, 5, 6), StatusBadStep);
  const float fs[4] = {};
  const float flo[3] = {0.0f, 2.0f, 0.0f}, fhi[3] = {1.0f, 1.0f, 1.0f};
  EXPECT_EQ(ovkiCountInRange_32f_C3R(fs, 12, {1, 1}, n, flo, fhi), StatusBadRange);
  EXPECT_EQ(ovkiCountInRange_32f_AC4R(fs, 16, {1, 1}, n, flo, fhi), StatusBadRange);
  EXPECT_EQ(ovkiCountInRange_32f_C1R(fs, 4, {1, 1}, n, 1.0f, 0.0f), StatusBadRange);
  EXPECT_EQ(ovkiCountInRange_32f_C1R(fs, 4, {1, 0}, n, 0.0f, 1.0f), StatusBadSize);
  EXPECT_EQ(ovkiCountInRange_32f_C1R(nullptr, 4, {1, 1}, n, 0.0f, 1.0f), StatusNullPointer);
  // n was passed to all the failing calls above except the one with a null output, so one look at
  // the end covers them.
  for (int c : n) EXPECT_EQ(c, 7);
}

}  // namespace
