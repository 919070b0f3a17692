// First run-length stage of bzip2: a run of 4 to 259 equal bytes becomes its
// first four bytes and a count of further copies. Encoder and decoder work in
// chunks; the state carries an open run (and the encoder's in-use table).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovkdc.h"

namespace ovk::bz2 {
namespace {

// Shrinks and restores byte runs in chunks through one small state record that is initialised
// first, passed to each chunk call and flushed at the end. The two directions use its run length
// differently: the encoder keeps the length of the run read so far, the decoder the number of
// copies it has yet to write. A full output buffer ends a call early, and the caller's source
// pointer and length then tell where to resume. The encoder also marks each byte value it emits,
// run counts included, and that table can be read out separately.
constexpr std::int32_t kMaxRun = 259;

// The record may lie at any address (the caller owes it no alignment): its
// two words are read and written through the byte helpers, never through the
// struct's fields.
class Record {
 public:
  // The const is cast away so that one class serves both readers and writers; rleInUse passes a
  // const state and only reads through it.
  explicit Record(const Bz2RleState* s) : p_(reinterpret_cast<std::uint8_t*>(const_cast<Bz2RleState*>(s))) {}
  std::uint8_t* inUse() const { return p_ + offsetof(Bz2RleState, inUse); }
  std::int32_t lastByte() const { return get(offsetof(Bz2RleState, lastByte)); }
  std::int32_t runLength() const { return get(offsetof(Bz2RleState, runLength)); }
  void setLastByte(std::int32_t v) const { set(offsetof(Bz2RleState, lastByte), v); }
  void setRunLength(std::int32_t v) const { set(offsetof(Bz2RleState, runLength), v); }

