// The 4:2:0 record: size queries and the two Inits.
//
// Super-sampling tables: vertical then horizontal index table (one period,
// taps per position) at byte 272, the weight tables each at the next
// 32-byte boundary. Lanczos tables: one index per destination position
// (vertical, horizontal), then 2L coefficients per position, each table at
// the next 32-byte boundary.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <type_traits>

#include "image/resize/lanczos/lanczos.h"
#include "image/resize/supersample/super.h"
#include "image/resize/yuv/yuv420.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::yuv {
namespace {

// Plans a 4:2:0 resize: it reports how much memory is needed, fills a record with its tables, and
// answers questions about tiles from them. Both Inits cut the lengths to even numbers, reduce each
// axis to its smallest period and lay the tables out behind the record in the caller's memory. The
// record keeps absolute pointers to those tables, so it must stay at the address where it was
// filled. The queries and checkTile realign the caller's pointer with aligned420 and test the
// identifier before they use the other fields.
constexpr std::int64_t kSizeLimit = 0x7FFFFFBF;

std::int64_t up32(std::int64_t v) { return (v + 31) & ~std::int64_t{31}; }
std::int64_t up128(std::int64_t v) { return (v + 127) & ~std::int64_t{127}; }
// Clears the low bit, so 1081 becomes 1080; the chroma plane then has exactly half the length.
std::int64_t even(std::int64_t v) { return v & ~std::int64_t{1}; }

// With s = q d + r, one destination position spans q + r/d source positions. For r = 1 the start
// fractions are multiples of 1/d and the span crosses at most one extra position; for r of 2 or
// more it can be cut at both ends. So 4:3 needs 2 taps and 5:3 needs 3.
std::int64_t extraTaps(std::int64_t r) { return r == 0 ? 0 : (r == 1 ? 1 : 2); }
std::int64_t tapsOf(std::int64_t s, std::int64_t d) { return s / d + extraTaps(s % d); }

bool anyOdd(ImageSize a, ImageSize b) { return ((a.width | a.height | b.width | b.height) & 1) != 0; }
bool anyZero(ImageSize a, ImageSize b) { return a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0; }
bool anyBelow2(ImageSize a, ImageSize b) { return a.width < 2 || a.height < 2 || b.width < 2 || b.height < 2; }

// Needs lengths of at least 2, which the callers test first: a destination of 1 would become 0 and
// give a zero period to divide by. For example, 1920 to 1280 has gcd 640 and gives the periods 3
// and 2.
void setAxis(Yuv420Axis& a, std::int64_t src, std::int64_t dst) {
  const std::int64_t S = even(src), D = even(dst), g = std::gcd(S, D);
  a.srcLen = static_cast<std::int32_t>(S);
  a.dstLen = static_cast<std::int32_t>(D);
  a.srcPeriod = static_cast<std::int32_t>(S / g);
  a.dstPeriod = static_cast<std::int32_t>(D / g);
  a.leadingEdgeCount = a.trailingEdgeCount = 0;
}

// Takes the reduced periods because the remainder matters: 3:2 leaves 1 and gives 2 taps, while
// the unreduced 1920:1280 leaves 640 and would give 3.
std::int64_t taps(const Yuv420Axis& a) { return tapsOf(a.srcPeriod, a.dstPeriod); }

std::uint8_t* at32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

// Sets the identifier, which makes the record acceptable to the queries, so callers do their
// refusals first. The lobe count doubles as the border width on all four sides; super-sampling
// passes 0.
void startRecord(Yuv420ResizeSpec* s, ImageSize src, ImageSize dst, int interpolation, int lobes) {
  std::memset(static_cast<void*>(s), 0, sizeof(Yuv420ResizeSpec));
  s->id = kYuv420Id;
  s->interpolation = interpolation;
  s->lobes = s->lobesAgain = lobes;
  const auto L = static_cast<std::uint32_t>(lobes);
  s->borderWidths = BorderWidths{L, L, L, L};
  setAxis(s->axisY, src.height, dst.height);
  setAxis(s->axisX, src.width, dst.width);
}

void fillSuperAxis(Yuv420Axis& a) {
  // Equal lengths reduce to the period 1:1 with one tap, so the tables hold a single entry that
  // copies its source position.
  if (a.srcLen == a.dstLen) {
    a.pIndex[0] = 0;
    a.pWeight[0] = 1.0f;
  } else {
    const auto s = static_cast<std::uint32_t>(a.srcPeriod), d = static_cast<std::uint32_t>(a.dstPeriod);
    super::superKernel(s, d, static_cast<std::uint32_t>(tapsOf(s, d)), a.pIndex, a.pWeight);
  }
}

// Index table, fractions and edge counts of one Lanczos axis: position i
// samples (i + 0.5) Sp/Dp - 0.5. The trailing count also covers the UV
// plane, whose first D/2 positions run against S/2 source positions.
void buildFilter(Yuv420Axis& a, std::uint8_t* fractions, int L) {
  const std::int32_t S = a.srcLen, D = a.dstLen;
  const double c = static_cast<double>(a.srcPeriod) / static_cast<double>(a.dstPeriod);
  std::int32_t lead = 0, trailY = 0, trailC = 0;
  for (std::int32_t i = 0; i < D; ++i) {
    // Pixel centres are mapped, so enlarging can give a negative position: at 1:2, position 0
    // lands on -0.25, which is index -1 with fraction 0.75.
    const double x = (static_cast<double>(i) + 0.5) * c - 0.5;
    const auto n = static_cast<std::int32_t>(ovksFloorOne(x));
    a.pIndex[i] = n;
    const float f = static_cast<float>(x - n);
    std::memcpy(fractions + 4 * static_cast<std::size_t>(i), &f, sizeof f);
    // The tests match a window of 2L taps from n - L + 1 to n + L. It starts before the source
    // when n < L - 1 and ends past it when n >= S - L: with S = 12 and L = 3, n = 9 would reach
    // position 12.
    lead += n < L - 1;
    trailY += n >= S - L;
    trailC += i < D / 2 && n >= S / 2 - L;
  }
  a.leadingEdgeCount = lead;
  // One count serves both planes, so the larger one is kept and neither plane reads past its end.
  a.trailingEdgeCount = trailY > trailC ? trailY : trailC;
}

// 2L coefficients per fraction, the fractions read in aligned chunks.
void coefficients(const std::uint8_t* fractions, std::int32_t n, float* weights, int L) {
  constexpr std::int32_t kChunk = 256;
  alignas(32) float f[kChunk];
  for (std::int32_t i = 0; i < n; i += kChunk) {
    // The last chunk may be short: 600 fractions go as 256, 256 and 88. The weights advance by 2L
    // floats per fraction, so with L = 3 the second chunk starts at float 1536.
    const std::int32_t m = std::min(kChunk, n - i);
    std::memcpy(f, fractions + 4 * static_cast<std::size_t>(i), 4 * static_cast<std::size_t>(m));
    lanczos::lanczosKernel(f, static_cast<std::uint32_t>(m), weights + std::int64_t{2 * L} * i, L);
  }
}

}  // namespace

