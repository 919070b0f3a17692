// Perspective warp record: argument checks, source rectangles of the inner
// and outer regions, their destination row ranges and spans, size query.
#include "image/warp/perspective/init.h"

#include <cmath>
#include <cstring>

#include "image/warp/geometry/geometry.h"

namespace ovk::image::warp {

namespace {

// Turns a 3x3 perspective matrix and a source region into a warp record, or into the byte size for
// one. Both public functions pack their arguments into a Request and run body(), so the size query
// and the Init share their geometry, though some checks differ. body() validates, derives forward
// and backward matrices, takes inner and outer rectangles from sourceRects() and has region()
// project them to destination rows. Spans land in the caller's buffer directly behind the record,
// inner rows first, then outer. The size query passes no buffer and keeps just the row ranges.
bool isInfinite(ImageRect r) {
  return r.x == kInfiniteRect.x && r.y == kInfiniteRect.y && r.width == kInfiniteRect.width &&
         r.height == kInfiniteRect.height;
}

// The tolerance scales with a: at a = 1e6, b may differ by 1e-4. A vanishing a cannot be a
// divisor, so b is then held to an absolute 1e-10.
bool approxEqual(double a, double b) {
  if (std::fabs(a) <= 1e-200) return std::fabs(b) <= 1e-10;
  return std::fabs((a - b) / a) <= 1e-10;
}

// Expands the determinant along the bottom row. When c[0]*c[4] and c[1]*c[3] agree, the c[8] term
// drops out and m is what remains. A vanishing c[8] is refused as well, even if the matrix could
// be inverted.
bool singular(const double* c) {
  if (approxEqual(c[0] * c[4], c[1] * c[3])) {
    const double m = (c[1] * c[5] - c[2] * c[4]) * c[6] - (c[0] * c[5] - c[2] * c[3]) * c[7];
    if (std::fabs(m) < 1e-10) return true;
  }
  return std::fabs(c[8]) <= 1e-200;
}

// Inner rectangle A (whole interpolation footprint readable) and outer
// rectangle B (the pixel still gets a value) of the source region R.
bool sourceRects(std::int64_t w, std::int64_t h, int word, bool infinite, int interp, double A[4],
                 double B[4], const double R[4]) {
  const int k = word & 15;
  const bool cubic = interp == InterpCubicParam;
  bool outer;
  // Over the whole plane a constant border also blends in from outside, so B grows by the reach of
  // the footprint. Cubic, width 10, no in-memory flags: R is 0..9, B becomes -2..11 and A is
  // trimmed to 1..8.
  if (infinite && k == BorderConstant) {
    const double d = cubic ? 2.0 : (interp == InterpLinear ? 1.0 : 0.5);
    B[0] = R[0] - d, B[1] = R[1] - d, B[2] = R[2] + d, B[3] = R[3] + d;
    outer = true;
  } else {
    for (int i = 0; i < 4; ++i) B[i] = R[i];
    outer = cubic && (k == BorderConstant || k == BorderTransparent);
  }
  for (int i = 0; i < 4; ++i) A[i] = R[i];
  if (!cubic) return outer;
  if (B[0] >= 1 && B[2] <= w - 2 && B[1] >= 1 && B[3] <= h - 2) {
    for (int i = 0; i < 4; ++i) A[i] = B[i];
  } else if ((word & 0xF0) != 0xF0) {
    // A side flagged as in memory keeps its edge, as pixels beyond it can be read; the others step
    // in to leave room for the cubic neighbours. A width of 2 becomes 1..0, an inverted rectangle
    // that region() must expect.
    if (!(word & BorderInMemLeft) && A[0] <= 1) A[0] += 1;
    if (!(word & BorderInMemTop) && A[1] <= 1) A[1] += 1;
    if (!(word & BorderInMemRight) && A[2] >= w - 1) A[2] -= 1;
    if (!(word & BorderInMemBottom) && A[3] >= h - 1) A[3] -= 1;
  }
  return outer;
}

// A region whose forward quadrangle is not convex (it reaches across the
// horizon): the destination is mapped back, clipped to the source box S
// and mapped forward again.
bool clipDstRect(const double F[9], const double M[9], RowSpan* table, std::int32_t* first,
                 std::int32_t* last, const double S[4], std::int64_t dw, std::int64_t dh) {
  if (horizonCrosses(M, 0, 0, dw - 1, dh - 1)) return false;
  const double e = 1e-10;
  double q[4][2];
  perspectiveRectF(M, q, -e, -e, static_cast<double>(dw - 1) + e, static_cast<double>(dh - 1) + e);
  if (checkQuad(q) < 0) return false;
  // Each half-plane cut adds at most one corner to a convex polygon: 4 corners grow to at most 8
  // in the source box and 12 in the destination box, so 16 fit.
  double poly[2 * 16], work[2 * 16];
  std::int32_t n = clipQuadPolygon(q, poly, work, S[0], S[1], S[2], S[3]);
  if (n <= 0) return false;
  // The corners are source positions here. Dividing by w returns them to the destination, where
  // the second clip trims what the margin e let lie outside the image.
  for (std::int32_t i = 0; i < n; ++i) {
    const double x = poly[2 * i], y = poly[2 * i + 1];
    const double w = F[6] * x + F[7] * y + F[8];
    poly[2 * i] = (F[0] * x + F[1] * y + F[2]) / w;
    poly[2 * i + 1] = (F[3] * x + F[4] * y + F[5]) / w;
  }
  clipPolygon(poly, work, &n, 0, 0, static_cast<double>(dw - 1), static_cast<double>(dh - 1));
  return n > 0 && spanPolygon(poly, n, table, first, last);
}

// Arguments of both entry points in one shape. The size query fills the fields it has no argument
// for with neutral values, and forSize skips the checks on them.
struct Request {
  ImageSize src;
  ImageRect roi;
  ImageSize dst;
  int dataType;
  const double* coeffs;
  int interpolation, direction, numChannels, borderType;
  const double* border;
  int smoothEdge;
  bool forSize;
  bool noInitBuf;  // a cubic Init without its init buffer
};

// One region into `table` (null for the size query): -56, or 0 with
// `hit` telling whether it reaches the destination, `degenerate` whether
// its quadrangle collapsed and `nonConvex` whether its quadrangle reached
// across the horizon (the spans then come from the clipped destination).
StatusCode region(const Request& q, const double F[9], const double M[9], const double S[4],
                  bool shortcut, RowSpan* table, std::int32_t* first, std::int32_t* last,
                  bool* hit, bool* degenerate, bool* nonConvex) {
  double quad[4][2];
  perspectiveRectF(F, quad, S[0], S[1], S[2], S[3]);
  // With the shortcut an empty or inverted rectangle counts as collapsed at once, without asking
  // checkQuad() about a meaningless quadrangle. Negative codes other than -4 end as StatusOk with
  // no hit, leaving the verdict to body().
  const int c = shortcut && (S[0] >= S[2] || S[1] >= S[3]) ? -5 : checkQuad(quad);
  *degenerate = c == -5;
  *hit = false;
  *nonConvex = c == -4;
  if (c == -4) {
    if (!clipDstRect(F, M, table, first, last, S, q.dst.width, q.dst.height))
      return StatusSingularCoefficients;
    *hit = true;
  } else if (c >= 0) {
    *hit = clipQuad(quad, table, first, last, 0, 0, q.dst.width - 1, q.dst.height - 1);
  }
  return StatusOk;
}

// The order of the checks decides which status wins when several arguments are bad. Nothing is
// written to the record until all argument checks have passed.
StatusCode body(const Request& q, WarpSpec* pSpec, std::int64_t* specBytes) {
  SpecBuilder out(pSpec);
  WarpSpec* s = out.get();
  const int given = q.borderType;
  if (!acceptedBorder(given)) return StatusBadBorderType;
  if (q.coeffs == nullptr || (!q.forSize && s == nullptr)) return StatusNullPointer;
  if (q.src.width < 1 || q.src.height < 1 || q.dst.width < 1 || q.dst.height < 1)
    return StatusBadSize;
  const bool infinite = isInfinite(q.roi);
  if (!infinite && !(q.roi.x >= 0 && q.roi.x < q.src.width && q.roi.y >= 0 &&
                     q.roi.y < q.src.height && q.roi.width >= 1 && q.roi.height >= 1))
    return StatusBadSourceRect;
  const int t = q.dataType;
  if (t != Type8u && t != Type16u && t != Type16s && t != Type32f) return StatusBadDataType;
  const int interp = q.interpolation;
  if (q.forSize && interp != InterpNearest && interp != InterpLinear && interp != InterpCubicParam)
    return StatusBadInterpolation;
  if (static_cast<std::uint32_t>(q.direction) > 1) return StatusBadWarpDirection;
  const bool cubic = interp == InterpCubicParam;
  if (!q.forSize) {
    const int gk = given & 15;
    if (gk == BorderConstant && q.border == nullptr) return StatusNullPointer;
    if (q.numChannels != 1 && q.numChannels != 3 && q.numChannels != 4)
      return StatusBadChannelNumber;
    if (q.smoothEdge != 0 && (gk == BorderReplicate || gk == BorderConstant))
      return StatusUnsupportedMode;
    if (q.noInitBuf) return StatusNullPointer;
  }
  // Rectangles run from the first to the last pixel centre, so one pixel gives 0..0, which has no
  // extent to project.
  if (q.src.width == 1 || q.src.height == 1) return StatusBadSize;
  if (singular(q.coeffs)) return StatusSingularCoefficients;

  // Fields filled in only for some modes, such as border values, source quadrangle and cubic
  // coefficients, read as 0 otherwise.
  if (s != nullptr) std::memset(static_cast<void*>(s), 0, sizeof(WarpSpec));
  // Source region and stored border word.
  std::int64_t rx = 0, ry = 0, rw = q.src.width, rh = q.src.height;
  int word = given;
  StatusCode pending = StatusOk;
  if (!infinite) {
    rx = q.roi.x, ry = q.roi.y;
    // Cuts the region at the image edge: x = 90 and width 20 in a 100-pixel source leave 10 and
    // the reduced-region status.
    rw = q.roi.width < q.src.width - rx ? q.roi.width : q.src.width - rx;
    rh = q.roi.height < q.src.height - ry ? q.roi.height : q.src.height - ry;
    if (rx + q.roi.width > q.src.width || ry + q.roi.height > q.src.height)
      pending = StatusRegionReduced;
    // Nearest and linear turn any border kind of a finite region into transparent and keep the
    // side flags. From here on word counts, not the border type given.
    if (!cubic)
      word = (word & 0xF0) + BorderTransparent;
    else if ((word & 15) == BorderReplicate)
      word |= BorderTransparent;
  }
  const int k = word & 15;
  const double R[4] = {static_cast<double>(rx), static_cast<double>(ry),
                       static_cast<double>(rx + rw - 1), static_cast<double>(ry + rh - 1)};
  double F[9], M[9];
  // The adjugate stands in for the inverse: they differ by the determinant, a common factor that
  // cancels when x and y are divided by w.
  if (q.direction == 1) {
    std::memcpy(M, q.coeffs, sizeof M);
    adjugate3(M, F);
  } else {
    std::memcpy(F, q.coeffs, sizeof F);
    adjugate3(F, M);
  }
  // A replicated border samples every destination pixel, so no part of the destination can be
  // clipped away to avoid the horizon.
  if (k == BorderReplicate && horizonCrosses(M, 0, 0, q.dst.width - 1, q.dst.height - 1))
    return StatusSingularCoefficients;
  double A[4], B[4];
  const bool hasOuter = sourceRects(q.src.width, q.src.height, word, infinite, interp, A, B, R);
  const bool k16 = k == BorderReplicate || k == BorderConstant;

  RowSpan* tail =
      s != nullptr ? reinterpret_cast<RowSpan*>(reinterpret_cast<std::uint8_t*>(pSpec) + sizeof(WarpSpec))
                   : nullptr;
  // First row above last row marks an empty range; -1 and -2 are used for it throughout.
  std::int32_t i0 = -1, i1 = -2;
  bool hit, degenerate, nonConvex = false;
  StatusCode st =
      region(q, F, M, A, cubic || q.forSize, tail, &i0, &i1, &hit, &degenerate, &nonConvex);
  if (st != StatusOk) return st;
  StatusCode stored = StatusOk;
  // Trimming can collapse the inner rectangle of a small cubic region whose outer one is still
  // usable, so cubic mostly passes here. The size query refuses it when all four sides are in
  // memory, where nothing was trimmed.
  if (degenerate) {
    const bool fails = q.forSize ? (!k16 && !infinite && (!cubic || (word & 0xF0) == 0xF0))
                                 : (!cubic && !k16 && !infinite);
    if (fails) return StatusSingularCoefficients;
  }
  if (degenerate || !hit) {
    i0 = -1, i1 = -2;
    bool exempt;
    if (q.forSize)
      exempt = k16;
    else if (interp == InterpNearest)
      exempt = k16 || infinite;
    else if (interp == InterpLinear)
      exempt = word == BorderReplicate || word == BorderConstant;
    else
      exempt = k16;
    if (!exempt) stored = pending = StatusNoDestinationOverlap;
  }
  const std::int64_t innerRows = i1 >= i0 ? std::int64_t{i1} - i0 + 1 : 0;
  RowSpan* innerSpans = tail;
  std::int32_t o0 = 0, o1 = 0;
  RowSpan* outerSpans = nullptr;
  if (hasOuter) {
    // The outer table starts behind all inner rows found, counted before the row range is narrowed
    // below.
    outerSpans = tail != nullptr ? tail + innerRows : nullptr;
    o0 = -1, o1 = -2;
    st = region(q, F, M, B, false, outerSpans, &o0, &o1, &hit, &degenerate, &nonConvex);
    if (st != StatusOk) return st;
    if (degenerate && !(k16 && infinite)) return StatusSingularCoefficients;
    if (degenerate && k != BorderConstant) {
      o0 = -1, o1 = -2;
      stored = pending = StatusOk;
    } else if (!hit) {
      o0 = -1, o1 = -2;
      stored = pending = k == BorderConstant ? StatusOk : StatusNoDestinationOverlap;
    } else {
      // Inner rows must lie within the outer ones, and spans are indexed from the first row, so
      // the pointer moves along with it. Inner 3..10 and outer 5..8 give rows 5..8 and a pointer
      // advanced by 2.
      if (i0 <= i1) {
        if (o0 > i0) innerSpans += o0 - i0;
        if (o0 > i0) i0 = o0;
        if (o1 < i1) i1 = o1;
      }
      stored = pending = StatusOk;
    }
  }
  if (q.forSize) {
    const std::int64_t fixed = sizeof(WarpSpec);
    // li is one less than the row count: inner rows 10..29 without an outer region add 24 + 8 * 19
    // = 176 bytes to the record.
    const std::int64_t li = i1 >= i0 ? std::int64_t{i1} - i0 : 0;
    std::int64_t size = fixed + 24 + 8 * li;
    if (hasOuter) size = fixed + 48 + 8 * li + 8 * (o1 >= o0 ? std::int64_t{o1} - o0 : 0);
    *specBytes = size;
    return pending == StatusRegionReduced ? StatusOk : pending;
  }
  s->srcWidth = q.src.width, s->srcHeight = q.src.height;
  s->srcRoiX = static_cast<std::int32_t>(rx), s->srcRoiY = static_cast<std::int32_t>(ry);
  s->srcRoiWidth = static_cast<std::int32_t>(rw), s->srcRoiHeight = static_cast<std::int32_t>(rh);
  s->dstWidth = q.dst.width, s->dstHeight = q.dst.height;
  s->direction = q.direction;
  s->transformKind = 1;
  s->dataType = q.dataType;
  s->interpolation = interp;
  std::memcpy(s->dstToSrc, M, sizeof M);
  s->innerFirstRow = i0, s->innerLastRow = i1, s->innerSpans = innerSpans;
  s->outerFirstRow = o0, s->outerLastRow = o1, s->outerSpans = outerSpans;
  s->smoothEdge = q.smoothEdge;
  s->borderType = word;
  if (k == BorderConstant)
    for (int c = 0; c < q.numChannels; ++c) s->borderValues[c] = q.border[c];
  s->numChannels = q.numChannels;
  s->storedStatus = stored;
  s->finiteSrcRoi = infinite ? 0 : 1;
  // A nearest constant-border record whose outer region reached across the
  // horizon is sampled with a bounds test per pixel instead of trusting the
  // inner spans; the flag is read by the nearest tiles only.
  const bool flagged = interp == InterpNearest && k == BorderConstant && hasOuter && nonConvex;
  // region() overwrites nonConvex on each call, so with an outer region it describes that one, not
  // the inner.
  s->perspectiveFlag = flagged && o0 <= o1 ? 1 : 0;
  if (q.smoothEdge != 0) {
    double quad[4][2];
    // Projects the untrimmed region R, not A or B, so the stored quadrangle follows the true
    // region edge.
    perspectiveRectF(F, quad, R[0], R[1], R[2], R[3]);
    std::memcpy(s->srcQuad, quad, sizeof quad);
    s->srcQuadPositive = quadOrientation(quad);
  }
  return pending;
}

}  // namespace

StatusCode perspectiveGetSize(ImageSize src, ImageRect roi, ImageSize dst, int dataType,
                              const double coeffs[3][3], int interpolation, int direction,
                              int borderType, int* pSpecSize, int* pInitSize) {
  if (!acceptedBorder(borderType)) return StatusBadBorderType;
  if (pSpecSize == nullptr || pInitSize == nullptr) return StatusNullPointer;
  const Request q{src, roi, dst, dataType, coeffs == nullptr ? nullptr : &coeffs[0][0],
                  interpolation, direction, 1, borderType, nullptr, 0, true, false};
  std::int64_t size = 0;
  const StatusCode st = body(q, nullptr, &size);
  if (st < 0) return st;
  // The size is computed in 64 bits and must fit the int output.
  if (size >= 0x7FFFFFFF) return StatusBadSize;
  *pSpecSize = static_cast<int>(size);
  *pInitSize = 64;
  return st;
}

StatusCode perspectiveInit(ImageSize src, ImageRect roi, ImageSize dst, int dataType,
                           const double coeffs[3][3], int direction, int numChannels,
                           int borderType, const double* pBorderValue, int smoothEdge,
                           WarpSpec* pSpec, int interpolation, double cubicB, double cubicC,
                           const std::uint8_t* pInitBuf) {
  const Request q{src,         roi,          dst,          dataType,
                  coeffs == nullptr ? nullptr : &coeffs[0][0],
                  interpolation, direction, numChannels, borderType, pBorderValue, smoothEdge,
                  false, interpolation == InterpCubicParam && pInitBuf == nullptr};
  StatusCode st = body(q, pSpec, nullptr);
  // This has to follow body(), which clears the record and would wipe the coefficients.
  if (st >= 0 && interpolation == InterpCubicParam) {
    SpecBuilder out(pSpec);
    out.get()->cubicB = cubicB;
    out.get()->cubicC = cubicC;
  }
  return st;
}

}  // namespace ovk::image::warp
