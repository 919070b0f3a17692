// Row and column pipelines: the caller drives a separable filter row by
// row. The row pipeline filters source rows horizontally into rows the
// caller names (the window of output x is x - anchor ... x - anchor + K - 1,
// tap 0 on its left, the row extended at its ends by the border word); the
// column pipeline combines K consecutive named rows into a destination row
// (tap 0 on the topmost). Float stages fix the order of every sum per
// output position (forms.h); the tap tables live in the caller's buffer.
#ifndef OVK_VISION_PIPELINE_PIPELINE_H
#define OVK_VISION_PIPELINE_PIPELINE_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vision/pipeline/forms.h"

namespace ovk::vision::pipeline {

// ---------------------------------------------------------------- buffer sizes

enum class RowQuery { k8u16sC1, k8u16sC3, k16sC1, k16sC3, k16uC1, k16uC3, k32fC1, k32fC3, kLow16sC1, kLow16sC3 };
enum class ColumnQuery { k32f, k16uC1, k16uC3, k16sC1, k16sC3, kLow16sC1, kLow16sC3 };

inline StatusCode rowBufferSize(RowQuery q, ImageSize roi, int k, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || k < 1) return StatusBadSize;
  const std::int64_t K = k;
  std::int64_t n = 0;
  switch (q) {
    case RowQuery::k8u16sC1: n = 32 * (K / 4) + 34 * K + 66; break;
    case RowQuery::k8u16sC3: n = 60 * K + 144; break;
    case RowQuery::k16sC1: n = 48 * K + 112; break;
    case RowQuery::k16sC3: n = 40 * K + 96; break;
    case RowQuery::k16uC1: n = 64 * K + 96; break;
    case RowQuery::k16uC3: n = 128 * K + 96; break;
    case RowQuery::k32fC1: n = 96 * K + 96; break;
    case RowQuery::k32fC3: n = 288 * K + 96; break;
    case RowQuery::kLow16sC1: n = 24 * K + 96; break;
    case RowQuery::kLow16sC3: n = 208 * K + 96; break;
  }
  if (n > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(n);
  return StatusOk;
}

inline StatusCode columnBufferSize(ColumnQuery q, ImageSize roi, int k, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || k < 1) return StatusBadSize;
  const std::int64_t K = k, w = roi.width;
  const std::int64_t r4 = (w + 3) & ~std::int64_t{3}, r8 = (w + 7) & ~std::int64_t{7};
  std::int64_t n = 0;
  switch (q) {
    case ColumnQuery::k32f: n = 32 * K + 32; break;
    case ColumnQuery::k16uC1: n = 32 * K + ((8 * w + 24) & ~std::int64_t{31}) + 64; break;
    case ColumnQuery::k16uC3: n = 32 * K + ((24 * w + 24) & ~std::int64_t{31}) + 64; break;
    case ColumnQuery::k16sC1: n = 12 * r4 + 64; break;
    case ColumnQuery::k16sC3: n = 36 * r4 + 64; break;
    case ColumnQuery::kLow16sC1: n = 12 * r8 + 64; break;
    case ColumnQuery::kLow16sC3: n = 36 * r8 + 64; break;
  }
  if (n > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(n);
  return StatusOk;
}

// ---------------------------------------------------------------- checks

// Accepted words: exactly BorderInMemAll, or a word below 256 of kind
// replicate, mirror or constant with any of the four in-memory flags.
inline bool borderWordOk(int b) {
  const unsigned u = static_cast<unsigned>(b);
  if (u > 255) return false;
  return u == 0xF0 || (u & 0xF) == BorderConstant || (u & 0xD) == 1;
}

template <class P>
bool anyNull(P* const* rows, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i)
    if (rows[i] == nullptr) return true;
  return false;
}

