// Laplace, sharpening and high-pass border filters: integers exactly and
// floats closely against cv::filter2D with the same masks (sharpening
// against a plain reference of its rounding), every type and layout,
// replicated, constant and in-memory borders, AC4 alpha untouched, buffer
// sizes and errors that write nothing.
#include <gtest/gtest.h>

#include <cmath>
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

// The filters as a table: filter 0 Laplace, 1 sharpening, 2 high-pass.
template <class T, int L>
StatusCode call(int filter, const T* s, int ss, T* d, int ds, ImageSize r, int m, int b, const T* v, uint8_t* buf) {
// The arguments that every entry point shares. Only the border value differs: the C1 functions
// take it as a scalar, v[0], the others as an array.
#define OVK_ARGS s, ss, d, ds, r, m, b
  if constexpr (std::is_same_v<T, uint8_t>) {
    if constexpr (L == 1) {
      return filter == 0 ? ovkiFilterLaplaceBorder_8u_C1R(OVK_ARGS, v[0], buf)
             : filter == 1 ? ovkiFilterSharpenBorder_8u_C1R(OVK_ARGS, v[0], buf)
                           : ovkiFilterHipassBorder_8u_C1R(OVK_ARGS, v[0], buf);
    } else if constexpr (L == 3) {
      return filter == 0 ? ovkiFilterLaplaceBorder_8u_C3R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_8u_C3R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_8u_C3R(OVK_ARGS, v, buf);
    } else if constexpr (L == 4) {
      return filter == 0 ? ovkiFilterLaplaceBorder_8u_C4R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_8u_C4R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_8u_C4R(OVK_ARGS, v, buf);
    } else {
      // Any L other than 1, 3 or 4 lands here; the tests use 9 for AC4.
      return filter == 0 ? ovkiFilterLaplaceBorder_8u_AC4R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_8u_AC4R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_8u_AC4R(OVK_ARGS, v, buf);
    }
  } else if constexpr (std::is_same_v<T, int16_t>) {
    if constexpr (L == 1) {
      return filter == 0 ? ovkiFilterLaplaceBorder_16s_C1R(OVK_ARGS, v[0], buf)
             : filter == 1 ? ovkiFilterSharpenBorder_16s_C1R(OVK_ARGS, v[0], buf)
                           : ovkiFilterHipassBorder_16s_C1R(OVK_ARGS, v[0], buf);
    } else if constexpr (L == 3) {
      return filter == 0 ? ovkiFilterLaplaceBorder_16s_C3R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_16s_C3R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_16s_C3R(OVK_ARGS, v, buf);
    } else if constexpr (L == 4) {
      return filter == 0 ? ovkiFilterLaplaceBorder_16s_C4R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_16s_C4R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_16s_C4R(OVK_ARGS, v, buf);
    } else {
      return filter == 0 ? ovkiFilterLaplaceBorder_16s_AC4R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_16s_AC4R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_16s_AC4R(OVK_ARGS, v, buf);
    }
  } else {
    if constexpr (L == 1) {
      return filter == 0 ? ovkiFilterLaplaceBorder_32f_C1R(OVK_ARGS, v[0], buf)
             : filter == 1 ? ovkiFilterSharpenBorder_32f_C1R(OVK_ARGS, v[0], buf)
                           : ovkiFilterHipassBorder_32f_C1R(OVK_ARGS, v[0], buf);
    } else if constexpr (L == 3) {
      return filter == 0 ? ovkiFilterLaplaceBorder_32f_C3R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_32f_C3R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_32f_C3R(OVK_ARGS, v, buf);
    } else if constexpr (L == 4) {
      return filter == 0 ? ovkiFilterLaplaceBorder_32f_C4R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_32f_C4R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_32f_C4R(OVK_ARGS, v, buf);
    } else {
      return filter == 0 ? ovkiFilterLaplaceBorder_32f_AC4R(OVK_ARGS, v, buf)
             : filter == 1 ? ovkiFilterSharpenBorder_32f_AC4R(OVK_ARGS, v, buf)
                           : ovkiFilterHipassBorder_32f_AC4R(OVK_ARGS, v, buf);
    }
  }
#undef OVK_ARGS
}

