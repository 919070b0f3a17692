// The 1440-point codelet, 45 x 2 x 16: the 45-point butterfly (5 x 9) down
// the columns of stride 32 (radix-5 over t / 9, twiddles w45^(q k1), radix-9
// over t mod 9), twiddles w1440^(qK), radix-2 over the two halves of 16
// columns, twiddles w32^l on the difference, then the tangent-form radix-16
// across the lanes; output K + 45 p + 90 m.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/three_pass.h"

namespace ovk {
namespace {

using namespace half;

// Twiddles w45^(q k1) from the broadcast constants; in the forward form the
// products whose exponent occurs for two pairs (2, 3, 4, 6, 8, 12, 16, 24)
// take the constant first.
struct Tw45 {
  static H at(int q, int k1, bool inv) {
    const H w = cv(sharedW45(q * k1));
    return inv ? conj(w) : w;
  }
  static bool constFirst(int q, int k1, bool inv) {
    if (inv) return false;
    const int e = q * k1;
    return e == 2 || e == 3 || e == 4 || e == 6 || e == 8 || e == 12 || e == 16 || e == 24;
  }
};

template <bool kInv>
void bf45(const H* x, H* X) {
  composite<5, 9, Tw45, bf5Dir<kInv>, bf9Dir<kInv>, kInv>(x, X);
}

constexpr Passes kPasses[2] = {{bf45<false>, bf2, bf16Dir<false>}, {bf45<true>, bf2, bf16Dir<true>}};

}  // namespace

void dftIdft1440_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  threePass<45, 2, 16>(src, dst, inverse, kPasses, kZerosMinus, kZerosMinus);
}

}  // namespace ovk
