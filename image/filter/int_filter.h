// General filter with 16-bit integer taps and an integer divisor.
//
// Every path forms, per element, the exact sum of tap x pixel over the
// footprint in the caller's orientation; they differ only in how the sum
// turns into a pixel:
// - one-row and one-column kernels (8u): the fast quotient of
//   ownAConvertOffset32s_8u (shift, or the single-precision factor under the
//   thread's rounding), or with the accurate flag the exact conversion of
//   ownFilterBorderConvert32s_8u by the float divisor;
// - two-dimensional kernels, with the rounding control set from the
//   record's mode (0 toward zero, 1 nearest) for the duration: the fused
//   conversion (offset before rounding) or, for three and four channels
//   without the byte-product feature, the separate one (spec factor, then
//   offset); with the accurate flag or mode 2 the exact conversions;
// - the direct loop: 64-bit sums converted by the record's rounding mode,
//   for shapes and pieces the kernels do not take.
//
// The reference scheme filters a region in bordered bands and the interior;
// which path a band takes depends on its width, so the same pieces are found
// here and each takes the path its width gives.
#ifndef OVK_IMAGE_FILTER_INT_FILTER_H
#define OVK_IMAGE_FILTER_INT_FILTER_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <immintrin.h>

#include <hwy/highway.h>

#include "image/filter/convert_sums.h"
#include "image/filter/engine.h"
#include "image/filter/filter.h"
#include "image/filter/int_convert.h"
#include "image/filter/spec.h"
#include "ovkcore.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::filter {

namespace hn = hwy::HWY_NAMESPACE;

// Exact 32-bit sums of elements [e0, e1): out[e - e0] = sum over r, c of
// tap(r, c) x rows[r][e + c C], tap(r, c) = last[-(r kw + c)]. Callers keep
// the absolute taps small enough that no sum leaves 32 bits.
template <class S>
void intSums(const S* const* rows, const std::int16_t* last, int kw, int kh, int C, int e0, int e1,
             std::int32_t* out) {
  using D = hn::ScalableTag<std::int32_t>;
  const D d;
  const hn::Rebind<S, D> ds;
  const int N = static_cast<int>(hn::Lanes(d));
  int e = e0;
  for (; e + 4 * N <= e1; e += 4 * N) {
    auto a0 = hn::Zero(d), a1 = a0, a2 = a0, a3 = a0;
    for (int r = 0; r < kh; ++r) {
      const S* row = rows[r] + e;
      const std::int16_t* t = last - r * kw;
      for (int c = 0; c < kw; ++c) {
        const auto v = hn::Set(d, t[-c]);
        const S* p = row + c * C;
        a0 = hn::Add(a0, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p))));
        a1 = hn::Add(a1, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p + N))));
        a2 = hn::Add(a2, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p + 2 * N))));
        a3 = hn::Add(a3, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p + 3 * N))));
      }
    }
    std::int32_t* o = out + (e - e0);
    hn::StoreU(a0, d, o);
    hn::StoreU(a1, d, o + N);
    hn::StoreU(a2, d, o + 2 * N);
    hn::StoreU(a3, d, o + 3 * N);
  }
  for (; e + N <= e1; e += N) {
    auto a0 = hn::Zero(d);
    for (int r = 0; r < kh; ++r)
      for (int c = 0; c < kw; ++c)
        a0 = hn::Add(a0, hn::Mul(hn::Set(d, last[-(r * kw + c)]), hn::PromoteTo(d, hn::LoadU(ds, rows[r] + e + c * C))));
    hn::StoreU(a0, d, out + (e - e0));
  }
  for (; e < e1; ++e) {
    std::uint32_t a = 0;
    for (int r = 0; r < kh; ++r)
      for (int c = 0; c < kw; ++c)
        a += static_cast<std::uint32_t>(last[-(r * kw + c)] * static_cast<std::int32_t>(region::ld(rows[r], e + c * C)));
    out[e - e0] = static_cast<std::int32_t>(a);
  }
}

// Taps in pairs for the pair multiply-add: each term multiplies two pixels
// (footprint rows ra, rb at element offsets oa, ob) by two taps packed as
// (a & 0xFFFF) | b << 16. Neighbouring taps of a row pair up; the odd last
// taps of the rows pair across rows, a final single one with 0.
struct PairTerm {
  int ra, oa, rb, ob;
  std::int32_t taps;
};

// Two 16-bit taps in one 32-bit lane for a pair multiply-add: a low, b high.
inline std::int32_t packTaps(std::int16_t a, std::int16_t b) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(b)) << 16) |
                                   static_cast<std::uint16_t>(a));
}

constexpr int kMaxPairTerms = 160;

