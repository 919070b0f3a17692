// Gaussian-mixture background model: a synthetic video (noisy background, a
// moving block, a darkened band) learned frame by frame and compared bit for
// bit with a per-pixel model of components held by value, with and without
// shadows, automatic and fixed rates, a model changing mid-stream (fewer
// components, componentCount lowered below existing counts); the background
// image; the MOG2 background subtractor on the same stream (differences
// counted, small); sizes, the size guard and errors in order.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/video/background_segm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ovkcv.h"

namespace {

// Runs a generated video through the library's background mixture and through a plain scalar
// model, and demands identical bytes. makeFrame draws a frame, the library writes a mask from
// state that Fixture keeps in a raw byte buffer, and RefModel::frame updates its own pixels and
// writes the mask it expects. Both sides carry state between frames, so they must see the same
// frames, rates and model changes in the same order. Rounding and fused steps in RefModel are part
// of the expected result. Other tests hold the masks near MOG2 and pin buffer sizes and the order
// of error codes.
struct Comp {
  float w, m[3], v;
};

// One pixel of the model: its components heaviest first.
struct RefPixel {
  std::vector<Comp> c;  // size maxComponents; the first n are live
  // Set again only for a pixel that matches no component. A component dropped for low weight while
  // another one matches stays counted here.
  int n = 0;
};

// Holds the scalar counterpart of the library state. md stays in force until frame receives
// another model, and frames counts the calls because the automatic rate depends on it.
struct RefModel {
  int width, height, maxComp;
  FgmmModel md;
  unsigned frames = 0;
  std::vector<RefPixel> px;

  RefModel(int w, int h, int n, const FgmmModel& m) : width(w), height(h), maxComp(n), md(m), px(size_t(w) * h) {
    // The count comes from the argument, not from the model: defaultModel says 5 while the stream
    // cases run with 1 to 6. A model handed to frame later brings its own count, which must not
    // exceed n because p.c has n entries.
    md.componentCount = n;
    for (auto& p : px) p.c.assign(n, Comp{0, {0, 0, 0}, 0});
  }

  void frame(const uint8_t* src, int step, uint8_t* mask, int mstep, const FgmmModel* m, double lr) {
    if (m) md = *m;
    ++frames;
    double r = lr;
    // The negated comparison also sends a NaN rate to the automatic branch, and the first frame
    // ignores the caller's rate. With a history of 50, frame 1 gives 1/2, frame 10 gives 1/20, and
    // from frame 25 on the rate stays at 1/50.
    if (!(lr >= 0) || frames <= 1) r = 1.0 / double(std::min(2u * frames, md.historyLength));
    // At r = 0.02 and a complexity reduction of 0.05, a weight w decays to 0.98 * w - 0.001. L =
    // 0.001 is then the limit under which a component is dropped.
    const float a = float(r), b = 1.0f - a, q = float(-r * double(md.complexityReduction)), L = -q;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        RefPixel& p = px[size_t(y) * width + x];
        const float c[3] = {float(src[y * step + 3 * x]), float(src[y * step + 3 * x + 1]),
                            float(src[y * step + 3 * x + 2])};
        // Working count for this frame. It is also the loop bound, so dropping a component
        // shortens the walk by one at the tail, while p.n keeps its value.
        int m_ = p.n;
        float S = 0;
        bool matched = false, bg = false;
        for (int k = 0; k < m_; ++k) {
          Comp& ck = p.c[k];
          float w = std::fma(ck.w, b, q);
          bool isMatch = false;
          float D = 0, d[3];
          if (!matched) {
            for (int i = 0; i < 3; ++i) d[i] = ck.m[i] - c[i];
            D = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
            // S holds the weights of the heavier components before this one, so background is
            // judged by rank and distance together. With the default thresholds a pixel at D = 12
            // * v is background (12 < 16) yet no match (12 >= 9), so it can start a new component
            // and still get mask 0.
            if (S < md.backgroundRatio && D < md.backgroundThreshold * ck.v) bg = true;
            isMatch = D < md.matchThreshold * ck.v;
          }
          if (isMatch) {
            w += a;
            // The gain is taken after the weight has grown, so a light component adapts faster. d
            // is mean minus pixel, hence the negated gain; the variance moves toward D and is
            // clamped to the model's limits.
            const float g = a / w;
            ck.w = w;
            for (int i = 0; i < 3; ++i) ck.m[i] = std::fma(-g, d[i], ck.m[i]);
            ck.v = std::min(std::max(std::fma(g, D - ck.v, ck.v), md.minVariance), md.maxVariance);
            // Restores the heaviest-first order after the weight rose; a tie moves the updated
            // component ahead. The components it passes were already decayed in this frame, so the
            // walk can go on at k + 1. Weight, mean and variance must be stored before the swaps.
            for (int j = k; j >= 1 && !(p.c[j - 1].w > w); --j) std::swap(p.c[j - 1], p.c[j]);
            if (w < L)
              --m_;
            else
              S += w;
            matched = true;
          } else {
            if (w < L) {
              w = 0;
              --m_;
            }
            ck.w = w;
            S += w;
          }
        }
        if (m_ > 0) {
          // Scales the kept weights back to a sum of 1, since the decay and the added rate do not
          // preserve it.
          const float inv = 1.0f / S;
          for (int k = 0; k < m_; ++k) p.c[k].w *= inv;
        }
        if (!matched) {
          const int cc = md.componentCount;
          // Below the limit the new component is appended; at or above it, entry cc - 1 is
          // overwritten. If four components exist and the count was lowered to 2, s = 1 and total
          // = 2, so the pixel shrinks here and not when the model changes.
          const int s = std::min(p.n, cc - 1);
          const int total = std::min(p.n + 1, cc);
          // Multiplying the older weights by 1 - a makes room for the new weight a. A lone
          // component gets weight 1 instead.
          for (int k = 0; k < s; ++k) p.c[k].w *= b;
          p.c[s] = Comp{total == 1 ? 1.0f : a, {c[0], c[1], c[2]}, md.initialVariance};
          if (total >= 2)
            for (int j = s; j >= 1; --j)
              if (!(p.c[j - 1].w > a)) std::swap(p.c[j - 1], p.c[j]);
          p.n = total;
        }
        mask[y * mstep + x] = maskOf(p, c, bg);
      }
  }

