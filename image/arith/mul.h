// Image multiplication: one body over element type and channel layout.
//
// Integer results: the exact product p = a * b times 2^-f rounded half to
// even, saturated to the type. The scale factor picks one class for the
// whole call: 0 plain saturation, 1..kPosTo rounding down-scale, from kPosTo+1
// a zero fill (every product rounds to 0), -kNegTo..-1 saturating up-scale,
// below that the bound (every nonzero product saturates). 32f products are
// single IEEE multiplications in the caller's modes.
#ifndef OVK_IMAGE_ARITH_MUL_H
#define OVK_IMAGE_ARITH_MUL_H

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/colour_store.h"
#include "image/arith/region.h"
#include "core/simd/keep.h"

namespace ovk::image::mul {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;
using region::st;

enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };
enum Class { kPlain, kPos, kNeg, kBound, kFill };

template <class T>
constexpr bool kIsFloat = std::is_floating_point_v<T>;

// Class limits: 65025 * 2^-16 still rounds to 1, 2^30 * 2^-30 is 1, a 16u
// product above 2^31 times 2^-32 is 1; a left shift of 8 (8u), 15 (16s) or
// 16 (16u) saturates every nonzero product.
template <class T>
constexpr bool kIs16u = std::is_same_v<T, std::uint16_t>;
template <class T>
constexpr int kPosTo = sizeof(T) == 1 ? 16 : kIs16u<T> ? 32 : 30;
template <class T>
constexpr int kNegTo = sizeof(T) == 1 ? 7 : kIs16u<T> ? 15 : 14;

template <class T>
constexpr Class classify(int f) {
  if (f == 0) return kPlain;
  if (f > 0) return f > kPosTo<T> ? kFill : kPos;
  return f >= -kNegTo<T> ? kNeg : kBound;
}

