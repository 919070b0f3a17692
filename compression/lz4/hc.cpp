// High-compression LZ4: hash chains over a 15-bit hash of four bytes, a
// longest-match search and two wider look-ahead searches that may start a
// match earlier, a fixed set of rules to choose among overlapping matches,
// and a bounded sequence writer that can cut the output back to the start
// of the first sequence that came within 11 bytes of its end.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "compression/lz4/lz4.h"

namespace ovk::lz4 {
namespace {

constexpr std::int32_t kHeadEntries = 32768;
constexpr std::int32_t kChainEntries = 65536;
constexpr std::int32_t kMaxOffset = 65534;

inline std::uint32_t hcHash(const std::uint8_t* p) { return _mm_crc32_u32(0, load32(p)) & (kHeadEntries - 1); }

inline __m128i load128(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// Bit k set where byte k of x and of the 16 bytes at q differ.
inline std::uint32_t diff16(__m128i x, const std::uint8_t* q) {
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, load128(q)))) ^ 0xFFFFu;
}

// Equal leading bytes of a and b, at most n. With 16 bytes to compare, the
// first 16 go as two 64-bit differences (most candidates of a chain differ
// there), then 32-byte blocks.
inline std::int32_t common(const std::uint8_t* a, const std::uint8_t* b, std::int32_t n) {
  std::int32_t i = 0;
  if (n >= 16) {
    const std::uint64_t x0 = load64(a) ^ load64(b), x1 = load64(a + 8) ^ load64(b + 8);
    if ((x0 | x1) != 0) return static_cast<std::int32_t>((x0 != 0 ? _tzcnt_u64(x0) : 64 + _tzcnt_u64(x1)) >> 3);
    i = 16;
  }
  for (; i + 32 <= n; i += 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
    const auto eq = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, y)));
    if (eq != 0xFFFFFFFFu) return i + static_cast<std::int32_t>(__builtin_ctz(~eq));
  }
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t x = load64(a + i) ^ load64(b + i);
    if (x != 0) return i + static_cast<std::int32_t>(__builtin_ctzll(x) >> 3);
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// The stream by index: the source from srcIdx on, history before it either
// in memory before the source or, below dictLimit, in a dictionary buffer.
struct History {
  const std::uint8_t* src;
  std::int32_t srcIdx;
  bool dict;
  const std::uint8_t* dictOrigin;  // dictOrigin + i is index i below dictLimit
  std::int32_t dictLimit;
  std::int32_t lowIndex;

  const std::uint8_t* mem(std::int32_t i) const { return src + (static_cast<std::int64_t>(i) - srcIdx); }
  bool inDict(std::int32_t i) const { return dict && i < dictLimit; }
  std::uint8_t byte(std::int32_t i) const { return inDict(i) ? dictOrigin[i] : *mem(i); }
  bool live(std::int32_t c) const { return dict ? c >= lowIndex : c > 0; }
  // Forward length of the source at p against the stream at c, at most n;
  // a dictionary comparison runs on from the dictionary end into the prefix.
  std::int32_t forward(std::int32_t p, std::int32_t c, std::int32_t n) const {
    if (!inDict(c)) return common(mem(p), mem(c), n);
    const std::int32_t left = dictLimit - c;
    const std::int32_t first = common(mem(p), dictOrigin + c, n < left ? n : left);
    if (first < left || first == n) return first;
    return first + common(mem(p) + first, mem(dictLimit), n - first);
  }
};

// A table of int32 entries at any alignment.
struct Entries {
  std::uint8_t* mem;
  std::int32_t operator[](std::uint32_t i) const {
    std::int32_t v;
    std::memcpy(&v, mem + 4 * static_cast<std::size_t>(i), 4);
    return v;
  }
  void set(std::uint32_t i, std::int32_t v) const { std::memcpy(mem + 4 * static_cast<std::size_t>(i), &v, 4); }
};

struct Search {
  const History& h;
  Entries head;
  Entries chain;
  std::int32_t insertCursor;
  std::int32_t attempts;
  std::int32_t endLimit;

  // Inserts every index up to t; returns the first candidate of t. The
  // cursor and the pointers stay in registers across the table stores.
  std::int32_t insert(std::int32_t t) {
    std::int32_t first = 0;
    std::int32_t i = insertCursor;
    if (i > t) return first;
    const Entries hd = head, ch = chain;
    const std::uint8_t* at = h.mem(i);
    for (; i <= t; ++i, ++at) {
      const std::uint32_t k = hcHash(at);
      first = hd[k];
      hd.set(k, i);
      ch.set(static_cast<std::uint32_t>(i) & (kChainEntries - 1), first);
    }
    insertCursor = i;
    return first;
  }

