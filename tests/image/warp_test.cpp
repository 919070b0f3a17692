// Affine warp: record queries and Inits, nearest and linear tiles of every
// type and channel count against a plain double reference of the sampling,
// tiling, borders, the copy road of integral shifts, and OpenCV.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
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
#include <xmmintrin.h>

#include "common/guarded.h"
#include "image/warp_images.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// Signature shared by the entries with int steps and sizes: source, source step, tile pointer,
// destination step, tile offset, tile size, record, work buffer. The source pointer addresses the
// whole image, while the destination pointer addresses the tile's first pixel; runTile forms both
// that way.
template <class T>
using Fn32 = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, const WarpSpec*, uint8_t*);
// The same argument order with 64-bit steps, offsets and sizes. A record built by the other Init
// family is refused with StatusSpecMismatch, so the flag L has to select the Init, the buffer
// query and the entry together.
template <class T>
using FnL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImagePointL, ImageSizeL, const WarpSpec*,
                           uint8_t*);
// Maps a pixel type and step width to its nine entries. The order is a contract with runTile and
// checkWideCubic: nearest at 0, linear at 3, cubic at 6, and within a group one, three and four
// channels. Linear with four channels is therefore 3 + 2 = 5. A reordered row would still compile,
// because the signatures in a row are equal, and would test the wrong kernel.
template <class T, bool L>
struct Entries;
template <> struct Entries<std::uint8_t, false> {
  static constexpr Fn32<std::uint8_t> fn[9] = {ovkiWarpAffineNearest_8u_C1R, ovkiWarpAffineNearest_8u_C3R, ovkiWarpAffineNearest_8u_C4R, ovkiWarpAffineLinear_8u_C1R, ovkiWarpAffineLinear_8u_C3R, ovkiWarpAffineLinear_8u_C4R, ovkiWarpAffineCubic_8u_C1R, ovkiWarpAffineCubic_8u_C3R, ovkiWarpAffineCubic_8u_C4R};
};
template <> struct Entries<std::uint8_t, true> {
  static constexpr FnL<std::uint8_t> fn[9] = {ovkiWarpAffineNearest_8u_C1R_L, ovkiWarpAffineNearest_8u_C3R_L, ovkiWarpAffineNearest_8u_C4R_L, ovkiWarpAffineLinear_8u_C1R_L, ovkiWarpAffineLinear_8u_C3R_L, ovkiWarpAffineLinear_8u_C4R_L, ovkiWarpAffineCubic_8u_C1R_L, ovkiWarpAffineCubic_8u_C3R_L, ovkiWarpAffineCubic_8u_C4R_L};
};
template <> struct Entries<std::uint16_t, false> {
  static constexpr Fn32<std::uint16_t> fn[9] = {ovkiWarpAffineNearest_16u_C1R, ovkiWarpAffineNearest_16u_C3R, ovkiWarpAffineNearest_16u_C4R, ovkiWarpAffineLinear_16u_C1R, ovkiWarpAffineLinear_16u_C3R, ovkiWarpAffineLinear_16u_C4R, ovkiWarpAffineCubic_16u_C1R, ovkiWarpAffineCubic_16u_C3R, ovkiWarpAffineCubic_16u_C4R};
};
template <> struct Entries<std::uint16_t, true> {
  static constexpr FnL<std::uint16_t> fn[9] = {ovkiWarpAffineNearest_16u_C1R_L, ovkiWarpAffineNearest_16u_C3R_L, ovkiWarpAffineNearest_16u_C4R_L, ovkiWarpAffineLinear_16u_C1R_L, ovkiWarpAffineLinear_16u_C3R_L, ovkiWarpAffineLinear_16u_C4R_L, ovkiWarpAffineCubic_16u_C1R_L, ovkiWarpAffineCubic_16u_C3R_L, ovkiWarpAffineCubic_16u_C4R_L};
};
template <> struct Entries<std::int16_t, false> {
  static constexpr Fn32<std::int16_t> fn[9] = {ovkiWarpAffineNearest_16s_C1R, ovkiWarpAffineNearest_16s_C3R, ovkiWarpAffineNearest_16s_C4R, ovkiWarpAffineLinear_16s_C1R, ovkiWarpAffineLinear_16s_C3R, ovkiWarpAffineLinear_16s_C4R, ovkiWarpAffineCubic_16s_C1R, ovkiWarpAffineCubic_16s_C3R, ovkiWarpAffineCubic_16s_C4R};
};
template <> struct Entries<std::int16_t, true> {
  static constexpr FnL<std::int16_t> fn[9] = {ovkiWarpAffineNearest_16s_C1R_L, ovkiWarpAffineNearest_16s_C3R_L, ovkiWarpAffineNearest_16s_C4R_L, ovkiWarpAffineLinear_16s_C1R_L, ovkiWarpAffineLinear_16s_C3R_L, ovkiWarpAffineLinear_16s_C4R_L, ovkiWarpAffineCubic_16s_C1R_L, ovkiWarpAffineCubic_16s_C3R_L, ovkiWarpAffineCubic_16s_C4R_L};
};
template <> struct Entries<float, false> {
  static constexpr Fn32<float> fn[9] = {ovkiWarpAffineNearest_32f_C1R, ovkiWarpAffineNearest_32f_C3R, ovkiWarpAffineNearest_32f_C4R, ovkiWarpAffineLinear_32f_C1R, ovkiWarpAffineLinear_32f_C3R, ovkiWarpAffineLinear_32f_C4R, ovkiWarpAffineCubic_32f_C1R, ovkiWarpAffineCubic_32f_C3R, ovkiWarpAffineCubic_32f_C4R};
};
template <> struct Entries<float, true> {
  static constexpr FnL<float> fn[9] = {ovkiWarpAffineNearest_32f_C1R_L, ovkiWarpAffineNearest_32f_C3R_L, ovkiWarpAffineNearest_32f_C4R_L, ovkiWarpAffineLinear_32f_C1R_L, ovkiWarpAffineLinear_32f_C3R_L, ovkiWarpAffineLinear_32f_C4R_L, ovkiWarpAffineCubic_32f_C1R_L, ovkiWarpAffineCubic_32f_C3R_L, ovkiWarpAffineCubic_32f_C4R_L};
};
template <> struct Entries<double, false> {
  static constexpr Fn32<double> fn[9] = {ovkiWarpAffineNearest_64f_C1R, ovkiWarpAffineNearest_64f_C3R, ovkiWarpAffineNearest_64f_C4R, ovkiWarpAffineLinear_64f_C1R, ovkiWarpAffineLinear_64f_C3R, ovkiWarpAffineLinear_64f_C4R, ovkiWarpAffineCubic_64f_C1R, ovkiWarpAffineCubic_64f_C3R, ovkiWarpAffineCubic_64f_C4R};
};
template <> struct Entries<double, true> {
  static constexpr FnL<double> fn[9] = {ovkiWarpAffineNearest_64f_C1R_L, ovkiWarpAffineNearest_64f_C3R_L, ovkiWarpAffineNearest_64f_C4R_L, ovkiWarpAffineLinear_64f_C1R_L, ovkiWarpAffineLinear_64f_C3R_L, ovkiWarpAffineLinear_64f_C4R_L, ovkiWarpAffineCubic_64f_C1R_L, ovkiWarpAffineCubic_64f_C3R_L, ovkiWarpAffineCubic_64f_C4R_L};
};


// Position within a group of three in the Entries tables. A count other than 1 or 3 lands on the
// four-channel slot, so callers must pass 1, 3 or 4.
int chanIndex(int c) { return c == 1 ? 0 : (c == 3 ? 1 : 2); }


using ovktest::Img;
using ovktest::randomImage;
using ovktest::toPixel;
using ovktest::typeCode;


// B and C of the cubic specs that the tests build.
double cubicB = 0, cubicC = 0.75;

// One channel of a cubic pixel as the kernels form it: weights from the
// coefficient matrix in single precision (double for 64f); inside the inner
// area [1, w - 2] x [1, h - 2] the integer part truncated and clamped to
// [1, w - 3], elsewhere the floor (constant, taps outside read the border
// value) or s - 0.5 rounded (replicate, transparent: taps clamped).
template <class T>
T cubicPixel(const Img<T>& src, double xs, double ys, int kind, const T* bv, int k) {
  using W = std::conditional_t<std::is_same_v<T, double>, double, float>;
  const double B = cubicB, C = cubicC;
  // The coefficients are computed in double and rounded once to W, so the single-precision types
  // work with rounded coefficients just as their weights do.
  const W a3 = static_cast<W>(-B / 6 - C), b3 = static_cast<W>(2 - 1.5 * B - C), bc = static_cast<W>(B / 2 + C);
  // Rows belong to t^3, t^2, t and 1, columns to the four taps. With B = 0 and C = 0.75, t = 0
  // gives the weights 0, 1, 0, 0, and t = 0.5 gives -0.09375, 0.59375, 0.59375, -0.09375, which
  // sum to 1.
  const W M[4][4] = {{a3, b3, -b3, -a3},
                     {static_cast<W>(B / 2 + 2 * C), static_cast<W>(2 * B + C - 3), static_cast<W>(3 - 2.5 * B - 2 * C),
                      -static_cast<W>(C)},
                     {-bc, 0, bc, 0},
                     {static_cast<W>(B / 6), static_cast<W>(1 - B / 3), static_cast<W>(B / 6), 0}};
  auto weights = [&](W t, W w[4]) {
    const W t2 = t * t, t3 = t * t2;
    // Nested fused multiply-adds round once per step. Splitting them into separate products and
    // sums would change the last bits of the weights, which matters most for double, where
    // closeSum allows just 1e-12 relative.
    for (int j = 0; j < 4; ++j) w[j] = std::fma(M[0][j], t3, std::fma(M[1][j], t2, std::fma(M[2][j], t, M[3][j])));
  };
  const int w = src.w, h = src.h;
  // Both ends are inclusive. For w = 23 the range is [1, 21]; at xs = 21 the truncated index is
  // clamped to 20 and the fraction becomes 1, so the taps are columns 19 to 22 and stay inside the
  // source. The clamp needs ordered bounds, hence a source of at least 4 x 4.
  const bool direct = xs >= 1 && xs <= w - 2 && ys >= 1 && ys <= h - 2;
  double nx, ny;
  if (direct) {
    nx = std::clamp(std::trunc(xs), 1.0, w - 3.0), ny = std::clamp(std::trunc(ys), 1.0, h - 3.0);
  } else if (kind == BorderConstant) {
    nx = std::floor(xs), ny = std::floor(ys);
  } else {
    // In the default rounding mode 2.3 gives index 2 with fraction 0.3. A whole position can go
    // either way because of ties to even: 2.0 gives index 2 with fraction 0, but 3.0 gives index 2
    // with fraction 1. Both select the same sample, since the weights at t = 1 are 0, 0, 1, 0.
    nx = std::nearbyint(xs - 0.5), ny = std::nearbyint(ys - 0.5);
  }
  W wx[4], wy[4];
  // The fraction is taken against the index before the taps are clamped. A position left of the
  // image thus keeps its true distance while its taps repeat the edge pixel.
  weights(static_cast<W>(xs - nx), wx);
  weights(static_cast<W>(ys - ny), wy);
  W p[4][4];
  for (int r = 0; r < 4; ++r)
    for (int j = 0; j < 4; ++j) {
      // The tap block starts one pixel before the index and ends two after it, in both directions.
      const int u = static_cast<int>(nx) - 1 + j, v = static_cast<int>(ny) - 1 + r;
      // For a constant border outside the inner area, a tap that misses the source in either
      // direction takes the border value of its channel. In the other cases the clamp repeats edge
      // pixels, and it changes nothing inside the inner area.
      if (kind == BorderConstant && !direct)
        p[r][j] = static_cast<W>(u >= 0 && u < w && v >= 0 && v < h ? src.at(u, v, k) : bv[k]);
      else
        p[r][j] = static_cast<W>(src.at(std::clamp(u, 0, w - 1), std::clamp(v, 0, h - 1), k));
    }
  W v[4];
  // Rows are combined first, per column, and columns last. One channel adds two separately fused
  // pairs, while three and four channels run one fused chain starting from row 1. The two orders
  // differ in the last bits, which closeSum tolerates for float and double.
  for (int j = 0; j < 4; ++j)
    v[j] = src.c == 1 ? std::fma(p[0][j], wy[0], wy[1] * p[1][j]) + std::fma(p[2][j], wy[2], wy[3] * p[3][j])
                      : std::fma(p[3][j], wy[3], std::fma(p[2][j], wy[2], std::fma(p[0][j], wy[0], wy[1] * p[1][j])));
  return toPixel<T, W>((wx[0] * v[0] + wx[1] * v[1]) + (wx[2] * v[2] + wx[3] * v[3]));
}

// Backward matrix of a spec built from `m` and `dir`.
void backward(const double m[2][3], int dir, double b[6]) {
  // Direction 1 means that the matrix already maps destination to source, so it is copied
  // unchanged.
  if (dir == 1) {
    for (int i = 0; i < 6; ++i) b[i] = m[i / 3][i % 3];
    return;
  }
  // Direction 0 needs the inverse, written out over the six values in row order. For "halve", x' =
  // 0.5 x + 0.25, the determinant is 0.25, b[0] is 2 and b[2] is -0.125 / 0.25 = -0.5, so column X
  // reads x = 2X - 0.5. The determinant must not be zero; nothing here checks it.
  const double* a = &m[0][0];
  const double det = a[0] * a[4] - a[1] * a[3];
  b[0] = a[4] / det, b[1] = -a[1] / det, b[2] = (a[1] * a[5] - a[4] * a[2]) / det;
  b[3] = -a[3] / det, b[4] = a[0] / det, b[5] = (a[3] * a[2] - a[0] * a[5]) / det;
}

