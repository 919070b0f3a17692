// Layer-down operation: smoothing with the state's symmetric kernel into an
// intermediate image (16s or 32s holding the value times 8 for integer
// pixels, plain 32f for float), then bilinear down-sampling by the rate.
//
// Normal regions (longer than the kernel both ways) are filtered row by row
// into a ring of kernelSize filtered rows and combined down the columns;
// edges mirror without repeating the edge pixel. Integer column sums are
// rescaled in single precision with ties to even in whole groups of eight
// values and by an integer shift with ties up in the last values of a row.
// Regions not longer than the kernel take a direct two-dimensional window
// over mirrored indices. 8u one-channel images at rate 2 are smoothed and
// decimated in one pass with a five-tap kernel.
#ifndef OVK_VISION_PYRAMID_DOWN_H
#define OVK_VISION_PYRAMID_DOWN_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "signal/frame/unaligned.h"
#include "vision/pyramid/down_state.h"

namespace ovk::vision::pyramid {

namespace hn = hwy::HWY_NAMESPACE;

// Mirror about the edges without repeating them, folded as often as needed.
inline std::int64_t mirrorIndex(std::int64_t x, std::int64_t n) {
  if (n == 1) return 0;
  const std::int64_t p = 2 * (n - 1);
  std::int64_t m = x % p;
  if (m < 0) m += p;
  return m < n ? m : p - m;
}

template <class T>
inline const T* rowPtr(const T* base, std::int64_t stepBytes, std::int64_t y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(base) + y * stepBytes);
}

template <class D, class V>
inline D saturateTo(V v) {
  if (v < static_cast<V>(std::numeric_limits<D>::min())) return std::numeric_limits<D>::min();
  if (v > static_cast<V>(std::numeric_limits<D>::max())) return std::numeric_limits<D>::max();
  return static_cast<D>(v);
}

// Float rounded to the nearest integer, ties to even, as float.
inline float roundEven(float v) {
  constexpr float kMagic = 12582912.0f;  // 1.5 * 2^23
  return std::fabs(v) < 8388608.0f ? (v + kMagic) - kMagic : v;
}

// Integral float to D, saturating at the range of D.
template <class D>
inline D toIntSat(float v) {
  constexpr float kLo = static_cast<float>(std::numeric_limits<D>::min());
  constexpr float kHi = static_cast<float>(std::numeric_limits<D>::max());
  if constexpr (sizeof(D) == 2) {
    return static_cast<D>(static_cast<std::int32_t>(std::min(std::max(v, kLo), kHi)));
  } else {
    return v >= kHi ? std::numeric_limits<D>::max() : v <= kLo ? std::numeric_limits<D>::min() : static_cast<D>(v);
  }
}

// ---- Row pass of the normal path: one filtered value from the samples p(d)
// at distance d (in pixels) of the centre. K is 3, 5 or 0 for any other
// size; the 3- and 5-tap float forms fix the order of their operations.
template <class T, int C, int K, class P>
inline typename DownTraits<T>::Acc rowValue(P p, const typename DownTraits<T>::Tap* t, std::int32_t r) {
  if constexpr (std::is_same_v<T, float>) {
    if constexpr (K == 3 && C == 1) {
      return std::fma(t[1], p(1), std::fma(t[0], p(0), t[1] * p(-1)));
    } else if constexpr (K == 3) {
      return std::fma(t[1], p(1), std::fma(t[1], p(-1), t[0] * p(0)));
    } else if constexpr (K == 5 && C == 1) {
      return std::fma(t[2], p(2), std::fma(t[1], p(1), std::fma(t[0], p(0), std::fma(t[1], p(-1), t[2] * p(-2)))));
    } else if constexpr (K == 5) {
      return std::fma(t[0], p(0), std::fma(t[2], p(-2) + p(2), t[1] * (p(-1) + p(1))));
    } else {
      float v = t[0] * p(0);
      for (std::int32_t d = 1; d <= r; ++d) v = std::fma(t[d], p(-d) + p(d), v);
      return v;
    }
  } else {
    constexpr std::int32_t kR = K == 0 ? 0 : K / 2;
    const std::int32_t rr = K == 0 ? r : kR;
    std::int32_t acc = static_cast<std::int32_t>(t[0]) * static_cast<std::int32_t>(p(0));
    for (std::int32_t d = 1; d <= rr; ++d)
      acc += static_cast<std::int32_t>(t[d]) * (static_cast<std::int32_t>(p(-d)) + static_cast<std::int32_t>(p(d)));
    return acc >> DownTraits<T>::kRowShift;
  }
}

// One source row of n = C * w values into a filtered row: the r pixels at
// each end through mirrored indices, the rest directly.
template <class T, int C, int K>
void rowPass(const T* s, std::int64_t w, const typename DownTraits<T>::Tap* taps, std::int32_t k,
             typename DownTraits<T>::Acc* out) {
  const std::int32_t r = k / 2;
  const auto* t = taps + r;  // t[j]: tap at distance j
  auto edge = [&](std::int64_t x) {
    for (int ch = 0; ch < C; ++ch)
      out[x * C + ch] =
          rowValue<T, C, K>([&](std::int64_t d) { return ovk::load<T>(s + (mirrorIndex(x + d, w) * C + ch)); }, t, r);
  };
  for (std::int64_t x = 0; x < r; ++x) edge(x);
  const std::int64_t end = (w - r) * C;
  for (std::int64_t i = r * C; i < end; ++i)
    out[i] = rowValue<T, C, K>([&](std::int64_t d) { return ovk::load<T>(s + (i + d * C)); }, t, r);
  for (std::int64_t x = w - r; x < w; ++x) edge(x);
}

