// Half-precision conversions: single to half and back, 16-bit integers to
// half, half to 16-bit integers with a scale factor. Each conversion with a
// choice has an instruction kernel (F16C conversions with the rounding fixed
// in the instruction) and a kernel of integer bit manipulation; the entry
// asks the core layer once per call which to run. Both give the same bits.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "ovkcore.h"
#include "ovks.h"
#include "signal/convert/convert.h"
#include "signal/frame/unaligned.h"

namespace ovk::convert {
namespace {

// Half rounding: to nearest with ties to even, or toward zero.
enum class HalfRnd { Even, Zero };

// ---- Bit-manipulation kernels ----

// Exact widening: the 15 magnitude bits moved into single position, the
// exponent field filled for infinities and NaNs, then rebiased by 2^112 (a
// subnormal half becomes a normal single).
// (f is set by the first memcpy; at -march=x86-64-v4 GCC 12 warns that it
// may not be.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
float halfToFloat(std::uint16_t h) {
  std::uint32_t w = static_cast<std::uint32_t>(h & 0x7FFF) << 13;
  if ((h & 0x7C00) == 0x7C00) w |= 0x7F800000;
  float f;
  std::memcpy(&f, &w, 4);
  if ((h & 0x7C00) != 0x7C00) f *= pow2f(-112);
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  b |= static_cast<std::uint32_t>(h & 0x8000) << 16;
  std::memcpy(&f, &b, 4);
  return f;
}
#pragma GCC diagnostic pop

// IEEE narrowing of a single: subnormal halves below the normal range,
// infinity above 65504 (65520 and above when rounding to nearest), the
// largest finite half when truncating, a quiet NaN for a NaN.
std::uint16_t floatToHalf(float f, HalfRnd r) {
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  const std::uint16_t sign = static_cast<std::uint16_t>((b >> 16) & 0x8000);
  const std::uint32_t a = b & 0x7FFFFFFF;
  if (a >= 0x7F800000) return static_cast<std::uint16_t>(sign | (a > 0x7F800000 ? 0x7E00 | ((a >> 13) & 0x3FF) : 0x7C00));
  const int e = static_cast<int>(a >> 23);  // biased single exponent
  if (e < 102) return sign;  // below 2^-25: zero in both roundings
  std::uint32_t mant = (a & 0x7FFFFF) | 0x800000;  // 24-bit significand
  // Half value = mant * 2^(e - 150); half units are 2^-24 (subnormal) or
  // 2^(e-15-10) for normal halves. Shift so that the kept bits are half
  // mantissa units.
  int shift;                         // bits dropped from mant
  int he = e - 127 + 15;             // half biased exponent if normal
  if (he >= 1) {
    shift = 13;
  } else {
    shift = 13 + (1 - he);           // subnormal: fixed unit 2^-24
    he = 0;
  }
  std::uint32_t q = mant >> shift;  // shift <= 24
  if (r == HalfRnd::Even) {
    const std::uint32_t rem = mant & ((1u << shift) - 1);
    const std::uint32_t half = 1u << (shift - 1);
    if (rem > half || (rem == half && (q & 1))) ++q;
  }
  // q holds the significand with the implicit bit for normals (11 bits) or
  // the subnormal mantissa; a carry moves into the exponent naturally.
  std::uint32_t out;
  if (he == 0) {
    out = q;  // may carry into the smallest normal (0x400)
  } else {
    out = (static_cast<std::uint32_t>(he) << 10) + (q - 0x400);
  }
  if (out >= 0x7C00) out = r == HalfRnd::Even ? 0x7C00 : 0x7BFF;
  return static_cast<std::uint16_t>(sign | out);
}

// ---- Instruction kernels (F16C) ----

// Runs step(i) over blocks of eight elements, four blocks a turn and then
// one, and returns where the tail starts. A loop of one vector a step is a
// few instructions whose speed hangs on where it falls in the code and on
// the buffers' offsets; four a step take that away.
template <class Step>
std::int64_t eightBlocks(std::int64_t len, Step step) {
  std::int64_t i = 0;
  for (; i + 32 <= len; i += 32) {
    step(i);
    step(i + 8);
    step(i + 16);
    step(i + 24);
  }
  for (; i + 8 <= len; i += 8) step(i);
  return i;
}

void f16c16f32f(const std::uint16_t* s, float* d, std::int64_t len) {
  std::int64_t i = eightBlocks(len, [&](std::int64_t k) {
    _mm256_storeu_ps(d + k, _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k))));
  });
  for (; i < len; ++i) store<float>(d + i, _cvtsh_ss(load<std::uint16_t>(s + i)));
}

