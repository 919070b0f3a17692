// The 480-point codelets, 15 x 32, one per direction: input n = 32b + j,
// b = 3c + e. Real-coefficient 5-point transforms over c, twiddles
// w15^(e k5) and complex-root 3-point transforms over e give the 15-point
// index k1; twiddles w480^(k1 j), a radix-2 twiddle step over j = 16a + l
// with w32^l, then radix-16 transforms across the lanes l; output
// k1 + 15c2 + 30q.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // B[j][k1]: the 15-point transforms of the columns j, twiddled
  H B[32][15];
  for (int j = 0; j < 32; ++j) {
    H x[15];
    for (int b = 0; b < 15; ++b) x[b] = load(s + 2 * (32 * b + j));
    dft15<kInv>(x, B[j]);
    twiddleColumn<kInv, 480>(B[j], 15, j);
  }
  // U[r][l], r = k1 + 15c2
  H U[30][16];
  for (int k1 = 0; k1 < 15; ++k1)
    for (int l = 0; l < 16; ++l) radix2Twiddle<kInv>(B[l][k1], B[16 + l][k1], rootOf<32>(l), U[k1][l], U[k1 + 15][l]);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int r = 0; r < 30; ++r) radix16Store<kInv>(U[r], d, r, 30);
}

}  // namespace

void ownsDftFwd480_16fc(const Complex16f* src, Complex16f* dst) { body<false>(src, dst); }
void ownsDftInv480_16fc(const Complex16f* src, Complex16f* dst) { body<true>(src, dst); }

}  // namespace ovk
