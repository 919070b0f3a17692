// Layer-up: enlargement by the pyramid rate with a normalised splat of a
// symmetric kernel, or the fixed 1 4 6 4 1 enlargement at rate 2.
//
// The splat places source sample i at destination coordinate i * rate and
// spreads it over the destination indices within half a kernel, weights
// interpolated linearly between taps; each destination value is the
// weighted sum divided by the weights that reach it. Rows first into a row
// buffer (one row per bordered source row), then columns. The source is
// read through border indices: mirrored without the edge pixel on the left
// and at the top, with the edge pixel repeated on the right and at the
// bottom.
#ifndef OVK_VISION_PYRAMID_UP_H
#define OVK_VISION_PYRAMID_UP_H

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "vision/pyramid/down.h"

// Enlarges an image by a rate above 1 and up to 10, using a state that layerUpBuild lays out in
// one caller block. The size query gives the block's size; Init writes the record, the taps and
// the start of a scratch area; layerUp checks its arguments against that record and then runs
// upFixed or upGeneral. Either path can write partial sums to the scratch area, so one state must
// not serve two calls at the same time. The record holds absolute pointers into the block, so the
// block must not be moved after Init.
struct PyramidLayerUpState {
  void* taps;
  void* work;
  std::int32_t kernelSize;
  std::int32_t dataType;
  // Region given to Init: the largest destination layerUp accepts, not the source size.
  std::int64_t width;
  std::int64_t height;
  std::int32_t interpolation;
  float rate;
  // Set when an integer Init receives exactly 1 4 6 4 1; float states leave it 0 and layerUp
  // compares their taps instead.
  std::uint8_t gaussianFlag;
  std::uint8_t channels;
};

