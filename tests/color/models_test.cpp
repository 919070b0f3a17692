// Color models (XYZ, HSV, HLS, LUV, Lab): worked values of each kernel and
// path, the XYZ fixed point bit-exact over the RGB cube for both kernels,
// AC4 alpha rules, in-place conversion, steps, rounding mode and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "common/fault_catch.h"
#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "ovkcc.h"
#include "ovkcore.h"

namespace {

// Calls the exported color converters on small images and checks the pixels, status and untouched
// bytes that come back. Short rows made by at() and row3() pin single values, and the row width
// picks between grouped pixels and the leftover ones, which can round differently. Cube tests run
// over 2^24 inputs and compare with plain arithmetic references such as xyzQ16 and refHlsToRgb8u,
// told by column which path applies. Table tests go through Exp entries, which hide the element
// type behind void pointers so one loop can cover many exports. FeatureScope must be alive around
// a call whose result depends on the kernel.
template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize);

// Converts a row of pixels (C3) and returns the destination.
template <class T>
std::vector<T> row3(Fn<T> f, std::vector<T> src) {
  // The length must be a multiple of 3, since a remainder would be dropped from the width. Steps
  // are in bytes and equal the packed row, so there is no padding.
  const int w = static_cast<int>(src.size() / 3);
  std::vector<T> dst(src.size(), T(0));
  // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal form.
  // After a failed call the caller still gets dst, with zeros wherever nothing was written.
  EXPECT_EQ(f(src.data(), static_cast<int>(src.size() * sizeof(T)), dst.data(), static_cast<int>(dst.size() * sizeof(T)),
              {w, 1}),
            StatusOk);
  return dst;
}
// One pixel repeated w times (C3); the destination pixel at column x.
template <class T>
std::array<T, 3> at(Fn<T> f, std::array<T, 3> px, int w, int x) {
  // x must be below w. The repeated pixel makes the column the only difference: with groups of
  // eight, w = 9 and x = 8 reads the one leftover pixel, while w = 8 and x = 0 reads a grouped
  // one.
  std::vector<T> src;
  for (int i = 0; i < w; ++i) src.insert(src.end(), px.begin(), px.end());
  const auto d = row3(f, src);
  return {d[3 * x], d[3 * x + 1], d[3 * x + 2]};
}
using B3 = std::array<std::uint8_t, 3>;
using W3 = std::array<std::uint16_t, 3>;
using S3 = std::array<std::int16_t, 3>;
using F3 = std::array<float, 3>;

// Selects the kernel for RGB to XYZ 8u while it lives: true forces VNNI on and masks nothing,
// false forces nothing and masks VNNI out. Both settings are process-wide calls, so the scope has
// to enclose each conversion it is meant to affect.
struct FeatureScope {
  explicit FeatureScope(bool vnni)
      : oldForce(ovkCoreForceFeatures(vnni ? OVK_FEATURE_VNNI : 0)),
        oldMask(ovkCoreMaskFeatures(vnni ? 0 : OVK_FEATURE_VNNI)) {}
  // Puts back what the two setters returned at construction, so a later test does not inherit this
  // kernel choice. Nested scopes unwind correctly because destructors run in reverse order.
  ~FeatureScope() {
    ovkCoreForceFeatures(oldForce);
    ovkCoreMaskFeatures(oldMask);
  }
  // Members are initialised in this declared order, force before mask, whatever the order of the
  // initialiser list.
  std::uint64_t oldForce, oldMask;
};

// ---- XYZ ---------------------------------------------------------------------

TEST(Xyz, WorkedValues) {
  {
    FeatureScope plain(false);
    // The Y weights tell the two precisions apart. In Q15 they sum to exactly 32768, so white
    // gives 255; in Q16 they sum to 65534, and 65534 * 255 / 65536 = 254.99 truncates to 254.
    EXPECT_EQ(at(ovkiRGBToXYZ_8u_C3R, B3{255, 255, 255}, 8, 0), (B3{242, 255, 255}));  // Q15 block
    EXPECT_EQ(at(ovkiRGBToXYZ_8u_C3R, B3{255, 255, 255}, 7, 0), (B3{242, 254, 255}));  // Q16 tail
    // Column 8 of 9 is the leftover after one full block, so it takes the Q16 value although the
    // row did use the block path.
    EXPECT_EQ(at(ovkiRGBToXYZ_8u_C3R, B3{255, 255, 255}, 9, 8), (B3{242, 254, 255}));
  }
  for (bool vnni : {false, true}) {
    FeatureScope fs(vnni);
    // Width 3 has no full block and 16 has only full ones. The primaries agree in both precisions,
    // for example red X is 27030 * 255 / 65536 = 105.2 and 13515 * 255 / 32768 = 105.2, so one
    // expectation serves every path.
    for (int w : {3, 16}) {
      EXPECT_EQ(at(ovkiRGBToXYZ_8u_C3R, B3{255, 0, 0}, w, 0), (B3{105, 54, 4}));
      EXPECT_EQ(at(ovkiRGBToXYZ_8u_C3R, B3{0, 255, 0}, w, 0), (B3{91, 182, 30}));
      EXPECT_EQ(at(ovkiRGBToXYZ_8u_C3R, B3{0, 0, 255}, w, 0), (B3{46, 18, 242}));
    }
    if (vnni) {
      // With VNNI a full group also uses the Q16 weights, so white Y is 254 here where the plain
      // block gives 255.
      EXPECT_EQ(at(ovkiRGBToXYZ_8u_C3R, B3{255, 255, 255}, 16, 0), (B3{242, 254, 255}));
    }
  }
  // Green is (-63521 * 242 + 122944 * 254 + 2723 * 255) / 65536 = 252.5, truncated to 252. Raising
  // Y by one adds 1.88, which is why the next case jumps to 254. Red sums to 266 and is clamped.
  EXPECT_EQ(at(ovkiXYZToRGB_8u_C3R, B3{242, 254, 255}, 1, 0), (B3{255, 252, 231}));
  EXPECT_EQ(at(ovkiXYZToRGB_8u_C3R, B3{242, 255, 255}, 1, 0), (B3{255, 254, 231}));
  EXPECT_EQ(at(ovkiXYZToRGB_8u_C3R, B3{0, 255, 0}, 9, 0), (B3{0, 255, 0}));
  EXPECT_EQ(at(ovkiXYZToRGB_8u_C3R, B3{255, 0, 0}, 9, 0), (B3{255, 0, 14}));
  EXPECT_EQ(at(ovkiXYZToRGB_8u_C3R, B3{0, 0, 255}, 9, 0), (B3{0, 10, 255}));
  // The sums are 78959, 62146 and 59565 over 65536, so only red reaches 1. Rounding to nearest
  // would give 1 for all three.
  EXPECT_EQ(at(ovkiXYZToRGB_8u_C3R, B3{1, 1, 1}, 9, 0), (B3{1, 0, 0}));
  EXPECT_EQ(at(ovkiRGBToXYZ_16u_C3R, W3{65535, 65535, 65535}, 5, 0), (W3{62288, 65535, 65535}));
  EXPECT_EQ(at(ovkiRGBToXYZ_16u_C3R, W3{1, 1, 1}, 5, 0), (W3{0, 1, 1}));
  EXPECT_EQ(at(ovkiXYZToRGB_16u_C3R, W3{0, 65535, 0}, 5, 0), (W3{0, 65535, 0}));
  const W3 g = at(ovkiXYZToRGB_16u_C3R, W3{62288, 65535, 65535}, 5, 0);
  EXPECT_EQ(g[0], 65535);
  EXPECT_EQ(g[1], 65293);
  EXPECT_EQ(at(ovkiRGBToXYZ_16s_C3R, S3{-32768, -32768, -32768}, 3, 0), (S3{-32768, -32768, -32768}));
  // Signed values are offset by 32768, so 0 is a mid gray and not black. X is 0.950456 * 32768 -
  // 32768 = -1623.5 and Z lies above the middle because its weights sum to more than one.
  EXPECT_EQ(at(ovkiRGBToXYZ_16s_C3R, S3{0, 0, 0}, 3, 0), (S3{-1623, 0, 2908}));
  EXPECT_EQ(at(ovkiRGBToXYZ_16s_C3R, S3{32767, 32767, 32767}, 3, 0), (S3{29520, 32767, 32767}));
  const F3 w = at(ovkiRGBToXYZ_32f_C3R, F3{1, 1, 1}, 3, 0);
  EXPECT_NEAR(w[0], 0.950456f, 1e-6f);
  EXPECT_NEAR(w[1], 1.0f, 1e-6f);
  // Compared exactly, unlike X and Y: the blue-white sum for Z is about 1.089, so the result is
  // the clamp limit itself and carries no rounding error.
  EXPECT_EQ(w[2], 1.0f);
  // A NaN in red reaches X and Y but comes out of Z as 0. The inverse below yields NaN in all
  // three channels, so the two directions have to be checked separately.
  const F3 n = at(ovkiRGBToXYZ_32f_C3R, F3{NAN, 0, 0}, 3, 0);
  EXPECT_TRUE(std::isnan(n[0]) && std::isnan(n[1]));
  EXPECT_EQ(n[2], 0.0f);
  EXPECT_EQ(at(ovkiXYZToRGB_32f_C3R, F3{0, 1, 0}, 3, 0), (F3{0, 1, 0}));
  const F3 m = at(ovkiXYZToRGB_32f_C3R, F3{0, NAN, 0}, 3, 0);
  EXPECT_TRUE(std::isnan(m[0]) && std::isnan(m[1]) && std::isnan(m[2]));
}