template <HalfRnd R>
__m128i cvtToHalf(__m256 v) {
  if constexpr (R == HalfRnd::Even) {
    return _mm256_cvtps_ph(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  } else {
    return _mm256_cvtps_ph(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  }
}
template <HalfRnd R>
std::uint16_t cvtToHalf1(float f) {
  return static_cast<std::uint16_t>(_mm_extract_epi16(cvtToHalf<R>(_mm256_set1_ps(f)), 0));
}

template <HalfRnd R>
void f16c32f16f(const float* s, std::uint16_t* d, std::int64_t len) {
  std::int64_t i = eightBlocks(len, [&](std::int64_t k) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), cvtToHalf<R>(_mm256_loadu_ps(s + k)));
  });
  for (; i < len; ++i) store<std::uint16_t>(d + i, cvtToHalf1<R>(load<float>(s + i)));
}

template <HalfRnd R>
void f16c16s16f(const std::int16_t* s, std::uint16_t* d, std::int64_t len) {
  std::int64_t i = eightBlocks(len, [&](std::int64_t k) {
    const __m256i w = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), cvtToHalf<R>(_mm256_cvtepi32_ps(w)));
  });
  for (; i < len; ++i) store<std::uint16_t>(d + i, cvtToHalf1<R>(static_cast<float>(load<std::int16_t>(s + i))));
}

template <HalfRnd R>
void soft16s16f(const std::int16_t* s, std::uint16_t* d, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) store<std::uint16_t>(d + i, floatToHalf(static_cast<float>(load<std::int16_t>(s + i)), R));
}

void soft16f32f(const std::uint16_t* s, float* d, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) store<float>(d + i, halfToFloat(load<std::uint16_t>(s + i)));
}

// ---- Half to 16s with a scale factor ----

// Exact rule on the fields: |h| = M * 2^k0, value M * 2^(k0 - sf), rounded
// on the magnitude and saturated by the sign.
std::int16_t halfTo16s(std::uint16_t h, int sf, HalfRnd r) {
  const bool neg = (h & 0x8000) != 0;
  const int e = (h >> 10) & 0x1F;
  const std::uint32_t m = h & 0x3FF;
  if (e == 31) return m ? 0 : neg ? INT16_MIN : INT16_MAX;
  if (e == 0 && m == 0) return 0;
  const std::uint32_t M = e ? m | 0x400 : m;
  const std::int64_t k = (e ? e - 25 : -24) - static_cast<std::int64_t>(sf);
  std::uint32_t mag;
  if (k >= 0) {
    mag = k > 15 ? 0x8000 : M << k;
  } else if (k < -13) {
    mag = 0;
  } else {
    const int n = static_cast<int>(-k);
    mag = M >> n;
    if (r == HalfRnd::Even) mag = (M + (1u << (n - 1)) - 1 + ((M >> n) & 1)) >> n;
  }
  if (mag >= 0x8000) return neg ? INT16_MIN : INT16_MAX;
  return static_cast<std::int16_t>(neg ? -static_cast<std::int32_t>(mag) : static_cast<std::int32_t>(mag));
}

void soft16f16s(const std::uint16_t* s, std::int16_t* d, std::int64_t len, int sf, HalfRnd r) {
  for (std::int64_t i = 0; i < len; ++i) store<std::int16_t>(d + i, halfTo16s(load<std::uint16_t>(s + i), sf, r));
}