// Checks of the integer column pipelines in their order: C channels, D the
// destination element (16-bit destinations need an even step).
template <class D, int C, class S, class T>
StatusCode checkIntColumn(const S* const* srcRows, const D* dst, int dstStep, ImageSize roi, const T* kernel, int K,
                          int divisor, const std::uint8_t* buffer) {
  if (srcRows == nullptr || dst == nullptr || kernel == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (anyNull(srcRows, std::int64_t{roi.height} + K - 1)) return StatusNullPointer;
  if (K < 1) return StatusBadSize;
  if (std::int64_t{dstStep} < std::int64_t{roi.width} * C * static_cast<std::int64_t>(sizeof(D))) return StatusBadStep;
  if (sizeof(D) == 2 && dstStep % 2 != 0) return StatusStepNotElementMultiple;
  if (buffer == nullptr) return StatusNullPointer;
  if (divisor == 0) return StatusBadArgument;
  return StatusOk;
}

// Divisor test of a row pipeline and where it stands in the order.
enum class DivisorTest { kNone, kNonZeroBefore, kNonZeroAfter, kPositiveBefore };

// Checks of the row pipelines in their order: S the source element, C
// channels (three-channel forms need the border-value pointer).
template <class S, int C, class D, class T>
StatusCode checkRow(const S* src, int srcStep, D* const* dstRows, ImageSize roi, const T* kernel, int K, int A,
                    int border, const void* values, int divisor, DivisorTest dt, const std::uint8_t* buffer) {
  if (src == nullptr || dstRows == nullptr || kernel == nullptr || buffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (anyNull(dstRows, roi.height)) return StatusNullPointer;
  if (C == 3 && values == nullptr) return StatusNullPointer;
  if (K < 1) return StatusBadSize;
  if (static_cast<unsigned>(A) >= static_cast<unsigned>(K)) return StatusAnchorOutsideMask;
  constexpr std::int64_t E = sizeof(S);
  if (std::int64_t{srcStep} < E * C * roi.width) return StatusBadStep;
  if (srcStep % E != 0) return StatusStepNotElementMultiple;
  if (dt == DivisorTest::kNonZeroBefore && divisor == 0) return StatusBadArgument;
  if (dt == DivisorTest::kPositiveBefore && divisor <= 0) return StatusBadArgument;
  if (!borderWordOk(border)) return StatusBadBorderType;
  if (dt == DivisorTest::kNonZeroAfter && divisor == 0) return StatusBadArgument;
  return StatusOk;
}

// Element c of position p of a row of W pixels of C elements, outside the
// row by the border word: a side with its in-memory flag reads beside the
// row; mirror reflects about the end pixels without repeating them, again
// while the position stays outside a side without the flag; a one-pixel
// row with neither side flag repeats its pixel (but for constant).
template <class T, int C>
T borderPixel(const T* s, std::int64_t W, int border, const T* value, std::int64_t p, int c) {
  const bool all = border == BorderInMemAll;
  const bool left = all || (border & BorderInMemLeft) != 0, right = all || (border & BorderInMemRight) != 0;
  const int kind = border & 0xF;
  if (W == 1 && kind != BorderConstant && !left && !right) return ovk::load<T>(s + c);
  for (;;) {
    if (p >= 0 && p < W) return ovk::load<T>(s + (C * p + c));
    const bool onLeft = p < 0;
    if (onLeft ? left : right) return ovk::load<T>(s + (C * p + c));
    if (kind == BorderConstant) return value[c];
    if (kind == BorderReplicate) return onLeft ? ovk::load<T>(s + c) : ovk::load<T>(s + (C * (W - 1) + c));
    p = onLeft ? -p : 2 * (W - 1) - p;
  }
}

// Tap table at the buffer rounded up to 32: entry k is tap k eight times.
inline float* buildTapTable(const float* kernel, int K, std::uint8_t* buffer) {
  const auto at = reinterpret_cast<std::uintptr_t>(buffer);
  float* table = reinterpret_cast<float*>(buffer + ((32 - (at & 31)) & 31));
  for (int k = 0; k < K; ++k)
    for (int l = 0; l < 8; ++l) table[8 * k + l] = kernel[k];
  return table;
}

// ---------------------------------------------------------------- float rows

// Prefetch distance of the float row interiors, in floats (4 KB): source
// rows come from memory, and a distance beyond the row's end reaches the
// memory after it, which in a dense image is the row the caller filters
// next.
inline constexpr int kRowPrefetch = 1024;

// The lines of a row's head that the interior's prefetch distance does not
// cover, requested before the row ends are built.
inline void prefetchHead(const float* s, std::int64_t W) {
  const std::int64_t n = W < kRowPrefetch ? W : kRowPrefetch;
  for (std::int64_t i = 0; i < n; i += 16) hwy::Prefetch(s + i);
}

// Element c of bordered position p (outside 0 ... W - 1) of a row of
// C-channel pixels.
template <int C>
struct FloatBorder {
  const float* src;
  std::int64_t W;
  int K;
  const float* value;
  int kind;
  bool left, right;

  FloatBorder(const float* s, std::int64_t w, int k, int border, const float* v) : src(s), W(w), K(k), value(v) {
    const bool all = border == BorderInMemAll;
    left = all || (border & BorderInMemLeft) != 0;
    right = all || (border & BorderInMemRight) != 0;
    kind = border & 0xF;
    if (W == 1 && kind != BorderConstant && !left && !right) kind = BorderReplicate;
  }

  float at(std::int64_t p, int c) const {
    const bool onLeft = p < 0;
    if (onLeft ? left : right) return ovk::load<float>(src + (C * p + c));
    if (kind == BorderConstant) return value[c];
    if (kind == BorderReplicate) return onLeft ? ovk::load<float>(src + c) : ovk::load<float>(src + (C * (W - 1) + c));
    // Mirror, the edge pixel not repeated. A row at least as wide as the
    // kernel reflects once; a narrower one reflects once when the other
    // side is in memory (reading real pixels there), else repeatedly.
    if (W >= K || left || right)
      return onLeft ? ovk::load<float>(src + (C * -p + c)) : ovk::load<float>(src + (C * (2 * W - 2 - p) + c));
    const std::int64_t period = 2 * W - 2;
    std::int64_t r = p % period;
    if (r < 0) r += period;
    return r < W ? ovk::load<float>(src + (C * r + c)) : ovk::load<float>(src + (C * (period - r) + c));
  }
  float ext(std::int64_t p, int c) const { return p >= 0 && p < W ? ovk::load<float>(src + (C * p + c)) : at(p, c); }
};

// Row-end scratch: for W >= K the left run ext[-A ... K - 2] then the right
// run ext[W - K + 1 ... W - 1 + R]; for a narrower row the whole bordered
// row. ext(p) gives bordered position p. Returns the position of the right
// run.
template <class Out, class Ext>
std::int64_t buildEnds(const Ext& ext, std::int64_t W, int K, int A, Out scratch) {
  const int R = K - 1 - A;
  if (W < K) {
    for (std::int64_t p = -A; p < W + R; ++p) scratch[p + A] = ext(p);
    return A;
  }
  for (std::int64_t p = -A; p < K - 1; ++p) scratch[p + A] = ext(p);
  const std::int64_t r0 = A + K - 1;
  for (std::int64_t p = W - K + 1; p < W + R; ++p) scratch[r0 + p - (W - K + 1)] = ext(p);
  return r0;
}

// Interleaved row ends of C-channel pixels, laid out as buildEnds does,
// from ext(p, c), element c of bordered position p; returns the pixel
// position of the right run.
template <int C, class T, class Ext>
std::int64_t buildEndsC(const Ext& ext, std::int64_t W, int K, int A, T* strip) {
  std::int64_t r0 = 0;
  for (int c = 0; c < C; ++c) {
    struct Lane {
      T* base;
      int c;
      ovk::Unaligned<T> operator[](std::int64_t i) const { return {base + C * i + c}; }
    } lane{strip, c};
    r0 = buildEnds([&](std::int64_t p) { return ext(p, c); }, W, K, A, lane);
  }
  return r0;
}

// Source rows stream from memory: the interior prefetches ahead of its
// blocks.
template <int F>
void rowRange(const float* in, float* out, std::int64_t x0, std::int64_t x1, const float* taps, int K) {
  runFormFixed<F, kRowPrefetch>([&](int k) { return in + k; }, out, x0, x1, taps, K);
}

// Any kernel length. Left outputs [0, cL), interior [A, W - R), right
// outputs after the interior (or after the left ones on a narrow row).
inline void rowGeneral32f(const float* src, std::int64_t step, float* const* dstRows, float* scratch, ImageSize roi,
                          const float* taps, float value, int K, int A, int border) {
  const int R = K - 1 - A;
  const std::int64_t W = roi.width;
  const std::int64_t cL = A < W ? A : W;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const float* s = src + y * step;
    prefetchHead(s, W);
    float* d = dstRows[y];
    const FloatBorder<1> b(s, W, K, border, &value);
    const std::int64_t r0 = buildEndsC<1>([&](std::int64_t p, int c) { return b.ext(p, c); }, W, K, A, scratch);
    const std::int64_t cL8 = cL / 8 * 8;
    rowRange<kBlock>(scratch, d, 0, cL8, taps, K);
    rowRange<kPair>(scratch, d, cL8, cL, taps, K);
    if (W >= K) {
      const std::int64_t N = W - K + 1;
      float* di = d + A;
      if (W >= 33 && W > K) {
        const std::int64_t p16 = N >= 17 ? (N - 1) / 16 * 16 : 0;
        const std::int64_t p8 = p16 + (N - p16 - 1) / 8 * 8;
        if (K <= 5)
          rowRange<kChain>(s, di, 0, p16, taps, K);
        else
          rowRange<kGroup5>(s, di, 0, p16, taps, K);
        if (K <= 6)
          rowRange<kChain>(s, di, p16, p8, taps, K);
        else
          rowRange<kGroup6>(s, di, p16, p8, taps, K);
        if (K <= 3)
          rowRange<kChain>(s, di, p8, N, taps, K);
        else
          rowRange<kGroup3>(s, di, p8, N, taps, K);
      } else {
        rowRange<kBlock>(s, di, 0, N / 8 * 8, taps, K);
        rowRange<kPair>(s, di, N / 8 * 8, N, taps, K);
      }
      rowRange<kPair>(scratch + r0, d + (W - R), 0, R, taps, K);
    } else {
      const std::int64_t room = W - A > 0 ? W - A : 0;
      const std::int64_t cR = R < room ? R : room;
      rowRange<kPair>(scratch + r0, d + A, 0, cR, taps, K);
    }
  }
}

// Three and five taps: ends as a product then fused steps in tap order; the
// interior second tap first, the start of a long five-tap interior as a
// tree of two fused pairs.
template <int K>
void rowShort32f(const float* src, std::int64_t step, float* const* dstRows, float* scratch, ImageSize roi,
                 const float* taps, float value, int A, int border) {
  constexpr int B = K - 1;
  const int r = B - A;
  const std::int64_t W = roi.width;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const float* s = src + y * step;
    prefetchHead(s, W);
    float* d = dstRows[y];
    const FloatBorder<1> b(s, W, K, border, &value);
    const std::int64_t r0 = buildEndsC<1>([&](std::int64_t p, int c) { return b.ext(p, c); }, W, K, A, scratch);
    rowRange<kProdChain>(scratch, d, 0, A < W ? A : W, taps, K);
    if (W >= K) {
      std::int64_t tree = 0;
      if constexpr (K == 5) {
        const std::int64_t m = (W - 3) / 8;
        if (m >= 5) tree = 16 * ((m - 1) / 2);
      }
      rowRange<kTree5>(s, d + A, 0, tree, taps, K);
      rowRange<kSecondFirst>(s, d + A, tree, W - B, taps, K);
    }
    const std::int64_t room = W - A;
    const std::int64_t cR = r < room ? r : room;
    const std::int64_t at = W - B > 0 ? W - B : 0;
    if (cR > 0) rowRange<kProdChain>(scratch + r0, d + A + at, 0, cR, taps, K);
  }
}