// ---- HSV ---------------------------------------------------------------------

TEST(Hsv, WorkedValues) {
  // Width 1 and width 4 are expected to agree for every color here, so a vector form must round
  // exactly as the single-pixel form does.
  for (int w : {1, 4}) {
    EXPECT_EQ(at(ovkiRGBToHSV_8u_C3R, B3{255, 0, 0}, w, 0), (B3{0, 255, 255}));
    EXPECT_EQ(at(ovkiRGBToHSV_8u_C3R, B3{0, 255, 0}, w, 0), (B3{85, 255, 255}));
    EXPECT_EQ(at(ovkiRGBToHSV_8u_C3R, B3{0, 0, 255}, w, 0), (B3{170, 255, 255}));
    // Hue is 60 * (100 - 50) / 150 = 20 degrees, and 20 / 360 * 255 = 14.2 gives 14. Saturation is
    // 150 / 200 * 255 = 191.25, giving 191.
    EXPECT_EQ(at(ovkiRGBToHSV_8u_C3R, B3{200, 100, 50}, w, 0), (B3{14, 191, 200}));
    // A hue just under a full turn stays at 255 and does not wrap to 0, so red can appear at both
    // ends of the range.
    EXPECT_EQ(at(ovkiRGBToHSV_8u_C3R, B3{255, 0, 1}, w, 0), (B3{255, 255, 255}));
    EXPECT_EQ(at(ovkiRGBToHSV_8u_C3R, B3{77, 77, 77}, w, 0), (B3{0, 0, 77}));
  }
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{65535, 0, 0}, 1, 0), (W3{0, 65535, 65535}));
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{0, 65535, 0}, 1, 0)[0], 21845);
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{0, 0, 65535}, 1, 0)[0], 43690);
  // Yellow is one sixth of a turn, 65535 / 6 = 10922.5, and the half goes up to 10923. Cyan and
  // magenta also end in a half, and 54612.5 going to 54613 shows that the rule is not half to
  // even.
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{65535, 65535, 0}, 1, 0), (W3{10923, 65535, 65535}));
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{0, 65535, 65535}, 1, 0)[0], 32768);
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{65535, 0, 65535}, 1, 0)[0], 54613);
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{65535, 0, 1}, 1, 0)[0], 65535);
  EXPECT_EQ(at(ovkiRGBToHSV_16u_C3R, W3{30000, 20000, 10000}, 1, 0), (W3{5461, 43690, 30000}));
  for (int w : {1, 9}) {
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{0, 255, 255}, w, 0), (B3{255, 0, 0}));
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{85, 255, 255}, w, 0), (B3{0, 255, 0}));
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{170, 255, 255}, w, 0), (B3{0, 0, 255}));
    // Hue 255 is a full turn and must give the same red as hue 0, so the sector index may not run
    // on to 6.
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{255, 255, 255}, w, 0), (B3{255, 0, 0}));
    // Hues 42 and 43 lie on either side of the first sector boundary at 42.5. At 43 the sector
    // position is 43 * 6 / 255 = 1.012, so red falls to 255 * (1 - 0.012) = 252; at 42 green is
    // still rising and has reached 252.
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{43, 255, 255}, w, 0), (B3{252, 255, 0}));
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{42, 255, 255}, w, 0), (B3{255, 252, 0}));
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{0, 128, 255}, w, 0), (B3{255, 127, 127}));
    // With zero saturation the hue has no influence, so 99 is an arbitrary value that must be
    // ignored.
    EXPECT_EQ(at(ovkiHSVToRGB_8u_C3R, B3{99, 0, 42}, w, 0), (B3{42, 42, 42}));
  }
  for (int w : {1, 4}) {
    EXPECT_EQ(at(ovkiHSVToRGB_16u_C3R, W3{0, 65535, 65535}, w, 0), (W3{65535, 0, 0}));
    EXPECT_EQ(at(ovkiHSVToRGB_16u_C3R, W3{21845, 65535, 65535}, w, 0), (W3{0, 65535, 0}));
    EXPECT_EQ(at(ovkiHSVToRGB_16u_C3R, W3{43690, 65535, 65535}, w, 0), (W3{0, 0, 65535}));
    EXPECT_EQ(at(ovkiHSVToRGB_16u_C3R, W3{65535, 65535, 65535}, w, 0), (W3{65535, 0, 0}));
    EXPECT_EQ(at(ovkiHSVToRGB_16u_C3R, W3{10923, 65535, 65535}, w, 0), (W3{65532, 65535, 0}));
  }
}

// ---- HLS ---------------------------------------------------------------------

TEST(Hls, WorkedValues) {
  // 8u forward: groups of 8 (C3) versus single pixels.
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{255, 255, 255}, 1, 0), (B3{0, 255, 0}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{0, 0, 0}, 8, 0), (B3{0, 0, 0}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{90, 90, 90}, 8, 0), (B3{0, 90, 0}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{255, 0, 0}, 8, 0), (B3{0, 128, 255}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{0, 255, 0}, 8, 0), (B3{85, 128, 255}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{0, 0, 255}, 8, 0), (B3{170, 128, 255}));
  // Seven pixels make no group of eight. Lightness 127.5 is then truncated to 127, while the
  // groups above round it to 128.
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{255, 0, 0}, 7, 0)[1], 127);
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{240, 17, 99}, 8, 0), (B3{239, 128, 225}));
  // Same input as the line before, taken singly: saturation drops from 225 to 224 because the
  // single-pixel path truncates. The pairs that follow show the same one-step difference in hue.
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{240, 17, 99}, 1, 0), (B3{239, 128, 224}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{10, 20, 200}, 8, 0), (B3{168, 105, 231}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{10, 20, 200}, 1, 0), (B3{167, 105, 230}));
  EXPECT_EQ(at(ovkiRGBToHLS_8u_C3R, B3{255, 0, 1}, 8, 0), (B3{255, 128, 255}));
  const B3 top = at(ovkiRGBToHLS_8u_C3R, B3{255, 0, 1}, 1, 0);
  EXPECT_EQ(top[0], 254);
  EXPECT_EQ(top[1], 127);
  // 8u inverse.
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{0, 128, 255}, 8, 0), (B3{255, 1, 1}));
  // Lightness 128 is slightly above one half, so the low channels are 2 * 128 - 255 = 1 and not 0.
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{85, 128, 255}, 8, 0), (B3{1, 255, 1}));
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{170, 128, 255}, 8, 0), (B3{1, 1, 255}));
  // The lone ninth pixel gives 254 where a grouped one gives 255: its high channel comes out just
  // under 255 and is cut off, not rounded.
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{0, 128, 255}, 9, 8), (B3{254, 1, 1}));
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{85, 128, 255}, 1, 0), (B3{1, 254, 1}));
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{170, 128, 255}, 1, 0), (B3{1, 1, 254}));
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{20, 100, 200}, 8, 0), (B3{178, 95, 22}));
  EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{20, 100, 200}, 1, 0), (B3{178, 95, 21}));
  for (int w : {1, 8}) {
    EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{0, 255, 255}, w, 0), (B3{255, 255, 255}));
    EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{0, 0, 255}, w, 0), (B3{0, 0, 0}));
    EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{33, 77, 0}, w, 0), (B3{77, 77, 77}));
    // Compares two calls and not a constant, as only the equality of the two ends of the hue
    // circle matters here.
    EXPECT_EQ(at(ovkiHLSToRGB_8u_C3R, B3{255, 100, 200}, w, 0), at(ovkiHLSToRGB_8u_C3R, B3{0, 100, 200}, w, 0));
  }
  // 16-bit.
  EXPECT_EQ(at(ovkiRGBToHLS_16u_C3R, W3{65535, 0, 0}, 4, 0), (W3{0, 32768, 65535}));
  EXPECT_EQ(at(ovkiRGBToHLS_16u_C3R, W3{0, 65535, 0}, 4, 0), (W3{21845, 32768, 65535}));
  EXPECT_EQ(at(ovkiRGBToHLS_16u_C3R, W3{0, 0, 65535}, 4, 0), (W3{43690, 32768, 65535}));
  EXPECT_EQ(at(ovkiRGBToHLS_16u_C3R, W3{65535, 0, 0}, 1, 0)[1], 32767);
  EXPECT_EQ(at(ovkiRGBToHLS_16u_C3R, W3{65535, 0, 1}, 4, 0)[0], 65535);
  EXPECT_EQ(at(ovkiRGBToHLS_16u_C3R, W3{65535, 0, 1}, 1, 0)[0], 65534);
  // Signed output is the unsigned result less 32768: hue 0 becomes -32768, the half lightness
  // becomes 0 and full saturation becomes 32767.
  EXPECT_EQ(at(ovkiRGBToHLS_16s_C3R, S3{32767, -32768, -32768}, 4, 0), (S3{-32768, 0, 32767}));
  // Gray has hue and saturation zero, which are both stored as -32768 and not as 0.
  EXPECT_EQ(at(ovkiRGBToHLS_16s_C3R, S3{1234, 1234, 1234}, 4, 0), (S3{-32768, 1234, -32768}));
  for (int w : {1, 4}) {
    EXPECT_EQ(at(ovkiHLSToRGB_16u_C3R, W3{0, 32768, 65535}, w, 0), (W3{65535, 1, 1}));
    // Just below half lightness the high channel is 2 * 32767 = 65534 and the low one 0. One step
    // up, the limits are 65535 and 1, so these two lines check both branches of the lightness
    // formula.
    EXPECT_EQ(at(ovkiHLSToRGB_16u_C3R, W3{0, 32767, 65535}, w, 0), (W3{65534, 0, 0}));
    EXPECT_EQ(at(ovkiHLSToRGB_16u_C3R, W3{21845, 32768, 65535}, w, 0), (W3{1, 65535, 1}));
    EXPECT_EQ(at(ovkiHLSToRGB_16u_C3R, W3{43690, 32768, 65535}, w, 0), (W3{1, 1, 65535}));
    EXPECT_EQ(at(ovkiHLSToRGB_16u_C3R, W3{10000, 20000, 30000}, w, 0), (W3{29155, 27609, 10845}));
    EXPECT_EQ(at(ovkiHLSToRGB_16u_C3R, W3{10000, 20000, 0}, w, 0), (W3{20000, 20000, 20000}));
    EXPECT_EQ(at(ovkiHLSToRGB_16s_C3R, S3{-32768, 0, 32767}, w, 0), (S3{32767, -32767, -32767}));
  }
  // 32f.
  const F3 r = at(ovkiRGBToHLS_32f_C3R, F3{1, 0, 0}, 1, 0), g = at(ovkiRGBToHLS_32f_C3R, F3{0, 1, 0}, 1, 0),
           b = at(ovkiRGBToHLS_32f_C3R, F3{0, 0, 1}, 1, 0);
  // Float hue covers one turn as 0 to 1, not as degrees, so green is one third and blue two
  // thirds.
  EXPECT_EQ(r, (F3{0, 0.5f, 1}));
  EXPECT_FLOAT_EQ(g[0], 0.33333334f);
  EXPECT_FLOAT_EQ(b[0], 0.6666667f);
  for (int w : {1, 4}) {
    const F3 x = at(ovkiHLSToRGB_32f_C3R, F3{0, 0.5f, 1}, w, 0);
    EXPECT_NEAR(x[0], 1.0f, 1e-6f);
    EXPECT_NEAR(x[1], 0.0f, 1e-6f);
    EXPECT_EQ(at(ovkiHLSToRGB_32f_C3R, F3{0.5f, 0.5f, 0}, w, 0), (F3{0.5f, 0.5f, 0.5f}));
  }
}

