// Every color family with its images, plane arrays and work buffers at base
// offsets 1 and 2 and row steps of the row plus 1 and 2 bytes: the same
// results, bit for bit, as on aligned images, and nothing written outside
// the rows (run under the undefined-behaviour sanitizer in CI).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/odd_layout.h"
#include "ovkcc.h"

namespace {

using namespace ovktest::odd;

// The odd width gives the 4:2:2 cases a last pixel without a partner. 67 = 4 * 16 + 3 also leaves
// three pixels after whole groups of 4, 8 or 16, so both grouped and leftover pixels can occur in
// a row. Builders that need divisible sizes declare their own w and h.
constexpr int W = 67, H = 21;

// Interleaved source and destination: (src, srcStep, dst, dstStep, roi).
template <class S, class D, class... A>
Case cvt(std::string name, StatusCode (*fn)(const S*, int, D*, int, ImageSize, A...), int sc, int dc, Step rule,
         A... args) {
  // Plane widths count elements while the region counts pixels: with sc = 3 the source row is 67 *
  // 3 = 201 elements of S, and the call still gets {67, 21}. S and D are deduced from the function
  // pointer, so a mixed-type function gets planes of two element sizes without further arguments.
  return {name, {in<S>(W * sc, H, rule), inout<D>(W * dc, H, rule)}, [=](Ctx& c) {
            // Indices 0 and 1 follow the order of the plane list, source first. The closure copies
            // args and runs after the builder has returned, so a pointer passed as an argument
            // must refer to static storage. The function is called with the pointers and steps of
            // the context it is given, and none are kept between calls.
            return fn(c.p<S>(0), c.step(0), c.p<D>(1), c.step(1), {W, H}, args...);
          }};
}

// Plane arrays sharing one step: (src[n], srcStep, dst[m], dstStep, roi),
// with either side interleaved (count 0: one plane of `ch` channels).
template <class F>
Case planar(std::string name, F fn, int srcPlanes, int sc, int dstPlanes, int dc) {
  // The call stays empty here and is set once the planes are listed, because its indices depend on
  // how many source planes come first.
  Case k{name, {}, nullptr};
  // A count of 0 still adds one plane, made sc times as wide. With srcPlanes = 0 and sc = 3 that
  // is one row of 201 bytes; with srcPlanes = 3 it is three rows of 67, and sc has no effect.
  for (int i = 0; i < (srcPlanes ? srcPlanes : 1); ++i)
    k.planes.push_back(in<std::uint8_t>(W * (srcPlanes ? 1 : sc), H));
  // Destinations must follow the sources, since the call below finds destination i at index s0 +
  // i.
  for (int i = 0; i < (dstPlanes ? dstPlanes : 1); ++i)
    k.planes.push_back(out<std::uint8_t>(W * (dstPlanes ? 1 : dc), H));
  // The number of source entries actually listed, never 0. For a C3P3 case srcPlanes is 0, s0 is
  // 1, and the three destinations are planes 1, 2 and 3.
  const int s0 = srcPlanes ? srcPlanes : 1;
  k.call = [=](Ctx& c) {
    // Four slots are the limit for either side, and the AC4P4 cases fill all four. Slots beyond
    // the count stay uninitialised, so the adapter passed as fn must use no more entries than its
    // case declares.
    const std::uint8_t* src[4];
    std::uint8_t* dst[4];
    for (int i = 0; i < s0; ++i) src[i] = c.p(i);
    for (int i = 0; i < (dstPlanes ? dstPlanes : 1); ++i) dst[i] = c.p(s0 + i);
    // One step is passed for each side, taken from its first plane. This relies on equal planes of
    // a side having equal steps in a layout; functions with a step for each plane go through
    // planesOf or the sampling builders instead.
    return fn(src, c.step(0), dst, c.step(s0));
  };
  return k;
}

std::vector<Case> yuvCases() {
  std::vector<Case> v;
  v.push_back(cvt("RGBToYUV_C3", ovkiRGBToYUV_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("RGBToYUV_AC4", ovkiRGBToYUV_8u_AC4R, 4, 4, Step::Any));
  v.push_back(cvt("YUVToRGB_C3", ovkiYUVToRGB_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("YUVToRGB_AC4", ovkiYUVToRGB_8u_AC4R, 4, 4, Step::Any));
  // The pack A is deduced both from the function pointer and from the trailing arguments, and the
  // two must agree exactly. A plain 77 would deduce int and fail to compile, hence the cast.
  v.push_back(cvt("YUVToRGB_C3C4", ovkiYUVToRGB_8u_C3C4R, 3, 4, Step::Any, std::uint8_t(77)));
  v.push_back(cvt("RGBToYCbCr_C3", ovkiRGBToYCbCr_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("RGBToYCbCr_AC4", ovkiRGBToYCbCr_8u_AC4R, 4, 4, Step::Any));
  v.push_back(cvt("YCbCrToRGB_C3", ovkiYCbCrToRGB_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("YCbCrToRGB_AC4", ovkiYCbCrToRGB_8u_AC4R, 4, 4, Step::Any));
  using P = const std::uint8_t* const*;
  using Q = std::uint8_t* const*;
  // The adapters below copy this region into their closures, because planar hands fn only pointers
  // and steps.
  const ImageSize r{W, H};
  v.push_back(planar(
      "RGBToYUV_P3", [r](P s, int ss, Q d, int ds) { return ovkiRGBToYUV_8u_P3R(s, ss, d, ds, r); }, 3, 1, 3, 1));
  // A source count of 0 means one interleaved plane, so s[0] is the only valid entry and is passed
  // as a plain pointer. The numbers 0, 3, 3, 1 read: one source row of 3 * 67 bytes, three
  // destination planes of 67.
  v.push_back(planar(
      "RGBToYUV_C3P3", [r](P s, int ss, Q d, int ds) { return ovkiRGBToYUV_8u_C3P3R(s[0], ss, d, ds, r); }, 0, 3, 3,
      1));
  // Four destination planes use up the fixed pointer array in planar. The AC4P3 case further down
  // has the same four-channel source but declares three destinations.
  v.push_back(planar(
      "RGBToYUV_AC4P4", [r](P s, int ss, Q d, int ds) { return ovkiRGBToYUV_8u_AC4P4R(s[0], ss, d, ds, r); }, 0, 4, 4,
      1));
  v.push_back(planar(
      "YUVToRGB_P3", [r](P s, int ss, Q d, int ds) { return ovkiYUVToRGB_8u_P3R(s, ss, d, ds, r); }, 3, 1, 3, 1));
  // Here the destination is the interleaved side: count 0 with dc = 3 gives one plane of 201
  // bytes, reached through d[0].
  v.push_back(planar(
      "YUVToRGB_P3C3", [r](P s, int ss, Q d, int ds) { return ovkiYUVToRGB_8u_P3C3R(s, ss, d[0], ds, r); }, 3, 1, 0,
      3));
  v.push_back(planar(
      "RGBToYCbCr_P3", [r](P s, int ss, Q d, int ds) { return ovkiRGBToYCbCr_8u_P3R(s, ss, d, ds, r); }, 3, 1, 3, 1));
  v.push_back(planar(
      "RGBToYCbCr_C3P3", [r](P s, int ss, Q d, int ds) { return ovkiRGBToYCbCr_8u_C3P3R(s[0], ss, d, ds, r); }, 0, 3, 3,
      1));
  v.push_back(planar(
      "RGBToYCbCr_AC4P3", [r](P s, int ss, Q d, int ds) { return ovkiRGBToYCbCr_8u_AC4P3R(s[0], ss, d, ds, r); }, 0, 4,
      3, 1));
  v.push_back(planar(
      "YCbCrToRGB_P3", [r](P s, int ss, Q d, int ds) { return ovkiYCbCrToRGB_8u_P3R(s, ss, d, ds, r); }, 3, 1, 3, 1));
  v.push_back(planar(
      "YCbCrToRGB_P3C3", [r](P s, int ss, Q d, int ds) { return ovkiYCbCrToRGB_8u_P3C3R(s, ss, d[0], ds, r); }, 3, 1, 0,
      3));
  v.push_back(planar(
      "YCbCrToBGR_P3C3", [r](P s, int ss, Q d, int ds) { return ovkiYCbCrToBGR_8u_P3C3R(s, ss, d[0], ds, r); }, 3, 1, 0,
      3));
  // planar forwards no extra arguments, so the final constant is bound inside the adapter. With dc
  // = 4 the single destination row is 4 * 67 = 268 bytes.
  v.push_back(planar(
      "YCbCrToRGB_P3C4", [r](P s, int ss, Q d, int ds) { return ovkiYCbCrToRGB_8u_P3C4R(s, ss, d[0], ds, r, 9); }, 3, 1,
      0, 4));
  v.push_back(planar(
      "YCbCrToBGR_P3C4", [r](P s, int ss, Q d, int ds) { return ovkiYCbCrToBGR_8u_P3C4R(s, ss, d[0], ds, r, 9); }, 3, 1,
      0, 4));
  // Subsampled families: packed 4:2:2 pairs (an odd last pixel at W = 67),
  // packed to planes, YCoCg planes.
  v.push_back(cvt("RGBToYUV422_C3C2", ovkiRGBToYUV422_8u_C3C2R, 3, 2, Step::Any));
  // A C2 row is declared as 2 * 67 = 134 bytes, so it ends with the two bytes of the unpaired last
  // pixel and has no room for a full four-byte pair there.
  v.push_back(cvt("YUV422ToRGB_C2C3", ovkiYUV422ToRGB_8u_C2C3R, 2, 3, Step::Any));
  v.push_back(cvt("BGRToYCbCr422_AC4C2", ovkiBGRToYCbCr422_8u_AC4C2R, 4, 2, Step::Any));
  v.push_back(cvt("YCbCr422ToBGR_C2C4", ovkiYCbCr422ToBGR_8u_C2C4R, 2, 4, Step::Any, std::uint8_t(5)));
  v.push_back(cvt("CbYCr422ToRGB_C2C3", ovkiCbYCr422ToRGB_8u_C2C3R, 2, 3, Step::Any));
  v.push_back(cvt("BGRToCbYCr422_709HDTV_C3C2", ovkiBGRToCbYCr422_709HDTV_8u_C3C2R, 3, 2, Step::Any));
  v.push_back(cvt("CbYCr422ToBGR_709HDTV_C2C4", ovkiCbYCr422ToBGR_709HDTV_8u_C2C4R, 2, 4, Step::Any, std::uint8_t(5)));
  v.push_back(cvt("RGBToCbYCr422_C3C2", ovkiRGBToCbYCr422_8u_C3C2R, 3, 2, Step::Any));
  // Only the source is subsampled. The three destination planes are full width, so planar's single
  // width W fits them.
  v.push_back(planar(
      "YCrCb422ToRGB_C2P3", [r](P s, int ss, Q d, int ds) { return ovkiYCrCb422ToRGB_8u_C2P3R(s[0], ss, d, ds, r); }, 0, 2,
      3, 1));
  v.push_back(planar(
      "RGBToYCoCg_C3P3", [r](P s, int ss, Q d, int ds) { return ovkiRGBToYCoCg_8u_C3P3R(s[0], ss, d, ds, r); }, 0, 3, 3,
      1));
  v.push_back(planar(
      "YCoCgToRGB_P3C3", [r](P s, int ss, Q d, int ds) { return ovkiYCoCgToRGB_8u_P3C3R(s, ss, d[0], ds, r); }, 3, 1, 0,
      3));
  return v;
}

std::vector<Case> grayCases() {
  // Static because the cases store a pointer to the table and use it after this function returns.
  // The weights are powers of two, exact in binary floating point, and sum to 0.875.
  static const float kW[3] = {0.25f, 0.5f, 0.125f};
  // The 64f functions take weights as double, and the deduced pointer type has to match theirs, so
  // the float table cannot be reused.
  static const double kW64[3] = {0.25, 0.5, 0.125};
  // The step rule belongs to the function and does not follow from element size: in this family
  // the 16s forms take rd, while the 16u, 32f and 64f forms take Step::Any.
  const Step rd = Step::RoundDown;
  return {
      cvt("RGBToGray_8u_C3", ovkiRGBToGray_8u_C3C1R, 3, 1, Step::Any),
      cvt("RGBToGray_8u_AC4", ovkiRGBToGray_8u_AC4C1R, 4, 1, Step::Any),
      cvt("RGBToGray_16u_C3", ovkiRGBToGray_16u_C3C1R, 3, 1, Step::Any),
      cvt("RGBToGray_16u_AC4", ovkiRGBToGray_16u_AC4C1R, 4, 1, Step::Any),
      cvt("RGBToGray_16s_C3", ovkiRGBToGray_16s_C3C1R, 3, 1, rd),
      cvt("RGBToGray_16s_AC4", ovkiRGBToGray_16s_AC4C1R, 4, 1, rd),
      cvt("RGBToGray_32f_C3", ovkiRGBToGray_32f_C3C1R, 3, 1, Step::Any),
      cvt("RGBToGray_32f_AC4", ovkiRGBToGray_32f_AC4C1R, 4, 1, Step::Any),
      cvt("ColorToGray_8u_C3", ovkiColorToGray_8u_C3C1R, 3, 1, Step::Any, &kW[0]),
      cvt("ColorToGray_8u_AC4", ovkiColorToGray_8u_AC4C1R, 4, 1, Step::Any, &kW[0]),
      cvt("ColorToGray_16u_C3", ovkiColorToGray_16u_C3C1R, 3, 1, Step::Any, &kW[0]),
      cvt("ColorToGray_16u_AC4", ovkiColorToGray_16u_AC4C1R, 4, 1, Step::Any, &kW[0]),
      cvt("ColorToGray_16s_C3", ovkiColorToGray_16s_C3C1R, 3, 1, rd, &kW[0]),
      cvt("ColorToGray_16s_AC4", ovkiColorToGray_16s_AC4C1R, 4, 1, rd, &kW[0]),
      cvt("ColorToGray_32f_C3", ovkiColorToGray_32f_C3C1R, 3, 1, Step::Any, &kW[0]),
      cvt("ColorToGray_32f_AC4", ovkiColorToGray_32f_AC4C1R, 4, 1, Step::Any, &kW[0]),
      cvt("ColorToGray_64f_C3", ovkiColorToGray_64f_C3C1R, 3, 1, Step::Any, &kW64[0]),
      cvt("ColorToGray_64f_AC4", ovkiColorToGray_64f_AC4C1R, 4, 1, Step::Any, &kW64[0]),
      cvt("GrayToRGB_8u_C3", ovkiGrayToRGB_8u_C1C3R, 1, 3, Step::Any),
      cvt("GrayToRGB_16u_C3", ovkiGrayToRGB_16u_C1C3R, 1, 3, Step::Any),
      cvt("GrayToRGB_32f_C3", ovkiGrayToRGB_32f_C1C3R, 1, 3, Step::Any),
      cvt("GrayToRGB_8u_C4", ovkiGrayToRGB_8u_C1C4R, 1, 4, Step::Any, std::uint8_t(3)),
      cvt("GrayToRGB_16u_C4", ovkiGrayToRGB_16u_C1C4R, 1, 4, Step::Any, std::uint16_t(3)),
      cvt("GrayToRGB_32f_C4", ovkiGrayToRGB_32f_C1C4R, 1, 4, Step::Any, 0.5f),
  };
}

// A model family's forward or inverse conversion, C3 and AC4 (names as in
// the header: <from>To<to>_<type>_<layout>R).
std::vector<Case> modelCases() {
  std::vector<Case> v;
  const Step rd = Step::RoundDown;
// Builds both the case name and the function name from the same tokens: OVK_BOTH(RGBToXYZ, 8u,
// Step::Any) adds "RGBToXYZ_8u_C3" calling ovkiRGBToXYZ_8u_C3R, then the AC4 pair with four
// elements per pixel. It expands to two statements and expects a local vector named v, so it
// cannot be the unbraced body of an if or a loop.
#define OVK_BOTH(F, type, rule)                                             \
  v.push_back(cvt(#F "_" #type "_C3", ovki##F##_##type##_C3R, 3, 3, rule)); \
  v.push_back(cvt(#F "_" #type "_AC4", ovki##F##_##type##_AC4R, 4, 4, rule))
  OVK_BOTH(RGBToXYZ, 8u, Step::Any);
  OVK_BOTH(RGBToXYZ, 16u, rd);
  OVK_BOTH(RGBToXYZ, 16s, rd);
  OVK_BOTH(RGBToXYZ, 32f, rd);
  OVK_BOTH(XYZToRGB, 8u, Step::Any);
  OVK_BOTH(XYZToRGB, 16u, rd);
  OVK_BOTH(XYZToRGB, 16s, rd);
  OVK_BOTH(XYZToRGB, 32f, rd);
  OVK_BOTH(RGBToHSV, 8u, Step::Any);
  OVK_BOTH(RGBToHSV, 16u, rd);
  OVK_BOTH(HSVToRGB, 8u, Step::Any);
  OVK_BOTH(HSVToRGB, 16u, rd);
  OVK_BOTH(RGBToHLS, 8u, Step::Any);
  OVK_BOTH(RGBToHLS, 16u, rd);
  OVK_BOTH(RGBToHLS, 16s, rd);
  OVK_BOTH(RGBToHLS, 32f, rd);
  OVK_BOTH(HLSToRGB, 8u, Step::Any);
  OVK_BOTH(HLSToRGB, 16u, rd);
  OVK_BOTH(HLSToRGB, 16s, rd);
  OVK_BOTH(HLSToRGB, 32f, rd);
  OVK_BOTH(RGBToLUV, 8u, Step::Any);
  OVK_BOTH(RGBToLUV, 16u, rd);
  OVK_BOTH(RGBToLUV, 16s, rd);
  // The rule can differ within one conversion: the 16-bit forms above round steps down, and this
  // float form takes the step in bytes. Copying the rule from a neighbouring line would therefore
  // test the wrong contract.
  OVK_BOTH(RGBToLUV, 32f, Step::Any);
  OVK_BOTH(RGBToYCC, 8u, Step::Any);
  OVK_BOTH(RGBToYCC, 16s, rd);
  OVK_BOTH(YCCToRGB, 16u, rd);
  OVK_BOTH(YCCToRGB, 32f, rd);
  OVK_BOTH(LUVToRGB, 8u, Step::Any);
  OVK_BOTH(LUVToRGB, 16u, rd);
#undef OVK_BOTH
  // Written out singly because OVK_BOTH would also add an AC4 case.
  v.push_back(cvt("LUVToRGB_32f_C3", ovkiLUVToRGB_32f_C3R, 3, 3, Step::Any));
  v.push_back(cvt("LUVToBGR_8u_C3", ovkiLUVToBGR_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("BGRToHLS_8u_AC4", ovkiBGRToHLS_8u_AC4R, 4, 4, Step::Any));
  {
    using P = const std::uint8_t* const*;
    using Q = std::uint8_t* const*;
    const ImageSize r{W, H};
    v.push_back(planar(
        "BGRToHLS_P3", [r](P s, int ss, Q d, int ds) { return ovkiBGRToHLS_8u_P3R(s, ss, d, ds, r); }, 3, 1, 3, 1));
    v.push_back(planar(
        "HLSToBGR_AC4P4", [r](P s, int ss, Q d, int ds) { return ovkiHLSToBGR_8u_AC4P4R(s[0], ss, d, ds, r); }, 0, 4, 4,
        1));
  }
  v.push_back(cvt("GammaFwd_8u_C3", ovkiGammaFwd_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("GammaInv_16u_AC4", ovkiGammaInv_16u_AC4R, 4, 4, Step::Any));
  // The float literals matter, since 0.0 and 1.0 would deduce double and no longer match the
  // function's parameters. The 8u and 16u gamma forms above take no such pair.
  v.push_back(cvt("GammaFwd_32f_C3", ovkiGammaFwd_32f_C3R, 3, 3, Step::Any, 0.0f, 1.0f));
  v.push_back(cvt("GammaInv_32f_AC4", ovkiGammaInv_32f_AC4R, 4, 4, Step::Any, 0.0f, 1.0f));
  // Static storage keeps the matrix alive for the stored calls. An array parameter of type
  // float[3][4] is really a pointer to rows of four, which is the type &kTwist[0] has; passing
  // &kTwist[0][0] would not compile.
  static const float kTwist[3][4] = {{0.5f, 0.25f, 0.125f, 3.0f}, {-0.5f, 1.0f, 0.25f, 9.0f}, {0.1f, 0.2f, 0.7f, -1.0f}};
  // The C4 twist gets a table of four rows. Its row pointer has the same type as that of the
  // three-row table, so the compiler would not notice if the two were swapped and the function
  // read past the shorter one.
  static const float kTwist4[4][4] = {{0.5f, 0.25f, 0.125f, 3.0f}, {-0.5f, 1.0f, 0.25f, 9.0f}, {0.1f, 0.2f, 0.7f, -1.0f},
                                      {0, 0, 0, 1}};
  v.push_back(cvt("Twist_8u_C3", ovkiColorTwist32f_8u_C3R, 3, 3, Step::Any, &kTwist[0]));
  v.push_back(cvt("Twist_16s_AC4", ovkiColorTwist32f_16s_AC4R, 4, 4, Step::Any, &kTwist[0]));
  v.push_back(cvt("Twist_32f_C3", ovkiColorTwist_32f_C3R, 3, 3, Step::Any, &kTwist[0]));
  v.push_back(cvt("Twist_32f_C4", ovkiColorTwist_32f_C4R, 4, 4, Step::Any, &kTwist4[0]));
  // These two tone-mapping cases are the only ones that use Step::Whole. cvt applies the rule to
  // both planes, the float source as well as the byte destination.
  v.push_back(cvt("ToneMapLinear", ovkiToneMapLinear_32f8u_C1R, 1, 1, Step::Whole));
  v.push_back(cvt("ToneMapMean", ovkiToneMapMean_32f8u_C1R, 1, 1, Step::Whole));
  // The destination is declared with two elements per pixel, 134 for a row of 67, and as in/out,
  // so its contents before the call count as input too.
  v.push_back(cvt("Pack12", ovkiPack_16u12u_C1R, 1, 2, Step::Any));
  v.push_back(cvt("BGRToLUV_8u_C3", ovkiBGRToLUV_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("BGRToLUV_32f_C3", ovkiBGRToLUV_32f_C3R, 3, 3, Step::Any));
  v.push_back(cvt("RGBToLab_8u", ovkiRGBToLab_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("BGRToLab_8u", ovkiBGRToLab_8u_C3R, 3, 3, Step::Any));
  // Source and destination types differ here. Both rows have 201 elements, but the 8-bit one is
  // 201 bytes long and the 16-bit one 402.
  v.push_back(cvt("BGRToLab_8u16u", ovkiBGRToLab_8u16u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("RGBToLab_32f", ovkiRGBToLab_32f_C3R, 3, 3, Step::Any));
  v.push_back(cvt("BGRToLab_32f", ovkiBGRToLab_32f_C3R, 3, 3, Step::Any));
  v.push_back(cvt("LabToRGB_8u", ovkiLabToRGB_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("LabToBGR_8u", ovkiLabToBGR_8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("LabToBGR_16u8u", ovkiLabToBGR_16u8u_C3R, 3, 3, Step::Any));
  v.push_back(cvt("LabToRGB_32f", ovkiLabToRGB_32f_C3R, 3, 3, Step::Any));
  v.push_back(cvt("LabToBGR_32f", ovkiLabToBGR_32f_C3R, 3, 3, Step::Any));
  return v;
}

// Bayer sources of the whole image with a region inside it; VNG keeps the
// destination's fourth element. Steps are bytes but for the 16-bit bilinear
// form, which rounds them down to whole elements.
std::vector<Case> demosaicCases() {
  std::vector<Case> v;
  // With W = 67 and H = 21 the region is 60 by 16 at (3, 2). It ends at column 63 and row 18,
  // leaving source pixels on all four sides. The odd x also means that the region starts on the
  // other column of the Bayer pattern than the image does.
  const ImageRect roi{3, 2, W - 7, H - 5};
  const Step rd = Step::RoundDown;
  // The grid value goes into each case name, which keeps the names of the two passes apart.
  for (BayerGrid g : {BayerBGGR, BayerGRBG}) {
    const std::string s = std::to_string(g);
    v.push_back(
        {"CFAToRGB_8u_" + s, {in<std::uint8_t>(W, H), out<std::uint8_t>(3 * roi.width, roi.height)}, [=](Ctx& c) {
           // The source pointer is the image origin, not the region's first pixel; the region is
           // passed beside it with the full image size. The destination starts at the region's own
           // origin, so its rows are 3 * 60 = 180 elements.
           return ovkiCFAToRGB_8u_C1C3R(c.p(0), roi, {W, H}, c.step(0), c.p(1), c.step(1), g);
         }});
    v.push_back({"CFAToRGB_16u_" + s,
                 {in<std::uint16_t>(W, H, rd), out<std::uint16_t>(3 * roi.width, roi.height, rd)},
                 [=](Ctx& c) {
                   return ovkiCFAToRGB_16u_C1C3R(c.p<std::uint16_t>(0), roi, {W, H}, c.step(0), c.p<std::uint16_t>(1),
                                                 c.step(1), g);
                 }});
    // The closures below store this pointer, so the table must outlive the builder.
    static const float kScale[3] = {1.25f, 0.75f, 1.0f};
    // Runs the VNG functions once with a null scale and once with a table. The cast is needed
    // because a braced list of nullptr and a float pointer has no common deduced type.
    for (const float* sc : {static_cast<const float*>(nullptr), &kScale[0]}) {
      const std::string t = s + (sc ? "_scaled" : "");
      // Four elements per pixel make a destination row of 240. It is declared in/out because the
      // untouched fourth elements are part of the expected result.
      v.push_back(
          {"VNG_8u_" + t, {in<std::uint8_t>(W, H), inout<std::uint8_t>(4 * roi.width, roi.height)}, [=](Ctx& c) {
             return ovkiCFAToBGRA_VNG_8u_C1C4R(c.p(0), roi, {W, H}, c.step(0), sc, c.p(1), c.step(1), g);
           }});
      // The _L variants take the region and image size as different structure types. The braces
      // rebuild the region field by field in the order x, y, width, height.
      v.push_back(
          {"VNG_8u_L_" + t, {in<std::uint8_t>(W, H), inout<std::uint8_t>(4 * roi.width, roi.height)}, [=](Ctx& c) {
             return ovkiCFAToBGRA_VNG_8u_C1C4R_L(c.p(0), {roi.x, roi.y, roi.width, roi.height}, {W, H}, c.step(0), sc,
                                                 c.p(1), c.step(1), g);
           }});
      v.push_back(
          {"VNG_16u_" + t, {in<std::uint16_t>(W, H), inout<std::uint16_t>(4 * roi.width, roi.height)}, [=](Ctx& c) {
             return ovkiCFAToBGRA_VNG_16u_C1C4R(c.p<std::uint16_t>(0), roi, {W, H}, c.step(0), sc,
                                                c.p<std::uint16_t>(1), c.step(1), g);
           }});
      v.push_back(
          {"VNG_16u_L_" + t, {in<std::uint16_t>(W, H), inout<std::uint16_t>(4 * roi.width, roi.height)}, [=](Ctx& c) {
             return ovkiCFAToBGRA_VNG_16u_C1C4R_L(c.p<std::uint16_t>(0), {roi.x, roi.y, roi.width, roi.height}, {W, H},
                                                  c.step(0), sc, c.p<std::uint16_t>(1), c.step(1), g);
           }});
    }
    // The 16-bit work buffer at the layout's offset (an odd address in the
    // offset-1 layouts): 30 rows of exactly the region's width plus 6
    // elements, and the same with a step one byte longer, which the call
    // rounds down to whole elements.
    for (int extra : {0, 1})
      v.push_back({"AHD_16u_" + s + "_bufStep+" + std::to_string(extra),
                   {in<std::uint16_t>(W, H), out<std::uint16_t>(3 * roi.width, roi.height)}, [=](Ctx& c) {
                     // For the 60-pixel region this is 2 * 66 = 132 bytes, or 133 with the extra
                     // byte. An odd step makes the row starts alternate between even and odd
                     // addresses if it is used unrounded.
                     const int bufStep = 2 * (roi.width + 6) + extra;
                     // The buffer is requested inside the call, so its address comes from the
                     // layout being run. Its size is 30 * 132 = 3960 or 30 * 133 = 3990 bytes,
                     // with no slack added.
                     std::uint8_t* b = c.mem(30 * std::int64_t{bufStep});
                     // The buffer address may be odd, so the cast pointer is only handed over here
                     // and never dereferenced. The buffer step stays in bytes although the pointer
                     // type is 16-bit.
                     return ovkiDemosaicAHD_16u_C1C3R(c.p<std::uint16_t>(0), roi, {W, H}, c.step(0),
                                                      c.p<std::uint16_t>(1), c.step(1), g,
                                                      reinterpret_cast<std::uint16_t*>(b), bufStep);
                   }});
    v.push_back({"AHD_8u_" + s, {in<std::uint8_t>(W, H), out<std::uint8_t>(3 * roi.width, roi.height)}, [=](Ctx& c) {
                   // 60 + 7 = 67 bytes, one more than the region's width plus 6. Being odd, it
                   // makes consecutive buffer rows start at addresses of alternating parity.
                   const int bufStep = roi.width + 7;
                   // Asks for 30 * 67 + 1 = 2011 bytes and skips the first, which flips the parity
                   // of the layout's offset. The 30 rows then end exactly at the end of the
                   // requested memory.
                   std::uint8_t* b = c.mem(30 * bufStep + 1) + 1;
                   return ovkiDemosaicAHD_8u_C1C3R(c.p<std::uint8_t>(0), roi, {W, H}, c.step(0), c.p<std::uint8_t>(1),
                                                   c.step(1), g, b, bufStep);
                 }});
  }
  return v;
}

// Every dither kind, without and with noise, with a work buffer of the
// queried size at the layout's offset. Plain quantisation and the C4 Bayer
// dither take steps in bytes; the other kinds round 16-bit and float steps
// down to whole elements.
template <class S, class D>
void reduce(std::vector<Case>& v, const std::string& name,
            StatusCode (*fn)(const S*, int, D*, int, ImageSize, int, DitherKind, int, std::uint8_t*), ChannelCode code,
            int ch) {
  // Five kinds with two noise values, less the skipped pair, give nine cases for each function
  // passed in.
  for (DitherKind k : {DitherNone, DitherFloydSteinberg, DitherDiffusionA, DitherDiffusionB, DitherBayer})
    for (int noise : {0, 30}) {
      // Noise is combined only with the dithering kinds, so DitherNone is run once, with noise 0.
      if (noise && (k == DitherNone)) continue;
      // The conditional operator binds last, so the whole condition selects the rule: DitherNone
      // for any channel code, or Bayer together with C4, gives Any. Bayer with C1, C3 or AC4 gives
      // RoundDown.
      const Step rule = k == DitherNone || (code == ChannelsC4 && k == DitherBayer) ? Step::Any : Step::RoundDown;
      v.push_back({name + "_k" + std::to_string(k) + "_n" + std::to_string(noise),
                   {in<S>(W * ch, H, rule), inout<D>(W * ch, H, rule)},
                   [=](Ctx& c) -> StatusCode {
                     int n = 0;
                     // The query must use the same channel code, size, noise and kind as the call
                     // below, or the buffer may not fit it. A failed query returns an error status
                     // before the function under test is reached.
                     if (ovkiReduceBitsGetBufferSize(code, {W, H}, noise, k, &n) != StatusOk) return StatusFailed;
                     // A queried size of 0 means that no buffer is needed, and null is passed
                     // instead of asking for an empty block.
                     return fn(c.p<S>(0), c.step(0), c.p<D>(1), c.step(1), {W, H}, noise, k, 5, n ? c.mem(n) : nullptr);
                   }});
    }
}

std::vector<Case> ditherCases() {
  std::vector<Case> v;
// Adds the four channel layouts of one element type, 4 * 9 = 36 cases per line below. AC4 and C4
// both have four elements per pixel and differ in the channel code, which affects the buffer query
// and the step rule. The template arguments must match the function's types, and a local v must
// exist.
#define OVK_REDUCE(t, S, D)                                                            \
  reduce<S, D>(v, "ReduceBits_" #t "_C1", ovkiReduceBits_##t##_C1R, ChannelsC1, 1);    \
  reduce<S, D>(v, "ReduceBits_" #t "_C3", ovkiReduceBits_##t##_C3R, ChannelsC3, 3);    \
  reduce<S, D>(v, "ReduceBits_" #t "_AC4", ovkiReduceBits_##t##_AC4R, ChannelsAC4, 4); \
  reduce<S, D>(v, "ReduceBits_" #t "_C4", ovkiReduceBits_##t##_C4R, ChannelsC4, 4)
  OVK_REDUCE(8u, std::uint8_t, std::uint8_t);
  OVK_REDUCE(16u, std::uint16_t, std::uint16_t);
  OVK_REDUCE(16s, std::int16_t, std::int16_t);
  OVK_REDUCE(16u8u, std::uint16_t, std::uint8_t);
  OVK_REDUCE(16s8u, std::int16_t, std::uint8_t);
  OVK_REDUCE(32f8u, float, std::uint8_t);
  OVK_REDUCE(32f16u, float, std::uint16_t);
  OVK_REDUCE(32f16s, float, std::int16_t);
#undef OVK_REDUCE
  // The destination holds one bit per pixel and starts at bit 3, so a row needs 67 + 3 = 70 bits:
  // (67 + 3 + 7) / 8 = 9 bytes. The bits before the start and the last two of the ninth byte lie
  // outside the image, which is why the plane is in/out.
  for (DitherKind k : {DitherNone, DitherDiffusionB})
    v.push_back({"ReduceBits_8u1u_k" + std::to_string(k),
                 {in<std::uint8_t>(W, H), inout<std::uint8_t>((W + 3 + 7) / 8, H)},
                 [=](Ctx& c) -> StatusCode {
                   int n = 0;
                   if (ovkiReduceBitsGetBufferSize(ChannelsC1, {W, H}, 0, k, &n) != StatusOk) return StatusFailed;
                   // The 3 after the destination step is the starting bit and must agree with the
                   // 3 in the plane width above. If it grew alone, a row could run past its nine
                   // bytes.
                   return ovkiReduceBits_8u1u_C1R(c.p(0), c.step(0), c.p(1), c.step(1), 3, {W, H}, 0, 0, k, 100,
                                                  n ? c.mem(n) : nullptr);
                 }});
  return v;
}

// 4:2:2 and 4:2:0 layouts: C2 packed pairs, P3 planes with their own steps,
// P2 luma and interleaved chroma.
std::vector<Case> samplingCases() {
  std::vector<Case> v;
  // The multiple of 8 is met by the height, 24, and not by the width. Half of 66 is 33, so the
  // chroma planes keep an odd width even though the luma is even.
  constexpr int w = 66, h = 24;  // even; the filtered forms need a multiple of 8
  using U = std::uint8_t;
  // Full-height chroma: planes of 66, 33 and 33 bytes by 24 rows. The 4:2:0 helper below halves
  // the chroma height as well, to 12 rows.
  auto p3_422 = [] { return std::vector<Plane>{in<U>(w, h), in<U>(w / 2, h), in<U>(w / 2, h)}; };
  auto p3_420 = [] { return std::vector<Plane>{in<U>(w, h), in<U>(w / 2, h / 2), in<U>(w / 2, h / 2)}; };
  // Takes its list by value and turns every plane into an output, so one description of a layout
  // serves as source or destination. It must be applied to the destination list before cat joins
  // the two.
  auto asOut = [](std::vector<Plane> p) {
    for (Plane& x : p) x.role = Role::Out;
    return p;
  };
  // The joined order is the index order seen by the calls: planes of a come first and b starts at
  // index a.size().
  auto cat = [](std::vector<Plane> a, const std::vector<Plane>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Fills three pointers and three steps from consecutive planes starting at first. The generic
  // pointer type lets it fill both const source arrays and writable destination arrays; the
  // caller's arrays must have at least three entries.
  auto arrays = [](Ctx& c, int first, auto* p, int* s) {
    for (int i = 0; i < 3; ++i) p[i] = c.p(first + i), s[i] = c.step(first + i);
  };
  const ImageSize r{w, h};
  using P3P3 = StatusCode (*)(const U* const*, const int*, U* const*, const int*, ImageSize);
  // The flag picks the plane shapes. True means 4:2:2 in and 4:2:0 out, so the chroma goes from 24
  // rows to 12; false swaps the two. A wrong flag would still compile but give the function planes
  // of the wrong height.
  for (auto [name, fn, down] : {std::tuple<const char*, P3P3, bool>{"422To420_P3", ovkiYCbCr422ToYCbCr420_8u_P3R, true},
                                {"420To422_P3", ovkiYCbCr420ToYCbCr422_8u_P3R, false},
                                {"Cr420To422_P3", ovkiYCrCb420ToYCbCr422_8u_P3R, false},
                                {"420To422_Filter_P3", ovkiYCbCr420ToYCbCr422_Filter_8u_P3R, false},
                                {"Cr420To422_Filter_P3", ovkiYCrCb420ToYCbCr422_Filter_8u_P3R, false}})
    v.push_back({name, cat(down ? p3_422() : p3_420(), asOut(down ? p3_420() : p3_422())), [=](Ctx& c) {
                   const U* s[3];
                   U* d[3];
                   int ss[3], ds[3];
                   arrays(c, 0, s, ss);
                   // Destinations start at 3, after the three source planes. Each plane passes its
                   // own step, as luma rows are twice as wide as chroma rows.
                   arrays(c, 3, d, ds);
                   return fn(s, ss, d, ds, r);
                 }});
  // The interleaved chroma plane is as wide as the luma, 33 pairs in 66 bytes, but has only 12
  // rows.
  v.push_back({"422To420_P3P2", cat(p3_422(), {out<U>(w, h), out<U>(w, h / 2)}), [=](Ctx& c) {
                 const U* s[3];
                 int ss[3];
                 arrays(c, 0, s, ss);
                 return ovkiYCbCr422ToYCbCr420_8u_P3P2R(s, ss, c.p(3), c.step(3), c.p(4), c.step(4), r);
               }});
  using C2P3 = StatusCode (*)(const U*, int, U* const*, const int*, ImageSize);
  for (auto [name, fn] : {std::pair<const char*, C2P3>{"422To420_C2P3", ovkiYCbCr422ToYCbCr420_8u_C2P3R},
                          {"Cr422To420_C2P3", ovkiYCrCb422ToYCbCr420_8u_C2P3R},
                          {"Cb422To420_C2P3", ovkiCbYCr422ToYCbCr420_8u_C2P3R},
                          {"422ToCr420_C2P3", ovkiYCbCr422ToYCrCb420_8u_C2P3R},
                          {"Cb422ToCr420_C2P3", ovkiCbYCr422ToYCrCb420_8u_C2P3R}})
    v.push_back({name, cat({in<U>(2 * w, h)}, asOut(p3_420())), [=](Ctx& c) {
                   U* d[3];
                   int ds[3];
                   // The packed source is a single plane, so the three destinations start at index
                   // 1.
                   arrays(c, 1, d, ds);
                   return fn(c.p(0), c.step(0), d, ds, r);
                 }});
  using C2P2 = StatusCode (*)(const U*, int, U*, int, U*, int, ImageSize);
  for (auto [name, fn] : {std::pair<const char*, C2P2>{"422To420_C2P2", ovkiYCbCr422ToYCbCr420_8u_C2P2R},
                          {"422ToCr420_C2P2", ovkiYCbCr422ToYCrCb420_8u_C2P2R},
                          {"Cb422To420_C2P2", ovkiCbYCr422ToYCbCr420_8u_C2P2R}})
    v.push_back({name, {in<U>(2 * w, h), out<U>(w, h), out<U>(w, h / 2)}, [=](Ctx& c) {
                   return fn(c.p(0), c.step(0), c.p(1), c.step(1), c.p(2), c.step(2), r);
                 }});
  using P2P3 = StatusCode (*)(const U*, int, const U*, int, U* const*, const int*, ImageSize);
  for (auto [name, fn] : {std::pair<const char*, P2P3>{"420To422_P2P3", ovkiYCbCr420ToYCbCr422_8u_P2P3R},
                          {"420To422_Filter_P2P3", ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R}})
    v.push_back({name, cat({in<U>(w, h), in<U>(w, h / 2)}, asOut(p3_422())), [=](Ctx& c) {
                   U* d[3];
                   int ds[3];
                   // Luma and interleaved chroma take indices 0 and 1, which puts the first
                   // destination plane at 2.
                   arrays(c, 2, d, ds);
                   return fn(c.p(0), c.step(0), c.p(1), c.step(1), d, ds, r);
                 }});
  using P3C2 = StatusCode (*)(const U* const*, const int*, U*, int, ImageSize);
  for (auto [name, fn] : {std::pair<const char*, P3C2>{"Cr420To422_P3C2", ovkiYCrCb420ToYCbCr422_8u_P3C2R},
                          {"Cr420ToCb422_P3C2", ovkiYCrCb420ToCbYCr422_8u_P3C2R}})
    v.push_back({name, cat(p3_420(), {out<U>(2 * w, h)}), [=](Ctx& c) {
                   const U* s[3];
                   int ss[3];
                   arrays(c, 0, s, ss);
                   return fn(s, ss, c.p(3), c.step(3), r);
                 }});
  using P2C2 = StatusCode (*)(const U*, int, const U*, int, U*, int, ImageSize);
  for (auto [name, fn] : {std::pair<const char*, P2C2>{"420To422_P2C2", ovkiYCbCr420ToYCbCr422_8u_P2C2R},
                          {"420ToCb422_P2C2", ovkiYCbCr420ToCbYCr422_8u_P2C2R}})
    v.push_back({name, {in<U>(w, h), in<U>(w, h / 2), out<U>(2 * w, h)}, [=](Ctx& c) {
                   return fn(c.p(0), c.step(0), c.p(1), c.step(1), c.p(2), c.step(2), r);
                 }});
  return v;
}

// The byte-moving and field-mixing sampling conversions, a row per kernel.
std::vector<Case> samplingLayoutCases() {
  std::vector<Case> v;
  // Both sizes divide by 4, as the quarter-width and quarter-height chroma planes below require.
  // 68 / 4 = 17 keeps the narrowest planes at an odd width, and 16 / 4 gives them four rows.
  constexpr int w = 68, h = 16;
  using U = std::uint8_t;
  const ImageSize r{w, h};
  auto arrays = [](Ctx& c, int first, auto* p, int* s) {
    for (int i = 0; i < 3; ++i) p[i] = c.p(first + i), s[i] = c.step(first + i);
  };
  v.push_back({"422_C2P3", {in<U>(2 * w, h), out<U>(w, h), out<U>(w / 2, h), out<U>(w / 2, h)}, [=](Ctx& c) {
                 U* d[3];
                 int ds[3];
                 arrays(c, 1, d, ds);
                 return ovkiYCbCr422_8u_C2P3R(c.p(0), c.step(0), d, ds, r);
               }});
  v.push_back({"422_P3C2", {in<U>(w, h), in<U>(w / 2, h), in<U>(w / 2, h), out<U>(2 * w, h)}, [=](Ctx& c) {
                 const U* s[3];
                 int ss[3];
                 arrays(c, 0, s, ss);
                 return ovkiYCbCr422ToCbYCr422_8u_P3C2R(s, ss, c.p(3), c.step(3), r);
               }});
  v.push_back({"422ToCr422_C2", {in<U>(2 * w, h), out<U>(2 * w, h)},
               [=](Ctx& c) { return ovkiYCbCr422ToYCrCb422_8u_C2R(c.p(0), c.step(0), c.p(1), c.step(1), r); }});
  // The 4:1:1 chroma is interleaved: 17 pairs fill w / 2 = 34 bytes, and it keeps all 16 rows.
  v.push_back({"422To411_C2P2", {in<U>(2 * w, h), out<U>(w, h), out<U>(w / 2, h)}, [=](Ctx& c) {
                 return ovkiYCbCr422ToYCbCr411_8u_C2P2R(c.p(0), c.step(0), c.p(1), c.step(1), c.p(2), c.step(2), r);
               }});
  // The region is 67 pixels wide inside planes sized for 68, so this call ends on half of a packed
  // pair. The last destination column is outside the region.
  v.push_back({"422ToGray", {in<U>(2 * w, h), out<U>(w, h)},
               [=](Ctx& c) { return ovkiYCbCr422ToGray_8u_C2C1R(c.p(0), c.step(0), c.p(1), c.step(1), {w - 1, h}); }});
  // The two quarter-width chroma planes of 17 bytes by 16 rows become one interleaved plane of 68
  // bytes by 8 rows: wider in samples, half as high.
  v.push_back({"411To420_P3P2", {in<U>(w, h), in<U>(w / 4, h), in<U>(w / 4, h), out<U>(w, h), out<U>(w, h / 2)}, [=](Ctx& c) {
                 const U* s[3];
                 int ss[3];
                 arrays(c, 0, s, ss);
                 return ovkiYCbCr411ToYCbCr420_8u_P3P2R(s, ss, c.p(3), c.step(3), c.p(4), c.step(4), r);
               }});
  v.push_back({"420To411_P2P3", {in<U>(w, h), in<U>(w, h / 2), out<U>(w, h), out<U>(w / 4, h), out<U>(w / 4, h)}, [=](Ctx& c) {
                 U* d[3];
                 int ds[3];
                 arrays(c, 2, d, ds);
                 return ovkiYCbCr420ToYCbCr411_8u_P2P3R(c.p(0), c.step(0), c.p(1), c.step(1), d, ds, r);
               }});
  v.push_back({"411To422_P3C2", {in<U>(w, h), in<U>(w / 4, h), in<U>(w / 4, h), out<U>(2 * w, h)}, [=](Ctx& c) {
                 const U* s[3];
                 int ss[3];
                 arrays(c, 0, s, ss);
                 return ovkiYCbCr411ToYCrCb422_8u_P3C2R(s, ss, c.p(3), c.step(3), r);
               }});
  // The source chroma is 17 interleaved pairs per row, while each destination plane has 34
  // samples, so the horizontal chroma resolution doubles and the row count stays the same.
  v.push_back({"411To422_P2P3", {in<U>(w, h), in<U>(w / 2, h), out<U>(w, h), out<U>(w / 2, h), out<U>(w / 2, h)}, [=](Ctx& c) {
                 U* d[3];
                 int ds[3];
                 arrays(c, 2, d, ds);
                 return ovkiYCbCr411ToYCbCr422_8u_P2P3R(c.p(0), c.step(0), c.p(1), c.step(1), d, ds, r);
               }});
  v.push_back({"CbInterlace_C2P3", {in<U>(2 * w, h), out<U>(w, h), out<U>(w / 2, h / 2), out<U>(w / 2, h / 2)}, [=](Ctx& c) {
                 U* d[3];
                 int ds[3];
                 arrays(c, 1, d, ds);
                 return ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(c.p(0), c.step(0), d, ds, r);
               }});
  v.push_back({"Deinterlace_P2C2", {in<U>(w, h), in<U>(w, h / 2), out<U>(2 * w, h)}, [=](Ctx& c) {
                 return ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(c.p(0), c.step(0), c.p(1), c.step(1), c.p(2), c.step(2), r, SliceWhole);
               }});
  // Both sides are 4:2:0 here: one interleaved chroma plane of 68 by 8 goes to two planes of 34 by
  // 8. The packed case above has a 4:2:2 destination instead.
  v.push_back({"Deinterlace_P2P3", {in<U>(w, h), in<U>(w, h / 2), out<U>(w, h), out<U>(w / 2, h / 2), out<U>(w / 2, h / 2)}, [=](Ctx& c) {
                 U* d[3];
                 int ds[3];
                 arrays(c, 2, d, ds);
                 return ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(c.p(0), c.step(0), c.p(1), c.step(1), d, ds, r, SliceWhole);
               }});
  // The source chroma is a quarter of the luma in both directions, 17 by 4, and the destination
  // chroma is half, 34 by 8. Chroma thus doubles both ways while the luma planes are the same
  // size.
  v.push_back({"1620To420", {in<U>(w, h), in<U>(w / 4, h / 4), in<U>(w / 4, h / 4), out<U>(w, h), out<U>(w / 2, h / 2), out<U>(w / 2, h / 2)}, [=](Ctx& c) {
                 const U* s[3];
                 U* d[3];
                 int ss[3], ds[3];
                 arrays(c, 0, s, ss);
                 arrays(c, 3, d, ds);
                 return ovkiYCbCr1620To420_8u_P3R(s, ss, d, ds, r);
               }});
  return v;
}

// Wider elements in plane arrays: gamma, twist, Lab and YCoCg planes of 16,
// 32 and 64 bits, each plane at the layout's offset with its own step.
template <class S, class D, class F>
Case planesOf(std::string name, F fn, int srcPlanes, int sc, int dstPlanes, int dc, Step rule) {
  Case k{name, {}, nullptr};
  // As in planar, a count of 0 stands for one interleaved plane. The resolved counts are used for
  // both the plane lists and the call, which keeps the indices in step.
  const int s0 = srcPlanes ? srcPlanes : 1, d0 = dstPlanes ? dstPlanes : 1;
  for (int i = 0; i < s0; ++i) k.planes.push_back(in<S>(W * (srcPlanes ? 1 : sc), H, rule));
  for (int i = 0; i < d0; ++i) k.planes.push_back(out<D>(W * (dstPlanes ? 1 : dc), H, rule));
  k.call = [=](Ctx& c) {
    const S* src[4];
    D* dst[4];
    // Unlike planar, this collects a step for every plane. The adapter decides whether to pass the
    // whole array or only its first entry, depending on the function's signature.
    int ss[4], ds[4];
    for (int i = 0; i < s0; ++i) src[i] = c.p<S>(i), ss[i] = c.step(i);
    for (int i = 0; i < d0; ++i) dst[i] = c.p<D>(s0 + i), ds[i] = c.step(s0 + i);
    return fn(src, ss, dst, ds);
  };
  return k;
}

std::vector<Case> planeArrayCases() {
  // The adapters below use this table without capturing it, which the language allows for a static
  // local. Making it automatic would require a capture and an owner that outlives the builder.
  static const float kTwist[3][4] = {{0.5f, 0.25f, 0.125f, 3.0f}, {-0.5f, 1.0f, 0.25f, 9.0f}, {0.1f, 0.2f, 0.7f, -1.0f}};
  using u16 = std::uint16_t;
  using s16 = std::int16_t;
  using s32 = std::int32_t;
  const ImageSize r{W, H};
  std::vector<Case> v;
  // The element types are spelled out because they appear in no parameter of planesOf and so
  // cannot be deduced from the adapter. This function takes one step per side, hence ss[0] and
  // ds[0].
  v.push_back(planesOf<u16, u16>(
      "GammaFwd_16u_P3",
      [r](const u16* const* s, int* ss, u16* const* d, int* ds) { return ovkiGammaFwd_16u_P3R(s, ss[0], d, ds[0], r); },
      3, 1, 3, 1, Step::Any));
  v.push_back(planesOf<float, float>(
      "GammaInv_32f_P3",
      [r](const float* const* s, int* ss, float* const* d, int* ds) {
        return ovkiGammaInv_32f_P3R(s, ss[0], d, ds[0], r, 0.0f, 1.0f);
      },
      3, 1, 3, 1, Step::Any));
  v.push_back(planesOf<u16, u16>(
      "Twist_16u_P3",
      [r](const u16* const* s, int* ss, u16* const* d, int* ds) {
        return ovkiColorTwist32f_16u_P3R(s, ss[0], d, ds[0], r, kTwist);
      },
      3, 1, 3, 1, Step::Any));
  v.push_back(planesOf<s16, s16>(
      "Twist_16s_P3",
      [r](const s16* const* s, int* ss, s16* const* d, int* ds) {
        return ovkiColorTwist32f_16s_P3R(s, ss[0], d, ds[0], r, kTwist);
      },
      3, 1, 3, 1, Step::Any));
  v.push_back(planesOf<float, float>(
      "Twist_32f_P3",
      [r](const float* const* s, int* ss, float* const* d, int* ds) {
        return ovkiColorTwist_32f_P3R(s, ss[0], d, ds[0], r, kTwist);
      },
      3, 1, 3, 1, Step::Any));
  // The Lab functions take arrays of steps, so ss and ds go through whole and each plane uses its
  // own.
  v.push_back(planesOf<float, float>(
      "RGBToLab_32f_P3",
      [r](const float* const* s, int* ss, float* const* d, int* ds) { return ovkiRGBToLab_32f_P3R(s, ss, d, ds, r); }, 3,
      1, 3, 1, Step::Any));
  v.push_back(planesOf<double, double>(
      "LabToRGB_64f_P3",
      [r](const double* const* s, int* ss, double* const* d, int* ds) { return ovkiLabToRGB_64f_P3R(s, ss, d, ds, r); },
      3, 1, 3, 1, Step::Any));
  // The element size doubles from source to destination. The interleaved source row is 4 * 67 =
  // 268 elements of 2 bytes, 536 bytes; each destination plane is 67 elements of 4 bytes, 268
  // bytes.
  v.push_back(planesOf<s16, s32>(
      "SBGRToYCoCg_16s32s_C4P3",
      [r](const s16* const* s, int* ss, s32* const* d, int* ds) {
        return ovkiSBGRToYCoCg_16s32s_C4P3R(s[0], ss[0], d, ds[0], r);
      },
      0, 4, 3, 1, Step::Any));
  v.push_back(planesOf<s32, s16>(
      "YCoCgToSBGR_32s16s_P3C3",
      [r](const s32* const* s, int* ss, s16* const* d, int* ds) {
        return ovkiYCoCgToSBGR_32s16s_P3C3R(s, ss[0], d[0], ds[0], r);
      },
      3, 1, 0, 3, Step::Any));
  v.push_back(planesOf<s16, s16>(
      "SBGRToYCoCg_16s_C3P3",
      [r](const s16* const* s, int* ss, s16* const* d, int* ds) { return ovkiSBGRToYCoCg_16s_C3P3R(s[0], ss[0], d, ds[0], r); },
      0, 3, 3, 1, Step::Any));
  // The one interleaved destination row has four elements per pixel and is reached through d[0].
  // The trailing 99 is bound in the adapter, since planesOf passes only pointers and steps.
  v.push_back(planesOf<s16, s16>(
      "YCoCgToSBGR_16s_P3C4",
      [r](const s16* const* s, int* ss, s16* const* d, int* ds) {
        return ovkiYCoCgToSBGR_16s_P3C4R(s, ss[0], d[0], ds[0], r, 99);
      },
      3, 1, 0, 4, Step::Any));
  return v;
}

// Holds a builder rather than a finished list, so the cases are created when the test body runs
// and not while the test program is registering its tests.
struct Family {
  const char* name;
  std::vector<Case> (*cases)();
};
// A builder runs only if it is listed here. The names become part of the test names, so they must
// be unique and made of letters, digits or underscores.
const Family kFamilies[] = {{"yuv", yuvCases},           {"gray", grayCases},     {"models", modelCases},
                            {"demosaic", demosaicCases}, {"dither", ditherCases}, {"sampling", samplingCases},
                            {"samplingLayouts", samplingLayoutCases}, {"planeArrays", planeArrayCases}};

class ColorOddAddress : public ::testing::TestWithParam<Family> {};

// One test covers a whole family, so a test filter can select a family but not a single case. The
// temporary vector returned by the builder lives until the loop ends, which keeps every reference
// c valid.
TEST_P(ColorOddAddress, MatchesAlignedCall) {
  for (const Case& c : GetParam().cases()) check(c);
}

// Without this name function the instances would be numbered, and their names would change
// whenever the table order changed.
INSTANTIATE_TEST_SUITE_P(Families, ColorOddAddress, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& i) { return std::string(i.param.name); });

}  // namespace
