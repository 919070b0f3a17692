// Float-to-int32 conversions of whole lanes by the conversion instructions
// themselves, which Highway does not offer without its overflow fix-up:
// toward zero (cvttps2dq) or in the thread's rounding mode (cvtps2dq). A NaN
// or out-of-range lane gives the most negative integer, as the scalar
// conversions do.
#ifndef OVK_COLOR_FRAME_LANES_H
#define OVK_COLOR_FRAME_LANES_H

#include <hwy/highway.h>

namespace ovk::color {

namespace hnl = hwy::HWY_NAMESPACE;

template <bool kTruncate, class V>
inline hnl::Vec<hnl::RebindToSigned<hnl::DFromV<V>>> convertLanes(V f) {
  using VI = hnl::Vec<hnl::RebindToSigned<hnl::DFromV<V>>>;
#if HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(f.raw) == 64)
    return VI{kTruncate ? _mm512_cvttps_epi32(f.raw) : _mm512_cvtps_epi32(f.raw)};
  else
#endif
      if constexpr (sizeof(f.raw) == 32)
    return VI{kTruncate ? _mm256_cvttps_epi32(f.raw) : _mm256_cvtps_epi32(f.raw)};
  else
    return VI{kTruncate ? _mm_cvttps_epi32(f.raw) : _mm_cvtps_epi32(f.raw)};
}

}  // namespace ovk::color

#endif  // OVK_COLOR_FRAME_LANES_H