// Intermediate value to the destination: integers drop their three
// fraction bits, rounding half up, and clamp.
template <class T>
inline T finalValue(typename DownTraits<T>::Inter v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    const std::int32_t q = (static_cast<std::int32_t>(v) + 4) >> 3;
    return static_cast<T>(std::clamp<std::int32_t>(q, 0, static_cast<std::int32_t>(DownTraits<T>::kMax)));
  }
}

// ---- Column pass: k filtered rows (slot s for source row y - r + s,
// mirrored) into one intermediate value at ring column x. kFull selects the
// form of values inside the row's whole vector blocks (16 values for the
// 5-tap float sum, 8 for the integer rescaling) against the row's last
// values.
template <class T, int K, bool kFull>
inline typename DownTraits<T>::Inter columnValue(const typename DownTraits<T>::Acc* const* rows, std::int64_t x,
                                                 const typename DownTraits<T>::Tap* taps, std::int32_t k) {
  using Tr = DownTraits<T>;
  using Inter = typename Tr::Inter;
  const std::int32_t r = k / 2;
  const auto* t = taps + r;
  if constexpr (std::is_same_v<T, float>) {
    if constexpr (K == 3) {
      return std::fma(taps[2], rows[2][x], std::fma(taps[0], rows[0][x], taps[1] * rows[1][x]));
    } else if constexpr (K == 5 && kFull) {
      return std::fma(taps[0], rows[0][x] + rows[4][x], std::fma(taps[2], rows[2][x], taps[1] * (rows[1][x] + rows[3][x])));
    } else if constexpr (K == 5) {
      return std::fma(taps[0], rows[4][x],
                      std::fma(taps[0], rows[0][x], taps[1] * rows[1][x]) + std::fma(taps[2], rows[2][x], taps[1] * rows[3][x]));
    } else {
      float v = taps[0] * rows[0][x];
      for (std::int32_t s = 1; s < k; ++s) v = std::fma(taps[s], rows[s][x], v);
      return v;
    }
  } else {
    constexpr std::int32_t sf = Tr::kScale;
    float a;
    if constexpr (K == 3) {
      a = std::fma(static_cast<float>(rows[1][x]), static_cast<float>(t[0]),
                   static_cast<float>(rows[0][x] + rows[2][x]) * static_cast<float>(t[1]));
    } else if constexpr (K == 5) {
      const float q = std::fma(static_cast<float>(rows[1][x] + rows[3][x]), static_cast<float>(t[1]),
                               static_cast<float>(rows[0][x] + rows[4][x]) * static_cast<float>(t[2]));
      a = std::fma(static_cast<float>(rows[2][x]), static_cast<float>(t[0]), q);
    } else if constexpr (kFull) {
      a = static_cast<float>(t[0]) * static_cast<float>(rows[r][x]);
      for (std::int32_t j = 1; j <= r; ++j)
        a = std::fma(static_cast<float>(t[j]), static_cast<float>(rows[r - j][x] + rows[r + j][x]), a);
    }
    if constexpr (kFull) {
      return toIntSat<Inter>(roundEven(a * std::ldexp(1.0f, -sf)));
    } else {
      std::int64_t v;
      if constexpr (K != 0) {
        v = truncSat<std::int32_t>(a);
      } else {
        std::int32_t acc = static_cast<std::int32_t>(t[0]) * rows[r][x];
        for (std::int32_t j = 1; j <= r; ++j) acc += static_cast<std::int32_t>(t[j]) * (rows[r - j][x] + rows[r + j][x]);
        v = acc;
      }
      if constexpr (std::is_same_v<T, std::uint8_t>) {
        return saturateTo<Inter>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + (1u << (sf - 1))) >> sf);
      } else {
        return saturateTo<Inter>((v + (std::int64_t(1) << (sf - 1))) >> sf);
      }
    }
  }
}

// Number of leading values of a row of n that take the whole-block form.
template <class T, int K>
inline std::int64_t fullValues(std::int64_t n) {
  if constexpr (std::is_same_v<T, float>) return K == 5 ? n / 16 * 16 : n;
  return n / 8 * 8;
}

template <class T, int K>
void columnPass(const typename DownTraits<T>::Acc* const* rows, std::int64_t n, const typename DownTraits<T>::Tap* taps,
                std::int32_t k, typename DownTraits<T>::Inter* out) {
  const std::int64_t full = fullValues<T, K>(n);
  for (std::int64_t x = 0; x < full; ++x) out[x] = columnValue<T, K, true>(rows, x, taps, k);
  for (std::int64_t x = full; x < n; ++x) out[x] = columnValue<T, K, false>(rows, x, taps, k);
}

