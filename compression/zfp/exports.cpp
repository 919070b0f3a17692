// Block float coder entries: argument checks in the family's order (null
// pointers, record identifier, sizes), then the stream and block bodies. The
// decoder's set-up functions are the encoder's under their own names.
#include "compression/zfp/zfp.h"

namespace ovk::zfp {
namespace {

// The caller allocates the record from this answer, so 576 bytes must cover both coders: 64 bytes
// of stream fields, then the 64 four-byte coefficients the decoder leaves from offset 64, ending
// at byte 320.
StatusCode stateSize(std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = kStateSize;
  return StatusOk;
}

// Must run before the other calls on a record: it writes the identifier they test, and so cannot
// test for it itself. A failed check leaves the record untouched.
StatusCode initEntry(const std::uint8_t* pBuf, std::int64_t len, ZfpState* pState) {
  if (pBuf == nullptr || pState == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The record has one non-const buffer pointer for both directions, so the decoder's const source
  // loses its const here.
  init(pState, const_cast<std::uint8_t*>(pBuf), len);
  return StatusOk;
}

// The four values are stored without range checks. planesFor works in 64 bits for that reason, and
// blockFits sends odd budgets, such as maxBits below 1 or minBits above maxBits, to the
// room-checked coder.
StatusCode setEntry(std::int32_t minBits, std::int32_t maxBits, std::int32_t maxPrec, std::int32_t minExp,
                    ZfpState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  if (!idMatches(pState)) return StatusSpecMismatch;
  setParams(pState, minBits, maxBits, maxPrec, minExp);
  return StatusOk;
}

// Replaces minExp alone, so the other three limits from an earlier set call stay in force, while a
// later set call overwrites the exponent chosen here.
StatusCode accuracyEntry(double accuracy, ZfpState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  if (!idMatches(pState)) return StatusSpecMismatch;
  setAccuracy(pState, accuracy);
  return StatusOk;
}

// T is the 32-bit or 64-bit result type, deduced from pSize by the exported callers.
template <class T>
StatusCode byteSize(const ZfpState* pState, T* pSize) {
  if (pState == nullptr || pSize == nullptr) return StatusNullPointer;
  if (!idMatches(pState)) return StatusSpecMismatch;
  const Stream s = loadStream(pState);
  // Whole bytes the cursor has passed. Encoded bits still waiting in bitBuffer are not counted, so
  // an encoder has to flush first to get the full size.
  const std::int64_t bytes = s.pCur - s.pStart;
  *pSize = static_cast<T>(static_cast<std::uint64_t>(bytes));
  return StatusOk;
}

// Adds the pending bits to the stored bytes: 16 bytes stored and bitCount 5 give 133 bits, where
// byteSize gives 16. After a flush with at least 8 bytes of room the same stream reports 192, so
// read the exact length before flushing.
StatusCode bitSize(const ZfpState* pState, std::int64_t* pBitSize) {
  if (pState == nullptr || pBitSize == nullptr) return StatusNullPointer;
  if (!idMatches(pState)) return StatusSpecMismatch;
  const Stream s = loadStream(pState);
  *pBitSize = 8 * (s.pCur - s.pStart) + s.bitCount;
  return StatusOk;
}

// Returns StatusNoRoom when the buffer ends before the pending bits are out.
StatusCode flushEntry(ZfpState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  if (!idMatches(pState)) return StatusSpecMismatch;
  return flush(pState);
}

// Steps are in bytes and are not checked: a packed volume with rows of 100 floats and 50 rows a
// plane needs 400 and 20000. The block is 4 floats from each of 16 rows, and the stream position
// moves on in pState.
StatusCode encodeEntry(const float* pSrc, std::int32_t srcStep, std::int32_t srcPlaneStep, ZfpState* pState) {
  if (pSrc == nullptr || pState == nullptr) return StatusNullPointer;
  // Comes after the null test because idMatches reads the record's first four bytes.
  if (!idMatches(pState)) return StatusSpecMismatch;
  return encodeBlock(pSrc, srcStep, srcPlaneStep, pState);
}

// Consumes one block per call, so blocks come back in the order they were encoded. On StatusNoRoom
// pDst keeps its old contents, except for an all-zero block whose padding is cut short, which
// still stores its zeros.
StatusCode decodeEntry(ZfpState* pState, float* pDst, std::int32_t dstStep, std::int32_t dstPlaneStep) {
  if (pDst == nullptr || pState == nullptr) return StatusNullPointer;
  if (!idMatches(pState)) return StatusSpecMismatch;
  return decodeBlock(pState, pDst, dstStep, dstPlaneStep);
}

}  // namespace
}  // namespace ovk::zfp

extern "C" {

OVK_API StatusCode ovksEncodeZfpGetStateSize_32f(int32_t* pSize) { return ovk::zfp::stateSize(pSize); }
// The 32-bit length widens on the call, so this and the Long form share one body.
OVK_API StatusCode ovksEncodeZfpInit_32f(uint8_t* pDst, int32_t dstLen, ZfpState* pState) {
  return ovk::zfp::initEntry(pDst, dstLen, pState);
}
OVK_API StatusCode ovksEncodeZfpInitLong_32f(uint8_t* pDst, int64_t dstLen, ZfpState* pState) {
  return ovk::zfp::initEntry(pDst, dstLen, pState);
}
OVK_API StatusCode ovksEncodeZfpSet_32f(int32_t minBits, int32_t maxBits, int32_t maxPrec, int32_t minExp,
                                        ZfpState* pState) {
  return ovk::zfp::setEntry(minBits, maxBits, maxPrec, minExp, pState);
}
OVK_API StatusCode ovksEncodeZfpSetAccuracy_32f(double accuracy, ZfpState* pState) {
  return ovk::zfp::accuracyEntry(accuracy, pState);
}
OVK_API StatusCode ovksEncodeZfpGetCompressedSize_32f(const ZfpState* pState, int32_t* pSize) {
  return ovk::zfp::byteSize(pState, pSize);
}
OVK_API StatusCode ovksEncodeZfpGetCompressedSizeLong_32f(const ZfpState* pState, int64_t* pSize) {
  return ovk::zfp::byteSize(pState, pSize);
}
OVK_API StatusCode ovksEncodeZfpGetCompressedBitSize_32f(const ZfpState* pState, int64_t* pBitSize) {
  return ovk::zfp::bitSize(pState, pBitSize);
}
OVK_API StatusCode ovksEncodeZfpFlush_32f(ZfpState* pState) { return ovk::zfp::flushEntry(pState); }
OVK_API StatusCode ovksEncodeZfp444_32f(const float* pSrc, int32_t srcStep, int32_t srcPlaneStep,
                                        ZfpState* pState) {
  return ovk::zfp::encodeEntry(pSrc, srcStep, srcPlaneStep, pState);
}

OVK_API StatusCode ovksDecodeZfpGetStateSize_32f(int32_t* pSize) { return ovk::zfp::stateSize(pSize); }
OVK_API StatusCode ovksDecodeZfpInit_32f(const uint8_t* pSrc, int32_t srcLen, ZfpState* pState) {
  return ovk::zfp::initEntry(pSrc, srcLen, pState);
}
OVK_API StatusCode ovksDecodeZfpInitLong_32f(const uint8_t* pSrc, int64_t srcLen, ZfpState* pState) {
  return ovk::zfp::initEntry(pSrc, srcLen, pState);
}
// The stream carries no parameters, so these must equal the encoder's values; otherwise the plane
// count or the padding differs and the following bits are misread.
OVK_API StatusCode ovksDecodeZfpSet_32f(int32_t minBits, int32_t maxBits, int32_t maxPrec, int32_t minExp,
                                        ZfpState* pState) {
  return ovk::zfp::setEntry(minBits, maxBits, maxPrec, minExp, pState);
}
OVK_API StatusCode ovksDecodeZfpSetAccuracy_32f(double accuracy, ZfpState* pState) {
  return ovk::zfp::accuracyEntry(accuracy, pState);
}
// Reports how far the reader has moved through the compressed buffer, in bytes, not the size of
// the floats produced.
OVK_API StatusCode ovksDecodeZfpGetDecompressedSize_32f(const ZfpState* pState, int32_t* pSize) {
  return ovk::zfp::byteSize(pState, pSize);
}
OVK_API StatusCode ovksDecodeZfpGetDecompressedSizeLong_32f(const ZfpState* pState, int64_t* pSize) {
  return ovk::zfp::byteSize(pState, pSize);
}
OVK_API StatusCode ovksDecodeZfp444_32f(ZfpState* pState, float* pDst, int32_t dstStep, int32_t dstPlaneStep) {
  return ovk::zfp::decodeEntry(pState, pDst, dstStep, dstPlaneStep);
}

}  // extern "C"
