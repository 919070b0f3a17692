// The 4:2:2 record: size queries, the nearest and linear Inits, the tile
// queries and the nearest-neighbour tile resize.
//
// Tables after the fixed fields, packed: row index (Hd), column offsets
// (Wd), pair offsets (Wd / 2), then for a linear record the row, luma and
// chroma fractions. Chroma pairs are counted in whole source pairs: with an
// odd source width the last pixel has no pair of its own, and a pair entry
// that would name it takes the last whole pair instead.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "image/resize/yuv/yuv422.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::yuv {
namespace {

// Plans a packed 4:2:2 resize and carries out its nearest-neighbour form. yuv422Init turns the two
// image sizes into byte offsets for rows, columns and chroma pairs, plus fractions for a linear
// record, packed right behind the record. The queries and yuv422Nearest then look positions up by
// absolute destination coordinate, so a tile gives the same pixels as the whole image would. The
// record points into its own memory and must stay where it was filled.
constexpr std::int64_t kSizeLimit = 0x7FFFFFBF;

// Works in 64 bits and for any positive n, not just powers of two; 33 with n = 32 gives 64.
std::int64_t up(std::int64_t v, std::int64_t n) { return (v + n - 1) / n * n; }

bool anyZero(ImageSize a, ImageSize b) { return a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0; }
// The width must hold one chroma pair, but a single row is enough because 4:2:2 does not subsample
// vertically.
bool tooSmall(ImageSize a, ImageSize b) { return a.width < 2 || b.width < 2 || a.height < 1 || b.height < 1; }
bool oddWidth(ImageSize a, ImageSize b) { return ((a.width | b.width) & 1) != 0; }

std::int64_t floorL(double v) { return static_cast<std::int64_t>(ovksFloorOne(v)); }

// Source offset of a destination position: floor(v Sr / Dr), the product
// first.
std::int64_t srcOf(std::int64_t v, std::int32_t sr, std::int32_t dr) {
  // Dividing first could land just below a whole number: in doubles 49 * (1.0 / 49) is less than 1
  // and would floor to 0, while 49 * 1 / 49 is exactly 1.
  return floorL(static_cast<double>(v) * static_cast<double>(sr) / static_cast<double>(dr));
}

StatusCode checkSpec(const Yuv422ResizeSpec* s) { return s->id == kYuv422Id ? StatusOk : StatusSpecMismatch; }

}  // namespace

// Refuses in the order null, empty, too small, mode, and writes the outputs only once the size is
// known to fit an int.
StatusCode yuv422GetSize(ImageSize src, ImageSize dst, int interpolation, int antialiasing, int* pSpecSize,
                         int* pInitBufSize) {
  if (pSpecSize == nullptr || pInitBufSize == nullptr) return StatusNullPointer;
  if (anyZero(src, dst)) return StatusNothingToDo;
  if (tooSmall(src, dst)) return StatusBadSize;
  if (interpolation != InterpNearest && interpolation != InterpLinear) {
    const bool known = interpolation == 0 || interpolation == 6 || interpolation == 8 || interpolation == 16;
    return known ? StatusUnsupportedMode : StatusBadInterpolation;
  }
  const bool linear = interpolation == InterpLinear;
  if (linear && antialiasing != 0) return StatusUnsupportedMode;
  if (linear && (src.width < 4 || src.height < 2)) return StatusBadSize;
  const std::int64_t W32 = up(dst.width, 32), H32 = up(dst.height, 32);
  // Takes 4 bytes per row, 4 per column and 4 per pair, which is 2 more per column. Linear doubles
  // this because each index gets a fraction of the same width. For 640 by 480 the nearest sum is
  // 5760 + 192, and 64 more are added below.
  const std::int64_t size = (linear ? 2 : 1) * (4 * H32 + 6 * W32) + 192;
  if (size >= kSizeLimit) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(size + 64);
  *pInitBufSize = 64;
  if (oddWidth(src, dst)) return StatusRegionReduced;
  return antialiasing != 0 ? StatusAntialiasingIgnored : StatusOk;
}

