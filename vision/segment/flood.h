// Scan-line flood fills: runs of pixels equal to the seed's value or inside
// a band around it, a stack of segments in the caller's buffer, and the
// filled region's record.
#ifndef OVK_VISION_SEGMENT_FLOOD_H
#define OVK_VISION_SEGMENT_FLOOD_H
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovkcv.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::segment {

// One stack entry: a filled run and the run of row `row + dir` it was
// found through.
struct FillSegment {
  std::int32_t row, left, right, parentLeft, parentRight, dir;
};

StatusCode floodFillGetSize(ImageSize roi, int* pSize);

// Pixel equality over C channels: integers exactly, floats by IEEE ==.
// Pixels may sit at any byte address.
template <class T, int C>
inline bool samePixel(const T* p, const T* q) {
  for (int c = 0; c < C; ++c)
    if (!(ovk::load<T>(p + c) == ovk::load<T>(q + c))) return false;
  return true;
}

template <class T, int C>
inline void setPixel(T* p, const T* v) {
  for (int c = 0; c < C; ++c) ovk::store<T>(p + c, ovk::load<T>(v + c));
}

// Which pixels a fill joins. The plain fill takes pixels equal to the
// seed's old value; the range fill those inside a fixed band around the
// seed's value, per channel, bounds included (a float NaN is in no band).
template <class T, int C>
struct EqualToOld {
  T old[C];
  bool in(const T* p) const { return samePixel<T, C>(p, old); }
};
template <class T, int C>
struct InBand {
  T lo[C], hi[C];
  bool in(const T* p) const {
    for (int c = 0; c < C; ++c) {
      const T v = ovk::load<T>(p + c);
      if (!(lo[c] <= v && v <= hi[c])) return false;
    }
    return true;
  }
};

// Stack entries at any byte address of the caller's buffer.
inline FillSegment loadSegment(const std::uint8_t* p) { return ovk::load<FillSegment>(p); }
inline void storeSegment(std::uint8_t* p, const FillSegment& s) { ovk::store<FillSegment>(p, s); }

// The scan-line fill over a membership test. A joined pixel is written at
// once and so normally falls out of the membership; when it would not (a
// new value inside the range fill's band) the fill keeps a bit per pixel at
// the start of the buffer and skips marked pixels, so it always ends.
// Stack entries use the rest of the buffer of `bytes` bytes (aligned to 8
// when kAlignStack); a push beyond it ends the fill with StatusNoRoom.
template <class T, int C, bool kEight, bool kAlignStack, class Member>
StatusCode scanFill(std::uint8_t* pImage, int imageStep, ImageSize roi, ImagePoint seed, const T* newVal,
                    const Member& member, bool markJoined, ConnectedComponent* pRegion, std::uint8_t* pBuffer,
                    std::int64_t bytes) {
  const int W = roi.width, H = roi.height;
  const auto rowPtr = [&](int y) { return reinterpret_cast<T*>(pImage + std::int64_t{y} * imageStep); };
  std::uint8_t* mask = pBuffer;
  const std::int64_t maskBytes = markJoined ? (std::int64_t{W} * H + 7) / 8 : 0;
  if (markJoined) std::memset(mask, 0, static_cast<std::size_t>(maskBytes));
  const auto marked = [&](int y, int x) {
    const std::int64_t i = std::int64_t{y} * W + x;
    return markJoined && ((mask[i >> 3] >> (i & 7)) & 1) != 0;
  };
  const auto matches = [&](T* row, int y, int x) { return !marked(y, x) && member.in(row + std::int64_t{x} * C); };
  const auto fill = [&](T* row, int y, int x) {
    setPixel<T, C>(row + std::int64_t{x} * C, newVal);
    if (markJoined) {
      const std::int64_t i = std::int64_t{y} * W + x;
      mask[i >> 3] = static_cast<std::uint8_t>(mask[i >> 3] | (1u << (i & 7)));
    }
  };
  // Extends the run through the (already written) pixel at column x of row.
  const auto extend = [&](T* row, int y, int x, int& l, int& r) {
    l = x;
    while (l > 0 && matches(row, y, l - 1)) fill(row, y, --l);
    r = x;
    while (r < W - 1 && matches(row, y, r + 1)) fill(row, y, ++r);
  };

  T* seedRow = rowPtr(seed.y);
  fill(seedRow, seed.y, seed.x);
  int L, R;
  extend(seedRow, seed.y, seed.x, L, R);
  std::int64_t area = R - L + 1;
  int minX = L, maxX = R, minY = seed.y, maxY = seed.y;
  StatusCode status = StatusOk;

  if (H > 1) {
    std::int64_t start = maskBytes;
    if (kAlignStack) {
      const std::uintptr_t addr = reinterpret_cast<std::uintptr_t>(pBuffer) + static_cast<std::uintptr_t>(start);
      start += static_cast<std::int64_t>((8 - addr % 8) % 8);
    }
    constexpr std::int64_t kEntry = sizeof(FillSegment);
    const std::int64_t capacity = bytes > start ? (bytes - start) / kEntry : 0;
    std::uint8_t* stack = pBuffer + start;
    std::int64_t top = 0;
    if (capacity < 1) return StatusNoRoom;
    storeSegment(stack, {seed.y, L, R, R + 1, R, seed.y == H - 1 ? -1 : 1});
    ++top;
    while (top > 0 && status == StatusOk) {
      const FillSegment s = loadSegment(stack + --top * kEntry);
      minX = s.left < minX ? s.left : minX;
      maxX = s.right > maxX ? s.right : maxX;
      minY = s.row < minY ? s.row : minY;
      maxY = s.row > maxY ? s.row : maxY;
      const auto scan = [&](int y, int from, int to, int dir) {
        T* row = rowPtr(y);
        for (int x = from; x <= to;) {
          if (!matches(row, y, x)) {
            ++x;
            continue;
          }
          if (top == capacity) {
            status = StatusNoRoom;
            return;
          }
          fill(row, y, x);
          int j, k;
          extend(row, y, x, j, k);
          storeSegment(stack + top++ * kEntry, {y, j, k, s.left, s.right, dir});
          area += k - j + 1;
          x = k + 2;
        }
      };
      const int lo = kEight ? (s.left > 0 ? s.left - 1 : 0) : s.left;
      const int hi = kEight ? (s.right < W - 1 ? s.right + 1 : W - 1) : s.right;
      const int back = s.row - s.dir, fwd = s.row + s.dir;
      if (back >= 0 && back < H) scan(back, lo, hi, s.dir);
      if (status != StatusOk) break;
      scan(fwd, lo, s.parentLeft - 1, -s.dir);
      if (status != StatusOk) break;
      scan(fwd, s.parentRight + 1, hi, -s.dir);
    }
    if (status != StatusOk) return status;
  }
  pRegion->area = static_cast<double>(area);
  for (int c = 0; c < 3; ++c) pRegion->value[c] = c < C ? static_cast<double>(ovk::load<T>(newVal + c)) : 0.0;
  pRegion->rect = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  return StatusOk;
}

// Checks shared by the plain and range fills: pointers, size, step, seed.
template <class T, int C>
StatusCode checkFill(const std::uint8_t* pImage, int imageStep, ImageSize roi, ImagePoint seed, const void* newVal,
                     const ConnectedComponent* pRegion, const std::uint8_t* pBuffer) {
  if (pImage == nullptr || pRegion == nullptr || pBuffer == nullptr || newVal == nullptr) return StatusNullPointer;
  const int W = roi.width, H = roi.height;
  if (W < 1 || H < 1) return StatusBadSize;
  if (imageStep < std::int64_t{W} * C * static_cast<std::int64_t>(sizeof(T))) return StatusBadStep;
  if (imageStep % static_cast<int>(sizeof(T)) != 0) return StatusStepNotElementMultiple;
  if (seed.x < 0 || seed.x >= W || seed.y < 0 || seed.y >= H) return StatusOutOfRange;
  return StatusOk;
}

inline std::int64_t fillBufferBytes(ImageSize roi) { return 6 * std::int64_t{roi.width} * roi.height + 32; }

template <class T, int C, bool kEight>
StatusCode floodFill(std::uint8_t* pImage, int imageStep, ImageSize roi, ImagePoint seed, const T* newVal,
                     ConnectedComponent* pRegion, std::uint8_t* pBuffer) {
  if (const StatusCode st = checkFill<T, C>(pImage, imageStep, roi, seed, newVal, pRegion, pBuffer); st != StatusOk)
    return st;
  EqualToOld<T, C> m;
  setPixel<T, C>(m.old, reinterpret_cast<T*>(pImage + std::int64_t{seed.y} * imageStep) + std::int64_t{seed.x} * C);
  if (samePixel<T, C>(m.old, newVal)) return StatusOk;
  return scanFill<T, C, kEight, true>(pImage, imageStep, roi, seed, newVal, m, false, pRegion, pBuffer,
                                      fillBufferBytes(roi));
}

// Range fill: the band from the seed's value minus minDelta to plus
// maxDelta, per channel (integers clamped to the type's range, floats in
// single precision, negative float deltas narrowing the band).
template <class T, int C, bool kEight>
StatusCode floodFillRange(std::uint8_t* pImage, int imageStep, ImageSize roi, ImagePoint seed, const T* newVal,
                          const T* minDelta, const T* maxDelta, ConnectedComponent* pRegion, std::uint8_t* pBuffer) {
  if (minDelta == nullptr || maxDelta == nullptr) return StatusNullPointer;
  if (const StatusCode st = checkFill<T, C>(pImage, imageStep, roi, seed, newVal, pRegion, pBuffer); st != StatusOk)
    return st;
  T s[C];
  setPixel<T, C>(s, reinterpret_cast<T*>(pImage + std::int64_t{seed.y} * imageStep) + std::int64_t{seed.x} * C);
  if (samePixel<T, C>(s, newVal)) return StatusOk;
  InBand<T, C> band;
  for (int c = 0; c < C; ++c) {
    const T lo = ovk::load<T>(minDelta + c), hi = ovk::load<T>(maxDelta + c);
    if constexpr (std::is_floating_point_v<T>) {
      band.lo[c] = s[c] - lo;
      band.hi[c] = s[c] + hi;
    } else {
      const std::int64_t a = std::int64_t{s[c]} - lo, b = std::int64_t{s[c]} + hi;
      constexpr std::int64_t kMax = std::numeric_limits<T>::max();
      band.lo[c] = static_cast<T>(a < 0 ? 0 : a);
      band.hi[c] = static_cast<T>(b > kMax ? kMax : b);
    }
  }
  return scanFill<T, C, kEight, false>(pImage, imageStep, roi, seed, newVal, band, band.in(newVal), pRegion, pBuffer,
                                       fillBufferBytes(roi));
}

}  // namespace ovk::vision::segment
#endif  // OVK_VISION_SEGMENT_FLOOD_H
