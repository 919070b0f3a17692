// The math kernel frame with a toy kernel: special lanes, the status of the
// last reporting element, tails, two destinations and the control state.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "vm/frame/kernel.h"

namespace {

namespace hn = hwy::HWY_NAMESPACE;
using ovk::vm::KernelTraits;
using ovk::vm::Special;

// r = 2x; negative lanes are special: -1 reports 12, -2 reports 17, other
// negatives none; the special routine writes 100 + x.
template <Special kS>
struct Toy : KernelTraits<float> {
  static constexpr Special kSpecial = kS;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    special = hn::Lt(x, hn::Zero(d));
    return hn::Add(x, x);
  }
  static StatusCode rare(const float* x, float* r) {
    *r = 100 + *x;
    if (*x == -1) return StatusOverflowMet;
    if (*x == -2) return StatusUnderflowMet;
    return StatusOk;
  }
};

// Two sources: r = a * b, special where b is zero (value 0, status 18).
struct ToyDiv : KernelTraits<double, 2, 1> {
  static constexpr Special kSpecial = Special::WithStatus;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    special = hn::Eq(b, hn::Zero(d));
    return hn::Mul(a, b);
  }
  static StatusCode rare(const double*, const double*, double* r) {
    *r = -7;
    return StatusPoleMet;
  }
};

// Two destinations: (x + 1, x - 1); the tail fill 0.75 must never reach them.
struct ToyPair : KernelTraits<float, 1, 2> {
  static constexpr Special kSpecial = Special::WithStatus;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V& r2, hn::Mask<D>& special) {
    special = hn::Eq(x, hn::Set(d, 0.75f));  // a fill lane would be special
    r2 = hn::Sub(x, hn::Set(d, 1.0f));
    return hn::Add(x, hn::Set(d, 1.0f));
  }
  static StatusCode rare(const float*, float* r1, float* r2) {
    *r1 = 0;
    *r2 = 0;
    return StatusOutsideDomainMet;
  }
};

TEST(KernelFrame, LastReportingElementWins) {
  for (int n : {8, 9, 16, 17, 40, 41}) {
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i) x[i] = static_cast<float>(i + 1);
    x[3] = -1;      // 12
    x[n - 2] = -2;  // 17, later
    ovktest::Guarded<float> y(n);
    EXPECT_EQ(ovk::vm::unaryKernel<Toy<Special::WithStatus>>(x.data(), y.data(), n), StatusUnderflowMet);
    for (int i = 0; i < n; ++i) {
      const float want = x[i] < 0 ? 100 + x[i] : 2 * x[i];
      ASSERT_EQ(y[i], want) << n << " " << i;
    }
    x[3] = -2;
    x[n - 2] = -1;
    EXPECT_EQ(ovk::vm::unaryKernel<Toy<Special::WithStatus>>(x.data(), y.data(), n), StatusOverflowMet);
    x[n - 2] = -5;  // special, but reports nothing
    EXPECT_EQ(ovk::vm::unaryKernel<Toy<Special::WithStatus>>(x.data(), y.data(), n), StatusUnderflowMet);
    EXPECT_EQ(y[n - 2], 95.0f);
  }
}

TEST(KernelFrame, WithoutStatusRecomputesButReportsNothing) {
  std::vector<float> x = {1, -1, 2, -2, 3};
  std::vector<float> y(5);
  EXPECT_EQ(ovk::vm::unaryKernel<Toy<Special::WithoutStatus>>(x.data(), y.data(), 5), StatusOk);
  EXPECT_EQ(y[1], 99.0f);
  EXPECT_EQ(y[3], 98.0f);
  EXPECT_EQ(y[4], 6.0f);
}

TEST(KernelFrame, TwoSourcesInPlace) {
  std::vector<double> a = {1, 2, 3, 4, 5, 6, 7}, b = {2, 0, 2, 2, 0, 2, 2};
  EXPECT_EQ(ovk::vm::binaryKernel<ToyDiv>(a.data(), b.data(), a.data(), 7), StatusPoleMet);
  EXPECT_EQ(a, (std::vector<double>{2, -7, 6, 8, -7, 12, 14}));
}

TEST(KernelFrame, TwoDestinationsAndTailFill) {
  for (int n = 1; n < 40; ++n) {
    ovktest::Guarded<float> x(n), y1(n), y2(n);
    for (int i = 0; i < n; ++i) x[i] = static_cast<float>(i);
    EXPECT_EQ(ovk::vm::twoDstKernel<ToyPair>(x.data(), y1.data(), y2.data(), n), StatusOk) << n;
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(y1[i], i + 1.0f);
      ASSERT_EQ(y2[i], i - 1.0f);
    }
  }
}