  std::int32_t next(std::int32_t c) const { return chain[static_cast<std::uint32_t>(c) & (kChainEntries - 1)]; }

  // Candidates of a search at p come from the chain while they lie above 0,
  // below p and at most kMaxOffset before it: c - lowest(p) below
  // p - lowest(p), unsigned. Searches start at srcIdx + 1, so p is 1 or
  // more and p - lowest(p) does not wrap.
  static std::uint32_t lowest(std::int32_t p) { return p - kMaxOffset > 1 ? p - kMaxOffset : 1; }

  // First search without a dictionary, 16 or more bytes before endLimit:
  // the 16 bytes at p against each candidate in one comparison give its
  // length when shorter than 16, with no screen; a new best is taken by
  // selects (it comes at random along the chain), so only a match of 16 or
  // more branches. The walk stops once the best reaches endLimit, where the
  // full search would stop at the next candidate.
  [[gnu::noinline]] std::int32_t firstPlain(std::int32_t p, std::int32_t c, std::int32_t& ref) const {
    const std::int32_t room = endLimit - p;
    const std::uint8_t* src = h.src;
    const std::int32_t srcIdx = h.srcIdx;
    const std::uint8_t* at = src + (static_cast<std::int64_t>(p) - srcIdx);
    const __m128i x = load128(at);
    const std::uint32_t lo = lowest(p), span = static_cast<std::uint32_t>(p) - lo;
    const Entries ch = chain;
    std::int32_t best = 3, bestC = 0;
    for (std::int32_t n = attempts; static_cast<std::uint32_t>(c) - lo < span;
         c = ch[static_cast<std::uint32_t>(c) & (kChainEntries - 1)]) {
      const std::uint8_t* q = src + (static_cast<std::int64_t>(c) - srcIdx);
      const std::uint32_t d = diff16(x, q);
      const std::int32_t len =
          d != 0 ? static_cast<std::int32_t>(_tzcnt_u32(d)) : 16 + common(at + 16, q + 16, room - 16);
      const bool longer = len > best;
      best = longer ? len : best;
      bestC = longer ? c : bestC;
      if (best >= room) break;
      if (--n <= 0) break;
    }
    if (best < 4) return 0;
    ref = bestC;
    return best;
  }

  // Longest match at p (4 or more), or 0.
  std::int32_t first(std::int32_t p, std::int32_t& ref) {
    std::int32_t best = 3;
    std::int32_t left = attempts;
    std::int32_t c = insert(p);
    if (!h.dict && static_cast<std::int64_t>(p) + 16 <= endLimit) return firstPlain(p, c, ref);
    for (; h.live(c); c = next(c)) {
      if (static_cast<std::int64_t>(p) - c > kMaxOffset || c >= p) break;
      if (static_cast<std::int64_t>(p) + best >= endLimit) break;  // nothing longer fits
      const bool pass = h.inDict(c) ? *h.mem(p + best) == h.byte(c + best)
                                    : load32(h.mem(p) + best - 3) == load32(h.mem(c) + best - 3);
      if (pass) {
        const std::int32_t len = h.forward(p, c, endLimit - p);
        if (len > best) {
          best = len;
          ref = c;
        }
      }
      if (left < 2) break;
      --left;
    }
    return best >= 4 ? best : 0;
  }

  // Equal bytes before p and c, at most limit: 8-byte words from the end
  // (the first difference from the top by a leading-zero count) while a
  // whole word lies within the limit in one buffer, then single bytes. The
  // word loads stay within the limit or within the source.
  [[gnu::noinline]] std::int32_t backward(std::int32_t p, std::int32_t c, std::int32_t limit, bool dictCand) const {
    std::int32_t back = 0;
    if (!dictCand) {
      for (; back + 8 <= limit; back += 8) {
        const std::uint64_t x = load64(h.mem(p - 8 - back)) ^ load64(h.mem(c - 8 - back));
        if (x != 0) return back + static_cast<std::int32_t>(_lzcnt_u64(x) >> 3);
      }
      // Fewer than 8 left: one word ending at the same place when it lies
      // in the source (c is the lower of the two), its count cut to the limit.
      if (back < limit && static_cast<std::int64_t>(c) - 8 - back >= h.srcIdx) {
        const std::uint64_t x = load64(h.mem(p - 8 - back)) ^ load64(h.mem(c - 8 - back));
        const std::int32_t e = x != 0 ? static_cast<std::int32_t>(_lzcnt_u64(x) >> 3) : 8;
        return back + (e < limit - back ? e : limit - back);
      }
    }
    while (back < limit && *h.mem(p - 1 - back) == h.byte(c - 1 - back)) ++back;
    return back;
  }

