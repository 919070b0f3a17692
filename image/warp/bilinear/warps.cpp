// Bilinear warps. Backward: destination pixel (x, y) of dstRoi samples the
// source at the bilinear map of (x, y) (coefficients from destination to
// source). Forward: the map carries the source region onto a destination
// quadrangle, and each covered destination pixel samples the source at the
// inverted map. When both xy terms are zero either direction takes the
// affine path through the affine row-kernel table. The drivers check in a fixed order, clip the
// source region to the image and write no pixel before every check has
// passed; then one row kernel covers the whole region. The buffer-size
// queries of the bilinear warps repeat the drivers' geometry.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/warp/affine/smooth.h"
#include "image/warp/bilinear/affine_rows.h"
#include "image/warp/bilinear/forward_rows.h"
#include "image/warp/bilinear/tables.h"
#include "image/warp/geometry/geometry.h"
#include "ovki.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::warp::bilinear {

namespace {

// Strips the top bit, so the interpolation kind can be compared on its own. The smooth-edge flag
// must therefore be tested on the unmasked argument, as the drivers do.
constexpr std::int32_t kKindMask = 0x7FFFFFFF;

// Rejects empty sizes and negative origins only. A region that reaches past the image is accepted
// here because Clipped shortens it, and an origin beyond the image has its own status through
// outsideImage.
bool badSizes(ImageSize s, ImageRect src, ImageRect dst) {
  return s.width < 1 || s.height < 1 || src.x < 0 || src.y < 0 || src.width < 1 || src.height < 1 || dst.x < 0 ||
         dst.y < 0 || dst.width < 1 || dst.height < 1;
}

// The source region clipped to the image (the origin inside it).
struct Clipped {
  // Inclusive corners: x1 and y1 are the last column and row, not one past them.
  std::int64_t x0, y0, x1, y1;
  // Comparing the width with the room left avoids forming r.x + r.width, which could overflow 32
  // bits. With an image width of 100, x = 90 and width = 20, the room is 10 and x1 = 90 + 10 - 1 =
  // 99. An origin outside the image would give x1 < x0, so callers test outsideImage before they
  // use the corners.
  Clipped(ImageSize s, ImageRect r)
      : x0(r.x), y0(r.y), x1(r.x + std::int64_t{r.width < s.width - r.x ? r.width : s.width - r.x} - 1),
        y1(r.y + std::int64_t{r.height < s.height - r.y ? r.height : s.height - r.y} - 1) {}
};

// Needed before the clipped corners mean anything; it assumes badSizes has already ruled out
// negative origins.
bool outsideImage(ImageSize s, ImageRect r) { return r.x >= s.width || r.y >= s.height; }

// Interpolation index of the tables: 0 nearest, 1 linear, 2 cubic, 3
// Catmull-Rom; a source one pixel wide or high takes nearest, cubic on a
// source below 4 x 4 linear.
int interpIndex(int kind, ImageSize s) {
  // This test comes first, so a 1 x 3 source asked for cubic ends at nearest and not at linear.
  if (s.width == 1 || s.height == 1) return 0;
  if (kind == InterpCubic && (s.width < 4 || s.height < 4)) kind = InterpLinear;
  // The halving turns the interpolation constants into table columns, so it depends on their
  // numeric values; renumbering them would select other kernels.
  return kind / 2;
}

// Works only for a power of two a, since it clears the low bits with a mask. With a = 64, address
// 0x1003 becomes 0x1040, while 0x1040 stays. Up to a - 1 bytes are skipped, which the buffer-size
// formulas have to include.
std::uint8_t* alignUp(std::uint8_t* p, std::uintptr_t a) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + a - 1) & ~(a - 1));
}

// The singular test of a 2x2 linear part {{a, b}, {c, d}}.
bool singular(double a, double b, double c, double d) {
  // nearlySingular expects a six-element affine matrix, so the linear part is spread over it with
  // zero translations.
  const double m[6] = {a, b, 0, c, d, 0};
  return nearlySingular(m);
}

// Destination rows of a quadrangle clipped to dstRoi (spans when `table`).
bool quadRows(const double q[4][2], RowSpan* table, ImageRect dst, std::int32_t* yFirst, std::int32_t* yLast) {
  // The limits are inclusive and formed in 64 bits, so dst.x + dst.width cannot overflow. The size
  // queries pass a null table and the warps a real one through the same call, which keeps the row
  // count behind the buffer size equal to the row count the warp fills.
  return clipQuad(q, quadOrientation(q), table, yFirst, yLast, dst.x, dst.y, std::int64_t{dst.x} + dst.width - 1,
                  std::int64_t{dst.y} + dst.height - 1);
}

// Compares only the bounding box of the quadrangle with the inclusive box. Touching counts as
// overlap: a quadrangle ending at x = 10 does not miss a box starting at 10. A false result does
// not prove that the shapes overlap, so callers still handle an empty result from the later
// clipping.
bool missesBox(const double q[4][2], double x0, double y0, double x1, double y1) {
  double lx = q[0][0], ly = q[0][1], hx = lx, hy = ly;
  for (int v = 1; v < 4; ++v) {
    lx = std::fmin(lx, q[v][0]), ly = std::fmin(ly, q[v][1]);
    hx = std::fmax(hx, q[v][0]), hy = std::fmax(hy, q[v][1]);
  }
  return lx > x1 || ly > y1 || x0 > hx || y0 > hy;
}

// The inverse of an affine matrix in the closed form of the drivers.
void inverseAffine(const double m[6], double out[6]) {
  // Divides by the determinant, so the matrix must have passed a singularity check first. For {2,
  // 0, 4, 0, 2, 6} the determinant is 4 and r = 0.25, giving scales of 0.5 and translations (0 -
  // 8) * 0.25 = -2 and (0 - 12) * 0.25 = -3; the source point 4 then goes back to 4 * 0.5 - 2 = 0.
  const double r = 1.0 / (m[0] * m[4] - m[3] * m[1]);
  out[0] = m[4] * r, out[1] = -m[1] * r, out[2] = (m[1] * m[5] - m[2] * m[4]) * r;
  out[3] = -m[3] * r, out[4] = m[0] * r, out[5] = (m[2] * m[3] - m[0] * m[5]) * r;
}

