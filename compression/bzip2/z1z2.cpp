// Dictionary reduction (bytes renumbered densely over the values in use) and
// Z1Z2 coding of move-to-front output: runs of zeros become bijective base-2
// numbers in the digits RUNA (1) and RUNB (2), any other value v the symbol
// v + 1.
#include <cstdint>
#include <cstring>

#include "ovkdc.h"
#include "signal/frame/unaligned.h"

namespace ovk::bz2 {
namespace {

// Renumbers bytes and run-length codes zeros in caller-supplied buffers, with no state kept
// between calls except what the caller passes back in. The two dictionary functions work in place
// and undo each other when given the same use table. The encoder and decoder take their source
// pointer and lengths by address: on return the pointer and source length describe what is left,
// and the destination length has changed from capacity to count written. When output room runs out
// they stop at a whole run or value, so the caller can go on from there with a new buffer.
constexpr std::uint16_t kRunA = 0;
constexpr std::uint16_t kRunB = 1;

// Symbols of the code of a run of r >= 1 zeros: floor(log2(r + 1)).
inline std::int32_t runCodeLength(std::int64_t r) { return 63 - __builtin_clzll(static_cast<std::uint64_t>(r) + 1); }

StatusCode reduceDictionary(const std::uint8_t* inUse, std::uint8_t* p, std::int32_t len, std::int32_t* pDictSize) {
  if (inUse == nullptr || p == nullptr || pDictSize == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  std::uint8_t rank[256];
  std::int32_t total = 0;
  // A value's rank is the number of used values below it: with 10, 20 and 30 in use, 20 becomes 1.
  // The entries of inUse are summed, so they must be 0 or 1.
  for (int c = 0; c < 256; ++c) {
    rank[c] = static_cast<std::uint8_t>(total);
    total += inUse[c];
  }
  *pDictSize = total;
  for (std::int32_t i = 0; i < len; ++i) p[i] = rank[p[i]];
  return StatusOk;
}

StatusCode expandDictionary(const std::uint8_t* inUse, std::uint8_t* p, std::int32_t len, std::int32_t dictSize) {
  if (inUse == nullptr || p == nullptr) return StatusNullPointer;
  if (len < 1 || dictSize < 1) return StatusBadSize;
  std::uint8_t value[256] = {};
  std::int32_t total = 0;
  for (int c = 0; c < 256; ++c) {
    // Written for every c, but total moves on only past a used value, so an unused c is
    // overwritten by the next one.
    value[total & 0xFF] = static_cast<std::uint8_t>(c);
    total += inUse[c];
  }
  // Checked before the buffer is touched, so a mismatch leaves p as it was.
  if (total != dictSize) return StatusGeneralFailure;
  for (std::int32_t i = 0; i < len; ++i) p[i] = value[p[i]];
  return StatusOk;
}

StatusCode encodeZ1Z2(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint16_t* dst, std::int32_t* pDstLen,
                      std::int32_t* freq) {
  if (ppSrc == nullptr || dst == nullptr || pSrcLen == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*ppSrc == nullptr || freq == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  const std::uint8_t* src = *ppSrc;
  const std::int32_t n = *pSrcLen;
  const std::int64_t room = *pDstLen;
  std::int64_t out = 0;
  std::int32_t p = 0, runStart = 0, consumed = -1;
  std::int64_t count = 0;
  // Least significant digit first: a run of 5 gives RUNA (5 is odd, leaving 2), then RUNB (leaving
  // 0), and 1 * 1 + 2 * 2 = 5.
  auto putRun = [&]() {
    for (std::int64_t r = count; r > 0;) {
      if (r & 1) {
        ovk::store<std::uint16_t>(dst + out++, kRunA);
        ++freq[kRunA];
        r = (r - 1) / 2;
      } else {
        ovk::store<std::uint16_t>(dst + out++, kRunB);
        ++freq[kRunB];
        r = (r - 2) / 2;
      }
    }
    count = 0;
  };
  for (; p < n; ++p) {
    const std::uint8_t b = src[p];
    if (b == 0) {
      if (count == 0) runStart = p;
      ++count;
      continue;
    }
    // The pending run and the value that ends it are written together or not at all.
    const std::int64_t need = (count > 0 ? runCodeLength(count) : 0) + 1;
    if (out + need > room) {
      // Going back to the run's start keeps it whole. Split in two, its digits would join up in
      // the decoder: RUNA twice means 3 zeros, not 1 + 1.
      consumed = count > 0 ? runStart : p;
      break;
    }
    putRun();
    ovk::store<std::uint16_t>(dst + out++, static_cast<std::uint16_t>(b + 1));
    // Counts add to what freq already holds, and b = 255 reaches index 256, so the table needs 257
    // entries.
    ++freq[b + 1];
  }
  if (consumed < 0) {
    consumed = n;
    if (count > 0) {
      // A run that reaches the end of the source has no value after it, so only its digits need
      // room.
      if (out + runCodeLength(count) <= room) {
        putRun();
      } else {
        consumed = runStart;
      }
    }
  }
  *ppSrc += consumed;
  *pSrcLen -= consumed;
  *pDstLen = static_cast<std::int32_t>(out);
  return consumed < n ? StatusOutputFull : StatusOk;
}

StatusCode decodeZ1Z2(const std::uint16_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t* dst, std::int32_t* pDstLen) {
  if (ppSrc == nullptr || dst == nullptr || pSrcLen == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*ppSrc == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  const std::uint16_t* src = *ppSrc;
  const std::int32_t n = *pSrcLen;
  const std::int64_t room = *pDstLen;
  std::int64_t d = 0;
  std::int32_t p = 0;
  while (p < n) {
    const std::uint16_t s = ovk::load<std::uint16_t>(src + p);
    if (s <= kRunB) {
      // The run of a maximal digit sequence; it saturates far above any
      // room, so that a long sequence cannot overflow.
      constexpr std::uint64_t kHuge = std::uint64_t{1} << 40;
      std::uint64_t run = 0, weight = 1;
      std::int32_t q = p;
      for (std::uint16_t digit; q < n && (digit = ovk::load<std::uint16_t>(src + q)) <= kRunB; ++q) {
        if (run < kHuge) {
          run += (digit + 1u) * weight;
          weight = weight < kHuge ? weight * 2 : weight;
        }
      }
      // p still points at the first digit here, so a run that does not fit is left whole for the
      // next call.
      if (run > static_cast<std::uint64_t>(room - d)) break;
      std::memset(dst + d, 0, static_cast<std::size_t>(run));
      d += static_cast<std::int64_t>(run);
      p = q;
    } else {
      if (d >= room) break;
      dst[d++] = static_cast<std::uint8_t>(s - 1);
      ++p;
    }
  }
  *ppSrc += p;
  *pSrcLen -= p;
  *pDstLen = static_cast<std::int32_t>(d);
  return p < n ? StatusOutputFull : StatusOk;
}

}  // namespace
}  // namespace ovk::bz2

extern "C" {

// The exported entries pass their arguments on unchanged; null and size checks happen in the
// functions above.
OVK_API StatusCode ovksReduceDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int32_t len, int32_t* pDictSize) {
  return ovk::bz2::reduceDictionary(pInUse, pSrcDst, len, pDictSize);
}
OVK_API StatusCode ovksExpandDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int32_t len, int32_t dictSize) {
  return ovk::bz2::expandDictionary(pInUse, pSrcDst, len, dictSize);
}
OVK_API StatusCode ovksEncodeZ1Z2_BZ2_8u16u(const uint8_t** ppSrc, int32_t* pSrcLen, uint16_t* pDst, int32_t* pDstLen,
                                            int32_t* pFreq) {
  return ovk::bz2::encodeZ1Z2(ppSrc, pSrcLen, pDst, pDstLen, pFreq);
}
OVK_API StatusCode ovksDecodeZ1Z2_BZ2_16u8u(const uint16_t** ppSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen) {
  return ovk::bz2::decodeZ1Z2(ppSrc, pSrcLen, pDst, pDstLen);
}

}  // extern "C"
