// Exported absolute value, square and square root of images: the region
// driver of unary.h over the signal library's vector kernels (compiled into
// this library), and the streaming row drivers of the 32f square.
#include <cstdint>
#include <type_traits>

#include "image/point/explog.h"
#include "image/point/sqr_stream.h"
#include "image/point/unary.h"
#include "ovki.h"
#include "ovks.h"

namespace ovk::image::point {
namespace {

// Driver settings for absolute value, the integer squares and the 8u and 16u roots. C1 and C3
// steps lose any bytes beyond a whole element, so a 16s step of 101 advances rows by 100, while C4
// and AC4 use their steps as given. A C4 region without row padding becomes a single run. AC4
// computes all four channels into the scratch row and stores three; because blendAc4 stays false,
// the destination's fourth elements are not stored to.
constexpr Walk kWholeWalk{true, true, Ac4::Whole};
// Differs from kWholeWalk in AC4 regions alone, since the driver reads ac4 nowhere else. The three
// colour channels are packed together before the operation runs, so it never sees a fourth source
// value. That matters for operations that report on their input: a negative fourth channel cannot
// set the region's status. A row of up to 341 pixels fits the scratch row in one piece (3 * 341 =
// 1023 of 1024 elements); wider rows go in pieces of 256.
constexpr Walk kGatherWalk{true, true, Ac4::Gather};
// Exponential and logarithm: rows advance by the byte steps, never merged.
constexpr Walk kRowWalk{false, false, Ac4::Whole};

// The in-place or two-pointer kernel is picked for each run by comparing pointers, not once for
// the region. An AC4 region walked by Whole therefore gets the two-pointer kernel even when source
// and destination are the same image, because its output is the scratch row. What the kernels
// return is dropped and 0 reported, so after the argument checks the region's status is StatusOk.
template <class T>
struct AbsOp {
  int sf;
  int operator()(const T* s, T* d, int n) const {
    // T is a compile-time choice: only the branch for the element type is instantiated, so the
    // kernels of the other type need not accept these pointers.
    if constexpr (std::is_same_v<T, int16_t>) s == d ? ovksAbs_16s_I(d, n) : ovksAbs_16s(s, d, n);
    else s == d ? ovksAbs_32f_I(d, n) : ovksAbs_32f(s, d, n);
    return 0;
  }
};

// Same selection as AbsOp, with a scale factor for the integer types. The float branch serves the
// AC4 square, which runs under kGatherWalk with the scratch row as both source and destination and
// so takes the in-place kernel. Float squares of one, three and four channels go through sqr32f
// instead and do not use this type.
template <class T>
struct SqrOp {
  // Handed unchanged to the 8u, 16u and 16s kernels. The float kernels take no such argument, and
  // the float exports set it to 0.
  int sf;
  int operator()(const T* s, T* d, int n) const {
    // Both calls of each conditional are made for their effect on d; the value of the expression
    // is discarded.
    if constexpr (std::is_same_v<T, uint8_t>) s == d ? ovksSqr_8u_ISfs(d, n, sf) : ovksSqr_8u_Sfs(s, d, n, sf);
    else if constexpr (std::is_same_v<T, uint16_t>) s == d ? ovksSqr_16u_ISfs(d, n, sf) : ovksSqr_16u_Sfs(s, d, n, sf);
    else if constexpr (std::is_same_v<T, int16_t>) s == d ? ovksSqr_16s_ISfs(d, n, sf) : ovksSqr_16s_Sfs(s, d, n, sf);
    else s == d ? ovksSqr_32f_I(d, n) : ovksSqr_32f(s, d, n);
    // No squared value raises a warning, so the driver's note() never records anything for this
    // operation.
    return 0;
  }
};

// 16s and 32f report a negative input (3); 8u and 16u report nothing.
template <class T>
struct SqrtOp {
  // Forwarded to the integer kernels; the 32f exports pass 0 and the float branch does not read
  // it.
  int sf;
  int operator()(const T* s, T* d, int n) const {
    // The two unsigned branches discard the kernel's result and return 0, whereas the branches
    // below hand theirs back.
    if constexpr (std::is_same_v<T, uint8_t>) {
      s == d ? ovksSqrt_8u_ISfs(d, n, sf) : ovksSqrt_8u_Sfs(s, d, n, sf);
      return 0;
    } else if constexpr (std::is_same_v<T, uint16_t>) {
      s == d ? ovksSqrt_16u_ISfs(d, n, sf) : ovksSqrt_16u_Sfs(s, d, n, sf);
      return 0;
    } else if constexpr (std::is_same_v<T, int16_t>) {
      // The result goes through runOp to the driver, and both keep the first non-zero value. A
      // negative pixel in the first row therefore does not stop the later rows from being
      // computed; the warning comes back once the whole destination is written.
      return s == d ? ovksSqrt_16s_ISfs(d, n, sf) : ovksSqrt_16s_Sfs(s, d, n, sf);
    } else {
      // Same reporting as the 16s branch, without a scale factor.
      return s == d ? ovksSqrt_32f_I(d, n) : ovksSqrt_32f(s, d, n);
    }
  }
};

// 16s and 32f exponential and 16s logarithm: the signal library's kernels
// and their warnings.
template <class T>
struct ExpSigOp {
  // Used by the 16s kernels; the float branch ignores it and its exports pass 0.
  int sf;
  int operator()(const T* s, T* d, int n) const {
    // Unlike AbsOp and SqrOp, this returns what the kernel returns, so a warning from any run can
    // become the status of the region. The 8u and 16u exponentials use ExpOp instead.
    if constexpr (std::is_same_v<T, int16_t>) return s == d ? ovksExp_16s_ISfs(d, n, sf) : ovksExp_16s_Sfs(s, d, n, sf);
    else return s == d ? ovksExp_32f_I(d, n) : ovksExp_32f(s, d, n);
  }
};

// Although a template, its body calls 16s kernels whatever T is, and the exports instantiate it
// for int16_t alone. Another element type would need its own branch, as in ExpSigOp.
template <class T>
struct LnSigOp {
  // Passed on unchanged to the kernel.
  int sf;
  int operator()(const T* s, T* d, int n) const {
    // The kernel's status is kept, so a warning about one value reaches the caller after the
    // remaining values have been processed.
    return s == d ? ovksLn_16s_ISfs(d, n, sf) : ovksLn_16s_Sfs(s, d, n, sf);
  }
};

// Both limits are one above a power-of-two size, so that >= means "more than": 32769 is 32 KiB + 1
// and 6291457 is 6 MiB + 1. The two-pointer driver counts 8 bytes per float (4 read, 4 written)
// and the in-place driver counts 4. Without in-place operation, 4096 floats make 32768 bytes and
// get no prefetch, while 4097 floats make 32776 and do.
constexpr std::int64_t kPrefetchFrom = 32769, kStreamFrom = 6291457;  // bytes of traffic

// Squares `height` rows of len floats; a contiguous region (both steps 4 len)
// is one row. Regions of more than 6 MiB of traffic stream their stores.
void owniSqr_32f_C1(const float* pSrc, int srcStep, float* pDst, int dstStep, int len, int height) {
  // The cast comes before the product with height so that the multiplication is done in 64 bits. A
  // 1024 x 768 one-channel image gives 8 * 786432 = 6291456, which is exactly 6 MiB and still uses
  // ordinary stores.
  const std::int64_t total = 8 * std::int64_t(len) * height;
  std::int64_t n = len, rows = height;
  // Both steps must equal the row length in bytes; padding on either side would otherwise be
  // squared or overwritten as if it were pixels. n is 64-bit because a merged region can hold more
  // floats than an int can count.
  if (srcStep == dstStep && srcStep == 4 * std::int64_t(len)) n *= height, rows = 1;
  // Decided once from the traffic of the whole region, not per row, so all rows are stored the
  // same way. It is a request: the kernel also wants distinct pointers and a 4-byte aligned dst
  // before it streams.
  const int stream = total >= kStreamFrom;
  // Small regions are not prefetched. A single row with ordinary stores looks 256 bytes ahead;
  // several rows, or a streamed region, look one source step ahead, which is the same column of
  // the next row. For 640 x 480 floats (2457600 bytes), a step of 2560 merges into one row and
  // gives 256, while a padded step of 2688 keeps 480 rows and gives 2688.
  const int prefetch = total < kPrefetchFrom ? 0 : (rows == 1 && !stream ? 256 : srcStep);
  // Rows advance by the byte steps as given, with no cut to whole elements, which the kernel
  // allows as it needs no alignment. runOp is needed because the kernel's length is an int: a
  // merged 50000 x 50000 region has 2.5e9 floats and goes out in three runs of at most 2^30.
  for (std::int64_t y = 0; y < rows; ++y)
    runOp(reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(pSrc) + y * srcStep),
          reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(pDst) + y * dstStep), n,
          [&](const float* s, float* d, int k) {
            // The kernel returns nothing, so the lambda supplies the 0 that runOp expects from an
            // operation.
            ownsSqr_32f_NTP(s, d, k, stream, prefetch);
            return 0;
          });
}

