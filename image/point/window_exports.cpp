// Exported Bartlett and Hamming windows of one-channel images: radial (the
// weight a function of the elliptic distance from the centre, one weight
// for the four mirror pixels of a quadrant; the odd middle column and row
// take the one-dimensional windows) and separable (row window times column
// window). Single precision throughout, every operation rounded in the
// order written; 8u and 16u results round in the caller's mode.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovki.h"
#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk::image::point {
namespace {

// Each exported function forwards to one template, window, whose compile-time flags pick the
// curve, the radial or separable route and the smallest size accepted. A caller first asks a
// GetBufferSize function for a byte count, allocates that much, then passes the buffer with the
// image. window aligns the buffer, builds a row and a column of float coefficients in it, and
// multiplies pixels by weights, with finish converting each product back to the pixel type. The
// size query and window must agree on the buffer layout, so both round the two arrays through
// align16. No state survives a call.
inline std::int32_t align16(std::int64_t n) { return static_cast<std::int32_t>((n + 15) & ~std::int64_t(15)); }

// The type is checked but does not affect the size, because the coefficients are floats for every
// pixel type. Argument errors are reported in the order null pointer, size, type, and *size is
// written only on success.
StatusCode windowBufferSize(DataTypeCode type, ImageSize roi, int* size) {
  if (!size) return StatusNullPointer;
  if (roi.width < 3 || roi.height < 3) return StatusBadSize;
  if (type != Type8u && type != Type16u && type != Type32f) return StatusBadDataType;
  *size = align16(4 * std::int64_t(roi.width)) + align16(4 * std::int64_t(roi.height)) + 64;
  return StatusOk;
}

// Takes the float from its exact bit pattern, so no decimal conversion can alter the last bit of a
// constant.
inline float bitsF(std::uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

// 0.54 - 0.46 cos(t) for t in [0, pi], the polynomial sine of the reduced
// argument.
inline float hammingOf(float t) {
  const float p = t * bitsF(0x3EA2F983u);
  const float a = std::trunc(p);
  float b = std::floor(p);
  const float d = p - b;
  // Makes b the integer nearest p, with ties going to the even one. For p = 0.25 or 0.5 b is 0,
  // for p = 0.75 it is 1; only its parity is used, to choose the sign below.
  if (d > 0.5f || (d == 0.5f && std::fmod(b, 2.0f) != 0.0f)) b += 1.0f;
  // The offset uses the truncated a, not the rounded b, so y is measured from the middle of the
  // half period, where the cosine crosses zero. The cosine thus becomes a sine of a small
  // argument.
  const float q = a + 0.5f;
  // The multiple of q is subtracted in pieces, largest first. Near the middle of the range t
  // almost cancels the first product, and a single rounded constant would lose the low bits that
  // the later pieces restore.
  float y = t - bitsF(0x40490000u) * q;
  y = y - bitsF(0x3A7DA000u) * q;
  y = y - bitsF(0x34222000u) * q;
  y = y - bitsF(0x2CB40000u) * q;
  y = y - bitsF(0x284234C4u) * q;
  y = std::fabs(y);
  const float y2 = y * y;
  const float s = (((bitsF(0x36307FA3u) * y2 + bitsF(0xB94FD5B1u)) * y2 + bitsF(0x3C08880Au)) * y2 + bitsF(0xBE2AAAAAu)) *
                      (y2 * y) +
                  y;
  // Taking fabs dropped the sign of the cosine, and the parity of b puts it back: positive in the
  // first half of the range, negative in the second. At t = 0 the weight is therefore 0.54 - 0.46
  // = 0.08.
  const float c = std::fmod(b, 2.0f) != 0.0f ? -s : s;
  return bitsF(0x3F0A3D71u) - c * bitsF(0x3EEB851Fu);
}

// Float results pass through unchanged. Integer results are rounded first and clamped second, both
// before the cast, since converting an out-of-range float to an integer is undefined in C++.
template <class T>
inline T finish(float f) {
  if constexpr (std::is_same_v<T, float>) {
    return f;
  } else {
    const float r = std::nearbyint(f);
    constexpr float hi = float(std::numeric_limits<T>::max());
    return static_cast<T>(r < 0.0f ? 0.0f : r > hi ? hi : r);
  }
}

// kHamming picks the curve, kSep the separable route, and kLaxSize lowers the smallest side from 3
// to 1. Source and destination may be the same image, because each pixel is read and written once,
// at the same position.
template <class T, bool kHamming, bool kSep, bool kLaxSize>
StatusCode window(const T* src, int srcStep, T* dst, int dstStep, ImageSize roi, std::uint8_t* buf) {
  if (!src || !dst || !buf) return StatusNullPointer;
  const int minSide = kLaxSize ? 1 : 3;
  if (roi.width < minSide || roi.height < minSide) return StatusBadSize;
  // Steps count bytes, not pixels. Zero and negative steps are refused, so a bottom-up image
  // cannot be described by a negative step.
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int W = roi.width, H = roi.height;
  // Rounds the address up to a multiple of 64: a buffer at address 100 starts at 128 and gives up
  // 28 bytes.
  auto* base = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(buf) + 63) & ~std::uintptr_t(63));
  float* winX = reinterpret_cast<float*>(base);
  // The column array starts after the padded row array, 32 bytes in for a width of 5. This offset
  // has to match the sum in windowBufferSize.
  float* winY = reinterpret_cast<float*>(base + align16(4 * std::int64_t(W)));
  // The signal functions multiply their array in place, so starting from ones leaves the bare
  // coefficients.
  for (int i = 0; i < W; ++i) winX[i] = 1.0f;
  for (int i = 0; i < H; ++i) winY[i] = 1.0f;
  if (kHamming) {
    ovksWinHamming_32f_I(winX, W);
    ovksWinHamming_32f_I(winY, H);
  } else {
    ovksWinBartlett_32f_I(winX, W);
    ovksWinBartlett_32f_I(winY, H);
  }
  // The 64-bit y keeps the byte offset from overflowing int on large images.
  auto sRow = [&](std::int64_t y) { return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(src) + y * srcStep); };
  auto dRow = [&](std::int64_t y) { return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(dst) + y * dstStep); };
  auto apply = [&](std::int64_t x, std::int64_t y, float w) {
    storeAt(dRow(y), x, finish<T>(static_cast<float>(loadAt(sRow(y), x)) * w));
  };
  if constexpr (kSep) {
    // Float multiplication is not associative, so the order of the factors can change the last
    // bit. For 32f, columns in whole groups of four take winY first and the remaining ones winX
    // first: with W = 10, columns 8 and 9 use the second order. Integer types use the first order
    // throughout.
    const int head = std::is_same_v<T, float> ? W / 4 * 4 : W;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const float v = static_cast<float>(loadAt(sRow(y), x));
        const float f = x < head ? (v * winY[y]) * winX[x] : (v * winX[x]) * winY[y];
        storeAt(dRow(y), x, finish<T>(f));
      }
    return StatusOk;
  }
  // The scale maps the half width to the full range of the curve: pi for Hamming, 1 for Bartlett.
  const float k = kHamming ? static_cast<float>(6.283185307179586 / W) : static_cast<float>(2.0 / W);
  const float hw = static_cast<float>(W) / 2.0f, hh = static_cast<float>(H) / 2.0f;
  // ratio2 stretches vertical distances into width units, so r equals hw all along the inscribed
  // ellipse. For 8 x 4, hw = 4, hh = 2 and ratio2 = 4.
  const float cx = 1.0f / (hw * hw), cy = 1.0f / (hh * hh), q = hw / hh, ratio2 = q * q;
  for (int i = 0; i < H / 2; ++i) {
    const float dy = hh - static_cast<float>(i);
    for (int x = 0; x < W / 2; ++x) {
      const float dx = hw - static_cast<float>(x);
      // With 8 x 4, pixel (1, 1) has dx = 3 and dy = 1, so the sum is 9/16 + 1/4 = 0.8125 and it
      // lies inside. Its r is sqrt(9 + 4), about 3.606, and its Bartlett weight 1 - 3.606 * 0.25,
      // about 0.099.
      const bool inside = (dx * dx) * cx + (dy * dy) * cy < 1.0f;
      const float r = std::sqrt((dx * dx) + (dy * dy) * ratio2);
      float w;
      // Outside the ellipse the angle is held at 0, so Hamming corners keep the weight 0.08 while
      // Bartlett corners become 0.
      if constexpr (kHamming) w = hammingOf(inside ? (hw - r) * k : 0.0f);
      else w = inside ? 1.0f - r * k : 0.0f;
      apply(x, i, w);
      apply(W - 1 - x, i, w);
      apply(x, H - 1 - i, w);
      apply(W - 1 - x, H - 1 - i, w);
    }
    if (W % 2) {
      // The quadrant loop stops short of the middle column when W is odd. One coefficient serves
      // both mirror rows.
      apply(W / 2, i, winY[i]);
      apply(W / 2, H - 1 - i, winY[i]);
    }
  }
  // The middle row is handled here in full, including the centre pixel, which the loops above
  // leave out.
  if (H % 2)
    for (int x = 0; x < W; ++x) apply(x, H / 2, winX[x]);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::image::point

