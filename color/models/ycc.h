// RGB and photographic YCC: L = 0.299 R + 0.587 G + 0.114 B, Y = L / 1.402,
// C1 = 111.40/255 (B - L) + 156, C2 = 135.64/255 (R - L) + 137 on the 8-bit
// scale (offsets scaled with the type). 8u is Q14/Q12 fixed point with floor
// shifts; 16u and 16s compute in single precision with fused multiply-adds
// and truncate after an added half; 32f works on a 0..1 scale. 16s is the
// 16u scale moved by 32768.
#ifndef OVK_COLOR_MODELS_YCC_H
#define OVK_COLOR_MODELS_YCC_H

#include "color/models/frame.h"
#include "color/models/group8.h"
#include "color/yuv/pixel_rows.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::models::ycc {

using ovk::color::PixT;
using ovk::color::sat8;

// 8u forward. Every intermediate stays within 16 bits before its product,
// and the results stay inside 0..255 without a clamp.
struct YccFwd8u {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V r = p.a, g = p.b, b = p.c;
    const V t = (4898 * r + 9617 * g + 1867 * b) >> 10;
    const V s = (14517 * b - 4898 * r - 9617 * g) >> 10;
    const V u = (11486 * r - 9617 * g - 1867 * b) >> 10;
    return {(t * 2921) >> 16, ((s * 1789) >> 16) + 156, ((u * 2178) >> 16) + 137};
  }
};

// 8u inverse: chroma terms in Q4 for G; every channel clamped to 0..255.
struct YccInv8u {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a, c1 = p.b, c2 = p.c;
    const V ly = 5564 * y;
    const V r = (ly + 7460 * c2 - 1022020) >> 12;
    const V b = (ly + 9084 * c1 - 1417104) >> 12;
    const V pp = (7460 * c2 - 1022020) >> 8, q = (9084 * c1 - 1417104) >> 8;
    // 89024 Y = 16 (5564 Y), by shifts in the vector lanes (exact: 5564 Y
    // 2^10 stays below 2^31).
    const V g = ((ovk::color::times1024(ly) >> 6) - 2084 * pp - 794 * q) >> 16;
    return {sat8(r), sat8(g), sat8(b)};
  }
};

template <class T>
inline std::int32_t ld(const T* p) {
  const T v = ovk::load<T>(p);
  if constexpr (std::is_signed_v<T>)
    return fromSigned(v);
  else
    return v;
}
template <class T>
inline void st(T* p, std::int32_t v) {
  if constexpr (std::is_signed_v<T>)
    ovk::store<T>(p, toSigned(v));
  else
    ovk::store<T>(p, static_cast<T>(v));
}
inline std::int32_t clamp16(std::int32_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// 16u forward; AC4 writes 0 into each pixel's fourth element.
template <int kCh>
void rgbToYcc16u(const std::uint16_t* s, std::uint16_t* d, int w) {
  for (int i = 0; i < w; ++i) {
    const float r = float(ld(s + kCh * i)), g = float(ld(s + kCh * i + 1)), b = float(ld(s + kCh * i + 2));
    std::uint16_t* q = d + kCh * i;
    st(q, truncate(fma(b, 0.0813124f, fma(g, 0.418688f, fma(r, 0.213267f, 0.5f)))));
    st(q + 1, truncate(fma(b, 0.387058f, fma(g, -0.256437f, fma(r, -0.130621f, 40092.5f)))));
    st(q + 2, truncate(fma(b, -0.0606389f, fma(g, -0.312237f, fma(r, 0.372876f, 35209.5f)))));
    if constexpr (kCh == 4) ovk::store<std::uint16_t>(q + 3, 0);
  }
}

// 16u and 16s inverse on the 16u scale; AC4 writes 0 into the fourth one.
template <class T, int kCh>
void yccToRgb16(const T* s, T* d, int w) {
  for (int i = 0; i < w; ++i) {
    const T* p = s + kCh * i;
    const float y = float(ld(p));
    const float c1 = float(ld(p + 1) - 40092), c2 = float(ld(p + 2) - 35209);
    const float base = fma(y, 1.3584f, 0.5f);
    T* q = d + kCh * i;
    st(q, clamp16(truncate(fma(c2, 1.8215f, base))));
    st(q + 1, clamp16(truncate(fma(c2, -0.92714345f, fma(c1, -0.4302726f, base)))));
    st(q + 2, clamp16(truncate(fma(c1, 2.2179f, base))));
    if constexpr (kCh == 4) ovk::store<T>(q + 3, 0);
  }
}

// 16s forward: every pixel converts in the caller's rounding mode (to
// nearest by default); the C3 and AC4 walks sum the luma in different orders.
template <int kCh>
void rgbToYcc16s(const std::int16_t* s, std::int16_t* d, int w) {
  auto put = [](std::int16_t* q, std::int32_t v) {
    v -= 32768;
    ovk::store<std::int16_t>(q, static_cast<std::int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v)));
  };
  for (int i = 0; i < w; ++i) {
    const std::int16_t* p = s + kCh * i;
    const float r = float(ld(p)), g = float(ld(p + 1)), b = float(ld(p + 2));
    const float l = kCh == 4 ? fma(b, 0.114f, fma(r, 0.299f, g * 0.587f)) : fma(b, 0.114f, fma(g, 0.587f, r * 0.299f));
    std::int16_t* q = d + kCh * i;
    put(q, convert(l * 0.7132668f));
    put(q + 1, convert(fma(b - l, 0.4368627f, 40092.0f)));
    put(q + 2, convert(fma(r - l, 0.5319216f, 35209.0f)));
  }
}

