// LZ77 stage of the deflate encoder: greedy and lazy hash-chain searches and
// the single-candidate mode, streaming across calls with the caller's tables,
// window and position counter.
#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "compression/deflate/deflate.h"
#include "compression/deflate/tables.h"

namespace ovk::deflate {
namespace {

inline std::uint32_t prefixBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t maxL) {
  std::uint32_t n = 0;
  while (n < maxL && a[n] == b[n]) ++n;
  return n;
}

// One call's view of the stream: positions are the caller's running 32-bit
// numbers, idx0 the position of the first source byte.
struct Coder {
  const std::uint8_t* src;
  const std::uint8_t* window;
  std::uint32_t idx0;
  std::int64_t end;
  std::uint32_t winSize, wmask, hmask;
  std::int32_t* head;
  std::int32_t* chain;
  DeflateFreqEntry* litFreq;
  DeflateFreqEntry* distFreq;
  std::uint8_t* litOut;
  std::uint16_t* distOut;
  std::uint32_t count = 0, capacity = 0;

  // Byte of position p: the source from idx0 on, the history before it.
  const std::uint8_t* at(std::int64_t p) const {
    const std::int64_t off = p - idx0;
    return off >= 0 ? src + off : window + off;
  }
  // A candidate is usable while it lies behind p within the window. (A
  // candidate at or after p, possible only with tables the caller did not
  // empty, is never offered: it would give a distance of 0 or below.)
  bool usable(std::int64_t p, std::int32_t c) const {
    const std::int64_t d = p - c;
    return d > 0 && d < static_cast<std::int64_t>(winSize);
  }
  // Enters p (its four bytes exist) and returns the previous head.
  std::int32_t enter(std::int64_t p) {
    const std::uint32_t h = hash4(at(p), hmask);
    const std::int32_t prev = head[h];
    chain[static_cast<std::uint32_t>(p) & wmask] = prev;
    head[h] = static_cast<std::int32_t>(p);
    return prev;
  }
  void enterRange(std::int64_t from, std::int64_t last) {
    for (std::int64_t q = from; q <= last; ++q) enter(q);
  }
  void literal(std::uint8_t b) {
    litOut[count] = b;
    distOut[count] = 0;
    ++litFreq[b].count;
    ++count;
  }
  void match(std::uint32_t len, std::uint32_t dist) {
    litOut[count] = static_cast<std::uint8_t>(len - 3);
    distOut[count] = static_cast<std::uint16_t>(dist);
    ++litFreq[257 + litCodeTable[len - 3]].count;
    ++distFreq[distanceCode(dist)].count;
    ++count;
  }
  // Positions a match of length len at distance dist from p enters: all of
  // them when the match does not overlap itself, else only those from the
  // end of its first period, when insertion is allowed at all.
  void enterMatch(std::int64_t p, std::uint32_t len, std::uint32_t dist, std::uint32_t insertLimit) {
    if (len <= dist) {
      if (len <= insertLimit) enterRange(p + 1, p + len - 1);
    } else if (dist <= insertLimit) {
      std::uint32_t s = len - dist;
      if (s < 5) s = 4;
      enterRange(p + s - 3, p + len - 1);
    }
  }
};

struct Found {
  std::uint32_t len;
  std::int32_t cand;
};

struct SearchRule {
  std::int32_t chainLimit;    // candidates at most
  std::int32_t maxChain;      // for the goodLength cut
  std::int32_t goodLength;    // 0: no cut
  std::uint32_t niceLength;   // stop at this length
  std::uint32_t maxLen;       // longest match allowed
  bool blocks;                // 32-byte block comparison (main loops: 258 bytes readable)
};

// Walks the chain from `first`: a candidate is measured only when the four
// bytes ending at the current best length agree, and replaces the best only
// when strictly longer. kFlat: the history lies right before the source (the
// window pointer is the source pointer), so a candidate's bytes are found
// without choosing between the two.
template <bool kFlat>
Found search(const Coder& c, std::int64_t pos, std::int32_t first, const SearchRule& r, std::uint32_t best) {
  Found f{best, first};
  if (!c.usable(pos, first) || best >= r.maxLen || r.chainLimit <= 0) return f;
  const std::uint8_t* p = c.at(pos);
  std::int32_t chainLimit = r.chainLimit;
  std::int32_t cand = first;
  for (std::int32_t n = 1;; ++n) {
    const std::int32_t next = c.chain[static_cast<std::uint32_t>(cand) & c.wmask];
    const std::uint8_t* q = kFlat ? c.src + (static_cast<std::int64_t>(cand) - c.idx0) : c.at(cand);
    if (load32(p + f.len - 3) == load32(q + f.len - 3)) {
      std::uint32_t len = r.blocks ? prefix258(p, q) : prefixBytes(p, q, r.maxLen);
      if (len > r.maxLen) len = r.maxLen;
      if (len > f.len) {
        if (r.goodLength != 0 && f.len < 32 && (len < 32 ? len : 32) >= static_cast<std::uint32_t>(r.goodLength) &&
            chainLimit == r.maxChain) {
          chainLimit = r.maxChain >> 2;
        }
        f = Found{len, cand};
        if (len >= r.niceLength || len >= r.maxLen) break;
      }
    }
    if (n >= chainLimit) break;
    cand = next;
    if (!c.usable(pos, cand)) break;
  }
  return f;
}

bool paramsBad(const DeflateMatchParams* m) { return m->goodLength < 4 || m->niceLength < 4 || m->limit < 4; }

// Checks shared by both searches, then the rebase; fills the coder.
StatusCode begin(const Lz77Args& a, const DeflateMatchParams* m, bool slow, Coder& c) {
  if (a.ppSrc == nullptr || a.pSrcLen == nullptr || a.pSrcIdx == nullptr || a.pWindow == nullptr ||
      a.pHashHead == nullptr || a.pHashChain == nullptr || a.pLitFreq == nullptr || a.pDistFreq == nullptr ||
      a.pLitLenOut == nullptr || a.pDistOut == nullptr || a.pOutLen == nullptr) {
    return StatusNullPointer;
  }
  if (*a.ppSrc == nullptr || m == nullptr) return StatusNullPointer;
  if (!sizesOk(a.winSize, a.hashSize)) return StatusBadSize;
  if (slow ? m->maxChain <= 0 : m->maxChain < 0) return StatusBadArgument;
  if ((slow || m->maxChain != 0) && paramsBad(m)) return StatusBadArgument;

  // Rebase long streams so positions stay far below 2^31.
  const std::uint32_t idx0 = *a.pSrcIdx;
  const std::uint32_t len = *a.pSrcLen;
  if (idx0 + a.winSize + len >= 0x7FFFFFFFu - len && idx0 > a.winSize) {
    const std::int64_t shift = static_cast<std::int64_t>(a.winSize) - idx0;
    rebaseTable(a.pHashHead, a.hashSize, shift);
    if (slow || m->maxChain != 0) rebaseTable(a.pHashChain, a.winSize, shift);
    *a.pSrcIdx = a.winSize;
  }
  c.src = *a.ppSrc;
  c.window = a.pWindow;
  c.idx0 = *a.pSrcIdx;
  c.end = static_cast<std::int64_t>(c.idx0) + *a.pSrcLen;
  c.winSize = a.winSize;
  c.wmask = a.winSize - 1;
  c.hmask = a.hashSize - 1;
  c.head = a.pHashHead;
  c.chain = a.pHashChain;
  c.litFreq = a.pLitFreq;
  c.distFreq = a.pDistFreq;
  c.litOut = a.pLitLenOut;
  c.distOut = a.pDistOut;
  c.capacity = static_cast<std::uint32_t>(static_cast<std::int32_t>(*a.pOutLen) > 0 ? *a.pOutLen : 0);
  return StatusOk;
}

void finish(const Lz77Args& a, const Coder& c, std::int64_t pos) {
  const auto consumed = static_cast<std::uint32_t>(pos - c.idx0);
  *a.ppSrc += consumed;
  *a.pSrcLen -= consumed;
  *a.pSrcIdx = static_cast<std::uint32_t>(pos);
  *a.pOutLen -= c.count;
}

// The last positions of a final call as literals; the chain entries of the
// last three positions are emptied when they point forward or before this
// call's input.
void finalLiterals(Coder& c, std::int64_t& pos, bool chains) {
  const std::int32_t emptyMark = -static_cast<std::int32_t>(c.winSize);
  while (pos < c.end && c.count < c.capacity) {
    if (chains) {
      if (pos < c.end - 3) {
        c.enter(pos);
      } else {
        std::int32_t& e = c.chain[static_cast<std::uint32_t>(pos) & c.wmask];
        if (e >= pos || e < static_cast<std::int64_t>(c.idx0)) e = emptyMark;
      }
    }
    c.literal(*c.at(pos));
    ++pos;
  }
}

// Greedy coding over [pos, bound): every position is entered and searched,
// the longest candidate wins.
template <bool kFlat>
void greedy(Coder& coder, std::int64_t& position, std::int64_t bound, const SearchRule& rule,
            std::uint32_t insertLimit) {
  // Local copies: the stores to the tables and the byte stores of the output
  // could otherwise alias the position, counters, sizes and limits and force
  // their reload after every entry.
  Coder c = coder;
  const SearchRule r = rule;
  std::int64_t pos = position;
  while (pos < bound && c.count < c.capacity) {
    const std::int32_t cand = c.enter(pos);
    const Found f = search<kFlat>(c, pos, cand, r, 3);
    if (f.len < 4) {
      c.literal(*c.at(pos));
      ++pos;
      continue;
    }
    const auto dist = static_cast<std::uint32_t>(pos - f.cand);
    c.match(f.len, dist);
    c.enterMatch(pos, f.len, dist, insertLimit);
    pos += f.len;
  }
  coder = c;
  position = pos;
}

void singleCandidate(Coder& c, std::int64_t& pos, std::int64_t bound, std::uint32_t& r, std::uint32_t maxL,
                     bool blocks) {
  while (pos < bound && c.count < c.capacity) {
    r = rollStep(r, *c.at(pos + 2), c.hmask);
    const std::int32_t cand = c.head[r];
    c.head[r] = static_cast<std::int32_t>(pos);
    std::uint32_t len = 0;
    if (c.usable(pos, cand)) {
      len = blocks ? prefix258(c.at(pos), c.at(cand)) : prefixBytes(c.at(pos), c.at(cand), maxL);
      if (len > maxL) len = maxL;
    }
    if (len >= 3) {
      c.match(len, static_cast<std::uint32_t>(pos - cand));
      for (std::int64_t q = pos + 1; q < pos + len; ++q) {
        r = rollStep(r, *c.at(q + 2), c.hmask);
        c.head[r] = static_cast<std::int32_t>(q);
      }
      pos += len;
    } else {
      c.literal(*c.at(pos));
      ++pos;
    }
    if (!blocks) maxL = static_cast<std::uint32_t>(std::min<std::int64_t>(c.end - 2 - pos, 258));
  }
}

// The lazy decision loop: a match found at pos is kept pending for one
// position, and emitted only when the next position offers nothing longer.
struct Pending {
  std::uint32_t len = 0;  // 0: nothing pending; 3: a literal
  std::uint32_t dist = 0;
  std::uint8_t byte = 0;
};

template <bool kFlat>
void lazy(Coder& coder, std::int64_t& position, std::int64_t bound, const DeflateMatchParams& params,
          Pending& pending, bool tail) {
  // Local copies as in greedy.
  Coder c = coder;
  const DeflateMatchParams m = params;
  std::int64_t pos = position;
  Pending pd = pending;
  while (pos < bound && c.count + 1 < c.capacity) {
    const std::uint32_t maxL =
        tail ? static_cast<std::uint32_t>(std::min<std::int64_t>(c.end - 3 - pos, 258)) : 258u;
    const std::int32_t cand = c.enter(pos);
    Found f{pd.len, cand};
    if (pd.len < static_cast<std::uint32_t>(m.limit)) {
      const SearchRule r{pd.len < static_cast<std::uint32_t>(m.goodLength) ? m.maxChain : m.maxChain >> 2,
                         m.maxChain,
                         0,
                         static_cast<std::uint32_t>(m.niceLength),
                         maxL,
                         !tail};
      f = search<kFlat>(c, pos, cand, r, pd.len >= 4 ? pd.len : 3);
    }
    if (pd.len >= 2) {
      if (f.len > pd.len || pd.len < 4) {
        c.literal(pd.byte);
      } else {
        // Emit the pending match at q = pos - 1; pos itself is entered.
        const std::int64_t q = pos - 1;
        c.match(pd.len, pd.dist);
        if (pd.len <= pd.dist) {
          c.enterRange(pos + 1, q + pd.len - 1);
        } else {
          std::uint32_t s = pd.len - pd.dist;
          if (s < 5) s = 4;
          if (s - 3 <= pd.len - 2) c.enterRange(pos + s - 3, q + pd.len - 1);
        }
        pos = q + pd.len;
        pd = Pending{};
        continue;
      }
    }
    pd = Pending{f.len, static_cast<std::uint32_t>(pos - f.cand), *c.at(pos)};
    ++pos;
  }
  coder = c;
  position = pos;
  pending = pd;
}

}  // namespace

