// The 768-point codelets, 16 x 48 with the 48 points as 3 x 16, one per
// direction: input n = 48m + 16v + l. Radix-16 transforms over m, twiddles
// w768^(k1 (16v + l)), complex-root 3-point transforms over v, twiddles
// w48^(k2a l), then radix-16 transforms across the lanes l; output
// k1 + 16k2a + 48k2b.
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
  // A[k1][j], j = 16v + l: the 16-point transforms, twiddled
  H A[16][48];
  columnPass<kInv, 16, 48, radix16Col<kInv>, rootOf<768>>(s, A);
  // C[k1 + 16k2a][l]
  H C[48][16];
  for (int k = 0; k < 16; ++k)
    for (int l = 0; l < 16; ++l) {
      H X[3];
      radix3Lane<kInv, 48>(A[k][l], A[k][16 + l], A[k][32 + l], l, X);
      for (int q = 0; q < 3; ++q) C[k + 16 * q][l] = X[q];
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int c = 0; c < 48; ++c) radix16Store<kInv>(C[c], d, c, 48);
}

}  // namespace

void ownsDftFwd768_16fc(const Complex16f* src, Complex16f* dst) { body<false>(src, dst); }
void ownsDftInv768_16fc(const Complex16f* src, Complex16f* dst) { body<true>(src, dst); }

}  // namespace ovk
