// Premultiplication, 8u and 16u: every layout against the rounded quotient
// x * a / max computed exactly, the alpha channel rules (kept, set, copied,
// filled), in place, the worked values, the check order, and the 8u AC4
// form against cv::cvtColor(COLOR_RGBA2mRGBA).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "image/image_util.h"
#include "ovki.h"

namespace {

// Opaque alpha for the element type, picked by size: 255 for one byte, 65535 for two.
template <class T>
constexpr uint64_t kMax = sizeof(T) == 1 ? 255 : 65535;

// Nearest x * a / max (no ties: max is odd).
template <class T>
T mul(uint64_t x, uint64_t a) {
  // Adding half the divisor before dividing rounds to nearest, with everything doubled to stay in
  // integers. For x 200 and a 128 this is (51200 + 255) / 510 = 100. Twice 65535 squared exceeds
  // 32 bits, hence uint64_t.
  return static_cast<T>((2 * x * a + kMax<T>) / (2 * kMax<T>));
}

// Random elements in which about one seventh are 0 and one seventh the maximum, so fully clear and
// fully opaque alphas turn up often.
template <class T>
std::vector<T> samples(size_t n, uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<T> v(n);
  for (auto& x : v) {
    const uint64_t b = g();
    x = static_cast<T>(b % 7 == 0 ? 0 : b % 7 == 1 ? kMax<T> : b >> 20);
  }
  return v;
}

// The exports of one element type, so that everyLayout can be written once. Those in c and ci take
// the constant alpha as an argument; the others read it from the image.
template <class T>
struct Fns {
  StatusCode (*ac4)(const T*, int, T*, int, ImageSize);
  StatusCode (*ac4i)(T*, int, ImageSize);
  // Planar forms take four plane pointers, alpha last, and one step for all planes.
  StatusCode (*ap4)(const T* const[4], int, T* const[4], int, ImageSize);
  StatusCode (*ap4i)(T* const[4], int, ImageSize);
  StatusCode (*c[4])(const T*, int, T, T*, int, ImageSize);  // C1, C3, C4, AC4
  StatusCode (*ci[4])(T, T*, int, ImageSize);
  StatusCode (*cap4)(const T* const[4], int, T, T* const[4], int, ImageSize);
  StatusCode (*cap4i)(T, T* const[4], int, ImageSize);
};
// Filled by position, so the order must follow the members of Fns; the four entries of c share one
// type, and a swap among them would compile.
const Fns<uint8_t> k8 = {ovkiAlphaPremul_8u_AC4R,
                         ovkiAlphaPremul_8u_AC4IR,
                         ovkiAlphaPremul_8u_AP4R,
                         ovkiAlphaPremul_8u_AP4IR,
                         {ovkiAlphaPremulC_8u_C1R, ovkiAlphaPremulC_8u_C3R, ovkiAlphaPremulC_8u_C4R, ovkiAlphaPremulC_8u_AC4R},
                         {ovkiAlphaPremulC_8u_C1IR, ovkiAlphaPremulC_8u_C3IR, ovkiAlphaPremulC_8u_C4IR, ovkiAlphaPremulC_8u_AC4IR},
                         ovkiAlphaPremulC_8u_AP4R,
                         ovkiAlphaPremulC_8u_AP4IR};
const Fns<uint16_t> k16 = {ovkiAlphaPremul_16u_AC4R,
                           ovkiAlphaPremul_16u_AC4IR,
                           ovkiAlphaPremul_16u_AP4R,
                           ovkiAlphaPremul_16u_AP4IR,
                           {ovkiAlphaPremulC_16u_C1R, ovkiAlphaPremulC_16u_C3R, ovkiAlphaPremulC_16u_C4R, ovkiAlphaPremulC_16u_AC4R},
                           {ovkiAlphaPremulC_16u_C1IR, ovkiAlphaPremulC_16u_C3IR, ovkiAlphaPremulC_16u_C4IR, ovkiAlphaPremulC_16u_AC4IR},
                           ovkiAlphaPremulC_16u_AP4R,
                           ovkiAlphaPremulC_16u_AP4IR};

template <class T>
void everyLayout(const Fns<T>& f) {
  for (int w : {1, 3, 4, 7, 16, 37}) {
    // Steps are counted in elements and sized for four channels plus 5. Every layout uses this
    // stride, so one-channel rows leave a long tail that must stay as it was.
    const int h = 3, rowE = 4 * w, stepE = rowE + 5, step = stepE * static_cast<int>(sizeof(T));
    const ImageSize roi{w, h};
    const auto s = samples<T>(stepE * h, w);
    // Per-pixel alpha, interleaved.
    auto d = samples<T>(stepE * h, w + 100), d0 = d, si = s;
    ASSERT_EQ(f.ac4(s.data(), step, d.data(), step, roi), StatusOk);
    ASSERT_EQ(f.ac4i(si.data(), step, roi), StatusOk);
    for (int r = 0; r < h; ++r)
      for (int e = 0; e < stepE; ++e) {
        // px is the first element of the pixel: e 6 belongs to the pixel starting at 4, whose
        // alpha is element 7.
        const int i = r * stepE + e, px = r * stepE + e / 4 * 4;
        // Past the row the old destination stays, alpha is copied, and colours are multiplied by
        // their own pixel's alpha.
        const T want = e >= rowE ? d0[i] : e % 4 == 3 ? s[i] : mul<T>(s[i], s[px + 3]);
        ASSERT_EQ(d[i], want) << "AC4 w=" << w << " e=" << e;
        ASSERT_EQ(si[i], e >= rowE ? s[i] : want);
      }
    // Constant alpha, every interleaved layout.
    const int elems[4] = {1, 3, 4, 4};
    for (int L = 0; L < 4; ++L)
      for (uint64_t al : {uint64_t{0}, uint64_t{1}, kMax<T> / 2 + 1, uint64_t{77}, kMax<T>}) {
        const int row = w * elems[L];
        auto dc = samples<T>(stepE * h, w + L), dc0 = dc, sc = s;
        ASSERT_EQ(f.c[L](s.data(), step, static_cast<T>(al), dc.data(), step, roi), StatusOk);
        ASSERT_EQ(f.ci[L](static_cast<T>(al), sc.data(), step, roi), StatusOk);
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < stepE; ++e) {
            const int i = r * stepE + e;
            // The last layout, AC4, stores the constant in its alpha element; C4 multiplies all
            // four elements, alpha included.
            const T want = e >= row ? dc0[i] : (L == 3 && e % 4 == 3) ? static_cast<T>(al) : mul<T>(s[i], al);
            ASSERT_EQ(dc[i], want) << "layout " << L << " w=" << w << " e=" << e << " alpha " << al;
            ASSERT_EQ(sc[i], e >= row ? s[i] : want);
          }
      }
    // Planar.
    std::vector<std::vector<T>> ps(4), pd(4), pi(4);
    for (int k = 0; k < 4; ++k) {
      // Every plane gets its own seed, so reading the wrong plane changes the result.
      ps[k] = samples<T>(stepE * h, 10 * w + k);
      pd[k] = samples<T>(stepE * h, 20 * w + k);
      pi[k] = ps[k];
    }
    const T* S[4] = {ps[0].data(), ps[1].data(), ps[2].data(), ps[3].data()};
    T* D[4] = {pd[0].data(), pd[1].data(), pd[2].data(), pd[3].data()};
    T* I[4] = {pi[0].data(), pi[1].data(), pi[2].data(), pi[3].data()};
    ASSERT_EQ(f.ap4(S, step, D, step, roi), StatusOk);
    ASSERT_EQ(f.ap4i(I, step, roi), StatusOk);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) {
        const int i = r * stepE + x;
        for (int c = 0; c < 3; ++c) {
          ASSERT_EQ(pd[c][i], mul<T>(ps[c][i], ps[3][i]));
          ASSERT_EQ(pi[c][i], pd[c][i]);
        }
        // The alpha plane is copied unchanged out of place and left alone in place.
        ASSERT_EQ(pd[3][i], ps[3][i]);
        ASSERT_EQ(pi[3][i], ps[3][i]);
      }
    ASSERT_EQ(f.cap4(S, step, 77, D, step, roi), StatusOk);
    for (int k = 0; k < 4; ++k) pi[k] = ps[k];
    ASSERT_EQ(f.cap4i(77, I, step, roi), StatusOk);
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < w; ++x) {
        const int i = r * stepE + x;
        for (int c = 0; c < 3; ++c) {
          ASSERT_EQ(pd[c][i], mul<T>(ps[c][i], 77));
          ASSERT_EQ(pi[c][i], pd[c][i]);
        }
        // With a constant alpha the fourth plane is filled with it, whatever the source alpha was.
        ASSERT_EQ(pd[3][i], 77);
        ASSERT_EQ(pi[3][i], 77);
      }
  }
}

