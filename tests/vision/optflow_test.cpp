// Pyramidal Lucas-Kanade tracking: state sizes and headers; textures shifted
// by known sub-pixel amounts tracked within 0.05 pixel of the truth and of
// cv::calcOpticalFlowPyrLK (same window, levels and criteria) for 8u, 16u
// and 32f, through whole-level gradients, per-point gradients and both;
// identical images giving exact results; flat windows and windows beyond
// the image lost on the right level; errors in order with nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// The signature is the same for each pixel type, because images and state are passed through
// untyped records. The compiler therefore accepts an init or track function of another type in an
// Api entry, so the suffixes there must be kept in step by hand.
template <class T>
using InitFn = StatusCode (*)(OpticalFlowPyrLKState**, ImageSize, int, AlgorithmHint, uint8_t*);
template <class T>
using TrackFn = StatusCode (*)(const PyramidRecord*, const PyramidRecord*, const ImagePoint32f*, ImagePoint32f*, int8_t*,
                               float*, int, int, int, int, float, OpticalFlowPyrLKState*);

// Takes the two functions as template arguments, so that a test written once over T resolves to
// fixed entry points at compile time. Scale is the factor from 8-bit grey levels to the range of
// T.
template <class T, DataTypeCode Type, int Cv, int Scale, InitFn<T> Init, TrackFn<T> Track>
struct ApiOf {
  static constexpr DataTypeCode kType = Type;
  static constexpr int kCv = Cv;
  static constexpr double kScale = Scale;
  static constexpr InitFn<T> init = Init;
  static constexpr TrackFn<T> track = Track;
};
// Declared without a body, so using a test helper with a pixel type that has no specialization
// fails to compile.
template <class T>
struct Api;
template <>
struct Api<uint8_t> : ApiOf<uint8_t, Type8u, CV_8U, 1, ovkiOpticalFlowPyrLKInit_8u_C1R, ovkiOpticalFlowPyrLK_8u_C1R> {};
// The factor 257 maps 0..255 onto the full 16-bit range: 255 * 257 = 65535.
template <>
struct Api<uint16_t>
    : ApiOf<uint16_t, Type16u, CV_16U, 257, ovkiOpticalFlowPyrLKInit_16u_C1R, ovkiOpticalFlowPyrLK_16u_C1R> {};
template <>
struct Api<float> : ApiOf<float, Type32f, CV_32F, 1, ovkiOpticalFlowPyrLKInit_32f_C1R, ovkiOpticalFlowPyrLK_32f_C1R> {};

// A smooth texture in grey levels 0..255, sampled at (x - sx, y - sy).
// The slow terms keep the coarse levels textured.
double texture(double x, double y) {
  // The amplitudes add up to 25 + 22 + 16 + 14 + 25 + 22 = 124, so values stay within 4..252 and
  // the cast to 8 bits in texture8u rounds but never clips. Larger amplitudes could saturate and
  // break the match between a shifted image and its source.
  return 128.0 + 25.0 * std::sin(0.31 * x + 0.17 * y) + 22.0 * std::sin(-0.23 * x + 0.41 * y + 1.0) +
         16.0 * std::sin(0.53 * x + 0.07 * y + 2.0) + 14.0 * std::cos(0.13 * x - 0.37 * y) +
         25.0 * std::sin(0.05 * x + 0.03 * y) + 22.0 * std::cos(0.04 * x - 0.06 * y + 0.5);
}

// Sampling at x - sx moves the content by +sx: what sits at (10, 10) unshifted appears at (10 +
// sx, 10 + sy). The true flow from an unshifted image to this one is therefore (sx, sy), with the
// sign the tests add to prev.
cv::Mat texture8u(int w, int h, double sx, double sy) {
  cv::Mat m(h, w, CV_8U);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(texture(x - sx, y - sy));
  return m;
}

