// Gray conversions: a weighted sum of R, G and B into one channel (fixed or
// caller weights), and gray repeated into three or four channels.
//
// Each element type has its own fixed evaluation order (fused products,
// truncated 8-bit terms in a row's leading blocks), given per type below; a
// pixel's value can depend on whether it falls in a block.
#ifndef OVK_COLOR_YUV_GRAY_H
#define OVK_COLOR_YUV_GRAY_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/cache_control.h>

#include "color/yuv/pixel_rows.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::gray {

// Fixed weights: Q15 for 8u (summing to 32769), single precision for 16u, 16s
// and 32f, and the same singles widened for 64f.
constexpr std::int32_t kQ[3] = {9798, 19235, 3736};
constexpr float kW[3] = {0.299f, 0.587f, 0.114f};

template <class T>
inline T* rowOf(T* p, std::int64_t step, std::int64_t y) {
  using B = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<B*>(p) + step * y);
}

// Rounds in the caller's rounding mode and clamps to [lo, hi].
inline std::int32_t roundClamp(float s, float lo, float hi) {
  const float r = std::nearbyint(s);
  if (!(r > lo)) return static_cast<std::int32_t>(lo);
  if (r > hi) return static_cast<std::int32_t>(hi);
  return static_cast<std::int32_t>(r);
}

#if HWY_TARGET == HWY_AVX2
// 32 four-byte pixels of the 8u blocks where no sum of terms reaches 2^15
// (so none saturates and every sum is a non-negative signed 16-bit value),
// on the pixels' own 32-bit lanes: the 16-bit shift by 8 leaves (R 2^8,
// B 2^8) in each lane, whose high products by (QR, QB) are both terms at
// once, summed exactly by one pairwise multiply-add by 1; G 2^8 masked out
// of two vectors and packed into one takes one high product by QG for 16
// pixels, in the order of the packed sums. fl((t + 64) / 128) is the
// rounding multiply of t by 2^8. The packs work within 128-bit blocks; one
// 32-bit lane permutation restores the pixel order. 6 shuffles per 32
// pixels where grouping the channels first takes 16.
inline void grayQuadsLanes(const std::uint8_t* p, std::uint8_t* o, __m256i krb, __m256i kg) {
  const __m256i mg = _mm256_set1_epi32(0xFF00), k256 = _mm256_set1_epi16(256), one = _mm256_set1_epi16(1);
  auto sixteen = [&](const std::uint8_t* q) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)),
                  b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32));
    auto rb = [&](__m256i v) { return _mm256_madd_epi16(_mm256_mulhi_epu16(_mm256_slli_epi16(v, 8), krb), one); };
    const __m256i g = _mm256_packus_epi32(_mm256_and_si256(a, mg), _mm256_and_si256(b, mg));
    const __m256i t = _mm256_add_epi16(_mm256_packus_epi32(rb(a), rb(b)), _mm256_mulhi_epu16(g, kg));
    return _mm256_mulhrs_epi16(t, k256);
  };
  hn::StoreU(quadOrder(packU8(V16{sixteen(p)}, V16{sixteen(p + 64)})), D8(), o);
}
#endif

