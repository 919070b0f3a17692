// Median of three 8u planes: each destination pixel is the middle of the
// three planes' values at its position (they share one step; steps are
// used as passed, a negative one walks upward). Vectors of pixels, then
// single ones, with the same min/max selection.
#include <cstdint>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "image/filter/engine.h"
#include "image/median/median.h"
#include "ovki.h"

namespace hn = hwy::HWY_NAMESPACE;
using namespace ovk::image;

extern "C" {

OVK_API StatusCode ovkiMedian_8u_P3C1R(const uint8_t* const pSrcs[3], int srcStep, uint8_t* pDst, int dstStep,
                                       ImageSize roiSize) {
  if (!pSrcs || !pDst) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  if (!pSrcs[0] || !pSrcs[1] || !pSrcs[2]) return StatusNullPointer;
  const hn::ScalableTag<uint8_t> d;
  const int N = static_cast<int>(hn::Lanes(d)), W = roiSize.width;
  for (int y = 0; y < roiSize.height; ++y) {
    const uint8_t* a = window::rowPtr(pSrcs[0], srcStep, y);
    const uint8_t* b = window::rowPtr(pSrcs[1], srcStep, y);
    const uint8_t* c = window::rowPtr(pSrcs[2], srcStep, y);
    uint8_t* o = window::rowPtr(pDst, dstStep, y);
    int x = 0;
    for (; x + N <= W; x += N)
      hn::StoreU(median::med3(hn::LoadU(d, a + x), hn::LoadU(d, b + x), hn::LoadU(d, c + x)), d, o + x);
    for (; x < W; ++x) o[x] = median::med3(a[x], b[x], c[x]);
  }
  return StatusOk;
}

}  // extern "C"
