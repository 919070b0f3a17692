// Morphological reconstruction: every type, both operations and both
// neighbourhoods against repeated geodesic dilation (erosion) with OpenCV
// until nothing changes; narrow and one-row regions, odd buffer addresses,
// NaN rows that still end; the buffer size query; errors that write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

// The last branch covers double, and any other type too, so a new element type needs a branch here
// and in kType.
template <class T>
constexpr int kDepth = std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, uint16_t> ? CV_16U
                       : std::is_same_v<T, float> ? CV_32F : CV_64F;
template <class T>
constexpr int kType = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, uint16_t> ? Type16u
                      : std::is_same_v<T, float> ? Type32f : Type64f;

// Gives the typed library functions one signature for the templated tests. Steps are in bytes, and
// the result replaces the marker r, so callers must copy a marker they still need.
template <class T>
StatusCode recon(bool dilate, const T* m, int ms, T* r, int rs, ImageSize roi, uint8_t* buf, int norm) {
// In a template, if constexpr drops the branches for other types before they are compiled, so
// their pointer types need not match. T must be one of the four types listed, as any other would
// reach no return.
#define OVK_CASE(ty, sfx)                                                                                  \
  if constexpr (std::is_same_v<T, ty>)                                                                     \
    return dilate ? ovkiMorphReconstructDilate_##sfx##_C1IR(m, ms, r, rs, roi, buf, norm)                   \
                  : ovkiMorphReconstructErode_##sfx##_C1IR(m, ms, r, rs, roi, buf, norm);
  OVK_CASE(uint8_t, 8u)
  OVK_CASE(uint16_t, 16u)
  OVK_CASE(float, 32f)
  OVK_CASE(double, 64f)
#undef OVK_CASE
}

