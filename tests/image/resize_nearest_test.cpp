// Nearest resize: every type and layout against the record's index tables
// and OpenCV's exact nearest mode, tiles against one call, the work buffer's
// layout, and the checks in their order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "image/byte_image.h"
#include "ovki.h"

namespace {

using Img = ovktest::PixelImage;
using ovktest::at;

// Holds a nearest-resize record together with its storage. The pointer spec aims into mem, so the
// object must stay alive during the calls that use it, and a copy would still point at the first
// object's memory.
struct Spec {
  // With wide set, the record is initialised by the 64-bit form in memory sized by the 32-bit
  // query. The two kinds of record are not interchangeable: each form refuses the other's, as
  // ChecksInOrder shows.
  Spec(ImageSize src, ImageSize dst, bool wide = false) {
    int specSize = 0, initSize = 0;
    EXPECT_EQ(ovkiResizeGetSize_8u(src, dst, InterpNearest, 0, &specSize, &initSize), StatusOk);
    // The extra 64 bytes make room for the deliberate shift below and for the step up to the
    // boundary.
    mem.resize(static_cast<std::size_t>(specSize) + 64);
    // Off the 64-byte grid on purpose: the record starts at the next boundary.
    spec = reinterpret_cast<ResizeSpec*>(mem.data() + 3);
    EXPECT_EQ(wide ? ovkiResizeNearestInit_L({src.width, src.height}, {dst.width, dst.height}, Type8u, spec)
                   : ovkiResizeNearestInit_8u(src, dst, spec),
              StatusOk);
  }
  std::vector<std::uint8_t> mem;
  ResizeSpec* spec;
};

// trunc((i + 0.5) S / D - 1e-10), exact in integers: the source pixel whose
// extent holds the centre, a centre on a boundary going to the lower index.
int nearestIndex(int i, int S, int D) {
  // The centre is (2i + 1) S / (2D). For 10 to 4 the numerators 10, 30, 50, 70 over 8 give 1, 3,
  // 6, 8. For 20 to 10, i = 5 gives 220 / 20 = 11 exactly, hence 10. The numerator is at least 1,
  // so taking one off an exact quotient cannot go below 0.
  const long long num = static_cast<long long>(2 * i + 1) * S;
  return static_cast<int>(num % (2 * D) == 0 ? num / (2 * D) - 1 : num / (2 * D));
}

// The 32-bit signature shared by the typed entry points, so that checkNearest can take any element
// type as a parameter.
template <class T>
using NearestFn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, const ResizeSpec*, uint8_t*);
// The same argument order with 64-bit steps, points and sizes; a function of this shape needs a
// record made with wide set.
template <class T>
using NearestFnL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImagePointL, ImageSizeL, const ResizeSpec*, uint8_t*);

