// Remap through coordinate maps: the entry checks, clips the source region to
// the image, lowers the interpolation kind for tiny sources and calls one
// function from one of two tables (plain and smooth-edge), which walks the
// destination rows and calls a row kernel per row.
//
// Map coordinates are absolute source-image pixel positions (32f maps, 64f for
// 64f images). A position outside the clip rectangle leaves its destination
// pixel untouched; with smooth edges a one-pixel band around the rectangle
// blends the nearest edge pixel into what the destination already holds.
// NaN positions leave their pixel untouched in the nearest, linear and cubic
// kinds and in the plain 64f Lanczos; the Catmull-Rom and the other Lanczos
// routes send them to their clamped border paths, which write 0 for integer
// elements and NaN for floating ones, reading only inside the image.
#ifndef OVK_IMAGE_REMAP_REMAP_H
#define OVK_IMAGE_REMAP_REMAP_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <hwy/highway.h>
#include <type_traits>

#include "image/remap/catmull_rom.h"
#include "image/remap/common.h"
#include "image/remap/cubic.h"
#include "image/remap/lanczos.h"
#include "ovktypes.h"

namespace ovk::image::remap {

namespace hn = hwy::HWY_NAMESPACE;
// ---------------------------------------------------------------------------
// Interior routes: each computes destination pixel `d` for a position inside
// the clip rectangle. N elements per pixel, W of them written.

// Nearest: column trunc(x + 0.5), kept inside the rectangle where the sum
// rounds up past it (coordinates of 2^23 and more).
template <class T, int N, int W>
struct Nearest {
  template <class P>
  static void pixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Clip& c) {
    const std::int64_t col = std::min<std::int64_t>(static_cast<std::int64_t>(x + P(0.5)), c.xMax);
    const std::int64_t row = std::min<std::int64_t>(static_cast<std::int64_t>(y + P(0.5)), c.yMax);
    const T* s = at(src, row * step) + col * N;
    for (int k = 0; k < W; ++k) region::st(d, k, region::ld(s, k));
  }
};

// Linear with the 2 x 2 neighbourhood placed by the last image column and
// row: differences first, then one fused multiply-add per step. `RoundedProd`
// rounds the vertical product before the sum (the one-channel 32f
// smooth-edge route).
template <class T, int N, int W, bool RoundedProd = false>
struct LinearImage {
  template <class P>
  static void pixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Clip& c) {
    std::int64_t ix = static_cast<std::int64_t>(x), iy = static_cast<std::int64_t>(y);
    if (ix >= c.xLast) ix = c.xLast - 1;
    if (iy >= c.yLast) iy = c.yLast - 1;
    const P fx = x - static_cast<P>(ix), fy = y - static_cast<P>(iy);
    const T* r0 = at(src, iy * step) + ix * N;
    const T* r1 = at(r0, step);
    for (int k = 0; k < W; ++k) {
      const P a = static_cast<P>(region::ld(r0, k)), b = static_cast<P>(region::ld(r0, N + k));
      const P e = static_cast<P>(region::ld(r1, k)), f = static_cast<P>(region::ld(r1, N + k));
      const P top = std::fma(fx, b - a, a), bottom = std::fma(fx, f - e, e);
      P v;
      if constexpr (RoundedProd) {
        const P prod = fy * (bottom - top);
        v = top + prod;
      } else {
        v = std::fma(fy, bottom - top, top);
      }
      region::st(d, k, store<T>(v));
    }
  }
};

// Integer part of a plain linear position limited by the clip rectangle: the
// neighbourhood (i, i + 1) stays inside it; a rectangle one pixel wide puts
// i one before it, with weight 0 (read at column 0 when that is outside the
// image).
inline void clipIndex(std::int64_t& i, int lim, std::int64_t& readLo) {
  if (i >= lim) i = lim - 1;
  readLo = i < 0 ? 0 : i;
}

// Plain linear of 16u and 32f: single precision, separately rounded products
// and sums; the weight form for one channel, the difference form for more.
template <class T, int N, int W>
struct LinearClipFloat {
  template <class P>
  static void pixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Clip& c) {
    std::int64_t ix = static_cast<std::int64_t>(x), iy = static_cast<std::int64_t>(y), cx, cy;
    clipIndex(ix, c.xMax, cx);
    clipIndex(iy, c.yMax, cy);
    const P fx = x - static_cast<P>(ix), fy = y - static_cast<P>(iy);
    const T* r0 = at(src, cy * step);
    const T* r1 = at(src, (iy + 1) * step);
    const T *p00 = r0 + cx * N, *p10 = r0 + (ix + 1) * N, *p01 = r1 + cx * N, *p11 = r1 + (ix + 1) * N;
    for (int k = 0; k < W; ++k) {
      const P a = static_cast<P>(region::ld(p00, k)), b = static_cast<P>(region::ld(p10, k));
      const P e = static_cast<P>(region::ld(p01, k)), f = static_cast<P>(region::ld(p11, k));
      P v;
      if constexpr (N == 1) {
        const P gx = P(1) - fx, gy = P(1) - fy;
        const P upper = a * gx + b * fx, lower = e * gx + f * fx;
        v = upper * gy + lower * fy;
      } else {
        const P upper = a + fx * (b - a), lower = e + fx * (f - e);
        v = upper + fy * (lower - upper);
      }
      region::st(d, k, store<T>(v));
    }
  }
};

// Plain linear of 8u in fixed point: weights to 1/16384, rows rounded down
// to 1/64, the result (sum + 33) >> 20.
template <int N, int W>
struct LinearClipQ14 {
  static void pixel(const std::uint8_t* src, std::ptrdiff_t step, std::uint8_t* d, float x, float y,
                    const Clip& c) {
    std::int64_t ix = static_cast<std::int64_t>(x), iy = static_cast<std::int64_t>(y), cx, cy;
    clipIndex(ix, c.xMax, cx);
    clipIndex(iy, c.yMax, cy);
    const std::int32_t wx = roundCurrent((x - static_cast<float>(ix)) * 16384.0f);
    const std::int32_t wy = roundCurrent((y - static_cast<float>(iy)) * 16384.0f);
    const std::uint8_t* r0 = at(src, cy * step);
    const std::uint8_t* r1 = at(src, (iy + 1) * step);
    const std::uint8_t *p00 = r0 + cx * N, *p10 = r0 + (ix + 1) * N, *p01 = r1 + cx * N,
                       *p11 = r1 + (ix + 1) * N;
    for (int k = 0; k < W; ++k) {
      const std::int32_t hu = (region::ld(p00, k) * (16384 - wx) + region::ld(p10, k) * wx) >> 8;
      const std::int32_t hl = (region::ld(p01, k) * (16384 - wx) + region::ld(p11, k) * wx) >> 8;
      const std::int32_t v = (hu * (16384 - wy) + hl * wy + 33) >> 20;
      region::st(d, k, static_cast<std::uint8_t>(std::clamp(v, 0, 255)));
    }
  }
};

