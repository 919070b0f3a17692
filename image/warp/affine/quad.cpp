// Quadrangle warp records: an affine or perspective fit of a source
// quadrangle onto a destination quadrangle, warped over the destination
// pixels whose source position lies inside the source quadrangle (clipped to
// the source image), run by the affine or the perspective warps.
#include "image/warp/affine/quad.h"

#include <cmath>
#include <cstring>

#include "image/warp/geometry/geometry.h"

namespace ovk::image::warp {
namespace {

// Turns a pair of quadrangles into a warp record: the request is validated, the forward and
// backward transforms are fitted, and the destination rows covered by the source quadrangle are
// worked out. The size query and the Init both run check, then degenerate, then geometry;
// degenerate reads the corners, so it has to follow the null tests in check. Without table memory
// geometry just finds the row ranges, and with it the spans are written too, so both calls get
// their ranges from the same code.
constexpr std::int64_t kSideLimit = std::int64_t{1} << 25;

// The affine matrix that maps from[0..2] onto to[0..2].
void affineFit(const double from[4][2], const double to[4][2], double m[6]) {
  // Taking differences from corner 0 removes the translation and leaves a 2 by 2 system, solved by
  // Cramer's rule. Corner 3 is not read. The divisor det is zero when corners 0 to 2 lie on one
  // line, so they must not be collinear.
  const double d1x = from[1][0] - from[0][0], d1y = from[1][1] - from[0][1];
  const double d2x = from[2][0] - from[0][0], d2y = from[2][1] - from[0][1];
  const double e1x = to[1][0] - to[0][0], e1y = to[1][1] - to[0][1];
  const double e2x = to[2][0] - to[0][0], e2y = to[2][1] - to[0][1];
  const double det = d1x * d2y - d1y * d2x;
  m[0] = (e1x * d2y - e2x * d1y) / det;
  m[1] = (e2x * d1x - e1x * d2x) / det;
  m[3] = (e1y * d2y - e2y * d1y) / det;
  m[4] = (e2y * d1x - e1y * d2x) / det;
  // The translation comes last because it needs the finished linear part to send from[0] onto
  // to[0].
  m[2] = to[0][0] - m[0] * from[0][0] - m[1] * from[0][1];
  m[5] = to[0][1] - m[3] * from[0][0] - m[4] * from[0][1];
}

// m[6] to m[8] are read only for perspective, so an affine caller may pass six values. x and y
// arrive by value, which lets ox and oy point at the numbers being mapped, as clipQuadBorder does.
void mapPoint(const double* m, bool perspective, double x, double y, double* ox, double* oy) {
  if (perspective) {
    const double w = m[6] * x + m[7] * y + m[8];
    *ox = (m[0] * x + m[1] * y + m[2]) / w;
    *oy = (m[3] * x + m[4] * y + m[5]) / w;
  } else {
    *ox = m[0] * x + m[1] * y + m[2];
    *oy = m[3] * x + m[4] * y + m[5];
  }
}

// The source quadrangle clipped to a source rectangle, mapped forward and
// clipped to the destination rectangle: its rows (and spans when `table` is
// given); false when no row and column remain.
bool clipQuadBorder(const double quad[4][2], std::int32_t orientation, const double* forward, bool perspective,
                    RowSpan* table, std::int32_t* first, std::int32_t* last, const double src[4],
                    std::int64_t dstW, std::int64_t dstH) {
  // Room for 16 points as x, y pairs. The polygon is clipped in source coordinates, mapped in
  // place, then clipped again in destination coordinates, with work as scratch for both clips.
  double poly[32], work[32];
  std::int32_t n = clipQuadPolygon(quad, poly, work, src[0], src[1], src[2], src[3]);
  for (std::int32_t i = 0; i < n; ++i) mapPoint(forward, perspective, poly[2 * i], poly[2 * i + 1], &poly[2 * i], &poly[2 * i + 1]);
  if (n > 0) clipPolygon(poly, work, &n, 0, 0, static_cast<double>(dstW - 1), static_cast<double>(dstH - 1));
  return n > 0 && spanPolygon(poly, n, orientation, table, first, last);
}

// Bounds are inclusive, and the negated test makes a NaN coordinate count as outside.
bool inside(const double quad[4][2], const double r[4]) {
  for (int i = 0; i < 4; ++i)
    if (!(quad[i][0] >= r[0] && quad[i][0] <= r[2] && quad[i][1] >= r[1] && quad[i][1] <= r[3])) return false;
  return true;
}

// Bounding box of a quadrangle wholly outside [0, w - 1] x [0, h - 1].
bool missesImage(const double quad[4][2], std::int64_t w, std::int64_t h) {
  double x0 = quad[0][0], x1 = x0, y0 = quad[0][1], y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::fmin(x0, quad[i][0]), x1 = std::fmax(x1, quad[i][0]);
    y0 = std::fmin(y0, quad[i][1]), y1 = std::fmax(y1, quad[i][1]);
  }
  // Strict comparisons let a quadrangle that just touches the image count as overlapping: with w =
  // 10, a left edge at 9 still meets the last column, while one at 9.5 misses.
  return x0 > static_cast<double>(w - 1) || y0 > static_cast<double>(h - 1) || x1 < 0 || y1 < 0;
}

// Row ranges are inclusive: i0 to i1 for the inner table, o0 to o1 for the outer one. An empty
// range is held as -1, -2, so that last - first + 1 gives 0.
struct Result {
  StatusCode status;
  std::int32_t i0, i1, o0, o1;
  std::int64_t innerOffset;  // rows the inner table was advanced by
  std::int64_t outerOffset;  // where the outer table starts in the tail
  bool hasOuter, smoothOk;
  double backward[9], forward[9];
};

// The geometry shared by the size query and the Inits; tables are written
// when `tail` is given.
Result geometry(const Quad& q, bool cubic7, RowSpan* tail) {
  Result r{};
  const bool persp = q.kind == QuadPerspective;
  r.status = missesImage(q.srcQuad, q.src.width, q.src.height) || missesImage(q.dstQuad, q.dst.width, q.dst.height)
                 ? StatusNoDestinationOverlap
                 : StatusOk;
  double region[4][2];
  std::memcpy(region, q.dstQuad, sizeof region);
  if (persp) {
    std::int32_t flag = 0;
    perspectiveTransformQ(q.srcQuad, q.dstQuad, r.backward, &flag);
    perspectiveTransformQ(q.dstQuad, q.srcQuad, r.forward, &flag);
  } else {
    affineFit(q.srcQuad, q.dstQuad, r.forward);
    double px, py;
    // Three corners already fix an affine map, so the fourth serves as a test of whether the
    // destination is the matching parallelogram.
    mapPoint(r.forward, false, q.srcQuad[3][0], q.srcQuad[3][1], &px, &py);
    auto differs = [](double p, double d) {
      const double m = std::fmin(std::fabs(p), std::fabs(d)), M = std::fmax(std::fabs(p), std::fabs(d));
      // Relative difference, with the larger magnitude used instead when either value is nearly
      // zero and the quotient would be meaningless. For p = 200 and d = 200.1 it is 0.0005, which
      // differs; the negated comparison makes NaN differ as well.
      const double diff = m <= 1e-200 ? M : std::fabs((p - d) / p);
      return !(diff <= 1e-10);
    };
    if (differs(px, q.dstQuad[3][0]) || differs(py, q.dstQuad[3][1])) {
      // The work goes on with a repaired shape: corner 3 moves to where the fit puts it, and
      // orientation and rows are computed for that parallelogram. This status replaces a
      // no-overlap status set above.
      r.status = StatusQuadNotParallelogram;
      region[3][0] = px;
      region[3][1] = py;
    }
    affineFit(region, q.srcQuad, r.backward);
  }
  const double w1 = static_cast<double>(q.src.width - 1), h1 = static_cast<double>(q.src.height - 1);
  // With cubic7 the inner rectangle gives up one pixel on each side. A source 10 pixels wide has
  // inner columns 1 to 8, while the outer table uses the full 0 to 9.
  const double innerRect[4] = {cubic7 ? 1.0 : 0.0, cubic7 ? 1.0 : 0.0, cubic7 ? w1 - 1 : w1, cubic7 ? h1 - 1 : h1};
  const double x3 = region[3][0], y3 = region[3][1];
  // Sign of the cross product of the two edges that meet at corner 3. For (0,0), (1,0), (1,1),
  // (0,1) it compares 1 > 0 and gives 1; the reverse corner order gives 0.
  const std::int32_t orientation =
      (x3 - region[2][0]) * (region[0][1] - y3) > (y3 - region[2][1]) * (region[0][0] - x3) ? 1 : 0;
  r.i0 = -1, r.i1 = -2;
  r.smoothOk = inside(q.srcQuad, innerRect);
  // A source quadrangle within innerRect needs no source clip, so its destination shape is clipped
  // directly. Otherwise the source polygon is clipped first and then mapped forward.
  const bool hit = r.smoothOk ? clipQuad(region, orientation, tail, &r.i0, &r.i1, 0, 0, q.dst.width - 1, q.dst.height - 1)
                              : clipQuadBorder(q.srcQuad, orientation, r.forward, persp, tail, &r.i0, &r.i1,
                                               innerRect, q.dst.width, q.dst.height);
  if (!hit) {
    r.i0 = -1, r.i1 = -2;
    r.status = StatusNoDestinationOverlap;
  }
  r.hasOuter = cubic7;
  if (cubic7) {
    const std::int64_t innerRows = r.i1 >= r.i0 ? std::int64_t{r.i1} - r.i0 + 1 : 0;
    // Taken before the trimming below, so the outer table starts after every inner row already
    // written to tail.
    r.outerOffset = innerRows;
    const double whole[4] = {0, 0, w1, h1};
    r.o0 = -1, r.o1 = -2;
    const bool outerHit = clipQuadBorder(q.srcQuad, orientation, r.forward, persp,
                                         tail != nullptr ? tail + innerRows : nullptr, &r.o0, &r.o1, whole,
                                         q.dst.width, q.dst.height);
    if (!outerHit) {
      r.o0 = -1, r.o1 = -2;
      r.status = StatusNoDestinationOverlap;
    } else if (!hit) {
      // An empty inner table alone is no miss: the outer table has rows, so the no-overlap status
      // is cleared.
      r.status = StatusOk;
    } else {
      // Inner rows are trimmed to the outer range. With i0 = 4 and o0 = 5, innerOffset becomes 1
      // and i0 becomes 5; the offset must be computed before i0 is overwritten.
      if (r.o0 > r.i0) r.innerOffset = r.o0 - r.i0, r.i0 = r.o0;
      if (r.o1 < r.i1) r.i1 = r.o1;
    }
  }
  return r;
}

// Checks of the Inits (steps 1 to 10) and of the size query.
StatusCode check(const Quad& q, bool query, const WarpSpec* spec) {
  // The unsigned cast makes a negative border word huge, so the single test b >= 256 rejects it
  // too.
  const std::uint32_t b = static_cast<std::uint32_t>(q.borderType);
  const std::uint32_t k = b & 15;
  if (b >= 256 || (b != 0xF0 && k != 1 && k != 6 && k != 7)) return StatusBadBorderType;
  if ((query || q.interpolation == InterpNearest) && b != 0xF0 && k == 1) return StatusBadBorderType;
  if (q.srcQuad == nullptr || q.dstQuad == nullptr || (!query && spec == nullptr)) return StatusNullPointer;
  if (q.src.width < 1 || q.src.height < 1 || q.dst.width < 1 || q.dst.height < 1) return StatusBadSize;
  // This bound also keeps the sides within std::int32_t, to which quadInit narrows them.
  if (q.src.width >= kSideLimit || q.src.height >= kSideLimit || q.dst.width >= kSideLimit ||
      q.dst.height >= kSideLimit)
    return StatusSizeBeyondIntRange;
  const int t = q.dataType;
  if (t != Type8u && t != Type16u && t != Type16s && t != Type32f && t != Type64f) return StatusBadDataType;
  if (t == Type64f && q.kind == QuadPerspective) return StatusBadDataType;
  if (query) {
    if (q.kind > 1 || q.kind < 0) return StatusBadQuadTransformKind;
    if (q.interpolation != InterpNearest && q.interpolation != InterpLinear && q.interpolation != InterpCubicParam)
      return StatusBadInterpolation;
    // Narrows the words let through by the first test to 7 and those with high nibble 0xF; 0x17
    // has k = 7 but stops here. Since sizes and data type are tested in between, the order decides
    // which error a request with several faults reports.
    if (b != 7 && (b & 0xF0) != 0xF0) return StatusBadBorderType;
  } else {
    if (b != 7 && (b & 0xF0) != 0xF0) return StatusBadBorderType;
    if (q.numChannels != 1 && q.numChannels != 3 && q.numChannels != 4) return StatusBadChannelNumber;
    if (q.smoothEdge != 0 && (k == 1 || k == 6)) return StatusUnsupportedMode;
    if (q.kind > 1 || q.kind < 0) return StatusBadQuadTransformKind;
    if (q.interpolation == InterpCubicParam && q.initBuf == nullptr) return StatusNullPointer;
  }
  // A side of 1 would make w - 1 or h - 1 zero and leave the source rectangle without area.
  if (q.src.width == 1 || q.src.height == 1) return StatusBadSize;
  return StatusOk;
}

// Only the results -4 and -5 of checkQuad reject a quadrangle; other results let the caller go on.
bool degenerate(const Quad& q) {
  const int a = checkQuad(q.srcQuad), c = checkQuad(q.dstQuad);
  return a == -4 || a == -5 || c == -4 || c == -5;
}

}  // namespace

