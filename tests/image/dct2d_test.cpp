// 2-D orthonormal DCT through a Dct2DSpec: every layout (C1, C3, C4, AC4),
// both directions, odd, prime, power-of-two and strip-mode sizes against
// FFTW's 2-D REDFT10 / REDFT01 scaled to orthonormal and cv::dct for even
// sides; in place; the 8x8 record with and without contiguous steps; sizes;
// every error path with nothing written, in guarded buffers of exactly the
// reported sizes.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <opencv2/core.hpp>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// Orthonormal 2-D DCT-II / DCT-III of a w x h plane (row-major) in double.
std::vector<double> refDct2(const std::vector<double>& x, int w, int h, bool inverse) {
  std::vector<double> in(x), out(x.size());
  // Orthonormal weight of frequency k for length n: 1/sqrt(n) for the constant term, sqrt(2/n) for
  // the others. With n = 8 these are about 0.354 and 0.5.
  auto c = [](int k, int n) { return k == 0 ? 1.0 / std::sqrt(double(n)) : std::sqrt(2.0 / n); };
  // REDFT01 takes the zero-frequency term once and doubles the others in each dimension. Dividing
  // by 2 for every nonzero index cancels that, leaving just the orthonormal weights. Scaling
  // before planning works because FFTW_ESTIMATE does not overwrite the arrays.
  if (inverse)
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < w; ++u) in[v * w + u] *= c(u, w) * c(v, h) / ((u ? 2.0 : 1.0) * (v ? 2.0 : 1.0));
  // FFTW wants the slowest-varying dimension first, so a row-major plane passes h before w.
  fftw_plan p = fftw_plan_r2r_2d(h, w, in.data(), out.data(), inverse ? FFTW_REDFT01 : FFTW_REDFT01,
                                 inverse ? FFTW_REDFT01 : FFTW_REDFT01, FFTW_ESTIMATE);
  // The forward direction runs REDFT10 instead, so the plan is destroyed and replaced before
  // anything is executed.
  if (!inverse) {
    fftw_destroy_plan(p);
    p = fftw_plan_r2r_2d(h, w, in.data(), out.data(), FFTW_REDFT10, FFTW_REDFT10, FFTW_ESTIMATE);
  }
  fftw_execute(p);
  fftw_destroy_plan(p);
  // REDFT10 brings a factor 2 per dimension, which 0.25 removes. A 2x2 plane of ones has a raw DC
  // of 16, and 16 * 0.25 * 0.5 gives the orthonormal 2.
  if (!inverse)
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < w; ++u) out[v * w + u] *= 0.25 * c(u, w) * c(v, h);
  return out;
}

// Builds a ready-to-use spec for one size and direction, in guarded buffers of exactly the sizes
// the library reports. p points into the spec buffer, so it is valid only while the Record lives.
struct Record {
  std::unique_ptr<Guarded<uint8_t>> spec, init, work;
  const Dct2DSpec* p = nullptr;
  Record(int w, int h, bool inverse) {
    int s = 0, i = 0, b = 0;
    const ImageSize roi{w, h};
    // EXPECT is used here because the ASSERT macros return from the function, which a constructor
    // does not allow.
    EXPECT_EQ((inverse ? ovkiDCTInvGetSize_32f : ovkiDCTFwdGetSize_32f)(roi, &s, &i, &b), StatusOk);
    spec = std::make_unique<Guarded<uint8_t>>(s);
    // A reported init size of 0 leaves the pointer null, and the init call below then receives
    // nullptr.
    if (i > 0) init = std::make_unique<Guarded<uint8_t>>(i);
    work = std::make_unique<Guarded<uint8_t>>(b);
    auto* sp = reinterpret_cast<Dct2DSpec*>(spec->data());
    EXPECT_EQ((inverse ? ovkiDCTInvInit_32f : ovkiDCTFwdInit_32f)(sp, roi, init ? init->data() : nullptr),
              StatusOk);
    p = sp;
  }
};

using Fn = StatusCode (*)(const float*, int, float*, int, const Dct2DSpec*, uint8_t*);
struct Layout {
  const char* name;
  // ch counts the channels that are transformed and pitch the floats from one pixel to the next.
  // They differ only for AC4, where 3 of 4 floats are processed.
  int ch, pitch;
  Fn fwd, inv;
};
const Layout kLayouts[] = {
    {"C1", 1, 1, ovkiDCTFwd_32f_C1R, ovkiDCTInv_32f_C1R},
    {"C3", 3, 3, ovkiDCTFwd_32f_C3R, ovkiDCTInv_32f_C3R},
    {"C4", 4, 4, ovkiDCTFwd_32f_C4R, ovkiDCTInv_32f_C4R},
    {"AC4", 3, 4, ovkiDCTFwd_32f_AC4R, ovkiDCTInv_32f_AC4R},
};

