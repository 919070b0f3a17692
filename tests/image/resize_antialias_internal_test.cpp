// Antialiasing resize records: supports, border widths, index tables and
// weights against a double model of the stretched windows, the second-weight
// table of the float linear record, the checks, and MXCSR kept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "image/resize/spec.h"
#include "ovki.h"

namespace {

enum Kind { kLinear, kCubic, kLanczos2, kLanczos3 };

// Takes u as a distance that is already absolute and scaled to kernel units. For the cubic with B
// = 0 and C = 0.5 it gives 6 / 6 = 1 at u = 0 and (9 - 15 + 6) / 6 = 0 at u = 1, so an unstretched
// window centred on a sample leaves that sample alone.
double window(Kind k, double u, double B, double C) {
  const double pi = 3.14159265358979323846;
  // The value at zero is set by hand because the quotient would be 0 / 0 there.
  auto sinc = [&](double z) { return z == 0 ? 1.0 : std::sin(pi * z) / (pi * z); };
  switch (k) {
    case kLinear: return u < 1 ? 1 - u : 0;
    case kCubic:
      if (u < 1) return ((12 - 9 * B - 6 * C) * u * u * u + (-18 + 12 * B + 6 * C) * u * u + (6 - 2 * B)) / 6;
      if (u < 2) return ((-B - 6 * C) * u * u * u + (6 * B + 30 * C) * u * u + (-12 * B - 48 * C) * u + (8 * B + 24 * C)) / 6;
      return 0;
    default: {
      const double a = k == kLanczos2 ? 2 : 3;
      return u < a ? sinc(u) * sinc(u / a) : 0;
    }
  }
}

// s points into the storage of spec, so spec must not be resized after build, and a copied Record
// would still point at the original's bytes.
struct Record {
  std::vector<std::uint8_t> spec, init;
  const ResizeSpec* s = nullptr;
};

// Returns the status of the init for the caller to assert. The size query is checked with EXPECT
// because ASSERT needs a function that returns void.
StatusCode build(Record& r, Kind k, ImageSize src, ImageSize dst, bool doubles, double B = 0, double C = 0.5) {
  int specSize = 0, initSize = 0;
  const int interp = k == kLinear ? InterpLinear : (k == kCubic ? InterpCubicParam : InterpLanczos);
  // Double tables take the 64f size.
  EXPECT_EQ(doubles ? ovkiResizeGetSize_64f(src, dst, interp, 1, &specSize, &initSize)
                    : ovkiResizeGetSize_32f(src, dst, interp, 1, &specSize, &initSize),
            StatusOk);
  // With a nonzero filler, a null table pointer found later must have been written by the init and
  // cannot be left over from the allocation.
  r.spec.assign(static_cast<std::size_t>(specSize), 0xCD);
  r.init.assign(static_cast<std::size_t>(initSize), 0);
  // Off the grid on purpose: the record starts at the next 64-byte boundary
  // and the fractions go to the init buffer as it is.
  auto* p = reinterpret_cast<ResizeSpec*>(r.spec.data() + 1);
  std::uint8_t* ib = r.init.data() + 1;
  // Computed from the same p that the init receives; the fields behind it can be read once the
  // init has returned StatusOk.
  r.s = ovk::image::resize::alignedSpec(p);
  const int lobes = k == kLanczos2 ? 2 : 3;
  switch (k) {
    case kLinear: return doubles ? ovkiResizeAntialiasingLinearInit_64f(src, dst, p, ib) : ovkiResizeAntialiasingLinearInit(src, dst, p, ib);
    case kCubic:
      return doubles ? ovkiResizeAntialiasingCubicInit_64f(src, dst, B, C, p, ib)
                     : ovkiResizeAntialiasingCubicInit(src, dst, static_cast<float>(B), static_cast<float>(C), p, ib);
    default:
      return doubles ? ovkiResizeAntialiasingLanczosInit_64f(src, dst, lobes, p, ib)
                     : ovkiResizeAntialiasingLanczosInit(src, dst, lobes, p, ib);
  }
}

// Index, support and weights of one axis against the model.
void checkAxis(const ResizeAxis& a, int support, Kind k, bool doubles, double B, double C, double tol) {
  const int K = k == kLinear ? 1 : (k == kLanczos3 ? 3 : 2);
  const double s = a.dstLen < a.srcLen ? static_cast<double>(a.dstLen) / a.srcLen : 1.0;
  // A reduction widens the support by the ratio, rounded up: 10 to 4 with K = 1 gives ceil(2.5) =
  // 3. An unchanged or enlarged axis keeps K.
  const int S = a.dstLen < a.srcLen ? static_cast<int>(std::ceil(K * static_cast<double>(a.srcLen) / a.dstLen)) : K;
  // Checked before the tables are read, because 2 * S is also the row length that indexes them.
  ASSERT_EQ(support, S);
  for (std::uint32_t i = 0; i < a.dstLen; ++i) {
    // Pixel centres are mapped onto each other: 10 to 4 puts position 0 at 0.5 * 2.5 - 0.5 = 0.75,
    // index 0. An enlargement from 7 to 15 puts it at about -0.27, so the index can be -1.
    const double x = (i + 0.5) * a.srcLen / a.dstLen - 0.5;
    const double f = std::floor(x), t = x - f;
    ASSERT_EQ(a.index[i], static_cast<int>(f)) << i;
    std::vector<double> w(2 * S);
    double sum = 0;
    // Tap j sits at source pixel f + 1 - S + j. For 10 to 4 at position 0 the scaled distances are
    // 1.1, 0.7, 0.3, 0.1, 0.5 and 0.9, which weigh 0, 0.3, 0.7, 0.9, 0.5 and 0.1; dividing by the
    // sum makes them add up to 1.
    for (int j = 0; j < 2 * S; ++j) sum += w[j] = window(k, std::fabs(((1 - S + j) - t) * s), B, C) * s;
    for (int j = 0; j < 2 * S; ++j) {
      const double got = doubles ? a.coeffs64f[2 * S * i + j] : a.coeffs32f[2 * S * i + j];
      ASSERT_NEAR(got, w[j] / sum, tol) << "position " << i << " tap " << j;
    }
  }
}

TEST(ResizeAntialiasInit, TablesMatchModel) {
  struct Case {
    Kind k;
    ImageSize src, dst;
  };
  for (Case c : {Case{kLinear, {10, 10}, {4, 10}}, Case{kLinear, {7, 5}, {15, 5}}, Case{kCubic, {9, 12}, {3, 40}},
                 Case{kLanczos2, {50, 8}, {17, 3}}, Case{kLanczos3, {6, 30}, {20, 7}}}) {
    for (bool doubles : {false, true}) {
      Record r;
      ASSERT_EQ(build(r, c.k, c.src, c.dst, doubles), StatusOk);
      const ResizeSpec* s = r.s;
      EXPECT_EQ(s->antialiasing, 1);
      EXPECT_EQ(s->coeffType, doubles ? 19 : 13);
      // Lanczos records are expected to carry InterpCubicParam too, although their size was
      // queried with InterpLanczos.
      EXPECT_EQ(s->interpolation, c.k == kLinear ? InterpLinear : InterpCubicParam);
      EXPECT_EQ(s->borderWidths[0], static_cast<std::uint32_t>(s->supportX));
      EXPECT_EQ(s->borderWidths[1], static_cast<std::uint32_t>(s->supportY));
      EXPECT_EQ(s->borderWidths[2], static_cast<std::uint32_t>(s->supportX));
      EXPECT_EQ(s->borderWidths[3], static_cast<std::uint32_t>(s->supportY));
      const double tol = doubles ? 1e-14 : 1e-6;
      // The 0 and 0.5 must equal the default B and C of build, or the cubic model would describe
      // another kernel.
      checkAxis(s->axisX, s->supportX, c.k, doubles, 0, 0.5, tol);
      checkAxis(s->axisY, s->supportY, c.k, doubles, 0, 0.5, tol);
      EXPECT_TRUE(doubles ? s->axisX.coeffs32f == nullptr : s->axisX.coeffs64f == nullptr);
      // Float linear records with support 1 carry each column's right-tap weight.
      if (c.k == kLinear && !doubles && s->supportX == 1) {
        ASSERT_NE(s->axisX.coeffsSecond32f, nullptr);
        for (std::uint32_t i = 0; i < s->axisX.dstLen; ++i)
          EXPECT_EQ(s->axisX.coeffsSecond32f[i], s->axisX.coeffs32f[2 * i + 1]);
      } else {
        EXPECT_EQ(s->axisX.coeffsSecond32f, nullptr);
      }
    }
  }
}

// 10 x 10 to 4 x 10: support 3 across, 1 down; borders {3, 1, 3, 1}; the
// unchanged height weighs (1 - t, t) = (1, 0).
TEST(ResizeAntialiasInit, LinearReductionExample) {
  Record r;
  ASSERT_EQ(build(r, kLinear, {10, 10}, {4, 10}, false), StatusOk);
  EXPECT_EQ(r.s->supportX, 3);
  EXPECT_EQ(r.s->supportY, 1);
  const std::uint32_t want[4] = {3, 1, 3, 1};
  EXPECT_EQ(std::memcmp(r.s->borderWidths, want, sizeof(want)), 0);
  // Equal lengths put x exactly on i, so t is 0 and the weights can be compared without a
  // tolerance.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(r.s->axisY.coeffs32f[2 * i], 1.0f);
    EXPECT_EQ(r.s->axisY.coeffs32f[2 * i + 1], 0.0f);
  }
  Record c;
  // The cubic has K = 2, so 9 to 3 gives ceil(2 * 9 / 3) = 6.
  ASSERT_EQ(build(c, kCubic, {9, 9}, {3, 3}, false, 1.0 / 3, 1.0 / 3), StatusOk);
  EXPECT_EQ(c.s->supportX, 6);
}