// Smooths a normal region through the ring: every source row is filtered
// once, when it first enters the window.
template <class T, int C, int K>
void smoothNormalK(const T* src, std::int64_t srcStep, std::int64_t w, std::int64_t h, const PyramidLayerDownState* st,
                   typename DownTraits<T>::Inter* inter, std::int64_t interStep) {
  using Acc = typename DownTraits<T>::Acc;
  const std::int32_t k = st->kernelSize, r = k / 2;
  const auto* taps = static_cast<const typename DownTraits<T>::Tap*>(st->taps);
  const std::int64_t n = C * w;
  const std::int64_t pitch = roundUp(C * max64(2 * k, st->width), 4);
  Acc* ring = static_cast<Acc*>(st->ring);
  const Acc* rows[256];
  const Acc** slot = rows;
  // Kernels longer than the local table take their slot table from the end
  // of the ring area, which is sized for k rows plus k pointers.
  if (k > 256) slot = reinterpret_cast<const Acc**>(ring + pitch * k);
  std::int64_t next = 0;
  for (std::int64_t y = 0; y < h; ++y) {
    const std::int64_t hi = y + r < h ? y + r : h - 1;
    for (; next <= hi; ++next) rowPass<T, C, K>(rowPtr(src, srcStep, next), w, taps, k, ring + (next % k) * pitch);
    for (std::int32_t s = 0; s < k; ++s) slot[s] = ring + (mirrorIndex(y - r + s, h) % k) * pitch;
    columnPass<T, K>(slot, n, taps, k, inter + y * interStep);
  }
}

template <class T, int C>
void smoothNormal(const T* src, std::int64_t srcStep, std::int64_t w, std::int64_t h, const PyramidLayerDownState* st,
                  typename DownTraits<T>::Inter* inter, std::int64_t interStep) {
  if (st->kernelSize == 3) {
    smoothNormalK<T, C, 3>(src, srcStep, w, h, st, inter, interStep);
  } else if (st->kernelSize == 5) {
    smoothNormalK<T, C, 5>(src, srcStep, w, h, st, inter, interStep);
  } else {
    smoothNormalK<T, C, 0>(src, srcStep, w, h, st, inter, interStep);
  }
}

// Five-tap float row values of one channel at the centres 2j of whole
// vectors of outputs j from j0 (values j to j + L - 1 read floats 2j - 2 to
// 2j + 2L + 1, which must lie below jEnd and inside the row): the samples at
// each tap are the even or odd lanes of two loads, and every output takes
// the scalar form's operations in its order; the row at ahead (or none) is
// prefetched alongside. Returns the first output left.
inline std::int64_t floatRows5(const float* s, std::int64_t w, std::int64_t j0, std::int64_t jEnd, const float* t,
                               float* out, const float* ahead) {
  const hn::ScalableTag<float> df;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(df));
  const auto t0 = hn::Set(df, t[0]), t1 = hn::Set(df, t[1]), t2 = hn::Set(df, t[2]);
  std::int64_t j = j0;
  for (; j + lanes <= jEnd && 2 * j + 2 * lanes + 2 <= w; j += lanes) {
    const float* q = s + 2 * j;
    if (ahead) hwy::Prefetch(ahead + 2 * j);
    const auto a0 = hn::LoadU(df, q - 2), a1 = hn::LoadU(df, q - 2 + lanes);
    const auto b0 = hn::LoadU(df, q), b1 = hn::LoadU(df, q + lanes);
    const auto c0 = hn::LoadU(df, q + 2), c1 = hn::LoadU(df, q + 2 + lanes);
    const auto pm2 = hn::ConcatEven(df, a1, a0), pm1 = hn::ConcatOdd(df, a1, a0);
    const auto p0 = hn::ConcatEven(df, b1, b0), p1 = hn::ConcatOdd(df, b1, b0);
    const auto p2 = hn::ConcatEven(df, c1, c0);
    const auto v = hn::MulAdd(t2, p2, hn::MulAdd(t1, p1, hn::MulAdd(t0, p0, hn::MulAdd(t1, pm1, hn::Mul(t2, pm2)))));
    hn::StoreU(v, df, out + j);
  }
  return j;
}

// Five-tap float column values of whole vectors from the start of a row, in
// the whole-block form; returns the first value left.
inline std::int64_t floatColumns5(const float* const* rows, std::int64_t n, const float* taps, float* d) {
  const hn::ScalableTag<float> df;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(df));
  const auto w0 = hn::Set(df, taps[0]), w1 = hn::Set(df, taps[1]), w2 = hn::Set(df, taps[2]);
  const float *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3], *r4 = rows[4];
  std::int64_t x = 0;
  for (; x + lanes <= n; x += lanes) {
    const auto outer = hn::Add(hn::LoadU(df, r0 + x), hn::LoadU(df, r4 + x));
    const auto inner = hn::Add(hn::LoadU(df, r1 + x), hn::LoadU(df, r3 + x));
    const auto v = hn::MulAdd(w0, outer, hn::MulAdd(w2, hn::LoadU(df, r2 + x), hn::Mul(w1, inner)));
    hn::StoreU(v, df, d + x);
  }
  return x;
}

