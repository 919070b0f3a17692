// Constant data of the sine and cosine kernels (generated from exact values
// by scripts/gen_sincos_data.cpp into sincos_data.cpp).
#ifndef OVK_VM_TRIG_SINCOS_DATA_H
#define OVK_VM_TRIG_SINCOS_DATA_H

#include <cstdint>

namespace ovk::vm::trig {

// Huge-argument reduction windows of 1/(2*pi), one row per biased exponent:
// row e holds floor(2^(e - 54) / (2*pi)) mod 2^96 (single) or
// floor(2^(e - 883) / (2*pi)) mod 2^192 (double), most significant word first.
extern const std::uint32_t kReduction32[256][3];
extern const std::uint64_t kReduction64[2048][3];

// Single-precision sine table at a = 2*pi*j/256, as bit patterns
// {cos a - Dhi, sin a rounded, sin a - high part, Dhi}; Dhi is the power of two
// nearest to cos a in ratio (0 where cos a = 0). The cosine table is the same
// table read at (j + 64) mod 256.
extern const std::uint32_t kSinTable32[256][4];

// Double-precision sine table at a = 2*pi*k/512, as bit patterns
// {cos a - F1, F1, sin a rounded, (sin a - F2) cut to 24 bits}; F1 is the power
// of two nearest to cos a in value. The cosine table is the same table read at
// (k + 128) mod 512.
extern const std::uint64_t kSinTable64[512][4];

// Rows {S, C, L, 0} for j = 0..15: S and C are sin(j*pi/16) and cos(j*pi/16)
// rounded; L packs their residues: bits 63..32 the upper half of the cosine
// residue (read as a double it is the residue), bits 31..0 the upper half of
// the sine residue (shifted up by 32 bits it is the residue cut to 21 bits).
// One row per element so that a lane's three values come in one load.
extern const std::uint64_t kSixteenth[16][4];

// Scalar path of the fast double sine: entry i for the angle i*pi/32 as
// {cos - D, sin, (sin - its double) rounded to 24 bits, D}, D the power of two
// nearest to cos in value with its sign (-0 where cos is 0).
extern const std::uint64_t __internal_CoutTab[64][4];

// Constants of the scalar octant reduction (index: role): 0, 1: 0 and -1 by
// the parity of the octant count; 2, 3: sign factors 1 and -1; 4: 1.5 * 2^26;
// 6, 7: pi/4 in two pieces; 8: 4/pi; 14 to 18: pi/4 in five pieces; 20: a zero
// guard; 21 + k: 4/pi in 25-bit chunks, chunk k scaled by 2^(176 - 25k), so
// that they sum to 2^200 * 4/pi cut after 1224 fraction bits.
extern const std::uint64_t __internal_ReductionTab[70];

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_SINCOS_DATA_H
