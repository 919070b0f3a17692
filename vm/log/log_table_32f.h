// The single-precision high-accuracy logarithm table: entry j = k - 128 for
// the rounded reciprocal k = 128 ... 256 of a significand holds
// ln(256/k) - 127 ln 2 as a pair (hi, lo) on ln 2 = L2hi + L2lo
// (0x3F317200 + 0x35BFBE00): hi = h - 127 L2hi with h = ln(256/k) rounded
// to a multiple of 2^-14, lo = (ln(256/k) - h) - 127 L2lo to nearest; entry
// 0 takes ln 2 as L2hi + L2lo. hi is a multiple of 2^-15 below 128 in
// magnitude, so E L2hi + hi is exact for every biased exponent E.
#ifndef OVK_VM_LOG_LOG_TABLE_32F_H
#define OVK_VM_LOG_LOG_TABLE_32F_H

#include <cstdint>

#include <hwy/highway.h>

#include "vm/frame/held.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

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

// The entry j = k - 128 for k = the reciprocal estimate e (about 128 ... 256)
// rounded to nearest: the sum with 2^23 rounds e as Round does, and holds k
// in its low bits. It is ready earlier than a conversion of the rounded
// value.
template <class D>
HWY_INLINE hn::Vec<hn::RebindToSigned<D>> roundedIndex(D d, hn::Vec<D> e) {
  const hn::RebindToSigned<D> di;
  return hn::Sub(hn::BitCast(di, hn::Add(e, hn::Set(d, 0x1p23f))), heldConst(di, 0x4B000000 + 128));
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

// Entries j of a table of float pairs (hi, lo) for the lanes of a 256-bit
// vector, in (hi, lo); the two words after entry j must lie inside the
// table too. Each lane's entry comes by one 128-bit load and the lanes are
// transposed inside the blocks. The indices leave the vector as 64-bit
// lanes, split by integer shifts, which costs less than 32-bit extractions
// or a trip through memory; the whole lookup takes a little over half the
// time of two gathers on the cores we run on.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void pairRows(D d, const float* table, hn::Vec<hn::RebindToSigned<D>> j, V& hi, V& lo) {
  static_assert(sizeof(V) == 32, "256-bit vectors");
  const hn::Repartition<std::uint64_t, D> d64;
  const hn::Half<decltype(d64)> h64;
  const auto j64 = hn::BitCast(d64, hn::ShiftLeft<1>(j));
  const auto jl = hn::LowerHalf(h64, j64), jh = hn::UpperHalf(h64, j64);
  const std::uint64_t e[4] = {hn::GetLane(jl), hn::ExtractLane(jl, 1), hn::GetLane(jh), hn::ExtractLane(jh, 1)};
  std::uint32_t at[8];
  for (int i = 0; i < 4; ++i) {
    at[2 * i] = static_cast<std::uint32_t>(e[i]);
    at[2 * i + 1] = static_cast<std::uint32_t>(e[i] >> 32);
  }
  const hn::Full128<float> dq;
  V a[4];
  for (int i = 0; i < 4; ++i) a[i] = hn::Combine(d, hn::LoadU(dq, table + at[i + 4]), hn::LoadU(dq, table + at[i]));
  // (h0 h1 l0 l1 | h4 h5 l4 l5) and (h2 h3 l2 l3 | h6 h7 l6 l7).
  const V t0 = hn::InterleaveLower(a[0], a[1]), t1 = hn::InterleaveLower(a[2], a[3]);
  hi = hn::BitCast(d, hn::InterleaveLower(hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
  lo = hn::BitCast(d, hn::InterleaveUpper(d64, hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
}

// Entries j (0 ... 128) of the logarithm table (entry 128 too: the table
// ends in a zero pair).
template <class D, class V = hn::Vec<D>>
HWY_INLINE void haPairs(D d, hn::Vec<hn::RebindToSigned<D>> j, V& hi, V& lo) {
  pairRows(d, vslog_ha_table.pair, j, hi, lo);
}

}  // namespace ovk::vm

#endif  // OVK_VM_LOG_LOG_TABLE_32F_H