// The checks run from null pointers to sizes to mode, and the two outputs are written only after
// the last refusal. StatusRegionReduced and StatusAntialiasingIgnored come with valid sizes.
StatusCode yuv420GetSize(ImageSize src, ImageSize dst, int interpolation, int antialiasing, int* pSpecSize,
                         int* pInitBufSize) {
  if (pSpecSize == nullptr || pInitBufSize == nullptr) return StatusNullPointer;
  if (anyZero(src, dst)) return StatusNothingToDo;
  if (anyBelow2(src, dst)) return StatusBadSize;
  // Separates modes that are recognised but not offered for 4:2:0 from values that name no mode
  // here.
  if (interpolation != InterpSuper && interpolation != InterpLanczos) {
    const bool known = interpolation == 0 || interpolation == 1 || interpolation == 2 || interpolation == 6;
    return known ? StatusUnsupportedMode : StatusBadInterpolation;
  }
  const std::int64_t Wd = even(dst.width), Hd = even(dst.height);
  std::int64_t spec = 336 + 4 * (up32(Wd) + up32(Hd)), init = 64;
  if (interpolation == InterpSuper) {
    // Super-sampling shrinks or keeps a length but does not enlarge it. Both sides are at least 2
    // here, so the unsigned comparison agrees with a signed one.
    if (static_cast<std::uint32_t>(src.width) < static_cast<std::uint32_t>(dst.width) ||
        static_cast<std::uint32_t>(src.height) < static_cast<std::uint32_t>(dst.height))
      return StatusBadSize;
    Yuv420Axis ax{}, ay{};
    setAxis(ax, src.width, dst.width);
    setAxis(ay, src.height, dst.height);
    // Tables cover one period, not the whole length. At 3:2 an axis has 2 positions of 2 taps, so
    // 4 indices and 4 weights of 4 bytes each, whatever the image size.
    const std::int64_t nx = std::int64_t{ax.dstPeriod} * taps(ax), ny = std::int64_t{ay.dstPeriod} * taps(ay);
    spec += 4 * nx + up128(4 * nx) + 4 * ny + up128(4 * ny);
  } else {
    if (antialiasing != 0) return StatusUnsupportedMode;
    // The lobe count is not known yet, so the two-lobe minimum applies; a source of 10 passes here
    // but is refused by the Init with three lobes.
    if (src.width < 8 || src.height < 8) return StatusBadSize;
    // Takes 24 bytes per position, the six float coefficients of three lobes, so the same size
    // also holds a two-lobe record.
    spec += ((24 * Wd + 772) & ~std::int64_t{127}) + ((24 * Hd + 772) & ~std::int64_t{127});
    init = 4 * (up32(Wd) + up32(Hd)) + 64;
  }
  // The limit is 64 below the largest int, which leaves room for the 64 bytes added next: the
  // largest accepted value, 0x7FFFFFBE, becomes 0x7FFFFFFE. The sums are made in 64 bits so that
  // this test sees their true value.
  if (spec >= kSizeLimit || init >= 0x7FFFFFFF) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(spec + 64);
  *pInitBufSize = static_cast<int>(init);
  // Odd lengths take precedence, so a caller with both conditions is not told that antialiasing
  // was ignored.
  if (anyOdd(src, dst)) return StatusRegionReduced;
  return interpolation == InterpSuper && antialiasing != 0 ? StatusAntialiasingIgnored : StatusOk;
}