template <class T>
inline T sat(std::int64_t v) {
  constexpr std::int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

// p / 2^s rounded half to even (s >= 1), arithmetic shifts.
inline std::int64_t roundShift(std::int64_t p, int s) {
  return (p + ((std::int64_t{1} << (s - 1)) - 1) + ((p >> s) & 1)) >> s;
}

// One exact integer result r scaled by its class.
template <class T, int kCls>
inline T scaleExact(std::int64_t r, int f) {
  if constexpr (kCls == kPlain) return sat<T>(r);
  if constexpr (kCls == kPos) return sat<T>(roundShift(r, f));
  if constexpr (kCls == kNeg) return sat<T>(static_cast<std::int64_t>(sat<T>(r)) * (std::int64_t{1} << -f));
  if constexpr (kCls == kBound || kCls == kFill)
    return r > 0 ? std::numeric_limits<T>::max() : r < 0 ? std::numeric_limits<T>::min() : T(0);
}

template <class T, int kCls>
inline T mulElem(T a, T b, int f) {
  if constexpr (kIsFloat<T>)
    return a * b;
  else
    return scaleExact<T, kCls>(static_cast<std::int64_t>(a) * b, f);
}

// Lanes that hold every product exactly: 8u products fit 16 unsigned bits,
// 16s products 32 signed bits, 16u products 32 unsigned bits.
template <class T>
using Wide = std::conditional_t<sizeof(T) == 1, std::uint16_t, std::conditional_t<kIs16u<T>, std::uint32_t, std::int32_t>>;

// Narrows wide lanes already clamped below the type's maximum (8u) or
// saturates them (16s) into T.
template <class DT, class V>
inline auto narrow(DT t, V w) {
  using T = hn::TFromD<DT>;
  if constexpr (sizeof(T) == 1) {
    const hn::Rebind<std::int16_t, DT> di;
    return hn::DemoteTo(t, hn::BitCast(di, w));
  } else if constexpr (kIs16u<T>) {
    const hn::Rebind<std::int32_t, DT> di;
    return hn::DemoteTo(t, hn::BitCast(di, w));
  } else {
    return hn::DemoteTo(t, w);
  }
}

// Vector rows of the classes whose arithmetic stays inside the wide lanes:
// plain, up-scale, and down-scale by s <= 8 (8u: 65025 plus the addend stays
// below 2^16), any s (16s: 2^30 plus 2^29 fits 32 bits) or s <= 16 (16u:
// 4294836225 plus the addend stays below 2^32). Returns the elements done;
// the caller finishes the tail.
template <class T, int kCls>
inline std::int64_t mulVector(const T* a, const T* b, T* d, std::int64_t n, int f) {
  std::int64_t i = 0;
  if constexpr (!kIsFloat<T> && kCls != kBound && kCls != kFill) {
    using W = Wide<T>;
    if (kCls == kPos && sizeof(T) == 1 && f > 8) return 0;
    if (kCls == kPos && kIs16u<T> && f > 16) return 0;
    const hn::ScalableTag<W> w;
    const hn::Rebind<T, decltype(w)> t;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(w));
    const auto hi = hn::Set(w, static_cast<W>(std::numeric_limits<T>::max()));
    const auto lo = hn::Set(w, static_cast<W>(std::numeric_limits<T>::min()));
    const auto one = hn::Set(w, W{1});
    const int s = kCls == kPos ? f : (kCls == kNeg ? -f : 0);
    const auto addend = hn::Set(w, static_cast<W>(kCls == kPos ? (W{1} << (s - 1)) - 1 : 0));
    auto row = [&](std::int64_t k) {
      auto p = hn::Mul(hn::PromoteTo(w, hn::LoadU(t, a + k)), hn::PromoteTo(w, hn::LoadU(t, b + k)));
      if constexpr (kCls == kPos) p = hn::ShiftRightSame(hn::Add(hn::Add(p, addend), hn::And(hn::ShiftRightSame(p, s), one)), s);
      if constexpr (kCls == kNeg) p = hn::ShiftLeftSame(hn::Min(hn::Max(p, lo), hi), s);
      if constexpr (std::is_unsigned_v<T>) p = hn::Min(p, hi);
      hn::StoreU(narrow(t, p), t, d + k);
    };
    for (; i + 2 * L <= n; i += 2 * L) {
      row(i);
      row(i + L);
    }
    for (; i + L <= n; i += L) row(i);
  } else if constexpr (kIsFloat<T>) {
    const hn::ScalableTag<T> t;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
    for (; i + 4 * L <= n; i += 4 * L)
      for (std::int64_t k = 0; k < 4 * L; k += L)
        hn::StoreU(hn::Mul(hn::LoadU(t, a + i + k), hn::LoadU(t, b + i + k)), t, d + i + k);
    for (; i + L <= n; i += L) hn::StoreU(hn::Mul(hn::LoadU(t, a + i), hn::LoadU(t, b + i)), t, d + i);
  }
  return i;
}

