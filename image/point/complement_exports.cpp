// Exported complement of signed images: two's complement to sign and
// magnitude and back (negative x becomes MIN - x, the sign bit over the
// magnitude; the mapping is its own inverse). MIN has no magnitude beside
// the sign bit and stays MIN, except in the out-of-place 32s one-, three-
// and four-channel entries, whose sum (x & S) + |x| wraps it to 0.
#include <cstdint>
#include <limits>

#include "image/point/unary.h"
#include "ovki.h"
#include "signal/frame/element_at.h"

namespace ovk::image::point {
namespace {

// Steps before the size; rows advance by the byte steps and never merge.
constexpr Walk kComplementWalk{false, false, Ac4::Whole, true, true};

// Stateless sample mapping handed to unaryRegion as its last argument. T has to be a signed
// integer type, since the negative branch relies on MIN being the sign bit alone. kMinToZero only
// decides what MIN itself becomes; every other value maps the same way under both settings.
template <class T, bool kMinToZero>
struct ComplementOp {
  // n counts samples of T, not pixels, and channels are not told apart here. An n of zero or less
  // touches nothing. Each sample is read before the same index is written, so s and d may be the
  // same pointer; with d a little ahead of s, later reads would pick up results already written.
  int operator()(const T* s, T* d, int n) const {
    constexpr T kMin = std::numeric_limits<T>::min();
    for (int i = 0; i < n; ++i) {
      const T x = loadAt(s, i);
      // For 8 bits, x = -5 gives -128 + 5 = -123, whose bits are 0x85: sign bit plus magnitude 5.
      // Applying it again gives -128 + 123 = -5. For negative x above MIN the difference lies
      // between MIN + 1 and -1, so it neither overflows in 32 bits nor changes in the cast back to
      // T. MIN needs its own case because MIN - MIN is 0, which would lose the value whenever
      // kMinToZero is false.
      storeAt(d, i, x >= 0 ? x : x == kMin ? (kMinToZero ? T(0) : kMin) : T(kMin - x));
    }
    // No sample value can make the mapping fail, so the result is the same 0 on every call.
    return 0;
  }
};

}  // namespace
}  // namespace ovk::image::point

using namespace ovk::image::point;

extern "C" {

// The exported entries make no checks of their own and return whatever unaryRegion reports. They
// differ only in sample type, the channel argument and the MIN flag, and all share
// kComplementWalk.
OVK_API StatusCode ovkiComplement_8s_C1R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
// The in-place form passes one pointer and one step as both source and destination, which the
// read-then-write order of ComplementOp allows.
OVK_API StatusCode ovkiComplement_8s_C1IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int8_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
OVK_API StatusCode ovkiComplement_8s_C3R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
OVK_API StatusCode ovkiComplement_8s_C3IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int8_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
OVK_API StatusCode ovkiComplement_8s_C4R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
OVK_API StatusCode ovkiComplement_8s_C4IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int8_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
// The channel argument 5 selects the AC4 layout; it is not a count of samples per pixel.
OVK_API StatusCode ovkiComplement_8s_AC4R(const int8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int8_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
OVK_API StatusCode ovkiComplement_8s_AC4IR(int8_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int8_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int8_t, false>{}); }
// At 16 bits, -5 becomes -32768 + 5 = -32763, or 0x8005, and -32768 stays as it is.
OVK_API StatusCode ovkiComplement_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
OVK_API StatusCode ovkiComplement_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
OVK_API StatusCode ovkiComplement_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
OVK_API StatusCode ovkiComplement_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
OVK_API StatusCode ovkiComplement_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
OVK_API StatusCode ovkiComplement_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
OVK_API StatusCode ovkiComplement_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int16_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
OVK_API StatusCode ovkiComplement_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int16_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int16_t, false>{}); }
// The flag is true here, so -2147483648 is written as 0. That value cannot be recovered by a
// second call, because 0 maps to 0.
OVK_API StatusCode ovkiComplement_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int32_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int32_t, true>{}); }
// With the flag false, -2147483648 survives in place, so this entry and the out-of-place one
// differ for that single input. Merging the two would change results.
OVK_API StatusCode ovkiComplement_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int32_t, 1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int32_t, false>{}); }
OVK_API StatusCode ovkiComplement_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int32_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int32_t, true>{}); }
OVK_API StatusCode ovkiComplement_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int32_t, 3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int32_t, false>{}); }
OVK_API StatusCode ovkiComplement_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int32_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int32_t, true>{}); }
OVK_API StatusCode ovkiComplement_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int32_t, 4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int32_t, false>{}); }
// Unlike the other out-of-place 32s entries, this one keeps -2147483648, and so agrees with its
// in-place form below.
OVK_API StatusCode ovkiComplement_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) { return unaryRegion<int32_t, 5>(pSrc, srcStep, pDst, dstStep, roiSize, kComplementWalk, ComplementOp<int32_t, false>{}); }
OVK_API StatusCode ovkiComplement_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) { return unaryRegion<int32_t, 5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, kComplementWalk, ComplementOp<int32_t, false>{}); }

}  // extern "C"
