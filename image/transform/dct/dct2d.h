// Separable orthonormal 2-D DCT of float regions of any size over the 1-D
// DCT: rows first, each from the source row straight into the destination
// row, then columns in place on the destination, gathered into contiguous
// vectors of the work buffer (4 at a time, or strips of 8 for regions of at
// least 128 x 128, where one pass over the rows writes one strip back and
// loads the next). An 8x8 region runs the 8x8 kernel instead.
#ifndef OVK_IMAGE_TRANSFORM_DCT_DCT2D_H
#define OVK_IMAGE_TRANSFORM_DCT_DCT2D_H

#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

#include "ovki.h"
#include "ovks.h"
#include "signal/frame/element_at.h"

struct Dct2DSpec {
  int32_t id;  // 33 forward, 34 inverse
  int32_t width;
  int32_t height;
  int32_t workSize;  // bytes before alignment slack; never 0 once built
  int32_t is8x8;
  DctSpec* row;
  DctSpec* col;  // null when the sides are equal (rows serve both) or 8x8
};
static_assert(offsetof(Dct2DSpec, row) == 24 && sizeof(Dct2DSpec) <= 64, "header block of 64 bytes");

namespace ovk::image::dct {

template <class P>
inline P* up64(P* p) {
  return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}
inline int64_t align64(int64_t n) { return (n + 63) & ~int64_t(63); }

template <bool kInv>
struct Dct1D {
  static constexpr int32_t kId = kInv ? 34 : 33;
  static StatusCode size(int n, int* s, int* i, int* w) {
    return kInv ? ovksDCTInvGetSize_32f(n, HintNone, s, i, w) : ovksDCTFwdGetSize_32f(n, HintNone, s, i, w);
  }
  static StatusCode init(DctSpec** p, int n, uint8_t* mem, uint8_t* ib) {
    return kInv ? ovksDCTInvInit_32f(p, n, HintNone, mem, ib) : ovksDCTFwdInit_32f(p, n, HintNone, mem, ib);
  }
  static StatusCode run(const float* s, float* d, const DctSpec* p, uint8_t* w) {
    return kInv ? ovksDCTInv_32f(s, d, p, w) : ovksDCTFwd_32f(s, d, p, w);
  }
  static void block8x8(const float* s, float* d) {
    if (kInv) ovkiDCT8x8Inv_32f_C1(s, d);
    else ovkiDCT8x8Fwd_32f_C1(s, d);
  }
};

template <bool kInv>
StatusCode dct2dGetSize(ImageSize roi, int* pSpec, int* pInit, int* pBuf) {
  if (!pSpec || !pInit || !pBuf) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const int w = roi.width, h = roi.height;
  int64_t spec = 64, init = 0, buf = 1024;
  if (!(w == 8 && h == 8)) {
    int sW = 0, iW = 0, bW = 0, sH = 0, iH = 0, bH = 0;
    if (StatusCode st = Dct1D<kInv>::size(w, &sW, &iW, &bW)) return st;
    if (h != w) {
      if (StatusCode st = Dct1D<kInv>::size(h, &sH, &iH, &bH)) return st;
    } else {
      bH = bW;
    }
    spec = align64(sW) + align64(sH) + 64;
    init = align64(iW > iH ? iW : iH);
    const int64_t a = 16 * int64_t(w) + bW, b = 32 * int64_t(h) + bH;
    buf = align64(a > b ? a : b);
  }
  if (init > 0) init += 64;
  spec += 64;
  buf += 64;
  if (spec > INT32_MAX || init > INT32_MAX || buf > INT32_MAX) return StatusBadSize;
  *pSpec = static_cast<int>(spec);
  *pInit = static_cast<int>(init);
  *pBuf = static_cast<int>(buf);
  return StatusOk;
}

template <bool kInv>
StatusCode dct2dInit(Dct2DSpec* pSpec, ImageSize roi, uint8_t* pMemInit) {
  using D = Dct1D<kInv>;
  if (!pSpec) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  auto* base = up64(reinterpret_cast<uint8_t*>(pSpec));
  auto* r = reinterpret_cast<Dct2DSpec*>(base);
  ovksZero_8u(base, static_cast<int>(sizeof(Dct2DSpec)));
  const int w = roi.width, h = roi.height;
  r->id = D::kId;
  r->width = w;
  r->height = h;
  if (w == 8 && h == 8) {
    r->is8x8 = 1;
    r->workSize = 1024;
    return StatusOk;
  }
  int sW = 0, iW = 0, bW = 0;
  if (StatusCode st = D::size(w, &sW, &iW, &bW)) return st;
  if (iW > 0 && !pMemInit) return StatusNullPointer;
  uint8_t* rowMem = base + 64;
  if (StatusCode st = D::init(&r->row, w, rowMem, pMemInit)) return st;
  int bH = bW;
  if (h != w) {
    int sH = 0, iH = 0;
    if (StatusCode st = D::size(h, &sH, &iH, &bH)) return st;
    if (iH > 0 && !pMemInit) return StatusNullPointer;
    if (StatusCode st = D::init(&r->col, h, up64(rowMem + sW), pMemInit)) return st;
  }
  const int64_t a = 16 * int64_t(w) + bW, b = 32 * int64_t(h) + bH;
  const int64_t work = a > b ? a : b;
  if (work > INT32_MAX) return StatusBadSize;
  r->workSize = static_cast<int32_t>(work);
  return StatusOk;
}

inline const float* rowAt(const float* p, int step, int64_t y) {
  return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(p) + y * step);
}
inline float* rowAt(float* p, int step, int64_t y) {
  return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(p) + y * step);
}

