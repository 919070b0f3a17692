// Sums and means of image channels. Integer sums are exact: elements are
// added into 32-bit lanes in blocks that cannot overflow and each block is
// flushed into 64-bit totals. 32f sums accumulate in double with
// HintAccurate, in float otherwise (across the region for C1 and C4, per row
// for C3 and AC4); regions no wider than 16 pixels (13 for C3) are summed in
// double whatever the hint.
#ifndef OVK_IMAGE_STATS_SUM_H
#define OVK_IMAGE_STATS_SUM_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::stats {

namespace hn = hwy::HWY_NAMESPACE;

enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };

template <int L>
constexpr int elemsOf() { return L == kAC4 ? 4 : L; }
template <int L>
constexpr int outsOf() { return L == kAC4 ? 3 : L; }

// Lanes of the flat accumulators: a multiple of 1, 3 and 4, so lane j always
// carries channel j mod (elements per pixel).
constexpr int kLanes = 48;

template <class T>
inline const T* rowAt(const T* p, int step, int y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p) +
                                    static_cast<std::int64_t>(step) * y);
}

// Exact integer sum of a region into tot[c] (64-bit), one per element of a pixel.
template <class T, int L>
inline void sumInt(const T* p, int step, int w, int h, std::int64_t* tot) {
  constexpr int E = elemsOf<L>();
  using Acc = std::conditional_t<std::is_signed_v<T>, std::int32_t, std::uint32_t>;
  // Elements a 32-bit lane may take before it is flushed.
  constexpr std::int64_t kMaxAbs = std::is_signed_v<T> ? 32768 : (std::int64_t{1} << (8 * sizeof(T))) - 1;
  constexpr std::int64_t kPerLane = 2147483647 / kMaxAbs;
  const std::int64_t n = static_cast<std::int64_t>(w) * E;
  // Elements taken per piece so no lane exceeds kPerLane per flush.
  const std::int64_t piece = kPerLane * kLanes;
  for (int c = 0; c < E; ++c) tot[c] = 0;
  alignas(64) Acc acc[kLanes];
  std::int64_t fill = 0;  // elements per lane since the last flush (upper bound)
  auto flush = [&] {
    for (int j = 0; j < kLanes; ++j) {
      tot[j % E] += acc[j];
      acc[j] = 0;
    }
    fill = 0;
  };
  for (int j = 0; j < kLanes; ++j) acc[j] = 0;
  for (int y = 0; y < h; ++y) {
    const T* r = rowAt(p, step, y);
    for (std::int64_t s = 0; s < n; s += piece) {
      const std::int64_t m = n - s < piece ? n - s : piece;
      const std::int64_t perLane = (m + kLanes - 1) / kLanes;
      if (fill + perLane > kPerLane) flush();
      const T* q = r + s;
      std::int64_t i = 0;
      for (; i + kLanes <= m; i += kLanes)
        for (int j = 0; j < kLanes; ++j) acc[j] += static_cast<Acc>(region::ld(q, i + j));
      for (int j = 0; i + j < m; ++j) acc[j] += static_cast<Acc>(region::ld(q, i + j));
      fill += perLane;
    }
  }
  flush();
}

// Exact sum of one-channel bytes: sums of eight bytes at a time into 64-bit
// lanes (no lane can overflow).
inline std::int64_t sum8uC1(const std::uint8_t* p, int step, int w, int h) {
  const hn::ScalableTag<std::uint8_t> d8;
  const hn::Repartition<std::uint64_t, decltype(d8)> d64;
  const int N = static_cast<int>(hn::Lanes(d8));
  auto a0 = hn::Zero(d64), a1 = hn::Zero(d64);
  std::uint64_t tail = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* r = rowAt(p, step, y);
    int x = 0;
    for (; x + 2 * N <= w; x += 2 * N) {
      a0 = hn::Add(a0, hn::SumsOf8(hn::LoadU(d8, r + x)));
      a1 = hn::Add(a1, hn::SumsOf8(hn::LoadU(d8, r + x + N)));
    }
    for (; x < w; ++x) tail += r[x];
  }
  return static_cast<std::int64_t>(hn::GetLane(hn::SumOfLanes(d64, hn::Add(a0, a1))) + tail);
}