#if HWY_TARGET <= HWY_AVX2
// Eight bytes from each of eight byte offsets, unaligned: `a` holds those
// of lanes 0, 1 (low half) and 4, 5 (high half), `c` those of 2, 3 and 6, 7.
template <class DI>
inline void loadEights(DI di, const void* base, hn::Vec<DI> off, __m256i& a, __m256i& c) {
  alignas(32) std::int32_t o[8];
  hn::Store(off, di, o);
  const auto* b = static_cast<const std::uint8_t*>(base);
  auto two = [&](int l) {
    const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + o[l]));
    const __m128i hi = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + o[l + 1]));
    return _mm_unpacklo_epi64(lo, hi);
  };
  a = _mm256_set_m128i(two(4), two(0));
  c = _mm256_set_m128i(two(6), two(2));
}
#endif

// Two adjacent 4-byte elements at each of the lanes' byte offsets: the
// first of each pair in `first`, the second in `second`. With 256-bit
// vectors the pairs are read as eight 8-byte loads and separated by two
// shuffles, which costs less than two element gathers; other widths gather.
template <class D>
inline void loadPairs(D d, const void* base, hn::Vec<hn::RebindToSigned<D>> off, hn::Vec<D>& first,
                      hn::Vec<D>& second) {
  const hn::RebindToSigned<D> di;
#if HWY_TARGET <= HWY_AVX2
  if constexpr (hn::MaxLanes(d) == 8 && sizeof(hn::TFromD<D>) == 4) {
    // Pairs sit at any float position: 8-byte unaligned loads.
    __m256i ai, ci;
    loadEights(di, base, off, ai, ci);
    const __m256 a = _mm256_castsi256_ps(ai), c = _mm256_castsi256_ps(ci);
    first = hn::BitCast(d, hn::Vec256<float>{_mm256_shuffle_ps(a, c, _MM_SHUFFLE(2, 0, 2, 0))});
    second = hn::BitCast(d, hn::Vec256<float>{_mm256_shuffle_ps(a, c, _MM_SHUFFLE(3, 1, 3, 1))});
    return;
  }
#endif
  using T = hn::TFromD<D>;
  const T* p = static_cast<const T*>(base);
  first = hn::GatherOffset(d, p, off);
  second = hn::GatherOffset(d, p, hn::Add(off, hn::Set(di, 4)));
}

// Two adjacent three-byte pixels at each of the lanes' byte offsets, each
// widened to a 32-bit lane (bytes 0..2 the channels, byte 3 zero with
// 256-bit vectors, the next byte of the image otherwise). Reads 8 bytes
// from each offset with 256-bit vectors, 7 otherwise.
template <class DI>
inline void loadPairs3(DI di, const void* base, hn::Vec<DI> off, hn::Vec<DI>& first, hn::Vec<DI>& second) {
#if HWY_TARGET <= HWY_AVX2
  if constexpr (hn::MaxLanes(di) == 8) {
    __m256i ai, ci;
    loadEights(di, base, off, ai, ci);
    // Per 16 bytes [P: 8 bytes][Q: 8 bytes]: dwords P left, Q left, P right, Q right.
    const __m256i split = _mm256_setr_epi8(0, 1, 2, -128, 8, 9, 10, -128, 3, 4, 5, -128, 11, 12, 13, -128, 0, 1, 2,
                                           -128, 8, 9, 10, -128, 3, 4, 5, -128, 11, 12, 13, -128);
    const __m256 a = _mm256_castsi256_ps(_mm256_shuffle_epi8(ai, split));
    const __m256 c = _mm256_castsi256_ps(_mm256_shuffle_epi8(ci, split));
    first = hn::Vec<DI>{_mm256_castps_si256(_mm256_shuffle_ps(a, c, _MM_SHUFFLE(1, 0, 1, 0)))};
    second = hn::Vec<DI>{_mm256_castps_si256(_mm256_shuffle_ps(a, c, _MM_SHUFFLE(3, 2, 3, 2)))};
    return;
  }
#endif
  const auto* p = static_cast<const hn::TFromD<DI>*>(base);
  first = hn::GatherOffset(di, p, off);
  second = hn::GatherOffset(di, p, hn::Add(off, hn::Set(di, 3)));
}