StatusCode yuv420SuperInit(ImageSize src, ImageSize dst, Yuv420ResizeSpec* pSpec) {
  if (pSpec == nullptr) return StatusNullPointer;
  if (anyZero(src, dst)) return StatusNothingToDo;
  if (anyBelow2(src, dst) || src.width < dst.width || src.height < dst.height) return StatusBadSize;
  Yuv420ResizeSpec* s = aligned420(pSpec);
  // Must come before the table sizes below, because taps and dstPeriod read the axes it sets.
  startRecord(s, src, dst, InterpSuper, 0);
  const std::int64_t ny = std::int64_t{s->axisY.dstPeriod} * taps(s->axisY);
  const std::int64_t nx = std::int64_t{s->axisX.dstPeriod} * taps(s->axisX);
  auto* base = reinterpret_cast<std::uint8_t*>(s);
  // The pointers are chained, each from the end of the table before. With 3:2 on both axes and the
  // record on a 32-byte boundary, the index tables fill bytes 272 to 303, the vertical weights
  // start at 320 and the horizontal ones at 352.
  s->axisY.pIndex = reinterpret_cast<std::int32_t*>(base + kTablesAt);
  s->axisX.pIndex = s->axisY.pIndex + ny;
  s->axisY.pWeight = reinterpret_cast<float*>(at32(reinterpret_cast<std::uint8_t*>(s->axisX.pIndex + nx)));
  s->axisX.pWeight = reinterpret_cast<float*>(at32(reinterpret_cast<std::uint8_t*>(s->axisY.pWeight + ny)));
  fillSuperAxis(s->axisY);
  fillSuperAxis(s->axisX);
  return anyOdd(src, dst) ? StatusRegionReduced : StatusOk;
}