StatusCode yuv422Init(ImageSize src, ImageSize dst, Yuv422ResizeSpec* pSpec, bool linear) {
  if (pSpec == nullptr) return StatusNullPointer;
  if (anyZero(src, dst)) return StatusNothingToDo;
  if (tooSmall(src, dst) || (linear && (src.width < 4 || src.height < 2))) return StatusBadSize;
  Yuv422ResizeSpec* s = aligned422(pSpec);
  // The edge counts further down are built with +=, so they rely on starting from zero.
  std::memset(static_cast<void*>(s), 0, sizeof(Yuv422ResizeSpec));
  s->id = kYuv422Id;
  s->interpolation = linear ? InterpLinear : InterpNearest;
  s->linearWords[0] = linear ? 1 : 0;
  s->borderWidths = linear ? BorderWidths{2, 1, 2, 1} : BorderWidths{0, 0, 0, 0};
  const std::int32_t Hs = src.height, Hd = dst.height, Ws = src.width, Wd = dst.width, pairs = Wd / 2;
  // Only the ratio matters to srcOf, so the lengths are stored in lowest terms next to the full
  // ones.
  const std::int32_t gh = static_cast<std::int32_t>(std::gcd(static_cast<std::uint32_t>(Hs), static_cast<std::uint32_t>(Hd)));
  const std::int32_t gw = static_cast<std::int32_t>(std::gcd(static_cast<std::uint32_t>(Ws), static_cast<std::uint32_t>(Wd)));
  s->srcH = Hs, s->dstH = Hd, s->srcHr = Hs / gh, s->dstHr = Hd / gh;
  s->srcW = Ws, s->dstW = Wd, s->srcWr = Ws / gw, s->dstWr = Wd / gw;
  auto* t = reinterpret_cast<std::int32_t*>(reinterpret_cast<std::uint8_t*>(s) + sizeof(Yuv422ResizeSpec));
  // Indices and fractions are all 4 bytes wide, so the tables can follow each other without
  // padding. The order here must agree with the fraction pointers set for a linear record.
  s->rowIndex = t;
  s->columnOffset = t + Hd;
  s->pairOffset = s->columnOffset + Wd;
  // Whole pairs only: a source width of 7 has pairs 0 to 2, and its seventh pixel belongs to none.
  const std::int64_t lastPair = Ws / 2 - 1;
  if (!linear) {
    // Maps the pixel centre; the small subtraction sends exact ties down. At 2:1 position 0 maps
    // to 1.0, and 1.0 - 1e-10 floors to 0, so source pixels 0, 2, 4 and so on are taken instead of
    // 1, 3, 5.
    auto nearest = [](std::int64_t i, double ratio) { return floorL(std::fma(static_cast<double>(i) + 0.5, ratio, -1e-10)); };
    const double ry = static_cast<double>(Hs) / Hd, rx = static_cast<double>(Ws) / Wd;
    for (std::int32_t i = 0; i < Hd; ++i) s->rowIndex[i] = static_cast<std::int32_t>(nearest(i, ry));
    // Stored as byte offsets: a pixel takes 2 bytes, and a pair in the next table takes 4.
    for (std::int32_t j = 0; j < Wd; ++j) s->columnOffset[j] = static_cast<std::int32_t>(2 * nearest(j, rx));
    // The luma ratio serves the pairs too, since both pair counts are half the widths. Enlarging 3
    // pixels to 6, pair 2 maps to floor(2.5 * 0.5) = 1, but only pair 0 is whole, so the offset
    // becomes 0.
    for (std::int32_t k = 0; k < pairs; ++k)
      s->pairOffset[k] = static_cast<std::int32_t>(4 * std::min(nearest(k, rx), lastPair));
    return oddWidth(src, dst) ? StatusRegionReduced : StatusOk;
  }
  s->rowFraction = reinterpret_cast<float*>(s->pairOffset + pairs);
  s->lumaFraction = s->rowFraction + Hd;
  s->chromaFraction = s->lumaFraction + Wd;
  const double invH = 1.0 / static_cast<double>(Hd);
  for (std::int32_t i = 0; i < Hd; ++i) {
    // Centred sampling; f is the upper of the two rows to blend and may be -1. From 2 rows to 4, y
    // runs -0.25, 0.25, 0.75, 1.25, which gives the indices -1, 0, 0, 1.
    const double y = std::fma(invH, (static_cast<double>(i) + 0.5) * Hs, -0.5);
    const std::int64_t f = floorL(y);
    s->rowIndex[i] = static_cast<std::int32_t>(f);
    s->rowFraction[i] = static_cast<float>(y - static_cast<double>(f));
    // Counts the rows that have a neighbour outside the source: above it when y < 0, below it when
    // y >= Hs - 1. In the 2 to 4 example both counts are 1.
    s->topCount += y < 0;
    s->bottomCount += y >= Hs - 1;
  }
  const double rx = static_cast<double>(Ws) / Wd;
  for (std::int32_t j = 0; j < Wd; ++j) {
    const double x = std::fma(static_cast<double>(j) + 0.5, rx, -0.5);
    const std::int64_t f = floorL(x);
    s->columnOffset[j] = static_cast<std::int32_t>(2 * f);
    s->lumaFraction[j] = static_cast<float>(x - static_cast<double>(f));
    // The first half of the columns also describes the pairs, because position j maps alike on
    // both grids. Splitting the edge counts between the halves loses nothing: a linear source is
    // at least 4 wide, so x < 0 needs j below an eighth of Wd, and x >= Ws - 1 lies in the last
    // eighth or so.
    if (j < pairs) {
      // Caps the upper end only; an f of -1 stays and gives the offset -4, one pair left of the
      // row.
      s->pairOffset[j] = static_cast<std::int32_t>(4 * std::min(f, lastPair));
      s->chromaFraction[j] = s->lumaFraction[j];
      s->leftCount += x < 0;
    } else {
      s->rightCount += x >= Ws - 1;
    }
  }
  return oddWidth(src, dst) ? StatusRegionReduced : StatusOk;
}

