// Real arithmetic exports: exact IEEE results in round-to-nearest whatever
// the caller's modes, the checks, the masked tail and the control-state rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;

// Reference results computed one element at a time in round-to-nearest.
template <class T>
T refOp(int op, T a, T b) {
  // The op numbers here match those in call(), so the two switches and the loop bound of 5 in
  // checkAllOps have to change together.
  switch (op) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    case 3: return a * a;
    default: {
      T r = std::fabs(a);
      // The volatile zero makes the addition happen at run time, which turns a signalling NaN into
      // a quiet one. The sign is already cleared, so +0 plus +0 stays +0.
      volatile T zero = 0;
      return r + zero;
    }
  }
}

template <class T>
using Bin = StatusCode (*)(const T*, const T*, T*, int);
template <class T>
using Un = StatusCode (*)(const T*, T*, int);

template <class T>
struct Ops {
  Bin<T> add, sub, mul;
  Un<T> sqr, abs;
};
// The initialisers are positional and add, sub and mul share one type, so a swapped pair would
// still compile and show up only as wrong results.
const Ops<float> kOps32 = {ovksAdd_32f_A24, ovksSub_32f_A24, ovksMul_32f_A24, ovksSqr_32f_A24, ovksAbs_32f_A24};
const Ops<double> kOps64 = {ovksAdd_64f_A53, ovksSub_64f_A53, ovksMul_64f_A53, ovksSqr_64f_A53, ovksAbs_64f_A53};

template <class T>
StatusCode call(const Ops<T>& o, int op, const T* a, const T* b, T* r, int n) {
  switch (op) {
    case 0: return o.add(a, b, r, n);
    case 1: return o.sub(a, b, r, n);
    case 2: return o.mul(a, b, r, n);
    case 3: return o.sqr(a, r, n);
    default: return o.abs(a, r, n);
  }
}

// Bits equal, with any NaN matching any quiet NaN of the same payload class.
template <class T>
bool sameResult(T want, T got) {
  // A NaN is matched by class alone. Everything else is matched by bits, so +0 and -0 count as
  // different, which == would miss.
  if (std::isnan(want)) return std::isnan(got);
  return bitsOf(want) == bitsOf(got);
}

template <class T>
void checkAllOps(const Ops<T>& o) {
  // The lengths sit on and beside multiples of 8, 16, 32 and 64, so whole blocks, short tails and
  // nearly full tails occur for both element widths.
  const int lens[] = {1, 2, 7, 8, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 1000};
  for (int op = 0; op < 5; ++op) {
    for (int n : lens) {
      // The seeds depend on n and not on op, so the five operations see the same operands at a
      // given length.
      auto a = ovktest::randomBits<T>(n, 11 + n);
      auto b = ovktest::randomBits<T>(n, 97 + n);
      // Mix ordinary values in so that the exact arithmetic is exercised,
      // not only NaNs and infinities.
      auto ua = ovktest::uniform<T>(n, -1e3, 1e3, 5 + n);
      for (int i = 0; i < n; i += 2) a[i] = ua[i];
      ovktest::Guarded<T> ga(n), gb(n), gr(n);
      ga.assign(a);
      gb.assign(b);
      ASSERT_EQ(call(o, op, ga.data(), gb.data(), gr.data(), n), StatusOk);
      for (int i = 0; i < n; ++i) {
        const T want = refOp(op, a[i], b[i]);
        ASSERT_TRUE(sameResult(want, gr[i])) << "op " << op << " n " << n << " i " << i;
      }
      EXPECT_TRUE(gr.canariesIntact());
    }
  }
}

TEST(VmArith, ExactResults32f) { checkAllOps(kOps32); }
TEST(VmArith, ExactResults64f) { checkAllOps(kOps64); }

