// Image allocation: rows padded to a multiple of 64 bytes.
#ifndef OVK_IMAGE_FRAME_MALLOC_H
#define OVK_IMAGE_FRAME_MALLOC_H

#include <cstdint>

#include "ovkcore.h"

namespace ovk::image {

// 32-bit sizes. The step is computed in 32 bits; a row of more than
// 2^31 - 64 bytes rounds to 2^31, which the int32 step holds as -2^31, and the
// total test below then refuses the request.
template <int kPixelBytes>
inline void* mallocImage(int width, int height, int* pStep) {
  if (pStep == nullptr) return nullptr;
  *pStep = 0;
  constexpr int kMaxWidth = INT32_MAX / kPixelBytes;
  if (width < 1 || width > kMaxWidth || height < 1) return nullptr;
  const std::uint32_t rowBytes = static_cast<std::uint32_t>(width) * kPixelBytes;
  const std::uint32_t stepBits = (rowBytes + 63u) & ~63u;
  const std::int32_t step = static_cast<std::int32_t>(stepBits);
  *pStep = step;
  const std::int64_t total = static_cast<std::int64_t>(step) * height;
  if (total < 0 || total > INT32_MAX) return nullptr;
  return ovkMalloc(static_cast<std::int32_t>(total));
}

// 64-bit sizes: the row's byte count plus the slack must fit int64, and so
// must the whole image.
template <int kPixelBytes>
inline void* mallocImageL(std::int64_t width, std::int64_t height, std::int64_t* pStep) {
  if (pStep == nullptr) return nullptr;
  *pStep = 0;
  if (width < 1 || height < 1) return nullptr;
  if (width > (INT64_MAX - 63) / kPixelBytes) return nullptr;
  const std::int64_t step = (width * kPixelBytes + 63) & ~std::int64_t{63};
  *pStep = step;
  if (height > INT64_MAX / step) return nullptr;
  return ovkMalloc_L(step * height);
}

}  // namespace ovk::image

#endif  // OVK_IMAGE_FRAME_MALLOC_H