template <class T>
constexpr DataTypeCode kType = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, int16_t> ? Type16s : Type32f;

// The masks row by row, before any scaling. The sharpening mask sums to 16 - 8 = 8 and check()
// divides by 8, so flat areas keep their value; the Laplace and high-pass masks sum to 0.
std::vector<float> maskOf(int filter, int side) {
  if (side == 3) {
    std::vector<float> m(9, -1.f);
    m[4] = filter == 1 ? 16.f : 8.f;
    return m;
  }
  if (filter == 2) {
    std::vector<float> m(25, -1.f);
    m[12] = 24.f;
    return m;
  }
  return {-1, -3, -4, -3, -1, -3, 0, 6, 0, -3, -4, 6, 20, 6, -4, -3, 0, 6, 0, -3, -1, -3, -4, -3, -1};
}

template <class T, int L>
void check(double lo, double hi) {
  constexpr int C = L == 9 ? 4 : L;
  // 0xF6 sets all four side bits and must be accepted, while 0xF3 is among the words refused in
  // ErrorsWriteNothing.
  const int borders[] = {BorderReplicate, BorderConstant, BorderConstant | BorderInMemTop | BorderInMemLeft,
                         BorderReplicate | BorderInMemBottom, BorderInMemAll, 0xF6};
  // Regions smaller than the mask are included: at 1x1 every neighbour comes from beyond the
  // region.
  const ImageSize rois[] = {{1, 1}, {3, 100}, {4, 4}, {6, 7}, {37, 12}};
  int seed = 5;
  for (int filter : {0, 1, 2})
    for (int side : {3, 5}) {
      if (filter == 1 && side == 5) continue;
      const int mask = side == 3 ? Mask3x3 : Mask5x5;
      const std::vector<float> m = maskOf(filter, side);
      for (ImageSize r : rois)
        for (int b : borders) {
          // The margin of 3 covers the largest radius, 2, for in-memory sides, and a new seed
          // gives each case its own data.
          Plane<T> p(r.width, r.height, C, 3, ++seed, lo, hi);
          // Four different values, so a border value applied to the wrong channel shows up.
          const T value[4] = {T(hi / 2), T(lo), T(hi), T(9)};
          int size = 0;
          // Sharpening runs in a buffer of the size reported for Laplace 3x3; for high-pass the
          // next query replaces it.
          EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize(r, mask, kType<T>, kType<T>, C, &size), StatusOk);
          if (filter == 2) {
            EXPECT_EQ(ovkiFilterHipassBorderGetBufferSize(r, mask, kType<T>, kType<T>, C, &size), StatusOk);
          }
          // The buffer has exactly the reported size, so a filter that writes just past it
          // disturbs the canaries checked below.
          ovktest::GuardedBytes buf(size);
          ovktest::Guarded<T> dst(size_t(r.width) * r.height * C);
          dst.fill(T(3));
          // The extra parentheses keep the comma in call<T, L> from splitting the macro's
          // arguments.
          ASSERT_EQ((call<T, L>(filter, p.roi(), p.step(), dst.data(), r.width * C * int(sizeof(T)), r, mask, b, value,
                                buf.data())),
                    StatusOk);
          ASSERT_TRUE(buf.canariesIntact() && dst.canariesIntact());
          const int rad = side / 2;
          for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
              for (int c = 0; c < C; ++c) {
                const T g = dst[(size_t(y) * r.width + x) * C + c];
                if (L == 9 && c == 3) {
                  // Alpha must still hold the 3 that the destination was filled with.
                  ASSERT_EQ(g, T(3));
                  continue;
                }
                double s = 0;
                for (int j = 0; j < side; ++j)
                  for (int i = 0; i < side; ++i)
                    s += m[j * side + i] * double(ovktest::bordered(p, x - rad + i, y - rad + j, c, b, value));
                // Dividing by 8 is exact in double for the integer types, so a tie is still a tie
                // when it is rounded below.
                if (filter == 1) s /= 8;
                if constexpr (std::is_floating_point_v<T>) {
                  // The allowance has a part that depends on hi alone, since large terms can
                  // cancel to a sum near 0 and still leave their rounding error. With hi = 100
                  // that part is 1e-4 * 4000 = 0.4.
                  ASSERT_NEAR(g, s, 1e-4 * (std::fabs(s) + 40 * hi));
                } else {
                  // Under the default rounding mode 12 / 8 = 1.5 gives 2 and 20 / 8 = 2.5 gives 2
                  // as well. The other two filters have whole sums, which this leaves alone.
                  const double rs = std::nearbyint(s);  // half to even
                  const double tlo = std::numeric_limits<T>::min(), thi = std::numeric_limits<T>::max();
                  // Clamped after rounding: a uint8_t pixel of 255 among zeros gives 8 * 255 =
                  // 2040 under Laplace 3x3, stored as 255.
                  const double want = rs < tlo ? tlo : rs > thi ? thi : rs;
                  ASSERT_EQ(double(g), want) << filter << " " << side << " b " << b << " at " << x << "," << y;
                }
              }
          // OpenCV on the isolated region with its border kind.
          if ((b & 0xF0) == 0 && b == BorderReplicate && filter != 1 && L != 9) {
            cv::Mat out;
            // Depth -1 keeps the source type, so OpenCV saturates to the same range. The
            // const_cast is needed because cv::Mat wraps the mask's memory through a non-const
            // pointer.
            cv::filter2D(p.isolated(), out, -1, cv::Mat(side, side, CV_32F, const_cast<float*>(m.data())),
                         cv::Point(rad, rad), 0, cv::BORDER_REPLICATE);
            for (int y = 0; y < r.height; ++y)
              for (int i = 0; i < r.width * C; ++i) {
                if constexpr (std::is_floating_point_v<T>)
                  ASSERT_NEAR(dst[size_t(y) * r.width * C + i], out.ptr<T>(y)[i], 1e-4 * 40 * hi);
                else
                  ASSERT_EQ(dst[size_t(y) * r.width * C + i], out.ptr<T>(y)[i]);
              }
          }
        }
    }
}

