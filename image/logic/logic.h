// Bitwise AND, OR and XOR of images, of an image with per-channel
// constants, and NOT. A bitwise operation on a pixel is the same operation
// on its bytes, so every type and layout runs through byte rows: the element
// type only sets the row length and, for AC4, which bytes are alpha.
//
// Constants become a byte pattern with the period of the pixel (C1 one
// element, C3 three, C4 and AC4 four); 96 bytes hold a whole number of
// periods of every layout (3, 6 and 12 bytes divide 96 like 1, 2, 4, 8 and
// 16), so the pattern of three 32-byte vectors fits any row that starts on
// a pixel. In AC4 the destination's alpha elements keep their values: vector
// parts rewrite them with the values just read (blend), single bytes skip
// the alpha bytes.
#ifndef OVK_IMAGE_LOGIC_LOGIC_H
#define OVK_IMAGE_LOGIC_LOGIC_H

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "image/arith/colour_store.h"
#include "image/frame/move.h"
#include "ovktypes.h"

namespace ovk::image::logic {

namespace hn = hwy::HWY_NAMESPACE;

enum class Op { And, Or, Xor };
enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };

constexpr int kPatternBytes = 96;

template <Op op, class V>
inline V apply(V a, V b) {
  if constexpr (op == Op::And) return hn::And(a, b);
  if constexpr (op == Op::Or) return hn::Or(a, b);
  if constexpr (op == Op::Xor) return hn::Xor(a, b);
}
template <Op op>
inline std::uint8_t apply1(std::uint8_t a, std::uint8_t b) {
  if constexpr (op == Op::And) return a & b;
  if constexpr (op == Op::Or) return a | b;
  if constexpr (op == Op::Xor) return a ^ b;
}

// The per-call pattern: constant bytes, and 0xFF on alpha bytes (AC4 only).
// A vector reads it at any phase below kPatternBytes: 32 bytes more.
struct Pattern {
  alignas(32) std::uint8_t value[kPatternBytes + 32];
  alignas(32) std::uint8_t alpha[kPatternBytes + 32];
};

// Pattern of pixels of `channels` elements of `elemBytes` bytes whose first
// `valued` channels take values[c] (the rest, alpha, is marked in `alpha`).
inline void buildPattern(Pattern& p, const std::uint8_t* values, int elemBytes, int channels, int valued) {
  const int pixel = elemBytes * channels;
  for (int i = 0; i < kPatternBytes + 32; ++i) {
    const int inPixel = i % pixel, c = inPixel / elemBytes;
    p.alpha[i] = c < valued ? 0 : 0xFF;
    p.value[i] = c < valued ? values[c * elemBytes + inPixel % elemBytes] : 0;
  }
}

// One row of n bytes: d = a op b (b a second source, kConst: the pattern's
// bytes). With kAlpha > 0 the row holds four-element pixels of kAlpha-byte
// elements whose fourth element keeps its value (blend), and the vectors
// start where the destination reaches a 32-byte boundary on a pixel (single
// bytes before). Every byte is read before its destination byte is written,
// so d may be a or b.
template <Op op, bool kConst, int kAlpha>
void row(const std::uint8_t* a, const std::uint8_t* b, const Pattern* p, std::uint8_t* d, std::int64_t n) {
  const hn::FixedTag<std::uint8_t, 32> t;
  constexpr std::int64_t L = 32;
  static_assert(kPatternBytes % L == 0);
  auto bytes = [&](std::int64_t from, std::int64_t to) {
    for (std::int64_t k = from; k < to; ++k) {
      const int phase = static_cast<int>(k % kPatternBytes);
      if (kAlpha > 0 && p->alpha[phase]) continue;
      d[k] = apply1<op>(a[k], kConst ? p->value[phase] : b[k]);
    }
  };
  std::int64_t i = 0;
  if constexpr (kAlpha > 0) {
    i = kAlpha * region::alignHead(reinterpret_cast<const hwy::UnsignedFromSize<kAlpha>*>(d), n / kAlpha);
    bytes(0, i);
  }
  {
    auto one = [&](std::int64_t k, std::int64_t phase) {
      const auto v = apply<op>(hn::LoadU(t, a + k), kConst ? hn::LoadU(t, p->value + phase) : hn::LoadU(t, b + k));
      if constexpr (kAlpha > 0) {
        // Vectors start on a pixel: 32 bytes hold whole pixels of each size.
        using E = hwy::UnsignedFromSize<kAlpha>;
        const hn::FixedTag<E, 32 / kAlpha> te;
        simd::storeThreeOfFour<simd::Keep::kBlend>(te, hn::BitCast(te, v), reinterpret_cast<E*>(d + k));
      } else {
        hn::StoreU(v, t, d + k);
      }
    };
    const std::int64_t phase = i;  // below 32: every group of kPatternBytes keeps it
    for (; i + kPatternBytes <= n; i += kPatternBytes) {
      one(i, phase);
      one(i + L, phase + L);
      one(i + 2 * L, phase + 2 * L);
    }
    for (; i + L <= n; i += L) one(i, i % kPatternBytes);
  }
  bytes(i, n);
}

