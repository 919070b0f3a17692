// Integer forms of the BT.709 models: HDTV (studio-range RGB and YCbCr,
// forward results limited to 1..254, inverse without luma scaling) and CSC
// (full-range RGB, studio-range YCbCr). Each has a block form (16-bit fixed
// point: products floored as the high halves of 16-bit multiplies) and a
// tail form (16.16). Written over V as the BT.601 forms are; groups are
// pixel pairs (4:2:2) or 2x2 blocks (4:2:0) with chroma from the channel
// sums, and a lone pixel of an odd 4:2:2 row.
#ifndef OVK_COLOR_YUV_BT709_H
#define OVK_COLOR_YUV_BT709_H

#include <cstdint>

#include "color/yuv/bt601_pairs.h"
#include "color/yuv/pair_rows.h"

namespace ovk::color::bt709 {

using pairs::Sums;

// lim(x) = min(max(x, 1), 254), in scalar code and in the vector lanes.
inline std::int32_t lim(std::int32_t x) { return x < 1 ? 1 : (x > 254 ? 254 : x); }
inline VI lim(VI x) { return {hn::Min(hn::Max(x.v, hn::Set(D32(), 1)), hn::Set(D32(), 254))}; }
template <bool kLim, class V>
inline V limIf(V x) {
  if constexpr (kLim)
    return lim(x);
  else
    return x;
}

// Coefficients of one model.
struct Hdtv {
  static constexpr bool kLim = true;
  // Block luma: (fl(kR R / 256) + fl(kG G / 256) + fl(kB B / 256) + k0) >> 7.
  static constexpr std::int32_t kR = 6980, kG = 23429, kB = 2359, k0 = 64;
  // Block chroma (sum variant), Q15 over a Q6 result.
  static constexpr std::int32_t bR = -3834, bG = -12911, bB = 16744, rR = 16744, rG = -15204, rB = -1540, c0 = 8224,
                                kN = 6;
  // Tail luma (rounded) and tail chroma of the sums.
  static constexpr std::int32_t tR = 13959, tG = 46858, tB = 4719, t0 = 32768;
  static constexpr std::int32_t sbR = -7668, sbG = -25821, sbB = 33489, srR = 33489, srG = -30409, srB = -3080;
};
struct Csc {
  static constexpr bool kLim = false;
  static constexpr std::int32_t kR = 5997, kG = 20120, kB = 2032, k0 = 2112;
  static constexpr std::int32_t bR = -6619, bG = -22151, bB = 28770, rR = 28770, rG = -26149, rB = -2621, c0 = 16448,
                                kN = 7;
  static constexpr std::int32_t tR = 11993, tG = 40239, tB = 4063, t0 = 0x108000;
  static constexpr std::int32_t sbR = -6619, sbG = -22151, sbB = 28770, srR = 28770, srG = -26149, srB = -2621;
};

template <class M, class V>
inline V blockLuma(const PixT<V>& p) {
  return limIf<M::kLim>(((M::kR * p.a >> 8) + (M::kG * p.b >> 8) + (M::kB * p.c >> 8) + M::k0) >> 7);
}
template <class M, class V>
inline V tailLuma(const PixT<V>& p) {
  return limIf<M::kLim>((M::tR * p.a + M::tG * p.b + M::tB * p.c + M::t0) >> 16);
}
// Block chroma from sums scaled by 2^kS (5: 2x2 blocks, 6: pairs), each
// term fl(S 2^kS a / 2^16); kDiff: the CSC difference variant, whose
// negative terms are floored as positives and subtracted, with c0 = kC0.
template <class M, int kS, bool kDiff, std::int32_t kC0>
struct BlockChroma {
  template <class V>
  static void chroma(const Sums<V>& s, V& u, V& v) {
    constexpr int q = 16 - kS;
    if constexpr (kDiff) {
      u = ((28770 * s.b >> q) - ((6619 * s.r >> q) + (22151 * s.g >> q)) + kC0) >> 7;
      v = ((28770 * s.r >> q) - ((26149 * s.g >> q) + (2621 * s.b >> q)) + kC0) >> 7;
    } else {
      u = limIf<M::kLim>((((M::bR * s.r) >> q) + ((M::bG * s.g) >> q) + ((M::bB * s.b) >> q) + kC0) >> M::kN);
      v = limIf<M::kLim>((((M::rR * s.r) >> q) + ((M::rG * s.g) >> q) + ((M::rB * s.b) >> q) + kC0) >> M::kN);
    }
  }
};

// 2x2 blocks.
template <class M, bool kDiff = false, std::int32_t kC0 = M::c0>
struct Block420 {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    for (int i = 0; i < 4; ++i) y[i] = blockLuma<M>(p[i]);
    BlockChroma<M, 5, kDiff, kC0>::chroma(pairs::sums(p), u, v);
  }
};
template <class M>
struct Tail420 {
  template <class V>
  static void block(const PixT<V> (&p)[4], V (&y)[4], V& u, V& v) {
    for (int i = 0; i < 4; ++i) y[i] = tailLuma<M>(p[i]);
    const Sums<V> s = pairs::sums(p);
    u = limIf<M::kLim>((M::sbR * s.r + M::sbG * s.g + M::sbB * s.b + 0x2008000) >> 18);
    v = limIf<M::kLim>((M::srR * s.r + M::srG * s.g + M::srB * s.b + 0x2008000) >> 18);
  }
};
// Pixel pairs (every pair in the block form).
template <class M>
struct Pair422 {
  template <class V>
  static void pair(const PixT<V>& p0, const PixT<V>& p1, V& y0, V& y1, V& u, V& v) {
    y0 = blockLuma<M>(p0);
    y1 = blockLuma<M>(p1);
    BlockChroma<M, 6, false, M::c0>::chroma(Sums<V>{p0.a + p1.a, p0.b + p1.b, p0.c + p1.c}, u, v);
  }
};
// The lone last pixel: tail luma and the single-pixel Cb (no Cr is kept).
struct LoneHdtv {
  static constexpr bool kChroma = true;
  template <class V>
  static void lone(const PixT<V>& p, V& y, V& u, V& v) {
    y = tailLuma<Hdtv>(p);
    u = lim((-7668 * p.a - 25821 * p.b + 33489 * p.c + 0x808000) >> 16);
    v = u;
  }
};

