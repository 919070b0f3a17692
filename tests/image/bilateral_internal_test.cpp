// The four-lane exponential of the float bilateral kernels against the
// scalar single-precision exponential it stands for: the same bits over the
// value-weight range and at its special points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "image/bilateral/kernels_32f_vec.h"

namespace {

namespace hn = hwy::HWY_NAMESPACE;
using ovk::image::bilateral::expOneF4;

TEST(BilateralExp, MatchesScalar) {
  std::vector<float> xs = {0.0f, -0.0f, 1e-30f, -1e-30f, 3.7e-9f, -3.8e-9f, -25.0f, -24.999998f, 1.0f, 80.0f, 88.0f,
                           -87.0f, -104.0f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
  for (int i = 0; i < 200000; ++i) xs.push_back(-26.0f * float(i) / 200000.0f);
  for (int i = 0; i < 1000; ++i) xs.push_back(std::ldexp(1.0f, -i % 60) * (i & 1 ? 1.0f : -1.0f));
  while (xs.size() % 4) xs.push_back(0.0f);
  const hn::FixedTag<float, 4> df;
  for (size_t i = 0; i < xs.size(); i += 4) {
    float out[4];
    hn::StoreU(expOneF4(hn::LoadU(df, xs.data() + i), ovk::ownsExpOneFTable()), df, out);
    for (int k = 0; k < 4; ++k) {
      const float want = ovk::ovksExpOneF(xs[i + k]);
      uint32_t a, b;
      std::memcpy(&a, &out[k], 4);
      std::memcpy(&b, &want, 4);
      ASSERT_TRUE(a == b || (want != want && out[k] != out[k])) << xs[i + k] << ": " << out[k] << " vs " << want;
    }
  }
}

}  // namespace