// 8u: blocks of 16 (the first 16 fl(w/16) pixels) add the terms
// fl(v Q / 256) with unsigned 16-bit saturation, plus 64, shifted by 7; the
// tail rounds the exact Q15 sum.
template <int kCh>
void rows8u(const std::uint8_t* src, std::int64_t sstep, std::uint8_t* dst, std::int64_t dstep, ImageSize size,
            const float* w) {
  std::int32_t q[3];
  for (int c = 0; c < 3; ++c) {
    if (w == nullptr) {
      q[c] = kQ[c];
    } else {
      const float v = std::trunc(std::fma(w[c], 32768.0f, 0.5f));
      q[c] = v >= 2147483647.0f ? INT32_MAX : (v <= -2147483648.0f ? INT32_MIN : static_cast<std::int32_t>(v));
    }
  }
  const std::int32_t b0 = static_cast<std::uint16_t>(q[0]), b1 = static_cast<std::uint16_t>(q[1]),
                     b2 = static_cast<std::uint16_t>(q[2]);
  const int n = size.width & ~15;
  // Blocks: samples in the upper byte of 16-bit lanes, so that the high half
  // of the unsigned product is fl(v Q / 256); saturating 16-bit sums.
  using D16 = hn::ScalableTag<std::uint16_t>;
  using D8f = hn::Repartition<std::uint8_t, D16>;
  using D8hf = hn::Half<D8f>;
  const D16 d16;
  const D8f d8;
  const D8hf d8h;
  constexpr int kRun = static_cast<int>(HWY_LANES(std::uint8_t));
  const hn::Vec<D16> w0 = hn::Set(d16, static_cast<std::uint16_t>(b0)), w1 = hn::Set(d16, static_cast<std::uint16_t>(b1)),
                     w2 = hn::Set(d16, static_cast<std::uint16_t>(b2)), v64 = hn::Set(d16, 64);
  auto half = [&](hn::Vec<D8hf> r, hn::Vec<D8hf> g, hn::Vec<D8hf> b) {
    auto up = [&](hn::Vec<D8hf> v) { return hn::ShiftLeft<8>(hn::PromoteTo(d16, v)); };
    const auto t = hn::SaturatedAdd(hn::SaturatedAdd(hn::MulHigh(up(r), w0), hn::MulHigh(up(g), w1)),
                                    hn::SaturatedAdd(hn::MulHigh(up(b), w2), v64));
    return hn::DemoteTo(d8h, hn::BitCast(hn::RebindToSigned<D16>(), hn::ShiftRight<7>(t)));
  };
  // A run of kRun four-byte pixels: channels grouped by byte shuffles and
  // widened to (v 2^8) lanes, the three terms summed with saturation (in any
  // order: all are non-negative, so each saturating sum is min(sum, 65535)),
  // and fl((t + 64) / 128) as the rounding average of t / 64 with 0. Any t of
  // 2^15 - 64 or more gives 255 after the pack, as the >> 7 of min(t + 64,
  // 65535) does after the clamp. The pack works within 128-bit blocks, one
  // lane permutation restores the pixel order.
  const DU16 du16;
  const auto u0 = hn::Set(du16, static_cast<std::uint16_t>(b0)), u1 = hn::Set(du16, static_cast<std::uint16_t>(b1)),
             u2 = hn::Set(du16, static_cast<std::uint16_t>(b2));
  auto grayHalf = [&](hn::Vec<D8f> rg, hn::Vec<D8f> bx) {
    const auto r8 = hn::BitCast(du16, times256<false>(rg)), g8 = hn::BitCast(du16, times256<true>(rg)),
               b8 = hn::BitCast(du16, times256<false>(bx));
    const auto t = hn::SaturatedAdd(hn::SaturatedAdd(hn::MulHigh(r8, u0), hn::MulHigh(g8, u1)), hn::MulHigh(b8, u2));
    return hn::BitCast(ovk::color::D16(), hn::AverageRound(hn::ShiftRight<6>(t), hn::Zero(du16)));
  };
  auto quads4 = [&](const std::uint8_t* p, std::uint8_t* o) {
    const QuadGroups q = groupQuads(p);
    const auto lo = grayHalf(hn::BitCast(d8, q.lo01), hn::BitCast(d8, q.hi01));
    const auto hi = grayHalf(hn::BitCast(d8, q.lo23), hn::BitCast(d8, q.hi23));
    hn::StoreU(quadOrder(packU8(lo, hi)), d8, o);
  };
#if HWY_TARGET == HWY_AVX2
  // The largest sum of terms, each term at most fl(255 b / 256).
  const bool lanes = kCh == 4 && ((255 * b0) >> 8) + ((255 * b1) >> 8) + ((255 * b2) >> 8) < 32768;
  const __m256i krb = _mm256_set1_epi32(b0 | (b2 << 16)), kg = _mm256_set1_epi16(static_cast<std::int16_t>(b1));
#endif
  for (std::int64_t y = 0; y < size.height; ++y) {
    const std::uint8_t* s = src + y * sstep;
    std::uint8_t* d = dst + y * dstep;
    int i = 0;
    for (; i + kRun <= n; i += kRun) {
      if constexpr (kCh == 4) {
#if HWY_TARGET == HWY_AVX2
        if (lanes) {
          grayQuadsLanes(s + 4 * i, d + i, krb, kg);
          continue;
        }
#endif
        quads4(s + 4 * i, d + i);
        continue;
      }
      hn::Vec<D8f> r, g, b;
      hn::LoadInterleaved3(d8, s + 3 * i, r, g, b);
      const auto lo = half(hn::LowerHalf(d8h, r), hn::LowerHalf(d8h, g), hn::LowerHalf(d8h, b));
      const auto hi = half(hn::UpperHalf(d8h, r), hn::UpperHalf(d8h, g), hn::UpperHalf(d8h, b));
      hn::StoreU(hn::Combine(d8, hi, lo), d8, d + i);
    }
    for (; i < n; ++i) {
      const std::uint8_t* p = s + kCh * i;
      std::int32_t t = ((p[0] * b0) >> 8) + ((p[1] * b1) >> 8) + ((p[2] * b2) >> 8) + 64;
      t = (t > 65535 ? 65535 : t) >> 7;
      d[i] = static_cast<std::uint8_t>(t > 255 ? 255 : t);
    }
    for (int i = n; i < size.width; ++i) {
      const std::uint8_t* p = s + kCh * i;
      const std::int64_t t = (std::int64_t{p[0]} * q[0] + std::int64_t{p[1]} * q[1] + std::int64_t{p[2]} * q[2] + 16384) >> 15;
      d[i] = static_cast<std::uint8_t>(t < 0 ? 0 : (t > 255 ? 255 : t));
    }
  }
}

