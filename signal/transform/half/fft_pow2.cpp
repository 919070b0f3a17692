// Half-precision power-of-two FFT kernels and cores.
#include "signal/transform/half/fft_pow2.h"

#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"
#include "signal/transform/half/roots.h"

namespace ovk {
namespace {

using namespace half;

// The largest core: values held as floats while a transform runs.
constexpr int kMaxN = 4096;

// sin(2*pi/4096) in half: the nearest value and the one the 4096-point
// twiddles hold in its place.
constexpr float kSin4096Nearest = 0.0015335083f, kSin4096Held = 0.0015344620f;

template <int M>
H twiddle(int e, bool inv) {
  H w{kRoots<M>.re[e], kRoots<M>.im[e]};
  if constexpr (M == 4096) {
    if (w.re == kSin4096Nearest || w.re == -kSin4096Nearest) w.re = w.re > 0 ? kSin4096Held : -kSin4096Held;
    if (w.im == kSin4096Nearest || w.im == -kSin4096Nearest) w.im = w.im > 0 ? kSin4096Held : -kSin4096Held;
  }
  return inv ? conj(w) : w;
}

// -i*v (forward) or +i*v (inverse), exact.
inline H rotate(H v, bool inv) { return inv ? H{-v.im, v.re} : H{v.im, -v.re}; }

void loadAll(const Complex16f* src, H* x, int n, bool prescale, Real16f scale) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  const float c = toFloat(scale);
  for (int k = 0; k < n; ++k) x[k] = prescale ? mul(c, load(s + 2 * k)) : load(s + 2 * k);
}
void storeAll(const H* x, Complex16f* dst, int n) {
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k = 0; k < n; ++k) d[2 * k] = toBits(x[k].re), d[2 * k + 1] = toBits(x[k].im);
}

int reverseBits(int v, int bits) {
  int r = 0;
  for (int b = 0; b < bits; ++b) r = (r << 1) | ((v >> b) & 1);
  return r;
}

// In-register radix-2 transform of N values: inputs in bit-reversed order,
// stages of pairs 1, 2, ... apart; a twiddle of a quarter turn is a rotation
// by -i (+i inverse), every other one a rounded complex product.
template <int N>
void radix2(H* x, bool inv) {
  int bits = 0;
  while ((1 << bits) < N) ++bits;
  H y[N];
  for (int k = 0; k < N; ++k) y[reverseBits(k, bits)] = x[k];
  for (int len = 2; len <= N; len *= 2) {
    const int half = len / 2;
    for (int b = 0; b < N; b += len)
      for (int j = 0; j < half; ++j) {
        const H a = y[b + j];
        H t = y[b + j + half];
        const int e = j * (N / len);
        if (e == N / 4) t = rotate(t, inv);
        else if (e != 0) t = cmul(t, twiddle<N>(e, inv));
        y[b + j] = add(a, t);
        y[b + j + half] = sub(a, t);
      }
  }
  for (int k = 0; k < N; ++k) x[k] = y[k];
}

// 4-point transform of a[0..3] into A[0..3]: a0 +- a2, a1 +- a3, then the
// rotation by -i (+i inverse) folded into the last additions.
void dft4(const H* a, H* A, bool inv) {
  const H s0 = add(a[0], a[2]), d0 = sub(a[0], a[2]), s1 = add(a[1], a[3]), d1 = sub(a[1], a[3]);
  A[0] = add(s0, s1);
  A[2] = sub(s0, s1);
  A[1] = inv ? addI(d0, d1) : subI(d0, d1);
  A[3] = inv ? subI(d0, d1) : addI(d0, d1);
}

// 8-point transform: pairs q, q + 4 added and subtracted, the sums through a
// 4-point transform (even outputs), the differences turned by the eighth
// turns (1 -+ i)/sqrt(2) (one constant) and -+i, then a 4-point transform
// (odd outputs).
void dft8(const H* a, H* A, bool inv) {
  const float h = toFloat(kC8);
  H s[4], d[4], E[4], O[4];
  for (int q = 0; q < 4; ++q) s[q] = add(a[q], a[q + 4]), d[q] = sub(a[q], a[q + 4]);
  const H w1 = inv ? H{h, h} : H{h, -h}, w3 = inv ? H{-h, h} : H{-h, -h};
  d[1] = cmul(d[1], w1);
  d[2] = rotate(d[2], inv);
  d[3] = cmul(d[3], w3);
  dft4(s, E, inv);
  dft4(d, O, inv);
  for (int k = 0; k < 4; ++k) A[2 * k] = E[k], A[2 * k + 1] = O[k];
}

// One pass of radix R combining groups of R sub-transforms of length S
// (position p of a group holds the sub-transform of digit p reversed over
// log2 R bits) into transforms of length R*S in natural order, in place.
template <int R, int M>
void pass(H* x, int n, bool inv) {
  constexpr int S = M / R;
  constexpr int kBits = R == 8 ? 3 : 2;
  for (int g = 0; g < n; g += M)
    for (int c = 0; c < S; ++c) {
      H a[R], A[R];
      for (int p = 0; p < R; ++p) {
        const int q = reverseBits(p, kBits);
        const H v = x[g + p * S + c];
        a[q] = q == 0 || c == 0 ? v : cmul(v, twiddle<M>(q * c, inv));
      }
      if constexpr (R == 8) dft8(a, A, inv);
      else dft4(a, A, inv);
      for (int k = 0; k < R; ++k) x[g + k * S + c] = A[k];
    }
}

