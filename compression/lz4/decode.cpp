// LZ4 block decoders. One loop serves the three history models; they differ
// in the output-room rules of literal runs and matches, in how far back a
// match may reach and in where match bytes are read from.
#include <cstring>

#include "compression/lz4/lz4.h"

namespace ovk::lz4 {
namespace {

using dc::load16;

enum class History { None, Prefix, Separate };

// Forward copy with the byte-at-a-time result of the format: a distance
// below 16 first writes one period of at least 16 bytes, after which 16-byte
// blocks never overlap their source. Blocks may run past n up to dLimit.
inline void copyForward(std::uint8_t* d, const std::uint8_t* s, std::uint64_t n, const std::uint8_t* dLimit) {
  if (s >= d) {
    std::memmove(d, s, n);
    return;
  }
  std::uint64_t dist = static_cast<std::uint64_t>(d - s);
  if (dist < 16) {
    const std::uint64_t period = dist * ((15 + dist) / dist);
    const std::uint64_t head = n < period ? n : period;
    for (std::uint64_t i = 0; i < head; ++i) d[i] = s[i];
    d += head;
    n -= head;
    s = d - period;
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

// Input and output room below which the short-sequence path is not taken.
constexpr std::ptrdiff_t kFastIn = 32, kFastOut = 64;

template <History kMode>
StatusCode decodeBlock(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pBase, std::uint8_t* pOut,
                       std::int32_t* pDstLen, const std::uint8_t* pDict, std::int32_t dictSize) {
  const std::uint8_t* ip = pSrc;
  const std::uint8_t* const iend = pSrc + *pSrcLen;
  std::uint8_t* op = pOut;
  std::uint8_t* const oend = pOut + *pDstLen;
  StatusCode status = *pSrcLen == 1 ? StatusInputExhausted : StatusOk;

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
    // A sequence of at most 14 literals and a match of at most 18 bytes from
    // at least 8 back, with room to spare on both sides, takes one 16-byte
    // literal copy and three 8-byte match copies (the bytes past the match
    // are overwritten later). Any other sequence, and a bad offset, goes the
    // general way from the token, which gives it the same result and
    // status.
    if (iend - ip >= kFastIn && oend - op >= kFastOut) {
      const std::uint8_t token = ip[0];
      const std::uint64_t ll = token >> 4, mc = token & 15;
      if (ll < 15 && mc < 15) {
        const std::uint8_t* const lit = ip + 1;
        const std::uint32_t offset = load16(lit + ll);
        std::uint8_t* const mop = op + ll;
        bool fits = offset >= 8;
        if constexpr (kMode == History::None) {
          fits = fits && offset <= static_cast<std::uint64_t>(mop - pOut);
        } else if constexpr (kMode == History::Prefix) {
          fits = fits && offset <= static_cast<std::uint64_t>(mop - pOut) + static_cast<std::uint64_t>(dictSize);
        } else {
          // From the output side of the dictionary's end only.
          fits = fits && mop - pBase >= dictSize &&
                 offset <= static_cast<std::uint64_t>(mop - pBase) - static_cast<std::uint64_t>(dictSize);
        }
        if (__builtin_expect(fits, 1)) {
          std::memcpy(op, lit, 16);
          const std::uint8_t* const match = mop - offset;
          // Each 8-byte copy reads bytes written before it.
          std::memcpy(mop, match, 8);
          std::memcpy(mop + 8, match + 8, 8);
          std::memcpy(mop + 16, match + 16, 8);
          op = mop + mc + 4;
          ip = lit + ll + 2;
          continue;
        }
      }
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
