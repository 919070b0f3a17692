// The constant-evaluation fused multiply-add against the hardware one: random
// bit patterns, values spread over the whole exponent range (subnormal
// products and results included), and sums that nearly cancel the product.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "signal/transform/core/const_fma.h"

namespace {

using ovk::fft::constFusedMulAdd;

template <class B, class T>
B bitsOf(T v) {
  B b;
  std::memcpy(&b, &v, sizeof v);
  return b;
}

template <class T, class B>
void sweep(std::mt19937_64& g, int maxExp) {
  const auto draw = [&]() {
    const std::uint64_t r = g();
    if (r % 3 == 0) {
      const B b = static_cast<B>(g());
      T v;
      std::memcpy(&v, &b, sizeof v);
      return v;
    }
    const double unit = static_cast<double>(static_cast<std::int64_t>(g())) * 0x1p-63;
    return static_cast<T>(std::ldexp(unit, static_cast<int>(g() % (2 * maxExp)) - maxExp));
  };
  int bad = 0;
  for (int i = 0; i < 400000; ++i) {
    const T a = draw(), b = draw();
    T c = draw();
    if (i % 3 == 0) c = -(a * b) * (T(1) + T(std::ldexp(static_cast<double>(g() % 1024), -30)));
    if (i % 7 == 0) c = -(a * b);
    const T want = std::fma(a, b, c), got = constFusedMulAdd(a, b, c);
    if (!(want != want && got != got) && bitsOf<B>(want) != bitsOf<B>(got) && ++bad < 5)
      ADD_FAILURE() << std::hexfloat << a << " * " << b << " + " << c << ": " << got << ", not " << want;
  }
  EXPECT_EQ(bad, 0);
}

TEST(ConstFma, EqualsTheInstruction) {
  std::mt19937_64 g(7);
  sweep<double, std::uint64_t>(g, 1100);
  sweep<float, std::uint32_t>(g, 160);
}

TEST(ConstFma, ConstantCases) {
  static_assert(constFusedMulAdd(1.0, 1.0, -0.0) == 1.0);
  // One rounding: (1 + 2^-30)^2 - 1 keeps the 2^-60 term that a separate
  // product loses.
  constexpr double e = 1.0 + 0x1p-30;
  static_assert(constFusedMulAdd(e, e, -1.0) == 0x1p-29 + 0x1p-60);
  constexpr float f = 1.0f + 0x1p-12f;
  static_assert(constFusedMulAdd(f, f, -1.0f) == 0x1p-11f + 0x1p-24f);
  EXPECT_TRUE(std::signbit(constFusedMulAdd(-0x1p-600, 0x1p-600, 0.0)));  // underflow keeps the sign
  EXPECT_EQ(constFusedMulAdd(0x1p-1074, 0.5, 0x1p-1074), 0x1p-1073);      // tie to even on the subnormal grid
  EXPECT_FALSE(std::signbit(constFusedMulAdd(2.0, 3.0, -6.0)));           // exact cancellation is +0
}

}  // namespace
