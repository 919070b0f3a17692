// Derivative filters on 16s images (one channel): the separable Sobel,
// Scharr and Prewitt masks of deriv.h applied in the source type's own
// domain, sums exact in 32 bits and saturated once at the store. (The 32f
// filters, with their own order of operations per path, are
// float_engine.h and float_masks.h.)
//
// Each source row is passed along x once (row mask, borders of the left and
// right sides resolved per edge element) into one of k work rows in the
// caller's buffer; each output row is the column mask over the k work rows
// of its window. The work rows are keyed by the source row they hold, so a
// row below the region that the border maps onto a row already passed (the
// mirror and replicate at the bottom) reuses that work row instead of
// reading the image again: filtering in place (pDst equal to pSrc with the
// same step) therefore reads no row after the destination row of the same
// index is written, and gives the result of a separate destination.
#ifndef OVK_IMAGE_FIXED_DERIV_WIDE_H
#define OVK_IMAGE_FIXED_DERIV_WIDE_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/arith/region.h"
#include "image/fixed/deriv.h"

namespace ovk::image::deriv {

template <class T>
using WideAcc = std::conditional_t<std::is_floating_point_v<T>, float, std::int32_t>;

// acc + c x v with the weight folded in at compile time.
template <int c, class A>
inline A weighTap(A acc, A v) {
  if constexpr (c == 1)
    return acc + v;
  else if constexpr (c == -1)
    return acc - v;
  else
    return acc + static_cast<A>(c) * v;
}

// Sum over taps k of the mask's weights times tap(k), zero weights skipped,
// the first nonzero weight starting the sum.
template <class M, bool kCol, int k = 0, bool kStarted = false, class A, class Tap>
inline A weighAll(A acc, Tap&& tap) {
  if constexpr (k == M::m.side) {
    return acc;
  } else {
    constexpr int c = kCol ? M::m.col[k] : M::m.row[k];
    if constexpr (c == 0) {
      return weighAll<M, kCol, k + 1, kStarted>(acc, tap);
    } else {
      const A v = tap(k);
      A next;
      if constexpr (kStarted)
        next = weighTap<c>(acc, v);
      else
        next = c == 1 ? v : c == -1 ? -v : static_cast<A>(c) * v;
      return weighAll<M, kCol, k + 1, true>(next, tap);
    }
  }
}

template <class M, class T>
struct WideRing {
  using A = WideAcc<T>;
  static constexpr int K = M::m.side, R = K / 2;
  static constexpr std::int64_t kConstKey = std::numeric_limits<std::int64_t>::min();

  const T* src;
  std::int64_t srcStep;
  int w, h, kind;
  bool memTop, memBottom, memLeft, memRight;
  A value;
  A* rows;             // K work rows of stride elements
  std::int64_t stride;
  std::int64_t key[K];
  bool used[K];

  // Row mask along source row s (already resolved) into out[0, w).
  void passRow(const T* s, A* __restrict out) const {
    const int lo = memLeft ? 0 : R, hi0 = memRight ? w : w - R;
    const int hi = hi0 < lo ? lo : hi0;
    auto edge = [&](int x) {
      out[x] = weighAll<M, false>(A(0), [&](int i) {
        std::int64_t c = x + i - R;
        if (!resolve(c, w, kind, memLeft, memRight)) return value;
        return static_cast<A>(region::ld(s, c));
      });
    };
    for (int x = 0; x < lo && x < w; ++x) edge(x);
    const T* b = s - R;
    for (int x = lo; x < hi; ++x)
      out[x] = weighAll<M, false>(A(0), [&](int i) { return static_cast<A>(region::ld(b, x + i)); });
    for (int x = hi; x < w; ++x) edge(x);
  }

  void passConst(A* out) const {
    const A r = weighAll<M, false>(A(0), [&](int) { return value; });
    for (int x = 0; x < w; ++x) out[x] = r;
  }

