// Scan-line flood fills: runs of pixels equal to the seed's value or inside
// a band around it, a stack of segments in the caller's buffer, and the
// filled region's record.
#ifndef OVK_VISION_SEGMENT_FLOOD_H
#define OVK_VISION_SEGMENT_FLOOD_H
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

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

namespace hn = hwy::HWY_NAMESPACE;

// Bit i set where element i of 64 consecutive elements of type T passes:
// pred(d, i) gives the mask of the vector of elements from i.
template <class T, class Pred>
HWY_INLINE std::uint64_t laneBits64(const Pred& pred) {
  const hn::ScalableTag<T> d;
  constexpr std::size_t kLanes = hn::MaxLanes(d);
  static_assert(64 % kLanes == 0 && kLanes % 8 == 0, "whole mask bytes per vector");
  std::uint8_t bytes[8];
  for (std::size_t i = 0; i < 64; i += kLanes) hn::StoreMaskBits(d, pred(d, i), bytes + i / 8);
  std::uint64_t m;
  std::memcpy(&m, bytes, 8);
  return m;
}

// The low n bits (n in 0..64) of a 64-bit word.
inline std::uint64_t lowBits(int n) { return n < 64 ? (std::uint64_t{1} << n) - 1 : ~std::uint64_t{0}; }

// Bits first..last (clipped to 0..63) of a 64-bit word.
inline std::uint64_t bitRange(int first, int last) {
  first = first < 0 ? 0 : first;
  last = last > 63 ? 63 : last;
  if (first > last) return 0;
  return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
}

// Which pixels a fill joins. The plain fill takes pixels equal to the
// seed's old value; the range fill those inside a fixed band around the
// seed's value, per channel, bounds included (a float NaN is in no band).
template <class T, int C>
struct EqualToOld {
  T old[C];
  bool in(const T* p) const { return samePixel<T, C>(p, old); }
  // The same test on a vector of one-channel pixels.
  template <class D, class V>
  auto inVec(D d, V v) const {
    return hn::Eq(v, hn::Set(d, old[0]));
  }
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
  template <class D, class V>
  auto inVec(D d, V v) const {
    if constexpr (std::is_floating_point_v<T>) {
      return hn::And(hn::Le(hn::Set(d, lo[0]), v), hn::Le(v, hn::Set(d, hi[0])));
    } else {
      return hn::Not(hn::Or(hn::Lt(v, hn::Set(d, lo[0])), hn::Gt(v, hn::Set(d, hi[0]))));
    }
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
  // One-channel fills whose new value lies outside the membership test
  // pixels 64 at a time: a written pixel cannot be joined again, so a run's
  // extent can be found before it is written.
  const bool wide = C == 1 && !markJoined;
  // Member bits of the n <= 64 pixels of row from column x.
  const auto bits = [&](const T* row, int x, int n) __attribute__((always_inline)) {
    std::uint64_t m = 0;
    if (W - x >= 64) {
      m = laneBits64<T>([&](auto d, std::size_t i) __attribute__((always_inline)) {
        return member.inVec(d, hn::LoadU(d, row + x + i));
      });
      m &= lowBits(n);
    } else {
      for (int i = 0; i < n; ++i)
        if (member.in(row + x + i)) m |= std::uint64_t{1} << i;
    }
    return m;
  };
  const auto paint = [&](T* row, int from, int to) __attribute__((always_inline)) {
    for (int x = from; x <= to; ++x) ovk::store<T>(row + x, ovk::load<T>(newVal));
  };
  // Member bits of winLen pixels from column winAt, as found before the
  // run through x was written (winLen 0: none).
  struct Window {
    std::uint64_t bits;
    int at, len;
  };
  // Extends the run through the (already written) pixel at column x of row;
  // `leftOut` when pixel x - 1 is known not to join.
  const auto extend = [&](T* row, int y, int x, int& l, int& r, bool leftOut, const Window& w)
                          __attribute__((always_inline)) {
    if (wide) {
      r = x;
      if (w.len > 0) {
        const int sh = x - w.at, valid = w.len - sh;
        const std::uint64_t rest = ~(w.bits >> sh);
        const int run = rest == 0 ? 64 : __builtin_ctzll(rest);
        r = x + (run < valid ? run : valid) - 1;
      }
      // Past the window's end (or without one) the growth reads on.
      for (bool more = w.len == 0 || r == w.at + w.len - 1; more;) {
        const int n = W - 1 - r < 64 ? W - 1 - r : 64;
        if (n == 0) break;
        const std::uint64_t out = ~bits(row, r + 1, n) & lowBits(n);
        if (out != 0) {
          r += __builtin_ctzll(out);
          break;
        }
        r += n;
      }
      l = x;
      for (; !leftOut;) {
        const int n = l < 64 ? l : 64;
        if (n == 0) break;
        const std::uint64_t out = ~bits(row, l - n, n) & lowBits(n);
        if (out != 0) {
          l = l - n + 64 - __builtin_clzll(out);
          break;
        }
        l -= n;
      }
      paint(row, l, x - 1);
      paint(row, x + 1, r);
      return;
    }
    l = x;
    while (l > 0 && matches(row, y, l - 1)) fill(row, y, --l);
    r = x;
    while (r < W - 1 && matches(row, y, r + 1)) fill(row, y, ++r);
  };
  // The first column from x to `to` whose pixel joins, or to + 1; w keeps
  // the bits tested, up to 64 columns however near `to` is.
  const auto nextMember = [&](const T* row, int y, int x, int to, Window& w) __attribute__((always_inline)) {
    if (wide) {
      while (x <= to) {
        const int n = to - x + 1 < 64 ? to - x + 1 : 64, all = W - x < 64 ? W - x : 64;
        const std::uint64_t b = bits(row, x, all);
        const std::uint64_t m = b & lowBits(n);
        if (m != 0) {
          w = {b, x, all};
          return x + __builtin_ctzll(m);
        }
        x += n;
      }
      return x;
    }
    while (x <= to && !matches(const_cast<T*>(row), y, x)) ++x;
    return x;
  };

  T* seedRow = rowPtr(seed.y);
  fill(seedRow, seed.y, seed.x);
  int L, R;
  extend(seedRow, seed.y, seed.x, L, R, false, Window{0, 0, 0});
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
      const auto scan = [&](int y, int from, int to, int dir) __attribute__((always_inline)) {
        T* row = rowPtr(y);
        for (int x = from;;) {
          Window w{0, 0, 0};
          x = nextMember(row, y, x, to, w);
          if (x > to) break;
          if (top == capacity) {
            status = StatusNoRoom;
            return;
          }
          fill(row, y, x);
          int j, k;
          // Left of a pixel found past the scan's first column lies one
          // that was tested (or ended the previous run) and did not join.
          extend(row, y, x, j, k, x != from, w);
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