// In-place counterpart of owniSqr_32f_C1 for one buffer and one step. Each float counts as 4 bytes
// here, so the limits are reached at twice as many floats: prefetching starts at 8193 floats
// instead of 4097. Like the other driver it does no argument checks and relies on sqr32f having
// made them.
void owniSqr_32f_I_C1(float* pSrcDst, int srcDstStep, int len, int height) {
  // 64-bit for the same reason as in the two-pointer driver; the factor is 4 because source and
  // destination are the same memory.
  const std::int64_t total = 4 * std::int64_t(len) * height;
  std::int64_t n = len, rows = height;
  // One step is enough to test, as both sides share it. A padded region keeps its rows so that the
  // bytes between them stay untouched.
  if (srcDstStep == 4 * std::int64_t(len)) n *= height, rows = 1;
  // kStreamFrom selects only the prefetch distance here. Several rows, or one row of more than 6
  // MiB (over 1572864 floats), look a full step ahead; a smaller single row looks 256 bytes ahead.
  const int prefetch = total < kPrefetchFrom ? 0 : (rows > 1 || total >= kStreamFrom ? srcDstStep : 256);
  for (std::int64_t y = 0; y < rows; ++y) {
    float* r = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(pSrcDst) + y * srcDstStep);
    // The same pointer goes in twice, which the kernel permits, and runOp moves both forward
    // together so they stay equal in every run.
    runOp(r, r, n, [&](const float* s, float* d, int k) {
      // Streaming is fixed at 0: the kernel uses non-temporal stores only when source and
      // destination differ, so asking for them would change nothing.
      ownsSqr_32f_NTP(s, d, k, 0, prefetch);
      return 0;
    });
  }
}

