// Super-sampling resize of one tile: argument checks, clipping, the source
// span the tile reads, the work-buffer layout and the choice of kernel.
//
// Work buffer: at its first 32-byte boundary the pointers of min(th, Dy)
// accumulation rows, then the rows themselves (32-byte aligned, each C times
// the span width rounded up to 32 floats), cleared before every band.
#include "image/frame/move.h"
#include "image/resize/supersample/kernels.h"
#include "image/resize/supersample/super.h"

namespace ovk::image::resize::super {
namespace {

struct Span {
  std::int64_t first, count;
};

// Source span of destination positions [o, o + n) on one axis.
Span spanOf(const ResizeAxis& a, std::int64_t o, std::int64_t n) {
  const std::int64_t s = a.srcReduced, d = a.dstReduced, t = a.taps;
  const std::int64_t first = (o / d) * s + a.index[(o % d) * t];
  const std::int64_t e = o + n;
  const std::int64_t last = ((e - 1) / d) * s + (e % d != 0 ? a.index[(e % d) * t - 1] : s - 1);
  return Span{first, last - first + 1};
}

// Fixed horizontal ratios with kernels of their own. Their sums run in the
// same orders as the table forms for these tap counts, so only two things
// set them apart: the whole periods of 4:3, 5:3, 7:3 and 8:3 take thirds one
// unit in the last place below the nearest floats (every other fixed weight
// equals the table's: dyadic, or the nearest float as the table rounds it),
// and 5:3, 7:3, 8:3, 9:4 and 10:7 scale by a single-precision Dx/Sx.
struct Fixed {
  const float* whole;  // null: the table's own weights
  float ratio;         // 0: the scale is formed from the periods
};

constexpr float kThird = 0x1.555554p-2f, kTwoThirds = 0x1.555554p-1f;
constexpr float k43[] = {1.0f, kThird, kTwoThirds, kTwoThirds, kThird, 1.0f};
constexpr float k53[] = {1.0f, kTwoThirds, 0.0f, kThird, 1.0f, kThird, kTwoThirds, 1.0f, 0.0f};
constexpr float k73[] = {1.0f, 1.0f, kThird, kTwoThirds, 1.0f, kTwoThirds, kThird, 1.0f, 1.0f};
constexpr float k83[] = {1.0f, 1.0f,   kTwoThirds, 0.0f, kThird, 1.0f,
                         1.0f, kThird, kTwoThirds, 1.0f, 1.0f,   0.0f};

// By taps, then destination period, then source period; three channels
// have no dedicated 8:3, 9:4 or 10:7 and run those on the table.
Fixed fixedOf(int C, std::uint32_t sx, std::uint32_t dx, std::uint32_t tx) {
  if (tx == 2 && dx == 3) return {k43, 0.0f};
  if (tx == 3 && dx == 3 && sx == 5) return {k53, 0.6f};
  if (tx == 3 && dx == 3 && sx == 7) return {k73, 0.42857143f};
  if (C != 3 && tx == 3 && dx == 4 && sx == 9) return {nullptr, 0.44444445f};
  if (C != 3 && tx == 3 && dx == 7 && sx == 10) return {nullptr, 0.7f};
  if (C != 3 && tx == 4 && dx == 3 && sx == 8) return {k83, 0.375f};
  return {nullptr, 0.0f};
}

std::uint8_t* up32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

template <class T, int C>
StatusCode drive(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, std::int64_t ox,
                 std::int64_t oy, std::int64_t width, std::int64_t height, const ResizeSpec* pSpec,
                 std::uint8_t* pBuffer) {
  const ResizeSpec* s = alignedSpec(pSpec);
  const ResizeAxis &ax = s->axisX, &ay = s->axisY;
  const std::int64_t tw = std::min<std::int64_t>(width, ax.dstLen - ox);
  const std::int64_t th = std::min<std::int64_t>(height, ay.dstLen - oy);
  const Span sx = spanOf(ax, ox, tw), sy = spanOf(ay, oy, th);
  constexpr std::int64_t e = sizeof(T);
  if (sx.count == tw && sy.count == th) {
    owniCopy8uas(reinterpret_cast<const std::uint8_t*>(pSrc), srcStep,
                 reinterpret_cast<std::uint8_t*>(pDst), dstStep, tw * C * e, th);
    return StatusOk;
  }
  // Rows of the buffer.
  const std::int64_t nRows = std::min<std::int64_t>(th, ay.dstReduced);
  auto** ptrs = reinterpret_cast<float**>(up32(pBuffer));
  const std::int64_t rowLen = C * ((sx.count + 31) & ~std::int64_t{31});
  auto* accum = reinterpret_cast<float*>(up32(reinterpret_cast<std::uint8_t*>(ptrs + nRows)));
  for (std::int64_t j = 0; j < nRows; ++j) ptrs[j] = accum + j * rowLen;
  const Rows rows{ay.dstReduced, ay.srcReduced, static_cast<std::int32_t>(ay.taps), ay.index,
                  ay.coeffs32f,  accum,         ptrs,  nRows * rowLen};
  Cols cols{ax.dstReduced, ax.srcReduced, ax.taps, ax.index, ax.coeffs32f, ax.coeffs32f};
  // Source pixel (0, 0) of the grids.
  const T* origin = rowPtr(pSrc, srcStep, -sy.first) - sx.first * C;
  const auto x0 = static_cast<std::uint32_t>(sx.first), w = static_cast<std::uint32_t>(sx.count);
  const auto dx = static_cast<std::uint32_t>(ox), dy = static_cast<std::uint32_t>(oy);
  const auto dw = static_cast<std::uint32_t>(tw), dh = static_cast<std::uint32_t>(th);
  if (sx.count == tw) {
    keepWidth(origin + x0 * C, srcStep, w * C, pDst, dstStep, dy, dh, rows);
    return StatusOk;
  }
  if (sy.count == th) {
    keepHeight<C>(pSrc, srcStep, x0, w, pDst, dstStep, dx, dw, dh, cols, accum, rowLen);
    return StatusOk;
  }
  const float fx = static_cast<float>(ax.srcReduced), fy = static_cast<float>(ay.srcReduced);
  const float gy = static_cast<float>(ay.dstReduced);
  if (C == 1 && ax.dstReduced == 1) {
    const float scale = gy / (fy * fx);
    const T* p = origin + x0;
    switch (ax.srcReduced) {
      case 2: wholeRatio<2>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      case 3: wholeRatio<3>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      case 4: wholeRatio<4>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      case 8: wholeRatio<8>(p, srcStep, w, pDst, dstStep, dy, scale, dh, rows); return StatusOk;
      default: break;
    }
  }
  if constexpr (C == 4 && std::is_same_v<T, std::uint8_t>) {
    if (ax.dstReduced == 1 && ay.dstReduced == 1 && ax.srcReduced * ay.srcReduced <= 257) {
      auto* sums = reinterpret_cast<std::uint16_t*>(accum);
      const float sc = 1.0f / (fy * fx);
      const std::uint32_t sxr = ax.srcReduced, syr = ay.srcReduced;
      switch (sxr) {
        case 2: boxBytes4<2>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
        case 3: boxBytes4<3>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
        case 4: boxBytes4<4>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
        default: boxBytes4<0>(pSrc, srcStep, dw, pDst, dstStep, dh, sxr, syr, sc, sums); break;
      }
      return StatusOk;
    }
  }
  const Fixed f = fixedOf(C, ax.srcReduced, ax.dstReduced, ax.taps);
  if (f.whole != nullptr) cols.whole = f.whole;
  const float scale = f.ratio != 0.0f ? (gy * f.ratio) / fy
                                      : (gy * static_cast<float>(ax.dstReduced)) / (fy * fx);
  general<C>(origin, srcStep, x0, w, pDst, dstStep, scale, dx, dy, dw, dh, rows, cols);
  return StatusOk;
}

}  // namespace

template <class T, int C>
StatusCode resizeSuper(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                       ImagePointL dstOffset, ImageSizeL dstSize, const ResizeSpec* pSpec,
                       std::uint8_t* pBuffer, bool wide) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (s->specId != (wide ? kSpecIdL : kSpecId)) return StatusSpecMismatch;
  if (!wide && s->coeffType != kCoeff32f && s->coeffType != kCoeffQ14) return StatusSpecMismatch;
  if (wide && (s->coeffType == kCoeff64f || (sizeof(T) > 1 && s->coeffType == kCoeffQ14)))
    return StatusSpecMismatch;
  if (dstSize.width < 1 || dstSize.height < 1) return StatusBadSize;
  if ((static_cast<std::uint64_t>(srcStep | dstStep) & (sizeof(T) - 1)) != 0) return StatusBadStep;
  const std::int64_t W = s->axisX.dstLen, H = s->axisY.dstLen;
  if (dstOffset.x < 0 || dstOffset.y < 0 || dstOffset.x >= W || dstOffset.y >= H)
    return StatusOutOfRange;
  if (s->antialiasing != 0) return StatusUnsupportedMode;
  if (s->interpolation != InterpSuper) return StatusSpecMismatch;
  const StatusCode st = drive<T, C>(pSrc, srcStep, pDst, dstStep, dstOffset.x, dstOffset.y,
                                    dstSize.width, dstSize.height, pSpec, pBuffer);
  return (dstSize.width > W || dstSize.height > H) ? StatusRegionReduced : st;
}

#define OVK_SUPER_FORMS(T)                                                                         \
  template StatusCode resizeSuper<T, 1>(const T*, std::int64_t, T*, std::int64_t, ImagePointL,     \
                                        ImageSizeL, const ResizeSpec*, std::uint8_t*, bool);       \
  template StatusCode resizeSuper<T, 3>(const T*, std::int64_t, T*, std::int64_t, ImagePointL,     \
                                        ImageSizeL, const ResizeSpec*, std::uint8_t*, bool);       \
  template StatusCode resizeSuper<T, 4>(const T*, std::int64_t, T*, std::int64_t, ImagePointL,     \
                                        ImageSizeL, const ResizeSpec*, std::uint8_t*, bool);
OVK_SUPER_FORMS(std::uint8_t)
OVK_SUPER_FORMS(std::uint16_t)
OVK_SUPER_FORMS(std::int16_t)
OVK_SUPER_FORMS(float)
#undef OVK_SUPER_FORMS

}  // namespace ovk::image::resize::super