namespace ovk::vision::pyramid {

static_assert(sizeof(PyramidLayerUpState) <= 72);

// Tap is the type of the caller's kernel and of the stored taps. Init records kCode and layerUp
// compares it, so a state built for one pixel type is refused by the others.
template <class T>
struct UpTraits;
template <>
struct UpTraits<std::uint8_t> {
  using Tap = std::int16_t;
  static constexpr std::int32_t kCode = 1;
};
template <>
struct UpTraits<std::uint16_t> {
  using Tap = std::int16_t;
  static constexpr std::int32_t kCode = 5;
};
template <>
struct UpTraits<float> {
  using Tap = float;
  static constexpr std::int32_t kCode = 13;
};

template <class T, int C, bool kWide>
inline std::int64_t upStateBytes(std::int64_t w, std::int64_t h, std::int64_t k) {
  const std::int64_t b = kWide ? 320 : 304;
  // p is the destination area widened by half a kernel on every side, m the longer widened side.
  // For 8x6, k = 5 and one 8-bit channel, p = 120 and m = 12, and the 32-bit form asks for 304 +
  // 20 + 1200 + 192 = 1716 bytes.
  const std::int64_t p = (w + k - 1) * (h + k - 1), m = max64(w, h) + k - 1;
  if constexpr (std::is_same_v<T, std::uint8_t>) return b + 4 * k + 10 * C * p + 16 * C * m;
  if constexpr (std::is_same_v<T, std::uint16_t>) return b + 4 * k + 9 * C * p + 16 * C * m;
  return b + 8 * k + 12 * C * p + 8 * C * m;
}

// Builder of both modes: size query (state null) or Init.
template <class T, int C, bool kWide, class Size, class Count>
StatusCode layerUpBuild(PyramidLayerUpState** state, Size roi, const typename UpTraits<T>::Tap* kernel, std::int32_t k,
                        std::int32_t mode, Count* stateSize, std::uint8_t* memory, bool isInit, float rate) {
  using Tap = typename UpTraits<T>::Tap;
  // Region, rate and kernel length are tested before the pointers in both modes, so a bad size is
  // reported even when pointers are null.
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (badRate(rate) || k < 3 || k % 2 == 0) return StatusBadArgument;
  if (!isInit) {
    if (stateSize == nullptr) return StatusNullPointer;
    const std::int64_t bytes = upStateBytes<T, C, kWide>(roi.width, roi.height, k);
    if constexpr (!kWide) {
      if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
    }
    *stateSize = static_cast<Count>(bytes);
    return StatusOk;
  }
  if (state == nullptr || kernel == nullptr || memory == nullptr) return StatusNullPointer;
  if (mode != InterpLinear) return StatusBadArgument;
  // The state may sit at any alignment: it is built here and copied there.
  PyramidLayerUpState head{};
  PyramidLayerUpState* st = &head;
  st->kernelSize = k;
  st->dataType = UpTraits<T>::kCode;
  st->width = roi.width;
  st->height = roi.height;
  st->interpolation = InterpLinear;
  st->rate = rate;
  st->gaussianFlag = 0;
  st->channels = C;
  Tap* taps = reinterpret_cast<Tap*>(alignUp(memory + sizeof(PyramidLayerUpState), 32));
  st->taps = taps;
  const std::int32_t h = k / 2;
  bool asym = false;
  if constexpr (std::is_same_v<T, float>) {
    // Division by the mirrored sum turns 1 4 6 4 1 into 0.0625 0.25 0.375 0.25 0.0625, the exact
    // values layerUp looks for.
    asym = storeTaps<float>(kernel, k, taps);
  } else {
    // The raw taps are compared: 2 8 12 8 2 normalises to the same values but leaves the flag
    // clear and goes through the splat.
    if (k == 5 && kernel[0] == 1 && kernel[1] == 4 && kernel[2] == 6 && kernel[3] == 4 && kernel[4] == 1)
      st->gaussianFlag = 1;
    // s becomes four times the sum of the kernel with its left half mirrored: 1 4 6 4 1 gives 24 +
    // 8 + 32 = 64.
    float s = 4.0f * static_cast<float>(kernel[h]);
    for (std::int32_t j = 0; j < h; ++j) s += 8.0f * static_cast<float>(kernel[j]);
    for (std::int32_t j = 0; j < h; ++j) asym |= kernel[h - 1 - j] != kernel[h + 1 + j];
    // Takes a tap on a 16384 scale, keeps its low 16 bits and halves it, which leaves 8192
    // standing for 1.0. A value past 32767 wraps instead of saturating.
    auto a = [](float v) {
      const std::int32_t t = truncSat<std::int32_t>(v);
      return static_cast<std::int16_t>(static_cast<std::int16_t>(static_cast<std::uint16_t>(t)) >> 1);
    };
    if (s != 0.0f) {
      const float r = 1.0f / s;
      // With centre 6 and s = 64, 196608 / 32 + 0.5 truncates to 6144 and halves to 3072. The
      // outer taps come out as 512 and 2048, so the five add up to 8192.
      taps[h] = a((4.0f * static_cast<float>(kernel[h]) * 8192.0f) / (s * 0.5f) + 0.5f);
      for (std::int32_t j = 0; j < h; ++j)
        taps[j] = taps[k - 1 - j] = a(std::fma(r, 4.0f * static_cast<float>(kernel[j]) * 16384.0f, 0.5f));
    } else {
      // A zero sum cannot be divided by, so the taps keep their given values, still mirrored from
      // the left.
      for (std::int32_t j = 0; j <= h; ++j) taps[j] = taps[k - 1 - j] = kernel[j];
    }
  }
  st->work = alignUp(reinterpret_cast<std::uint8_t*>(taps + k), 32);
  // The failing returns all come before the first write, so a refused Init leaves the block and
  // *state untouched.
  std::memcpy(memory, &head, sizeof head);
  *state = reinterpret_cast<PyramidLayerUpState*>(memory);
  // The asymmetry status is a notice: the state is complete, built from the centre and left half
  // alone.
  return asym ? StatusKernelNotSymmetric : StatusOk;
}

// Border index of the layer-up source: left and top mirror without the edge
// pixel, right and bottom with it, folding again where a border is wider.
inline std::int64_t upBorder(std::int64_t x, std::int64_t n) {
  if (x >= 0 && x < n) return x;
  // Mirroring without the edge pixel has period 2n - 2, which is zero for a single pixel, so that
  // case is answered first.
  if (n == 1) return 0;
  if (x < 0) return mirrorIndex(x, n);
  // The right side has period 2n because the edge repeats: for n = 4, x = 4, 5, 7, 8 map to 3, 2,
  // 0, 0.
  std::int64_t m = x % (2 * n);
  return m < n ? m : 2 * n - 1 - m;
}

template <class T>
inline const T* upRow(const T* base, std::int64_t step, std::int64_t y) {
  // step counts bytes, not elements, hence the detour through a byte pointer.
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(base) + y * step);
}
template <class T>
inline T* upRowW(T* base, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(base) + y * step);
}

