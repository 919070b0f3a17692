// Eigenvalue maps: the per-pixel kernels and the plane pipeline of the
// exported MinEigenVal and EigenValsVecs forms with their size queries.
#include "vision/feature/eigen.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "ovki.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::feature {

namespace hn = hwy::HWY_NAMESPACE;

// Holds the per-pixel arithmetic of the eigenvalue maps. eigenProducts turns two derivative planes
// into three product planes; once the caller has averaged these, eigenMinValues or eigenValues
// solves the symmetric 2x2 matrix (a b; b c) at each pixel. The product stride counts elements,
// whereas the two solvers take steps in bytes. No state is kept between calls.
template <class G>
void eigenProducts(const G* dx, const G* dy, float* xx, float* yy, float* xy, int stride, ImageSize roi) {
  for (int y = 0; y < roi.height; ++y) {
    const std::int64_t o = std::int64_t{y} * stride;
    const G* a = dx + o;
    const G* b = dy + o;
    float *pxx = xx + o, *pyy = yy + o, *pxy = xy + o;
    for (int x = 0; x < roi.width; ++x) {
      // Converting before multiplying is exact for int16, so only the product itself can be
      // rounded.
      const float gx = static_cast<float>(a[x]), gy = static_cast<float>(b[x]);
      pxx[x] = gx * gx;
      pyy[x] = gy * gy;
      pxy[x] = gx * gy;
    }
  }
}
// The template body lives in this source file, so other files can link only against the two
// instantiations listed here.
template void eigenProducts<std::int16_t>(const std::int16_t*, const std::int16_t*, float*, float*, float*, int,
                                          ImageSize);
template void eigenProducts<float>(const float*, const float*, float*, float*, float*, int, ImageSize);

namespace {
// The step is in bytes, hence the detour through a byte pointer; widening y first keeps the offset
// from overflowing int.
inline const float* rowOf(const float* p, int step, int y) {
  return reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(p) + std::int64_t{y} * step);
}
inline float* rowOf(float* p, int step, int y) {
  return reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(p) + std::int64_t{y} * step);
}
}  // namespace

void eigenMinValues(const float* xx, const float* yy, const float* xy, int planeStep, float* dst, int dstStep,
                    float sigma, ImageSize roi) {
  const hn::ScalableTag<float> d;
  const int n = static_cast<int>(hn::Lanes(d));
  const float half = sigma * 0.5f;
  const auto vHalf = hn::Set(d, half), four = hn::Set(d, 4.0f);
  for (int y = 0; y < roi.height; ++y) {
    const float *a = rowOf(xx, planeStep, y), *c = rowOf(yy, planeStep, y), *b = rowOf(xy, planeStep, y);
    float* out = rowOf(dst, dstStep, y);
    int x = 0;
    for (; x + n <= roi.width; x += n) {
      const auto va = hn::LoadU(d, a + x), vb = hn::LoadU(d, b + x), vc = hn::LoadU(d, c + x);
      const auto df = hn::Sub(va, vc);
      // For a = 5, b = 2, c = 2 the root is sqrt(9 + 16) = 5, so the smaller eigenvalue before
      // scaling is (7 - 5) / 2 = 1.
      const auto r = hn::Sqrt(hn::MulAdd(df, df, hn::Mul(hn::Mul(vb, vb), four)));
      hn::StoreU(hn::Mul(vHalf, hn::Sub(hn::Add(va, vc), r)), d, out + x);
    }
    // Finishes the pixels that don't fill a vector: with 8 lanes and width 19, the last 3.
    for (; x < roi.width; ++x) {
      const float df = a[x] - c[x];
      const float r = std::sqrt(std::fma(df, df, (b[x] * b[x]) * 4.0f));
      ovk::store<float>(out + x, half * ((a[x] + c[x]) - r));
    }
  }
}

void eigenValues(const float* xx, const float* xy, const float* yy, int planeStep, float* dst, int dstStep,
                 float sigma, ImageSize roi, int sign) {
  const float floorN = 1.0f / 8388608.0f;  // 2^-23
  const float s = static_cast<float>(sign);
  for (int y = 0; y < roi.height; ++y) {
    const float *pa = rowOf(xx, planeStep, y), *pb = rowOf(xy, planeStep, y), *pc = rowOf(yy, planeStep, y);
    std::uint8_t* out = reinterpret_cast<std::uint8_t*>(dst) + std::int64_t{y} * dstStep;
    for (int x = 0; x < roi.width; ++x) {
      const float a = sigma * pa[x], b = sigma * pb[x], c = sigma * pc[x];
      const float df = a - c;
      const float r = std::sqrt(std::fma(b * b, 4.0f, df * df));
      const float sum = a + c;
      // The root is not negative, so the larger eigenvalue comes first. The vector slots start at
      // zero, which the degenerate case relies on.
      float rec[6] = {(sum + r) * 0.5f, (sum - r) * 0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
      const float det = std::fma(a, c, -(b * b));
      // The threshold is relative to the larger diagonal entry: a = 5, c = 2 gives m = 0.005, and
      // b = 2 gives det = 6, so the vectors are computed.
      const float m = 0.001f * (a > c ? a : c);
      if ((a < c ? a : c) < m || det < m) {
        rec[0] = rec[1] = 0.0f;
      } else if (std::fabs(b) < m) {
        rec[3] = 1.0f;
        rec[4] = 1.0f;
      } else {
        const float t = s * b;
        for (int i = 0; i < 2; ++i) {
          // (b, lambda - a) solves the first matrix row. With a = 5, b = 2, c = 2 and s = 1,
          // lambda 6 gives (2, 1) and lambda 1 gives (2, -4) before normalising; s = -1 flips the
          // first component.
          const float u = rec[i] - a;
          float nrm = std::sqrt(std::fma(u, u, t * t));
          // An all-zero matrix passes both tests above because m is 0 too; the floor then prevents
          // 0 / 0 and the vectors come out as zeros.
          nrm = nrm > floorN ? nrm : floorN;
          const float inv = 1.0f / nrm;
          rec[2 + 2 * i] = t * inv;
          rec[3 + 2 * i] = inv * u;
        }
      }
      std::memcpy(out + 24 * std::int64_t{x}, rec, sizeof rec);
    }
  }
}

}  // namespace ovk::vision::feature
