// Exported 8x8 zigzag reorderings.
#include "image/transform/dct/zigzag.h"
#include "ovki.h"

using namespace ovk::image::dct;

extern "C" {

OVK_API StatusCode ovkiZigzagFwd8x8_16s_C1(const int16_t* pSrc, int16_t* pDst) { return zigzagFwd(pSrc, pDst); }
OVK_API StatusCode ovkiZigzagInv8x8_16s_C1(const int16_t* pSrc, int16_t* pDst) { return zigzagInv(pSrc, pDst); }

}  // extern "C"
