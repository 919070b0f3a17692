// MinIndx and MaxIndx: value and first row-major position per channel,
// exact against cv::minMaxLoc of each channel on data full of ties, rows at
// odd byte addresses with odd steps; early stops proven by guard pages.
#include <gtest/gtest.h>

#include <cmath>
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

// All variants share this signature: source, row step in bytes, size, then arrays for the values,
// the columns and the rows. Each output array needs one slot per reported channel, so C1 can be
// given the address of a single variable.
template <class T>
using IndxFn = StatusCode (*)(const T*, int, ImageSize, T*, int*, int*);

// One minimum and maximum pair with its pixel layout. elems counts the stored elements per pixel
// and outs the channels reported. AC4 has 4 and 3: the fourth element takes up space in the row
// but must neither be reported nor influence the search.
template <class T>
struct Pair {
  IndxFn<T> mn, mx;
  int elems, outs;
};

template <class T>
int cvDepth() {
  // Anything other than the three integer types falls through to CV_32F, so a further element type
  // needs its own line here.
  if constexpr (std::is_same_v<T, std::uint8_t>) return CV_8U;
  if constexpr (std::is_same_v<T, std::uint16_t>) return CV_16U;
  if constexpr (std::is_same_v<T, std::int16_t>) return CV_16S;
  return CV_32F;
}

// A w x h image copied into guarded memory at byte offset `off` with `pad`
// extra bytes per row; the buffer ends at the last row's last element.
template <class T>
struct Placed {
  // There is no padding after the last row, so one element read too many lands in the guard. Five
  // 16-bit elements, h = 3, off = 1 and pad = 5 give rows of 10 bytes, a step of 15 and 1 + 15 * 2
  // + 10 = 41 bytes. The formula needs h of at least 1.
  GuardedBytes mem;
  int step;
  Placed(const std::vector<T>& v, int rowElems, int h, int off, int pad)
      : mem(static_cast<std::size_t>(off) + static_cast<std::size_t>(rowElems * sizeof(T) + pad) * (h - 1) +
            rowElems * sizeof(T)),
        step(static_cast<int>(rowElems * sizeof(T)) + pad) {
    // The rows are copied as bytes because an odd offset or step leaves them misaligned for T. The
    // padding between rows is not written.
    for (int y = 0; y < h; ++y)
      std::memcpy(mem.data() + off + static_cast<std::size_t>(step) * y, v.data() + static_cast<std::size_t>(rowElems) * y,
                  rowElems * sizeof(T));
    first = reinterpret_cast<const T*>(mem.data() + off);
  }
  // May be misaligned for T. The tests pass it on or do byte arithmetic from it, and do not
  // dereference it themselves.
  const T* first;
};

template <class T>
std::vector<T> tied(std::size_t n, std::uint64_t seed) {
  // Few distinct values, so every extreme occurs many times.
  const std::vector<int> v = ovktest::uniform<int>(n, 0, 6, seed);
  std::vector<T> r(n);
  for (std::size_t i = 0; i < n; ++i) {
    // A draw of 4 becomes 1000 for 16s, 0.75 for 32f, 83 for 8u and 20003 for 16u. The integer
    // results stay strictly inside the type's range, so the bound that checkEarlyStop relies on
    // does not occur by accident. The float steps of 0.5 are exact in binary.
    if constexpr (std::is_same_v<T, std::int16_t>)
      r[i] = static_cast<T>(v[i] * 1000 - 3000);
    else if constexpr (std::is_floating_point_v<T>)
      r[i] = static_cast<T>(v[i]) * 0.5f - 1.25f;
    else
      r[i] = static_cast<T>(v[i] * (std::is_same_v<T, std::uint8_t> ? 20 : 5000) + 3);
  }
  return r;
}

