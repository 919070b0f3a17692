// Exported eigenvalue maps of 8u and 32f images, plain (replicated border)
// and Border forms, and their buffer-size queries.
#include <cstdint>
#include <type_traits>

#include "ovkcv.h"
#include "ovki.h"
#include "vision/feature/eigen.h"

namespace ovk::vision::feature {
namespace {

// Runs the whole eigenvalue pipeline behind the exported functions: derivative filters, products,
// averaging, then the per-pixel solver. eigenEntry checks the arguments, splits the caller's
// buffer into planes and calls the stages in turn, stopping at the first filter that fails. Plane
// rows are rounded up to 16 elements, so 17 becomes 32, and eigenBufferSize repeats that layout
// arithmetic. The two must therefore change together, and callers must query the size with the
// same source type, region, aperture and window before running.
constexpr std::int64_t ceil16(std::int64_t n) { return (n + 15) & ~std::int64_t{15}; }

// Selects the derivative element type and the filter functions for a source type. Both tables are
// indexed by the kernel kind, so their order has to match the kind numbers.
template <class S>
struct EigenFilters {
  using G = std::conditional_t<std::is_same_v<S, std::uint8_t>, std::int16_t, float>;
  using Fn = StatusCode (*)(const S*, int, G*, int, ImageSize, MaskSizeCode, BorderType, S, std::uint8_t*);
  // Dx and Dy filters by kernel kind: Sobel, Scharr, negated Sobel.
  static constexpr Fn kDx[3] = {ovkiFilterSobelVertBorder_8u16s_C1R, ovkiFilterScharrVertMaskBorder_8u16s_C1R,
                                ovkiFilterSobelNegVertBorder_8u16s_C1R};
  // Kinds 0 and 2 share the same Dy filter; only Dx differs between them.
  static constexpr Fn kDy[3] = {ovkiFilterSobelHorizBorder_8u16s_C1R, ovkiFilterScharrHorizMaskBorder_8u16s_C1R,
                                ovkiFilterSobelHorizBorder_8u16s_C1R};
};
// The float filters take a float border value and write float planes, so they need a table of
// their own.
template <>
struct EigenFilters<float> {
  using G = float;
  using Fn = StatusCode (*)(const float*, int, float*, int, ImageSize, MaskSizeCode, BorderType, float, std::uint8_t*);
  static constexpr Fn kDx[3] = {ovkiFilterSobelVertBorder_32f_C1R, ovkiFilterScharrVertMaskBorder_32f_C1R,
                                ovkiFilterSobelNegVertBorder_32f_C1R};
  static constexpr Fn kDy[3] = {ovkiFilterSobelHorizBorder_32f_C1R, ovkiFilterScharrHorizMaskBorder_32f_C1R,
                                ovkiFilterSobelHorizBorder_32f_C1R};
};

// kVecs: the six-float eigen records, else the smaller eigenvalue;
// kBorder: the caller's border word and value, else replicated with 0.
template <class S, bool kVecs, bool kBorder>
StatusCode eigenEntry(const S* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int kind, int aperture,
                      int window, BorderType border, S value, std::uint8_t* pBuffer) {
  using F = EigenFilters<S>;
  using G = typename F::G;
  constexpr bool kFloat = std::is_same_v<S, float>;
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  const int W = roi.width, H = roi.height;
  if (W < 1 || H < 1) return StatusBadSize;
  // A pixel takes six floats or one, so W = 10 needs a destination step of at least 240 or 40
  // bytes.
  const std::int64_t outRow = (kVecs ? 24 : 4) * std::int64_t{W};
  // The casts keep both comparisons signed, so a negative step is rejected.
  if (srcStep < std::int64_t{W} * static_cast<int>(sizeof(S)) || dstStep < outRow) return StatusBadStep;
  if (dstStep % 4 != 0 || (kFloat && srcStep % 4 != 0)) return StatusStepNotElementMultiple;
  // This range test also protects the filter tables, which kind indexes directly.
  if (kind < 0 || kind > 2) return StatusBadArgument;
  // Kind 1, the Scharr pair, exists only for aperture 3.
  if ((aperture != 3 && aperture != 5) || (kind == 1 && aperture != 3)) return StatusBadSize;
  if (window != 3 && window != 5) return StatusBadSize;
  // Border kind for the averaging stage, kept apart from the caller's word that goes to the
  // derivative filters.
  int lowKind = BorderReplicate;
  if constexpr (kBorder) {
    const int k = border & 0xF;
    const bool known = k == BorderReplicate || k == BorderMirror || k == BorderNeutral || k == BorderConstant;
    // A word whose low four bits name no listed kind passes only when all four bits of 0xF0 are
    // set.
    if (static_cast<std::uint32_t>(border) > 0xFFF || (!known && (border & 0xF0) != 0xF0)) return StatusBadBorderType;
    // The averaging filter gets a bare kind without the side flags, because its inputs are the
    // internal product planes, which hold no image pixels around the region. When the word names
    // no listed kind, it mirrors instead.
    lowKind = known ? k : BorderMirror;
  } else {
    // The plain forms override whatever border arguments were passed.
    border = BorderReplicate;
    value = S{0};
  }
  // Aperture 3 shifts by 4 and gives 1 / 4080; aperture 5 shifts by 8 and gives 1 / 65280.
  float sigma = 1.0f / static_cast<float>(255 << (2 * aperture - 2));
  if (kind == 1) sigma *= 0.6125f;

  // P is a multiple of 16, so an int16 row takes a multiple of 32 bytes and a float row a multiple
  // of 64. Each plane therefore starts on a 32-byte boundary once base does.
  const std::int64_t P = ceil16(W), gBytes = static_cast<std::int64_t>(sizeof(G)) * P * H, fBytes = 4 * P * H;
  // Skips 0 to 31 bytes to reach the boundary: an address that is 5 modulo 32 moves by 27, and the
  // outer mask turns 32 into 0 for one already aligned.
  std::uint8_t* base = pBuffer + ((32 - (reinterpret_cast<std::uintptr_t>(pBuffer) & 31)) & 31);
  G* dx = reinterpret_cast<G*>(base);
  G* dy = reinterpret_cast<G*>(base + gBytes);
  float* xx = reinterpret_cast<float*>(base + 2 * gBytes);
  float* xy = reinterpret_cast<float*>(base + 2 * gBytes + fBytes);
  float* yy = reinterpret_cast<float*>(base + 2 * gBytes + 2 * fBytes);
  // The derivative and averaging filters run one after another, so they share this single work
  // area.
  std::uint8_t* work = base + 2 * gBytes + 3 * fBytes;
  const MaskSizeCode dmask = aperture == 3 ? Mask3x3 : Mask5x5, wmask = window == 3 ? Mask3x3 : Mask5x5;
  const int gStep = static_cast<int>(sizeof(G) * P), fStep = static_cast<int>(4 * P);
  // The derivative filters get the full border word, flags included, since they read the source
  // image itself.
  StatusCode st = F::kDx[kind](pSrc, srcStep, dx, gStep, roi, dmask, border, value, work);
  if (st != StatusOk) return st;
  st = F::kDy[kind](pSrc, srcStep, dy, gStep, roi, dmask, border, value, work);
  if (st != StatusOk) return st;
  eigenProducts(dx, dy, xx, yy, xy, static_cast<int>(P), roi);
  // The means go one plane down: xx into the derivative planes (a float
  // plane's bytes), xy into xx, yy into xy.
  float* means[3] = {reinterpret_cast<float*>(base), xx, xy};
  const float* prods[3] = {xx, xy, yy};
  // The order matters. The first pass overwrites dx and dy, which are finished with once the
  // products exist, and each later pass writes into the plane the previous pass has just read.
  // Running it backwards would destroy xy and xx before they were averaged.
  for (int i = 0; i < 3; ++i) {
    st = ovkiFilterLowpassBorder_32f_C1R(prods[i], fStep, means[i], fStep, roi, wmask, lowKind,
                                         static_cast<float>(value), work);
    if (st != StatusOk) return st;
  }
  // The means are stored as xx, xy, yy, while eigenMinValues expects xx, yy, xy, hence the swapped
  // indices. Only Scharr passes +1; both Sobel kinds pass -1.
  if constexpr (kVecs) eigenValues(means[0], means[1], means[2], fStep, pDst, dstStep, sigma, roi, kind == 1 ? 1 : -1);
  else eigenMinValues(means[0], means[2], means[1], fStep, pDst, dstStep, sigma, roi);
  return StatusOk;
}

// Computes one size that fits every kernel kind valid for the aperture, because the query isn't
// told which kind will run. *pSize is written only on success.
template <class S>
StatusCode eigenBufferSize(ImageSize roi, int aperture, int window, int* pSize) {
  constexpr bool kFloat = std::is_same_v<S, float>;
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if ((aperture != 3 && aperture != 5) || (window != 3 && window != 5)) return StatusBadSize;
  const DataTypeCode st = kFloat ? Type32f : Type8u, dt = kFloat ? Type32f : Type16s;
  const MaskSizeCode dmask = aperture == 3 ? Mask3x3 : Mask5x5;
  using Q = StatusCode (*)(ImageSize, MaskSizeCode, DataTypeCode, DataTypeCode, int, int*);
  const Q sobel[3] = {ovkiFilterSobelVertBorderGetBufferSize, ovkiFilterSobelNegVertBorderGetBufferSize,
                      ovkiFilterSobelHorizBorderGetBufferSize};
  const Q scharr[2] = {ovkiFilterScharrVertMaskBorderGetBufferSize, ovkiFilterScharrHorizMaskBorderGetBufferSize};
  // The work area is reused by each filter, so the largest single requirement is enough and the
  // sizes aren't added up.
  int need = 0, v = 0;
  for (Q q : sobel) {
    if (const StatusCode s = q(roi, dmask, st, dt, 1, &v); s != StatusOk) return s;
    need = v > need ? v : need;
  }
  // Scharr filters run only with aperture 3.
  if (aperture == 3)
    for (Q q : scharr) {
      if (const StatusCode s = q(roi, Mask3x3, st, dt, 1, &v); s != StatusOk) return s;
      need = v > need ? v : need;
    }
  if (const StatusCode s = ovkiFilterLowpassGetBufferSize_32f_C1R(roi, window == 3 ? Mask3x3 : Mask5x5, &v);
      s != StatusOk)
    return s;
  need = v > need ? v : need;
  // Sixteen pixels take 2 * 32 + 3 * 64 = 256 bytes for 8u sources and 5 * 64 = 320 for float. For
  // an 8u region of 100 x 10 that is 256 * 7 * 10 = 17920 bytes, the same as the planes laid out
  // with P = 112. The extra 224 covers the up to 31 bytes skipped for alignment.
  const std::int64_t size = (kFloat ? 320 : 256) * ((std::int64_t{roi.width} + 15) / 16) * roi.height + 224 + need;
  if (size > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vision::feature

using namespace ovk::vision::feature;

extern "C" {

OVK_API StatusCode ovkiMinEigenValGetBufferSize_8u32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize) { return eigenBufferSize<uint8_t>(roiSize, apertureSize, avgWindow, pBufferSize); }
OVK_API StatusCode ovkiMinEigenValGetBufferSize_32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize) { return eigenBufferSize<float>(roiSize, apertureSize, avgWindow, pBufferSize); }
// The results go straight to the destination, so the buffer need doesn't depend on the output form
// and both families share one calculation.
OVK_API StatusCode ovkiEigenValsVecsGetBufferSize_8u32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize) { return eigenBufferSize<uint8_t>(roiSize, apertureSize, avgWindow, pBufferSize); }
OVK_API StatusCode ovkiEigenValsVecsGetBufferSize_32f_C1R(ImageSize roiSize, int apertureSize, int avgWindow, int* pBufferSize) { return eigenBufferSize<float>(roiSize, apertureSize, avgWindow, pBufferSize); }
// The numeric value of kernType becomes the index into the filter tables.
OVK_API StatusCode ovkiMinEigenVal_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer) { return eigenEntry<uint8_t, false, false>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow, BorderReplicate, 0, pBuffer); }
OVK_API StatusCode ovkiMinEigenVal_32f_C1R(const float* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer) { return eigenEntry<float, false, false>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow, BorderReplicate, 0.0f, pBuffer); }
// The Border forms differ from the plain ones in passing on the caller's border word and value;
// the value also feeds the averaging stage, converted to float.
OVK_API StatusCode ovkiMinEigenValBorder_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return eigenEntry<uint8_t, false, true>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow, borderType, borderValue, pBuffer); }
OVK_API StatusCode ovkiMinEigenValBorder_32f_C1R(const float* pSrc, int srcStep, float* pMinEigenVal, int minValStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, float borderValue, uint8_t* pBuffer) { return eigenEntry<float, false, true>(pSrc, srcStep, pMinEigenVal, minValStep, roiSize, kernType, apertureSize, avgWindow, borderType, borderValue, pBuffer); }
// Destination rows hold six floats per pixel here, so eigStep must be at least 24 times the width.
OVK_API StatusCode ovkiEigenValsVecs_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer) { return eigenEntry<uint8_t, true, false>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, BorderReplicate, 0, pBuffer); }
OVK_API StatusCode ovkiEigenValsVecs_32f_C1R(const float* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, uint8_t* pBuffer) { return eigenEntry<float, true, false>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, BorderReplicate, 0.0f, pBuffer); }
OVK_API StatusCode ovkiEigenValsVecsBorder_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) { return eigenEntry<uint8_t, true, true>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, borderType, borderValue, pBuffer); }
OVK_API StatusCode ovkiEigenValsVecsBorder_32f_C1R(const float* pSrc, int srcStep, float* pEigenVV, int eigStep, ImageSize roiSize, EigenKernelType kernType, int apertureSize, int avgWindow, BorderType borderType, float borderValue, uint8_t* pBuffer) { return eigenEntry<float, true, true>(pSrc, srcStep, pEigenVV, eigStep, roiSize, kernType, apertureSize, avgWindow, borderType, borderValue, pBuffer); }

}  // extern "C"
