// Bilateral kernels: each destination pixel is the weighted mean of the
// source pixels in a disk around it, a weight being a value weight (from the
// difference to the centre) times a spatial weight (from the distance). The
// kernels read `radius` pixels beyond every edge of the region and check
// nothing. Sums are single precision; adding a weighted value is one fused
// multiply-add.
//
// 8-bit data has two families that round differently: the in-memory kernels
// (regions 16 or more pixels wide) scale class sums by the spatial weights
// (radius 2), divide per channel and round to nearest even; the narrow
// kernels weight every neighbour on its own, multiply by one reciprocal
// (three channels) and round halves up. Float kernels are one family.
#ifndef OVK_IMAGE_BILATERAL_KERNELS_H
#define OVK_IMAGE_BILATERAL_KERNELS_H

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "image/arith/region.h"
#include "image/bilateral/short_exp.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::bilateral {

struct Region {
  const uint8_t* src;
  int64_t srcStep;
  uint8_t* dst;
  int64_t dstStep;
  int64_t w, h, radius;
};

using Kernel = void (*)(const Region&, const float* tables);

template <class T, int Ch>
struct Pixels {
  const uint8_t* base;
  int64_t step;
  const T* at(int64_t x, int64_t y) const {
    return reinterpret_cast<const T*>(base + y * step) + x * Ch;
  }
};

// Value weight of a float difference d for the factor u = -0.5 / sigma^2:
// the library's scalar exponential (narrow one-channel kernels).
inline float valueWeight32f(float d, float u) {
  const float x = (d * d) * u;
  return x > -25.0f ? ovksExpOneF(x) : 0.0f;
}

// The same weight with the 8-lane exponential of the wide kernels, one lane
// in use (their row tails give the bits the vector steps would).
inline float valueWeight32fWide(float d, float u) {
  namespace hn = hwy::HWY_NAMESPACE;
  const float x = (d * d) * u;
  const hn::FixedTag<float, 4> df;
  return x > -25.0f ? hn::GetLane(sx::expC(df, hn::Set(df, x))) : 0.0f;
}

template <class T, int Ch>
inline float difference(const T* q, const T* c) {
  if constexpr (Ch == 1) {
    return static_cast<float>(region::ld(q, 0)) - static_cast<float>(region::ld(c, 0));
  } else if constexpr (sizeof(T) == 1) {
    return static_cast<float>(std::abs(int(region::ld(q, 0)) - int(region::ld(c, 0))) +
                              std::abs(int(region::ld(q, 1)) - int(region::ld(c, 1))) +
                              std::abs(int(region::ld(q, 2)) - int(region::ld(c, 2))));
  } else {
    return std::fabs(region::ld(q, 0) - region::ld(c, 0)) + std::fabs(region::ld(q, 1) - region::ld(c, 1)) +
           std::fabs(region::ld(q, 2) - region::ld(c, 2));
  }
}

// Value weight of neighbour q: the 8-bit table entry of |difference| or the
// float exponential (the scalar one in narrow kernels, the wide kernels'
// otherwise).
template <class T, int Ch, bool kNarrow>
inline float valueOf(const T* q, const T* c, const float* tables) {
  const float d = difference<T, Ch>(q, c);
  if constexpr (sizeof(T) == 1) return tables[static_cast<int>(std::fabs(d))];
  else if constexpr (kNarrow) return valueWeight32f(d, tables[0]);
  else return valueWeight32fWide(d, tables[0]);
}

template <int Ch>
struct Acc {
  float d = 0.0f;
  float n[Ch] = {};
  template <class T>
  void add(float w, const T* q) {
    d += w;
    for (int k = 0; k < Ch; ++k) n[k] = std::fma(w, static_cast<float>(region::ld(q, k)), n[k]);
  }
};