// Radix-16 first pass: slot s holds the 16-point transform of the column
// x[c + m*n/16] (m = 0..15) for c = s reversed over log2(n/16) bits.
void firstPass(const H* x, H* y, int n, bool inv) {
  const int cols = n / 16;
  int bits = 0;
  while ((1 << bits) < cols) ++bits;
  for (int s = 0; s < cols; ++s) {
    const int c = reverseBits(s, bits);
    H col[16];
    for (int m = 0; m < 16; ++m) col[m] = x[c + m * cols];
    radix16Sums(col, y + 16 * s, inv);
  }
}

void core(const Complex16f* src, Complex16f* dst, int n, bool inv) {
  H x[kMaxN], y[kMaxN];
  loadAll(src, x, n, false, 0);
  firstPass(x, y, n, inv);
  switch (n) {
    case 256:
      pass<4, 64>(y, n, inv);
      pass<4, 256>(y, n, inv);
      break;
    case 512:
      pass<8, 128>(y, n, inv);
      pass<4, 512>(y, n, inv);
      break;
    case 1024:
      pass<8, 128>(y, n, inv);
      pass<8, 1024>(y, n, inv);
      break;
    case 2048:
      pass<8, 128>(y, n, inv);
      pass<4, 512>(y, n, inv);
      pass<4, 2048>(y, n, inv);
      break;
    default:
      pass<8, 128>(y, n, inv);
      pass<8, 1024>(y, n, inv);
      pass<4, 4096>(y, n, inv);
      break;
  }
  storeAll(y, dst, n);
}

// 128 points as 16 rows of 8: 16-point transforms of the columns j, output
// k of column j times w128^(j k), then the 8-point transforms over j giving
// X[k + 16 l].
void fft128(const Complex16f* src, Complex16f* dst, int prescale, Real16f scale, bool inv) {
  H x[128], X[128];
  loadAll(src, x, 128, prescale != 0, scale);
  H Y[8][16];
  for (int j = 0; j < 8; ++j) {
    H col[16];
    for (int m = 0; m < 16; ++m) col[m] = x[8 * m + j];
    radix16Sums(col, Y[j], inv);
    for (int k = 1; k < 16; ++k)
      if (j > 0) Y[j][k] = cmul(Y[j][k], twiddle<128>(j * k, inv));
  }
  for (int k = 0; k < 16; ++k) {
    H a[8], A[8];
    for (int j = 0; j < 8; ++j) a[j] = Y[j][k];
    dft8(a, A, inv);
    for (int l = 0; l < 8; ++l) X[k + 16 * l] = A[l];
  }
  storeAll(X, dst, 128);
}

template <int N>
void small(const Complex16f* src, Complex16f* dst, bool prescale, Real16f scale, bool inv) {
  H x[N];
  loadAll(src, x, N, prescale, scale);
  radix2<N>(x, inv);
  storeAll(x, dst, N);
}

}  // namespace

template <int N>
void cFFTfwd_16fc(const Complex16f* src, Complex16f* dst) { small<N>(src, dst, false, 0, false); }
template <int N>
void cFFTinv_16fc(const Complex16f* src, Complex16f* dst) { small<N>(src, dst, false, 0, true); }
template <int N>
void cFFTfwd_16fc_norm(const Complex16f* src, Complex16f* dst, Real16f scale) { small<N>(src, dst, true, scale, false); }
template <int N>
void cFFTinv_16fc_norm(const Complex16f* src, Complex16f* dst, Real16f scale) { small<N>(src, dst, true, scale, true); }

#define OVK_HALF_FFT(N)                                                                    \
  template void cFFTfwd_16fc<N>(const Complex16f*, Complex16f*);                           \
  template void cFFTinv_16fc<N>(const Complex16f*, Complex16f*);                           \
  template void cFFTfwd_16fc_norm<N>(const Complex16f*, Complex16f*, Real16f);             \
  template void cFFTinv_16fc_norm<N>(const Complex16f*, Complex16f*, Real16f);
OVK_HALF_FFT(4)
OVK_HALF_FFT(8)
OVK_HALF_FFT(16)
OVK_HALF_FFT(32)
OVK_HALF_FFT(64)
#undef OVK_HALF_FFT

void cFFTfwd_128_fp16(const Complex16f* src, Complex16f* dst, int prescale, Real16f scale) {
  fft128(src, dst, prescale, scale, false);
}
void cFFTinv_128_fp16(const Complex16f* src, Complex16f* dst, int prescale, Real16f scale) {
  fft128(src, dst, prescale, scale, true);
}

void cFftFwdCoreNorm_16fc(const Complex16f* src, Complex16f* dst, int n) { core(src, dst, n, false); }
void cFftInvCoreNorm_16fc(const Complex16f* src, Complex16f* dst, int n) { core(src, dst, n, true); }

void halfFftPow2(const Complex16f* src, Complex16f* dst, int n, bool inverse) {
  using Fn = void (*)(const Complex16f*, Complex16f*);
  constexpr Fn kFwd[5] = {cFFTfwd_16fc<4>, cFFTfwd_16fc<8>, cFFTfwd_16fc<16>, cFFTfwd_16fc<32>,
                          cFFTfwd_16fc<64>};
  constexpr Fn kInv[5] = {cFFTinv_16fc<4>, cFFTinv_16fc<8>, cFFTinv_16fc<16>, cFFTinv_16fc<32>,
                          cFFTinv_16fc<64>};
  int order = 0;
  while ((1 << order) < n) ++order;
  if (order <= 6) (inverse ? kInv : kFwd)[order - 2](src, dst);
  else if (order == 7) (inverse ? cFFTinv_128_fp16 : cFFTfwd_128_fp16)(src, dst, 0, 0x3c00);
  else (inverse ? cFftInvCoreNorm_16fc : cFftFwdCoreNorm_16fc)(src, dst, n);
}

}  // namespace ovk