// Root of the squared error over the squared reference. An all-zero reference divides by 1, so the
// result becomes an absolute error rather than a division by zero.
double relRms(const std::vector<double>& got, const std::vector<double>& want) {
  double e = 0, r = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    e += (got[i] - want[i]) * (got[i] - want[i]);
    r += want[i] * want[i];
  }
  return std::sqrt(e / (r > 0 ? r : 1));
}

// Transforms a random w x h image of the layout with a row step padded by
// `pad` floats; checks each channel against the reference, the padding and
// AC4 alpha untouched, and in place equal to out of place.
void checkCase(const Layout& L, int w, int h, bool inverse, int pad) {
  SCOPED_TRACE(testing::Message() << L.name << " " << w << "x" << h << (inverse ? " inv" : " fwd"));
  Record rec(w, h, inverse);
  // Steps are in bytes while the indexing below counts floats, hence the factor 4.
  const int rowFloats = w * L.pitch + pad, step = rowFloats * 4;
  // The seed depends on the size alone, so a failing case repeats with the same data.
  const auto data = ovktest::uniform<float>(size_t(rowFloats) * h, -1.0f, 1.0f, 7 + w * 31 + h);
  Guarded<float> src(size_t(rowFloats) * h), dst(size_t(rowFloats) * h);
  src.assign(data);
  // The fill value lies outside the input range of -1 to 1, so a source value copied into alpha or
  // padding would show up.
  dst.fill(-7.0f);
  Fn fn = inverse ? L.inv : L.fwd;
  ASSERT_EQ(fn(src.data(), step, dst.data(), step, rec.p, rec.work->data()), StatusOk);
  // The allowed error grows with the logarithm of the area: 1e-5 for 1x1, and 3e-5 for 16x16,
  // where log2(256) is 8.
  const double bound = 1e-5 * (1.0 + 0.25 * std::log2(double(w) * h));
  for (int k = 0; k < L.ch; ++k) {
    std::vector<double> plane(size_t(w) * h), got(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        plane[y * w + x] = src[size_t(y) * rowFloats + x * L.pitch + k];
        got[y * w + x] = dst[size_t(y) * rowFloats + x * L.pitch + k];
      }
    EXPECT_LT(relRms(got, refDct2(plane, w, h, inverse)), bound) << "channel " << k;
  }
  for (int y = 0; y < h; ++y) {
    // The loop condition holds only for AC4, whose fourth float must still carry the fill value.
    for (int x = 0; x < w && L.pitch == 4 && L.ch == 3; ++x) ASSERT_EQ(dst[size_t(y) * rowFloats + x * 4 + 3], -7.0f);
    for (int x = w * L.pitch; x < rowFloats; ++x) ASSERT_EQ(dst[size_t(y) * rowFloats + x], -7.0f);
  }
  // In place: the same bits.
  Guarded<float> io(size_t(rowFloats) * h);
  io.assign(data);
  // The in-place buffer starts with random alpha and padding. Setting both to the fill value lets
  // the final loop compare the whole buffer with dst, which also proves that they were not
  // written.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w && L.pitch == 4 && L.ch == 3; ++x) io[size_t(y) * rowFloats + x * 4 + 3] = -7.0f;
  for (int y = 0; y < h; ++y)
    for (int x = w * L.pitch; x < rowFloats; ++x) io[size_t(y) * rowFloats + x] = -7.0f;
  ASSERT_EQ(fn(io.data(), step, io.data(), step, rec.p, rec.work->data()), StatusOk);
  for (size_t i = 0; i < io.size(); ++i) ASSERT_EQ(io[i], dst[i]) << i;
}

TEST(Dct2D, MatchesReference) {
  const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {3, 5}, {8, 8}, {10, 10}, {12, 5}, {16, 16}, {17, 4},
                          {36, 37}, {64, 9}, {100, 37}, {128, 128}, {205, 130}};
  for (const auto& L : kLayouts)
    for (const auto& s : sizes)
      for (bool inverse : {false, true}) {
        // Multi-channel layouts skip areas above 5000 to limit the work: 100x37 (3700) still runs,
        // 128x128 does not.
        if (L.ch > 1 && s[0] * s[1] > 5000) continue;
        // The padding cycles through 0, 1 and 2 floats with the width: 12 gives 0, 16 gives 1 and
        // 8 gives 2.
        checkCase(L, s[0], s[1], inverse, s[0] % 3);
      }
  checkCase(kLayouts[0], 300, 205, false, 0);
  checkCase(kLayouts[0], 127, 140, true, 1);
}

