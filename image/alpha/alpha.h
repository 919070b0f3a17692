// Alpha compositing: source 1 (upper) placed on source 2 (lower) by Over,
// In, Out, Atop, Xor or Plus, plain (colours times their own alpha) or
// premultiplied (AlphaOp 6..11). Results are premultiplied. This header
// holds the check order and the row drivers shared by every element type
// (alpha16u.h, constant.h, premul.h, formula.h build on them) and the 8u
// arithmetic, limited to 255.
//
// The 8u integer arithmetic is fixed to the bit: div255 is the rounded
// x / 255; div255Sq and div255SqTail are the two approximations of x / 65025
// of the three-factor products (the second ends the rows of the planar
// kernels). The vector kernels compute the same values at every position.
#ifndef OVK_IMAGE_ALPHA_ALPHA_H
#define OVK_IMAGE_ALPHA_ALPHA_H

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "image/frame/move.h"
#include "ovktypes.h"

namespace ovk::image::alpha {

namespace hn = hwy::HWY_NAMESPACE;

enum Op { kOver, kIn, kOut, kAtop, kXor, kPlus };

// Nearest x / 255 (no ties: 255 is odd), limited to 255; x <= 65535 after
// the callers' own limit.
inline std::uint32_t div255(std::uint32_t x) {
  std::uint32_t t = x + 128;
  if (t > 65535) t = 65535;
  std::uint32_t u = t + (t >> 8);
  if (u > 65535) u = 65535;
  return u >> 8;
}

inline std::uint32_t div255Sq(std::uint32_t q) {
  const std::uint32_t lo = q & 0xFFFF, hi = q >> 16;
  std::uint32_t r = hi + (lo >> 15);
  if (r >= 128) ++r;
  std::uint32_t w = (512 * r + (lo >> 7)) & 0xFFFF;
  w = w >= r ? w - r : 0;
  w = (w + lo) & 0xFFFF;
  if (static_cast<std::int16_t>(lo) > static_cast<std::int16_t>(w)) ++r;
  return r < 255 ? r : 255;
}

inline std::uint32_t div255SqTail(std::uint32_t q) {
  const std::uint32_t t = q + 32768;
  const std::uint32_t v = (t + (t >> 7) - (t >> 16)) >> 16;
  return v < 255 ? v : 255;
}

// The plain Over's inner term: A2 X2 (255 - A1) / 255 rounded exactly, and
// the scalar row end's variant.
inline std::uint32_t overInner(std::uint32_t p) { return (p + 127) / 255; }
inline std::uint32_t overInnerTail(std::uint32_t p) {
  const std::uint32_t u = p + 128;
  return (u + (u >> 8)) >> 8;
}

inline std::uint32_t lim(std::uint32_t x) { return x < 65535 ? x : 65535; }

// One sample: x1, x2 colours, a1, a2 alphas. kTail selects the scalar
// variants that end a planar row.
template <int kOp, bool kPremul, bool kTail = false>
inline std::uint8_t sample(std::uint32_t x1, std::uint32_t a1, std::uint32_t x2, std::uint32_t a2) {
  const std::uint32_t n1 = 255 - a1, n2 = 255 - a2;
  std::uint32_t d;
  if constexpr (kPremul) {
    if constexpr (kOp == kOver) d = x1 + div255(n1 * x2);
    if constexpr (kOp == kIn) d = div255(x1 * a2);
    if constexpr (kOp == kOut) d = div255(x1 * n2);
    if constexpr (kOp == kAtop) d = div255(lim(x1 * a2 + n1 * x2));
    if constexpr (kOp == kXor) d = div255(lim(x1 * n2 + n1 * x2));
    if constexpr (kOp == kPlus) d = x1 + x2;
  } else {
    auto sq = [](std::uint32_t q) { return kTail ? div255SqTail(q) : div255Sq(q); };
    if constexpr (kOp == kOver) {
      const std::uint32_t p = a2 * x2 * n1;
      d = div255(a1 * x1 + (kTail ? overInnerTail(p) : overInner(p)));
    }
    if constexpr (kOp == kIn) d = sq(a1 * x1 * a2);
    if constexpr (kOp == kOut) d = sq(a1 * x1 * n2);
    if constexpr (kOp == kAtop) d = sq(a1 * x1 * a2 + a2 * x2 * n1);
    if constexpr (kOp == kXor) d = sq(a1 * x1 * n2 + a2 * x2 * n1);
    if constexpr (kOp == kPlus) d = div255(lim(a1 * x1 + a2 * x2));
  }
  return static_cast<std::uint8_t>(d < 255 ? d : 255);
}

// Byte shuffles within 128-bit blocks for four-byte pixels: alpha puts
// each pixel's alpha in the low byte of both its 16-bit lanes (high bytes
// zero), alpha257 in both bytes (the alpha times 257).
struct AlphaShuffles {
  alignas(64) std::uint8_t alpha[64], alpha257[64];
  constexpr AlphaShuffles() : alpha(), alpha257() {
    for (int i = 0; i < 64; ++i) {
      const std::uint8_t at = static_cast<std::uint8_t>(((i & 15) & ~3) | 3);
      alpha[i] = i % 2 == 0 ? at : 0x80;
      alpha257[i] = at;
    }
  }
};
inline constexpr AlphaShuffles kAlphaShuffles{};

// Interleaved 8u pixels in full vectors without widening across lanes: the
// bytes of a vector seen as 16-bit lanes split into their even (low) and odd
// (high) bytes, each half computed in 16-bit lanes, the halves joined back.
// A pixel is two 16-bit lanes (c0 c1, c2 alpha).
struct Bytes8u {
  hn::ScalableTag<std::uint8_t> d8;
  hn::Repartition<std::uint16_t, decltype(d8)> d16;
  hn::Repartition<std::uint32_t, decltype(d8)> d32;
  using V8 = hn::Vec<decltype(d8)>;
  using V16 = hn::Vec<decltype(d16)>;
  std::int64_t lanes() const { return static_cast<std::int64_t>(hn::Lanes(d8)); }
  V16 even(V8 v) const { return hn::And(hn::BitCast(d16, v), hn::Set(d16, std::uint16_t{0x00FF})); }
  V16 odd(V8 v) const { return hn::ShiftRight<8>(hn::BitCast(d16, v)); }
  V8 join(V16 e, V16 o) const { return hn::BitCast(d8, hn::Or(e, hn::ShiftLeft<8>(o))); }
  V16 alpha(V8 v) const { return hn::BitCast(d16, hn::TableLookupBytesOr0(v, hn::Load(d8, kAlphaShuffles.alpha))); }
  // 257 (255 - alpha) per lane: the complement of the alpha in both bytes.
  V16 alphaComplement257(V8 v) const {
    return hn::BitCast(d16, hn::Not(hn::TableLookupBytesOr0(v, hn::Load(d8, kAlphaShuffles.alpha257))));
  }
  // The odd byte of each pixel's second lane (the alpha byte) set to 255.
  V16 fullAlphaByte(V16 o) const { return hn::Or(o, hn::BitCast(d16, hn::Set(d32, 0x00FF0000u))); }
  // Nearest t / 255 for t + 128 <= 65535: (u + (u >> 8)) >> 8 with
  // u = t + 128, which equals (257 u) >> 16, the high half of one multiply,
  // for every 16-bit u.
  V16 div255(V16 t) const {
    const auto u = hn::Add(t, hn::Set(d16, std::uint16_t{128}));
    return hn::MulHigh(u, hn::Set(d16, std::uint16_t{257}));
  }
};

// The factors of one operation, per 16-bit lane: the alphas (per pixel, or
// constants broadcast), their complements, the alpha products that weigh
// source 1 (c1) and source 2 (c2) in the plain three-factor forms, and
// k = 257 (255 - a1) for the plain Over's inner quotient.
struct Factors8u {
  Bytes8u::V16 a1, a2, n1, n2, c1, c2, k;
};
template <int kOp>
inline Factors8u factors8u(const Bytes8u& b, Bytes8u::V16 a1, Bytes8u::V16 a2) {
  const auto full = hn::Set(b.d16, std::uint16_t{255});
  const auto n1 = hn::Sub(full, a1), n2 = hn::Sub(full, a2);
  return {a1, a2, n1, n2, hn::Mul(a1, kOp == kOut || kOp == kXor ? n2 : a2), hn::Mul(a2, n1),
          hn::Mul(n1, hn::Set(b.d16, std::uint16_t{257}))};
}

// One half of a vector of 8u samples p (upper) and q (lower), in 16-bit
// lanes, by the integer arithmetic of sample() at every position (the
// scalar row ends are not vector work). Three-factor products are carried
// as the 16-bit halves of their 32-bit values: div255Sq and the plain
// Over's exactly rounded inner quotient R run on those halves (R from
// P * 257 (255 - a1), P = a2 q: hi + lo / 32768, plus one when lo >
// (R + lo) mod 2^16 as signed 16-bit numbers). Sums that the scalar path
// limits to 65535 saturate. Results 0..255.
template <int kOp, bool kPremul>
inline Bytes8u::V16 lanes8u(const Bytes8u& b, const Factors8u& f, Bytes8u::V16 p, Bytes8u::V16 q) {
  using V16 = Bytes8u::V16;
  const hn::RebindToSigned<decltype(b.d16)> di;
  const V16 full = hn::Set(b.d16, std::uint16_t{255}), round = hn::Set(b.d16, std::uint16_t{128});
  auto satDiv = [&](V16 t) {
    const auto u = hn::SaturatedAdd(t, round);
    return hn::Min(hn::ShiftRight<8>(hn::SaturatedAdd(u, hn::ShiftRight<8>(u))), full);
  };
  auto ones = [&](auto mask) { return hn::BitCast(b.d16, hn::VecFromMask(di, mask)); };  // -1 where set
  auto div255Sq = [&](V16 lo, V16 hi) {
    auto r = hn::Add(hi, hn::ShiftRight<15>(lo));
    r = hn::Add(r, hn::ShiftRight<7>(r));  // one more from 128 on (r <= 253 here)
    auto w = hn::Add(hn::ShiftLeft<9>(r), hn::ShiftRight<7>(lo));
    w = hn::Add(hn::SaturatedSub(w, r), lo);
    r = hn::Sub(r, ones(hn::Gt(hn::BitCast(di, lo), hn::BitCast(di, w))));
    return hn::Min(r, full);
  };
  if constexpr (kPremul) {
    if constexpr (kOp == kOver) return hn::Min(hn::Add(p, b.div255(hn::Mul(f.n1, q))), full);
    if constexpr (kOp == kIn) return b.div255(hn::Mul(f.a2, p));
    if constexpr (kOp == kOut) return b.div255(hn::Mul(f.n2, p));
    if constexpr (kOp == kAtop) return satDiv(hn::SaturatedAdd(hn::Mul(f.a2, p), hn::Mul(f.n1, q)));
    if constexpr (kOp == kXor) return satDiv(hn::SaturatedAdd(hn::Mul(f.n2, p), hn::Mul(f.n1, q)));
    if constexpr (kOp == kPlus) return hn::Min(hn::Add(p, q), full);
  } else {
    if constexpr (kOp == kPlus) return satDiv(hn::SaturatedAdd(hn::Mul(f.a1, p), hn::Mul(f.a2, q)));
    if constexpr (kOp == kOver) {
      const auto pq = hn::Mul(f.a2, q);
      const auto lo = hn::Mul(pq, f.k), hi = hn::MulHigh(pq, f.k);
      auto r = hn::Add(hi, hn::ShiftRight<15>(lo));
      r = hn::Sub(r, ones(hn::Gt(hn::BitCast(di, lo), hn::BitCast(di, hn::Add(r, lo)))));
      return b.div255(hn::Add(hn::Mul(f.a1, p), r));  // a1 p + R <= 65025
    }
    if constexpr (kOp == kIn || kOp == kOut) return div255Sq(hn::Mul(f.c1, p), hn::MulHigh(f.c1, p));
    if constexpr (kOp == kAtop || kOp == kXor) {
      const auto lo1 = hn::Mul(f.c1, p), lo2 = hn::Mul(f.c2, q);
      const auto lo = hn::Add(lo1, lo2);
      const auto hi = hn::Add(hn::MulHigh(f.c1, p), hn::MulHigh(f.c2, q));
      return div255Sq(lo, hn::Sub(hi, hn::BitCast(b.d16, hn::VecFromMask(b.d16, hn::Lt(lo, lo1)))));
    }
  }
}

// block(i) at every whole step of n from 0, two at a time (independent
// chains), then one; returns the elements covered.
template <class F>
inline std::int64_t wholeBlocks(std::int64_t n, std::int64_t step, F&& block) {
  std::int64_t i = 0;
  for (; i + 2 * step <= n; i += 2 * step) {
    block(i);
    block(i + step);
  }
  for (; i + step <= n; i += step) block(i);
  return i;
}

// In and Out never read the lower image's samples.
template <int kOp>
constexpr bool kReads2 = kOp != kIn && kOp != kOut;

// Interleaved pixels, whole vectors: both halves with the pixels' alphas;
// the alpha byte with x1 = x2 = 255 for the plain forms (which yields the
// result alpha: a1 + div255(a2 (255 - a1)) for Over, exactly a2 for Atop,
// min(255, a1 + a2) for Plus) and as it stands for the premultiplied forms.
// Returns the pixels done.
template <int kOp, bool kPremul>
inline std::int64_t ac4Vector(const std::uint8_t* s1, const std::uint8_t* s2, std::uint8_t* d, std::int64_t width) {
  const Bytes8u b;
  const std::int64_t n = width * 4, step = b.lanes();
  auto block = [&](std::int64_t i) {
    const auto v1 = hn::LoadU(b.d8, s1 + i), v2 = hn::LoadU(b.d8, s2 + i);
    if constexpr (kPremul && kOp == kPlus) {
      hn::StoreU(hn::SaturatedAdd(v1, v2), b.d8, d + i);
    } else {
      const Factors8u f = factors8u<kOp>(b, b.alpha(v1), b.alpha(v2));
      auto o1 = b.odd(v1), o2 = b.odd(v2);
      if constexpr (!kPremul) {
        o1 = b.fullAlphaByte(o1);
        o2 = b.fullAlphaByte(o2);
      }
      hn::StoreU(b.join(lanes8u<kOp, kPremul>(b, f, b.even(v1), b.even(v2)), lanes8u<kOp, kPremul>(b, f, o1, o2)), b.d8,
                 d + i);
    }
  };
  return wholeBlocks(n, step, block) / 4;
}

// Planar colour rows, whole vectors within len: the alphas from their own
// rows, each half with its own factors. Returns the samples done.
template <int kOp, bool kPremul>
inline std::int64_t planeVector(const std::uint8_t* s1, const std::uint8_t* a1, const std::uint8_t* s2,
                                const std::uint8_t* a2, std::uint8_t* d, std::int64_t len) {
  const Bytes8u b;
  const std::int64_t step = b.lanes();
  std::int64_t i = 0;
  for (; i + step <= len; i += step) {
    const auto v1 = hn::LoadU(b.d8, s1 + i);
    const auto v2 = kReads2<kOp> ? hn::LoadU(b.d8, s2 + i) : hn::Zero(b.d8);
    if constexpr (kPremul && kOp == kPlus) {
      hn::StoreU(hn::SaturatedAdd(v1, v2), b.d8, d + i);
    } else {
      const auto w1 = hn::LoadU(b.d8, a1 + i), w2 = hn::LoadU(b.d8, a2 + i);
      const auto e = lanes8u<kOp, kPremul>(b, factors8u<kOp>(b, b.even(w1), b.even(w2)), b.even(v1), b.even(v2));
      const auto o = lanes8u<kOp, kPremul>(b, factors8u<kOp>(b, b.odd(w1), b.odd(w2)), b.odd(v1), b.odd(v2));
      hn::StoreU(b.join(e, o), b.d8, d + i);
    }
  }
  return i;
}

// Interleaved four-channel rows: colours by the operation, the alpha byte by
// the same formula with the samples replaced (plain: 255; premultiplied: the
// alphas themselves).
template <int kOp, bool kPremul>
void rowAC4(const std::uint8_t* s1, const std::uint8_t* s2, std::uint8_t* d, std::int64_t width) {
  std::int64_t x = ac4Vector<kOp, kPremul>(s1, s2, d, width);
  for (; x < width; ++x) {
    const std::uint8_t* p = s1 + 4 * x;
    const std::uint8_t* q = s2 + 4 * x;
    const std::uint32_t a1 = p[3], a2 = q[3];
    std::uint8_t out[4];
    for (int c = 0; c < 3; ++c) out[c] = sample<kOp, kPremul>(p[c], a1, q[c], a2);
    if constexpr (kOp == kAtop)
      out[3] = static_cast<std::uint8_t>(a2);
    else if constexpr (kPremul)
      out[3] = sample<kOp, true>(a1, a1, a2, a2);
    else if constexpr (kOp == kOver)
      out[3] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, a1 + div255(a2 * (255 - a1))));
    else if constexpr (kOp == kPlus)
      out[3] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, a1 + a2));
    else
      out[3] = sample<kOp, false>(255, a1, 255, a2);
    std::memcpy(d + 4 * x, out, 4);
  }
}

