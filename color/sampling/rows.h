// Row kernels of the sampling conversions that move bytes without
// arithmetic: splitting and joining interleaved streams, exchanging the
// components of packed pixel pairs, and taking or giving the chroma of every
// second pair (4:1:1 groups of four pixels). Each kernel runs whole vectors,
// then the elements left over one at a time; it reads and writes exactly the
// elements it is asked for, so rows may end at the end of a buffer, and it
// works at any byte address.
#ifndef OVK_COLOR_SAMPLING_ROWS_H
#define OVK_COLOR_SAMPLING_ROWS_H

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "color/sampling/sampling.h"

namespace ovk::sampling {

namespace hn = hwy::HWY_NAMESPACE;
using u8 = std::uint8_t;

using Src3 = const u8* const*;
using Dst3 = u8* const*;

// A plane-pointer array that is null or holds a null plane.
template <class P>
bool null3(const P* p) {
  return p == nullptr || p[0] == nullptr || p[1] == nullptr || p[2] == nullptr;
}
template <class P>
bool nullElem3(const P* p) {
  return p[0] == nullptr || p[1] == nullptr || p[2] == nullptr;
}

// The three packed byte orders by index, for kernels that fix the order at
// compile time.
enum OrderIndex { kOrdYCbCr = 0, kOrdYCrCb = 1, kOrdCbYCr = 2 };
constexpr PairOrder kOrders[3] = {kYCbCr, kYCrCb, kCbYCr};

// Copies len bytes between rows that do not overlap. Whatever the path, the
// result is a plain copy.
inline void ownccCopy_8u_C1_M7(const u8* src, u8* dst, std::uint32_t len, std::uint32_t nonTemporal) {
  (void)nonTemporal;
  std::memcpy(dst, src, len);
}

// Rows 0..h-1 of w bytes.
inline void copyRows(const u8* s, int ss, u8* d, int ds, int w, int h) {
  for (int r = 0; r < h; ++r) ownccCopy_8u_C1_M7(rowOf(s, ss, r), rowOf(d, ds, r), static_cast<std::uint32_t>(w), 0);
}

// a[i] = s[2i], b[i] = s[2i + 1] for i < n; b may be null.
inline void split2(const u8* s, u8* a, u8* b, int n) {
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + N <= n; i += N) {
    hn::Vec<decltype(d)> e, o;
    hn::LoadInterleaved2(d, s + 2 * i, e, o);
    hn::StoreU(e, d, a + i);
    if (b != nullptr) hn::StoreU(o, d, b + i);
  }
  for (; i < n; ++i) {
    a[i] = s[2 * i];
    if (b != nullptr) b[i] = s[2 * i + 1];
  }
}

// dst[2i] = a[i], dst[2i + 1] = b[i] for i < n.
inline void join2(const u8* a, const u8* b, u8* dst, int n) {
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + N <= n; i += N) hn::StoreInterleaved2(hn::LoadU(d, a + i), hn::LoadU(d, b + i), d, dst + 2 * i);
  for (; i < n; ++i) {
    dst[2 * i] = a[i];
    dst[2 * i + 1] = b[i];
  }
}

// a, b, c, e take bytes 4i to 4i + 3 of s, for i < n.
inline void split4(const u8* s, u8* a, u8* b, u8* c, u8* e, int n) {
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + N <= n; i += N) {
    hn::Vec<decltype(d)> v0, v1, v2, v3;
    hn::LoadInterleaved4(d, s + 4 * i, v0, v1, v2, v3);
    hn::StoreU(v0, d, a + i);
    hn::StoreU(v1, d, b + i);
    hn::StoreU(v2, d, c + i);
    hn::StoreU(v3, d, e + i);
  }
  for (; i < n; ++i) a[i] = s[4 * i], b[i] = s[4 * i + 1], c[i] = s[4 * i + 2], e[i] = s[4 * i + 3];
}

