// Exported per-pixel minimum and maximum of two images. Integers compare in
// their own order. Floats keep, on a NaN or a tie, the operand each form
// fixes: out of place the second source (a < b ? a : b), one channel in
// place the source unless it is NaN (b < a ? b : a over a NaN-free a), the
// other in-place layouts the destination (a < b ? a : b). AC4 never writes
// the destination's fourth sample. In-place rows run sample by sample in
// row order, so overlapping regions read what earlier samples left; AC4 rows
// run in vector blocks (the compare family's kernels).
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "image/compare/minmax_ac4.h"
#include "image/point/unary.h"
#include "ovki.h"
#include "signal/frame/element_at.h"

namespace ovk::image::point {
namespace {

// A comparison with NaN is false, so a NaN on either side yields b: pick(NaN, 4) is 4, but pick(4,
// NaN) is NaN. Zeros of opposite sign compare equal and also yield b. The operands are therefore
// not interchangeable for floats, and swapping them at a call changes results.
template <class T, bool kMax>
inline T pick(T a, T b) {  // a if it wins strictly, else b
  return kMax ? (a > b ? a : b) : (a < b ? a : b);
}

// Unlike pick, this drops a NaN on either side: (NaN, 4) gives 4 from the early return, and (4,
// NaN) gives 4 because the comparison fails and a is kept. Only two NaNs give NaN. For integers it
// returns the same values as pick, since tied integers are identical.
template <class T, bool kMax>
inline T pickOneChannelInPlace(T a, T b) {
  if constexpr (std::is_floating_point_v<T>) {
    // True only for NaN. A build mode that lets the compiler assume there are no NaNs could remove
    // this test and change the result.
    if (a != a) return b;
  }
  // The comparison is written from b's side so that a tie or a NaN in b falls through to a.
  // Turning it into a < b ? a : b would hand both cases to b.
  return kMax ? (b > a ? b : a) : (b < a ? b : a);
}

// Folds the source into sd row by row for every in-place layout. kCh is 1, 3 or 4 samples per
// pixel, or 5 for AC4; kMax picks maximum over minimum. All of these choices are made at compile
// time, so the row loop carries no layout test at run time.
template <class T, int kCh, bool kMax>
StatusCode everyInPlace(const T* src, int srcStep, T* sd, int sdStep, ImageSize roi) {
  // Any nonzero status leaves before a row is touched, so a rejected call does not change the
  // destination.
  if (StatusCode st = checkUnary(src, srcStep, sd, sdStep, roi)) return st;
  // Converts the layout code to samples per pixel and the width to samples per row: 10 pixels are
  // 30 samples in C3 and 40 in both C4 and AC4. per is 64-bit, so the product is formed in 64
  // bits.
  const std::int64_t per = kCh == 5 ? 4 : kCh, n = roi.width * per;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    // Steps count bytes, hence the byte pointer under the cast. The 64-bit y keeps the offset from
    // overflowing an int: row 50000 at a step of 60000 starts 3000000000 bytes in.
    const T* a = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(src) + y * srcStep);
    T* b = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(sd) + y * sdStep);
    if constexpr (kCh == 5) {  // the compare family's vector rows, alpha untouched
      // The length passed counts samples with the fourth one of each pixel included, so a row of
      // 10 pixels passes 40.
      kMax ? compare::ownMaxEvery_AC4S<T>(a, b, static_cast<std::uint32_t>(n))
           : compare::ownMinEvery_AC4S<T>(a, b, static_cast<std::uint32_t>(n));
      // Needed because the sample loop below would also write the fourth sample of each pixel.
      continue;
    }
    // The order is visible when the regions overlap. With samples 5 7 9 8 in memory and pSrcDst
    // one sample after pSrc, a C1 minimum writes 5, reads that 5 back as the next source and ends
    // with 5 5 5 5. Loading several samples ahead of the stores would change that.
    for (std::int64_t i = 0; i < n; ++i) {
      const T u = loadAt(a, i), v = loadAt(b, i);
      // The source is passed first and the destination second in both rules, so a tie keeps the
      // source in C1 and the destination in C3 and C4.
      storeAt(b, i, kCh == 1 ? pickOneChannelInPlace<T, kMax>(u, v) : pick<T, kMax>(u, v));
    }
  }
  return StatusOk;
}

// Has no channel parameter because it serves single-channel images only: roi.width is used
// directly as the number of samples in a row. Another layout would need the width scaled as
// everyInPlace does.
template <class T, bool kMax>
StatusCode everyOutOfPlace(const T* s1, int s1Step, const T* s2, int s2Step, T* d, int dStep, ImageSize roi) {
  // Null pointers are reported ahead of a bad size, and a bad size ahead of a bad step, so a call
  // with several errors gets the first of these.
  if (!s1 || !s2 || !d) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // Zero and negative steps are refused, so bottom-up images cannot be passed with a negative
  // step.
  if (s1Step < 1 || s2Step < 1 || dStep < 1) return StatusBadStep;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const T* a = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(s1) + y * s1Step);
    const T* b = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(s2) + y * s2Step);
    T* o = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(d) + y * dStep);
    // Both samples are loaded before the store, so pDst may be the same image as either source,
    // with the same step.
    for (std::int64_t i = 0; i < roi.width; ++i) storeAt(o, i, pick<T, kMax>(loadAt(a, i), loadAt(b, i)));
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::image::point

using namespace ovk::image::point;

extern "C" {

// The boolean selects the operation, false for minimum and true for maximum. Only C1 has a
// two-source form; the other layouts work in place.
OVK_API StatusCode ovkiMinEvery_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) { return everyOutOfPlace<uint8_t, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
// Passing 4 here instead of 5 would still compile but would overwrite the fourth sample.
OVK_API StatusCode ovkiMinEvery_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 5, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) { return everyOutOfPlace<uint16_t, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 5, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
// The 16s type is exported in place only, for minimum and maximum alike.
OVK_API StatusCode ovkiMinEvery_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16s_C3IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16s_C4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 5, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
// Argument order matters for floats: a NaN in pSrc1 gives way to pSrc2, while a NaN in pSrc2
// reaches pDst.
OVK_API StatusCode ovkiMinEvery_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return everyOutOfPlace<float, false>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
// A NaN in pSrcDst is replaced by the source sample here, whereas the C3 and C4 forms below leave
// it in place.
OVK_API StatusCode ovkiMinEvery_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 1, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 3, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 4, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMinEvery_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 5, false>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }

// The maximum entries mirror the minimum ones in types and layouts and differ only in the flag.
OVK_API StatusCode ovkiMaxEvery_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) { return everyOutOfPlace<uint8_t, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint8_t, 5, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) { return everyOutOfPlace<uint16_t, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<uint16_t, 5, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16s_C3IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16s_C4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<int16_t, 5, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
// With +0 in pSrc1 and -0 in pSrc2 the strict comparison fails, so pDst receives -0.
OVK_API StatusCode ovkiMaxEvery_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) { return everyOutOfPlace<float, true>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 1, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 3, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 4, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiMaxEvery_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) { return everyInPlace<float, 5, true>(pSrc, srcStep, pSrcDst, srcDstStep, roiSize); }

}  // extern "C"
