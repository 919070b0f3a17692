// Stores of vectors in which a kernel keeps some destination elements (the
// alpha of AC4 pixels, the channels a channel-of-interest write or a swap
// leaves, the unselected pixels of a masked block). A family names its
// rule in one word:
//
//   Keep::kBlend    the vector's span of the destination is loaded, the
//                   kept lanes merged back with the values just read, and
//                   the whole span stored: one load and one full store. The
//                   kept bytes are rewritten unchanged, so no other thread
//                   may write the destination (kept bytes included) during
//                   the call. In place, the kernel has already read the span.
//   Keep::kNoWrite  no store reaches a kept lane: a concurrent writer of a
//                   kept element keeps its value, and a kept element may lie
//                   on an inaccessible page.
//
// With AVX-512 both rules are one masked store (any lane size, any byte
// address; a masked-off lane is neither read nor written). With AVX2 kBlend
// is load, blend, store; kNoWrite is a masked store for 32- and 64-bit lanes
// (VPMASKMOVD/Q) and lane by lane for bytes and 16-bit lanes, except the
// three-of-four pattern, which stores pairs of narrow pieces a pixel (2+1
// bytes, 4+2 for 16-bit lanes, 8+4 for 32-bit lanes): its own VPMASKMOV
// measures 1.3 to 2.4 times slower than the pair, MASKMOVDQU streams past
// the cache.
//
// Every store spans exactly the lanes of D (or the first n of them in the N
// forms): nothing past them is read or written, so the tail of a row goes
// through the N forms rather than a whole vector past the region's end.
#ifndef OVK_CORE_SIMD_KEEP_H
#define OVK_CORE_SIMD_KEEP_H

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::simd {

namespace hnk = hwy::HWY_NAMESPACE;

enum class Keep { kBlend, kNoWrite };

// Each no-write store prefetches the destination 2 KiB ahead: a blend's load
// brought the lines in early, a store alone asks for its line only when it
// retires (10-25% slower on rows not in cache). A prefetch reads nothing
// architecturally and never faults; the address goes through an integer so
// that no pointer is formed past a caller's (or a local) array.
inline void prefetchStoreAhead(const void* p) {
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) + 2048), _MM_HINT_T0);
}

// The first n lanes (n <= Lanes(d)) of memory at p, zeros above them; p at
// any byte address. Reads exactly n elements.
template <class D>
HWY_INLINE hnk::Vec<D> loadN(D d, const hnk::TFromD<D>* p, std::size_t n) {
  using T = hnk::TFromD<D>;
  alignas(64) T b[hnk::MaxLanes(D())] = {};
  std::memcpy(b, p, n * sizeof(T));
  return hnk::Load(d, b);
}

// The first n lanes (n <= Lanes(d)) of v to p; writes exactly n elements.
template <class D>
HWY_INLINE void storeN(D d, hnk::Vec<D> v, hnk::TFromD<D>* p, std::size_t n) {
  using T = hnk::TFromD<D>;
  alignas(64) T b[hnk::MaxLanes(D())];
  hnk::Store(v, d, b);
  std::memcpy(p, b, n * sizeof(T));
}

// Lanes of v where `write` is set to p; the other lanes of the span keep
// their values, by kRule.
template <Keep kRule, class D>
HWY_INLINE void storeKeeping(D d, hnk::Vec<D> v, hnk::Mask<D> write, hnk::TFromD<D>* p) {
#if HWY_TARGET <= HWY_AVX3
  hnk::BlendedStore(v, write, d, p);
#else
  if constexpr (kRule == Keep::kBlend) {
    hnk::StoreU(hnk::IfThenElse(write, v, hnk::LoadU(d, p)), d, p);
  } else {
    prefetchStoreAhead(p);
    hnk::BlendedStore(v, write, d, p);  // VPMASKMOV, or lane by lane below 32 bits
  }
#endif
}

// As storeKeeping, over the first n lanes only (n <= Lanes(d)): the tail of
// a row. Nothing at or past p + n is read or written.
template <Keep kRule, class D>
HWY_INLINE void storeKeepingN(D d, hnk::Vec<D> v, hnk::Mask<D> write, hnk::TFromD<D>* p, std::size_t n) {
#if HWY_TARGET <= HWY_AVX3
  hnk::BlendedStore(v, hnk::And(write, hnk::FirstN(d, n)), d, p);
#else
  if constexpr (kRule == Keep::kBlend) {
    storeN(d, hnk::IfThenElse(write, v, loadN(d, p, n)), p, n);
  } else {
    using T = hnk::TFromD<D>;
    constexpr std::size_t kLanes = hnk::MaxLanes(D());
    alignas(64) T b[kLanes];
    alignas(64) T m[kLanes];
    const hnk::RebindToUnsigned<D> du;
    hnk::Store(v, d, b);
    hnk::Store(hnk::BitCast(d, hnk::VecFromMask(du, hnk::RebindMask(du, write))), d, m);
    for (std::size_t i = 0; i < n; ++i) {
      hnk::TFromD<decltype(du)> bits;
      std::memcpy(&bits, &m[i], sizeof bits);
      if (bits != 0) std::memcpy(p + i, &b[i], sizeof(T));
    }
  }
#endif
}