// Level images from cv::pyrDown, described by a pyramid record.
struct Pyramid {
  // These vectors own everything that rec points to. A copy of a Pyramid would carry a rec that
  // still points into the vectors of its source, so pass it by reference and keep it alive while
  // its record is in use.
  std::vector<cv::Mat> levels;
  std::vector<void*> images;
  std::vector<ImageSize> sizes;
  std::vector<double> rates;
  std::vector<int32_t> steps;
  PyramidRecord rec{};

  Pyramid(const cv::Mat& base, int top) {
    levels.push_back(base);
    for (int l = 1; l <= top; ++l) {
      cv::Mat d;
      // Each level is made from the one before and halves its size, rounding up: 320x240 gives
      // 160x120, 80x60 and 40x30 for top = 3.
      cv::pyrDown(levels.back(), d);
      levels.push_back(d);
    }
    for (int l = 0; l <= top; ++l) {
      images.push_back(levels[size_t(l)].data);
      sizes.push_back({levels[size_t(l)].cols, levels[size_t(l)].rows});
      // Factor from level 0 coordinates to those of level l: 1, 0.5, 0.25 and so on.
      rates.push_back(std::pow(0.5, l));
      // cv::Mat keeps its step in bytes, so the record holds byte steps and not pixel counts.
      steps.push_back(int32_t(levels[size_t(l)].step));
    }
    // The addresses are taken only after the last push_back, since a growing vector moves its
    // storage and would leave the record with dangling pointers.
    rec.levelImages = images.data();
    rec.levelSizes = sizes.data();
    rec.levelRates = rates.data();
    rec.levelSteps = steps.data();
    rec.levelState = nullptr;
    rec.topLevel = top;
  }
};

// Converts the finished 8-bit image instead of sampling the texture again, so all three types hold
// the same rounded grey levels up to the scale and their results can be compared with OpenCV run
// on the 8u images.
template <class T>
cv::Mat asType(const cv::Mat& m8) {
  cv::Mat m;
  m8.convertTo(m, Api<T>::kCv, Api<T>::kScale);
  return m;
}

// Holds the memory of a tracking state together with the pointer into it. st is valid only while
// this object lives and mem is not resized.
template <class T>
struct State {
  std::vector<uint8_t> mem;
  OpticalFlowPyrLKState* st = nullptr;
  // The default offset of 3 bytes hands init an address that is normally not aligned, so the
  // tracking tests also exercise the alignment done inside the state. The buffer grows by the same
  // offset, leaving the full reported size behind it.
  State(ImageSize roi, int n, size_t misalign = 3) {
    int size = 0;
    EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(n, roi, Api<T>::kType, 0, &size), StatusOk);
    mem.assign(size_t(size) + misalign, 0);
    EXPECT_EQ(Api<T>::init(&st, roi, n, 0, mem.data() + misalign), StatusOk);
  }
};

struct Result {
  std::vector<ImagePoint32f> next;
  std::vector<int8_t> status;
  std::vector<float> error;
};

// Runs one tracking call with a fresh state. next is both input and output: it starts as a copy of
// guess, the initial estimate. stateRoi is the region the state is sized for, and may differ from
// the image size.
template <class T>
Result track(const Pyramid& a, const Pyramid& b, const std::vector<ImagePoint32f>& prev,
             const std::vector<ImagePoint32f>& guess, int n, int top, int iter, float t, ImageSize stateRoi) {
  State<T> s(stateRoi, n);
  // 99 and -1 are values the checks reject, so an entry that the call leaves unwritten shows up as
  // a failure instead of passing as a tracked point.
  Result r{guess, std::vector<int8_t>(prev.size(), 99), std::vector<float>(prev.size(), -1.0f)};
  EXPECT_EQ(Api<T>::track(&a.rec, &b.rec, prev.data(), r.next.data(), r.status.data(), r.error.data(), int(prev.size()),
                          n, top, iter, t, s.st),
            StatusOk);
  return r;
}

// The offsets of 0.25 and 0.5 put every point between pixel centres, so the first image must be
// interpolated too.
std::vector<ImagePoint32f> gridPoints(int w, int h, int margin, int stepPx) {
  std::vector<ImagePoint32f> p;
  for (int y = margin; y < h - margin; y += stepPx)
    for (int x = margin; x < w - margin; x += stepPx) p.push_back({float(x) + 0.25f, float(y) + 0.5f});
  return p;
}

