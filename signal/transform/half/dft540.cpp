// The 540-point codelet, 45 x 12 with the 45 points as 5 x 9: input
// n = l + 12i + 108m. Real-coefficient 5-point transforms over m, twiddles
// w45^(i k5), real-constant 9-point transforms over i giving
// k45 = k5 + 5k9, twiddles w540^(k45 l), then 12-point transforms across
// the lanes l; output k45 + 45 k12.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // T[k45][l]: the 45-point transforms, twiddled
  H T[45][12];
  for (int l = 0; l < 12; ++l) {
    H R[9][5];
    for (int i = 0; i < 9; ++i) {
      H a[5];
      for (int m = 0; m < 5; ++m) a[m] = load(s + 2 * (l + 12 * i + 108 * m));
      radix5<kInv>(a, R[i], kRadix5);
      for (int k5 = 1; k5 < 5; ++k5)
        if (i > 0) R[i][k5] = twiddle<kInv>(R[i][k5], rootOf<45>(i * k5));
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      H a[9], X[9];
      for (int i = 0; i < 9; ++i) a[i] = R[i][k5];
      radix9<kInv>(a, X);
      for (int k9 = 0; k9 < 9; ++k9) {
        const int k45 = k5 + 5 * k9;
        T[k45][l] = k45 > 0 ? twiddle<kInv>(X[k9], rootOf<540>(k45 * l)) : X[k9];
      }
    }
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k45 = 0; k45 < 45; ++k45) pfa12Store<kInv>(T[k45], d, k45, 45);
}

}  // namespace

void dftIdft540_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
