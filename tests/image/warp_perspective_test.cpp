// Perspective warp: record checks, the infinite source region, nearest tiles
// against a plain double reference, linear and cubic against plain
// references and OpenCV, borders, tiles, horizon and affine hand-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/warp_images.h"
#include "ovki.h"

namespace {

// All the entry points under test share this signature: source and its step, destination tile and
// its step, the tile's origin and size, the warp record and a work buffer. That lets one table per
// pixel type stand in for a switch.
template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, const WarpSpec*, uint8_t*);
// Left without a definition, so using a pixel type that has no table below fails at compile time.
template <class T>
struct Entries;
// The order of each table is a contract with slot(): nearest, linear, cubic in groups of three,
// and 1, 3, 4 channels within a group. Reordering a row would silently test another function.
template <> struct Entries<std::uint8_t> {
  static constexpr Fn<std::uint8_t> fn[9] = {ovkiWarpPerspectiveNearest_8u_C1R, ovkiWarpPerspectiveNearest_8u_C3R, ovkiWarpPerspectiveNearest_8u_C4R, ovkiWarpPerspectiveLinear_8u_C1R, ovkiWarpPerspectiveLinear_8u_C3R, ovkiWarpPerspectiveLinear_8u_C4R, ovkiWarpPerspectiveCubic_8u_C1R, ovkiWarpPerspectiveCubic_8u_C3R, ovkiWarpPerspectiveCubic_8u_C4R};
};
template <> struct Entries<std::uint16_t> {
  static constexpr Fn<std::uint16_t> fn[9] = {ovkiWarpPerspectiveNearest_16u_C1R, ovkiWarpPerspectiveNearest_16u_C3R, ovkiWarpPerspectiveNearest_16u_C4R, ovkiWarpPerspectiveLinear_16u_C1R, ovkiWarpPerspectiveLinear_16u_C3R, ovkiWarpPerspectiveLinear_16u_C4R, ovkiWarpPerspectiveCubic_16u_C1R, ovkiWarpPerspectiveCubic_16u_C3R, ovkiWarpPerspectiveCubic_16u_C4R};
};
template <> struct Entries<std::int16_t> {
  static constexpr Fn<std::int16_t> fn[9] = {ovkiWarpPerspectiveNearest_16s_C1R, ovkiWarpPerspectiveNearest_16s_C3R, ovkiWarpPerspectiveNearest_16s_C4R, ovkiWarpPerspectiveLinear_16s_C1R, ovkiWarpPerspectiveLinear_16s_C3R, ovkiWarpPerspectiveLinear_16s_C4R, ovkiWarpPerspectiveCubic_16s_C1R, ovkiWarpPerspectiveCubic_16s_C3R, ovkiWarpPerspectiveCubic_16s_C4R};
};
template <> struct Entries<float> {
  static constexpr Fn<float> fn[9] = {ovkiWarpPerspectiveNearest_32f_C1R, ovkiWarpPerspectiveNearest_32f_C3R, ovkiWarpPerspectiveNearest_32f_C4R, ovkiWarpPerspectiveLinear_32f_C1R, ovkiWarpPerspectiveLinear_32f_C3R, ovkiWarpPerspectiveLinear_32f_C4R, ovkiWarpPerspectiveCubic_32f_C1R, ovkiWarpPerspectiveCubic_32f_C3R, ovkiWarpPerspectiveCubic_32f_C4R};
};


using ovktest::Img;
using ovktest::randomImage;
using ovktest::typeCode;


// Index into Entries<T>::fn. Linear with 3 channels gives 3 + 1 = 4, cubic with 4 channels gives 6
// + 2 = 8. An interpolation that is neither cubic nor linear counts as nearest, and a channel
// count other than 1 or 3 counts as 4, so callers have to pass supported values.
int slot(int interp, int c) { return (interp == InterpCubicParam ? 6 : interp == InterpLinear ? 3 : 0) + (c == 1 ? 0 : c == 3 ? 1 : 2); }

using ovktest::Spec;

// Builds a record in the order the library needs: query the sizes, allocate exactly that many
// bytes, then run the initialiser for the interpolation. The memory belongs to s, so s has to
// outlive each tile run with the record.
StatusCode build(Spec& s, int interp, ImageSize sz, ImageRect roi, ImageSize dz, int type, const double m[3][3], int dir,
                 int c, int border, const double* bv, int smooth = 0) {
  int specSize = 0, initSize = 0;
  const StatusCode st = ovkiWarpPerspectiveGetSize(sz, roi, dz, type, m, interp, dir, border, &specSize, &initSize);
  // Only negative statuses stop here, before anything is allocated. A non-negative status falls
  // through, and the caller then sees what the initialiser returns.
  if (st < 0) return st;
  s.mem = std::make_unique<ovktest::GuardedBytes>(static_cast<std::size_t>(specSize));
  s.init = std::make_unique<ovktest::GuardedBytes>(static_cast<std::size_t>(initSize));
  if (interp == InterpNearest)
    return ovkiWarpPerspectiveNearestInit(sz, roi, dz, type, m, dir, c, border, bv, smooth, s.get());
  if (interp == InterpLinear)
    return ovkiWarpPerspectiveLinearInit(sz, roi, dz, type, m, dir, c, border, bv, smooth, s.get());
  // Cubic alone takes the extra init buffer. The parameters 0 and 0.75 have to match B and C in
  // blend(), or the reference would describe another kernel.
  return ovkiWarpPerspectiveCubicInit(sz, roi, dz, type, m, dir, c, 0, 0.75, border, bv, smooth, s.get(), s.init->data());
}

// Runs one tile with a guarded work buffer of the reported size; pSrc is
// the first pixel of the source region (rx, ry).
template <class T>
StatusCode runTile(int interp, int c, const Img<T>& src, int rx, int ry, Img<T>& dst, int x, int y, int w, int h,
                   WarpSpec* spec) {
  // The work buffer depends on the tile size, so it is queried and allocated afresh for each tile,
  // and a failed query is returned as the tile's status.
  int bufSize = 0;
  const StatusCode bs = ovkiWarpGetBufferSize(spec, ImageSize{w, h}, &bufSize);
  if (bs < 0) return bs;
  ovktest::GuardedBytes buf(static_cast<std::size_t>(bufSize));
  // Offsets are in elements, hence the factor c, while step() supplies the row distance for the
  // call. The destination pointer already stands on the tile's first pixel and ImagePoint repeats
  // that position, so the two have to agree; the source pointer moves only by the region corner,
  // not by the tile.
  return Entries<T>::fn[slot(interp, c)](src.px.data() + static_cast<std::size_t>(ry) * src.stride + rx * c, src.step(),
                                         dst.px.data() + static_cast<std::size_t>(y) * dst.stride + x * c, dst.step(),
                                         ImagePoint{x, y}, ImageSize{w, h}, spec, buf.data());
}

// Destination-to-source matrix of a spec built from m and dir (the
// adjugate for a forward matrix; a multiple maps alike).
void backward(const double m[3][3], int dir, double b[9]) {
  const double* a = &m[0][0];
  // Direction 1 means the matrix already maps destination to source and is copied as it is; any
  // other value is treated as forward.
  if (dir == 1) {
    for (int i = 0; i < 9; ++i) b[i] = a[i];
    return;
  }
  // The adjugate is the inverse times the determinant, and sourcePos() divides that factor out
  // again. For diag(2, 2, 1) it is diag(2, 2, 4), so x = 4 maps to 8 / 4 = 2, as the true inverse
  // would give.
  b[0] = a[4] * a[8] - a[7] * a[5], b[1] = a[7] * a[2] - a[1] * a[8], b[2] = a[1] * a[5] - a[4] * a[2];
  b[3] = a[6] * a[5] - a[3] * a[8], b[4] = a[0] * a[8] - a[6] * a[2], b[5] = a[3] * a[2] - a[0] * a[5];
  b[6] = a[3] * a[7] - a[6] * a[4], b[7] = a[6] * a[1] - a[0] * a[7], b[8] = a[0] * a[4] - a[3] * a[1];
}

