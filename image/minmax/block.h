// Block minimum and maximum: a W x H region cut into BW x BH blocks (the
// blocks of the last map column and row cut at the region's edges) reduced
// to one minimum and one maximum per block, and the extremes of the region.
// Only the kinds whose map is given are accumulated; the global output of
// the other kind receives the first source element.
//
// Integers give the true extremes: each block row is reduced down its rows
// in vectors first, then across each block's columns.
//
// Floats combine under the step rule f(a, b) = a < b ? a : b (> for the
// maximum): a NaN operand or an equal pair (+0 with -0) gives b. The order
// of the steps fixes the result where NaN or zeros of both signs meet:
// - 16 x 16 blocks run in eight lanes, lane k taking columns k and k + 8 of
//   each row in turn (columns beyond a partial block's edge take no part;
//   lanes without a column at all hold the block's top-left element), and
//   the lanes fold by a butterfly that depends on whether the block is the
//   first or the second of a pair of full blocks or stands alone; the global
//   value runs in two accumulators, folded together at the end.
// - Other sizes take each block row by row, the running value starting as
//   the top-left element: rows under 8 elements one by one; longer rows
//   deal their first multiple of 8 elements to 8 runs that start from the
//   running value, merge them in run order (a NaN merged value is replaced,
//   a NaN run passed over, the earlier of equal values kept), then take the
//   rest one by one. Block values enter the global value in map order.
//
// Nothing outside the region is read: partial vectors load only the
// elements inside it.
#ifndef OVK_IMAGE_MINMAX_BLOCK_H
#define OVK_IMAGE_MINMAX_BLOCK_H

#include <hwy/highway.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/arith/region.h"
#include "image/filter/engine.h"
#include "image/minmax/minmax.h"
#include "ovktypes.h"