StatusCode yuv422GetBufSize(const Yuv422ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize) {
  if (pSpec == nullptr || pBufSize == nullptr) return StatusNullPointer;
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const Yuv422ResizeSpec* s = aligned422(pSpec);
  if (const StatusCode st = checkSpec(s); st != StatusOk) return st;
  if (dstSize.width < 2 || dstSize.height < 1) return StatusBadSize;
  if (s->interpolation != InterpNearest && s->interpolation != InterpLinear) return StatusUnsupportedMode;
  const std::int64_t W = dstSize.width, H = dstSize.height, We = W & ~std::int64_t{1};
  // Room for one 4-byte entry per row, column and pair of the tile, using the requested size as it
  // stands; unlike the 4:2:0 query, this one does not cut it to the destination first.
  std::int64_t size = 4 * (up(H, 32) + up(W, 32) + up(W / 2, 32));
  if (s->interpolation == InterpLinear) size += up(8 * W, 128) + 128 + up(8 * We, 256) + 256;
  if (size >= kSizeLimit) return StatusSizeBeyondIntRange;
  *pBufSize = static_cast<int>(size + 64);
  const bool reduced = (W & 1) != 0 || W > s->dstW || H > s->dstH;
  return reduced ? StatusRegionReduced : StatusOk;
}

StatusCode yuv422GetBorderSize(const Yuv422ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  if (pSpec == nullptr || pBorderSize == nullptr) return StatusNullPointer;
  const Yuv422ResizeSpec* s = aligned422(pSpec);
  if (const StatusCode st = checkSpec(s); st != StatusOk) return st;
  // Zero on all sides for a nearest record, since its samples lie inside the source.
  std::memcpy(pBorderSize, &s->borderWidths, sizeof(BorderWidths));
  return StatusOk;
}

namespace {

StatusCode checkOffset(const Yuv422ResizeSpec* s, ImagePoint o) {
  if (o.x < 0 || o.y < 0 || o.x >= s->dstW || o.y >= s->dstH) return StatusOutOfRange;
  return StatusOk;
}

std::int64_t clip(std::int64_t o, std::int64_t n, std::int64_t len) {
  // An offset of 100 and a size of 50 on a length of 120 leave 20. The callers pass non-negative
  // ints, whose sum stays below 2^32, so the casts do not wrap.
  return static_cast<std::uint32_t>(o + n) <= static_cast<std::uint32_t>(len) ? n : len - o;
}

}  // namespace

StatusCode yuv422GetSrcOffset(const Yuv422ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  if (pSpec == nullptr || pSrcOffset == nullptr) return StatusNullPointer;
  const Yuv422ResizeSpec* s = aligned422(pSpec);
  if (const StatusCode st = checkSpec(s); st != StatusOk) return st;
  if (const StatusCode st = checkOffset(s, dstOffset); st != StatusOk) return st;
  // Only x has to be even, as a chroma pair spans two columns but a single row.
  if ((dstOffset.x & 1) != 0) return StatusOddChromaGeometry;
  // Rounds down to the first pixel of a pair, so that the source pointer starts on a pair
  // boundary.
  pSrcOffset->x = static_cast<int>(srcOf(dstOffset.x, s->srcWr, s->dstWr) & ~std::int64_t{1});
  pSrcOffset->y = static_cast<int>(srcOf(dstOffset.y, s->srcHr, s->dstHr));
  return StatusOk;
}

