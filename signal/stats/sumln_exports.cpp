// Sum of logarithms: the natural logarithm of the product of the elements,
// one logarithm per chunk of 512. Each element is split into a mantissa and
// a binary exponent; a chunk multiplies its mantissas in double (512 factors
// in [0.5, 2) stay inside the double range) and adds its exponents, then
// ln(P) + E ln 2 is formed with ln 2 in two parts, so E ln 2 carries no
// rounding of the constant. A zero or negative element ends the sum with a
// warning, an infinity or NaN with a NaN result.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

enum ChunkCode { kChunkOk = 0, kChunkZero = 2, kChunkNegative = 4, kChunkNonFinite = 8 };

constexpr int64_t kChunk = 512;
// ln 2 as a head with its low 32 bits zero (exact times any exponent sum of
// a chunk) and the tail.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;

// Split of one element: x = m 2^e. Floats read the exponent field with the
// fraction under a fixed exponent (single: m in [0.5, 1), e = field - 126;
// double: m in [1, 2), e = field - 1023), so a subnormal reads with field 0;
// 16-bit values through single precision likewise. Returns the outcome class.
template <class T>
inline ChunkCode split(T x, double& m, int& e) {
  if constexpr (std::is_same_v<T, double>) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    if (b == 0) return kChunkZero;
    const uint64_t field = (b >> 52) & 0x7FF;
    if (b >> 63) return field == 0x7FF && (b & 0xFFFFFFFFFFFFFull) ? kChunkNonFinite : kChunkNegative;
    if (field == 0x7FF) return kChunkNonFinite;
    const uint64_t mb = 0x3FF0000000000000ull | (b & 0xFFFFFFFFFFFFFull);
    std::memcpy(&m, &mb, sizeof m);
    e = static_cast<int>(field) - 1023;
    return kChunkOk;
  } else {
    float f;
    if constexpr (std::is_same_v<T, float>) {
      f = x;
    } else {
      if (x == 0) return kChunkZero;
      if (x < 0) return kChunkNegative;
      f = static_cast<float>(x);
    }
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    if (b == 0) return kChunkZero;
    if (b >> 31) return kChunkNegative;
    const uint32_t field = b >> 23;
    if (field == 0xFF) return kChunkNonFinite;
    const uint32_t mb = 0x3F000000u | (b & 0x7FFFFFu);
    float mf;
    std::memcpy(&mf, &mb, sizeof mf);
    m = mf;
    e = static_cast<int>(field) - 126;
    return kChunkOk;
  }
}

// One chunk: the code of its first special element, or its partial sum.
template <class T>
ChunkCode chunkSum(const T* x, int64_t n, double& sum) {
  double p = 1.0;
  int64_t e = 0;
  for (int64_t i = 0; i < n; ++i) {
    double m;
    int k;
    if (const ChunkCode c = split(loadAt(x, i), m, k)) return c;
    p *= m;
    e += k;
  }
  int k;
  const double y = 2.0 * std::frexp(p, &k);  // p = y 2^(k - 1), y in [1, 2)
  const double big = static_cast<double>(e + k - 1);
  sum = (std::log(y) + big * kLn2Lo) + big * kLn2Hi;
  return kChunkOk;
}

template <class T, class R>
StatusCode sumLn(const T* src, int len, R* res) {
  if (src == nullptr || res == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  double total = 0.0;
  for (int64_t i = 0; i < len; i += kChunk) {
    const int64_t n = len - i < kChunk ? len - i : kChunk;
    double s = 0.0;
    const ChunkCode c = chunkSum(src + i, n, s);
    if (c == kChunkZero) {
      storeAt(res, 0, static_cast<R>(INFINITY));
      return StatusLogOfZeroMet;
    }
    if (c == kChunkNegative) {
      storeAt(res, 0, -static_cast<R>(NAN));
      return StatusLogOfNegativeMet;
    }
    if (c == kChunkNonFinite) {
      storeAt(res, 0, static_cast<R>(NAN));
      return StatusOk;
    }
    total += s;
  }
  storeAt(res, 0, static_cast<R>(total));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksSumLn_32f(const float* pSrc, int len, float* pSum) { return sumLn(pSrc, len, pSum); }
OVK_API StatusCode ovksSumLn_64f(const double* pSrc, int len, double* pSum) { return sumLn(pSrc, len, pSum); }
OVK_API StatusCode ovksSumLn_32f64f(const float* pSrc, int len, double* pSum) { return sumLn(pSrc, len, pSum); }
OVK_API StatusCode ovksSumLn_16s32f(const int16_t* pSrc, int len, float* pSum) { return sumLn(pSrc, len, pSum); }

}  // extern "C"
