// Kernel tables of the coefficient-driven warps: the slots, the nearest and
// linear affine kernels, the nearest backward-bilinear kernels and the
// Catmull-Rom affine kernels, against plain per-pixel models over rotated
// and scaled grids, and the rounding edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "image/warp/kernels/legacy.h"

namespace {

using ovk::ownpi_WarpAffineFunc;
using ovk::ownpi_WarpBilinearBackFunc;
using ovk::image::warp::RowSpan;

// Row order of the kernel tables, with 32f between the two integer types. These are table indices,
// not the library's type codes.
constexpr int kType8u = 0, kType32f = 1, kType16u = 2;
// Layout indices 2, 3 and 5 have no kernels. kChannels runs parallel to this array, so both are
// indexed by the same li.
constexpr int kLayouts[3] = {0, 1, 4};  // C1, C3, C4
constexpr int kChannels[3] = {1, 3, 4};

// A type takes 24 entries, six layouts of four slots. 16u with layout 4 and slot 3 is 2 * 24 + 4 *
// 4 + 3 = 67.
int affineIndex(int type, int layout, int slot) { return type * 24 + layout * 4 + slot; }

TEST(WarpLegacyTables, Slots) {
  for (int t = 0; t < 3; ++t) {
    for (int l = 0; l < 6; ++l) {
      const bool filled = l == 0 || l == 1 || l == 4;
      for (int s = 0; s < 4; ++s) {
        // Slot 0 is nearest, 1 linear and 3 Catmull-Rom; slot 2 stays null. The 8u one-channel
        // linear entry is null too, so callers must not call through it.
        const bool built = filled && (s == 0 || s == 3 || (s == 1 && !(t == kType8u && l == 0)));
        EXPECT_EQ(ownpi_WarpAffineFunc[affineIndex(t, l, s)] != nullptr, built) << t << " " << l << " " << s;
      }
      // This table has three slots per layout, so a type takes 18 entries, and only the nearest
      // slot is filled.
      for (int s = 0; s < 3; ++s)
        EXPECT_EQ(ownpi_WarpBilinearBackFunc[t * 18 + l * 3 + s] != nullptr, filled && s == 0) << t << " " << l;
    }
  }
  // The Catmull-Rom entries as literal indices, which checks the table order without relying on
  // affineIndex.
  for (int i : {3, 7, 19, 27, 31, 43, 51, 55, 67}) EXPECT_NE(ownpi_WarpAffineFunc[i], nullptr) << i;
}

// ---- plain models ---------------------------------------------------------

template <class T>
struct Image {
  // Rows are packed without padding, so the byte step passed to a kernel is w * n * sizeof(T).
  int w, h, n;
  std::vector<T> px;
  T at(int x, int y, int k) const { return px[(std::size_t(y) * w + x) * n + k]; }
  T& at(int x, int y, int k) { return px[(std::size_t(y) * w + x) * n + k]; }
};

template <class T>
Image<T> randomImage(int w, int h, int n, std::uint64_t seed) {
  // Float samples run below 0 and above 255, so a kernel that saturates them like 8u would be
  // noticed. Integer samples use the full range of their type.
  Image<T> im{w, h, n, {}};
  if constexpr (std::is_same_v<T, float>) {
    im.px = ovktest::uniform<float>(std::size_t(w) * h * n, -100.0f, 300.0f, seed);
  } else {
    im.px = ovktest::uniform<T>(std::size_t(w) * h * n, 0, std::is_same_v<T, std::uint8_t> ? 255 : 65535, seed);
  }
  return im;
}

std::int32_t rnd(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

template <class T>
T sat(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    // Rounding comes before the clamp, so 286.875 becomes 287 and then 255. The value must fit 32
    // bits before it is clamped.
    const double hi = std::is_same_v<T, std::uint8_t> ? 255 : 65535;
    const std::int32_t r = rnd(v);
    return static_cast<T>(std::clamp<double>(r, 0, hi));
  }
}

// Float weights of the interior path for the four samples at offsets -1 to 2. The grouping of the
// operations matters because float results are compared bit for bit. At t = 0.5, h is 0.25 and tm
// is -0.5, which gives -1/16, 9/16, 9/16, -1/16.
void crW(float t, float* w) {
  const float h = t / 2, tm = t - 1;
  w[0] = (tm * h) * (-tm);
  w[1] = h * (3 * (t * t) - 5 * t) + 1;
  w[2] = h * ((4 * t - 3 * (t * t)) + 1);
  w[3] = t * (tm * h);
}

// Double weights of the edge path. They are the same polynomials as in crW, but f * f is formed in
// float before it is widened, and that rounding is part of the expected result.
void crWd(float f, double* w) {
  const double t = f, t2 = t * t, t3 = t2 * t;
  w[0] = (-0.5 * t3 + double(f * f)) - 0.5 * t;
  w[1] = (1.5 * t3 - 2.5 * t2) + 1;
  w[2] = (-1.5 * t3 + 2 * t2) + 0.5 * t;
  w[3] = 0.5 * t3 - 0.5 * t2;
}

// The edge path rounds halves up, unlike sat: 2.5 becomes 3 here and 2 there. Range checks come
// first, so r is within 0 to hi when 0.5 is added, and truncation cannot pass hi. Float results
// below the smallest normal value become zero.
template <class T>
T crEdgeStore(double r) {
  if constexpr (std::is_same_v<T, float>) {
    return std::fabs(r) < 1.1754943508222875e-38 ? 0.0f : static_cast<float>(r);
  } else {
    const double hi = std::is_same_v<T, std::uint8_t> ? 255 : 65535;
    if (r > hi) return static_cast<T>(hi);
    if (r < 0) return 0;
    return static_cast<T>(std::trunc(r + 0.5));
  }
}

struct CrAt {
  int ix, iy;
  float fx, fy;
  bool inside;
};

// The nudge lifts positions that accumulated just short of an integer: 2.99999995 becomes
// 3.00000005, so ix is 3 and fx is 0 after rounding to float. The cast truncates toward zero, so a
// position of -0.9 gives column 0 with a negative fraction.
CrAt crAt(double px, double py, int xMax, int yMax) {
  const double qx = px + 1e-7, qy = py + 1e-7;
  CrAt a{static_cast<int>(qx), static_cast<int>(qy), 0, 0, false};
  a.fx = float(qx) - float(a.ix);
  a.fy = float(qy) - float(a.iy);
  // The window covers ix - 1 to ix + 2, and all four columns must exist. For 23 columns xMax is 22
  // and ix may be 1 to 20; for three columns no ix qualifies. Rows follow the same rule.
  a.inside = a.ix >= 1 && a.iy >= 1 && a.ix <= xMax - 2 && a.iy <= yMax - 2;
  return a;
}

// The path is chosen by the argument and not by a.inside, because the float kernels decide it for
// a pair of pixels.
template <class T>
void crModel(const Image<T>& s, const CrAt& a, bool inside, T* out) {
  for (int k = 0; k < s.n; ++k) {
    if (inside) {
      float wx[4], wy[4], r[4];
      crW(a.fx, wx);
      crW(a.fy, wy);
      for (int j = 0; j < 4; ++j) {
        const int y = a.iy - 1 + j, x = a.ix - 1;
        // The sum is grouped as two pairs. Adding the four products from left to right could round
        // differently and break the exact comparison.
        r[j] = (wx[0] * float(s.at(x, y, k)) + wx[1] * float(s.at(x + 1, y, k))) +
               (wx[2] * float(s.at(x + 2, y, k)) + wx[3] * float(s.at(x + 3, y, k)));
      }
      out[k] = sat<T>((wy[0] * r[0] + wy[1] * r[1]) + (wy[2] * r[2] + wy[3] * r[3]));
    } else {
      double wx[4], wy[4], r[4];
      crWd(a.fx, wx);
      crWd(a.fy, wy);
      int cx[4], cy[4];
      // Each index is clamped by itself, so border samples repeat. With ix = 0 the columns are 0,
      // 0, 1, 2.
      for (int k2 = 0; k2 < 4; ++k2) {
        cx[k2] = std::clamp(a.ix - 1 + k2, 0, s.w - 1);
        cy[k2] = std::clamp(a.iy - 1 + k2, 0, s.h - 1);
      }
      for (int j = 0; j < 4; ++j)
        r[j] = (wx[0] * s.at(cx[0], cy[j], k) + wx[1] * s.at(cx[1], cy[j], k)) +
               (wx[2] * s.at(cx[2], cy[j], k) + wx[3] * s.at(cx[3], cy[j], k));
      out[k] = crEdgeStore<T>((wy[0] * r[0] + wy[1] * r[1]) + (wy[2] * r[2] + wy[3] * r[3]));
    }
  }
}

// Model of one affine slot at the destination pixel with source position
// (x, y) as the walk accumulates it.
template <class T>
void linearModel(const Image<T>& s, int layout, double x, double y, T* out) {
  int ix = static_cast<int>(x), iy = static_cast<int>(y);
  // On the last column the cell moves back by one and the fraction becomes 1, so ix + 1 stays
  // inside the image. For 23 columns, x = 22 gives ix = 21 and fx = 1. Rows work alike, so the
  // source needs at least two of both.
  if (ix == s.w - 1) --ix;
  if (iy == s.h - 1) --iy;
  const double fx = x - ix, fy = y - iy;
  for (int k = 0; k < s.n; ++k) {
    const auto p00 = s.at(ix, iy, k), p01 = s.at(ix + 1, iy, k), p10 = s.at(ix, iy + 1, k),
               p11 = s.at(ix + 1, iy + 1, k);
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      // Weights have 14 fraction bits. The horizontal pass drops 8 bits and keeps 6, the vertical
      // pass brings that to 20, and 524288 is one half at that scale. For 0 and 255 at fx = 0.5,
      // top and bottom are 255 * 8192 >> 8 = 8160, and (8160 * 16384 + 524288) >> 20 = 128.
      const int wx = rnd(fx * 16384.0), wy = rnd(fy * 16384.0);
      const int top = (p00 * (16384 - wx) + p01 * wx) >> 8, bottom = (p10 * (16384 - wx) + p11 * wx) >> 8;
      out[k] = static_cast<T>((top * (16384 - wy) + bottom * wy + 524288) >> 20);
      continue;
    }
    const float gx = float(fx), gy = float(fy), a = p00, b = p01, c = p10, d = p11;
    float v;
    // The three forms are equal in exact arithmetic but round differently in float. One-channel
    // 16u blends vertically first, one-channel 32f horizontally first, and the interleaved layouts
    // use differences.
    if (layout == 0 && std::is_same_v<T, std::uint16_t>)
      v = (a * (1 - gy) + c * gy) * (1 - gx) + (b * (1 - gy) + d * gy) * gx;
    else if (layout == 0)
      v = (a * (1 - gx) + b * gx) * (1 - gy) + (c * (1 - gx) + d * gx) * gy;
    else
      v = (a + (b - a) * gx) + ((c + (d - c) * gx) - (a + (b - a) * gx)) * gy;
    if constexpr (std::is_same_v<T, float>)
      out[k] = v;
    else
      out[k] = static_cast<T>(rnd(v));
  }
}

