// Seeded region growing ordered by intensity differences: unlabelled pixels
// wait in first-in-first-out buckets by the difference across the edge that
// reached them, smallest first (the current bucket may fall again); a
// served pixel takes the label of its most similar labelled neighbour and,
// on request, becomes a boundary (254) where two labels meet. Labels work
// in a copy of the markers framed by 255, so no read leaves the image.
#include <cstdint>
#include <cstring>

#include "ovkcv.h"

namespace ovk::vision::segment {
namespace {

constexpr std::uint8_t kFrame = 255, kBoundary = 254;

struct Bucket {
  std::int32_t head = -1, tail = -1;
};

template <int C>
StatusCode segmentGradient(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pMarker, int markerStep, ImageSize roi,
                           int norm, int flag, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pMarker == nullptr || pBuffer == nullptr) return StatusNullPointer;
  const int w = roi.width, h = roi.height;
  if (w < 1 || h < 1) return StatusBadSize;
  if (srcStep < std::int64_t{C} * w || markerStep < w) return StatusBadStep;
  if (static_cast<unsigned>(norm) > 1) return StatusBadArgument;
  const std::int64_t n = std::int64_t{w} * h;
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(pBuffer);
  std::uint8_t* base = pBuffer + (16 - a % 16) % 16;
  // Queue nodes: the next node of a bucket's chain, by pixel index (each
  // pixel is queued at most once, so a node per pixel suffices).
  auto* next = reinterpret_cast<std::int32_t*>(base);
  std::uint8_t* lab = base + 16 * n;
  for (int y = 0; y < h; ++y) std::memcpy(lab + std::int64_t{y} * w, pMarker + std::int64_t{y} * markerStep, static_cast<std::size_t>(w));
  std::memset(lab, kFrame, static_cast<std::size_t>(w));
  std::memset(lab + (std::int64_t{h} - 1) * w, kFrame, static_cast<std::size_t>(w));

  const auto diff = [&](std::int64_t p, std::int64_t q) {
    const std::uint8_t* sp = pSrc + (p / w) * srcStep + C * (p % w);
    const std::uint8_t* sq = pSrc + (q / w) * srcStep + C * (q % w);
    int d = 0;
    for (int c = 0; c < C; ++c) {
      const int e = sp[c] > sq[c] ? sp[c] - sq[c] : sq[c] - sp[c];
      d = e > d ? e : d;
    }
    return d;
  };
  // Left, right, up, down, then up-left, up-right, down-left, down-right.
  const std::int64_t nb[8] = {-1, 1, -w, w, -w - 1, -w + 1, w - 1, w + 1};
  const int flooding = norm == 0 ? 8 : 4;
  const auto isLabel = [&](std::uint8_t v) { return v != 0 && v != kFrame; };

  Bucket bucket[256];
  const auto push = [&](std::int64_t p, int d) {
    next[p] = -1;
    if (bucket[d].tail < 0)
      bucket[d].head = static_cast<std::int32_t>(p);
    else
      next[bucket[d].tail] = static_cast<std::int32_t>(p);
    bucket[d].tail = static_cast<std::int32_t>(p);
  };
  bool queued = false;
  if (h >= 3) {
    for (int y = 1; y <= h - 2; ++y) {
      lab[std::int64_t{y} * w] = kFrame;
      lab[std::int64_t{y} * w + w - 1] = kFrame;
      if (w < 3) continue;
      for (int x = 1; x <= w - 2; ++x) {
        const std::int64_t p = std::int64_t{y} * w + x;
        if (lab[p] != 0) continue;
        int best = 256;
        for (int k = 0; k < flooding; ++k)
          if (isLabel(lab[p + nb[k]])) {
            const int d = diff(p, p + nb[k]);
            best = d < best ? d : best;
          }
        if (best < 256) {
          push(p, best);
          lab[p] = kFrame;
          queued = true;
        }
      }
    }
  }
  if (!queued) return StatusOk;

  const int boundaryNb = (flag & WatershedBoundary8) != 0 ? 8 : (flag & WatershedBoundary4) != 0 ? 4 : 0;
  int c = 0;
  for (;;) {
    if (bucket[c].head < 0) {
      while (c < 256 && bucket[c].head < 0) ++c;
      if (c == 256) break;
    }
    const std::int64_t p = bucket[c].head;
    bucket[c].head = next[p];
    if (bucket[c].head < 0) bucket[c].tail = -1;
    int best = 256;
    for (int k = 0; k < flooding; ++k) {
      const std::uint8_t v = lab[p + nb[k]];
      if (!isLabel(v)) continue;
      const int d = diff(p, p + nb[k]);
      if (d < best || (d == best && v != kBoundary)) {
        lab[p] = v;
        best = d;
      }
    }
    for (int k = 0; k < boundaryNb; ++k) {
      const std::uint8_t v = lab[p + nb[k]];
      if (v >= 1 && v <= 253 && v != lab[p]) {
        lab[p] = kBoundary;
        break;
      }
    }
    for (int k = 0; k < flooding; ++k) {
      const std::int64_t q = p + nb[k];
      if (lab[q] != 0) continue;
      const int d = diff(p, q);
      push(q, d);
      lab[q] = kFrame;
      if (d < c) c = d;
    }
  }
  for (int y = 0; y < h; ++y) std::memcpy(pMarker + std::int64_t{y} * markerStep, lab + std::int64_t{y} * w, static_cast<std::size_t>(w));
  return StatusOk;
}

StatusCode gradientBufferSize(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t bytes = 17 * std::int64_t{roi.width} * roi.height + 115;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vision::segment

using namespace ovk::vision::segment;

extern "C" {

OVK_API StatusCode ovkiSegmentGradient_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer) { return segmentGradient<1>(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flag, pBuffer); }
OVK_API StatusCode ovkiSegmentGradient_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer) { return segmentGradient<3>(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flag, pBuffer); }
OVK_API StatusCode ovkiSegmentGradientGetBufferSize_8u_C1R(ImageSize roiSize, int* pBufferSize) { return gradientBufferSize(roiSize, pBufferSize); }
OVK_API StatusCode ovkiSegmentGradientGetBufferSize_8u_C3R(ImageSize roiSize, int* pBufferSize) { return gradientBufferSize(roiSize, pBufferSize); }

}  // extern "C"
