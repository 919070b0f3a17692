// Sobel magnitude filters: bit for bit the magnitude of the one-channel
// Sobel gradient vector for every type, mask, norm and accepted border word
// (regions 1xN, Nx1 and small ones included), the work buffer at exactly the
// queried size ending at an unreadable page, a worked value and OpenCV's
// Sobel derivatives, the filters' own checks in their order with nothing
// written, the steps left to the gradient-vector checks, and the size
// query's order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

template <class T>
using G = std::conditional_t<std::is_same_v<T, uint8_t>, int16_t, float>;

template <class T>
using FilterFn = StatusCode (*)(const T*, int, G<T>*, int, ImageSize, MaskSizeCode, NormKind, BorderType, T, uint8_t*);
template <class T>
using VectorFn = StatusCode (*)(const T*, int, G<T>*, int, G<T>*, int, G<T>*, int, float*, int, ImageSize,
                                MaskSizeCode, NormKind, BorderType, T, uint8_t*);

template <class T>
struct Case {
  FilterFn<T> filter;
  VectorFn<T> vector;
  DataTypeCode src, dst;
  double lo, hi;
};

const Case<uint8_t> k8u{ovkiFilterSobel_8u16s_C1R, ovkiGradientVectorSobel_8u16s_C1R, Type8u, Type16s, 0, 255.99};
const Case<uint16_t> k16u{ovkiFilterSobel_16u32f_C1R, ovkiGradientVectorSobel_16u32f_C1R, Type16u, Type32f, 0,
                          65535.99};
const Case<int16_t> k16s{ovkiFilterSobel_16s32f_C1R, ovkiGradientVectorSobel_16s32f_C1R, Type16s, Type32f, -32768,
                         32767.99};
const Case<float> k32f{ovkiFilterSobel_32f_C1R, ovkiGradientVectorSobel_32f_C1R, Type32f, Type32f, -1000, 1000};

template <class T>
int filterBufferSize(const Case<T>& k, ImageSize r, MaskSizeCode mask, NormKind norm) {
  int n = -1;
  EXPECT_EQ(ovkiFilterSobelGetBufferSize(r, mask, norm, k.src, k.dst, 1, &n), StatusOk);
  int g = -2;
  EXPECT_EQ(ovkiGradientVectorGetBufferSize(r, mask, k.src, 1, &g), StatusOk);
  EXPECT_EQ(n, g);
  return n;
}

template <class T>
void againstGradientVector(const Case<T>& k) {
  const int words[] = {BorderReplicate, BorderConstant, 0x11, 0x16, 0x21, 0x26, 0x41, 0x46, 0x81,
                       0x86,            0x31,           0xC6, 0x51, 0xA6, 0x71, 0xE1, 0xF0, 0xF1, 0xF6};
  const ImageSize rois[] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {4, 4}, {7, 8}, {8, 8}, {17, 5}, {40, 3}};
  int seed = 300;
  for (MaskSizeCode mask : {Mask3x3, Mask5x5})
    for (NormKind norm : {NormL1, NormL2})
      for (ImageSize r : rois)
        for (int b : words) {
          Plane<T> p(r.width, r.height, 1, 2, ++seed, k.lo, k.hi);
          const T v = T(k.lo + (k.hi - k.lo) * 0.4);
          const size_t n = size_t(r.width) * r.height;
          const int dstStep = r.width * int(sizeof(G<T>));
          ovktest::Guarded<G<T>> got(n), want(n);
          got.fill(G<T>(3));
          want.fill(G<T>(3));
          ovktest::GuardedBytes buf(size_t(filterBufferSize(k, r, mask, norm)));
          ASSERT_EQ(k.filter(p.roi(), p.step(), got.data(), dstStep, r, mask, norm, b, v, buf.data()), StatusOk);
          ovktest::GuardedBytes buf2(buf.size());
          ASSERT_EQ(k.vector(p.roi(), p.step(), nullptr, 0, nullptr, 0, want.data(), dstStep, nullptr, 0, r, mask,
                             norm, b, v, buf2.data()),
                    StatusOk);
          ASSERT_EQ(std::memcmp(got.data(), want.data(), n * sizeof(G<T>)), 0)
              << r.width << "x" << r.height << " mask " << mask << " norm " << norm << " border 0x" << std::hex << b;
          ASSERT_TRUE(got.canariesIntact() && buf.canariesIntact());
        }
}

