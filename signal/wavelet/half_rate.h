// Half-rate filter states: filter and decimate by two, and upsample by two
// and filter (storing or adding). A state is built in one block of caller
// memory: a 32-byte header, the tap copy (4n bytes rounded up to 16) and the
// kernel table, the header's pointers addressing the same block. The wavelet
// transforms of both the signal and the image library build and run these
// records, so the layout is fixed.
#ifndef OVK_SIGNAL_WAVELET_HALF_RATE_H
#define OVK_SIGNAL_WAVELET_HALF_RATE_H

#include <cstdint>

namespace ovk::wavelet {

struct ConvDown2State {
  int32_t tapsLen;
  float* pTaps;
  float* pTapsTable;
};
struct Up2ConvState {
  int32_t tapsLen;
  float* pTaps;
  float* pTapsTable;
};

// Inits return the block size; a null block only asks for it.
int32_t ownsConvDown2Init_32f_new(ConvDown2State* state, const float* taps, int32_t n);
void ownsConvDown2SetFiltTaps_32f(ConvDown2State* state, const float* taps);
int ownsConvDown2Check_32f(const ConvDown2State* state);
// dst[i] = sum_k h[k] src[2i - k], i < dstLen; reads src[1 - n .. 2 (dstLen - 1)].
void ownsConvDown2_32f(const ConvDown2State* state, const float* src, float* dst, int32_t dstLen);

int32_t ownsUp2ConvInit_32f_new(Up2ConvState* state, const float* taps, int32_t n);
int ownsUp2ConvCheck_32f(const Up2ConvState* state);
// dst[m] = sum_k h[k] u[m + phase - k], u = src with a zero after every
// sample (one tap: dst[2i + phase] = h[0] src[i], zeros between).
void ownsUp2Conv_32f(const Up2ConvState* state, const float* src, float* dst, int32_t dstLen, int32_t phase);
void ownsUp2ConvAdd_32f(const Up2ConvState* state, const float* src, float* dst, int32_t dstLen, int32_t phase);

}  // namespace ovk::wavelet

#endif  // OVK_SIGNAL_WAVELET_HALF_RATE_H
