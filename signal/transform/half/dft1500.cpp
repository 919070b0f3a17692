// The 1500-point codelet, 25 x 4 x 15: the 25-point butterfly (5 x 5) down
// the columns of stride 60 (the multiply-add 5-point form with the fifth
// roots, twiddles w25^(g e) from the shared table, the real-constant
// radix-5), twiddles w1500^(qK), radix-4 over the blocks of 15 columns,
// twiddles w60^(l k1), then the 15-point prime-factor butterfly across the
// lanes; output K + 25 k1 + 100 k2.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/three_pass.h"

namespace ovk {
namespace {

using namespace half;

// The direction's row of the 25-point table, data first in both directions.
struct Tw25 {
  static H at(int g, int e, bool inv) { return cv(twR25_for5x5.row[inv][4 * (g - 1) + (e - 1)]); }
  static bool constFirst(int, int, bool) { return false; }
};

template <bool kInv>
void bf5RootsShared(const H* x, H* X) {
  const H w5[4] = {cv(shared_consts_fp16.w5[0]), cv(shared_consts_fp16.w5[1]), cv(shared_consts_fp16.w5[2]),
                   cv(shared_consts_fp16.w5[3])};
  radix5Direct<kInv>(x, X, w5);
}

template <bool kInv>
void bf25(const H* x, H* X) {
  composite<5, 5, Tw25, bf5RootsShared<kInv>, bf5Dir<kInv>, kInv>(x, X);
}

constexpr Passes kPasses[2] = {{bf25<false>, bf4Shared<false>, bfPfa15Dir<false>},
                               {bf25<true>, bf4Shared<true>, bfPfa15Dir<true>}};

}  // namespace

void dftIdft1500_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  threePass<25, 4, 15>(src, dst, inverse, kPasses, kZerosMinus, kZerosMinus);
}

}  // namespace ovk