// The lobe-dependent size test comes before anything is written, so a
// refused call leaves no record with a valid identifier behind.
StatusCode yuv420LanczosInit(ImageSize src, ImageSize dst, int numLobes, Yuv420ResizeSpec* pSpec,
                             std::uint8_t* pInitBuf) {
  if (pSpec == nullptr || pInitBuf == nullptr) return StatusNullPointer;
  if (anyZero(src, dst)) return StatusNothingToDo;
  if (anyBelow2(src, dst)) return StatusBadSize;
  if (numLobes != 2 && numLobes != 3) return StatusUnsupportedMode;
  // This is 4L, so that the chroma plane, half as long, still has the 2L positions of one full
  // window: 4 for two lobes and 6 for three.
  const int minSrc = numLobes == 2 ? 8 : 12;
  if (src.width < minSrc || src.height < minSrc) return StatusBadSize;
  Yuv420ResizeSpec* s = aligned420(pSpec);
  startRecord(s, src, dst, InterpLanczos, numLobes);
  const std::int32_t Hd = s->axisY.dstLen, Wd = s->axisX.dstLen, T = 2 * numLobes;
  auto* base = reinterpret_cast<std::uint8_t*>(s);
  s->axisY.pIndex = reinterpret_cast<std::int32_t*>(base + kTablesAt);
  // Lanczos tables have an entry for each destination position, not for one period, so the lengths
  // Hd and Wd set the offsets.
  s->axisX.pIndex = s->axisY.pIndex + Hd;
  // The fractions go through the caller's init buffer, at any address.
  std::uint8_t* fracY = pInitBuf;
  std::uint8_t* fracX = pInitBuf + 4 * static_cast<std::size_t>(Hd);
  // Needs pIndex set, and leaves behind the indices, the edge counts and the fractions that
  // coefficients reads below.
  buildFilter(s->axisY, fracY, numLobes);
  buildFilter(s->axisX, fracX, numLobes);
  s->axisY.pWeight = reinterpret_cast<float*>(at32(reinterpret_cast<std::uint8_t*>(s->axisX.pIndex + Wd)));
  s->axisX.pWeight =
      reinterpret_cast<float*>(at32(reinterpret_cast<std::uint8_t*>(s->axisY.pWeight + std::int64_t{T} * Hd)));
  coefficients(fracX, Wd, s->axisX.pWeight, numLobes);
  coefficients(fracY, Hd, s->axisY.pWeight, numLobes);
  return anyOdd(src, dst) ? StatusRegionReduced : StatusOk;
}

StatusCode yuv420GetBufferSize(const Yuv420ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize) {
  if (pSpec == nullptr || pBufSize == nullptr) return StatusNullPointer;
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  if (s->id != kYuv420Id) return StatusSpecMismatch;
  if (dstSize.width < 2 || dstSize.height < 2) return StatusBadSize;
  // Tiles larger than the destination are sized as the whole destination, since the resize clips
  // them anyway.
  const std::int64_t Wt = std::min<std::int64_t>(even(dstSize.width), s->axisX.dstLen);
  const std::int64_t Ht = std::min<std::int64_t>(even(dstSize.height), s->axisY.dstLen);
  std::int64_t size = 4 * (up32(Wt) + up32(Ht));
  switch (s->interpolation) {
    case 0: case 1: case 2: case 6: return StatusUnsupportedMode;
    case InterpSuper: {
      // The span bound in 64 bits: a 32-bit product could wrap to a size
      // smaller than the tile needs.
      const std::int64_t sx = s->axisX.srcPeriod, dx = s->axisX.dstPeriod;
      // Bounds the source columns under a tile at any offset, in whole periods. At 4:3 a tile of 8
      // has 2 full periods and 2 positions left over; starting at position 2 it touches 4 periods,
      // hence 4 * (2 + 2) = 16 columns. The source length caps the result.
      const std::int64_t n = sx * (Wt / dx + extraTaps(Wt % dx));
      size += 8 * std::int64_t{s->axisY.dstPeriod} * (up32(std::min<std::int64_t>(s->axisX.srcLen, n)) + 1);
      break;
    }
    case InterpLanczos:
      // The part that grows with the width is 2L floats per tile column: 24 bytes for three lobes,
      // 16 for two.
      if (s->lobes == 3) size += up128(24 * Wt) + 640;
      else if (s->lobes == 2) size += up128(16 * Wt) + 384;
      else return StatusUnsupportedMode;
      break;
    default: break;
  }
  if (size >= kSizeLimit) return StatusSizeBeyondIntRange;
  *pBufSize = static_cast<int>(size + 64);
  // The tile's offset is not known here, so this reports odd sizes and sizes beyond the whole
  // destination, not a tile that overhangs because of where it starts.
  const bool reduced = ((dstSize.width | dstSize.height) & 1) != 0 || dstSize.width > s->axisX.dstLen ||
                       dstSize.height > s->axisY.dstLen;
  return reduced ? StatusRegionReduced : StatusOk;
}