// Geodesic steps until stable: J = min(mask, dilate(J)) from min(marker,
// mask) (erosion: max and erode from max(marker, mask)).
cv::Mat reference(bool dilate, const cv::Mat& mask, const cv::Mat& marker, int norm) {
  // The infinity norm spreads to all eight neighbours, any other norm value to the four that share
  // an edge.
  const cv::Mat k = cv::getStructuringElement(norm == ReconstructNormInf ? cv::MORPH_RECT : cv::MORPH_CROSS,
                                              cv::Size(3, 3));
  cv::Mat j;
  if (dilate)
    cv::min(marker, mask, j);
  else
    cv::max(marker, mask, j);
  // Ends for finite input: the kernel includes the centre, so dilation never lowers a pixel and
  // the mask caps it (erosion is the mirror image). Mask 5 5 0 5 with marker 5 0 0 0 gives 5 5 0 0
  // after one pass, and the second pass changes nothing; the 0 keeps the last pixel from being
  // reached.
  for (;;) {
    // Must be a new Mat on each pass. j = n shares the pixels instead of copying them, so with one
    // n kept across passes the next result would overwrite j, the norm would be 0 and the loop
    // would stop too early.
    cv::Mat n;
    if (dilate) {
      cv::dilate(j, n, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
      cv::min(n, mask, n);
    } else {
      cv::erode(j, n, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
      cv::max(n, mask, n);
    }
    if (cv::norm(n, j, cv::NORM_INF) == 0) return j;
    j = n;
  }
}

template <class T>
void matchesReference() {
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{1, 1}, {1, 9}, {2, 7}, {3, 6}, {4, 5}, {5, 1}, {17, 1}, {33, 21}, {64, 40}};
  const double hi = std::is_same_v<T, uint16_t> ? 65535 : 255;
  // Incremented before each draw, so no two random fields in this function share a seed.
  uint64_t seed = 1;
  for (const Size& s : sizes)
    for (bool dilate : {true, false})
      for (int norm : {int(ReconstructNormInf), int(ReconstructNormL1)}) {
        SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h << " dilate " << dilate << " norm " << norm);
        // Basins: a smooth mask, a sparse marker.
        std::vector<double> mv = ovktest::uniform<double>(static_cast<size_t>(s.w) * s.h, 0, hi, ++seed);
        std::vector<double> kv = ovktest::uniform<double>(mv.size(), 0, 1, ++seed);
        // Makes the step longer than the row: a width of 33 gives 36 elements, or 72 bytes for
        // uint16_t. The padding starts at 0 and is checked again after the call.
        const int pad = 3;  // elements after each row
        const int stride = s.w + pad;
        std::vector<T> mask(static_cast<size_t>(stride) * s.h), marker(mask.size());
        for (int y = 0; y < s.h; ++y)
          for (int x = 0; x < s.w; ++x) {
            const double m = mv[y * s.w + x];
            // Going through long long drops the fraction, so float and double also hold whole
            // numbers.
            mask[y * stride + x] = static_cast<T>(static_cast<long long>(m));
            // About one pixel in twenty is a seed. Seeds take the extreme value hi (0 for erosion)
            // and thus usually lie beyond the mask; the library has to limit them to the mask as
            // reference() does first. Small regions may have no seed at all.
            const bool seedPix = kv[y * s.w + x] < 0.05;
            marker[y * stride + x] = dilate ? static_cast<T>(seedPix ? hi : 0) : static_cast<T>(seedPix ? 0 : hi);
          }
        cv::Mat cm(s.h, s.w, kDepth<T>, mask.data(), stride * sizeof(T));
        // Cloned because recon writes its result over marker, whereas cm can wrap the mask
        // directly.
        cv::Mat ck = cv::Mat(s.h, s.w, kDepth<T>, marker.data(), stride * sizeof(T)).clone();
        const cv::Mat want = reference(dilate, cm, ck, norm);
        int size = 0;
        ASSERT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{s.w, s.h}, static_cast<DataTypeCode>(kType<T>), 1,
                                                    &size),
                  StatusOk);
        // The buffer at an odd address, exactly the queried size.
        ovktest::GuardedBytes buf(static_cast<size_t>(size));
        ASSERT_EQ(recon<T>(dilate, mask.data(), stride * sizeof(T), marker.data(), stride * sizeof(T),
                           ImageSize{s.w, s.h}, buf.data(), norm),
                  StatusOk);
        // The buffer has exactly the queried size, so damage to the guard bytes means that the
        // query returned too little or the call ran past it.
        EXPECT_TRUE(buf.canariesIntact());
        cv::Mat got(s.h, s.w, kDepth<T>, marker.data(), stride * sizeof(T));
        EXPECT_EQ(cv::norm(got, want, cv::NORM_INF), 0.0);
        for (int y = 0; y < s.h; ++y)
          for (int x = s.w; x < stride; ++x) EXPECT_EQ(marker[y * stride + x], T(0)) << "outside the region";
      }
}

TEST(MorphReconstruct, MatchesGeodesicStepsEveryType) {
  matchesReference<uint8_t>();
  matchesReference<uint16_t>();
  matchesReference<float>();
  matchesReference<double>();
}

