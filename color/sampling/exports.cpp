// Sampling conversion entries between 4:2:2 and 4:2:0: pointers (a plane
// array before its elements), then the size, then the size rounded down to
// the sampling's blocks; no step is tested.
#include "color/sampling/sampling.h"
#include "ovkcc.h"

namespace ovk::sampling {
namespace {

using Src3 = const std::uint8_t* const*;
using Dst3 = std::uint8_t* const*;

// The array pointer has to be tested first: || stops there, so p[0] is not read through a null
// array.
bool null3(Src3 p) { return p == nullptr || p[0] == nullptr || p[1] == nullptr || p[2] == nullptr; }
bool null3(Dst3 p) { return p == nullptr || p[0] == nullptr || p[1] == nullptr || p[2] == nullptr; }

// Width and height at least 2 (height at least minH), rounded down to even
// (height to a multiple of hBlock).
bool sized(ImageSize roi, int minH, int hBlock, int& w, int& h) {
  // On failure w and h stay unwritten, so callers must return before using them. The comparisons
  // also reject zero and negative sizes, which keeps the rounding below on positive numbers.
  if (roi.width < 2 || roi.height < minH) return false;
  // Clearing the low bit turns a width of 641 into 640; the odd last column is not passed on to
  // the conversion.
  w = roi.width & ~1;
  // With hBlock 8 a height of 1085 becomes 1080, and with 2 it becomes 1084. Callers pass minH
  // equal to hBlock, so at least one whole block remains.
  h = roi.height - roi.height % hBlock;
  return true;
}


// 4:2:2 to 4:2:0.
StatusCode downP3(Src3 src, const int* ss, Dst3 dst, const int* ds, ImageSize roi) {
  if (null3(src) || null3(dst)) return StatusNullPointer;
  int w, h;
  // w and h are declared without values and hold something only once sized has returned true, so
  // this test cannot move below the conversion call.
  if (!sized(roi, 2, 2, w, h)) return StatusBadSize;
  // The raw pointers are wrapped in source and destination views, and the layouts meet only in the
  // call of down. The helpers below differ in which views they build, not in the conversion they
  // call.
  down(planes(src, ss, false), outPlanes(dst, ds, false), w, h);
  return StatusOk;
}

StatusCode downP3P2(Src3 src, const int* ss, std::uint8_t* y, int ys, std::uint8_t* c, int cs, ImageSize roi) {
  if (null3(src) || y == nullptr || c == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized(roi, 2, 2, w, h)) return StatusBadSize;
  // The output view takes Y and the chroma pairs as separate pointers with separate steps. Its
  // false is the same Cr-first choice that downC2P2 passes on, fixed here to Cb first.
  down(planes(src, ss, false), OutInterleaved<false>{y, ys, c, cs}, w, h);
  return StatusOk;
}

// Two independent orders are in play: o says where the samples lie in the packed source, and
// crFirst says which chroma plane comes first in dst. Changing one does not adjust the other.
StatusCode downC2P3(const std::uint8_t* src, int ss, PairOrder o, Dst3 dst, const int* ds, bool crFirst,
                    ImageSize roi) {
  if (src == nullptr || null3(dst)) return StatusNullPointer;
  int w, h;
  if (!sized(roi, 2, 2, w, h)) return StatusBadSize;
  down(Packed{src, ss, o}, outPlanes(dst, ds, crFirst), w, h);
  return StatusOk;
}

// Chroma order is a template parameter here, since OutInterleaved takes it as a type argument;
// outPlanes in downC2P3 accepts it at run time.
template <bool kCrFirst>
StatusCode downC2P2(const std::uint8_t* src, int ss, PairOrder o, std::uint8_t* y, int ys, std::uint8_t* c, int cs,
                    ImageSize roi) {
  if (src == nullptr || y == nullptr || c == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized(roi, 2, 2, w, h)) return StatusBadSize;
  down(Packed{src, ss, o}, OutInterleaved<kCrFirst>{y, ys, c, cs}, w, h);
  return StatusOk;
}

// 4:2:0 to 4:2:2.
StatusCode upP3(Src3 src, const int* ss, bool crFirst, Dst3 dst, const int* ds, ImageSize roi, bool filter) {
  if (null3(src) || null3(dst)) return StatusNullPointer;
  int w, h;
  // The filter needs rows in blocks of 8: height 7 is refused with it but becomes 6 without it,
  // and height 20 becomes 16 with it but stays 20 without it.
  if (!sized(roi, filter ? 8 : 2, filter ? 8 : 2, w, h)) return StatusBadSize;
  // crFirst affects only the source view. Both branches build the output with false, so the result
  // has Cb before Cr whichever order came in, and the two calls must be kept alike in this.
  if (filter)
    upFilter(planes(src, ss, crFirst), outPlanes(dst, ds, false), w, h);
  else
    upPlanes(planes(src, ss, crFirst), outPlanes(dst, ds, false), w, h);
  return StatusOk;
}

StatusCode upP2P3(const std::uint8_t* y, int ys, const std::uint8_t* c, int cs, Dst3 dst, const int* ds,
                  ImageSize roi, bool filter) {
  if (null3(dst) || y == nullptr || c == nullptr) return StatusNullPointer;
  int w, h;
  // The minimum and block size must follow the same filter flag as the branch below, or upFilter
  // could receive a height that is not a multiple of 8.
  if (!sized(roi, filter ? 8 : 2, filter ? 8 : 2, w, h)) return StatusBadSize;
  // One view serves both branches, so filtered and unfiltered conversion read the chroma pairs in
  // the same order.
  const Interleaved<false> s{y, ys, c, cs};
  if (filter)
    upFilter(s, outPlanes(dst, ds, false), w, h);
  else
    upPlanes(s, outPlanes(dst, ds, false), w, h);
  return StatusOk;
}

// There is no crFirst parameter: the view is built with true, so src must be given as Y, Cr, Cb.
// Both entries that use this helper have that order.
StatusCode upP3C2(Src3 src, const int* ss, std::uint8_t* dst, int ds, PairOrder o, ImageSize roi) {
  if (null3(src) || dst == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized(roi, 2, 2, w, h)) return StatusBadSize;
  // Unlike the planar helpers, this passes the destination as a bare pointer and step, with o
  // selecting the packed order.
  upPacked(planes(src, ss, true), dst, ds, o, w, h);
  return StatusOk;
}

StatusCode upP2C2(const std::uint8_t* y, int ys, const std::uint8_t* c, int cs, std::uint8_t* dst, int ds,
                  PairOrder o, ImageSize roi) {
  if (y == nullptr || c == nullptr || dst == nullptr) return StatusNullPointer;
  int w, h;
  if (!sized(roi, 2, 2, w, h)) return StatusBadSize;
  // The source is fixed to Cb-first pairs, the opposite of the fixed order in upP3C2; o describes
  // the destination only.
  upPacked(Interleaved<false>{y, ys, c, cs}, dst, ds, o, w, h);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::sampling

using namespace ovk::sampling;

extern "C" {

// The [3] in these parameters decays to a pointer, so the compiler does not enforce the length;
// callers must supply three planes and three steps.
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downP3(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return downP3P2(pSrc, srcStep, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downC2P3(pSrc, srcStep, kYCbCr, pDst, dstStep, false, roiSize); }
// Only the packed order changes against the entry above; the output planes are still Cb first, so
// source Cr samples end in the third plane.
OVK_API StatusCode ovkiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downC2P3(pSrc, srcStep, kYCrCb, pDst, dstStep, false, roiSize); }
OVK_API StatusCode ovkiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downC2P3(pSrc, srcStep, kCbYCr, pDst, dstStep, false, roiSize); }
// Passing true makes the destination array Y, Cr, Cb while the packed source keeps its YCbCr
// order.
OVK_API StatusCode ovkiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downC2P3(pSrc, srcStep, kYCbCr, pDst, dstStep, true, roiSize); }
OVK_API StatusCode ovkiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downC2P3(pSrc, srcStep, kCbYCr, pDst, dstStep, true, roiSize); }
OVK_API StatusCode ovkiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return downC2P2<false>(pSrc, srcStep, kYCbCr, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }
// The swap is made by the template argument, as the destination has a single chroma pointer and no
// planes to exchange.
OVK_API StatusCode ovkiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCrCb, int dstCrCbStep, ImageSize roiSize) { return downC2P2<true>(pSrc, srcStep, kYCbCr, pDstY, dstYStep, pDstCrCb, dstCrCbStep, roiSize); }
OVK_API StatusCode ovkiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep, ImageSize roiSize) { return downC2P2<false>(pSrc, srcStep, kCbYCr, pDstY, dstYStep, pDstCbCr, dstCbCrStep, roiSize); }

OVK_API StatusCode ovkiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return upP3(pSrc, srcStep, false, pDst, dstStep, roiSize, false); }
// The two flags are separate: the first is the source's Cr-first order, the last selects the
// filter.
OVK_API StatusCode ovkiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return upP3(pSrc, srcStep, true, pDst, dstStep, roiSize, false); }
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return upP3(pSrc, srcStep, false, pDst, dstStep, roiSize, true); }
OVK_API StatusCode ovkiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return upP3(pSrc, srcStep, true, pDst, dstStep, roiSize, true); }
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return upP2P3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, false); }
// Turning the filter on also raises the smallest accepted height from 2 to 8, so a region valid
// for the unfiltered entry can return StatusBadSize here.
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return upP2P3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, true); }
// The kYCbCr given here is the packed output order; the Cr-first plane order of the source is set
// inside upP3C2.
OVK_API StatusCode ovkiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return upP3C2(pSrc, srcStep, pDst, dstStep, kYCbCr, roiSize); }
OVK_API StatusCode ovkiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return upP3C2(pSrc, srcStep, pDst, dstStep, kCbYCr, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return upP2C2(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, kYCbCr, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize) { return upP2C2(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, kCbYCr, roiSize); }

}  // extern "C"
