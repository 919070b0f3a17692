// Single-precision 8x8 DCT, orthonormal: a row stage of fused
// multiply-accumulates over the cosine matrix and a tangent-factored column
// stage with the scale folded into the output (forward) or input (inverse).
// The sequence of roundings below fixes every result bit; the kernels read the
// whole block before writing, so they work in place.
#ifndef OVK_IMAGE_TRANSFORM_DCT_DCT8X8F_H
#define OVK_IMAGE_TRANSFORM_DCT_DCT8X8F_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"

namespace ovk::image::dct {

// Transforms 8x8 float blocks in two stages that meet in a local 64-value array: rows by direct
// sums over cosines, then columns in a form that needs few multiplications because a cosine is
// factored out of each output. Those cosines and the normalisation sit in tab_scale, applied last
// by the forward kernel and first by the inverse. block32f wraps either kernel with the null and
// alignment handling. Regrouping terms or splitting a fused operation can change output bits.
constexpr float c1 = 0.980785251f, c2 = 0.923879504f, c3 = 0.831469595f, c4 = 0.707106769f, c5 = 0.555570245f,
                c6 = 0.382683426f, c7 = 0.195090324f;
// Tangents of 1, 2 and 3 sixteenths of pi.
constexpr float T1 = 0.198912367f, T2 = 0.414213568f, T3 = 0.668178618f;
// Entry k is cos(k*pi/16)/4 for k from 1 to 4, mirrored for 5 to 7, and entry 0 equals entry 4.
// The mirroring works because y[7] carries sin(pi/16), which is c1 times T1, and so shares its
// factor with y[1].
constexpr float tab_scale[8] = {0.176776692f, 0.245196313f, 0.230969876f, 0.207867399f,
                                0.176776692f, 0.207867399f, 0.230969876f, 0.245196313f};

inline void dct_8x8_fwd_32f(const float* src, float* dst) {
  float r[64];
  for (int y = 0; y < 8; ++y) {
    const float* x = src + 8 * y;
    // Even outputs depend only on sums of mirrored samples and odd outputs only on differences,
    // which cuts each output from 8 terms to 4.
    const float s0 = x[0] + x[7], s1 = x[1] + x[6], s2 = x[2] + x[5], s3 = x[3] + x[4];
    const float d0 = x[3] - x[4], d1 = x[2] - x[5], d2 = x[1] - x[6], d3 = x[0] - x[7];
    // Even outputs (X0, X4, X2, X6), odd outputs (X1, X5, X3, X7).
    float e[4] = {s0 * c4, s0 * c4, s0 * c2, s0 * c6};
    const float k1[4] = {c4, -c4, c6, -c2}, k2[4] = {c4, -c4, -c6, c2}, k3[4] = {c4, c4, -c2, -c6};
    float o[4] = {d0 * c7, d0 * c3, d0 * -c5, d0 * -c1};
    const float m1[4] = {c5, c7, -c1, c3}, m2[4] = {c3, -c1, -c7, -c5}, m3[4] = {c1, c5, c3, c7};
    for (int i = 0; i < 4; ++i) {
      e[i] = std::fma(s1, k1[i], e[i]);
      e[i] = std::fma(s2, k2[i], e[i]);
      e[i] = std::fma(s3, k3[i], e[i]);
      o[i] = std::fma(d1, m1[i], o[i]);
      o[i] = std::fma(d2, m2[i], o[i]);
      o[i] = std::fma(d3, m3[i], o[i]);
    }
    float* w = r + 8 * y;
    w[0] = e[0], w[4] = e[1], w[2] = e[2], w[6] = e[3];
    w[1] = o[0], w[5] = o[1], w[3] = o[2], w[7] = o[3];
  }
  for (int c = 0; c < 8; ++c) {
    float w[8];
    for (int y = 0; y < 8; ++y) w[y] = r[8 * y + c];
    const float s07 = w[0] + w[7], d07 = w[0] - w[7], s16 = w[1] + w[6], d16 = w[1] - w[6];
    const float s25 = w[2] + w[5], d25 = w[2] - w[5], s34 = w[3] + w[4], d34 = w[3] - w[4];
    // a is a negated difference and v below a negated sum; the signs in y[1], y[2], y[6] and y[7]
    // account for this, so change them together.
    const float a = s34 - s07, e = s07 + s34, p = s25 + s16, q = s16 - s25;
    const float pd = (d25 + d16) * c4, qd = (d16 - d25) * c4;
    const float ta = d07 + pd, tb = d07 - pd;
    const float u = qd - d34, v = -(d34 + qd);
    float y[8];
    y[0] = e + p;
    y[4] = e - p;
    y[2] = std::fma(T2, q, -a);
    y[6] = std::fma(-T2, a, -q);
    y[1] = std::fma(-T1, v, ta);
    y[7] = std::fma(T1, ta, v);
    y[3] = std::fma(T3, u, tb);
    y[5] = std::fma(T3, tb, -u);
    // A block of all ones gives 8 * c4 as each row's first value, about 45.25 for y[0], and so
    // about 8 at dst[0], the orthonormal value.
    for (int k = 0; k < 8; ++k) dst[8 * k + c] = y[k] * tab_scale[k];
  }
}

inline void dct_8x8_inv_32f(const float* src, float* dst) {
  float r[64];
  for (int u = 0; u < 8; ++u) {
    float X[8];
    // The factor depends on the row index u alone because it belongs to the column stage, which
    // runs afterwards without any scale of its own.
    for (int v = 0; v < 8; ++v) X[v] = src[8 * u + v] * tab_scale[u];
    float E[4] = {X[0] * c4, X[0] * c4, X[0] * c4, X[0] * c4};
    const float k2[4] = {c2, c6, -c6, -c2}, k4[4] = {c4, -c4, -c4, c4}, k6[4] = {c6, -c2, c2, -c6};
    // P is built in reverse, with P[3] belonging to samples 0 and 7, hence the P[3 - k] below.
    float P[4] = {X[1] * c7, X[1] * c5, X[1] * c3, X[1] * c1};
    const float m3[4] = {-c5, -c1, -c7, c3}, m5[4] = {c3, c7, -c1, c5}, m7[4] = {-c1, c3, -c5, c7};
    for (int i = 0; i < 4; ++i) {
      E[i] = std::fma(X[2], k2[i], E[i]);
      E[i] = std::fma(X[4], k4[i], E[i]);
      E[i] = std::fma(X[6], k6[i], E[i]);
      P[i] = std::fma(X[3], m3[i], P[i]);
      P[i] = std::fma(X[5], m5[i], P[i]);
      P[i] = std::fma(X[7], m7[i], P[i]);
    }
    for (int k = 0; k < 4; ++k) {
      r[8 * u + k] = E[k] + P[3 - k];
      r[8 * u + 7 - k] = E[k] - P[3 - k];
    }
  }
  for (int c = 0; c < 8; ++c) {
    float w[8];
    for (int y = 0; y < 8; ++y) w[y] = r[8 * y + c];
    const float g17 = std::fma(T1, w[7], w[1]), h17 = std::fma(T1, w[1], -w[7]);
    const float g35 = std::fma(T3, w[5], w[3]), h35 = std::fma(-T3, w[3], w[5]);
    const float e = w[4] + w[0], f = w[0] - w[4];
    const float so = g35 + g17, sd = g17 - g35;
    const float m = std::fma(T2, w[6], w[2]), n = std::fma(T2, w[2], -w[6]);
    const float o2 = h17 + h35, o3 = h35 - h17;
    const float A = sd * c4, B = o3 * c4;
    const float E0 = e + m, E1 = f + n, E2 = f - n, E3 = e - m, K1 = A + B, K2 = A - B;
    const float out[8] = {so + E0, K2 + E1, E2 + K1, E3 + o2, E3 - o2, E2 - K1, E1 - K2, E0 - so};
    for (int y = 0; y < 8; ++y) dst[8 * y + c] = out[y];
  }
}

template <void (*Kernel)(const float*, float*)>
StatusCode block32f(const float* src, float* dst) {
  if (!src || !dst) return StatusNullPointer;
  // Blocks at float addresses run as they are; others go through aligned
  // copies (the kernels read the whole block before writing).
  if ((reinterpret_cast<std::uintptr_t>(src) | reinterpret_cast<std::uintptr_t>(dst)) % alignof(float) == 0) {
    Kernel(src, dst);
    return StatusOk;
  }
  // memcpy accepts any address, and taking the whole source before writing keeps overlapping
  // blocks working.
  float b[64], o[64];
  std::memcpy(b, src, sizeof(b));
  Kernel(b, o);
  std::memcpy(dst, o, sizeof(o));
  return StatusOk;
}

}  // namespace ovk::image::dct

#endif