  // Tells shadow from foreground for a pixel already found not to be background. A shadow is a
  // darker pixel along the direction of a component's mean: mean (100,100,100) and pixel
  // (70,70,70) give M = 30000, E = 21000 and t = 0.7, inside the range 0.5 to 1, with almost no
  // residual.
  uint8_t maskOf(const RefPixel& p, const float c[3], bool bg) const {
    if (bg) return 0;
    if (!md.shadowDetection) return 255;
    float T = 0;
    for (int k = 0; k < p.n; ++k) {
      const Comp& ck = p.c[k];
      const float M = ck.m[0] * ck.m[0] + ck.m[1] * ck.m[1] + ck.m[2] * ck.m[2];
      const float E = ck.m[0] * c[0] + ck.m[1] * c[1] + ck.m[2] * c[2];
      // A black mean has no direction and would make E / M a division by zero, so the search ends
      // as foreground.
      if (M == 0) return 255;
      if (E <= M && E >= md.shadowRatio * M) {
        const float t = E / M;
        float dd = 0;
        for (int i = 0; i < 3; ++i) {
          const float e = t * ck.m[i] - c[i];
          dd += e * e;
        }
        // The scaled mean has its spread scaled too, so the variance limit shrinks by t squared.
        if (dd < t * t * md.backgroundThreshold * ck.v) return md.shadowValue;
      }
      T += ck.w;
      // Components beyond the background share of the weight cannot cast a shadow.
      if (T > md.backgroundRatio) return 255;
    }
    return 255;
  }

  // Averages the component means by weight, heaviest first, until the sum passes the background
  // ratio. Dividing by S makes up for the part left out. A pixel without components, or with a NaN
  // quotient, becomes 0.
  void background(uint8_t* dst, int step) const {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const RefPixel& p = px[size_t(y) * width + x];
        float acc[3] = {0, 0, 0}, S = 0;
        for (int k = 0; k < p.n; ++k) {
          for (int i = 0; i < 3; ++i) acc[i] = std::fma(p.c[k].w, p.c[k].m[i], acc[i]);
          S += p.c[k].w;
          if (S > md.backgroundRatio) break;
        }
        for (int i = 0; i < 3; ++i) {
          const float v = acc[i] / S;
          dst[y * step + 3 * x + i] =
              p.n == 0 || std::isnan(v) ? 0 : uint8_t(std::min(255.0f, std::max(0.0f, std::nearbyint(v))));
        }
      }
  }
};

FgmmModel defaultModel(bool shadows) {
  FgmmModel m{};
  m.historyLength = 50;
  m.componentCount = 5;
  m.initialVariance = 15;
  m.minVariance = 4;
  m.maxVariance = 75;
  m.backgroundThreshold = 16;
  m.backgroundRatio = 0.9f;
  m.matchThreshold = 9;
  m.complexityReduction = 0.05f;
  m.shadowValue = 127;
  m.shadowDetection = shadows ? 1 : 0;
  m.shadowRatio = 0.5f;
  return m;
}