// Whole images and 7 x 5 tiles give the model's pixels, with a source
// offset from the record and steps of whole elements.
template <class T>
void checkNearest(NearestFn<T> fn, NearestFnL<T> fnL, int C, const char* name) {
  // Bytes per pixel. The model copies and compares bytes, so one check serves integers and floats
  // alike.
  const int P = C * sizeof(T);
  struct Size2 {
    int sw, sh, dw, dh;
  };
  // The sizes include the identity 5x5, a single source pixel, and exact halvings such as 140 to
  // 70, where each centre falls on a pixel boundary. Neighbours like 71 to 35 are just off 2:1.
  for (Size2 z : {Size2{10, 6, 4, 3}, Size2{17, 9, 40, 23}, Size2{5, 5, 5, 5}, Size2{1, 1, 9, 4}, Size2{64, 33, 31, 32}, Size2{140, 20, 70, 10}, Size2{71, 3, 35, 1},
                    Size2{93, 3, 46, 2}, Size2{67, 2, 33, 7}, Size2{7, 90, 33, 200}}) {
    for (int wide : {0, 1}) {
      Spec sp({z.sw, z.sh}, {z.dw, z.dh}, wide != 0);
      Img src = ovktest::pixelImage(z.sw, z.sh, P, 0, 2 * sizeof(T));
      Img dst = ovktest::pixelImage(z.dw, z.dh, P, 1, 3 * sizeof(T));
      // Taken before any resize, so the bytes that no pixel covers keep their first values in
      // want. The final comparison then also catches writes outside the pixels.
      std::vector<std::uint8_t> want = dst.bytes();
      for (int y = 0; y < z.dh; ++y)
        for (int x = 0; x < z.dw; ++x)
          for (int b = 0; b < P; ++b)
            want[dst.pos(y, x * P + b)] = src.get(nearestIndex(y, z.sh, z.dh), nearestIndex(x, z.sw, z.dw) * P + b);
      std::vector<std::uint8_t> buf(4096);
      // Each call asks for a full 7 x 5 tile, even where it hangs over the right or bottom edge,
      // and leaves the cutting to the function.
      for (int ty = 0; ty < z.dh; ty += 5)
        for (int tx = 0; tx < z.dw; tx += 7) {
          ImagePoint so{};
          if (!wide) {
            ASSERT_EQ(ovkiResizeGetSrcOffset_8u(sp.spec, {tx, ty}, &so), StatusOk);
          } else {
            ImagePointL sl{};
            ASSERT_EQ(ovkiResizeGetSrcOffset_L(sp.spec, {tx, ty}, &sl), StatusOk);
            // Both record kinds end in the same 32-bit point, so the pointer arithmetic below is
            // shared. The offset counts pixels and is scaled by the step and P.
            so = {static_cast<int>(sl.x), static_cast<int>(sl.y)};
          }
          const T* s = reinterpret_cast<const T*>(src.data() + so.y * src.step() + so.x * P);
          T* d = reinterpret_cast<T*>(dst.data() + ty * dst.step() + tx * P);
          // The work buffer is passed one byte past its start, so the 4-byte offsets kept in it
          // cannot rely on alignment. A 7 x 5 tile needs 12 offsets, 48 bytes, far below the 4096
          // available.
          const StatusCode st = wide ? fnL(s, src.step(), d, dst.step(), {tx, ty}, {7, 5}, sp.spec, buf.data() + 1)
                                     : fn(s, src.step(), d, dst.step(), {tx, ty}, {7, 5}, sp.spec, buf.data() + 1);
          // The reduced status depends on the tile exceeding the whole image, not on its overhang.
          // In a 40-wide image the tile at column 35 loses two columns and still returns StatusOk;
          // a 4x3 image gives StatusRegionReduced.
          ASSERT_EQ(st, (z.dw < 7 || z.dh < 5) ? StatusRegionReduced : StatusOk) << name;
        }
      ASSERT_EQ(dst.bytes(), want) << name << " " << z.sw << "x" << z.sh << " to " << z.dw << "x" << z.dh;
    }
  }
}

// Each line pairs the 32-bit and 64-bit entry points of one type and layout. The channel count
// must match the functions named, because it sets the pixel size of the model.
TEST(ResizeNearest, EveryTypeAndLayout) {
  checkNearest<std::uint8_t>(ovkiResizeNearest_8u_C1R, ovkiResizeNearest_8u_C1R_L, 1, "8u C1");
  checkNearest<std::uint8_t>(ovkiResizeNearest_8u_C3R, ovkiResizeNearest_8u_C3R_L, 3, "8u C3");
  checkNearest<std::uint8_t>(ovkiResizeNearest_8u_C4R, ovkiResizeNearest_8u_C4R_L, 4, "8u C4");
  checkNearest<std::uint16_t>(ovkiResizeNearest_16u_C1R, ovkiResizeNearest_16u_C1R_L, 1, "16u C1");
  checkNearest<std::uint16_t>(ovkiResizeNearest_16u_C3R, ovkiResizeNearest_16u_C3R_L, 3, "16u C3");
  checkNearest<std::uint16_t>(ovkiResizeNearest_16u_C4R, ovkiResizeNearest_16u_C4R_L, 4, "16u C4");
  checkNearest<std::int16_t>(ovkiResizeNearest_16s_C1R, ovkiResizeNearest_16s_C1R_L, 1, "16s C1");
  checkNearest<std::int16_t>(ovkiResizeNearest_16s_C3R, ovkiResizeNearest_16s_C3R_L, 3, "16s C3");
  checkNearest<std::int16_t>(ovkiResizeNearest_16s_C4R, ovkiResizeNearest_16s_C4R_L, 4, "16s C4");
  checkNearest<float>(ovkiResizeNearest_32f_C1R, ovkiResizeNearest_32f_C1R_L, 1, "32f C1");
  checkNearest<float>(ovkiResizeNearest_32f_C3R, ovkiResizeNearest_32f_C3R_L, 3, "32f C3");
  checkNearest<float>(ovkiResizeNearest_32f_C4R, ovkiResizeNearest_32f_C4R_L, 4, "32f C4");
}