// Evaluates one position from scratch, with no stepping from pixel to pixel, so no error builds up
// along a row. On the horizon w is zero and the results are infinite or NaN; callers rely on range
// comparisons turning false for these.
void sourcePos(const double b[9], int x, int y, double* xs, double* ys) {
  const double w = b[6] * x + b[7] * y + b[8];
  *xs = (b[0] * x + b[1] * y + b[2]) / w;
  *ys = (b[3] * x + b[4] * y + b[5]) / w;
}

// A keystone: the source rectangle onto a trapezoid inside the destination.
const double kKeystone[3][3] = {{0.9, 0.12, 3.0}, {0.02, 0.95, 2.0}, {0.0004, 0.0042, 1.0}};

// Nearest pixels against a direct double evaluation of the positions: the
// pixel at (trunc(xs + 0.5), trunc(ys + 0.5)), clamped outside the inner
// region; written where the border kind says. Positions within 1e-9 of a
// rounding boundary or of a region edge may go either way.
template <class T>
void checkNearest(int c, int border, bool finite, const double (*m)[3] = kKeystone, int dir = 0,
                  ImageRect froi = {2, 3, 25, 40}) {
  // The trace names the parameters, since one test body runs this helper for many combinations.
  SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c << " border " << border << (finite ? " finite" : ""));
  const ImageSize sz{31, 27}, dz{40, 37};
  // Without a finite region the special infinite rectangle is passed, which makes the whole source
  // image usable and keeps the requested border kind in force.
  const ImageRect roi = finite ? froi : ovkiWarpGetRectInfinite();
  // A different value for each channel, so that border values written to the wrong channel show
  // up.
  const double bvals[4] = {9, 8, 7, 6};
  Img<T> src = randomImage<T>(sz.width, sz.height, c, 3u + c);
  // The destination starts as noise from another seed. Pixels that should stay untouched can then
  // be told from written ones.
  Img<T> bg = randomImage<T>(dz.width, dz.height, c, 4u);
  Spec s;
  const StatusCode st0 = build(s, InterpNearest, sz, roi, dz, typeCode<T>(), m, dir, c, border, bvals);
  // The default region {2, 3, 25, 40} ends at row 43 of a 27-row image, so building has to report
  // the reduction; its columns end at 27 and fit within 31.
  const bool reduced = finite && (froi.x + froi.width > sz.width || froi.y + froi.height > sz.height);
  ASSERT_EQ(st0, reduced ? StatusRegionReduced : StatusOk);
  Img<T> got = bg;
  // A finite region is addressed from its own first pixel, so the source pointer is moved to that
  // corner in runTile().
  const int rx = finite ? roi.x : 0, ry = finite ? roi.y : 0;
  ASSERT_EQ(runTile(InterpNearest, c, src, rx, ry, got, 0, 0, dz.width, dz.height, s.get()), StatusOk);
  double b[9];
  backward(m, dir, b);
  // Region used: finite regions are clipped to the image and turn every
  // border transparent.
  const double x0 = rx, y0 = ry;
  // Last usable pixel centre, inclusive. The default region gives x1 = 2 + min(25, 29) - 1 = 26
  // and y1 = 3 + min(40, 24) - 1 = 26.
  const double x1 = finite ? rx + std::min(roi.width, sz.width - rx) - 1 : sz.width - 1;
  const double y1 = finite ? ry + std::min(roi.height, sz.height - ry) - 1 : sz.height - 1;
  // The low four bits carry the kind. For 0xF0 they are 0, which matches none of the named kinds
  // below, so such a border is expected to write only inside the inner region, as transparent
  // does.
  const int kind = finite ? BorderTransparent : border & 15;
  // Counts the pixels skipped as undecidable, to be bounded after the loop.
  int loose = 0;
  for (int y = 0; y < dz.height; ++y)
    for (int x = 0; x < dz.width; ++x) {
      double xs, ys;
      sourcePos(b, x, y, &xs, &ys);
      const double e = 1e-9;
      auto nearEdge = [&](double v, double lo, double hi) { return std::fabs(v - lo) < e || std::fabs(v - hi) < e; };
      // Rounding changes where v + 0.5 is a whole number: at v = 3.5 the sum is 4, and the
      // smallest error decides between pixels 3 and 4.
      auto nearHalf = [&](double v) { return std::fabs(v + 0.5 - std::nearbyint(v + 0.5)) < e; };
      // The inner region joins the outermost pixel centres. On the horizon row the infinite or NaN
      // position fails this test, so the background is expected there.
      const bool inInner = xs >= x0 && xs <= x1 && ys >= y0 && ys <= y1;
      // The outer region adds half a pixel on each side, up to 30.5 for width 31. These are the
      // positions whose rounded pixel still exists, and a constant border samples the source
      // there.
      const bool inOuter = xs >= -0.5 && xs <= sz.width - 0.5 && ys >= -0.5 && ys <= sz.height - 0.5;
      // The outer edges matter only for a constant border. The other kinds do not change behaviour
      // there, so their pixels need not be skipped.
      if (nearEdge(xs, x0, x1) || nearEdge(ys, y0, y1) || nearHalf(xs) || nearHalf(ys) ||
          (kind == BorderConstant && (nearEdge(xs, -0.5, sz.width - 0.5) || nearEdge(ys, -0.5, sz.height - 0.5)))) {
        ++loose;
        continue;
      }
      // Replicate writes everywhere, constant takes source pixels in the outer region, and the
      // remaining kinds write in the inner region only.
      bool write = kind == BorderReplicate || (kind == BorderConstant ? inOuter : inInner);
      for (int k = 0; k < c; ++k) {
        // The expectation starts as the old destination value and is replaced only when the border
        // kind calls for a write.
        T want = bg.at(x, y, k);
        if (kind == BorderConstant && !inOuter) want = static_cast<T>(bvals[k]);
        if (write) {
          // Clamping is what gives replicate its edge pixel: xs = -5 truncates to -4 and becomes
          // column 0. For the other kinds the position already rounds to a pixel inside the image.
          const int ix = std::clamp(static_cast<int>(std::trunc(xs + 0.5)), 0, sz.width - 1);
          const int iy = std::clamp(static_cast<int>(std::trunc(ys + 0.5)), 0, sz.height - 1);
          want = src.at(ix, iy, k);
        }
        ASSERT_EQ(got.at(x, y, k), want) << "pixel " << x << "," << y << "," << k;
      }
    }
  // At most 245 of the 1480 pixels may be skipped, so a reference that skips nearly everything
  // cannot pass.
  EXPECT_LT(loose, dz.width * dz.height / 6);
  // Padding after each row is never touched.
  for (int y = 0; y < dz.height; ++y)
    for (int e = dz.width * c; e < got.stride; ++e) ASSERT_EQ(got.px[static_cast<std::size_t>(y) * got.stride + e], bg.px[static_cast<std::size_t>(y) * bg.stride + e]);
}

