// Marker labelling against cv::connectedComponents (norm 0: 8-connected,
// 1: 4-connected), labels in the raster order of the components' first
// pixels and cycling through minLabel..maxLabel; speckle marking against
// cv::filterSpeckles (8u, 16s) and a plain model (16u, 32f); worked cases and
// the checks with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// The labels a labelling must give: components of OpenCV's partition,
// numbered by their first pixel in raster order, cycling minLabel..maxLabel.
std::vector<int> expectedLabels(const cv::Mat& mask, int conn, int minLabel, int maxLabel, int& count) {
  // OpenCV supplies just the partition; its own numbers serve as map keys, and the scan below
  // renumbers the components.
  cv::Mat cc;
  cv::connectedComponents(mask, cc, conn, CV_32S);
  std::map<int, int> order;
  std::vector<int> out(size_t(mask.rows) * mask.cols, 0);
  for (int y = 0; y < mask.rows; ++y)
    for (int x = 0; x < mask.cols; ++x) {
      const int l = cc.at<int>(y, x);
      // Background stays 0 in the output, as the vector was filled.
      if (l == 0) continue;
      if (!order.count(l)) {
        // The index is read before the insertion on the next line makes the map grow. With labels
        // 1..254 the component of index 254, the 255th, gets 1 + 254 % 254 = 1 again.
        const int k = int(order.size());
        order[l] = minLabel + k % (maxLabel - minLabel + 1);
      }
      out[size_t(y) * mask.cols + x] = order[l];
    }
  // Counts components and not distinct labels, so it can exceed maxLabel - minLabel + 1.
  count = int(order.size());
  return out;
}

// Runs the three entry points on the same random mask with one shared work buffer. The in-place
// forms get copies, so the mask is still intact when the 32s form reads it.
TEST(LabelMarkers, MatchOpenCvPartitionInRasterOrder) {
  std::mt19937 g(5);
  for (int norm : {0, 1})
    for (auto [w, h] : {std::pair{1, 1}, {7, 1}, {1, 9}, {33, 21}, {64, 48}})
      for (auto [lo, hi] : {std::pair{1, 254}, {5, 6}, {9, 9}}) {
        // About a third of the pixels are foreground, with values from 1 to 200, so touching
        // pixels of different value must still fall into one component.
        cv::Mat mask(h, w, CV_8U);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) mask.at<uint8_t>(y, x) = g() % 3 == 0 ? uint8_t(1 + g() % 200) : 0;
        int count = 0;
        // The comparison turns the mask into 0 and 255, and norm 0 maps to 8 neighbours, norm 1 to
        // 4.
        const std::vector<int> want = expectedLabels(mask != 0, norm == 0 ? 8 : 4, lo, hi, count);
        int bytes = 0;
        ASSERT_EQ(ovkiLabelMarkersGetBufferSize_8u_C1R({w, h}, &bytes), StatusOk);
        // For 33 x 21 this is 6 * 693 + 32 = 4,190 bytes. The buffer is allocated at exactly that
        // size, so a call that needs more runs into the canaries.
        EXPECT_EQ(bytes, 6 * w * h + 32);
        Guarded<uint8_t> buf(bytes);
        // 8u in place, step padded.
        std::vector<uint8_t> m8(size_t(w + 3) * h);
        for (int y = 0; y < h; ++y) std::memcpy(&m8[size_t(y) * (w + 3)], mask.ptr(y), w);
        // Starts at -1, which no count can be, so a call that leaves it unwritten is noticed.
        int n = -1;
        ASSERT_EQ(ovkiLabelMarkers_8u_C1IR(m8.data(), w + 3, {w, h}, lo, hi, norm, &n, buf.data()), StatusOk);
        EXPECT_EQ(n, count);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) ASSERT_EQ(m8[size_t(y) * (w + 3) + x], want[size_t(y) * w + x]);
        // 16u in place.
        std::vector<uint16_t> m16(size_t(w) * h);
        // The factor spreads the values over both bytes and still fits, as 200 * 300 = 60,000. A
        // mask value of 64 becomes 19,200, whose low byte is zero, so reading just 8 bits would
        // lose that pixel. The flat index relies on the freshly allocated mask having no row
        // padding.
        for (int i = 0; i < w * h; ++i) m16[i] = uint16_t(mask.data[i] * 300);
        n = -1;
        ASSERT_EQ(ovkiLabelMarkers_16u_C1IR(m16.data(), 2 * w, {w, h}, lo, hi, norm, &n, buf.data()), StatusOk);
        EXPECT_EQ(n, count);
        for (int i = 0; i < w * h; ++i) ASSERT_EQ(m16[i], want[i]);
        // 8u into 32s.
        std::vector<int32_t> d(size_t(w) * h, -5);
        n = -1;
        ASSERT_EQ(ovkiLabelMarkers_8u32s_C1R(mask.data, w, d.data(), 4 * w, {w, h}, lo, hi, norm, &n, buf.data()),
                  StatusOk);
        EXPECT_EQ(n, count);
        for (int i = 0; i < w * h; ++i) ASSERT_EQ(d[i], want[i]);
        EXPECT_TRUE(buf.canariesIntact());
      }
}

