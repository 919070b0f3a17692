// Exact 32s-to-8u conversion of filter sums. No integer division: shifts for
// a power-of-two divisor, otherwise one single-precision product with the
// reciprocal and an integer correction of at most one, so every loop is plain
// element-wise code the compiler vectorises. Additions wrap in 32 bits, as the
// vector lanes do. Neither pointer needs any alignment.
#include "image/filter/convert_sums.h"

#include <immintrin.h>

#include <cmath>
#include <cstring>

namespace ovk::image::filter {

namespace {

inline std::int32_t add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t mul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::uint8_t clampU8(std::int32_t v) { return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Rounds by the SIMD rounding control, as the vector conversion does.
inline std::int32_t cvtCurrent(float v) { return _mm_cvtss_si32(_mm_set_ss(v)); }

template <class Quotient>
void convertRow(const std::int32_t* sums, int len, std::uint8_t* dst, std::int32_t offset, Quotient quotient) {
  for (int i = 0; i < len; ++i) {
    std::int32_t s;
    std::memcpy(&s, sums + i, sizeof s);
    dst[i] = clampU8(add(quotient(s), offset));
  }
}

}  // namespace

void ownFilterBorderConvert32s_8u(const std::int32_t* sums, int len, std::uint8_t* dst, const float* divisor, int shift,
                                  int roundMode, int offset, int divisorClass) {
  if (len <= 0) return;
  if (divisorClass == 0) {
    convertRow(sums, len, dst, offset, [](std::int32_t s) { return s; });
  } else if (divisorClass == 1) {
    const int sh = shift;
    const std::int32_t half = static_cast<std::int32_t>(1u << (sh - 1));
    if (roundMode == 0) {
      convertRow(sums, len, dst, offset, [=](std::int32_t s) { return s >> sh; });
    } else if (roundMode == 1) {
      // Bit `shift` of the sum is the parity of the truncated quotient: a tie
      // goes up only from an odd quotient.
      convertRow(sums, len, dst, offset,
                 [=](std::int32_t s) { return add(add(s, half - 1), (s >> sh) & 1) >> sh; });
    } else {
      convertRow(sums, len, dst, offset, [=](std::int32_t s) { return add(s, half) >> sh; });
    }
  } else if (divisorClass == 2) {
    float dv;
    std::memcpy(&dv, divisor, sizeof dv);
    const auto d = static_cast<std::int32_t>(dv);
    const float r = 1.0f / dv;
    const std::int32_t halfD = d >> 1;
    auto trunc = [=](std::int32_t s) { return static_cast<std::int32_t>(static_cast<float>(s) * r); };
    if (roundMode == 0) {
      // Repairs a product just below an exact quotient.
      convertRow(sums, len, dst, offset, [=](std::int32_t s) {
        const std::int32_t q = trunc(s);
        return add(q, mul(add(q, 1), d) == s ? 1 : 0);
      });
    } else if ((d & 1) != 0) {
      if (roundMode == 1) {
        // An odd divisor has no ties.
        convertRow(sums, len, dst, offset, [=](std::int32_t s) { return cvtCurrent(static_cast<float>(s) * r); });
      } else {
        convertRow(sums, len, dst, offset,
                   [=](std::int32_t s) { return static_cast<std::int32_t>(std::fmaf(static_cast<float>(s), r, 0.5f)); });
      }
    } else if (roundMode == 1) {
      convertRow(sums, len, dst, offset, [=](std::int32_t s) {
        const std::int32_t q = trunc(s);
        return add(q, s > add(add(mul(d, q), halfD), -(q & 1)) ? 1 : 0);
      });
    } else {
      convertRow(sums, len, dst, offset, [=](std::int32_t s) {
        const std::int32_t q = trunc(s);
        return add(q, s > add(add(mul(d, q), halfD), -1) ? 1 : 0);
      });
    }
  }
}

}  // namespace ovk::image::filter