// The pixels selected in `bits` (bit i: pixel i) of kPixel-byte pixels at
// s, each to the same offset from p: the first kWritten bytes of every
// selected pixel, and nothing else of the span read or written. The
// no-write store of pixels where no masked store fits (AVX2: bytes, 16-bit
// lanes, three-, six- and twelve-byte pixels) or measures slower (VPMASKMOV
// against one store a pixel); a single run of adjacent whole pixels (the
// edge of a selected area) goes as one run of bytes.
template <int kPixel, int kWritten>
HWY_INLINE void storeSelectedPixels(const std::uint8_t* s, std::uint8_t* p, std::uint64_t bits) {
  if (bits == 0) return;
  if constexpr (kWritten == kPixel) {
    const int lo = __builtin_ctzll(bits);
    const std::uint64_t run = bits >> lo;
    if ((run & (run + 1)) == 0) {
      // In at most a few stores: 512 bytes while they last, then by the bits
      // of the rest.
      std::size_t n = static_cast<std::size_t>(__builtin_popcountll(run)) * kPixel;
      const std::uint8_t* from = s + lo * kPixel;
      std::uint8_t* to = p + lo * kPixel;
      for (; n >= 512; n -= 512, to += 512, from += 512) std::memcpy(to, from, 512);
      for (std::size_t piece = 256; piece >= 1; piece /= 2)
        if (n & piece) {
          std::memcpy(to, from, piece);
          to += piece;
          from += piece;
        }
      return;
    }
  }
  for (; bits != 0; bits &= bits - 1) {
    const int i = __builtin_ctzll(bits);
    std::memcpy(p + i * kPixel, s + i * kPixel, kWritten);
  }
}

// The mask of lanes 0-2 of every four (the lane index of the vector and the
// element index of the row agree mod 4).
template <class D>
HWY_INLINE hnk::Mask<D> threeOfFour(D d) {
  const hnk::RebindToSigned<D> di;
  return hnk::RebindMask(d, hnk::Ne(hnk::And(hnk::Iota(di, 0), hnk::Set(di, 3)), hnk::Set(di, 3)));
}

namespace detail {

// Lanes 0-2 of every four of v to p without a store to lane 3, with AVX2:
// store pairs. For bytes two forms differ only in speed: kFromLanes takes
// the pairs of the low 128-bit block straight from the register (VPEXTRW
// and VPEXTRB to memory) and those of a 256-bit vector's high block through
// general registers (two 64-bit moves, split by shifts): the two kinds of
// store take their data by different paths, and half of each stores 1.5
// times as many pixels a cycle as either alone. It is the faster where
// little else competes for the vector ports (conversions of a few
// multiply-adds a pixel); the other spills the vector once and splits
// 64-bit reloads with shifts, 12-17% faster where the vector ports are busy
// with the arithmetic.
template <bool kFromLanes, class D, class T>
HWY_INLINE void threeOfFourPairs(D d, hnk::Vec<D> v, T* p) {
  constexpr int kLanes = static_cast<int>(hnk::MaxLanes(D()));
  auto* q = reinterpret_cast<std::uint8_t*>(p);
  if constexpr (sizeof(T) == 4) {
    // Each 128-bit block (one pixel): its low 64 bits, then lane 2.
    const auto w = hnk::BitCast(hnk::RebindToSigned<D>(), v).raw;
    auto pixel = [](std::uint8_t* r, __m128i x) {
      _mm_storeu_si64(r, x);
      _mm_storeu_si32(r + 8, _mm_unpackhi_epi64(x, x));
    };
    if constexpr (sizeof(w) == 32) {
      pixel(q, _mm256_castsi256_si128(w));
      if constexpr (kLanes == 8) pixel(q + 16, _mm256_extracti128_si256(w, 1));
    } else {
      pixel(q, w);
    }
  } else if constexpr (sizeof(T) == 1 && kFromLanes && kLanes >= 16) {
    // Four pixels of x to r, from the register.
    const auto quarter = [](std::uint8_t* r, __m128i x) {
      ovk::store<std::uint16_t>(r, static_cast<std::uint16_t>(_mm_extract_epi16(x, 0)));
      r[2] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 2));
      ovk::store<std::uint16_t>(r + 4, static_cast<std::uint16_t>(_mm_extract_epi16(x, 2)));
      r[6] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 6));
      ovk::store<std::uint16_t>(r + 8, static_cast<std::uint16_t>(_mm_extract_epi16(x, 4)));
      r[10] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 10));
      ovk::store<std::uint16_t>(r + 12, static_cast<std::uint16_t>(_mm_extract_epi16(x, 6)));
      r[14] = static_cast<std::uint8_t>(_mm_extract_epi8(x, 14));
    };
    static_assert(kLanes == 16 || kLanes == 32, "one or two 128-bit blocks");
    if constexpr (kLanes == 32) {
      quarter(q, _mm256_castsi256_si128(v.raw));
      // Four pixels through general registers, two a 64-bit move.
      const __m128i hi = _mm256_extracti128_si256(v.raw, 1);
      const std::uint64_t x[2] = {static_cast<std::uint64_t>(_mm_cvtsi128_si64(hi)),
                                  static_cast<std::uint64_t>(_mm_extract_epi64(hi, 1))};
      for (int o = 0; o < 2; ++o) {
        std::uint8_t* r = q + 16 + 8 * o;
        ovk::store<std::uint16_t>(r, static_cast<std::uint16_t>(x[o]));
        r[2] = static_cast<std::uint8_t>(x[o] >> 16);
        ovk::store<std::uint16_t>(r + 4, static_cast<std::uint16_t>(x[o] >> 32));
        r[6] = static_cast<std::uint8_t>(x[o] >> 48);
      }
    } else {
      quarter(q, v.raw);
    }
  } else {
    alignas(64) T b[kLanes];
    hnk::Store(v, d, b);
    if constexpr (sizeof(T) == 1 && kLanes % 8 == 0) {
      for (int o = 0; o < kLanes; o += 8) {
        const std::uint64_t x = ovk::load<std::uint64_t>(b + o);
        ovk::store<std::uint16_t>(q + o, static_cast<std::uint16_t>(x));
        q[o + 2] = static_cast<std::uint8_t>(x >> 16);
        ovk::store<std::uint16_t>(q + o + 4, static_cast<std::uint16_t>(x >> 32));
        q[o + 6] = static_cast<std::uint8_t>(x >> 48);
      }
    } else {
      for (int o = 0; o < kLanes; o += 4) {
        if constexpr (sizeof(T) == 1) {
          const std::uint32_t x = ovk::load<std::uint32_t>(b + o);
          ovk::store<std::uint16_t>(q + o, static_cast<std::uint16_t>(x));
          q[o + 2] = static_cast<std::uint8_t>(x >> 16);
        } else {
          const std::uint64_t x = ovk::load<std::uint64_t>(b + o);
          ovk::store<std::uint32_t>(q + 2 * o, static_cast<std::uint32_t>(x));
          ovk::store<std::uint16_t>(q + 2 * o + 4, static_cast<std::uint16_t>(x >> 32));
        }
      }
    }
  }
}

}  // namespace detail

