// Groups of up to eight 8-bit pixels as vectors of floats: the loads and
// stores of the vector paths of the color-model kernels. A full group of a
// 256-bit build moves with interleaved loads and stores; a shorter one goes
// through small buffers. Four-element pixels store channels 0-2 only: the
// 8-bit group stores keep the destination's fourth element by the caller's
// rule (simd::Keep: rewritten with the value just read, or never stored) or
// zero it; the float stores never read or write it. Groups shorter than a
// full one store their pixels' channels one by one, fourth elements untouched.
#ifndef OVK_COLOR_MODELS_GROUP8_H
#define OVK_COLOR_MODELS_GROUP8_H

#include <cstdint>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::models {

namespace hn = hwy::HWY_NAMESPACE;

using DF8 = hn::CappedTag<float, 8>;
using DI8 = hn::RebindToSigned<DF8>;
using DB8 = hn::Rebind<std::uint8_t, DF8>;
using VF8 = hn::Vec<DF8>;
using VI8 = hn::Vec<DI8>;
using DU8 = hn::Repartition<std::uint8_t, DI8>;

inline bool fullGroup(int count) { return count == 8 && hn::Lanes(DF8()) == 8; }

// A full group as one vector of 32-bit lanes, a pixel's channels the byte
// fields of its lane (four-byte pixels as they lie; three-byte ones spread
// from two 16-byte reads, bytes 0-15 and 8-23, so nothing past the group's
// 24 bytes is read).
template <int kCh>
inline VI8 loadFields(const std::uint8_t* s) {
  const DI8 di;
  const DU8 du;
  if constexpr (kCh == 4) {
    return hn::BitCast(di, hn::LoadU(du, s));
  } else {
    const hn::Half<DU8> dh;
    alignas(32) static constexpr std::uint8_t kSpread[32] = {
        0, 1, 2, 0x80, 3, 4,  5,  0x80, 6, 7,  8,  0x80, 9,  10, 11, 0x80,
        4, 5, 6, 0x80, 7, 8,  9,  0x80, 10, 11, 12, 0x80, 13, 14, 15, 0x80};
    const auto v = hn::Combine(du, hn::LoadU(dh, s + 8), hn::LoadU(dh, s));
    return hn::BitCast(di, hn::TableLookupBytes(v, hn::Load(du, kSpread)));
  }
}

// The fields back to pixels: four-byte pixels with the fourth byte zero
// (stored whole) or kept by kRule; three-byte ones packed within each 128-bit
// half and written as 16 bytes (the last four rewritten next) and 8 + 4 bytes.
template <int kCh, simd::Keep kRule, bool kZeroAlpha>
inline void storeFields(std::uint8_t* d, VI8 p) {
  const DU8 du;
  if constexpr (kCh == 4) {
    if constexpr (kZeroAlpha)
      hn::StoreU(hn::BitCast(du, p), du, d);
    else
      simd::storeThreeOfFour<kRule>(du, hn::BitCast(du, p), d);
  } else {
    const hn::Half<DU8> dh;
    const hn::Half<decltype(dh)> dq;
    alignas(32) static constexpr std::uint8_t kPack[32] = {
        0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0x80, 0x80, 0x80, 0x80,
        0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0x80, 0x80, 0x80, 0x80};
    const auto v = hn::TableLookupBytes(hn::BitCast(du, p), hn::Load(du, kPack));
    const auto hi = hn::UpperHalf(dh, v);
    hn::StoreU(hn::LowerHalf(dh, v), dh, d);
    hn::StoreU(hn::LowerHalf(dq, hi), dq, d + 12);
    ovk::store<std::uint32_t>(d + 20, hn::GetLane(hn::BitCast(hn::Repartition<std::uint32_t, decltype(dh)>(), hn::ShiftRightBytes<8>(dh, hi))));
  }
}

