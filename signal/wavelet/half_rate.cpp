// Half-rate filter states and their run functions.
#include "signal/wavelet/half_rate.h"

#include <cstring>

namespace ovk::wavelet {
namespace {

constexpr int32_t kHeader = 32;

inline int32_t tapBytes(int32_t n) { return (4 * n + 15) & ~15; }

template <class S>
void placeHeader(S* state, int32_t n) {
  uint8_t* base = reinterpret_cast<uint8_t*>(state);
  state->tapsLen = n;
  state->pTaps = reinterpret_cast<float*>(base + kHeader);
  state->pTapsTable = reinterpret_cast<float*>(base + kHeader + tapBytes(n));
}

// The kernel of the decimating filter: output i is the dot product of the
// taps with the n samples ending at src[2i].
void convDown2Kernel(const float* src, float* dst, int32_t dstLen, const float* h, int32_t n) {
  for (int64_t i = 0; i < dstLen; ++i) {
    const float* p = src + 2 * i;
    float a = 0.0f, b = 0.0f;
    int32_t k = n - 1;
    for (; k >= 1; k -= 2) {
      a += h[k] * p[-k];
      b += h[k - 1] * p[1 - k];
    }
    if (k == 0) a += h[0] * p[0];
    dst[i] = a + b;
  }
}

// Output m of the upsampling filter for n >= 2.
inline float up2Output(const float* src, const float* h, int32_t n, int64_t m, int32_t phase) {
  const int64_t j = m + phase;
  float s = 0.0f;
  for (int64_t k = j & 1; k < n; k += 2) s += h[k] * src[(j - k) >> 1];
  return s;
}

template <bool kAdd>
void up2Run(const Up2ConvState* state, const float* src, float* dst, int32_t dstLen, int32_t phase) {
  const int32_t n = state->tapsLen;
  const float* h = state->pTaps;
  if (n == 1) {
    const float h0 = h[0];
    for (int64_t m = 0; m < dstLen; ++m) {
      const bool at = ((m - phase) & 1) == 0 && m >= phase;
      if (kAdd) {
        if (at) dst[m] = __builtin_fmaf(h0, src[(m - phase) >> 1], dst[m]);
      } else {
        dst[m] = at ? h0 * src[(m - phase) >> 1] : 0.0f;
      }
    }
    return;
  }
  for (int64_t m = 0; m < dstLen; ++m) {
    const float v = up2Output(src, h, n, m, phase);
    if (kAdd) dst[m] = dst[m] + v;
    else dst[m] = v;
  }
}

}  // namespace

int32_t ownsConvDown2Init_32f_new(ConvDown2State* state, const float* taps, int32_t n) {
  const int32_t size = ((8 * n + 8) & ~15) + tapBytes(n) + kHeader;
  if (state) {
    placeHeader(state, n);
    ownsConvDown2SetFiltTaps_32f(state, taps);
  }
  return size;
}

void ownsConvDown2SetFiltTaps_32f(ConvDown2State* state, const float* taps) {
  const int32_t n = state->tapsLen;
  if (n < 1) return;
  std::memcpy(state->pTaps, taps, static_cast<size_t>(n) * sizeof(float));
  float* t = state->pTapsTable;
  int32_t g = 0;
  for (; n - 2 - 2 * g >= 0; ++g) {
    const float a = taps[n - 1 - 2 * g], b = taps[n - 2 - 2 * g];
    t[4 * g] = a, t[4 * g + 1] = b, t[4 * g + 2] = a, t[4 * g + 3] = b;
  }
  if (n & 1) t[4 * g] = taps[0], t[4 * g + 1] = 0.0f, t[4 * g + 2] = taps[0], t[4 * g + 3] = 0.0f;
}

int ownsConvDown2Check_32f(const ConvDown2State* state) {
  return state && state->pTaps && state->pTapsTable && state->tapsLen >= 1;
}

void ownsConvDown2_32f(const ConvDown2State* state, const float* src, float* dst, int32_t dstLen) {
  const int32_t n = state->tapsLen;
  if (n == 1) {
    const float h0 = state->pTaps[0];
    for (int64_t i = 0; i < dstLen; ++i) dst[i] = h0 * src[2 * i];
    return;
  }
  convDown2Kernel(src, dst, dstLen, state->pTaps, n);
}

int32_t ownsUp2ConvInit_32f_new(Up2ConvState* state, const float* taps, int32_t n) {
  const int32_t size = ((((16 * n + 16) | 16) - 1) & ~31) + tapBytes(n) + kHeader;
  if (state && n >= 1) {
    placeHeader(state, n);
    std::memcpy(state->pTaps, taps, static_cast<size_t>(n) * sizeof(float));
    float* t = state->pTapsTable;
    const int32_t e = n + (n & 1);
    for (int32_t q = 0; q < e; ++q) {
      const float v = q < n ? taps[n - 1 - q] : 0.0f;
      for (int l = 0; l < 4; ++l) t[4 * q + l] = v;
    }
  } else if (state) {
    placeHeader(state, n);
  }
  return size;
}

int ownsUp2ConvCheck_32f(const Up2ConvState* state) {
  return state && state->tapsLen >= 1 && state->pTaps && state->pTapsTable;
}

void ownsUp2Conv_32f(const Up2ConvState* state, const float* src, float* dst, int32_t dstLen, int32_t phase) {
  up2Run<false>(state, src, dst, dstLen, phase);
}
void ownsUp2ConvAdd_32f(const Up2ConvState* state, const float* src, float* dst, int32_t dstLen, int32_t phase) {
  up2Run<true>(state, src, dst, dstLen, phase);
}

}  // namespace ovk::wavelet