// Smoothing and decimation by two in one pass: only the source columns and
// rows that the decimation keeps (2j, the last one standing in beyond the
// image) are filtered and combined, with the forms those positions take in
// the full intermediate image, and converted straight into the destination.
// kVec adds the vector forms of the five-tap float rows and columns of one
// channel; false leaves the scalar forms alone, to check them against.
template <class T, int C, int K, bool kVec = true>
void smoothDecimateK(const T* src, std::int64_t srcStep, std::int64_t w, std::int64_t h,
                     const PyramidLayerDownState* st, T* dst, std::int64_t dstStep, std::int64_t dw, std::int64_t dh) {
  using Acc = typename DownTraits<T>::Acc;
  const std::int32_t k = st->kernelSize, r = k / 2;
  const auto* taps = static_cast<const typename DownTraits<T>::Tap*>(st->taps);
  const auto* t = taps + r;
  const std::int64_t pitch = roundUp(C * max64(2 * k, st->width), 4);
  Acc* ring = static_cast<Acc*>(st->ring);
  const Acc* rows[256];
  const Acc** slot = rows;
  if (k > 256) slot = reinterpret_cast<const Acc**>(ring + pitch * k);
  auto centre = [](std::int64_t i, std::int64_t n) { return 2 * i < n ? 2 * i : n - 1; };
  constexpr bool kFloat5 = std::is_same_v<T, float> && C == 1 && K == 5;
  // Interior output columns: centre 2j with r pixels inside on both sides.
  const std::int64_t jLo = (r + 1) / 2, jHi = std::min<std::int64_t>(dw, (w - 1 - r) / 2 + 1);
  auto rowValues = [&](const T* s, Acc* out, const T* ahead) {
    auto edge = [&](std::int64_t j) {
      const std::int64_t x = centre(j, w);
      for (int ch = 0; ch < C; ++ch)
        out[j * C + ch] =
            rowValue<T, C, K>([&](std::int64_t d) { return ovk::load<T>(s + (mirrorIndex(x + d, w) * C + ch)); }, t, r);
    };
    for (std::int64_t j = 0; j < std::min(jLo, dw); ++j) edge(j);
    std::int64_t j0 = jLo;
    if constexpr (kVec && kFloat5) j0 = floatRows5(s, w, jLo, jHi, t, out, ahead);
    for (std::int64_t j = j0; j < jHi; ++j)
      for (int ch = 0; ch < C; ++ch) {
        const T* q = s + 2 * j * C + ch;
        out[j * C + ch] = rowValue<T, C, K>([&](std::int64_t d) { return ovk::load<T>(q + d * C); }, t, r);
      }
    for (std::int64_t j = std::max(jHi, jLo); j < dw; ++j) edge(j);
  };
  const std::int64_t full = fullValues<T, K>(C * w);
  // Each source row is read once: the row kAhead on is asked for while one
  // is filtered, so that its loads do not wait on each line in turn.
  constexpr std::int64_t kAhead = 2;
  std::int64_t next = 0;
  for (std::int64_t i = 0; i < dh; ++i) {
    const std::int64_t yc = centre(i, h);
    const std::int64_t hi = yc + r < h ? yc + r : h - 1;
    if (next < yc - r) next = yc - r > 0 ? yc - r : 0;
    for (; next <= hi; ++next)
      rowValues(rowPtr(src, srcStep, next), ring + (next % k) * pitch,
                next + kAhead < h ? rowPtr(src, srcStep, next + kAhead) : nullptr);
    for (std::int32_t sl = 0; sl < k; ++sl) slot[sl] = ring + (mirrorIndex(yc - r + sl, h) % k) * pitch;
    T* d = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(dst) + i * dstStep);
    // Destination value j * C + ch sits at intermediate value 2j * C + ch;
    // pixels wholly inside the whole blocks take the block form in one loop.
    const std::int64_t jSplit = full >= C ? std::min<std::int64_t>(dw, (full - C) / (2 * C) + 1) : 0;
    std::int64_t q0 = 0;
    if constexpr (kVec && kFloat5) q0 = floatColumns5(slot, jSplit, taps, d);
    for (std::int64_t q = q0; q < jSplit * C; ++q)
      ovk::store<T>(d + q, finalValue<T>(columnValue<T, K, true>(slot, q, taps, k)));
    for (std::int64_t jj = jSplit; jj < dw; ++jj)
      for (int ch = 0; ch < C; ++ch) {
        const std::int64_t x = centre(jj, w) * C + ch;
        ovk::store<T>(d + jj * C + ch, finalValue<T>(x < full ? columnValue<T, K, true>(slot, jj * C + ch, taps, k)
                                                              : columnValue<T, K, false>(slot, jj * C + ch, taps, k)));
      }
  }
}

template <class T, int C>
void smoothDecimate(const T* src, std::int64_t srcStep, std::int64_t w, std::int64_t h, const PyramidLayerDownState* st,
                    T* dst, std::int64_t dstStep, std::int64_t dw, std::int64_t dh) {
  if (st->kernelSize == 3) {
    smoothDecimateK<T, C, 3>(src, srcStep, w, h, st, dst, dstStep, dw, dh);
  } else if (st->kernelSize == 5) {
    smoothDecimateK<T, C, 5>(src, srcStep, w, h, st, dst, dstStep, dw, dh);
  } else {
    smoothDecimateK<T, C, 0>(src, srcStep, w, h, st, dst, dstStep, dw, dh);
  }
}

