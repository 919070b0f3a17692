// Exported dot products of two images and column dot products.
#include <cstdint>

#include "image/point/dotprod.h"
#include "image/point/dotprod_col.h"
#include "ovki.h"

using ovk::image::point::dotProd;
using ovk::image::point::dotProdCol;

// C linkage allows no overloads, so each name spells out sample type and layout and the body
// repeats them as template arguments. The compiler cannot catch a wrong layout number, because the
// layouts of one sample type take the same arguments; keep the second argument in step with the
// suffix.
extern "C" OVK_API StatusCode ovkiDotProd_8u64f_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  // Nothing is checked at this level: the status dotProd returns goes to the caller unchanged.
  return dotProd<uint8_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// A product of two 8u samples is at most 65025. A full-scale 1920 x 1080 plane sums to
// 134835840000, beyond 32 bits but far below 2^53, so a double can hold it exactly.
extern "C" OVK_API StatusCode ovkiDotProd_8u64f_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint8_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_8u64f_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint8_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// The 5 is a layout code for AC4, not a sample count: its pixels are four samples wide like those
// of C4. every_exports.cpp uses the same code and maps it to four samples.
extern "C" OVK_API StatusCode ovkiDotProd_8u64f_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint8_t, 5>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// Two 16u samples multiply to at most 65535 * 65535 = 4294836225, which fits an unsigned 32-bit
// integer but not a signed one.
extern "C" OVK_API StatusCode ovkiDotProd_16u64f_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_16u64f_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_16u64f_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_16u64f_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint16_t, 5>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// Signed terms can cancel, so the result may be negative or zero for images full of data. The
// largest product is -32768 * -32768 = 2^30.
extern "C" OVK_API StatusCode ovkiDotProd_16s64f_C1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int16_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_16s64f_C3R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int16_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_16s64f_C4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int16_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_16s64f_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int16_t, 5>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// A product of two 32u samples can need 64 bits, more than the 53 a double holds, so even a single
// pixel can give a rounded result.
extern "C" OVK_API StatusCode ovkiDotProd_32u64f_C1R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint32_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32u64f_C3R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint32_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32u64f_C4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint32_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32u64f_AC4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<uint32_t, 5>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32s64f_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int32_t, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32s64f_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int32_t, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32s64f_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int32_t, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32s64f_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<int32_t, 5>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// A float has 24 significant bits, so a product widened to double needs at most 48 and is exact;
// rounding enters with the additions, which makes the last bits depend on the summation order.
extern "C" OVK_API StatusCode ovkiDotProd_32f64f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<float, 1>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// Of the two run lengths dotProd32fBody is instantiated for, only 24 is a multiple of three, so
// only there does a partial sum stay with one channel of a three-channel row.
extern "C" OVK_API StatusCode ovkiDotProd_32f64f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<float, 3>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32f64f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<float, 4>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
extern "C" OVK_API StatusCode ovkiDotProd_32f64f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, ImageSize roiSize, double* pDp) {
  return dotProd<float, 5>(pSrc1, src1Step, pSrc2, src2Step, roiSize, pDp);
}
// Null arguments are reported before a bad rowCount or len. The row pointers are tested last,
// since that loop reads rowCount entries of ppSrc.
extern "C" OVK_API StatusCode ovkiDotProdCol_32f_L2(const float* const ppSrc[], const float* pCoef, int rowCount, float* pDst, int len) {
  // Seven rows make 7 / 3 = 2 streamed groups over rows 0 to 5, then row 6 is added alone. With
  // pDst off a 4-byte boundary, 7 / 8 = 0 groups leave all seven to the fused loop from row 6 down
  // to 0, so the last bits can depend on alignment.
  return dotProdCol(ppSrc, pCoef, rowCount, pDst, len);
}
// Only the float and double forms of owniAddProductC are instantiated, in dotprod_kernels.cpp;
// another sample type needs its own instantiation there.
extern "C" OVK_API StatusCode ovkiDotProdCol_64f_L2(const double* const ppSrc[], const double* pCoef, int rowCount, double* pDst, int len) {
  return dotProdCol(ppSrc, pCoef, rowCount, pDst, len);
}