// Frame t of a noisy scene: a gradient background, a bright block moving
// right, a band darkened to 70 % from frame 10 on.
std::vector<uint8_t> makeFrame(int w, int h, int step, int t, std::mt19937& rng) {
  std::vector<uint8_t> f(size_t(step) * h, 0xCD);
  std::normal_distribution<float> noise(0.0f, 2.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        float v = 40.0f + 3.0f * x + 2.0f * y + 20.0f * ch;
        // The left edge is (2 * t) % w, so the block wraps: at w = 37 and t = 20 it starts at
        // column 3. A block starting near the right edge is cut off there.
        if (x >= 2 * t % w && x < 2 * t % w + 6 && y >= 4 && y < 12) v = 240.0f - 10.0f * ch;
        if (t >= 10 && y >= h - 5) v *= 0.7f;
        // Frames 3, 10, 17 and so on black out the diagonal before noise is added. This comes last
        // so that it overrides block and band, and it can feed the zero-mean branch of maskOf.
        if (t % 7 == 3 && x == y) v = 0.0f;
        f[size_t(y) * step + 3 * x + ch] = uint8_t(std::min(255.0f, std::max(0.0f, std::nearbyint(v + noise(rng)))));
      }
  return f;
}

// Owns the bytes that state points into, so mem must not be resized and a copied Fixture would
// still point into the first one. The default offset of 5 puts the state at an odd distance from
// the allocation, and the 0xA5 fill shows up an init that counts on zeroed memory.
struct Fixture {
  int w, h, n;
  std::vector<uint8_t> mem;
  FgmmState* state;
  explicit Fixture(int w_, int h_, int n_, const FgmmModel& m, int misalign = 5) : w(w_), h(h_), n(n_) {
    int size = 0;
    // EXPECT is used because the fatal ASSERT macros return a value-less result and do not compile
    // in a constructor.
    EXPECT_EQ(ovkiFGMMGetBufferSize_8u_C3R({w, h}, n, &size), StatusOk);
    mem.assign(size_t(size) + misalign, 0xA5);
    state = reinterpret_cast<FgmmState*>(mem.data() + misalign);
    EXPECT_EQ(ovkiFGMMInit_8u_C3R({w, h}, n, &m, state), StatusOk);
  }
};

struct StreamCase {
  bool shadows;
  double rate;  // below 0: automatic
  int maxComp;
  bool changeModel;
};

TEST(Fgmm, StreamMatchesModel) {
  const StreamCase cases[] = {{false, -1, 5, false}, {true, -1, 5, false}, {true, 0.02, 3, false},
                              {false, 0.1, 4, true},  {true, -1, 1, false},  {true, -1, 6, true}};
  for (const StreamCase& sc : cases) {
    SCOPED_TRACE(testing::Message() << "shadows " << sc.shadows << " rate " << sc.rate << " max " << sc.maxComp);
    const int w = 37, h = 23, step = 3 * w + 5, mstep = w + 3;
    FgmmModel md = defaultModel(sc.shadows);
    Fixture fx(w, h, sc.maxComp, md);
    RefModel ref(w, h, sc.maxComp, md);
    std::mt19937 rng(7);
    std::vector<uint8_t> mask(size_t(mstep) * h), want(size_t(mstep) * h), bg(size_t(step) * h), bgWant(bg);
    for (int t = 0; t < 40; ++t) {
      const auto f = makeFrame(w, h, step, t, rng);
      FgmmModel m2 = md;
      const FgmmModel* pm = nullptr;
      if (sc.changeModel && t == 15) {
        // The count drops from 4 to 2 or from 6 to 4, below what pixels may already hold. At frame
        // 30 m2 is again a copy of md, so the match threshold returns to 9 along with the full
        // count.
        m2.componentCount = std::max(1, sc.maxComp - 2);
        m2.matchThreshold = 6;
        pm = &m2;
      } else if (sc.changeModel && t == 30) {
        m2.componentCount = sc.maxComp;
        pm = &m2;
      }
      // Every fifth frame takes the automatic rate, so a case with a given rate also mixes both
      // kinds in one stream.
      const double lr = (t % 5 == 4) ? -1.0 : sc.rate;
      ASSERT_EQ(ovkiFGMMForeground_8u_C3R(f.data(), step, mask.data(), mstep, {w, h}, fx.state, pm, lr), StatusOk);
      ref.frame(f.data(), step, want.data(), mstep, pm, lr);
      for (int y = 0; y < h; ++y)
        ASSERT_EQ(0, std::memcmp(mask.data() + y * mstep, want.data() + y * mstep, w)) << "frame " << t << " row " << y;
      // With no history and no shadow test, frame 0 is all foreground. Its background image equals
      // the frame itself, because the single component has weight 1 and the pixel as its mean.
      if (t == 0 && !sc.shadows) {
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) ASSERT_EQ(mask[y * mstep + x], 255);
      }
      if (t == 0 || t % 9 == 8) {
        ASSERT_EQ(ovkiFGMMBackground_8u_C3R(bg.data(), step, {w, h}, fx.state), StatusOk);
        ref.background(bgWant.data(), step);
        for (int y = 0; y < h; ++y)
          ASSERT_EQ(0, std::memcmp(bg.data() + y * step, bgWant.data() + y * step, 3 * w)) << "frame " << t;
        if (t == 0) {
          for (int y = 0; y < h; ++y) ASSERT_EQ(0, std::memcmp(bg.data() + y * step, f.data() + y * step, 3 * w));
        }
      }
    }
  }
}

