// Volume filter with a kernel of 32-bit integer taps and an integer divisor
// (16s data, no border: every voxel under a window must be readable).
//
// Destination voxel p is the convolution S at p (the kernel rotated by 180
// degrees on all three axes, anchor over p) divided by the divisor, rounded
// to nearest with ties to even and saturated to 16 bits. The front end picks
// one of six paths:
// - A, B, C (3x3x3, 5x5x5, any kernel with every side >= 3): taps in
//   -32767..32766 with a signed total below 98302 and rows of at least 16
//   go through tap-pair tables (each pair four times in 16 bytes, for the
//   pairwise 16-bit multiply-add) into a row of wrapping 32-bit sums, then
//   through the row conversion (rounding shift, float factor in the
//   caller's rounding mode, or plain saturation);
// - D, E (3x3x3, 5x5x5 otherwise): 32-bit row sums per kernel row, summed
//   in single precision, times the reciprocal, clamped and rounded half to
//   even explicitly;
// - F (everything else): exact 64-bit sums, divided exactly.
// The floating-point control state is neither read nor changed.
#ifndef OVK_VOLUME_FILTER_INT_KERNEL_H
#define OVK_VOLUME_FILTER_INT_KERNEL_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "ovktypes.h"

namespace ovk::volume::filter {

namespace hn = hwy::HWY_NAMESPACE;

namespace intk {

inline std::int16_t ld16(const std::int16_t* p) {
  std::int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
inline std::int16_t sat16(std::int64_t v) {
  return static_cast<std::int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// Sums of one block of Lanes(d16) outputs from j into (lo, hi): lo gets
// the outputs of the lower half of every 128-bit block, hi the upper half
// (pairs interleave within blocks). For int16 lanes the reordered widening
// multiply-accumulate is the pairwise multiply-add (pmaddwd) added to the
// running sum; its second sum stays untouched. The last group of an odd
// width is paired with zeros so nothing past the window is read.
template <class D16, class V32>
inline void tapBlock(D16 d16, const std::int16_t* const* src, const std::int16_t* const* taps, int nRows, int j,
                     int pairs, bool odd, V32& lo, V32& hi) {
  const hn::Repartition<std::int32_t, D16> d32;
  auto unused = hn::Zero(d32);
  for (int q = 0; q < nRows; ++q) {
    const std::int16_t* s = src[q] + j;
    const std::int16_t* t = taps[q];
    for (int g = 0; g < pairs; ++g) {
      const auto w = hn::LoadDup128(d16, t + 8 * g);
      const auto a = hn::LoadU(d16, s + 2 * g), b = hn::LoadU(d16, s + 2 * g + 1);
      lo = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveLower(d16, a, b), w, lo, unused);
      hi = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveUpper(d16, a, b), w, hi, unused);
    }
    if (odd) {
      const auto w = hn::LoadDup128(d16, t + 8 * pairs);
      const auto a = hn::LoadU(d16, s + 2 * pairs), z = hn::Zero(d16);
      lo = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveLower(d16, a, z), w, lo, unused);
      hi = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveUpper(d16, a, z), w, hi, unused);
    }
  }
}