// The destination quadrangle of the clipped source region under the
// inverse of m; false when the convexity test rejects it.
bool affineBackQuad(const double m[6], const Clipped& c, double quad[4][2]) {
  // The backward matrix leads from destination to source, so its inverse is what carries the
  // source rectangle onto the destination.
  double inv[6];
  inverseAffine(m, inv);
  mapRect(inv, quad, static_cast<double>(c.x0), static_cast<double>(c.y0), static_cast<double>(c.x1),
          static_cast<double>(c.y1));
  // Only these two results count as a rejection; any other value of checkQuad lets the quadrangle
  // through.
  const int cq = checkQuad(quad);
  return cq != -4 && cq != -5;
}

// Slot of the affine table for a code and index (type * 24 + layout * 4 +
// index); the cubic column and the one-channel 8u linear kernel are ours.
AffineTableKernel affineKernel(int code, int index) {
  // A code is type * 8 + layout, so 17 splits into type 2 and layout 1.
  const int type = code / 8, layout = code % 8;
  // Must precede the general lookup at the end, which would otherwise supply the kernel for this
  // slot.
  if (index == 1 && code == 0) return affineLinear8u;
  if (index == 2) {
    // Rows are types and columns are layouts, with null for layouts 2 and 3. Because index 2
    // returns from here, the cubic column of ownpi_WarpAffineFunc is not read by this function.
    static const AffineTableKernel cubic[3][5] = {
        {affineCubic<std::uint8_t, 1>, affineCubic<std::uint8_t, 3>, nullptr, nullptr, affineCubic<std::uint8_t, 4>},
        {affineCubic<float, 1>, affineCubic<float, 3>, nullptr, nullptr, affineCubic<float, 4>},
        {affineCubic<std::uint16_t, 1>, affineCubic<std::uint16_t, 3>, nullptr, nullptr,
         affineCubic<std::uint16_t, 4>}};
    return cubic[type][layout];
  }
  // Reached for nearest, Catmull-Rom and the remaining linear kernels. Code 9 with index 1 gives
  // 24 * 1 + 4 * 1 + 1 = 29.
  return ownpi_WarpAffineFunc[24 * type + 4 * layout + index];
}

}  // namespace

// Affine backward path: m maps destination to source.
StatusCode warpAffineBack(const void* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, void* pDst, int dstStep,
                          ImageRect dstRoi, int code, const double m[6], int interpolation, std::uint8_t* pBuffer) {
  // The order of these checks decides which status a call with several bad arguments gets, so
  // moving one changes visible results. The steps are not checked here; entry does that before the
  // call.
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (badSizes(srcSize, srcRoi, dstRoi)) return StatusBadSize;
  const int kind = interpolation & kKindMask;
  if (kind != InterpNearest && kind != InterpLinear && kind != InterpCubic) return StatusBadInterpolation;
  if (nearlySingular(m)) return StatusSingularCoefficients;
  // Chosen from the size of the whole image, not of the source region, so a small region inside a
  // large image keeps cubic.
  const int index = interpIndex(kind, srcSize);
  if (outsideImage(srcSize, srcRoi)) return StatusSourceOutsideImage;
  double quad[4][2];
  if (!affineBackQuad(m, Clipped(srcSize, srcRoi), quad)) return StatusSingularCoefficients;
  // The span table at the buffer rounded up to its element alignment.
  RowSpan* spans = reinterpret_cast<RowSpan*>(alignUp(pBuffer, alignof(RowSpan)));
  // An empty row range until the clipping fills it in.
  std::int32_t yFirst = 0, yLast = -1;
  if (!quadRows(quad, spans, dstRoi, &yFirst, &yLast)) return StatusNoDestinationOverlap;
  // Only the cubic kernels get a work area. It starts at the first multiple of 64 after the span
  // table, counted at 8 bytes per destination row, so it can be placed only once yFirst and yLast
  // are known.
  void* work = nullptr;
  if (index == 2)
    work = alignUp(reinterpret_cast<std::uint8_t*>(spans) + 8 * (std::int64_t{yLast} - yFirst + 1), 64);
  // The destination pointer is moved down to row yFirst but not sideways; the columns come from
  // the spans. The kernel gets the last column and row of the whole image as its source limits,
  // not those of the region.
  affineKernel(code, index)(pSrc, static_cast<std::uint8_t*>(pDst) + std::int64_t{yFirst} * dstStep, srcStep, dstStep,
                            yFirst, yLast, spans, m, srcSize.width - 1, srcSize.height - 1, work);
  return StatusOk;
}

