// LZO1X streams: the decoders (checked, and fast for trusted streams), the
// hash encoder of the standard methods and the block encoder of the fast one.
// Kernels check no arguments; exports.cpp does.
#ifndef OVK_COMPRESSION_LZO_LZO_H
#define OVK_COMPRESSION_LZO_LZO_H

#include <nmmintrin.h>

#include <cstdint>
#include <cstring>

#include "compression/frame/bytes.h"
#include "ovkdc.h"

namespace ovk::lzo {

// Encoder record in caller memory (no alignment requirement: the table is
// read and written through byte copies). The hash encoder keeps input
// positions in the 32768 words, the block encoder offsets in the first 16384
// halfwords.
constexpr std::uint32_t kStateSize = 131104;
constexpr std::uint32_t kTableOffset = 32;
constexpr std::uint32_t kSelectorStandard = 0;
constexpr std::uint32_t kSelectorFast = 2;

using dc::load32;
using dc::load64;
// One CRC-32C step over the little-endian word at p.
inline std::uint32_t hash4(const std::uint8_t* p) { return _mm_crc32_u32(0, load32(p)); }

// Plain stream decoders over [pSrc, pSrc + srcLen) into a capacity of *pDstLen
// bytes. The checked one reports StatusCorruptLzoInput for any malformed
// stream; the fast one reports nothing and stops at the first fault, so it
// too stays inside both buffers.
StatusCode ownDecodeLZO1XSafe(const std::uint8_t* pSrc, std::uint32_t srcLen, std::uint8_t* pDst,
                              std::uint32_t* pDstLen);
StatusCode ownDecodeLZO1X(const std::uint8_t* pSrc, std::uint32_t srcLen, std::uint8_t* pDst, std::uint32_t* pDstLen);

// Output cursor of the encoders. With kChecked every write is tested against
// the end first; without, the caller has proved the bound.
template <bool kChecked>
struct OutCursor {
  std::uint8_t* op;
  std::uint8_t* end;
  bool room(std::size_t n) const {
    if constexpr (kChecked) return static_cast<std::size_t>(end - op) >= n;
    return true;
  }
};

// Instruction writers shared by both encoders. Each returns false, writing
// nothing, when the instruction does not fit. `mark` is the byte of the last
// match that takes a trailing count of 1 to 3 (null before the first match).
template <bool kChecked>
bool putExtension(OutCursor<kChecked>& o, std::uint64_t v) {
  const std::uint64_t zeros = (v - 1) / 255;
  if (!o.room(zeros + 1)) return false;
  std::memset(o.op, 0, zeros);
  o.op += zeros;
  *o.op++ = static_cast<std::uint8_t>(v - 255 * zeros);
  return true;
}

inline std::uint64_t extensionBytes(std::uint64_t v) { return (v - 1) / 255 + 1; }

// Literal run of n >= 1 bytes in front of a match (never the first-run form).
// With kSpill the caller guarantees that 7 source bytes follow the run and
// that more than 7 output bytes are written after it: a run of up to 8 bytes
// is then one 8-byte move whose excess the following output overwrites.
template <bool kChecked, bool kSpill = false>
[[gnu::always_inline]] inline bool putLiterals(OutCursor<kChecked>& o, std::uint8_t* mark, const std::uint8_t* lit, std::uint64_t n) {
  if (n <= 3 && mark != nullptr) {
    if (!o.room(n)) return false;
    *mark |= static_cast<std::uint8_t>(n);
  } else if (n <= 18) {
    if (!o.room(n + 1)) return false;
    *o.op++ = static_cast<std::uint8_t>(n - 3);
  } else {
    if (!o.room(1 + extensionBytes(n - 18) + n)) return false;
    *o.op++ = 0;
    putExtension(o, n - 18);
  }
  if (kSpill && n <= 8) {
    std::memcpy(o.op, lit, 8);
  } else if (n >= 4 && n <= 16) {
    // Exactly n bytes in two overlapping moves, in place of a call.
    if (n >= 8) {
      const std::uint64_t head = load64(lit), tail = load64(lit + n - 8);
      std::memcpy(o.op, &head, 8);
      std::memcpy(o.op + n - 8, &tail, 8);
    } else {
      const std::uint32_t head = load32(lit), tail = load32(lit + n - 4);
      std::memcpy(o.op, &head, 4);
      std::memcpy(o.op + n - 4, &tail, 4);
    }
  } else {
    std::memcpy(o.op, lit, n);
  }
  o.op += n;
  return true;
}

// Match of length len >= 4 at distance 1..49151; sets mark to the byte that
// takes the next run's trailing count.
template <bool kChecked>
[[gnu::always_inline]] inline bool putMatch(OutCursor<kChecked>& o, std::uint8_t*& mark, std::uint64_t len, std::uint32_t dist) {
  if (len <= 8 && dist <= 2048) {
    if (!o.room(2)) return false;
    const std::uint32_t d = dist - 1;
    mark = o.op;
    o.op[0] = static_cast<std::uint8_t>(((len - 1) << 5) | ((d & 7) << 2));
    o.op[1] = static_cast<std::uint8_t>(d >> 3);
    o.op += 2;
    return true;
  }
  std::uint32_t dfield;
  std::uint8_t code;
  std::uint64_t ext = 0;
  if (dist <= 16384) {
    dfield = (dist - 1) << 2;
    if (len <= 33) {
      code = static_cast<std::uint8_t>(32 | (len - 2));
    } else {
      code = 32;
      ext = len - 33;
    }
  } else {
    const std::uint32_t e = dist - 16384;
    dfield = (e & 0x3FFF) << 2;
    const std::uint8_t hi = static_cast<std::uint8_t>(16 | ((e >> 11) & 8));
    if (len <= 9) {
      code = static_cast<std::uint8_t>(hi | (len - 2));
    } else {
      code = hi;
      ext = len - 9;
    }
  }
  if (!o.room(3 + (ext ? extensionBytes(ext) : 0))) return false;
  *o.op++ = code;
  if (ext) putExtension(o, ext);
  mark = o.op;
  o.op[0] = static_cast<std::uint8_t>(dfield);
  o.op[1] = static_cast<std::uint8_t>(dfield >> 8);
  o.op += 2;
  return true;
}

// Match phases: they leave in *ppSrcPos the start of the literals still
// pending and in *ppDstPos the end of the output; *pMark is the byte of the
// last match for a short trailing run. The standard phase returns StatusOk or
// StatusOutputFull; the block phase 0, or 1 when the output was full.
StatusCode ownEncodeLZO1X_opt(const std::uint8_t* pSrc, const std::uint8_t** ppSrcPos, std::uint8_t** ppDstPos,
                              std::uint8_t* pTable, std::uint32_t srcLen, std::uint32_t capacity,
                              std::uint8_t** pMark);
int ownEncodeLZO1X1_opt(const std::uint8_t* pSrc, const std::uint8_t** ppSrcPos, std::uint8_t** ppDstPos,
                        std::uint8_t* pTable, std::uint32_t srcLen, std::uint32_t capacity, std::uint8_t** pMark);

}  // namespace ovk::lzo

#endif  // OVK_COMPRESSION_LZO_LZO_H
