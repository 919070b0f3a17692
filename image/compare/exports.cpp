// Exported comparisons of images with images, constants and tolerances.
#include "image/compare/compare.h"
#include "ovki.h"

using namespace ovk::image::compare;

extern "C" {

// Gives C callers one flat function for every supported mix of sample type and channel layout, and
// sends each to a comparison template of ovk::image::compare. Three families are covered: image
// against image with a CmpOp, image against a constant with a CmpOp, and float equality within eps
// against an image or a constant. C linkage allows no overloading, so type and layout are spelled
// in the name and turned into template arguments here. Nothing is checked, read or stored at this
// level; arguments go through in order and the template's StatusCode comes back as it is.
OVK_API StatusCode ovkiCompare_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint8_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// The layout tag is the one thing separating this entry from the C1 one, as the argument lists are
// identical. A wrong tag would therefore compile without complaint, so the name's suffix and the
// tag must be kept in step by hand.
OVK_API StatusCode ovkiCompare_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint8_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint8_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// Uses the tag kAC4, distinct from kC4, so the template can tell the two four-channel layouts
// apart. Nothing in the arguments carries that difference at run time.
OVK_API StatusCode ovkiCompare_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint8_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// The sources widen to 16 bits while pDst stays uint8_t, as in every entry here: the result's type
// does not follow the type of the compared samples. The destination therefore needs a step of its
// own.
OVK_API StatusCode ovkiCompare_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<uint16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// Signed samples get their own instantiation because the same bits order differently: 0xFFFF is -1
// here and 65535 in the 16u entries. Casting a pointer to reach the other entry would change the
// outcome of ordered comparisons.
OVK_API StatusCode ovkiCompare_16s_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<int16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_16s_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<int16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_16s_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<int16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_16s_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<int16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// The sample type is written out although it could be deduced from the pointers. It comes before
// the layout tag in the template's argument list, and the tag cannot be deduced, so both have to
// be given.
OVK_API StatusCode ovkiCompare_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<float, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<float, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<float, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompare_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return images<float, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, cmpOp);
}
// The constant is passed by value and goes to constantC1, while the entries for more channels pass
// a pointer to constant. The caller's argument is converted to uint8_t before the call, so 300
// arrives as 44 and no later check can notice it.
OVK_API StatusCode ovkiCompareC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constantC1<uint8_t, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
// pValue is forwarded without being read, so the array has to stay valid until the call returns.
// Its length is not part of the signature, and the compiler cannot verify it.
OVK_API StatusCode ovkiCompareC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<uint8_t, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<uint8_t, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
// Has the same signature as the C4 entry, with a pointer to the constants; the tag alone tells the
// template which layout is meant.
OVK_API StatusCode ovkiCompareC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<uint8_t, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
// An int argument of -1 becomes 65535 in the conversion to uint16_t, which makes it the largest
// possible constant instead of one below all samples.
OVK_API StatusCode ovkiCompareC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constantC1<uint16_t, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<uint16_t, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<uint16_t, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<uint16_t, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
// The signed parameter keeps -1 as -1, unlike the 16u entry. Values outside -32768 to 32767 do not
// survive the conversion to int16_t.
OVK_API StatusCode ovkiCompareC_16s_C1R(const int16_t* pSrc, int srcStep, int16_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constantC1<int16_t, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_16s_C3R(const int16_t* pSrc, int srcStep, const int16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<int16_t, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_16s_C4R(const int16_t* pSrc, int srcStep, const int16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<int16_t, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_16s_AC4R(const int16_t* pSrc, int srcStep, const int16_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<int16_t, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
// A double constant is narrowed to float on the way in, so 0.1 arrives as the nearest float.
// Samples are then compared with that rounded value and not with the caller's double.
OVK_API StatusCode ovkiCompareC_32f_C1R(const float* pSrc, int srcStep, float value, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constantC1<float, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<float, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<float, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
OVK_API StatusCode ovkiCompareC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, CmpOp cmpOp) {
  return constant<float, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, cmpOp);
}
// The tolerance family takes eps in the last place, where the others take cmpOp, because the
// comparison is fixed as equality. Only float entries exist, so equalEps needs just the layout tag
// as template argument.
OVK_API StatusCode ovkiCompareEqualEps_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEps<kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
OVK_API StatusCode ovkiCompareEqualEps_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEps<kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
OVK_API StatusCode ovkiCompareEqualEps_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEps<kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
// The two source pointers share a type, as do the three steps, so an exchange among them would go
// unnoticed by the compiler; each pointer is kept next to its own step.
OVK_API StatusCode ovkiCompareEqualEps_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEps<kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, eps);
}
// Two floats with different roles travel here: value is the constant and stands before the
// destination, eps is the tolerance and stands last. Exchanging them compiles, so the order must
// match equalEpsC1.
OVK_API StatusCode ovkiCompareEqualEpsC_32f_C1R(const float* pSrc, int srcStep, float value, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEpsC1<kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize, eps);
}
// As in the CmpOp family, several channels switch from a value to a pointer and from equalEpsC1 to
// equalEpsC. One eps is passed for the whole call, not one per channel.
OVK_API StatusCode ovkiCompareEqualEpsC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEpsC<kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, eps);
}
OVK_API StatusCode ovkiCompareEqualEpsC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEpsC<kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, eps);
}
OVK_API StatusCode ovkiCompareEqualEpsC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, float eps) {
  return equalEpsC<kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, eps);
}

}  // extern "C"