template <int kCh>
inline void loadGroup(const std::uint8_t* s, int count, VF8& r, VF8& g, VF8& b) {
  const DB8 d8;
  const DF8 df;
  const DI8 di;
  if (fullGroup(count)) {
    const VI8 p = loadFields<kCh>(s);
    const VI8 m = hn::Set(di, 255);
    r = hn::ConvertTo(df, hn::And(p, m));
    g = hn::ConvertTo(df, hn::And(hn::ShiftRight<8>(p), m));
    b = hn::ConvertTo(df, hn::And(hn::ShiftRight<16>(p), m));
    return;
  }
  alignas(32) std::uint8_t t[3][8] = {};
  for (int j = 0; j < count; ++j) t[0][j] = s[kCh * j], t[1][j] = s[kCh * j + 1], t[2][j] = s[kCh * j + 2];
  r = hn::ConvertTo(df, hn::PromoteTo(di, hn::Load(d8, t[0])));
  g = hn::ConvertTo(df, hn::PromoteTo(di, hn::Load(d8, t[1])));
  b = hn::ConvertTo(df, hn::PromoteTo(di, hn::Load(d8, t[2])));
}

// The x86 minimum and maximum, operands as given: minLanes(a, b) is
// a < b ? a : b and maxLanes(a, b) is a > b ? a : b lane by lane, so each
// returns b where either is NaN (and where both are zeros).
template <bool kMax, class V>
inline V extremeLanes(V a, V b) {
#if HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(a.raw) == 64) return V{kMax ? _mm512_max_ps(a.raw, b.raw) : _mm512_min_ps(a.raw, b.raw)};
  else
#endif
      if constexpr (sizeof(a.raw) == 32)
    return V{kMax ? _mm256_max_ps(a.raw, b.raw) : _mm256_min_ps(a.raw, b.raw)};
  else
    return V{kMax ? _mm_max_ps(a.raw, b.raw) : _mm_min_ps(a.raw, b.raw)};
}
template <class V>
inline V minLanes(V a, V b) { return extremeLanes<false>(a, b); }
template <class V>
inline V maxLanes(V a, V b) { return extremeLanes<true>(a, b); }

// min(max(v, 0), 255) in every lane. (The 256-bit narrowing of 32-bit lanes
// to bytes saturates through 16 unsigned bits and drops their top bit, so
// 32768 to 65535 would wrap; clamping first keeps every lane saturated.)
inline VI8 sat8Lanes(VI8 v) {
  const DI8 di;
  return hn::Min(hn::Max(v, hn::Zero(di)), hn::Set(di, 255));
}

// Integer results narrowed with unsigned saturation.
template <int kCh, simd::Keep kRule, bool kZeroAlpha = false>
inline void storeGroup(std::uint8_t* d, int count, VI8 x, VI8 y, VI8 z) {
  const DB8 d8;
  x = sat8Lanes(x), y = sat8Lanes(y), z = sat8Lanes(z);
  if (fullGroup(count)) {
    storeFields<kCh, kRule, kZeroAlpha>(d, hn::Or(hn::Or(x, hn::ShiftLeft<8>(y)), hn::ShiftLeft<16>(z)));
    return;
  }
  const auto a = hn::DemoteTo(d8, x), b = hn::DemoteTo(d8, y), c = hn::DemoteTo(d8, z);
  alignas(32) std::uint8_t o[3][8];
  hn::Store(a, d8, o[0]);
  hn::Store(b, d8, o[1]);
  hn::Store(c, d8, o[2]);
  for (int j = 0; j < count; ++j) {
    d[kCh * j] = o[0][j], d[kCh * j + 1] = o[1][j], d[kCh * j + 2] = o[2][j];
    if constexpr (kCh == 4 && kZeroAlpha) d[kCh * j + 3] = 0;
  }
}

