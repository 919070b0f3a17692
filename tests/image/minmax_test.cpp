// Minimum and maximum border filters: every type and layout against
// OpenCV's erode and dilate (rectangular mask, anchor ((mw-1)/2, (mh-1)/2),
// the same border kind and an explicit value), partial in-memory sides
// against a plain reference, AC4 alpha untouched, buffer sizes, and errors
// that write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

// Any type other than the three integer ones falls through to Type32f, so a new sample type needs
// its own branch here.
template <class T>
constexpr DataTypeCode kType = std::is_same_v<T, uint8_t>    ? Type8u
                               : std::is_same_v<T, uint16_t> ? Type16u
                               : std::is_same_v<T, int16_t>  ? Type16s
                                                             : Type32f;

// Picks the entry point at compile time from direction, sample type and layout, where L is 1, 3 or
// 4 channels and 9 stands for AC4. The branches must be if constexpr: a plain if would still
// compile the calls whose pointer types do not match T. One-channel functions take the border
// value itself, the others a pointer to it. A combination without a branch returns StatusFailed,
// which fails the status check in run.
template <bool kMax, class T, int L>
StatusCode call(const T* s, int ss, T* d, int ds, ImageSize r, ImageSize m, int b, const T* v, uint8_t* buf) {
  if constexpr (kMax && std::is_same_v<T, uint8_t> && L == 1)
    return ovkiFilterMaxBorder_8u_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (kMax && std::is_same_v<T, uint8_t> && L == 3)
    return ovkiFilterMaxBorder_8u_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, uint8_t> && L == 4)
    return ovkiFilterMaxBorder_8u_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, uint8_t> && L == 9)
    return ovkiFilterMaxBorder_8u_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, uint16_t> && L == 1)
    return ovkiFilterMaxBorder_16u_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (kMax && std::is_same_v<T, uint16_t> && L == 3)
    return ovkiFilterMaxBorder_16u_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, uint16_t> && L == 4)
    return ovkiFilterMaxBorder_16u_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, uint16_t> && L == 9)
    return ovkiFilterMaxBorder_16u_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, int16_t> && L == 1)
    return ovkiFilterMaxBorder_16s_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (kMax && std::is_same_v<T, int16_t> && L == 3)
    return ovkiFilterMaxBorder_16s_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, int16_t> && L == 4)
    return ovkiFilterMaxBorder_16s_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, int16_t> && L == 9)
    return ovkiFilterMaxBorder_16s_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, float> && L == 1)
    return ovkiFilterMaxBorder_32f_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (kMax && std::is_same_v<T, float> && L == 3)
    return ovkiFilterMaxBorder_32f_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, float> && L == 4)
    return ovkiFilterMaxBorder_32f_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (kMax && std::is_same_v<T, float> && L == 9)
    return ovkiFilterMaxBorder_32f_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, uint8_t> && L == 1)
    return ovkiFilterMinBorder_8u_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (!kMax && std::is_same_v<T, uint8_t> && L == 3)
    return ovkiFilterMinBorder_8u_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, uint8_t> && L == 4)
    return ovkiFilterMinBorder_8u_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, uint8_t> && L == 9)
    return ovkiFilterMinBorder_8u_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, uint16_t> && L == 1)
    return ovkiFilterMinBorder_16u_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (!kMax && std::is_same_v<T, uint16_t> && L == 3)
    return ovkiFilterMinBorder_16u_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, uint16_t> && L == 4)
    return ovkiFilterMinBorder_16u_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, uint16_t> && L == 9)
    return ovkiFilterMinBorder_16u_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, int16_t> && L == 1)
    return ovkiFilterMinBorder_16s_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (!kMax && std::is_same_v<T, int16_t> && L == 3)
    return ovkiFilterMinBorder_16s_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, int16_t> && L == 4)
    return ovkiFilterMinBorder_16s_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, int16_t> && L == 9)
    return ovkiFilterMinBorder_16s_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, float> && L == 1)
    return ovkiFilterMinBorder_32f_C1R(s, ss, d, ds, r, m, b, v[0], buf);
  if constexpr (!kMax && std::is_same_v<T, float> && L == 3)
    return ovkiFilterMinBorder_32f_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, float> && L == 4)
    return ovkiFilterMinBorder_32f_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (!kMax && std::is_same_v<T, float> && L == 9)
    return ovkiFilterMinBorder_32f_AC4R(s, ss, d, ds, r, m, b, v, buf);
  return StatusFailed;
}