// 10 to 4 picks columns 1, 3, 6, 8; a 3 x 2 tile at (5, 7) leaves its three
// column offsets then its two row offsets in the buffer, no gap.
TEST(ResizeNearest, TablesAndBuffer) {
  Spec sp({10, 1}, {4, 1});
  const std::uint8_t src[10] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  std::uint8_t dst[4] = {};
  std::uint8_t buf[64];
  // The source holds ten times the column number, so the output reads directly as the columns
  // chosen.
  ASSERT_EQ(ovkiResizeNearest_8u_C1R(src, 10, dst, 4, {0, 0}, {4, 1}, sp.spec, buf), StatusOk);
  EXPECT_EQ(std::vector<int>(dst, dst + 4), (std::vector<int>{10, 30, 60, 80}));
  Spec big({20, 20}, {10, 10});
  std::vector<std::uint8_t> image(20 * 20 * 3);
  std::uint8_t out[2 * 9] = {};
  // Only the offsets left in buf matter here. They are relative to the tile's source origin, so
  // the pointer may be another pixel of the image, provided five columns and three rows can be
  // read from it.
  ASSERT_EQ(ovkiResizeNearest_8u_C3R(image.data() + (3 * 20 + 2) * 3 + 0, 60, out, 9, {5, 7}, {3, 2}, big.spec, buf),
            StatusOk);
  int32_t idx[5];
  // Copied out because a byte array carries no alignment promise for int32_t. The 20 bytes are the
  // three column offsets followed directly by the two row offsets.
  std::memcpy(idx, buf, sizeof(idx));
  // Centres 11, 13, 15 on boundaries: source columns 10, 12, 14 and rows 14,
  // 16 from the origin (10, 14), columns in elements.
  EXPECT_EQ(std::vector<int>(idx, idx + 5), (std::vector<int>{0, 6, 12, 0, 2}));
}

TEST(ResizeNearest, MatchesOpenCvExact) {
  cv::RNG rng(2);
  for (int type : {CV_8UC1, CV_8UC3, CV_16UC4, CV_32FC1}) {
    for (cv::Size to : {cv::Size(960, 540), cv::Size(131, 77), cv::Size(2003, 1001)}) {
      cv::Mat src(1080 / 4, 1920 / 4, type), want;
      rng.fill(src, cv::RNG::UNIFORM, 0, 255);
      cv::resize(src, want, to, 0, 0, cv::INTER_NEAREST_EXACT);
      Spec sp({src.cols, src.rows}, {to.width, to.height});
      cv::Mat got(to, type);
      // Four bytes for each destination column and row, which is what the offset tables of one
      // full-size call take.
      std::vector<std::uint8_t> buf(4 * (to.width + to.height));
      const int s = static_cast<int>(src.step), d = static_cast<int>(got.step);
      const ImageSize r{to.width, to.height};
      const StatusCode st =
          type == CV_8UC1   ? ovkiResizeNearest_8u_C1R(src.data, s, got.data, d, {0, 0}, r, sp.spec, buf.data())
          : type == CV_8UC3 ? ovkiResizeNearest_8u_C3R(src.data, s, got.data, d, {0, 0}, r, sp.spec, buf.data())
          : type == CV_16UC4
              ? ovkiResizeNearest_16u_C4R(src.ptr<std::uint16_t>(), s, got.ptr<std::uint16_t>(), d, {0, 0}, r, sp.spec,
                                          buf.data())
              : ovkiResizeNearest_32f_C1R(src.ptr<float>(), s, got.ptr<float>(), d, {0, 0}, r, sp.spec, buf.data());
      ASSERT_EQ(st, StatusOk);
      // Centres on a pixel boundary go to the lower pixel here and to the
      // upper one in OpenCV, whose 16-bit fixed-point positions also err
      // within about 1/1000 of a boundary; compare every other position.
      auto nearBoundary = [](int i, int S, int D) {
        // The remainder over den is the fraction of the source position past a pixel boundary.
        // Both sides are tested, and a remainder of 0 counts as near. Enlarging 480 to 960 gives
        // fractions of 0.25 and 0.75 only, so nothing is skipped there.
        const long long num = (2LL * i + 1) * S, den = 2LL * D, r = num % den;
        return r * 1000 < den || (den - r) * 1000 < den;
      };
      const std::size_t P = src.elemSize();
      for (int y = 0; y < to.height; ++y) {
        if (nearBoundary(y, src.rows, to.height)) continue;
        for (int x = 0; x < to.width; ++x) {
          if (nearBoundary(x, src.cols, to.width)) continue;
          // Pixels are compared as raw bytes: nearest resize only copies them, so even floats must
          // match bit for bit.
          ASSERT_EQ(std::memcmp(got.ptr(y) + x * P, want.ptr(y) + x * P, P), 0) << type << " " << x << "," << y;
        }
      }
    }
  }
}