// Runs slot `slot` over a destination of dw x dh pixels whose rows span
// the columns where the source position of the pixel stays in
// [lo, w - 1 - hiMargin] x [lo, h - 1 - hiMargin]; compares every pixel
// with the model and checks that nothing outside the spans changed.
template <class T>
void checkAffine(int type, int li, int slot, const double* m, int sw, int sh, int dw, int dh, double lo,
                 double hiMargin) {
  const int n = kChannels[li], layout = kLayouts[li];
  const Image<T> src = randomImage<T>(sw, sh, n, 11 + li);
  Image<T> dst{dw, dh, n, std::vector<T>(std::size_t(dw) * dh * n, T(7))};
  Image<T> want = dst;
  // The two rows above and the two below the walked range keep the fill value 7, so a kernel that
  // strays outside yFirst to yLast is caught.
  const int yFirst = 2, yLast = dh - 3;
  std::vector<RowSpan> spans;
  for (int y = yFirst; y <= yLast; ++y) {
    // A span with last below first is empty. The source position is linear in x, so the accepted
    // columns of a row form one run, and its first and last column describe it fully.
    RowSpan s{0, -1};
    for (int x = 0; x < dw; ++x) {
      const double px = m[0] * x + m[1] * y + m[2], py = m[3] * x + m[4] * y + m[5];
      const bool in = px >= lo && py >= lo && px <= sw - 1 - hiMargin && py <= sh - 1 - hiMargin;
      if (in && s.last < s.first) s.first = x;
      if (in) s.last = x;
    }
    // Forces an empty span between filled rows: the kernel must write nothing there and still
    // advance its row start.
    if (y == yFirst + 3) s = RowSpan{5, 4};  // an empty row
    spans.push_back(s);
  }
  // Model, with the walk's own accumulation.
  double ry = yFirst * m[1] + m[2], sy = yFirst * m[4] + m[5];
  // The Catmull-Rom walk starts from fused multiply-adds, the other slots from separate products
  // and sums. The two can differ in the last bit, which is enough to change a truncated index or a
  // float fraction, so both are tracked.
  double bx = std::fma(m[1], double(yFirst), m[2]), by = std::fma(m[4], double(yFirst), m[5]);
  for (int y = yFirst; y <= yLast; ++y) {
    const RowSpan s = spans[y - yFirst];
    double x = s.first * m[0] + ry, yy = s.first * m[3] + sy;
    // Nearest adds the half once at the start of the span and then only steps; the truncation in
    // the loop therefore rounds to the nearest column.
    if (slot == 0) x += 0.5, yy += 0.5;
    double px = std::fma(m[0], double(s.first), bx), py = std::fma(m[3], double(s.first), by);
    for (int c = s.first; c <= s.last; ++c) {
      T* out = &want.at(c, y, 0);
      if (slot == 0) {
        for (int k = 0; k < n; ++k) out[k] = src.at(int(x), int(yy), k);
      } else if (slot == 1) {
        linearModel(src, layout, x, yy, out);
      } else {
        const CrAt a = crAt(px, py, sw - 1, sh - 1);
        bool inside = a.inside;
        // The float kernels take pixels in twos, and a pair uses the interior path only if both
        // positions allow it. In a span 4 to 8 the pairs are (4, 5) and (6, 7), while 8 stands
        // alone and decides for itself.
        if (std::is_same_v<T, float>) {
          // Pairs from the span's first pixel.
          const bool second = (c - s.first) % 2 == 1;
          // The partner's position is derived from this pixel by one step, back for the second of
          // a pair and forward for the first.
          const double ox = second ? px - m[0] : px + m[0], oy = second ? py - m[3] : py + m[3];
          const bool partner = second || c < s.last;
          if (partner) inside = inside && crAt(ox, oy, sw - 1, sh - 1).inside;
        }
        crModel(src, a, inside, out);
      }
      // Positions are accumulated, not recomputed from c, because the repeated additions carry the
      // rounding that the kernels are expected to show.
      x += m[0], yy += m[3], px += m[0], py += m[3];
    }
    ry += m[1], sy += m[4], bx += m[1], by += m[4];
  }
  const int rowBytes = dw * n * int(sizeof(T));
  // The destination pointer and the span table both start at row yFirst, not at row 0. The size
  // arguments are the last valid column and row, hence sw - 1 and sh - 1.
  ownpi_WarpAffineFunc[affineIndex(type, layout, slot)](src.px.data(), &dst.at(0, yFirst, 0),
                                                         sw * n * int(sizeof(T)), rowBytes, yFirst, yLast,
                                                         spans.data(), m, sw - 1, sh - 1, nullptr);
  // The whole buffer is compared, so pixels outside the spans must still hold 7. Floats are
  // compared by their bytes, which also tells -0 from +0.
  for (std::size_t i = 0; i < dst.px.size(); ++i) {
    if constexpr (std::is_same_v<T, float>) {
      ASSERT_EQ(std::memcmp(&dst.px[i], &want.px[i], 4), 0) << i << ": " << dst.px[i] << " vs " << want.px[i];
    } else {
      ASSERT_EQ(int(dst.px[i]), int(want.px[i])) << i;
    }
  }
}

