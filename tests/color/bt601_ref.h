// Plain reference forms of the BT.601 fixed-point models, written from their
// definitions with explicit floor divisions, and a harness that stores a
// logical RGBA image in any 4:4:4 layout of the color library.
#ifndef OVK_TESTS_COLOR_BT601_REF_H
#define OVK_TESTS_COLOR_BT601_REF_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovktypes.h"

namespace ref {

using Px = std::array<int, 3>;
using Form = Px (*)(int, int, int);

// Gives the expected bytes of color conversions between RGB and YUV or YCbCr. Each small function
// maps one pixel with integer arithmetic, and they differ in coefficients, in where they floor and
// in whether they round, so even close ones are not interchangeable. Operand stores a test image
// in some channel layout and addresses it by logical channel. A RefPlan names the forms for the
// left and right part of each row, and expect applies it from one Operand to another.
inline long long fl(long long num, long long den) {
  long long q = num / den;
  // Division truncates toward zero, so an inexact negative quotient is one too high: -1 / 2 gives
  // 0 and is corrected to -1, while -4 / 2 stays -2.
  if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
  return q;
}
inline int sat(long long x) { return static_cast<int>(std::min<long long>(255, std::max<long long>(0, x))); }
inline int flI(long long num, long long den) { return static_cast<int>(fl(num, den)); }

// RGB to YUV.
inline Px fy1t(int r, int g, int b) {
  const long long s = 19595LL * r + 38470LL * g + 7471LL * b;
  // U needs no clamp, as it stays within 16 and 239. V does: pure red gives 156 + 128 = 284.
  return {flI(s, 65536), flI(-9633LL * r - 18939LL * g + 28573LL * b, 65536) + 128,
          sat(fl(40304LL * r - 33750LL * g - 6554LL * b, 65536) + 128)};
}
inline Px fy1r(int r, int g, int b) {
  Px p = fy1t(r, g, b);
  // Only the luma differs from fy1t. Blue 5 alone gives 37355 / 65536, which is 0 there and 1
  // here.
  p[0] = flI(19595LL * r + 38470LL * g + 7471LL * b + 32768, 65536);
  return p;
}
inline Px fy2(int r, int g, int b) {
  // Each product is floored before the sum, and the weights add up to 65535, so white comes out as
  // 254, not 255.
  return {flI(fl(19595LL * r, 256) + fl(38469LL * g, 256) + fl(7471LL * b, 256), 256),
          sat(fl(fl(-4816LL * r, 512) + fl(-9469LL * g, 512) + fl(14286LL * b, 512), 64) + 128),
          sat(fl(fl(20152LL * r, 512) + fl(-16875LL * g, 512) + fl(-3276LL * b, 512), 64) + 128)};
}
inline Px fy3(int r, int g, int b) {
  return {flI(19595LL * r + 38469LL * g + 7471LL * b, 65536), flI(-4816LL * r - 9469LL * g + 14286LL * b, 32768) + 128,
          sat(fl(20152LL * r - 16875LL * g - 3276LL * b, 32768) + 128)};
}
template <bool kRound>
inline Px fy4(int r, int g, int b) {
  // d sets how an exact half in the colour differences is rounded: up with 32768, down with 32767.
  const long long s = 19595LL * r + 38470LL * g + 7471LL * b, d = kRound ? 32768 : 32767;
  const long long db = fl(65536LL * b - s + d, 65536), dr = fl(65536LL * r - s + d, 65536);
  return {flI(s + (kRound ? 32768 : 0), 65536), flI(db * 32244, 65536) + 128, sat(fl(dr * 57475, 65536) + 128)};
}
inline Px fy5(int r, int g, int b) {
  // t is twice the luma plus 1, so halving it rounds. The chroma uses t with that 1 included,
  // which turns black into (0, 127, 127).
  const long long t = fl(9798LL * r, 16384) + fl(19235LL * g, 16384) + fl(3736LL * b, 16384) + 1;
  return {flI(t, 2), sat(fl((2 * b - t) * 16121, 65536) + 128), sat(fl((2 * r - t) * 28737, 65536) + 128)};
}

// YUV to RGB.
inline Px iy1(int y, int U, int V) {
  const long long u = U - 128, v = V - 128;
  // Flooring makes the steps around 128 uneven: V = 129 adds 1 to red, V = 127 takes 2 away.
  return {sat(y + fl(9339 * v, 8192)), sat(y + fl(-3228 * u, 8192) + fl(-4760 * v, 8192)), sat(y + fl(16646 * u, 8192))};
}
inline Px iy2(int y, int U, int V) {
  const long long u = U - 128, v = V - 128;
  // Carries one fraction bit: the sum is kept doubled and halved at the end.
  return {sat(fl(2 * y + fl(9338 * v, 4096), 2)), sat(fl(2 * y + fl(-3227 * u, 4096) + fl(-4759 * v, 4096), 2)),
          sat(fl(2 * y + fl(16645 * u, 4096), 2))};
}
inline Px iy3(int y, int U, int V) {
  const long long u = U - 128, v = V - 128;
  // Green subtracts floored products, which is not the same as adding floored negative ones: for v
  // = 1 the term is -4, where fl(-2380, 512) would be -5.
  return {sat(fl(8 * y + fl(4669 * v, 512) + 4, 8)), sat(fl(8 * y - fl(2380 * v, 512) - fl(1614 * u, 512) + 4, 8)),
          sat(fl(8 * y + fl(8323 * u, 512) + 4, 8))};
}
inline Px iy4(int y, int U, int V) {
  const long long u = U - 128, v = V - 128, Y = 65536LL * y;
  // Red and blue are rounded, green is only floored.
  return {sat(fl(Y + 74711 * v + 32768, 65536)), sat(fl(Y - 25821 * u - 38076 * v, 65536)),
          sat(fl(Y + 133169 * u + 32768, 65536))};
}
inline Px iy5(int y, int U, int V) {
  const long long u = U - 128, v = V - 128, Y = 65536LL * y;
  return {sat(fl(Y + 74710 * v, 65536)), sat(fl(Y - 25820 * u - 38075 * v, 65536)), sat(fl(Y + 133168 * u, 65536))};
}
inline Px iy6(int y, int U, int V) {
  Px p = iy4(y, U, V);
  // Replaces green with the rounded value. For y = 100, U = 129, V = 128 this gives 100, where iy4
  // gives 99.
  p[1] = sat(fl(65536LL * y - 25821LL * (U - 128) - 38076LL * (V - 128) + 32768, 65536));
  return p;
}
inline Px iy7two(int y, int u, int v) {
  // U and V come in without subtracting 128; the constants absorb it. The small extra chroma terms
  // matter: grey 100 gives blue 100 here but 99 in iy7one.
  return {sat(fl(64LL * y + 73 * v - 9339, 64)), sat(fl(1024 * (64LL * y - 25 * u - 37 * v + 7987) - 256 * u - 128 * v, 65536)),
          sat(fl(1024 * (64LL * y + 130 * u - 16678) + 254 * u + 127 * v, 65536))};
}
inline Px iy7one(int y, int u, int v) {
  return {sat(fl(64LL * y + 73 * v - 9339, 64)), sat(fl(64LL * y - 25 * u - 37 * v + 7987, 64)),
          sat(fl(64LL * y + 130 * u - 16678, 64))};
}

// RGB to YCbCr.
inline Px fc1(int r, int g, int b) {
  // Each constant holds offset and rounding together: 1081344 is 16 * 65536 + 32768 and 8421376 is
  // 128 * 65536 + 32768. White gives a luma of 235.
  return {flI(16843LL * r + 33030LL * g + 6423LL * b + 1081344, 65536),
          flI(-9699LL * r - 19071LL * g + 28770LL * b + 8421376, 65536),
          flI(28770LL * r - 24117LL * g - 4653LL * b + 8421376, 65536)};
}
inline Px fc2(int r, int g, int b) {
  // Here the offsets are scaled by 128: 2112 is 16 * 128 + 64 and 16448 is 128 * 128 + 64.
  return {flI(fl(8422LL * r, 256) + fl(16515LL * g, 256) + fl(3212LL * b, 256) + 2112, 128),
          sat(fl(fl(-9699LL * r, 512) + fl(-19071LL * g, 512) + fl(28770LL * b, 512) + 16448, 128)),
          sat(fl(fl(28770LL * r, 512) + fl(-24117LL * g, 512) + fl(-4653LL * b, 512) + 16448, 128))};
}
inline Px fc3(int r, int g, int b) {
  // Adding 128 after the division equals adding 128 * 128 before it, so the chroma matches fc2 and
  // only the luma differs.
  return {flI(fl(16843LL * r, 256) + fl(33030LL * g, 256) + fl(6423LL * b, 256) + 128, 256) + 16,
          sat(fl(fl(-9699LL * r, 512) + fl(-19071LL * g, 512) + fl(28770LL * b, 512) + 64, 128) + 128),
          sat(fl(fl(28770LL * r, 512) + fl(-24117LL * g, 512) + fl(-4653LL * b, 512) + 64, 128) + 128)};
}

// YCbCr to RGB.
inline Px ic1(int Y, int Cb, int Cr) {
  // yq has three fraction bits, and the 4 below rounds them. Y = 235 gives 2039, then 2043 / 8,
  // which is 255.
  const long long yq = fl(4769LL * (Y - 16), 512), cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(yq + fl(6537 * cr, 512) + 4, 8)), sat(fl(yq - (fl(1605 * cb, 512) + fl(3330 * cr, 512)) + 4, 8)),
          sat(fl(yq + fl(8263 * cb, 512) + 4, 8))};
}
inline Px ic2(int Y, int Cb, int Cr) {
  const long long yq = fl(9535LL * (Y - 16), 512), cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(yq + fl(13074 * cr, 512) + 8, 16)), sat(fl(yq - (fl(6660 * cr, 512) + fl(3211 * cb, 512)) + 8, 16)),
          sat(fl(yq + fl(16523 * cb, 512) + 8, 16))};
}
inline Px ic3(int Y, int Cb, int Cr) {
  // Four fraction bits as in ic2, but dropped without rounding: neutral white at Y = 235 gives 254
  // here and 255 there.
  const long long yq = fl(9536LL * (Y - 16), 512), cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(yq + fl(13074 * cr, 512), 16)), sat(fl(yq + fl(-6660 * cr, 512) + fl(-3203 * cb, 512), 16)),
          sat(fl(yq + fl(16523 * cb, 512), 16))};
}
inline Px ic4(int Y, int Cb, int Cr) {
  const long long y = Y - 16, cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(76282 * y + 104593 * cr + 32768, 65536)), sat(fl(76282 * y - 25689 * cb - 53279 * cr + 32768, 65536)),
          sat(fl(76282 * y + 132184 * cb + 32768, 65536))};
}
inline Px ic5(int Y, int Cb, int Cr) {
  const long long y = Y - 16, cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(76284 * y + 104595 * cr + 32768, 65536)), sat(fl(76284 * y - 25690 * cb - 53281 * cr + 32768, 65536)),
          sat(fl(76284 * y + 132186 * cb + 32768, 65536))};
}
inline Px ic6(int Y, int Cb, int Cr) {
  // The coefficients of ic5 without its rounding term, so neutral white gives 254, not 255.
  const long long y = Y - 16, cb = Cb - 128, cr = Cr - 128;
  return {sat(fl(76284 * y + 104595 * cr, 65536)), sat(fl(76284 * y - 25690 * cb - 53281 * cr, 65536)),
          sat(fl(76284 * y + 132186 * cb, 65536))};
}