// -8, 1, -13 (identifier), -13 (coefficient type), -6, -16, -11, -14
// (antialiasing), -13 (kind), then 48 for a tile larger than the image.
TEST(ResizeNearest, ChecksInOrder) {
  Spec sp({8, 8}, {6, 6}), spL({8, 8}, {6, 6}, true);
  int specSize = 0, initSize = 0;
  // A valid linear record for the same sizes, used below to show that the nearest functions refuse
  // a record of another kind.
  ASSERT_EQ(ovkiResizeGetSize_32f({8, 8}, {6, 6}, InterpLinear, 0, &specSize, &initSize), StatusOk);
  std::vector<std::uint8_t> lin(static_cast<std::size_t>(specSize) + 64);
  auto* linear = reinterpret_cast<ResizeSpec*>(lin.data());
  ASSERT_EQ(ovkiResizeLinearInit_32f({8, 8}, {6, 6}, linear), StatusOk);
  std::vector<std::uint16_t> src(64), dst(64, 7);
  std::vector<std::uint8_t> buf(256);
  const std::vector<std::uint16_t> before = dst;
  // The destination step stays at 12 bytes, six 16-bit columns, so each check changes only the
  // record, source step, origin, size or buffer.
  auto call = [&](const ResizeSpec* s, int ss, ImagePoint o, ImageSize z, std::uint8_t* b) {
    return ovkiResizeNearest_16u_C1R(src.data(), ss, dst.data(), 12, o, z, s, b);
  };
  // The size is empty as well, so this result shows that the null check comes first.
  EXPECT_EQ(call(sp.spec, 16, {0, 0}, {0, 0}, nullptr), StatusNullPointer);
  std::uint8_t junk[128] = {};
  // The zeroed bytes hold no record, yet the empty height is reported: an empty size ends the call
  // before the record is examined.
  EXPECT_EQ(call(reinterpret_cast<ResizeSpec*>(junk), 16, {0, 0}, {0, 5}, buf.data()), StatusNothingToDo);
  EXPECT_EQ(call(spL.spec, 16, {0, 0}, {2, 2}, buf.data()), StatusSpecMismatch);
  EXPECT_EQ(call(sp.spec, 16, {0, 0}, {-1, 2}, buf.data()), StatusBadSize);
  // Three bytes is not a whole number of 16-bit elements. The call after this one passes the same
  // step for 8u, where it is accepted.
  EXPECT_EQ(call(sp.spec, 3, {0, 0}, {2, 2}, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiResizeNearest_8u_C1R(reinterpret_cast<std::uint8_t*>(src.data()), 3,
                                     reinterpret_cast<std::uint8_t*>(dst.data()), 12, {0, 0}, {1, 1}, sp.spec, buf.data()),
            StatusOk);
  // The 8u call above succeeded and wrote to dst. It is put back so that the comparison further
  // down speaks only for the refused calls.
  dst = before;
  EXPECT_EQ(call(sp.spec, 16, {6, 0}, {2, 2}, buf.data()), StatusOutOfRange);
  EXPECT_EQ(call(sp.spec, 16, {-1, 0}, {2, 2}, buf.data()), StatusOutOfRange);
  EXPECT_EQ(call(linear, 16, {0, 0}, {2, 2}, buf.data()), StatusSpecMismatch);
  // The same linear record with a negative origin now reports the origin, so the range check comes
  // before the check of the record's kind.
  EXPECT_EQ(call(linear, 16, {0, -1}, {2, 2}, buf.data()), StatusOutOfRange);
  EXPECT_EQ(ovkiResizeNearest_16u_C1R_L(src.data(), 16, dst.data(), 12, {0, 0}, {2, 2}, sp.spec, buf.data()),
            StatusSpecMismatch);
  EXPECT_EQ(dst, before);
  // Origin 5 leaves one of the six columns, and the overhang is cut with StatusOk. A width of 7
  // exceeds the image itself, and only that is reported as a reduced region.
  EXPECT_EQ(call(sp.spec, 16, {5, 0}, {5, 1}, buf.data()), StatusOk);
  EXPECT_EQ(call(sp.spec, 16, {0, 0}, {7, 1}, buf.data()), StatusRegionReduced);
}

}  // namespace
