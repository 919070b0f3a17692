// Affine, perspective and quadrangle warps and the bilinear warps: every
// record, init and work buffer at exactly its queried size against a guard
// page (work_buffer_exact.h), for every type and layout, tiles of one pixel,
// one row, one column and inner parts, both directions, every border word
// and the smoothed edge.
#include <cmath>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// Sweeps the image warps over element type, channel count, interpolation, size pair, transform,
// direction and border word, checking status codes and not pixel values. For each combination the
// driver queries the record size, takes the record from the Arena, initialises it and runs it over
// several tiles of the destination. warpAll does this through a table of function pointers and
// hands the tiles to runTiles; warpAllL repeats the affine part with 64-bit sizes and its own tile
// loop. Combinations refused by a query or an Init are skipped, so a counter confirms that some
// did run. The record must stay intact while tile buffers are taken from the same Arena.
template <class T>
using WarpFn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, const WarpSpec*, uint8_t*);

// [affine, perspective][nearest, linear, cubic][C1, C3, C4]
template <class T>
struct WarpForms {
  // The name goes into the labels, and type is the data type code passed to the size queries and
  // Inits; it must match T, which the compiler cannot check.
  const char* name;
  int type;
  WarpFn<T> fn[2][3][3];
};

// Pastes the three channel forms in table order, so WB_C134(ovkiWarpAffineNearest, 8u) gives the
// _8u_C1R, _8u_C3R and _8u_C4R functions.
#define WB_C134(fn, t) \
  { fn##_##t##_C1R, fn##_##t##_C3R, fn##_##t##_C4R }
// The kind is pasted into the name first and the result is passed on to WB_C134, which adds type
// and channels. The order nearest, linear, cubic must match kInterps.
#define WB_WARP3(kind, t) \
  { WB_C134(ovkiWarp##kind##Nearest, t), WB_C134(ovkiWarp##kind##Linear, t), WB_C134(ovkiWarp##kind##Cubic, t) }
// T is the C++ type, t the suffix used in function names and, as a string, in labels, and code the
// library's type code.
#define WB_WARP(T, t, code) \
  WarpForms<T> { #t, code, {WB_WARP3(Affine, t), WB_WARP3(Perspective, t)} }

// Indexed by the same ii as the second dimension of the function tables, so reordering one without
// the other would run a record through the wrong function. Index 2 is the cubic case, which the
// drivers treat separately.
const int kInterps[] = {InterpNearest, InterpLinear, InterpCubicParam};
// Source width and height, then destination width and height. The set includes a 1x1 destination,
// single rows and columns on one side, a reduction and an enlargement.
const int kPairs[][4] = {{2, 2, 1, 1}, {2, 2, 9, 7}, {7, 3, 1, 9}, {3, 7, 9, 1}, {40, 30, 13, 11}, {9, 9, 64, 48}};

// Whole image, first pixel, last pixel, middle row, middle column and, if both sides exceed 2, an
// inner part. For 9x7 the inner tile is {3, 2, 4, 3}: columns 3 to 6, rows 2 to 4. For 1x1 the
// first five tiles coincide.
std::vector<ImageRect> tilesOf(int w, int h) {
  std::vector<ImageRect> t = {{0, 0, w, h}, {0, 0, 1, 1}, {w - 1, h - 1, 1, 1}, {0, h / 2, w, 1}, {w / 2, 0, 1, h}};
  if (w > 2 && h > 2) t.push_back({w / 3, h / 3, w / 2, h / 2});
  return t;
}

// Border words with the smoothed edge where it is allowed.
struct BorderCase {
  int border;
  int smooth;
};
// The smoothed edge is set only with the transparent kind or with all sides in memory. Words with
// in-memory sides rely on the source margin that the tile runners provide.
const BorderCase kBorders[] = {{BorderReplicate, 0},
                               {BorderConstant, 0},
                               {BorderTransparent, 0},
                               {BorderTransparent, 1},
                               {BorderReplicate | BorderInMemTop | BorderInMemLeft, 0},
                               {BorderConstant | BorderInMemBottom | BorderInMemRight, 0},
                               {BorderTransparent | BorderInMemTop, 1},
                               {BorderInMemAll, 0},
                               {BorderInMemAll, 1}};

// Affine matrices of source size s and destination size d: shift, scales
// (the separable paths), rotation, shear, a strong reduction.
std::vector<std::vector<double>> affines(ImageSize s, ImageSize d) {
  // Destination over source size, so the matrices that use sx and sy roughly fill the destination:
  // 40x30 to 13x11 gives 0.325 and about 0.367.
  const double sx = double(d.width) / s.width, sy = double(d.height) / s.height;
  const double c = std::cos(0.5), n = std::sin(0.5);
  // Six numbers per matrix: the x row, then the y row, each ending in its shift. The callers split
  // them into a 2x3 array in that order.
  return {{1, 0, 2, 0, 1, -1},
          {sx, 0, 0.25, 0, sy, -0.5},
          {0.7, 0, 0.1, 0, 0.8, 0.3},
          {2.5, 0, -1, 0, 3, 0},
          {c * sx, -n * sy, 0.5 * d.width, n * sx, c * sy, 0},
          {sx, 0.3 * sy, 0, 0.1, sy, 1},
          {0.1, 0, 0, 0, 0.1, 0}};
}
// Nine numbers per matrix, row by row. The first has the bottom row 0, 0, 1 and is therefore
// affine; the others divide by a value that varies over the image. At the sizes used that divisor
// stays positive: the lowest is 1 - 0.01 * 69 = 0.31, for a side of 70.
std::vector<std::vector<double>> perspectives(ImageSize s, ImageSize d) {
  const double sx = double(d.width) / s.width, sy = double(d.height) / s.height;
  return {{sx, 0, 0, 0, sy, 0, 0, 0, 1},
          {sx, 0.1, 0.5, 0.05, sy, -0.25, 0.001, 0.002, 1},
          {0.9 * sx, -0.2 * sy, 1, 0.3 * sx, 1.1 * sy, 0, -0.01, 0.02, 1},
          {2, 0, 0, 0, 2, 0, 0.05, 0, 1}};
}

// Runs one initialised record over all tiles of the destination. The caller must have initialised
// the record for the same s, d, type and channel count, and fn must match its interpolation.
template <class T>
void runTiles(WarpFn<T> fn, const WarpSpec* spec, ImageSize s, ImageSize d, int ch, Arena& a,
              const std::string& name) {
  // Eight extra pixels on each side of the source, with origin at the first pixel inside them, so
  // border words with in-memory sides read allocated pixels.
  const int m = 8;
  Img<T> src(s.width + 2 * m, s.height + 2 * m, ch), dst(d.width, d.height, ch);
  const T* origin = src.data() + m * src.stride + m * ch;
  for (const ImageRect& t : tilesOf(d.width, d.height)) {
    int bufB = 0;
    // The work buffer depends on the tile, so it is queried per tile. A failure here leaves this
    // function only, and the caller goes on with its next combination.
    ASSERT_EQ(ovkiWarpGetBufferSize(spec, {t.width, t.height}, &bufB), StatusOk) << name;
    // The destination pointer moves to the tile, while the source pointer stays at the image
    // origin and the tile offset goes in as an argument. The stride counts elements, so for tile x
    // = 3 with 3 channels the pointer moves 9 elements along the row.
    T* pd = dst.data() + t.y * dst.stride + t.x * ch;
    const StatusCode st = fn(origin, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height}, spec, a.get(bufB));
    EXPECT_GE(st, StatusOk) << name << " tile " << t.x << "," << t.y << " " << t.width << "x" << t.height;
  }
}

using Pairs = std::vector<std::array<int, 4>>;

Pairs fixedPairs() {
  Pairs p;
  for (const auto& q : kPairs) p.push_back({q[0], q[1], q[2], q[3]});
  return p;
}

// Seeded random sizes: sources 2 to 60 a side, destinations 1 to 70.
Pairs randomPairs(int n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_int_distribution<int> src(2, 60), dst(1, 70);
  Pairs p;
  for (int i = 0; i < n; ++i) p.push_back({src(g), src(g), dst(g), dst(g)});
  return p;
}

// The perspective flag must be false when the perspective half of the table is null. The size
// pairs default to the fixed set.
template <class T>
void warpAll(const WarpForms<T>& f, bool perspectiveToo, const Pairs& pairs = fixedPairs()) {
  // Four values, enough for the largest channel count.
  const double bv[4] = {1, 2, 3, 4};
  int ran = 0;
  for (const auto& p : pairs)
    for (int ci = 0; ci < 3; ++ci)
      for (int ii = 0; ii < 3; ++ii) {
        // Maps the table index 0, 1, 2 to 1, 3, 4 channels.
        const int ch = ci == 0 ? 1 : ci + 2;
        const ImageSize s{p[0], p[1]}, d{p[2], p[3]};
        const std::string base = std::string(f.name) + " C" + std::to_string(ch) + " interp " +
                                 std::to_string(kInterps[ii]) + " " + std::to_string(p[0]) + "x" +
                                 std::to_string(p[1]) + "->" + std::to_string(p[2]) + "x" + std::to_string(p[3]);
        int mi = 0;
        for (const auto& mv : affines(s, d)) {
          const double co[2][3] = {{mv[0], mv[1], mv[2]}, {mv[3], mv[4], mv[5]}};
          runPlaced("WarpAffine " + base + " matrix " + std::to_string(mi++), [&](Arena& a) {
            for (int dir : {WarpForward, WarpBackward})
              for (const BorderCase& b : kBorders) {
                int specB = 0, initB = 0;
                // Only negative results skip the case; a code above zero still goes on to Init.
                if (ovkiWarpAffineGetSize(s, d, f.type, co, kInterps[ii], dir, b.border, &specB, &initB) < 0) continue;
                auto* spec = reinterpret_cast<WarpSpec*>(a.get(specB));
                StatusCode st;
                // The cubic Init takes two more parameters and a temporary buffer of the queried
                // size. The nearest and linear Inits share one signature without that buffer,
                // which lets a conditional pick between them.
                if (ii == 2)
                  st = ovkiWarpAffineCubicInit(s, d, f.type, co, dir, ch, 0.0, 0.5, b.border, bv, b.smooth, spec,
                                               a.get(initB));
                else
                  st = (ii == 0 ? ovkiWarpAffineNearestInit : ovkiWarpAffineLinearInit)(s, d, f.type, co, dir, ch,
                                                                                       b.border, bv, b.smooth, spec);
                // Besides errors, this skips transforms that place nothing in the destination, so
                // ran counts only records that go on to the tiles.
                if (st < 0 || st == StatusNoDestinationOverlap) continue;
                ++ran;
                runTiles(f.fn[0][ii][ci], spec, s, d, ch, a, "affine border " + std::to_string(b.border));
              }
          });
        }
        // Goes on to the next interpolation before any entry of the perspective half is used,
        // since those may be null.
        if (!perspectiveToo) continue;
        // Restarts the numbering so that the label's matrix index refers to the perspective list.
        mi = 0;
        for (const auto& mv : perspectives(s, d)) {
          const double co[3][3] = {{mv[0], mv[1], mv[2]}, {mv[3], mv[4], mv[5]}, {mv[6], mv[7], mv[8]}};
          runPlaced("WarpPerspective " + base + " matrix " + std::to_string(mi++), [&](Arena& a) {
            // The whole source, then its lower right part. The rounding makes the part end exactly
            // at the image edge: for 7x3 it is {3, 1, 4, 2}.
            for (const ImageRect roi : {ImageRect{0, 0, s.width, s.height},
                                        ImageRect{s.width / 2, s.height / 2, (s.width + 1) / 2, (s.height + 1) / 2}})
              for (int dir : {WarpForward, WarpBackward})
                for (const BorderCase& b : kBorders) {
                  int specB = 0, initB = 0;
                  if (ovkiWarpPerspectiveGetSize(s, roi, d, f.type, co, kInterps[ii], dir, b.border, &specB, &initB) <
                      0)
                    continue;
                  auto* spec = reinterpret_cast<WarpSpec*>(a.get(specB));
                  StatusCode st;
                  if (ii == 2)
                    st = ovkiWarpPerspectiveCubicInit(s, roi, d, f.type, co, dir, ch, 0.0, 0.5, b.border, bv,
                                                      b.smooth, spec, a.get(initB));
                  else
                    st = (ii == 0 ? ovkiWarpPerspectiveNearestInit : ovkiWarpPerspectiveLinearInit)(
                        s, roi, d, f.type, co, dir, ch, b.border, bv, b.smooth, spec);
                  if (st < 0 || st == StatusNoDestinationOverlap) continue;
                  ++ran;
                  runTiles(f.fn[1][ii][ci], spec, s, d, ch, a, "perspective border " + std::to_string(b.border));
                }
          });
        }
        runPlaced("WarpQuad " + base, [&](Arena& a) {
          // A general quadrangle for the perspective kind: its top edge slopes by half a pixel and
          // its bottom edge does not, so no affine map takes it to the rectangle dq.
          const double sq[4][2] = {{0, 0}, {s.width - 1.0, 0.5}, {s.width - 0.5, s.height - 1.0}, {0.5, s.height - 1.0}};
          // An affine map keeps parallel sides parallel, so the affine kind gets a plain rectangle
          // as its source.
          const double sqPar[4][2] = {{0, 0}, {s.width - 1.0, 0}, {s.width - 1.0, s.height - 1.0}, {0, s.height - 1.0}};
          // For a destination one pixel high this quadrangle has no area; a negative status from
          // the query or Init then skips the case.
          const double dq[4][2] = {{0.5, 0}, {d.width - 1.0, 0}, {d.width - 1.0, d.height - 1.0}, {0.5, d.height - 1.0}};
          for (QuadTransformKind kind : {QuadAffine, QuadPerspective})
            for (const BorderCase& b : kBorders) {
              const auto& q = kind == QuadAffine ? sqPar : sq;
              int specB = 0, initB = 0;
              if (ovkiWarpQuadGetSize(s, q, d, dq, kind, f.type, kInterps[ii], b.border, &specB, &initB) < 0) continue;
              auto* spec = reinterpret_cast<WarpSpec*>(a.get(specB));
              StatusCode st;
              if (ii == 2)
                st = ovkiWarpQuadCubicInit(s, q, d, dq, kind, f.type, ch, 0.0, 0.5, b.border, bv, b.smooth, spec,
                                           a.get(initB));
              else
                st = (ii == 0 ? ovkiWarpQuadNearestInit : ovkiWarpQuadLinearInit)(s, q, d, dq, kind, f.type, ch,
                                                                                b.border, bv, b.smooth, spec);
              if (st < 0 || st == StatusNoDestinationOverlap) continue;
              if (kind == QuadPerspective && !perspectiveToo) continue;
              ++ran;
              runTiles(f.fn[kind == QuadAffine ? 0 : 1][ii][ci], spec, s, d, ch, a, "quad " + std::to_string(kind));
            }
        });
      }
  // Without this check a sweep in which each combination was skipped would pass without running a
  // single warp.
  EXPECT_GT(ran, 0);
}

TEST(WorkBufferExact, Warp8u) { warpAll(WB_WARP(uint8_t, 8u, Type8u), true); }
TEST(WorkBufferExact, Warp16u) { warpAll(WB_WARP(uint16_t, 16u, Type16u), true); }
TEST(WorkBufferExact, Warp16s) { warpAll(WB_WARP(int16_t, 16s, Type16s), true); }
TEST(WorkBufferExact, Warp32f) { warpAll(WB_WARP(float, 32f, Type32f), true); }
TEST(WorkBufferExact, WarpRandomSizes) {
  // Different seeds give the two types different size pairs, four each.
  warpAll(WB_WARP(uint8_t, 8u, Type8u), true, randomPairs(4, 4));
  warpAll(WB_WARP(float, 32f, Type32f), true, randomPairs(4, 5));
}
TEST(WorkBufferExact, Warp64f) {
  // The empty braces leave the perspective half as null pointers, which is why false is passed
  // below.
  const WarpForms<double> f{"64f",
                            Type64f,
                            {{WB_C134(ovkiWarpAffineNearest, 64f), WB_C134(ovkiWarpAffineLinear, 64f),
                              WB_C134(ovkiWarpAffineCubic, 64f)},
                             {}}};
  warpAll(f, false);
}

// The 64-bit-size affine warps: records of their own Inits and queries.
template <class T>
using WarpFnL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImagePointL, ImageSizeL, const WarpSpec*, uint8_t*);
#define WB_C134L(fn, t) \
  { fn##_##t##_C1R_L, fn##_##t##_C3R_L, fn##_##t##_C4R_L }

// Taking the table by reference to a 3x3 array lets the compiler check its shape and deduce T. The
// indices are interpolation, then channels, as in WarpForms.
template <class T>
void warpAllL(const char* name, int type, const WarpFnL<T> (&fn)[3][3]) {
  const double bv[4] = {1, 2, 3, 4};
  int ran = 0;
  for (const auto& p : kPairs)
    for (int ci = 0; ci < 3; ++ci)
      for (int ii = 0; ii < 3; ++ii) {
        const int ch = ci == 0 ? 1 : ci + 2;
        // The 32-bit pair only feeds affines(); the library calls get the 64-bit pair with the
        // same values.
        const ImageSize s32{p[0], p[1]}, d32{p[2], p[3]};
        const ImageSizeL s{p[0], p[1]}, d{p[2], p[3]};
        int mi = 0;
        for (const auto& mv : affines(s32, d32)) {
          const double co[2][3] = {{mv[0], mv[1], mv[2]}, {mv[3], mv[4], mv[5]}};
          runPlaced(std::string("WarpAffine_L ") + name + " C" + std::to_string(ch) + " interp " +
                        std::to_string(kInterps[ii]) + " " + std::to_string(p[0]) + "x" + std::to_string(p[1]) + "->" +
                        std::to_string(p[2]) + "x" + std::to_string(p[3]) + " matrix " + std::to_string(mi++),
                    [&](Arena& a) {
                      for (int dir : {WarpForward, WarpBackward})
                        for (const BorderCase& b : kBorders) {
                          // The _L queries report sizes through 64-bit integers, as does the
                          // per-tile query below.
                          int64_t specB = 0, initB = 0;
                          if (ovkiWarpAffineGetSize_L(s, d, type, co, kInterps[ii], dir, b.border, 0, &specB, &initB) < 0)
                            continue;
                          auto* spec = reinterpret_cast<WarpSpec*>(a.get(specB));
                          StatusCode st;
                          if (ii == 2)
                            st = ovkiWarpAffineCubicInit_L(s, d, type, co, dir, ch, 0.0, 0.5, b.border, bv, b.smooth,
                                                           spec, a.get(initB));
                          else
                            st = (ii == 0 ? ovkiWarpAffineNearestInit_L : ovkiWarpAffineLinearInit_L)(
                                s, d, type, co, dir, ch, b.border, bv, b.smooth, spec);
                          if (st < 0 || st == StatusNoDestinationOverlap) continue;
                          ++ran;
                          const int m = 8;
                          // Same margin scheme as runTiles, allocated once per accepted record and
                          // shared by its tiles.
                          Img<T> src(p[0] + 2 * m, p[1] + 2 * m, ch), dst(p[2], p[3], ch);
                          const T* origin = src.data() + m * src.stride + m * ch;
                          for (const ImageRect& t : tilesOf(p[2], p[3])) {
                            int64_t bufB = 0;
                            // This sits directly in the lambda, so a failure ends the remaining
                            // directions and border words for this matrix, not just the tile loop.
                            ASSERT_EQ(ovkiWarpGetBufferSize_L(spec, {t.width, t.height}, &bufB), StatusOk);
                            T* pd = dst.data() + t.y * dst.stride + t.x * ch;
                            const StatusCode r = fn[ii][ci](origin, src.step(), pd, dst.step(), {t.x, t.y},
                                                            {t.width, t.height}, spec, a.get(bufB));
                            EXPECT_GE(r, StatusOk) << "border " << b.border << " tile " << t.x << "," << t.y << " "
                                                   << t.width << "x" << t.height;
                          }
                        }
                    });
        }
      }
  EXPECT_GT(ran, 0);
}

TEST(WorkBufferExact, WarpL) {
  // Rows follow kInterps and columns follow the 1, 3, 4 channel order that warpAllL derives from
  // its indices. The element type of each table must agree with the type code passed below.
  const WarpFnL<uint8_t> f8[3][3] = {WB_C134L(ovkiWarpAffineNearest, 8u), WB_C134L(ovkiWarpAffineLinear, 8u),
                                     WB_C134L(ovkiWarpAffineCubic, 8u)};
  const WarpFnL<uint16_t> f16[3][3] = {WB_C134L(ovkiWarpAffineNearest, 16u), WB_C134L(ovkiWarpAffineLinear, 16u),
                                       WB_C134L(ovkiWarpAffineCubic, 16u)};
  const WarpFnL<int16_t> f16s[3][3] = {WB_C134L(ovkiWarpAffineNearest, 16s), WB_C134L(ovkiWarpAffineLinear, 16s),
                                       WB_C134L(ovkiWarpAffineCubic, 16s)};
  const WarpFnL<float> f32[3][3] = {WB_C134L(ovkiWarpAffineNearest, 32f), WB_C134L(ovkiWarpAffineLinear, 32f),
                                    WB_C134L(ovkiWarpAffineCubic, 32f)};
  const WarpFnL<double> f64[3][3] = {WB_C134L(ovkiWarpAffineNearest, 64f), WB_C134L(ovkiWarpAffineLinear, 64f),
                                     WB_C134L(ovkiWarpAffineCubic, 64f)};
  warpAllL("8u", Type8u, f8);
  warpAllL("16u", Type16u, f16);
  warpAllL("16s", Type16s, f16s);
  warpAllL("32f", Type32f, f32);
  warpAllL("64f", Type64f, f64);
}

}  // namespace
}  // namespace ovktest
