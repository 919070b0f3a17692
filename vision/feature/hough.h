// Hough line transforms over a feature image (every nonzero byte a feature):
// the standard transform with three rotating accumulator rows (angle t
// votes, angle t-1 is searched for peaks against t and t-2), its windowed
// form, and the probabilistic transform that draws the features in a fixed
// pseudo-random order and follows each strong line to its ends.
//
// Quantisation: nT + 1 angles k * dtheta with nT = trunc(3.14159 / dtheta)
// (double), nR = trunc((2 (W + H) + 1) / drho) (single) distance bins,
// bin i at rho = (i - (nR - 1) / 2) * drho. Votes whose bin falls outside
// 0 .. nR - 1 are dropped.
#ifndef OVK_VISION_FEATURE_HOUGH_H
#define OVK_VISION_FEATURE_HOUGH_H

#include <cstdint>

#include "ovkcv.h"

namespace ovk::vision::feature {

StatusCode houghLineSize(ImageSize roi, PolarPoint delta, int maxLineCount, int* pSize);
StatusCode houghLine(const std::uint8_t* pSrc, int srcStep, ImageSize roi, PolarPoint delta, int threshold,
                     PolarPoint* pLine, int maxLineCount, int* pLineCount, std::uint8_t* pBuffer);
StatusCode houghLineRegion(const std::uint8_t* pSrc, int srcStep, ImageSize roi, PolarPoint delta, PolarPoint* pLine,
                           PolarPoint* dstRoi, int maxLineCount, int* pLineCount, int threshold,
                           std::uint8_t* pBuffer);
StatusCode houghProbSize(ImageSize roi, PolarPoint delta, int* pSpecSize, int* pBufSize);
StatusCode houghProbInit(ImageSize roi, PolarPoint delta, int hint, std::uint8_t* pSpec);
StatusCode houghProbLine(const std::uint8_t* pSrc, int srcStep, ImageSize roi, int threshold, int lineLength,
                         int lineGap, ImagePoint* pLine, int maxLineCount, int* pLineCount, std::uint8_t* pBuffer,
                         const std::uint8_t* pSpec);

}  // namespace ovk::vision::feature

#endif  // OVK_VISION_FEATURE_HOUGH_H
