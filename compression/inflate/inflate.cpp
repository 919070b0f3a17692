// Inflater of deflate block bodies: a resumable state machine over one symbol
// at a time, and a fast loop that decodes whole literals and matches from a
// 64-bit bit buffer while input and output room are plentiful, through
// one-word entries prepared from the block's tables once per call. One
// template serves the general two-level tables (and the fixed table) and the
// one-level tables; only the lookups differ.
#include <immintrin.h>

#include <cstring>
#include <type_traits>

#include "compression/frame/pattern.h"
#include "compression/inflate/inflate.h"
#include "compression/inflate/tables.h"

namespace ovk::inflate {
namespace {

constexpr std::uint16_t get16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint64_t mask64(std::uint32_t n) { return n >= 64 ? ~0ull : (1ull << n) - 1; }

// Least-significant-first bit reader. Bits above cnt in buf are either zero or
// the bits of the next input bytes (the fast refill loads ahead), so a lookup
// may look at them; they are cleared before the buffer is handed back.
struct BitReader {
  const std::uint8_t* src;
  std::int32_t len;
  std::uint64_t buf;
  std::uint32_t cnt;

  // Reads bytes one at a time until n bits are buffered or the input ends.
  void need(std::uint32_t n) {
    while (cnt < n && len > 0) {
      buf |= static_cast<std::uint64_t>(*src++) << cnt;
      cnt += 8;
      --len;
    }
  }
  void drop(std::uint32_t n) {
    buf >>= n;
    cnt -= n;
  }
  std::uint32_t take(std::uint32_t n) {
    const auto v = static_cast<std::uint32_t>(buf & mask64(n));
    drop(n);
    return v;
  }
  // After the fast loop: with 9 or more bits buffered, the whole unused bytes
  // go back to the input, at most `read` of them (the bytes the loop took).
  void unread(std::int32_t read) {
    if (cnt < 9) return;
    while (cnt >= 8 && read > 0) {
      cnt -= 8;
      --src;
      ++len;
      --read;
    }
  }
};

enum Kind : std::uint32_t { KindLiteral, KindLength, KindEnd, KindBad };

struct LitLookup {
  std::uint32_t n;  // bits the entry consumes
  Kind kind;
  std::uint32_t value;  // literal, or length - 3 (its base - 3 with extra bits)
  std::uint32_t extra;  // extra bits still to read
};
struct DistLookup {
  std::uint32_t n;
  bool bad;
  std::uint32_t value;  // distance, or its base with extra bits
  std::uint32_t extra;
};

inline std::uint32_t reverseLow(std::uint64_t bits, std::uint32_t k) {
  return kBitTables.tablofinv[bits & ((1u << k) - 1)] >> (5 - k);
}

constexpr LitLookup classifyLit(std::uint32_t info, std::uint32_t value) {
  const std::uint32_t n = info & 15;
  if (n == 0) return {0, KindBad, 0, 0};
  if (info & 0x80) return {n, KindLength, value, (info >> 4) & 7};
  const std::uint32_t cls = info & 0x70;
  if (cls == 0) return {n, KindLiteral, value, 0};
  return {n, cls == kClassEob ? KindEnd : KindBad, 0, 0};
}

// General two-level tables (dynamic blocks with long codes, and the fixed
// code). Sub-table indices are masked to their areas, so even a record whose
// tables were overwritten cannot make a lookup leave them.
struct GeneralLookup {
  const std::uint8_t* t;
  // Longest codes, for telling an unreached pattern from a short input.
  static constexpr std::uint32_t litPeek = 15;
  static constexpr std::uint32_t distPeek = 15;
  // Bits buffered before a lookup: 11 for the primary entry; for a link,
  // one more than the code's length.
  static constexpr std::uint32_t litFirst = 11;
  static constexpr std::uint32_t distFirst = 11;
  std::uint32_t litLink(std::uint64_t b) const {
    const std::uint32_t n = t[kLitInfo + (b & 1023)] & 15u;
    return n > 10 ? n + 1 : 0;
  }
  std::uint32_t distLink(std::uint64_t b) const {
    const std::uint32_t n = t[kDistInfo + (b & 1023)] & 15u;
    return n > 10 ? n + 1 : 0;
  }
  // Fast loop: entered with 16 input bytes and 1 byte of room, runs while 8
  // input bytes remain and refills with 8-byte loads.
  static constexpr std::int32_t fastInEntry = 16, fastRoomEntry = 1;
  static constexpr std::int32_t fastInMin = 8, fastRoomMin = 1;
  // The refill follows each symbol (and the entry), so the test of the
  // thresholds sees the input left after it.
  static constexpr bool fastRefillAfter = true;

  LitLookup lit(std::uint64_t b) const {
    const std::uint32_t idx = static_cast<std::uint32_t>(b & 1023);
    std::uint32_t info = t[kLitInfo + idx];
    std::uint32_t value = t[kLitValue + idx];
    const std::uint32_t n = info & 15;
    if (n > 10) {
      const std::uint32_t i = (2 * value + reverseLow(b >> 10, n - 10)) & 511;
      info = t[kLitInfo2 + i];
      value = t[kLitValue2 + i];
    }
    return classifyLit(info, value);
  }
  DistLookup dist(std::uint64_t b) const {
    const std::uint32_t idx = static_cast<std::uint32_t>(b & 1023);
    std::uint32_t info = t[kDistInfo + idx];
    std::uint32_t value = get16(t + kDistValue + 2 * idx);
    std::uint32_t n = info & 15;
    if (n > 10) {
      const std::uint32_t i = (value + reverseLow(b >> 10, n - 10)) & 255;
      info = t[kDistInfo2 + i];
      value = get16(t + kDistValue2 + 2 * i);
      n = info & 15;
    }
    return {n, n == 0 || info > 0xDF, value, info >> 4};
  }
};

// One-level tables: one lookup of maxLitLen (maxDistLen) bits per symbol.
struct ShortLookup {
  const std::uint8_t* lits;
  const std::uint8_t* distInfo;
  const std::uint8_t* distBase;
  std::uint32_t litMask, distMask;
  std::uint32_t litPeek, distPeek;
  // More than maxLitLen bits before a literal/length lookup, 11 before a
  // distance lookup; no links.
  std::uint32_t litFirst;
  static constexpr std::uint32_t distFirst = 11;
  static std::uint32_t litLink(std::uint64_t) { return 0; }
  static std::uint32_t distLink(std::uint64_t) { return 0; }
  // Fast loop: runs while 7 input bytes and 9 bytes of room remain at a
  // symbol boundary; byte-by-byte refills below 32 input bytes.
  static constexpr std::int32_t fastInEntry = 7, fastRoomEntry = 9;
  static constexpr std::int32_t fastInMin = 7, fastRoomMin = 9;
  // The thresholds are tested at the symbol boundary, before its refill.
  static constexpr bool fastRefillAfter = false;

  LitLookup lit(std::uint64_t b) const {
    const std::uint32_t e = get16(lits + 2 * (b & litMask));
    const std::uint32_t info = e & 0xFF;
    if ((info & 0xF0) == 0xF0 && (info & 15) != 0) return {info & 15, KindEnd, 0, 0};
    return classifyLit(info, e >> 8);
  }
  DistLookup dist(std::uint64_t b) const {
    const std::uint32_t i = static_cast<std::uint32_t>(b & distMask);
    const std::uint32_t info = distInfo[i];
    const std::uint32_t n = info & 15;
    return {n, n == 0 || info > 0xDF, get16(distBase + 2 * i), info >> 4};
  }
};

// Destination and history. h, the history in front of the write position, is
// dstIdx plus what this call wrote; beyond it lies the caller's ring.
struct Output {
  std::uint8_t* p;
  std::int32_t room;
  const std::uint8_t* start;
  std::uint64_t dstIdx;
  const std::uint8_t* window;
  std::uint32_t windowSize;
  std::uint32_t winIdx;

  std::uint64_t history() const { return dstIdx + static_cast<std::uint64_t>(p - start); }
  bool distanceOk(std::uint32_t d) const {
    const std::uint64_t h = history();
    if (d == 0) return false;
    if (d <= h) return true;
    return window != nullptr && d - h <= windowSize;
  }