// Fixed-point bilinear blend of four-channel 8u pixels, one pixel per
// 32-bit lane: per channel h = (left gx + right wx) >> 8 for both rows,
// then (upper gy + lower wy + 33) >> 20. With 256-bit vectors the channels
// are widened to 16 bits and each pair of neighbours weighed by one
// pairwise multiply-add; other widths work on channels in 32-bit lanes.
template <class DI, class V>
inline V bilinearRgba8(DI di, V w00, V w10, V w01, V w11, V gx, V wx, V gy, V wy) {
#if HWY_TARGET <= HWY_AVX2
  if constexpr (hn::MaxLanes(di) == 8) {
    const __m256i pairX = _mm256_or_si256(gx.raw, _mm256_slli_epi32(wx.raw, 16));
    const __m256i pairY = _mm256_or_si256(gy.raw, _mm256_slli_epi32(wy.raw, 16));
    // Pixel orders after the 16-bit interleave: (0, 2), (1, 3), (4, 6), (5, 7).
    const __m256i spread[4] = {_mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2), _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3),
                               _mm256_setr_epi32(4, 4, 4, 4, 6, 6, 6, 6), _mm256_setr_epi32(5, 5, 5, 5, 7, 7, 7, 7)};
    auto rowPass = [&](__m256i a, __m256i b, __m256i* h) {
      const __m256i aLo = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(a));
      const __m256i bLo = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b));
      const __m256i aHi = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(a, 1));
      const __m256i bHi = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1));
      const __m256i t[4] = {_mm256_unpacklo_epi16(aLo, bLo), _mm256_unpackhi_epi16(aLo, bLo),
                            _mm256_unpacklo_epi16(aHi, bHi), _mm256_unpackhi_epi16(aHi, bHi)};
      for (int k = 0; k < 4; ++k)
        h[k] = _mm256_srai_epi32(_mm256_madd_epi16(t[k], _mm256_permutevar8x32_epi32(pairX, spread[k])), 8);
    };
    __m256i hu[4], hl[4], out[4];
    rowPass(w00.raw, w10.raw, hu);
    rowPass(w01.raw, w11.raw, hl);
    const __m256i round = _mm256_set1_epi32(33);
    for (int k = 0; k < 4; ++k) {
      const __m256i pr = _mm256_or_si256(hu[k], _mm256_slli_epi32(hl[k], 16));
      const __m256i s = _mm256_madd_epi16(pr, _mm256_permutevar8x32_epi32(pairY, spread[k]));
      out[k] = _mm256_srai_epi32(_mm256_add_epi32(s, round), 20);
    }
    const __m256i p0123 = _mm256_packus_epi32(out[0], out[1]), p4567 = _mm256_packus_epi32(out[2], out[3]);
    const __m256i bytes = _mm256_packus_epi16(p0123, p4567);
    return V{_mm256_permute4x64_epi64(bytes, _MM_SHUFFLE(3, 1, 2, 0))};
  }
#endif
  const auto m8 = hn::Set(di, 255);
  auto channel = [&](int sh) {
    const auto sv = hn::Set(di, sh);
    auto ch = [&](V w) { return hn::And(hn::Shr(w, sv), m8); };
    const auto hu = hn::ShiftRight<8>(hn::Add(hn::Mul(ch(w00), gx), hn::Mul(ch(w10), wx)));
    const auto hl = hn::ShiftRight<8>(hn::Add(hn::Mul(ch(w01), gx), hn::Mul(ch(w11), wx)));
    return hn::ShiftRight<20>(hn::Add(hn::Add(hn::Mul(hu, gy), hn::Mul(hl, wy)), hn::Set(di, 33)));
  };
  return hn::Or(hn::Or(channel(0), hn::ShiftLeft<8>(channel(8))),
                hn::Or(hn::ShiftLeft<16>(channel(16)), hn::ShiftLeft<24>(channel(24))));
}

// Lanes written where `keep` is set: a plain store when every lane is kept
// (the common case inside the image), a blended store otherwise. Masked
// stores of AVX2 cost many times a plain one on some processors.
template <class D, class V, class M, class T>
inline void storeKept(D d, V v, M keep, T* p) {
  if (hn::AllTrue(d, keep)) hn::StoreU(v, d, p);
  else hn::BlendedStore(v, keep, d, p);
}

// Three-channel 8u pixels from the low three bytes of each 32-bit lane,
// written where `keep` is set (lanes in order, three bytes each).
template <class DI, class V, class M>
inline void storeRgb8(DI di, V v, M keep, std::uint8_t* d) {
  constexpr int kL = static_cast<int>(hn::MaxLanes(di));
  HWY_ALIGN std::uint8_t packed[kL * 4];
#if HWY_TARGET <= HWY_AVX2
  if constexpr (kL == 8) {
    const __m256i drop = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128, 0, 1, 2, 4,
                                          5, 6, 8, 9, 10, 12, 13, 14, -128, -128, -128, -128);
    const __m256i t = _mm256_shuffle_epi8(v.raw, drop);
    _mm_store_si128(reinterpret_cast<__m128i*>(packed), _mm256_castsi256_si128(t));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(packed + 12), _mm256_extracti128_si256(t, 1));
    if (hn::AllTrue(di, keep)) {
      std::memcpy(d, packed, 24);
      return;
    }
    for (int j = 0; j < kL; ++j)
      if (hn::ExtractLane(hn::VecFromMask(di, keep), j)) std::memcpy(d + 3 * j, packed + 3 * j, 3);
    return;
  }
#endif
  HWY_ALIGN std::int32_t flag[kL];
  hn::Store(v, di, reinterpret_cast<std::int32_t*>(packed));
  hn::Store(hn::VecFromMask(di, keep), di, flag);
  for (int j = 0; j < kL; ++j)
    if (flag[j]) std::memcpy(d + 3 * j, packed + 4 * j, 3);
}

