// Stream record set-up, parameters, flush and the reader's skip.
#include <cmath>

#include "compression/zfp/bits.h"
#include "compression/zfp/zfp.h"

namespace ovk::zfp {

namespace {

// With the default maxBits of 4171 the room is 528 bytes, so blocks starting less than that before
// pEnd, or exactly that far, take the checked path.
std::intptr_t safeEndFor(const Stream& s) {
  return reinterpret_cast<std::intptr_t>(s.pEnd) - static_cast<std::intptr_t>(blockRoom(s.maxBits));
}

}  // namespace

void init(void* pState, std::uint8_t* pBuf, std::int64_t len) {
  Stream s{};
  s.id = kId;
  s.minBits = 0;
  s.maxBits = kDefaultMaxBits;
  s.maxPrec = kDefaultMaxPrec;
  s.minExp = kDefaultMinExp;
  s.bitCount = 0;
  s.bitBuffer = 0;
  s.pCur = pBuf;
  s.pStart = pBuf;
  s.pEnd = pBuf + len;
  s.safeEnd = safeEndFor(s);
  storeStream(pState, s);
}

void setParams(void* pState, std::int32_t minBits, std::int32_t maxBits, std::int32_t maxPrec, std::int32_t minExp) {
  Stream s = loadStream(pState);
  s.minBits = minBits;
  s.maxBits = maxBits;
  s.maxPrec = maxPrec;
  s.minExp = minExp;
  // Depends on maxBits, so it has to be recomputed whenever that changes.
  s.safeEnd = safeEndFor(s);
  storeStream(pState, s);
}

void setAccuracy(void* pState, double accuracy) {
  Stream s = loadStream(pState);
  // Zero, negative and NaN accuracies all fail this test and take the default exponent.
  if (accuracy > 0) {
    std::uint64_t bits;
    std::memcpy(&bits, &accuracy, sizeof bits);
    // The exponent field is the floor of log2 for normal values: 0.001 lies between 2^-10 and 2^-9
    // and gives -10.
    s.minExp = static_cast<std::int32_t>((bits >> 52) & 0x7FF) - 1023;
  } else {
    s.minExp = kDefaultMinExp;
  }
  storeStream(pState, s);
}

StatusCode flush(void* pState) {
  Stream s = loadStream(pState);
  if (s.bitCount <= 0) return StatusOk;
  StatusCode status = StatusOk;
  // A whole word goes out however few bits are pending, so the next block starts on a fresh word.
  if (s.pEnd - s.pCur >= 8) {
    std::memcpy(s.pCur, &s.bitBuffer, 8);
    s.pCur += 8;
  } else {
    // Near the end only the needed bytes are written: 12 pending bits take two.
    for (;;) {
      if (s.pCur >= s.pEnd) {
        status = StatusNoRoom;
        break;
      }
      *s.pCur++ = static_cast<std::uint8_t>(s.bitBuffer);
      s.bitBuffer >>= 8;
      const bool more = s.bitCount > 8;
      s.bitCount -= 8;
      if (!more) break;
    }
  }
  // The byte loop can leave bitCount below zero, so both fields are reset; after a failure they
  // keep what was not written.
  if (status == StatusOk) {
    s.bitBuffer = 0;
    s.bitCount = 0;
  }
  storeStream(pState, s);
  return status;
}

int own_bitskip(Stream& s, std::int64_t n) {
  Reader<true> r(s);
  const bool ok = r.skip(n);
  r.save(s);
  return ok ? 0 : -1;
}

}  // namespace ovk::zfp