// Before the first frame the background is black. In the first frame the new component equals the
// pixel, so t = 1 with no residual and the pixel counts as shadow, 127; the black pixel has M = 0
// and stays 255.
TEST(Fgmm, FirstFrameShadowsAndEmptyBackground) {
  const int w = 5, h = 2;
  Fixture fx(w, h, 3, defaultModel(true), 0);
  std::vector<uint8_t> bg(3 * w * h, 0x77);
  ASSERT_EQ(ovkiFGMMBackground_8u_C3R(bg.data(), 3 * w, {w, h}, fx.state), StatusOk);
  for (uint8_t v : bg) EXPECT_EQ(v, 0);
  std::vector<uint8_t> f(3 * w * h, 90), mask(w * h, 1);
  std::fill(f.begin(), f.begin() + 3, 0);
  ASSERT_EQ(ovkiFGMMForeground_8u_C3R(f.data(), 3 * w, mask.data(), w, {w, h}, fx.state, nullptr, 0.3), StatusOk);
  EXPECT_EQ(mask[0], 255);
  for (int i = 1; i < w * h; ++i) EXPECT_EQ(mask[i], 127);
}

// MOG2 follows the same mixture; its masks stay close to ours on a stream.
TEST(Fgmm, NearMog2) {
  const int w = 64, h = 48, step = 3 * w;
  FgmmModel md = defaultModel(true);
  Fixture fx(w, h, 5, md);
  auto mog = cv::createBackgroundSubtractorMOG2(int(md.historyLength), md.backgroundThreshold, true);
  mog->setNMixtures(5);
  mog->setBackgroundRatio(md.backgroundRatio);
  mog->setVarThresholdGen(md.matchThreshold);
  mog->setVarInit(md.initialVariance);
  mog->setVarMin(md.minVariance);
  mog->setVarMax(md.maxVariance);
  mog->setComplexityReductionThreshold(md.complexityReduction);
  mog->setShadowValue(md.shadowValue);
  mog->setShadowThreshold(md.shadowRatio);
  cv::setNumThreads(1);
  std::mt19937 rng(3);
  std::vector<uint8_t> mask(w * h);
  long diff = 0, total = 0;
  for (int t = 0; t < 60; ++t) {
    auto f = makeFrame(w, h, step, t, rng);
    ASSERT_EQ(ovkiFGMMForeground_8u_C3R(f.data(), step, mask.data(), w, {w, h}, fx.state, nullptr, -1), StatusOk);
    // Wraps the bytes of f without copying, so f must outlive the apply call.
    cv::Mat frame(h, w, CV_8UC3, f.data()), theirs;
    mog->apply(frame, theirs, -1);
    if (t < 5) continue;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) diff += mask[y * w + x] != theirs.at<uint8_t>(y, x);
    total += w * h;
  }
  RecordProperty("mog2_differences", std::to_string(diff) + " of " + std::to_string(total));
  std::printf("MOG2 mask differences: %ld of %ld pixels\n", diff, total);
  // Frames 5 to 59 give 55 * 3072 = 168960 pixels, so up to 3379 may differ.
  EXPECT_LT(double(diff), 0.02 * double(total));
}

