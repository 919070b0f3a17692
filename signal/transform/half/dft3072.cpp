// The 3072-point codelet, 32 x 6 x 16: input n = u + 96 q with column
// u = 16 c + l and q = j + 8 m. Radix-4 over m, twiddles w32^(j k),
// radix-8 over j giving bin p = k + 4 i, twiddles w3072^(u p), radix-6 over
// the groups c, twiddles w96^(l k6), then radix-16 over l; output
// p + 32 k6 + 192 k16.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels2916.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  const H rot = {0.0f, kInv ? 1.0f : -1.0f};  // -i forward, +i inverse
  // A[p][u]: the 32-point column transforms, twiddled
  H A[32][96];
  for (int u = 0; u < 96; ++u) {
    H Y[8][4];
    for (int j = 0; j < 8; ++j) {
      const uint16_t* x = s + 2 * (u + 96 * j);
      const H a = load(x), b = load(x + 2 * 768), e = load(x + 2 * 1536), f = load(x + 2 * 2304);
      const H v = cmulSplit(sub(b, f), rot), ae = add(a, e), bf = add(b, f), am = sub(a, e);
      Y[j][0] = add(ae, bf);
      Y[j][1] = add(am, v);
      Y[j][2] = sub(ae, bf);
      Y[j][3] = sub(am, v);
    }
    for (int j = 1; j < 8; ++j)
      for (int k = 1; k < 4; ++k) Y[j][k] = twiddle<kInv>(Y[j][k], rootOf<32>(j * k));
    for (int k = 0; k < 4; ++k) {
      H y[8], Z[8];
      for (int j = 0; j < 8; ++j) y[j] = Y[j][k];
      radix8Fused<kInv>(y, Z);
      for (int i = 0; i < 8; ++i) {
        const int p = k + 4 * i;
        A[p][u] = p ? twiddle<kInv>(Z[i], rootOf<3072>(u * p)) : Z[i];
      }
    }
  }
  // B[l][K], K = p + 32 k6: the 192-point transforms of each residue l
  H B[16][192];
  for (int p = 0; p < 32; ++p)
    for (int l = 0; l < 16; ++l) {
      H a[6], X[6];
      for (int c = 0; c < 6; ++c) a[c] = A[p][16 * c + l];
      radix6Of3072<kInv>(a, X);
      B[l][p] = X[0];
      for (int k6 = 1; k6 < 6; ++k6) B[l][p + 32 * k6] = twiddle<kInv>(X[k6], rootOf<96>(l * k6));
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int K = 0; K < 192; ++K) {
    H x[16], X[16];
    for (int l = 0; l < 16; ++l) x[l] = B[l][K];
    radix16Fused<kInv>(x, X);
    for (int k16 = 0; k16 < 16; ++k16) store(d + 2 * (K + 192 * k16), X[k16]);
  }
}

}  // namespace

void dftIdft3072_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
