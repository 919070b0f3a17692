// The single-precision high-accuracy logarithm table: entry j = k - 128 for
// the rounded reciprocal k = 128 ... 256 of a significand holds
// ln(256/k) - 127 ln 2 as a pair (hi, lo) on ln 2 = L2hi + L2lo
// (0x3F317200 + 0x35BFBE00): hi = h - 127 L2hi with h = ln(256/k) rounded
// to a multiple of 2^-14, lo = (ln(256/k) - h) - 127 L2lo to nearest; entry
// 0 takes ln 2 as L2hi + L2lo. hi is a multiple of 2^-15 below 128 in
// magnitude, so E L2hi + hi is exact for every biased exponent E.
#ifndef OVK_VM_LOG_LOG_TABLE_32F_H
#define OVK_VM_LOG_LOG_TABLE_32F_H

namespace ovk::vm {

namespace log_tables {

// ln(y) for y in [1, 2] by the series of 2 atanh((y - 1)/(y + 1)).
constexpr long double lnLd(long double y) {
  const long double z = (y - 1) / (y + 1), z2 = z * z;
  long double term = z, sum = 0;
  for (int k = 1; k < 120; k += 2) {
    sum += term / k;
    term *= z2;
  }
  return 2 * sum;
}

constexpr float kL2hi = 0.693145751953125f;          // 0x3F317200
constexpr float kL2lo = 1.4285906217992306e-06f;     // 0x35BFBE00

struct LogTable32 {
  float pair[2 * 129 + 2];  // (hi, lo) per entry, then a zero pair
};

constexpr LogTable32 makeLogTable32() {
  LogTable32 t{};
  t.pair[0] = -126 * kL2hi;
  t.pair[1] = static_cast<float>(-126.0L * kL2lo);
  for (int j = 1; j <= 128; ++j) {
    const long double v = lnLd(256.0L / (128 + j));
    const long double h = static_cast<long double>(static_cast<long long>(v * 16384 + 0.5L)) / 16384;
    t.pair[2 * j] = static_cast<float>(h - 127.0L * kL2hi);
    t.pair[2 * j + 1] = static_cast<float>((v - h) - 127.0L * kL2lo);
  }
  return t;
}

}  // namespace log_tables

alignas(64) inline constexpr log_tables::LogTable32 vslog_ha_table = log_tables::makeLogTable32();

static_assert(__builtin_bit_cast(unsigned, vslog_ha_table.pair[0]) == 0xC2AEAC38u &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[1]) == 0xB93CBF08u &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[2]) == 0xC2AEB034u &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[3]) == 0xB93CE972u &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[5]) == 0xB95E1069u &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[128]) == 0xC2AF7BD4u &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[129]) == 0xB925BA37u &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[254]) == 0xC2B00D1Cu &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[255]) == 0xB936392Bu &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[256]) == 0xC2B00F1Cu &&
                  __builtin_bit_cast(unsigned, vslog_ha_table.pair[257]) == 0xB93E3E84u,
              "defining rows of the logarithm table");

}  // namespace ovk::vm

#endif  // OVK_VM_LOG_LOG_TABLE_32F_H