inline int pairTerms(const std::int16_t* last, int kw, int kh, int C, PairTerm* out) {
  int n = 0, single = -1;
  for (int r = 0; r < kh; ++r) {
    const std::int16_t* t = last - r * kw;
    for (int c = 0; c + 1 < kw; c += 2) {
      if (n == kMaxPairTerms) return -1;
      out[n++] = {r, c * C, r, (c + 1) * C, packTaps(t[-c], t[-(c + 1)])};
    }
    if (kw & 1) {
      if (single < 0) {
        if (n == kMaxPairTerms) return -1;
        single = n;
        out[n++] = {r, (kw - 1) * C, r, (kw - 1) * C, packTaps(t[-(kw - 1)], 0)};
      } else {
        out[single].rb = r;
        out[single].taps = packTaps(static_cast<std::int16_t>(out[single].taps & 0xFFFF), t[-(kw - 1)]);
        single = -1;
      }
    }
  }
  return n;
}

// Exact 32-bit sums of elements [e0, e1) by pairs: pixels widened to 16
// bits, each term one 16-bit pair multiply-add into 32 bits. Blocks of 16
// outputs in fixed 256-bit vectors (the interleave of 128-bit halves is
// undone once at the store); the rest by intSums.
template <class S>
void pairSums(const S* const* rows, const PairTerm* terms, int nTerms, const std::int16_t* last, int kw, int kh,
              int C, int e0, int e1, std::int32_t* out) {
  const hn::Full256<std::int32_t> d32;
  const hn::Full256<std::int16_t> d16;
  auto load = [&](const S* p) {
    if constexpr (std::is_same_v<S, std::uint8_t>)
      return hn::PromoteTo(d16, hn::LoadU(hn::Full128<std::uint8_t>(), p));
    else
      return hn::LoadU(d16, p);
  };
  auto madd = [&](hn::Vec<decltype(d16)> a, hn::Vec<decltype(d16)> t, hn::Vec<decltype(d32)> acc) {
    hn::Vec<decltype(d32)> unused = hn::Zero(d32);
    return hn::ReorderWidenMulAccumulate(d32, a, t, acc, unused);
  };
  int e = e0;
  for (; e + 32 <= e1; e += 32) {
    auto l0 = hn::Zero(d32), h0 = l0, l1 = l0, h1 = l0;
    for (int i = 0; i < nTerms; ++i) {
      const PairTerm& q = terms[i];
      const S* pa = rows[q.ra] + e + q.oa;
      const S* pb = rows[q.rb] + e + q.ob;
      const auto t = hn::BitCast(d16, hn::Set(d32, q.taps));
      const auto a0 = load(pa), b0 = load(pb), a1 = load(pa + 16), b1 = load(pb + 16);
      l0 = madd(hn::InterleaveLower(d16, a0, b0), t, l0);
      h0 = madd(hn::InterleaveUpper(d16, a0, b0), t, h0);
      l1 = madd(hn::InterleaveLower(d16, a1, b1), t, l1);
      h1 = madd(hn::InterleaveUpper(d16, a1, b1), t, h1);
    }
    std::int32_t* o = out + (e - e0);
    hn::StoreU(hn::ConcatLowerLower(d32, h0, l0), d32, o);
    hn::StoreU(hn::ConcatUpperUpper(d32, h0, l0), d32, o + 8);
    hn::StoreU(hn::ConcatLowerLower(d32, h1, l1), d32, o + 16);
    hn::StoreU(hn::ConcatUpperUpper(d32, h1, l1), d32, o + 24);
  }
  for (; e + 16 <= e1; e += 16) {
    auto l0 = hn::Zero(d32), h0 = l0;
    for (int i = 0; i < nTerms; ++i) {
      const PairTerm& q = terms[i];
      const auto t = hn::BitCast(d16, hn::Set(d32, q.taps));
      const auto a0 = load(rows[q.ra] + e + q.oa), b0 = load(rows[q.rb] + e + q.ob);
      l0 = madd(hn::InterleaveLower(d16, a0, b0), t, l0);
      h0 = madd(hn::InterleaveUpper(d16, a0, b0), t, h0);
    }
    std::int32_t* o = out + (e - e0);
    hn::StoreU(hn::ConcatLowerLower(d32, h0, l0), d32, o);
    hn::StoreU(hn::ConcatUpperUpper(d32, h0, l0), d32, o + 8);
  }
  if (e < e1) intSums(rows, last, kw, kh, C, e, e1, out + (e - e0));
}

// One-channel pairs: a 16-bit lane pair of the row loaded at column c holds
// the pixels (x + c, x + c + 1) of output x for every even lane offset, so
// a load at c gives the even outputs and one at c + 1 the odd ones of a tap
// pair (c, c + 1); a single tap c multiplies the load at c by (a, 0) for the
// even outputs and by (0, a) for the odd ones, reading nothing past column
// c + 15.
struct RowPair {
  int r, c;
  std::int32_t even, odd;  // packed taps for the even and the odd outputs
  bool single;
};

inline int rowPairs(const std::int16_t* last, int kw, int kh, RowPair* out) {
  int n = 0;
  for (int r = 0; r < kh; ++r) {
    const std::int16_t* t = last - r * kw;
    for (int c = 0; c < kw; c += 2) {
      if (n == kMaxPairTerms) return -1;
      if (c + 1 < kw)
        out[n++] = {r, c, packTaps(t[-c], t[-(c + 1)]), packTaps(t[-c], t[-(c + 1)]), false};
      else
        out[n++] = {r, c, packTaps(t[-c], 0), packTaps(0, t[-c]), true};
    }
  }
  return n;
}