  // Wider search without a dictionary, away from the end: per candidate
  // the 16 bytes from p in one comparison and the 8 before it as one word
  // give the forward length from the lowest difference and the backward one
  // from the highest, exact below 16 and 8, the backward one cut to its
  // limit; the screen is not needed. Candidates less than 8 bytes into the
  // source take the bytewise backward count.
  [[gnu::noinline]] std::int32_t widerPlain(std::int32_t p, std::int32_t c, std::int32_t startLimit, std::int32_t best,
                                           std::int32_t& start, std::int32_t& refStart) const {
    const std::int32_t room = endLimit - p;
    if (best >= room) return best;
    const std::uint8_t* src = h.src;
    const std::int32_t srcIdx = h.srcIdx;
    const std::uint8_t* at = src + (static_cast<std::int64_t>(p) - srcIdx);
    const __m128i x = load128(at);
    const std::uint64_t y = static_cast<std::int64_t>(p) - 8 >= srcIdx ? load64(at - 8) : 0;
    const std::int32_t reach = p - startLimit > 0 ? p - startLimit : 0;
    const std::uint32_t lo = lowest(p), span = static_cast<std::uint32_t>(p) - lo;
    const Entries ch = chain;
    std::int32_t bestC = 0, bestBack = 0;  // candidates are above 0
    for (std::int32_t n = attempts; static_cast<std::uint32_t>(c) - lo < span;
         c = ch[static_cast<std::uint32_t>(c) & (kChainEntries - 1)]) {
      const std::int64_t off = static_cast<std::int64_t>(c) - srcIdx;
      const std::uint8_t* q = src + off;
      const std::int32_t limit = off < reach ? static_cast<std::int32_t>(off) : reach;
      std::int32_t back;
      if (__builtin_expect(off >= 8, 1)) {
        // A zero difference counts 8, exact when the limit is 8 or less.
        const std::uint64_t e = y ^ load64(q - 8);
        back = static_cast<std::int32_t>(_lzcnt_u64(e) >> 3);
        if (back > limit) back = limit;
        if (__builtin_expect(e == 0 && limit > 8, 0)) back = backward(p, c, limit, false);
      } else {
        back = backward(p, c, limit, false);
      }
      const std::uint32_t d = diff16(x, q);
      const std::int32_t fwd =
          d != 0 ? static_cast<std::int32_t>(_tzcnt_u32(d)) : 16 + common(at + 16, q + 16, room - 16);
      // A new best by selects, as in the first search.
      const bool longer = back + fwd > best;
      best = longer ? back + fwd : best;
      bestC = longer ? c : bestC;
      bestBack = longer ? back : bestBack;
      if (best >= room) break;
      if (--n <= 0) break;
    }
    if (bestC != 0) {
      start = p - bestBack;
      refStart = bestC - bestBack;
    }
    return best;
  }

  // Wider search at p for a match longer than `longest` that may start as
  // early as startLimit. Returns the best length; start and reference are
  // set when something longer was found.
  std::int32_t wider(std::int32_t p, std::int32_t startLimit, std::int32_t longest, std::int32_t& start,
                     std::int32_t& refStart) {
    std::int32_t best = longest;
    std::int32_t left = attempts;
    const bool nearEnd = !h.dict && static_cast<std::int64_t>(p) + 32 > endLimit;
    std::int32_t c = insert(p);
    if (!h.dict && !nearEnd) return widerPlain(p, c, startLimit, longest, start, refStart);
    for (; h.live(c); c = next(c)) {
      if (static_cast<std::int64_t>(p) - c > kMaxOffset) break;
      if (c >= p) {
        if (!nearEnd) break;
      } else if (nearEnd) {
        const std::int32_t len = h.forward(p, c, endLimit - p);
        if (len > best) {
          best = len;
          start = p;
          refStart = c;
        }
      } else {
        const bool dictCand = h.inDict(c);
        std::int32_t limit = p - startLimit;
        const std::int32_t low = c - (dictCand ? h.lowIndex : h.srcIdx);
        if (low < limit) limit = low;
        std::int32_t back = backward(p, c, limit, dictCand);
        if (static_cast<std::int64_t>(p) + best >= endLimit) break;
        const bool pass = dictCand ? *h.mem(p + best) == h.byte(c + best)
                                   : load32(h.mem(p - back) + best - 3) == load32(h.mem(c - back) + best - 3);
        if (pass) {
          const std::int32_t total = back + h.forward(p, c, endLimit - p);
          if (total > best) {
            best = total;
            start = p - back;
            refStart = c - back;
          }
        }
      }
      if (left < 2) break;
      --left;
    }
    return best;
  }
};