// 16u: fused products with blue last; the C3 blocks of 16 start from the
// green product, every other pixel from the red one.
template <int kCh>
void rows16u(const std::uint16_t* src, std::int64_t sstep, std::uint16_t* dst, std::int64_t dstep, ImageSize size,
             const float* w) {
  const float wr = w ? w[0] : kW[0], wg = w ? w[1] : kW[1], wb = w ? w[2] : kW[2];
  const int n = kCh == 3 ? (size.width & ~15) : 0;
  for (std::int64_t y = 0; y < size.height; ++y) {
    const std::uint16_t* s = rowOf(src, sstep, y);
    std::uint16_t* d = rowOf(dst, dstep, y);
    for (int i = 0; i < n; ++i) {
      const std::uint16_t* p = s + kCh * i;
      const float v =
          std::fma(float(ovk::load<std::uint16_t>(p + 2)), wb,
                   std::fma(float(ovk::load<std::uint16_t>(p)), wr, float(ovk::load<std::uint16_t>(p + 1)) * wg));
      ovk::store<std::uint16_t>(d + i, static_cast<std::uint16_t>(roundClamp(v, 0.0f, 65535.0f)));
    }
    for (int i = n; i < size.width; ++i) {
      const std::uint16_t* p = s + kCh * i;
      const float v =
          std::fma(float(ovk::load<std::uint16_t>(p + 2)), wb,
                   std::fma(float(ovk::load<std::uint16_t>(p + 1)), wg, float(ovk::load<std::uint16_t>(p)) * wr));
      ovk::store<std::uint16_t>(d + i, static_cast<std::uint16_t>(roundClamp(v, 0.0f, 65535.0f)));
    }
  }
}

// 16s: samples moved to 0..65535, weighted, rounded, moved back. Groups of
// four fuse the green product onto the red one; single pixels add the two
// rounded products. Steps are rounded down to whole elements.
template <int kCh>
void rows16s(const std::int16_t* src, std::int64_t sstep, std::int16_t* dst, std::int64_t dstep, ImageSize size,
             const float* w) {
  const float wr = w ? w[0] : kW[0], wg = w ? w[1] : kW[1], wb = w ? w[2] : kW[2];
  sstep = (sstep >> 1) * 2;
  dstep = (dstep >> 1) * 2;
  const int n = size.width & ~3;
  for (std::int64_t y = 0; y < size.height; ++y) {
    const std::int16_t* s = rowOf(src, sstep, y);
    std::int16_t* d = rowOf(dst, dstep, y);
    for (int i = 0; i < size.width; ++i) {
      const std::int16_t* p = s + kCh * i;
      const float r = float(ovk::load<std::int16_t>(p) + 32768), g = float(ovk::load<std::int16_t>(p + 1) + 32768),
                  b = float(ovk::load<std::int16_t>(p + 2) + 32768);
      const float v = i < n ? std::fma(b, wb, std::fma(g, wg, r * wr)) : std::fma(b, wb, r * wr + g * wg);
      ovk::store<std::int16_t>(d + i, static_cast<std::int16_t>(roundClamp(v, 0.0f, 65535.0f) - 32768));
    }
  }
}