namespace ovk::image::blockmm {

namespace hn = hwy::HWY_NAMESPACE;
using minmax::pick;
using minmax::pickV;

// The first n lanes from p, the rest zero, touching no byte past p + n: a
// masked load for 32-bit lanes (which faults on no masked-off lane), a copy
// through the stack for narrower ones.
template <class D, class T = hn::TFromD<D>>
HWY_INLINE hn::Vec<D> loadPart(D d, const T* p, int n) {
  if constexpr (sizeof(T) >= 4) {
    return hn::MaskedLoad(hn::FirstN(d, static_cast<std::size_t>(n)), d, p);
  } else {
    alignas(64) T buf[hn::MaxLanes(d)] = {};
    std::memcpy(buf, p, static_cast<std::size_t>(n) * sizeof(T));
    return hn::Load(d, buf);
  }
}

template <class T>
struct Out {
  T* map[2];  // minimum, maximum (null when not asked for)
  int step[2];
  T* global[2];
};

template <class T>
inline StatusCode check(const T* pSrc, int srcStep, ImageSize size, const T* pMin, int minStep, const T* pMax,
                        int maxStep, ImageSize block) {
  if (pSrc == nullptr || (pMin == nullptr && pMax == nullptr)) return StatusNullPointer;
  if (size.width < 1 || size.height < 1 || block.width < 1 || block.height < 1) return StatusBadSize;
  constexpr std::int64_t E = sizeof(T);
  if (srcStep < std::int64_t{size.width} * E) return StatusBadStep;
  const std::int64_t mapW = (std::int64_t{size.width} + block.width - 1) / block.width;
  if ((pMin != nullptr && minStep < mapW * E) || (pMax != nullptr && maxStep < mapW * E)) return StatusBadStep;
  return StatusOk;
}

// Integers, any block size. kK: bit 0 minimum, bit 1 maximum.
template <int kK, class T>
void integerBlocks(const T* pSrc, int srcStep, ImageSize size, ImageSize block, const Out<T>& o) {
  constexpr bool kMn = kK & 1, kMx = kK & 2;
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  alignas(64) T cm[hn::MaxLanes(d)], cx[hn::MaxLanes(d)];
  const int W = size.width, H = size.height, BW = block.width;
  const T first = region::ld(pSrc, 0);
  T gMin = first, gMax = first;
  for (int y0 = 0, by = 0; y0 < H; y0 += block.height, ++by) {
    const int bh = H - y0 < block.height ? H - y0 : block.height;
    T* mn = kMn ? window::rowPtr(o.map[0], o.step[0], by) : nullptr;
    T* mx = kMx ? window::rowPtr(o.map[1], o.step[1], by) : nullptr;
    T rMin = first, rMax = first;
    int bx = 0, in = 0, bw = W < BW ? W : BW;
    for (int x0 = 0; x0 < W; x0 += L) {
      const int n = W - x0 < L ? W - x0 : L;
      auto load = [&](int r) {
        const T* p = window::rowPtr(pSrc, srcStep, y0 + r) + x0;
        return n == L ? hn::LoadU(d, p) : loadPart(d, p, n);
      };
      auto vMin = load(0), vMax = vMin;
      for (int r = 1; r < bh; ++r) {
        const auto v = load(r);
        if constexpr (kMn) vMin = hn::Min(vMin, v);
        if constexpr (kMx) vMax = hn::Max(vMax, v);
      }
      if constexpr (kMn) hn::Store(vMin, d, cm);
      if constexpr (kMx) hn::Store(vMax, d, cx);
      for (int i = 0; i < n; ++i) {
        if constexpr (kMn) rMin = in == 0 ? cm[i] : pick<false>(rMin, cm[i]);
        if constexpr (kMx) rMax = in == 0 ? cx[i] : pick<true>(rMax, cx[i]);
        if (++in == bw) {
          if constexpr (kMn) {
            region::st(mn, bx, rMin);
            gMin = pick<false>(gMin, rMin);
          }
          if constexpr (kMx) {
            region::st(mx, bx, rMax);
            gMax = pick<true>(gMax, rMax);
          }
          ++bx;
          in = 0;
          bw = W - bx * BW < BW ? W - bx * BW : BW;
        }
      }
    }
  }
  if (o.global[0] != nullptr) region::st(o.global[0], 0, gMin);
  if (o.global[1] != nullptr) region::st(o.global[1], 0, gMax);
}

// The step rule on floats.
template <bool kMax>
inline float f(float a, float b) {
  return kMax ? (a > b ? a : b) : (a < b ? a : b);
}

// out[k] lane b = in[b] lane k, for 8 x 8 floats.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void transpose8(D d, const V* in, V* out) {
  const hn::Repartition<double, D> dd;
  V a[8];
  for (int i = 0; i < 8; i += 2) {
    a[i] = hn::InterleaveLower(d, in[i], in[i + 1]);
    a[i + 1] = hn::InterleaveUpper(d, in[i], in[i + 1]);
  }
  V b[8];
  for (int h = 0; h < 8; h += 4) {
    b[h] = hn::BitCast(d, hn::InterleaveLower(dd, hn::BitCast(dd, a[h]), hn::BitCast(dd, a[h + 2])));
    b[h + 1] = hn::BitCast(d, hn::InterleaveUpper(dd, hn::BitCast(dd, a[h]), hn::BitCast(dd, a[h + 2])));
    b[h + 2] = hn::BitCast(d, hn::InterleaveLower(dd, hn::BitCast(dd, a[h + 1]), hn::BitCast(dd, a[h + 3])));
    b[h + 3] = hn::BitCast(d, hn::InterleaveUpper(dd, hn::BitCast(dd, a[h + 1]), hn::BitCast(dd, a[h + 3])));
  }
  for (int k = 0; k < 4; ++k) {
    out[k] = hn::ConcatLowerLower(d, b[4 + k], b[k]);
    out[k + 4] = hn::ConcatUpperUpper(d, b[4 + k], b[k]);
  }
}