// Corridors that wind up and down and along both directions need many
// check passes, so the mode word falls below 0.
template <class T>
void serpentine() {
  const int w = 61, h = 47;
  std::vector<T> mask(w * h, T(0)), marker(w * h, T(0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Walls stand at x = 3, 7, ..., 59, each with a one-pixel gap. At x = 3 the gap is in the
      // bottom row, at x = 7 in the top row, and so on in turn, so the marker value must travel
      // down one corridor and up the next.
      const bool wall = (x % 4 == 3) && !((x / 4) % 2 == 0 ? y == h - 1 : y == 0);
      // Walls are 0, which nothing can pass under dilation, and corridors lie between 10 and 209.
      mask[y * w + x] = wall ? T(0) : static_cast<T>(10 + (x * 7 + y * 3) % 200);
    }
  // A single source in the corner, higher than any mask value, so the corridors alone limit how
  // far it spreads.
  marker[0] = T(250);
  for (bool dilate : {true, false})
    for (int norm : {0, 1}) {
      // Fresh copies for each run, because the call overwrites the marker and the erosion case
      // inverts both images.
      std::vector<T> mk = marker, mm = mask;
      if (!dilate)
        for (size_t i = 0; i < mk.size(); ++i) {
          // Subtracting from 250 turns the dilation problem into the matching erosion one: walls
          // become 250, corridors 41 to 240, and the marker is 0 in the corner and 250 elsewhere.
          // All of these still fit in uint8_t.
          mk[i] = static_cast<T>(250 - mk[i]);
          mm[i] = static_cast<T>(250 - mm[i]);
        }
      cv::Mat cm(h, w, kDepth<T>, mm.data());
      const cv::Mat want = reference(dilate, cm, cv::Mat(h, w, kDepth<T>, mk.data()).clone(), norm);
      int size = 0;
      ASSERT_EQ(ovkiMorphReconstructGetBufferSize({w, h}, static_cast<DataTypeCode>(kType<T>), 1, &size), StatusOk);
      std::vector<uint8_t> buf(size);
      ASSERT_EQ(recon<T>(dilate, mm.data(), w * sizeof(T), mk.data(), w * sizeof(T), {w, h}, buf.data(), norm),
                StatusOk);
      EXPECT_EQ(cv::norm(cv::Mat(h, w, kDepth<T>, mk.data()), want, cv::NORM_INF), 0.0)
          << "dilate " << dilate << " norm " << norm;
    }
}

TEST(MorphReconstruct, WindingCorridors) {
  serpentine<uint8_t>();
  serpentine<uint16_t>();
  serpentine<float>();
  serpentine<double>();
}

TEST(MorphReconstruct, MarkerEqualToMaskInPlaceStays) {
  std::vector<uint16_t> img(12 * 5);
  // Passes 65535 at i = 26, where 65922 wraps to 386, so the image has a sharp drop as well as
  // slopes.
  for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint16_t>(40000 + 997 * i);
  const std::vector<uint16_t> before = img;
  int size = 0;
  ASSERT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{12, 5}, Type16u, 1, &size), StatusOk);
  std::vector<uint8_t> buf(size + 1);
  // Mask and marker are the same memory. Limiting an image by itself changes nothing, so the
  // result must equal the input. The buffer starts one byte in, at an odd address, which is why it
  // was allocated one byte larger.
  ASSERT_EQ(ovkiMorphReconstructErode_16u_C1IR(img.data(), 24, img.data(), 24, ImageSize{12, 5}, buf.data() + 1,
                                               ReconstructNormInf),
            StatusOk);
  EXPECT_EQ(img, before);
}

TEST(MorphReconstruct, NanRowsEnd) {
  // A NaN at the start of a row runs along it; the call still returns.
  const int w = 9, h = 6;
  std::vector<float> mask(w * h, 5.0f), marker(w * h, 0.0f);
  // NaN compares unequal even to itself, so a loop that waits until nothing differs might never
  // stop. One NaN sits in the marker and one in the mask; reference() is not used here, and just
  // the status is checked.
  marker[2 * w] = std::numeric_limits<float>::quiet_NaN();
  mask[4 * w + 3] = std::numeric_limits<float>::quiet_NaN();
  marker[w + 4] = 9.0f;
  int size = 0;
  ASSERT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{w, h}, Type32f, 1, &size), StatusOk);
  std::vector<uint8_t> buf(size);
  for (int norm : {0, 1}) {
    std::vector<float> m = marker;
    EXPECT_EQ(ovkiMorphReconstructDilate_32f_C1IR(mask.data(), w * 4, m.data(), w * 4, ImageSize{w, h}, buf.data(),
                                                  norm),
              StatusOk);
    // The iterator constructor converts each float to double and keeps the NaNs, so the erosion
    // gets the same picture in the other floating type.
    std::vector<double> md(mask.begin(), mask.end()), kd(marker.begin(), marker.end());
    int size64 = 0;
    ASSERT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{w, h}, Type64f, 1, &size64), StatusOk);
    std::vector<uint8_t> buf64(size64);
    EXPECT_EQ(ovkiMorphReconstructErode_64f_C1IR(md.data(), w * 8, kd.data(), w * 8, ImageSize{w, h}, buf64.data(),
                                                 norm),
              StatusOk);
  }
}

