// Float erosion and dilation to the bit: every running extreme starts from
// the lowest (dilation) or highest (erosion) finite float and takes its
// operands in order with the rule max(a, b) = a if a > b else b (min
// likewise), so a NaN survives only as the last operand and a tie of zeros
// goes to the later one. Rectangles reduce each row along its taps, then
// the row results down the column (rows of three taps start from tap 0
// below their last multiple of 32 elements); other masks take their cells row by row,
// columns ascending. The full 3 x 3 window starts from no neutral value:
// each column reduces from its top row to v0, v1, v2 (left to right), and
// the output is max(v2, max(v1, v0)). Checked on single windows whose
// outcome the order decides and against a plain model on images of
// infinities, zeros of both signs, the finite bounds and NaN; and the
// 16-bit masks on windows of their type's bounds.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/guarded.h"
#include "vision/morph_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Plane;

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

template <bool kMax>
float ext(float acc, float v) {
  return kMax ? (acc > v ? acc : v) : (acc < v ? acc : v);
}

std::uint32_t bits(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  return u;
}

bool same(float a, float b) { return (std::isnan(a) && std::isnan(b)) || bits(a) == bits(b); }

struct MaskBytes {
  int w, h;
  std::vector<std::uint8_t> bytes;  // empty: the full rectangle
  std::vector<std::uint8_t> all() const {
    return bytes.empty() ? std::vector<std::uint8_t>(std::size_t(w) * h, 1) : bytes;
  }
};

// The model of one output: the cells of the mask over the window whose
// top-left is (x0, y0).
template <bool kMax, int C>
float model(const Plane<float>& p, const MaskBytes& m, int x0, int y0, int ch) {
  const float start = kMax ? -FLT_MAX : FLT_MAX;
  const std::vector<std::uint8_t> cells = m.all();
  if (m.bytes.empty() && m.w == 3 && m.h == 3) {
    float v[3];
    for (int k = 0; k < 3; ++k)
      v[k] = ext<kMax>(ext<kMax>(p.at(x0 + k, y0, ch), p.at(x0 + k, y0 + 1, ch)), p.at(x0 + k, y0 + 2, ch));
    return ext<kMax>(v[2], ext<kMax>(v[1], v[0]));
  }
  if (m.bytes.empty()) {
    float col = start;
    for (int r = 0; r < m.h; ++r) {
      // Rows of three taps start from tap 0 below the row's last multiple
      // of 32 elements.
      const bool tapZero = m.w == 3 && (x0 + 1) * C + ch < ((p.w * C) & ~31);
      float row = tapZero ? p.at(x0, y0 + r, ch) : start;
      for (int k = 0; k < m.w; ++k) {
        const float v = p.at(x0 + k, y0 + r, ch);
        row = ext<kMax>(row, v);
      }
      col = ext<kMax>(col, row);
    }
    return col;
  }
  float acc = start;
  for (int r = 0; r < m.h; ++r)
    for (int k = 0; k < m.w; ++k)
      if (cells[std::size_t(r) * m.w + k] != 0) acc = ext<kMax>(acc, p.at(x0 + k, y0 + r, ch));
  return acc;
}

template <int C>
StatusCode sizes(ImageSize roi, ImageSize mask, int* s, int* b) {
  if constexpr (C == 1) return ovkiMorphologyBorderGetSize_32f_C1R(roi, mask, s, b);
  if constexpr (C == 3) return ovkiMorphologyBorderGetSize_32f_C3R(roi, mask, s, b);
  if constexpr (C == 4) return ovkiMorphologyBorderGetSize_32f_C4R(roi, mask, s, b);
}

template <int C>
StatusCode initSpec(ImageSize roi, const std::uint8_t* mask, ImageSize m, MorphologySpec* spec, std::uint8_t* buf) {
  if constexpr (C == 1) return ovkiMorphologyBorderInit_32f_C1R(roi, mask, m, spec, buf);
  if constexpr (C == 3) return ovkiMorphologyBorderInit_32f_C3R(roi, mask, m, spec, buf);
  if constexpr (C == 4) return ovkiMorphologyBorderInit_32f_C4R(roi, mask, m, spec, buf);
}

