// Exported conversions between RGB and CIE XYZ, HSV, HLS, CIE LUV and Lab.
#include "color/models/hls.h"
#include "color/models/hsv.h"
#include "color/models/lab.h"
#include "color/models/luv.h"
#include "color/models/rows.h"
#include "color/models/xyz.h"
#include "color/yuv/yuv444.h"
#include "ovkcc.h"

using namespace ovk::color::models;

namespace {
using u8 = std::uint8_t;
using u16 = std::uint16_t;
using s16 = std::int16_t;
using ovk::color::Alpha;
using ovk::color::packedToPacked;
using ovk::color::packedWholeImage;
using ovk::color::Plan;
using ovk::color::Split;
using ovk::color::Whole;
using hls::Operand;
using XyzC3 = Plan<xyz::XyzQ15, xyz::XyzQ16, Split::k8>;
using XyzAC4 = Plan<xyz::XyzQ15, xyz::XyzQ16, Split::k4>;
using XyzVnniAC4 = Whole<xyz::XyzQ16, Alpha::kZero>;
using XyzInvAC4 = Whole<xyz::XyzInv, Alpha::kZero>;
// Fixes the run-time order argument of lab::bgrToLab8u at compile time, which leaves a plain
// (source, destination, width) function that byteRows can take as a template argument. Despite the
// callee's name both orders come through here: 0 serves the RGB export and 1 the BGR one.
template <int kOrder>
void bgrToLab8uOrd(const u8* s, u8* d, int w) { lab::bgrToLab8u(s, d, w, kOrder); }
// Same wrapping for the way back, with the order now that of the destination: 0 for the RGB
// export, 1 for BGR. A wrong number still compiles and only shows as red and blue exchanged.
template <int kOrder>
void labToBgr8uOrd(const u8* s, u8* d, int w) { lab::labToBgr8u(s, d, w, kOrder); }
}  // namespace

extern "C" {

// Hands the driver two forms of the conversion: Whole on XyzQ16 alone, and the plan XyzC3, which
// combines XyzQ15 and XyzQ16. This wrapper makes no choice between them. The trailing 3, 3 are the
// elements per source and destination pixel.
OVK_API StatusCode ovkiRGBToXYZ_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<Whole<xyz::XyzQ16>, XyzC3, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Four elements a pixel change three things together: the Whole alias adds Alpha::kZero, the plan
// splits by k4 instead of k8, and both channel counts become 4. Change them as a set, since both
// aliases are written for this layout.
OVK_API StatusCode ovkiRGBToXYZ_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedToPacked<XyzVnniAC4, XyzAC4, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The wider sample types use row functions: rows gets the element type and a converter
// instantiated for the elements per pixel. Source and destination have the same type, so it is
// named once.
OVK_API StatusCode ovkiRGBToXYZ_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, xyz::rgbToXyz16u<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// With four elements a pixel, pixel x starts at element 4x instead of 3x: pixel 5 begins at
// element 20 here and at element 15 in the C3 form.
OVK_API StatusCode ovkiRGBToXYZ_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, xyz::rgbToXyz16u<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Signed samples have a row function of their own, not an instance of the unsigned one, so a
// change to the arithmetic of either needs checking against the other.
OVK_API StatusCode ovkiRGBToXYZ_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, xyz::rgbToXyz16s<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToXYZ_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, xyz::rgbToXyz16s<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Float samples pass through the same driver template as the 16-bit ones, so whatever is
// particular to float has to be dealt with in rgbToXyz32f.
OVK_API StatusCode ovkiRGBToXYZ_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, xyz::rgbToXyz32f<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToXYZ_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, xyz::rgbToXyz32f<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The inverse supplies a single form, Whole on XyzInv, and no plan beside it, unlike the forward
// 8-bit export.
OVK_API StatusCode ovkiXYZToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedWholeImage<Whole<xyz::XyzInv>, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The alias adds Alpha::kZero to XyzInv, a parameter the C3 form leaves at its default.
OVK_API StatusCode ovkiXYZToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return packedWholeImage<XyzInvAC4, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize); }
// In this direction one template serves both 16-bit types, so the element type is named twice,
// once for the driver and once for the converter. The two describe the same samples and have to
// agree.
OVK_API StatusCode ovkiXYZToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, xyz::xyzToRgb16<u16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiXYZToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, xyz::xyzToRgb16<u16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Shares xyzToRgb16 with the unsigned exports: an edit to that template reaches four entry points,
// 16u and 16s in both layouts.
OVK_API StatusCode ovkiXYZToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, xyz::xyzToRgb16<s16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiXYZToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, xyz::xyzToRgb16<s16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiXYZToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, xyz::xyzToRgb32f<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiXYZToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, xyz::xyzToRgb32f<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }

