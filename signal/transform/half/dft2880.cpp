// The 2880-point codelet, 45 x 64 with the 45 points as 5 x 9 and the 64 as
// 4 x 16: input n = c + 64m, c = 16g + l, m = i + 9j. For each column the
// cosine-form 5-point transforms over j, the factors w45^(i k1) and the
// real-constant 9-point transforms over i (k = k1 + 5k2); for each k and
// lane l the twiddles w2880^(ck) and a radix-4 step over the group g with
// the factors w64^(l q1) (r = k + 45q1); then the 16-point transforms across
// the lanes l. Output r + 180q2. Two columns (then two lanes, then two r)
// at a time.
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_pair.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // colSpectrum[c/2][k]: the 45-point spectra of the columns c, c + 1
  PairBits colSpectrum[32][45];
  for (int c = 0; c < 64; c += 2) {
    Pair radix5Out[9][5];
    for (int i = 0; i < 9; ++i) {
      Pair x[5];
      for (int j = 0; j < 5; ++j) x[j] = loadPair(s + 2 * (c + 64 * i + 576 * j));
      butterfly5<kInv>(x, radix5Out[i]);
      if (i)
        for (int k1 = 1; k1 < 5; ++k1) radix5Out[i][k1] = twiddleBy<kInv>(radix5Out[i][k1], rootOf<45>(i * k1));
    }
    for (int k1 = 0; k1 < 5; ++k1) {
      Pair z[9], Z[9];
      for (int i = 0; i < 9; ++i) z[i] = radix5Out[i][k1];
      butterfly9<kInv>(z, Z);
      for (int k2 = 0; k2 < 9; ++k2) colSpectrum[c / 2][k1 + 5 * k2] = Z[k2];
    }
  }
  // groupOut[r][l/2], r = k + 45q1; the rotation by iota is a plain complex product
  const H iota{0.0f, kInv ? 1.0f : -1.0f};
  PairBits groupOut[180][8];
  for (int l = 0; l < 16; l += 2) {
    Pair w[4];
    for (int q1 = 1; q1 < 4; ++q1) w[q1] = pairOf(rootFlipped<64>(q1 * l), rootFlipped<64>(q1 * (l + 1)));
    for (int k = 0; k < 45; ++k) {
      Pair a[4];
      for (int g = 0; g < 4; ++g) {
        const int c = 16 * g + l;
        a[g] = Pair(colSpectrum[c / 2][k]);
        if (k) a[g] = twiddleBy<kInv>(a[g], pairOf(rootOf<2880>(c * k), rootOf<2880>((c + 1) * k)));
      }
      const Pair t0 = add(a[0], a[2]), t1 = sub(a[0], a[2]), t2 = add(a[1], a[3]), t3 = sub(a[1], a[3]);
      const Pair rho = cmulSplit(t3, iota);
      groupOut[k][l / 2] = add(t0, t2);
      groupOut[k + 45][l / 2] = twiddleBy<kInv>(add(t1, rho), w[1]);
      groupOut[k + 90][l / 2] = twiddleBy<kInv>(sub(t0, t2), w[2]);
      groupOut[k + 135][l / 2] = twiddleBy<kInv>(sub(t1, rho), w[3]);
    }
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int r = 0; r < 180; r += 2) {
    Pair v[16], X[16];
    for (int j = 0; j < 16; j += 2) {
      v[j] = lowOf(groupOut[r][j / 2], groupOut[r + 1][j / 2]);
      v[j + 1] = highOf(groupOut[r][j / 2], groupOut[r + 1][j / 2]);
    }
    butterfly16<kInv>(v, X);
    for (int q = 0; q < 16; ++q) storePair(d + 2 * (r + 180 * q), X[q]);
  }
}

}  // namespace

void dftIdft2880_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
