// Nearest-neighbour resize of one destination tile: checks, the tile's
// slices of the record's index tables written into the work buffer (column
// offsets in elements, then row offsets, relative to the tile's source
// origin), and the pixel copy.
#include "image/resize/nearest.h"

#include <cstring>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/resize/spec.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image::resize {
namespace {

inline std::int32_t loadIndex(const std::uint8_t* p, std::int64_t i) {
  std::int32_t v;
  std::memcpy(&v, p + 4 * i, 4);
  return v;
}

// One-channel pixels of E bytes at any ratio: the N = 16 / E destination
// pixels i .. i + N - 1 whose source bytes lie within 32 bytes of the first
// one's are two 16-byte loads from there and one byte shuffle of each. The
// block's offsets, less the first, narrow to byte positions (two-byte pixels
// take bytes 2 v and 2 v + 1: v 0x0202 + 0x0100 in a 16-bit lane); those of 16
// and up select from the upper load (pshufb zeroes a lane whose index has
// bit 7 set). A block is taken while its 32 bytes end at or before the row's
// last source byte. Returns the pixels done, from the start of the row.
template <int E>
std::int64_t gatherWindows(const std::uint8_t* s, std::uint8_t* d, std::int64_t width, const std::uint8_t* xIndex) {
  static_assert(E == 1 || E == 2, "one- and two-byte elements");
  constexpr std::int64_t kN = 16 / E;
  const hn::Full128<std::uint8_t> d8;
  const hn::Full128<std::int16_t> d16;
  const hn::Full128<std::int32_t> d32;
  const hn::Half<decltype(d8)> h8;
  const hn::Half<decltype(d16)> h16;
  const std::int64_t end = E * (std::int64_t{loadIndex(xIndex, width - 1)} + 1);
  const auto sixteen = hn::Set(d8, 16);
  const auto high = hn::Set(d8, 0x80);
  std::int64_t i = 0;
  for (; i + kN <= width; i += kN) {
    const std::int32_t base = loadIndex(xIndex, i);
    if (E * std::int64_t{base} + 32 > end || E * (loadIndex(xIndex, i + kN - 1) - base) + E > 32) break;
    const auto b = hn::Set(d32, base);
    const auto* q = reinterpret_cast<const std::int32_t*>(xIndex + 4 * i);
    const auto w0 = hn::Sub(hn::LoadU(d32, q), b), w1 = hn::Sub(hn::LoadU(d32, q + 4), b);
    const auto a = hn::Combine(d16, hn::DemoteTo(h16, w1), hn::DemoteTo(h16, w0));
    hn::Vec<decltype(d8)> idx;
    if constexpr (E == 1) {
      const auto w2 = hn::Sub(hn::LoadU(d32, q + 8), b), w3 = hn::Sub(hn::LoadU(d32, q + 12), b);
      const auto c = hn::Combine(d16, hn::DemoteTo(h16, w3), hn::DemoteTo(h16, w2));
      idx = hn::Combine(d8, hn::DemoteTo(h8, c), hn::DemoteTo(h8, a));
    } else {
      idx = hn::BitCast(d8, hn::Add(hn::Mul(a, hn::Set(d16, 0x0202)), hn::Set(d16, 0x0100)));
    }
    const auto upper = hn::Gt(idx, hn::Set(d8, 15));
    const auto lo = hn::IfThenElse(upper, high, idx);
    const auto hi = hn::IfThenElse(upper, hn::Sub(idx, sixteen), high);
    const std::uint8_t* w = s + E * std::int64_t{base};
    const auto v = hn::Or(hn::TableLookupBytesOr0(hn::LoadU(d8, w), lo), hn::TableLookupBytesOr0(hn::LoadU(d8, w + 16), hi));
    hn::StoreU(v, d8, d + E * i);
  }
  return i;
}

// Pixels of P = sizeof(T) bytes at byte offsets first + 2 P i of row s to
// pixel i of row d, i < width, as one lane of each deinterleaved pair: the
// odd lanes from one pixel before the first when there is one (the last pair
// then ends on the last pixel), else the even lanes from it, whose pairs
// reach one pixel past the last they take (so the last pixel is left to the
// caller). halveRowFrom does the `limit` pixels from `base`; the row's final
// block overlaps the one before it, and `next` (the same place in the row
// after the next) is prefetched alongside. Both return the pixels done.
template <class T, bool kOdd>
std::int64_t halveRowFrom(const std::uint8_t* base, const std::uint8_t* next, std::uint8_t* d, std::int64_t limit) {
  constexpr std::int64_t P = sizeof(T);
  const hn::ScalableTag<T> dt;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
  if (limit < lanes) return 0;
  auto block = [&](std::int64_t i) {
    hn::Vec<decltype(dt)> even, odd;
    hn::LoadInterleaved2(dt, reinterpret_cast<const T*>(base + 2 * P * i), even, odd);
    hn::StoreU(kOdd ? odd : even, dt, reinterpret_cast<T*>(d + P * i));
  };
  std::int64_t i = 0;
  for (; i + lanes <= limit; i += lanes) {
    for (std::int64_t k = 0; k < 2 * P * lanes; k += 64) hwy::Prefetch(next + 2 * P * i + k);
    block(i);
  }
  if (i < limit) block(limit - lanes);
  return limit;
}

template <class T>
std::int64_t halveRow(const std::uint8_t* s, const std::uint8_t* next, std::uint8_t* d, std::int64_t width,
                      std::int64_t first) {
  constexpr std::int64_t P = sizeof(T);
  if (first >= P) return halveRowFrom<T, true>(s + first - P, next + first - P, d, width);
  return halveRowFrom<T, false>(s + first, next + first, d, width - 1);
}

// Three-byte pixels at byte offsets first + 6 i of row s to pixel i of row
// d: five pixels a block from the 27 bytes their sources span, two 16-byte
// loads and one zeroing byte shuffle of each; the store's sixteenth byte is
// the next block's or the last pixels' to overwrite, so a block is taken
// while a pixel follows it (which also keeps the loads within the row).
// Returns the pixels done.
inline std::int64_t halveRow3(const std::uint8_t* s, std::uint8_t* d, std::int64_t width, std::int64_t first) {
  const hn::Full128<std::uint8_t> d8;
  alignas(16) std::uint8_t lo[16], hi[16];
  for (int j = 0; j < 16; ++j) {
    const int from = j < 15 ? 6 * (j / 3) + j % 3 : 0;
    lo[j] = j < 15 && from < 16 ? static_cast<std::uint8_t>(from) : 0x80;
    hi[j] = j < 15 && from >= 16 ? static_cast<std::uint8_t>(from - 16) : 0x80;
  }
  const auto vlo = hn::Load(d8, lo), vhi = hn::Load(d8, hi);
  const std::uint8_t* base = s + first;
  std::int64_t i = 0;
  for (; i + 6 <= width; i += 5) {
    const std::uint8_t* w = base + 6 * i;
    hn::StoreU(hn::Or(hn::TableLookupBytesOr0(hn::LoadU(d8, w), vlo), hn::TableLookupBytesOr0(hn::LoadU(d8, w + 16), vhi)),
               d8, d + 3 * i);
  }
  return i;
}

// Destination element n i + k of row j = source element xIndex[i] + k of row
// yIndex[j]; steps in bytes. Whole pixels move as P bytes. A row whose source
// row is the previous one's is a copy of the previous destination row (rows
// that do not overlap). When the tile's column offsets step by exactly two
// pixels (a 2:1 reduction) pixels of 1, 2, 4 or 8 bytes go by halveRow, those
// of three one-byte channels by halveRow3.
template <int P, int E>
void copyNearest(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                 std::int64_t width, std::int64_t height, const std::uint8_t* yIndex, const std::uint8_t* xIndex) {
  constexpr bool kLanes = P == 1 || P == 2 || P == 4 || P == 8;
  constexpr std::int32_t kChannels = P / E;
  bool halving = (kLanes || (P == 3 && E == 1)) && width > 1;
  const std::int32_t first = loadIndex(xIndex, 0);
  for (std::int64_t i = 1; halving && i < width; ++i) halving = loadIndex(xIndex, i) == first + 2 * kChannels * i;
  const std::int64_t rowBytes = width * P;
  const bool rowsApart = dstStep >= rowBytes || -dstStep >= rowBytes;
  for (std::int64_t j = 0; j < height; ++j) {
    const std::int32_t y = loadIndex(yIndex, j);
    std::uint8_t* d = dst + j * dstStep;
    if (j > 0 && rowsApart && y == loadIndex(yIndex, j - 1)) {
      std::memcpy(d, d - dstStep, static_cast<std::size_t>(rowBytes));
      continue;
    }
    const std::uint8_t* s = src + y * srcStep;
    const std::uint8_t* next = j + 2 < height ? src + loadIndex(yIndex, j + 2) * srcStep : s;
    std::int64_t i = 0;
    if constexpr (kLanes) {
      if (halving) i = halveRow<hwy::UnsignedFromSize<P>>(s, next, d, width, std::int64_t{first} * E);
    } else if constexpr (P == 3 && E == 1) {
      if (halving) i = halveRow3(s, d, width, first);
    }
    if constexpr (P == 1 || (P == 2 && E == 2)) {
      if (!halving) i = gatherWindows<P>(s, d, width, xIndex);
    }
    for (; i < width; ++i) std::memcpy(d + i * P, s + std::int64_t{loadIndex(xIndex, i)} * E, P);
  }
}

using CopyFn = void (*)(const std::uint8_t*, std::int64_t, std::uint8_t*, std::int64_t, std::int64_t, std::int64_t,
                        const std::uint8_t*, const std::uint8_t*);

// Indexed by element size (1, 2, 4) and channel count (1, 3, 4).
CopyFn copyOf(int elemBytes, int channels) {
  constexpr CopyFn k1[5] = {nullptr, copyNearest<1, 1>, nullptr, copyNearest<3, 1>, copyNearest<4, 1>};
  constexpr CopyFn k2[5] = {nullptr, copyNearest<2, 2>, nullptr, copyNearest<6, 2>, copyNearest<8, 2>};
  constexpr CopyFn k4[5] = {nullptr, copyNearest<4, 4>, nullptr, copyNearest<12, 4>, copyNearest<16, 4>};
  return elemBytes == 1 ? k1[channels] : (elemBytes == 2 ? k2[channels] : k4[channels]);
}

}  // namespace

