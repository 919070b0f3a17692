// IIR filters of single-precision real taps and data: the IirState record, the
// kind tags and the kernels behind ovksIIR_32f. The delay line is the memory
// of the transposed direct form II and is kept current by every call.
#ifndef OVK_SIGNAL_IIR_IIR_H
#define OVK_SIGNAL_IIR_IIR_H

#include <cstddef>
#include <cstdint>

#include "ovks.h"

// The record at the first 32-byte boundary of the caller's buffer; the taps,
// delay line, kernel tables and work area follow it in the same buffer.
struct IirState {
  uint32_t tag;
  float* taps;     // b0..bN, a1..aN (divided by a0); biquads 5 per section
  float* dlyLine;  // order values (+ one zero for AR)
  int32_t order;
  float* xTaps;    // x-part taps, four copies each
  float* yTaps;    // recursion table, or the vector-path matrix (AR 1..8)
  int32_t numBq;
  float* oneTaps;
  float* work;     // one block's x-parts
  float* convBuf;
  int32_t iirIirMark;
  float* ziLine;
  float* extBuf;
  float* passBuf;
  int32_t phase;      // position in the 8-sample output groups (vector path)
  int32_t histCount;  // samples since the delay line was set, up to order
  float xJoin[24], yJoin[24];
  float xLast[24], yLast[24];  // the last order + 8 inputs and outputs
};
static_assert(sizeof(IirState) <= 512, "the header area holds the record");
static_assert(offsetof(IirState, taps) == 8 && offsetof(IirState, order) == 24, "record layout");

namespace ovk::iir {

enum : uint32_t {
  IirKindAr32f = 0x49493031u,
  IirKindBq32f = 0x49493032u,
  IirKindBqDf1_32f = 0x49493239u,
  IirKindAr32f16s = 0x49493035u,
  IirKindBq32f16s = 0x49493036u,
};

inline IirState* alignState(uint8_t* p) {
  return reinterpret_cast<IirState*>((reinterpret_cast<uintptr_t>(p) + 31) & ~uintptr_t(31));
}
inline float* align64f(float* p) {
  return reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

// The builders serve the kinds over 16s data too (the tag picks the kind).
StatusCode getStateSizeAr(int order, int* size, uint32_t tag = IirKindAr32f);
StatusCode getStateSizeBq(int numBq, int* size, uint32_t tag = IirKindBq32f);
StatusCode getStateSizeDf1(int numBq, int* size);
StatusCode initAr(IirState** state, const float* taps, int order, const float* dly, uint8_t* buf,
                  uint32_t tag = IirKindAr32f);
StatusCode initBq(IirState** state, const float* taps, int numBq, const float* dly, uint8_t* buf,
                  uint32_t tag = IirKindBq32f);
StatusCode initDf1(IirState** state, const float* taps, int numBq, const float* dly, uint8_t* buf);
StatusCode setDlyLine(IirState* state, const float* dly);
StatusCode getDlyLine(const IirState* state, float* dly);
StatusCode filter(const float* src, float* dst, int len, IirState* state);
StatusCode setDlyLine32f16s(IirState* state, const float* dly);
StatusCode getDlyLine32f16s(const IirState* state, float* dly);
StatusCode filter32f16s(const int16_t* src, int16_t* dst, int len, IirState* state, int sf);

// Kernels (no checks).
void buildArMatrix(int n, const float* prepared, float* yTaps);
void applyArMatrix(const float* x, const float* yPrev, float* yOut, int64_t len, int n, const float* matrix);
void xPartAr(const float* x, float* v, int64_t count, const float* prepared, int n);
void yPartAr(const float* v, float* y, int64_t count, const float* table, int n);
void xPartBq(const float* u, float* v, int64_t count, const float* p);
void yPartBq(const float* v, float* y, int64_t count, const float* table);
constexpr int kCascadeMax = 128;  // sections cascadeBq keeps in flight
void cascadeBq(const float* src, float* dst, int64_t n, int sections, const float* p, const float* tab,
               float* dly);

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_IIR_H
