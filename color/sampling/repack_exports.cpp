// Sampling conversions that move bytes only: 4:2:2 repacking and component
// reordering, 4:2:2 to 4:1:1 by decimation, 4:2:2 to gray, the 4:1:1
// conversions and the 4:2:0 plane layouts. Entries test pointers, then the
// size, round the size down to the samplings' blocks and walk the rows; no
// step is tested, and a height the entry does not test converts no row when
// it is 0 or below.
#include "color/sampling/rows.h"
#include "ovkcc.h"

namespace ovk::sampling {
namespace {

// Rearranges 8-bit YCbCr images between packed, two-plane and three-plane layouts without
// computing new sample values. The exported entries choose component order and optional checks by
// template argument or flag; the conversion behind them validates, then hands a lambda to eachRow,
// which calls it in place for rows 0 to h - 1. Between 4:1:1 and 4:2:0 the chroma sample count
// stays the same, since two quarter-width rows fill one half-width row, whereas 4:2:2 to 4:1:1
// drops every second chroma sample. Nothing is kept between calls.
template <class F>
void eachRow(int h, F&& f) {
  for (int r = 0; r < h; ++r) f(r);
}

// ---- 4:2:2 repacking and component reordering -----------------------------

// Packed pairs of order S into planes Y, Cb, Cr.
template <int S>
StatusCode c2ToP3(const u8* src, int ss, Dst3 dst, const int* ds, ImageSize roi, bool stepArray) {
  // stepArray makes a null step array an error of its own; with the flag false the caller must
  // pass a valid array, since ds is read for the first row. Pointers come before the size, so a
  // null src with width 0 reports StatusNullPointer.
  if (src == nullptr || null3(dst) || (stepArray && ds == nullptr)) return StatusNullPointer;
  if (roi.width < 2 || roi.height < 1) return StatusBadSize;
  // The division drops an odd last column: width 7 gives 3 pairs, so a row reads 12 bytes and
  // writes 6 luma, 3 Cb and 3 Cr bytes.
  const int pairs = roi.width / 2;
  eachRow(roi.height, [&](int r) {
    unpackPairs<S>(rowOf(src, ss, r), rowOf(dst[0], ds[0], r), rowOf(dst[1], ds[1], r), rowOf(dst[2], ds[2], r), pairs);
  });
  return StatusOk;
}

// Planes Y, Cb, Cr into packed pairs of order D.
template <int D>
StatusCode p3ToC2(Src3 src, const int* ss, u8* dst, int ds, ImageSize roi, bool testHeight) {
  if (null3(src) || dst == nullptr) return StatusNullPointer;
  // Without testHeight a height of 0 passes, eachRow runs no row and the result is StatusOk; with
  // it the same call gives StatusBadSize.
  if (roi.width < 2 || (testHeight && roi.height < 1)) return StatusBadSize;
  const int pairs = roi.width / 2;
  eachRow(roi.height, [&](int r) {
    // The planes are handed over as Y, Cb, Cr whatever the output order; D alone decides the byte
    // places, so another packed order means another template argument, not swapped planes.
    packPairs<D>(rowOf(src[0], ss[0], r), rowOf(src[1], ss[1], r), rowOf(src[2], ss[2], r), rowOf(dst, ds, r), pairs);
  });
  return StatusOk;
}

// S says where the components are read and D where they are written, so one row loop serves the
// reorderings. An odd last pixel is left out: width 5 moves 2 pairs, 8 bytes a row.
template <int S, int D>
StatusCode c2ToC2(const u8* src, int ss, u8* dst, int ds, ImageSize roi, bool testHeight) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (roi.width < 2 || (testHeight && roi.height < 1)) return StatusBadSize;
  eachRow(roi.height, [&](int r) { repackPairs<S, D>(rowOf(src, ss, r), rowOf(dst, ds, r), roi.width / 2); });
  return StatusOk;
}

// ---- 4:2:2 to 4:1:1 --------------------------------------------------------

StatusCode p3To411P3(Src3 src, const int* ss, Dst3 dst, const int* ds, ImageSize roi) {
  if (null3(src) || null3(dst)) return StatusNullPointer;
  if (roi.width < 4) return StatusBadSize;
  // One Cb and one Cr serve four pixels in 4:1:1, so the width is cut to whole groups: 10 becomes
  // 8, giving 8 luma and 2 samples of each chroma per row.
  const int w = roi.width & ~3;
  copyRows(src[0], ss[0], dst[0], ds[0], w, roi.height);
  eachRow(roi.height, [&](int r) {
    // With a null second output split2 keeps samples 0, 2, 4 and drops the ones between, with no
    // averaging: for w = 8 the chroma row c0 c1 c2 c3 becomes c0 c2.
    for (int p = 1; p <= 2; ++p) split2(rowOf(src[p], ss[p], r), rowOf(dst[p], ds[p], r), nullptr, w / 4);
  });
  return StatusOk;
}

StatusCode p3To411P2(Src3 src, const int* ss, u8* y, int ys, u8* c, int cs, ImageSize roi) {
  if (null3(src) || y == nullptr || c == nullptr) return StatusNullPointer;
  if (roi.width < 4) return StatusBadSize;
  const int w = roi.width & ~3;
  // cross2 pairs the even samples of the two chroma rows, and the null output discards the odd
  // ones: w = 8 writes Cb0 Cr0 Cb2 Cr2, that is w / 2 bytes in a row of c.
  eachRow(roi.height,
          [&](int r) { cross2(rowOf(src[1], ss[1], r), rowOf(src[2], ss[2], r), rowOf(c, cs, r), nullptr, w / 4); });
  // Luma is copied after the chroma, the reverse of p3To411P3; the order shows only where a
  // destination overlaps a source.
  copyRows(src[0], ss[0], y, ys, w, roi.height);
  return StatusOk;
}

template <int S>
StatusCode c2To411P3(const u8* src, int ss, Dst3 dst, const int* ds, ImageSize roi, bool testHeight) {
  if (src == nullptr || null3(dst)) return StatusNullPointer;
  if (roi.width < 4 || (testHeight && roi.height < 1)) return StatusBadSize;
  // A group is two packed pairs, 8 bytes, giving four luma samples, one Cb and one Cr. Width 11
  // makes 2 groups, so a row reads 16 bytes and the last 3 pixels are left out.
  const int groups = roi.width / 4;
  eachRow(roi.height, [&](int r) {
    unpackGroups<S>(rowOf(src, ss, r), rowOf(dst[0], ds[0], r), rowOf(dst[1], ds[1], r), rowOf(dst[2], ds[2], r),
                    groups);
  });
  return StatusOk;
}

StatusCode c2To411P2(const u8* src, int ss, u8* y, int ys, u8* c, int cs, ImageSize roi) {
  if (src == nullptr || y == nullptr || c == nullptr) return StatusNullPointer;
  if (roi.width < 4) return StatusBadSize;
  eachRow(roi.height, [&](int r) {
    // The null last output makes the c row the interleaved chroma destination, two bytes (Cb, Cr)
    // a group: width 8 gives 8 luma and 4 chroma bytes. The division rounds the width down here,
    // so no separate w is needed.
    unpackGroups<kOrdYCbCr>(rowOf(src, ss, r), rowOf(y, ys, r), rowOf(c, cs, r), nullptr, roi.width / 4);
  });
  return StatusOk;
}

// ---- 4:2:2 to gray -----------------------------------------------------------

StatusCode toGray(const u8* src, int ss, u8* dst, int ds, ImageSize roi) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  // Width 1 is accepted, unlike in the other 4:2:2 conversions, because each pixel carries its own
  // luma byte and no chroma pair has to be complete.
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // Keeps the first byte of each two-byte pixel, so the source must have luma first: Y0 Cb Y1 Cr
  // gives Y0 Y1. The count is in pixels and is not rounded: width 5 reads 10 bytes and writes 5.
  eachRow(roi.height, [&](int r) { split2(rowOf(src, ss, r), rowOf(dst, ds, r), nullptr, roi.width); });
  return StatusOk;
}

