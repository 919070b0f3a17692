// Super-sampling (area-average) kernels: each reduces one destination tile.
//
// Rows go one vertical period (a band) at a time: every source row of the
// band is added, times its vertical weight, into a float accumulation row of
// each destination row it overlaps; each accumulation row is then reduced
// horizontally, multiplied by the scale (the reciprocal of a destination
// pixel's area) and converted. Integer outputs round in the caller's current
// rounding mode and saturate; a NaN or a value beyond the int32 range gives
// the type's lower bound. Float sums use one fused multiply-add per product,
// in the orders written below: they fix the last bits of 32f results and
// the rare ties of integer ones. Kernels check nothing.
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_KERNELS_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_KERNELS_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>
#include <immintrin.h>

#include "image/arith/region.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::resize::super {

template <class T>
inline const T* rowPtr(const T* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const char*>(p) + y * step);
}
template <class T>
inline T* rowPtr(T* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(p) + y * step);
}

// Float to int32 in the current rounding mode; NaN and values outside the
// int32 range give INT32_MIN (the processor's integer indefinite).
inline std::int32_t cvtCurrent(float v) { return _mm_cvtss_si32(_mm_set_ss(v)); }

namespace hn = hwy::HWY_NAMESPACE;
using D4 = hn::Full128<float>;
using V4 = hn::Vec128<float>;

// Four lanes converted like cvtCurrent.
inline hn::Vec128<std::int32_t> cvtCurrent4(V4 v) {
  hn::Vec128<std::int32_t> r;
  r.raw = _mm_cvtps_epi32(v.raw);
  return r;
}

// Stores one four-channel pixel: converted, saturated, narrowed.
template <class T>
inline void storePixel4(V4 v, T* dst) {
  if constexpr (std::is_same_v<T, float>) {
    hn::StoreU(v, D4(), dst);
  } else {
    // Narrowing saturates, as the clamp of the conversion does.
    const hn::Full128<std::int32_t> di;
    const hn::Rebind<T, decltype(di)> dt;
    hn::StoreU(hn::DemoteTo(dt, cvtCurrent4(v)), dt, dst);
  }
}

template <class T>
inline T toPixel(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    constexpr std::int32_t lo = std::is_same_v<T, std::int16_t> ? -32768 : 0;
    constexpr std::int32_t hi = std::is_same_v<T, std::uint8_t> ? 255 : (lo < 0 ? 32767 : 65535);
    const std::int32_t i = cvtCurrent(v);
    return static_cast<T>(i < lo ? lo : (i > hi ? hi : i));
  }
}

using D8 = hn::Full256<float>;
using V8 = hn::Vec256<float>;

// Stores eight pixels: converted like cvtCurrent, saturated, narrowed.
template <class T>
inline void storePixels8(V8 v, T* dst) {
  if constexpr (std::is_same_v<T, float>) {
    hn::StoreU(v, D8(), dst);
  } else {
    const hn::Full256<std::int32_t> di;
    hn::Vec256<std::int32_t> i;
    i.raw = _mm256_cvtps_epi32(v.raw);
    const hn::Rebind<T, decltype(di)> dt;
    hn::StoreU(hn::DemoteTo(dt, i), dt, dst);
  }
}

// Stores two four-channel pixels held in the halves of one vector.
template <class T>
inline void storePixelPair(V8 v, T* lo, T* hi) {
  if constexpr (std::is_same_v<T, float>) {
    hn::StoreU(hn::LowerHalf(v), D4(), lo);
    hn::StoreU(hn::UpperHalf(D4(), v), D4(), hi);
  } else {
    const hn::Full256<std::int32_t> di;
    hn::Vec256<std::int32_t> i;
    i.raw = _mm256_cvtps_epi32(v.raw);
    const hn::Rebind<T, decltype(di)> dt;
    const hn::Half<decltype(dt)> dh;
    const auto n = hn::DemoteTo(dt, i);
    hn::StoreU(hn::LowerHalf(dh, n), dh, lo);
    hn::StoreU(hn::UpperHalf(dh, n), dh, hi);
  }
}

// Vertical period of a tile and its accumulation memory.
struct Rows {
  std::uint32_t dstPeriod, srcPeriod;
  std::int32_t taps;
  const std::int32_t* index;
  const float* weight;
  float* accum;             // first accumulation row
  float* const* accumRows;  // one per destination row of a band
  std::int64_t accumLength; // floats of the rows (cleared per row by keepHeight)
};

template <class T, class D>
inline hn::Vec<D> loadFloat(D df, const T* x) {
  if constexpr (std::is_same_v<T, float>) {
    return hn::LoadU(df, x);
  } else {
    const hn::Rebind<T, D> dt;
    const hn::Rebind<std::int32_t, D> di;
    return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(dt, x)));
  }
}

// Fills the accumulation rows of table entries [begin, end), one row per
// `taps` entries: each element starts at +0 and takes the entries in table
// order, acc = x + acc for a weight of exactly 1, fma(w, x, acc) otherwise;
// a zero weight skips its row unread. The entries of a row go in chunks of
// up to eight source rows whose sums stay in registers.
template <class T>
void vsum(const T* src, std::int64_t srcStep, std::uint32_t width, const Rows& r,
          std::uint32_t begin, std::uint32_t end) {
  const hn::ScalableTag<float> df;
  const std::uint32_t N = static_cast<std::uint32_t>(hn::Lanes(df));
  const std::uint32_t taps = static_cast<std::uint32_t>(r.taps);
  constexpr std::uint32_t kChunk = 8;
  for (std::uint32_t kb = begin; kb < end; kb += taps) {
    float* acc = r.accumRows[(kb - begin) / taps];
    bool fresh = true;  // the row holds nothing of this band yet
    for (std::uint32_t k = kb; k < kb + taps || fresh;) {
      const T* rp[kChunk];
      float rw[kChunk];
      std::uint32_t cnt = 0;
      for (; k < kb + taps && cnt < kChunk; ++k) {
        if (r.weight[k] == 0.0f) continue;
        rp[cnt] = rowPtr(src, srcStep, r.index[k]);
        rw[cnt++] = r.weight[k];
      }
      std::uint32_t i = 0;
      if constexpr (std::is_same_v<T, std::uint8_t>) {
        // Bytes: the leading taps of weight 1 of a fresh row are summed in
        // 16-bit lanes (exact, as their float sums are) and converted once.
        std::uint32_t ones = 0;
        if (fresh)
          while (ones < cnt && rw[ones] == 1.0f) ++ones;
        if (ones >= 2) {
          const hn::Full128<std::uint8_t> d8;
          const hn::Full256<std::uint16_t> d16;
          const hn::Full128<std::uint16_t> h16;
          const hn::Full256<std::int32_t> di;
          const D8 f8;
          for (; i + 32 <= width; i += 32) {
            auto s0 = hn::Zero(d16), s1 = hn::Zero(d16);
            for (std::uint32_t t = 0; t < ones; ++t) {
              s0 = hn::Add(s0, hn::PromoteTo(d16, hn::LoadU(d8, rp[t] + i)));
              s1 = hn::Add(s1, hn::PromoteTo(d16, hn::LoadU(d8, rp[t] + i + 16)));
            }
            V8 a[4] = {hn::ConvertTo(f8, hn::PromoteTo(di, hn::LowerHalf(h16, s0))),
                       hn::ConvertTo(f8, hn::PromoteTo(di, hn::UpperHalf(h16, s0))),
                       hn::ConvertTo(f8, hn::PromoteTo(di, hn::LowerHalf(h16, s1))),
                       hn::ConvertTo(f8, hn::PromoteTo(di, hn::UpperHalf(h16, s1)))};
            for (std::uint32_t t = ones; t < cnt; ++t) {
              const auto vw = hn::Set(f8, rw[t]);
              for (int q = 0; q < 4; ++q) {
                const auto v = loadFloat(f8, rp[t] + i + 8 * q);
                a[q] = rw[t] == 1.0f ? hn::Add(v, a[q]) : hn::MulAdd(vw, v, a[q]);
              }
            }
            for (int q = 0; q < 4; ++q) hn::StoreU(a[q], f8, acc + i + 8 * q);
          }
        }
      }
      for (; i + 2 * N <= width; i += 2 * N) {
        auto a0 = fresh ? hn::Zero(df) : hn::LoadU(df, acc + i);
        auto a1 = fresh ? hn::Zero(df) : hn::LoadU(df, acc + i + N);
        for (std::uint32_t t = 0; t < cnt; ++t) {
          const auto v0 = loadFloat(df, rp[t] + i), v1 = loadFloat(df, rp[t] + i + N);
          if (rw[t] == 1.0f) {
            a0 = hn::Add(v0, a0);
            a1 = hn::Add(v1, a1);
          } else {
            const auto vw = hn::Set(df, rw[t]);
            a0 = hn::MulAdd(vw, v0, a0);
            a1 = hn::MulAdd(vw, v1, a1);
          }
        }
        hn::StoreU(a0, df, acc + i);
        hn::StoreU(a1, df, acc + i + N);
      }
      for (; i < width; ++i) {
        float a = fresh ? 0.0f : acc[i];
        for (std::uint32_t t = 0; t < cnt; ++t) {
          const float x = static_cast<float>(region::ld(rp[t], i));
          a = rw[t] == 1.0f ? x + a : std::fma(rw[t], x, a);
        }
        acc[i] = a;
      }
      fresh = false;
    }
  }
}