TEST(LabelMarkers, WorkedCasesAndChecks) {
  // Three components with labels 5..6 give 5, 6, 5; a corner touch joins
  // under norm 0 only.
  std::vector<uint8_t> m = {1, 0, 1, 0, 1, 0, 0, 0, 0, 0};
  // The work buffer serves every call below: sized for the largest, 5 x 4.
  std::vector<uint8_t> buf(6 * 20 + 32);
  int n = 0;
  ASSERT_EQ(ovkiLabelMarkers_8u_C1IR(m.data(), 10, {10, 1}, 5, 6, 1, &n, buf.data()), StatusOk);
  // Three components are counted although two labels exist.
  EXPECT_EQ(n, 3);
  EXPECT_EQ(m[0], 5);
  EXPECT_EQ(m[2], 6);
  EXPECT_EQ(m[4], 5);
  for (int norm : {0, 1}) {
    std::vector<uint8_t> d = {1, 0, 0, 1};
    ASSERT_EQ(ovkiLabelMarkers_8u_C1IR(d.data(), 2, {2, 2}, 1, 9, norm, &n, buf.data()), StatusOk);
    EXPECT_EQ(n, norm == 0 ? 1 : 2);
  }
  std::vector<uint8_t> z(20, 0);
  ASSERT_EQ(ovkiLabelMarkers_8u_C1IR(z.data(), 5, {5, 4}, 1, 9, 0, &n, buf.data()), StatusOk);
  // An empty image is no error: the call succeeds and reports zero components.
  EXPECT_EQ(n, 0);
  // Checks, nothing written.
  std::vector<uint8_t> img = {3, 0, 3, 3};
  const std::vector<uint8_t> before = img;
  // Together with the copy of the image, this shows after the failing calls that neither pixels
  // nor count were touched.
  n = -1;
  EXPECT_EQ(ovkiLabelMarkers_8u_C1IR(nullptr, 2, {2, 2}, 1, 9, 0, &n, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiLabelMarkers_8u_C1IR(img.data(), 2, {2, 2}, 1, 9, 0, nullptr, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiLabelMarkers_8u_C1IR(img.data(), 2, {0, 2}, 1, 9, 0, &n, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiLabelMarkers_8u_C1IR(img.data(), 1, {2, 2}, 1, 9, 0, &n, buf.data()), StatusBadStep);
  // In turn: an upper label of 255, a lower label of 0, which is the background value, a reversed
  // range, and an unknown norm.
  for (auto [lo, hi, norm] : {std::tuple{1, 255, 0}, {0, 9, 0}, {5, 4, 0}, {1, 9, 2}})
    EXPECT_EQ(ovkiLabelMarkers_8u_C1IR(img.data(), 2, {2, 2}, lo, hi, norm, &n, buf.data()), StatusBadArgument);
  std::vector<uint16_t> i16(4, 1);
  // A step of 5 is long enough for two 16-bit pixels but not a multiple of 2, so it gets the
  // alignment status and not the short-step one.
  EXPECT_EQ(ovkiLabelMarkers_16u_C1IR(i16.data(), 5, {2, 2}, 1, 9, 0, &n, buf.data()), StatusStepNotElementMultiple);
  // The largest 16-bit value is refused as a label, as 255 is for 8 bits.
  EXPECT_EQ(ovkiLabelMarkers_16u_C1IR(i16.data(), 4, {2, 2}, 1, 65535, 0, &n, buf.data()), StatusBadArgument);
  std::vector<int32_t> d(8, 0);
  // Ten bytes hold a row of two int32 but are no multiple of 4; the 4 bytes of the next call are
  // simply too few.
  EXPECT_EQ(ovkiLabelMarkers_8u32s_C1R(img.data(), 2, d.data(), 10, {2, 2}, 1, 9, 0, &n, buf.data()),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiLabelMarkers_8u32s_C1R(img.data(), 2, d.data(), 4, {2, 2}, 1, 9, 0, &n, buf.data()), StatusBadStep);
  EXPECT_EQ(img, before);
  EXPECT_EQ(n, -1);
  for (int v : d) EXPECT_EQ(v, 0);
}

// Plain model of speckle marking: 4-connected components of joined
// neighbours; components of at most maxSize pixels painted.
template <class T>
std::vector<T> speckleModel(std::vector<T> img, int w, int h, T val, int maxSize, T maxDiff) {
  // Pixels already equal to val join nothing. The difference is taken in double, so unsigned types
  // cannot wrap, and a NaN on either side or as the limit makes the comparison false.
  auto join = [&](T a, T b) {
    if (a == val || b == val) return false;
    return std::fabs(double(a) - double(b)) <= double(maxDiff);
  };
  // -1 marks a pixel not yet reached; otherwise the entry is the index of its component.
  std::vector<int> comp(img.size(), -1);
  std::vector<std::vector<int>> comps;
  for (int i = 0; i < w * h; ++i) {
    if (img[i] == val || comp[i] >= 0) continue;
    // The list works as a stack. The visiting order does not matter, because just the membership
    // and its size are used.
    std::vector<int> todo = {i}, members;
    comp[i] = int(comps.size());
    while (!todo.empty()) {
      const int c = todo.back();
      todo.pop_back();
      members.push_back(c);
      const int cx = c % w, cy = c / w;
      const int nb[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
      for (auto& q : nb) {
        // Works on coordinates so that rows do not run together: at width 4, pixels 3 and 4 are
        // adjacent in memory but are not neighbours.
        if (q[0] < 0 || q[0] >= w || q[1] < 0 || q[1] >= h) continue;
        const int j = q[1] * w + q[0];
        // Marked when pushed, so a pixel enters the list once. Joining goes from neighbour to
        // neighbour: 1, 2, 3 in a row with a difference of 1 form one component although its ends
        // differ by 2.
        if (comp[j] < 0 && join(img[j], img[c])) comp[j] = comp[i], todo.push_back(j);
      }
    }
    comps.push_back(members);
  }
  // The limit is inclusive, so three pixels go at maxSize 3, and maxSize 0 leaves the image as it
  // was.
  for (auto& m : comps)
    if (int(m.size()) <= maxSize)
      for (int j : m) img[j] = val;
  return img;
}

// Drives one entry point over sizes, limits and differences and compares it with the model, then
// with OpenCV where asked. cvType is read just in that last case.
template <class T, class F>
void checkSpeckles(F f, DataTypeCode type, bool withOpenCv, int cvType) {
  std::mt19937 g(7);
  for (auto [w, h] : {std::pair{1, 1}, {9, 1}, {1, 7}, {40, 30}, {77, 31}})
    for (int maxSize : {0, 1, 3, 12})
      for (int maxDiff : {0, 1, 3}) {
        std::vector<T> img(size_t(w) * h);
        // Unsigned types get 0 to 7, which includes the paint value 5, while signed types and
        // float get -3 to 4. Images that already hold painted pixels are thus covered by the
        // unsigned types.
        for (auto& v : img) v = T(int(g() % 8) - (std::is_signed_v<T> ? 3 : 0));
        const T val = T(5);
        const std::vector<T> want = speckleModel<T>(img, w, h, val, maxSize, T(maxDiff));
        int bytes = 0;
        ASSERT_EQ(ovkiMarkSpecklesGetBufferSize({w, h}, type, 1, &bytes), StatusOk);
        // For 9 x 1 this is 13 * 9 + 64 = 181 bytes.
        EXPECT_EQ(bytes, 13 * w * h + 64);
        Guarded<uint8_t> buf(bytes);
        std::vector<T> got = img;
        ASSERT_EQ(f(got.data(), int(sizeof(T)) * w, ImageSize{w, h}, val, maxSize, T(maxDiff), NormKindOne, buf.data()),
                  StatusOk);
        EXPECT_TRUE(buf.canariesIntact());
        ASSERT_EQ(got, want) << w << "x" << h << " size " << maxSize << " diff " << maxDiff;
        if (withOpenCv) {
          // This header shares the memory of img without copying; the clone is what filterSpeckles
          // changes in place.
          cv::Mat m(h, w, cvType, img.data());
          cv::Mat c = m.clone();
          cv::filterSpeckles(c, double(val), maxSize, double(maxDiff));
          ASSERT_EQ(std::memcmp(c.data, got.data(), got.size() * sizeof(T)), 0) << w << "x" << h;
        }
      }
}

TEST(MarkSpeckles, AgainstModelAndOpenCv) {
  checkSpeckles<uint8_t>(ovkiMarkSpeckles_8u_C1IR, Type8u, true, CV_8UC1);
  checkSpeckles<int16_t>(ovkiMarkSpeckles_16s_C1IR, Type16s, true, CV_16SC1);
  checkSpeckles<uint16_t>(ovkiMarkSpeckles_16u_C1IR, Type16u, false, 0);
  checkSpeckles<float>(ovkiMarkSpeckles_32f_C1IR, Type32f, false, 0);
}

TEST(MarkSpeckles, EdgeCasesAndChecks) {
  // A negative 16s difference and a NaN float difference join nothing.
  std::vector<int16_t> s = {1, 1, 1, 9};
  std::vector<uint8_t> buf(13 * 4 + 64);
  // Even equal pixels differ by 0, which is not <= -1, so each pixel is a component of size 1 and
  // gets painted.
  ASSERT_EQ(ovkiMarkSpeckles_16s_C1IR(s.data(), 8, {4, 1}, 0, 1, -1, NormKindOne, buf.data()), StatusOk);
  EXPECT_EQ(s, (std::vector<int16_t>{0, 0, 0, 0}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> f = {2, 2, nan, 2};
  ASSERT_EQ(ovkiMarkSpeckles_32f_C1IR(f.data(), 16, {4, 1}, -1, 1, nan, NormKindOne, buf.data()), StatusOk);
  for (float v : f) EXPECT_EQ(v, -1.0f);
  f = {2, 2, nan, 2};
  // The first two pixels join and, being two, exceed maxSize 1. The NaN stands alone and cuts off
  // the last 2, so both of those are painted.
  ASSERT_EQ(ovkiMarkSpeckles_32f_C1IR(f.data(), 16, {4, 1}, -1, 1, 0.5f, NormKindOne, buf.data()), StatusOk);
  EXPECT_EQ(f[0], 2.0f);
  EXPECT_EQ(f[2], -1.0f);
  EXPECT_EQ(f[3], -1.0f);
  // Checks, nothing written.
  std::vector<uint16_t> u = {1, 2, 3, 4};
  const std::vector<uint16_t> before = u;
  EXPECT_EQ(ovkiMarkSpeckles_16u_C1IR(nullptr, 8, {4, 1}, 0, 9, 0, 1, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiMarkSpeckles_16u_C1IR(u.data(), 8, {4, 1}, 0, 9, 0, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMarkSpeckles_16u_C1IR(u.data(), 8, {0, 1}, 0, 9, 0, 1, buf.data()), StatusBadSize);
  // Four 16-bit pixels need 8 bytes: 6 is too short, and the 9 of the next call is long enough but
  // odd.
  EXPECT_EQ(ovkiMarkSpeckles_16u_C1IR(u.data(), 6, {4, 1}, 0, 9, 0, 1, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiMarkSpeckles_16u_C1IR(u.data(), 9, {4, 1}, 0, 9, 0, 1, buf.data()), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiMarkSpeckles_16u_C1IR(u.data(), 8, {4, 1}, 0, 9, 0, 2, buf.data()), StatusBadNormKind);
  EXPECT_EQ(u, before);
  int n = -1;
  EXPECT_EQ(ovkiMarkSpecklesGetBufferSize({4, 1}, Type8u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMarkSpecklesGetBufferSize({0, 1}, Type8u, 1, &n), StatusBadSize);
  EXPECT_EQ(ovkiMarkSpecklesGetBufferSize({4, 1}, Type32s, 1, &n), StatusBadDataType);
  EXPECT_EQ(ovkiMarkSpecklesGetBufferSize({4, 1}, Type8u, 3, &n), StatusBadChannelNumber);
  // 13 * 20000 * 20000 + 64 is 5,200,000,064, beyond the int that returns the size. The check
  // after it shows that the failing queries left n alone.
  EXPECT_EQ(ovkiMarkSpecklesGetBufferSize({20000, 20000}, Type8u, 1, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -1);
}

}  // namespace
