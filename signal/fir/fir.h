// Single-rate FIR filter: the FirSrSpec record, the per-flavour traits and the
// kernels behind ovksFIRSR*. A spec is built once in caller memory (taps laid
// out for the direct-form kernels, spectrum of the padded taps for the
// overlap-save path) and is only read afterwards.
#ifndef OVK_SIGNAL_FIR_FIR_H
#define OVK_SIGNAL_FIR_FIR_H

#include <cstddef>
#include <cstdint>

#include "ovks.h"

namespace ovk::fir {

// The record at the caller's spec pointer rounded up to 64 bytes; the direct
// form taps follow at offset 128, then the FFT spec memory, the FFT init/work
// region and the taps spectrum.
struct FirSrSpec {
  int32_t tapsLen;
  int32_t reserved0;
  void* pDirTaps;
  int32_t word16;  // tapsLayout (32f, 64f) or algType (complex flavours)
  int32_t word20;  // algType (32f, 64f)
  uint8_t reserved1[16];
  FftSpec* pFftSpec;
  uint8_t* pFftSpecMem;
  uint8_t* pFftInitBuf;
  void* pFftTaps;
  int32_t fftLen;
  uint8_t reserved2[52];
};
static_assert(offsetof(FirSrSpec, pDirTaps) == 8, "record layout");
static_assert(offsetof(FirSrSpec, word16) == 16 && offsetof(FirSrSpec, word20) == 20, "record layout");
static_assert(offsetof(FirSrSpec, pFftSpec) == 40 && offsetof(FirSrSpec, pFftTaps) == 64, "record layout");
static_assert(offsetof(FirSrSpec, fftLen) == 72 && sizeof(FirSrSpec) == 128, "record layout");

inline FirSrSpec* alignedSpec(const uint8_t* p) {
  return reinterpret_cast<FirSrSpec*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}
inline int64_t align64(int64_t x) { return (x + 63) & ~int64_t(63); }

enum class Flavour { R32f, R64f, C32fc, C64fc, R32f32fc };

// Direct-form kernels. Every output is one fused chain from zero over the taps,
// oldest sample first: y[i] = fma(w[i+L-1], h[0], ... fma(w[i], h[L-1], 0)).
// The order does not depend on alignment, block position or the call's
// length, so a signal split into calls gives the same bits as one call.
//
// Real taps: `tap0` points at h[L-1] and successive taps (towards h[0]) are
// `tapStep` elements apart; `stride` is the distance of neighbouring samples
// of one output (2 for complex data filtered by real taps on the float view).
template <class T>
void firRealKernel(const T* tap0, ptrdiff_t tapStep, int stride, const T* w, T* y, int64_t len,
                   int taps);
// Complex taps in the FirSrSpec layout (8 values per tap, tap k at 8k, real part at
// 8k, imaginary part at 8k + imOffset); w, y interleaved complex.
template <class T>
void firComplexKernel(const T* layout, int imOffset, const T* w, T* y, int64_t len, int taps);

}  // namespace ovk::fir

#endif  // OVK_SIGNAL_FIR_FIR_H