// Runs the full cross of borders, channel counts and types on the infinite region first, then
// finite regions, where the border passed in has to give way to transparent.
TEST(WarpPerspective, NearestMatchesDoubleReferenceForEveryTypeAndBorder) {
  for (int border : {int{BorderReplicate}, int{BorderConstant}, int{BorderTransparent}, 0xF0})
    for (int c : {1, 3, 4}) {
      checkNearest<std::uint8_t>(c, border, false);
      checkNearest<std::uint16_t>(c, border, false);
      checkNearest<std::int16_t>(c, border, false);
      checkNearest<float>(c, border, false);
    }
  // Constant and replicate are passed on purpose: with a finite region both must behave as
  // transparent, which checkNearest() expects through its kind.
  checkNearest<std::uint8_t>(3, BorderConstant, true);
  checkNearest<float>(1, BorderReplicate, true);
  // A backward matrix whose horizon (w = 0) is row 10 of the destination;
  // source rows from 11 lie on one side of it and map below the horizon.
  const double horizon[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0.1, -1}};
  // Here w = 0.1 y - 1 and the source row is y / w: row 20 reads source row 20, row 36 reads about
  // 13.8, and rows above 10 give no positive source row. The region ends at 11 + 16 = 27, the
  // image height, so no reduction is reported.
  checkNearest<std::uint8_t>(1, BorderTransparent, true, horizon, 1, {0, 11, 31, 16});
  checkNearest<std::int16_t>(4, 0xF0, true, horizon, 1, {0, 11, 31, 16});
}

// Linear (double blend) and cubic (single-precision B/C sums) against plain
// references at directly evaluated positions: equal up to the last bits of
// the positions, that is to one unit for the integer types.
template <class T>
double blend(const Img<T>& src, double xs, double ys, int k, int kind, const T* bv, int interp) {
  const int w = src.w, h = src.h;
  // Reads one source sample for the kernels. Only a constant border supplies its value for samples
  // outside the image; the other kinds get the nearest edge pixel.
  auto tap = [&](int u, int v) -> double {
    if (kind == BorderConstant && (u < 0 || v < 0 || u >= w || v >= h)) return bv[k];
    return src.at(std::clamp(u, 0, w - 1), std::clamp(v, 0, h - 1), k);
  };
  if (interp == InterpLinear) {
    // Floor, not truncation, because positions may be negative: xs = -0.25 has to give u = -1 and
    // fx = 0.75, so that the left sample is the outside one.
    const double fx0 = std::floor(xs), fy0 = std::floor(ys);
    const int u = static_cast<int>(fx0), v = static_cast<int>(fy0);
    const double fx = xs - fx0, fy = ys - fy0;
    // Blends along x in the two rows first and then along y between them, all in double and
    // without rounding.
    const double top = tap(u, v) + fx * (tap(u + 1, v) - tap(u, v));
    const double bot = tap(u, v + 1) + fx * (tap(u + 1, v + 1) - tap(u, v + 1));
    return top + fy * (bot - top);
  }
  const double B = 0, C = 0.75;
  // Weights for the samples at -1, 0, 1 and 2 from the base pixel, with t in [0, 1). With B = 0
  // and C = 0.75, t = 0 gives 0, 1, 0, 0 and t = 0.5 gives -0.09375, 0.59375, 0.59375, -0.09375.
  // They add up to 1, so flat areas keep their value.
  auto wts = [&](double t, double o[4]) {
    const double t2 = t * t, t3 = t2 * t;
    o[0] = (-B / 6 - C) * t3 + (B / 2 + 2 * C) * t2 - (B / 2 + C) * t + B / 6;
    o[1] = (2 - 1.5 * B - C) * t3 + (-3 + 2 * B + C) * t2 + 1 - B / 3;
    o[2] = -(2 - 1.5 * B - C) * t3 + (3 - 2.5 * B - 2 * C) * t2 + (B / 2 + C) * t + B / 6;
    o[3] = (B / 6 + C) * t3 - C * t2;
  };
  const double nx = std::floor(xs), ny = std::floor(ys);
  double wx[4], wy[4];
  wts(xs - nx, wx);
  wts(ys - ny, wy);
  double acc = 0;
  // The kernel is separable, so each of the 16 samples is weighted by the product of its row and
  // column weights. Negative weights let the sum leave the range of T; the caller clamps it.
  for (int r = 0; r < 4; ++r)
    for (int q = 0; q < 4; ++q) acc += wy[r] * wx[q] * tap(static_cast<int>(nx) - 1 + q, static_cast<int>(ny) - 1 + r);
  return acc;
}

// Compares one whole-image tile with blend() where the kernel contributes, and exactly with the
// border value or the old destination where it does not.
template <class T>
void checkBlend(int interp, int c, int border) {
  SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c << " interp " << interp << " border " << border);
  const ImageSize sz{31, 27}, dz{40, 37};
  const double bvals[4] = {9, 8, 7, 6};
  // The border values are converted to the pixel type once, and the blended and the pure border
  // expectations both use the converted ones.
  T bv[4];
  for (int k = 0; k < 4; ++k) bv[k] = static_cast<T>(bvals[k]);
  Img<T> src = randomImage<T>(sz.width, sz.height, c, 13u + c, true);
  Img<T> bg = randomImage<T>(dz.width, dz.height, c, 14u);
  Spec s;
  ASSERT_EQ(build(s, interp, sz, ovkiWarpGetRectInfinite(), dz, typeCode<T>(), kKeystone, 0, c, border, bvals), StatusOk);
  Img<T> got = bg;
  ASSERT_EQ(runTile(interp, c, src, 0, 0, got, 0, 0, dz.width, dz.height, s.get()), StatusOk);
  double b[9];
  backward(kKeystone, 0, b);
  const int kind = border & 15;
  // For these borders nothing outside the source may be sampled as a position, so the written area
  // ends at the outermost pixel centres.
  const bool mem = border == 0xF0 || kind == BorderTransparent;
  // Reach of the kernel beyond the image. At one pixel outside for linear, or two for cubic, the
  // last inside sample has weight 0.
  const double d = interp == InterpLinear ? 1 : 2;
  double worst = 0;
  for (int y = 0; y < dz.height; ++y)
    for (int x = 0; x < dz.width; ++x) {
      double xs, ys;
      sourcePos(b, x, y, &xs, &ys);
      // For a constant border and width 31 the blended range is -1 to 31 for linear and -2 to 32
      // for cubic. Farther out every weighted sample is a border value, so the result is the
      // border value itself.
      const double lo = mem ? 0 : -d, hx = mem ? sz.width - 1 : sz.width - 1 + d, hy = mem ? sz.height - 1 : sz.height - 1 + d;
      const double e = 1e-9;
      // Positions on a range edge may fall to either side through rounding, so they are left out.
      if (std::fabs(xs - lo) < e || std::fabs(xs - hx) < e || std::fabs(ys - lo) < e || std::fabs(ys - hy) < e) continue;
      const bool in = xs >= lo && xs <= hx && ys >= lo && ys <= hy;
      for (int k = 0; k < c; ++k) {
        // Replicate has no outside: each destination pixel is blended, with clamped samples.
        if (kind == BorderReplicate || in) {
          double want = blend(src, xs, ys, k, kind, bv, interp);
          // Cubic overshoot has to saturate: a reference of 258 becomes 255 for 8-bit pixels.
          // Float results keep their overshoot.
          if constexpr (!std::is_floating_point_v<T>)
            want = std::clamp(want, double{std::numeric_limits<T>::min()}, double{std::numeric_limits<T>::max()});
          const double diff = std::fabs(static_cast<double>(got.at(x, y, k)) - want);
          worst = std::max(worst, diff);
          // One unit allows for the rounding of integer results and for small position
          // differences; float gets an absolute 1e-3.
          ASSERT_LE(diff, std::is_floating_point_v<T> ? 1e-3 : 1.0) << "pixel " << x << "," << y << "," << k << " at " << xs << "," << ys << " got " << +got.at(x, y, k) << " want " << want;
        } else {
          // No arithmetic is involved out here, so equality is exact.
          const T want = kind == BorderConstant ? bv[k] : bg.at(x, y, k);
          ASSERT_EQ(got.at(x, y, k), want) << "pixel " << x << "," << y << "," << k;
        }
      }
    }
  (void)worst;
}

