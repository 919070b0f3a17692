// One-dimensional integer filter kernels over the footprint sum kernels of
// the integer-tap filter: a row kernel is a one-row footprint, a column
// kernel a one-column footprint whose rows are srcStep apart. Every path of
// those kernels gives the sums modulo 2^32, so the choice of path never
// changes a result. Taps are taken in groups of at most kTapGroup (the
// footprint kernels pair at most a fixed number of terms); later groups add.
#include "image/filter/int_rows.h"

#include <cstring>

#include "image/filter/int_filter.h"

namespace ovk::image::filter {
namespace {

constexpr int kTapGroup = 128;
constexpr int kSumChunk = 1024;

inline std::int16_t tapAt(const std::int16_t* table, std::int64_t block, int lane) {
  std::int16_t v;
  std::memcpy(&v, table + block * 8 + lane, sizeof v);
  return v;
}

// Tap k of a pair-tap table.
inline std::int16_t pairTap(const std::int16_t* table, int k) { return tapAt(table, k >> 1, k & 1); }

// Tap k of a two-row tap table of L taps: groups of 4 in five blocks each,
// then the last group (0, 2, 3 or 5 taps; all L taps when L is 3 or 5).
inline std::int16_t twoRowTap(const std::int16_t* table, int L, int k) {
  const int rest = L == 3 || L == 5 ? L : (L & 3) == 0 ? 0 : (L & 3) == 1 ? 5 : (L & 3);
  const int full = (L - rest) >> 2;
  const std::int64_t block = k < 4 * full ? 5 * (k >> 2) + (k & 3) : 5 * std::int64_t{full} + (k - 4 * full);
  // Block i of a group holds (g[i - 1], g[i]): tap i is its second value.
  return tapAt(table, block, 1);
}

// out[0 .. E) = (add ? out + : ) the footprint sums of rows for taps
// last[0], last[-1], ... (kw x kh of them), wrapping.
template <class S, int C>
void sumsInto(const S* const* rows, const std::int16_t* last, int kw, int kh, int E, std::int32_t* out, bool add) {
  const FootprintSums<S, C> sums(last, kw, kh);
  if (!add) {
    sums(rows, 0, E, out);
    return;
  }
  alignas(64) std::int32_t part[kSumChunk];
  for (int e = 0; e < E; e += kSumChunk) {
    const int m = E - e < kSumChunk ? E - e : kSumChunk;
    sums(rows, e, e + m, part);
    std::int32_t* o = out + e;
    for (int i = 0; i < m; ++i)
      o[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(o[i]) + static_cast<std::uint32_t>(part[i]));
  }
}

template <class S, int C>
void filterRow(const S* src, std::int32_t* dst, int len, const std::int16_t* table, int L, int accumulate) {
  if (len <= 0) return;
  std::int16_t rev[kTapGroup];
  for (int g0 = 0; g0 < L; g0 += kTapGroup) {
    const int n = L - g0 < kTapGroup ? L - g0 : kTapGroup;
    for (int k = 0; k < n; ++k) rev[n - 1 - k] = pairTap(table, g0 + k);
    const S* rows[1] = {src + static_cast<std::int64_t>(g0) * C};
    sumsInto<S, C>(rows, rev + n - 1, n, 1, len * C, dst, accumulate != 0 || g0 > 0);
  }
}

// Column sums of L rows from src with the taps tap(k).
template <class Tap>
void filterColumn(const std::uint8_t* src, int srcStep, std::int32_t* dst, int len, int L, const Tap& tap) {
  if (len <= 0) return;
  std::int16_t rev[kTapGroup];
  const std::uint8_t* rows[kTapGroup];
  for (int g0 = 0; g0 < L; g0 += kTapGroup) {
    const int n = L - g0 < kTapGroup ? L - g0 : kTapGroup;
    for (int k = 0; k < n; ++k) {
      rev[n - 1 - k] = tap(g0 + k);
      rows[k] = src + static_cast<std::int64_t>(g0 + k) * srcStep;
    }
    sumsInto<std::uint8_t, 1>(rows, rev + n - 1, 1, n, len, dst, g0 > 0);
  }
}

}  // namespace

void ownAFilterRow_8u_C1R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                          int kernelLen, int accumulate) {
  filterRow<std::uint8_t, 1>(pSrc, pDst, len, pTaps, kernelLen, accumulate);
}

void ownAFilterRow_8u_C3R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                          int kernelLen, int accumulate) {
  filterRow<std::uint8_t, 3>(pSrc, pDst, len, pTaps, kernelLen, accumulate);
}

void ownAFilterRow_8u_AC4R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                           int kernelLen, int accumulate) {
  filterRow<std::uint8_t, 4>(pSrc, pDst, len, pTaps, kernelLen, accumulate);
}

void ownAFilterRow_16s_C1R(const std::int16_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                           int kernelLen, int accumulate) {
  filterRow<std::int16_t, 1>(pSrc, pDst, len, pTaps, kernelLen, accumulate);
}

void ownAFilterColumn_8u_C1R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                             int kernelLen, int /*unused*/, int srcStep) {
  filterColumn(pSrc, srcStep, pDst, len, kernelLen, [&](int k) { return pairTap(pTaps, k); });
}

void ownBFilterColumn_8u_C1R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                             int kernelLen, int /*unused*/, int srcStep, int secondRowOffset) {
  const auto tap = [&](int k) { return twoRowTap(pTaps, kernelLen, k); };
  filterColumn(pSrc, srcStep, pDst, len, kernelLen, tap);
  auto* second = reinterpret_cast<std::int32_t*>(reinterpret_cast<std::uint8_t*>(pDst) + secondRowOffset);
  filterColumn(pSrc + srcStep, srcStep, second, len, kernelLen, tap);
}

}  // namespace ovk::image::filter
