// Accurate (float) linear resize of 8u, 16u and 16s images, pinned to its
// two single-rounding passes: row value fma(w, b - a, a), column value
// fma(t, r1 - r0, r0), rounded to nearest even and saturated. Ratios whose
// weights are exact (2:1 gives 0.5, 1:2 gives 0.25 and 0.75) make the model
// exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/random.h"
#include "ovki.h"

namespace {

// The resize of a whole w x h image into dw x dh, one tile, replicated edges.
template <class T>
std::vector<T> resize(const std::vector<T>& src, int w, int h, int dw, int dh, int C) {
  int64_t specSize = 0, initSize = 0;
  const int type = sizeof(T) == 1 ? Type8u : (std::is_signed<T>::value ? Type16s : Type16u);
  EXPECT_EQ(ovkiResizeGetSize_L({w, h}, {dw, dh}, type, InterpLinear, 0, &specSize, &initSize), StatusOk);
  std::vector<std::uint8_t> mem(static_cast<std::size_t>(specSize));
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  if constexpr (sizeof(T) == 1) {
    EXPECT_EQ(ovkiResizeLinearInit_8u_L({w, h}, {dw, dh}, HintAccurate, spec), StatusOk);
  } else {
    EXPECT_EQ(ovkiResizeLinearInit_L({w, h}, {dw, dh}, type, spec), StatusOk);
  }
  int64_t bufSize = 0;
  EXPECT_EQ(ovkiResizeGetBufferSize_L(spec, {dw, dh}, static_cast<uint32_t>(C), &bufSize), StatusOk);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize));
  std::vector<T> dst(static_cast<std::size_t>(dw) * dh * C);
  const int64_t ss = int64_t{w} * C * sizeof(T), ds = int64_t{dw} * C * sizeof(T);
  StatusCode st = StatusOk;
  auto* s = src.data();
  auto* d = dst.data();
  if constexpr (sizeof(T) == 1) {
    st = C == 1 ? ovkiResizeLinear_8u_C1R_L(s, ss, d, ds, {0, 0}, {dw, dh}, BorderReplicate, nullptr, spec, buf.data())
                : ovkiResizeLinear_8u_C4R_L(s, ss, d, ds, {0, 0}, {dw, dh}, BorderReplicate, nullptr, spec, buf.data());
  } else if constexpr (std::is_signed<T>::value) {
    st = C == 1 ? ovkiResizeLinear_16s_C1R_L(s, ss, d, ds, {0, 0}, {dw, dh}, BorderReplicate, nullptr, spec, buf.data())
                : ovkiResizeLinear_16s_C3R_L(s, ss, d, ds, {0, 0}, {dw, dh}, BorderReplicate, nullptr, spec, buf.data());
  } else {
    st = C == 1 ? ovkiResizeLinear_16u_C1R_L(s, ss, d, ds, {0, 0}, {dw, dh}, BorderReplicate, nullptr, spec, buf.data())
                : ovkiResizeLinear_16u_C4R_L(s, ss, d, ds, {0, 0}, {dw, dh}, BorderReplicate, nullptr, spec, buf.data());
  }
  EXPECT_EQ(st, StatusOk);
  return dst;
}

// Sampling point of destination position i: (i + 0.5) S / D - 0.5, its
// floor and fraction; false when a tap leaves the source (the edge pixels
// have their own border processors and are not pinned here).
bool tap(int i, int S, int D, int* i0, int* i1, float* w) {
  const double x = (i + 0.5) * S / D - 0.5;
  const double f = std::floor(x);
  *w = static_cast<float>(x - f);
  *i0 = static_cast<int>(f);
  *i1 = *i0 + 1;
  return *i0 >= 0 && *i1 <= S - 1;
}

// The model at interior pixels; the others are copied from `got`.
template <class T>
std::vector<T> model(const std::vector<T>& src, int w, int h, int dw, int dh, int C, std::vector<T> out) {
  for (int y = 0; y < dh; ++y) {
    int r0, r1;
    float t;
    if (!tap(y, h, dh, &r0, &r1, &t)) continue;
    for (int x = 0; x < dw; ++x) {
      int c0, c1;
      float wx;
      if (!tap(x, w, dw, &c0, &c1, &wx)) continue;
      for (int c = 0; c < C; ++c) {
        auto row = [&](int r) {
          const float a = static_cast<float>(src[(static_cast<std::size_t>(r) * w + c0) * C + c]);
          const float b = static_cast<float>(src[(static_cast<std::size_t>(r) * w + c1) * C + c]);
          return std::fma(wx, b - a, a);
        };
        const float u = row(r0), l = row(r1);
        const double v = std::nearbyint(std::fma(t, l - u, u));
        const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
        out[(static_cast<std::size_t>(y) * dw + x) * C + c] = static_cast<T>(std::clamp(v, lo, hi));
      }
    }
  }
  return out;
}

template <class T>
void checkRatios(int C, const char* name) {
  struct Z {
    int w, h, dw, dh;
  };
  for (Z z : {Z{40, 30, 80, 60}, Z{33, 17, 66, 34}, Z{64, 8, 128, 16}}) {
    const std::vector<T> src = ovktest::uniform<T>(static_cast<std::size_t>(z.w) * z.h * C,
                                                   std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                                   static_cast<std::uint64_t>(z.w * 7 + C));
    const std::vector<T> got = resize(src, z.w, z.h, z.dw, z.dh, C);
    EXPECT_EQ(got, model(src, z.w, z.h, z.dw, z.dh, C, got)) << name << " " << z.w;
  }
}

TEST(ResizeLinearFloat, EnlargementMatchesFmaModel) {
  checkRatios<std::uint8_t>(1, "8u C1");
  checkRatios<std::uint8_t>(4, "8u C4");
  checkRatios<std::uint16_t>(1, "16u C1");
  checkRatios<std::uint16_t>(4, "16u C4");
  checkRatios<std::int16_t>(1, "16s C1");
  checkRatios<std::int16_t>(3, "16s C3");
}

// 2:1 in 8u: the weights are 0.5, so 127 and 128 give 127.5 -> 128 and 126
// and 127 give 126.5 -> 126 (ties to even); equal rows keep the column pass
// exact.
TEST(ResizeLinearFloat, HalfwayValuesRoundToEven) {
  std::vector<std::uint8_t> src(8 * 2);
  const std::uint8_t row[8] = {127, 128, 126, 127, 0, 1, 254, 255};
  for (int r = 0; r < 2; ++r) std::copy(row, row + 8, src.begin() + 8 * r);
  const std::vector<std::uint8_t> got = resize(src, 8, 2, 4, 1, 1);
  EXPECT_EQ(got, (std::vector<std::uint8_t>{128, 126, 0, 254}));
  EXPECT_EQ(got, model(src, 8, 2, 4, 1, 1, got));
}

}  // namespace
