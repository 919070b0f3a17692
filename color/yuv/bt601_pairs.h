// Integer forms of the BT.601 YUV model with subsampled chroma. A forward
// form maps a pixel pair (4:2:2), a 2x2 block (4:2:0) or a lone last pixel to
// its lumas and one U, V; chroma always comes from the group's summed B, R
// and luma, never from averaged per-pixel U and V. The inverse forms are
// per-pixel forms of (Y, U, V), the chroma repeated over the group. Every
// product and sum is exact in 32 bits; a >> k on a signed value is
// fl(a / 2^k). Written over V (int32 or the vector lanes of pixel_rows.h) as
// the 4:4:4 forms are; the vector clamp is the stores' saturation.
#ifndef OVK_COLOR_YUV_BT601_PAIRS_H
#define OVK_COLOR_YUV_BT601_PAIRS_H

#include <cstdint>

#include "color/yuv/bt601.h"

namespace ovk::color::pairs {

// ---- luma forms (one pixel: a = R, b = G, c = B) ---------------------------

// Luma in halves, Q15 weights.
template <class V>
inline V halves(const PixT<V>& p) {
  return ((9798 * p.a + 19235 * p.b) >> 14) + ((3736 * p.c) >> 14);
}
// Luma in 64ths from rounded Q14 products.
template <class V>
inline V sixtyFourths(const PixT<V>& p) {
  return ((4899 * p.a + 128) >> 8) + ((9617 * p.b + 128) >> 8) + ((1868 * p.c + 128) >> 8);
}
// Luma in halves of samples expanded to ten bits: kShift6 (257 c) >> 6, else 4 c.
template <bool kShift6, class V>
inline V expand(V c) {
  if constexpr (kShift6)
    return (257 * c) >> 6;
  else
    return c << 2;
}
template <bool kShift6, class V>
inline V halvesExpanded(const PixT<V>& p) {
  return ((9798 * expand<kShift6>(p.a)) >> 16) + ((19235 * expand<kShift6>(p.b)) >> 16) +
         ((3736 * expand<kShift6>(p.c)) >> 16);
}
template <class V>
inline V q16(const PixT<V>& p) {
  return 19595 * p.a + 38470 * p.b + 7471 * p.c;
}
template <class V>
inline V q15(const PixT<V>& p) {
  return 9798 * p.a + 19235 * p.b + 3736 * p.c;
}
template <class V>
inline V q14(const PixT<V>& p) {
  return 4899 * p.a + 9617 * p.b + 1868 * p.c;
}

// ---- pairs: pair(p0, p1, y0, y1, u, v) --------------------------------------

// Halves luma, chroma from the halved luma sum; kRound rounds both.
template <bool kRound>
struct PairHalves {
  template <class V>
  static void pair(const PixT<V>& p0, const PixT<V>& p1, V& y0, V& y1, V& u, V& v) {
    const V h0 = halves(p0), h1 = halves(p1);
    y0 = (h0 + (kRound ? 1 : 0)) >> 1;
    y1 = (h1 + (kRound ? 1 : 0)) >> 1;
    const V s = (h0 + h1 + (kRound ? 2 : 0)) >> 1;
    u = sat8(((((p0.c + p1.c) - s) * 16121) >> 16) + 128);
    v = sat8(((((p0.a + p1.a) - s) * 28737) >> 16) + 128);
  }
};

// Rounded products in 64ths, chroma rounded at 2^21.
struct PairSixtyFourths {
  template <class V>
  static void pair(const PixT<V>& p0, const PixT<V>& p1, V& y0, V& y1, V& u, V& v) {
    const V a = sixtyFourths(p0), b = sixtyFourths(p1);
    y0 = a >> 6;
    y1 = b >> 6;
    const V db = ((p0.c + p1.c) << 6) - (a + b), dr = ((p0.a + p1.a) << 6) - (a + b);
    u = sat8(((db * 8061 + 16384) >> 21) + 128);
    v = sat8(((dr * 14369 + 16384) >> 21) + 128);
  }
};

// Expanded samples (257 c) >> 6; chroma from the halved expanded sums.
struct PairExpanded {
  template <class V>
  static void pair(const PixT<V>& p0, const PixT<V>& p1, V& y0, V& y1, V& u, V& v) {
    const V h0 = halvesExpanded<true>(p0), h1 = halvesExpanded<true>(p1);
    y0 = h0 >> 1;
    y1 = h1 >> 1;
    const V s = h0 + h1;
    const V b = (expand<true>(p0.c) + expand<true>(p1.c)) >> 1, r = (expand<true>(p0.a) + expand<true>(p1.a)) >> 1;
    u = sat8((((b - s) * 16121) >> 17) + 128);
    v = sat8((((r - s) * 28737) >> 17) + 128);
  }
};

// Q16 luma (kRound: rounded) and the Q16 differences with bias kBias.
template <bool kRound, std::int32_t kBias>
struct PairQ16 {
  template <class V>
  static void pair(const PixT<V>& p0, const PixT<V>& p1, V& y0, V& y1, V& u, V& v) {
    const V a = q16(p0), b = q16(p1);
    y0 = (a + (kRound ? 32768 : 0)) >> 16;
    y1 = (b + (kRound ? 32768 : 0)) >> 16;
    const V sq = a + b;
    const V db = (65536 * (p0.c + p1.c) - sq + kBias) >> 16, dr = (65536 * (p0.a + p1.a) - sq + kBias) >> 16;
    u = sat8(((db * 32244) >> 17) + 128);
    v = sat8(((dr * 57475) >> 17) + 128);
  }
};

// ---- lone last pixel of an odd 4:2:2 row: lone(p, y, u, v) ---------------

// Q15 luma (weights summing to 32769), Q15 differences with biases kU, kV.
template <std::int32_t kU, std::int32_t kV>
struct LoneQ15 {
  static constexpr bool kChroma = true;
  template <class V>
  static void lone(const PixT<V>& p, V& y, V& u, V& v) {
    const V q = q15(p);
    y = q >> 15;
    const V db = (32768 * p.c - q + kU) >> 15, dr = (32768 * p.a - q + kV) >> 15;
    u = sat8(((db * 16121) >> 15) + 128);
    v = sat8(((dr * 28737) >> 15) + 128);
  }
};

// Rounded Q16 luma and the rounded U of that pixel; the packed layout keeps
// no V for it.
struct LoneQ16 {
  static constexpr bool kChroma = true;
  template <class V>
  static void lone(const PixT<V>& p, V& y, V& u, V& v) {
    const V q = q16(p);
    y = (q + 32768) >> 16;
    const V db = (65536 * p.c - q + 32768) >> 16;
    u = sat8(((db * 32244) >> 16) + 128);
    v = u;
  }
};

// ---- 2x2 blocks: block(p, y, u, v), p[0], p[1] upper, p[2], p[3] lower ---

struct BlockSixtyFourths {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    V s[4];
    for (int i = 0; i < 4; ++i) s[i] = sixtyFourths(p[i]), y[i] = s[i] >> 6;
    const V half = (s[0] + s[1] + s[2] + s[3]) >> 1;
    const V db = ((p[0].c + p[1].c + p[2].c + p[3].c) << 5) - half;
    const V dr = ((p[0].a + p[1].a + p[2].a + p[3].a) << 5) - half;
    u = sat8(((db * 8061 + 16384) >> 21) + 128);
    v = sat8(((dr * 14369 + 16384) >> 21) + 128);
  }
};