// Bilinear backward path.
StatusCode warpBilinearBack(const void* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, void* pDst,
                            int dstStep, ImageRect dstRoi, int code, const double coeffs[2][4], int interpolation,
                            std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (badSizes(srcSize, srcRoi, dstRoi)) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int kind = interpolation & kKindMask;
  if (kind != InterpNearest && kind != InterpLinear && kind != InterpCubic) return StatusBadInterpolation;
  // Looks only at the x and y terms of the map; the xy terms take no part in this test.
  if (singular(coeffs[0][1], coeffs[0][2], coeffs[1][1], coeffs[1][2])) return StatusSingularCoefficients;
  if (outsideImage(srcSize, srcRoi)) return StatusSourceOutsideImage;
  const Clipped c(srcSize, srcRoi);
  double quad[4][2];
  // The coefficients lead from destination to source, so this quadrangle is the footprint of
  // dstRoi in the source, the reverse of the affine path, which carries the source region to the
  // destination.
  if (ovkiGetBilinearQuad(dstRoi, quad, coeffs) != StatusOk) return StatusSingularCoefficients;
  const double x0 = static_cast<double>(c.x0), y0 = static_cast<double>(c.y0);
  const double x1 = static_cast<double>(c.x1), y1 = static_cast<double>(c.y1);
  if (missesBox(quad, x0, y0, x1, y1)) return StatusNoDestinationOverlap;
  // A bilinear map keeps a rectangle within the convex hull of its four mapped corners. If all
  // four lie inside the clipped source region, every pixel between them does too, and the kernel
  // without a per-pixel clip test can be used.
  bool outside = false;
  for (int v = 0; v < 4; ++v)
    outside = outside || quad[v][0] < x0 || quad[v][1] < y0 || quad[v][0] > x1 || quad[v][1] > y1;
  // For 32f C4 (code 12) and linear this is 18 * 1 + 3 * 4 + 1 = 31.
  const int slot = 18 * (code / 8) + 3 * (code % 8) + interpIndex(kind, srcSize);
  // Channels times element bytes: code 17 gives 3 * 2 = 6 and code 12 gives 4 * 4 = 16.
  const int pixelBytes = (code % 8 == 0 ? 1 : code % 8 == 1 ? 3 : 4) * (code / 8 == 0 ? 1 : code / 8 == 1 ? 4 : 2);
  // Points at the first pixel of dstRoi, column included, unlike the affine path, which offsets
  // rows only. The kernels still receive dstRoi.x and dstRoi.y because the map needs absolute
  // coordinates.
  void* d = static_cast<std::uint8_t*>(pDst) + std::int64_t{dstRoi.y} * dstStep + std::int64_t{dstRoi.x} * pixelBytes;
  // Rounding up skips at most 63 bytes; the 128 spare bytes that backwardSize adds to its 8 per
  // destination column cover this.
  void* work = alignUp(pBuffer, 64);
  // The two rows lie one after the other: cf[0] to cf[3] give the source x and cf[4] to cf[7] the
  // source y.
  const double* cf = &coeffs[0][0];
  const std::int32_t xl = srcSize.width - 1, yl = srcSize.height - 1;
  if (outside) {
    // Two sets of limits go in: the clipped region decides which points are sampled, and xl and yl
    // mark the end of the image itself.
    ownpi_WarpBilinearBackClipFunc[slot](pSrc, d, srcStep, dstStep, dstRoi.x, dstRoi.y, dstRoi.width, dstRoi.height,
                                         cf, static_cast<std::int32_t>(c.x0), static_cast<std::int32_t>(c.y0),
                                         static_cast<std::int32_t>(c.x1), static_cast<std::int32_t>(c.y1), xl, yl,
                                         work);
  } else {
    // The row table has null in its nearest column, so slots divisible by 3 have to come from the
    // other table.
    const BilinearBackTableKernel k =
        slot % 3 == 0 ? ownpi_WarpBilinearBackFunc[slot] : ownpi_WarpBilinearBackRowFunc[slot];
    k(pSrc, d, srcStep, dstStep, dstRoi.x, dstRoi.y, dstRoi.width, dstRoi.height, cf, xl, yl, work);
  }
  return StatusOk;
}

namespace {

// The forward paths' source checks and destination quadrangle: the source
// origin outside the image (29), a clipped region below 2 x 2 (-57), the
// image of the clipped region under the affine matrix m or, when m is
// null, the bilinear coefficients, rejected as not convex (-56).
StatusCode forwardQuad(ImageSize srcSize, ImageRect srcRoi, const double* m, const double coeffs[2][4], Clipped* c,
                       double quad[4][2]) {
  // Has to stay ahead of the clipping: with the origin outside the image the clipped extent would
  // be zero or negative, and the caller would see the region status instead.
  if (outsideImage(srcSize, srcRoi)) return StatusSourceOutsideImage;
  *c = Clipped(srcSize, srcRoi);
  // The later steps divide by or interpolate over x1 - x0 and y1 - y0, which would be zero for a
  // single column or row. A region 2 pixels wide gives the smallest extent, 1.
  if (c->x1 - c->x0 + 1 < 2 || c->y1 - c->y0 + 1 < 2) return StatusBadSourceRect;
  const ImageRect clipped{srcRoi.x, srcRoi.y, static_cast<int>(c->x1 - c->x0 + 1), static_cast<int>(c->y1 - c->y0 + 1)};
  StatusCode qs;
  if (m != nullptr) {
    // Splits the flat matrix into the two rows the public function takes; the translation is the
    // last element of each.
    const double am[2][3] = {{m[0], m[1], m[2]}, {m[3], m[4], m[5]}};
    qs = ovkiGetAffineQuad(clipped, quad, am);
  } else {
    qs = ovkiGetBilinearQuad(clipped, quad, coeffs);
  }
  // Every failure of the quadrangle functions is reported as singular coefficients, whatever
  // status they returned.
  return qs == StatusOk ? StatusOk : StatusSingularCoefficients;
}

// Element type and channels of a layout code.
template <int Code>
struct Format {
  using T = std::conditional_t<Code / 8 == 0, std::uint8_t, std::conditional_t<Code / 8 == 1, float, std::uint16_t>>;
  // Code 17 gives 17 / 8 = 2, so std::uint16_t, and 17 % 8 = 1, so three channels.
  static constexpr int C = Code % 8 == 0 ? 1 : Code % 8 == 1 ? 3 : 4;
};

using ForwardKernel = void (*)(const void*, void*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                               const RowSpan*, const double*, const InverseCoeffs*, std::int32_t, std::int32_t, float*,
                               const std::int32_t*, std::int32_t, std::int32_t);

// Any index other than 0 or 1 selects cubic. That is enough here because the callers accept only
// nearest, linear and cubic, for which interpIndex stays within 0 to 2.
template <class T, int N>
ForwardKernel forwardKernelOf(int index) {
  return index == 0 ? forwardKernel<T, N, 0> : index == 1 ? forwardKernel<T, N, 1> : forwardKernel<T, N, 2>;
}

// The smooth-edge pass over dstRoi for the destination quadrangle, with
// the warp's spans as the written pixels.
template <int Code>
void smoothEdges(void* pDst, int dstStep, const double quad[4][2], std::int32_t orientation, const RowSpan* spans,
                 std::int32_t yFirst, std::int32_t yLast, ImageRect dstRoi) {
  using F = Format<Code>;
  // Only the span table and its row range are filled in; the remaining members stay zero. The
  // spans lie in the caller's work buffer, so this pass has to run before that buffer is reused.
  WarpSpec s{};
  s.outerSpans = const_cast<RowSpan*>(spans);
  s.outerFirstRow = yFirst, s.outerLastRow = yLast;
  smoothBorder<typename F::T, F::C>(static_cast<typename F::T*>(pDst), dstStep, quad, orientation, &s, dstRoi.x,
                                    dstRoi.y, std::int64_t{dstRoi.x} + dstRoi.width - 1,
                                    std::int64_t{dstRoi.y} + dstRoi.height - 1);
}

// The span table at the buffer rounded up to its element alignment, then
// the coordinate rows at the next multiple of 64 bytes.
struct Layout {
  // Holds yLast - yFirst + 1 entries, the first one for row yFirst.
  RowSpan* spans;
  // Points into the same caller-owned buffer as the spans, so nothing here is to be freed.
  float* coords;
};
// Called after the clipping because the start of the coordinates depends on the number of rows.
// The span address is computed just as the drivers compute it before clipping, so the table
// returned is the one already filled; changing one of the two roundings alone would break that.
Layout layout(std::uint8_t* pBuffer, std::int32_t yFirst, std::int32_t yLast) {
  RowSpan* spans = reinterpret_cast<RowSpan*>(alignUp(pBuffer, alignof(RowSpan)));
  return {spans, reinterpret_cast<float*>(alignUp(reinterpret_cast<std::uint8_t*>(spans + (yLast - yFirst + 1)), 64))};
}

}  // namespace

