// The 3000-point codelet, 25 x 8 x 15: input j = c + 120 m with column
// c = 15 g + l and m = r + 5 s. Direct 5-point transforms over s, twiddles
// w25^(r a), 5-point butterflies over r, twiddles w3000^(c k1), 8-point
// transforms over the groups g, twiddles w120^(l k2), then 15-point
// prime-factor transforms over l; output k1 + 25 k2 + 200 k3.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels2916.h"

namespace ovk {
namespace {

using namespace half;

constexpr RootTable<3000> kTw3000 = makeRootTable<3000>();
constexpr RootTable<120> kTw120 = makeRootTable<120>();

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  const H w5[4] = {rootOf<5>(1), rootOf<5>(2), rootOf<5>(3), rootOf<5>(4)};
  // Y[k1][c]: the 25-point column transforms, twiddled
  H Y[25][120];
  for (int c = 0; c < 120; ++c) {
    H y[5][5];
    for (int r = 0; r < 5; ++r) {
      H a[5];
      for (int t = 0; t < 5; ++t) a[t] = load(s + 2 * (c + 120 * r + 600 * t));
      radix5Direct<kInv>(a, y[r], w5);
    }
    for (int r = 1; r < 5; ++r)
      for (int a = 1; a < 5; ++a) y[r][a] = twiddle<kInv>(y[r][a], rootOf<25>(r * a));
    for (int a = 0; a < 5; ++a) {
      H z[5], o[5];
      for (int r = 0; r < 5; ++r) z[r] = y[r][a];
      radix5Rot<false>(z, o);
      for (int b = 0; b < 5; ++b) {
        const int k1 = a + 5 * b;
        const H v = o[kInv ? (5 - b) % 5 : b];
        Y[k1][c] = k1 ? twiddle<kInv>(v, tableRoot(kTw3000, c * k1)) : v;
      }
    }
  }
  groupsThenLanes<kInv, 25, 8, 15, radix8Fused<kInv>, pfa15Fwd>(Y, kTw120, reinterpret_cast<uint16_t*>(dst));
}

}  // namespace

void dftIdft3000_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