// Small regions: a direct window over mirrored indices, with the rounding
// of each pixel type and layout.
template <class T, int C>
void smoothSmall(const T* src, std::int64_t srcStep, std::int64_t w, std::int64_t h,
                 const typename DownTraits<T>::Tap* taps, std::int32_t k, typename DownTraits<T>::Inter* inter) {
  using Tr = DownTraits<T>;
  using Inter = typename Tr::Inter;
  const std::int32_t a = k / 2;
  for (std::int64_t y = 0; y < h; ++y) {
    for (std::int64_t x = 0; x < w; ++x) {
      for (int ch = 0; ch < C; ++ch) {
        if constexpr (std::is_same_v<T, float>) {
          float tot = 0.0f;
          for (std::int32_t rr = 0; rr < k; ++rr) {
            const float* row = rowPtr(src, srcStep, mirrorIndex(y - a + rr, h));
            float s = 0.0f;
            for (std::int32_t j = 0; j < k; ++j)
              s = std::fma(taps[j], ovk::load<float>(row + (mirrorIndex(x - a + j, w) * C + ch)), s);
            tot = std::fma(taps[rr], s, tot);
          }
          inter[(y * w + x) * C + ch] = tot;
        } else {
          std::int32_t tot = 0;
          for (std::int32_t rr = 0; rr < k; ++rr) {
            const T* row = rowPtr(src, srcStep, mirrorIndex(y - a + rr, h));
            std::int32_t s = 0;
            for (std::int32_t j = 0; j < k; ++j)
              s += (static_cast<std::int32_t>(taps[j]) * ovk::load<T>(row + (mirrorIndex(x - a + j, w) * C + ch))) >>
                   Tr::kRowShift;
            tot = static_cast<std::int32_t>(static_cast<std::uint32_t>(tot) +
                                            static_cast<std::uint32_t>(static_cast<std::int32_t>(taps[rr]) * s));
          }
          constexpr std::int32_t sf = Tr::kScale;
          std::int64_t v;
          if constexpr (C == 1) {
            v = (static_cast<std::int64_t>(tot) + (std::int64_t(1) << (sf - 1))) >> sf;
            if constexpr (std::is_same_v<T, std::uint8_t>) {
              v = static_cast<std::int32_t>(static_cast<std::uint32_t>(tot) + (1u << (sf - 1))) >> sf;
            }
          } else {
            v = tot >> sf;
          }
          inter[(y * w + x) * C + ch] = saturateTo<Inter>(v);
        }
      }
    }
  }
}

// Binomial five-tap row values 2B of the output columns j from 1 on, whole
// vectors of 16-bit lanes while the loads stay inside the row (values j to
// j + L - 1 read bytes 2j - 2 to 2j + 2L + 1); returns the first column left.
inline std::int64_t binomialRows5(const std::uint8_t* s, std::int64_t w, std::int64_t jEnd, std::int16_t* out) {
  const hn::ScalableTag<std::uint16_t> d16;
  const hn::Repartition<std::uint8_t, decltype(d16)> d8;
  const hn::RebindToSigned<decltype(d16)> ds16;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(d16));
  const auto low = hn::Set(d16, std::uint16_t{0xFF}), twelve = hn::Set(d16, std::uint16_t{12});
  std::int64_t j = 1;
  for (; j + lanes <= jEnd && 2 * j + 2 * lanes + 2 <= w; j += lanes) {
    const std::uint8_t* q = s + 2 * j;
    // Lane k of each load holds the byte pair at 2(j + k) - 2, 2(j + k) and
    // 2(j + k) + 2: the even byte is the tap's pixel, the odd one the next.
    const auto lm = hn::BitCast(d16, hn::LoadU(d8, q - 2));
    const auto l0 = hn::BitCast(d16, hn::LoadU(d8, q));
    const auto lp = hn::BitCast(d16, hn::LoadU(d8, q + 2));
    const auto centre = hn::Mul(hn::And(l0, low), twelve);
    const auto inner = hn::ShiftLeft<3>(hn::Add(hn::ShiftRight<8>(lm), hn::ShiftRight<8>(l0)));
    const auto outer = hn::ShiftLeft<1>(hn::Add(hn::And(lm, low), hn::And(lp, low)));
    hn::StoreU(hn::BitCast(ds16, hn::Add(centre, hn::Add(inner, outer))), ds16, out + j);
  }
  return j;
}

// Binomial five-tap column sums of the row values 2B into destination bytes,
// whole vectors of 16-bit lanes; returns the first column left.
inline std::int64_t binomialColumns5(const std::int16_t* r0, const std::int16_t* r1, const std::int16_t* r2,
                                     const std::int16_t* r3, const std::int16_t* r4, std::int64_t dw,
                                     std::uint8_t* d) {
  const hn::ScalableTag<std::uint16_t> d16;
  const hn::RebindToSigned<decltype(d16)> ds16;
  const hn::Rebind<std::uint8_t, decltype(d16)> d8;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(d16));
  const auto three = hn::Set(d16, std::uint16_t{3}), round = hn::Set(d16, std::uint16_t{192});
  auto at = [&](const std::int16_t* r, std::int64_t j) { return hn::BitCast(d16, hn::LoadU(ds16, r + j)); };
  std::int64_t j = 0;
  for (; j + lanes <= dw; j += lanes) {
    const auto centre = hn::Mul(at(r2, j), three);
    const auto inner = hn::ShiftLeft<1>(hn::Add(at(r1, j), at(r3, j)));
    const auto outer = hn::ShiftRight<1>(hn::Add(at(r0, j), at(r4, j)));
    const auto v = hn::ShiftRight<8>(hn::Add(hn::Add(centre, round), hn::Add(inner, outer)));
    hn::StoreU(hn::DemoteTo(d8, hn::BitCast(ds16, v)), d8, d + j);
  }
  return j;
}

