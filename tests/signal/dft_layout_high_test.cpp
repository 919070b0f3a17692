// DFT of any length, split complex and real data (CCS, Pack, Perm) against
// FFTW in long double on every length 2817 to 4096.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "dft_check.h"

namespace {

using namespace dftcheck;
using ovktest::Guarded;

class DftLayouts : public ::testing::TestWithParam<int> {};
TEST_P(DftLayouts, SplitAndRealAgainstFftw) { checkLayoutBand(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Bands, DftLayouts, ::testing::Range(11, 16));

}  // namespace