// Planar colour rows: alphas from their own rows; the last len mod 4
// samples take the scalar variants of the plain arithmetic.
template <int kOp, bool kPremul>
void rowC1(const std::uint8_t* s1, const std::uint8_t* a1, const std::uint8_t* s2, const std::uint8_t* a2,
           std::uint8_t* d, std::int64_t len) {
  const std::int64_t body = len - len % 4;
  std::int64_t i = planeVector<kOp, kPremul>(s1, a1, s2, a2, d, body);
  auto q = [&](std::int64_t k) -> std::uint32_t { return kReads2<kOp> ? s2[k] : 0; };
  for (; i < body; ++i) d[i] = sample<kOp, kPremul>(s1[i], a1[i], q(i), a2[i]);
  for (i = body; i < len; ++i) d[i] = sample<kOp, kPremul, true>(s1[i], a1[i], q(i), a2[i]);
}

// Rows whose values are their own alpha: premultiplied with x = a (Atop
// copies source 2, Plus adds with saturation).
template <int kOp>
void rowAC1(const std::uint8_t* s1, const std::uint8_t* s2, std::uint8_t* d, std::int64_t len) {
  if constexpr (kOp == kAtop) {
    std::memmove(d, s2, static_cast<std::size_t>(len));
  } else {
    rowC1<kOp, true>(s1, s1, s2, s2, d, len);
  }
}