// Large images leave the cache anyway: once source and destination together
// reach half the largest cache, each row's destination is written by
// non-temporal stores from its first 64-byte boundary (no read for ownership
// of lines about to be overwritten) and the source is prefetched 2 KiB ahead,
// which keeps more lines in flight than the out-of-order window does behind
// the permutations. A failed cache query never streams.
inline bool streams32f(ImageSize size, int ch) {
  const std::int64_t bytes = std::int64_t{size.width} * size.height * (ch + 1) * 4;
  if (bytes < 0x400000) return false;
  std::int32_t cache = 0;
  return ovkGetMaxCacheSizeB(&cache) == StatusOk && cache > 0 && bytes >= cache / 2;
}

// One group's result: streamed (d 64-byte aligned at 16 lanes, 32 at 8) with
// the source's next lines prefetched, or stored as it lies. The prefetch
// address is formed as an integer: it may lie past the caller's buffer, which
// a prefetch never faults on.
template <bool kStream, class DF>
HWY_INLINE void putGroup(DF df, hn::Vec<DF> v, float* d, [[maybe_unused]] const float* p, [[maybe_unused]] int srcFloats) {
  if constexpr (kStream) {
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p) + 2048;
    for (int k = 0; k < srcFloats; k += 16) hwy::Prefetch(reinterpret_cast<const float*>(a + 4 * static_cast<std::uintptr_t>(k)));
    hn::Stream(v, df, d);
  } else {
    hn::StoreU(v, df, d);
  }
}