template <class S>
void rowPairSums(const S* const* rows, const RowPair* terms, int nTerms, const std::int16_t* last, int kw, int kh,
                 int e0, int e1, std::int32_t* out) {
  const hn::Full256<std::int32_t> d32;
  const hn::Full256<std::int16_t> d16;
  auto load = [&](const S* p) {
    if constexpr (std::is_same_v<S, std::uint8_t>)
      return hn::PromoteTo(d16, hn::LoadU(hn::Full128<std::uint8_t>(), p));
    else
      return hn::LoadU(d16, p);
  };
  auto madd = [&](hn::Vec<decltype(d16)> a, std::int32_t t, hn::Vec<decltype(d32)> acc) {
    hn::Vec<decltype(d32)> unused = hn::Zero(d32);
    return hn::ReorderWidenMulAccumulate(d32, a, hn::BitCast(d16, hn::Set(d32, t)), acc, unused);
  };
  auto store = [&](hn::Vec<decltype(d32)> ev, hn::Vec<decltype(d32)> od, std::int32_t* o) {
    const auto lo = hn::InterleaveLower(d32, ev, od), hi = hn::InterleaveUpper(d32, ev, od);
    hn::StoreU(hn::ConcatLowerLower(d32, hi, lo), d32, o);
    hn::StoreU(hn::ConcatUpperUpper(d32, hi, lo), d32, o + 8);
  };
  int e = e0;
  for (; e + 32 <= e1; e += 32) {
    auto ev0 = hn::Zero(d32), od0 = ev0, ev1 = ev0, od1 = ev0;
    for (int i = 0; i < nTerms; ++i) {
      const RowPair& q = terms[i];
      const S* p = rows[q.r] + e + q.c;
      const auto a0 = load(p), a1 = load(p + 16);
      ev0 = madd(a0, q.even, ev0);
      ev1 = madd(a1, q.even, ev1);
      if (q.single) {
        od0 = madd(a0, q.odd, od0);
        od1 = madd(a1, q.odd, od1);
      } else {
        od0 = madd(load(p + 1), q.odd, od0);
        od1 = madd(load(p + 17), q.odd, od1);
      }
    }
    store(ev0, od0, out + (e - e0));
    store(ev1, od1, out + (e - e0) + 16);
  }
  for (; e + 16 <= e1; e += 16) {
    auto ev0 = hn::Zero(d32), od0 = ev0;
    for (int i = 0; i < nTerms; ++i) {
      const RowPair& q = terms[i];
      const S* p = rows[q.r] + e + q.c;
      const auto a0 = load(p);
      ev0 = madd(a0, q.even, ev0);
      od0 = madd(q.single ? a0 : load(p + 1), q.odd, od0);
    }
    store(ev0, od0, out + (e - e0));
  }
  if (e < e1) intSums(rows, last, kw, kh, 1, e, e1, out + (e - e0));
}

// One-channel 8u in four phases. A 32-byte load at column c, read as 16-bit
// lanes, splits by a mask and a shift into the pixels (c, c + 2) of the
// outputs x = 0, 4, ... (even bytes) and x = 1, 5, ... (odd bytes) as lane
// pairs: taps pair with the tap two columns on, (c, c + 2) at loads c and
// c + 2 give the four phases of 32 outputs; a single tap c multiplies the
// one load at c by (a, 0) for phases 0, 1 and (0, a) for phases 2, 3.
// Nothing past column c + 33 of a pair (c + 31 of a single) is read.
struct PhasePair {
  int r, c;
  std::int32_t taps;  // (a, b) packed; single: (a, 0)
  std::int32_t high;  // single: (0, a)
  bool single;
};

inline int phasePairs(const std::int16_t* last, int kw, int kh, PhasePair* out) {
  int n = 0;
  for (int r = 0; r < kh; ++r) {
    const std::int16_t* t = last - r * kw;
    for (int par = 0; par < 2; ++par)
      for (int c = par; c < kw; c += 4) {
        if (n == kMaxPairTerms) return -1;
        if (c + 2 < kw)
          out[n++] = {r, c, packTaps(t[-c], t[-(c + 2)]), 0, false};
        else
          out[n++] = {r, c, packTaps(t[-c], 0), packTaps(0, t[-c]), true};
      }
  }
  return n;
}

