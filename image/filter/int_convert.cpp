// Sum-row conversions. The vector body and the tail run the same vector
// code (the tail on a padded block), so a row's result does not depend on
// where its elements fall. Float steps use the plain conversions and
// products, which round by the thread's SIMD rounding control.
#include "image/filter/int_convert.h"

#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

namespace ovk::image::filter {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
// Fixed 256-bit vectors: the byte packing below relies on their layout.
using DI = hn::Full256<std::int32_t>;
using DF = hn::Rebind<float, DI>;

// Conversion to int32 with the current rounding in one instruction: the
// value is first held at or below the largest float under 2^31, so positive
// overflow goes to the top of the range (2^31 - 128) rather than to the
// instruction's INT_MIN; sums of integer products are never NaN.
HWY_INLINE hn::Vec<DI> cvtCurrent(hn::Vec<DF> v) {
  return hn::Vec<DI>{_mm256_cvtps_epi32(hn::Min(v, hn::Set(DF(), 2147483520.0f)).raw)};
}

// Runs q over the row in vectors; q maps a vector of sums to a vector of
// integers, which are saturated to T.
template <class T, class Q>
void convertRow(const std::int32_t* sums, int n, T* dst, Q&& q) {
  const DI di;
  const hn::Rebind<T, DI> dt;
  const int N = static_cast<int>(hn::Lanes(di));
  // The demotion to bytes saturates only below 2^15: clamp first.
  auto sat = [&](hn::Vec<DI> v) {
    if constexpr (std::is_same_v<T, std::uint8_t>) v = hn::Min(hn::Max(v, hn::Zero(di)), hn::Set(di, 255));
    return hn::DemoteTo(dt, v);
  };
  int i = 0;
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    // Sixteen at a time: signed saturation to 16 bits, then unsigned to 8.
    const hn::Full128<std::int16_t> dh;
    const hn::Full256<std::int16_t> dw;
    const hn::Full128<std::uint8_t> db;
    for (; i + 2 * N <= n; i += 2 * N) {
      const auto a = hn::DemoteTo(dh, q(hn::LoadU(di, sums + i)));
      const auto b = hn::DemoteTo(dh, q(hn::LoadU(di, sums + i + N)));
      hn::StoreU(hn::DemoteTo(db, hn::Combine(dw, b, a)), db, dst + i);
    }
  }
  for (; i + N <= n; i += N) hn::StoreU(sat(q(hn::LoadU(di, sums + i))), dt, dst + i);
  if (i < n) {
    alignas(64) std::int32_t in[hn::MaxLanes(di)] = {};
    alignas(64) T out[hn::MaxLanes(di)];
    std::memcpy(in, sums + i, static_cast<std::size_t>(n - i) * sizeof(std::int32_t));
    hn::Store(sat(q(hn::Load(di, in))), dt, out);
    std::memcpy(dst + i, out, static_cast<std::size_t>(n - i) * sizeof(T));
  }
}

// Exact division by 2^shift (1 ... 30) with halves to even: the floor
// quotient, plus one when the remainder passes half, or equals it with an odd
// quotient. No step overflows 32 bits.
template <class V>
HWY_INLINE V shiftEven(V s, int shift) {
  const DI di;
  const V q = hn::ShiftRightSame(s, shift);
  const V rem = hn::And(s, hn::Set(di, static_cast<std::int32_t>((1u << shift) - 1)));
  const V up = hn::Add(hn::Add(rem, hn::Set(di, static_cast<std::int32_t>((1u << (shift - 1)) - 1))),
                       hn::And(q, hn::Set(di, 1)));
  return hn::Add(q, hn::ShiftRightSame(up, shift));
}

template <class T>
void convertScaled(const std::int32_t* sums, int n, T* dst, const float* factor, int shift, int offset) {
  const DI di;
  const DF df;
  const auto off = hn::Set(di, offset);
  if (shift > 0) {
    convertRow(sums, n, dst, [&](auto s) { return hn::Add(shiftEven(s, shift), off); });
    return;
  }
  float f;
  std::memcpy(&f, factor, sizeof f);
  const auto vf = hn::Set(df, f);
  convertRow(sums, n, dst, [&](auto s) { return hn::Add(cvtCurrent(hn::Mul(hn::ConvertTo(df, s), vf)), off); });
}

}  // namespace

void ownAConvertOffset32s_8u(const std::int32_t* sums, int n, std::uint8_t* dst, const float* factor, int shift,
                             int offset) {
  convertScaled(sums, n, dst, factor, shift, offset);
}

void ownAConvert32s_8u(const std::int32_t* sums, int n, std::uint8_t* dst, const float* factor, int shift) {
  convertScaled(sums, n, dst, factor, shift, 0);
}

void ownAConvert32s_16s(const std::int32_t* sums, int n, std::int16_t* dst, const float* factor, int shift) {
  convertScaled(sums, n, dst, factor, shift, 0);
}

void convertFused32s_8u(const std::int32_t* sums, int n, std::uint8_t* dst, int divisor, int offset) {
  const DF df;
  // Formed here, after the caller has set the rounding control.
  volatile float dv = static_cast<float>(divisor);
  const float r = 1.0f / dv;
  const auto vr = hn::Set(df, r), vo = hn::Set(df, static_cast<float>(offset));
  convertRow(sums, n, dst, [&](auto s) { return cvtCurrent(hn::MulAdd(hn::ConvertTo(df, s), vr, vo)); });
}

void ownAConvert_Round32s_16s(const std::int32_t* sums, int n, std::int16_t* dst, const float* value, int multiply,
                              int mode) {
  float vf;
  std::memcpy(&vf, value, sizeof vf);
  const double v = vf;
  for (int i = 0; i < n; ++i) {
    std::int32_t s;
    std::memcpy(&s, sums + i, sizeof s);
    const double q = multiply != 0 ? s * v : s / v;
    std::int64_t r;
    if (mode == 2) {
      // Half added to the magnitude: both signs round alike in every
      // rounding direction. Held below 2^15 before the integer conversion.
      const double a = std::fmin(std::trunc(std::fabs(q) + 0.5), 32768.0);
      r = static_cast<std::int64_t>(q < 0 ? -a : a);
    } else {
      r = _mm_cvtsd_si64(_mm_set_sd(q));
    }
    const std::int16_t o = static_cast<std::int16_t>(r < -32768 ? -32768 : r > 32767 ? 32767 : r);
    std::memcpy(dst + i, &o, sizeof o);
  }
}

}  // namespace ovk::image::filter