// The band loop: pSrc is the accumulated column of row 0 of vertical period
// 0; rowPass(acc, dstRow) reduces one accumulation row.
template <class T, class U, class Pass>
void bands(const T* pSrc, std::int64_t srcStep, std::uint32_t width, U* pDst, std::int64_t dstStep,
           std::uint32_t dstY, std::uint32_t dstHeight, const Rows& r, Pass rowPass) {
  const std::uint32_t end = dstY + dstHeight;
  if (dstY >= end) return;
  const std::uint32_t endPhase = end % r.dstPeriod;
  const T* src = rowPtr(pSrc, srcStep, static_cast<std::int64_t>((dstY / r.dstPeriod) * r.srcPeriod));
  std::int64_t row = dstY;
  U* dst = pDst;
  for (;;) {
    // vsum writes every element of the rows a band uses, each from +0, so
    // the rows need no clearing.
    const std::uint32_t first = static_cast<std::uint32_t>(row % r.dstPeriod);
    const std::uint32_t last = row - first + r.dstPeriod > end ? endPhase : r.dstPeriod;
    const std::uint32_t t = static_cast<std::uint32_t>(r.taps);
    vsum(src, srcStep, width, r, t * first, t * last);
    for (std::uint32_t j = 0; j < last - first; ++j) {
      rowPass(r.accumRows[j], dst);
      dst = rowPtr(dst, dstStep, 1);
    }
    src = rowPtr(src, srcStep, static_cast<std::int64_t>(r.srcPeriod));
    row += r.dstPeriod - first;
    if (row >= end) return;
  }
}

// Whole periods through a LanePlan: a block of periods whose output
// elements fill a whole number of eight-lane vectors. Each output vector
// sums its taps in table order, the first one multiplied and every further
// one fused (the chains of the table-driven forms for these tap counts,
// lane by lane: a chain that starts at +0 takes its first product exactly,
// and accumulated values are never -0), and each tap vector is assembled
// from up to four eight-float windows of the accumulation row by lane
// permutes, so no gather and no per-element loop remains. A lane of weight
// 0 adds a zeroed value, so it keeps its sum whatever the row holds.

// Geometry of a plan's block.
struct PlanBlock {
  std::uint32_t vectors, taps;
  std::uint32_t periods;   // per block
  std::uint32_t srcElems;  // elements a block advances in the row
  std::uint32_t reach;     // elements a block reads from its start
};

struct LanePlan {
  static constexpr int kMaxVectors = 21, kMaxTaps = 4, kMaxWindows = 4;
  struct Tap {
    std::int32_t perm[8];                    // lane of its window
    float weight[8];
    std::int32_t pick[kMaxWindows - 1][8];   // all ones: the lane is in window 1, 2, 3
    std::int32_t keep[8];                    // all ones unless the weight is 0
    std::int32_t offset[kMaxWindows];
  };
  PlanBlock block;
  std::uint32_t windows;  // the most any tap needs
  bool masked;            // some lane has weight 0
  Tap tap[kMaxVectors][kMaxTaps];
};