// HSV is exported for 8-bit and unsigned 16-bit samples only, while HLS also has 16s and 32f
// forms.
OVK_API StatusCode ovkiRGBToHSV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, hsv::rgbToHsv8u<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToHSV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, hsv::rgbToHsv8u<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The forward HSV converters are separate functions per sample width, not one template over the
// type, so the 8-bit and 16-bit rules are kept in step by hand.
OVK_API StatusCode ovkiRGBToHSV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hsv::rgbToHsv16u<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToHSV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hsv::rgbToHsv16u<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// wholeImage takes two functions, hsvToRgb8u and hsvToRgbGroup8u. Wherever it may use either one
// for a pixel they have to give the same bytes, or the result would depend on the path taken.
OVK_API StatusCode ovkiHSVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return wholeImage<u8, 3, hsv::hsvToRgb8u<3>, hsv::hsvToRgbGroup8u<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The 4 stands in three places, for the driver and for each function. A mismatch would make one of
// them step by the wrong pixel size.
OVK_API StatusCode ovkiHSVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return wholeImage<u8, 4, hsv::hsvToRgb8u<4>, hsv::hsvToRgbGroup8u<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// At 16 bits there is one converter and no group function, so the inverse uses the plain row
// driver again.
OVK_API StatusCode ovkiHSVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hsv::hsvToRgb16u<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHSVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hsv::hsvToRgb16u<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }

// rgbToHls is one template over element type and pixel size, shared by six exports: 8u, 16u and
// 16s in both layouts. The float forms use rgbToHls32f instead.
OVK_API StatusCode ovkiRGBToHLS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, hls::rgbToHls<u8, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, hls::rgbToHls<u8, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToHLS_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hls::rgbToHls<u16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToHLS_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hls::rgbToHls<u16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Only the type argument tells the converter that the samples are signed, so any scaling or offset
// that signed data needs must follow from s16 inside the template.
OVK_API StatusCode ovkiRGBToHLS_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, hls::rgbToHls<s16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToHLS_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, hls::rgbToHls<s16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// streamRows receives two instances of the same converter, with its second template argument at
// the default and set to true. A change to rgbToHls32f therefore has to hold for both settings.
OVK_API StatusCode ovkiRGBToHLS_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return hls::streamRows<hls::rgbToHls32f<3>, hls::rgbToHls32f<3, true>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The four-element form supplies one instance and stays with rows, so the two float layouts run
// under different drivers although they share a converter template.
OVK_API StatusCode ovkiRGBToHLS_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, hls::rgbToHls32f<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// hlsToRgb mirrors the forward template: one body for 8u, 16u and 16s in both layouts, so a change
// made for one sample type is felt by all six exports.
OVK_API StatusCode ovkiHLSToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, hls::hlsToRgb<u8, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, hls::hlsToRgb<u8, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hls::hlsToRgb<u16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, hls::hlsToRgb<u16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, hls::hlsToRgb<s16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, hls::hlsToRgb<s16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Unlike the forward C3 float conversion this one goes through rows with a single converter
// instance.
OVK_API StatusCode ovkiHLSToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, hls::hlsToRgb32f<3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, hls::hlsToRgb32f<4>>(pSrc, srcStep, pDst, dstStep, roiSize); }

