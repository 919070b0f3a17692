// Additive noise: every type and layout bit-equal to a model of the
// generator (uniform and polar Gaussian), the seed written back, the
// sequence running across rows, AC4 alpha, saturation, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

// Model replays the library's random sequence in scalar code, and noise turns its output into one
// offset per written sample, in storage order, along with the seed the call should leave behind.
// apply adds an offset to the old pixel under the rules of its type. check runs a library call and
// this chain from the same seed and wants equal bits, so the order of draws and the rounding of
// each step both matter. The second test covers row continuity, saturation and refused arguments.
struct Model {
  // Only a, b and c3 depend on the seed; borrow and l restart from constants. A model built from a
  // written-back seed therefore starts a new sequence and does not resume the old one.
  uint32_t a, b, c3, borrow = 1, l = 1131199209u, last = 0;
  explicit Model(uint32_t s) : a(s), b(69069u * s + 1013904243u), c3(475559465u * s + 924302730u) {}
  int32_t raw() {
    uint32_t t = b - c3 - borrow;
    // The borrow is bit 31 of the wrapped difference, not an unsigned comparison. With b = 5, c3 =
    // 7 and borrow 1 the difference is -3, the borrow stays 1 and t becomes -21.
    borrow = int32_t(t) < 0;
    if (borrow) t -= 18;
    c3 = b;
    b = a;
    a = t;
    l = 69069u * l + 1013904243u;
    // The seed handed back is t before l is added, so it differs from the value returned.
    last = t;
    return int32_t(t + l);
  }
};

// Building the constant from its bits keeps it exact to the last place, which the bit-equal
// comparison needs.
double bitsD(uint64_t u) {
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

// Noise values for n samples, and the seed to write back.
std::vector<double> noise(bool gauss, double a, double b, size_t n, uint32_t* seed, bool floatSpan, float fa = 0,
                          float fb = 0) {
  Model g(*seed);
  std::vector<double> out;
  // For float the span and the sum are rounded in single precision before widening; other types
  // use doubles throughout. raw() is signed, so samples fall on both sides of the midpoint m.
  const double d = (floatSpan ? double(fb - fa) : b - a) * bitsD(0x3DF0000000000007ull),
               m = (floatSpan ? double(fa + fb) : a + b) * 0.5;
  while (out.size() < n) {
    if (!gauss) {
      // fma rounds once; a separate multiply and add could differ in the last bit.
      out.push_back(std::fma(double(g.raw()), d, m));
      *seed = g.last;
      continue;
    }
    // y1 must take the first draw and y2 the second, since they become consecutive samples.
    const double y1 = g.raw() * bitsD(0x3DFFFFFFFFFFFD09ull), y2 = g.raw() * bitsD(0x3DFFFFFFFFFFFD09ull);
    const double s = std::fma(y2, y2, y1 * y1);
    // Rejects points on or outside the unit circle, and the origin, where the logarithm and the
    // division break down. A rejected pair still advances the generator, but the seed is taken
    // only from an accepted one.
    if (s >= 1.0 || s == 0.0) continue;
    *seed = g.last;
    // For s = 0.5 this is sqrt(-0.693 * -2 / 0.5) = 1.665.
    const double f = std::sqrt(std::log(s) * -2.0 / s);
    out.push_back(std::fma(f, y1 * b, a));
    // One pair serves two samples. With an odd count the second value is dropped, though the seed
    // already reflects both draws.
    if (out.size() < n) out.push_back(std::fma(f, y2 * b, a));
  }
  return out;
}

// Integer types round the noise first, then add in 64 bits so the sum cannot wrap before it is
// clamped. Float narrows the noise and adds in single precision, without a clamp.
template <class T>
T apply(T v, double n) {
  if constexpr (std::is_same_v<T, float>) return v + float(n);
  else {
    const int64_t s = int64_t(v) + int64_t(std::nearbyint(n));
    return T(std::min<int64_t>(std::max<int64_t>(s, std::numeric_limits<T>::min()), std::numeric_limits<T>::max()));
  }
}

template <class T>
using Fn = StatusCode (*)(T*, int, ImageSize, T, T, unsigned int*);

template <class T>
void check(Fn<T> f, int chans, bool gauss, T a, T b) {
  SCOPED_TRACE(testing::Message() << sizeof(T) << " ch " << chans << (gauss ? " gauss" : " uniform"));
  const int per = chans == 5 ? 4 : chans, used = chans == 5 ? 3 : chans, w = 13, h = 4;
  const int step = w * per * int(sizeof(T)) + 2 * int(sizeof(T));
  std::vector<uint8_t> buf(size_t(step) * h);
  for (size_t i = 0; i < buf.size(); ++i) buf[i] = uint8_t(i * 29);
  const std::vector<uint8_t> b0 = buf;
  unsigned seed = 12345, want = 12345;
  ASSERT_EQ(f(reinterpret_cast<T*>(buf.data()), step, {w, h}, a, b, &seed), StatusOk);
  // The count covers written channels only: alpha takes no draw, so k below stands still on it.
  const auto n = noise(gauss, double(a), double(b), size_t(w) * h * used, &want, std::is_same_v<T, float>, float(a),
                       float(b));
  EXPECT_EQ(seed, want);
  size_t k = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * per; ++x) {
      T v0, v;
      std::memcpy(&v0, &b0[size_t(y) * step + x * sizeof(T)], sizeof(T));
      std::memcpy(&v, &buf[size_t(y) * step + x * sizeof(T)], sizeof(T));
      if (chans == 5 && x % 4 == 3) {
        ASSERT_EQ(0, std::memcmp(&v, &v0, sizeof(T)));
        continue;
      }
      const T e = apply(v0, n[k++]);
      // The byte fill gives some float pixels NaN patterns, so values are compared as bytes.
      ASSERT_EQ(0, std::memcmp(&v, &e, sizeof(T))) << x << "," << y << ": " << +v << " want " << +e;
    }
}