// Plain linear of one-channel 8u and 32f and of four-channel 8u, a vector
// of positions at a time: the clip test as one mask, the neighbours
// gathered, the rules of the scalar routes lane by lane (8u: the fixed
// point of LinearClipQ14, one 32-bit gather per row for a one-channel pixel
// pair, one per pixel in four channels; 32f: the weight form). Blocks
// whose lanes meet a one-pixel-wide rectangle at the image's first column
// or row, or whose pair reads would pass the image's last byte, and images
// of 2^31 bytes or more go through the scalar route.
//
// Vectors of at most eight lanes: the pair loads and the four-channel blend
// are built for 256-bit vectors, and an AVX-512 build runs them on 256-bit
// vectors too (the same operations lane for lane, so the same bits), which
// beats 16-lane element gathers and 32-bit channel products there.
template <class T, int N>
void plainLinearRowVec(const T* src, int srcStep, T* dst, const MapOf<T>* xm, const MapOf<T>* ym, int width,
                       const Clip& c) {
  using Scalar = std::conditional_t<std::is_same_v<T, float>, LinearClipFloat<T, 1, 1>, LinearClipQ14<N, N>>;
  const Bounds<float> b(c);
  const std::ptrdiff_t step = srcStep;
  const hn::CappedTag<float, 8> df;
  const hn::RebindToSigned<decltype(df)> di;
  const int L = static_cast<int>(hn::Lanes(df));
  const std::int64_t imageBytes =
      static_cast<std::int64_t>(c.yLast) * srcStep + (c.xLast + 1) * std::int64_t{sizeof(T)} * N;
  // Pair reads: 4 bytes from the left pixel (one-channel 8u), or the two
  // 4-byte pixels (four-channel 8u, one-channel 32f).
  const int pairBytes = N == 1 && sizeof(T) == 1 ? 4 : 8;
  int i = 0;
  if (imageBytes + srcStep < (std::int64_t{1} << 31) - 64) {
    const auto vxMin = hn::Set(df, b.xMin), vxMax = hn::Set(df, b.xMax);
    const auto vyMin = hn::Set(df, b.yMin), vyMax = hn::Set(df, b.yMax);
    const auto ixMax = hn::Set(di, c.xMax), iyMax = hn::Set(di, c.yMax), one = hn::Set(di, 1);
    const auto vStep = hn::Set(di, srcStep);
    const auto limit = hn::Set(di, static_cast<std::int32_t>(imageBytes - pairBytes - srcStep));
    for (; i + L <= width; i += L) {
      const auto x = hn::LoadU(df, xm + i), y = hn::LoadU(df, ym + i);
      const auto in = hn::And(hn::And(hn::Ge(x, vxMin), hn::Le(x, vxMax)), hn::And(hn::Ge(y, vyMin), hn::Le(y, vyMax)));
      if (hn::AllFalse(df, in)) continue;
      const auto inI = hn::RebindMask(di, in);
      auto ix = hn::IfThenElseZero(inI, hn::ConvertTo(di, x));
      auto iy = hn::IfThenElseZero(inI, hn::ConvertTo(di, y));
      const auto xm1 = hn::Sub(ixMax, one), ym1 = hn::Sub(iyMax, one);
      ix = hn::IfThenElse(hn::Lt(xm1, ix), xm1, ix);
      iy = hn::IfThenElse(hn::Lt(ym1, iy), ym1, iy);
      const auto o0 = hn::Add(hn::Mul(iy, vStep), hn::Mul(ix, hn::Set(di, static_cast<int>(sizeof(T) * N))));
      const auto neg = hn::Lt(hn::Min(ix, iy), hn::Zero(di));
      if (!hn::AllFalse(di, hn::Or(neg, hn::Gt(o0, limit)))) {
        for (int j = i; j < i + L; ++j)
          if (b.inside(region::ld(xm, j), region::ld(ym, j)))
            Scalar::pixel(src, step, dst + j * N, region::ld(xm, j), region::ld(ym, j), c);
        continue;
      }
      const auto fx = hn::IfThenElseZero(in, hn::Sub(x, hn::ConvertTo(df, ix)));
      const auto fy = hn::IfThenElseZero(in, hn::Sub(y, hn::ConvertTo(df, iy)));
      const auto o1 = hn::Add(o0, vStep);
      prefetchBelow(src, srcStep, o1, imageBytes - 1);
      if constexpr (std::is_same_v<T, float>) {
        hn::Vec<decltype(df)> p00, p10, p01, p11;
        loadPairs(df, src, o0, p00, p10);
        loadPairs(df, src, o1, p01, p11);
        const auto gx = hn::Sub(hn::Set(df, 1.0f), fx), gy = hn::Sub(hn::Set(df, 1.0f), fy);
        const auto upper = hn::Add(hn::Mul(p00, gx), hn::Mul(p10, fx));
        const auto lower = hn::Add(hn::Mul(p01, gx), hn::Mul(p11, fx));
        const auto v = hn::Add(hn::Mul(upper, gy), hn::Mul(lower, fy));
        storeKept(df, v, in, dst + i);
      } else if constexpr (N == 3) {
        hn::Vec<decltype(di)> w00, w10, w01, w11;
        loadPairs3(di, src, o0, w00, w10);
        loadPairs3(di, src, o1, w01, w11);
        const auto q = hn::Set(di, 16384);
        const auto wx = hn::NearestInt(hn::Mul(fx, hn::Set(df, 16384.0f)));
        const auto wy = hn::NearestInt(hn::Mul(fy, hn::Set(df, 16384.0f)));
        const auto v = bilinearRgba8(di, w00, w10, w01, w11, hn::Sub(q, wx), wx, hn::Sub(q, wy), wy);
        storeRgb8(di, v, inI, dst + i * 3);
      } else if constexpr (N == 4) {
        hn::Vec<decltype(di)> w00, w10, w01, w11;
        loadPairs(di, src, o0, w00, w10);
        loadPairs(di, src, o1, w01, w11);
        const auto m8 = hn::Set(di, 255), q = hn::Set(di, 16384);
        const auto wx = hn::NearestInt(hn::Mul(fx, hn::Set(df, 16384.0f)));
        const auto wy = hn::NearestInt(hn::Mul(fy, hn::Set(df, 16384.0f)));
        const auto gx = hn::Sub(q, wx), gy = hn::Sub(q, wy);
        (void)m8;
        const auto v = bilinearRgba8(di, w00, w10, w01, w11, gx, wx, gy, wy);
        storeKept(di, v, inI, reinterpret_cast<std::int32_t*>(dst + i * N));
      } else {
        const auto* base = reinterpret_cast<const std::int32_t*>(src);
        const auto w0 = hn::GatherOffset(di, base, o0), w1 = hn::GatherOffset(di, base, o1);
        const auto m8 = hn::Set(di, 255), q = hn::Set(di, 16384);
        const auto wx = hn::NearestInt(hn::Mul(fx, hn::Set(df, 16384.0f)));
        const auto wy = hn::NearestInt(hn::Mul(fy, hn::Set(df, 16384.0f)));
        const auto gx = hn::Sub(q, wx);
        const auto hu = hn::ShiftRight<8>(hn::Add(hn::Mul(hn::And(w0, m8), gx), hn::Mul(hn::And(hn::ShiftRight<8>(w0), m8), wx)));
        const auto hl = hn::ShiftRight<8>(hn::Add(hn::Mul(hn::And(w1, m8), gx), hn::Mul(hn::And(hn::ShiftRight<8>(w1), m8), wx)));
        const auto v = hn::ShiftRight<20>(hn::Add(hn::Add(hn::Mul(hu, hn::Sub(q, wy)), hn::Mul(hl, wy)), hn::Set(di, 33)));
        const hn::Rebind<std::uint8_t, decltype(di)> d8;
        const auto v8 = hn::DemoteTo(d8, v);
        if (hn::AllTrue(di, inI)) {
          hn::StoreU(v8, d8, dst + i);
        } else {
          HWY_ALIGN std::uint8_t lane[32];  // the aligned stores need the vector's alignment
          HWY_ALIGN std::int32_t keep[16];
          hn::Store(v8, d8, lane);
          hn::Store(hn::VecFromMask(di, inI), di, keep);
          for (int j = 0; j < L; ++j)
            if (keep[j]) dst[i + j] = lane[j];
        }
      }
    }
  }
  for (; i < width; ++i)
    if (b.inside(region::ld(xm, i), region::ld(ym, i)))
      Scalar::pixel(src, step, dst + i * N, region::ld(xm, i), region::ld(ym, i), c);
}

