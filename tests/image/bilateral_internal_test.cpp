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

// The vector float kernels against the scalar kernels of the same
// exponential, bit for bit: the wide ones (8-lane short-vector exponential)
// and the narrow one-channel ones (the scalar exponential), every radius
// class, widths with and without a tail.
namespace {

using namespace ovk::image::bilateral;

template <int Ch>
void compareKernels(Kernel vec, Kernel scalar, int64_t r) {
  const int64_t w = 23, h = 5, pw = w + 2 * r, ph = h + 2 * r;
  std::vector<float> src(pw * ph * Ch), a(w * h * Ch), b(w * h * Ch);
  uint32_t s = 12345;
  for (float& v : src) v = float((s = s * 1664525u + 1013904223u) >> 24) / 4.0f;
  std::vector<float> tab(1 + 4 * (2 * r + 1) * (2 * r + 1), 0.5f);
  tab[0] = -0.5f / 900.0f;
  for (size_t i = 1; i < tab.size(); ++i) tab[i] = 1.0f / float(i + 1);
  const auto* base = reinterpret_cast<const uint8_t*>(src.data() + (r * pw + r) * Ch);
  vec(Region{base, int64_t(pw * Ch * 4), reinterpret_cast<uint8_t*>(a.data()), int64_t(w * Ch * 4), w, h, r}, tab.data());
  scalar(Region{base, int64_t(pw * Ch * 4), reinterpret_cast<uint8_t*>(b.data()), int64_t(w * Ch * 4), w, h, r},
         tab.data());
  ASSERT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * 4)) << "C" << Ch << " r" << r;
}

TEST(BilateralKernels, VectorMatchesScalarOfSameExponential) {
  compareKernels<1>(filter32fC1Vec<1, true>, filterR1<float, 1, false>, 1);
  compareKernels<1>(filter32fC1Vec<2, true>, filterR2<float, 1, false>, 2);
  compareKernels<1>(filter32fC1Vec<3, true>, filterDisk<float, 1, false>, 4);
  compareKernels<1>(filter32fC1Vec<1, false>, filterR1<float, 1, true>, 1);
  compareKernels<1>(filter32fC1Vec<2, false>, filterR2<float, 1, true>, 2);
  compareKernels<1>(filter32fC1Vec<3, false>, filterDisk<float, 1, true>, 3);
  compareKernels<3>(filter32fC3Vec<1>, filterR1<float, 3, false>, 1);
  compareKernels<3>(filter32fC3Vec<2>, filterR2<float, 3, false>, 2);
  compareKernels<3>(filter32fC3Vec<3>, filterQuadrant32fC3, 3);
}

}  // namespace
