// The shifted-vector row pass of erosion and dilation against the form that
// loads every tap: same inputs, row lengths 1 to 70, every tap count and
// channel stride it takes, inputs at odd byte offsets, integer types.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

}  // namespace