inline void phaseSums8u(const std::uint8_t* const* rows, const PhasePair* terms, int nTerms,
                        const std::int16_t* last, int kw, int kh, int e0, int e1, std::int32_t* out) {
  const hn::Full256<std::int32_t> d32;
  const hn::Full256<std::int16_t> d16;
  const hn::Full256<std::uint16_t> du;
  const hn::Full256<std::uint8_t> d8;
  const hn::Full256<std::int64_t> d64;
  const auto mask = hn::Set(du, 0xFF);
  auto madd = [&](hn::Vec<decltype(du)> a, std::int32_t t, hn::Vec<decltype(d32)> acc) {
    hn::Vec<decltype(d32)> unused = hn::Zero(d32);
    return hn::ReorderWidenMulAccumulate(d32, hn::BitCast(d16, a), hn::BitCast(d16, hn::Set(d32, t)), acc, unused);
  };
  int e = e0;
  for (; e + 32 <= e1; e += 32) {
    auto v0 = hn::Zero(d32), v1 = v0, v2 = v0, v3 = v0;
    for (int i = 0; i < nTerms; ++i) {
      const PhasePair& q = terms[i];
      const std::uint8_t* p = rows[q.r] + e + q.c;
      const auto a = hn::BitCast(du, hn::LoadU(d8, p));
      const auto ae = hn::And(a, mask), ao = hn::ShiftRight<8>(a);
      v0 = madd(ae, q.taps, v0);
      v1 = madd(ao, q.taps, v1);
      if (q.single) {
        v2 = madd(ae, q.high, v2);
        v3 = madd(ao, q.high, v3);
      } else {
        const auto b = hn::BitCast(du, hn::LoadU(d8, p + 2));
        v2 = madd(hn::And(b, mask), q.taps, v2);
        v3 = madd(hn::ShiftRight<8>(b), q.taps, v3);
      }
    }
    // Lane k of phase f is output 4k + f.
    const auto A = hn::BitCast(d64, hn::InterleaveLower(d32, v0, v1));
    const auto B = hn::BitCast(d64, hn::InterleaveLower(d32, v2, v3));
    const auto Cc = hn::BitCast(d64, hn::InterleaveUpper(d32, v0, v1));
    const auto D = hn::BitCast(d64, hn::InterleaveUpper(d32, v2, v3));
    const auto r0 = hn::BitCast(d32, hn::InterleaveLower(d64, A, B));
    const auto r1 = hn::BitCast(d32, hn::InterleaveUpper(d64, A, B));
    const auto r2 = hn::BitCast(d32, hn::InterleaveLower(d64, Cc, D));
    const auto r3 = hn::BitCast(d32, hn::InterleaveUpper(d64, Cc, D));
    std::int32_t* o = out + (e - e0);
    hn::StoreU(hn::ConcatLowerLower(d32, r1, r0), d32, o);
    hn::StoreU(hn::ConcatLowerLower(d32, r3, r2), d32, o + 8);
    hn::StoreU(hn::ConcatUpperUpper(d32, r1, r0), d32, o + 16);
    hn::StoreU(hn::ConcatUpperUpper(d32, r3, r2), d32, o + 24);
  }
  if (e < e1) intSums(rows, last, kw, kh, 1, e, e1, out + (e - e0));
}

// One-channel 8u kernels of byte taps whose absolute values add up to 128 at
// most: every sum fits 16 bits (255 x 128 < 2^15), so pixel byte pairs times
// tap byte pairs accumulate in 16-bit lanes with no saturation. A 32-byte
// load at column c holds the pixel pairs (c, c + 1) of the even outputs; the
// load at c + 1 those of the odd ones; a single tap c meets the load at c as
// (a, 0) for the even outputs and (0, a) for the odd ones.
inline bool smallTaps(const std::int16_t* last, std::int64_t n) {
  std::int64_t sum = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const int t = last[-i];
    if (t < -128 || t > 127) return false;
    sum += t < 0 ? -t : t;
  }
  return sum <= 128;
}

// Pixel bytes times signed tap bytes, neighbouring products added into 16
// bits (no op of the vector library covers it).
HWY_INLINE hn::Vec<hn::Full256<std::int16_t>> byteProducts(hn::Vec<hn::Full256<std::uint8_t>> px,
                                                           hn::Vec<hn::Full256<std::uint8_t>> taps) {
  return hn::Vec<hn::Full256<std::int16_t>>{_mm256_maddubs_epi16(px.raw, taps.raw)};
}

