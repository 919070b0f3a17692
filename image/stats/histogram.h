// Histograms of image channels. A HistogramSpec record in caller memory holds
// each channel's levels; bin k of a channel counts the values v with
// level[k] <= v < level[k+1]. Integer data are counted into one table entry
// per possible value and each bin is the sum of the entries between its two
// levels; small 16-bit images with evenly spaced levels bin every pixel
// directly from the first level and the spacing.
#ifndef OVK_IMAGE_STATS_HISTOGRAM_H
#define OVK_IMAGE_STATS_HISTOGRAM_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovktypes.h"

// The record as it lies in caller memory (at the caller's pointer, which need
// not be aligned: every access goes through memcpy). The level arrays follow
// the 80-byte head: int32 levels for integer specs, floats for 32f specs.
struct HistogramSpec {
  std::int32_t dataType;
  std::int32_t numChannels;
  std::int32_t uniform;
  std::uint32_t specId;
  std::int32_t nLevels[4];
  void* channelLevels[4];
  float levelStep[4];
};

namespace ovk::image::stats {

static_assert(offsetof(HistogramSpec, specId) == 12);
static_assert(offsetof(HistogramSpec, nLevels) == 16);
static_assert(offsetof(HistogramSpec, channelLevels) == 32);
static_assert(offsetof(HistogramSpec, levelStep) == 64);
static_assert(sizeof(HistogramSpec) == 80);

constexpr std::uint32_t kHistSpecId = 0x74736968u;  // "hist" in memory order
constexpr int kHistHead = 80;

StatusCode histGetBufferSize(DataTypeCode dataType, ImageSize roi, const int* nLevels, int numChannels,
                             int* pSpecSize, int* pBufferSize);
StatusCode histInit(DataTypeCode dataType, const float* const* pLevels, const int* nLevels, int numChannels,
                    HistogramSpec* pSpec);
StatusCode histUniformInit(DataTypeCode dataType, const float* lower, const float* upper, const int* nLevels,
                           int numChannels, HistogramSpec* pSpec);
StatusCode histGetLevels(const HistogramSpec* pSpec, float* const* pLevels);

// Counting of C channels of T (8u, 16u or 16s); hist holds C bin arrays.
template <class T, int C>
StatusCode histCount(const T* pSrc, int srcStep, ImageSize roi, std::int32_t* const* hist, const HistogramSpec* pSpec,
                     std::uint8_t* pBuffer);

// Counting of C channels of 32f data (no work buffer).
template <int C>
StatusCode histCount32f(const float* pSrc, int srcStep, ImageSize roi, std::int32_t* const* hist,
                        const HistogramSpec* pSpec);

// Entry shapes: C1 takes one bin array, C3 and C4 an array of them; the 32f
// forms never look at pBuffer.
template <class T>
inline StatusCode histogramC1(const T* pSrc, int srcStep, ImageSize roi, std::int32_t* pHist,
                              const HistogramSpec* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pHist == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  std::int32_t* const h[1] = {pHist};
  return histCount<T, 1>(pSrc, srcStep, roi, h, pSpec, pBuffer);
}

template <class T, int C>
inline StatusCode histogramCn(const T* pSrc, int srcStep, ImageSize roi, std::int32_t* const* pHist,
                              const HistogramSpec* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pHist == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  for (int c = 0; c < C; ++c)
    if (pHist[c] == nullptr) return StatusNullPointer;
  return histCount<T, C>(pSrc, srcStep, roi, pHist, pSpec, pBuffer);
}

inline StatusCode histogram32fC1(const float* pSrc, int srcStep, ImageSize roi, std::int32_t* pHist,
                                 const HistogramSpec* pSpec) {
  if (pSrc == nullptr || pHist == nullptr || pSpec == nullptr) return StatusNullPointer;
  std::int32_t* const h[1] = {pHist};
  return histCount32f<1>(pSrc, srcStep, roi, h, pSpec);
}

template <int C>
inline StatusCode histogram32fCn(const float* pSrc, int srcStep, ImageSize roi, std::int32_t* const* pHist,
                                 const HistogramSpec* pSpec) {
  if (pSrc == nullptr || pHist == nullptr || pSpec == nullptr) return StatusNullPointer;
  for (int c = 0; c < C; ++c)
    if (pHist[c] == nullptr) return StatusNullPointer;
  return histCount32f<C>(pSrc, srcStep, roi, pHist, pSpec);
}

}  // namespace ovk::image::stats

#endif  // OVK_IMAGE_STATS_HISTOGRAM_H
