// Scan-line flood fill: runs of pixels equal to the seed's value, a stack of
// segments in the caller's buffer, and the filled region's record.
#ifndef OVK_VISION_SEGMENT_FLOOD_H
#define OVK_VISION_SEGMENT_FLOOD_H
#include <cstdint>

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

template <class T, int C, bool kEight>
StatusCode floodFill(std::uint8_t* pImage, int imageStep, ImageSize roi, ImagePoint seed, const T* newVal,
                     ConnectedComponent* pRegion, std::uint8_t* pBuffer) {
  if (pImage == nullptr || pRegion == nullptr || pBuffer == nullptr || newVal == nullptr) return StatusNullPointer;
  const int W = roi.width, H = roi.height;
  if (W < 1 || H < 1) return StatusBadSize;
  if (imageStep < std::int64_t{W} * C * static_cast<std::int64_t>(sizeof(T))) return StatusBadStep;
  if (imageStep % static_cast<int>(sizeof(T)) != 0) return StatusStepNotElementMultiple;
  if (seed.x < 0 || seed.x >= W || seed.y < 0 || seed.y >= H) return StatusOutOfRange;

  const auto rowPtr = [&](int y) { return reinterpret_cast<T*>(pImage + std::int64_t{y} * imageStep); };
  T oldVal[C];
  setPixel<T, C>(oldVal, rowPtr(seed.y) + std::int64_t{seed.x} * C);
  if (samePixel<T, C>(oldVal, newVal)) return StatusOk;
  const auto matches = [&](const T* row, int x) { return samePixel<T, C>(row + std::int64_t{x} * C, oldVal); };
  const auto fill = [&](T* row, int x) { setPixel<T, C>(row + std::int64_t{x} * C, newVal); };
  // Extends the run through the (already written) pixel at column x of row.
  const auto extend = [&](T* row, int x, int& l, int& r) {
    l = x;
    while (l > 0 && matches(row, l - 1)) fill(row, --l);
    r = x;
    while (r < W - 1 && matches(row, r + 1)) fill(row, ++r);
  };

  T* seedRow = rowPtr(seed.y);
  fill(seedRow, seed.x);
  int L, R;
  extend(seedRow, seed.x, L, R);
  std::int64_t area = R - L + 1;
  int minX = L, maxX = R, minY = seed.y, maxY = seed.y;
  StatusCode status = StatusOk;

  if (H > 1) {
    const std::uintptr_t addr = reinterpret_cast<std::uintptr_t>(pBuffer);
    const std::int64_t pad = static_cast<std::int64_t>((8 - addr % 8) % 8);
    const std::int64_t capacity = (6 * std::int64_t{W} * H + 32 - pad) / static_cast<std::int64_t>(sizeof(FillSegment));
    FillSegment* stack = reinterpret_cast<FillSegment*>(pBuffer + pad);
    std::int64_t top = 0;
    stack[top++] = {seed.y, L, R, R + 1, R, seed.y == H - 1 ? -1 : 1};
    while (top > 0 && status == StatusOk) {
      const FillSegment s = stack[--top];
      minX = s.left < minX ? s.left : minX;
      maxX = s.right > maxX ? s.right : maxX;
      minY = s.row < minY ? s.row : minY;
      maxY = s.row > maxY ? s.row : maxY;
      const auto scan = [&](int y, int from, int to, int dir) {
        T* row = rowPtr(y);
        for (int x = from; x <= to;) {
          if (!matches(row, x)) {
            ++x;
            continue;
          }
          if (top == capacity) {
            status = StatusNoRoom;
            return;
          }
          fill(row, x);
          int j, k;
          extend(row, x, j, k);
          stack[top++] = {y, j, k, s.left, s.right, dir};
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
  for (int c = 0; c < 3; ++c) pRegion->value[c] = c < C ? static_cast<double>(newVal[c]) : 0.0;
  pRegion->rect = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  return StatusOk;
}

}  // namespace ovk::vision::segment
#endif  // OVK_VISION_SEGMENT_FLOOD_H
