// Image addition and subtraction: one body over element type, operation,
// channel layout and scale-factor class.
//
// Integer results: the exact sum (or difference, second operand minus first,
// or source minus constant) s, times 2^-f rounded half to even, saturated to
// the type. The scale factor picks one class for the whole call: 0 plain
// saturation, positive f rounding down-scale, negative f saturating up-scale,
// very negative f the sign limit (every nonzero s saturates), and from the
// factor at which every possible s rounds to 0 a zero fill through Set.
// 32f results are single IEEE operations in the caller's rounding mode.
//
// AC4 rows are computed as whole pixels in vectors and stored keeping each
// destination alpha element (kAlphaRule): the 8u additions and every
// subtraction rewrite it with the value just read (blend), the other
// additions never store to it (no write).
#ifndef OVK_IMAGE_ARITH_ARITH_H
#define OVK_IMAGE_ARITH_ARITH_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "image/arith/colour_store.h"
#include "image/frame/move.h"
#include "ovktypes.h"
#include "signal/arith/arith.h"

namespace ovk::image::arith {

enum class Op { Add, Sub };

// Channel layouts: interleaved C1/C3/C4, and AC4 (three of four computed).
enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };

// Scale-factor classes.
enum Class { kZero, kPos, kNeg, kBound, kFill };

template <class T>
constexpr bool kIsFloat = std::is_floating_point_v<T>;

// First factor of the zero fill, and the last factor of the up-scale class:
// set by the widest exact result (8u add 510 < 2^9, 8u difference 255 < 2^8,
// 16s up to 2^16, 16u add 131070 < 2^17, 16u difference 65535 < 2^16).
template <class T, Op op>
constexpr int kFillFrom = std::is_same_v<T, std::uint8_t>    ? (op == Op::Add ? 10 : 9)
                          : std::is_same_v<T, std::uint16_t> ? (op == Op::Add ? 18 : 17)
                                                             : 17;
template <class T>
constexpr int kNegFrom = std::is_same_v<T, std::uint8_t> ? -7 : -15;

template <class T, Op op>
constexpr Class classify(int f) {
  if (f == 0) return kZero;
  if (f > 0) return f >= kFillFrom<T, op> ? kFill : kPos;
  return f >= kNegFrom<T> ? kNeg : kBound;
}

// Exact combination of two elements: a + b, or b - a.
template <Op op, class T>
inline auto combine(T a, T b) {
  if constexpr (kIsFloat<T>)
    return op == Op::Add ? T(b + a) : T(b - a);
  else
    return op == Op::Add ? std::int32_t{b} + std::int32_t{a} : std::int32_t{b} - std::int32_t{a};
}

template <class T, class W>
inline T saturate(W v) {
  constexpr W lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
}

// Scales one exact integer result by its class.
template <class T, int kCls>
inline T scale(std::int32_t s, int f) {
  if constexpr (kCls == kZero) {
    return saturate<T>(s);
  } else if constexpr (kCls == kPos) {
    return saturate<T>((s + (1 << (f - 1)) - 1 + ((s >> f) & 1)) >> f);
  } else if constexpr (kCls == kNeg) {
    return saturate<T>(static_cast<std::int64_t>(s) * (std::int64_t{1} << -f));
  } else {
    return saturate<T>(s > 0 ? INT32_MAX : (s < 0 ? INT32_MIN : 0));
  }
}

template <class T, Op op, int kCls>
inline T element(T a, T b, int f) {
  if constexpr (kIsFloat<T>)
    return combine<op>(a, b);
  else
    return scale<T, kCls>(combine<op>(a, b), f);
}

// How an AC4 form keeps the destination's alpha: the 8u additions and all
// subtractions blend, the 16u, 16s and 32f additions never write it.
template <class T, Op op>
constexpr simd::Keep kAlphaRule =
    op == Op::Sub || sizeof(T) == 1 ? simd::Keep::kBlend : simd::Keep::kNoWrite;

template <class T, Op op, int kCls, int kElems, int kComputed>
void rowImages(const T* a, const T* b, T* d, std::int64_t len, int f);

