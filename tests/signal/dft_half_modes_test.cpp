// Every native half-precision DFT length, both directions, with the feature
// forced on: the codelets round every step to the nearest half, ties to
// even, whatever rounding mode the caller's MXCSR holds, so rounding upward,
// downward and toward zero give the default mode's bits exactly, zero signs
// included. Random data, a constant (exact cancellations everywhere, zeros
// of both signs in the input) and the scaled record forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "half_dft_common.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using namespace halfdft;

constexpr int kLengths[] = {12,   24,   36,   48,   60,   72,   96,   108,  120,  144,  180,  192,  216,
                            240,  288,  300,  324,  360,  384,  432,  480,  540,  576,  600,  648,  720,
                            768,  864,  900,  960,  972,  1080, 1152, 1200, 1296, 1440, 1500, 1536, 1620,
                            1728, 1800, 1920, 1944, 2160, 2304, 2400, 2592, 2700, 2880, 2916, 3000, 3072,
                            3240};

// The outputs of the Direct form and of the record form that scales both
// directions by 1/sqrt(N), one after the other.
Vec transforms(const Vec& x, bool inverse) {
  const int n = int(x.size());
  Vec out(2 * n);
  EXPECT_EQ((inverse ? ovksDFTInv_Direct_CToC_16fc : ovksDFTFwd_Direct_CToC_16fc)(x.data(), out.data(), n),
            StatusOk);
  int s = 0, i = 0, w = 0;
  EXPECT_EQ(ovksDFTGetSize_C_16fc(n, FftDivBySqrtN, HintNone, &s, &i, &w), StatusOk);
  std::vector<uint8_t> spec(s);
  auto* p = reinterpret_cast<DftSpec*>(spec.data());
  EXPECT_EQ(ovksDFTInit_C_16fc(n, FftDivBySqrtN, HintNone, p, nullptr), StatusOk);
  EXPECT_EQ((inverse ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc)(x.data(), out.data() + n, p, nullptr),
            StatusOk);
  return out;
}

TEST(DftHalfModes, DirectedRoundingGivesTheNearestEvenBits) {
  Forced on;
  struct Mode {
    uint32_t bits;
    const char* name;
  };
  const Mode modes[] = {{0x4000, "upward"}, {0x6000, "toward zero"}, {0x2000, "downward"}};
  for (int n : kLengths) {
    Vec ones(n, Complex16f{0x3C00, 0x8000});  // 1 - 0i
    const Vec inputs[] = {randomHalf(n, 0x5eed + n), ones};
    for (const Vec& x : inputs)
      for (bool inverse : {false, true}) {
        const Vec want = transforms(x, inverse);
        for (const Mode& m : modes) {
          Vec got;
          {
            ovktest::FpEnvGuard keep;
            ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | m.bits);
            got = transforms(x, inverse);
          }
          size_t k = 0;
          while (k < want.size() && want[k].re == got[k].re && want[k].im == got[k].im) ++k;
          EXPECT_EQ(k, want.size()) << n << (inverse ? " inverse, " : " forward, ") << m.name << ", element "
                                    << k % n << (k >= size_t(n) ? " of the scaled form" : "");
        }
      }
  }
}

}  // namespace
