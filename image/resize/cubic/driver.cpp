// Cubic resize of one tile: the argument checks in the family's order,
// then the four-tap tile of tile.h.
#include "image/resize/cubic/cubic.h"
#include "image/resize/cubic/tile.h"

namespace ovk::image::resize::cubic {

// Runs one tile in three steps: taps::checkTile vets the arguments, taps::resizeTile computes the
// pixels, and taps::tileStatus supplies the result. The first failing check ends the call before
// resizeTile is reached. The weights come from the record that the cubic Init built, whose mode
// decides between the fast and the accurate tile code.
template <class T, int C>
StatusCode resizeCubic(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImagePointL dstOffset,
                       ImageSizeL dstSize, int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer, bool wide) {
  const StatusCode st =
      taps::checkTile(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, InterpCubicParam,
                      !wide, wide);
  if (st != StatusOk) return st;
  const ResizeSpec* s = alignedSpec(pSpec);
  // Both branches are compiled for each T, since this is a plain if. The last template argument
  // therefore repeats the type test, so the fast tile code is instantiated for 8u only.
  if (std::is_same_v<T, std::uint8_t> && s->mode == 1)
    taps::resizeTile<T, C, 4, std::is_same_v<T, std::uint8_t>>(pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y,
                                                               dstSize.width, dstSize.height, border, s, pBuffer);
  else
    taps::resizeTile<T, C, 4>(pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y, dstSize.width, dstSize.height,
                              border, s, pBuffer);
  return taps::tileStatus(s, dstSize);
}

// The header only declares the template, so a new element type or channel count needs an
// instantiation here to link.
#define OVK_CUBIC_FORMS(T)                                                                                   \
  template StatusCode resizeCubic<T, 1>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                        const ResizeSpec*, std::uint8_t*, bool);                                    \
  template StatusCode resizeCubic<T, 3>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                        const ResizeSpec*, std::uint8_t*, bool);                                    \
  template StatusCode resizeCubic<T, 4>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                        const ResizeSpec*, std::uint8_t*, bool);
OVK_CUBIC_FORMS(std::uint8_t)
OVK_CUBIC_FORMS(std::uint16_t)
OVK_CUBIC_FORMS(std::int16_t)
OVK_CUBIC_FORMS(float)
#undef OVK_CUBIC_FORMS

}  // namespace ovk::image::resize::cubic
