// Super-sampling resize: the fixed horizontal ratios.
//
// Sixteen width ratios have kernels of their own. The n:1 ratios sum their
// columns unweighted (kernels.h); the twelve others, listed here, weight the
// columns of every whole period with fixed single-precision constants and
// form the partial periods at a tile's edges from the ResizeSpec's
// horizontal table. The constants equal the
// table's weights except for the thirds of 4:3, 5:3, 7:3 and 8:3, which lie
// one unit in the last place below the nearest floats, and the split column
// of the four-channel integer 8:3 middle pixel, v - (2/3)v with the product
// rounded. 5:3, 7:3, 8:3, 9:4 and 10:7 also scale by a single-precision
// Dx/Sx in place of the quotient of the periods.
//
// One- and three-channel whole periods run through the lane plans of
// kernels.h, four-channel ones phase by phase, two periods to a vector.
#ifndef OVK_IMAGE_RESIZE_SUPERSAMPLE_FIXED_H
#define OVK_IMAGE_RESIZE_SUPERSAMPLE_FIXED_H

#include <cstdint>

#include "image/resize/supersample/kernels.h"

namespace ovk::image::resize::super {

// A fixed ratio: s source columns to d destination columns, t taps per
// destination column laid out like the ResizeSpec's table (destination
// column j owns entries j t ... j t + t - 1). A negative weight -u marks a
// split column, contributing v - u v with u v rounded first.
struct FixedRatio {
  std::uint32_t s, d, t;
  const float* whole;
  float ratio;  // Dx/Sx as a float constant; 0: formed from the periods
};

inline constexpr float kThird = 0x1.555554p-2f;      // 0.3333333
inline constexpr float kTwoThirds = 0x1.555554p-1f;  // 0.6666666
inline constexpr float k7[] = {0.0f, 1.0f / 7, 2.0f / 7, 3.0f / 7, 4.0f / 7, 5.0f / 7, 6.0f / 7};

inline constexpr float kW32[] = {1, 0.5f, 0.5f, 1};
inline constexpr float kW52[] = {1, 1, 0.5f, 0.5f, 1, 1};
inline constexpr float kW72[] = {1, 1, 1, 0.5f, 0.5f, 1, 1, 1};
inline constexpr float kW43[] = {1, kThird, kTwoThirds, kTwoThirds, kThird, 1};
inline constexpr float kW53[] = {1, kTwoThirds, 0, kThird, 1, kThird, kTwoThirds, 1, 0};
inline constexpr float kW73[] = {1, 1, kThird, kTwoThirds, 1, kTwoThirds, kThird, 1, 1};
inline constexpr float kW83[] = {1, 1, kTwoThirds, 0, kThird, 1, 1, kThird, kTwoThirds, 1, 1, 0};
inline constexpr float kW83Split[] = {1, 1, kTwoThirds, 0, -kTwoThirds, 1, 1, -kTwoThirds, kTwoThirds, 1, 1, 0};
inline constexpr float kW54[] = {1, 0.25f, 0.75f, 0.5f, 0.5f, 0.75f, 0.25f, 1};
inline constexpr float kW65[] = {1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1};
inline constexpr float kW94[] = {1, 1, 0.25f, 0.75f, 1, 0.5f, 0.5f, 1, 0.75f, 0.25f, 1, 1};
inline constexpr float kW98[] = {1,     0.125f, 0.875f, 0.25f,  0.75f, 0.375f, 0.625f, 0.5f,
                                 0.5f, 0.625f, 0.375f, 0.75f, 0.25f, 0.875f, 0.125f, 1};
inline constexpr float kWa7[] = {1,     k7[3], 0,     k7[4], k7[6], 0, k7[1], 1,     k7[2], k7[5], k7[5],
                                 0,     k7[2], 1,     k7[1], k7[6], k7[4], 0,     k7[3], 1,     0};

inline constexpr FixedRatio kFixedRatios[] = {
    {3, 2, 2, kW32, 0.0f},  {5, 2, 3, kW52, 0.0f},         {7, 2, 4, kW72, 0.0f},
    {4, 3, 2, kW43, 0.0f},  {5, 3, 3, kW53, 0.6f},         {7, 3, 3, kW73, 0.42857143f},
    {8, 3, 4, kW83, 0.375f}, {5, 4, 2, kW54, 0.0f},        {9, 4, 3, kW94, 0.44444445f},
    {6, 5, 2, kW65, 0.0f},  {10, 7, 3, kWa7, 0.7f},        {9, 8, 2, kW98, 0.0f},
};

// The dedicated ratio of a horizontal period, or null. Three channels have
// none for 8:3, 9:4 and 10:7 (those run on the table with the quotient of
// the periods); four-channel integer 8:3 splits its shared columns.
inline const FixedRatio* fixedRatioOf(int C, bool integer, std::uint32_t s, std::uint32_t d, std::uint32_t t) {
  static constexpr FixedRatio kSplit83{8, 3, 4, kW83Split, 0.375f};
  for (const FixedRatio& f : kFixedRatios) {
    if (f.s != s || f.d != d || f.t != t) continue;
    if (C == 3 && ((s == 8 && d == 3) || (s == 9 && d == 4) || (s == 10 && d == 7))) return nullptr;
    if (C == 4 && integer && s == 8 && d == 3) return &kSplit83;
    return &f;
  }
  return nullptr;
}

}  // namespace ovk::image::resize::super

#endif  // OVK_IMAGE_RESIZE_SUPERSAMPLE_FIXED_H