StatusCode quadGetSize(const Quad& q, std::int64_t* pSpecSize) {
  if (const StatusCode st = check(q, true, nullptr); st != StatusOk) return st;
  if (degenerate(q)) return StatusDegenerateQuad;
  const bool cubic7 = q.interpolation == InterpCubicParam && q.borderType == 7;
  const Result r = geometry(q, cubic7, nullptr);
  // Rows 0 to 9 give inner = 9 and a size of 360 + 72 = 432; the empty range -1, -2 counts as 0.
  // The size is written even when the geometry status returned below is not StatusOk.
  const std::int64_t inner = r.i1 >= r.i0 ? std::int64_t{r.i1} - r.i0 : 0;
  if (!cubic7) {
    *pSpecSize = 360 + 8 * inner;
  } else {
    const std::int64_t outer = r.o1 >= r.o0 ? std::int64_t{r.o1} - r.o0 : 0;
    *pSpecSize = 384 + 8 * inner + 8 * outer;
  }
  return r.status;
}

StatusCode quadInit(const Quad& q, WarpSpec* pSpec) {
  if (const StatusCode st = check(q, false, pSpec); st != StatusOk) return st;
  SpecBuilder out(pSpec);
  WarpSpec* s = out.get();
  // Fields that are set conditionally below, such as the cubic parameters and the outer table,
  // rely on this zero fill. It precedes the degenerate test, so that exit leaves a cleared record.
  std::memset(static_cast<void*>(s), 0, sizeof(WarpSpec));
  if (degenerate(q)) return StatusDegenerateQuad;
  const bool cubic7 = q.interpolation == InterpCubicParam && q.borderType == 7;
  // The span tables go directly behind the fixed record in the caller's block, hence the address
  // is taken from pSpec.
  auto* tail = reinterpret_cast<RowSpan*>(reinterpret_cast<std::uint8_t*>(pSpec) + sizeof(WarpSpec));
  const Result r = geometry(q, cubic7, tail);
  s->id = q.id;
  s->srcWidth = static_cast<std::int32_t>(q.src.width), s->srcHeight = static_cast<std::int32_t>(q.src.height);
  s->srcRoiWidth = s->srcWidth, s->srcRoiHeight = s->srcHeight;
  s->dstWidth = static_cast<std::int32_t>(q.dst.width), s->dstHeight = static_cast<std::int32_t>(q.dst.height);
  s->transformKind = q.kind;
  s->dataType = q.dataType;
  s->numChannels = q.numChannels;
  s->borderType = q.borderType;
  s->interpolation = q.interpolation;
  if (q.interpolation == InterpCubicParam) s->cubicB = q.cubicB, s->cubicC = q.cubicC;
  // An affine record takes six coefficients, and the remaining three stay zero.
  std::memcpy(s->dstToSrc, r.backward, (q.kind == QuadPerspective ? 9 : 6) * sizeof(double));
  s->innerFirstRow = r.i0, s->innerLastRow = r.i1;
  // Skips the inner rows trimmed by geometry, so that the first span belongs to innerFirstRow.
  s->innerSpans = tail + r.innerOffset;
  if (r.hasOuter) {
    s->outerFirstRow = r.o0, s->outerLastRow = r.o1;
    s->outerSpans = tail + r.outerOffset;
  }
  // Edge smoothing is kept only when the source quadrangle lies within the inner rectangle;
  // otherwise the request is dropped without an error.
  s->smoothEdge = r.smoothOk ? q.smoothEdge : 0;
  if (s->smoothEdge != 0) {
    const double w1 = static_cast<double>(q.src.width - 1), h1 = static_cast<double>(q.src.height - 1);
    // The corners of the whole source image, mapped forward, so s->srcQuad holds destination
    // coordinates.
    const double corners[4][2] = {{0, 0}, {w1, 0}, {w1, h1}, {0, h1}};
    for (int i = 0; i < 4; ++i)
      mapPoint(r.forward, q.kind == QuadPerspective, corners[i][0], corners[i][1], &s->srcQuad[i][0], &s->srcQuad[i][1]);
    s->srcQuadPositive = quadOrientation(s->srcQuad);
  }
  // A failed parallelogram test is reported to the caller but stored as StatusOk; only a missing
  // overlap is remembered in the record.
  s->storedStatus = r.status == StatusNoDestinationOverlap ? StatusNoDestinationOverlap : StatusOk;
  return r.status;
}

}  // namespace ovk::image::warp