inline std::uint32_t gcd32(std::uint32_t a, std::uint32_t b) {
  while (b != 0) {
    const std::uint32_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// The block of a plan: the fewest periods (of `outs` outputs and srcElems
// row elements each) whose outputs number a multiple of eight, `perVector`
// to a vector; false when it needs more than maxVectors vectors or t is
// outside [2, maxTaps].
inline bool startBlock(PlanBlock& b, std::uint32_t outs, std::uint32_t perVector, std::uint32_t srcElems,
                       std::uint32_t t, std::uint32_t maxVectors, std::uint32_t maxTaps) {
  const std::uint32_t n = 8 / gcd32(8, outs) * outs;
  if (t < 2 || t > maxTaps || n / perVector > maxVectors) return false;
  b.vectors = n / perVector;
  b.taps = t;
  b.periods = n / outs;
  b.srcElems = b.periods * srcElems;
  b.reach = 0;
  return true;
}

// Tap k of output e of a block (its element from the block start, in units
// of `unit` elements, and its weight); an output is one element of C
// channels, or with C 1 and unit 4 one four-channel pixel.
struct TapAt {
  std::uint32_t pos;
  float w;
};
inline TapAt tapAt(std::uint32_t e, std::uint32_t k, std::uint32_t C, std::uint32_t unit, std::uint32_t P,
                   std::uint32_t Q, std::uint32_t t, const std::int32_t* index, const float* weight) {
  const std::uint32_t g = e / (C * Q), r = e % (C * Q), j = (r / C) * t + k;
  return {unit * (g * C * P + C * static_cast<std::uint32_t>(index[j]) + r % C), weight[j]};
}

// Plans the whole periods of a C-channel axis with period P:Q and t taps
// per destination column (index: the ResizeSpec's table; weight: the
// weights of whole periods in the same layout). False when the block needs
// more vectors, taps or windows than a plan holds, or for a split column.
inline bool buildPlan(LanePlan& plan, int C, std::uint32_t P, std::uint32_t Q, std::uint32_t t,
                      const std::int32_t* index, const float* weight) {
  const std::uint32_t outs = static_cast<std::uint32_t>(C) * Q;
  if (!startBlock(plan.block, outs, 8, static_cast<std::uint32_t>(C) * P, t, LanePlan::kMaxVectors, LanePlan::kMaxTaps))
    return false;
  plan.windows = 1;
  plan.masked = false;
  for (std::uint32_t v = 0; v < plan.block.vectors; ++v)
    for (std::uint32_t k = 0; k < t; ++k) {
      LanePlan::Tap& tp = plan.tap[v][k];
      std::uint32_t pos[8];
      for (std::uint32_t l = 0; l < 8; ++l) {
        const TapAt a = tapAt(8 * v + l, k, static_cast<std::uint32_t>(C), 1, P, Q, t, index, weight);
        const float w = a.w;
        if (w < 0.0f) return false;
        pos[l] = a.pos;
        tp.weight[l] = w;
        tp.keep[l] = w == 0.0f ? 0 : -1;
        plan.masked |= w == 0.0f;
      }
      // Windows from the left: each starts at the first position the
      // earlier ones miss; a lane takes the last window that holds it.
      std::uint32_t n = 0;
      for (;;) {
        bool any = false;
        std::uint32_t lo = 0;
        for (std::uint32_t l = 0; l < 8; ++l) {
          bool covered = false;
          for (std::uint32_t w = 0; w < n; ++w)
            covered |= pos[l] >= static_cast<std::uint32_t>(tp.offset[w]) &&
                       pos[l] < static_cast<std::uint32_t>(tp.offset[w]) + 8;
          if (!covered && (!any || pos[l] < lo)) lo = pos[l], any = true;
        }
        if (!any) break;
        if (n == LanePlan::kMaxWindows) return false;
        tp.offset[n++] = static_cast<std::int32_t>(lo);
        plan.block.reach = std::max(plan.block.reach, lo + 8);
      }
      if (n > plan.windows) plan.windows = n;
      for (std::uint32_t w = n; w < LanePlan::kMaxWindows; ++w) tp.offset[w] = tp.offset[0];
      for (std::uint32_t l = 0; l < 8; ++l) {
        std::uint32_t win = 0;
        for (std::uint32_t w = 0; w < n; ++w)
          if (pos[l] >= static_cast<std::uint32_t>(tp.offset[w]) && pos[l] < static_cast<std::uint32_t>(tp.offset[w]) + 8)
            win = w;
        tp.perm[l] = static_cast<std::int32_t>(pos[l]) - tp.offset[win];
        for (std::uint32_t w = 1; w < LanePlan::kMaxWindows; ++w) tp.pick[w - 1][l] = win == w ? -1 : 0;
      }
    }
  return true;
}

// Runs `blocks` blocks of a plan from base (the first element of the first
// whole period), writing from dst on. NT taps, NW windows per tap, kMasked:
// some lanes of weight 0.
template <int NT, int NW, bool kMasked, class T>
void planBlocks(T* dst, const float* base, const LanePlan& plan, std::uint32_t blocks, float scale) {
  const D8 df;
  const hn::Full256<std::int32_t> di;
  const auto vs = hn::Set(df, scale);
  for (std::uint32_t b = 0; b < blocks; ++b) {
    for (std::uint32_t v = 0; v < plan.block.vectors; ++v) {
      V8 acc = hn::Zero(df);
      for (int k = 0; k < NT; ++k) {
        const LanePlan::Tap& tp = plan.tap[v][k];
        const auto perm = hn::IndicesFromVec(df, hn::LoadU(di, tp.perm));
        V8 x = hn::TableLookupLanes(hn::LoadU(df, base + tp.offset[0]), perm);
        for (int w = 1; w < NW; ++w) {
          const auto m = hn::MaskFromVec(hn::BitCast(df, hn::LoadU(di, tp.pick[w - 1])));
          x = hn::IfThenElse(m, hn::TableLookupLanes(hn::LoadU(df, base + tp.offset[w]), perm), x);
        }
        const auto wv = hn::LoadU(df, tp.weight);
        if constexpr (kMasked) x = hn::And(x, hn::BitCast(df, hn::LoadU(di, tp.keep)));
        acc = k == 0 ? hn::Mul(wv, x) : hn::MulAdd(wv, x, acc);
      }
      storePixels8(hn::Mul(acc, vs), dst + 8 * v);
    }
    base += plan.block.srcElems;
    dst += 8 * plan.block.vectors;
  }
}

template <int NT, int NW, class T>
void planPick(T* dst, const float* base, const LanePlan& plan, std::uint32_t blocks, float scale) {
  if (plan.masked) planBlocks<NT, NW, true>(dst, base, plan, blocks, scale);
  else planBlocks<NT, NW, false>(dst, base, plan, blocks, scale);
}

template <class T>
void planPass(T* dst, const float* base, const LanePlan& plan, std::uint32_t blocks, float scale) {
  using F = void (*)(T*, const float*, const LanePlan&, std::uint32_t, float);
  // By taps (2 to 4) and windows (up to 2, 3, 4).
  static constexpr F kForms[3][3] = {{planPick<2, 2, T>, planPick<2, 3, T>, planPick<2, 4, T>},
                                     {planPick<3, 2, T>, planPick<3, 3, T>, planPick<3, 4, T>},
                                     {planPick<4, 2, T>, planPick<4, 3, T>, planPick<4, 4, T>}};
  kForms[plan.block.taps - 2][plan.windows > 2 ? plan.windows - 2 : 0](dst, base, plan, blocks, scale);
}

// Four-channel whole periods through a PixelPlan: a block of periods whose
// pixels fill a multiple of four two-pixel vectors. Each half of a vector is
// one pixel, its taps loaded as 128-bit pixels, weighted and chained as the
// phase-by-phase form does (from +0, fused; a negative weight -u adds the
// split column v - u v); four vectors are converted and stored together.
struct PixelPlan {
  static constexpr int kMaxVectors = 28, kMaxTaps = 5;
  struct Tap {
    std::int32_t lo, hi;  // elements of the two pixels' taps from the block start
    float weight[8];
    bool split;           // some lane splits its column
  };
  PlanBlock block;
  bool split;
  Tap tap[kMaxVectors][kMaxTaps];
};

// Plans the whole periods of a four-channel axis (as buildPlan). False when
// the block needs more vectors or taps than a plan holds.
inline bool buildPixelPlan(PixelPlan& plan, std::uint32_t P, std::uint32_t Q, std::uint32_t t,
                           const std::int32_t* index, const float* weight) {
  if (!startBlock(plan.block, Q, 2, 4 * P, t, PixelPlan::kMaxVectors, PixelPlan::kMaxTaps)) return false;
  plan.split = false;
  for (std::uint32_t v = 0; v < plan.block.vectors; ++v)
    for (std::uint32_t k = 0; k < t; ++k) {
      PixelPlan::Tap& tp = plan.tap[v][k];
      std::int32_t off[2];
      for (std::uint32_t h = 0; h < 2; ++h) {
        const TapAt a = tapAt(2 * v + h, k, 1, 4, P, Q, t, index, weight);
        const float w = a.w;
        off[h] = static_cast<std::int32_t>(a.pos);
        for (int c = 0; c < 4; ++c) tp.weight[4 * h + c] = w;
        tp.split = (h == 1 && tp.split) || w < 0.0f;
        plan.split |= w < 0.0f;
        plan.block.reach = std::max(plan.block.reach, static_cast<std::uint32_t>(off[h]) + 4);
      }
      tp.lo = off[0];
      tp.hi = off[1];
    }
  return !plan.split || t == 4;
}

// Thirty-two values (four vectors) converted like cvtCurrent, saturated to
// T and stored in order. The packs narrow within 128-bit blocks; one lane
// permute restores the order.
template <class T>
inline void store32(const V8* v, T* dst) {
  __m256i i[4];
  for (int q = 0; q < 4; ++q) i[q] = _mm256_cvtps_epi32(v[q].raw);
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    const __m256i b = _mm256_packus_epi16(_mm256_packs_epi32(i[0], i[1]), _mm256_packs_epi32(i[2], i[3]));
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), _mm256_permutevar8x32_epi32(b, order));
  } else {
    for (int h = 0; h < 2; ++h) {
      const __m256i p = std::is_same_v<T, std::int16_t> ? _mm256_packs_epi32(i[2 * h], i[2 * h + 1])
                                                         : _mm256_packus_epi32(i[2 * h], i[2 * h + 1]);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 16 * h), _mm256_permute4x64_epi64(p, 0xD8));
    }
  }
}

template <int NT, bool kSplit, class T>
void pixelBlocks(T* dst, const float* base, const PixelPlan& plan, std::uint32_t blocks, float scale) {
  const D8 df;
  const D4 d4;
  const auto vs = hn::Set(df, scale);
  for (std::uint32_t b = 0; b < blocks; ++b) {
    for (std::uint32_t v = 0; v < plan.block.vectors; v += 4) {
      V8 out[4];
      for (int q = 0; q < 4; ++q) {
        V8 acc = hn::Zero(df);
        for (int k = 0; k < NT; ++k) {
          const PixelPlan::Tap& tp = plan.tap[v + q][k];
          const V8 x = hn::Combine(df, hn::LoadU(d4, base + tp.hi), hn::LoadU(d4, base + tp.lo));
          const V8 w = hn::LoadU(df, tp.weight);
          if (kSplit && tp.split) {
            const auto m = hn::Lt(w, hn::Zero(df));
            acc = hn::IfThenElse(m, hn::Add(acc, hn::Sub(x, hn::Mul(hn::Neg(w), x))), hn::MulAdd(w, x, acc));
          } else {
            acc = hn::MulAdd(w, x, acc);
          }
        }
        out[q] = hn::Mul(acc, vs);
      }
      T* d = dst + 8 * v;
      if constexpr (std::is_same_v<T, float>) {
        for (int q = 0; q < 4; ++q) hn::StoreU(out[q], df, d + 8 * q);
      } else {
        store32(out, d);
      }
    }
    base += plan.block.srcElems;
    dst += 8 * plan.block.vectors;
  }
}

template <class T>
void pixelPass(T* dst, const float* base, const PixelPlan& plan, std::uint32_t blocks, float scale) {
  using F = void (*)(T*, const float*, const PixelPlan&, std::uint32_t, float);
  // By taps (2 to 5); only 8:3 (four taps) splits.
  static constexpr F kForms[4] = {pixelBlocks<2, false, T>, pixelBlocks<3, false, T>, pixelBlocks<4, false, T>,
                                  pixelBlocks<5, false, T>};
  if (plan.split) pixelBlocks<4, true>(dst, base, plan, blocks, scale);
  else kForms[plan.block.taps - 2](dst, base, plan, blocks, scale);
}

// Horizontal period of a tile. `whole` holds the weights of the periods a
// tile covers completely, laid out like `weight`: the table itself, or the
// fixed weights of a dedicated ratio (the partial periods at a tile's edges
// always take the table's). `plan` or `pixels`, when set, runs the whole
// periods in vectors with the weights of `whole`.
struct Cols {
  std::uint32_t dstPeriod, srcPeriod, taps;
  const std::int32_t* index;
  const float* weight;
  const float* whole;
  const LanePlan* plan;
  const PixelPlan* pixels;  // the same for four channels
};