inline void smallSums8u(const std::uint8_t* const* rows, const RowPair* terms, int nTerms, const std::int16_t* last,
                        int kw, int kh, int e0, int e1, std::int32_t* out) {
  const hn::Full256<std::int32_t> d32;
  const hn::Full256<std::int16_t> d16;
  const hn::Full256<std::uint8_t> d8;
  const hn::Full128<std::int16_t> dh;
  // Taps as byte pairs (a, b); odd outputs of a single tap use (0, a).
  std::int16_t evenTaps[kMaxPairTerms], oddTaps[kMaxPairTerms];
  auto bytes = [](std::int32_t packed) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((packed & 0xFF) | ((packed >> 8) & 0xFF00)));
  };
  for (int i = 0; i < nTerms; ++i) {
    evenTaps[i] = bytes(terms[i].even);
    oddTaps[i] = bytes(terms[i].odd);
  }
  auto store = [&](hn::Vec<decltype(d16)> ev, hn::Vec<decltype(d16)> od, std::int32_t* o) {
    const auto lo = hn::InterleaveLower(d16, ev, od), hi = hn::InterleaveUpper(d16, ev, od);
    hn::StoreU(hn::PromoteTo(d32, hn::LowerHalf(dh, lo)), d32, o);
    hn::StoreU(hn::PromoteTo(d32, hn::LowerHalf(dh, hi)), d32, o + 8);
    hn::StoreU(hn::PromoteTo(d32, hn::UpperHalf(dh, lo)), d32, o + 16);
    hn::StoreU(hn::PromoteTo(d32, hn::UpperHalf(dh, hi)), d32, o + 24);
  };
  int e = e0;
  for (; e + 64 <= e1; e += 64) {
    auto ev0 = hn::Zero(d16), od0 = ev0, ev1 = ev0, od1 = ev0;
    for (int i = 0; i < nTerms; ++i) {
      const RowPair& q = terms[i];
      const std::uint8_t* p = rows[q.r] + e + q.c;
      const auto te = hn::BitCast(d8, hn::Set(d16, evenTaps[i])), to = hn::BitCast(d8, hn::Set(d16, oddTaps[i]));
      const auto a0 = hn::LoadU(d8, p), a1 = hn::LoadU(d8, p + 32);
      ev0 = hn::Add(ev0, byteProducts(a0, te));
      ev1 = hn::Add(ev1, byteProducts(a1, te));
      od0 = hn::Add(od0, byteProducts(q.single ? a0 : hn::LoadU(d8, p + 1), to));
      od1 = hn::Add(od1, byteProducts(q.single ? a1 : hn::LoadU(d8, p + 33), to));
    }
    store(ev0, od0, out + (e - e0));
    store(ev1, od1, out + (e - e0) + 32);
  }
  for (; e + 32 <= e1; e += 32) {
    auto ev = hn::Zero(d16), od = ev;
    for (int i = 0; i < nTerms; ++i) {
      const RowPair& q = terms[i];
      const std::uint8_t* p = rows[q.r] + e + q.c;
      const auto a = hn::LoadU(d8, p);
      ev = hn::Add(ev, byteProducts(a, hn::BitCast(d8, hn::Set(d16, evenTaps[i]))));
      od = hn::Add(od, byteProducts(q.single ? a : hn::LoadU(d8, p + 1), hn::BitCast(d8, hn::Set(d16, oddTaps[i]))));
    }
    store(ev, od, out + (e - e0));
  }
  if (e < e1) intSums(rows, last, kw, kh, 1, e, e1, out + (e - e0));
}

// Interleaved 8u kernels of small byte taps: the two pixels of a pair term,
// loaded at their own rows and offsets, are interleaved byte by byte and
// meet the tap byte pair in one 16-bit product sum.
inline void smallPairSums8u(const std::uint8_t* const* rows, const PairTerm* terms, int nTerms,
                            const std::int16_t* last, int kw, int kh, int C, int e0, int e1, std::int32_t* out) {
  const hn::Full256<std::int32_t> d32;
  const hn::Full256<std::int16_t> d16;
  const hn::Full256<std::uint8_t> d8;
  const hn::Full128<std::int16_t> dh;
  std::int16_t pairTaps[kMaxPairTerms];
  for (int i = 0; i < nTerms; ++i) {
    const std::int32_t t = terms[i].taps;
    pairTaps[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>((t & 0xFF) | ((t >> 8) & 0xFF00)));
  }
  int e = e0;
  for (; e + 32 <= e1; e += 32) {
    auto lo = hn::Zero(d16), hi = lo;
    for (int i = 0; i < nTerms; ++i) {
      const PairTerm& q = terms[i];
      const auto a = hn::LoadU(d8, rows[q.ra] + e + q.oa), b = hn::LoadU(d8, rows[q.rb] + e + q.ob);
      const auto t = hn::BitCast(d8, hn::Set(d16, pairTaps[i]));
      lo = hn::Add(lo, byteProducts(hn::InterleaveLower(d8, a, b), t));
      hi = hn::Add(hi, byteProducts(hn::InterleaveUpper(d8, a, b), t));
    }
    // Lanes: lo holds outputs 0-7 and 16-23, hi 8-15 and 24-31.
    std::int32_t* o = out + (e - e0);
    hn::StoreU(hn::PromoteTo(d32, hn::LowerHalf(dh, lo)), d32, o);
    hn::StoreU(hn::PromoteTo(d32, hn::LowerHalf(dh, hi)), d32, o + 8);
    hn::StoreU(hn::PromoteTo(d32, hn::UpperHalf(dh, lo)), d32, o + 16);
    hn::StoreU(hn::PromoteTo(d32, hn::UpperHalf(dh, hi)), d32, o + 24);
  }
  if (e < e1) pairSums(rows, terms, nTerms, last, kw, kh, C, e, e1, out + (e - e0));
}

// Exact 32-bit sums (modulo 2^32) of one footprint over element ranges by
// the fastest kernel its taps allow: byte products for small 8u taps, the
// four phases (8u) or pairs along the row (one channel), pairs of terms
// (interleaved pixels), plain products for footprints of too many terms.
// tap(r, c) = last[-(r kw + c)]; C is the element distance of neighbouring
// taps in a row.
template <class S, int C>
class FootprintSums {
  static constexpr bool kIs8u = std::is_same_v<S, std::uint8_t>;

