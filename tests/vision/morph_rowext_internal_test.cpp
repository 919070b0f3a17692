// The clipped-window row minimum and maximum against a brute-force window
// scan: every window from 2 to 200 with anchors at both ends and inside,
// rows shorter and longer than the window, unsigned extremes; the centred
// three-pixel kernel against the general one.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/random.h"
#include "vision/morph/rowext.h"

namespace {

using ovk::vision::morph::ownFilterRow03;
using ovk::vision::morph::ownFilterRowVH;

// The window for x spans x - anchor to x - anchor + window - 1 and is clipped to the row, so cells
// outside it take no part and no border value is needed. An anchor inside the window keeps x
// itself in the range, which makes s[lo] a valid start. With {200, 10, 255}, window 3 and anchor
// 1, x = 0 sees cells 0 and 1 and the minimum is 10.
template <bool kMax, class T>
std::vector<T> brute(const std::vector<T>& s, int window, int anchor) {
  const int n = static_cast<int>(s.size());
  std::vector<T> d(n);
  for (int x = 0; x < n; ++x) {
    const int lo = x - anchor < 0 ? 0 : x - anchor;
    const int hi = x - anchor + window - 1 > n - 1 ? n - 1 : x - anchor + window - 1;
    T m = s[lo];
    for (int i = lo + 1; i <= hi; ++i) m = kMax ? (s[i] > m ? s[i] : m) : (s[i] < m ? s[i] : m);
    d[x] = m;
  }
  return d;
}

template <bool kMax, class T>
void sweepWindows() {
  uint64_t seed = 3;
  for (int len : {1, 2, 3, 4, 5, 10, 63, 64, 129, 300, 1000})
    for (int window : {2, 3, 4, 7, 62, 63, 64, 65, 100, 127, 200}) {
      const std::vector<double> v = ovktest::uniform<double>(static_cast<size_t>(len), 0, 65535, ++seed);
      std::vector<T> s(v.begin(), v.end());
      // Window 2 gives the anchors 0, 1, 1, 0, 1; the repeats are harmless.
      for (int anchor : {0, 1, window / 2, window - 2, window - 1}) {
        if (anchor < 0 || anchor >= window) continue;
        std::vector<T> d(len);
        ownFilterRowVH<kMax>(s.data(), d.data(), len, window, anchor);
        ASSERT_EQ(d, (brute<kMax, T>(s, window, anchor))) << "len " << len << " window " << window << " anchor " << anchor;
      }
      if (window == 3) {
        std::vector<T> d(len);
        ownFilterRow03<kMax>(s.data(), d.data(), len, 3, 1);
        ASSERT_EQ(d, (brute<kMax, T>(s, 3, 1))) << "03 len " << len;
      }
    }
}

TEST(MorphRowExtremes, ClippedWindowsMatchBruteForce) {
  sweepWindows<false, uint16_t>();
  sweepWindows<true, uint16_t>();
  sweepWindows<false, float>();
  sweepWindows<true, double>();
  // Two of the values are above 127, so a signed byte comparison would show: 200 would read as -56
  // and win the minimum over 10.
  const std::vector<uint8_t> s = {200, 10, 255};
  std::vector<uint8_t> d(3);
  ownFilterRow03<false>(s.data(), d.data(), 3, 3, 1);
  EXPECT_EQ(d, (std::vector<uint8_t>{10, 10, 10}));
  ownFilterRowVH<true>(s.data(), d.data(), 3, 3, 1);
  EXPECT_EQ(d, (std::vector<uint8_t>{200, 255, 255}));
}

}  // namespace