// Rotation by about 17 degrees with a scale, and an enlargement; both
// backward (destination to source).
const double kRotate[6] = {0.83, -0.27, 6.3, 0.29, 0.81, -3.7};
// Steps of about 0.4 make neighbouring destination pixels share a source cell. The negative
// offsets put the first positions left of and above the image, so the spans do not simply start at
// column 0.
const double kEnlarge[6] = {0.37, 0.02, -0.6, -0.01, 0.41, -0.45};

TEST(WarpLegacyAffine, NearestAndLinearMatchModel) {
  for (int li = 0; li < 3; ++li) {
    for (const double* m : {kRotate, kEnlarge}) {
      SCOPED_TRACE(li);
      // The upper margin of 0.5 belongs to nearest: the last column of 23 is 22, and a position up
      // to 21.5 plus the half still truncates to 22.
      checkAffine<std::uint8_t>(kType8u, li, 0, m, 23, 19, 30, 26, 0, 0.5);
      checkAffine<float>(kType32f, li, 0, m, 23, 19, 30, 26, 0, 0.5);
      checkAffine<std::uint16_t>(kType16u, li, 0, m, 23, 19, 30, 26, 0, 0.5);
      // The one-channel 8u linear entry is null, so this combination is left out. Linear needs no
      // upper margin, since the last column is handled by moving the cell back.
      if (li != 0) checkAffine<std::uint8_t>(kType8u, li, 1, m, 23, 19, 30, 26, 0, 0);
      checkAffine<float>(kType32f, li, 1, m, 23, 19, 30, 26, 0, 0);
      checkAffine<std::uint16_t>(kType16u, li, 1, m, 23, 19, 30, 26, 0, 0);
    }
  }
}

