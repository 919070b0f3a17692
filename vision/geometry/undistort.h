// Radial undistortion and camera undistortion maps.
//
// The radial kernels run in round-toward-zero (set and restored around the
// kernel call, so every single-precision step of the kernel truncates) and
// sample the source bilinearly where the distorted position lies inside
// [0, width - 1) x [0, height - 1); other destination pixels are left as
// they are. The maps are computed in the caller's rounding mode and written
// everywhere. A work buffer, when given, caches the terms of each column:
// the cached values are the same float operations as the uncached ones, so
// both forms give identical bits.
#ifndef OVK_VISION_GEOMETRY_UNDISTORT_H
#define OVK_VISION_GEOMETRY_UNDISTORT_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/fpctl.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::geometry {

inline std::int32_t up4(std::int32_t w) { return (w + 3) & ~3; }

inline float* alignedRows(std::uint8_t* p) {
  return reinterpret_cast<float*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

StatusCode undistortGetSize(ImageSize roi, std::int32_t* pSize);

// Terms shared by every pixel, formed in the caller's rounding mode.
struct RadialTerms {
  float ax, ay, k1, k2, k2x2, cx, cy;
};

// Column terms: x - cx, rx = ax (x - cx)^2, rx (k1 + k2 rx).
struct ColumnTerms {
  float dx, rx, a;
};

inline ColumnTerms radialColumn(const RadialTerms& t, std::int32_t x) {
  const float dx = float(x) - t.cx;
  const float rx = t.ax * dx * dx;
  return {dx, rx, rx * (t.k1 + t.k2 * rx)};
}

// Samples one destination pixel at (xs, ys), already known to lie inside
// the source, with weights formed from the truncated position.
template <class T, int C>
HWY_INLINE void samplePixel(const std::uint8_t* src, std::int32_t srcStep, std::uint8_t* px, std::int32_t ix,
                            std::int32_t iy, float w00, float w01, float w10, float w11) {
  constexpr std::int64_t kPixel = std::int64_t(sizeof(T)) * C;
  const std::uint8_t* s0 = src + std::int64_t(iy) * srcStep + ix * kPixel;
  const std::uint8_t* s1 = s0 + srcStep;
  if constexpr (std::is_same_v<T, std::uint8_t> && C == 3) {
    // The three channels in lanes of one vector; each corner reads exactly
    // its three bytes.
    namespace hn = hwy::HWY_NAMESPACE;
    const hn::FixedTag<std::uint8_t, 4> d8;
    const hn::FixedTag<std::int32_t, 4> di;
    const hn::FixedTag<float, 4> df;
    const hn::FixedTag<std::uint32_t, 1> d32;
    auto corner = [&](const std::uint8_t* p) {
      const std::uint32_t word = std::uint32_t(load<std::uint16_t>(p)) | std::uint32_t(p[2]) << 16;
      return hn::ConvertTo(df, hn::PromoteTo(di, hn::BitCast(d8, hn::Set(d32, word))));
    };
    const auto v = hn::Add(hn::Add(hn::Add(hn::Mul(hn::Set(df, w00), corner(s0)), hn::Mul(hn::Set(df, w01), corner(s0 + 3))),
                                   hn::Mul(hn::Set(df, w10), corner(s1))),
                           hn::Mul(hn::Set(df, w11), corner(s1 + 3)));
    HWY_ALIGN std::uint8_t r[4];
    hn::Store(hn::DemoteTo(d8, hn::ConvertTo(di, hn::Add(v, hn::Set(df, 0.5f)))), d8, r);
    std::memcpy(px, r, 3);
    return;
  }
  for (int ch = 0; ch < C; ++ch) {
    const float v = w00 * float(load<T>(s0 + sizeof(T) * ch)) + w01 * float(load<T>(s0 + kPixel + sizeof(T) * ch)) +
                    w10 * float(load<T>(s1 + sizeof(T) * ch)) + w11 * float(load<T>(s1 + kPixel + sizeof(T) * ch));
    if constexpr (std::is_same_v<T, float>)
      store<float>(px + 4 * ch, v);
    else
      store<T>(px + sizeof(T) * ch, T(std::int32_t(v + 0.5f)));
  }
}

// The source position and weights run in lanes across destination pixels
// (the same single-precision operations in the same order as one pixel at
// a time; no fused multiply-add), then each pixel inside the source is
// sampled from the lane values. The row tail runs one pixel at a time.
template <class T, int C, bool Cached>
__attribute__((noinline)) void undistortRadialKernel(const std::uint8_t* src, std::int32_t srcStep, std::uint8_t* dst,
                                                     std::int32_t dstStep, ImageSize roi, RadialTerms t, float* cols) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  constexpr std::int32_t kLanes = std::int32_t(hn::MaxLanes(df));
  const std::int32_t n = std::int32_t(hn::Lanes(df));
  const std::int32_t w4 = up4(roi.width);
  if constexpr (Cached)
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const ColumnTerms c = radialColumn(t, x);
      cols[x] = c.dx;
      cols[w4 + x] = c.rx;
      cols[2 * w4 + x] = c.a;
    }
  const float xmax = float(roi.width - 1), ymax = float(roi.height - 1);
  constexpr std::int64_t kPixel = std::int64_t(sizeof(T)) * C;
  const auto vcx = hn::Set(df, t.cx), vax = hn::Set(df, t.ax), vk1 = hn::Set(df, t.k1), vk2 = hn::Set(df, t.k2);
  const auto vxmax = hn::Set(df, xmax), vymax = hn::Set(df, ymax), zero = hn::Zero(df), one = hn::Set(df, 1.0f);
  const auto iota = hn::Iota(di, 0);
  HWY_ALIGN std::int32_t lix[kLanes], liy[kLanes];
  HWY_ALIGN float l00[kLanes], l01[kLanes], l10[kLanes], l11[kLanes];
  for (std::int32_t y = 0; y < roi.height; ++y) {
    const float dy = float(y) - t.cy;
    const float ry = t.ay * dy * dy;
    const float rowA = ry * (t.k1 + t.k2 * ry), rowB = t.k2x2 * ry;
    const float fy = float(y);
    const auto vdy = hn::Set(df, dy), vrowA = hn::Set(df, rowA), vrowB = hn::Set(df, rowB), vfy = hn::Set(df, fy);
    std::uint8_t* out = dst + std::int64_t(y) * dstStep;
    std::int32_t x = 0;
    for (; x + n <= roi.width; x += n) {
      const auto vx = hn::ConvertTo(df, hn::Add(iota, hn::Set(di, x)));
      hn::Vec<decltype(df)> dx, rx, a;
      if constexpr (Cached) {
        dx = hn::LoadU(df, cols + x);
        rx = hn::LoadU(df, cols + w4 + x);
        a = hn::LoadU(df, cols + 2 * w4 + x);
      } else {
        dx = hn::Sub(vx, vcx);
        rx = hn::Mul(hn::Mul(vax, dx), dx);
        a = hn::Mul(rx, hn::Add(vk1, hn::Mul(vk2, rx)));
      }
      const auto f = hn::Add(a, hn::Add(hn::Mul(vrowB, rx), vrowA));
      const auto xs = hn::Add(vx, hn::Mul(dx, f)), ys = hn::Add(vfy, hn::Mul(vdy, f));
      const auto inside = hn::And(hn::And(hn::Ge(xs, zero), hn::Lt(xs, vxmax)),
                                  hn::And(hn::Ge(ys, zero), hn::Lt(ys, vymax)));
      std::uint64_t bits = 0;
      hn::StoreMaskBits(df, inside, reinterpret_cast<std::uint8_t*>(&bits));
      if (!bits) continue;
      // Lanes outside hold positions the conversion may not represent:
      // zero them so every converted lane is in range.
      const auto xc = hn::IfThenElseZero(inside, xs), yc = hn::IfThenElseZero(inside, ys);
      const auto vix = hn::ConvertTo(di, xc), viy = hn::ConvertTo(di, yc);
      const auto tx = hn::Sub(xc, hn::ConvertTo(df, vix)), ty = hn::Sub(yc, hn::ConvertTo(df, viy));
      const auto ux = hn::Sub(one, tx), uy = hn::Sub(one, ty);
      hn::Store(vix, di, lix);
      hn::Store(viy, di, liy);
      hn::Store(hn::Mul(ux, uy), df, l00);
      hn::Store(hn::Mul(tx, uy), df, l01);
      hn::Store(hn::Mul(ux, ty), df, l10);
      hn::Store(hn::Mul(tx, ty), df, l11);
      for (; bits; bits &= bits - 1) {
        const int i = __builtin_ctzll(bits);
        samplePixel<T, C>(src, srcStep, out + (x + i) * kPixel, lix[i], liy[i], l00[i], l01[i], l10[i], l11[i]);
      }
    }
    for (; x < roi.width; ++x) {
      ColumnTerms c;
      if constexpr (Cached)
        c = {cols[x], cols[w4 + x], cols[2 * w4 + x]};
      else
        c = radialColumn(t, x);
      const float f = c.a + (rowB * c.rx + rowA);
      const float xs = float(x) + c.dx * f, ys = fy + dy * f;
      if (!(xs >= 0.0f && xs < xmax && ys >= 0.0f && ys < ymax)) continue;
      const std::int32_t ix = std::int32_t(xs), iy = std::int32_t(ys);
      const float tx = xs - float(ix), ty = ys - float(iy);
      samplePixel<T, C>(src, srcStep, out + x * kPixel, ix, iy, (1.0f - tx) * (1.0f - ty), tx * (1.0f - ty),
                        (1.0f - tx) * ty, tx * ty);
    }
  }
}