template <class T>
constexpr int kChannels(int layout) {
  return layout == kAC4 ? 4 : layout;
}

// Checks of every form: null pointers, then steps below 1, then sizes.
inline StatusCode check(bool pointersOk, bool stepsOk, ImageSize roi) {
  if (!pointersOk) return StatusNullPointer;
  if (!stepsOk) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  return StatusOk;
}

// Walks rows of rowBytes bytes; contiguous regions are one row (a row is
// whole pixels, so the pattern's phase carries over).
template <class F>
inline void walk(const void* a, int aStep, const void* b, int bStep, void* d, int dStep, std::int64_t rowBytes,
                 std::int64_t height, F f) {
  auto* pa = static_cast<const std::uint8_t*>(a);
  auto* pb = static_cast<const std::uint8_t*>(b);
  auto* pd = static_cast<std::uint8_t*>(d);
  if (aStep == rowBytes && bStep == rowBytes && dStep == rowBytes) {
    f(pa, pb, pd, rowBytes * height);
    return;
  }
  for (std::int64_t y = 0; y < height; ++y) f(pa + y * aStep, pb + y * bStep, pd + y * dStep, rowBytes);
}

// d = a op b over two images (in place: a = pSrc, b = d = pSrcDst).
template <class T, Op op, int kLayout>
StatusCode images(const T* a, int aStep, const T* b, int bStep, T* d, int dStep, ImageSize roi) {
  const StatusCode st = check(a && b && d, aStep >= 1 && bStep >= 1 && dStep >= 1, roi);
  if (st != StatusOk) return st;
  constexpr int kCh = kChannels<T>(kLayout);
  const std::int64_t rowBytes = std::int64_t{roi.width} * kCh * static_cast<std::int64_t>(sizeof(T));
  Pattern p;
  if constexpr (kLayout == kAC4) {
    const std::uint8_t none[4 * sizeof(T)] = {};
    buildPattern(p, none, sizeof(T), 4, 3);
  }
  walk(a, aStep, b, bStep, d, dStep, rowBytes, roi.height,
       [&](const std::uint8_t* ra, const std::uint8_t* rb, std::uint8_t* rd, std::int64_t n) {
         row<op, false, kLayout == kAC4 ? int{sizeof(T)} : 0>(ra, rb, &p, rd, n);
       });
  return StatusOk;
}

// d = s op value per channel; values points at one element per channel
// (three for AC4).
template <class T, Op op, int kLayout>
StatusCode constant(const T* s, int sStep, const T* values, T* d, int dStep, ImageSize roi) {
  const StatusCode st = check(s && d && values, sStep >= 1 && dStep >= 1, roi);
  if (st != StatusOk) return st;
  constexpr int kCh = kChannels<T>(kLayout);
  const std::int64_t rowBytes = std::int64_t{roi.width} * kCh * static_cast<std::int64_t>(sizeof(T));
  std::uint8_t bytes[4 * sizeof(T)];
  std::memcpy(bytes, values, (kLayout == kAC4 ? 3 : kCh) * sizeof(T));
  Pattern p;
  buildPattern(p, bytes, sizeof(T), kCh, kLayout == kAC4 ? 3 : kCh);
  walk(s, sStep, s, sStep, d, dStep, rowBytes, roi.height,
       [&](const std::uint8_t* ra, const std::uint8_t*, std::uint8_t* rd, std::int64_t n) {
         row<op, true, kLayout == kAC4 ? int{sizeof(T)} : 0>(ra, nullptr, &p, rd, n);
       });
  return StatusOk;
}

template <class T, Op op, int kLayout>
StatusCode constantC1(const T* s, int sStep, T value, T* d, int dStep, ImageSize roi) {
  return constant<T, op, kLayout>(s, sStep, &value, d, dStep, roi);
}

// NOT is XOR with all bits set.
template <int kLayout>
StatusCode invert(const std::uint8_t* s, int sStep, std::uint8_t* d, int dStep, ImageSize roi) {
  const std::uint8_t ones[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  return constant<std::uint8_t, Op::Xor, kLayout>(s, sStep, ones, d, dStep, roi);
}

}  // namespace ovk::image::logic

#endif  // OVK_IMAGE_LOGIC_LOGIC_H
