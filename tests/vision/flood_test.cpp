// Scan-line flood fill: pixels, area, value and bounding box against
// cv::floodFill with zero tolerances for every type, layout and
// connectivity (16u through 32-bit copies), the float equality cases, one-row
// images, and the argument checks with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Checks exact-match flood fills in two ways: random images are filled by both the library and
// OpenCV and then compared, and small hand-made images are checked against known results. Fill
// maps an element type and channel count to its 4- and 8-connected entry points, so one template
// can drive them all. sweep picks sizes and random seeds, and checkAgainstOpenCv builds each
// image, runs both fills and compares pixels and record. Each fill needs a work buffer whose size
// comes from ovkiFloodFillGetSize for the same image size, which bufferSize wraps.
template <class T, int C>
struct Fill;
// ARG is expanded inside run, so it refers to run's parameter v: one-channel entry points take the
// new value itself (*v), three-channel ones a pointer to three values (v). Fill has no primary
// definition, so a pair not listed below, such as int32_t with 3 channels, fails to compile.
#define OVK_FILL(T, C, F4, F8, ARG)                                                                            \
  template <>                                                                                                  \
  struct Fill<T, C> {                                                                                          \
    static StatusCode run(bool eight, T* p, int step, ImageSize s, ImagePoint seed, const T* v,                \
                          ConnectedComponent* r, uint8_t* b) {                                                 \
      return eight ? F8(p, step, s, seed, ARG, r, b) : F4(p, step, s, seed, ARG, r, b);                        \
    }                                                                                                          \
  };
OVK_FILL(uint8_t, 1, ovkiFloodFill_4Con_8u_C1IR, ovkiFloodFill_8Con_8u_C1IR, *v)
OVK_FILL(uint16_t, 1, ovkiFloodFill_4Con_16u_C1IR, ovkiFloodFill_8Con_16u_C1IR, *v)
OVK_FILL(int32_t, 1, ovkiFloodFill_4Con_32s_C1IR, ovkiFloodFill_8Con_32s_C1IR, *v)
OVK_FILL(float, 1, ovkiFloodFill_4Con_32f_C1IR, ovkiFloodFill_8Con_32f_C1IR, *v)
OVK_FILL(uint8_t, 3, ovkiFloodFill_4Con_8u_C3IR, ovkiFloodFill_8Con_8u_C3IR, v)
OVK_FILL(uint16_t, 3, ovkiFloodFill_4Con_16u_C3IR, ovkiFloodFill_8Con_16u_C3IR, v)
OVK_FILL(float, 3, ovkiFloodFill_4Con_32f_C3IR, ovkiFloodFill_8Con_32f_C3IR, v)
#undef OVK_FILL

template <class T>
constexpr int cvDepth() {
  // Called with the reference type R, not T, so uint16_t images arrive here as int32_t and get
  // CV_32S.
  return std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, float> ? CV_32F : CV_32S;
}

// Pins the exact formula as well as the status: a 40x30 image must report 6 * 1200 + 32 = 7232
// bytes.
int bufferSize(ImageSize s) {
  int n = 0;
  EXPECT_EQ(ovkiFloodFillGetSize(s, &n), StatusOk);
  EXPECT_EQ(n, 6 * s.width * s.height + 32);
  return n;
}