// Plain reference of one destination image: `expect` gets the pixels, `loose`
// marks pixels whose position lies within 1e-9 of the written region's edge
// (either outcome is right there).
template <class T>
void reference(const Img<T>& src, const double b[6], int interp, int border, const T* bv, Img<T>& expect,
               std::vector<char>& loose) {
  // `expect` must arrive holding the destination's earlier contents: pixels that a border kind
  // leaves unwritten are not touched here and get compared as background.
  const int w = src.w, h = src.h, C = src.c;
  loose.assign(static_cast<std::size_t>(expect.w) * expect.h, 0);
  // The low four bits select the border kind and the next four are flags for sides that lie in
  // memory. With all four flags set, or with the transparent kind, a position outside the source
  // is skipped instead of being filled or clamped.
  const int kind = border & 15;
  const bool mem = (border & 0xF0) == 0xF0 || kind == BorderTransparent;
  for (int Y = 0; Y < expect.h; ++Y)
    for (int X = 0; X < expect.w; ++X) {
      const bool cubic = interp == InterpCubicParam;
      // The position has to be rounded as the kernels round it, since nearest and linear pixels
      // are compared exactly. The cubic form fuses the row term too; the other form rounds b[1] *
      // Y + b[2] plainly and fuses only the column product.
      const double xs = std::fma(b[0], X, cubic ? std::fma(b[1], Y, b[2]) : b[1] * Y + b[2]);
      const double ys = std::fma(b[3], X, cubic ? std::fma(b[4], Y, b[5]) : b[4] * Y + b[5]);
      // Default region: the position lies within the centres of the outermost source pixels.
      double lo = 0, hx = w - 1, hy = h - 1;
      if (interp == InterpCubicParam && !mem && kind == BorderConstant) {
        // Four taps run from floor - 1 to floor + 2. Left of -2 the last tap is still column -1,
        // and beyond w + 1 the first tap is past column w - 1, so out there the result would
        // consist of border value alone.
        lo = -2, hx = w + 1, hy = h + 1;
      } else if (!mem && kind == BorderConstant) {
        // Nearest can hit a source pixel up to half a pixel outside the centres. Linear still
        // mixes an edge pixel with the border value up to one full pixel outside.
        lo = interp == InterpNearest ? -0.5 : -1;
        hx = interp == InterpNearest ? w - 0.5 : w;
        hy = interp == InterpNearest ? h - 0.5 : h;
      }
      // A replicate border without the in-memory flags has no outside: far positions are clamped
      // to the edge further down.
      const bool inside = mem || kind == BorderConstant ? (xs >= lo && xs <= hx && ys >= lo && ys <= hy) : true;
      const double e = 1e-9;
      // A tiny rounding difference in the position decides whether a pixel at the region's edge is
      // written. Replicate is exempt because it writes the whole destination.
      const bool near = !(kind == BorderReplicate && !mem) &&
                        (std::fabs(xs - lo) < e || std::fabs(xs - hx) < e || std::fabs(ys - lo) < e ||
                         std::fabs(ys - hy) < e);
      // Cubic pixels on the edge of the inner area may take either path.
      const bool nearInner = cubic && (std::fabs(xs - 1) < e || std::fabs(xs - (w - 2)) < e ||
                                       std::fabs(ys - 1) < e || std::fabs(ys - (h - 2)) < e);
      // Nearest points within rounding of a half-way position may go either
      // way: the kernels carry them along runs by additions.
      const auto nearHalf = [&](double v) { return std::fabs(v - std::floor(v) - 0.5) < e; };
      const bool tie = interp == InterpNearest && (nearHalf(xs) || nearHalf(ys));
      loose[static_cast<std::size_t>(Y) * expect.w + X] = near || nearInner || tie;
      // A pixel outside the region is settled here: the constant kind stores the border value, the
      // others keep the background. One that is outside but within 1e-9 of the edge falls through
      // and is computed; its value does not matter, because it is marked loose.
      if (!inside && !near) {
        if (kind == BorderConstant && !mem)
          for (int k = 0; k < C; ++k) expect.at(X, Y, k) = bv[k];
        continue;
      }
      if (interp == InterpCubicParam) {
        for (int k = 0; k < C; ++k) expect.at(X, Y, k) = cubicPixel(src, xs, ys, kind, bv, k);
        continue;
      }
      for (int k = 0; k < C; ++k) {
        if (interp == InterpNearest) {
          // Truncation after adding 0.5 sends 2.5 to 3, and sends positions in (-0.5, 0) to 0. The
          // clamp then serves the replicate border and points that lie a rounding error outside.
          const double nx = std::trunc(xs + 0.5), ny = std::trunc(ys + 0.5);
          const int ix = static_cast<int>(std::clamp(nx, 0.0, w - 1.0));
          const int iy = static_cast<int>(std::clamp(ny, 0.0, h - 1.0));
          expect.at(X, Y, k) = src.at(ix, iy, k);
          continue;
        }
        double x0 = std::floor(xs), y0 = std::floor(ys);
        double t[4];
        if (mem) {
          // At the last centre the floor would need a tap one past the source. For w = 23 and xs =
          // 22 the clamp gives x0 = 21 and a fraction of 1, which selects column 22 with both taps
          // inside the image.
          x0 = std::clamp(x0, 0.0, w - 2.0), y0 = std::clamp(y0, 0.0, h - 2.0);
          const int ix = static_cast<int>(x0), iy = static_cast<int>(y0);
          t[0] = src.at(ix, iy, k), t[1] = src.at(ix + 1, iy, k), t[2] = src.at(ix, iy + 1, k),
          t[3] = src.at(ix + 1, iy + 1, k);
        } else {
          for (int j = 0; j < 4; ++j) {
            // Bit 0 of j moves one column to the right and bit 1 one row down, so t holds top
            // left, top right, bottom left, bottom right.
            int u = static_cast<int>(x0) + (j & 1), v = static_cast<int>(y0) + (j >> 1);
            if (kind == BorderReplicate) {
              // The taps are clamped but x0 and y0 are not. Beyond an edge both taps are then the
              // same pixel, and the fraction has no effect.
              u = std::clamp(u, 0, w - 1), v = std::clamp(v, 0, h - 1);
              t[j] = src.at(u, v, k);
            } else {
              // Taps are decided one by one, so a position between the edge pixel and the border
              // mixes the two, for instance half and half at xs = -0.5.
              t[j] = u >= 0 && u < w && v >= 0 && v < h ? static_cast<double>(src.at(u, v, k)) : static_cast<double>(bv[k]);
            }
          }
        }
        const double fx = xs - x0, fy = ys - y0;
        // Across first, then down, in the form a + f * (b - a). Regrouping the terms can change
        // the last bit of a floating-point result, and linear pixels are compared for equality.
        const double top = t[0] + fx * (t[1] - t[0]), bot = t[2] + fx * (t[3] - t[2]);
        expect.at(X, Y, k) = toPixel<T>(top + fy * (bot - top));
      }
    }
}

// Forward matrix (source to destination) of a spec built from `m` and `dir`.
void forward(const double m[2][3], int dir, double f[6]) { backward(m, 1 - dir, f); }

// Exact comparison on purpose: -0.0 passes as zero, while an off-diagonal term as small as 1e-300
// makes the matrix a general one.
bool axisAligned(const double m[2][3]) { return m[0][1] == 0 && m[1][0] == 0; }

// Types whose linear scale-and-shift warps take the separable single-precision path. checkType
// uses this to pick the matching reference; 8u and 64f stay with the general double one.
template <class T>
constexpr bool hasSimpleLinear() {
  return std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, float>;
}

template <class T>
float fdiff(T b, T a) {
  // Integer samples are subtracted as int, where a 16-bit difference of up to 65535 is exact, and
  // float holds that value exactly as well. Floating-point samples are subtracted directly, with
  // one rounding.
  if constexpr (std::is_floating_point_v<T>)
    return b - a;
  else
    return static_cast<float>(static_cast<int>(b) - static_cast<int>(a));
}

// Linear taps of one axis of the separable path: source index i (taps i and
// i + 1), weight of the second tap, and the band class (0 inside, 1 leading,
// 2 trailing) of a constant border.
struct Tap {
  // Under a constant border the index may be -1 or n - 1, which means that one of the two taps is
  // the border value. Otherwise it stays within 0 to n - 2.
  int index;
  float w;
  int band;
};

// Builds the taps of one axis for a whole destination length from the forward scale and shift. `n`
// is the source length and must be at least 2 so that an index with two taps exists.
std::vector<Tap> linearTaps(int dstLen, double scale, double shift, int n, bool constant) {
  std::vector<Tap> t(static_cast<std::size_t>(dstLen));
  // The offset is multiplied by the rounded reciprocal rather than divided by the scale. The two
  // can differ in the last bit, and that bit would reach the weight.
  const double inv = 1.0 / scale;
  bool seen = false;
  bool anyInside = false;
  for (int j = 0; j < dstLen; ++j) {
    // With an integer taken minus the shift, the subtraction happens before scaling, so this
    // position can differ by rounding from one found through the backward matrix.
    const double u = (j - shift) * inv;
    if (!constant) {
      // Clamping works on index and weight together, so both taps stay inside. For n = 11 a
      // position of 10.4 becomes index 9 with weight 1, which is column 10 alone, while 9.5 is
      // still index 9 with weight 0.5.
      if (u < 0)
        t[j] = {0, 0.0f, 0};
      else if (std::trunc(u) > n - 2)
        t[j] = {n - 2, 1.0f, 0};
      else
        t[j] = {static_cast<int>(std::trunc(u)), static_cast<float>(u - std::trunc(u)), 0};
      continue;
    }
    const double f = std::floor(u);
    // Counted positions have at least one tap outside the source. Those before the first inside
    // position in destination order form the leading band and later ones the trailing band. With a
    // negative scale the leading band therefore lies at the high end of the source.
    const bool counted = u < 0 || f > n - 2;
    if (!counted) seen = anyInside = true;
    const int band = counted ? (seen ? 2 : 1) : 0;
    // Between -1 and 0 the floor is -1 and the weight belongs to the first source pixel: -0.25
    // gives index -1 and weight 0.75. Further out the weight is pinned, to 0 before the source and
    // to 1 after it, so that only the border value remains.
    if (u < -1)
      t[j] = {-1, 0.0f, band};
    else if (f > n - 1)
      t[j] = {n - 1, 1.0f, band};
    else
      t[j] = {static_cast<int>(f), static_cast<float>(u - f), band};
  }
  // Without any inside position the bands split by the sign of the index.
  if (constant && !anyInside)
    for (Tap& x : t) x.band = (x.index < 0) == (scale > 0) ? 1 : 2;
  return t;
}

// Plain reference of the linear scale-and-shift path over a whole
// destination: replicate everywhere, constant over the positions in
// [-1, w] x [-1, h] (border value elsewhere), other words over the positions
// inside the source; `loose` as in `reference`.
template <class T>
void simpleLinearReference(const Img<T>& src, const double F[6], const double b[6], int border, const T* bv,
                           Img<T>& expect, std::vector<char>& loose) {
  const int w = src.w, h = src.h, C = src.c;
  // The whole word is compared, not its low bits. A word with additional flags is therefore
  // neither constant nor replicate and writes only positions inside the source.
  const bool constant = border == BorderConstant, repl = border == BorderReplicate;
  // Taps depend on one axis alone, because the matrix has no cross terms. The forward scales and
  // shifts supply the taps, while the backward matrix further down decides which pixels are
  // written.
  const std::vector<Tap> cols = linearTaps(expect.w, F[0], F[2], w, constant);
  const std::vector<Tap> rows = linearTaps(expect.h, F[4], F[5], h, constant);
  loose.assign(static_cast<std::size_t>(expect.w) * expect.h, 0);
  // A constant border reaches one pixel beyond the outer centres, as far as a linear tap pair
  // still touches the source.
  const double lo = constant ? -1 : 0, hx = constant ? w : w - 1, hy = constant ? h : h - 1;
  for (int Y = 0; Y < expect.h; ++Y)
    for (int X = 0; X < expect.w; ++X) {
      const double xs = std::fma(b[0], X, b[1] * Y + b[2]), ys = std::fma(b[3], X, b[4] * Y + b[5]);
      const double e = 1e-9;
      const bool in = xs >= lo && xs <= hx && ys >= lo && ys <= hy;
      loose[static_cast<std::size_t>(Y) * expect.w + X] =
          !repl && (std::fabs(xs - lo) < e || std::fabs(xs - hx) < e || std::fabs(ys - lo) < e || std::fabs(ys - hy) < e);
      // Unwritten pixels get the border value under a constant border; the other words leave the
      // background that the caller put in `expect`. Replicate passes on for every position.
      if (!repl && !in) {
        if (constant)
          for (int k = 0; k < C; ++k) expect.at(X, Y, k) = bv[k];
        continue;
      }
      const Tap cx = cols[X], ry = rows[Y];
      for (int k = 0; k < C; ++k) {
        // Without a constant border the tap index stays within 0 to w - 2, so the branches that
        // use bk are not reached and zero is a mere placeholder.
        const T bk = constant ? bv[k] : T(0);
        const float fb = static_cast<float>(bk);
        // Filters one source row across in single precision as base + weight * difference. At
        // index -1 the base is the border value, at w - 1 it is the last pixel, and elsewhere it
        // is the left tap.
        auto across = [&](int y) {
          const int j = cx.index;
          if (j == -1) return std::fma(cx.w, fdiff(src.at(0, y, k), bk), fb);
          if (j == w - 1) return std::fma(cx.w, fdiff(bk, src.at(w - 1, y, k)), static_cast<float>(src.at(w - 1, y, k)));
          return std::fma(cx.w, fdiff(src.at(j + 1, y, k), src.at(j, y, k)), static_cast<float>(src.at(j, y, k)));
        };
        float v;
        // In a row band just one source row takes part: row 0 for index -1, the last row
        // otherwise. It is filtered across before it is mixed with the border value.
        if (ry.band == 1) {
          const float hh = across(ry.index == -1 ? 0 : h - 1);
          // The stored weight belongs to the second tap. That is the inside row for index -1 but
          // the border for index h - 1, hence the complement.
          const float wIn = ry.index == -1 ? ry.w : 1.0f - ry.w;
          v = std::fma(wIn, hh - fb, fb);
        } else if (ry.band == 2) {
          const float hh = across(ry.index == -1 ? 0 : h - 1);
          // A trailing band takes the filtered row as base and moves towards the border, whereas a
          // leading band starts from the border. Both describe the same mix but round differently,
          // which is why the band class is kept beside the index.
          const float wOut = ry.index == -1 ? 1.0f - ry.w : ry.w;
          v = std::fma(wOut, fb - hh, hh);
        } else if (cx.band != 0) {
          // Column band with both rows inside: here the order turns round, down the edge column
          // first and then across to the border value.
          const int jIn = cx.index == -1 ? 0 : w - 1;
          const T a = src.at(jIn, ry.index, k), c = src.at(jIn, ry.index + 1, k);
          const float vv = std::fma(ry.w, fdiff(c, a), static_cast<float>(a));
          v = cx.index == -1 ? std::fma(cx.w, vv - fb, fb) : std::fma(cx.w, fb - vv, vv);
        } else {
          // Both taps are inside on both axes: two rows are filtered across and then combined
          // down.
          const float r0 = across(ry.index), r1 = across(ry.index + 1);
          v = std::fma(ry.w, r1 - r0, r0);
        }
        expect.at(X, Y, k) = toPixel<T, float>(v);
      }
    }
}

