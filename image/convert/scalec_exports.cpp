// Exported ScaleC: multiply, add and convert.
#include "image/convert/convert.h"
#include "image/convert/scalec.h"
#include "image/frame/move.h"
#include "ovki.h"

using namespace ovk::image;
using namespace ovk::image::scalec;

extern "C" {

// Binds source and destination pixel types to the shared scale template behind C entry points,
// with in-place forms that pass one pointer and one step as both source and destination. Each call
// carries a lambda for the identity. Where the third template argument is true, scale tests
// multiplier and addend first and returns that lambda's result, which leaves the checks of
// pointers, size and steps to the routine it calls. Where it is false, the lambda is not called
// and the kernel runs for the identity too. The functions keep no state between calls.
OVK_API StatusCode ovkiScaleC_8u_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // A plain copy is enough here, and the hint is not consulted. A multiplier of 1 - 2^-53 still
  // counts as 1, as it is less than 2^-52 away; 1 + 2^-52 does not, because the test is strict.
  return scale<uint8_t, uint8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return copyImage<uint8_t, 1>(reinterpret_cast<const uint8_t*>(pSrc), srcStep, reinterpret_cast<uint8_t*>(pDst), dstStep, roiSize.width, roiSize.height); });
}
// Working in place relies on both sides sharing one element size and one step: the row kernel
// loads an element or a vector before it stores to the same position, so no pixel is overwritten
// before it is read.
OVK_API StatusCode ovkiScaleC_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint) {
  // Nothing is written for the identity. The step is not looked at on this path, so a step of 0
  // returns StatusOk here but StatusBadStep with a multiplier of 2.
  return scale<uint8_t, uint8_t, true>(pSrcDst, srcDstStep, multiplier, addend, pSrcDst, srcDstStep, roiSize, hint, [&] { return sameRegion(pSrcDst, roiSize); });
}
OVK_API StatusCode ovkiScaleC_8u8s_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // A byte copy would not do for the identity: 8u pixels from 128 up would read back as negative
  // 8s values. In the kernel, pixel 100 with multiplier 2 gives 200, which saturates to 127.
  return scale<uint8_t, int8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::scaled<uint8_t, int8_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven, 0); });
}
OVK_API StatusCode ovkiScaleC_8u16u_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The destination may be handed over as int16_t because 8u pixels span 0 to 255, and those
  // values have the same bits in signed and unsigned 16-bit elements.
  return scale<uint8_t, uint16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<uint8_t, int16_t, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize); });
}
// Steps are in bytes and are compared with the width in elements. With width 640, srcStep 640 and
// dstStep 1280, both come to 640 elements, so the kernel takes the region as one long row.
OVK_API StatusCode ovkiScaleC_8u16s_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint8_t, int16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<uint8_t, int16_t, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_8u32s_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint8_t, int32_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<uint8_t, int32_t, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_8u32f_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // Any 8u value is exact in single precision, so the identity loses nothing by skipping the
  // multiply-add.
  return scale<uint8_t, float, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<uint8_t, float, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// A 64f destination has no vector loop, so the fast kernel runs element by element and still
