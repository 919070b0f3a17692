// Constant tables of the power kernels, built ahead of time by
// scripts/gen_pow_tables.py:
//   kPowLnTab[r - 512]   ln of 512/r (r <= 724) or 1024/r (r > 724), r the
//                        rounded reciprocal of the significand times 1024;
//   kPowExpTab[j]        2^(j/2048) times s = 0x3FEFFFFFFC27DD9E, which
//                        centres the error of the linear interpolation;
//   kPowExpTabOne        the same with entry 0 exactly 1 (double power);
//   kPowRcpTab[i]        C / (1 + i/1024) to 23 bits, C = 1/ln 2 to 23 bits;
//   kPowLog2Hi, Lo[i]    -log2(kPowRcpTab[i] / C), minus 1 from i = 512, as
//                        a 21-bit head and the remainder;
//   kPowLaRcpTab[i]      {Th, Tl, rc, 0}: rc the multiple of 1/256 nearest
//                        1/(1 + i/64) and -ln(rc) = Th + Tl, Th a multiple
//                        of 2^-14;
//   kCoutT1..T3, L1..L3  the three reduction stages of the scalar power
//                        routine and -log2 of their factors as hi/lo pairs
//                        (hi a multiple of 2^-42, so sums of hi words with
//                        the exponent are exact);
//   kCoutX[j]            2^(j/128) as a hi/lo pair;
//   kCoutF*              the same tables in float for the single-precision
//                        routine: 9, 9 and 17 reduction factors, hi words
//                        of the logarithms multiples of 2^-17, those of
//                        2^(j/128) of 2^-22.
#ifndef OVK_VM_POW_TABLES_H
#define OVK_VM_POW_TABLES_H

#include <cstdint>

namespace ovk::vm::powtab {

constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }
constexpr float fromBitsCF(std::uint32_t b) { return __builtin_bit_cast(float, b); }

#include "vm/pow/pow_tables.inc"

}  // namespace ovk::vm::powtab

#endif  // OVK_VM_POW_TABLES_H