// Float pixels: the same groups without conversion; stores write floats 0
// to 2 of each pixel (the fourth float of four-float pixels left alone).
template <int kCh>
inline void loadGroupF(const float* s, int count, VF8& r, VF8& g, VF8& b) {
  const DF8 df;
  if (fullGroup(count)) {
    if constexpr (kCh == 3) {
      hn::LoadInterleaved3(df, s, r, g, b);
    } else {
#if HWY_TARGET == HWY_AVX2
      // Pixels 2j in lane j of the low 128-bit block and 2j + 1 in lane j
      // of the high one: a 4x4 transpose within each block (seven
      // shuffles, none across blocks, the fourth channel left out).
      // storeGroupF<4> takes full groups in this order.
      const __m256 p0 = _mm256_loadu_ps(s), p1 = _mm256_loadu_ps(s + 8), p2 = _mm256_loadu_ps(s + 16),
                   p3 = _mm256_loadu_ps(s + 24);
      const __m256d t0 = _mm256_castps_pd(_mm256_unpacklo_ps(p0, p1)), t1 = _mm256_castps_pd(_mm256_unpackhi_ps(p0, p1)),
                    t2 = _mm256_castps_pd(_mm256_unpacklo_ps(p2, p3)), t3 = _mm256_castps_pd(_mm256_unpackhi_ps(p2, p3));
      r = VF8{_mm256_castpd_ps(_mm256_unpacklo_pd(t0, t2))};
      g = VF8{_mm256_castpd_ps(_mm256_unpackhi_pd(t0, t2))};
      b = VF8{_mm256_castpd_ps(_mm256_unpacklo_pd(t1, t3))};
#else
      VF8 a;
      hn::LoadInterleaved4(df, s, r, g, b, a);
#endif
    }
    return;
  }
  alignas(32) float t[3][8] = {};
  for (int j = 0; j < count; ++j)
    for (int c = 0; c < 3; ++c) t[c][j] = ovk::load<float>(s + kCh * j + c);
  r = hn::Load(df, t[0]), g = hn::Load(df, t[1]), b = hn::Load(df, t[2]);
}
#if HWY_TARGET == HWY_AVX2
// Eight four-float pixels, floats 0-2 of each: the (x, y) pair of a pixel is
// the low or high half of one of four 128-bit blocks of interleaved x and y
// (an 8-byte store of either half), z one lane of z (a 4-byte store), so
// the pixels need 5 shuffles where whole (x, y, z, z) blocks need 24 (the
// same two stores a pixel). kBlockOrder: the lanes hold the pixels in the
// order of loadGroupF<4> (pixel 2j in lane j of the low 128-bit block, 2j + 1
// in lane j of the high one), else in order. The fourth float is neither
// read nor written; the lines are prefetched as storeThreeOfFour does.
template <bool kBlockOrder = false>
inline void storeThreeFloats(float* d, VF8 x, VF8 y, VF8 z) {
  const __m256 lo = _mm256_unpacklo_ps(x.raw, y.raw), hi = _mm256_unpackhi_ps(x.raw, y.raw);
  // Pixels (0, 1), (2, 3), (4, 5), (6, 7); in block order (0, 2), (4, 6),
  // (1, 3), (5, 7).
  const __m128 xy[4] = {_mm256_castps256_ps128(lo), _mm256_castps256_ps128(hi), _mm256_extractf128_ps(lo, 1),
                        _mm256_extractf128_ps(hi, 1)};
  const __m128 zq[2] = {_mm256_castps256_ps128(z.raw), _mm256_extractf128_ps(z.raw, 1)};
  auto* q = reinterpret_cast<std::uint8_t*>(d);
  for (int k = 0; k < 4; ++k) simd::prefetchStoreAhead(q + 32 * k);
  // Bytes between the two pixels of an xy half and between neighbouring z
  // lanes: pixels two apart in block order, else adjacent ones.
  constexpr int kNext = kBlockOrder ? 32 : 16;
  for (int k = 0; k < 4; ++k) {
    std::uint8_t* r = q + (kBlockOrder ? 64 * (k & 1) + 16 * (k >> 1) : 32 * k);
    _mm_storel_pi(reinterpret_cast<__m64*>(r), xy[k]);
    _mm_storeh_pi(reinterpret_cast<__m64*>(r + kNext), xy[k]);
  }
  for (int h = 0; h < 2; ++h) {
    std::uint8_t* r = q + (kBlockOrder ? 16 : 64) * h + 8;
    ovk::store<float>(r, _mm_cvtss_f32(zq[h]));
    ovk::store<int>(r + kNext, _mm_extract_ps(zq[h], 1));
    ovk::store<int>(r + 2 * kNext, _mm_extract_ps(zq[h], 2));
    ovk::store<int>(r + 3 * kNext, _mm_extract_ps(zq[h], 3));
  }
}
#endif
template <int kCh>
inline void storeGroupF(float* d, int count, VF8 x, VF8 y, VF8 z) {
  const DF8 df;
  if (fullGroup(count)) {
    if constexpr (kCh == 3) {
      hn::StoreInterleaved3(x, y, z, df, d);
    } else {
#if HWY_TARGET == HWY_AVX2
      storeThreeFloats<true>(d, x, y, z);
#else
      // Pixels 0-3 of each 128-bit half as (x, y, z, z) blocks, stored
      // without their fourth float.
      const hn::Repartition<double, DF8> dd;
      const VF8 xy0 = hn::InterleaveLower(df, x, y), xy1 = hn::InterleaveUpper(df, x, y);
      const VF8 zz0 = hn::InterleaveLower(df, z, z), zz1 = hn::InterleaveUpper(df, z, z);
      auto join = [&](VF8 a, VF8 b, bool upper) {
        return hn::BitCast(df, upper ? hn::InterleaveUpper(dd, hn::BitCast(dd, a), hn::BitCast(dd, b))
                                     : hn::InterleaveLower(dd, hn::BitCast(dd, a), hn::BitCast(dd, b)));
      };
      const VF8 p04 = join(xy0, zz0, false), p15 = join(xy0, zz0, true);
      const VF8 p26 = join(xy1, zz1, false), p37 = join(xy1, zz1, true);
      const VF8 o[4] = {hn::ConcatLowerLower(df, p15, p04), hn::ConcatLowerLower(df, p37, p26),
                        hn::ConcatUpperUpper(df, p15, p04), hn::ConcatUpperUpper(df, p37, p26)};
      for (int k = 0; k < 4; ++k) simd::storeThreeOfFour<simd::Keep::kNoWrite>(df, o[k], d + 8 * k);
#endif
    }
    return;
  }
  alignas(32) float o[3][8];
  hn::Store(x, df, o[0]);
  hn::Store(y, df, o[1]);
  hn::Store(z, df, o[2]);
  for (int j = 0; j < count; ++j)
    for (int c = 0; c < 3; ++c) ovk::store<float>(d + kCh * j + c, o[c][j]);
}

