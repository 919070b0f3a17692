// 8-bit 4:4:4 conversions between RGB and BT.601 YUV through the shared suite.
#include "yuv444_suite.h"

namespace {
std::vector<Case> cases() {
  // Each row ties an entry point to its source layout and then its destination layout, and the
  // wrapper agrees with both, source side first: PK for packed C3, C4 or AC4, PL for planar P3 or
  // P4. Only the rows with C3 on both sides or AC4 on both sides go on with true and a second
  // braced set; the others stop after the first set and leave the remaining members to their
  // defaults.
  return {
    {"RGBToYUV_C3R", Lay::C3, Lay::C3, PK_PK(ovkiRGBToYUV_8u_C3R), kOrder1, {fy2, fy4<false>, by16}, true, {fy1t, fy1t, all}},
    {"RGBToYUV_AC4R", Lay::AC4, Lay::AC4, PK_PK(ovkiRGBToYUV_8u_AC4R), kOrder1, {fy4<true>, fy4<true>, all}, true,
     {fy1r, fy1r, all, Al::Zero, Al::Zero}},
    {"RGBToYUV_P3R", Lay::P3, Lay::P3, PL_PL(ovkiRGBToYUV_8u_P3R), kOrder2, {fy2, fy3, by16}},
    {"RGBToYUV_C3P3R", Lay::C3, Lay::P3, PK_PL(ovkiRGBToYUV_8u_C3P3R), kOrder2, {fy2, fy4<false>, by8}},
    {"RGBToYUV_AC4P4R", Lay::AC4, Lay::P4, PK_PL(ovkiRGBToYUV_8u_AC4P4R), kOrder2,
     {fy5, fy4<true>, by8, Al::Source, Al::Source}},
    {"YUVToRGB_C3R", Lay::C3, Lay::C3, PK_PK(ovkiYUVToRGB_8u_C3R), kOrder1, {iy1, iy4, by8}, true, {iy7two, iy7one, by16}},
    {"YUVToRGB_AC4R", Lay::AC4, Lay::AC4, PK_PK(ovkiYUVToRGB_8u_AC4R), kOrder1, {iy4, iy4, all}, true,
     {iy7two, iy7one, by16, Al::Zero, Al::Zero}},
    {"YUVToRGB_P3R", Lay::P3, Lay::P3, PL_PL(ovkiYUVToRGB_8u_P3R), kOrder2, {iy5, iy5, all}},
    {"YUVToRGB_P3C3R", Lay::P3, Lay::C3, PL_PK(ovkiYUVToRGB_8u_P3C3R), kOrder2, {iy2, iy5, by16}},
    {"YUVToRGB_C3C4R", Lay::C3, Lay::C4, PK_PKA(ovkiYUVToRGB_8u_C3C4R), kOrder1, {iy3, iy6, by8, Al::Value, Al::Value}},
  };
}
}  // namespace
