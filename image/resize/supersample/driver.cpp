// Super-sampling resize of one tile: argument checks, clipping, the source
// span the tile reads, the work-buffer layout and the choice of kernel.
//
// Work buffer: at its first 32-byte boundary the pointers of min(th, Dy)
// accumulation rows, then the rows themselves (32-byte aligned, each C times
// the span width rounded up to 32 floats), cleared before every band.

// GCC 12 reports its own undefined-vector idiom inside the 512-bit
// intrinsics as maybe uninitialized once the kernels inline into the
// drivers below (x86-64-v4 builds).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <algorithm>
#include <cmath>
#include <limits>

#include "image/frame/move.h"
#include "image/resize/supersample/fixed.h"
#include "image/resize/supersample/blocks.h"
#include "image/resize/supersample/halves.h"
#include "image/resize/supersample/long_periods.h"
#include "image/resize/supersample/thirds.h"
#include "image/resize/supersample/kernels.h"
#include "image/resize/supersample/super.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::super {
namespace {

// Checks one destination tile, works out which source pixels it needs and passes it to the most
// specific kernel that fits. resizeSuper validates the arguments and calls drive, which driveTile
// reaches without any checks. drive hands shifted records to driveShifted; for others it clips the
// tile, lays out the accumulation rows in the caller's buffer and tries plain copy, single-axis
// reduction, special ratios and lastly the table-driven general kernel. The order of these tests
// matters, since later branches rely on earlier ones having taken the unreduced axes. The record
// is only read, but the work buffer is scratch, so concurrent calls need separate ones.
struct Span {
  std::int64_t first, count;
};

// Source span of destination positions [o, o + n) on one axis.
Span spanOf(const ResizeAxis& a, std::int64_t o, std::int64_t n) {
  // The index table covers one period of dstReduced positions with taps entries each, so a
  // position splits into whole periods, worth srcReduced source pixels apiece, and a remainder
  // looked up in the table.
  const std::int64_t s = a.srcReduced, d = a.dstReduced, t = a.taps;
  // For 3:2 with index {0, 1, 1, 2} and two taps, o = 1 and n = 2 give first = 0 + index[2] = 1.
  const std::int64_t first = (o / d) * s + a.index[(o % d) * t];
  const std::int64_t e = o + n;
  // The last tap of position e - 1 sits just before the entries of position e. When e ends a
  // period that lookup would wrap to index[-1], so the period's last source pixel s - 1 is used.
  // Continuing the 3:2 example, e = 3 gives last = 3 + index[1] = 4 and a count of 4. n must be at
  // least 1.
  const std::int64_t last = ((e - 1) / d) * s + (e % d != 0 ? a.index[(e % d) * t - 1] : s - 1);
  return Span{first, last - first + 1};
}

// The vector plan of a tile's whole periods, where the table-driven form
// for the tap count is a plain chain (one and three channels 2 to 4 taps,
// four channels up to 5) and the block fits a plan.
template <int C>
using PlanOf = std::conditional_t<C == 4, PixelPlan, LanePlan>;

// Fills the plan from c.whole and stores its address in c, so any replacement of c.whole must come
// first and the plan must outlive c. If the tap count or the builder declines, the pointer stays
// null.
template <int C>
void planOf(PlanOf<C>& plan, Cols& c) {
  if constexpr (C == 4) {
    if (c.taps <= 5 && buildPixelPlan(plan, c.srcPeriod, c.dstPeriod, c.taps, c.index, c.whole)) c.pixels = &plan;
  } else {
    if (c.taps >= 2 && c.taps <= 4 && buildPlan(plan, C, c.srcPeriod, c.dstPeriod, c.taps, c.index, c.whole))
      c.plan = &plan;
  }
}

// Adds 31 and clears the low five bits: address 0x1001 becomes 0x1020, while an aligned one is
// unchanged. The caller's buffer therefore needs up to 31 spare bytes at each place this is
// applied.
std::uint8_t* up32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

// A double mean or blend to the pixel type: integers round in the current
// rounding mode and saturate.
template <class T>
T fromDouble(double v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined. In nearest-even mode 2.5 becomes 2, and 300 becomes 255 for bytes.
    const double r = std::nearbyint(v);
    constexpr double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
  }
}

// P + t (Q - P); 16s adds the rounded difference term.
template <class T>
T blendOf(T p, T q, double t) {
  // t = 0 keeps p and t = 1 gives q. Rounding the difference first can change a tie: p = 11, q =
  // 14, t = 0.5 gives 11 + 2 = 13 for 16s in nearest-even mode, where the single rounding of 12.5
  // used for unsigned types gives 12.
  const double dp = p, dq = q;
  if constexpr (std::is_same_v<T, std::int16_t>)
    return fromDouble<T>(dp + std::nearbyint(t * (dq - dp)));
  else
    return fromDouble<T>(std::fma(t, dq - dp, dp));
}

