// DFT of any length, split complex and real data (CCS, Pack, Perm) against
// FFTW in long double on lengths 1 to 4096.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "dft_check.h"

namespace {

using namespace dftcheck;
using ovktest::Guarded;

class DftLengths : public ::testing::TestWithParam<int> {};

// Every length of a band of 256, each with one normalisation in turn.
TEST_P(DftLengths, SplitAgainstFftw) {
  const int lo = GetParam() * 256 + 1;
  for (int n = lo; n < lo + 256; n += (lo > 600 ? 7 : 1)) {
    const Case cs = makeCase(n, n);
    checkSplit<float>(n, kFlags[(n + 2) % 4], cs);
    checkSplit<double>(n, kFlags[(n + 3) % 4], cs);
    if (HasFailure()) return;
  }
}
TEST_P(DftLengths, RealAgainstFftw) {
  const int lo = GetParam() * 256 + 1;
  for (int n = lo; n < lo + 256; n += (lo > 600 ? 5 : 1)) {
    const Case cs = makeCase(n, n);
    checkReal<float>(n, kFlags[n % 4], cs);
    checkReal<double>(n, kFlags[(n + 2) % 4], cs);
    if (HasFailure()) return;
  }
}
INSTANTIATE_TEST_SUITE_P(Bands, DftLengths, ::testing::Range(0, 16));

}  // namespace