// Runs one filter call and returns the packed destination. The max query sizes the work buffer for
// both directions, so the min calls also have to stay within the size reported for max.
template <bool kMax, class T, int L>
std::vector<T> run(Plane<T>& p, ImageSize mask, int border, const T* value) {
  constexpr int C = L == 9 ? 4 : L;
  int size = 0;
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({p.w, p.h}, mask, kType<T>, C, &size), StatusOk);
  // The work buffer is exactly as long as the query says, so a filter that needs more than it
  // reports damages the canaries checked after the call.
  ovktest::GuardedBytes buf(size);
  ovktest::Guarded<T> dst(size_t(p.w) * p.h * C);
  // This fill value is what check later expects in the AC4 alpha; change both together.
  dst.fill(T(3));
  EXPECT_EQ((call<kMax, T, L>(p.roi(), p.step(), dst.data(), p.w * C * int(sizeof(T)), {p.w, p.h}, mask, border,
                              value, buf.data())),
            StatusOk);
  EXPECT_TRUE(dst.canariesIntact() && buf.canariesIntact());
  return dst.vec();
}

// Even sizes make the window lopsided, and the large masks exceed the small regions, so a single
// window can cross opposite borders at once: 31x31 over a 1x1 region reaches 15 pixels out on
// every side.
const std::vector<ImageSize> kMasks = {{1, 1}, {3, 3}, {2, 2},   {4, 1},   {1, 6},   {5, 3},
                                       {7, 7}, {8, 5}, {15, 15}, {31, 31}, {30, 2}};
const std::vector<ImageSize> kRois = {{1, 1}, {5, 4}, {17, 9}, {40, 33}};
// Mixes plain border kinds with kinds that have one or more sides in memory. Only the plain ones
// also go to OpenCV in check.
const std::vector<int> kBorders = {BorderReplicate, BorderMirror, BorderConstant, BorderConstant | BorderInMemTop,
                                   BorderReplicate | BorderInMemLeft | BorderInMemBottom, BorderInMemAll};

// Compares every output sample with a brute-force reduction over its window, then compares the
// whole result with OpenCV where that applies. The brute force reads region area times mask area
// samples per channel: 700x20 under 17x15 is 3,570,000 reads, so long lists of big sizes soon
// become slow.
template <bool kMax, class T, int L>
void check(double lo, double hi, const std::vector<ImageSize>& masks = kMasks,
           const std::vector<ImageSize>& rois = kRois, const std::vector<int>& borders = kBorders) {
  constexpr int C = L == 9 ? 4 : L;
  // Incremented before each image, so every combination gets its own seed and a failing one can be
  // reproduced.
  int seed = 1;
  for (ImageSize m : masks)
    for (ImageSize r : rois)
      for (int b : borders) {
        Plane<T> p(r.width, r.height, C, 31, ++seed, lo, hi);
        // The channels get different border values, so a mix-up of channels shows. For 8u they are
        // 85, 255, 0 and 127: the second wins every maximum it takes part in, the third every
        // minimum.
        const T value[4] = {T(lo + (hi - lo) / 3), T(hi), T(lo), T(hi / 2)};
        const std::vector<T> got = run<kMax, T, L>(p, m, b, value);
        // The anchor rounds down, so an even mask reaches one pixel further right and down than
        // left and up. Width 4 gives ax = 1 and a window from x - 1 to x + 2; height 2 gives ay =
        // 0, rows y and y + 1.
        const int ax = (m.width - 1) / 2, ay = (m.height - 1) / 2;
        for (int y = 0; y < r.height; ++y)
          for (int x = 0; x < r.width; ++x)
            for (int c = 0; c < C; ++c) {
              const T g = got[(size_t(y) * r.width + x) * C + c];
              // AC4 leaves the fourth channel alone, so it must still hold the fill value that run
              // put there before the call.
              if (L == 9 && c == 3) {
                ASSERT_EQ(g, T(3));
                continue;
              }
              // Starts from the window's first sample instead of a type limit. The loop visits
              // that sample again, which cannot change a minimum or maximum.
              T want = ovktest::bordered(p, x - ax, y - ay, c, b, value);
              for (int j = 0; j < m.height; ++j)
                for (int i = 0; i < m.width; ++i) {
                  const T v = ovktest::bordered(p, x - ax + i, y - ay + j, c, b, value);
                  want = kMax ? (v > want ? v : want) : (v < want ? v : want);
                }
              ASSERT_EQ(g, want) << m.width << "x" << m.height << " roi " << r.width << "x" << r.height << " b " << b;
            }
        // OpenCV is consulted only when no side is in memory, and not for AC4, because it would
        // filter the fourth channel like the others.
        if ((b & 0xF0) == 0 && L != 9) {
          cv::Mat out;
          // The anchor is passed explicitly because OpenCV's default centre is width / 2, which
          // for an even mask lies one pixel further on: 2 instead of 1 for width 4.
          const cv::Mat kern = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(m.width, m.height),
                                                         cv::Point(ax, ay));
          const cv::Scalar sv(value[0], value[1], value[2], value[3]);
          if (kMax)
            cv::dilate(p.isolated(), out, kern, cv::Point(ax, ay), 1, ovktest::cvBorder(b), sv);
          else
            cv::erode(p.isolated(), out, kern, cv::Point(ax, ay), 1, ovktest::cvBorder(b), sv);
          for (int y = 0; y < r.height; ++y)
            for (int i = 0; i < r.width * C; ++i) ASSERT_EQ(got[size_t(y) * r.width * C + i], out.ptr<T>(y)[i]);
        }
      }
}

