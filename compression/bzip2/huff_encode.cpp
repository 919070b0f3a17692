// bzip2 entropy coder, writing half: 2 to 6 Huffman tables refined with the
// group selectors over groups of 50 symbols, the table header and the coded
// symbols, appended most significant bit first through the caller's bit
// accumulator.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "compression/bzip2/bzip2.h"
#include "ovkdc.h"
#include "signal/frame/unaligned.h"

namespace ovk::bz2 {
namespace {

constexpr int kMaxLen = 17;

struct HuffEncodeState {
  std::int32_t alphaSize;
  std::int32_t selectorCount;
  std::int32_t groupCount;
  std::uint32_t* codes;
  std::uint8_t* lengths;
  std::uint8_t* selectors;
  std::uint32_t codeArray[kMaxTables][kMaxAlpha];
  std::uint8_t lengthArray[kMaxTables][kMaxAlpha];
  // selectors, then their move-to-front scratch
};
constexpr std::size_t kRecordBytes = 7780;  // the selectors follow at this offset
static_assert(offsetof(HuffEncodeState, lengthArray) + sizeof(HuffEncodeState::lengthArray) == kRecordBytes,
              "encoder record layout");

inline std::int64_t selectorCountOf(std::int64_t n) { return (n + kGroup - 1) / kGroup; }

// The caller's record may lie at any address: Init builds it in an aligned
// copy, and the writers read its words through the unaligned helpers and its
// byte tables through plain byte pointers, never through the struct's fields.
constexpr std::size_t kHeadBytes = offsetof(HuffEncodeState, codeArray);
struct RecordView {
  HuffEncodeState head;  // the words before the tables
  const std::uint8_t* base;
  explicit RecordView(const Bz2HuffEncodeState* p) : base(reinterpret_cast<const std::uint8_t*>(p)) {
    std::memcpy(&head, base, kHeadBytes);
  }
  std::uint32_t code(int t, int sym) const {
    return ovk::load<std::uint32_t>(base + offsetof(HuffEncodeState, codeArray) +
                                    sizeof(std::uint32_t) * (std::size_t(t) * kMaxAlpha + sym));
  }
  const std::uint8_t* lengths(int t) const {
    return base + offsetof(HuffEncodeState, lengthArray) + std::size_t(t) * kMaxAlpha;
  }
  std::uint8_t* selectors() const { return const_cast<std::uint8_t*>(base) + kRecordBytes; }
};

// Code lengths (at most 17) and canonical codes of one table from its
// symbol frequencies; symbols that never occur get weight 1.
void buildTable(const std::int32_t* freq, int alpha, std::uint8_t* len, std::uint32_t* code) {
  std::int64_t w[kMaxAlpha];
  int order[kMaxAlpha];
  for (int s = 0; s < alpha; ++s) {
    w[s] = freq[s] > 0 ? freq[s] : 1;
    order[s] = s;
  }
  // Ascending weight (insertion sort: at most 258 entries).
  for (int i = 1; i < alpha; ++i) {
    const int v = order[i];
    int j = i;
    while (j > 0 && w[order[j - 1]] > w[v]) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = v;
  }
  int count[64] = {};
  if (alpha == 1) {
    count[1] = 1;
  } else {
    // Huffman tree over a list kept sorted: merged nodes go before the
    // first heavier entry. Node ids: symbols 0..alpha-1, inner alpha...
    std::int64_t nodeW[2 * kMaxAlpha];
    int parent[2 * kMaxAlpha];
    int list[kMaxAlpha];
    int n = alpha;
    for (int i = 0; i < alpha; ++i) {
      list[i] = order[i];
      nodeW[order[i]] = w[order[i]];
    }
    int next = alpha;
    while (n > 1) {
      const int a = list[0], b = list[1];
      const int m = next++;
      nodeW[m] = nodeW[a] + nodeW[b];
      parent[a] = parent[b] = m;
      std::memmove(list, list + 2, static_cast<std::size_t>(n - 2) * sizeof(int));
      n -= 2;
      int at = 0;
      while (at < n && nodeW[list[at]] <= nodeW[m]) ++at;
      std::memmove(list + at + 1, list + at, static_cast<std::size_t>(n - at) * sizeof(int));
      list[at] = m;
      ++n;
    }
    const int root = next - 1;
    parent[root] = -1;
    for (int s = 0; s < alpha; ++s) {
      int d = 0;
      for (int x = s; x != root; x = parent[x]) ++d;
      ++count[d];
    }
  }
  // Limit to 17 bits: pairs of the deepest codes move up one level, and for
  // each a code at the deepest level of at most 16 is split in two.
  int maxLen = 63;
  while (maxLen > 0 && count[maxLen] == 0) --maxLen;
  for (int l = maxLen; l > kMaxLen; --l) {
    const int moved = count[l] / 2;
    count[l - 1] += moved;
    count[l] = 0;
    for (int k = 0; k < moved; ++k) {
      int m = 16;
      while (m > 0 && count[m] == 0) --m;
      --count[m];
      count[m + 1] += 2;
    }
  }
  // Deal the lengths along the sorted list, lightest symbol deepest.
  int at = 0;
  for (int l = kMaxLen; l >= 1; --l)
    for (int k = 0; k < count[l]; ++k) len[order[at++]] = static_cast<std::uint8_t>(l);
  // Canonical codes in symbol order.
  std::uint32_t nextCode[kMaxLen + 2] = {};
  std::uint32_t c = 0;
  for (int l = 1; l <= kMaxLen; ++l) {
    nextCode[l] = c;
    c = (c + static_cast<std::uint32_t>(count[l])) << 1;
  }
  for (int s = 0; s < alpha; ++s) code[s] = nextCode[len[s]]++;
}

// One selection pass: the cheapest table of each group of 50, and the group
// frequencies of every table.
void selectGroups(const std::uint16_t* src, std::int64_t n, std::int32_t (*groupFreq)[kMaxAlpha],
                  const std::uint8_t (*lengths)[kMaxAlpha], int groups, std::uint8_t* selectors) {
  std::memset(groupFreq, 0, sizeof(std::int32_t) * kMaxTables * kMaxAlpha);
  std::int64_t g = 0;
  for (std::int64_t i = 0; i < n; i += kGroup, ++g) {
    const std::int64_t end = i + kGroup < n ? i + kGroup : n;
    std::uint32_t cost[kMaxTables] = {};
    for (std::int64_t k = i; k < end; ++k)
      for (int t = 0; t < groups; ++t) {
        cost[t] += lengths[t][ovk::load<std::uint16_t>(src + k)];
        if (cost[t] > 0xFFFF) cost[t] = 0xFFFF;  // saturating 16-bit sums
      }
    int best = 0;
    for (int t = 1; t < groups; ++t)
      if (cost[t] < cost[best]) best = t;
    selectors[g] = static_cast<std::uint8_t>(best);
    for (std::int64_t k = i; k < end; ++k) ++groupFreq[best][ovk::load<std::uint16_t>(src + k)];
  }
}

StatusCode getSize(std::int32_t srcLen, std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  *pSize = static_cast<std::int32_t>(7780 + 2 * selectorCountOf(srcLen));
  return StatusOk;
}

StatusCode init(std::int32_t alphaSize, const std::int32_t* pFreq, const std::uint16_t* pSrc, std::int32_t srcLen,
                Bz2HuffEncodeState* pState) {
  if (pFreq == nullptr || pSrc == nullptr || pState == nullptr) return StatusNullPointer;
  if (alphaSize < 1 || srcLen < 1) return StatusBadSize;
  // The tables hold 258 symbols, and every symbol must have a code.
  if (alphaSize > kMaxAlpha) return StatusBadSize;
  for (std::int32_t i = 0; i < srcLen; ++i)
    if (ovk::load<std::uint16_t>(pSrc + i) >= alphaSize) return StatusBadArgument;
  HuffEncodeState rec;
  HuffEncodeState* st = &rec;
  auto* out = reinterpret_cast<std::uint8_t*>(pState);
  const int groups = srcLen < 200 ? 2 : srcLen < 600 ? 3 : srcLen < 1200 ? 4 : srcLen < 2400 ? 5 : 6;
  st->alphaSize = alphaSize;
  st->groupCount = groups;
  // The pointers name the caller's record, where the copy ends up.
  st->codes = reinterpret_cast<std::uint32_t*>(out + offsetof(HuffEncodeState, codeArray));
  st->lengths = out + offsetof(HuffEncodeState, lengthArray);
  st->selectors = out + kRecordBytes;
  std::memset(st->codeArray, 0, sizeof st->codeArray);
  std::memset(st->lengthArray, 15, sizeof st->lengthArray);
  // Seed: consecutive symbol ranges of about equal frequency, the first
  // range for the last table.
  {
    std::int64_t target = srcLen / groups, remaining = srcLen, sum = 0;
    int parts = groups, t = groups - 1;
    bool parity = false;
    for (int s = 0; s < alphaSize; ++s) {
      sum += pFreq[s];
      st->lengthArray[t][s] = 0;
      if (sum < target) continue;
      if (parts == 1) break;
      if (parity && sum != pFreq[s]) {
        st->lengthArray[t][s] = 15;
        sum -= pFreq[s];
        --s;
      }
      remaining -= sum;
      --parts;
      target = remaining / parts;
      --t;
      sum = 0;
      parity = !parity;
    }
  }
  static_assert(sizeof(std::int32_t) * kMaxTables * kMaxAlpha <= 8192, "group frequencies on the stack");
  std::int32_t groupFreq[kMaxTables][kMaxAlpha];
  for (int iter = 0; iter < 4; ++iter) {
    selectGroups(pSrc, srcLen, groupFreq, st->lengthArray, groups, st->selectors);
    for (int t = 0; t < groups; ++t) buildTable(groupFreq[t], alphaSize, st->lengthArray[t], st->codeArray[t]);
  }
  st->selectorCount = static_cast<std::int32_t>(selectorCountOf(srcLen));
  std::memcpy(out, st, kRecordBytes);
  return StatusOk;
}

// The caller's bit accumulator with the output of one call.
struct Writer {
  std::uint32_t code;
  std::int32_t count;
  std::uint8_t* dst;
  std::int64_t room, written;
  bool lost;
  void put(std::uint32_t v, int n) {
    if (count >= 8 && written < room) {
      std::int64_t k = count / 8;
      if (k > room - written) k = room - written;
      for (std::int64_t i = 0; i < k; ++i) {
        dst[written++] = static_cast<std::uint8_t>(code >> 24);
        code <<= 8;
        count -= 8;
      }
    }
    if (count + n > 32) {
      lost = true;
      return;
    }
    code |= v << (32 - count - n);
    count += n;
  }
  StatusCode finish(std::int32_t* pCode, std::int32_t* pBits, std::int32_t* pDstLen) const {
    *pCode = static_cast<std::int32_t>(code);
    *pBits = count;
    *pDstLen = static_cast<std::int32_t>(written);
    return lost ? StatusOutputFull : StatusOk;
  }
};

StatusCode pack(std::int32_t* pCode, std::int32_t* pBits, std::uint8_t* pDst, std::int32_t* pDstLen,
                const Bz2HuffEncodeState* pState) {
  if (pCode == nullptr || pBits == nullptr || pDst == nullptr || pDstLen == nullptr || pState == nullptr)
    return StatusNullPointer;
  if (*pDstLen < 1) return StatusBadSize;
  const RecordView rec(pState);
  const HuffEncodeState* st = &rec.head;
  Writer w{static_cast<std::uint32_t>(*pCode), *pBits, pDst, *pDstLen, 0, false};
  const int groups = st->groupCount;
  w.put(static_cast<std::uint32_t>(groups), 3);
  w.put(static_cast<std::uint32_t>(st->selectorCount) & 0x7FFF, 15);
  const std::uint8_t* selectors = rec.selectors();
  std::uint8_t* mtfSel = rec.selectors() + st->selectorCount;
  std::uint8_t list[kMaxTables] = {0, 1, 2, 3, 4, 5};
  for (std::int32_t i = 0; i < st->selectorCount; ++i) {
    const std::uint8_t v = selectors[i];
    int j = 0;
    while (list[j] != v) ++j;
    for (int k = j; k > 0; --k) list[k] = list[k - 1];
    list[0] = v;
    mtfSel[i] = static_cast<std::uint8_t>(j);
    w.put((1u << (j + 1)) - 2, j + 1);  // j ones, then a zero
  }
  for (int t = 0; t < groups; ++t) {
    const std::uint8_t* len = rec.lengths(t);
    int cur = len[0];
    w.put(static_cast<std::uint32_t>(cur), 5);
    for (int s = 0; s < st->alphaSize; ++s) {
      while (cur < len[s]) {
        w.put(2, 2);
        ++cur;
      }
      while (cur > len[s]) {
        w.put(3, 2);
        --cur;
      }
      w.put(0, 1);
    }
  }
  return w.finish(pCode, pBits, pDstLen);
}

StatusCode encode(std::int32_t* pCode, std::int32_t* pBits, const std::uint16_t** ppSrc, std::int32_t* pSrcLen,
                  std::uint8_t* pDst, std::int32_t* pDstLen, const Bz2HuffEncodeState* pState) {
  if (pCode == nullptr || pBits == nullptr || ppSrc == nullptr || pSrcLen == nullptr) return StatusNullPointer;
  if (*ppSrc == nullptr || pDst == nullptr || pDstLen == nullptr || pState == nullptr) return StatusNullPointer;
  if (*pDstLen < 1) return StatusBadSize;
  const RecordView rec(pState);
  const HuffEncodeState* st = &rec.head;
  const std::uint16_t* src = *ppSrc;
  const std::int64_t n = *pSrcLen > 0 ? *pSrcLen : 0;
  // Only symbols that have a code and groups that have a selector.
  if (n > static_cast<std::int64_t>(st->selectorCount) * kGroup) return StatusBadSize;
  for (std::int64_t i = 0; i < n; ++i)
    if (ovk::load<std::uint16_t>(src + i) >= st->alphaSize) return StatusBadArgument;
  Writer w{static_cast<std::uint32_t>(*pCode), *pBits, pDst, *pDstLen, 0, false};
  const std::uint8_t* selectors = rec.selectors();
  for (std::int64_t i = 0; i < n; ++i) {
    const int t = selectors[i / kGroup];
    const std::uint16_t sym = ovk::load<std::uint16_t>(src + i);
    w.put(rec.code(t, sym), rec.lengths(t)[sym]);
  }
  *ppSrc += n;
  *pSrcLen = 0;
  return w.finish(pCode, pBits, pDstLen);
}

}  // namespace
}  // namespace ovk::bz2