// Affine forward path: m maps source to destination. Underflow is masked
// while the kernel runs; the caller's mask and underflow flag come back.
template <int Code>
StatusCode warpAffine(const void* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, void* pDst, int dstStep,
                      ImageRect dstRoi, const double m[6], int interpolation, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (badSizes(srcSize, srcRoi, dstRoi)) return StatusBadSize;
  const int kind = interpolation & kKindMask;
  // The forward affine path also takes InterpCubicParam; the other drivers here refuse it.
  if (kind != InterpNearest && kind != InterpLinear && kind != InterpCubic && kind != InterpCubicParam)
    return StatusBadInterpolation;
  if (nearlySingular(m)) return StatusSingularCoefficients;
  const int index = interpIndex(kind, srcSize);
  // Clipped has no default constructor, so it is built at once. Its corners are used only after
  // forwardQuad has checked the origin and assigned them again.
  Clipped c(srcSize, srcRoi);
  double quad[4][2];
  if (const StatusCode q = forwardQuad(srcSize, srcRoi, m, nullptr, &c, quad); q != StatusOk) return q;
  // The map of the rectangle's corners onto q0, q1, q2, inverted.
  const double W = static_cast<double>(c.x1 - c.x0), H = static_cast<double>(c.y1 - c.y0);
  const double x0 = static_cast<double>(c.x0), y0 = static_cast<double>(c.y0);
  double fwd[6], inv[6];
  for (int i = 0; i < 2; ++i) {
    // Vertices 0 and 1 are the ends of the top edge and vertices 1 and 2 those of the right edge,
    // so the differences divided by the extents are the x and y slopes. A source range 0 to 9
    // landing on 0 to 18 gives 18 / 9 = 2.
    fwd[3 * i] = (quad[1][i] - quad[0][i]) / W;
    fwd[3 * i + 1] = (quad[2][i] - quad[1][i]) / H;
    // Picks the translation so that the corner (x0, y0) lands exactly on vertex 0.
    fwd[3 * i + 2] = quad[0][i] - x0 * fwd[3 * i] - y0 * fwd[3 * i + 1];
  }
  // The kernels walk over destination pixels and need the way back to the source, hence the
  // inverse.
  inverseAffine(fwd, inv);
  const std::int32_t orientation = quadOrientation(quad);
  std::int32_t yFirst = 0, yLast = -1;
  RowSpan* spans = reinterpret_cast<RowSpan*>(alignUp(pBuffer, alignof(RowSpan)));
  if (!quadRows(quad, spans, dstRoi, &yFirst, &yLast)) return StatusNoDestinationOverlap;
  const Layout l = layout(pBuffer, yFirst, yLast);
  // The saved word decides afterwards what is undone, so it must be read before the first change.
  // In the SSE control word 0x800 masks the underflow exception and 0x10 is its sticky flag.
  const std::uint32_t saved = ps_get_ssx();
  if ((saved & 0x800) == 0) ps_set_ssx(saved | 0x800, 0x1F80);
  affineKernel(Code, index)(pSrc, static_cast<std::uint8_t*>(pDst) + std::int64_t{yFirst} * dstStep, srcStep, dstStep,
                            yFirst, yLast, l.spans, inv, srcSize.width - 1, srcSize.height - 1, l.coords);
  const std::uint32_t now = ps_get_ssx();
  // Starts from the current word and not the saved one, and clears the mask only if the caller had
  // it clear.
  if ((saved & 0x800) == 0) ps_set_ssx(now & ~0x800u, 0x1F80);
  // Removes the underflow flag only when the kernel raised it. A flag that was already set on
  // entry stays, and so do other flags raised meanwhile.
  if ((saved & 0x10) == 0 && (now & 0x10) != 0) ps_set_ssx(now & ~0x10u, 0x3F);
  // Comes after the kernel, whose output it works on, and uses the same spans that the kernel was
  // given.
  if (interpolation & InterpSmoothEdge) smoothEdges<Code>(pDst, dstStep, quad, orientation, l.spans, yFirst, yLast, dstRoi);
  return StatusOk;
}

