// A stretch of the linear convolution of the taps x with a sequence y seen
// through a biased pointer: dst[n] = sum over k of x[k] y[n - k], taking only
// the terms with -bias <= n - k <= len2 - bias - 1. Blocks of outputs whose
// terms all lie inside y run as vectors of fused multiply-adds over the taps;
// the outputs at the edges sum their clamped tap range one by one.
#include <cstdint>

#include <hwy/highway.h>

#include "signal/conv/conv.h"

namespace ovk::conv {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Output n's tap range [kLo, kHi] (empty when kLo > kHi).
struct TapRange {
  std::int64_t lo, hi;
};
inline TapRange tapsOf(std::int64_t n, int len1, int len2, int bias) {
  const std::int64_t lo = n + bias - len2 + 1;
  const std::int64_t hi = n + bias;
  return {lo > 0 ? lo : 0, hi < len1 - 1 ? hi : len1 - 1};
}

inline float edgeOutput(const float* x, const float* y, std::int64_t n, TapRange r) {
  float acc = 0.0f;
  for (std::int64_t k = r.lo; k <= r.hi; ++k) acc = __builtin_fmaf(x[k], y[n - k], acc);
  return acc;
}

// Outputs [n0, n1) all take every tap: vectors of outputs, four in flight.
void completeBlock(const float* x, int len1, const float* y, float* dst, std::int64_t n0, std::int64_t n1) {
  const hn::ScalableTag<float> d;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(d));
  std::int64_t n = n0;
  for (; n + 4 * L <= n1; n += 4 * L) {
    auto a0 = hn::Zero(d), a1 = hn::Zero(d), a2 = hn::Zero(d), a3 = hn::Zero(d);
    for (int k = 0; k < len1; ++k) {
      const auto t = hn::Set(d, x[k]);
      const float* p = y + n - k;
      a0 = hn::MulAdd(t, hn::LoadU(d, p), a0);
      a1 = hn::MulAdd(t, hn::LoadU(d, p + L), a1);
      a2 = hn::MulAdd(t, hn::LoadU(d, p + 2 * L), a2);
      a3 = hn::MulAdd(t, hn::LoadU(d, p + 3 * L), a3);
    }
    hn::StoreU(a0, d, dst + n);
    hn::StoreU(a1, d, dst + n + L);
    hn::StoreU(a2, d, dst + n + 2 * L);
    hn::StoreU(a3, d, dst + n + 3 * L);
  }
  for (; n + L <= n1; n += L) {
    auto a = hn::Zero(d);
    for (int k = 0; k < len1; ++k) a = hn::MulAdd(hn::Set(d, x[k]), hn::LoadU(d, y + n - k), a);
    hn::StoreU(a, d, dst + n);
  }
  for (; n < n1; ++n) dst[n] = edgeOutput(x, y, n, {0, len1 - 1});
}

// True when the byte ranges [a0, a1) and [b0, b1) share a byte.
inline bool overlaps(const void* a0, const void* a1, const void* b0, const void* b1) {
  const auto pa0 = reinterpret_cast<std::uintptr_t>(a0), pa1 = reinterpret_cast<std::uintptr_t>(a1);
  const auto pb0 = reinterpret_cast<std::uintptr_t>(b0), pb1 = reinterpret_cast<std::uintptr_t>(b1);
  return pa0 < pb1 && pb0 < pa1;
}

}  // namespace

StatusCode convBiased(const float* x, int len1, const float* y, int len2, float* dst, int dstLen, int bias) {
  if (!x || !y || !dst) return StatusNullPointer;
  if (len1 < 1 || len2 < 1 || dstLen < 1) return StatusBadSize;
  // Indices of y that any output reads.
  std::int64_t yLo = std::int64_t{1} - len1, yHi = std::int64_t{dstLen} - 1;
  if (yLo < -std::int64_t{bias}) yLo = -std::int64_t{bias};
  if (yHi > std::int64_t{len2} - bias - 1) yHi = std::int64_t{len2} - bias - 1;
  const bool aliased = overlaps(dst, dst + dstLen, x, x + len1) ||
                       (yLo <= yHi && overlaps(dst, dst + dstLen, y + yLo, y + yHi + 1));
  if (aliased) {
    // Output after output, each complete before it is stored.
    for (std::int64_t n = 0; n < dstLen; ++n) dst[n] = edgeOutput(x, y, n, tapsOf(n, len1, len2, bias));
    return StatusOk;
  }
  // Outputs with every tap inside y: n + bias >= len1 - 1 and n + bias <= len2 - 1.
  std::int64_t c0 = std::int64_t{len1} - 1 - bias, c1 = std::int64_t{len2} - bias;
  if (c0 < 0) c0 = 0;
  if (c1 > dstLen) c1 = dstLen;
  if (c0 >= c1) c0 = c1 = dstLen;
  for (std::int64_t n = 0; n < c0; ++n) dst[n] = edgeOutput(x, y, n, tapsOf(n, len1, len2, bias));
  if (c0 < c1) completeBlock(x, len1, y, dst, c0, c1);
  for (std::int64_t n = c1; n < dstLen; ++n) dst[n] = edgeOutput(x, y, n, tapsOf(n, len1, len2, bias));
  return StatusOk;
}

}  // namespace ovk::conv
