// Code-length checks and table building for dynamic blocks.
#include <cstring>

#include "compression/inflate/inflate.h"
#include "compression/inflate/tables.h"
#include "signal/move/move.h"

namespace ovk::inflate {
namespace {

// Counts per length (counts[L-1]) and the longest length; false when a length
// is above 15.
bool countChecked(const std::uint16_t* lens, std::uint32_t n, int* counts, int& longest) {
  countLengths(lens, static_cast<int>(n), counts);
  longest = 0;
  for (std::uint32_t s = 0; s < n; ++s) {
    if (lens[s] > 15) return false;
    if (lens[s] > longest) longest = lens[s];
  }
  return true;
}

// The code space may never be oversubscribed and must be full at the end,
// except for a code made of one code of length 1.
bool codeSpaceOk(const int* counts, int longest) {
  std::uint32_t used = 0;
  int total = 0;
  for (int len = 1; len <= longest; ++len) {
    // Counts the len-bit patterns taken so far; each shorter code covers twice as many per added
    // bit. Lengths 1, 2, 2 give 1, then 2 + 2 = 4, exactly full; 1, 1, 2 give 2, then 5 > 4,
    // refused.
    used = used * 2 + static_cast<std::uint32_t>(counts[len - 1]);
    total += counts[len - 1];
    if (used > (1u << len)) return false;
  }
  // A lone one-bit code uses 1 of 2 patterns and passes only by the second test; a lone two-bit
  // code fails.
  return used == (1u << longest) || (longest == 1 && total == 1);
}

}  // namespace

void ownMakeLiterTabl_na(const std::uint16_t* lens, const int* counts, std::uint8_t* tables, std::uint32_t n) {
  buildGeneralHalf<true>(lens, static_cast<int>(n), counts, tables);
}

void ownMakeOffsetTabl_na(const std::uint16_t* lens, const int* counts, std::uint8_t* tables, std::uint32_t n) {
  // The distance half's offsets are relative to the area's start.
  buildGeneralHalf<false>(lens, static_cast<int>(n), counts, tables - kDistValue);
}

StatusCode ownsInflateBuildHuffTable(const std::uint16_t* litLens, const std::uint16_t* distLens, std::uint32_t nLit,
                                     std::uint32_t nDist, const int* litCounts, const int* distCounts,
                                     std::uint8_t* tables, std::int32_t* pResumeState, InflateState* pState) {
  (void)litCounts;
  (void)distCounts;
  (void)pResumeState;
  if (nLit < 257 || litLens[kEndOfBlock] == 0) return StatusBadCodeLengths;
  // buildHuffTable must have written the head already: these widths size both tables.
  const RecordHead head = readHead(pState);
  const int litBits = head.maxLitLen;
  const int distBits = head.maxDistLen;
  int counts[15] = {};
  countLengths(litLens, static_cast<int>(nLit), counts);
  std::uint32_t codes[288] = {};
  canonicalCodes(litLens, static_cast<int>(nLit), counts, codes);
  // Unreached entries are invalid symbols (class 7 with n = 0).
  const std::uint32_t litEntries = 1u << litBits;
  for (std::uint32_t i = 0; i < litEntries; ++i) put16(tables + 2 * i, kClassInvalid);
  for (std::uint32_t s = 0; s < nLit; ++s) {
    const unsigned len = litLens[s];
    if (len == 0) continue;
    std::uint32_t entry;
    // Low byte: code length in bits 0-3, class above; high byte: the literal. Symbol 65 with 8
    // bits gives 0x4108. End of block takes 0xF0, which ShortLookup::lit tests before the length
    // flag 0x80.
    if (s < 256) entry = (s << 8) | len;
    else if (s == 256) entry = 0xF0u | len;
    else if (s <= 285) entry = kShortSymbolTables.LenExtr[s - 257] | len;
    else entry = kClassInvalid | len;
    // Deflate sends codes from their top bit, but the reader fills from the low end, so the
    // reversed code forms the index's low bits.
    const std::uint32_t rev = reverseBits(codes[s], len);
    // Repeats the entry for every value of the bits above the code: rev 5 with len 3 in 32 entries
    // fills 5, 13, 21 and 29.
    for (std::uint32_t j = rev; j < litEntries; j += 1u << len) put16(tables + 2 * j, entry);
  }
  // inflateWith recomputes these addresses from maxLitLen, so the layout must change in both
  // places.
  std::uint8_t* distInfo = tables + 2 * litEntries;
  std::uint8_t* distBase = distInfo + kShortDistBase;
  const std::uint32_t distEntries = 1u << distBits;
  // Info 0 means code length 0, which ShortLookup::dist reports as bad, so patterns without a
  // distance code are rejected.
  std::memset(distInfo, 0, distEntries);
  std::memset(distBase, 0, 2 * distEntries);
  if (nDist > 0) {
    countLengths(distLens, static_cast<int>(nDist), counts);
    canonicalCodes(distLens, static_cast<int>(nDist), counts, codes);
    for (std::uint32_t s = 0; s < nDist; ++s) {
      const unsigned len = distLens[s];
      if (len == 0) continue;
      const std::uint32_t packed = kShortSymbolTables.DistExtr[s];
      const std::uint32_t rev = reverseBits(codes[s], len);
      for (std::uint32_t j = rev; j < distEntries; j += 1u << len) {
        // The lookup reads the extra-bit count from the high four bits and the code length from
        // the low four.
        distInfo[j] = static_cast<std::uint8_t>((packed & 0xF0u) | len);
        put16(distBase + 2 * j, packed >> 16);
      }
    }
  }
  return StatusOk;
}

StatusCode buildHuffTable(const std::uint16_t* pCodeLens, std::uint32_t nLit, std::uint32_t nDist,
                          InflateState* pState) {
  if (pCodeLens == nullptr || pState == nullptr) return StatusNullPointer;
  if (nLit > 288 || nDist > 30) return StatusBadSize;
  const std::uint16_t* distLens = pCodeLens + nLit;
  int litCounts[15], distCounts[15];
  int litLongest = 0, distLongest = 0;
  if (!countChecked(pCodeLens, nLit, litCounts, litLongest) || litLongest == 0 ||
      !codeSpaceOk(litCounts, litLongest)) {
    return StatusBadCodeLengths;
  }
  if (!countChecked(distLens, nDist, distCounts, distLongest)) return StatusBadCodeLengths;
  // An empty distance code is accepted, as a block may hold only literals; codeSpaceOk would
  // refuse it.
  if (distLongest > 0 && !codeSpaceOk(distCounts, distLongest)) return StatusBadCodeLengths;

  RecordHead head = readHead(pState);
  std::uint8_t* tables = tablesOf(pState);
  // The longest code sets the index width, so these limits cap the tables at 2048 and 1024
  // entries; inflateWith refuses larger widths. One longer code in either set moves both to the
  // general tables.
  if (litLongest <= 11 && distLongest <= 10) {
    head.maxLitLen = litLongest;
    head.maxDistLen = distLongest;
    head.tableKind = InflateTableShort;
    writeHead(pState, head);
    auto* resume = reinterpret_cast<std::int32_t*>(reinterpret_cast<std::uint8_t*>(pState) +
                                                   offsetof(InflateState, resumeState));
    return ownsInflateBuildHuffTable(pCodeLens, distLens, nLit, nDist, litCounts, distCounts, tables, resume,
                                     pState);
  }
  head.tableKind = InflateTableGeneral;
  writeHead(pState, head);
  // Clears what an earlier block left; GeneralLookup treats a zero info byte as invalid.
  ownsZero_8u(tables, kGeneralBytes);
  ownMakeLiterTabl_na(pCodeLens, litCounts, tables, nLit);
  // ownMakeOffsetTabl_na subtracts kDistValue again to reach the start of the area.
  ownMakeOffsetTabl_na(distLens, distCounts, tables + kDistValue, nDist);
  return StatusOk;
}

}  // namespace ovk::inflate
