// LZSS encoder and decoder bodies.
#include "compression/lzss/lzss.h"

#include <cstring>

#include "compression/frame/bytes.h"

namespace ovk::lzss {
namespace {

// Hash randomiser: one 15-bit value per byte and position in a group of
// three; the first eight of each row are fixed, the rest follow from a
// xorshift generator.
struct Randomiser {
  std::int16_t v[3][256];
};
constexpr Randomiser makeRandomiser() {
  Randomiser r{};
  constexpr std::int16_t head[3][8] = {{18845, 15810, 11527, 28763, 31350, 13417, 23003, 3160},
                                       {23403, 25964, 7330, 5756, 26021, 30103, 8015, 18397},
                                       {23616, 7640, 29028, 30668, 3088, 26505, 6731, 17117}};
  std::uint32_t x = 0x9E3779B9u;
  for (int row = 0; row < 3; ++row) {
    for (int b = 0; b < 256; ++b) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      r.v[row][b] = b < 8 ? head[row][b] : static_cast<std::int16_t>(x & 0x7FFF);
    }
  }
  return r;
}
constexpr Randomiser kRandVecLZSS = makeRandomiser();

inline std::uint32_t hash3(const std::int16_t* r, const std::uint8_t* p) {
  return static_cast<std::uint32_t>(r[p[0]] ^ r[256 + p[1]] ^ r[512 + p[2]]);
}

// Equal prefix of a and b, at most cap bytes.
inline std::int32_t prefix(const std::uint8_t* a, const std::uint8_t* b, std::int32_t cap) {
  std::int32_t n = 0;
  while (n + 8 <= cap) {
    const std::uint64_t x = dc::load64(a + n), y = dc::load64(b + n);
    if (x != y) return n + (__builtin_ctzll(x ^ y) >> 3);
    n += 8;
  }
  while (n < cap && a[n] == b[n]) ++n;
  return n;
}

// Pending bits, left-aligned in 64 bits, and the output of one call.
struct BitWriter {
  std::uint64_t acc;
  std::int32_t bits;
  std::uint8_t* dst;
  std::int64_t room;
  std::int64_t written;
  // Appends a token and writes its whole bytes; true when the room is used up.
  bool put(std::uint64_t value, std::int32_t width) {
    acc |= value << (64 - bits - width);
    bits += width;
    return drain();
  }
  // Writes the whole pending bytes; true when the room is used up.
  bool drain() {
    while (bits >= 8 && written < room) {
      dst[written++] = static_cast<std::uint8_t>(acc >> 56);
      acc <<= 8;
      bits -= 8;
    }
    return written == room;
  }
};

}  // namespace

void encodeInit(EncodeState* s) {
  s->randomiser = &kRandVecLZSS.v[0][0];
  s->chain = s->chainArray;
  s->head = s->headArray;
  s->history = s->historyBuffer;
  s->historyStart = 0;
  s->positionBase = 0;
  s->bitCount = 0;
  s->accHigh = 0;
  s->accLow = 0;
  for (std::int32_t i = 0; i < kWindow; ++i) s->chainArray[i] = kEmpty;
  for (std::int32_t i = 0; i < kWindow; ++i) s->headArray[i] = kEmpty;
}

