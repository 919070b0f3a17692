// Clipping-threshold entries. The CmpOp forms accept only CmpLess (LT: raise
// elements below the level) and CmpGreater (GT: lower elements above it).
#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/threshold.h"

namespace ovk::stats {
namespace {

// The direction is a template argument, so the kernel is picked at compile time. The level is not
// range-checked: real elements are signed, so a negative level is as valid as a positive one. With
// level 10, the elements 3, 10, 12 become 10, 10, 12 for LT and 3, 10, 10 for GT.
template <bool kGreater, class T>
StatusCode clip(const T* src, T* dst, int len, T level) {
  // Any non-zero status leaves here, before the kernel has touched dst.
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  ownsThreshClip<kGreater>(src, dst, len, level);
  return StatusOk;
}

// In place: 16s and 64f rewrite every element through the copy kernel; 32s
// and 32f store only the elements that change.
template <bool kGreater, class T>
StatusCode clipI(T* x, int len, T level) {
  if (const StatusCode st = checkVec(len, x)) return st;
  // The element size stands for the type: 4 bytes selects 32s and 32f, while 2-byte 16s and 8-byte
  // 64f take the other branch. Another 4-byte type would go to the masked kernel too. Being if
  // constexpr, the branch not taken is never instantiated for that type.
  if constexpr (sizeof(T) == 4)
    ownsThreshClipMasked_I<kGreater>(x, len, level);
  else
    ownsThreshClip<kGreater>(x, x, len, level);
  return StatusOk;
}

// Turns the run-time operator into the compile-time direction of clip.
template <class T>
StatusCode clipOp(const T* src, T* dst, int len, T level, CmpOp op) {
  // Tested ahead of the operator, so a call with both a bad vector and a bad operator reports the
  // vector. clip repeats the test on the same arguments.
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  // The select below treats everything but CmpGreater as LT, so without this test an equality
  // operator would silently clip from below.
  if (op != CmpLess && op != CmpGreater) return StatusBadArgument;
  return op == CmpGreater ? clip<true>(src, dst, len, level) : clip<false>(src, dst, len, level);
}

// In-place twin of clipOp. It goes through clipI rather than clip(x, x), so 32f reaches the masked
// kernel here as well.
template <class T>
StatusCode clipOpI(T* x, int len, T level, CmpOp op) {
  if (const StatusCode st = checkVec(len, x)) return st;
  if (op != CmpLess && op != CmpGreater) return StatusBadArgument;
  return op == CmpGreater ? clipI<true>(x, len, level) : clipI<false>(x, len, level);
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

// The operator forms cover 16s, 32f and 64f; 32s is reached through the LT and GT entries.
OVK_API StatusCode ovksThreshold_16s(const int16_t* src, int16_t* dst, int len, int16_t level, CmpOp relOp) { return clipOp(src, dst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_32f(const float* src, float* dst, int len, float level, CmpOp relOp) { return clipOp(src, dst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_64f(const double* src, double* dst, int len, double level, CmpOp relOp) { return clipOp(src, dst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_16s_I(int16_t* srcDst, int len, int16_t level, CmpOp relOp) { return clipOpI(srcDst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_32f_I(float* srcDst, int len, float level, CmpOp relOp) { return clipOpI(srcDst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_64f_I(double* srcDst, int len, double level, CmpOp relOp) { return clipOpI(srcDst, len, level, relOp); }

// With the direction fixed by the name, these entries skip the operator test.
OVK_API StatusCode ovksThreshold_LT_16s(const int16_t* src, int16_t* dst, int len, int16_t level) { return clip<false>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LT_32s(const int32_t* src, int32_t* dst, int len, int32_t level) { return clip<false>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LT_32f(const float* src, float* dst, int len, float level) { return clip<false>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LT_64f(const double* src, double* dst, int len, double level) { return clip<false>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LT_16s_I(int16_t* srcDst, int len, int16_t level) { return clipI<false>(srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LT_32s_I(int32_t* srcDst, int len, int32_t level) { return clipI<false>(srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LT_32f_I(float* srcDst, int len, float level) { return clipI<false>(srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LT_64f_I(double* srcDst, int len, double level) { return clipI<false>(srcDst, len, level); }

// Same pairing as the LT group: two-pointer entries use clip, the _I entries use clipI.
OVK_API StatusCode ovksThreshold_GT_16s(const int16_t* src, int16_t* dst, int len, int16_t level) { return clip<true>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GT_32s(const int32_t* src, int32_t* dst, int len, int32_t level) { return clip<true>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GT_32f(const float* src, float* dst, int len, float level) { return clip<true>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GT_64f(const double* src, double* dst, int len, double level) { return clip<true>(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GT_16s_I(int16_t* srcDst, int len, int16_t level) { return clipI<true>(srcDst, len, level); }
OVK_API StatusCode ovksThreshold_GT_32s_I(int32_t* srcDst, int len, int32_t level) { return clipI<true>(srcDst, len, level); }
OVK_API StatusCode ovksThreshold_GT_32f_I(float* srcDst, int len, float level) { return clipI<true>(srcDst, len, level); }
OVK_API StatusCode ovksThreshold_GT_64f_I(double* srcDst, int len, double level) { return clipI<true>(srcDst, len, level); }

}  // extern "C"
