// The short transforms of the 2400- to 2880-point codelets, both
// directions: bit for bit against a scalar binary16 model evaluated with
// MPFR on random inputs with zeros, ones and tiny parts; inverse output k
// equal to forward output (n - k) mod n; constant and impulse inputs; the
// root tables whose quarter turns carry the other zero signs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "half_model2400.h"
#include "signal/transform/half/butterflies2400.h"

namespace {

using namespace halfmodel;
namespace hh = ovk::half;

std::vector<hh::H> randomH(int n, uint64_t seed) {
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<hh::H> r(n);
  for (int k = 0; k < n; ++k) {
    float re = float(v[2 * k]), im = float(v[2 * k + 1]);
    if (k % 7 == 3) re = 0;
    if (k % 11 == 5) im = 1;
    if (k % 13 == 6) re *= 1e-5f;
    r[k] = {hh::toFloat(hh::toBits(re)), hh::toFloat(hh::toBits(im))};
  }
  return r;
}
bool sameBits(float a, float b) {  // bit for bit, zeros of either sign equal
  return (a == 0 && b == 0) || std::memcmp(&a, &b, 4) == 0;
}

using LibFn = void (*)(const hh::H*, hh::H*, bool);
using ModFn = void (*)(const M*, M*, bool);
template <template <bool> class B>
void libCall(const hh::H* x, hh::H* y, bool inv) {
  inv ? B<true>::run(x, y) : B<false>::run(x, y);
}
template <bool kInv>
struct Bf3 {
  static void run(const hh::H* x, hh::H* y) { hh::butterfly3<kInv>(x[0], x[1], x[2], y); }
};
template <bool kInv>
struct Bf5 {
  static void run(const hh::H* x, hh::H* y) { hh::butterfly5<kInv>(x, y); }
};
template <bool kInv>
struct Bf9 {
  static void run(const hh::H* x, hh::H* y) { hh::butterfly9<kInv>(x, y); }
};
template <bool kInv>
struct Bf15 {
  static void run(const hh::H* x, hh::H* y) { hh::butterfly15<kInv>(x, y); }
};
template <bool kInv>
struct Bf16 {
  static void run(const hh::H* x, hh::H* y) { hh::butterfly16<kInv>(x, y); }
};
void model3(const M* x, M* y, bool inv) { mRadix3(x[0], x[1], x[2], hroot(1, 3), y, inv); }

struct Case {
  const char* name;
  int n;
  LibFn lib;
  ModFn model;
};
const Case kCases[] = {
    {"3", 3, libCall<Bf3>, model3},     {"5", 5, libCall<Bf5>, mRadix5},   {"9", 9, libCall<Bf9>, mB9},
    {"15", 15, libCall<Bf15>, mB15}, {"16", 16, libCall<Bf16>, mB16},
};

TEST(HalfButterflies2400, AgainstModelAndMirrored) {
  for (const Case& c : kCases) {
    for (int round = 0; round < 200; ++round) {
      const auto x = randomH(c.n, 500 + round);
      hh::H y[2][16];
      for (bool inv : {false, true}) {
        c.lib(x.data(), y[inv], inv);
        M xm[16], ym[16];
        for (int k = 0; k < c.n; ++k) xm[k] = {x[k].re, x[k].im};
        c.model(xm, ym, inv);
        for (int k = 0; k < c.n; ++k)
          ASSERT_TRUE(sameBits(float(ym[k].re), y[inv][k].re) && sameBits(float(ym[k].im), y[inv][k].im))
              << c.name << " round " << round << " inv " << inv << " out " << k;
      }
      // inverse output k is forward output (n - k) mod n
      for (int k = 0; k < c.n; ++k) {
        const hh::H f = y[0][(c.n - k) % c.n], i = y[1][k];
        ASSERT_TRUE(sameBits(f.re, i.re) && sameBits(f.im, i.im)) << c.name << " out " << k;
      }
    }
  }
}

TEST(HalfButterflies2400, ConstantsAndImpulse) {
  for (const Case& c : kCases) {
    for (bool inv : {false, true}) {
      hh::H x[16], y[16];
      for (int k = 0; k < c.n; ++k) x[k] = {k == 0 ? 1.0f : 0.0f, 0.0f};
      c.lib(x, y, inv);
      for (int k = 0; k < c.n; ++k) EXPECT_TRUE(y[k].re == 1 && y[k].im == 0) << c.name << " impulse " << k;
      for (float v : {1.0f, 0.75f, -3.5f}) {
        for (int k = 0; k < c.n; ++k) x[k] = {v, -v};
        c.lib(x, y, inv);
        EXPECT_EQ(y[0].re, c.n * v) << c.name;
        EXPECT_EQ(y[0].im, -c.n * v) << c.name;
        if (c.n == 9 || c.n == 16) {
          for (int k = 1; k < c.n; ++k) EXPECT_TRUE(y[k].re == 0 && y[k].im == 0) << c.name << " " << v << " " << k;
        }
      }
    }
  }
  // five inputs of 30: the rounded cosine constants leave 1/64
  hh::H x[5], y[5];
  for (auto& v : x) v = {30.0f, 0.0f};
  hh::butterfly5<false>(x, y);
  EXPECT_EQ(y[0].re, 150.0f);
  for (int k = 1; k < 5; ++k) EXPECT_TRUE(y[k].re == 0.015625f && y[k].im == 0) << k;
}

TEST(HalfButterflies2400, QuarterTurnSigns) {
  auto bits = [](float f) { return hh::toBits(f); };
  const hh::H q = hh::rootFlipped<96>(24), h = hh::rootFlipped<96>(48), t = hh::rootFlipped<64>(48),
              one = hh::rootFlipped<64>(0), w = hh::rootFlipped<2700>(1);
  EXPECT_TRUE(bits(q.re) == 0x8000 && bits(q.im) == 0xbc00);
  EXPECT_TRUE(bits(h.re) == 0xbc00 && bits(h.im) == 0x0000);
  EXPECT_TRUE(bits(t.re) == 0x0000 && bits(t.im) == 0x3c00);
  EXPECT_TRUE(bits(one.re) == 0x3c00 && bits(one.im) == 0x8000);
  EXPECT_TRUE(bits(w.re) == 0x3c00 && bits(w.im) == 0x98c4);
}

}  // namespace
