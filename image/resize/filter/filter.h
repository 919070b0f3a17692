// Integer resize filter of one-channel 8-bit images: a separable three-lobe
// windowed sinc (Hann or Lanczos window) with weights in units of 1/512.
// The state sits at the caller's pointer as given (any byte address): its
// fixed header is read and written through a copy; the tables and the work
// area that follow it start at multiples of 16 bytes.
#ifndef OVK_IMAGE_RESIZE_FILTER_FILTER_H
#define OVK_IMAGE_RESIZE_FILTER_FILTER_H

#include <cstddef>
#include <cstdint>

#include "ovki.h"
#include "ovktypes.h"

// One axis. Destination positions p and p + dstReduced share phase p's
// weights, the second reading srcReduced source pixels further on; tap k of
// phase p reads source pixel phaseIndex[p] - halfTaps + k of its period.
struct ResizeFilterAxis {
  std::int32_t srcLen, dstLen;
  std::int32_t srcReduced, dstReduced;
  float firstPos;          // source position of destination position 0
  std::int32_t halfTaps;   // R
  std::int32_t tapCount;   // 2 R + 1
  float** weights32f;      // per phase: tapCount float weights
  std::int32_t** weights32s;  // per phase: tapCount integer weights (sum 512)
  float* weightSums;       // per phase: sum of the float weights
  std::int32_t* phaseIndex;
  std::int32_t* exactHit;  // 1 when the phase samples a source pixel exactly
};

struct ResizeFilterState {
  ResizeFilterAxis axisY, axisX;
  std::uint32_t stateId;
  std::int32_t filterKind;
  std::uint8_t* workArea;
};

static_assert(sizeof(ResizeFilterAxis) == 72 && offsetof(ResizeFilterAxis, weights32f) == 32, "axis layout");
static_assert(offsetof(ResizeFilterState, axisX) == 72 && offsetof(ResizeFilterState, stateId) == 144 &&
                  offsetof(ResizeFilterState, workArea) == 152 && sizeof(ResizeFilterState) == 160,
              "state layout");

namespace ovk::image::resize::filter {

constexpr std::uint32_t kHannId = 0x4B617378u;
constexpr std::uint32_t kLanczosId = 0x4B617379u;

StatusCode getSize(ImageSize src, ImageSize dst, int kind, std::int32_t* pSize);
StatusCode init(ResizeFilterState* pState, ImageSize src, ImageSize dst, int kind);
StatusCode resize(const std::uint8_t* pSrc, int srcStep, ImageSize src, std::uint8_t* pDst, int dstStep,
                  ImageSize dst, const ResizeFilterState* pState);

// Filters along rows: dstWidth outputs of each of height rows, output
// g Pdst + p = clamp((sum_k w_p[k] src[g Psrc + phaseIndex[p] - R + k] + 256) >> 9).
// The 34 common ratios take built-in 8-bit sets (kindFlag 1 Lanczos, else
// Hann) for whole blocks and the axis's weights for the rest. Source
// columns -(R + 1) .. G Psrc + R - 1 of every row must be readable.
void ownHorResizeFilter(const std::uint8_t* pSrc, std::uint8_t* pDst, int srcStep, int dstStep, int dstWidth,
                        int height, const ResizeFilterAxis* pAxis, int kindFlag);
// Filters along columns with the state's vertical axis: dstHeight rows of
// width columns. Source rows -(R + 1) .. G Psrc + R - 1 must be readable.
void ownVerResizeFilter(const std::uint8_t* pSrc, std::uint8_t* pDst, int srcStep, int dstStep, int width,
                        int dstHeight, const ResizeFilterState* pState);

// A built-in set: Pdst phases of slots * 8 int16 weights (sum 256) with
// their first taps; block outputs per step.
struct BuiltinSet {
  std::int16_t srcPeriod, phases, radius, slots, block;
  const std::int16_t* firstTap;
  const std::int16_t* lanczos;
  const std::int16_t* hann;
};
constexpr int kBuiltinSetCount = 34;
extern const BuiltinSet kBuiltinSets[kBuiltinSetCount];

}  // namespace ovk::image::resize::filter

#endif  // OVK_IMAGE_RESIZE_FILTER_FILTER_H
