// Float vectors times a float constant into 16-bit integers. The scaled form
// applies 2^-scaleFactor to the constant in single precision, rounds every
// product to nearest even (the rounding field is set for the call and put
// back) and clamps, a NaN product to 32767; the Low form converts in the
// caller's rounding mode, products outside the 32-bit range giving -32768.
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/frame/fpctl.h"

namespace ovk::arith {
namespace {

void ownsMulC_32f16s_Sfs(const float* s, float val, std::int16_t* d, int len, int sf) {
  if (sf != 0) {
    sf = sf < -127 ? -127 : (sf > 126 ? 126 : sf);
    const std::uint32_t bits = static_cast<std::uint32_t>(127 - sf) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    val = val * scale;
  }
  const std::uint32_t old = ps_get_ssx();
  const bool change = (old & kMxcsrRounding) != 0;
  if (change) loadMxcsr(old & ~kMxcsrRounding);
  // Rounded to an integral float under the nearest mode now in force, the
  // clamped product converts exactly.
  for (int i = 0; i < len; ++i) {
    float p = s[i] * val;
    p = p < 32767.0f ? p : 32767.0f;
    p = p > -32768.0f ? p : -32768.0f;
    d[i] = static_cast<std::int16_t>(static_cast<int>(std::nearbyint(p)));
  }
  if (change) loadMxcsr((ps_get_ssx() & ~kMxcsrRounding) | (old & kMxcsrRounding));
}

void ownsMulC_Low_32f16s(const float* s, float val, std::int16_t* d, int len) {
  for (int i = 0; i < len; ++i) {
    const int r = _mm_cvtss_si32(_mm_set_ss(s[i] * val));
    d[i] = static_cast<std::int16_t>(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
  }
}

StatusCode mulC32f16s(const float* s, float val, std::int16_t* d, int len, int sf) {
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  ownsMulC_32f16s_Sfs(s, val, d, len, sf);
  return StatusOk;
}

StatusCode mulCLow(const float* s, float val, std::int16_t* d, int len) {
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  ownsMulC_Low_32f16s(s, val, d, len);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::arith

extern "C" {
StatusCode ovksMulC_32f16s_Sfs(const float* pSrc, float val, int16_t* pDst, int len, int scaleFactor) { return ovk::arith::mulC32f16s(pSrc, val, pDst, len, scaleFactor); }
StatusCode ovksMulC_Low_32f16s(const float* pSrc, float val, int16_t* pDst, int len) { return ovk::arith::mulCLow(pSrc, val, pDst, len); }
}