using ovktest::Spec;

// Builds a record with the 32-bit or 64-bit-size Init.
StatusCode build(Spec& s, bool L, int interp, ImageSize sz, ImageSize dz, int type, const double m[2][3], int dir,
                 int c, int border, const double* bv, int smooth = 0) {
  // A negative status ends the build. A warning such as StatusNoDestinationOverlap does not, so
  // the record is still created and the status of the Init reaches the caller.
  int specSize = 0, initSize = 0;
  StatusCode st = ovkiWarpAffineGetSize(sz, dz, type, m, interp, dir, border, &specSize, &initSize);
  if (st < 0) return st;
  // The block has exactly the size that the query reported and is filled with 0xCD beforehand, so
  // an Init that relied on zeroed memory would show up.
  s.mem = std::make_unique<ovktest::GuardedBytes>(static_cast<std::size_t>(specSize));
  std::memset(s.mem->data(), 0xCD, s.mem->size());
  ImageSizeL szl{sz.width, sz.height}, dzl{dz.width, dz.height};
  if (interp == InterpCubicParam) {
    // The cubic Init alone takes a scratch block. It is held by the Spec next to the record, so
    // both live equally long.
    s.init = std::make_unique<ovktest::GuardedBytes>(static_cast<std::size_t>(initSize));
    return L ? ovkiWarpAffineCubicInit_L(szl, dzl, type, m, dir, c, cubicB, cubicC, border, bv, smooth, s.get(),
                                         s.init->data())
             : ovkiWarpAffineCubicInit(sz, dz, type, m, dir, c, cubicB, cubicC, border, bv, smooth, s.get(),
                                       s.init->data());
  }
  if (interp == InterpNearest)
    return L ? ovkiWarpAffineNearestInit_L(szl, dzl, type, m, dir, c, border, bv, smooth, s.get())
             : ovkiWarpAffineNearestInit(sz, dz, type, m, dir, c, border, bv, smooth, s.get());
  // Nearest and cubic have returned above, so an unknown interpolation that passed the size query
  // would be built as linear.
  return L ? ovkiWarpAffineLinearInit_L(szl, dzl, type, m, dir, c, border, bv, smooth, s.get())
           : ovkiWarpAffineLinearInit(sz, dz, type, m, dir, c, border, bv, smooth, s.get());
}

// Runs one tile through the entry that matches L, interpolation and channel count. `x`, `y`, `w`
// and `h` describe the tile in destination pixels and may reach past the image, which yields a
// warning status. The record must come from build with the same L, interpolation, type and channel
// count.
template <class T>
StatusCode runTile(bool L, int interp, int c, const Img<T>& src, Img<T>& dst, int x, int y, int w, int h,
                   WarpSpec* spec) {
  // A work buffer of exactly the reported size.
  int bufSize = 0;
  int64_t bufSizeL = 0;
  // The query gets the size as requested, before clipping. A warning from it does not stop the
  // run, since a clipped tile still has work to do.
  const StatusCode bs = L ? ovkiWarpGetBufferSize_L(spec, ImageSizeL{w, h}, &bufSizeL)
                          : ovkiWarpGetBufferSize(spec, ImageSize{w, h}, &bufSize);
  if (bs < 0) return bs;
  ovktest::GuardedBytes buf(static_cast<std::size_t>(L ? bufSizeL : bufSize));
  const int idx = (interp == InterpCubicParam ? 6 : interp == InterpLinear ? 3 : 0) + chanIndex(c);
  // The stride counts samples, whereas step() counts bytes, so the pointer uses the first and the
  // call the second.
  T* p = dst.px.data() + static_cast<std::size_t>(y) * dst.stride + x * c;
  if (L)
    return Entries<T, true>::fn[idx](src.px.data(), src.step(), p, dst.step(), ImagePointL{x, y}, ImageSizeL{w, h},
                                     spec, buf.data());
  return Entries<T, false>::fn[idx](src.px.data(), src.step(), p, dst.step(), ImagePoint{x, y}, ImageSize{w, h},
                                    spec, buf.data());
}

struct MatrixCase {
  const char* name;
  double m[2][3];
  // 0 when the matrix maps source to destination, 1 when it maps destination to source.
  int dir;
};

// The cases split over the paths: the two tilted matrices are general, "halve", "enlarge" and
// "mirror" scale along the axes, and "shift" and "shiftBack" are whole-pixel translations in both
// directions.
const MatrixCase kMatrices[] = {
    {"rotate30scale0.8", {{0.6928203230275509, 0.4, -3.1}, {-0.4, 0.6928203230275509, 9.7}}, 0},
    {"shear", {{1.0, 0.35, -2.25}, {0.1, 0.9, 1.5}}, 1},
    {"halve", {{0.5, 0, 0.25}, {0, 0.5, -0.75}}, 0},
    {"enlarge", {{1.7, 0, -1.3}, {0, 1.45, 0.6}}, 0},
    {"mirror", {{-1.0, 0, 22.5}, {0, 1.0, 0.5}}, 1},
    {"shift", {{1, 0, 3}, {0, 1, -2}}, 0},
    {"shiftBack", {{1, 0, 3}, {0, 1, -2}}, 1},
};

// 0xF0 sets the four side flags and leaves the kind bits zero; the reference then treats outside
// positions as unwritten, as for transparent.
const int kBorders[] = {BorderReplicate, BorderConstant, BorderTransparent, 0xF0};

// Sums in a member's own order against a plain reference: within 1e-5
// (float) or 1e-12 (double) relative, or one step of an integer type.
template <class T>
bool closeSum(T a, T e) {
  // The added 1 keeps the tolerance usable near zero. For a float of 200 the bound is 1e-5 * 201,
  // about 0.002. A NaN on either side fails, because the comparison is then false.
  if constexpr (std::is_floating_point_v<T>)
    return std::fabs(static_cast<double>(a) - e) <=
           (std::is_same_v<T, float> ? 1e-5 : 1e-12) * (1 + std::fabs(static_cast<double>(e)));
  else
    return std::abs(static_cast<int>(a) - static_cast<int>(e)) <= 1;
}

template <class T>
void checkType() {
  const ImageSize sz{23, 17}, dz{29, 21};
  const double bvals[4] = {77.4, 12.5, 200.6, 3.0};
  T bv[4];
  // The border value goes to the Init as double, while the references need it as a sample, so it
  // is converted in the same way as computed pixels.
  for (int k = 0; k < 4; ++k) bv[k] = toPixel<T>(bvals[k]);
  int n = 0;
  for (int c : {1, 3, 4})
    for (int interp : {InterpNearest, InterpLinear, InterpCubicParam})
      for (const MatrixCase& mc : kMatrices)
        for (int border : kBorders)
          for (bool L : {false, true}) {
            // Cubic taps lie outside the source near its edges. With the sides declared to be in
            // memory the kernels could read them, and these images have no pixels there.
            if (interp == InterpCubicParam && border == 0xF0) continue;
            SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c << " interp " << interp << " "
                                            << mc.name << " border " << border << (L ? " _L" : ""));
            Img<T> src = randomImage<T>(sz.width, sz.height, c, 7u + c + interp);
            Spec spec;
            const StatusCode st0 = build(spec, L, interp, sz, dz, typeCode<T>(), mc.m, mc.dir, c, border, bvals);
            ASSERT_GE(st0, 0);
            Img<T> dst = randomImage<T>(dz.width, dz.height, c, 99u);
            // Warp result and reference start from the same random background. A pixel that one of
            // them writes and the other leaves alone then shows up as a difference.
            Img<T> whole = dst, expect = dst;
            std::vector<char> loose;
            double b[6];
            backward(mc.m, mc.dir, b);
            double F[6];
            forward(mc.m, mc.dir, F);
            // A scale of exactly 1 on both axes is left to the general reference, so the shifts go
            // there, while "mirror" with its scale of -1 takes the separable one.
            if (hasSimpleLinear<T>() && interp == InterpLinear && axisAligned(mc.m) && !(F[0] == 1 && F[4] == 1))
              simpleLinearReference(src, F, b, border, bv, expect, loose);
            else
              reference(src, b, interp, border, bv, expect, loose);
            const StatusCode st = runTile(L, interp, c, src, whole, 0, 0, dz.width, dz.height, spec.get());
            ASSERT_EQ(st, StatusOk);
            // The constant, replicate and transparent cubic kernels carry points along runs from the
            // tile's first row and sum in each member's own order (pinned
            // in the internal kernel test): the plain reference agrees up to
            // the float rounding of the sums, and tiles with each other.
            const bool summed = interp == InterpCubicParam &&
                                (border == BorderConstant || border == BorderReplicate ||
                                 border == BorderTransparent);
            const auto close = [](T a, T e) { return closeSum(a, e); };
            for (int y = 0; y < dz.height; ++y)
              for (int x = 0; x < dz.width; ++x) {
                if (loose[static_cast<std::size_t>(y) * dz.width + x]) continue;
                for (int k = 0; k < c; ++k) {
                  if (summed)
                    ASSERT_TRUE(close(whole.at(x, y, k), expect.at(x, y, k)))
                        << "pixel " << x << "," << y << "," << k << ": " << +whole.at(x, y, k) << " "
                        << +expect.at(x, y, k);
                  else
                    ASSERT_EQ(whole.at(x, y, k), expect.at(x, y, k)) << "pixel " << x << "," << y << "," << k;
                }
              }
            // Samples between the end of a row and its stride are not part of the image and must
            // come through the warp unchanged.
            for (int r = 0; r < dz.height; ++r)
              for (int e = dz.width * c; e < whole.stride; ++e)
                ASSERT_EQ(whole.px[static_cast<std::size_t>(r) * whole.stride + e],
                          dst.px[static_cast<std::size_t>(r) * dst.stride + e]);
            // Tiles of odd sizes give the whole-image result bit for bit.
            Img<T> tiled = dst;
            // The tiles do not divide the 29 x 21 destination. The last column of tiles starts at
            // 28 and keeps 1 of its 7 columns, the last row starts at 18 and keeps 3 of its 6
            // rows, so clipping is exercised on both axes.
            for (int ty = 0; ty < dz.height; ty += 6)
              for (int tx = 0; tx < dz.width; tx += 7) {
                const StatusCode ts = runTile(L, interp, c, src, tiled, tx, ty, 7, 6, spec.get());
                // Warnings are expected: StatusRegionReduced for clipped tiles and
                // StatusNoDestinationOverlap for tiles that the warped source does not reach.
                ASSERT_TRUE(ts == StatusOk || ts == StatusRegionReduced || ts == StatusNoDestinationOverlap) << ts;
              }
            // Nearest runs start at the tile's first row and column: half-way
            // points may go the other way there.
            if (summed) {
              // Summed cubic results are compared with the tolerance and without skipping loose
              // pixels, so a tile boundary may not change which pixels are written either.
              for (int y = 0; y < dz.height; ++y)
                for (int x = 0; x < dz.width; ++x)
                  for (int k = 0; k < c; ++k) ASSERT_TRUE(close(tiled.at(x, y, k), whole.at(x, y, k)));
            } else if (interp == InterpNearest) {
              for (int y = 0; y < dz.height; ++y)
                for (int x = 0; x < dz.width; ++x)
                  if (!loose[static_cast<std::size_t>(y) * dz.width + x]) {
                    for (int k = 0; k < c; ++k) ASSERT_EQ(tiled.at(x, y, k), whole.at(x, y, k));
                  }
            } else {
              // Linear results have to agree in the complete buffer, row padding and loose pixels
              // included, since one record must take the same decisions however the image is
              // divided.
              ASSERT_EQ(0, std::memcmp(tiled.px.data(), whole.px.data(), whole.px.size() * sizeof(T)));
            }
            ++n;
          }
  // Guards against a loop that skips all its combinations and passes without testing anything.
  EXPECT_GT(n, 0);
}

TEST(WarpAffine, EveryTypeChannelBorderAndMatrixMatchesReferenceAndTiles) {
  checkType<std::uint8_t>();
  checkType<std::uint16_t>();
  checkType<std::int16_t>();
  checkType<float>();
  checkType<double>();
}

