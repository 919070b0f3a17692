// Row-range forward FFT, conjugation, window energies and tile divisions of
// the template matching.
#include "image/norm/match_plane.h"

#include <cmath>
#include <cstring>

#include "image/transform/fft2d/driver.h"

namespace ovk {

namespace {

using image::transform2d::align64;
using image::transform2d::Spec2D;

// The index counts floats, not bytes, and is 64-bit so that row times step does not overflow on
// large planes.
float ldP(const float* p, std::int64_t i) { return loadAt(p, i); }
void stP(float* p, std::int64_t i, float v) { storeAt(p, i, v); }

}  // namespace

// Transforms the rows from pSrc into pDst, then works on the columns of pDst in place. After the
// row pass column 0 and the last column hold real values and the columns between hold re, im
// pairs: for w = 8 columns 0 and 7 are real and the pairs are (1,2), (3,4), (5,6).
StatusCode owniFFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const void* pSpec,
                                      std::uint8_t* pBuffer, int firstRow, int endRow) {
  if (!pSpec || !pBuffer) return StatusNullPointer;
  Spec2D s;
  // The header is copied out before any field is used, and a specId other than 28 is refused
  // before its table pointers are followed.
  std::memcpy(&s, align64(pSpec), sizeof s);
  if (s.specId != 28) return StatusSpecMismatch;
  if (!pSrc || !pDst) return StatusNullPointer;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  // The plane size comes from the spec alone, as powers of two: sizeA = 5 gives w = 32.
  const std::int64_t w = std::int64_t(1) << s.sizeA, h = std::int64_t(1) << s.sizeB;
  const auto* rowSpec = static_cast<const FftSpec*>(s.rowReal);
  // A null colReal means the row spec also serves the real columns, which fits only when both
  // lengths are equal.
  const auto* colReal = static_cast<const FftSpec*>(s.colReal ? s.colReal : s.rowReal);
  const auto* colCplx = static_cast<const FftSpec*>(s.colCplx);
  std::uint8_t* b = align64(pBuffer);
  auto srow = [&](std::int64_t y) {
    return reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(pSrc) + srcStep * y);
  };
  auto drow = [&](std::int64_t y) { return reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(pDst) + dstStep * y); };

  if (h == 1) return ovksFFTFwd_RToPack_32f(pSrc, pDst, rowSpec, b);
  float* col = reinterpret_cast<float*>(b);
  if (w == 1) {
    // Steps of 4 bytes make the single column contiguous, so it needs no gathering; otherwise it
    // passes through col, with the work area of the 1-D transform behind its h floats.
    if (srcStep == 4 && dstStep == 4) return ovksFFTFwd_RToPack_32f(pSrc, pDst, colReal, b);
    for (std::int64_t y = 0; y < h; ++y) col[y] = ldP(srow(y), 0);
    if (StatusCode st = ovksFFTFwd_RToPack_32f(col, col, colReal, b + 4 * h)) return st;
    for (std::int64_t y = 0; y < h; ++y) stP(drow(y), 0, col[y]);
    return StatusOk;
  }
  const std::int64_t r0 = firstRow, r1 = endRow < h ? endRow : h;
  // The whole buffer is free as row work here, because no column has been gathered into it yet.
  for (std::int64_t y = r0; y < r1; ++y)
    if (StatusCode st = ovksFFTFwd_RToPack_32f(srow(y), drow(y), rowSpec, b)) return st;

  // Rows outside the range were not written by the row pass, so pDst may hold anything there and
  // zeros are fed instead. All h results are stored, since a column transform spreads energy over
  // every row.
  auto realColumn = [&](std::int64_t c) -> StatusCode {
    for (std::int64_t y = 0; y < h; ++y) col[y] = y >= r0 && y < r1 ? ldP(drow(y), c) : 0.0f;
    if (StatusCode st = ovksFFTFwd_RToPack_32f(col, col, colReal, b + 4 * h)) return st;
    for (std::int64_t y = 0; y < h; ++y) stP(drow(y), c, col[y]);
    return StatusOk;
  };
  if (StatusCode st = realColumn(0)) return st;
  // Complex columns (float columns 2u - 1, 2u), eight at a time.
  const std::int64_t pairs = (w - 1) / 2;
  auto* v = reinterpret_cast<Complex32f*>(b);
  // Eight columns of h complex values of 8 bytes take 64 * h bytes; the transform's work area
  // starts right behind them.
  std::uint8_t* work = b + 64 * h;
  for (std::int64_t u = 0; u < pairs; u += 8) {
    // For w = 32 there are 15 pairs, handled as one block of 8 and one of 7.
    const int n = static_cast<int>(pairs - u < 8 ? pairs - u : 8);
    for (int k = 0; k < n; ++k) {
      Complex32f* vk = v + k * h;
      const std::int64_t c = 2 * (u + k) + 1;
      for (std::int64_t y = 0; y < h; ++y) {
        if (y >= r0 && y < r1) {
          const float* row = drow(y);
          vk[y].re = ldP(row, c);
          vk[y].im = ldP(row, c + 1);
        } else {
          vk[y].re = 0.0f;
          vk[y].im = 0.0f;
        }
      }
      if (StatusCode st = ovksFFTFwd_CToC_32fc(vk, vk, colCplx, work)) return st;
    }
    // Stored row by row, so each destination row is visited once per block and not once per
    // column.
    for (std::int64_t y = 0; y < h; ++y) {
      float* row = drow(y);
      for (int k = 0; k < n; ++k) {
        const std::int64_t c = 2 * (u + k) + 1;
        stP(row, c, v[k * h + y].re);
        stP(row, c + 1, v[k * h + y].im);
      }
    }
  }
  // Here w is a power of two above 1, so this is the Nyquist column, distinct from column 0 and
  // real after the row pass.
  if (w % 2 == 0)
    if (StatusCode st = realColumn(w - 1)) return st;
  return StatusOk;
}

