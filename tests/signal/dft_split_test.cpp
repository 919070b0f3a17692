// Split single-precision DFT against FFTW in long double on the lengths 1 to
// 4096 that the layout sweep gives to double precision (n % 4 of 2 or 3),
// every normalisation in turn, in and out of place, exactly sized buffers.
#include <gtest/gtest.h>

#include "dft_check.h"

namespace {

using namespace dftcheck;

// Lengths of the layout sweep's other half (n % 4 >= 2) in single precision,
// every normalisation in turn.
TEST(SplitDft, EveryOtherLength) {
  for (int n = 1; n <= 4096; ++n) {
    if (n % 4 < 2) continue;
    const Case cs = makeCase(n, n + 7);
    checkSplit<float>(n, kFlags[n % 4], cs);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