inline std::int64_t floorL(double v) { return static_cast<std::int64_t>(ovksFloorOne(v)); }
inline std::int64_t ceilL(double v) { return static_cast<std::int64_t>(ovksCeilOne(v)); }

// The tile of a shifted record (destination column j covers source columns
// [(j - shiftX) fx, (j + 1 - shiftX) fx), rows likewise): the destination
// pixels the placed image covers, their inside by the general kernel with
// the table footprints anchored at the exact source start, the first and
// last covered column and row of a shifted axis pixel by pixel in double
// precision with the source edges replicated, and with the smooth-edge flag
// the partly covered ring around them blended into what the destination
// holds. (x0, y0, w, h) is the tile as the caller passed it; pSrc names the
// tile's source offset, and any pixel of the whole source is read through
// it.
template <class T, int C>
StatusCode driveShifted(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, std::int64_t x0,
                        std::int64_t y0, std::int64_t w, std::int64_t h, const ResizeSpec* s,
                        std::uint8_t* pBuffer) {
  const ResizeAxis &ax = s->axisX, &ay = s->axisY;
  const double sX = s->shiftX, sY = s->shiftY;
  const double fx = static_cast<double>(ax.srcReduced) / ax.dstReduced;
  const double fy = static_cast<double>(ay.srcReduced) / ay.dstReduced;
  const std::int64_t Ws = s->srcSize.width, Hs = s->srcSize.height;
  // The source pixel that pSrc points at. Absolute source coordinates below have o subtracted
  // before they address memory, which can yield negative offsets from pSrc.
  const ImagePointL o = srcOffsetOfTile(s, x0, y0);
  // Destination interval shared by the tile and the placed image, which occupies [shift, shift +
  // dstSize) on each axis; the bounds stay fractional until the rounding below.
  const double X0 = std::max(static_cast<double>(x0), sX);
  const double X1 = std::min(static_cast<double>(x0 + w), sX + static_cast<double>(s->dstSize.width));
  const double Y0 = std::max(static_cast<double>(y0), sY);
  const double Y1 = std::min(static_cast<double>(y0 + h), sY + static_cast<double>(s->dstSize.height));
  const bool smooth = s->superShiftFlag != 0;
  std::int64_t xs, xe, ys, ye;
  if (smooth) {
    // Only fully covered pixels count here; the partly covered ones are left to the ring. The
    // 1e-10 slack keeps rounding noise from costing a pixel: X0 = 2.00000000001 still starts at 2,
    // not 3.
    xs = ceilL(X0 - 1e-10), xe = floorL(X1 + 1e-10);
    ys = ceilL(Y0 - 1e-10), ye = floorL(Y1 + 1e-10);
  } else {
    // Without smoothing, a pixel at least half covered is drawn whole. X0 = 0.5 gives 0.9999999999
    // and starts at 0, X0 = 0.6 starts at 1, and X1 = 2.5 ends at 3.
    xs = static_cast<std::int64_t>(X0 + 0.4999999999), xe = static_cast<std::int64_t>(X1 + 0.5000000001);
    ys = static_cast<std::int64_t>(Y0 + 0.4999999999), ye = static_cast<std::int64_t>(Y1 + 0.5000000001);
  }
  // This also skips the ring, whose blends need a fully covered neighbour to take their colour
  // from.
  if (xs >= xe || ys >= ye) return StatusNothingToDo;
  std::int64_t xi0 = xs, xi1 = xe, yi0 = ys, yi1 = ye;
  // Peels one column off each end for the strips. The min and max keep the ranges ordered when few
  // columns exist: xs = 3, xe = 4 gives xi0 = xi1 = 4, so the left strip takes the single column
  // and the right one is empty.
  if (ovksFabsOne(sX) > 1e-10) xi0 = std::min(xs + 1, xe), xi1 = std::max(xe - 1, xi0);
  if (ovksFabsOne(sY) > 1e-10) yi0 = std::min(ys + 1, ye), yi1 = std::max(ye - 1, yi0);
  // pDst addresses tile position (x0, y0), so absolute destination coordinates are made relative
  // to it.
  auto dstAt = [&](std::int64_t c, std::int64_t r) { return rowPtr(pDst, dstStep, r - y0) + (c - x0) * C; };
  if (xi1 > xi0 && yi1 > yi0) {
    // These are the spans of the unshifted grid. Their first values keep the period phase for the
    // kernel, while fit finds where the data really starts.
    Span spx = spanOf(ax, xi0, xi1 - xi0), spy = spanOf(ay, yi0, yi1 - yi0);
    // Exact footprint of the inside; a span shorter than it shrinks the
    // inside, whose given-up columns and rows fall to the strips.
    auto fit = [](const ResizeAxis& a, double f, double sh, std::int64_t i0, std::int64_t& i1, Span& sp) {
      // First source pixel touched once the shift is applied; the slack stops a start a hair below
      // an integer from dropping to the previous pixel.
      const std::int64_t lo = floorL(std::fma(f, static_cast<double>(i0) - sh, 1e-10));
      const std::int64_t hi = ceilL(std::fma(f, static_cast<double>(i1) - sh, -1e-10));
      if (hi - lo > sp.count) {
        // Finds the last destination edge whose footprint ends within the available span. For 2:1
        // with shift 0.25, i0 = 1 and i1 = 5, the footprint is 1 to 10, nine pixels against a span
        // of eight, so i1 becomes floor(9 / 2 + 0.25) = 4.
        const std::int64_t c = floorL(static_cast<double>(lo + sp.count) * a.dstReduced / a.srcReduced + (sh + 1e-10));
        if (i1 > c) i1 = std::max(i0, c);
      } else {
        // The exact footprint may be shorter than the table span; trimming the count keeps the
        // kernel from reading source pixels beyond it.
        sp.count = hi - lo;
      }
      return lo;
    };
    const std::int64_t a = fit(ax, fx, sX, xi0, xi1, spx);
    const std::int64_t a2 = fit(ay, fy, sY, yi0, yi1, spy);
    // Tested again because fit may have emptied either range; the strips then cover what was given
    // up, as they start from the updated xi1 and yi1.
    if (xi1 > xi0 && yi1 > yi0) {
      // The vertical weights repeat every dstReduced rows, so one accumulation row per position of
      // the period is enough, and fewer serve a shorter tile.
      const std::int64_t nRows = std::min<std::int64_t>(yi1 - yi0, ay.dstReduced);
      auto** ptrs = reinterpret_cast<float**>(up32(pBuffer));
      // The extra column leaves room for a tap one past the trimmed span: a count of 32 reserves
      // 64 floats per channel rather than 32.
      const std::int64_t rowLen = C * ((spx.count + 1 + 31) & ~std::int64_t{31});
      auto* accum = reinterpret_cast<float*>(up32(reinterpret_cast<std::uint8_t*>(ptrs + nRows)));
      // Entries past the exact footprint read cleared elements.
      std::memset(accum, 0, static_cast<std::size_t>(nRows * rowLen) * sizeof(float));
      for (std::int64_t j = 0; j < nRows; ++j) ptrs[j] = accum + j * rowLen;
      const Rows rows{ay.dstReduced, ay.srcReduced, static_cast<std::int32_t>(ay.taps), ay.index,
                      ay.coeffs32f,  accum,         ptrs,  nRows * rowLen};
      const Cols cols{ax.dstReduced, ax.srcReduced, ax.taps, ax.index, ax.coeffs32f, ax.coeffs32f, nullptr, nullptr};
      // Biased so that grid position (spx.first, spy.first) lands on source pixel (a, a2). The
      // kernel can then index by unshifted grid coordinates and still read the shifted data.
      const T* origin = rowPtr(pSrc, srcStep, a2 - o.y - spy.first) + (a - o.x - spx.first) * C;
      // Reciprocal of the footprint area in source pixels, turning the weighted sum into a mean:
      // 3:2 on both axes gives 4 / 9, for an area of 2.25.
      const float scale = (static_cast<float>(ay.dstReduced) * static_cast<float>(ax.dstReduced)) /
                          (static_cast<float>(ay.srcReduced) * static_cast<float>(ax.srcReduced));
      general<C>(origin, srcStep, static_cast<std::uint32_t>(spx.first), static_cast<std::uint32_t>(spx.count),
                 dstAt(xi0, yi0), dstStep, scale, static_cast<std::uint32_t>(xi0), static_cast<std::uint32_t>(yi0),
                 static_cast<std::uint32_t>(xi1 - xi0), static_cast<std::uint32_t>(yi1 - yi0), rows, cols);
    }
  }

  // Strip pixels: the footprint's area mean, the source edges replicated.
  auto strip = [&](std::int64_t cx0, std::int64_t cx1, std::int64_t ry0, std::int64_t ry1) {
    for (std::int64_t i = ry0; i < ry1; ++i)
      for (std::int64_t j = cx0; j < cx1; ++j) {
        // Footprint of the pixel in source coordinates. With fx = 1.5, shift 0.5 and j = 1 it is
        // [0.75, 2.25), so columns 0, 1 and 2 weigh 0.25, 1 and 0.25.
        const double u0 = (static_cast<double>(j) - sX) * fx, u1 = u0 + fx;
        const double z0 = (static_cast<double>(i) - sY) * fy, z1 = z0 + fy;
        // The slack at both ends leaves out a source pixel that is touched only through rounding
        // error.
        const std::int64_t c0 = floorL(u0 + 1e-10), c1 = floorL(u1 - 1e-10);
        const std::int64_t r0 = floorL(z0 + 1e-10), r1 = floorL(z1 - 1e-10);
        // A footprint wholly outside the source leaves the destination pixel as it was; one that
        // overlaps partly goes on and uses replicated edges.
        if (c1 < 0 || r1 < 0 || c0 >= Ws || r0 >= Hs || r1 < r0 || c1 < c0) continue;
        double sw = 0.0, sv[C] = {};
        for (std::int64_t r = r0; r <= r1; ++r) {
          // When r0 equals r1 the first case applies and may exceed the true overlap. That does no
          // harm, as the factor is common to all samples and cancels in the division by sw. The
          // column weights behave the same way.
          const double wr = r == r0 ? static_cast<double>(r0 + 1) - z0 : (r == r1 ? z1 - static_cast<double>(r1) : 1.0);
          // Clamping happens in whole-source coordinates before o is subtracted, so row -1 reads
          // row 0 even when the tile starts further down.
          const T* row = rowPtr(pSrc, srcStep, std::min(std::max<std::int64_t>(r, 0), Hs - 1) - o.y);
          for (std::int64_t c = c0; c <= c1; ++c) {
            const double wc =
                c == c0 ? static_cast<double>(c0 + 1) - u0 : (c == c1 ? u1 - static_cast<double>(c1) : 1.0);
            const double wt = wr * wc;
            const T* px = row + (std::min(std::max<std::int64_t>(c, 0), Ws - 1) - o.x) * C;
            sw += wt;
            for (int ch = 0; ch < C; ++ch) sv[ch] = std::fma(wt, static_cast<double>(px[ch]), sv[ch]);
          }
        }
        if (sw > 0.0) {
          T* d = dstAt(j, i);
          for (int ch = 0; ch < C; ++ch) d[ch] = fromDouble<T>(sv[ch] / sw);
        }
      }
  };
  // The side strips span only the inside rows and the top and bottom strips the full width, so
  // corners are computed once.
  strip(xs, xi0, yi0, yi1);
  strip(xi1, xe, yi0, yi1);
  strip(xs, xe, ys, yi0);
  strip(xs, xe, yi1, ye);
  if (!smooth) return StatusOk;

  // The partly covered ring, each pixel blended with its covered neighbour
  // by the covered fraction.
  const std::int64_t xa = floorL(X0 + 1e-10), xb = ceilL(X1 - 1e-10);
  const std::int64_t ya = floorL(Y0 + 1e-10), yb = ceilL(Y1 - 1e-10);
  // Source bounds of the widened range. The ring tests below require them to pass the source's
  // edge, which separates the image's real border from a mere tile boundary.
  const std::int64_t sx0 = floorL(std::fma(fx, static_cast<double>(xa) - sX, 1e-10));
  const std::int64_t sx1 = ceilL(std::fma(fx, static_cast<double>(xb) - sX, -1e-10));
  const std::int64_t sy0 = floorL(std::fma(fy, static_cast<double>(ya) - sY, 1e-10));
  const std::int64_t sy1 = ceilL(std::fma(fy, static_cast<double>(yb) - sY, -1e-10));
  // Fractional parts of the shifts give the covered fractions. A shift of 2.25 covers the left
  // ring column by 0.75 and the right one by 0.25; with -2.25 the right one is covered by 0.75.
  const double px = std::fabs(std::trunc(sX) - sX), py = std::fabs(std::trunc(sY) - sY);
  const double tL = sX > 0 ? 1 - px : px, tR = sX < 0 ? 1 - px : px;
  const double tT = sY > 0 ? 1 - py : py, tB = sY < 0 ? 1 - py : py;
  // Reads and writes the destination in place, so it must run after the inside and strips are
  // final, and just once per ring pixel: a second pass would blend again.
  auto blend = [&](std::int64_t pc, std::int64_t pr, std::int64_t qc, std::int64_t qr, double t) {
    T* p = dstAt(pc, pr);
    const T* q = dstAt(qc, qr);
    for (int ch = 0; ch < C; ++ch) p[ch] = blendOf<T>(p[ch], q[ch], t);
  };
  const bool top = ya < ys && sy0 < 0, bottom = ye < yb && sy1 > Hs;
  if (xa < xs && sx0 < 0) {
    for (std::int64_t r = ys; r < ye; ++r) blend(xa, r, xs, r, tL);
    // A corner is covered by the product of both fractions, for example 0.75 * 0.5 = 0.375, and
    // takes its colour from the nearest fully covered corner pixel.
    if (top) blend(xa, ya, xs, ys, tL * tT);
    if (bottom) blend(xa, yb - 1, xs, ye - 1, tL * tB);
  }
  if (xe < xb && sx1 > Ws) {
    for (std::int64_t r = ys; r < ye; ++r) blend(xb - 1, r, xe - 1, r, tR);
    if (top) blend(xb - 1, ya, xe - 1, ys, tR * tT);
    if (bottom) blend(xb - 1, yb - 1, xe - 1, ye - 1, tR * tB);
  }
  if (top)
    for (std::int64_t c = xs; c < xe; ++c) blend(c, ya, c, ys, tT);
  if (bottom)
    for (std::int64_t c = xs; c < xe; ++c) blend(c, yb - 1, c, ye - 1, tB);
  return StatusOk;
}

