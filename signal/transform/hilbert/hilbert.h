// Analytic signal of a real sequence through the DFT front ends: a forward
// real DFT into CCS order, the spectrum weighted 1, 2 .. 2, (1), 0 .. 0 and an
// inverse complex DFT divided by N. The record sits at the caller's pointer
// itself; its two DFT records follow in the same memory.
#ifndef OVK_SIGNAL_TRANSFORM_HILBERT_HILBERT_H
#define OVK_SIGNAL_TRANSFORM_HILBERT_HILBERT_H

#include <cstdint>

#include "ovks.h"

namespace ovk::hilbert {

template <class T>
StatusCode hilbertGetSize(int len, int hint, int* specBytes, int* bufBytes);
template <class T>
StatusCode hilbertInit(int len, int hint, HilbertSpec* spec, uint8_t* buf);
template <class T, class C>
StatusCode hilbert(const T* src, C* dst, const HilbertSpec* spec, uint8_t* buf);

}  // namespace ovk::hilbert

#endif  // OVK_SIGNAL_TRANSFORM_HILBERT_HILBERT_H