// Where a tile's pixels fall in the periods of its row: phases [r0, rF) of
// the leading period (when srcX is inside a period), whole periods, then
// phases [0, rE) of the trailing period.
struct Segments {
  bool lead;
  std::uint32_t r0, rF, wholeCount, rE;
  bool trail;
  std::uint32_t ph;     // srcX mod srcPeriod
  std::uint32_t width;  // srcWidth
};

inline Segments segments(const Cols& c, std::uint32_t srcX, std::uint32_t srcWidth,
                         std::uint32_t dstX, std::uint32_t dstWidth) {
  const std::uint32_t P = c.srcPeriod, Q = c.dstPeriod;
  const std::uint32_t E = srcX + srcWidth;
  const std::uint32_t up = srcX + P - 1 - (srcX + P - 1) % P;
  const std::uint32_t down = E - E % P;
  const std::uint32_t F = up < E ? up : E;
  const std::uint32_t M = down > F ? down : F;
  Segments s;
  s.ph = srcX % P;
  s.width = srcWidth;
  s.r0 = dstX % Q;
  s.rE = (dstX + dstWidth) % Q == 0 ? Q : (dstX + dstWidth) % Q;
  s.rF = up < E ? Q : s.rE;
  s.lead = srcX < F;
  s.wholeCount = M > F ? (M - F) / P : 0;
  s.trail = M < E;
  return s;
}

enum class Order {
  kOne,      // one channel, table kernel: dedicated 2-, 3- and 4-tap forms
  kOneAxis,  // one channel, height-keeping kernel: the general form only
  kThree,    // three channels
  kFour,     // four channels
  kFourRows  // four-channel 32f, height-keeping kernel: a rest of up to six taps in sequence
};

// One channel: the sum of the taps of one phase. `lead` selects the order of
// the leading period in the general form.
template <Order O>
inline float tapSum1(const float* base, const std::int32_t* idx, const float* w, std::uint32_t n,
                     bool lead) {
  if (O == Order::kOne && n >= 2 && n <= 4) {
    float s = w[0] * base[idx[0]];
    for (std::uint32_t k = 1; k < n; ++k) s = std::fma(w[k], base[idx[k]], s);
    return s;
  }
  float s = 0.0f;
  if (lead) {
    const std::uint32_t g = n & ~3u;
    for (std::uint32_t k = 0; k < g; ++k) s = std::fma(w[k], base[idx[k]], s);
    for (std::uint32_t k = n; k > g; --k) s = std::fma(w[k - 1], base[idx[k - 1]], s);
    return s;
  }
  if (n < 8) {
    for (std::uint32_t k = 0; k < n; ++k) s = std::fma(w[k], base[idx[k]], s);
    return s;
  }
  float p[8] = {};
  const std::uint32_t g = n & ~7u;
  for (std::uint32_t k = 0; k < g; ++k) p[k & 7] = std::fma(w[k], base[idx[k]], p[k & 7]);
  s = ((p[0] + p[2]) + (p[4] + p[6])) + ((p[1] + p[3]) + (p[5] + p[7]));
  for (std::uint32_t k = g; k < n; ++k) s = std::fma(w[k], base[idx[k]], s);
  return s;
}

inline float fold16(const float* l) {
  float m[8], v[4];
  for (int i = 0; i < 8; ++i) m[i] = l[i] + l[i + 8];
  for (int i = 0; i < 4; ++i) v[i] = m[i] + m[i + 4];
  return (v[0] + v[2]) + (v[1] + v[3]);
}

// Two, three and four channels: channel ch of one phase, the taps in lanes of
// sixteen above the short limit.
template <int C, std::uint32_t longLimit = C <= 3 ? 5 : 6>
inline float tapSumC(const float* base, const std::int32_t* idx, const float* w, std::uint32_t n,
                     int ch) {
  constexpr std::uint32_t shortLimit = C <= 3 ? 4 : 5;
  auto v = [&](std::uint32_t k) { return base[C * idx[k] + ch]; };
  float s = 0.0f;
  if (n <= shortLimit) {
    for (std::uint32_t k = 0; k < n; ++k) s = std::fma(w[k], v(k), s);
    return s;
  }
  float lane[16] = {};
  const std::uint32_t g = n & ~15u;
  for (std::uint32_t b = 0; b < g; b += 16)
    for (std::uint32_t i = 0; i < 16; ++i) lane[i] = std::fma(w[b + i], v(b + i), lane[i]);
  s = fold16(lane);
  const std::uint32_t r = n - g;
  if (r < longLimit) {
    for (std::uint32_t k = g; k < n; ++k) s = std::fma(w[k], v(k), s);
  } else {
    float prod[16] = {};
    for (std::uint32_t i = 0; i < r; ++i) prod[i] = w[g + i] * v(g + i);
    s = s + fold16(prod);
  }
  return s;
}

// Four channels below the short limit: each channel is a plain chain of
// fused multiply-adds, so the four run as the lanes of one vector.
template <int N>
inline V4 sum4Fixed(const float* base, const std::int32_t* idx, const float* w) {
  const D4 d;
  V4 sum = hn::Zero(d);
  for (int k = 0; k < N; ++k) sum = hn::MulAdd(hn::Set(d, w[k]), hn::LoadU(d, base + 4 * idx[k]), sum);
  return sum;
}

inline V4 sum4(const float* base, const std::int32_t* idx, const float* w, std::uint32_t n, float scale) {
  V4 sum;
  switch (n) {
    case 1: sum = sum4Fixed<1>(base, idx, w); break;
    case 2: sum = sum4Fixed<2>(base, idx, w); break;
    case 3: sum = sum4Fixed<3>(base, idx, w); break;
    case 4: sum = sum4Fixed<4>(base, idx, w); break;
    case 5: sum = sum4Fixed<5>(base, idx, w); break;
    default: sum = hn::Zero(D4()); break;
  }
  return hn::Mul(sum, hn::Set(D4(), scale));
}

// Pixels of phases [rBegin, rEnd) of the period at base, stored from dst
// on; returns the next destination element. Everything the loop needs is a
// value here, so stores through a byte pointer force no reloads.
template <Order O, int C, class T>
T* phases(T* dst, const float* base, const std::int32_t* index, const float* weight, std::uint32_t n,
          std::uint32_t rBegin, std::uint32_t rEnd, float scale, bool lead) {
  for (std::uint32_t r = rBegin; r < rEnd; ++r) {
    const std::int32_t* idx = index + static_cast<std::size_t>(r) * n;
    const float* w = weight + static_cast<std::size_t>(r) * n;
    if constexpr (C == 1) {
      region::st(dst++, 0, toPixel<T>(scale * tapSum1<O>(base, idx, w, n, lead)));
    } else if (C == 4 && n <= 5) {
      storePixel4(sum4(base, idx, w, n, scale), dst);
      dst += 4;
    } else {
      constexpr std::uint32_t longLimit = O == Order::kFourRows ? 7 : (C <= 3 ? 5 : 6);
      for (int ch = 0; ch < C; ++ch)
        region::st(dst++, 0, toPixel<T>(scale * tapSumC<C, longLimit>(base, idx, w, n, ch)));
    }
  }
  return dst;
}

// Whole periods with few taps, phase by phase: the weights and offsets of a
// phase stay in registers while it runs over every period. The sums are
// the plain chains of tapSum1 and tapSumC for these counts (a chain that
// starts at +0 takes its first product exactly); a negative weight -u of
// four channels adds the split column v - u v.
template <int C, int N, bool kProduct, class T>
void wholeFixed(T* dst, const float* base, const std::int32_t* index, const float* weight,
                std::uint32_t P, std::uint32_t Q, std::uint32_t count, float scale) {
  for (std::uint32_t r = 0; r < Q; ++r) {
    float w[N];
    std::int64_t o[N];
    for (int k = 0; k < N; ++k) {
      w[k] = weight[r * N + k];
      o[k] = static_cast<std::int64_t>(C) * index[r * N + k];
    }
    const float* b = base;
    T* d = dst + static_cast<std::size_t>(r) * C;
    std::uint32_t p = 0;
    if constexpr (C == 4) {
      // Two periods per step: the same phase of periods p and p + 1 in the
      // halves of one vector.
      const D8 d8;
      const std::size_t sp = static_cast<std::size_t>(C) * P, sq = static_cast<std::size_t>(C) * Q;
      for (; p + 2 <= count; p += 2) {
        V8 sum = hn::Zero(d8);
        for (int k = 0; k < N; ++k) {
          const V8 v = hn::Combine(d8, hn::LoadU(D4(), b + sp + o[k]), hn::LoadU(D4(), b + o[k]));
          sum = w[k] < 0.0f ? hn::Add(sum, hn::Sub(v, hn::Mul(hn::Set(d8, -w[k]), v)))
                            : hn::MulAdd(hn::Set(d8, w[k]), v, sum);
        }
        storePixelPair(hn::Mul(sum, hn::Set(d8, scale)), d, d + sq);
        b += 2 * sp;
        d += 2 * sq;
      }
    }
    for (; p < count; ++p) {
      if constexpr (C == 1) {
        float s = kProduct ? w[0] * b[o[0]] : std::fma(w[0], b[o[0]], 0.0f);
        for (int k = 1; k < N; ++k) s = std::fma(w[k], b[o[k]], s);
        region::st(d, 0, toPixel<T>(scale * s));
      } else {
        const D4 d4;
        V4 sum = hn::Zero(d4);
        for (int k = 0; k < N; ++k) {
          const V4 v = hn::LoadU(d4, b + o[k]);
          sum = w[k] < 0.0f ? hn::Add(sum, hn::Sub(v, hn::Mul(hn::Set(d4, -w[k]), v)))
                            : hn::MulAdd(hn::Set(d4, w[k]), v, sum);
        }
        storePixel4(hn::Mul(sum, hn::Set(d4, scale)), d);
      }
      b += static_cast<std::size_t>(C) * P;
      d += static_cast<std::size_t>(C) * Q;
    }
  }
}

