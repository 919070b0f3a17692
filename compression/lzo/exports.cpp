// LZO entries: argument checks, the empty stream and the chunked container,
// then the stream kernels; the encoder adds the trailing run and end marker.
#include <cstring>

#include "compression/lzo/lzo.h"

namespace ovk::lzo {
namespace {

// Checks the arguments of the exported LZO calls, tells containers from plain streams and runs the
// decode or encode kernels. The caller passes the capacity in *pDstLen and gets the produced
// length back there on success. Decoding looks for empty input, a leading end marker and a
// container, in that order, before it takes the input as a plain stream. Encoding needs a state
// prepared by init, whose selector picks the match phase; encode then finishes the stream from the
// pending literals, output end and mark that phase hands back.
constexpr std::uint8_t kEndMarker[3] = {0x11, 0x00, 0x00};

// Chunked container: magic 0x55, n in 1..32, n ^ 0x55, the total length and
// n - 1 chunk sizes, then the chunks. Recognised only when the table and
// chunk 0 lie inside the input and chunk 0 ends with an end marker.
bool isContainer(const std::uint8_t* src, std::uint32_t srcLen) {
  // 0x55 also opens a plain stream whose first literal run is 85 - 17 = 68 bytes long, so the
  // magic alone proves nothing and the tests below must all hold.
  if (srcLen <= 3 || src[0] != 0x55) return false;
  const std::uint32_t n = src[1];
  if (n < 1 || n > 32 || src[2] != (n ^ 0x55)) return false;
  if (srcLen < 11) return false;  // size0 must be inside the input
  const std::uint64_t size0 = load32(src + 7);
  const std::uint64_t end0 = 3 + 4 * static_cast<std::uint64_t>(n) + size0;
  if (end0 > srcLen || end0 < 3) return false;
  return std::memcmp(src + end0 - 3, kEndMarker, 3) == 0;
}

StatusCode decodeContainer(const std::uint8_t* src, std::uint32_t srcLen, std::uint8_t* dst, std::uint32_t* pDstLen) {
  const std::uint32_t n = src[1];
  const std::uint32_t total = load32(src + 3);
  if (total > *pDstLen) return StatusCorruptLzoInput;
  // Chunk i decodes to offset i * slot, and the last one also takes the remainder: total 10 in 3
  // chunks gives capacities 3, 3 and 4.
  const std::uint32_t slot = total / n;
  std::uint64_t pos = 3 + 4 * static_cast<std::uint64_t>(n);
  std::uint64_t decoded = 0;
  StatusCode result = StatusOk;
  for (std::uint32_t i = 0; i < n; ++i) {
    const bool last = i + 1 == n;
    // A chunk that reaches past the input is corrupt; the sizes add up in
    // 64 bits.
    std::uint64_t size = 0;
    bool inside = pos <= srcLen;
    // The last chunk has no size in the table and runs to the end of the input.
    if (inside) size = last ? srcLen - pos : load32(src + 7 + 4 * static_cast<std::uint64_t>(i));
    if (inside && pos + size > srcLen) inside = false;
    std::uint32_t cap = last ? slot + total % n : slot;
    // A bad chunk does not end the loop: later ones may still be written to the output, but the
    // call fails and *pDstLen keeps the capacity.
    if (!inside) {
      result = StatusCorruptLzoInput;
    } else {
      // Chunks go through the checked decoder whichever entry was called, so the fast entry too
      // can report a corrupt container.
      const StatusCode r = ownDecodeLZO1XSafe(src + pos, static_cast<std::uint32_t>(size),
                                              dst + static_cast<std::uint64_t>(i) * slot, &cap);
      if (r != StatusOk) {
        result = r;
      } else {
        decoded += cap;
      }
    }
    pos += size;
  }
  if (result != StatusOk) return result;
  *pDstLen = static_cast<std::uint32_t>(decoded);
  return StatusOk;
}

template <bool kChecked>
StatusCode decode(const std::uint8_t* pSrc, std::uint32_t srcLen, std::uint8_t* pDst, std::uint32_t* pDstLen) {
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (srcLen == 0) {
    *pDstLen = 0;
    return StatusOk;
  }
  if (srcLen >= 3) {
    // An empty stream; bytes after the marker are not looked at.
    if (std::memcmp(pSrc, kEndMarker, 3) == 0) {
      *pDstLen = 0;
      return StatusOk;
    }
    if (isContainer(pSrc, srcLen)) return decodeContainer(pSrc, srcLen, pDst, pDstLen);
  }
  if constexpr (kChecked) return ownDecodeLZO1XSafe(pSrc, srcLen, pDst, pDstLen);
  return ownDecodeLZO1X(pSrc, srcLen, pDst, pDstLen);
}

// Both methods need the same size; an unknown method sets the size to 0.
StatusCode getSize(LzoMethod method, std::uint32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (method > LzoMethodFast) {
    *pSize = 0;
    return StatusBadArgument;
  }
  *pSize = kStateSize;
  return StatusOk;
}

StatusCode init(LzoMethod method, LzoEncodeState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  if (method > LzoMethodFast) return StatusBadArgument;
  auto* s = reinterpret_cast<std::uint8_t*>(pState);
  const std::uint32_t sel = method == LzoMethodFast ? kSelectorFast : kSelectorStandard;
  // encode reads this selector back to choose the match phase, so a state works only for the
  // method it was initialised with.
  std::memcpy(s, &sel, 4);
  // A cleared table makes the output depend on the input alone.
  std::memset(s + kTableOffset, 0, kStateSize - kTableOffset);
  return StatusOk;
}

StatusCode encode(const std::uint8_t* pSrc, std::uint32_t srcLen, std::uint8_t* pDst, std::uint32_t* pDstLen,
                  LzoEncodeState* pState) {
  if (pState == nullptr || pSrc == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (srcLen == 0) {
    *pDstLen = 0;
    return StatusOk;
  }
  auto* s = reinterpret_cast<std::uint8_t*>(pState);
  std::uint32_t sel;
  std::memcpy(&sel, s, 4);
  const std::uint32_t capacity = *pDstLen;
  const std::uint8_t* ii = pSrc;
  std::uint8_t* op = pDst;
  std::uint8_t* mark = nullptr;
  if (sel == kSelectorStandard) {
    // On a full output this phase returns before it updates op, so there is no partial length to
    // report and *pDstLen stays as it was.
    if (ownEncodeLZO1X_opt(pSrc, &ii, &op, s + kTableOffset, srcLen, capacity, &mark) != StatusOk)
      return StatusOutputFull;
  } else if (sel == kSelectorFast) {
    if (ownEncodeLZO1X1_opt(pSrc, &ii, &op, s + kTableOffset, srcLen, capacity, &mark) != 0) {
      *pDstLen = static_cast<std::uint32_t>(op - pDst);
      return StatusOutputFull;
    }
  } else {
    return StatusBadArgument;
  }
  // Trailing run and end marker, written as far as they fit.
  std::uint8_t* const oend = pDst + capacity;
  auto full = [&]() {
    *pDstLen = static_cast<std::uint32_t>(op - pDst);
    return StatusOutputFull;
  };
  auto put = [&](std::uint8_t b) {
    if (op == oend) return false;
    *op++ = b;
    return true;
  };
  // Literals the match phase left pending, from ii to the end of the source.
  const std::uint64_t n = static_cast<std::uint64_t>(pSrc + srcLen - ii);
  if (n > 0) {
    // Nothing written yet: the run can use the first-byte form, where 238 is the longest since 238
    // + 17 = 255.
    if (op == pDst && n <= 238) {
      if (!put(static_cast<std::uint8_t>(n + 17))) return full();
    } else if (n <= 3 && mark != nullptr) {
      *mark |= static_cast<std::uint8_t>(n);
    } else if (n <= 18) {
      // Runs of 4 to 18 become 1 to 15, to which the decoder adds 3; zero is kept for the extended
      // form.
      if (!put(static_cast<std::uint8_t>(n - 3))) return full();
    } else {
      if (!put(0)) return full();
      std::uint64_t v = n - 18;
      // Stops at 255 rather than 0, because a final zero byte would read as one more 255. A run of
      // 300 gives v = 282 and the bytes 0, 0, 27, read back as 18 + 255 + 27.
      for (; v > 255; v -= 255)
        if (!put(0)) return full();
      if (!put(static_cast<std::uint8_t>(v))) return full();
    }
    // Copies what fits, so that a full output still holds the start of the run and its length
    // counts those bytes.
    const std::uint64_t fit = static_cast<std::uint64_t>(oend - op) < n ? static_cast<std::uint64_t>(oend - op) : n;
    std::memcpy(op, ii, fit);
    op += fit;
    if (fit < n) return full();
  }
  // The decoder reads these bytes as a far match with an unextended length and a zero distance
  // field, which it takes as the end of the stream.
  for (std::uint8_t b : kEndMarker)
    if (!put(b)) return full();
  *pDstLen = static_cast<std::uint32_t>(op - pDst);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::lzo

extern "C" {

// In a plain stream a fault ends decoding with StatusOk and the length decoded so far.
OVK_API StatusCode ovksDecodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen) {
  return ovk::lzo::decode<false>(pSrc, srcLen, pDst, pDstLen);
}
// A fault gives StatusCorruptLzoInput and leaves *pDstLen unchanged.
OVK_API StatusCode ovksDecodeLZOSafe_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen) {
  return ovk::lzo::decode<true>(pSrc, srcLen, pDst, pDstLen);
}
OVK_API StatusCode ovksEncodeLZOGetSize(LzoMethod method, uint32_t maxInputLen, uint32_t* pSize) {
  (void)maxInputLen;
  return ovk::lzo::getSize(method, pSize);
}
OVK_API StatusCode ovksEncodeLZOInit_8u(LzoMethod method, uint32_t maxInputLen, LzoEncodeState* pState) {
  (void)maxInputLen;
  return ovk::lzo::init(method, pState);
}
OVK_API StatusCode ovksEncodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen,
                                    LzoEncodeState* pState) {
  return ovk::lzo::encode(pSrc, srcLen, pDst, pDstLen, pState);
}

}  // extern "C"