// ---- LUV ---------------------------------------------------------------------

TEST(Luv, WorkedValues) {
  for (int w : {1, 8}) {
    // Signed u and v are stored with an offset, so neutral colors land on 97 and 136 and never on
    // 0. The grays below differ only in L for the same reason.
    EXPECT_EQ(at(ovkiRGBToLUV_8u_C3R, B3{0, 0, 0}, w, 0), (B3{0, 97, 136}));
    EXPECT_EQ(at(ovkiRGBToLUV_8u_C3R, B3{255, 255, 255}, w, 0), (B3{255, 97, 136}));
    EXPECT_EQ(at(ovkiRGBToLUV_8u_C3R, B3{1, 1, 1}, w, 0), (B3{9, 97, 136}));
    EXPECT_EQ(at(ovkiRGBToLUV_8u_C3R, B3{128, 128, 128}, w, 0), (B3{194, 97, 136}));
    EXPECT_EQ(at(ovkiRGBToLUV_8u_C3R, B3{254, 254, 254}, w, 0), (B3{255, 97, 136}));
    EXPECT_EQ(at(ovkiRGBToLUV_8u_C3R, B3{0, 255, 0}, w, 0), (B3{224, 37, 241}));
    EXPECT_EQ(at(ovkiRGBToLUV_8u_C3R, B3{0, 0, 255}, w, 0), (B3{82, 90, 9}));
    const B3 red = at(ovkiRGBToLUV_8u_C3R, B3{255, 0, 0}, w, 0);
    EXPECT_EQ(red[0], 136);
    EXPECT_EQ(red[1], 223);
    // In BGR order the first element is blue, so this must equal the RGB result for {0, 0, 255}.
    EXPECT_EQ(at(ovkiBGRToLUV_8u_C3R, B3{255, 0, 0}, w, 0), (B3{82, 90, 9}));
  }
  // Reading column w - 1 covers a single pixel, the last one of a group of four, and the leftover
  // after a group.
  for (int w : {1, 4, 5}) {
    EXPECT_EQ(at(ovkiRGBToLUV_16u_C3R, W3{0, 0, 0}, w, w - 1), (W3{0, 24807, 35019}));
    // These are the 16u neutral values less 32768: 24807 - 32768 = -7961 and 35019 - 32768 = 2251.
    EXPECT_EQ(at(ovkiRGBToLUV_16s_C3R, S3{-32768, -32768, -32768}, w, w - 1), (S3{-32768, -7961, 2251}));
  }
  // White differs by one in L between a grouped pixel and a single one, so the two widths need
  // their own expectations.
  EXPECT_EQ(at(ovkiRGBToLUV_16u_C3R, W3{65535, 65535, 65535}, 4, 0), (W3{65534, 24807, 35019}));
  EXPECT_EQ(at(ovkiRGBToLUV_16u_C3R, W3{65535, 65535, 65535}, 1, 0), (W3{65535, 24807, 35019}));
  const F3 k = at(ovkiRGBToLUV_32f_C3R, F3{0, 0, 0}, 1, 0);
  EXPECT_EQ(k[0], 0.0f);
  EXPECT_EQ(k[1], 0.0f);
  EXPECT_EQ(k[2], 0.0f);
}

// ---- Lab ---------------------------------------------------------------------

TEST(Lab, WorkedValues) {
  for (int w : {1, 8}) {
    EXPECT_EQ(at(ovkiRGBToLab_8u_C3R, B3{0, 0, 0}, w, 0), (B3{0, 128, 128}));
    EXPECT_EQ(at(ovkiRGBToLab_8u_C3R, B3{255, 255, 255}, w, 0), (B3{255, 128, 128}));
    EXPECT_EQ(at(ovkiRGBToLab_8u_C3R, B3{128, 128, 128}, w, 0), (B3{194, 128, 128}));
    EXPECT_EQ(at(ovkiRGBToLab_8u_C3R, B3{255, 0, 0}, w, 0), (B3{136, 208, 195}));
    EXPECT_EQ(at(ovkiRGBToLab_8u_C3R, B3{0, 255, 0}, w, 0), (B3{224, 42, 211}));
    EXPECT_EQ(at(ovkiRGBToLab_8u_C3R, B3{0, 0, 255}, w, 0), (B3{82, 207, 20}));
    EXPECT_EQ(at(ovkiBGRToLab_8u_C3R, B3{0, 0, 255}, w, 0), (B3{136, 208, 195}));
  }
  // Black does not survive the trip: Lab {0, 128, 128} is expected to give 1 in each channel. The
  // 16u to 8u inverse further down has the same floor.
  EXPECT_EQ(at(ovkiLabToRGB_8u_C3R, B3{0, 128, 128}, 1, 0), (B3{1, 1, 1}));
  EXPECT_EQ(at(ovkiLabToRGB_8u_C3R, B3{255, 128, 128}, 1, 0), (B3{255, 255, 255}));
  EXPECT_EQ(at(ovkiLabToRGB_8u_C3R, B3{255, 255, 255}, 1, 0), (B3{255, 16, 0}));
  for (int w : {1, 4}) {
    std::vector<std::uint8_t> s = {0, 0, 0, 255, 255, 255};
    std::vector<std::uint16_t> d(6);
    ASSERT_EQ(ovkiBGRToLab_8u16u_C3R(s.data(), 6, d.data(), 12, {2, 1}), StatusOk);
    // 32640 is 128 * 255, the 16-bit neutral point for a and b, while L covers the full range up
    // to 65535.
    EXPECT_EQ(d, (std::vector<std::uint16_t>{0, 32640, 32640, 65535, 32640, 32640}));
    std::vector<std::uint16_t> l(3 * w);
    // Source rows take 6 * w bytes and destination rows 3 * w, since only the source has two-byte
    // elements.
    for (int i = 0; i < w; ++i) l[3 * i] = 65535, l[3 * i + 1] = l[3 * i + 2] = 32640;
    std::vector<std::uint8_t> o(3 * w);
    ASSERT_EQ(ovkiLabToBGR_16u8u_C3R(l.data(), 6 * w, o.data(), 3 * w, {w, 1}), StatusOk);
    EXPECT_EQ(o[0], 255);
    EXPECT_EQ(o[2], 255);
    // Only the first pixel turns black. The others stay white, so with w = 4 a group has to handle
    // mixed pixels.
    l[0] = 0;
    ASSERT_EQ(ovkiLabToBGR_16u8u_C3R(l.data(), 6 * w, o.data(), 3 * w, {w, 1}), StatusOk);
    EXPECT_EQ(o[0], 1);
  }
  // Inputs above 1 are expected to act as 1, so {2, 2, 2} must equal white exactly and not merely
  // closely.
  const F3 a = at(ovkiRGBToLab_32f_C3R, F3{1, 1, 1}, 1, 0), b = at(ovkiRGBToLab_32f_C3R, F3{2, 2, 2}, 1, 0);
  EXPECT_NEAR(a[0], 100.0f, 1e-4f);
  EXPECT_NEAR(a[1], 0.0f, 1e-4f);
  EXPECT_EQ(a, b);
  const F3 r = at(ovkiRGBToLab_32f_C3R, F3{1, 0, 0}, 1, 0);
  // These are the usual Lab coordinates of sRGB red under D65, which are reached only if the gamma
  // curve is undone before the matrix.
  EXPECT_NEAR(r[0], 53.24f, 0.01f);
  EXPECT_NEAR(r[1], 80.09f, 0.01f);
  EXPECT_NEAR(r[2], 67.20f, 0.01f);
}