TEST(WarpLegacyAffine, CatmullRomMatchesModel) {
  for (int li = 0; li < 3; ++li) {
    for (const double* m : {kRotate, kEnlarge}) {
      SCOPED_TRACE(li);
      // Positions from just left of the first column to the last one: both
      // the interior and the clamped edge path.
      checkAffine<std::uint8_t>(kType8u, li, 3, m, 23, 19, 30, 26, -0.9, 0);
      // The lower limit stays above -1, so truncation toward zero still gives column or row 0.
      checkAffine<float>(kType32f, li, 3, m, 23, 19, 30, 26, -0.9, 0);
      checkAffine<std::uint16_t>(kType16u, li, 3, m, 23, 19, 30, 26, -0.9, 0);
      // Three columns: every pixel takes the edge routine.
      checkAffine<std::uint8_t>(kType8u, li, 3, m, 3, 19, 30, 26, -0.9, 0);
      checkAffine<float>(kType32f, li, 3, m, 3, 19, 30, 26, -0.9, 0);
    }
  }
}

// One destination row, one span, source position x0 + i for pixel i.
template <class T>
std::vector<T> rowOf(int slot, int type, int layout, const std::vector<T>& src, int sw, int sh, double x0,
                     double y0, int count) {
  // Only layouts 0, 1 and 4 are meaningful here. The matrix is a pure shift, and a single row with
  // yFirst = yLast = 0 lets the destination step be 0.
  const int n = layout == 0 ? 1 : (layout == 1 ? 3 : 4);
  std::vector<T> dst(std::size_t(count) * n, T(99));
  const double m[6] = {1, 0, x0, 0, 1, y0};
  const RowSpan span{0, count - 1};
  ownpi_WarpAffineFunc[affineIndex(type, layout, slot)](src.data(), dst.data(), sw * n * int(sizeof(T)), 0, 0, 0,
                                                         &span, m, sw - 1, sh - 1, nullptr);
  return dst;
}