TEST(Noise, EveryTypeAndLayout) {
  check<uint8_t>(ovkiAddRandUniform_8u_C1IR, 1, false, 3, 40);
  check<uint8_t>(ovkiAddRandUniform_8u_C3IR, 3, false, 0, 255);
  check<uint8_t>(ovkiAddRandUniform_8u_C4IR, 4, false, 10, 10);
  // Bounds in falling order make the span negative; the noise still lies between 5 and 20.
  check<uint8_t>(ovkiAddRandUniform_8u_AC4IR, 5, false, 20, 5);
  check<uint8_t>(ovkiAddRandGauss_8u_C1IR, 1, true, 7, 30);
  // Mean 0 and deviation 0 add nothing, so the pixels must stay as they were while the seed still
  // moves on.
  check<uint8_t>(ovkiAddRandGauss_8u_C3IR, 3, true, 0, 0);
  check<uint8_t>(ovkiAddRandGauss_8u_C4IR, 4, true, 100, 5);
  check<uint8_t>(ovkiAddRandGauss_8u_AC4IR, 5, true, 1, 200);
  check<uint16_t>(ovkiAddRandUniform_16u_C1IR, 1, false, 0, 65535);
  check<uint16_t>(ovkiAddRandUniform_16u_C3IR, 3, false, 5, 500);
  check<uint16_t>(ovkiAddRandUniform_16u_C4IR, 4, false, 5, 500);
  check<uint16_t>(ovkiAddRandUniform_16u_AC4IR, 5, false, 5, 500);
  check<uint16_t>(ovkiAddRandGauss_16u_C1IR, 1, true, 1000, 300);
  check<uint16_t>(ovkiAddRandGauss_16u_C3IR, 3, true, 1000, 300);
  check<uint16_t>(ovkiAddRandGauss_16u_C4IR, 4, true, 1000, 300);
  check<uint16_t>(ovkiAddRandGauss_16u_AC4IR, 5, true, 1000, 300);
  check<int16_t>(ovkiAddRandUniform_16s_C1IR, 1, false, -1000, 1000);
  check<int16_t>(ovkiAddRandUniform_16s_C3IR, 3, false, -1000, 1000);
  check<int16_t>(ovkiAddRandUniform_16s_C4IR, 4, false, -32768, 32767);
  check<int16_t>(ovkiAddRandUniform_16s_AC4IR, 5, false, -3, 3);
  check<int16_t>(ovkiAddRandGauss_16s_C1IR, 1, true, -5, -40);
  check<int16_t>(ovkiAddRandGauss_16s_C3IR, 3, true, 0, 1000);
  check<int16_t>(ovkiAddRandGauss_16s_C4IR, 4, true, 0, 1000);
  check<int16_t>(ovkiAddRandGauss_16s_AC4IR, 5, true, 0, 1000);
  check<float>(ovkiAddRandUniform_32f_C1IR, 1, false, -0.5f, 0.25f);
  check<float>(ovkiAddRandUniform_32f_C3IR, 3, false, -0.5f, 0.25f);
  check<float>(ovkiAddRandUniform_32f_C4IR, 4, false, -0.5f, 0.25f);
  check<float>(ovkiAddRandUniform_32f_AC4IR, 5, false, -0.5f, 0.25f);
  check<float>(ovkiAddRandGauss_32f_C1IR, 1, true, 1.5f, -2.0f);
  check<float>(ovkiAddRandGauss_32f_C3IR, 3, true, 1.5f, 2.0f);
  check<float>(ovkiAddRandGauss_32f_C4IR, 4, true, 1.5f, 2.0f);
  check<float>(ovkiAddRandGauss_32f_AC4IR, 5, true, 1.5f, 2.0f);
}

