// Cubic record: index tables at the table start (vertical, then
// horizontal), the vertical then the horizontal float weights each at the
// next 32-byte boundary; the fractions stay in the init buffer.
#include <cmath>
#include <cstring>

#include "image/arith/region.h"
#include "image/resize/cubic/cubic.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::resize::cubic {
namespace {

// a |x|^3 + b |x|^2 + c |x| + d on [0, 1) and on [1, 2), 0 beyond.
struct Poly {
  double a0, b0, c0, d0;
  double a1, b1, c1, d1;
};

// Fraction f puts the four taps at x = -1 - f, -f, 1 - f and 2 - f, stored in that order. With f =
// 0.25 and the (0, 0.5) cubic, the distances 1.25, 0.25, 0.75 and 1.75 give -0.0703125, 0.8671875,
// 0.2265625 and -0.0234375, which sum to 1.
void weigh(const float* pFrac, std::uint32_t count, float* pWeights, const Poly& p) {
  for (std::uint32_t i = 0; i < count; ++i) {
    float x = -1.0f - region::ld(pFrac, i);  // the init buffer sits at any address
    for (int k = 0; k < 4; ++k, x += 1.0f) {
      const double ax = std::fabs(static_cast<double>(x));
      double w = 0.0;
      // Distance 1 belongs to the outer piece and distance 2 keeps weight 0, so at f = 0 the
      // fourth tap drops out and at f = 1 the first one does.
      if (ax < 1.0)
        w = ((p.a0 * ax * ax * ax + p.b0 * ax * ax) + p.c0 * ax) + p.d0;
      else if (ax < 2.0)
        w = ((p.a1 * ax * ax * ax + p.b1 * ax * ax) + p.c1 * ax) + p.d1;
      pWeights[4 * i + k] = static_cast<float>(w);
    }
  }
}

// Rounds the offset from base, not the address: offset 100 becomes 128 and 96 stays. The result is
// 32-byte aligned only if base is.
std::uint8_t* up32(std::uint8_t* base, std::uint8_t* p) { return base + ((p - base + 31) & ~std::ptrdiff_t{31}); }

}  // namespace

// The fractions take dst.height + dst.width floats of pInitBuf. The pointer is kept in the record
// because rebuildCubic writes there again, so the buffer has to outlive any rebuild. The caller
// fills the weight tables through the returned record.
ResizeSpec* startTapRecord(ImageSizeL src, ImageSizeL dst, int interpolation, int halfSupport, std::uint32_t id,
                           int dataType, ResizeSpec* pSpec, std::uint8_t* pInitBuf, bool q14) {
  ResizeSpec* s = alignedSpec(pSpec);
  std::uint8_t* after = startRecord(s, src, dst, id);
  s->srcSize = src;
  s->dstSize = dst;
  s->dataType = dataType;
  s->initBuffer = pInitBuf;
  // Stays kCoeff32f for the Q14 tables too; resizeCubic recognises a fast record by mode.
  s->coeffType = kCoeff32f;
  s->interpolation = interpolation;
  s->supportX = s->supportY = halfSupport;
  auto* frac = reinterpret_cast<float*>(pInitBuf);
  const std::uint32_t H = static_cast<std::uint32_t>(dst.height);
  buildFilter32f(s->axisY, frac, halfSupport);
  buildFilter32f(s->axisX, frac + H, halfSupport);
  for (auto& b : s->borderWidths) b = static_cast<std::uint32_t>(halfSupport);
  const std::uint32_t K = 2 * static_cast<std::uint32_t>(halfSupport);
  auto* base = reinterpret_cast<std::uint8_t*>(s);
  if (q14) {
    s->mode = 1;
    s->axisY.coeffsQ14 = reinterpret_cast<std::int16_t*>(up32(base, after));
    // K * H counts elements, not bytes. With 4 taps and H = 5, a vertical Q14 table at offset 320
    // ends at 360, so the horizontal one starts at 384.
    s->axisX.coeffsQ14 =
        reinterpret_cast<std::int16_t*>(up32(base, reinterpret_cast<std::uint8_t*>(s->axisY.coeffsQ14 + K * H)));
  } else {
    s->axisY.coeffs32f = reinterpret_cast<float*>(up32(base, after));
    s->axisX.coeffs32f =
        reinterpret_cast<float*>(up32(base, reinterpret_cast<std::uint8_t*>(s->axisY.coeffs32f + K * H)));
  }
  return s;
}

