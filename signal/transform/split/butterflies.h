// Butterflies of the split-format stage kernels, shared by both precisions:
// functors bfly(xr, xi, shape) over arrays of R vectors holding the real and
// the imaginary parts of R rows of some columns, output k left in element k.
// Constants are written in double and rounded to the vector's element type.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_BUTTERFLIES_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_BUTTERFLIES_H

#include <hwy/highway.h>

#include <type_traits>

#include "signal/transform/split/frame.h"

namespace ovk::split::bfly {

namespace hn = hwy::HWY_NAMESPACE;

inline constexpr double kH = 0.7071067811865476;   // cos(pi/4)
inline constexpr double kC1 = 0.9238795325112867;  // cos(pi/8)
inline constexpr double kS1 = 0.3826834323650898;  // sin(pi/8)

// W8^j, j = 0 .. 3; W16^(q*j) for q = 1, 2, 3.
inline constexpr double kW8Re[4] = {1, kH, 0, -kH}, kW8Im[4] = {0, -kH, -1, -kH};
inline constexpr double kW16Re[3][4] = {{1, kC1, kH, kS1}, {1, kH, 0, -kH}, {1, kS1, -kH, -kC1}};
inline constexpr double kW16Im[3][4] = {{0, -kS1, -kH, -kC1}, {0, -kH, -1, -kH}, {0, -kC1, -kH, kS1}};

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
// depending on the step's shape in double precision; single precision takes
// the lone-column order everywhere, so a column has the same bits on every
// path.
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
      // single precision sums every step in the order of a lone column
      const int sh = sizeof(hn::TFromV<V>) == 4 ? int(frame::kAlone) : shape;
      const bool tTwo = startsAtTwo(false, h, sh), vTwo = startsAtTwo(true, h, sh);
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

// The butterfly of length or radix P.
template <int P, bool kInv>
using BflyOf = std::conditional_t<
    P == 2 || P == 4 || P == 8 || P == 16, BflyPow2<P, kInv>,
    std::conditional_t<P == 3, Bfly3<kInv>,
                       std::conditional_t<P == 6, Bfly6<kInv>,
                                          std::conditional_t<P == 5, Bfly5<kInv>, BflyOdd<P, kInv>>>>>;

}  // namespace ovk::split::bfly

namespace ovk::split::frame {
// The double-precision radix-13 forward product on interleaved columns
// rounds both products.
template <>
struct RoundedInterleaved<bfly::BflyOdd<13, false>, double> {
  static constexpr bool value = true;
};
}  // namespace ovk::split::frame

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_BUTTERFLIES_H
