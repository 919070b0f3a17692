// Code tables of the fastest deflate path: symbol counts of a light
// single-candidate parse, length-limited Huffman code lengths by a biased
// merge over index-sorted weights, canonical codes, and the dynamic block
// header with its run-length-coded code lengths.
#include <cstdint>
#include <cstring>

#include "compression/deflate/deflate.h"
#include "compression/deflate/tables.h"
#include "signal/stats/sort.h"

namespace ovk::deflate {

namespace {

constexpr int kMaxSymbols = 286;
constexpr int kBiasTries = 4096;

std::int32_t addSaturate(std::int32_t a, std::int32_t b) {
  const std::int64_t s = static_cast<std::int64_t>(a) + b;
  return s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(s);
}

// Equal leading bytes of a and b from offset `from`, at most maxL in all.
std::uint32_t equalRun(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t from, std::uint32_t maxL) {
  std::uint32_t n = from;
  while (n < maxL && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

// Code lengths of n symbols (2 <= n <= 286) limited to maxLen: a Huffman
// merge over the weights count + bias, the bias raised until the limit
// holds. Returns 0 when it holds, 1 when even the last bias failed.
int ownGenHuff1(const std::uint32_t* pStat, std::int32_t* pLengths, std::int32_t n, std::int32_t maxLen) {
  std::int32_t w[kMaxSymbols];
  std::int32_t slotNode[kMaxSymbols];
  std::int64_t weight[kMaxSymbols];
  // Merge tree: nodes 0..n-1 are the symbols, node n + k - 1 the merge of
  // step k; the two nodes left after the last step have no parent.
  std::int32_t parent[2 * kMaxSymbols];
  std::int32_t merges[2 * kMaxSymbols];  // merges a node's members took part in
  for (int bias = 0; bias < kBiasTries; ++bias) {
    for (int i = 0; i < n; ++i) {
      const std::int32_t v = addSaturate(static_cast<std::int32_t>(pStat[i]), bias);
      w[i] = v == 0 ? 1 : v;
    }
    for (int i = 0; i < 2 * n; ++i) parent[i] = -1;
    sort::indexSort<false, false>(w, slotNode, n);
    for (int i = 0; i < n; ++i) weight[i] = w[i];
    for (int k = 1; k <= n - 2; ++k) {
      const std::int64_t s = weight[k - 1] + weight[k];
      const std::int32_t node = n + k - 1;
      parent[slotNode[k - 1]] = node;
      parent[slotNode[k]] = node;
      // The sum goes before the first weight not below it: slots k + 1 to
      // j - 1 move down one (weight[k + 1..n) is sorted).
      // A halving search with a select in place of a branch: the answer
      // stays in [at, at + len].
      const std::int64_t* at = weight + k + 1;
      for (int len = n - k - 1; len > 1;) {
        const int half = len >> 1;
        at = at[half - 1] < s ? at + half : at;
        len -= half;
      }
      const int j = static_cast<int>(at - weight) + (at < weight + n && *at < s ? 1 : 0);
      std::memmove(weight + k, weight + k + 1, sizeof(weight[0]) * static_cast<std::size_t>(j - k - 1));
      std::memmove(slotNode + k, slotNode + k + 1, sizeof(slotNode[0]) * static_cast<std::size_t>(j - k - 1));
      weight[j - 1] = s;
      slotNode[j - 1] = node;
    }
    // A parent is made after its children, so one pass from the last node
    // down gives every node its count; a symbol's length is one more.
    std::int32_t longest = 0;
    for (int node = 2 * n - 3; node >= 0; --node) {
      const std::int32_t up = parent[node];
      merges[node] = up < 0 ? 0 : merges[up] + 1;
      if (node < n) {
        pLengths[node] = merges[node] + 1;
        longest = pLengths[node] > longest ? pLengths[node] : longest;
      }
    }
    if (longest <= maxLen) return 0;
  }
  return 1;
}

namespace {

// Canonical codes for the lengths in the length fields: shortest first,
// increasing symbol order, bit-reversed.
void assignCodes(DeflateHuffCode* t, int n) {
  int lo = 16, hi = 0;
  for (int i = 0; i < n; ++i) {
    if (t[i].length == 0) continue;
    lo = t[i].length < lo ? t[i].length : lo;
    hi = t[i].length > hi ? t[i].length : hi;
  }
  std::uint32_t code = 0;
  for (int len = lo; len <= hi; ++len) {
    for (int i = 0; i < n; ++i) {
      if (t[i].length != len) continue;
      t[i].code = static_cast<std::uint16_t>(reverseBits(code & ((1u << len) - 1), static_cast<unsigned>(len)));
      ++code;
    }
    code <<= 1;
  }
}

int buildTable(const std::uint32_t* stat, DeflateHuffCode* table, int n, int maxLen) {
  std::int32_t lengths[kMaxSymbols];
  const int failed = ownGenHuff1(stat, lengths, n, maxLen);
  for (int i = 0; i < n; ++i) table[i] = DeflateHuffCode{0, static_cast<std::uint16_t>(lengths[i])};
  assignCodes(table, n);
  return failed;
}

}  // namespace

StatusCode genHuffTable(const std::uint32_t* pLitStat, const std::uint32_t* pDistStat, DeflateHuffCode* pLitHuffTable,
                        DeflateHuffCode* pDistHuffTable) {
  if (pLitStat == nullptr || pDistStat == nullptr || pLitHuffTable == nullptr || pDistHuffTable == nullptr)
    return StatusNullPointer;
  const int litFailed = buildTable(pLitStat, pLitHuffTable, kLitLenSymbols, 15);
  const int distFailed = buildTable(pDistStat, pDistHuffTable, kDistSymbols, 9);
  return litFailed || distFailed ? StatusFailed : StatusOk;
}

StatusCode fastestGetStat(const std::uint8_t** ppSrc, std::uint32_t* pSrcLen, std::uint32_t* pSrcIdx,
                          const std::uint8_t* pWindow, std::uint32_t winSize, std::int32_t* pHashHead,
                          std::uint32_t hashSize, std::uint32_t* pLitStat, std::uint32_t* pDistStat,
                          std::int32_t flush) {
  if (ppSrc == nullptr || pSrcLen == nullptr || pSrcIdx == nullptr || pWindow == nullptr || pHashHead == nullptr)
    return StatusNullPointer;
  if (*ppSrc == nullptr || pLitStat == nullptr || pDistStat == nullptr) return StatusNullPointer;
  if (!sizesOk(winSize, hashSize)) return StatusBadSize;
  const std::uint8_t* src = *ppSrc;
  const std::int64_t idx0 = *pSrcIdx;
  const std::int64_t end = idx0 + *pSrcLen;
  const std::uint32_t mask = hashSize - 1;
  auto at = [&](std::int64_t p) { return p >= idx0 ? src + (p - idx0) : pWindow + (p - idx0); };
  auto enter = [&](std::int64_t p) { pHashHead[hash4(at(p), mask)] = static_cast<std::int32_t>(p); };
  std::int64_t pos = idx0;
  // One position: a match of 4 or more with the head candidate, or a literal.
  auto step = [&](std::int64_t enterBelow, std::int64_t maxLen) {
    const std::uint32_t h = hash4(at(pos), mask);
    const std::int64_t cand = pHashHead[h];
    pHashHead[h] = static_cast<std::int32_t>(pos);
    const std::int64_t d = pos - cand;
    if (d > 0 && d < winSize && load32(at(cand)) == load32(at(pos))) {
      const std::uint32_t len = equalRun(at(pos), at(cand), 4, static_cast<std::uint32_t>(maxLen));
      for (std::int64_t r = pos + 1; r <= pos + 3 && r < enterBelow; ++r) enter(r);
      ++pDistStat[distanceCode(static_cast<std::uint32_t>(d))];
      ++pLitStat[257 + litCodeTable[len - 3]];
      pos += len;
    } else {
      ++pLitStat[*at(pos)];
      ++pos;
    }
  };
  while (pos < end - 258) step(end, 258);
  if (static_cast<std::uint32_t>(flush) >= 2) {
    while (pos < end - 3) step(end - 3, end - pos < 258 ? end - pos : 258);
    for (; pos < end; ++pos) ++pLitStat[*at(pos)];
  }
  const auto consumed = static_cast<std::uint32_t>(pos - idx0);
  *ppSrc += consumed;
  *pSrcLen -= consumed;
  *pSrcIdx = static_cast<std::uint32_t>(pos);
  return StatusOk;
}

namespace {

// Least-significant-first bit string in a local buffer.
struct BitString {
  std::uint8_t bytes[600] = {};
  std::uint32_t bits = 0;
  void put(std::uint32_t v, std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i, ++bits)
      if ((v >> i) & 1u) bytes[bits >> 3] |= static_cast<std::uint8_t>(1u << (bits & 7));
  }
};

struct Record {
  std::uint8_t symbol;
  std::uint8_t extra;
};

// Run-length records of one table's code lengths.
int runLengths(const DeflateHuffCode* t, int n, Record* out) {
  int count = 0;
  int prev = -1;
  for (int i = 0; i < n;) {
    const int len = t[i].length;
    if (len == 0) {
      int run = 1;
      while (run < 138 && i + run < n && t[i + run].length == 0) ++run;
      if (run >= 11) {
        out[count++] = Record{18, static_cast<std::uint8_t>(run - 11)};
      } else if (run >= 3) {
        out[count++] = Record{17, static_cast<std::uint8_t>(run - 3)};
      } else {
        for (int k = 0; k < run; ++k) out[count++] = Record{0, 0};
      }
      i += run;
      prev = -1;
    } else if (len != prev) {
      out[count++] = Record{static_cast<std::uint8_t>(len), 0};
      prev = len;
      ++i;
    } else {
      int run = 1;
      while (run < 6 && i + run < n && t[i + run].length == prev) ++run;
      if (run >= 3) {
        out[count++] = Record{16, static_cast<std::uint8_t>(run - 3)};
      } else {
        for (int k = 0; k < run; ++k) out[count++] = Record{static_cast<std::uint8_t>(len), 0};
      }
      i += run;
    }
  }
  return count;
}

}  // namespace

StatusCode fastestGenHeader(const DeflateHuffCode* pLitHuffTable, const DeflateHuffCode* pDistHuffTable,
                            std::uint8_t* pHeader, std::int32_t* pHeaderLen, std::int32_t* pHeaderLenBits) {
  if (pLitHuffTable == nullptr || pDistHuffTable == nullptr || pHeader == nullptr || pHeaderLen == nullptr ||
      pHeaderLenBits == nullptr)
    return StatusNullPointer;
  Record lit[kLitLenSymbols], dist[kDistSymbols];
  const int nLit = runLengths(pLitHuffTable, kLitLenSymbols, lit);
  const int nDist = runLengths(pDistHuffTable, kDistSymbols, dist);
  std::uint32_t freq[19] = {};
  for (int i = 0; i < nLit; ++i) ++freq[lit[i].symbol];
  for (int i = 0; i < nDist; ++i) ++freq[dist[i].symbol];

  // The code-length code over the symbols that occur.
  std::uint32_t compactStat[19];
  std::int32_t compactLen[19];
  int compactSym[19];
  int m = 0;
  for (int s = 0; s < 19; ++s)
    if (freq[s] != 0) {
      compactSym[m] = s;
      compactStat[m++] = freq[s];
    }
  if (m >= 3) {
    ownGenHuff1(compactStat, compactLen, m, 7);
  } else {
    for (int i = 0; i < m; ++i) compactLen[i] = 1;
  }
  DeflateHuffCode compact[19];
  for (int i = 0; i < m; ++i) compact[i] = DeflateHuffCode{0, static_cast<std::uint16_t>(compactLen[i])};
  assignCodes(compact, m);
  DeflateHuffCode clc[19] = {};
  for (int i = 0; i < m; ++i) clc[compactSym[i]] = compact[i];
  // The format sends at least four code-length code lengths.
  int count = 4;
  for (int j = 0; j < 19; ++j)
    if (clc[cod_len_cod[j]].length != 0 && j + 1 > count) count = j + 1;

  BitString b;
  b.put(1, 1);
  b.put(2, 2);
  b.put(29, 5);
  b.put(29, 5);
  b.put(static_cast<std::uint32_t>(count - 4), 4);
  for (int j = 0; j < count; ++j) b.put(clc[cod_len_cod[j]].length, 3);
  static constexpr std::uint8_t kExtraBits[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
  auto putRecords = [&](const Record* r, int n) {
    for (int i = 0; i < n; ++i) {
      b.put(clc[r[i].symbol].code, clc[r[i].symbol].length);
      b.put(r[i].extra, kExtraBits[r[i].symbol]);
    }
  };
  putRecords(lit, nLit);
  putRecords(dist, nDist);
  *pHeaderLenBits = static_cast<std::int32_t>(b.bits);
  *pHeaderLen = static_cast<std::int32_t>((b.bits + 7) / 8);
  std::memcpy(pHeader, b.bytes, (b.bits + 7) / 8);
  return StatusOk;
}

}  // namespace ovk::deflate
