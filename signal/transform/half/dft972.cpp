// The 972-point codelet, 27 x 36 with the 27 points as 3 x 9 and the 36 as
// 3 x 12: input n = t0 + 12b + 36(m + 9r). Complex-root 3-point transforms
// over r, twiddles w27^(m k3), real-constant 9-point transforms over m
// giving K = k3 + 3q, twiddles w972^(K (12b + t0)), complex-root 3-point
// transforms over b, twiddles w36^(q1 t0), then 12-point transforms across
// the lanes t0; output K + 27q1 + 81q2.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/tables972.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // B[K][t]: the 27-point transforms of the columns t = 12b + t0, twiddled
  H B[27][36];
  columnPass<kInv, 27, 36, dft27<kInv>, root972>(s, B);
  // C[K + 27q1][t0]
  H C[81][12];
  for (int K = 0; K < 27; ++K)
    for (int t0 = 0; t0 < 12; ++t0) {
      H X[3];
      radix3Lane<kInv, 36>(B[K][t0], B[K][12 + t0], B[K][24 + t0], t0, X);
      for (int q1 = 0; q1 < 3; ++q1) C[K + 27 * q1][t0] = X[q1];
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int c = 0; c < 81; ++c) pfa12Store<kInv>(C[c], d, c, 81);
}

}  // namespace

void dftIdft972_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