// Full groups of float pixels at the build's full width (16 lanes with
// 512-bit vectors), for kernels that run those before their groups of eight:
// the same loads and, for four-float pixels, the fourth float of every
// destination pixel left alone.
using DFW = hn::ScalableTag<float>;
using VFW = hn::Vec<DFW>;
constexpr int kWide = static_cast<int>(HWY_LANES(float));
template <int kCh>
inline void loadWideF(const float* s, VFW& r, VFW& g, VFW& b) {
  const DFW df;
  VFW a;
  if constexpr (kCh == 3)
    hn::LoadInterleaved3(df, s, r, g, b);
  else
    hn::LoadInterleaved4(df, s, r, g, b, a);
}
template <int kCh>
inline void storeWideF(float* d, VFW x, VFW y, VFW z) {
  const DFW df;
  if constexpr (kCh == 3) {
    hn::StoreInterleaved3(x, y, z, df, d);
  } else {
    alignas(64) float o[4 * kWide];
    hn::StoreInterleaved4(x, y, z, z, df, o);
    for (int k = 0; k < 4; ++k) simd::storeThreeOfFour<simd::Keep::kNoWrite>(df, hn::Load(df, o + kWide * k), d + kWide * k);
  }
}

// Pixels [0, n) in whole groups of the full width when it exceeds eight
// lanes, else (kPairs) in pairs of groups of eight, both loaded before
// either is stored (one group a step leaves the units idle on its chains):
// f(a, b, c, x, y, z) maps a group's three channels to its results.
// Returns the pixels done. The pairs are for kernels whose NaN results keep
// their payloads whatever registers the compiler picks (it may swap the
// operands of a sum or product, and with two NaN operands the first one's
// payload wins).
template <int kCh, bool kPairs = false, class F>
inline int wideGroupsF(const float* s, float* d, int n, F&& f) {
  int i = 0;
  if constexpr (kWide > 8) {
    for (; i + kWide <= n; i += kWide) {
      VFW a, b, c, x, y, z;
      loadWideF<kCh>(s + kCh * i, a, b, c);
      f(a, b, c, x, y, z);
      storeWideF<kCh>(d + kCh * i, x, y, z);
    }
  } else if constexpr (kPairs) {
    for (; i + 16 <= n; i += 16) {
      VF8 a[2], b[2], c[2], x[2], y[2], z[2];
      for (int k = 0; k < 2; ++k) loadGroupF<kCh>(s + kCh * (i + 8 * k), 8, a[k], b[k], c[k]);
      for (int k = 0; k < 2; ++k) f(a[k], b[k], c[k], x[k], y[k], z[k]);
      for (int k = 0; k < 2; ++k) storeGroupF<kCh>(d + kCh * (i + 8 * k), 8, x[k], y[k], z[k]);
    }
  }
  return i;
}