// Runs the whole periods through wholeFixed where a form exists; false
// otherwise.
template <Order O, int C, class T>
bool wholeFast(T* dst, const float* base, const Cols& c, std::uint32_t count, float scale) {
  const std::uint32_t P = c.srcPeriod, Q = c.dstPeriod;
  if constexpr (C == 1) {
    switch (c.taps) {
      case 2: wholeFixed<1, 2, O == Order::kOne>(dst, base, c.index, c.whole, P, Q, count, scale); return true;
      case 3: wholeFixed<1, 3, O == Order::kOne>(dst, base, c.index, c.whole, P, Q, count, scale); return true;
      case 4: wholeFixed<1, 4, O == Order::kOne>(dst, base, c.index, c.whole, P, Q, count, scale); return true;
      default: return false;
    }
  } else if constexpr (C == 4) {
    switch (c.taps) {
      case 2: wholeFixed<4, 2, false>(dst, base, c.index, c.whole, P, Q, count, scale); return true;
      case 3: wholeFixed<4, 3, false>(dst, base, c.index, c.whole, P, Q, count, scale); return true;
      case 4: wholeFixed<4, 4, false>(dst, base, c.index, c.whole, P, Q, count, scale); return true;
      case 5: wholeFixed<4, 5, false>(dst, base, c.index, c.whole, P, Q, count, scale); return true;
      default: return false;
    }
  } else {
    (void)dst, (void)base, (void)c, (void)count, (void)scale, (void)P, (void)Q;
    return false;
  }
}

// Table-driven horizontal pass of one accumulation row (element j is channel
// j mod C of column srcX + j / C) into one destination row.
template <Order O, int C, class T>
void tablePass(const float* acc, T* dst, const Cols& c, const Segments& g, float scale) {
  const std::uint32_t n = c.taps, P = c.srcPeriod, Q = c.dstPeriod;
  const float* base = acc - static_cast<std::int64_t>(C) * g.ph;
  if (g.lead) {
    dst = phases<O, C>(dst, base, c.index, c.weight, n, g.r0, g.rF, scale, true);
    base += static_cast<std::int64_t>(C) * P;
  }
  std::uint32_t whole = g.wholeCount;
  // Blocks whose loads stay inside the row's accumulated elements.
  auto blocksOf = [&](const PlanBlock& p) {
    const std::int64_t avail = static_cast<std::int64_t>(C) * g.width - (base - acc);
    if (avail < static_cast<std::int64_t>(p.reach)) return 0u;
    return std::min<std::uint32_t>(whole / p.periods, static_cast<std::uint32_t>((avail - p.reach) / p.srcElems + 1));
  };
  auto advance = [&](const PlanBlock& p, std::uint32_t blocks) {
    dst += static_cast<std::size_t>(8) * p.vectors * blocks;
    base += static_cast<std::int64_t>(p.srcElems) * blocks;
    whole -= blocks * p.periods;
  };
  if (whole > 0 && c.plan != nullptr) {
    const std::uint32_t blocks = blocksOf(c.plan->block);
    planPass(dst, base, *c.plan, blocks, scale);
    advance(c.plan->block, blocks);
  }
  if (whole > 0 && c.pixels != nullptr) {
    const std::uint32_t blocks = blocksOf(c.pixels->block);
    pixelPass(dst, base, *c.pixels, blocks, scale);
    advance(c.pixels->block, blocks);
  }
  if (whole > 0 && wholeFast<O, C>(dst, base, c, whole, scale)) {
    dst += static_cast<std::size_t>(C) * Q * whole;
    base += static_cast<std::int64_t>(C) * P * whole;
  } else {
    for (std::uint32_t k = 0; k < whole; ++k) {
      dst = phases<O, C>(dst, base, c.index, c.whole, n, 0, Q, scale, false);
      base += static_cast<std::int64_t>(C) * P;
    }
  }
  if (g.trail) phases<O, C>(dst, base, c.index, c.weight, n, 0, g.rE, scale, false);
}

// Both axes reduced, any horizontal ratio. pSrc addresses column 0 of row 0
// of the period grids; srcX and srcWidth count pixels.
template <int C, class T>
void general(const T* pSrc, std::int64_t srcStep, std::uint32_t srcX, std::uint32_t srcWidth, T* pDst,
             std::int64_t dstStep, float scale, std::uint32_t dstX, std::uint32_t dstY,
             std::uint32_t dstWidth, std::uint32_t dstHeight, const Rows& rows, const Cols& cols) {
  constexpr Order O = C == 1 ? Order::kOne : (C == 3 ? Order::kThree : Order::kFour);
  const Segments g = segments(cols, srcX, srcWidth, dstX, dstWidth);
  bands(pSrc + static_cast<std::size_t>(C) * srcX, srcStep, srcWidth * C, pDst, dstStep, dstY,
        dstHeight, rows, [&](const float* acc, T* dst) { tablePass<O, C>(acc, dst, cols, g, scale); });
}

// Height unchanged: each source row, converted to float, reduced at once.
// pSrc addresses column srcX of the tile's first row.
template <int C, class T>
void keepHeight(const T* pSrc, std::int64_t srcStep, std::uint32_t srcX, std::uint32_t srcWidth, T* pDst,
                std::int64_t dstStep, std::uint32_t dstX, std::uint32_t dstWidth, std::uint32_t dstHeight,
                const Cols& cols, float* accum, std::int64_t accumLength) {
  constexpr Order O = C == 1 ? Order::kOneAxis
                             : (C == 3 ? Order::kThree : (std::is_same_v<T, float> ? Order::kFourRows : Order::kFour));
  const float scale = static_cast<float>(cols.dstPeriod) / static_cast<float>(cols.srcPeriod);
  const Segments g = segments(cols, srcX, srcWidth, dstX, dstWidth);
  const std::uint32_t elems = srcWidth * C;
  for (std::uint32_t y = 0; y < dstHeight; ++y) {
    const T* s = rowPtr(pSrc, srcStep, y);
    if (accumLength > 0) std::memset(accum, 0, static_cast<std::size_t>(accumLength) * sizeof(float));
    for (std::uint32_t i = 0; i < elems; ++i) accum[i] += static_cast<float>(s[i]);
    tablePass<O, C>(accum, rowPtr(pDst, dstStep, y), cols, g, scale);
  }
}

// Width unchanged: rows only; width counts elements.
template <class T>
void keepWidth(const T* pSrc, std::int64_t srcStep, std::uint32_t width, T* pDst, std::int64_t dstStep,
               std::uint32_t dstY, std::uint32_t dstHeight, const Rows& rows) {
  const float scale = static_cast<float>(rows.dstPeriod) / static_cast<float>(rows.srcPeriod);
  bands(pSrc, srcStep, width, pDst, dstStep, dstY, dstHeight, rows, [&](const float* acc, T* dst) {
    const D8 d;
    std::uint32_t i = 0;
    for (; i + 8 <= width; i += 8) storePixels8(hn::Mul(hn::Set(d, scale), hn::LoadU(d, acc + i)), dst + i);
    for (; i < width; ++i) region::st(dst, i, toPixel<T>(scale * acc[i]));
  });
}

// s / 4 rounded half to even in 16-bit lanes, 0 <= s < 2^15 - 2: the
// rounding high multiply by 2^13 gives (s + 2) >> 2, ties rounded up, and
// the ties that went up to an odd quotient (s = 2 mod 8, the only bits left
// of s << 13 being 010) step back by one through the all-ones compare mask.
inline __m256i quarterEven(__m256i s) {
  const __m256i up = _mm256_mulhrs_epi16(s, _mm256_set1_epi16(1 << 13));
  const __m256i tie = _mm256_cmpeq_epi16(_mm256_slli_epi16(s, 13), _mm256_set1_epi16(0x4000));
  return _mm256_add_epi16(up, tie);
}

