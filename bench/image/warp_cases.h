// Cases of the warp benchmarks: 1920x1080, 8u C1, 8u C4 and 32f C1, each
// with nearest, linear and cubic interpolation.
#ifndef OVK_BENCH_IMAGE_WARP_CASES_H
#define OVK_BENCH_IMAGE_WARP_CASES_H

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ovki.h"

namespace warpbench {

constexpr int kW = 1920, kH = 1080;

struct Case {
  int depth, channels, interp;
};

inline const Case kCases[] = {
    {CV_8U, 1, InterpNearest},  {CV_8U, 1, InterpLinear},  {CV_8U, 1, InterpCubicParam},
    {CV_8U, 4, InterpNearest},  {CV_8U, 4, InterpLinear},  {CV_8U, 4, InterpCubicParam},
    {CV_32F, 1, InterpNearest}, {CV_32F, 1, InterpLinear}, {CV_32F, 1, InterpCubicParam},
};

using Fn = StatusCode (*)(const void*, int, void*, int, ImagePoint, ImageSize, const WarpSpec*, uint8_t*);

// The entry of a case from a table of nine: nearest, linear, cubic for 8u
// C1, then 8u C4, then 32f C1.
template <class F>
Fn pick(const Case& c, const F (&table)[9]) {
  const int row = c.depth == CV_8U ? (c.channels == 1 ? 0 : 1) : 2;
  const int col = c.interp == InterpNearest ? 0 : c.interp == InterpLinear ? 1 : 2;
  return reinterpret_cast<Fn>(table[row * 3 + col]);
}

inline int typeCode(int depth) { return depth == CV_8U ? Type8u : Type32f; }

inline int cvInterp(int interp) {
  return interp == InterpNearest ? cv::INTER_NEAREST : interp == InterpLinear ? cv::INTER_LINEAR : cv::INTER_CUBIC;
}

}  // namespace warpbench

#endif