// Runs the operation on p's region, every side read from the margin, and
// returns the destination.
template <bool kMax, int C>
std::vector<float> apply(Plane<float>& p, const MaskBytes& m) {
  const ImageSize roi{p.w, p.h}, ms{m.w, m.h};
  const std::vector<std::uint8_t> cells = m.all();
  int ss = 0, bs = 0;
  EXPECT_EQ(sizes<C>(roi, ms, &ss, &bs), StatusOk);
  ovktest::GuardedBytes spec(ss), buf(bs);
  EXPECT_EQ(initSpec<C>(roi, cells.data(), ms, reinterpret_cast<MorphologySpec*>(spec.data()), buf.data()),
            StatusOk);
  std::vector<float> dst(std::size_t(p.w) * p.h * C);
  const float value[4] = {};
  EXPECT_EQ((ovktest::erodeDilate32<kMax, float, C>(p.roi(), p.step(), dst.data(), p.w * C * 4, roi, BorderInMemAll,
                                                    value, reinterpret_cast<const MorphologySpec*>(spec.data()),
                                                    buf.data())),
            StatusOk);
  EXPECT_TRUE(spec.canariesIntact() && buf.canariesIntact());
  return dst;
}

struct Window {
  const char* what;
  MaskBytes mask;
  std::vector<float> values;  // the set cells in order (row by row, columns ascending)
  float dilated;              // the dilation of the values; erosion is checked on their negations
};

MaskBytes rect(int w, int h) { return MaskBytes{w, h, {}}; }

MaskBytes cells(int w, int h, std::initializer_list<int> set) {
  MaskBytes m{w, h, std::vector<std::uint8_t>(std::size_t(w) * h, 0)};
  for (int i : set) m.bytes[i] = 1;
  return m;
}

MaskBytes crossMask(int s) {
  MaskBytes m{s, s, std::vector<std::uint8_t>(std::size_t(s) * s, 0)};
  for (int i = 0; i < s * s; ++i)
    if (i / s == s / 2 || i % s == s / 2) m.bytes[i] = 1;
  return m;
}

std::vector<float> filled(int n, float v, std::initializer_list<std::pair<int, float>> at = {}) {
  std::vector<float> out(n, v);
  for (auto [i, x] : at) out[i < 0 ? n + i : i] = x;
  return out;
}

