// Marker labelling (components numbered by their first pixel in raster
// order, labels cycling through minLabel..maxLabel) and
// speckle marking (components of neighbours within a tolerance; those of at
// most a given size painted with the speckle value).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovkcv.h"
#include "signal/frame/unaligned.h"
#include "vision/segment/flood.h"

namespace ovk::vision::segment {
namespace {

// Labels the non-zero pixels' components of a one-channel source into a
// one-channel destination (the same image for the in-place forms). Two
// raster passes over a plane of int32 parent links in the work buffer: the
// first links every pixel to an earlier neighbour of its component and
// joins components under the smaller index, so a component's root is its
// first pixel in raster order; the second hands out labels at the roots in
// raster order (cycling minLabel..maxLabel) and gives every other pixel its
// parent's, which lies earlier and is already labelled. The result is that
// of filling each component from its first pixel in turn.
template <class S, class D>
StatusCode labelComponents(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize roi,
                           int minLabel, int maxLabel, bool eight, int* pNumber, std::uint8_t* pBuffer) {
  const int W = roi.width, H = roi.height;
  std::uint8_t* plane = pBuffer;  // int32 per pixel, any alignment
  const auto link = [&](std::int64_t i) { return ovk::load<std::int32_t>(plane + 4 * i); };
  const auto setLink = [&](std::int64_t i, std::int64_t v) { ovk::store<std::int32_t>(plane + 4 * i, static_cast<std::int32_t>(v)); };
  const auto root = [&](std::int64_t i) {
    while (link(i) != i) {
      const std::int64_t up = link(link(i));
      setLink(i, up);
      i = up;
    }
    return i;
  };
  const auto fg = [&](int x, int y) {
    return ovk::load<S>(src + std::int64_t{y} * srcStep + std::int64_t{x} * sizeof(S)) != 0;
  };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::int64_t p = std::int64_t{y} * W + x;
      if (!fg(x, y)) {
        setLink(p, -1);
        continue;
      }
      // Earlier neighbours: left, up-left, up, up-right (4 neighbours:
      // left, up).
      static constexpr int kDx8[4] = {-1, -1, 0, 1}, kDy8[4] = {0, -1, -1, -1};
      static constexpr int kDx4[2] = {-1, 0}, kDy4[2] = {0, -1};
      const int n = eight ? 4 : 2;
      std::int64_t r = p;
      for (int k = 0; k < n; ++k) {
        const int qx = x + (eight ? kDx8[k] : kDx4[k]), qy = y + (eight ? kDy8[k] : kDy4[k]);
        if (qx < 0 || qx >= W || qy < 0 || !fg(qx, qy)) continue;
        const std::int64_t q = root(std::int64_t{qy} * W + qx);
        if (r == p) {
          r = q;
        } else if (q < r) {
          setLink(r, q);
          r = q;
        } else if (q > r) {
          setLink(q, r);
        }
      }
      setLink(p, r);
    }
  int label = minLabel, count = 0;
  for (int y = 0; y < H; ++y) {
    std::uint8_t* out = dst + std::int64_t{y} * dstStep;
    for (int x = 0; x < W; ++x) {
      const std::int64_t p = std::int64_t{y} * W + x;
      const std::int64_t l = link(p);
      std::int32_t v = 0;
      if (l == p) {
        v = label;
        ++count;
        label = label == maxLabel ? minLabel : label + 1;
      } else if (l >= 0) {
        v = ovk::load<std::int32_t>(plane + 4 * l);  // already the label (stored as -label - 1)
        v = -v - 1;
      }
      if (l >= 0) setLink(p, -std::int64_t{v} - 1);
      ovk::store<D>(out + std::int64_t{x} * sizeof(D), static_cast<D>(v));
    }
  }
  *pNumber = count;
  return StatusOk;
}

bool labelArgsOk(int minLabel, int maxLabel, int norm, std::int64_t marker) {
  return maxLabel < marker && minLabel <= maxLabel && minLabel >= 1 && (norm == 0 || norm == 1);
}

// In place: every non-zero pixel becomes the marker value, then labels.
template <class T>
StatusCode labelMarkers(std::uint8_t* pMarker, int markerStep, ImageSize roi, int minLabel, int maxLabel, int norm,
                        int* pNumber, std::uint8_t* pBuffer) {
  if (pMarker == nullptr || pBuffer == nullptr || pNumber == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (markerStep < std::int64_t{roi.width} * static_cast<std::int64_t>(sizeof(T))) return StatusBadStep;
  if (markerStep % static_cast<int>(sizeof(T)) != 0) return StatusStepNotElementMultiple;
  if (!labelArgsOk(minLabel, maxLabel, norm, std::numeric_limits<T>::max())) return StatusBadArgument;
  return labelComponents<T, T>(pMarker, markerStep, pMarker, markerStep, roi, minLabel, maxLabel, norm == 0, pNumber,
                               pBuffer);
}

StatusCode labelMarkers8u32s(const std::uint8_t* pSrc, int srcStep, std::int32_t* pDst, int dstStep, ImageSize roi,
                             int minLabel, int maxLabel, int norm, int* pNumber, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr || pNumber == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < roi.width || dstStep < 4 * std::int64_t{roi.width}) return StatusBadStep;
  if (dstStep % 4 != 0) return StatusStepNotElementMultiple;
  if (!labelArgsOk(minLabel, maxLabel, norm, std::numeric_limits<std::int32_t>::max())) return StatusBadArgument;
  return labelComponents<std::uint8_t, std::int32_t>(pSrc, srcStep, reinterpret_cast<std::uint8_t*>(pDst), dstStep, roi,
                                                     minLabel, maxLabel, norm == 0, pNumber, pBuffer);
}

StatusCode labelBufferSize(ImageSize roi, int* pSize) { return floodFillGetSize(roi, pSize); }

// ---- speckles --------------------------------------------------------------

template <class T>
bool joined(T a, T b, T maxDiff, T speckle) {
  if (a == speckle || b == speckle) return false;
  if constexpr (std::is_floating_point_v<T>) {
    return std::fabs(a - b) <= maxDiff;
  } else if constexpr (std::is_signed_v<T>) {
    const std::int32_t d = std::int32_t{a} - std::int32_t{b};
    return (d < 0 ? -d : d) <= std::int32_t{maxDiff};
  } else {
    return (a > b ? a - b : b - a) <= maxDiff;
  }
}

template <class T>
StatusCode markSpeckles(std::uint8_t* img, int step, ImageSize roi, T speckle, int maxSize, T maxDiff, int norm,
                        std::uint8_t* pBuffer) {
  if (img == nullptr || pBuffer == nullptr) return StatusNullPointer;
  const int W = roi.width, H = roi.height;
  if (W < 1 || H < 1) return StatusBadSize;
  if (step < std::int64_t{W} * static_cast<std::int64_t>(sizeof(T))) return StatusBadStep;
  if (step % static_cast<int>(sizeof(T)) != 0) return StatusStepNotElementMultiple;
  if (norm != NormKindOne) return StatusBadNormKind;
  const std::int64_t n = std::int64_t{W} * H;
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(pBuffer);
  std::uint8_t* base = pBuffer + (64 - a % 64) % 64;
  std::uint8_t* stack = base;            // (x, y) pairs of int32
  std::uint8_t* comp = base + 8 * n;     // int32 component numbers
  std::uint8_t* flags = base + 12 * n;   // one byte per component
  std::memset(comp, 0, static_cast<std::size_t>(4 * n));
  const auto at = [&](int x, int y) { return img + std::int64_t{y} * step + std::int64_t{x} * sizeof(T); };
  const auto pix = [&](int x, int y) { return ovk::load<T>(at(x, y)); };
  const auto compOf = [&](int x, int y) { return ovk::load<std::int32_t>(comp + 4 * (std::int64_t{y} * W + x)); };
  const auto setComp = [&](int x, int y, std::int32_t k) { ovk::store<std::int32_t>(comp + 4 * (std::int64_t{y} * W + x), k); };
  std::int32_t next = 1;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const T p = pix(x, y);
      if (p == speckle) continue;
      if (const std::int32_t k = compOf(x, y); k != 0) {
        if (flags[k - 1] != 0) ovk::store<T>(at(x, y), speckle);
        continue;
      }
      const std::int32_t k = next++;
      setComp(x, y, k);
      std::int64_t top = 0, count = 1;
      ovk::store<std::int32_t>(stack, x);
      ovk::store<std::int32_t>(stack + 4, y);
      top = 1;
      while (top > 0) {
        --top;
        const int cx = ovk::load<std::int32_t>(stack + 8 * top), cy = ovk::load<std::int32_t>(stack + 8 * top + 4);
        const T c = pix(cx, cy);
        const int nx[4] = {cx + 1, cx - 1, cx, cx}, ny[4] = {cy, cy, cy - 1, cy + 1};
        for (int i = 0; i < 4; ++i) {
          if (nx[i] < 0 || nx[i] >= W || ny[i] < 0 || ny[i] >= H || compOf(nx[i], ny[i]) != 0) continue;
          if (!joined(pix(nx[i], ny[i]), c, maxDiff, speckle)) continue;
          setComp(nx[i], ny[i], k);
          ovk::store<std::int32_t>(stack + 8 * top, nx[i]);
          ovk::store<std::int32_t>(stack + 8 * top + 4, ny[i]);
          ++top;
          ++count;
        }
      }
      const bool small = count <= maxSize;
      if (small) ovk::store<T>(at(x, y), speckle);
      flags[k - 1] = small ? 1 : 0;
    }
  return StatusOk;
}

