// LZO1X match phases: the hash encoder of the standard methods (every
// position tried against a 15-bit table of positions that is kept between
// calls) and the block encoder of the fast method (blocks of 49152 bytes, a
// 14-bit table of offsets cleared per block, two positions per step and
// acceleration over incompressible data). Each is one body, instantiated with
// and without output checks; both instantiations write the same bytes.
#include <cstring>

#include "compression/lzo/lzo.h"

namespace ovk::lzo {
namespace {

// Count of equal bytes of a and b from offset `from`, at most up to `max`.
inline std::uint64_t extendMatch(const std::uint8_t* a, const std::uint8_t* b, std::uint64_t from, std::uint64_t max) {
  std::uint64_t len = from;
  while (len + 8 <= max) {
    const std::uint64_t x = load64(a + len) ^ load64(b + len);
    if (x != 0) return len + (static_cast<std::uint64_t>(__builtin_ctzll(x)) >> 3);
    len += 8;
  }
  while (len < max && a[len] == b[len]) ++len;
  return len;
}

// Table entries by a hash index as wide as an address: the entry is one
// indexed load after the mask, with no doubling and zero extension between.
inline std::uint32_t tableGet32(const std::uint8_t* t, std::size_t h) {
  std::uint32_t v;
  std::memcpy(&v, t + 4 * h, 4);
  return v;
}
inline void tableSet32(std::uint8_t* t, std::size_t h, std::uint32_t v) { std::memcpy(t + 4 * h, &v, 4); }
inline std::uint32_t tableGet16(const std::uint8_t* t, std::size_t h) {
  std::uint16_t v;
  std::memcpy(&v, t + 2 * h, 2);
  return v;
}
inline void tableSet16(std::uint8_t* t, std::size_t h, std::uint32_t v) {
  const std::uint16_t w = static_cast<std::uint16_t>(v);
  std::memcpy(t + 2 * h, &w, 2);
}

template <bool kChecked>
StatusCode standardPhase(const std::uint8_t* src, const std::uint8_t** ppSrcPos, std::uint8_t** ppDstPos,
                         std::uint8_t* table, std::uint32_t srcLen, std::uint8_t* oend, std::uint8_t** pMark) {
  OutCursor<kChecked> o{*ppDstPos, oend};
  std::uint8_t* mark = nullptr;
  std::uint64_t ii = 0;
  if (srcLen >= 14) {
    const std::uint64_t limit = srcLen - 13;
    std::uint64_t p = 4;
    // The hash of the next position is formed a step ahead and its table
    // word asked for while this one is tested (p + 1 + 4 stays below srcLen).
    std::uint32_t h = hash4(src + p) & 0x7FFF;
    while (p < limit) {
      const std::uint32_t hNext = hash4(src + p + 1) & 0x7FFF;
      __builtin_prefetch(table + 4 * hNext, 1);
      const std::uint64_t c = tableGet32(table, h);
      tableSet32(table, h, static_cast<std::uint32_t>(p));
      // 1 <= c < p, p - c <= 49151 and 4 bytes left for the match as one
      // unsigned comparison against a bound of p alone.
      std::uint64_t reach = p - 1 < 49151 ? p - 1 : 49151;
      if (limit - p < 4) reach = 0;
      if (p - c - 1 < reach && load32(src + c) == load32(src + p)) {
        const std::uint64_t len = extendMatch(src + c, src + p, 4, limit - p);
        // Unchecked, every run may spill: p < limit leaves 13 source bytes
        // after it, and the match, the last run of 13 or more bytes and the
        // end marker all follow it inside the proven room.
        if (p > ii && !putLiterals<kChecked, !kChecked>(o, mark, src + ii, p - ii)) return StatusOutputFull;
        if (!putMatch(o, mark, len, static_cast<std::uint32_t>(p - c))) return StatusOutputFull;
        p += len;
        ii = p;
        h = hash4(src + p) & 0x7FFF;  // p <= limit: the word is inside the source
        continue;
      }
      ++p;
      h = hNext;
    }
  }
  *ppSrcPos = src + ii;
  *ppDstPos = o.op;
  *pMark = mark;
  return StatusOk;
}

constexpr std::uint64_t kBlock = 49152;

// One block [bs, bs + n) of the fast encoder; ii is the start of the pending
// literals. False when the output is full (ii and o then describe what was
// written).
// kSingle: one position per step (after a block whose output passed 45056
// bytes). Out of line: one call per block, and the search loop gets
// registers of its own.
template <bool kChecked, bool kSingle>
[[gnu::noinline]] bool fastBlock(const std::uint8_t* src, std::uint8_t* table, std::uint64_t bs, std::uint64_t n,
                                 std::uint64_t& iiOut, OutCursor<kChecked>& oOut, std::uint8_t*& markOut) {
  std::memset(table, 0, 16384 * 2);
  if (n < 21) return true;
  // The cursor, the run start and the mark as locals: stores of output
  // bytes cannot alias them, so they stay in registers.
  std::uint64_t ii = iiOut;
  OutCursor<kChecked> o = oOut;
  std::uint8_t* mark = markOut;
  auto finish = [&](bool ok) {
    iiOut = ii;
    oOut = o;
    markOut = mark;
    return ok;
  };
  const std::uint64_t ipEnd = bs + n - 20;
  std::uint64_t p = bs > ii + 4 ? bs : ii + 4;
  std::uint64_t misses = 0;
  auto probe = [&](std::uint64_t q) -> std::uint64_t {
    const std::size_t h = hash4(src + q) & 0x3FFF;
    const std::uint64_t c = bs + tableGet16(table, h);
    tableSet16(table, h, static_cast<std::uint32_t>(q - bs));
    return c;
  };
  for (;;) {
    std::uint64_t c;
    if (misses < 32) {
      if constexpr (!kSingle) {
        p += 1;
        if (p >= ipEnd) return finish(true);
        const std::uint64_t c0 = probe(p);
        const std::uint64_t c1 = probe(p + 1);
        if (load32(src + c0) == load32(src + p)) {
          c = c0;
        } else {
          p += 1;
          misses += 2;
          if (load32(src + c1) != load32(src + p)) continue;
          c = c1;
        }
      } else {
        p += 1;
        if (p >= ipEnd) return finish(true);
        c = probe(p);
        misses += 1;
        if (load32(src + c) != load32(src + p)) continue;
      }
    } else {
      const std::uint64_t step = misses >> 5;
      p += 1 + step;
      if (p >= ipEnd) return finish(true);
      c = probe(p);
      misses += step;
      if (load32(src + c) != load32(src + p)) continue;
    }
    // Match at p from c < p.
    misses = 0;
    if (p > ii && !putLiterals(o, mark, src + ii, p - ii)) return finish(false);
    std::uint64_t len = 4;
    const std::uint64_t x = load64(src + c + 4) ^ load64(src + p + 4);
    if (x != 0) {
      len += static_cast<std::uint64_t>(__builtin_ctzll(x)) >> 3;
    } else {
      len = 12;
      while (p + len < ipEnd) {
        const std::uint64_t lo = load64(src + c + len) ^ load64(src + p + len);
        if (lo != 0) {
          len += static_cast<std::uint64_t>(__builtin_ctzll(lo)) >> 3;
          break;
        }
        const std::uint64_t hi = load64(src + c + len + 8) ^ load64(src + p + len + 8);
        if (hi != 0) {
          len += 8 + (static_cast<std::uint64_t>(__builtin_ctzll(hi)) >> 3);
          break;
        }
        len += 16;
      }
    }
    if (!putMatch(o, mark, len, static_cast<std::uint32_t>(p - c))) return finish(false);
    p += len;
    ii = p;
    p -= 1;  // the next step examines the match end itself
  }
}

}  // namespace

StatusCode ownEncodeLZO1X_opt(const std::uint8_t* pSrc, const std::uint8_t** ppSrcPos, std::uint8_t** ppDstPos,
                              std::uint8_t* pTable, std::uint32_t srcLen, std::uint32_t capacity,
                              std::uint8_t** pMark) {
  std::uint8_t* oend = *ppDstPos + capacity;
  if (static_cast<std::uint64_t>(capacity) >= static_cast<std::uint64_t>(srcLen) + (srcLen >> 7) + 16) {
    return standardPhase<false>(pSrc, ppSrcPos, ppDstPos, pTable, srcLen, oend, pMark);
  }
  return standardPhase<true>(pSrc, ppSrcPos, ppDstPos, pTable, srcLen, oend, pMark);
}

int ownEncodeLZO1X1_opt(const std::uint8_t* pSrc, const std::uint8_t** ppSrcPos, std::uint8_t** ppDstPos,
                        std::uint8_t* pTable, std::uint32_t srcLen, std::uint32_t capacity, std::uint8_t** pMark) {
  std::uint8_t* const oend = *ppDstPos + capacity;
  OutCursor<false> fast{*ppDstPos, oend};
  OutCursor<true> checked{*ppDstPos, oend};
  bool checking = false;
  std::uint8_t* mark = nullptr;
  std::uint64_t ii = 0;
  std::uint64_t prevOut = 0;
  int full = 0;
  for (std::uint64_t bs = 0; bs < srcLen;) {
    const std::uint64_t n = srcLen - bs < kBlock ? srcLen - bs : kBlock;
    const std::uint64_t m = n + (bs - ii);
    std::uint8_t* op = checking ? checked.op : fast.op;
    if (!checking && static_cast<std::uint64_t>(oend - op) < m + (m >> 7) + 4) {
      checking = true;
      checked.op = op;
    }
    const bool single = prevOut > 45056;
    const bool ok = checking ? (single ? fastBlock<true, true>(pSrc, pTable, bs, n, ii, checked, mark)
                                       : fastBlock<true, false>(pSrc, pTable, bs, n, ii, checked, mark))
                             : (single ? fastBlock<false, true>(pSrc, pTable, bs, n, ii, fast, mark)
                                       : fastBlock<false, false>(pSrc, pTable, bs, n, ii, fast, mark));
    std::uint8_t* opNow = checking ? checked.op : fast.op;
    prevOut = static_cast<std::uint64_t>(opNow - op);
    if (!ok) {
      full = 1;
      break;
    }
    bs += n;
  }
  *ppSrcPos = pSrc + ii;
  *ppDstPos = checking ? checked.op : fast.op;
  *pMark = mark;
  return full;
}

}  // namespace ovk::lzo