// -14 <= sf <= 16: the exact single-precision value (NaN as 0) times 2^-sf,
// clamped above at 32767, rounded by the rule fixed in the instruction and
// narrowed with signed saturation (below -32768 and -infinity go to the low
// bound through the truncating conversion's indefinite value).
template <HalfRnd R>
void f16c16f16s(const std::uint16_t* s, std::int16_t* d, std::int64_t len, int sf) {
  const __m256 m = _mm256_set1_ps(pow2f(sf));
  const __m256 top = _mm256_set1_ps(32767.0f);
  auto block = [&](__m128i h) {
    __m256 v = _mm256_cvtph_ps(h);
    v = _mm256_and_ps(v, _mm256_cmp_ps(v, v, _CMP_ORD_Q));
    v = _mm256_min_ps(_mm256_mul_ps(v, m), top);
    if constexpr (R == HalfRnd::Even) v = _mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m256i w = _mm256_cvttps_epi32(v);
    return _mm_packs_epi32(_mm256_castsi256_si128(w), _mm256_extracti128_si256(w, 1));
  };
  std::int64_t i = eightBlocks(len, [&](std::int64_t k) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), block(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k))));
  });
  if (i < len) {
    alignas(16) std::uint16_t in[8] = {};
    alignas(16) std::int16_t out[8];
    std::memcpy(in, s + i, static_cast<std::size_t>(len - i) * 2);
    _mm_store_si128(reinterpret_cast<__m128i*>(out), block(_mm_load_si128(reinterpret_cast<const __m128i*>(in))));
    std::memcpy(d + i, out, static_cast<std::size_t>(len - i) * 2);
  }
}

bool haveF16c() { return ownGetFeature(OVK_FEATURE_F16C) != 0; }

StatusCode convert16f32f(const Real16f* s, float* d, int len) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (haveF16c()) {
    f16c16f32f(s, d, len);
  } else {
    soft16f32f(s, d, len);
  }
  return StatusOk;
}

// Mode 1 rounds to nearest even, 0 toward zero, 2 is refused; any other
// value rounds toward zero as mode 0 does.
StatusCode convert32f16f(const float* s, Real16f* d, int len, int mode) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (mode == RoundNearestAway) return StatusBadRoundMode;
  if (mode == RoundNearestEven) {
    f16c32f16f<HalfRnd::Even>(s, d, len);
  } else {
    f16c32f16f<HalfRnd::Zero>(s, d, len);
  }
  return StatusOk;
}

StatusCode convert16s16f(const std::int16_t* s, Real16f* d, int len, int mode) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (mode == RoundNearestAway) return StatusBadRoundMode;
  const bool even = mode == RoundNearestEven;
  if (haveF16c()) {
    even ? f16c16s16f<HalfRnd::Even>(s, d, len) : f16c16s16f<HalfRnd::Zero>(s, d, len);
  } else {
    even ? soft16s16f<HalfRnd::Even>(s, d, len) : soft16s16f<HalfRnd::Zero>(s, d, len);
  }
  return StatusOk;
}

StatusCode convert16f16s(const Real16f* s, std::int16_t* d, int len, int mode, int sf) {
  if (const StatusCode st = checkConvert(s, d, len)) return st;
  if (mode == RoundNearestAway) return StatusBadRoundMode;
  const HalfRnd r = mode == RoundNearestEven ? HalfRnd::Even : HalfRnd::Zero;
  // Beyond 16 every finite value is below one half; only infinities count,
  // which the field rule saturates.
  const bool f16c = sf >= -14 && haveF16c();
  if (f16c && sf <= 16) {
    r == HalfRnd::Even ? f16c16f16s<HalfRnd::Even>(s, d, len, sf) : f16c16f16s<HalfRnd::Zero>(s, d, len, sf);
  } else {
    soft16f16s(s, d, len, sf, r);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::convert

using namespace ovk::convert;

extern "C" {

OVK_API StatusCode ovksConvert_16f32f(const Real16f* pSrc, float* pDst, int len) { return convert16f32f(pSrc, pDst, len); }
OVK_API StatusCode ovksConvert_32f16f(const float* pSrc, Real16f* pDst, int len, RoundMode rndMode) { return convert32f16f(pSrc, pDst, len, rndMode); }
OVK_API StatusCode ovksConvert_16s16f(const int16_t* pSrc, Real16f* pDst, int len, RoundMode rndMode) { return convert16s16f(pSrc, pDst, len, rndMode); }
OVK_API StatusCode ovksConvert_16f16s_Sfs(const Real16f* pSrc, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return convert16f16s(pSrc, pDst, len, rndMode, scaleFactor); }

}  // extern "C"