// Reduces B and C to the eight coefficients once, then weighs every fraction with them. For (0,
// 0.5) this yields 1.5, -2.5, 0, 1 and -0.5, 2.5, -4, 2, the constants of cubicKernel1.
void cubicKernel0(const float* pFrac, std::uint32_t count, float* pWeights, float valueB, float valueC) {
  const double B = valueB, C = valueC;
  const Poly p{2 - 1.5 * B - C, 2 * B - 3 + C, 0, 1 - B / 3, -B / 6 - C, B + 5 * C, -(2 * B + 8 * C),
               4 * B / 3 + 4 * C};
  weigh(pFrac, count, pWeights, p);
}
// The general cubic's float weight times 16384 in single precision, plus
// 1e-7 in double, truncated; the four are not adjusted to sum to 16384.
void cubicKernel0Q14(const float* pFrac, std::uint32_t count, std::int16_t* pWeights, float valueB, float valueC) {
  for (std::uint32_t i = 0; i < count; ++i) {
    float w[4];
    cubicKernel0(pFrac + i, 1, w, valueB, valueC);
    // Truncation goes toward zero. For B = 1, C = 0 and fraction 0 the weights 1/6, 2/3, 1/6, 0
    // become 2730, 10922, 2730, 0, a sum of 16382. The 1e-7 is added in double because it would
    // vanish in a float of this size.
    for (int k = 0; k < 4; ++k)
      pWeights[4 * i + k] =
          static_cast<std::int16_t>(static_cast<std::int32_t>(static_cast<double>(w[k] * 16384.0f) + 1e-7));
  }
}
void cubicKernel1(const float* pFrac, std::uint32_t count, float* pWeights) {
  weigh(pFrac, count, pWeights, Poly{1.5, -2.5, 0, 1, -0.5, 2.5, -4, 2});
}
void cubicKernel2(const float* pFrac, std::uint32_t count, float* pWeights) {
  weigh(pFrac, count, pWeights, Poly{0.5, -1, 0, 2.0 / 3.0, -1.0 / 6.0, 1, -2, 4.0 / 3.0});
}
// These constants come from C = 0.3 in decimal, while cubicKernel0 would start from the nearest
// float, so the two can differ in the last bits.
void cubicKernel3(const float* pFrac, std::uint32_t count, float* pWeights) {
  weigh(pFrac, count, pWeights, Poly{0.95, -1.7, 0, 5.0 / 6.0, -0.38333333333333333, 2, -3.4, 1.8666666666666667});
}

namespace {

// The order decides the status: null pointers first, then zero extents, then negative or too small
// ones. A width of 0 with a height of -3 thus gives StatusNothingToDo. The source needs at least 4
// pixels per axis, the destination only 1.
StatusCode checkCubic(ImageSizeL src, ImageSizeL dst, const ResizeSpec* pSpec, const std::uint8_t* pInitBuf) {
  if (pSpec == nullptr || pInitBuf == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0) return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0 || src.width < 4 || src.height < 4)
    return StatusBadSize;
  return StatusOk;
}

