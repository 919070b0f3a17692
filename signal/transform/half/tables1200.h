// Read-only constants shared by the half-precision codelets of 1200 to 1800
// points, generated at compile time: every part is the binary16 value nearest
// to the exact root (roots.h), ties to even. Two-row tables hold the forward
// row (index 0) and the row of its conjugates (index 1), so the direction
// word selects the row.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_TABLES1200_H
#define OVK_SIGNAL_TRANSFORM_HALF_TABLES1200_H

#include <cstdint>

#include "signal/transform/half/roots.h"
#include "signal/transform/half/tw_pool.h"

namespace ovk::half {

// One Complex16f as raw binary16 bits.
struct C16 {
  uint16_t re, im;
};

// The binary16 bits of v, which is already a half value (zero signs kept).
constexpr uint16_t halfBitsOf(float v) {
  uint16_t sign = 0;
  if (__builtin_bit_cast(uint32_t, v) >> 31) sign = 0x8000, v = -v;
  if (v == 0) return sign;
  int e = 0;
  while (v >= 2) v /= 2, ++e;
  while (v < 1 && e > -14) v *= 2, --e;
  if (v < 1) return static_cast<uint16_t>(sign | static_cast<uint16_t>(v * 1024));  // subnormal
  return static_cast<uint16_t>(sign | ((e + 15) << 10) | static_cast<uint16_t>((v - 1) * 1024));
}
// The forward root w_M^e = exp(-2 pi i e/M) and its conjugate, in bits.
template <int M>
constexpr C16 rootBits(int e, bool conjugate = false) {
  const int r = e % M;
  const float im = kRoots<M>.im[r];
  return {halfBitsOf(kRoots<M>.re[r]), halfBitsOf(conjugate ? -im : im)};
}

// Radix-3 constant w3 = -0.5 - 0.86621i, sixteen copies per row.
struct R3Table {
  C16 row[2][16];
};
constexpr R3Table makeR3() {
  R3Table t{};
  for (int d = 0; d < 2; ++d)
    for (int l = 0; l < 16; ++l) t.row[d][l] = rootBits<3>(1, d == 1);
  return t;
}
constexpr R3Table r3tw1_dft = makeR3();

// Twiddles of the 15-point (5 x 3) butterfly: entry 4(j-1) + (k-1) holds
// w15^(jk), j = 1, 2, k = 1..4.
struct Tw15Table {
  C16 row[2][8];
};
constexpr Tw15Table makeTw15() {
  Tw15Table t{};
  for (int d = 0; d < 2; ++d)
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 4; ++k) t.row[d][4 * (j - 1) + (k - 1)] = rootBits<15>(j * k, d == 1);
  return t;
}
constexpr Tw15Table twR15x16_for5x3 = makeTw15();

// Twiddles of the 25-point (5 x 5) butterfly: entry 4(g-1) + (q-1) holds
// w25^(gq), g, q = 1..4.
struct Tw25Table {
  C16 row[2][16];
};
constexpr Tw25Table makeTw25() {
  Tw25Table t{};
  for (int d = 0; d < 2; ++d)
    for (int g = 1; g <= 4; ++g)
      for (int q = 1; q <= 4; ++q) t.row[d][4 * (g - 1) + (q - 1)] = rootBits<25>(g * q, d == 1);
  return t;
}
constexpr Tw25Table twR25_for5x5 = makeTw25();

// Twiddles of the 32-point (4 x 8) butterfly: entry 3(j-1) + (q-1) holds
// w32^(jq), j = 1..7, q = 1..3; the real part of w32^8 (-i) is -0 in both
// rows.
struct Tw32Table {
  C16 row[2][21];
};
constexpr Tw32Table makeTw32() {
  Tw32Table t{};
  for (int d = 0; d < 2; ++d)
    for (int j = 1; j <= 7; ++j)
      for (int q = 1; q <= 3; ++q) {
        C16 c = rootBits<32>(j * q, d == 1);
        if (j * q == 8) c.re = 0x8000;
        t.row[d][3 * (j - 1) + (q - 1)] = c;
      }
  return t;
}
constexpr Tw32Table twR32x16_for4x8 = makeTw32();

