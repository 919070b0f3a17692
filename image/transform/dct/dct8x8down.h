// Downscaling inverses of the 16-bit 8x8 DCT: a 2x2 or 4x4 block whose
// pixels are the means of 4x4 or 2x2 neighbourhoods of the full inverse, with
// the averaging folded into the row coefficients and the same fixed
// arithmetic as the full transform. They read every coefficient they use
// before writing, so in-place results land in the block's first elements.
#ifndef OVK_IMAGE_TRANSFORM_DCT_DCT8X8DOWN_H
#define OVK_IMAGE_TRANSFORM_DCT_DCT8X8DOWN_H

#include "image/transform/dct/dct8x8.h"

namespace ovk::image::dct {

// Computes reduced-size inverse DCTs in two passes: each row of coefficients becomes 2 or 4
// partial sums, then a column pass with tangent factors turns these into pixels. Coefficients
// whose cosine averages to zero over the merged pixels are left out of both passes. The second
// pass reads only the local array filled by the first, and just the first 4 or 16 output elements
// are written.
inline void dct_8x8To2x2_inv_16s(const i16* in, i16* out) {
  // Indices 2, 4 and 6 are absent because those cosines sum to zero over each half of eight
  // samples.
  constexpr int kRows[5] = {0, 1, 3, 5, 7};
  // The last entry is the rounding added before the shift by 12. In row 0 it includes 65536, which
  // becomes 16 after that shift and 64 after the two doublings of y[0], half of the final divisor
  // 128.
  constexpr i32 kSet[5][6] = {{16384, 14846, 5213, 3483, 2953, 67072},
                              {22725, 20592, 7231, 4832, 4096, 5802},
                              {19266, 17457, 6130, 4096, 3472, 3408},
                              {19266, 17457, 6130, 4096, 3472, 910},
                              {22725, 20592, 7231, 4832, 4096, 746}};
  i16 lr[2][8] = {};
  for (int i = 0; i < 5; ++i) {
    const i16* w = in + 8 * kRows[i];
    const std::int64_t e = kSet[i][0], a = kSet[i][1], b = kSet[i][2], c = kSet[i][3], d = kSet[i][4];
    const i32 D0 = wrap(e * w[0] + a * w[1] - b * w[3] + c * w[5] - d * w[7]);
    // Mirroring left to right flips the sign of odd cosines, so the right half differs from the
    // left only in the signs of those terms.
    const i32 D1 = wrap(e * w[0] - a * w[1] + b * w[3] - c * w[5] + d * w[7]);
    lr[0][kRows[i]] = sat16(wrap(std::int64_t(D0) + kSet[i][5]) >> 12);
    lr[1][kRows[i]] = sat16(wrap(std::int64_t(D1) + kSet[i][5]) >> 12);
  }
  i16 top[2], bottom[2];
  for (int h = 0; h < 2; ++h) {
    const i16* y = lr[h];
    // kT3m is the wanted factor times 65536, less 65536, since 43790 does not fit a signed 16-bit
    // lane; adding y back restores a factor of about 0.668.
    const i16 a3 = add(mulh(y[3], kT3m), y[3]), a5 = add(mulh(y[5], kT3m), y[5]);
    const i16 b1 = add(a5, y[3]), b5 = sub(y[5], a3);
    const i16 b3 = add(y[1], mulh(y[7], kT1)), b4 = sub(mulh(y[1], kT1), y[7]);
    const i16 j = add(add(b4, b5), add(b3, b1)), b7 = sub(b3, b1);
    const i16 k = add(mulh(b7, kK4m), b7), s = add(j, add(k, k));
    i16 x = add(y[0], y[0]);
    x = add(x, x);
    // If the only nonzero coefficient is in[0] = 64, y[0] is (1048576 + 67072) >> 12 = 272, x is
    // 1088, and all four pixels come out as 8.
    top[h] = i16(add(x, s) >> 7);
    bottom[h] = i16(sub(x, s) >> 7);
  }
  out[0] = top[0], out[1] = top[1], out[2] = bottom[0], out[3] = bottom[1];
}

inline void dct_8x8To4x4_inv_16s(const i16* in, i16* out) {
  // Index 4 is skipped in both directions: its cosine cancels within each merged pair of samples.
  constexpr int kRows[7] = {0, 1, 2, 3, 5, 6, 7};
  constexpr i32 kSet[7][12] = {
      {16384, 15137, 6270, 20995, 7373, -4926, -4176, 8697, -17799, 11893, -1730, 66560},
      {22725, 20995, 8697, 29121, 10226, -6833, -5793, 12063, -24688, 16496, -2399, 5802},
      {21407, 19777, 8192, 27432, 9633, -6436, -5457, 11363, -23256, 15539, -2260, 4520},
      {19266, 17799, 7373, 24688, 8669, -5793, -4911, 10226, -20929, 13985, -2034, 3408},
      {19266, 17799, 7373, 24688, 8669, -5793, -4911, 10226, -20929, 13985, -2034, 910},
      {21407, 19777, 8192, 27432, 9633, -6436, -5457, 11363, -23256, 15539, -2260, 1024},
      {22725, 20995, 8697, 29121, 10226, -6833, -5793, 12063, -24688, 16496, -2399, 746}};
  i16 v[8][4] = {};
  for (int i = 0; i < 7; ++i) {
    const i16* w = in + 8 * kRows[i];
    const i32* k = kSet[i];
    const std::int64_t A = k[0], B = k[1], G = k[2];
    const i32 E0 = wrap(A * w[0] + B * w[2] - G * w[6]), E1 = wrap(A * w[0] - B * w[2] + G * w[6]);
    const i32 O0 = wrap(std::int64_t(k[3]) * w[1] + std::int64_t(k[4]) * w[3] + std::int64_t(k[5]) * w[5] +
                        std::int64_t(k[6]) * w[7]);
    const i32 O1 = wrap(std::int64_t(k[7]) * w[1] + std::int64_t(k[8]) * w[3] + std::int64_t(k[9]) * w[5] +
                        std::int64_t(k[10]) * w[7]);
    const std::int64_t R = k[11];
    i16* r = v[kRows[i]];
    r[0] = sat16(wrap(std::int64_t(wrap(std::int64_t(E0) + O0)) + R) >> 12);
    r[1] = sat16(wrap(std::int64_t(wrap(std::int64_t(E1) + O1)) + R) >> 12);
    r[2] = sat16(wrap(std::int64_t(wrap(std::int64_t(E1) - O1)) + R) >> 12);
    r[3] = sat16(wrap(std::int64_t(wrap(std::int64_t(E0) - O0)) + R) >> 12);
  }
  i16 res[16];
  for (int c = 0; c < 4; ++c) {
    const i16 y0 = v[0][c], y1 = v[1][c], y2 = v[2][c], y3 = v[3][c], y5 = v[5][c], y6 = v[6][c], y7 = v[7][c];
    const i16 a3 = add(mulh(y3, kT3m), y3), a5 = add(mulh(y5, kT3m), y5);
    const i16 b1 = add(a5, y3), b5 = sub(y5, a3);
    const i16 b3 = add(y1, mulh(y7, kT1)), b4 = sub(mulh(y1, kT1), y7);
    const i16 j1 = add(b3, b1), b7 = sub(b3, b1), j4 = add(b4, b5), b6 = sub(b4, b5);
    // Sum of the even parts of two adjacent rows of the full inverse, so that P covers rows 0 and
    // 1 and Q covers rows 2 and 3 with no separate averaging step.
    const i16 u = add(add(y2, mulh(y6, kT2)), sub(mulh(y2, kT2), y6));
    const i16 cc = sub(b7, b6), g = add(b7, b6);
    const i16 m = add(j4, add(mulh(cc, kK4m), cc)), n = add(add(mulh(g, kK4m), g), j1);
    const i16 x = add(y0, y0), P = add(x, u), Q = sub(x, u);
    res[0 * 4 + c] = i16(add(P, n) >> 6);
    res[1 * 4 + c] = i16(add(Q, m) >> 6);
    res[2 * 4 + c] = i16(sub(Q, m) >> 6);
    res[3 * 4 + c] = i16(sub(P, n) >> 6);
  }
  for (int i = 0; i < 16; ++i) out[i] = res[i];
}

}  // namespace ovk::image::dct

#endif