TEST(KernelFrame, ChecksAndControlState) {
  ovktest::FpEnvGuard env;
  float x = -1, y = 0;
  EXPECT_EQ(ovk::vm::unaryKernel<Toy<Special::WithStatus>>(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovk::vm::unaryKernel<Toy<Special::WithStatus>>(nullptr, &y, 1), StatusNullPointer);
  EXPECT_EQ(ovk::vm::twoDstKernel<ToyPair>(&x, &y, nullptr, 1), StatusNullPointer);
  ovktest::setMxcsr(0x1F80 | 0x2000 | 0x8000 | 0x40 | 0x4);  // down, FTZ, DAZ, a flag
  const std::uint32_t before = ovktest::getMxcsr();
  EXPECT_EQ(ovk::vm::unaryKernel<Toy<Special::WithStatus>>(&x, &y, 1), StatusOverflowMet);
  EXPECT_EQ(ovktest::getMxcsr(), before);
}

}  // namespace

namespace {

// x * c, with negative x reported through rare(), which sees c as its second
// operand.
struct ToyScaled : KernelTraits<float> {
  static constexpr bool kScalarArg = true;
  static constexpr Special kSpecial = Special::WithStatus;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V c, hn::Mask<D>& special) {
    special = hn::Lt(x, hn::Zero(d));
    return hn::Mul(x, c);
  }
  static StatusCode rare(const float*, const float* c, float* r) {
    *r = 1000 + *c;
    return StatusOutsideDomainMet;
  }
};

TEST(KernelFrame, ScalarOperandReachesEveryLaneAndTheSpecialPath) {
  for (int n : {1, 7, 8, 9, 33, 40}) {
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i) x[i] = static_cast<float>(i);
    x[n - 1] = -1;
    ovktest::Guarded<float> y(n);
    EXPECT_EQ(ovk::vm::scalarArgKernel<ToyScaled>(x.data(), 3.0f, y.data(), n), StatusOutsideDomainMet);
    for (int i = 0; i + 1 < n; ++i) ASSERT_EQ(y[i], 3.0f * i);
    EXPECT_EQ(y[n - 1], 1003.0f);
  }
  EXPECT_EQ(ovk::vm::scalarArgKernel<ToyScaled>(nullptr, 1.0f, nullptr, 0), StatusBadSize);
}

}  // namespace

namespace {

// Staged: the front hands a + b and a - b to the back, which multiplies them;
// b == 0 is special (value -7, status 18, but only where a is negative).
struct ToyStaged : KernelTraits<float, 2, 1> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 1;
  static constexpr bool kStaged = true;
  template <class V>
  struct Half {
    V sum, diff;
  };
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE Half<V> front(D d, V a, V b, hn::Mask<D>& special) {
    special = hn::Eq(b, hn::Zero(d));
    return {hn::Add(a, b), hn::Sub(a, b)};
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V back(D, V, V, const Half<V>& h) {
    return hn::Mul(h.sum, h.diff);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V a, V b, hn::Mask<D>& special) {
    return back(d, a, b, front(d, a, b, special));
  }
  static StatusCode rare(const float* a, const float*, float* r) {
    *r = -7;
    return *a < 0 ? StatusPoleMet : StatusOk;
  }
};

// Special lanes in the first, a middle and the last full vector and in the
// tail, each alone and all together, written in place or to a guarded buffer;
// the sources end at a guard page, so the front of the vector ahead must not
// read past the last element.
TEST(KernelFrame, StagedVectorsWithSpecialLanes) {
  const int n8 = static_cast<int>(hn::Lanes(hn::ScalableTag<float>()));
  for (int n : {1, n8 - 1, n8, n8 + 1, 2 * n8, 2 * n8 + 3, 5 * n8, 5 * n8 + 1}) {
    std::vector<float> a(n), b(n);
    for (int i = 0; i < n; ++i) {
      a[i] = static_cast<float>(i + 1);
      b[i] = static_cast<float>(i % 5 + 1);
    }
    for (int where : {0, n / 2, n - 1, -1}) {
      std::vector<float> bb = b;
      std::vector<float> aa = a;
      if (where >= 0) {
        bb[where] = 0;
      } else {
        for (int i = 0; i < n; i += n8) bb[i] = 0;
      }
      aa[n - 1] = -aa[n - 1];  // reports only when its lane is special
      const bool lastSpecial = bb[n - 1] == 0;
      const StatusCode want = lastSpecial ? StatusPoleMet : StatusOk;
      ovktest::Guarded<float> ga(n), gb(n), r(n);
      ga.assign(aa);
      gb.assign(bb);
      EXPECT_EQ(ovk::vm::binaryKernel<ToyStaged>(ga.data(), gb.data(), r.data(), n), want) << n << " " << where;
      EXPECT_TRUE(r.canariesIntact()) << n << " " << where;
      ovktest::Guarded<float> inPlace(n);
      inPlace.assign(aa);
      EXPECT_EQ(ovk::vm::binaryKernel<ToyStaged>(inPlace.data(), gb.data(), inPlace.data(), n), want);
      for (int i = 0; i < n; ++i) {
        const float v = bb[i] == 0 ? -7.0f : (aa[i] + bb[i]) * (aa[i] - bb[i]);
        ASSERT_EQ(r[i], v) << n << " " << where << " " << i;
        ASSERT_EQ(inPlace[i], v) << n << " " << where << " " << i;
      }
    }
  }
}

}  // namespace