// ---- 4:1:1 conversions -----------------------------------------------------

// W and H of a 4:1:1 conversion: the width to a multiple of 4, the height to
// even where 4:2:0 is involved (and then at least 2).
bool sized411(ImageSize roi, bool with420, int& w, int& h) {
  // On false w and h are left unset, so a caller must return before reading them.
  if (roi.width < 4 || (with420 && roi.height < 2)) return false;
  w = roi.width & ~3;
  // Two 4:1:1 chroma rows share one 4:2:0 row, so an odd last row has no partner: height 7 becomes
  // 6. Without 4:2:0 the height passes through unchanged, even 0 or below, and the caller then
  // loops over no row and returns StatusOk.
  h = with420 ? roi.height & ~1 : roi.height;
  return true;
}

// Folds each two chroma rows into one by interleaving, so both rows survive in full and nothing is
// averaged; from420P2To411P3 unfolds the same pattern from a two-plane source.
StatusCode from411P3To420P3(Src3 src, const int* ss, Dst3 dst, const int* ds, ImageSize roi) {
  if (null3(src) || null3(dst)) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, true, w, h)) return StatusBadSize;
  const Planes s = planes(src, ss, false);
  const OutPlanes d = outPlanes(dst, ds, false);
  copyRows(s.y, s.ys, d.y, d.ys, w, h);
  eachRow(h / 2, [&](int j) {
    // Sample 2i comes from row 2j and sample 2i + 1 from row 2j + 1: for w = 8, rows a0 a1 and b0
    // b1 become a0 b0 a1 b1, which is the w / 2 samples a 4:2:0 row needs.
    join2(rowOf(s.cb, s.cbs, 2 * j), rowOf(s.cb, s.cbs, 2 * j + 1), rowOf(d.cb, d.cbs, j), w / 4);
    join2(rowOf(s.cr, s.crs, 2 * j), rowOf(s.cr, s.crs, 2 * j + 1), rowOf(d.cr, d.crs, j), w / 4);
  });
  return StatusOk;
}