 public:
  FootprintSums(const std::int16_t* last, int kw, int kh) : last_(last), kw_(kw), kh_(kh) {
    small_ = kIs8u && smallTaps(last, std::int64_t{kw} * kh);
    if constexpr (kIs8u && C == 1) nPhase_ = phasePairs(last, kw, kh, phase_);
    if constexpr (C == 1)
      nTerms_ = rowPairs(last, kw, kh, rowTerms_);
    else
      nTerms_ = pairTerms(last, kw, kh, C, terms_);
  }

  void operator()(const S* const* rows, int e0, int e1, std::int32_t* out) const {
    auto bytes = [&] { return reinterpret_cast<const std::uint8_t* const*>(rows); };
    if (kIs8u && C == 1 && small_ && nTerms_ > 0)
      smallSums8u(bytes(), rowTerms_, nTerms_, last_, kw_, kh_, e0, e1, out);
    else if (kIs8u && C == 1 && nPhase_ > 0)
      phaseSums8u(bytes(), phase_, nPhase_, last_, kw_, kh_, e0, e1, out);
    else if (C == 1 && nTerms_ > 0)
      rowPairSums(rows, rowTerms_, nTerms_, last_, kw_, kh_, e0, e1, out);
    else if (kIs8u && small_ && nTerms_ > 0)
      smallPairSums8u(bytes(), terms_, nTerms_, last_, kw_, kh_, C, e0, e1, out);
    else if (nTerms_ > 0)
      pairSums(rows, terms_, nTerms_, last_, kw_, kh_, C, e0, e1, out);
    else
      intSums(rows, last_, kw_, kh_, C, e0, e1, out);
  }

 private:
  const std::int16_t* last_;
  int kw_, kh_;
  bool small_ = false;
  int nTerms_ = -1, nPhase_ = -1;
  PairTerm terms_[C == 1 ? 1 : kMaxPairTerms];
  RowPair rowTerms_[C == 1 ? kMaxPairTerms : 1];
  PhasePair phase_[kIs8u && C == 1 ? kMaxPairTerms : 1];
};

// The 64-bit sum of one element.
template <class S>
std::int64_t intSum64(const S* const* rows, const std::int16_t* last, int kw, int kh, int C, int e) {
  std::int64_t a = 0;
  for (int r = 0; r < kh; ++r)
    for (int c = 0; c < kw; ++c) a += std::int64_t{last[-(r * kw + c)]} * region::ld(rows[r], e + c * C);
  return a;
}

// The direct loop's quotient of v by the record's divisor under rounding
// mode m (0 toward zero, 1 nearest even, 2 nearest away), saturated to T.
template <class T>
T directQuotient(std::int64_t v, const FilterBorderSpec& s, int m) {
  constexpr std::int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  std::int64_t r;
  if (s.scaleKind == 0) {
    r = v;
  } else if (s.scaleKind == 1) {
    const int k = s.scaleShift;
    const std::int64_t mask = (std::int64_t{1} << k) - 1, half = std::int64_t{1} << (k - 1);
    if (m == 0)
      r = v >= 0 ? v >> k : (v + mask) >> k;
    else if (m == 1)
      r = (v >> k) + (((v & mask) + half - 1 + ((v >> k) & 1)) >> k);
    else
      r = v > 0 ? (v + half) >> k : v == 0 ? 0 : (v >> k) + (((v & mask) + half - 1) >> k);
  } else if (m == 0) {
    r = v / s.divisor;
  } else {
    const double q = static_cast<double>(v) / s.scaleValue64;
    if (q >= static_cast<double>(hi)) return static_cast<T>(hi);
    if (q <= static_cast<double>(lo)) return static_cast<T>(lo);
    if (m == 1) {
      if (q > 0.5) {
        const double t = std::trunc(q + 0.5);
        r = static_cast<std::int64_t>(t - q == 0.5 && std::fmod(t, 2.0) != 0 ? t - 1 : t);
      } else if (q < -0.5) {
        const double t = std::trunc(q - 0.5);
        r = static_cast<std::int64_t>(t - q == -0.5 && std::fmod(t, 2.0) != 0 ? t + 1 : t);
      } else {
        r = 0;
      }
    } else {
      r = static_cast<std::int64_t>(q >= 0.5 ? std::trunc(q + 0.5) : std::trunc(q - 0.5));
    }
  }
  return static_cast<T>(r < lo ? lo : r > hi ? hi : r);
}

enum class IntPath { kDirect, kRowColumn, kFast2D, kAccurate2D };

