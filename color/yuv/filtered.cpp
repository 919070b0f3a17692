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


// ---- RGB to CbYCr 4:2:2, three-tap chroma ----------------------------------------

// Chroma of pair k: the previous odd pixel by a quarter, pixel 2k by a half,
// pixel 2k + 1 by a quarter; a row starts with a neutral (zero) neighbour.
struct Terms {
  std::int32_t cb, cr;
};
inline std::int32_t r8(std::int32_t x) { return (x + 128) >> 8; }

// The multiply-high block form: full and half weights rounded per product.
inline std::int32_t lumaBlock(Pix p) { return (r8(4211 * p.a) + r8(8258 * p.b) + r8(1606 * p.c) + 1056) >> 6; }
inline Terms fullBlock(Pix p) {
  return {r8(7193 * p.c) - (r8(4768 * p.b) + r8(2425 * p.a)), r8(7193 * p.a) - (r8(6029 * p.b) + r8(1163 * p.c))};
}
inline Terms halfBlock(Pix p) {
  return {r8(3596 * p.c) - (r8(2384 * p.b) + r8(1212 * p.a)), r8(3596 * p.a) - (r8(3015 * p.b) + r8(582 * p.c))};
}
// The 16.16 tail: unrounded Q16 sums.
inline std::int32_t lumaFc1(Pix p) { return (16843 * p.a + 33030 * p.b + 6423 * p.c + 1081344) >> 16; }
inline Terms sums(Pix p) {
  return {-9699 * p.a - 19071 * p.b + 28770 * p.c, 28770 * p.a - 24117 * p.b - 4653 * p.c};
}

inline Pix rgbAt(const std::uint8_t* row, int i) { return {row[3 * i], row[3 * i + 1], row[3 * i + 2]}; }
inline void putPair(std::uint8_t* q, std::int32_t cb, std::int32_t y0, std::int32_t cr, std::int32_t y1) {
  q[0] = static_cast<std::uint8_t>(cb), q[1] = static_cast<std::uint8_t>(y0);
  q[2] = static_cast<std::uint8_t>(cr), q[3] = static_cast<std::uint8_t>(y1);
}

void filteredRow(const std::uint8_t* s, std::uint8_t* d, int w) {
  const int n = w / 2, nb = (w & ~15) / 2;  // block pairs: 16 fl(w / 16) pixels
  Terms prevHalf{0, 0}, prevTail{0, 0};  // the previous odd pixel's share
  for (int k = 0; k < n; ++k) {
    const Pix p0 = rgbAt(s, 2 * k), p1 = rgbAt(s, 2 * k + 1);
    if (k < nb) {
      const Terms f = fullBlock(p0), h = halfBlock(p1);
      putPair(d + 4 * k, (prevHalf.cb + f.cb + h.cb + 16448) >> 7, lumaBlock(p0), (prevHalf.cr + f.cr + h.cr + 16448) >> 7,
              lumaBlock(p1));
      prevHalf = h;
      // A following tail pair takes the block half weight at Q16.
      prevTail = {512 * h.cb, 512 * h.cr};
    } else {
      const Terms a = sums(p0), b = sums(p1);
      putPair(d + 4 * k, 128 + ((prevTail.cb + (a.cb >> 1) + (b.cb >> 2) + 32767) >> 16), lumaFc1(p0),
              128 + ((prevTail.cr + (a.cr >> 1) + (b.cr >> 2) + 32767) >> 16), lumaFc1(p1));
      prevTail = {b.cb >> 2, b.cr >> 2};
    }
  }
  if (w & 1) {
    const Pix p = rgbAt(s, w - 1);
    d[2 * w - 2] = static_cast<std::uint8_t>(128 + ((sums(p).cb + 32768) >> 16));
    d[2 * w - 1] = static_cast<std::uint8_t>(lumaFc1(p));
  }
}

