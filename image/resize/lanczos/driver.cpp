// Lanczos resize of one tile: the argument checks in the family's order,
// then the four- or six-tap tile of cubic/tile.h (replicated border); 8u
// records of the fast mode run its Q14 arithmetic.
#include "image/resize/cubic/tile.h"
#include "image/resize/lanczos/lanczos.h"

namespace ovk::image::resize::lanczos {

// Resizes one destination tile in three stages: checkTile vets the arguments, the lobe count in
// the record picks the tap count of resizeTile, and tileStatus supplies the result afterwards.
// Pixel type and channel count are fixed at compile time, while lobes and 8u arithmetic are chosen
// from the record, which an Init must have filled beforehand.
template <class T, int C>
StatusCode resizeLanczos(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImagePointL dstOffset,
                       ImageSizeL dstSize, int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer, bool wide) {
  const StatusCode st =
      taps::checkTile(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, InterpLanczos, false,
                      wide);
  if (st != StatusOk) return st;
  // The record is located only after the check has passed, so no field of it is read here for a
  // refused call.
  const ResizeSpec* s = alignedSpec(pSpec);
  const std::int64_t x = dstOffset.x, y = dstOffset.y;
  // 8u records in the fast mode carry Q14 tables only.
  auto run = [&](auto q14) {
    constexpr bool kQ14 = decltype(q14)::value;
    // Taps are twice the lobes: 3 gives 6 and 2 gives 4. The count is a template argument, so each
    // value needs its own branch.
    if (s->lanczosLobes == 3)
      taps::resizeTile<T, C, 6, kQ14>(pSrc, srcStep, pDst, dstStep, x, y, dstSize.width, dstSize.height, border, s,
                                      pBuffer);
    else if (s->lanczosLobes == 2)
      taps::resizeTile<T, C, 4, kQ14>(pSrc, srcStep, pDst, dstStep, x, y, dstSize.width, dstSize.height, border, s,
                                      pBuffer);
    else
      return false;
    return true;
  };
  bool known;
  // Only 8u looks at the mode; the other types never instantiate the Q14 tile.
  if constexpr (std::is_same_v<T, std::uint8_t>)
    known = s->mode == 1 ? run(std::true_type{}) : run(std::false_type{});
  else
    known = run(std::false_type{});
  // Any other lobe count ends here, before a tile has been run.
  if (!known) return StatusUnsupportedMode;
  return taps::tileStatus(s, dstSize);
}

// The template body is private to this source, so every type and channel count that the exports
// call must be instantiated here.
#define OVK_LANCZOS_FORMS(T)                                                                                   \
  template StatusCode resizeLanczos<T, 1>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                          const ResizeSpec*, std::uint8_t*, bool);                                    \
  template StatusCode resizeLanczos<T, 3>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                          const ResizeSpec*, std::uint8_t*, bool);                                    \
  template StatusCode resizeLanczos<T, 4>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                          const ResizeSpec*, std::uint8_t*, bool);
OVK_LANCZOS_FORMS(std::uint8_t)
OVK_LANCZOS_FORMS(std::uint16_t)
OVK_LANCZOS_FORMS(std::int16_t)
OVK_LANCZOS_FORMS(float)
#undef OVK_LANCZOS_FORMS

}  // namespace ovk::image::resize::lanczos