// 32f C3 pixels [i, n) of a row, i even and n a multiple of four, in whole
// vectors: the pixels deinterleaved by permutations into X (red of even
// pixels, green of odd ones), Y (the other of the two) and blue, so that one
// evaluation fma(B, wB, fma(X, wX, Y wY)) gives both parities' fixed orders,
// with wX and wY the matching weights per lane. 16 lanes: two two-table
// permutations per channel, lanes in pixel order. 8 lanes: the row read as
// 128-bit blocks 0 and 3, 1 and 4, 2 and 5 (four pixels a block in the same
// place of each vector), each channel by two blends and one in-block
// shuffle with a block's pixels in the order 0, 2, 1, 3, and the result put
// back in order by one in-block permutation. Returns the next pixel.
template <int kL, bool kStream = false>
inline int gray32fGroups(const float* s, float* d, int i, int n, float wr, float wg, float wb) {
  using DF = hn::CappedTag<float, kL>;
  const DF df;
  const auto vb = hn::Set(df, wb);
#if HWY_TARGET <= HWY_AVX3
  if constexpr (kL == 16) {
    // Lane k of X, Y, B: floats 3k + (k & 1), 3k + 1 - (k & 1) and 3k + 2 of
    // the 48, first from the two vectors holding floats 0-31, then with
    // the third (indices 16-31 of the second permutation).
    auto idx = [](int c, int pass) {
      alignas(64) std::int32_t v[16];
      for (int k = 0; k < 16; ++k) {
        const int f = 3 * k + (c == 2 ? 2 : (c == 0 ? (k & 1) : 1 - (k & 1)));
        v[k] = pass == 0 ? (f < 32 ? f : 0) : (f < 32 ? k : 16 + (f - 32));
      }
      return _mm512_load_si512(v);
    };
    const __m512i x0 = idx(0, 0), x1 = idx(0, 1), y0 = idx(1, 0), y1 = idx(1, 1), b0 = idx(2, 0), b1 = idx(2, 1);
    alignas(64) float wx[16], wy[16];
    for (int k = 0; k < 16; ++k) wx[k] = (k & 1) ? wg : wr, wy[k] = (k & 1) ? wr : wg;
    const auto vx = hn::Load(df, wx), vy = hn::Load(df, wy);
    for (; i + kL <= n; i += kL) {
      const float* p = s + 3 * i;
      const __m512 a = _mm512_loadu_ps(p), b = _mm512_loadu_ps(p + 16), c = _mm512_loadu_ps(p + 32);
      const hn::Vec<DF> x{_mm512_permutex2var_ps(_mm512_permutex2var_ps(a, x0, b), x1, c)};
      const hn::Vec<DF> y{_mm512_permutex2var_ps(_mm512_permutex2var_ps(a, y0, b), y1, c)};
      const hn::Vec<DF> z{_mm512_permutex2var_ps(_mm512_permutex2var_ps(a, b0, b), b1, c)};
      putGroup<kStream>(df, hn::MulAdd(z, vb, hn::MulAdd(x, vx, hn::Mul(y, vy))), d + i, p, 48);
    }
    return i;
  } else
#endif
  if constexpr (kL == 8) {
    // Per block: a = r0 g0 b0 r1, b = g1 b1 r2 g2, c = b2 r3 g3 b3.
    alignas(16) const float wx[4] = {wr, wr, wg, wg}, wy[4] = {wg, wg, wr, wr};
    const auto vx = hn::LoadDup128(df, wx), vy = hn::LoadDup128(df, wy);
    for (; i + kL <= n; i += kL) {
      const float* p = s + 3 * i;
      const __m256 v10 = _mm256_loadu_ps(p), v32 = _mm256_loadu_ps(p + 8), v54 = _mm256_loadu_ps(p + 16);
      const __m256 a = _mm256_blend_ps(v10, v32, 0xF0), b = _mm256_permute2f128_ps(v10, v54, 0x21),
                   c = _mm256_blend_ps(v32, v54, 0xF0);
      // Pixels 0, 2, 1, 3: X = a0 b2 b0 c2, Y = a1 b3 a3 c1, B = a2 c0 b1 c3.
      const __m256 x = _mm256_shuffle_ps(_mm256_blend_ps(a, b, 0x44), _mm256_blend_ps(b, c, 0x44), 0x88);
      const __m256 y = _mm256_shuffle_ps(_mm256_blend_ps(a, b, 0x88), _mm256_blend_ps(a, c, 0x22), 0x7D);
      const __m256 z = _mm256_shuffle_ps(_mm256_blend_ps(a, c, 0x11), _mm256_blend_ps(b, c, 0x88), 0xD2);
      const hn::Vec<DF> g = hn::MulAdd(hn::Vec<DF>{z}, vb, hn::MulAdd(hn::Vec<DF>{x}, vx, hn::Mul(hn::Vec<DF>{y}, vy)));
      putGroup<kStream>(df, hn::Vec<DF>{_mm256_permute_ps(g.raw, 0xD8)}, d + i, p, 24);
    }
    return i;
  } else {
    return i;
  }
}