// Each layout appears in at least one direction, not in both: C3 runs only as a minimum here and
// C4 only as a maximum.
TEST(MinMaxBorder, Integers8uAgainstOpenCv) {
  check<false, uint8_t, 1>(0, 255);
  check<true, uint8_t, 1>(0, 255);
  check<false, uint8_t, 3>(0, 255);
  check<true, uint8_t, 4>(0, 255);
  check<false, uint8_t, 9>(0, 255);
  check<true, uint8_t, 9>(0, 255);
}
TEST(MinMaxBorder, Integers16AgainstOpenCv) {
  check<true, uint16_t, 1>(0, 65535);
  check<false, uint16_t, 3>(0, 65535);
  check<true, uint16_t, 9>(0, 65535);
  // The full signed range makes a kernel that compares these samples as unsigned fail, since
  // negative values would then rank above positive ones.
  check<false, int16_t, 1>(-32768, 32767);
  check<true, int16_t, 4>(-32768, 32767);
  check<false, int16_t, 9>(-32768, 32767);
}
// Exact equality is fair for floats here, because a minimum or maximum returns one of its inputs
// and involves no rounding.
TEST(MinMaxBorder, FloatsAgainstOpenCv) {
  check<false, float, 1>(-1e3, 1e3);
  check<true, float, 3>(-1e3, 1e3);
  check<false, float, 4>(-1e3, 1e3);
  check<true, float, 9>(-1e3, 1e3);
}

// Rows wide enough for the unrolled vector passes and for the row blocks of
// the doubling pass, under masks tall enough for the block column pass.
TEST(MinMaxBorder, WideRowsTallMasks) {
  const std::vector<ImageSize> masks = {{5, 9}, {17, 15}, {9, 31}, {33, 7}};
  // The 20-row region is lower than the tallest mask. Under 9x31 the window reaches 15 rows both
  // ways, so output rows 5 to 14 take in the top and the bottom border together.
  const std::vector<ImageSize> rois = {{700, 20}, {97, 70}};
  const std::vector<int> borders = {BorderReplicate, BorderConstant, BorderMirror | BorderInMemRight};
  check<false, uint8_t, 1>(0, 255, masks, rois, borders);
  check<true, uint8_t, 4>(0, 255, masks, rois, borders);
  check<false, int16_t, 9>(-32768, 32767, masks, rois, borders);
  check<true, uint16_t, 3>(0, 65535, masks, rois, borders);
  check<true, float, 1>(-1e3, 1e3, masks, rois, borders);
}

