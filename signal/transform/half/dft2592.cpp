// The 2592-point codelet, 27 x 96 with the 27 points as 3 x 9 and the 96 as
// 6 x 16: input n = c + 96m, c = 16g + l, m = j + 9t. For each column the
// complex-root 3-point transforms over t, the factors w27^(j k1) and the
// real-constant 9-point transforms over j (k = k1 + 3k2); the twiddles
// w2592^(ck); for each k and lane l the 6-point transform over the group g
// with the factors w96^(l g'); then the 16-point transforms across the
// lanes l. Output k + 27g' + 162l'.
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

// The 6-point transform over a[0..5] as a radix-2 split with the roots w6
// and w3 (conjugated inverse): the sums and the rotated differences each go
// through the complex-root 3-point transform.
template <bool kInv>
void radix6(const H* a, H* N) {
  const H w6 = rootOf<6>(1);
  H sg[3], dl[3];
  for (int g = 0; g < 3; ++g) sg[g] = add(a[g], a[g + 3]), dl[g] = sub(a[g], a[g + 3]);
  const H r1 = twiddle<kInv>(dl[1], w6), r2 = twiddle<kInv>(dl[2], rootOf<3>(1));
  H e[3], o[3];
  butterfly3<kInv>(sg[0], sg[1], sg[2], e);
  butterfly3<kInv>(dl[0], r1, r2, o);
  N[0] = e[0], N[2] = e[1], N[4] = e[2];
  N[1] = o[0], N[3] = o[1], N[5] = o[2];
}

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[c][k]: the 27-point column spectra, twiddled
  H Y[96][27];
  for (int c = 0; c < 96; ++c) {
    H C[9][3];
    for (int j = 0; j < 9; ++j) {
      const H x0 = load(s + 2 * (c + 96 * j)), x1 = load(s + 2 * (c + 96 * j + 864)),
              x2 = load(s + 2 * (c + 96 * j + 1728));
      butterfly3<kInv>(x0, x1, x2, C[j]);
      if (j)
        for (int k1 = 1; k1 < 3; ++k1) C[j][k1] = twiddle<kInv>(C[j][k1], rootOf<27>(j * k1));
    }
    for (int k1 = 0; k1 < 3; ++k1) {
      H z[9], Z[9];
      for (int j = 0; j < 9; ++j) z[j] = C[j][k1];
      butterfly9<kInv>(z, Z);
      for (int k2 = 0; k2 < 9; ++k2) Y[c][k1 + 3 * k2] = Z[k2];
    }
  }
  for (int k = 1; k < 27; ++k)
    for (int c = 0; c < 96; ++c) Y[c][k] = twiddle<kInv>(Y[c][k], rootOf<2592>(c * k));
  // B[p][l], p = 27g' + k
  H B[162][16];
  for (int k = 0; k < 27; ++k)
    for (int l = 0; l < 16; ++l) {
      H a[6], N[6];
      for (int g = 0; g < 6; ++g) a[g] = Y[16 * g + l][k];
      radix6<kInv>(a, N);
      B[k][l] = N[0];
      for (int g = 1; g < 6; ++g) B[27 * g + k][l] = twiddle<kInv>(N[g], rootFlipped<96>(l * g));
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int p = 0; p < 162; ++p) {
    H X[16];
    butterfly16<kInv>(B[p], X);
    for (int q = 0; q < 16; ++q) store(d + 2 * (p + 162 * q), X[q]);
  }
}

}  // namespace

void dftIdft2592_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