// s / 16 rounded half to even in 16-bit lanes, 0 <= s < 2^15 - 8: as
// quarterEven, the rounding high multiply by 2^11 gives (s + 8) >> 4 and
// the ties that went up to an odd quotient (s = 8 mod 32) step back. It is
// what converting the float s / 16 gives in the nearest-even mode.
inline __m256i sixteenthEven(__m256i s) {
  const __m256i up = _mm256_mulhrs_epi16(s, _mm256_set1_epi16(1 << 11));
  const __m256i tie = _mm256_cmpeq_epi16(_mm256_slli_epi16(s, 11), _mm256_set1_epi16(0x4000));
  return _mm256_add_epi16(up, tie);
}

#if HWY_TARGET <= HWY_AVX3
// quarterEven and sixteenthEven on 512-bit vectors: the ties that went up
// to an odd quotient step back by a masked subtract.
inline __m512i quarterEven512(__m512i s) {
  const __m512i up = _mm512_mulhrs_epi16(s, _mm512_set1_epi16(1 << 13));
  const __mmask32 tie = _mm512_cmpeq_epi16_mask(_mm512_slli_epi16(s, 13), _mm512_set1_epi16(0x4000));
  return _mm512_mask_sub_epi16(up, tie, up, _mm512_set1_epi16(1));
}

inline __m512i sixteenthEven512(__m512i s) {
  const __m512i up = _mm512_mulhrs_epi16(s, _mm512_set1_epi16(1 << 11));
  const __mmask32 tie = _mm512_cmpeq_epi16_mask(_mm512_slli_epi16(s, 11), _mm512_set1_epi16(0x4000));
  return _mm512_mask_sub_epi16(up, tie, up, _mm512_set1_epi16(1));
}
#endif

// Whether the float path's conversion of an exact block sum times scale is
// the integer s / 16 rounded half to even: a scale of exactly 1/16 (the
// product is then exact) under the nearest-even mode.
inline bool sixteenthsExact(float scale) {
  return scale == 0.0625f && (ps_get_ssx() & kMxcsrRounding) == 0;
}

// Exact 2x2 mean of integer pixels: the sum over four rounded half to even,
// independent of the rounding mode. srcWidth is even.
template <class T>
void mean2x2(const T* pSrc, std::int64_t srcStep, std::uint32_t srcWidth, T* pDst, std::int64_t dstStep,
             std::uint32_t dstHeight) {
  for (std::uint32_t i = 0; i < dstHeight; ++i) {
    const T* r0 = rowPtr(pSrc, srcStep, 2 * static_cast<std::int64_t>(i));
    const T* r1 = rowPtr(r0, srcStep, 1);
    T* d = rowPtr(pDst, dstStep, i);
    std::uint32_t x = 0;
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      // Sixteen blocks per step: each byte pair read as one 16-bit lane.
      const hn::Full256<std::uint8_t> d8;
      const hn::Full256<std::uint16_t> d16;
      const hn::Full256<std::int16_t> ds;
      const hn::Rebind<std::uint8_t, decltype(ds)> dn;
      const auto lowByte = hn::Set(d16, 0xFF), one = hn::Set(d16, 1);
      // Thirty-two blocks per step: byte pair sums by one multiply-add
      // (pmaddubsw against ones, exact below 2^15), the two halves narrowed
      // together and their 64-bit lanes put back in row order.
      const auto ones = _mm256_set1_epi8(1);
#if HWY_TARGET <= HWY_AVX3
      // Sixty-four blocks per step on 512-bit vectors, the same way; the
      // narrowing works per 128-bit block, one quarter permute restores the
      // order.
      {
        const __m512i ones512 = _mm512_set1_epi8(1);
        const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
        for (; x + 64 <= srcWidth / 2; x += 64) {
          auto sums = [&](std::uint32_t o) {
            const __m512i a = _mm512_loadu_si512(r0 + 2 * x + o), b = _mm512_loadu_si512(r1 + 2 * x + o);
            return quarterEven512(_mm512_add_epi16(_mm512_maddubs_epi16(a, ones512), _mm512_maddubs_epi16(b, ones512)));
          };
          _mm512_storeu_si512(d + x, _mm512_permutexvar_epi64(order, _mm512_packus_epi16(sums(0), sums(64))));
        }
      }
#endif
      for (; x + 32 <= srcWidth / 2; x += 32) {
        auto sums = [&](std::uint32_t o) {
          const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + 2 * x + o));
          const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + 2 * x + o));
          return quarterEven(_mm256_add_epi16(_mm256_maddubs_epi16(a, ones), _mm256_maddubs_epi16(b, ones)));
        };
        const __m256i q = _mm256_permute4x64_epi64(_mm256_packus_epi16(sums(0), sums(32)), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), q);
      }
      for (; x + 16 <= srcWidth / 2; x += 16) {
        const auto a = hn::BitCast(d16, hn::LoadU(d8, r0 + 2 * x));
        const auto b = hn::BitCast(d16, hn::LoadU(d8, r1 + 2 * x));
        const auto sum = hn::Add(hn::Add(hn::And(a, lowByte), hn::ShiftRight<8>(a)),
                                 hn::Add(hn::And(b, lowByte), hn::ShiftRight<8>(b)));
        const auto q = hn::ShiftRight<2>(hn::Add(hn::Add(sum, one), hn::And(hn::ShiftRight<2>(sum), one)));
        hn::StoreU(hn::DemoteTo(dn, hn::BitCast(ds, q)), dn, d + x);
      }
    } else {
      // Eight blocks per step: each pair of 16-bit samples read as one
      // 32-bit lane, split by shifts (arithmetic for 16s).
      const hn::Full256<std::int32_t> di;
      const hn::Rebind<T, decltype(di)> dn;
      const auto one = hn::Set(di, 1);
      auto pairSum = [&](const T* r) {
        const auto v = hn::LoadU(di, reinterpret_cast<const std::int32_t*>(r));
        if constexpr (std::is_signed_v<T>)
          return hn::Add(hn::ShiftRight<16>(hn::ShiftLeft<16>(v)), hn::ShiftRight<16>(v));
        else
          return hn::Add(hn::And(v, hn::Set(di, 0xFFFF)), hn::BitCast(di, hn::ShiftRight<16>(hn::BitCast(hn::Full256<std::uint32_t>(), v))));
      };
      for (; x + 8 <= srcWidth / 2; x += 8) {
        const auto s = hn::Add(pairSum(r0 + 2 * x), pairSum(r1 + 2 * x));
        const auto q = hn::ShiftRight<2>(hn::Add(hn::Add(s, one), hn::And(hn::ShiftRight<2>(s), one)));
        hn::StoreU(hn::DemoteTo(dn, q), dn, d + x);
      }
    }
    for (; x < srcWidth / 2; ++x) {
      const std::int32_t s = static_cast<std::int32_t>(region::ld(r0, 2 * x)) + region::ld(r0, 2 * x + 1) +
                             region::ld(r1, 2 * x) + region::ld(r1, 2 * x + 1);
      region::st(d, x, static_cast<T>((s + 1 + ((s >> 2) & 1)) >> 2));
    }
  }
}

