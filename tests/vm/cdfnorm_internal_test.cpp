// The scalar routines of the normal distribution kernels are complete Phi
// functions: over the range they evaluate they are within half an ulp and a
// hair of MPFR (the double-double sum is good to about 2^-65), subnormal
// results included, and their ends and specials are as documented.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/mpfr_inverse.h"
#include "common/mpfr_ref.h"
#include "common/random.h"
#include "vm/erf/kernels.h"

namespace {

template <class T, class U>
T fromBits(U b) {
  T v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Returns the raw bits widened to 64, so one function serves both precisions. Comparing bits tells
// +0 from -0 and one NaN payload from another, which comparing the values cannot do.
template <class T>
std::uint64_t bitsOf(T v) {
  if constexpr (sizeof(T) == 4) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  } else {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }
}

TEST(VmCdfNormRare, FloatCorrectlyRounded) {
  int fails = 0;
  // Every 9973rd pattern from 2^-70 up to 5.42 and down to the threshold.
  for (std::uint64_t b = 0x1C800000u; b < 0x41630000u; b += 9973) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      const float x = fromBits<float>(static_cast<std::uint32_t>(b) | sign);
      // The two signs share one magnitude range but not one limit: 10.0 is dropped here while
      // -10.0 is tested.
      if (x > 5.41998291015625f || x < -14.170185089111328f) continue;
      // Phi is never negative, so a result the routine failed to write shows up as a large error.
      float r = -1;
      ASSERT_EQ(ovk::vm::vscdfnorm_cout_rare(&x, &r), StatusOk);
      const double err = ovktest::ulpErrorUnary(ovktest::mpfrCdfNorm, x, r);
      // The negated comparison also counts a NaN error as a failure. Only the first five failures
      // are printed, but all are counted.
      if (!(err <= 0.5001) && ++fails <= 5) ADD_FAILURE() << std::hexfloat << x << " got " << r << " err " << err;
    }
  }
  EXPECT_EQ(fails, 0);
}

TEST(VmCdfNormRare, DoubleCorrectlyRounded) {
  int fails = 0;
  double worst = 0;
  std::vector<double> x = ovktest::uniform<double>(3000, -38.4854, 8.3, 611);
  const std::vector<double> small = ovktest::uniform<double>(300, -1.0, 1.0, 612);
  // Spreads the points over many small magnitudes: 0.5 is scaled by 2^-30 to 2^-31, while values
  // below 1/60 in magnitude keep their size.
  for (double v : small) x.push_back(std::ldexp(v, -static_cast<int>(std::fabs(v) * 60)));
  // Over the subnormal range and its two thresholds.
  const std::vector<double> sub = ovktest::uniform<double>(300, -38.4854, -37.4, 613);
  x.insert(x.end(), sub.begin(), sub.end());
  // Takes each of the two subnormal thresholds together with a neighbouring double, so that both
  // sides of the branch are evaluated.
  for (double v : {-37.5193793471445, -37.74026543984266, std::nextafter(-37.74026543984266, 0.0),
                   std::nextafter(-37.5193793471445, -40.0), 8.292361075813595, -38.485408335567335, 1.0, -1.0}) {
    x.push_back(v);
  }
  for (double v : x) {
    double r = -1;
    ASSERT_EQ(ovk::vm::vdcdfnorm_cout_rare(&v, &r), StatusOk) << v;
    const double err = ovktest::ulpErrorUnary(ovktest::mpfrCdfNorm, v, r);
    if (err > worst) worst = err;
    if (!(err <= 0.5001) && ++fails <= 5) ADD_FAILURE() << std::hexfloat << v << " got " << r << " err " << err;
  }
  EXPECT_EQ(fails, 0) << "worst " << worst;
}

TEST(VmCdfNormRare, EndsAndSpecials) {
  // Inputs and results are bit patterns because the rows include NaNs. 0x7FA00001 must come back
  // as 0x7FE00001, with the quiet bit set and the payload kept. Adjacent patterns pin the ends:
  // 0xC162B914 still gives the smallest subnormal, and 0xC162B915 gives zero with the underflow
  // status.
  struct F {
    std::uint32_t x, r;
    StatusCode st;
  } const fc[] = {
      {0x3F800000u, 0x3F57625Fu, StatusOk},          {0x1C000000u, 0x3F000000u, StatusOk},
      {0x40C00000u, 0x3F800000u, StatusOk},          {0x7F800000u, 0x3F800000u, StatusOk},
      {0xFF800000u, 0x00000000u, StatusOk},          {0xC162B914u, 0x00000001u, StatusOk},
      {0xC162B915u, 0x00000000u, StatusUnderflowMet}, {0x7FA00001u, 0x7FE00001u, StatusOk},
      {0xFFC01234u, 0xFFC01234u, StatusOk},          {0x80000000u, 0x3F000000u, StatusOk},
      {0x40AD7080u, 0x3F7FFFFFu, StatusOk},          {0x40AD7081u, 0x3F800000u, StatusOk},
  };
  for (const F& c : fc) {
    const float x = fromBits<float>(c.x);
    float r = -1;
    EXPECT_EQ(ovk::vm::vscdfnorm_cout_rare(&x, &r), c.st) << std::hex << c.x;
    EXPECT_EQ(bitsOf(r), c.r) << std::hex << c.x;
  }
  // Minus infinity gives an exact zero and StatusOk, while the first finite input past the
  // threshold gives the same zero with StatusUnderflowMet.
  struct Dc {
    std::uint64_t x, r;
    StatusCode st;
  } const dc[] = {
      {0x7FF0000000000000ull, 0x3FF0000000000000ull, StatusOk},
      {0xFFF0000000000000ull, 0, StatusOk},
      {0x3B80000000000000ull, 0x3FE0000000000000ull, StatusOk},  // 2^-71
      {0x4022000000000000ull, 0x3FF0000000000000ull, StatusOk},  // 9
      {0xC0433E21DC3F3BD7ull, 1, StatusOk},
      {0xC0433E21DC3F3BD8ull, 0, StatusUnderflowMet},
      {0xC042C27B05BF1A0Bull, 0x000FFFFFFFFFFF8Bull, StatusOk},  // -37.5193793471445
      {0xC042C00000000000ull, 0x00208EDA98086FD1ull, StatusOk},  // -37.5
      {0x402095B059D67C4Cull, 0x3FEFFFFFFFFFFFFFull, StatusOk},
      {0x7FF0000000000123ull, 0x7FF8000000000123ull, StatusOk},
  };
  for (const Dc& c : dc) {
    const double x = fromBits<double>(c.x);
    double r = -1;
    EXPECT_EQ(ovk::vm::vdcdfnorm_cout_rare(&x, &r), c.st) << std::hex << c.x;
    EXPECT_EQ(bitsOf(r), c.r) << std::hex << c.x;
  }
}

}  // namespace
