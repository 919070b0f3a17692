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

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_SINCOS_DATA_H