// One channel, horizontal period N:1 (N = 2, 3, 4, 8): each group of N
// accumulated columns gives one pixel. pSrc addresses the tile's first
// column in row 0 of vertical period 0; srcWidth = N times the tile width.
template <int N, class T>
void wholeRatio(const T* pSrc, std::int64_t srcStep, std::uint32_t srcWidth, T* pDst, std::int64_t dstStep,
                std::uint32_t dstY, float scale, std::uint32_t dstHeight, const Rows& rows) {
  if (N == 2 && rows.dstPeriod == 1 && rows.srcPeriod == 2) {
    const T* first = rowPtr(pSrc, srcStep, static_cast<std::int64_t>(2u * dstY));
    if constexpr (std::is_same_v<T, float>) {
      for (std::uint32_t i = 0; i < dstHeight; ++i) {
        const float* r0 = rowPtr(first, srcStep, 2 * static_cast<std::int64_t>(i));
        const float* r1 = rowPtr(r0, srcStep, 1);
        float* d = rowPtr(pDst, dstStep, i);
        std::uint32_t x = 0;
        const D8 d8;
        // Column sums of even and odd columns, then their pair sums.
        for (; x + 8 <= srcWidth / 2; x += 8) {
          V8 e0, o0, e1, o1;
          hn::LoadInterleaved2(d8, r0 + 2 * x, e0, o0);
          hn::LoadInterleaved2(d8, r1 + 2 * x, e1, o1);
          hn::StoreU(hn::Mul(hn::Set(d8, scale), hn::Add(hn::Add(e0, e1), hn::Add(o0, o1))), d8, d + x);
        }
        for (; x < srcWidth / 2; ++x)
          region::st(d, x,
                     scale * ((region::ld(r0, 2 * x) + region::ld(r1, 2 * x)) +
                              (region::ld(r0, 2 * x + 1) + region::ld(r1, 2 * x + 1))));
      }
    } else {
      mean2x2(first, srcStep, srcWidth, pDst, dstStep, dstHeight);
    }
    return;
  }
  const std::uint32_t outs = (srcWidth + N - 1) / N;
  bands(pSrc, srcStep, srcWidth, pDst, dstStep, dstY, dstHeight, rows, [&](const float* a, T* dst) {
    std::uint32_t x = 0;
    if constexpr (N <= 4) {
      const D8 d;
      const auto vs = hn::Set(d, scale);
      for (; x + 8 <= srcWidth / N; x += 8) {
        V8 v0, v1, v2, v3, sum;
        if constexpr (N == 2) {
          hn::LoadInterleaved2(d, a + 2 * x, v0, v1);
          sum = hn::Add(v0, v1);
        } else if constexpr (N == 3) {
          hn::LoadInterleaved3(d, a + 3 * x, v0, v1, v2);
          sum = hn::Add(hn::Add(v0, v1), v2);
        } else {
          hn::LoadInterleaved4(d, a + 4 * x, v0, v1, v2, v3);
          sum = hn::Add(hn::Add(v0, v1), hn::Add(v2, v3));
        }
        storePixels8(hn::Mul(vs, sum), dst + x);
      }
    }
    for (; x < outs; ++x) {
      const float* g = a + N * x;
      float s;
      if constexpr (N == 2) s = g[0] + g[1];
      else if constexpr (N == 3) s = (g[0] + g[1]) + g[2];
      else if constexpr (N == 4) s = (g[0] + g[1]) + (g[2] + g[3]);
      else s = ((g[0] + g[4]) + (g[2] + g[6])) + ((g[1] + g[5]) + (g[3] + g[7]));
      region::st(dst, x, toPixel<T>(scale * s));
    }
  });
}

// One-channel bytes at 4:1 across and a whole-number ratio down, at most
// 64 rows (every weight 1): the block sums are exact integers either way,
// so each row's byte pairs are summed by a multiply-add against ones, the
// rows added in 16-bit lanes (at most 510 times 64, inside the signed
// range), the pairs of pair sums by a second multiply-add into 32-bit
// lanes, and only the total is converted, scaled and rounded as the float
// path does. pSrc addresses the tile's first source pixel. SY is the
// vertical ratio when fixed (the row loop then unrolls), else 0. kEven:
// sixteenthsExact holds, and the 32-pixel steps round the 16-bit sums in
// integers instead (the same bits).
template <std::uint32_t SY, bool kEven = false>
void boxBytes1x4Rows(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint32_t dstWidth, std::uint8_t* pDst,
                     std::int64_t dstStep, std::uint32_t dstHeight, std::uint32_t sy, float scale) {
  if constexpr (SY != 0) sy = SY;
  const D8 df;
  const auto vs = hn::Set(df, scale);
  const __m256i ones8 = _mm256_set1_epi8(1), ones16 = _mm256_set1_epi16(1);
  for (std::uint32_t y = 0; y < dstHeight; ++y) {
    const std::uint8_t* first = rowPtr(pSrc, srcStep, static_cast<std::int64_t>(y) * sy);
    std::uint8_t* dst = rowPtr(pDst, dstStep, y);
    std::uint32_t x = 0;
#if HWY_TARGET <= HWY_AVX3
    // 64 pixels a step on 512-bit vectors, the same way; the narrowing
    // leaves four pixels of each of the four sum vectors in every 128-bit
    // block, one 32-bit lane permute restores the order.
    {
      const __m512i ones8w = _mm512_set1_epi8(1), ones16w = _mm512_set1_epi16(1);
      const __m512 vsw = _mm512_set1_ps(scale);
      const __m512i order = _mm512_setr_epi32(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
      for (; x + 64 <= dstWidth; x += 64) {
        __m512i n[4];
        for (int q = 0; q < 4; ++q) {
          __m512i acc = _mm512_setzero_si512();
          for (std::uint32_t k = 0; k < sy; ++k) {
            const std::uint8_t* r = rowPtr(first, srcStep, k) + 4 * x + 64 * q;
            acc = _mm512_add_epi16(acc, _mm512_maddubs_epi16(_mm512_loadu_si512(r), ones8w));
          }
          n[q] = _mm512_madd_epi16(acc, ones16w);
          if constexpr (!kEven) n[q] = _mm512_cvtps_epi32(_mm512_mul_ps(vsw, _mm512_cvtepi32_ps(n[q])));
        }
        __m512i lo = _mm512_packs_epi32(n[0], n[1]), hi = _mm512_packs_epi32(n[2], n[3]);
        if constexpr (kEven) lo = sixteenthEven512(lo), hi = sixteenthEven512(hi);
        _mm512_storeu_si512(dst + x, _mm512_permutexvar_epi32(order, _mm512_packus_epi16(lo, hi)));
      }
    }
#endif
    // 32 pixels a step: four vectors of sums, narrowed together and their
    // 32-bit lanes put back in row order.
    for (; x + 32 <= dstWidth; x += 32) {
      // One 32-byte column of the rows at a time, summed and widened before
      // the next: few vectors live, none spilled.
      __m256i n[4];
      for (int q = 0; q < 4; ++q) {
        __m256i acc = _mm256_setzero_si256();
        for (std::uint32_t k = 0; k < sy; ++k) {
          const std::uint8_t* r = rowPtr(first, srcStep, k) + 4 * x + 32 * q;
          acc = _mm256_add_epi16(acc, _mm256_maddubs_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(r)), ones8));
        }
        n[q] = _mm256_madd_epi16(acc, ones16);
        if constexpr (!kEven) n[q] = _mm256_cvtps_epi32(_mm256_mul_ps(vs.raw, _mm256_cvtepi32_ps(n[q])));
      }
      __m256i lo = _mm256_packs_epi32(n[0], n[1]), hi = _mm256_packs_epi32(n[2], n[3]);
      if constexpr (kEven) lo = sixteenthEven(lo), hi = sixteenthEven(hi);
      const __m256i b = _mm256_packus_epi16(lo, hi);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x),
                          _mm256_permutevar8x32_epi32(b, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
    }
    for (; x + 8 <= dstWidth; x += 8) {
      __m256i acc = _mm256_setzero_si256();
      for (std::uint32_t k = 0; k < sy; ++k) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rowPtr(first, srcStep, k) + 4 * x));
        acc = _mm256_add_epi16(acc, _mm256_maddubs_epi16(v, ones8));
      }
      hn::Vec256<std::int32_t> t;
      t.raw = _mm256_madd_epi16(acc, ones16);
      storePixels8(hn::Mul(vs, hn::ConvertTo(df, t)), dst + x);
    }
    for (; x < dstWidth; ++x) {
      std::uint32_t t = 0;
      for (std::uint32_t k = 0; k < sy; ++k) {
        const std::uint8_t* r = rowPtr(first, srcStep, k) + 4 * x;
        t += static_cast<std::uint32_t>(r[0]) + r[1] + r[2] + r[3];
      }
      dst[x] = toPixel<std::uint8_t>(scale * static_cast<float>(t));
    }
  }
}

inline void boxBytes1x4(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint32_t dstWidth, std::uint8_t* pDst,
                        std::int64_t dstStep, std::uint32_t dstHeight, std::uint32_t sy, float scale) {
  switch (sy) {
    case 2: boxBytes1x4Rows<2>(pSrc, srcStep, dstWidth, pDst, dstStep, dstHeight, sy, scale); break;
    case 3: boxBytes1x4Rows<3>(pSrc, srcStep, dstWidth, pDst, dstStep, dstHeight, sy, scale); break;
    case 4:
      if (sixteenthsExact(scale))
        boxBytes1x4Rows<4, true>(pSrc, srcStep, dstWidth, pDst, dstStep, dstHeight, sy, scale);
      else
        boxBytes1x4Rows<4>(pSrc, srcStep, dstWidth, pDst, dstStep, dstHeight, sy, scale);
      break;
    default: boxBytes1x4Rows<0>(pSrc, srcStep, dstWidth, pDst, dstStep, dstHeight, sy, scale); break;
  }
}