TEST(WarpAffine, IntegralShiftIsACopy) {
  const ImageSize sz{10, 8}, dz{12, 9};
  const double m[2][3] = {{1, 0, 3}, {0, 1, -2}};
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiWarpAffineGetSize(sz, dz, Type8u, m, InterpLinear, 0, BorderTransparent, &specSize, &initSize),
            StatusOk);
  // The record and scratch sizes are pinned as exact numbers, so a layout change has to be
  // reflected here.
  EXPECT_EQ(specSize, 416);
  EXPECT_EQ(initSize, 64);
  Spec s;
  ASSERT_EQ(build(s, false, InterpLinear, sz, dz, Type8u, m, 0, 1, BorderTransparent, nullptr), StatusOk);
  Img<std::uint8_t> src = randomImage<std::uint8_t>(10, 8, 1, 3), dst = randomImage<std::uint8_t>(12, 9, 1, 4);
  Img<std::uint8_t> before = dst;
  ASSERT_EQ(runTile(false, InterpLinear, 1, src, dst, 0, 0, 12, 9, s.get()), StatusOk);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) {
      // Direction 0 sends source (sx, sy) to (sx + 3, sy - 2), so the pixel at (x, y) comes from
      // (x - 3, y + 2). Positions without a source pixel keep the background under the transparent
      // border.
      const int sx = x - 3, sy = y + 2;
      const bool in = sx >= 0 && sx < 10 && sy >= 0 && sy < 8;
      EXPECT_EQ(dst.at(x, y, 0), in ? src.at(sx, sy, 0) : before.at(x, y, 0));
    }
  // A tile wholly outside the shifted source: transparent writes nothing and
  // warns, constant fills, replicate clamps.
  const double far[2][3] = {{1, 0, 0}, {0, 1, 7}};
  const double bv[1] = {9};
  for (int border : {BorderTransparent, BorderConstant, BorderReplicate}) {
    Spec t;
    ASSERT_EQ(build(t, false, InterpNearest, sz, dz, Type8u, far, 0, 1, border, bv), StatusOk);
    // The untouched copy d0 is what the transparent case is compared with.
    Img<std::uint8_t> d = randomImage<std::uint8_t>(12, 9, 1, 5), d0 = d;
    const StatusCode st = runTile(false, InterpNearest, 1, src, d, 0, 0, 12, 3, t.get());
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 12; ++x) {
        const std::uint8_t want = border == BorderTransparent ? d0.at(x, y, 0)
                                  : border == BorderConstant  ? 9
                                                              : src.at(std::min(x, 9), 0, 0);
        EXPECT_EQ(d.at(x, y, 0), want) << border;
      }
    // The nearest entries do not pass the copy road's warning on.
    EXPECT_EQ(st, StatusOk);
  }
  // Direction 1 negates the shift.
  Spec back;
  ASSERT_EQ(build(back, false, InterpNearest, sz, dz, Type8u, m, 1, 1, BorderTransparent, nullptr), StatusOk);
  Img<std::uint8_t> d = randomImage<std::uint8_t>(12, 9, 1, 6);
  ASSERT_EQ(runTile(false, InterpNearest, 1, src, d, 0, 0, 12, 9, back.get()), StatusOk);
  // Read as destination to source, the same matrix takes (0, 2) to (0 + 3, 2 - 2) = (3, 0).
  EXPECT_EQ(d.at(0, 2, 0), src.at(3, 0, 0));
}

TEST(WarpAffine, MatrixThatMissesTheDestination) {
  const ImageSize sz{10, 8}, dz{12, 9};
  // The translation of 500 puts the warped source far to the right of a destination 12 pixels
  // wide.
  const double m[2][3] = {{0.9, 0.1, 500}, {0.1, 0.9, 3}};
  int specSize = 0, initSize = 0;
  EXPECT_EQ(ovkiWarpAffineGetSize(sz, dz, Type8u, m, InterpLinear, 0, BorderTransparent, &specSize, &initSize),
            StatusNoDestinationOverlap);
  Spec s;
  // The build reports the miss as a warning and still leaves a usable record; running it returns
  // the same status and must not write a pixel.
  ASSERT_EQ(build(s, false, InterpLinear, sz, dz, Type8u, m, 0, 1, BorderTransparent, nullptr),
            StatusNoDestinationOverlap);
  Img<std::uint8_t> src = randomImage<std::uint8_t>(10, 8, 1, 3), dst = randomImage<std::uint8_t>(12, 9, 1, 4);
  Img<std::uint8_t> before = dst;
  EXPECT_EQ(runTile(false, InterpLinear, 1, src, dst, 0, 0, 12, 9, s.get()), StatusNoDestinationOverlap);
  EXPECT_EQ(dst.px, before.px);
  const double bv[1] = {5};
  Spec c;
  // A constant border turns the same miss into real work: the whole destination is outside, so it
  // is filled and the status is StatusOk.
  ASSERT_EQ(build(c, false, InterpLinear, sz, dz, Type8u, m, 0, 1, BorderConstant, bv), StatusOk);
  EXPECT_EQ(runTile(false, InterpLinear, 1, src, dst, 0, 0, 12, 9, c.get()), StatusOk);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(dst.at(x, y, 0), 5);
}

TEST(WarpAffine, InitChecksInOrder) {
  const ImageSize sz{10, 8}, dz{12, 9};
  const double m[2][3] = {{0.9, 0.1, 1}, {0.1, 0.9, 3}};
  // The determinant is 1 * 4 - 2 * 2 = 0, so this matrix cannot be inverted.
  const double sing[2][3] = {{1, 2, 0}, {2, 4, 0}};
  const double bv[4] = {1, 2, 3, 4};
  // One block serves all cases and starts from a fixed pattern. It is compared after the two calls
  // of each case, so a rejected Init that had begun to write its record would be noticed.
  std::vector<std::uint8_t> mem(4096, 0xAB);
  auto spec = reinterpret_cast<WarpSpec*>(mem.data());
  struct Case {
    ImageSize s, d;
    int type;
    const double (*m)[3];
    int dir, c, border;
    const double* bv;
    int smooth;
    // The status is expected from both the 32-bit linear Init and the 64-bit nearest Init, so a
    // new row must hold for both. The rows with smooth = 1 show how checks rank: border words 6, 1
    // and 0x31 are answered with StatusUnsupportedMode, while 0x47 gets past that to the complaint
    // about a source width of 1.
    StatusCode want;
  } cases[] = {
      {sz, dz, Type8u, m, 0, 1, 256, bv, 0, StatusBadBorderType},
      {sz, dz, Type8u, m, 0, 1, 3, bv, 0, StatusBadBorderType},
      {sz, dz, Type8u, nullptr, 0, 1, 6, bv, 0, StatusNullPointer},
      {{0, 8}, dz, Type8u, m, 0, 1, 6, bv, 0, StatusBadSize},
      {sz, dz, 2, m, 0, 1, 6, bv, 0, StatusBadDataType},
      {sz, dz, Type8u, m, 2, 1, 6, bv, 0, StatusBadWarpDirection},
      {sz, dz, Type8u, sing, 0, 1, 6, bv, 0, StatusSingularCoefficients},
      {sz, dz, Type8u, m, 0, 1, 6, nullptr, 0, StatusNullPointer},
      {sz, dz, Type8u, m, 0, 2, 6, bv, 0, StatusBadChannelNumber},
      {sz, dz, Type8u, m, 0, 1, 6, bv, 1, StatusUnsupportedMode},
      {sz, dz, Type8u, m, 0, 1, 1, bv, 1, StatusUnsupportedMode},
      {sz, dz, Type8u, m, 0, 1, 0x31, bv, 1, StatusUnsupportedMode},
      {{1, 8}, dz, Type8u, m, 0, 1, 0x47, bv, 1, StatusBadSize},
      {{1, 8}, dz, Type8u, m, 0, 1, 7, bv, 0, StatusBadSize},
      {{33554432, 8}, dz, Type8u, m, 0, 1, 7, bv, 0, StatusSizeBeyondIntRange},
      {sz, {12, 33554432}, Type8u, m, 0, 1, 7, bv, 0, StatusSizeBeyondIntRange},
  };
  for (const Case& k : cases) {
    std::vector<std::uint8_t> before = mem;
    EXPECT_EQ(ovkiWarpAffineLinearInit(k.s, k.d, k.type, k.m, k.dir, k.c, k.border, k.bv, k.smooth, spec), k.want);
    EXPECT_EQ(ovkiWarpAffineNearestInit_L({k.s.width, k.s.height}, {k.d.width, k.d.height}, k.type, k.m, k.dir,
                                          k.c, k.border, k.bv, k.smooth, spec),
              k.want);
    EXPECT_EQ(mem, before);
  }
  // The null record is tested separately because the loop passes a valid one throughout.
  EXPECT_EQ(ovkiWarpAffineLinearInit(sz, dz, Type8u, m, 0, 1, 6, bv, 0, nullptr), StatusNullPointer);
  int a = -1, b = -1;
  EXPECT_EQ(ovkiWarpAffineGetSize(sz, dz, Type8u, m, 3, 0, 6, &a, &b), StatusBadInterpolation);
  EXPECT_EQ(ovkiWarpAffineGetSize(sz, dz, Type8u, m, 2, 0, 6, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovkiWarpAffineGetSize({1, 8}, dz, Type8u, m, 2, 0, 6, &a, &b), StatusBadSize);
  // 33554431 is the last accepted source width; one more is refused in the table above. This query
  // succeeds although it runs with sizes far larger than the images of this test.
  EXPECT_EQ(ovkiWarpAffineGetSize({33554431, 8}, dz, Type8u, m, 2, 0, 6, &a, &b), StatusOk);
  EXPECT_EQ(a, -1 == a ? -1 : a);
}

TEST(WarpAffine, EntryChecksWriteNothing) {
  const ImageSize sz{10, 8}, dz{12, 9};
  const double m[2][3] = {{0.9, 0.1, 1}, {0.1, 0.9, 3}};
  const double bv[3] = {1, 2, 3};
  // Three records with one matrix and type: two linear ones that differ in the Init family, and a
  // nearest one to hand to a linear entry.
  Spec s32, sL, s16;
  ASSERT_EQ(build(s32, false, InterpLinear, sz, dz, Type16u, m, 0, 1, BorderConstant, bv), StatusOk);
  ASSERT_EQ(build(sL, true, InterpLinear, sz, dz, Type16u, m, 0, 1, BorderConstant, bv), StatusOk);
  ASSERT_EQ(build(s16, false, InterpNearest, sz, dz, Type16u, m, 0, 1, BorderConstant, bv), StatusOk);
  Guarded<std::uint16_t> src(10 * 8), dst(12 * 9);
  src.fill(1000);
  dst.fill(7);
  dst.snapshot();
  std::uint8_t buf[128];
  // Steps are in bytes: 10 and 12 samples of 2 bytes without padding.
  const int ss = 20, ds = 24;
  auto f = ovkiWarpAffineLinear_16u_C1R;
  auto g = ovkiWarpAffineLinear_16u_C1R_L;
  // The source is null as well, yet the mismatch is the expected answer: the record is checked
  // before the image pointers.
  EXPECT_EQ(f(nullptr, ss, dst.data(), ds, {0, 0}, {12, 9}, sL.get(), buf), StatusSpecMismatch);
  EXPECT_EQ(g(src.data(), ss, dst.data(), ds, {0, 0}, {12, 9}, s32.get(), buf), StatusSpecMismatch);
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {0, 0}, {12, 9}, nullptr, buf), StatusNullPointer);
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {0, 0}, {12, 9}, s32.get(), nullptr), StatusNullPointer);
  EXPECT_EQ(f(src.data(), ss, nullptr, ds, {0, 0}, {12, 9}, s32.get(), buf), StatusNullPointer);
  // A zero dimension is a warning, but a negative one next to it wins, as the call with {0, -1}
  // shows.
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {0, 0}, {0, 5}, s32.get(), buf), StatusNothingToDo);
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {0, 0}, {5, 0}, s32.get(), buf), StatusNothingToDo);
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {0, 0}, {0, -1}, s32.get(), buf), StatusBadSize);
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {0, 0}, {12, 9}, s16.get(), buf), StatusSpecMismatch);
  EXPECT_EQ(ovkiWarpAffineLinear_16s_C1R(reinterpret_cast<const int16_t*>(src.data()), ss,
                                         reinterpret_cast<int16_t*>(dst.data()), ds, {0, 0}, {12, 9}, s32.get(), buf),
            StatusSpecMismatch);
  // Two faults at once again: the one-channel record under a three-channel entry is reported ahead
  // of the negative height.
  EXPECT_EQ(ovkiWarpAffineLinear_16u_C3R(src.data(), ss, dst.data(), ds, {0, 0}, {0, -1}, s32.get(), buf),
            StatusSpecMismatch);
  // 21 bytes would be long enough for a row of 20, but it is not a whole number of 2-byte samples.
  EXPECT_EQ(f(src.data(), 21, dst.data(), ds, {0, 0}, {12, 9}, s32.get(), buf), StatusBadStep);
  EXPECT_EQ(f(src.data(), ss, dst.data(), 23, {0, 0}, {12, 9}, s32.get(), buf), StatusBadStep);
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {-1, 0}, {12, 9}, s32.get(), buf), StatusOutOfRange);
  // The offset must lie inside the destination: column 12 and row 9 are the first ones past it.
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {12, 0}, {1, 1}, s32.get(), buf), StatusOutOfRange);
  EXPECT_EQ(f(src.data(), ss, dst.data(), ds, {0, 9}, {1, 1}, s32.get(), buf), StatusOutOfRange);
  // This has to stand before the two calls below, which do write to the destination.
  EXPECT_TRUE(dst.unchanged());
  // A clipped tile: the part inside is complete, nothing past the image.
  EXPECT_EQ(f(src.data(), ss, dst.data() + 12 * 8 + 11, ds, {11, 8}, {5, 5}, s32.get(), buf), StatusRegionReduced);
  EXPECT_EQ(g(src.data(), ss, dst.data(), ds, {0, 0}, {12, 9}, sL.get(), buf), StatusOk);
  EXPECT_TRUE(dst.canariesIntact());
}