// ---- inverse (a = Y, b = Cb, c = Cr) ------------------------------------------

// HDTV block: Q13 chroma terms on a Q4 luma 16 Y + 8.
struct HdtvBlock {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = (p.a << 4) + 8, cb = p.b - 128, cr = p.c - 128;
    return {sat8((y + ((12616 * cr) >> 9)) >> 4), sat8((y - (((1499 * cb) >> 9) + ((3760 * cr) >> 9))) >> 4),
            sat8((y + ((14877 * cb) >> 9)) >> 4)};
  }
};
// CSC block: luma fl(9535 (Y - 16) / 512) + kD.
template <std::int32_t kD>
struct CscBlock {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = ((9535 * (p.a - 16)) >> 9) + kD, cb = p.b - 128, cr = p.c - 128;
    return {sat8((y + ((14688 * cr) >> 9)) >> 4), sat8((y - (((1745 * cb) >> 9) + ((4375 * cr) >> 9))) >> 4),
            sat8((y + ((17326 * cb) >> 9)) >> 4)};
  }
};
struct HdtvTail {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = p.a << 16, cb = p.b - 128, cr = p.c - 128;
    return {sat8((y + 100925 * cr + 32768) >> 16), sat8((y - 11993 * cb - 30081 * cr + 32768) >> 16),
            sat8((y + 119013 * cb + 32768) >> 16)};
  }
};
// The offsets fold the luma offset, the chroma offset and half a unit.
struct CscTail {
  template <class V>
  static PixT<V> apply(PixT<V> p) {
    const V y = 76284 * p.a;
    return {sat8((y + 117506 * p.c - 16228544) >> 16), sat8((y - 13959 * p.b - 34996 * p.c + 5078464) >> 16),
            sat8((y + 138609 * p.b - 18929728) >> 16)};
  }
};

}  // namespace ovk::color::bt709

namespace ovk::color {

// 16-bit lanes of the block inverses: every term fits, products floored as
// the high halves of 16-bit multiplies.
template <>
struct Lanes16<bt709::HdtvBlock> {
  static constexpr bool kHas = true;
  static void apply(V16 y, V16 cb, V16 cr, V16& r, V16& g, V16& b) {
    q13Chroma(hn::Add(hn::ShiftLeft<4>(y), hn::Set(D16(), 8)), cb, cr, 12616, 1499, 3760, 14877, r, g, b);
  }
};
template <std::int32_t kD>
struct Lanes16<bt709::CscBlock<kD>> {
  static constexpr bool kHas = true;
  static void apply(V16 y, V16 cb, V16 cr, V16& r, V16& g, V16& b) {
    const V16 yq = hn::Add(mulHighQ<9>(hn::Sub(y, hn::Set(D16(), 16)), 9535), hn::Set(D16(), static_cast<std::int16_t>(kD)));
    q13Chroma(yq, cb, cr, 14688, 1745, 4375, 17326, r, g, b);
  }
};

}  // namespace ovk::color

#endif  // OVK_COLOR_YUV_BT709_H
