// 2-D FFT of power-of-two sides: records, size queries and the backend that
// runs the shared driver over the 1-D FFT.
#ifndef OVK_IMAGE_TRANSFORM_FFT2D_FFT2D_H
#define OVK_IMAGE_TRANSFORM_FFT2D_FFT2D_H

#include "image/transform/fft2d/driver.h"

namespace ovk::image::transform2d {

// Policy that plugs the 1-D power-of-two FFT into the shared driver: it turns the header's orders
// into side lengths and picks the forward or inverse 1-D call. The driver compares the ids with
// the one stored by fftInit before it hands over any spec pointer, which is what the unchecked
// casts from void rely on.
struct FftBackend {
  static constexpr std::int32_t cplxId = 27;
  static constexpr std::int32_t realId = 28;
  // Order 5 gives 1 << 5 = 32 columns; the 64-bit one keeps later byte offsets out of int range
  // limits.
  static std::int64_t width(const Spec2D& s) { return std::int64_t(1) << s.sizeA; }
  static std::int64_t height(const Spec2D& s) { return std::int64_t(1) << s.sizeB; }
  // The driver passes the same plane as in and out for columns and multi-channel rows.
  static StatusCode real(bool fwd, const float* in, float* out, const void* spec, std::uint8_t* work) {
    const auto* p = static_cast<const FftSpec*>(spec);
    return fwd ? ovksFFTFwd_RToPack_32f(in, out, p, work) : ovksFFTInv_PackToR_32f(in, out, p, work);
  }
  // Column form: transforms a gathered vector in place.
  static StatusCode cplx(bool fwd, Complex32f* v, const void* spec, std::uint8_t* work) {
    return cplxRow(fwd, v, v, spec, work);
  }
  static StatusCode cplxRow(bool fwd, const Complex32f* in, Complex32f* out, const void* spec, std::uint8_t* work) {
    const auto* p = static_cast<const FftSpec*>(spec);
    return fwd ? ovksFFTFwd_CToC_32fc(in, out, p, work) : ovksFFTInv_CToC_32fc(in, out, p, work);
  }
};

StatusCode fftGetSize(bool real, int orderX, int orderY, int flag, AlgorithmHint hint, int* pSpecSize,
                      int* pInitBufSize, int* pBufferSize);
// Must be given the same arguments as fftGetSize, since it lays out the specs those sizes were
// computed for.
StatusCode fftInit(bool real, int orderX, int orderY, int flag, AlgorithmHint hint, std::uint8_t* pSpec,
                   std::uint8_t* pMemInit);

}  // namespace ovk::image::transform2d

#endif
