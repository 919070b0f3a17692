// Template-matching internals: the plans of the cross-correlation and
// squared-distance planners, the row-range forward FFT against the full
// 2-D transform, the conjugation pattern and the zero-padding loaders.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "image/norm/match.h"
#include "image/norm/match_plane.h"
#include "ovki.h"

namespace {

using ovk::TemplateMatchPlan;

// Builds a plan from zero, sets only the inputs and lets the chosen planner fill in the rest. The
// flag sqr selects the squared-distance planner. EXPECT is used because ASSERT cannot appear in a
// function that returns a value.
TemplateMatchPlan plan(AlgorithmWord a, int sw, int sh, int tw, int th, bool sqr = false) {
  TemplateMatchPlan p{};
  p.algType = a;
  p.srcWidth = sw, p.srcHeight = sh, p.tplWidth = tw, p.tplHeight = th;
  EXPECT_EQ(sqr ? ovk::owniSqrDistanceNormGetSize(&p) : ovk::owniCrossCorrNormGetSize(&p), StatusOk);
  return p;
}

TEST(NormMatchInternal, Plans) {
  // The last six columns are the expected FFT, result and tile sizes. A full result measures
  // source + template - 1 (109), a valid one source - template + 1 (91), and same keeps the source
  // size. A tile is normally FFT - template + 1, so 64 - 10 + 1 = 55, but it covers the entire
  // result when that fits the FFT, as with 29 in 32.
  const struct {
    AlgorithmWord a;
    int sw, sh, tw, th;
    int fw, fh, rw, rh, tileW, tileH;
  } rows[] = {
      {AlgShapeFull, 100, 100, 10, 10, 64, 64, 109, 109, 55, 55},
      {AlgShapeValid, 100, 100, 10, 10, 64, 64, 91, 91, 55, 55},
      {AlgShapeFull, 20, 20, 10, 10, 32, 32, 29, 29, 29, 29},  // one tile: the whole result
      {AlgShapeFull, 16, 16, 10, 10, 32, 32, 25, 25, 25, 25},  // whole plan, k(25) = 5
      {AlgShapeSame, 300, 200, 1, 1, 4, 4, 300, 200, 4, 4},
      {AlgShapeValid, 12, 10, 12, 10, 16, 16, 1, 1, 5, 7},     // whole plan over the source
  };
  for (const auto& r : rows) {
    const auto p = plan(r.a | AlgNormA, r.sw, r.sh, r.tw, r.th);
    EXPECT_EQ(p.fftWidth, r.fw);
    EXPECT_EQ(p.fftHeight, r.fh);
    EXPECT_EQ(p.resultWidth, r.rw);
    EXPECT_EQ(p.resultHeight, r.rh);
    EXPECT_EQ(p.tileWidth, r.tileW) << r.sw << " " << r.tw;
    EXPECT_EQ(p.tileHeight, r.tileH);
    // Rounded up to a multiple of 64: a 55 x 55 tile needs 12100 bytes and gets 12160. The plane
    // size below is rounded to 128 in the same way.
    EXPECT_EQ(p.denomBytes, (r.tileW * r.tileH * 4 + 63) / 64 * 64);
    EXPECT_EQ(p.planeBytes, (r.fw * r.fh * 8 + 127) / 128 * 128);
    // Only a lower bound is required of the work buffer, so its exact size may change without
    // failing this test.
    EXPECT_GE(p.workBytes, r.tileW * 8);
  }
  // The squared distance always tiles: 16 x 16 with a 10 x 10 template.
  const auto q = plan(AlgShapeFull, 16, 16, 10, 10, true);
  // The tile is the full result, 16 + 10 - 1 = 25 on a side, and its 2500 bytes are rounded up to
  // 2560.
  EXPECT_EQ(q.fftWidth, 32);
  EXPECT_EQ(q.tileWidth, 25);
  EXPECT_EQ(q.denomBytes, (25 * 25 * 4 + 63) / 64 * 64);
}

TEST(NormMatchInternal, RowRangeFftEqualsFullTransform) {
  for (int ox : {0, 1, 2, 5, 9})
    for (int oy : {0, 1, 3, 9}) {
      // ox and oy are exponents, so the sizes run from 1 to 512.
      const int w = 1 << ox, h = 1 << oy;
      int specB = 0, initB = 0, workB = 0;
      ASSERT_EQ(ovkiFFTGetSize_R_32f(ox, oy, FftDivInvByN, HintNone, &specB, &initB, &workB), StatusOk);
      std::vector<std::uint8_t> spec(specB + 3), init(initB + 1), work(workB + 1);
      // An odd spec pointer: the record is read at the next multiple of 64.
      ASSERT_EQ(ovkiFFTInit_R_32f(ox, oy, FftDivInvByN, HintNone, spec.data() + 3, init.data()), StatusOk);
      // The ranges are half open: all rows, a middle part, no rows at all, and one that runs past
      // the last row. For h = 8 they are 0..8, 2..5, 4..4 and 1..13.
      for (auto [r0, r1] : {std::pair{0, h}, std::pair{h / 3, h / 2 + 1}, std::pair{h / 2, h / 2}, std::pair{1, h + 5}}) {
        if (r0 > h) continue;
        auto plane = ovktest::uniform<float>(static_cast<size_t>(w) * h, -1.0f, 1.0f, 7 + ox * 16 + oy);
        // The reference transforms a copy with the rows outside the range cleared, while the
        // row-range call gets the full data. Equal output shows that those rows were treated as
        // zeros.
        auto zeroed = plane;
        for (int y = 0; y < h; ++y)
          if (y < r0 || y >= r1)
            for (int x = 0; x < w; ++x) zeroed[static_cast<size_t>(y) * w + x] = 0.0f;
        // got starts at 99, so an element left unwritten does not match by accident.
        std::vector<float> want(zeroed.size()), got(plane.size(), 99.0f);
        ASSERT_EQ(ovkiFFTFwd_RToPack_32f_C1R(zeroed.data(), 4 * w, want.data(), 4 * w,
                                             reinterpret_cast<const Fft2DSpec*>(spec.data() + 3), work.data()),
                  StatusOk);
        // It gets the same offset spec pointer as the init call, and both must agree for the
        // record to be found.
        ASSERT_EQ(ovk::owniFFTFwd_RToPack_32f_C1R(plane.data(), 4 * w, got.data(), 4 * w, spec.data() + 3, work.data(),
                                                   r0, r1),
                  StatusOk);
        if (w == 1 || h == 1) continue;  // one row or column: transformed regardless of the range
        for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << w << "x" << h << " rows " << r0 << ".." << r1;
      }
    }
  std::vector<std::uint8_t> none(256, 0);
  float f = 0;
  EXPECT_EQ(ovk::owniFFTFwd_RToPack_32f_C1R(&f, 4, &f, 4, nullptr, none.data(), 0, 1), StatusNullPointer);
  // A zero-filled buffer is not a valid spec record and is refused with its own status, distinct
  // from the null one.
  EXPECT_EQ(ovk::owniFFTFwd_RToPack_32f_C1R(&f, 4, &f, 4, none.data(), none.data(), 0, 1), StatusSpecMismatch);
}

TEST(NormMatchInternal, Conjugation) {
  // With all ones as input, the output shows directly which elements had their sign flipped.
  std::vector<float> p(16, 1.0f);
  ovk::owniRCPack2DConj_32f_C1IR(p.data(), 16, {4, 4});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Only imaginary parts change sign. In the packed 4 x 4 layout, column 2 holds the imaginary
      // parts for the pairs formed along a row. Columns 0 and 3 are packed downwards, so their
      // single imaginary part is in row 2.
      const bool neg = (y == 2 && (x == 0 || x == 3)) || x == 2;
      EXPECT_EQ(p[y * 4 + x], neg ? -1.0f : 1.0f) << x << "," << y;
    }
  // A 2 x 2 packed spectrum is purely real, so nothing may be flipped. Zeros are used with signbit
  // because a flipped zero is -0.0, which still compares equal to 0.
  std::vector<float> two(4, 0.0f);
  ovk::owniRCPack2DConj_32f_C1IR(two.data(), 8, {2, 2});
  for (float v : two) EXPECT_FALSE(std::signbit(v));
}

