// 16-bit unsigned alpha compositing with per-pixel alpha, full opacity
// 65535. The premultiplied forms and every Plus are exact integers with the
// rounded division by 65535; the plain Over, In, Out, Atop and Xor are
// single precision (each product rounded as it is formed, the fused
// multiply-adds where written, the last step times k = 32769 * 2^-47, the
// float nearest 1/65535^2), converted in the caller's rounding mode, except
// the last len mod 4 samples of a planar colour row, which take the integer
// formulas. The single-precision paths neither set nor restore MXCSR.
#ifndef OVK_IMAGE_ALPHA_ALPHA16U_H
#define OVK_IMAGE_ALPHA_ALPHA16U_H

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "image/alpha/alpha.h"
#include "signal/frame/element_at.h"

namespace ovk::image::alpha::w16 {

namespace hn = hwy::HWY_NAMESPACE;

using U = std::uint64_t;

// Nearest x / 65535 for x <= 65535^2 (beyond it one short at most).
inline U div65535(U x) {
  const U t = x + 32768;
  return (t + (t >> 16)) >> 16;
}
// Within one of x / 65535^2 for x <= 65535^3; s * 65535^2 gives s.
inline U div65535Sq(U x) {
  const U u = x + (U{1} << 31);
  return (u + (u >> 15) - (u >> 32)) >> 32;
}
inline std::uint16_t sat(U x) { return static_cast<std::uint16_t>(x < 65535 ? x : 65535); }

constexpr float kSq = static_cast<float>(32769.0 * 0x1p-47);  // nearest 1/65535^2
constexpr float kInv = static_cast<float>(65537.0 * 0x1p-32);  // nearest 1/65535

// A float to a sample: the 32-bit conversion in the caller's rounding mode,
// then limited to 0..65535.
inline std::uint16_t toSample(float r) {
  const int v = _mm_cvtss_si32(_mm_set_ss(r));
  return static_cast<std::uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v);
}

// Exact integer forms: premultiplied (every position), plain (Plus
// everywhere, the others at the end of a planar row).
template <int kOp, bool kPremul>
inline std::uint16_t exact(U x1, U a1, U x2, U a2) {
  const U n1 = 65535 - a1, n2 = 65535 - a2;
  if constexpr (kPremul) {
    if constexpr (kOp == kOver) return sat(x1 + div65535(x2 * n1));
    if constexpr (kOp == kIn) return sat(div65535(x1 * a2));
    if constexpr (kOp == kOut) return sat(div65535(x1 * n2));
    if constexpr (kOp == kAtop) return sat(div65535(x1 * a2 + x2 * n1));
    if constexpr (kOp == kXor) return sat(div65535(x1 * n2 + x2 * n1));
    if constexpr (kOp == kPlus) return sat(x1 + x2);
  } else {
    if constexpr (kOp == kOver) return static_cast<std::uint16_t>(div65535(x1 * a1 + div65535(n1 * a2 * x2)));
    if constexpr (kOp == kIn) return static_cast<std::uint16_t>(div65535Sq(x1 * a1 * a2));
    if constexpr (kOp == kOut) return static_cast<std::uint16_t>(div65535Sq(x1 * a1 * n2));
    if constexpr (kOp == kAtop) return static_cast<std::uint16_t>(div65535Sq(a2 * (x1 * a1 + x2 * n1)));
    if constexpr (kOp == kXor) return static_cast<std::uint16_t>(div65535Sq(x1 * a1 * n2 + x2 * a2 * n1));
    if constexpr (kOp == kPlus) return sat(div65535(x1 * a1 + x2 * a2));
  }
}