// Q14 luma rounded by kR; chroma from the unrounded Q14 sums.
template <std::int32_t kR>
struct BlockQ14 {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    V q[4];
    for (int i = 0; i < 4; ++i) q[i] = q14(p[i]), y[i] = (q[i] + kR) >> 14;
    const V sq = q[0] + q[1] + q[2] + q[3];
    const V db = ((p[0].c + p[1].c + p[2].c + p[3].c) * 16384 - sq) >> 14;
    const V dr = ((p[0].a + p[1].a + p[2].a + p[3].a) * 16384 - sq) >> 14;
    u = sat8(((db * 8061) >> 16) + 128);
    v = sat8(((dr * 14369) >> 16) + 128);
  }
};

// Samples expanded by 4; chroma from the halved sums and the quartered luma.
struct BlockExpanded {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    V h[4];
    for (int i = 0; i < 4; ++i) h[i] = halvesExpanded<false>(p[i]), y[i] = h[i] >> 1;
    const V s = (h[0] + h[1] + h[2] + h[3]) >> 2;
    const V b = (p[0].c + p[1].c + p[2].c + p[3].c) >> 1, r = (p[0].a + p[1].a + p[2].a + p[3].a) >> 1;
    u = sat8((((b - s) * 16121) >> 16) + 128);
    v = sat8((((r - s) * 28737) >> 16) + 128);
  }
};