TEST(Dct2D, EightByEightSteps) {
  // Contiguous blocks and padded rows give the same bits.
  const auto data = ovktest::uniform<float>(64, -100.0f, 100.0f, 5);
  for (bool inverse : {false, true}) {
    Record rec(8, 8, inverse);
    Fn fn = inverse ? ovkiDCTInv_32f_C1R : ovkiDCTFwd_32f_C1R;
    // Rows are 11 floats apart in b (44 bytes) and 13 in c (52 bytes), while a and d are
    // contiguous at 32 bytes. The third call mixes a padded source with a contiguous destination.
    std::vector<float> a(64), b(8 * 11, 0.0f), c(8 * 13, 0.0f), d(64);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) b[y * 11 + x] = data[y * 8 + x];
    ASSERT_EQ(fn(data.data(), 32, a.data(), 32, rec.p, rec.work->data()), StatusOk);
    ASSERT_EQ(fn(b.data(), 44, c.data(), 52, rec.p, rec.work->data()), StatusOk);
    ASSERT_EQ(fn(b.data(), 44, d.data(), 32, rec.p, rec.work->data()), StatusOk);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(a[y * 8 + x], c[y * 13 + x]);
        ASSERT_EQ(a[y * 8 + x], d[y * 8 + x]);
      }
    std::vector<double> pl(data.begin(), data.end());
    std::vector<double> got(a.begin(), a.end());
    EXPECT_LT(relRms(got, refDct2(pl, 8, 8, inverse)), 1e-6);
  }
}

TEST(Dct2D, AgainstOpenCv) {
  for (auto s : {std::pair<int, int>{16, 16}, {10, 6}, {64, 32}, {100, 38}}) {
    const int w = s.first, h = s.second;
    cv::Mat m(h, w, CV_32F);
    cv::randu(m, -1.0, 1.0);
    for (bool inverse : {false, true}) {
      cv::Mat want;
      // The inverse is fed the same random matrix rather than forward coefficients, so each
      // direction is checked independently.
      cv::dct(m, want, inverse ? cv::DCT_INVERSE : 0);
      Record rec(w, h, inverse);
      std::vector<float> out(size_t(w) * h);
      ASSERT_EQ((inverse ? ovkiDCTInv_32f_C1R : ovkiDCTFwd_32f_C1R)(m.ptr<float>(), int(m.step), out.data(), w * 4,
                                                                      rec.p, rec.work->data()),
                StatusOk);
      double e = 0, r = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const double d = out[y * w + x] - want.at<float>(y, x);
          e += d * d;
          r += double(want.at<float>(y, x)) * want.at<float>(y, x);
        }
      EXPECT_LT(std::sqrt(e / r), 1e-5) << w << "x" << h;
    }
  }
}

TEST(Dct2D, RoundTrip) {
  const int w = 45, h = 33;
  // A spec serves one direction only, so the round trip needs two records, each with its own work
  // buffer.
  Record f(w, h, false), g(w, h, true);
  const auto x = ovktest::uniform<float>(size_t(w) * h * 3, -1.0f, 1.0f, 9);
  std::vector<float> y(x.size()), z(x.size());
  ASSERT_EQ(ovkiDCTFwd_32f_C3R(x.data(), w * 12, y.data(), w * 12, f.p, f.work->data()), StatusOk);
  ASSERT_EQ(ovkiDCTInv_32f_C3R(y.data(), w * 12, z.data(), w * 12, g.p, g.work->data()), StatusOk);
  for (size_t i = 0; i < x.size(); ++i) ASSERT_NEAR(z[i], x[i], 2e-6);
}

