// The short transforms of the 2400- to 2880-point codelets, both
// directions: bit for bit against a scalar binary16 model evaluated with
// MPFR on random inputs with zeros, ones and tiny parts; inverse output k
// equal to forward output (n - k) mod n; constant and impulse inputs; the
// root tables whose quarter turns carry the other zero signs; the two-lane
// arithmetic against the scalar one, operation by operation, on random bit
// patterns (subnormals, ties, overflow, infinities) and on the butterflies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "half_model2400.h"
#include "half_test_data.h"
#include "signal/transform/half/butterflies2400.h"

namespace {

using namespace halfmodel;
namespace hh = ovk::half;
using halftest::randomH;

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

// ----- two complex halves at once against one -----

uint16_t randomBits(uint64_t& st) {
  st = st * 6364136223846793005ull + 1442695040888963407ull;
  const uint16_t b = uint16_t(st >> 48);
  // mostly values of moderate size, some of every size, no NaN
  const uint16_t v = (st >> 20) % 4 ? uint16_t((b & 0x83ff) | ((0x30 + (b >> 10) % 24) << 10)) : b;
  return (v & 0x7c00) == 0x7c00 && (v & 0x3ff) ? uint16_t(v & 0xfc00) : v;
}
hh::H randomValue(uint64_t& st) { return {hh::toFloat(randomBits(st)), hh::toFloat(randomBits(st))}; }
// the two complex values of a Pair
void unpack(hh::Pair p, hh::H* h) {
  uint16_t b[4];
  hh::storePair(b, p);
  h[0] = {hh::toFloat(b[0]), hh::toFloat(b[1])};
  h[1] = {hh::toFloat(b[2]), hh::toFloat(b[3])};
}
bool sameExact(float a, float b) {  // the same bits, any NaN equal to any NaN
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, 4) == 0;
}
bool sameExact(hh::H a, hh::H b) { return sameExact(a.re, b.re) && sameExact(a.im, b.im); }

TEST(HalfPair, OperationsMatchScalar) {
  uint64_t st = 2400;
  const float consts[] = {0.5f, 0.25f, -0.25f, 0.8662109375f, 0.951171875f, -0.587890625f, 0.414306640625f,
                          0.70703125f, 0.923828125f, 0.6181640625f, 0.55908203125f, -0.939453125f, 1.0f};
  for (int round = 0; round < 50000; ++round) {
    hh::H a[2], b[2], c[2], w[2];
    for (int j = 0; j < 2; ++j) a[j] = randomValue(st), b[j] = randomValue(st), c[j] = randomValue(st);
    // factors of modulus at most one, as the twiddles are
    for (int j = 0; j < 2; ++j) {
      w[j] = randomValue(st);
      w[j] = {std::fmod(w[j].re, 1.0f), std::fmod(w[j].im, 1.0f)};  // exact; NaN for an infinity
      if (std::isnan(w[j].re)) w[j].re = 1;
      if (std::isnan(w[j].im)) w[j].im = -1;
    }
    // the butterfly constants, and any half
    const float k = round % 2 ? consts[round / 2 % 13] : hh::toFloat(randomBits(st));
    const hh::Pair pa = hh::pairOf(a[0], a[1]), pb = hh::pairOf(b[0], b[1]), pc = hh::pairOf(c[0], c[1]),
                   pw = hh::pairOf(w[0], w[1]);
    hh::H got[10][2];
    unpack(add(pa, pb), got[0]);
    unpack(sub(pa, pb), got[1]);
    unpack(mul(k, pa), got[2]);
    unpack(fma(k, pa, pb), got[3]);
    unpack(fms(k, pa, pb), got[4]);
    unpack(fnma(k, pa, pb), got[5]);
    unpack(addI(pa, pb), got[6]);
    unpack(subI(pa, pb), got[7]);
    unpack(cmulSplit(pa, pw), got[8]);
    unpack(cfmaSplit(pa, w[0], pc), got[9]);
    for (int j = 0; j < 2; ++j) {
      const hh::H want[10] = {hh::add(a[j], b[j]),       hh::sub(a[j], b[j]),       hh::mul(k, a[j]),
                              hh::fma(k, a[j], b[j]),    hh::fms(k, a[j], b[j]),    hh::fnma(k, a[j], b[j]),
                              hh::addI(a[j], b[j]),      hh::subI(a[j], b[j]),      hh::cmulSplit(a[j], w[j]),
                              hh::cfmaSplit(a[j], w[0], c[j])};
      for (int op = 0; op < 10; ++op)
        ASSERT_TRUE(sameExact(got[op][j], want[op]))
            << "op " << op << " round " << round << " lane " << j << ": " << got[op][j].re << "," << got[op][j].im
            << " vs " << want[op].re << "," << want[op].im;
    }
  }
}