// 8u rows without widening shuffles: the even and the odd bytes of each
// 16-bit lane are multiplied apart (a product of at most 65025 fits the lane
// unsigned), scaled and clamped to 255 in place, and merged back with a shift.
// At most 256-bit vectors: with AVX-512, 512-bit rows ran about 1.3 times
// the time of 256-bit ones (C1, C4 and AC4 images in the last level cache).
// kKeepAlpha (AC4): the bytes at positions 3 mod 4 of the row keep their
// values, rewritten with the values just read (blend). The last partial
// vector runs on local copies of the sources and a store of its n bytes, so
// nothing beyond them is touched. Every block reads all its sources before
// it writes, so b == d and a == d are allowed.
template <int kCls, bool kKeepAlpha>
inline void mul8uRow(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* d, std::int64_t n, int f) {
  const hn::CappedTag<std::uint8_t, 32> t;
  const hn::Repartition<std::uint16_t, decltype(t)> w;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
  const auto lowByte = hn::Set(w, 0x00FF);
  const auto one = hn::Set(w, 1);
  const int s = kCls == kPos ? f : (kCls == kNeg ? -f : 0);
  const auto addend = hn::Set(w, static_cast<std::uint16_t>(kCls == kPos ? (1u << (s - 1)) - 1 : 0));
  // p / 2^s rounded half to even. Up to s = 9 the sum p + addend + bit stays
  // below 2^16; above, it is halved first: (p + c) >> s equals
  // ((p >> 1) + (((p & 1) + c) >> 1)) >> (s - 1), every term below 2^16.
  const bool halveFirst = kCls == kPos && s > 9;
  auto scale = [&](auto p) {
    if constexpr (kCls == kPlain) return hn::Min(p, lowByte);
    if constexpr (kCls == kNeg) return hn::Min(hn::ShiftLeftSame(hn::Min(p, lowByte), s), lowByte);
    if constexpr (kCls == kBound) return hn::And(hn::VecFromMask(w, hn::Ne(p, hn::Zero(w))), lowByte);
    if constexpr (kCls == kPos) {
      if (halveFirst) {
        const auto x = hn::ShiftRight<1>(p);
        const auto c = hn::Add(addend, hn::And(hn::ShiftRightSame(x, s - 1), one));
        return hn::ShiftRightSame(hn::Add(x, hn::ShiftRight<1>(hn::Add(hn::And(p, one), c))), s - 1);
      }
      return hn::Min(hn::ShiftRightSame(hn::Add(hn::Add(p, addend), hn::And(hn::ShiftRightSame(p, s), one)), s),
                     lowByte);
    }
  };
  auto product = [&](const std::uint8_t* pa, const std::uint8_t* pb) {
    const auto va = hn::BitCast(w, hn::LoadU(t, pa)), vb = hn::BitCast(w, hn::LoadU(t, pb));
    const auto even = scale(hn::Mul(hn::And(va, lowByte), hn::And(vb, lowByte)));
    const auto odd = scale(hn::Mul(hn::ShiftRight<8>(va), hn::ShiftRight<8>(vb)));
    return hn::BitCast(t, hn::Or(even, hn::ShiftLeft<8>(odd)));
  };
  auto block = [&](const std::uint8_t* pa, const std::uint8_t* pb, std::uint8_t* pd) {
    if constexpr (kKeepAlpha)
      simd::storeThreeOfFour<simd::Keep::kBlend>(t, product(pa, pb), pd);
    else
      hn::StoreU(product(pa, pb), t, pd);
  };
  // Fewer than L bytes from i, through local copies of the sources.
  auto part = [&](std::int64_t i, std::int64_t count) {
    std::uint8_t ba[HWY_MAX_BYTES] = {}, bb[HWY_MAX_BYTES] = {};
    const auto m = static_cast<std::size_t>(count);
    std::memcpy(ba, a + i, m);
    std::memcpy(bb, b + i, m);
    if constexpr (kKeepAlpha)
      simd::storeThreeOfFourN<simd::Keep::kBlend>(t, product(ba, bb), d + i, m);
    else
      simd::storeN(t, product(ba, bb), d + i, m);
  };
  // AC4: blocks from the destination's first 32-byte boundary on a pixel.
  std::int64_t i = kKeepAlpha ? region::alignHead(d, n) : 0;
  if (i > 0) part(0, i);
  for (; i + 4 * L <= n; i += 4 * L)
    for (std::int64_t k = 0; k < 4 * L; k += L) block(a + i + k, b + i + k, d + i + k);
  for (; i + L <= n; i += L) block(a + i, b + i, d + i);
  if (i < n) part(i, n - i);
}

// A row of n elements, every element computed (C1, and C3/C4 as longer rows).
template <class T, int kCls>
int mulRow(const T* a, const T* b, T* d, std::int64_t n, int f) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    mul8uRow<kCls, false>(a, b, d, n, f);
    return 0;
  }
  std::int64_t i = mulVector<T, kCls>(a, b, d, n, f);
  for (; i < n; ++i) st(d, i, mulElem<T, kCls>(ld(a, i), ld(b, i), f));
  return 0;
}

// How the AC4 rows keep the destination's alpha: 8u blends; 16s, 16u and
// 32f never write it, except the 32f constant form in place, which blends
// (its alpha is the row's own, rewritten with the value read).
template <class T, bool kInPlace>
constexpr simd::Keep kAlphaRule = sizeof(T) == 1 || (kIsFloat<T> && kInPlace) ? simd::Keep::kBlend
                                                                               : simd::Keep::kNoWrite;