// The second template argument is the channel order of the RGB side: false for red first, true for
// blue first.
OVK_API StatusCode ovkiRGBToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, luv::rgbToLuv8u<3, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// With true the first element is blue: a pixel 10, 20, 30 has red 30 here and red 10 in the RGB
// export.
OVK_API StatusCode ovkiBGRToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, luv::rgbToLuv8u<3, true>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Blue-first order is offered for three-element LUV pixels only; the AC4 forms pass false in both
// directions.
OVK_API StatusCode ovkiRGBToLUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, luv::rgbToLuv8u<4, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// rgbToLuv16 takes the element type and the pixel size but no order flag, so the 16-bit LUV
// exports are RGB only.
OVK_API StatusCode ovkiRGBToLUV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, luv::rgbToLuv16<u16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToLUV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, luv::rgbToLuv16<u16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToLUV_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, luv::rgbToLuv16<s16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToLUV_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, luv::rgbToLuv16<s16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// byteRows names the source and destination types separately, where rows has one type for both.
// Here the two happen to be equal.
OVK_API StatusCode ovkiRGBToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, luv::rgbToLuv32f<3, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, luv::rgbToLuv32f<3, true>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToLUV_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, luv::rgbToLuv32f<4, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }

// Lab gives the 8-bit order as a number where LUV uses a bool: 0 corresponds to LUV's false, red
// first.
OVK_API StatusCode ovkiRGBToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return byteRows<u8, u8, bgrToLab8uOrd<0>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return byteRows<u8, u8, bgrToLab8uOrd<1>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The element types differ, which is what the two type arguments are for. A row of 100 pixels
// reads 300 bytes and writes 600. Done in place in ascending order, pixel 1 would be written to
// bytes 6 to 11, over source pixels 2 and 3 before they are read.
OVK_API StatusCode ovkiBGRToLab_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return byteRows<u8, u16, lab::bgrToLab8u16u>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The float converter takes the order as a compile-time flag, so it needs no wrapper like the
// 8-bit one.
OVK_API StatusCode ovkiRGBToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, lab::rgbToLab32f<false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, lab::rgbToLab32f<true>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLabToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return byteRows<u8, u8, labToBgr8uOrd<0>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLabToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return byteRows<u8, u8, labToBgr8uOrd<1>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The narrowing counterpart of the 8u16u export: 100 pixels read 600 bytes and write 300. The
// converter is passed directly because its order is fixed, blue first.
OVK_API StatusCode ovkiLabToBGR_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return byteRows<u16, u8, lab::labToBgr16u8u>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The flag describes the destination here: false writes red first, true in the next export writes
// blue first.
OVK_API StatusCode ovkiLabToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, lab::labToRgb32f<false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLabToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, lab::labToRgb32f<true>>(pSrc, srcStep, pDst, dstStep, roiSize); }

// The template arguments are the direction (true is towards HLS), the source and destination
// operands, and a flag set in the four-channel forms. Operand<3, 0> goes with an array of three
// planes, Operand<0, 3> with one packed image of three elements a pixel. A side has one step, so
// all its planes must have the same row spacing.
OVK_API StatusCode ovkiBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<true, Operand<3, 0>, Operand<3, 0>, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// This is the one call that gives a fifth argument; the P3C3 export of the opposite direction
// leaves it at its default. Keep that difference in mind when mirroring an edit between the two.
OVK_API StatusCode ovkiBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return hls::hlsPlanar<true, Operand<3, 0>, Operand<0, 3>, false, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<true, Operand<0, 3>, Operand<3, 0>, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Callers must supply four plane pointers. The compiler does not check this: an array parameter is
// a plain pointer in C and C++, so an array of three compiles as well.
OVK_API StatusCode ovkiBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<true, Operand<4, 0>, Operand<4, 0>, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Both operands count four channels and the flag after them is true; in this block that flag is
// set exactly when the operands have four.
OVK_API StatusCode ovkiBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return hls::hlsPlanar<true, Operand<4, 0>, Operand<0, 4>, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<true, Operand<0, 4>, Operand<4, 0>, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Packed to packed with four elements has a function of its own instead of hlsPlanar with
// Operand<0, 4> on both sides, so edits to hlsPlanar's arguments do not carry over here.
OVK_API StatusCode ovkiBGRToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return hls::bgrToHlsAC4(pSrc, srcStep, pDst, dstStep, roiSize); }
// A first argument of false selects the inverse; the rest of the list is that of the forward P3R
// export.
OVK_API StatusCode ovkiHLSToBGR_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<false, Operand<3, 0>, Operand<3, 0>, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return hls::hlsPlanar<false, Operand<3, 0>, Operand<0, 3>, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToBGR_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<false, Operand<0, 3>, Operand<3, 0>, false>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToBGR_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<false, Operand<4, 0>, Operand<4, 0>, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiHLSToBGR_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return hls::hlsPlanar<false, Operand<4, 0>, Operand<0, 4>, true>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The operands must follow the signature: a plain pointer goes with Operand<0, n> and an array of
// planes with Operand<n, 0>. Here the source is packed and the destination planar.
OVK_API StatusCode ovkiHLSToBGR_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) { return hls::hlsPlanar<false, Operand<0, 4>, Operand<4, 0>, true>(pSrc, srcStep, pDst, dstStep, roiSize); }