template <class T>
void checkCv(const Pair<T>& o, int w, int h, int off, int pad, std::uint64_t seed) {
  // The same values are held twice: packed in v for OpenCV, and offset and padded in img for the
  // functions under test. A mistake in step or offset handling therefore shows up as a difference.
  const int rowElems = w * o.elems;
  const std::vector<T> v = tied<T>(static_cast<std::size_t>(rowElems) * h, seed);
  Placed<T> img(v, rowElems, h, off, pad);
  // The header wraps v without copying, so v must outlive it. The const_cast is needed only
  // because cv::Mat takes a mutable pointer; the data is just read.
  cv::Mat m(h, w, CV_MAKETYPE(cvDepth<T>(), o.elems), const_cast<T*>(v.data()));
  std::vector<cv::Mat> planes;
  // minMaxLoc gives positions for single-channel input only, hence one plane per element. For AC4
  // the fourth plane is produced but not compared.
  cv::split(m, planes);
  for (int op = 0; op < 2; ++op) {
    T val[4];
    int ix[4], iy[4];
    // tied cannot produce 9 for any of the four types, and -5 is no valid coordinate, so a slot
    // that was not written is recognisable afterwards.
    for (int c = 0; c < 4; ++c) {
      val[c] = T(9);
      ix[c] = iy[c] = -5;
    }
    ASSERT_EQ((op ? o.mx : o.mn)(img.first, img.step, {w, h}, val, ix, iy), StatusOk);
    for (int c = 0; c < o.outs; ++c) {
      double lo, hi;
      cv::Point plo, phi;
      cv::minMaxLoc(planes[c], &lo, &hi, &plo, &phi);
      // With so many ties, equal values alone would prove little. Comparing the positions also
      // checks which of the equal elements was chosen.
      const cv::Point pt = op ? phi : plo;
      EXPECT_EQ(static_cast<double>(val[c]), op ? hi : lo) << w << "x" << h << " c" << c << " op" << op;
      EXPECT_EQ(ix[c], pt.x) << w << "x" << h << " c" << c << " op" << op;
      EXPECT_EQ(iy[c], pt.y) << w << "x" << h << " c" << c << " op" << op;
    }
    // Slots beyond the reported channels must keep their fill: slots 1 to 3 for C1, slot 3 for C3
    // and AC4. For C4 the loop does not run.
    for (int c = o.outs; c < 4; ++c) {
      EXPECT_EQ(val[c], T(9));
      EXPECT_EQ(ix[c], -5);
      EXPECT_EQ(iy[c], -5);
    }
  }
}

// Rows 0..k-1 lie in memory, row k-1 holding the type's bound in every
// element; the region claims far more rows, so reading past row k-1 faults.
template <class T>
void checkEarlyStop(const Pair<T>& o, int w) {
  // Nothing is run for floating types. Their numeric_limits min() is the smallest positive normal
  // number, so it could not serve as the lower bound used below.
  if constexpr (!std::is_floating_point_v<T>) {
    constexpr int k = 4;
    const int rowElems = w * o.elems;
    for (int op = 0; op < 2; ++op) {
      std::vector<T> v = tied<T>(static_cast<std::size_t>(rowElems) * k, 7 + op);
      const T bound = op ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
      // For AC4 the fourth element keeps its ordinary value, so the stop has to depend on the
      // three reported channels alone. With one or three elements per pixel, i % elems is never 3
      // and the whole row is filled.
      for (int i = 0; i < rowElems; ++i)
        if (i % o.elems != 3 || o.outs == 4) v[static_cast<std::size_t>(rowElems) * (k - 1) + i] = bound;
      Placed<T> img(v, rowElems, k, 1, 3);
      T val[4];
      int ix[4], iy[4];
      // Only 4 of the claimed 100000 rows exist. Row 4 would start 3 padding bytes past the end of
      // the buffer, so the function has to return once row 3 has given every reported channel its
      // bound.
      ASSERT_EQ((op ? o.mx : o.mn)(img.first, img.step, {w, 100000}, val, ix, iy), StatusOk);
      for (int c = 0; c < o.outs; ++c) {
        EXPECT_EQ(val[c], bound);
        // The first three rows cannot contain the bound, so its first occurrence is column 0 of
        // row 3.
        EXPECT_EQ(ix[c], 0);
        EXPECT_EQ(iy[c], k - 1);
      }
    }
  }
}