TEST(OpticalFlowState, SizesFollowTheFormula) {
  struct Case {
    DataTypeCode type;
    int n;
    ImageSize roi;
    int64_t want;
  };
  // The row buffer part: the width plus 5 is rounded up to a multiple of 16, times 12, plus 32.
  // For width 320 that is 325 to 336, then 12 * 336 + 32 = 4064.
  const auto b32 = [](int w) { return 12 * ((int64_t(w) + 5 + 15) / 16 * 16) + 32; };
  // Area of the region with 5 added to each side, in 64 bits so that the product cannot overflow.
  // The window terms in the cases below use (n + 3) squared: 24 for n = 21, 12 for 9 and 7 for 4.
  // The first case comes to 4 * 325 * 245 + 23040 + 64 + 122 = 341726.
  const auto a = [](ImageSize r) { return (int64_t(r.width) + 5) * (int64_t(r.height) + 5); };
  const ImageSize r1{320, 240}, r2{641, 97};
  const Case cases[] = {
      {Type8u, 21, r1, 4 * a(r1) + 40 * 24 * 24 + 2 * 32 + 122},
      {Type16u, 21, r1, 12 * a(r1) + 48 * 24 * 24 + 4 * b32(r1.width) + 116},
      {Type32f, 21, r1, 8 * a(r1) + 48 * 24 * 24 + 4 * b32(r1.width) + 116},
      {Type8u, 9, r2, 4 * a(r2) + 40 * 12 * 12 + 2 * 32 + 122},
      {Type32f, 4, r2, 8 * a(r2) + 48 * 7 * 7 + 4 * b32(r2.width) + 116},
  };
  for (const Case& c : cases) {
    int size = 0;
    // The arbitrary hint 12345 must be accepted and must not change the size.
    ASSERT_EQ(ovkiOpticalFlowPyrLKGetSize(c.n, c.roi, c.type, 12345, &size), StatusOk);
    EXPECT_EQ(size, c.want) << c.type << " " << c.n;
  }
  // A one-pixel window over a tiny region: the size still covers the
  // layout, and tracking with a state of exactly that size stays inside.
  int small = 0;
  ASSERT_EQ(ovkiOpticalFlowPyrLKGetSize(1, {2, 2}, Type8u, 0, &small), StatusOk);
  // A lower bound and not an equality: 49 is (2 + 5) squared and 16 is (1 + 3) squared, so at
  // least 1022 bytes are needed.
  EXPECT_GE(small, 4 * 49 + 40 * 16 + 64 + 122);
  Guarded<uint8_t> mem{size_t(small)};
  OpticalFlowPyrLKState* st = nullptr;
  ASSERT_EQ(ovkiOpticalFlowPyrLKInit_8u_C1R(&st, {2, 2}, 1, 0, mem.data()), StatusOk);
  const cv::Mat img = texture8u(2, 2, 0, 0);
  Pyramid p(img, 0);
  std::vector<ImagePoint32f> prev{{0.5f, 0.5f}}, next = prev;
  int8_t status = 0;
  float err = 0;
  // Status and error are left unchecked, since a single-pixel window may well be lost. What counts
  // is the return code and that nothing was written around the buffer.
  EXPECT_EQ(ovkiOpticalFlowPyrLK_8u_C1R(&p.rec, &p.rec, prev.data(), next.data(), &status, &err, 1, 1, 0, 3, 0.01f, st),
            StatusOk);
  EXPECT_TRUE(mem.canariesIntact());
}