// ---- Fixed 1 4 6 4 1 enlargement by two.
// Three-term float sum: six times the centre plus the two neighbours, fused
// in the 64-bit-size form.
template <bool kWide>
inline float three(float l, float c, float r) {
  // The fused form rounds once less, so the two size forms can differ in the last bits.
  if constexpr (kWide) return std::fma(6.0f, c, l) + r;
  return (6.0f * c + l) + r;
}

// Expansion of one line position: even positions weigh (1, 6, 1), odd ones
// (4, 4); before the line reads s[1], after it s[n - 1].
template <class V, bool kWide, class Get>
inline V expand(Get s, std::int64_t pos, std::int64_t n) {
  // Two positions share source index k. With n = 3, position 0 gives s1 + 6 s0 + s1 and position 5
  // gives 4 s2 + 4 s2; the weights add up to 8 in both cases.
  const std::int64_t k = pos >> 1;
  const std::int64_t l = k == 0 ? (n > 1 ? 1 : 0) : k - 1, r = k + 1 < n ? k + 1 : n - 1;
  if constexpr (std::is_same_v<V, std::int32_t>) {
    return (pos & 1) ? 4 * s(k) + 4 * s(r) : s(l) + 6 * s(k) + s(r);
  } else {
    return (pos & 1) ? 4.0f * s(k) + 4.0f * s(r) : three<kWide>(s(l), s(k), s(r));
  }
}

