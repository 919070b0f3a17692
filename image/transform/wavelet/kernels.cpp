// Column filter and three-channel row filters of the wavelet transforms.
#include "image/transform/wavelet/kernels.h"

#include <algorithm>
#include <cstring>

namespace ovk::image::wavelet {
namespace {

inline std::int32_t l16(std::int64_t bytes) { return std::int32_t((bytes + 15) & ~std::int64_t(15)); }

template <class S>
float* after(S* state) {
  return reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(state) + sizeof(S));
}

inline const float* rowBelow(const float* p, std::int64_t step, std::int64_t j) {
  return reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(p) + step * j);
}
inline float ldf(const float* p, std::int64_t i) {
  float v;
  std::memcpy(&v, p + i, 4);
  return v;
}

// Columns in blocks that stay in the first level cache while every tap's
// row is streamed over them; the sum of a column runs from the first row to
// the last. Source rows are caller memory read through unaligned copies.
constexpr std::int64_t kBlock = 512;

template <bool kAdd>
void columns(const ColumnsDPSState* s, const float* src, std::int32_t width, std::int32_t step, float* dst) {
  const std::int32_t n = s->count;
  const float* t = s->table;
  float acc[kBlock], row[kBlock];
  for (std::int64_t x0 = 0; x0 < width; x0 += kBlock) {
    const std::int64_t m = std::min<std::int64_t>(kBlock, width - x0);
    std::memcpy(row, rowBelow(src, step, 0) + x0, size_t(m) * 4);
    const float h0 = t[0];
    for (std::int64_t x = 0; x < m; ++x) acc[x] = h0 * row[x];
    for (std::int32_t j = 1; j < n; ++j) {
      std::memcpy(row, rowBelow(src, step, j) + x0, size_t(m) * 4);
      const float h = t[4 * j];
      for (std::int64_t x = 0; x < m; ++x) acc[x] = acc[x] + h * row[x];
    }
    if (kAdd) {
      for (std::int64_t x = 0; x < m; ++x) dst[x0 + x] = dst[x0 + x] + acc[x];
    } else {
      std::memcpy(dst + x0, acc, size_t(m) * 4);
    }
  }
}

// Upsampling of interleaved three-channel rows as two polyphase sums over
// the float stream: A(i) = sum over even k of h[k] src[i - k / 2] and
// B(i) = sum over odd k of h[k] src[i - (k - 1) / 2], per channel, each in
// ascending k. Phase 0 writes A(i), B(i) to outputs 2i, 2i + 1; phase 1
// writes B(i), A(i + 1).
constexpr std::int64_t kPairs = 256;

template <bool kAdd>
void up2C3(const Up2ConvC3State* s, const float* src, float* dst, std::int32_t dstLen, std::int32_t phase) {
  const std::int32_t n = s->len;
  const float* h = s->taps;
  float A[3 * (kPairs + 1)], Bv[3 * kPairs];
  for (std::int64_t i0 = 0; 2 * i0 < dstLen; i0 += kPairs) {
    const std::int64_t pairs = std::min<std::int64_t>(kPairs, (dstLen - 2 * i0 + 1) / 2);
    const std::int64_t outs = std::min<std::int64_t>(2 * pairs, dstLen - 2 * i0);
    // Only the sums the outputs use, so nothing past the reach is read.
    const std::int64_t na = 3 * (phase ? outs / 2 + 1 : pairs), nb = 3 * (phase ? pairs : outs / 2);
    const float* base = src + 3 * i0;
    // With phase 1 the first even-tap sum feeds no output: it would read the
    // pixel before the source row, so it is not formed.
    const std::int64_t a0 = phase ? 3 : 0;
    for (std::int64_t f = 0; f < na; ++f) A[f] = 0.0f;
    for (std::int64_t f = 0; f < nb; ++f) Bv[f] = 0.0f;
    for (std::int32_t k = 0; k < n; k += 2) {
      const float t = h[k];
      const float* p = base - 3 * (k / 2);
      for (std::int64_t f = a0; f < na; ++f) A[f] = A[f] + t * p[f];
    }
    for (std::int32_t k = 1; k < n; k += 2) {
      const float t = h[k];
      const float* p = base - 3 * ((k - 1) / 2);
      for (std::int64_t f = 0; f < nb; ++f) Bv[f] = Bv[f] + t * p[f];
    }
    const float* even = phase ? Bv : A;
    const float* odd = phase ? A + 3 : Bv;
    float* o = dst + 3 * 2 * i0;
    for (std::int64_t m = 0; m < outs; ++m) {
      const float* v = (m & 1 ? odd : even) + 3 * (m >> 1);
      for (int c = 0; c < 3; ++c) {
        if (kAdd)
          o[3 * m + c] = o[3 * m + c] + v[c];
        else
          o[3 * m + c] = v[c];
      }
    }
  }
}

}  // namespace