TEST(SobelFilter, EqualsGradientVectorMagnitude8u) { againstGradientVector(k8u); }
TEST(SobelFilter, EqualsGradientVectorMagnitude16u) { againstGradientVector(k16u); }
TEST(SobelFilter, EqualsGradientVectorMagnitude16s) { againstGradientVector(k16s); }
TEST(SobelFilter, EqualsGradientVectorMagnitude32f) { againstGradientVector(k32f); }

TEST(SobelFilter, WorkedValues) {
  // A vertical step 0 | 100 between columns 1 and 2, replicate: the two
  // columns beside the step see (0 - 100) x (1 + 2 + 1) across, nothing down.
  const ImageSize r{5, 3};
  std::vector<uint8_t> src(15);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) src[y * 5 + x] = x < 2 ? 0 : 100;
  for (NormKind norm : {NormL1, NormL2}) {
    std::vector<int16_t> dst(15, -1);
    std::vector<uint8_t> buf(size_t(filterBufferSize(k8u, r, Mask3x3, norm)));
    ASSERT_EQ(ovkiFilterSobel_8u16s_C1R(src.data(), 5, dst.data(), 10, r, Mask3x3, norm, BorderReplicate, 0,
                                        buf.data()),
              StatusOk);
    for (int y = 0; y < 3; ++y)
      EXPECT_EQ((std::vector<int16_t>(dst.begin() + y * 5, dst.begin() + y * 5 + 5)),
                (std::vector<int16_t>{0, 400, 400, 0, 0}));
  }
  // One 16s row in a constant border of -32768 (sign-extended): the rows
  // above and below are equal, so Gy = 0 and Gx is the difference of the
  // column sums v + 2p + v on either side.
  const int16_t row[3] = {0, 10, 30};
  float out[3];
  std::vector<uint8_t> buf(size_t(filterBufferSize(k16s, {3, 1}, Mask3x3, NormL1)));
  ASSERT_EQ(ovkiFilterSobel_16s32f_C1R(row, 6, out, 12, {3, 1}, Mask3x3, NormL1, BorderConstant, -32768,
                                       buf.data()),
            StatusOk);
  auto col = [&](int x) { return x < 0 || x > 2 ? 4.0 * -32768 : 2.0 * row[x] - 65536; };
  for (int x = 0; x < 3; ++x) EXPECT_EQ(out[x], float(std::fabs(col(x - 1) - col(x + 1)))) << x;
}

// OpenCV's Sobel derivatives (16s for 8u, 32f otherwise), combined into the
// magnitude: exact for the 8u L1 form, the 8u L2 form within the rounding of
// the square root, float forms within 1e-6 of the mask's weight times the
// largest source value (the sums are formed in other orders).
template <class T>
void againstCv(const Case<T>& k) {
  const ImageSize rois[] = {{1, 1}, {1, 7}, {6, 1}, {9, 9}, {33, 6}};
  int seed = 17;
  for (MaskSizeCode mask : {Mask3x3, Mask5x5})
    for (NormKind norm : {NormL1, NormL2})
      for (ImageSize r : rois)
        for (int b : {BorderReplicate, BorderConstant}) {
          Plane<T> p(r.width, r.height, 1, 0, ++seed, k.lo, k.hi);
          const int ks = mask == Mask3x3 ? 3 : 5;
          const int depth = std::is_same_v<T, uint8_t> ? CV_16S : CV_32F;
          cv::Mat gx, gy;
          cv::Sobel(p.isolated(), gx, depth, 1, 0, ks, 1, 0, ovktest::cvBorder(b));
          cv::Sobel(p.isolated(), gy, depth, 0, 1, ks, 1, 0, ovktest::cvBorder(b));
          std::vector<G<T>> got(size_t(r.width) * r.height);
          std::vector<uint8_t> buf(size_t(filterBufferSize(k, r, mask, norm)));
          ASSERT_EQ(k.filter(p.roi(), p.step(), got.data(), r.width * int(sizeof(G<T>)), r, mask, norm, b, T(0),
                             buf.data()),
                    StatusOk);
          for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
              const double a = std::is_same_v<T, uint8_t> ? gx.at<int16_t>(y, x) : gx.at<float>(y, x);
              const double c = std::is_same_v<T, uint8_t> ? gy.at<int16_t>(y, x) : gy.at<float>(y, x);
              const double want = norm == NormL1 ? std::fabs(a) + std::fabs(c) : std::sqrt(a * a + c * c);
              const double g = got[size_t(y) * r.width + x];
              if (std::is_same_v<T, uint8_t>)
                ASSERT_LE(std::fabs(g - want), norm == NormL1 ? 0 : 0.5) << x << "," << y;
              else
                ASSERT_LE(std::fabs(g - want), 1e-6 * (ks == 3 ? 16 : 256) * std::fmax(-k.lo, k.hi)) << x << "," << y;
            }
        }
}