template <class T, int C, bool kWide>
void upFixed(const T* src, std::int64_t srcStep, std::int64_t sw, std::int64_t sh, T* dst, std::int64_t dstStep,
             std::int64_t dw, std::int64_t dh, void* work) {
  if constexpr (std::is_same_v<T, float>) {
    // A single line is expanded along its length only, so the scale is 1/8 instead of 1/64, and
    // the result is written twice across the other direction.
    if (sh == 1 || sw == 1) {
      // One row or one column: the line's own expansion, scaled.
      const bool row = sh == 1;
      const std::int64_t n = row ? sw : sh;
      for (int ch = 0; ch < C; ++ch) {
        auto s = [&](std::int64_t i) {
          return row ? ovk::load<T>(src + (i * C + ch)) : ovk::load<T>(upRow(src, srcStep, i) + ch);
        };
        for (std::int64_t pos = 0; pos < 2 * n; ++pos) {
          const std::int64_t k = pos >> 1;
          float v;
          if (pos & 1) {
            // The last odd position has no right neighbour and copies the last sample.
            v = k + 1 < n ? (s(k) + s(k + 1)) * 0.5f : s(k);
          } else {
            v = expand<float, kWide>(s, pos, n) * 0.125f;
          }
          if (row) {
            ovk::store<T>(upRowW(dst, dstStep, 0) + pos * C + ch, v);
            if (dh > 1) ovk::store<T>(upRowW(dst, dstStep, 1) + pos * C + ch, v);
          } else {
            ovk::store<T>(upRowW(dst, dstStep, pos) + ch, v);
            ovk::store<T>(upRowW(dst, dstStep, pos) + C + ch, v);
          }
        }
      }
      return;
    }
  }
  (void)dh;
  (void)dw;
  // Each source row is expanded once into a ring of three rows in the work
  // area; destination row pairs combine three expanded rows.
  using E = std::conditional_t<std::is_same_v<T, float>, float, std::int32_t>;
  // layerUp comes here only at rate 2 with even destination extents, and the allowed range 2n - 1
  // to 2n then leaves just 2n. That is why the loops derive the output size from sw and sh.
  const std::int64_t len = 2 * sw * C, pitch = roundUp(len, 16);
  E* ring = reinterpret_cast<E*>(alignUp(static_cast<std::uint8_t*>(work), 32));
  auto expandRow = [&](std::int64_t y, E* out) {
    const T* s = upRow(src, srcStep, y);
    auto pair = [&](std::int64_t k, std::int64_t l, std::int64_t r) {
      for (int ch = 0; ch < C; ++ch) {
        const E a = static_cast<E>(ovk::load<T>(s + (l * C + ch))), b = static_cast<E>(ovk::load<T>(s + (k * C + ch))),
                c = static_cast<E>(ovk::load<T>(s + (r * C + ch)));
        if constexpr (std::is_same_v<E, float>) {
          out[2 * k * C + ch] = three<kWide>(a, b, c);
          out[(2 * k + 1) * C + ch] = 4.0f * b + 4.0f * c;
        } else {
          out[2 * k * C + ch] = a + 6 * b + c;
          out[(2 * k + 1) * C + ch] = 4 * b + 4 * c;
        }
      }
    };
    // Left border: both neighbours of pixel 0 are pixel 1, or pixel 0 itself in a one-pixel row.
    pair(0, sw > 1 ? 1 : 0, sw > 1 ? 1 : 0);
    for (std::int64_t k = 1; k + 1 < sw; ++k) pair(k, k - 1, k + 1);
    // Right border: the last pixel stands in for its own right neighbour.
    if (sw > 1) pair(sw - 1, sw - 2, sw - 1);
  };
  std::int64_t next = 0;
  for (std::int64_t i = 0; i < sh; ++i) {
    // Rows follow the same border rule as columns: mirrored at the top, repeated at the bottom.
    const std::int64_t rl = i == 0 ? (sh > 1 ? 1 : 0) : i - 1, rr = i + 1 < sh ? i + 1 : sh - 1;
    // The rows needed are at most i - 1, i and i + 1, which fall in different slots modulo 3. At i
    // = 2, row 3 replaces row 0 in slot 0, which is no longer needed.
    for (; next <= rr; ++next) expandRow(next, ring + (next % 3) * pitch);
    const E* a = ring + (rl % 3) * pitch;
    const E* b = ring + (i % 3) * pitch;
    const E* c = ring + (rr % 3) * pitch;
    T* even = upRowW(dst, dstStep, 2 * i);
    T* odd = upRowW(dst, dstStep, 2 * i + 1);
    if constexpr (std::is_same_v<T, float>) {
      // Row and column weights each add up to 8, so the scale is 1/64; the odd rows fold their
      // factor 4 into it and use 1/16.
      for (std::int64_t x = 0; x < len; ++x) ovk::store<T>(even + x, three<kWide>(a[x], b[x], c[x]) * 0.015625f);
      for (std::int64_t x = 0; x < len; ++x) ovk::store<T>(odd + x, (b[x] + c[x]) * 0.0625f);
    } else {
      // Adding 32 rounds to nearest. The weights are positive and total 64, so no clamp is needed:
      // a flat 255 gives (16320 + 32) >> 6 = 255.
      for (std::int64_t x = 0; x < len; ++x)
        ovk::store<T>(even + x, static_cast<T>((a[x] + 6 * b[x] + c[x] + 32) >> 6));
      for (std::int64_t x = 0; x < len; ++x) ovk::store<T>(odd + x, static_cast<T>((4 * b[x] + 4 * c[x] + 32) >> 6));
    }
  }
}

// ---- General splat.
struct Splat {
  const float* taps;  // float view of the taps
  std::int32_t half;
  // Tested on the first tap only; the stored taps are symmetric, so the last one is zero too.
  bool zeroEnds;
  float rate;
};

// Calls add(index, weight, tap, pairTap, frac) for every index the sample
// reaches below the limit: tap is the tap of an integral sample (-1 for a
// fractional one), pairTap the first of the two taps a fractional weight
// interpolates.
template <bool kWide, class Add>
inline void splat(const Splat& sp, std::int64_t i, std::int64_t limit, Add add) {
  const float p = static_cast<float>(i) * sp.rate;
  // The offset of 100 makes truncation act as floor for p down to -100: -2.5 becomes 97.5, then
  // 97, then -3. A plain cast would give -2 and a negative frac.
  const std::int64_t fl = static_cast<std::int64_t>(p + 100.0f) - 100;
  const float frac = p - static_cast<float>(fl);
  const std::int32_t h = sp.half;
  if (std::fabs(frac) <= FLT_MIN) {
    // An integral sample meets the taps head on, from fl - h to fl + h. Zero end taps are skipped,
    // as they would add nothing.
    for (std::int32_t k = sp.zeroEnds ? 1 : 0; k <= 2 * h - (sp.zeroEnds ? 1 : 0); ++k) {
      const std::int64_t d = fl + k - h;
      if (d >= 0 && d < limit) add(d, sp.taps[k], k, -1, 0.0f);
    }
  } else {
    // A fractional sample reaches 2h indices, one fewer than the taps. For p = 1.5 and h = 2 these
    // are 0 to 3, and index 0, at distance 1.5, gets half of tap 0 plus half of tap 1.
    for (std::int32_t j = 0; j < 2 * h; ++j) {
      const std::int64_t d = fl + 1 - h + j;
      if (d < 0 || d >= limit) continue;
      float w;
      if constexpr (kWide) {
        w = std::fma(frac, sp.taps[j] - sp.taps[j + 1], sp.taps[j + 1]);
      } else {
        w = sp.taps[j] * frac + (1.0f - frac) * sp.taps[j + 1];
      }
      add(d, w, -1, j, frac);
    }
  }
}