constexpr int kRing1[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
constexpr int kRing2[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr int kRing4[4][2] = {{0, -2}, {-2, 0}, {2, 0}, {0, 2}};

template <class T, int Ch, bool kNarrow>
inline void store(uint8_t* row, int64_t x, const float* n, float d) {
  T* o = reinterpret_cast<T*>(row) + x * Ch;
  if constexpr (sizeof(T) == 4) {
    for (int k = 0; k < Ch; ++k) region::st(o, k, n[k] / d);
  } else if constexpr (!kNarrow) {
    for (int k = 0; k < Ch; ++k) {
      const float q = n[k] / d;
      region::st(o, k, q == q ? static_cast<T>(std::nearbyint(q)) : T(0));
    }
  } else if constexpr (Ch == 1) {
    const float q = n[0] / d;
    region::st(o, 0, q == q ? static_cast<T>(static_cast<int>(q + 0.5f)) : T(0));
  } else {
    const float inv = 1.0f / d;
    for (int k = 0; k < Ch; ++k) {
      const float q = n[k] * inv;
      region::st(o, k, q == q ? static_cast<T>(static_cast<int>(q + 0.5f)) : T(0));
    }
  }
}

// Radius 1: centre weight 1 and four edge neighbours.
template <class T, int Ch, bool kNarrow>
void filterR1(const Region& g, const float* tab) {
  const Pixels<T, Ch> px{g.src, g.srcStep};
  constexpr bool k8u = sizeof(T) == 1;
  const float s1 = tab[k8u ? 256 * Ch : 1];
  for (int64_t y = 0; y < g.h; ++y)
    for (int64_t x = 0; x < g.w; ++x) {
      const T* c = px.at(x, y);
      Acc<Ch> a;
      for (const auto& o : kRing1) {
        const T* q = px.at(x + o[0], y + o[1]);
        const float v = valueOf<T, Ch, kNarrow>(q, c, tab);
        // 8-bit tables already hold the product with S(1); float C3 weights
        // each neighbour, float C1 scales the sums once.
        a.add(k8u || Ch == 1 ? v : v * s1, q);
      }
      float n[Ch], d;
      if constexpr (!k8u && Ch == 1) {
        n[0] = std::fma(s1, a.n[0], static_cast<float>(region::ld(c, 0)));
        d = std::fma(s1, a.d, 1.0f);
      } else {
        for (int k = 0; k < Ch; ++k) n[k] = a.n[k] + static_cast<float>(region::ld(c, k));
        d = a.d + 1.0f;
      }
      store<T, Ch, kNarrow>(g.dst + y * g.dstStep, x, n, d);
    }
}

// Radius 2: the rings at squared distances 4, 2 and 1 with S(4), S(2), S(1).
template <class T, int Ch, bool kNarrow>
void filterR2(const Region& g, const float* tab) {
  const Pixels<T, Ch> px{g.src, g.srcStep};
  constexpr bool k8u = sizeof(T) == 1;
  const float* s = tab + (k8u ? 256 * Ch : 1);
  // Class sums scaled once: 8-bit in-memory and float one-channel kernels.
  constexpr bool kClassSums = (k8u && !kNarrow) || (!k8u && Ch == 1);
  const int(*rings[3])[2] = {kRing4, kRing2, kRing1};
  for (int64_t y = 0; y < g.h; ++y)
    for (int64_t x = 0; x < g.w; ++x) {
      const T* c = px.at(x, y);
      float n[Ch], d;
      if constexpr (kClassSums) {
        Acc<Ch> a[3];
        for (int r = 0; r < 3; ++r)
          for (int i = 0; i < 4; ++i) {
            const T* q = px.at(x + rings[r][i][0], y + rings[r][i][1]);
            a[r].add(valueOf<T, Ch, kNarrow>(q, c, tab), q);
          }
        if constexpr (k8u) {
          d = 1.0f;
          for (int k = 0; k < Ch; ++k) n[k] = static_cast<float>(region::ld(c, k));
          for (int r = 0; r < 3; ++r) {
            d = std::fma(s[r], a[r].d, d);
            for (int k = 0; k < Ch; ++k) n[k] = std::fma(s[r], a[r].n[k], n[k]);
          }
        } else {
          d = s[0] * a[0].d;
          n[0] = s[0] * a[0].n[0];
          for (int r = 1; r < 3; ++r) {
            d = std::fma(s[r], a[r].d, d);
            n[0] = std::fma(s[r], a[r].n[0], n[0]);
          }
          d = d + 1.0f;
          n[0] = n[0] + static_cast<float>(region::ld(c, 0));
        }
      } else {
        Acc<Ch> a;
        for (int r = 0; r < 3; ++r)
          for (int i = 0; i < 4; ++i) {
            const T* q = px.at(x + rings[r][i][0], y + rings[r][i][1]);
            a.add(valueOf<T, Ch, kNarrow>(q, c, tab) * s[r], q);
          }
        d = a.d + 1.0f;
        for (int k = 0; k < Ch; ++k) n[k] = a.n[k] + static_cast<float>(region::ld(c, k));
      }
      store<T, Ch, kNarrow>(g.dst + y * g.dstStep, x, n, d);
    }
}

// Radius 3 or more over the whole disk in row-major order, the centre
// included, with the spatial weights in the same order.
template <class T, int Ch, bool kNarrow>
void filterDisk(const Region& g, const float* tab) {
  const Pixels<T, Ch> px{g.src, g.srcStep};
  const float* s = tab + (sizeof(T) == 1 ? 256 * Ch : 1);
  const int64_t r = g.radius;
  for (int64_t y = 0; y < g.h; ++y)
    for (int64_t x = 0; x < g.w; ++x) {
      const T* c = px.at(x, y);
      Acc<Ch> a;
      int64_t k = 0;
      for (int64_t dy = -r; dy <= r; ++dy)
        for (int64_t dx = -r; dx <= r; ++dx) {
          if (dx * dx + dy * dy > r * r) continue;
          const T* q = px.at(x + dx, y + dy);
          a.add(valueOf<T, Ch, kNarrow>(q, c, tab) * s[k++], q);
        }
      store<T, Ch, kNarrow>(g.dst + y * g.dstStep, x, a.n, a.d);
    }
}

// Radius 3 or more, float three channels: the axis weights, then one weight
// per quadrant offset applied at its four mirror positions; the centre has
// weight 1.
inline void filterQuadrant32fC3(const Region& g, const float* tab) {
  const Pixels<float, 3> px{g.src, g.srcStep};
  const float* s = tab + 1;
  const int64_t r = g.radius;
  for (int64_t y = 0; y < g.h; ++y)
    for (int64_t x = 0; x < g.w; ++x) {
      const float* c = px.at(x, y);
      Acc<3> a;
      auto four = [&](int64_t dx, int64_t dy, float sw, bool axis) {
        const int64_t off[4][2] = {{-dx, -dy}, {dx, -dy}, {-dx, dy}, {dx, dy}};
        const int64_t offAxis[4][2] = {{-dx, 0}, {dx, 0}, {0, -dx}, {0, dx}};
        for (int i = 0; i < 4; ++i) {
          const float* q = axis ? px.at(x + offAxis[i][0], y + offAxis[i][1]) : px.at(x + off[i][0], y + off[i][1]);
          a.add(valueOf<float, 3, false>(q, c, tab) * sw, q);
        }
      };
      int64_t k = 0;
      for (int64_t j = 0; j < r; ++j) four(r - j, 0, s[k++], true);
      for (int64_t dy = r - 1; dy >= 1; --dy)
        for (int64_t dx = r - 1; dx >= 1; --dx)
          if (dx * dx + dy * dy <= r * r) four(dx, dy, s[k++], false);
      float n[3];
      for (int i = 0; i < 3; ++i) n[i] = a.n[i] + region::ld(c, i);
      store<float, 3, false>(g.dst + y * g.dstStep, x, n, a.d + 1.0f);
    }
}


}  // namespace ovk::image::bilateral

#endif
