// Accurate (float) linear resize of three-channel 8u images, replicated and
// mirrored edges, tile by tile, against a model of its arithmetic: inside,
// row values fma(tx, b - a, a) and the column value fma(ty, r1 - r0, r0);
// replicated edges as the same with the outside taps on the edge pixel;
// mirrored edge rows and columns (a tap at -1 or at the extent) as r =
// fma(tx, dA, a0), d = fma(tx, dB, b0 - r), fma(d, ty, r) on the reflected
// taps. Within 1 of OpenCV's INTER_LINEAR.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/random.h"
#include "ovki.h"

namespace {

struct Tap {
  int64_t f;
  float t;
};

Tap tapOf(int64_t i, int64_t S, int64_t D) {
  const double x = (double(i) + 0.5) * double(S) / double(D) - 0.5;
  const double f = std::floor(x);
  return {int64_t(f), float(x - f)};
}

uint8_t toByte(float v) {
  const float r = std::nearbyint(v);
  return uint8_t(r < 0 ? 0 : (r > 255 ? 255 : r));
}

std::vector<uint8_t> model(const std::vector<uint8_t>& src, int w, int h, int dw, int dh, bool mirror) {
  std::vector<uint8_t> out(size_t(dw) * dh * 3);
  auto px = [&](int64_t r, int64_t c, int ch) { return float(src[(size_t(r) * w + c) * 3 + ch]); };
  auto clampTap = [](int64_t t, int64_t n) { return std::min<int64_t>(std::max<int64_t>(t, 0), n - 1); };
  for (int y = 0; y < dh; ++y) {
    const Tap ty = tapOf(y, h, dh);
    const bool rowBand = ty.f < 0 || ty.f + 1 > h - 1;
    for (int x = 0; x < dw; ++x) {
      const Tap tx = tapOf(x, w, dw);
      const bool colBand = tx.f < 0 || tx.f + 1 > w - 1;
      for (int ch = 0; ch < 3; ++ch) {
        float v;
        if (mirror && (rowBand || colBand)) {
          auto m = [](int64_t t, int64_t n) { return t < 0 ? -t : (t >= n ? 2 * n - 2 - t : t); };
          const int64_t a = m(ty.f, h), b = m(ty.f + 1, h), c0 = m(tx.f, w), c1 = m(tx.f + 1, w);
          const float ra = std::fma(tx.t, px(a, c1, ch) - px(a, c0, ch), px(a, c0, ch));
          const float d = std::fma(tx.t, px(b, c1, ch) - px(b, c0, ch), px(b, c0, ch) - ra);
          v = std::fma(d, ty.t, ra);
        } else {
          const int64_t a = clampTap(ty.f, h), b = clampTap(ty.f + 1, h);
          const int64_t c0 = clampTap(tx.f, w), c1 = clampTap(tx.f + 1, w);
          const float r0 = std::fma(tx.t, px(a, c1, ch) - px(a, c0, ch), px(a, c0, ch));
          const float r1 = std::fma(tx.t, px(b, c1, ch) - px(b, c0, ch), px(b, c0, ch));
          v = std::fma(ty.t, r1 - r0, r0);
        }
        out[(size_t(y) * dw + x) * 3 + ch] = toByte(v);
      }
    }
  }
  return out;
}

// The 32-bit forms: the linear record switched to float weights, which
// these forms take with either border.
std::vector<uint8_t> resizeTiles(const std::vector<uint8_t>& src, int w, int h, int dw, int dh, int border, int tw,
                                 int th) {
  int specSize = 0, initSize = 0;
  EXPECT_EQ(ovkiResizeGetSize_8u({w, h}, {dw, dh}, InterpLinear, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(static_cast<size_t>(specSize));
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  EXPECT_EQ(ovkiResizeLinearInit_8u({w, h}, {dw, dh}, spec), StatusOk);
  EXPECT_EQ(ovkiResizeSetMode(HintAccurate, spec), StatusOk);
  std::vector<uint8_t> dst(size_t(dw) * dh * 3, 0);
  for (int y = 0; y < dh; y += th)
    for (int x = 0; x < dw; x += tw) {
      const ImageSize t{std::min(tw, dw - x), std::min(th, dh - y)};
      int bufSize = 0;
      EXPECT_EQ(ovkiResizeGetBufferSize_8u(spec, t, 3, &bufSize), StatusOk);
      std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
      ImagePoint so{};
      EXPECT_EQ(ovkiResizeGetSrcOffset_8u(spec, {x, y}, &so), StatusOk);
      EXPECT_EQ(ovkiResizeLinear_8u_C3R(src.data() + (size_t(so.y) * w + so.x) * 3, w * 3,
                                        dst.data() + (size_t(y) * dw + x) * 3, dw * 3, {x, y}, t, BorderType(border),
                                        nullptr, spec, buf.data()),
                StatusOk);
    }
  return dst;
}

TEST(ResizeLinear8uC3, BothBordersAgainstTheModelAnyTiling) {
  struct Z {
    int w, h, dw, dh;
  };
  for (Z z : {Z{16, 10, 64, 40}, Z{33, 17, 50, 23}, Z{40, 30, 40, 30}, Z{61, 45, 27, 19}, Z{9, 7, 31, 12}})
    for (int border : {int(BorderReplicate), int(BorderMirror)}) {
      SCOPED_TRACE(::testing::Message() << z.w << "x" << z.h << " -> " << z.dw << "x" << z.dh << " border " << border);
      const auto src = ovktest::uniform<uint8_t>(size_t(z.w) * z.h * 3, 0, 255, uint64_t(z.w * 13 + z.dw));
      const std::vector<uint8_t> want = model(src, z.w, z.h, z.dw, z.dh, border == BorderMirror);
      for (auto [tw, th] : {std::pair{z.dw, z.dh}, std::pair{7, 5}, std::pair{3, 64}}) {
        EXPECT_EQ(resizeTiles(src, z.w, z.h, z.dw, z.dh, border, tw, th), want) << "tiles " << tw << "x" << th;
      }
      if (border == BorderReplicate) {
        cv::Mat s(z.h, z.w, CV_8UC3, const_cast<uint8_t*>(src.data())), r;
        cv::resize(s, r, cv::Size(z.dw, z.dh), 0, 0, cv::INTER_LINEAR);
        int worst = 0;
        for (size_t i = 0; i < want.size(); ++i) worst = std::max(worst, std::abs(int(want[i]) - int(r.data[i])));
        EXPECT_LE(worst, 1);
      }
    }
}

// Enlarging 4x: rows 0 and 1 sample -1 with weights 0.625 and 0.875; with
// the mirror, row 0 is r(1) + 0.625 (r(0) - r(1)).
TEST(ResizeLinear8uC3, MirroredFirstRows) {
  std::vector<uint8_t> src(2 * 2 * 3);
  for (int c = 0; c < 6; ++c) src[c] = 40, src[6 + c] = 200;  // row 0: 40, row 1: 200
  const std::vector<uint8_t> got = resizeTiles(src, 2, 2, 8, 8, BorderMirror, 8, 8);
  EXPECT_EQ(got[0], toByte(200 + 0.625f * (40 - 200)));
  EXPECT_EQ(got[8 * 3], toByte(200 + 0.875f * (40 - 200)));
  const std::vector<uint8_t> rep = resizeTiles(src, 2, 2, 8, 8, BorderReplicate, 8, 8);
  EXPECT_EQ(rep[0], 40);
  EXPECT_EQ(rep[8 * 3], 40);
}

}  // namespace