StatusCode lz77Fast(const Lz77Args& a, const DeflateMatchParams* params, std::int32_t flush) {
  Coder c{};
  const StatusCode st = begin(a, params, false, c);
  if (st != StatusOk) return st;
  const DeflateMatchParams m = *params;
  const bool final = flush >= 2;
  std::int64_t pos = c.idx0;
  if (m.maxChain == 0) {
    std::uint32_t r = *a.pSrcLen >= 3 ? rollSeed(c.at(pos)) : 0;
    singleCandidate(c, pos, c.end - 260, r, 258, true);
    if (final) {
      singleCandidate(c, pos, c.end - 2, r, static_cast<std::uint32_t>(std::min<std::int64_t>(c.end - 2 - pos, 258)),
                      false);
      finalLiterals(c, pos, false);
    }
    finish(a, c, pos);
    return StatusOk;
  }
  std::int64_t bound = c.end - 261;
  std::uint32_t insertLimit = static_cast<std::uint32_t>(m.limit);
  if (!final && *a.pSrcLen == 261) {
    bound = c.end - 260;
    insertLimit = insertLimit < 257 ? insertLimit : 257;
  }
  const SearchRule main{m.maxChain, m.maxChain, m.goodLength, static_cast<std::uint32_t>(m.niceLength), 258, true};
  if (c.window == c.src) {
    greedy<true>(c, pos, bound, main, insertLimit);
  } else {
    greedy<false>(c, pos, bound, main, insertLimit);
  }
  if (final) {
    while (pos < c.end - 3 && c.count < c.capacity) {
      const auto maxL = static_cast<std::uint32_t>(std::min<std::int64_t>(c.end - 3 - pos, 258));
      greedy<false>(c, pos, pos + 1,
             SearchRule{m.maxChain, m.maxChain, 0, static_cast<std::uint32_t>(m.niceLength), maxL, false},
             insertLimit);
    }
    finalLiterals(c, pos, true);
  }
  finish(a, c, pos);
  return StatusOk;
}

