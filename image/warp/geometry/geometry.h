// Affine geometry of the warps: inversion, point and rectangle maps, the
// convexity test and the scan conversion of a quadrangle into row spans.
#ifndef OVK_IMAGE_WARP_GEOMETRY_H
#define OVK_IMAGE_WARP_GEOMETRY_H

#include <cstdint>

#include "image/warp/spec.h"

namespace ovk::image::warp {

// out = inverse of m; returns false (out untouched) when |det| < 2^-52.
bool invertAffine(const double m[6], double out[6]);

// Images of (x0, y0), (x1, y0), (x1, y1), (x0, y1) under m.
void mapRect(const double m[6], double quad[4][2], double x0, double y0, double x1, double y1);

// 1: all turns positive; 0: all negative; -4: not convex; -5: three
// consecutive vertices on a line.
int checkQuad(const double quad[4][2]);

// 1 when the quadrangle's vertices turn the way the source rectangle does.
int quadOrientation(const double quad[4][2]);

// Clips the convex polygon `poly` (count points, x and y interleaved) in place
// to the rectangle [x0, x1] x [y0, y1]; `work` is scratch. Both buffers hold
// at least count + 5 points. A polygon wholly outside leaves count 0.
void clipPolygon(double* poly, double* work, std::int32_t* count, double x0, double y0, double x1,
                 double y1);

// The singular-coefficient test of the Inits: true when the 2x2 part is
// too close to singular.
bool nearlySingular(const double m[6]);

// Scan conversion of a convex polygon (count points, x and y interleaved):
// one span per row from ceil(least y) to floor(greatest y), walking the two
// chains of edges down from the top vertex; `orientation` 1 makes the chain
// of decreasing index the left side. An edge within 1e-13 past an integer
// column counts it. The form without the flag takes it from the polygon's
// signed area.
void findPerimeter(const double* poly, std::int32_t count, std::int32_t orientation,
                   RowSpan* table);
void findPerimeter(const double* poly, std::int32_t count, RowSpan* table);

// Loads `quad` into `poly` and clips it to {x0, y0, x1, y1} (work is
// scratch; both hold 16 points); returns the vertex count left.
std::int32_t clipQuadPolygon(const double quad[4][2], double* poly, double* work, double x0,
                             double y0, double x1, double y1);

// Rows ceil(least y) .. floor(greatest y) of a convex polygon, written;
// true when a row and a column remain, with the spans written when `table`
// is not null.
bool spanPolygon(const double* poly, std::int32_t n, RowSpan* table, std::int32_t* firstRow,
                 std::int32_t* lastRow);
bool spanPolygon(const double* poly, std::int32_t n, std::int32_t orientation, RowSpan* table,
                 std::int32_t* firstRow, std::int32_t* lastRow);

// Clips `quad` to the rectangle {x0, y0, x1, y1} and writes the rows it
// covers (also when it then answers false); true when at least one integer
// row and column remain, with the spans written when `table` is not null.
// The form with `orientation` scans with that flag; the other takes the
// quadrangle's own.
bool clipQuad(const double quad[4][2], RowSpan* table, std::int32_t* firstRow,
              std::int32_t* lastRow, std::int64_t x0, std::int64_t y0, std::int64_t x1,
              std::int64_t y1);
bool clipQuad(const double quad[4][2], std::int32_t orientation, RowSpan* table,
              std::int32_t* firstRow, std::int32_t* lastRow, std::int64_t x0, std::int64_t y0,
              std::int64_t x1, std::int64_t y1);

// Adjugate of a 3x3 matrix: its inverse up to a scale.
void adjugate3(const double m[9], double out[9]);

// Images of (x0, y0), (x1, y0), (x1, y1), (x0, y1) under the 3x3 matrix m.
void perspectiveRectF(const double m[9], double quad[4][2], double x0, double y0, double x1,
                      double y1);

// True when the horizon of the destination-to-source matrix m may cross the
// destination rectangle (widened by 1e-10).
bool horizonCrosses(const double m[9], std::int64_t x0, std::int64_t y0, std::int64_t x1,
                    std::int64_t y1);

// Perspective helpers of the quadrangle warps. m is row-major 3x3; a point
// maps to ((m0 x + m1 y + m2) / w, (m3 x + m4 y + m5) / w), w = m6 x + m7 y + m8.
// perspectiveRect: the images of (x0, y0), (x1, y0), (x1, y1), (x0, y1).
void perspectiveRect(const double m[9], double quad[4][2], std::int64_t x0, std::int64_t y0,
                     std::int64_t x1, std::int64_t y1);
// The matrix that maps the vertices of `from` onto those of `to` in order,
// through the unit square; stores and returns the orientation flag of `from`.
int perspectiveTransformQ(const double to[4][2], const double from[4][2], double m[9],
                          std::int32_t* flag);

}  // namespace ovk::image::warp

#endif
