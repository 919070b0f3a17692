// Geometry queries of the affine warps: rotation matrices and shifts, the
// matrix of a rectangle-to-quadrangle map, the quadrangle and bound of a
// rectangle under a matrix, and the source region that a warp reads.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "image/warp/geometry/geometry.h"
#include "ovki.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"

namespace ovk::image::warp {
namespace {

// Cosine and sine of an angle in degrees reduced into [0, 360); the quarter
// turns are exact. Returns the reduced angle.
double rotation(double angle, double* c, double* s) {
  // The count of whole turns is cut toward zero and removed with one fused step, so the remainder
  // is rounded once. The remainder keeps the angle's sign, which the next test repairs: -450 gives
  // q = -1, then a = -90, then 270.
  const double q = std::trunc(angle * 0.002777777777777778);
  double a = std::fma(-360.0, q, angle);
  if (a < 0) a += 360.0;
  // Exact comparisons pick out the quarter turns, so that matrices get true 0 and 1 entries where
  // the sine and cosine of a rounded radian value would leave tiny residues.
  if (a == 0) {
    *c = 1, *s = 0;
  } else if (a == 90) {
    *c = 0, *s = 1;
  } else if (a == 180) {
    *c = -1, *s = 0;
  } else if (a == 270) {
    *c = 0, *s = -1;
  } else {
    *c = ovksCosOne(a * 0.017453292519943295);
    *s = ovksSinOne(a * 0.017453292519943295);
  }
  // rotateShift branches on this reduced angle, while rotateTransform ignores it.
  return a;
}

// P and Q are the two products of a cross product of opposite edges, so the edges are parallel
// when P equals Q. The tolerance is relative to P: 100 against 100.000000001 differs by 1e-11 and
// passes. A P near zero cannot be divided by, so Q is then compared with zero directly.
bool parallel(double P, double Q) {
  if (std::fabs(P) <= 1e-200) return std::fabs(Q) <= 1e-10;
  return std::fabs((P - Q) / P) <= 1e-10;
}

// Bounding box {least x, least y, greatest x, greatest y} of a quadrangle.
void boundOf(const double quad[4][2], double b[4]) {
  b[0] = b[2] = quad[0][0];
  b[1] = b[3] = quad[0][1];
  // The box is seeded with corner 0 and grown by the other three. fmin and fmax return the numeric
  // operand when the other is NaN, so a NaN corner coordinate drops out as long as another corner
  // has a number there.
  for (int i = 1; i < 4; ++i) {
    b[0] = std::fmin(b[0], quad[i][0]);
    b[1] = std::fmin(b[1], quad[i][1]);
    b[2] = std::fmax(b[2], quad[i][0]);
    b[3] = std::fmax(b[3], quad[i][1]);
  }
}

// A region must start at a non-negative position and hold at least one pixel. The transform
// builders separately demand two pixels each way.
bool badRoi(const ImageRect& r) { return r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1; }

// Row-major order: m[0..2] produce x and m[3..5] produce y, so i = 4 reads c[1][1].
void flatten(const double c[2][3], double m[6]) {
  for (int i = 0; i < 6; ++i) m[i] = c[i / 3][i % 3];
}

}  // namespace

// The matrix sends (x, y) to (c x + s y + xShift, -s x + c y + yShift); at 90 degrees (1, 0) goes
// to (0, -1) before the shift. The angle is tested before the pointer, so a non-finite angle
// decides the status when both are bad.
StatusCode rotateTransform(double angle, double xShift, double yShift, double coeffs[2][3]) {
  if (!std::isfinite(angle)) return StatusOutOfRange;
  if (coeffs == nullptr) return StatusNullPointer;
  double c, s;
  rotation(angle, &c, &s);
  coeffs[0][0] = c, coeffs[0][1] = s, coeffs[0][2] = xShift;
  coeffs[1][0] = -s, coeffs[1][1] = c, coeffs[1][2] = yShift;
  return StatusOk;
}

// Finds the shift that keeps (xc, yc) in place under the matrix of rotateTransform, by solving xc
// = c xc + s yc + xShift and its y counterpart. For centre (10, 4) at 90 degrees the shift is (6,
// 14): x = 4 + 6 = 10 and y = -10 + 14 = 4.
StatusCode rotateShift(double xc, double yc, double angle, double* xShift, double* yShift) {
  if (xShift == nullptr || yShift == nullptr) return StatusNullPointer;
  double c, s;
  const double a = rotation(angle, &c, &s);
  // The quarter turns repeat the general formula with c and s put in, which avoids multiplying by
  // them. A change of sign convention in rotateTransform has to be made in each branch here too.
  if (a == 0) {
    *xShift = 0, *yShift = 0;
  } else if (a == 90) {
    *xShift = xc - yc, *yShift = yc + xc;
  } else if (a == 180) {
    *xShift = xc + xc, *yShift = yc + yc;
  } else if (a == 270) {
    *xShift = yc + xc, *yShift = yc - xc;
  } else {
    *xShift = xc - c * xc - s * yc;
    *yShift = yc + s * xc - c * yc;
  }
  return StatusOk;
}

// Builds the matrix from corners 0, 1 and 2 alone. The fourth corner only influences the checks,
// because three points already fix an affine map.
StatusCode affineTransform(ImageRect roi, const double quad[4][2], double coeffs[2][3]) {
  if (quad == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (badRoi(roi)) return StatusBadSize;
  const int q = checkQuad(quad);
  if (q == -4 || q == -5) return StatusDegenerateQuad;
  // Edge 0-1 is tested against edge 2-3, then edge 3-0 against edge 1-2. Both pairs must be
  // parallel; the result is held back until the coefficients are written.
  const bool par =
      parallel((quad[1][1] - quad[0][1]) * (quad[3][0] - quad[2][0]),
               (quad[3][1] - quad[2][1]) * (quad[1][0] - quad[0][0])) &&
      parallel((quad[0][1] - quad[3][1]) * (quad[2][0] - quad[1][0]),
               (quad[2][1] - quad[1][1]) * (quad[0][0] - quad[3][0]));
  // The corners are pixel positions, so a region one pixel wide or high spans a distance of 0 and
  // the divisions by W or H below would fail.
  if (roi.width - 1 <= 0 || roi.height - 1 <= 0) return StatusBadSourceRect;
  const std::int32_t x0 = roi.x, y0 = roi.y;
  // The last column is inclusive. The sum is taken in 64 bits because x + width can pass the
  // 32-bit limit even when the last column itself fits.
  const std::int32_t x1 = static_cast<std::int32_t>(static_cast<std::int64_t>(roi.x) + roi.width - 1);
  const std::int32_t y1 = static_cast<std::int32_t>(static_cast<std::int64_t>(roi.y) + roi.height - 1);
  const double W = static_cast<double>(x1 - x0), H = static_cast<double>(y1 - y0);
  const double d1x = quad[1][0] - quad[0][0], d1y = quad[1][1] - quad[0][1];
  const double d2x = quad[2][0] - quad[1][0], d2y = quad[2][1] - quad[1][1];
  // Each coefficient is the change along a quadrangle edge per source pixel. An 11 by 6 region
  // gives W = 10 and H = 5, so an edge from (2, 3) to (22, 3) gives m0 = 2 and m3 = 0.
  const double m0 = d1x / W, m1 = d2x / H, m3 = d1y / W, m4 = d2y / H;
  // The offsets are chosen so that (x0, y0) lands on corner 0, whatever the origin of the region.
  coeffs[0][0] = m0, coeffs[0][1] = m1, coeffs[0][2] = quad[0][0] - m0 * x0 - m1 * y0;
  coeffs[1][0] = m3, coeffs[1][1] = m4, coeffs[1][2] = quad[0][1] - m3 * x0 - m4 * y0;
  // A quadrangle that is not a parallelogram still leaves coefficients in the output; they fit the
  // first three corners, and the status tells the caller that the fourth is off.
  return par ? StatusOk : StatusQuadNotParallelogram;
}

// Maps the region's inclusive corner pixels through the matrix. The quadrangle is written before
// it is checked, so it is filled even with StatusSingularCoefficients, and boundOfQuery relies on
// that.
StatusCode affineQuad(ImageRect roi, double quad[4][2], const double coeffs[2][3]) {
  if (quad == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (badRoi(roi)) return StatusBadSize;
  double m[6];
  flatten(coeffs, m);
  const std::int32_t x1 = static_cast<std::int32_t>(static_cast<std::int64_t>(roi.x) + roi.width - 1);
  const std::int32_t y1 = static_cast<std::int32_t>(static_cast<std::int64_t>(roi.y) + roi.height - 1);
  mapRect(m, quad, roi.x, roi.y, x1, y1);
  const int q = checkQuad(quad);
  return q == -4 || q == -5 ? StatusSingularCoefficients : StatusOk;
}

StatusCode perspectiveQuad(ImageRect roi, double quad[4][2], const double coeffs[3][3]) {
  if (quad == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (badRoi(roi)) return StatusBadSize;
  const std::int64_t x1 = static_cast<std::int64_t>(roi.x) + roi.width - 1;
  const std::int64_t y1 = static_cast<std::int64_t>(roi.y) + roi.height - 1;
  // The matrix is handed over as nine consecutive doubles, row by row. The far corners stay in 64
  // bits here, unlike in affineQuad.
  perspectiveRect(&coeffs[0][0], quad, roi.x, roi.y, x1, y1);
  const int q = checkQuad(quad);
  return q == -4 || q == -5 ? StatusSingularCoefficients : StatusOk;
}

// The map of the rectangle's corners (x0, y0), (x1, y0), (x1, y1), (x0, y1)
// onto the quadrangle: the unit square onto it, after the rectangle's
// normalisation.
StatusCode perspectiveTransform(ImageRect roi, const double q[4][2], double coeffs[3][3]) {
  if (q == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (badRoi(roi)) return StatusBadSize;
  const int c = checkQuad(q);
  if (c == -4 || c == -5) return StatusDegenerateQuad;
  if (roi.width - 1 <= 0 || roi.height - 1 <= 0) return StatusBadSourceRect;
  // sx and sy measure how far the quadrangle is from a parallelogram. When both are 0, g and h
  // become 0 and the map is affine.
  const double sx = q[0][0] - q[1][0] + q[2][0] - q[3][0], sy = q[0][1] - q[1][1] + q[2][1] - q[3][1];
  const double dx1 = q[1][0] - q[2][0], dy1 = q[1][1] - q[2][1];
  const double dx2 = q[3][0] - q[2][0], dy2 = q[3][1] - q[2][1];
  // The cross product of the two edges meeting at corner 2; it is zero when corners 1, 2 and 3 lie
  // on one line.
  const double den = dx1 * dy2 - dx2 * dy1;
  // For corners (0, 0), (2, 0), (2, 2), (0, 1), sx = 0, sy = 1 and den = -4, so g = -0.5 and h =
  // 0. With a = 1 and e = 1 below, unit point (1, 1) maps to (1 / 0.5, 1 / 0.5) = (2, 2), which is
  // corner 2.
  const double g = (sx * dy2 - sy * dx2) / den, h = (dx1 * sy - sx * dy1) / den;
  // These follow from sending (1, 0) to corner 1 and (0, 1) to corner 3, whose denominators are 1
  // + g and 1 + h.
  const double a = q[1][0] - q[0][0] + g * q[1][0], b = q[3][0] - q[0][0] + h * q[3][0];
  const double d = q[1][1] - q[0][1] + g * q[1][1], e = q[3][1] - q[0][1] + h * q[3][1];
  const double x0 = roi.x, y0 = roi.y;
  const double rx = 1.0 / (static_cast<double>(roi.width) - 1);
  const double ry = 1.0 / (static_cast<double>(roi.height) - 1);
  // Substitutes u = (x - x0) rx and v = (y - y0) ry into the unit-square map, with the origin
  // terms gathered in the third column. The last entry is therefore not 1 in general, and the
  // matrix is not rescaled to make it so.
  coeffs[0][0] = a * rx, coeffs[0][1] = b * ry, coeffs[0][2] = q[0][0] - a * rx * x0 - b * ry * y0;
  coeffs[1][0] = d * rx, coeffs[1][1] = e * ry, coeffs[1][2] = q[0][1] - d * rx * x0 - e * ry * y0;
  coeffs[2][0] = g * rx, coeffs[2][1] = h * ry, coeffs[2][2] = 1 - g * rx * x0 - h * ry * y0;
  return StatusOk;
}

// Bounding box {min x, min y; max x, max y} of a quadrangle query's result,
// written also when the quadrangle is rejected.
template <class M, class Q>
StatusCode boundOfQuery(ImageRect roi, double bound[2][2], const M& coeffs, Q query) {
  if (bound == nullptr || coeffs == nullptr) return StatusNullPointer;
  double quad[4][2];
  const StatusCode st = query(roi, quad, coeffs);
  // Only these two statuses come with a filled quadrangle. The other failures return before quad
  // is written, so reading it would use uninitialised values.
  if (st != StatusOk && st != StatusSingularCoefficients) return st;
  double b[4];
  boundOf(quad, b);
  bound[0][0] = b[0], bound[0][1] = b[1], bound[1][0] = b[2], bound[1][1] = b[3];
  return st;
}

StatusCode affineBound(ImageRect roi, double bound[2][2], const double coeffs[2][3]) {
  return boundOfQuery(roi, bound, coeffs, affineQuad);
}

StatusCode perspectiveBound(ImageRect roi, double bound[2][2], const double coeffs[3][3]) {
  return boundOfQuery(roi, bound, coeffs, perspectiveQuad);
}

namespace {

// Fits x and w of one axis: the region and the footprint u of one pixel.
bool fitAxis(std::int64_t size, std::int64_t x0, std::int64_t w0, std::int64_t u, std::int64_t* px,
             std::int64_t* pw) {
  // w0 is zero or negative when the mapped box misses the source. The region then becomes one
  // footprint, moved back inside: size 100, x0 = 120, w0 = -20, u = 3 gives w = 3, x = 97.
  std::int64_t w = w0 > 0 ? w0 : u;
  std::int64_t x = x0;
  if (x0 + w > size) x = size - w > 0 ? size - w : 0;
  // A region no wider than the footprint is brought to the footprint's width, or to the whole axis
  // if that is smaller.
  if (w <= u) {
    if (x == 0) {
      w = u < size ? u : size;
    } else {
      // The unsigned comparison turns a negative size - u, a footprint larger than the source,
      // into a huge value, so that case goes to the branch that clamps to the whole axis.
      if (static_cast<std::uint64_t>(size - u) <= static_cast<std::uint64_t>(x)) {
        x = size - u;
        w = u;
      } else {
        // Keeps the right end and grows to the left: x = 50, w = 1, u = 3 becomes columns 48 to
        // 50.
        x = x + w - u > 0 ? x + w - u : 0;
        w = u < size ? u : size;
      }
      if (x < 0 || x + w > size) return false;
    }
  }
  *px = x;
  *pw = w;
  return true;
}

}  // namespace

StatusCode affineSrcRoiL(std::int64_t sw, std::int64_t sh, const double coeffs[2][3], int direction,
                         std::int64_t rx, std::int64_t ry, std::int64_t rw, std::int64_t rh,
                         ImageRectL* out) {
  if (coeffs == nullptr || out == nullptr) return StatusNullPointer;
  if (rx < 0 || ry < 0) return StatusOutOfRange;
  if (rw < 1 || rh < 1) return StatusBadSize;
  // The unsigned cast makes negative values large, so one comparison accepts just 0 and 1.
  if (static_cast<std::uint32_t>(direction) > 1) return StatusBadWarpDirection;
  double m[6], B[6];
  flatten(coeffs, m);
  // Direction 1 means the coefficients already map destination to source and are used as given;
  // direction 0 needs the inverse. After this step B maps destination to source in both cases.
  if (direction == 1) {
    // Written as a negated comparison so that a NaN determinant is rejected as well.
    if (!(std::fabs(m[0] * m[4] - m[1] * m[3]) >= 2.220446049250313e-16))
      return StatusSingularCoefficients;
    for (int i = 0; i < 6; ++i) B[i] = m[i];
  } else if (!invertAffine(m, B)) {
    return StatusSingularCoefficients;
  }
  const std::int32_t x1 = static_cast<std::int32_t>(rx + rw - 1);
  const std::int32_t y1 = static_cast<std::int32_t>(ry + rh - 1);
  double quad[4][2], b[4], ub[4];
  mapRect(B, quad, static_cast<double>(rx), static_cast<double>(ry), x1, y1);
  boundOf(quad, b);
  // The box is rounded outward with a small margin, so a coordinate that rounding moved across an
  // integer is still covered. An exact 3.0 therefore starts at column 2, and an exact 7.0 on the
  // far side ends at column 8.
  const std::int64_t x0 = std::max<std::int64_t>(0, static_cast<std::int64_t>(ovksFloorOne(b[0] - 1e-7)));
  const std::int64_t y0 = std::max<std::int64_t>(0, static_cast<std::int64_t>(ovksFloorOne(b[1] - 1e-7)));
  // The count is inclusive and cut at the source's end. It can be zero or negative when the box
  // lies outside, which fitAxis handles.
  const std::int64_t w0 = std::min<std::int64_t>(sw - x0, static_cast<std::int64_t>(ovksCeilOne(b[2] + 1e-7)) - x0 + 1);
  const std::int64_t h0 = std::min<std::int64_t>(sh - y0, static_cast<std::int64_t>(ovksCeilOne(b[3] + 1e-7)) - y0 + 1);
  // Maps one destination pixel step to get the footprint, reusing quad now that its bound is
  // saved. The identity matrix gives 0 to 1, rounded outward to -1 and 2, so uW = 2 + 1 + 1 = 4.
  mapRect(B, quad, 0, 0, 1, 1);
  boundOf(quad, ub);
  const std::int64_t uW = static_cast<std::int64_t>(ovksCeilOne(ub[2] + 1e-7) - ovksFloorOne(ub[0] - 1e-7)) + 1;
  const std::int64_t uH = static_cast<std::int64_t>(ovksCeilOne(ub[3] + 1e-7) - ovksFloorOne(ub[1] - 1e-7)) + 1;
  std::int64_t x, y, w, h;
  // The vertical axis is fitted only if the horizontal one succeeds; on failure the output is left
  // untouched.
  if (!fitAxis(sw, x0, w0, uW, &x, &w) || !fitAxis(sh, y0, h0, uH, &y, &h))
    return StatusSingularCoefficients;
  out->x = x > 0 ? x : 0;
  out->y = y > 0 ? y : 0;
  // fitAxis returns regions wider than the footprint without a final range test, so the size is
  // cut at the source's end here.
  out->width = std::min(sw - x, w);
  out->height = std::min(sh - y, h);
  return StatusOk;
}

// The 64-bit region forms keep the low 32 bits of each member.
ImageRect narrowRect(const ImageRectL& r) {
  return ImageRect{static_cast<std::int32_t>(r.x), static_cast<std::int32_t>(r.y),
                   static_cast<std::int32_t>(r.width), static_cast<std::int32_t>(r.height)};
}

StatusCode affineSrcRoi32(ImageSize src, const double coeffs[2][3], int direction, ImagePoint off,
                          ImageSize size, ImageRect* out) {
  if (out == nullptr) return StatusNullPointer;
  // The limit applies to the destination size, not to the source size or the offset.
  if (size.width >= (1 << 25) || size.height >= (1 << 25)) return StatusSizeBeyondIntRange;
  // The result goes to a local first, so the caller's rectangle changes only on success.
  ImageRectL r{};
  const StatusCode st = affineSrcRoiL(src.width, src.height, coeffs, direction, off.x, off.y,
                                      size.width, size.height, &r);
  if (st != StatusOk) return st;
  *out = narrowRect(r);
  return st;
}

StatusCode affineSrcRoiLForm(ImageSizeL src, const double coeffs[2][3], int direction,
                             ImagePointL off, ImageSizeL size, ImageRectL* out) {
  // The same limit as in affineSrcRoi32, but tested before the pointers: an oversized request with
  // a null output reports the size here and the null pointer there.
  if (size.width > (1 << 25) - 1 || size.height > (1 << 25) - 1) return StatusSizeBeyondIntRange;
  return affineSrcRoiL(src.width, src.height, coeffs, direction, off.x, off.y, size.width,
                       size.height, out);
}

}  // namespace ovk::image::warp

using namespace ovk::image::warp;

extern "C" {

OVK_API StatusCode ovkiGetRotateTransform(double angle, double xShift, double yShift, double coeffs[2][3]) {
  return rotateTransform(angle, xShift, yShift, coeffs);
}
// No region is passed, so both forms share one body with nothing to narrow.
OVK_API StatusCode ovkiGetRotateTransform_L(double angle, double xShift, double yShift, double coeffs[2][3]) {
  return rotateTransform(angle, xShift, yShift, coeffs);
}
OVK_API StatusCode ovkiGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift) {
  return rotateShift(xCenter, yCenter, angle, xShift, yShift);
}
OVK_API StatusCode ovkiGetRotateShift_L(double xCenter, double yCenter, double angle, double* xShift, double* yShift) {
  return rotateShift(xCenter, yCenter, angle, xShift, yShift);
}
OVK_API StatusCode ovkiGetAffineTransform(ImageRect srcRoi, const double quad[4][2], double coeffs[2][3]) {
  return affineTransform(srcRoi, quad, coeffs);
}
// The region is narrowed first, so the checks inside affineTransform apply to the 32-bit values.
OVK_API StatusCode ovkiGetAffineTransform_L(ImageRectL srcRoi, const double quad[4][2], double coeffs[2][3]) {
  return affineTransform(narrowRect(srcRoi), quad, coeffs);
}
OVK_API StatusCode ovkiGetAffineQuad(ImageRect srcRoi, double quad[4][2], const double coeffs[2][3]) {
  return affineQuad(srcRoi, quad, coeffs);
}
OVK_API StatusCode ovkiGetAffineQuad_L(ImageRectL srcRoi, double quad[4][2], const double coeffs[2][3]) {
  return affineQuad(narrowRect(srcRoi), quad, coeffs);
}
OVK_API StatusCode ovkiGetAffineBound(ImageRect srcRoi, double bound[2][2], const double coeffs[2][3]) {
  return affineBound(srcRoi, bound, coeffs);
}
OVK_API StatusCode ovkiGetAffineBound_L(ImageRectL srcRoi, double bound[2][2], const double coeffs[2][3]) {
  return affineBound(narrowRect(srcRoi), bound, coeffs);
}
OVK_API StatusCode ovkiGetPerspectiveTransform(ImageRect srcRoi, const double quad[4][2], double coeffs[3][3]) {
  return perspectiveTransform(srcRoi, quad, coeffs);
}
OVK_API StatusCode ovkiGetPerspectiveQuad(ImageRect srcRoi, double quad[4][2], const double coeffs[3][3]) {
  return perspectiveQuad(srcRoi, quad, coeffs);
}
OVK_API StatusCode ovkiGetPerspectiveBound(ImageRect srcRoi, double bound[2][2], const double coeffs[3][3]) {
  return perspectiveBound(srcRoi, bound, coeffs);
}
OVK_API StatusCode ovkiGetAffineSrcRoi(ImageSize srcSize, const double coeffs[2][3], int direction, ImagePoint dstRoiOffset, ImageSize dstRoiSize, ImageRect* srcRoi) {
  return affineSrcRoi32(srcSize, coeffs, direction, dstRoiOffset, dstRoiSize, srcRoi);
}
// Unlike the other region forms with this suffix, this one keeps its region in 64 bits from input
// to output.
OVK_API StatusCode ovkiGetAffineSrcRoi_L(ImageSizeL srcSize, const double coeffs[2][3], int direction, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, ImageRectL* srcRoi) {
  return affineSrcRoiLForm(srcSize, coeffs, direction, dstRoiOffset, dstRoiSize, srcRoi);
}

}  // extern "C"
