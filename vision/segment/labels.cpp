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

// Bit i set where pixel i of the 64 from p is non-zero.
template <class S>
std::uint64_t nonZeroBits64(const std::uint8_t* p) {
  const S* q = reinterpret_cast<const S*>(p);
  return laneBits64<S>([&](auto d, std::size_t i) { return hn::Ne(hn::LoadU(d, q + i), hn::Zero(d)); });
}

// Calls f(first, last) for every run of non-zero pixels of a row of W
// pixels, left to right. Reads only the row's W pixels; f may overwrite
// pixels of the run it is given with other non-zero values.
template <class S, class F>
void forEachRun(const std::uint8_t* row, int W, F&& f) {
  bool in = false;
  int first = 0;
  for (int x = 0; x < W; x += 64) {
    std::uint64_t m = 0;
    if (W - x >= 64) {
      m = nonZeroBits64<S>(row + std::int64_t{x} * sizeof(S));
    } else {
      for (int i = 0; i < W - x; ++i)
        if (ovk::load<S>(row + (std::int64_t{x} + i) * sizeof(S)) != 0) m |= std::uint64_t{1} << i;
    }
    // Bits where a pixel differs from its left neighbour: run starts and
    // the columns just past run ends, alternating.
    std::uint64_t t = m ^ ((m << 1) | (in ? 1u : 0u));
    while (t != 0) {
      const int b = __builtin_ctzll(t);
      t &= t - 1;
      if (!in) {
        first = x + b;
      } else {
        f(first, x + b - 1);
      }
      in = !in;
    }
  }
  if (in) f(first, W - 1);
}