std::int32_t owniColumnsDPSInit_32f_new(ColumnsDPSState* state, const float* taps, std::int32_t len) {
  if (state) {
    state->table = after(state);
    state->count = len;
    for (std::int32_t j = 0; j < len; ++j)
      for (int l = 0; l < 4; ++l) state->table[4 * j + l] = taps[len - 1 - j];
  }
  return 16 * len + 16;
}

std::int32_t owniColumnsDPSInitEven_32f_new(ColumnsDPSState* state, const float* taps, std::int32_t len) {
  const std::int32_t ne = (len + 1) / 2, m = 2 * (ne - 1);
  if (state) {
    state->table = after(state);
    state->count = ne;
    for (std::int32_t j = 0; j < ne; ++j)
      for (int l = 0; l < 4; ++l) state->table[4 * j + l] = taps[m - 2 * j];
  }
  return 16 * ne + 16;
}

int owniColumnsDPSCheck_32f(const ColumnsDPSState* s) { return s && s->table && s->count >= 1; }

void owniColumnsDPS_32f(const ColumnsDPSState* s, const float* src, std::int32_t width, std::int32_t step, float* dst) {
  columns<false>(s, src, width, step, dst);
}
void owniColumnsDPSAdd_32f(const ColumnsDPSState* s, const float* src, std::int32_t width, std::int32_t step,
                           float* dst) {
  columns<true>(s, src, width, step, dst);
}

std::int32_t owniConvDown2Init_32f_C3_new(ConvDown2C3State* state, const float* taps, std::int32_t len) {
  if (state) {
    state->table = after(state);
    state->len = len;
    for (std::int32_t j = 0; j < len; ++j) state->table[j] = taps[len - 1 - j];
  }
  return l16(12 * std::int64_t(len)) + 16;
}

int owniConvDown2Check_32f_C3(const ConvDown2C3State* s) { return s && s->table && s->len >= 1; }

void owniConvDown2_32f_C3(const ConvDown2C3State* s, const float* src, float* dst, std::int32_t dstLen) {
  const std::int32_t n = s->len;
  if (dstLen <= 0) return;
  if (n <= 0) {
    std::fill(dst, dst + 3 * std::int64_t(dstLen), 0.0f);
    return;
  }
  // table[j] = h[n - 1 - j] against the samples from 2i - n + 1 up to 2i.
  const float* t = s->table;
  for (std::int64_t i = 0; i < dstLen; ++i) {
    const float* p = src + 3 * (2 * i - n + 1);
    float a0 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    for (std::int32_t j = 0; j < n; ++j) {
      a0 = a0 + t[j] * p[3 * j];
      a1 = a1 + t[j] * p[3 * j + 1];
      a2 = a2 + t[j] * p[3 * j + 2];
    }
    dst[3 * i] = a0, dst[3 * i + 1] = a1, dst[3 * i + 2] = a2;
  }
}

std::int32_t owniUp2ConvInit_32f_C3_new(Up2ConvC3State* state, const float* taps, std::int32_t len) {
  const std::int32_t ne = (len + 1) / 2, no = len / 2;
  if (state) {
    float* base = after(state);
    state->len = len;
    state->taps = base;
    state->even = base + l16(4 * std::int64_t(len)) / 4;
    state->ne = ne;
    state->odd = no ? state->even + l16(4 * std::int64_t(ne)) / 4 : nullptr;
    state->no = no;
    std::memcpy(state->taps, taps, size_t(len) * 4);
    for (std::int32_t i = 0; i < ne; ++i) state->even[i] = taps[2 * (ne - 1 - i)];
    for (std::int32_t i = 0; i < no; ++i) state->odd[i] = taps[2 * (no - 1 - i) + 1];
  }
  return 48 + l16(4 * std::int64_t(len)) + l16(4 * std::int64_t(ne)) + l16(4 * std::int64_t(no));
}

int owniUp2ConvCheck_32f_C3(const Up2ConvC3State* s) {
  return s && s->len >= 1 && s->even && s->ne >= 1 && (!s->odd || s->no >= 1);
}

void owniUp2Conv_32f_C3(const Up2ConvC3State* s, const float* src, float* dst, std::int32_t dstLen,
                        std::int32_t phase) {
  up2C3<false>(s, src, dst, dstLen, phase);
}
void owniUp2ConvAdd_32f_C3(const Up2ConvC3State* s, const float* src, float* dst, std::int32_t dstLen,
                           std::int32_t phase) {
  up2C3<true>(s, src, dst, dstLen, phase);
}

}  // namespace ovk::image::wavelet