TEST(HalfPair, RoundingEdges) {
  auto h = [](uint16_t b) { return hh::toFloat(b); };
  struct Fused {
    uint16_t c, x, y;
  };
  // ties near and far from the addend, subnormal results, overflow, the
  // largest finite sums, zeros of both signs, NaNs and 0 times infinity
  const Fused cases[] = {{0x3c01, 0x0ffe, 0x3c01}, {0x3c00, 0x3c00, 0x0001}, {0x3c00, 0x1400, 0x3c00},
                         {0x0400, 0x3800, 0x0001}, {0x3c00, 0x7bff, 0x5000}, {0x3c00, 0x7bff, 0x4ffe},
                         {0xbc00, 0x0001, 0x0001}, {0x3800, 0x0001, 0x0000}, {0x3bff, 0x7bff, 0x8001},
                         {0x3c00, 0x7c00, 0xfc00}, {0x3c00, 0x8000, 0x0000}, {0x3c00, 0x8000, 0x8000},
                         {0x3c00, 0x7e00, 0x3c00}, {0x3800, 0x3c00, 0xfe00}, {0x0000, 0x7c00, 0x3c00}};
  for (const Fused& f : cases) {
    for (bool neg : {false, true}) {
      const float c = h(f.c), xs = neg ? -h(f.x) : h(f.x), ys = h(f.y);
      const hh::H x{xs, -xs}, y{ys, -ys};
      hh::H got[3][2];
      unpack(fma(c, hh::pairOf(x, y), hh::pairOf(y, x)), got[0]);
      unpack(add(hh::pairOf(x, y), hh::pairOf(y, x)), got[1]);
      unpack(mul(c, hh::pairOf(x, y)), got[2]);
      EXPECT_TRUE(sameExact(got[0][0], hh::fma(c, x, y)) && sameExact(got[0][1], hh::fma(c, y, x)))
          << f.c << " " << f.x;
      EXPECT_TRUE(sameExact(got[1][0], hh::add(x, y)) && sameExact(got[1][1], hh::add(y, x))) << f.x;
      EXPECT_TRUE(sameExact(got[2][0], hh::mul(c, x)) && sameExact(got[2][1], hh::mul(c, y))) << f.x;
    }
  }
}

template <bool kInv, class T>
void runButterfly(int n, const T* x, T* y) {
  switch (n) {
    case 3: hh::butterfly3<kInv>(x[0], x[1], x[2], y); break;
    case 5: hh::butterfly5<kInv>(x, y); break;
    case 9: hh::butterfly9<kInv>(x, y); break;
    case 15: hh::butterfly15<kInv>(x, y); break;
    default: hh::butterfly16<kInv>(x, y); break;
  }
}

// The butterflies over two complex values at once give the bits of the
// scalar ones in each lane.
TEST(HalfPair, ButterfliesMatchScalar) {
  {
      uint64_t st = 16;
    for (int round = 0; round < 300; ++round) {
      for (const int n : {3, 5, 9, 15, 16}) {
        hh::H x[2][16];
        hh::Pair px[16], py[16];
        for (int k = 0; k < n; ++k) x[0][k] = randomValue(st), x[1][k] = randomValue(st);
        for (int k = 0; k < n; ++k) px[k] = hh::pairOf(x[0][k], x[1][k]);
        for (bool inv : {false, true}) {
          hh::H y[2][16];
          for (int j = 0; j < 2; ++j) inv ? runButterfly<true>(n, x[j], y[j]) : runButterfly<false>(n, x[j], y[j]);
          inv ? runButterfly<true>(n, px, py) : runButterfly<false>(n, px, py);
          for (int k = 0; k < n; ++k) {
            hh::H g[2];
            unpack(py[k], g);
            ASSERT_TRUE(sameExact(g[0], y[0][k]) && sameExact(g[1], y[1][k])) << n << " out " << k << " inv " << inv;
          }
        }
      }
    }
  }
}

}  // namespace