std::vector<Window> windows() {
  const MaskBytes cross5 = crossMask(5), cross7 = crossMask(7);
  MaskBytes holed = {5, 5, std::vector<std::uint8_t>(25, 1)};
  holed.bytes[12] = 0;  // 24 cells: four groups of the column pass
  std::vector<Window> out;
  auto add = [&](const char* what, const MaskBytes& m, std::vector<float> values, float dilated) {
    out.push_back(Window{what, m, std::move(values), dilated});
  };
  add("infinities, 5x5", rect(5, 5), filled(25, -kInf), -FLT_MAX);
  add("infinities, 7x3", rect(7, 3), filled(21, -kInf), -FLT_MAX);
  add("infinities, 3x1", rect(3, 1), filled(3, -kInf), -FLT_MAX);
  add("infinities, 3x3", rect(3, 3), filled(9, -kInf), -kInf);
  add("NaN row, then infinities, 3x5", rect(3, 5), filled(15, 1, {{11, kNaN}, {12, -kInf}, {13, -kInf}, {14, -kInf}}),
      -kInf);
  add("NaN ending a row of 3x3", rect(3, 3), filled(9, 1, {{0, 9}, {5, kNaN}}), 9);
  add("infinities, cross 5x5", cross5, filled(9, -kInf), -FLT_MAX);
  add("infinities, two cells", cells(3, 1, {0, 2}), filled(2, -kInf), -FLT_MAX);
  add("NaN first of three taps", rect(3, 1), {kNaN, 1, 2}, 2);
  add("NaN last of three taps", rect(3, 1), {1, 2, kNaN}, kNaN);
  add("NaN first of three rows", rect(1, 3), {kNaN, 1, 2}, 2);
  add("NaN last of three rows", rect(1, 3), {1, 2, kNaN}, kNaN);
  add("NaN at tap 8 of 11", rect(11, 1), filled(11, 1, {{0, 9}, {7, kNaN}}), 1);
  add("NaN at tap 11 of 11", rect(11, 1), filled(11, 1, {{0, 9}, {-1, kNaN}}), kNaN);
  add("NaN at row 8 of 11", rect(1, 11), filled(11, 1, {{0, 9}, {7, kNaN}}), 1);
  add("NaN at row 11 of 11", rect(1, 11), filled(11, 1, {{0, 9}, {-1, kNaN}}), kNaN);
  add("NaN then 5", cells(3, 1, {0, 2}), {kNaN, 5}, 5);
  add("5 then NaN", cells(1, 3, {0, 2}), {5, kNaN}, kNaN);
  add("NaN at cell 9 of 13", cross7, filled(13, 1, {{0, 9}, {8, kNaN}}), 1);
  add("NaN at cell 13 of 13", cross7, filled(13, 1, {{0, 9}, {-1, kNaN}}), kNaN);
  add("NaN at cell 9 of 9", cross5, filled(9, 1, {{0, 9}, {-1, kNaN}}), kNaN);
  add("NaN at cell 9 of 24", holed, filled(24, 1, {{0, 9}, {8, kNaN}}), 1);
  add("NaN at cell 24 of 24", holed, filled(24, 1, {{0, 9}, {-1, kNaN}}), kNaN);
  add("zeros, +0 last of taps", rect(5, 1), {-0.0f, 0.0f, -0.0f, -0.0f, 0.0f}, 0.0f);
  add("zeros, -0 last of taps", rect(5, 1), {0.0f, 0.0f, -0.0f, 0.0f, -0.0f}, -0.0f);
  add("zeros, -0 last of 5x5", rect(5, 5), filled(25, 0.0f, {{-1, -0.0f}}), -0.0f);
  add("zeros, -0 last of cells", cross5, filled(9, 0.0f, {{-1, -0.0f}}), -0.0f);
  add("zeros, +0 last of 13 cells", cross7, filled(13, -0.0f, {{-1, 0.0f}}), 0.0f);
  return out;
}

// Output (0, 0) of a region 37 pixels wide (vector steps and a last
// overlapping vector) whose window holds the values; every channel the same.
template <bool kMax, int C>
void checkWindows() {
  for (const Window& w : windows()) {
    SCOPED_TRACE(::testing::Message() << w.what << (kMax ? " dilate" : " erode") << " C" << C);
    const int W = w.mask.w, H = w.mask.h;
    Plane<float> p(37, H + 2, C, 12, 1, 0, 1);
    const std::vector<std::uint8_t> set = w.mask.all();
    const int ax = (W - 1) / 2, ay = (H - 1) / 2;
    std::size_t k = 0;
    for (int r = 0; r < H; ++r)
      for (int c = 0; c < W; ++c)
        if (set[std::size_t(r) * W + c] != 0) {
          const float v = kMax ? w.values[k] : -w.values[k];
          for (int ch = 0; ch < C; ++ch)
            p.data[std::size_t(r - ay + p.m) * p.stride + (c - ax + p.m) * C + ch] = v;
          ++k;
        }
    ASSERT_EQ(k, w.values.size());
    const std::vector<float> dst = apply<kMax, C>(p, w.mask);
    const float expect = kMax ? w.dilated : -w.dilated;
    for (int ch = 0; ch < C; ++ch)
      EXPECT_TRUE(same(dst[ch], expect)) << "channel " << ch << " got " << dst[ch] << " bits " << std::hex
                                         << bits(dst[ch]) << " expected " << expect;
  }
}

TEST(MorphFloatOrder, WindowsTheOrderDecides) {
  checkWindows<true, 1>();
  checkWindows<false, 1>();
  checkWindows<true, 3>();
  checkWindows<false, 4>();
}

