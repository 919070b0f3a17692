// Color keys. CompColorKey: a pixel of image 1 whose every channel equals
// the key takes the whole pixel of image 2, any other pixel passes whole;
// equality of the stored bits (16s and 16u share one body).
// AlphaCompColorKey (8u AC4): the plain compositing operations with one
// constant opacity per image; an image-1 pixel equal to the four key bytes
// (its fourth included) takes image 2's colours unblended. The destination's
// fourth byte is never written. Over is exact integer arithmetic; In, Out,
// Atop, Xor and Plus single precision with per-call factors, converted in
// the caller's rounding mode (MXCSR is neither set nor restored).
#ifndef OVK_IMAGE_COMPARE_COLOR_KEY_H
#define OVK_IMAGE_COMPARE_COLOR_KEY_H

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "image/alpha/alpha.h"
#include "image/frame/move.h"
#include "signal/frame/element_at.h"
#include "ovktypes.h"
#include "core/simd/keep.h"

namespace ovk::image::colorkey {

// Pixels of kCh samples compared as one unsigned word where one fits
// (1, 2, 4 or 8 bytes), else sample by sample.
namespace hn = hwy::HWY_NAMESPACE;

// Pixels that fit a lane: compare lanes with the key, select. Returns the
// pixels done. At most 256-bit vectors, and the selection takes a vector of
// all-ones or zero lanes, not a mask register: with AVX-512 a mask-register
// select folds the second source's load into a merge-masked blend, which
// waits for the mask and so for the first source's load, and 512-bit rows
// ran about 1.5 times the time of 256-bit ones on images held in the last
// level cache (either change alone did not reach the 256-bit AVX2 time).
template <class W>
inline std::int64_t rowWords(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* o, std::int64_t width,
                             W key) {
  const hn::CappedTag<W, 32 / sizeof(W)> dw;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(dw));
  const auto k = hn::Set(dw, key);
  auto block = [&](std::int64_t x) {
    const auto p = hn::LoadU(dw, reinterpret_cast<const W*>(a) + x);
    const auto q = hn::LoadU(dw, reinterpret_cast<const W*>(b) + x);
    hn::StoreU(hn::IfVecThenElse(hn::VecFromMask(dw, hn::Eq(p, k)), q, p), dw, reinterpret_cast<W*>(o) + x);
  };
  std::int64_t x = 0;
  for (; x + 4 * n <= width; x += 4 * n) {
    block(x);
    block(x + n);
    block(x + 2 * n);
    block(x + 3 * n);
  }
  for (; x + n <= width; x += n) block(x);
  return x;
}

// Three-byte pixels, four per 16-byte block: each pixel spread into a
// 32-bit lane (fourth byte zero) and compared with the key, the lane masks
// spread back over the pixels' bytes. A block reads 16 bytes of each source
// and writes its 12 result bytes only (an 8-byte and a 4-byte store), so a
// destination that is either source (same rows) is still read unchanged by
// the next block, and no load waits on a store it partly overlaps (writing
// 16 bytes with the last 4 read back from the destination made every block
// reload bytes the previous block had just stored: about 4 times slower).
// Blocks stop 4 bytes before the row's end. Returns the pixels done.
inline std::int64_t rowRgb(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* o, std::int64_t width,
                           std::uint32_t key) {
  const hn::Full128<std::uint8_t> d8;
  const hn::Full128<std::uint32_t> d32;
  alignas(16) static constexpr std::uint8_t kSpread[16] = {0, 1, 2, 0x80, 3, 4, 5, 0x80, 6, 7, 8, 0x80, 9, 10, 11, 0x80};
  alignas(16) static constexpr std::uint8_t kBack[16] = {0, 0, 0, 4, 4, 4, 8, 8, 8, 12, 12, 12, 0x80, 0x80, 0x80, 0x80};
  const hn::Full64<std::uint8_t> h8;
  const auto spread = hn::Load(d8, kSpread), back = hn::Load(d8, kBack);
  const auto k = hn::Set(d32, key);
  const std::int64_t bytes = width * 3;
  std::int64_t i = 0;
  for (; i + 16 <= bytes; i += 12) {
    const auto p = hn::LoadU(d8, a + i), q = hn::LoadU(d8, b + i);
    const auto lanes = hn::BitCast(d32, hn::TableLookupBytesOr0(p, spread));
    const auto m = hn::BitCast(d8, hn::VecFromMask(d32, hn::Eq(lanes, k)));
    const auto sel = hn::TableLookupBytesOr0(m, back);
    const auto keyed = hn::IfVecThenElse(sel, q, p);  // a vector select, as in rowWords
    hn::StoreU(hn::LowerHalf(h8, keyed), h8, o + i);
    store<std::uint32_t>(o + i + 8, hn::ExtractLane(hn::BitCast(d32, keyed), 2));
  }
  return i / 3;
}