// 8u, one channel, rate 2, five taps: only the even columns of each row and
// the even rows are filtered; the column sum is rounded with three quarters
// of the divisor. Destination pixels beyond the decimated extent repeat the
// last centre.
//
// kVec adds the vector form of the interior row values and of the column
// sums, eight values at a time in 32-bit lanes with the scalar form's
// integer operations (the row value keeps the low 16 bits of its shifted
// sum, the column sum is clamped before narrowing); false leaves the scalar
// form alone, to check the vector one against.
//
// The binomial taps (3072, 2048, 512) take 16-bit lanes instead: the row
// value is then exactly 2B with B = 6 p0 + 4 (p-1 + p1) + p-2 + p2 <= 4080,
// and the column sum (c0 R2 + c1 (R1 + R3) + c2 (R0 + R4) + 3 * 2^16) >> 18
// equals (S + 192) >> 8 with S = 3 R2 + 2 (R1 + R3) + (R0 + R4) / 2 <= 65280
// (R0 + R4 is even), so neither the truncation to 16 bits nor the clamp
// ever acts and every partial sum fits an unsigned 16-bit lane.
template <bool kVec = true>
void smoothDecimate5(const std::uint8_t* src, std::int64_t srcStep, std::int64_t w, std::int64_t h,
                     const PyramidLayerDownState* st, std::uint8_t* dst, std::int64_t dstStep, std::int64_t dw,
                     std::int64_t dh) {
  const hn::Full128<std::uint8_t> d8;
  const hn::Full128<std::uint16_t> d16;
  const hn::Full128<std::int16_t> ds16;
  const hn::Full256<std::int32_t> d32;
  const hn::Full256<std::uint32_t> du32;
  const hn::Full64<std::uint8_t> dq8;
  const std::int16_t* taps = static_cast<const std::int16_t*>(st->taps);
  const std::int32_t c0 = taps[2], c1 = taps[3], c2 = taps[4];
  const bool binomial = c0 == 3072 && c1 == 2048 && c2 == 512;
  const std::int64_t pitch = roundUp(max64(10, st->width), 4);
  std::int16_t* ring = static_cast<std::int16_t*>(st->ring);
  auto centre = [](std::int64_t i, std::int64_t n) { return 2 * i < n ? 2 * i : n - 1; };
  auto value = [&](std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v >> 8)); };
  // Interior output columns j have centres 2j with both neighbours pairs
  // inside the row.
  const std::int64_t jEnd = std::min<std::int64_t>(dw, (w - 3) / 2 + 1);
  auto rowValues = [&](std::int64_t y, std::int16_t* out) {
    const std::uint8_t* s = rowPtr(src, srcStep, y);
    auto edge = [&](std::int64_t j) {
      const std::int64_t x = centre(j, w);
      auto p = [&](std::int64_t d) {
        return static_cast<std::int32_t>(ovk::load<std::uint8_t>(s + (mirrorIndex(x + d, w))));
      };
      out[j] = value(c0 * p(0) + c1 * (p(-1) + p(1)) + c2 * (p(-2) + p(2)));
    };
    edge(0);
    std::int64_t j0 = 1;
    if constexpr (kVec) {
      if (binomial) j0 = binomialRows5(s, w, jEnd, out);
      const auto vc0 = hn::Set(d32, c0), vc1 = hn::Set(d32, c1), vc2 = hn::Set(d32, c2);
      const auto low = hn::Set(d16, std::uint16_t{0xFF});
      auto even = [&](hn::Vec128<std::uint16_t> v) { return hn::BitCast(d32, hn::PromoteTo(du32, hn::And(v, low))); };
      auto odd = [&](hn::Vec128<std::uint16_t> v) { return hn::BitCast(d32, hn::PromoteTo(du32, hn::ShiftRight<8>(v))); };
      // Eight values j .. j + 7 read bytes 2j - 2 .. 2j + 17.
      for (; j0 + 8 <= jEnd && 2 * j0 + 18 <= w; j0 += 8) {
        const std::uint8_t* q = s + 2 * j0;
        const auto lm = hn::BitCast(d16, hn::LoadU(d8, q - 2));
        const auto l0 = hn::BitCast(d16, hn::LoadU(d8, q));
        const auto lp = hn::BitCast(d16, hn::LoadU(d8, q + 2));
        auto acc = hn::Mul(vc0, even(l0));
        acc = hn::Add(acc, hn::Mul(vc1, hn::Add(odd(lm), odd(l0))));
        acc = hn::Add(acc, hn::Mul(vc2, hn::Add(even(lm), even(lp))));
        const auto v = hn::TruncateTo(d16, hn::BitCast(du32, hn::ShiftRight<8>(acc)));
        hn::StoreU(hn::BitCast(ds16, v), ds16, out + j0);
      }
    }
    for (std::int64_t j = j0; j < jEnd; ++j) {
      const std::uint8_t* q = s + 2 * j;
      out[j] = value(c0 * q[0] + c1 * (q[-1] + q[1]) + c2 * (q[-2] + q[2]));
    }
    for (std::int64_t j = std::max<std::int64_t>(jEnd, 1); j < dw; ++j) edge(j);
  };
  constexpr std::int32_t kRound = (1 << 17) + (1 << 16);
  std::int64_t next = 0;
  for (std::int64_t i = 0; i < dh; ++i) {
    const std::int64_t yc = centre(i, h);
    const std::int64_t hi = yc + 2 < h ? yc + 2 : h - 1;
    if (next < yc - 2) next = yc - 2 > 0 ? yc - 2 : 0;
    for (; next <= hi; ++next) rowValues(next, ring + (next % 5) * pitch);
    const std::int16_t* r0 = ring + (mirrorIndex(yc - 2, h) % 5) * pitch;
    const std::int16_t* r1 = ring + (mirrorIndex(yc - 1, h) % 5) * pitch;
    const std::int16_t* r2 = ring + (yc % 5) * pitch;
    const std::int16_t* r3 = ring + (mirrorIndex(yc + 1, h) % 5) * pitch;
    const std::int16_t* r4 = ring + (mirrorIndex(yc + 2, h) % 5) * pitch;
    std::uint8_t* d = dst + i * dstStep;
    std::int64_t j0 = 0;
    if constexpr (kVec) {
      if (binomial) j0 = binomialColumns5(r0, r1, r2, r3, r4, dw, d);
      const auto vc0 = hn::Set(d32, c0), vc1 = hn::Set(d32, c1), vc2 = hn::Set(d32, c2);
      const auto round = hn::Set(d32, kRound), zero = hn::Zero(d32), top = hn::Set(d32, 255);
      auto at = [&](const std::int16_t* r) { return hn::PromoteTo(d32, hn::LoadU(ds16, r + j0)); };
      for (; j0 + 8 <= dw; j0 += 8) {
        auto v = hn::Mul(vc0, at(r2));
        v = hn::Add(v, hn::Mul(vc1, hn::Add(at(r1), at(r3))));
        v = hn::Add(v, hn::Mul(vc2, hn::Add(at(r0), at(r4))));
        v = hn::Min(hn::Max(hn::ShiftRight<18>(hn::Add(v, round)), zero), top);
        hn::StoreU(hn::DemoteTo(dq8, v), dq8, d + j0);
      }
    }
    for (std::int64_t j = j0; j < dw; ++j) {
      const std::int32_t v = c0 * r2[j] + c1 * (r1[j] + r3[j]) + c2 * (r0[j] + r4[j]);
      ovk::store<std::uint8_t>(d + j, static_cast<std::uint8_t>(std::min(std::max((v + kRound) >> 18, 0), 255)));
    }
  }
}