// Common entry of the 32f squares whose channels are all squared. As each float is handled alone,
// kCh only lengthens the row: a C3 row of 512 pixels is 1536 floats. AC4 cannot come through here,
// since the fourth channel would be squared too.
template <int kCh>
StatusCode sqr32f(const float* src, int srcStep, float* dst, int dstStep, ImageSize roi) {
  // Must come first, as the row drivers use the pointers and sizes without testing them. With the
  // default order a null pointer is reported before a bad size, and a bad size before a bad step.
  if (StatusCode st = checkUnary(src, srcStep, dst, dstStep, roi)) return st;
  // Equal pointers alone are not enough. With different steps the rows coincide at row 0 and then
  // drift apart, so such a call needs the two-pointer driver. dst is passed because src points to
  // const.
  if (src == dst && srcStep == dstStep) owniSqr_32f_I_C1(dst, dstStep, roi.width * kCh, roi.height);
  else owniSqr_32f_C1(src, srcStep, dst, dstStep, roi.width * kCh, roi.height);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::image::point

using namespace ovk::image::point;

extern "C" {

// The second template argument is the channel layout, with 5 standing for AC4. In the R forms the
// kernel choice is left to the operation: a caller who passes the same buffer and step twice gets
// the in-place kernels, just as the IR form does.
OVK_API StatusCode ovkiAbs_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
// The IR forms give the driver the same pointer and step for both sides, so source and destination
// rows coincide for the whole region.
OVK_API StatusCode ovkiAbs_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
// Three channels are processed as one row of 3 * width values. C1 and C3 rows are run one at a
// time even when there is no padding between them, because the driver merges only C4.
OVK_API StatusCode ovkiAbs_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
OVK_API StatusCode ovkiAbs_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
// Here the steps are not cut to whole elements. If both equal 8 * width, the region is one run:
// 100 x 50 pixels become 20000 values in a single call.
OVK_API StatusCode ovkiAbs_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
OVK_API StatusCode ovkiAbs_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
// Rows are worked in pieces of 256 pixels, so a width of 600 gives 256, 256 and 88. The absolute
// value of the fourth channel is computed into the scratch row and then left there.
OVK_API StatusCode ovkiAbs_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
// Each piece goes to the scratch row first and its colours are stored back over the source, so the
// fourth channel of the image keeps its value.
OVK_API StatusCode ovkiAbs_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<int16_t>{0}); }
// For floats the step is cut to a multiple of 4: a step of 4099 bytes places the rows 4096 bytes
// apart.
OVK_API StatusCode ovkiAbs_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }
OVK_API StatusCode ovkiAbs_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }
OVK_API StatusCode ovkiAbs_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }
OVK_API StatusCode ovkiAbs_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }
// The region is merged into one run when both steps equal 16 * width bytes.
OVK_API StatusCode ovkiAbs_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }
OVK_API StatusCode ovkiAbs_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }
// A scratch piece of 256 pixels is 1024 floats, which fills the scratch row exactly.
OVK_API StatusCode ovkiAbs_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }
OVK_API StatusCode ovkiAbs_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, AbsOp<float>{0}); }

