// Float vectors times a float constant into 16-bit integers. The scaled form
// applies 2^-scaleFactor to the constant in single precision, rounds every
// product to nearest even whatever the caller's mode and clamps, a NaN
// product to 32767; the Low form converts in the
// caller's rounding mode, products outside the 32-bit range giving -32768.
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/frame/fpctl.h"
#include "signal/frame/unaligned.h"

namespace ovk::arith {
namespace {

// The clamps take a NaN product to 32767 (the vector minimum returns its
// second operand for a NaN); the rounding to nearest even is explicit, so
// the caller's rounding mode neither matters nor changes. The clamped,
// rounded value converts exactly by truncation; sixteen of them pack to 16
// bits with one saturating pack (exact here) and one lane permutation; the
// tail converts eight at a time. Where the caller's mode rounds to nearest
// and its inexact flag is set and masked, the conversion instruction rounds
// by itself: the same integers, and it can raise nothing more (the clamped
// lanes hold no NaN and nothing out of range, and an inexact result only
// sets the flag that is set). Both conversions are the instructions
// themselves: the vector library's adds a fix-up for lanes out of range,
// which the clamps leave none of.
template <bool kModeRounds>
void mulC32f16sLanes(const float* s, float val, std::int16_t* d, int len) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::Full256<float> df;
  const hn::Full256<std::int32_t> di;
  const hn::Full256<std::int16_t> dh;
  const hn::Rebind<std::int16_t, decltype(df)> dh8;
  constexpr int kLanes = 8;
  const auto v = hn::Set(df, val), hi = hn::Set(df, 32767.0f), lo = hn::Set(df, -32768.0f);
  auto clamped = [&](const float* x) { return hn::Max(hn::Min(hn::Mul(hn::LoadU(df, x), v), hi), lo); };
  auto rounded = [&](const float* x) { return hn::Round(clamped(x)); };
  auto ints = [&](const float* x) {
    if constexpr (kModeRounds) return hn::Vec256<std::int32_t>{_mm256_cvtps_epi32(clamped(x).raw)};
    else return hn::Vec256<std::int32_t>{_mm256_cvttps_epi32(rounded(x).raw)};
  };
  // The pack interleaves 64-bit groups of its operands: a0 b0 a1 b1.
  alignas(32) static constexpr std::int32_t kOrder[8] = {0, 1, 4, 5, 2, 3, 6, 7};
  const auto order = hn::SetTableIndices(di, kOrder);
  auto one = [&](const float* x, std::int16_t* z) {
    hn::StoreU(hn::DemoteTo(dh8, hn::ConvertTo(di, rounded(x))), dh8, z);
  };
  int i = 0;
  for (; i + 2 * kLanes <= len; i += 2 * kLanes) {
    const auto packed = hn::ReorderDemote2To(dh, ints(s + i), ints(s + i + kLanes));
    hn::StoreU(hn::BitCast(dh, hn::TableLookupLanes(hn::BitCast(di, packed), order)), dh, d + i);
  }
  for (; i + kLanes <= len; i += kLanes) one(s + i, d + i);
  if (i < len) {
    float x[kLanes] = {};
    std::int16_t z[kLanes];
    for (int k = 0; k < len - i; ++k) x[k] = load<float>(s + i + k);
    one(x, z);
    for (int k = 0; k < len - i; ++k) store<std::int16_t>(d + i + k, z[k]);
  }
}

// The scaled form applies 2^-sf to the constant in single precision.
void ownsMulC_32f16s_Sfs(const float* s, float val, std::int16_t* d, int len, int sf) {
  if (sf != 0) {
    sf = sf < -127 ? -127 : (sf > 126 ? 126 : sf);
    const std::uint32_t bits = static_cast<std::uint32_t>(127 - sf) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    val = val * scale;
  }
  constexpr std::uint32_t kSel = kMxcsrRounding | kMxcsrInexact | kMxcsrInexactMask;
  if ((ps_get_ssx() & kSel) == (kMxcsrInexact | kMxcsrInexactMask))
    mulC32f16sLanes<true>(s, val, d, len);
  else
    mulC32f16sLanes<false>(s, val, d, len);
}

void ownsMulC_Low_32f16s(const float* s, float val, std::int16_t* d, int len) {
  for (int i = 0; i < len; ++i) {
    const int r = _mm_cvtss_si32(_mm_set_ss(load<float>(s + i) * val));
    store<std::int16_t>(d + i, static_cast<std::int16_t>(r > 32767 ? 32767 : (r < -32768 ? -32768 : r)));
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
