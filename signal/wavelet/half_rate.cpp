// Half-rate filter states and their run functions.
#include "signal/wavelet/half_rate.h"

#include <algorithm>
#include <cstring>

#include <hwy/highway.h>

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

namespace hn = hwy::HWY_NAMESPACE;
using DF = hn::ScalableTag<float>;

// The kernel of the decimating filter: output i is the dot product of the
// taps with the n samples ending at src[2i], the even taps and the odd taps
// each summed in tap order by fused multiply-adds and the two sums added.
// Chunks of outputs split their samples once into even and odd runs on the
// stack, so every tap is one unaligned load per vector of outputs. Reads
// src[1 - n .. 2 (dstLen - 1)] only.
constexpr int64_t kChunk = 512;
constexpr int32_t kMaxSplitHalf = 256;

inline float down2One(const float* p, const float* h, int32_t n) {
  float even = 0.0f, odd = 0.0f;
  int32_t t = 0;
  for (; 2 * t + 1 < n; ++t) {
    even = __builtin_fmaf(h[2 * t], p[-2 * t], even);
    odd = __builtin_fmaf(h[2 * t + 1], p[-2 * t - 1], odd);
  }
  if (n & 1) even = __builtin_fmaf(h[n - 1], p[1 - n], even);
  return even + odd;
}

void convDown2Kernel(const float* src, float* dst, int32_t dstLen, const float* h, int32_t n) {
  const DF d;
  const int64_t lanes = static_cast<int64_t>(hn::Lanes(d));
  const int32_t half = (n - 1) / 2;  // H: even taps reach H samples back
  int64_t i = 0;
  if (half <= kMaxSplitHalf) {
    alignas(64) float ev[kChunk + kMaxSplitHalf + 1], od[kChunk + kMaxSplitHalf + 1];
    for (; i + 2 * lanes <= dstLen; i += kChunk) {
      const int64_t c = std::min<int64_t>(kChunk, (dstLen - i) / (2 * lanes) * (2 * lanes));
      // ev[r] = src[2 (i + r - H)], od[r] = src[2 (i + r - H) - 1]; for odd n
      // od[0] would lie one sample before the window and no tap reads it.
      const float* base = src + 2 * (i - half);
      for (int64_t r = 0; r < c + half; ++r) ev[r] = base[2 * r];
      od[0] = (n & 1) ? 0.0f : base[-1];
      for (int64_t r = 1; r < c + half; ++r) od[r] = base[2 * r - 1];
      for (int64_t j = 0; j < c; j += 2 * lanes) {
        auto e0 = hn::Zero(d), o0 = hn::Zero(d), e1 = hn::Zero(d), o1 = hn::Zero(d);
        const float* pe = ev + j + half;
        const float* po = od + j + half;
        int32_t t = 0;
        for (; 2 * t + 1 < n; ++t) {
          const auto he = hn::Set(d, h[2 * t]), ho = hn::Set(d, h[2 * t + 1]);
          e0 = hn::MulAdd(he, hn::LoadU(d, pe - t), e0);
          e1 = hn::MulAdd(he, hn::LoadU(d, pe - t + lanes), e1);
          o0 = hn::MulAdd(ho, hn::LoadU(d, po - t), o0);
          o1 = hn::MulAdd(ho, hn::LoadU(d, po - t + lanes), o1);
        }
        if (n & 1) {
          const auto he = hn::Set(d, h[n - 1]);
          e0 = hn::MulAdd(he, hn::LoadU(d, pe - t), e0);
          e1 = hn::MulAdd(he, hn::LoadU(d, pe - t + lanes), e1);
        }
        hn::StoreU(hn::Add(e0, o0), d, dst + i + j);
        hn::StoreU(hn::Add(e1, o1), d, dst + i + j + lanes);
      }
      if (c < kChunk) {
        i += c;
        break;
      }
    }
  }
  for (; i < dstLen; ++i) dst[i] = down2One(src + 2 * i, h, n);
}

// Output m of the upsampling filter for n >= 2 (j = m + phase): the even
// taps for even j, the odd taps for odd j, in tap order.
inline float up2Output(const float* src, const float* h, int32_t n, int64_t m, int32_t phase) {
  const int64_t j = m + phase;
  float s = 0.0f;
  for (int64_t k = j & 1; k < n; k += 2) s += h[k] * src[(j - k) >> 1];
  return s;
}

// Outputs [m, m + 2 lanes) from j = m + phase even: the even-j and odd-j
// outputs of samples q0 .. q0 + lanes - 1 as two vectors, interleaved.
inline void up2Block(const float* src, const float* h, int32_t n, int64_t q0, float* out) {
  const DF d;
  auto e = hn::Zero(d), o = hn::Zero(d);
  for (int32_t k = 0; k < n; k += 2) e = hn::Add(e, hn::Mul(hn::Set(d, h[k]), hn::LoadU(d, src + q0 - k / 2)));
  for (int32_t k = 1; k < n; k += 2) o = hn::Add(o, hn::Mul(hn::Set(d, h[k]), hn::LoadU(d, src + q0 - k / 2)));
  hn::StoreInterleaved2(e, o, d, out);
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
  const DF d;
  const int64_t lanes = static_cast<int64_t>(hn::Lanes(d));
  int64_t m = 0;
  auto single = [&](int64_t at) {
    const float v = up2Output(src, h, n, at, phase);
    if (kAdd) dst[at] = dst[at] + v;
    else dst[at] = v;
  };
  if (phase == 1 && dstLen > 0) single(m++);
  for (; m + 2 * lanes <= dstLen; m += 2 * lanes) {
    const int64_t q0 = (m + phase) >> 1;
    if (kAdd) {
      alignas(64) float tmp[2 * hn::MaxLanes(DF())];
      up2Block(src, h, n, q0, tmp);
      for (int64_t l = 0; l < 2 * lanes; ++l) dst[m + l] = dst[m + l] + tmp[l];
    } else {
      up2Block(src, h, n, q0, dst + m);
    }
  }
  for (; m < dstLen; ++m) single(m);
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
