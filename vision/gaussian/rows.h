// Horizontal pass of the Gaussian filter: one source row (r pixels readable
// on either side) into a row of floats, out[e] = w[r] x[e] + sum over d of
// w[r - d] (x[e - C d] + x[e + C d]). Integer pair sums are exact in float,
// so every type's pair sum is the float one, however it is formed. The
// order of each sum is fixed by the kernel size, the element type and the
// place of the element within the call: sizes 3, 5 and 7 of integer rows
// start from the centre; float rows take the outer pair first, some
// 32-element blocks taking the two outer pairs the other way round; other
// sizes store the outer pair, add an inner sum grouped by lanes (one
// channel) or chained (three channels) and fuse the centre last.
#ifndef OVK_VISION_GAUSSIAN_ROWS_H
#define OVK_VISION_GAUSSIAN_ROWS_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"
#include "vision/pipeline/forms.h"

namespace ovk::vision::gaussian {

namespace hn = hwy::HWY_NAMESPACE;
using pipeline::addF;
using pipeline::fmaF;
using pipeline::mulF;

// Elements of T at p as floats: N lanes, or one.
template <class T, class D>
auto loadF(D df, const T* p) {
  if constexpr (std::is_same_v<T, float>) {
    return hn::LoadU(df, p);
  } else {
    const hn::RebindToSigned<D> di;
    const hn::Rebind<T, D> dt;
    return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(dt, p)));
  }
}

enum RowForm {
  kCentreFirst,  // w[r] x, then the pairs fused from the inside out
  kCanon,        // w[0] P_r, then the pairs fused inward, the centre fused last
  kSwap,         // w[1] P_(r-1), then w[0] P_r fused, then as kCanon
  kLanes8u,      // general, one channel, 8-bit, an element of a whole group of eight
  kTail8u,       // the same, an element after the last whole group
  kLanes16,      // general, one channel, 16-bit, whole group
  kTail16,       // the same, after the last whole group
  kLanes32,      // general, one channel, float, whole group
  kTail32        // the same, after the last whole group
};

template <class V>
V tree8(const V* q) {
  return addF(addF(addF(q[0], q[4]), addF(q[2], q[6])), addF(addF(q[1], q[5]), addF(q[3], q[7])));
}