// The BT.709 transfer characteristic of v / 255 on 0..255, rounded to the
// nearest (halves to even).
constexpr std::uint8_t kGamma[256] = {
    0, 4, 9, 14, 18, 23, 27, 30, 34, 37, 40, 43, 46, 48, 51, 53,
    55, 58, 60, 62, 64, 66, 68, 70, 72, 73, 75, 77, 78, 80, 82, 83,
    85, 86, 88, 89, 91, 92, 94, 95, 97, 98, 99, 101, 102, 103, 104, 106,
    107, 108, 109, 111, 112, 113, 114, 115, 116, 118, 119, 120, 121, 122, 123, 124,
    125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140,
    141, 142, 143, 144, 145, 146, 147, 147, 148, 149, 150, 151, 152, 153, 154, 154,
    155, 156, 157, 158, 159, 159, 160, 161, 162, 163, 164, 164, 165, 166, 167, 168,
    168, 169, 170, 171, 171, 172, 173, 174, 174, 175, 176, 177, 177, 178, 179, 180,
    180, 181, 182, 182, 183, 184, 185, 185, 186, 187, 187, 188, 189, 189, 190, 191,
    191, 192, 193, 193, 194, 195, 195, 196, 197, 197, 198, 199, 199, 200, 201, 201,
    202, 203, 203, 204, 205, 205, 206, 206, 207, 208, 208, 209, 209, 210, 211, 211,
    212, 213, 213, 214, 214, 215, 216, 216, 217, 217, 218, 218, 219, 220, 220, 221,
    221, 222, 223, 223, 224, 224, 225, 225, 226, 227, 227, 228, 228, 229, 229, 230,
    230, 231, 232, 232, 233, 233, 234, 234, 235, 235, 236, 236, 237, 238, 238, 239,
    239, 240, 240, 241, 241, 242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 247,
    247, 248, 248, 249, 249, 250, 251, 251, 252, 252, 253, 253, 254, 254, 255, 255,
};

// On the table values: Q15 luma and exact Q15 chroma products.
void gammaRow(const std::uint8_t* s, std::uint8_t* d, int w) {
  auto at = [&](int i) { return Pix{kGamma[s[3 * i]], kGamma[s[3 * i + 1]], kGamma[s[3 * i + 2]]}; };
  auto luma = [](Pix p) { return (8422 * p.a + 16515 * p.b + 3212 * p.c + 540672) >> 15; };
  Terms prev{0, 0};
  for (int k = 0; k < w / 2; ++k) {
    const Pix p0 = at(2 * k), p1 = at(2 * k + 1);
    const Terms f{7193 * p0.c - 2426 * p0.a - 4769 * p0.b, 7193 * p0.a - 6030 * p0.b - 1164 * p0.c};
    const Terms h{3596 * p1.c - 1213 * p1.a - 2385 * p1.b, 3596 * p1.a - 3015 * p1.b - 582 * p1.c};
    putPair(d + 4 * k, (prev.cb + f.cb + h.cb + 4210687) >> 15, luma(p0), (prev.cr + f.cr + h.cr + 4210687) >> 15, luma(p1));
    prev = h;
  }
  if (w & 1) {
    const Pix p = at(w - 1);
    d[2 * w - 2] = static_cast<std::uint8_t>(128 + ((sums(p).cb + 32768) >> 16));
    d[2 * w - 1] = static_cast<std::uint8_t>(lumaFc1(p));
  }
}

template <void (*kRow)(const std::uint8_t*, std::uint8_t*, int)>
StatusCode toCbYCr(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  for (std::int64_t r = 0; r < size.height; ++r) kRow(pSrc + r * srcStep, pDst + r * dstStep, size.width);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::color::filtered

using namespace ovk::color::filtered;

extern "C" {

OVK_API StatusCode ovkiRGBToCbYCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return toCbYCr<filteredRow>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return toCbYCr<gammaRow>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t alpha) { return yCrCb420ToBgrFilter(pSrc, srcStep, pDst, dstStep, roiSize, alpha); }

}  // extern "C"
