// Flood-fill entries: plain, gradient (floating) and range (fixed) tolerances.
#include "ovkcv.h"
#include "vision/segment/flood.h"
#include "vision/segment/flood_grad.h"

namespace ovk::vision::segment {

// Gets the plain fill's size by arithmetic on the ROI alone, with no image needed. *pSize is
// written just before StatusOk, so on an error return the caller's variable keeps its old content
// and must not be used as a size.
StatusCode floodFillGetSize(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  // The later limit test looks only for large values, so degenerate sizes have to stop here: width
  // -1 and height 5 would give 6 * -5 + 32 = 2, which looks like a usable size.
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // Widening the width first makes the whole product 64-bit. A 30000 x 30000 ROI needs
  // 5,400,000,032 bytes, which plain int arithmetic could not hold; 640 x 480 needs 1,843,232.
  const std::int64_t bytes = 6 * std::int64_t{roi.width} * roi.height + 32;
  // Must come before the narrowing cast, which could otherwise hand back a wrong, even negative,
  // size. The largest ROI accepted has 357,913,935 pixels, giving 2,147,483,642 bytes; one pixel
  // more gives 2,147,483,648 and is refused.
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

// The gradient fill's buffer: the framed visit mask and the segment stack.
StatusCode floodFillGetSizeGrad(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  // gradFillBytes checks nothing itself. Width -2 and height 5 would give 0 * 7 - 160 + 64 = -96,
  // which passes the upper limit below.
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // floodFillGrad calls the same gradFillBytes to work out how many segments its stack can hold,
  // so the size reported here and the capacity assumed there move together. Keep it the single
  // source of the formula. For 640 x 480 the mask takes 642 * 482 = 309,444 bytes and the stack 16
  // * 307,200 + 64 = 4,915,264, in all 5,224,708.
  const std::int64_t bytes = gradFillBytes(roi);
  // At roughly 17 bytes a pixel this limit is reached sooner than in floodFillGetSize: the largest
  // square ROI is 11239 x 11239 here, against 18918 x 18918 there.
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

}  // namespace ovk::vision::segment

using namespace ovk::vision::segment;

extern "C" {

// C linkage allows no overloads or templates, so each mix of pixel type, channel count and
// connectivity needs its own exported name bound to one instantiation. The symbol carries no
// parameter types either: changing a signature still links with old callers, which would then pass
// wrong arguments.
OVK_API StatusCode ovkiFloodFillGetSize(ImageSize roiSize, int* pBufferSize) { return floodFillGetSize(roiSize, pBufferSize); }
// The fill takes the new value by pointer for any channel count, so one-channel entries pass the
// address of their by-value parameter, which lives until the call returns. The last template
// argument picks the connectivity: false for 4, true for 8.
OVK_API StatusCode ovkiFloodFill_4Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint8_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_8Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint8_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
// The template takes the image as a byte pointer whatever the pixel type, hence the cast. T can't
// be deduced from that pointer, so the explicit template argument must match the entry's pixel
// type.
OVK_API StatusCode ovkiFloodFill_4Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint16_t, 1, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_8Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint16_t, 1, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
// 32s is offered for the plain fill only. GradBand's integer test subtracts in int32, which has
// room for 8u and 16u differences but could overflow on 32s values, so a gradient entry for 32s
// would need wider arithmetic first.
OVK_API StatusCode ovkiFloodFill_4Con_32s_C1IR(int32_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, int32_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<int32_t, 1, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_8Con_32s_C1IR(int32_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, int32_t newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<int32_t, 1, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_4Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<float, 1, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_8Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<float, 1, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, pRegion, pBuffer); }
// With three channels the colour comes as a pointer to the caller's values and is passed on as it
// is, with no copy at this level.
OVK_API StatusCode ovkiFloodFill_4Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint8_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_8Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint8_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_4Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint16_t, 3, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_8Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<uint16_t, 3, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_4Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<float, 3, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_8Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFill<float, 3, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pRegion, pBuffer); }

// Call this with the same ROI as the fill that follows. floodFillGrad derives its mask layout and
// stack capacity from the ROI and is never told the buffer's real length, so a buffer sized for a
// smaller ROI would be overrun.
OVK_API StatusCode ovkiFloodFillGetSize_Grad(ImageSize roiSize, int* pBufferSize) { return floodFillGetSizeGrad(roiSize, pBufferSize); }
// Tolerance builds up along a chain of pixels. With minDelta 0 and maxDelta 2, a row 10 12 14 17
// seeded at 10 joins 12 and 14, though 14 is 4 above the seed, and stops at 17, which is 3 above
// 14. A drop from 10 to 9 gives -1, which wraps to a huge unsigned number and fails the same
// single comparison.
OVK_API StatusCode ovkiFloodFill_Grad4Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint8_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
// Each channel has its own pair of deltas, and a pixel joins only if all three channels pass.
// Three-channel images take the pixel-by-pixel loop in the scan; the 64-column mask path is
// compiled for one channel only.
OVK_API StatusCode ovkiFloodFill_Grad4Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint8_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
// The vector test adds in 16 bits with saturation and still agrees with the int32 scalar test: for
// r = 65000 and maxDelta 1000 the bound becomes 65535 instead of 66000, and no 16u candidate lies
// above either.
OVK_API StatusCode ovkiFloodFill_Grad4Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint16_t, 1, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
// The deltas are distances, minDelta downward and maxDelta upward, and share a type, so swapping
// them compiles: 0 and 2 accept [r, r + 2], while 2 and 0 accept [r - 2, r].
OVK_API StatusCode ovkiFloodFill_Grad4Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint16_t, 3, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
// Float deltas below zero return StatusOutOfRange before the buffer or image is written. The band
// is tested around its centre: minDelta 1 and maxDelta 3 give off -1 and half 2, so a difference
// of 3 passes with |3 - 1| = 2 and -1.5 fails with 2.5.
OVK_API StatusCode ovkiFloodFill_Grad4Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<float, 1, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
// A NaN in any channel of either pixel makes the comparison false, so that pair doesn't join. The
// seed pixel itself is marked without a test and is filled even if it is NaN.
OVK_API StatusCode ovkiFloodFill_Grad4Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<float, 3, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
// With 8 neighbours, a row scan reaches one column past each end of the popped run and tests a
// column against up to three run pixels. For a run over columns 4 to 7, column 3 is tested against
// 4 alone, column 5 against 4, 5 and 6, and column 8 against 7 alone.
OVK_API StatusCode ovkiFloodFill_Grad8Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint8_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
// One matching neighbour is enough, but all three channels must pass against that same neighbour;
// channels can't be matched by different pixels.
OVK_API StatusCode ovkiFloodFill_Grad8Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint8_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
// If the segment stack fills up, the result is StatusNoRoom. Runs popped before that already hold
// the new value, so the image may be partly filled, and the area, value and rect have not yet been
// stored in pRegion.
OVK_API StatusCode ovkiFloodFill_Grad8Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint16_t, 1, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Grad8Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<uint16_t, 3, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
// On success, rect holds the origin and inclusive extents: columns 2 to 5 and rows 1 to 3 give {2,
// 1, 4, 3}. The area counts filled pixels, and value[1] and value[2] are set to 0 for one channel.
OVK_API StatusCode ovkiFloodFill_Grad8Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<float, 1, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Grad8Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillGrad<float, 3, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
// The Range entries repeat the Grad parameter lists exactly, so calling the wrong family compiles
// without complaint; just the template named in the body separates them.
OVK_API StatusCode ovkiFloodFill_Range4Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint8_t, 1, false>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range4Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint8_t, 3, false>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range4Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint16_t, 1, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range4Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint16_t, 3, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range4Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<float, 1, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range4Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<float, 3, false>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
// Differs from the 4Con entry in the last template argument alone. The compiler can't catch a
// wrong flag there, so check it against the name when adding or copying an entry.
OVK_API StatusCode ovkiFloodFill_Range8Con_8u_C1IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint8_t newVal, uint8_t minDelta, uint8_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint8_t, 1, true>(pImage, imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range8Con_8u_C3IR(uint8_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint8_t* pNewVal, const uint8_t* pMinDelta, const uint8_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint8_t, 3, true>(pImage, imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range8Con_16u_C1IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, uint16_t newVal, uint16_t minDelta, uint16_t maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint16_t, 1, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range8Con_16u_C3IR(uint16_t* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const uint16_t* pNewVal, const uint16_t* pMinDelta, const uint16_t* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<uint16_t, 3, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }
OVK_API StatusCode ovkiFloodFill_Range8Con_32f_C1IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, float newVal, float minDelta, float maxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<float, 1, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, &newVal, &minDelta, &maxDelta, pRegion, pBuffer); }
// No argument is checked at this level: pointers, step and seed go straight to the template, and
// its status is returned unchanged.
OVK_API StatusCode ovkiFloodFill_Range8Con_32f_C3IR(float* pImage, int imageStep, ImageSize roiSize, ImagePoint seed, const float* pNewVal, const float* pMinDelta, const float* pMaxDelta, ConnectedComponent* pRegion, uint8_t* pBuffer) { return floodFillRange<float, 3, true>(reinterpret_cast<uint8_t*>(pImage), imageStep, roiSize, seed, pNewVal, pMinDelta, pMaxDelta, pRegion, pBuffer); }

}  // extern "C"