TEST(Fgmm, Sizes) {
  int size = -1;
  ASSERT_EQ(ovkiFGMMGetBufferSize_8u_C3R({10, 3}, 4, &size), StatusOk);
  // P = 30, R = 32, Q = 120.
  EXPECT_EQ(size, (((30 + 96 + ((960 + 62) & ~63) + 191) & ~31) + ((1920 + 31) & ~31) + 256));
  size = -1;
  EXPECT_EQ(ovkiFGMMGetBufferSize_8u_C3R({10, 3}, 256, &size), StatusBadArgument);
  // These sizes exceed what an int can report. 65536 * 65536 is 2 to the 32nd and would wrap to 0
  // in 32 bits, so the check needs wider arithmetic. A failed query leaves size at -1.
  EXPECT_EQ(ovkiFGMMGetBufferSize_8u_C3R({8192, 8192}, 5, &size), StatusBadSize);
  EXPECT_EQ(ovkiFGMMGetBufferSize_8u_C3R({1 << 16, 1 << 16}, 16, &size), StatusBadSize);
  EXPECT_EQ(size, -1);
  ASSERT_EQ(ovkiFGMMGetBufferSize_8u_C3R({1920, 1080}, 5, &size), StatusOk);
  EXPECT_GT(size, 1920 * 1080 * 5 * 24);
}

// Calls with several faults at once pin which one is reported: null pointer, then step where there
// is one, then size, then component count. Buffers and state are compared with copies to show that
// a rejected call writes nothing.
TEST(Fgmm, ErrorsInOrderWriteNothing) {
  const int w = 4, h = 3;
  FgmmModel md = defaultModel(false);
  int size = 7;
  EXPECT_EQ(ovkiFGMMGetBufferSize_8u_C3R({w, h}, 2, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMGetBufferSize_8u_C3R({0, h}, 0, &size), StatusBadSize);
  EXPECT_EQ(ovkiFGMMGetBufferSize_8u_C3R({w, h}, 0, &size), StatusBadArgument);
  EXPECT_EQ(size, 7);

  Fixture fx(w, h, 2, md);
  std::vector<uint8_t> before = fx.mem;
  EXPECT_EQ(ovkiFGMMInit_8u_C3R({w, h}, 2, nullptr, fx.state), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMInit_8u_C3R({w, h}, 2, &md, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMInit_8u_C3R({w, -1}, 0, &md, fx.state), StatusBadSize);
  EXPECT_EQ(ovkiFGMMInit_8u_C3R({w, h}, 0, &md, fx.state), StatusBadArgument);
  EXPECT_EQ(ovkiFGMMInit_8u_C3R({w, h}, 300, &md, fx.state), StatusBadArgument);
  EXPECT_EQ(fx.mem, before);

  std::vector<uint8_t> src(3 * w * h, 50), mask(w * h, 9), bg(3 * w * h, 9);
  const std::vector<uint8_t> mask0 = mask, bg0 = bg;
  FgmmModel bad = md;
  // Three components exceed the 2 the state was made for. The same model also rides along in calls
  // that must fail earlier, on step or size.
  bad.componentCount = 3;
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(nullptr, 3 * w, mask.data(), w, {w, h}, fx.state, &md, -1), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 3 * w, nullptr, w, {w, h}, fx.state, &md, -1), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 3 * w, mask.data(), w, {w, h}, nullptr, &md, -1), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 0, mask.data(), w, {0, h}, fx.state, &bad, -1), StatusBadStep);
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 3 * w, mask.data(), 0, {w, h}, fx.state, &md, -1), StatusBadStep);
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 3 * w, mask.data(), w, {0, h}, fx.state, &bad, -1), StatusBadSize);
  // The state keeps the size of its init.
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 3 * w, mask.data(), w, {w - 1, h}, fx.state, &md, -1), StatusBadSize);
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 3 * w, mask.data(), w, {w, h}, fx.state, &bad, -1), StatusBadArgument);
  bad.componentCount = 0;
  EXPECT_EQ(ovkiFGMMForeground_8u_C3R(src.data(), 3 * w, mask.data(), w, {w, h}, fx.state, &bad, -1), StatusBadArgument);
  EXPECT_EQ(mask, mask0);
  EXPECT_EQ(fx.mem, before);  // frame count not advanced

  EXPECT_EQ(ovkiFGMMBackground_8u_C3R(nullptr, 3 * w, {w, h}, fx.state), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMBackground_8u_C3R(bg.data(), 3 * w, {w, h}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFGMMBackground_8u_C3R(bg.data(), 0, {0, h}, fx.state), StatusBadStep);
  EXPECT_EQ(ovkiFGMMBackground_8u_C3R(bg.data(), 3 * w, {w, 0}, fx.state), StatusBadSize);
  EXPECT_EQ(ovkiFGMMBackground_8u_C3R(bg.data(), 3 * w, {w, h + 1}, fx.state), StatusBadSize);
  EXPECT_EQ(bg, bg0);
}

}  // namespace
