// Power-of-two stage kernels of the double-precision split-format DFT: the
// first stages of length 2, 4, 8 and 16 one column at a time, the radix-4
// stages four columns per step in 256-bit vectors.
#include "signal/transform/split/pow2_64.h"

#include <hwy/highway.h>

#include <cmath>

#include "signal/transform/split/frame64.h"

namespace ovk::split {

namespace hn = hwy::HWY_NAMESPACE;

namespace {

constexpr double kH = 0.7071067811865476;   // cos(pi/4)
constexpr double kC1 = 0.9238795325112867;  // cos(pi/8)
constexpr double kS1 = 0.3826834323650898;  // sin(pi/8)

// W8^j, j = 0 .. 3; W16^(q*j) for q = 1, 2, 3.
constexpr double kW8Re[4] = {1, kH, 0, -kH}, kW8Im[4] = {0, -kH, -1, -kH};
constexpr double kW16Re[3][4] = {{1, kC1, kH, kS1}, {1, kH, 0, -kH}, {1, kS1, -kH, -kC1}};
constexpr double kW16Im[3][4] = {{0, -kS1, -kH, -kC1}, {0, -kH, -1, -kH}, {0, -kC1, -kH, kS1}};

// x * w (forward) or x * conj(w) (inverse): one product, then one fused step
// per part.
template <bool kInv>
inline void twiddle(double& re, double& im, double wr, double wi) {
  const double xr = re, xi = im;
  const double pi = xi * wi, pr = xr * wi;
  re = kInv ? std::fma(xr, wr, pi) : std::fma(xr, wr, -pi);
  im = kInv ? std::fma(xi, wr, -pr) : std::fma(xi, wr, pr);
}

// 4-point butterfly over x[0], x[s], x[2s], x[3s] into y[0], y[t], ...
template <bool kInv>
inline void bfly4(const double* xr, const double* xi, int s, double* yr, double* yi, int t) {
  const double ar = xr[0] + xr[2 * s], ai = xi[0] + xi[2 * s];
  const double br = xr[s] + xr[3 * s], bi = xi[s] + xi[3 * s];
  const double cr = xr[0] - xr[2 * s], ci = xi[0] - xi[2 * s];
  const double dr = xr[s] - xr[3 * s], di = xi[s] - xi[3 * s];
  const int k1 = kInv ? 3 : 1, k3 = kInv ? 1 : 3;
  yr[0] = ar + br;
  yi[0] = ai + bi;
  yr[2 * t] = ar - br;
  yi[2 * t] = ai - bi;
  yr[k1 * t] = cr + di;
  yi[k1 * t] = ci - dr;
  yr[k3 * t] = cr - di;
  yi[k3 * t] = ci + dr;
}

template <int P, bool kInv>
inline void columnDft(const double* xr, const double* xi, double* yr, double* yi) {
  if constexpr (P == 2) {
    yr[0] = xr[0] + xr[1];
    yi[0] = xi[0] + xi[1];
    yr[1] = xr[0] - xr[1];
    yi[1] = xi[0] - xi[1];
  } else if constexpr (P == 4) {
    bfly4<kInv>(xr, xi, 1, yr, yi, 1);
  } else if constexpr (P == 8) {
    double er[4], ei[4], orr[4], oi[4];
    bfly4<kInv>(xr, xi, 2, er, ei, 1);
    bfly4<kInv>(xr + 1, xi + 1, 2, orr, oi, 1);
    for (int j = 0; j < 4; ++j) {
      twiddle<kInv>(orr[j], oi[j], kW8Re[j], kW8Im[j]);
      yr[j] = er[j] + orr[j];
      yi[j] = ei[j] + oi[j];
      yr[j + 4] = er[j] - orr[j];
      yi[j + 4] = ei[j] - oi[j];
    }
  } else {
    // n = j + 4p: butterflies over p give row q of column j, then the
    // twiddles, then butterflies over j give X_(q + 4s).
    double ur[16], ui[16];  // ur[4q + j]
    for (int j = 0; j < 4; ++j) bfly4<kInv>(xr + j, xi + j, 4, ur + j, ui + j, 4);
    for (int q = 1; q < 4; ++q)
      for (int j = 0; j < 4; ++j) twiddle<kInv>(ur[4 * q + j], ui[4 * q + j], kW16Re[q - 1][j], kW16Im[q - 1][j]);
    for (int q = 0; q < 4; ++q) bfly4<kInv>(ur + 4 * q, ui + 4 * q, 1, yr + q, yi + q, 4);
  }
}

}  // namespace

template <int P, bool kInv>
void ownscrDftPrime_64f(const double* sr, const double* si, int stride, double* work, int columns,
                        int count, const int32_t* idx) {
  const int64_t step = int64_t(stride) * columns;
  for (int t = 0; t < count; ++t)
    for (int j = 0; j < columns; ++j) {
      const int64_t in = idx[t] + int64_t(j) * stride;
      double xr[P], xi[P], yr[P], yi[P];
      for (int k = 0; k < P; ++k) {
        xr[k] = sr[in + k * step];
        xi[k] = si[in + k * step];
      }
      columnDft<P, kInv>(xr, xi, yr, yi);
      // Element e = (t*columns + j)*P + k: P even, so the column's pairs
      // are consecutive 32-byte groups.
      double* out = work + 2 * (int64_t(t) * columns + j) * P;
      for (int k = 0; k < P; k += 2) {
        out[2 * k] = yr[k];
        out[2 * k + 1] = yr[k + 1];
        out[2 * k + 2] = yi[k];
        out[2 * k + 3] = yi[k + 1];
      }
    }
}

namespace {

// 4-point butterfly on separated parts.
template <bool kInv>
struct Bfly4 {
  template <class V>
  void operator()(V* xr, V* xi, int = 0) const {
    const V ar = hn::Add(xr[0], xr[2]), ai = hn::Add(xi[0], xi[2]);
    const V br = hn::Add(xr[1], xr[3]), bi = hn::Add(xi[1], xi[3]);
    const V cr = hn::Sub(xr[0], xr[2]), ci = hn::Sub(xi[0], xi[2]);
    const V dr = hn::Sub(xr[1], xr[3]), di = hn::Sub(xi[1], xi[3]);
    const int k1 = kInv ? 3 : 1, k3 = kInv ? 1 : 3;
    xr[0] = hn::Add(ar, br), xi[0] = hn::Add(ai, bi);
    xr[2] = hn::Sub(ar, br), xi[2] = hn::Sub(ai, bi);
    xr[k1] = hn::Add(cr, di), xi[k1] = hn::Sub(ci, dr);
    xr[k3] = hn::Sub(cr, di), xi[k3] = hn::Add(ci, dr);
  }
};

}  // namespace

template <bool kInv>
void ownscDftFact4_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<4, kInv>(src, dst, m, count, tw, Bfly4<kInv>());
}

template <bool kInv>
void ownscrDftFact4_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<4, kInv>(src, dstRe, dstIm, m, tw, Bfly4<kInv>());
}

template void ownscrDftPrime_64f<2, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<2, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<4, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<4, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<8, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<8, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<16, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime_64f<16, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscDftFact4_AVX2_64fc<false>(const double*, double*, int, int, const double*);
template void ownscDftFact4_AVX2_64fc<true>(const double*, double*, int, int, const double*);
template void ownscrDftFact4_64f<false>(const double*, double*, double*, int, const double*);
template void ownscrDftFact4_64f<true>(const double*, double*, double*, int, const double*);

}  // namespace ovk::split
