// The scalar erfc routine of the float kernels is a complete erfc: over the
// whole float line it is within half an ulp and a hair of MPFR (its double-
// double sum is good to about 1e-19, so it rounds correctly except within
// that of a rounding midpoint).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/mpfr_ref.h"
#include "vm/erf/kernels.h"

namespace {

TEST(VmErfcRare, CorrectlyRoundedOverTheLine) {
  int fails = 0;
  // Every 12289th bit pattern of the positive and negative floats that
  // reach the evaluation (|x| from 2^-70 up to the underflow point).
  for (std::uint64_t b = 0x1C800000u; b < 0x4120DDFCu; b += 12289) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      const std::uint32_t bits = static_cast<std::uint32_t>(b) | sign;
      float x, r = -1;
      std::memcpy(&x, &bits, sizeof x);
      ASSERT_EQ(ovk::vm::vserfc_cout_rare(&x, &r), StatusOk);
      const double err = ovktest::ulpErrorUnary(mpfr_erfc, x, r);
      if (!(err <= 0.5001) && ++fails <= 5) ADD_FAILURE() << std::hexfloat << x << " got " << r << " err " << err;
    }
  }
  EXPECT_EQ(fails, 0);
}

TEST(VmErfcRare, EndsAndSpecials) {
  struct Case {
    std::uint32_t x, r;
    StatusCode st;
  } const cases[] = {
      {0x4120DDFBu, 0x00000001u, StatusOk},          {0x4120DDFCu, 0x00000000u, StatusUnderflowMet},
      {0x7F800000u, 0x00000000u, StatusOk},          {0xFF800000u, 0x40000000u, StatusOk},
      {0x7F800001u, 0x7FC00001u, StatusOk},          {0xFFC01234u, 0xFFC01234u, StatusOk},
      {0x00000000u, 0x3F800000u, StatusOk},          {0x80000001u, 0x3F800000u, StatusOk},
      {0xC079999Au, 0x40000000u, StatusOk},          {0x7F7FFFFFu, 0x00000000u, StatusUnderflowMet},
  };
  for (const Case& c : cases) {
    float x, r = -1;
    std::memcpy(&x, &c.x, sizeof x);
    EXPECT_EQ(ovk::vm::vserfc_cout_rare(&x, &r), c.st) << std::hex << c.x;
    std::uint32_t rb;
    std::memcpy(&rb, &r, sizeof rb);
    EXPECT_EQ(rb, c.r) << std::hex << c.x;
  }
}

}  // namespace
