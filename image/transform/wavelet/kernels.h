// Building blocks of the 2-D wavelet transforms: the column filter that
// runs a filter down many adjacent columns at once (one source row per tap,
// streamed across the whole intermediate row), and the three-channel row
// filters that decimate or upsample interleaved pixels. The one-channel row
// filters are the signal library's half-rate states. Every state is built
// in spec memory by an Init that returns its size (a null state only asks);
// the run functions check nothing.
#ifndef OVK_IMAGE_TRANSFORM_WAVELET_KERNELS_H
#define OVK_IMAGE_TRANSFORM_WAVELET_KERNELS_H

#include <cstdint>

namespace ovk::image::wavelet {

// Taps in reverse order, each stored four times (entry 0: the last tap).
struct ColumnsDPSState {
  float* table;
  std::int32_t count;
};
static_assert(sizeof(ColumnsDPSState) == 16, "column filter header");

struct ConvDown2C3State {
  float* table;  // taps reversed
  std::int32_t len;
};
static_assert(sizeof(ConvDown2C3State) == 16, "three-channel decimating filter header");

struct Up2ConvC3State {
  std::int32_t len;
  float* taps;
  float* even;  // even-index taps reversed, ne of them
  std::int32_t ne;
  float* odd;   // odd-index taps reversed, no of them (null below two taps)
  std::int32_t no;
};
static_assert(sizeof(Up2ConvC3State) == 48, "three-channel upsampling filter header");

std::int32_t owniColumnsDPSInit_32f_new(ColumnsDPSState* state, const float* taps, std::int32_t len);
// Every second tap from the last even index down: ceil(len / 2) taps.
std::int32_t owniColumnsDPSInitEven_32f_new(ColumnsDPSState* state, const float* taps, std::int32_t len);
int owniColumnsDPSCheck_32f(const ColumnsDPSState* state);
// dst[x] = sum_j table[j] * (element x of the row j * srcStep bytes below
// src), j from the first row to the last; Add adds the finished sum.
void owniColumnsDPS_32f(const ColumnsDPSState* state, const float* src, std::int32_t width, std::int32_t srcStep,
                        float* dst);
void owniColumnsDPSAdd_32f(const ColumnsDPSState* state, const float* src, std::int32_t width, std::int32_t srcStep,
                           float* dst);

std::int32_t owniConvDown2Init_32f_C3_new(ConvDown2C3State* state, const float* taps, std::int32_t len);
int owniConvDown2Check_32f_C3(const ConvDown2C3State* state);
// Pixels of three floats: dst[j] = sum_k h[k] src[2j - k], per channel.
void owniConvDown2_32f_C3(const ConvDown2C3State* state, const float* src, float* dst, std::int32_t dstLen);

std::int32_t owniUp2ConvInit_32f_C3_new(Up2ConvC3State* state, const float* taps, std::int32_t len);
int owniUp2ConvCheck_32f_C3(const Up2ConvC3State* state);
// dst[n] = sum_k h[k] U[n + phase - k], U the source pixels at even
// positions with zero pixels between, per channel; Add adds the sum.
void owniUp2Conv_32f_C3(const Up2ConvC3State* state, const float* src, float* dst, std::int32_t dstLen,
                        std::int32_t phase);
void owniUp2ConvAdd_32f_C3(const Up2ConvC3State* state, const float* src, float* dst, std::int32_t dstLen,
                           std::int32_t phase);

}  // namespace ovk::image::wavelet

#endif
