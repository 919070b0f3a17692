// LZ4 block decoders. One loop serves the three history models; they differ
// in the output-room rules of literal runs and matches, in how far back a
// match may reach and in where match bytes are read from.
#include <cstring>

#include "compression/frame/pattern.h"
#include "compression/lz4/lz4.h"

namespace ovk::lz4 {
namespace {

using dc::load16;

enum class History { None, Prefix, Separate };

// The tables of the match copy (ownCopyDst): byte i of masksArray row d is
// i mod d for d from 1 to 16 (row 0 is 0..15 twice), so that a shuffle of
// the 16 bytes at a match source, placed in both 16-byte halves, gives 32
// bytes of the period-d pattern; shifts[d] is the largest multiple of d up to
// 32 (entry 0: 32), the step between stores of that pattern.
struct CopyTables {
  std::uint8_t masksArray[17][32];
  std::int32_t shifts[17];
};
constexpr CopyTables makeCopyTables() {
  CopyTables t{};
  for (int i = 0; i < 32; ++i) t.masksArray[0][i] = static_cast<std::uint8_t>(i % 16);
  t.shifts[0] = 32;
  for (int d = 1; d <= 16; ++d) {
    for (int i = 0; i < 32; ++i) t.masksArray[d][i] = static_cast<std::uint8_t>(i % d);
    t.shifts[d] = 32 - 32 % d;
  }
  return t;
}
alignas(32) constexpr CopyTables kCopy = makeCopyTables();

// 32 bytes of the period-d pattern (1 <= d <= 16) whose first d bytes are at
// s; reads s[0, 16).
inline __m256i pattern32(const std::uint8_t* s, std::uint32_t d) {
  const __m256i twice = _mm256_broadcastsi128_si256(dc::load128(s));
  return _mm256_shuffle_epi8(twice, _mm256_load_si256(reinterpret_cast<const __m256i*>(kCopy.masksArray[d])));
}
inline void store256(std::uint8_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Forward copy with the byte-at-a-time result of the format. A distance
// below 16 becomes one 32-byte register of its period, stored at steps of
// shifts[distance] (no load of bytes the copy has just written); a longer one
// copies 16-byte blocks, which never overlap their source. Blocks may run
// past n up to dLimit, never beyond it.
inline void copyForward(std::uint8_t* d, const std::uint8_t* s, std::uint64_t n, const std::uint8_t* dLimit) {
  if (s >= d) {
    std::memmove(d, s, n);
    return;
  }
  const std::uint64_t dist = static_cast<std::uint64_t>(d - s);
  if (dist < 16) {
    const auto period = static_cast<std::uint32_t>(dist);
    __m256i v;
    if (dLimit - d >= 16) {
      v = pattern32(s, period);
    } else {
      // Near the end the 16 bytes from s may leave the buffer.
      alignas(16) std::uint8_t first[16] = {};
      std::memcpy(first, s, dist);
      v = pattern32(first, period);
    }
    const std::int64_t step = kCopy.shifts[period];
    std::uint8_t* const e = d + n;
    while (d < e && dLimit - d >= 32) {
      store256(d, v);
      d += step;
    }
    if (d < e) {
      alignas(32) std::uint8_t pattern[32];
      store256(pattern, v);
      std::memcpy(d, pattern, static_cast<std::size_t>(e - d));
    }
    return;
  }
  if (static_cast<std::uint64_t>(dLimit - d) >= ((n + 15) & ~std::uint64_t{15})) {
    for (std::uint64_t i = 0; i < n; i += 16) std::memcpy(d + i, s + i, 16);
    return;
  }
  while (n >= 16) {
    std::memcpy(d, s, 16);
    d += 16;
    s += 16;
    n -= 16;
  }
  std::memcpy(d, s, n);
}

// Literal copy in 16-byte blocks where both buffers have room for them.
inline void copyLiterals(std::uint8_t* d, const std::uint8_t* s, std::uint64_t n, const std::uint8_t* dLimit,
                         const std::uint8_t* sLimit) {
  const std::uint64_t r = (n + 15) & ~std::uint64_t{15};
  if (static_cast<std::uint64_t>(dLimit - d) >= r && static_cast<std::uint64_t>(sLimit - s) >= r) {
    for (std::uint64_t i = 0; i < n; i += 16) std::memcpy(d + i, s + i, 16);
    return;
  }
  std::memcpy(d, s, n);
}

// Reads a length extension onto len; false when the input ends inside it.
inline bool readExtension(const std::uint8_t*& ip, const std::uint8_t* iend, std::uint64_t& len) {
  for (;;) {
    if (ip >= iend) return false;
    const std::uint8_t b = *ip++;
    len += b;
    if (b != 255) return true;
  }
}

// Input and output room below which the short-sequence loop stops.
constexpr std::ptrdiff_t kFastIn = 32, kFastOut = 64;

struct Position {
  const std::uint8_t* ip;
  std::uint8_t* op;
};

// Short sequences far from both ends, from ip and op with at least kFastIn
// bytes of input and kFastOut of room left: at most 14 literals and a match
// of at most 18 bytes whose source starts at or after low (an address of the
// output side). Each takes one 16-byte literal copy (into scratch when the
// run is empty) and one 32-byte match store (the bytes past the match are
// overwritten later): a match from fewer than 16 bytes back is a shuffle of
// the bytes before it into its period, one from farther back the shuffle of
// row 16 (its first 16 bytes copied), followed for 17 or 18 bytes by the
// source's next 16. Returns at the first sequence it does not take, which
// the general way decodes from its token with the same result and status, or
// where the margins end.
//
// With kDict the positions from base up to low stand for the separate
// dictionary at dict: a match of at most 16 bytes with 16 bytes of it there
// is one 16-byte copy from the dictionary.
template <bool kDict>
[[gnu::noinline]] Position fastLoop(const std::uint8_t* ip, std::uint8_t* op, const std::uint8_t* iend,
                                    const std::uint8_t* oend, std::uintptr_t low, std::uintptr_t base,
                                    const std::uint8_t* dict) {
  // The loop is entered with both margins, so these lie inside the buffers.
  const std::uint8_t* const ipLast = iend - kFastIn;
  const std::uint8_t* const opLast = oend - kFastOut;
  alignas(16) std::uint8_t scratch[16];  // the literal store of sequences without literals
  do {
    const std::uint32_t token = ip[0];
    const std::uint32_t ll = token >> 4, mc = token & 15;
    if (ll == 15 || mc == 15) break;
    const std::uint8_t* const lit = ip + 1;
    // The next token's address is ip + 3 + ll; ip + 3 is formed beside the
    // token load, so that the chain from one token to the next is the load,
    // the shift and one two-operand add (a three-operand address costs a
    // cycle more).
    const std::uint8_t* next = ip + 3;
    __asm__("" : "+r"(next));
    const std::uint32_t offset = load16(lit + ll);
    std::uint8_t* const mop = op + ll;
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(mop) - offset;
    if (__builtin_expect(offset == 0 || from < low, 0)) {
      if constexpr (!kDict) {
        break;
      } else {
        if (offset == 0 || from < base || from + 16 > low || mc > 12) break;
        std::memcpy(op, lit, 16);
        std::memcpy(mop, dict + (from - base), 16);
        op = mop + mc + 4;
        ip = next + ll;
        continue;
      }
    }
    {
      // Without literals the match store covers the 16 bytes at op: the
      // literal store goes to a scratch block by a select (no branch, the
      // run length is unpredictable on records), and the output sees one
      // store less where most sequences have no literals (text).
      std::uint8_t* to = op;
      if (ll == 0) to = scratch;
      __asm__("" : "+r"(to));
      std::memcpy(to, lit, 16);
    }
    const std::uint8_t* const match = mop - offset;
    const std::uint32_t period = offset < 16 ? offset : 16;
    store256(mop, pattern32(match, period));
    // 17 or 18 bytes from 17 or more back: the next block of the source
    // (its first two bytes lie before what the pattern store got wrong).
    if (__builtin_expect(mc > 12 && offset > 16, 0)) dc::store128(mop + 16, dc::load128(match + 16));
    op = mop + mc + 4;
    ip = next + ll;
  } while (ip <= ipLast && op <= opLast);
  return {ip, op};
}

template <History kMode>
StatusCode decodeBlock(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pBase, std::uint8_t* pOut,
                       std::int32_t* pDstLen, const std::uint8_t* pDict, std::int32_t dictSize) {
  const std::uint8_t* ip = pSrc;
  const std::uint8_t* const iend = pSrc + *pSrcLen;
  std::uint8_t* op = pOut;
  std::uint8_t* const oend = pOut + *pDstLen;
  StatusCode status = *pSrcLen == 1 ? StatusInputExhausted : StatusOk;
  // The first address a match may copy from: the output, the prefix before
  // it, or (separate dictionary) the output side of the dictionary's end.
  std::uintptr_t low = reinterpret_cast<std::uintptr_t>(pOut);
  if constexpr (kMode == History::Prefix) low -= static_cast<std::uintptr_t>(dictSize);
  if constexpr (kMode == History::Separate)
    low = reinterpret_cast<std::uintptr_t>(pBase) + static_cast<std::uintptr_t>(dictSize);

  // Copies what is left of a literal run that cannot be taken whole.
  auto partialLiterals = [&](std::uint64_t ll) {
    std::uint64_t n = ll;
    const std::uint64_t room = static_cast<std::uint64_t>(oend - op);
    const std::uint64_t left = static_cast<std::uint64_t>(iend - ip);
    if (n > room) n = room;
    if (n > left) n = left;
    std::memcpy(op, ip, n);
    op += n;
    ip += n;
  };

  while (iend - ip >= 2) {
    if (iend - ip >= kFastIn && oend - op >= kFastOut) {
      const Position at = fastLoop<kMode == History::Separate>(ip, op, iend, oend, low,
                                                               reinterpret_cast<std::uintptr_t>(pBase), pDict);
      ip = at.ip;
      op = at.op;
    }
    const std::uint8_t token = *ip++;
    std::uint64_t ll = token >> 4;
    if (ll == 15 && !readExtension(ip, iend, ll)) {
      status = StatusInputExhausted;
      break;
    }
    const std::uint64_t room = static_cast<std::uint64_t>(oend - op);
    const std::uint64_t left = static_cast<std::uint64_t>(iend - ip);
    // Output room for the run.
    if constexpr (kMode == History::None) {
      if (ll > room) {
        status = StatusOutputFull;
        partialLiterals(ll);
        break;
      }
    } else if constexpr (kMode == History::Prefix) {
      if (ll > room || (ll != room && room - ll < 8)) {
        status = StatusOutputFull;
        partialLiterals(ll);
        break;
      }
    } else {
      if (ll > room) {
        status = StatusOutputFull;
        break;
      }
    }
    // Input: every run but the last ends at least 8 bytes before the input
    // end (and, with a separate dictionary, 12 before the output end).
    const bool last = ll == left;
    bool short_ = ll > left || (!last && left - ll < 8);
    if constexpr (kMode == History::Separate) short_ = short_ || (!last && room - ll < 12);
    if (short_) {
      status = StatusInputExhausted;
      partialLiterals(ll);
      break;
    }
    copyLiterals(op, ip, ll, oend, iend);
    op += ll;
    ip += ll;
    if (ip == iend || op == oend) break;

    const std::uint32_t offset = static_cast<std::uint32_t>(ip[0]) | static_cast<std::uint32_t>(ip[1]) << 8;
    ip += 2;
    const std::uint8_t* match = op - offset;
    // Offset 0 names no earlier byte: the block is corrupt.
    if (offset == 0) return StatusGeneralFailure;
    if constexpr (kMode == History::None) {
      if (offset > static_cast<std::uint64_t>(op - pOut)) return StatusGeneralFailure;
    } else if constexpr (kMode == History::Prefix) {
      if (offset > static_cast<std::uint64_t>(op - pOut) + static_cast<std::uint64_t>(dictSize))
        return StatusGeneralFailure;
    } else {
      if (offset > static_cast<std::uint64_t>(op - pBase)) return StatusGeneralFailure;
    }
    std::uint64_t ml = (token & 15) + 4;
    if ((token & 15) == 15 && !readExtension(ip, iend, ml)) {
      status = StatusInputExhausted;
      break;
    }
    if (ml >= (std::uint64_t{1} << 31)) return StatusBadSize;
    const std::uint64_t mroom = static_cast<std::uint64_t>(oend - op);
    if (ml > mroom) {
      status = StatusOutputFull;
      if constexpr (kMode != History::Separate) {
        copyForward(op, match, mroom, oend);
        op += mroom;
      }
      break;
    }
    if constexpr (kMode == History::Separate) {
      const std::uint8_t* const dictEnd = pBase + dictSize;
      if (match < dictEnd) {
        const std::uint64_t inDict = static_cast<std::uint64_t>(dictEnd - match);
        const std::uint64_t first = ml < inDict ? ml : inDict;
        // The dictionary is a buffer of its own: no overlap with the output.
        std::memcpy(op, pDict + (match - pBase), first);
        op += first;
        ml -= first;
        match = dictEnd;
      }
    }
    copyForward(op, match, ml, oend);
    op += ml;
  }
  *pSrcLen = static_cast<std::int32_t>(ip - pSrc);
  *pDstLen = static_cast<std::int32_t>(op - pOut);
  return status;
}

}  // namespace

StatusCode ownsDecodeLZ4_8u(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pOut,
                            std::int32_t* pDstLen) {
  return decodeBlock<History::None>(pSrc, pSrcLen, pOut, pOut, pDstLen, nullptr, 0);
}

StatusCode ownsDecodeLZ4WithPrefix_8u(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pOut,
                                      std::int32_t* pDstLen, std::int32_t prefixSize) {
  return decodeBlock<History::Prefix>(pSrc, pSrcLen, pOut, pOut, pDstLen, nullptr, prefixSize);
}

StatusCode ownsDecodeLZ4SepDict_8u(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pDst,
                                   std::int32_t dstIdx, std::int32_t* pDstLen, const std::uint8_t* pDict,
                                   std::int32_t dictSize) {
  return decodeBlock<History::Separate>(pSrc, pSrcLen, pDst, pDst + dstIdx, pDstLen, pDict, dictSize);
}

}  // namespace ovk::lz4