// ---- Bilinear down-sampling of the intermediate image into the
// destination. Images of 25 columns and 4 rows or more interpolate with one
// fused multiply-add per value; smaller ones weight both samples apart.
template <class T>
inline typename DownTraits<T>::Inter interp(typename DownTraits<T>::Inter a, typename DownTraits<T>::Inter b, float f,
                                            bool wide, bool fusedL, int form) {
  const float fa = static_cast<float>(a), fb = static_cast<float>(b);
  if constexpr (std::is_same_v<T, float>) {
    if (fusedL || (wide && form == 0)) return std::fma(f, fb - fa, fa);
    if (wide && form == 1) return std::fma(f, fb, (1.0f - f) * fa);
    if (wide) return std::fma(1.0f - f, fa, f * fb);
    return f * fb + (1.0f - f) * fa;
  } else {
    float v;
    if (wide && form == 0) {
      v = std::fma(f, fb - fa, fa + 0.5f);
    } else if (wide && form == 1) {
      v = std::fma(f, fb, std::fma(1.0f - f, fa, 0.5f));
    } else if (wide) {
      v = std::fma(1.0f - f, fa, std::fma(f, fb, 0.5f));
    } else {
      v = f * fb + (1.0f - f) * fa + 0.5f;
    }
    return static_cast<typename DownTraits<T>::Inter>(truncSat<std::int32_t>(v));
  }
}


// Form of the fused evaluation: 0 one channel, 1 channel 0 of three
// (16u: only in the vertical pass), 2 the other channels.
template <class T, int C>
inline int formOf(int ch, bool vertical) {
  if constexpr (C == 1) return 0;
  if (ch != 0) return 2;
  if constexpr (std::is_same_v<T, std::uint16_t>) return vertical ? 1 : 2;
  return 1;
}