void owniRCPack2DConj_32f_C1IR(float* pSrcDst, int step, ImageSize size) {
  const int w = size.width, h = size.height;
  // Toggles the sign bit directly, so zeros change sign too and no value is rounded.
  auto flip = [&](int y, int x) {
    float* row = reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(pSrcDst) + static_cast<std::int64_t>(step) * y);
    std::uint32_t bits;
    const float v = ldP(row, x);
    std::memcpy(&bits, &v, sizeof bits);
    bits ^= 0x80000000u;
    float o;
    std::memcpy(&o, &bits, sizeof o);
    stP(row, x, o);
  };
  if (w >= 1 && h >= 3) {
    // Column 0, and the last one for even w, are packed downwards: imaginary parts sit in rows 2,
    // 4 and so on. With h = 8 rows 2, 4, 6 flip and row 7 is real; with h = 5 rows 2 and 4 flip.
    const int last = h % 2 == 0 ? h - 2 : h - 1;
    for (int y = 2; y <= last; y += 2) {
      flip(y, 0);
      if (w % 2 == 0 && w > 1) flip(y, w - 1);
    }
  }
  if (w >= 3) {
    // Counts the imaginary columns: w = 8 gives 3 (columns 2, 4, 6), w = 5 gives 2 (columns 2, 4),
    // w = 3 gives 1.
    const int p = ((w > 4 ? w : 4) - 3) / 2 + 1;
    for (int y = 0; y < h; ++y)
      for (int k = 1; k <= p; ++k) flip(y, 2 * k);
  }
}