StatusCode yuv422GetSrcRoi(const Yuv422ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize,
                           ImagePoint* pSrcOffset, ImageSize* pSrcSize) {
  if (pSpec == nullptr || pSrcOffset == nullptr || pSrcSize == nullptr) return StatusNullPointer;
  const Yuv422ResizeSpec* s = aligned422(pSpec);
  if (const StatusCode st = checkSpec(s); st != StatusOk) return st;
  if (const StatusCode st = checkOffset(s, dstOffset); st != StatusOk) return st;
  if (dstSize.width < 2 || dstSize.height < 1) return StatusBadSize;
  if ((dstOffset.x & 1) != 0) return StatusOddChromaGeometry;
  const std::int64_t cw = clip(dstOffset.x, dstSize.width, s->dstW), ch = clip(dstOffset.y, dstSize.height, s->dstH);
  const std::int64_t xo = srcOf(dstOffset.x, s->srcWr, s->dstWr) & ~std::int64_t{1};
  const std::int64_t yo = srcOf(dstOffset.y, s->srcHr, s->dstHr);
  // The last source pixel and row come from the tables; the column offset is in bytes, hence the
  // halving. The end is then rounded up to a whole pair: a last pixel of 4 or 5 gives an end of 6.
  // For linear records the right and lower neighbours are left to the border widths.
  const std::int64_t lx = s->columnOffset[dstOffset.x + cw - 1] / 2, ly = s->rowIndex[dstOffset.y + ch - 1];
  *pSrcOffset = ImagePoint{static_cast<int>(xo), static_cast<int>(yo)};
  *pSrcSize = ImageSize{static_cast<int>(((lx + 2) & ~std::int64_t{1}) - xo), static_cast<int>(ly - yo + 1)};
  const bool reduced = dstSize.width > s->dstW || (dstSize.width & 1) != 0 || dstSize.height > s->dstH;
  return reduced ? StatusRegionReduced : StatusOk;
}

// The tables are read from the record at the tile's offsets; the work
// buffer is not needed by this kind.
StatusCode yuv422Nearest(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImagePoint dstOffset,
                         ImageSize dstSize, const Yuv422ResizeSpec* pSpec, std::uint8_t* pBuffer) {
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  if (dstSize.width < 2 || dstSize.height < 1) return StatusBadSize;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  const Yuv422ResizeSpec* s = aligned422(pSpec);
  if (const StatusCode st = checkSpec(s); st != StatusOk) return st;
  if (const StatusCode st = checkOffset(s, dstOffset); st != StatusOk) return st;
  if ((dstOffset.x & 1) != 0) return StatusOddChromaGeometry;
  const std::int64_t x = dstOffset.x, y = dstOffset.y;
  const std::int64_t cw = clip(x, dstSize.width, s->dstW), ch = clip(y, dstSize.height, s->dstH);
  const std::int64_t xo = srcOf(x, s->srcWr, s->dstWr), yo = srcOf(y, s->srcHr, s->dstHr);
  // pSrc points at the tile's own source offset, as yuv422GetSrcOffset reports it. Stepping back
  // from there gives the address of source pixel (0, 0), which the absolute table offsets need.
  // For xo = 3 the step is 4 bytes, the start of pixel 2, matching the rounding in that query.
  const std::uint8_t* origin = pSrc - yo * srcStep - 4 * (xo / 2);
  const std::int32_t* lum = s->columnOffset + x;
  // x is even here, so x / 2 names the pair that starts the tile.
  const std::int32_t* pair = s->pairOffset + x / 2;
  for (std::int64_t r = 0; r < ch; ++r) {
    const std::uint8_t* row = origin + static_cast<std::int64_t>(s->rowIndex[y + r]) * srcStep;
    std::uint8_t* d = pDst + r * dstStep;
    // Writes whole pairs: each luma byte comes from its own source pixel, while bytes 1 and 3 come
    // from one source pair so that the two chroma samples stay together. With an odd clipped width
    // the last column is left unwritten.
    for (std::int64_t k = 0; k < cw / 2; ++k) {
      d[4 * k] = row[lum[2 * k]];
      d[4 * k + 1] = row[pair[k] + 1];
      d[4 * k + 2] = row[lum[2 * k + 1]];
      d[4 * k + 3] = row[pair[k] + 3];
    }
  }
  // Compares the requested size with the whole destination, so a tile cut short just by its offset
  // still returns StatusOk.
  const bool reduced = (dstSize.width & 1) != 0 || dstSize.width > s->dstW || dstSize.height > s->dstH;
  return reduced ? StatusRegionReduced : StatusOk;
}

}  // namespace ovk::image::resize::yuv