TEST(Dct2D, Sizes) {
  // Expected byte counts for the spec, init and work buffers; both directions must report the same
  // ones.
  struct Case {
    int w, h, spec, init, buf;
  } cases[] = {{8, 8, 128, 0, 1088}, {10, 10, 512, 0, 512}, {12, 5, 832, 0, 384}, {1, 7, 640, 0, 384}, {1, 1, 320, 0, 128}};
  for (const auto& c : cases) {
    for (auto fn : {ovkiDCTFwdGetSize_32f, ovkiDCTInvGetSize_32f}) {
      // Starting from -1 shows that a reported 0 was really written.
      int s = -1, i = -1, b = -1;
      ASSERT_EQ(fn(ImageSize{c.w, c.h}, &s, &i, &b), StatusOk);
      EXPECT_EQ(s, c.spec) << c.w << "x" << c.h;
      EXPECT_EQ(i, c.init);
      EXPECT_EQ(b, c.buf);
    }
  }
  // An 8x8 record needs no init buffer.
  Guarded<uint8_t> mem(128);
  EXPECT_EQ(ovkiDCTFwdInit_32f(reinterpret_cast<Dct2DSpec*>(mem.data()), ImageSize{8, 8}, nullptr), StatusOk);
  // These stay uninitialised through the failing calls and are read only after the successful 67x3
  // query.
  int s, i, b;
  EXPECT_EQ(ovkiDCTFwdGetSize_32f(ImageSize{0, 4}, &s, &i, &b), StatusBadSize);
  EXPECT_EQ(ovkiDCTFwdGetSize_32f(ImageSize{4, 4}, nullptr, &i, &b), StatusNullPointer);
  // Positive sizes can be refused too: 268435456 is 2^28, and 33554433 is 2^25 + 1.
  EXPECT_EQ(ovkiDCTFwdGetSize_32f(ImageSize{268435456, 1}, &s, &i, &b), StatusBadSize);
  EXPECT_EQ(ovkiDCTFwdGetSize_32f(ImageSize{4, 33554433}, &s, &i, &b), StatusBadSize);
  // A length whose 1-D record needs an init buffer refuses a null one.
  ASSERT_EQ(ovkiDCTFwdGetSize_32f(ImageSize{67, 3}, &s, &i, &b), StatusOk);
  // Without a nonzero init size the null-pointer check below would prove nothing.
  ASSERT_GT(i, 0);
  Guarded<uint8_t> big(s);
  EXPECT_EQ(ovkiDCTFwdInit_32f(reinterpret_cast<Dct2DSpec*>(big.data()), ImageSize{67, 3}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiDCTFwdInit_32f(nullptr, ImageSize{4, 4}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiDCTFwdInit_32f(reinterpret_cast<Dct2DSpec*>(big.data()), ImageSize{4, 0}, nullptr), StatusBadSize);
}

TEST(Dct2D, Errors) {
  Record f(6, 5, false), g(6, 5, true);
  // Sized for the widest pixel of 4 floats, so the same buffers serve all layouts.
  Guarded<float> src(6 * 5 * 4), dst(6 * 5 * 4);
  src.fill(1.0f);
  dst.snapshot();
  uint8_t* wb = f.work->data();
  for (const auto& L : kLayouts) {
    SCOPED_TRACE(L.name);
    const int step = 6 * L.pitch * 4;
    for (bool inverse : {false, true}) {
      Fn fn = inverse ? L.inv : L.fwd;
      const Dct2DSpec* own = inverse ? g.p : f.p;
      const Dct2DSpec* other = inverse ? f.p : g.p;
      // The inverse C4 and AC4 forms check the work buffer before the spec direction and the
      // steps; the other forms check it after them. The last two calls combine two errors to pin
      // that order.
      const bool early = inverse && L.pitch == 4;
      EXPECT_EQ(fn(src.data(), step, dst.data(), step, nullptr, wb), StatusNullPointer);
      EXPECT_EQ(fn(src.data(), step, dst.data(), step, other, wb), StatusSpecMismatch);
      EXPECT_EQ(fn(nullptr, step, dst.data(), step, own, wb), StatusNullPointer);
      EXPECT_EQ(fn(src.data(), step, nullptr, step, own, wb), StatusNullPointer);
      EXPECT_EQ(fn(src.data(), 0, dst.data(), step, own, wb), StatusBadStep);
      EXPECT_EQ(fn(src.data(), step, dst.data(), -4, own, wb), StatusBadStep);
      EXPECT_EQ(fn(src.data(), step, dst.data(), step, own, nullptr), StatusNullPointer);
      EXPECT_EQ(fn(src.data(), step, dst.data(), step, other, nullptr), early ? StatusNullPointer : StatusSpecMismatch);
      EXPECT_EQ(fn(src.data(), 0, dst.data(), step, own, nullptr), early ? StatusNullPointer : StatusBadStep);
    }
  }
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