// ---- XYZ 8u over the cube, both kernels ---------------------------------------

int xyzQ16(int r, int g, int b, int c) {
  // One row of weights per output channel, scaled by 65536. The division truncates. Only the Z row
  // sums above 65536 (71352), so it is the one that needs the clamp, and the largest sum, 71352 *
  // 255, fits an int.
  static const int k[3][3] = {{27030, 23434, 11824}, {13937, 46868, 4729}, {1267, 7811, 62274}};
  return std::min(255, (k[c][0] * r + k[c][1] * g + k[c][2] * b) / 65536);
}
int xyzQ15(int r, int g, int b, int c) {
  // The same weights at half the scale, each rounded on its own, which is why a few inputs differ
  // by one from xyzQ16. For instance 13937 / 2 = 6968.5 becomes 6969, and this lifts the Y row to
  // a full 32768.
  static const int k[3][3] = {{13515, 11717, 5912}, {6969, 23434, 2365}, {634, 3906, 31137}};
  return std::min(255, (k[c][0] * r + k[c][1] * g + k[c][2] * b) / 32768);
}

TEST(Xyz, EightBitForwardWholeCubeBothKernels) {
  for (int ch : {3, 4})
    for (bool vnni : {false, true})
      for (int w : {4096, 7, 3}) {
        // C3 blocks hold eight pixels, so width 7 is already all leftovers and 3 would add
        // nothing. AC4 blocks hold four: width 7 mixes one block with three leftovers, and 3 has
        // leftovers only.
        if (ch == 3 && w == 3) continue;
        FeatureScope fs(vnni);
        // Rounded up so the image holds at least 2^24 pixels. Width 7 gives six more, and for
        // those the casts below wrap round to the first triples again.
        const int h = (16777216 + w - 1) / w;
        const std::size_t px = static_cast<std::size_t>(w) * h;
        // The fill of 200 marks the fourth element, so a kept alpha can be told from a written
        // zero.
        std::vector<std::uint8_t> src(px * ch), dst(px * ch, 200);
        for (std::size_t k = 0; k < px; ++k) {
          src[ch * k] = static_cast<std::uint8_t>(k >> 16);
          src[ch * k + 1] = static_cast<std::uint8_t>(k >> 8);
          src[ch * k + 2] = static_cast<std::uint8_t>(k);
        }
        auto f = ch == 3 ? ovkiRGBToXYZ_8u_C3R : ovkiRGBToXYZ_8u_AC4R;
        ASSERT_EQ(f(src.data(), w * ch, dst.data(), w * ch, {w, h}), StatusOk);
        const int block = ch == 3 ? 8 : 4;
        long bad = 0;
        for (std::size_t k = 0; k < px; ++k) {
          const int x = static_cast<int>(k % w);
          // Q15 applies only to columns inside whole blocks of the plain kernel. For AC4 at width
          // 7, 7 / 4 * 4 = 4, so columns 0 to 3 are Q15 and 4 to 6 are Q16.
          const bool q15 = !vnni && x < w / block * block;
          const int r = src[ch * k], g = src[ch * k + 1], b = src[ch * k + 2];
          for (int c = 0; c < 3; ++c) bad += dst[ch * k + c] != (q15 ? xyzQ15(r, g, b, c) : xyzQ16(r, g, b, c));
          // The alpha rule follows the kernel for this one export: VNNI writes zero, the plain
          // kernel leaves the byte alone. Table tests that list it as keeping alpha therefore have
          // to mask VNNI.
          if (ch == 4) bad += dst[ch * k + 3] != (vnni ? 0 : 200);
        }
        EXPECT_EQ(bad, 0) << "ch " << ch << " vnni " << vnni << " w " << w;
      }
}

// XYZ to RGB 8u: the signed Q16 inverse, every XYZ input.
TEST(Xyz, EightBitInverseWholeCube) {
  static const int k[3][3] = {{212368, -100738, -32671}, {-63521, 122944, 2723}, {3646, -13372, 69291}};
  const int w = 4096, h = 4096;
  std::vector<std::uint8_t> src(3u * w * h), dst(src.size());
  for (std::size_t i = 0; i < src.size() / 3; ++i) {
    src[3 * i] = static_cast<std::uint8_t>(i >> 16);
    src[3 * i + 1] = static_cast<std::uint8_t>(i >> 8);
    src[3 * i + 2] = static_cast<std::uint8_t>(i);
  }
  ASSERT_EQ(ovkiXYZToRGB_8u_C3R(src.data(), 3 * w, dst.data(), 3 * w, {w, h}), StatusOk);
  long bad = 0;
  for (std::size_t i = 0; i < src.size() / 3; ++i)
    for (int c = 0; c < 3; ++c) {
      const long long s = 1LL * k[c][0] * src[3 * i] + 1LL * k[c][1] * src[3 * i + 1] + 1LL * k[c][2] * src[3 * i + 2];
      // Floors negative sums as an arithmetic right shift would, since C++ division goes toward
      // zero: s = -1 gives -1 here and not 0. After the clamp every negative value ends as 0.
      const long long v = s >= 0 ? s / 65536 : -((-s + 65535) / 65536);
      bad += dst[3 * i + c] != std::clamp<long long>(v, 0, 255);
    }
  EXPECT_EQ(bad, 0);
}

// ---- every export: AC4 alpha, in place, steps, errors ---------------------------

enum class AlphaRule { kKeep, kZero };
// One converter with its element type erased, so that a table can mix 8u, 16u, 16s and 32f. elem
// has to match the size of the type inside fn, because the tests compute every byte offset and
// step from it.
struct Exp {
  const char* name;
  int elem;  // bytes per element
  int ch;
  std::function<StatusCode(const void*, int, void*, int, ImageSize)> fn;
  // Only read for four channels. The value describes the plain kernel where kernels differ.
  AlphaRule alpha = AlphaRule::kKeep;
  bool inPlace = true;  // conversion onto itself gives the separate-buffer result
};
template <class T>
std::function<StatusCode(const void*, int, void*, int, ImageSize)> wrap(Fn<T> f) {
  // Captures the function pointer by value, so the wrapper outlives its creation. Steps pass
  // through unchanged, still in bytes, and the caller must supply buffers of the right element
  // type.
  return [f](const void* s, int ss, void* d, int ds, ImageSize z) {
    return f(static_cast<const T*>(s), ss, static_cast<T*>(d), ds, z);
  };
}
// The name is the spelling of the function, and rewritesFourth compares against that exact text.
// The ## before __VA_ARGS__ drops the comma when no rule is given, so the default members of Exp
// apply.
#define E8(f, ch, ...) Exp{#f, 1, ch, wrap<std::uint8_t>(f), ##__VA_ARGS__}
#define E16(f, ch, ...) Exp{#f, 2, ch, wrap<std::uint16_t>(f), ##__VA_ARGS__}
#define E16S(f, ch, ...) Exp{#f, 2, ch, wrap<std::int16_t>(f), ##__VA_ARGS__}
#define E32(f, ch, ...) Exp{#f, 4, ch, wrap<float>(f), ##__VA_ARGS__}

