// In-memory 8-bit bilateral kernels, eight pixels per step: each lane runs
// exactly the scalar kernel's sequence of operations (table lookups by the
// pixel difference, single-precision sums, fused multiply-adds, division,
// rounding to nearest even), so results equal the scalar kernels bit for
// bit. Three-channel pixels are split from 24 bytes into channel vectors;
// the last fewer than eight pixels of a row run the scalar kernel.
#ifndef OVK_IMAGE_BILATERAL_KERNELS_8U_VEC_H
#define OVK_IMAGE_BILATERAL_KERNELS_8U_VEC_H

#include <hwy/highway.h>

#include "image/bilateral/kernels.h"
#include "image/bilateral/lookup.h"
#include "image/bilateral/square_kernels.h"

namespace ovk::image::bilateral {

namespace hn = hwy::HWY_NAMESPACE;

// The disk walk with paired weights (radius 3 to 5): the square kernel's
// walk over the disk's rows, its weights, table and rounding being the same.
template <int Ch>
bool filter8uDiskPaired(const Region& g, const float* tab) {
  using K = SquareKernel<uint8_t, Ch == 1 ? kC1 : kC3, false>;
  const int64_t r = g.radius;
  if (r > (K::kMaxK - 1) / 2) return false;
  int64_t reach[K::kMaxK], first[K::kMaxK];
  for (int64_t n = 0, at = 0; n <= 2 * r; ++n) {
    const int64_t dy = n - r;
    int64_t m = 0;
    while ((m + 1) * (m + 1) + dy * dy <= r * r) ++m;
    reach[n] = m;
    first[n] = at;
    at += 2 * m + 1;
  }
  // A 64-byte aligned copy of the value weights (the 512-bit lookup reads
  // it by aligned loads).
  alignas(64) float values[256 * Ch];
  std::memcpy(values, tab, sizeof values);
  typename K::Ctx c{2 * r + 1, 2 * r + 1, tab + 256 * Ch, values, 256 * Ch, 0.0f, 0.0f, reach, first};
  c.centre = values[0] * tab[256 * Ch + first[r] + r];
  const SrcPlanes src{{g.src - r * g.srcStep - r * Ch, nullptr, nullptr}, {g.srcStep, 0, 0}};
  const DstPlanes dst{{g.dst, nullptr, nullptr}, {g.dstStep, 0, 0}};
  return K::paired(src, dst, g.w, g.h, c);
}

// Eight pixels of Ch bytes from p as int32 channel vectors.
template <int Ch, class DI>
HWY_INLINE void loadPixels8(DI di, const uint8_t* p, hn::Vec<DI>* v) {
  const hn::Rebind<uint8_t, DI> d8;
  if constexpr (Ch == 1) {
    v[0] = hn::PromoteTo(di, hn::LoadU(d8, p));
  } else {
    hn::Vec<decltype(d8)> a, b, c;
    hn::LoadInterleaved3(d8, p, a, b, c);
    v[0] = hn::PromoteTo(di, a);
    v[1] = hn::PromoteTo(di, b);
    v[2] = hn::PromoteTo(di, c);
  }
}

// Eight pixels of Ch bytes at p from the channel sums n over the weight sum
// den.
template <int Ch, class DF>
HWY_INLINE void storePixels8(DF df, const hn::Vec<DF>* n, hn::Vec<DF> den, uint8_t* p) {
  if constexpr (Ch == 1) {
    storeQuotient8u(df, n[0], den, p);
  } else {
    alignas(32) uint8_t res[Ch][8];
    for (int k = 0; k < Ch; ++k) storeQuotient8u(df, n[k], den, res[k]);
    for (int i = 0; i < 8; ++i)
      for (int k = 0; k < Ch; ++k) p[i * Ch + k] = res[k][i];
  }
}

// Radius 1 with paired weights: the weight between two pixels side by side
// (or one above the other) is the same from either one, the distance being
// symmetric. Each row weighs every pixel against its right and its lower
// neighbour once, into rows of weights; a pixel's left and upper weights are
// its neighbours' right and lower ones. The sums keep the ring's order.
// Pixels go in strips of kStrip columns (the weight rows live on the stack);
// the last fewer than eight pixels of a row run the scalar kernel.
template <int Ch>
void filter8uR1Paired(const Region& g, const float* tab) {
  const hn::FixedTag<float, 8> df;
  const hn::RebindToSigned<decltype(df)> di;
  using VF = hn::Vec<decltype(df)>;
  using VI = hn::Vec<decltype(di)>;
  constexpr int64_t kStrip = 1024;
  alignas(32) float right[kStrip + 8], lower[2][kStrip];
  auto px = [&](int64_t x, int64_t y) { return g.src + y * g.srcStep + x * Ch; };
  auto load = [&](const uint8_t* p, VI* v) { loadPixels8<Ch>(di, p, v); };
  // Weights of eight pixels from a against those from b, and of one.
  auto weigh = [&](const uint8_t* a, const uint8_t* b, float* out) {
    VI ia[Ch], ib[Ch];
    load(a, ia);
    load(b, ib);
    VI d = hn::Abs(hn::Sub(ib[0], ia[0]));
    for (int k = 1; k < Ch; ++k) d = hn::Add(d, hn::Abs(hn::Sub(ib[k], ia[k])));
    hn::StoreU(tableLookup(df, tab, d), df, out);
  };
  auto weighOne = [&](const uint8_t* a, const uint8_t* b) {
    int d = 0;
    for (int k = 0; k < Ch; ++k) d += std::abs(int(b[k]) - int(a[k]));
    return ovk::load<float>(tab + d);
  };
  const int64_t w8 = g.w & ~int64_t(7);
  for (int64_t x0 = 0; x0 < w8; x0 += kStrip) {
    const int64_t sw = w8 - x0 < kStrip ? w8 - x0 : kStrip;
    float* up = lower[0];
    float* down = lower[1];
    for (int64_t i = 0; i < sw; i += 8) weigh(px(x0 + i, -1), px(x0 + i, 0), up + i);
    for (int64_t y = 0; y < g.h; ++y) {
      // right[i]: pixel x0 + i - 1 against x0 + i, for i in 0 .. sw.
      int64_t i = 0;
      for (; i + 8 <= sw + 1; i += 8) weigh(px(x0 + i - 1, y), px(x0 + i, y), right + i);
      for (; i <= sw; ++i) right[i] = weighOne(px(x0 + i - 1, y), px(x0 + i, y));
      for (i = 0; i < sw; i += 8) weigh(px(x0 + i, y), px(x0 + i, y + 1), down + i);
      uint8_t* out = g.dst + y * g.dstStep;
      for (i = 0; i < sw; i += 8) {
        const int64_t x = x0 + i;
        VI ci[Ch];
        load(px(x, y), ci);
        const VF w[4] = {hn::LoadU(df, up + i), hn::LoadU(df, right + i), hn::LoadU(df, right + i + 1),
                         hn::LoadU(df, down + i)};
        VF D = hn::Zero(df), N[Ch];
        for (auto& v : N) v = hn::Zero(df);
        for (int o = 0; o < 4; ++o) {
          VI qi[Ch];
          load(px(x + kRing1[o][0], y + kRing1[o][1]), qi);
          D = hn::Add(D, w[o]);
          for (int k = 0; k < Ch; ++k) N[k] = hn::MulAdd(w[o], hn::ConvertTo(df, qi[k]), N[k]);
        }
        for (int k = 0; k < Ch; ++k) N[k] = hn::Add(N[k], hn::ConvertTo(df, ci[k]));
        D = hn::Add(D, hn::Set(df, 1.0f));
        storePixels8<Ch>(df, N, D, out + x * Ch);
      }
      float* t = up;
      up = down;
      down = t;
    }
  }
  if (w8 < g.w)
    filterR1<uint8_t, Ch, false>(Region{px(w8, 0), g.srcStep, g.dst + w8 * Ch, g.dstStep, g.w - w8, g.h, 1}, tab);
}

// kKind: 1 radius 1, 2 radius 2, 3 the whole disk.
template <int Ch, int kKind>
void filter8uVec(const Region& g, const float* tab) {
  if constexpr (kKind == 3)
    if (filter8uDiskPaired<Ch>(g, tab)) return;
  if constexpr (kKind == 1 && Ch == 1 && HWY_MAX_BYTES < 64) {
    // Measured with 256-bit vectors only; three channels measured slower
    // (their second reading of every pixel costs more than the lookups
    // saved).
    filter8uR1Paired<Ch>(g, tab);
    return;
  }
  const hn::FixedTag<float, 8> df;
  const hn::RebindToSigned<decltype(df)> di;
  using VF = hn::Vec<decltype(df)>;
  using VI = hn::Vec<decltype(di)>;
  const float* s = tab + 256 * Ch;
  const int64_t r = g.radius;
  constexpr Kernel kScalar = kKind == 1 ? filterR1<uint8_t, Ch, false>
                             : kKind == 2 ? filterR2<uint8_t, Ch, false>
                                          : filterDisk<uint8_t, Ch, false>;
  for (int64_t y = 0; y < g.h; ++y) {
    const uint8_t* row = g.src + y * g.srcStep;
    uint8_t* out = g.dst + y * g.dstStep;
    int64_t x = 0;
    for (; x + 8 <= g.w; x += 8) {
      auto load = [&](const uint8_t* p, VI* v) { loadPixels8<Ch>(di, p, v); };
      VI ci[Ch];
      load(row + x * Ch, ci);
      VF cf[Ch];
      for (int k = 0; k < Ch; ++k) cf[k] = hn::ConvertTo(df, ci[k]);
      // Value weight and channel values of the neighbour at (dx, dy).
      auto at = [&](int64_t dx, int64_t dy, VF* qf) {
        VI qi[Ch];
        load(row + dy * g.srcStep + (x + dx) * Ch, qi);
        VI d = hn::Abs(hn::Sub(qi[0], ci[0]));
        for (int k = 1; k < Ch; ++k) d = hn::Add(d, hn::Abs(hn::Sub(qi[k], ci[k])));
        for (int k = 0; k < Ch; ++k) qf[k] = hn::ConvertTo(df, qi[k]);
        return tableLookup(df, tab, d);
      };
      VF D, N[Ch];
      if constexpr (kKind == 1) {
        D = hn::Zero(df);
        for (auto& v : N) v = hn::Zero(df);
        for (const auto& o : kRing1) {
          VF q[Ch];
          const VF w = at(o[0], o[1], q);
          D = hn::Add(D, w);
          for (int k = 0; k < Ch; ++k) N[k] = hn::MulAdd(w, q[k], N[k]);
        }
        for (int k = 0; k < Ch; ++k) N[k] = hn::Add(N[k], cf[k]);
        D = hn::Add(D, hn::Set(df, 1.0f));
      } else if constexpr (kKind == 2) {
        const int(*rings[3])[2] = {kRing4, kRing2, kRing1};
        D = hn::Set(df, 1.0f);
        for (int k = 0; k < Ch; ++k) N[k] = cf[k];
        for (int c = 0; c < 3; ++c) {
          VF cd = hn::Zero(df), cn[Ch];
          for (auto& v : cn) v = hn::Zero(df);
          for (int i = 0; i < 4; ++i) {
            VF q[Ch];
            const VF w = at(rings[c][i][0], rings[c][i][1], q);
            cd = hn::Add(cd, w);
            for (int k = 0; k < Ch; ++k) cn[k] = hn::MulAdd(w, q[k], cn[k]);
          }
          const VF sc = hn::Set(df, s[c]);
          D = hn::MulAdd(sc, cd, D);
          for (int k = 0; k < Ch; ++k) N[k] = hn::MulAdd(sc, cn[k], N[k]);
        }
      } else {
        D = hn::Zero(df);
        for (auto& v : N) v = hn::Zero(df);
        int64_t idx = 0;
        for (int64_t dy = -r; dy <= r; ++dy)
          for (int64_t dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > r * r) continue;
            VF q[Ch];
            const VF w = hn::Mul(at(dx, dy, q), hn::Set(df, s[idx++]));
            D = hn::Add(D, w);
            for (int k = 0; k < Ch; ++k) N[k] = hn::MulAdd(w, q[k], N[k]);
          }
      }
      storePixels8<Ch>(df, N, D, out + x * Ch);
    }
    if (x < g.w) kScalar(Region{row + x * Ch, g.srcStep, out + x * Ch, g.dstStep, g.w - x, 1, r}, tab);
  }
}

}  // namespace ovk::image::bilateral

#endif
