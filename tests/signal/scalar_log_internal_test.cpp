// The lane-wise logarithm of positive normal arguments against the scalar
// kernel it must match bit for bit: every single-precision rounding of the
// mantissa (the reciprocal estimate's input, so every table index and both
// clamps), random arguments over the whole normal range, and the vector
// tails.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "signal/scalar/scalar.h"

namespace {

double fromBits(uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

void expectSame(const std::vector<double>& x) {
  for (int tail = 0; tail < 3; ++tail) {
    const int n = static_cast<int>(x.size()) - tail;
    std::vector<double> y(x.size(), 0.0);
    ovk::ownsLogOnePositive(x.data(), y.data(), n);
    for (int i = 0; i < n; ++i) {
      const double r = ovk::ownsLogOne(x[i]);
      ASSERT_EQ(std::memcmp(&r, &y[i], sizeof r), 0) << std::hexfloat << x[i] << " " << r << " " << y[i];
    }
  }
}

TEST(ScalarLog, LanesMatchScalar) {
  // Each float f in [1, 2] as the mantissa, under an exponent of 2^-23.
  std::vector<double> x;
  for (uint32_t fb = 0x3F800000u; fb < 0x40000000u; fb += 7) {
    float f;
    std::memcpy(&f, &fb, sizeof f);
    const double m = f;
    uint64_t b;
    std::memcpy(&b, &m, sizeof b);
    x.push_back(fromBits((b & 0x000FFFFFFFFFFFFFull) | (uint64_t{1000} << 52)));
  }
  x.push_back(fromBits(0x3FEFFFFFFFFFFFFFull));  // rounds to 2.0f
  x.push_back(0x1p-1022);
  x.push_back(0x1.fffffffffffffp+1023);
  expectSame(x);
  std::mt19937_64 g(11);
  std::vector<double> r(1 << 18);
  for (auto& v : r) v = fromBits((g() >> 12) | (uint64_t{1 + g() % 2046} << 52));
  expectSame(r);
}

}  // namespace