TEST(OpticalFlowState, SizeErrorsInOrder) {
  Guarded<int> size(1);
  // A recognisable value is stored before the snapshot, so a failing call that writes even a zero
  // size is noticed.
  size[0] = -77;
  size.snapshot();
  // Most calls carry a second fault that belongs to a later check, which pins the order: sizes
  // first, then the data type, then the pointer. Here the null pointer must not hide the bad
  // window size.
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(0, {10, 10}, Type8u, 0, nullptr), StatusBadSize);
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(5, {0, 10}, DataTypeCode(2), 0, size.data()), StatusBadSize);
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(5, {10, -1}, Type8u, 0, size.data()), StatusBadSize);
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(5, {10, 10}, DataTypeCode(2), 0, nullptr), StatusBadDataType);
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(5, {10, 10}, DataTypeCode(14), 0, size.data()), StatusBadDataType);
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(5, {10, 10}, Type16u, 0, nullptr), StatusNullPointer);
  // Width plus 5 still fits in an int, but 2147483645 * 15 does not, so the size has to be
  // computed in 64 bits before the range check.
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(5, {2147483640, 10}, Type32f, 0, size.data()), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiOpticalFlowPyrLKGetSize(70000, {100000, 100000}, Type8u, 0, size.data()), StatusSizeBeyondIntRange);
  EXPECT_TRUE(size.unchanged());
}