// AC4 rows of len pixels at any address: whole pixels are computed (the
// sources' alpha included, then dropped) and stored keeping the
// destination's alpha by kAlphaRule. Plain saturation and the 32f operation
// run straight in vectors (32f alpha lanes are zeroed first, so they raise
// no flags); the scaled classes compute chunks of pixels into a local row
// with the whole-row kernels. The destination may be the second source.
template <class T, Op op, int kCls>
void rowImagesAC4(const T* a, const T* b, T* d, std::int64_t len, int f) {
  namespace hn = hwy::HWY_NAMESPACE;
  constexpr simd::Keep kRule = kAlphaRule<T, op>;
  const std::int64_t n = 4 * len;
  if constexpr (kCls == kZero) {
    const hn::ScalableTag<T> dt;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
    const auto colour = simd::threeOfFour(dt);
    auto value = [&](auto va, auto vb) {
      if constexpr (kIsFloat<T>) {
        va = hn::IfThenElseZero(colour, va);
        vb = hn::IfThenElseZero(colour, vb);
        return op == Op::Add ? hn::Add(vb, va) : hn::Sub(vb, va);
      } else {
        return op == Op::Add ? hn::SaturatedAdd(vb, va) : hn::SaturatedSub(vb, va);
      }
    };
    auto one = [&](std::int64_t i) {
      simd::storeThreeOfFour<kRule>(dt, value(hn::LoadU(dt, a + i), hn::LoadU(dt, b + i)), d + i);
    };
    auto part = [&](std::int64_t i, std::int64_t count) {
      const auto m = static_cast<std::size_t>(count);
      simd::storeThreeOfFourN<kRule>(dt, value(simd::loadN(dt, a + i, m), simd::loadN(dt, b + i, m)), d + i, m);
    };
    std::int64_t i = region::alignHead(d, n);
    if (i > 0) part(0, i);
    for (; i + 2 * lanes <= n; i += 2 * lanes) {
      one(i);
      one(i + lanes);
    }
    for (; i + lanes <= n; i += lanes) one(i);
    if (i < n) part(i, n - i);
  } else {
    constexpr std::int64_t kChunk = 1024;  // elements, whole pixels
    alignas(64) T ta[kChunk], tb[kChunk], td[kChunk];
    for (std::int64_t x = 0; x < n; x += kChunk) {
      const std::int64_t m = n - x < kChunk ? n - x : kChunk;
      const T* pa = a + x;
      const T* pb = b + x;
      if (!elemAligned(pa) || !elemAligned(pb)) {
        copyElems(ta, pa, m);
        copyElems(tb, pb, m);
        pa = ta;
        pb = tb;
      }
      rowImages<T, op, kCls, 1, 1>(pa, pb, td, m, f);
      simd::storeThreeOfFourRow<kRule>(td, d + x, m);
    }
  }
}

// Row kernels. len counts pixels of kElems elements of which the first
// kComputed are written; the destination may be the second source itself.
template <class T, Op op, int kCls, int kElems, int kComputed>
void rowImages(const T* a, const T* b, T* d, std::int64_t len, int f) {
  namespace hn = hwy::HWY_NAMESPACE;
  if constexpr (kElems != kComputed) {
    rowImagesAC4<T, op, kCls>(a, b, d, len, f);
  } else if constexpr (kCls == kZero) {
    // Plain saturation (or IEEE arithmetic) is one vector operation.
    const hn::ScalableTag<T> dt;
    const std::int64_t n = len * kElems, lanes = static_cast<std::int64_t>(hn::Lanes(dt));
    auto one = [&](std::int64_t i) {
      const auto va = hn::LoadU(dt, a + i), vb = hn::LoadU(dt, b + i);
      if constexpr (kIsFloat<T>)
        hn::StoreU(op == Op::Add ? hn::Add(vb, va) : hn::Sub(vb, va), dt, d + i);
      else
        hn::StoreU(op == Op::Add ? hn::SaturatedAdd(vb, va) : hn::SaturatedSub(vb, va), dt, d + i);
    };
    std::int64_t i = 0;
    for (; i + 4 * lanes <= n; i += 4 * lanes) {
      one(i);
      one(i + lanes);
      one(i + 2 * lanes);
      one(i + 3 * lanes);
    }
    for (; i + lanes <= n; i += lanes) one(i);
    for (; i < n; ++i) d[i] = element<T, op, kCls>(a[i], b[i], f);
  } else if constexpr (!kIsFloat<T>) {
    // Whole rows of the scaled classes: the signal library's class kernels
    // (second operand minus first for Sub, as here).
    const std::int64_t n = len * kElems;
    if constexpr (op == Op::Add) {
      if constexpr (kCls == kPos) ovk::ownsAdd_PosSfs<T>(a, b, d, n, f);
      if constexpr (kCls == kNeg) ovk::ownsAdd_NegSfs<T>(a, b, d, n, -f);
      if constexpr (kCls == kBound) ovk::ownsAdd_Bound<T>(a, b, d, n);
    } else {
      if constexpr (kCls == kPos) ovk::ownsSub_PosSfs<T>(a, b, d, n, f);
      if constexpr (kCls == kNeg) ovk::ownsSub_NegSfs<T>(a, b, d, n, -f);
      if constexpr (kCls == kBound) ovk::ownsSub_Bound<T>(a, b, d, n);
    }
  }
}