// The plain single-precision forms with per-pixel alphas; kAC4 selects the
// interleaved grouping of In and Out.
template <int kOp, bool kAC4>
inline std::uint16_t single(float x1, float a1, float x2, float a2) {
  const float n1 = 65535.0f - a1, n2 = 65535.0f - a2;
  float r = 0;
  if constexpr (kOp == kOver) r = std::fma(65535.0f, x1 * a1, n1 * (x2 * a2)) * kSq;
  if constexpr (kOp == kIn) r = (kAC4 ? a1 * (x1 * a2) : (x1 * a1) * a2) * kSq;
  if constexpr (kOp == kOut) r = (kAC4 ? a1 * (n2 * x1) : (x1 * a1) * n2) * kSq;
  if constexpr (kOp == kAtop) r = std::fma(a2, x1 * a1, n1 * (x2 * a2)) * kSq;
  if constexpr (kOp == kXor) r = std::fma(x1 * a1, n2, n1 * (x2 * a2)) * kSq;
  return toSample(r);
}

// One sample of a per-pixel row: kTail selects the integer end of a
// planar row.
template <int kOp, bool kPremul, bool kAC4, bool kTail = false>
inline std::uint16_t sample(std::uint32_t x1, std::uint32_t a1, std::uint32_t x2, std::uint32_t a2) {
  if constexpr (kPremul || kOp == kPlus || kTail)
    return exact<kOp, kPremul>(x1, a1, x2, a2);
  else
    return single<kOp, kAC4>(static_cast<float>(x1), static_cast<float>(a1), static_cast<float>(x2),
                             static_cast<float>(a2));
}

// The plain single-precision forms of interleaved rows in float lanes, a
// pixel per 128-bit block (its alpha broadcast within the block), the alpha
// lanes with the samples taken as 65535; products rounded as formed, MulAdd
// where the formula fuses (a fused multiply-add on the AVX2 and AVX-512
// builds), the conversion in the caller's rounding mode,
// the saturating narrowing doing the limit to 0..65535. Returns the pixels
// done.
template <int kOp>
inline std::int64_t ac4Single(const std::uint16_t* s1, const std::uint16_t* s2, std::uint16_t* d,
                              std::int64_t width) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint16_t, decltype(df)> d16;
  const std::int64_t step = static_cast<std::int64_t>(hn::Lanes(df)), n = 4 * width;
  const auto isAlpha = hn::RebindMask(df, hn::Eq(hn::And(hn::Iota(di, 0), hn::Set(di, 3)), hn::Set(di, 3)));
  const auto full = hn::Set(df, 65535.0f), k = hn::Set(df, kSq);
  std::int64_t i = 0;
  for (; i + step <= n; i += step) {
    const auto v1 = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, s1 + i)));
    const auto v2 = hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d16, s2 + i)));
    const auto a1 = hn::Broadcast<3>(v1), a2 = hn::Broadcast<3>(v2);
    const auto x1 = hn::IfThenElse(isAlpha, full, v1), x2 = hn::IfThenElse(isAlpha, full, v2);
    const auto n1 = hn::Sub(full, a1), n2 = hn::Sub(full, a2);
    std::remove_const_t<decltype(v1)> r;
    if constexpr (kOp == kOver) r = hn::MulAdd(full, hn::Mul(x1, a1), hn::Mul(n1, hn::Mul(x2, a2)));
    if constexpr (kOp == kIn) r = hn::Mul(a1, hn::Mul(x1, a2));
    if constexpr (kOp == kOut) r = hn::Mul(a1, hn::Mul(n2, x1));
    if constexpr (kOp == kAtop) r = hn::MulAdd(a2, hn::Mul(x1, a1), hn::Mul(n1, hn::Mul(x2, a2)));
    if constexpr (kOp == kXor) r = hn::MulAdd(hn::Mul(x1, a1), n2, hn::Mul(n1, hn::Mul(x2, a2)));
    hn::StoreU(hn::DemoteTo(d16, hn::NearestInt(hn::Mul(r, k))), d16, d + i);
  }
  return i / 4;
}