TEST(VmArith, InPlace) {
  // 77 is four blocks of 16 and a tail of 13. The expected products come from a, which stays
  // untouched while its copy is overwritten in place.
  std::vector<float> a = ovktest::uniform<float>(77, -10, 10), b = ovktest::uniform<float>(77, -10, 10, 3);
  std::vector<float> want(77), got = a;
  for (int i = 0; i < 77; ++i) want[i] = a[i] * b[i];
  ASSERT_EQ(ovksMul_32f_A24(got.data(), b.data(), got.data(), 77), StatusOk);
  EXPECT_EQ(std::memcmp(want.data(), got.data(), sizeof(float) * 77), 0);
}

TEST(VmArith, OperandOrderAndSpecialValues) {
  float a = 5, b = 3, r = 0;
  ASSERT_EQ(ovksSub_32f_A24(&a, &b, &r, 1), StatusOk);
  EXPECT_EQ(r, 2.0f);
  // The sum 6e38 lies above the largest float, about 3.4e38, so it rounds to +infinity while the
  // status stays StatusOk.
  const float big = 3.0e38f;
  ASSERT_EQ(ovksAdd_32f_A24(&big, &big, &r, 1), StatusOk);
  EXPECT_TRUE(std::isinf(r) && r > 0);
  const double inf = std::numeric_limits<double>::infinity();
  double dr = 0;
  ASSERT_EQ(ovksSub_64f_A53(&inf, &inf, &dr, 1), StatusOk);
  EXPECT_TRUE(std::isnan(dr));
  const float zero = 0, finf = std::numeric_limits<float>::infinity();
  ASSERT_EQ(ovksMul_32f_A24(&zero, &finf, &r, 1), StatusOk);
  EXPECT_TRUE(std::isnan(r));
}

TEST(VmArith, AbsOfZeroSignallingNanAndDenormal) {
  ovktest::FpEnvGuard env;
  // The middle input is a negative signalling NaN: clearing the sign gives 0x7F800123 and setting
  // the quiet bit 0x00400000 gives 0x7FC00123.
  const float in[] = {-0.0f, fromBits<float>(0xFF800123u), -std::numeric_limits<float>::denorm_min()};
  float out[3];
  ovktest::setMxcsr(0x1F80 | 0x40);  // caller runs with denormals-are-zero
  ASSERT_EQ(ovksAbs_32f_A24(in, out, 3), StatusOk);
  // The caller's denormals-are-zero mode is still on here, and a float comparison would read a
  // denormal as zero, so the results are compared as bits.
  EXPECT_EQ(bitsOf(out[0]), 0u);
  EXPECT_EQ(bitsOf(out[1]), 0x7FC00123u);  // quiet, positive, payload kept
  EXPECT_EQ(bitsOf(out[2]), 1u);
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, 0x1F80u | 0x40u);
  const double din = fromBits<double>(0xFFF0000000000042ull);
  double dout = 0;
  ASSERT_EQ(ovksAbs_64f_A53(&din, &dout, 1), StatusOk);
  EXPECT_EQ(bitsOf(dout), 0x7FF8000000000042ull);
}

TEST(VmArith, RoundToNearestWhateverTheCallersMode) {
  ovktest::FpEnvGuard env;
  const uint32_t towardZero = 0x1F80 | 0x6000;
  ovktest::setMxcsr(towardZero);
  // One ulp of 1.0f is 2^-23, so both sums are ties. 1 + 2^-24 goes to the even neighbour 1.0 and
  // 1 + 3 * 2^-24 goes up to 1 + 2^-22. Rounding toward zero would give 1 + 2^-23 for the second,
  // so that is the sum that tells the two modes apart.
  const float one = 1.0f, tiny = std::ldexp(1.0f, -24), tiny3 = 3 * std::ldexp(1.0f, -24);
  float r = 0;
  ASSERT_EQ(ovksAdd_32f_A24(&one, &tiny, &r, 1), StatusOk);
  EXPECT_EQ(r, 1.0f);
  ASSERT_EQ(ovksAdd_32f_A24(&one, &tiny3, &r, 1), StatusOk);
  EXPECT_EQ(r, 1.0f + std::ldexp(1.0f, -22));
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, towardZero & 0xFFC0u);
}