// Random images of few levels (large, winding regions), padded rows.
template <class T, int C>
void checkAgainstOpenCv(bool eight, int w, int h, int levels, uint32_t seed) {
  // The image and then the seed point are drawn from one generator, so a case is reproduced by its
  // seed number alone.
  std::mt19937 g(seed);
  // The padding makes the row step differ from the width: 40 pixels of 3 channels give 123
  // elements per row, not 120.
  const int pad = 3, rowElems = w * C + pad;
  std::vector<T> img(size_t(rowElems) * h);
  for (auto& x : img) x = T(g() % levels);
  // Channels other than the first vary little, so three-channel matches
  // also fail on the second or third channel alone.
  const ImagePoint sp{int(g() % w), int(g() % h)};
  // Pixels lie in 0..levels-1, so levels + 1 in the first channel occurs nowhere in the image. The
  // seed therefore never holds the new value already, a case in which the record would not be
  // written.
  T nv[3] = {T(levels + 1), T(7), T(levels)};
  // Reference on a 32-bit (or 8u / 32f) copy.
  using R = std::conditional_t<std::is_same_v<T, uint16_t>, int32_t, T>;
  cv::Mat ref(h, w, CV_MAKETYPE(cvDepth<R>(), C));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * C; ++x) ref.ptr<R>(y)[x] = R(img[size_t(y) * rowElems + x]);
  cv::Rect rr;
  const cv::Scalar nvs{double(nv[0]), double(nv[1]), double(nv[2])};
  // With both tolerances zero, comparing against the neighbour or against the seed selects the
  // same pixels, so the flags need only the connectivity.
  const int area = cv::floodFill(ref, cv::Point(sp.x, sp.y), C == 1 ? cv::Scalar(double(nv[0])) : nvs, &rr, cv::Scalar::all(0),
                                 cv::Scalar::all(0), eight ? 8 : 4);

  const ImageSize s{w, h};
  Guarded<uint8_t> buf(bufferSize(s));
  ConnectedComponent cc{};
  // The extra parentheses keep the comma in Fill<T, C> from splitting the macro's arguments. The
  // step is passed in bytes.
  ASSERT_EQ((Fill<T, C>::run(eight, img.data(), rowElems * int(sizeof(T)), s, sp, nv, &cc, buf.data())), StatusOk);
  const auto tag = ::testing::Message() << "w " << w << " h " << h << " C " << C << " eight " << eight;
  // Compares as double, which holds every value of these types exactly, and leaves out the
  // padding.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * C; ++x) ASSERT_EQ(double(img[size_t(y) * rowElems + x]), double(ref.ptr<R>(y)[x])) << tag;
  EXPECT_EQ(cc.area, area) << tag;
  EXPECT_EQ(cc.rect.x, rr.x);
  EXPECT_EQ(cc.rect.y, rr.y);
  EXPECT_EQ(cc.rect.width, rr.width);
  EXPECT_EQ(cc.rect.height, rr.height);
  // Unused channels must read 0: a one-channel fill with levels 2 expects 3, 0, 0.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(cc.value[c], c < C ? double(nv[c]) : 0.0);
}

template <class T, int C>
void sweep() {
  // The seed rises with every case, so the 72 fills of one sweep (2 connectivities, 6 sizes, 2
  // level counts, 3 repeats) use seeds 11 to 82.
  uint32_t seed = 11;
  const int sizes[][2] = {{1, 1}, {17, 1}, {1, 13}, {40, 30}, {97, 53}, {200, 3}};
  for (bool eight : {false, true})
    for (const auto& sz : sizes)
      for (int levels : {2, 3})
        for (int rep = 0; rep < 3; ++rep) checkAgainstOpenCv<T, C>(eight, sz[0], sz[1], levels, seed++);
}

TEST(FloodFill, MatchesOpenCv8u) { sweep<uint8_t, 1>(); sweep<uint8_t, 3>(); }
TEST(FloodFill, MatchesOpenCv16u) { sweep<uint16_t, 1>(); sweep<uint16_t, 3>(); }
TEST(FloodFill, MatchesOpenCv32s) { sweep<int32_t, 1>(); }
TEST(FloodFill, MatchesOpenCv32f) { sweep<float, 1>(); sweep<float, 3>(); }

