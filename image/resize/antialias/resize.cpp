// Antialiasing resize of one destination tile: the checks of the entries,
// the tile driver and its three processors.
//
// Destination position p of an axis has the anchor index[p] and 2 half
// weights for the source positions index - (half - 1) .. index + half. The
// driver splits the tile into a frame (the positions whose window leaves the
// source on a side whose memory is not readable, counted by the record's
// head and tail counts) and the inner rectangle. The inner rectangle runs
// separably: each needed source row is filtered along x once into a work
// row, and each destination row combines the 2m work rows of its window,
// whose pointers slide without copying. Frame pixels are computed one by
// one from tables of folded source positions: per vertical tap a horizontal
// sum, added to the vertical sum by a fused multiply-add in tap order. 8u
// tiles under the replicated border instead take one separable pass in
// which row numbers are clamped and the edge columns of each work row come
// from the folded column tables.
//
// Indices below are relative to the caller's pSrc, the source pixel of the
// tile's origin, so no pointer outside the caller's buffers is formed.
//
// Work buffer (the caller's pointer as given; 64 bytes of slack): the x and
// y index slices (int32, from the first 4-byte boundary), the border tables
// (int64), the row-pointer array and the 2m + 1 work rows, each from a
// 32-byte boundary.
#include "image/resize/antialias/resize.h"

#include <algorithm>
#include <cstring>