TEST(SobelFilter, AgainstOpenCv) {
  againstCv(k8u);
  againstCv(k16u);
  againstCv(k16s);
  againstCv(k32f);
}

template <class T>
void checks(const Case<T>& k) {
  constexpr int SE = int(sizeof(T)), DE = int(sizeof(G<T>));
  Plane<T> p(12, 5, 1, 1, 3, k.lo, k.hi);
  ovktest::Guarded<G<T>> dst(60);
  dst.fill(G<T>(7));
  ovktest::GuardedBytes buf(size_t(filterBufferSize(k, {12, 5}, Mask5x5, NormL2)));
  std::memset(buf.data(), 0x44, buf.size());
  dst.snapshot();
  buf.snapshot();
  const T* s = p.roi();
  G<T>* d = dst.data();
  uint8_t* w = buf.data();
  const int ss = p.step(), ds = 12 * DE;
  // An odd source step is refused only where the source has 2- or 4-byte
  // elements.
  const int badSs = SE == 1 ? ss : ss + 1;
  struct Bad {
    const T* s;
    int ss;
    G<T>* d;
    int ds;
    ImageSize r;
    int mask, norm, border;
    uint8_t* w;
    StatusCode want;
  };
  const Bad bad[] = {
      {nullptr, ss, d, ds, {12, 5}, Mask3x3, NormL2, BorderReplicate, w, StatusNullPointer},
      {s, ss, nullptr, ds, {0, 5}, 44, 1, 0x100, w, StatusNullPointer},
      {s, badSs, d, ds + 1, {12, 0}, 44, 1, 0x100, nullptr, StatusNullPointer},
      {s, badSs, d, ds + 1, {-3, 5}, 44, 1, 0x100, w, StatusBadSize},
      {s, ss, d, ds + 2, {12, 5}, 44, 1, 0x100, w, StatusStepNotElementMultiple},
      {s, ss, d, ds + 1, {12, 5}, 44, 1, 0x100, w, StatusStepNotElementMultiple},
      {s, ss, d, ds, {12, 5}, 44, 1, 0x100, w, StatusBadMaskSize},
      {s, ss, d, ds, {12, 5}, Mask5x5, 1, 0x100, w, StatusBadArgument},
      {s, ss, d, ds, {12, 5}, Mask5x5, 3, 0x100, w, StatusBadArgument},
      {s, ss, d, ds, {12, 5}, Mask3x3, NormL1, 0x100, w, StatusBadBorderType},
  };
  for (const Bad& e : bad) {
    // dstStep + 2 is a multiple of a 16s element.
    const StatusCode want = (DE == 2 && e.ds == ds + 2) ? StatusBadMaskSize : e.want;
    EXPECT_EQ(k.filter(e.s, e.ss, e.d, e.ds, e.r, e.mask, e.norm, e.border, T(1), e.w), want);
  }
  if (SE > 1) {
    EXPECT_EQ(k.filter(s, ss + 1, d, ds, {12, 5}, 44, 1, 0x100, T(1), w), StatusStepNotElementMultiple);
  }
  // The mirror and the other kinds, kind 0 with flags other than all four,
  // and words of 256 or more.
  for (int b : {int(BorderMirror), 0x13, 0xF3, 0x33, 0x02, 0x04, 0x05, 0x07, 0x00, 0x10, 0x70, 0xD0, 0x100, 0x1F0, -1})
    EXPECT_EQ(k.filter(s, ss, d, ds, {12, 5}, Mask3x3, NormL2, b, T(1), w), StatusBadBorderType) << b;
  // Steps of 0 or less pass the filter's own checks and are refused by the
  // gradient vector.
  EXPECT_EQ(k.filter(s + 4 * p.stride, -ss, d, ds, {12, 5}, Mask3x3, NormL2, BorderReplicate, T(1), w),
            StatusBadStep);
  EXPECT_EQ(k.filter(s, ss, d, 0, {12, 5}, Mask3x3, NormL2, BorderReplicate, T(1), w), StatusBadStep);
  EXPECT_EQ(k.filter(s, 0, d, ds, {12, 5}, Mask3x3, NormL2, BorderReplicate, T(1), w), StatusBadStep);
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(buf.unchanged());
  // The gradient vector itself accepts the mirror.
  EXPECT_EQ(k.vector(s, ss, nullptr, 0, nullptr, 0, d, ds, nullptr, 0, {12, 5}, Mask3x3, NormL2, BorderMirror, T(1),
                     w),
            StatusOk);
}

