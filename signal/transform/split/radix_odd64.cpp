// Radix-7, 11 and 13 kernels of the double-precision split-format DFT.
#include "signal/transform/split/radix_odd64.h"

#include "signal/transform/split/frame64.h"

namespace ovk::split {

namespace hn = hwy::HWY_NAMESPACE;

namespace {

// cos(2*pi*h/P) and sin(2*pi*h/P), h = 1 .. (P - 1)/2, rounded to nearest.
template <int P>
struct OddRoots;
template <>
struct OddRoots<7> {
  static constexpr double c[3] = {0.6234898018587336, -0.22252093395631434, -0.900968867902419};
  static constexpr double s[3] = {0.7818314824680298, 0.9749279121818236, 0.43388373911755823};
};
template <>
struct OddRoots<11> {
  static constexpr double c[5] = {0.8412535328311812, 0.41541501300188644, -0.142314838273285,
                                  -0.654860733945285, -0.9594929736144974};
  static constexpr double s[5] = {0.5406408174555976, 0.9096319953545183, 0.9898214418809328,
                                  0.7557495743542583, 0.28173255684142967};
};
template <>
struct OddRoots<13> {
  static constexpr double c[6] = {0.8854560256532099,  0.5680647467311559,  0.120536680255323,
                                  -0.35460488704253545, -0.7485107481711012, -0.970941817426052};
  static constexpr double s[6] = {0.4647231720437685, 0.8229838658936564, 0.992708874098054,
                                  0.9350162426854148, 0.6631226582407952, 0.23931566428755768};
};

// Odd-length butterfly on separated parts: symmetric sums A_k and
// differences B_k, X0 = x0 + (((A1 + A2) + A3) + ...), the cosine parts
// T_h = sum C(kh) A_k and sine parts V_h = sum S(kh) B_k as one product and
// fused steps over ascending k, the -i rotation of V a choice of part and
// sign. For 13 some chains start with the k = 2 product and fuse k = 1 next,
// depending on the step's shape.
template <int P, bool kInv>
struct BflyOdd {
  static constexpr int H = (P - 1) / 2;

  static constexpr bool startsAtTwo(bool sine, int h, int shape) {
    if (P != 13) return false;
    if (shape == frame::kTwo) return true;
    if (shape == frame::kFour) return sine || h <= 4;
    if (shape == frame::kPaired) return sine ? h >= 4 : (h == 2 || h == 3);
    return sine && h >= 4;
  }

  template <class V>
  void operator()(V* xr, V* xi, int shape) const {
    const hn::DFromV<V> d;
    V* x[2] = {xr, xi};
    V a[2][H], b[2][H], t[2][H], v[2][H];
    for (int c = 0; c < 2; ++c) {
      V* e = x[c];
      for (int k = 1; k <= H; ++k) {
        a[c][k - 1] = hn::Add(e[k], e[P - k]);
        b[c][k - 1] = hn::Sub(e[k], e[P - k]);
      }
    }
    for (int h = 1; h <= H; ++h) {
      const bool tTwo = startsAtTwo(false, h, shape), vTwo = startsAtTwo(true, h, shape);
      for (int c = 0; c < 2; ++c) {
        auto cosTerm = [&](int k, V acc, bool first) {
          int q = (k * h) % P;
          if (q > H) q = P - q;
          const V cc = hn::Set(d, OddRoots<P>::c[q - 1]);
          return first ? hn::Mul(cc, a[c][k - 1]) : hn::MulAdd(cc, a[c][k - 1], acc);
        };
        auto sinTerm = [&](int k, V acc, bool first) {
          const int q = (k * h) % P;
          const bool neg = q > H;
          const V ss = hn::Set(d, OddRoots<P>::s[(neg ? P - q : q) - 1]);
          if (first) return neg ? hn::Neg(hn::Mul(ss, b[c][k - 1])) : hn::Mul(ss, b[c][k - 1]);
          return neg ? hn::NegMulAdd(ss, b[c][k - 1], acc) : hn::MulAdd(ss, b[c][k - 1], acc);
        };
        const V z = hn::Zero(d);
        V tt = tTwo ? cosTerm(1, cosTerm(2, z, true), false) : cosTerm(1, z, true);
        V vv = vTwo ? sinTerm(1, sinTerm(2, z, true), false) : sinTerm(1, z, true);
        for (int k = tTwo ? 3 : 2; k <= H; ++k) tt = cosTerm(k, tt, false);
        for (int k = vTwo ? 3 : 2; k <= H; ++k) vv = sinTerm(k, vv, false);
        t[c][h - 1] = hn::Add(x[c][0], tt);
        v[c][h - 1] = vv;
      }
    }
    for (int c = 0; c < 2; ++c) {
      V s = hn::Add(a[c][0], a[c][1]);
      for (int k = 3; k <= H; ++k) s = hn::Add(s, a[c][k - 1]);
      x[c][0] = hn::Add(x[c][0], s);
    }
    // P_h + U_h with U = -i V: (Re P + Im V, Im P - Re V).
    for (int h = 1; h <= H; ++h) {
      const int lo = kInv ? P - h : h, hi = kInv ? h : P - h;
      xr[lo] = hn::Add(t[0][h - 1], v[1][h - 1]), xi[lo] = hn::Sub(t[1][h - 1], v[0][h - 1]);
      xr[hi] = hn::Sub(t[0][h - 1], v[1][h - 1]), xi[hi] = hn::Add(t[1][h - 1], v[0][h - 1]);
    }
  }
};

}  // namespace

namespace frame {
// The radix-13 forward product on interleaved columns rounds both products.
template <>
struct RoundedInterleaved<BflyOdd<13, false>> {
  static constexpr bool value = true;
};
}  // namespace frame

template <int P, bool kInv>
void ownscrDftPrimeOdd_64f(const double* srcRe, const double* srcIm, int stride, double* work,
                           int columns, int count, const int32_t* idx) {
  frame::firstStage<P>(srcRe, srcIm, stride, work, columns, count, idx, BflyOdd<P, kInv>());
}
template <int P, bool kInv>
void ownscDftFactOdd_AVX2_64fc(const double* src, double* dst, int m, int count, const double* tw) {
  frame::middleStage<P, kInv>(src, dst, m, count, tw, BflyOdd<P, kInv>());
}
template <int P, bool kInv>
void ownscrDftFactOdd_64f(const double* src, double* dstRe, double* dstIm, int m, const double* tw) {
  frame::lastStage<P, kInv>(src, dstRe, dstIm, m, tw, BflyOdd<P, kInv>());
}

#define OVK_SPLIT_ODD64(P, kInv)                                                                    \
  template void ownscrDftPrimeOdd_64f<P, kInv>(const double*, const double*, int, double*, int, int, \
                                               const int32_t*);                                     \
  template void ownscDftFactOdd_AVX2_64fc<P, kInv>(const double*, double*, int, int, const double*); \
  template void ownscrDftFactOdd_64f<P, kInv>(const double*, double*, double*, int, const double*);
OVK_SPLIT_ODD64(7, false)
OVK_SPLIT_ODD64(7, true)
OVK_SPLIT_ODD64(11, false)
OVK_SPLIT_ODD64(11, true)
OVK_SPLIT_ODD64(13, false)
OVK_SPLIT_ODD64(13, true)
#undef OVK_SPLIT_ODD64

}  // namespace ovk::split