// Does the folding of from411P3To420P3 and the joining of Cb with Cr in one step, so no
// intermediate planes are needed.
StatusCode from411P3To420P2(Src3 src, const int* ss, u8* y, int ys, u8* c, int cs, ImageSize roi) {
  if (null3(src) || y == nullptr || c == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, true, w, h)) return StatusBadSize;
  const Planes s = planes(src, ss, false);
  copyRows(s.y, s.ys, y, ys, w, h);
  eachRow(h / 2, [&](int j) {
    // The argument order sets the byte order: Cb and Cr of row 2j, then Cb and Cr of row 2j + 1.
    // Swapping the middle two would break the Cb, Cr pairs. Each of the w / 4 steps writes 4
    // bytes, so a row of c takes w bytes.
    join4(rowOf(s.cb, s.cbs, 2 * j), rowOf(s.cr, s.crs, 2 * j), rowOf(s.cb, s.cbs, 2 * j + 1), rowOf(s.cr, s.crs, 2 * j + 1), rowOf(c, cs, j), w / 4);
  });
  return StatusOk;
}

StatusCode from411P2To420P3(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, bool crFirst,
                            ImageSize roi) {
  if (y == nullptr || c == nullptr || null3(dst)) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, true, w, h)) return StatusBadSize;
  // crFirst only settles which destination plane and step are called cb and cr; the loop below is
  // the same for both plane orders.
  const OutPlanes d = outPlanes(dst, ds, crFirst);
  copyRows(y, ys, d.y, d.ys, w, h);
  // Works as a 2 by 2 transpose: from pairs (Cb0, Cr0) in row 2j and (Cb1, Cr1) in row 2j + 1, the
  // cb row gets Cb0 Cb1 and the cr row Cr0 Cr1.
  eachRow(h / 2, [&](int j) { cross2(rowOf(c, cs, 2 * j), rowOf(c, cs, 2 * j + 1), rowOf(d.cb, d.cbs, j), rowOf(d.cr, d.crs, j), w / 4); });
  return StatusOk;
}

// The reverse of from411P2To420P3: with the same crFirst and a size that needs no rounding,
// running one after the other gives back the original bytes.
StatusCode from420P3To411P2(Src3 src, const int* ss, bool crFirst, u8* y, int ys, u8* c, int cs, ImageSize roi) {
  if (null3(src) || y == nullptr || c == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, true, w, h)) return StatusBadSize;
  const Planes s = planes(src, ss, crFirst);
  copyRows(s.y, s.ys, y, ys, w, h);
  // Even chroma samples go to row 2j and odd ones to row 2j + 1: for w = 4, Cb0 Cb1 and Cr0 Cr1
  // become Cb0 Cr0 above Cb1 Cr1. Both rows are written in one call, so h must be even here.
  eachRow(h / 2, [&](int j) { cross2(rowOf(s.cb, s.cbs, j), rowOf(s.cr, s.crs, j), rowOf(c, cs, 2 * j), rowOf(c, cs, 2 * j + 1), w / 4); });
  return StatusOk;
}