TEST(FloodFill, CornerTouchAndLastRowSeed) {
  // Two diagonal blocks touching at one corner; seed on the last row.
  const int w = 6, h = 6;
  std::vector<uint8_t> base(w * h, 0);
  // The blocks cover rows and columns 0..2 and 3..5, so they meet only diagonally, at (2,2) and
  // (3,3). From seed (5,5) a 4-connected fill stays in the lower block with 9 pixels; an
  // 8-connected one crosses over and takes 18.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) base[y * w + x] = 1, base[(y + 3) * w + x + 3] = 1;
  for (bool eight : {false, true}) {
    auto img = base;
    ConnectedComponent cc{};
    Guarded<uint8_t> buf(bufferSize({w, h}));
    const uint8_t nv = 9;
    ASSERT_EQ((Fill<uint8_t, 1>::run(eight, img.data(), w, {w, h}, {5, 5}, &nv, &cc, buf.data())), StatusOk);
    EXPECT_EQ(cc.area, eight ? 18 : 9);
    EXPECT_EQ(cc.rect.x, eight ? 0 : 3);
    EXPECT_EQ(cc.rect.height, eight ? 6 : 3);
    EXPECT_EQ(img[0], eight ? 9 : 1);
  }
}

TEST(FloodFill, FloatEquality) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Guarded<uint8_t> buf(bufferSize({4, 3}));
  {
    // NaN equals nothing, itself included, so no neighbour joins, yet the seed pixel is still
    // filled. Index 5 is row 1, column 1, and index 4 its left neighbour.
    std::vector<float> img(12, nan);
    ConnectedComponent cc{};
    ASSERT_EQ(ovkiFloodFill_8Con_32f_C1IR(img.data(), 16, {4, 3}, {1, 1}, 5.0f, &cc, buf.data()), StatusOk);
    EXPECT_EQ(cc.area, 1);
    EXPECT_EQ(cc.rect.x, 1);
    EXPECT_EQ(cc.rect.y, 1);
    EXPECT_EQ(cc.rect.width, 1);
    EXPECT_EQ(cc.rect.height, 1);
    EXPECT_EQ(img[5], 5.0f);
    EXPECT_TRUE(std::isnan(img[4]));
  }
  {
    // The seed is -0 and the rest +0, which compare equal, so all 12 pixels join. The new value
    // NaN must not upset the count.
    std::vector<float> img(12, 0.0f);
    img[0] = -0.0f;
    ConnectedComponent cc{};
    ASSERT_EQ(ovkiFloodFill_4Con_32f_C1IR(img.data(), 16, {4, 3}, {0, 0}, nan, &cc, buf.data()), StatusOk);
    EXPECT_EQ(cc.area, 12);
    for (float v : img) EXPECT_TRUE(std::isnan(v));
  }
  {
    // -0 seed and +0 new value: equal, nothing written.
    std::vector<float> img(12, -0.0f);
    ConnectedComponent cc{};
    // A marker no fill could produce, so its survival shows that the record was not written. The
    // sign bit is tested below because == cannot tell -0 from +0.
    cc.area = -3;
    ASSERT_EQ(ovkiFloodFill_4Con_32f_C1IR(img.data(), 16, {4, 3}, {0, 0}, 0.0f, &cc, buf.data()), StatusOk);
    EXPECT_EQ(cc.area, -3);
    for (float v : img) EXPECT_TRUE(std::signbit(v));
  }
}