// Constant forms: element c of every pixel combines with value[c] as the
// first operand, so Sub gives source minus constant. The constants are laid
// out as a row of their own (0 for AC4 alpha, which is not stored), and the
// two-image kernels run on it chunk by chunk (the same element operations,
// in vector lanes).
template <class T, Op op, int kCls, int kElems, int kComputed>
void rowConst(const T* s, const T* value, T* d, std::int64_t len, int f) {
  constexpr std::int64_t kChunk = 768;
  alignas(64) T row[kChunk * kElems];
  const std::int64_t first = len < kChunk ? len : kChunk;
  for (std::int64_t i = 0; i < first * kElems; ++i) row[i] = i % kElems < kComputed ? value[i % kElems] : T(0);
  for (std::int64_t i = 0; i < len; i += kChunk) {
    const std::int64_t n = len - i < kChunk ? len - i : kChunk;
    rowImages<T, op, kCls, kElems, kComputed>(row, s + i * kElems, d + i * kElems, n, f);
  }
}

template <class T>
using RowImagesFn = void (*)(const T*, const T*, T*, std::int64_t, int);

template <class T, Op op, int kElems, int kComputed>
constexpr RowImagesFn<T> kRowImages[4] = {
    rowImages<T, op, kZero, kElems, kComputed>, rowImages<T, op, kPos, kElems, kComputed>,
    rowImages<T, op, kNeg, kElems, kComputed>, rowImages<T, op, kBound, kElems, kComputed>};

template <class T, Op op, int kElems, int kComputed>
constexpr RowImagesFn<T> kRowConst[4] = {
    rowConst<T, op, kZero, kElems, kComputed>, rowConst<T, op, kPos, kElems, kComputed>,
    rowConst<T, op, kNeg, kElems, kComputed>, rowConst<T, op, kBound, kElems, kComputed>};

// Rows at a byte address that is not a multiple of the element size run
// through element-aligned copies of up to kChunk pixels, so the kernels only
// see aligned data; the results are the same. kSecondRow: the second operand
// is a row too (two images), not the constant. The AC4 kernels take any
// address themselves.
template <class T, int kElems, bool kSecondRow>
void rowUnaligned(RowImagesFn<T> row, const T* a, const T* b, T* d, std::int64_t len, int f) {
  constexpr std::int64_t kChunk = 256;
  alignas(64) T ta[kChunk * kElems], td[kChunk * kElems];
  alignas(64) T tb[kSecondRow ? kChunk * kElems : 1];
  for (std::int64_t i = 0; i < len; i += kChunk) {
    const std::int64_t n = len - i < kChunk ? len - i : kChunk, at = i * kElems;
    copyElems(ta, a + at, n * kElems);
    if constexpr (kSecondRow) copyElems(tb, b + at, n * kElems);
    row(ta, kSecondRow ? tb : b, td, n, f);
    copyElems(d + at, td, n * kElems);
  }
}

template <class T, int kElems, int kComputed, bool kSecondRow>
inline void runRow(RowImagesFn<T> row, const T* a, const T* b, T* d, std::int64_t len, int f) {
  if (kElems != kComputed || (elemAligned(a) && elemAligned(d) && (!kSecondRow || elemAligned(b))))
    row(a, b, d, len, f);
  else
    rowUnaligned<T, kElems, kSecondRow>(row, a, b, d, len, f);
}

