// Premultiplication of 8u and 16u samples by an alpha: x * a divided by the
// type's full opacity (255 or 65535), rounded to nearest (no ties: the
// divisors are odd), never above x. Per-pixel alpha (AC4: the fourth
// sample, kept; AP4: plane 3) or one constant (C1, C3, C4 every sample;
// AC4 colours, the fourth sample set to the constant; AP4 planes 0..2,
// plane 3 filled with it).
#ifndef OVK_IMAGE_ALPHA_PREMUL_H
#define OVK_IMAGE_ALPHA_PREMUL_H

#include <cstdint>

#include <hwy/highway.h>

#include "image/alpha/alpha.h"
#include "image/alpha/alpha16u.h"
#include "image/frame/move.h"
#include "signal/frame/element_at.h"

namespace ovk::image::alpha::premul {

// x * a / max rounded, for x, a <= max: 8u in 32-bit lanes (t + t >> 8
// after + 128), 16u the 64-bit rounded division.
inline std::uint8_t scale(std::uint8_t x, std::uint32_t a) {
  const std::uint32_t t = static_cast<std::uint32_t>(x) * a + 128;
  return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}
inline std::uint16_t scale(std::uint16_t x, std::uint32_t a) {
  const std::uint32_t t = static_cast<std::uint32_t>(x) * a + 32768;  // <= 65535^2 + 32768 < 2^32
  return static_cast<std::uint16_t>((t + (t >> 16)) >> 16);
}

template <class T>
constexpr std::uint32_t kMax = sizeof(T) == 1 ? 255 : 65535;

namespace hn = hwy::HWY_NAMESPACE;

// 8u interleaved pixels, the bytes split into 16-bit halves (Bytes8u):
// every byte times the pixel's alpha or the constant through div255 (x a +
// 128 <= 65153), the fourth byte taken as 255 first, so that it comes back
// as the alpha (or the constant). Returns the pixels done.
template <bool kConst>
inline std::int64_t rowAC4Vector(const std::uint8_t* s, std::uint8_t* d, std::uint32_t alpha, std::int64_t width) {
  const Bytes8u b;
  const std::int64_t n = width * 4, step = b.lanes();
  const auto ca = hn::Set(b.d16, static_cast<std::uint16_t>(alpha));
  auto block = [&](std::int64_t i) {
    const auto v = hn::LoadU(b.d8, s + i);
    const auto a = kConst ? ca : b.alpha(v);
    hn::StoreU(b.join(b.div255(hn::Mul(b.even(v), a)), b.div255(hn::Mul(b.fullAlphaByte(b.odd(v)), a))), b.d8, d + i);
  };
  return wholeBlocks(n, step, block) / 4;
}

// Interleaved pixels; kConst: alpha for every pixel and as the fourth
// sample, else the pixel's own alpha (kept).
template <class T, bool kConst>
void rowAC4(const T* s, T* d, std::uint32_t alpha, std::int64_t width) {
  std::int64_t x = 0;
  if constexpr (sizeof(T) == 1) x = rowAC4Vector<kConst>(s, d, alpha, width);
  for (; x < width; ++x) {
    const std::int64_t i = 4 * x;
    const std::uint32_t a = kConst ? alpha : loadAt(s, i + 3);
    const T c0 = scale(loadAt(s, i), a), c1 = scale(loadAt(s, i + 1), a), c2 = scale(loadAt(s, i + 2), a);
    storeAt(d, i, c0);
    storeAt(d, i + 1, c1);
    storeAt(d, i + 2, c2);
    storeAt(d, i + 3, static_cast<T>(a));
  }
}

template <class T>
void rowC1(const T* s, T* d, std::uint32_t alpha, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) storeAt(d, i, scale(loadAt(s, i), alpha));
}

template <class T>
void rowPlane(const T* s, const T* a, T* d, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) storeAt(d, i, scale(loadAt(s, i), loadAt(a, i)));
}

inline StatusCode check(bool pointersOk, ImageSize roi) {
  if (!pointersOk) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  return StatusOk;
}

// kLayout: 1, 3, 4 (samples per pixel, all scaled by the constant), or 0
// for AC4 (kConst: constant alpha; else the pixel's own).
template <class T, int kLayout, bool kConst>
StatusCode images(const T* s, int sStep, std::uint32_t alpha, T* d, int dStep, ImageSize roi) {
  const StatusCode st = check(s && d, roi);
  if (st != StatusOk) return st;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const T* r = rowAt(s, sStep, y);
    T* w = rowAt(d, dStep, y);
    if constexpr (kLayout == 0)
      rowAC4<T, kConst>(r, w, alpha, roi.width);
    else
      rowC1<T>(r, w, alpha, static_cast<std::int64_t>(roi.width) * kLayout);
  }
  return StatusOk;
}

// Planar images. Per-pixel alpha: planes 0..2 times plane 3, plane 3
// copied unless in place (kCopyAlpha). Constant: planes 0..2 times it,
// plane 3 filled with it.
template <class T, bool kConst, bool kCopyAlpha>
StatusCode planes(const T* const s[4], int sStep, std::uint32_t alpha, T* const d[4], int dStep, ImageSize roi) {
  bool ok = s && d;
  for (int k = 0; ok && k < 4; ++k) ok = s[k] != nullptr;
  for (int k = 0; ok && k < 4; ++k) ok = d[k] != nullptr;
  const StatusCode st = check(ok, roi);
  if (st != StatusOk) return st;
  for (int p = 0; p < 3; ++p)
    for (std::int64_t y = 0; y < roi.height; ++y) {
      if constexpr (kConst)
        rowC1<T>(rowAt(s[p], sStep, y), rowAt(d[p], dStep, y), alpha, roi.width);
      else
        rowPlane<T>(rowAt(s[p], sStep, y), rowAt(s[3], sStep, y), rowAt(d[p], dStep, y), roi.width);
    }
  if constexpr (kConst)
    setImageC1<T>(static_cast<T>(alpha), d[3], dStep, roi.width, roi.height);
  else if constexpr (kCopyAlpha)
    copyImage<T, 1>(s[3], sStep, d[3], dStep, roi.width, roi.height);
  return StatusOk;
}

}  // namespace ovk::image::alpha::premul

#endif  // OVK_IMAGE_ALPHA_PREMUL_H
