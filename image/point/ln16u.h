// Worker of the 16u natural logarithm with scale factor:
// dst = sat16u(round(ln(x) * 2^-sf)), rounding in the thread's current mode.
#ifndef OVK_IMAGE_POINT_LN16U_H
#define OVK_IMAGE_POINT_LN16U_H

#include <cstdint>

namespace ovk::image::point {

// len below 1 does nothing; pDst must not overlap pSrc; sf in -126..126
// (callers pass -14..-2); pScratch: 32 + 4 * len bytes of caller scratch,
// not needed by this implementation. Returns 2 when an input was 0 (its
// result is 0), else 0.
int owniLn_16u(const std::uint16_t* pSrc, std::uint16_t* pDst, std::int64_t len, int scaleFactor, void* pScratch);

}  // namespace ovk::image::point

#endif  // OVK_IMAGE_POINT_LN16U_H
