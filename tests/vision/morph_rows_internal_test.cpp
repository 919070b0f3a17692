// The shifted-vector row pass of erosion and dilation against the form that
// loads every tap: same inputs, row lengths 1 to 70, every tap count and
// channel stride it takes, inputs at odd byte offsets, integer types. The
// one-pass rectangle against the row pass into separate rows followed by
// the column pass, on the same rows. The pair of column extremes against a
// column pass for each, for floats over values without NaN (zeros of both
// signs, infinities, ties). The one-sweep column pass of 9 to 15 rows, the
// checked float row pass and the 3 x 3 float window in registers against
// the passes they replace, NaN included.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "vision/morph/kernels.h"

namespace {

using namespace ovk::vision::morph;

template <bool kMax, class T>
void matchesLoads() {
  std::uint32_t seed = 12345;
  for (int stride : {1, 2, 3, 4})
    for (int taps = 2; taps <= 19; ++taps)
      for (int n = 1; n <= 70; ++n)
        for (int off : {0, 1, 3}) {
          const int span = n + (taps - 1) * stride;
          // Exact-size heap blocks, so a read past the input shows under a
          // memory checker.
          std::vector<std::uint8_t> raw(off + span * sizeof(T));
          for (auto& b : raw) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
          // Runs of equal values and the extremes of the type.
          if (n % 5 == 0) std::memset(raw.data() + off, 0xFF, raw.size() - off > 8 ? 8 : raw.size() - off);
          std::vector<std::uint8_t> a(n * sizeof(T) + 1, 0xAB), b(n * sizeof(T) + 1, 0xAB);
          const T* in = reinterpret_cast<const T*>(raw.data() + off);
          rowPass<kMax>(in, reinterpret_cast<T*>(a.data() + 1), n, taps, stride);
          rowPassLoads<kMax>(in, reinterpret_cast<T*>(b.data() + 1), n, taps, stride);
          ASSERT_EQ(a, b) << "size " << sizeof(T) << " max " << kMax << " stride " << stride << " taps " << taps << " n " << n << " off " << off;
        }
}

TEST(MorphRows, ShiftedMatchesLoads) {
  matchesLoads<false, std::uint8_t>();
  matchesLoads<true, std::uint8_t>();
  matchesLoads<false, std::uint16_t>();
  matchesLoads<true, std::uint16_t>();
  matchesLoads<false, std::int16_t>();
  matchesLoads<true, std::int16_t>();
}

// Rectangle of taps x h: rectPass on the source rows against rowPassLoads
// of every row and columnPass over the results.
template <bool kMax, class T>
void rectMatchesSeparable() {
  std::uint32_t seed = 777;
  for (int channels : {1, 4})
    for (int taps = 2; taps <= 17; ++taps) {
      if (!rectFused<T>(taps, 1, channels)) continue;
      for (int h = 1; h <= 3; ++h)
        for (int n : {1, 2, 5, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 100, 130, 257}) {
          const int len = n * channels, span = len + (taps - 1) * channels;
          std::vector<std::vector<std::uint8_t>> raw(h);
          std::vector<const T*> rows(h);
          for (int r = 0; r < h; ++r) {
            // Exact-size blocks at an odd address, so a read past a row
            // shows under a memory checker.
            raw[r].resize(1 + span * sizeof(T));
            for (auto& b : raw[r]) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
            rows[r] = reinterpret_cast<const T*>(raw[r].data() + 1);
          }
          std::vector<std::uint8_t> a(len * sizeof(T) + 1, 0xAB), b(len * sizeof(T) + 1, 0xAB);
          std::vector<std::vector<std::uint8_t>> reduced(h, std::vector<std::uint8_t>(len * sizeof(T)));
          std::vector<const T*> red(h);
          for (int r = 0; r < h; ++r) {
            rowPassLoads<kMax>(rows[r], reinterpret_cast<T*>(reduced[r].data()), len, taps, channels);
            red[r] = reinterpret_cast<const T*>(reduced[r].data());
          }
          columnPass<kMax>(red.data(), h, reinterpret_cast<T*>(b.data() + 1), len);
          T* out = reinterpret_cast<T*>(a.data() + 1);
          if (channels == 1)
            rectPass<kMax, T, 1>(rows.data(), h, out, len, taps);
          else
            rectPass<kMax, T, 4>(rows.data(), h, out, len, taps);
          ASSERT_EQ(a, b) << "size " << sizeof(T) << " max " << kMax << " channels " << channels << " taps " << taps
                          << " h " << h << " n " << n;
        }
    }
}

TEST(MorphRows, RectangleMatchesSeparable) {
  rectMatchesSeparable<false, std::uint8_t>();
  rectMatchesSeparable<true, std::uint8_t>();
}

// A run of adjacent cells with other single cells: runPassFor against the
// loads of every cell.
template <bool kMax>
void runMatchesLoads() {
  std::uint32_t seed = 4242;
  for (int taps = 3; taps <= 17; ++taps)
    for (int count : {0, 1, 2, 4, 6, 16})
      for (int n : {1, 5, 16, 31, 32, 33, 47, 48, 63, 64, 65, 100, 257}) {
        auto fill = [&](std::vector<std::uint8_t>& v, int size) {
          v.resize(1 + size);
          for (auto& b : v) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
        };
        std::vector<std::uint8_t> run;
        fill(run, n + taps - 1);
        std::vector<std::vector<std::uint8_t>> other(count);
        std::vector<const std::uint8_t*> ptrs(count + 1), taps_(taps + count);
        for (int k = 0; k < taps; ++k) taps_[k] = run.data() + 1 + k;
        for (int c = 0; c < count; ++c) {
          fill(other[c], n);
          ptrs[c] = taps_[taps + c] = other[c].data() + 1;
        }
        std::vector<std::uint8_t> a(n + 1, 0xAB), b(n + 1, 0xAB);
        ASSERT_TRUE(runPassFor<kMax>(run.data() + 1, ptrs.data(), count, a.data() + 1, n, taps));
        columnPass<kMax>(taps_.data(), taps + count, b.data() + 1, n);
        ASSERT_EQ(a, b) << "max " << kMax << " taps " << taps << " count " << count << " n " << n;
      }
}

TEST(MorphRows, RunMatchesLoads) {
  runMatchesLoads<false>();
  runMatchesLoads<true>();
}

// Two neighbouring column extremes at once against a column pass for each,
// on the same rows: every height up to past the fixed kernels, rows at odd
// addresses.
template <bool kMax, class T>
void pairMatchesPasses() {
  std::uint32_t seed = 999;
  for (int h = 1; h <= 12; ++h)
    for (int n : {1, 7, 15, 16, 17, 31, 32, 33, 64, 65, 130}) {
      std::vector<std::vector<std::uint8_t>> raw(h + 1, std::vector<std::uint8_t>(1 + n * sizeof(T)));
      std::vector<const T*> rows(h + 1);
      for (int r = 0; r <= h; ++r) {
        for (auto& b : raw[r]) b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
        rows[r] = reinterpret_cast<const T*>(raw[r].data() + 1);
      }
      std::vector<std::uint8_t> a0(1 + n * sizeof(T), 0xAB), a1(a0), b0(a0), b1(a0);
      columnPair<kMax>(rows.data(), h, reinterpret_cast<T*>(a0.data() + 1), reinterpret_cast<T*>(a1.data() + 1), n);
      columnPass<kMax>(rows.data(), h, reinterpret_cast<T*>(b0.data() + 1), n);
      columnPass<kMax>(rows.data() + 1, h, reinterpret_cast<T*>(b1.data() + 1), n);
      ASSERT_EQ(a0, b0) << "size " << sizeof(T) << " max " << kMax << " h " << h << " n " << n;
      ASSERT_EQ(a1, b1) << "size " << sizeof(T) << " max " << kMax << " h " << h << " n " << n;
    }
}

TEST(MorphRows, PairMatchesPasses) {
  pairMatchesPasses<false, std::uint8_t>();
  pairMatchesPasses<true, std::uint8_t>();
  pairMatchesPasses<false, std::uint16_t>();
  pairMatchesPasses<true, std::int16_t>();
}

// Float values with many ties between zeros of both signs, infinities and
// the finite extremes, and NaN when withNaN is set.
float special(std::uint32_t& seed, bool withNaN) {
  static const float kValues[] = {0.0f, -0.0f, 1.0f, -1.0f, 2.0f, -2.0f, FLT_MAX, -FLT_MAX,
                                  std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN()};
  seed = seed * 1103515245u + 12345u;
  return kValues[(seed >> 16) % (withNaN ? 11 : 10)];
}

template <bool kMax>
void floatPairMatchesPasses() {
  std::uint32_t seed = 4242;
  for (int h = 2; h <= 8; ++h)
    for (int n : {1, 7, 8, 9, 15, 16, 17, 33, 64, 65}) {
      std::vector<std::vector<std::uint8_t>> raw(h + 1, std::vector<std::uint8_t>(4 + n * 4));
      std::vector<const float*> rows(h + 1);
      for (int r = 0; r <= h; ++r) {
        for (int i = 0; i < n; ++i) {
          const float v = special(seed, false);
          std::memcpy(raw[r].data() + 4 + 4 * i, &v, 4);
        }
        rows[r] = reinterpret_cast<const float*>(raw[r].data() + 4);
      }
      std::vector<float> a0(n), a1(n), b0(n), b1(n);
      columnPairNoNaN<kMax>(rows.data(), h, a0.data(), a1.data(), n);
      columnPass<kMax>(rows.data(), h, b0.data(), n);
      columnPass<kMax>(rows.data() + 1, h, b1.data(), n);
      ASSERT_EQ(std::memcmp(a0.data(), b0.data(), 4 * n), 0) << "max " << kMax << " h " << h << " n " << n;
      ASSERT_EQ(std::memcmp(a1.data(), b1.data(), 4 * n), 0) << "max " << kMax << " h " << h << " n " << n;
    }
}

TEST(MorphRows, FloatPairMatchesPassesWithoutNaN) {
  floatPairMatchesPasses<false>();
  floatPairMatchesPasses<true>();
}

// The one-sweep masked pass against the column pass it replaces, and the
// checked row pass against the loads form, with its NaN flag.
template <bool kMax, class T>
void fusedMatchesPasses() {
  std::uint32_t seed = 31337;
  for (int count = 9; count <= 15; ++count)
    for (int n : {1, 7, 8, 9, 16, 17, 31, 33, 65}) {
      std::vector<std::vector<T>> rows(count, std::vector<T>(n));
      std::vector<const T*> taps(count);
      for (int r = 0; r < count; ++r) {
        for (auto& v : rows[r]) {
          if constexpr (std::is_floating_point_v<T>)
            v = special(seed, true);
          else
            v = static_cast<T>((seed = seed * 1103515245u + 12345u) >> 20);
        }
        taps[r] = rows[r].data();
      }
      std::vector<T> a(n), b(n);
      maskedPass<kMax>(taps.data(), count, a.data(), n);
      columnPass<kMax>(taps.data(), count, b.data(), n);
      ASSERT_EQ(std::memcmp(a.data(), b.data(), sizeof(T) * n), 0) << "count " << count << " n " << n;
    }
}

TEST(MorphRows, FusedMaskedMatchesColumnPass) {
  fusedMatchesPasses<false, float>();
  fusedMatchesPasses<true, float>();
  fusedMatchesPasses<false, std::uint8_t>();
  fusedMatchesPasses<true, std::int16_t>();
}

template <bool kMax>
void checkedRowMatchesLoads() {
  std::uint32_t seed = 2718;
  for (int stride : {1, 3, 4})
    for (int taps = 1; taps <= 17; ++taps)
      for (int n : {1, 5, 8, 9, 16, 23, 40})
        for (bool withNaN : {false, true}) {
          std::vector<float> in(n + (taps - 1) * stride);
          for (auto& v : in) v = special(seed, withNaN);
          std::vector<float> a(n), b(n);
          const bool flag = rowPassChecked<kMax>(in.data(), a.data(), n, taps, stride);
          rowPassLoads<kMax>(in.data(), b.data(), n, taps, stride);
          ASSERT_EQ(std::memcmp(a.data(), b.data(), 4 * n), 0) << "taps " << taps << " n " << n;
          bool nan = false;
          for (float v : b) nan = nan || std::isnan(v);
          // A NaN output always raises the flag.
          if (nan) {
            ASSERT_TRUE(flag) << "taps " << taps << " n " << n;
          }
        }
}

TEST(MorphRows, CheckedRowMatchesLoads) {
  checkedRowMatchesLoads<false>();
  checkedRowMatchesLoads<true>();
  // Outputs without NaN and infinities of one sign leave the flag down.
  std::vector<float> in(40, 3.0f), out(36);
  in[7] = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(rowPassChecked<true>(in.data(), out.data(), 36, 5, 1));
  in[20] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(rowPassChecked<true>(in.data(), out.data(), 36, 5, 1));
}

// The 3 x 3 float window with its vertical extremes in registers against
// the staged form, NaN, infinities and signed zeros included, bit for bit.
template <bool kMax>
void windowMatchesStaged() {
  std::uint32_t seed = 1618;
  for (int stride : {1, 3, 4})
    for (int n : {1, 7, 8, 9, 12, 15, 16, 17, 24, 31, 33, 64, 100, 1030, 2051})
      for (bool withNaN : {false, true}) {
        std::vector<std::vector<float>> raw(3, std::vector<float>(n + 2 * stride + 1));
        const float* rows[3];
        for (int r = 0; r < 3; ++r) {
          for (auto& v : raw[r]) v = special(seed, withNaN);
          rows[r] = raw[r].data() + 1;
        }
        std::vector<float> a(n + 1), b(n + 1);
        window3x3<kMax>(rows, a.data() + 1, n, stride);
        window3x3Staged<kMax>(rows, b.data() + 1, n, stride);
        ASSERT_EQ(std::memcmp(a.data(), b.data(), 4 * (n + 1)), 0) << "stride " << stride << " n " << n;
      }
}

TEST(MorphRows, WindowMatchesStaged) {
  windowMatchesStaged<false>();
  windowMatchesStaged<true>();
}

}  // namespace