// Resamples rows into rb, then columns into the destination, and rescales after each pass by the
// reciprocal weight sum of the index. The scratch area holds, in order, the weight sums, a column
// accumulator, float taps and the aligned row buffer rb. The 8-bit type accumulates in integers,
// the other two in float.
template <class T, int C, bool kWide>
void upGeneral(const T* src, std::int64_t srcStep, std::int64_t sw, std::int64_t sh, T* dst, std::int64_t dstStep,
               std::int64_t dw, std::int64_t dh, const PyramidLayerUpState* st) {
  constexpr bool k8 = std::is_same_v<T, std::uint8_t>, kF = std::is_same_v<T, float>;
  using Acc = std::conditional_t<k8, std::int32_t, float>;
  const std::int32_t k = st->kernelSize, h = k / 2;
  const auto* tapsRaw = static_cast<const typename UpTraits<T>::Tap*>(st->taps);
  std::uint8_t* work = alignUp(static_cast<std::uint8_t*>(st->work), 32);
  // Both directions use the same rate and taps, so one table as long as the longer side serves
  // rows and columns.
  const std::int64_t n = max64(dw, dh);
  float* ws = reinterpret_cast<float*>(work);
  // Float copies of the taps follow the weight sums and the column
  // accumulator.
  Acc* colAcc = reinterpret_cast<Acc*>(ws + n + 2 * h);
  float* tapsF = reinterpret_cast<float*>(colAcc + C * dh);
  Acc* rb = reinterpret_cast<Acc*>(alignUp(reinterpret_cast<std::uint8_t*>(tapsF + k), 32));
  for (std::int32_t j = 0; j < k; ++j) tapsF[j] = static_cast<float>(tapsRaw[j]);
  const Splat sp{tapsF, h, tapsF[0] == 0.0f, st->rate};
  // Number of samples before index 0 that can still reach it: h = 2 at rate 1.5 gives 1, since
  // sample -1 sits at -1.5 and sample -2 at -3. Rates above 1 keep it within h.
  const std::int64_t margin = static_cast<std::int64_t>(static_cast<double>(static_cast<float>(h) / st->rate) + 0.5);

  for (std::int64_t i = 0; i < n + 2 * h; ++i) ws[i] = 0.0f;
  for (std::int64_t i = -margin; i < n + margin; ++i) {
    splat<kWide>(sp, i, n, [&](std::int64_t d, float w, std::int32_t tk, std::int32_t j, float frac) {
      float& e = ws[h + d];
      // The wide form fuses the interpolation straight into the sum instead of adding a rounded
      // weight.
      if (kWide && tk < 0) {
        e = std::fma(frac, tapsF[j] - tapsF[j + 1], e + tapsF[j + 1]);
      } else {
        e = e + w;
      }
    });
  }
  // The 8-bit factor 32768 leaves spare fraction bits for the integer shifts after each pass. At
  // rate 2 with 1 4 6 4 1 an interior index collects a weight of 4096, so its factor is 8.
  const float num = k8 ? 32768.0f : 1.0f;
  for (std::int64_t d = 0; d < n + h; ++d) {
    const float e = ws[h + d];
    // Indices that received practically no weight keep their sum, which avoids dividing by zero.
    if (std::fabs(e) > FLT_MIN) ws[h + d] = num / e;
  }
  const float* rec = ws + h;

  const std::int64_t bh = sh + 2 * h, rowLen = C * (dw + 2 * h);
  // The splat only adds, so rb has to start at zero.
  for (std::int64_t i = 0; i < bh * rowLen; ++i) rb[i] = Acc(0);
  for (std::int64_t r = 0; r < bh; ++r) {
    const T* s = upRow(src, srcStep, upBorder(r - h, sh));
    Acc* out = rb + r * rowLen + C * h;
    for (std::int64_t i = -margin; i < sw + h; ++i) {
      const T* px = s + upBorder(i, sw) * C;
      splat<kWide>(sp, i, dw, [&](std::int64_t d, float w, std::int32_t tk, std::int32_t, float) {
        for (int c = 0; c < C; ++c) {
          Acc& e = out[d * C + c];
          if constexpr (k8) {
            // Integral samples use the integer tap exactly; interpolated weights go through float
            // and are rounded by the added 0.5.
            e += tk >= 0 ? static_cast<std::int32_t>(tapsRaw[tk]) * ovk::load<T>(px + c)
                         : static_cast<std::int32_t>(static_cast<double>(w * static_cast<float>(ovk::load<T>(px + c))) +
                                                     0.5);
          } else if constexpr (kF) {
            if constexpr (kWide) {
              e = std::fma(w, ovk::load<T>(px + c), e);
            } else {
              e = e + w * ovk::load<T>(px + c);
            }
          } else {
            e = e + w * static_cast<float>(ovk::load<T>(px + c));
          }
        }
      });
    }
    for (std::int64_t d = 0; d < dw; ++d)
      for (int c = 0; c < C; ++c) {
        Acc& e = out[d * C + c];
        if constexpr (k8) {
          // Leaves the value times 128. A flat 200 with weight 4096 accumulates 819200; times 8,
          // plus 128, shifted by 8, it is 25600.
          e = static_cast<std::int32_t>(static_cast<float>(e) * rec[d] + 128.0f) >> 8;
        } else {
          e = e * rec[d];
        }
      }
  }

  if constexpr (kF) {
    // The float destination doubles as the column accumulator, so it is cleared first and scaled
    // by rec[y] at the end.
    for (std::int64_t y = 0; y < dh; ++y) std::memset(upRowW(dst, dstStep, y), 0, static_cast<std::size_t>(dw * C) * 4);
    // v can run past the rows held in rb, but the row is addressed inside the callback, which runs
    // only for samples landing below dh.
    for (std::int64_t v = -margin; v < dh + margin; ++v) {
      splat<kWide>(sp, v, dh, [&](std::int64_t y, float w, std::int32_t, std::int32_t, float) {
        const Acc* e = rb + (h + v) * rowLen + C * h;
        float* d = upRowW(dst, dstStep, y);
        for (std::int64_t x = 0; x < dw * C; ++x) {
          if constexpr (kWide) {
            ovk::store<float>(d + x, std::fma(w, e[x], ovk::load<float>(d + x)));
          } else {
            ovk::store<float>(d + x, ovk::load<float>(d + x) + w * e[x]);
          }
        }
      });
    }
    for (std::int64_t y = 0; y < dh; ++y) {
      float* d = upRowW(dst, dstStep, y);
      for (std::int64_t x = 0; x < dw * C; ++x) ovk::store<float>(d + x, ovk::load<float>(d + x) * rec[y]);
    }
  } else {
    // Integer pixels cannot hold partial sums, so each destination column is gathered in colAcc
    // and stored once finished.
    for (std::int64_t x = 0; x < dw; ++x) {
      for (std::int64_t i = 0; i < C * dh; ++i) colAcc[i] = Acc(0);
      for (std::int64_t v = -margin; v < dh + margin; ++v) {
        splat<kWide>(sp, v, dh, [&](std::int64_t y, float w, std::int32_t tk, std::int32_t, float) {
          const Acc* e = rb + (h + v) * rowLen + C * (h + x);
          for (int c = 0; c < C; ++c) {
            if constexpr (k8) {
              colAcc[C * y + c] += tk >= 0 ? static_cast<std::int32_t>(tapsRaw[tk]) * e[c]
                                           : static_cast<std::int32_t>(w * static_cast<float>(e[c]));
            } else {
              colAcc[C * y + c] = colAcc[C * y + c] + w * e[c];
            }
          }
        });
      }
      for (std::int64_t y = 0; y < dh; ++y) {
        T* d = upRowW(dst, dstStep, y) + C * x;
        for (int c = 0; c < C; ++c) {
          if constexpr (k8) {
            // The value now carries 22 fraction bits and 2097152 is half a unit: 200 becomes
            // 838860800 plus that half, and the shift returns 200. Saturation and the clamp to
            // 0..255 cover kernels with negative taps.
            const std::int32_t t = truncSat<std::int32_t>(static_cast<float>(colAcc[C * y + c]) * rec[y] + 2097152.0f);
            ovk::store<T>(d + c, t < 0 ? 0 : static_cast<T>(std::min<std::int32_t>(t >> 22, 255)));
          } else {
            // 16-bit results are clamped and truncated, not rounded: 1234.9 is stored as 1234.
            const float f = rec[y] * colAcc[C * y + c];
            ovk::store<T>(d + c, f > 65535.0f ? 65535 : static_cast<T>(static_cast<std::int32_t>(std::max(f, 0.0f))));
          }
        }
      }
    }
  }
}