// One output: x(o) is the value o elements from the centre, P(d) the sum
// of the pair d pixels either side of it, w(j) weight j.
template <int F, class V, class X, class Pairs, class W>
HWY_INLINE V rowEval(const X& x, const Pairs& P, const W& w, int r, V zero) {
  if constexpr (F == kCentreFirst) {
    V t = mulF(w(r), x(0));
    for (int d = 1; d <= r; ++d) t = fmaF(w(r - d), P(d), t);
    return t;
  } else if constexpr (F == kCanon || F == kSwap) {
    V a;
    int d = r - 1;
    if (F == kSwap && r >= 2) {
      a = fmaF(w(0), P(r), mulF(w(1), P(r - 1)));
      d = r - 2;
    } else {
      a = mulF(w(0), P(r));
    }
    for (; d >= 1; --d) a = fmaF(w(r - d), P(d), a);
    return fmaF(w(r), x(0), a);
  } else {
    // General one-channel member: outer pair, inner sum S of the taps j =
    // 1 ... M (weight w(j), pair P(r - j)), centre.
    const V outer = mulF(w(0), P(r));
    if (r < 2) return fmaF(w(r), x(0), outer);
    const int M = r - 1;
    auto tap = [&](int j, V s) { return fmaF(w(j), P(r - j), s); };
    auto chain = [&](V s, int j0, int j1) {
      for (int j = j0; j <= j1; ++j) s = tap(j, s);
      return s;
    };
    V S = zero;
    V q[8];
    for (int l = 0; l < 8; ++l) q[l] = zero;
    const int H = M / 16 * 16, T8 = M / 8 * 8;
    auto lanes16 = [&](V* h) {
      for (int l = 0; l < 16; ++l) h[l] = zero;
      for (int j = 1; j <= H; ++j) h[(j - 1) % 16] = tap(j, h[(j - 1) % 16]);
    };
    if constexpr (F == kLanes8u) {
      if (M < 8) {
        S = chain(zero, 1, M);
      } else {
        V h[16];
        lanes16(h);
        for (int l = 0; l < 8; ++l) q[l] = addF(h[l], h[l + 8]);
        for (int j = H + 1; j <= T8; ++j) q[(j - 1) % 8] = tap(j, q[(j - 1) % 8]);
        S = chain(tree8(q), T8 + 1, M);
      }
    } else if constexpr (F == kTail8u) {
      if (H > 0) {
        V h[16];
        lanes16(h);
        for (int l = 0; l < 8; ++l) q[l] = addF(h[l], h[l + 8]);
        S = tree8(q);
      }
      const int R = M - H;
      if (R >= 5) {
        V p[16];
        for (int k = 0; k < 16; ++k) p[k] = k < R ? mulF(w(H + 1 + k), P(r - H - 1 - k)) : zero;
        for (int l = 0; l < 8; ++l) q[l] = addF(p[l], p[l + 8]);
        S = addF(S, tree8(q));
      } else {
        S = chain(S, H + 1, M);
      }
    } else if constexpr (F == kLanes16 || F == kTail16) {
      const int G = M / 8;
      for (int j = 1; j <= 8 * G; ++j) q[(j - 1) % 8] = tap(j, q[(j - 1) % 8]);
      if (F == kLanes16) {
        S = chain(tree8(q), 8 * G + 1, M);
      } else {
        for (int j = 8 * G + 1; j <= M; ++j) q[j - 8 * G - 1] = tap(j, q[j - 8 * G - 1]);
        S = tree8(q);
      }
    } else if constexpr (F == kLanes32) {
      if (M < 8) {
        S = chain(zero, 1, M);
      } else {
        for (int j = 1; j <= T8; ++j) q[(j - 1) % 8] = tap(j, q[(j - 1) % 8]);
        S = chain(tree8(q), T8 + 1, M);
      }
    } else {
      static_assert(F == kTail32);
      if (M < 4) {
        S = chain(zero, 1, M);
      } else {
        const int Q = M / 4 * 4;
        if (H > 0) {
          V h[16];
          lanes16(h);
          for (int l = 0; l < 4; ++l) q[l] = addF(addF(h[l], h[l + 8]), addF(h[l + 4], h[l + 12]));
        }
        for (int j = H + 1; j <= Q; ++j) q[(j - 1) % 4] = tap(j, q[(j - 1) % 4]);
        S = chain(addF(addF(q[0], q[2]), addF(q[1], q[3])), Q + 1, M);
      }
    }
    return fmaF(w(r), x(0), addF(outer, S));
  }
}

// Form of element e of a call of n elements.
template <class T, int C>
int rowFormAt(std::int64_t e, std::int64_t n, int K) {
  constexpr bool flt = std::is_same_v<T, float>;
  if (K == 3 || K == 5 || K == 7) {
    if (!flt) return kCentreFirst;
    if (K == 3 || n < 32 || e >= n / 32 * 32) return kCanon;
    if (K == 7 && C == 3 && e % 32 < 16) return kCanon;
    return kSwap;
  }
  if (C == 3) return kCanon;
  const bool whole = e < n / 8 * 8;
  if constexpr (sizeof(T) == 1) return whole ? kLanes8u : kTail8u;
  if constexpr (sizeof(T) == 2) return whole ? kLanes16 : kTail16;
  return whole ? kLanes32 : kTail32;
}

// End of the stretch of one form that starts at element e: the first
// element after e whose form differs (the forms change only at the tail of
// whole groups, and for seven float taps of three channels every 16).
template <class T, int C>
std::int64_t formEnd(std::int64_t e, std::int64_t n, int K) {
  if (K == 3 || K == 5 || K == 7) {
    if (!std::is_same_v<T, float> || K == 3 || n < 32) return n;
    const std::int64_t tail = n / 32 * 32;
    if (e >= tail) return n;
    return K == 7 && C == 3 ? (e / 16 + 1) * 16 : tail;
  }
  if (C == 3) return n;
  const std::int64_t g = n / 8 * 8;
  return e < g ? g : n;
}