StatusCode speckleBufferSize(ImageSize roi, DataTypeCode type, int channels, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (type != Type8u && type != Type16u && type != Type16s && type != Type32f) return StatusBadDataType;
  if (channels != 1) return StatusBadChannelNumber;
  const std::int64_t bytes = 13 * std::int64_t{roi.width} * roi.height + 64;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vision::segment

using namespace ovk::vision::segment;

extern "C" {

OVK_API StatusCode ovkiLabelMarkers_8u_C1IR(uint8_t* pMarker, int markerStep, ImageSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer) { return labelMarkers<uint8_t>(pMarker, markerStep, roiSize, minLabel, maxLabel, norm, pNumber, pBuffer); }
OVK_API StatusCode ovkiLabelMarkers_16u_C1IR(uint16_t* pMarker, int markerStep, ImageSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer) { return labelMarkers<uint16_t>(reinterpret_cast<uint8_t*>(pMarker), markerStep, roiSize, minLabel, maxLabel, norm, pNumber, pBuffer); }
OVK_API StatusCode ovkiLabelMarkers_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, int minLabel, int maxLabel, int norm, int* pNumber, uint8_t* pBuffer) { return labelMarkers8u32s(pSrc, srcStep, pDst, dstStep, roiSize, minLabel, maxLabel, norm, pNumber, pBuffer); }
OVK_API StatusCode ovkiLabelMarkersGetBufferSize_8u_C1R(ImageSize roiSize, int* pBufferSize) { return labelBufferSize(roiSize, pBufferSize); }
OVK_API StatusCode ovkiLabelMarkersGetBufferSize_16u_C1R(ImageSize roiSize, int* pBufferSize) { return labelBufferSize(roiSize, pBufferSize); }
OVK_API StatusCode ovkiLabelMarkersGetBufferSize_8u32s_C1R(ImageSize roiSize, int* pBufferSize) { return labelBufferSize(roiSize, pBufferSize); }

OVK_API StatusCode ovkiMarkSpeckles_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t speckleVal, int maxSpeckleSize, uint8_t maxPixDiff, NormKind norm, uint8_t* pBuffer) { return markSpeckles<uint8_t>(pSrcDst, srcDstStep, roiSize, speckleVal, maxSpeckleSize, maxPixDiff, norm, pBuffer); }
OVK_API StatusCode ovkiMarkSpeckles_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint16_t speckleVal, int maxSpeckleSize, uint16_t maxPixDiff, NormKind norm, uint8_t* pBuffer) { return markSpeckles<uint16_t>(reinterpret_cast<uint8_t*>(pSrcDst), srcDstStep, roiSize, speckleVal, maxSpeckleSize, maxPixDiff, norm, pBuffer); }
OVK_API StatusCode ovkiMarkSpeckles_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int16_t speckleVal, int maxSpeckleSize, int16_t maxPixDiff, NormKind norm, uint8_t* pBuffer) { return markSpeckles<int16_t>(reinterpret_cast<uint8_t*>(pSrcDst), srcDstStep, roiSize, speckleVal, maxSpeckleSize, maxPixDiff, norm, pBuffer); }
OVK_API StatusCode ovkiMarkSpeckles_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, float speckleVal, int maxSpeckleSize, float maxPixDiff, NormKind norm, uint8_t* pBuffer) { return markSpeckles<float>(reinterpret_cast<uint8_t*>(pSrcDst), srcDstStep, roiSize, speckleVal, maxSpeckleSize, maxPixDiff, norm, pBuffer); }
OVK_API StatusCode ovkiMarkSpecklesGetBufferSize(ImageSize roiSize, DataTypeCode dataType, int numChannels, int* pBufferSize) { return speckleBufferSize(roiSize, dataType, numChannels, pBufferSize); }

}  // extern "C"
