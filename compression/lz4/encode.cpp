// Greedy LZ4 block encoder over a table of the newest position per hash: a
// first search with a fine step, then groups of three probes after short
// literal runs, and a growing step wherever the data does not compress.
#include <immintrin.h>

#include <cstring>

#include "compression/lz4/lz4.h"
#include "compression/lz4/sequence.h"

namespace ovk::lz4 {
namespace {

// Equal leading bytes of a and b whose first 8 are known equal, at most
// limit: 16-byte blocks while they fit below the limit, then single bytes.
// Reads nothing at or past limit beyond the first 8 bytes.
inline std::int32_t getboundlongdict(const std::uint8_t* a, const std::uint8_t* b, std::int32_t limit) {
  if (limit < 9) return 8;
  std::int32_t i = 0;
  for (; i + 16 <= limit; i += 16) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const auto m = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(va, vb))) ^ 0xFFFFu;
    if (m != 0) return i + static_cast<std::int32_t>(__builtin_ctz(m));
  }
  if (i < 8) i = 8;
  while (i < limit && a[i] == b[i]) ++i;
  return i;
}

// Where candidates live. Offsets are from the source start; a negative
// candidate lies in the history before it.
//
// Block: no history; the short-source layout has no distance test.
template <bool kWide>
struct NoHistory {
  const std::uint8_t* src;
  static constexpr bool kSeparate = false;
  static constexpr bool kBased = false;  // table entries are source offsets
  const std::uint8_t* at(std::int32_t c) const { return src + c; }
  bool reach(std::int32_t p, std::int32_t c) const { return !kWide || static_cast<std::int64_t>(p) - c <= 65535; }
  bool extendable(std::int32_t c) const { return c > 0; }
};

// Prefix: the history is the memory right before the source (entries are
// never negative stream positions, so a candidate never lies before it).
struct Prefix {
  const std::uint8_t* src;
  std::int32_t srcIdx;
  static constexpr bool kSeparate = false;
  static constexpr bool kBased = true;
  const std::uint8_t* at(std::int32_t c) const { return src + c; }
  bool reach(std::int32_t p, std::int32_t c) const {
    return c >= -srcIdx && static_cast<std::int64_t>(p) - c <= 65535;
  }
  bool extendable(std::int32_t c) const { return c > 0; }
};

// Separate dictionary: the dictSize bytes at dict stand right before the
// source; a dictionary candidate needs eight dictionary bytes and a match
// never runs from the dictionary into the source.
struct Separate {
  const std::uint8_t* src;
  const std::uint8_t* dictEnd;
  std::int32_t dictSize;
  static constexpr bool kSeparate = true;
  static constexpr bool kBased = true;
  const std::uint8_t* at(std::int32_t c) const { return c >= 0 ? src + c : dictEnd + c; }
  bool reach(std::int32_t p, std::int32_t c) const {
    return (c >= 0 || (c >= -dictSize && c <= -8)) && static_cast<std::int64_t>(p) - c <= 65535;
  }
  bool extendable(std::int32_t c) const { return c > 0 || (c < 0 && c > -dictSize); }
};

// A candidate c for position p: in reach, and its first four bytes equal.
template <class History>
inline bool accepts(const History& hist, std::int32_t p, std::int32_t c) {
  return hist.reach(p, c) && load32(hist.at(c)) == load32(hist.src + p);
}

// Length of the accepted match of p with c: the 32-byte rule with history in
// one buffer, exact lengths cut at the dictionary end with a separate
// dictionary.
template <class History>
inline std::int32_t matchAt(const History& hist, std::int32_t p, std::int32_t c, std::int32_t lim) {
  const std::uint8_t* const src = hist.src;
  if constexpr (History::kSeparate) {
    if (c < 0 && -c < lim) lim = -c;
    const std::uint64_t x = load64(src + p) ^ load64(hist.at(c));
    if (x != 0) return static_cast<std::int32_t>(__builtin_ctzll(x) >> 3);
    return getboundlongdict(src + p, hist.at(c), lim);
  } else {
    return acceptedLength(src + p, hist.at(c), lim);
  }
}

