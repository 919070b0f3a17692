// Decoding tables of the inflater, in the tables area of InflateState.
//
// General two-level format (6912 bytes): the next 10 stream bits index the
// primary tables; an info byte holds in bits 0-3 the bits the entry consumes
// (n) and in bits 4-7 its class. Literal/length: bit 7 clear with class 0 a
// literal, 6 end of block, any other an invalid symbol; bit 7 set a match
// length with bits 4-6 extra bits still to read and the value byte the
// length - 3 (the base - 3 with extra bits). Distance: bits 4-7 the extra bits
// still to read, the value the distance (or its base); above 0xDF invalid.
// n = 0 marks a pattern that no code reaches. Codes with extra bits that fit
// in 10 bits together are stored resolved ("folded"). A primary entry with
// n >= 11 links to a sub-table of 2^(n-10) entries indexed by the following
// stream bits in reverse order; its value is half the sub-table's start
// (literal/length) or the start itself (distance).
//
// One-level format (codes of at most 11 and 10 bits): 2^maxLitLen uint16
// literal/length entries (low byte info, high byte literal or length - 3; end
// of block 0xF0 + code length; length extra bits never folded), then
// 2^maxDistLen distance info bytes and, 1024 bytes further on, 2^maxDistLen
// uint16 base distances.
#ifndef OVK_COMPRESSION_INFLATE_TABLES_H
#define OVK_COMPRESSION_INFLATE_TABLES_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "compression/deflate/tables.h"
#include "ovkdc.h"