// Bytes 4i to 4i + 3 of dst from a, b, c, e, for i < n.
inline void join4(const u8* a, const u8* b, const u8* c, const u8* e, u8* dst, int n) {
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + N <= n; i += N)
    hn::StoreInterleaved4(hn::LoadU(d, a + i), hn::LoadU(d, b + i), hn::LoadU(d, c + i), hn::LoadU(d, e + i), d,
                          dst + 4 * i);
  for (; i < n; ++i) dst[4 * i] = a[i], dst[4 * i + 1] = b[i], dst[4 * i + 2] = c[i], dst[4 * i + 3] = e[i];
}

// Each pair of an interleaved row doubled into two rows: outA[2i] =
// outA[2i + 1] = s[2i], outB[2i] = outB[2i + 1] = s[2i + 1], for i < n.
inline void spread2(const u8* s, u8* outA, u8* outB, int n) {
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + N <= n; i += N) {
    hn::Vec<decltype(d)> e, o;
    hn::LoadInterleaved2(d, s + 2 * i, e, o);
    hn::StoreInterleaved2(e, e, d, outA + 2 * i);
    hn::StoreInterleaved2(o, o, d, outB + 2 * i);
  }
  for (; i < n; ++i) {
    outA[2 * i] = outA[2 * i + 1] = s[2 * i];
    outB[2 * i] = outB[2 * i + 1] = s[2 * i + 1];
  }
}

// Two interleaved rows of n pairs crossed: out1 takes the first byte of every
// pair of in1 and of in2 alternately, out2 the second bytes (out2 may be
// null). Turns two 4:1:1 chroma rows into one 4:2:0 row and back.
inline void cross2(const u8* in1, const u8* in2, u8* out1, u8* out2, int n) {
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + N <= n; i += N) {
    hn::Vec<decltype(d)> p, q, r, s;
    hn::LoadInterleaved2(d, in1 + 2 * i, p, q);
    hn::LoadInterleaved2(d, in2 + 2 * i, r, s);
    hn::StoreInterleaved2(p, r, d, out1 + 2 * i);
    if (out2 != nullptr) hn::StoreInterleaved2(q, s, d, out2 + 2 * i);
  }
  for (; i < n; ++i) {
    out1[2 * i] = in1[2 * i];
    out1[2 * i + 1] = in2[2 * i];
    if (out2 != nullptr) {
      out2[2 * i] = in1[2 * i + 1];
      out2[2 * i + 1] = in2[2 * i + 1];
    }
  }
}

// Packed pairs of order S rewritten in order D.
template <int S, int D>
void repackPairs(const u8* s, u8* dst, int pairs) {
  constexpr PairOrder so = kOrders[S], dor = kOrders[D];
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  // Byte j of every 4-byte pair of the result comes from byte perm[j] of the
  // same pair: one in-block shuffle a vector, four vectors a pass (all loaded
  // before any store, so s == dst works).
  u8 perm[4] = {};
  perm[dor.y0] = static_cast<u8>(so.y0), perm[dor.cb] = static_cast<u8>(so.cb);
  perm[dor.y1] = static_cast<u8>(so.y1), perm[dor.cr] = static_cast<u8>(so.cr);
  HWY_ALIGN u8 table[16];
  for (int j = 0; j < 16; ++j) table[j] = static_cast<u8>((j & ~3) + perm[j & 3]);
  const auto idx = hn::LoadDup128(d, table);
  int k = 0;
  for (; k + N <= pairs; k += N) {
    hn::Vec<decltype(d)> v[4];
    for (int i = 0; i < 4; ++i) v[i] = hn::LoadU(d, s + 4 * k + i * N);
    for (int i = 0; i < 4; ++i) hn::StoreU(hn::TableLookupBytes(v[i], idx), d, dst + 4 * k + i * N);
  }
  for (; k < pairs; ++k) {
    const u8* p = s + 4 * k;
    u8* q = dst + 4 * k;
    const u8 y0 = p[so.y0], cb = p[so.cb], y1 = p[so.y1], cr = p[so.cr];
    q[dor.y0] = y0, q[dor.cb] = cb, q[dor.y1] = y1, q[dor.cr] = cr;
  }
}