// code is the number expected in the third header word for pixel type T.
template <class T>
void checkInit(int32_t code) {
  const ImageSize roi{40, 30};
  int size = 0;
  ASSERT_EQ(ovkiOpticalFlowPyrLKGetSize(7, roi, Api<T>::kType, 0, &size), StatusOk);
  for (size_t mis : {size_t(0), size_t(1), size_t(5)}) {
    // Filling with 0xA5 makes any write behind the 32 header bytes visible in the loop further
    // down.
    std::vector<uint8_t> mem(size_t(size) + mis, 0xA5);
    OpticalFlowPyrLKState* st = nullptr;
    ASSERT_EQ(Api<T>::init(&st, roi, 7, 33, mem.data() + mis), StatusOk);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(st), mem.data() + mis);
    int32_t head[5];
    // The header is read through memcpy because at offsets 1 and 5 it is not aligned for int32_t,
    // nor the pointer below for its own type.
    std::memcpy(head, mem.data() + mis, sizeof head);
    EXPECT_EQ(head[0], 40);
    EXPECT_EQ(head[1], 30);
    EXPECT_EQ(head[2], code);
    EXPECT_EQ(head[3], 33);
    EXPECT_EQ(head[4], 7);
    uint8_t* work = nullptr;
    // The work pointer sits at byte 24 and must be the first 16-byte boundary at or after byte 32
    // of the state. If the vector starts on such a boundary and mis is 5, byte 32 is at 37, so
    // work points to 48, which is byte 43 of the state.
    std::memcpy(&work, mem.data() + mis + 24, sizeof work);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(work) % 16, 0u);
    EXPECT_GE(work, mem.data() + mis + 32);
    EXPECT_LT(work, mem.data() + mis + 48);
    // A second init with the same arguments must give the same bytes, including any gap between
    // the header words and the pointer.
    const std::vector<uint8_t> once = mem;
    ASSERT_EQ(Api<T>::init(&st, roi, 7, 33, mem.data() + mis), StatusOk);
    EXPECT_EQ(mem, once);
    for (size_t i = mis + 32; i < mem.size(); ++i) ASSERT_EQ(mem[i], 0xA5) << i;
  }
  // 64 bytes are far fewer than this region needs, which is fine here because each call below must
  // fail before touching the memory.
  Guarded<uint8_t> mem(64);
  mem.fill(0x5A);
  mem.snapshot();
  OpticalFlowPyrLKState* st = nullptr;
  // Region and window are valid or not before any pointer is looked at: with a zero window and two
  // null pointers the answer is still the size error.
  EXPECT_EQ(Api<T>::init(nullptr, roi, 0, 0, nullptr), StatusBadSize);
  EXPECT_EQ(Api<T>::init(&st, {0, 3}, 5, 0, mem.data()), StatusBadSize);
  EXPECT_EQ(Api<T>::init(&st, {3, 0}, 5, 0, mem.data()), StatusBadSize);
  EXPECT_EQ(Api<T>::init(nullptr, roi, 5, 0, mem.data()), StatusNullPointer);
  EXPECT_EQ(Api<T>::init(&st, roi, 5, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(st, nullptr);
  EXPECT_TRUE(mem.unchanged());
}

TEST(OpticalFlowState, InitWritesTheHeaderOnly) {
  checkInit<uint8_t>(1);
  checkInit<uint16_t>(5);
  checkInit<float>(13);
}

// Shifted textures: our points against the truth and against OpenCV on
// the 8u images; the state region picks whole-level gradients for every
// level, for the upper ones, or for none.
template <class T>
void checkShift(double sx, double sy, int top, ImageSize stateRoi) {
  const int w = 320, h = 240, n = 21;
  const cv::Mat i0 = texture8u(w, h, 0, 0), i1 = texture8u(w, h, sx, sy);
  Pyramid a(asType<T>(i0), top), b(asType<T>(i1), top);
  const std::vector<ImagePoint32f> prev = gridPoints(w, h, 24, 17);
  // prev is passed as the guess too, so tracking starts from zero motion, as
  // cv::calcOpticalFlowPyrLK does with its default flags.
  const Result r = track<T>(a, b, prev, prev, n, top, 30, 0.01f, stateRoi);

  std::vector<cv::Point2f> cp, cn;
  for (const auto& p : prev) cp.push_back({p.x, p.y});
  std::vector<uchar> cs;
  std::vector<float> ce;
  cv::calcOpticalFlowPyrLK(i0, i1, cp, cn, cs, ce, cv::Size(n, n), top,
                           cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, 0.01));
  size_t tracked = 0;
  double worstTruth = 0, worstCv = 0;
  for (size_t i = 0; i < prev.size(); ++i) {
    // Status 0 means tracked here, the opposite of OpenCV, where a nonzero cs[i] marks a found
    // point. A lost point must report error 0.
    if (r.status[i] != 0) {
      EXPECT_EQ(r.error[i], 0.0f);
      continue;
    }
    ++tracked;
    const double tx = prev[i].x + sx, ty = prev[i].y + sy;
    worstTruth = std::max({worstTruth, std::fabs(r.next[i].x - tx), std::fabs(r.next[i].y - ty)});
    EXPECT_GE(r.error[i], 0.0f);
    // The error is in units of the pixel type, so the limit scales along: 3 for 8u and 32f, 771
    // for 16u.
    EXPECT_LT(r.error[i], 3.0f * Api<T>::kScale);
    // Points that OpenCV lost have no reference position and are compared with the truth only.
    if (cs[i]) worstCv = std::max({worstCv, std::fabs(double(r.next[i].x) - cn[i].x), std::fabs(double(r.next[i].y) - cn[i].y)});
  }
  // The grid has 16 columns and 12 rows, 192 points, so at least 182 must be tracked. Without this
  // bound, losing every point would leave both worst values at 0 and pass.
  EXPECT_GE(tracked, prev.size() * 95 / 100);
  // Measured: 0.013 from the truth (the 8u rounding of the texture, which
  // OpenCV shares) and 0.0005 from OpenCV.
  EXPECT_LT(worstTruth, 0.03) << sx << "," << sy << " top " << top;
  EXPECT_LT(worstCv, 0.005) << sx << "," << sy << " top " << top;

  // Windows across the image edges: tracked points stay near the truth.
  std::vector<ImagePoint32f> edge;
  // With a window of 21 the half width is 10, so of these nine points only (160.5, 120.25) has its
  // whole window inside the image.
  for (float y : {2.5f, 120.25f, 236.75f})
    for (float x : {1.5f, 160.5f, 317.25f}) edge.push_back({x, y});
  const Result e = track<T>(a, b, edge, edge, n, top, 30, 0.01f, stateRoi);
  size_t edgeTracked = 0;
  for (size_t i = 0; i < edge.size(); ++i) {
    if (e.status[i] != 0) continue;
    ++edgeTracked;
    EXPECT_NEAR(e.next[i].x, edge[i].x + sx, 0.3) << i;
    EXPECT_NEAR(e.next[i].y, edge[i].y + sy, 0.3) << i;
  }
  // Some edge points may be lost, but the loop above skips those, so a minimum is needed to keep
  // it from checking nothing.
  EXPECT_GE(edgeTracked, 4u);
}

