// 2-D DFT of any size: records, size queries and the backend that runs the
// shared driver over the any-length 1-D DFT.
#ifndef OVK_IMAGE_TRANSFORM_DFT2D_DFT2D_H
#define OVK_IMAGE_TRANSFORM_DFT2D_DFT2D_H

#include "image/transform/fft2d/driver.h"

namespace ovk::image::transform2d {

// Stateless policy type handed to the shared driver as a template argument. dftInit stamps one of
// the two ids into the record, according to its real flag.
struct DftBackend {
  static constexpr std::int32_t cplxId = 29;
  static constexpr std::int32_t realId = 30;
  static std::int64_t width(const Spec2D& s) { return s.sizeA; }
  static std::int64_t height(const Spec2D& s) { return s.sizeB; }
  // The spec arrives untyped and must be a real DFT record; the forward direction produces the
  // packed layout that the inverse reads.
  static StatusCode real(bool fwd, const float* in, float* out, const void* spec, std::uint8_t* work) {
    const auto* p = static_cast<const DftSpec*>(spec);
    return fwd ? ovksDFTFwd_RToPack_32f(in, out, p, work) : ovksDFTInv_PackToR_32f(in, out, p, work);
  }
  // In-place form of cplxRow: source and destination are the same array.
  static StatusCode cplx(bool fwd, Complex32f* v, const void* spec, std::uint8_t* work) {
    return cplxRow(fwd, v, v, spec, work);
  }
  static StatusCode cplxRow(bool fwd, const Complex32f* in, Complex32f* out, const void* spec, std::uint8_t* work) {
    const auto* p = static_cast<const DftSpec*>(spec);
    return fwd ? ovksDFTFwd_CToC_32fc(in, out, p, work) : ovksDFTInv_CToC_32fc(in, out, p, work);
  }
};

// Reports an init or work size of 0 when none is needed; otherwise each size includes 64 bytes for
// alignment.
StatusCode dftGetSize(bool real, ImageSize roi, int flag, AlgorithmHint hint, int* pSpecSize, int* pInitBufSize,
                      int* pBufferSize);
// pMemInit may be null only if no 1-D Init needs memory.
StatusCode dftInit(bool real, ImageSize roi, int flag, AlgorithmHint hint, std::uint8_t* pSpec,
                   std::uint8_t* pMemInit);

}  // namespace ovk::image::transform2d

#endif
