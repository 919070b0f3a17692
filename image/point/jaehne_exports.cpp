// Exported Jaehne test image: s = sin(pi/2 ((x - cx)^2 + (y - cy)^2) / H)
// mapped onto the element range (8u 128 s + 128, 16u 32768 s + 32768, both
// rounded half to even and saturated; 16s 16384 s; 32f 0.5 s + 0.5). Only the
// top-left quarter (the centre column and row included) is evaluated; the
// rest is its exact reflection, so the image is symmetric bit for bit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovki.h"
#include "ovkvm.h"
#include "signal/frame/element_at.h"

namespace ovk::image::point {
namespace {

// Converts one sine value to an element of T. The branch is fixed at compile time: float skips
// rounding and saturation, the integer types go through both.
template <class T>
inline T mapSine(float s) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::fma(0.5f, s, 0.5f);
  } else {
    // 16s scales without an offset, so its result is centred on 0, while the unsigned types centre
    // on half their range: a sine of 0 gives 0, 128 for 8u and 32768 for 16u.
    const float v = std::is_same_v<T, int16_t> ? 16384.0f * s
                    : sizeof(T) == 1             ? std::fma(128.0f, s, 128.0f)
                                                 : std::fma(32768.0f, s, 32768.0f);
    // Half to even whatever the control register holds, then saturated.
    float f = std::floor(v);
    const float d = v - f;
    // A tie moves up only from an odd f: 2.5 stays at 2, while -2.5 floors to -3 and moves up to
    // -2. fmod gives -1 for a negative odd f, hence the comparison with zero and not with one.
    if (d > 0.5f || (d == 0.5f && std::fmod(f, 2.0f) != 0.0f)) f += 1.0f;
    constexpr float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
    // A sine of 1 gives 256 for 8u and 65536 for 16u, which only this limit brings back to 255 and
    // 65535.
    return static_cast<T>(f < lo ? lo : f > hi ? hi : f);
  }
}

// kCh: 1, 3, 4, or 5 for AC4 (three channels written of four).
template <class T, int kCh>
StatusCode jaehne(T* dst, int step, ImageSize roi) {
  if (!dst) return StatusNullPointer;
  if (step < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int per = kCh == 5 ? 4 : kCh, written = kCh == 5 ? 3 : kCh;
  // The evaluated halves round up and the mirrored ones down, so hw + fw = W and hh + fh = H: a
  // width of 5 splits into 3 and 2, a width of 4 into 2 and 2.
  const int W = roi.width, H = roi.height, hw = (W + 1) / 2, hh = (H + 1) / 2, fw = W / 2, fh = H / 2;
  // For an even size the centre falls between two pixels (W = 4 gives cx = 1.5), so mirrored
  // columns lie equally far from it and can share one value.
  const float cx = float(W - 1) * 0.5f, cy = float(H - 1) * 0.5f, r = 1.0f / float(H);
  float P;
  const std::uint32_t pBits = 0x3FC90FDBu;  // pi/2 in single precision
  std::memcpy(&P, &pBits, 4);
  // The step counts bytes, and the 64-bit y keeps the offset product out of int range limits.
  auto row = [&](std::int64_t y) { return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(dst) + y * step); };
  float a[256];
  for (int y = 0; y < hh; ++y) {
    T* d = row(y);
    const float dy = float(y) - cy, q = dy * dy;
    // The row is evaluated in pieces that fit the fixed buffer: hw = 300 takes one of 256 and one
    // of 44.
    for (int x0 = 0; x0 < hw; x0 += 256) {
      const int n = hw - x0 < 256 ? hw - x0 : 256;
      for (int i = 0; i < n; ++i) {
        const float dx = float(x0 + i) - cx;
        a[i] = (std::fma(dx, dx, q) * P) * r;
      }
      ovksSin_32f_A21(a, a, n);
      for (int i = 0; i < n; ++i) {
        const T v = mapSine<T>(a[i]);
        for (int c = 0; c < written; ++c) storeAt(d, std::int64_t(x0 + i) * per + c, v);
      }
    }
    // Fills the right part from the finished left part, nearest to the centre first. With W = 5,
    // column 3 copies column 1 and column 4 copies column 0; the centre column 2 has no partner.
    for (int x = 0; x < fw; ++x)
      for (int c = 0; c < written; ++c)
        storeAt(d, std::int64_t(hw + x) * per + c, loadAt(d, std::int64_t(fw - 1 - x) * per + c));
  }
  // Has to follow the loop above, since it copies whole rows including their mirrored right part.
  // With H = 5, row 3 copies row 1 and row 4 copies row 0.
  for (int i = 0; i < fh; ++i) {
    const T* s = row(fh - 1 - i);
    T* d = row(hh + i);
    for (std::int64_t x = 0; x < W; ++x)
      for (int c = 0; c < written; ++c) storeAt(d, x * per + c, loadAt(s, x * per + c));
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::image::point

using namespace ovk::image::point;

extern "C" {

OVK_API StatusCode ovkiImageJaehne_8u_C1R(uint8_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint8_t, 1>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_8u_C3R(uint8_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint8_t, 3>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_8u_C4R(uint8_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint8_t, 4>(pDst, dstStep, roiSize); }
// The AC4 variants step over four elements per pixel but leave the fourth as it was, in the
// mirrored parts too.
OVK_API StatusCode ovkiImageJaehne_8u_AC4R(uint8_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint8_t, 5>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16u_C1R(uint16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint16_t, 1>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16u_C3R(uint16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint16_t, 3>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16u_C4R(uint16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint16_t, 4>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16u_AC4R(uint16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<uint16_t, 5>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16s_C1R(int16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<int16_t, 1>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16s_C3R(int16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<int16_t, 3>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16s_C4R(int16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<int16_t, 4>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_16s_AC4R(int16_t* pDst, int dstStep, ImageSize roiSize) { return jaehne<int16_t, 5>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_32f_C1R(float* pDst, int dstStep, ImageSize roiSize) { return jaehne<float, 1>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_32f_C3R(float* pDst, int dstStep, ImageSize roiSize) { return jaehne<float, 3>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_32f_C4R(float* pDst, int dstStep, ImageSize roiSize) { return jaehne<float, 4>(pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiImageJaehne_32f_AC4R(float* pDst, int dstStep, ImageSize roiSize) { return jaehne<float, 5>(pDst, dstStep, roiSize); }

}  // extern "C"
