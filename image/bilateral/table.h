// The kernel table of the bordered bilateral filter.
#ifndef OVK_IMAGE_BILATERAL_TABLE_H
#define OVK_IMAGE_BILATERAL_TABLE_H

#include "image/bilateral/kernels.h"
#include "image/bilateral/kernels_32f_vec.h"
#include "image/bilateral/kernels_8u_vec.h"

namespace ovk::image::bilateral {

// Indexed by 16 narrow + 8 float + 4 three channels + min(radius, 4) - 1. The
// narrow float three-channel slots hold the in-memory kernels.
template <class T, int Ch, bool kNarrow>
inline constexpr Kernel kDiskKernel = filterDisk<T, Ch, kNarrow>;
template <>
inline constexpr Kernel kDiskKernel<float, 3, false> = filterQuadrant32fC3;
template <>
inline constexpr Kernel kDiskKernel<float, 3, true> = filterQuadrant32fC3;

#define OVK_BILATERAL_ROW(T, Ch, N) \
  filterR1<T, Ch, N>, filterR2<T, Ch, N>, kDiskKernel<T, Ch, N>, kDiskKernel<T, Ch, N>
inline constexpr Kernel owniFilterBilateral_InMem_Tabl[32] = {
    filter8uVec<1, 1>, filter8uVec<1, 2>, filter8uVec<1, 3>, filter8uVec<1, 3>,
    filter8uVec<3, 1>, filter8uVec<3, 2>, filter8uVec<3, 3>, filter8uVec<3, 3>,
    filter32fC1Vec<1>, filter32fC1Vec<2>, filter32fC1Vec<3>, filter32fC1Vec<3>, OVK_BILATERAL_ROW(float, 3, false),
    OVK_BILATERAL_ROW(uint8_t, 1, true),  OVK_BILATERAL_ROW(uint8_t, 3, true),
    filter32fC1Vec<1>, filter32fC1Vec<2>, filter32fC1Vec<3>, filter32fC1Vec<3>, OVK_BILATERAL_ROW(float, 3, false)};
#undef OVK_BILATERAL_ROW

}  // namespace ovk::image::bilateral

#endif