// Every check in order, with the image, record and buffer untouched.
TEST(FloodFill, ErrorsWriteNothing) {
  const ImageSize s{8, 5};
  Guarded<uint16_t> img(8 * 5 * 3);
  // Values 0..2 never equal the new value 9, so a stray fill would show. Element 0 is 0, which the
  // last fill call below relies on. The snapshots must follow this setup and precede the calls.
  for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t(i % 3);
  Guarded<uint8_t> buf(bufferSize(s));
  Guarded<ConnectedComponent> rec(1);
  std::memset(rec.data(), 0x7F, sizeof(ConnectedComponent));
  img.snapshot();
  buf.snapshot();
  rec.snapshot();
  const uint16_t nv3[3] = {9, 9, 9};
  const int step = 8 * 2;
  EXPECT_EQ(ovkiFloodFill_4Con_16u_C1IR(nullptr, step, s, {0, 0}, 9, rec.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiFloodFill_4Con_16u_C1IR(img.data(), step, s, {0, 0}, 9, nullptr, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiFloodFill_8Con_16u_C1IR(img.data(), step, s, {0, 0}, 9, rec.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFloodFill_8Con_16u_C3IR(img.data(), 3 * step, s, {0, 0}, nullptr, rec.data(), buf.data()),
            StatusNullPointer);
  EXPECT_EQ(ovkiFloodFill_4Con_16u_C1IR(img.data(), step, {0, 5}, {0, 0}, 9, rec.data(), buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiFloodFill_4Con_16u_C1IR(img.data(), step, {8, 0}, {0, 0}, 9, rec.data(), buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiFloodFill_4Con_16u_C1IR(img.data(), step - 2, s, {0, 0}, 9, rec.data(), buf.data()), StatusBadStep);
  // 47 bytes is both too short for 48 and odd; the expected status shows that the length check
  // comes before the multiple check.
  EXPECT_EQ(ovkiFloodFill_8Con_16u_C3IR(img.data(), 3 * step - 1, s, {0, 0}, nv3, rec.data(), buf.data()),
            StatusBadStep);
  EXPECT_EQ(ovkiFloodFill_4Con_16u_C1IR(img.data(), step + 1, s, {0, 0}, 9, rec.data(), buf.data()),
            StatusStepNotElementMultiple);
  // 34 bytes is enough for 8 floats (32) but not a multiple of 4.
  EXPECT_EQ(ovkiFloodFill_4Con_32f_C1IR(reinterpret_cast<float*>(img.data()), 34, {8, 2}, {0, 0}, 9, rec.data(),
                                        buf.data()),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiFloodFill_4Con_8u_C1IR(reinterpret_cast<uint8_t*>(img.data()), 7, s, {0, 0}, 9, rec.data(),
                                       buf.data()),
            StatusBadStep);
  // One step outside each of the four sides of the 8x5 image.
  for (ImagePoint sp : {ImagePoint{-1, 0}, ImagePoint{8, 0}, ImagePoint{0, -1}, ImagePoint{0, 5}})
    EXPECT_EQ(ovkiFloodFill_8Con_16u_C1IR(img.data(), step, s, sp, 9, rec.data(), buf.data()), StatusOutOfRange);
  // A seed already holding the new value writes nothing either.
  EXPECT_EQ(ovkiFloodFill_8Con_16u_C1IR(img.data(), step, s, {0, 0}, 0, rec.data(), buf.data()), StatusOk);
  EXPECT_TRUE(img.unchanged());
  EXPECT_TRUE(buf.unchanged());
  EXPECT_TRUE(rec.unchanged());

  int n = -1;
  EXPECT_EQ(ovkiFloodFillGetSize(s, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFloodFillGetSize({0, 1}, &n), StatusBadSize);
  EXPECT_EQ(ovkiFloodFillGetSize({1, 0}, &n), StatusBadSize);
  // The pixel count is 2^32, which would wrap to 0 in 32 bits and look like a tiny image, so the
  // overflow has to be detected. n stays -1 through every failed call.
  EXPECT_EQ(ovkiFloodFillGetSize({65536, 65536}, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -1);
}

// One-row images use no stack: the buffer stays as it was.
TEST(FloodFill, OneRowLeavesBuffer) {
  std::vector<uint8_t> img = {1, 1, 2, 1, 1, 1, 2};
  Guarded<uint8_t> buf(bufferSize({7, 1}));
  buf.snapshot();
  ConnectedComponent cc{};
  // The seed in column 4 belongs to the run in columns 3..5, closed by the 2s in columns 2 and 6.
  // The equal 1s in columns 0 and 1 are not connected to it and stay.
  ASSERT_EQ(ovkiFloodFill_4Con_8u_C1IR(img.data(), 7, {7, 1}, {4, 0}, 5, &cc, buf.data()), StatusOk);
  EXPECT_EQ(img, (std::vector<uint8_t>{1, 1, 2, 5, 5, 5, 2}));
  EXPECT_EQ(cc.area, 3);
  EXPECT_EQ(cc.rect.x, 3);
  EXPECT_EQ(cc.rect.width, 3);
  EXPECT_EQ(cc.rect.height, 1);
  EXPECT_TRUE(buf.unchanged());
}

}  // namespace