TEST(WarpPerspective, LinearAndCubicMatchPlainReferences) {
  for (int interp : {InterpLinear, InterpCubicParam})
    for (int border : {int{BorderReplicate}, int{BorderConstant}, int{BorderTransparent}})
      for (int c : {1, 3, 4}) {
        checkBlend<std::uint8_t>(interp, c, border);
        checkBlend<std::uint16_t>(interp, c, border);
        checkBlend<std::int16_t>(interp, c, border);
        checkBlend<float>(interp, c, border);
      }
}

// Pins which status wins when arguments are bad, and that a refused call leaves the record memory
// alone. Linear and cubic initialisers are held to the same table.
TEST(WarpPerspective, RecordChecksInOrder) {
  const ImageSize sz{10, 8}, dz{12, 9};
  const ImageRect inf = ovkiWarpGetRectInfinite();
  // The corner is -2^30 and the extent 2^31 - 1, so x + width is 2^30 - 1 and still fits an int.
  EXPECT_EQ(inf.x, -1073741824);
  EXPECT_EQ(inf.y, -1073741824);
  EXPECT_EQ(inf.width, 2147483647);
  EXPECT_EQ(inf.height, 2147483647);
  const double m[3][3] = {{1, 0.1, 0}, {0.05, 1, 0}, {0.001, 0.002, 1}};
  // The determinant is 1e-201: not zero, yet small enough that it has to be refused.
  const double tiny[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1e-201}};
  // The upper left 2 by 2 part has determinant 1 * 4 - 2 * 2 = 0, and with the last row 0, 0, 1 so
  // has the whole matrix.
  const double minor[3][3] = {{1, 2, 3}, {2, 4, 5}, {0, 0, 1}};
  const double bv[4] = {1, 2, 3, 4};
  ovktest::GuardedBytes mem(4096);
  // A fixed pattern gives the unchanged() check known contents to compare with.
  std::memset(mem.data(), 0xAB, mem.size());
  auto* spec = reinterpret_cast<WarpSpec*>(mem.data());
  // 64 bytes is the init size that the size query is required to report further down.
  std::uint8_t init[64];
  // Members follow the argument order of the initialisers. Most rows spoil a single argument of a
  // valid call, so the expected status can be traced to it; a source rectangle starting at x = 10
  // in a 10-wide image is already outside.
  struct Case {
    ImageSize s;
    ImageRect r;
    ImageSize d;
    int type;
    const double (*m)[3];
    int dir, c, border;
    const double* bv;
    int smooth;
    StatusCode want;
  } cases[] = {
      {sz, inf, dz, Type8u, m, 0, 1, 256, bv, 0, StatusBadBorderType},
      {sz, inf, dz, Type8u, m, 0, 1, 2, bv, 0, StatusBadBorderType},
      {sz, inf, dz, Type8u, nullptr, 0, 1, 6, bv, 0, StatusNullPointer},
      {{0, 8}, inf, dz, Type8u, m, 0, 1, 6, bv, 0, StatusBadSize},
      {sz, {-1, 0, 5, 5}, dz, Type8u, m, 0, 1, 6, bv, 0, StatusBadSourceRect},
      {sz, {0, 0, 0, 5}, dz, Type8u, m, 0, 1, 6, bv, 0, StatusBadSourceRect},
      {sz, {10, 0, 3, 5}, dz, Type8u, m, 0, 1, 6, bv, 0, StatusBadSourceRect},
      {sz, inf, dz, Type64f, m, 0, 1, 6, bv, 0, StatusBadDataType},
      {sz, inf, dz, Type8u, m, 2, 1, 6, bv, 0, StatusBadWarpDirection},
      {sz, inf, dz, Type8u, m, 0, 1, 6, nullptr, 0, StatusNullPointer},
      {sz, inf, dz, Type8u, m, 0, 2, 6, bv, 0, StatusBadChannelNumber},
      {sz, inf, dz, Type8u, m, 0, 1, 6, bv, 1, StatusUnsupportedMode},
      {sz, inf, dz, Type8u, m, 0, 1, 0x11, bv, 1, StatusUnsupportedMode},
      {{1, 8}, inf, dz, Type8u, m, 0, 1, 7, bv, 0, StatusBadSize},
      {sz, inf, dz, Type8u, tiny, 0, 1, 7, bv, 0, StatusSingularCoefficients},
      {sz, inf, dz, Type8u, minor, 0, 1, 7, bv, 0, StatusSingularCoefficients},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.want);
    mem.snapshot();
    EXPECT_EQ(ovkiWarpPerspectiveLinearInit(k.s, k.r, k.d, k.type, k.m, k.dir, k.c, k.border, k.bv, k.smooth, spec), k.want);
    EXPECT_EQ(ovkiWarpPerspectiveCubicInit(k.s, k.r, k.d, k.type, k.m, k.dir, k.c, 0, 0.5, k.border, k.bv, k.smooth, spec, init),
              k.want);
    // The singular cases are exempt: for them the test makes no demand on what the record memory
    // holds afterwards.
    if (k.want != StatusSingularCoefficients) {
      EXPECT_TRUE(mem.unchanged());
    }
  }
  // Cubic needs its init buffer even when all the other arguments are valid.
  EXPECT_EQ(ovkiWarpPerspectiveCubicInit(sz, inf, dz, Type8u, m, 0, 1, 0, 0.5, 7, bv, 0, spec, nullptr), StatusNullPointer);
  int a = 0, b = 0;
  // The size query has its own checks: interpolation 3 is refused, and each call needs room for
  // both sizes.
  EXPECT_EQ(ovkiWarpPerspectiveGetSize(sz, inf, dz, Type8u, m, 3, 0, 6, &a, &b), StatusBadInterpolation);
  EXPECT_EQ(ovkiWarpPerspectiveGetSize(sz, inf, dz, Type8u, m, 2, 0, 6, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovkiWarpPerspectiveGetSize(sz, inf, dz, Type8u, m, 2, 0, 6, &a, &b), StatusOk);
  // The init size is fixed exactly, while the record size only has a lower bound and may grow.
  EXPECT_EQ(b, 64);
  EXPECT_GE(a, 336);
  // A replicate border whose horizon crosses the destination.
  const double horizon[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, -0.2, 1}};
  // The denominator is 1 - 0.2 y, which reaches zero at row 5 of the 9 destination rows.
  EXPECT_EQ(ovkiWarpPerspectiveNearestInit(sz, inf, dz, Type8u, horizon, 1, 1, 1, bv, 0, spec), StatusSingularCoefficients);
}

