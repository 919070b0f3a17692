// Bordered fixed-mask filters of one-channel float images: the engine that
// walks the region and feeds one mask's arithmetic (float_masks.h).
//
// A mask M is separable: a row pass R along each source row, then a column
// pass over the K row-pass rows of an output row's window (K = 3 or 5,
// reach H = K / 2). One of three paths runs per call:
// - small (3x3: width < 17 or height < 2; 5x5: width < 21 or height < 5):
//   every pixel of a row pass comes from pixelAt (the border rules per
//   pixel), the column pass uses M's small-path form;
// - direct (all four sides in memory, pDst not pSrc): every output from the
//   image itself, no work rows; the first pixels of a row up to the next
//   64-byte boundary of the destination and the last (rest mod 8) may take
//   M's edge form;
// - buffered: each source row is row-passed once into a ring of K work rows
//   (32-byte aligned, width rounded up to 8); the H edge elements of a row
//   whose left or right side is not in memory, and of the border rows above
//   the region, follow M's left and right rules; the rows beyond the bottom
//   are copies of work rows already held (never the image), so filtering in
//   place reads no source row after its destination row is written.
// Every path writes exactly width floats per destination row.
#ifndef OVK_IMAGE_FIXED_FLOAT_ENGINE_H
#define OVK_IMAGE_FIXED_FLOAT_ENGINE_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/filter/engine.h"
#include "ovktypes.h"

namespace ovk::image::fmask {

using window::rowPtr;
namespace hn = hwy::HWY_NAMESPACE;

// Destinations of at least this many bytes are written with streaming
// stores, which skip reading the lines they fill.
constexpr std::int64_t kStreamBytes = std::int64_t{1} << 21;

// d[x] = value(x) for x in [x0, x1); streamed: whole vectors in blocks of 64
// floats through an aligned scratch block, from the first 64-byte aligned
// address, so that each cache line is filled by consecutive streaming stores
// of one block. (Started at a 32-byte boundary under AVX2, every block left
// half lines open across blocks, and streaming ran at a third of the speed of
// plain stores.)
template <class F>
inline void emitRow(float* d, int x0, int x1, bool stream, F&& value) {
  int x = x0;
  if (stream) {
    const hn::ScalableTag<float> df;
    const int L = static_cast<int>(hn::Lanes(df));
    for (; x < x1 && (reinterpret_cast<std::uintptr_t>(d + x) & 63) != 0; ++x) region::st(d, x, value(x));
    alignas(64) float block[64];
    for (; x + 64 <= x1; x += 64) {
      for (int i = 0; i < 64; ++i) block[i] = value(x + i);
      for (int i = 0; i < 64; i += L) hn::Stream(hn::Load(df, block + i), df, d + x + i);
    }
  }
  for (; x < x1; ++x) region::st(d, x, value(x));
}

// Rule of one side: a border kind (BorderReplicate, BorderMirror,
// BorderConstant) or kInMem.
constexpr int kInMem = 0x40;

// Index i along a side of n by the rules (lo, hi: that end in memory);
// false when the constant border gives the value instead.
inline bool mapIndex(int& i, int n, int kind, bool lo, bool hi) {
  if (i >= 0 && i < n) return true;
  if (i < 0 ? lo : hi) return true;
  if (kind == BorderConstant) return false;
  if (kind == BorderReplicate) {
    i = i < 0 ? 0 : n - 1;
  } else if (i < 0 && hi) {
    i = -i;
  } else if (i >= n && lo) {
    i = 2 * n - 2 - i;
  } else if (n == 1) {
    i = 0;
  } else {
    while (i < 0 || i >= n) i = i < 0 ? -i : 2 * n - 2 - i;
  }
  return true;
}

// The pixel at (x, y) of a w x h region by the rules of kind (1, 3, 6 or
// 0xF0 for every side in memory) and the in-memory flags; rows first.
inline float pixelAt(const float* pSrc, int srcStep, int w, int h, int x, int y, float v, int kind, int flags) {
  if (kind != BorderInMemAll) {
    if (!mapIndex(y, h, kind, flags & BorderInMemTop, flags & BorderInMemBottom)) return v;
    if (!mapIndex(x, w, kind, flags & BorderInMemLeft, flags & BorderInMemRight)) return v;
  }
  return region::ld(rowPtr(pSrc, srcStep, y), x);
}

// Masks with a whole-row column pass dcols(r, c0, c1, q) for the direct
// path; the others give it column by column through dcol.
template <class M, class = void>
struct HasColumnPass : std::false_type {};
template <class M>
struct HasColumnPass<M, std::void_t<decltype(&M::dcols)>> : std::true_type {};

template <class M>
struct Engine {
  static constexpr int K = M::K, H = K / 2;