std::vector<Exp> allExports() {
  using A = AlphaRule;
  // A new entry here is picked up by the region, in-place and argument tests, and by keepingAC4 if
  // it has four channels and keeps alpha. Its alpha rule must be stated unless the export leaves
  // the fourth element as it was.
  return {
      E8(ovkiRGBToXYZ_8u_C3R, 3), E8(ovkiRGBToXYZ_8u_AC4R, 4), E16(ovkiRGBToXYZ_16u_C3R, 3),
      E16(ovkiRGBToXYZ_16u_AC4R, 4), E16S(ovkiRGBToXYZ_16s_C3R, 3), E16S(ovkiRGBToXYZ_16s_AC4R, 4, A::kZero),
      E32(ovkiRGBToXYZ_32f_C3R, 3), E32(ovkiRGBToXYZ_32f_AC4R, 4), E8(ovkiXYZToRGB_8u_C3R, 3),
      E8(ovkiXYZToRGB_8u_AC4R, 4, A::kZero), E16(ovkiXYZToRGB_16u_C3R, 3), E16(ovkiXYZToRGB_16u_AC4R, 4, A::kZero),
      E16S(ovkiXYZToRGB_16s_C3R, 3), E16S(ovkiXYZToRGB_16s_AC4R, 4, A::kZero), E32(ovkiXYZToRGB_32f_C3R, 3),
      E32(ovkiXYZToRGB_32f_AC4R, 4), E8(ovkiRGBToHSV_8u_C3R, 3), E8(ovkiRGBToHSV_8u_AC4R, 4),
      E16(ovkiRGBToHSV_16u_C3R, 3), E16(ovkiRGBToHSV_16u_AC4R, 4), E8(ovkiHSVToRGB_8u_C3R, 3),
      E8(ovkiHSVToRGB_8u_AC4R, 4, A::kZero), E16(ovkiHSVToRGB_16u_C3R, 3), E16(ovkiHSVToRGB_16u_AC4R, 4),
      E8(ovkiRGBToHLS_8u_C3R, 3), E8(ovkiRGBToHLS_8u_AC4R, 4), E16(ovkiRGBToHLS_16u_C3R, 3),
      E16(ovkiRGBToHLS_16u_AC4R, 4), E16S(ovkiRGBToHLS_16s_C3R, 3), E16S(ovkiRGBToHLS_16s_AC4R, 4),
      E32(ovkiRGBToHLS_32f_C3R, 3), E32(ovkiRGBToHLS_32f_AC4R, 4), E8(ovkiHLSToRGB_8u_C3R, 3),
      E8(ovkiHLSToRGB_8u_AC4R, 4), E16(ovkiHLSToRGB_16u_C3R, 3), E16(ovkiHLSToRGB_16u_AC4R, 4),
      E16S(ovkiHLSToRGB_16s_C3R, 3), E16S(ovkiHLSToRGB_16s_AC4R, 4), E32(ovkiHLSToRGB_32f_C3R, 3),
      E32(ovkiHLSToRGB_32f_AC4R, 4), E8(ovkiRGBToLUV_8u_C3R, 3), E8(ovkiBGRToLUV_8u_C3R, 3),
      E8(ovkiRGBToLUV_8u_AC4R, 4), E16(ovkiRGBToLUV_16u_C3R, 3), E16(ovkiRGBToLUV_16u_AC4R, 4),
      E16S(ovkiRGBToLUV_16s_C3R, 3), E16S(ovkiRGBToLUV_16s_AC4R, 4), E32(ovkiRGBToLUV_32f_C3R, 3),
      E32(ovkiBGRToLUV_32f_C3R, 3), E32(ovkiRGBToLUV_32f_AC4R, 4), E8(ovkiRGBToLab_8u_C3R, 3),
      E8(ovkiBGRToLab_8u_C3R, 3), E32(ovkiRGBToLab_32f_C3R, 3), E32(ovkiBGRToLab_32f_C3R, 3),
      E8(ovkiLabToRGB_8u_C3R, 3), E8(ovkiLabToBGR_8u_C3R, 3), E32(ovkiLabToRGB_32f_C3R, 3),
      E32(ovkiLabToBGR_32f_C3R, 3),
  };
}

// Random samples of an element type: 0..255, 0..65535, 16s, or 32f in [0, 1].
std::vector<std::uint8_t> randomBytes(int elem, std::size_t n, std::uint64_t seed) {
  // n counts elements, not bytes. Floats are drawn as values because random bit patterns would
  // include NaN and infinity; for 16-bit types every byte pair is a valid element. Callers vary
  // the seed so source and destination contents differ.
  std::vector<std::uint8_t> b(n * elem);
  if (elem == 4) {
    const auto f = ovktest::uniform<float>(n, 0.0f, 1.0f, seed);
    std::memcpy(b.data(), f.data(), b.size());
  } else {
    b = ovktest::uniform<std::uint8_t>(b.size(), 0, 255, seed);
  }
  return b;
}

// Widths 1 to 40, three padded rows: only channels 0..2 of the region change,
// alpha by the export's rule, padding never; the same data converted in place
// gives the same channels.
TEST(Models, EveryExportRegionAlphaAndInPlace) {
  FeatureScope plain(false);  // RGB to XYZ 8u AC4 keeps alpha on the plain kernel
  for (const Exp& e : allExports()) {
    for (int w = 1; w <= 40; ++w) {
      // Two extra elements end each row, the last included, so a write past the region shows up as
      // changed padding before it leaves the buffer.
      const int h = 3, rowElems = w * e.ch + 2, step = rowElems * e.elem;
      const std::size_t n = static_cast<std::size_t>(rowElems) * h;
      ovktest::Guarded<std::uint8_t> src(n * e.elem), dst(n * e.elem);
      src.assign(randomBytes(e.elem, n, 3 + w));
      dst.assign(randomBytes(e.elem, n, 300 + w));
      // The destination starts with random data, not a constant, so an untouched element is
      // recognised by its own earlier value.
      const auto before = dst.vec();
      ASSERT_EQ(e.fn(src.data(), step, dst.data(), step, {w, h}), StatusOk) << e.name;
      const auto after = dst.vec();
      for (int y = 0; y < h; ++y)
        for (int i = 0; i < rowElems; ++i) {
          // Byte offset of element i in row y; rows are rowElems apart, with padding counted.
          const std::size_t o = (static_cast<std::size_t>(y) * rowElems + i) * e.elem;
          const bool inRegion = i < w * e.ch;
          const bool isAlpha = inRegion && e.ch == 4 && i % 4 == 3;
          if (!inRegion || (isAlpha && e.alpha == AlphaRule::kKeep)) {
            ASSERT_EQ(std::memcmp(&after[o], &before[o], e.elem), 0) << e.name << " w " << w << " i " << i;
          } else if (isAlpha) {
            for (int b = 0; b < e.elem; ++b) ASSERT_EQ(after[o + b], 0) << e.name;
          }
        }
      // In place.
      if (e.inPlace) {
        // Starts from the source data, so source and destination are one buffer with equal steps.
        // The separate result in after serves as the reference.
        auto buf = src.vec();
        ASSERT_EQ(e.fn(buf.data(), step, buf.data(), step, {w, h}), StatusOk);
        for (int y = 0; y < h; ++y)
          for (int i = 0; i < w * e.ch; ++i) {
            // In place, a kept fourth element is the source's, while after holds the old
            // destination's, so the two need not agree.
            if (e.ch == 4 && i % 4 == 3) continue;
            const std::size_t o = (static_cast<std::size_t>(y) * rowElems + i) * e.elem;
            ASSERT_EQ(std::memcmp(&buf[o], &after[o], e.elem), 0) << e.name << " in place, w " << w;
          }
      }
    }
  }
}

// The whole-image converters (8u XYZ, YCC and HSV inverse and YCC forward;
// 16-bit XYZ and YCC, but the 16u XYZ inverse AC4, which has no in-order
// walk) on a source and destination that overlap without being the same
// region: the result of converting one pixel after the other. The reference
// converts each pixel alone, in order, through a separate one-pixel buffer
// on a copy of the same memory; nothing outside the destination changes.
std::vector<Exp> wholeImageExports() {
  using A = AlphaRule;
  return {
      E8(ovkiRGBToYCC_8u_C3R, 3),          E8(ovkiRGBToYCC_8u_AC4R, 4, A::kZero),  E8(ovkiYCCToRGB_8u_C3R, 3),
      E8(ovkiYCCToRGB_8u_AC4R, 4, A::kZero), E8(ovkiXYZToRGB_8u_C3R, 3),          E8(ovkiXYZToRGB_8u_AC4R, 4, A::kZero),
      E8(ovkiHSVToRGB_8u_C3R, 3),          E8(ovkiHSVToRGB_8u_AC4R, 4, A::kZero),  E16S(ovkiRGBToXYZ_16s_C3R, 3),
      E16S(ovkiRGBToXYZ_16s_AC4R, 4, A::kZero), E16(ovkiXYZToRGB_16u_C3R, 3),      E16S(ovkiXYZToRGB_16s_C3R, 3),
      E16S(ovkiXYZToRGB_16s_AC4R, 4, A::kZero), E16(ovkiRGBToYCC_16u_C3R, 3),      E16(ovkiRGBToYCC_16u_AC4R, 4, A::kZero),
      E16(ovkiYCCToRGB_16u_C3R, 3),        E16(ovkiYCCToRGB_16u_AC4R, 4, A::kZero), E16S(ovkiYCCToRGB_16s_C3R, 3),
      E16S(ovkiYCCToRGB_16s_AC4R, 4, A::kZero),
  };
}

