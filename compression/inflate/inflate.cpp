// Inflater of deflate block bodies: a resumable state machine over one symbol
// at a time, and a fast loop that decodes whole literals and matches from a
// 64-bit bit buffer while input and output room are plentiful. One template
// serves the general two-level tables (and the fixed table) and the one-level
// tables; only the lookups differ.
#include <immintrin.h>

#include <cstring>

#include "compression/inflate/inflate.h"
#include "compression/inflate/tables.h"

namespace ovk::inflate {
namespace {

inline std::uint16_t get16(const std::uint8_t* p) {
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
  // One unaligned 8-byte load shifted in above the buffered bits: 56 to 63
  // bits afterwards. Needs len >= 8.
  void refillFast() {
    std::uint64_t w;
    std::memcpy(&w, src, 8);
    buf |= w << cnt;
    const std::uint32_t k = (63 - cnt) >> 3;
    src += k;
    len -= static_cast<std::int32_t>(k);
    cnt |= 56;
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

inline LitLookup classifyLit(std::uint32_t info, std::uint32_t value) {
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

// Whole literals and matches with no per-bit checks: after a refill at least
// 56 bits are buffered, a literal takes at most 15 and a match with its extra
// bits at most 52.
template <class Lookup>
FastExit fastLoop(BitReader& br, Output& out, const Lookup& tab, std::uint32_t& len, std::uint32_t& dist) {
  while (br.len >= Lookup::fastInMin && out.room >= Lookup::fastRoomMin) {
    if (Lookup::fastInMin >= 8 || br.len >= 32)
      br.refillFast();
    else
      br.need(57);
    LitLookup e = tab.lit(br.buf);
    if (e.kind == KindLiteral) {
      // Runs of literals from one refill while a further lookup fits.
      do {
        br.drop(e.n);
        *out.p++ = static_cast<std::uint8_t>(e.value);
        --out.room;
        if (br.cnt < 15 || out.room < Lookup::fastRoomMin) break;
        e = tab.lit(br.buf);
      } while (e.kind == KindLiteral);
      // A match needs up to 52 bits: refill first unless they are there.
      if (e.kind == KindLiteral || br.cnt < 52 || out.room < Lookup::fastRoomMin) continue;
    }
    if (e.kind != KindLength) {
      if (e.kind == KindBad) return FastBad;
      br.drop(e.n);
      return FastEnd;
    }
    br.drop(e.n);
    const std::uint32_t length = e.value + 3 + br.take(e.extra);
    const DistLookup d = tab.dist(br.buf);
    if (d.bad) return FastBad;
    br.drop(d.n);
    const std::uint32_t distance = d.value + br.take(d.extra);
    if (!out.distanceOk(distance)) return FastBad;
    if (length > static_cast<std::uint32_t>(out.room)) {
      len = length;
      dist = distance;
      return FastCopy;
    }
    out.copy(distance, length);
  }
  return FastExhausted;
}

struct Resume {
  std::int32_t state;
  std::uint32_t value;
  std::uint32_t bits;
  std::uint32_t dist;
};

enum class Stop { BlockDone, AtSymbol, InSymbol, Corrupt };

template <class Lookup>
Stop run(BitReader& br, Output& out, const Lookup& tab, Resume& r) {
  std::int32_t state = r.state;
  std::uint32_t value = r.value, bits = r.bits, dist = r.dist;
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
          const FastExit x = fastLoop(br, out, tab, l, d);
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

}  // namespace

StatusCode inflate(std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode, std::uint32_t* pCodeLenBits,
                   std::uint32_t winIdx, std::uint8_t** ppDst, std::int32_t* pDstLen, std::uint32_t dstIdx,
                   std::int32_t* pMode, InflateState* pState) {
  if (ppSrc == nullptr || pSrcLen == nullptr || pCode == nullptr || pCodeLenBits == nullptr || ppDst == nullptr ||
      pDstLen == nullptr || pMode == nullptr || pState == nullptr || *ppSrc == nullptr || *ppDst == nullptr) {
    return StatusNullPointer;
  }
  if (*pCodeLenBits > 32 || winIdx > pState->windowSize) return StatusBadSize;
  const std::uint32_t kind = pState->tableKind;
  // A record whose one-level sizes are out of range cannot be looked up
  // inside its tables area: corrupt, like an unknown table kind.
  const bool shortOk = pState->maxLitLen >= 0 && pState->maxLitLen <= 11 && pState->maxDistLen >= 0 &&
                       pState->maxDistLen <= 10;
  if (kind > InflateTableShort || (kind == InflateTableShort && !shortOk)) return StatusBadCodeLengths;

  Resume r{ResumeSymbol, 0, 0, 0};
  if (*pMode == InflateInSymbol) {
    r = Resume{pState->resumeState, static_cast<std::uint32_t>(pState->resumeValue),
               static_cast<std::uint32_t>(pState->resumeBits) & 15u, static_cast<std::uint32_t>(pState->resumeDistance)};
    if (r.state < ResumeSymbol || r.state > ResumeLiteral) return StatusBadCodeLengths;
  }
  BitReader br{*ppSrc, *pSrcLen, *pCode & mask64(*pCodeLenBits), *pCodeLenBits};
  Output out{*ppDst, *pDstLen > 0 ? *pDstLen : 0, *ppDst, dstIdx, pState->window, pState->windowSize, winIdx};

  Stop stop;
  if (kind == InflateTableShort) {
    const std::uint32_t litBits = static_cast<std::uint32_t>(pState->maxLitLen);
    const std::uint32_t distBits = static_cast<std::uint32_t>(pState->maxDistLen);
    const std::uint8_t* distInfo = pState->tables + (2u << litBits);
    const ShortLookup tab{pState->tables, distInfo, distInfo + kShortDistBase, (1u << litBits) - 1,
                          (1u << distBits) - 1, litBits, distBits, litBits + 1};
    stop = run(br, out, tab, r);
  } else {
    const GeneralLookup tab{kind == InflateTableFixed ? spec_table_fixed_Huffman.bytes : pState->tables};
    stop = run(br, out, tab, r);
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
      pState->resumeState = r.state;
      pState->resumeValue = static_cast<std::int32_t>(r.value);
      pState->resumeBits = static_cast<std::int32_t>(r.bits);
      pState->resumeDistance = static_cast<std::int32_t>(r.dist);
      return StatusOk;
    case Stop::Corrupt:
      break;
  }
  return StatusBadCodeLengths;
}

}  // namespace ovk::inflate
