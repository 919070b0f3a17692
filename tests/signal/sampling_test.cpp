// Up- and down-sampling: positions, counts and the carried phase for every
// element size, chunked up-sampling, and the checks in order with nothing
// written on an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

template <class T>
struct Fns {
  // Both pointers share one shape: source, source length, destination, count written, factor, and
  // a phase that is read on entry and may be rewritten on return.
  StatusCode (*up)(const T*, int, T*, int*, int, int*);
  StatusCode (*down)(const T*, int, T*, int*, int, int*);
};

// Multiplying i + 1 by an odd constant gives distinct, nonzero patterns for the lengths used here,
// so a misplaced sample cannot pass for its neighbour or for the zero fill. The bits may form a
// NaN in floating types.
template <class T>
T valueOf(int i) {
  T v;
  std::memset(&v, 0, sizeof v);
  const std::uint64_t bits = 0x9E3779B97F4A7C15ull * std::uint64_t(i + 1);
  std::memcpy(&v, &bits, sizeof v < 8 ? sizeof v : 8);
  // The first copy fills at most eight bytes, so a 16-byte element needs its upper half set too;
  // otherwise a kernel that dropped that half would go unnoticed.
  if constexpr (sizeof(T) == 16) std::memcpy(reinterpret_cast<char*>(&v) + 8, &bits, 8);
  return v;
}

// Compares bytes because valueOf can produce NaN patterns, which are unequal to themselves under
// ==.
template <class T>
bool same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

template <class T>
void checkType(Fns<T> f) {
  for (int len : {1, 2, 7, 10, 47, 48, 100, 1000}) {
    std::vector<T> src(len);
    for (int i = 0; i < len; ++i) src[i] = valueOf<T>(i);
    for (int factor : {1, 2, 3, 4, 5, 17, 60}) {
      for (int phase : {0, 1, factor - 1}) {
        // The phase must be below the factor. Factor 1 therefore drops the listed phase 1 and runs
        // with 0.
        if (phase >= factor) continue;
        // Up-sampling.
        ovktest::Guarded<T> dst(std::size_t(len) * factor);
        // The count starts at -1, a value no correct call returns, so an output left unset is
        // caught.
        int dstLen = -1, ph = phase;
        ASSERT_EQ(f.up(src.data(), len, dst.data(), &dstLen, factor, &ph), StatusOk);
        ASSERT_EQ(dstLen, len * factor);
        EXPECT_EQ(ph, phase);
        for (int j = 0; j < dstLen; ++j) {
          // Source sample i lands at i * factor + phase and the rest is zero. With factor 3 and
          // phase 1, src[0] goes to dst[1] and src[1] to dst[4].
          const bool at = factor == 1 ? true : (j % factor == phase);
          T want;
          if (at) want = src[factor == 1 ? j : j / factor];
          else std::memset(&want, 0, sizeof want);
          ASSERT_TRUE(same(dst[j], want)) << len << " " << factor << " " << phase << " " << j;
        }
        // Down-sampling.
        ovktest::Guarded<T> out{std::size_t(len)};
        dstLen = -1;
        ph = phase;
        ASSERT_EQ(f.down(src.data(), len, out.data(), &dstLen, factor, &ph), StatusOk);
        const int p = factor == 1 ? 0 : phase;
        // Rounds (len - p) / factor up, since the sample at p itself counts. Length 10, phase 1,
        // factor 3 gives (9 + 2) / 3 = 3. A phase at or past the end keeps nothing, and the guard
        // avoids dividing a negative distance.
        const int want = p < len ? (len - p + factor - 1) / factor : 0;
        ASSERT_EQ(dstLen, want);
        for (int k = 0; k < dstLen; ++k) { ASSERT_TRUE(same(out[k], src[p + k * factor])); }
        // The new phase is the next kept position measured from the start of the following block.
        // Length 10, phase 1, factor 3 gives 1 + 9 - 10 = 0; length 2, phase 4, factor 5 gives 4 +
        // 0 - 2 = 2.
        EXPECT_EQ(ph, factor == 1 ? 0 : p + want * factor - len);
        EXPECT_TRUE(ph >= 0 && ph < factor);
      }
    }
  }
}

// Both members of Fns have the same signature, so a swapped pair would still compile; the up
// function must come first.
TEST(Sampling, EveryType) {
  checkType<int16_t>({ovksSampleUp_16s, ovksSampleDown_16s});
  checkType<Complex16s>({ovksSampleUp_16sc, ovksSampleDown_16sc});
  checkType<float>({ovksSampleUp_32f, ovksSampleDown_32f});
  checkType<Complex32f>({ovksSampleUp_32fc, ovksSampleDown_32fc});
  checkType<double>({ovksSampleUp_64f, ovksSampleDown_64f});
  checkType<Complex64f>({ovksSampleUp_64fc, ovksSampleDown_64fc});
}

TEST(Sampling, Examples) {
  std::vector<float> x(10);
  for (int i = 0; i < 10; ++i) x[i] = float(i);
  float d[16];
  int n = 0, ph = 1;
  // Keeps indices 1, 4 and 7; the next would be 10, which is index 0 of a following block.
  ASSERT_EQ(ovksSampleDown_32f(x.data(), 10, d, &n, 3, &ph), StatusOk);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(ph, 0);
  EXPECT_EQ(d[0], 1.0f); EXPECT_EQ(d[1], 4.0f); EXPECT_EQ(d[2], 7.0f);
  ph = 2;
  ASSERT_EQ(ovksSampleDown_32f(x.data(), 10, d, &n, 3, &ph), StatusOk);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(ph, 1);
  EXPECT_EQ(d[0], 2.0f); EXPECT_EQ(d[2], 8.0f);
  // Phase past a short block: nothing kept.
  ph = 3;
  // A marker that must survive, as a call that keeps nothing may not touch the destination.
  d[0] = -1.0f;
  ASSERT_EQ(ovksSampleDown_32f(x.data(), 2, d, &n, 5, &ph), StatusOk);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ph, 1);
  EXPECT_EQ(d[0], -1.0f);
  // Up by 4 with phase 1.
  const float abc[3] = {5.0f, 6.0f, 7.0f};
  ph = 1;
  ASSERT_EQ(ovksSampleUp_32f(abc, 3, d, &n, 4, &ph), StatusOk);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(ph, 1);
  const float want[12] = {0, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0};
  for (int i = 0; i < 12; ++i) { EXPECT_EQ(d[i], want[i]); }
}