// AC4 rows of n elements (n / 4 pixels): channels 0..2 computed; alpha of the
// destination kept by kRule. Blocks of pixels are multiplied whole (the
// vector rows, alpha included) into a local block, whose colour elements are
// then stored through the keeping stores.
template <class T, int kCls, simd::Keep kRule>
int mulRowAC4(const T* a, const T* b, T* d, std::int64_t n, int f) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    static_assert(kRule == simd::Keep::kBlend);
    mul8uRow<kCls, true>(a, b, d, n, f);
    return 0;
  }
  constexpr std::int64_t kBlock = 128;  // a multiple of 4 and of the vector rows' step
  alignas(64) T tmp[kBlock];
  for (std::int64_t i0 = 0; i0 < n; i0 += kBlock) {
    const std::int64_t m = n - i0 < kBlock ? n - i0 : kBlock;
    std::int64_t k = mulVector<T, kCls>(a + i0, b + i0, tmp, m, f);
    for (; k < m; ++k) tmp[k] = mulElem<T, kCls>(ld(a, i0 + k), ld(b, i0 + k), f);
    simd::storeThreeOfFourRow<kRule>(tmp, d + i0, m);
  }
  return 0;
}

// 32f AC4 in place (b == d): every element of d times the factor
// (a0, a1, a2, 1.0), so alpha becomes alpha * 1.0 in the caller's modes (a
// signalling NaN comes out quiet, a denormal is flushed when the caller
// flushes). The tail goes through a local vector so that the alpha product
// is a real multiplication too.
inline int mulRowAC4TimesOne(const float* a, const float* b, float* d, std::int64_t n, int) {
  (void)b;
  const hn::ScalableTag<float> t;
  const hn::RebindToSigned<decltype(t)> ti;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
  const auto alpha = hn::RebindMask(t, hn::Eq(hn::And(hn::Iota(ti, 0), hn::Set(ti, 3)), hn::Set(ti, 3)));
  const auto one = hn::Set(t, 1.0f);
  auto f = [&](auto va, auto vd) { return hn::Mul(vd, hn::IfThenElse(alpha, one, va)); };
  std::int64_t i = 0;
  for (; i + L <= n; i += L) hn::StoreU(f(hn::LoadU(t, a + i), hn::LoadU(t, d + i)), t, d + i);
  if (i < n) {
    float ba[HWY_MAX_BYTES / sizeof(float)] = {}, bd[HWY_MAX_BYTES / sizeof(float)] = {};
    const std::size_t bytes = static_cast<std::size_t>(n - i) * sizeof(float);
    std::memcpy(ba, a + i, bytes);
    std::memcpy(bd, d + i, bytes);
    hn::StoreU(f(hn::LoadU(t, ba), hn::LoadU(t, bd)), t, bd);
    std::memcpy(d + i, bd, bytes);
  }
  return 0;
}

template <class T>
using RowFn = int (*)(const T*, const T*, T*, std::int64_t, int);

template <class T, bool kAC4, bool kInPlace = false>
constexpr RowFn<T> kRows[4] = {
    kAC4 ? mulRowAC4<T, kPlain, kAlphaRule<T, kInPlace>> : mulRow<T, kPlain>,
    kAC4 ? mulRowAC4<T, kPos, kAlphaRule<T, kInPlace>> : mulRow<T, kPos>,
    kAC4 ? mulRowAC4<T, kNeg, kAlphaRule<T, kInPlace>> : mulRow<T, kNeg>,
    kAC4 ? mulRowAC4<T, kBound, kAlphaRule<T, kInPlace>> : mulRow<T, kBound>};