TEST(WarpLegacyAffine, EdgeCases) {
  // Nearest: 2.5 -> column 3, -0.4 -> column 0.
  std::vector<std::uint8_t> line{10, 11, 12, 13, 14, 15};
  EXPECT_EQ(rowOf<std::uint8_t>(0, kType8u, 0, line, 6, 1, 2.5, 0, 1)[0], 13);
  EXPECT_EQ(rowOf<std::uint8_t>(0, kType8u, 0, line, 6, 1, -0.4, 0, 1)[0], 10);
  // Linear on the last column takes that sample.
  std::vector<float> f{1, 2, 3, 4, 5, 6, 7, 8};
  // The source has two rows because the linear kernel also reads row iy + 1, even when its weight
  // is 0.
  EXPECT_EQ(rowOf<float>(1, kType32f, 0, f, 4, 2, 3.0, 0, 1)[0], 4.0f);
  // 8u Q14: 0 / 255 at fx 0.5 gives 128.
  std::vector<std::uint8_t> q(3 * 4, 0);
  // Pixels are three bytes wide in a 2 x 2 image, so offsets 3 to 5 and 9 to 11 are the right
  // column of both rows.
  for (int k = 0; k < 3; ++k) q[3 + k] = q[9 + k] = 255;
  EXPECT_EQ(rowOf<std::uint8_t>(1, kType8u, 1, q, 2, 2, 0.5, 0, 1), (std::vector<std::uint8_t>{128, 128, 128}));
  // Catmull-Rom: a position short of 3 by less than 1e-7 is column 3.
  std::vector<std::uint8_t> img(8 * 8 * 4);
  for (std::size_t i = 0; i < img.size(); ++i) img[i] = static_cast<std::uint8_t>(i * 29 % 256);
  // After the nudge both fractions round to 0 in float, the weights become 0, 1, 0, 0 and the
  // sample at (3, 3) comes through unchanged.
  const auto cr = rowOf<std::uint8_t>(3, kType8u, 4, img, 8, 8, 2.99999995, 3.0, 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cr[k], img[(3 * 8 + 3) * 4 + k]) << k;
  // yLast below yFirst writes nothing.
  std::vector<std::uint8_t> d(8, 5);
  const double m[6] = {1, 0, 0, 0, 1, 0};
  const RowSpan span{0, 7};
  // The slot number serves as the table index directly because 8u and layout 0 both contribute 0.
  // The span is not empty, so only the row range can stop the write.
  for (int slot : {0, 3}) ownpi_WarpAffineFunc[slot](img.data(), d.data(), 8, 8, 4, 3, &span, m, 7, 7, nullptr);
  EXPECT_EQ(d, std::vector<std::uint8_t>(8, 5));
}