  // Copies n bytes of a match at distance d (checked, n <= room).
  void copy(std::uint32_t d, std::uint32_t n) {
    const std::uint64_t h = history();
    if (d > h) {
      // The first d - h bytes come from the ring, whose newest byte is at
      // winIdx - 1; the span may wrap from the ring's end to its start.
      const std::uint32_t j = static_cast<std::uint32_t>(d - h);
      const std::uint32_t c = j < n ? j : n;
      const std::uint32_t s = j <= winIdx ? winIdx - j : windowSize - (j - winIdx);
      const std::uint32_t first = c < windowSize - s ? c : windowSize - s;
      std::memcpy(p, window + s, first);
      std::memcpy(p + first, window, c - first);
      p += c;
      room -= static_cast<std::int32_t>(c);
      n -= c;
      if (n == 0) return;
    }
    copyFromOutput(d, n);
  }

  void copyFromOutput(std::uint32_t d, std::uint32_t n) {
    std::uint8_t* q = p;
    const std::uint8_t* from = q - d;
    p += n;
    room -= static_cast<std::int32_t>(n);
    if (room >= 16) {
      // Room for the overshoot of whole-block stores.
      std::uint8_t* const e = q + n;
      if (d >= 16) {
        do {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(q), _mm_loadu_si128(reinterpret_cast<const __m128i*>(q - d)));
          q += 16;
        } while (q < e);
        return;
      }
      if (d == 1) {
        std::memset(q, q[-1], n);
        return;
      }
      // A period below 8 is widened to a multiple of itself of at least 8,
      // after which 8-byte moves never read bytes not yet written.
      std::uint32_t stride = d;
      while (stride < 8) stride += d;
      std::uint32_t i = 0;
      if (stride != d) {
        for (; i < stride && i < n; ++i) q[i] = from[i];
      }
      for (; i < n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, q + i - stride, 8);
        std::memcpy(q + i, &w, 8);
      }
      return;
    }
    if (d >= n) {
      std::memcpy(q, from, n);
      return;
    }
    for (std::uint32_t i = 0; i < n; ++i) q[i] = from[i];
  }
};

enum FastExit { FastExhausted, FastEnd, FastBad, FastCopy };

// Entries of the fast loop, one 32-bit word giving the next action. Bits
// 0-5 are the bits the entry takes (a shift by the whole word uses just
// these). Literal (bit 31): bits 8-15 the literal; when the following code is
// a literal within the same lookup bits, bits 16-23 hold it too and the
// entry takes both codes; bits 24-25 the literals written (1 or 2), bits
// 26-29 the bits of the first code alone. Otherwise bits 8-11 are the bits of
// the code alone; length: bits 16-24 the length (or its base) and
// bits 0-5 the code with its extra bits; bit 30 the end of block, bit 29 an
// invalid symbol, bit 28 a link to a sub-table (resolved through the lookup
// itself). Distance: bits 16-31 the distance or its base; bit 7 an invalid
// code or a link.
constexpr std::uint32_t kFastLiteral = 1u << 31, kFastEnd = 1u << 30, kFastBad = 1u << 29, kFastLink = 1u << 28;
constexpr std::uint32_t kFastDistSlow = 1u << 7;

constexpr std::uint32_t fastLitEntry(const LitLookup& e) {
  switch (e.kind) {
    case KindLiteral: return kFastLiteral | e.n << 26 | 1u << 24 | e.value << 8 | e.n;
    case KindLength: return (e.value + 3) << 16 | e.n << 8 | (e.n + e.extra);
    case KindEnd: return kFastEnd | e.n << 8 | e.n;
    default: return kFastBad;
  }
}
constexpr std::uint32_t fastDistEntry(const DistLookup& d) {
  return d.bad ? kFastDistSlow : d.value << 16 | d.n << 8 | (d.n + d.extra);
}
constexpr std::uint32_t firstCodeBits(std::uint32_t e) { return (e >> 26) & 15; }

// The primary entries of a block in the fast format; built once per call
// where the call has input and room enough to repay it.
//
// The inner loop looks up 64-bit words by the next kMatchBits stream bits
// instead (match): the entry of the literal/length code there (literal pairs
// within those bits) or, where a length code with no extra bits left to read
// and the distance code after it both lie within them, the whole match with
// kFastMatch set: bits 0-7 all its bits including the distance extra bits,
// bits 8-15 the bits before those, bits 16-24 the length, bits 32-47 the
// distance or its base.
constexpr std::uint32_t kMatchBits = 11;
constexpr std::uint64_t kFastMatch = 1u << 27;
struct FastTable {
  std::uint32_t lit[2048];
  std::uint32_t dist[1024];
  std::uint64_t match[1u << kMatchBits];
  // Whether match holds the inner loop's words; else it reads lit.
  bool matchWords;
};
constexpr std::int32_t kFastTableMinIn = 512, kFastTableMinRoom = 2048;

// Pairs of literals: entry i takes the literal that the bits above its code
// decode to when that code lies within the `bits` looked up.
constexpr void pairLiterals(FastTable& f, std::uint32_t bits) {
  for (std::uint32_t i = 0; i < (1u << bits); ++i) {
    const std::uint32_t e = f.lit[i];
    if (!(e & kFastLiteral)) continue;
    const std::uint32_t n1 = firstCodeBits(e);
    // Entries below i may be pairs already: their first literal is the one.
    const std::uint32_t e2 = f.lit[i >> n1];
    const std::uint32_t n2 = firstCodeBits(e2);
    if ((e2 & kFastLiteral) && n1 + n2 <= bits) {
      f.lit[i] = (e & ~(63u | 3u << 24)) | ((e2 >> 8) & 0xFF) << 16 | 2u << 24 | (n1 + n2);
    }
  }
}

// The fast-loop entry of a table entry as a function of its info byte x:
// add[x] + value * mul[x] (the value's field, or nothing). General tables
// link codes above 10 bits; one-level tables take end of block as 0xF0 plus
// the code length.
struct EntryRecipes {
  std::uint32_t litAdd[2][256], litMul[2][256];
  std::uint32_t distAdd[2][256], distMul[2][256];
};
constexpr EntryRecipes makeEntryRecipes() {
  EntryRecipes r{};
  for (int general = 0; general < 2; ++general) {
    for (std::uint32_t x = 0; x < 256; ++x) {
      const std::uint32_t n = x & 15;
      LitLookup l = classifyLit(x, 0);
      if (!general && (x & 0xF0) == 0xF0 && n != 0) l = {n, KindEnd, 0, 0};
      std::uint32_t add = fastLitEntry(l), mul = 0;
      if (l.kind == KindLiteral) mul = 1u << 8;
      if (l.kind == KindLength) mul = 1u << 16;
      if (general && n > 10) add = kFastLink, mul = 0;
      r.litAdd[general][x] = add;
      r.litMul[general][x] = mul;
      const bool bad = n == 0 || x > 0xDF || (general && n > 10);
      r.distAdd[general][x] = bad ? kFastDistSlow : fastDistEntry({n, false, 0, x >> 4});
      r.distMul[general][x] = bad ? 0 : 1u << 16;
    }
  }
  return r;
}
inline constexpr EntryRecipes kEntryRecipes = makeEntryRecipes();