  // The work row of source row k (kConstKey for a constant row), passing it
  // into a slot no row of the current window needs when it is not held.
  const A* fetch(std::int64_t k, const std::int64_t* need) {
    for (int i = 0; i < K; ++i)
      if (used[i] && key[i] == k) return rows + i * stride;
    int slot = 0;
    for (int i = 0; i < K; ++i) {
      if (!used[i]) {
        slot = i;
        break;
      }
      bool needed = false;
      for (int j = 0; j < K; ++j) needed |= need[j] == key[i];
      if (!needed) {
        slot = i;
        break;
      }
    }
    A* out = rows + slot * stride;
    if (k == kConstKey)
      passConst(out);
    else
      passRow(window::rowPtr(src, srcStep, k), out);
    used[slot] = true;
    key[slot] = k;
    return out;
  }
};

template <class T>
inline T storeWide(WideAcc<T> v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    return static_cast<T>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
  }
}

// The column mask over the window's work rows into one output row; the
// output never overlaps the work rows.
template <class M, class T>
void colPass(const WideAcc<T>* const* in, T* __restrict out, int w) {
  using A = WideAcc<T>;
  constexpr int K = M::m.side;
  const A* r[K];
  for (int j = 0; j < K; ++j) r[j] = in[j];
  for (int x = 0; x < w; ++x)
    region::st(out, x, storeWide<T>(weighAll<M, true>(A(0), [&](int j) { return r[j][x]; })));
}

template <class M, class T>
void wideFilter(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border, T value,
                std::uint8_t* pBuffer) {
  using Ring = WideRing<M, T>;
  using A = typename Ring::A;
  constexpr int K = Ring::K, R = Ring::R;
  const unsigned F = static_cast<unsigned>(border) & BorderInMemAll;
  const bool all = F == BorderInMemAll;
  Ring g{};
  g.src = pSrc;
  g.srcStep = srcStep;
  g.w = roi.width;
  g.h = roi.height;
  g.kind = border & 0xF;
  g.memTop = all || (F & BorderInMemTop);
  g.memBottom = all || (F & BorderInMemBottom);
  g.memLeft = all || (F & BorderInMemLeft);
  g.memRight = all || (F & BorderInMemRight);
  g.value = static_cast<A>(value);
  g.stride = (static_cast<std::int64_t>(roi.width) + 15) & ~std::int64_t{15};
  g.rows = reinterpret_cast<A*>(window::alignUp(reinterpret_cast<std::uintptr_t>(pBuffer), 32));
  const int w = roi.width;
  for (int y = 0; y < roi.height; ++y) {
    std::int64_t need[K];
    for (int j = 0; j < K; ++j) {
      std::int64_t s = y + j - R;
      need[j] = resolve(s, roi.height, g.kind, g.memTop, g.memBottom) ? s : Ring::kConstKey;
    }
    const A* in[K];
    for (int j = 0; j < K; ++j) in[j] = g.fetch(need[j], need);
    colPass<M, T>(in, window::rowPtr(pDst, dstStep, y), w);
  }
}

// The 16s bordered filters; pBuffer holds the work rows (the
// family's size query: 32 + 4 k (width rounded up to 16) bytes).
template <Filter kF, class T>
StatusCode wideBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int mask, int border,
                      T value, std::uint8_t* pBuffer) {
  constexpr bool has5 = kMasks5[kF].side == 5;
  constexpr int e = sizeof(T);
  const StatusCode st = checkArgs(pSrc, srcStep, e, pDst, dstStep, e, roi, mask, has5, border, pBuffer);
  if (st != StatusOk) return st;
  if (mask == Mask3x3)
    wideFilter<MaskOf<3, kF>>(pSrc, srcStep, pDst, dstStep, roi, border, value, pBuffer);
  else if constexpr (has5)
    wideFilter<MaskOf<5, kF>>(pSrc, srcStep, pDst, dstStep, roi, border, value, pBuffer);
  return StatusOk;
}

}  // namespace ovk::image::deriv

#endif  // OVK_IMAGE_FIXED_DERIV_WIDE_H
