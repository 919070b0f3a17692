// Plain reference of the BT.601 YUV conversions with 4:2:2 and 4:2:0 chroma:
// the pair, block and lone-pixel forms written from their definitions with
// explicit floor divisions, and the row models that say which form converts
// which group (block part, remaining groups, lone last pixel).
#ifndef OVK_TESTS_COLOR_YUV42X_REF_H
#define OVK_TESTS_COLOR_YUV42X_REF_H

#include <array>
#include <cstdint>
#include <vector>

#include "bt601_ref.h"

namespace ref42 {

using ref::fl;
using ref::sat;

struct Rgb {
  int r, g, b;
};
struct PairOut {
  // Two luma values and the one chroma pair that both pixels share.
  int y0, y1, u, v;
};
struct BlockOut {
  // Luma runs upper left, upper right, lower left, lower right, the order in which rows420 gathers
  // the pixels.
  int y[4], u, v;
};
struct LoneOut {
  int y, u, v;
};
using PairF = PairOut (*)(Rgb, Rgb);
using BlockF = BlockOut (*)(const Rgb*);  // upper pair, then lower pair
using LoneF = LoneOut (*)(Rgb);
using SplitF = int (*)(int);  // block-part groups of n groups

inline int none(int) { return 0; }
inline int every(int n) { return n; }
// The split functions round down to whole vector groups: for 10 groups m8 gives 8, and for 7 it
// gives 0, so that such a row has no block part.
inline int m2(int n) { return n / 2 * 2; }
inline int m4(int n) { return n / 4 * 4; }
inline int m8(int n) { return n / 8 * 8; }

// ---- luma --------------------------------------------------------------------
inline long long hHalves(Rgb p) { return fl(9798LL * p.r + 19235LL * p.g, 16384) + fl(3736LL * p.b, 16384); }
// Luma in units of 1/64, each product rounded on its own. White gives 4880 + 9579 + 1861 = 16320,
// which is exactly 255 * 64.
inline long long y64(Rgb p) {
  return fl(4899LL * p.r + 128, 256) + fl(9617LL * p.g + 128, 256) + fl(1868LL * p.b + 128, 256);
}
// Widens a sample to about four times its value: 255 becomes 65535 / 64 = 1023, where e4 gives
// 1020.
inline long long e257(int c) { return fl(257LL * c, 64); }
inline long long e4(int c) { return 4LL * c; }
template <long long (*E)(int)>
inline long long hExp(Rgb p) {
  // With samples near four times their value, the division by 65536 leaves luma in half units.
  // White through e257 is 152 + 300 + 58 = 510, through e4 only 509.
  return fl(9798 * E(p.r), 65536) + fl(19235 * E(p.g), 65536) + fl(3736 * E(p.b), 65536);
}
inline long long q16(Rgb p) { return 19595LL * p.r + 38470LL * p.g + 7471LL * p.b; }
// These weights add up to 32769, one more than the scale, while those of q16 and q14 add up
// exactly. A white pixel therefore comes out 255 / 32768 above 255, which shows in the chroma of
// l5k5.
inline long long q15(Rgb p) { return 9798LL * p.r + 19235LL * p.g + 3736LL * p.b; }
inline long long q14(Rgb p) { return 4899LL * p.r + 9617LL * p.g + 1868LL * p.b; }

// ---- pairs ---------------------------------------------------------------------
template <bool kRound>
inline PairOut l1k1(Rgb a, Rgb b) {
  // Luma is held in half units. White is 451 + 58 = 509, so Y is 254 when truncated and 255 with
  // kRound. For black, kRound makes s = 2 / 2 = 1, and the floor of -16121 / 65536 takes both
  // chroma values to 127.
  const long long h0 = hHalves(a), h1 = hHalves(b);
  const long long s = kRound ? fl(h0 + h1 + 2, 2) : fl(h0 + h1, 2);
  return {int(kRound ? fl(h0 + 1, 2) : fl(h0, 2)), int(kRound ? fl(h1 + 1, 2) : fl(h1, 2)),
          sat(fl((a.b + b.b - s) * 16121, 65536) + 128), sat(fl((a.r + b.r - s) * 28737, 65536) + 128)};
}
inline PairOut l2k2(Rgb a, Rgb b) {
  const long long s0 = y64(a), s1 = y64(b);
  // Both differences are sums over two pixels in 1/64 units, hence the divisor 2^21 = 128 * 16384.
  // The added 16384 is only 1/128 of that divisor, so the result is nearly a plain floor.
  const long long db = 64LL * (a.b + b.b) - (s0 + s1), dr = 64LL * (a.r + b.r) - (s0 + s1);
  return {int(fl(s0, 64)), int(fl(s1, 64)), sat(fl(db * 8061 + 16384, 1 << 21) + 128),
          sat(fl(dr * 14369 + 16384, 1 << 21) + 128)};
}
inline PairOut l3k3(Rgb a, Rgb b) {
  const long long h0 = hExp<e257>(a), h1 = hExp<e257>(b), s = h0 + h1;
  const long long bb = fl(e257(a.b) + e257(b.b), 2), rr = fl(e257(a.r) + e257(b.r), 2);
  return {int(fl(h0, 2)), int(fl(h1, 2)), sat(fl((bb - s) * 16121, 1 << 17) + 128),
          sat(fl((rr - s) * 28737, 1 << 17) + 128)};
}
template <bool kRound, long long kK>
inline PairOut l4k4(Rgb a, Rgb b) {
  const long long qa = q16(a), qb = q16(b), sq = qa + qb;
  // kK sets how the differences become whole numbers: 65535 rounds them up, 32768 to the nearest.
  const long long db = fl(65536LL * (a.b + b.b) - sq + kK, 65536), dr = fl(65536LL * (a.r + b.r) - sq + kK, 65536);
  const long long rnd = kRound ? 32768 : 0;
  return {int(fl(qa + rnd, 65536)), int(fl(qb + rnd, 65536)), sat(fl(db * 32244, 1 << 17) + 128),
          sat(fl(dr * 57475, 1 << 17) + 128)};
}

// ---- lone pixels -----------------------------------------------------------------
template <long long kU, long long kV>
inline LoneOut l5k5(Rgb p) {
  const long long q = q15(p);
  // For white the excess of q15 leaves -255 here. With kU = 0 it floors to -1 and U becomes 127;
  // with kU = 16383 it floors to 0 and U stays 128.
  const long long db = fl(32768LL * p.b - q + kU, 32768), dr = fl(32768LL * p.r - q + kV, 32768);
  return {int(fl(q, 32768)), sat(fl(db * 16121, 32768) + 128), sat(fl(dr * 28737, 32768) + 128)};
}
// The packed kernel's lone pixel: rounded Q16 luma and U; v unused (-1).
inline LoneOut l4k4Lone(Rgb p) {
  const long long q = q16(p);
  const long long db = fl(65536LL * p.b - q + 32768, 65536);
  return {int(fl(q + 32768, 65536)), sat(fl(db * 32244, 65536) + 128), -1};
}

// ---- 2x2 blocks ------------------------------------------------------------------
inline long long sumB(const Rgb* p) { return p[0].b + p[1].b + p[2].b + p[3].b; }
inline long long sumR(const Rgb* p) { return p[0].r + p[1].r + p[2].r + p[3].r; }
inline BlockOut b2k2(const Rgb* p) {
  BlockOut o{};
  long long s = 0;
  for (int i = 0; i < 4; ++i) s += y64(p[i]), o.y[i] = int(fl(y64(p[i]), 64));
  const long long db = 32 * sumB(p) - fl(s, 2), dr = 32 * sumR(p) - fl(s, 2);
  o.u = sat(fl(db * 8061 + 16384, 1 << 21) + 128);
  o.v = sat(fl(dr * 14369 + 16384, 1 << 21) + 128);
  return o;
}
template <long long kR>
inline BlockOut l6k6(const Rgb* p) {
  BlockOut o{};
  long long s = 0;
  // kR enters the luma only; the chroma uses the unrounded sum.
  for (int i = 0; i < 4; ++i) s += q14(p[i]), o.y[i] = int(fl(q14(p[i]) + kR, 16384));
  const long long db = fl(16384 * sumB(p) - s, 16384), dr = fl(16384 * sumR(p) - s, 16384);
  o.u = sat(fl(db * 8061, 65536) + 128);
  o.v = sat(fl(dr * 14369, 65536) + 128);
  return o;
}
inline BlockOut l3k7(const Rgb* p) {
  BlockOut o{};
  long long s = 0;
  for (int i = 0; i < 4; ++i) s += hExp<e4>(p[i]), o.y[i] = int(fl(hExp<e4>(p[i]), 2));
  const long long ss = fl(s, 4), bb = fl(sumB(p), 2), rr = fl(sumR(p), 2);
  o.u = sat(fl((bb - ss) * 16121, 65536) + 128);
  o.v = sat(fl((rr - ss) * 28737, 65536) + 128);
  return o;
}
inline BlockOut l4k4Block(const Rgb* p) {
  BlockOut o{};
  long long s = 0;
  for (int i = 0; i < 4; ++i) s += q16(p[i]), o.y[i] = int(fl(q16(p[i]), 65536));
  // Adding 131071, which is 2 * 65536 - 1, rounds the difference up and then adds one more. A grey
  // block thus has a difference of 1, which the scaling below floors away to give 128.
  const long long db = fl(65536 * sumB(p) - s + 131071, 65536), dr = fl(65536 * sumR(p) - s + 131071, 65536);
  o.u = sat(fl(db * 32244, 1 << 18) + 128);
  o.v = sat(fl(dr * 57475, 1 << 18) + 128);
  return o;
}

// ---- inverse, per pixel -------------------------------------------------------
using InvF = ref::Px (*)(int, int, int);
template <long long kR, long long kGu, long long kGv, long long kB>
inline ref::Px m1(int y, int U, int V) {
  const long long u = U - 128, v = V - 128;
  // G is summed in half units from two separately floored products. For (100, 255, 0) this is 200
  // + 148 - 101 = 247, halved to 123, where m3<0> with its single floor gives 124.
  return {sat(fl(8192LL * y + kR * v, 8192)), sat(fl(2LL * y + fl(-kGv * v, 4096) + fl(-kGu * u, 4096), 2)),
          sat(fl(8192LL * y + kB * u, 8192))};
}
// This overload shares its name with the split m2, as the inverse m4 does with the split m4. The
// type of the table member, InvF or SplitF, selects the right one.
inline ref::Px m2(int y, int U, int V) {
  const long long u = U - 128, v = V - 128;
  return {sat(fl(8192LL * y + 9338 * v + 4096, 8192)), sat(fl(16LL * y + 8 - fl(3227 * u, 512) - fl(4759 * v, 512), 16)),
          sat(fl(8192LL * y + 16646 * u + 4096, 8192))};
}
template <long long kC>
inline ref::Px m3(int y, int U, int V) {
  const long long u = U - 128, v = V - 128;
  return {sat(fl(65536LL * y + 74711 * v + kC, 65536)), sat(fl(65536LL * y - 25821 * u - 38076 * v + kC, 65536)),
          sat(fl(65536LL * y + 133169 * u + kC, 65536))};
}
inline ref::Px m4(int y, int U, int V) {
  const long long u = U - 128, v = V - 128;
  return {sat(fl(8192LL * y + 9338 * v, 8192)), sat(fl(8192LL * y - 3227 * u - 4759 * v, 8192)),
          sat(fl(8192LL * y + 16645 * u, 8192))};
}

// ---- row models ------------------------------------------------------------------
struct Fwd422 {
  PairF block, rest;
  LoneF lone;
  SplitF split;
};
struct Fwd420 {
  BlockF block, rest;
  SplitF split;
};
struct Inv {
  // The lone form may be null in 4:2:0 plans, whose callers pass an even column count, so that
  // invForm never picks it.
  InvF block, rest, lone;
  SplitF split;
};

// One 4:2:2 row: y[w], u and v [(w + 1) / 2] (v of a lone pixel: -1 when
// the form keeps none).
inline void row422(const Fwd422& f, const Rgb* px, int w, int* y, int* u, int* v) {
  // For w = 21 with m8, pairs 0 to 7 take the block form, pairs 8 and 9 the rest form, and pixel
  // 20 the lone form.
  const int n = w / 2, nb = f.split(n);
  for (int k = 0; k < n; ++k) {
    const PairOut o = (k < nb ? f.block : f.rest)(px[2 * k], px[2 * k + 1]);
    y[2 * k] = o.y0, y[2 * k + 1] = o.y1, u[k] = o.u, v[k] = o.v;
  }
  if (w & 1) {
    const LoneOut o = f.lone(px[w - 1]);
    y[w - 1] = o.y, u[n] = o.u, v[n] = o.v;
  }
}
// One row pair of n blocks.
inline void rows420(const Fwd420& f, const Rgb* up, const Rgb* lo, int n, int* y0, int* y1, int* u, int* v) {
  const int nb = f.split(n);
  for (int k = 0; k < n; ++k) {
    const Rgb p[4] = {up[2 * k], up[2 * k + 1], lo[2 * k], lo[2 * k + 1]};
    const BlockOut o = (k < nb ? f.block : f.rest)(p);
    y0[2 * k] = o.y[0], y0[2 * k + 1] = o.y[1], y1[2 * k] = o.y[2], y1[2 * k + 1] = o.y[3], u[k] = o.u, v[k] = o.v;
  }
}
// Form of pixel i of a row of width w (chroma per pair).
inline InvF invForm(const Inv& f, int i, int w) {
  // The lone test must come first, because the index of that pixel's pair lies past the whole
  // pairs that the split counts.
  if ((w & 1) && i == w - 1) return f.lone;
  return (i / 2 < f.split(w / 2)) ? f.block : f.rest;
}

}  // namespace ref42

#endif  // OVK_TESTS_COLOR_YUV42X_REF_H
