// Linear convolution and normalised cross-correlation of one-dimensional
// sequences, directly or through the power-of-two FFT built afresh in the
// caller's work buffer.
#ifndef OVK_SIGNAL_CONV_CONV_H
#define OVK_SIGNAL_CONV_CONV_H

#include <cstdint>

#include "ovks.h"

namespace ovk::conv {

template <class T>
StatusCode convolve(const T* src1, int src1Len, const T* src2, int src2Len, T* dst, int algType,
                    uint8_t* buffer);
StatusCode convolveBufferSize(int src1Len, int src2Len, int dataType, int algType, int* size);

template <class T>
StatusCode crossCorrNorm(const T* src1, int src1Len, const T* src2, int src2Len, T* dst, int dstLen,
                         int lowLag, int algType, uint8_t* buffer);
StatusCode crossCorrBufferSize(int src1Len, int src2Len, int dstLen, int lowLag, int dataType, int algType,
                               int* size);

template <class T>
StatusCode autoCorrNorm(const T* src, int srcLen, T* dst, int dstLen, int algType, uint8_t* buffer);
StatusCode autoCorrBufferSize(int srcLen, int dstLen, int dataType, int algType, int* size);

// A stretch of the convolution of x with y addressed through a biased pointer.
StatusCode convBiased(const float* x, int len1, const float* y, int len2, float* dst, int dstLen, int bias);

inline int64_t r64(int64_t x) { return (x + 63) & ~int64_t(63); }
inline uint8_t* align64(uint8_t* p) {
  return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

}  // namespace ovk::conv

#endif  // OVK_SIGNAL_CONV_CONV_H
