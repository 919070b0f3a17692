// Watershed front for 8-bit images: the argument checks, the bucket-queue
// hand-over and the propagation mode, which relaxes a key per pixel by row
// sweeps until an upward re-check sweep changes nothing.
#include <cstdint>

#include "ovks.h"
#include "vision/segment/watershed.h"
#include "vision/segment/watershed_steps.h"

namespace ovk::vision::segment {
namespace {

// The first pass takes a start row and an end row but no dirty mask, row flags or counter; the set
// and check passes below take those as well, because they are the ones that feed the repeat loop
// in propagate.
template <class T>
using FirstFn = void (*)(int, const std::uint8_t*, int, T*, int, std::uint8_t*, WatershedKey*, int, ImageSize, int,
                         int, int, int);
template <class T>
using SetFn = void (*)(int, const std::uint8_t*, int, T*, int, std::uint8_t*, std::uint8_t*, WatershedKey*, int,
                       ImageSize, int, int, int, int, std::uint8_t*, const std::int32_t*, std::int32_t*, int);
template <class T>
using CheckFn = void (*)(int, const std::uint8_t*, int, T*, int, std::uint8_t*, std::uint8_t*, WatershedKey*, int,
                         ImageSize, int, int, int, int, std::uint8_t*, const std::int32_t*, std::int32_t*);

// The passes and step extras a norm selects (axial and diagonal step costs
// are the extras plus one).
template <class T>
struct WsSteps {
  FirstFn<T> first;
  SetFn<T> set;
  CheckFn<T> check;
  std::int32_t axialExtra, diagonalExtra;
};

// The neighbourhood is a template argument, so each table entry instantiates its own three passes,
// while the step extras stay run-time values handed to every call.
template <class T, WsNeighbours F>
constexpr WsSteps<T> wsSteps(std::int32_t ae, std::int32_t de) {
  return {ownWSNextFirst<T, F>, ownWSNextSet<T, F>, ownWSNextCheck<T, F>, ae, de};
}

// Indexed by WatershedNorm; an image of width 1 takes kWsNarrow.
template <class T>
constexpr WsSteps<T> kWsSteps[4] = {
    wsSteps<T, WsNeighbours::Eight>(0, 0),
    wsSteps<T, WsNeighbours::Four>(0, 0),
    wsSteps<T, WsNeighbours::Eight>(10, 14),
    wsSteps<T, WsNeighbours::FastMarch>(63, 0),
};
// A single column has no left, right or diagonal neighbours, so this entry replaces the norm's
// own, extras included.
template <class T>
constexpr WsSteps<T> kWsNarrow = wsSteps<T, WsNeighbours::Four>(0, 0);

template <class T>
StatusCode propagate(const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStep, ImageSize roi, int norm,
                     int flag, std::uint8_t* pBuffer) {
  const int w = roi.width, h = roi.height;
  const std::uintptr_t addr = reinterpret_cast<std::uintptr_t>(pBuffer);
  // Rounds up to a 32-byte boundary: an address with remainder 5 moves 27 bytes, and the outer
  // modulo keeps an aligned one in place.
  std::uint8_t* base = pBuffer + (32 - addr % 32) % 32;
  // Rows are padded to a multiple of 32 elements, so width 33 gives 64. This also keeps the
  // direction and dirty planes on 32-byte boundaries.
  const int stride = static_cast<int>((std::int64_t{w} + 31) & ~std::int64_t{31});
  const std::int64_t n = std::int64_t{stride} * h;
  WatershedKey* key = reinterpret_cast<WatershedKey*>(base);
  // Each key takes 4 bytes, so the directions start after 4 * n. The dirty mask and the row flags
  // each have two rows more than the image.
  std::uint8_t* dir = base + 4 * n;
  std::uint8_t* dirty = dir + n;
  std::uint8_t* rowFlags = dirty + std::int64_t{stride} * (h + 2);
  // The passes step markers in elements, not bytes; the division is exact because segmentWatershed
  // has rejected other steps.
  const int mse = markerStep / static_cast<int>(sizeof(T));
  std::int32_t offsets[10];
  watershedOffsets(mse, offsets);
  std::int32_t counter[1] = {1};
  ovksSet_8u(WsUnlabelled, dir, static_cast<int>(n));
  // Passing rowFlags + 1 later makes row indices -1 and h land inside this array, so both end
  // entries must be set too.
  ovksSet_8u(1, rowFlags, h + 2);
  ovksZero_8u(dirty, stride * (h + 2));

  const WsSteps<T>& s = w == 1 ? kWsNarrow<T> : kWsSteps<T>[norm];
  // Row 0 is handled on its own, and the downward pass then starts at row 1. A one-row image is
  // finished here.
  ownWSLineFirst<T>(pSrc, pMarker, dir, key, roi, s.axialExtra);
  if (h > 1) {
    const int ae = s.axialExtra, de = s.diagonalExtra;
    s.first(0, pSrc, srcStep, pMarker, mse, dir, key, stride, roi, 1, h - 1, ae, de);
    s.set(0, pSrc, srcStep, pMarker, mse, dir, dirty, key, stride, roi, h - 2, 0, ae, de, rowFlags + 1, offsets,
          counter, -1);
    while (counter[0] != 0) {
      s.check(0, pSrc, srcStep, pMarker, mse, dir, dirty, key, stride, roi, 1, h - 1, ae, de, rowFlags + 1, offsets,
              counter);
      // Clearing between the two sweeps discards what the downward one counted, so only the upward
      // sweep decides whether another round runs.
      counter[0] = 0;
      s.check(0, pSrc, srcStep, pMarker, mse, dir, dirty, key, stride, roi, h - 2, 0, ae, de, rowFlags + 1, offsets,
              counter);
    }
  }
  // All bits set: 255 for 8-bit markers, 65535 for 16-bit. If both boundary flags are given, the
  // 4-neighbour one wins.
  const T boundary = static_cast<T>(~T{0});
  if (flag & WatershedBoundary4)
    ownBoundSegments<T>(pMarker, markerStep, key, 4 * stride, roi, boundary, 1);
  else if (flag & WatershedBoundary8)
    ownBoundSegments<T>(pMarker, markerStep, key, 4 * stride, roi, boundary, 0);
  return StatusOk;
}

}  // namespace

template <class T>
StatusCode segmentWatershed(const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStep, ImageSize roi, int norm,
                            int flag, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pMarker == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < roi.width || markerStep < std::int64_t{roi.width} * static_cast<int>(sizeof(T))) return StatusBadStep;
  if (markerStep % static_cast<int>(sizeof(T)) != 0) return StatusStepNotElementMultiple;
  // The queue takes precedence when both mode flags are set, and it accepts fewer norms than
  // propagation.
  if (flag & WatershedPriorityQueue) {
    if (static_cast<unsigned>(norm) > WatershedNormL1) return StatusBadArgument;
    return ownSegmentWaterhedPQ<T>(pSrc, srcStep, pMarker, markerStep, roi, norm, flag, pBuffer);
  }
  // The unsigned cast turns a negative norm into a huge value, so one comparison guards both ends
  // before the norm indexes kWsSteps.
  if (!(flag & WatershedPropagation) || static_cast<unsigned>(norm) > WatershedNormFastMarch) return StatusBadArgument;
  return propagate<T>(pSrc, srcStep, pMarker, markerStep, roi, norm, flag, pBuffer);
}

