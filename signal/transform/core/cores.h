// Power-of-two in-cache FFT cores and their table builders.
//
// Every core computes the unnormalised FFT of n points from src to dst (src may
// equal dst) with the core twiddle table of log2(n) (twiddle.h) and a work
// buffer of n complex values (8n bytes in single precision, 16n in double)
// that overlaps neither array (cFftCore and cFftCoreScaled also take src in
// the work buffer itself). The bit-reversal table argument is accepted for
// the engine's calling convention; the Stockham passes sort themselves and do
// not read it. Forward cores use exp(-2*pi*i*jk/n), inverse cores exp(+...).
#ifndef OVK_SIGNAL_TRANSFORM_CORE_CORES_H
#define OVK_SIGNAL_TRANSFORM_CORE_CORES_H

#include <cstddef>
#include <cstdint>

#include "ovktypes.h"

namespace ovk {

template <class T>
struct CplxOf;
template <>
struct CplxOf<float> {
  using type = Complex32f;
};
template <>
struct CplxOf<double> {
  using type = Complex64f;
};
template <class T>
using Cplx = typename CplxOf<T>::type;

// A scalar product (or any value) rounded on its own: the empty asm keeps the
// compiler from fusing it into a following addition or pairing it with a
// neighbour into a multiply-add-subtract, which GCC does to complex products
// even without contraction enabled.
template <class T>
inline T rounded(T v) {
  asm("" : "+x"(v));
  return v;
}

namespace fft {

// Interleaved and split cores of any order 0..30 (the named entries below fix
// the ranges the engine uses them for). fixedQuarter: tw was built from the
// fixed quarter wave of order 10 (fixed_table.h), so that compile-time
// tables derived from it may stand in for parts of it. workGap: elements
// left between the real and the imaginary half of the split work buffer,
// which then holds 2^(order+1) + workGap values.
template <class T, bool kInv>
void cFftCore(const Cplx<T>* src, Cplx<T>* dst, int order, const T* tw, uint8_t* work,
              bool fixedQuarter = false);
// cFftCore with every result multiplied by scale (the same multiply of the
// same final value as a scaling pass after it, made as the last pass stores).
// With src equal to work the passes start there, without the copy an in-place
// call makes where the first pass writes dst.
template <class T, bool kInv>
void cFftCoreScaled(const Cplx<T>* src, Cplx<T>* dst, int order, const T* tw, uint8_t* work,
                    bool fixedQuarter, T scale);
// Whether cFftCore of the order, called in place, first copies src to work
// (its first pass writes dst): only then does a source built in the work
// buffer spare a pass.
template <class T>
bool cFftCoreCopiesInPlace(int order);
template <class T, bool kInv>
void crFftCore(const T* srcRe, const T* srcIm, T* dstRe, T* dstIm, int order, const T* tw,
               uint8_t* work, bool fixedQuarter = false, size_t workGap = 0);

// Quarter-wave sine table of 2^order points: N/4 + 1 values sin(2*pi*k/N).
template <class T>
T* initTabTwdBase(int order, T* dst);
// Core twiddle table of the order from a quarter wave of order baseOrder.
template <class T>
T* initTabTwdCore(int order, const T* base, int baseOrder, T* dst);

int orderOf(int n);

}  // namespace fft

// The in-cache cores: n = 2^8..2^16 (single), 2^7..2^15 (double).
void owns_cFftFwdCoreNorm_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                               const int32_t* bitRev, uint8_t* work);
void owns_cFftInvCoreNorm_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                               const int32_t* bitRev, uint8_t* work);
void owns_cFftFwdCoreNorm_64fc(const Complex64f* src, Complex64f* dst, int n, const double* tw,
                               const int32_t* bitRev, uint8_t* work);
void owns_cFftInvCoreNorm_64fc(const Complex64f* src, Complex64f* dst, int n, const double* tw,
                               const int32_t* bitRev, uint8_t* work);
// The radix-4 variant for the two orders below the blocked range: n = 2^17 and
// 2^18 (single), 2^16 and 2^17 (double); any other n returns at once.
void owns_cRadix4FwdNormLarge_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                                   const int32_t* bitRev, uint8_t* work);
void owns_cRadix4InvNormLarge_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                                   const int32_t* bitRev, uint8_t* work);
void owns_cRadix4FwdNormLarge_64fc(const Complex64f* src, Complex64f* dst, int n,
                                   const double* tw, const int32_t* bitRev, uint8_t* work);
void owns_cRadix4InvNormLarge_64fc(const Complex64f* src, Complex64f* dst, int n,
                                   const double* tw, const int32_t* bitRev, uint8_t* work);
// Split-data forms, same ranges.
void owns_crFftFwdCoreNorm_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                               int n, const float* tw, const int32_t* bitRev, uint8_t* work);
void owns_crFftInvCoreNorm_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                               int n, const float* tw, const int32_t* bitRev, uint8_t* work);
void owns_crFftFwdCoreNorm_64f(const double* srcRe, const double* srcIm, double* dstRe,
                               double* dstIm, int n, const double* tw, const int32_t* bitRev,
                               uint8_t* work);
void owns_crFftInvCoreNorm_64f(const double* srcRe, const double* srcIm, double* dstRe,
                               double* dstIm, int n, const double* tw, const int32_t* bitRev,
                               uint8_t* work);
void owns_crRadix4FwdNormLarge_32f(const float* srcRe, const float* srcIm, float* dstRe,
                                   float* dstIm, int n, const float* tw, const int32_t* bitRev,
                                   uint8_t* work);
void owns_crRadix4InvNormLarge_32f(const float* srcRe, const float* srcIm, float* dstRe,
                                   float* dstIm, int n, const float* tw, const int32_t* bitRev,
                                   uint8_t* work);
void owns_crRadix4FwdNormLarge_64f(const double* srcRe, const double* srcIm, double* dstRe,
                                   double* dstIm, int n, const double* tw, const int32_t* bitRev,
                                   uint8_t* work);
void owns_crRadix4InvNormLarge_64f(const double* srcRe, const double* srcIm, double* dstRe,
                                   double* dstIm, int n, const double* tw, const int32_t* bitRev,
                                   uint8_t* work);

// Twiddle builders: the table of the in-cache core and of its radix-4 variant
// (the same Stockham table), from a quarter wave of 2^baseOrder points.
float* owns_initTabTwd_L1_QZV_32f(int order, const float* base, int baseOrder, float* dst);
double* owns_initTabTwd_L1_QZV_64f(int order, const double* base, int baseOrder, double* dst);
// (The single-precision leaf table of the blocked large FFT: fft_large/blocked.h.)
double* owns_initTabTwd_L1_64f(int order, const double* base, int baseOrder, double* dst);
// Quarter-wave sine table of the order at dst rounded up to 64 bytes.
float* owns_initTabTwdBase_32f(int order, float* dst);
double* owns_initTabTwdBase_64f(int order, double* dst);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_CORE_CORES_H