template <class T, int C>
StatusCode intFilterBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border,
                           const T* pValue, const FilterBorderSpec& s, std::uint8_t* pBuffer) {
  constexpr bool is8u = std::is_same_v<T, std::uint8_t>;
  constexpr bool is16s1 = std::is_same_v<T, std::int16_t> && C == 1;
  constexpr DataTypeCode type = is8u ? Type8u : std::is_same_v<T, std::int16_t> ? Type16s : Type16u;
  const int kw = s.kernelWidth, kh = s.kernelHeight, W = roi.width, H = roi.height;
  const ImageSize ks{kw, kh};
  const std::int64_t n = std::int64_t{kw} * kh;
  const std::int16_t* last = s.pTaps16 + (n - 1);
  std::int64_t absTaps = 0;
  for (std::int64_t t = 0; t < n; ++t) absTaps += s.pTaps16[t] < 0 ? -std::int64_t{s.pTaps16[t]} : s.pTaps16[t];
  const int mode = s.roundWord & 0xF;
  const bool flag = (s.roundWord & RoundModeFlag) != 0;
  const bool accurate = flag || mode == RoundNearestAway;
  const bool usable = s.tapPairsUsable != 0;
  const bool fused = C == 1 || ownGetFeature(0x8000000) != 0;
  // Every path that forms 32-bit sums keeps the absolute taps below 2^31 /
  // 255 (8u) or 65535 (16s), so no pair sum leaves 32 bits.
  const FootprintSums<T, C> sumsOf(last, kw, kh);
  float factor = s.scaleFactor, divisorFloat = s.divisorFloat, scaleValue = s.scaleValue;

  // The path of a band or interior piece of width w.
  auto pathOf = [&](int w) {
    if constexpr (is8u) {
      // Beyond this bound a 32-bit sum of 8u pixels can wrap.
      if (absTaps > 8421504) return IntPath::kDirect;
      if (kw == 1) return kh >= 3 && w >= (C == 1 ? 16 : C == 3 ? 6 : 4) ? IntPath::kRowColumn : IntPath::kDirect;
      if (kh == 1) return IntPath::kRowColumn;
      if (!usable || (C != 1 && (kw < 3 || w < (C == 3 ? 5 : 4)))) return IntPath::kDirect;
      return accurate ? IntPath::kAccurate2D : IntPath::kFast2D;
    } else if constexpr (is16s1) {
      if (kw < 3 || w < 16 || !usable || absTaps > 65534) return IntPath::kDirect;
      return accurate ? IntPath::kAccurate2D : IntPath::kFast2D;
    } else {
      (void)w;
      return IntPath::kDirect;
    }
  };

  auto convert = [&](IntPath p, const std::int32_t* sums, int m, T* dst) {
    if constexpr (is8u) {
      if (p == IntPath::kRowColumn) {
        if (flag)
          ownFilterBorderConvert32s_8u(sums, m, dst, &divisorFloat, s.scaleShift, mode, s.offset, 2);
        else
          ownAConvertOffset32s_8u(sums, m, dst, &factor, s.scaleShift, s.offset);
      } else if (p == IntPath::kFast2D) {
        if (fused)
          convertFused32s_8u(sums, m, dst, s.divisor, s.offset);
        else
          ownAConvertOffset32s_8u(sums, m, dst, &factor, 0, s.offset);
      } else {
        ownFilterBorderConvert32s_8u(sums, m, dst, &divisorFloat, s.scaleShift, mode, s.offset, s.scaleKind);
      }
    } else if constexpr (is16s1) {
      if (p == IntPath::kFast2D)
        ownAConvert32s_16s(sums, m, dst, &factor, s.scaleShift);
      else
        ownAConvert_Round32s_16s(sums, m, dst, &scaleValue, s.scaleShift, mode);
    }
  };

  auto runPiece = [&](const T* const* rows, int e0, int e1, T* drow, IntPath p) {
    if (p == IntPath::kDirect) {
      for (int e = e0; e < e1; ++e) {
        const std::int64_t sum = intSum64(rows, last, kw, kh, C, e);
        std::int64_t v = sum;
        if constexpr (is8u)
          v = static_cast<std::int64_t>(std::trunc(static_cast<float>(sum) + s.offsetFloat));
        else if constexpr (std::is_same_v<T, std::uint16_t>)
          v = sum + std::int64_t{s.offset} * s.divisor;
        region::st(drow, e, directQuotient<T>(v, s, mode & 3));
      }
      return;
    }
    if constexpr (is8u || is16s1) {
      const bool setRc = (p == IntPath::kFast2D || p == IntPath::kAccurate2D) && mode < 2;
      const std::uint32_t rc = mode == 0 ? kMxcsrRounding : 0;
      const std::uint32_t saved = setRc ? ovk_set_rc_ssx(rc) : 0;
      constexpr int kChunk = 1024;
      alignas(64) std::int32_t sums[kChunk];
      for (int e = e0; e < e1; e += kChunk) {
        const int m = e1 - e < kChunk ? e1 - e : kChunk;
        sumsOf(rows, e, e + m, sums);
        convert(p, sums, m, drow + e);
      }
      if (setRc && (saved & kMxcsrRounding) != rc) ovk_set_cw_ssx(saved);
    }
  };

  const Pieces pc = piecesOf(W, H, kw, kh, border, 0);
  // Paths of the widths a row can be cut into; one path for all of them
  // needs no cutting.
  const IntPath whole = pathOf(W);
  const bool cut = pc.bands && (pathOf(pc.ax) != whole || pathOf(pc.rRight) != whole ||
                                pathOf(W - (pc.left ? pc.ax : 0) - (pc.right ? pc.rRight : 0)) != whole);
  auto rowFn = [&](std::int64_t y, std::int64_t x0, int cnt, const T* const* rows) {
    T* drow = window::rowPtr(pDst, dstStep, y) + x0 * C;
    if (!cut) {
      runPiece(rows, 0, cnt * C, drow, whole);
      return;
    }
    pc.row(static_cast<int>(y), H, [&](int a, int b, bool) {
      const std::int64_t lo = a > x0 ? a : x0, hi = b < x0 + cnt ? b : x0 + cnt;
      if (lo >= hi) return;
      runPiece(rows, static_cast<int>((lo - x0) * C), static_cast<int>((hi - x0) * C), drow, pathOf(b - a));
    });
  };

  const std::int64_t total = bordersBytes(ks, roi, type, C) +
                             driverBytes(kw, kh, W, type, effectiveTaps(ks, type, Type16s, C), C) + 63;
  window::Frame f{W, H, C, kw, kh, (kw - 1) >> 1, (kh - 1) >> 1, border & 0xF, static_cast<unsigned>(border) & 0xF0u};
  const std::size_t workBytes = static_cast<std::size_t>(total - 32);
  auto noStage = [](const T*, T*, int) {};
  // Columns whose footprints stay inside the region read their rows in
  // place; only the edge columns are built with the border rule.
  const int ax = (kw - 1) >> 1, R = kw - 1 - ax;
  bool done;
  if (W - kw + 1 >= 32) {
    done = window::slide<T, T, window::kCopy>(pSrc, srcStep, f, pValue, pBuffer, workBytes, noStage, rowFn, 0, ax,
                                              W - R) &&
           window::slide<T, T, window::kCopy>(pSrc, srcStep, f, pValue, pBuffer, workBytes, noStage, rowFn, 0, 0, ax) &&
           window::slide<T, T, window::kCopy>(pSrc, srcStep, f, pValue, pBuffer, workBytes, noStage, rowFn, 0, W - R, W);
  } else {
    done = window::slide<T, T, window::kCopy>(pSrc, srcStep, f, pValue, pBuffer, workBytes, noStage, rowFn);
  }
  return done ? StatusOk : StatusNoRoom;
}