// Bilinear forward path.
template <int Code>
StatusCode warpBilinear(const void* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, void* pDst, int dstStep,
                        ImageRect dstRoi, const double coeffs[2][4], int interpolation, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (badSizes(srcSize, srcRoi, dstRoi)) return StatusBadSize;
  // Unlike the affine driver, this one checks the steps itself, after the null and size checks.
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int kind = interpolation & kKindMask;
  if (kind != InterpNearest && kind != InterpLinear && kind != InterpCubic) return StatusBadInterpolation;
  Clipped c(srcSize, srcRoi);
  double quad[4][2];
  if (const StatusCode q = forwardQuad(srcSize, srcRoi, nullptr, coeffs, &c, quad); q != StatusOk) return q;
  InverseCoeffs rec;
  std::int32_t mode = 0;
  const std::int32_t orientation = quadOrientation(quad);
  // Prepares the inverse map from the destination quadrangle to the clipped source rectangle. The
  // kernel needs rec, mode and root together, since they all come from this one call.
  const std::int32_t root = inverseRecord(quad, orientation, static_cast<double>(c.x0), static_cast<double>(c.y0),
                                          static_cast<double>(c.x1), static_cast<double>(c.y1), &rec, &mode);
  std::int32_t yFirst = 0, yLast = -1;
  RowSpan* spans = reinterpret_cast<RowSpan*>(alignUp(pBuffer, alignof(RowSpan)));
  // Calls clipQuad directly because the orientation is already at hand for inverseRecord; the
  // limits are those of quadRows.
  if (!clipQuad(quad, orientation, spans, &yFirst, &yLast, dstRoi.x, dstRoi.y, std::int64_t{dstRoi.x} + dstRoi.width - 1,
                std::int64_t{dstRoi.y} + dstRoi.height - 1))
    return StatusNoDestinationOverlap;
  const Layout l = layout(pBuffer, yFirst, yLast);
  using F = Format<Code>;
  // The first null says that the inverse already yields source coordinates, with no unit-square
  // step; the second says that there is no clip box to test against. warpQuad fills both when it
  // needs them.
  forwardKernelOf<typename F::T, F::C>(interpIndex(kind, srcSize))(
      pSrc, static_cast<std::uint8_t*>(pDst) + std::int64_t{yFirst} * dstStep, srcStep, dstStep, yFirst, yLast, l.spans,
      nullptr, &rec, mode, root, l.coords, nullptr, srcSize.width - 1, srcSize.height - 1);
  if (interpolation & InterpSmoothEdge) smoothEdges<Code>(pDst, dstStep, quad, orientation, l.spans, yFirst, yLast, dstRoi);
  return StatusOk;
}

namespace {

// Size of the forward paths: spans of the destination rows and one
// coordinate row of the destination width, aligned.
StatusCode forwardSize(ImageSize srcSize, ImageRect srcRoi, ImageRect dstRoi, const double coeffs[2][4], int kind,
                       std::int32_t* size) {
  // The same exact zero test as in entry, so the query follows the path the warp will take.
  const bool affine = coeffs[0][0] == 0 && coeffs[1][0] == 0;
  const bool ok = kind == InterpNearest || kind == InterpLinear || kind == InterpCubic ||
                  (affine && kind == InterpCubicParam);
  if (!ok) return StatusBadInterpolation;
  const double m[6] = {coeffs[0][1], coeffs[0][2], coeffs[0][3], coeffs[1][1], coeffs[1][2], coeffs[1][3]};
  // Only the affine driver has a singularity test, so the query applies it only there as well.
  if (affine && nearlySingular(m)) return StatusSingularCoefficients;
  Clipped c(srcSize, srcRoi);
  double quad[4][2];
  if (const StatusCode q = forwardQuad(srcSize, srcRoi, affine ? m : nullptr, coeffs, &c, quad); q != StatusOk) return q;
  std::int32_t yFirst = 0, yLast = -1;
  // The null table asks for the row range only. The size then counts 8 bytes per column, 8 per row
  // and the alignment slack. For width 100 and rows 0 to 9 it is 800 + 128 + (72 + 55) / 32 * 32 =
  // 800 + 128 + 96 = 1024.
  if (!quadRows(quad, nullptr, dstRoi, &yFirst, &yLast)) return StatusNoDestinationOverlap;
  *size = 8 * dstRoi.width + 128 + (8 * (yLast - yFirst) + 55) / 32 * 32;
  return StatusOk;
}

StatusCode backwardSize(ImageSize srcSize, ImageRect srcRoi, ImageRect dstRoi, const double coeffs[2][4], int kind,
                        std::int32_t* size) {
  // These two tests come before the split, so they apply to the affine and the bilinear path
  // alike.
  if (kind != InterpNearest && kind != InterpLinear && kind != InterpCubic) return StatusBadInterpolation;
  if (outsideImage(srcSize, srcRoi)) return StatusSourceOutsideImage;
  // The bilinear path keeps no spans, only one work row of two floats per destination column.
  // Singular coefficients and a missing overlap are not looked for here, so the warp can still
  // return those after a successful query.
  if (coeffs[0][0] != 0 || coeffs[1][0] != 0) {
    *size = 8 * dstRoi.width + 128;
    return StatusOk;
  }
  const double m[6] = {coeffs[0][1], coeffs[0][2], coeffs[0][3], coeffs[1][1], coeffs[1][2], coeffs[1][3]};
  if (nearlySingular(m)) return StatusSingularCoefficients;
  double quad[4][2];
  if (!affineBackQuad(m, Clipped(srcSize, srcRoi), quad)) return StatusSingularCoefficients;
  std::int32_t yFirst = 0, yLast = -1;
  // The row count sets the size: 88 bytes plus 8 per row after the first, and for cubic a work row
  // on top. With width 100 and 10 rows, cubic needs 800 + 152 + 72 = 1024 bytes, nearest and
  // linear 88 + 72 = 160.
  if (!quadRows(quad, nullptr, dstRoi, &yFirst, &yLast)) return StatusNoDestinationOverlap;
  *size = (kind == InterpCubic ? 8 * dstRoi.width + 152 : 88) + 8 * (yLast - yFirst);
  return StatusOk;
}

// a ~ b in the drivers' relative sense.
bool near(double a, double b) {
  // The difference is measured relative to a, so the order of the arguments matters. Values of a
  // at or below 1e-200 in size, zero included, would make the division useless and switch to an
  // absolute limit on b. near(100, 100.000000005) holds, as 5e-9 / 100 = 5e-11.
  return std::fabs(a) <= 1e-200 ? std::fabs(b) <= 1e-10 : std::fabs((a - b) / a) <= 1e-10;
}

// Two vertex orders are accepted: the edge from vertex 0 to 1 runs horizontally in the first line
// and vertically in the second. The direction of travel does not matter here.
bool rectangle(const double q[4][2]) {
  return (near(q[0][0], q[3][0]) && near(q[1][0], q[2][0]) && near(q[0][1], q[1][1]) && near(q[2][1], q[3][1])) ||
         (near(q[0][1], q[3][1]) && near(q[1][1], q[2][1]) && near(q[0][0], q[1][0]) && near(q[2][0], q[3][0]));
}

// Narrows a rectangle to the order that starts at the smallest x and y and goes along x first.
// Callers rely on this when they read the limits from vertices 0 and 2 alone. The same square
// started at (9, 0) and going down fails, because its first edge does not grow in x.
bool upright(const double q[4][2]) {
  return rectangle(q) && q[0][1] < q[3][1] && q[1][0] > q[0][0] && quadOrientation(q) == 1;
}

}  // namespace

