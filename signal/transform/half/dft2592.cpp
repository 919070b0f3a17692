// The 2592-point codelet, 27 x 96 with the 27 points as 3 x 9 and the 96 as
// 6 x 16: input n = c + 96m, c = 16g + l, m = j + 9t. For each column the
// complex-root 3-point transforms over t, the factors w27^(j k1) and the
// real-constant 9-point transforms over j (k = k1 + 3k2); the twiddles
// w2592^(ck); for each k and lane l the 6-point transform over the group g
// with the factors w96^(l g'); then the 16-point transforms across the
// lanes l. Output k + 27g' + 162l'. Two columns (then two lanes, then two
// positions p = k + 27g') at a time.
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_pair.h"

namespace ovk {
namespace {

using namespace half;

// The 6-point transform over a[0..5] as a radix-2 split with the roots w6
// and w3 (conjugated inverse): the sums and the rotated differences each go
// through the complex-root 3-point transform.
template <bool kInv>
void radix6(const Pair* a, Pair* N) {
  Pair sg[3], dl[3];
  for (int g = 0; g < 3; ++g) sg[g] = add(a[g], a[g + 3]), dl[g] = sub(a[g], a[g + 3]);
  const Pair r1 = twiddleBy<kInv>(dl[1], rootOf<6>(1)), r2 = twiddleBy<kInv>(dl[2], rootOf<3>(1));
  Pair e[3], o[3];
  butterfly3<kInv>(sg[0], sg[1], sg[2], e);
  butterfly3<kInv>(dl[0], r1, r2, o);
  N[0] = e[0], N[2] = e[1], N[4] = e[2];
  N[1] = o[0], N[3] = o[1], N[5] = o[2];
}

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // scratchA_2592[c/2][k]: the 27-point spectra of the columns c, c + 1, twiddled
  PairBits scratchA_2592[48][27];
  for (int c = 0; c < 96; c += 2) {
    Pair colTemp_2592[9][3];
    for (int j = 0; j < 9; ++j) {
      const uint16_t* x = s + 2 * (c + 96 * j);
      butterfly3<kInv>(loadPair(x), loadPair(x + 2 * 864), loadPair(x + 2 * 1728), colTemp_2592[j]);
      if (j)
        for (int k1 = 1; k1 < 3; ++k1) colTemp_2592[j][k1] = twiddleBy<kInv>(colTemp_2592[j][k1], rootOf<27>(j * k1));
    }
    Pair y[27];
    for (int k1 = 0; k1 < 3; ++k1) {
      Pair z[9], Z[9];
      for (int j = 0; j < 9; ++j) z[j] = colTemp_2592[j][k1];
      butterfly9<kInv>(z, Z);
      for (int k2 = 0; k2 < 9; ++k2) y[k1 + 3 * k2] = Z[k2];
    }
    scratchA_2592[c / 2][0] = y[0];
    for (int k = 1; k < 27; ++k)
      scratchA_2592[c / 2][k] = twiddleBy<kInv>(y[k], pairOf(rootOf<2592>(c * k), rootOf<2592>((c + 1) * k)));
  }
  // scratchB_2592[p][l/2], p = 27g' + k: the 6-point outputs of the lanes l, l + 1
  PairBits scratchB_2592[162][8];
  for (int l = 0; l < 16; l += 2) {
    Pair w[6];
    for (int g = 1; g < 6; ++g) w[g] = pairOf(rootFlipped<96>(l * g), rootFlipped<96>((l + 1) * g));
    for (int k = 0; k < 27; ++k) {
      Pair a[6], N[6];
      for (int g = 0; g < 6; ++g) a[g] = scratchA_2592[(16 * g + l) / 2][k];
      radix6<kInv>(a, N);
      scratchB_2592[k][l / 2] = N[0];
      for (int g = 1; g < 6; ++g) scratchB_2592[27 * g + k][l / 2] = twiddleBy<kInv>(N[g], w[g]);
    }
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int p = 0; p < 162; p += 2) {
    Pair v[16], X[16];
    for (int j = 0; j < 16; j += 2) {
      v[j] = lowOf(scratchB_2592[p][j / 2], scratchB_2592[p + 1][j / 2]);
      v[j + 1] = highOf(scratchB_2592[p][j / 2], scratchB_2592[p + 1][j / 2]);
    }
    butterfly16<kInv>(v, X);
    for (int q = 0; q < 16; ++q) storePair(d + 2 * (p + 162 * q), X[q]);
  }
}

}  // namespace

void dftIdft2592_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