TEST(Models, WholeImageConvertersOverlapInOrder) {
  // Region, padding of each source row (elements), the destination's offset
  // from the source (rows and elements; pixels when `pixels`) and its step
  // beyond the source's (elements).
  struct Overlap {
    int w, h, pad, rows, shift;
    bool pixels;
    int dstStepPlus;
  };
  const Overlap cases[] = {
      {77, 1, 0, 0, 1, true, 0},  {77, 1, 0, 0, -1, true, 0}, {77, 1, 0, 0, 1, false, 0}, {77, 1, 0, 0, -1, false, 0},
      {40, 1, 0, 0, 5, true, 0},  {33, 3, 2, 0, 1, true, 0},  {33, 3, 2, 1, 1, true, 0},  {33, 3, 2, -1, -1, true, 0},
      {33, 4, 2, 0, 0, true, 3},  {17, 3, 1, 0, 2, true, -5}, {9, 2, 0, 1, -3, true, 0},
  };
  for (const Exp& e : wholeImageExports())
    for (const Overlap& c : cases) {
      const int el = e.elem, ch = e.ch;
      // A smaller destination step can make output rows overlap one another. For {17, 3, 1, 0, 2,
      // true, -5} with 8u C3 the source step is 52 and the destination's 47, less than the 51
      // bytes of a row, so a later row overwrites the end of the one before.
      const std::int64_t sStep = std::int64_t{c.w * ch + c.pad} * el, dStep = sStep + std::int64_t{c.dstStepPlus} * el;
      // Room for the region, two more rows at the wider step, and 64 elements. The buffer is four
      // such spans with the source near the middle, so negative offsets and either step stay
      // inside it.
      const std::int64_t span = (c.h + 2) * std::max(sStep, dStep) + 64 * el;
      const std::size_t n = static_cast<std::size_t>(4 * span);
      const std::int64_t so = 2 * span - 2 * span % el;
      // With 8u C3 and {33, 3, 2, 1, 1, true, 0} the source step is 101, so the destination starts
      // 101 + 3 = 104 bytes after the source. When pixels is false the shift is in elements and
      // can split a pixel.
      const std::int64_t dOff = so + c.rows * sStep + std::int64_t{c.shift} * (c.pixels ? ch : 1) * el;
      const auto init = randomBytes(1, n, 71 + c.w + c.shift);
      // Both copies begin with the same bytes, so the comparison at the end also covers everything
      // outside the destination.
      auto got = init, want = init;
      ASSERT_EQ(e.fn(&got[so], static_cast<int>(sStep), &got[dOff], static_cast<int>(dStep), {c.w, c.h}), StatusOk)
          << e.name;
      // Elements of each pixel the reference stores: all of them when alpha is zeroed, otherwise
      // the three colors, leaving the fourth as the overlap left it.
      const int written = e.alpha == AlphaRule::kZero ? ch : 3;
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          // Sixteen bytes hold the largest pixel, four elements of four bytes.
          std::uint8_t one[16], res[16];
          // Reads from want and not from init, so a pixel sees what earlier pixels already stored.
          // That is what defines the in-order result, and it fixes the loops as rows first, then
          // columns left to right.
          std::memcpy(one, &want[so + y * sStep + std::int64_t{x} * ch * el], std::size_t(ch) * el);
          ASSERT_EQ(e.fn(one, ch * el, res, ch * el, {1, 1}), StatusOk);
          std::memcpy(&want[dOff + y * dStep + std::int64_t{x} * ch * el], res, std::size_t(written) * el);
        }
      const auto diff = std::mismatch(got.begin(), got.end(), want.begin()).first;
      EXPECT_TRUE(diff == got.end()) << e.name << " " << c.w << "x" << c.h << " rows " << c.rows << " shift "
                                     << c.shift << (c.pixels ? " px" : " el") << ": byte "
                                     << (diff - got.begin()) - so << " from the source";
    }
}

// The four-channel exports that keep the destination's fourth element, and
// the model-family ones outside the table above (LUV inverse, YCC, gamma,
// BGR to HLS); in place through the same pointer, or the IR form.
std::vector<std::pair<Exp, Exp>> keepingAC4() {
  // Each pair holds the separate-buffer form first and the form to use in place second. For most
  // exports both are the same function, called with equal pointers.
  std::vector<std::pair<Exp, Exp>> v;
  for (const Exp& e : allExports())
    if (e.ch == 4 && e.alpha == AlphaRule::kKeep) v.push_back({e, e});
  auto self = [](Exp e) { return std::pair<Exp, Exp>{e, e}; };
  v.push_back(self(E8(ovkiLUVToRGB_8u_AC4R, 4)));
  v.push_back(self(E16(ovkiLUVToRGB_16u_AC4R, 4)));
  v.push_back(self(E16S(ovkiLUVToRGB_16s_AC4R, 4)));
  v.push_back(self(E32(ovkiLUVToRGB_32f_AC4R, 4)));
  v.push_back(self(E16S(ovkiRGBToYCC_16s_AC4R, 4)));
  v.push_back(self(E32(ovkiRGBToYCC_32f_AC4R, 4)));
  v.push_back(self(E32(ovkiYCCToRGB_32f_AC4R, 4)));
  v.push_back(self(E8(ovkiBGRToHLS_8u_AC4R, 4)));
  // Gamma: the separate form and the in-place one.
  auto ip8 = [](StatusCode (*f)(std::uint8_t*, int, ImageSize)) {
    // The in-place exports take one buffer, so the source arguments are ignored. The test must
    // have put the input into the destination before the call.
    return [f](const void*, int, void* d, int ds, ImageSize z) { return f(static_cast<std::uint8_t*>(d), ds, z); };
  };
  auto ip16 = [](StatusCode (*f)(std::uint16_t*, int, ImageSize)) {
    return [f](const void*, int, void* d, int ds, ImageSize z) { return f(static_cast<std::uint16_t*>(d), ds, z); };
  };
  using F32 = StatusCode (*)(const float*, int, float*, int, ImageSize, float, float);
  using F32I = StatusCode (*)(float*, int, ImageSize, float, float);
  // The float forms take two more arguments. Both wrappers bind the same pair, -0.25 and 1.5,
  // which lets the separate and the in-place form fit the common signature.
  auto sep32 = [](F32 f) {
    return [f](const void* s, int ss, void* d, int ds, ImageSize z) {
      return f(static_cast<const float*>(s), ss, static_cast<float*>(d), ds, z, -0.25f, 1.5f);
    };
  };
  auto ip32 = [](F32I f) {
    return [f](const void*, int, void* d, int ds, ImageSize z) { return f(static_cast<float*>(d), ds, z, -0.25f, 1.5f); };
  };
  // The in-place entries are built by hand because their signature does not fit wrap, so their
  // names are typed out and show up only in messages.
  v.push_back({E8(ovkiGammaFwd_8u_AC4R, 4), Exp{"ovkiGammaFwd_8u_AC4IR", 1, 4, ip8(ovkiGammaFwd_8u_AC4IR)}});
  v.push_back({E8(ovkiGammaInv_8u_AC4R, 4), Exp{"ovkiGammaInv_8u_AC4IR", 1, 4, ip8(ovkiGammaInv_8u_AC4IR)}});
  v.push_back({E16(ovkiGammaFwd_16u_AC4R, 4), Exp{"ovkiGammaFwd_16u_AC4IR", 2, 4, ip16(ovkiGammaFwd_16u_AC4IR)}});
  v.push_back({E16(ovkiGammaInv_16u_AC4R, 4), Exp{"ovkiGammaInv_16u_AC4IR", 2, 4, ip16(ovkiGammaInv_16u_AC4IR)}});
  v.push_back({Exp{"ovkiGammaFwd_32f_AC4R", 4, 4, sep32(ovkiGammaFwd_32f_AC4R)},
               Exp{"ovkiGammaFwd_32f_AC4IR", 4, 4, ip32(ovkiGammaFwd_32f_AC4IR)}});
  v.push_back({Exp{"ovkiGammaInv_32f_AC4R", 4, 4, sep32(ovkiGammaInv_32f_AC4R)},
               Exp{"ovkiGammaInv_32f_AC4IR", 4, 4, ip32(ovkiGammaInv_32f_AC4IR)}});
  return v;
}

// The exports whose vector groups store whole pixels, the fourth element
// read and written back unchanged.
bool rewritesFourth(const std::string& name) {
  // Matches the text the E8 macro produces, so a renamed export must be renamed here too.
  // Otherwise its fourth element would be placed on the guard page, and its full-pixel stores
  // would fault there.
  return name == "ovkiRGBToHLS_8u_AC4R" || name == "ovkiHLSToRGB_8u_AC4R" || name == "ovkiBGRToHLS_8u_AC4R";
}