// Despite the name, each check() call runs all three filters.
TEST(FixedBorder, Laplace8u) {
  check<uint8_t, 1>(0, 255);
  check<uint8_t, 3>(0, 255);
  check<uint8_t, 4>(0, 255);
  check<uint8_t, 9>(0, 255);
}
TEST(FixedBorder, Laplace16s) {
  check<int16_t, 1>(-32768, 32767);
  // Within 3000 either way a Laplace 3x3 sum is at most 16 * 3000 = 48000 in magnitude, so far
  // fewer results saturate than over the full range, where clamping could hide an arithmetic
  // error.
  check<int16_t, 3>(-3000, 3000);
  check<int16_t, 4>(-32768, 32767);
  check<int16_t, 9>(-32768, 32767);
}
TEST(FixedBorder, Laplace32f) {
  check<float, 1>(-100, 100);
  check<float, 3>(-100, 100);
  check<float, 4>(-100, 100);
  check<float, 9>(-100, 100);
}

TEST(FixedBorder, WorkedValues) {
  uint8_t src = 10, dst = 0;
  // 96 bytes is the size that the query further down must report for this 1x1 region.
  ovktest::GuardedBytes buf(96);
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_C1R(&src, 1, &dst, 1, {1, 1}, Mask3x3, BorderConstant, 0, buf.data()), StatusOk);
  // With zeros all round, only the centre weight counts: 8 * 10 = 80 for Laplace, 16 * 10 / 8 = 20
  // for sharpening. With the pixel replicated, Laplace gives 80 - 8 * 10 = 0.
  EXPECT_EQ(dst, 80);
  EXPECT_EQ(ovkiFilterSharpenBorder_8u_C1R(&src, 1, &dst, 1, {1, 1}, Mask3x3, BorderConstant, 0, buf.data()), StatusOk);
  EXPECT_EQ(dst, 20);
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_C1R(&src, 1, &dst, 1, {1, 1}, Mask3x3, BorderReplicate, 0, buf.data()), StatusOk);
  EXPECT_EQ(dst, 0);
  int size = 0;
  EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize({10, 8}, Mask5x5, Type8u, Type8u, 1, &size), StatusOk);
  // For the same region and mask size Laplace must report 512 bytes and high-pass 160, so a
  // high-pass size does not serve for Laplace.
  EXPECT_EQ(size, 512);
  EXPECT_EQ(ovkiFilterHipassBorderGetBufferSize({10, 8}, Mask5x5, Type8u, Type8u, 1, &size), StatusOk);
  EXPECT_EQ(size, 160);
  EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize({1, 1}, Mask3x3, Type8u, Type8u, 1, &size), StatusOk);
  EXPECT_EQ(size, 96);
  EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize({1, 1}, Mask3x3, Type8u, Type16s, 1, &size), StatusBadDataType);
  EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize({1, 1}, Mask3x3, Type8u, Type8u, 2, &size), StatusBadChannelNumber);
  EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize({1, 1}, 13, Type8u, Type8u, 1, &size), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize({0, 1}, Mask3x3, Type8u, Type8u, 1, &size), StatusBadSize);
  EXPECT_EQ(ovkiFilterLaplaceBorderGetBufferSize({1, 1}, Mask3x3, Type8u, Type8u, 1, nullptr), StatusNullPointer);
  // Two arguments are wrong here, and the expected status shows that the mask size is judged
  // before the null pointer.
  EXPECT_EQ(ovkiFilterSharpenBorderGetBufferSize({1, 1}, Mask5x5, Type8u, Type8u, 1, nullptr), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterHipassBorderGetBufferSize({1, 1}, 13, Type8u, Type8u, 1, &size), StatusBadMaskSize);
}

