// Checks shared by the complex vector-kernel tests: every element equals
// its own one-element call (special lanes leave their neighbours' bits, the
// tail computes as the blocks do), lengths around the blocks at odd byte
// addresses with guarded ends, in place equals apart, the caller's
// floating-point registers come back and its rounding and flush modes do not
// reach the computation, and the argument checks write nothing.
#ifndef OVK_TESTS_VM_COMPLEX_LANES_H
#define OVK_TESTS_VM_COMPLEX_LANES_H

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "ovktypes.h"

namespace ovktest {

template <class C, class R>
void complexLanesLengthsAddressesAndState(StatusCode (*f)(const C*, C*, int), const std::vector<C>& z,
                                          StatusCode want) {
  const int n = static_cast<int>(z.size());
  std::vector<C> all(n);
  ASSERT_EQ(f(z.data(), all.data(), n), want);
  for (int i = 0; i < n; ++i) {
    C one;
    f(&z[i], &one, 1);
    ASSERT_EQ(std::memcmp(&one, &all[i], sizeof(C)), 0) << i;
  }
  for (int len : {1, 7, 9, 15, 16, 17, 31, 32, 33}) {
    for (std::size_t shift : {0, 1, 5}) {
      GuardedBytes src(len * sizeof(C) + shift), dst(len * sizeof(C) + shift);
      std::memcpy(src.data() + shift, z.data() + 2, len * sizeof(C));
      f(reinterpret_cast<const C*>(src.data() + shift), reinterpret_cast<C*>(dst.data() + shift), len);
      EXPECT_TRUE(dst.canariesIntact());
      ASSERT_EQ(std::memcmp(dst.data() + shift, all.data() + 2, len * sizeof(C)), 0) << len << " " << shift;
      auto* in = reinterpret_cast<C*>(src.data() + shift);
      f(in, in, len);
      ASSERT_EQ(std::memcmp(src.data() + shift, dst.data() + shift, len * sizeof(C)), 0) << len;
    }
  }
  {
    FpEnvGuard env;
    setMxcsr(0x1F80u | 0x6000u | 0x8040u);
    setX87Control(0x0072);
    std::vector<C> again(n);
    EXPECT_EQ(f(z.data(), again.data(), n), want);
    EXPECT_EQ(getMxcsr() & 0xFFFFu, 0x1F80u | 0x6000u | 0x8040u);
    EXPECT_EQ(getX87Control(), 0x0072);
    setMxcsr(0x1F80u);
    ASSERT_EQ(std::memcmp(again.data(), all.data(), n * sizeof(C)), 0) << "modes forced";
  }
  Guarded<C> s4(4), d4(4);
  s4.fill(C{R(0.5), R(0.25)});
  d4.fill(C{7, 7});
  d4.snapshot();
  EXPECT_EQ(f(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(f(s4.data(), d4.data(), -1), StatusBadSize);
  EXPECT_EQ(f(nullptr, d4.data(), 1), StatusNullPointer);
  EXPECT_EQ(f(s4.data(), nullptr, 1), StatusNullPointer);
  EXPECT_TRUE(d4.unchanged());
}

}  // namespace ovktest

#endif  // OVK_TESTS_VM_COMPLEX_LANES_H