// The quadrangle checks after the sizes: the interpolation, each
// quadrangle's convexity (-58), the source origin (29).
static StatusCode quadChecks(int kind, ImageSize srcSize, ImageRect srcRoi, const double srcQuad[4][2],
                             const double dstQuad[4][2]) {
  // Runs before the geometry, so a bad kind wins over a degenerate quadrangle, which in turn wins
  // over a source origin outside the image.
  if (kind != InterpNearest && kind != InterpLinear && kind != InterpCubic) return StatusBadInterpolation;
  // Both quadrangles share one status, so the caller cannot tell which was rejected.
  for (const auto* q : {srcQuad, dstQuad}) {
    const int cq = checkQuad(q);
    if (cq == -4 || cq == -5) return StatusDegenerateQuad;
  }
  return outsideImage(srcSize, srcRoi) ? StatusSourceOutsideImage : StatusOk;
}

// Dispatches to the query that matches the direction. The result is stored only after success, so
// on any error the caller's variable keeps its old value.
StatusCode bufferSize(ImageSize srcSize, ImageRect srcRoi, ImageRect dstRoi, int direction, const double coeffs[2][4],
                      int interpolation, int* pBufSize) {
  if (pBufSize == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (badSizes(srcSize, srcRoi, dstRoi)) return StatusBadSize;
  if (direction < 0 || direction > 1) return StatusBadWarpDirection;
  std::int32_t size = 0;
  const int kind = interpolation & kKindMask;
  const StatusCode st = direction == WarpBackward ? backwardSize(srcSize, srcRoi, dstRoi, coeffs, kind, &size)
                                                  : forwardSize(srcSize, srcRoi, dstRoi, coeffs, kind, &size);
  if (st != StatusOk) return st;
  *pBufSize = size;
  return StatusOk;
}

// Repeats the geometry checks and the path choice of warpQuad, since the two paths lay out the
// buffer differently. A change to the layout or to the upright test there has to be made here too.
StatusCode quadBufferSize(ImageSize srcSize, ImageRect srcRoi, const double srcQuad[4][2], ImageRect dstRoi,
                          const double dstQuad[4][2], int interpolation, int* pBufSize) {
  if (pBufSize == nullptr || srcQuad == nullptr || dstQuad == nullptr) return StatusNullPointer;
  if (badSizes(srcSize, srcRoi, dstRoi)) return StatusBadSize;
  const int kind = interpolation & kKindMask;
  if (const StatusCode q = quadChecks(kind, srcSize, srcRoi, srcQuad, dstQuad); q != StatusOk) return q;
  const Clipped c(srcSize, srcRoi);
  const double dx1 = static_cast<double>(std::int64_t{dstRoi.x} + dstRoi.width - 1);
  const double dy1 = static_cast<double>(std::int64_t{dstRoi.y} + dstRoi.height - 1);
  if (missesBox(srcQuad, static_cast<double>(c.x0), static_cast<double>(c.y0), static_cast<double>(c.x1),
                static_cast<double>(c.y1)) ||
      missesBox(dstQuad, dstRoi.x, dstRoi.y, dx1, dy1))
    return StatusNoDestinationOverlap;
  std::int32_t size = 0;
  if (upright(dstQuad)) {
    const double xMin = std::fmax(dstQuad[0][0], dstRoi.x), xMax = std::fmin(dstQuad[2][0], dx1);
    const double yMin = std::fmax(dstQuad[0][1], dstRoi.y), yMax = std::fmin(dstQuad[2][1], dy1);
    if (xMax < xMin || yMax < yMin) return StatusNoDestinationOverlap;
    // Rounding inward keeps only whole pixel positions within the limits: 2.3 to 7.8 gives columns
    // 3 to 7.
    const std::int32_t xFirst = static_cast<std::int32_t>(std::ceil(xMin)), xLast = static_cast<std::int32_t>(std::floor(xMax));
    const std::int32_t yFirst = static_cast<std::int32_t>(std::ceil(yMin)), yLast = static_cast<std::int32_t>(std::floor(yMax));
    // A rectangle lying between two pixel positions, say 2.2 to 2.8, rounds to 3 and 2 and covers
    // nothing.
    if (xLast < xFirst || yLast < yFirst) return StatusNoDestinationOverlap;
    // One work row of 8 bytes per column. The column count less one is rounded down to a multiple
    // of 32, and 320 covers up to 32 more columns (256 bytes) plus 64 for alignment. For 40
    // columns: 8 * 32 + 320 = 576, against 320 bytes of data.
    size = 8 * ((xLast - xFirst) / 32 * 32) + 320;
  } else {
    std::int32_t yFirst = 0, yLast = -1;
    if (!quadRows(dstQuad, nullptr, dstRoi, &yFirst, &yLast)) return StatusNoDestinationOverlap;
    // Matches the layout in warpQuad: coordinates padded to 256 bytes, then 8 bytes per row, with
    // 64 for alignment inside the 72. For width 100 and 10 rows: 1024 + 72 + 72 = 1168.
    size = (8 * dstRoi.width + 255) / 256 * 256 + 72 + 8 * (yLast - yFirst);
  }
  *pBufSize = size;
  return StatusOk;
}

// Quadrangle warp: the destination pixels inside dstQuad take the source
// at the point of srcQuad with the same unit-square parameters. An upright
// rectangle as dstQuad maps straight onto srcQuad by the backward kernels;
// an upright srcQuad inside the source region inverts dstQuad straight
// into source coordinates; otherwise the parameters are inverted and
// carried into srcQuad. Pixels whose point leaves the source region keep
// their values when srcQuad reaches outside it.
template <int Code>
StatusCode warpQuad(const void* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2],
                    void* pDst, int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation,
                    std::uint8_t* pBuffer) {
  if (srcQuad == nullptr || dstQuad == nullptr || pSrc == nullptr || pDst == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  if (badSizes(srcSize, srcRoi, dstRoi)) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int kind = interpolation & kKindMask;
  if (const StatusCode q = quadChecks(kind, srcSize, srcRoi, srcQuad, dstQuad); q != StatusOk) return q;
  const Clipped c(srcSize, srcRoi);
  const double x0 = static_cast<double>(c.x0), y0 = static_cast<double>(c.y0);
  const double x1 = static_cast<double>(c.x1), y1 = static_cast<double>(c.y1);
  bool outside = false;
  // Tested against the clipped region, not the image. The result picks the clip kernels, supplies
  // the box to the forward kernel and switches off both the direct inverse and the edge smoothing.
  for (int v = 0; v < 4; ++v)
    outside = outside || srcQuad[v][0] < x0 || srcQuad[v][1] < y0 || srcQuad[v][0] > x1 || srcQuad[v][1] > y1;
  const double dx1 = static_cast<double>(std::int64_t{dstRoi.x} + dstRoi.width - 1);
  const double dy1 = static_cast<double>(std::int64_t{dstRoi.y} + dstRoi.height - 1);
  // A cheap early exit for either quadrangle; the clipping below can still find that no pixel is
  // covered.
  if (missesBox(srcQuad, x0, y0, x1, y1) || missesBox(dstQuad, dstRoi.x, dstRoi.y, dx1, dy1))
    return StatusNoDestinationOverlap;
  using F = Format<Code>;
  const int index = interpIndex(kind, srcSize);
  const int slot = 18 * (Code / 8) + 3 * (Code % 8) + index;
  const std::int32_t lastX = srcSize.width - 1, lastY = srcSize.height - 1;
  const std::int32_t box[4] = {static_cast<std::int32_t>(c.x0), static_cast<std::int32_t>(c.y0),
                               static_cast<std::int32_t>(c.x1), static_cast<std::int32_t>(c.y1)};
  if (upright(dstQuad)) {
    const double xMin = std::fmax(dstQuad[0][0], dstRoi.x), xMax = std::fmin(dstQuad[2][0], dx1);
    const double yMin = std::fmax(dstQuad[0][1], dstRoi.y), yMax = std::fmin(dstQuad[2][1], dy1);
    if (xMax < xMin || yMax < yMin) return StatusNoDestinationOverlap;
    double k[2][4];
    // Uses the corners of the whole destination rectangle, not the clipped ones. Clipping to
    // dstRoi only limits which pixels are computed and must not shift the map.
    bilinearCoeffs(srcQuad, dstQuad[0][0], dstQuad[0][1], dstQuad[2][0], dstQuad[2][1], k);
    const std::int32_t xs = static_cast<std::int32_t>(std::ceil(xMin)), xe = static_cast<std::int32_t>(std::floor(xMax));
    const std::int32_t ys = static_cast<std::int32_t>(std::ceil(yMin)), ye = static_cast<std::int32_t>(std::floor(yMax));
    if (xe < xs || ye < ys) return StatusNoDestinationOverlap;
    // Advances to the first covered pixel by row and column; ys and xs are still passed on because
    // the coefficients expect absolute positions.
    void* d = static_cast<std::uint8_t*>(pDst) + std::int64_t{ys} * dstStep +
              std::int64_t{xs} * F::C * static_cast<std::int64_t>(sizeof(typename F::T));
    void* work = alignUp(pBuffer, 64);
    if (outside)
      ownpi_WarpBilinearBackClipFunc[slot](pSrc, d, srcStep, dstStep, xs, ys, xe - xs + 1, ye - ys + 1, &k[0][0],
                                           box[0], box[1], box[2], box[3], lastX, lastY, work);
    else
      (index == 0 ? ownpi_WarpBilinearBackFunc[slot] : ownpi_WarpBilinearBackRowFunc[slot])(
          pSrc, d, srcStep, dstStep, xs, ys, xe - xs + 1, ye - ys + 1, &k[0][0], lastX, lastY, work);
    // An upright destination leaves here, so the smooth-edge pass below is not run for it.
    return StatusOk;
  }
  InverseCoeffs rec;
  std::int32_t mode = 0;
  const std::int32_t orientation = quadOrientation(dstQuad);
  double unit[2][4];
  // Both conditions are needed: the direct inverse describes srcQuad by two opposite corners, and
  // the region test is skipped only when it lies fully inside.
  const bool direct = upright(srcQuad) && !outside;
  std::int32_t root;
  if (direct) {
    root = inverseRecord(dstQuad, orientation, srcQuad[0][0], srcQuad[0][1], srcQuad[2][0], srcQuad[2][1], &rec, &mode);
  } else {
    for (int i = 0; i < 2; ++i) {
      const double s0 = srcQuad[0][i], s1 = srcQuad[1][i], s2 = srcQuad[2][i], s3 = srcQuad[3][i];
      // Bilinear coefficients from the unit square to srcQuad in the order uv, u, v, constant. At
      // (1, 0) they give s0 + (s1 - s0) = s1, at (0, 1) s3, and at (1, 1) the sum reduces to s2.
      unit[i][0] = s0 - s1 + s2 - s3, unit[i][1] = s1 - s0, unit[i][2] = s3 - s0, unit[i][3] = s0;
    }
    root = inverseRecord(dstQuad, orientation, 0, 0, 1, 1, &rec, &mode);
  }
  // The coordinate rows at the buffer rounded up to 64 bytes, the spans
  // after them.
  float* coords = reinterpret_cast<float*>(alignUp(pBuffer, 64));
  // Here the coordinates come first, so the place of the spans depends on the width alone and is
  // known before the rows are clipped. For width 100 the 200 floats are padded to 256, putting the
  // spans 1024 bytes after coords.
  RowSpan* spans = reinterpret_cast<RowSpan*>(coords + (2 * std::int64_t{dstRoi.width} + 63) / 64 * 64);
  std::int32_t yFirst = 0, yLast = -1;
  // dx1 and dy1 came from integers small enough for a double to hold exactly, so the casts give
  // back the same limits.
  if (!clipQuad(dstQuad, orientation, spans, &yFirst, &yLast, dstRoi.x, dstRoi.y, static_cast<std::int64_t>(dx1),
                static_cast<std::int64_t>(dy1)))
    return StatusNoDestinationOverlap;
  forwardKernelOf<typename F::T, F::C>(index)(pSrc, static_cast<std::uint8_t*>(pDst) + std::int64_t{yFirst} * dstStep,
                                              srcStep, dstStep, yFirst, yLast, spans, direct ? nullptr : &unit[0][0],
                                              &rec, mode, root, coords, outside ? box : nullptr, lastX, lastY);
  // Rectangles in any vertex order are left unsmoothed, and so are warps that needed the clip box.
  if ((interpolation & InterpSmoothEdge) && !rectangle(dstQuad) && !outside)
    smoothEdges<Code>(pDst, dstStep, dstQuad, orientation, spans, yFirst, yLast, dstRoi);
  return StatusOk;
}

// The exported warps: null coefficients first, then the affine path when
// both xy terms are zero (its steps checked here), else the bilinear one.
template <int Code, bool Backward>
StatusCode entry(const void* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, void* pDst, int dstStep,
                 ImageRect dstRoi, const double coeffs[2][4], int interpolation, std::uint8_t* pBuffer) {
  // Has to come first, because the choice of path below already reads the coefficients.
  if (coeffs == nullptr) return StatusNullPointer;
  if (coeffs[0][0] == 0 && coeffs[1][0] == 0) {
    // On the affine path a bad step is thus reported before null images or bad sizes, whereas the
    // bilinear drivers check it after both.
    if (srcStep < 1 || dstStep < 1) return StatusBadStep;
    const double m[6] = {coeffs[0][1], coeffs[0][2], coeffs[0][3], coeffs[1][1], coeffs[1][2], coeffs[1][3]};
    // Decided at compile time. The backward drivers take the code as an argument, while the
    // forward ones are instantiated for each code.
    if constexpr (Backward)
      return warpAffineBack(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, Code, m, interpolation, pBuffer);
    else
      return warpAffine<Code>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, m, interpolation, pBuffer);
  }
  if constexpr (Backward)
    return warpBilinearBack(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, Code, coeffs, interpolation, pBuffer);
  else
    return warpBilinear<Code>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, coeffs, interpolation, pBuffer);
}

}  // namespace ovk::image::warp::bilinear

