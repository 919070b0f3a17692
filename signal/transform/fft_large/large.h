// Large power-of-two FFTs (2^19 points and more in single precision, 2^18 in
// double): size query, table builder and transforms. The transforms apply the
// spec's scaling themselves and report nothing.
#ifndef OVK_SIGNAL_TRANSFORM_FFT_LARGE_LARGE_H
#define OVK_SIGNAL_TRANSFORM_FFT_LARGE_LARGE_H

#include <cstdint>

#include "signal/transform/engine/engine_fft.h"

namespace ovk {

// Table, init-buffer and work bytes of the order.
template <class T>
void owns_getSizesTwd_Large(int order, int* specBytes, int* initBytes, int* workBytes);
// Builds the tables at mem (right after the record header) from the quarter wave
// of order baseOrder, stores their pointers and the work bytes in the record, and
// returns the end of the tables.
template <class T>
uint8_t* owns_initTabTwd_Large(EngineFftSpec* spec, int order, const T* base, int baseOrder,
                               uint8_t* mem);

template <class T, bool kInv>
void owns_cFft_Large(const EngineFftSpec* spec, const Cplx<T>* src, Cplx<T>* dst, int order,
                     uint8_t* work);
template <class T, bool kInv>
void owns_crFft_Large(const EngineFftSpec* spec, const T* srcRe, const T* srcIm, T* dstRe,
                      T* dstIm, int order, uint8_t* work);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_FFT_LARGE_LARGE_H