template <class T, int N, int W, class Inner>
constexpr RowKernel<T> plainLinearKernel() {
  if constexpr (N == 1 && (std::is_same_v<T, float> || std::is_same_v<T, std::uint8_t>))
    return plainLinearRowVec<T, 1>;
  else if constexpr ((N == 3 || N == 4) && W == N && std::is_same_v<T, std::uint8_t>)
    return plainLinearRowVec<T, N>;
  else
    return plainRow<T, N, Inner>;
}

// Plain one-channel 8u cubic, a block of positions at a time with the
// fixed point of CubicQ14 lane by lane: the window's four taps of a row come
// from one 32-bit gather (columns sx .. sx + 3, inside the image), the two
// weight pairs of an axis from gathers of the packed table. Images of 2^31
// bytes or more, and non-positive steps, go through the scalar route.
inline constexpr std::array<std::int32_t, 1537> kCubicQ14Packed = [] {
  std::array<std::int32_t, 1537> t{};
  for (int k = 0; k <= 1536; ++k)
    t[k] = static_cast<std::int32_t>(static_cast<std::uint16_t>(kCubicQ14[k].w0) |
                                     (static_cast<std::uint32_t>(static_cast<std::uint16_t>(kCubicQ14[k].w1)) << 16));
  return t;
}();

// Lanes of cubicStart for coordinates within int32 (rejected lanes zeroed
// by the caller).
template <class DI, class VF>
inline hn::Vec<DI> cubicStartLanes(DI di, VF v, int last) {
  const auto i0 = hn::Min(hn::Max(hn::ConvertTo(di, v), hn::Zero(di)), hn::Set(di, last - 2));
  return hn::Max(hn::Sub(i0, hn::Set(di, 1)), hn::Zero(di));
}

inline void plainCubicRow8uC1(const std::uint8_t* src, int srcStep, std::uint8_t* dst, const float* xm,
                              const float* ym, int width, const Clip& c) {
  const Bounds<float> b(c);
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  using VI = hn::Vec<decltype(di)>;
  const int L = static_cast<int>(hn::Lanes(df));
  int i = 0;
  if (srcStep > 0 && std::int64_t{srcStep} * (c.yLast + 1) < (std::int64_t{1} << 31) - 64 && c.xLast >= 3 &&
      c.yLast >= 3) {
    const auto vxMin = hn::Set(df, b.xMin), vxMax = hn::Set(df, b.xMax);
    const auto vyMin = hn::Set(df, b.yMin), vyMax = hn::Set(df, b.yMax);
    const VI zero = hn::Zero(di), kMax = hn::Set(di, 1536), m8 = hn::Set(di, 0xFF);
    const VI vStep = hn::Set(di, srcStep);
    const auto* words = reinterpret_cast<const std::int32_t*>(src);
    const std::int64_t lim = lastByte(srcStep, c.xLast, c.yLast, 1);
    // Window start, weights of one axis (w0..w3 of the taps start .. start + 3).
    const auto axis = [&](hn::Vec<decltype(df)> v, int last, VI& start, VI* w) {
      start = cubicStartLanes(di, v, last);
      const auto t = hn::Mul(hn::Sub(v, hn::ConvertTo(df, start)), hn::Set(df, 512.0f));
      const VI k = hn::Min(hn::Max(hn::NearestInt(t), zero), kMax);
      const VI a = hn::GatherIndex(di, kCubicQ14Packed.data(), k);
      const VI m = hn::GatherIndex(di, kCubicQ14Packed.data(), hn::Sub(kMax, k));
      w[0] = hn::ShiftRight<16>(hn::ShiftLeft<16>(a));
      w[1] = hn::ShiftRight<16>(a);
      w[2] = hn::ShiftRight<16>(m);
      w[3] = hn::ShiftRight<16>(hn::ShiftLeft<16>(m));
    };
    alignas(64) std::int32_t out[hn::MaxLanes(di)];
    for (; i + L <= width; i += L) {
      auto x = hn::LoadU(df, xm + i), y = hn::LoadU(df, ym + i);
      const auto in = hn::And(hn::And(hn::Ge(x, vxMin), hn::Le(x, vxMax)), hn::And(hn::Ge(y, vyMin), hn::Le(y, vyMax)));
      if (hn::AllFalse(df, in)) continue;
      // Rejected lanes (NaN among them) compute at (0, 0) and are not stored.
      x = hn::IfThenElseZero(in, x);
      y = hn::IfThenElseZero(in, y);
      VI sx, sy, wx[4], wy[4];
      axis(x, c.xLast, sx, wx);
      axis(y, c.yLast, sy, wy);
      VI off = hn::Add(hn::Mul(sy, vStep), sx);
      const VI bottom = hn::Add(off, hn::Set(di, 3 * srcStep));
      prefetchBelow(src, srcStep, bottom, lim);
      VI acc = hn::Set(di, 524288);
      for (int r = 0; r < 4; ++r) {
        const VI p = hn::GatherOffset(di, words, off);
        VI h = hn::Mul(hn::And(p, m8), wx[0]);
        h = hn::Add(h, hn::Mul(hn::And(hn::ShiftRight<8>(p), m8), wx[1]));
        h = hn::Add(h, hn::Mul(hn::And(hn::ShiftRight<16>(p), m8), wx[2]));
        h = hn::Add(h, hn::Mul(hn::And(hn::ShiftRight<24>(p), m8), wx[3]));
        acc = hn::Add(acc, hn::Mul(hn::ShiftRight<8>(h), wy[r]));
        off = hn::Add(off, vStep);
      }
      const VI v = hn::Min(hn::Max(hn::ShiftRight<20>(acc), zero), m8);
      hn::Store(hn::IfThenElse(hn::RebindMask(di, in), v, hn::Set(di, -1)), di, out);
      for (int k = 0; k < L; ++k)
        if (out[k] >= 0) dst[i + k] = static_cast<std::uint8_t>(out[k]);
    }
  }
  for (; i < width; ++i) {
    const float x = region::ld(xm, i), y = region::ld(ym, i);
    if (b.inside(x, y)) CubicQ14<1, 1>::pixel(src, srcStep, dst + i, x, y, c);
  }
}

