// Small services of the vision library: cache size for strip decisions, row
// alignment test and the scale-factor power-of-two table.
#ifndef OVK_VISION_FRAME_UTILS_H
#define OVK_VISION_FRAME_UTILS_H

#include <cstdint>

namespace ovk {

// 2^(128 - i) for i = 1..277; entry 0 is +infinity, entry 278 is 0.
extern const float (&intfTable)[279];

// Largest cache in bytes; 0 when the core's query stores nothing.
std::int32_t owncvGetCacheSize();

// 1 when any of rows[0..count-1] is not a multiple of 32, else 0.
std::int32_t owncvRowMatrAlErr_31(const void* const* rows, std::int32_t count);

// 2^-scaleFactor, with the factor clamped to [-128, 150].
float owncvGetScale_32s32f(std::int32_t scaleFactor);

}  // namespace ovk

#endif  // OVK_VISION_FRAME_UTILS_H