// Two rows (the first at an odd address for 8u, odd 8u steps) whose last
// fourth element is the first element of a guard page: no access for a
// separate destination, read-only in place. Every other fourth element holds
// a pattern that must come back unchanged, and channels 0 to 2 equal those
// of the same call on ordinary memory, for every width up to 70. Exports
// that rewrite the fourth element have the guard page after it instead, and
// it too must come back unchanged.
TEST(Models, AC4NeitherReadsNorWritesTheFourthElement) {
  FeatureScope plain(false);  // RGB to XYZ 8u AC4 keeps alpha on the plain kernel
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  // The first page holds the image and the second is the guard. Protection works on whole pages,
  // so the image is pushed up against the boundary and not placed at the start.
  auto* map = static_cast<std::uint8_t*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(map, MAP_FAILED);
  const ovktest::FaultScope faults;
  for (const auto& [sep, self] : keepingAC4()) {
    for (const bool inPlace : {false, true}) {
      const Exp& e = inPlace ? self : sep;
      // Bytes of the region on the guard page: the last fourth element, or none.
      const int onGuard = rewritesFourth(e.name) ? 0 : e.elem;
      // The previous export left the guard page without write access, so it is opened again before
      // the widths start.
      ASSERT_EQ(mprotect(map + page, page, PROT_READ | PROT_WRITE), 0);
      for (int w = 1; w <= 70; ++w) {
        // One element separates the two rows, so with 8u the step is odd. The largest case, w = 70
        // with four-byte elements, needs 2244 bytes and fits in front of a 4096-byte boundary.
        const int row = 4 * w * e.elem, step = row + e.elem, total = step + row;
        // Makes the last fourth element begin exactly at the guard page. For 8u and w = 1, row =
        // 4, step = 5 and total = 9, so d is 8 bytes before the page and d + 8 is its first byte.
        // With onGuard = 0 all 9 bytes lie before it.
        std::uint8_t* d = map + page - (total - onGuard);
        const auto in = randomBytes(e.elem, std::size_t(total / e.elem), 7 + w);
        const auto pattern = randomBytes(e.elem, std::size_t(total / e.elem), 900 + w);
        // One spare byte lets the source start at an odd offset, so the converter gets a source
        // without natural alignment.
        std::vector<std::uint8_t> src(std::size_t(total) + 1);
        std::memcpy(src.data() + 1, in.data(), std::size_t(total));
        // The reference: the same call on ordinary memory.
        std::vector<std::uint8_t> want = inPlace ? in : pattern;
        ASSERT_EQ(e.fn(inPlace ? want.data() : src.data() + 1, step, want.data(), step, {w, 2}), StatusOk) << e.name;
        // Must come before the guard page is written below, since the last width left it
        // protected.
        ASSERT_EQ(mprotect(map + page, page, PROT_READ | PROT_WRITE), 0);
        // Stops at the page boundary. For a separate destination the last fourth element is never
        // set up, as nothing may touch it.
        std::memcpy(d, inPlace ? in.data() : pattern.data(), std::size_t(total - onGuard));
        map[page] = 0;
        // In place, a converter may read the last fourth element but not store it, so read access
        // stays. A separate destination gets no access at all, and neither does a page that begins
        // after the image.
        ASSERT_EQ(mprotect(map + page, page, inPlace && onGuard ? PROT_READ : PROT_NONE), 0);
        const void* s = inPlace ? static_cast<const void*>(d) : src.data() + 1;
        if (inPlace && onGuard) {
          // The last fourth element is the source's, read-only.
          ASSERT_EQ(mprotect(map + page, page, PROT_READ | PROT_WRITE), 0);
          // The element has to be stored while the page is writable and locked again before the
          // call, or a stray store would go unnoticed.
          std::memcpy(map + page, in.data() + total - e.elem, std::size_t(e.elem));
          ASSERT_EQ(mprotect(map + page, page, PROT_READ), 0);
        }
        StatusCode st = StatusOk;
        // A stray access becomes a test failure that names the export and width, instead of ending
        // the process. The break then gives up the remaining widths for this form.
        if (!ovktest::callCatchingFaults([&] { st = e.fn(s, step, d, step, {w, 2}); })) {
          ADD_FAILURE() << e.name << (inPlace ? " in place" : "") << ": fault on the guard page at width " << w;
          break;
        }
        ASSERT_EQ(st, StatusOk) << e.name;
        for (int y = 0; y < 2; ++y)
          for (int i = 0; i < 4 * w; ++i) {
            // For a separate destination this element has no read access, so comparing it would
            // fault in the test itself. The guard page has already done the checking.
            if (y == 1 && i == 4 * w - 1 && onGuard) continue;
            const std::size_t o = std::size_t(y * step + i * e.elem);
            ASSERT_EQ(std::memcmp(d + o, want.data() + o, std::size_t(e.elem)), 0)
                << e.name << (inPlace ? " in place" : "") << " width " << w << " row " << y << " element " << i;
          }
      }
    }
  }
  munmap(map, 2 * page);
}

TEST(Models, ArgumentErrorsWriteNothing) {
  for (const Exp& e : allExports()) {
    ovktest::Guarded<std::uint8_t> src(256), dst(256);
    src.fill(7);
    dst.fill(9);
    dst.snapshot();
    EXPECT_EQ(e.fn(nullptr, 64, dst.data(), 64, {2, 2}), StatusNullPointer) << e.name;
    // The width is zero as well, so this fixes the order of the checks: a null pointer is reported
    // ahead of a bad size.
    EXPECT_EQ(e.fn(src.data(), 64, nullptr, 64, {0, 2}), StatusNullPointer) << e.name;
    for (ImageSize z : {ImageSize{0, 2}, ImageSize{2, 0}, ImageSize{-1, 1}})
      EXPECT_EQ(e.fn(src.data(), 64, dst.data(), 64, z), StatusBadSize) << e.name;
    EXPECT_TRUE(dst.unchanged()) << e.name;
  }
}

// A zero source step repeats the first row; a 16u step of 7 bytes addresses
// rows 6 bytes apart.
TEST(Models, StepsAreUsedAsTheFrameSays) {
  // Only three bytes exist, so a converter that moved on by a packed row would read past the
  // source. Offsets 0 and 9 compare hue in rows 0 and 1; 2 and 20 compare value in rows 0 and 2.
  std::vector<std::uint8_t> src = {10, 200, 30};
  std::vector<std::uint8_t> dst(9 * 3);
  ASSERT_EQ(ovkiRGBToHSV_8u_C3R(src.data(), 0, dst.data(), 9, {1, 3}), StatusOk);
  EXPECT_EQ(dst[0], dst[9]);
  EXPECT_EQ(dst[2], dst[20]);
  std::vector<std::uint16_t> s16 = {100, 200, 300, 400, 500, 600}, d16(6, 0);
  // The odd byte is lost when the step is turned into elements: 7 / 2 = 3, so row 1 starts at the
  // fourth element. The two one-pixel rows then equal a single packed row of two pixels.
  ASSERT_EQ(ovkiRGBToXYZ_16u_C3R(s16.data(), 7, d16.data(), 7, {1, 2}), StatusOk);
  EXPECT_EQ(d16, row3(ovkiRGBToXYZ_16u_C3R, s16));
}

// Float-to-integer rounding that uses the current mode follows the caller's,
// and the mode is left as found.
TEST(Models, CallerRoundingModeIsUsedAndKept) {
  // Restores the floating-point environment on leaving, so the rounding modes set below do not
  // leak into other tests.
  ovktest::FpEnvGuard env;
  const B3 lab = B3{200, 100, 50};
  std::fesetround(FE_TONEAREST);
  const B3 nearest = at(ovkiRGBToLab_8u_C3R, lab, 1, 0);
  std::fesetround(FE_DOWNWARD);
  // Taken after the mode change, so the comparison shows the conversion left the control register
  // as it found it, not that it matches the start of the test.
  const std::uint32_t before = ovktest::getMxcsr();
  const B3 down = at(ovkiRGBToLab_8u_C3R, lab, 1, 0);
  EXPECT_EQ(ovktest::getMxcsr(), before);
  std::fesetround(FE_UPWARD);
  const B3 up = at(ovkiRGBToLab_8u_C3R, lab, 1, 0);
  for (int c = 0; c < 3; ++c) {
    EXPECT_LE(down[c], nearest[c]);
    EXPECT_GE(up[c], nearest[c]);
    // Rounding down and up differ by one exactly when the value is not an integer. This would fail
    // for a converter that ignored the mode, which the two inequalities alone would let through.
    EXPECT_EQ(up[c] - down[c], 1);  // no exact integer among these results
  }
}

// Seeds beyond the table's range (32f inputs far above 1) stay inside it.
TEST(Models, FarOutOfRangeFloatsStayInTheTable) {
  // Width 1 and width 9 take in a single pixel as well as full groups with one left over, and the
  // C3 and AC4 forms are both called.
  for (int w : {1, 9}) {
    const F3 v = at(ovkiRGBToLUV_32f_C3R, F3{50, 50, 50}, w, 0);
    EXPECT_TRUE(std::isfinite(v[0]));
    const std::vector<float> s4(4 * w, 50.0f);
    std::vector<float> d4(4 * w);
    ASSERT_EQ(ovkiRGBToLUV_32f_AC4R(s4.data(), 16 * w, d4.data(), 16 * w, {w, 1}), StatusOk);
    EXPECT_TRUE(std::isfinite(d4[0]));
  }
}

// ---- HSV and HLS 8u inverses over every input, against plain references ------

std::array<int, 3> refHsvToRgb8u(int H, int S, int V) {
  if (S == 0) return {V, V, V};
  const float s = float(S) * (1.0f / 255.0f), vf = float(V);
  // The scale is one float above 6 / 255, so a hue on a sector boundary does not land just below
  // it. Hue 85 should be exactly 2, and a smaller product would make the fraction f negative.
  float h = float(H) * std::nextafter(6.0f / 255.0f, 1.0f);
  // Integer form of the sector: 1544 / 65536 is slightly more than 6 / 255. Hue 85 gives 131240 >>
  // 16 = 2, and 42 and 43 give 0 and 1. Hue 255 would give 6, so the next line folds it back to
  // the start.
  int i = (H * 1544) >> 16;
  if (H == 255) h = 0, i = 0;
  const float f = h - float(i);
  // Adding 0.5 inside the fused operation and then truncating rounds halves up. The fused form
  // matters, since a separate multiply and add rounds twice and could differ in the last step.
  const int p = int(std::fma(vf, 1.0f - s, 0.5f));
  // The rising channel, V * (1 - s * (1 - f)), and after it the falling one, V * (1 - s * f). For
  // H = 43 and S = V = 255, f is 0.012 and q becomes 252.
  const int t = int(std::fma(vf, std::fma(s, f - 1.0f, 1.0f), 0.5f));
  const int q = int(std::fma(-vf, std::fma(f, s, -1.0f), 0.5f));
  switch (i) {
    case 0: return {V, t, p};
    case 1: return {q, V, p};
    case 2: return {p, V, t};
    case 3: return {p, q, V};
    case 4: return {t, p, V};
    default: return {V, p, q};
  }
}