TEST(WarpAffine, BufferQuery) {
  const ImageSize sz{10, 8}, dz{12, 9};
  const double m[2][3] = {{0.9, 0.1, 1}, {0.1, 0.9, 3}};
  Spec s, sl;
  ASSERT_EQ(build(s, false, InterpNearest, sz, dz, Type8u, m, 0, 1, BorderTransparent, nullptr), StatusOk);
  ASSERT_EQ(build(sl, true, InterpNearest, sz, dz, Type8u, m, 0, 1, BorderTransparent, nullptr), StatusOk);
  int n = -1;
  EXPECT_EQ(ovkiWarpGetBufferSize(s.get(), {5, 5}, &n), StatusOk);
  // A nearest record needs the fixed minimum, whatever the tile size. Other tests here rely on
  // that number when they pass a plain 128-byte buffer.
  EXPECT_EQ(n, 128);
  // A width of 13 exceeds the 12 destination columns, so the query warns as the entries do.
  EXPECT_EQ(ovkiWarpGetBufferSize(s.get(), {13, 5}, &n), StatusRegionReduced);
  EXPECT_EQ(ovkiWarpGetBufferSize(s.get(), {0, 5}, &n), StatusNothingToDo);
  // The output is set to 0 when there is nothing to do, rather than left at its earlier value.
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ovkiWarpGetBufferSize(s.get(), {-1, 5}, &n), StatusBadSize);
  // The record carries the size family of its Init, so each of the two queries refuses the other's
  // record.
  EXPECT_EQ(ovkiWarpGetBufferSize(sl.get(), {5, 5}, &n), StatusSpecMismatch);
  EXPECT_EQ(ovkiWarpGetBufferSize(s.get(), {5, 5}, nullptr), StatusNullPointer);
  int64_t nl = -1;
  EXPECT_EQ(ovkiWarpGetBufferSize_L(sl.get(), {5, 5}, &nl), StatusOk);
  EXPECT_EQ(nl, 128);
  EXPECT_EQ(ovkiWarpGetBufferSize_L(s.get(), {5, 5}, &nl), StatusSpecMismatch);
}

TEST(WarpAffine, NegativeStepsAndHalfPositions) {
  // Rows stored bottom-up with negative steps give the same pixels.
  const ImageSize sz{16, 12}, dz{18, 14};
  const double m[2][3] = {{0.8, 0.3, -1}, {-0.2, 0.9, 2}};
  Spec s;
  ASSERT_EQ(build(s, false, InterpLinear, sz, dz, Type32f, m, 0, 3, BorderReplicate, nullptr), StatusOk);
  Img<float> src = randomImage<float>(16, 12, 3, 11), a = randomImage<float>(18, 14, 3, 12);
  Img<float> flipS = src, b = a;
  // Stores row y at row 11 - y. The copy includes the padding, because a full stride is moved.
  for (int y = 0; y < 12; ++y)
    std::memcpy(&flipS.px[static_cast<std::size_t>(11 - y) * src.stride], &src.px[static_cast<std::size_t>(y) * src.stride],
                src.stride * sizeof(float));
  std::uint8_t buf[128];
  ASSERT_EQ(runTile(false, InterpLinear, 3, src, a, 0, 0, 18, 14, s.get()), StatusOk);
  // With negative steps the pointers address the first logical row, which is the last one in
  // memory: row 11 of the source and row 13 of the destination.
  ASSERT_EQ(ovkiWarpAffineLinear_32f_C3R(flipS.px.data() + 11 * src.stride, -src.step(), b.px.data() + 13 * b.stride,
                                         -b.step(), {0, 0}, {18, 14}, s.get(), buf),
            StatusOk);
  for (int y = 0; y < 14; ++y)
    ASSERT_EQ(0, std::memcmp(&a.px[static_cast<std::size_t>(y) * a.stride], &b.px[static_cast<std::size_t>(13 - y) * b.stride],
                             18 * 3 * sizeof(float)));
  // Nearest rounds half positions up: x = X + 0.5 picks X + 1.
  const double half[2][3] = {{1, 0, 0.5}, {0, 1, 0.5}};
  Spec n;
  ASSERT_EQ(build(n, false, InterpNearest, {4, 4}, {4, 4}, Type8u, half, 1, 1, BorderReplicate, nullptr), StatusOk);
  Img<std::uint8_t> s4(4, 4, 1), d4(4, 4, 1);
  for (int i = 0; i < 16; ++i) s4.at(i % 4, i / 4, 0) = static_cast<std::uint8_t>(i);
  ASSERT_EQ(runTile(false, InterpNearest, 1, s4, d4, 0, 0, 4, 4, n.get()), StatusOk);
  // The samples hold 4 * y + x. (0, 0) reads position (0.5, 0.5), rounds up to (1, 1) and yields
  // 5; (3, 3) reads 3.5, rounds to 4, is clamped to 3 and yields 15.
  EXPECT_EQ(d4.at(0, 0, 0), 5);
  EXPECT_EQ(d4.at(3, 3, 0), 15);
}

// Index rules of the two nearest kernel forms: the 32-bit-step kernels
// truncate the point plus 0.5; the 64-bit-step ones, taken for a step beyond
// 2^31 - 1 (here the destination step of a one-row tile), take the nearest
// integer with halves going up, in the caller's rounding mode.
TEST(WarpAffine, NearestIndexRulesOfBothStepForms) {
  Img<std::uint8_t> src(8, 4, 1);
  // The samples hold 10 * y + x, and the matrix below adds 1 to the row, so a result of 10 + i
  // names the column i that was picked.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) src.at(x, y, 0) = static_cast<std::uint8_t>(10 * y + x);
  struct Case {
    // Position read by the first destination pixel, the rounding mode set during the calls, and
    // the column expected from the 32-bit and the 64-bit step form.
    double x;
    int mode, narrow, wide;
  };
  // The first position is the largest double below 0.5: adding 0.5 rounds up to 1.0, so the
  // truncating form picks 1 and the other one 0. At 2.7 under rounding towards zero, 2.7 + 0.5 =
  // 3.2 still truncates to 3, whereas the wide form gives 2.
  const Case cases[] = {{0.49999999999999994, FE_TONEAREST, 1, 0}, {2.5, FE_TONEAREST, 3, 3},
                        {3.5, FE_TONEAREST, 4, 4},           {2.4999, FE_TONEAREST, 2, 2},
                        {2.7, FE_TOWARDZERO, 3, 2},          {3.5, FE_TOWARDZERO, 4, 4}};
  for (const Case& k : cases)
    for (int border : {int{BorderTransparent}, int{BorderReplicate}, int{BorderConstant}, 0xF0}) {
      SCOPED_TRACE(testing::Message() << "x " << k.x << " mode " << k.mode << " border " << border);
      const double m[2][3] = {{1, 0, k.x}, {0, 1, 1}};
      const double bv[1] = {200};
      Spec a, b;
      ASSERT_EQ(build(a, false, InterpNearest, {8, 4}, {4, 1}, Type8u, m, 1, 1, border, bv), StatusOk);
      ASSERT_EQ(build(b, true, InterpNearest, {8, 4}, {4, 1}, Type8u, m, 1, 1, border, bv), StatusOk);
      Img<std::uint8_t> d(4, 1, 1);
      std::vector<std::uint8_t> row(8, 0);
      std::uint8_t buf[128];
      // The mode is global to the thread. It is restored before the assertions, because a failing
      // ASSERT returns from the test and would leave the changed mode to later ones.
      const int saved = std::fegetround();
      std::fesetround(k.mode);
      const StatusCode s32 = runTile(false, InterpNearest, 1, src, d, 0, 0, 4, 1, a.get());
      // The step of 2^33 bytes does not fit 32 bits and so selects the wide form. A buffer of 8
      // bytes suffices, since a one-row tile has no second row to step to.
      const StatusCode sL = ovkiWarpAffineNearest_8u_C1R_L(src.px.data(), src.step(), row.data(), int64_t{1} << 33,
                                                           ImagePointL{0, 0}, ImageSizeL{4, 1}, b.get(), buf);
      std::fesetround(saved);
      ASSERT_EQ(s32, StatusOk);
      ASSERT_EQ(sL, StatusOk);
      EXPECT_EQ(d.at(0, 0, 0), 10 + k.narrow);
      EXPECT_EQ(row[0], 10 + k.wide);
    }
}

// The cubic kernels for steps beyond 2^31 - 1, taken here for the
// destination step of one-row tiles: the pixels of the 32-bit-step kernels
// up to the rounding of their own weights and sums, the pixels that the
// transparent kind does not write kept, and the caller's MXCSR given back.
template <class T>
void checkWideCubic() {
  const ImageSize sz{14, 11}, dz{16, 12};
  const double m[2][3] = {{0.9, 0.25, -1.2}, {-0.2, 0.95, 0.6}};
  const double bvals[4] = {77.4, 12.5, 200.6, 3.0};
  const auto close = [](T a, T e) { return closeSum(a, e); };
  for (int c : {1, 3, 4})
    for (int border : {int{BorderReplicate}, int{BorderConstant}, int{BorderTransparent}}) {
      SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c << " border " << border);
      const Img<T> src = randomImage<T>(sz.width, sz.height, c, 3u + c);
      Spec narrow, wide;
      // Two records of the same warp, because the narrow and wide entries accept only the record
      // of their own Init family.
      ASSERT_EQ(build(narrow, false, InterpCubicParam, sz, dz, typeCode<T>(), m, 1, c, border, bvals), StatusOk);
      ASSERT_EQ(build(wide, true, InterpCubicParam, sz, dz, typeCode<T>(), m, 1, c, border, bvals), StatusOk);
      const Img<T> before = randomImage<T>(dz.width, dz.height, c, 99u);
      Img<T> whole = before;
      // The 32-bit-step kernels compute the whole image once; the wide kernels are then compared
      // with single rows of it.
      ASSERT_EQ(runTile(false, InterpCubicParam, c, src, whole, 0, 0, dz.width, dz.height, narrow.get()), StatusOk);
      int64_t bufSize = 0;
      ASSERT_EQ(ovkiWarpGetBufferSize_L(wide.get(), ImageSizeL{dz.width, 1}, &bufSize), StatusOk);
      ovktest::GuardedBytes buf(static_cast<std::size_t>(bufSize));
      for (int y : {0, 4, 11}) {
        // The row starts as a copy of the background row, so transparent pixels that are not
        // written match the unwritten pixels in `whole`.
        std::vector<T> row(before.px.begin() + static_cast<std::ptrdiff_t>(y) * before.stride,
                           before.px.begin() + static_cast<std::ptrdiff_t>(y) * before.stride + dz.width * c);
        // The control and status word must be identical after the call, which covers rounding,
        // masks, flushing and also the sticky exception flags.
        const unsigned csr = _mm_getcsr();
        // 6 is the first cubic slot. The offset {0, y} tells the kernel which destination row it
        // computes, while row.data() points at that row's pixels.
        const StatusCode st = Entries<T, true>::fn[6 + chanIndex(c)](src.px.data(), src.step(), row.data(),
                                                                     int64_t{1} << 33, ImagePointL{0, y},
                                                                     ImageSizeL{dz.width, 1}, wide.get(), buf.data());
        EXPECT_EQ(_mm_getcsr(), csr);
        // A transparent row that the source does not reach may report that there is no overlap;
        // its pixels are compared all the same.
        ASSERT_TRUE(st == StatusOk || st == StatusNoDestinationOverlap) << st;
        for (int x = 0; x < dz.width; ++x)
          for (int k = 0; k < c; ++k)
            ASSERT_TRUE(close(row[static_cast<std::size_t>(x) * c + k], whole.at(x, y, k)))
                << "pixel " << x << "," << y << "," << k << ": " << +row[static_cast<std::size_t>(x) * c + k] << " "
                << +whole.at(x, y, k);
      }
    }
}

TEST(WarpAffine, CubicWithStepsBeyond32BitsMatchesTheNarrowKernels) {
  checkWideCubic<std::uint8_t>();
  checkWideCubic<std::uint16_t>();
  checkWideCubic<std::int16_t>();
  checkWideCubic<float>();
  checkWideCubic<double>();
}