#if defined(__AVX2__)
// Three-byte pixels, 32 per 96-byte block, every store a whole 32-byte
// vector of the block: the byte equalities of the three vectors become a
// 96-bit mask, a pixel matches where its three bits are set, and the
// pixel's bits spread back over its bytes select image 2's bytes. A block
// loads its bytes of both sources before it stores, and stores only them.
// Written for 256-bit vectors at both levels (vector selects, as in
// rowWords). k3 holds the key bytes in its low three bytes. Returns the
// pixels done.
inline std::int64_t rowRgbBlocks(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* o, std::int64_t width,
                                 std::uint32_t k3) {
  // The key repeated over the block: byte j is key byte j mod 3.
  alignas(32) static constexpr std::uint8_t kPhase[96] = {
      0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1,
      2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0,
      1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
  const __m256i kk = _mm256_set1_epi32(static_cast<int>(k3));
  auto phase = [&](int j) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(kPhase + j)); };
  const __m256i k0 = _mm256_shuffle_epi8(kk, phase(0)), k1 = _mm256_shuffle_epi8(kk, phase(32)),
                k2 = _mm256_shuffle_epi8(kk, phase(64));
  // Pixel starts: bits 0, 3, .. 63 of the low word, 66 - 64, 69 - 64, .. of the high one.
  constexpr std::uint64_t startsLo = 0x9249249249249249ULL, startsHi = 0x0000000024924924ULL;
  // Byte j of a vector takes bit j mod 8 of mask byte j / 8.
  const __m256i which = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3,
                                         3, 3, 3, 3, 3, 3);
  const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ULL));
  auto bytesOf = [&](std::uint32_t m) {
    const __m256i v = _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(m)), which);
    return _mm256_cmpeq_epi8(_mm256_and_si256(v, bit), bit);
  };
  auto eq = [](__m256i x, __m256i k) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, k)));
  };
  const std::int64_t blocks = width / 32;
  for (std::int64_t n = 0; n < blocks; ++n) {
    const std::int64_t i = 96 * n;
    const __m256i p0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
    const __m256i p1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i + 32));
    const __m256i p2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i + 64));
    const __m256i q0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
    const __m256i q1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 32));
    const __m256i q2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 64));
    // Bits 0..63 in lo, 64..95 in hi.
    const std::uint64_t lo = eq(p0, k0) | (std::uint64_t{eq(p1, k1)} << 32), hi = eq(p2, k2);
    const std::uint64_t hitLo = lo & ((lo >> 1) | (hi << 63)) & ((lo >> 2) | (hi << 62)) & startsLo;
    const std::uint64_t hitHi = hi & (hi >> 1) & (hi >> 2) & startsHi;
    const std::uint64_t mLo = hitLo | (hitLo << 1) | (hitLo << 2);
    const std::uint64_t mHi = hitHi | (hitHi << 1) | (hitHi << 2) | (hitLo >> 63) | (hitLo >> 62);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + i), _mm256_blendv_epi8(p0, q0, bytesOf(static_cast<std::uint32_t>(mLo))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + i + 32),
                        _mm256_blendv_epi8(p1, q1, bytesOf(static_cast<std::uint32_t>(mLo >> 32))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + i + 64),
                        _mm256_blendv_epi8(p2, q2, bytesOf(static_cast<std::uint32_t>(mHi))));
  }
  return 32 * blocks;
}
#endif