// Row kernels of the per-pixel-alpha drivers, for any element type:
// interleaved or one-channel rows (s1, s2, d, pixels) and planar colour rows
// (s1, a1, s2, a2, d, len). Tables hold twelve entries indexed by AlphaOp.
template <class T>
using RowPix = void (*)(const T*, const T*, T*, std::int64_t);
template <class T>
using RowPlane = void (*)(const T*, const T*, const T*, const T*, T*, std::int64_t);

using RowAC4 = RowPix<std::uint8_t>;
using RowC1 = RowPlane<std::uint8_t>;

constexpr RowAC4 kAC4[12] = {rowAC4<kOver, false>, rowAC4<kIn, false>, rowAC4<kOut, false>, rowAC4<kAtop, false>,
                             rowAC4<kXor, false>,  rowAC4<kPlus, false>, rowAC4<kOver, true>, rowAC4<kIn, true>,
                             rowAC4<kOut, true>,   rowAC4<kAtop, true>, rowAC4<kXor, true>,  rowAC4<kPlus, true>};
constexpr RowC1 kC1[12] = {rowC1<kOver, false>, rowC1<kIn, false>, rowC1<kOut, false>, rowC1<kAtop, false>,
                           rowC1<kXor, false>,  rowC1<kPlus, false>, rowC1<kOver, true>, rowC1<kIn, true>,
                           rowC1<kOut, true>,   rowC1<kAtop, true>, rowC1<kXor, true>,  rowC1<kPlus, true>};
