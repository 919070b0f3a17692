// The twelve integer infinity and relative norm entries against plain
// models: exact values, the zero-reference results and warning, the 16s
// extremes, wide rows of the relative L2 norm and the order of the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::GuardedBytes;

// NaN compares unequal even to itself, so the zero-reference results are compared by bit pattern.
// This also fixes the sign and payload of the NaN.
std::uint64_t bitsOf(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, 8);
  return u;
}

// Two images of w x h pixels of E elements at odd byte offsets, odd steps.
template <class T>
struct Pair {
  // E is the number of elements in a pixel and step the row length in bytes plus 3. The
  // declaration order matters: ma and mb are sized from step, so step has to be initialised before
  // them.
  int w, h, E, step;
  GuardedBytes ma, mb;
  // Packed copies without padding, which the models read. The entries under test read ma and mb
  // instead, and these receive the data only in place().
  std::vector<T> a, b;
  // Draws a from seed and b from seed + 1 but does not copy them into the guarded buffers, so a
  // caller can still edit elements first.
  Pair(int w_, int h_, int E_, std::uint64_t seed, int lo, int hi)
      : w(w_), h(h_), E(E_), step(static_cast<int>(w_ * E_ * sizeof(T)) + 3),
        ma(1 + static_cast<std::size_t>(step) * h_), mb(1 + static_cast<std::size_t>(step) * h_) {
    const std::size_t n = static_cast<std::size_t>(w) * E * h;
    const auto ra = ovktest::uniform<int>(n, lo, hi, seed), rb = ovktest::uniform<int>(n, lo, hi, seed + 1);
    a.assign(ra.begin(), ra.end());
    b.assign(rb.begin(), rb.end());
  }
  // Copies the packed rows to byte offset 1 of each buffer. It must run after the last edit of a
  // or b and before pa() or pb() is passed on, otherwise model and library would see different
  // data.
  void place() {
    const std::size_t rowBytes = static_cast<std::size_t>(w) * E * sizeof(T);
    for (int y = 0; y < h; ++y) {
      std::memcpy(ma.data() + 1 + static_cast<std::size_t>(step) * y, a.data() + static_cast<std::size_t>(w) * E * y, rowBytes);
      std::memcpy(mb.data() + 1 + static_cast<std::size_t>(step) * y, b.data() + static_cast<std::size_t>(w) * E * y, rowBytes);
    }
  }
  const T* pa() { return reinterpret_cast<const T*>(ma.data() + 1); }
  const T* pb() { return reinterpret_cast<const T*>(mb.data() + 1); }
  // Model maxima per channel: |a| (kind 0), |a - b| (kind 1), |b| (kind 2).
  long long maxOf(int kind, int c) const {
    long long m = 0;
    // Starting at c and advancing by E visits one channel across all rows, which works because a
    // and b have no row padding.
    for (std::size_t i = c; i < a.size(); i += E) {
      // The subtraction is done in int, so 16-bit extremes cannot wrap: 32767 - (-32768) is 65535.
      // The magnitude of -32768 also comes out correctly as 32768.
      const long long v = kind == 0 ? std::llabs(a[i]) : kind == 1 ? std::llabs(a[i] - b[i]) : std::llabs(b[i]);
      m = v > m ? v : m;
    }
    return m;
  }
};

template <class T>
using One = StatusCode (*)(const T*, int, ImageSize, double*);
// Shared by the difference and relative norms. The difference writes one value per channel; the
// relative entries are only used with one channel here.
template <class T>
using Two = StatusCode (*)(const T*, int, const T*, int, ImageSize, double*);

// A null function pointer skips a kind of norm that is not tested for that type and layout. E must
// not exceed 3, the size of the result array.
template <class T>
void checkInf(One<T> norm, Two<T> diff, Two<T> rel, int E, int lo, int hi) {
  std::uint64_t seed = 5;
  for (int w : {1, 7, 40, 333})
    for (int h : {1, 3}) {
      // Advancing by 2 keeps the seeds apart, because each Pair also uses seed + 1 for its second
      // image.
      Pair<T> p(w, h, E, seed += 2, lo, hi);
      p.place();
      // No maximum of magnitudes can be -1, so a result that was not written is noticed.
      double v[3] = {-1, -1, -1};
      if (norm) {
        ASSERT_EQ(norm(p.pa(), p.step, {w, h}, v), StatusOk);
        for (int c = 0; c < E; ++c) EXPECT_EQ(v[c], static_cast<double>(p.maxOf(0, c)));
      }
      if (diff) {
        ASSERT_EQ(diff(p.pa(), p.step, p.pb(), p.step, {w, h}, v), StatusOk);
        for (int c = 0; c < E; ++c) EXPECT_EQ(v[c], static_cast<double>(p.maxOf(1, c)));
      }
      if (rel) {
        ASSERT_EQ(rel(p.pa(), p.step, p.pb(), p.step, {w, h}, v), StatusOk);
        // Numerator and denominator are integers that double holds exactly, so a single division
        // gives the expected bits and equality is fair. The OK status also requires a non-zero
        // element in b.
        EXPECT_EQ(v[0], static_cast<double>(p.maxOf(1, 0)) / static_cast<double>(p.maxOf(2, 0)));
      }
    }
}

