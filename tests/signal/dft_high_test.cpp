// DFT of any length: interleaved complex data of every length 2817 to 4096
// against FFTW in long double, every direction, in and out of place.
#include <gtest/gtest.h>

#include "dft_check.h"

namespace {

using namespace dftcheck;

class DftLengths : public ::testing::TestWithParam<int> {};
TEST_P(DftLengths, ComplexAgainstFftw) { checkComplexBand(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Bands, DftLengths, ::testing::Range(11, 16));

}  // namespace