constexpr RowAC4 kAC1[12] = {rowAC1<kOver>, rowAC1<kIn>, rowAC1<kOut>, rowAC1<kAtop>, rowAC1<kXor>, rowAC1<kPlus>,
                             rowAC1<kOver>, rowAC1<kIn>, rowAC1<kOut>, rowAC1<kAtop>, rowAC1<kXor>, rowAC1<kPlus>};

// Check order of every compositing entry: pointers, size, operation (read
// unsigned, so a negative code fails too); kLast is 11, or 5 where only
// the plain operations are taken.
template <std::uint32_t kLast = 11>
inline StatusCode check(bool pointersOk, ImageSize roi, AlphaOp op) {
  if (!pointersOk) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (static_cast<std::uint32_t>(op) > kLast) return StatusBadAlphaOperation;
  return StatusOk;
}

// All twelve plane pointers of three planar images, in the order s1, s2, d.
template <class A, class B, class C>
inline bool planesOk(A s1, B s2, C d) {
  bool ok = s1 && s2 && d;
  for (int k = 0; ok && k < 4; ++k) ok = s1[k] && s2[k] && d[k];
  return ok;
}

// Interleaved or one-channel images, one row call per row; in place:
// source 2 is the destination. Steps are not checked.
template <class T>
StatusCode images(const RowPix<T> (&table)[12], const T* s1, int s1Step, const T* s2, int s2Step, T* d, int dStep,
                  ImageSize roi, AlphaOp op) {
  const StatusCode st = check(s1 && s2 && d, roi, op);
  if (st != StatusOk) return st;
  const RowPix<T> row = table[op];
  for (std::int64_t y = 0; y < roi.height; ++y) row(rowAt(s1, s1Step, y), rowAt(s2, s2Step, y), rowAt(d, dStep, y), roi.width);
  return StatusOk;
}