// Length-extension bytes of L (15 or more) at position at of a bounded
// output; the count written, or -1.
std::int32_t writelen(std::uint8_t* dst, std::int64_t at, std::int64_t oend, std::int64_t L) {
  if (at >= oend) return -1;
  const std::int64_t v = L - 15;
  const std::int64_t full = v / 255;
  if (L <= 269) {
    dst[at] = static_cast<std::uint8_t>(v);
  } else if (L <= 2054 && at + 8 <= oend) {
    std::memset(dst + at, 255, 8);
    dst[at + full] = static_cast<std::uint8_t>(v % 255);
  } else {
    for (std::int64_t k = 0; k < full; ++k) {
      if (at + k >= oend - 1) return -1;
      dst[at + k] = 255;
    }
    dst[at + full] = static_cast<std::uint8_t>(v % 255);
  }
  return static_cast<std::int32_t>(full + 1);
}

// Output positions are offsets from dst; oend is the capacity.
struct Writer {
  const History& h;
  std::uint8_t* dst;
  std::int64_t op = 0;
  std::int64_t oend;
  std::int32_t anchor;
  std::int64_t tokenPos = 0;
  bool rollbackSet = false;
  std::int64_t rollbackOut = 0;
  std::int32_t rollbackAnchor = 0;

  // One sequence: literals from the anchor up to p, then len bytes from ref.
  bool sequence(std::int32_t p, std::int32_t ref, std::int32_t len) {
    const std::int64_t lit = p - anchor;
    tokenPos = op;
    if (op >= oend) return false;
    dst[op] = static_cast<std::uint8_t>((lit < 15 ? lit : 15) << 4 | (len < 20 ? len - 4 : 15));
    std::int64_t d = op + 1;
    if (lit >= 15) {
      if (op + 1 >= oend) return false;
      const std::int32_t n = writelen(dst, op + 1, oend, lit);
      if (n < 0) return false;
      d += n;
    }
    if (lit > 0) {
      const std::uint8_t* from = h.mem(anchor);
      if (d + lit + 8 <= oend) {
        for (std::int64_t i = 0; i < lit; i += 8) std::memcpy(dst + d + i, from + i, 8);
      } else {
        if (d + lit >= oend) return false;
        std::memcpy(dst + d, from, static_cast<std::size_t>(lit));
      }
    }
    const std::int64_t off = d + lit;
    if (off + (len - 4) / 255 + 8 > oend) return false;
    const auto distance = static_cast<std::uint32_t>(p - ref);
    dst[off] = static_cast<std::uint8_t>(distance);
    dst[off + 1] = static_cast<std::uint8_t>(distance >> 8);
    std::int64_t end = off + 2;
    if (len >= 19) {
      const std::int32_t n = writelen(dst, off + 2, oend, len - 4);
      if (n < 0) return false;
      end += n;
    }
    if (end + 11 > oend && !rollbackSet) {
      rollbackSet = true;
      rollbackOut = tokenPos;
      rollbackAnchor = anchor;
    }
    op = end;
    anchor = p + len;
    return true;
  }
};

struct Outcome {
  StatusCode status;
  std::int32_t consumed;
  std::int32_t written;
};