StatusCode resizeNearest(int elemBytes, int channels, bool wide, const void* pSrc, std::int64_t srcStep, void* pDst,
                         std::int64_t dstStep, std::int64_t dstX, std::int64_t dstY, std::int64_t width,
                         std::int64_t height, const ResizeSpec* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (width == 0 || height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (s->specId != (wide ? kSpecIdL : kSpecId)) return StatusSpecMismatch;
  const std::int32_t ct = s->coeffType;
  const bool coeffOk = !wide ? (ct == kCoeff32f || ct == kCoeffQ14)
                             : (ct != kCoeff64f && (elemBytes == 1 || ct != kCoeffQ14));
  if (!coeffOk) return StatusSpecMismatch;
  if (width < 1 || height < 1) return StatusBadSize;
  if (srcStep % elemBytes != 0 || dstStep % elemBytes != 0) return StatusBadStep;
  const std::int64_t dstW = s->axisX.dstLen, dstH = s->axisY.dstLen;
  if (dstX < 0 || dstY < 0 || dstX >= dstW || dstY >= dstH) return StatusOutOfRange;
  if (s->antialiasing != 0) return StatusUnsupportedMode;
  if (s->interpolation != InterpNearest) return StatusSpecMismatch;

  const std::int64_t tileW = dstX + width > dstW ? dstW - dstX : width;
  const std::int64_t tileH = dstY + height > dstH ? dstH - dstY : height;
  const auto originX = static_cast<std::int32_t>(srcOffsetOf(s->axisX, dstX));
  const auto originY = static_cast<std::int32_t>(srcOffsetOf(s->axisY, dstY));
  // The buffer may sit at any byte address: entries go through memcpy.
  std::uint8_t* xIndex = pBuffer;
  std::uint8_t* yIndex = pBuffer + 4 * tileW;
  for (std::int64_t i = 0; i < tileW; ++i) {
    const std::int32_t v = (s->axisX.index[dstX + i] - originX) * channels;
    std::memcpy(xIndex + 4 * i, &v, 4);
  }
  for (std::int64_t j = 0; j < tileH; ++j) {
    const std::int32_t v = s->axisY.index[dstY + j] - originY;
    std::memcpy(yIndex + 4 * j, &v, 4);
  }
  copyOf(elemBytes, channels)(static_cast<const std::uint8_t*>(pSrc), srcStep, static_cast<std::uint8_t*>(pDst),
                              dstStep, tileW, tileH, yIndex, xIndex);
  return width > dstW || height > dstH ? StatusRegionReduced : StatusOk;
}

}  // namespace ovk::image::resize
