// Cubic resize of one tile: argument checks, clipping, the tile's source
// origin and index tables, the border frame and the interior.
//
// Work buffer (no alignment of its own): the tile's x index table (W int32,
// element offsets from pSrc), its y index table (H int32, rows from pSrc),
// then four row buffers of C x W floats, each at a 32-byte boundary.
//
// Sums are single precision. A row pass forms, per column, the products
// p_k = weight_k x value_k and adds them as (p0 + p1) + (p2 + p3) for one
// channel, fma(v0, w0, p3) + fma(v1, w1, p2) for three channels and for
// four-channel 16u, 16s and 32f, fma(v2, w2, p0) + fma(v3, w3, p1) for
// four-channel 8u. A column pass forms fma(w0, r0, w1 r1) + fma(w2, r2,
// w3 r3); integers round in the current rounding mode and saturate. The
// frame pixels use the same sums over the folded taps.
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "image/filter/engine.h"
#include "image/resize/cubic/cubic.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::cubic {
namespace {

using window::rowPtr;

// The four taps of one column and channel; v(k) is tap k's value.
template <class T, int C, class V>
inline float tapSum(const float* w, V&& v) {
  const float v0 = v(0), v1 = v(1), v2 = v(2), v3 = v(3);
  if constexpr (C == 1) {
    return (w[0] * v0 + w[1] * v1) + (w[2] * v2 + w[3] * v3);
  } else if constexpr (C == 4 && std::is_same_v<T, std::uint8_t>) {
    return std::fma(v2, w[2], w[0] * v0) + std::fma(v3, w[3], w[1] * v1);
  } else {
    return std::fma(v0, w[0], w[3] * v3) + std::fma(v1, w[1], w[2] * v2);
  }
}

template <class T>
inline T store(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    const float r = std::nearbyint(v);
    constexpr float lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
  }
}

inline float colSum(const float* w, float r0, float r1, float r2, float r3) {
  return std::fma(w[0], r0, w[1] * r1) + std::fma(w[2], r2, w[3] * r3);
}

// Row pass of source row s over n columns: xi element offsets of each
// column's second tap, cx four weights per column.
template <class T, int C>
void rowPass(const T* s, int n, const std::int32_t* xi, const float* cx, float* out) {
  for (int j = 0; j < n; ++j) {
    const T* p = s + xi[j];
    for (int c = 0; c < C; ++c)
      out[C * j + c] = tapSum<T, C>(cx + 4 * j, [&](int k) { return static_cast<float>(p[(k - 1) * C + c]); });
  }
}

// Interior of nx x ny pixels: every window in memory. Source rows are
// passed once into a ring of four rows keyed by source row.
template <class T, int C>
void interior(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, int nx, int ny,
              const std::int32_t* yi, const std::int32_t* xi, const float* cy, const float* cx, float* const* rows) {
  std::int64_t key[4];
  bool used[4] = {};
  const int E = C * nx;
  for (int i = 0; i < ny; ++i) {
    const float* in[4];
    for (int r = 0; r < 4; ++r) {
      const std::int64_t y = static_cast<std::int64_t>(yi[i]) + r - 1;
      int slot = -1;
      for (int q = 0; q < 4; ++q)
        if (used[q] && key[q] == y) slot = q;
      if (slot < 0) {
        // A slot no row of this window needs.
        for (int q = 0; q < 4 && slot < 0; ++q) {
          if (!used[q] || key[q] < yi[i] - 1 || key[q] > yi[i] + 2) slot = q;
        }
        rowPass<T, C>(rowPtr(pSrc, srcStep, y), nx, xi, cx, rows[slot]);
        used[slot] = true;
        key[slot] = y;
      }
      in[r] = rows[slot];
    }
    T* d = rowPtr(pDst, dstStep, i);
    const float* w = cy + 4 * i;
    for (int e = 0; e < E; ++e) d[e] = store<T>(colSum(w, in[0][e], in[1][e], in[2][e], in[3][e]));
  }
}

// Folds position t of an extent n by the border kind (replicate, mirror
// without the edge, mirror with it) unless that side is in memory.
inline std::int64_t fold(std::int64_t t, std::int64_t n, int kind, bool memLo, bool memHi) {
  if (t < 0 && !memLo) {
    return kind == BorderReplicate ? 0 : (kind == BorderMirror ? -t : -t - 1);
  }
  if (t >= n && !memHi) {
    return kind == BorderReplicate ? n - 1 : (kind == BorderMirror ? 2 * n - 2 - t : 2 * n - 1 - t);
  }
  return t;
}

}  // namespace

