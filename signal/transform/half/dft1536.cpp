// The 1536-point codelet, 32 x 3 x 16: the 32-point butterfly (4 x 8) down
// the columns of stride 48 (radix-4 with the direction's rotation, twiddles
// w32^(j k4) from the shared table, radix-8), twiddles w1536^(qK), radix-3
// over the blocks of 16 columns, twiddles w48^(l k1), then the tangent-form
// radix-16 across the lanes; output K + 32 k1 + 96 k2.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/three_pass.h"

namespace ovk {
namespace {

using namespace half;

// The direction's row of the 32-point table, data first in both directions.
struct Tw32 {
  static H at(int j, int k4, bool inv) { return cv(twR32x16_for4x8.row[inv][3 * (j - 1) + (k4 - 1)]); }
  static bool constFirst(int, int, bool) { return false; }
};

template <bool kInv>
void bf4Row(const H* x, H* X) {
  bf4(x, cv(r4tw1_1[kInv]), X);
}
template <bool kInv>
void bf8Dir(const H* x, H* X) {
  directed<kInv, 8, bf8>(x, X);
}

template <bool kInv>
void bf32(const H* x, H* X) {
  composite<4, 8, Tw32, bf4Row<kInv>, bf8Dir<kInv>, kInv>(x, X);
}

constexpr Passes kPasses[2] = {{bf32<false>, bf3Shared<false>, bf16Dir<false>},
                               {bf32<true>, bf3Shared<true>, bf16Dir<true>}};

}  // namespace

void dftIdft1536_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  threePass<32, 3, 16>(src, dst, inverse, kPasses, kZerosMinus, kZerosPlus);
}

}  // namespace ovk