template <class T, int kCh>
void row(const T* s1, const T* s2, T* d, std::int64_t width, const T* key) {
  constexpr std::size_t kBytes = kCh * sizeof(T);
  const auto* a = reinterpret_cast<const std::uint8_t*>(s1);
  const auto* b = reinterpret_cast<const std::uint8_t*>(s2);
  auto* o = reinterpret_cast<std::uint8_t*>(d);
  std::int64_t x = 0;
  if constexpr (kBytes == 1 || kBytes == 2 || kBytes == 4 || kBytes == 8) {
    using W = hwy::UnsignedFromSize<kBytes>;
    const W k = load<W>(key);
    x = rowWords<W>(a, b, o, width, k);
    for (; x < width; ++x) {
      const W p = load<W>(a + x * sizeof(W)), q = load<W>(b + x * sizeof(W));
      store<W>(o + x * sizeof(W), p == k ? q : p);
    }
    return;
  }
  if constexpr (kBytes == 3) {
    std::uint32_t k = 0;
    std::memcpy(&k, key, 3);
#if defined(__AVX2__)
    x = rowRgbBlocks(a, b, o, width, k);
#endif
    x += rowRgb(a + 3 * x, b + 3 * x, o + 3 * x, width - x, k);
  }
  T k[kCh];
  for (int c = 0; c < kCh; ++c) k[c] = loadAt(key, c);
  for (; x < width; ++x) {
    bool match = true;
    for (int c = 0; c < kCh; ++c) match &= loadAt(s1, kCh * x + c) == k[c];
    const T* from = match ? s2 : s1;
    for (int c = 0; c < kCh; ++c) storeAt(d, kCh * x + c, loadAt(from, kCh * x + c));
  }
}

// Checks: pointers (the key address too), size, then steps below 1.
template <class T, int kCh>
StatusCode compColorKey(const T* s1, int s1Step, const T* s2, int s2Step, T* d, int dStep, ImageSize roi,
                        const T* key) {
  if (!s1 || !s2 || !d || !key) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (s1Step < 1 || s2Step < 1 || dStep < 1) return StatusBadStep;
  for (std::int64_t y = 0; y < roi.height; ++y)
    row<T, kCh>(rowAt(s1, s1Step, y), rowAt(s2, s2Step, y), rowAt(d, dStep, y), roi.width, key);
  return StatusOk;
}

template <class T>
StatusCode compColorKeyC1(const T* s1, int s1Step, const T* s2, int s2Step, T* d, int dStep, ImageSize roi, T key) {
  return compColorKey<T, 1>(s1, s1Step, s2, s2Step, d, dStep, roi, &key);
}

// AlphaCompColorKey arithmetic of one colour sample.
template <int kOp>
struct Blend {
  std::uint32_t a1, a2;
  float f = 0, g = 0, u = 0, p = 0, q = 0;
  static float bits(std::uint32_t b) {
    float v;
    std::memcpy(&v, &b, 4);
    return v;
  }
  static float K() { return bits(0x37810182u); }  // nearest 1/65025
  static float H() { return bits(0x3b808081u); }  // nearest 1/255
  Blend(std::uint32_t x, std::uint32_t y) : a1(x), a2(y) {
    const float A1 = static_cast<float>(a1), A2 = static_cast<float>(a2);
    if constexpr (kOp == alpha::kIn) f = (A1 * K()) * A2;
    if constexpr (kOp == alpha::kOut) f = (A1 * K()) * (255.0f - A2);
    if constexpr (kOp == alpha::kAtop) {
      g = A2 * K();
      u = 255.0f - A1;
    }
    if constexpr (kOp == alpha::kXor) {
      p = (255.0f - A2) * A1;
      q = (255.0f - A1) * A2;
    }
  }
  std::uint8_t operator()(std::uint32_t s1, std::uint32_t s2) const {
    if constexpr (kOp == alpha::kOver) {
      return static_cast<std::uint8_t>(alpha::div255(s1 * a1 + alpha::overInner(s2 * a2 * (255 - a1))));
    } else {
      const float S1 = static_cast<float>(s1), S2 = static_cast<float>(s2);
      float t = 0;
      if constexpr (kOp == alpha::kIn || kOp == alpha::kOut) t = S1 * f;
      if constexpr (kOp == alpha::kAtop) t = std::fma(u, S2, S1 * static_cast<float>(a1)) * g;
      if constexpr (kOp == alpha::kXor) t = std::fma(q, S2, S1 * p) * K();
      if constexpr (kOp == alpha::kPlus) t = std::fma(static_cast<float>(a2), S2, S1 * static_cast<float>(a1)) * H();
      const int v = _mm_cvtss_si32(_mm_set_ss(t));
      return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    }
  }
};

