// Internals of the sine and cosine kernels: the generated tables (sample
// rows and the symmetries the odd/even results rely on) and the vector form
// of the single-precision huge-argument evaluation against its lane form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_huge.h"

namespace {

using namespace ovk::vm::trig;

TEST(VmTrigInternal, ReductionWindows) {
  struct {
    int e;
    std::uint32_t w[3];
  } rows32[] = {{56, {0, 0, 0}},
                {57, {0, 0, 1}},
                {127, {0x00000051, 0x7CC1B727, 0x220A94FE}},
                {146, {0x028BE60D, 0xB9391054, 0xA7F09D5F}},
                {200, {0x1529FC27, 0x57D1F534, 0xDDC0DB62}},
                {255, {0x9A6EE06D, 0xB14ACC9E, 0x21C820FF}}};
  for (auto& r : rows32)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(kReduction32[r.e][k], r.w[k]) << r.e;
  struct {
    int e;
    std::uint64_t w[3];
  } rows64[] = {{885, {0, 0, 0}},
                {886, {0, 0, 1}},
                {1023, {0x000000000000028Bull, 0xE60DB9391054A7F0ull, 0x9D5F47D4D377036Dull}},
                {1075, {0x28BE60DB9391054Aull, 0x7F09D5F47D4D3770ull, 0x36D8A5664F10E410ull}},
                {2047, {0x9EEB1FAF97C5ECF4ull, 0x1CE7DE294A4BA9AFull, 0xED7EC47E35742158ull}}};
  for (auto& r : rows64)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(kReduction64[r.e][k], r.w[k]) << r.e;
}

TEST(VmTrigInternal, FunctionTables) {
  // Single: {cos - Dhi, sin, sin low, Dhi}; 1/sqrt(2) takes Dhi = 1.
  const std::uint32_t e1[4] = {0xB99DE7DF, 0x3CC90AB0, 0xB005C998, 0x3F800000};
  const std::uint32_t e63[4] = {0xBBDBD541, 0x3F7FEC43, 0x3084CD0D, 0x3D000000};
  EXPECT_EQ(std::memcmp(kSinTable32[1], e1, 16), 0);
  EXPECT_EQ(std::memcmp(kSinTable32[63], e63, 16), 0);
  for (int j : {32, 96, 160, 224}) EXPECT_EQ(kSinTable32[j][3] & 0x7FFFFFFFu, 0x3F800000u) << j;
  // sin(-a) = -sin(a) and cos(-a) = cos(a) entry by entry.
  for (int j = 1; j < 256; ++j) {
    const std::uint32_t* p = kSinTable32[j];
    const std::uint32_t* m = kSinTable32[256 - j];
    EXPECT_EQ(p[0], m[0]) << j;
    EXPECT_EQ(p[3], m[3]) << j;
    EXPECT_EQ(p[1] ^ m[1], p[1] == 0 ? 0u : 0x80000000u) << j;
  }
  // Double: {cos - F1, F1, sin, sin low cut to 24 bits}; the cosine table is
  // the sine table a quarter turn on.
  const std::uint64_t s1[4] = {0xBF13BD2C8DA49511ull, 0x3FF0000000000000ull, 0x3F8921D1FCDEC784ull,
                               0x3C29878EA0000000ull};
  const std::uint64_t c300[4] = {0x3F8CE1E648BFFB66ull, 0x3FE0000000000000ull, 0xBFEB728345196E3Eull,
                                 0x3C8BC69F20000000ull};
  const std::uint64_t c1[4] = {0x3F6B78B80C84E1EEull, 0xBF90000000000000ull, 0x3FEFFF62169B92DBull,
                               0x3C85DDA3C0000000ull};
  EXPECT_EQ(std::memcmp(kSinTable64[1], s1, 32), 0);
  EXPECT_EQ(std::memcmp(kSinTable64[(300 + 128) % 512], c300, 32), 0);
  EXPECT_EQ(std::memcmp(kSinTable64[129], c1, 32), 0);
  for (int k = 1; k < 512; ++k) {
    EXPECT_EQ(kSinTable64[k][0], kSinTable64[512 - k][0]) << k;
    EXPECT_EQ(kSinTable64[k][1], kSinTable64[512 - k][1]) << k;
  }
  EXPECT_EQ(kSixteenth[1][0], 0x3FC8F8B83C69A60Bull);
  EXPECT_EQ(kSixteenth[1][1], 0x3FEF6297CFF75CB0ull);
  EXPECT_EQ(kSixteenth[1][2], 0x3C756217BC626D19ull);
  EXPECT_EQ(kSixteenth[4][2], 0xBC8BDD34BC8BDD34ull);
  EXPECT_EQ(kSixteenth[9][2], 0x3C626D193C756217ull);
  EXPECT_EQ(kSixteenth[9][1], 0xBFC8F8B83C69A60Bull);
}

// Whole vectors and single lanes of the huge-argument evaluation agree bit
// for bit over every exponent.
TEST(VmTrigInternal, SingleHugeVectorMatchesLanes) {
  auto xs = ovktest::randomBits<float>(4096, 17);
  xs[0] = 1.0e10f;
  xs[1] = -1.0e10f;
  std::vector<float> vec(xs.size()), lane(xs.size());
  for (Fn fn : {Fn::Sin, Fn::Cos}) {
    own_ovks_sHugeArgEval(xs.data(), vec.data(), xs.size(), fn);
    for (std::size_t i = 0; i < xs.size(); ++i) own_ovks_sHugeArgEval(&xs[i], &lane[i], 1, fn);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (xs[i] != xs[i] || std::isinf(xs[i])) continue;  // meaningless there
      std::uint32_t a, b;
      std::memcpy(&a, &vec[i], 4);
      std::memcpy(&b, &lane[i], 4);
      ASSERT_EQ(a, b) << xs[i];
    }
  }
}

TEST(VmTrigInternal, DoubleHugeVectorMatchesLanes) {
  auto xs = ovktest::randomBits<double>(4096, 19);
  xs[0] = 1e22;
  xs[1] = -1e300;
  xs[2] = 1e-300;  // tiny lanes take the operand itself
  xs[3] = -3e-7;
  std::vector<double> vec(xs.size()), lane(xs.size());
  for (Fn fn : {Fn::Sin, Fn::Cos}) {
    own_ovks_dHugeArgEval(xs.data(), vec.data(), xs.size(), fn);
    for (std::size_t i = 0; i < xs.size(); ++i) own_ovks_dHugeArgEval(&xs[i], &lane[i], 1, fn);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (xs[i] != xs[i] || std::isinf(xs[i])) continue;
      std::uint64_t a, b;
      std::memcpy(&a, &vec[i], 8);
      std::memcpy(&b, &lane[i], 8);
      ASSERT_EQ(a, b) << xs[i];
    }
  }
}

}  // namespace
