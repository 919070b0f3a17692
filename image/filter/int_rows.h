// One-dimensional integer filter kernels: rows of signed 32-bit sums of
// 8u or 16s samples times 16-bit taps, along a row or down columns, for the
// integer-tap filter drivers. Each kernel forms the correlation
//   out[i] = sum over k of sample(i + k) * t[k]
// with the source pointer at the first sample of the first window; the
// caller orders the taps (a convolution passes them reversed). Products and
// sums wrap modulo 2^32 (a 16s pair of -32768 * -32768 products gives
// -2^31); nothing is rounded, scaled or saturated. The kernels check
// nothing: every bound below is the caller's.
//
// Tap tables, 16-byte blocks of eight 16-bit values:
// - pair taps: block j holds (t[2j], t[2j + 1]) four times, ceil(L / 2)
//   blocks; the second value of the last block of an odd L is never used.
// - two-row taps (ownBFilterColumn_8u_C1R only): the taps cut into groups,
//   one group of L when L is 3 or 5, else groups of 4 with a last group of
//   2, 3 or 5 (none when 4 divides L); a group g[0 .. n - 1] is n + 1 blocks,
//   block i holding (g[i - 1], g[i]) four times with g[-1] = g[n] = 0.
// Tables need no alignment here; source rows and sum rows need none either.
#ifndef OVK_IMAGE_FILTER_INT_ROWS_H
#define OVK_IMAGE_FILTER_INT_ROWS_H

#include <cstdint>

namespace ovk::image::filter {

// Row kernels: pDst[j] = sum over k < kernelLen of pSrc[j + c k] * t[k] for
// j < c len (c = 1, 3, 4 channels; all four channels of the AC4 form are
// filtered), stored when accumulate is 0, else added to pDst. They read
// pSrc[0 .. c (len + kernelLen - 1) - 1] and nothing else. kernelLen >= 2
// (the 16s form: >= 3), len >= 0.
void ownAFilterRow_8u_C1R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                          int kernelLen, int accumulate);
void ownAFilterRow_8u_C3R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                          int kernelLen, int accumulate);
void ownAFilterRow_8u_AC4R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                           int kernelLen, int accumulate);
void ownAFilterRow_16s_C1R(const std::int16_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                           int kernelLen, int accumulate);

// Column kernel: pDst[x] = sum over k < kernelLen of the byte at pSrc + x +
// k srcStep times t[k], x < len, always stored (the sixth argument is not
// read). kernelLen >= 3, len >= 0; reads columns 0 .. len - 1 of kernelLen
// rows.
void ownAFilterColumn_8u_C1R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                             int kernelLen, int unused, int srcStep);

// Two output rows from kernelLen + 1 source rows: the sums of the window at
// pSrc into pDst and those of the window one row lower into the row
// secondRowOffset bytes after pDst, len values each, stored (the sixth
// argument is not read). Two-row tap table; kernelLen >= 3, len >= 8. It
// writes exactly len values to each row and reads columns 0 .. len - 1.
void ownBFilterColumn_8u_C1R(const std::uint8_t* pSrc, std::int32_t* pDst, int len, const std::int16_t* pTaps,
                             int kernelLen, int unused, int srcStep, int secondRowOffset);

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_INT_ROWS_H