#include "image/resize/antialias/kernels.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::antialias {
namespace {

using std::int64_t;

template <class P>
P* upTo(void* p, std::uintptr_t a) {
  return reinterpret_cast<P*>((reinterpret_cast<std::uintptr_t>(p) + a - 1) & ~(a - 1));
}

template <class T>
const T* rowAt(const T* p, int64_t stepElems, int64_t r) {
  return p + stepElems * r;
}

// Window position v folded into 0 .. n - 1 by the kind: lo applies the rule
// of the low side, hi that of the high side (in this order). Windows that
// reach further than one reflection (tiny sources, strong reductions) are
// folded again until they land inside, which a single reflection gives
// whenever it suffices.
int64_t foldPos(int64_t v, int64_t n, int kind, bool lo, bool hi) {
  if (kind == BorderReplicate) {
    if (lo && v < 0) v = 0;
    if (hi && v >= n) v = n - 1;
    return v;
  }
  const bool repeat = kind == BorderMirrorRepeat;
  if (lo && hi && (v < 0 || v >= n)) {
    if (n == 1) return 0;
    const int64_t period = repeat ? 2 * n : 2 * n - 2;
    int64_t q = v % period;
    if (q < 0) q += period;
    return q < n ? q : (repeat ? period - 1 - q : period - q);
  }
  if (lo && v < 0) v = repeat ? ~v : -v;
  if (hi && v >= n) v = repeat ? 2 * n - 1 - v : 2 * (n - 1) - v;
  return v;
}

// The frame: top rows, the left and right columns of the rows between,
// bottom rows. Channels share their pixel's taps and weights.
template <class T, int C>
void borderPixels(const T* src, T* dst, int64_t srcStep, int64_t dstStep, int W, int H, int xLen, int yLen,
                  const std::int32_t* yi, const std::int32_t* xi, const Work<T>* cy, const Work<T>* cx,
                  const int64_t* top, const int64_t* bottom, const int64_t* left, const int64_t* right, int T_,
                  int B, int L, int R) {
  using F = Work<T>;
  auto pixel = [&](int x, int y) {
    F v[C] = {};
    for (int t = 0; t < yLen; ++t) {
      int64_t ro;
      if (y < T_)
        ro = top[static_cast<int64_t>(y) * yLen + t];
      else if (y >= H - B)
        ro = bottom[static_cast<int64_t>(y - (H - B)) * yLen + t];
      else
        ro = (static_cast<int64_t>(yi[y]) + 1 - yLen / 2 + t) * srcStep;
      const T* row = src + ro;
      const F wy = cy[static_cast<int64_t>(y) * yLen + t];
      const F* wx = cx + static_cast<int64_t>(x) * xLen;
      for (int c = 0; c < C; ++c) {
        F hs = 0;
        for (int k = 0; k < xLen; ++k) {
          int64_t co;
          if (x < L)
            co = left[static_cast<int64_t>(x) * xLen + k];
          else if (x >= W - R)
            co = right[static_cast<int64_t>(x - (W - R)) * xLen + k];
          else
            co = xi[x] + static_cast<int64_t>(1 - xLen / 2 + k) * C;
          hs += wx[k] * in(row, co + c);
        }
        v[c] = std::fma(hs, wy, v[c]);
      }
    }
    T* d = dst + static_cast<int64_t>(y) * dstStep + static_cast<int64_t>(x) * C;
    for (int c = 0; c < C; ++c) region::st(d, c, out<T>(v[c]));
  };
  for (int y = 0; y < H; ++y) {
    if (y < T_ || y >= H - B) {
      for (int x = 0; x < W; ++x) pixel(x, y);
    } else {
      for (int x = 0; x < L; ++x) pixel(x, y);
      for (int x = W - R; x < W; ++x) pixel(x, y);
    }
  }
}

// The sliding window of 2m work rows: pointers only move.
template <class F>
struct Window {
  F** rows;
  int K;  // 2m
  // Brings the window of anchor c up to date from the last anchor L
  // (c > L): the rows c + m, c + m - 1, ... that are new, each filtered by
  // fill(row number, buffer).
  template <class Fill>
  void advance(int64_t c, int64_t L, int m, Fill&& fill) {
    F* first = rows[0];
    for (int k = 0; k + 1 < K; ++k) rows[k] = rows[k + 1];
    rows[K - 1] = first;
    fill(c + m, rows[K - 1]);
    for (int j = 2; j <= K && L + j <= c; ++j) {
      F* f = rows[0];
      for (int k = 0; k < K - j; ++k) rows[k] = rows[k + 1];
      rows[K - j] = f;
      fill(c + m + 1 - j, rows[K - j]);
    }
  }
};

// Inner region nx x ny: every window readable.
template <class T, int C>
void inner(const T* src, T* dst, int64_t srcStep, int64_t dstStep, int nx, int ny, int h, int m,
           const std::int32_t* yi, const std::int32_t* xi, const Work<T>* cy, const Work<T>* cx, bool fraction,
           Work<T>** rows) {
  using F = Work<T>;
  const int K = 2 * m;
  auto fill = [&](int64_t r, F* b) { rowPass<T, C>(rowAt(src, srcStep, r), nx, h, xi, cx, fraction, b); };
  const int64_t c0 = yi[0];
  for (int k = 1 - m; k <= m - 1; ++k) fill(c0 + k, rows[m + k]);
  int64_t L = c0 - 1;
  Window<F> win{rows, K};
  for (int i = 0; i < ny; ++i) {
    const int64_t c = yi[i];
    if (c > L) {
      win.advance(c, L, m, fill);
      L = c;
    }
    colPass<T>(dst + static_cast<int64_t>(i) * dstStep, static_cast<int64_t>(nx) * C, m, cy + static_cast<int64_t>(K) * i,
               rows);
  }
}

// Edge columns of one 8u work row: the left and right columns from the
// folded column tables. One channel: the products of the first 4 floor(K /
// 4) taps rounded and added, the rest fused; more channels: every tap fused.
template <int C>
void edgeColumns(const std::uint8_t* s, int W, int K, const float* cx, const int64_t* left, const int64_t* right,
                 int L, int R, float* b) {
  auto one = [&](int x, const int64_t* idx) {
    const float* w = cx + static_cast<int64_t>(x) * K;
    for (int c = 0; c < C; ++c) {
      float acc = 0;
      int k = 0;
      if constexpr (C == 1)
        for (; k < (K & ~3); ++k) acc += in(s, idx[k] + c) * w[k];
      for (; k < K; ++k) acc = std::fma(in(s, idx[k] + c), w[k], acc);
      b[C * x + c] = acc;
    }
  };
  for (int j = 0; j < L; ++j) one(j, left + static_cast<int64_t>(j) * K);
  for (int j = 0; j < R; ++j) one(W - R + j, right + static_cast<int64_t>(j) * K);
}

// 8u under the replicated border, the whole tile in one pass: rows outside
// the source clamped (as absolute rows, 0 .. srcH - 1) in the border phases,
// the inner columns by the row kernel and the edge columns by edgeColumns.
template <int C>
void replicate8u(const std::uint8_t* src, std::uint8_t* dst, int64_t srcStep, int64_t dstStep, int64_t srcH,
                 int64_t oy, int W, int H, int h, int m, const int64_t* left, const int64_t* right, int Lc, int Tr,
                 int Rc, int Br, const std::int32_t* yi, const std::int32_t* xi, const float* cy, const float* cx,
                 const float* frac, float** rows) {
  const int K = 2 * m, xLen = 2 * h, w = W - Lc - Rc;
  const bool fraction = frac != nullptr;
  const float* X = fraction ? frac + Lc : cx + static_cast<int64_t>(Lc) * xLen;
  auto clampRow = [&](int64_t r) { return std::min(std::max(r + oy, int64_t{0}), srcH - 1) - oy; };
  auto fill = [&](int64_t r, float* b) {
    const std::uint8_t* s = rowAt(src, srcStep, r);
    rowPass<std::uint8_t, C>(s, w, h, xi + Lc, X, fraction, b + Lc * C);
    edgeColumns<C>(s, W, xLen, cx, left, right, Lc, Rc, b);
  };
  auto column = [&](int i) {
    colPass<std::uint8_t>(dst + static_cast<int64_t>(i) * dstStep, static_cast<int64_t>(W) * C, m,
                          cy + static_cast<int64_t>(K) * i, rows);
  };
  const int64_t c0 = yi[0];
  int64_t L;
  int i = 0;
  if (Tr > 0 || Br == H) {
    int64_t prev = 0;
    for (int k = 0; k < K; ++k) {
      const int64_t r = clampRow(c0 - m + 1 + k);
      if (k == 0 || r > prev)
        fill(r, rows[0]);
      else
        std::memcpy(rows[0], rows[K - 1], sizeof(float) * static_cast<std::size_t>(W) * C);
      prev = r;
      float* f = rows[0];
      for (int q = 0; q + 1 < K; ++q) rows[q] = rows[q + 1];
      rows[K - 1] = f;
    }
    column(0);
    L = c0;
    i = 1;
  } else {
    for (int k = 0; k + 1 < K; ++k) fill(c0 - m + 1 + k, rows[k + 1]);
    L = c0 - 1;
  }
  Window<float> win{rows, K};
  auto clamped = [&](int64_t r, float* b) { fill(clampRow(r), b); };
  for (; i < H; ++i) {
    const int64_t c = yi[i];
    if (c > L) {
      if (i < Tr || i >= H - Br)
        win.advance(c, L, m, clamped);
      else
        win.advance(c, L, m, fill);
      L = c;
    }
    column(i);
  }
}

// Border table of one side: count positions from first, len taps each,
// entry = fold(index - (half - 1) + t) - origin, times scale.
void table(int64_t* out, int count, int len, const std::int32_t* index, int64_t first, int64_t n, int kind, bool lo,
           bool hi, int64_t origin, int64_t scale) {
  const int half = len / 2;
  for (int r = 0; r < count; ++r)
    for (int t = 0; t < len; ++t)
      out[static_cast<int64_t>(r) * len + t] =
          (foldPos(static_cast<int64_t>(index[first + r]) - (half - 1) + t, n, kind, lo, hi) - origin) * scale;
}

template <class T, int C>
StatusCode driver(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, ImagePointL off, ImageSizeL size,
                  int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer) {
  using F = Work<T>;
  const ResizeSpec* s = alignedSpec(pSpec);
  const ResizeAxis &ax = s->axisX, &ay = s->axisY;
  const int64_t dW = ax.dstLen, dH = ay.dstLen;
  // Compared without forming offset + size, which may not fit in 64 bits.
  const int W = static_cast<int>(size.width > dW - off.x ? dW - off.x : size.width);
  const int H = static_cast<int>(size.height > dH - off.y ? dH - off.y : size.height);
  const int h = s->supportX, m = s->supportY, xLen = 2 * h, yLen = 2 * m;
  const auto oy = static_cast<int64_t>(ovksFloorOne(static_cast<double>(ay.srcReduced) * static_cast<double>(off.y) /
                                                    static_cast<double>(ay.dstReduced)));
  const auto ox = static_cast<int64_t>(ovksFloorOne(static_cast<double>(off.x) * static_cast<double>(ax.srcReduced) /
                                                    static_cast<double>(ax.dstReduced)));
  auto* xi = upTo<std::int32_t>(pBuffer, 4);
  std::int32_t* yi = xi + W;
  for (int j = 0; j < W; ++j) xi[j] = static_cast<std::int32_t>((ax.index[off.x + j] - ox) * C);
  for (int i = 0; i < H; ++i) yi[i] = static_cast<std::int32_t>(ay.index[off.y + i] - oy);
  const int64_t sS = srcStep / static_cast<int64_t>(sizeof(T)), dS = dstStep / static_cast<int64_t>(sizeof(T));
  const F* cxAll;
  const F* cyAll;
  if constexpr (std::is_same_v<T, double>) {
    cxAll = ax.coeffs64f;
    cyAll = ay.coeffs64f;
  } else {
    cxAll = ax.coeffs32f;
    cyAll = ay.coeffs32f;
  }
  const F* frac = nullptr;
  if constexpr (!std::is_same_v<T, double>) frac = ax.coeffsSecond32f;
  const F* cx = cxAll + off.x * xLen;
  const F* cy = cyAll + off.y * yLen;
  const StatusCode result = (size.width > dW || size.height > dH) ? StatusRegionReduced : StatusOk;

  // Rows behind `after`: the pointer array and 2m + 1 work rows of nx pixels.
  auto placeRows = [&](void* after, int nx) {
    F** rows = upTo<F*>(after, 32);
    F* b = upTo<F>(rows + yLen + 1, 32);
    for (int k = 0; k <= yLen; ++k) {
      rows[k] = b;
      b = upTo<F>(b + static_cast<int64_t>(nx) * C, 32);
    }
    return rows;
  };
  auto runInner = [&](void* after, int r0, int c0, int nx, int ny) {
    F** rows = placeRows(after, nx);
    inner<T, C>(pSrc, pDst + r0 * dS + static_cast<int64_t>(c0) * C, sS, dS, nx, ny, h, m, yi + r0, xi + c0,
                cy + static_cast<int64_t>(r0) * yLen,
                frac != nullptr ? frac + off.x + c0 : cx + static_cast<int64_t>(c0) * xLen, frac != nullptr, rows);
  };
  const unsigned flags = static_cast<unsigned>(border) & BorderInMemAll;
  if (flags == BorderInMemAll) {
    runInner(yi + H, 0, 0, W, H);
    return result;
  }
  const int kind = border & 0xF;
  const bool mT = flags & BorderInMemTop, mB = flags & BorderInMemBottom, mL = flags & BorderInMemLeft,
             mR = flags & BorderInMemRight;
  auto lim = [](int64_t v, int n) { return static_cast<int>(v < 0 ? 0 : (v > n ? n : v)); };
  const int top = mT ? 0 : lim(static_cast<int64_t>(ay.headCount) - off.y, H);
  const int left = mL ? 0 : lim(static_cast<int64_t>(ax.headCount) - off.x, W);
  int bottom = mB ? 0 : lim(static_cast<int64_t>(ay.tailCount) - (dH - off.y - H), H);
  int right = mR ? 0 : lim(static_cast<int64_t>(ax.tailCount) - (dW - off.x - W), W);
  if (top + bottom > H) bottom = H - top;
  if (left + right > W) right = W - left;
  const int64_t sW = ax.srcLen, sH = ay.srcLen;
  auto* pL = upTo<int64_t>(yi + H, 32);
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    if (kind == BorderReplicate) {
      int64_t* pR = upTo<int64_t>(pL + static_cast<int64_t>(left) * xLen, 32);
      table(pL, left, xLen, ax.index, off.x, sW, kind, true, !mR, ox, C);
      table(pR, right, xLen, ax.index, off.x + W - right, sW, kind, !mL, true, ox, C);
      F** rows = placeRows(pR + static_cast<int64_t>(right) * xLen, W);
      replicate8u<C>(pSrc, pDst, sS, dS, sH, oy, W, H, h, m, pL, pR, left, top, right, bottom, yi, xi, cy, cx,
                     frac != nullptr ? frac + off.x : nullptr, rows);
      return result;
    }
  }
  auto* pT = upTo<int64_t>(yi + H, 32);
  int64_t* pB = upTo<int64_t>(pT + static_cast<int64_t>(top) * yLen, 32);
  pL = upTo<int64_t>(pB + static_cast<int64_t>(bottom) * yLen, 32);
  int64_t* pR = upTo<int64_t>(pL + static_cast<int64_t>(left) * xLen, 32);
  table(pT, top, yLen, ay.index, off.y, sH, kind, true, !mB, oy, sS);
  table(pB, bottom, yLen, ay.index, off.y + H - bottom, sH, kind, !mT, true, oy, sS);
  table(pL, left, xLen, ax.index, off.x, sW, kind, true, !mR, ox, C);
  table(pR, right, xLen, ax.index, off.x + W - right, sW, kind, !mL, true, ox, C);
  borderPixels<T, C>(pSrc, pDst, sS, dS, W, H, xLen, yLen, yi, xi, cy, cx, pT, pB, pL, pR, top, bottom, left, right);
  const int nx = W - left - right, ny = H - top - bottom;
  if (nx > 0 && ny > 0) runInner(pR + static_cast<int64_t>(right) * xLen, top, left, nx, ny);
  return result;
}

}  // namespace

