// Lanczos record: index tables at the table start (vertical, then
// horizontal), the vertical then the horizontal float weights each at the
// next 32-byte boundary; the fractions stay in the init buffer.
#include <cmath>
#include <cstring>

#include "image/arith/region.h"
#include "image/resize/cubic/cubic.h"
#include "image/resize/lanczos/lanczos.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::resize::lanczos {
namespace {

// Sample k of the window of a lobes, step samples per unit, rounded to
// single precision; the zero at x = a is stored as the tiny value its
// double evaluation gives for two lobes and as 0 for three, and the sample
// past it is 0.
float sample(int k, int a, int step) {
  if (k == 0) return 1.0f;
  if (k == a * step) return a == 2 ? -1.5e-33f : 0.0f;
  if (k > a * step) return 0.0f;
  constexpr double kPi = 3.14159265358979323846;
  const double x = static_cast<double>(k) / step;
  return static_cast<float>(a * std::sin(kPi * x) * std::sin(kPi * x / a) / (kPi * kPi * x * x));
}

}  // namespace

void lanczosKernel(const float* pFrac, std::uint32_t count, float* pWeights, int a) {
  const int step = a == 2 ? 200 : 100, K = 2 * a;
  const float fa = static_cast<float>(a);
  for (std::uint32_t i = 0; i < count; ++i) {
    float w[6];
    float x = static_cast<float>(1 - a) - region::ld(pFrac, i);  // the init buffer sits at any address
    float s = 0.0f;
    for (int k = 0; k < K; ++k, x += 1.0f) {
      w[k] = 0.0f;
      if (-fa < x && x < fa) {
        const float u = std::fabs(x) * static_cast<float>(step);
        const int t = static_cast<int>(u);
        const float lo = sample(t, a, step), hi = sample(t + 1, a, step);
        w[k] = lo + (hi - lo) * (u - static_cast<float>(t));
      }
      s += w[k];
    }
    for (int k = 0; k < K; ++k) pWeights[K * i + k] = w[k] / s;
  }
}

namespace {

// The Q14 form: truncate(double(float weight x 16384) + 1e-7).
void lanczosKernelQ14(const float* pFrac, std::uint32_t count, std::int16_t* pWeights, int a) {
  const int K = 2 * a;
  for (std::uint32_t i = 0; i < count; ++i) {
    float w[6];
    lanczosKernel(pFrac + i, 1, w, a);
    for (int k = 0; k < K; ++k)
      pWeights[K * i + k] = static_cast<std::int16_t>(static_cast<std::int32_t>(static_cast<double>(w[k]) * 16384.0 + 1e-7));
  }
}

StatusCode buildLanczos(ImageSizeL src, ImageSizeL dst, int numLobes, std::uint32_t id, int dataType,
                        ResizeSpec* pSpec, std::uint8_t* pInitBuf, bool fast = false) {
  const ScopedSsx fp(0x8800, 0x8800, 0x8810);
  ResizeSpec* s = cubic::startTapRecord(src, dst, InterpLanczos, numLobes, id, dataType, pSpec, pInitBuf, fast);
  s->lanczosLobes = numLobes;
  const auto* frac = reinterpret_cast<const float*>(pInitBuf);
  const auto H = static_cast<std::uint32_t>(dst.height), W = static_cast<std::uint32_t>(dst.width);
  if (fast) {
    lanczosKernelQ14(frac + H, W, s->axisX.coeffsQ14, numLobes);
    lanczosKernelQ14(frac, H, s->axisY.coeffsQ14, numLobes);
  } else {
    lanczosKernel(frac + H, W, s->axisX.coeffs32f, numLobes);
    lanczosKernel(frac, H, s->axisY.coeffs32f, numLobes);
  }
  return StatusOk;
}

StatusCode checkSizes(ImageSizeL src, ImageSizeL dst, const ResizeSpec* pSpec, const std::uint8_t* pInitBuf) {
  if (pSpec == nullptr || pInitBuf == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0) return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return StatusBadSize;
  return StatusOk;
}

}  // namespace

StatusCode rebuildLanczos(ResizeSpec* pSpec, bool fast) {
  const ResizeSpec* s = alignedSpec(pSpec);
  const int lobes = s->lanczosLobes;
  if (lobes != 2 && lobes != 3) return StatusUnsupportedMode;
  if (s->srcSize.width < 2 * lobes || s->srcSize.height < 2 * lobes) return StatusBadSize;
  return buildLanczos(s->srcSize, s->dstSize, lobes, s->specId, 1, pSpec, static_cast<std::uint8_t*>(s->initBuffer),
                      fast);
}

// Lobes and the minimum source are checked before anything is written: a
// refused call leaves the record as it was.
StatusCode lanczosInit(ImageSize src, ImageSize dst, int numLobes, ResizeSpec* pSpec, std::uint8_t* pInitBuf) {
  const ImageSizeL s{src.width, src.height}, d{dst.width, dst.height};
  if (const StatusCode st = checkSizes(s, d, pSpec, pInitBuf); st != StatusOk) return st;
  if (numLobes != 2 && numLobes != 3) return StatusUnsupportedMode;
  if (s.width < 2 * numLobes || s.height < 2 * numLobes) return StatusBadSize;
  return buildLanczos(s, d, numLobes, kSpecId, 1, pSpec, pInitBuf);
}

StatusCode lanczosInit8uL(ImageSizeL src, ImageSizeL dst, int numLobes, int hint, ResizeSpec* pSpec,
                          std::uint8_t* pInitBuf) {
  if (const StatusCode st = checkSizes(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  if (numLobes != 2 && numLobes != 3) return StatusUnsupportedMode;
  if (src.width < 2 * numLobes || src.height < 2 * numLobes) return StatusBadSize;
  if (src.width >= kMaxExtentL || src.height >= kMaxExtentL || dst.width >= kMaxExtentL || dst.height >= kMaxExtentL)
    return StatusSizeBeyondIntRange;
  return buildLanczos(src, dst, numLobes, kSpecIdL, 1, pSpec, pInitBuf, hint == HintFast);
}

StatusCode lanczosInitL(ImageSizeL src, ImageSizeL dst, int dataType, int numLobes, ResizeSpec* pSpec,
                        std::uint8_t* pInitBuf) {
  if (const StatusCode st = checkSizes(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  if (numLobes != 2 && numLobes != 3) return StatusUnsupportedMode;
  if (dataType != Type8u && dataType != Type16u && dataType != Type16s && dataType != Type32f)
    return StatusBadDataType;
  if (src.width < 2 * numLobes || src.height < 2 * numLobes) return StatusBadSize;
  if (src.width >= kMaxExtentL || src.height >= kMaxExtentL || dst.width >= kMaxExtentL || dst.height >= kMaxExtentL)
    return StatusSizeBeyondIntRange;
  return buildLanczos(src, dst, numLobes, kSpecIdL, dataType, pSpec, pInitBuf);
}

}  // namespace ovk::image::resize::lanczos