// Pairs of literals without branches on the entries (the same entries as
// pairLiterals), in the first 2^bits entries of t; the low 32 bits of an
// entry are its lit entry. The entry an entry pairs with lies below it and
// keeps its first literal, its bits and its kind when it is paired itself, so
// that eight entries are paired at a time from the entries as they stand.
template <class Entry>
void pairLiteralsFlat(Entry* t, std::uint32_t bits) {
  auto pairOf = [bits](std::uint32_t e, std::uint32_t e2) {
    const std::uint32_t n1 = firstCodeBits(e), n2 = firstCodeBits(e2);
    const std::uint32_t pair = (e & ~(63u | 3u << 24)) | ((e2 >> 8) & 0xFF) << 16 | 2u << 24 | (n1 + n2);
    return ((e & e2 & kFastLiteral) != 0 && n1 + n2 <= bits) ? pair : e;
  };
  if (bits < 3) {
    for (std::uint32_t i = 0; i < (1u << bits); ++i) {
      const std::uint32_t e = static_cast<std::uint32_t>(t[i]);
      const std::uint32_t e2 = static_cast<std::uint32_t>(t[i >> firstCodeBits(e)]);
      t[i] = pairOf(e, e2);
    }
    return;
  }
  constexpr int kScale = sizeof(Entry);
  const int* const low = reinterpret_cast<const int*>(t);
  const __m256i m15 = _mm256_set1_epi32(15);
  const __m256i keep = _mm256_set1_epi32(static_cast<int>(~(63u | 3u << 24)));
  const __m256i two = _mm256_set1_epi32(static_cast<int>(2u << 24));
  const __m256i byte = _mm256_set1_epi32(0xFF);
  const __m256i limit = _mm256_set1_epi32(static_cast<int>(bits) + 1);
  __m256i idx = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  for (std::uint32_t i = 0; i < (1u << bits); i += 8) {
    __m256i e, w0, w1;
    if constexpr (kScale == 4) {
      e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
    } else {
      // The low halves of eight 64-bit entries, in order.
      w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
      w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i + 4));
      const __m256i lows = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
      e = _mm256_permute2x128_si256(_mm256_permutevar8x32_epi32(w0, lows), _mm256_permutevar8x32_epi32(w1, lows), 0x20);
    }
    const __m256i n1 = _mm256_and_si256(_mm256_srli_epi32(e, 26), m15);
    const __m256i e2 = _mm256_i32gather_epi32(low, _mm256_srlv_epi32(idx, n1), kScale);
    const __m256i n2 = _mm256_and_si256(_mm256_srli_epi32(e2, 26), m15);
    const __m256i sum = _mm256_add_epi32(n1, n2);
    const __m256i pair = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(e, keep), _mm256_slli_epi32(_mm256_and_si256(_mm256_srli_epi32(e2, 8), byte), 16)),
        _mm256_or_si256(two, sum));
    const __m256i both = _mm256_srai_epi32(_mm256_and_si256(e, e2), 31);
    const __m256i paired = _mm256_and_si256(both, _mm256_cmpgt_epi32(limit, sum));
    if constexpr (kScale == 4) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i), _mm256_blendv_epi8(e, pair, paired));
    } else {
      // A paired entry is a lit entry: its high half is zero.
      const __m128i p0 = _mm256_castsi256_si128(pair), p1 = _mm256_extracti128_si256(pair, 1);
      const __m128i c0 = _mm256_castsi256_si128(paired), c1 = _mm256_extracti128_si256(paired, 1);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i),
                          _mm256_blendv_epi8(w0, _mm256_cvtepu32_epi64(p0), _mm256_cvtepi32_epi64(c0)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i + 4),
                          _mm256_blendv_epi8(w1, _mm256_cvtepu32_epi64(p1), _mm256_cvtepi32_epi64(c1)));
    }
    idx = _mm256_add_epi32(idx, _mm256_set1_epi32(8));
  }
}

// Whether every fast distance entry of n bits recurs at all the patterns
// that agree with it in their low n bits, as the builder lays them out (a
// record whose tables were overwritten may break that). A match word looks
// its distance up at the pattern whose bits above the 11 it sees are zero,
// so without the recurrence it could differ from the lookup of the stream's
// bits. Checked bit by bit: entries j and j ^ 2^b must agree when either
// takes at most b bits. A word sees 11 - n1 bits of the distance pattern
// after a length code of n1 bits, so the bits from 11 minus the longest such
// code up need the check.
inline bool distReplicated(const FastTable& f, std::uint32_t distMask, std::uint32_t fromBit) {
  const std::uint32_t size = distMask + 1;
  auto takes = [](std::uint32_t de) { return (de & kFastDistSlow) ? 64u : (de >> 8) & 63; };
  if (size < 8) {
    for (std::uint32_t b = fromBit; (1u << b) < size; ++b) {
      for (std::uint32_t j = 0; j < size; ++j) {
        const std::uint32_t x = f.dist[j], y = f.dist[j ^ (1u << b)];
        if ((takes(x) <= b || takes(y) <= b) && x != y) return false;
      }
    }
    return true;
  }
  const __m256i m63 = _mm256_set1_epi32(63);
  const __m256i slow = _mm256_set1_epi32(static_cast<int>(kFastDistSlow));
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // Bits of an entry's code, 64 for slow entries.
  auto bits = [&](__m256i de) {
    const __m256i isSlow = _mm256_cmpgt_epi32(_mm256_and_si256(de, slow), _mm256_setzero_si256());
    return _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(de, 8), m63),
                           _mm256_and_si256(isSlow, _mm256_set1_epi32(64)));
  };
  __m256i bad = _mm256_setzero_si256();
  // Either entry takes at most b bits when the fewer of their bits do.
  auto pair = [&](__m256i x, __m256i y, __m256i bx, __m256i by, std::uint32_t b) {
    const __m256i limit = _mm256_set1_epi32(static_cast<int>(b) + 1);
    const __m256i either = _mm256_cmpgt_epi32(limit, _mm256_min_epu32(bx, by));
    bad = _mm256_or_si256(bad, _mm256_andnot_si256(_mm256_cmpeq_epi32(x, y), either));
  };
  // The bits of every entry, worked out once for all the partners.
  alignas(32) std::uint32_t taken[1024];
  for (std::uint32_t j = 0; j < size; j += 8) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f.dist + j));
    const __m256i bx = bits(x);
    _mm256_store_si256(reinterpret_cast<__m256i*>(taken + j), bx);
    for (std::uint32_t b = fromBit; b < 3; ++b) {
      const __m256i swap = _mm256_xor_si256(lane, _mm256_set1_epi32(1 << b));
      pair(x, _mm256_permutevar8x32_epi32(x, swap), bx, _mm256_permutevar8x32_epi32(bx, swap), b);
    }
  }
  // Partners 2^b apart: the lower halves of the blocks of 2^(b+1).
  for (std::uint32_t b = fromBit > 3 ? fromBit : 3; (1u << b) < size; ++b) {
    const std::uint32_t half = 1u << b;
    for (std::uint32_t base = 0; base < size; base += 2 * half) {
      for (std::uint32_t j = base; j < base + half; j += 8) {
        pair(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(f.dist + j)),
             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f.dist + j + half)),
             _mm256_load_si256(reinterpret_cast<const __m256i*>(taken + j)),
             _mm256_load_si256(reinterpret_cast<const __m256i*>(taken + j + half)), b);
      }
    }
  }
  return _mm256_testz_si256(bad, bad) != 0;
}