// computes in single precision. With multiplier 0.1, pixel 1 gives about 0.1000000015;
// HintAccurate gives 0.1 to double precision.
OVK_API StatusCode ovkiScaleC_8u64f_C1R(const uint8_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The false argument compiles the identity test out. The lambda is there only because scale
  // takes a handOver parameter, and its StatusOk is not what the caller receives: the pointer,
  // size and step checks still run.
  return scale<uint8_t, double, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// Negative results end at 0, the lower bound for unsigned destinations: pixel -5 with multiplier 2
// gives -10 and is stored as 0. An addend of 128 maps -128..127 onto 0..255.
OVK_API StatusCode ovkiScaleC_8s8u_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int8_t, uint8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int8_t, uint8_t, convert::kC1, convert::kNS, convert::kSat>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_8s_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The 8u copy can serve 8s because a copy moves bytes without reading their sign: -1 travels as
  // 0xFF and arrives as -1.
  return scale<int8_t, int8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return copyImage<uint8_t, 1>(reinterpret_cast<const uint8_t*>(pSrc), srcStep, reinterpret_cast<uint8_t*>(pDst), dstStep, roiSize.width, roiSize.height); });
}
OVK_API StatusCode ovkiScaleC_8s_C1IR(int8_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int8_t, int8_t, true>(pSrcDst, srcDstStep, multiplier, addend, pSrcDst, srcDstStep, roiSize, hint, [&] { return sameRegion(pSrcDst, roiSize); });
}
// The sign of the multiplier decides which pixels survive the bound at 0: with multiplier -100 and
// addend 0, pixel -128 gives 12800 while pixel 127 gives 0.
OVK_API StatusCode ovkiScaleC_8s16u_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int8_t, uint16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int8_t, uint16_t, convert::kC1, convert::kNS, convert::kSat>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// A large multiplier can leave the 16s range: pixel -128 times 300 is -38400, which saturates to
// -32768.
OVK_API StatusCode ovkiScaleC_8s16s_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int8_t, int16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int8_t, int16_t, convert::kC1, convert::kNS, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_8s32s_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int8_t, int32_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int8_t, int32_t, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_8s32f_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int8_t, float, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int8_t, float, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_8s64f_C1R(const int8_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The identity takes the kernel as well. Any 8s value is exact in single precision, so
  // multiplier 1 and addend 0 give the same pixels with either hint.
  return scale<int8_t, double, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// Multiplier 1/257 maps the full 16u range onto 8u, 65535 landing at about 255. The final integer
// depends on the caller's rounding mode, so truncation can yield one less than rounding to
// nearest.
OVK_API StatusCode ovkiScaleC_16u8u_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint16_t, uint8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<uint16_t, uint8_t, convert::kC1, convert::kNST, convert::kSat>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// To use the whole 8s range the addend has to shift as well: multiplier 1/257 with addend -128
// takes 0 to -128 and 65535 to 127 under rounding to nearest.
OVK_API StatusCode ovkiScaleC_16u8s_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint16_t, int8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::scaled<uint16_t, int8_t, 16>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven, 0); });
}
OVK_API StatusCode ovkiScaleC_16u_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // Copying through int16_t only moves bits: 40000 is carried as -25536 and reads back as 40000
  // through the caller's uint16_t pointer.
  return scale<uint16_t, uint16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return copyImage<int16_t, 1>(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize.width, roiSize.height); });
}
// When the kernel runs, an odd byte step is rounded down to whole elements: a step of 101 advances
// 50 pixels, or 100 bytes, per row.
OVK_API StatusCode ovkiScaleC_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint16_t, uint16_t, true>(pSrcDst, srcDstStep, multiplier, addend, pSrcDst, srcDstStep, roiSize, hint, [&] { return sameRegion(pSrcDst, roiSize); });
}
// An addend of -32768 with multiplier 1 shifts 0..65535 onto -32768..32767. The values stay exact
// in single precision, so both hints agree.
OVK_API StatusCode ovkiScaleC_16u16s_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint16_t, int16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::scaled<uint16_t, int16_t, 17>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven, 0); });
}
// The product can pass the 32s maximum: 65535 times 40000 is 2621400000, which is stored as
// 2147483647 by the accurate and the fast kernel alike.
OVK_API StatusCode ovkiScaleC_16u32s_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint16_t, int32_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<uint16_t, int32_t, convert::kC1, convert::kNS, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_16u32f_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // 16 bits fit the 24-bit significand of a float, so converting without the multiply-add changes
  // no value.
  return scale<uint16_t, float, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<uint16_t, float, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_16u64f_C1R(const uint16_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<uint16_t, double, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
OVK_API StatusCode ovkiScaleC_16s8u_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int16_t, uint8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int16_t, uint8_t, convert::kC1, convert::kNST, convert::kSat>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// Both ends saturate in the kernel: with multiplier 1 and addend 100, pixel 50 gives 150 and is
// stored as 127, while pixel -300 gives -200 and is stored as -128.
OVK_API StatusCode ovkiScaleC_16s8s_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int16_t, int8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::scaled<int16_t, int8_t, 18>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven, 0); });
}
// Addend 32768 with multiplier 1 moves -32768..32767 onto 0..65535, so nothing is cut off at 0.
OVK_API StatusCode ovkiScaleC_16s16u_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int16_t, uint16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int16_t, uint16_t, convert::kC1, convert::kNS, convert::kSat>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_16s_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The types already match copyImage's int16_t here, so these casts change nothing.
  return scale<int16_t, int16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return copyImage<int16_t, 1>(reinterpret_cast<const int16_t*>(pSrc), srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize.width, roiSize.height); });
}
OVK_API StatusCode ovkiScaleC_16s_C1IR(int16_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int16_t, int16_t, true>(pSrcDst, srcDstStep, multiplier, addend, pSrcDst, srcDstStep, roiSize, hint, [&] { return sameRegion(pSrcDst, roiSize); });
}
OVK_API StatusCode ovkiScaleC_16s32s_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int16_t, int32_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int16_t, int32_t, convert::kC1, convert::kNS, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_16s32f_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int16_t, float, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int16_t, float, convert::kC1, convert::kNST, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_16s64f_C1R(const int16_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int16_t, double, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// The fast kernel turns a 32s pixel into a float first, which rounds beyond 2^24. Under rounding
// to nearest, pixel 16777217 with multiplier 1 and addend -16777216 gives 0 in the fast kernel and
// 1 with HintAccurate.
OVK_API StatusCode ovkiScaleC_32s8u_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int32_t, uint8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int32_t, uint8_t, convert::kC1, convert::kNST, convert::kSat>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_32s8s_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int32_t, int8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int32_t, int8_t, convert::kC1, convert::kNST, convert::kSat>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
OVK_API StatusCode ovkiScaleC_32s16u_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int32_t, uint16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::scaled<int32_t, uint16_t, 34>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven, 0); });
}
OVK_API StatusCode ovkiScaleC_32s16s_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int32_t, int16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::scaled<int32_t, int16_t, 32>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven, 0); });
}
OVK_API StatusCode ovkiScaleC_32s_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The copy keeps all 32 bits whatever the hint. A real scale need not: under rounding to
  // nearest, 16777217 with addend 1 gives 16777216 in the fast kernel and 16777218 in the accurate
  // one.
  return scale<int32_t, int32_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return copyImage<int32_t, 1>(reinterpret_cast<const int32_t*>(pSrc), srcStep, reinterpret_cast<int32_t*>(pDst), dstStep, roiSize.width, roiSize.height); });
}
// Overflow ends at the maximum in both kernels: 2147483647 plus 1 stays 2147483647.
OVK_API StatusCode ovkiScaleC_32s_C1IR(int32_t* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int32_t, int32_t, true>(pSrcDst, srcDstStep, multiplier, addend, pSrcDst, srcDstStep, roiSize, hint, [&] { return sameRegion(pSrcDst, roiSize); });
}
OVK_API StatusCode ovkiScaleC_32s32f_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int32_t, float, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::plain<int32_t, float, convert::kC1, convert::kNS, convert::kExact>(pSrc, srcStep, pDst, dstStep, roiSize); });
}
// A double holds any 32s value, but the fast kernel passes through single precision even for the
// identity, as nothing is handed over here. Pixel 16777217 then becomes 16777216 under rounding to
// nearest; HintAccurate keeps it.
OVK_API StatusCode ovkiScaleC_32s64f_C1R(const int32_t* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<int32_t, double, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
OVK_API StatusCode ovkiScaleC_32f8u_C1R(const float* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The identity asks for RoundNearestEven, while the kernel follows the caller's rounding mode:
  // 1.25 with multiplier 2 is 2.5, stored as 2 under rounding to nearest and as 3 under rounding
  // up.
  return scale<float, uint8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::fromFloat<uint8_t, convert::kC1, convert::kNST>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven); });
}
// A NaN in the kernel becomes -2^31 and then saturates to -128, whereas in an unsigned destination
// it becomes 0.
OVK_API StatusCode ovkiScaleC_32f8s_C1R(const float* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<float, int8_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::fromFloat<int8_t, convert::kC1, convert::kNST>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven); });
}
// Infinities are caught by the clamp before rounding: with a positive multiplier, plus infinity is
// stored as 65535 and minus infinity as 0.
OVK_API StatusCode ovkiScaleC_32f16u_C1R(const float* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<float, uint16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::fromFloat<uint16_t, convert::kC1, convert::kNST>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven); });
}
OVK_API StatusCode ovkiScaleC_32f16s_C1R(const float* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<float, int16_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::fromFloat<int16_t, convert::kC1, convert::kNST>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven); });
}
OVK_API StatusCode ovkiScaleC_32f32s_C1R(const float* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // In the fast kernel a result of 2^31 or more is set to 2147483647 directly, because that
  // maximum has no exact float. A result of 3e9 therefore does not wrap to a negative number.
  return scale<float, int32_t, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return convert::scaled<float, int32_t, convert::kNever>(pSrc, srcStep, pDst, dstStep, roiSize, RoundNearestEven, 0); });
}
OVK_API StatusCode ovkiScaleC_32f_C1R(const float* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  // The copy drops an addend too small to count: with multiplier 1 and addend 1e-17, a pixel of 0
  // stays 0 rather than becoming 1e-17.
  return scale<float, float, true>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [&] { return copyImage<float, 1>(reinterpret_cast<const float*>(pSrc), srcStep, reinterpret_cast<float*>(pDst), dstStep, roiSize.width, roiSize.height); });
}
OVK_API StatusCode ovkiScaleC_32f_C1IR(float* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint) {
  return scale<float, float, true>(pSrcDst, srcDstStep, multiplier, addend, pSrcDst, srcDstStep, roiSize, hint, [&] { return sameRegion(pSrcDst, roiSize); });
}
OVK_API StatusCode ovkiScaleC_32f64f_C1R(const float* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<float, double, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// 64f sources have no vector loop, and the fast kernel rounds each pixel to float first. With
// multiplier 1 and addend 0, 2.5000000001 becomes 2.5 and is stored as 2 under rounding to
// nearest; HintAccurate stores 3.
OVK_API StatusCode ovkiScaleC_64f8u_C1R(const double* pSrc, int srcStep, double multiplier, double addend, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, uint8_t, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
OVK_API StatusCode ovkiScaleC_64f8s_C1R(const double* pSrc, int srcStep, double multiplier, double addend, int8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, int8_t, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
OVK_API StatusCode ovkiScaleC_64f16u_C1R(const double* pSrc, int srcStep, double multiplier, double addend, uint16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, uint16_t, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
OVK_API StatusCode ovkiScaleC_64f16s_C1R(const double* pSrc, int srcStep, double multiplier, double addend, int16_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, int16_t, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// Single precision is coarse near the 32s maximum: under rounding to nearest, 2147483600 becomes
// 2^31 in the fast kernel and is stored as 2147483647, while HintAccurate keeps 2147483600 for
// multiplier 1 and addend 0.
OVK_API StatusCode ovkiScaleC_64f32s_C1R(const double* pSrc, int srcStep, double multiplier, double addend, int32_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, int32_t, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// HintAccurate rounds to float once, after a double multiply-add. The fast kernel rounds pixel,
// multiplier and addend to float beforehand, so their errors can add up.
OVK_API StatusCode ovkiScaleC_64f32f_C1R(const double* pSrc, int srcStep, double multiplier, double addend, float* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, float, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// The hint has no effect here, as scale picks the accurate kernel for 64f to 64f. A tiny addend
// also counts: 1e-17 added to a pixel of 0 gives 1e-17.
OVK_API StatusCode ovkiScaleC_64f_C1R(const double* pSrc, int srcStep, double multiplier, double addend, double* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, double, false>(pSrc, srcStep, multiplier, addend, pDst, dstStep, roiSize, hint, [] { return StatusOk; });
}
// The identity is not short-circuited as in the other in-place forms: the pixels are rewritten
// through the kernel, and a step below 1 returns StatusBadStep even for multiplier 1 and addend 0.
OVK_API StatusCode ovkiScaleC_64f_C1IR(double* pSrcDst, int srcDstStep, double multiplier, double addend, ImageSize roiSize, AlgorithmHint hint) {
  return scale<double, double, false>(pSrcDst, srcDstStep, multiplier, addend, pSrcDst, srcDstStep, roiSize, hint, [] { return StatusOk; });
}

}  // extern "C"