// Labels the non-zero pixels' components of a one-channel source into a
// one-channel destination (the same image for the in-place forms). The
// first pass cuts every row into runs of non-zero pixels and joins each run
// with the runs of the row above that touch it (overlap, or diagonal
// contact for 8 neighbours) in a union-find over run numbers whose roots are
// always the smallest number, so a component's root is its first run in
// raster order, which holds its first pixel. The second pass walks the runs
// in the same order, hands out labels at the roots (cycling
// minLabel..maxLabel) and gives every other run its parent's, which lies
// earlier and is already labelled. The result is that of filling each
// component from its first pixel in turn.
//
// Work buffer, at any alignment. Where rows are 4 to 65535 pixels wide: the
// number of each row's first run (int32, one more for the end), then per
// run its int32 parent (later its label) and its column bounds as two
// uint16, which the second pass reads back; at most 4 (H + 1) + 4 (W + 1) H
// bytes. Otherwise: the column bounds of two rows of runs (the row above
// and the current one, int32 pairs; none for a single row), then an int32
// parent per run, and the second pass finds the runs again; at most
// 8 (W + 1) + 2 (W + 1) H bytes. A row has at most ceil(W / 2) runs. Both
// lie inside the 6 W H + 32 the size query gives, and an image without
// runs uses only the first part.
template <class S, class D>
StatusCode labelComponents(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize roi,
                           int minLabel, int maxLabel, bool eight, int* pNumber, std::uint8_t* pBuffer) {
  const int W = roi.width, H = roi.height;
  const std::int64_t rowRuns = (std::int64_t{W} + 1) / 2;
  const bool kept = W >= 4 && W <= 65535;
  std::uint8_t* rowStarts = pBuffer;
  std::uint8_t* ring = pBuffer;
  std::uint8_t* recs = pBuffer + (kept ? 4 * (std::int64_t{H} + 1) : H > 1 ? 16 * rowRuns : 0);
  const std::int64_t stride = kept ? 8 : 4;
  const auto parent = [&](std::int64_t i) { return ovk::load<std::int32_t>(recs + stride * i); };
  const auto setParent = [&](std::int64_t i, std::int64_t v) {
    ovk::store<std::int32_t>(recs + stride * i, static_cast<std::int32_t>(v));
  };
  const auto root = [&](std::int64_t i) {
    while (parent(i) != i) {
      const std::int64_t up = parent(parent(i));
      setParent(i, up);
      i = up;
    }
    return i;
  };
  // Bounds of run r, the j-th of row y.
  const auto saveRun = [&](int y, std::int64_t r, std::int64_t j, int first, int last) {
    if (kept) {
      ovk::store<std::uint16_t>(recs + 8 * r + 4, static_cast<std::uint16_t>(first));
      ovk::store<std::uint16_t>(recs + 8 * r + 6, static_cast<std::uint16_t>(last));
    } else if (y < H - 1) {
      std::uint8_t* e = ring + 8 * rowRuns * (y & 1) + 8 * j;
      ovk::store<std::int32_t>(e, first);
      ovk::store<std::int32_t>(e + 4, last);
    }
  };
  const auto runFirst = [&](int y, std::int64_t r, std::int64_t j) -> int {
    return kept ? ovk::load<std::uint16_t>(recs + 8 * r + 4) : ovk::load<std::int32_t>(ring + 8 * rowRuns * (y & 1) + 8 * j);
  };
  const auto runLast = [&](int y, std::int64_t r, std::int64_t j) -> int {
    return kept ? ovk::load<std::uint16_t>(recs + 8 * r + 6)
                : ovk::load<std::int32_t>(ring + 8 * rowRuns * (y & 1) + 8 * j + 4);
  };
  const int reach = eight ? 1 : 0;
  std::int64_t runs = 0, aboveFirst = 0, aboveCount = 0;
  for (int y = 0; y < H; ++y) {
    const std::int64_t rowFirst = runs;
    if (kept) ovk::store<std::int32_t>(rowStarts + 4 * y, static_cast<std::int32_t>(rowFirst));
    std::int64_t k = 0;  // first run above that may touch the current one
    forEachRun<S>(src + std::int64_t{y} * srcStep, W, [&](int first, int last) __attribute__((always_inline)) {
      const std::int64_t r = runs++;
      saveRun(y, r, r - rowFirst, first, last);
      // Most runs of sparse images touch nothing above: the pixels above
      // and beside the run, tested at once where they lie within the row.
      const int a = first - reach < 0 ? 0 : first - reach, b = last + reach > W - 1 ? W - 1 : last + reach;
      if (y == 0 || (b - a < 64 && W - a >= 64 &&
                     (nonZeroBits64<S>(src + std::int64_t{y - 1} * srcStep + std::int64_t{a} * sizeof(S)) &
                      lowBits(b - a + 1)) == 0)) {
        setParent(r, r);
        return;
      }
      std::int64_t top = r;
      while (k < aboveCount && runLast(y - 1, aboveFirst + k, k) < first - reach) ++k;
      for (std::int64_t j = k; j < aboveCount && runFirst(y - 1, aboveFirst + j, j) <= last + reach; ++j) {
        const std::int64_t q = root(aboveFirst + j);
        if (top == r) {
          top = q;
        } else if (q < top) {
          setParent(top, q);
          top = q;
        } else if (q > top) {
          setParent(q, top);
        }
      }
      setParent(r, top);
    });
    aboveFirst = rowFirst;
    aboveCount = runs - rowFirst;
  }
  if (kept) ovk::store<std::int32_t>(rowStarts + 4 * std::int64_t{H}, static_cast<std::int32_t>(runs));
  int label = minLabel, count = 0;
  std::int64_t r = 0;
  for (int y = 0; y < H; ++y) {
    std::uint8_t* out = dst + std::int64_t{y} * dstStep;
    // In place the background already holds 0; otherwise the row is
    // cleared first and its runs written over it.
    if (dst != src) std::memset(out, 0, static_cast<std::size_t>(W) * sizeof(D));
    const auto labelRun = [&](int first, int last) __attribute__((always_inline)) {
      const std::int64_t p = parent(r);
      std::int32_t v;
      if (p == r) {
        v = label;
        ++count;
        label = label == maxLabel ? minLabel : label + 1;
      } else {
        v = parent(p);
      }
      setParent(r++, v);
      for (int x = first; x <= last; ++x) ovk::store<D>(out + std::int64_t{x} * sizeof(D), static_cast<D>(v));
    };
    if (kept) {
      const std::int64_t end = ovk::load<std::int32_t>(rowStarts + 4 * (std::int64_t{y} + 1));
      while (r < end) labelRun(ovk::load<std::uint16_t>(recs + 8 * r + 4), ovk::load<std::uint16_t>(recs + 8 * r + 6));
    } else {
      forEachRun<S>(src + std::int64_t{y} * srcStep, W, labelRun);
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
