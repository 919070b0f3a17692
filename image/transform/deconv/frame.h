// Kernel-weighted frame around an image placed in a larger plane, shared by
// both deconvolutions. The image sits at plane (p, p), p = K / 2; the frame
// is p rows and columns before it and q = (K - 1) / 2 after it. Each frame
// value is its nearest edge pixel times a box sum of the kernel over the
// taps that would still reach the image from there, divided by the box sum
// at the image edge itself (a normaliser below the threshold counts as 1).
// Only the frame is written; in complex planes only the real parts.
#ifndef OVK_IMAGE_TRANSFORM_DECONV_FRAME_H
#define OVK_IMAGE_TRANSFORM_DECONV_FRAME_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"

namespace ovk::image::deconv {

using i64 = std::int64_t;

inline float ldf(const void* p, i64 i) {
  float v;
  std::memcpy(&v, static_cast<const float*>(p) + i, sizeof v);
  return v;
}
inline void stf(void* p, i64 i, float v) { std::memcpy(static_cast<float*>(p) + i, &v, sizeof v); }

// Elem 1: float plane; elem 2: Complex32f plane (real parts written).
// `stride` counts elements; tap (r, s) is kernel[(r * K + s) * kernelStride]
// (a kernel of interleaved channels passes its channel's first tap and the
// channel count); `img` channel c of pixel (y, x) is the float at byte
// y * step + (x * ch + c) * 4.
template <int Elem>
void owniDeconvFillFrame_32f(float* plane, i64 stride, const float* img, i64 step, ImageSize roi, int ch, int c,
                             const float* kernel, int kernelStride, int K, float threshold) {
  const int p = K / 2, q = (K - 1) / 2;
  const i64 W = roi.width, H = roi.height;
  auto k = [&](int r, int s) { return kernel[(i64(r) * K + s) * kernelStride]; };
  // Box sum, rows outer, columns inner, in single precision.
  auto S = [&](int r0, int r1, int s0, int s1) {
    float t = 0.0f;
    for (int r = r0; r <= r1; ++r)
      for (int s = s0; s <= s1; ++s) t += k(r, s);
    return t;
  };
  auto guard = [&](float m) { return std::fabs(m) < threshold ? 1.0f : m; };
  auto g = [&](i64 y, i64 x) { return ldf(reinterpret_cast<const std::uint8_t*>(img) + y * step, x * ch + c); };
  auto put = [&](i64 r, i64 x, float v) { stf(plane, (r * stride + x) * Elem, v); };
  auto corner = [&](float edge, int rowsN, int colsN, auto planeRow, auto planeCol, auto num, float m) {
    const float f = std::fabs(m) < threshold ? 1.0f : 1.0f / m;
    for (int i = 0; i < rowsN; ++i)
      for (int j = 0; j < colsN; ++j) put(planeRow(i), planeCol(j), edge * num(i, j) * f);
  };
  // Corners.
  if (p > 0) {
    corner(g(0, 0), p, p, [&](int i) { return i64(i); }, [&](int j) { return i64(j); },
           [&](int i, int j) { return S(K - 1 - i, K - 1, K - 1 - j, K - 1); }, S(q, K - 1, q, K - 1));
  }
  if (p > 0 && q > 0) {
    corner(g(0, W - 1), p, q, [&](int i) { return i64(i); }, [&](int j) { return p + W + q - 1 - j; },
           [&](int i, int j) { return S(K - 1 - i, K - 1, 0, j); }, S(q, K - 1, 0, q));
    corner(g(H - 1, 0), q, p, [&](int i) { return p + H + q - 1 - i; }, [&](int j) { return i64(j); },
           [&](int i, int j) { return S(0, i, K - 1 - j, K - 1); }, S(0, q, q, K - 1));
  }
  if (q > 0) {
    corner(g(H - 1, W - 1), q, q, [&](int i) { return p + H + q - 1 - i; }, [&](int j) { return p + W + q - 1 - j; },
           [&](int i, int j) { return S(0, i, 0, j); }, S(0, q, 0, q));
  }
  // Top and bottom bands: the box sums change only where the column range
  // is cut by the image's left or right edge.
  if (p > 0 || q > 0) {
    float numTop[64] = {}, numBot[64] = {};
    int lastCs = -1, lastCe = -1;
    float mTop = 0, mBot = 0;
    for (i64 x = 0; x < W; ++x) {
      const int cs = int(std::max<i64>(p - x, 0)), ce = int(std::min<i64>(K, W + q - x));
      const bool bandEmpty = ce <= cs;
      if (cs != lastCs || ce != lastCe) {
        lastCs = cs, lastCe = ce;
        for (int i = 0; i < p && i < 64; ++i) numTop[i] = bandEmpty ? 0.0f : S(K - 1 - i, K - 1, K - ce, K - 1 - cs);
        for (int i = 0; i < q && i < 64; ++i) numBot[i] = bandEmpty ? 0.0f : S(0, i, K - ce, K - 1 - cs);
        mTop = bandEmpty ? 1.0f : guard(S(q, K - 1, cs, ce - 1));
        mBot = bandEmpty ? 1.0f : guard(S(0, q, cs, ce - 1));
      }
      const float top = g(0, x), bot = g(H - 1, x);
      for (int i = 0; i < p; ++i) {
        const float n = i < 64 ? numTop[i] : (bandEmpty ? 0.0f : S(K - 1 - i, K - 1, K - ce, K - 1 - cs));
        put(i, p + x, top * n / mTop);
      }
      for (int i = 0; i < q; ++i) {
        const float n = i < 64 ? numBot[i] : (bandEmpty ? 0.0f : S(0, i, K - ce, K - 1 - cs));
        put(p + H + q - 1 - i, p + x, bot * n / mBot);
      }
    }
    // Left and right bands: numerator and normaliser share the row range.
    float numL[64] = {}, numR[64] = {};
    int lastRs = -1, lastRe = -1;
    float mL = 0, mR = 0;
    for (i64 y = 0; y < H; ++y) {
      const int rs = int(std::max<i64>(p - y, 0)), re = int(std::min<i64>(K, H + q - y));
      const bool bandEmpty = re <= rs;
      if (rs != lastRs || re != lastRe) {
        lastRs = rs, lastRe = re;
        for (int j = 0; j < p && j < 64; ++j) numL[j] = bandEmpty ? 0.0f : S(rs, re - 1, K - 1 - j, K - 1);
        for (int j = 0; j < q && j < 64; ++j) numR[j] = bandEmpty ? 0.0f : S(rs, re - 1, 0, j);
        mL = bandEmpty ? 1.0f : guard(S(rs, re - 1, q, K - 1));
        mR = bandEmpty ? 1.0f : guard(S(rs, re - 1, 0, q));
      }
      const float left = g(y, 0), right = g(y, W - 1);
      for (int j = 0; j < p; ++j) {
        const float n = j < 64 ? numL[j] : (bandEmpty ? 0.0f : S(rs, re - 1, K - 1 - j, K - 1));
        put(p + y, j, left * n / mL);
      }
      for (int j = 0; j < q; ++j) {
        const float n = j < 64 ? numR[j] : (bandEmpty ? 0.0f : S(rs, re - 1, 0, j));
        put(p + y, p + W + q - 1 - j, right * n / mR);
      }
    }
  }
}

}  // namespace ovk::image::deconv

#endif
