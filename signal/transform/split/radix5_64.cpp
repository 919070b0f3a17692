// Radix-5 kernels of the double-precision split-format DFT.
#include "signal/transform/split/radix5_64.h"

#include "signal/transform/split/frame64.h"

namespace ovk::split {

namespace hn = hwy::HWY_NAMESPACE;

namespace {

// 5-point butterfly on separated parts: symmetric sums A and differences B,
// the cosine parts T = C*A, the sine parts V = S*B, whose -i rotation is a
// choice of part and sign; the inverse adds the sine parts the other way.
template <bool kInv>
struct Bfly5 {
  template <class V>
  void operator()(V* xr, V* xi, int = 0) const {
    const hn::DFromV<V> d;
    const V c1 = hn::Set(d, 0.30901699437494745), c2 = hn::Set(d, -0.8090169943749473);
    const V s1 = hn::Set(d, 0.9510565162951535), s2 = hn::Set(d, 0.5877852522924732);
    V* x[2] = {xr, xi};
    V p1[2], p2[2], v1[2], v2[2];
    for (int c = 0; c < 2; ++c) {
      V* v = x[c];
      const V a1 = hn::Add(v[1], v[4]), b1 = hn::Sub(v[1], v[4]);
      const V a2 = hn::Add(v[2], v[3]), b2 = hn::Sub(v[2], v[3]);
      p1[c] = hn::Add(v[0], hn::MulAdd(c2, a2, hn::Mul(c1, a1)));
      p2[c] = hn::Add(v[0], hn::MulAdd(c1, a2, hn::Mul(c2, a1)));
      v1[c] = hn::MulAdd(s2, b2, hn::Mul(s1, b1));
      v2[c] = hn::NegMulAdd(s1, b2, hn::Mul(s2, b1));
      v[0] = hn::Add(v[0], hn::Add(a1, a2));
    }
    // P + U with U = -i*V: (Re P + Im V, Im P - Re V).
    const int k1 = kInv ? 4 : 1, k4 = kInv ? 1 : 4, k2 = kInv ? 3 : 2, k3 = kInv ? 2 : 3;
    xr[k1] = hn::Add(p1[0], v1[1]), xi[k1] = hn::Sub(p1[1], v1[0]);
    xr[k4] = hn::Sub(p1[0], v1[1]), xi[k4] = hn::Add(p1[1], v1[0]);
    xr[k2] = hn::Add(p2[0], v2[1]), xi[k2] = hn::Sub(p2[1], v2[0]);
    xr[k3] = hn::Sub(p2[0], v2[1]), xi[k3] = hn::Add(p2[1], v2[0]);
  }
};

}  // namespace

template <bool kInv>
void ownscrDftPrime5_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                         int columns, int count, const int32_t* idx) {
  frame::firstStage<5>(srcRe, srcIm, stride, work, columns, count, idx, Bfly5<kInv>());
}
template <bool kInv>
void ownscDftFact5_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<5, kInv>(src, dst, m, count, tw, Bfly5<kInv>());
}
template <bool kInv>
void ownscrDftFact5_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<5, kInv>(src, dstRe, dstIm, m, tw, Bfly5<kInv>());
}

template void ownscrDftPrime5_64f<false>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscrDftPrime5_64f<true>(const double*, const double*, int, double*, int, int, const int32_t*);
template void ownscDftFact5_AVX2_64fc<false>(const double*, double*, int, int, const double*);
template void ownscDftFact5_AVX2_64fc<true>(const double*, double*, int, int, const double*);
template void ownscrDftFact5_64f<false>(const double*, double*, double*, int, const double*);
template void ownscrDftFact5_64f<true>(const double*, double*, double*, int, const double*);

}  // namespace ovk::split
