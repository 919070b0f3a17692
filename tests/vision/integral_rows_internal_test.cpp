// The 16-bit-lane form of the 8u plain integral row against the chained
// form on the same rows: widths 1 to 70, sources at odd offsets, carries
// near the 32-bit wrap, 32s and 32f outputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "vision/integral/integral.h"

namespace {

using namespace ovk::vision::integral;

template <class D>
void wordsMatchChained() {
  std::uint32_t seed = 4242;
  auto rnd = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int w = 1; w <= 70; ++w)
    for (std::uint32_t start : {0u, 1000u, 0xFFFFFF00u})
      for (int off : {0, 1, 3}) {
        std::vector<std::uint8_t> src(off + w);
        for (auto& v : src) v = static_cast<std::uint8_t>(rnd());
        std::vector<D> above(w), a(w + 1, D(7)), b(w + 1, D(7));
        for (auto& v : above) v = static_cast<D>(std::is_same_v<D, float> ? rnd() % 100000 : rnd() * 65599u);
        std::uint32_t runA = std::is_same_v<D, float> ? start % 5000 : start, runB = runA, qa = 0, qb = 0;
        const std::int32_t xa = rowPlain8uVec<D, D, false, std::uint32_t, true>(
            src.data() + off, above.data(), a.data(), nullptr, nullptr, w, runA, qa);
        const std::int32_t xb = rowPlain8uVec<D, D, false, std::uint32_t, false>(
            src.data() + off, above.data(), b.data(), nullptr, nullptr, w, runB, qb);
        ASSERT_EQ(xa, xb);
        ASSERT_EQ(runA, runB) << w;
        ASSERT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(D))) << w << " " << start << " " << off;
      }
}

// The word form with its 32-pixel passes (where the build has 512-bit
// vectors) against the 16-pixel passes alone: long rows of random and
// all-255 bytes, so that every 16-bit prefix lane reaches its largest value.
template <class D>
void widePassesMatchNarrow() {
  std::uint32_t seed = 99;
  auto rnd = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int w : {31, 32, 33, 64, 95, 1920, 1937})
    for (int fill : {-1, 255})
      for (int off : {0, 5}) {
        std::vector<std::uint8_t> src(off + w);
        for (auto& v : src) v = static_cast<std::uint8_t>(fill < 0 ? rnd() : fill);
        std::vector<D> above(w), a(w + 1, D(7)), b(w + 1, D(7));
        for (auto& v : above) v = static_cast<D>(std::is_same_v<D, float> ? rnd() % 100000 : rnd() * 65599u);
        std::uint32_t runA = std::is_same_v<D, float> ? 77 : 0xFFFFF000u, runB = runA, qa = 0, qb = 0;
        const std::int32_t xa = rowPlain8uVec<D, D, false, std::uint32_t, true, true>(
            src.data() + off, above.data(), a.data(), nullptr, nullptr, w, runA, qa);
        const std::int32_t xb = rowPlain8uVec<D, D, false, std::uint32_t, true, false>(
            src.data() + off, above.data(), b.data(), nullptr, nullptr, w, runB, qb);
        ASSERT_EQ(xa, xb);
        ASSERT_EQ(runA, runB) << w;
        ASSERT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(D))) << w << " " << fill << " " << off;
      }
}

TEST(IntegralRows, WordsMatchChained) {
  wordsMatchChained<std::int32_t>();
  wordsMatchChained<float>();
}

TEST(IntegralRows, WidePassesMatchNarrow) {
  widePassesMatchNarrow<std::int32_t>();
  widePassesMatchNarrow<float>();
}

}  // namespace