// 32f AC4 pixels [i, w) of a row in whole vectors, fma(B, wB, fma(R, wR,
// G wG)) per lane. 16 lanes: red and green of eight pixels, then blue and
// alpha, from each pair of source vectors by one two-table permutation each,
// and the channels by three more. 8 lanes: four-way deinterleave. Returns the
// next pixel.
template <int kL, bool kStream = false>
inline int gray32fQuads(const float* s, float* d, int i, int w, float wr, float wg, float wb) {
  using DF = hn::CappedTag<float, kL>;
  const DF df;
  const auto vr = hn::Set(df, wr), vg = hn::Set(df, wg), vb = hn::Set(df, wb);
#if HWY_TARGET <= HWY_AVX3
  if constexpr (kL == 16) {
    alignas(64) std::int32_t rg[16], ba[16], lo[16], hi[16];
    for (int k = 0; k < 8; ++k) {
      rg[k] = 4 * k, rg[8 + k] = 4 * k + 1, ba[k] = 4 * k + 2, ba[8 + k] = 4 * k + 3;
      lo[k] = k, lo[8 + k] = 16 + k, hi[k] = 8 + k, hi[8 + k] = 24 + k;
    }
    const __m512i irg = _mm512_load_si512(rg), iba = _mm512_load_si512(ba), ilo = _mm512_load_si512(lo),
                  ihi = _mm512_load_si512(hi);
    for (; i + kL <= w; i += kL) {
      const float* p = s + 4 * i;
      const __m512 a = _mm512_loadu_ps(p), b = _mm512_loadu_ps(p + 16), c = _mm512_loadu_ps(p + 32),
                   e = _mm512_loadu_ps(p + 48);
      const __m512 rg0 = _mm512_permutex2var_ps(a, irg, b), rg1 = _mm512_permutex2var_ps(c, irg, e);
      const __m512 ba0 = _mm512_permutex2var_ps(a, iba, b), ba1 = _mm512_permutex2var_ps(c, iba, e);
      const hn::Vec<DF> r{_mm512_permutex2var_ps(rg0, ilo, rg1)}, g{_mm512_permutex2var_ps(rg0, ihi, rg1)},
          bl{_mm512_permutex2var_ps(ba0, ilo, ba1)};
      putGroup<kStream>(df, hn::MulAdd(bl, vb, hn::MulAdd(r, vr, hn::Mul(g, vg))), d + i, p, 64);
    }
    return i;
  } else
#endif
  {
    for (; i + kL <= w; i += kL) {
      hn::Vec<DF> r, g, b, a;
      hn::LoadInterleaved4(df, s + 4 * i, r, g, b, a);
      putGroup<kStream>(df, hn::MulAdd(b, vb, hn::MulAdd(r, vr, hn::Mul(g, vg))), d + i, s + 4 * i, 32);
    }
    return i;
  }
}

// 32f: fma(B, wB, fma(R, wR, G wG)), unclamped; in the C3 groups of four the
// odd lanes start from the red product.
template <int kCh>
void rows32f(const float* src, std::int64_t sstep, float* dst, std::int64_t dstep, ImageSize size, const float* w) {
  const float wr = w ? w[0] : kW[0], wg = w ? w[1] : kW[1], wb = w ? w[2] : kW[2];
  const int n = kCh == 3 ? (size.width & ~3) : 0;
  constexpr int kL = static_cast<int>(HWY_LANES(float));
  // Runs of a vector of pixels evaluate both orders and pick per lane: a run
  // starts at an even pixel, so a lane's parity is its pixel's.
  using DF = hn::CappedTag<float, 8>;
  const DF df;
  const hn::RebindToSigned<DF> di;
  const int lanes = static_cast<int>(hn::Lanes(df));
  const auto lane = hn::Iota(di, 0);
  const auto odd = hn::RebindMask(df, hn::Eq(hn::And(lane, hn::Set(di, 1)), hn::Set(di, 1)));
  const auto vr = hn::Set(df, wr), vg = hn::Set(df, wg), vb = hn::Set(df, wb);
  const bool streaming = streams32f(size, kCh);
  auto scalar = [&](const float* s, float* d, int i) {
    const float* p = s + kCh * i;
    const float r = ovk::load<float>(p), g = ovk::load<float>(p + 1), b = ovk::load<float>(p + 2);
    ovk::store<float>(d + i, (i < n && (i & 1)) ? std::fma(b, wb, std::fma(g, wg, r * wr))
                                                : std::fma(b, wb, std::fma(r, wr, g * wg)));
  };
  for (std::int64_t y = 0; y < size.height; ++y) {
    const float* s = rowOf(src, sstep, y);
    float* d = rowOf(dst, dstep, y);
    int i = 0;
    // Streamed rows: the pixels before the destination's 64-byte boundary
    // one at a time; C3 only where that leaves the groups an even start.
    const std::uintptr_t da = reinterpret_cast<std::uintptr_t>(d);
    const int head = static_cast<int>(((64 - (da & 63)) & 63) >> 2);
    if (streaming && (da & 3) == 0 && head <= size.width && (kCh == 4 || (head & 1) == 0)) {
      for (; i < head; ++i) scalar(s, d, i);
      if constexpr (kCh == 3) i = gray32fGroups<kL, true>(s, d, i, n, wr, wg, wb);
      else i = gray32fQuads<kL, true>(s, d, i, size.width, wr, wg, wb);
    } else if constexpr (kCh == 3) {
      i = gray32fGroups<kL>(s, d, 0, n, wr, wg, wb);
    } else {
      i = gray32fQuads<kL>(s, d, 0, size.width, wr, wg, wb);
    }
    for (; i + lanes <= size.width; i += lanes) {
      hn::Vec<DF> r, g, b, a;
      if constexpr (kCh == 3)
        hn::LoadInterleaved3(df, s + 3 * i, r, g, b);
      else
        hn::LoadInterleaved4(df, s + 4 * i, r, g, b, a);
      const auto greenFirst = hn::MulAdd(b, vb, hn::MulAdd(r, vr, hn::Mul(g, vg)));
      if constexpr (kCh == 3) {
        const auto redFirst = hn::MulAdd(b, vb, hn::MulAdd(g, vg, hn::Mul(r, vr)));
        const auto inGroups = hn::RebindMask(df, hn::Lt(hn::Add(lane, hn::Set(di, i)), hn::Set(di, n)));
        hn::StoreU(hn::IfThenElse(hn::And(odd, inGroups), redFirst, greenFirst), df, d + i);
      } else {
        hn::StoreU(greenFirst, df, d + i);
      }
    }
    for (; i < size.width; ++i) scalar(s, d, i);
  }
  if (streaming) hwy::FlushStream();
}

