// Pseudo-random generators: uniform streams bit-equal to a plain model of the
// generator (32-bit and 64-bit forms), split calls equal to one call, the
// Gaussian streams against the model of the polar method (floats within a few
// ulp, integers within 1, since the model's logarithm is the C library's),
// record sizes, and the checks with guarded buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// The integer stream, 32-bit (W = uint32_t) or 64-bit form.
template <class W>
struct Model {
  // g runs a linear congruential sequence; x1 to x3 are the last three values of a
  // subtract-with-borrow sequence, and c is the borrow added to the next difference.
  W g = 1131199209u, x1, x2, x3, c;
  W mul, add;
  explicit Model(uint32_t seed) {
    if constexpr (sizeof(W) == 4) {
      mul = 69069u, add = 1013904243u, c = 0xFFFFFFFFu;
    } else {
      // The start value of c is not all ones here, so the first step adds 2^32 - 1, whereas the
      // 32-bit form starts with c equal to -1. From the second step on, c is 0 or all ones in both
      // forms.
      mul = 6364136223846793005ull, add = 1442695040888963407ull, c = 4294967295ull;
    }
    x1 = seed;
    x2 = x1 * mul + add;
    x3 = x2 * mul + add;
  }
  using S = std::make_signed_t<W>;
  // Unsigned arithmetic wraps, so both sequences run modulo the word size, and the sum is read as
  // signed to centre the output on zero.
  S next() {
    g = g * mul + add;
    W t = x2 - x3 + c;
    c = 0;
    // The borrow is taken from the top bit of t, not from comparing x2 with x3: x2 = 0x90000000
    // and x3 = 0 also count as a borrow. All ones in c subtracts 1 in the next call.
    if (static_cast<S>(t) < 0) t -= 18, c = ~W{0};
    x3 = x2, x2 = x1, x1 = t;
    return static_cast<S>(t + g);
  }
};

// Maps the raw signed value to mean + scale * raw with a fused multiply-add, so there is one
// rounding in double before any conversion to T.
template <class T>
std::vector<T> uniformModel(T low, T high, uint32_t seed, int n) {
  std::vector<T> out(n);
  if constexpr (std::is_same_v<T, double>) {
    Model<uint64_t> m(seed);
    const double mean = (high + low) * 0.5, scale = (high - low) * 5.421012154897229e-20;
    // The factor in scale is slightly above 2^-64, so raw values near the ends can land just
    // outside the bounds; the clamp pulls them back.
    for (auto& v : out) v = std::min(high, std::max(low, std::fma(scale, double(m.next()), mean)));
  } else {
    Model<uint32_t> m(seed);
    double mean, scale;
    if constexpr (std::is_same_v<T, float>) {
      mean = double(high + low) * 0.5, scale = double(high - low) * 0x1p-32;
    } else {
      // For 3 and 250 the mean is 126.5 and the scale 247 * 2^-32. The lowest raw value, -2^31,
      // gives 126.5 - 123.5 = 3, and the highest rounds to 250, so no clamp is needed.
      mean = double(int(high) + int(low)) * 0.5, scale = double(int(high) - int(low)) * 0x1p-32;
    }
    for (auto& v : out) {
      const double y = std::fma(scale, double(m.next()), mean);
      if constexpr (std::is_same_v<T, float>) {
        v = float(y);
      } else {
        v = static_cast<T>(static_cast<long long>(std::nearbyint(y)));
      }
    }
  }
  return out;
}

template <class T>
struct UniformFns {
  StatusCode (*size)(int*);
  StatusCode (*init)(RandUniformState*, T, T, uint32_t);
  StatusCode (*gen)(T*, int, RandUniformState*);
  int wantSize;
};