// Columns c .. c+n-1 of channel k (pixel pitch `ch` floats) to or from
// vectors of h floats starting at v.
inline void gatherCols(const float* img, int step, int h, int c, int n, int ch, int k, float* v) {
  for (int y = 0; y < h; ++y) {
    const float* s = rowAt(img, step, y) + c * ch + k;
    for (int j = 0; j < n; ++j) v[j * h + y] = loadAt(s, j * ch);
  }
}
inline void scatterCols(const float* v, float* img, int step, int h, int c, int n, int ch, int k) {
  for (int y = 0; y < h; ++y) {
    float* d = rowAt(img, step, y) + c * ch + k;
    for (int j = 0; j < n; ++j) storeAt(d, j * ch, v[j * h + y]);
  }
}

namespace hn = hwy::HWY_NAMESPACE;

// Eight rows of eight floats, row i at src + i * srcStride, to eight rows
// with element (i, j) moved to (j, i): pairs, then quads are interleaved
// inside 128-bit halves, then the halves are exchanged.
inline void transpose8x8(const float* src, int64_t srcStride, float* dst, int64_t dstStride) {
  const hn::FixedTag<float, 8> df;
  const hn::Repartition<double, decltype(df)> dd;
  using V = hn::Vec<decltype(df)>;
  V r[8];
  for (int i = 0; i < 8; ++i) r[i] = hn::LoadU(df, src + i * srcStride);
  hn::Vec<decltype(dd)> q[8];
  for (int i = 0; i < 8; i += 4) {
    const V t0 = hn::InterleaveLower(df, r[i], r[i + 1]), t1 = hn::InterleaveUpper(df, r[i], r[i + 1]);
    const V t2 = hn::InterleaveLower(df, r[i + 2], r[i + 3]), t3 = hn::InterleaveUpper(df, r[i + 2], r[i + 3]);
    q[i] = hn::InterleaveLower(dd, hn::BitCast(dd, t0), hn::BitCast(dd, t2));
    q[i + 1] = hn::InterleaveUpper(dd, hn::BitCast(dd, t0), hn::BitCast(dd, t2));
    q[i + 2] = hn::InterleaveLower(dd, hn::BitCast(dd, t1), hn::BitCast(dd, t3));
    q[i + 3] = hn::InterleaveUpper(dd, hn::BitCast(dd, t1), hn::BitCast(dd, t3));
  }
  for (int j = 0; j < 4; ++j) {
    const V lo = hn::BitCast(df, q[j]), hi = hn::BitCast(df, q[j + 4]);
    hn::StoreU(hn::ConcatLowerLower(df, hi, lo), df, dst + j * dstStride);
    hn::StoreU(hn::ConcatUpperUpper(df, hi, lo), df, dst + (j + 4) * dstStride);
  }
}