// 32f, eight pixels per step (the last ones in a shorter group with the
// same arithmetic): unclamped forward; the inverse clamps to [0, 1] and
// keeps NaN.
template <int kCh>
void rgbToYcc32f(const float* s, float* d, int w) {
  const DF8 df;
  auto k = [&](float c) { return hn::Set(df, c); };
  for (int i = 0; i < w; i += 8) {
    const int count = w - i < 8 ? w - i : 8;
    VF8 r, g, b;
    loadGroupF<kCh>(s + kCh * i, count, r, g, b);
    const VF8 l = hn::MulAdd(b, k(0.114f), hn::MulAdd(g, k(0.587f), hn::Mul(r, k(0.299f))));
    storeGroupF<kCh>(d + kCh * i, count, hn::Mul(l, k(0.7132668f)), hn::MulAdd(hn::Sub(b, l), k(0.4368627f), k(0.6117647f)),
                     hn::MulAdd(hn::Sub(r, l), k(0.53192f), k(0.5372549f)));
  }
}
template <int kCh>
void yccToRgb32f(const float* s, float* d, int w) {
  const DF8 df;
  auto k = [&](float c) { return hn::Set(df, c); };
  auto clip = [&](VF8 v) {
    v = hn::IfThenElse(hn::Lt(v, hn::Zero(df)), hn::Zero(df), v);
    return hn::IfThenElse(hn::Gt(v, k(1.0f)), k(1.0f), v);
  };
  for (int i = 0; i < w; i += 8) {
    const int count = w - i < 8 ? w - i : 8;
    VF8 y, c1i, c2i;
    loadGroupF<kCh>(s + kCh * i, count, y, c1i, c2i);
    const VF8 c1 = hn::MulAdd(c1i, k(2.2179f), k(-1.356833f)), c2 = hn::MulAdd(c2i, k(1.8215f), k(-0.9786098f));
    const VF8 l = hn::Mul(y, k(1.3584f));
    storeGroupF<kCh>(d + kCh * i, count, clip(hn::Add(l, c2)),
                     clip(hn::Add(hn::MulAdd(c1, k(-0.194f), l), hn::Mul(c2, k(-0.509f)))), clip(hn::Add(l, c1)));
  }
}

}  // namespace ovk::color::models::ycc

namespace ovk::color {

// The 8u forms on 16-bit lanes of three-byte pixels; four-byte pixels keep
// the 32-bit lanes.
struct YccLanes16 {
  static constexpr bool kHas = true;
  static constexpr bool kFourByte = false;
  static V16 k(std::int16_t c) { return hn::Set(D16(), c); }
};
// Forward: t, s and u are floors over 2^10 of exact 32-bit pair sums (all
// three within 16 bits), and their Q16 products the high halves of 16-bit
// products.
template <>
struct Lanes16<models::ycc::YccFwd8u> : YccLanes16 {
  static void apply(V16 r, V16 g, V16 b, V16& y, V16& c1, V16& c2) {
    const PairSums16 p(r, g, b);
    const V16 t = p.shifted<10>(4898, 9617, 1867, 0), s = p.shifted<10>(-4898, -9617, 14517, 0),
              u = p.shifted<10>(11486, -9617, -1867, 0);
    y = hn::MulHigh(t, k(2921));
    c1 = hn::Add(hn::MulHigh(s, k(1789)), k(156));
    c2 = hn::Add(hn::MulHigh(u, k(2178)), k(137));
  }
};
// Inverse, every floor exact: R and B the floors over 2^12 of their 32-bit
// pair sums (within 16 bits, clamped by the pack); the chroma terms of G as
// 29 C2 - 3993 + fl((36 C2 + 188) / 2^8) and 35 C1 - 5536 +
// fl((124 C1 + 112) / 2^8), and G = Y + fl((23488 Y - 2084 P - 794 Q) / 2^16)
// (89024 = 2^16 + 23488).
template <>
struct Lanes16<models::ycc::YccInv8u> : YccLanes16 {
  static void apply(V16 y, V16 c1, V16 c2, V16& r, V16& g, V16& b) {
    r = PairSums16::pairFloor<12>(y, c2, 5564, 7460, -1022020);
    b = PairSums16::pairFloor<12>(y, c1, 5564, 9084, -1417104);
    const V16 p = hn::Add(hn::Sub(hn::Mul(c2, k(29)), k(3993)), hn::ShiftRight<8>(hn::Add(hn::Mul(c2, k(36)), k(188))));
    const V16 q = hn::Add(hn::Sub(hn::Mul(c1, k(35)), k(5536)), hn::ShiftRight<8>(hn::Add(hn::Mul(c1, k(124)), k(112))));
    g = hn::Add(y, PairSums16(y, p, q).high(23488, -2084, -794, 0));
  }
};

}  // namespace ovk::color

#endif  // OVK_COLOR_MODELS_YCC_H
