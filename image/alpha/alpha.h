// 8-bit alpha compositing with per-pixel alpha: source 1 (upper) placed on
// source 2 (lower) by Over, In, Out, Atop, Xor or Plus, plain (colours times
// their own alpha) or premultiplied (AlphaOp 6..11). Results are
// premultiplied and limited to 255.
//
// The integer arithmetic is fixed to the bit: div255 is the rounded x / 255;
// div255Sq and div255SqTail are the two approximations of x / 65025 of the
// three-factor products (the second ends the rows of the planar kernels).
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

// Premultiplied Over of interleaved pixels, every byte by one formula:
// min(255, x1 + div255((255 - a1) x2)), a1 broadcast from the pixel's alpha
// byte (the alpha byte itself follows the same formula). Returns the pixels
// done.
inline std::int64_t overPremulVector(const std::uint8_t* s1, const std::uint8_t* s2, std::uint8_t* d,
                                     std::int64_t width) {
  const hn::ScalableTag<std::uint16_t> dw;
  const hn::Rebind<std::uint8_t, decltype(dw)> d8;
  const std::int64_t bytes = static_cast<std::int64_t>(hn::Lanes(dw));  // bytes per step, whole pixels
  alignas(64) std::uint8_t idx[64];
  for (int i = 0; i < 64; ++i) idx[i] = static_cast<std::uint8_t>((i & ~3) | 3);
  const auto shuf = hn::Load(d8, idx);
  const auto full = hn::Set(dw, std::uint16_t{255}), round = hn::Set(dw, std::uint16_t{128});
  std::int64_t i = 0;
  const std::int64_t n = width * 4;
  auto step = [&](std::int64_t k) {
    const auto v1 = hn::LoadU(d8, s1 + k), v2 = hn::LoadU(d8, s2 + k);
    const auto a1 = hn::PromoteTo(dw, hn::TableLookupBytes(v1, shuf));
    const auto t = hn::Add(hn::Mul(hn::Sub(full, a1), hn::PromoteTo(dw, v2)), round);  // <= 65153
    const auto q = hn::ShiftRight<8>(hn::Add(t, hn::ShiftRight<8>(t)));
    hn::StoreU(hn::SaturatedAdd(v1, hn::DemoteTo(d8, hn::BitCast(hn::RebindToSigned<decltype(dw)>(), q))), d8, d + k);
  };
  for (; i + 2 * bytes <= n; i += 2 * bytes) {
    step(i);
    step(i + bytes);
  }
  for (; i + bytes <= n; i += bytes) step(i);
  return i / 4;
}

// Interleaved four-channel rows: colours by the operation, the alpha byte by
// the same formula with the samples replaced (plain: 255; premultiplied: the
// alphas themselves).
template <int kOp, bool kPremul>
void rowAC4(const std::uint8_t* s1, const std::uint8_t* s2, std::uint8_t* d, std::int64_t width) {
  std::int64_t x = 0;
  if constexpr (kOp == kOver && kPremul) x = overPremulVector(s1, s2, d, width);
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
  for (std::int64_t i = 0; i < body; ++i) d[i] = sample<kOp, kPremul>(s1[i], a1[i], s2[i], a2[i]);
  for (std::int64_t i = body; i < len; ++i) d[i] = sample<kOp, kPremul, true>(s1[i], a1[i], s2[i], a2[i]);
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
