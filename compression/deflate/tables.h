// Deflate alphabets and constant tables, computed at compile time from the
// length and distance bases and extra-bit counts of the format. Lengths are
// kept as length - 3 and distances as distance - 1 where the tables say so.
#ifndef OVK_COMPRESSION_DEFLATE_TABLES_H
#define OVK_COMPRESSION_DEFLATE_TABLES_H

#include <cstdint>

#include "ovkdc.h"

namespace ovk {

constexpr int kLitLenSymbols = 286;  // counts and dynamic code tables
constexpr int kFixedLitLenSymbols = 288;
constexpr int kDistSymbols = 30;
constexpr int kEndOfBlock = 256;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;

// Match length bases (length - 3) and extra bits of the 29 length codes; code
// 28 is the length 258 alone, stored with base 0.
inline constexpr std::uint32_t litBaseTable[29] = {0,  1,  2,  3,  4,  5,  6,   7,   8,   10,  12,  14,  16,  20, 24,
                                                   28, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 0};
inline constexpr std::uint32_t litExtraTable[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance bases (distance - 1) and extra bits of the 30 distance codes.
inline constexpr std::uint32_t distBaseTable[30] = {0,   1,   2,   3,   4,    6,    8,    12,   16,   24,
                                                    32,  48,  64,  96,  128,  192,  256,  384,  512,  768,
                                                    1024, 1536, 2048, 3072, 4096, 6144, 8192, 12288, 16384, 24576};
inline constexpr std::uint32_t distExtraTable[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct DeflateCodeMaps {
  // [0, 256): length code of length i + 3; [256, 512): distance code of
  // distance d + 1 <= 256; [512, 768): distance code of distance d + 1 > 256
  // by d >> 7 (entries 512 and 513 unused).
  std::uint8_t litCode[768];
  // Low byte the extra value, high byte the extra-bit count; by length - 3
  // and by distance - 1 (distances up to 256).
  std::uint16_t litExt[256];
  std::uint16_t distExt[256];
};

constexpr DeflateCodeMaps makeDeflateCodeMaps() {
  DeflateCodeMaps m{};
  for (int i = 0; i < 256; ++i) {
    int code = 27;
    if (i == 255) {
      code = 28;
    } else {
      while (litBaseTable[code] > static_cast<std::uint32_t>(i)) --code;
    }
    m.litCode[i] = static_cast<std::uint8_t>(code);
    m.litExt[i] = code == 28 ? 0
                             : static_cast<std::uint16_t>((i - litBaseTable[code]) | (litExtraTable[code] << 8));
  }
  auto distCode = [](std::uint32_t d) {
    int c = 29;
    while (distBaseTable[c] > d) --c;
    return c;
  };
  for (std::uint32_t d = 0; d < 256; ++d) {
    const int c = distCode(d);
    m.litCode[256 + d] = static_cast<std::uint8_t>(c);
    m.distExt[d] = static_cast<std::uint16_t>((d - distBaseTable[c]) | (distExtraTable[c] << 8));
  }
  for (std::uint32_t k = 2; k < 256; ++k) m.litCode[512 + k] = static_cast<std::uint8_t>(distCode(k << 7));
  return m;
}

inline constexpr DeflateCodeMaps kDeflateCodeMaps = makeDeflateCodeMaps();
inline constexpr const std::uint8_t (&litCodeTable)[768] = kDeflateCodeMaps.litCode;
inline constexpr const std::uint16_t (&litExtTable)[256] = kDeflateCodeMaps.litExt;
inline constexpr const std::uint16_t (&distExtTable)[256] = kDeflateCodeMaps.distExt;

static_assert(litCodeTable[255] == 28 && litCodeTable[254] == 27);
static_assert(litCodeTable[256 + 255] == 15 && litCodeTable[512 + (256 >> 7)] == 16);

// Distance code of a distance 1..32768.
constexpr unsigned distanceCode(std::uint32_t distance) {
  const std::uint32_t d = distance - 1;
  return d < 256 ? litCodeTable[256 + d] : litCodeTable[512 + (d >> 7)];
}

struct DeflateSmallTables {
  std::uint8_t addNumBitLen[29];
  std::uint8_t addNumBitDist[30];
  std::uint8_t inv5[32];
};
constexpr DeflateSmallTables makeDeflateSmallTables() {
  DeflateSmallTables t{};
  for (int i = 0; i < 29; ++i) t.addNumBitLen[i] = static_cast<std::uint8_t>(litExtraTable[i]);
  for (int i = 0; i < 30; ++i) t.addNumBitDist[i] = static_cast<std::uint8_t>(distExtraTable[i]);
  for (int v = 0; v < 32; ++v) {
    int r = 0;
    for (int b = 0; b < 5; ++b) r |= ((v >> b) & 1) << (4 - b);
    t.inv5[v] = static_cast<std::uint8_t>(r);
  }
  return t;
}
inline constexpr DeflateSmallTables kDeflateSmallTables = makeDeflateSmallTables();
inline constexpr const std::uint8_t (&addNumBitLenTable)[29] = kDeflateSmallTables.addNumBitLen;
inline constexpr const std::uint8_t (&addNumBitDistTable)[30] = kDeflateSmallTables.addNumBitDist;
inline constexpr const std::uint8_t (&inv5bits)[32] = kDeflateSmallTables.inv5;

// Order of the code-length code lengths in a dynamic block header.
inline constexpr std::uint8_t cod_len_cod[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Bit reversal of the low n bits of v (n <= 16).
constexpr std::uint32_t reverseBits(std::uint32_t v, unsigned n) {
  std::uint32_t r = 0;
  for (unsigned b = 0; b < n; ++b) r |= ((v >> b) & 1u) << (n - 1 - b);
  return r;
}

// Canonical codes of the fixed code, bit-reversed for least-significant-first
// writing.
struct FixedCodes {
  DeflateHuffCode lit[288];
  DeflateHuffCode dist[30];
};
constexpr unsigned fixedLitLength(int s) { return s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8; }
constexpr FixedCodes makeFixedCodes() {
  FixedCodes f{};
  for (int s = 0; s < 288; ++s) {
    const unsigned len = fixedLitLength(s);
    std::uint32_t code = 0;
    if (s < 144) code = 0x30 + s;
    else if (s < 256) code = 0x190 + (s - 144);
    else if (s < 280) code = s - 256;
    else code = 0xC0 + (s - 280);
    f.lit[s] = DeflateHuffCode{static_cast<std::uint16_t>(reverseBits(code, len)), static_cast<std::uint16_t>(len)};
  }
  for (int s = 0; s < 30; ++s) f.dist[s] = DeflateHuffCode{static_cast<std::uint16_t>(reverseBits(s, 5)), 5};
  return f;
}
inline constexpr FixedCodes kFixedCodes = makeFixedCodes();
inline constexpr const DeflateHuffCode (&ovk_static_ltree)[288] = kFixedCodes.lit;
inline constexpr const DeflateHuffCode (&ovk_static_dtree)[30] = kFixedCodes.dist;

// Match-search tuning by compression level; last digit 0-4 greedy, 5-9 lazy.
inline constexpr DeflateMatchParams _loc_vec_match[30] = {
    {0, 0, 0, 0},       {4, 8, 8, 8},       {4, 16, 16, 9},     {4, 16, 16, 12},   {48, 32, 32, 16},
    {32, 8, 32, 16},    {128, 8, 256, 16},  {144, 8, 256, 16},  {192, 32, 258, 128}, {256, 32, 258, 258},
    {0, 0, 0, 0},       {3, 7, 8, 258},     {3, 8, 16, 258},    {5, 8, 16, 258},   {16, 32, 32, 258},
    {24, 6, 32, 16},    {120, 7, 256, 16},  {140, 7, 256, 16},  {192, 32, 258, 128}, {512, 32, 258, 258},
    {0, 0, 0, 0},       {4, 8, 8, 258},     {4, 16, 16, 258},   {4, 16, 16, 258},  {16, 32, 32, 258},
    {32, 8, 32, 16},    {128, 8, 256, 16},  {144, 8, 256, 16},  {192, 32, 258, 128}, {512, 32, 258, 258}};

}  // namespace ovk

#endif  // OVK_COMPRESSION_DEFLATE_TABLES_H
