// Exported lookup-table record queries, builders and applications.
#include "image/convert/lut.h"
#include "ovki.h"

using namespace ovk::image::lut;

extern "C" {

// The element type is a runtime code here, while the Init entries fix it as a template argument.
// Nothing in the signatures ties the two together, so a caller has to use the same type,
// interpolation, channels, ROI and level counts for the query as for the builder that follows.
OVK_API StatusCode ovkiLUT_GetSize(InterpolationKind interpolation, DataTypeCode dataType, ChannelCode channels, ImageSize roiSize, const int32_t* nLevels, int* pSize) {
  return getSize(interpolation, dataType, channels, roiSize, nLevels, pSize);
}
// The first template argument is a small type code, 0 for 8u, 1 for 16u, 2 for 16s and 3 for 32f,
// and the second is the type of the values and levels. Integer builders take int32_t tables even
// for 8-bit images, so table entries are not limited to the pixel type by the signature.
OVK_API StatusCode ovkiLUT_Init_8u(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const int32_t* const* pValues, const int32_t* const* pLevels, const int32_t* nLevels, LutSpec* pSpec) {
  return init<0, int32_t>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}
// This signature is identical to the 8u and 16s builders, and the code 1 is all that sets it
// apart. A wrong code here would still compile, so keep name and number in step.
OVK_API StatusCode ovkiLUT_Init_16u(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const int32_t* const* pValues, const int32_t* const* pLevels, const int32_t* nLevels, LutSpec* pSpec) {
  return init<1, int32_t>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}
// Code 2 selects the signed 16-bit form. The int32_t tables have room for negative levels and
// values, so the argument types match those of the unsigned builders.
OVK_API StatusCode ovkiLUT_Init_16s(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const int32_t* const* pValues, const int32_t* const* pLevels, const int32_t* nLevels, LutSpec* pSpec) {
  return init<2, int32_t>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}
// This is the one builder with float values and levels, so both template arguments change
// together: code 3 and float.
OVK_API StatusCode ovkiLUT_Init_32f(InterpolationKind interpolation, ChannelCode channels, ImageSize roiSize, const float* const* pValues, const float* const* pLevels, const int32_t* nLevels, LutSpec* pSpec) {
  return init<3, float>(interpolation, channels, roiSize, pValues, pLevels, nLevels, pSpec);
}
// The pixel type and the layout are compile-time arguments of apply, while LutSpec is one type for
// all the builders. The compiler therefore accepts a record built for another pixel type or
// channel count, and matching them is up to the caller.
OVK_API StatusCode ovkiLUT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
// The in-place form passes the same pointer and step as both source and destination, so the two
// images overlap exactly. Any change to apply must still read an element before its result is
// written over it.
OVK_API StatusCode ovkiLUT_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
// The layout argument has to follow the name: the pointer type is the same uint8_t for C1, C3 and
// C4, so only this number tells apply how the elements of a row are grouped.
OVK_API StatusCode ovkiLUT_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
// C4 passes 4, a real channel count, unlike the AC4 entries, which also take four-element pixels
// but pass 9.
OVK_API StatusCode ovkiLUT_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
// Here 9 is a layout code for AC4 and not a number of channels. Replacing it by 4 would compile
// and quietly turn the call into the C4 form.
OVK_API StatusCode ovkiLUT_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
// In place and AC4 together: source and destination are one buffer, and the layout code stays 9 as
// in the two-buffer form.
OVK_API StatusCode ovkiLUT_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint8_t, 9>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
// The 16u group repeats the 8u pattern with only the element type changed. Steps and ROI go
// through unscaled, so any conversion between elements and bytes belongs inside apply and must not
// be added here.
OVK_API StatusCode ovkiLUT_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
// One step serves for both reading and writing, so rows line up exactly and no second step needs
// checking against the first.
OVK_API StatusCode ovkiLUT_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<uint16_t, 9>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
// int16_t must stay explicit in this group: uint16_t has the same size but orders values from
// 0x8000 upwards differently, which matters when a sample is compared with levels.
OVK_API StatusCode ovkiLUT_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
// The signed in-place AC4 form keeps type, layout code and shared buffer in agreement with
// ovkiLUT_16s_AC4R, so a change to one should be carried to the other.
OVK_API StatusCode ovkiLUT_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<int16_t, 9>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
// Float pixels pair with a record from ovkiLUT_Init_32f, the builder whose levels and values are
// float as well.
OVK_API StatusCode ovkiLUT_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}
OVK_API StatusCode ovkiLUT_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 9>(pSrc, srcStep, pDst, dstStep, roiSize, pSpec);
}
// extern "C" rules out overloading, which is why each type, layout and in-place variant has its
// own full name.
OVK_API StatusCode ovkiLUT_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, const LutSpec* pSpec) {
  return apply<float, 9>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pSpec);
}

}  // extern "C"
