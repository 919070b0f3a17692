// Exported image division with a rounding mode.
#include "image/arith/div.h"
#include "ovki.h"

using namespace ovk::image::div;

extern "C" {

// Each entry point in this group is a thin C-callable wrapper that binds one element type and one
// channel layout of the imagesRound template, then returns its status unchanged. Names differ per
// type and layout because functions with C linkage cannot be overloaded. Nothing is tested or
// adjusted here: pointers, steps, region, rounding mode and scale factor all reach the template as
// the caller gave them. Two-source forms pass three separate images, while in-place forms pass one
// image as both second source and destination.
OVK_API StatusCode ovkiDiv_Round_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // Both step arguments are plain int, so the compiler would accept them exchanged; each has to
  // stay next to the pointer it belongs to.
  return imagesRound<uint8_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // pSrcDst fills the second source slot as well as the destination slot, with the same step for
  // both, so every row is read from and written to the same address. Division is not commutative,
  // so moving pSrcDst into the first slot would yield the inverse quotient.
  return imagesRound<uint8_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // The parameter list is identical to the one-channel form, so only the kC3 argument tells the
  // template how the elements are grouped. A wrong layout constant here would still compile.
  return imagesRound<uint8_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // The in-place order is the same as for one channel: pSrc first, then pSrcDst twice. Callers can
  // therefore switch layout without exchanging operands.
  return imagesRound<uint8_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // kC4 and kAC4 are separate instantiations over the same pointer types, so this constant is the
  // sole difference from the AC4 wrapper below.
  return imagesRound<uint8_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<uint8_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // The layout is chosen at compile time through kAC4; no argument at run time can turn this call
  // into the plain four-channel one.
  return imagesRound<uint8_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // Here the destination's earlier content is also an operand, so a caller who needs the old
  // pixels must copy them before the call.
  return imagesRound<uint8_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // The element type is spelled out rather than deduced, so a pointer of another type fails to
  // compile instead of silently selecting a different instantiation.
  return imagesRound<uint16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // Because the result overwrites an operand, repeating the call divides with the new values and
  // does not reproduce the first result.
  return imagesRound<uint16_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<uint16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // srcStep describes pSrc alone; srcDstStep is passed twice since the second source and the
  // destination are one buffer.
  return imagesRound<uint16_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<uint16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // The rounding mode and scale factor follow the region in the same order as in the two-source
  // form; only the image arguments differ.
  return imagesRound<uint16_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<uint16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<uint16_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // The signed type must not be replaced by its unsigned twin of equal size: the bit pattern
  // 0xFFFF is -1 here but 65535 in the 16u functions, which gives different quotients.
  return imagesRound<int16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<int16_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // With signed operands a quotient can be negative, so modes that treat the two directions from
  // zero differently matter here in a way they cannot for the unsigned types.
  return imagesRound<int16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<int16_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<int16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<int16_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  return imagesRound<int16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, rndMode, scaleFactor);
}
OVK_API StatusCode ovkiDiv_Round_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode rndMode, int scaleFactor) {
  // As in the other in-place forms, the pointer that is not const is the one overwritten; pSrc is
  // only passed as a pointer to const.
  return imagesRound<int16_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, rndMode, scaleFactor);
}

}  // extern "C"
