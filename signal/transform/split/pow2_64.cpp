// Power-of-two stage kernels of the double-precision split-format DFT: the
// first stages of length 2, 4, 8 and 16 and the radix-4 stages on the stage
// frame.
#include "signal/transform/split/pow2_64.h"

#include <hwy/highway.h>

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

// 4-point butterfly over x[0], x[s], x[2s], x[3s] into y[0], y[t], ...
template <bool kInv, class V>
inline void bfly4(const V* xr, const V* xi, int s, V* yr, V* yi, int t) {
  const V ar = hn::Add(xr[0], xr[2 * s]), ai = hn::Add(xi[0], xi[2 * s]);
  const V br = hn::Add(xr[s], xr[3 * s]), bi = hn::Add(xi[s], xi[3 * s]);
  const V cr = hn::Sub(xr[0], xr[2 * s]), ci = hn::Sub(xi[0], xi[2 * s]);
  const V dr = hn::Sub(xr[s], xr[3 * s]), di = hn::Sub(xi[s], xi[3 * s]);
  const int k1 = kInv ? 3 : 1, k3 = kInv ? 1 : 3;
  yr[0] = hn::Add(ar, br), yi[0] = hn::Add(ai, bi);
  yr[2 * t] = hn::Sub(ar, br), yi[2 * t] = hn::Sub(ai, bi);
  yr[k1 * t] = hn::Add(cr, di), yi[k1 * t] = hn::Sub(ci, dr);
  yr[k3 * t] = hn::Sub(cr, di), yi[k3 * t] = hn::Add(ci, dr);
}

// The P-point DFT of a column, P = 2, 4, 8 (2 x 4) or 16 (4 x 4), the odd
// or later rows multiplied by the stored roots (all four j, j = 0 included).
template <int P, bool kInv>
struct BflyPow2 {
  template <class V>
  void operator()(V* xr, V* xi, int = 0) const {
    const hn::DFromV<V> d;
    if constexpr (P == 2) {
      const V r0 = hn::Add(xr[0], xr[1]), i0 = hn::Add(xi[0], xi[1]);
      xr[1] = hn::Sub(xr[0], xr[1]), xi[1] = hn::Sub(xi[0], xi[1]);
      xr[0] = r0, xi[0] = i0;
    } else if constexpr (P == 4) {
      V yr[4], yi[4];
      bfly4<kInv>(xr, xi, 1, yr, yi, 1);
      for (int k = 0; k < 4; ++k) xr[k] = yr[k], xi[k] = yi[k];
    } else if constexpr (P == 8) {
      V er[4], ei[4], orr[4], oi[4];
      bfly4<kInv>(xr, xi, 2, er, ei, 1);
      bfly4<kInv>(xr + 1, xi + 1, 2, orr, oi, 1);
      for (int j = 0; j < 4; ++j) {
        frame::mulTwiddle<kInv>(orr[j], oi[j], hn::Set(d, kW8Re[j]), hn::Set(d, kW8Im[j]));
        xr[j] = hn::Add(er[j], orr[j]), xi[j] = hn::Add(ei[j], oi[j]);
        xr[j + 4] = hn::Sub(er[j], orr[j]), xi[j + 4] = hn::Sub(ei[j], oi[j]);
      }
    } else {
      // n = j + 4p: butterflies over p give row q of column j, then the
      // twiddles, then butterflies over j give X_(q + 4s).
      V ur[16], ui[16];  // ur[4q + j]
      for (int j = 0; j < 4; ++j) bfly4<kInv>(xr + j, xi + j, 4, ur + j, ui + j, 4);
      for (int q = 1; q < 4; ++q)
        for (int j = 0; j < 4; ++j)
          frame::mulTwiddle<kInv>(ur[4 * q + j], ui[4 * q + j], hn::Set(d, kW16Re[q - 1][j]),
                                  hn::Set(d, kW16Im[q - 1][j]));
      for (int q = 0; q < 4; ++q) bfly4<kInv>(ur + 4 * q, ui + 4 * q, 1, xr + q, xi + q, 4);
    }
  }
};

}  // namespace

template <int P, bool kInv>
void ownscrDftPrime_64f(const double* sr, const double* si, int stride, double* work, int columns,
                        int count, const int32_t* idx) {
  frame::firstStage<P>(sr, si, stride, work, columns, count, idx, BflyPow2<P, kInv>());
}

template <bool kInv>
void ownscDftFact4_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<4, kInv>(src, dst, m, count, tw, BflyPow2<4, kInv>());
}

template <bool kInv>
void ownscrDftFact4_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<4, kInv>(src, dstRe, dstIm, m, tw, BflyPow2<4, kInv>());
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
