// Bilinear geometry queries: the transform x' = c0 x y + c1 x + c2 y + c3
// (one row of four per coordinate) that carries a region's corners onto a
// quadrangle, the quadrangle that such a transform makes of a region, and
// its bounding box. The corners of a region are (x, y), (x + w - 1, y),
// (x + w - 1, y + h - 1), (x, y + h - 1).
#include <cmath>
#include <cstdint>

#include "image/warp/bilinear/forward_rows.h"
#include "image/warp/geometry/geometry.h"
#include "ovki.h"

namespace ovk::image::warp {

namespace {

// A negative origin is refused together with an empty size, so callers report both as
// StatusBadSize.
bool badRegion(const ImageRect& r) { return r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1; }

struct Corners {
  double x0, y0, x1, y1;
  // The sums are widened to 64 bits before they become double, so a large origin plus size cannot
  // wrap. Corners are inclusive: x = 10 with width 5 gives x1 = 14.
  explicit Corners(const ImageRect& r)
      : x0(r.x), y0(r.y), x1(static_cast<double>(std::int64_t{r.x} + r.width - 1)),
        y1(static_cast<double>(std::int64_t{r.y} + r.height - 1)) {}
};

void bilinearRect(const double c[2][4], double quad[4][2], const Corners& k) {
  // This vertex order must match q0..q3 in bilinearCoeffs, otherwise the two queries stop being
  // inverses.
  const double xs[4] = {k.x0, k.x1, k.x1, k.x0}, ys[4] = {k.y0, k.y0, k.y1, k.y1};
  for (int v = 0; v < 4; ++v)
    for (int i = 0; i < 2; ++i)
      quad[v][i] = c[i][0] * xs[v] * ys[v] + c[i][1] * xs[v] + c[i][2] * ys[v] + c[i][3];
}

StatusCode bilinearTransform(ImageRect roi, const double quad[4][2], double coeffs[2][4]) {
  if (quad == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (badRegion(roi)) return StatusBadSize;
  const int c = checkQuad(quad);
  if (c == -4 || c == -5) return StatusDegenerateQuad;
  const Corners k(roi);
  // A region one pixel wide or high has a zero span, which bilinearCoeffs would divide by; two
  // pixels give a span of 1 and pass.
  if (k.x1 - k.x0 < 1 || k.y1 - k.y0 < 1) return StatusBadSourceRect;
  bilinearCoeffs(quad, k.x0, k.y0, k.x1, k.y1, coeffs);
  return StatusOk;
}

StatusCode bilinearQuad(ImageRect roi, double quad[4][2], const double coeffs[2][4]) {
  if (quad == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (badRegion(roi)) return StatusBadSize;
  // The quadrangle is written before it is checked, so it is filled even when
  // StatusSingularCoefficients is returned; bilinearBound relies on this.
  bilinearRect(coeffs, quad, Corners(roi));
  const int c = checkQuad(quad);
  return c == -4 || c == -5 ? StatusSingularCoefficients : StatusOk;
}

StatusCode bilinearBound(ImageRect roi, double bound[2][2], const double coeffs[2][4]) {
  if (bound == nullptr || coeffs == nullptr) return StatusNullPointer;
  double quad[4][2];
  const StatusCode st = bilinearQuad(roi, quad, coeffs);
  if (st != StatusOk && st != StatusSingularCoefficients) return st;
  bound[0][0] = bound[1][0] = quad[0][0];
  bound[0][1] = bound[1][1] = quad[0][1];
  // The four corners suffice, because a bilinear map sends each point of the rectangle to a
  // weighted mean of the corner images.
  for (int v = 1; v < 4; ++v) {
    bound[0][0] = std::fmin(bound[0][0], quad[v][0]);
    bound[0][1] = std::fmin(bound[0][1], quad[v][1]);
    bound[1][0] = std::fmax(bound[1][0], quad[v][0]);
    bound[1][1] = std::fmax(bound[1][1], quad[v][1]);
  }
  return st;
}

}  // namespace

// Both spans must be nonzero. Example for one coordinate: corners (0, 0) to (4, 2) with q = 10,
// 18, 20, 10 give r = 1/8 and c = 0.25, 2, 0, 10; at (4, 2) that yields 2 + 8 + 0 + 10 = 20, which
// is q2.
void bilinearCoeffs(const double q[4][2], double x0, double y0, double x1, double y1, double c[2][4]) {
  const double r = 1.0 / ((x1 - x0) * (y1 - y0));
  for (int i = 0; i < 2; ++i) {
    const double q0 = q[0][i], q1 = q[1][i], q2 = q[2][i], q3 = q[3][i];
    // Zero for a parallelogram, where the transform becomes affine.
    c[i][0] = -((q3 - q2) + (q1 - q0)) * r;
    c[i][1] = (y1 * (q1 - q0) + y0 * (q3 - q2)) * r;
    c[i][2] = (-x1 * (q0 - q3) - x0 * (q2 - q1)) * r;
    // Comes last because it uses the other three coefficients to make (x0, y0) land on q0.
    c[i][3] = q0 - y0 * (x0 * c[i][0] + c[i][2]) - x0 * c[i][1];
  }
}

}  // namespace ovk::image::warp

using namespace ovk::image::warp;

extern "C" {

OVK_API StatusCode ovkiGetBilinearTransform(ImageRect srcRoi, const double quad[4][2], double coeffs[2][4]) {
  return bilinearTransform(srcRoi, quad, coeffs);
}
OVK_API StatusCode ovkiGetBilinearQuad(ImageRect srcRoi, double quad[4][2], const double coeffs[2][4]) {
  return bilinearQuad(srcRoi, quad, coeffs);
}
OVK_API StatusCode ovkiGetBilinearBound(ImageRect srcRoi, double bound[2][2], const double coeffs[2][4]) {
  return bilinearBound(srcRoi, bound, coeffs);
}

}  // extern "C"