  static void fill(float* q, int w, float value) {
    for (int x = 0; x < w; ++x) q[x] = value;
  }
  static void copy(float* __restrict q, const float* __restrict s, int w) { std::memcpy(q, s, sizeof(float) * w); }

  static void colPass(float* const* ring, float* __restrict d, int w, bool stream) {
    const float* r[K];
    for (int k = 0; k < K; ++k) r[k] = ring[k];
    emitRow(d, 0, w, stream, [&](int x) {
      float c[K];
      for (int k = 0; k < K; ++k) c[k] = region::ld(r[k], x);
      return M::col(c);
    });
  }

  static void small(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int border, float v,
                    std::uint8_t* pBuffer) {
    const int w = roi.width, h = roi.height, flags = border & 0xF0;
    const int kind = flags == BorderInMemAll ? BorderInMemAll : (border & 7);
    auto* base = reinterpret_cast<float*>(window::alignUp(reinterpret_cast<std::uintptr_t>(pBuffer), 32));
    float* ring[K];
    for (int k = 0; k < K; ++k) ring[k] = base + std::int64_t{k} * w;
    auto pass = [&](int y, float* q) {
      for (int x = 0; x < w; ++x)
        q[x] = M::smallRow([&](int dx) { return pixelAt(pSrc, srcStep, w, h, x + dx, y, v, kind, flags); });
    };
    auto rotate = [&] {
      float* t = ring[0];
      for (int k = 0; k + 1 < K; ++k) ring[k] = ring[k + 1];
      ring[K - 1] = t;
    };
    auto combine = [&](const float* const* r, float* d) {
      for (int x = 0; x < w; ++x) {
        float c[K];
        for (int k = 0; k < K; ++k) c[k] = region::ld(r[k], x);
        region::st(d, x, M::smallCol(c));
      }
    };
    for (int k = 0; k + 1 < K; ++k) pass(k - H, ring[k]);
    const bool mirrorLast = kind == BorderMirror && !(flags & BorderInMemBottom);
    const int n = mirrorLast ? h - 1 : h;
    for (int y = 0; y < n; ++y) {
      pass(y + H, ring[K - 1]);
      combine(ring, rowPtr(pDst, dstStep, y));
      rotate();
    }
    if (mirrorLast) {
      // The mirrored rows below are the rows above the last one, already held.
      float* d = rowPtr(pDst, dstStep, h - 1);
      if constexpr (M::kZeroMirrorLast) {
        fill(d, w, 0.0f);
      } else {
        const float* r[K];
        for (int k = 0; k < K; ++k) r[k] = ring[k <= H ? k : 2 * H - k];
        combine(r, d);
      }
    }
  }

  // The column combinations of each row go to one work row (columns -H ..
  // w + H - 1), the outputs come from them.
  static void direct(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi,
                     std::uint8_t* pBuffer) {
    const int w = roi.width, h = roi.height;
    const bool stream = std::int64_t{4} * w * h >= kStreamBytes;
    float* __restrict sums =
        reinterpret_cast<float*>(window::alignUp(reinterpret_cast<std::uintptr_t>(pBuffer), 32)) + H;
    for (int y = 0; y < h; ++y) {
      const float* r[K];
      for (int k = 0; k < K; ++k) r[k] = rowPtr(pSrc, srcStep, y - H + k);
      float* __restrict d = rowPtr(pDst, dstStep, y);
      int head = 0, tail = 0;
      if constexpr (M::kDirectEdge) {
        const int off = static_cast<int>((reinterpret_cast<std::uintptr_t>(d) & 63) / 4);
        head = off == 0 ? 0 : (16 - off < w ? 16 - off : w);
        tail = (w - head) % 8;
        for (int x = 0; x < head; ++x) region::st(d, x, M::directEdge(r, x));
      }
      const int c0 = head - H, c1 = w - tail + H;
      if constexpr (HasColumnPass<M>::value)
        M::dcols(r, c0, c1, sums);
      else
        for (int c = c0; c < c1; ++c) sums[c] = M::dcol(r, c);
      emitRow(d, head, w - tail, stream, [&](int x) { return M::drow(sums + x); });
      if constexpr (M::kDirectEdge)
        for (int x = w - tail; x < w; ++x) region::st(d, x, M::directEdge(r, x));
    }
    if (stream) hwy::FlushStream();
  }

