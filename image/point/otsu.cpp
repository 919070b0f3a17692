// Otsu threshold of an 8u image: the level maximising the between-class
// variance, levels taken at their bin centres i + 0.5, in double precision.
// Ties keep the lowest level; a level at which either class holds less than
// a 2^-23 share of the pixels is skipped and adds nothing to the running
// moment.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovki.h"

namespace ovk::image::point {
namespace {

StatusCode otsu(const uint8_t* src, int step, ImageSize roi, uint8_t* out) {
  if (!src || !out) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (step < roi.width) return StatusBadStep;
  // Two partial histograms (even and odd columns) break the store-to-load
  // chain of runs of one level.
  uint32_t h0[256] = {}, h1[256] = {};
  for (int64_t y = 0; y < roi.height; ++y) {
    const uint8_t* r = src + y * step;
    int64_t x = 0;
    for (; x + 2 <= roi.width; x += 2) {
      ++h0[r[x]];
      ++h1[r[x + 1]];
    }
    if (x < roi.width) ++h0[r[x]];
  }
  double h[256], n = 0, s = 0;
  for (int i = 0; i < 256; ++i) {
    h[i] = static_cast<double>(static_cast<int32_t>(h0[i] + h1[i]));
    n += h[i];
  }
  for (int i = 0; i < 256; ++i) s += (i + 0.5) * h[i];
  const double invN = 1.0 / n, mT = s * invN, lo = 1.0 / 8388608.0, hi = 0.99999988079071044921875;
  double w0 = 0, mu = 0, best = 0;
  int result = 0;
  for (int i = 0; i < 256; ++i) {
    const double p = h[i] * invN;
    w0 = w0 + p;
    const double w1 = 1.0 - w0;
    if ((w0 < w1 ? w0 : w1) < lo || (w0 > w1 ? w0 : w1) > hi) continue;
    mu = std::fma(i + 0.5, p, mu);
    const double d = std::fma(mu, w1, (mu - mT) * w0);
    const double v = d * d / (w1 * w0);
    if (v > best) result = i;
    best = v > best ? v : best;
  }
  *out = static_cast<uint8_t>(result);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::image::point

extern "C" {

OVK_API StatusCode ovkiComputeThreshold_Otsu_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pThreshold) { return ovk::image::point::otsu(pSrc, srcStep, roiSize, pThreshold); }

}  // extern "C"
