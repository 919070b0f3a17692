// The plain Sobel magnitude filter: its own argument checks over the
// narrower set of values it accepts, then the one-channel Sobel gradient
// vector with the magnitude as its only output. Its buffer query checks the
// filter's own arguments and answers the gradient-vector size for one
// channel.
#ifndef OVK_IMAGE_GRADIENT_SOBEL_H
#define OVK_IMAGE_GRADIENT_SOBEL_H

#include <cstdint>

#include "image/gradient/gradient.h"
#include "ovktypes.h"

namespace ovk::image::gradient {

// Checks in the filter's order: pointers, size, step multiples (an 8u
// source step is any byte count), mask, norm, border word (replicate or the
// constant with any in-memory flags, or BorderInMemAll alone; the mirror is
// refused here). Step signs are left to the gradient-vector checks.
template <class T>
inline StatusCode sobelCheck(const T* src, int srcStep, const void* dst, int dstStep, ImageSize roi, int mask,
                             int norm, int border, const void* work) {
  if (!src || !dst || !work) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep % static_cast<int>(sizeof(T)) != 0 || dstStep % static_cast<int>(sizeof(Out<T>)) != 0)
    return StatusStepNotElementMultiple;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  if (norm != NormL2 && norm != NormL1) return StatusBadArgument;
  const unsigned word = static_cast<unsigned>(border);
  if (word >= 256) return StatusBadBorderType;
  if (word != BorderInMemAll && (word & 0xF) != BorderReplicate && (word & 0xF) != BorderConstant)
    return StatusBadBorderType;
  return StatusOk;
}

template <class T>
StatusCode sobelFilter(const T* src, int srcStep, Out<T>* dst, int dstStep, ImageSize roi, MaskSizeCode mask,
                       NormKind norm, BorderType border, T value, std::uint8_t* work) {
  const StatusCode st = sobelCheck(src, srcStep, dst, dstStep, roi, mask, norm, border, work);
  if (st != StatusOk) return st;
  return entry<kSobel3, true, T, 1>(src, srcStep, nullptr, 0, nullptr, 0, dst, dstStep, nullptr, 0, roi, mask, norm,
                                    border, &value, work);
}

// The type pairs of the four filters: 8u to 16s, 16u, 16s or 32f to 32f.
inline StatusCode sobelBufferSize(ImageSize roi, MaskSizeCode mask, NormKind norm, DataTypeCode src,
                                  DataTypeCode dst, int channels, int* size) {
  if (mask != Mask5x5 && mask != Mask3x3) return StatusBadMaskSize;
  if (norm != NormL2 && norm != NormL1) return StatusBadArgument;
  const bool pair = dst == Type32f ? (src == Type16u || src == Type16s || src == Type32f)
                                   : dst == Type16s && src == Type8u;
  if (!pair) return StatusBadDataType;
  if (channels != 1) return StatusBadChannelNumber;
  return bufferSize(roi, mask, src, 1, size);
}

}  // namespace ovk::image::gradient

#endif  // OVK_IMAGE_GRADIENT_SOBEL_H
