// Fixed-size-block float compression: 4x4x4 blocks of floats coded with a
// common exponent, an integer decorrelating transform, negabinary form and
// embedded bit planes with group tests. Both coders share the stream record
// and a bit stream of 64-bit little-endian words whose bits run from the
// least significant end.
#ifndef OVK_COMPRESSION_ZFP_ZFP_H
#define OVK_COMPRESSION_ZFP_ZFP_H

#include <cstdint>
#include <cstring>

#include "ovkdc.h"

namespace ovk::zfp {

constexpr std::uint32_t kId = 0x4B617398u;
constexpr std::int32_t kStateSize = 576;
constexpr std::int32_t kDefaultMaxBits = 4171;
constexpr std::int32_t kDefaultMaxPrec = 64;
constexpr std::int32_t kDefaultMinExp = -10740;
constexpr std::int32_t kHeaderBits = 9;

// The caller's record, field for field. The caller's memory need not be
// aligned, so the coders copy the leading fields into one of these and
// back.
struct Stream {
  std::uint32_t id;
  std::int32_t minBits;
  std::int32_t maxBits;
  std::int32_t maxPrec;
  std::int32_t minExp;
  std::int32_t bitCount;
  std::uint64_t bitBuffer;
  std::uint8_t* pCur;
  std::uint8_t* pStart;
  std::uint8_t* pEnd;
  // End of the room in which a whole block surely fits, as an address value
  // (it may lie before pStart for small buffers; it is only compared).
  std::intptr_t safeEnd;
};
static_assert(sizeof(Stream) == 64, "stream fields take the first 64 bytes of the record");
constexpr std::size_t kCoefOffset = 64;
static_assert(kCoefOffset + 64 * sizeof(std::uint32_t) <= static_cast<std::size_t>(kStateSize),
              "coefficient area exceeds the record");

inline Stream loadStream(const void* pState) {
  Stream s;
  std::memcpy(&s, pState, sizeof s);
  return s;
}
inline void storeStream(void* pState, const Stream& s) { std::memcpy(pState, &s, sizeof s); }
inline bool idMatches(const void* pState) {
  std::uint32_t id;
  std::memcpy(&id, pState, sizeof id);
  return id == kId;
}

// Bytes of the largest block of maxBits bits in whole 8-byte words.
inline std::int64_t blockRoom(std::int32_t maxBits) {
  return ((((static_cast<std::int64_t>(maxBits) + 7) >> 3) + 7) & ~std::int64_t{7});
}

// True when the whole next block fits before the end without room checks:
// the budget bounds the block only when it is positive and padding does not
// go past it.
inline bool blockFits(const Stream& s) {
  return s.maxBits > 0 && s.minBits <= s.maxBits && reinterpret_cast<std::intptr_t>(s.pCur) < s.safeEnd;
}

// Planes coded for a block of exponent emax (64-bit: the parameters are not
// range checked).
inline std::int64_t planesFor(const Stream& s, std::int32_t emax) {
  const std::int64_t p = static_cast<std::int64_t>(emax) - s.minExp + 8;
  return p < s.maxPrec ? p : s.maxPrec;
}

// Coded order of the 64 coefficients: by x + y + z, then x^2 + y^2 + z^2.
constexpr std::uint8_t kPerm[64] = {0,  1,  4,  16, 20, 17, 5,  2,  8,  32, 21, 6,  18, 24, 9,  33,
                                    36, 3,  12, 48, 22, 25, 37, 40, 34, 10, 7,  19, 28, 13, 49, 52,
                                    41, 38, 26, 23, 29, 53, 11, 35, 44, 14, 50, 56, 42, 27, 39, 45,
                                    30, 54, 57, 60, 51, 15, 43, 46, 58, 61, 55, 31, 62, 59, 47, 63};

void init(void* pState, std::uint8_t* pBuf, std::int64_t len);
void setParams(void* pState, std::int32_t minBits, std::int32_t maxBits, std::int32_t maxPrec, std::int32_t minExp);
void setAccuracy(void* pState, double accuracy);
StatusCode flush(void* pState);
StatusCode encodeBlock(const float* pSrc, std::int32_t srcStep, std::int32_t srcPlaneStep, void* pState);
StatusCode decodeBlock(void* pState, float* pDst, std::int32_t dstStep, std::int32_t dstPlaneStep);
// Advances the reader by n >= 1 bits: 0, or -1 when the stream ends first.
int own_bitskip(Stream& s, std::int64_t n);

}  // namespace ovk::zfp

#endif  // OVK_COMPRESSION_ZFP_ZFP_H
