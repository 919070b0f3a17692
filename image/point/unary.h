// Region driver of the one-operand point functions (absolute value, square,
// square root, exponential, logarithm): checks the arguments, walks the rows
// and hands runs of channel values to a row operation, which reads each
// element before it writes it (so source and destination may be the same
// row). Rows are walked top to bottom; the region's status is the first
// non-zero status a row operation returned, returned after the whole region
// is written.
//
// AC4 regions keep the destination's fourth channel: either whole pixels are
// computed into a scratch row and their colour channels stored out in
// vectors (the destination's fourth elements never stored to, or, where the
// walk says so, read and stored back unchanged: then no other thread may
// write the destination during the call), or the colour channels are
// gathered into the scratch row, computed there in place and scattered back
// (then the fourth channel is never read either). The scratch row holds 1024
// elements on the stack, 256 pixels a piece.
#ifndef OVK_IMAGE_POINT_UNARY_H
#define OVK_IMAGE_POINT_UNARY_H

#include <climits>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "ovktypes.h"

namespace ovk::image::point {

namespace hn = hwy::HWY_NAMESPACE;

enum class Ac4 { Whole, Gather };

struct Walk {
  bool elemSteps;  // C1 and C3 rows advance by the step cut down to whole elements
  bool mergeC4;    // a contiguous C4 region is one run
  Ac4 ac4;
  bool stepsFirst = false;  // steps are checked before the size
  bool blendAc4 = false;    // Whole AC4 pieces store the fourth elements back
};

// Elements 0..2 of the n pixels of scratch to d, its fourth elements kept
// by kRule.
template <simd::Keep kRule, class T>
inline void putColours(const T* scratch, std::uint8_t* d, std::int64_t n) {
  simd::storeThreeOfFourRow<kRule>(scratch, reinterpret_cast<T*>(d), 4 * n);
}

template <class T>
inline StatusCode checkUnary(const T* src, int srcStep, const T* dst, int dstStep, ImageSize roi,
                             bool stepsFirst = false) {
  if (!src || !dst) return StatusNullPointer;
  const bool badSize = roi.width < 1 || roi.height < 1, badStep = srcStep < 1 || dstStep < 1;
  if (stepsFirst && badStep) return StatusBadStep;
  if (badSize) return StatusBadSize;
  if (badStep) return StatusBadStep;
  return StatusOk;
}

// Runs op over n elements in runs that fit an int.
template <class T, class Op>
inline int runOp(const T* s, T* d, std::int64_t n, const Op& op) {
  int st = 0;
  constexpr std::int64_t kMax = std::int64_t(1) << 30;
  for (std::int64_t i = 0; i < n; i += kMax) {
    const int r = op(s + i, d + i, static_cast<int>(n - i < kMax ? n - i : kMax));
    if (st == 0) st = r;
  }
  return st;
}

// kCh: 1, 3, 4 channels, or 5 for AC4. op(const T* s, T* d, int len) -> int.
template <class T, int kCh, class Op>
StatusCode unaryRegion(const T* src, int srcStep, T* dst, int dstStep, ImageSize roi, const Walk& walk,
                       const Op& op) {
  if (StatusCode st = checkUnary(src, srcStep, dst, dstStep, roi, walk.stepsFirst)) return st;
  constexpr std::int64_t es = sizeof(T);
  const std::int64_t w = roi.width, h = roi.height;
  std::int64_t ss = srcStep, ds = dstStep;
  const auto* sb = reinterpret_cast<const std::uint8_t*>(src);
  auto* db = reinterpret_cast<std::uint8_t*>(dst);
  auto srow = [&](std::int64_t y) { return reinterpret_cast<const T*>(sb + y * ss); };
  auto drow = [&](std::int64_t y) { return reinterpret_cast<T*>(db + y * ds); };
  int status = 0;
  auto note = [&](int r) {
    if (status == 0) status = r;
  };
  if constexpr (kCh == 5) {
    alignas(64) T scratch[1024];
    const bool gather = walk.ac4 == Ac4::Gather;
    const std::int64_t whole = gather ? 341 : 256;
    const std::int64_t piece = w <= whole ? w : 256;
    for (std::int64_t y = 0; y < h; ++y) {
      const auto* s = reinterpret_cast<const std::uint8_t*>(srow(y));
      auto* d = reinterpret_cast<std::uint8_t*>(drow(y));
      for (std::int64_t x0 = 0; x0 < w; x0 += piece) {
        const std::int64_t n = w - x0 < piece ? w - x0 : piece;
        const std::uint8_t* sp = s + x0 * 4 * es;
        std::uint8_t* dp = d + x0 * 4 * es;
        if (gather) {
          for (std::int64_t i = 0; i < n; ++i) std::memcpy(scratch + 3 * i, sp + i * 4 * es, 3 * es);
          note(op(scratch, scratch, static_cast<int>(3 * n)));
          for (std::int64_t i = 0; i < n; ++i) std::memcpy(dp + i * 4 * es, scratch + 3 * i, 3 * es);
        } else {
          note(op(reinterpret_cast<const T*>(sp), scratch, static_cast<int>(4 * n)));
          if (walk.blendAc4) putColours<simd::Keep::kBlend>(scratch, dp, n);
          else putColours<simd::Keep::kNoWrite>(scratch, dp, n);
        }
      }
    }
  } else {
    std::int64_t n = w * kCh, rows = h;
    if (kCh != 4 && walk.elemSteps) {
      ss = ss / es * es;
      ds = ds / es * es;
    }
    if (kCh == 4 && walk.mergeC4 && ss == n * es && ds == n * es) {
      n *= h;
      rows = 1;
    }
    for (std::int64_t y = 0; y < rows; ++y) note(runOp(srow(y), drow(y), n, op));
  }
  return static_cast<StatusCode>(status);
}

}  // namespace ovk::image::point

#endif  // OVK_IMAGE_POINT_UNARY_H