// Packed pairs of order S into luma (two bytes a pair), Cb and Cr.
template <int S>
void unpackPairs(const u8* s, u8* y, u8* cb, u8* cr, int pairs) {
  constexpr PairOrder o = kOrders[S];
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int k = 0;
  for (; k + N <= pairs; k += N) {
    hn::Vec<decltype(d)> v[4];
    hn::LoadInterleaved4(d, s + 4 * k, v[0], v[1], v[2], v[3]);
    hn::StoreInterleaved2(v[o.y0], v[o.y1], d, y + 2 * k);
    hn::StoreU(v[o.cb], d, cb + k);
    hn::StoreU(v[o.cr], d, cr + k);
  }
  for (; k < pairs; ++k) {
    y[2 * k] = s[4 * k + o.y0];
    y[2 * k + 1] = s[4 * k + o.y1];
    cb[k] = s[4 * k + o.cb];
    cr[k] = s[4 * k + o.cr];
  }
}

// Luma, Cb and Cr into packed pairs of order D.
template <int D>
void packPairs(const u8* y, const u8* cb, const u8* cr, u8* dst, int pairs) {
  constexpr PairOrder o = kOrders[D];
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int k = 0;
  for (; k + N <= pairs; k += N) {
    hn::Vec<decltype(d)> v[4];
    hn::LoadInterleaved2(d, y + 2 * k, v[o.y0], v[o.y1]);
    v[o.cb] = hn::LoadU(d, cb + k);
    v[o.cr] = hn::LoadU(d, cr + k);
    hn::StoreInterleaved4(v[0], v[1], v[2], v[3], d, dst + 4 * k);
  }
  for (; k < pairs; ++k) {
    dst[4 * k + o.y0] = y[2 * k];
    dst[4 * k + o.y1] = y[2 * k + 1];
    dst[4 * k + o.cb] = cb[k];
    dst[4 * k + o.cr] = cr[k];
  }
}