// Compares one long call and a split stream with the model, bit for bit. Fatal assertions return
// from this helper only, so later calls in the test still run.
template <class T>
void checkUniform(const UniformFns<T>& f, T low, T high) {
  int size = 0;
  ASSERT_EQ(f.size(&size), StatusOk);
  ASSERT_EQ(size, f.wantSize);
  for (uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
    // One spare byte allows an odd offset. The two states get the same seed, one for the single
    // call and one for the split calls.
    std::vector<uint8_t> st(size + 1), st2(size + 1);
    auto* s = reinterpret_cast<RandUniformState*>(st.data() + 1);  // unaligned on purpose
    auto* s2 = reinterpret_cast<RandUniformState*>(st2.data() + 1);
    ASSERT_EQ(f.init(s, low, high, seed), StatusOk);
    ASSERT_EQ(f.init(s2, low, high, seed), StatusOk);
    const int n = 1000;
    const auto want = uniformModel<T>(low, high, seed, n);
    Guarded<T> one(n), split(n);
    ASSERT_EQ(f.gen(one.data(), n, s), StatusOk);
    // Pieces of 3, 5 and 992 values make the state carry over at points that are not round block
    // sizes.
    ASSERT_EQ(f.gen(split.data(), 3, s2), StatusOk);
    ASSERT_EQ(f.gen(split.data() + 3, 5, s2), StatusOk);
    ASSERT_EQ(f.gen(split.data() + 8, n - 8, s2), StatusOk);
    for (int i = 0; i < n; ++i) {
      // Comparing bytes also tells -0.0 from 0.0, which == would accept for the floating types.
      ASSERT_EQ(std::memcmp(&one[i], &want[i], sizeof(T)), 0) << i << " seed " << seed;
      ASSERT_EQ(std::memcmp(&split[i], &want[i], sizeof(T)), 0) << i;
      ASSERT_GE(one[i], low);
      ASSERT_LE(one[i], high);
    }
  }
  // Equal bounds give a constant.
  std::vector<uint8_t> st(size);
  auto* s = reinterpret_cast<RandUniformState*>(st.data());
  // With low equal to high the scale is 0, so the raw stream must have no effect on the result.
  ASSERT_EQ(f.init(s, high, high, 7), StatusOk);
  std::vector<T> v(100);
  ASSERT_EQ(f.gen(v.data(), 100, s), StatusOk);
  for (T x : v) ASSERT_EQ(x, high);
}

TEST(Random, Uniform) {
  checkUniform<uint8_t>({ovksRandUniformGetSize_8u, ovksRandUniformInit_8u, ovksRandUniform_8u, 56}, 3, 250);
  checkUniform<uint8_t>({ovksRandUniformGetSize_8u, ovksRandUniformInit_8u, ovksRandUniform_8u, 56}, 0, 255);
  checkUniform<int16_t>({ovksRandUniformGetSize_16s, ovksRandUniformInit_16s, ovksRandUniform_16s, 56}, -32768, 32767);
  checkUniform<int16_t>({ovksRandUniformGetSize_16s, ovksRandUniformInit_16s, ovksRandUniform_16s, 56}, -5, 9);
  checkUniform<float>({ovksRandUniformGetSize_32f, ovksRandUniformInit_32f, ovksRandUniform_32f, 56}, -1.5f, 2.25f);
  checkUniform<double>({ovksRandUniformGetSize_64f, ovksRandUniformInit_64f, ovksRandUniform_64f, 80}, -1.0, 1.0);
  checkUniform<double>({ovksRandUniformGetSize_64f, ovksRandUniformInit_64f, ovksRandUniform_64f, 80}, 10.0, 1e6);
}

// Polar-method model over the same integer stream.
template <class T>
struct GaussModel {
  // The integer stream is the 32-bit one for every T, double included.
  Model<uint32_t> m;
  double mu, sg, f = 0, r1 = 0, r2 = 0;
  bool pending = false;
  GaussModel(T mean, T sd, uint32_t seed) : m(seed), mu(mean), sg(sd) {}
  // Takes points in the square [-1, 1) until one lies inside the unit circle. Then f turns r1 and
  // r2 into two normal deviates; s = 0.25 gives f = sqrt(2 * 1.386 / 0.25), about 3.33.
  void draw() {
    double s;
    do {
      r1 = double(m.next()) * 0x1p-31;
      r2 = double(m.next()) * 0x1p-31;
      s = r1 * r1 + r2 * r2;
    } while (!(s < 1 && s != 0));
    f = std::sqrt(std::log(s) * -2 / s);
  }
  // The r2 deviate of a pair comes out before r1, and an odd end leaves r1 pending. n must be at
  // least 1, because a pending value is written without looking at n.
  void run(double* out, int n) {
    int k = 0;
    // f and r1 still belong to the last draw, so this must come before the next draw overwrites
    // them.
    if (pending) out[k++] = mu + sg * f * r1, pending = false;
    for (; n - k >= 2; k += 2) {
      draw();
      out[k] = mu + f * sg * r2;
      out[k + 1] = mu + f * sg * r1;
    }
    if (k < n) draw(), out[k] = mu + f * r2 * sg, pending = true;
  }
};

template <class T>
struct GaussFns {
  StatusCode (*size)(int*);
  StatusCode (*init)(RandGaussState*, T, T, uint32_t);
  StatusCode (*gen)(T*, int, RandGaussState*);
  int wantSize;
};