template <class T, int L>
inline StatusCode sum(const T* pSrc, int srcStep, ImageSize roi, double* pSum) {
  if (pSrc == nullptr || pSum == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  int w = roi.width, h = roi.height;
  if constexpr (L == kC1 && sizeof(T) == 1) {
    // Rows stored back to back are one row (while its length fits an int).
    const std::int64_t all = static_cast<std::int64_t>(w) * h;
    if (srcStep == w && all <= 0x7FFFFFFF) {
      w = static_cast<int>(all);
      h = 1;
    }
  }
  std::int64_t tot[4];
  if constexpr (L == kC1 && sizeof(T) == 1) {
    tot[0] = sum8uC1(pSrc, srcStep, w, h);
  } else {
    sumInt<T, L>(pSrc, srcStep, w, h, tot);
  }
  for (int c = 0; c < outsOf<L>(); ++c) region::st(pSum, c, static_cast<double>(tot[c]));
  return StatusOk;
}

// Float sum: flat lanes of Acc, reduced per channel into channel sums in Acc.
template <class Acc, int E>
inline void sumRow32f(const float* q, std::int64_t m, Acc* acc) {
  std::int64_t i = 0;
  if constexpr (std::is_same_v<Acc, double>) {
    // Whole blocks of kLanes floats in registers, lane j of the block still
    // feeding acc[j]: one widening load per four floats.
    if (m >= kLanes) {
      const hn::FixedTag<double, 4> dd;
      const hn::FixedTag<float, 4> df;
      constexpr int kV = kLanes / 4;
      hn::Vec<decltype(dd)> v[kV];
      for (int k = 0; k < kV; ++k) v[k] = hn::Load(dd, acc + 4 * k);
      for (; i + kLanes <= m; i += kLanes)
        for (int k = 0; k < kV; ++k) v[k] = hn::Add(v[k], hn::PromoteTo(dd, hn::LoadU(df, q + i + 4 * k)));
      for (int k = 0; k < kV; ++k) hn::Store(v[k], dd, acc + 4 * k);
    }
  }
  for (; i + kLanes <= m; i += kLanes)
    for (int j = 0; j < kLanes; ++j) acc[j] += static_cast<Acc>(region::ld(q, i + j));
  for (int j = 0; i + j < m; ++j) acc[j] += static_cast<Acc>(region::ld(q, i + j));
}

template <class Acc, int E>
inline void foldLanes(Acc* acc, Acc* out) {
  // Pairwise halving keeps lanes of one channel together (kLanes / 2^k stays
  // a multiple of E for the three halvings below).
  int n = kLanes;
  while (n > 6 && (n / 2) % E == 0) {
    n /= 2;
    for (int j = 0; j < n; ++j) acc[j] = acc[j] + acc[j + n];
  }
  for (int c = 0; c < E; ++c) out[c] = 0;
  for (int j = 0; j < n; ++j) out[j % E] = out[j % E] + acc[j];
}

template <int L>
inline void sum32fKernel(const float* p, int step, int w, int h, AlgorithmHint hint, double* res) {
  constexpr int E = elemsOf<L>();
  const std::int64_t m = static_cast<std::int64_t>(w) * E;
  const int small = L == kC3 ? 13 : L == kAC4 ? 0 : 16;
  double tot[4] = {0, 0, 0, 0};
  if (hint == HintAccurate || w <= small) {
    alignas(64) double acc[kLanes];
    for (int j = 0; j < kLanes; ++j) acc[j] = 0;
    for (int y = 0; y < h; ++y) sumRow32f<double, E>(rowAt(p, step, y), m, acc);
    foldLanes<double, E>(acc, tot);
  } else if constexpr (L == kC1 || L == kC4) {
    alignas(64) float acc[kLanes];
    for (int j = 0; j < kLanes; ++j) acc[j] = 0;
    for (int y = 0; y < h; ++y) sumRow32f<float, E>(rowAt(p, step, y), m, acc);
    float s[4];
    foldLanes<float, E>(acc, s);
    for (int c = 0; c < E; ++c) tot[c] = s[c];
  } else {
    for (int y = 0; y < h; ++y) {
      alignas(64) float acc[kLanes];
      for (int j = 0; j < kLanes; ++j) acc[j] = 0;
      sumRow32f<float, E>(rowAt(p, step, y), m, acc);
      float s[4];
      foldLanes<float, E>(acc, s);
      for (int c = 0; c < E; ++c) tot[c] += s[c];
    }
  }
  for (int c = 0; c < outsOf<L>(); ++c) region::st(res, c, tot[c]);
}

template <int L>
inline StatusCode sum32f(const float* pSrc, int srcStep, ImageSize roi, double* pSum, AlgorithmHint hint) {
  if (pSrc == nullptr || pSum == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  sum32fKernel<L>(pSrc, srcStep, roi.width, roi.height, hint, pSum);
  return StatusOk;
}

// Mean = sum / N, one division for C1, a shared reciprocal otherwise.
template <int L, class SumFn>
inline StatusCode meanOf(ImageSize roi, double* pMean, SumFn sumFn) {
  if (pMean == nullptr) return StatusNullPointer;
  double s[4];
  const StatusCode st = sumFn(s);
  if (st != StatusOk) return st;
  const double n = static_cast<double>(static_cast<std::int32_t>(
      static_cast<std::uint32_t>(roi.width) * static_cast<std::uint32_t>(roi.height)));
  if constexpr (L == kC1) {
    region::st(pMean, 0, s[0] / n);
  } else {
    const double r = 1.0 / n;
    for (int c = 0; c < outsOf<L>(); ++c) region::st(pMean, c, s[c] * r);
  }
  return StatusOk;
}

template <class T, int L>
inline StatusCode mean(const T* pSrc, int srcStep, ImageSize roi, double* pMean) {
  return meanOf<L>(roi, pMean, [&](double* s) { return sum<T, L>(pSrc, srcStep, roi, s); });
}

template <int L>
inline StatusCode mean32f(const float* pSrc, int srcStep, ImageSize roi, double* pMean, AlgorithmHint hint) {
  return meanOf<L>(roi, pMean, [&](double* s) { return sum32f<L>(pSrc, srcStep, roi, s, hint); });
}

}  // namespace ovk::image::stats

namespace ovk {
// Internal AC4 sums and means (alpha ignored, three results) for other image
// functions.
StatusCode ownovkiSum_8u_AC4R(const std::uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
StatusCode ownovkiSum_16u_AC4R(const std::uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pSum);
StatusCode ownovkiSum_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pSum, AlgorithmHint hint);
StatusCode ownovkiMean_8u_AC4R(const std::uint8_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
StatusCode ownovkiMean_16u_AC4R(const std::uint16_t* pSrc, int srcStep, ImageSize roiSize, double* pMean);
StatusCode ownovkiMean_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, double* pMean, AlgorithmHint hint);
}  // namespace ovk

#endif  // OVK_IMAGE_STATS_SUM_H