inline StatusCode rowPipeline32fC1(const float* src, int srcStep, float* const* dstRows, ImageSize roi,
                                   const float* kernel, int K, int A, int border, float value, std::uint8_t* buffer) {
  if (const StatusCode st =
          checkRow<float, 1>(src, srcStep, dstRows, roi, kernel, K, A, border, &value, 0, DivisorTest::kNone, buffer);
      st != StatusOk)
    return st;
  float* taps = buildTapTable(kernel, K, buffer);
  float* scratch = taps + 8 * K;
  const std::int64_t step = srcStep / 4;
  if (K == 3)
    rowShort32f<3>(src, step, dstRows, scratch, roi, taps, value, A, border);
  else if (K == 5)
    rowShort32f<5>(src, step, dstRows, scratch, roi, taps, value, A, border);
  else
    rowGeneral32f(src, step, dstRows, scratch, roi, taps, value, K, A, border);
  return StatusOk;
}

// ---------------------------------------------------------------- float columns

// Prefetch distance of the float column outputs, in floats (2 KB): each
// call writes a destination row that is not in cache, and the lines are
// requested for writing ahead of the stores.
inline constexpr int kColumnPrefetch = 512;

// Three and five taps: the second tap first (3) or two fused pairs (5);
// the first half of a trailing block of sixteen after the blocks of 32
// starts from tap 0. Other lengths: a product then fused steps.
inline void column32f(const float* const* rows, float* dst, std::int64_t step, std::int64_t W, std::int64_t H,
                      const float* taps, int K) {
  const std::int64_t b32 = W / 32 * 32;
  const bool alt = W - b32 >= 16;
  for (std::int64_t y = 0; y < H; ++y) {
    const float* const* r = rows + y;
    float* d = dst + y * step;
    auto base = [&](int k) { return r[k]; };
    if (K == 3) {
      runForm<kSecondFirst, 0, 0, kColumnPrefetch>(base, d, 0, W, taps, 3);
      if (alt) runForm<kProdChain>(base, d, b32, b32 + 8, taps, 3);
    } else if (K == 5) {
      runForm<kSplit5, 0, 0, kColumnPrefetch>(base, d, 0, W, taps, 5);
      if (alt) runForm<kSplit5Alt>(base, d, b32, b32 + 8, taps, 5);
    } else {
      runFormFixed<kProdChain, 0, kColumnPrefetch>(base, d, 0, W, taps, K);
    }
  }
}

template <int C>
StatusCode columnPipeline32f(const float* const* srcRows, float* dst, int dstStep, ImageSize roi, const float* kernel,
                             int K, std::uint8_t* buffer) {
  if (srcRows == nullptr || dst == nullptr || kernel == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t nRows = std::int64_t{roi.height} + K - 1;
  if (anyNull(srcRows, nRows)) return StatusNullPointer;
  if (K < 1) return StatusBadSize;
  const std::int64_t W = std::int64_t{roi.width} * C;
  if (std::int64_t{dstStep} < 4 * W) return StatusBadStep;
  if (dstStep % 4 != 0) return StatusStepNotElementMultiple;
  if (buffer == nullptr) return StatusNullPointer;
  const float* taps = buildTapTable(kernel, K, buffer);
  column32f(srcRows, dst, dstStep / 4, W, roi.height, taps, K);
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_PIPELINE_H