Outcome encodeHC(const History& h, std::int32_t srcLen, std::uint8_t* dst, std::int32_t capacity,
                 std::uint8_t* const* tables, std::int32_t attempts) {
  const std::int32_t srcIdx = h.srcIdx;
  const std::int32_t srcEnd = srcIdx + srcLen;
  const std::int32_t mflimit = srcEnd - 13;
  Search s{h, tables[0], tables[1], srcIdx, attempts, srcEnd - 5};
  Writer w{h, dst, 0, capacity, srcIdx};
  bool overflow = false;
  std::int32_t pos = srcIdx + 1;
  if (srcLen >= 15) {
    while (pos < mflimit && !overflow) {
      std::int32_t ref = 0;
      std::int32_t len = s.first(pos, ref);
      if (len == 0) {
        ++pos;
        continue;
      }
      std::int32_t pos0 = pos, ref0 = ref, len0 = len;
      std::int32_t pos2 = 0, ref2 = 0, len2 = 0, pos3 = 0, ref3 = 0, len3 = 0;
      auto write = [&](std::int32_t p, std::int32_t r, std::int32_t l) {
        if (!w.sequence(p, r, l)) {
          overflow = true;
          return false;
        }
        pos = p + l;
        return true;
      };
      bool second = true;  // next: the second search (else the third)
      for (;;) {
        if (second) {
          len2 = len;
          if (pos + len < mflimit) len2 = s.wider(pos + len - 2, pos, len, pos2, ref2);
          if (len2 <= len) {
            write(pos, ref, len);
            break;
          }
          if (pos0 < pos && pos2 < pos + len0) {
            pos = pos0;
            ref = ref0;
            len = len0;
          }
          if (pos2 - pos < 3) {
            pos = pos2;
            ref = ref2;
            len = len2;
            continue;
          }
        }
        if (pos2 - pos < 18) {
          std::int32_t n = len < 18 ? len : 18;
          if (pos + n > pos2 + len2 - 4) n = (pos2 - pos) + len2 - 4;
          const std::int32_t c = n - (pos2 - pos);
          if (c > 0) {
            pos2 += c;
            ref2 += c;
            len2 -= c;
          }
        }
        len3 = len2;
        if (pos2 + len2 < mflimit) len3 = s.wider(pos2 + len2 - 3, pos2, len2, pos3, ref3);
        if (len3 <= len2) {
          if (pos2 < pos + len) len = pos2 - pos;
          if (write(pos, ref, len)) write(pos2, ref2, len2);
          break;
        }
        if (pos3 < pos + len + 3) {
          if (pos3 >= pos + len) {
            if (pos2 < pos + len) {
              const std::int32_t c = pos + len - pos2;
              pos2 += c;
              ref2 += c;
              len2 -= c;
              if (len2 < 4) {
                pos2 = pos3;
                ref2 = ref3;
                len2 = len3;
              }
            }
            if (!write(pos, ref, len)) break;
            pos = pos3;
            ref = ref3;
            len = len3;
            pos0 = pos2;
            ref0 = ref2;
            len0 = len2;
            second = true;
            continue;
          }
          pos2 = pos3;
          ref2 = ref3;
          len2 = len3;
          second = false;
          continue;
        }
        if (pos2 < pos + len) {
          if (pos2 - pos < 15) {
            if (len > 18) len = 18;
            if (pos + len > pos2 + len2 - 4) len = (pos2 - pos) + len2 - 4;
            const std::int32_t c = len - (pos2 - pos);
            if (c > 0) {
              pos2 += c;
              ref2 += c;
              len2 -= c;
            }
          } else {
            len = pos2 - pos;
          }
        }
        if (!write(pos, ref, len)) break;
        pos = pos2;
        ref = ref2;
        len = len2;
        pos2 = pos3;
        ref2 = ref3;
        len2 = len3;
        second = false;
      }
    }
  }
  if (!overflow) {
    if (w.op >= w.oend) return {StatusOutputFull, 0, 0};
    const std::int64_t L = srcEnd - w.anchor;
    if (w.op + 1 + L + (L + 240) / 255 <= w.oend) {
      std::int64_t o = w.op;
      if (L < 15) {
        dst[o++] = static_cast<std::uint8_t>(L << 4);
      } else {
        dst[o++] = 0xF0;
        std::int64_t v = L - 15;
        for (; v >= 255; v -= 255) dst[o++] = 255;
        dst[o++] = static_cast<std::uint8_t>(v);
      }
      std::memcpy(dst + o, h.mem(w.anchor), static_cast<std::size_t>(L));
      return {StatusOk, srcLen, static_cast<std::int32_t>(o + L)};
    }
  }
  if (w.rollbackSet)
    return {StatusRegionReduced, w.rollbackAnchor - srcIdx, static_cast<std::int32_t>(w.rollbackOut)};
  return {StatusRegionReduced, w.anchor - srcIdx, static_cast<std::int32_t>(w.op)};
}

