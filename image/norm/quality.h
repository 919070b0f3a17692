// Image quality index of two images of one size, per channel:
//   Q = 4 cov mu1 mu2 / ((sq1 + sq2) (mu1^2 + mu2^2)),
// cov, sq1 and sq2 the plain sums of the centred products and squares (the
// pixel counts cancel). Means come from the image means in double; each row
// of each image is converted to float in the caller's buffer, centred by its
// channel mean rounded to float, and reduced by the vector dot product and
// L2 norm, all accumulations in float. The buffer is used from the caller's
// pointer rounded up to 64 bytes; its size does not depend on the height.
#ifndef OVK_IMAGE_NORM_QUALITY_H
#define OVK_IMAGE_NORM_QUALITY_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/stats/sum.h"
#include "ovki.h"
#include "ovks.h"
#include "ovktypes.h"

namespace ovk::image::quality {

using stats::kAC4;
using stats::kC1;
using stats::kC3;

inline int width16(int w) { return static_cast<int>((static_cast<std::uint32_t>(w) + 15u) & ~15u); }

inline std::uint8_t* align64(std::uint8_t* p) {
  const auto v = reinterpret_cast<std::uintptr_t>(p);
  return p + ((64 - (v & 63)) & 63);
}

template <class T, int L>
inline void channelMeans(const T* p, int step, ImageSize roi, double* mu) {
  if constexpr (std::is_same_v<T, float>) {
    if constexpr (L == kC1) ovkiMean_32f_C1R(p, step, roi, mu, HintFast);
    else if constexpr (L == kC3) ovkiMean_32f_C3R(p, step, roi, mu, HintFast);
    else ownovkiMean_32f_AC4R(p, step, roi, mu, HintFast);
  } else {
    stats::mean<T, L>(p, step, roi, mu);
  }
}

inline void toFloat(const std::uint8_t* s, float* d, int n) { ovksConvert_8u32f(s, d, n); }
inline void toFloat(const std::uint16_t* s, float* d, int n) { ovksConvert_16u32f(s, d, n); }

inline void splitC3(const std::uint8_t* s, std::uint8_t* const d[3], int w) { ovkiCopy_8u_C3P3R(s, 3 * w, d, w, {w, 1}); }
inline void splitC3(const std::uint16_t* s, std::uint16_t* const d[3], int w) {
  ovkiCopy_16u_C3P3R(s, 6 * w, d, 2 * w, {w, 1});
}
inline void splitC3(const float* s, float* const d[3], int w) { ovkiCopy_32f_C3P3R(s, 12 * w, d, 4 * w, {w, 1}); }
inline void channelOf4(const std::uint8_t* s, std::uint8_t* d, int w) { ovkiCopy_8u_C4C1R(s, 4 * w, d, w, {w, 1}); }
inline void channelOf4(const std::uint16_t* s, std::uint16_t* d, int w) {
  ovkiCopy_16u_C4C1R(s, 8 * w, d, 2 * w, {w, 1});
}
inline void channelOf4(const float* s, float* d, int w) { ovkiCopy_32f_C4C1R(s, 16 * w, d, 4 * w, {w, 1}); }

// One image row into its channel float rows (rows[c], W16 floats apart),
// centred by the channel means. planes: W16 elements per channel (8u, 16u).
template <class T, int L>
inline void prepareRow(const T* row, int w, int w16, const double* mu, T* planes, float* rows) {
  constexpr int C = L == kC1 ? 1 : 3;
  if constexpr (L == kC1) {
    if constexpr (std::is_same_v<T, float>) {
      ovksSubC_32f(row, static_cast<float>(mu[0]), rows, w);
      return;
    } else {
      toFloat(row, rows, w);
    }
  } else {
    // The 32f layouts split straight into the float rows.
    T* dst = nullptr;
    if constexpr (std::is_same_v<T, float>) dst = rows;
    else dst = planes;
    T* const parts[3] = {dst, dst + w16, dst + 2 * w16};
    if constexpr (L == kC3) {
      splitC3(row, parts, w);
    } else {
      for (int c = 0; c < 3; ++c) channelOf4(row + c, parts[c], w);
    }
    if constexpr (!std::is_same_v<T, float>) toFloat(planes, rows, 3 * w16);
  }
  for (int c = 0; c < C; ++c) ovksSubC_32f_I(static_cast<float>(mu[c]), rows + c * w16, w);
}

// Squares of a strip's row norms added to the total: the first multiple of
// eight rows in eight partial sums folded pairwise, the rest one by one.
inline float addStrip(float total, const float* norms, int n) {
  const int n8 = n / 8 * 8;
  if (n8 > 0) {
    float s[8] = {};
    for (int i = 0; i < n8; ++i) s[i % 8] = std::fma(norms[i], norms[i], s[i % 8]);
    total += ((s[0] + s[4]) + (s[2] + s[6])) + ((s[1] + s[5]) + (s[3] + s[7]));
  }
  for (int i = n8; i < n; ++i) total = std::fma(norms[i], norms[i], total);
  return total;
}

template <class T, int L>
inline StatusCode qualityIndex(const T* pSrc1, int src1Step, const T* pSrc2, int src2Step, ImageSize roi,
                               float* pQualityIndex, std::uint8_t* pBuffer) {
  if (!pSrc1 || !pSrc2 || !pQualityIndex || !pBuffer) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (src1Step < 1 || src2Step < 1) return StatusBadStep;
  constexpr int C = L == kC1 ? 1 : 3;
  constexpr bool kPlanes = L != kC1 && !std::is_same_v<T, float>;
  constexpr bool kStrips = L == kC3 && kPlanes;
  constexpr int kStrip = 64;
  const int w = roi.width, h = roi.height, w16 = width16(w);

  double mu1[3] = {}, mu2[3] = {};
  channelMeans<T, L>(pSrc1, src1Step, roi, mu1);
  channelMeans<T, L>(pSrc2, src2Step, roi, mu2);

  std::uint8_t* b = align64(pBuffer);
  T* planes = reinterpret_cast<T*>(b);
  float* rows1 = reinterpret_cast<float*>(kPlanes ? b + 3 * w16 * sizeof(T) : b);
  float* rows2 = rows1 + C * w16;

  float cov[3] = {}, sq1[3] = {}, sq2[3] = {};
  float n1s[3][kStrip], n2s[3][kStrip];
  const bool strips = kStrips && h > kStrip;
  int inStrip = 0;
  for (int y = 0; y < h; ++y) {
    const T* r1 = stats::rowAt(pSrc1, src1Step, y);
    const T* r2 = stats::rowAt(pSrc2, src2Step, y);
    prepareRow<T, L>(r1, w, w16, mu1, planes, rows1);
    prepareRow<T, L>(r2, w, w16, mu2, planes, rows2);
    for (int c = 0; c < C; ++c) {
      float dp = 0.0f, n1 = 0.0f, n2 = 0.0f;
      ovksDotProd_32f(rows1 + c * w16, rows2 + c * w16, w, &dp);
      ovksNorm_L2_32f(rows1 + c * w16, w, &n1);
      ovksNorm_L2_32f(rows2 + c * w16, w, &n2);
      cov[c] += dp;
      if (strips) {
        n1s[c][inStrip] = n1;
        n2s[c][inStrip] = n2;
      } else {
        sq1[c] = std::fma(n1, n1, sq1[c]);
        sq2[c] = std::fma(n2, n2, sq2[c]);
      }
    }
    if (strips && (++inStrip == kStrip || y == h - 1)) {
      for (int c = 0; c < C; ++c) {
        sq1[c] = addStrip(sq1[c], n1s[c], inStrip);
        sq2[c] = addStrip(sq2[c], n2s[c], inStrip);
      }
      inStrip = 0;
    }
  }

  bool undefined = false;
  for (int c = 0; c < C; ++c) {
    const double d =
        static_cast<double>(sq1[c] + sq2[c]) * std::fma(mu2[c], mu2[c], mu1[c] * mu1[c]);
    float q;
    if (d >= 0x1p-23) {
      q = static_cast<float>(mu1[c] * mu2[c] * static_cast<double>(4.0f * cov[c]) / d);
    } else {
      const std::uint32_t nan = 0xFFC00000u;
      std::memcpy(&q, &nan, sizeof q);
      undefined = true;
    }
    std::memcpy(pQualityIndex + c, &q, sizeof q);
  }
  return undefined ? StatusQualityUndefined : StatusOk;
}

inline StatusCode bufferSize(DataTypeCode type, ChannelCode channels, ImageSize roi, int* pBufferSize) {
  if (!pBufferSize) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (type != Type8u && type != Type16u && type != Type32f) return StatusBadDataType;
  if (channels != ChannelsC1 && channels != ChannelsC3 && channels != ChannelsAC4) return StatusBadChannelLayout;
  int units = 8;
  if (channels != ChannelsC1) units = type == Type8u ? 27 : type == Type16u ? 30 : 24;
  const std::uint32_t w16 = static_cast<std::uint32_t>(width16(roi.width));
  const std::int32_t bytes = static_cast<std::int32_t>(static_cast<std::uint32_t>(units) * w16 + 64u);
  std::memcpy(pBufferSize, &bytes, sizeof bytes);
  return StatusOk;
}

}  // namespace ovk::image::quality

#endif