using ovk::image::warp::bilinear::entry;
using ovk::image::warp::bilinear::warpQuad;

extern "C" {

// The nine formats: name, element, layout, type-and-layout code.
#define OVK_BILINEAR_FORMATS(X) \
  X(8u, uint8_t, C1, 0)         \
  X(8u, uint8_t, C3, 1)         \
  X(8u, uint8_t, C4, 4)         \
  X(32f, float, C1, 8)          \
  X(32f, float, C3, 9)          \
  X(32f, float, C4, 12)         \
  X(16u, uint16_t, C1, 16)      \
  X(16u, uint16_t, C3, 17)      \
  X(16u, uint16_t, C4, 20)

// Generates the forward, backward and quadrangle function of one format. The element type serves
// only the public signature; the pointers then pass as void, so the code alone selects the kernels
// and has to agree with T and the layout name.
#define OVK_BILINEAR_WARPS(t, T, c, code)                                                                          \
  OVK_API StatusCode ovkiWarpBilinear_##t##_##c##R(const T* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, \
                                                   T* pDst, int dstStep, ImageRect dstRoi, const double coeffs[2][4], \
                                                   int interpolation, uint8_t* pBuffer) {                          \
    return entry<code, false>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, coeffs, interpolation, pBuffer);     \
  }                                                                                                                \
  OVK_API StatusCode ovkiWarpBilinearBack_##t##_##c##R(const T* pSrc, ImageSize srcSize, int srcStep,             \
                                                       ImageRect srcRoi, T* pDst, int dstStep, ImageRect dstRoi,   \
                                                       const double coeffs[2][4], int interpolation,              \
                                                       uint8_t* pBuffer) {                                        \
    return entry<code, true>(pSrc, srcSize, srcStep, srcRoi, pDst, dstStep, dstRoi, coeffs, interpolation, pBuffer);     \
  }                                                                                                                \
  OVK_API StatusCode ovkiWarpBilinearQuad_##t##_##c##R(                                                         \
      const T* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double srcQuad[4][2], T* pDst,        \
      int dstStep, ImageRect dstRoi, const double dstQuad[4][2], int interpolation, uint8_t* pBuffer) {          \
    return warpQuad<code>(pSrc, srcSize, srcStep, srcRoi, srcQuad, pDst, dstStep, dstRoi, dstQuad, interpolation, \
                          pBuffer);                                                                                \
  }