// A constant-border nearest record whose source rectangle reaches across
// the horizon (source rows from 15 map beyond it): every pixel whose
// rounded source point is inside takes that pixel, every other one the
// border value, with ties toward the larger index. Row 0 has denominator 1,
// so its source columns x - 0.5 are exact: -0.5 samples column 0, k + 0.5
// samples k + 1 and width - 0.5 takes the border. Two tiles.
template <class T>
void checkAcrossHorizon(int c) {
  SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c);
  const ImageSize sz{31, 27}, dz{40, 37};
  // A backward matrix with w = 1 + y / 15. Source rows are 15 y / (15 + y), which stays below 15
  // however large y gets.
  const double m[3][3] = {{1, 0, -0.5}, {0, 1, 0}, {0, 1.0 / 15, 1}};
  const double bvals[4] = {9, 8, 7, 6};
  Img<T> src = randomImage<T>(sz.width, sz.height, c, 5u + c);
  Spec s;
  ASSERT_EQ(build(s, InterpNearest, sz, ovkiWarpGetRectInfinite(), dz, typeCode<T>(), m, 1, c, BorderConstant, bvals),
            StatusOk);
  // Starts from noise, since a constant border has to write each pixel and a missed one would
  // stand out.
  Img<T> got = randomImage<T>(dz.width, dz.height, c, 6u);
  // The split at row 15 makes the second tile start away from the origin, so its positions have to
  // honour the tile offset.
  ASSERT_EQ(runTile(InterpNearest, c, src, 0, 0, got, 0, 0, dz.width, 15, s.get()), StatusOk);
  ASSERT_EQ(runTile(InterpNearest, c, src, 0, 0, got, 0, 15, dz.width, dz.height - 15, s.get()), StatusOk);
  double b[9];
  backward(m, 1, b);
  int loose = 0;
  for (int y = 0; y < dz.height; ++y)
    for (int x = 0; x < dz.width; ++x) {
      double xs, ys;
      sourcePos(b, x, y, &xs, &ys);
      const auto nearHalf = [](double v) { return std::fabs(v + 0.5 - std::nearbyint(v + 0.5)) < 1e-9; };
      // Row 0 stays in the comparison although its columns lie exactly on ties, because with a
      // denominator of 1 they are exact and the tie rule is what is being tested.
      if (y > 0 && (nearHalf(xs) || nearHalf(ys))) {
        ++loose;
        continue;
      }
      // Floor keeps points left of the image outside: xs = -0.6 gives -1, where truncation would
      // give 0 and sample column 0.
      const int ix = static_cast<int>(std::floor(xs + 0.5)), iy = static_cast<int>(std::floor(ys + 0.5));
      const bool in = ix >= 0 && ix < sz.width && iy >= 0 && iy < sz.height;
      for (int k = 0; k < c; ++k)
        ASSERT_EQ(got.at(x, y, k), in ? src.at(ix, iy, k) : static_cast<T>(bvals[k])) << "pixel " << x << "," << y;
    }
  EXPECT_LT(loose, dz.width * dz.height / 6);
  for (int k = 0; k < c; ++k) {
    // Spells out the ties of row 0: x = 0 is at -0.5 and reads column 0, x = 5 is at 4.5 and reads
    // column 5, x = 31 is at 30.5 and rounds to 31, past the last column.
    EXPECT_EQ(got.at(0, 0, k), src.at(0, 0, k));
    EXPECT_EQ(got.at(5, 0, k), src.at(5, 0, k));
    EXPECT_EQ(got.at(sz.width, 0, k), static_cast<T>(bvals[k]));
  }
}

TEST(WarpPerspective, NearestAcrossTheHorizonWritesSourceOrBorder) {
  checkAcrossHorizon<std::uint8_t>(1);
  checkAcrossHorizon<std::uint8_t>(3);
  checkAcrossHorizon<std::uint8_t>(4);
  checkAcrossHorizon<std::uint16_t>(1);
  checkAcrossHorizon<std::int16_t>(3);
  checkAcrossHorizon<std::int16_t>(4);
  checkAcrossHorizon<float>(1);
  checkAcrossHorizon<float>(4);
}

// Two limits of the mapping: an identity that has to copy pixels exactly, and a shift that leaves
// no source pixel over the destination.
TEST(WarpPerspective, IdentityCopiesAndMissedDestination) {
  const ImageSize sz{8, 8};
  const double id[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Img<std::uint8_t> src = randomImage<std::uint8_t>(8, 8, 1, 1);
  const double bv[1] = {5};
  for (int interp : {InterpNearest, InterpLinear, InterpCubicParam}) {
    Spec s;
    ASSERT_EQ(build(s, interp, sz, ovkiWarpGetRectInfinite(), sz, Type8u, id, 0, 1, BorderConstant, bv), StatusOk);
    Img<std::uint8_t> d(8, 8, 1);
    ASSERT_EQ(runTile(interp, 1, src, 0, 0, d, 0, 0, 8, 8, s.get()), StatusOk);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        // Cubic with C = 0.75 blends the border value in at the edge.
        if (interp == InterpCubicParam && (x == 0 || y == 0 || x == 7 || y == 7)) continue;
        ASSERT_EQ(d.at(x, y, 0), src.at(x, y, 0)) << interp << " " << x << "," << y;
      }
  }
  // A matrix that moves the image off the destination.
  const double away[3][3] = {{1, 0, 100}, {0, 1, 0}, {0, 0, 1}};
  Spec n, l;
  // The miss surfaces at different moments: the nearest initialiser still reports success and only
  // the tile run tells, while the linear one reports it at once and again when run.
  EXPECT_EQ(build(n, InterpNearest, sz, ovkiWarpGetRectInfinite(), sz, Type8u, away, 0, 1, BorderTransparent, bv), StatusOk);
  EXPECT_EQ(build(l, InterpLinear, sz, ovkiWarpGetRectInfinite(), sz, Type8u, away, 0, 1, BorderTransparent, bv),
            StatusNoDestinationOverlap);
  Img<std::uint8_t> d(8, 8, 1), before = d;
  EXPECT_EQ(runTile(InterpLinear, 1, src, 0, 0, d, 0, 0, 8, 8, l.get()), StatusNoDestinationOverlap);
  EXPECT_EQ(runTile(InterpNearest, 1, src, 0, 0, d, 0, 0, 8, 8, n.get()), StatusNoDestinationOverlap);
  // Compares the whole pixel buffers, so neither of the two runs may have written anything.
  EXPECT_EQ(d.px, before.px);
}

