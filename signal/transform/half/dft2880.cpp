// The 2880-point codelet, 45 x 64 with the 45 points as 5 x 9 and the 64 as
// 4 x 16: input n = c + 64m, c = 16g + l, m = i + 9j. For each column the
// cosine-form 5-point transforms over j, the factors w45^(i k1) and the
// real-constant 9-point transforms over i (k = k1 + 5k2); for each k and
// lane l the twiddles w2880^(ck) and a radix-4 step over the group g with
// the factors w64^(l q1) (r = k + 45q1); then the 16-point transforms across
// the lanes l. Output r + 180q2.
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[c][k]: the 45-point column spectra
  H Y[64][45];
  for (int c = 0; c < 64; ++c) {
    H R[9][5];
    for (int i = 0; i < 9; ++i) {
      H x[5];
      for (int j = 0; j < 5; ++j) x[j] = load(s + 2 * (c + 64 * i + 576 * j));
      butterfly5<kInv>(x, R[i]);
      if (i)
        for (int k1 = 1; k1 < 5; ++k1) R[i][k1] = twiddle<kInv>(R[i][k1], rootOf<45>(i * k1));
    }
    for (int k1 = 0; k1 < 5; ++k1) {
      H z[9], Z[9];
      for (int i = 0; i < 9; ++i) z[i] = R[i][k1];
      butterfly9<kInv>(z, Z);
      for (int k2 = 0; k2 < 9; ++k2) Y[c][k1 + 5 * k2] = Z[k2];
    }
  }
  // U[r][l], r = k + 45q1; the rotation by iota is a plain complex product
  const H iota{0.0f, kInv ? 1.0f : -1.0f};
  H U[180][16];
  for (int k = 0; k < 45; ++k)
    for (int l = 0; l < 16; ++l) {
      H a[4];
      for (int g = 0; g < 4; ++g) {
        const int c = 16 * g + l;
        a[g] = k ? twiddle<kInv>(Y[c][k], rootOf<2880>(c * k)) : Y[c][k];
      }
      const H t0 = add(a[0], a[2]), t1 = sub(a[0], a[2]), t2 = add(a[1], a[3]), t3 = sub(a[1], a[3]);
      const H rho = cmulSplit(t3, iota);
      U[k][l] = add(t0, t2);
      U[k + 45][l] = twiddle<kInv>(add(t1, rho), rootFlipped<64>(l));
      U[k + 90][l] = twiddle<kInv>(sub(t0, t2), rootFlipped<64>(2 * l));
      U[k + 135][l] = twiddle<kInv>(sub(t1, rho), rootFlipped<64>(3 * l));
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int r = 0; r < 180; ++r) {
    H X[16];
    butterfly16<kInv>(U[r], X);
    for (int q = 0; q < 16; ++q) store(d + 2 * (r + 180 * q), X[q]);
  }
}

}  // namespace

void dftIdft2880_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