// Rotation of the radix-4 butterfly: -i forward, +i inverse.
constexpr C16 r4tw1_1[2] = {{0x0000, 0xBC00}, {0x0000, 0x3C00}};
// Single ninth roots w9^1, w9^2, w9^4 and their conjugates.
constexpr C16 r9tw1_1[2] = {rootBits<9>(1), rootBits<9>(1, true)};
constexpr C16 r9tw2_1[2] = {rootBits<9>(2), rootBits<9>(2, true)};
constexpr C16 r9tw4_1[2] = {rootBits<9>(4), rootBits<9>(4, true)};

// The broadcast constants the 1200- to 1728-point codelets name, forward
// values, each read from its entry of the shared pool (tw_pool.h).
struct SharedConsts {
  C16 w3, i, w3c;
  C16 w9[3];  // w9^1, w9^2, w9^4
  C16 minusI;
  C16 w5[4];   // w5^1 .. w5^4
  C16 w27[9];  // w27^e, e = 1, 2, 4, 8, 5, 10, 7, 14, 16
  C16 w15[4];  // w15^1, w15^2, w15^4, w15^8
  C16 w15e7;   // w15^7
  C16 w45[9];  // w45^e, e = 1, 2, 4, 8, 16, 7, 14, 28, 32
};
constexpr int kW27Exp[9] = {1, 2, 4, 8, 5, 10, 7, 14, 16};
constexpr int kW15Exp[4] = {1, 2, 4, 8};
constexpr int kW45Exp[9] = {1, 2, 4, 8, 16, 7, 14, 28, 32};
constexpr C16 poolBits(int index) {
  return {halfBitsOf(kTwSharedPool[index].re), halfBitsOf(kTwSharedPool[index].im)};
}
// w_M^e from the pool
constexpr C16 poolRootBits(int M, int e) { return poolBits(twPoolIndex(M, e)); }
constexpr SharedConsts makeShared() {
  SharedConsts s{};
  s.w3 = poolRootBits(3, 1);
  s.i = poolBits(2);  // +i, a constant of the pool
  s.w3c = poolRootBits(3, 2);
  s.w9[0] = poolRootBits(9, 1), s.w9[1] = poolRootBits(9, 2), s.w9[2] = poolRootBits(9, 4);
  s.minusI = poolRootBits(4, 1);
  for (int e = 1; e <= 4; ++e) s.w5[e - 1] = poolRootBits(5, e);
  for (int k = 0; k < 9; ++k) s.w27[k] = poolRootBits(27, kW27Exp[k]);
  for (int k = 0; k < 4; ++k) s.w15[k] = poolRootBits(15, kW15Exp[k]);
  s.w15e7 = poolRootBits(15, 7);
  for (int k = 0; k < 9; ++k) s.w45[k] = poolRootBits(45, kW45Exp[k]);
  return s;
}
constexpr SharedConsts shared_consts_fp16 = makeShared();

// w27^e, 1 <= e <= 16, as stored among the broadcast constants (the ninth
// roots for e = 3, 6, 12).
constexpr C16 sharedW27(int e) {
  if (e == 3) return shared_consts_fp16.w9[0];
  if (e == 6) return shared_consts_fp16.w9[1];
  if (e == 12) return shared_consts_fp16.w9[2];
  for (int k = 0; k < 9; ++k)
    if (kW27Exp[k] == e) return shared_consts_fp16.w27[k];
  return {0x7E00, 0x7E00};  // not stored
}
// w45^e for the exponents q*k1 (q <= 8, k1 <= 4) of the 45-point butterfly,
// each taken from the entry of equal value.
constexpr C16 sharedW45(int e) {
  for (int k = 0; k < 9; ++k)
    if (kW45Exp[k] == e) return shared_consts_fp16.w45[k];
  if (e % 3 == 0 && e != 15) {
    if (e == 21) return shared_consts_fp16.w15e7;
    for (int k = 0; k < 4; ++k)
      if (3 * kW15Exp[k] == e) return shared_consts_fp16.w15[k];
  }
  if (e == 5) return shared_consts_fp16.w9[0];
  if (e == 10) return shared_consts_fp16.w9[1];
  if (e == 20) return shared_consts_fp16.w9[2];
  if (e == 9) return shared_consts_fp16.w5[0];
  if (e == 18) return shared_consts_fp16.w5[1];
  if (e == 15) return shared_consts_fp16.w3;
  return {0x7E00, 0x7E00};  // not stored
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_TABLES1200_H