// One-channel column pass on the destination.
template <bool kInv>
StatusCode columnPass1(float* dst, int dstStep, int w, int h, const DctSpec* col, float* v) {
  using D = Dct1D<kInv>;
  auto* u8 = reinterpret_cast<uint8_t*>(v);
  int c = 0;
  if (w >= 128 && h >= 128) {
    // Strips of 8 columns; the write-back of one strip and the load of the
    // next share one pass over the rows, eight rows at a time through
    // register transposes (rows are dstStep bytes apart, so the image goes
    // through rowAt and the transposes see a stride of one row).
    const int64_t rowFloats = dstStep % 4 == 0 ? dstStep / 4 : 0;
    const int h8 = rowFloats ? h - h % 8 : 0;
    auto load = [&](int c0) {
      for (int y = 0; y < h8; y += 8) transpose8x8(rowAt(dst, dstStep, y) + c0, rowFloats, v + y, h);
      for (int y = h8; y < h; ++y) {
        const float* d = rowAt(dst, dstStep, y) + c0;
        for (int j = 0; j < 8; ++j) v[j * h + y] = loadAt(d, j);
      }
    };
    load(0);
    for (c = 0; c + 8 <= w; c += 8) {
      for (int j = 0; j < 8; ++j)
        if (StatusCode st = D::run(v + j * h, v + j * h, col, u8 + 32 * int64_t(h))) return st;
      const bool more = c + 16 <= w;
      for (int y = 0; y < h8; y += 8) {
        float* d = rowAt(dst, dstStep, y) + c;
        transpose8x8(v + y, h, d, rowFloats);
        if (more) transpose8x8(d + 8, rowFloats, v + y, h);
      }
      for (int y = h8; y < h; ++y) {
        float* d = rowAt(dst, dstStep, y) + c;
        for (int j = 0; j < 8; ++j) storeAt(d, j, v[j * h + y]);
        if (more)
          for (int j = 0; j < 8; ++j) v[j * h + y] = loadAt(d, 8 + j);
      }
    }
  }
  for (; c + 4 <= w; c += 4) {
    gatherCols(dst, dstStep, h, c, 4, 1, 0, v);
    for (int j = 0; j < 4; ++j)
      if (StatusCode st = D::run(v + j * h, v + j * h, col, u8 + 16 * int64_t(h))) return st;
    scatterCols(v, dst, dstStep, h, c, 4, 1, 0);
  }
  for (; c < w; ++c) {
    gatherCols(dst, dstStep, h, c, 1, 1, 0, v);
    if (StatusCode st = D::run(v, v, col, u8 + 4 * int64_t(h))) return st;
    scatterCols(v, dst, dstStep, h, c, 1, 1, 0);
  }
  return StatusOk;
}