// 64f: from the green product, red then blue fused; the second lane of each
// two-pixel group fuses blue before red.
template <int kCh>
void rows64f(const double* src, std::int64_t sstep, double* dst, std::int64_t dstep, ImageSize size,
             const double* w) {
  const double wr = w ? w[0] : double(kW[0]), wg = w ? w[1] : double(kW[1]), wb = w ? w[2] : double(kW[2]);
  const int n = size.width & ~1;
  for (std::int64_t y = 0; y < size.height; ++y) {
    const double* s = rowOf(src, sstep, y);
    double* d = rowOf(dst, dstep, y);
    for (int i = 0; i < size.width; ++i) {
      const double* p = s + kCh * i;
      const double g = ovk::load<double>(p + 1) * wg;
      ovk::store<double>(d + i, (i < n && (i & 1))
                                    ? std::fma(ovk::load<double>(p), wr, std::fma(ovk::load<double>(p + 2), wb, g))
                                    : std::fma(ovk::load<double>(p + 2), wb, std::fma(ovk::load<double>(p), wr, g)));
    }
  }
}

template <class T>
struct Weight {
  using type = float;
};
template <>
struct Weight<double> {
  using type = double;
};

template <class T, int kCh>
StatusCode toGray(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size,
                  const typename Weight<T>::type* w) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  if constexpr (std::is_same_v<T, std::uint8_t>) rows8u<kCh>(pSrc, srcStep, pDst, dstStep, size, w);
  else if constexpr (std::is_same_v<T, std::uint16_t>) rows16u<kCh>(pSrc, srcStep, pDst, dstStep, size, w);
  else if constexpr (std::is_same_v<T, std::int16_t>) rows16s<kCh>(pSrc, srcStep, pDst, dstStep, size, w);
  else if constexpr (std::is_same_v<T, float>) rows32f<kCh>(pSrc, srcStep, pDst, dstStep, size, w);
  else rows64f<kCh>(pSrc, srcStep, pDst, dstStep, size, w);
  return StatusOk;
}