// The vector unchanged, its value hidden from the optimiser (an empty
// assembler statement; Highway has no such op).
template <class V>
inline V opaque(V v) {
  asm("" : "+x"(v.raw));
  return v;
}

// Adjacent-lane sums (a0 + a1, a2 + a3, b0 + b1, b2 + b3): Highway has no
// horizontal pair add on four lanes.
inline __m128 pairSums(__m128 a, __m128 b) { return _mm_hadd_ps(a, b); }

// Plain one-channel 32f cubic, CubicPower with the four columns of the
// window in one vector: the four column weights at once, each window row's
// products summed in pairs (p0 w0 + p1 w1) + (p2 w2 + p3 w3), then the rows
// (R0 v0 + R2 v2) + (R1 v1 + R3 v3), the sums and roundings of the scalar
// route.
//
// Blocks of eight positions go first, one position per lane: each window
// row's four taps of the eight positions are loaded as 128-bit rows and
// transposed, so that every product and sum above is one lane-wise vector
// operation. Rejected lanes (NaN among them) compute at (0, 0) and are not
// stored; a NaN result goes back to the per-position route, as do images of
// 2^31 bytes or more, or narrower or lower than four pixels.
inline void plainCubicRow32fC1(const float* src, int srcStep, float* dst, const float* xm, const float* ym, int width,
                               const Clip& c) {
  const Bounds<float> b(c);
  const hn::FixedTag<float, 4> d4;
  using V4 = hn::Vec<decltype(d4)>;
  // Lane j: the coefficients of u^0 .. u^3 of window column j.
  alignas(16) static constexpr float kC[4][4] = {{0.0f, 1.0f, 0.0f, 0.0f},
                                                 {-1.0f / 3.0f, -0.5f, 1.0f, -1.0f / 6.0f},
                                                 {0.5f, -1.0f, 0.5f, 0.0f},
                                                 {-1.0f / 6.0f, 0.5f, -0.5f, 1.0f / 6.0f}};
  const V4 c0 = hn::Load(d4, kC[0]), c1 = hn::Load(d4, kC[1]), c2 = hn::Load(d4, kC[2]), c3 = hn::Load(d4, kC[3]);
  const auto weights = [&](float u) {
    const float u2 = u * u, u3 = u * u2;
    return hn::Add(hn::Add(hn::Mul(c3, hn::Set(d4, u3)), hn::Mul(c2, hn::Set(d4, u2))),
                   hn::Add(hn::Mul(c1, hn::Set(d4, u)), c0));
  };
  const std::ptrdiff_t step = srcStep;
  const std::int64_t lim = lastByte(srcStep, c.xLast, c.yLast, 4);
  // Position k, inside the rectangle.
  const auto one = [&](int k, float x, float y) {
    const std::int64_t sx = cubicStart(x, c.xLast), sy = cubicStart(y, c.yLast);
    const V4 wx = weights((x - static_cast<float>(sx)) - 1.0f);
    const V4 wy = weights((y - static_cast<float>(sy)) - 1.0f);
    const float* base = at(src, sy * step) + sx;
    const std::int64_t bottom = (sy + 3) * step + sx * 4;
    prefetchBelow(src, srcStep, bottom, bottom + 12, lim);
    V4 a[4];
    for (int j = 0; j < 4; ++j) a[j] = hn::Mul(hn::LoadU(d4, at(base, j * step)), wx);
    const V4 r{pairSums(pairSums(a[0].raw, a[1].raw), pairSums(a[2].raw, a[3].raw))};
    const V4 q = hn::Mul(r, wy);
    const V4 t = hn::Add(q, hn::ConcatUpperUpper(d4, q, q));
    region::st(dst, k, hn::GetLane(t) + hn::ExtractLane(t, 1));
  };
  int i = 0;
#if HWY_TARGET <= HWY_AVX2
  if (srcStep > 0 && std::int64_t{srcStep} * (c.yLast + 1) < (std::int64_t{1} << 31) - 64 && c.xLast >= 3 &&
      c.yLast >= 3) {
    const hn::FixedTag<float, 8> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::Repartition<double, decltype(df)> dd;
    using VF = hn::Vec<decltype(df)>;
    using VI = hn::Vec<decltype(di)>;
    const VF vxMin = hn::Set(df, b.xMin), vxMax = hn::Set(df, b.xMax);
    const VF vyMin = hn::Set(df, b.yMin), vyMax = hn::Set(df, b.yMax);
    // The four column weights of one axis, lane by lane as `weights` below.
    // The coefficients are opaque to the compiler, which would otherwise
    // rewrite a sum with a product by a negative constant as a difference:
    // the same number in round-to-nearest only, and the results follow the
    // thread's rounding mode.
    VF k[4][4];
    for (int p = 0; p < 4; ++p)
      for (int j = 0; j < 4; ++j) k[p][j] = opaque(hn::Set(df, kC[p][j]));
    const auto axis = [&](VF v, int last, VI& start, VF* w) {
      start = cubicStartLanes(di, v, last);
      const VF u = hn::Sub(hn::Sub(v, hn::ConvertTo(df, start)), hn::Set(df, 1.0f));
      const VF u2 = hn::Mul(u, u), u3 = hn::Mul(u, u2);
      for (int j = 0; j < 4; ++j)
        w[j] = hn::Add(hn::Add(hn::Mul(k[3][j], u3), hn::Mul(k[2][j], u2)), hn::Add(hn::Mul(k[1][j], u), k[0][j]));
    };
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(src);
    alignas(32) std::int32_t o[8];
    for (; i + 8 <= width; i += 8) {
      VF x = hn::LoadU(df, xm + i), y = hn::LoadU(df, ym + i);
      const auto in = hn::And(hn::And(hn::Ge(x, vxMin), hn::Le(x, vxMax)), hn::And(hn::Ge(y, vyMin), hn::Le(y, vyMax)));
      if (hn::AllFalse(df, in)) continue;
      x = hn::IfThenElseZero(in, x);
      y = hn::IfThenElseZero(in, y);
      VI sx, sy;
      VF wx[4], wy[4];
      axis(x, c.xLast, sx, wx);
      axis(y, c.yLast, sy, wy);
      const VI off = hn::Add(hn::Mul(sy, hn::Set(di, srcStep)), hn::ShiftLeft<2>(sx));
      const VI bottom = hn::Add(off, hn::Set(di, 3 * srcStep));
      prefetchBelow(src, srcStep, bottom, lim);
      hn::Store(off, di, o);
      VF q[4];
      for (int j = 0; j < 4; ++j) {
        const std::ptrdiff_t rj = j * step;
        // Rows of positions k and k + 4 side by side, then a 4 x 4
        // transpose in each half: tap m of the eight positions in t[m].
        VF a[4];
        for (int k = 0; k < 4; ++k)
          a[k] = hn::Combine(df, hn::LoadU(d4, reinterpret_cast<const float*>(bytes + o[k + 4] + rj)),
                             hn::LoadU(d4, reinterpret_cast<const float*>(bytes + o[k] + rj)));
        const VF e0 = hn::InterleaveLower(df, a[0], a[1]), e1 = hn::InterleaveLower(df, a[2], a[3]);
        const VF e2 = hn::InterleaveUpper(df, a[0], a[1]), e3 = hn::InterleaveUpper(df, a[2], a[3]);
        const auto lo = [&](VF u, VF v) {
          return hn::BitCast(df, hn::InterleaveLower(dd, hn::BitCast(dd, u), hn::BitCast(dd, v)));
        };
        const auto hi = [&](VF u, VF v) {
          return hn::BitCast(df, hn::InterleaveUpper(dd, hn::BitCast(dd, u), hn::BitCast(dd, v)));
        };
        const VF t0 = lo(e0, e1), t1 = hi(e0, e1), t2 = lo(e2, e3), t3 = hi(e2, e3);
        const VF r = hn::Add(hn::Add(hn::Mul(t0, wx[0]), hn::Mul(t1, wx[1])),
                             hn::Add(hn::Mul(t2, wx[2]), hn::Mul(t3, wx[3])));
        q[j] = hn::Mul(r, wy[j]);
      }
      const VF v = hn::Add(hn::Add(q[0], q[2]), hn::Add(q[1], q[3]));
      // A NaN result (the image holds a NaN or infinity) takes the
      // per-position route, whose NaN is the one the order of its
      // operands selects; every other result is the same number.
      const auto nan = hn::And(in, hn::IsNaN(v));
      if (hn::AllFalse(df, nan)) {
        storeKept(df, v, in, dst + i);
        continue;
      }
      hn::BlendedStore(v, hn::AndNot(nan, in), df, dst + i);
      hn::Store(hn::VecFromMask(di, hn::RebindMask(di, nan)), di, o);
      for (int j = 0; j < 8; ++j)
        if (o[j]) one(i + j, region::ld(xm, i + j), region::ld(ym, i + j));
    }
  }
#endif
  for (; i < width; ++i) {
    const float x = region::ld(xm, i), y = region::ld(ym, i);
    if (b.inside(x, y)) one(i, x, y);
  }
}