TEST(SobelFilter, ChecksInOrderWriteNothing) {
  checks(k8u);
  checks(k16u);
  checks(k16s);
  checks(k32f);
  // The 8u source step is not tested for parity.
  Plane<uint8_t> p(10, 4, 1, 1, 8);
  std::vector<int16_t> d(40);
  std::vector<uint8_t> buf(size_t(filterBufferSize(k8u, {10, 4}, Mask3x3, NormL1)));
  EXPECT_EQ(p.step() % 2, 0);
  EXPECT_EQ(ovkiFilterSobel_8u16s_C1R(p.roi(), p.step() - 1, d.data(), 20, {10, 4}, Mask3x3, NormL1, 0xF6, 0,
                                      buf.data()),
            StatusOk);
}

TEST(SobelFilter, BufferSizeChecksInOrder) {
  int n = -1;
  const ImageSize r{30, 7};
  // Mask, norm, type pair and channels come before the null and size tests.
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, 44, 1, Type8u, Type32f, 3, nullptr), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, 1, Type8u, Type32f, 3, nullptr), StatusBadArgument);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, 8, Type8u, Type32f, 3, nullptr), StatusBadArgument);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type8u, Type32f, 3, nullptr), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type16u, Type16s, 3, nullptr),
            StatusBadDataType);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type32f, Type16s, 1, nullptr),
            StatusBadDataType);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type16s, Type16s, 1, nullptr),
            StatusBadDataType);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type8u, Type8u, 1, nullptr), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type8u, Type16s, 3, nullptr),
            StatusBadChannelNumber);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type8u, Type16s, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterSobelGetBufferSize({0, 7}, Mask5x5, NormL1, Type8u, Type16s, 1, &n), StatusBadSize);
  EXPECT_EQ(n, -1);
  // The gradient-vector query accepts three channels; this one does not.
  EXPECT_EQ(ovkiGradientVectorGetBufferSize(r, Mask3x3, Type32f, 3, &n), StatusOk);
  n = -1;
  EXPECT_EQ(ovkiFilterSobelGetBufferSize(r, Mask3x3, NormL2, Type32f, Type32f, 3, &n), StatusBadChannelNumber);
  EXPECT_EQ(n, -1);
  // The answers are the one-channel gradient-vector sizes.
  const DataTypeCode pairs[4][2] = {{Type8u, Type16s}, {Type16u, Type32f}, {Type16s, Type32f}, {Type32f, Type32f}};
  for (const auto& t : pairs)
    for (MaskSizeCode mask : {Mask3x3, Mask5x5})
      for (ImageSize s : {ImageSize{1, 1}, ImageSize{1, 50}, ImageSize{50, 3}, ImageSize{9, 9}}) {
        int g = -2;
        ASSERT_EQ(ovkiGradientVectorGetBufferSize(s, mask, t[0], 1, &g), StatusOk);
        ASSERT_EQ(ovkiFilterSobelGetBufferSize(s, mask, NormL1, t[0], t[1], 1, &n), StatusOk);
        EXPECT_EQ(n, g);
      }
}

}  // namespace
