// Image data movement: the row-copy engine, the alpha-keeping copies and the
// fill kernels. Pixels move as bytes, so types of one width share one body
// (16u is 16s, 32f is 32s). Kernels check nothing; the entries check first.
#ifndef OVK_IMAGE_FRAME_MOVE_H
#define OVK_IMAGE_FRAME_MOVE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/simd/keep.h"
#include "ovktypes.h"

namespace ovk::image {

// The same pointer as another element type of equal width (16u as 16s, 32f
// as 32s): data that only moves runs through one body.
template <class To, class From>
inline To* as(From* p) {
  return reinterpret_cast<To*>(p);
}
template <class To, class From>
inline const To* as(const From* p) {
  return reinterpret_cast<const To*>(p);
}

// Byte address of row y of an operand; steps are signed byte distances.
template <class T>
inline T* rowAt(T* p, std::int64_t step, std::int64_t y) {
  using B = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<B*>(p) + step * y);
}

// Rows may start at any byte: a step need not be a multiple of the element
// size, so the elements of a row are read and written with unaligned
// (bytewise-safe) accesses wherever the code touches them one by one.
template <class T>
inline bool elemAligned(const T* p) {
  return reinterpret_cast<std::uintptr_t>(p) % alignof(T) == 0;
}
template <class T>
inline void copyElems(T* d, const T* s, std::int64_t n) {
  std::memcpy(static_cast<void*>(d), static_cast<const void*>(s), static_cast<std::size_t>(n) * sizeof(T));
}

// Copies n bytes between non-overlapping ranges. Large copies (from half the
// largest cache on) write with streaming stores and end with a store fence.
void copyBytes(const void* src, void* dst, std::int64_t n);

// The row-copy engine: widthBytes of each of height rows. A contiguous image
// (both steps equal to the row) is one 1-D copy.
void owniCopy8uas(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                  std::int64_t dstStep, std::int64_t widthBytes, std::int64_t height);

// Copies channels 0..2 of `pixels` four-element pixels of elemBytes-wide
// elements (1, 2 or 4), in vectors; element 3 of the destination is kept by
// `rule` (kBlend: rewritten with the value just read).
void copyColours(const void* src, void* dst, std::int64_t pixels, int elemBytes, simd::Keep rule);

// Copies channels 0..2 of `pixels` four-element pixels, element by element;
// element 3 of the destination is never written.
template <class T>
inline void copyAC4Run(const T* s, T* d, std::int64_t pixels) {
  for (std::int64_t i = 0; i < pixels; ++i) copyElems(d + 4 * i, s + 4 * i, 3);
}

// Fills `count` pixels of kPixelBytes each with the pixel at `pixel`.
// A block of whole pixels is built once and stored repeatedly.
void fillPixels(std::uint8_t* dst, const std::uint8_t* pixel, int pixelBytes, std::int64_t count);

// Fills a region of whole pixels; a contiguous region is one run.
void fillRegion(const std::uint8_t* pixel, int pixelBytes, std::uint8_t* dst, std::int64_t step,
                std::int64_t width, std::int64_t height);

// Writes the three elements at `value` into channels 0..2 of every
// four-element pixel of a region, in vectors; channel 3 is never written.
void fillColours(const void* value, void* dst, std::int64_t step, std::int64_t width, std::int64_t height,
                 int elemBytes);

// Writes `value` into element 0 of each pixel of C elements (channel of
// interest) or channels 0..2 of four-element pixels (AC4, kChannels 3 of 4),
// element by element.
template <class T, int kPixelElems, int kWritten>
inline void fillChannels(const T* value, T* dst, std::int64_t step, std::int64_t width,
                         std::int64_t height) {
  for (std::int64_t y = 0; y < height; ++y) {
    T* row = rowAt(dst, step, y);
    for (std::int64_t x = 0; x < width; ++x) copyElems(row + kPixelElems * x, value, kWritten);
  }
}

// Managed copy: flag 1 writes with streaming stores, flag 2 reads with
// streaming loads; both give the bytes of the plain copy.
StatusCode copyManaged(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                       ImageSize roiSize, int flags);

// Checks and bodies shared by the exported copies and sets.
template <class T, int kChannels>
inline StatusCode copyImage(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                            std::int64_t width, std::int64_t height) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  owniCopy8uas(reinterpret_cast<const std::uint8_t*>(pSrc), srcStep,
               reinterpret_cast<std::uint8_t*>(pDst), dstStep,
               width * kChannels * static_cast<std::int64_t>(sizeof(T)), height);
  return StatusOk;
}

// Alpha-keeping copy; alpha kept by kRule. A contiguous image is one run.
template <class T, simd::Keep kRule = simd::Keep::kNoWrite>
inline StatusCode copyImageAC4(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                               std::int64_t width, std::int64_t height) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  const std::int64_t rowBytes = width * 4 * static_cast<std::int64_t>(sizeof(T));
  if (srcStep == rowBytes && dstStep == rowBytes) {
    copyColours(pSrc, pDst, width * height, sizeof(T), kRule);
    return StatusOk;
  }
  for (std::int64_t y = 0; y < height; ++y)
    copyColours(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), width, sizeof(T), kRule);
  return StatusOk;
}

// Set of whole pixels (C1, C3, C4): the value's bytes, unconverted.
template <class T, int kChannels>
inline StatusCode setImage(const T* pValue, T* pDst, std::int64_t dstStep, std::int64_t width,
                           std::int64_t height) {
  if (pDst == nullptr || pValue == nullptr) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  fillRegion(reinterpret_cast<const std::uint8_t*>(pValue), kChannels * sizeof(T),
             reinterpret_cast<std::uint8_t*>(pDst), dstStep, width, height);
  return StatusOk;
}

template <class T>
inline StatusCode setImageC1(T value, T* pDst, std::int64_t dstStep, std::int64_t width,
                             std::int64_t height) {
  return setImage<T, 1>(&value, pDst, dstStep, width, height);
}

// Colour channels of AC4 pixels (alpha never written), or one channel of
// interest of C3/C4 pixels (kWritten 1).
template <class T, int kPixelElems, int kWritten>
inline StatusCode setChannels(const T* pValue, T* pDst, std::int64_t dstStep, std::int64_t width,
                              std::int64_t height) {
  if (pDst == nullptr || pValue == nullptr) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  if constexpr (kPixelElems == 4 && kWritten == 3)
    fillColours(pValue, pDst, dstStep, width, height, sizeof(T));
  else
    fillChannels<T, kPixelElems, kWritten>(pValue, pDst, dstStep, width, height);
  return StatusOk;
}

}  // namespace ovk::image

#endif  // OVK_IMAGE_FRAME_MOVE_H