TEST(NormInfRel, InfinityNormsMatchModel) {
  checkInf<std::uint8_t>(ovkiNorm_Inf_8u_C1R, ovkiNormDiff_Inf_8u_C1R, ovkiNormRel_Inf_8u_C1R, 1, 0, 255);
  checkInf<std::uint16_t>(ovkiNorm_Inf_16u_C1R, ovkiNormDiff_Inf_16u_C1R, ovkiNormRel_Inf_16u_C1R, 1, 0, 65535);
  checkInf<std::uint16_t>(ovkiNorm_Inf_16u_C3R, ovkiNormDiff_Inf_16u_C3R, nullptr, 3, 0, 65535);
  checkInf<std::int16_t>(nullptr, ovkiNormDiff_Inf_16s_C1R, ovkiNormRel_Inf_16s_C1R, 1, -32768, 32767);
  checkInf<std::int16_t>(nullptr, ovkiNormDiff_Inf_16s_C3R, nullptr, 3, -32768, 32767);
}

TEST(NormInfRel, SixteenBitSignedExtremes) {
  // The first pair is the widest difference 16 bits allow. The same arrays serve as a row of three
  // pixels and then as one pixel of three channels, where each difference is reported separately:
  // 65535, 5 and 0.
  const std::int16_t a[3] = {32767, 0, 0}, b[3] = {-32768, 5, 0};
  double v[3];
  ASSERT_EQ(ovkiNormDiff_Inf_16s_C1R(a, 6, b, 6, {3, 1}, v), StatusOk);
  EXPECT_EQ(v[0], 65535.0);
  ASSERT_EQ(ovkiNormDiff_Inf_16s_C3R(a, 6, b, 6, {1, 1}, v), StatusOk);
  EXPECT_EQ(v[0], 65535.0);
  EXPECT_EQ(v[1], 5.0);
  EXPECT_EQ(v[2], 0.0);
  ASSERT_EQ(ovkiNormRel_Inf_16s_C1R(a, 6, b, 6, {3, 1}, v), StatusOk);
  // The reference maximum is |-32768| = 32768, which int16_t itself cannot hold.
  EXPECT_EQ(v[0], 65535.0 / 32768.0);
}