TEST(ImageAlphaPremul, EveryLayout8u) { everyLayout(k8); }
TEST(ImageAlphaPremul, EveryLayout16u) { everyLayout(k16); }

TEST(ImageAlphaPremul, WorkedValues) {
  // 100 * 128 / 255 is 50.2 and gives 50; the second pixel has alpha 0, which clears its colours.
  uint8_t p[8] = {200, 100, 50, 128, 10, 20, 30, 0}, d[8];
  ASSERT_EQ(ovkiAlphaPremul_8u_AC4R(p, 8, d, 8, ImageSize{2, 1}), StatusOk);
  EXPECT_EQ(std::vector<uint8_t>(d, d + 8), (std::vector<uint8_t>{100, 50, 25, 128, 0, 0, 0, 0}));
  // An alpha of 0 separates the two constant forms: C4 multiplies it and keeps 0, AC4 replaces it
  // by 128.
  uint8_t w[4] = {255, 255, 255, 0};
  ASSERT_EQ(ovkiAlphaPremulC_8u_C4R(w, 4, 128, d, 4, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(std::vector<uint8_t>(d, d + 4), (std::vector<uint8_t>{128, 128, 128, 0}));
  ASSERT_EQ(ovkiAlphaPremulC_8u_AC4R(w, 4, 128, d, 4, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(std::vector<uint8_t>(d, d + 4), (std::vector<uint8_t>{128, 128, 128, 128}));
  // 128 / 255 is just above one half and rounds to 1; 127 / 255 is just below and rounds to 0.
  uint8_t one = 1, o = 9;
  ASSERT_EQ(ovkiAlphaPremulC_8u_C1R(&one, 1, 128, &o, 1, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(o, 1);
  ASSERT_EQ(ovkiAlphaPremulC_8u_C1R(&one, 1, 127, &o, 1, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(o, 0);
  // The same turning point at 16 bits, between 32767 and 32768 out of 65535.
  uint16_t u = 1, v = 9;
  ASSERT_EQ(ovkiAlphaPremulC_16u_C1R(&u, 2, 32768, &v, 2, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(v, 1);
  ASSERT_EQ(ovkiAlphaPremulC_16u_C1R(&u, 2, 32767, &v, 2, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(v, 0);
}

TEST(ImageAlphaPremul, MatchesOpenCV) {
  cv::Mat s(23, 71, CV_8UC4), want, got(23, 71, CV_8UC4);
  cv::randu(s, 0, 256);
  cv::cvtColor(s, want, cv::COLOR_RGBA2mRGBA);
  ASSERT_EQ(ovkiAlphaPremul_8u_AC4R(s.data, static_cast<int>(s.step), got.data, static_cast<int>(got.step), ImageSize{71, 23}),
            StatusOk);
  cv::Mat diff;
  cv::absdiff(got, want, diff);
  double worst = 0;
  // minMaxLoc wants a single channel, so the four are viewed as one. A difference of 1 is accepted
  // because the two roundings may differ.
  cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
  EXPECT_LE(worst, 1.0);
}

// Pointers (every plane pointer, the unread source alpha plane too), then
// size; nothing written.
TEST(ImageAlphaPremul, CheckOrder) {
  ovktest::TestImage<uint8_t> a(16, 2), d(16, 2);
  // The snapshot is taken before the refused calls, and unchanged() compares with it after them.
  d.buf.snapshot();
  // The width is 0 as well, so the null destination has to be noticed first.
  EXPECT_EQ(ovkiAlphaPremul_8u_AC4R(a.data(), 16, nullptr, 16, ImageSize{0, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaPremul_8u_AC4R(a.data(), 16, d.data(), 16, ImageSize{0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiAlphaPremulC_8u_C3R(nullptr, 16, 3, d.data(), 16, ImageSize{2, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaPremulC_8u_C4IR(3, d.data(), 16, ImageSize{2, -1}), StatusBadSize);
  // Just the alpha plane is null. The constant form has no need of its values, yet must refuse the
  // pointer.
  const uint8_t* p[4] = {a.data(), a.data(), a.data(), nullptr};
  uint8_t* q[4] = {d.data(), d.data(), d.data(), d.data()};
  EXPECT_EQ(ovkiAlphaPremulC_8u_AP4R(p, 16, 77, q, 16, ImageSize{2, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaPremul_8u_AP4R(p, 16, q, 16, ImageSize{2, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaPremulC_8u_AP4IR(7, nullptr, 16, ImageSize{2, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaPremulC_8u_AP4IR(7, q, 16, ImageSize{0, 2}), StatusBadSize);
  EXPECT_TRUE(d.buf.unchanged());
  ovktest::TestImage<uint16_t> e(16, 2);
  e.buf.snapshot();
  EXPECT_EQ(ovkiAlphaPremul_16u_AC4IR(e.data(), 32, ImageSize{4, 0}), StatusBadSize);
  EXPECT_EQ(ovkiAlphaPremulC_16u_AC4R(nullptr, 32, 5, e.data(), 32, ImageSize{4, 2}), StatusNullPointer);
  EXPECT_TRUE(e.buf.unchanged());
}

}  // namespace