namespace {

// Running window sums over the plane in double: E of the squares (every
// square added by a fused multiply-add, every entering-minus-leaving
// difference by a fused multiply-subtract) and, with kMean, M of the values.
// kFull clips the windows to the tile region (values beyond it count as 0).
// out(x, y, E, M) receives each result pixel. The column sums sE and sM sit
// in the caller's work buffer at any byte address.
template <bool kMean, bool kFull, class Out>
void windowSums(const float* plane, int ps, ImageSize tpl, ImageSize roi, double* sE, double* sM, Out out) {
  const int tw = tpl.width, th = tpl.height, cw = roi.width, ch = roi.height;
  // An empty window has zero sums; returning early also keeps the slides below from indexing with
  // tw - 1 = -1.
  if (tw < 1 || th < 1) {
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) out(x, y, 0.0, 0.0);
    return;
  }
  // Without kFull nothing is clipped, so the plane must hold ch + th - 1 rows and cw + tw - 1
  // columns: 5 results with tw = 3 read columns 0 to 6.
  auto val = [&](std::int64_t r, std::int64_t c) -> double {
    if constexpr (kFull) {
      if (r >= ch || c >= cw) return 0.0;
    }
    return ldP(plane, r * ps + c);
  };
  // The values are floats widened to double, so lv * lv is exact, the difference is rounded once,
  // and equal finite values cancel to 0.
  auto sqDiff = [](double en, double lv) { return std::fma(en, en, -(lv * lv)); };
  double e = 0.0, m = 0.0;
  for (int j = 0; j < th; ++j)
    for (int i = 0; i < tw; ++i) {
      const double v = val(j, i);
      e = std::fma(v, v, e);
      if constexpr (kMean) m += v;
    }
  storeAt(sE, 0, e);
  if constexpr (kMean) storeAt(sM, 0, m);
  out(0, 0, e, m);
  // Row 0 slides right by adding column x + tw - 1 and dropping column x - 1. It also seeds sE and
  // sM, which from then on hold the sums of the previous row for each x.
  for (int x = 1; x < cw; ++x) {
    for (int j = 0; j < th; ++j) {
      const double en = val(j, x + tw - 1), lv = val(j, x - 1);
      e += sqDiff(en, lv);
      if constexpr (kMean) m += en - lv;
    }
    storeAt(sE, x, e);
    if constexpr (kMean) storeAt(sM, x, m);
    out(x, 0, e, m);
  }
  for (int y = 1; y < ch; ++y) {
    const std::int64_t ey = y + th - 1, ly = y - 1;
    // r and rm hold the change of the window sums from row y - 1 to row y, summed in full for x =
    // 0 only.
    double r = 0.0, rm = 0.0;
    for (int i = 0; i < tw; ++i) {
      const double en = val(ey, i), lv = val(ly, i);
      r += sqDiff(en, lv);
      if constexpr (kMean) rm += en - lv;
    }
    const double e0 = loadAt(sE, 0) + r;
    storeAt(sE, 0, e0);
    double m0 = 0.0;
    if constexpr (kMean) m0 = loadAt(sM, 0) + rm, storeAt(sM, 0, m0);
    out(0, y, e0, m0);
    for (int x = 1; x < cw; ++x) {
      // Moving right changes r by four corners: a and b from the entering row, c and d from the
      // leaving one. With tw = 3, th = 2, the pixel x = 1, y = 1 reads (row 2, column 3), (2, 0),
      // (0, 3) and (0, 0). The cost per pixel thus does not depend on the window size.
      const double a = val(ey, x + tw - 1), b = val(ey, x - 1), c = val(ly, x + tw - 1), d = val(ly, x - 1);
      r = std::fma(a, a, r);
      r = std::fma(-b, b, r);
      r = std::fma(-c, c, r);
      r = std::fma(d, d, r);
      const double ex = loadAt(sE, x) + r;
      storeAt(sE, x, ex);
      double mx = 0.0;
      if constexpr (kMean) {
        rm += ((a - b) - c) + d;
        mx = loadAt(sM, x) + rm;
        storeAt(sM, x, mx);
      }
      out(x, y, ex, mx);
    }
  }
}

template <bool kFull>
void autoCorr(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
              double* pScratch, const float* pThreshold, const float* pNorm) {
  const float thr = *pThreshold, q = *pNorm;
  // No mean is kept, so the null sM is never touched and pScratch needs roi.width doubles. With a
  // threshold of 0 or more, a running sum that rounding left below zero becomes 0 before the root.
  windowSums<false, kFull>(pPlane, planeStep, tpl, roi, pScratch, nullptr, [&](int x, int y, double e, double) {
    float v = static_cast<float>(e);
    if (v < thr) v = 0.0f;
    stP(pDen, static_cast<std::int64_t>(y) * denStep + x, std::sqrt(v) * q);
  });
}