// Reaches that the form F takes and that rowRun fixes at compile time, so
// that the tap loops unroll: 1 to 3 for the forms of sizes 3, 5 and 7, up
// to 7 for the canonical form (any size with three channels), 4 to 7 for
// the general forms.
template <int F>
constexpr bool fixedReach(int r) {
  if (F == kCentreFirst || F == kSwap) return r >= 1 && r <= 3;
  if (F == kCanon) return r >= 1 && r <= 7;
  return r >= 4 && r <= 7;
}

template <int F, class T, int C, int KR = 0>
void rowRun(const T* src, float* dst, std::int64_t e0, std::int64_t e1, const float* w, int r);

// The run of reach R when kUse holds, else none.
template <bool kUse, int F, class T, int C, int R>
constexpr auto runIf() {
  using Run = void (*)(const T*, float*, std::int64_t, std::int64_t, const float*, int);
  if constexpr (kUse) {
    return static_cast<Run>(&rowRun<F, T, C, R>);
  } else {
    return static_cast<Run>(nullptr);
  }
}

// The run of reach R when the form fixes it, else none.
template <int F, class T, int C, int R>
constexpr auto fixedRun() {
  return runIf<fixedReach<F>(R), F, T, C, R>();
}

// Whether integer rows of form F and reach r go straight from the row
// rather than through a float copy: each pair sum is then formed in 32-bit
// integers and converted once (two 8- or 16-bit elements add exactly in
// float as well, so it is the float pair sum), which saves the copy and a
// conversion per pair. That pays while the pairs are few.
template <int F>
constexpr bool directReach(int r) {
  return F == kCentreFirst && r >= 1 && r <= 3;
}

