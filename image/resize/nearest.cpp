// Nearest-neighbour resize of one destination tile: checks, the tile's
// slices of the record's index tables written into the work buffer (column
// offsets in elements, then row offsets, relative to the tile's source
// origin), and the pixel copy.
#include "image/resize/nearest.h"

#include <cstring>

#include "image/resize/spec.h"

namespace ovk::image::resize {
namespace {

inline std::int32_t loadIndex(const std::uint8_t* p, std::int64_t i) {
  std::int32_t v;
  std::memcpy(&v, p + 4 * i, 4);
  return v;
}

// Destination element n i + k of row j = source element xIndex[i] + k of row
// yIndex[j]; steps in bytes. Whole pixels move as P bytes.
template <int P>
void copyNearest(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                 std::int64_t width, std::int64_t height, const std::uint8_t* yIndex, const std::uint8_t* xIndex,
                 int elemBytes) {
  for (std::int64_t j = 0; j < height; ++j) {
    const std::uint8_t* s = src + loadIndex(yIndex, j) * srcStep;
    std::uint8_t* d = dst + j * dstStep;
    for (std::int64_t i = 0; i < width; ++i) std::memcpy(d + i * P, s + std::int64_t{loadIndex(xIndex, i)} * elemBytes, P);
  }
}

using CopyFn = void (*)(const std::uint8_t*, std::int64_t, std::uint8_t*, std::int64_t, std::int64_t, std::int64_t,
                        const std::uint8_t*, const std::uint8_t*, int);

CopyFn copyOf(int pixelBytes) {
  switch (pixelBytes) {
    case 1: return copyNearest<1>;
    case 2: return copyNearest<2>;
    case 3: return copyNearest<3>;
    case 4: return copyNearest<4>;
    case 6: return copyNearest<6>;
    case 8: return copyNearest<8>;
    case 12: return copyNearest<12>;
    default: return copyNearest<16>;
  }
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
  copyOf(elemBytes * channels)(static_cast<const std::uint8_t*>(pSrc), srcStep, static_cast<std::uint8_t*>(pDst),
                               dstStep, tileW, tileH, yIndex, xIndex, elemBytes);
  return width > dstW || height > dstH ? StatusRegionReduced : StatusOk;
}

}  // namespace ovk::image::resize