// d = a * b. In place passes (pSrc, pSrcDst, pSrcDst). C3 and C4 test the
// width first and run as one-channel rows of width * channels elements.
// kAlphaTimesOne (32f AC4 in place): alpha is multiplied by 1.0 instead of
// being left unread.
template <class T, int kLayout, bool kAlphaTimesOne = false>
StatusCode images(const T* a, std::int64_t aStep, const T* b, std::int64_t bStep, T* d, std::int64_t dStep,
                  std::int64_t width, std::int64_t height, int f) {
  if constexpr (kLayout == kC3 || kLayout == kC4) {
    if (width < 1) return StatusBadSize;
    return images<T, kC1>(a, aStep, b, bStep, d, dStep, width * kLayout, height, f);
  } else {
    if (a == nullptr || b == nullptr || d == nullptr) return StatusNullPointer;
    if (width < 1 || height < 1) return StatusBadSize;
    const Class cls = kIsFloat<T> ? kPlain : classify<T>(f);
    if (cls == kFill) return region::zeroFill<T, kLayout>(d, dStep, width, height);
    constexpr int kElems = kLayout == kAC4 ? 4 : 1;
    RowFn<T> row = kRows<T, kLayout == kAC4>[cls];
    if constexpr (kAlphaTimesOne) row = mulRowAC4TimesOne;
    region::walk<T, kElems>(a, aStep, b, bStep, d, dStep, width, height,
                            [&](const T* ra, const T* rb, T* rd, std::int64_t n) { return row(ra, rb, rd, n, f); });
    return StatusOk;
  }
}

template <class T, int kLayout, bool kAlphaTimesOne = false>
StatusCode imagesL(const T* a, std::int64_t aStep, const T* b, std::int64_t bStep, T* d, std::int64_t dStep,
                   ImageSizeL roi, int f) {
  constexpr std::int64_t kPixel = sizeof(T) * (kLayout == kAC4 ? 4 : kLayout);
  return region::frameL(region::narrowStep(aStep) && region::narrowStep(bStep) && region::narrowStep(dStep), kPixel,
                        roi, a != nullptr && b != nullptr && d != nullptr, [&](std::int64_t w, std::int64_t h) {
                          return images<T, kLayout, kAlphaTimesOne>(a, aStep, b, bStep, d, dStep, w, h, f);
                        });
}

// Multiplication by one constant per channel: d = s * value[c]. values holds
// one element per computed channel (three for AC4), read unaligned. The rows
// multiply against a buffer of constant pixels with the two-image kernels.
// Integer C1: a zero constant clears the region at every factor; the
// constant 1 at factor 0 is a copy (in place: nothing to do).
template <class T, int kLayout, bool kInPlace>
StatusCode constant(const T* s, std::int64_t sStep, const T* values, T* d, std::int64_t dStep, std::int64_t width,
                    std::int64_t height, int f) {
  if (s == nullptr || d == nullptr || values == nullptr) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
  T v[4] = {};
  for (int c = 0; c < (kLayout == kAC4 ? 3 : kElems); ++c) v[c] = ld(values, c);
  const Class cls = kIsFloat<T> ? kPlain : classify<T>(f);
  if constexpr (kLayout == kC1 && !kIsFloat<T>) {
    if (v[0] == 0) return region::zeroFill<T, kC1>(d, dStep, width, height);
    if (f == 0 && v[0] == 1) {
      if constexpr (kInPlace)
        return StatusOk;
      else
        return copyImage<T, 1>(s, sStep, d, dStep, width, height);
    }
  }
  if (cls == kFill) return region::zeroFill<T, kLayout>(d, dStep, width, height);
  const RowFn<T> row = kRows<T, kLayout == kAC4, kInPlace>[cls];
  region::walkConst<T, kElems>(s, sStep, v, d, dStep, width, height,
                               [&](const T* rs, const T* c, T* rd, std::int64_t n) { return row(rs, c, rd, n, f); });
  return StatusOk;
}

template <class T, int kLayout, bool kInPlace>
StatusCode constantL(const T* s, std::int64_t sStep, const T* values, T* d, std::int64_t dStep, ImageSizeL roi, int f) {
  constexpr std::int64_t kPixel = sizeof(T) * (kLayout == kAC4 ? 4 : kLayout);
  return region::frameL(region::narrowStep(sStep) && region::narrowStep(dStep), kPixel, roi,
                        s != nullptr && d != nullptr && values != nullptr, [&](std::int64_t w, std::int64_t h) {
                          return constant<T, kLayout, kInPlace>(s, sStep, values, d, dStep, w, h, f);
                        });
}

}  // namespace ovk::image::mul

#endif  // OVK_IMAGE_ARITH_MUL_H
