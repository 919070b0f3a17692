// Decimation of one-channel 8u images by 1/2, 3/5, 2/3, 7/10 or 3/4 along
// rows or columns. Every group of r source pixels gives q destination pixels,
// one per phase; phase p of group g sums its fixed taps (units of 1/256, each
// phase summing to 256) over source pixels r g + o_p + t, adds 128, shifts
// right by 8 and clamps to 0 ... 255. No border is built: the taps reach up
// to four pixels before the region and a few beyond its last whole group,
// and only those pixels are read. All sums are exact integers, so the
// vector grouping the compiler picks never changes a result.
#include <cstdint>

#include "image/filter/periphery.h"

namespace ovk::image::filter {

namespace {

struct Phase {
  int offset;
  int length;
  int taps[10];
};

struct Fraction {
  int q, r;
  Phase phase[7];
};

constexpr Fraction kFractions[] = {
    {1, 2, {{-4, 10, {2, -6, -15, 33, 114, 114, 33, -15, -6, 2}}}},
    {3,
     5,
     {{-4, 9, {1, -2, -18, 49, 151, 92, -10, -9, 2}},
      {-2, 9, {2, -9, -10, 92, 151, 49, -18, -2, 1}},
      {0, 8, {1, -16, 13, 130, 130, 13, -16, 1}}}},
    {2, 3, {{-3, 8, {2, -18, 27, 163, 102, -16, -5, 1}}, {-2, 8, {1, -5, -16, 102, 163, 27, -18, 2}}}},
    {7,
     10,
     {{-3, 8, {3, -17, 25, 171, 94, -20, -1, 1}},
      {-2, 8, {1, -5, -15, 119, 160, 7, -13, 2}},
      {0, 7, {2, -21, 46, 180, 70, -22, 1}},
      {1, 8, {2, -9, -6, 141, 141, -6, -9, 2}},
      {3, 7, {1, -22, 70, 180, 46, -21, 2}},
      {4, 8, {2, -13, 7, 160, 119, -15, -5, 1}},
      {5, 8, {1, -1, -20, 94, 171, 25, -17, 3}}}},
    {3,
     4,
     {{-3, 7, {2, -15, 22, 187, 81, -23, 2}},
      {-2, 8, {1, -4, -14, 145, 145, -14, -4, 1}},
      {0, 7, {2, -23, 81, 187, 22, -15, 2}}}},
};

constexpr int kFractionCount = sizeof(kFractions) / sizeof(kFractions[0]);

inline std::uint8_t finish(std::int32_t s) {
  const std::int32_t v = (s + 128) >> 8;
  return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Row kernel: each of the dst.height rows independently, phase by phase; a
// chunk of groups gathers one tap per pass (source stride r).
template <int F>
void ownpi_DecimatePolyphaseH(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize dst) {
  constexpr Fraction fr = kFractions[F];
  constexpr int kChunk = 256;
  const int groups = dst.width / fr.q;
  std::int32_t acc[kChunk];
  for (int y = 0; y < dst.height; ++y) {
    const std::uint8_t* s = pSrc + std::int64_t{y} * srcStep;
    std::uint8_t* d = pDst + std::int64_t{y} * dstStep;
    for (int g0 = 0; g0 < groups; g0 += kChunk) {
      const int n = groups - g0 < kChunk ? groups - g0 : kChunk;
      for (int p = 0; p < fr.q; ++p) {
        const Phase& ph = fr.phase[p];
        const std::uint8_t* sp = s + std::int64_t{g0} * fr.r + ph.offset;
        for (int g = 0; g < n; ++g) acc[g] = 0;
        for (int i = 0; i < ph.length; ++i) {
          const std::int32_t ti = ph.taps[i];
          const std::uint8_t* t = sp + i;
          for (int g = 0; g < n; ++g) acc[g] += ti * t[g * fr.r];
        }
        std::uint8_t* dp = d + std::int64_t{g0} * fr.q + p;
        for (int g = 0; g < n; ++g) dp[g * fr.q] = finish(acc[g]);
      }
    }
  }
}

// The column kernels sum most products in 16-bit lanes: the products of the
// largest taps (wide) go to 32-bit sums, all other products and the rounding
// 128 to one signed 16-bit sum. wideMask picks, largest first, just enough
// taps that the 16-bit part cannot leave its range; splitFits proves that for
// every phase, for any pixels and in any order of summation, so the 32-bit
// total is exact.
constexpr unsigned wideMask(const Phase& ph) {
  unsigned mask = 0;
  for (;;) {
    int rest = 0, best = -1;
    for (int i = 0; i < ph.length; ++i) {
      if (mask >> i & 1u) continue;
      if (ph.taps[i] > 0) rest += ph.taps[i];
      if (best < 0 || ph.taps[i] > ph.taps[best]) best = i;
    }
    if (rest * 255 + 128 <= 32767 || best < 0) return mask;
    mask |= 1u << best;
  }
}
constexpr bool splitFits() {
  for (const Fraction& fr : kFractions)
    for (int p = 0; p < fr.q; ++p) {
      const Phase& ph = fr.phase[p];
      const unsigned mask = wideMask(ph);
      int pos = 0, neg = 0;
      for (int i = 0; i < ph.length; ++i) {
        if (mask >> i & 1u) {
          continue;
        } else if (ph.taps[i] > 0) {
          pos += ph.taps[i];
        } else {
          neg += ph.taps[i];
        }
      }
      if (pos * 255 + 128 > 32767 || neg * 255 + 128 < -32768) return false;
    }
  return true;
}
static_assert(splitFits(), "a decimation phase overflows its 16-bit partial sums");

// One destination row from L source rows, every column, in chunks: each
// pass adds one source row's products into the 16-bit partial sums.
template <int L>
void sumRows(const std::uint8_t* const* rows, const int* taps, unsigned wide, std::uint8_t* d, int w) {
  constexpr int kChunk = 512;
  std::int32_t hi[kChunk];
  std::int16_t lo[kChunk];
  for (int x0 = 0; x0 < w; x0 += kChunk) {
    const int n = w - x0 < kChunk ? w - x0 : kChunk;
    for (int x = 0; x < n; ++x) {
      hi[x] = 0;
      lo[x] = 128;
    }
    for (int i = 0; i < L; ++i) {
      const std::uint8_t* ri = rows[i] + x0;
      if (wide >> i & 1u) {
        const std::int32_t ti = taps[i];
        for (int x = 0; x < n; ++x) hi[x] += ti * ri[x];
      } else {
        const auto ti = static_cast<std::int16_t>(taps[i]);
        for (int x = 0; x < n; ++x) lo[x] = static_cast<std::int16_t>(lo[x] + ti * ri[x]);
      }
    }
    for (int x = 0; x < n; ++x) {
      const std::int32_t v = (hi[x] + std::int32_t{lo[x]}) >> 8;
      d[x0 + x] = static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
}

using SumRows = void (*)(const std::uint8_t* const*, const int*, unsigned, std::uint8_t*, int);
constexpr SumRows kSumRows[] = {sumRows<7>, sumRows<8>, sumRows<9>, sumRows<10>};

// Column kernel: destination row g q + p from source rows r g + o_p + t,
// all columns at once.
template <int F>
void ownpi_DecimatePolyphaseV(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize dst) {
  constexpr Fraction fr = kFractions[F];
  const int groups = dst.height / fr.q;
  const int w = dst.width;
  for (int g = 0; g < groups; ++g) {
    for (int p = 0; p < fr.q; ++p) {
      const Phase& ph = fr.phase[p];
      const std::uint8_t* rows[10];
      for (int i = 0; i < ph.length; ++i)
        rows[i] = pSrc + (std::int64_t{g} * fr.r + ph.offset + i) * srcStep;
      std::uint8_t* d = pDst + (std::int64_t{g} * fr.q + p) * dstStep;
      kSumRows[ph.length - 7](rows, ph.taps, wideMask(ph), d, w);
    }
  }
}

using Kernel = void (*)(const std::uint8_t*, int, std::uint8_t*, int, ImageSize);

constexpr Kernel kRowKernels[] = {ownpi_DecimatePolyphaseH<0>, ownpi_DecimatePolyphaseH<1>,
                                  ownpi_DecimatePolyphaseH<2>, ownpi_DecimatePolyphaseH<3>,
                                  ownpi_DecimatePolyphaseH<4>};
constexpr Kernel kColumnKernels[] = {ownpi_DecimatePolyphaseV<0>, ownpi_DecimatePolyphaseV<1>,
                                     ownpi_DecimatePolyphaseV<2>, ownpi_DecimatePolyphaseV<3>,
                                     ownpi_DecimatePolyphaseV<4>};

}  // namespace

StatusCode decimateFilter(const std::uint8_t* pSrc, int srcStep, ImageSize roi, std::uint8_t* pDst, int dstStep,
                          int fraction, bool columns) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (srcStep <= 0 || dstStep <= 0) return StatusBadStep;
  if (roi.width <= 0 || roi.height <= 0) return StatusBadSize;
  if (static_cast<unsigned>(fraction) >= static_cast<unsigned>(kFractionCount)) return StatusBadDecimationFraction;
  const Fraction& fr = kFractions[fraction];
  ImageSize dst = roi;
  if (columns) dst.height = fr.q * (roi.height / fr.r);
  else dst.width = fr.q * (roi.width / fr.r);
  if (dst.width > 0 && dst.height > 0) (columns ? kColumnKernels : kRowKernels)[fraction](pSrc, srcStep, pDst, dstStep, dst);
  return StatusOk;
}

}  // namespace ovk::image::filter