// Feeds one valid linear 16-bit 3-channel record to calls with a single bad argument and to entry
// points it was not built for. The closing call starts at pixel (6, 5) of the 12 by 9 destination,
// so its 10 by 10 tile has to shrink to 6 by 4.
TEST(WarpPerspective, EntryChecksWriteNothing) {
  const ImageSize sz{10, 8}, dz{12, 9};
  Spec s;
  const double bv[3] = {1, 2, 3};
  ASSERT_EQ(build(s, InterpLinear, sz, ovkiWarpGetRectInfinite(), dz, Type16u, kKeystone, 0, 3, BorderConstant, bv), StatusOk);
  ovktest::Guarded<std::uint16_t> src(10 * 8 * 3), dst(12 * 9 * 3);
  src.fill(7);
  dst.fill(9);
  std::uint8_t buf[8192];
  // Steps in bytes for tightly packed rows: 10 * 3 * 2 = 60 and 12 * 3 * 2 = 72.
  const int ss = 60, ds = 72;
  // A zero width or height means nothing to do, but a negative one is an error and wins when both
  // occur, as {0, -1} shows. A step of 61 is refused since it is no multiple of the 2-byte
  // element, and an origin at x = 12 is one past the last column.
  struct Case {
    const std::uint16_t* s;
    std::uint16_t* d;
    int sstep, dstep;
    ImagePoint o;
    ImageSize z;
    std::uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, dst.data(), ss, ds, {0, 0}, {12, 9}, buf, StatusNullPointer},
      {src.data(), dst.data(), ss, ds, {0, 0}, {12, 9}, nullptr, StatusNullPointer},
      {src.data(), dst.data(), ss, ds, {0, 0}, {0, 5}, buf, StatusNothingToDo},
      {src.data(), dst.data(), ss, ds, {0, 0}, {5, 0}, buf, StatusNothingToDo},
      {src.data(), dst.data(), ss, ds, {0, 0}, {0, -1}, buf, StatusBadSize},
      {src.data(), dst.data(), ss, ds, {0, 0}, {-3, 4}, buf, StatusBadSize},
      {src.data(), dst.data(), 61, ds, {0, 0}, {12, 9}, buf, StatusBadStep},
      {src.data(), dst.data(), ss, ds, {12, 0}, {1, 1}, buf, StatusOutOfRange},
      {src.data(), dst.data(), ss, ds, {-1, 0}, {1, 1}, buf, StatusOutOfRange},
  };
  for (const Case& k : cases) {
    // The snapshot is renewed for each case, so a stray write is pinned to the call that made it.
    dst.snapshot();
    EXPECT_EQ(ovkiWarpPerspectiveLinear_16u_C3R(k.s, k.sstep, k.d, k.dstep, k.o, k.z, s.get(), k.b), k.want);
    EXPECT_TRUE(dst.unchanged());
  }
  // Another interpolation, type or channel count: spec mismatch.
  dst.snapshot();
  EXPECT_EQ(ovkiWarpPerspectiveNearest_16u_C3R(src.data(), ss, dst.data(), ds, {0, 0}, {12, 9}, s.get(), buf), StatusSpecMismatch);
  // The signed type has the same element size, so steps and buffers stay valid and only the
  // record's type can cause the refusal.
  EXPECT_EQ(ovkiWarpPerspectiveLinear_16s_C3R(reinterpret_cast<const std::int16_t*>(src.data()), ss,
                                              reinterpret_cast<std::int16_t*>(dst.data()), ds, {0, 0}, {12, 9}, s.get(), buf),
            StatusSpecMismatch);
  EXPECT_EQ(ovkiWarpPerspectiveLinear_16u_C4R(src.data(), ss, dst.data(), ds, {0, 0}, {3, 2}, s.get(), buf), StatusSpecMismatch);
  EXPECT_TRUE(dst.unchanged());
  // A tile past the edge is clipped.
  EXPECT_EQ(ovkiWarpPerspectiveLinear_16u_C3R(src.data(), ss, dst.data() + 3 * (5 * 12 + 6), ds, {6, 5}, {10, 10}, s.get(), buf),
            StatusRegionReduced);
}

// One record serves a single full tile and then a grid of small ones over a copy of the same
// background; the two images have to agree almost everywhere.
TEST(WarpPerspective, TilesCoverTheWholeImage) {
  const ImageSize sz{31, 27}, dz{40, 37};
  const double bv[4] = {3, 4, 5, 6};
  for (int interp : {InterpNearest, InterpLinear, InterpCubicParam})
    for (int border : {int{BorderReplicate}, int{BorderConstant}, int{BorderTransparent}}) {
      SCOPED_TRACE(testing::Message() << interp << " " << border);
      Img<std::uint8_t> src = randomImage<std::uint8_t>(31, 27, 3, 21, true), bg = randomImage<std::uint8_t>(40, 37, 3, 22);
      Spec s;
      ASSERT_EQ(build(s, interp, sz, ovkiWarpGetRectInfinite(), dz, Type8u, kKeystone, 0, 3, border, bv), StatusOk);
      Img<std::uint8_t> whole = bg, tiled = bg;
      ASSERT_EQ(runTile(interp, 3, src, 0, 0, whole, 0, 0, 40, 37, s.get()), StatusOk);
      // 7 by 6 tiles do not divide 40 by 37: the last column has 5 pixels left and the last row 1.
      // The request stays full size and is clipped, so any non-negative status is accepted.
      for (int y = 0; y < 37; y += 6)
        for (int x = 0; x < 40; x += 7) ASSERT_GE(runTile(interp, 3, src, 0, 0, tiled, x, y, 7, 6, s.get()), 0);
      // Positions are built by additions from each tile's first row and
      // column, so a tiling may move a result by one unit, rarely.
      int differ = 0;
      for (std::size_t i = 0; i < whole.px.size(); ++i) {
        const int d = std::abs(whole.px[i] - tiled.px[i]);
        ASSERT_LE(d, 1);
        differ += d != 0;
      }
      // At most 3 of the 4440 channel values may differ at all, each by one unit.
      EXPECT_LE(differ, 3);
    }
}

// Runs the same affine record through the affine entry and the perspective entry, which have to
// give identical floats.
TEST(WarpPerspective, AffineRecordsGoToTheAffineWarp) {
  const ImageSize sz{20, 16}, dz{24, 18};
  const double m[2][3] = {{0.9, 0.2, 1.5}, {-0.1, 0.8, 2.5}};
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiWarpAffineGetSize(sz, dz, Type32f, m, InterpLinear, 0, BorderTransparent, &specSize, &initSize), StatusOk);
  std::vector<std::uint8_t> mem(static_cast<std::size_t>(specSize));
  auto* spec = reinterpret_cast<WarpSpec*>(mem.data());
  // A null border value is accepted here because a transparent border does not use one.
  ASSERT_EQ(ovkiWarpAffineLinearInit(sz, dz, Type32f, m, 0, 1, BorderTransparent, nullptr, 0, spec), StatusOk);
  Img<float> src = randomImage<float>(20, 16, 1, 5), a(24, 18, 1), b(24, 18, 1);
  std::vector<std::uint8_t> buf(4096);
  ASSERT_EQ(ovkiWarpAffineLinear_32f_C1R(src.px.data(), src.step(), a.px.data(), a.step(), {0, 0}, {24, 18}, spec, buf.data()),
            StatusOk);
  // The tile is clipped by the perspective entry and handed over: no 48.
  ASSERT_EQ(ovkiWarpPerspectiveLinear_32f_C1R(src.px.data(), src.step(), b.px.data(), b.step(), {0, 0}, {30, 20}, spec, buf.data()),
            StatusOk);
  // An exact comparison of whole buffers, so pixels that neither call writes have to agree as
  // well.
  EXPECT_EQ(a.px, b.px);
}

// Checks that the cubic warp leaves the caller's SSE control and status word as it found it, in
// the bits that concern underflow and flush-to-zero.
TEST(WarpPerspective, CubicGivesBackTheControlRegister) {
  const ImageSize sz{16, 12}, dz{18, 14};
  Spec s;
  ASSERT_EQ(build(s, InterpCubicParam, sz, ovkiWarpGetRectInfinite(), dz, Type32f, kKeystone, 0, 1, BorderTransparent, nullptr),
            StatusOk);
  Img<float> src = randomImage<float>(16, 12, 1, 11), d = randomImage<float>(18, 14, 1, 12);
  // Lies below the smallest normal float, about 1.18e-38, so the cubic sums meet a subnormal input
  // that can raise underflow.
  src.at(3, 3, 0) = 1e-39f;
  // Three starting states: the default word, the default with the underflow flag already set, and
  // the default with flush-to-zero on.
  for (unsigned word : {0x1F80u, 0x1F80u | 0x10u, 0x9F80u}) {
    unsigned before = word, after = 0;
    __asm__ volatile("ldmxcsr %0" : : "m"(before));
    const StatusCode st = runTile(InterpCubicParam, 1, src, 0, 0, d, 0, 0, 18, 14, s.get());
    // Read straight after the call, before other floating-point code can alter the word. The
    // default is loaded next so that the assertions and later tests run under normal settings.
    __asm__ volatile("stmxcsr %0" : "=m"(after));
    unsigned dflt = 0x1F80;
    __asm__ volatile("ldmxcsr %0" : : "m"(dflt));
    EXPECT_EQ(st, StatusOk);
    // The mask 0x8810 keeps flush-to-zero, the underflow mask and the underflow flag. Other bits,
    // such as the inexact flag, may change through ordinary arithmetic.
    EXPECT_EQ(after & 0x8810u, before & 0x8810u) << std::hex << word;
  }
}

