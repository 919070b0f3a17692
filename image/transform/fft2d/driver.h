// Shared 2-D transform driver of the power-of-two FFT and the any-size DFT.
//
// Both records carry the same header (identifier, two size fields, hint,
// work bytes, four 1-D spec pointers); a backend policy turns the size fields
// into W and H and calls its 1-D transforms. Rows are transformed in place
// where the layout allows it; columns are always gathered into contiguous
// vectors in the work buffer first (never strided 1-D calls), up to eight
// complex vectors at a time, transformed in place there and scattered back;
// on one image the scatter of a block and the gather of the next share a
// sweep over the rows.
// Blocking only reorders memory traffic: every column goes through the same
// 1-D call on the same values, so results do not depend on the block size.
#ifndef OVK_IMAGE_TRANSFORM_FFT2D_DRIVER_H
#define OVK_IMAGE_TRANSFORM_FFT2D_DRIVER_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "core/simd/transpose.h"
#include "ovks.h"
#include "ovktypes.h"

namespace ovk::image::transform2d {

// Header of Fft2DSpec and Dft2DSpec; for the FFT sizeA/sizeB are the orders,
// for the DFT the width and height.
struct Spec2D {
  std::int32_t specId;
  std::int32_t sizeA;
  std::int32_t sizeB;
  std::int32_t hint;
  std::int32_t workSize;
  std::int32_t pad;
  void* rowCplx;
  void* colCplx;
  void* rowReal;
  void* colReal;
};
static_assert(offsetof(Spec2D, specId) == 0 && offsetof(Spec2D, workSize) == 16, "header layout");
static_assert(offsetof(Spec2D, rowCplx) == 24 && sizeof(Spec2D) == 56, "header layout");

inline std::uint8_t* align64(const void* p) {
  auto v = reinterpret_cast<std::uintptr_t>(p);
  return reinterpret_cast<std::uint8_t*>((v + 63) & ~std::uintptr_t(63));
}
inline std::int64_t round64(std::int64_t n) { return (n + 63) & ~std::int64_t(63); }

// Element access to caller rows, which may sit at any byte address.
inline float ldF(const float* p) {
  float v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void stF(float* p, float v) { std::memcpy(p, &v, sizeof v); }
inline Complex32f ldC(const Complex32f* p) {
  Complex32f v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void stC(Complex32f* p, Complex32f v) { std::memcpy(p, &v, sizeof v); }

template <class T>
inline T* rowAt(T* base, std::int64_t step, std::int64_t y) {
  using B = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<B*>(base) + step * y);
}

// Gathers the complex columns of a block: vector j = p * n + c holds, for
// every row r, the pair (re at float reCol(p) * stride + c, im at the next
// pixel's same channel) for real spectra, or complex column col0 + p for
// complex images (stride 2, n 1, imaginary right behind the real part).
struct Columns {
  std::int64_t reFloat;   // float offset of the first pair's real part in a row
  std::int64_t imOffset;  // floats from a real part to its imaginary part
  std::int64_t pairStep;  // floats from one pair to the next
  int pairs;              // pairs in the block
  int channels;           // channels per pair
};

inline bool wholeBlock(const Columns& c) { return c.channels == 1 && c.imOffset == 1 && c.pairs == 8; }

// Row r of a block between the image row and the vectors; Whole is the case
// of eight adjacent complex columns (64 bytes of each row).
template <bool Whole>
inline void gatherRow(const float* row, std::int64_t r, std::int64_t h, const Columns& c, Complex32f* v) {
  row += c.reFloat;
  if constexpr (Whole) {
    const Complex32f* e = reinterpret_cast<const Complex32f*>(row);
    for (int k = 0; k < 8; ++k) v[k * h + r] = ldC(e + k);
  } else {
    for (int p = 0; p < c.pairs; ++p)
      for (int ch = 0; ch < c.channels; ++ch) {
        const float* e = row + p * c.pairStep + ch;
        Complex32f& o = v[(p * c.channels + ch) * h + r];
        o.re = ldF(e);
        o.im = ldF(e + c.imOffset);
      }
  }
}
template <bool Whole>
inline void scatterRow(const Complex32f* v, std::int64_t r, std::int64_t h, const Columns& c, float* row) {
  row += c.reFloat;
  if constexpr (Whole) {
    Complex32f* e = reinterpret_cast<Complex32f*>(row);
    for (int k = 0; k < 8; ++k) stC(e + k, v[k * h + r]);
  } else {
    for (int p = 0; p < c.pairs; ++p)
      for (int ch = 0; ch < c.channels; ++ch) {
        float* e = row + p * c.pairStep + ch;
        const Complex32f& o = v[(p * c.channels + ch) * h + r];
        stF(e, o.re);
        stF(e + c.imOffset, o.im);
      }
  }
}

namespace hn = hwy::HWY_NAMESPACE;
using QuadF = hn::FixedTag<float, 8>;
using QuadC = hn::FixedTag<double, 4>;  // four complex values as whole 64-bit lanes
using QuadV = hn::Vec<QuadC>;

inline QuadV loadQuad(const float* p) { return hn::BitCast(QuadC(), hn::LoadU(QuadF(), p)); }
inline void storeQuad(QuadV x, float* p) { hn::StoreU(hn::BitCast(QuadF(), x), QuadF(), p); }

// Rows r .. r + 3 of a whole block (eight complex columns from float
// reFloat of each row) between the image and the eight vectors at v.
inline void gatherQuad(const float* img, std::int64_t step, std::int64_t r, std::int64_t h, std::int64_t reFloat,
                       Complex32f* v) {
  float* vf = reinterpret_cast<float*>(v);
  for (int half = 0; half < 2; ++half) {
    QuadV x[4], t[4];
    for (int i = 0; i < 4; ++i) x[i] = loadQuad(rowAt(img, step, r + i) + reFloat + 8 * half);
    simd::transpose4x4(QuadC(), x, t);
    for (int k = 0; k < 4; ++k) storeQuad(t[k], vf + 2 * ((4 * half + k) * h + r));
  }
}
inline void scatterQuad(const Complex32f* v, std::int64_t r, std::int64_t h, std::int64_t reFloat, float* img,
                        std::int64_t step) {
  const float* vf = reinterpret_cast<const float*>(v);
  for (int half = 0; half < 2; ++half) {
    QuadV x[4], t[4];
    for (int k = 0; k < 4; ++k) x[k] = loadQuad(vf + 2 * ((4 * half + k) * h + r));
    simd::transpose4x4(QuadC(), x, t);
    for (int i = 0; i < 4; ++i) storeQuad(t[i], rowAt(img, step, r + i) + reFloat + 8 * half);
  }
}

inline void gather(const float* src, std::int64_t step, std::int64_t h, const Columns& c, Complex32f* v) {
  std::int64_t r = 0;
  if (wholeBlock(c)) {
    for (; r + 4 <= h; r += 4) gatherQuad(src, step, r, h, c.reFloat, v);
    for (; r < h; ++r) gatherRow<true>(rowAt(src, step, r), r, h, c, v);
  } else {
    for (; r < h; ++r) gatherRow<false>(rowAt(src, step, r), r, h, c, v);
  }
}

inline void scatter(const Complex32f* v, std::int64_t h, const Columns& c, float* dst, std::int64_t step) {
  std::int64_t r = 0;
  if (wholeBlock(c)) {
    for (; r + 4 <= h; r += 4) scatterQuad(v, r, h, c.reFloat, dst, step);
    for (; r < h; ++r) scatterRow<true>(v, r, h, c, rowAt(dst, step, r));
  } else {
    for (; r < h; ++r) scatterRow<false>(v, r, h, c, rowAt(dst, step, r));
  }
}

// Writes the block in v back to columns `cur` of img and loads columns `nxt`
// of the same image into v in one sweep over the rows. Row r's slots of v
// are free once written back, and the next block's bytes of a row sit right
// behind the ones just written, so the sweep touches each row once where a
// separate scatter and gather touch it twice; rows a few steps ahead are
// prefetched, as the hardware does not follow strides of whole rows.
inline void scatterGather(Complex32f* v, std::int64_t h, const Columns& cur, const Columns& nxt, float* img,
                          std::int64_t step) {
  constexpr std::int64_t kAhead = 8;
  std::int64_t r = 0;
  const bool whole = wholeBlock(cur) && wholeBlock(nxt);
  if (whole) {
    for (; r + 4 <= h; r += 4) {
      for (std::int64_t i = r + kAhead; i < r + kAhead + 4 && i < h; ++i)
        hwy::Prefetch(rowAt(img, step, i) + nxt.reFloat);
      scatterQuad(v, r, h, cur.reFloat, img, step);
      gatherQuad(img, step, r, h, nxt.reFloat, v);
    }
  }
  for (; r < h; ++r) {
    if (r + kAhead < h) hwy::Prefetch(rowAt(img, step, r + kAhead) + nxt.reFloat);
    float* row = rowAt(img, step, r);
    if (whole) {
      scatterRow<true>(v, r, h, cur, row);
      gatherRow<true>(row, r, h, nxt, v);
    } else {
      scatterRow<false>(v, r, h, cur, row);
      gatherRow<false>(row, r, h, nxt, v);
    }
  }
}

// Real columns (0 and, for even W, W - 1): n channel planes of H floats.
inline void gatherReal(const float* src, std::int64_t step, std::int64_t h, std::int64_t col, int stride, int n,
                       float* planes) {
  for (std::int64_t r = 0; r < h; ++r) {
    const float* e = rowAt(src, step, r) + col * stride;
    for (int c = 0; c < n; ++c) planes[c * h + r] = ldF(e + c);
  }
}
inline void scatterReal(const float* planes, std::int64_t h, std::int64_t col, int stride, int n, float* dst,
                        std::int64_t step) {
  for (std::int64_t r = 0; r < h; ++r) {
    float* e = rowAt(dst, step, r) + col * stride;
    for (int c = 0; c < n; ++c) stF(e + c, planes[c * h + r]);
  }
}

// Argument checks shared by every 2-D transform, in their fixed order.
inline StatusCode checkTransform(const void* specMem, std::int32_t id, const void* src, int srcStep,
                                 const void* dst, int dstStep, const std::uint8_t* buffer,
                                 const Spec2D** spec) {
  if (!specMem) return StatusNullPointer;
  const auto* s = reinterpret_cast<const Spec2D*>(align64(specMem));
  if (s->specId != id) return StatusSpecMismatch;
  if (!src || !dst) return StatusNullPointer;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (!buffer && s->workSize != 0) return StatusNullPointer;
  *spec = s;
  return StatusOk;
}

// Forward or inverse real 2-D transform. Backend provides:
//   realId, width(s), height(s), real(fwd, src, dst, spec, work), cplx(fwd, v, spec, work).
// Stride is the pixel's float count (1, 3, 4), N the transformed channels.
template <class Backend, bool Fwd, int Stride, int N>
StatusCode realTransform(const float* src, int srcStep, float* dst, int dstStep, const void* specMem,
                         std::uint8_t* buffer) {
  const Spec2D* s = nullptr;
  if (StatusCode st = checkTransform(specMem, Backend::realId, src, srcStep, dst, dstStep, buffer, &s)) return st;
  const std::int64_t w = Backend::width(*s), h = Backend::height(*s);
  const void* rowSpec = s->rowReal;
  const void* colReal = s->colReal ? s->colReal : s->rowReal;
  const void* colCplx = s->colCplx;
  std::uint8_t* b = align64(buffer);

  // One row from `in` to `out` (which may be the same row).
  auto rowPass = [&](const float* in, float* out) -> StatusCode {
    if constexpr (Stride == 1) {
      return Backend::real(Fwd, in, out, rowSpec, b);
    } else {
      float* planes = reinterpret_cast<float*>(b);
      for (std::int64_t x = 0; x < w; ++x)
        for (int c = 0; c < N; ++c) planes[c * w + x] = ldF(in + x * Stride + c);
      for (int c = 0; c < N; ++c)
        if (StatusCode st = Backend::real(Fwd, planes + c * w, planes + c * w, rowSpec, b + 4 * w * N)) return st;
      for (std::int64_t x = 0; x < w; ++x)
        for (int c = 0; c < N; ++c) stF(out + x * Stride + c, planes[c * w + x]);
      return StatusOk;
    }
  };
  auto rows = [&](const float* in, std::int64_t inStep) -> StatusCode {
    for (std::int64_t y = 0; y < h; ++y)
      if (StatusCode st = rowPass(rowAt(in, inStep, y), rowAt(dst, dstStep, y))) return st;
    return StatusOk;
  };
  // Column pass reading `in` and writing dst.
  auto cols = [&](const float* in, std::int64_t inStep) -> StatusCode {
    float* planes = reinterpret_cast<float*>(b);
    auto realCol = [&](std::int64_t col) -> StatusCode {
      gatherReal(in, inStep, h, col, Stride, N, planes);
      for (int c = 0; c < N; ++c)
        if (StatusCode st = Backend::real(Fwd, planes + c * h, planes + c * h, colReal, b + 4 * h * N)) return st;
      scatterReal(planes, h, col, Stride, N, dst, dstStep);
      return StatusOk;
    };
    if (StatusCode st = realCol(0)) return st;
    const std::int64_t mx = (w - 1) / 2;
    constexpr int kPairs = 8 / N;
    Complex32f* v = reinterpret_cast<Complex32f*>(b);
    auto block = [&](std::int64_t u) {
      const int pairs = static_cast<int>(mx - u + 1 < kPairs ? mx - u + 1 : kPairs);
      return Columns{(2 * u - 1) * Stride, Stride, 2 * Stride, pairs, N};
    };
    // In place the write-back of a block shares its sweep with the next load.
    const bool inPlace = in == dst && inStep == dstStep;
    if (mx >= 1) gather(in, inStep, h, block(1), v);
    for (std::int64_t u = 1; u <= mx; u += kPairs) {
      const Columns c = block(u);
      std::uint8_t* work = b + 8 * h * c.pairs * N;
      for (int j = 0; j < c.pairs * N; ++j)
        if (StatusCode st = Backend::cplx(Fwd, v + j * h, colCplx, work)) return st;
      const bool more = u + kPairs <= mx;
      if (more && inPlace) {
        scatterGather(v, h, c, block(u + kPairs), dst, dstStep);
      } else {
        scatter(v, h, c, dst, dstStep);
        if (more) gather(in, inStep, h, block(u + kPairs), v);
      }
    }
    if (w > 1 && w % 2 == 0)
      if (StatusCode st = realCol(w - 1)) return st;
    return StatusOk;
  };

  if constexpr (Fwd) {
    if (w == 1 && h > 1) return cols(src, srcStep);
    if (StatusCode st = rows(src, srcStep)) return st;
    return h > 1 ? cols(dst, dstStep) : StatusOk;
  } else {
    if (h == 1) return rows(src, srcStep);
    if (StatusCode st = cols(src, srcStep)) return st;
    return w > 1 ? rows(dst, dstStep) : StatusOk;
  }
}

// Forward or inverse complex 2-D transform, rows first in both directions.
template <class Backend, bool Fwd>
StatusCode cplxTransform(const Complex32f* src, int srcStep, Complex32f* dst, int dstStep, const void* specMem,
                         std::uint8_t* buffer) {
  const Spec2D* s = nullptr;
  if (StatusCode st = checkTransform(specMem, Backend::cplxId, src, srcStep, dst, dstStep, buffer, &s)) return st;
  const std::int64_t w = Backend::width(*s), h = Backend::height(*s);
  const void* rowSpec = s->rowCplx;
  const void* colSpec = s->colCplx ? s->colCplx : s->rowCplx;
  std::uint8_t* b = align64(buffer);
  auto cols = [&](const Complex32f* in, std::int64_t inStep) -> StatusCode {
    Complex32f* v = reinterpret_cast<Complex32f*>(b);
    const float* from = reinterpret_cast<const float*>(in);
    float* to = reinterpret_cast<float*>(dst);
    auto block = [&](std::int64_t x) { return Columns{2 * x, 1, 2, static_cast<int>(w - x < 8 ? w - x : 8), 1}; };
    // In place the write-back of a block shares its sweep with the next load.
    const bool inPlace = from == to && inStep == dstStep;
    gather(from, inStep, h, block(0), v);
    for (std::int64_t x = 0; x < w; x += 8) {
      const Columns c = block(x);
      for (int j = 0; j < c.pairs; ++j)
        if (StatusCode st = Backend::cplx(Fwd, v + j * h, colSpec, b + 64 * h)) return st;
      const bool more = x + 8 < w;
      if (more && inPlace) {
        scatterGather(v, h, c, block(x + 8), to, dstStep);
      } else {
        scatter(v, h, c, to, dstStep);
        if (more) gather(from, inStep, h, block(x + 8), v);
      }
    }
    return StatusOk;
  };
  if (w == 1 && h > 1) return cols(src, srcStep);
  for (std::int64_t y = 0; y < h; ++y)
    if (StatusCode st = Backend::cplxRow(Fwd, rowAt(src, srcStep, y), rowAt(dst, dstStep, y), rowSpec, b)) return st;
  return h > 1 ? cols(dst, dstStep) : StatusOk;
}

}  // namespace ovk::image::transform2d

#endif