// Truncated Q16 luma and the Q16 differences of the block.
struct BlockQ16 {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    V q[4];
    for (int i = 0; i < 4; ++i) q[i] = q16(p[i]), y[i] = q[i] >> 16;
    const V sq = q[0] + q[1] + q[2] + q[3];
    const V db = (65536 * (p[0].c + p[1].c + p[2].c + p[3].c) - sq + 131071) >> 16;
    const V dr = (65536 * (p[0].a + p[1].a + p[2].a + p[3].a) - sq + 131071) >> 16;
    u = sat8(((db * 32244) >> 18) + 128);
    v = sat8(((dr * 57475) >> 18) + 128);
  }
};

// ---- studio-range YCbCr pairs (a = R, b = G, c = B) -------------------------

template <class V>
inline V lumaFc2(const PixT<V>& p) {
  return ((8422 * p.a >> 8) + (16515 * p.b >> 8) + (3212 * p.c >> 8) + 2112) >> 7;
}
template <class V>
inline V lumaFc1(const PixT<V>& p) {
  return (16843 * p.a + 33030 * p.b + 6423 * p.c + 1081344) >> 16;
}

// Multiply-high luma per pixel; chroma of the exact pair average, each Q10
// product of a channel sum floored alone.
struct PairFc2 {
  template <class V>
  static void pair(const PixT<V>& p0, const PixT<V>& p1, V& y0, V& y1, V& u, V& v) {
    y0 = lumaFc2(p0);
    y1 = lumaFc2(p1);
    const V r = p0.a + p1.a, g = p0.b + p1.b, b = p0.c + p1.c;
    u = (((-9699 * r) >> 10) + ((-19071 * g) >> 10) + ((28770 * b) >> 10) + 16448) >> 7;
    v = (((28770 * r) >> 10) + ((-24117 * g) >> 10) + ((-4653 * b) >> 10) + 16448) >> 7;
  }
};

// Pair-product luma per pixel; chroma of the pair sums over 2^17 with the
// rounding term kBias (16384: one eighth, 65536: one half).
template <std::int32_t kBias>
struct PairFc1 {
  template <class V>
  static void pair(const PixT<V>& p0, const PixT<V>& p1, V& y0, V& y1, V& u, V& v) {
    y0 = sat8(lumaFc1(p0));
    y1 = sat8(lumaFc1(p1));
    const V r = p0.a + p1.a, g = p0.b + p1.b, b = p0.c + p1.c;
    u = sat8(((-9699 * r - 19071 * g + 28770 * b + kBias) >> 17) + 128);
    v = sat8(((28770 * r - 24117 * g - 4653 * b + kBias) >> 17) + 128);
  }
};

// A lone pixel: pair-product luma, chroma over 2^16 with the term kBias
// (8192 or 32768).
template <std::int32_t kBias>
struct LoneFc1 {
  static constexpr bool kChroma = true;
  template <class V>
  static void lone(const PixT<V>& p, V& y, V& u, V& v) {
    y = lumaFc1(p);
    u = ((-9699 * p.a - 19071 * p.b + 28770 * p.c + kBias) >> 16) + 128;
    v = ((28770 * p.a - 24117 * p.b - 4653 * p.c + kBias) >> 16) + 128;
  }
};
// A lone pixel that keeps only its luma (the chroma planes end at the last
// pair).
struct LoneLumaFc1 {
  static constexpr bool kChroma = false;
  template <class V>
  static void lone(const PixT<V>& p, V& y, V& u, V& v) {
    y = lumaFc1(p);
    u = v = y;
  }
};

// ---- studio-range YCbCr 2x2 blocks (chroma from the block sums) ------------

template <class V>
struct Sums {
  V r, g, b;
};
template <class V>
inline Sums<V> sums(const PixT<V> (&p)[4]) {
  return {p[0].a + p[1].a + p[2].a + p[3].a, p[0].b + p[1].b + p[2].b + p[3].b, p[0].c + p[1].c + p[2].c + p[3].c};
}

// Multiply-high luma; chroma terms fl(S c / 2^11) of the block sums.
struct BlockFc2 {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    for (int i = 0; i < 4; ++i) y[i] = lumaFc2(p[i]);
    const Sums<V> s = sums(p);
    u = (((28770 * s.b) >> 11) + ((-19071 * s.g) >> 11) + ((-9699 * s.r) >> 11) + 16448) >> 7;
    v = (((28770 * s.r) >> 11) + ((-24117 * s.g) >> 11) + ((-4653 * s.b) >> 11) + 16448) >> 7;
  }
};

