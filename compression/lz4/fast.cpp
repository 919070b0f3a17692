// Accelerated LZ4 block encoder: the search advances in groups of four
// probes by a step that starts at the acceleration and grows every 64
// probes, and after a match only the two positions at its end are tried
// before searching again.
#include <cstring>

#include "compression/lz4/lz4.h"
#include "compression/lz4/sequence.h"

namespace ovk::lz4 {
namespace {

// Tables of int32 entries (sources of 64 KB and more) reach any earlier
// position; tables of uint16 entries hold twice the hashes and reach 65535
// bytes back.
template <class Entry>
constexpr bool kWide = sizeof(Entry) == 4;
template <class Entry>
constexpr std::uint32_t kMask = kWide<Entry> ? kHashEntries - 1 : 2 * kHashEntries - 1;

// Candidate c, before p in the source, is taken: in reach and its first four
// bytes equal. Its bytes are compared whether or not it is in reach, and one
// branch takes both tests.
template <class Entry>
inline bool accepted(const std::uint8_t* src, std::int64_t p, std::int32_t c) {
  return (!kWide<Entry> || p - c <= 65535) & (load32(src + c) == load32(src + p));
}

// Matches right at the anchor, the common case on text, the first one from
// candidate c: a literal run of 0, no backward extension; before each probe
// the position two before the anchor is entered. Out of line, so that the
// anchor and the output pointer stay in registers along the chain from one
// sequence to the next. False when the search of the block ends (the anchor
// within a byte of the limit); true after a probe at the anchor that failed
// (its position entered).
template <class Entry>
[[gnu::noinline]] bool fastRun(const std::uint8_t* src, std::int32_t srcLen, const Table<Entry> table, Sequences& out,
                               std::int32_t c, std::int64_t limit) {
  constexpr std::uint32_t kM = kMask<Entry>;
  std::uint8_t* op = out.op;
  const std::uint8_t* ip = src + out.anchor;
  bool more;
  for (;;) {
    const std::int64_t a = ip - src;
    const std::uint8_t* ip4 = ip + 4;
    // ip4 in a register of its own: the next anchor is then one add after
    // the trailing-zero count, not a three-operand address.
    asm("" : "+r"(ip4));
    const std::uint64_t x = load64(ip4) ^ load64(src + c + 4);
    if (x != 0) [[likely]] {
      const auto m = static_cast<std::uint32_t>(_tzcnt_u64(x) >> 3);
      op = shortMatchAtAnchor(op, ip, m, static_cast<std::uint32_t>(a - c));
      ip = ip4 + m;
    } else {
      const std::int32_t ml = matchLength(ip, src + c, static_cast<std::int32_t>(srcLen - 5 - a));
      Sequences w{src, out.dst};
      w.op = op;
      w.anchor = static_cast<std::int32_t>(a);
      w.emit(static_cast<std::int32_t>(a), c, ml);
      op = w.op;
      ip += ml;
    }
    const std::int64_t n = ip - src;
    if (n + 1 >= limit) {
      more = false;
      break;
    }
    table.put(positionHashBits(ip - 2, kM), static_cast<std::int32_t>(n - 2));
    const std::uint32_t h = positionHashBits(ip, kM);
    c = table.get(h);
    table.put(h, static_cast<std::int32_t>(n));
    if (!accepted<Entry>(src, n, c)) {
      more = true;
      break;
    }
  }
  out.op = op;
  out.anchor = static_cast<std::int32_t>(ip - src);
  return more;
}

template <class Entry>
std::int32_t fast(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::uint8_t* mem,
                  std::int32_t acceleration) {
  const Table<Entry> table{mem};
  const std::int64_t limit = static_cast<std::int64_t>(srcLen) - 44;
  Sequences out{src, dst};
  if (!kWide<Entry> && srcLen < 46) return out.last(srcLen);

  auto hash = [&](std::int64_t p) { return positionHashBits(src + p, kMask<Entry>); };
  constexpr std::int32_t kNone = -1;
  auto probe = [&](std::int64_t p) {
    const std::uint32_t h = hash(p);
    const std::int32_t c = table.get(h);
    table.put(h, static_cast<std::int32_t>(p));
    return accepted<Entry>(src, p, c) ? c : kNone;
  };
  // A search from p: the position and candidate of the first accepted
  // probe, or a candidate kNone.
  auto search = [&](std::int64_t p, std::int64_t& q) {
    std::int64_t s = acceleration, k = 64 * static_cast<std::int64_t>(acceleration);
    while (p + 3 * s < limit) {
      for (int i = 0; i < 4; ++i) {
        q = p + i * s;
        const std::int32_t c = probe(q);
        if (c != kNone) return c;
      }
      p += 4 * s;
      k += 4;
      s = k >> 6;
    }
    if (!kWide<Entry>) {
      for (std::int64_t j = 0; p < limit; ++j) {
        q = p;
        const std::int32_t c = probe(q);
        if (c != kNone) return c;
        p += (k + j) >> 6;
      }
    }
    return kNone;
  };

  table.put(hash(1), 1);
  std::int64_t q = 1;
  std::int32_t c = load32(src) == load32(src + 1) ? 0 : search(2, q);
  while (c != kNone) {
    std::int32_t ml = acceptedLength(src + q, src + c, static_cast<std::int32_t>(srcLen - 5 - q));
    while (q > out.anchor && c > 0 && src[q - 1] == src[c - 1]) --q, --c, ++ml;
    out.emit(static_cast<std::int32_t>(q), c, ml);
    std::int64_t a = out.anchor;
    if (a + 1 >= limit) break;
    table.put(hash(a - 2), static_cast<std::int32_t>(a - 2));
    if ((c = probe(a)) != kNone) {
      if (!fastRun(src, srcLen, table, out, c, limit)) break;
      a = out.anchor;
    }
    if ((c = probe(a + 1)) != kNone) {
      q = a + 1;
    } else {
      c = search(a + 2, q);
    }
  }
  return out.last(srcLen);
}

}  // namespace

std::int32_t ownEncodeLZ4Fast(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::uint8_t* table,
                              std::int32_t acceleration) {
  std::memset(table, 0, kHashTableBytes);
  return srcLen >= kWideModeLen ? fast<std::int32_t>(src, srcLen, dst, table, acceleration)
                                : fast<std::uint16_t>(src, srcLen, dst, table, acceleration);
}

}  // namespace ovk::lz4
