// Exported weighted-centre median.
#include "image/median/weighted.h"
#include "ovki.h"

using namespace ovk::image::median;

extern "C" {

// Weight 4 filters as 3 and returns StatusEvenWeightReduced with the output fully written; weight
// 10 becomes 9, a copy.
OVK_API StatusCode ovkiFilterMedianWeightedCenter3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int weight) {
  return medianWeightedCenter(pSrc, srcStep, pDst, dstStep, dstRoiSize, weight);
}

}  // extern "C"