// Floats, any block size other than 16 x 16.
template <int kK>
void floatBlocks(const float* pSrc, int srcStep, ImageSize size, ImageSize block, const Out<float>& o) {
  constexpr bool kMn = kK & 1, kMx = kK & 2;
  const hn::FixedTag<float, 8> d;
  const int W = size.width, H = size.height;
  const float first = region::ld(pSrc, 0);
  float gMin = first, gMax = first;
  alignas(32) float runs[8];
  // Folds one row of n elements into the running value r.
  auto row = [&](auto kMaxC, const float* p, int n, float r) {
    constexpr bool kMax = decltype(kMaxC)::value;
    int i = 0;
    if (n >= 8) {
      auto v = hn::Set(d, r);
      for (; i + 8 <= n; i += 8) v = pickV<kMax>(d, v, hn::LoadU(d, p + i));
      hn::Store(v, d, runs);
      r = runs[0];
      for (int k = 1; k < 8; ++k) r = std::isnan(r) ? runs[k] : (kMax ? runs[k] > r : runs[k] < r) ? runs[k] : r;
    }
    for (; i < n; ++i) r = f<kMax>(r, region::ld(p, i));
    return r;
  };
  const int BW = block.width, full = W / BW;
  alignas(32) float vals[2][8];
  for (int y0 = 0, by = 0; y0 < H; y0 += block.height, ++by) {
    const int bh = H - y0 < block.height ? H - y0 : block.height;
    int bx = 0;
    // Eight full blocks side by side, lane b holding block bx + b: the same
    // steps as one block at a time, the elements transposed across lanes.
    for (; bx + 8 <= full; bx += 8) {
      const std::int64_t x0 = std::int64_t{bx} * BW;
      // Lane b of col[k]: element i + k of block b's row, from eight loads
      // (masked for the last 1 to 7 elements) and a transpose.
      hn::Vec<decltype(d)> rowv[8], col[8];
      auto columns = [&](const float* p, int i) {
        const int m = BW - i < 8 ? BW - i : 8;
        for (int b = 0; b < 8; ++b)
          rowv[b] = m == 8 ? hn::LoadU(d, p + std::int64_t{b} * BW + i) : loadPart(d, p + std::int64_t{b} * BW + i, m);
        transpose8(d, rowv, col);
        return m;
      };
      const float* top = window::rowPtr(pSrc, srcStep, y0) + x0;
      auto vMin = hn::Zero(d);
      {
        alignas(32) float t[8];
        for (int b = 0; b < 8; ++b) t[b] = region::ld(top, std::int64_t{b} * BW);
        vMin = hn::Load(d, t);
      }
      auto vMax = vMin;
      for (int r = 0; r < bh; ++r) {
        const float* p = window::rowPtr(pSrc, srcStep, y0 + r) + x0;
        int i = 0;
        if (BW >= 8) {
          hn::Vec<decltype(d)> runMin[8], runMax[8];
          for (int k = 0; k < 8; ++k) runMin[k] = vMin, runMax[k] = vMax;
          for (; i + 8 <= BW; i += 8) {
            columns(p, i);
            for (int k = 0; k < 8; ++k) {
              if constexpr (kMn) runMin[k] = pickV<false>(d, runMin[k], col[k]);
              if constexpr (kMx) runMax[k] = pickV<true>(d, runMax[k], col[k]);
            }
          }
          vMin = runMin[0];
          vMax = runMax[0];
          for (int k = 1; k < 8; ++k) {
            if constexpr (kMn) vMin = hn::IfThenElse(hn::Or(hn::IsNaN(vMin), hn::Lt(runMin[k], vMin)), runMin[k], vMin);
            if constexpr (kMx) vMax = hn::IfThenElse(hn::Or(hn::IsNaN(vMax), hn::Gt(runMax[k], vMax)), runMax[k], vMax);
          }
        }
        for (; i < BW; i += 8) {
          const int m = columns(p, i);
          for (int k = 0; k < m; ++k) {
            if constexpr (kMn) vMin = pickV<false>(d, vMin, col[k]);
            if constexpr (kMx) vMax = pickV<true>(d, vMax, col[k]);
          }
        }
      }
      hn::Store(vMin, d, vals[0]);
      hn::Store(vMax, d, vals[1]);
      for (int b = 0; b < 8; ++b) {
        if constexpr (kMn) {
          region::st(window::rowPtr(o.map[0], o.step[0], by), bx + b, vals[0][b]);
          gMin = f<false>(gMin, vals[0][b]);
        }
        if constexpr (kMx) {
          region::st(window::rowPtr(o.map[1], o.step[1], by), bx + b, vals[1][b]);
          gMax = f<true>(gMax, vals[1][b]);
        }
      }
    }
    for (std::int64_t x0 = std::int64_t{bx} * BW; x0 < W; x0 += BW, ++bx) {
      const int bw = W - x0 < BW ? static_cast<int>(W - x0) : BW;
      const float tl = region::ld(window::rowPtr(pSrc, srcStep, y0), x0);
      float rMin = tl, rMax = tl;
      for (int r = 0; r < bh; ++r) {
        const float* p = window::rowPtr(pSrc, srcStep, y0 + r) + x0;
        if constexpr (kMn) rMin = row(std::false_type{}, p, bw, rMin);
        if constexpr (kMx) rMax = row(std::true_type{}, p, bw, rMax);
      }
      if constexpr (kMn) {
        region::st(window::rowPtr(o.map[0], o.step[0], by), bx, rMin);
        gMin = f<false>(gMin, rMin);
      }
      if constexpr (kMx) {
        region::st(window::rowPtr(o.map[1], o.step[1], by), bx, rMax);
        gMax = f<true>(gMax, rMax);
      }
    }
  }
  if (o.global[0] != nullptr) region::st(o.global[0], 0, gMin);
  if (o.global[1] != nullptr) region::st(o.global[1], 0, gMax);
}

