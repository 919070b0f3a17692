// Pieces the fast LZ4 encoders share: the position table in its two entry
// widths, length fields, match lengths and the sequence writer.
#ifndef OVK_COMPRESSION_LZ4_SEQUENCE_H
#define OVK_COMPRESSION_LZ4_SEQUENCE_H

#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "compression/lz4/lz4.h"

namespace ovk::lz4 {

// Table entries: uint16 positions for short sources, int32 ones otherwise.
// Entries hold positions from the position base, `base` bytes before the
// source; the encoder works with offsets from the source.
template <class Entry>
struct Table {
  std::uint8_t* mem;
  std::int32_t base = 0;
  // The stored position, from the position base.
  std::int32_t entry(std::uint32_t h) const {
    Entry e;
    std::memcpy(&e, mem + h * sizeof(Entry), sizeof(Entry));
    return static_cast<std::int32_t>(e);
  }
  std::int32_t get(std::uint32_t h) const { return entry(h) - base; }
  void put(std::uint32_t h, std::int32_t pos) const {
    const Entry e = static_cast<Entry>(pos + base);
    std::memcpy(mem + h * sizeof(Entry), &e, sizeof(Entry));
  }
};

inline std::uint8_t* writeLen(std::uint8_t* op, std::int64_t len) {
  len -= 15;
  while (len >= 255) {
    *op++ = 255;
    len -= 255;
  }
  *op++ = static_cast<std::uint8_t>(len);
  return op;
}

// Equal leading bytes of a and b: the first 32 always, then up to limit.
// The first 16 bytes as two 64-bit differences: matches shorter than 16 end
// on one branch, well predicted whether they are shorter than eight bytes or
// not, and their length comes from trailing-zero counts (64 for a zero
// word) and a select, without the vector-to-integer move of a byte mask
// on the encoder's dependency chain.
inline std::int32_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::int32_t limit) {
  const std::uint64_t x0 = load64(a) ^ load64(b), x1 = load64(a + 8) ^ load64(b + 8);
  if ((x0 | x1) != 0) {
    const std::uint64_t bits = x0 != 0 ? _tzcnt_u64(x0) : 64 + _tzcnt_u64(x1);
    return static_cast<std::int32_t>(bits >> 3);
  }
  auto diff32 = [](const std::uint8_t* p, const std::uint8_t* q) {
    const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
    return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(va, vb)));
  };
  std::uint32_t m = diff32(a, b);
  if (m != 0) return static_cast<std::int32_t>(__builtin_ctz(m));
  std::int32_t i = 32;
  while (i + 32 <= limit) {
    m = diff32(a + i, b + i);
    if (m != 0) return i + static_cast<std::int32_t>(__builtin_ctz(m));
    i += 32;
  }
  while (i < limit && a[i] == b[i]) ++i;
  return i;
}

// The same for a and b whose first four bytes are known equal: the next
// eight end almost every match, on one branch that predicts well, and the
// length is one trailing-zero count away from the loads.
inline std::int32_t acceptedLength(const std::uint8_t* a, const std::uint8_t* b, std::int32_t limit) {
  const std::uint64_t x = load64(a + 4) ^ load64(b + 4);
  if (x != 0) [[likely]]
    return 4 + static_cast<std::int32_t>(_tzcnt_u64(x) >> 3);
  return matchLength(a, b, limit);
}

// Literals of a sequence with a match, in 8-byte words: the bytes past the
// run land where the offset and the rest of the block follow.
inline void copyWords(std::uint8_t* d, const std::uint8_t* s, std::int32_t n) {
  std::int32_t i = 0;
  do {
    std::memcpy(d + i, s + i, 8);
    i += 8;
  } while (i < n);
}

// A sequence at the anchor ip with no literals and a match of 4 + m bytes
// (m < 8): the token is the length code alone, and the 8-byte literal copy
// of the empty run lands under the offset. Returns the new output end.
inline std::uint8_t* shortMatchAtAnchor(std::uint8_t* op, const std::uint8_t* ip, std::uint32_t m, std::uint32_t off) {
  op[0] = static_cast<std::uint8_t>(m);
  std::memcpy(op + 1, ip, 8);
  op[1] = static_cast<std::uint8_t>(off);
  op[2] = static_cast<std::uint8_t>(off >> 8);
  return op + 3;
}

// Length-extension bytes of a length field value v.
inline std::int64_t extc(std::int64_t v) { return v < 15 ? 0 : v < 270 ? 1 : 1 + (v - 15) / 255; }

// Sequences written from dst: literals from the anchor, then a match.
struct Sequences {
  const std::uint8_t* src;
  std::uint8_t* op;
  std::uint8_t* dst;
  std::int32_t anchor = 0;
  Sequences(const std::uint8_t* s, std::uint8_t* d) : src(s), op(d), dst(d) {}

  // Returns the literal length.
  std::int32_t emit(std::int32_t p, std::int32_t c, std::int32_t ml) {
    const std::int32_t ll = p - anchor;
    *op++ = static_cast<std::uint8_t>((ll < 15 ? ll : 15) << 4 | (ml < 19 ? ml - 4 : 15));
    if (ll >= 15) op = writeLen(op, ll);
    copyWords(op, src + anchor, ll);
    op += ll;
    const std::uint32_t off = static_cast<std::uint32_t>(p - c);
    *op++ = static_cast<std::uint8_t>(off);
    *op++ = static_cast<std::uint8_t>(off >> 8);
    if (ml >= 19) op = writeLen(op, ml - 4);
    anchor = p + ml;
    return ll;
  }
  // The last, literal-only sequence of n bytes from the anchor.
  void lastRun(std::int64_t n) {
    *op++ = static_cast<std::uint8_t>((n < 15 ? n : 15) << 4);
    if (n >= 15) op = writeLen(op, n);
    std::memcpy(op, src + anchor, static_cast<std::size_t>(n));
    op += n;
  }
  // Ends the block with everything left; returns its size.
  std::int32_t last(std::int32_t srcLen) {
    lastRun(srcLen - anchor);
    return static_cast<std::int32_t>(op - dst);
  }
};

}  // namespace ovk::lz4

#endif  // OVK_COMPRESSION_LZ4_SEQUENCE_H