TEST(MinMaxBorder, BufferSizes) {
  int size = 0;
  // The sizes are pinned to exact numbers, so any change to the work buffer's layout shows up
  // here. Even a 1x1 mask asks for a buffer, 96 bytes in the third case.
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({100, 50}, {5, 3}, Type8u, 1, &size), StatusOk);
  EXPECT_EQ(size, 768);
  EXPECT_EQ(ovkiFilterMinBorderGetBufferSize({4, 4}, {5, 5}, Type32f, 3, &size), StatusOk);
  EXPECT_EQ(size, 1248);
  EXPECT_EQ(ovkiFilterMinBorderGetBufferSize({10, 10}, {1, 1}, Type8u, 1, &size), StatusOk);
  EXPECT_EQ(size, 96);
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({10, 10}, {1, 1}, Type8u, 1, nullptr), StatusNullPointer);
  // Region and mask are both invalid here, and the region's error is the one reported, which fixes
  // the order of the two checks.
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({0, 10}, {0, 1}, Type8u, 1, &size), StatusBadSize);
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({10, 10}, {0, 1}, Type8u, 1, &size), StatusBadMaskSize);
  // The channel count is checked before the data type: counts 2 and 9 fail on the count although
  // Type32fc is refused too, and only the valid count 4 gets as far as the type error. The 9 that
  // means AC4 in these tests is not a count the query takes.
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({10, 10}, {1, 1}, Type32fc, 2, &size), StatusBadChannelNumber);
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({10, 10}, {1, 1}, Type32fc, 9, &size), StatusBadChannelNumber);
  EXPECT_EQ(ovkiFilterMaxBorderGetBufferSize({10, 10}, {1, 1}, Type32fc, 4, &size), StatusBadDataType);
}