StatusCode yuv420GetBorderSize(const Yuv420ResizeSpec* pSpec, BorderWidths* pBorderSize) {
  if (pSpec == nullptr || pBorderSize == nullptr) return StatusNullPointer;
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  if (s->id != kYuv420Id) return StatusSpecMismatch;
  std::memcpy(pBorderSize, &s->borderWidths, sizeof(BorderWidths));
  return StatusOk;
}

namespace {

// First source position of destination position v on one axis.
std::int64_t firstSrc(const Yuv420ResizeSpec* s, const Yuv420Axis& a, std::int64_t v) {
  const std::int64_t S = a.srcPeriod, D = a.dstPeriod;
  // Splits v into whole periods and a phase, whose first tap is read from the table. At 3:2 with 2
  // taps, v = 5 is 2 periods and phase 1, so the result is 6 plus table entry 2.
  if (s->interpolation == InterpSuper) return (v / D) * S + a.pIndex[(v % D) * taps(a)];
  // Uses the left edge of the position, not the centred pIndex, which can be -1 at the start of an
  // enlarged axis.
  return static_cast<std::int64_t>(ovksFloorOne(static_cast<double>(S) * static_cast<double>(v) / static_cast<double>(D)));
}

// Last source position of destination position v.
std::int64_t lastSrc(const Yuv420ResizeSpec* s, const Yuv420Axis& a, std::int64_t v) {
  const std::int64_t S = a.srcPeriod, D = a.dstPeriod;
  if (s->interpolation == InterpSuper) {
    const std::int64_t e = v + 1;
    // The last tap of a phase sits just before the first tap of the next one, hence the index from
    // v + 1. The last phase of a period ends at S - 1: at 3:2, v = 3 gives 3 + 2 = 5.
    return (v / D) * S + (e % D != 0 ? a.pIndex[(e % D) * taps(a) - 1] : S - 1);
  }
  // Taps to the right of this index are not counted; the caller learns of them through the border
  // widths.
  return a.pIndex[v];
}

StatusCode checkOffset(const Yuv420ResizeSpec* s, ImagePoint o) {
  if (o.x < 0 || o.y < 0 || o.x >= s->axisX.dstLen || o.y >= s->axisY.dstLen) return StatusOutOfRange;
  return StatusOk;
}

// Guards firstSrc and lastSrc, which treat whatever is not super-sampling as Lanczos.
bool known(const Yuv420ResizeSpec* s) {
  return s->interpolation == InterpSuper || s->interpolation == InterpLanczos;
}

}  // namespace

StatusCode yuv420GetSrcOffset(const Yuv420ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset) {
  if (pSpec == nullptr || pSrcOffset == nullptr) return StatusNullPointer;
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  if (s->id != kYuv420Id || !known(s)) return StatusSpecMismatch;
  if (const StatusCode st = checkOffset(s, dstOffset); st != StatusOk) return st;
  // A chroma sample covers two luma rows and columns, so an odd offset has no chroma position of
  // its own.
  if (((dstOffset.x | dstOffset.y) & 1) != 0) return StatusOddChromaGeometry;
  // Rounds down so that the chroma offset is exactly half of it: at 3:2, destination 2 maps to 3
  // and is reported as 2.
  pSrcOffset->x = static_cast<int>(even(firstSrc(s, s->axisX, dstOffset.x)));
  pSrcOffset->y = static_cast<int>(even(firstSrc(s, s->axisY, dstOffset.y)));
  return StatusOk;
}