std::int32_t attemptsOf(std::int32_t level) {
  if (level == 0 || level > 9) level = 9;
  if (level < 2) level = 1;
  return 1 << (level - 1);
}

StatusCode checks(const std::uint8_t* pSrc, std::int32_t srcIdx, const std::int32_t* pSrcLen, const std::uint8_t* pDst,
                  const std::int32_t* pDstLen, std::uint8_t* const* pHashTables) {
  if (pSrc == nullptr || pSrcLen == nullptr || pDst == nullptr || pDstLen == nullptr || pHashTables == nullptr ||
      pHashTables[0] == nullptr || pHashTables[1] == nullptr)
    return StatusNullPointer;
  if (*pSrcLen < 1) return StatusBadSize;
  if (srcIdx < 0) return StatusBadArgument;
  return StatusOk;
}

StatusCode run(const History& h, std::int32_t* pSrcLen, std::uint8_t* pDst, std::int32_t* pDstLen,
               std::uint8_t* const* pHashTables, std::int32_t level) {
  const Outcome o = encodeHC(h, *pSrcLen, pDst, *pDstLen, pHashTables, attemptsOf(level));
  *pSrcLen = o.consumed;
  *pDstLen = o.written;
  return o.status;
}

StatusCode noDict(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t* pSrcLen, std::uint8_t* pDst,
                  std::int32_t* pDstLen, std::uint8_t* const* pHashTables, std::int32_t level) {
  if (StatusCode s = checks(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables); s != StatusOk) return s;
  return run(History{pSrc, srcIdx, false, nullptr, 0, 0}, pSrcLen, pDst, pDstLen, pHashTables, level);
}

// The dictionary of dictSize bytes right before index srcIdx.
History sizedDict(const std::uint8_t* pSrc, std::int32_t srcIdx, const std::uint8_t* pDict, std::int32_t dictSize) {
  return History{pSrc, srcIdx, true, pDict + dictSize - srcIdx, srcIdx, srcIdx >= dictSize ? srcIdx - dictSize : 0};
}

}  // namespace

StatusCode hcTableSize(std::int32_t* pHead, std::int32_t* pChain) {
  if (pHead == nullptr || pChain == nullptr) return StatusNullPointer;
  *pHead = kHeadEntries * 4;
  *pChain = kChainEntries * 4;
  return StatusOk;
}

StatusCode hcTableInit(std::uint8_t* const* pHashTables) {
  if (pHashTables == nullptr || pHashTables[0] == nullptr) return StatusNullPointer;
  std::memset(pHashTables[0], 0, kHeadEntries * 4);
  if (pHashTables[1] == nullptr) return StatusNullPointer;
  std::memset(pHashTables[1], 0, kChainEntries * 4);
  return StatusOk;
}

StatusCode encodeHCEntry(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t* pSrcLen, std::uint8_t* pDst,
                         std::int32_t* pDstLen, std::uint8_t* const* pHashTables, const std::uint8_t* pDict,
                         std::int32_t dictSize, std::int32_t level) {
  if (pDict == nullptr || dictSize == 0) return noDict(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables, level);
  if (dictSize < 0) return StatusBadSize;
  if (srcIdx == dictSize && pDict + dictSize == pSrc)
    return noDict(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables, level);
  if (StatusCode s = checks(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables); s != StatusOk) return s;
  return run(sizedDict(pSrc, srcIdx, pDict, dictSize), pSrcLen, pDst, pDstLen, pHashTables, level);
}

StatusCode encodeHCDictLimit(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t* pSrcLen, std::uint8_t* pDst,
                             std::int32_t* pDstLen, std::uint8_t* const* pHashTables, const std::uint8_t* pDict,
                             std::int32_t dictLimit, std::int32_t level, std::int32_t lowIndex) {
  if (pDict == nullptr || dictLimit == 0) return noDict(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables, level);
  if (dictLimit < 0) return StatusBadSize;
  if (StatusCode s = checks(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables); s != StatusOk) return s;
  const History h = lowIndex != 0 ? History{pSrc, srcIdx, true, pDict, dictLimit, lowIndex}
                                  : sizedDict(pSrc, srcIdx, pDict, dictLimit);
  return run(h, pSrcLen, pDst, pDstLen, pHashTables, level);
}

}  // namespace ovk::lz4