// scaleFactor travels inside the operation object and reaches the kernel as given. With one-byte
// elements the cut of the steps has no effect, so 8u rows follow the byte steps exactly.
OVK_API StatusCode ovkiSqr_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
// One run for the whole image if both steps are 4 * width; otherwise one run per row of 4 * width
// values.
OVK_API StatusCode ovkiSqr_8u_C4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_8u_C4IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
// The fourth channel is squared into the scratch row with the others, but this cannot affect the
// status because SqrOp always reports 0.
OVK_API StatusCode ovkiSqr_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_8u_AC4IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint8_t>{scaleFactor}); }
// With two-byte elements an odd step is rounded down to the even value below it for C1 and C3.
OVK_API StatusCode ovkiSqr_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16u_C4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16u_C4IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
// Same route as the 8u form: whole pixels are squared in the scratch row and the colours alone are
// stored.
OVK_API StatusCode ovkiSqr_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16u_AC4IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<uint16_t>{scaleFactor}); }
// The signed form differs only in the kernel picked by SqrOp; walk, checks and status are those of
// the unsigned squares.
OVK_API StatusCode ovkiSqr_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16s_C4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16s_C4IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16s_AC4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqr_16s_AC4IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrOp<int16_t>{scaleFactor}); }
// The 32f squares leave the generic driver for sqr32f. Their steps are therefore used to the byte,
// contiguous regions merge for one and three channels as well, and large regions may be streamed.
OVK_API StatusCode ovkiSqr_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return sqr32f<1>(pSrc, srcStep, pDst, dstStep, roiSize); }
// Equal pointers and steps always lead to the in-place driver, which never asks for streaming.
OVK_API StatusCode ovkiSqr_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return sqr32f<1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize); }
// The traffic limits count floats, not pixels: 512 x 512 pixels of three channels are 786432
// floats, exactly 6 MiB of traffic, and one more row would turn streaming on.
OVK_API StatusCode ovkiSqr_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return sqr32f<3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiSqr_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return sqr32f<3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize); }
// All four channels are squared. Callers who need the fourth one kept have the AC4 form.
OVK_API StatusCode ovkiSqr_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return sqr32f<4>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiSqr_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return sqr32f<4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize); }
// Uses the generic driver with the gather walk: colours are packed into the scratch row, squared
// there in place and copied out. The prefetch and streaming choices of sqr32f do not apply.
OVK_API StatusCode ovkiSqr_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kGatherWalk, SqrOp<float>{0}); }
OVK_API StatusCode ovkiSqr_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrOp<float>{0}); }