template <class T, int C>
StatusCode drive(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, std::int64_t ox,
                 std::int64_t oy, std::int64_t width, std::int64_t height, const ResizeSpec* pSpec,
                 std::uint8_t* pBuffer) {
  const ResizeSpec* s = alignedSpec(pSpec);
  // The size goes on unclipped because driveShifted clips against the shifted placement, not
  // against [0, dstLen).
  if (s->shiftX != 0.0 || s->shiftY != 0.0)
    return driveShifted<T, C>(pSrc, srcStep, pDst, dstStep, ox, oy, width, height, s, pBuffer);
  const ResizeAxis &ax = s->axisX, &ay = s->axisY;
  // Clips to the destination extent. The offset must already lie inside it, or the length drops to
  // zero or below and spanOf loses its precondition.
  const std::int64_t tw = std::min<std::int64_t>(width, ax.dstLen - ox);
  const std::int64_t th = std::min<std::int64_t>(height, ay.dstLen - oy);
  const Span sx = spanOf(ax, ox, tw), sy = spanOf(ay, oy, th);
  constexpr std::int64_t e = sizeof(T);
  // A source span as long as the tile means the axis is not reduced; with both axes so, the pixels
  // are copied and the work buffer stays untouched.
  if (sx.count == tw && sy.count == th) {
    owniCopy8uas(reinterpret_cast<const std::uint8_t*>(pSrc), srcStep,
                 reinterpret_cast<std::uint8_t*>(pDst), dstStep, tw * C * e, th);
    return StatusOk;
  }
  // Rows of the buffer.
  const std::int64_t nRows = std::min<std::int64_t>(th, ay.dstReduced);
  auto** ptrs = reinterpret_cast<float**>(up32(pBuffer));
  // Rounding the width before multiplying by C keeps each row a multiple of 32 floats and hence
  // 32-byte aligned: 33 three-channel columns take 3 * 64 = 192 floats.
  const std::int64_t rowLen = C * ((sx.count + 31) & ~std::int64_t{31});
  auto* accum = reinterpret_cast<float*>(up32(reinterpret_cast<std::uint8_t*>(ptrs + nRows)));
  for (std::int64_t j = 0; j < nRows; ++j) ptrs[j] = accum + j * rowLen;
  const Rows rows{ay.dstReduced, ay.srcReduced, static_cast<std::int32_t>(ay.taps), ay.index,
                  ay.coeffs32f,  accum,         ptrs,  nRows * rowLen};
  // Both weight pointers start at the record's table. A dedicated ratio later swaps only the one
  // for whole periods, so partial periods keep the table weights.
  Cols cols{ax.dstReduced, ax.srcReduced, ax.taps, ax.index, ax.coeffs32f, ax.coeffs32f, nullptr, nullptr};
  PlanOf<C> plan;
  // Source pixel (0, 0) of the grids.
  const T* origin = rowPtr(pSrc, srcStep, -sy.first) - sx.first * C;
  const auto x0 = static_cast<std::uint32_t>(sx.first), w = static_cast<std::uint32_t>(sx.count);
  const auto dx = static_cast<std::uint32_t>(ox), dy = static_cast<std::uint32_t>(oy);
  const auto dw = static_cast<std::uint32_t>(tw), dh = static_cast<std::uint32_t>(th);
  // Vertical reduction never mixes neighbouring columns, so channels need no separate treatment
  // and the row is passed as w * C plain elements.
  if (sx.count == tw) {
    keepWidth(origin + x0 * C, srcStep, w * C, pDst, dstStep, dy, dh, rows);
    return StatusOk;
  }
  // Only the horizontal pass remains. It uses the record's own weights, since dedicated ratios are
  // looked up further down.
  if (sy.count == th) {
    planOf<C>(plan, cols);
    keepHeight<C>(pSrc, srcStep, x0, w, pDst, dstStep, dx, dw, dh, cols, accum, rowLen);
    return StatusOk;
  }
  const float fx = static_cast<float>(ax.srcReduced), fy = static_cast<float>(ay.srcReduced);
  const float gy = static_cast<float>(ay.dstReduced);
  if (C == 1 && ax.dstReduced == 1) {
    const float scale = gy / (fy * fx);
    const T* p = origin + x0;
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      // A block of 4 x 64 bytes sums to at most 65280, which still fits in 16 bits; 65 rows could
      // reach 66300.
      if (ax.srcReduced == 4 && ay.dstReduced == 1 && ay.srcReduced <= 64) {
        // With one destination row per vertical period, destination row dy starts at source row dy
        // * srcReduced.
        boxBytes1x4(rowPtr(p, srcStep, static_cast<std::int64_t>(dy) * ay.srcReduced), srcStep, dw, pDst, dstStep, dh,
                    ay.srcReduced, scale);
        return StatusOk;
      }
    }
    // The ratio becomes a template argument for these widths; other S:1 ratios go on to the
    // general kernel.
    switch (ax.srcReduced) {
      case 2: wholeRatio<2>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      case 3: wholeRatio<3>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      case 4: wholeRatio<4>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      case 8: wholeRatio<8>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      default: break;
    }
  }
  if constexpr (C != 1 && std::is_same_v<T, std::uint8_t>) {
    // Must precede the box-sum branch below, which would also accept 2 x 2 four-channel bytes.
    // This path needs no accumulation rows and rounds in integers.
    if (ax.dstReduced == 1 && ax.srcReduced == 2 && ay.dstReduced == 1 && ay.srcReduced == 2) {
      mean2x2Bytes<C>(rowPtr(origin + x0 * C, srcStep, 2 * static_cast<std::int64_t>(dy)), srcStep, dw, pDst,
                      dstStep, dh);
      return StatusOk;
    }
  }
  if constexpr (C == 4 && std::is_same_v<T, std::uint8_t>) {
    // 257 * 255 = 65535, so a block of this many bytes is the largest whose sum cannot overflow
    // the 16-bit totals.
    if (ax.dstReduced == 1 && ay.dstReduced == 1 && ax.srcReduced * ay.srcReduced <= 257) {
      // The float rows are unused on this path, so their memory serves as the 16-bit sums.
      auto* sums = reinterpret_cast<std::uint16_t*>(accum);
      const float sc = 1.0f / (fy * fx);
      const std::uint32_t sxr = ax.srcReduced, syr = ay.srcReduced;
      // The key is the width times 16, plus the height only for square blocks: 3 x 3 gives 51, 3 x
      // 5 gives 48. Widths from 5 up give at least 80, beyond the listed cases, and go to the
      // default.
      switch (sxr * 16 + (sxr == syr ? syr : 0)) {
        case 3 * 16 + 3: boxBytes4<3, 3>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
        case 4 * 16 + 4:
          if (sixteenthsExact(sc))
            boxBytes4<4, 4, true>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums);
          else
            boxBytes4<4, 4>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums);
          break;
        case 2 * 16: boxBytes4<2>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
        case 3 * 16: boxBytes4<3>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
        case 4 * 16: boxBytes4<4>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
        default: boxBytes4<0>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
      }
      return StatusOk;
    }
  }
  // 2:1 on both axes of 16-bit pixels, S:1 and S:2 periods of three and four
  // channels: no tables.
  if constexpr (C != 1) {
    const std::uint32_t s = ax.srcReduced;
    if constexpr (sizeof(T) == 2) {
      if (ax.dstReduced == 1 && s == 2 && ay.dstReduced == 1 && ay.srcReduced == 2) {
        mean2x2C<C>(rowPtr(origin + x0 * C, srcStep, 2 * static_cast<std::int64_t>(dy)), srcStep, dw, pDst,
                    dstStep, dh);
        return StatusOk;
      }
    }
    // Here bands supplies the accumulated rows and the lambda turns each into destination pixels.
    // The integral_constant argument carries the run-time ratio into the template parameter S.
    if (ax.dstReduced == 1 && (s == 3 || s == 4)) {
      const float scale = gy / (fy * fx);
      const std::uint32_t count = w * C;
      auto run = [&](auto S) {
        bands(origin + x0 * C, srcStep, count, pDst, dstStep, dy, dh, rows, [&](const float* acc, T* dst) {
          blockPass<C, decltype(S)::value>(acc, dst, count, scale);
        });
      };
      if (s == 3) run(std::integral_constant<int, 3>{});
      else run(std::integral_constant<int, 4>{});
      return StatusOk;
    }
    // 4:2 cannot occur because the pair is divided by its gcd. 7:2 is admitted for four channels
    // only.
    if (ax.dstReduced == 2 && (s == 3 || s == 5 || (C == 4 && s == 7))) {
      const float scale = (gy * 2.0f) / (fy * fx);
      const std::uint32_t first = x0 * C, count = w * C;
      auto run = [&](auto S) {
        bands(origin + first, srcStep, count, pDst, dstStep, dy, dh, rows, [&](const float* acc, T* dst) {
          // Unlike the S:1 pass, this one also receives the starting element, because a tile may
          // begin at either of the two positions in a period.
          halfPass<C, decltype(S)::value>(acc, dst, first, count, scale);
        });
      };
      if (s == 3) run(std::integral_constant<int, 3>{});
      else if (s == 5) run(std::integral_constant<int, 5>{});
      else if constexpr (C == 4) run(std::integral_constant<int, 7>{});
      return StatusOk;
    }
  }
  // A dedicated ratio weights its whole periods with its own constants.
  const FixedRatio* f = fixedRatioOf(C, !std::is_floating_point_v<T>, ax.srcReduced, ax.dstReduced, ax.taps);
  // Has to happen before planOf is called below, since the plan is built from cols.whole.
  if (f != nullptr) cols.whole = f->whole;
  // A nonzero ratio replaces dstReduced / srcReduced of the horizontal axis, so the scale matches
  // the dedicated weights. Otherwise the scale is the plain area reciprocal: 5:4 across and 3:2
  // down give 2 * 4 / (3 * 5) = 0.533.
  const float scale = f != nullptr && f->ratio != 0.0f ? (gy * f->ratio) / fy
                                                       : (gy * static_cast<float>(ax.dstReduced)) / (fy * fx);
  if constexpr (C != 1) {
    // S:3 periods and those of four or more destination columns take their
    // own formulas.
    if (f != nullptr && ax.dstReduced >= 4) {
      // Computed once outside the lambda, because the horizontal split of the tile is the same for
      // every row.
      const Segments g = segments(cols, x0, w, dx, dw);
      auto run = [&](auto S, auto D) {
        bands(origin + x0 * C, srcStep, w * C, pDst, dstStep, dy, dh, rows, [&](const float* acc, T* dst) {
          longPass<C, decltype(S)::value, decltype(D)::value>(acc, dst, cols, g, scale);
        });
      };
      using std::integral_constant;
      // Source and destination periods are packed into one key. A ratio not handled for this
      // channel count breaks out and ends in the general kernel, still with the dedicated weights
      // and scale.
      switch (ax.srcReduced * 16 + ax.dstReduced) {
        case 5 * 16 + 4: run(integral_constant<int, 5>{}, integral_constant<int, 4>{}); return StatusOk;
        case 6 * 16 + 5: run(integral_constant<int, 6>{}, integral_constant<int, 5>{}); return StatusOk;
        case 9 * 16 + 8: run(integral_constant<int, 9>{}, integral_constant<int, 8>{}); return StatusOk;
        case 9 * 16 + 4:
          if constexpr (C == 4) {
            run(integral_constant<int, 9>{}, integral_constant<int, 4>{});
            return StatusOk;
          }
          break;
        case 10 * 16 + 7:
          if constexpr (C == 4) {
            run(integral_constant<int, 10>{}, integral_constant<int, 7>{});
            return StatusOk;
          }
          break;
        default: break;
      }
    }
    if (f != nullptr && ax.dstReduced == 3) {
      const Segments g = segments(cols, x0, w, dx, dw);
      auto run = [&](auto S) {
        bands(origin + x0 * C, srcStep, w * C, pDst, dstStep, dy, dh, rows, [&](const float* acc, T* dst) {
          thirdsPass<C, decltype(S)::value>(acc, dst, cols, g, scale);
        });
      };
      switch (ax.srcReduced) {
        case 4: run(std::integral_constant<int, 4>{}); return StatusOk;
        case 5: run(std::integral_constant<int, 5>{}); return StatusOk;
        case 7: run(std::integral_constant<int, 7>{}); return StatusOk;
        default:
          if constexpr (C == 4) run(std::integral_constant<int, 8>{});
          return StatusOk;
      }
    }
  }
  planOf<C>(plan, cols);
  general<C>(origin, srcStep, x0, w, pDst, dstStep, scale, dx, dy, dw, dh, rows, cols);
  return StatusOk;
}

}  // namespace