TEST(WarpLegacyAffine, CatmullRomRounding) {
  // At x = 3.5, y = 3 the column weights are -1/16, 9/16, 9/16, -1/16 over
  // columns 2..5 and row 3 weighs 1. Constant columns make every row alike.
  auto image = [](std::initializer_list<std::pair<int, int>> cols) {
    // Columns that are not listed stay 0, so the result depends only on the weights of the listed
    // ones.
    std::vector<std::uint8_t> im(8 * 8, 0);
    for (int y = 0; y < 8; ++y)
      for (auto [x, v] : cols) im[y * 8 + x] = static_cast<std::uint8_t>(v);
    return im;
  };
  auto at = [](const std::vector<std::uint8_t>& im, double x) {
    return int(rowOf<std::uint8_t>(3, kType8u, 0, im, 8, 8, x, 3.0, 1)[0]);
  };
  EXPECT_EQ(at(image({{3, 8}, {5, 32}}), 3.5), 2);     // interior 4.5 - 2 = 2.5: ties to even
  EXPECT_EQ(at(image({{2, 40}}), 3.5), 0);             // -2.5 saturates
  EXPECT_EQ(at(image({{3, 255}, {4, 255}}), 3.5), 255);  // 286.875 saturates
  // Just below x = 0.5 (the nudge lands on 0.5) the window leaves the image
  // (columns 0, 0, 1, 2): the edge routine's 0.5 * 5 = 2.5 rounds up.
  EXPECT_EQ(at(image({{0, 5}}), 0.5 - 1e-7), 3);
}

