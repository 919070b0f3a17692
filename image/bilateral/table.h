// The kernel table of the bordered bilateral filter.
#ifndef OVK_IMAGE_BILATERAL_TABLE_H
#define OVK_IMAGE_BILATERAL_TABLE_H

#include "image/bilateral/kernels.h"
#include "image/bilateral/kernels_32f_vec.h"
#include "image/bilateral/kernels_8u_vec.h"

namespace ovk::image::bilateral {

// Indexed by 16 narrow + 8 float + 4 three channels + min(radius, 4) - 1. The
// float kernels read nothing outside the windows of the region; the narrow
// one-channel ones weigh by the scalar exponential, the three-channel ones
// serve both sets.
#define OVK_BILATERAL_ROW(T, Ch, N) \
  filterR1<T, Ch, N>, filterR2<T, Ch, N>, filterDisk<T, Ch, N>, filterDisk<T, Ch, N>
inline constexpr Kernel owniFilterBilateral_InMem_Tabl[32] = {
    filter8uVec<1, 1>, filter8uVec<1, 2>, filter8uVec<1, 3>, filter8uVec<1, 3>,
    filter8uVec<3, 1>, filter8uVec<3, 2>, filter8uVec<3, 3>, filter8uVec<3, 3>,
    filter32fC1Vec<1, true>, filter32fC1Vec<2, true>, filter32fC1Vec<3, true>, filter32fC1Vec<3, true>,
    filter32fC3Vec<1>, filter32fC3Vec<2>, filter32fC3Vec<3>, filter32fC3Vec<3>,
    OVK_BILATERAL_ROW(uint8_t, 1, true),  OVK_BILATERAL_ROW(uint8_t, 3, true),
    filter32fC1Vec<1, false>, filter32fC1Vec<2, false>, filter32fC1Vec<3, false>, filter32fC1Vec<3, false>,
    filter32fC3Vec<1>, filter32fC3Vec<2>, filter32fC3Vec<3>, filter32fC3Vec<3>};
#undef OVK_BILATERAL_ROW

}  // namespace ovk::image::bilateral

#endif