constexpr std::int64_t kRunEnd = INT64_MIN;

// A run of sequences that start right at the anchor, the common case on
// text: the probe at the anchor (hash h) accepted c; no backward extension,
// literal runs of 0, the rest of the group entered but not probed. Kept out
// of line so that the anchor and the output pointer stay in registers along
// the chain from one sequence to the next. Returns the candidate of the
// first probe at an anchor that fails (nothing entered for it yet), or
// kRunEnd when the search of the block ends (the anchor at the limit, or a
// sequence that does not fit before the guard).
template <bool kChecked, class Entry, class History>
[[gnu::noinline]] std::int64_t anchorRun(const History hist, const Table<Entry> table, Sequences& out,
                                         std::uint32_t h, std::int32_t c, std::int32_t limit, std::int32_t end,
                                         std::int64_t guard) {
  const std::uint8_t* const src = hist.src;
  const std::uint8_t* const ilimit = src + limit;
  // Candidates straight from the table entries, without the position base
  // on the chain: with history in one buffer the base is the stream start.
  const std::int32_t base = History::kBased ? table.base : 0;
  // Opaque to the compiler: kept whole in a register, the candidate is one
  // indexed address off the entry (not src + (entry - base), a cycle more
  // on the chain).
  const std::uint8_t* entryBase = src - base;
  asm("" : "+r"(entryBase));
  std::uint8_t* const dst = out.dst;
  std::uint8_t* op = out.op;
  const std::uint8_t* ip = src + out.anchor;
  // Bytes 4-11 of the match against the candidate, taken where the
  // candidate is accepted (no candidate pointer live across the loop).
  auto bytes4to11 = [&](const std::uint8_t* p, const std::uint8_t* q) -> std::uint64_t {
    if constexpr (History::kSeparate) return 0;
    return load64(p + 4) ^ load64(q + 4);
  };
  std::uint64_t x = bytes4to11(ip, hist.at(c));
  std::int64_t r;
  for (;;) {
    const std::int32_t a = static_cast<std::int32_t>(ip - src);
    const std::uint8_t* ip4 = ip + 4;
    // ip4 in a register of its own: the next anchor is then one add after
    // the trailing-zero count, not a three-operand address.
    asm("" : "+r"(ip4));
    table.put(h, a);
    table.put(positionHash(ip + 1), a + 1);
    table.put(positionHash(ip + 2), a + 2);
    if (x != 0) [[likely]] {
      const auto m = static_cast<std::uint32_t>(_tzcnt_u64(x) >> 3);
      if (kChecked && (op - dst) + 3 >= guard) {
        r = kRunEnd;
        break;
      }
      op = shortMatchAtAnchor(op, ip, m, static_cast<std::uint32_t>(a - c));
      ip = ip4 + m;
    } else {
      const std::int32_t ml = matchAt(hist, a, c, end - a);
      if (kChecked && (op - dst) + 3 + extc(ml) >= guard) {
        r = kRunEnd;
        break;
      }
      Sequences w{src, dst};
      w.op = op;
      w.anchor = a;
      w.emit(a, c, ml);
      op = w.op;
      ip += ml;
    }
    if (ip >= ilimit) {
      r = kRunEnd;
      break;
    }
    h = positionHash(ip);
    const std::int32_t e = table.entry(h);
    c = e - base;
    const std::uint8_t* const cp = History::kSeparate ? hist.at(c) : entryBase + e;
    if (!hist.reach(static_cast<std::int32_t>(ip - src), c) || load32(cp) != load32(ip)) {
      r = c;
      break;
    }
    x = bytes4to11(ip, cp);
  }
  out.op = op;
  out.anchor = static_cast<std::int32_t>(ip - src);
  return r;
}