// Unfolds each 4:2:0 chroma row into two 4:1:1 rows, the reverse of from411P3To420P2; neighbouring
// pairs of one row end up one above the other.
StatusCode from420P2To411P3(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, ImageSize roi) {
  if (null3(dst) || y == nullptr || c == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, true, w, h)) return StatusBadSize;
  const OutPlanes d = outPlanes(dst, ds, false);
  copyRows(y, ys, d.y, d.ys, w, h);
  eachRow(h / 2, [&](int j) {
    // The outputs follow the byte order that join4 writes in from411P3To420P2: bytes 0 and 1 of
    // each four go to row 2j of cb and cr, bytes 2 and 3 to row 2j + 1. The two lists must stay in
    // step.
    split4(rowOf(c, cs, j), rowOf(d.cb, d.cbs, 2 * j), rowOf(d.cr, d.crs, 2 * j), rowOf(d.cb, d.cbs, 2 * j + 1), rowOf(d.cr, d.crs, 2 * j + 1), w / 4);
  });
  return StatusOk;
}

// Doubles the chroma horizontally by repeating samples, without interpolation. Each row maps to
// itself, so an odd height is converted in full.
StatusCode from411P3To422P3(Src3 src, const int* ss, Dst3 dst, const int* ds, bool crFirst, ImageSize roi) {
  if (null3(src) || null3(dst)) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, false, w, h)) return StatusBadSize;
  const Planes s = planes(src, ss, false);
  const OutPlanes d = outPlanes(dst, ds, crFirst);
  copyRows(s.y, s.ys, d.y, d.ys, w, h);
  eachRow(h, [&](int r) {
    // Passing the same row twice makes join2 write each sample twice: for w = 8, c0 c1 becomes c0
    // c0 c1 c1, filling the w / 2 samples of a 4:2:2 row.
    join2(rowOf(s.cb, s.cbs, r), rowOf(s.cb, s.cbs, r), rowOf(d.cb, d.cbs, r), w / 4);
    join2(rowOf(s.cr, s.crs, r), rowOf(s.cr, s.crs, r), rowOf(d.cr, d.crs, r), w / 4);
  });
  return StatusOk;
}

// Spreads one Cb and one Cr over the two packed pairs of each four-pixel group; D places the
// components, while the source planes stay in the order Y, Cb, Cr.
template <int D>
StatusCode from411P3ToC2(Src3 src, const int* ss, u8* dst, int ds, ImageSize roi) {
  if (null3(src) || dst == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, false, w, h)) return StatusBadSize;
  eachRow(h, [&](int r) {
    // Each group reads 4 luma, 1 Cb and 1 Cr sample and writes 8 bytes; in YCbCr order that is Y0
    // Cb Y1 Cr Y2 Cb Y3 Cr. Width 9 is cut to 8, so 2 groups fill 16 bytes.
    packGroups<D>(rowOf(src[0], ss[0], r), rowOf(src[1], ss[1], r), rowOf(src[2], ss[2], r), rowOf(dst, ds, r), w / 4);
  });
  return StatusOk;
}

StatusCode from411P2ToC2(const u8* y, int ys, const u8* c, int cs, u8* dst, int ds, ImageSize roi) {
  if (y == nullptr || c == nullptr || dst == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, false, w, h)) return StatusBadSize;
  // The null second chroma pointer tells packGroups that the c row holds interleaved Cb, Cr pairs,
  // the counterpart of the null output in c2To411P2. A row of c supplies w / 2 bytes.
  eachRow(h, [&](int r) { packGroups<kOrdYCbCr>(rowOf(y, ys, r), rowOf(c, cs, r), nullptr, rowOf(dst, ds, r), w / 4); });
  return StatusOk;
}

