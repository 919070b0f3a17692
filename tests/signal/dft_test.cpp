// DFT of any length: interleaved complex data of every length 1 to 2816,
// every normalisation on lengths of each method, reported sizes, unaligned
// specs, and every documented error with nothing written.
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
TEST_P(DftLengths, ComplexAgainstFftw) { checkComplexBand(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Bands, DftLengths, ::testing::Range(0, 11));

// Every normalisation on lengths of each method: small kernel, prime
// factor, direct, chirp convolution, nested FFT, real even and odd.
TEST(Dft, EveryFlagEveryMethod) {
  for (int n : {7, 12, 17, 47, 53, 60, 64, 79, 106, 150, 1000, 3000, 9973}) {
    const Case cs = makeCase(n, n);
    for (int flag : kFlags) {
      checkComplex<float>(n, flag, cs);
      checkComplex<double>(n, flag, cs);
      checkSplit<float>(n, flag, cs);
      checkSplit<double>(n, flag, cs);
      checkReal<float>(n, flag, cs);
      checkReal<double>(n, flag, cs);
    }
  }
}

// Sizes of the documented cases, and the ones of the methods the lengths
// take (descriptor 1152 bytes, back-end state 64 or 128, the engine's).
TEST(Dft, Sizes) {
  int s, i, w;
  ASSERT_EQ(ovksDFTGetSize_C_32fc(12, FftDivFwdByN, HintNone, &s, &i, &w), StatusOk);
  EXPECT_EQ(s, 2176);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(w, 0);
  ASSERT_EQ(ovksDFTGetSize_C_64fc(12, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
  EXPECT_EQ(s, 2176);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(w, 0);
  ASSERT_EQ(ovksDFTGetSize_R_32f(12, FftDivFwdByN, HintNone, &s, &i, &w), StatusOk);
  EXPECT_EQ(s, 2240);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(w, 0);
  ASSERT_EQ(ovksDFTGetSize_C_32fc(17, FftDivFwdByN, HintNone, &s, &i, &w), StatusOk);
  EXPECT_EQ(s, 4800);
  EXPECT_EQ(i, 256);
  EXPECT_EQ(w, 256);
  ASSERT_EQ(ovksDFTGetSize_C_64fc(17, FftDivFwdByN, HintNone, &s, &i, &w), StatusOk);
  EXPECT_EQ(s, 7232);
  EXPECT_EQ(i, 384);
  EXPECT_EQ(w, 384);
  // the hint changes nothing
  int s2, i2, w2;
  ASSERT_EQ(ovksDFTGetSize_C_64fc(17, FftDivFwdByN, HintAccurate, &s2, &i2, &w2), StatusOk);
  EXPECT_EQ(s2, s);
  EXPECT_EQ(i2, i);
  EXPECT_EQ(w2, w);
}

// Real odd lengths without a prime-factor plan up to 49 (single) and 89
// (double precision) run the real direct DFT: the sizes it reports (spec
// with the direct table, init with the root table, work of n values), and
// the transforms in every layout and normalisation within buffers of exactly
// those sizes.
TEST(Dft, RealOddDirect) {
  struct Row {
    int n;
    bool single;
    int spec, init, work;
  };
  const Row rows[] = {
      {17, true, 4864, 256, 192},    {19, true, 5440, 256, 192},    {23, true, 6848, 256, 192},
      {29, true, 9472, 320, 192},    {31, true, 10432, 320, 192},   {37, true, 13824, 384, 256},
      {41, true, 16384, 448, 256},   {43, true, 17728, 448, 256},   {47, true, 20672, 448, 256},
      {17, false, 7296, 384, 256},   {19, false, 8512, 384, 256},   {23, false, 11264, 448, 256},
      {29, false, 16448, 576, 320},  {31, false, 18368, 576, 320},  {37, false, 25088, 704, 384},
      {41, false, 30144, 768, 448},  {43, false, 32896, 768, 448},  {47, false, 38720, 832, 448},
      {53, false, 48512, 960, 512},  {59, false, 59392, 1024, 576}, {61, false, 63296, 1088, 576},
      {67, false, 75712, 1152, 640}, {71, false, 84608, 1216, 640}, {73, false, 89280, 1280, 704},
      {79, false, 104000, 1344, 704}, {83, false, 114496, 1408, 768},
      {89, false, 131136, 1536, 832},
  };
  for (const Row& r : rows) {
    int s = -1, i = -1, w = -1;
    const auto getSize = r.single ? ovksDFTGetSize_R_32f : ovksDFTGetSize_R_64f;
    ASSERT_EQ(getSize(r.n, FftDivFwdByN, HintNone, &s, &i, &w), StatusOk) << r.n;
    EXPECT_EQ(s, r.spec) << r.n << " single " << r.single;
    EXPECT_EQ(i, r.init) << r.n << " single " << r.single;
    EXPECT_EQ(w, r.work) << r.n << " single " << r.single;
    const Case cs = makeCase(r.n, r.n);
    for (int flag : kFlags) {
      if (r.single) checkReal<float>(r.n, flag, cs);
      else checkReal<double>(r.n, flag, cs);
    }
  }
}

// Lengths up to 16 and powers of two up to 1024 need no init buffer; other
// lengths do.
TEST(Dft, NullInitBuffer) {
  for (int n : {1, 5, 12, 16, 32, 1024}) {
    int s, i, w;
    ASSERT_EQ(ovksDFTGetSize_C_32fc(n, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
    std::vector<uint8_t> spec(s);
    EXPECT_EQ(ovksDFTInit_C_32fc(n, FftNoDivision, HintNone, spec.data(), nullptr), StatusOk) << n;
  }
  int s, i, w;
  ASSERT_EQ(ovksDFTGetSize_C_64fc(17, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
  std::vector<uint8_t> spec(s);
  EXPECT_EQ(ovksDFTInit_C_64fc(17, FftNoDivision, HintNone, spec.data(), nullptr), StatusNullPointer);
}

// An unaligned spec pointer serves Init and every call.
TEST(Dft, UnalignedSpec) {
  const int n = 100;
  int s, i, w;
  ASSERT_EQ(ovksDFTGetSize_C_32fc(n, FftDivInvByN, HintNone, &s, &i, &w), StatusOk);
  std::vector<uint8_t> spec(s + 64), init(i), work(w + 8);
  uint8_t* p = spec.data() + 7;
  ASSERT_EQ(ovksDFTInit_C_32fc(n, FftDivInvByN, HintNone, p, init.data()), StatusOk);
  std::vector<Complex32f> x(n), y(n), z(n);
  for (int k = 0; k < n; ++k) x[k] = {float(k % 7), float(k % 3)};
  ASSERT_EQ(ovksDFTFwd_CToC_32fc(x.data(), y.data(), reinterpret_cast<const DftSpec*>(p), work.data() + 3), StatusOk);
  ASSERT_EQ(ovksDFTInv_CToC_32fc(y.data(), z.data(), reinterpret_cast<const DftSpec*>(p), work.data() + 3), StatusOk);
  for (int k = 0; k < n; ++k) EXPECT_NEAR(z[k].re, x[k].re, 1e-5) << k;
}

TEST(Dft, Errors) {
  int s = 7, i = 7, w = 7;
  EXPECT_EQ(ovksDFTGetSize_C_32fc(10, FftNoDivision, HintNone, nullptr, &i, &w), StatusNullPointer);
  EXPECT_EQ(ovksDFTGetSize_C_32fc(0, FftNoDivision, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDFTGetSize_C_32fc(134217729, FftNoDivision, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDFTGetSize_C_64fc(67108865, FftNoDivision, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDFTGetSize_R_32f(10, 3, HintNone, &s, &i, &w), StatusBadNormalization);
  EXPECT_EQ(ovksDFTGetSize_R_32f(10, 0, HintNone, &s, &i, &w), StatusBadNormalization);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(w, 7);
  // powers of two the engine FFT refuses pass the front
  EXPECT_EQ(ovksDFTGetSize_C_32fc(1 << 28, FftNoDivision, HintNone, &s, &i, &w), StatusGeneralFailure);
  EXPECT_EQ(ovksDFTGetSize_C_64fc(1 << 27, FftNoDivision, HintNone, &s, &i, &w), StatusGeneralFailure);
  // a prime between 2^26 and 2^27 passes the front but not the engine
  EXPECT_EQ(ovksDFTGetSize_C_32fc(100000007, FftNoDivision, HintNone, &s, &i, &w), StatusGeneralFailure);
  // Init refusals
  EXPECT_EQ(ovksDFTInit_C_32fc(10, FftNoDivision, HintNone, nullptr, nullptr), StatusNullPointer);
  {
    Guarded<uint8_t> mem(4096);
    mem.snapshot();
    EXPECT_EQ(ovksDFTInit_C_32fc(-3, FftNoDivision, HintNone, mem.data(), nullptr), StatusBadSize);
    EXPECT_TRUE(mem.unchanged());
  }
  // transforms
  const int n = 30;
  auto b = makeSpec(ovksDFTGetSize_R_32f, ovksDFTInit_R_32f, n, FftNoDivision);
  auto c = makeSpec(ovksDFTGetSize_C_32fc, ovksDFTInit_C_32fc, n, FftNoDivision);
  const auto* rs = reinterpret_cast<const DftSpec*>(b->s());
  const auto* cs = reinterpret_cast<const DftSpec*>(c->s());
  Guarded<Complex32f> src(n), dst(n);
  src.fill({1, 2});
  dst.fill({3, 4});
  dst.snapshot();
  Guarded<uint8_t> work(1024);
  EXPECT_EQ(ovksDFTFwd_CToC_32fc(src.data(), dst.data(), nullptr, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksDFTFwd_CToC_32fc(src.data(), dst.data(), rs, work.data()), StatusSpecMismatch);
  EXPECT_EQ(ovksDFTInv_CToC_32fc(nullptr, dst.data(), cs, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksDFTInv_CToC_32fc(src.data(), nullptr, cs, work.data()), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
  Guarded<float> rd(n + 2);
  rd.fill(5);
  rd.snapshot();
  const float* fsrc = reinterpret_cast<const float*>(src.data());
  EXPECT_EQ(ovksDFTFwd_RToCCS_32f(fsrc, rd.data(), cs, work.data()), StatusSpecMismatch);
  EXPECT_EQ(ovksDFTFwd_RToPack_32f(nullptr, rd.data(), rs, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksDFTInv_PermToR_32f(fsrc, nullptr, rs, work.data()), StatusNullPointer);
  EXPECT_EQ(ovksDFTFwd_CToC_32f(fsrc, nullptr, rd.data(), rd.data(), rs, work.data()), StatusSpecMismatch);
  EXPECT_TRUE(rd.unchanged());
  // a length that needs a work buffer, called without one
  auto d = makeSpec(ovksDFTGetSize_C_64fc, ovksDFTInit_C_64fc, 1000, FftNoDivision);
  Guarded<Complex64f> s64(1000), d64(1000);
  d64.snapshot();
  EXPECT_EQ(ovksDFTFwd_CToC_64fc(s64.data(), d64.data(), reinterpret_cast<const DftSpec*>(d->s()), nullptr),
            StatusNullPointer);
  EXPECT_TRUE(d64.unchanged());
  // split double precision: another type's spec, each null array, no work buffer
  const int m = 5814;
  auto e = makeSpec(ovksDFTGetSize_C_64f, ovksDFTInit_C_64f, m, FftDivFwdByN);
  const auto* es = reinterpret_cast<const DftSpec*>(e->s());
  Guarded<double> re(m), im(m), ore(m), oim(m);
  re.fill(1);
  im.fill(2);
  ore.fill(3);
  oim.fill(4);
  ore.snapshot();
  oim.snapshot();
  uint8_t* big = e->w();
  EXPECT_EQ(ovksDFTFwd_CToC_64f(re.data(), im.data(), ore.data(), oim.data(), reinterpret_cast<const DftSpec*>(d->s()), big),
            StatusSpecMismatch);
  EXPECT_EQ(ovksDFTFwd_CToC_64f(nullptr, im.data(), ore.data(), oim.data(), es, big), StatusNullPointer);
  EXPECT_EQ(ovksDFTFwd_CToC_64f(re.data(), nullptr, ore.data(), oim.data(), es, big), StatusNullPointer);
  EXPECT_EQ(ovksDFTInv_CToC_64f(re.data(), im.data(), nullptr, oim.data(), es, big), StatusNullPointer);
  EXPECT_EQ(ovksDFTInv_CToC_64f(re.data(), im.data(), ore.data(), nullptr, es, big), StatusNullPointer);
  EXPECT_EQ(ovksDFTFwd_CToC_64f(re.data(), im.data(), ore.data(), oim.data(), es, nullptr), StatusNullPointer);
  EXPECT_TRUE(ore.unchanged());
  EXPECT_TRUE(oim.unchanged());
}

}  // namespace
