// Sum entries. The 32-bit-length float forms widen their length and continue
// in the 64-bit-length form, which makes every check.
#include <algorithm>

#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/sum.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

StatusCode sum16s32s(const int16_t* x, int len, int32_t* sum, int sf) {
  if (const StatusCode st = checkVec(len, x, sum)) return st;
  storeAt(sum, 0, ownovksSum_16s32s_Sfs(x, len, sf));
  return StatusOk;
}

StatusCode sum16s(const int16_t* x, int len, int16_t* sum, int sf) {
  if (const StatusCode st = checkVec(len, x, sum)) return st;
  int32_t wide;
  sum16s32s(x, len, &wide, sf);
  storeAt(sum, 0, static_cast<int16_t>(std::clamp<int32_t>(wide, INT16_MIN, INT16_MAX)));
  return StatusOk;
}

StatusCode sum16sc32sc(const Complex16s* x, int len, Complex32s* sum, int sf) {
  if (const StatusCode st = checkVec(len, x, sum)) return st;
  ownovksSum_16sc32sc_Sfs(x, len, sum, sf);
  return StatusOk;
}

StatusCode sum16sc(const Complex16s* x, int len, Complex16s* sum, int sf) {
  if (const StatusCode st = checkVec(len, x, sum)) return st;
  Complex32s wide;
  sum16sc32sc(x, len, &wide, sf);
  storeParts(sum, static_cast<int16_t>(std::clamp<int32_t>(wide.re, INT16_MIN, INT16_MAX)), static_cast<int16_t>(std::clamp<int32_t>(wide.im, INT16_MIN, INT16_MAX)));
  return StatusOk;
}

StatusCode sum32s(const int32_t* x, int len, int32_t* sum, int sf) {
  if (const StatusCode st = checkVec(len, x, sum)) return st;
  storeAt(sum, 0, ownsSum_32s_Sfs(x, len, sf));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk;

extern "C" {

OVK_API StatusCode ovksSum_32f(const float* src, int len, float* sum, AlgorithmHint hint) { return ownsSumCommon_32f_L(src, len, sum, hint); }
OVK_API StatusCode ovksSum_32f_L(const float* src, int64_t len, float* sum, AlgorithmHint hint) { return ownsSumCommon_32f_L(src, len, sum, hint); }
OVK_API StatusCode ovksSum_64f(const double* src, int len, double* sum) { return ownsSumCommon_64f_L(src, len, sum); }
OVK_API StatusCode ovksSum_64f_L(const double* src, int64_t len, double* sum) { return ownsSumCommon_64f_L(src, len, sum); }
OVK_API StatusCode ovksSum_32fc(const Complex32f* src, int len, Complex32f* sum, AlgorithmHint hint) { return ownsSumCommon_32fc_L(src, len, sum, hint); }
OVK_API StatusCode ovksSum_32fc_L(const Complex32f* src, int64_t len, Complex32f* sum, AlgorithmHint hint) { return ownsSumCommon_32fc_L(src, len, sum, hint); }
OVK_API StatusCode ovksSum_64fc(const Complex64f* src, int len, Complex64f* sum) { return ownsSumCommon_64fc_L(src, len, sum); }
OVK_API StatusCode ovksSum_64fc_L(const Complex64f* src, int64_t len, Complex64f* sum) { return ownsSumCommon_64fc_L(src, len, sum); }
OVK_API StatusCode ovksSum_16s32s_Sfs(const int16_t* src, int len, int32_t* sum, int scaleFactor) { return stats::sum16s32s(src, len, sum, scaleFactor); }
OVK_API StatusCode ovksSum_16s_Sfs(const int16_t* src, int len, int16_t* sum, int scaleFactor) { return stats::sum16s(src, len, sum, scaleFactor); }
OVK_API StatusCode ovksSum_16sc32sc_Sfs(const Complex16s* src, int len, Complex32s* sum, int scaleFactor) { return stats::sum16sc32sc(src, len, sum, scaleFactor); }
OVK_API StatusCode ovksSum_16sc_Sfs(const Complex16s* src, int len, Complex16s* sum, int scaleFactor) { return stats::sum16sc(src, len, sum, scaleFactor); }
OVK_API StatusCode ovksSum_32s_Sfs(const int32_t* src, int len, int32_t* sum, int scaleFactor) { return stats::sum32s(src, len, sum, scaleFactor); }

}  // extern "C"