// The zero fill: whole pixels, or the colour channels of AC4 pixels.
template <class T, int kLayout>
inline StatusCode zeroFill(T* d, std::int64_t step, std::int64_t width, std::int64_t height) {
  using B = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                               std::conditional_t<sizeof(T) == 2, std::int16_t, std::int32_t>>;
  const B zeros[4] = {0, 0, 0, 0};
  if constexpr (kLayout == kAC4)
    return setChannels<B, 4, 3>(zeros, as<B>(d), step, width, height);
  else
    return setImage<B, 1>(zeros, as<B>(d), step, width * kLayout, height);
}

// Two images: d = a + b, or d = b - a. In place passes (pSrc, pSrcDst,
// pSrcDst). Checks: C3/C4 test the width first (16u: width and height); 16u
// C1 at the zero-fill factor tests only the sources before the Set, which
// checks the destination and size itself.
template <class T, Op op, int kLayout>
StatusCode images(const T* a, std::int64_t aStep, const T* b, std::int64_t bStep, T* d,
                  std::int64_t dStep, std::int64_t width, std::int64_t height, int f) {
  constexpr bool k16u = std::is_same_v<T, std::uint16_t>;
  if constexpr (kLayout == kC3 || kLayout == kC4) {
    if (width < 1 || (k16u && height < 1)) return StatusBadSize;
    return images<T, op, kC1>(a, aStep, b, bStep, d, dStep, width * kLayout, height, f);
  } else {
    const Class cls = kIsFloat<T> ? kZero : classify<T, op>(f);
    if constexpr (k16u && kLayout == kC1) {
      if (cls == kFill) {
        if (a == nullptr || b == nullptr) return StatusNullPointer;
        return zeroFill<T, kC1>(d, dStep, width, height);
      }
    }
    if (a == nullptr || b == nullptr || d == nullptr) return StatusNullPointer;
    if (width < 1 || height < 1) return StatusBadSize;
    if (cls == kFill) return zeroFill<T, kLayout>(d, dStep, width, height);
    constexpr int kElems = kLayout == kAC4 ? 4 : 1;
    constexpr int kComputed = kLayout == kAC4 ? 3 : 1;
    const RowImagesFn<T> row = kRowImages<T, op, kElems, kComputed>[cls];
    // Contiguous operands are one long row: the kernel's tail and call cost
    // are paid once instead of once per row.
    const std::int64_t rowBytes = width * kElems * static_cast<std::int64_t>(sizeof(T));
    if (aStep == rowBytes && bStep == rowBytes && dStep == rowBytes) {
      width *= height;
      height = 1;
    }
    for (std::int64_t y = 0; y < height; ++y)
      runRow<T, kElems, kComputed, true>(row, rowAt(a, aStep, y), rowAt(b, bStep, y), rowAt(d, dStep, y), width, f);
    return StatusOk;
  }
}