template <class T>
void checkShifts() {
  // Sizes the state region against the 320x240 base image: larger than every level, equal to level
  // 0, or a single pixel.
  const ImageSize every{1000, 1000}, upper{320, 240}, none{1, 1};
  struct Case {
    double sx, sy;
    int top;
    ImageSize roi;
  } cases[] = {{0.4, -0.3, 0, every}, {0.4, -0.3, 0, none},  {2.3, -1.7, 2, every}, {2.3, -1.7, 2, upper},
               {2.3, -1.7, 2, none},  {6.6, 5.25, 3, upper}, {-7.8, 3.4, 3, every}, {-7.8, 3.4, 3, none}};
  // The larger shifts rely on the pyramid: with top = 3 a shift of -7.8 is only -0.975 pixel on
  // the coarsest level, and each finer level refines the estimate.
  for (const Case& c : cases) checkShift<T>(c.sx, c.sy, c.top, c.roi);
}

TEST(OpticalFlowPyrLK, ShiftedTexture8u) { checkShifts<uint8_t>(); }
TEST(OpticalFlowPyrLK, ShiftedTexture16u) { checkShifts<uint16_t>(); }
TEST(OpticalFlowPyrLK, ShiftedTexture32f) { checkShifts<float>(); }

// Identical pyramids with next equal to prev on pixel centres: every step
// is 0, every point ends exactly where it started with error 0, also with
// a zero threshold (the level then ends on the reversed step).
template <class T>
void checkIdentity() {
  const int w = 96, h = 80;
  Pyramid a(asType<T>(texture8u(w, h, 0, 0)), 2);
  std::vector<ImagePoint32f> prev;
  // The margin of 12 keeps the 9-pixel windows, which reach 4 pixels from their centre, well
  // inside the image.
  for (int y = 12; y < h - 12; y += 9)
    for (int x = 12; x < w - 12; x += 11) prev.push_back({float(x), float(y)});
  for (float t : {0.01f, 0.0f})
    for (ImageSize roi : {ImageSize{1000, 1000}, ImageSize{1, 1}, ImageSize{96, 80}}) {
      // The pyramid has levels up to 2 but tracking is asked for top 0, so a record with more
      // levels than requested must be accepted, and no coordinate scaling between levels can
      // disturb the exact comparison.
      const Result r = track<T>(a, a, prev, prev, 9, 0, 5, t, roi);
      for (size_t i = 0; i < prev.size(); ++i) {
        EXPECT_EQ(r.status[i], 0);
        if constexpr (std::is_same_v<T, float>) {
          // The float second-image sampler keeps 1e-6 of the row below on
          // pixel centres, so the windows differ in the last bits.
          EXPECT_LT(r.error[i], 1e-4f);
          EXPECT_NEAR(r.next[i].x, prev[i].x, 1e-5);
          EXPECT_NEAR(r.next[i].y, prev[i].y, 1e-5);
        } else {
          EXPECT_EQ(r.error[i], 0.0f);
          EXPECT_EQ(r.next[i].x, prev[i].x);
          EXPECT_EQ(r.next[i].y, prev[i].y);
        }
      }
    }
}

TEST(OpticalFlowPyrLK, IdenticalImagesGiveExactResults) {
  checkIdentity<uint8_t>();
  checkIdentity<uint16_t>();
  checkIdentity<float>();
}