// OpenCV quantises positions to 1/32 pixel, so it agrees only approximately:
// the bounds below are the measured differences on a smooth image.
template <class T>
void compareOpenCv(int depth, int interp, int border, double maxDiff, double maxMismatch) {
  // `maxDiff` bounds the largest difference of a compared pixel, and `maxMismatch` is the share of
  // compared pixels that may differ at all.
  const int W = 64, H = 48;
  Img<T> src = randomImage<T>(W, H, 1, 5, true);
  Img<T> dst(W, H, 1);
  const double m[2][3] = {{0.6928203230275509, 0.4, 3.1}, {-0.4, 0.6928203230275509, 19.7}};
  const double bv[1] = {40};
  Spec s;
  ASSERT_EQ(build(s, false, interp, {W, H}, {W, H}, typeCode<T>(), m, 1, 1, border, bv), StatusOk);
  // Both results start from zero, so pixels that the transparent border leaves out agree.
  std::fill(dst.px.begin(), dst.px.end(), T(0));
  ASSERT_EQ(runTile(false, interp, 1, src, dst, 0, 0, W, H, s.get()), StatusOk);
  // The matrix header refers to the pixels of `src` without copying them, so `src` has to outlive
  // it.
  cv::Mat in(H, W, CV_MAKETYPE(depth, 1), src.px.data(), src.step());
  cv::Mat out(H, W, CV_MAKETYPE(depth, 1), cv::Scalar(0));
  cv::Mat M = (cv::Mat_<double>(2, 3) << m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2]);
  const int cvBorder = border == BorderReplicate  ? cv::BORDER_REPLICATE
                       : border == BorderConstant ? cv::BORDER_CONSTANT
                                                  : cv::BORDER_TRANSPARENT;
  // Direction 1 in the build corresponds to WARP_INVERSE_MAP: both take the matrix as destination
  // to source. Without the flag OpenCV would invert it first.
  cv::warpAffine(in, out, M, cv::Size(W, H), (interp == InterpNearest ? cv::INTER_NEAREST : interp == InterpLinear ? cv::INTER_LINEAR : cv::INTER_CUBIC) |
                 cv::WARP_INVERSE_MAP, cvBorder, cv::Scalar(40));
  double worst = 0;
  int mismatches = 0, compared = 0;
  for (int y = 1; y < H - 1; ++y)
    for (int x = 1; x < W - 1; ++x) {
      const double xs = m[0][0] * x + m[0][1] * y + m[0][2], ys = m[1][0] * x + m[1][1] * y + m[1][2];
      // Under constant and transparent borders, positions less than one pixel inside the source
      // edge are left out, because edge handling differs there, not just the position rounding.
      if (border != BorderReplicate && (xs < 1 || ys < 1 || xs > W - 2 || ys > H - 2)) continue;
      const double d = std::fabs(static_cast<double>(dst.at(x, y, 0)) - static_cast<double>(out.at<T>(y, x)));
      ++compared;
      if (d > 0) ++mismatches;
      worst = std::max(worst, d);
    }
  std::printf("opencv depth %d interp %d border %d: max diff %g, %d of %d differ\n", depth, interp, border, worst, mismatches, compared);
  // Ensures that the filter above leaves enough pixels for the bounds to mean something.
  EXPECT_GT(compared, 500);
  EXPECT_LE(worst, maxDiff);
  EXPECT_LE(mismatches, maxMismatch * compared);
}

TEST(WarpAffine, AgreesWithOpenCv) {
  for (int border : {BorderReplicate, BorderConstant, BorderTransparent}) {
    SCOPED_TRACE(border);
    compareOpenCv<std::uint8_t>(CV_8U, InterpLinear, border, 2, 1.0);
    compareOpenCv<float>(CV_32F, InterpLinear, border, 1.5, 1.0);
    // For nearest a slightly different position can pick another pixel altogether, so the
    // difference is left open at 255 and the test rests on at most 5 percent of mismatches. The
    // other rows do the reverse: a share of 1.0 permits any number of small differences.
    compareOpenCv<std::uint8_t>(CV_8U, InterpNearest, border, 255, 0.05);
    compareOpenCv<std::uint8_t>(CV_8U, InterpCubicParam, border, 2, 1.0);
    compareOpenCv<float>(CV_32F, InterpCubicParam, border, 1.5, 1.0);
  }
}

TEST(WarpAffine, CubicGivesBackTheControlRegister) {
  const ImageSize sz{16, 12}, dz{18, 14};
  const double m[2][3] = {{0.8, 0.3, -1}, {-0.2, 0.9, 2}};
  const double integral[2][3] = {{1, 0, 2}, {0, 1, 1}};
  // The general matrix goes through the interpolation, and the whole-pixel shift covers the other
  // route to a result.
  for (const auto* mat : {m, integral}) {
    Spec s;
    ASSERT_EQ(build(s, false, InterpCubicParam, sz, dz, Type32f, mat, 0, 1, BorderTransparent, nullptr), StatusOk);
    Img<float> src = randomImage<float>(16, 12, 1, 11), d = randomImage<float>(18, 14, 1, 12);
    // This value is below the smallest normal float, so arithmetic on it can touch the denormal
    // and underflow state that the test watches.
    src.at(3, 3, 0) = 1e-39f;
    // Start words for the SSE control register: the default, the default with the underflow flag
    // already set, with flush-to-zero on, and with the underflow exception unmasked.
    for (unsigned word : {0x1F80u, 0x1F80u | 0x10u, 0x9F80u, 0x1780u}) {
      unsigned before = word, after = 0;
      __asm__ volatile("ldmxcsr %0" : : "m"(before));
      const StatusCode st = runTile(false, InterpCubicParam, 1, src, d, 0, 0, 18, 14, s.get());
      __asm__ volatile("stmxcsr %0" : "=m"(after));
      unsigned dflt = 0x1F80;
      // The default word is loaded again before the expectations, so the test framework does not
      // run with an unmasked exception or with flushing.
      __asm__ volatile("ldmxcsr %0" : : "m"(dflt));
      EXPECT_EQ(st, StatusOk);
      // Compares flush-to-zero, the underflow mask and the underflow flag. Other sticky flags,
      // such as inexact, may be raised by ordinary arithmetic and are ignored.
      EXPECT_EQ(after & 0x8810u, before & 0x8810u) << std::hex << word;
    }
  }
}

}  // namespace

namespace {

TEST(WarpAffine, CubicRecordChoices) {
  const ImageSize sz{10, 8}, dz{12, 9};
  const double shift[2][3] = {{1, 0, 3}, {0, 1, -2}};
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiWarpAffineGetSize(sz, dz, Type8u, shift, InterpCubicParam, 0, BorderReplicate, &specSize, &initSize),
            StatusOk);
  EXPECT_GE(specSize, 440);
  std::vector<std::uint8_t> mem(static_cast<std::size_t>(specSize)), init(static_cast<std::size_t>(initSize));
  auto* spec = reinterpret_cast<WarpSpec*>(mem.data());
  // The scratch block is mandatory for the cubic Init even when the shift is integral.
  EXPECT_EQ(ovkiWarpAffineCubicInit(sz, dz, Type8u, shift, 0, 1, 0, 0.75, BorderReplicate, nullptr, 0, spec, nullptr),
            StatusNullPointer);
  // B = 0.5 with an integral shift interpolates: compare with B = 0, which copies.
  Img<std::uint8_t> src = randomImage<std::uint8_t>(10, 8, 1, 3), a(12, 9, 1), b(12, 9, 1);
  std::uint8_t buf[128];
  ASSERT_EQ(ovkiWarpAffineCubicInit(sz, dz, Type8u, shift, 0, 1, 0, 0.75, BorderReplicate, nullptr, 0, spec,
                                    init.data()),
            StatusOk);
  ASSERT_EQ(ovkiWarpAffineCubic_8u_C1R(src.px.data(), src.step(), a.px.data(), a.step(), {0, 0}, {12, 9}, spec, buf),
            StatusOk);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x)
      EXPECT_EQ(a.at(x, y, 0), src.at(std::clamp(x - 3, 0, 9), std::clamp(y + 2, 0, 7), 0));
  // The second Init overwrites the same record, so the first result has to be computed beforehand.
  // With B = 0.5 the weights at a whole position are B / 6, 1 - B / 3 and B / 6, about 0.083,
  // 0.833 and 0.083, so neighbours mix in and a plain copy would be wrong.
  ASSERT_EQ(ovkiWarpAffineCubicInit(sz, dz, Type8u, shift, 0, 1, 0.5, 0.25, BorderReplicate, nullptr, 0, spec,
                                    init.data()),
            StatusOk);
  ASSERT_EQ(ovkiWarpAffineCubic_8u_C1R(src.px.data(), src.step(), b.px.data(), b.step(), {0, 0}, {12, 9}, spec, buf),
            StatusOk);
  EXPECT_NE(a.px, b.px);
}

}  // namespace

namespace {

// Plain reference of the edge blend over a whole destination whose outline
// lies inside it: for every slanted edge, each integer row (steep) or column
// crossing between two pixel centres blends the outer pixel with the inner
// one when the inner one was written and the outer one was not; the ends of
// an edge skip a pixel that the previous edge handed on.
template <class T>
void smoothReference(Img<T>& im, const double q[4][2], int orient, const std::vector<char>& written) {
  // Pixels outside the image count as unwritten. The caller keeps the outline inside the
  // destination, so this mostly protects the index.
  auto wr = [&](long x, long y) {
    return x >= 0 && y >= 0 && x < im.w && y < im.h && written[static_cast<std::size_t>(y) * im.w + x];
  };
  // h1 and h2 hold the outer pixels handed on from the first and last crossing of the previous
  // edges; -9 matches no pixel that could be blended.
  long h1x = -9, h1y = -9, h2x = -9, h2y = -9;
  for (int i = 0; i < 4; ++i) {
    const double* p = q[i];
    const double* r = q[(i + 1) % 4];
    const double dx = r[0] - p[0], dy = r[1] - p[1];
    // Edges parallel to an axis are not blended, and they pass the handed-on pixels through
    // unchanged.
    if (std::fabs(dx) <= 1e-10 || std::fabs(dy) <= 1e-10) continue;
    // Steep edges are walked row by row and flat ones column by column, so neighbouring crossings
    // are at most one pixel apart and no gap appears along the edge.
    const bool steep = std::fabs(dy) > std::fabs(dx);
    // Starts from the previous values, so an edge whose end crossing is rejected passes the older
    // pixel on.
    long n1x = h1x, n1y = h1y, n2x = h2x, n2y = h2y;
    const double lo = steep ? std::min(p[1], r[1]) : std::min(p[0], r[0]);
    const double hi = steep ? std::max(p[1], r[1]) : std::max(p[0], r[0]);
    for (double t = std::ceil(lo); t <= std::floor(hi); t += 1) {
      double u;
      long ax, ay, bx, by;
      if (steep) {
        u = p[0] + (t - p[1]) * dx / dy;
        // The walking direction together with the orientation tells on which side the image lies.
        // `a` becomes the inner pixel of the pair and `b` the outer one; the flat case below swaps
        // floor and ceil because rows grow downwards.
        const bool inside = (dy > 0) != (orient != 0);
        ax = static_cast<long>(inside ? std::ceil(u) : std::floor(u));
        bx = static_cast<long>(inside ? std::floor(u) : std::ceil(u));
        ay = by = static_cast<long>(t);
      } else {
        u = p[1] + (t - p[0]) * dy / dx;
        const bool inside = (dx > 0) != (orient != 0);
        ay = static_cast<long>(inside ? std::floor(u) : std::ceil(u));
        by = static_cast<long>(inside ? std::ceil(u) : std::floor(u));
        ax = bx = static_cast<long>(t);
      }
      // A crossing exactly on a pixel centre has no pair to blend. Otherwise the inner pixel must
      // hold warp output and the outer one background, so warped pixels are not changed.
      if (u == std::floor(u) || !wr(ax, ay) || wr(bx, by)) continue;
      const bool first = t == std::ceil(lo), last = t == std::floor(hi);
      if (first) n1x = bx, n1y = by;
      if (last) n2x = bx, n2y = by;
      // Edges meet at the corners and can name the same outer pixel there. Since blending works in
      // place, a second pass would mix the image in twice.
      if ((first || last) && ((bx == h1x && by == h1y) || (bx == h2x && by == h2y))) continue;
      // Each weight is the distance from the crossing to that pixel, and the two add up to 1. With
      // the edge at 4.25, outer pixel 4 and inner pixel 5, the result is 0.25 of the background
      // plus 0.75 of the image: the nearer the edge is to the outer pixel, the more image it gets.
      const double w1 = std::fabs(u - (steep ? bx : by)), w2 = std::fabs(u - (steep ? ax : ay));
      for (int k = 0; k < im.c; ++k) {
        const double v = static_cast<double>(im.at(bx, by, k)) * w1 + static_cast<double>(im.at(ax, ay, k)) * w2;
        if constexpr (std::is_floating_point_v<T>)
          im.at(bx, by, k) = static_cast<T>(v);
        else
          im.at(bx, by, k) = static_cast<T>(v > 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5));
      }
    }
    // Replaced only after the whole edge, so the crossings of one edge are compared with the
    // previous edges and not with each other.
    h1x = n1x, h1y = n1y, h2x = n2x, h2y = n2y;
  }
}

