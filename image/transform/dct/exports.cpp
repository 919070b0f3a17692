// Exported 8x8 DCT of 16-bit blocks and zigzag reorderings.
#include "image/transform/dct/dct8x8.h"
#include "image/transform/dct/dct8x8down.h"
#include "image/transform/dct/dct8x8f.h"
#include "image/transform/dct/zigzag.h"
#include "ovki.h"

using namespace ovk::image::dct;

extern "C" {

// Gives C entry points to the zigzag reorderings and the 8x8 DCT kernels, with template arguments
// choosing the kernel or pixel type inside wrappers that check pointers and handle unaligned
// blocks or strided images. In-place DCT forms pass one pointer as both source and destination.
// The forward zigzag writes while it reads, so its two blocks must not overlap.
OVK_API StatusCode ovkiZigzagFwd8x8_16s_C1(const int16_t* pSrc, int16_t* pDst) { return zigzagFwd(pSrc, pDst); }
OVK_API StatusCode ovkiZigzagInv8x8_16s_C1(const int16_t* pSrc, int16_t* pDst) { return zigzagInv(pSrc, pDst); }

OVK_API StatusCode ovkiDCT8x8Fwd_16s_C1(const int16_t* pSrc, int16_t* pDst) { return fwdBlock(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8Fwd_16s_C1I(int16_t* pSrcDst) { return fwdBlock(pSrcDst, pSrcDst); }
// srcStep is in bytes; zero or a negative step returns StatusBadStep.
OVK_API StatusCode ovkiDCT8x8Fwd_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst) { return fwdR<int16_t>(pSrc, srcStep, pDst, 0); }
OVK_API StatusCode ovkiDCT8x8Fwd_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst) { return fwdR<uint8_t>(pSrc, srcStep, pDst, 0); }
// With addVal = -128 a pixel of 200 enters the transform as 72.
OVK_API StatusCode ovkiDCT8x8FwdLS_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int16_t addVal) { return fwdR<uint8_t>(pSrc, srcStep, pDst, addVal); }
OVK_API StatusCode ovkiDCT8x8Inv_16s_C1(const int16_t* pSrc, int16_t* pDst) { return invBlock<inv16s<false>>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8Inv_16s_C1I(int16_t* pSrcDst) { return invBlock<inv16s<false>>(pSrcDst, pSrcDst); }
// The level and clip arguments have no effect for 16-bit pixels, which invR stores directly.
OVK_API StatusCode ovkiDCT8x8Inv_16s_C1R(const int16_t* pSrc, int16_t* pDst, int dstStep) { return invR<int16_t>(pSrc, pDst, dstStep, 0, 0, 255); }
OVK_API StatusCode ovkiDCT8x8Inv_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep) { return invR<uint8_t>(pSrc, pDst, dstStep, 0, 0, 255); }
// Limits apply in the order 0..255, clipDown, clipUp: with addVal 128 and limits 16 and 235, a
// result of 200 becomes 328, then 255, then 235. If clipDown exceeds clipUp, every pixel ends as
// clipUp.
OVK_API StatusCode ovkiDCT8x8InvLSClip_16s8u_C1R(const int16_t* pSrc, uint8_t* pDst, int dstStep, int16_t addVal, uint8_t clipDown, uint8_t clipUp) { return invR<uint8_t>(pSrc, pDst, dstStep, addVal, clipDown, clipUp); }
// Uses only four low coefficients but still writes 64 values, unlike ovkiDCT8x8To2x2Inv_16s_C1,
// which writes 4.
OVK_API StatusCode ovkiDCT8x8Inv_2x2_16s_C1(const int16_t* pSrc, int16_t* pDst) { return invBlock<invCorner<2>>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8Inv_2x2_16s_C1I(int16_t* pSrcDst) { return invBlock<invCorner<2>>(pSrcDst, pSrcDst); }
OVK_API StatusCode ovkiDCT8x8Inv_4x4_16s_C1(const int16_t* pSrc, int16_t* pDst) { return invBlock<invCorner<4>>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8Inv_4x4_16s_C1I(int16_t* pSrcDst) { return invBlock<invCorner<4>>(pSrcDst, pSrcDst); }
// Shifts by 12 then 5 instead of 11 then 6: the total stays 17, but the 16-bit values between the
// passes are half as large and saturate later.
OVK_API StatusCode ovkiDCT8x8Inv_A10_16s_C1(const int16_t* pSrc, int16_t* pDst) { return invBlock<inv16s<true>>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8Inv_A10_16s_C1I(int16_t* pSrcDst) { return invBlock<inv16s<true>>(pSrcDst, pSrcDst); }

OVK_API StatusCode ovkiDCT8x8Fwd_32f_C1(const float* pSrc, float* pDst) { return block32f<dct_8x8_fwd_32f>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8Fwd_32f_C1I(float* pSrcDst) { return block32f<dct_8x8_fwd_32f>(pSrcDst, pSrcDst); }
OVK_API StatusCode ovkiDCT8x8Inv_32f_C1(const float* pSrc, float* pDst) { return block32f<dct_8x8_inv_32f>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8Inv_32f_C1I(float* pSrcDst) { return block32f<dct_8x8_inv_32f>(pSrcDst, pSrcDst); }

// The 4 is the count of values copied back for an unaligned block; the default of 64 would write
// past the 2x2 result.
OVK_API StatusCode ovkiDCT8x8To2x2Inv_16s_C1(const int16_t* pSrc, int16_t* pDst) { return invBlock<dct_8x8To2x2_inv_16s, 4>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8To2x2Inv_16s_C1I(int16_t* pSrcDst) { return invBlock<dct_8x8To2x2_inv_16s, 4>(pSrcDst, pSrcDst); }
OVK_API StatusCode ovkiDCT8x8To4x4Inv_16s_C1(const int16_t* pSrc, int16_t* pDst) { return invBlock<dct_8x8To4x4_inv_16s, 16>(pSrc, pDst); }
OVK_API StatusCode ovkiDCT8x8To4x4Inv_16s_C1I(int16_t* pSrcDst) { return invBlock<dct_8x8To4x4_inv_16s, 16>(pSrcDst, pSrcDst); }

}  // extern "C"