template <class T>
void checkErrors(const Pair<T>& o) {
  // Eight elements hold one pixel of any layout, and the step spans the whole array, so neither
  // the pixel nor the step adds an error of its own.
  T src[8] = {};
  for (int op = 0; op < 2; ++op) {
    const IndxFn<T> f = op ? o.mx : o.mn;
    T val[4] = {T(5), T(5), T(5), T(5)};
    int ix[4] = {7, 7, 7, 7}, iy[4] = {7, 7, 7, 7};
    const int step = static_cast<int>(sizeof src);
    EXPECT_EQ(f(nullptr, step, {1, 1}, val, ix, iy), StatusNullPointer);
    // This call and the one with size {0, 0} have a bad size as well as a null pointer. They fix
    // the order: pointers are checked before the size.
    EXPECT_EQ(f(src, step, {0, 1}, nullptr, ix, iy), StatusNullPointer);
    EXPECT_EQ(f(src, step, {1, 1}, val, nullptr, iy), StatusNullPointer);
    EXPECT_EQ(f(src, step, {0, 0}, val, ix, nullptr), StatusNullPointer);
    EXPECT_EQ(f(src, step, {0, 1}, val, ix, iy), StatusBadSize);
    EXPECT_EQ(f(src, step, {1, -1}, val, ix, iy), StatusBadSize);
    // Checked once after all six calls, so a write by any of the failing calls would show up here.
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(val[c], T(5));
      EXPECT_EQ(ix[c], 7);
      EXPECT_EQ(iy[c], 7);
    }
  }
}

template <class T>
void runAll(const Pair<T>& o) {
  // Single-pixel, single-column and very wide images, mostly with odd widths, so that rows rarely
  // divide evenly into groups.
  const int sizes[][2] = {{1, 1}, {1, 9}, {5, 3}, {7, 2}, {37, 9}, {130, 7}, {1031, 3}};
  std::uint64_t seed = 11;
  // Offset 0 gives packed rows. Offsets 1 and 3 add 5 bytes per row, which makes the step odd for
  // 16-bit and 32-bit elements, so alignment changes from row to row. Each call gets its own seed.
  for (const auto& s : sizes)
    for (int off : {0, 1, 3})
      checkCv(o, s[0], s[1], off, off ? 5 : 0, seed++);
  checkEarlyStop(o, 1);
  checkEarlyStop(o, 67);
  checkErrors(o);
}

TEST(StatsIndx, MatchesMinMaxLocPerChannel8u) {
  const Pair<std::uint8_t> ops[] = {{ovkiMinIndx_8u_C1R, ovkiMaxIndx_8u_C1R, 1, 1},
                                    {ovkiMinIndx_8u_C3R, ovkiMaxIndx_8u_C3R, 3, 3},
                                    {ovkiMinIndx_8u_C4R, ovkiMaxIndx_8u_C4R, 4, 4},
                                    {ovkiMinIndx_8u_AC4R, ovkiMaxIndx_8u_AC4R, 4, 3}};
  for (const auto& o : ops) runAll(o);
}

TEST(StatsIndx, MatchesMinMaxLocPerChannel16u) {
  const Pair<std::uint16_t> ops[] = {{ovkiMinIndx_16u_C1R, ovkiMaxIndx_16u_C1R, 1, 1},
                                     {ovkiMinIndx_16u_C3R, ovkiMaxIndx_16u_C3R, 3, 3},
                                     {ovkiMinIndx_16u_C4R, ovkiMaxIndx_16u_C4R, 4, 4},
                                     {ovkiMinIndx_16u_AC4R, ovkiMaxIndx_16u_AC4R, 4, 3}};
  for (const auto& o : ops) runAll(o);
}

TEST(StatsIndx, MatchesMinMaxLocPerChannel16s) {
  const Pair<std::int16_t> ops[] = {{ovkiMinIndx_16s_C1R, ovkiMaxIndx_16s_C1R, 1, 1},
                                    {ovkiMinIndx_16s_C3R, ovkiMaxIndx_16s_C3R, 3, 3},
                                    {ovkiMinIndx_16s_C4R, ovkiMaxIndx_16s_C4R, 4, 4},
                                    {ovkiMinIndx_16s_AC4R, ovkiMaxIndx_16s_AC4R, 4, 3}};
  for (const auto& o : ops) runAll(o);
}

// Kept outside the tests because both the comparison with OpenCV and the test of special values go
// through it.
const Pair<float> kOps32f[] = {{ovkiMinIndx_32f_C1R, ovkiMaxIndx_32f_C1R, 1, 1},
                               {ovkiMinIndx_32f_C3R, ovkiMaxIndx_32f_C3R, 3, 3},
                               {ovkiMinIndx_32f_C4R, ovkiMaxIndx_32f_C4R, 4, 4},
                               {ovkiMinIndx_32f_AC4R, ovkiMaxIndx_32f_AC4R, 4, 3}};