// Splitting a signal must not change the result as long as the phase is carried over. With 126
// samples and factor 8, one call keeps 16 and ends at phase 3; blocks of 50, 50 and 26 keep 7, 6
// and 3, passing phases 7 and 5 on and ending at 3.
TEST(Sampling, BlocksEqualOneCall) {
  const auto x = ovktest::uniform<double>(14 * 9, -1.0, 1.0);
  for (int factor : {2, 3, 5, 8}) {
    for (int block : {1, 7, 9, 50}) {
      std::vector<double> whole(x.size()), parts(x.size());
      int n = 0, ph = 1 % factor;
      ASSERT_EQ(ovksSampleDown_64f(x.data(), int(x.size()), whole.data(), &n, factor, &ph), StatusOk);
      int total = 0, ph2 = 1 % factor;
      for (size_t s = 0; s < x.size(); s += block) {
        const int len = int(std::min<size_t>(block, x.size() - s));
        int m = 0;
        // Writes start at total, so the blocks' outputs join up without gaps, and ph2 is
        // deliberately not reset between calls.
        ASSERT_EQ(ovksSampleDown_64f(x.data() + s, len, parts.data() + total, &m, factor, &ph2), StatusOk);
        total += m;
      }
      ASSERT_EQ(total, n);
      EXPECT_EQ(ph2, ph);
      for (int i = 0; i < n; ++i) { EXPECT_EQ(parts[i], whole[i]); }
    }
  }
}

TEST(Sampling, LongChunkedUp) {
  const int len = 20000;
  const auto x = ovktest::uniform<int16_t>(len, -30000, 30000);
  for (int factor : {2, 3}) {
    ovktest::Guarded<int16_t> d(std::size_t(len) * factor);
    // The last slot of every group holds the sample, so a phase lost partway through a long output
    // would shift the values that follow.
    int n = 0, ph = factor - 1;
    ASSERT_EQ(ovksSampleUp_16s(x.data(), len, d.data(), &n, factor, &ph), StatusOk);
    for (int j = 0; j < n; ++j) { ASSERT_EQ(d[j], j % factor == factor - 1 ? x[j / factor] : 0) << j; }
  }
  const auto f = ovktest::uniform<float>(10000, -1.0f, 1.0f);
  ovktest::Guarded<float> d(30000);
  int n = 0, ph = 2;
  ASSERT_EQ(ovksSampleUp_32f(f.data(), 10000, d.data(), &n, 3, &ph), StatusOk);
  for (int j = 0; j < n; ++j) { ASSERT_EQ(d[j], j % 3 == 2 ? f[j / 3] : 0.0f) << j; }
}

TEST(Sampling, ErrorsInOrderWriteNothing) {
  float src[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ovktest::Guarded<float> dst(64);
  ovktest::Guarded<int> len(1), phase(1);
  // Several rows break more than one rule at once, so the expected status also fixes the order of
  // checks: null pointers, length, factor, phase. The last row has valid arguments one by one, but
  // 2^20 * 2^12 = 2^32 does not fit the int count.
  struct Case {
    const float* s;
    float* d;
    int* n;
    int srcLen, factor, phase;
    bool nullPhase;
    StatusCode want;
  } cases[] = {
      {nullptr, dst.data(), len.data(), 0, 0, 5, false, StatusNullPointer},
      {src, nullptr, len.data(), 8, 2, 0, false, StatusNullPointer},
      {src, dst.data(), nullptr, 8, 2, 0, false, StatusNullPointer},
      {src, dst.data(), len.data(), 0, 0, 5, true, StatusNullPointer},
      {src, dst.data(), len.data(), 0, 0, 5, false, StatusBadSize},
      {src, dst.data(), len.data(), 8, 0, 5, false, StatusBadSamplingFactor},
      {src, dst.data(), len.data(), 8, 3, 3, false, StatusBadSamplingPhase},
      {src, dst.data(), len.data(), 8, 3, -1, false, StatusBadSamplingPhase},
      {src, dst.data(), len.data(), 1 << 20, 1 << 12, 0, false, StatusBadSize},
  };
  for (const auto& c : cases) {
    phase[0] = c.phase;
    len[0] = 77;
    // Snapshots come after the inputs are set, so that unchanged() judges what the call did and
    // not this setup.
    dst.snapshot();
    len.snapshot();
    phase.snapshot();
    int* ph = c.nullPhase ? nullptr : phase.data();
    EXPECT_EQ(ovksSampleUp_32f(c.s, c.srcLen, c.d, c.n, c.factor, ph), c.want);
    // The product row is for up-sampling alone: down-sampling output is no longer than its input,
    // so nothing overflows there.
    if (c.srcLen != (1 << 20)) { EXPECT_EQ(ovksSampleDown_32f(c.s, c.srcLen, c.d, c.n, c.factor, ph), c.want); }
    EXPECT_TRUE(dst.unchanged());
    EXPECT_TRUE(len.unchanged());
    EXPECT_TRUE(phase.unchanged());
  }
}

}  // namespace