// Planar images: three colour planes, then the alpha plane (so source 2's
// alpha is still intact in place while the colours are composited).
template <class T>
StatusCode planes(const RowPlane<T> (&colourTable)[12], const RowPix<T> (&alphaTable)[12], const T* const s1[4],
                  int s1Step, const T* const s2[4], int s2Step, T* const d[4], int dStep, ImageSize roi, AlphaOp op) {
  const StatusCode st = check(planesOk(s1, s2, d), roi, op);
  if (st != StatusOk) return st;
  const RowPlane<T> colour = colourTable[op];
  for (int c = 0; c < 3; ++c)
    for (std::int64_t y = 0; y < roi.height; ++y)
      colour(rowAt(s1[c], s1Step, y), rowAt(s1[3], s1Step, y), rowAt(s2[c], s2Step, y), rowAt(s2[3], s2Step, y),
             rowAt(d[c], dStep, y), roi.width);
  const RowPix<T> alpha = alphaTable[op];
  for (std::int64_t y = 0; y < roi.height; ++y)
    alpha(rowAt(s1[3], s1Step, y), rowAt(s2[3], s2Step, y), rowAt(d[3], dStep, y), roi.width);
  return StatusOk;
}

// The in-place planar form: the lower image's planes as source 2.
template <class T>
StatusCode planesInPlace(const RowPlane<T> (&colourTable)[12], const RowPix<T> (&alphaTable)[12],
                         const T* const s[4], int sStep, T* const sd[4], int sdStep, ImageSize roi, AlphaOp op) {
  const T* lower[4] = {nullptr, nullptr, nullptr, nullptr};
  if (sd != nullptr)
    for (int k = 0; k < 4; ++k) lower[k] = sd[k];
  return planes(colourTable, alphaTable, s, sStep, sd != nullptr ? lower : nullptr, sdStep, sd, sdStep, roi, op);
}

}  // namespace ovk::image::alpha

#endif  // OVK_IMAGE_ALPHA_ALPHA_H
