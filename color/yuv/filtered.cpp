// The two subsampled conversions whose chroma is filtered along the row:
// YCrCb 4:2:0 to BGR with horizontally interpolated chroma, and RGB to
// CbYCr 4:2:2 with a three-tap chroma filter centred on the even pixels
// (plain, and after a fixed BT.709 transfer table).
#include <cmath>
#include <cstdint>

#include "color/yuv/pixel_rows.h"
#include "ovkcc.h"

namespace ovk::color::filtered {
namespace {

// ---- YCrCb 4:2:0 to BGR, interpolated chroma -----------------------------------

// IC1 without its rounding term (the vector blocks) and the truncating
// 12-bit form (the rest), both on the interpolated chroma.
inline Pix ic1Truncated(std::int32_t y, std::int32_t cb, std::int32_t cr) {
  const std::int32_t yq = (4769 * (y - 16)) >> 9, b = (8263 * (cb - 128)) >> 9, r = (6537 * (cr - 128)) >> 9;
  const std::int32_t g = ((1605 * (cb - 128)) >> 9) + ((3330 * (cr - 128)) >> 9);
  return {sat8((yq + r) >> 3), sat8((yq - g) >> 3), sat8((yq + b) >> 3)};
}
inline Pix twelveBit(std::int32_t y, std::int32_t cb, std::int32_t cr) {
  const std::int32_t yy = 4769 * (y - 16);
  return {sat8((yy + 6537 * (cr - 128)) >> 12), sat8((yy - 1605 * (cb - 128) - 3330 * (cr - 128)) >> 12),
          sat8((yy + 8263 * (cb - 128)) >> 12)};
}

StatusCode yCrCb420ToBgrFilter(const std::uint8_t* const* pSrc, const int* srcStep, std::uint8_t* pDst, int dstStep,
                               ImageSize size, std::uint8_t alpha) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, none, 0, size); st != StatusOk) return st;
  const int n = size.width / 2;
  // Samples in the block form: 8 fl((n - 1) / 8) when n is 9 or more.
  const int nb = n >= 9 ? (n - 1) / 8 * 8 : 0;
  const PackedOut<4, true> d{pDst, dstStep, alpha};
  for (std::int64_t k = 0; k < size.height / 2; ++k) {
    const std::uint8_t* cr = pSrc[1] + k * srcStep[1];
    const std::uint8_t* cb = pSrc[2] + k * srcStep[2];
    for (int dr = 0; dr < 2; ++dr) {
      const std::int64_t r = 2 * k + dr;
      const std::uint8_t* y = pSrc[0] + r * srcStep[0];
      const auto row = d.row(r);
      for (int j = 0; j < n; ++j) {
        const bool last = j == n - 1;
        const std::int32_t cb1 = last ? cb[j] : (cb[j] + cb[j + 1] + 1) >> 1;
        const std::int32_t cr1 = last ? cr[j] : (cr[j] + cr[j + 1] + 1) >> 1;
        auto form = j < nb ? ic1Truncated : twelveBit;
        row.put<Alpha::kValue>(2 * j, form(y[2 * j], cb[j], cr[j]));
        row.put<Alpha::kValue>(2 * j + 1, form(y[2 * j + 1], cb1, cr1));
      }
    }
  }
  return ((size.width | size.height) & 1) ? StatusSizeNotSubsamplingMultiple : StatusOk;
}

}  // namespace
}  // namespace ovk::color::filtered

using namespace ovk::color::filtered;

extern "C" {

OVK_API StatusCode ovkiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return yCrCb420ToBgrFilter(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

}  // extern "C"
