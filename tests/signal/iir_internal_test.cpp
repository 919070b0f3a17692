// The biquad cascade that runs all sections group by group gives the bits of
// the section-by-section x-part and recursion kernels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/random.h"
#include "signal/iir/iir.h"

namespace {

using namespace ovk::iir;

TEST(IirInternal, CascadeEqualsSectionBySection) {
  for (int sections : {1, 2, 3, 4, 5, 8, 9}) {
    for (int n : {4, 5, 6, 7, 8, 9, 33, 1024}) {
      // Both runs read the same taps and table, so a mismatch can only come from the order of the
      // arithmetic.
      std::vector<float> p, tab;
      for (int k = 0; k < sections; ++k) {
        const float b0 = 0.3f + 0.1f * k, b1 = -0.2f, b2 = 0.15f, a1 = -0.7f + 0.05f * k, a2 = 0.2f;
        p.insert(p.end(), {b0, b1, b2, a1, a2});
        const float A1 = -a1, A2 = -a2;
        const float g2 = A1 * A1 + A2, g3 = A1 * g2 + A1 * A2, g4 = A2 * g2 + A1 * g3;
        const float a2g2 = (A1 * A2) * A1 + A2 * A2, a2g3 = A1 * a2g2 + (A1 * A2) * A2;
        // Columns of four unroll y[i] = A1*y[i-1] + A2*y[i-2] + v[i]: weights of y[i-1], of
        // y[i-2], then of v[i], v[i+1] and v[i+2]. For k = 0, A1 = 0.7 and A2 = -0.2 give g2 =
        // 0.49 - 0.2 = 0.29 and g3 = 0.203 - 0.14 = 0.063.
        tab.insert(tab.end(), {A1, g2, g3, g4, A2, A1 * A2, a2g2, a2g3, 1, A1, g2, g3, 0, 1, A1, g2, 0, 0, 1, A1});
      }
      const auto x = ovktest::uniform<float>(n, -1.0f, 1.0f, n);
      const auto d0 = ovktest::uniform<float>(2 * sections, -0.5f, 0.5f, 3);
      std::vector<float> y1(n), dly1 = d0;
      cascadeBq(x.data(), y1.data(), n, sections, p.data(), tab.data(), dly1.data());
      std::vector<float> y2 = x, dly2 = d0, v(n);
      for (int k = 0; k < sections; ++k) {
        const float* q = &p[5 * k];
        float* d = &dly2[2 * k];
        xPartBq(y2.data(), v.data(), n - 2, q);
        // The section runs in place, so its edge inputs are saved before outputs overwrite them.
        const float u0 = y2[0], u1 = y2[1], un2 = y2[n - 2], un1 = y2[n - 1];
        // The first two outputs come from the delay line and then seed the recursion for the other
        // n - 2.
        y2[0] = q[0] * u0 + d[0];
        y2[1] = ((d[1] - q[3] * y2[0]) + q[1] * u0) + q[0] * u1;
        float e0 = q[2] * un2 + q[1] * un1, e1 = q[2] * un1;
        yPartBq(v.data(), y2.data(), n - 2, &tab[20 * k]);
        const float A1 = tab[20 * k], A2 = tab[20 * k + 4];
        // The parentheses matter: regrouping these float sums could change the last bit and fail
        // the memcmp.
        d[0] = (A2 * y2[n - 2] + A1 * y2[n - 1]) + e0;
        d[1] = A2 * y2[n - 1] + e1;
      }
      EXPECT_EQ(std::memcmp(y1.data(), y2.data(), n * sizeof(float)), 0) << sections << " " << n;
      EXPECT_EQ(std::memcmp(dly1.data(), dly2.data(), dly1.size() * sizeof(float)), 0) << sections << " " << n;
    }
  }
}

}  // namespace

namespace {

// Order 8: a first call of 5 samples stays in the warm-up; a second of 20 runs
// 3 more warm-up samples and 17 grid samples, ending one into a group.
TEST(IirInternal, VectorPathPosition) {
  // Nine b taps, then nine a taps: y[i] = x[i] + 0.5*y[i-1], padded with zeros to stay order 8.
  std::vector<float> taps(18, 0.0f);
  taps[0] = 1.0f;
  taps[9] = 1.0f;
  taps[10] = -0.5f;
  int bytes = 0;
  ASSERT_EQ(ovksIIRGetStateSize_32f(8, &bytes), StatusOk);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  ASSERT_EQ(initAr(&s, taps.data(), 8, nullptr, mem.data()), StatusOk);
  std::vector<float> x(25, 1.0f), y(25);
  ASSERT_EQ(filter(x.data(), y.data(), 5, s), StatusOk);
  EXPECT_EQ(s->histCount, 5);
  EXPECT_EQ(s->phase, 0);
  ASSERT_EQ(filter(x.data() + 5, y.data() + 5, 20, s), StatusOk);
  EXPECT_EQ(s->phase, 1);
  // The count runs on past the order: 5 + 20 = 25.
  EXPECT_EQ(s->histCount, 25);
  // A null delay line also restarts the warm-up and the group position.
  ASSERT_EQ(setDlyLine(s, nullptr), StatusOk);
  EXPECT_EQ(s->histCount, 0);
  EXPECT_EQ(s->phase, 0);
}

}  // namespace