// Lanes 0-2 of every four of v to p (p at any byte address, a whole number
// of four-element pixels, the lane index of v and the element index of the
// row agreeing mod 4); lane 3 of each pixel kept by kRule. kFromLanes picks
// the store-pair form of the AVX2 no-write store (see detail above).
template <Keep kRule, bool kFromLanes = false, class D>
HWY_INLINE void storeThreeOfFour(D d, hnk::Vec<D> v, hnk::TFromD<D>* p) {
  constexpr int kLanes = static_cast<int>(hnk::MaxLanes(D()));
  static_assert(kLanes % 4 == 0, "whole four-element pixels");
#if HWY_TARGET <= HWY_AVX3
  hnk::BlendedStore(v, threeOfFour(d), d, p);
#else
  if constexpr (kRule == Keep::kBlend) {
    storeKeeping<Keep::kBlend>(d, v, threeOfFour(d), p);
  } else {
    prefetchStoreAhead(p);
    detail::threeOfFourPairs<kFromLanes>(d, v, p);
  }
#endif
}

// As storeThreeOfFour over the first n lanes (a multiple of 4, below
// Lanes(d)): the last pixels of a row.
template <Keep kRule, class D>
HWY_INLINE void storeThreeOfFourN(D d, hnk::Vec<D> v, hnk::TFromD<D>* p, std::size_t n) {
  storeKeepingN<kRule>(d, v, threeOfFour(d), p, n);
}

// Elements 0-2 of every four of the n elements at s (whole four-element
// pixels, any address) to d, element 3 of each pixel of d kept by kRule:
// two vectors a step, the last pixels by the N form. Nothing at or past
// s + n or d + n is read or written. s may be d.
template <Keep kRule, class T>
HWY_INLINE void storeThreeOfFourRow(const T* s, T* d, std::int64_t n) {
  const hnk::ScalableTag<T> t;
  const std::int64_t lanes = static_cast<std::int64_t>(hnk::Lanes(t));
  std::int64_t i = 0;
  for (; i + 2 * lanes <= n; i += 2 * lanes) {
    const auto a = hnk::LoadU(t, s + i), b = hnk::LoadU(t, s + i + lanes);
    storeThreeOfFour<kRule>(t, a, d + i);
    storeThreeOfFour<kRule>(t, b, d + i + lanes);
  }
  if (i + lanes <= n) {
    storeThreeOfFour<kRule>(t, hnk::LoadU(t, s + i), d + i);
    i += lanes;
  }
  if (i < n) {
    const auto rest = static_cast<std::size_t>(n - i);
    storeThreeOfFourN<kRule>(t, loadN(t, s + i, rest), d + i, rest);
  }
}

}  // namespace ovk::simd

#endif  // OVK_CORE_SIMD_KEEP_H
