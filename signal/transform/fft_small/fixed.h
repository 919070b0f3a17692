// Fixed-length single-precision complex FFT kernels of 1 to 128 points on
// interleaved data, each one factorisation N = N1 x N2 with constant twiddles:
//
//   N     N1 x N2   column transform (over r)   row transform (over c)   scale on
//   4     2 x 2     (one radix-4 butterfly)                                inputs
//   8     4 x 2     radix 4                     radix 2                    outputs
//   16    4 x 4     radix 4                     radix 4                    outputs
//   32    8 x 4     8 = 4 x 2                   radix 4                    inputs
//   64    8 x 8     8 = 2 x 4                   8 = 2 x 4                  inputs
//   128   16 x 8    16 = 2 x (2 x 4)            8 = 2 x 4                  inputs
//
// The input is read as N1 rows of N2 values x[N2 r + c]; the column transforms
// run lane-wise across rows, element (k1, c) is multiplied by
// exp(-+2 pi i k1 c / N), the row transforms give X[k1 + N1 k2]. All input is
// loaded before the first store, so src may equal dst.
//
// Every rounding is fixed, so the kernels give the same bits whatever the
// vector width:
//   - a twiddle product v * exp(-+i t) is v * cos t -+ swap(v) * (sin t, -sin t)
//     with the second product rounded and the first fused into the sum
//     (forward: re' = fma(re, cos, im sin), im' = fma(im, cos, -(re sin)));
//     the cosines and sines are the correctly rounded values of the fixed
//     quarter-wave table;
//   - inside a radix-8 butterfly exp(-+i pi/4) v is (v + (-+i) v) * sqrt(1/2) and
//     exp(-+3i pi/4) v is ((-+i) v - v) * sqrt(1/2); the 8 = 4 x 2 column
//     transform of 32 points uses twiddle products for them instead, the 8-point
//     kernel the sqrt(1/2) forms;
//   - multiplications by -+i are exact (swap and sign flip);
//   - a radix-2 step over the top index comes first in the 8 = 2 x 4 and
//     16 = 2 x 8 transforms (decimation in frequency), the radix-4 step first in
//     8 = 4 x 2.
#ifndef OVK_SIGNAL_TRANSFORM_FFT_SMALL_FIXED_H
#define OVK_SIGNAL_TRANSFORM_FFT_SMALL_FIXED_H

#include <hwy/highway.h>

#include <cmath>
#include <cstring>

#include "signal/frame/element_at.h"
#include "signal/transform/core/cores.h"
#include "signal/transform/core/fixed_table.h"
#include "signal/transform/core/twiddle.h"