// The inner loop's words from the filled lit and dist entries, whose lookups
// take litMask and distMask bits. A literal entry never has kFastMatch set
// outside its first code's bits, which the literal test comes before.
// Eight words at a time in vector lanes (gathers of the lit and dist
// entries, selects in place of branches); per lane i:
//   e = lit[i & litMask], n1 = e & 63, de = dist[(i >> n1) & distMask],
//   before = n1 + (de >> 8 & 63); whole when e is a length with no extra
//   bits left (n1 == e >> 8 & 63), de no slow entry and before <= kMatchBits;
//   word = whole ? (de >> 16) << 32 | e & 511 << 16 | kFastMatch |
//                  before << 8 | n1 + (de & 63)
//                : e.
//
// The words are kept (matchWords) when at least 4/5 of the match patterns
// among the 2^kMatchBits are whole, taking every pattern as equally likely:
// below that, a branch between whole and split matches that goes either way
// costs more than the table load it saves; and when the distance entries
// recur as distReplicated checks.
inline void fillMatchEntries(FastTable& f, std::uint32_t litMask, std::uint32_t distMask, bool pairs) {
  const __m256i litM = _mm256_set1_epi32(static_cast<int>(litMask));
  const __m256i distM = _mm256_set1_epi32(static_cast<int>(distMask));
  const __m256i m63 = _mm256_set1_epi32(63);
  const __m256i flags = _mm256_set1_epi32(static_cast<int>(kFastLiteral | kFastEnd | kFastBad | kFastLink));
  const __m256i slow = _mm256_set1_epi32(static_cast<int>(kFastDistSlow));
  const __m256i maxBefore = _mm256_set1_epi32(static_cast<int>(kMatchBits));
  const __m256i lenField = _mm256_set1_epi32(static_cast<int>(511u << 16));
  const __m256i mark = _mm256_set1_epi32(static_cast<int>(kFastMatch));
  const __m256i zero = _mm256_setzero_si256();
  __m256i idx = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i eight = _mm256_set1_epi32(8);
  const int* const lit = reinterpret_cast<const int*>(f.lit);
  const int* const dist = reinterpret_cast<const int*>(f.dist);
  // Lanes count down by one per whole or match pattern.
  __m256i wholeLanes = zero, matchLanes = zero;
  __m256i longest = zero;
  // Eight lanes of consecutive patterns read consecutive lit entries when
  // the lit lookup takes at least 3 bits.
  const bool litRun = litMask >= 7;
  for (std::uint32_t i = 0; i < (1u << kMatchBits); i += 8) {
    const __m256i e = litRun ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f.lit + (i & litMask)))
                             : _mm256_i32gather_epi32(lit, _mm256_and_si256(idx, litM), 4);
    const __m256i n1 = _mm256_and_si256(e, m63);
    const __m256i j = _mm256_and_si256(_mm256_srlv_epi32(idx, n1), distM);
    const __m256i de = _mm256_i32gather_epi32(dist, j, 4);
    const __m256i dn = _mm256_and_si256(_mm256_srli_epi32(de, 8), m63);
    const __m256i before = _mm256_add_epi32(n1, dn);
    const __m256i folded = _mm256_cmpeq_epi32(n1, _mm256_and_si256(_mm256_srli_epi32(e, 8), m63));
    const __m256i isLen = _mm256_cmpeq_epi32(_mm256_and_si256(e, flags), zero);
    const __m256i distOk = _mm256_cmpeq_epi32(_mm256_and_si256(de, slow), zero);
    const __m256i fits = _mm256_cmpgt_epi32(_mm256_add_epi32(maxBefore, _mm256_set1_epi32(1)), before);
    const __m256i whole = _mm256_and_si256(_mm256_and_si256(folded, isLen), _mm256_and_si256(distOk, fits));
    wholeLanes = _mm256_add_epi32(wholeLanes, whole);
    matchLanes = _mm256_add_epi32(matchLanes, isLen);
    longest = _mm256_max_epu32(longest, _mm256_and_si256(n1, whole));
    const __m256i lo = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(e, lenField), mark),
        _mm256_or_si256(_mm256_slli_epi32(before, 8), _mm256_add_epi32(n1, _mm256_and_si256(de, m63))));
    const __m256i wlo = _mm256_blendv_epi8(e, lo, whole);
    const __m256i whi = _mm256_and_si256(_mm256_srli_epi32(de, 16), whole);
    // Lanes 0-3 and 4-7 of (wlo, whi) as 64-bit words in order.
    const __m256i a = _mm256_unpacklo_epi32(wlo, whi);  // words 0 1 | 4 5
    const __m256i b = _mm256_unpackhi_epi32(wlo, whi);  // words 2 3 | 6 7
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.match + i), _mm256_permute2x128_si256(a, b, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.match + i + 4), _mm256_permute2x128_si256(a, b, 0x31));
    idx = _mm256_add_epi32(idx, eight);
  }
  alignas(32) std::uint32_t l1[8];
  alignas(32) std::int32_t wl[8], ml[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(l1), longest);
  _mm256_store_si256(reinterpret_cast<__m256i*>(wl), wholeLanes);
  _mm256_store_si256(reinterpret_cast<__m256i*>(ml), matchLanes);
  std::uint32_t n1Max = 0, wholeCount = 0, matchCount = 0;
  for (int k = 0; k < 8; ++k) {
    n1Max = l1[k] > n1Max ? l1[k] : n1Max;
    wholeCount += static_cast<std::uint32_t>(-wl[k]);
    matchCount += static_cast<std::uint32_t>(-ml[k]);
  }
  f.matchWords = matchCount != 0 && 5 * wholeCount >= 4 * matchCount && distReplicated(f, distMask, kMatchBits - n1Max);
  if (f.matchWords && pairs) pairLiteralsFlat(f.match, kMatchBits);
}

// Bits of the shortest literal code among the first `count` entries (15 with
// none): no two literals fit in `bits` when twice that is above them.
inline std::uint32_t shortestLiteral(const FastTable& f, std::uint32_t count) {
  std::uint32_t m = 15;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t e = f.lit[i];
    const std::uint32_t n = (e & kFastLiteral) ? firstCodeBits(e) : 15u;
    m = n < m ? n : m;
  }
  return m;
}

// A distance entry that can give 0 or more than the window (only a record
// whose tables were overwritten has one) becomes a slow one, resolved and
// checked apart: every fast entry then gives 1 to 32768, so that the inner
// loop needs no check once the history holds a whole window.
constexpr std::uint32_t kWindow = 32768;
inline std::uint32_t inWindow(std::uint32_t de) {
  const std::uint32_t extra = (de & 63) - ((de >> 8) & 63);
  const std::uint32_t base = de >> 16;
  return base == 0 || base + (1u << extra) - 1 > kWindow ? kFastDistSlow : de;
}

// Eight entries add[x] + value * mul[x] from eight info bytes and values.
inline __m256i recipeEntries(const std::uint32_t* add, const std::uint32_t* mul, __m256i x, __m256i value) {
  const __m256i a = _mm256_i32gather_epi32(reinterpret_cast<const int*>(add), x, 4);
  const __m256i m = _mm256_i32gather_epi32(reinterpret_cast<const int*>(mul), x, 4);
  return _mm256_add_epi32(a, _mm256_mullo_epi32(value, m));
}
inline __m256i bytes8(const std::uint8_t* p) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}
// inWindow on eight entries.
inline __m256i inWindow8(__m256i de) {
  const __m256i m63 = _mm256_set1_epi32(63);
  const __m256i extra = _mm256_sub_epi32(_mm256_and_si256(de, m63), _mm256_and_si256(_mm256_srli_epi32(de, 8), m63));
  const __m256i base = _mm256_srli_epi32(de, 16);
  const __m256i last = _mm256_add_epi32(base, _mm256_sub_epi32(_mm256_sllv_epi32(_mm256_set1_epi32(1), extra),
                                                               _mm256_set1_epi32(1)));
  const __m256i slow = _mm256_or_si256(_mm256_cmpeq_epi32(base, _mm256_setzero_si256()),
                                       _mm256_cmpgt_epi32(last, _mm256_set1_epi32(static_cast<int>(kWindow))));
  return _mm256_blendv_epi8(de, _mm256_set1_epi32(static_cast<int>(kFastDistSlow)), slow);
}

