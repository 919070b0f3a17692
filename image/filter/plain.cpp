// The plain 64f filter: a convolution with the caller's kernel placed by an
// anchor, reading every source pixel it needs from the caller's memory.
#include "image/filter/filter.h"

namespace ovk::image::filter {

StatusCode filter64f(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roi, const double* pKernel,
                     ImageSize kernel, ImagePoint anchor, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pKernel == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || kernel.width < 1 || kernel.height < 1) return StatusBadSize;
  if (std::int64_t{srcStep} < (std::int64_t{roi.width} + kernel.width - 1) * 8 ||
      std::int64_t{dstStep} < std::int64_t{roi.width} * 8)
    return StatusBadStep;
  // The buffer holds the engine's row pointers.
  if (pBuffer == nullptr) return StatusNullPointer;
  const int kw = kernel.width, kh = kernel.height;
  const bool fixedShape = (kw == 3 && kh == 3) || (kw == 5 && kh == 5) || (kh == 1 && (kw == 3 || kw == 5)) ||
                          (kw == 1 && (kh == 3 || kh == 5));
  // Footprint position (r, c) takes kernel element n - 1 - (r kw + c): the
  // kernel turned by 180 degrees, read backwards from its last element.
  Taps k{pKernel + (static_cast<std::size_t>(kw) * kh - 1), kw, kh, 1, 0, fixedShape};
  // The footprint of output (0, 0) starts kh - 1 - anchor.y rows above and
  // kw - 1 - anchor.x columns left of the source pointer; the engine's anchor
  // is that offset.
  window::Frame f{roi.width, roi.height, 1, kw, kh, 0, 0, 0, BorderInMemAll};
  const double* corner = window::rowPtr(pSrc, srcStep, -(std::int64_t{kh} - 1 - anchor.y)) -
                         (std::int64_t{kw} - 1 - anchor.x);
  const bool done = window::slide<double, double, window::kCopy, true>(
      corner, srcStep, f, nullptr, pBuffer, static_cast<std::size_t>(kw) * kh * 64 + 128,
      [](const double*, double*, int) {},
      [&](std::int64_t y, std::int64_t x0, int cnt, const auto& rows) {
        // One call over the whole region: the rows and columns of reversed
        // kernel-row tails are those of the region.
        const int end = reversedEnd(8, kw, roi.width, roi.height, static_cast<int>(y));
        firRow<double, double>(rows, k, 0, cnt, window::rowPtr(pDst, dstStep, y) + x0, 0.0f, -1,
                               static_cast<int>(-x0), static_cast<int>(end - x0));
      });
  return done ? StatusOk : StatusNoRoom;
}

}  // namespace ovk::image::filter
