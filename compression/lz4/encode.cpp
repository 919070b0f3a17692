// Greedy LZ4 block encoder over a table of the newest position per hash: a
// first search with a fine step, then groups of three probes after short
// literal runs, and a growing step wherever the data does not compress.
#include <immintrin.h>

#include <cstring>

#include "compression/lz4/lz4.h"

namespace ovk::lz4 {
namespace {

// Table entries: uint16 positions for short sources, int32 ones otherwise.
template <class Entry>
struct Table {
  std::uint8_t* mem;
  std::int32_t get(std::uint32_t h) const {
    Entry e;
    std::memcpy(&e, mem + h * sizeof(Entry), sizeof(Entry));
    return static_cast<std::int32_t>(e);
  }
  void put(std::uint32_t h, std::int32_t pos) const {
    const Entry e = static_cast<Entry>(pos);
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
inline std::int32_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::int32_t limit) {
  const std::uint64_t x = load64(a) ^ load64(b);
  if (x != 0) return static_cast<std::int32_t>(__builtin_ctzll(x) >> 3);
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

// Literals of a sequence with a match, in 8-byte words: the bytes past the
// run land where the offset and the rest of the block follow.
inline void copyWords(std::uint8_t* d, const std::uint8_t* s, std::int32_t n) {
  std::int32_t i = 0;
  do {
    std::memcpy(d + i, s + i, 8);
    i += 8;
  } while (i < n);
}

// Length-extension bytes of a length field value v.
inline std::int64_t extc(std::int64_t v) { return v < 15 ? 0 : v < 270 ? 1 : 1 + (v - 15) / 255; }

// kChecked: the block must fit in `capacity` bytes; sequences that would
// pass the guard 8 bytes before the end are dropped (the first one's match
// may be shortened) and the last literal run is cut to what fits.
template <class Entry, bool kChecked>
EncodeResult encode(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::int32_t capacity,
                    std::uint8_t* mem) {
  constexpr bool kWide = sizeof(Entry) == 4;
  const Table<Entry> table{mem};
  const std::int32_t limit = srcLen - 44;
  std::uint8_t* op = dst;
  const std::int64_t guard = static_cast<std::int64_t>(capacity) - 8;  // as offsets from dst
  std::int32_t anchor = 0;

  // One probe: the candidate at p, or -1.
  auto probe = [&](std::int32_t p) {
    const std::uint32_t h = positionHash(src + p);
    const std::int32_t c = table.get(h);
    table.put(h, p);
    if (kWide && p - c > 65535) return -1;
    return load32(src + c) == load32(src + p) ? c : -1;
  };
  auto accepted = [&](std::int32_t p, std::int32_t c) {
    if (kWide && p - c > 65535) return false;
    return load32(src + c) == load32(src + p);
  };
  auto emit = [&](std::int32_t p, std::int32_t c, std::int32_t ml) {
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
  };

  // First sequence: fine steps, no backward extension.
  std::int32_t found = -1, p = 0;
  {
    constexpr std::int32_t kFine = kWide ? 63 : 16;
    constexpr std::int32_t kShift = kWide ? 6 : 4;
    for (p = 1; p <= kFine && p < limit; ++p)
      if ((found = probe(p)) >= 0) break;
    if (found < 0 && p == kFine + 1) {
      std::int32_t k = kFine + 1 - (kWide ? 0 : 1);
      for (p = kFine + 1; p < limit; p += k >> kShift, ++k)
        if ((found = probe(p)) >= 0) break;
    }
  }
  bool searching = found >= 0;
  std::int32_t llPrev = 0;
  if (searching) {
    std::int32_t ml = matchLength(src + p, src + found, srcLen - 5 - p);
    if (kChecked && (op - dst) + 1 + p / 255 + p > guard) {
      searching = false;
    } else if (kChecked) {
      // Everything up to the offset, then the match-length extension if it fits.
      std::uint8_t* const token = op;
      *op++ = static_cast<std::uint8_t>((p < 15 ? p : 15) << 4 | (ml < 19 ? ml - 4 : 15));
      if (p >= 15) op = writeLen(op, p);
      copyWords(op, src, p);
      op += p;
      std::uint8_t* const q = op;
      const std::uint32_t off = static_cast<std::uint32_t>(p - found);
      *op++ = static_cast<std::uint8_t>(off);
      *op++ = static_cast<std::uint8_t>(off >> 8);
      const std::int64_t x = (ml + 236) / 255;
      if ((q - dst) + x > guard) {
        const std::int64_t a = guard - ((q - dst) + 2);
        if (a >= -1) {
          ml = static_cast<std::int32_t>(255 * a + 528);
        } else {
          op = token;
          searching = false;
        }
      }
      if (searching) {
        if (ml >= 19) op = writeLen(op, ml - 4);
        anchor = p + ml;
        llPrev = p;
      }
    } else {
      llPrev = emit(p, found, ml);
    }
  }
  if (searching) {
    // Later sequences.
    for (;;) {
      const std::int32_t a = anchor;
      found = -1;
      std::int32_t q = a;
      bool ended = false;
      if (llPrev <= 63) {
        for (std::int32_t j = 0; j < 16; ++j) {
          const std::int32_t g = a + 3 * j;
          if (g >= limit) {
            ended = true;
            break;
          }
          const std::uint32_t h0 = positionHash(src + g), h1 = positionHash(src + g + 1),
                              h2 = positionHash(src + g + 2);
          const std::int32_t c0 = table.get(h0), c1 = table.get(h1), c2 = table.get(h2);
          table.put(h0, g);
          table.put(h1, g + 1);
          table.put(h2, g + 2);
          if (accepted(g, c0)) {
            q = g, found = c0;
          } else if (accepted(g + 1, c1)) {
            q = g + 1, found = c1;
          } else if (accepted(g + 2, c2)) {
            q = g + 2, found = c2;
          }
          if (found >= 0) break;
        }
        if (found < 0 && !ended) q = a + 48;
      }
      if (found < 0 && !ended) {
        for (std::int32_t k = 128; q < limit; q += k >> 6, ++k)
          if ((found = probe(q)) >= 0) break;
      }
      if (found < 0) break;
      std::int32_t ml = matchLength(src + q, src + found, srcLen - 12 - q);
      while (q > anchor && found > 0 && src[q - 1] == src[found - 1]) --q, --found, ++ml;
      if (kChecked) {
        const std::int64_t ll = q - anchor;
        if ((op - dst) + ll + 3 + extc(ll) + extc(ml) >= guard) break;
      }
      llPrev = emit(q, found, ml);
    }
  }
  // Last, literal-only sequence: what is left, or as much as fits.
  std::int64_t n = srcLen - anchor;
  if (kChecked) {
    const std::int64_t room = capacity - (op - dst);
    if (n > room - 1) n = room - 1;
    while (1 + extc(n) + n > room) --n;
  }
  *op++ = static_cast<std::uint8_t>((n < 15 ? n : 15) << 4);
  if (n >= 15) op = writeLen(op, n);
  std::memcpy(op, src + anchor, static_cast<std::size_t>(n));
  op += n;
  return {static_cast<std::int32_t>(anchor + n), static_cast<std::int32_t>(op - dst)};
}

}  // namespace

std::int32_t ownEncodeLZ4(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::uint8_t* table) {
  return (srcLen >= kWideModeLen ? encode<std::int32_t, false>(src, srcLen, dst, 0, table)
                                 : encode<std::uint16_t, false>(src, srcLen, dst, 0, table))
      .written;
}

EncodeResult ownEncodeLZ4Safe(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::int32_t capacity,
                              std::uint8_t* table) {
  return srcLen >= kWideModeLen ? encode<std::int32_t, true>(src, srcLen, dst, capacity, table)
                                : encode<std::uint16_t, true>(src, srcLen, dst, capacity, table);
}

}  // namespace ovk::lz4