inline void fillFastTableFlat(const std::uint8_t* t, FastTable& f) {
  const EntryRecipes& r = kEntryRecipes;
  for (std::uint32_t i = 0; i < 1024; i += 8) {
    const __m256i e = recipeEntries(r.litAdd[1], r.litMul[1], bytes8(t + kLitInfo + i), bytes8(t + kLitValue + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.lit + i), e);
  }
  for (std::uint32_t i = 0; i < 1024; i += 8) {
    const __m256i value = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + kDistValue + 2 * i)));
    const __m256i de = recipeEntries(r.distAdd[1], r.distMul[1], bytes8(t + kDistInfo + i), value);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.dist + i), inWindow8(de));
  }
  // The lit entries serve the inner loop only without match words.
  const std::uint32_t shortest = shortestLiteral(f, 1024);
  fillMatchEntries(f, 1023, 1023, 2 * shortest <= kMatchBits);
  if (!f.matchWords && 2 * shortest <= 10) pairLiteralsFlat(f.lit, 10);
}
inline void fillFastTableFlat(const ShortLookup& tab, FastTable& f) {
  const EntryRecipes& r = kEntryRecipes;
  // Eight entries at a time where the tables have that many.
  std::uint32_t i = 0;
  if (tab.litMask >= 7) {
    const __m256i low = _mm256_set1_epi32(0xFF);
    for (; i <= tab.litMask; i += 8) {
      const __m256i e = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tab.lits + 2 * i)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.lit + i),
                          recipeEntries(r.litAdd[0], r.litMul[0], _mm256_and_si256(e, low), _mm256_srli_epi32(e, 8)));
    }
  }
  for (; i <= tab.litMask; ++i) {
    const std::uint32_t e = get16(tab.lits + 2 * i);
    f.lit[i] = r.litAdd[0][e & 0xFF] + (e >> 8) * r.litMul[0][e & 0xFF];
  }
  i = 0;
  if (tab.distMask >= 7) {
    for (; i <= tab.distMask; i += 8) {
      const __m256i value = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tab.distBase + 2 * i)));
      const __m256i de = recipeEntries(r.distAdd[0], r.distMul[0], bytes8(tab.distInfo + i), value);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.dist + i), inWindow8(de));
    }
  }
  for (; i <= tab.distMask; ++i) {
    const std::uint32_t x = tab.distInfo[i];
    f.dist[i] = inWindow(r.distAdd[0][x] + get16(tab.distBase + 2 * i) * r.distMul[0][x]);
  }
  const std::uint32_t shortest = shortestLiteral(f, tab.litMask + 1);
  fillMatchEntries(f, tab.litMask, tab.distMask, 2 * shortest <= kMatchBits);
  if (!f.matchWords && 2 * shortest <= tab.litPeek) pairLiteralsFlat(f.lit, tab.litPeek);
}

constexpr void fillFastTable(const std::uint8_t* t, FastTable& f) {
  for (std::uint32_t i = 0; i < 1024; ++i) {
    const std::uint32_t info = t[kLitInfo + i];
    f.lit[i] = (info & 15) > 10 ? kFastLink : fastLitEntry(classifyLit(info, t[kLitValue + i]));
  }
  for (std::uint32_t i = 0; i < 1024; ++i) {
    const std::uint32_t info = t[kDistInfo + i];
    const std::uint32_t n = info & 15;
    f.dist[i] = n > 10 ? kFastDistSlow
                       : fastDistEntry({n, n == 0 || info > 0xDF, get16(t + kDistValue + 2 * i), info >> 4});
  }
  pairLiterals(f, 10);
  f.matchWords = false;
}
inline void fillFastTable(const ShortLookup& tab, FastTable& f) {
  for (std::uint32_t i = 0; i <= tab.litMask; ++i) f.lit[i] = fastLitEntry(tab.lit(i));
  for (std::uint32_t i = 0; i <= tab.distMask; ++i) f.dist[i] = fastDistEntry(tab.dist(i));
  pairLiterals(f, tab.litPeek);
  f.matchWords = false;
}
constexpr FastTable makeFixedFastTable() {
  FastTable f{};
  fillFastTable(spec_table_fixed_Huffman.bytes, f);
  return f;
}
inline constexpr FastTable kFixedFastTable = makeFixedFastTable();

// Entry sources of the fast loop: a prepared table, or the block's own
// lookup converted on the fly. litRaw may return a link, which litResolve
// turns into the symbol's entry; a literal is never a link.
template <class Lookup>
struct TableEntries {
  Lookup tab;
  const FastTable* f;
  std::uint32_t litMask, distMask;
  // The general tables' primary lookups always take 10 bits.
  static constexpr bool kGeneral = std::is_same_v<Lookup, GeneralLookup>;
  std::uint32_t litBits() const { return kGeneral ? 1023u : litMask; }
  std::uint32_t distBits() const { return kGeneral ? 1023u : distMask; }
  std::uint32_t litRaw(std::uint64_t b) const { return f->lit[b & litBits()]; }
  std::uint32_t litResolve(std::uint32_t x, std::uint64_t b) const {
    return (x & kFastLink) ? fastLitEntry(tab.lit(b)) : x;
  }
  std::uint32_t lit(std::uint64_t b) const {
    const std::uint32_t x = litRaw(b);
    return (x & kFastLiteral) ? x : litResolve(x, b);
  }
  std::uint32_t dist(std::uint64_t b) const {
    const std::uint32_t x = f->dist[b & distBits()];
    return (x & kFastDistSlow) ? fastDistEntry(tab.dist(b)) : x;
  }
};
template <class Lookup>
struct DirectEntries {
  Lookup tab;
  std::uint32_t litRaw(std::uint64_t b) const { return fastLitEntry(tab.lit(b)); }
  static std::uint32_t litResolve(std::uint32_t x, std::uint64_t) { return x; }
  std::uint32_t lit(std::uint64_t b) const { return litRaw(b); }
  std::uint32_t dist(std::uint64_t b) const { return fastDistEntry(tab.dist(b)); }
};

using dc::load128;
using dc::store128;
using dc::storePattern;

// Match of n bytes at distance 1 <= d <= the bytes written before q, with at
// least 32 bytes of room after the match for the overshoot of whole-block
// stores: the first 32 bytes (or two pattern blocks) are stored whatever the
// length, so that short matches take no loop branch. A distance below 16
// becomes one register of its pattern, stored at steps of the largest
// multiple of d up to 16, so that no load waits for a store of the same copy.
inline void copyMatch(std::uint8_t* q, std::uint32_t d, std::uint32_t n) {
  std::uint8_t* const e = q + n;
  if (d >= 16) {
    store128(q, load128(q - d));
    store128(q + 16, load128(q + 16 - d));
    if (n <= 32) return;
    q += 32;
    do {
      store128(q, load128(q - d));
      q += 16;
    } while (q < e);
    return;
  }
  storePattern(q, e, dc::periodPattern(q - d, d), d);
}

// Byte i of row d is 16 - d + i mod d: a shuffle of the 16 bytes before the
// write position gives 16 bytes of the period-d pattern, from a load that
// ends where the copy starts.
struct TailShuffles {
  std::uint8_t s[16][16];
};
constexpr TailShuffles makeTailShuffles() {
  TailShuffles t{};
  for (int d = 1; d < 16; ++d) {
    for (int i = 0; i < 16; ++i) t.s[d][i] = static_cast<std::uint8_t>(16 - d + i % d);
  }
  return t;
}
alignas(16) inline constexpr TailShuffles kTailShuffles = makeTailShuffles();

// Match copy of the inner loop, with at least 16 bytes of history and 64
// bytes of room after the match. A distance below 16 takes its pattern from
// the 16 bytes before the copy (a load that ends where the copy starts).
inline void copyInner(std::uint8_t* q, std::uint32_t d, std::uint32_t n) {
  if (d >= 16) {
    copyMatch(q, d, n);
    return;
  }
  storePattern(q, q + n, _mm_shuffle_epi8(load128(q - 16), load128(kTailShuffles.s[d])), d);
}

// The state the fast loop hands to its inner loop and gets back: the bit
// buffer (whose bits above cnt are the next input bits), the input and the
// write position, at a symbol boundary.
struct InnerState {
  std::uint64_t buf;
  std::uint32_t cnt;
  const std::uint8_t* src;
  std::uint8_t* p;
};

// Margins of the inner loop at each symbol boundary: the input for the 8-byte
// loads of the refill, the room for a match of 258 bytes with the overshoot
// of its block stores.
constexpr std::int32_t kInnerIn = 32, kInnerRoom = 258 + 64;