// Runs the tile without checking anything and drops the status. The caller must guarantee a
// matching record, non-null pointers, an offset inside the destination and a size of at least 1 x
// 1.
template <class T, int C>
void driveTile(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, std::int64_t ox,
               std::int64_t oy, std::int64_t width, std::int64_t height, const ResizeSpec* pSpec,
               std::uint8_t* pBuffer) {
  drive<T, C>(pSrc, srcStep, pDst, dstStep, ox, oy, width, height, pSpec, pBuffer);
}
// The template body is visible only in this source file, so callers elsewhere can link to just
// this one-channel byte form.
template void driveTile<std::uint8_t, 1>(const std::uint8_t*, std::int64_t, std::uint8_t*, std::int64_t,
                                         std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                         const ResizeSpec*, std::uint8_t*);

template <class T, int C>
StatusCode resizeSuper(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                       ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec,
                       std::uint8_t* pBuffer, bool wide) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  // Zero extents return before the record is read, so an empty tile reports StatusNothingToDo even
  // with a mismatched record. Negative extents get StatusBadSize further down, once the record has
  // been accepted.
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  // The identifier ties the record to the interface that built it; this test comes before the
  // record's other fields are used.
  if (s->specId != (wide ? kSpecIdL : kSpecId)) return StatusSpecMismatch;
  // The 32-bit interface accepts float or Q14 records for every pixel type, while the wide one
  // rejects double tables and takes Q14 only for bytes.
  if (!wide && s->coeffType != kCoeff32f && s->coeffType != kCoeffQ14) return StatusSpecMismatch;
  if (wide && (s->coeffType == kCoeff64f || (sizeof(T) > 1 && s->coeffType == kCoeffQ14)))
    return StatusSpecMismatch;
  if (dstSize.width < 1 || dstSize.height < 1) return StatusBadSize;
  // OR-ing the steps tests both at once: for 16-bit pixels, steps 10 and 13 combine to 15, whose
  // low bit is set. Negative steps pass if they are multiples of the element size.
  if ((static_cast<std::uint64_t>(srcStep | dstStep) & (sizeof(T) - 1)) != 0) return StatusBadStep;
  const std::int64_t W = s->axisX.dstLen, H = s->axisY.dstLen;
  // Establishes the precondition for the clipping in drive, where at least one row and column must
  // remain.
  if (dstOffset.x < 0 || dstOffset.y < 0 || dstOffset.x >= W || dstOffset.y >= H)
    return StatusOutOfRange;
  if (s->antialiasing != 0) return StatusUnsupportedMode;
  if (s->interpolation != InterpSuper) return StatusSpecMismatch;
  const StatusCode st = drive<T, C>(pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y,
                                    dstSize.width, dstSize.height, pSpec, pBuffer);
  // Only a tile larger than the whole destination reports the reduction, and this replaces
  // whatever drive returned. A tile of width 10 at x = 95 in a width of 100 is clipped to 5 and
  // keeps the status from drive.
  return (dstSize.width > W || dstSize.height > H) ? StatusRegionReduced : st;
}

// Instantiates the one-, three- and four-channel forms of a pixel type; other channel counts have
// no definition to link against.
#define OVK_SUPER_FORMS(T)                                                                         \
  template StatusCode resizeSuper<T, 1>(const T*, std::int64_t, T*, std::int64_t, ImagePointL,     \
                                        ImageSizeL, const ResizeSpec*, std::uint8_t*, bool);       \
  template StatusCode resizeSuper<T, 3>(const T*, std::int64_t, T*, std::int64_t, ImagePointL,     \
                                        ImageSizeL, const ResizeSpec*, std::uint8_t*, bool);       \
  template StatusCode resizeSuper<T, 4>(const T*, std::int64_t, T*, std::int64_t, ImagePointL,     \
                                        ImageSizeL, const ResizeSpec*, std::uint8_t*, bool);
OVK_SUPER_FORMS(std::uint8_t)
OVK_SUPER_FORMS(std::uint16_t)
OVK_SUPER_FORMS(std::int16_t)
OVK_SUPER_FORMS(float)
#undef OVK_SUPER_FORMS

}  // namespace ovk::image::resize::super
