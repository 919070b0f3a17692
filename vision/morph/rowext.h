// Horizontal running minimum and maximum of one row over a window clipped to
// the row (positions outside 0 .. len - 1 are left out, which for an extreme
// equals replicating the end pixels). Every output is one of its window's
// source values; source and destination rows must not overlap.
//
// ownFilterRowVH: any window of 2 or more with the anchor inside it, by the
// van Herk/Gil-Werman scheme on blocks of up to 63 pixels (suffix extremes
// of one block in a stack buffer, running extremes of the next), about three
// comparisons per output whatever the window; longer windows widen the
// result in place, each pass at most doubling the covered span.
// ownFilterRow03: the centred three-pixel window only.
//
// Extremes are elementary: min(p, q) is p when p < q, else q (max: p when
// p > q); 8u and 16u compare unsigned.
#ifndef OVK_VISION_MORPH_ROWEXT_H
#define OVK_VISION_MORPH_ROWEXT_H

#include <cstdint>

#include "signal/frame/unaligned.h"

namespace ovk::vision::morph {

template <bool kMax, class T>
inline T ext(T p, T q) {
  if constexpr (kMax)
    return p > q ? p : q;
  else
    return p < q ? p : q;
}

template <bool kMax, class T>
void ownFilterRowVH(const T* src, T* dst, int len, int window, int anchor) {
  auto ld = [&](std::int64_t i) { return ovk::load<T>(src + i); };
  auto st = [&](std::int64_t i, T v) { ovk::store<T>(dst + i, v); };
  const int w = window < 63 ? window : 63;
  const int k = window < 64 ? anchor : (anchor < 62 ? anchor : 62);
  // Left end: the windows that start before the row.
  const int first = w - k < len ? w - k : len;
  T m = ld(0);
  for (int i = 1; i < first; ++i) m = ext<kMax>(m, ld(i));
  st(0, m);
  const int leftEnd = k < len - 1 ? k : len - 1;
  for (int x = 1; x <= leftEnd; ++x) {
    if (w - k + x - 1 < len) m = ext<kMax>(m, ld(w - k + x - 1));
    st(x, m);
  }
  std::int64_t F = leftEnd + 1;  // next output
  std::int64_t s = F - k;        // start of its window
  alignas(32) T buf[64];
  if (F < len) {
    // Full blocks: 2w sources give w + 1 outputs.
    while (s <= std::int64_t{len} - 2 * w) {
      buf[w - 1] = ld(s + w - 1);
      for (int j = w - 2; j >= 1; --j) buf[j] = ext<kMax>(buf[j + 1], ld(s + j));
      st(F, ext<kMax>(buf[1 < w ? 1 : 0], ld(s)));
      T H = ld(s + w);
      if (w > 1) st(F + 1, ext<kMax>(buf[1], H));
      for (int j = 2; j <= w - 1; ++j) {
        H = ext<kMax>(H, ld(s + w + j - 1));
        st(F + j, ext<kMax>(buf[j], H));
      }
      H = ext<kMax>(H, ld(s + 2 * w - 1));
      st(F + w, H);
      F += w + 1;
      s += w + 1;
    }
    // Last block, cut where the outputs or the sources end.
    if (s <= std::int64_t{len} - w && F < len) {
      buf[w - 1] = ld(s + w - 1);
      for (int j = w - 2; j >= 1; --j) buf[j] = ext<kMax>(buf[j + 1], ld(s + j));
      st(F, ext<kMax>(buf[1 < w ? 1 : 0], ld(s)));
      std::int64_t next = F + 1;
      do {
        if (F + 1 >= len || s + w >= len) break;
        T H = ld(s + w);
        st(F + 1, ext<kMax>(buf[1], H));
        next = F + 2;
        bool cut = false;
        for (int j = 2; j <= w - 1; ++j) {
          if (F + j >= len || s + w + j - 1 >= len) {
            cut = true;
            break;
          }
          H = ext<kMax>(H, ld(s + w + j - 1));
          st(F + j, ext<kMax>(buf[j], H));
          next = F + j + 1;
        }
        if (cut || F + w >= len || s + 2 * w - 1 >= len) break;
        H = ext<kMax>(H, ld(s + 2 * w - 1));
        st(F + w, H);
        next = F + w + 1;
      } while (false);
      F = next;
    }
    // Right end: the windows that reach past the row.
    if (F < len) {
      m = ld(len - 1);
      for (std::int64_t i = len - 1 - k; i < len - 1; ++i) m = ext<kMax>(m, ld(i));
      st(len - 1, m);
      for (std::int64_t x = len - 2; x >= F; --x) {
        m = ext<kMax>(m, ld(x - k));
        st(x, m);
      }
    }
  }
  if (window < 64) return;
  // Widening passes over the result: left first (descending, so each pass
  // reads the values of the pass before), then right (ascending).
  auto rd = [&](std::int64_t i) { return ovk::load<T>(dst + i); };
  std::int64_t N = 63;
  if (anchor >= 63) {
    while (N <= anchor) {
      const std::int64_t O = anchor - N + 1 < N ? anchor - N + 1 : N;
      for (std::int64_t x = len - 1; x >= O; --x) st(x, ext<kMax>(rd(x), rd(x - O)));
      const std::int64_t lim = O < len ? O : len;
      for (std::int64_t x = 1; x < lim; ++x) st(x, ext<kMax>(rd(x), rd(0)));
      N += O;
    }
  }
  while (N < window) {
    const std::int64_t S = window - N < N ? window - N : N;
    for (std::int64_t x = 0; x <= std::int64_t{len} - 2 - S; ++x) st(x, ext<kMax>(rd(x), rd(x + S)));
    for (std::int64_t x = len - 1 - S > 0 ? len - 1 - S : 0; x <= std::int64_t{len} - 2; ++x)
      st(x, ext<kMax>(rd(x), rd(len - 1)));
    N += S;
  }
}

template <bool kMax, class T>
void ownFilterRow03(const T* src, T* dst, int len, int, int) {
  auto ld = [&](std::int64_t i) { return ovk::load<T>(src + i); };
  if (len == 1) {
    ovk::store<T>(dst, ld(0));
    return;
  }
  ovk::store<T>(dst, ext<kMax>(ld(0), ld(1)));
  for (std::int64_t x = 1; x < len - 1; ++x)
    ovk::store<T>(dst + x, ext<kMax>(ext<kMax>(ld(x - 1), ld(x)), ld(x + 1)));
  ovk::store<T>(dst + len - 1, ext<kMax>(ld(len - 2), ld(len - 1)));
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_ROWEXT_H