// Gives the chroma that from411P2To411P3 followed by from411P3To422P3 would give, but in one pass
// over the interleaved row.
StatusCode from411P2To422P3(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, ImageSize roi) {
  if (y == nullptr || c == nullptr || null3(dst)) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, false, w, h)) return StatusBadSize;
  const OutPlanes d = outPlanes(dst, ds, false);
  copyRows(y, ys, d.y, d.ys, w, h);
  // Separates and doubles at once: for w = 8, Cb0 Cr0 Cb1 Cr1 gives Cb0 Cb0 Cb1 Cb1 in one plane
  // and Cr0 Cr0 Cr1 Cr1 in the other.
  eachRow(h, [&](int r) { spread2(rowOf(c, cs, r), rowOf(d.cb, d.cbs, r), rowOf(d.cr, d.crs, r), w / 4); });
  return StatusOk;
}

StatusCode from411P2To411P3(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, ImageSize roi) {
  if (y == nullptr || c == nullptr || null3(dst)) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, false, w, h)) return StatusBadSize;
  const OutPlanes d = outPlanes(dst, ds, false);
  copyRows(y, ys, d.y, d.ys, w, h);
  // The sampling stays the same, so the height is not made even and the count is pairs, not bytes:
  // w / 4 pairs read w / 2 bytes and write w / 4 to each plane.
  eachRow(h, [&](int r) { split2(rowOf(c, cs, r), rowOf(d.cb, d.cbs, r), rowOf(d.cr, d.crs, r), w / 4); });
  return StatusOk;
}

StatusCode from411P3To411P2(Src3 src, const int* ss, u8* y, int ys, u8* c, int cs, ImageSize roi) {
  if (null3(src) || y == nullptr || c == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized411(roi, false, w, h)) return StatusBadSize;
  const Planes s = planes(src, ss, false);
  copyRows(s.y, s.ys, y, ys, w, h);
  // Undoes the split of from411P2To411P3: w / 4 samples of each plane become w / 2 interleaved
  // bytes, Cb first.
  eachRow(h, [&](int r) { join2(rowOf(s.cb, s.cbs, r), rowOf(s.cr, s.crs, r), rowOf(c, cs, r), w / 4); });
  return StatusOk;
}

// ---- 4:2:0 plane layouts -------------------------------------------------

void split420(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, ImageSize roi) {
  // Performs no check itself, so callers must have tested the pointers and a size of at least 2 by
  // 2. A 5 by 7 image becomes 4 by 6: 6 luma rows of 4 bytes and 3 chroma rows of 2 pairs.
  const int w = roi.width & ~1, h = roi.height & ~1;
  copyRows(y, ys, dst[0], ds[0], w, h);
  eachRow(h / 2, [&](int j) { split2(rowOf(c, cs, j), rowOf(dst[1], ds[1], j), rowOf(dst[2], ds[2], j), w / 2); });
}

StatusCode from420P2ToP3(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, ImageSize roi) {
  if (null3(dst) || y == nullptr || c == nullptr) return StatusNullPointer;
  // A side of 1 would round down to 0 in split420 and leave nothing to convert, so it is reported
  // as an error.
  if (roi.width < 2 || roi.height < 2) return StatusBadSize;
  split420(y, ys, c, cs, dst, ds, roi);
  return StatusOk;
}

// The same bytes under another order of checks: a size of 0 or below is
// reported before null plane pointers, a side of 1 after them.
StatusCode from420P2ToP3Swapped(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, ImageSize roi) {
  if (y == nullptr || c == nullptr || dst == nullptr) return StatusNullPointer;
  // Width 0 with a null dst[1] stops here with StatusBadSize; width 1 with a null dst[1] goes on
  // to the next test and gives StatusNullPointer. Merging the two size tests would change one of
  // these results.
  if (roi.width <= 0 || roi.height <= 0) return StatusBadSize;
  if (null3(dst)) return StatusNullPointer;
  if (roi.width == 1 || roi.height == 1) return StatusBadSize;
  split420(y, ys, c, cs, dst, ds, roi);
  return StatusOk;
}

StatusCode from420P3ToP2(Src3 src, const int* ss, bool crFirst, u8* y, int ys, u8* c, int cs, ImageSize roi) {
  if (null3(src) || y == nullptr || c == nullptr) return StatusNullPointer;
  if (roi.width < 2 || roi.height < 2) return StatusBadSize;
  const int w = roi.width & ~1, h = roi.height & ~1;
  // The chroma planes get their roles here, so the join below writes Cb before Cr for either value
  // of crFirst.
  const Planes s = planes(src, ss, crFirst);
  copyRows(s.y, s.ys, y, ys, w, h);
  // One 4:2:0 chroma row serves two luma rows, hence h / 2 rows; w / 2 samples of each plane make
  // w interleaved bytes.
  eachRow(h / 2, [&](int j) { join2(rowOf(s.cb, s.cbs, j), rowOf(s.cr, s.crs, j), rowOf(c, cs, j), w / 2); });
  return StatusOk;
}

}  // namespace
}  // namespace ovk::sampling