// Whole images of special values against the model: rectangles on the
// paired path (5 and 7 high) with and without NaN, many taps and rows, the
// 3 x 3 window, masks of 2, 9, 13 and 24 cells; regions wider and narrower
// than a vector.
template <bool kMax, int C>
void againstModel(int w, int h, bool withNaN, std::uint32_t seed) {
  static const float kSpecial[] = {0.0f, -0.0f, 1.0f, -1.0f, FLT_MAX, -FLT_MAX, kInf, -kInf, 2.0f, kNaN};
  MaskBytes holed = {5, 5, std::vector<std::uint8_t>(25, 1)};
  holed.bytes[7] = 0;
  const std::vector<MaskBytes> masks = {rect(5, 5), rect(7, 7), rect(3, 5), rect(11, 3),   rect(3, 11),        rect(3, 3), rect(3, 1),
                                        rect(1, 5), crossMask(5), crossMask(7), cells(3, 3, {0, 8}), holed};
  for (const MaskBytes& m : masks) {
    SCOPED_TRACE(::testing::Message() << "mask " << m.w << "x" << m.h << (m.bytes.empty() ? " full" : "")
                                      << (kMax ? " dilate" : " erode") << " C" << C << " " << w << "x" << h
                                      << (withNaN ? " with NaN" : ""));
    Plane<float> p(w, h, C, 6, 1, 0, 1);
    for (float& v : p.data) {
      seed = seed * 1103515245u + 12345u;
      const std::uint32_t r = (seed >> 16) % 64;
      v = r < 9 ? kSpecial[r] : (withNaN && r == 9) ? kNaN : kSpecial[r % 4];
    }
    const std::vector<float> dst = apply<kMax, C>(p, m);
    const int ax = (m.w - 1) / 2, ay = (m.h - 1) / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int ch = 0; ch < C; ++ch) {
          const float got = dst[(std::size_t(y) * w + x) * C + ch];
          const float want = model<kMax, C>(p, m, x - ax, y - ay, ch);
          ASSERT_TRUE(same(got, want)) << "at " << x << "," << y << "," << ch << " got " << got << " want " << want;
        }
  }
}

TEST(MorphFloatOrder, ImagesOfSpecialValues) {
  for (bool withNaN : {false, true}) {
    againstModel<true, 1>(37, 12, withNaN, 1);
    againstModel<false, 1>(37, 12, withNaN, 2);
    againstModel<true, 1>(3, 9, withNaN, 3);
    againstModel<false, 3>(13, 11, withNaN, 4);
    againstModel<true, 4>(9, 11, withNaN, 5);
  }
}

}  // namespace

// The 16-bit masks start from the first cell, which gives the extreme that
// a start from 0 or 65535 (16u), -32768 or 32767 (16s) gives over a
// nonempty mask; the bound itself comes through.
template <bool kMax, class T>
void boundWindow(T fill) {
  const MaskBytes m = crossMask(5);
  const std::vector<std::uint8_t> set = m.all();
  const ImageSize roi{37, 7}, ms{5, 5};
  int ss = 0, bs = 0;
  if constexpr (std::is_same_v<T, std::uint16_t>)
    ASSERT_EQ(ovkiMorphologyBorderGetSize_16u_C1R(roi, ms, &ss, &bs), StatusOk);
  else
    ASSERT_EQ(ovkiMorphologyBorderGetSize_16s_C1R(roi, ms, &ss, &bs), StatusOk);
  ovktest::GuardedBytes spec(ss), buf(bs);
  auto* sp = reinterpret_cast<MorphologySpec*>(spec.data());
  if constexpr (std::is_same_v<T, std::uint16_t>)
    ASSERT_EQ(ovkiMorphologyBorderInit_16u_C1R(roi, set.data(), ms, sp, buf.data()), StatusOk);
  else
    ASSERT_EQ(ovkiMorphologyBorderInit_16s_C1R(roi, set.data(), ms, sp, buf.data()), StatusOk);
  std::vector<T> src(std::size_t(roi.width) * roi.height, fill), dst(src.size());
  const T value[1] = {fill};
  ASSERT_EQ((ovktest::erodeDilate32<kMax, T, 1>(src.data(), roi.width * 2, dst.data(), roi.width * 2, roi,
                                                BorderReplicate, value, sp, buf.data())),
            StatusOk);
  EXPECT_EQ(dst, src);
}

TEST(MorphFloatOrder, SixteenBitMasksKeepTheBound) {
  boundWindow<true, std::int16_t>(-32768);
  boundWindow<false, std::int16_t>(32767);
  boundWindow<false, std::uint16_t>(65535);
  boundWindow<true, std::uint16_t>(0);
}
