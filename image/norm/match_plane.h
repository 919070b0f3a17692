// Planes of the transform-based template matching: zero-padding loaders, the
// forward 2-D real FFT told which rows may be non-zero, the spectrum
// conjugation, the window energies and denominators computed from a loaded
// plane, and the two tile divisions.
//
// Planes live in the caller's work buffer at whatever address it has, so
// every float of a plane is read and written through the element helpers.
#ifndef OVK_IMAGE_NORM_MATCH_PLANE_H
#define OVK_IMAGE_NORM_MATCH_PLANE_H

#include <cstdint>
#include <type_traits>

#include "ovki.h"
#include "ovks.h"
#include "ovktypes.h"
#include "signal/frame/element_at.h"

namespace ovk {

namespace match {

inline float* planeRow(float* p, std::int64_t stepFloats, std::int64_t y) { return p + stepFloats * y; }

template <class T>
inline const T* srcRow(const T* p, int step, std::int64_t y) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(p) + static_cast<std::int64_t>(step) * y);
}

// Row transfer of the loaders: the image library's copy or exact conversion.
inline void transfer(const float* s, int sStep, float* d, int dStep, ImageSize sz) { ovkiCopy_32f_C1R(s, sStep, d, dStep, sz); }
inline void transfer(const std::uint8_t* s, int sStep, float* d, int dStep, ImageSize sz) {
  ovkiConvert_8u32f_C1R(s, sStep, d, dStep, sz);
}
inline void transfer(const std::uint16_t* s, int sStep, float* d, int dStep, ImageSize sz) {
  ovkiConvert_16u32f_C1R(s, sStep, d, dStep, sz);
}
inline void transfer(const std::int16_t* s, int sStep, float* d, int dStep, ImageSize sz) {
  ovkiConvert_16s32f_C1R(s, sStep, d, dStep, sz);
}

inline void zeroRun(float* p, std::int64_t n) {
  while (n > 0) {
    const int k = n > (1 << 30) ? (1 << 30) : static_cast<int>(n);
    ovksZero_32f(p, k);
    p += k;
    n -= k;
  }
}

}  // namespace match

// Loads a region of C interleaved channels (converted to float) into the
// top-left corner of a dense W x H plane (row step W * C floats) and zeroes
// the rest. Requires w <= W and h <= H.
template <class T, int C>
inline void owniClipRectZeroTail(const T* pSrc, int srcStep, ImageSize srcSize, float* pDst, ImageSize dstSize) {
  const int l = srcSize.width * C, bigL = dstSize.width * C;
  const int step = bigL * 4;
  match::transfer(pSrc, srcStep, pDst, step, {l, srcSize.height});
  if (bigL > l) ovkiSet_32f_C1R(0.0f, pDst + l, step, {bigL - l, srcSize.height});
  if (dstSize.height > srcSize.height)
    match::zeroRun(pDst + static_cast<std::int64_t>(srcSize.height) * bigL,
                   static_cast<std::int64_t>(dstSize.height - srcSize.height) * bigL);
}

// Loads a one-channel region at plane position (sx, sy) of a dense W x H
// plane, dropping what does not fit, and zeroes every other plane element.
template <class T>
inline void owniShiftClipRectZeroTail(const T* pSrc, int srcStep, ImageSize srcSize, float* pDst, ImageSize dstSize,
                                      ImagePoint shift) {
  const int bigW = dstSize.width, bigH = dstSize.height, sx = shift.x, sy = shift.y;
  const int cw = srcSize.width < bigW - sx ? srcSize.width : bigW - sx;
  const int ch = srcSize.height < bigH - sy ? srcSize.height : bigH - sy;
  const int step = bigW * 4;
  if (sy > 0) match::zeroRun(pDst, static_cast<std::int64_t>(sy) * bigW);
  float* at = pDst + static_cast<std::int64_t>(sy) * bigW;
  if (sx > 0) ovkiSet_32f_C1R(0.0f, at, step, {sx, bigH - sy});
  if (cw > 0 && ch > 0) match::transfer(pSrc, srcStep, at + sx, step, {cw, ch});
  if (bigW - sx - cw > 0 && ch > 0) ovkiSet_32f_C1R(0.0f, at + sx + cw, step, {bigW - sx - cw, ch});
  if (bigH - sy > srcSize.height)
    match::zeroRun(at + static_cast<std::int64_t>(srcSize.height) * bigW,
                   static_cast<std::int64_t>(bigH - sy - srcSize.height) * bigW);
}

// Forward 2-D real FFT into the packed 2-D layout of a plane whose rows
// outside [firstRow, endRow) count as zero: those rows are neither read nor
// transformed, and the column transforms are fed zeros for them. Every
// column (and so every destination row) is written.
StatusCode owniFFTFwd_RToPack_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, const void* pSpec,
                                      std::uint8_t* pBuffer, int firstRow, int endRow);

// Complex conjugate of a packed 2-D spectrum, in place (sign bits flipped).
void owniRCPack2DConj_32f_C1IR(float* pSrcDst, int step, ImageSize size);

// Window sums of a plane (row step planeStep floats) for the cw x ch result
// pixels of a tile, windows tW x tH; see match_plane.cpp.
void owniAutoCorr_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                      double* pScratch, const float* pThreshold, const float* pNorm);
void owniAutoCorrFull_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                          double* pScratch, const float* pThreshold, const float* pNorm);
void owniDenominator_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                         double* pScratch, int scratchOffset, const float* pThreshold, const float* pTplEnergy);
void owniDenominatorFull_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep,
                             ImageSize roi, double* pScratch, int scratchOffset, const float* pThreshold,
                             const float* pTplEnergy);
void owniAutoSS_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                    double* pScratch);
void owniAutoSSFull_C1R(const float* pPlane, int planeStep, ImageSize tpl, float* pDen, int denStep, ImageSize roi,
                        double* pScratch);

// In place v / den; 0 where den compares equal to 0 (then the warning
// StatusZeroDivisorMet is returned).
StatusCode owniCCDiv_32f_C1IR(const float* pDen, int denStep, float* pSrcDst, int step, ImageSize roi);
// In place v / d with d replaced by 2^-23 unless |d| > 2^-23 (NaN included).
StatusCode owniSDDiv_32f_C1IR(const float* pDen, int denStep, float* pSrcDst, int step, int width, int height);

}  // namespace ovk

#endif