using namespace ovk::image::point;

extern "C" {

OVK_API StatusCode ovkiWinBartlett_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, false, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
// In-place variants pass one pointer and one step as both source and destination.
OVK_API StatusCode ovkiWinBartlett_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, false, false, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlett_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, false, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlett_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, false, false, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlett_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, false, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
// The only export with the relaxed size check: it accepts sides of 1 and 2, which the buffer size
// query rejects.
OVK_API StatusCode ovkiWinBartlett_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, false, false, true>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlettGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize) { return windowBufferSize(dataType, roiSize, pBufferSize); }
OVK_API StatusCode ovkiWinBartlettSep_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, false, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlettSep_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, false, true, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlettSep_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, false, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlettSep_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, false, true, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlettSep_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, false, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlettSep_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, false, true, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinBartlettSepGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize) { return windowBufferSize(dataType, roiSize, pBufferSize); }
OVK_API StatusCode ovkiWinHamming_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, true, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHamming_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, true, false, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHamming_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, true, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHamming_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, true, false, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHamming_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, true, false, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHamming_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, true, false, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHammingGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize) { return windowBufferSize(dataType, roiSize, pBufferSize); }
OVK_API StatusCode ovkiWinHammingSep_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, true, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHammingSep_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint8_t, true, true, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHammingSep_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, true, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHammingSep_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<uint16_t, true, true, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHammingSep_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, true, true, false>(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiWinHammingSep_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, uint8_t* pBuffer) { return window<float, true, true, false>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pBuffer); }
// All four size queries share one helper, so a buffer sized by one fits the other windows for the
// same image size.
OVK_API StatusCode ovkiWinHammingSepGetBufferSize(DataTypeCode dataType, ImageSize roiSize, int* pBufferSize) { return windowBufferSize(dataType, roiSize, pBufferSize); }

}  // extern "C"