// A flat image has a singular gradient matrix: points are lost on the top
// level with their estimates kept. An estimate whose window lies beyond
// the image is lost on the top level with that estimate in next.
template <class T>
void checkLost() {
  const int w = 64, h = 48, top = 2;
  const cv::Mat flat(h, w, Api<T>::kCv, cv::Scalar(100));
  Pyramid f(flat, top);
  // Guess and prev differ on purpose, so the check below can tell a kept estimate from a next that
  // was overwritten with prev.
  const std::vector<ImagePoint32f> prev{{20.5f, 20.25f}, {40.0f, 10.0f}};
  const std::vector<ImagePoint32f> guess{{21.0f, 19.0f}, {39.5f, 11.0f}};
  for (ImageSize roi : {ImageSize{1000, 1000}, ImageSize{1, 1}}) {
    const Result r = track<T>(f, f, prev, guess, 7, top, 10, 0.01f, roi);
    for (size_t i = 0; i < prev.size(); ++i) {
      // The status of a lost point is the level it was lost on plus one, which keeps 0 free for
      // tracked points: lost on level 2 gives 3.
      EXPECT_EQ(r.status[i], top + 1);
      EXPECT_EQ(r.error[i], 0.0f);
      // Exact equality holds because scaling by 0.25 and back by 4 only changes the exponent of a
      // float: 39.5 becomes 9.875 and then 39.5 again.
      EXPECT_EQ(r.next[i].x, guess[i].x);
      EXPECT_EQ(r.next[i].y, guess[i].y);
    }
  }
  Pyramid a(asType<T>(texture8u(w, h, 0, 0)), top);
  // One coordinate outside is enough. On level 2, which is 16x12, the estimates lie at x = -125
  // and at y near 225, far beyond the reach of a 7-pixel window.
  const std::vector<ImagePoint32f> far{{-500.0f, 30.0f}, {30.0f, 900.3f}};
  for (ImageSize roi : {ImageSize{1000, 1000}, ImageSize{1, 1}}) {
    const Result r = track<T>(a, a, prev, far, 7, top, 10, 0.01f, roi);
    for (size_t i = 0; i < prev.size(); ++i) {
      EXPECT_EQ(r.status[i], top + 1);
      EXPECT_EQ(r.error[i], 0.0f);
      const double rate = 0.25;
      // Repeats the path of the estimate, down to the top level, rounded to float, and back up.
      // rate must equal 0.5 to the power top, here 0.25 for top = 2.
      const float cx = float(double(far[i].x) * rate), cy = float(double(far[i].y) * rate);
      EXPECT_EQ(r.next[i].x, float(double(cx) * (1.0 / rate)));
      EXPECT_EQ(r.next[i].y, float(double(cy) * (1.0 / rate)));
    }
  }
}

TEST(OpticalFlowPyrLK, FlatAndOutsideWindowsAreLost) {
  checkLost<uint8_t>();
  checkLost<uint16_t>();
  checkLost<float>();
}

// One step per level still moves the estimate towards the shift.
TEST(OpticalFlowPyrLK, OneIterationPerLevel) {
  const int w = 120, h = 100;
  const cv::Mat i0 = texture8u(w, h, 0, 0), i1 = texture8u(w, h, 0.6, -0.4);
  Pyramid a(asType<float>(i0), 1), b(asType<float>(i1), 1);
  const std::vector<ImagePoint32f> prev = gridPoints(w, h, 30, 20);
  // With a zero threshold the iteration count is what separates the two runs: 1 step per level
  // against up to 30.
  const Result one = track<float>(a, b, prev, prev, 15, 1, 1, 0.0f, {1000, 1000});
  const Result many = track<float>(a, b, prev, prev, 15, 1, 30, 0.0f, {1000, 1000});
  for (size_t i = 0; i < prev.size(); ++i) {
    ASSERT_EQ(one.status[i], 0);
    ASSERT_EQ(many.status[i], 0);
    // The distance to the true position, with + 0.4 because the y shift is -0.4. The start is
    // hypot(0.6, 0.4), about 0.72 away, so a result under 0.3 shows that the single steps did move
    // the point.
    const double e1 = std::hypot(one.next[i].x - prev[i].x - 0.6, one.next[i].y - prev[i].y + 0.4);
    const double em = std::hypot(many.next[i].x - prev[i].x - 0.6, many.next[i].y - prev[i].y + 0.4);
    EXPECT_LT(e1, 0.3);
    EXPECT_LT(em, 0.05);
  }
}