// Propagation: planes of stride W (the width rounded up to 32 elements) for
// keys, directions, the dirty mask and row flags, plus alignment slack; the
// queue: 16 bytes a pixel and a framed label plane. One size serves both.
template <class T>
StatusCode segmentWatershedGetBufferSize(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t w = roi.width, h = roi.height, e = sizeof(T);
  const std::int64_t W = (e * w + 31) / 32 * 32;
  // Six planes of h rows (four for keys, one each for directions and dirty mask), the mask's two
  // extra rows, h + 2 row flags and 64 bytes for alignment.
  const std::int64_t propagation = W * (6 * h + 2) + h + 66;
  const std::int64_t queue = 16 * w * h + e * (w + 2) * (h + 2) + 48;
  // Either mode can need more: for 8-bit markers, 100 x 100 takes 77222 against 170452 for the
  // queue, but 1 x 100 takes 19430 against 1954.
  const std::int64_t bytes = propagation > queue ? propagation : queue;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

// The templates are defined in this source file, so other sources can link only the marker types
// instantiated here.
template StatusCode segmentWatershed<std::uint8_t>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize, int, int,
                                                   std::uint8_t*);
template StatusCode segmentWatershed<std::uint16_t>(const std::uint8_t*, int, std::uint16_t*, int, ImageSize, int, int,
                                                    std::uint8_t*);
template StatusCode segmentWatershedGetBufferSize<std::uint8_t>(ImageSize, int*);
template StatusCode segmentWatershedGetBufferSize<std::uint16_t>(ImageSize, int*);

}  // namespace ovk::vision::segment
