// Lanczos record: index tables at the table start (vertical, then
// horizontal), the vertical then the horizontal float weights each at the
// next 32-byte boundary; the fractions stay in the init buffer.
#include <cmath>
#include <cstring>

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
    float x = static_cast<float>(1 - a) - pFrac[i];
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

StatusCode lanczosInit(ImageSize src, ImageSize dst, int numLobes, ResizeSpec* pSpec, std::uint8_t* pInitBuf) {
  if (pSpec == nullptr || pInitBuf == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0) return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return StatusBadSize;
  // Checked before anything is written: a refused call leaves the record
  // as it was.
  if (numLobes != 2 && numLobes != 3) return StatusUnsupportedMode;
  if (src.width < 2 * numLobes || src.height < 2 * numLobes) return StatusBadSize;
  const ScopedSsx fp(0x8800, 0x8800, 0x8810);
  ResizeSpec* s = cubic::startTapRecord(src, dst, InterpLanczos, numLobes, pSpec, pInitBuf);
  s->lanczosLobes = numLobes;
  const auto* frac = reinterpret_cast<const float*>(pInitBuf);
  const std::uint32_t H = static_cast<std::uint32_t>(dst.height), W = static_cast<std::uint32_t>(dst.width);
  lanczosKernel(frac + H, W, s->axisX.coeffs32f, numLobes);
  lanczosKernel(frac, H, s->axisY.coeffs32f, numLobes);
  return StatusOk;
}

}  // namespace ovk::image::resize::lanczos