template <class T, int C, bool kWide, class Size, class Step>
StatusCode layerUp(const T* src, Step srcStep, Size srcRoi, T* dst, Step dstStep, Size dstRoi,
                   const PyramidLayerUpState* pState) {
  if (src == nullptr || dst == nullptr || pState == nullptr) return StatusNullPointer;
  // The state may sit at any alignment: its header is read from a copy.
  PyramidLayerUpState head;
  std::memcpy(&head, pState, sizeof head);
  // The copy covers the header alone; its taps and work pointers still lead into the caller's
  // block, which is written although pState is const.
  const PyramidLayerUpState* st = &head;
  const std::int64_t sw = srcRoi.width, sh = srcRoi.height, dw = dstRoi.width, dh = dstRoi.height;
  if (sh < 1 || sw < 1) return StatusBadSize;
  constexpr std::int64_t kPix = C * static_cast<std::int64_t>(sizeof(T));
  // Steps are in bytes and must cover a full row, which also rules out negative steps: 8 pixels of
  // three 16-bit channels need 48.
  if (srcStep < sw * kPix || dstStep < dw * kPix) return StatusBadStep;
  if (srcStep % static_cast<Step>(sizeof(T)) != 0 || dstStep % static_cast<Step>(sizeof(T)) != 0)
    return StatusStepNotElementMultiple;
  const float rate = st->rate;
  // Written as a negated comparison so that a NaN rate, which badRate lets through at Init, is
  // refused here.
  if (!(rate > 1.0f) || rate > 10.0f) return StatusBadArgument;
  Size lo, hi;
  upRange(srcRoi.width, rate, lo.width, hi.width);
  upRange(srcRoi.height, rate, lo.height, hi.height);
  // The destination must be a size that leads back to this source: width 4 at rate 2 allows 7 or
  // 8.
  if (dh < lo.height || dh > hi.height || dw < lo.width || dw > hi.width) return StatusBadSize;
  // The work area is sized for the Init's destination, type and layout.
  if (dw > st->width || dh > st->height) return StatusBadSize;
  if (st->dataType != UpTraits<T>::kCode || st->channels != C) return StatusBadArgument;
  bool fixed = false;
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    // 8-bit needs the flag from Init, a rate of exactly 2 and even extents. 16-bit has no branch
    // here and takes the splat.
    fixed = st->gaussianFlag != 0 && rate == 2.0f && dw % 2 == 0 && dh % 2 == 0;
  } else if constexpr (std::is_same_v<T, float>) {
    const float* t = static_cast<const float*>(st->taps);
    // Exact float comparison is sound because sixteenths are exact in binary; any scaling of the
    // kernel that normalises to these values qualifies.
    fixed = st->kernelSize == 5 && rate == 2.0f && t[0] == 0.0625f && t[1] == 0.25f && t[2] == 0.375f &&
            t[3] == 0.25f && t[4] == 0.0625f && dh % 2 == 0 && dw % 2 == 0;
  }
  if (fixed) {
    upFixed<T, C, kWide>(src, srcStep, sw, sh, dst, dstStep, dw, dh, st->work);
  } else {
    upGeneral<T, C, kWide>(src, srcStep, sw, sh, dst, dstStep, dw, dh, st);
  }
  return StatusOk;
}

}  // namespace ovk::vision::pyramid

#endif  // OVK_VISION_PYRAMID_UP_H
