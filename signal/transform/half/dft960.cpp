// The 960-point codelet, 30 x 32 with the 30 points as 2 x 15 and the 32 as
// 2 x 16: input n = a + 32(e + 2s). 15-point transforms over s, the radix-2
// combining step over e with w30^q giving m, twiddles w960^(m a), a radix-2
// twiddle step over a = a' + 16c' with w32^a', then radix-16 transforms
// across a'; output m + 30c + 60j.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"

namespace ovk {
namespace {

using namespace half;

// The 30-point transform of x[0 .. 29]: 15-point transforms of the even
// and the odd inputs, then the radix-2 combining step with w30^q.
template <bool kInv>
void dft30(const H* x, H* X) {
  H F[2][15];
  for (int e = 0; e < 2; ++e) {
    H a[15];
    for (int r = 0; r < 15; ++r) a[r] = x[e + 2 * r];
    pfa15<kInv>(a, F[e]);
  }
  radix2Combine<kInv, 15>(F[0], F[1], X);
}

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // T[m][a]: the 30-point transforms of the columns a, twiddled
  H T[30][32];
  columnPass<kInv, 30, 32, dft30<kInv>, rootOf<960>>(s, T);
  // U[m + 30c][a']
  H U[60][16];
  radix2Halves<kInv, 30, 16>(T, U);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int c = 0; c < 60; ++c) radix16Store<kInv>(U[c], d, c, 60);
}

}  // namespace

void dftIdft960_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
