// Pattern match: the Hamming distance of every pattern vector to every source
// vector, dst[j * srcCount + i] for pattern j and source i. Distances are
// counted in 64-bit words with the processor's population count and saturate
// at 65535 (vectors above 8191 bytes can differ in more bits than the 16-bit
// element holds). The mode only picks an approach, and every approach gives
// the same matrix, so one kernel serves all modes; the work buffer is not
// used.
#include <cstdint>
#include <cstring>
#include <limits>

#include "ovks.h"

namespace ovk::stats {
namespace {

inline uint64_t load64(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Bits in which a and b differ over `size` bytes; kWords > 0 fixes the size
// to kWords words so the loop unrolls.
template <int kWords>
inline uint64_t distance(const uint8_t* a, const uint8_t* b, int64_t size) {
  uint64_t c = 0;
  const int64_t words = kWords > 0 ? kWords : size / 8;
  for (int64_t w = 0; w < words; ++w)
    c += static_cast<uint64_t>(__builtin_popcountll(load64(a + 8 * w) ^ load64(b + 8 * w)));
  if constexpr (kWords == 0) {
    const int64_t rest = size - 8 * words;
    if (rest > 0) {
      uint64_t x = 0, y = 0;
      std::memcpy(&x, a + 8 * words, static_cast<std::size_t>(rest));
      std::memcpy(&y, b + 8 * words, static_cast<std::size_t>(rest));
      c += static_cast<uint64_t>(__builtin_popcountll(x ^ y));
    }
  }
  return c;
}

template <int kWords>
void matchAll(const uint8_t* src, int64_t srcStep, int64_t srcCount, const uint8_t* pat, int64_t patStep,
              int64_t patCount, int64_t size, uint16_t* dst) {
  for (int64_t j = 0; j < patCount; ++j) {
    const uint8_t* p = pat + j * patStep;
    uint16_t* row = dst + j * srcCount;
    for (int64_t i = 0; i < srcCount; ++i) {
      const uint64_t d = distance<kWords>(p, src + i * srcStep, size);
      row[i] = static_cast<uint16_t>(d > 65535 ? 65535 : d);
    }
  }
}

StatusCode checkSizes(int srcCount, int patCount, int size, PatternSearchMode mode) {
  if (patCount < 1 || srcCount < 1 || size < 1 || size > 65535) return StatusBadSize;
  if (static_cast<uint32_t>(mode) > 2) return StatusBadArgument;
  return StatusOk;
}

StatusCode patternMatch(const uint8_t* src, int srcStep, int srcCount, const uint8_t* pat, int patStep,
                        int patCount, int size, uint16_t* dst, PatternSearchMode mode, uint8_t* buf) {
  if (pat == nullptr || src == nullptr || dst == nullptr || buf == nullptr) return StatusNullPointer;
  if (patStep < 1 || srcStep < 1) return StatusBadStep;
  if (const StatusCode st = checkSizes(srcCount, patCount, size, mode)) return st;
  if (size == 32)
    matchAll<4>(src, srcStep, srcCount, pat, patStep, patCount, size, dst);
  else if (size == 64)
    matchAll<8>(src, srcStep, srcCount, pat, patStep, patCount, size, dst);
  else
    matchAll<0>(src, srcStep, srcCount, pat, patStep, patCount, size, dst);
  return StatusOk;
}

// ((srcCount + 32 patCount + 64) * size) rounded up to 64, in 64 bits; a size
// that does not fit the 32-bit answer is StatusNoRoom.
StatusCode patternBufferSize(int srcCount, int patCount, int size, PatternSearchMode mode, int* bytes) {
  if (bytes == nullptr) return StatusNullPointer;
  if (const StatusCode st = checkSizes(srcCount, patCount, size, mode)) return st;
  const int64_t need = ((int64_t{srcCount} + 32 * int64_t{patCount} + 64) * size + 63) / 64 * 64;
  if (need > std::numeric_limits<int>::max()) return StatusNoRoom;
  *bytes = static_cast<int>(need);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksPatternMatchGetBufferSize(int srcLen, int patternLen, int patternSize, PatternSearchMode hint, int* pBufferSize) { return patternBufferSize(srcLen, patternLen, patternSize, hint, pBufferSize); }
OVK_API StatusCode ovksPatternMatch_8u16u(const uint8_t* pSrc, int srcStep, int srcLen, const uint8_t* pPattern, int patternStep, int patternLen, int patternSize, uint16_t* pDst, PatternSearchMode hint, uint8_t* pBuffer) { return patternMatch(pSrc, srcStep, srcLen, pPattern, patternStep, patternLen, patternSize, pDst, hint, pBuffer); }

}  // extern "C"