template <class T>
void checkErrors() {
  const int w = 48, h = 40, n = 5;
  Pyramid a(asType<T>(texture8u(w, h, 0, 0)), 1);
  State<T> s({w, h}, n);
  using Other = std::conditional_t<std::is_same_v<T, float>, uint8_t, float>;
  // A valid state for the same region and window but another pixel type, which tracking must
  // refuse by reading the type in its header.
  State<Other> wrong({w, h}, n);
  const int count = 3;
  std::vector<ImagePoint32f> prev{{10, 10}, {20, 20}, {30, 15}};
  Guarded<ImagePoint32f> next(count);
  Guarded<int8_t> status(count);
  Guarded<float> error(count);
  next.assign(prev);
  status.fill(42);
  error.fill(-3.0f);
  next.snapshot();
  status.snapshot();
  error.snapshot();
  // The state must stay untouched by failing calls as well, not just the three output arrays.
  const std::vector<uint8_t> stateBefore = s.mem;
  const PyramidRecord* pa = &a.rec;
  // One call with its expected code. Several rows hold extra faults of later checks to fix the
  // order: null pointers come before sizes, and sizes before the other arguments. The row with n +
  // 2 asks for a window larger than the state was made for, and still gives the size error
  // although its top level is negative.
  struct Case {
    const PyramidRecord *p1, *p2;
    const ImagePoint32f* pp;
    ImagePoint32f* pn;
    int8_t* ps;
    float* pe;
    int count, n, top, iter;
    float t;
    OpticalFlowPyrLKState* st;
    StatusCode want;
  } cases[] = {
      {nullptr, pa, nullptr, nullptr, nullptr, nullptr, 0, 0, -1, 0, -1, s.st, StatusNullPointer},
      {pa, nullptr, prev.data(), next.data(), status.data(), error.data(), count, n, 1, 5, 0.1f, s.st, StatusNullPointer},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n, 1, 5, 0.1f, nullptr, StatusNullPointer},
      {pa, pa, nullptr, next.data(), status.data(), error.data(), count, n, 1, 5, 0.1f, s.st, StatusNullPointer},
      {pa, pa, prev.data(), nullptr, status.data(), error.data(), 0, 0, 1, 5, 0.1f, s.st, StatusNullPointer},
      {pa, pa, prev.data(), next.data(), nullptr, error.data(), count, n, 1, 5, 0.1f, s.st, StatusNullPointer},
      {pa, pa, prev.data(), next.data(), status.data(), nullptr, count, n, 1, 5, 0.1f, s.st, StatusNullPointer},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), 0, n, -1, 0, -1, s.st, StatusBadSize},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, 0, -1, 5, 0.1f, s.st, StatusBadSize},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n + 2, -1, 5, 0.1f, s.st, StatusBadSize},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n, -1, 5, 0.1f, s.st, StatusBadArgument},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n, 1, 0, 0.1f, s.st, StatusBadArgument},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n, 1, 5, -0.5f, s.st, StatusBadArgument},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n, 127, 5, 0.1f, s.st, StatusBadArgument},
      {pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n, 1, 5, 0.1f, wrong.st, StatusBadArgument},
  };
  // The snapshots are taken once before the loop, so each row is compared with the initial
  // contents.
  for (const Case& c : cases) {
    EXPECT_EQ(Api<T>::track(c.p1, c.p2, c.pp, c.pn, c.ps, c.pe, c.count, c.n, c.top, c.iter, c.t, c.st), c.want);
    EXPECT_TRUE(next.unchanged());
    EXPECT_TRUE(status.unchanged());
    EXPECT_TRUE(error.unchanged());
  }
  EXPECT_EQ(s.mem, stateBefore);
  // A NaN threshold passes the checks.
  EXPECT_EQ(Api<T>::track(pa, pa, prev.data(), next.data(), status.data(), error.data(), count, n, 1, 5, std::nanf(""),
                          s.st),
            StatusOk);
}

TEST(OpticalFlowPyrLK, ErrorsInOrderWriteNothing) {
  checkErrors<uint8_t>();
  checkErrors<uint16_t>();
  checkErrors<float>();
}

}  // namespace