TEST(VmArith, FlushToZeroCallerGetsDenormals) {
  ovktest::FpEnvGuard env;
  const uint32_t ftz = 0x1F80 | 0x8000;
  ovktest::setMxcsr(ftz);
  // Half of the smallest normal, 2^-126, is 2^-127, a denormal with bits 0x00400000. Flush-to-zero
  // would have returned 0.
  const float a = std::numeric_limits<float>::min(), half = 0.5f;
  float r = 0;
  const StatusCode st = ovksMul_32f_A24(&a, &half, &r, 1);
  const uint32_t after = ovktest::getMxcsr();  // before any comparison touches a denormal
  EXPECT_EQ(st, StatusOk);
  EXPECT_EQ(after, ftz);  // replaced, so restored whole
  EXPECT_EQ(bitsOf(r), 0x00400000u);
}

TEST(VmArith, ChecksComeFirstAndChangeNothing) {
  ovktest::FpEnvGuard env;
  // The invalid flag is set beforehand, so the whole-register comparison at the end also catches a
  // rejected call that clears flags.
  ovktest::setMxcsr(0x1F80 | 0x6000 | 0x1);
  const uint32_t mx = ovktest::getMxcsr();
  const uint16_t cw = ovktest::getX87Control();
  ovktest::Guarded<float> dst(4);
  dst.fill(7.0f);
  dst.snapshot();
  float src[4] = {1, 2, 3, 4};
  // The size is tested before the pointers: with both wrong the answer is StatusBadSize. Zero
  // counts as a bad size, not as an empty success.
  EXPECT_EQ(ovksAdd_32f_A24(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksAdd_32f_A24(src, src, dst.data(), -1), StatusBadSize);
  EXPECT_EQ(ovksAdd_32f_A24(nullptr, src, dst.data(), 1), StatusNullPointer);
  EXPECT_EQ(ovksAdd_32f_A24(src, nullptr, dst.data(), 1), StatusNullPointer);
  EXPECT_EQ(ovksAdd_32f_A24(src, src, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksSqr_64f_A53(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksAbs_64f_A53(nullptr, nullptr, 3), StatusNullPointer);
  EXPECT_EQ(ovksAbs_32f_A24(src, nullptr, 3), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
  EXPECT_EQ(ovktest::getMxcsr(), mx);
  EXPECT_EQ(ovktest::getX87Control(), cw);
}

TEST(VmArith, FlagsRuleWhenMxcsrIsAlreadyRight) {
  ovktest::FpEnvGuard env;
  // Masks set, round to nearest, an earlier overflow flag and inexact set:
  // the kernel keeps the register, and on exit clears flags 0-4.
  ovktest::setMxcsr(0x1F80 | 0x08 | 0x20);
  // 1 + 3 is exact and raises no flag, so the zero flags read below show that the earlier overflow
  // flag was cleared.
  const float a = 1.0f, b = 3.0f;
  float r;
  ASSERT_EQ(ovksAdd_32f_A24(&a, &b, &r, 1), StatusOk);
  EXPECT_EQ(ovktest::getMxcsr() & 0x1Fu, 0u);
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, 0x1F80u);
}

TEST(VmArith, X87WordRestoredAndFlagsCleared) {
  ovktest::FpEnvGuard env;
  const uint16_t unmasked = static_cast<uint16_t>(ovktest::getX87Control() & ~0x4);  // zero-divide unmasked
  ovktest::setX87Control(unmasked);
  const double a[3] = {1, 2, 3};
  double r[3];
  ASSERT_EQ(ovksMul_64f_A53(a, a, r, 3), StatusOk);
  EXPECT_EQ(ovktest::getX87Control(), unmasked);
  // The low six bits of the x87 status word are the exception flags.
  EXPECT_EQ(ovktest::getX87Status() & 0x3F, 0);
}

}  // namespace