extern "C" {

OVK_API StatusCode ovksEncodeHuffGetSize_BZ2_16u8u(int32_t srcLen, int32_t* pSize) {
  return ovk::bz2::getSize(srcLen, pSize);
}
OVK_API StatusCode ovksEncodeHuffInit_BZ2_16u8u(int32_t alphaSize, const int32_t* pFreq, const uint16_t* pSrc,
                                                int32_t srcLen, Bz2HuffEncodeState* pState) {
  return ovk::bz2::init(alphaSize, pFreq, pSrc, srcLen, pState);
}
OVK_API StatusCode ovksPackHuffContext_BZ2_16u8u(int32_t* pCode, int32_t* pCodeLenBits, uint8_t* pDst,
                                                 int32_t* pDstLen, const Bz2HuffEncodeState* pState) {
  return ovk::bz2::pack(pCode, pCodeLenBits, pDst, pDstLen, pState);
}
OVK_API StatusCode ovksEncodeHuff_BZ2_16u8u(int32_t* pCode, int32_t* pCodeLenBits, const uint16_t** ppSrc,
                                            int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen,
                                            const Bz2HuffEncodeState* pState) {
  return ovk::bz2::encode(pCode, pCodeLenBits, ppSrc, pSrcLen, pDst, pDstLen, pState);
}

}  // extern "C"