// Packed 4:2:2 pairs of order S to 4:1:1 groups: the luma of every pixel and
// the chroma of the first pair of each group of four pixels. With cr null the
// chroma goes to cb interleaved (Cb, Cr per group). Eight source vectors per
// pass: luma is one byte parity of them, chroma the other, of which the first
// 16-bit lane of every 32-bit group (the first pair's two chroma bytes) is
// kept.
// With 256-bit and 512-bit vectors (kBytes 32 or 64), four vectors per pass
// (16 or 32 groups) with fewer shuffles: one byte shuffle a vector puts each
// 128-bit block's eight luma bytes first and its two groups' Cb, Cb, Cr, Cr
// after them; a lane permutation joins the vector's luma in its lower half
// and its chroma after it (the upper half, or block 2); the luma of two
// vectors meets in each store, the four vectors' chroma in one vector, which
// a last byte shuffle sorts into planes (or pairs) and a 64-bit lane
// permutation splits into Cb and Cr halves. Returns the groups done.
template <int S, int kBytes>
int unpackGroupsWide(const u8* s, u8* y, u8* cb, u8* cr, int groups) {
  constexpr PairOrder o = kOrders[S];
  const hn::FixedTag<u8, kBytes> d;
  const hn::Repartition<std::uint32_t, decltype(d)> d32;
  const hn::Repartition<std::uint64_t, decltype(d)> d64;
  alignas(16) static constexpr u8 kSplit[16] = {o.y0, o.y1, 4 + o.y0, 4 + o.y1, 8 + o.y0, 8 + o.y1, 12 + o.y0, 12 + o.y1,
                                                o.cb, 8 + o.cb, o.cr, 8 + o.cr, 0x80, 0x80, 0x80, 0x80};
  alignas(16) static constexpr u8 kPlanes[16] = {0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15};
  alignas(16) static constexpr u8 kPairs[16] = {0, 2, 1, 3, 4, 6, 5, 7, 8, 10, 9, 11, 12, 14, 13, 15};
  alignas(64) static constexpr std::uint32_t kJoin[2][16] = {{0, 1, 4, 5, 2, 6, 3, 7},
                                                             {0, 1, 4, 5, 8, 9, 12, 13, 2, 6, 10, 14, 3, 7, 11, 15}};
  alignas(64) static constexpr std::uint64_t kHalves[2][8] = {{0, 2, 1, 3}, {0, 2, 4, 6, 1, 3, 5, 7}};
  constexpr int kWide = kBytes == 64 ? 1 : 0, kPass = kBytes / 2;
  const auto split = hn::LoadDup128(d, kSplit);
  const auto join = hn::SetTableIndices(d32, kJoin[kWide]);
  const auto sort = hn::LoadDup128(d, cr == nullptr ? kPairs : kPlanes);
  const auto halves = hn::SetTableIndices(d64, kHalves[kWide]);
  int g = 0;
  for (; g + kPass <= groups; g += kPass) {
    hn::Vec<decltype(d)> v[4];
    for (int i = 0; i < 4; ++i)
      v[i] = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d32, hn::TableLookupBytes(hn::LoadU(d, s + 8 * g + kBytes * i), split)), join));
    hn::StoreU(hn::ConcatLowerLower(d, v[1], v[0]), d, y + 4 * g);
    hn::StoreU(hn::ConcatLowerLower(d, v[3], v[2]), d, y + 4 * g + kBytes);
    hn::Vec<decltype(d)> c;
    if constexpr (kWide == 0) {
      const auto a = hn::InterleaveLower(d64, hn::BitCast(d64, v[0]), hn::BitCast(d64, v[1]));
      const auto b = hn::InterleaveLower(d64, hn::BitCast(d64, v[2]), hn::BitCast(d64, v[3]));
      c = hn::BitCast(d, hn::ConcatUpperUpper(d64, b, a));
    } else {
#if HWY_TARGET <= HWY_AVX3
      // Block 2 of each vector: [v0, v0, v1, v1] and [v2, v2, v3, v3], then
      // blocks 0 and 2 of each.
      const __m512i c01 = _mm512_shuffle_i64x2(v[0].raw, v[1].raw, 0xAA), c23 = _mm512_shuffle_i64x2(v[2].raw, v[3].raw, 0xAA);
      c = hn::Vec<decltype(d)>{_mm512_shuffle_i64x2(c01, c23, 0x88)};
#endif
    }
    c = hn::TableLookupBytes(c, sort);
    const hn::Half<decltype(d)> dh;
    if (cr == nullptr) {
      hn::StoreU(c, d, cb + 2 * g);
    } else {
      const auto p = hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(d64, c), halves));
      hn::StoreU(hn::LowerHalf(dh, p), dh, cb + g);
      hn::StoreU(hn::UpperHalf(dh, p), dh, cr + g);
    }
  }
  return g;
}