// OpenCV takes the backward matrix with WARP_INVERSE_MAP and quantises
// positions to 1/32 pixel; the bounds are the measured differences, in
// units of the smooth test image's range (about 200 for 8u and 32f, 51400
// for 16u, 10000 for 16s).
template <class T>
void compareOpenCv(int depth, int c, int interp, int border, double maxDiff, double maxShare) {
  const int W = 64, H = 48;
  Img<T> src = randomImage<T>(W, H, c, 5, true);
  Img<T> dst(W, H, c);
  const double bv[4] = {40, 41, 42, 43};
  // The same numbers as kKeystone, but used as a backward matrix (direction 1), which is what
  // OpenCV receives too.
  const double m[3][3] = {{0.9, 0.12, 3.0}, {0.02, 0.95, 2.0}, {0.0004, 0.0042, 1.0}};
  Spec s;
  ASSERT_EQ(build(s, interp, {W, H}, ovkiWarpGetRectInfinite(), {W, H}, typeCode<T>(), m, 1, c, border, bv), StatusOk);
  ASSERT_EQ(runTile(interp, c, src, 0, 0, dst, 0, 0, W, H, s.get()), StatusOk);
  // This header wraps the existing pixels without copying them, so src has to stay alive and the
  // row step has to be the real one.
  cv::Mat in(H, W, CV_MAKETYPE(depth, c), src.px.data(), src.step());
  cv::Mat out(H, W, CV_MAKETYPE(depth, c), cv::Scalar::all(0));
  // The constructor wants a non-const pointer; the matrix serves only as an input to the warp.
  cv::Mat M(3, 3, CV_64F, const_cast<double*>(&m[0][0]));
  const int cvBorder = border == BorderReplicate ? cv::BORDER_REPLICATE : border == BorderConstant ? cv::BORDER_CONSTANT : cv::BORDER_TRANSPARENT;
  cv::warpPerspective(in, out, M, cv::Size(W, H),
                      (interp == InterpNearest ? cv::INTER_NEAREST : interp == InterpLinear ? cv::INTER_LINEAR : cv::INTER_CUBIC) |
                          cv::WARP_INVERSE_MAP,
                      cvBorder, cv::Scalar(40, 41, 42, 43));
  double worst = 0;
  int differ = 0, compared = 0;
  double b[9];
  // Flattens by rows, so index 5 is m[1][2]. No inversion is needed as the matrix is already
  // backward.
  for (int i = 0; i < 9; ++i) b[i] = m[i / 3][i % 3];
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double xs, ys;
      sourcePos(b, x, y, &xs, &ys);
      // Except for replicate, only source positions at least one pixel from the edge are compared.
      // There all cubic samples with a non-zero weight lie inside the image, so differing border
      // rules cannot enter the result.
      if (border != BorderReplicate && (xs < 1 || ys < 1 || xs > W - 2 || ys > H - 2)) continue;
      for (int k = 0; k < c; ++k) {
        const T o = reinterpret_cast<const T*>(out.ptr(y))[x * c + k];
        const double d = std::fabs(static_cast<double>(dst.at(x, y, k)) - static_cast<double>(o));
        ++compared;
        differ += d > 0;
        worst = std::max(worst, d);
      }
    }
  std::printf("opencv perspective depth %d c%d interp %d border %d: max diff %g, %d of %d differ\n", depth, c, interp, border,
              worst, differ, compared);
  // Requires enough compared values to give the limits meaning, since the edge filter may drop
  // many pixels.
  EXPECT_GT(compared, 500);
  EXPECT_LE(worst, maxDiff);
  EXPECT_LE(differ, maxShare * compared);
}

TEST(WarpPerspective, AgreesWithOpenCv) {
  for (int border : {int{BorderReplicate}, int{BorderConstant}, int{BorderTransparent}}) {
    SCOPED_TRACE(border);
    // Nearest may pick the neighbouring pixel when a position is rounded differently, which can
    // change a value by any amount. Hence the full range of 255 is allowed, but for 5 percent of
    // the values at most.
    compareOpenCv<std::uint8_t>(CV_8U, 1, InterpNearest, border, 255, 0.05);
    for (int c : {1, 3, 4}) {
      compareOpenCv<std::uint8_t>(CV_8U, c, InterpLinear, border, 2, 1.0);
      compareOpenCv<std::uint8_t>(CV_8U, c, InterpCubicParam, border, 2, 1.0);
      compareOpenCv<float>(CV_32F, c, InterpLinear, border, 1.5, 1.0);
      compareOpenCv<float>(CV_32F, c, InterpCubicParam, border, 1.5, 1.0);
    }
    // The limits grow with the value range of the test image, so 16-bit types get far larger
    // absolute ones than 8-bit.
    compareOpenCv<std::uint16_t>(CV_16U, 1, InterpLinear, border, 150, 1.0);
    compareOpenCv<std::uint16_t>(CV_16U, 4, InterpCubicParam, border, 150, 1.0);
    compareOpenCv<std::int16_t>(CV_16S, 3, InterpLinear, border, 40, 1.0);
    compareOpenCv<std::int16_t>(CV_16S, 1, InterpCubicParam, border, 40, 1.0);
  }
}

// Goes from a rectangle and a quadrangle to a matrix and back, which has to return the same
// corners, and then tries the refused inputs.
TEST(WarpPerspective, GeometryQueries) {
  // The rectangle spans pixel centres 2 to 22 and 3 to 13. Corners run top left, top right, bottom
  // right, bottom left, and q uses the same order.
  const ImageRect roi{2, 3, 21, 11};
  const double q[4][2] = {{1.5, 2}, {30, 4}, {26, 20.5}, {-2, 15}};
  double m[3][3], back[4][2], bound[2][2];
  ASSERT_EQ(ovkiGetPerspectiveTransform(roi, q, m), StatusOk);
  ASSERT_EQ(ovkiGetPerspectiveQuad(roi, back, m), StatusOk);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(back[i][0], q[i][0], 1e-9);
    EXPECT_NEAR(back[i][1], q[i][1], 1e-9);
  }
  ASSERT_EQ(ovkiGetPerspectiveBound(roi, bound, m), StatusOk);
  // The bound is the smallest and the largest coordinate over the four corners: x from -2 (fourth)
  // to 30 (second), y from 2 (first) to 20.5 (third).
  EXPECT_NEAR(bound[0][0], -2, 1e-9);
  EXPECT_NEAR(bound[0][1], 2, 1e-9);
  EXPECT_NEAR(bound[1][0], 30, 1e-9);
  EXPECT_NEAR(bound[1][1], 20.5, 1e-9);
  // The third corner (2, 2) lies inside the triangle of the other three, so the quadrangle is not
  // convex.
  const double reflex[4][2] = {{0, 0}, {10, 0}, {2, 2}, {0, 10}};
  EXPECT_EQ(ovkiGetPerspectiveTransform(roi, reflex, m), StatusDegenerateQuad);
  // A width of 1 has both vertical edges on the same column, which leaves no horizontal extent to
  // map.
  EXPECT_EQ(ovkiGetPerspectiveTransform(ImageRect{0, 0, 1, 5}, q, m), StatusBadSourceRect);
  EXPECT_EQ(ovkiGetPerspectiveTransform(ImageRect{-1, 0, 5, 5}, q, m), StatusBadSize);
  EXPECT_EQ(ovkiGetPerspectiveTransform(roi, nullptr, m), StatusNullPointer);
  EXPECT_EQ(ovkiGetPerspectiveQuad(roi, nullptr, m), StatusNullPointer);
  EXPECT_EQ(ovkiGetPerspectiveBound(roi, bound, nullptr), StatusNullPointer);
  // A matrix that folds the rectangle: the quadrangle is written and refused.
  const double fold[3][3] = {{1, 0, 0}, {0, 1, 0}, {0.2, 0, -1}};
  EXPECT_EQ(ovkiGetPerspectiveQuad(roi, back, fold), StatusSingularCoefficients);
  EXPECT_EQ(ovkiGetPerspectiveBound(roi, bound, fold), StatusSingularCoefficients);
}