template <bool kFull>
void denominator(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                 double* pScratch, int scratchOffset, const float* pThreshold, const float* pTplEnergy) {
  // The threshold is relative to the template energy, so it scales with et before the comparison.
  const float et = *pTplEnergy, thr = *pThreshold * et;
  const double invN = 1.0 / static_cast<double>(static_cast<std::int64_t>(tpl.width) * tpl.height);
  // The offset counts doubles and must be at least roi.width, or the M sums would overwrite the E
  // sums.
  windowSums<true, kFull>(pPlane, planeStep, tpl, roi, pScratch, pScratch + scratchOffset,
                          [&](int x, int y, double e, double m) {
                            // Energy about the mean, E - M^2/N: a window of 1 and 3 has E = 10, M
                            // = 4, N = 2 and gives 2; with et = 8 the stored value is sqrt(16) =
                            // 4, if 2 is not below thr.
                            float v = static_cast<float>(std::fma(-invN, m * m, e));
                            if (v < thr) v = 0.0f;
                            stP(pDen, static_cast<std::int64_t>(y) * denStep + x, std::sqrt(v * et));
                          });
}

template <bool kFull>
void autoSS(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
            double* pScratch) {
  // The raw energy is stored, without threshold or root.
  windowSums<false, kFull>(pPlane, planeStep, tpl, roi, pScratch, nullptr, [&](int x, int y, double e, double) {
    stP(pDen, static_cast<std::int64_t>(y) * denStep + x, static_cast<float>(e));
  });
}

}  // namespace

// planeStep and denStep count floats here and in the five entries below, whereas the two divisions
// take steps in bytes.
void owniAutoCorr_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                      double* pScratch, const float* pThreshold, const float* pNorm) {
  autoCorr<false>(pPlane, planeStep, tpl, pDen, denStep, roi, pScratch, pThreshold, pNorm);
}
void owniAutoCorrFull_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                          double* pScratch, const float* pThreshold, const float* pNorm) {
  autoCorr<true>(pPlane, planeStep, tpl, pDen, denStep, roi, pScratch, pThreshold, pNorm);
}
void owniDenominator_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                         double* pScratch, int scratchOffset, const float* pThreshold, const float* pTplEnergy) {
  denominator<false>(pPlane, planeStep, tpl, pDen, denStep, roi, pScratch, scratchOffset, pThreshold, pTplEnergy);
}
void owniDenominatorFull_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep,
                             ImageSize roi, double* pScratch, int scratchOffset, const float* pThreshold,
                             const float* pTplEnergy) {
  denominator<true>(pPlane, planeStep, tpl, pDen, denStep, roi, pScratch, scratchOffset, pThreshold, pTplEnergy);
}
void owniAutoSS_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                    double* pScratch) {
  autoSS<false>(pPlane, planeStep, tpl, pDen, denStep, roi, pScratch);
}
void owniAutoSSFull_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                        double* pScratch) {
  autoSS<true>(pPlane, planeStep, tpl, pDen, denStep, roi, pScratch);
}

StatusCode owniCCDiv_32f_C1IR(const float* pDen, int denStep, float* pSrcDst, int step, ImageSize roi) {
  bool zero = false;
  for (int y = 0; y < roi.height; ++y) {
    const float* d = match::srcRow(pDen, denStep, y);
    float* v = const_cast<float*>(match::srcRow(pSrcDst, step, y));
    for (int x = 0; x < roi.width; ++x) {
      const float den = ldP(d, x);
      // Negative zero matches too, while a NaN denominator goes on to the division. The loop runs
      // to the end after a zero, so the warning comes with a complete tile.
      if (den == 0.0f) {
        stP(v, x, 0.0f);
        zero = true;
      } else {
        stP(v, x, ldP(v, x) / den);
      }
    }
  }
  return zero ? StatusZeroDivisorMet : StatusOk;
}

StatusCode owniSDDiv_32f_C1IR(const float* pDen, int denStep, float* pSrcDst, int step, int width, int height) {
  for (int y = 0; y < height; ++y) {
    const float* d = match::srcRow(pDen, denStep, y);
    float* v = const_cast<float*>(match::srcRow(pSrcDst, step, y));
    for (int x = 0; x < width; ++x) {
      float den = ldP(d, x);
      // The negated test also catches NaN. The replacement is positive even for a tiny negative
      // divisor, and 0 over 0 gives 0 without any warning status.
      if (!(den > 0x1p-23f || den < -0x1p-23f)) den = 0x1p-23f;
      stP(v, x, ldP(v, x) / den);
    }
  }
  return StatusOk;
}

}  // namespace ovk