template <int S>
void unpackGroups(const u8* s, u8* y, u8* cb, u8* cr, int groups) {
  constexpr PairOrder o = kOrders[S];
  constexpr bool kLumaOdd = (o.y0 & 1) != 0, kCbFirst = o.cb < o.cr;
  const hn::ScalableTag<u8> d;
  const hn::Repartition<std::uint16_t, decltype(d)> dw;
  const int N = static_cast<int>(hn::Lanes(d));
  auto wide = [&](auto f) {
    const int done = f(s, y, cb, cr, groups);
    s += 8 * done, y += 4 * done, cb += (cr == nullptr ? 2 : 1) * done, cr = cr ? cr + done : cr, groups -= done;
  };
  if constexpr (HWY_MAX_BYTES >= 64) wide(unpackGroupsWide<S, 64>);
  if constexpr (HWY_MAX_BYTES >= 32) wide(unpackGroupsWide<S, 32>);
  auto luma = [&](auto hi, auto lo) {
    if constexpr (kLumaOdd) return hn::ConcatOdd(d, hi, lo);
    else return hn::ConcatEven(d, hi, lo);
  };
  auto chroma = [&](auto hi, auto lo) {
    if constexpr (kLumaOdd) return hn::BitCast(dw, hn::ConcatEven(d, hi, lo));
    else return hn::BitCast(dw, hn::ConcatOdd(d, hi, lo));
  };
  int g = 0;
  for (; g + N <= groups; g += N) {
    const u8* q = s + 8 * g;
    hn::Vec<decltype(d)> v[8];
    for (int i = 0; i < 8; ++i) v[i] = hn::LoadU(d, q + i * N);
    for (int i = 0; i < 4; ++i) hn::StoreU(luma(v[2 * i + 1], v[2 * i]), d, y + 4 * g + i * N);
    const auto p0 = hn::BitCast(d, hn::ConcatEven(dw, chroma(v[3], v[2]), chroma(v[1], v[0])));
    const auto p1 = hn::BitCast(d, hn::ConcatEven(dw, chroma(v[7], v[6]), chroma(v[5], v[4])));
    if (cr == nullptr && kCbFirst) {
      hn::StoreU(p0, d, cb + 2 * g);
      hn::StoreU(p1, d, cb + 2 * g + N);
      continue;
    }
    const auto first = hn::ConcatEven(d, p1, p0), second = hn::ConcatOdd(d, p1, p0);
    const auto vb = kCbFirst ? first : second, vr = kCbFirst ? second : first;
    if (cr == nullptr) {
      hn::StoreInterleaved2(vb, vr, d, cb + 2 * g);
    } else {
      hn::StoreU(vb, d, cb + g);
      hn::StoreU(vr, d, cr + g);
    }
  }
  for (; g < groups; ++g) {
    const u8* p = s + 8 * g;
    y[4 * g] = p[o.y0], y[4 * g + 1] = p[o.y1], y[4 * g + 2] = p[4 + o.y0], y[4 * g + 3] = p[4 + o.y1];
    if (cr == nullptr) {
      cb[2 * g] = p[o.cb], cb[2 * g + 1] = p[o.cr];
    } else {
      cb[g] = p[o.cb], cr[g] = p[o.cr];
    }
  }
}

// 4:1:1 groups to packed pairs of order D: both pairs of a group carry the
// group's chroma a[g], b[g] (with b null, a holds them interleaved).
template <int D>
void packGroups(const u8* y, const u8* a, const u8* b, u8* dst, int groups) {
  constexpr PairOrder o = kOrders[D];
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  HWY_ALIGN u8 ta[2 * HWY_MAX_BYTES], tb[2 * HWY_MAX_BYTES];
  int g = 0;
  for (; g + N <= groups; g += N) {
    hn::Vec<decltype(d)> ca, cb;
    if (b == nullptr) {
      hn::LoadInterleaved2(d, a + 2 * g, ca, cb);
    } else {
      ca = hn::LoadU(d, a + g);
      cb = hn::LoadU(d, b + g);
    }
    hn::StoreInterleaved2(ca, ca, d, ta);
    hn::StoreInterleaved2(cb, cb, d, tb);
    for (int h = 0; h < 2; ++h) {
      hn::Vec<decltype(d)> v[4];
      hn::LoadInterleaved2(d, y + 4 * g + 2 * N * h, v[o.y0], v[o.y1]);
      v[o.cb] = hn::Load(d, ta + N * h);
      v[o.cr] = hn::Load(d, tb + N * h);
      hn::StoreInterleaved4(v[0], v[1], v[2], v[3], d, dst + 8 * g + 4 * N * h);
    }
  }
  for (; g < groups; ++g) {
    const u8 ca = b == nullptr ? a[2 * g] : a[g], cb = b == nullptr ? a[2 * g + 1] : b[g];
    for (int h = 0; h < 2; ++h) {
      u8* q = dst + 8 * g + 4 * h;
      q[o.y0] = y[4 * g + 2 * h];
      q[o.y1] = y[4 * g + 2 * h + 1];
      q[o.cb] = ca;
      q[o.cr] = cb;
    }
  }
}

}  // namespace ovk::sampling

#endif  // OVK_COLOR_SAMPLING_ROWS_H