// The inner loop of the fast loop, far from every threshold: it decodes
// literals and matches whose source lies in the destination, and hands back
// at the first symbol boundary where the margins fail or before a symbol it
// leaves to the fast loop (end of block, invalid codes, matches reaching into
// the ring), with nothing of that symbol consumed. It keeps the bit count in
// the low byte of cnt (the bits above are left to the subtractions of whole
// entries, whose low byte is the bits they take) and refills without a
// branch to 56-63 bits; the fast loop refills its own way after it, which
// depends only on the stream position. Its lookups take kMatchBits bits of
// the match words: a whole match in one lookup where a word holds it, so
// that the next lookup waits for one table load instead of two. At most
// three literal entries (33 bits) or one match (48 bits) per refill.
template <class Entries, class Word, bool FullWindow>
[[gnu::noinline]] InnerState innerLoop(const InnerState st, const Entries& entry, const std::uint8_t* srcLimit,
                                       const std::uint8_t* pLimit, std::uint64_t histBase) {
  constexpr bool kWords = sizeof(Word) == 8;
  std::uint64_t buf = st.buf;
  std::uint64_t cnt = st.cnt;
  const std::uint8_t* src = st.src;
  std::uint8_t* p = st.p;
  const Word* wordTab;
  std::uint32_t wordMask;
  if constexpr (kWords) {
    wordTab = entry.f->match;
    wordMask = (1u << kMatchBits) - 1;
  } else {
    wordTab = entry.f->lit;
    wordMask = entry.litBits();
  }
  const std::uint32_t* const distTab = entry.f->dist;
  const std::uint32_t distMask = entry.distBits();
  auto refill = [&] {
    std::uint64_t w;
    std::memcpy(&w, src, 8);
    buf |= w << (cnt & 63);
    src += (~cnt & 63) >> 3;
    cnt |= 56;
  };
  auto put = [&](std::uint64_t e) {
    const std::uint16_t two = static_cast<std::uint16_t>(e >> 8);
    std::memcpy(p, &two, 2);
    p += (e >> 24) & 3;
    buf >>= e & 63;
    cnt -= e;
  };
  auto inDestination = [&](std::uint32_t distance) {
    return static_cast<std::uint64_t>(distance) - 1 < reinterpret_cast<std::uintptr_t>(p) - histBase;
  };
  if (cnt < 64) refill();
  std::uint64_t e = wordTab[buf & wordMask];
  for (;;) {
    if (e & kFastLiteral) {
      put(e);
      e = wordTab[buf & wordMask];
      if (e & kFastLiteral) {
        put(e);
        e = wordTab[buf & wordMask];
        if (e & kFastLiteral) {
          put(e);
          e = wordTab[buf & wordMask];
          refill();
          if (src >= srcLimit || p >= pLimit) break;
          continue;
        }
      }
      // The next entry is known not to be a literal.
      refill();
      if (src >= srcLimit || p >= pLimit) break;
    }
    if (kWords && __builtin_expect((e & kFastMatch) != 0, 1)) {
      // The distance's extra bits lie above the bits before them.
      const std::uint32_t length = static_cast<std::uint32_t>(e >> 16) & 511;
      const std::uint32_t distance =
          static_cast<std::uint32_t>(e >> 32) +
          static_cast<std::uint32_t>(_bzhi_u64(buf, static_cast<std::uint32_t>(e)) >> ((e >> 8) & 63));
      if (!FullWindow && __builtin_expect(!inDestination(distance), 0)) break;
      buf >>= e & 63;
      cnt -= e;
      // The same tail as the split matches' below, kept apart: one shared
      // tail measured 7-10% slower (the copy's branches then serve both).
      e = wordTab[buf & wordMask];
      refill();
      copyInner(p, distance, length);
      p += length;
      if (src >= srcLimit || p >= pLimit) break;
      continue;
    }
    if (__builtin_expect((e & (kFastEnd | kFastBad | kFastLink)) != 0, 0)) {
      if (!(e & kFastLink)) break;
      // Literal entries keep the first code's bits where the flags of the
      // other kinds lie: the literal test comes first.
      e = entry.litResolve(static_cast<std::uint32_t>(e), buf);
      if (e & kFastLiteral) {
        *p++ = static_cast<std::uint8_t>(e >> 8);
        buf >>= e & 63;
        cnt -= e;
        e = wordTab[buf & wordMask];
        refill();
        if (src >= srcLimit || p >= pLimit) break;
        continue;
      }
      if (e & (kFastEnd | kFastBad)) break;
    }
    const std::uint64_t lenBits = buf;
    buf >>= e & 63;
    const std::uint32_t length =
        static_cast<std::uint32_t>(e >> 16) +
        static_cast<std::uint32_t>(_bzhi_u64(lenBits, static_cast<std::uint32_t>(e)) >> ((e >> 8) & 63));
    std::uint32_t de = distTab[buf & distMask];
    bool check = !FullWindow;
    if (__builtin_expect((de & kFastDistSlow) != 0, 0)) {
      de = entry.dist(buf);
      if (de & kFastDistSlow) {
        buf = lenBits;
        break;
      }
      check = true;
    }
    const std::uint32_t distance =
        (de >> 16) + static_cast<std::uint32_t>(_bzhi_u64(buf, de) >> ((de >> 8) & 63));
    if (check && __builtin_expect(!inDestination(distance), 0)) {
      buf = lenBits;
      break;
    }
    cnt -= e;
    buf >>= de & 63;
    cnt -= de;
    e = wordTab[buf & wordMask];
    refill();
    copyInner(p, distance, length);
    p += length;
    if (src >= srcLimit || p >= pLimit) break;
  }
  return {buf, static_cast<std::uint32_t>(cnt & 0xFF), src, p};
}