TEST(NormMatchInternal, Loaders) {
  const std::vector<std::uint8_t> s = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // 3 x 3, step 3
  // Starting from -1 shows that the loader writes the zero margin itself and does not rely on a
  // cleared plane.
  std::vector<float> p(4 * 4, -1.0f);
  ovk::owniClipRectZeroTail<std::uint8_t, 1>(s.data(), 3, {3, 3}, p.data(), {4, 4});
  const float want[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 0};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], want[i]);
  // Shifted by (2, 1) into 4 x 4: columns past the plane dropped.
  std::fill(p.begin(), p.end(), -1.0f);
  ovk::owniShiftClipRectZeroTail<std::uint8_t>(s.data(), 3, {3, 3}, p.data(), {4, 4}, {2, 1});
  // The shift leaves row 0 and the first two columns at zero. Only two source columns still fit,
  // so 3, 6 and 9 are dropped.
  const float sh[16] = {0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 4, 5, 0, 0, 7, 8};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], sh[i]) << i;
  // Three channels: the right margin is 3 (W - w) floats a row.
  const std::vector<std::int16_t> c3 = {-1, 2, -3, 4, -5, 6};
  std::vector<float> q(3 * 3 * 2, -9.0f);
  ovk::owniClipRectZeroTail<std::int16_t, 3>(c3.data(), 12, {2, 1}, q.data(), {3, 2});
  // The six values of the single source row come first, then 3 * (3 - 2) = 3 zeros to its right,
  // then a second row of nine zeros.
  const float w3[18] = {-1, 2, -3, 4, -5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 18; ++i) EXPECT_EQ(q[i], w3[i]);
}

}  // namespace
