// The AR paths shared by the IIR kinds of every taps type, written over the
// kind K: its element type T (with +, -, *), record Rec, group size kGroup of
// the vector path, one-sample step arOne, vector kernel apply and the block
// kernels xPartAr, yPartAr. Blocks of at most 4N samples run sample by sample;
// longer ones through the x-parts and the four-step recursion; AR orders 1 to
// 8 run on the vector path, whose grid of output groups continues from call to
// call, so that any split of a signal gives the same outputs. Every path
// leaves the delay line current. The caller's src and dst may sit at any
// byte address; the record and its work areas are aligned.
#ifndef OVK_SIGNAL_IIR_DRIVER_H
#define OVK_SIGNAL_IIR_DRIVER_H

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "signal/frame/element_at.h"

namespace ovk::iir {

template <class K>
struct ArPaths {
  using T = typename K::T;
  using Rec = typename K::Rec;
  static constexpr int64_t G = K::kGroup;
  static constexpr int64_t roundUpG(int64_t v) { return (v + G - 1) / G * G; }

  static void block(Rec* s, const T* src, T* dst, int64_t n) {
    const int N = s->order;
    const T* t = s->taps;
    T* d = s->dlyLine;
    if (n <= 4 * int64_t(N)) {
      for (int64_t i = 0; i < n; ++i) storeAt(dst, i, K::arOne(s, loadAt(src, i)));
      return;
    }
    // The x-parts and the numerator part of the final delay line read the
    // inputs before in-place outputs overwrite them (n > 4N keeps the last N
    // inputs apart from the first N outputs).
    K::xPartAr(s, src, s->work, n - N);
    for (int i = 0; i < N; ++i) storeAt(dst, i, K::arOne(s, loadAt(src, i)));
    for (int j = 0; j < N; ++j) {
      T acc{};
      for (int i = 0; i <= N - 1 - j; ++i) acc = acc + t[N - i] * loadAt(src, n - N + j + i);
      d[j] = acc;
    }
    K::yPartAr(s, s->work, dst, n - N);
    for (int j = 0; j < N; ++j)
      for (int i = 0; i <= N - 1 - j; ++i) d[j] = d[j] - t[2 * N - i] * loadAt(dst, n - N + j + i);
  }


  // The vector path of AR orders 1 to 8 for one block of n <= 1024 samples.
  static void vectorBlock(Rec* s, const T* src, T* dst, int64_t n) {
    const int N = s->order;
    const T* t = s->taps;
    T* out = dst == src ? s->work : dst;
    const int64_t h = s->histCount, p = s->phase, hist = N + G;
    int64_t g = 0;
    bool ran = false, grid = true;
    if (h < N) {
      const int64_t k = std::min<int64_t>(n, N - h);
      if (h == 0 && n >= N) {
        for (int i = 0; i < N; ++i) storeAt(out, i, K::arOne(s, loadAt(src, i)));
        if (n > N) {
          K::apply(src, out, out + N, n - N, N, s);
          ran = true;
        }
        g = n - N;
      } else {
        for (int64_t i = 0; i < k; ++i) {
          const T y = K::arOne(s, loadAt(src, i));
          s->yJoin[h + i] = y;
          storeAt(out, i, y);
        }
        if (n == k) {
          grid = false;
        } else {
          const int64_t e = std::min<int64_t>(n - k, G);
          const int64_t c = k + e >= N ? e : std::min(n - k, e + roundUpG(N - k - e));
          for (int64_t i = 0; i < h; ++i) {
            s->yJoin[i] = s->yLast[hist - h + i];
            s->xJoin[i] = s->xLast[hist - h + i];
          }
          const int64_t take = std::min(k + c, n);
          for (int64_t i = 0; i < take; ++i) s->xJoin[h + i] = loadAt(src, i);
          K::apply(s->xJoin, s->yJoin, out + k, c, N, s);
          if (n - k - c > 0) K::apply(src + k + c - N, out + k + c - N, out + k + c, n - k - c, N, s);
          ran = true;
          g = n - k;
        }
      }
    } else {
      int64_t e = std::min<int64_t>(G - p, n);
      if (e < N) e = std::min(n, e + roundUpG(N - e));
      for (int i = 0; i < N; ++i) s->yJoin[i] = s->yLast[G - p + i];
      for (int64_t i = 0; i < N + p; ++i) s->xJoin[i] = s->xLast[G - p + i];
      for (int64_t i = 0; i < e; ++i) s->xJoin[N + p + i] = loadAt(src, i);
      K::apply(s->xJoin, s->yJoin, s->yJoin + N, p + e, N, s);
      for (int64_t i = 0; i < e; ++i) storeAt(out, i, s->yJoin[N + p + i]);
      if (n > e) K::apply(src + e - N, s->yJoin + p + e, out + e, n - e, N, s);
      ran = true;
      g = n;
    }
    if (grid) s->phase = static_cast<int32_t>((p + g) % G);
    if (h < N) s->histCount = static_cast<int32_t>(h + n);
    if (ran) {
      // Delay line from the last N inputs and outputs of the signal.
      T xs[8], ys[8];
      for (int i = 0; i < N; ++i) {
        const int64_t a = n - N + i;  // index within the block; negative: before it
        xs[i] = a >= 0 ? loadAt(src, a) : s->xLast[hist + a];
        ys[i] = a >= 0 ? loadAt(out, a) : s->yLast[hist + a];
      }
      T* d = s->dlyLine;
      for (int j = 0; j < N; ++j) {
        T acc{};
        for (int i = 0; i <= N - 1 - j; ++i) {
          acc = acc + t[N - i] * xs[j + i];
          acc = acc - t[2 * N - i] * ys[j + i];
        }
        d[j] = acc;
      }
    }
    const int64_t m = std::min(n, hist);
    std::memmove(static_cast<void*>(s->xLast), s->xLast + m, sizeof(T) * static_cast<size_t>(hist - m));
    std::memcpy(static_cast<void*>(s->xLast + hist - m), src + n - m, sizeof(T) * static_cast<size_t>(m));
    if (out != dst) std::memcpy(static_cast<void*>(dst), out, sizeof(T) * static_cast<size_t>(n));
    std::memmove(static_cast<void*>(s->yLast), s->yLast + m, sizeof(T) * static_cast<size_t>(hist - m));
    std::memcpy(static_cast<void*>(s->yLast + hist - m), dst + n - m, sizeof(T) * static_cast<size_t>(m));
  }

};

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_DRIVER_H
