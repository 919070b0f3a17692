// The 2400-point codelet, 30 x 80 with the 30 points as 2 x 15 and the 80 as
// 5 x 16: input n = c + 80j, c = 16r + l. For each column c the 15-point
// transforms of the even and the odd rows, joined by a radix-2 step with
// w30^k, giving Y[c][k]; the twiddles w2400^(ck); for each k and lane l the
// cosine-form 5-point transform over the block r with the factors
// w80^(ml); then the 16-point transforms across the lanes l. Output
// k + 30m + 150q.
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[c][k]: the 30-point column spectra, twiddled
  H Y[80][30];
  for (int c = 0; c < 80; ++c) {
    H a[15], b[15], E[15], O[15];
    for (int p = 0; p < 15; ++p) {
      a[p] = load(s + 2 * (c + 160 * p));
      b[p] = load(s + 2 * (c + 80 + 160 * p));
    }
    butterfly15<kInv>(a, E);
    butterfly15<kInv>(b, O);
    for (int k = 0; k < 15; ++k) {
      const H t = k ? twiddle<kInv>(O[k], rootOf<30>(k)) : O[k];
      Y[c][k] = add(E[k], t);
      Y[c][k + 15] = sub(E[k], t);
    }
  }
  for (int c = 0; c < 80; ++c)
    for (int k = 1; k < 30; ++k) Y[c][k] = twiddle<kInv>(Y[c][k], rootOf<2400>(c * k));
  // Z[m][k][l]
  H Z[5][30][16];
  for (int k = 0; k < 30; ++k)
    for (int l = 0; l < 16; ++l) {
      H x[5], z[5];
      for (int r = 0; r < 5; ++r) x[r] = Y[16 * r + l][k];
      butterfly5<kInv>(x, z);
      Z[0][k][l] = z[0];
      for (int m = 1; m < 5; ++m) Z[m][k][l] = twiddle<kInv>(z[m], rootOf<80>(m * l));
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int m = 0; m < 5; ++m)
    for (int k = 0; k < 30; ++k) {
      H X[16];
      butterfly16<kInv>(Z[m][k], X);
      for (int q = 0; q < 16; ++q) store(d + 2 * (k + 30 * m + 150 * q), X[q]);
    }
}

}  // namespace

void dftIdft2400_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
