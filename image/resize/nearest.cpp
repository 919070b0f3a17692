// Nearest-neighbour resize of one destination tile: checks, the tile's
// slices of the record's index tables written into the work buffer (column
// offsets in elements, then row offsets, relative to the tile's source
// origin), and the pixel copy.
#include "image/resize/nearest.h"

#include <cstring>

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

// Destination element n i + k of row j = source element xIndex[i] + k of row
// yIndex[j]; steps in bytes. Whole pixels move as P bytes. When the tile's
// column offsets step by exactly two pixels (a 2:1 reduction) one-byte
// pixels are taken as the even lanes of deinterleaved pairs.
template <int P, int E>
void copyNearest(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                 std::int64_t width, std::int64_t height, const std::uint8_t* yIndex, const std::uint8_t* xIndex) {
  bool halving = P == 1 && width > 1;
  const std::int32_t first = loadIndex(xIndex, 0);
  for (std::int64_t i = 1; halving && i < width; ++i) halving = loadIndex(xIndex, i) == first + 2 * i;
  for (std::int64_t j = 0; j < height; ++j) {
    const std::uint8_t* s = src + loadIndex(yIndex, j) * srcStep;
    std::uint8_t* d = dst + j * dstStep;
    std::int64_t i = 0;
    if constexpr (P == 1) {
      if (halving) {
        const hn::ScalableTag<std::uint8_t> d8;
        const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(d8));
        // Each block reads 2 lanes pixels from the first; the last pixel it
        // takes is 2 lanes - 2 bytes on, so a block needs one more pixel after.
        for (; i + lanes < width; i += lanes) {
          hn::Vec<decltype(d8)> even, odd;
          hn::LoadInterleaved2(d8, s + first + 2 * i, even, odd);
          hn::StoreU(even, d8, d + i);
        }
      }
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