StatusCode lz77Slow(const Lz77Args& a, const DeflateMatchParams* params, std::int32_t flush) {
  Coder c{};
  const StatusCode st = begin(a, params, true, c);
  if (st != StatusOk) return st;
  const DeflateMatchParams m = *params;
  const bool final = flush >= 2;
  std::int64_t pos = c.idx0;
  constexpr std::uint32_t kNoLimit = 0xFFFFFFFFu;
  if (c.capacity >= 2 && static_cast<std::int64_t>(c.idx0) < c.end - 261) {
    Pending pd;
    if (c.window == c.src) {
      lazy<true>(c, pos, c.end - 261, m, pd, false);
    } else {
      lazy<false>(c, pos, c.end - 261, m, pd, false);
    }
    if (final) lazy<false>(c, pos, c.end - 3, m, pd, true);
    // Resolve what is pending: a literal, or the match with its positions.
    if (pd.len == 2 || pd.len == 3) {
      c.literal(pd.byte);
    } else if (pd.len >= 4) {
      const std::int64_t q = pos - 1;
      c.enterRange(pos, q + pd.len - 1);
      c.match(pd.len, pd.dist);
      pos = q + pd.len;
    }
  } else {
    // Too little room or input for the lazy loop: code greedily, comparing
    // byte by byte, with no goodLength cut or niceLength stop.
    std::int64_t bound = c.end - 261;
    std::uint32_t maxLen = 258;
    if (!final && *a.pSrcLen == 261) {
      bound = c.end - 260;
      maxLen = 257;
    }
    greedy<false>(c, pos, bound, SearchRule{m.maxChain, m.maxChain, 0, kNoLimit, maxLen, false}, kNoLimit);
    if (final) {
      while (pos < c.end - 3 && c.count < c.capacity) {
        const auto maxL = static_cast<std::uint32_t>(std::min<std::int64_t>(c.end - 3 - pos, 258));
        greedy<false>(c, pos, pos + 1, SearchRule{m.maxChain, m.maxChain, 0, kNoLimit, maxL, false}, kNoLimit);
      }
    }
  }
  if (final) finalLiterals(c, pos, true);
  finish(a, c, pos);
  return StatusOk;
}

StatusCode lz77Level(const Lz77Args& a, std::int32_t level, std::int32_t flush) {
  if (static_cast<std::uint32_t>(level) > 29) return StatusBadSize;
  const DeflateMatchParams m = _loc_vec_match[level];
  return level % 10 >= 5 ? lz77Slow(a, &m, flush) : lz77Fast(a, &m, flush);
}

}  // namespace ovk::deflate
