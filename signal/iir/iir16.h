// IIR filters of 16-bit real and complex data with single-precision real and
// complex taps: the states are built by the single-precision builders with
// the 16-bit kinds' tags; the delay lines hold floating-point values.
#ifndef OVK_SIGNAL_IIR_IIR16_H
#define OVK_SIGNAL_IIR_IIR16_H

#include <cstdint>

#include "ovks.h"

namespace ovk::iir {

StatusCode setDlyLine32f16s(IirState* state, const float* dly);
StatusCode getDlyLine32f16s(const IirState* state, float* dly);
StatusCode filter32f16s(const int16_t* src, int16_t* dst, int len, IirState* state, int scaleFactor);
StatusCode setDlyLine32fc16sc(IirState* state, const Complex32f* dly);
StatusCode getDlyLine32fc16sc(const IirState* state, Complex32f* dly);
StatusCode filter32fc16sc(const Complex16s* src, Complex16s* dst, int len, IirState* state, int scaleFactor);

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_IIR16_H