// Whole groups of the full width of three-float pixels [0, n) written with
// streaming stores (d 64-byte aligned, so every group's stores are): for
// destinations too large to stay in cache, whose lines such stores write
// without reading them first. The caller fences before it returns. Returns
// the pixels done.
template <class F>
inline int streamGroups3F(const float* s, float* d, int n, F&& f) {
  const DFW df;
  int i = 0;
  for (; i + kWide <= n; i += kWide) {
    VFW a, b, c, x, y, z;
    loadWideF<3>(s + 3 * i, a, b, c);
    f(a, b, c, x, y, z);
    alignas(64) float o[3 * kWide];
    hn::StoreInterleaved3(x, y, z, df, o);
    for (int k = 0; k < 3; ++k) hn::Stream(hn::Load(df, o + kWide * k), df, d + 3 * i + kWide * k);
  }
  return i;
}

// Pixels [0, n) of three-float rows with 512-bit vectors when d can reach a
// 64-byte boundary (a four-byte aligned d does within 16 pixels) and whole
// groups follow: groups(i, end) converts [i, end) by the kernel's groups of
// eight (the pixels before the boundary and those after the last whole
// group), f maps a full-width group whose results go by streaming stores.
// Returns false, having done nothing, otherwise.
template <class G, class F>
inline bool streamRun3F(const float* s, float* d, int n, G&& groups, F&& f) {
  if constexpr (kWide != 16) {
    (void)s, (void)d, (void)n, (void)groups, (void)f;
    return false;
  } else {
    const auto a = reinterpret_cast<std::uintptr_t>(d);
    int p = 0;
    while (p < 16 && ((a + 12 * p) & 63) != 0) ++p;
    if (p == 16 || p + kWide > n) return false;
    groups(0, p);
    groups(p + streamGroups3F(s + 3 * p, d + 3 * p, n - p, f), n);
    return true;
  }
}