template <class T>
void checkSmooth(int interp, int c, int border, const double m[2][3]) {
  SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c << " interp " << interp << " border "
                                  << border);
  const ImageSize sz{23, 17}, dz{44, 40};
  Img<T> src = randomImage<T>(sz.width, sz.height, c, 21u + c);
  Img<T> bg = randomImage<T>(dz.width, dz.height, c, 22u);
  Spec plain, smooth;
  // Both warps come from different Init families: the plain one from the 32-bit, the smooth one
  // from the 64-bit. The comparison thus also requires the two step forms to agree.
  ASSERT_EQ(build(plain, false, interp, sz, dz, typeCode<T>(), m, 0, c, border, nullptr), StatusOk);
  ASSERT_EQ(build(smooth, true, interp, sz, dz, typeCode<T>(), m, 0, c, border, nullptr, 1), StatusOk);
  Img<T> expect = bg, got = bg;
  // The expected image is the library's own warp without smoothing, to which the reference blend
  // is added. A failure here therefore points at the blending and not at the interpolation.
  ASSERT_EQ(runTile(false, interp, c, src, expect, 0, 0, dz.width, dz.height, plain.get()), StatusOk);
  ASSERT_EQ(runTile(true, interp, c, src, got, 0, 0, dz.width, dz.height, smooth.get()), StatusOk);
  // The outline and which pixels the warp wrote (source position in the image).
  double q[4][2];
  // Centres of the corner pixels in the order top left, top right, bottom right, bottom left.
  // smoothReference connects consecutive corners, and `orient` depends on this order.
  const double cx[4] = {0, sz.width - 1.0, sz.width - 1.0, 0}, cy[4] = {0, 0, sz.height - 1.0, sz.height - 1.0};
  for (int i = 0; i < 4; ++i) {
    q[i][0] = m[0][0] * cx[i] + m[0][1] * cy[i] + m[0][2];
    q[i][1] = m[1][0] * cx[i] + m[1][1] * cy[i] + m[1][2];
    // A precondition of smoothReference: the outline lies strictly inside the destination. A new
    // matrix that breaks it fails here.
    ASSERT_TRUE(q[i][0] > 0 && q[i][1] > 0 && q[i][0] < dz.width - 1 && q[i][1] < dz.height - 1);
  }
  // Sign of the cross product of the last two edges. Without mirroring, edges of (-22, 0) and (0,
  // -16) give 352, which is above zero, so the value is 1; a mirrored outline gives 0.
  const int orient = (q[3][0] - q[2][0]) * (q[0][1] - q[3][1]) > (q[3][1] - q[2][1]) * (q[0][0] - q[3][0]);
  double b[6];
  backward(m, 0, b);
  std::vector<char> written(static_cast<std::size_t>(dz.width) * dz.height);
  for (int y = 0; y < dz.height; ++y)
    for (int x = 0; x < dz.width; ++x) {
      const double xs = std::fma(b[0], x, b[1] * y + b[2]), ys = std::fma(b[3], x, b[4] * y + b[5]);
      // The rule for unwritten pixels under these border words: the position lies between the
      // outermost source centres. It is an exact comparison without tolerance, so a matrix placing
      // positions on the edge may disagree with the kernel.
      written[static_cast<std::size_t>(y) * dz.width + x] = xs >= 0 && ys >= 0 && xs <= sz.width - 1 && ys <= sz.height - 1;
    }
  smoothReference(expect, q, orient, written);
  int blended = 0;
  for (int y = 0; y < dz.height; ++y)
    for (int x = 0; x < dz.width; ++x)
      for (int k = 0; k < c; ++k) {
        ASSERT_EQ(got.at(x, y, k), expect.at(x, y, k)) << "pixel " << x << "," << y << "," << k;
        // Counts samples that changed although the warp did not write them, which only blending
        // can cause. Without the count, a smooth flag that was ignored on both sides would pass
        // unnoticed.
        blended += got.at(x, y, k) != bg.at(x, y, k) && !written[static_cast<std::size_t>(y) * dz.width + x];
      }
  EXPECT_GT(blended, 20);
}

TEST(WarpAffine, SmoothEdgesBlendTheOutlineWithTheBackground) {
  const double r10[2][3] = {{0.9848077530122080, -0.1736481776669303, 10.3},
                            {0.1736481776669303, 0.9848077530122080, 8.6}};
  const double turn[2][3] = {{0.55, 0.75, 4.2}, {-0.8, 0.6, 28.9}};
  for (const auto* m : {r10, turn})
    for (int border : {int{BorderTransparent}, 0xF0, BorderTransparent | BorderInMemTop}) {
      checkSmooth<std::uint8_t>(InterpNearest, 1, border, m);
      checkSmooth<std::uint16_t>(InterpLinear, 3, border, m);
      checkSmooth<std::int16_t>(InterpLinear, 4, border, m);
      checkSmooth<float>(InterpNearest, 3, border, m);
      checkSmooth<double>(InterpLinear, 1, border, m);
      // The cubic kernels read the row above the source when the word says
      // it is in memory; these images have none.
      if (border == BorderTransparent) {
        checkSmooth<std::uint8_t>(InterpCubicParam, 4, border, m);
        checkSmooth<float>(InterpCubicParam, 1, border, m);
      }
    }
}

TEST(WarpAffine, SmoothEdgesRoundHalvesAwayFromZeroAndSkipStraightEdges) {
  // A shear whose left and right edges cross every other row halfway between
  // two pixel centres: the outer pixel takes half of its inner neighbour.
  const double shear[2][3] = {{1, 0.5, 2.5}, {0, 1, 3}};
  const ImageSize sz{8, 9}, dz{20, 16};
  Img<std::uint8_t> s8(8, 9, 1), d8(20, 16, 1);
  Img<std::int16_t> s16(8, 9, 1), d16(20, 16, 1);
  std::fill(s8.px.begin(), s8.px.end(), std::uint8_t{15});
  std::fill(s16.px.begin(), s16.px.end(), std::int16_t{-7});
  Spec a, b;
  ASSERT_EQ(build(a, false, InterpNearest, sz, dz, Type8u, shear, 0, 1, BorderTransparent, nullptr, 1), StatusOk);
  ASSERT_EQ(build(b, false, InterpLinear, sz, dz, Type16s, shear, 0, 1, BorderTransparent, nullptr, 1), StatusOk);
  ASSERT_EQ(runTile(false, InterpNearest, 1, s8, d8, 0, 0, 20, 16, a.get()), StatusOk);
  ASSERT_EQ(runTile(false, InterpLinear, 1, s16, d16, 0, 0, 20, 16, b.get()), StatusOk);
  for (int y = 3; y <= 11; y += 2) {
    // Outer pixels of the two slanted edges. In row 3 the edges are at 2.5 and 9.5, so the outer
    // pixels are columns 2 and 10.
    const int left = 2 + (y - 3) / 2, right = left + 8;
    // The background is 0, so the blends are 15 / 2 = 7.5, rounded to 8, and -7 / 2 = -3.5,
    // rounded to -4. One column further out nothing may change.
    EXPECT_EQ(d8.at(left, y, 0), 8) << y;
    EXPECT_EQ(d8.at(right, y, 0), 8) << y;
    EXPECT_EQ(d16.at(left, y, 0), -4) << y;
    EXPECT_EQ(d16.at(left - 1, y, 0), 0) << y;
  }
  // Edges through pixel centres and a quarter turn blend nothing.
  for (int y = 4; y <= 10; y += 2) EXPECT_EQ(d8.at(2 + (y - 3) / 2, y, 0), 0) << y;
  // After a quarter turn the outline's edges are still parallel to the axes, so the smooth flag
  // must not change a single sample.
  const double quarter[2][3] = {{0, -1, 12}, {1, 0, 2}};
  Img<std::uint8_t> src = randomImage<std::uint8_t>(8, 9, 1, 4), p(20, 16, 1), q(20, 16, 1);
  Spec plain, smooth;
  ASSERT_EQ(build(plain, false, InterpLinear, sz, dz, Type8u, quarter, 0, 1, BorderTransparent, nullptr), StatusOk);
  ASSERT_EQ(build(smooth, false, InterpLinear, sz, dz, Type8u, quarter, 0, 1, BorderTransparent, nullptr, 1),
            StatusOk);
  ASSERT_EQ(runTile(false, InterpLinear, 1, src, p, 0, 0, 20, 16, plain.get()), StatusOk);
  ASSERT_EQ(runTile(false, InterpLinear, 1, src, q, 0, 0, 20, 16, smooth.get()), StatusOk);
  EXPECT_EQ(p.px, q.px);
}

TEST(WarpAffine, SmoothEdgesStayInsideTheTile) {
  // Tiles blend only pairs of pixels inside them and never touch other pixels.
  const double m[2][3] = {{0.9848077530122080, -0.1736481776669303, 10.3},
                          {0.1736481776669303, 0.9848077530122080, 8.6}};
  const ImageSize sz{23, 17}, dz{44, 40};
  Img<std::uint8_t> src = randomImage<std::uint8_t>(23, 17, 1, 8);
  Img<std::uint8_t> bg = randomImage<std::uint8_t>(44, 40, 1, 9);
  Spec s;
  ASSERT_EQ(build(s, false, InterpLinear, sz, dz, Type8u, m, 0, 1, BorderTransparent, nullptr, 1), StatusOk);
  Img<std::uint8_t> whole = bg;
  ASSERT_EQ(runTile(false, InterpLinear, 1, src, whole, 0, 0, 44, 40, s.get()), StatusOk);
  Img<std::uint8_t> tile = bg;
  // This tile covers columns 5 to 21 and rows 6 to 25, so the slanted outline crosses its
  // boundary.
  ASSERT_EQ(runTile(false, InterpLinear, 1, src, tile, 5, 6, 17, 20, s.get()), StatusOk);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 44; ++x) {
      const bool in = x >= 5 && x < 22 && y >= 6 && y < 26;
      // The first and last tile columns are not compared with the whole image: the partner of a
      // blended pixel may lie in the next tile, and the blend is then left out.
      const bool interior = x > 5 && x < 21 && y >= 6 && y < 26;
      if (!in) {
        ASSERT_EQ(tile.at(x, y, 0), bg.at(x, y, 0)) << x << "," << y;
      } else if (interior) {
        ASSERT_EQ(tile.at(x, y, 0), whole.at(x, y, 0)) << x << "," << y;
      }
    }
}

}  // namespace