// Floats in 16 x 16 blocks: the eight lanes of each block, then the
// butterfly of its role.
template <int kK>
void float16(const float* pSrc, int srcStep, ImageSize size, const Out<float>& o) {
  constexpr bool kMn = kK & 1, kMx = kK & 2;
  const hn::FixedTag<float, 8> d;
  using V = hn::Vec<decltype(d)>;
  const int W = size.width, H = size.height;
  const int full = W / 16, pairs = full / 2;
  const float first = region::ld(pSrc, 0);
  float acc[2][2] = {{first, first}, {first, first}};  // [kind][A, B]
  alignas(32) float lanes[8];
  enum Role { kFirst, kSecond, kAlone };
  auto fold = [&](auto kMaxC, V v, Role role, float* mapAt, float (&ab)[2]) {
    constexpr bool kMax = decltype(kMaxC)::value;
    hn::Store(v, d, lanes);
    const float* L = lanes;
    auto F = [](float a, float b) { return f<kMax>(a, b); };
    float val;
    if (role == kFirst)
      val = F(F(F(L[4], L[5]), F(L[6], L[7])), F(F(L[0], L[1]), F(L[2], L[3])));
    else if (role == kSecond)
      val = F(F(F(L[5], L[4]), F(L[7], L[6])), F(F(L[1], L[0]), F(L[3], L[2])));
    else
      val = F(F(F(L[2], L[6]), F(L[3], L[7])), F(F(L[0], L[4]), F(L[1], L[5])));
    region::st(mapAt, 0, val);
    if (role == kSecond) {
      ab[1] = F(ab[1], val);
    } else {
      ab[0] = F(ab[0], val);
      if (role == kAlone) ab[1] = F(ab[1], F(F(F(L[3], L[7]), F(L[2], L[6])), F(F(L[1], L[5]), F(L[0], L[4]))));
    }
  };
  for (int y0 = 0, by = 0; y0 < H; y0 += 16, ++by) {
    const int bh = H - y0 < 16 ? H - y0 : 16;
    for (int bx = 0, x0 = 0; x0 < W; ++bx, x0 += 16) {
      const int C = W - x0 < 16 ? W - x0 : 16;
      const Role role = bx < 2 * pairs ? (bx & 1 ? kSecond : kFirst) : kAlone;
      const float* p0 = window::rowPtr(pSrc, srcStep, y0) + x0;
      V vMin, vMax;
      if (C >= 9) {
        const auto hi = hn::FirstN(d, static_cast<std::size_t>(C - 8));
        vMin = vMax = hn::LoadU(d, p0);
        for (int r = 0; r < bh; ++r) {
          const float* p = window::rowPtr(pSrc, srcStep, y0 + r) + x0;
          if (r > 0) {
            const V a = hn::LoadU(d, p);
            if constexpr (kMn) vMin = pickV<false>(d, vMin, a);
            if constexpr (kMx) vMax = pickV<true>(d, vMax, a);
          }
          if (C == 16) {
            const V b = hn::LoadU(d, p + 8);
            if constexpr (kMn) vMin = pickV<false>(d, vMin, b);
            if constexpr (kMx) vMax = pickV<true>(d, vMax, b);
          } else {
            const V b = loadPart(d, p + 8, C - 8);
            if constexpr (kMn) vMin = hn::IfThenElse(hi, pickV<false>(d, vMin, b), vMin);
            if constexpr (kMx) vMax = hn::IfThenElse(hi, pickV<true>(d, vMax, b), vMax);
          }
        }
      } else {
        const auto lo = hn::FirstN(d, static_cast<std::size_t>(C));
        vMin = vMax = hn::IfThenElse(lo, loadPart(d, p0, C), hn::Set(d, region::ld(p0, 0)));
        for (int r = 1; r < bh; ++r) {
          const V a = loadPart(d, window::rowPtr(pSrc, srcStep, y0 + r) + x0, C);
          if constexpr (kMn) vMin = hn::IfThenElse(lo, pickV<false>(d, vMin, a), vMin);
          if constexpr (kMx) vMax = hn::IfThenElse(lo, pickV<true>(d, vMax, a), vMax);
        }
      }
      if constexpr (kMn) fold(std::false_type{}, vMin, role, window::rowPtr(o.map[0], o.step[0], by) + bx, acc[0]);
      if constexpr (kMx) fold(std::true_type{}, vMax, role, window::rowPtr(o.map[1], o.step[1], by) + bx, acc[1]);
    }
  }
  if (o.global[0] != nullptr) region::st(o.global[0], 0, kMn ? f<false>(acc[0][1], acc[0][0]) : first);
  if (o.global[1] != nullptr) region::st(o.global[1], 0, kMx ? f<true>(acc[1][1], acc[1][0]) : first);
}

