// Radix-3 and radix-6 kernels of the double-precision split-format DFT.
#include "signal/transform/split/radix3_64.h"

#include "signal/transform/split/frame64.h"

namespace ovk::split {

namespace hn = hwy::HWY_NAMESPACE;

namespace {

// 3-point butterfly of x[i0], x[i1], x[i2] into y[0..2]: a = x1 + x2,
// d = x1 - x2, X0 = x0 + a, t = x0 - a/2 in one fused step, u = -i*S*d;
// forward X1 = t + u, X2 = t - u, the inverse the other way.
template <bool kInv, class V>
inline void bfly3(const V* xr, const V* xi, int i0, int i1, int i2, V* yr, V* yi) {
  const hn::DFromV<V> d;
  const V half = hn::Set(d, -0.5), s = hn::Set(d, 0.8660254037844386);
  const V ar = hn::Add(xr[i1], xr[i2]), ai = hn::Add(xi[i1], xi[i2]);
  const V dr = hn::Sub(xr[i1], xr[i2]), di = hn::Sub(xi[i1], xi[i2]);
  const V tr = hn::MulAdd(half, ar, xr[i0]), ti = hn::MulAdd(half, ai, xi[i0]);
  const V ur = hn::Mul(s, di), ui = hn::Mul(s, dr);  // u = (ur, -ui)
  const int k1 = kInv ? 2 : 1, k2 = kInv ? 1 : 2;
  yr[0] = hn::Add(xr[i0], ar), yi[0] = hn::Add(xi[i0], ai);
  yr[k1] = hn::Add(tr, ur), yi[k1] = hn::Sub(ti, ui);
  yr[k2] = hn::Sub(tr, ur), yi[k2] = hn::Add(ti, ui);
}

template <bool kInv>
struct Bfly3 {
  template <class V>
  void operator()(V* xr, V* xi, int = 0) const {
    V yr[3], yi[3];
    bfly3<kInv>(xr, xi, 0, 1, 2, yr, yi);
    for (int k = 0; k < 3; ++k) xr[k] = yr[k], xi[k] = yi[k];
  }
};

// 6 points as 2 x 3 without twiddles: triples (x0, x2, x4) and (x3, x5, x1),
// sums to outputs 0, 4, 2 and differences to 3, 1, 5.
template <bool kInv>
struct Bfly6 {
  template <class V>
  void operator()(V* xr, V* xi, int = 0) const {
    V ar[3], ai[3], br[3], bi[3];
    bfly3<kInv>(xr, xi, 0, 2, 4, ar, ai);
    bfly3<kInv>(xr, xi, 3, 5, 1, br, bi);
    constexpr int kSum[3] = {0, 4, 2}, kDiff[3] = {3, 1, 5};
    for (int h = 0; h < 3; ++h) {
      xr[kSum[h]] = hn::Add(ar[h], br[h]), xi[kSum[h]] = hn::Add(ai[h], bi[h]);
      xr[kDiff[h]] = hn::Sub(ar[h], br[h]), xi[kDiff[h]] = hn::Sub(ai[h], bi[h]);
    }
  }
};

}  // namespace

template <int P, bool kInv>
void ownscrDftPrime36_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                          int columns, int count, const int32_t* idx) {
  if constexpr (P == 3)
    frame::firstStage<3>(srcRe, srcIm, stride, work, columns, count, idx, Bfly3<kInv>());
  else
    frame::firstStage<6>(srcRe, srcIm, stride, work, columns, count, idx, Bfly6<kInv>());
}
template <bool kInv>
void ownscDftFact3_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<3, kInv>(src, dst, m, count, tw, Bfly3<kInv>());
}
template <bool kInv>
void ownscrDftFact3_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<3, kInv>(src, dstRe, dstIm, m, tw, Bfly3<kInv>());
}

template void ownscrDftPrime36_64f<3, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime36_64f<3, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime36_64f<6, false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime36_64f<6, true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscDftFact3_AVX2_64fc<false>(const double*, double*, int, int, const double*);
template void ownscDftFact3_AVX2_64fc<true>(const double*, double*, int, int, const double*);
template void ownscrDftFact3_64f<false>(const double*, double*, double*, int, const double*);
template void ownscrDftFact3_64f<true>(const double*, double*, double*, int, const double*);

}  // namespace ovk::split