TEST(MorphReconstruct, BufferSizes) {
  int size = -1;
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{10, 5}, Type8u, 1, &size), StatusOk);
  // The sizes are pinned exactly. A change in the library's buffer layout fails here even when the
  // reconstruction itself still works.
  EXPECT_EQ(size, 206);
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{10, 5}, Type64f, 1, &size), StatusOk);
  EXPECT_EQ(size, 493);
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{10, 5}, Type16u, 1, &size), StatusOk);
  EXPECT_EQ(size, 412);
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{10, 5}, Type32f, 1, &size), StatusOk);
  EXPECT_EQ(size, 329);
  // Reset so that the last check can show that none of the failing queries stored a size.
  size = -1;
  // Two arguments are wrong at once, and the null pointer must be reported before the zero width.
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{0, 5}, Type8u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{0, 5}, Type8u, 1, &size), StatusBadSize);
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{10, 5}, Type16s, 1, &size), StatusBadDataType);
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{10, 5}, Type8u, 3, &size), StatusBadChannelNumber);
  // 2^28 * 5 pixels of 8 bytes are 10737418240 bytes, far above the int limit of 2147483647.
  EXPECT_EQ(ovkiMorphReconstructGetBufferSize(ImageSize{1 << 28, 5}, Type64f, 1, &size), StatusSizeBeyondIntRange);
  EXPECT_EQ(size, -1);
}

TEST(MorphReconstruct, ErrorsWriteNothing) {
  std::vector<uint16_t> mask(8 * 4, 9);
  ovktest::Guarded<uint16_t> marker(8 * 4);
  marker.fill(3);
  marker.snapshot();
  std::vector<uint8_t> buf(512);
  const ImageSize r{8, 4};
  EXPECT_EQ(ovkiMorphReconstructDilate_16u_C1IR(mask.data(), 16, marker.data(), 16, r, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovkiMorphReconstructDilate_16u_C1IR(mask.data(), 16, marker.data(), 16, {8, 0}, buf.data(), 0),
            StatusBadSize);
  // A row is 8 * 2 = 16 bytes. A step of 15 is too short, while 17 is long enough but not a
  // multiple of the element size, hence two different codes.
  EXPECT_EQ(ovkiMorphReconstructDilate_16u_C1IR(mask.data(), 15, marker.data(), 16, r, buf.data(), 0), StatusBadStep);
  EXPECT_EQ(ovkiMorphReconstructDilate_16u_C1IR(mask.data(), 17, marker.data(), 16, r, buf.data(), 0),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiMorphReconstructDilate_16u_C1IR(mask.data(), 16, marker.data(), 16, r, buf.data(), 2),
            StatusBadArgument);
  EXPECT_EQ(ovkiMorphReconstructErode_16u_C1IR(mask.data(), 16, marker.data(), 16, r, buf.data(), -1),
            StatusBadArgument);
  // Checked before the successful call below, which works on its own arrays.
  EXPECT_TRUE(marker.unchanged());
  std::vector<uint8_t> m8(9 * 4), k8(9 * 4);
  // With one-byte elements any step is a multiple of the element size, so 9 bytes for 9 pixels is
  // valid.
  EXPECT_EQ(ovkiMorphReconstructErode_8u_C1IR(m8.data(), 9, k8.data(), 9, {9, 4}, buf.data(), 1), StatusOk)
      << "odd 8u steps are accepted";
}

}  // namespace