// The bilinear counterpart of the geometry test, which also fixes the order of the coefficients
// and the order of the checks.
TEST(WarpPerspective, BilinearGeometryQueries) {
  // The square onto itself is the identity.
  const double sq[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  double c[2][4], back[4][2], bound[2][2];
  ASSERT_EQ(ovkiGetBilinearTransform(ImageRect{0, 0, 11, 11}, sq, c), StatusOk);
  // Each row holds the factors of x * y, x, y and 1 in that order, so the identity has its ones at
  // index 1 for x and index 2 for y.
  const double id[2][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}};
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c[i][k], id[i][k]) << i << "," << k;
  // A general quadrangle: the corners come back, interior points follow the
  // bilinear form.
  const ImageRect roi{2, 3, 21, 11};
  const double q[4][2] = {{1.5, 2}, {30, 4}, {26, 20.5}, {-2, 15}};
  ASSERT_EQ(ovkiGetBilinearTransform(roi, q, c), StatusOk);
  ASSERT_EQ(ovkiGetBilinearQuad(roi, back, c), StatusOk);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(back[i][0], q[i][0], 1e-12);
    EXPECT_NEAR(back[i][1], q[i][1], 1e-12);
  }
  // An interior point as fractions of the rectangle: u = 0.25 is x = 7 and v = 0.6 is y = 9.
  // Corners alone would not show a wrong x * y term between them.
  const double u = 0.25, v = 0.6, x = 2 + 20 * u, y = 3 + 10 * v;
  for (int i = 0; i < 2; ++i) {
    const double want = (1 - u) * (1 - v) * q[0][i] + u * (1 - v) * q[1][i] + u * v * q[2][i] + (1 - u) * v * q[3][i];
    EXPECT_NEAR(c[i][0] * x * y + c[i][1] * x + c[i][2] * y + c[i][3], want, 1e-12);
  }
  ASSERT_EQ(ovkiGetBilinearBound(roi, bound, c), StatusOk);
  EXPECT_NEAR(bound[0][0], -2, 1e-12);
  EXPECT_NEAR(bound[0][1], 2, 1e-12);
  EXPECT_NEAR(bound[1][0], 30, 1e-12);
  EXPECT_NEAR(bound[1][1], 20.5, 1e-12);
  // Checks in order; nothing written on an error.
  const double reflex[4][2] = {{0, 0}, {10, 0}, {2, 2}, {0, 10}};
  double keep[2][4];
  // Keeps the last valid coefficients so that the refused calls below can be shown to leave them
  // alone.
  std::memcpy(keep, c, sizeof keep);
  EXPECT_EQ(ovkiGetBilinearTransform(roi, nullptr, c), StatusNullPointer);
  // These calls combine faults to expose the order: a negative origin wins over the concave
  // quadrangle, which in turn wins over the one-column rectangle.
  EXPECT_EQ(ovkiGetBilinearTransform(ImageRect{0, -1, 5, 5}, reflex, c), StatusBadSize);
  EXPECT_EQ(ovkiGetBilinearTransform(ImageRect{0, 0, 1, 5}, reflex, c), StatusDegenerateQuad);
  EXPECT_EQ(ovkiGetBilinearTransform(ImageRect{0, 0, 1, 5}, q, c), StatusBadSourceRect);
  EXPECT_EQ(std::memcmp(keep, c, sizeof keep), 0);
  EXPECT_EQ(ovkiGetBilinearQuad(roi, nullptr, c), StatusNullPointer);
  EXPECT_EQ(ovkiGetBilinearQuad(ImageRect{0, 0, 0, 5}, back, c), StatusBadSize);
  EXPECT_EQ(ovkiGetBilinearBound(roi, bound, nullptr), StatusNullPointer);
  // A mirror keeps the quadrangle convex; a twist crosses its edges, and
  // the quadrangle is written and refused.
  const double fold[2][4] = {{0, -1, 0, 5}, {0, 0, 1, 0}};
  // Gives x' = x - 0.5 x y. The corner (4, 4) lands at 4 - 8 = -4 while (4, 0) stays at 4, so the
  // edge between them crosses the left edge.
  const double twist[2][4] = {{-0.5, 1, 0, 0}, {0, 0, 1, 0}};
  EXPECT_EQ(ovkiGetBilinearQuad(ImageRect{0, 0, 5, 5}, back, fold), StatusOk);
  EXPECT_EQ(ovkiGetBilinearQuad(ImageRect{0, 0, 5, 5}, back, twist), StatusSingularCoefficients);
  // Although the call is refused, the third corner has been written and can be read.
  EXPECT_EQ(back[2][0], -4);
  EXPECT_EQ(ovkiGetBilinearBound(ImageRect{0, 0, 5, 5}, bound, twist), StatusSingularCoefficients);
}

// Warps the same source over the same background with and without smoothing, so that each
// difference between the results comes from the smoothing flag.
TEST(WarpPerspective, SmoothEdgesBlendOnlyOutsideTheWarpedSource) {
  const ImageSize sz{31, 27}, dz{40, 37};
  for (int interp : {InterpNearest, InterpLinear, InterpCubicParam}) {
    SCOPED_TRACE(interp);
    Img<std::uint8_t> src = randomImage<std::uint8_t>(31, 27, 1, 31), bg = randomImage<std::uint8_t>(40, 37, 1, 32);
    Spec plain, smooth;
    ASSERT_EQ(build(plain, interp, sz, ovkiWarpGetRectInfinite(), dz, Type8u, kKeystone, 0, 1, BorderTransparent, nullptr),
              StatusOk);
    // Smoothing is requested together with a transparent border, where it blends with the existing
    // destination pixels.
    ASSERT_EQ(build(smooth, interp, sz, ovkiWarpGetRectInfinite(), dz, Type8u, kKeystone, 0, 1, BorderTransparent, nullptr, 1),
              StatusOk);
    Img<std::uint8_t> a = bg, b = bg;
    ASSERT_EQ(runTile(interp, 1, src, 0, 0, a, 0, 0, 40, 37, plain.get()), StatusOk);
    ASSERT_EQ(runTile(interp, 1, src, 0, 0, b, 0, 0, 40, 37, smooth.get()), StatusOk);
    double m[9];
    backward(kKeystone, 0, m);
    int changed = 0;
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < 40; ++x) {
        if (a.at(x, y, 0) == b.at(x, y, 0)) continue;
        ++changed;
        double xs, ys;
        sourcePos(m, x, y, &xs, &ys);
        // A pixel whose source point lies strictly between the outermost centres, 0 to 30 and 0 to
        // 26, has to be the same in both results. The 1e-9 margin exempts points on the edge
        // itself.
        EXPECT_FALSE(xs > 1e-9 && ys > 1e-9 && xs < 30 - 1e-9 && ys < 26 - 1e-9) << x << "," << y;
      }
    // Guards against smoothing that has no effect, which would otherwise pass the loop without a
    // single check.
    EXPECT_GT(changed, 20);
  }
}

}  // namespace