// Plain three- and four-element 8u cubic pixel (C3, C4, and AC4 with
// W = 3): the fixed point of CubicQ14 with the channels of a tap in the
// lanes of one vector; the rows' sums and shifts as the scalar route. Every
// tap is read as four bytes within the window (three-element pixels: the
// last tap from one byte before it, moved down a lane). lim: the offset of
// the image's last byte, lastByte(step, c.xLast, c.yLast, N).
template <int N, int W>
struct CubicQ14Lanes {
  static constexpr bool kTakesLastByte = true;
  static void pixel(const std::uint8_t* src, std::ptrdiff_t step, std::uint8_t* d, float x, float y, const Clip& c,
                    std::int64_t lim) {
    const std::int64_t sx = cubicStart(x, c.xLast), sy = cubicStart(y, c.yLast);
    std::int32_t wx[4], wy[4];
    CubicQ14<N, W>::weights(x - static_cast<float>(sx), wx);
    CubicQ14<N, W>::weights(y - static_cast<float>(sy), wy);
    const hn::FixedTag<std::int32_t, 4> d32;
    const hn::FixedTag<std::uint8_t, 4> d8;
    const std::uint8_t* base = at(src, sy * step) + sx * N;
    const std::int64_t bottom = (sy + 3) * step + sx * N;
    prefetchBelow(src, static_cast<int>(step), bottom, bottom + 4 * N - 1, lim);
    auto acc = hn::Set(d32, 524288);
    const auto tap = [&](const std::uint8_t* p, int m) {
      if (N == 3 && m == 3) return hn::ShiftRightLanes<1>(d32, hn::PromoteTo(d32, hn::LoadU(d8, p + 8)));
      return hn::PromoteTo(d32, hn::LoadU(d8, p + N * m));
    };
    for (int j = 0; j < 4; ++j) {
      const std::uint8_t* p = at(base, j * step);
      auto h = hn::Mul(tap(p, 0), hn::Set(d32, wx[0]));
      for (int m = 1; m < 4; ++m) h = hn::Add(h, hn::Mul(tap(p, m), hn::Set(d32, wx[m])));
      acc = hn::Add(acc, hn::Mul(hn::ShiftRight<8>(h), hn::Set(d32, wy[j])));
    }
    alignas(16) std::int32_t v[4];
    hn::Store(hn::Min(hn::Max(hn::ShiftRight<20>(acc), hn::Zero(d32)), hn::Set(d32, 255)), d32, v);
    for (int k = 0; k < W; ++k) d[k] = static_cast<std::uint8_t>(v[k]);
  }
  // One position alone.
  static void pixel(const std::uint8_t* src, std::ptrdiff_t step, std::uint8_t* d, float x, float y, const Clip& c) {
    pixel(src, step, d, x, y, c, lastByte(static_cast<int>(step), c.xLast, c.yLast, N));
  }
};