// Unsigned input has no negative values to report, so once the arguments pass, the result is
// StatusOk.
OVK_API StatusCode ovkiSqrt_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrtOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrtOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrtOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrtOp<uint8_t>{scaleFactor}); }
// Can compute the fourth channel along with the colours because the 8u root reports nothing about
// its input.
OVK_API StatusCode ovkiSqrt_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrtOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_8u_AC4IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrtOp<uint8_t>{scaleFactor}); }
// The 16u roots follow the 8u ones, including the dropped kernel result.
OVK_API StatusCode ovkiSqrt_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrtOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrtOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrtOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrtOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kWholeWalk, SqrtOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16u_AC4IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kWholeWalk, SqrtOp<uint16_t>{scaleFactor}); }
// For one and three channels kGatherWalk behaves exactly as kWholeWalk does. A non-zero status
// here can be a warning, so a caller should not take it to mean that nothing was written.
OVK_API StatusCode ovkiSqrt_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kGatherWalk, SqrtOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrtOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kGatherWalk, SqrtOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrtOp<int16_t>{scaleFactor}); }
// Gathering is what keeps the status about colours alone: if whole pixels were computed, a
// negative fourth value would be reported. A row of 300 pixels is one piece of 900 values; a row
// of 400 is split into 256 and 144 pixels, or 768 and 432 values.
OVK_API StatusCode ovkiSqrt_16s_AC4RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kGatherWalk, SqrtOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiSqrt_16s_AC4IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrtOp<int16_t>{scaleFactor}); }
// As in the 16s form, a negative value gives a warning after the full region is written. No scale
// factor exists for floats, hence the 0.
OVK_API StatusCode ovkiSqrt_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kGatherWalk, SqrtOp<float>{0}); }
OVK_API StatusCode ovkiSqrt_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrtOp<float>{0}); }
OVK_API StatusCode ovkiSqrt_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kGatherWalk, SqrtOp<float>{0}); }
OVK_API StatusCode ovkiSqrt_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrtOp<float>{0}); }
// The fourth channel is an ordinary value here: it is replaced by its root, and a negative one
// counts for the status. Without row padding the image is a single run.
OVK_API StatusCode ovkiSqrt_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrtOp<float>{0}); }
// The destination's fourth channel is neither read nor written, and the source's does not reach
// the kernel, so it may hold any value.
OVK_API StatusCode ovkiSqrt_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kGatherWalk, SqrtOp<float>{0}); }
OVK_API StatusCode ovkiSqrt_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kGatherWalk, SqrtOp<float>{0}); }

// With kRowWalk every row is a separate call of the operation, and whatever non-zero value it
// returns first becomes the status.
OVK_API StatusCode ovkiExp_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpOp<uint8_t>{scaleFactor}); }
// The byte steps are kept as given: with a step of 101 the second row starts at byte 101, where
// the 16u square would start it at byte 100.
OVK_API StatusCode ovkiExp_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpOp<uint16_t>{scaleFactor}); }
// From here the operation is ExpSigOp, so the status comes from the signal library's kernel.
OVK_API StatusCode ovkiExp_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpSigOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpSigOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpSigOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiExp_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpSigOp<int16_t>{scaleFactor}); }
// Shares ExpSigOp with the 16s form, whose float branch takes no scale factor.
OVK_API StatusCode ovkiExp_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpSigOp<float>{0}); }
OVK_API StatusCode ovkiExp_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpSigOp<float>{0}); }
OVK_API StatusCode ovkiExp_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<float, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, ExpSigOp<float>{0}); }
OVK_API StatusCode ovkiExp_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<float, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, ExpSigOp<float>{0}); }

// The logarithms use the same walk as the exponentials: byte steps as given, one run per row, and
// the operation's first non-zero result as status.
OVK_API StatusCode ovkiLn_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, LnOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_8u_C1IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, LnOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_8u_C3RSfs(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, LnOp<uint8_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_8u_C3IRSfs(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, LnOp<uint8_t>{scaleFactor}); }
// Same route as 8u; an odd step is not rounded here either.
OVK_API StatusCode ovkiLn_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, LnOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_16u_C1IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, LnOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_16u_C3RSfs(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, LnOp<uint16_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_16u_C3IRSfs(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<uint16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, LnOp<uint16_t>{scaleFactor}); }
// The 16s logarithm switches to LnSigOp and with it to the signal library's kernel and warnings.
OVK_API StatusCode ovkiLn_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, LnSigOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_16s_C1IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, LnSigOp<int16_t>{scaleFactor}); }
OVK_API StatusCode ovkiLn_16s_C3RSfs(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kRowWalk, LnSigOp<int16_t>{scaleFactor}); }
// Each row is handed over as 3 * width values with equal pointers, so LnSigOp picks the in-place
// kernel for all of them.
OVK_API StatusCode ovkiLn_16s_C3IRSfs(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) { return unaryRegion<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kRowWalk, LnSigOp<int16_t>{scaleFactor}); }

}  // extern "C"
