// Fused 8u one-channel box means (direct window sums for narrow masks, running
// totals for wide ones) against the window sum and the scalar conversion they
// replace, on the same column sums: every mask width the direct path takes and
// wide ones up to the totals' limit, widths around the 32-pixel blocks and the
// 480-pixel tiles, odd output addresses,
// sums from zero to the largest a mask height allows, in every rounding mode.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <vector>

#include "common/random.h"
#include "image/box/box.h"

namespace {

namespace box = ovk::image::box;
using R = box::Runner<std::uint8_t, std::uint8_t, 1, 1, box::kNearest, std::int32_t>;

TEST(BoxInternal, FusedMeansMatchScalarConversion) {
  const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
  const int old = std::fegetround();
  std::uint64_t seed = 1;
  for (int mode : modes) {
    std::fesetround(mode);
    for (int mw : {2, 3, 4, 5, 7, 8, 9, 11, 13, 15, 16, 17, 31, 32, 100, 512})
      for (int mh : {1, 3, 31})
        for (int w : {1, 7, 8, 31, 32, 33, 95, 200, 479, 480, 481, 1000}) {
          const int top = 255 * mh;
          const float r = 1.0f / static_cast<float>(mw * mh);
          // Random sums, then runs of the extremes so whole windows sit at 0
          // and at the largest sum.
          std::vector<std::int32_t> a = ovktest::uniform<std::int32_t>(w + mw, 0, top, seed++);
          for (int j = 0; j < w + mw; ++j)
            if ((j / 40) % 3 == 1) a[j] = top;
            else if ((j / 40) % 3 == 2 && j % 80 < 60) a[j] = 0;
          for (int off : {0, 1, 3}) {
            std::vector<std::uint8_t> out(w + 8, 0xA5);
            const int done = mw <= R::kFusedMax ? R::fusedMeans8u(a.data(), out.data() + off, w, mw, r)
                                                : R::prefixMeans8u(a.data(), out.data() + off, w, mw, r);
            ASSERT_TRUE(done <= w && (w < 64 || done > 0 || (mw > R::kFusedMax && !R::totalsRun())));
            for (int x = 0; x < done; ++x) {
              std::int32_t s = 0;
              for (int k = 0; k < mw; ++k) s += a[x + k];
              ASSERT_EQ(out[off + x], (box::convert<std::uint8_t, std::uint8_t, box::kNearest, std::int32_t>(s, r)))
                  << "mode " << mode << " mw " << mw << " mh " << mh << " w " << w << " x " << x;
            }
            for (int x = done; x < w; ++x) ASSERT_EQ(out[off + x], 0xA5);
          }
        }
  }
  std::fesetround(old);
}

// The four-element running totals against the per-channel window sums.
TEST(BoxInternal, FourElementMeansMatchScalarConversion) {
  using R4 = box::Runner<std::uint8_t, std::uint8_t, 4, 4, box::kNearest, std::int32_t>;
  const int old = std::fegetround();
  std::uint64_t seed = 100;
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD}) {
    std::fesetround(mode);
    for (int mw : {2, 3, 4, 11, 31, 128})
      for (int mh : {1, 11})
        for (int w : {1, 2, 3, 119, 120, 121, 250}) {
          const int top = 255 * mh, n = 4 * (w + mw);
          const float r = 1.0f / static_cast<float>(mw * mh);
          std::vector<std::int32_t> a = ovktest::uniform<std::int32_t>(n, 0, top, seed++);
          for (int j = 0; j < n; ++j)
            if ((j / 64) % 3 == 1) a[j] = top;
          std::vector<std::uint8_t> out(4 * w + 8, 0xA5);
          const int done = R4::prefixMeans8u(a.data(), out.data() + 1, w, mw, r);
          ASSERT_TRUE(done <= 4 * w && done % 4 == 0 && (w < 2 || done > 0 || !R4::totalsRun()));
          for (int i = 0; i < done; ++i) {
            std::int32_t s = 0;
            for (int k = 0; k < mw; ++k) s += a[i + 4 * k];
            ASSERT_EQ(out[1 + i], (box::convert<std::uint8_t, std::uint8_t, box::kNearest, std::int32_t>(s, r)))
                << "mode " << mode << " mw " << mw << " w " << w << " i " << i;
          }
          for (int i = done; i < 4 * w; ++i) ASSERT_EQ(out[1 + i], 0xA5);
        }
  }
  std::fesetround(old);
}

}  // namespace