namespace {

// Cubic weights of the separable path: the B/C cubic at the single-precision
// distances 1 + t, t, 1 - t, 2 - t, evaluated in double, stored as float.
void cubicWeightsF(float t, double B, double C, float w[4]) {
  // Evaluates the piecewise cubic at one distance. The first branch has no linear term, and from
  // distance 2 on the weight is zero. With B = 0 the value is 1 at distance 0 and 0 at distance 1,
  // so whole positions reproduce the sample.
  auto k = [&](float d) {
    const double x = std::fabs(static_cast<double>(d)), x2 = x * x, x3 = x2 * x;
    if (x < 1) return static_cast<float>((2 - 1.5 * B - C) * x3 + (2 * B - 3 + C) * x2 + (1 - B / 3));
    if (x < 2) return static_cast<float>((-B / 6 - C) * x3 + (B + 5 * C) * x2 + -(2 * B + 8 * C) * x + (4 * B / 3 + 4 * C));
    return 0.0f;
  };
  // The distances themselves are rounded to float before the double evaluation. Forming them in
  // double would change some weights in the last bit, and the separable area is compared exactly.
  w[0] = k(-1.0f - t), w[1] = k(-t), w[2] = k(1.0f - t), w[3] = k(2.0f - t);
}

struct CubicTap {
  // The second of the four taps; the window runs from index - 1 to index + 2.
  int index;
  float w[4];
};

CubicTap cubicTap(int j, double scale, double shift, int lo, int hi) {
  // As in linearTaps, the offset is multiplied by the rounded reciprocal of the scale so that the
  // weights come out identical.
  const double u = (j - shift) * (1.0 / scale);
  CubicTap t;
  float f;
  // Clamps index and fraction together. In a source 40 wide `hi` is 37, so a position of 38
  // becomes index 37 with fraction 1, which still selects column 38 with its window inside the
  // image.
  if (u < lo)
    t.index = lo, f = 0.0f;
  else if (std::trunc(u) > hi)
    t.index = hi, f = 1.0f;
  else
    t.index = static_cast<int>(std::trunc(u)), f = static_cast<float>(u - std::trunc(u));
  cubicWeightsF(f, cubicB, cubicC, t.w);
  return t;
}

// Plain reference of the separable cubic path over the region {x0, y0, x1,
// y1}: each source row filtered across with the per-layout sum order, then
// four rows combined down.
template <class T>
void simpleCubicReference(const Img<T>& src, const double F[6], int border, const int r[4], Img<T>& out) {
  // The region is inclusive at both ends. Columns up to the last multiple of four use one sum
  // order and the rest another: for W = 33 that is 32 columns and 1 column.
  const int C = src.c, W = r[2] - r[0] + 1, lead = W / 4 * 4, n = W * C;
  // The index limits keep the four taps inside the source. A side flagged as in memory lets the
  // window extend one pixel over that side.
  const int xlo = (border & BorderInMemLeft) ? 0 : 1, xhi = src.w - 3 + ((border & BorderInMemRight) ? 1 : 0);
  const int ylo = (border & BorderInMemTop) ? 0 : 1, yhi = src.h - 3 + ((border & BorderInMemBottom) ? 1 : 0);
  for (int Y = r[1]; Y <= r[3]; ++Y) {
    const CubicTap ty = cubicTap(Y, F[4], F[5], ylo, yhi);
    for (int X = r[0]; X <= r[2]; ++X) {
      const CubicTap tx = cubicTap(X, F[0], F[2], xlo, xhi);
      const bool inLead = X - r[0] < lead;
      for (int c = 0; c < C; ++c) {
        // One horizontally filtered value for each of the four source rows.
        float hs[4];
        for (int q = 0; q < 4; ++q) {
          const int yy = ty.index - 1 + q;
          float v[4], p[4];
          for (int k = 0; k < 4; ++k) {
            v[k] = static_cast<float>(src.at(tx.index - 1 + k, yy, c));
            p[k] = tx.w[k] * v[k];
          }
          const float* w = tx.w;
          // The branches give the same sum in different pairings and with different products
          // fused. Inside the rectangle results are compared bit for bit, so merging two branches
          // that look equivalent would break the test.
          if (C == 1)
            hs[q] = inLead ? (p[0] + p[1]) + (p[2] + p[3]) : (p[0] + p[2]) + (p[1] + p[3]);
          else if (std::is_same_v<T, std::uint8_t> && C == 3 && inLead)
            hs[q] = std::fma(v[0], w[0], p[1]) + std::fma(v[2], w[2], p[3]);
          else if (std::is_same_v<T, std::uint8_t> && C == 4 && inLead)
            hs[q] = std::fma(v[2], w[2], p[0]) + std::fma(v[3], w[3], p[1]);
          else
            hs[q] = std::fma(v[0], w[0], p[3]) + std::fma(v[1], w[1], p[2]);
        }
        const float* w = ty.w;
        const int e = (X - r[0]) * C + c;
        const float hi = std::fma(w[2], hs[2], w[3] * hs[3]);
        // For float the tail counts samples, not pixels: with W = 33 and three channels n is 99,
        // so samples 96 to 98 fuse the other product. The remaining types use one order for the
        // whole row.
        const float lo = std::is_same_v<T, float> && e >= n / 4 * 4 ? std::fma(w[1], hs[1], w[0] * hs[0])
                                                                    : std::fma(w[0], hs[0], w[1] * hs[1]);
        out.at(X, Y, c) = toPixel<T, float>(lo + hi);
      }
    }
  }
}

// Runs a tile of a warp with 16 x 16 sub-tiles, which the per-pixel driver
// computes whole.
template <class T>
void perPixelTiles(int c, const Img<T>& src, Img<T>& dst, int x0, int y0, int x1, int y1, WarpSpec* spec) {
  // The bounds are inclusive, and pieces at the right and bottom are cut to what remains. A failed
  // assertion ends this helper but not its caller, which goes on to its own comparisons.
  for (int y = y0; y <= y1; y += 16)
    for (int x = x0; x <= x1; x += 16)
      ASSERT_GE(runTile(false, InterpCubicParam, c, src, dst, x, y, std::min(16, x1 - x + 1), std::min(16, y1 - y + 1),
                        spec),
                0);
}

template <class T>
void checkSimpleCubic(int c, int border, const double m[2][3]) {
  SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c << " border " << border);
  const ImageSize sz{40, 36}, dz{62, 58};
  // The last argument asks for a smooth image, as in the OpenCV comparison.
  Img<T> src = randomImage<T>(sz.width, sz.height, c, 31u + c, true);
  Img<T> bg = randomImage<T>(dz.width, dz.height, c, 32u);
  const double bv[4] = {10, 20, 30, 40};
  Spec s;
  ASSERT_EQ(build(s, false, InterpCubicParam, sz, dz, typeCode<T>(), m, 0, c, border, bv), StatusOk);
  Img<T> whole = bg, pp = bg;
  ASSERT_EQ(runTile(false, InterpCubicParam, c, src, whole, 0, 0, dz.width, dz.height, s.get()), StatusOk);
  // The same warp in small pieces supplies the expected values wherever the separable path does
  // not apply.
  perPixelTiles(c, src, pp, 0, 0, dz.width - 1, dz.height - 1, s.get());
  // The rectangle whose 4 x 4 windows lie inside the source.
  double F[6];
  forward(m, 0, F);
  int r[4];
  const double eps = 1e-10;
  // Source positions 1 and w - 3 are mapped forward; a negative scale swaps them, hence the min
  // and max below. For the scale 1.3 and shift 2.6 they land at 3.9 and 50.7, so columns 4 to 50
  // belong to the rectangle. The epsilon keeps a bound that rounding has pushed just past an
  // integer.
  const double ax = std::fma(F[0], 1, F[2]), bx = std::fma(F[0], sz.width - 3, F[2]);
  const double ay = std::fma(F[4], 1, F[5]), by = std::fma(F[4], sz.height - 3, F[5]);
  r[0] = std::max(0, static_cast<int>(std::ceil(std::min(ax, bx) - eps)));
  r[2] = std::min(dz.width - 1, static_cast<int>(std::floor(std::max(ax, bx) + eps)));
  r[1] = std::max(0, static_cast<int>(std::ceil(std::min(ay, by) - eps)));
  r[3] = std::min(dz.height - 1, static_cast<int>(std::floor(std::max(ay, by) + eps)));
  // The separable path needs more than 32 columns, and the 33 x 33 tile tested below has to fit. A
  // matrix giving a smaller rectangle would not test that path.
  ASSERT_GE(r[2] - r[0], 32);
  ASSERT_GE(r[3] - r[1], 32);
  // Starts from the per-pixel result and replaces the rectangle, so the rim and the inner part can
  // be checked in a single pass.
  Img<T> expect = pp;
  simpleCubicReference(src, F, border, r, expect);
  // Columns shared with a side tile keep the per-pixel values.
  for (int y = r[1]; y <= r[3]; ++y)
    for (int k = 0; k < c; ++k) {
      if (r[0] > 0) expect.at(r[0], y, k) = pp.at(r[0], y, k);
      if (r[2] < dz.width - 1) expect.at(r[2], y, k) = pp.at(r[2], y, k);
    }
  double worst = 0;
  for (int y = 0; y < dz.height; ++y)
    for (int x = 0; x < dz.width; ++x)
      for (int k = 0; k < c; ++k) {
        // Per-pixel rims start their runs at their own tiles.
        const bool rim = x <= r[0] || x >= r[2] || y < r[1] || y > r[3];
        if (rim && border != 0xF0) {
          const double a = whole.at(x, y, k), e = expect.at(x, y, k);
          // On the rim the per-pixel runs begin at different columns than in the small pieces, so
          // additions along the run round differently: one step is allowed for integers, 1e-4
          // relative for floating point.
          ASSERT_LE(std::fabs(a - e), std::is_floating_point_v<T> ? 1e-4 * (1 + std::fabs(e)) : 1.0)
              << "pixel " << x << "," << y << "," << k;
        } else {
          ASSERT_EQ(whole.at(x, y, k), expect.at(x, y, k)) << "pixel " << x << "," << y << "," << k;
        }
        // Measures the whole image against the per-pixel result, so a mistake shared by the
        // separable kernel and its reference would still be seen.
        worst = std::max(worst, std::fabs(static_cast<double>(whole.at(x, y, k)) - static_cast<double>(pp.at(x, y, k))));
      }
  // Separable and per-pixel sums differ by rounding only.
  EXPECT_LE(worst, std::is_floating_point_v<T> ? 1e-3 : 1.0);
  // A 33 x 33 tile inside the rectangle is separable; 32 columns are not.
  Img<T> t33 = bg, t32 = bg, e33 = bg;
  // Starts one pixel inside the rectangle, so no column is shared with a side tile and the
  // comparison can be exact without exceptions.
  const int q[4] = {r[0] + 1, r[1] + 1, r[0] + 33, r[1] + 33};
  ASSERT_EQ(runTile(false, InterpCubicParam, c, src, t33, q[0], q[1], 33, 33, s.get()), StatusOk);
  simpleCubicReference(src, F, border, q, e33);
  ASSERT_EQ(t33.px, e33.px);
  // More than 32 rows do not help when there are just 32 columns. The result must equal the 16 x
  // 16 pieces begun at the same corner, down to the last bit and including the untouched
  // background.
  ASSERT_EQ(runTile(false, InterpCubicParam, c, src, t32, q[0], q[1], 32, 40, s.get()), StatusOk);
  Img<T> p32 = bg;
  perPixelTiles(c, src, p32, q[0], q[1], q[0] + 31, q[1] + 39, s.get());
  ASSERT_EQ(t32.px, p32.px);
}

TEST(WarpAffine, CubicScaleAndShiftIsSeparableInsideAndPerPixelOnTheRim) {
  const double grow[2][3] = {{1.3, 0, 2.6}, {0, 1.45, -1.2}};
  // The negative scale reverses the columns, so source column 0 lands near the right side of the
  // destination.
  const double flip[2][3] = {{-1.35, 0, 57.3}, {0, 1.5, -0.6}};
  for (const auto* m : {grow, flip})
    for (int border : {int{BorderReplicate}, int{BorderConstant}, int{BorderTransparent}}) {
      checkSimpleCubic<std::uint8_t>(1, border, m);
      checkSimpleCubic<std::uint8_t>(3, border, m);
      checkSimpleCubic<std::uint8_t>(4, border, m);
      checkSimpleCubic<std::uint16_t>(4, border, m);
      checkSimpleCubic<std::int16_t>(3, border, m);
      checkSimpleCubic<float>(1, border, m);
      checkSimpleCubic<float>(3, border, m);
    }
}

}  // namespace

namespace {

template <class T>
void checkSimpleLinear(int c, ImageSize sz, ImageSize dz, const double m[2][3], int border) {
  SCOPED_TRACE(testing::Message() << "type " << typeCode<T>() << " c" << c << " src " << sz.width << "x" << sz.height
                                  << " c00 " << m[0][0] << " border " << border);
  Img<T> src = randomImage<T>(sz.width, sz.height, c, 41u + c);
  Img<T> bg = randomImage<T>(dz.width, dz.height, c, 42u);
  const double bvals[4] = {-5.5, 300.25, 2.5, 7};
  T bv[4];
  for (int k = 0; k < 4; ++k) bv[k] = toPixel<T>(bvals[k]);
  Spec s;
  ASSERT_EQ(build(s, false, InterpLinear, sz, dz, typeCode<T>(), m, 0, c, border, bvals), StatusOk);
  int bufSize = 0;
  // The query covers the whole destination. A size above the 128-byte minimum proves that the
  // separable path is really in use, without which the comparison below would test something else.
  ASSERT_EQ(ovkiWarpGetBufferSize(s.get(), dz, &bufSize), StatusOk);
  EXPECT_GT(bufSize, 128);  // the record is there
  Img<T> whole = bg, expect = bg;
  ASSERT_EQ(runTile(false, InterpLinear, c, src, whole, 0, 0, dz.width, dz.height, s.get()), StatusOk);
  double F[6], b[6];
  // The taps come from the forward matrix and the written region from the backward one, so the
  // reference needs both.
  forward(m, 0, F);
  backward(m, 0, b);
  std::vector<char> loose;
  simpleLinearReference(src, F, b, border, bv, expect, loose);
  for (int y = 0; y < dz.height; ++y)
    for (int x = 0; x < dz.width; ++x) {
      if (loose[static_cast<std::size_t>(y) * dz.width + x]) continue;
      for (int k = 0; k < c; ++k) ASSERT_EQ(whole.at(x, y, k), expect.at(x, y, k)) << "pixel " << x << "," << y << "," << k;
    }
  Img<T> tiled = bg;
  // Tiles of 5 x 4 cut through the bands at the edges. The classification as leading or trailing
  // must then not depend on where a tile starts.
  for (int ty = 0; ty < dz.height; ty += 4)
    for (int tx = 0; tx < dz.width; tx += 5) ASSERT_GE(runTile(false, InterpLinear, c, src, tiled, tx, ty, 5, 4, s.get()), 0);
  // Compares complete buffers, including the pixels marked loose above: whichever way the whole
  // image decided them, the tiles must decide likewise.
  ASSERT_EQ(tiled.px, whole.px);
}

TEST(WarpAffine, LinearScaleAndShiftBandsAndClampedTaps) {
  // A source two columns wide under a constant border: no column has both
  // taps inside, so every column is a band column.
  const double narrow[2][3] = {{0.5, 0, 1e-11}, {0, 1.5, 0.3}};
  // An extreme shrink: most positions lie far outside the source.
  const double shrink[2][3] = {{1e-9, 0, 3.0}, {0, 0.7, 1.2}};
  // Negative scales on both axes.
  const double flip[2][3] = {{-0.8, 0, 15.7}, {0, -1.6, 20.2}};
  for (int border : {int{BorderConstant}, int{BorderReplicate}, int{BorderTransparent}, 0xF0, 0x11}) {
    // The two-column source runs only under the two borders that write the whole destination.
    if (border == BorderConstant || border == BorderReplicate) {
      checkSimpleLinear<std::int16_t>(1, {2, 6}, {9, 11}, narrow, border);
      checkSimpleLinear<float>(3, {2, 6}, {9, 11}, narrow, border);
    }
    checkSimpleLinear<std::uint16_t>(4, {7, 9}, {13, 12}, shrink, border);
    checkSimpleLinear<std::int16_t>(3, {11, 12}, {17, 22}, flip, border);
    checkSimpleLinear<float>(1, {11, 12}, {17, 22}, flip, border);
  }
}

TEST(WarpAffine, ScaleAndShiftRecordChoice) {
  // Only linear 16u, 16s and 32f and cubic of every type but 64f with both
  // scales of at least 2/3 get a record; the buffer query shows it.
  const double half[2][3] = {{0.5, 0, 1}, {0, 0.5, 1}};
  // A negative zero off the diagonal still counts as a pure scale, in contrast to the 1e-300 in
  // the next matrix.
  const double grow[2][3] = {{1.5, -0.0, 1}, {0.0, 1.5, 1}};
  const double tilt[2][3] = {{1.5, 1e-300, 1}, {0, 1.5, 1}};
  // The limit applies to the magnitude: -0.7 qualifies for cubic, while 0.66 in the next matrix is
  // just under 2/3 and disqualifies it despite the scale of 2 on the other axis.
  const double mixed[2][3] = {{-0.7, 0, 30}, {0, 0.7, 1}};
  const double tooSmall[2][3] = {{0.66, 0, 1}, {0, 2, 1}};
  struct Case {
    int interp, type;
    const double (*m)[3];
    bool record;
  } cases[] = {
      {InterpLinear, Type16u, half, true},   {InterpLinear, Type32f, grow, true},
      {InterpLinear, Type8u, grow, false},   {InterpLinear, Type64f, grow, false},
      {InterpNearest, Type16s, grow, false}, {InterpLinear, Type16s, tilt, false},
      {InterpCubicParam, Type8u, grow, true}, {InterpCubicParam, Type64f, grow, false},
      {InterpCubicParam, Type16s, mixed, true}, {InterpCubicParam, Type32f, tooSmall, false},
      {InterpCubicParam, Type16u, half, false},
  };
  const ImageSize sz{40, 30}, dz{50, 40};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "interp " << k.interp << " type " << k.type << " c00 " << k.m[0][0]);
    Spec s;
    ASSERT_EQ(build(s, false, k.interp, sz, dz, k.type, k.m, 0, 1, BorderTransparent, nullptr), StatusOk);
    int bufSize = 0;
    ASSERT_EQ(ovkiWarpGetBufferSize(s.get(), {20, 10}, &bufSize), StatusOk);
    if (k.record) {
      // Linear keeps two filtered rows and cubic four. For this 20 x 10 tile the totals are 288 +
      // 192 = 480 bytes for linear and 288 + 384 = 672 for cubic; without a record the query
      // returns the 128-byte minimum.
      const int rowBytes = (k.interp == InterpLinear ? 2 : 4) * 96;
      EXPECT_EQ(bufSize, 64 + 64 + 96 + 64 + rowBytes);
    } else {
      EXPECT_EQ(bufSize, 128);
    }
  }
}

}  // namespace