template <int kK, class T>
void dispatchKinds(const T* pSrc, int srcStep, ImageSize size, ImageSize block, const Out<T>& o) {
  if constexpr (std::is_same_v<T, float>) {
    if (block.width == 16 && block.height == 16)
      float16<kK>(pSrc, srcStep, size, o);
    else
      floatBlocks<kK>(pSrc, srcStep, size, block, o);
  } else {
    integerBlocks<kK>(pSrc, srcStep, size, block, o);
  }
}

template <class T>
StatusCode blockMinMax(const T* pSrc, int srcStep, ImageSize size, T* pMin, int minStep, T* pMax, int maxStep,
                       ImageSize block, T* pGlobalMin, T* pGlobalMax) {
  const StatusCode st = check(pSrc, srcStep, size, pMin, minStep, pMax, maxStep, block);
  if (st != StatusOk) return st;
  const Out<T> o{{pMin, pMax}, {minStep, maxStep}, {pGlobalMin, pGlobalMax}};
  if (pMin != nullptr && pMax != nullptr)
    dispatchKinds<3>(pSrc, srcStep, size, block, o);
  else if (pMin != nullptr)
    dispatchKinds<1>(pSrc, srcStep, size, block, o);
  else
    dispatchKinds<2>(pSrc, srcStep, size, block, o);
  return StatusOk;
}

}  // namespace ovk::image::blockmm

#endif  // OVK_IMAGE_MINMAX_BLOCK_H
