// Inflate entries.
#include "compression/inflate/inflate.h"

extern "C" {

// Exposes table building and decoding with C linkage, passing arguments and status through
// unchanged; the null and range checks happen in ovk::inflate. For a dynamic block, the tables
// must be built into pState before ovksInflate_8u decodes its body.
OVK_API StatusCode ovksInflateBuildHuffTable(const uint16_t* pCodeLens, uint32_t nLitCodeLens, uint32_t nDistCodeLens,
                                             InflateState* pState) {
  return ovk::inflate::buildHuffTable(pCodeLens, nLitCodeLens, nDistCodeLens, pState);
}

OVK_API StatusCode ovksInflate_8u(uint8_t** ppSrc, int32_t* pSrcLen, uint32_t* pCode, uint32_t* pCodeLenBits,
                                  uint32_t winIdx, uint8_t** ppDst, int32_t* pDstLen, uint32_t dstIdx, int32_t* pMode,
                                  InflateState* pState) {
  return ovk::inflate::inflate(ppSrc, pSrcLen, pCode, pCodeLenBits, winIdx, ppDst, pDstLen, dstIdx, pMode, pState);
}

}  // extern "C"
