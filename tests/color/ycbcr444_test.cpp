// 8-bit 4:4:4 conversions between RGB and BT.601 YCbCr through the shared suite.
#include "yuv444_suite.h"

namespace {
// Builds the table of exports. A row ties one export to its source and destination layouts, to the
// wrapper that fits them and to the reference forms it is compared with. The wrapper must agree
// with both layout columns: PL for P3, PK for interleaved pixels, and PKA where an alpha value is
// passed in.
std::vector<Case> cases() {
  // Fields are filled by position, so RGBToYCbCr_P3R spells out false and {} merely to reach its
  // last field, &kFc3Whole.
  return {
    {"RGBToYCbCr_C3R", Lay::C3, Lay::C3, PK_PK(ovkiRGBToYCbCr_8u_C3R), kOrder1, {fc2, fc1, by16}, true, {fc1, fc1, all}},
    {"RGBToYCbCr_AC4R", Lay::AC4, Lay::AC4, PK_PK(ovkiRGBToYCbCr_8u_AC4R), kOrder1, {fc2, fc1, by16, Al::Zero, Al::Keep},
     true, {fc1, fc1, all, Al::Zero, Al::Zero}},
    {"RGBToYCbCr_P3R", Lay::P3, Lay::P3, PL_PL(ovkiRGBToYCbCr_8u_P3R), kOrder2, {fc1, fc1, all}, false, {}, &kFc3Whole},
    {"RGBToYCbCr_C3P3R", Lay::C3, Lay::P3, PK_PL(ovkiRGBToYCbCr_8u_C3P3R), kOrder3, {fc2, fc1, by16}},
    {"RGBToYCbCr_AC4P3R", Lay::AC4, Lay::P3, PK_PL(ovkiRGBToYCbCr_8u_AC4P3R), kOrder3, {fc2, fc1, by16}},
    {"YCbCrToRGB_C3R", Lay::C3, Lay::C3, PK_PK(ovkiYCbCrToRGB_8u_C3R), kOrder1, {ic1, ic4, by16then4or8}},
    {"YCbCrToRGB_AC4R", Lay::AC4, Lay::AC4, PK_PK(ovkiYCbCrToRGB_8u_AC4R), kOrder1, {ic6, ic6, all}},
    {"YCbCrToRGB_P3R", Lay::P3, Lay::P3, PL_PL(ovkiYCbCrToRGB_8u_P3R), kOrder2, {ic3, ic5, by4}},
    {"YCbCrToRGB_P3C3R", Lay::P3, Lay::C3, PL_PK(ovkiYCbCrToRGB_8u_P3C3R), kOrder3, {ic1, ic4, by4}},
    {"YCbCrToBGR_P3C3R", Lay::P3, Lay::C3Bgr, PL_PK(ovkiYCbCrToBGR_8u_P3C3R), kOrder3, {ic1, ic4, by4}},
    {"YCbCrToRGB_P3C4R", Lay::P3, Lay::C4, PL_PKA(ovkiYCbCrToRGB_8u_P3C4R), kOrder2, {ic2, ic4, by8, Al::Value, Al::Value}},
    {"YCbCrToBGR_P3C4R", Lay::P3, Lay::C4Bgr, PL_PKA(ovkiYCbCrToBGR_8u_P3C4R), kOrder3, {ic2, ic2, all, Al::Value, Al::Value}},
  };
}
}  // namespace