namespace ovk::fft_fixed {
namespace hn = hwy::HWY_NAMESPACE;

inline constexpr float kSqrtHalf = 0.70710677f;
inline constexpr float kCos8 = 0.9238795f;   // cos(pi/8)
inline constexpr float kSin8 = 0.38268343f;  // sin(pi/8)

// Recombination constants of the 32-point real kernels, bins k = 0..15 with
// t_k = 2 pi k / 32: w0 = 0.5 cos t_k, w1 = 0.5 (1 - sin t_k) (correctly
// rounded; w1 is symmetric about k = 8), c = cos t_k, ms = -sin t_k.
struct RealHalf32 {
  float w0[16], w1[16], c[16], ms[16];
  constexpr RealHalf32() : w0{}, w1{}, c{}, ms{} {
    constexpr float kW1[9] = {0.5f,           0x1.9c1d2p-2f, 0x1.3c10eap-2f, 0x1.c71898p-3f, 0x1.2bec34p-3f,
                              0x1.592676p-4f, 0x1.37ca18p-5f, 0x1.3ad06p-7f,  0.0f};
    for (int k = 0; k < 16; ++k) {
      c[k] = fft::quarterCos(fft_fix_twiddle_table_32f, 10, static_cast<size_t>(32 * k));
      ms[k] = -fft::quarterSin(fft_fix_twiddle_table_32f, 10, static_cast<size_t>(32 * k));
      w0[k] = 0.5f * c[k];
      w1[k] = kW1[k <= 8 ? k : 16 - k];
    }
  }
};
inline constexpr RealHalf32 kRealHalf32{};

// kLanes complex values (kLanes = 2, 4, 8 or 16) as one 128-bit vector or as
// 256-bit vectors of four.
template <int kLanes>
struct Row {
  using D = std::conditional_t<kLanes == 2, hn::FixedTag<float, 4>, hn::FixedTag<float, 8>>;
  using V = hn::Vec<D>;
  static constexpr int kVecs = kLanes == 2 ? 1 : kLanes / 4;
  static constexpr int kFloats = kLanes == 2 ? 4 : 8;
  V v[kVecs];
};

// Pins a vector to a register. Without it the compiler may turn a run of
// vector loads and stores into a byte copy through the stack in 16-byte
// pieces, which the 32-byte reads that follow cannot forward from.
template <class V>
HWY_INLINE void inRegister(V& v) {
  __asm__("" : "+x"(v.raw));
}
template <int L>
HWY_INLINE Row<L> loadReg(const float* p) {
  Row<L> r;
  for (int i = 0; i < Row<L>::kVecs; ++i) {
    r.v[i] = hn::LoadU(typename Row<L>::D(), p + Row<L>::kFloats * i);
    inRegister(r.v[i]);
  }
  return r;
}
template <int L>
HWY_INLINE void store(const Row<L>& r, float* p) {
  for (int i = 0; i < Row<L>::kVecs; ++i) {
    auto v = r.v[i];
    inRegister(v);
    hn::StoreU(v, typename Row<L>::D(), p + Row<L>::kFloats * i);
  }
}
template <int L, class F>
HWY_INLINE Row<L> map2(const Row<L>& a, const Row<L>& b, F f) {
  Row<L> r;
  for (int i = 0; i < Row<L>::kVecs; ++i) r.v[i] = f(a.v[i], b.v[i]);
  return r;
}
template <int L, class F>
HWY_INLINE Row<L> map1(const Row<L>& a, F f) {
  Row<L> r;
  for (int i = 0; i < Row<L>::kVecs; ++i) r.v[i] = f(a.v[i]);
  return r;
}
template <int L>
HWY_INLINE Row<L> operator+(const Row<L>& a, const Row<L>& b) {
  return map2(a, b, [](auto x, auto y) { return hn::Add(x, y); });
}
template <int L>
HWY_INLINE Row<L> operator-(const Row<L>& a, const Row<L>& b) {
  return map2(a, b, [](auto x, auto y) { return hn::Sub(x, y); });
}
template <int L>
HWY_INLINE Row<L> scaleBy(const Row<L>& a, float s) {
  using D = typename Row<L>::D;
  return map1(a, [s](auto x) { return hn::Mul(x, hn::Set(D(), s)); });
}
// -i v (forward) or +i v (inverse).
template <bool kInv, int L>
HWY_INLINE Row<L> rot(const Row<L>& a) {
  using D = typename Row<L>::D;
  const D d;
  const auto sign = kInv ? hn::OddEven(hn::Zero(d), hn::Set(d, -0.0f)) : hn::OddEven(hn::Set(d, -0.0f), hn::Zero(d));
  return map1(a, [&](auto x) { return hn::Xor(hn::Reverse2(d, x), sign); });
}
// Twiddle product with per-lane (cos, cos) and (sin, -sin) constants.
template <bool kInv, int L>
HWY_INLINE Row<L> twiddle(const Row<L>& a, const float* cre, const float* cim) {
  using D = typename Row<L>::D;
  const D d;
  Row<L> r;
  for (int i = 0; i < Row<L>::kVecs; ++i) {
    const auto t = hn::Mul(hn::Reverse2(d, a.v[i]), hn::LoadU(d, cim + Row<L>::kFloats * i));
    const auto c = hn::LoadU(d, cre + Row<L>::kFloats * i);
    r.v[i] = kInv ? hn::MulSub(a.v[i], c, t) : hn::MulAdd(a.v[i], c, t);
  }
  return r;
}
// Twiddle product with one angle in every lane.
template <bool kInv, int L>
HWY_INLINE Row<L> twiddle(const Row<L>& a, float cs, float sn) {
  using D = typename Row<L>::D;
  const D d;
  const auto c = hn::Set(d, cs);
  const auto s = hn::OddEven(hn::Set(d, -sn), hn::Set(d, sn));
  return map1(a, [&](auto x) {
    const auto t = hn::Mul(hn::Reverse2(d, x), s);
    return kInv ? hn::MulSub(x, c, t) : hn::MulAdd(x, c, t);
  });
}
// exp(-+i pi/4) v and exp(-+3i pi/4) v with one multiplication.
template <bool kInv, int L>
HWY_INLINE Row<L> eighth(const Row<L>& a) {
  return scaleBy(a + rot<kInv>(a), kSqrtHalf);
}
template <bool kInv, int L>
HWY_INLINE Row<L> threeEighths(const Row<L>& a) {
  return scaleBy(rot<kInv>(a) - a, kSqrtHalf);
}

// ------------------------------------------------- transforms across rows

// Radix-4 butterfly: y_k = sum_j a_j (-+i)^(jk).
template <bool kInv, class R>
HWY_INLINE void dft4(const R& a, const R& b, const R& c, const R& d, R& y0, R& y1, R& y2, R& y3) {
  const R t0 = a + c, t1 = a - c;
  const R t2 = b + d, t3 = rot<kInv>(b - d);
  y0 = t0 + t2;
  y1 = t1 + t3;
  y2 = t0 - t2;
  y3 = t1 - t3;
}

// 8 = 2 x 4 in place: radix 2 between a_k and a_(k+4) first.
template <bool kInv, class R>
HWY_INLINE void dft8(R* a) {
  R u[4], v[4];
  for (int k = 0; k < 4; ++k) {
    u[k] = a[k] + a[k + 4];
    v[k] = a[k] - a[k + 4];
  }
  v[1] = eighth<kInv>(v[1]);
  v[2] = rot<kInv>(v[2]);
  v[3] = threeEighths<kInv>(v[3]);
  dft4<kInv>(u[0], u[1], u[2], u[3], a[0], a[2], a[4], a[6]);
  dft4<kInv>(v[0], v[1], v[2], v[3], a[1], a[3], a[5], a[7]);
}

// 8 = 4 x 2 in place over n = 2r + h: radix 4 over r, the twiddles
// exp(-+i pi k1 h / 4) as twiddle products, radix 2 over h; output k1 + 4 k2.
template <bool kInv, class R>
HWY_INLINE void dft8x(R* a) {
  R b[2][4];
  for (int h = 0; h < 2; ++h) dft4<kInv>(a[h], a[h + 2], a[h + 4], a[h + 6], b[h][0], b[h][1], b[h][2], b[h][3]);
  b[1][1] = twiddle<kInv>(b[1][1], kSqrtHalf, kSqrtHalf);
  b[1][2] = rot<kInv>(b[1][2]);
  b[1][3] = twiddle<kInv>(b[1][3], -kSqrtHalf, kSqrtHalf);
  for (int k = 0; k < 4; ++k) {
    a[k] = b[0][k] + b[1][k];
    a[k + 4] = b[0][k] - b[1][k];
  }
}

// 16 = 2 x 8 in place: radix 2 between a_r and a_(r+8), the twiddles
// exp(-+2 pi i r / 16), then two 8 = 2 x 4 transforms.
template <bool kInv, class R>
HWY_INLINE void dft16(R* a) {
  R u[8], v[8];
  for (int k = 0; k < 8; ++k) {
    u[k] = a[k] + a[k + 8];
    v[k] = a[k] - a[k + 8];
  }
  v[1] = twiddle<kInv>(v[1], kCos8, kSin8);
  v[2] = eighth<kInv>(v[2]);
  v[3] = twiddle<kInv>(v[3], kSin8, kCos8);
  v[4] = rot<kInv>(v[4]);
  v[5] = twiddle<kInv>(v[5], -kSin8, kCos8);
  v[6] = threeEighths<kInv>(v[6]);
  v[7] = twiddle<kInv>(v[7], -kCos8, kSin8);
  dft8<kInv>(u);
  dft8<kInv>(v);
  for (int k = 0; k < 8; ++k) {
    a[2 * k] = u[k];
    a[2 * k + 1] = v[k];
  }
}

enum ColKind { kCol4, kCol8x, kCol8, kCol16 };

template <bool kInv, int kKind, class R>
HWY_INLINE void columns(R* a) {
  if constexpr (kKind == kCol4) {
    dft4<kInv>(a[0], a[1], a[2], a[3], a[0], a[1], a[2], a[3]);
  } else if constexpr (kKind == kCol8x) {
    dft8x<kInv>(a);
  } else if constexpr (kKind == kCol8) {
    dft8<kInv>(a);
  } else {
    dft16<kInv>(a);
  }
}

// Twiddles of the N1 x N2 split: lane c of row k1 holds exp(-2 pi i k1 c / N)
// as (cos, cos) and (sin, -sin), read from the fixed quarter wave.
template <int N1, int N2>
struct SplitTwiddles {
  float re[2 * N1 * N2];
  float im[2 * N1 * N2];
  constexpr SplitTwiddles() : re{}, im{} {
    for (int k1 = 0; k1 < N1; ++k1)
      for (int c = 0; c < N2; ++c) {
        const size_t k = static_cast<size_t>(k1 * c) * (1024 / (N1 * N2));
        const float cs = fft::quarterCos(fft_fix_twiddle_table_32f, 10, k);
        const float sn = fft::quarterSin(fft_fix_twiddle_table_32f, 10, k);
        const int at = 2 * (k1 * N2 + c);
        re[at] = re[at + 1] = cs;
        im[at] = sn;
        im[at + 1] = -sn;
      }
  }
};
template <int N1, int N2>
inline constexpr SplitTwiddles<N1, N2> kSplitTw{};

// N1 x N2 kernel for N2 >= 4 lanes; kScaleIn: scale the loaded rows, else the
// stored results.
template <int N1, int N2, int kColKind, int kRowKind, bool kInv, bool kScaleIn>
HWY_INLINE void splitKernel(const Complex32f* src, Complex32f* dst, float scale, bool scaled) {
  const float* s = reinterpret_cast<const float*>(src);
  Row<N2> a[N1];
  // Lanes are independent, so each 4-lane slice runs the column transforms and
  // twiddles on its own (fewer live vectors, the same bits), loading its part
  // of the rows itself; the results go to dst only after the last slice.
  constexpr const SplitTwiddles<N1, N2>& tw = kSplitTw<N1, N2>;
  for (int i = 0; i < Row<N2>::kVecs; ++i) {
    Row<4> h[N1];
    for (int r = 0; r < N1; ++r) {
      h[r] = loadReg<4>(s + 2 * N2 * r + 8 * i);
      if (kScaleIn && scaled) h[r] = scaleBy(h[r], scale);
    }
    columns<kInv, kColKind>(h);
    for (int k1 = 1; k1 < N1; ++k1) h[k1] = twiddle<kInv>(h[k1], tw.re + 2 * N2 * k1 + 8 * i, tw.im + 2 * N2 * k1 + 8 * i);
    for (int r = 0; r < N1; ++r) a[r].v[i] = h[r].v[0];
  }
  // Each 4-lane slice j of the rows (lanes k1 = 4j..4j+3) is the transpose of
  // the 4 x 4 blocks of complex values of a[4j..4j+3]: row c of h holds the
  // elements (k1, c) in lanes k1.
  using DW = hn::FixedTag<double, 4>;
  const DW dw;
  using DF = typename Row<4>::D;
  float* o = reinterpret_cast<float*>(dst);
  for (int j = 0; j < N1 / 4; ++j) {
    Row<4> h[N2];
    for (int bc = 0; bc < N2 / 4; ++bc) {
      const auto a0 = hn::BitCast(dw, a[4 * j].v[bc]), a1 = hn::BitCast(dw, a[4 * j + 1].v[bc]);
      const auto a2 = hn::BitCast(dw, a[4 * j + 2].v[bc]), a3 = hn::BitCast(dw, a[4 * j + 3].v[bc]);
      const auto t0 = hn::InterleaveLower(dw, a0, a1), t1 = hn::InterleaveUpper(dw, a0, a1);
      const auto t2 = hn::InterleaveLower(dw, a2, a3), t3 = hn::InterleaveUpper(dw, a2, a3);
      h[4 * bc].v[0] = hn::BitCast(DF(), hn::ConcatLowerLower(dw, t2, t0));
      h[4 * bc + 1].v[0] = hn::BitCast(DF(), hn::ConcatLowerLower(dw, t3, t1));
      h[4 * bc + 2].v[0] = hn::BitCast(DF(), hn::ConcatUpperUpper(dw, t2, t0));
      h[4 * bc + 3].v[0] = hn::BitCast(DF(), hn::ConcatUpperUpper(dw, t3, t1));
    }
    columns<kInv, kRowKind>(h);
    for (int k2 = 0; k2 < N2; ++k2) store(!kScaleIn && scaled ? scaleBy(h[k2], scale) : h[k2], o + 2 * N1 * k2 + 8 * j);
  }
}

// ------------------------------------------------------------- the kernels

// Scalar complex helpers of the two smallest kernels.
struct C {
  float re, im;
};
inline C operator+(C a, C b) { return {a.re + b.re, a.im + b.im}; }
inline C operator-(C a, C b) { return {a.re - b.re, a.im - b.im}; }
template <bool kInv>
inline C rotC(C a) {
  return kInv ? C{-a.im, a.re} : C{a.im, -a.re};
}
inline C scaleC(C a, float s) { return {a.re * s, a.im * s}; }
// The data may lie at any address (a filter's work buffer is used where the
// caller put it): whole records go through the unaligned helpers.
inline C loadC(const Complex32f* p, int i) {
  const Complex32f v = loadAt(p, i);
  return {v.re, v.im};
}
inline void storeC(Complex32f* p, int i, C v) { storeParts(p + i, v.re, v.im); }

// Order 0 to 7; scale multiplies as the table above says when `scaled`.
template <int kOrder, bool kInv>
HWY_INLINE void smallFft(const Complex32f* src, Complex32f* dst, float scale, bool scaled) {
  if constexpr (kOrder == 0) {
    const C a = loadC(src, 0);
    storeC(dst, 0, scaled ? scaleC(a, scale) : a);
  } else if constexpr (kOrder == 1) {
    const C a = loadC(src, 0), b = loadC(src, 1);
    C y0 = a + b, y1 = a - b;
    if (scaled) {
      y0 = scaleC(y0, scale);
      y1 = scaleC(y1, scale);
    }
    storeC(dst, 0, y0);
    storeC(dst, 1, y1);
  } else if constexpr (kOrder == 2) {
    C x[4];
    for (int i = 0; i < 4; ++i) x[i] = scaled ? scaleC(loadC(src, i), scale) : loadC(src, i);
    const C a0 = x[0] + x[2], a1 = x[1] + x[3], b0 = x[0] - x[2], b1 = rotC<kInv>(x[1] - x[3]);
    const C y[4] = {a0 + a1, b0 + b1, a0 - a1, b0 - b1};
    for (int i = 0; i < 4; ++i) storeC(dst, i, y[i]);
  } else if constexpr (kOrder == 3) {
    // 4 x 2: radix 4 over x[2r + c], exp(-+i pi k1 / 4) on c = 1, radix 2.
    C x[8];
    for (int i = 0; i < 8; ++i) x[i] = loadC(src, i);
    C y[2][4];
    for (int c = 0; c < 2; ++c) {
      const C t0 = x[c] + x[c + 4], t1 = x[c] - x[c + 4];
      const C t2 = x[c + 2] + x[c + 6], t3 = rotC<kInv>(x[c + 2] - x[c + 6]);
      y[c][0] = t0 + t2;
      y[c][1] = t1 + t3;
      y[c][2] = t0 - t2;
      y[c][3] = t1 - t3;
    }
    y[1][1] = scaleC(y[1][1] + rotC<kInv>(y[1][1]), kSqrtHalf);
    y[1][2] = rotC<kInv>(y[1][2]);
    y[1][3] = scaleC(rotC<kInv>(y[1][3]) - y[1][3], kSqrtHalf);
    for (int k = 0; k < 4; ++k) {
      C lo = y[0][k] + y[1][k], hi = y[0][k] - y[1][k];
      if (scaled) {
        lo = scaleC(lo, scale);
        hi = scaleC(hi, scale);
      }
      storeC(dst, k, lo);
      storeC(dst, k + 4, hi);
    }
  } else if constexpr (kOrder == 4) {
    splitKernel<4, 4, kCol4, kCol4, kInv, false>(src, dst, scale, scaled);
  } else if constexpr (kOrder == 5) {
    splitKernel<8, 4, kCol8x, kCol4, kInv, true>(src, dst, scale, scaled);
  } else if constexpr (kOrder == 6) {
    splitKernel<8, 8, kCol8, kCol8, kInv, true>(src, dst, scale, scaled);
  } else {
    static_assert(kOrder == 7, "orders 0 to 7");
    splitKernel<16, 8, kCol16, kCol8, kInv, true>(src, dst, scale, scaled);
  }
}

// ------------------------------------------------------- real kernels 4..32
//
// Perm layout [R0, R(N/2), Re1, Im1, ...]. The 4- to 16-point kernels are
// networks on the real values: forward, the first level u = x[n] + x[n+N/2],
// v = x[n] - x[n+N/2] (scaled there), the even bins the network of half the
// length on u, the odd bins from v folded once more (v[n] -+ i v[n+N/4]) and
// turned by the twiddles; inverse, the mirror image, with R0 and R(N/2) times
// the scale and the other bins times 2 (or 2 * scale) first. The 32-point
// kernels wrap the 16-point complex kernel with one recombination pass whose
// complex products are twiddle products (above) with
//   forward: X_k = conj(Z_(16-k)) + (Z_k - conj(Z_(16-k))) * (w1 - i w0),
//            w0 = 0.5 cos t_k, w1 = 0.5 (1 - sin t_k), t_k = 2 pi k / 32,
//   inverse: W_k = (X_k + conj(X_(16-k))) + (X_k - conj(X_(16-k))) * (-sin t_k + i cos t_k),
// each bin by its own constants.

template <bool kInv>
inline C twiddleC(C a, float cs, float sn) {
  if constexpr (!kInv) return {std::fma(a.re, cs, a.im * sn), std::fma(a.im, cs, -(a.re * sn))};
  return {std::fma(a.re, cs, -(a.im * sn)), std::fma(a.im, cs, a.re * sn)};
}
template <bool kInv>
inline C eighthC(C a) {
  return scaleC(a + rotC<kInv>(a), kSqrtHalf);
}
template <bool kInv>
inline C threeEighthsC(C a) {
  return scaleC(rotC<kInv>(a) - a, kSqrtHalf);
}

// Forward networks on first-level values u[0..N/2) (the sums) and v[0..N/2)
// (the differences), already scaled; y gets the Perm layout.
inline void realFwd4(float x0, float x1, float x2, float x3, float* y) {
  const float a = x0 + x2, b = x1 + x3;
  y[0] = a + b;
  y[1] = a - b;
  y[2] = x0 - x2;
  y[3] = x3 - x1;
}
inline void realFwd8(const float* u, const float* v, float* y) {
  realFwd4(u[0], u[1], u[2], u[3], y);  // R0, R4, X2
  const float t = y[2], w = y[3];
  // Odd bins: c_n = v[n] - i v[n+2], X1 = c0 + c1 e^(-i pi/4); d_n = conj(c_n), X3 = d0 + d1 e^(-3i pi/4).
  const C c1 = eighthC<false>(C{v[1], -v[3]});
  const C d1 = threeEighthsC<false>(C{v[1], v[3]});
  const C x1 = C{v[0], -v[2]} + c1, x3 = C{v[0], v[2]} + d1;
  y[2] = x1.re;
  y[3] = x1.im;
  y[4] = t;
  y[5] = w;
  y[6] = x3.re;
  y[7] = x3.im;
}
inline void realFwd16(const float* u, const float* v, float* y) {
  // Even bins: the 8-point network of u.
  float uu[4], uv[4], e[8];
  for (int n = 0; n < 4; ++n) {
    uu[n] = u[n] + u[n + 4];
    uv[n] = u[n] - u[n + 4];
  }
  realFwd8(uu, uv, e);
  // Odd bins: c_n = v[n] - i v[n+4]; X1, X5 from c_n e^(-2 pi i n / 16), X3, X7
  // from conj(c_n) e^(-6 pi i n / 16), each by one radix-4 step (outputs 0, 1).
  C p[4], q[4];
  for (int n = 0; n < 4; ++n) {
    p[n] = C{v[n], -v[n + 4]};
    q[n] = C{v[n], v[n + 4]};
  }
  p[1] = twiddleC<false>(p[1], kCos8, kSin8);
  p[2] = eighthC<false>(p[2]);
  p[3] = twiddleC<false>(p[3], kSin8, kCos8);
  q[1] = twiddleC<false>(q[1], kSin8, kCos8);
  q[2] = threeEighthsC<false>(q[2]);
  q[3] = twiddleC<false>(q[3], -kCos8, -kSin8);
  const C x1 = (p[0] + p[2]) + (p[1] + p[3]), x5 = (p[0] - p[2]) + rotC<false>(p[1] - p[3]);
  const C x3 = (q[0] + q[2]) + (q[1] + q[3]), x7 = (q[0] - q[2]) + rotC<false>(q[1] - q[3]);
  const C odd[4] = {x1, x3, x5, x7};
  y[0] = e[0];
  y[1] = e[1];
  for (int k = 0; k < 4; ++k) {
    y[4 * k + 2] = odd[k].re;
    y[4 * k + 3] = odd[k].im;
    if (k < 3) {
      y[4 * k + 4] = e[2 * k + 2];
      y[4 * k + 5] = e[2 * k + 3];
    }
  }
}

// Inverse networks from r0 = R0', rh = R(N/2)' and the doubled bins b
// (Re1', Im1', ...): put(n, v) receives out[n] = N x[n].
template <class Put>
HWY_INLINE void realInv4(float r0, float rh, float re, float im, Put put) {
  const float s = r0 + rh, d = r0 - rh;
  put(0, s + re);
  put(1, d - im);
  put(2, s - re);
  put(3, d + im);
}
template <class Put>
HWY_INLINE void realInv8(float r0, float rh, const float* b, Put put) {
  float e[4];
  realInv4(r0, rh, b[2], b[3], [&](int n, float v) { e[n] = v; });
  // Odd part: o[n] = Re P_n + Re Q_n, o[n+2] = Im Q_n - Im P_n with
  // P_n = X1' e^(i pi n / 4), Q_n = X3' e^(3i pi n / 4), n = 0, 1.
  const C x1{b[0], b[1]}, x3{b[4], b[5]};
  const C p1 = eighthC<true>(x1), q1 = threeEighthsC<true>(x3);
  const float o[4] = {x1.re + x3.re, p1.re + q1.re, x3.im - x1.im, q1.im - p1.im};
  for (int n = 0; n < 4; ++n) {
    const float en = e[n], on = o[n];
    put(n, en + on);
    put(n + 4, en - on);
  }
}
// The 16-point network writes out (any address) with four 128-bit stores,
// each half of the sums built whole, so that no wide load reads narrower
// stores on the stack.
HWY_INLINE void realInv16(float r0, float rh, const float* b, float* out) {
  // Even part: the 8-point network of R0, R8, X2, X4, X6.
  const float be[6] = {b[2], b[3], b[6], b[7], b[10], b[11]};
  float e[8];
  realInv8(r0, rh, be, [&](int n, float v) { e[n] = v; });
  // Odd part with G_n = X1' + i^n X5', H_n = X3' + i^n X7':
  // P_n = G_n e^(i pi n / 8), Q_n = H_n e^(3i pi n / 8), n = 0..3.
  const C x1{b[0], b[1]}, x3{b[4], b[5]}, x5{b[8], b[9]}, x7{b[12], b[13]};
  C g[4] = {x1 + x5, x1 + rotC<true>(x5), x1 - x5, x1 - rotC<true>(x5)};
  C h[4] = {x3 + x7, x3 + rotC<true>(x7), x3 - x7, x3 - rotC<true>(x7)};
  g[1] = twiddleC<true>(g[1], kCos8, kSin8);
  g[2] = eighthC<true>(g[2]);
  g[3] = twiddleC<true>(g[3], kSin8, kCos8);
  h[1] = twiddleC<true>(h[1], kSin8, kCos8);
  h[2] = threeEighthsC<true>(h[2]);
  h[3] = twiddleC<true>(h[3], -kCos8, -kSin8);
  float o[8];
  for (int n = 0; n < 4; ++n) {
    o[n] = g[n].re + h[n].re;
    o[n + 4] = h[n].im - g[n].im;
  }
  const hn::FixedTag<float, 4> d4;
  for (int h = 0; h < 2; ++h) {
    const auto ev = hn::LoadU(d4, e + 4 * h), ov = hn::LoadU(d4, o + 4 * h);
    hn::StoreU(hn::Add(ev, ov), d4, out + 4 * h);
    hn::StoreU(hn::Sub(ev, ov), d4, out + 8 + 4 * h);
  }
}

// Forward real transform of 2^kOrder points (2 to 5) into Perm.
template <int kOrder>
HWY_INLINE void realFwd(const float* src, float* dst, float scale, bool scaled) {
  constexpr int N = 1 << kOrder;
  if constexpr (kOrder == 2) {
    float y[4];
    realFwd4(loadAt(src, 0), loadAt(src, 1), loadAt(src, 2), loadAt(src, 3), y);
    for (int i = 0; i < 4; ++i) storeAt(dst, i, scaled ? y[i] * scale : y[i]);
  } else if constexpr (kOrder <= 4) {
    float u[N / 2], v[N / 2], y[N];
    for (int n = 0; n < N / 2; ++n) {
      const float a = loadAt(src, n), b = loadAt(src, n + N / 2);
      u[n] = a + b;
      v[n] = a - b;
      if (scaled) {
        u[n] *= scale;
        v[n] *= scale;
      }
    }
    if constexpr (kOrder == 3) realFwd8(u, v, y);
    else realFwd16(u, v, y);
    std::memcpy(dst, y, sizeof y);
  } else {
    static_assert(kOrder == 5, "orders 2 to 5");
    auto* z = reinterpret_cast<Complex32f*>(dst);
    smallFft<4, false>(reinterpret_cast<const Complex32f*>(src), z, scale, scaled);
    // Z copied whole-vector to the stack (the bins below overwrite it in
    // place); reads of single values from whole-vector stores forward.
    alignas(32) C zz[16];
    for (int m = 0; m < 4; ++m) store(loadReg<4>(dst + 8 * m), reinterpret_cast<float*>(zz) + 8 * m);
    storeAt(dst, 0, zz[0].re + zz[0].im);
    storeAt(dst, 1, zz[0].re - zz[0].im);
    for (int k = 1; k < 16; ++k) {
      const C b{zz[16 - k].re, -zz[16 - k].im};
      const C x = b + twiddleC<false>(zz[k] - b, kRealHalf32.w1[k], kRealHalf32.w0[k]);
      storeAt(dst, 2 * k, x.re);
      storeAt(dst, 2 * k + 1, x.im);
    }
  }
}

// Inverse real transform of 2^kOrder points (2 to 5) from Perm: N x[n]. For
// order 5, R0 and R16 are read from dst[0] and dst[1] and src[0], src[1] are
// not read. Orders 2 to 4 read R(N/2) from src[kTopAt]: 1 in Perm, N in CCS
// (whose positions 0 and 2..N-1 are Perm's).
template <int kOrder, int kTopAt = 1>
HWY_INLINE void realInv(const float* src, float* dst, float scale, bool scaled) {
  constexpr int N = 1 << kOrder;
  if constexpr (kOrder <= 4) {
    const float two = scaled ? 2.0f * scale : 2.0f;
    float b[N - 2];
    for (int i = 0; i < N - 2; ++i) b[i] = loadAt(src, i + 2) * two;
    const float s0 = loadAt(src, 0), s1 = loadAt(src, kTopAt);
    const float r0 = scaled ? s0 * scale : s0, rh = scaled ? s1 * scale : s1;
    // Every input is read above, so the outputs go straight to dst (which may
    // be src).
    const auto put = [dst](int n, float v) { storeAt(dst, n, v); };
    if constexpr (kOrder == 2) realInv4(r0, rh, b[0], b[1], put);
    else if constexpr (kOrder == 3) realInv8(r0, rh, b, put);
    else realInv16(r0, rh, b, dst);
  } else {
    static_assert(kOrder == 5, "orders 2 to 5");
    C x[16];
    for (int k = 1; k < 16; ++k) x[k] = {loadAt(src, 2 * k), loadAt(src, 2 * k + 1)};
    const float r0 = loadAt(dst, 0), r16 = loadAt(dst, 1);
    storeAt(dst, 0, r0 + r16);
    storeAt(dst, 1, r0 - r16);
    for (int k = 1; k < 16; ++k) {
      const C b{x[16 - k].re, -x[16 - k].im};
      const C w = (x[k] + b) + twiddleC<true>(x[k] - b, kRealHalf32.ms[k], kRealHalf32.c[k]);
      storeAt(dst, 2 * k, w.re);
      storeAt(dst, 2 * k + 1, w.im);
    }
    auto* z = reinterpret_cast<Complex32f*>(dst);
    smallFft<4, true>(z, z, scale, scaled);
  }
}

}  // namespace ovk::fft_fixed

#endif  // OVK_SIGNAL_TRANSFORM_FFT_SMALL_FIXED_H