TEST(FixedBorder, ErrorsWriteNothing) {
  std::vector<uint8_t> src(300, 1);
  ovktest::Guarded<uint8_t> dst(300);
  ovktest::GuardedBytes buf(4096);
  dst.fill(5);
  // The snapshot has to follow the fill and precede the calls, as the last line compares against
  // it.
  dst.snapshot();
  const uint8_t v[4] = {};
  uint8_t* d = dst.data();
  const uint8_t* s = src.data();
  // Each call spoils one argument and keeps the others usable, so the status can be put down to
  // that argument. Rows of 30 bytes hold 10 pixels of three channels, and 10 rows fill the 300
  // bytes.
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_C3R(nullptr, 30, d, 30, {10, 10}, Mask3x3, 1, v, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_C3R(s, 30, d, 30, {10, 10}, Mask3x3, 1, v, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_C3R(s, 30, d, 30, {10, 0}, Mask3x3, 1, v, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_C3R(s, 30, d, 30, {10, 10}, 13, 1, v, buf.data()), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterSharpenBorder_8u_C3R(s, 30, d, 30, {10, 10}, Mask5x5, 1, v, buf.data()), StatusBadMaskSize);
  // Covers words with an unaccepted kind, a bit above the side flags (0x100) and all bits set
  // (-1).
  for (int b : {3, 4, 0, 0x100, 0xF3, -1, 2, 5, 7})
    EXPECT_EQ(ovkiFilterHipassBorder_8u_C3R(s, 30, d, 30, {10, 10}, Mask3x3, b, v, buf.data()), StatusBadBorderType);
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_C3R(s, 30, d, 30, {10, 10}, Mask3x3, BorderConstant, nullptr, buf.data()),
            StatusNullPointer);
  // 0x76 has the top, bottom and left bits set but not the right one, so a border value is still
  // needed and a null array is refused.
  EXPECT_EQ(ovkiFilterLaplaceBorder_8u_AC4R(s, 30, d, 30, {5, 5}, Mask3x3, 0x76, nullptr, buf.data()),
            StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