TEST(WarpLegacyBilinearBack, NearestRoundsToEven) {
  std::vector<std::uint8_t> line{10, 11, 12, 13, 14, 15};
  // x' = x + 2.5 at x = 0, 1: 2.5 and 3.5 -> columns 2 and 4.
  const double c[8] = {0, 1, 0, 2.5, 0, 0, 1, 0};
  std::vector<std::uint8_t> d(2, 0);
  // The kernel evaluates x' = c[0]xy + c[1]x + c[2]y + c[3], with c[4] to c[7] doing the same for
  // y'. Its 2.5 goes to column 2, whereas the affine nearest kernel adds a half and takes column
  // 3.
  ownpi_WarpBilinearBackFunc[0](line.data(), d.data(), 6, 2, 0, 0, 2, 1, c, 5, 0, nullptr);
  EXPECT_EQ(d, (std::vector<std::uint8_t>{12, 14}));
  std::vector<std::uint8_t> none(2, 9);
  // Zero width and then zero height must leave the destination untouched.
  ownpi_WarpBilinearBackFunc[0](line.data(), none.data(), 6, 2, 0, 0, 0, 1, c, 5, 0, nullptr);
  ownpi_WarpBilinearBackFunc[0](line.data(), none.data(), 6, 2, 0, 0, 2, 0, c, 5, 0, nullptr);
  EXPECT_EQ(none, (std::vector<std::uint8_t>{9, 9}));
}

TEST(WarpLegacyBilinearBack, NearestMatchesModel) {
  // A mild bilinear map inside a 40 x 30 source, destination rectangle at
  // (3, 2).
  const double c[8] = {0.002, 0.9, 0.1, 1.2, -0.001, 0.05, 0.8, 1.7};
  // Source x runs from about 4.1 to 28.7 and y from about 3.4 to 19.3, inside 40 x 30, so no
  // destination pixel is skipped and the whole buffer can be compared.
  const int x0 = 3, y0 = 2, w = 25, h = 20;
  for (int li = 0; li < 3; ++li) {
    const int n = kChannels[li], layout = kLayouts[li];
    const Image<float> src = randomImage<float>(40, 30, n, 3);
    std::vector<float> dst(std::size_t(w) * h * n, -1), want(dst.size());
    // For a fixed row the map is linear in x: ax and ay are the steps per column, bx and by the
    // offsets. They start at row y0 and change by c[0], c[4], c[2] and c[6] per row.
    double ax = c[1] + y0 * c[0], ay = c[5] + y0 * c[4], bx = c[3] + y0 * c[2], by = c[7] + y0 * c[6];
    for (int r = 0; r < h; ++r) {
      double x = ax * x0 + bx, y = ay * x0 + by;
      for (int i = 0; i < w; ++i) {
        for (int k = 0; k < n; ++k) want[(std::size_t(r) * w + i) * n + k] = src.at(rnd(x), rnd(y), k);
        x += ax, y += ay;
      }
      ax += c[0], ay += c[4], bx += c[2], by += c[6];
    }
    // The index picks 32f, type 1, and the nearest slot. The destination pointer addresses the
    // pixel at (x0, y0), not the image origin, while x0 and y0 still enter the map.
    ownpi_WarpBilinearBackFunc[1 * 18 + layout * 3](src.px.data(), dst.data(), 40 * n * 4, w * n * 4, x0, y0, w, h,
                                                    c, 39, 29, nullptr);
    EXPECT_EQ(dst, want) << li;
  }
}

}  // namespace