// The exact Over in vectors: the constant-opacity plain Over of the
// compositing lanes (the same B and Q), key pixels taking image 2's
// colours, the fourth byte of every destination pixel kept. Returns the
// pixels done.
inline std::int64_t overVector(const std::uint8_t* p, const std::uint8_t* q, std::uint8_t* o, std::int64_t width,
                               std::uint32_t a1, std::uint32_t a2, std::uint32_t key) {
  const alpha::Bytes8u b;
  const alpha::Factors8u f = alpha::factors8u<alpha::kOver>(b, hn::Set(b.d16, static_cast<std::uint16_t>(a1)),
                                                            hn::Set(b.d16, static_cast<std::uint16_t>(a2)));
  const auto k = hn::Set(b.d32, key);
  const std::int64_t n = width * 4, step = b.lanes();
  std::int64_t i = 0;
  for (; i + step <= n; i += step) {
    const auto v1 = hn::LoadU(b.d8, p + i), v2 = hn::LoadU(b.d8, q + i);
    auto r = b.join(alpha::lanes8u<alpha::kOver, false>(b, f, b.even(v1), b.even(v2)),
                    alpha::lanes8u<alpha::kOver, false>(b, f, b.odd(v1), b.odd(v2)));
    const auto match = hn::BitCast(b.d8, hn::VecFromMask(b.d32, hn::Eq(hn::BitCast(b.d32, v1), k)));
    r = hn::IfThenElse(hn::MaskFromVec(match), v2, r);
    simd::storeThreeOfFour<simd::Keep::kNoWrite>(b.d8, r, o + i);
  }
  return i / 4;
}

template <int kOp>
void alphaRows(const std::uint8_t* s1, int s1Step, std::uint32_t a1, const std::uint8_t* s2, int s2Step,
               std::uint32_t a2, std::uint8_t* d, int dStep, ImageSize roi, const std::uint8_t* key) {
  const Blend<kOp> blend(a1, a2);
  const std::uint32_t k = load<std::uint32_t>(key);
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* p = rowAt(s1, s1Step, y);
    const std::uint8_t* q = rowAt(s2, s2Step, y);
    std::uint8_t* o = rowAt(d, dStep, y);
    std::int64_t x = 0;
    if constexpr (kOp == alpha::kOver) x = overVector(p, q, o, roi.width, a1, a2, k);
    for (; x < roi.width; ++x) {
      const std::int64_t i = 4 * x;
      const bool match = load<std::uint32_t>(p + i) == k;
      std::uint8_t c[3];
      for (int j = 0; j < 3; ++j) c[j] = match ? q[i + j] : blend(p[i + j], q[i + j]);
      std::memcpy(o + i, c, 3);
    }
  }
}

using AlphaRows = void (*)(const std::uint8_t*, int, std::uint32_t, const std::uint8_t*, int, std::uint32_t,
                           std::uint8_t*, int, ImageSize, const std::uint8_t*);
constexpr AlphaRows kAlphaRows[6] = {alphaRows<alpha::kOver>, alphaRows<alpha::kIn>,  alphaRows<alpha::kOut>,
                                     alphaRows<alpha::kAtop>, alphaRows<alpha::kXor>, alphaRows<alpha::kPlus>};

inline StatusCode alphaCompColorKey(const std::uint8_t* s1, int s1Step, std::uint8_t a1, const std::uint8_t* s2,
                                    int s2Step, std::uint8_t a2, std::uint8_t* d, int dStep, ImageSize roi,
                                    const std::uint8_t* key, AlphaOp op) {
  const StatusCode st = alpha::check<5>(s1 && s2 && d && key, roi, op);
  if (st != StatusOk) return st;
  kAlphaRows[op](s1, s1Step, a1, s2, s2Step, a2, d, dStep, roi, key);
  return StatusOk;
}

}  // namespace ovk::image::colorkey

#endif  // OVK_IMAGE_COMPARE_COLOR_KEY_H