StatusCode yuv420GetSrcRoi(const Yuv420ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize,
                           ImagePoint* pSrcOffset, ImageSize* pSrcSize) {
  if (pSpec == nullptr || pSrcOffset == nullptr || pSrcSize == nullptr) return StatusNullPointer;
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  if (s->id != kYuv420Id || !known(s)) return StatusSpecMismatch;
  if (const StatusCode st = checkOffset(s, dstOffset); st != StatusOk) return st;
  if (dstSize.width < 2 || dstSize.height < 2) return StatusBadSize;
  if (((dstOffset.x | dstOffset.y) & 1) != 0) return StatusOddChromaGeometry;
  const std::int64_t W = s->axisX.dstLen, H = s->axisY.dstLen;
  auto clip = [](std::int64_t o, std::int64_t n, std::int64_t len) {
    // Cuts a tile at the end of the axis: offset 100 and size 50 on a length of 120 leave 20. Two
    // non-negative ints add up to less than 2^32, so the unsigned comparison does not wrap.
    return static_cast<std::uint32_t>(o + n) <= static_cast<std::uint32_t>(len) ? n : len - o;
  };
  const std::int64_t cw = clip(dstOffset.x, dstSize.width, W), ch = clip(dstOffset.y, dstSize.height, H);
  const std::int64_t x0 = even(firstSrc(s, s->axisX, dstOffset.x)), y0 = even(firstSrc(s, s->axisY, dstOffset.y));
  // x1 and y1 are exclusive ends, rounded up to even below while the start was rounded down: a
  // span from 3 to an end of 7 becomes 2 to 8, a width of 6.
  const std::int64_t x1 = lastSrc(s, s->axisX, dstOffset.x + cw - 1) + 1;
  const std::int64_t y1 = lastSrc(s, s->axisY, dstOffset.y + ch - 1) + 1;
  *pSrcOffset = ImagePoint{static_cast<int>(x0), static_cast<int>(y0)};
  *pSrcSize = ImageSize{static_cast<int>(even(x1 + 1) - x0), static_cast<int>(even(y1 + 1) - y0)};
  const bool reduced = dstSize.width > W || ((dstSize.width | dstSize.height) & 1) != 0 || dstSize.height > H;
  return reduced ? StatusRegionReduced : StatusOk;
}

// Sizes are tested before pointers, so an empty tile returns StatusNothingToDo even with null
// arguments. pClipped is written only when StatusOk is returned.
StatusCode checkTile(const void* pSrcY, const void* pSrcUV, const void* pDstY, const void* pDstUV, ImagePoint dstOffset,
                     ImageSize dstSize, const Yuv420ResizeSpec* pSpec, const void* pBuffer, int interpolation,
                     ImageSize* pClipped) {
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  if (dstSize.width < 2 || dstSize.height < 2) return StatusBadSize;
  if (pSrcY == nullptr || pSrcUV == nullptr || pDstY == nullptr || pDstUV == nullptr || pSpec == nullptr ||
      pBuffer == nullptr)
    return StatusNullPointer;
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  // The record must have been made for the resize that is running, because the two kinds lay out
  // their tables differently.
  if (s->id != kYuv420Id || s->interpolation != interpolation) return StatusSpecMismatch;
  if (const StatusCode st = checkOffset(s, dstOffset); st != StatusOk) return st;
  if (((dstOffset.x | dstOffset.y) & 1) != 0) return StatusOddChromaGeometry;
  const std::int64_t W = s->axisX.dstLen, H = s->axisY.dstLen;
  auto clip = [](std::int64_t o, std::int64_t n, std::int64_t len) {
    return static_cast<std::uint32_t>(o + n) <= static_cast<std::uint32_t>(len) ? n : len - o;
  };
  *pClipped = ImageSize{static_cast<int>(clip(dstOffset.x, dstSize.width, W)),
                        static_cast<int>(clip(dstOffset.y, dstSize.height, H))};
  return StatusOk;
}

// Does no checks of its own, so call it after checkTile has accepted the spec. It takes the
// requested size, not the clipped one, which would hide the reduction.
StatusCode tileStatus(const Yuv420ResizeSpec* pSpec, ImageSize dstSize) {
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  const bool reduced = ((dstSize.width | dstSize.height) & 1) != 0 || dstSize.width > s->axisX.dstLen ||
                       dstSize.height > s->axisY.dstLen;
  return reduced ? StatusRegionReduced : StatusOk;
}

}  // namespace ovk::image::resize::yuv