// The fast loop decodes whole literals and matches from a 64-bit buffer with
// no per-bit checks. Every symbol starts from a buffer refilled to 57-64 bits
// (one unaligned 8-byte load shifted in above the buffered bits, or bytes one
// at a time where the one-level loop is short of input), and a match with its
// extra bits takes at most 48. The loop stops at the first symbol boundary
// where the input or the room is below the thresholds of its table kind.
//
// What the buffer holds after a refill depends only on the stream position,
// so the batched steps below, which decode up to three literal entries or one
// match per refill while input and room are far above the thresholds, end in
// exactly the state of the one-symbol steps (Batch false decodes one symbol
// per refill throughout: the reference of the internal tests). The reader,
// the output and the tables live in locals, so that the byte stores cannot
// make the compiler reload them.
template <class Lookup, class Entries, bool Batch>
[[gnu::noinline]] FastExit fastLoop(BitReader& br, Output& out, const Entries entry,
                                    std::uint32_t& len, std::uint32_t& dist) {
  constexpr bool refillAfter = Lookup::fastRefillAfter;
  // A batched step consumes at most 48 bits (7 bytes of input at the
  // refills it skips) and writes at most 6 literals (with one byte of
  // overshoot) or one match of 258 bytes with 32 bytes of overshoot.
  constexpr std::int32_t batchIn = Lookup::fastInMin + 16;
  constexpr std::int32_t batchRoom = Lookup::fastRoomMin + 258 + 32;
  const std::uint8_t* const start = out.start;
  const std::uint64_t dstIdx = out.dstIdx;
  std::uint64_t buf = br.buf;
  std::uint32_t cnt = br.cnt;
  const std::uint8_t* src = br.src;
  const std::uint8_t* const srcEnd = br.src + br.len;
  std::uint8_t* p = out.p;
  std::uint8_t* const pEnd = out.p + out.room;
  // Past these the batched steps give way to single symbols (the bounds are
  // compared as differences, never formed as pointers).
  auto batchOk = [&] { return srcEnd - src >= batchIn && pEnd - p >= batchRoom; };
  FastExit x = FastExhausted;

  // cnt is at most 63 here: every step consumes a bit, the entry brings 32.
  auto refill = [&] {
    if (Lookup::fastInMin >= 8 || srcEnd - src >= 32) {
      std::uint64_t w;
      std::memcpy(&w, src, 8);
      buf |= w << cnt;
      const std::uint32_t t = 64 - cnt;
      src += t >> 3;
      cnt = 64 - (t & 7);
    } else {
      while (cnt < 57 && src < srcEnd) {
        buf |= static_cast<std::uint64_t>(*src++) << cnt;
        cnt += 8;
      }
    }
  };
  auto consume = [&](std::uint32_t n) {
    buf >>= n & 63;
    cnt -= n & 63;
  };
  // Length and distance of a match from its length entry; false for an
  // invalid distance code (the length's bits consumed).
  auto decodeMatch = [&](std::uint32_t e, std::uint32_t& length, std::uint32_t& distance) -> bool {
    // The extra bits lie above the code: the low `total` bits of the buffer
    // shifted down by the code's length.
    const std::uint64_t lenBits = buf;
    consume(e);
    length = (e >> 16) + static_cast<std::uint32_t>(_bzhi_u64(lenBits, e) >> ((e >> 8) & 63));
    const std::uint32_t de = entry.dist(buf);
    if (de & kFastDistSlow) return false;
    const std::uint64_t distBits = buf;
    consume(de);
    distance = (de >> 16) + static_cast<std::uint32_t>(_bzhi_u64(distBits, de) >> ((de >> 8) & 63));
    return true;
  };
  // The history in front of p is p - start + dstIdx bytes.
  const std::uint64_t histBase = reinterpret_cast<std::uintptr_t>(start) - dstIdx;
  auto inDestination = [&](std::uint32_t distance) {
    return static_cast<std::uint64_t>(distance) - 1 < reinterpret_cast<std::uintptr_t>(p) - histBase;
  };
  // A match that is not copied in place: from the ring, handed back, or
  // invalid. Returns false with x set when the loop must stop.
  auto matchSlow = [&](std::uint32_t length, std::uint32_t distance) -> bool {
    out.p = p;
    out.room = static_cast<std::int32_t>(pEnd - p);
    if (!out.distanceOk(distance)) {
      x = FastBad;
      return false;
    }
    if (length > static_cast<std::uint32_t>(out.room)) {
      len = length;
      dist = distance;
      x = FastCopy;
      return false;
    }
    out.copy(distance, length);
    p = out.p;
    return true;
  };
  // End of block or an invalid symbol: the stop.
  auto stopAt = [&](std::uint32_t e) {
    if (e & kFastBad) {
      x = FastBad;
    } else {
      consume(e);
      x = FastEnd;
    }
  };

  if constexpr (refillAfter) refill();
  // The entry of the next symbol when a batched step looked it up already
  // (0: none; no entry is 0).
  std::uint32_t pending = 0;
  for (;;) {
    if (Batch && batchOk()) {
      if constexpr (std::is_same_v<Entries, TableEntries<Lookup>>) {
        if (srcEnd - src >= kInnerIn && pEnd - p >= kInnerRoom && reinterpret_cast<std::uintptr_t>(p) - histBase >= 16) {
          // With a whole window of history no distance of a fast entry
          // reaches past it.
          const InnerState in{buf, cnt, src, p};
          const std::uint8_t* const srcLimit = srcEnd - kInnerIn;
          std::uint8_t* const pLimit = pEnd - kInnerRoom;
          const bool full = reinterpret_cast<std::uintptr_t>(p) - histBase >= kWindow;
          const InnerState st =
              entry.f->matchWords
                  ? (full ? innerLoop<Entries, std::uint64_t, true>(in, entry, srcLimit, pLimit, histBase)
                          : innerLoop<Entries, std::uint64_t, false>(in, entry, srcLimit, pLimit, histBase))
                  : (full ? innerLoop<Entries, std::uint32_t, true>(in, entry, srcLimit, pLimit, histBase)
                          : innerLoop<Entries, std::uint32_t, false>(in, entry, srcLimit, pLimit, histBase));
          buf = st.buf;
          cnt = st.cnt;
          src = st.src;
          p = st.p;
          pending = 0;
          // A refill at 64 bits would shift by the whole word; below it the
          // refill is the one the boundary would have had.
          if (refillAfter && cnt < 64) refill();
          if (!batchOk()) continue;
        }
      }
      if constexpr (!refillAfter) refill();
      std::uint32_t e = pending != 0 ? pending : entry.litRaw(buf);
      pending = 0;
      if (e & kFastLiteral) {
        // Up to three literal entries (45 bits), then the next lookup with
        // at least 19 bits left; the refill comes before anything else.
        auto put = [&](std::uint32_t v) {
          const std::uint16_t two = static_cast<std::uint16_t>(v >> 8);
          std::memcpy(p, &two, 2);
          p += (v >> 24) & 3;
          consume(v);
        };
        put(e);
        e = entry.litRaw(buf);
        if (e & kFastLiteral) {
          put(e);
          e = entry.litRaw(buf);
          if (e & kFastLiteral) {
            put(e);
            e = entry.litRaw(buf);
          }
        }
        pending = e;
        if constexpr (refillAfter) refill();
        continue;
      }
      e = entry.litResolve(e, buf);
      if (e & kFastLiteral) {
        *p++ = static_cast<std::uint8_t>(e >> 8);
        consume(e);
        if constexpr (refillAfter) refill();
        continue;
      }
      if (e & (kFastEnd | kFastBad)) {
        stopAt(e);
        break;
      }
      std::uint32_t length, distance;
      if (!decodeMatch(e, length, distance)) {
        x = FastBad;
        break;
      }
      if (inDestination(distance)) {
        // The next entry and the refill go ahead of the copy, which nothing
        // after it waits for. With byte refills the bits above cnt may be
        // zeros.
        if (refillAfter || cnt >= 15) pending = entry.litRaw(buf);
        if constexpr (refillAfter) refill();
        copyMatch(p, distance, length);
        p += length;
        continue;
      }
      if (!matchSlow(length, distance)) break;
      if constexpr (refillAfter) refill();
      continue;
    }
    // One symbol.
    if (srcEnd - src < Lookup::fastInMin || pEnd - p < Lookup::fastRoomMin) break;
    if constexpr (!refillAfter) refill();
    pending = 0;
    const std::uint32_t e = entry.lit(buf);
    if (e & kFastLiteral) {
      *p++ = static_cast<std::uint8_t>(e >> 8);
      consume(firstCodeBits(e));
    } else if (e & (kFastEnd | kFastBad)) {
      stopAt(e);
      break;
    } else {
      std::uint32_t length, distance;
      if (!decodeMatch(e, length, distance)) {
        x = FastBad;
        break;
      }
      if (inDestination(distance) && pEnd - p - static_cast<std::int32_t>(length) >= 32) {
        copyMatch(p, distance, length);
        p += length;
      } else if (!matchSlow(length, distance)) {
        break;
      }
    }
    if constexpr (refillAfter) refill();
  }
  br.buf = buf;
  br.cnt = cnt;
  br.len = static_cast<std::int32_t>(srcEnd - src);
  br.src = src;
  out.p = p;
  out.room = static_cast<std::int32_t>(pEnd - p);
  return x;
}

struct Resume {
  std::int32_t state;
  std::uint32_t value;
  std::uint32_t bits;
  std::uint32_t dist;
};

enum class Stop { BlockDone, AtSymbol, InSymbol, Corrupt };