// Expands to 27 exported functions, three for each format. The entry (16u, uint16_t, C3, 17), for
// instance, yields ovkiWarpBilinear_16u_C3R with entry<17, false>.
OVK_BILINEAR_FORMATS(OVK_BILINEAR_WARPS)
#undef OVK_BILINEAR_WARPS
#undef OVK_BILINEAR_FORMATS

OVK_API StatusCode ovkiWarpBilinearGetBufferSize(ImageSize srcSize, ImageRect srcRoi, ImageRect dstRoi, int direction,
                                                 const double coeffs[2][4], int interpolation, int* pBufSize) {
  return ovk::image::warp::bilinear::bufferSize(srcSize, srcRoi, dstRoi, direction, coeffs, interpolation, pBufSize);
}

// Needs the same sizes, quadrangles and interpolation as the warp that will use the buffer, since
// the result depends on the clipped rows or columns.
OVK_API StatusCode ovkiWarpBilinearQuadGetBufferSize(ImageSize srcSize, ImageRect srcRoi, const double srcQuad[4][2],
                                                     ImageRect dstRoi, const double dstQuad[4][2], int interpolation,
                                                     int* pBufSize) {
  return ovk::image::warp::bilinear::quadBufferSize(srcSize, srcRoi, srcQuad, dstRoi, dstQuad, interpolation,
                                                    pBufSize);
}

}  // extern "C"
