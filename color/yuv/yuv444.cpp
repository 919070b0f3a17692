// The two 4:4:4 conversions whose row rule is not a plain block split.
#include "color/yuv/yuv444.h"

namespace ovk::color {

StatusCode rgbToYuvAC4P4(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, int dstStep,
                         ImageSize size) {
  const std::uint8_t* const* none = nullptr;
  // Must come before the plane pointers are read from pDst; the count is 4 because the alpha plane
  // is tested too.
  if (const StatusCode st = checkPlanes(true, pSrc, none, 0, pDst, pDst, 4, size); st != StatusOk) return st;
  using P = Plan<FY5, FY4<true>, Split::k8>;
  const PackedIn<4> s{pSrc, srcStep};
  const PlanarOut d{pDst[0], pDst[1], pDst[2], dstStep};
  const int n = blockCount<P::kS>(size.width);
  // The 64-bit y keeps the row offset from overflowing: row 60000 at step 40000 is 2400000000
  // bytes, past the int range.
  for (std::int64_t y = 0; y < size.height; ++y) {
    const std::uint8_t* srow = pSrc + y * srcStep;
    std::uint8_t* arow = pDst[3] + y * dstStep;
    int i = 0;
    // Alpha goes first because a Y plane laid over the source row would overwrite alpha bytes
    // still to be read.
    for (; i + kLanes <= size.width; i += kLanes) hn::StoreU(fourthBytes(srow + 4 * i), D8(), arow + i);
    for (; i < size.width; ++i) arow[i] = srow[4 * i + 3];
    convertRow<P>(s.row(y), d.row(y), n, size.width);
  }
  return StatusOk;
}

StatusCode rgbToYCbCrP3(const std::uint8_t* const* pSrc, int srcStep, std::uint8_t* const* pDst, int dstStep,
                        ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, pDst, 3, size); st != StatusOk) return st;
  auto a16 = [](const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15) == 0; };
  // One failed term moves the whole image to FC1: width 24 leaves 24 & 15 = 8, even with every
  // pointer and step aligned.
  const bool aligned = a16(pSrc[0]) && a16(pSrc[1]) && a16(pSrc[2]) && a16(pDst[0]) && a16(pDst[1]) &&
                       a16(pDst[2]) && (srcStep & 15) == 0 && (dstStep & 15) == 0 && (size.width & 15) == 0;
  const PlanarIn s{pSrc[0], pSrc[1], pSrc[2], srcStep};
  const PlanarOut d{pDst[0], pDst[1], pDst[2], dstStep};
  if (aligned)
    convertImage<Whole<FC3>>(s, d, size);
  else
    convertImage<Whole<FC1>>(s, d, size);
  return StatusOk;
}

}  // namespace ovk::color