template <class T, int C>
StatusCode resizeAntialiasing(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, ImagePointL dstOffset,
                              ImageSizeL dstSize, int border, const ResizeSpec* pSpec, std::uint8_t* pBuffer,
                              bool wide) {
  if (static_cast<unsigned>(border) > 255) return StatusBadBorderType;
  if (border != BorderInMemAll && (border & 0xD) != BorderReplicate && (border & 0xF) != BorderMirrorRepeat)
    return StatusBadBorderType;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (s->specId != (wide ? kSpecIdL : kSpecId)) return StatusSpecMismatch;
  if (std::is_same_v<T, double> ? s->coeffType != kCoeff64f
                                : (s->coeffType != kCoeff32f && s->coeffType != kCoeffQ14))
    return StatusSpecMismatch;
  if (dstSize.width < 0 || dstSize.height < 0) return StatusBadSize;
  constexpr int64_t e = sizeof(T);
  if (srcStep % e != 0 || dstStep % e != 0) return StatusBadStep;
  if (dstOffset.x < 0 || dstOffset.y < 0 || dstOffset.x >= static_cast<int64_t>(s->axisX.dstLen) ||
      dstOffset.y >= static_cast<int64_t>(s->axisY.dstLen))
    return StatusOutOfRange;
  if (s->antialiasing == 0) return StatusUnsupportedMode;
  return driver<T, C>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer);
}

#define OVK_AA_INSTANCE(T, C)                                                                                   \
  template StatusCode resizeAntialiasing<T, C>(const T*, int64_t, T*, int64_t, ImagePointL, ImageSizeL, int, \
                                               const ResizeSpec*, std::uint8_t*, bool);
OVK_AA_INSTANCE(std::uint8_t, 1)
OVK_AA_INSTANCE(std::uint8_t, 3)
OVK_AA_INSTANCE(std::uint8_t, 4)
OVK_AA_INSTANCE(std::uint16_t, 1)
OVK_AA_INSTANCE(std::uint16_t, 3)
OVK_AA_INSTANCE(std::uint16_t, 4)
OVK_AA_INSTANCE(std::int16_t, 1)
OVK_AA_INSTANCE(std::int16_t, 3)
OVK_AA_INSTANCE(std::int16_t, 4)
OVK_AA_INSTANCE(float, 1)
OVK_AA_INSTANCE(float, 3)
OVK_AA_INSTANCE(float, 4)
OVK_AA_INSTANCE(double, 1)
#undef OVK_AA_INSTANCE

}  // namespace ovk::image::resize::antialias