template <class T, int C, bool kWide>
void downSample(typename DownTraits<T>::Inter* inter, std::int64_t interStep, std::int64_t sw, std::int64_t sh, T* dst,
                std::int64_t dstStep, std::int64_t dw, std::int64_t dh, float rate) {
  using Inter = typename DownTraits<T>::Inter;
  const double rd = static_cast<double>(rate);
  auto drow = [&](std::int64_t y) { return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(dst) + y * dstStep); };
  if (rd >= 1.99998 && rd <= 2.00002) {
    for (std::int64_t y = 0; y < dh; ++y) {
      const Inter* in = inter + (2 * y < sh ? 2 * y : sh - 1) * interStep;
      T* d = drow(y);
      for (std::int64_t x = 0; x < dw; ++x) {
        const std::int64_t sx = 2 * x < sw ? 2 * x : sw - 1;
        for (int ch = 0; ch < C; ++ch) ovk::store<T>(d + (x * C + ch), finalValue<T>(in[sx * C + ch]));
      }
    }
    return;
  }
  const bool wide = sh >= 4 && sw >= 25;
  auto split = [&](std::int64_t i, std::int64_t& n, float& f) {
    const float pos = static_cast<float>(i) * rate;
    n = static_cast<std::int64_t>(pos);
    f = pos - static_cast<float>(n);
  };
  // Horizontal pass in place: column x reads columns at or after x.
  for (std::int64_t y = 0; y < sh; ++y) {
    Inter* row = inter + y * interStep;
    for (std::int64_t x = 0; x < dw; ++x) {
      std::int64_t n;
      float f;
      split(x, n, f);
      if (n > sw - 1) n = sw - 1;
      const bool last = n + 1 >= sw;
      for (int ch = 0; ch < C; ++ch) {
        const Inter a = ovk::load<Inter>(row + (n * C + ch));
        ovk::store<Inter>(row + (x * C + ch), last ? a
                                                   : interp<T>(a, ovk::load<Inter>(row + ((n + 1) * C + ch)), f, wide,
                                                               kWide, formOf<T, C>(ch, false)));
      }
    }
  }
  for (std::int64_t y = 0; y < dh; ++y) {
    std::int64_t n;
    float f;
    split(y, n, f);
    if (n > sh - 1) n = sh - 1;
    const bool last = n + 1 >= sh;
    const Inter* ra = inter + n * interStep;
    const Inter* rb = last ? ra : ra + interStep;
    T* d = drow(y);
    for (std::int64_t x = 0; x < dw * C; ++x) {
      const Inter v = last ? ra[x] : interp<T>(ra[x], rb[x], f, wide, kWide, formOf<T, C>(static_cast<int>(x % C), true));
      ovk::store<T>(d + x, finalValue<T>(v));
    }
  }
}

template <class Size>
inline bool sameSize(Size a, Size b) { return a.width == b.width && a.height == b.height; }

template <class T, int C, bool kWide, class Size, class Step>
StatusCode layerDown(const T* src, Step srcStep, Size srcRoi, T* dst, Step dstStep, Size dstRoi,
                     PyramidLayerDownState* pState) {
  using Tr = DownTraits<T>;
  using Inter = typename Tr::Inter;
  if (src == nullptr || dst == nullptr || pState == nullptr) return StatusNullPointer;
  // The state may sit at any alignment: its header is read from a copy.
  PyramidLayerDownState head;
  std::memcpy(&head, pState, sizeof head);
  const PyramidLayerDownState* st = &head;
  const std::int64_t sw = srcRoi.width, sh = srcRoi.height;
  if (sw < 1 || sh < 1) return StatusBadSize;
  constexpr std::int64_t kPix = C * static_cast<std::int64_t>(sizeof(T));
  if (srcStep < sw * kPix || dstStep < static_cast<std::int64_t>(dstRoi.width) * kPix) return StatusBadStep;
  if (srcStep % static_cast<Step>(sizeof(T)) != 0 || dstStep % static_cast<Step>(sizeof(T)) != 0)
    return StatusStepNotElementMultiple;
  if (!(st->rate > 1.0f) || st->rate > 10.0f) return StatusBadArgument;
  bool found = false;
  if (st->levelSizes != nullptr) {
    const Size* sizes = static_cast<const Size*>(st->levelSizes);
    for (std::int32_t i = 0; i <= st->levelCount; ++i) {
      if (sameSize(sizes[i], srcRoi)) {
        if (i == st->levelCount) break;
        if (!sameSize(sizes[i + 1], dstRoi)) return StatusBadSize;
        found = true;
        break;
      }
    }
  }
  if (!found) {
    if (!sameSize(downSize(srcRoi, st->rate), dstRoi)) return StatusBadSize;
    if (st->ready != 1) return StatusBadArgument;
  }
  // The buffer is sized for the Init's region, type and layout.
  if (sw > st->width || sh > st->height) return StatusBadSize;
  if (st->dataType != Tr::kCode || st->channels != C) return StatusBadArgument;

  const std::int32_t k = st->kernelSize;
  Inter* inter = static_cast<Inter*>(st->buffer);
  const std::int64_t dw = dstRoi.width, dh = dstRoi.height;
  if (k >= sw || k >= sh) {
    smoothSmall<T, C>(src, srcStep, sw, sh, static_cast<const typename Tr::Tap*>(st->taps), k, inter);
    downSample<T, C, kWide>(inter, C * sw, sw, sh, dst, dstStep, dw, dh, st->rate);
    return StatusOk;
  }
  const std::int64_t interStep = roundUp(C * sw, Tr::kInterAlign);
  if constexpr (std::is_same_v<T, std::uint8_t> && C == 1) {
    if (st->rateTwo != 0) {
      if (k == 5) {
        smoothDecimate5(src, srcStep, sw, sh, st, dst, dstStep, dw, dh);
      } else {
        smoothDecimate<T, C>(src, srcStep, sw, sh, st, dst, dstStep, dw, dh);
      }
      return StatusOk;
    }
  }
  const double rd = static_cast<double>(st->rate);
  if (rd >= 1.99998 && rd <= 2.00002) {
    smoothDecimate<T, C>(src, srcStep, sw, sh, st, dst, dstStep, dw, dh);
    return StatusOk;
  }
  smoothNormal<T, C>(src, srcStep, sw, sh, st, inter, interStep);
  downSample<T, C, kWide>(inter, interStep, sw, sh, dst, dstStep, dw, dh, st->rate);
  return StatusOk;
}

}  // namespace ovk::vision::pyramid

#endif  // OVK_VISION_PYRAMID_DOWN_H