template <class T, int N, int W, class Inner>
constexpr RowKernel<T> plainCubicKernel() {
  if constexpr (N == 1 && std::is_same_v<T, std::uint8_t>) return plainCubicRow8uC1;
  else if constexpr (N == 1 && std::is_same_v<T, float>) return plainCubicRow32fC1;
  else if constexpr ((N == 3 || N == 4) && std::is_same_v<T, std::uint8_t>) return plainRow<T, N, CubicQ14Lanes<N, W>>;
  else return plainRow<T, N, Inner>;
}

// The plain 64f Lanczos skips NaN positions; the others compute them.
template <class T, int N, int W>
constexpr RowKernel<T> plainLanczosKernel() {
  if constexpr (std::is_same_v<T, double>) return plainRow<T, N, Lanczos<T, N, W>>;
  else return rejectRow<T, N, W, Lanczos<T, N, W>, false>;
}

// Row driver: one kernel call per destination row, top to bottom, row
// pointers from 64-bit products of the steps.
template <class T>
using RemapFn = void (*)(const T*, int, T*, int, const MapOf<T>*, int, const MapOf<T>*, int, int, int, const Clip&);

template <class T, RowKernel<T> K>
void rowDriver(const T* src, int srcStep, T* dst, int dstStep, const MapOf<T>* xm, int xStep, const MapOf<T>* ym,
               int yStep, int width, int height, const Clip& c) {
  for (int r = 0; r < height; ++r) {
    const std::ptrdiff_t i = r;
    K(src, srcStep, at(dst, i * dstStep), at(xm, i * xStep), at(ym, i * yStep), width, c);
  }
}

// Kind index: 0 nearest, 1 linear, 2 cubic, 3 Catmull-Rom, 4 Lanczos.
template <class T, int N, int W>
struct Tables {
  static constexpr bool kQ14 = std::is_same_v<T, std::uint8_t>;
  static constexpr bool kClipFloat = std::is_same_v<T, std::uint16_t> || std::is_same_v<T, float>;
  using PlainLinear =
      std::conditional_t<kQ14, LinearClipQ14<N, W>,
                         std::conditional_t<kClipFloat, LinearClipFloat<T, N, W>, LinearImage<T, N, W>>>;
  static constexpr bool kRoundedProd = std::is_same_v<T, float> && N == 1;
  using PlainCubic = std::conditional_t<
      std::is_same_v<T, std::uint8_t>, CubicQ14<N, W>,
      std::conditional_t<std::is_same_v<T, float>, CubicPower<N, W>, Cubic<T, N, W>>>;
  static constexpr bool kDouble = std::is_same_v<T, double>;
  using Band = std::conditional_t<kDouble, LanczosBand64<N, W>, BlendBand<T, N, W, MapOf<T>>>;
  static constexpr RemapFn<T> plain[5] = {
      rowDriver<T, plainRow<T, N, Nearest<T, N, W>>>,
      rowDriver<T, plainLinearKernel<T, N, W, PlainLinear>()>,
      rowDriver<T, plainCubicKernel<T, N, W, PlainCubic>()>,
      rowDriver<T, rejectRow<T, N, W, CatmullRom<T, N, W>, false>>,
      rowDriver<T, plainLanczosKernel<T, N, W>()>};
  static constexpr RemapFn<T> smooth[5] = {
      rowDriver<T, smoothRow<T, N, W, Nearest<T, N, W>>>,
      rowDriver<T, smoothRow<T, N, W, LinearImage<T, N, W, kRoundedProd>>>,
      rowDriver<T, smoothRow<T, N, W, Cubic<T, N, W>>>,
      rowDriver<T, rejectRow<T, N, W, CatmullRom<T, N, W>, true>>,
      rowDriver<T, rejectRow<T, N, W, Lanczos<T, N, W>, true, Band>>};
};

// Entry: checks in order (pointers, sizes, interpolation, steps, region
// origin), clip, small-source lowering, one call. N elements per pixel, W
// written (AC4: 4 and 3).
template <class T, int N, int W>
StatusCode remap(const T* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const MapOf<T>* pxMap,
                 int xMapStep, const MapOf<T>* pyMap, int yMapStep, T* pDst, int dstStep, ImageSize dstRoiSize,
                 int interpolation) {
  if (!pSrc || !pxMap || !pyMap || !pDst) return StatusNullPointer;
  if (srcSize.width < 1 || srcSize.height < 1 || srcRoi.x < 0 || srcRoi.y < 0 || srcRoi.width < 1 ||
      srcRoi.height < 1 || dstRoiSize.width < 1 || dstRoiSize.height < 1)
    return StatusBadSize;
  int kind = interpolation & 0x7FFFFFFF;
  if (kind != InterpNearest && kind != InterpLinear && kind != InterpCubic && kind != InterpCubicParam &&
      kind != InterpLanczos)
    return StatusBadInterpolation;
  if (srcStep < 1 || dstStep < 1 || xMapStep < 1 || yMapStep < 1) return StatusBadStep;
  if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height) return StatusSourceOutsideImage;
  const Clip c{srcRoi.x,
               srcRoi.y,
               srcRoi.x + std::min(srcRoi.width, srcSize.width - srcRoi.x) - 1,
               srcRoi.y + std::min(srcRoi.height, srcSize.height - srcRoi.y) - 1,
               srcSize.width - 1,
               srcSize.height - 1};
  if ((srcSize.width < 6 || srcSize.height < 6) && kind == InterpLanczos) kind = InterpCubic;
  if ((srcSize.width < 4 || srcSize.height < 4) && (kind == InterpCubic || kind == InterpCubicParam))
    kind = InterpLinear;
  if (srcSize.width == 1 || srcSize.height == 1) kind = InterpNearest;
  const int index = kind == InterpLanczos ? 4 : kind / 2;
  const RemapFn<T> fn = (interpolation & InterpSmoothEdge) ? Tables<T, N, W>::smooth[index]
                                                           : Tables<T, N, W>::plain[index];
  fn(pSrc, srcStep, pDst, dstStep, pxMap, xMapStep, pyMap, yMapStep, dstRoiSize.width, dstRoiSize.height, c);
  return StatusOk;
}

}  // namespace ovk::image::remap

#endif  // OVK_IMAGE_REMAP_REMAP_H