// In this direction the order flag applies to what is written: false puts red in the first
// element, true in the next export puts blue there.
OVK_API StatusCode ovkiLUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, luv::luvToRgb8u<3, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLUVToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, luv::luvToRgb8u<3, true>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return rows<u8, luv::luvToRgb8u<4, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// As in the forward direction, one 16-bit template covers unsigned and signed samples in both
// layouts and has no order flag.
OVK_API StatusCode ovkiLUVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, luv::luvToRgb16<u16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLUVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return rows<u16, luv::luvToRgb16<u16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLUVToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, luv::luvToRgb16<s16, 3>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLUVToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return rows<s16, luv::luvToRgb16<s16, 4>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The C3 float forms name both element types through byteRows, like the forward LUV exports.
OVK_API StatusCode ovkiLUVToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, luv::luvToRgb32f<3, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLUVToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return byteRows<float, float, luv::luvToRgb32f<3, true>>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Uses rows while the C3 forms use byteRows, although luvToRgb32f is the same template. A change
// to either driver thus reaches only some of the float LUV to RGB exports.
OVK_API StatusCode ovkiLUVToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return rows<float, luv::luvToRgb32f<4, false>>(pSrc, srcStep, pDst, dstStep, roiSize); }

// Each plane has its own step here, three per side, unlike the planar HLS exports with one step
// per side. The row function handles the three planes together, and the true before it marks the
// direction towards Lab.
OVK_API StatusCode ovkiRGBToLab_32f_P3R(const float* const pSrc[3], const int srcStep[3], float* const pDst[3], const int dstStep[3], ImageSize roiSize) { return lab::labPlanar<float, true, lab::rgbToLabPlanes32f>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The same row function under 64-bit steps and ImageSizeL, so a change to the arithmetic reaches
// both forms. A step above 2147483647 does not fit the int version and needs this one.
OVK_API StatusCode ovkiRGBToLab_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize) { return lab::labPlanarL<float, true, lab::rgbToLabPlanes32f>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The direction is stated twice, by the false and by the choice of labToRgbPlanes32f. Change both
// or neither.
OVK_API StatusCode ovkiLabToRGB_32f_P3R(const float* const pSrc[3], const int srcStep[3], float* const pDst[3], const int dstStep[3], ImageSize roiSize) { return lab::labPlanar<float, false, lab::labToRgbPlanes32f>(pSrc, srcStep, pDst, dstStep, roiSize); }
// C linkage allows no overloading, so the 64-bit form needs the _L suffix even though its
// parameter types differ.
OVK_API StatusCode ovkiLabToRGB_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3], float* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize) { return lab::labPlanarL<float, false, lab::labToRgbPlanes32f>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Double precision is offered for planar RGB and Lab only; the packed Lab exports stop at 32-bit
// float, and none of the planar Lab exports takes BGR order.
OVK_API StatusCode ovkiRGBToLab_64f_P3R(const double* const pSrc[3], const int srcStep[3], double* const pDst[3], const int dstStep[3], ImageSize roiSize) { return lab::labPlanar<double, true, lab::rgbToLabPlanes64f>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiRGBToLab_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize) { return lab::labPlanarL<double, true, lab::rgbToLabPlanes64f>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLabToRGB_64f_P3R(const double* const pSrc[3], const int srcStep[3], double* const pDst[3], const int dstStep[3], ImageSize roiSize) { return lab::labPlanar<double, false, lab::labToRgbPlanes64f>(pSrc, srcStep, pDst, dstStep, roiSize); }
// The sample type has to match in three places: the pointer parameters, the first template
// argument and the 64f row function.
OVK_API StatusCode ovkiLabToRGB_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3], double* const pDst[3], const int64_t dstStep[3], ImageSizeL roiSize) { return lab::labPlanarL<double, false, lab::labToRgbPlanes64f>(pSrc, srcStep, pDst, dstStep, roiSize); }

}  // extern "C"