// Interleaved rows: all four elements written; the alpha element takes the
// colour formula with the samples replaced (plain: 65535; premultiplied:
// the alphas).
template <int kOp, bool kPremul>
void rowAC4(const std::uint16_t* s1, const std::uint16_t* s2, std::uint16_t* d, std::int64_t width) {
  std::int64_t x = 0;
  if constexpr (!kPremul && kOp != kPlus) x = ac4Single<kOp>(s1, s2, d, width);
  for (; x < width; ++x) {
    const std::int64_t i = 4 * x;
    const std::uint32_t a1 = loadAt(s1, i + 3), a2 = loadAt(s2, i + 3);
    std::uint16_t out[4];
    for (int c = 0; c < 3; ++c)
      out[c] = sample<kOp, kPremul, true>(loadAt(s1, i + c), a1, kReads2<kOp> ? loadAt(s2, i + c) : 0, a2);
    if constexpr (kPremul)
      out[3] = sample<kOp, true, true>(a1, a1, a2, a2);
    else
      out[3] = sample<kOp, false, true>(65535, a1, 65535, a2);
    for (int c = 0; c < 4; ++c) storeAt(d, i + c, out[c]);
  }
}

// Planar colour rows: the last len mod 4 samples take the integer end.
template <int kOp, bool kPremul>
void rowC1(const std::uint16_t* s1, const std::uint16_t* a1, const std::uint16_t* s2, const std::uint16_t* a2,
           std::uint16_t* d, std::int64_t len) {
  const std::int64_t body = len - len % 4;
  auto x2 = [&](std::int64_t i) -> std::uint32_t { return kReads2<kOp> ? loadAt(s2, i) : 0; };
  for (std::int64_t i = 0; i < body; ++i)
    storeAt(d, i, sample<kOp, kPremul, false>(loadAt(s1, i), loadAt(a1, i), x2(i), loadAt(a2, i)));
  for (std::int64_t i = body; i < len; ++i)
    storeAt(d, i, sample<kOp, kPremul, false, true>(loadAt(s1, i), loadAt(a1, i), x2(i), loadAt(a2, i)));
}

// Alpha-only rows: the premultiplied integer forms with x = a (Atop copies
// source 2, Plus adds with saturation).
template <int kOp>
void rowAC1(const std::uint16_t* s1, const std::uint16_t* s2, std::uint16_t* d, std::int64_t len) {
  if constexpr (kOp == kAtop)
    std::memmove(d, s2, static_cast<std::size_t>(len) * 2);
  else
    for (std::int64_t i = 0; i < len; ++i) {
      const std::uint32_t a = loadAt(s1, i), b = loadAt(s2, i);
      storeAt(d, i, exact<kOp, true>(a, a, b, b));
    }
}

constexpr RowPix<std::uint16_t> kAC4[12] = {
    rowAC4<kOver, false>, rowAC4<kIn, false>, rowAC4<kOut, false>, rowAC4<kAtop, false>,
    rowAC4<kXor, false>,  rowAC4<kPlus, false>, rowAC4<kOver, true>, rowAC4<kIn, true>,
    rowAC4<kOut, true>,   rowAC4<kAtop, true>, rowAC4<kXor, true>,  rowAC4<kPlus, true>};
constexpr RowPlane<std::uint16_t> kC1[12] = {
    rowC1<kOver, false>, rowC1<kIn, false>, rowC1<kOut, false>, rowC1<kAtop, false>,
    rowC1<kXor, false>,  rowC1<kPlus, false>, rowC1<kOver, true>, rowC1<kIn, true>,
    rowC1<kOut, true>,   rowC1<kAtop, true>, rowC1<kXor, true>,  rowC1<kPlus, true>};
constexpr RowPix<std::uint16_t> kAC1[12] = {rowAC1<kOver>, rowAC1<kIn>,  rowAC1<kOut>,  rowAC1<kAtop>,
                                            rowAC1<kXor>,  rowAC1<kPlus>, rowAC1<kOver>, rowAC1<kIn>,
                                            rowAC1<kOut>,  rowAC1<kAtop>, rowAC1<kXor>,  rowAC1<kPlus>};

}  // namespace ovk::image::alpha::w16

#endif  // OVK_IMAGE_ALPHA_ALPHA16U_H
