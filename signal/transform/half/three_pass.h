// The three-pass plan of the half-precision codelets of 1200 to 1728 points:
// N = N1 * R * L, input n = q + N2 t (N2 = R L, column q = l + L r), output
// k = K + N1 k1 + N1 R k2.
//  1. the N1-point butterfly down every column q gives Y[K][q];
//  2. Y[K][q] times w_N^(qK) (K >= 1), the R-point butterfly over the blocks
//     r for each (K, l), its outputs k1 >= 1 times w_N2^(l k1);
//  3. for each (k1, K) the L-point butterfly across the lanes l; output k2
//     to element K + N1 k1 + N1 R k2.
// Every product takes the data first; the inverse multiplies by the
// conjugated roots. The whole source is read in pass 1 and the destination
// written only in pass 3, so src may equal dst.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_THREE_PASS_H
#define OVK_SIGNAL_TRANSFORM_HALF_THREE_PASS_H

#include <cstdint>

#include "ovktypes.h"
#include "signal/transform/half/butterflies1200.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/roots.h"

namespace ovk::half {

// The signs of the exactly zero parts of a length's stored twiddles: the
// imaginary part of 1, the real part of -i, the imaginary part of -1 and the
// real part of +i.
struct ZeroSigns {
  float oneIm, minusIRe, minusOneIm, plusIRe;
};
constexpr ZeroSigns kZerosMinus{-0.0f, -0.0f, 0.0f, 0.0f};  // (1, -0), (-0, -1), (-1, +0), (+0, +1)
constexpr ZeroSigns kZerosPlus{0.0f, 0.0f, 0.0f, 0.0f};     // every zero part +0

// The forward root w_M^e, 0 <= e < M, with the zero signs z.
template <int M>
inline H rootZ(int e, ZeroSigns z) {
  H w{kRoots<M>.re[e], kRoots<M>.im[e]};
  if (e == 0)
    w.im = z.oneIm;
  else if (4 * e == M)
    w.re = z.minusIRe;
  else if (2 * e == M)
    w.im = z.minusOneIm;
  else if (4 * e == 3 * M)
    w.re = z.plusIRe;
  return w;
}

// The butterflies of the three passes in one direction.
using Butterfly = void (*)(const H*, H*);
struct Passes {
  Butterfly first, second, third;
};

// pass[0] forward, pass[1] inverse; tw and out: the zero signs of the pass 2
// twiddles and of the output twiddles.
template <int kN1, int kR, int kL>
void threePass(const Complex16f* src, Complex16f* dst, int inverse, const Passes (&pass)[2], ZeroSigns tw,
               ZeroSigns out) {
  constexpr int kN2 = kR * kL, kN = kN1 * kN2;
  const bool inv = inverse != 0;
  const Passes& p = pass[inv];
  auto times = [inv](H a, H w) { return cmulSplit(a, inv ? conj(w) : w); };
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  H W[kN1][kN2];
  for (int q = 0; q < kN2; ++q) {
    H x[kN1], X[kN1];
    for (int t = 0; t < kN1; ++t) x[t] = load(s + 2 * (q + kN2 * t));
    p.first(x, X);
    for (int K = 0; K < kN1; ++K) W[K][q] = X[K];
  }
  for (int K = 0; K < kN1; ++K)
    for (int l = 0; l < kL; ++l) {
      H v[kR], Y[kR];
      for (int r = 0; r < kR; ++r) {
        const int q = l + kL * r;
        v[r] = K ? times(W[K][q], rootZ<kN>(q * K, tw)) : W[K][q];
      }
      p.second(v, Y);
      for (int k1 = 0; k1 < kR; ++k1) W[K][l + kL * k1] = k1 ? times(Y[k1], rootZ<kN2>(l * k1, out)) : Y[k1];
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k1 = 0; k1 < kR; ++k1)
    for (int K = 0; K < kN1; ++K) {
      H v[kL], Y[kL];
      for (int l = 0; l < kL; ++l) v[l] = W[K][l + kL * k1];
      p.third(v, Y);
      for (int k2 = 0; k2 < kL; ++k2) store(d + 2 * (K + kN1 * k1 + kN1 * kR * k2), Y[k2]);
    }
}

// The R-point butterflies of pass 2 that take no table.
inline void bf2(const H* x, H* X) {
  X[0] = add(x[0], x[1]);
  X[1] = sub(x[0], x[1]);
}
template <bool kInv>
inline void bf4Shared(const H* x, H* X) {
  bf4(x, cv(kInv ? shared_consts_fp16.i : shared_consts_fp16.minusI), X);
}
template <bool kInv>
inline void bf16Dir(const H* x, H* X) {
  directed<kInv, 16, bf16>(x, X);
}
template <bool kInv>
inline void bfPfa15Dir(const H* x, H* X) {
  directed<kInv, 15, bfPfa15>(x, X);
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_THREE_PASS_H
