// In-memory one-channel 8-bit bilateral kernels, eight pixels per step: each
// lane runs exactly the scalar kernel's sequence of operations (table
// gathers by |q - c|, single-precision sums, fused multiply-adds, division,
// rounding to nearest even), so results equal the scalar kernels bit for
// bit; the last fewer than eight pixels of a row run the scalar kernel.
#ifndef OVK_IMAGE_BILATERAL_KERNELS_8U_VEC_H
#define OVK_IMAGE_BILATERAL_KERNELS_8U_VEC_H

#include <hwy/highway.h>

#include "image/bilateral/kernels.h"

namespace ovk::image::bilateral {

namespace hn = hwy::HWY_NAMESPACE;

// kKind: 1 radius 1, 2 radius 2, 3 the whole disk.
template <int kKind>
void filter8uC1Vec(const Region& g, const float* tab) {
  const hn::FixedTag<float, 8> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<uint8_t, decltype(df)> d8;
  using VF = hn::Vec<decltype(df)>;
  using VI = hn::Vec<decltype(di)>;
  const float* s = tab + 256;
  const int64_t r = g.radius;
  constexpr Kernel kScalar = kKind == 1 ? filterR1<uint8_t, 1, false>
                             : kKind == 2 ? filterR2<uint8_t, 1, false>
                                          : filterDisk<uint8_t, 1, false>;
  for (int64_t y = 0; y < g.h; ++y) {
    const uint8_t* row = g.src + y * g.srcStep;
    uint8_t* out = g.dst + y * g.dstStep;
    int64_t x = 0;
    for (; x + 8 <= g.w; x += 8) {
      const VI ci = hn::PromoteTo(di, hn::LoadU(d8, row + x));
      const VF cf = hn::ConvertTo(df, ci);
      // Value weight and value of the neighbour at (dx, dy).
      auto at = [&](int64_t dx, int64_t dy, VF* qf) {
        const VI qi = hn::PromoteTo(di, hn::LoadU(d8, row + dy * g.srcStep + x + dx));
        *qf = hn::ConvertTo(df, qi);
        return hn::GatherIndex(df, tab, hn::Abs(hn::Sub(qi, ci)));
      };
      VF D, N;
      if constexpr (kKind == 1) {
        D = hn::Zero(df);
        N = hn::Zero(df);
        for (const auto& o : kRing1) {
          VF q;
          const VF w = at(o[0], o[1], &q);
          D = hn::Add(D, w);
          N = hn::MulAdd(w, q, N);
        }
        N = hn::Add(N, cf);
        D = hn::Add(D, hn::Set(df, 1.0f));
      } else if constexpr (kKind == 2) {
        const int(*rings[3])[2] = {kRing4, kRing2, kRing1};
        D = hn::Set(df, 1.0f);
        N = cf;
        for (int k = 0; k < 3; ++k) {
          VF cd = hn::Zero(df), cn = hn::Zero(df);
          for (int i = 0; i < 4; ++i) {
            VF q;
            const VF w = at(rings[k][i][0], rings[k][i][1], &q);
            cd = hn::Add(cd, w);
            cn = hn::MulAdd(w, q, cn);
          }
          const VF sk = hn::Set(df, s[k]);
          D = hn::MulAdd(sk, cd, D);
          N = hn::MulAdd(sk, cn, N);
        }
      } else {
        D = hn::Zero(df);
        N = hn::Zero(df);
        int64_t k = 0;
        for (int64_t dy = -r; dy <= r; ++dy)
          for (int64_t dx = -r; dx <= r; ++dx) {
            if (dx * dx + dy * dy > r * r) continue;
            VF q;
            const VF w = hn::Mul(at(dx, dy, &q), hn::Set(df, s[k++]));
            D = hn::Add(D, w);
            N = hn::MulAdd(w, q, N);
          }
      }
      const VF Q = hn::Div(N, D);
      const VI v = hn::IfThenElseZero(hn::RebindMask(di, hn::Eq(Q, Q)), hn::NearestInt(Q));
      hn::StoreU(hn::DemoteTo(d8, v), d8, out + x);
    }
    if (x < g.w) kScalar(Region{row + x, g.srcStep, out + x, g.dstStep, g.w - x, 1, r}, tab);
  }
}

}  // namespace ovk::image::bilateral

#endif