// First-sequence schedule: single probes at offsets 1 to fineEnd, then from
// stepStart with the counter from k0, the step k >> shift.
struct Schedule {
  std::int32_t fineEnd, stepStart, k0, shift;
};

// kChecked: the block must fit in `capacity` bytes; sequences that would
// pass the guard 8 bytes before the end are dropped (the first one's match
// may be shortened, except with a separate dictionary, where the first
// sequence takes the later sequences' check) and the last literal run is cut
// to what fits.
template <class Entry, bool kChecked, class History>
EncodeResult encode(const History& hist, std::int32_t srcLen, std::uint8_t* dst, std::int32_t capacity,
                    std::uint8_t* mem, std::int32_t base, const Schedule& sched) {
  const std::uint8_t* const src = hist.src;
  const Table<Entry> table{mem, base};
  const std::int32_t limit = srcLen - 44;
  Sequences out{src, dst};
  std::uint8_t*& op = out.op;
  std::int32_t& anchor = out.anchor;
  const std::int64_t guard = static_cast<std::int64_t>(capacity) - 8;  // as offsets from dst

  auto accepted = [&](std::int32_t p, std::int32_t c) { return accepts(hist, p, c); };
  // One probe: the candidate at p, or a value below the history.
  constexpr std::int32_t kNone = INT32_MIN;
  auto probe = [&](std::int32_t p) {
    const std::uint32_t h = positionHash(src + p);
    const std::int32_t c = table.get(h);
    table.put(h, p);
    return accepted(p, c) ? c : kNone;
  };
  auto length = [&](std::int32_t p, std::int32_t c, std::int32_t lim) { return matchAt(hist, p, c, lim); };
  auto emit = [&](std::int32_t p, std::int32_t c, std::int32_t ml) { return out.emit(p, c, ml); };
  // The check before a later sequence: true when it does not fit.
  auto overflows = [&](std::int32_t q, std::int32_t ml) {
    const std::int64_t ll = q - anchor;
    return (op - dst) + ll + 3 + extc(ll) + extc(ml) >= guard;
  };

  // First sequence: fine steps, no backward extension.
  std::int32_t found = kNone, p = 1;
  for (; p <= sched.fineEnd && p < limit; ++p)
    if ((found = probe(p)) != kNone) break;
  if (found == kNone && p > sched.fineEnd) {
    std::int32_t k = sched.k0;
    for (p = sched.stepStart; p < limit; p += k >> sched.shift, ++k)
      if ((found = probe(p)) != kNone) break;
  }
  bool searching = found != kNone;
  std::int32_t llPrev = 0;
  if (searching) {
    std::int32_t ml = length(p, found, (History::kSeparate ? srcLen - 12 : srcLen - 5) - p);
    if (kChecked && History::kSeparate) {
      if (overflows(p, ml)) {
        searching = false;
      } else {
        llPrev = emit(p, found, ml);
      }
    } else if (kChecked && (op - dst) + 1 + p / 255 + p > guard) {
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
      found = kNone;
      std::int32_t q = anchor;
      if (llPrev <= 63) {
        std::int32_t a = anchor;
        if (a >= limit) break;
        std::int32_t c0 = table.get(positionHash(src + a));
        if (accepted(a, c0)) {
          const std::int64_t r =
              anchorRun<kChecked>(hist, table, out, positionHash(src + a), c0, limit, srcLen - 12, guard);
          if (r == kRunEnd) break;
          llPrev = 0;
          a = q = anchor;
          c0 = static_cast<std::int32_t>(r);
        }
        // Groups of three probes from the anchor, the first probe of the
        // first group already taken (and failed).
        bool ended = false;
        for (std::int32_t j = 0; j < 16; ++j) {
          const std::int32_t g = a + 3 * j;
          if (g >= limit) {
            ended = true;
            break;
          }
          const std::uint32_t g0 = positionHash(src + g), g1 = positionHash(src + g + 1),
                              g2 = positionHash(src + g + 2);
          // All three entries are read before the group's three puts; the
          // other two are needed only when the first probe fails.
          const std::int32_t e0 = j == 0 ? c0 : table.get(g0);
          if (j != 0 && accepted(g, e0)) {
            table.put(g0, g);
            table.put(g1, g + 1);
            table.put(g2, g + 2);
            q = g, found = e0;
            break;
          }
          const std::int32_t e1 = table.get(g1), e2 = table.get(g2);
          table.put(g0, g);
          table.put(g1, g + 1);
          table.put(g2, g + 2);
          if (accepted(g + 1, e1)) {
            q = g + 1, found = e1;
            break;
          }
          if (accepted(g + 2, e2)) {
            q = g + 2, found = e2;
            break;
          }
        }
        if (ended) break;
        if (found == kNone) q = a + 48;
      }
      if (found == kNone) {
        for (std::int32_t k = 128; q < limit; q += k >> 6, ++k)
          if ((found = probe(q)) != kNone) break;
      }
      if (found == kNone) break;
      std::int32_t ml = length(q, found, srcLen - 12 - q);
      while (q > anchor && hist.extendable(found) && src[q - 1] == *hist.at(found - 1)) --q, --found, ++ml;
      if (kChecked && overflows(q, ml)) break;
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
  out.lastRun(n);
  return {static_cast<std::int32_t>(anchor + n), static_cast<std::int32_t>(op - dst)};
}

constexpr Schedule kWideSchedule{63, 64, 64, 6};
constexpr Schedule kShortSchedule{16, 17, 16, 4};

template <bool kChecked>
EncodeResult encodeBlock(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::int32_t capacity,
                         std::uint8_t* table) {
  if (srcLen >= kWideModeLen)
    return encode<std::int32_t, kChecked>(NoHistory<true>{src}, srcLen, dst, capacity, table, 0, kWideSchedule);
  return encode<std::uint16_t, kChecked>(NoHistory<false>{src}, srcLen, dst, capacity, table, 0, kShortSchedule);
}

}  // namespace

std::int32_t ownEncodeLZ4(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::uint8_t* table) {
  return encodeBlock<false>(src, srcLen, dst, 0, table).written;
}

EncodeResult ownEncodeLZ4Safe(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::int32_t capacity,
                              std::uint8_t* table) {
  return encodeBlock<true>(src, srcLen, dst, capacity, table);
}

// Prefix encoders: the first-sequence schedule counts stream positions in
// the unchecked form and source offsets in the checked one.
EncodeResult ownEncodeLZ4Prefix(const std::uint8_t* src, std::int32_t srcIdx, std::int32_t srcLen, std::uint8_t* dst,
                                std::int32_t capacity, std::uint8_t* table, bool checked) {
  const Prefix hist{src, srcIdx};
  if (checked) return encode<std::int32_t, true>(hist, srcLen, dst, capacity, table, srcIdx, kWideSchedule);
  const std::int32_t fineEnd = srcIdx >= 63 ? 0 : 63 - srcIdx;
  const std::int32_t stepStart = srcIdx + 1 > 64 ? 1 : 64 - srcIdx;
  return encode<std::int32_t, false>(hist, srcLen, dst, capacity, table, srcIdx, Schedule{fineEnd, stepStart, 64, 6});
}

EncodeResult ownEncodeLZ4Separate(const std::uint8_t* src, std::int32_t srcIdx, std::int32_t srcLen,
                                  std::uint8_t* dst, std::int32_t capacity, std::uint8_t* table,
                                  const std::uint8_t* dict, std::int32_t dictSize, bool checked) {
  const Separate hist{src, dict + dictSize, dictSize};
  return checked ? encode<std::int32_t, true>(hist, srcLen, dst, capacity, table, srcIdx, kWideSchedule)
                 : encode<std::int32_t, false>(hist, srcLen, dst, capacity, table, srcIdx, kWideSchedule);
}

}  // namespace ovk::lz4
