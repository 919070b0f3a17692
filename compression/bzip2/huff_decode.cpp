// bzip2 entropy coder, reading half: the table header parsed resumably into
// canonical decoding tables, the block's symbols decoded with the table of
// each group's selector, and the block decoding that undoes Z1Z2, move-to-
// front and dictionary reduction while it builds the inverse transform.
#include <cstdint>
#include <cstring>

#include "compression/frame/bytes.h"
#include "compression/bzip2/bzip2.h"
#include "ovkdc.h"
#include "signal/frame/unaligned.h"

namespace ovk::bz2 {
namespace {

// Longest code accepted. decodeHuff asks for the same 20 bits before each symbol, so the two
// numbers must change together.
constexpr int kMaxLen = 20;
constexpr std::int32_t kMaxSelectors = 32767;  // what 15 header bits can name

// Example used below: symbols 0 to 3 with lengths 2, 1, 3, 3 get the codes 10, 0, 110 and 111.
// Then first is 0, 2, 6 and offset is 0, 1, 2 for lengths 1 to 3, and perm is 1, 0, 2, 3.
struct Table {
  std::int32_t first[kMaxLen + 2];   // first canonical code of each length
  std::int32_t count[kMaxLen + 2];   // codes of each length
  std::int32_t offset[kMaxLen + 2];  // index in perm of the first code of each length
  std::uint16_t perm[kMaxAlpha];     // symbols by length, then symbol
  std::int32_t minLen, maxLen;
  std::uint16_t fast[256];  // top 8 bits: (length << 9) | symbol for codes of up to 8 bits, else 0
};

// Everything a later call needs to go on where the last one stopped. unpack moves phase from 0
// (counts) to 1 (selectors) to 2 (code lengths), while decodeHuff reuses selectorPos together with
// groupFill to track its place in the symbol groups.
struct HuffDecodeState {
  std::int32_t phase, groupCount, table, selectorCount, selectorPos, alphaSize, symbolPos, groupFill, curLen;
  // Kept apart from symbolPos because input can run out after the start length but before the
  // first symbol's deltas; reading it again would take delta bits for a length.
  std::int32_t started;  // the current table's start length has been read
  std::int32_t lens[kMaxAlpha];
  Table tables[kMaxTables];
  std::uint8_t selectors[kMaxSelectors];
};
// An upper bound for the fields ahead of selectors, not their exact size. getSize hands callers
// this bound plus the selectors, so a struct that outgrows it must stop the build instead of
// overrunning their buffers.
constexpr std::int32_t kStateFixed = 9364;
static_assert(sizeof(HuffDecodeState) <= kStateFixed + kMaxSelectors, "decoder state exceeds its size");

// Bit buffer read from the top: the next unread bit is bit 31 of code, count bits are valid and
// those below them are zero, which lets the refill OR new bytes in.
struct Reader {
  std::uint32_t code;
  std::int32_t count;
  const std::uint8_t* src;
  std::int64_t left;
  // At least n bits buffered, refilling a byte at a time.
  bool need(int n) {
    // Stopping above 24 keeps the shift from going negative and leaves room for a whole byte. The
    // loop takes more than n bits when it can, so src may run ahead of the bits used; callers have
    // to carry code and count from call to call.
    while (count <= 24 && left > 0) {
      code |= static_cast<std::uint32_t>(*src++) << (24 - count);
      count += 8;
      --left;
    }
    return count >= n;
  }
  // n must be 1 to 32, as a shift by 32 is undefined. The bits come back whether or not they are
  // buffered, so need(n) has to succeed first.
  std::uint32_t peek(int n) const { return code >> (32 - n); }
  void skip(int n) {
    // Shifting a 32-bit value by 32 is undefined, hence the separate case.
    code = n == 32 ? 0 : code << n;
    count -= n;
  }
};

// Canonical decoding table from code lengths; false for an over-subscribed
// set of lengths (it would describe no prefix code).
bool buildTable(const std::int32_t* lens, int alpha, Table& t) {
  std::memset(t.count, 0, sizeof t.count);
  // Lengths index count directly, so each must already lie in 1 to kMaxLen; unpack checks that
  // before it stores one.
  for (int s = 0; s < alpha; ++s) ++t.count[lens[s]];
  std::int64_t kraft = 0;
  // A code of length l takes up 2^(20-l) of the 2^20 possible 20-bit windows. Lengths 2, 1, 3, 3
  // sum to 2^18 + 2^19 + 2 * 2^17 = 2^20, exactly full. A smaller sum passes too, and decodeHuff
  // then rejects windows that belong to no code.
  for (int l = 1; l <= kMaxLen; ++l) kraft += static_cast<std::int64_t>(t.count[l]) << (kMaxLen - l);
  if (kraft > (std::int64_t{1} << kMaxLen)) return false;
  t.minLen = kMaxLen;
  t.maxLen = 1;
  std::int32_t code = 0, at = 0;
  for (int l = 1; l <= kMaxLen; ++l) {
    t.first[l] = code;
    t.offset[l] = at;
    if (t.count[l] > 0) {
      if (l < t.minLen) t.minLen = l;
      t.maxLen = l;
    }
    at += t.count[l];
    // The next length starts just after the last code of this one, with a zero appended. In the
    // example, length 2 starts at (0 + 1) << 1 = 2 and length 3 at (2 + 1) << 1 = 6.
    code = (code + t.count[l]) << 1;
  }
  // A moving copy, since offset itself must keep the start of each length for decoding. Walking
  // the symbols upwards gives the symbol order within a length that canonical codes rely on.
  std::int32_t fill[kMaxLen + 2];
  std::memcpy(fill, t.offset, sizeof fill);
  for (int s = 0; s < alpha; ++s) t.perm[fill[lens[s]]++] = static_cast<std::uint16_t>(s);
  // One lookup for the short codes, the frequent case.
  std::memset(t.fast, 0, sizeof t.fast);
  for (int l = 1; l <= 8; ++l)
    for (std::int32_t i = 0; i < t.count[l]; ++i) {
      // A code of l bits owns each 8-bit window that begins with it. In the example, symbol 0 has
      // code 10, so from is 2 << 6 = 128 and n is 64: entries 128 to 191 all hold (2 << 9) | 0 =
      // 1024. As l is at least 1, a filled entry is never 0, which leaves 0 free to mean no short
      // code.
      const std::int32_t from = (t.first[l] + i) << (8 - l), n = 1 << (8 - l);
      const auto e = static_cast<std::uint16_t>((l << 9) | t.perm[t.offset[l] + i]);
      for (std::int32_t k = 0; k < n && from + k < 256; ++k) t.fast[from + k] = e;
    }
  return true;
}

StatusCode getSize(std::int32_t blockSize, std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (blockSize < 1) return StatusBadSize;
  // Room for every selector count a header can hold, whatever the block.
  *pSize = kStateFixed + kMaxSelectors;
  return StatusOk;
}

// The caller's record may lie at any address. One that is not aligned for
// its fields is worked on in an aligned copy of its used part (the fixed
// fields and the selectors named so far), written back when the call ends.
template <class F>
StatusCode withRecord(Bz2HuffDecodeState* p, F&& f) {
  if (reinterpret_cast<std::uintptr_t>(p) % alignof(HuffDecodeState) == 0) return f(reinterpret_cast<HuffDecodeState*>(p));
  constexpr std::size_t kFixed = offsetof(HuffDecodeState, selectors);
  auto* bytes = reinterpret_cast<std::uint8_t*>(p);
  auto used = [](const HuffDecodeState& r) {
    // The count comes from the caller's memory, which may hold anything before init has run, so it
    // is clamped before it sizes a copy.
    return static_cast<std::size_t>(r.selectorCount < 0 ? 0 : r.selectorCount > kMaxSelectors ? kMaxSelectors
                                                                                               : r.selectorCount);
  };
  HuffDecodeState rec;
  std::memcpy(&rec, bytes, kFixed);
  std::memcpy(rec.selectors, bytes + kFixed, used(rec));
  const StatusCode r = f(&rec);
  std::memcpy(bytes, &rec, kFixed);
  std::memcpy(bytes + kFixed, rec.selectors, used(rec));
  return r;
}

// Clears the progress marks only. The tables, selectors, their counts and alphaSize stay, so
// decodeHuff can start on them right after unpack, and unpack can start on a new header after the
// end of a block.
void resetPositions(HuffDecodeState* st) {
  st->phase = 0;
  st->table = 0;
  st->selectorPos = 0;
  st->symbolPos = 0;
  st->groupFill = 0;
  st->started = 0;
}

StatusCode init(std::int32_t alphaSize, Bz2HuffDecodeState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  if (alphaSize < 1 || alphaSize > kMaxAlpha) return StatusBadSize;  // the tables hold 258 symbols
  return withRecord(pState, [&](HuffDecodeState* st) {
    resetPositions(st);
    st->alphaSize = alphaSize;
    st->groupCount = 0;
    // With no selectors, decodeHuff fails before it looks at a table, so tables that are not yet
    // filled are not used.
    st->selectorCount = 0;
    return StatusOk;
  });
}

// Each step first makes sure its bits are buffered and only then consumes them. On
// StatusInputExhausted the record, code and bit count hold the exact position, and a call with
// more bytes continues from there.
StatusCode unpack(std::int32_t* pCode, std::int32_t* pBits, const std::uint8_t** ppSrc, std::int32_t* pSrcLen,
                  Bz2HuffDecodeState* pState) {
  if (pCode == nullptr || pBits == nullptr || ppSrc == nullptr || pSrcLen == nullptr || pState == nullptr)
    return StatusNullPointer;
  if (*ppSrc == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1) return StatusBadSize;
  return withRecord(pState, [&](HuffDecodeState* st) -> StatusCode {
    Reader rd{static_cast<std::uint32_t>(*pCode), *pBits, *ppSrc, *pSrcLen};
    // Used on exits after reading has begun, failures included: need() may have moved bytes into
    // the buffer even when it returns false, and they would be lost if the caller's values stayed
    // as they were.
    auto store = [&](StatusCode r) {
      *pCode = static_cast<std::int32_t>(rd.code);
      *pBits = rd.count;
      *ppSrc = rd.src;
      *pSrcLen = static_cast<std::int32_t>(rd.left);
      return r;
    };
    if (st->phase < 0 || st->phase > 2) return StatusGeneralFailure;
    if (st->phase == 0) {
      // The 3-bit table count and 15-bit selector count are awaited together, so a stop cannot
      // fall between them.
      if (!rd.need(18)) return store(StatusInputExhausted);
      const std::int32_t groups = static_cast<std::int32_t>(rd.peek(3));
      rd.skip(3);
      const std::int32_t sels = static_cast<std::int32_t>(rd.peek(15));
      rd.skip(15);
      if (groups < 2 || groups > kMaxTables || sels == 0) return store(StatusBadCodeLengths);
      st->groupCount = groups;
      st->selectorCount = sels;
      st->selectorPos = 0;
      st->phase = 1;
    }
    if (st->phase == 1) {
      while (st->selectorPos < st->selectorCount) {
        // A selector is a run of one-bits closed by a zero, at most 6 bits for 6 tables. Six ones
        // give j = 6, which the groupCount test rejects, so skip(j + 1) stays within the bits
        // buffered.
        if (!rd.need(6)) return store(StatusInputExhausted);
        int j = 0;
        while (j < 6 && ((rd.code << j) & 0x80000000u)) ++j;
        if (j >= st->groupCount) return store(StatusBadCodeLengths);
        rd.skip(j + 1);
        st->selectors[st->selectorPos++] = static_cast<std::uint8_t>(j);
      }
      std::uint8_t list[kMaxTables] = {0, 1, 2, 3, 4, 5};
      // The selectors are move-to-front positions, undone only once all have arrived, so this
      // state needs no saving between calls. Positions 1, 0, 2 become tables 1, 1, 2. Each
      // position is below groupCount, so only the first groupCount entries of list change places
      // and no result names a missing table.
      for (std::int32_t i = 0; i < st->selectorCount; ++i) {
        const int j = st->selectors[i];
        const std::uint8_t v = list[j];
        for (int k = j; k > 0; --k) list[k] = list[k - 1];
        list[0] = v;
        st->selectors[i] = v;
      }
      st->phase = 2;
      st->table = 0;
      st->symbolPos = 0;
      st->started = 0;
    }
    while (st->table < st->groupCount) {
      if (!st->started) {
        if (!rd.need(5)) return store(StatusInputExhausted);
        st->curLen = static_cast<std::int32_t>(rd.peek(5));
        rd.skip(5);
        if (st->curLen < 1 || st->curLen > kMaxLen) return store(StatusBadCodeLengths);
        st->started = 1;
        st->symbolPos = 0;
      }
      // Every symbol, the first one too, reads deltas up to its zero-bit.
      while (st->symbolPos < st->alphaSize) {
        if (!rd.need(1)) return store(StatusInputExhausted);
        if (rd.peek(1) == 0) {
          rd.skip(1);
          st->lens[st->symbolPos++] = st->curLen;
          continue;
        }
        // The leading one-bit is still unread here. If its partner has not arrived, the next call
        // sees the pair whole: 10 lengthens the code by one, 11 shortens it.
        if (!rd.need(2)) return store(StatusInputExhausted);
        st->curLen += rd.peek(2) == 2 ? 1 : -1;
        rd.skip(2);
        if (st->curLen < 1 || st->curLen > kMaxLen) return store(StatusBadCodeLengths);
      }
      if (!buildTable(st->lens, st->alphaSize, st->tables[st->table])) return store(StatusBadCodeLengths);
      ++st->table;
      st->started = 0;
    }
    resetPositions(st);
    return store(StatusOk);
  });
}

// Returns StatusOk only at the end-of-block symbol. After StatusInputExhausted or StatusOutputFull
// the record keeps the selector and group position, so the next call goes on within the same
// block; *pDstLen then counts the symbols of that call alone.
StatusCode decodeHuff(std::int32_t* pCode, std::int32_t* pBits, const std::uint8_t** ppSrc, std::int32_t* pSrcLen,
                      std::uint16_t* pDst, std::int32_t* pDstLen, Bz2HuffDecodeState* pState) {
  if (pCode == nullptr || pBits == nullptr || ppSrc == nullptr || pSrcLen == nullptr) return StatusNullPointer;
  if (*ppSrc == nullptr || pDst == nullptr || pDstLen == nullptr || pState == nullptr) return StatusNullPointer;
  if (*pDstLen < 1) return StatusBadSize;
  return withRecord(pState, [&](HuffDecodeState* st) -> StatusCode {
    // Unlike unpack, this accepts an empty source, because whole codes may still wait in the
    // caller's bit buffer.
    Reader rd{static_cast<std::uint32_t>(*pCode), *pBits, *ppSrc, *pSrcLen > 0 ? *pSrcLen : 0};
    const std::int64_t room = *pDstLen;
    std::int64_t d = 0;
    StatusCode result = StatusOk;
    for (;;) {
      // Tested before a code is read, so a symbol without room stays in the bit stream for the
      // next call.
      if (d == room) {
        result = rd.left == 0 ? StatusInputExhausted : StatusOutputFull;
        break;
      }
      // 20 bits cover the longest code, so no path below has to check for input again.
      if (!rd.need(20)) {
        result = StatusInputExhausted;
        break;
      }
      // Symbols past the last selector, or a window no code covers, are
      // corrupt input.
      if (st->selectorPos >= st->selectorCount) {
        result = StatusGeneralFailure;
        break;
      }
      const Table& t = st->tables[st->selectors[st->selectorPos]];
      int sym = -1, used = 0;
      const std::uint16_t e = t.fast[rd.code >> 24];
      if (e != 0) {
        sym = e & 511;
        used = e >> 9;
      }
      // Codes of up to 8 bits were settled by fast, so the search starts at 9 or later. At each
      // length the window minus first[l] is the rank among codes of that length: in the example,
      // 111 at length 3 gives 7 - 6 = 1, and perm[2 + 1] is symbol 3.
      for (int l = t.minLen > 8 ? t.minLen : 9; sym < 0 && l <= t.maxLen; ++l) {
        const std::int32_t v = static_cast<std::int32_t>(rd.code >> (32 - l)) - t.first[l];
        if (v >= 0 && v < t.count[l]) {
          sym = t.perm[t.offset[l] + v];
          used = l;
          break;
        }
      }
      if (sym < 0) {
        result = StatusGeneralFailure;
        break;
      }
      rd.skip(used);
      ovk::store<std::uint16_t>(pDst + d, static_cast<std::uint16_t>(sym));
      if (++st->groupFill == kGroup) {
        ++st->selectorPos;
        st->groupFill = 0;
      }
      // The end symbol is the highest of the alphabet. It has been written at pDst[d] but d is not
      // raised, so it needs a free slot and yet is left out of *pDstLen.
      if (sym == st->alphaSize - 1) {
        resetPositions(st);
        result = StatusOk;
        break;
      }
      ++d;
    }
    *pCode = static_cast<std::int32_t>(rd.code);
    *pBits = rd.count;
    const std::int64_t taken = rd.src - *ppSrc;
    *ppSrc = rd.src;
    *pSrcLen -= static_cast<std::int32_t>(taken);
    *pDstLen = static_cast<std::int32_t>(d);
    return result;
  });
}

// Each block position gets a 32-bit word holding a byte in its low 8 bits and a position in the
// upper 24, so positions must stay below 2^24.
constexpr std::uint32_t kMaxBlock = 1u << 24;

StatusCode blockGetSize(std::int32_t blockSize, std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  // The cast turns negative sizes into huge ones, so one comparison rejects both ends.
  if (static_cast<std::uint32_t>(blockSize) >= kMaxBlock) return StatusBadSize;
  *pSize = 4 * blockSize;
  return StatusOk;
}

inline std::uint32_t getT(const std::uint8_t* b, std::int64_t i) { return dc::load32(b + 4 * i); }
inline void setT(std::uint8_t* b, std::int64_t i, std::uint32_t v) { std::memcpy(b + 4 * i, &v, 4); }

// Needs four bytes of pBuffer for each byte of capacity passed in *pDstLen. Runs and move-to-front
// codes are first expanded into the low bytes of those words, then links are added to the upper
// bits, and a walk along the links writes pDst.
StatusCode decodeBlock(const std::uint16_t* pSrc, std::int32_t srcLen, std::uint8_t* pDst, std::int32_t* pDstLen,
                       std::int32_t index, std::int32_t dictSize, const std::uint8_t* pInUse, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr || pInUse == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  const std::uint32_t cap = static_cast<std::uint32_t>(*pDstLen);
  if (cap >= kMaxBlock || index < 0 || static_cast<std::uint32_t>(index) >= cap || dictSize > 256)
    return StatusBadSize;
  std::uint8_t dict[256];
  int n = 0;
  for (int c = 0; c < 256; ++c)
    if (pInUse[c]) dict[n++] = static_cast<std::uint8_t>(c);
  // dictSize must match the flags set in pInUse; this also rejects negative values and guarantees
  // that dict is filled for each index below dictSize.
  if (n != dictSize) return StatusGeneralFailure;
  std::uint8_t list[256];
  for (int i = 0; i < 256; ++i) list[i] = static_cast<std::uint8_t>(i);
  std::int64_t counts[256] = {};
  std::int64_t j = 0;
  for (std::int32_t i = 0; i < srcLen;) {
    const std::uint16_t s = ovk::load<std::uint16_t>(pSrc + i);
    if (s <= 1) {
      // The run saturates: it cannot overflow, and too long a run fails.
      std::uint64_t r = 0, w = 1;
      for (; i < srcLen && ovk::load<std::uint16_t>(pSrc + i) <= 1; ++i) {
        if (r <= cap) {
          // Run digits count 1 or 2 times a weight that doubles, lowest first: symbols 0, 1 mean 1
          // * 1 + 2 * 2 = 5 copies. Once r has passed cap the remaining digits are only skipped.
          r += (ovk::load<std::uint16_t>(pSrc + i) + 1u) * w;
          if (w <= cap) w *= 2;
        }
      }
      // An empty dictionary has no front byte to repeat, so it is refused before dict is read.
      if (dictSize == 0 || j + static_cast<std::int64_t>(r) > cap) {
        *pDstLen = static_cast<std::int32_t>(j);
        return StatusGeneralFailure;
      }
      const std::uint8_t b = dict[list[0]];
      for (std::uint64_t k = 0; k < r; ++k) setT(pBuffer, j++, b);
      counts[b] += static_cast<std::int64_t>(r);
      continue;
    }
    // Position 0 is expressed through runs, so symbol 2 stands for position 1. The end-of-block
    // symbol, dictSize + 1, would give k = dictSize and is refused here.
    const int k = s - 1;
    if (k >= dictSize) return StatusGeneralFailure;
    const std::uint8_t v = list[k];
    std::memmove(list + 1, list, static_cast<std::size_t>(k));
    list[0] = v;
    if (j == cap) {
      *pDstLen = static_cast<std::int32_t>(j);
      return StatusGeneralFailure;
    }
    const std::uint8_t b = dict[v];
    setT(pBuffer, j++, b);
    ++counts[b];
    ++i;
  }
  *pDstLen = static_cast<std::int32_t>(j);
  if (index >= j) return StatusGeneralFailure;
  // Turns the counts into the start of each byte value's stretch in sorted order. Three a, one b
  // and two n give a = 0, b = 3, n = 4.
  std::int64_t sum = 0;
  for (int c = 0; c < 256; ++c) {
    const std::int64_t x = counts[c];
    counts[c] = sum;
    sum += x;
  }
  for (std::int64_t i = 0; i < j; ++i) {
    // The mask is needed because word i may already carry a link in its upper bits. Each slot is
    // handed out once and its upper bits are still zero, so OR is enough to store i there.
    const std::int64_t at = counts[getT(pBuffer, i) & 0xFF]++;
    setT(pBuffer, at, getT(pBuffer, at) | static_cast<std::uint32_t>(i << 8));
  }
  // For the last column nnbaaa with index 3, the links are 3, 4, 5, 2, 0, 1. The walk visits
  // positions 2, 5, 1, 4, 0, 3 and writes banana. Links and index are all below j, so p stays
  // inside the filled words.
  std::uint32_t p = getT(pBuffer, index) >> 8;
  for (std::int64_t i = 0; i < j; ++i) {
    const std::uint32_t e = getT(pBuffer, p);
    pDst[i] = static_cast<std::uint8_t>(e);
    p = e >> 8;
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::bz2

extern "C" {

OVK_API StatusCode ovksDecodeHuffGetSize_BZ2_8u16u(int32_t blockSize, int32_t* pSize) {
  return ovk::bz2::getSize(blockSize, pSize);
}
// Comes first, then ovksUnpackHuffContext_BZ2_8u16u until it returns StatusOk, then
// ovksDecodeHuff_BZ2_8u16u until it does. A block with another alphabet size needs a new call
// here, since the size is set nowhere else.
OVK_API StatusCode ovksDecodeHuffInit_BZ2_8u16u(int32_t alphaSize, Bz2HuffDecodeState* pState) {
  return ovk::bz2::init(alphaSize, pState);
}
OVK_API StatusCode ovksUnpackHuffContext_BZ2_8u16u(int32_t* pCode, int32_t* pCodeLenBits, const uint8_t** ppSrc,
                                                   int32_t* pSrcLen, Bz2HuffDecodeState* pState) {
  return ovk::bz2::unpack(pCode, pCodeLenBits, ppSrc, pSrcLen, pState);
}
OVK_API StatusCode ovksDecodeHuff_BZ2_8u16u(int32_t* pCode, int32_t* pCodeLenBits, const uint8_t** ppSrc,
                                            int32_t* pSrcLen, uint16_t* pDst, int32_t* pDstLen,
                                            Bz2HuffDecodeState* pState) {
  return ovk::bz2::decodeHuff(pCode, pCodeLenBits, ppSrc, pSrcLen, pDst, pDstLen, pState);
}
OVK_API StatusCode ovksDecodeBlockGetSize_BZ2_8u(int32_t blockSize, int32_t* pSize) {
  return ovk::bz2::blockGetSize(blockSize, pSize);
}
// Expects the symbols of a whole block, without the end symbol, in a single call: nothing is
// carried over between calls. *pDstLen is the capacity on entry and the decoded length on success.
OVK_API StatusCode ovksDecodeBlock_BZ2_16u8u(const uint16_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen,
                                             int32_t index, int32_t dictSize, const uint8_t* pInUse,
                                             uint8_t* pBuffer) {
  return ovk::bz2::decodeBlock(pSrc, srcLen, pDst, pDstLen, index, dictSize, pInUse, pBuffer);
}

}  // extern "C"
