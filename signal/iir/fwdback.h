// Forward-backward IIR filters: an AR state of the plain kind followed, in the
// same caller buffer, by the steady-state initial delay line and two scratch
// buffers of 6N + 1024 data elements each.
#ifndef OVK_SIGNAL_IIR_FWDBACK_H
#define OVK_SIGNAL_IIR_FWDBACK_H

#include <cstdint>

#include "ovks.h"

namespace ovk::iir {

StatusCode fbGetStateSize64f(int order, int* size);
StatusCode fbInit64f(IirState** state, const double* taps, int order, const double* dly, uint8_t* buf);
StatusCode fbSetDlyLine64f(IirState* state, const double* dly);
StatusCode fbGetDlyLine64f(const IirState* state, double* dly);
StatusCode fbFilter64f(const double* src, double* dst, int len, IirState* state);

StatusCode fbGetStateSize32f(int order, int* size);
StatusCode fbInit32f(IirState** state, const float* taps, int order, const float* dly, uint8_t* buf);
StatusCode fbSetDlyLine32f(IirState* state, const float* dly);
StatusCode fbGetDlyLine32f(const IirState* state, float* dly);
StatusCode fbFilter32f(const float* src, float* dst, int len, IirState* state);

StatusCode fbGetStateSize64f32f(int order, int* size);
StatusCode fbInit64f32f(IirState** state, const double* taps, int order, const double* dly, uint8_t* buf);
StatusCode fbSetDlyLine64f32f(IirState* state, const double* dly);
StatusCode fbGetDlyLine64f32f(const IirState* state, double* dly);
StatusCode fbFilter64f32f(const float* src, float* dst, int len, IirState* state);

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_FWDBACK_H