TEST(NormInfRel, ZeroReferenceGivesNaNOrInfinityWithWarning) {
  const std::uint8_t z8[4] = {0, 0, 0, 0}, one8[4] = {0, 3, 0, 0};
  const std::uint16_t z16[4] = {0, 0, 0, 0}, one16[4] = {0, 0, 9, 0};
  const std::int16_t zs[4] = {0, 0, 0, 0}, ones[4] = {-4, 0, 0, 0};
  // The expected NaN is quiet with its sign bit set, and the infinity is positive. Zero over zero
  // gives the first, and a non-zero difference over zero gives the second.
  constexpr std::uint64_t kNaN = 0xFFF8000000000000ull, kInf = 0x7FF0000000000000ull;
  double v;
  // StatusZeroDivisorMet is a warning and not a refusal: the result is still written, as the bit
  // checks show.
  ASSERT_EQ(ovkiNormRel_Inf_8u_C1R(z8, 4, z8, 4, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kNaN);
  ASSERT_EQ(ovkiNormRel_Inf_8u_C1R(one8, 4, z8, 4, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kInf);
  ASSERT_EQ(ovkiNormRel_Inf_16u_C1R(z16, 8, z16, 8, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kNaN);
  ASSERT_EQ(ovkiNormRel_Inf_16u_C1R(one16, 8, z16, 8, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kInf);
  ASSERT_EQ(ovkiNormRel_Inf_16s_C1R(zs, 8, zs, 8, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kNaN);
  ASSERT_EQ(ovkiNormRel_Inf_16s_C1R(ones, 8, zs, 8, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kInf);
  ASSERT_EQ(ovkiNormRel_L2_8u_C1R(z8, 4, z8, 4, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kNaN);
  ASSERT_EQ(ovkiNormRel_L2_8u_C1R(one8, 4, z8, 4, {4, 1}, &v), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(v), kInf);
}

// sqrt(sum (a-b)^2 / sum b^2), exact sums, at widths either side of 32768;
// columns past 32768 hold 0 in both images, so both widths agree.
TEST(NormInfRel, RelativeL2ExactAndWideRowsAgree) {
  for (int w : {5, 1000, 32768, 32769, 40000}) {
    const int h = 3;
    Pair<std::uint8_t> p(w, h, 1, 77, 0, 255);
    // For widths up to 32768 the inner loop does nothing. The zeros go into the packed copies, so
    // this has to come before place().
    for (int y = 0; y < h; ++y)
      for (int x = 32768; x < w; ++x) p.a[static_cast<std::size_t>(w) * y + x] = p.b[static_cast<std::size_t>(w) * y + x] = 0;
    p.place();
    // The sums need 64 bits: 120000 elements of up to 255 squared can reach about 7.8e9. That is
    // still far below 2^53, so the conversion to double is exact.
    long long num = 0, den = 0;
    for (std::size_t i = 0; i < p.a.size(); ++i) {
      const long long d = p.a[i] - p.b[i];
      num += d * d;
      den += static_cast<long long>(p.b[i]) * p.b[i];
    }
    double v;
    ASSERT_EQ(ovkiNormRel_L2_8u_C1R(p.pa(), p.step, p.pb(), p.step, {w, h}, &v), StatusOk);
    // Exact equality holds only for one division followed by one square root. Taking two roots and
    // dividing them could differ in the last bit.
    EXPECT_EQ(v, std::sqrt(static_cast<double>(num) / static_cast<double>(den))) << w;
  }
  double narrow, wide;
  Pair<std::uint8_t> p(32769, 2, 1, 91, 0, 255);
  // Clears the single column that the wider call adds, so it contributes nothing to either sum and
  // both calls must return the same value.
  for (int y = 0; y < 2; ++y) p.a[32769 * y + 32768] = p.b[32769 * y + 32768] = 0;
  p.place();
  // Both calls use the same buffers and step, so only the width passed in differs.
  ASSERT_EQ(ovkiNormRel_L2_8u_C1R(p.pa(), p.step, p.pb(), p.step, {32768, 2}, &narrow), StatusOk);
  ASSERT_EQ(ovkiNormRel_L2_8u_C1R(p.pa(), p.step, p.pb(), p.step, {32769, 2}, &wide), StatusOk);
  EXPECT_EQ(narrow, wide);
}

TEST(NormInfRel, CheckOrderAndNothingWritten) {
  const std::uint16_t s16[4] = {};
  const std::uint8_t s8[4] = {};
  const std::int16_t ss[4] = {};
  // Kept through all the calls below and checked once at the end: a refused call must leave the
  // result array untouched.
  double v[3] = {4, 4, 4};
  // 16u: steps before the size; 8u and 16s: the size first.
  EXPECT_EQ(ovkiNorm_Inf_16u_C1R(s16, 0, {1, 0}, v), StatusBadStep);
  EXPECT_EQ(ovkiNorm_Inf_16u_C3R(s16, 0, {1, 0}, v), StatusBadStep);
  EXPECT_EQ(ovkiNormDiff_Inf_16u_C1R(s16, 8, s16, 0, {1, 0}, v), StatusBadStep);
  EXPECT_EQ(ovkiNormDiff_Inf_16u_C3R(s16, 0, s16, 8, {1, 0}, v), StatusBadStep);
  EXPECT_EQ(ovkiNormRel_Inf_16u_C1R(s16, 0, s16, 8, {0, 1}, v), StatusBadStep);
  EXPECT_EQ(ovkiNorm_Inf_8u_C1R(s8, 0, {1, 0}, v), StatusBadSize);
  EXPECT_EQ(ovkiNormDiff_Inf_8u_C1R(s8, 0, s8, 4, {1, 0}, v), StatusBadSize);
  EXPECT_EQ(ovkiNormRel_Inf_8u_C1R(s8, 0, s8, 4, {0, 1}, v), StatusBadSize);
  EXPECT_EQ(ovkiNormRel_L2_8u_C1R(s8, 4, s8, 0, {0, 1}, v), StatusBadSize);
  EXPECT_EQ(ovkiNormDiff_Inf_16s_C1R(ss, 0, ss, 8, {1, 0}, v), StatusBadSize);
  EXPECT_EQ(ovkiNormDiff_Inf_16s_C3R(ss, 0, ss, 8, {1, 0}, v), StatusBadSize);
  EXPECT_EQ(ovkiNormRel_Inf_16s_C1R(ss, 0, ss, 8, {0, 1}, v), StatusBadSize);
  // With a valid size, the entries that check the size first still refuse a zero or negative step.
  EXPECT_EQ(ovkiNorm_Inf_8u_C1R(s8, 0, {1, 1}, v), StatusBadStep);
  EXPECT_EQ(ovkiNormRel_L2_8u_C1R(s8, 4, s8, -1, {1, 1}, v), StatusBadStep);
  EXPECT_EQ(ovkiNormDiff_Inf_16s_C3R(ss, 6, ss, 0, {1, 1}, v), StatusBadStep);
  // The step is valid this time, so the empty width is what gets reported.
  EXPECT_EQ(ovkiNorm_Inf_16u_C1R(s16, 2, {0, 1}, v), StatusBadSize);
  // Null pointers before everything else.
  EXPECT_EQ(ovkiNorm_Inf_16u_C1R(nullptr, 0, {0, 0}, v), StatusNullPointer);
  EXPECT_EQ(ovkiNormRel_L2_8u_C1R(s8, 0, nullptr, 0, {0, 0}, v), StatusNullPointer);
  // The result pointer is part of the null check too, and it wins over the zero steps and the
  // empty size.
  EXPECT_EQ(ovkiNormDiff_Inf_16s_C1R(ss, 0, ss, 0, {0, 0}, nullptr), StatusNullPointer);
  for (double d : v) EXPECT_EQ(d, 4.0);
}

}  // namespace