// The bordered filter of an integer element type: records of integer taps
// take the integer paths, float-tap records the float-tap filter.
template <class T, int C>
StatusCode filterBorderInt(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border,
                           const T* pValue, const FilterBorderSpec* pSpec, std::uint8_t* pBuffer) {
  const StatusCode st = borderArgs(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
  if (st != StatusOk) return st;
  const FilterBorderSpec* s = specAt(pSpec);
  if (s->kernelCode == kInt8u || s->kernelCode == kInt16s)
    return intFilterBorder<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, *s, pBuffer);
  return filterBorder<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
}

// Instantiated one element type a unit (border8u.cpp, border16u.cpp,
// border16s.cpp), so the types compile in parallel.
extern template StatusCode filterBorderInt<std::uint8_t, 1>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize,
                                                            int, const std::uint8_t*, const FilterBorderSpec*,
                                                            std::uint8_t*);
extern template StatusCode filterBorderInt<std::uint8_t, 3>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize,
                                                            int, const std::uint8_t*, const FilterBorderSpec*,
                                                            std::uint8_t*);
extern template StatusCode filterBorderInt<std::uint8_t, 4>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize,
                                                            int, const std::uint8_t*, const FilterBorderSpec*,
                                                            std::uint8_t*);
extern template StatusCode filterBorderInt<std::uint16_t, 1>(const std::uint16_t*, int, std::uint16_t*, int, ImageSize,
                                                             int, const std::uint16_t*, const FilterBorderSpec*,
                                                             std::uint8_t*);
extern template StatusCode filterBorderInt<std::uint16_t, 3>(const std::uint16_t*, int, std::uint16_t*, int, ImageSize,
                                                             int, const std::uint16_t*, const FilterBorderSpec*,
                                                             std::uint8_t*);
extern template StatusCode filterBorderInt<std::uint16_t, 4>(const std::uint16_t*, int, std::uint16_t*, int, ImageSize,
                                                             int, const std::uint16_t*, const FilterBorderSpec*,
                                                             std::uint8_t*);
extern template StatusCode filterBorderInt<std::int16_t, 1>(const std::int16_t*, int, std::int16_t*, int, ImageSize,
                                                            int, const std::int16_t*, const FilterBorderSpec*,
                                                            std::uint8_t*);
extern template StatusCode filterBorderInt<std::int16_t, 3>(const std::int16_t*, int, std::int16_t*, int, ImageSize,
                                                            int, const std::int16_t*, const FilterBorderSpec*,
                                                            std::uint8_t*);
extern template StatusCode filterBorderInt<std::int16_t, 4>(const std::int16_t*, int, std::int16_t*, int, ImageSize,
                                                            int, const std::int16_t*, const FilterBorderSpec*,
                                                            std::uint8_t*);

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_INT_FILTER_H
