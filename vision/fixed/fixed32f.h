// Fixed 3x3 and 5x5 filters of 32f images: lowpass and Sobel-cross. The
// rows are filtered with fixed taps into float rows (the order of every
// sum fixed by the row width and, at the row ends, by the border kind),
// kept in a ring in the caller's buffer, and combined by fixed column
// stages; the 5x5 mean pairs destination rows within strips of sixteen,
// as the strip walk of the engine groups them.
#ifndef OVK_VISION_FIXED_FIXED32F_H
#define OVK_VISION_FIXED_FIXED32F_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vision/fixed/fixed.h"

namespace ovk::vision::fixed {

enum class FloatRow { kAvr3, kAvr5, kDxNeg3, kDxNeg5 };

// Order of the narrow 5-tap mean for output x of a row of W <= 10 pixels:
// A ((a + b) + (c + d)) + e, B ((a + b) + e) + (c + d), C (a + b) + ((c +
// d) + e), D (((a + b) + c) + d) + e.
inline char narrowAvr5Order(std::int64_t W, std::int64_t x) {
  if (W <= 2 || x < 2) return 'A';
  if (x >= W - 2) return 'D';
  if (W <= 4) return 'D';
  if (W <= 7) return x == 2 ? 'C' : 'A';
  if (x <= 5) return 'B';
  return x == 6 ? 'C' : 'A';
}

template <FloatRow T>
void floatRow(const float* s, std::int64_t W, int border, float value, float* out) {
  auto e = [&](std::int64_t p) {
    return p >= 0 && p < W ? ovk::load<float>(s + p) : pipeline::borderPixel<float, 1>(s, W, border, &value, p, 0);
  };
  const int kind = border & 0xF;
  const bool right = border == BorderInMemAll || (border & BorderInMemRight) != 0;
  // Interior outputs of rows wider than 10 pixels straight from the row
  // (plain loops the compiler vectorises in the same order), the rest per
  // output with the bordered reads.
  constexpr int h = T == FloatRow::kAvr3 || T == FloatRow::kDxNeg3 ? 1 : 2;
  std::int64_t lo = W, hi = W;
  if (W > 10) {
    lo = h;
    hi = W - h;
    if constexpr (T == FloatRow::kAvr3)
      for (std::int64_t x = lo; x < hi; ++x)
        out[x] = (ovk::load<float>(s + (x - 1)) + ovk::load<float>(s + (x + 1))) + ovk::load<float>(s + x);
    else if constexpr (T == FloatRow::kDxNeg3)
      for (std::int64_t x = lo; x < hi; ++x) out[x] = ovk::load<float>(s + (x - 1)) - ovk::load<float>(s + (x + 1));
    else if constexpr (T == FloatRow::kDxNeg5)
      for (std::int64_t x = lo; x < hi; ++x) {
        const float g = ovk::load<float>(s + (x - 1)) - ovk::load<float>(s + (x + 1));
        out[x] = (ovk::load<float>(s + (x - 2)) - ovk::load<float>(s + (x + 2))) + (g + g);
      }
    else
      for (std::int64_t x = lo; x < hi; ++x)
        out[x] = ((ovk::load<float>(s + (x - 2)) + ovk::load<float>(s + (x + 2))) + ovk::load<float>(s + x)) +
                 (ovk::load<float>(s + (x - 1)) + ovk::load<float>(s + (x + 1)));
  }
  auto edge = [&](std::int64_t x) {
    if constexpr (T == FloatRow::kAvr3) {
      out[x] = W <= 10 ? (e(x - 1) + e(x)) + e(x + 1) : (e(x - 1) + e(x + 1)) + e(x);
    } else if constexpr (T == FloatRow::kDxNeg3) {
      out[x] = W >= 21 && kind == BorderMirror && !right && x == W - 1 ? 0.0f : e(x - 1) - e(x + 1);
    } else if constexpr (T == FloatRow::kDxNeg5) {
      const float g = e(x - 1) - e(x + 1), o = e(x - 2) - e(x + 2);
      out[x] = W <= 10 ? std::fma(2.0f, g, o) : o + (g + g);
    } else {
      const float a = e(x - 2), b = e(x - 1), c = e(x), d = e(x + 1), f = e(x + 2);
      if (W <= 10) {
        switch (narrowAvr5Order(W, x)) {
          case 'A': out[x] = ((a + b) + (c + d)) + f; break;
          case 'B': out[x] = ((a + b) + f) + (c + d); break;
          case 'C': out[x] = (a + b) + ((c + d) + f); break;
          default: out[x] = (((a + b) + c) + d) + f; break;
        }
      } else if (x == W - 1 && kind != BorderReplicate && kind != BorderMirror) {
        out[x] = ((a + d) + c) + (b + f);  // the constant kernel's last output
      } else if (x == W - 2 && kind == BorderMirror) {
        out[x] = ((a + c) + f) + (b + d);
      } else {
        out[x] = ((a + f) + c) + (b + d);
      }
    }
  };
  for (std::int64_t x = 0; x < (lo < W ? lo : W); ++x) edge(x);
  for (std::int64_t x = hi; x < W; ++x) edge(x);
}

constexpr int floatTaps(FloatRow t) { return t == FloatRow::kAvr3 || t == FloatRow::kDxNeg3 ? 3 : 5; }

// Rows -h ... H - 1 + h filtered into a ring; column(window, first
// destination row, count) is called over the strips of the engine: the
// first strip of 16 rows (H - h when the image is shorter than 18 rows
// for five taps, 16 for three), then strips of up to 16, then the last h.
template <FloatRow T, class Column>
void run32f(const float* src, int srcStep, ImageSize roi, int border, float value, std::uint8_t* buffer,
            const Column& column) {
  constexpr int K = floatTaps(T), h = K / 2;
  const std::int64_t W = roi.width, H = roi.height;
  const std::int64_t pitch = (W + 15) / 16 * 16;
  const std::int64_t ringRows = K + 17;
  const auto at = reinterpret_cast<std::uintptr_t>(buffer);
  auto* ring = reinterpret_cast<float*>(buffer + ((64 - (at & 63)) & 63));
  auto slot = [&](std::int64_t i) { return ring + ((i % ringRows + ringRows) % ringRows) * pitch; };
  const float c = static_cast<float>(T == FloatRow::kAvr3 ? 3 : (T == FloatRow::kAvr5 ? 5 : 0)) * value;
  auto filter = [&](std::int64_t i) {
    std::int64_t r = i;
    float* out = slot(i);
    if ((i >= 0 && i < H) || sourceRow(r, H, border))
      floatRow<T>(reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(src) + r * std::int64_t{srcStep}), W,
                  border, value, out);
    else
      for (std::int64_t x = 0; x < W; ++x) out[x] = c;
  };
  for (std::int64_t i = -h; i < h; ++i) filter(i);
  const std::int64_t first = H >= K + 15 - h ? 16 : (H - h > 0 ? H - h : 0);
  std::int64_t y = 0, filtered = h;  // rows -h ... filtered - 1 are in the ring
  auto emit = [&](std::int64_t n) {
    if (n <= 0) return;
    for (; filtered < y + n + h; ++filtered) filter(filtered);
    const float* win[K + 16];
    for (std::int64_t j = 0; j < n + K - 1; ++j) win[j] = slot(y - h + j);
    column(win, y, n);
    y += n;
  };
  emit(first);
  while (y + h < H) emit(H - h - y < 16 ? H - h - y : 16);
  emit(H - y);
}