template <class T, int C>
StatusCode resizeCubic(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImagePointL dstOffset,
                       ImageSizeL dstSize, int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer) {
  if (static_cast<unsigned>(border) >= 256) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderMirror && kind != BorderMirrorRepeat)
    return StatusBadBorderType;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (s->specId != kSpecId) return StatusSpecMismatch;
  if (s->coeffType != kCoeff32f && s->coeffType != kCoeffQ14) return StatusSpecMismatch;
  if (dstSize.width < 0 || dstSize.height < 0) return StatusBadSize;
  constexpr std::int64_t e = sizeof(T);
  if (srcStep % e != 0 || dstStep % e != 0) return StatusBadStep;
  const ResizeAxis &ax = s->axisX, &ay = s->axisY;
  const std::int64_t dW = ax.dstLen, dH = ay.dstLen;
  const std::int64_t x = dstOffset.x, y = dstOffset.y;
  if (x < 0 || y < 0 || x >= dW || y >= dH) return StatusOutOfRange;
  if (s->antialiasing != 0) return StatusUnsupportedMode;
  if (s->interpolation != InterpCubicParam) return StatusSpecMismatch;
  // Only the float tables are read; a record without them is refused.
  if (s->coeffType != kCoeff32f || ax.coeffs32f == nullptr || ay.coeffs32f == nullptr) return StatusSpecMismatch;

  const int W = static_cast<int>(std::min<std::int64_t>(dstSize.width, dW - x));
  const int H = static_cast<int>(std::min<std::int64_t>(dstSize.height, dH - y));
  const std::int64_t ox = static_cast<std::int64_t>(
      ovksFloorOne(static_cast<double>(x) * static_cast<double>(ax.srcReduced) / static_cast<double>(ax.dstReduced)));
  const std::int64_t oy = static_cast<std::int64_t>(
      ovksFloorOne(static_cast<double>(y) * static_cast<double>(ay.srcReduced) / static_cast<double>(ay.dstReduced)));
  auto* xi = reinterpret_cast<std::int32_t*>(pBuffer);
  std::int32_t* yi = xi + W;
  for (int j = 0; j < W; ++j) xi[j] = static_cast<std::int32_t>(C * (ax.index[x + j] - ox));
  for (int i = 0; i < H; ++i) yi[i] = static_cast<std::int32_t>(ay.index[y + i] - oy);
  auto up32 = [](void* p) {
    return reinterpret_cast<float*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
  };
  const float* cx = ax.coeffs32f + 4 * x;
  const float* cy = ay.coeffs32f + 4 * y;
  auto runInterior = [&](int i0, int j0, int nx, int ny) {
    float* rows[4];
    rows[0] = up32(yi + H);
    for (int r = 1; r < 4; ++r) rows[r] = up32(rows[r - 1] + C * nx);
    interior<T, C>(pSrc, srcStep, rowPtr(pDst, dstStep, i0) + C * j0, dstStep, nx, ny, yi + i0, xi + j0,
                   cy + 4 * i0, cx + 4 * j0, rows);
  };
  const unsigned F = static_cast<unsigned>(border) & BorderInMemAll;
  if (F == BorderInMemAll) {
    runInterior(0, 0, W, H);
    return (dstSize.width > dW || dstSize.height > dH) ? StatusRegionReduced : StatusOk;
  }
  const bool mT = F & BorderInMemTop, mB = F & BorderInMemBottom, mL = F & BorderInMemLeft,
             mR = F & BorderInMemRight;
  auto band = [](std::int64_t v, int n) { return static_cast<int>(v < 0 ? 0 : (v > n ? n : v)); };
  const int top = mT ? 0 : band(static_cast<std::int64_t>(ay.headCount) - y, H);
  const int left = mL ? 0 : band(static_cast<std::int64_t>(ax.headCount) - x, W);
  const int bottom = mB ? 0 : band(static_cast<std::int64_t>(ay.tailCount) - (dH - (y + H)), H);
  const int right = mR ? 0 : band(static_cast<std::int64_t>(ax.tailCount) - (dW - (x + W)), W);

  // Frame pixels, each from its folded 4 x 4 window.
  const std::int64_t sW = ax.srcLen, sH = ay.srcLen;
  auto framePixel = [&](int i, int j) {
    const std::int64_t ty = yi[i] + oy, tx = xi[j] / C + ox;
    std::int64_t cols[4];
    for (int k = 0; k < 4; ++k) cols[k] = fold(tx + k - 1, sW, kind, mL, mR) - ox;
    float r[4][C];
    for (int q = 0; q < 4; ++q) {
      const T* row = rowPtr(pSrc, srcStep, fold(ty + q - 1, sH, kind, mT, mB) - oy);
      for (int c = 0; c < C; ++c)
        r[q][c] = tapSum<T, C>(cx + 4 * j, [&](int k) { return static_cast<float>(row[cols[k] * C + c]); });
    }
    T* d = rowPtr(pDst, dstStep, i) + C * j;
    for (int c = 0; c < C; ++c) d[c] = store<T>(colSum(cy + 4 * i, r[0][c], r[1][c], r[2][c], r[3][c]));
  };
  for (int i = 0; i < H; ++i) {
    const bool inBand = i < top || i >= H - bottom;
    for (int j = 0; j < W; ++j) {
      if (!inBand && j == left) j = W - right;
      if (j >= W) break;
      framePixel(i, j);
    }
  }
  const int innerH = H - top - bottom, innerW = W - left - right;
  if (innerH > 0 && innerW > 0) runInterior(top, left, innerW, innerH);
  return (dstSize.width > dW || dstSize.height > dH) ? StatusRegionReduced : StatusOk;
}

#define OVK_CUBIC_FORMS(T)                                                                                   \
  template StatusCode resizeCubic<T, 1>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                        const ResizeSpec*, std::uint8_t*);                                    \
  template StatusCode resizeCubic<T, 3>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                        const ResizeSpec*, std::uint8_t*);                                    \
  template StatusCode resizeCubic<T, 4>(const T*, std::int64_t, T*, std::int64_t, ImagePointL, ImageSizeL, int, \
                                        const ResizeSpec*, std::uint8_t*);
OVK_CUBIC_FORMS(std::uint8_t)
OVK_CUBIC_FORMS(std::uint16_t)
OVK_CUBIC_FORMS(std::int16_t)
OVK_CUBIC_FORMS(float)
#undef OVK_CUBIC_FORMS

}  // namespace ovk::image::resize::cubic
