// The double-precision logarithm tables of the ln(1 + x) and inverse
// hyperbolic kernels, entry n for the rounded reciprocal r = 512 + n of a
// significand scaled into [2^-10, 2^-9):
//   pair  (T_hi, T_lo): ln(1024/r) - 1023 ln 2 on ln 2 = L2hi + L2lo, T_hi
//         the nearest multiple of 2^-40 (so K L2hi + T_hi is exact for every
//         exponent K), entry 0 taking ln 2 as L2hi + L2lo with 1022;
//   bal   ln(512/r) up to r = 724, ln(1024/r) above (callers take 1022 or
//         1023 off the biased exponent to match), bal[0] = -0.
#ifndef OVK_VM_LOG_LOG_TABLE_64F_H
#define OVK_VM_LOG_LOG_TABLE_64F_H

#include <cstdint>

#include "vm/frame/quad.h"

namespace ovk::vm {

namespace log_tables_64 {

using quad::Q;
using quad::lnQ;
using quad::roundTo;

constexpr double kL2hi = 0.6931471805582987;        // 0x3FE62E42FEFA0000
constexpr double kL2lo = 1.6465949582866463e-12;    // 0x3D7CF79ABC9E0000

struct Log1pTables {
  double pair[2 * 513];  // (T_hi, T_lo) for r = 512 + n
  double bal[513];       // ln(512/r) up to r = 724, ln(1024/r) above
  double pad;            // zero, so that each bal entry can be read as the first of two
};

constexpr Log1pTables makeLog1pTables() {
  Log1pTables t{};
  t.pair[0] = -1022 * kL2hi;
  t.pair[1] = static_cast<double>(Q(-1022) * kL2lo);
  for (int n = 1; n <= 512; ++n) {
    const Q v = lnQ(Q(1024) / (512 + n));
    const Q h = roundTo(v, 40);
    t.pair[2 * n] = static_cast<double>(h - Q(1023) * kL2hi);
    t.pair[2 * n + 1] = static_cast<double>((v - h) - Q(1023) * kL2lo);
  }
  for (int n = 0; n <= 512; ++n) {
    const int r = 512 + n;
    t.bal[n] = r <= 724 ? static_cast<double>(-lnQ(Q(r) / 512)) : static_cast<double>(lnQ(Q(1024) / r));
  }
  t.bal[0] = -0.0;
  return t;
}

}  // namespace log_tables_64

alignas(64) inline constexpr log_tables_64::Log1pTables vdlog1p_data = log_tables_64::makeLog1pTables();

static_assert(__builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[0]) == 0xC086232BDD7A8300ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[1]) == 0xBE1CE91EEF3FB100ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[2]) == 0xC086232FDC7AD828ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[3]) == 0xBE1CEFCFFDA73B6Aull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[512]) == 0xC086266A41F81AE8ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[513]) == 0xBE1CEEA3AE6B19C9ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[1023]) == 0xBE1CF2074D5BA303ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[1024]) == 0xC08628B76E3A4180ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.pair[1025]) == 0xBE1CF05CD5EED880ull,
              "defining rows of the two-part table");
static_assert(__builtin_bit_cast(std::uint64_t, vdlog1p_data.bal[0]) == 0x8000000000000000ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.bal[1]) == 0xBF5FF802A9AB10E6ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.bal[212]) == 0xBFD62C82F2B9C795ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.bal[213]) == 0x3FD61965CDB02C1Full &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.bal[511]) == 0x3F50020055655889ull &&
                  __builtin_bit_cast(std::uint64_t, vdlog1p_data.bal[512]) == 0ull,
              "defining rows of the balanced table");

}  // namespace ovk::vm

#endif  // OVK_VM_LOG_LOG_TABLE_64F_H