 private:
  std::int32_t get(std::size_t at) const {
    std::int32_t v;
    std::memcpy(&v, p_ + at, sizeof v);
    return v;
  }
  void set(std::size_t at, std::int32_t v) const { std::memcpy(p_ + at, &v, sizeof v); }
  std::uint8_t* p_;
};

StatusCode rleGetSize(std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = static_cast<std::int32_t>(sizeof(Bz2RleState));
  return StatusOk;
}

StatusCode rleEncodeInit(Bz2RleState* s) {
  if (s == nullptr) return StatusNullPointer;
  const Record r(s);
  std::memset(r.inUse(), 0, sizeof(Bz2RleState::inUse));
  // No byte equals -1, so the first input byte starts a run of 1.
  r.setLastByte(-1);
  r.setRunLength(0);
  return StatusOk;
}

// On entry *pDstLen is the capacity, on return the number of bytes written; dst itself does not
// advance, unlike in rleDecode.
StatusCode rleEncode(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t* dst, std::int32_t* pDstLen,
                     Bz2RleState* st) {
  if (ppSrc == nullptr || dst == nullptr || pSrcLen == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*ppSrc == nullptr || st == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  const std::uint8_t* src = *ppSrc;
  const std::int32_t srcLen = *pSrcLen;
  const std::int32_t cap = *pDstLen;
  std::int32_t s = 0, d = 0;
  const Record rec(st);
  std::uint8_t* inUse = rec.inUse();
  std::int32_t last = rec.lastByte();
  std::int32_t run = rec.runLength();
  for (;;) {
    // Copy until the fourth equal byte has been written.
    while (run <= 3 && s < srcLen && d < cap) {
      const std::uint8_t b = src[s++];
      dst[d++] = b;
      inUse[b] = 1;
      // After a count byte run is 0 while last is kept, so a further equal byte also starts again
      // at 1. A run of 260 thus gives four bytes, the count 255 and one plain byte.
      run = b == last ? run + 1 : 1;
      last = b;
    }
    // With no room left for a count byte the run stays open in the state. For six equal bytes and
    // a capacity of 4, this call writes four and stops with run at 4; the next one skips the other
    // two and writes the count 2.
    if (d == cap) break;
    // Skip the rest of the run, at most 259 bytes in all.
    const std::int64_t limit = static_cast<std::int64_t>(s) - run + kMaxRun;
    // The limit is measured from where the run began, which may lie in an earlier chunk: with run
    // at 100 and s at 0 it is 159, so at most 159 more bytes join.
    while (s < limit && s < srcLen && src[s] == last) {
      ++s;
      ++run;
    }
    // The next chunk may continue this run, so its count is not written yet; a later call or the
    // flush does that.
    if (s == srcLen) break;
    if (run >= 4) {
      // The run is between 4 and 259 here, so the count fits one byte. It becomes part of the
      // output alphabet and is marked in use like any data byte.
      dst[d++] = static_cast<std::uint8_t>(run - 4);
      inUse[run - 4] = 1;
      run = 0;
    }
  }
  rec.setLastByte(last);
  rec.setRunLength(run);
  *ppSrc += s;
  *pSrcLen -= s;
  *pDstLen = d;
  return s < srcLen ? StatusOutputFull : StatusOk;
}

StatusCode rleEncodeFlush(std::uint8_t* dst, std::int32_t* pDstLen, Bz2RleState* st) {
  if (dst == nullptr || pDstLen == nullptr || st == nullptr) return StatusNullPointer;
  if (*pDstLen < 1) return StatusBadSize;
  *pDstLen = 0;
  const Record rec(st);
  // Runs shorter than 4 already stand in the output in full and need no count.
  if (rec.runLength() >= 4) {
    const std::int32_t count = rec.runLength() - 4;
    dst[0] = static_cast<std::uint8_t>(count);
    rec.inUse()[count & 0xFF] = 1;
    rec.setRunLength(0);
    *pDstLen = 1;
  }
  return StatusOk;
}

// Take the table after rleEncodeFlush, since a count still pending is not marked before that.
StatusCode rleInUse(std::uint8_t* pInUse, const Bz2RleState* st) {
  if (pInUse == nullptr || st == nullptr) return StatusNullPointer;
  // Byte by byte, front to back, so that overlapping areas behave alike.
  const std::uint8_t* from = Record(st).inUse();
  for (int i = 0; i < 256; ++i) pInUse[i] = from[i];
  return StatusOk;
}

// The in-use table is left as it was; the decoder does not touch it.
StatusCode rleDecodeInit(Bz2RleState* st) {
  if (st == nullptr) return StatusNullPointer;
  const Record rec(st);
  rec.setLastByte(-1);
  rec.setRunLength(0);
  return StatusOk;
}

inline bool fourEqual(const std::uint8_t* p) { return p[0] == p[1] && p[1] == p[2] && p[2] == p[3]; }

StatusCode rleDecode(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                     Bz2RleState* st) {
  if (ppSrc == nullptr || pSrcLen == nullptr || ppDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*ppSrc == nullptr) return StatusNullPointer;
  if (*ppDst == nullptr || st == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  const std::uint8_t* src = *ppSrc;
  std::uint8_t* dst = *ppDst;
  const std::int64_t srcLen = *pSrcLen;
  const std::int64_t room = *pDstLen;
  std::int64_t p = 0, d = 0;
  const Record rec(st);
  if (const std::int32_t owed = rec.runLength(); owed > 0) {
    // Copies owed from an earlier call come before any new input. If they fill the buffer, no
    // source is consumed.
    if (owed > room) {
      std::memset(dst, rec.lastByte() & 0xFF, static_cast<std::size_t>(room));
      rec.setRunLength(owed - static_cast<std::int32_t>(room));
      *ppDst += room;
      *pDstLen = 0;
      return StatusOutputFull;
    }
    std::memset(dst, rec.lastByte() & 0xFF, static_cast<std::size_t>(owed));
    d = owed;
    rec.setLastByte(-1);
    rec.setRunLength(0);
  }
  bool runLeft = false;
  while (srcLen - p >= 4 && d < room) {
    // The count byte has to lie within this source before it is read. Otherwise one byte is copied
    // and the test slides along by one.
    if (fourEqual(src + p) && p + 4 < srcLen) {
      const std::uint8_t v = src[p];
      // Runs of one byte that follow each other are filled at once; the
      // total stays within 32 bits whatever the input.
      std::int64_t total = 4 + static_cast<std::int64_t>(src[p + 4]);
      p += 5;
      // Four equal bytes with count 255, then four more of the same with count 1, give 259 + 5 =
      // 264 bytes in one fill.
      while (srcLen - p >= 5 && src[p] == v && fourEqual(src + p) && total + kMaxRun <= INT32_MAX) {
        total += 4 + static_cast<std::int64_t>(src[p + 4]);
        p += 5;
      }
      if (total > room - d) {
        std::memset(dst + d, v, static_cast<std::size_t>(room - d));
        rec.setLastByte(v);
        // The source is already past the count, so the state must keep the rest: with a total of
        // 264 and room for 100, 164 copies stay owed.
        rec.setRunLength(static_cast<std::int32_t>(total - (room - d)));
        d = room;
        runLeft = true;
        break;
      }
      std::memset(dst + d, v, static_cast<std::size_t>(total));
      d += total;
    } else {
      dst[d++] = src[p++];
    }
  }
  // Fewer than four bytes cannot form a run, so they are copied as they are, as far as room
  // allows.
  if (!runLeft && srcLen - p < 4) {
    const std::int64_t k = srcLen - p < room - d ? srcLen - p : room - d;
    std::memcpy(dst + d, src + p, static_cast<std::size_t>(k));
    p += k;
    d += k;
  }
  *ppSrc += p;
  *pSrcLen -= static_cast<std::int32_t>(p);
  *ppDst += d;
  *pDstLen -= static_cast<std::int32_t>(d);
  // A buffer filled exactly by the last input, with nothing owed, still counts as success.
  return d == room && (p < srcLen || runLeft) ? StatusOutputFull : StatusOk;
}

// Can be called repeatedly with new room until it returns StatusOk; a zero or negative length
// writes nothing.
StatusCode rleDecodeFlush(Bz2RleState* st, std::uint8_t** ppDst, std::int32_t* pDstLen) {
  if (st == nullptr || ppDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*ppDst == nullptr) return StatusNullPointer;
  const std::int32_t room = *pDstLen > 0 ? *pDstLen : 0;
  const Record rec(st);
  const std::int32_t owed = rec.runLength();
  const std::int32_t k = owed < room ? owed : room;
  if (k > 0) std::memset(*ppDst, rec.lastByte() & 0xFF, static_cast<std::size_t>(k));
  *ppDst += k;
  *pDstLen -= k;
  rec.setRunLength(owed - k);
  if (owed - k > 0) return StatusOutputFull;
  // The byte is forgotten only once every copy is out, as a further flush still needs it.
  rec.setLastByte(-1);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::bz2

extern "C" {

OVK_API StatusCode ovksRLEGetSize_BZ2_8u(int32_t* pSize) { return ovk::bz2::rleGetSize(pSize); }
OVK_API StatusCode ovksEncodeRLEInit_BZ2_8u(Bz2RleState* pState) { return ovk::bz2::rleEncodeInit(pState); }
OVK_API StatusCode ovksEncodeRLE_BZ2_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen,
                                        Bz2RleState* pState) {
  return ovk::bz2::rleEncode(ppSrc, pSrcLen, pDst, pDstLen, pState);
}
OVK_API StatusCode ovksEncodeRLEFlush_BZ2_8u(uint8_t* pDst, int32_t* pDstLen, Bz2RleState* pState) {
  return ovk::bz2::rleEncodeFlush(pDst, pDstLen, pState);
}
OVK_API StatusCode ovksRLEGetInUseTable_8u(uint8_t* pInUse, const Bz2RleState* pState) {
  return ovk::bz2::rleInUse(pInUse, pState);
}
OVK_API StatusCode ovksDecodeRLEStateInit_BZ2_8u(Bz2RleState* pState) { return ovk::bz2::rleDecodeInit(pState); }
OVK_API StatusCode ovksDecodeRLEState_BZ2_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t** ppDst,
                                             int32_t* pDstLen, Bz2RleState* pState) {
  return ovk::bz2::rleDecode(ppSrc, pSrcLen, ppDst, pDstLen, pState);
}
OVK_API StatusCode ovksDecodeRLEStateFlush_BZ2_8u(Bz2RleState* pState, uint8_t** ppDst, int32_t* pDstLen) {
  return ovk::bz2::rleDecodeFlush(pState, ppDst, pDstLen);
}

}  // extern "C"