// ---- layouts ---------------------------------------------------------------

enum class Lay { C3, AC4, P3, P4, C4, C3Bgr, C4Bgr };

inline int planesOf(Lay l) { return l == Lay::P3 ? 3 : (l == Lay::P4 ? 4 : 1); }
inline int bppOf(Lay l) {
  return (l == Lay::C3 || l == Lay::C3Bgr) ? 3 : ((l == Lay::AC4 || l == Lay::C4 || l == Lay::C4Bgr) ? 4 : 1);
}

// An image operand in one layout: guarded planes (or one interleaved buffer)
// with `pad` bytes after every row.
struct Operand {
  Operand(Lay lay, int w, int h, int pad, std::uint64_t seed)
      : lay(lay), w(w), h(h), step(w * bppOf(lay) + pad) {
    for (int p = 0; p < planesOf(lay); ++p) {
      bufs.emplace_back(std::make_unique<ovktest::Guarded<std::uint8_t>>(static_cast<std::size_t>(step) * h));
      if (seed != 0) {
        // Each plane gets its own seed, so planes mixed up by a conversion do not look alike.
        auto bytes = ovktest::uniform<std::uint8_t>(bufs.back()->size(), 0, 255, seed + p);
        bufs.back()->assign(bytes);
      }  // else left as mapped: zero
      ptrs[p] = bufs.back()->data();
    }
    bpp = bppOf(lay);
    for (int c = 0; c < 4; ++c) {
      const bool planar = planesOf(lay) > 1;
      const bool bgr = lay == Lay::C3Bgr || lay == Lay::C4Bgr;
      // In a three-plane layout channel 3 falls back to plane 2, so it must not be written as
      // alpha.
      plane[c] = planar ? std::min(c, planesOf(lay) - 1) : 0;
      // In BGR order channel 0 is at byte 2 and channel 2 at byte 0; alpha stays at byte 3.
      off[c] = planar ? 0 : (bgr && c < 3 ? 2 - c : c);
    }
  }
  std::uint8_t* ptr() { return ptrs[0]; }
  std::uint8_t** planes() { return ptrs; }
  // x counts bytes here, while in chan it counts pixels.
  std::uint8_t* at(int p, int y, int x) { return ptrs[p] + static_cast<std::size_t>(y) * step + x; }
  // Channel c (0..3) of pixel (x, y), channels in the model's order.
  std::uint8_t& chan(int y, int x, int c) {
    return ptrs[plane[c]][static_cast<std::size_t>(y) * step + static_cast<std::size_t>(bpp) * x + off[c]];
  }
  std::vector<std::uint8_t> bytes() const {
    std::vector<std::uint8_t> all;
    for (const auto& b : bufs) {
      auto v = b->vec();
      all.insert(all.end(), v.begin(), v.end());
    }
    return all;
  }
  // Index of the first byte that differs from another operand's, or -1.
  long long firstDiff(const Operand& o) const {
    // The index runs on across planes: byte 5 of the second 1000-byte plane is 1005. Both operands
    // need the same layout and dimensions, since this one's sizes drive the loop.
    long long base = 0;
    for (std::size_t p = 0; p < bufs.size(); ++p) {
      const std::uint8_t *a = bufs[p]->data(), *b = o.bufs[p]->data();
      const std::size_t n = bufs[p]->size();
      if (std::memcmp(a, b, n) != 0)
        for (std::size_t i = 0; i < n; ++i)
          if (a[i] != b[i]) return base + static_cast<long long>(i);
      base += static_cast<long long>(n);
    }
    return -1;
  }
  void snapshot() {
    for (auto& b : bufs) b->snapshot();
  }
  bool unchanged() const {
    for (const auto& b : bufs)
      if (!b->unchanged()) return false;
    return true;
  }
  Lay lay;
  int w, h, step;
  std::vector<std::unique_ptr<ovktest::Guarded<std::uint8_t>>> bufs;
  std::uint8_t* ptrs[4] = {nullptr, nullptr, nullptr, nullptr};
  int bpp = 1, plane[4] = {}, off[4] = {};
};

