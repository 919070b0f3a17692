// Flood fill with a gradient (floating) tolerance: a pixel joins when it
// lies within [r - minDelta, r + maxDelta] of a neighbouring joined pixel r,
// never compared with the seed. A visit mask with a one-pixel frame sits at
// the start of the caller's buffer, the segment stack after it; a run is
// written with the new value only when it is popped, after both of its
// neighbouring rows have been examined, so every test sees the image's
// values on entry.
#ifndef OVK_VISION_SEGMENT_FLOOD_GRAD_H
#define OVK_VISION_SEGMENT_FLOOD_GRAD_H
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "vision/segment/flood.h"

namespace ovk::vision::segment {

inline std::int64_t gradFillBytes(ImageSize roi) {
  return (std::int64_t{roi.width} + 2) * (std::int64_t{roi.height} + 2) + 16 * std::int64_t{roi.width} * roi.height +
         64;
}

// The band test of candidate c against reference r, channel by channel.
template <class T, int C>
struct GradBand {
  T minD[C], maxD[C];
  float off[C], half[C];  // floats: c - r + off within half
  bool pass(const T* c, const T* r) const {
    for (int k = 0; k < C; ++k) {
      const T a = ovk::load<T>(c + k), b = ovk::load<T>(r + k);
      if constexpr (std::is_floating_point_v<T>) {
        if (!(std::fabs(a - b + off[k]) <= half[k])) return false;
      } else {
        const std::uint32_t d = static_cast<std::uint32_t>(std::int32_t{a} - std::int32_t{b} + std::int32_t{minD[k]});
        if (d > static_cast<std::uint32_t>(std::int32_t{minD[k]} + std::int32_t{maxD[k]})) return false;
      }
    }
    return true;
  }
  // The one-channel test on vectors of candidates c and references r.
  template <class D, class V>
  auto passVec(D d, V c, V r) const {
    if constexpr (std::is_floating_point_v<T>) {
      return hn::Le(hn::Abs(hn::Add(hn::Sub(c, r), hn::Set(d, off[0]))), hn::Set(d, half[0]));
    } else {
      // c - r within [-minD, maxD]; saturated sums keep the comparisons exact.
      return hn::And(hn::Not(hn::Gt(c, hn::SaturatedAdd(r, hn::Set(d, maxD[0])))),
                     hn::Not(hn::Gt(r, hn::SaturatedAdd(c, hn::Set(d, minD[0])))));
    }
  }
};

template <class T, int C, bool kEight>
StatusCode floodFillGrad(std::uint8_t* pImage, int imageStep, ImageSize roi, ImagePoint seed, const T* newVal,
                         const T* minDelta, const T* maxDelta, ConnectedComponent* pRegion, std::uint8_t* pBuffer) {
  if (minDelta == nullptr || maxDelta == nullptr) return StatusNullPointer;
  if (const StatusCode st = checkFill<T, C>(pImage, imageStep, roi, seed, newVal, pRegion, pBuffer); st != StatusOk)
    return st;
  // The new value in locals: the writes into the image cannot alias it.
  T nv[C];
  setPixel<T, C>(nv, newVal);
  GradBand<T, C> band;
  for (int k = 0; k < C; ++k) {
    band.minD[k] = ovk::load<T>(minDelta + k);
    band.maxD[k] = ovk::load<T>(maxDelta + k);
  }
  if constexpr (std::is_floating_point_v<T>) {
    for (int k = 0; k < C; ++k) {
      if (band.minD[k] < 0 || band.maxD[k] < 0) return StatusOutOfRange;
      band.off[k] = 0.5f * (band.minD[k] - band.maxD[k]);
      band.half[k] = 0.5f * (band.minD[k] + band.maxD[k]);
    }
  }
  const int W = roi.width, H = roi.height;
  const std::int64_t mw = W + 2;
  std::uint8_t* mask = pBuffer;
  // Frame bytes 1, interior 0.
  std::memset(mask, 1, static_cast<std::size_t>(mw));
  for (int y = 0; y < H; ++y) {
    std::uint8_t* m = mask + (y + 1) * mw;
    m[0] = 1;
    std::memset(m + 1, 0, static_cast<std::size_t>(W));
    m[W + 1] = 1;
  }
  std::memset(mask + (std::int64_t{H} + 1) * mw, 1, static_cast<std::size_t>(mw));
  const auto visited = [&](int y, int x) -> std::uint8_t& { return mask[(std::int64_t{y} + 1) * mw + x + 1]; };
  const auto px = [&](int y, int x) {
    return reinterpret_cast<const T*>(pImage + std::int64_t{y} * imageStep) + std::int64_t{x} * C;
  };

  std::uint8_t* stack = mask + (std::int64_t{H} + 2) * mw;
  constexpr std::int64_t kEntry = sizeof(FillSegment);
  const std::int64_t capacity = (gradFillBytes(roi) - (std::int64_t{H} + 2) * mw) / kEntry;
  std::int64_t top = 0;

  // Seed run: to the right, then to the left, each pixel against the one
  // it extends from.
  visited(seed.y, seed.x) = 1;
  int L = seed.x, R = seed.x;
  while (visited(seed.y, R + 1) == 0 && band.pass(px(seed.y, R + 1), px(seed.y, R))) visited(seed.y, ++R) = 1;
  while (visited(seed.y, L - 1) == 0 && band.pass(px(seed.y, L - 1), px(seed.y, L))) visited(seed.y, --L) = 1;
  const int pl = kEight ? (R + 2 < W ? R + 2 : W) : R + 1, pr = kEight ? R + 2 : R;
  storeSegment(stack, {seed.y, L, R, pl, pr, 1});
  top = 1;
  std::int64_t area = 0;
  int minX = L, maxX = R, minY = seed.y, maxY = seed.y;

  while (top > 0) {
    const FillSegment s = loadSegment(stack + --top * kEntry);
    minX = s.left < minX ? s.left : minX;
    maxX = s.right > maxX ? s.right : maxX;
    minY = s.row < minY ? s.row : minY;
    maxY = s.row > maxY ? s.row : maxY;
    const T* ref = px(s.row, 0);
    StatusCode status = StatusOk;
    // A scan of row y from column `from` to `to`. Rows -1 and H are wholly
    // frame, so nothing there joins.
    const auto scan = [&](int y, int from, int to, int dir) {
      if (y < 0 || y >= H) return;
      const T* cand = px(y, 0);
      std::uint8_t* vis = &visited(y, 0);
      const auto at = [&](int x) { return cand + std::int64_t{x} * C; };
      // Row test of column x against the popped run.
      const auto rowPass = [&](int x) {
        const int a = kEight ? x - 1 : x, b = kEight ? x + 1 : x;
        for (int c = a < s.left ? s.left : a; c <= b && c <= s.right; ++c)
          if (band.pass(at(x), ref + std::int64_t{c} * C)) return true;
        return false;
      };
      if constexpr (C == 1) {
        // 64 columns at a time; the vector forms need columns x0 - 1 to
        // x0 + 64 inside the row, the rest is tested pixel by pixel.
        const auto block = [&](int x0, int n, const auto& one, const auto& vec) {
          std::uint64_t m = 0;
          if (x0 >= 1 && W - x0 >= 65) {
            m = vec(x0) & lowBits(n);
          } else {
            for (int i = 0; i < n; ++i)
              if (one(x0 + i)) m |= std::uint64_t{1} << i;
          }
          return m;
        };
        const hn::ScalableTag<std::uint8_t> d8;
        const auto freeBits = [&](int x0, int n) {
          return block(x0, n, [&](int x) { return vis[x] == 0; }, [&](int b) {
            return laneBits64<std::uint8_t>(
                [&](auto, std::size_t i) { return hn::Eq(hn::LoadU(d8, vis + b + i), hn::Zero(d8)); });
          });
        };
        // Candidates against the popped run, through each reference column
        // that lies in the run.
        const auto rowBits = [&](int x0, int n) {
          // Scans of 8 neighbours start and end one column outside the
          // row, where the frame stops them: no pixel is read there.
          return block(x0, n, [&](int x) { return x >= 0 && x < W && rowPass(x); }, [&](int b) {
            std::uint64_t m = 0;
            for (int o = kEight ? -1 : 0; o <= (kEight ? 1 : 0); ++o)
              m |= laneBits64<T>([&](auto d, std::size_t i) {
                     return band.passVec(d, hn::LoadU(d, cand + b + i), hn::LoadU(d, ref + b + o + i));
                   }) &
                   bitRange(s.left - o - b, s.right - o - b);
            return m;
          });
        };
        // Candidates against their right (leftward growth) or left
        // (rightward growth) neighbour in the same row.
        const auto pairBits = [&](int x0, int n, int o) {
          return block(x0, n, [&](int x) { return band.pass(at(x), at(x + o)); }, [&](int b) {
            return laneBits64<T>([&](auto d, std::size_t i) {
              return band.passVec(d, hn::LoadU(d, cand + b + i), hn::LoadU(d, cand + b + o + i));
            });
          });
        };
        for (int x = from; x <= to;) {
          const int n = to - x + 1 < 64 ? to - x + 1 : 64;
          const std::uint64_t m = freeBits(x, n) & rowBits(x, n);
          if (m == 0) {
            x += n;
            continue;
          }
          x += __builtin_ctzll(m);
          if (top == capacity) {
            status = StatusNoRoom;
            return;
          }
          int j = x, k = x;
          for (int g = j < 64 ? j : 64; g > 0; g = j < 64 ? j : 64) {
            const std::uint64_t out = ~(freeBits(j - g, g) & pairBits(j - g, g, 1)) & lowBits(g);
            if (out != 0) {
              j = j - g + 64 - __builtin_clzll(out);
              break;
            }
            j -= g;
          }
          for (int g = W - 1 - k < 64 ? W - 1 - k : 64; g > 0; g = W - 1 - k < 64 ? W - 1 - k : 64) {
            const std::uint64_t out =
                ~(freeBits(k + 1, g) & (pairBits(k + 1, g, -1) | rowBits(k + 1, g))) & lowBits(g);
            if (out != 0) {
              k += __builtin_ctzll(out);
              break;
            }
            k += g;
          }
          std::memset(vis + j, 1, static_cast<std::size_t>(k - j + 1));
          storeSegment(stack + top++ * kEntry, {y, j, k, s.left, s.right, dir});
          x = k + 2;
        }
        return;
      }
      for (int x = from; x <= to;) {
        if (vis[x] != 0 || !rowPass(x)) {
          ++x;
          continue;
        }
        if (top == capacity) {
          status = StatusNoRoom;
          return;
        }
        vis[x] = 1;
        int j = x, k = x;
        while (vis[j - 1] == 0 && band.pass(at(j - 1), at(j))) vis[--j] = 1;
        while (vis[k + 1] == 0 && (band.pass(at(k + 1), at(k)) || rowPass(k + 1))) vis[++k] = 1;
        storeSegment(stack + top++ * kEntry, {y, j, k, s.left, s.right, dir});
        x = k + 2;
      }
    };
    const int lo = kEight ? s.left - 1 : s.left, hi = kEight ? s.right + 1 : s.right;
    scan(s.row - s.dir, lo, hi, s.dir);
    if (status == StatusOk) scan(s.row + s.dir, lo, s.parentLeft - 1, -s.dir);
    if (status == StatusOk) scan(s.row + s.dir, s.parentRight + 1, hi, -s.dir);
    if (status != StatusOk) return status;
    T* row = reinterpret_cast<T*>(pImage + std::int64_t{s.row} * imageStep);
    if constexpr (sizeof(T) == 1 && C == 1) {
      std::memset(row + s.left, nv[0], static_cast<std::size_t>(s.right - s.left + 1));
    } else {
      for (int x = s.left; x <= s.right; ++x) setPixel<T, C>(row + std::int64_t{x} * C, nv);
    }
    area += s.right - s.left + 1;
  }
  pRegion->area = static_cast<double>(area);
  for (int c = 0; c < 3; ++c) pRegion->value[c] = c < C ? static_cast<double>(ovk::load<T>(newVal + c)) : 0.0;
  pRegion->rect = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  return StatusOk;
}

}  // namespace ovk::vision::segment
#endif  // OVK_VISION_SEGMENT_FLOOD_GRAD_H