template <bool Batch, class Lookup>
Stop run(BitReader& br, Output& out, const Lookup& tab, Resume& r) {
  std::int32_t state = r.state;
  std::uint32_t value = r.value, bits = r.bits, dist = r.dist;
  // The fast loop's table, filled at its first use in this call.
  FastTable table;
  const FastTable* fast = nullptr;
  std::uint32_t litMask = 1023, distMask = 1023;
  if constexpr (std::is_same_v<Lookup, ShortLookup>) {
    litMask = tab.litMask;
    distMask = tab.distMask;
  }
  auto save = [&](std::int32_t s) {
    r = Resume{s, value, bits, dist};
    return Stop::InSymbol;
  };
  for (;;) {
    switch (state) {
      case ResumeSymbol: {
        if (br.len >= Lookup::fastInEntry && out.room >= Lookup::fastRoomEntry) {
          const std::int32_t entryLen = br.len;
          std::uint32_t l = 0, d = 0;
          FastExit x;
          if (fast == nullptr && br.len >= kFastTableMinIn && out.room >= kFastTableMinRoom) {
            // The one-symbol steps keep the first fill, for comparison.
            if constexpr (std::is_same_v<Lookup, ShortLookup>) {
              if constexpr (Batch) fillFastTableFlat(tab, table);
              else fillFastTable(tab, table);
              fast = &table;
            } else if (tab.t == spec_table_fixed_Huffman.bytes) {
              fast = &kFixedFastTable;
            } else {
              if constexpr (Batch) fillFastTableFlat(tab.t, table);
              else fillFastTable(tab.t, table);
              fast = &table;
            }
          }
          if (fast != nullptr) {
            x = fastLoop<Lookup, TableEntries<Lookup>, Batch>(br, out, {tab, fast, litMask, distMask}, l, d);
          } else {
            x = fastLoop<Lookup, DirectEntries<Lookup>, Batch>(br, out, {tab}, l, d);
          }
          br.unread(entryLen - br.len);
          if (x == FastEnd) return Stop::BlockDone;
          if (x == FastBad) return Stop::Corrupt;
          if (x == FastCopy) {
            value = l;
            dist = d;
            state = ResumeCopy;
            break;
          }
        }
        br.need(tab.litFirst);
        if (const std::uint32_t k = tab.litLink(br.buf)) br.need(k);
        const LitLookup e = tab.lit(br.buf);
        if (e.kind == KindBad) {
          // With fewer bits than the longest code, an unreached pattern is
          // certain only when the missing bits cannot change it either way.
          if ((e.n != 0 && e.n <= br.cnt) || br.cnt >= tab.litPeek ||
              tab.lit(br.buf | ~mask64(br.cnt)).kind == KindBad) {
            return Stop::Corrupt;
          }
          return Stop::AtSymbol;
        }
        if (e.n > br.cnt) return Stop::AtSymbol;
        br.drop(e.n);
        if (e.kind == KindEnd) return Stop::BlockDone;
        if (e.kind == KindLiteral) {
          value = e.value;
          state = ResumeLiteral;
        } else {
          value = e.value + 3;
          bits = e.extra;
          state = bits != 0 ? ResumeLengthExtra : ResumeDistanceCode;
        }
        break;
      }
      case ResumeLiteral:
        if (out.room <= 0) return save(ResumeLiteral);
        *out.p++ = static_cast<std::uint8_t>(value);
        --out.room;
        state = ResumeSymbol;
        break;
      case ResumeLengthExtra:
        br.need(bits + 1);
        if (br.cnt < bits) return save(ResumeLengthExtra);
        value += br.take(bits);
        state = ResumeDistanceCode;
        break;
      case ResumeDistanceCode: {
        br.need(tab.distFirst);
        if (const std::uint32_t k = tab.distLink(br.buf)) br.need(k);
        const DistLookup d = tab.dist(br.buf);
        if (d.bad && (br.cnt >= tab.distPeek || tab.dist(br.buf | ~mask64(br.cnt)).bad)) return Stop::Corrupt;
        if (d.bad || d.n > br.cnt) return save(ResumeDistanceCode);
        br.drop(d.n);
        dist = d.value;
        bits = d.extra;
        state = bits != 0 ? ResumeDistanceExtra : ResumeCopy;
        break;
      }
      case ResumeDistanceExtra:
        br.need(bits + 1);
        if (br.cnt < bits) return save(ResumeDistanceExtra);
        dist += br.take(bits);
        state = ResumeCopy;
        break;
      case ResumeCopy: {
        if (static_cast<std::int32_t>(value) <= 0) {
          state = ResumeSymbol;
          break;
        }
        if (!out.distanceOk(dist)) return Stop::Corrupt;
        const std::uint32_t room = static_cast<std::uint32_t>(out.room);
        const std::uint32_t n = value < room ? value : room;
        out.copy(dist, n);
        value -= n;
        if (value != 0) return save(ResumeCopy);
        state = ResumeSymbol;
        break;
      }
      default:
        return Stop::Corrupt;
    }
  }
}

template <bool Batch>
StatusCode inflateWith(std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode, std::uint32_t* pCodeLenBits,
                       std::uint32_t winIdx, std::uint8_t** ppDst, std::int32_t* pDstLen, std::uint32_t dstIdx,
                       std::int32_t* pMode, InflateState* pState) {
  if (ppSrc == nullptr || pSrcLen == nullptr || pCode == nullptr || pCodeLenBits == nullptr || ppDst == nullptr ||
      pDstLen == nullptr || pMode == nullptr || pState == nullptr || *ppSrc == nullptr || *ppDst == nullptr) {
    return StatusNullPointer;
  }
  RecordHead head = readHead(pState);
  const std::uint8_t* tables = tablesOf(pState);
  if (*pCodeLenBits > 32 || winIdx > head.windowSize) return StatusBadSize;
  const std::uint32_t kind = head.tableKind;
  // A record whose one-level sizes are out of range cannot be looked up
  // inside its tables area: corrupt, like an unknown table kind.
  const bool shortOk = head.maxLitLen >= 0 && head.maxLitLen <= 11 && head.maxDistLen >= 0 && head.maxDistLen <= 10;
  if (kind > InflateTableShort || (kind == InflateTableShort && !shortOk)) return StatusBadCodeLengths;

  Resume r{ResumeSymbol, 0, 0, 0};
  if (*pMode == InflateInSymbol) {
    r = Resume{head.resumeState, static_cast<std::uint32_t>(head.resumeValue),
               static_cast<std::uint32_t>(head.resumeBits) & 15u, static_cast<std::uint32_t>(head.resumeDistance)};
    if (r.state < ResumeSymbol || r.state > ResumeLiteral) return StatusBadCodeLengths;
  }
  BitReader br{*ppSrc, *pSrcLen, *pCode & mask64(*pCodeLenBits), *pCodeLenBits};
  Output out{*ppDst, *pDstLen > 0 ? *pDstLen : 0, *ppDst, dstIdx, head.window, head.windowSize, winIdx};

  Stop stop;
  if (kind == InflateTableShort) {
    const std::uint32_t litBits = static_cast<std::uint32_t>(head.maxLitLen);
    const std::uint32_t distBits = static_cast<std::uint32_t>(head.maxDistLen);
    const std::uint8_t* distInfo = tables + (2u << litBits);
    const ShortLookup tab{tables, distInfo, distInfo + kShortDistBase, (1u << litBits) - 1,
                          (1u << distBits) - 1, litBits, distBits, litBits + 1};
    stop = run<Batch>(br, out, tab, r);
  } else {
    const GeneralLookup tab{kind == InflateTableFixed ? spec_table_fixed_Huffman.bytes : tables};
    stop = run<Batch>(br, out, tab, r);
  }

  *ppSrc = const_cast<std::uint8_t*>(br.src);
  *pSrcLen = br.len;
  *pCode = static_cast<std::uint32_t>(br.buf & mask64(br.cnt));
  *pCodeLenBits = br.cnt;
  *ppDst = out.p;
  *pDstLen = out.room;
  switch (stop) {
    case Stop::BlockDone:
      *pMode = InflateBlockDone;
      return StatusOk;
    case Stop::AtSymbol:
      *pMode = InflateAtSymbol;
      return StatusOk;
    case Stop::InSymbol:
      *pMode = InflateInSymbol;
      head.resumeState = r.state;
      head.resumeValue = static_cast<std::int32_t>(r.value);
      head.resumeBits = static_cast<std::int32_t>(r.bits);
      head.resumeDistance = static_cast<std::int32_t>(r.dist);
      writeHead(pState, head);
      return StatusOk;
    case Stop::Corrupt:
      break;
  }
  return StatusBadCodeLengths;
}

}  // namespace

StatusCode inflate(std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode, std::uint32_t* pCodeLenBits,
                   std::uint32_t winIdx, std::uint8_t** ppDst, std::int32_t* pDstLen, std::uint32_t dstIdx,
                   std::int32_t* pMode, InflateState* pState) {
  return inflateWith<true>(ppSrc, pSrcLen, pCode, pCodeLenBits, winIdx, ppDst, pDstLen, dstIdx, pMode, pState);
}
StatusCode inflateOneSymbolSteps(std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode,
                                 std::uint32_t* pCodeLenBits, std::uint32_t winIdx, std::uint8_t** ppDst,
                                 std::int32_t* pDstLen, std::uint32_t dstIdx, std::int32_t* pMode,
                                 InflateState* pState) {
  return inflateWith<false>(ppSrc, pSrcLen, pCode, pCodeLenBits, winIdx, ppDst, pDstLen, dstIdx, pMode, pState);
}

}  // namespace ovk::inflate