TEST(StatsIndx, MatchesMinMaxLocPerChannel32f) {
  for (const auto& o : kOps32f) runAll(o);
}

TEST(StatsIndx, FloatInfinitiesAndNaN) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const auto& o : kOps32f) {
    const int w = 40, h = 3, n = w * o.elems * h;
    float val[4];
    int ix[4], iy[4];
    // Uniform +inf: minimum +inf at (0, 0); uniform -inf: maximum likewise.
    for (int op = 0; op < 2; ++op) {
      // The extreme equals the value a search would naturally start from. A search that records a
      // position only on a strict improvement over +inf would never set one, yet (0, 0) is
      // required.
      Placed<float> img(std::vector<float>(n, op ? -inf : inf), w * o.elems, h, 2, 6);
      ASSERT_EQ((op ? o.mx : o.mn)(img.first, img.step, {w, h}, val, ix, iy), StatusOk);
      for (int c = 0; c < o.outs; ++c) {
        EXPECT_EQ(val[c], op ? -inf : inf);
        EXPECT_EQ(ix[c], 0);
        EXPECT_EQ(iy[c], 0);
      }
    }
    // NaN elements are skipped; the extreme is that of the numbers.
    std::vector<float> v(n, 1.0f);
    // NaN goes to the indices with remainder 1 modulo 5. The two extremes must be written after
    // this loop: for C1 the maximum sits at 2 * 40 + 6 = 86, which is one of those indices.
    for (int i = 1; i < n; i += 5) v[i] = nan;
    v[static_cast<std::size_t>(w * o.elems) + 5 * o.elems] = 0.0f;
    v[static_cast<std::size_t>(2 * w * o.elems) + 6 * o.elems] = 2.0f;
    Placed<float> img(v, w * o.elems, h, 1, 2);
    ASSERT_EQ(o.mn(img.first, img.step, {w, h}, val, ix, iy), StatusOk);
    // Both extremes were placed in element 0 of their pixel, so only channel 0 has a known
    // position.
    EXPECT_EQ(val[0], 0.0f);
    EXPECT_EQ(ix[0], 5);
    EXPECT_EQ(iy[0], 1);
    ASSERT_EQ(o.mx(img.first, img.step, {w, h}, val, ix, iy), StatusOk);
    EXPECT_EQ(val[0], 2.0f);
    EXPECT_EQ(ix[0], 6);
    EXPECT_EQ(iy[0], 2);
    // A NaN first pixel of an all-NaN one-row image: NaN at (0, 0), and the
    // column search stays inside the row (the guard page follows it).
    Placed<float> one(std::vector<float>(w * o.elems, nan), w * o.elems, 1, 0, 0);
    for (int op = 0; op < 2; ++op) {
      ASSERT_EQ((op ? o.mx : o.mn)(one.first, one.step, {w, 1}, val, ix, iy), StatusOk);
      // NaN compares unequal to itself, so EXPECT_EQ could not be used for the value.
      EXPECT_TRUE(std::isnan(val[0]));
      EXPECT_EQ(ix[0], 0);
      EXPECT_EQ(iy[0], 0);
    }
  }
}

TEST(StatsIndx, NegativeStepCountsRowsUpward) {
  // Stored rows 0..3; the region starts at stored row 3 and walks upward.
  const int w = 9;
  std::vector<std::uint16_t> v(static_cast<std::size_t>(w) * 4, 500);
  v[static_cast<std::size_t>(w) * 1 + 4] = 3;  // stored row 1 = region row 2
  v[static_cast<std::size_t>(w) * 0 + 2] = 3;  // stored row 0 = region row 3
  Placed<std::uint16_t> img(v, w, 4, 1, 1);
  // The step is 9 * 2 + 1 = 19 bytes, not a multiple of the element size, so the last row has to
  // be reached by byte arithmetic.
  const auto* last = reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const std::uint8_t*>(img.first) + 3 * img.step);
  std::uint16_t val;
  int ix, iy;
  ASSERT_EQ(ovkiMinIndx_16u_C1R(last, -img.step, {w, 4}, &val, &ix, &iy), StatusOk);
  EXPECT_EQ(val, 3);
  // The value 3 occurs twice. Counting from the region's first row, the one at column 4 of region
  // row 2 comes first. A search in memory order would report column 2 instead.
  EXPECT_EQ(ix, 4);
  EXPECT_EQ(iy, 2);
}

}  // namespace
