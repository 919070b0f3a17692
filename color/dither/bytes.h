// 8-bit samples to 8-bit results by tables: where the result of a sample
// depends only on its value and the pixel's column phase (plain
// quantisation; the ordered dither without noise, within a row), the
// family's rule runs once over the 256 values of each phase into a table.
// Runs then go through vector lanes when the tables are staircases over
// one list of at most 16 levels whose step index is ((4v + add) * mul) >>
// 16 for every v (found and checked against the tables): a high multiply
// with the phase's constants and a 16-entry byte lookup. Otherwise the
// tables are read sample by sample.
#ifndef OVK_COLOR_DITHER_BYTES_H
#define OVK_COLOR_DITHER_BYTES_H

#include <hwy/highway.h>

#include <cstdint>

namespace ovk::color::dither {

namespace hn = hwy::HWY_NAMESPACE;

struct ByteValues {
  std::uint8_t v[256];
};
inline ByteValues byteValues() {
  ByteValues b;
  for (int i = 0; i < 256; ++i) b.v[i] = static_cast<std::uint8_t>(i);
  return b;
}

// Step constants of one table over the level list: false when the table
// is not a staircase over it that the multiply gives exactly.
inline bool fitSteps(const std::uint8_t* table, const std::uint8_t* levels, int count, std::uint16_t& addOut,
                     std::uint16_t& mulOut) {
  // First and last sample of every step the table takes, from the one of
  // its first value on; none may be skipped (the ends of the list may be
  // unused, as by a threshold that never reaches the top level).
  std::int64_t first[16], last[16];
  int k = 0, lowest = 0;
  while (lowest < count && levels[lowest] != table[0]) ++lowest;
  if (lowest == count) return false;
  k = lowest;
  for (int v = 0; v < 256; ++v) {
    if (table[v] != levels[k]) {
      ++k;
      if (k == count || table[v] != levels[k]) return false;
      first[k] = v;
    }
    last[k] = v;
  }
  first[lowest] = 0;
  const int top = k;
  // (4v + add) * mul rises with v, so the ends of the steps bound it: for
  // a multiplier the offsets with k * 2^16 <= (4 first_k + add) * mul and
  // (4 last_k + add) * mul < (k + 1) * 2^16 form an interval. The
  // multipliers tried lie around the mean slope of count - 1 steps over
  // the 256 samples.
  const std::int64_t centre = (65536 * std::int64_t{count - 1} + 510) / 1020;
  for (std::int64_t d = 0; d <= centre / 4 + 16; ++d)
    for (const std::int64_t mul : {centre - d, centre + d}) {
      if (mul < 1 || mul > 65535 || (d == 0 && mul != centre - d)) continue;
      std::int64_t lo = 0, hi = 65535 - 4 * 255;
      for (int j = lowest; j <= top && lo <= hi; ++j) {
        const std::int64_t a = (j * 65536 + mul - 1) / mul - 4 * first[j];
        const std::int64_t z = ((j + 1) * 65536 - 1) / mul - 4 * last[j];
        lo = a > lo ? a : lo;
        hi = z < hi ? z : hi;
      }
      if (lo > hi) continue;
      bool exact = true;
      for (int j = lowest; j <= top && exact; ++j)
        for (std::int64_t v = first[j]; v <= last[j] && exact; ++v) exact = (((4 * v + lo) * mul) >> 16) == j;
      if (exact) {
        addOut = static_cast<std::uint16_t>(lo);
        mulOut = static_cast<std::uint16_t>(mul);
        return true;
      }
    }
  return false;
}

// Tables of up to four column phases (pixel x has phase x mod 4, pixels
// `stride` bytes apart).
struct ByteLevels {
  std::uint8_t table[4][256];
  alignas(16) std::uint8_t levels[16];
  std::uint16_t add[4], mul[4];
  int phases, stride;
  bool lanes;

  int phaseOf(std::int64_t i) const { return phases == 1 ? 0 : static_cast<int>((i / stride) & 3); }

  // After the tables are filled: the level list and the step constants.
  // Vectors keep their phases in place only when they hold whole periods.
  void prepare(int phaseCount, int pixelStride) {
    phases = phaseCount;
    stride = pixelStride;
    lanes = phases == 1 || stride == 1 || stride == 4;
    int count = 0;
    for (int v = 0; v < 256 && lanes; ++v)
      for (int p = 0; p < phases && lanes; ++p) {
        const std::uint8_t x = table[p][v];
        int at = 0;
        while (at < count && levels[at] < x) ++at;
        if (at < count && levels[at] == x) continue;
        if (count == 16) {
          lanes = false;
          break;
        }
        for (int j = count; j > at; --j) levels[j] = levels[j - 1];
        levels[at] = x;
        ++count;
      }
    for (int p = 0; p < phases && lanes; ++p) lanes = fitSteps(table[p], levels, count, add[p], mul[p]);
    for (int j = count; j < 16 && lanes; ++j) levels[j] = levels[count - 1];
  }
};

inline void byteLevelsRun(const ByteLevels& b, const std::uint8_t* src, std::uint8_t* dst, std::int64_t count) {
  std::int64_t i = 0;
  if (b.lanes) {
    // Even and odd bytes in the low and high halves of 16-bit lanes, each
    // with the constants of its phase; the indices (below 16) go back into
    // the same bytes.
    const hn::ScalableTag<std::uint8_t> d8;
    const hn::Repartition<std::uint16_t, decltype(d8)> d16;
    const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(d8));
    alignas(64) std::uint16_t k[4][HWY_LANES(std::uint16_t)];
    for (std::int64_t j = 0; j < n / 2; ++j) {
      const int lo = b.phaseOf(2 * j), hi = b.phaseOf(2 * j + 1);
      k[0][j] = b.add[lo], k[1][j] = b.mul[lo], k[2][j] = b.add[hi], k[3][j] = b.mul[hi];
    }
    const auto levels = hn::LoadDup128(d8, b.levels);
    const auto addLo = hn::Load(d16, k[0]), mulLo = hn::Load(d16, k[1]);
    const auto addHi = hn::Load(d16, k[2]), mulHi = hn::Load(d16, k[3]);
    const auto low = hn::Set(d16, 0xFF);
    for (; i + n <= count; i += n) {
      const auto x = hn::BitCast(d16, hn::LoadU(d8, src + i));
      const auto kLo = hn::MulHigh(hn::Add(hn::ShiftLeft<2>(hn::And(x, low)), addLo), mulLo);
      const auto kHi = hn::MulHigh(hn::Add(hn::ShiftLeft<2>(hn::ShiftRight<8>(x)), addHi), mulHi);
      hn::StoreU(hn::TableLookupBytes(levels, hn::BitCast(d8, hn::Or(kLo, hn::ShiftLeft<8>(kHi)))), d8, dst + i);
    }
  }
  for (; i < count; ++i) dst[i] = b.table[b.phaseOf(i)][src[i]];
}

}  // namespace ovk::color::dither

#endif  // OVK_COLOR_DITHER_BYTES_H