TEST(Noise, SequenceAndChecks) {
  // Width 3 x height 2 equals width 6 x height 1 over the same samples.
  std::vector<uint8_t> a(6, 100), b(6, 100);
  unsigned sa = 9, sb = 9;
  ovkiAddRandGauss_8u_C1IR(a.data(), 3, {3, 2}, 0, 20, &sa);
  ovkiAddRandGauss_8u_C1IR(b.data(), 6, {6, 1}, 0, 20, &sb);
  EXPECT_EQ(a, b);
  EXPECT_EQ(sa, sb);
  // Saturation.
  uint8_t v = 250;
  unsigned s = 1;
  // Equal bounds make the span 0 and the noise exactly 10, so the result does not depend on the
  // seed: 260 is clamped to 255.
  ovkiAddRandUniform_8u_C1IR(&v, 1, {1, 1}, 10, 10, &s);
  EXPECT_EQ(v, 255);
  int16_t w = -32000;
  ovkiAddRandUniform_16s_C1IR(&w, 2, {1, 1}, -1000, -1000, &s);
  EXPECT_EQ(w, -32768);
  // Failed checks leave the image and the seed.
  uint8_t img[4] = {1, 2, 3, 4};
  unsigned seed = 77;
  // The same null image and zero width give different codes: C1 tests the pointer before the size,
  // C3 the size first.
  EXPECT_EQ(ovkiAddRandUniform_8u_C1IR(nullptr, 4, {0, 1}, 0, 1, &seed), StatusNullPointer);
  EXPECT_EQ(ovkiAddRandUniform_8u_C3IR(nullptr, 4, {0, 1}, 0, 1, &seed), StatusBadSize);
  EXPECT_EQ(ovkiAddRandGauss_8u_C1IR(img, 4, {4, 1}, 0, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiAddRandGauss_8u_AC4IR(img, 4, {1, 0}, 0, 1, &seed), StatusBadSize);
  EXPECT_EQ(ovkiAddRandGauss_8u_C4IR(img, 0, {1, 1}, 0, 1, &seed), StatusBadStep);
  EXPECT_EQ(seed, 77u);
  EXPECT_EQ(img[3], 4);
}

}  // namespace