// Shared by the Inits and rebuildCubic, and does no argument checks itself. B and C are stored in
// the record so that a later rebuild can repeat the same weights.
StatusCode buildCubic(ImageSizeL src, ImageSizeL dst, float valueB, float valueC, std::uint32_t id,
                      ResizeSpec* pSpec, std::uint8_t* pInitBuf, bool fast = false) {
  // Subnormal weights flush to zero while the tables are built.
  const ScopedSsx fp(0x8800, 0x8800, 0x8810);
  ResizeSpec* s = startTapRecord(src, dst, InterpCubicParam, 2, id, 1, pSpec, pInitBuf, fast);
  s->cubicB = valueB;
  s->cubicC = valueC;
  const auto* frac = reinterpret_cast<const float*>(pInitBuf);
  const auto H = static_cast<std::uint32_t>(dst.height), W = static_cast<std::uint32_t>(dst.width);
  if (fast) {
    // Vertical fractions come first in the init buffer, so the horizontal ones start H floats in:
    // at float 480 for a 640 x 480 destination.
    cubicKernel0Q14(frac + H, W, s->axisX.coeffsQ14, valueB, valueC);
    cubicKernel0Q14(frac, H, s->axisY.coeffsQ14, valueB, valueC);
    return StatusOk;
  }
  // The parameters are compared exactly, so a pair that is merely close to a preset takes the
  // general kernel. The fast path above uses the general kernel for presets as well.
  auto run = [&](const float* f, std::uint32_t n, float* w) {
    if (valueB == 0.0f && valueC == 0.5f)
      cubicKernel1(f, n, w);
    else if (valueB == 1.0f && valueC == 0.0f)
      cubicKernel2(f, n, w);
    else if (valueB == 0.5f && valueC == 0.3f)
      cubicKernel3(f, n, w);
    else
      cubicKernel0(f, n, w, valueB, valueC);
  };
  run(frac + H, W, s->axisX.coeffs32f);
  run(frac, H, s->axisY.coeffs32f);
  return StatusOk;
}

}  // namespace

StatusCode cubicInit(ImageSize src, ImageSize dst, float valueB, float valueC, ResizeSpec* pSpec,
                     std::uint8_t* pInitBuf) {
  const ImageSizeL s{src.width, src.height}, d{dst.width, dst.height};
  if (const StatusCode st = checkCubic(s, d, pSpec, pInitBuf); st != StatusOk) return st;
  return buildCubic(s, d, valueB, valueC, kSpecId, pSpec, pInitBuf);
}

// The sizes, B, C and identifier are passed by value, so they survive the header being rewritten.
// The new tables overwrite the old ones in the same storage, and float weights take twice the
// bytes of Q14 ones, so going from fast to accurate needs that room.
StatusCode rebuildCubic(ResizeSpec* pSpec, bool fast) {
  const ResizeSpec* s = alignedSpec(pSpec);
  return buildCubic(s->srcSize, s->dstSize, s->cubicB, s->cubicC, s->specId, pSpec,
                    static_cast<std::uint8_t*>(s->initBuffer), fast);
}

StatusCode cubicInit8uL(ImageSizeL src, ImageSizeL dst, int hint, float valueB, float valueC, ResizeSpec* pSpec,
                        std::uint8_t* pInitBuf) {
  if (const StatusCode st = checkCubic(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  if (src.width >= kMaxExtentL || src.height >= kMaxExtentL || dst.width >= kMaxExtentL || dst.height >= kMaxExtentL)
    return StatusSizeBeyondIntRange;
  return buildCubic(src, dst, valueB, valueC, kSpecIdL, pSpec, pInitBuf, hint == HintFast);
}

StatusCode cubicInitL(ImageSizeL src, ImageSizeL dst, int dataType, float valueB, float valueC, ResizeSpec* pSpec,
                      std::uint8_t* pInitBuf) {
  if (const StatusCode st = checkCubic(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  // Tested before the upper extent limit, so a call that breaks both rules reports
  // StatusBadDataType.
  if (dataType != Type8u && dataType != Type16u && dataType != Type16s && dataType != Type32f)
    return StatusBadDataType;
  if (src.width >= kMaxExtentL || src.height >= kMaxExtentL || dst.width >= kMaxExtentL || dst.height >= kMaxExtentL)
    return StatusSizeBeyondIntRange;
  return buildCubic(src, dst, valueB, valueC, kSpecIdL, pSpec, pInitBuf);
}

}  // namespace ovk::image::resize::cubic