// Constant forms: d = s - value per channel (Sub), or s + value (Add).
// value points at one constant per computed channel. kInPlace marks the
// forms whose source is the destination (a zero constant at factor 0 then
// does nothing, out of place it is a copy).
//
// 16u C1 forms take their shortcuts before the usual checks: a zero
// constant at factor 0 is the copy (out of place), and the zero fill and (Add)
// the all-ones result of a nonzero constant below the up-scale class test
// only the source before handing the region to Set, which checks the rest.
template <class T, Op op, int kLayout, bool kInPlace>
StatusCode constant(const T* s, std::int64_t sStep, const T* value, T* d, std::int64_t dStep,
                    std::int64_t width, std::int64_t height, int f) {
  if constexpr (std::is_same_v<T, std::uint16_t> && kLayout == kC1) {
    const Class cls = classify<T, op>(f);
    if (!kInPlace && f == 0 && value[0] == 0) return copyImage<T, 1>(s, sStep, d, dStep, width, height);
    const bool ones = op == Op::Add && cls == kBound && value[0] != 0;
    if (cls == kFill || ones) {
      if (!kInPlace && s == nullptr) return StatusNullPointer;
      if (cls == kFill) return zeroFill<T, kC1>(d, dStep, width, height);
      return setImageC1<std::int16_t>(-1, as<std::int16_t>(d), dStep, width, height);
    }
  }
  if (s == nullptr || d == nullptr || value == nullptr) return StatusNullPointer;
  if (width < 1 || height < 1) return StatusBadSize;
  const Class cls = kIsFloat<T> ? kZero : classify<T, op>(f);
  if constexpr (kLayout == kC1 && !kIsFloat<T>) {
    if (f == 0 && value[0] == 0) {
      if constexpr (kInPlace)
        return StatusOk;
      else
        return copyImage<T, 1>(s, sStep, d, dStep, width, height);
    }
  }
  if (cls == kFill) return zeroFill<T, kLayout>(d, dStep, width, height);
  constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
  constexpr int kComputed = kLayout == kAC4 ? 3 : kLayout;
  const RowImagesFn<T> row = kRowConst<T, op, kElems, kComputed>[cls];
  const std::int64_t rowBytes = width * kElems * static_cast<std::int64_t>(sizeof(T));
  if (sStep == rowBytes && dStep == rowBytes) {
    width *= height;
    height = 1;
  }
  for (std::int64_t y = 0; y < height; ++y)
    runRow<T, kElems, kComputed, false>(row, rowAt(s, sStep, y), value, rowAt(d, dStep, y), width, f);
  return StatusOk;
}

// 64-bit-size forms. When every step the form moves by has a magnitude of
// at most 2^31 - 2 and the region's pixels span at most 2^31 - 2 bytes, the
// call is the 32-bit form's (its checks and statuses). Otherwise the region
// is processed whole in 64-bit arithmetic; an empty region then returns
// StatusOk without looking at the pointers, and a null pointer gives
// StatusNullPointer before anything is written.
inline bool narrowStep(std::int64_t step) { return step >= -0x7FFFFFFE && step <= 0x7FFFFFFE; }

template <class T, int kLayout>
inline bool narrowRegion(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t kPixel = sizeof(T) * (kLayout == kAC4 ? 4 : kLayout);
  const __int128 n = static_cast<__int128>(width) * height;
  return kPixel * (n < 0 ? -n : n) <= 0x7FFFFFFE;
}

template <class T, Op op, int kLayout>
StatusCode imagesL(const T* a, std::int64_t aStep, const T* b, std::int64_t bStep, T* d,
                   std::int64_t dStep, ImageSizeL roi, int f) {
  if (narrowStep(aStep) && narrowStep(bStep) && narrowStep(dStep) &&
      narrowRegion<T, kLayout>(roi.width, roi.height))
    return images<T, op, kLayout>(a, static_cast<std::int32_t>(aStep), b,
                                  static_cast<std::int32_t>(bStep), d,
                                  static_cast<std::int32_t>(dStep),
                                  static_cast<std::int32_t>(roi.width),
                                  static_cast<std::int32_t>(roi.height), f);
  if (roi.width < 1 || roi.height < 1) return StatusOk;
  if (a == nullptr || b == nullptr || d == nullptr) return StatusNullPointer;
  return images<T, op, kLayout>(a, aStep, b, bStep, d, dStep, roi.width, roi.height, f);
}

template <class T, Op op, int kLayout, bool kInPlace>
StatusCode constantL(const T* s, std::int64_t sStep, const T* value, T* d, std::int64_t dStep,
                     ImageSizeL roi, int f) {
  if (narrowStep(sStep) && narrowStep(dStep) && narrowRegion<T, kLayout>(roi.width, roi.height))
    return constant<T, op, kLayout, kInPlace>(s, static_cast<std::int32_t>(sStep), value, d,
                                              static_cast<std::int32_t>(dStep),
                                              static_cast<std::int32_t>(roi.width),
                                              static_cast<std::int32_t>(roi.height), f);
  if (roi.width < 1 || roi.height < 1) return StatusOk;
  if (s == nullptr || d == nullptr || value == nullptr) return StatusNullPointer;
  return constant<T, op, kLayout, kInPlace>(s, sStep, value, d, dStep, roi.width, roi.height, f);
}

}  // namespace ovk::image::arith

#endif  // OVK_IMAGE_ARITH_ARITH_H