// Pair-product luma; chroma of the sums over 2^18 with one eighth of
// rounding (33587200 = 128 2^18 + 2^15).
struct BlockFc1 {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    for (int i = 0; i < 4; ++i) y[i] = lumaFc1(p[i]);
    const Sums<V> s = sums(p);
    u = (28770 * s.b - 19071 * s.g - 9699 * s.r + 33587200) >> 18;
    v = (28770 * s.r - 24117 * s.g - 4653 * s.b + 33587200) >> 18;
  }
};

// Truncating Q14 luma and Q16 chroma of the sums.
struct BlockQ14Ycc {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    for (int i = 0; i < 4; ++i) y[i] = (4211 * p[i].a + 8258 * p[i].b + 1606 * p[i].c + 262144) >> 14;
    const Sums<V> s = sums(p);
    u = (7193 * s.b - 2425 * s.r - 4768 * s.g + 8388608) >> 16;
    v = (7193 * s.r - 6029 * s.g - 1163 * s.b + 8388608) >> 16;
  }
};

// Rounded products (p + d / 2) / d of the samples (d = 2^8) and of the
// block sums (d = 2^10).
struct BlockRounded {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    for (int i = 0; i < 4; ++i)
      y[i] = (((4211 * p[i].a + 128) >> 8) + ((8258 * p[i].b + 128) >> 8) + ((1606 * p[i].c + 128) >> 8) + 1026) >> 6;
    const Sums<V> s = sums(p);
    auto q = [](V x, std::int32_t k) { return (k * x + 512) >> 10; };
    u = sat8((q(s.b, 7193) - (q(s.g, 4768) + q(s.r, 2425)) + 8194) >> 6);
    v = sat8((q(s.r, 7193) - (q(s.b, 1163) + q(s.g, 6029)) + 8194) >> 6);
  }
};

// YCbCr to RGB on the uncentred samples, the offsets folded into constants.
struct IcAbsolute {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V yq = (4769 * p.a) >> 9;
    return {sat8((yq + ((6537 * p.c) >> 9) - 1779) >> 3),
            sat8((yq - (((1605 * p.b) >> 9) + ((3330 * p.c) >> 9) - 1089)) >> 3), sat8((yq + ((8263 * p.b) >> 9) - 2211) >> 3)};
  }
};

// The 4:1:1 remainder: IC5 with 76294 and 25625.
using IC5Wide = IC16<76294, 104595, 25625, 53281, 132186, 32768>;

// The biased truncating 16.16 tail of the planar and packed-to-planar 4:2:2
// inverses: IC6 less 57, 14 and 13 before the shift.
struct IC6Biased {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = 76284 * (p.a - 16), cb = p.b - 128, cr = p.c - 128;
    return {sat8((y + 104595 * cr - 57) >> 16), sat8((y - 25690 * cb - 53281 * cr - 14) >> 16),
            sat8((y + 132186 * cb - 13) >> 16)};
  }
};

// ---- inverse, per pixel (a = Y, b = U, c = V; u = U - 128, v = V - 128) ---

// Halves: R and B in Q13, G from two Q12 terms truncated alone.
template <std::int32_t kR, std::int32_t kGu, std::int32_t kGv, std::int32_t kB>
struct InvHalves {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a, u = p.b - 128, v = p.c - 128;
    return {sat8(((y << 13) + kR * v) >> 13), sat8(((y << 1) + ((-kGv * v) >> 12) + ((-kGu * u) >> 12)) >> 1),
            sat8(((y << 13) + kB * u) >> 13)};
  }
};
using M1 = InvHalves<9338, 3227, 4759, 16645>;
using M1Bgr = InvHalves<9339, 3228, 4760, 16646>;

// Rounded sixteenths.
struct M2 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a, u = p.b - 128, v = p.c - 128;
    return {sat8(((y << 13) + 9338 * v + 4096) >> 13), sat8(((y << 4) + 8 - ((3227 * u) >> 9) - ((4759 * v) >> 9)) >> 4),
            sat8(((y << 13) + 16646 * u + 4096) >> 13)};
  }
};

// Q16 with the rounding term kC on all three.
template <std::int32_t kC>
struct M3 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a << 16, u = p.b - 128, v = p.c - 128;
    return {sat8((y + 74711 * v + kC) >> 16), sat8((y - 25821 * u - 38076 * v + kC) >> 16),
            sat8((y + 133169 * u + kC) >> 16)};
  }
};

struct M4 {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a << 13, u = p.b - 128, v = p.c - 128;
    return {sat8((y + 9338 * v) >> 13), sat8((y - 3227 * u - 4759 * v) >> 13), sat8((y + 16645 * u) >> 13)};
  }
};

}  // namespace ovk::color::pairs

#endif  // OVK_COLOR_YUV_BT601_PAIRS_H
