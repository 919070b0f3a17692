// Exported row and column window sums.
#include "image/box/window1d.h"
#include "ovki.h"

using namespace ovk::image::box::window1d;

extern "C" {

// The status comes straight from sumRow; this entry only fixes its template arguments. The last
// one is the channel count and must agree with the C1, C3 or C4 of the name: the pointers have the
// same types in each layout, so a wrong count would still compile.
OVK_API StatusCode ovkiSumWindowRow_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumRow<kPointersMaskAnchor, kIntAligned4, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowRow_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  // The second argument is kIntAligned here but kIntAligned4 in the one-channel entry above. It
  // varies with sample type and channel count, so an entry copied from its neighbour needs this
  // argument looked at as well as the count.
  return sumRow<kPointersMaskAnchor, kIntAligned, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowRow_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumRow<kPointersMaskAnchor, kIntAligned, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowRow_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  // The three 16u row entries share kPointersSizeMask and kIntAlways, while the 8u and 16s row
  // entries pass kPointersMaskAnchor as their first argument.
  return sumRow<kPointersSizeMask, kIntAlways, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
// The shortcut below needs non-null pointers, a region of at least 1 x 1, maskSize 1 and anchor 0.
// The steps are not part of that condition, so for such a call the conversion alone decides what a
// bad step returns. A null pointer or an empty region fails the condition and leaves the status to
// sumRow.
OVK_API StatusCode ovkiSumWindowRow_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  // A one-pixel window is the plain conversion, with its step checks.
  if (pSrc && pDst && roiSize.width >= 1 && roiSize.height >= 1 && maskSize == 1 && anchor == 0)
    return ovkiConvert_16u32f_C3R(pSrc, srcStep, pDst, dstStep, roiSize);
  // Real windows arrive here, such as maskSize 3 with anchor 1, and so does maskSize 1 with a
  // nonzero anchor, which must not pass as a plain conversion.
  return sumRow<kPointersSizeMask, kIntAlways, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowRow_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumRow<kPointersSizeMask, kIntAlways, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowRow_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumRow<kPointersMaskAnchor, kIntAligned4, int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowRow_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumRow<kPointersMaskAnchor, kIntAligned, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowRow_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  // This is the one row entry with kIntShort; the 16s C1 and C3 entries use kIntAligned4 and
  // kIntAligned.
  return sumRow<kPointersMaskAnchor, kIntShort, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  // sumColumn takes three template arguments, without the kInt choice that sumRow has in second
  // place, so a row entry can't be turned into a column entry by changing the function name alone.
  return sumColumn<kPointersMaskAnchor, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumColumn<kPointersMaskAnchor, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumColumn<kPointersMaskAnchor, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumColumn<kPointersMaskAnchor, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  // The first argument is kSizePointersMask here and in the 16s C3 column entry; the other column
  // entries, 8u C3 among them, pass kPointersMaskAnchor. Making them uniform would select a
  // different instantiation.
  return sumColumn<kSizePointersMask, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumColumn<kPointersMaskAnchor, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumColumn<kPointersMaskAnchor, int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  // Same first argument as the 16u C3 column entry, unlike the C1 and C4 entries on either side.
  return sumColumn<kSizePointersMask, int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}
OVK_API StatusCode ovkiSumWindowColumn_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, int maskSize, int anchor) {
  return sumColumn<kPointersMaskAnchor, int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, anchor);
}

}  // extern "C"