template <class T>
void checkGauss(const GaussFns<T>& f, T mean, T sd) {
  int size = 0;
  ASSERT_EQ(f.size(&size), StatusOk);
  ASSERT_EQ(size, f.wantSize);
  for (uint32_t seed : {0u, 99u, 0xDEADBEEFu}) {
    std::vector<uint8_t> st(size + 3);
    auto* s = reinterpret_cast<RandGaussState*>(st.data() + 3);
    ASSERT_EQ(f.init(s, mean, sd, seed), StatusOk);
    // State and model live across the lengths below, so an error in the carried value shows up in
    // later calls.
    GaussModel<T> model(mean, sd, seed);
    // Calls of odd and even lengths, so that pending values carry over.
    for (int n : {1, 3, 5, 2, 64, 7, 1000}) {
      Guarded<T> d(n);
      std::vector<double> want(n);
      ASSERT_EQ(f.gen(d.data(), n, s), StatusOk);
      model.run(want.data(), n);
      for (int i = 0; i < n; ++i) {
        if constexpr (std::is_integral_v<T>) {
          const double lo = std::is_same_v<T, uint8_t> ? 0 : -32768, hi = std::is_same_v<T, uint8_t> ? 255 : 32767;
          // The model value is clamped but not rounded, so the tolerance of 1 covers both the
          // rounding to an integer and the logarithm's difference.
          const double w = std::min(hi, std::max(lo, want[i]));
          ASSERT_LE(std::fabs(d[i] - w), 1.0) << i << " of " << n;
        } else {
          // The absolute part scales with mean and deviation so that results near zero are not
          // held to a relative bound; float adds 2^-23 of the value for its own rounding.
          ASSERT_LE(std::fabs(d[i] - want[i]), 1e-12 * (std::fabs(mean) + sd * 10) + std::fabs(want[i]) * (std::is_same_v<T, float> ? 0x1p-23 : 0))
              << i << " of " << n;
        }
      }
    }
  }
}

TEST(Random, Gauss) {
  checkGauss<uint8_t>({ovksRandGaussGetSize_8u, ovksRandGaussInit_8u, ovksRandGauss_8u, 64}, 128, 40);
  // A mean of 250 with deviation 100 pushes nearly half of the values past 255, which exercises
  // saturation; the 32000 case below does the same for 16 bits.
  checkGauss<uint8_t>({ovksRandGaussGetSize_8u, ovksRandGaussInit_8u, ovksRandGauss_8u, 64}, 250, 100);
  checkGauss<int16_t>({ovksRandGaussGetSize_16s, ovksRandGaussInit_16s, ovksRandGauss_16s, 64}, 0, 1000);
  checkGauss<int16_t>({ovksRandGaussGetSize_16s, ovksRandGaussInit_16s, ovksRandGauss_16s, 64}, 32000, 20000);
  checkGauss<float>({ovksRandGaussGetSize_32f, ovksRandGaussInit_32f, ovksRandGauss_32f, 72}, 1.5f, 0.25f);
  checkGauss<double>({ovksRandGaussGetSize_64f, ovksRandGaussInit_64f, ovksRandGauss_64f, 80}, -3.0, 2.0);
}

TEST(Random, Checks) {
  EXPECT_EQ(ovksRandUniformGetSize_8u(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksRandGaussGetSize_64f(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksRandUniformInit_32f(nullptr, 0, 1, 1), StatusNullPointer);
  EXPECT_EQ(ovksRandGaussInit_16s(nullptr, 0, 1, 1), StatusNullPointer);
  std::vector<uint8_t> u(80), g(80), u64(80);
  auto* us = reinterpret_cast<RandUniformState*>(u.data());
  auto* gs = reinterpret_cast<RandGaussState*>(g.data());
  ASSERT_EQ(ovksRandUniformInit_16s(us, 0, 100, 5), StatusOk);
  ASSERT_EQ(ovksRandGaussInit_16s(gs, 0, 100, 5), StatusOk);
  // Copies of the states show that a refused call neither advances nor alters the generator.
  const std::vector<uint8_t> u0 = u, g0 = g;
  Guarded<int16_t> d(8);
  d.fill(0x55);
  d.snapshot();
  EXPECT_EQ(ovksRandUniform_16s(nullptr, 8, us), StatusNullPointer);
  EXPECT_EQ(ovksRandUniform_16s(d.data(), 8, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksRandUniform_16s(d.data(), 0, us), StatusBadSize);
  EXPECT_EQ(ovksRandGauss_16s(d.data(), -1, gs), StatusBadSize);
  // The states are swapped by cast, so the call has to recognise the kind from the contents of the
  // record.
  EXPECT_EQ(ovksRandUniform_16s(d.data(), 8, reinterpret_cast<RandUniformState*>(gs)), StatusSpecMismatch);
  EXPECT_EQ(ovksRandGauss_16s(d.data(), 8, reinterpret_cast<RandGaussState*>(us)), StatusSpecMismatch);
  // Here the kind is right but the element type differs: a state initialised for 16-bit output is
  // refused by the 8-bit generator.
  EXPECT_EQ(ovksRandUniform_8u(reinterpret_cast<uint8_t*>(d.data()), 8, us), StatusSpecMismatch);
  EXPECT_EQ(ovksRandGauss_32f(reinterpret_cast<float*>(d.data()), 4, gs), StatusSpecMismatch);
  EXPECT_TRUE(d.unchanged());
  EXPECT_EQ(u, u0);
  EXPECT_EQ(g, g0);
}

}  // namespace
