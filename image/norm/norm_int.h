// Exact integer norm quantities of 8u, 16u and 16s regions: per channel the
// largest value, the sum of values or the sum of squares, of |x| (one region)
// or of |a - b| (two regions). Values go into flat lanes (lane j carries
// channel j mod channels); sum lanes are emptied into 64-bit totals before
// they can overflow, and the totals into double totals at least every 2^31
// elements per channel, so every sum is exact while it stays below 2^53.
#ifndef OVK_IMAGE_NORM_NORM_INT_H
#define OVK_IMAGE_NORM_NORM_INT_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/arith/region.h"

namespace ovk::image::norm {

enum Kind { kInf, kL1, kL2 };

constexpr int kLanes = 48;  // a multiple of 1, 3 and 4

template <class T>
inline const T* rowOf(const T* p, int step, int y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p) + static_cast<std::int64_t>(step) * y);
}

// |x| or |a - b| as an unsigned value of the element's width (|-32768| is
// 32768, |32767 - -32768| is 65535).
template <class T>
using Mag = std::make_unsigned_t<T>;

template <class T>
inline Mag<T> magOf(T x) {
  const std::int32_t v = x;
  return static_cast<Mag<T>>(v < 0 ? -v : v);
}
template <class T>
inline Mag<T> magOf(T a, T b) {
  const std::int32_t d = static_cast<std::int32_t>(a) - static_cast<std::int32_t>(b);
  return static_cast<Mag<T>>(d < 0 ? -d : d);
}

// Lane type of a sum, and how many elements one lane may take before it is
// emptied (the largest count whose worst case fits the lane).
template <class T, Kind K>
using SumLane = std::conditional_t<K == kL2 && sizeof(T) == 2, std::uint64_t, std::uint32_t>;
template <class T, Kind K>
constexpr std::uint64_t laneLimit() {
  constexpr std::uint64_t m = sizeof(T) == 1 ? 255 : 65535;
  constexpr std::uint64_t worst = K == kL2 ? m * m : m;
  return static_cast<std::uint64_t>(std::numeric_limits<SumLane<T, K>>::max()) / worst;
}

template <class T, Kind K>
inline auto termOf(Mag<T> v) {
  if constexpr (K == kL2) {
    return static_cast<SumLane<T, K>>(static_cast<SumLane<T, K>>(v) * v);
  } else {
    return static_cast<SumLane<T, K>>(v);
  }
}

// Per-channel quantity over a region of C channels; b is null for one
// region. out[c] receives the maximum (kInf) or the exact sum as a double.
template <class T, int C, Kind K, bool kDiff>
void intQuantity(const T* a, int aStep, const T* b, int bStep, int w, int h, double* out) {
  const std::int64_t n = static_cast<std::int64_t>(w) * C;
  if constexpr (K == kInf) {
    alignas(64) Mag<T> acc[kLanes] = {};
    for (int y = 0; y < h; ++y) {
      const T* p = rowOf(a, aStep, y);
      const T* q = kDiff ? rowOf(b, bStep, y) : nullptr;
      std::int64_t i = 0;
      for (; i + kLanes <= n; i += kLanes)
        for (int j = 0; j < kLanes; ++j) {
          const Mag<T> v = kDiff ? magOf<T>(region::ld(p, i + j), region::ld(q, i + j)) : magOf<T>(region::ld(p, i + j));
          acc[j] = acc[j] > v ? acc[j] : v;
        }
      for (int j = 0; i + j < n; ++j) {
        const Mag<T> v = kDiff ? magOf<T>(region::ld(p, i + j), region::ld(q, i + j)) : magOf<T>(region::ld(p, i + j));
        acc[j] = acc[j] > v ? acc[j] : v;
      }
    }
    Mag<T> m[C] = {};
    for (int j = 0; j < kLanes; ++j) m[j % C] = m[j % C] > acc[j] ? m[j % C] : acc[j];
    for (int c = 0; c < C; ++c) out[c] = m[c];
  } else {
    using L = SumLane<T, K>;
    constexpr std::uint64_t lim = laneLimit<T, K>();
    const std::int64_t piece = static_cast<std::int64_t>(lim < (std::uint64_t{1} << 40) ? lim : (std::uint64_t{1} << 40)) * kLanes;
    alignas(64) L acc[kLanes] = {};
    std::uint64_t tot[C] = {};
    double dtot[C] = {};
    std::uint64_t fill = 0;     // terms per lane since the lanes were emptied
    std::uint64_t perChan = 0;  // terms per channel since the totals were emptied
    auto flushLanes = [&] {
      for (int j = 0; j < kLanes; ++j) {
        tot[j % C] += acc[j];
        acc[j] = 0;
      }
      fill = 0;
    };
    for (int y = 0; y < h; ++y) {
      const T* p = rowOf(a, aStep, y);
      const T* q = kDiff ? rowOf(b, bStep, y) : nullptr;
      for (std::int64_t s = 0; s < n; s += piece) {
        const std::int64_t m = n - s < piece ? n - s : piece;
        const std::uint64_t perLane = static_cast<std::uint64_t>((m + kLanes - 1) / kLanes);
        if (fill + perLane > lim) flushLanes();
        const T* pp = p + s;
        const T* qq = kDiff ? q + s : nullptr;
        std::int64_t i = 0;
        for (; i + kLanes <= m; i += kLanes)
          for (int j = 0; j < kLanes; ++j)
            acc[j] += termOf<T, K>(kDiff ? magOf<T>(region::ld(pp, i + j), region::ld(qq, i + j))
                                         : magOf<T>(region::ld(pp, i + j)));
        for (int j = 0; i + j < m; ++j)
          acc[j] += termOf<T, K>(kDiff ? magOf<T>(region::ld(pp, i + j), region::ld(qq, i + j))
                                       : magOf<T>(region::ld(pp, i + j)));
        fill += perLane;
      }
      perChan += static_cast<std::uint64_t>(w);
      if (perChan >= (std::uint64_t{1} << 31)) {
        flushLanes();
        for (int c = 0; c < C; ++c) {
          dtot[c] += static_cast<double>(tot[c]);
          tot[c] = 0;
        }
        perChan = 0;
      }
    }
    flushLanes();
    for (int c = 0; c < C; ++c) out[c] = dtot[c] + static_cast<double>(tot[c]);
  }
}

}  // namespace ovk::image::norm

#endif  // OVK_IMAGE_NORM_NORM_INT_H