// 8u gray repeated by byte shuffles within 128-bit blocks, 32 pixels per
// step: each output vector takes its bytes from the one 16-pixel half of the
// run that it needs in each block (that half loaded into both blocks, or the
// run loaded as it lies). Returns the pixels done.
template <int kCh>
inline int repeatBytes(const std::uint8_t* s, std::uint8_t* d, int w, std::uint8_t alpha) {
  const hn::ScalableTag<std::uint8_t> du;
  auto mask = [&](const std::uint8_t* m) { return hn::Load(du, m); };
  int i = 0;
  if constexpr (kCh == 3) {
    // Output byte j is pixel fl(j / 3); the vectors cover bytes 0-31, 32-63
    // and 64-95 of the run.
    alignas(32) static constexpr std::uint8_t k0[32] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5,
                                                        5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10};
    alignas(32) static constexpr std::uint8_t k1[32] = {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15,
                                                        0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5};
    alignas(32) static constexpr std::uint8_t k2[32] = {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10,
                                                        10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15};
    const auto m0 = mask(k0), m1 = mask(k1), m2 = mask(k2);
    for (; i + 32 <= w; i += 32) {
      const auto lo = hn::LoadDup128(du, s + i), hi = hn::LoadDup128(du, s + i + 16), run = hn::LoadU(du, s + i);
      std::uint8_t* o = d + 3 * i;
      hn::StoreU(hn::TableLookupBytes(lo, m0), du, o);
      hn::StoreU(hn::TableLookupBytes(run, m1), du, o + 32);
      hn::StoreU(hn::TableLookupBytes(hi, m2), du, o + 64);
    }
  } else {
    // Pixel k of each block's four is bytes 4k to 4k + 3; the fourth byte
    // (index 0x80) is zero and receives the alpha.
    alignas(32) static constexpr std::uint8_t kq[2][32] = {
        {0, 0, 0, 0x80, 1, 1, 1, 0x80, 2, 2, 2, 0x80, 3, 3, 3, 0x80, 4, 4, 4, 0x80, 5, 5, 5, 0x80, 6, 6, 6, 0x80, 7, 7, 7, 0x80},
        {8, 8, 8, 0x80, 9, 9, 9, 0x80, 10, 10, 10, 0x80, 11, 11, 11, 0x80,
         12, 12, 12, 0x80, 13, 13, 13, 0x80, 14, 14, 14, 0x80, 15, 15, 15, 0x80}};
    const auto m0 = mask(kq[0]), m1 = mask(kq[1]);
    const auto va = hn::BitCast(du, hn::Set(hn::Repartition<std::uint32_t, decltype(du)>(), static_cast<std::uint32_t>(alpha) << 24));
    for (; i + 32 <= w; i += 32) {
      const auto lo = hn::LoadDup128(du, s + i), hi = hn::LoadDup128(du, s + i + 16);
      std::uint8_t* o = d + 4 * i;
      hn::StoreU(hn::Or(hn::TableLookupBytes(lo, m0), va), du, o);
      hn::StoreU(hn::Or(hn::TableLookupBytes(lo, m1), va), du, o + 32);
      hn::StoreU(hn::Or(hn::TableLookupBytes(hi, m0), va), du, o + 64);
      hn::StoreU(hn::Or(hn::TableLookupBytes(hi, m1), va), du, o + 96);
    }
  }
  return i;
}

// Gray to (g, g, g) or (g, g, g, alpha).
template <class T, int kCh>
StatusCode fromGray(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size, T alpha = T(0)) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  const hn::ScalableTag<T> dv;
  const int N = static_cast<int>(hn::Lanes(dv));
  const auto va = hn::Set(dv, alpha);
  for (std::int64_t y = 0; y < size.height; ++y) {
    const T* s = rowOf(pSrc, srcStep, y);
    T* d = rowOf(pDst, dstStep, y);
    int i = 0;
    if constexpr (std::is_same_v<T, std::uint8_t> && HWY_LANES(std::uint8_t) == 32) i = repeatBytes<kCh>(s, d, size.width, alpha);
    for (; i + N <= size.width; i += N) {
      const auto g = hn::LoadU(dv, s + i);
      if constexpr (kCh == 4)
        hn::StoreInterleaved4(g, g, g, va, dv, d + kCh * i);
      else
        hn::StoreInterleaved3(g, g, g, dv, d + kCh * i);
    }
    for (; i < size.width; ++i) {
      const T g = ovk::load<T>(s + i);
      ovk::store<T>(d + (kCh * i), g);
      ovk::store<T>(d + (kCh * i + 1), g);
      ovk::store<T>(d + (kCh * i + 2), g);
      if constexpr (kCh == 4) ovk::store<T>(d + (kCh * i + 3), alpha);
    }
  }
  return StatusOk;
}

}  // namespace ovk::color::gray

#endif  // OVK_COLOR_YUV_GRAY_H
