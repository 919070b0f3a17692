// LZO1X stream decoders. One body serves both: the checked decoder turns
// every fault into StatusCorruptLzoInput, the fast one stops at the fault
// with what it has decoded. Both test each length and distance against the
// input, the output start and the capacity, so neither leaves its buffers.
#include <cstring>

#include "compression/lzo/lzo.h"

namespace ovk::lzo {
namespace {

enum class Follow { AfterMatch0, AfterTrailing, AfterRun };

// Forward copy of len bytes from dist bytes back, giving the front-to-back
// result when dist < len. wide: at least 16 bytes of room follow the match.
inline void copyMatch(std::uint8_t* op, std::size_t dist, std::size_t len, bool wide) {
  const std::uint8_t* m = op - dist;
  if (wide && dist >= 16) {
    for (std::size_t i = 0; i < len; i += 16) std::memcpy(op + i, m + i, 16);
    return;
  }
  if (wide && dist >= 8) {
    for (std::size_t i = 0; i < len; i += 8) std::memcpy(op + i, m + i, 8);
    return;
  }
  if (wide && len > 16) {
    // Short period: write one multiple of it of at least 8 bytes, then
    // copy 8 bytes at a time from that many bytes back.
    std::size_t d2 = dist;
    while (d2 < 8) d2 += dist;
    for (std::size_t i = 0; i < d2; ++i) op[i] = m[i];
    for (std::size_t i = d2; i < len; i += 8) std::memcpy(op + i, op + i - d2, 8);
    return;
  }
  for (std::size_t i = 0; i < len; ++i) op[i] = m[i];
}

template <bool kChecked>
StatusCode decodeBody(const std::uint8_t* src, std::uint32_t srcLen, std::uint8_t* dst, std::uint32_t* pDstLen) {
  const std::uint8_t* ip = src;
  const std::uint8_t* const ie = src + srcLen;
  std::uint8_t* op = dst;
  std::uint8_t* const oe = dst + *pDstLen;
  // A fault: the checked decoder reports it, the fast one ends there.
  auto fault = [&]() -> StatusCode {
    if constexpr (kChecked) return StatusCorruptLzoInput;
    *pDstLen = static_cast<std::uint32_t>(op - dst);
    return StatusOk;
  };
  auto done = [&]() -> StatusCode {
    *pDstLen = static_cast<std::uint32_t>(op - dst);
    return StatusOk;
  };
  // Extended count after a zero field: 255 for each zero byte, then the
  // first nonzero byte. False when the input ends first.
  auto extension = [&](std::uint64_t& v) -> bool {
    const std::uint8_t* z = ip;
    while (z < ie && *z == 0) ++z;
    if (z >= ie) return false;
    v = 255 * static_cast<std::uint64_t>(z - ip) + *z;
    ip = z + 1;
    return true;
  };
  auto copyLiterals = [&](std::uint64_t n) -> bool {
    if (n > static_cast<std::uint64_t>(ie - ip) || n > static_cast<std::uint64_t>(oe - op)) return false;
    if (static_cast<std::uint64_t>(ie - ip) >= n + 16 && static_cast<std::uint64_t>(oe - op) >= n + 16) {
      for (std::uint64_t i = 0; i < n; i += 16) std::memcpy(op + i, ip + i, 16);
    } else {
      std::memcpy(op, ip, n);
    }
    ip += n;
    op += n;
    return true;
  };

  if (srcLen == 0) return done();
  if constexpr (!kChecked) {
    if (*pDstLen == 0) return done();
  }
  for (;;) {  // one stream
    Follow st = Follow::AfterMatch0;
    const std::uint8_t b = *ip;
    if (b >= 18) {
      ++ip;
      const std::uint64_t n = b - 17u;
      if (!copyLiterals(n)) return fault();
      // The byte after a first run of 1 to 3 reads as after trailing
      // literals, after a longer run as after a literal run.
      st = n < 4 ? Follow::AfterTrailing : Follow::AfterRun;
      if (ip == ie) return fault();
      if (ie - ip == 1) return done();
    }
    // A first byte of 16 or 17 is no literal run: it is read as the first
    // instruction (a far match or the end marker); 0 to 15 as a literal run.
    for (;;) {
      if (ip >= ie) return fault();
      if constexpr (!kChecked) {
        if (op > oe) return done();
      }
      const std::uint32_t t = *ip++;
      std::uint64_t len;
      std::size_t dist;
      std::uint32_t trailing;
      if (t >= 16 && ip == ie) return done();
      if (t >= 64) {
        const std::uint32_t h = *ip++;
        len = (t >> 5) + 1;
        dist = ((t >> 2) & 7) + 8 * h + 1;
        trailing = t & 3;
      } else if (t >= 32) {
        len = (t & 31) + 2;
        if ((t & 31) == 0) {
          std::uint64_t e;
          if (!extension(e)) return fault();
          len = 33 + e;
        }
        if (ie - ip < 2) return fault();
        const std::uint32_t d = ip[0] | (static_cast<std::uint32_t>(ip[1]) << 8);
        ip += 2;
        dist = (d >> 2) + 1;
        trailing = d & 3;
      } else if (t >= 16) {
        len = (t & 7) + 2;
        const bool extended = (t & 7) == 0;
        if (extended) {
          std::uint64_t e;
          if (!extension(e)) return fault();
          len = 9 + e;
        }
        if (ie - ip < 2) return fault();
        const std::uint32_t d = ip[0] | (static_cast<std::uint32_t>(ip[1]) << 8);
        ip += 2;
        const std::uint32_t v = ((t & 8) << 11) + (d >> 2);
        if (!extended && v == 0) {
          break;
        }
        dist = 16384 + static_cast<std::size_t>(v);
        trailing = d & 3;
      } else if (st == Follow::AfterMatch0) {
        std::uint64_t n = t + 3;
        if (t == 0) {
          std::uint64_t e;
          if (!extension(e)) return fault();
          n = 18 + e;
        }
        if (!copyLiterals(n)) return fault();
        st = Follow::AfterRun;
        continue;
      } else {
        if (ip >= ie) return fault();
        const std::uint32_t h = *ip++;
        if (st == Follow::AfterTrailing) {
          len = 2;
          dist = (t >> 2) + 4 * h + 1;
        } else {
          len = 3;
          dist = (t >> 2) + 4 * h + 2049;
        }
        trailing = t & 3;
      }
      if (dist > static_cast<std::size_t>(op - dst) || len > static_cast<std::uint64_t>(oe - op)) return fault();
      copyMatch(op, dist, static_cast<std::size_t>(len), static_cast<std::uint64_t>(oe - op) >= len + 16);
      op += len;
      if (trailing != 0) {
        if (!copyLiterals(trailing)) return fault();
        st = Follow::AfterTrailing;
      } else {
        st = Follow::AfterMatch0;
      }
    }
    // End marker: more input starts a concatenated stream.
    if (ip == ie) return done();
    if constexpr (!kChecked) {
      if (op >= oe) return done();
      if (ie - ip == 2 && ip[0] == 0 && ip[1] == 0) return done();
    }
  }
}

}  // namespace

StatusCode ownDecodeLZO1XSafe(const std::uint8_t* pSrc, std::uint32_t srcLen, std::uint8_t* pDst,
                              std::uint32_t* pDstLen) {
  return decodeBody<true>(pSrc, srcLen, pDst, pDstLen);
}

StatusCode ownDecodeLZO1X(const std::uint8_t* pSrc, std::uint32_t srcLen, std::uint8_t* pDst,
                          std::uint32_t* pDstLen) {
  return decodeBody<false>(pSrc, srcLen, pDst, pDstLen);
}

}  // namespace ovk::lzo