  static void buffered(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int border, float v,
                       std::uint8_t* pBuffer) {
    const int w = roi.width, h = roi.height, flags = border & 0xF0, kind = border & 7;
    const bool all = flags == BorderInMemAll;
    const bool memT = flags & BorderInMemTop, memB = flags & BorderInMemBottom;
    const bool memL = flags & BorderInMemLeft, memR = flags & BorderInMemRight;
    const int ruleL = memL ? kInMem : kind, ruleR = memR ? kInMem : kind;
    const bool stream = pDst != pSrc && std::int64_t{4} * w * h >= kStreamBytes;
    const std::int64_t S = (std::int64_t{w} + 7) & ~std::int64_t{7};
    auto* base = reinterpret_cast<float*>(window::alignUp(reinterpret_cast<std::uintptr_t>(pBuffer), 32));
    float* ring[K];
    for (int k = 0; k < K; ++k) ring[k] = base + std::int64_t{k} * S;
    // Row pass of source row y; edge: the left and right rules even when
    // both sides are in memory (the border rows above the region).
    auto pass = [&](int y, float* __restrict q, bool edge) {
      const float* s = rowPtr(pSrc, srcStep, y);
      if (memL && memR && !edge) {
        for (int x = 0; x < w; ++x) q[x] = M::row(s + x);
      } else {
        M::edgeLeft(ruleL, s, v, q);
        for (int x = H; x < w - H; ++x) q[x] = M::row(s + x);
        M::edgeRight(ruleR, s, w, v, q);
      }
    };
    auto rotate = [&] {
      float* t = ring[0];
      for (int k = 0; k + 1 < K; ++k) ring[k] = ring[k + 1];
      ring[K - 1] = t;
    };
    const float cv = M::constRow(v);
    // Rows above the region.
    if (all || memT) {
      for (int k = 0; k < H; ++k) pass(k - H, ring[k], !all);
    } else if (kind == BorderConstant) {
      fill(ring[0], w, cv);
      if (H == 2) copy(ring[1], ring[0], w);
    } else if (kind == BorderMirror) {
      for (int k = 0; k < H; ++k) pass(H - k, ring[k], true);
    } else {
      pass(0, ring[0], true);
      if (H == 2) copy(ring[1], ring[0], w);
    }
    for (int k = 0; k < H; ++k) pass(k, ring[H + k], false);
    const int n = memB ? h : h - H;
    for (int y = 0; y < n; ++y) {
      pass(y + H, ring[K - 1], false);
      colPass(ring, rowPtr(pDst, dstStep, y), w, stream);
      rotate();
    }
    if (memB) {
      if (stream) hwy::FlushStream();
      return;
    }
    // Rows below the region, from the work rows held.
    auto below = [&](int mirrorFrom) {
      if (kind == BorderConstant)
        fill(ring[K - 1], w, cv);
      else
        copy(ring[K - 1], ring[kind == BorderMirror ? mirrorFrom : K - 2], w);
    };
    if constexpr (H == 1) {
      below(0);
      colPass(ring, rowPtr(pDst, dstStep, h - 1), w, stream);
    } else {
      below(2);
      colPass(ring, rowPtr(pDst, dstStep, h - 2), w, stream);
      rotate();
      if (kind == BorderMirror)
        copy(ring[K - 1], ring[0], w);
      else
        ring[K - 1] = ring[K - 2];
      colPass(ring, rowPtr(pDst, dstStep, h - 1), w, stream);
    }
    if (stream) hwy::FlushStream();
  }

  static void run(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int border, float v,
                  std::uint8_t* pBuffer) {
    const bool smallRoi = K == 3 ? (roi.width < 17 || roi.height < 2) : (roi.width < 21 || roi.height < 5);
    if (smallRoi)
      small(pSrc, srcStep, pDst, dstStep, roi, border, v, pBuffer);
    else if ((border & 0xF0) == BorderInMemAll && pDst != pSrc)
      direct(pSrc, srcStep, pDst, dstStep, roi, pBuffer);
    else
      buffered(pSrc, srcStep, pDst, dstStep, roi, border, v, pBuffer);
  }
};

}  // namespace ovk::image::fmask

#endif  // OVK_IMAGE_FIXED_FLOAT_ENGINE_H