inline StatusCode check32f(const float* src, int srcStep, const float* dst, int dstStep, ImageSize roi, int mask,
                           int border, const std::uint8_t* buffer) {
  if (src == nullptr || dst == nullptr || buffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (std::int64_t{srcStep} < 4 * std::int64_t{roi.width} || std::int64_t{dstStep} < 4 * std::int64_t{roi.width})
    return StatusBadStep;
  if (srcStep % 4 != 0 || dstStep % 4 != 0) return StatusStepNotElementMultiple;
  if (!borderOk(border)) return StatusBadBorderType;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  return StatusOk;
}

inline StatusCode bufferSize32f(bool lowpass, ImageSize roi, int mask, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  const std::int64_t k = mask == Mask3x3 ? 3 : 5, w = roi.width;
  int rowBytes = 0, colBytes = 0;
  (void)pipeline::rowBufferSize(pipeline::RowQuery::k32fC1, roi, static_cast<int>(k), &rowBytes);
  (void)pipeline::columnBufferSize(pipeline::ColumnQuery::k32f, roi, static_cast<int>(k), &colBytes);
  const std::int64_t n = (2 * k + 15) * ((4 * w + 63) & ~std::int64_t{63}) + 24 * k + (lowpass ? 304 : 368) + rowBytes +
                         colBytes;
  if (n > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(n);
  return StatusOk;
}

inline float* rowOf(float* dst, int dstStep, std::int64_t y) {
  return reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(dst) + y * std::int64_t{dstStep});
}

inline StatusCode lowpass32f(const float* src, int srcStep, float* dst, int dstStep, ImageSize roi, int mask, int border,
                             float value, std::uint8_t* buffer) {
  if (const StatusCode st = check32f(src, srcStep, dst, dstStep, roi, mask, border, buffer); st != StatusOk) return st;
  const std::int64_t W = roi.width;
  std::uint32_t bits9 = 0x3DE38E39u, bits25 = 0x3D23D70Au;
  float c9, c25;
  std::memcpy(&c9, &bits9, 4);
  std::memcpy(&c25, &bits25, 4);
  if (mask == Mask3x3) {
    run32f<FloatRow::kAvr3>(src, srcStep, roi, border, value, buffer, [&](const float* const* r, std::int64_t y0, std::int64_t n) {
      for (std::int64_t i = 0; i < n; ++i) {
        float* d = rowOf(dst, dstStep, y0 + i);
        for (std::int64_t x = 0; x < W; ++x) ovk::store<float>(d + x, ((r[i][x] + r[i + 1][x]) + r[i + 2][x]) * c9);
      }
    });
  } else {
    run32f<FloatRow::kAvr5>(src, srcStep, roi, border, value, buffer, [&](const float* const* r, std::int64_t y0, std::int64_t n) {
      const std::int64_t B = W / 8 * 8;
      std::int64_t i = 0;
      for (; i + 1 < n; i += 2) {
        float* d0 = rowOf(dst, dstStep, y0 + i);
        float* d1 = rowOf(dst, dstStep, y0 + i + 1);
        const float *r0 = r[i], *r1 = r[i + 1], *r2 = r[i + 2], *r3 = r[i + 3], *r4 = r[i + 4], *r5 = r[i + 5];
        for (std::int64_t x = 0; x < B; ++x) {
          const float P = (r1[x] + r2[x]) + (r3[x] + r4[x]);
          ovk::store<float>(d0 + x, (P + r0[x]) * c25);
          ovk::store<float>(d1 + x, (P + r5[x]) * c25);
        }
        for (std::int64_t x = B; x < W; ++x) {
          ovk::store<float>(d0 + x, (((r0[x] + r1[x]) + (r2[x] + r3[x])) + r4[x]) * c25);
          ovk::store<float>(d1 + x, (((r1[x] + r2[x]) + (r3[x] + r4[x])) + r5[x]) * c25);
        }
      }
      if (i < n) {
        float* d = rowOf(dst, dstStep, y0 + i);
        const float *r0 = r[i], *r1 = r[i + 1], *r2 = r[i + 2], *r3 = r[i + 3], *r4 = r[i + 4];
        for (std::int64_t x = 0; x < B; ++x)
          ovk::store<float>(d + x, (((r1[x] + r2[x]) + r0[x]) + (r3[x] + r4[x])) * c25);
        for (std::int64_t x = B; x < W; ++x)
          ovk::store<float>(d + x, ((((r0[x] + r1[x]) + r2[x]) + r3[x]) + r4[x]) * c25);
      }
    });
  }
  return StatusOk;
}

}  // namespace ovk::vision::fixed

#endif  // OVK_VISION_FIXED_FIXED32F_H