StatusCode encode(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                  EncodeState* s) {
  if (*pDstLen <= 0) return StatusOutputFull;
  const std::int32_t n = *pSrcLen;
  if (n <= 0) return StatusOk;
  const std::int64_t q = s->positionBase;
  if (q + n > INT32_MAX) return StatusBadSize;
  const std::uint8_t* src = *ppSrc;
  std::uint8_t* hist = s->history;
  std::int32_t* chain = s->chain;
  std::int32_t* head = s->head;
  const std::int16_t* rnd = s->randomiser;

  // The first bytes of the input follow the history, so that a match that
  // starts there may run on into the input.
  std::int64_t used = q - s->historyStart;
  if (used + kMaxMatch > kHistory) {
    const std::int64_t keep = used < kWindow ? used : kWindow;
    std::memmove(hist, hist + used - keep, static_cast<std::size_t>(keep));
    s->historyStart = q - keep;
    used = keep;
  }
  const std::int64_t appended = n < kMaxMatch ? n : kMaxMatch;
  std::memcpy(hist + used, src, static_cast<std::size_t>(appended));
  const std::int64_t hs = s->historyStart;

  BitWriter w{(static_cast<std::uint64_t>(s->accHigh) << 32) | s->accLow, s->bitCount, *ppDst, *pDstLen, 0};
  // Whole bytes left pending by a call that ran out of room go first, so
  // that at most 7 bits are pending before a token: tokens then never
  // overflow the accumulator, however small the rooms.
  bool full = w.drain();
  if (full && w.bits >= 8) {
    s->bitCount = w.bits;
    s->accHigh = static_cast<std::uint32_t>(w.acc >> 32);
    s->accLow = static_cast<std::uint32_t>(w.acc);
    *ppDst += w.written;
    *pDstLen -= static_cast<std::int32_t>(w.written);
    return StatusOutputFull;
  }
  full = false;
  std::int64_t p = q;
  const std::int64_t end2 = q + n - 2;
  while (p < end2) {
    const std::uint8_t* cur = src + (p - q);
    const std::uint32_t h = hash3(rnd, cur);
    std::int64_t cand = head[h];
    chain[p & (kWindow - 1)] = static_cast<std::int32_t>(cand);
    head[h] = static_cast<std::int32_t>(p);
    const std::int32_t cap = static_cast<std::int32_t>(end2 - p < kMaxMatch ? end2 - p : kMaxMatch);
    std::int32_t best = 2;
    std::int64_t bestCand = 0;
    for (int k = 0; k < 16 && best < cap && p - cand <= kWindow - 1; ++k) {
      // The next link is read ahead of the compares, so that the walk does
      // not wait on their branches.
      const std::int64_t next = chain[cand & (kWindow - 1)];
      const std::uint8_t* cp = cand < q ? hist + (cand - hs) : src + (cand - q);
      if (cp[best - 1] == cur[best - 1] && cp[best] == cur[best]) {
        const std::int32_t len = prefix(cp, cur, cap);
        if (len > best) {
          best = len;
          bestCand = cand;
        }
      }
      cand = next;
    }
    if (best >= 3) {
      full = w.put((static_cast<std::uint64_t>(p - bestCand) << 8) | static_cast<std::uint64_t>(best - 3), 24);
      for (std::int64_t r = p + 1; r < p + best; ++r) {
        const std::uint32_t hr = hash3(rnd, src + (r - q));
        chain[r & (kWindow - 1)] = head[hr];
        head[hr] = static_cast<std::int32_t>(r);
      }
      p += best;
    } else {
      full = w.put(0x100u | *cur, 9);
      p += 1;
    }
    if (full) break;
  }
  if (!full) {
    for (; p < q + n;) {
      full = w.put(0x100u | src[p - q], 9);
      ++p;
      if (full) break;
    }
  }
  const std::int64_t c = p - q;

  // History: at least the last 32768 bytes before the new position base.
  if (c >= kWindow) {
    std::memcpy(hist, src + c - kWindow, kWindow);
    s->historyStart = q + c - kWindow;
  } else if (c > appended) {
    if (q + c - hs > kHistory) {
      const std::int64_t from = q + c - kWindow;
      std::memmove(hist, hist + (from - hs), static_cast<std::size_t>(q + appended - from));
      s->historyStart = from;
    }
    std::memcpy(hist + (q + appended - s->historyStart), src + appended, static_cast<std::size_t>(c - appended));
  }
  s->positionBase = static_cast<std::int32_t>(q + c);
  s->bitCount = w.bits;
  s->accHigh = static_cast<std::uint32_t>(w.acc >> 32);
  s->accLow = static_cast<std::uint32_t>(w.acc);
  *ppSrc += c;
  *pSrcLen -= static_cast<std::int32_t>(c);
  *ppDst += w.written;
  *pDstLen -= static_cast<std::int32_t>(w.written);
  return full ? StatusOutputFull : StatusOk;
}

StatusCode flush(std::uint8_t** ppDst, std::int32_t* pDstLen, EncodeState* s) {
  if (*pDstLen <= 0) return StatusBadSize;
  if (s->bitCount == 0) return StatusOk;
  std::uint64_t acc = (static_cast<std::uint64_t>(s->accHigh) << 32) | s->accLow;
  std::int32_t bits = s->bitCount;
  std::uint8_t* dst = *ppDst;
  const std::int32_t room = *pDstLen;
  std::int32_t written = 0;
  while (bits > 0 && written < room) {
    dst[written++] = static_cast<std::uint8_t>(acc >> 56);
    acc <<= 8;
    bits = bits > 8 ? bits - 8 : 0;
  }
  s->bitCount = bits;
  s->accHigh = static_cast<std::uint32_t>(acc >> 32);
  s->accLow = static_cast<std::uint32_t>(acc);
  *ppDst += written;
  *pDstLen -= written;
  return written == room ? StatusOutputFull : StatusOk;
}