// acc[j] (overwritten, or added to when `add`) = sum over q < nRows of
// sum over i < kw of w_q[i] * src[q][j + i], 32-bit wrapping, with w_q the
// tap-pair table row taps[q]. KW is 3 or 5 for the fixed forms, 0 for any
// width. Blocks of sixteen outputs (two 128-bit blocks, put back in order
// at the store), then of eight, then scalars: all give the same wrapping
// sums.
template <int KW>
inline void tapRows(const std::int16_t* const* src, const std::int16_t* const* taps, int nRows,
                    std::int32_t* acc, int len, int kwRun, bool add) {
  const int kw = KW ? KW : kwRun;
  const int pairs = kw / 2;
  const bool odd = (kw & 1) != 0;
  int j = 0;
  {
    const hn::FixedTag<std::int16_t, 16> d16;
    const hn::FixedTag<std::int32_t, 8> d32;
    for (; j + 16 <= len; j += 16) {
      auto lo = hn::Zero(d32), hi = hn::Zero(d32);
      if (add) {
        const auto a0 = hn::LoadU(d32, acc + j), a1 = hn::LoadU(d32, acc + j + 8);
        lo = hn::ConcatLowerLower(d32, a1, a0);  // outputs 0..3, 8..11
        hi = hn::ConcatUpperUpper(d32, a1, a0);  // outputs 4..7, 12..15
      }
      tapBlock(d16, src, taps, nRows, j, pairs, odd, lo, hi);
      hn::StoreU(hn::ConcatLowerLower(d32, hi, lo), d32, acc + j);
      hn::StoreU(hn::ConcatUpperUpper(d32, hi, lo), d32, acc + j + 8);
    }
  }
  {
    const hn::FixedTag<std::int16_t, 8> d16;
    const hn::FixedTag<std::int32_t, 4> d32;
    for (; j + 8 <= len; j += 8) {
      auto lo = hn::Zero(d32), hi = hn::Zero(d32);
      if (add) {
        lo = hn::LoadU(d32, acc + j);
        hi = hn::LoadU(d32, acc + j + 4);
      }
      tapBlock(d16, src, taps, nRows, j, pairs, odd, lo, hi);
      hn::StoreU(lo, d32, acc + j);
      hn::StoreU(hi, d32, acc + j + 4);
    }
  }
  for (; j < len; ++j) {
    std::uint32_t v = add ? static_cast<std::uint32_t>(acc[j]) : 0u;
    for (int q = 0; q < nRows; ++q)
      for (int i = 0; i < kw; ++i) {
        const std::int32_t p = std::int32_t{taps[q][(i / 2) * 8 + (i & 1)]} * ld16(src[q] + j + i);
        v += static_cast<std::uint32_t>(p);
      }
    acc[j] = static_cast<std::int32_t>(v);
  }
}

}  // namespace intk

// One kernel row over one source row: pAcc[j] = (or +=) sum_i w[i] pSrc[j+i].
inline void ownpr_Filter_16s(const std::int16_t* pSrc, std::int32_t* pAcc, const std::int16_t* pTaps,
                             int len, int kernelWidth, int accumulate) {
  const std::int16_t* s[1] = {pSrc};
  const std::int16_t* t[1] = {pTaps};
  if (kernelWidth == 3)
    intk::tapRows<3>(s, t, 1, pAcc, len, 3, accumulate != 0);
  else if (kernelWidth == 5)
    intk::tapRows<5>(s, t, 1, pAcc, len, 5, accumulate != 0);
  else
    intk::tapRows<0>(s, t, 1, pAcc, len, kernelWidth, accumulate != 0);
}

// Whole K x K x K window sums of a row (written, never added to): plane P
// row r reads planes[P] + r srcRowStep (elements) with table row r of
// plane table P (16 (K + 1) / 2 int16 per row).
template <int K>
inline void windowRows(const std::int16_t* const* planes, std::ptrdiff_t srcRowStep, std::int32_t* pAcc,
                       const std::int16_t* const* tabs, int len) {
  const std::int16_t* s[K * K];
  const std::int16_t* t[K * K];
  for (int p = 0; p < K; ++p)
    for (int r = 0; r < K; ++r) {
      s[K * p + r] = planes[p] + r * srcRowStep;
      t[K * p + r] = tabs[p] + 8 * ((K + 1) / 2) * r;
    }
  intk::tapRows<K>(s, t, K * K, pAcc, len, K, false);
}

inline void ownpr_Filter3x3x3_16s(const std::int16_t* pSrc0, const std::int16_t* pSrc1,
                                  const std::int16_t* pSrc2, std::ptrdiff_t srcRowStep, std::int32_t* pAcc,
                                  const std::int16_t* pTaps0, const std::int16_t* pTaps1,
                                  const std::int16_t* pTaps2, int len) {
  const std::int16_t* planes[3] = {pSrc0, pSrc1, pSrc2};
  const std::int16_t* tabs[3] = {pTaps0, pTaps1, pTaps2};
  windowRows<3>(planes, srcRowStep, pAcc, tabs, len);
}

