// Exported motion history updates.
#include "ovkcv.h"
#include "vision/motion/history.h"

using namespace ovk::vision::motion;

extern "C" {

// C entry points for the in-place motion history update, returning the template's status
// unchanged. The type of the silhouette pointer alone picks the updateMotionHistory instantiation
// (8u, 16u or 32f), while the history is float in each case. Steps are in bytes, and a negative
// duration is refused.
OVK_API StatusCode ovkiUpdateMotionHistory_8u32f_C1IR(const uint8_t* pSilhouette, int silhStep, float* pMHI, int mhiStep, ImageSize roiSize, float timeStamp, float mhiDuration) { return updateMotionHistory(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timeStamp, mhiDuration); }
OVK_API StatusCode ovkiUpdateMotionHistory_16u32f_C1IR(const uint16_t* pSilhouette, int silhStep, float* pMHI, int mhiStep, ImageSize roiSize, float timeStamp, float mhiDuration) { return updateMotionHistory(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timeStamp, mhiDuration); }
OVK_API StatusCode ovkiUpdateMotionHistory_32f_C1IR(const float* pSilhouette, int silhStep, float* pMHI, int mhiStep, ImageSize roiSize, float timeStamp, float mhiDuration) { return updateMotionHistory(pSilhouette, silhStep, pMHI, mhiStep, roiSize, timeStamp, mhiDuration); }

}  // extern "C"