// Level of one channel at angle x in degrees: it climbs from m1 to m2 up to 60, holds m2 to 180,
// falls back by 240 and stays at m1. Angles 30 and 210 both give the midpoint. The group flag only
// changes which product is rounded first, which is enough to move an 8-bit result.
float hlsV(float x, float m1, float m2, float dm, bool group) {
  const float c60 = 1.0f / 60.0f;
  if (x < 60) return group ? std::fma(c60, x * dm, m1) : std::fma(x * c60, dm, m1);
  if (x < 180) return m2;
  if (x < 240) return group ? std::fma(c60, (240 - x) * dm, m1) : std::fma(std::fma(-c60, x, 4.0f), dm, m1);
  return m1;
}
std::array<int, 3> refHlsToRgb8u(int H, int L, int S, bool group) {
  const float h = float(H) * (360.0f / 255.0f), l = float(L) * (1.0f / 255.0f), s = float(S) * (1.0f / 255.0f);
  std::array<int, 3> out;
  if (group) {
    const float p = s * l, m2 = l <= 0.5f ? l + p : l + (s - p), m1 = (l + l) - m2, dm = m2 - m1;
    // Red and blue use the green curve shifted by a third of a turn, brought back into 0 to 360.
    // For h = 360, red goes to 480 - 360 = 120 and blue to 240, the same levels as for h = 0.
    float xr = h + 120, xb = h - 120;
    if (360 < xr) xr -= 360;
    if (xb < 0) xb += 360;
    const float v[3] = {hlsV(xr, m1, m2, dm, true), hlsV(h, m1, m2, dm, true), hlsV(xb, m1, m2, dm, true)};
    // Grouped pixels round with the current mode, nearest by default, and saturate. With H = 0, L
    // = 128 and S = 255 the levels are 1 and 0.0039, giving 255, 1, 1.
    for (int c = 0; c < 3; ++c) out[c] = std::clamp(int(std::nearbyint(v[c] * 255.0f)), 0, 255);
    return out;
  }
  // Gray returns early with the lightness truncated, so hue plays no part.
  if (s == 0) return {int(l * 255.0f), int(l * 255.0f), int(l * 255.0f)};
  const float m2 = l <= 0.5f ? (s + 1) * l : std::fma(-s, l, s + l);
  const float m1 = std::fma(float(L), 2.0f / 255.0f, -m2), dm = m2 - m1;
  const float xr = h + 120 > 360 ? h - 240 : h + 120, xb = h - 120 < 0 ? h + 240 : h - 120;
  // A float just above 6 / 255, used to go from the raw hue to a sector position. Green takes this
  // route directly from H, while red and blue go through degrees in hlsV, and the two can round
  // differently.
  const float c6 = 0.0235294140875339508056640625f;
  float g;
  if (h < 60) g = std::fma(float(H) * c6, dm, m1);
  else if (h < 180) g = m2;
  else if (h < 240) g = std::fma(std::fma(-c6, float(H), 4.0f), dm, m1);
  else g = m1;
  const float v[3] = {hlsV(xr, m1, m2, dm, false), g, hlsV(xb, m1, m2, dm, false)};
  // Single pixels truncate and then keep the low byte instead of saturating. Values slightly below
  // zero truncate to 0, so they do not wrap to 255.
  for (int c = 0; c < 3; ++c) out[c] = int(v[c] * 255.0f) & 255;
  return out;
}

TEST(Hsv, EightBitInverseWholeCube) {
  for (int ch : {3, 4}) {
    const int w = 4099, h = (16777216 + w - 1) / w;  // a short last group in every row
    const std::size_t px = static_cast<std::size_t>(w) * h;
    std::vector<std::uint8_t> src(px * ch), dst(px * ch, 9);
    for (std::size_t k = 0; k < px; ++k)
      src[ch * k] = k >> 16 & 255, src[ch * k + 1] = k >> 8 & 255, src[ch * k + 2] = k & 255;
    auto f = ch == 3 ? ovkiHSVToRGB_8u_C3R : ovkiHSVToRGB_8u_AC4R;
    ASSERT_EQ(f(src.data(), w * ch, dst.data(), w * ch, {w, h}), StatusOk);
    long bad = 0;
    for (std::size_t k = 0; k < px; ++k) {
      const auto want = refHsvToRgb8u(src[ch * k], src[ch * k + 1], src[ch * k + 2]);
      for (int c = 0; c < 3; ++c) bad += dst[ch * k + c] != want[c];
      // This export zeroes the fourth element, and the fill of 9 makes an untouched one visible.
      if (ch == 4) bad += dst[ch * k + 3] != 0;
    }
    EXPECT_EQ(bad, 0) << "channels " << ch;
  }
}

// Large images take another store path for 32f RGB to HLS: the whole image
// equals the same rows converted one call each, at destination offsets that
// do and do not reach a 64-byte boundary, in place too.
TEST(Hls, LargeFloatImagesMatchTheirRows) {
  // The step leaves five floats of padding and is 12392 bytes, 40 more than a multiple of 64, so
  // successive rows start at different distances from a 64-byte boundary.
  const int w = 1031, h = 700, step = 12 * w + 20;
  auto src = ovktest::uniform<float>(std::size_t(step / 4) * h, -0.25f, 1.25f, 77);
  // 37 is not a multiple of 3, so the replaced values move through the channels and do not always
  // hit the same one.
  for (std::size_t i = 0; i < src.size(); i += 37) src[i] = 0.5f;  // gray and tied channels
  // The 64 spare floats leave room for the destination offset, at most 5, at the end of the last
  // row.
  std::vector<float> big(src.size() + 64), rows(src.size() + 64);
  for (int off : {0, 1, 3, 5}) {
    for (bool inPlace : {false, true}) {
      float* d = big.data() + off;
      float* r = rows.data() + off;
      if (inPlace) {
        // Both buffers get their own copy, because each conversion overwrites its input and the
        // row-by-row run needs the original values.
        std::copy(src.begin(), src.end(), d);
        std::copy(src.begin(), src.end(), r);
      }
      ASSERT_EQ(ovkiRGBToHLS_32f_C3R(inPlace ? d : src.data(), step, d, step, {w, h}), StatusOk);
      for (int y = 0; y < h; ++y) {
        const float* sy = inPlace ? r + y * (step / 4) : src.data() + y * (step / 4);
        ASSERT_EQ(ovkiRGBToHLS_32f_C3R(sy, step, r + y * (step / 4), step, {w, 1}), StatusOk);
      }
      // Compared as bytes, so even the sign of a zero has to agree. Only the 12 * w pixel bytes
      // count, as the padding is not part of the result.
      for (int y = 0; y < h; ++y)
        ASSERT_EQ(std::memcmp(d + y * (step / 4), r + y * (step / 4), 12 * std::size_t(w)), 0)
            << "offset " << off << " row " << y << (inPlace ? " in place" : "");
    }
  }
}

TEST(Hls, EightBitInverseWholeCubeBothPaths) {
  for (int ch : {3, 4})
    for (int w : {4096, 7}) {
      const int h = (16777216 + w - 1) / w;
      const std::size_t px = static_cast<std::size_t>(w) * h;
      std::vector<std::uint8_t> src(px * ch), dst(px * ch, 9);
      for (std::size_t k = 0; k < px; ++k)
        src[ch * k] = k >> 16 & 255, src[ch * k + 1] = k >> 8 & 255, src[ch * k + 2] = k & 255;
      auto f = ch == 3 ? ovkiHLSToRGB_8u_C3R : ovkiHLSToRGB_8u_AC4R;
      ASSERT_EQ(f(src.data(), w * ch, dst.data(), w * ch, {w, h}), StatusOk);
      long bad = 0;
      for (std::size_t k = 0; k < px; ++k) {
        // Width 4096 consists of whole groups and 7 / 8 * 8 = 0 makes width 7 all single pixels,
        // so each reference formula is checked over the full cube on its own.
        const bool group = static_cast<int>(k % w) < w / 8 * 8;
        const auto want = refHlsToRgb8u(src[ch * k], src[ch * k + 1], src[ch * k + 2], group);
        for (int c = 0; c < 3; ++c) bad += dst[ch * k + c] != want[c];
        // Unlike the HSV inverse, this one keeps the fourth element, so the fill of 9 must still
        // be there.
        if (ch == 4) bad += dst[ch * k + 3] != 9;
      }
      EXPECT_EQ(bad, 0) << "channels " << ch << " width " << w;
    }
}

}  // namespace