// Elements e0 .. e1 - 1 of a row in form F; KR fixes the reach r.
template <int F, class T, int C, int KR>
void rowRun(const T* src, float* dst, std::int64_t e0, std::int64_t e1, const float* w, int r) {
  constexpr bool flt = std::is_same_v<T, float>;
  if constexpr (!flt && KR == 0) {
    using Run = void (*)(const T*, float*, std::int64_t, std::int64_t, const float*, int);
    static constexpr Run kDirect[4] = {nullptr, runIf<directReach<F>(1), F, T, C, 1>(),
                                       runIf<directReach<F>(2), F, T, C, 2>(), runIf<directReach<F>(3), F, T, C, 3>()};
    if (r < 4 && kDirect[r] != nullptr) return kDirect[r](src, dst, e0, e1, w, r);
    // Other integer rows go in chunks whose elements, with the kernel's
    // reach on either side, are converted to floats once (the values every
    // form reads), not once per tap.
    constexpr std::int64_t kChunk = 512, kReach = 64;
    const std::int64_t h = static_cast<std::int64_t>(C) * r;
    if (h <= kReach) {
      alignas(64) float buf[kChunk + 2 * kReach];
      const hn::ScalableTag<float> df;
      const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
      for (std::int64_t c0 = e0; c0 < e1; c0 += kChunk) {
        const std::int64_t m = e1 - c0 < kChunk ? e1 - c0 : kChunk, len = m + 2 * h;
        const T* from = src + (c0 - h);
        std::int64_t i = 0;
        for (; i + N <= len; i += N) hn::Store(loadF(df, from + i), df, buf + i);
        for (; i < len; ++i) buf[i] = static_cast<float>(ovk::load<T>(from + i));
        rowRun<F, float, C>(buf + h, dst + c0, 0, m, w, r);
      }
      return;
    }
  }
  // Float rows (integer rows arrive here converted, or with a direct reach)
  // of the reaches that the form fixes take the run compiled for that
  // reach.
  if constexpr (KR != 0) {
    r = KR;
  } else if constexpr (flt) {
    using Run = void (*)(const T*, float*, std::int64_t, std::int64_t, const float*, int);
    static constexpr Run kFixed[8] = {nullptr,
                                      fixedRun<F, T, C, 1>(),
                                      fixedRun<F, T, C, 2>(),
                                      fixedRun<F, T, C, 3>(),
                                      fixedRun<F, T, C, 4>(),
                                      fixedRun<F, T, C, 5>(),
                                      fixedRun<F, T, C, 6>(),
                                      fixedRun<F, T, C, 7>()};
    if (r < 8 && kFixed[r] != nullptr) return kFixed[r](src, dst, e0, e1, w, r);
  }
  const hn::ScalableTag<float> df;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  // Weight vectors in locals (the float stores may alias the weights, which
  // would reload them per vector), up to kHoist of them.
  constexpr int kHoist = 16;
  hn::Vec<decltype(df)> wk[kHoist];
  for (int j = 0; j < kHoist; ++j) wk[j] = hn::Set(df, j <= r ? w[j] : 0.0f);
  auto wv = [&](int j) { return j < kHoist ? wk[j] : hn::Set(df, w[j]); };
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<T, decltype(df)> dt;
  // The output vector at element at (inlined: a call per vector would pass
  // the form's partial sums through memory).
  auto vec = [&](std::int64_t at) HWY_ATTR __attribute__((always_inline)) {
    auto x = [&](int o) HWY_ATTR __attribute__((always_inline)) { return loadF(df, src + at + o); };
    auto pairs = [&](int d) HWY_ATTR __attribute__((always_inline)) {
      if constexpr (flt)
        return addF(x(-C * d), x(C * d));
      else
        return hn::ConvertTo(df, hn::Add(hn::PromoteTo(di, hn::LoadU(dt, src + at - C * d)),
                                         hn::PromoteTo(di, hn::LoadU(dt, src + at + C * d))));
    };
    return rowEval<F>(x, pairs, wv, r, hn::Zero(df));
  };
  std::int64_t e = e0;
  for (; e + 2 * N <= e1; e += 2 * N) {
    const auto a = vec(e);
    const auto b = vec(e + N);
    hn::StoreU(a, df, dst + e);
    hn::StoreU(b, df, dst + e + N);
  }
  for (; e + N <= e1; e += N) hn::StoreU(vec(e), df, dst + e);
  auto ws = [&](int j) { return w[j]; };
  for (; e < e1; ++e) {
    auto x = [&](int o) { return static_cast<float>(ovk::load<T>(src + e + o)); };
    dst[e] = rowEval<F>(x, [&](int d) { return addF(x(-C * d), x(C * d)); }, ws, r, 0.0f);
  }
}

// Row of width pixels from src (channel 0 of its first pixel) into dst.
template <class T, int C>
void rowMem(const T* src, float* dst, std::int64_t width, const float* w, int K) {
  const std::int64_t n = C * width;
  const int r = K >> 1;
  // Stretches of one form.
  std::int64_t e = 0;
  while (e < n) {
    const int f = rowFormAt<T, C>(e, n, K);
    const std::int64_t e1 = formEnd<T, C>(e, n, K);
    switch (f) {
      case kCentreFirst: rowRun<kCentreFirst, T, C>(src, dst, e, e1, w, r); break;
      case kCanon: rowRun<kCanon, T, C>(src, dst, e, e1, w, r); break;
      case kSwap: rowRun<kSwap, T, C>(src, dst, e, e1, w, r); break;
      case kLanes8u: rowRun<kLanes8u, T, C>(src, dst, e, e1, w, r); break;
      case kTail8u: rowRun<kTail8u, T, C>(src, dst, e, e1, w, r); break;
      case kLanes16: rowRun<kLanes16, T, C>(src, dst, e, e1, w, r); break;
      case kTail16: rowRun<kTail16, T, C>(src, dst, e, e1, w, r); break;
      case kLanes32: rowRun<kLanes32, T, C>(src, dst, e, e1, w, r); break;
      default: rowRun<kTail32, T, C>(src, dst, e, e1, w, r); break;
    }
    e = e1;
  }
}

}  // namespace ovk::vision::gaussian

#endif  // OVK_VISION_GAUSSIAN_ROWS_H