void decodeInit(DecodeState* s) {
  s->window = s->windowArray;
  s->bitCount = 0;
  s->bitBuffer = 0;
  s->pendingDistance = 0;
  s->pendingLength = 0;
  // A distance past the bytes decoded reads zeros, not stale memory.
  std::memset(s->windowArray, 0, kWindow);
}

namespace {

// Writes len bytes of a match at distance dist to out + w: those before this
// call's output from the window, the rest forward from the output itself.
inline void copyMatch(const std::uint8_t* window, std::uint8_t* out, std::int64_t w, std::int64_t dist,
                      std::int64_t len) {
  std::int64_t i = 0;
  if (dist > w) {
    const std::int64_t fromWindow = dist - w < len ? dist - w : len;
    std::memcpy(out + w, window + kWindow - dist + w, static_cast<std::size_t>(fromWindow));
    i = fromWindow;
  }
  std::uint8_t* d = out + w;
  const std::uint8_t* m = d - dist;
  if (dist >= 8) {
    for (; i + 8 <= len; i += 8) std::memcpy(d + i, m + i, 8);
  }
  for (; i < len; ++i) d[i] = m[i];
}

}  // namespace

StatusCode decode(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                  DecodeState* s) {
  const std::int64_t room = *pDstLen;
  if (room <= 0) return StatusBadSize;
  const std::uint8_t* ip = *ppSrc;
  std::int64_t left = *pSrcLen > 0 ? *pSrcLen : 0;
  const std::int64_t srcGiven = left;
  std::uint8_t* out = *ppDst;
  std::uint8_t* window = s->window;
  std::uint32_t buf = s->bitBuffer;
  std::int32_t bits = s->bitCount;
  std::int64_t w = 0;
  StatusCode result = StatusOk;

  if (s->pendingLength > 0) {
    const std::int64_t k = s->pendingLength < room ? s->pendingLength : room;
    copyMatch(window, out, 0, s->pendingDistance, k);
    w = k;
    s->pendingLength -= static_cast<std::int32_t>(k);
    if (s->pendingLength == 0) s->pendingDistance = 0;
    if (w == room) result = StatusOutputFull;
  }
  while (result == StatusOk) {
    if (bits < 9 && left > 0) {
      std::int32_t take = bits == 0 ? 2 : 1;
      for (; take > 0 && left > 0; --take, --left) {
        buf |= static_cast<std::uint32_t>(*ip++) << (24 - bits);
        bits += 8;
      }
    }
    if (buf & 0x80000000u) {
      if (bits < 9) break;
      out[w++] = static_cast<std::uint8_t>(buf >> 23);
      buf <<= 9;
      bits -= 9;
      if (w == room) result = StatusOutputFull;
      continue;
    }
    while (bits < 24 && left > 0) {
      buf |= static_cast<std::uint32_t>(*ip++) << (24 - bits);
      bits += 8;
      --left;
    }
    if (bits < 24) break;
    const std::int64_t dist = (buf >> 16) & 0x7FFF;
    const std::int64_t len = ((buf >> 8) & 0xFF) + 3;
    buf = bits == 24 ? 0 : buf << 24;
    bits -= 24;
    const std::int64_t k = len < room - w ? len : room - w;
    copyMatch(window, out, w, dist, k);
    w += k;
    if (k < len) {
      s->pendingLength = static_cast<std::int32_t>(len - k);
      s->pendingDistance = static_cast<std::int32_t>(dist);
    }
    if (w == room) result = StatusOutputFull;
  }
  if (result == StatusOk) {
    s->pendingLength = 0;
    s->pendingDistance = 0;
  }
  // The window keeps the last 32768 bytes of output.
  if (w >= kWindow) {
    std::memcpy(window, out + w - kWindow, kWindow);
  } else if (w > 0) {
    std::memmove(window, window + w, static_cast<std::size_t>(kWindow - w));
    std::memcpy(window + kWindow - w, out, static_cast<std::size_t>(w));
  }
  s->bitBuffer = buf;
  s->bitCount = bits;
  const std::int64_t consumed = srcGiven - left;
  *ppSrc += consumed;
  *pSrcLen -= static_cast<std::int32_t>(consumed);
  *ppDst += w;
  *pDstLen -= static_cast<std::int32_t>(w);
  return result;
}

}  // namespace ovk::lzss