template <bool kInv>
StatusCode dct2dC1(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec,
                   uint8_t* pBuffer) {
  using D = Dct1D<kInv>;
  if (!pSpec) return StatusNullPointer;
  const auto* r = up64(pSpec);
  if (r->id != D::kId) return StatusSpecMismatch;
  if (!pSrc || !pDst) return StatusNullPointer;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (!pBuffer && r->workSize != 0) return StatusNullPointer;
  float* v = reinterpret_cast<float*>(up64(pBuffer));
  auto* u8 = reinterpret_cast<uint8_t*>(v);
  const int w = r->width, h = r->height;
  if (r->is8x8) {
    // The block kernel takes any byte address; other steps go through the
    // aligned work floats.
    if (srcStep == 32 && dstStep == 32) {
      D::block8x8(pSrc, pDst);
      return StatusOk;
    }
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) v[8 * y + x] = loadAt(rowAt(pSrc, srcStep, y), x);
    D::block8x8(v, v);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) storeAt(rowAt(pDst, dstStep, y), x, v[8 * y + x]);
    return StatusOk;
  }
  const DctSpec* col = r->col ? r->col : r->row;
  if (h == 1) return D::run(pSrc, pDst, r->row, u8);
  if (w == 1) {
    if (srcStep == 4 && dstStep == 4) return D::run(pSrc, pDst, col, u8);
    for (int y = 0; y < h; ++y) v[y] = loadAt(rowAt(pSrc, srcStep, y), 0);
    if (StatusCode st = D::run(v, v, col, u8 + 4 * int64_t(h))) return st;
    for (int y = 0; y < h; ++y) storeAt(rowAt(pDst, dstStep, y), 0, v[y]);
    return StatusOk;
  }
  for (int y = 0; y < h; ++y)
    if (StatusCode st = D::run(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), r->row, u8)) return st;
  return columnPass1<kInv>(pDst, dstStep, w, h, col, v);
}

// C channels transformed of pixels of P floats (C3: 3/3, C4: 4/4, AC4: 3/4).
template <bool kInv, int C, int P>
StatusCode dct2dCn(const float* pSrc, int srcStep, float* pDst, int dstStep, const Dct2DSpec* pSpec,
                   uint8_t* pBuffer) {
  using D = Dct1D<kInv>;
  // The four-float inverse forms test the buffer together with the record.
  constexpr bool kEarlyBuffer = kInv && P == 4;
  if (!pSpec || (kEarlyBuffer && !pBuffer)) return StatusNullPointer;
  const auto* r = up64(pSpec);
  if (r->id != D::kId) return StatusSpecMismatch;
  if (!pSrc || !pDst) return StatusNullPointer;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (!kEarlyBuffer && !pBuffer && r->workSize != 0) return StatusNullPointer;
  float* v = reinterpret_cast<float*>(up64(pBuffer));
  auto* u8 = reinterpret_cast<uint8_t*>(v);
  const int w = r->width, h = r->height;
  if (r->is8x8) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        for (int k = 0; k < C; ++k) v[64 * k + 8 * y + x] = loadAt(rowAt(pSrc, srcStep, y), x * P + k);
    for (int k = 0; k < C; ++k) D::block8x8(v + 64 * k, v + 64 * k);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        for (int k = 0; k < C; ++k) storeAt(rowAt(pDst, dstStep, y), x * P + k, v[64 * k + 8 * y + x]);
    return StatusOk;
  }
  const DctSpec* col = r->col ? r->col : r->row;
  if (w > 1) {
    for (int y = 0; y < h; ++y) {
      const float* s = rowAt(pSrc, srcStep, y);
      float* d = rowAt(pDst, dstStep, y);
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < C; ++k) v[k * w + x] = loadAt(s, x * P + k);
      for (int k = 0; k < C; ++k)
        if (StatusCode st = D::run(v + k * w, v + k * w, r->row, u8 + 4 * int64_t(C) * w)) return st;
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < C; ++k) storeAt(d, x * P + k, v[k * w + x]);
    }
    if (h == 1) return StatusOk;
  }
  const float* from = w > 1 ? pDst : pSrc;
  const int fromStep = w > 1 ? dstStep : srcStep;
  for (int x = 0; x < w; ++x) {
    for (int k = 0; k < C; ++k) gatherCols(from, fromStep, h, x, 1, P, k, v + k * h);
    for (int k = 0; k < C; ++k)
      if (StatusCode st = D::run(v + k * h, v + k * h, col, u8 + 4 * int64_t(C) * h)) return st;
    for (int k = 0; k < C; ++k) scatterCols(v + k * h, pDst, dstStep, h, x, 1, P, k);
  }
  return StatusOk;
}

}  // namespace ovk::image::dct

#endif
