// Filling the LZ77 hash tables outside a compression call: a byte range, or a
// preset dictionary placed at the start of the window buffer.
#include "compression/deflate/deflate.h"
#include "signal/move/move.h"

namespace ovk::deflate {

StatusCode updateHash(const std::uint8_t* pSrc, std::uint32_t srcIdx, std::uint32_t srcLen, std::int32_t* pHashHead,
                      std::uint32_t hashSize, std::int32_t* pHashChain, std::uint32_t winSize, std::int32_t hashMode) {
  if (pSrc == nullptr || pHashHead == nullptr || pHashChain == nullptr) return StatusNullPointer;
  if (!sizesOk(winSize, hashSize)) return StatusBadSize;
  // The mask reaches every slot only when hashSize is a power of two.
  const std::uint32_t mask = hashSize - 1;
  if (hashMode != 0) {
    if (srcLen < 4) return StatusOk;
    for (std::uint32_t i = 0; i + 4 <= srcLen; ++i) {
      const std::uint32_t h = hash4(pSrc + i, mask);
      // The old head must be saved before it is overwritten, or the position would link to itself.
      // Slots are reused every winSize positions: with winSize 32768, position 32770 takes slot 2.
      pHashChain[(srcIdx + i) & (winSize - 1)] = pHashHead[h];
      pHashHead[h] = static_cast<std::int32_t>(srcIdx + i);
    }
    return StatusOk;
  }
  if (srcLen < 3) return StatusOk;
  std::uint32_t r = rollSeed(pSrc);
  for (std::uint32_t i = 0; i + 3 <= srcLen; ++i) {
    // The hash carries over from the previous position, so no step may be skipped.
    r = rollStep(r, pSrc[i + 2], mask);
    pHashHead[r] = static_cast<std::int32_t>(srcIdx + i);
  }
  return StatusOk;
}

StatusCode dictionarySet(const std::uint8_t* pDict, std::uint32_t dictSize, std::int32_t* pHashHead,
                         std::uint32_t hashSize, std::int32_t* pHashChain, std::uint8_t* pWindow, std::uint32_t winSize,
                         std::int32_t hashMode) {
  if (pDict == nullptr || pHashHead == nullptr || pHashChain == nullptr || pWindow == nullptr) return StatusNullPointer;
  if (!sizesOk(winSize, hashSize)) return StatusBadSize;
  // Too short to hash even once: the window is left unwritten as well.
  if (dictSize < (hashMode == 0 ? 3u : 4u)) return StatusOk;
  // Only the newest winSize bytes can ever be referenced.
  const std::uint32_t n = dictSize < winSize ? dictSize : winSize;
  // With dictSize 40000 and winSize 32768, the first 7232 bytes are dropped.
  ownsCopy_8u_L(pDict + (dictSize - n), pWindow, n);
  if (n < 258) return StatusOk;
  // The last 257 positions stay out of the tables.
  const std::uint32_t mask = hashSize - 1;
  // The check above keeps this unsigned subtraction from wrapping. For n = 300, positions 0 to 42
  // are entered.
  const std::uint32_t last = n - 258;
  if (hashMode > 0) {
    for (std::uint32_t i = 0; i <= last; ++i) {
      const std::uint32_t h = hash4(pWindow + i, mask);
      // No window mask is needed, since i stays below winSize.
      pHashChain[i] = pHashHead[h];
      pHashHead[h] = static_cast<std::int32_t>(i);
    }
  } else {
    // This mode leaves pHashChain untouched.
    std::uint32_t r = rollSeed(pWindow);
    for (std::uint32_t i = 0; i <= last; ++i) {
      r = rollStep(r, pWindow[i + 2], mask);
      pHashHead[r] = static_cast<std::int32_t>(i);
    }
  }
  return StatusOk;
}

}  // namespace ovk::deflate
