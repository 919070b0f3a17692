// Groups of up to eight 8-bit pixels as vectors of floats: the loads and
// stores of the vector paths of the color-model kernels. A full group of a
// 256-bit build moves with interleaved loads and stores; a shorter one goes
// through small buffers. Four-byte pixels keep the destination's fourth byte
// (read back and stored unchanged) unless the caller zeroes it.
#ifndef OVK_COLOR_MODELS_GROUP8_H
#define OVK_COLOR_MODELS_GROUP8_H

#include <cstdint>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::color::models {

namespace hn = hwy::HWY_NAMESPACE;

using DF8 = hn::CappedTag<float, 8>;
using DI8 = hn::RebindToSigned<DF8>;
using DB8 = hn::Rebind<std::uint8_t, DF8>;
using VF8 = hn::Vec<DF8>;
using VI8 = hn::Vec<DI8>;

inline bool fullGroup(int count) { return count == 8 && hn::Lanes(DF8()) == 8; }

template <int kCh>
inline void loadGroup(const std::uint8_t* s, int count, VF8& r, VF8& g, VF8& b) {
  const DB8 d8;
  hn::Vec<DB8> b0, b1, b2, b3;
  if (fullGroup(count)) {
    if constexpr (kCh == 3)
      hn::LoadInterleaved3(d8, s, b0, b1, b2);
    else
      hn::LoadInterleaved4(d8, s, b0, b1, b2, b3);
  } else {
    alignas(32) std::uint8_t t[3][8] = {};
    for (int j = 0; j < count; ++j) t[0][j] = s[kCh * j], t[1][j] = s[kCh * j + 1], t[2][j] = s[kCh * j + 2];
    b0 = hn::Load(d8, t[0]), b1 = hn::Load(d8, t[1]), b2 = hn::Load(d8, t[2]);
  }
  const DF8 df;
  const DI8 di;
  r = hn::ConvertTo(df, hn::PromoteTo(di, b0));
  g = hn::ConvertTo(df, hn::PromoteTo(di, b1));
  b = hn::ConvertTo(df, hn::PromoteTo(di, b2));
}

// Integer results narrowed with unsigned saturation.
template <int kCh, bool kZeroAlpha = false>
inline void storeGroup(std::uint8_t* d, int count, VI8 x, VI8 y, VI8 z) {
  const DB8 d8;
  const auto a = hn::DemoteTo(d8, x), b = hn::DemoteTo(d8, y), c = hn::DemoteTo(d8, z);
  if (fullGroup(count)) {
    if constexpr (kCh == 3) {
      hn::StoreInterleaved3(a, b, c, d8, d);
    } else {
      hn::Vec<DB8> t0, t1, t2, al;
      if constexpr (kZeroAlpha)
        al = hn::Zero(d8);
      else
        hn::LoadInterleaved4(d8, d, t0, t1, t2, al);
      hn::StoreInterleaved4(a, b, c, al, d8, d);
    }
    return;
  }
  alignas(32) std::uint8_t o[3][8];
  hn::Store(a, d8, o[0]);
  hn::Store(b, d8, o[1]);
  hn::Store(c, d8, o[2]);
  for (int j = 0; j < count; ++j) {
    d[kCh * j] = o[0][j], d[kCh * j + 1] = o[1][j], d[kCh * j + 2] = o[2][j];
    if constexpr (kCh == 4 && kZeroAlpha) d[kCh * j + 3] = 0;
  }
}

// Float pixels: the same groups without conversion; stores write floats 0
// to 2 of each pixel (four-float pixels read their fourth float back).
template <int kCh>
inline void loadGroupF(const float* s, int count, VF8& r, VF8& g, VF8& b) {
  const DF8 df;
  VF8 a;
  if (fullGroup(count)) {
    if constexpr (kCh == 3)
      hn::LoadInterleaved3(df, s, r, g, b);
    else
      hn::LoadInterleaved4(df, s, r, g, b, a);
    return;
  }
  alignas(32) float t[3][8] = {};
  for (int j = 0; j < count; ++j)
    for (int c = 0; c < 3; ++c) t[c][j] = ovk::load<float>(s + kCh * j + c);
  r = hn::Load(df, t[0]), g = hn::Load(df, t[1]), b = hn::Load(df, t[2]);
}
template <int kCh>
inline void storeGroupF(float* d, int count, VF8 x, VF8 y, VF8 z) {
  const DF8 df;
  if (fullGroup(count)) {
    if constexpr (kCh == 3) {
      hn::StoreInterleaved3(x, y, z, df, d);
    } else {
      VF8 t0, t1, t2, a;
      hn::LoadInterleaved4(df, d, t0, t1, t2, a);
      hn::StoreInterleaved4(x, y, z, a, df, d);
    }
    return;
  }
  alignas(32) float o[3][8];
  hn::Store(x, df, o[0]);
  hn::Store(y, df, o[1]);
  hn::Store(z, df, o[2]);
  for (int j = 0; j < count; ++j)
    for (int c = 0; c < 3; ++c) ovk::store<float>(d + kCh * j + c, o[c][j]);
}

}  // namespace ovk::color::models

#endif  // OVK_COLOR_MODELS_GROUP8_H