TEST(MinMaxBorder, ErrorsWriteNothing) {
  Plane<uint8_t> p(9, 9, 3, 0, 2);
  ovktest::GuardedBytes buf(4096);
  // 243 bytes are 9 rows of 9 pixels with 3 channels, packed at the step of 27 used below.
  ovktest::Guarded<uint8_t> dst(243);
  dst.fill(1);
  // Must follow the fill and come before the first failing call, as unchanged() compares against
  // this state.
  dst.snapshot();
  const uint8_t* s = p.roi();
  uint8_t* d = dst.data();
  const uint8_t v[3] = {1, 2, 3};
  EXPECT_EQ(ovkiFilterMinBorder_8u_C3R(nullptr, 27, d, 27, {9, 9}, {3, 3}, 1, v, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiFilterMinBorder_8u_C3R(s, 27, d, 27, {9, 9}, {3, 3}, 1, v, nullptr), StatusNullPointer);
  // Both sizes are bad, and the region is reported before the mask, as in the size query.
  EXPECT_EQ(ovkiFilterMinBorder_8u_C3R(s, 27, d, 27, {0, 5}, {0, 3}, 1, v, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiFilterMinBorder_8u_C3R(s, 27, d, 27, {9, 9}, {0, 3}, 1, v, buf.data()), StatusBadMaskSize);
  // The constant kind demands a value pointer even under a 1x1 mask, whose window never leaves the
  // region.
  EXPECT_EQ(ovkiFilterMinBorder_8u_C3R(s, 27, d, 27, {9, 9}, {1, 1}, BorderConstant, nullptr, buf.data()),
            StatusNullPointer);
  for (int b : {0x10, 0x02, 0x04, 0x05, 0x100, -1, 0x07})
    EXPECT_EQ(ovkiFilterMaxBorder_8u_C3R(s, 27, d, 27, {9, 9}, {3, 3}, b, v, buf.data()), StatusBadBorderType);
  EXPECT_EQ(ovkiFilterMaxBorder_8u_C1R(s, 27, d, 27, {9, 9}, {3, 3}, 0x100, 0, buf.data()), StatusBadBorderType);
  // Has to stand before the accepted calls below, which do write to dst.
  EXPECT_TRUE(dst.unchanged());
  // Accepted words; a null value is fine without the constant kind.
  for (int b : {0xF1, 0x16, 0x33, 0xC6})
    EXPECT_EQ(ovkiFilterMaxBorder_8u_C3R(p.roi(), p.step(), d, 27, {9, 9}, {1, 1}, b, v, buf.data()), StatusOk);
  EXPECT_EQ(ovkiFilterMaxBorder_8u_C3R(p.roi(), p.step(), d, 27, {9, 9}, {3, 3}, BorderMirror, nullptr, buf.data()),
            StatusOk);
}

}  // namespace

// Rows under masks narrower than five columns reduce their inner pixels from
// the caller's rows and only the edge pixels from bordered copies; one side
// in memory leaves the other to the rule.
TEST(MinMaxBorder, WideRowsNarrowMasks) {
  // Taken with the halved anchors, these masks cover uneven reaches: 4x2 looks one column left,
  // two right and one row down, while 2x5 looks one column right and none left.
  const std::vector<ImageSize> masks = {{3, 3}, {4, 2}, {2, 5}};
  const std::vector<ImageSize> rois = {{700, 6}, {35, 5}, {37, 4}};
  const std::vector<int> borders = {BorderReplicate, BorderMirror | BorderInMemLeft, BorderConstant | BorderInMemRight};
  check<true, uint8_t, 1>(0, 255, masks, rois, borders);
  check<false, uint8_t, 3>(0, 255, masks, rois, borders);
  check<false, int16_t, 4>(-32768, 32767, masks, rois, borders);
  check<true, uint16_t, 9>(0, 65535, masks, rois, borders);
}

// Byte rows whose taps lie within 16 bytes take every tap by a byte
// alignment of two loads, the last vector overlapping its predecessor; from
// ten taps one byte apart, as two windows built by doubling in registers.
TEST(MinMaxBorder, ByteRowsAlignedTaps) {
  // The distance from first to last tap is (width - 1) times the channel count. With one channel,
  // width 16 gives 15 bytes and is the widest that fits 16; with three channels width 6 also gives
  // 15 and width 7 already 18; with four channels width 6 gives 20, so all these masks go beyond
  // it.
  const std::vector<ImageSize> masks = {{6, 3}, {7, 2}, {9, 4}, {10, 3}, {11, 1}, {13, 2}, {16, 3}};
  // For one channel, 32 pixels fill two 16-byte vectors exactly, while 33 and 97 leave a single
  // byte over for the last vector.
  const std::vector<ImageSize> rois = {{97, 5}, {33, 3}, {32, 4}};
  const std::vector<int> borders = {BorderReplicate, BorderConstant | BorderInMemLeft, BorderMirror | BorderInMemRight};
  check<false, uint8_t, 1>(0, 255, masks, rois, borders);
  check<true, uint8_t, 3>(0, 255, masks, rois, borders);
  check<true, uint8_t, 4>(0, 255, masks, rois, borders);
}

// Four-channel byte rows wide enough that the output vectors in the middle
// come straight from the column extremes, the edge outputs from the two ends
// of the work rows: masks of one row (the pair's rows apart), the fixed
// heights and a free one, taps from two on, and every side in memory alike
// (no left end built by the rule).
TEST(MinMaxBorder, FourChannelBytesFromColumns) {
  const std::vector<ImageSize> masks = {{2, 1}, {3, 5}, {4, 7}, {7, 3}, {5, 4}};
  // Rows of 100 pixels are 400 bytes, exactly 25 vectors of 16; rows of 261 are 1044 bytes, 65
  // vectors and one pixel more.
  const std::vector<ImageSize> rois = {{100, 7}, {261, 4}};
  const std::vector<int> borders = {BorderMirror, BorderConstant | BorderInMemTop,
                                    BorderReplicate | BorderInMemLeft | BorderInMemRight, BorderInMemAll};
  check<false, uint8_t, 4>(0, 255, masks, rois, borders);
  check<true, uint8_t, 4>(0, 255, masks, rois, borders);
}

// A call whose destination is its source gives what a separate destination
// gets: every source row is read before the output row over it is written.
TEST(MinMaxBorder, InPlaceMatchesSeparate) {
  const int w = 67, h = 41;
  for (ImageSize mask : {ImageSize{7, 7}, ImageSize{15, 15}, ImageSize{3, 5}}) {
    std::vector<uint8_t> src(static_cast<size_t>(w) * h), sep(src.size());
    uint32_t x = 12345;
    // The unsigned product wraps modulo 2^32, which is well defined. The top byte is used because
    // the low bits of such a generator repeat after short periods.
    for (auto& v : src) v = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    std::vector<uint8_t> same = src;
    int size = 0;
    ASSERT_EQ(ovkiFilterMinBorderGetBufferSize({w, h}, mask, Type8u, 1, &size), StatusOk);
    // Both calls share this buffer, so the second one starts with the first one's leftovers and
    // must not depend on them.
    std::vector<uint8_t> buf(static_cast<size_t>(size));
    ASSERT_EQ(ovkiFilterMinBorder_8u_C1R(src.data(), w, sep.data(), w, {w, h}, mask, BorderReplicate, 0, buf.data()),
              StatusOk);
    ASSERT_EQ(ovkiFilterMinBorder_8u_C1R(same.data(), w, same.data(), w, {w, h}, mask, BorderReplicate, 0, buf.data()),
              StatusOk);
    EXPECT_EQ(same, sep) << mask.width << "x" << mask.height;
  }
}