// Full groups of 16 8-bit pixels with 512-bit vectors, a pixel's channels
// the byte fields of its 32-bit lane: three-byte pixels read as 32 + 16
// bytes and spread 12 a block by a dword permutation (nothing past the
// group's 48 bytes is read), written back the same way; four-byte pixels as
// they lie, the fourth byte zero or kept by kRule (a byte-masked store either way). wideGroups8u runs
// pixels [0, w) in such groups, f(a, b, c, x, y, z) mapping a group's float
// channels to its integer results (narrowed with unsigned saturation), and
// returns the pixels done (none below 512-bit vectors).
#if HWY_TARGET <= HWY_AVX3
// GCC 12 reports its own undefined-vector idiom inside the 512-bit
// intrinsics as maybe uninitialized once these inline into a loop.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
using DIW = hn::RebindToSigned<DFW>;
using VIW = hn::Vec<DIW>;
template <int kCh>
inline void loadWide8u(const std::uint8_t* s, VFW& r, VFW& g, VFW& b) {
  const DFW df;
  const DIW di;
  const hn::Repartition<std::uint8_t, DFW> du;
  __m512i p;
  if constexpr (kCh == 4) {
    p = _mm512_loadu_si512(s);
  } else {
    const hn::Half<decltype(du)> dh;
    const hn::Half<decltype(dh)> dq;
    const __m512i v = hn::Combine(du, hn::ZeroExtendVector(dh, hn::LoadU(dq, s + 32)), hn::LoadU(dh, s)).raw;
    const __m512i spread = _mm512_setr_epi32(0, 1, 2, 0, 3, 4, 5, 0, 6, 7, 8, 0, 9, 10, 11, 0);
    alignas(16) static constexpr std::uint8_t kFields[16] = {0, 1, 2, 0x80, 3, 4, 5, 0x80, 6, 7, 8, 0x80, 9, 10, 11, 0x80};
    p = _mm512_shuffle_epi8(_mm512_permutexvar_epi32(spread, v), hn::LoadDup128(du, kFields).raw);
  }
  const VIW q{p}, m = hn::Set(di, 255);
  r = hn::ConvertTo(df, hn::And(q, m));
  g = hn::ConvertTo(df, hn::And(hn::ShiftRight<8>(q), m));
  b = hn::ConvertTo(df, hn::And(hn::ShiftRight<16>(q), m));
}
template <int kCh, simd::Keep kRule, bool kZeroAlpha>
inline void storeWide8u(std::uint8_t* d, VIW x, VIW y, VIW z) {
  const DIW di;
  const hn::Repartition<std::uint8_t, DFW> du;
  auto sat = [&](VIW v) { return hn::Min(hn::Max(v, hn::Zero(di)), hn::Set(di, 255)); };
  VIW p = hn::Or(hn::Or(sat(x), hn::ShiftLeft<8>(sat(y))), hn::ShiftLeft<16>(sat(z)));
  if constexpr (kCh == 4) {
    if constexpr (kZeroAlpha)
      _mm512_storeu_si512(d, p.raw);
    else
      simd::storeThreeOfFour<kRule>(du, hn::BitCast(du, p), d);
  } else {
    alignas(16) static constexpr std::uint8_t kPack[16] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0x80, 0x80, 0x80, 0x80};
    const __m512i join = _mm512_setr_epi32(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0, 0, 0, 0);
    const __m512i o = _mm512_permutexvar_epi32(join, _mm512_shuffle_epi8(p.raw, hn::LoadDup128(du, kPack).raw));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm512_castsi512_si256(o));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 32), _mm512_extracti32x4_epi32(o, 2));
  }
}
#pragma GCC diagnostic pop
#endif
template <int kCh, simd::Keep kRule, bool kZeroAlpha, class F>
inline int wideGroups8u(const std::uint8_t* s, std::uint8_t* d, int w, F&& f) {
  int i = 0;
#if HWY_TARGET <= HWY_AVX3
  if constexpr (kWide == 16) {
    for (; i + 16 <= w; i += 16) {
      VFW a, b, c;
      VIW x, y, z;
      loadWide8u<kCh>(s + kCh * i, a, b, c);
      f(a, b, c, x, y, z);
      storeWide8u<kCh, kRule, kZeroAlpha>(d + kCh * i, x, y, z);
    }
  }
#else
  (void)s, (void)d, (void)w, (void)f;
#endif
  return i;
}

}  // namespace ovk::color::models

#endif  // OVK_COLOR_MODELS_GROUP8_H