// Four-channel bytes at a whole-number ratio on both axes (every weight 1)
// with at most 257 source pixels per destination pixel: the block sums are
// exact integers below 2^16 either way, so they are formed in 16-bit lanes,
// a pixel's four lanes added as one 64-bit word (the lanes never carry),
// and only the total is converted, scaled and rounded as the float path
// does. pSrc addresses the tile's first source pixel; sums holds 4 sx
// dstWidth words. SX and SY are the ratios when fixed (the loops over
// them then unroll), else 0. kEven (4:1 on both axes): sixteenthsExact
// holds, and eight pixels a step round their 16-bit sums in integers
// instead (the same bits).
template <std::uint32_t SX, std::uint32_t SY = 0, bool kEven = false>
void boxBytes4(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint32_t dstWidth, std::uint8_t* pDst,
               std::int64_t dstStep, std::uint32_t dstHeight, std::uint32_t sx, std::uint32_t sy, float scale,
               std::uint16_t* sums) {
  if constexpr (SX != 0) sx = SX;
  if constexpr (SY != 0) sy = SY;
  const std::uint32_t elems = 4 * sx * dstWidth;
  const hn::Full256<std::uint8_t> d8;
  const hn::Full256<std::uint16_t> d16;
  const hn::Half<decltype(d8)> h8;
  const hn::Full256<std::uint64_t> d64;
  const hn::Full256<std::int32_t> di;
  const D8 df;
  const auto vs = hn::Set(df, scale);
  // Sixteen sums to sixteen bytes. Widening within each 128-bit block puts
  // sums 0-3 and 8-11 in one vector and 4-7 and 12-15 in the other, the
  // order in which the block-wise narrowing returns them as 0-15.
  const hn::Full256<std::uint32_t> du;
  const hn::Full256<std::int16_t> ds;
  const hn::Full128<std::uint8_t> db;
  const auto zero = hn::Zero(d16);
  auto convert16 = [&](hn::Vec256<std::uint16_t> t, std::uint8_t* d) {
    hn::Vec256<std::int32_t> a, b;
    a.raw = _mm256_cvtps_epi32(hn::Mul(vs, hn::ConvertTo(df, hn::BitCast(di, hn::ZipLower(du, t, zero)))).raw);
    b.raw = _mm256_cvtps_epi32(hn::Mul(vs, hn::ConvertTo(df, hn::BitCast(di, hn::ZipUpper(du, t, zero)))).raw);
    hn::StoreU(hn::DemoteTo(db, hn::ReorderDemote2To(ds, a, b)), db, d);
  };
  for (std::uint32_t y = 0; y < dstHeight; ++y) {
    const std::uint8_t* first = rowPtr(pSrc, srcStep, static_cast<std::int64_t>(y) * sy);
    std::uint8_t* dst = rowPtr(pDst, dstStep, y);
    if constexpr (SX >= 2 && SX <= 4) {
      // Four destination pixels per step straight from the rows: the column
      // sums of 4 SX source pixels in 16-bit lanes, one 64-bit word a pixel,
      // regrouped so that each output lane adds the SX words of one
      // destination pixel. 2: the even and odd words; 3: each word of three
      // vectors blended into the lane of its destination pixel, the lanes
      // then put in order; 4: the pair sums of two vectors' words, then of
      // their 128-bit halves.
      auto sums4 = [&](std::uint32_t x) {
        hn::Vec256<std::uint16_t> v[SX];
        for (std::uint32_t q = 0; q < SX; ++q) v[q] = hn::Zero(d16);
        for (std::uint32_t k = 0; k < sy; ++k) {
          const std::uint8_t* r = rowPtr(first, srcStep, k) + 4 * SX * x;
          for (std::uint32_t q = 0; q < SX; ++q) v[q] = hn::Add(v[q], hn::PromoteTo(d16, hn::LoadU(h8, r + 16 * q)));
        }
        hn::Vec256<std::uint16_t> t;
        if constexpr (SX == 2) {
          const auto a = hn::BitCast(d64, v[0]), b = hn::BitCast(d64, v[1]);
          t = hn::BitCast(d16, hn::Add(hn::ConcatEven(d64, b, a), hn::ConcatOdd(d64, b, a)));
        } else if constexpr (SX == 3) {
          const __m256i a = v[0].raw, b = v[1].raw, c = v[2].raw;
          // Word lanes: X holds pixels 0, 3, 2, 1; Y 1, 0, 3, 2; Z 2, 1, 0, 3.
          const __m256i X = _mm256_blend_epi32(_mm256_blend_epi32(a, b, 0x30), c, 0x0C);
          const __m256i Y = _mm256_blend_epi32(_mm256_blend_epi32(b, a, 0x0C), c, 0x30);
          const __m256i Z = _mm256_blend_epi32(_mm256_blend_epi32(c, b, 0x0C), a, 0x30);
          t.raw = _mm256_add_epi16(_mm256_add_epi16(_mm256_permute4x64_epi64(X, 0x6C), _mm256_permute4x64_epi64(Y, 0xB1)),
                                   _mm256_permute4x64_epi64(Z, 0xC6));
        } else {
          const __m256i p = _mm256_add_epi16(_mm256_unpacklo_epi64(v[0].raw, v[1].raw), _mm256_unpackhi_epi64(v[0].raw, v[1].raw));
          const __m256i q = _mm256_add_epi16(_mm256_unpacklo_epi64(v[2].raw, v[3].raw), _mm256_unpackhi_epi64(v[2].raw, v[3].raw));
          t.raw = _mm256_add_epi16(_mm256_permute2x128_si256(p, q, 0x20), _mm256_permute2x128_si256(p, q, 0x31));
        }
        return t;
      };
      std::uint32_t x = 0;
      if constexpr (kEven) {
        // Two steps' sums narrowed together, their 64-bit lanes put back in
        // row order.
        for (; x + 8 <= dstWidth; x += 8) {
          const __m256i a = sixteenthEven(sums4(x).raw), b = sixteenthEven(sums4(x + 4).raw);
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * x),
                              _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
        }
      }
      for (; x + 4 <= dstWidth; x += 4) convert16(sums4(x), dst + 4 * x);
      for (std::uint32_t j = 4 * x; j < 4 * dstWidth; ++j) {
        std::uint32_t t = 0;
        for (std::uint32_t k = 0; k < sy; ++k) {
          const std::uint8_t* r = rowPtr(first, srcStep, k) + SX * (j & ~3u) + (j & 3u);
          for (std::uint32_t q = 0; q < SX; ++q) t += r[4 * q];
        }
        dst[j] = toPixel<std::uint8_t>(scale * static_cast<float>(t));
      }
      continue;
    }
    // Column sums one source row after another: each pass reads one row
    // in order (a stream the prefetchers follow) into the sums row, which
    // stays in the first-level cache.
    const std::uint32_t whole = elems & ~31u;
    for (std::uint32_t k = 0; k < sy; ++k) {
      const std::uint8_t* row = rowPtr(first, srcStep, k);
      for (std::uint32_t i = 0; i < whole; i += 32) {
        const auto v = hn::LoadU(d8, row + i);
        auto lo = hn::PromoteTo(d16, hn::LowerHalf(h8, v)), hi = hn::PromoteTo(d16, hn::UpperHalf(h8, v));
        if (k != 0) {
          lo = hn::Add(lo, hn::LoadU(d16, sums + i));
          hi = hn::Add(hi, hn::LoadU(d16, sums + i + 16));
        }
        hn::StoreU(lo, d16, sums + i);
        hn::StoreU(hi, d16, sums + i + 16);
      }
    }
    for (std::uint32_t i = whole; i < elems; ++i) {
      std::uint16_t t = 0;
      for (std::uint32_t k = 0; k < sy; ++k) t = static_cast<std::uint16_t>(t + rowPtr(first, srcStep, k)[i]);
      sums[i] = t;
    }
    // Word sums go to the front of the same row, then convert.
    for (std::uint32_t x = 0; x < dstWidth; ++x) {
      std::uint64_t t = 0, v;
      for (std::uint32_t k = 0; k < sx; ++k) {
        std::memcpy(&v, sums + 4 * (x * sx + k), 8);
        t += v;
      }
      std::memcpy(sums + 4 * x, &t, 8);
    }
    std::uint32_t j = 0;
    for (; j + 16 <= 4 * dstWidth; j += 16) convert16(hn::LoadU(d16, sums + j), dst + j);
    for (; j < 4 * dstWidth; ++j) dst[j] = toPixel<std::uint8_t>(scale * static_cast<float>(sums[j]));
  }
}

}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_KERNELS_H