namespace ovk::inflate {

static_assert(offsetof(InflateState, windowSize) == 8 && offsetof(InflateState, tableKind) == 12);
static_assert(offsetof(InflateState, resumeState) == 16 && offsetof(InflateState, maxDistLen) == 36);
static_assert(offsetof(InflateState, tables) == 40 && sizeof(InflateState) == 7208);

// General format offsets.
constexpr int kLitValue = 0;        // 1024 primary values
constexpr int kLitValue2 = 1024;    // 512 secondary values
constexpr int kLitInfo = 1536;      // 1024 primary info bytes
constexpr int kLitInfo2 = 2560;     // 512 secondary info bytes
constexpr int kDistValue = 3072;    // 1024 uint16
constexpr int kDistValue2 = 5120;   // 256 uint16
constexpr int kDistInfo = 5632;     // 1024 bytes
constexpr int kDistInfo2 = 6656;    // 256 bytes
constexpr int kGeneralBytes = 6912;
constexpr int kShortDistBase = 1024;  // base distances after the distance info bytes

constexpr std::uint8_t kClassEob = 0x60;
constexpr std::uint8_t kClassInvalid = 0x70;
constexpr std::uint8_t kClassLength = 0x80;

// Bit reversal helpers of the decoders: 5-bit values, 10-bit values, bytes,
// and masks of i low bits.
struct BitTables {
  std::uint8_t tablofinv[32];
  std::uint16_t tablofinv2[1024];
  std::uint8_t swap8[256];
  std::uint16_t MaskBits[16];
};
constexpr BitTables makeBitTables() {
  BitTables t{};
  for (unsigned v = 0; v < 32; ++v) t.tablofinv[v] = static_cast<std::uint8_t>(reverseBits(v, 5));
  for (unsigned v = 0; v < 1024; ++v) t.tablofinv2[v] = static_cast<std::uint16_t>(reverseBits(v, 10));
  for (unsigned v = 0; v < 256; ++v) t.swap8[v] = static_cast<std::uint8_t>(reverseBits(v, 8));
  for (unsigned i = 0; i < 16; ++i) t.MaskBits[i] = static_cast<std::uint16_t>((1u << i) - 1);
  return t;
}
inline constexpr BitTables kBitTables = makeBitTables();

// Length symbols of the one-level format: low byte 0x80 | extra << 4 (the code
// length is added per table), high byte base - 3. Distance symbols: base
// distance << 16 | extra << 4.
struct ShortSymbolTables {
  std::uint16_t LenExtr[29];
  std::uint32_t DistExtr[30];
};
constexpr ShortSymbolTables makeShortSymbolTables() {
  ShortSymbolTables t{};
  for (int c = 0; c < 29; ++c) {
    const std::uint32_t base = c == 28 ? 255 : litBaseTable[c];
    t.LenExtr[c] = static_cast<std::uint16_t>((base << 8) | 0x80u | (litExtraTable[c] << 4));
  }
  for (int c = 0; c < 30; ++c) t.DistExtr[c] = ((distBaseTable[c] + 1) << 16) | (distExtraTable[c] << 4);
  return t;
}
inline constexpr ShortSymbolTables kShortSymbolTables = makeShortSymbolTables();

inline constexpr void put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

// Canonical codes (most significant bit first) of the lengths, as the format
// assigns them: by length, then by symbol.
// first[L] is the first code of length L (first[0] unused).
inline constexpr void firstCodes(const int* counts, std::uint32_t* first) {
  std::uint32_t code = 0;
  first[0] = 0;
  for (int len = 1; len < 16; ++len) {
    code = (code + (len >= 2 ? static_cast<std::uint32_t>(counts[len - 2]) : 0u)) << 1;
    first[len] = code;
  }
}
inline constexpr void canonicalCodes(const std::uint16_t* lens, int n, const int* counts, std::uint32_t* codes) {
  std::uint32_t next[16] = {};
  firstCodes(counts, next);
  for (int s = 0; s < n; ++s) {
    if (lens[s] != 0) codes[s] = next[lens[s]]++;
  }
}

// The first len bits of a code (most significant first) in stream order, for
// codes of at most 10 bits.
inline constexpr std::uint32_t reverseShort(std::uint32_t code, std::uint32_t len) {
  return kBitTables.tablofinv2[code] >> (10 - len);
}

// Entry of a symbol before folding: info class bits, value, extra bits.
struct SymbolEntry {
  std::uint32_t cls;
  std::uint32_t value;
  std::uint32_t extra;
};
inline constexpr SymbolEntry literalEntry(int s) {
  if (s < 256) return {0, static_cast<std::uint32_t>(s), 0};
  if (s == 256) return {kClassEob, 0, 0};
  if (s <= 284) return {kClassLength, litBaseTable[s - 257], litExtraTable[s - 257]};
  if (s == 285) return {kClassLength, 255, 0};
  return {kClassInvalid, 0, 0};
}
inline constexpr SymbolEntry distanceEntry(int s) { return {0, distBaseTable[s] + 1, distExtraTable[s]}; }

// One half (literal/length or distance) of a general table. counts[L-1] is
// the number of codes of length L. A complete code always fits its
// sub-tables; for any other the build stops at the first sub-table that would
// leave its area and returns false.
template <bool Lit>
inline constexpr bool buildGeneralHalf(const std::uint16_t* lens, int n, const int* counts, std::uint8_t* t) {
  std::uint32_t codes[288] = {};
  canonicalCodes(lens, n, counts, codes);
  constexpr int valueOff = Lit ? kLitValue : kDistValue;
  constexpr int value2Off = Lit ? kLitValue2 : kDistValue2;
  constexpr int infoOff = Lit ? kLitInfo : kDistInfo;
  constexpr int info2Off = Lit ? kLitInfo2 : kDistInfo2;
  constexpr int subEntries = Lit ? 512 : 256;
  auto setEntry = [&](int valueBase, int infoBase, int idx, std::uint32_t info, std::uint32_t value) {
    t[infoBase + idx] = static_cast<std::uint8_t>(info);
    if constexpr (Lit) {
      t[valueBase + idx] = static_cast<std::uint8_t>(value);
    } else {
      put16(t + valueBase + 2 * idx, value);
    }
  };
  // Short codes, with the extra bits that fit folded in (2^extra codes of
  // len + extra bits), by length L: their entries are written into the first
  // 2^L entries, which are then doubled for length L + 1. Entries no code
  // reaches keep their zeros.
  // The long codes (11 to 15 bits) follow as stages 11 to 15, by length,
  // then by symbol; lengths above 15 are left out with the unused symbols.
  std::uint8_t stageOf[288] = {};
  int stageAt[17] = {};
  for (int s = 0; s < n; ++s) {
    const int len = lens[s];
    int stage = len < 16 ? len : 0;
    if (len != 0 && len <= 10) {
      const int extra = static_cast<int>((Lit ? literalEntry(s) : distanceEntry(s)).extra);
      if (extra != 0 && len + extra <= 10) stage = len + extra;
    }
    stageOf[s] = static_cast<std::uint8_t>(stage);
    ++stageAt[stage + 1];
  }
  for (int l = 1; l < 17; ++l) stageAt[l] += stageAt[l - 1];
  int byStage[288] = {};
  {
    int next[17] = {};
    for (int l = 0; l < 17; ++l) next[l] = stageAt[l];
    for (int s = 0; s < n; ++s) byStage[next[stageOf[s]]++] = s;
  }
  constexpr int valueBytes = Lit ? 1 : 2;
  for (int stage = 1; stage <= 10; ++stage) {
    const int half = 1 << (stage - 1);
    if (stage > 1) {
      if (__builtin_is_constant_evaluated()) {
        for (int k = 0; k < half; ++k) t[infoOff + half + k] = t[infoOff + k];
        for (int k = 0; k < valueBytes * half; ++k) t[valueOff + valueBytes * half + k] = t[valueOff + k];
      } else {
        std::memcpy(t + infoOff + half, t + infoOff, static_cast<std::size_t>(half));
        std::memcpy(t + valueOff + valueBytes * half, t + valueOff, static_cast<std::size_t>(valueBytes * half));
      }
    }
    for (int k = stageAt[stage]; k < stageAt[stage + 1]; ++k) {
      const int s = byStage[k];
      const int len = lens[s];
      const SymbolEntry e = Lit ? literalEntry(s) : distanceEntry(s);
      const std::uint32_t rev = reverseShort(codes[s], static_cast<std::uint32_t>(len));
      if (stage != len) {
        const std::uint32_t info = (Lit ? kClassLength : 0u) | static_cast<std::uint32_t>(stage);
        for (std::uint32_t x = 0; x < (1u << e.extra); ++x) setEntry(valueOff, infoOff, static_cast<int>(rev | (x << len)), info, e.value + x);
      } else {
        setEntry(valueOff, infoOff, static_cast<int>(rev), e.cls | (e.extra << 4) | static_cast<std::uint32_t>(len), e.value);
      }
    }
  }
  // Long codes (11 to 15 bits), in canonical order: codes that share a 10-bit
  // prefix are consecutive, and the last of them is the longest (lmax). The
  // sub-tables of the prefixes whose longest code has length L lie side by
  // side, by prefix, from the group offset off[L]: off[11] = 0, and each group
  // reserves its n_L codes (literal/length: rounded up to even, so every
  // start and link stays even) plus 2^(L+1-10) entries for the partial
  // sub-tables at its ends.
  int off[17] = {};
  for (int len = 11; len < 16; ++len) {
    const int nL = counts[len - 1];
    off[len + 1] = (Lit ? (off[len] + nL + 1) & ~1 : off[len] + nL) + (1 << (len + 1 - 10));
  }
  std::uint32_t firstCode[16] = {};
  firstCodes(counts, firstCode);
  const int* const order = byStage + stageAt[11];
  const int m = stageAt[16] - stageAt[11];
  for (int i = 0; i < m;) {
    const int s0 = order[i];
    const std::uint32_t prefix = codes[s0] >> (lens[s0] - 10);
    int j = i;
    while (j + 1 < m && (codes[order[j + 1]] >> (lens[order[j + 1]] - 10)) == prefix) ++j;
    const int lmax = lens[order[j]];
    const int size = 1 << (lmax - 10);
    const int start = off[lmax] + static_cast<int>(prefix << (lmax - 10)) -
                      static_cast<int>(firstCode[lmax] & ~static_cast<std::uint32_t>(size - 1));
    if (start < 0 || start + size > subEntries) return false;
    const std::uint32_t link = Lit ? static_cast<std::uint32_t>(start / 2) : static_cast<std::uint32_t>(start);
    setEntry(valueOff, infoOff, static_cast<int>(reverseShort(prefix, 10)), static_cast<std::uint32_t>(lmax), link);
    for (int k = i; k <= j; ++k) {
      const int s = order[k];
      const int len = lens[s];
      const SymbolEntry e = Lit ? literalEntry(s) : distanceEntry(s);
      const std::uint32_t info = e.cls | (e.extra << 4) | static_cast<std::uint32_t>(len);
      const std::uint32_t low = codes[s] & ((1u << (len - 10)) - 1);
      const int first = start + static_cast<int>(low << (lmax - len));
      for (int q = 0; q < (1 << (lmax - len)); ++q) setEntry(value2Off, info2Off, first + q, info, e.value);
    }
    i = j + 1;
  }
  return true;
}

inline constexpr void countLengths(const std::uint16_t* lens, int n, int* counts) {
  for (int i = 0; i < 15; ++i) counts[i] = 0;
  for (int s = 0; s < n; ++s) {
    if (lens[s] != 0 && lens[s] <= 15) ++counts[lens[s] - 1];
  }
}

struct GeneralTables {
  std::uint8_t bytes[kGeneralBytes];
};
constexpr GeneralTables makeFixedTable() {
  GeneralTables t{};
  std::uint16_t lens[288] = {};
  for (int s = 0; s < 288; ++s) lens[s] = static_cast<std::uint16_t>(fixedLitLength(s));
  int counts[15] = {};
  countLengths(lens, 288, counts);
  buildGeneralHalf<true>(lens, 288, counts, t.bytes);
  std::uint16_t dl[30] = {};
  for (auto& l : dl) l = 5;
  countLengths(dl, 30, counts);
  buildGeneralHalf<false>(dl, 30, counts, t.bytes);
  return t;
}
// The tables of the fixed codes; symbols 286 and 287 are invalid, distance
// symbols 30 and 31 unreached.
inline constexpr GeneralTables spec_table_fixed_Huffman = makeFixedTable();

}  // namespace ovk::inflate

#endif  // OVK_COMPRESSION_INFLATE_TABLES_H
