// The four FFT kinds the FIR and convolution families run on, behind one
// interface per sequence element type: real float and double sequences use the
// real transform with the Perm half-spectrum layout, complex ones the complex
// transform. All are created with the inverse divided by N.
#ifndef OVK_SIGNAL_FIR_FFT_OPS_H
#define OVK_SIGNAL_FIR_FFT_OPS_H

#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk::fir {

template <class S>
struct FftOps;

#define OVK_FIR_FFT_OPS(S, K, FWD, INV)                                                     \
  template <>                                                                              \
  struct FftOps<S> {                                                                       \
    static StatusCode getSize(int order, int* ss, int* si, int* sw) {                      \
      return ovksFFTGetSize_##K(order, FftDivInvByN, HintNone, ss, si, sw);                \
    }                                                                                      \
    static StatusCode init(FftSpec** p, int order, uint8_t* mem, uint8_t* ib) {            \
      return ovksFFTInit_##K(p, order, FftDivInvByN, HintNone, mem, ib);                   \
    }                                                                                      \
    static StatusCode fwd(const S* a, S* b, const FftSpec* p, uint8_t* w) { return FWD(a, b, p, w); } \
    static StatusCode inv(const S* a, S* b, const FftSpec* p, uint8_t* w) { return INV(a, b, p, w); } \
  };
OVK_FIR_FFT_OPS(float, R_32f, ovksFFTFwd_RToPerm_32f, ovksFFTInv_PermToR_32f)
OVK_FIR_FFT_OPS(double, R_64f, ovksFFTFwd_RToPerm_64f, ovksFFTInv_PermToR_64f)
OVK_FIR_FFT_OPS(Complex32f, C_32fc, ovksFFTFwd_CToC_32fc, ovksFFTInv_CToC_32fc)
OVK_FIR_FFT_OPS(Complex64f, C_64fc, ovksFFTFwd_CToC_64fc, ovksFFTInv_CToC_64fc)
#undef OVK_FIR_FFT_OPS

// Spectrum product in place: b[k] *= a[k]. Real sequences hold the Perm
// layout (bins 0 and N/2 as two reals, then re/im pairs), complex ones N
// complex bins. Each complex product rounds its two products separately.
// Either array may sit at any byte address.
template <class R>
inline void pairProducts(const R* a, R* b, int64_t from, int64_t n) {
  for (int64_t k = from; k < n; k += 2) {
    const R xr = loadAt(b, k), xi = loadAt(b, k + 1), yr = loadAt(a, k), yi = loadAt(a, k + 1);
    storeAt(b, k, xr * yr - xi * yi);
    storeAt(b, k + 1, xr * yi + xi * yr);
  }
}
template <class R>
inline void permProduct(const R* a, R* b, int64_t n) {
  storeAt(b, 0, loadAt(b, 0) * loadAt(a, 0));
  storeAt(b, 1, loadAt(b, 1) * loadAt(a, 1));
  pairProducts(a, b, 2, n);
}
template <class S>
inline void spectrumProduct(const S* a, S* b, int64_t n) {
  if constexpr (std::is_floating_point_v<S>) {
    permProduct(a, b, n);
  } else {
    using R = decltype(S::re);
    pairProducts(reinterpret_cast<const R*>(a), reinterpret_cast<R*>(b), 0, 2 * n);
  }
}

}  // namespace ovk::fir

#endif  // OVK_SIGNAL_FIR_FFT_OPS_H
