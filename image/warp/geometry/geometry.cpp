// Affine geometry of the warps.
#include "image/warp/geometry/geometry.h"

#include <cmath>
#include <cstring>

namespace ovk::image::warp {

// `out` must not overlap `m`, because elements of `m` are still read after the first results are
// stored. The last column is the translation carried back: {2, 0, 6, 0, 4, 8} has det 8 and gives
// {0.5, 0, -3, 0, 0.25, -2}, so X = 2x + 6 returns as x = 0.5X - 3.
bool invertAffine(const double m[6], double out[6]) {
  const double det = m[0] * m[4] - m[1] * m[3];
  // Negated so that a NaN determinant is refused along with a small one.
  if (!(std::fabs(det) >= 2.220446049250313e-16)) return false;
  out[0] = m[4] / det;
  out[1] = -m[1] / det;
  out[2] = (m[1] * m[5] - m[4] * m[2]) / det;
  out[3] = -m[3] / det;
  out[4] = m[0] / det;
  out[5] = (m[3] * m[2] - m[0] * m[5]) / det;
  return true;
}

// The corners go around the rectangle, so neighbouring entries of `quad` share an edge. checkQuad,
// quadOrientation and the clipping depend on that cyclic order.
void mapRect(const double m[6], double quad[4][2], double x0, double y0, double x1, double y1) {
  const double xs[4] = {x0, x1, x1, x0};
  const double ys[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) {
    quad[i][0] = m[0] * xs[i] + m[1] * ys[i] + m[2];
    quad[i][1] = m[3] * xs[i] + m[4] * ys[i] + m[5];
  }
}

namespace {

// Cross product of the edges a-b and b-c. (0, 0), (1, 0), (1, 1) gives 1 * 1 - 0 * 0 = 1, so the
// source rectangle's own direction is positive.
double turn(const double a[2], const double b[2], const double c[2]) {
  return (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
}

}  // namespace

int checkQuad(const double quad[4][2]) {
  const double t[4] = {turn(quad[2], quad[3], quad[0]), turn(quad[3], quad[0], quad[1]),
                       turn(quad[0], quad[1], quad[2]), turn(quad[1], quad[2], quad[3])};
  int pos = 0, neg = 0;
  for (double v : t) {
    // A zero turn ends the test at once, so -5 takes precedence over -4 even when the other turns
    // disagree in sign.
    if (v == 0.0) return -5;
    if (v > 0) ++pos;
    if (v < 0) ++neg;
  }
  if (pos == 4) return 1;
  if (neg == 4) return 0;
  // Mixed signs end here, and so does a NaN turn, which is counted neither as positive nor as
  // negative.
  return -4;
}

// Looks at the single turn at q[3], which settles the direction when the quadrangle is convex,
// since all four turns then agree. For the unit square it compares (-1) * (-1) with 0 * 0 and
// answers 1; a zero turn answers 0.
int quadOrientation(const double q[4][2]) {
  return (q[3][0] - q[2][0]) * (q[0][1] - q[3][1]) > (q[3][1] - q[2][1]) * (q[0][0] - q[3][0]) ? 1
                                                                                              : 0;
}

namespace {

// One half-plane pass: keeps the side of the line `at` on coordinate `axis`
// (0 x, 1 y) where the coordinate is >= at (kLow) or <= at (!kLow).
template <int kAxis, bool kLow>
void clipSide(double* src, double* dst, std::int32_t* count, double bound, double at) {
  const std::int32_t n = *count;
  // `bound` is the polygon's extreme coordinate towards this side. When it already lies within,
  // nothing can be cut, but the points are still copied, because the next pass reads them from
  // `dst`.
  if (kLow ? bound >= at : bound <= at) {
    std::memcpy(dst, src, sizeof(double) * 2 * static_cast<std::size_t>(n));
    return;
  }
  // The first vertex is repeated after the last so that the closing edge needs no wrapped index.
  // This is why `src` needs room for one point beyond its count.
  src[2 * n] = src[0];
  src[2 * n + 1] = src[1];
  const auto in = [](double v, double a) { return kLow ? v >= a : v <= a; };
  const auto out = [](double v, double a) { return kLow ? v < a : v > a; };
  std::int32_t m = 0;
  // Each edge p-q emits what it adds after p; p itself, if kept, was or will be emitted as the end
  // of its preceding edge. An edge that starts on or beyond the line and ends beyond it adds
  // nothing.
  for (std::int32_t k = 0; k < n; ++k) {
    const double* p = src + 2 * k;
    const double* q = p + 2;
    const double pv = p[kAxis], qv = q[kAxis];
    if (!in(pv, at) || pv == at) {
      if (out(qv, at)) continue;
    }
    if (qv == at || (in(pv, at) && in(qv, at))) {
      dst[2 * m] = q[0], dst[2 * m + 1] = q[1], ++m;
      continue;
    }
    // From here the ends lie strictly on opposite sides, so qv - pv is not zero. The clipped
    // coordinate is stored as `at` itself, not interpolated, so later exact comparisons with the
    // rectangle hold. Keeping y >= 0 on (0, -2) to (4, 2) gives x = 0 + 2 * 4 / 4 = 2, hence (2,
    // 0), followed by (4, 2).
    constexpr int o = 1 - kAxis;
    const double other = p[o] + (at - pv) * (q[o] - p[o]) / (qv - pv);
    dst[2 * m + kAxis] = at, dst[2 * m + o] = other, ++m;
    // On the way in, q follows the crossing; on the way out the crossing stands alone. The commas
    // make one statement, so the `if` governs both stores and the increment.
    if (in(qv, at) && qv != at) dst[2 * m] = q[0], dst[2 * m + 1] = q[1], ++m;
  }
  *count = m;
}

std::uint64_t bitsOf(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Bit patterns of finite doubles of one sign are ordered like their magnitudes, so their
// difference counts representable steps: 1.0 and 1.0 + 2^-52 differ by 1. Values of opposite sign
// are far apart by this measure, even +0 and -0.
bool withinTwoUlps(double a, double b) {
  const std::uint64_t x = bitsOf(a), y = bitsOf(b);
  return (x > y ? x - y : y - x) <= 2;
}

}  // namespace

void clipPolygon(double* poly, double* work, std::int32_t* count, double x0, double y0, double x1,
                 double y1) {
  std::int32_t n = *count;
  if (n <= 0) return;
  double minX = poly[0], maxX = poly[0], minY = poly[1], maxY = poly[1];
  for (std::int32_t i = 1; i < n; ++i) {
    minX = std::fmin(minX, poly[2 * i]), maxX = std::fmax(maxX, poly[2 * i]);
    minY = std::fmin(minY, poly[2 * i + 1]), maxY = std::fmax(maxY, poly[2 * i + 1]);
  }
  // Disjoint bounding boxes settle the common miss early. Overlapping boxes do not prove an
  // overlap of the shapes; in that case the passes below can still bring the count to 0.
  if (y0 > maxY || minY > y1 || x0 > maxX || minX > x1) {
    *count = 0;
    return;
  }
  // A polygon wholly inside keeps its vertices and count exactly; the snapping and the removal of
  // duplicates below are skipped.
  if (minY >= y0 && maxY <= y1 && minX >= x0 && maxX <= x1) {
    std::memcpy(work, poly, sizeof(double) * 2 * static_cast<std::size_t>(n));
    return;
  }
  // The passes alternate between the buffers, and their even number brings the result back to
  // `poly`. The bounds are those of the unclipped polygon: after earlier cuts they may be too
  // wide, which at worst runs a pass that removes nothing.
  clipSide<1, true>(poly, work, &n, minY, y0);
  clipSide<1, false>(work, poly, &n, maxY, y1);
  clipSide<0, true>(poly, work, &n, minX, x0);
  clipSide<0, false>(work, poly, &n, maxX, x1);
  // Vertices a rounding away from a corner of the rectangle are put on it.
  if (n >= 2) {
    for (std::int32_t i = 1; i < n; ++i) {
      double* v = poly + 2 * i;
      const double* a = poly + 2 * (i - 1);
      const double* b = poly + 2 * ((i + 1) % n);
      // Applies when both neighbours lie exactly on one side of the rectangle and v shares its
      // other coordinate with one of them. With x1 = 10, a = (10, 3), b = (10, 8) and v one step
      // below 10 at y = 3, v becomes (10, 3), a duplicate that the next loop removes.
      if (a[0] == b[0] && (a[0] == x0 || a[0] == x1) && (v[1] == a[1] || v[1] == b[1]) &&
          withinTwoUlps(a[0], v[0]))
        v[0] = a[0];
      if (a[1] == b[1] && (a[1] == y0 || a[1] == y1) && (v[0] == a[0] || v[0] == b[0]) &&
          withinTwoUlps(a[1], v[1]))
        v[1] = a[1];
    }
  }
  // After a removal `i` stays put, so a run of equal vertices shrinks to one.
  for (std::int32_t i = 1; i < n;) {
    if (poly[2 * i] == poly[2 * i - 2] && poly[2 * i + 1] == poly[2 * i - 1]) {
      std::memmove(poly + 2 * i, poly + 2 * i + 2,
                   sizeof(double) * 2 * static_cast<std::size_t>(n - i - 1));
      --n;
    } else {
      ++i;
    }
  }
  *count = n;
}

// Entry 0 of `table` is the row ceil(least y), not row 0. For (0, 0), (4, 4), (0, 4) with
// orientation 1, the backward chain stays at x = 0 and the forward one follows x = y, so rows 0 to
// 4 receive {0, 0}, {0, 1} .. {0, 4}.
void findPerimeter(const double* poly, std::int32_t count, std::int32_t orientation,
                   RowSpan* table) {
  const auto X = [&](std::int32_t i) { return poly[2 * i]; };
  const auto Y = [&](std::int32_t i) { return poly[2 * i + 1]; };
  std::int32_t top = 0;
  for (std::int32_t i = 1; i < count; ++i)
    if (Y(i) < Y(top)) top = i;
  const double start = std::ceil(Y(top));
  if (count == 1) {
    const std::int32_t f = static_cast<std::int32_t>(std::floor(X(0)));
    table[0] = RowSpan{f, f};
    return;
  }
  // This span stands when every edge is level, as the walk then returns before writing a row.
  // Otherwise the first row scanned overwrites it.
  table[0] = RowSpan{static_cast<std::int32_t>(std::ceil(std::fmin(X(0), X(1)))),
                     static_cast<std::int32_t>(std::floor(std::fmax(X(0), X(1))))};
  const auto prev = [&](std::int32_t i) { return i == 0 ? count - 1 : i - 1; };
  const auto next = [&](std::int32_t i) { return i + 1 == count ? 0 : i + 1; };
  // Current edges: backward b -> bn, forward f -> fn, each with its slope.
  std::int32_t b = top, bn = top, f = top, fn = top;
  double bSlope = 0, fSlope = 0;
  std::int32_t used = 0;
  double row = start;
  for (;;) {
    // The backward chain moves on when its edge ends no lower than the
    // forward one; the forward chain when it does not, or when its edge ends
    // no lower than the new backward edge starts. Level edges are passed.
    const bool backward = Y(fn) >= Y(bn);
    if (backward) {
      // `used` counts the steps of both chains together. Its limit stops the search on a polygon
      // with level edges alone; the slope then divides by zero, but the function returns before
      // using it.
      do {
        b = bn, bn = prev(bn), ++used;
      } while (Y(bn) == Y(b) && used <= count);
      bSlope = (X(bn) - X(b)) / (Y(bn) - Y(b));
    }
    if (!backward || Y(fn) <= Y(b)) {
      do {
        f = fn, fn = next(fn), ++used;
      } while (Y(fn) == Y(f) && used <= count);
      fSlope = (X(fn) - X(f)) / (Y(fn) - Y(f));
    }
    // The two chains have met: every edge is used.
    if (used > count) return;
    // Both current edges reach down to the nearer of their two ends, so rows up to there need no
    // new edge. `row` carries over to the next round, so no row is scanned twice.
    const double end = std::floor(std::fmin(Y(bn), Y(fn)));
    for (; row <= end; row += 1.0) {
      const double xb = X(b) + (row - Y(b)) * bSlope;
      const double xf = X(f) + (row - Y(f)) * fSlope;
      const double left = orientation == 1 ? xb : xf, right = orientation == 1 ? xf : xb;
      // An edge within 1e-13 past an integer column still counts it.
      double first = std::ceil(left);
      // A left edge at 3 + 1e-14 has ceil 4, which is pulled back to 3; a right edge 1e-14 short
      // of 7 is likewise raised to 7. A row that falls between columns, say 2.3 to 2.6, gets first
      // 3 and last 2, an empty span.
      if (first - left > 1.0 - 1e-13) first -= 1.0;
      double last = std::floor(right);
      if (right - last > 1.0 - 1e-13) last += 1.0;
      table[static_cast<std::int64_t>(row - start)] =
          RowSpan{static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
    }
  }
}

namespace {

// Orientation flag of a polygon from its signed area: 1 when it turns the
// way (0, 0), (1, 0), (1, 1), (0, 1) does in image coordinates.
std::int32_t polygonOrientation(const double* poly, std::int32_t n) {
  // Sums cross products of successive vertices, twice the signed area, so it works for whatever
  // vertex count clipping leaves. The unit square gives 0 + 1 + 1 + 0 = 2, hence 1; a polygon
  // without area gives 0.
  double area = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t j = i + 1 == n ? 0 : i + 1;
    area += poly[2 * i] * poly[2 * j + 1] - poly[2 * j] * poly[2 * i + 1];
  }
  return area > 0 ? 1 : 0;
}

}  // namespace

void findPerimeter(const double* poly, std::int32_t count, RowSpan* table) {
  findPerimeter(poly, count, polygonOrientation(poly, count), table);
}

std::int32_t clipQuadPolygon(const double quad[4][2], double* poly, double* work, double x0,
                             double y0, double x1, double y1) {
  for (int i = 0; i < 4; ++i) poly[2 * i] = quad[i][0], poly[2 * i + 1] = quad[i][1];
  std::int32_t n = 4;
  clipPolygon(poly, work, &n, x0, y0, x1, y1);
  return n;
}

bool spanPolygon(const double* poly, std::int32_t n, RowSpan* table, std::int32_t* firstRow,
                 std::int32_t* lastRow) {
  return spanPolygon(poly, n, n > 0 ? polygonOrientation(poly, n) : 1, table, firstRow, lastRow);
}

bool spanPolygon(const double* poly, std::int32_t n, std::int32_t orientation, RowSpan* table,
                 std::int32_t* firstRow, std::int32_t* lastRow) {
  // Needs at least one vertex, since poly[0] is read before any check of `n`; clipQuad tests the
  // count first.
  double minX = poly[0], maxX = poly[0], minY = poly[1], maxY = poly[1];
  for (std::int32_t i = 1; i < n; ++i) {
    minX = std::fmin(minX, poly[2 * i]), maxX = std::fmax(maxX, poly[2 * i]);
    minY = std::fmin(minY, poly[2 * i + 1]), maxY = std::fmax(maxY, poly[2 * i + 1]);
  }
  *firstRow = static_cast<std::int32_t>(std::ceil(minY));
  *lastRow = static_cast<std::int32_t>(std::floor(maxY));
  // Extents that lie between two integers hold none: y from 2.3 to 2.7 gives firstRow 3 and
  // lastRow 2. Columns are tested the same way.
  if (*lastRow < *firstRow || std::floor(maxX) < std::ceil(minX)) return false;
  // `table` needs lastRow - firstRow + 1 entries. With a null table the call still reports the
  // rows.
  if (table != nullptr) findPerimeter(poly, n, orientation, table);
  return true;
}

bool clipQuad(const double quad[4][2], std::int32_t orientation, RowSpan* table,
              std::int32_t* firstRow, std::int32_t* lastRow, std::int64_t x0, std::int64_t y0,
              std::int64_t x1, std::int64_t y1) {
  // Four vertices can gain one at each side of the rectangle, 8 in all for a convex quadrangle,
  // plus the closing copy made in clipSide; 16 points hold that.
  double poly[2 * 16], work[2 * 16];
  const std::int32_t n =
      clipQuadPolygon(quad, poly, work, static_cast<double>(x0), static_cast<double>(y0),
                      static_cast<double>(x1), static_cast<double>(y1));
  // When clipping leaves no vertices, spanPolygon is not called and firstRow and lastRow keep the
  // caller's values.
  return n > 0 && spanPolygon(poly, n, orientation, table, firstRow, lastRow);
}

bool clipQuad(const double quad[4][2], RowSpan* table, std::int32_t* firstRow,
              std::int32_t* lastRow, std::int64_t x0, std::int64_t y0, std::int64_t x1,
              std::int64_t y1) {
  // The flag comes from the whole quadrangle; clipping keeps the order of the vertices, so it also
  // holds for the clipped polygon.
  return clipQuad(quad, quadOrientation(quad), table, firstRow, lastRow, x0, y0, x1, y1);
}

void adjugate3(const double m[9], double o[9]) {
  // a * b - c * e with the first product left unrounded by fma. The cofactor signs are contained
  // in the argument order, and nothing is divided, so a singular matrix also yields a result. `o`
  // must not overlap `m`.
  const auto d = [](double a, double b, double c, double e) { return std::fma(a, b, -(c * e)); };
  o[0] = d(m[4], m[8], m[7], m[5]), o[1] = d(m[7], m[2], m[1], m[8]), o[2] = d(m[1], m[5], m[4], m[2]);
  o[3] = d(m[6], m[5], m[3], m[8]), o[4] = d(m[0], m[8], m[6], m[2]), o[5] = d(m[3], m[2], m[0], m[5]);
  o[6] = d(m[3], m[7], m[6], m[4]), o[7] = d(m[6], m[1], m[0], m[7]), o[8] = d(m[0], m[4], m[3], m[1]);
}

void perspectiveRectF(const double m[9], double quad[4][2], double x0, double y0, double x1,
                      double y1) {
  const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) {
    // The division is unguarded: a corner with w = 0 gives infinities or NaN. horizonCrosses
    // therefore checks the signs of w before it calls this.
    const double w = m[6] * xs[i] + m[7] * ys[i] + m[8];
    quad[i][0] = (m[0] * xs[i] + m[1] * ys[i] + m[2]) / w;
    quad[i][1] = (m[3] * xs[i] + m[4] * ys[i] + m[5]) / w;
  }
}

bool horizonCrosses(const double m[9], std::int64_t x0, std::int64_t y0, std::int64_t x1,
                    std::int64_t y1) {
  const double e = 1e-10;
  const double a = static_cast<double>(x0) - e, b = static_cast<double>(y0) - e;
  const double c = static_cast<double>(x1) + e, d = static_cast<double>(y1) + e;
  const double xs[4] = {a, c, c, a}, ys[4] = {b, b, d, d};
  // w is linear in x and y, so one sign at all four corners means that sign across the rectangle.
  // With w = x - 5, x from 0 to 10 gives both signs and crosses; x from 6 to 10 stays positive.
  int pos = 0, neg = 0;
  for (int i = 0; i < 4; ++i) {
    const double w = m[6] * xs[i] + m[7] * ys[i] + m[8];
    if (w == 0) return true;
    pos += w > 0, neg += w < 0;
  }
  if (pos != 4 && neg != 4) return true;
  double q[4][2];
  perspectiveRectF(m, q, a, b, c, d);
  // Even with one sign of w, an image that is not strictly convex (-4 or -5) is reported as a
  // crossing.
  return checkQuad(q) < 0;
}

// Measures the determinant p - q relative to p, so uniform scaling does not matter: a diagonal of
// 1e-9 twice gives 1 and passes, though invertAffine refuses its determinant of 1e-18. When p is
// practically zero, as in a quarter turn, |q| alone is judged.
bool nearlySingular(const double m[6]) {
  const double p = m[0] * m[4], q = m[1] * m[3];
  const double r = std::fabs(p) <= 1e-200 ? std::fabs(q) : std::fabs((p - q) / p);
  return r <= 1e-10;
}

void perspectiveRect(const double m[9], double quad[4][2], std::int64_t x0, std::int64_t y0,
                     std::int64_t x1, std::int64_t y1) {
  const double xs[4] = {static_cast<double>(x0), static_cast<double>(x1), static_cast<double>(x1),
                        static_cast<double>(x0)};
  const double ys[4] = {static_cast<double>(y0), static_cast<double>(y0), static_cast<double>(y1),
                        static_cast<double>(y1)};
  for (int i = 0; i < 4; ++i) {
    const double w = m[6] * xs[i] + m[7] * ys[i] + m[8];
    quad[i][0] = (m[0] * xs[i] + m[1] * ys[i] + m[2]) / w;
    quad[i][1] = (m[3] * xs[i] + m[4] * ys[i] + m[5]) / w;
  }
}

namespace {

// The map of the unit square onto q: (0,0), (1,0), (1,1), (0,1) to q0 .. q3.
void squareToQuad(const double q[4][2], double m[9]) {
  const double dx1 = q[1][0] - q[2][0], dx2 = q[3][0] - q[2][0];
  const double dx3 = q[0][0] - q[1][0] + q[2][0] - q[3][0];
  const double dy1 = q[1][1] - q[2][1], dy2 = q[3][1] - q[2][1];
  const double dy3 = q[0][1] - q[1][1] + q[2][1] - q[3][1];
  double g = 0, h = 0;
  // Both sums are zero for a parallelogram, which needs no perspective terms; g and h then stay 0
  // and the map is affine. Otherwise `den` is nonzero as long as q1, q2 and q3 are not on one
  // line.
  if (dx3 != 0 || dy3 != 0) {
    const double den = dx1 * dy2 - dx2 * dy1;
    g = (dx3 * dy2 - dx2 * dy3) / den;
    h = (dx1 * dy3 - dx3 * dy1) / den;
  }
  // Each column is scaled so that the division by w restores the vertex: at (1, 0), x = (m0 + m2)
  // / (g + 1) = q1x. For (0, 0), (2, 0), (1, 1), (0, 1), g = 0 and h = 1 give m0 = 2 and m4 = 2,
  // and (1, 1) maps to (2 / 2, 2 / 2) = (1, 1).
  m[0] = q[1][0] - q[0][0] + g * q[1][0];
  m[1] = q[3][0] - q[0][0] + h * q[3][0];
  m[2] = q[0][0];
  m[3] = q[1][1] - q[0][1] + g * q[1][1];
  m[4] = q[3][1] - q[0][1] + h * q[3][1];
  m[5] = q[0][1];
  m[6] = g, m[7] = h, m[8] = 1;
}

}  // namespace

int perspectiveTransformQ(const double to[4][2], const double from[4][2], double m[9],
                          std::int32_t* flag) {
  double a[9], b[9], inv[9];
  squareToQuad(to, a);
  squareToQuad(from, b);
  // Adjugate of b: its inverse up to a scale, which a projective map ignores.
  inv[0] = b[4] * b[8] - b[5] * b[7], inv[1] = b[2] * b[7] - b[1] * b[8];
  inv[2] = b[1] * b[5] - b[2] * b[4], inv[3] = b[5] * b[6] - b[3] * b[8];
  inv[4] = b[0] * b[8] - b[2] * b[6], inv[5] = b[2] * b[3] - b[0] * b[5];
  inv[6] = b[3] * b[7] - b[4] * b[6], inv[7] = b[1] * b[6] - b[0] * b[7];
  inv[8] = b[0] * b[4] - b[1] * b[3];
  // r = a * inv: a point of `from` first goes back to the unit square, then on to `to`. The order
  // of the factors matters.
  double r[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r[i * 3 + j] = a[i * 3] * inv[j] + a[i * 3 + 1] * inv[3 + j] + a[i * 3 + 2] * inv[6 + j];
  // Normalizes m[8] to 1. If r[8] is 0 the matrix is left unscaled, which is still the same
  // projective map.
  const double s = r[8] != 0 ? r[8] : 1;
  for (int i = 0; i < 9; ++i) m[i] = r[i] / s;
  *flag = quadOrientation(from);
  return *flag;
}

}  // namespace ovk::image::warp