TEST(ResizeAntialiasInit, ChecksAndFloatingPointState) {
  std::vector<std::uint8_t> spec(4096, 0x5A), init(1024, 0x5A);
  // The snapshot shows that the four refused inits below leave the record's bytes alone.
  const std::vector<std::uint8_t> before = spec;
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  EXPECT_EQ(ovkiResizeAntialiasingLinearInit({8, 8}, {4, 4}, p, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiResizeAntialiasingCubicInit({8, 8}, {4, 0}, 0, 0.5f, p, init.data()), StatusNothingToDo);
  EXPECT_EQ(ovkiResizeAntialiasingLanczosInit_64f({8, -8}, {4, 4}, 2, p, init.data()), StatusBadSize);
  EXPECT_EQ(ovkiResizeAntialiasingLanczosInit({8, 8}, {4, 4}, 4, p, init.data()), StatusUnsupportedMode);
  EXPECT_EQ(spec, before);
  ovktest::FpEnvGuard guard;
  // The three states are the MXCSR default, the default with flush-to-zero, and the default with
  // the underflow flag already raised.
  for (std::uint32_t csr : {0x1F80u, 0x9F80u, 0x1F80u | 0x10u}) {
    ovktest::setMxcsr(csr);
    Record r;
    ASSERT_EQ(build(r, kLinear, {300, 9}, {7, 9}, false), StatusOk);
    // The mask keeps the control bits and the underflow flag and drops the other exception flags,
    // among them the inexact flag that ordinary rounding raises.
    EXPECT_EQ(ovktest::getMxcsr() & 0xFFD0u, csr & 0xFFD0u) << std::hex << csr;
  }
}

}  // namespace
