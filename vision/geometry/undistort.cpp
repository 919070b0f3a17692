// Undistortion buffer size and the camera undistortion maps.
#include "vision/geometry/undistort.h"

namespace ovk::vision::geometry {

// Sizes the column cache and fills two float maps with the source position of each destination
// pixel. The map function checks its arguments, forms the constants once, then picks the
// tangential or the radial loop, each built with and without the cache. The cache is three rows of
// floats behind a 32-byte aligned start, so the buffer must come from the size query for the same
// width.
StatusCode undistortGetSize(ImageSize roi, std::int32_t* pSize) {
  if (!pSize) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  *pSize = std::int32_t(24u * std::uint32_t(up4(roi.width)) + 32u);
  return StatusOk;
}

namespace {

// Radial and tangential terms: normalised xn = dx / fx, yn = dy / fy, r2,
// g = (k2 r2 + k1) r2 + 2 p2 xn + 2 p1 yn.
struct TangentialTerms {
  float ifx, ify, k1, k2, p1x2, p2x2, p2fx, p1fy, cx, cy;
};

template <bool Cached>
void tangentialMap(std::uint8_t* xm, std::int32_t xs, std::uint8_t* ym, std::int32_t ys, ImageSize roi,
                   const TangentialTerms& t, float* cols) {
  // Rows in the cache start at multiples of w4 floats. Width 5 gives w4 = 8, so the rows start at
  // 0, 8 and 16 and take 96 bytes, plus at most 31 for alignment, within the 224 bytes
  // undistortGetSize reports.
  const std::int32_t w4 = up4(roi.width);
  auto column = [&](std::int32_t x, float& dx, float& p2xn, float& xn2) {
    dx = float(x) - t.cx;
    const float xn = dx * t.ifx;
    p2xn = t.p2x2 * xn;
    xn2 = xn * xn;
  };
  if constexpr (Cached)
    for (std::int32_t x = 0; x < roi.width; ++x) column(x, cols[x], cols[w4 + x], cols[2 * w4 + x]);
  for (std::int32_t y = 0; y < roi.height; ++y) {
    const float dy = float(y) - t.cy;
    const float yn = dy * t.ify;
    const float yn2 = yn * yn, p1yn = t.p1x2 * yn;
    std::uint8_t* xr = xm + std::int64_t(y) * xs;
    std::uint8_t* yr = ym + std::int64_t(y) * ys;
    for (std::int32_t x = 0; x < roi.width; ++x) {
      float dx, p2xn, xn2;
      if constexpr (Cached) {
        dx = cols[x];
        p2xn = cols[w4 + x];
        xn2 = cols[2 * w4 + x];
      } else {
        column(x, dx, p2xn, xn2);
      }
      const float r2 = xn2 + yn2;
      const float g = (t.k2 * r2 + t.k1) * r2 + p2xn + p1yn;
      // Multiplying g by dx rather than xn keeps the offset in pixels, as dx = fx * xn, so only
      // the r2 term needs its own factor p2 * fx.
      store<float>(xr + 4 * x, dx * g + (float(x) + t.p2fx * r2));
      store<float>(yr + 4 * x, dy * g + (float(y) + t.p1fy * r2));
    }
  }
}

template <bool Cached>
void radialMap(std::uint8_t* xm, std::int32_t xs, std::uint8_t* ym, std::int32_t ys, ImageSize roi,
               const RadialTerms& t, float* cols) {
  const std::int32_t w4 = up4(roi.width);
  auto column = [&](std::int32_t x) {
    const float dx = float(x) - t.cx;
    // Squares dx before scaling, whereas radialColumn scales first; the roundings can differ, so
    // the two are not interchangeable bit for bit.
    const float rx = dx * dx * t.ax;
    return ColumnTerms{dx, rx, rx * (t.k1 + t.k2 * rx)};
  };
  if constexpr (Cached)
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const ColumnTerms c = column(x);
      cols[x] = c.dx;
      cols[w4 + x] = c.rx;
      cols[2 * w4 + x] = c.a;
    }
  for (std::int32_t y = 0; y < roi.height; ++y) {
    const float dy = float(y) - t.cy;
    const float ry = dy * dy * t.ay;
    const float rowA = ry * (t.k1 + t.k2 * ry), rowB = t.k2x2 * ry;
    std::uint8_t* xr = xm + std::int64_t(y) * xs;
    std::uint8_t* yr = ym + std::int64_t(y) * ys;
    for (std::int32_t x = 0; x < roi.width; ++x) {
      ColumnTerms c;
      if constexpr (Cached)
        c = {cols[x], cols[w4 + x], cols[2 * w4 + x]};
      else
        c = column(x);
      // Expands k1 r2 + k2 r2^2 with r2 = rx + ry into a column part, a row part and the cross
      // term 2 k2 rx ry. With rx = 1, ry = 2, k1 = 0.1, k2 = 0.01 that is 0.11 + 0.24 + 0.04 =
      // 0.39, the same as 0.3 + 0.09.
      const float f = rowB * c.rx + (c.a + rowA);
      store<float>(xr + 4 * x, float(x) + c.dx * f);
      store<float>(yr + 4 * x, float(y) + dy * f);
    }
  }
}

}  // namespace

StatusCode createMapCameraUndistort(float* pxMap, std::int32_t xMapStep, float* pyMap, std::int32_t yMapStep,
                                    ImageSize roi, float fx, float fy, float cx, float cy, float k1, float k2, float p1,
                                    float p2, std::uint8_t* pBuffer) {
  if (!pxMap || !pyMap) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // The long long factor keeps 4 * width from overflowing int.
  if (xMapStep < 4ll * roi.width || yMapStep < 4ll * roi.width) return StatusBadStep;
  if (xMapStep % 4 || yMapStep % 4) return StatusStepNotElementMultiple;
  // Both focal lengths are divided by below.
  if (fx == 0.0f || fy == 0.0f) return StatusBadArgument;
  auto* xm = reinterpret_cast<std::uint8_t*>(pxMap);
  auto* ym = reinterpret_cast<std::uint8_t*>(pyMap);
  float* cols = pBuffer ? alignedRows(pBuffer) : nullptr;
  if (p1 != 0.0f || p2 != 0.0f) {
    const TangentialTerms t{1.0f / fx, 1.0f / fy, k1, k2, 2.0f * p1, 2.0f * p2, p2 * fx, p1 * fy, cx, cy};
    if (cols)
      tangentialMap<true>(xm, xMapStep, ym, yMapStep, roi, t, cols);
    else
      tangentialMap<false>(xm, xMapStep, ym, yMapStep, roi, t, nullptr);
  } else {
    const RadialTerms t{1.0f / (fx * fx), 1.0f / (fy * fy), k1, k2, 2.0f * k2, cx, cy};
    if (cols)
      radialMap<true>(xm, xMapStep, ym, yMapStep, roi, t, cols);
    else
      radialMap<false>(xm, xMapStep, ym, yMapStep, roi, t, nullptr);
  }
  return StatusOk;
}

}  // namespace ovk::vision::geometry