// Per row: the first n(w) pixels take the block form, the rest the tail form.
using SplitFn = int (*)(int);
inline int none(int) { return 0; }
inline int all(int w) { return w; }
inline int by4(int w) { return w / 4 * 4; }
inline int by8(int w) { return w / 8 * 8; }
inline int by16(int w) { return w / 16 * 16; }
// 16-pixel blocks, then one step of 4 (w mod 16 of 4..7 or 12..15) or 8 (8..11).
inline int by16then4or8(int w) {
  // The 4 bit is tested first: width 29 leaves 13 and gives 20, width 26 leaves 10 and gives 24.
  const int r = w % 16;
  return w / 16 * 16 + ((r & 4) ? 4 : ((r & 8) ? 8 : 0));
}

// What the destination alpha receives in a region.
enum class Al { Keep, Zero, Value, Source };

struct RefPlan {
  Form block, tail;
  SplitFn split;
  Al blockAlpha = Al::Keep, tailAlpha = Al::Keep;
};

// Expected destination bytes of one call, rows y0 to y1: dst holds the
// destination before the call and is changed in place.
inline void expectRows(const RefPlan& p, Operand& src, Operand& dst, std::uint8_t alpha, int y0, int y1) {
  const int n = p.split(src.w);
  // Without a fourth channel, writing channel 3 would hit the next pixel in C3 or the third plane
  // in P3.
  const bool four = dst.lay == Lay::AC4 || dst.lay == Lay::C4 || dst.lay == Lay::C4Bgr || dst.lay == Lay::P4;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < src.w; ++x) {
      const bool blk = x < n;
      // All three results exist before the first write, so the same Operand may be source and
      // destination.
      const Px v = (blk ? p.block : p.tail)(src.chan(y, x, 0), src.chan(y, x, 1), src.chan(y, x, 2));
      for (int c = 0; c < 3; ++c) dst.chan(y, x, c) = static_cast<std::uint8_t>(v[c]);
      if (four) {
        const Al a = blk ? p.blockAlpha : p.tailAlpha;
        if (a == Al::Zero) dst.chan(y, x, 3) = 0;
        if (a == Al::Value) dst.chan(y, x, 3) = alpha;
        if (a == Al::Source) dst.chan(y, x, 3) = src.chan(y, x, 3);
      }
    }
}

// The whole image; large images are split over four threads by rows.
inline void expect(const RefPlan& p, Operand& src, Operand& dst, std::uint8_t alpha) {
  const long long pixels = static_cast<long long>(src.w) * src.h;
  // Exactly 1048576 pixels still run as one part.
  const int parts = pixels > (1 << 20) ? 4 : 1;
  std::vector<std::thread> th;
  for (int t = 0; t < parts; ++t)
    th.emplace_back([&, t] { expectRows(p, src, dst, alpha, src.h * t / parts, src.h * (t + 1) / parts); });
  for (auto& t : th) t.join();
}

}  // namespace ref

#endif  // OVK_TESTS_COLOR_BT601_REF_H