inline void ownpr_Filter5x5x5_16s(const std::int16_t* pSrc0, const std::int16_t* pSrc1,
                                  const std::int16_t* pSrc2, const std::int16_t* pSrc3,
                                  const std::int16_t* pSrc4, std::ptrdiff_t srcRowStep, std::int32_t* pAcc,
                                  const std::int16_t* pTaps0, const std::int16_t* pTaps1,
                                  const std::int16_t* pTaps2, const std::int16_t* pTaps3,
                                  const std::int16_t* pTaps4, int len) {
  const std::int16_t* planes[5] = {pSrc0, pSrc1, pSrc2, pSrc3, pSrc4};
  const std::int16_t* tabs[5] = {pTaps0, pTaps1, pTaps2, pTaps3, pTaps4};
  windowRows<5>(planes, srcRowStep, pAcc, tabs, len);
}

// Row of sums to 16s: shift != 0 rounds s / 2^shift half to even (wrapping
// additions), else factor != 1 multiplies in single precision and rounds in
// the caller's mode, else plain saturation.
inline void ownpr_Convert_32s16s(const std::int32_t* pSrc, std::int16_t* pDst, int shift, int len,
                                 float factor) {
  const hn::ScalableTag<std::int32_t> d;
  const hn::Rebind<std::int16_t, decltype(d)> dh;
  const hn::Rebind<float, decltype(d)> df;
  const int N = static_cast<int>(hn::Lanes(d));
  int j = 0;
  std::int16_t out[hn::MaxLanes(dh)];
  if (shift != 0) {
    const std::uint32_t half = (1u << (shift - 1)) - 1u;
    const auto vh = hn::Set(d, static_cast<std::int32_t>(half)), one = hn::Set(d, 1);
    for (; j + N <= len; j += N) {
      const auto s = hn::LoadU(d, pSrc + j);
      const auto t = hn::Add(hn::Add(s, vh), hn::And(hn::ShiftRightSame(s, shift), one));
      hn::StoreU(hn::DemoteTo(dh, hn::ShiftRightSame(t, shift)), dh, out);
      std::memcpy(pDst + j, out, sizeof(std::int16_t) * N);
    }
    for (; j < len; ++j) {
      const std::int32_t s = pSrc[j];
      const std::uint32_t t = static_cast<std::uint32_t>(s) + half + ((static_cast<std::uint32_t>(s) >> shift) & 1u);
      const std::int16_t o = intk::sat16(static_cast<std::int32_t>(t) >> shift);
      std::memcpy(pDst + j, &o, 2);
    }
  } else if (factor != 1.0f) {
    const auto vf = hn::Set(df, factor), lo = hn::Set(df, -32768.0f), hi = hn::Set(df, 32767.0f);
    for (; j + N <= len; j += N) {
      const auto p = hn::Min(hn::Max(hn::Mul(hn::ConvertTo(df, hn::LoadU(d, pSrc + j)), vf), lo), hi);
      // NearestInt converts in the current MXCSR mode, as nearbyint does below.
      hn::StoreU(hn::DemoteTo(dh, hn::NearestInt(p)), dh, out);
      std::memcpy(pDst + j, out, sizeof(std::int16_t) * N);
    }
    for (; j < len; ++j) {
      float p = static_cast<float>(pSrc[j]) * factor;
      p = p < -32768.0f ? -32768.0f : p > 32767.0f ? 32767.0f : p;
      const std::int16_t o = static_cast<std::int16_t>(std::nearbyint(p));
      std::memcpy(pDst + j, &o, 2);
    }
  } else {
    for (; j + N <= len; j += N) {
      hn::StoreU(hn::DemoteTo(dh, hn::LoadU(d, pSrc + j)), dh, out);
      std::memcpy(pDst + j, out, sizeof(std::int16_t) * N);
    }
    for (; j < len; ++j) {
      const std::int16_t o = intk::sat16(pSrc[j]);
      std::memcpy(pDst + j, &o, 2);
    }
  }
}

}  // namespace ovk::volume::filter

#endif