template <class T, int C>
StatusCode undistortRadial(const T* pSrc, std::int32_t srcStep, T* pDst, std::int32_t dstStep, ImageSize roi, float fx,
                           float fy, float cx, float cy, float k1, float k2, std::uint8_t* pBuffer) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = std::int64_t(sizeof(T)) * C * roi.width;
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (srcStep % std::int32_t(sizeof(T)) || dstStep % std::int32_t(sizeof(T))) return StatusStepNotElementMultiple;
  if (fx == 0.0f || fy == 0.0f) return StatusBadArgument;
  RadialTerms t{1.0f / (fx * fx), 1.0f / (fy * fy), k1, k2, 2.0f * k2, cx, cy};
  // The terms are formed in the caller's mode: pin them in memory before
  // the rounding mode changes.
  __asm__ volatile("" : "+m"(t));
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  ScopedSsx rz(0x6000, kMxcsrRounding, kMxcsrRounding);
  if (pBuffer)
    undistortRadialKernel<T, C, true>(src, srcStep, dst, dstStep, roi, t, alignedRows(pBuffer));
  else
    undistortRadialKernel<T, C, false>(src, srcStep, dst, dstStep, roi, t, nullptr);
  return StatusOk;
}

StatusCode createMapCameraUndistort(float* pxMap, std::int32_t xMapStep, float* pyMap, std::int32_t yMapStep,
                                    ImageSize roi, float fx, float fy, float cx, float cy, float k1, float k2, float p1,
                                    float p2, std::uint8_t* pBuffer);

}  // namespace ovk::vision::geometry

#endif