using namespace ovk::sampling;

extern "C" {

// The one entry that passes true for stepArray, so a null dstStep gives StatusNullPointer here.
OVK_API StatusCode ovkiYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return c2ToP3<kOrdYCbCr>(pSrc, srcStep, pDst, dstStep, roiSize, true); }
OVK_API StatusCode ovkiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return c2ToP3<kOrdYCrCb>(pSrc, srcStep, pDst, dstStep, roiSize, false); }
OVK_API StatusCode ovkiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return c2ToP3<kOrdCbYCr>(pSrc, srcStep, pDst, dstStep, roiSize, false); }
OVK_API StatusCode ovkiYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return p3ToC2<kOrdYCbCr>(pSrc, srcStep, pDst, dstStep, roiSize, true); }
// Passes false for testHeight, so height 0 returns StatusOk here, while the other two P3C2
// reorderings return StatusBadSize.
OVK_API StatusCode ovkiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return p3ToC2<kOrdYCrCb>(pSrc, srcStep, pDst, dstStep, roiSize, false); }
OVK_API StatusCode ovkiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return p3ToC2<kOrdCbYCr>(pSrc, srcStep, pDst, dstStep, roiSize, true); }
// Height 0 is accepted here and rejected by the two entries that follow, which pass true for
// testHeight; callers can see the difference.
OVK_API StatusCode ovkiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return c2ToC2<kOrdYCbCr, kOrdYCrCb>(pSrc, srcStep, pDst, dstStep, roiSize, false); }
OVK_API StatusCode ovkiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return c2ToC2<kOrdYCbCr, kOrdCbYCr>(pSrc, srcStep, pDst, dstStep, roiSize, true); }
OVK_API StatusCode ovkiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return c2ToC2<kOrdCbYCr, kOrdYCbCr>(pSrc, srcStep, pDst, dstStep, roiSize, true); }

OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return p3To411P3(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return p3To411P2(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return c2To411P3<kOrdYCbCr>(pSrc, srcStep, pDst, dstStep, roiSize, true); }
// This entry and the CbYCr one leave the height untested, unlike the YCbCr entry above them.
OVK_API StatusCode ovkiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return c2To411P3<kOrdYCrCb>(pSrc, srcStep, pDst, dstStep, roiSize, false); }
OVK_API StatusCode ovkiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return c2To411P3<kOrdCbYCr>(pSrc, srcStep, pDst, dstStep, roiSize, false); }
OVK_API StatusCode ovkiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return c2To411P2(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }

OVK_API StatusCode ovkiYCbCr422ToGray_8u_C2C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return toGray(pSrc, srcStep, pDst, dstStep, roiSize); }

OVK_API StatusCode ovkiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from411P3To420P3(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return from411P3To420P2(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from411P2To420P3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, false, roiSize); }
// Differs from the entry above only in passing crFirst as true, which exchanges the roles of
// pDst[1] and pDst[2]; the steps are given per plane in the same array order.
OVK_API StatusCode ovkiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from411P2To420P3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, true, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return from420P3To411P2(pSrc, srcStep, false, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
OVK_API StatusCode ovkiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return from420P3To411P2(pSrc, srcStep, true, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from420P2To411P3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from411P3To422P3(pSrc, srcStep, pDst, dstStep, false, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from411P3To422P3(pSrc, srcStep, pDst, dstStep, true, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return from411P3ToC2<kOrdYCbCr>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return from411P3ToC2<kOrdYCrCb>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return from411P2ToC2(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from411P2To422P3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from411P2To411P3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return from411P3To411P2(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }

OVK_API StatusCode ovkiYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from420P2ToP3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return from420P2ToP3Swapped(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return from420P3ToP2(pSrc, srcStep, false, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
// The source has its chroma planes exchanged, but the pairs written are still Cb, Cr, since
// crFirst affects only how the source planes are named.
OVK_API StatusCode ovkiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return from420P3ToP2(pSrc, srcStep, true, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }

}  // extern "C"
