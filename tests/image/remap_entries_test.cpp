// Remap entry sequence on all twenty entries: the checks in their order
// with nothing written, the warning for a region starting outside the image,
// clipping of a region reaching past it, lowering of the kind by the size of
// the whole source image (not the region), smooth-edge codes, alpha kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "image/remap_fns.h"
#include "ovki.h"

namespace {

// Coordinate type of the map for pixels of type T, so steps of map rows are counted in
// sizeof(M<T>) and not in sizeof(T).
template <class T>
using M = ovktest::Map<T>;
template <class T>
using Entries = ovktest::Fns<T>;

// Elements per pixel, indexed by layout. Layouts 2 and 3 both have four, but layout 3 leaves the
// fourth element of each destination pixel unwritten, which the last block of checkEntries relies
// on.
constexpr int kElems[4] = {1, 3, 4, 4};

// A source image of w x h pixels, values varying in both directions, and a
// destination row of n pixels at map points (xs, ys).
template <class T>
struct Case {
  int layout, w, h;
  std::vector<T> src;
  std::vector<M<T>> xs, ys;
  // src has room for four elements per pixel whatever the layout; run() packs rows at w * ch()
  // elements, so part of it stays unread for smaller pixels. One generator feeds the pixels first
  // and then x and y in turn, so a seed fixes the whole case. Map points run from 0 to 0.999 * (w
  // - 1): w = 5 gives at most 3.996, and w = 1 gives only 0.
  Case(int layout_, int w_, int h_, int n, uint32_t seed) : layout(layout_), w(w_), h(h_), src(size_t(w_) * h_ * 4) {
    std::mt19937 g(seed);
    for (size_t i = 0; i < src.size(); ++i) src[i] = T(g() % 200 + 3);
    for (int i = 0; i < n; ++i) {
      xs.push_back(M<T>((g() % 1000) * 0.001 * (w - 1)));
      ys.push_back(M<T>((g() % 1000) * 0.001 * (h - 1)));
    }
  }
  int ch() const { return kElems[layout]; }
  // Takes the point count from xs, so ys must be as long. The source step comes from w while size
  // is passed on as given, so callers pass the case's own dimensions. The destination is refilled
  // with 77 on each call, which makes unwritten elements recognisable.
  StatusCode run(std::vector<T>& dst, ImageSize size, ImageRect roi, int interp) const {
    const int n = int(xs.size());
    dst.assign(size_t(n) * 4, T(77));
    return Entries<T>::f[layout](src.data(), size, w * ch() * int(sizeof(T)), roi, xs.data(), n * int(sizeof(M<T>)),
                                 ys.data(), n * int(sizeof(M<T>)), dst.data(), n * ch() * int(sizeof(T)), {n, 1},
                                 interp);
  }
  // The status check is non-fatal, so a failed call still returns its row and the comparison in
  // the caller goes ahead.
  std::vector<T> out(ImageSize size, ImageRect roi, int interp) const {
    std::vector<T> d;
    EXPECT_EQ(StatusOk, run(d, size, roi, interp));
    return d;
  }
};

template <class T>
void checkEntries() {
  for (int layout = 0; layout < 4; ++layout) {
    SCOPED_TRACE(layout);
    // Checks in order, each writing nothing.
    {
      const Case<T> c(layout, 10, 10, 4, 1);
      const int ch = c.ch();
      const int es = int(sizeof(T)), ms = int(sizeof(M<T>));
      const ImageSize s{10, 10}, d{4, 1};
      const ImageRect roi{0, 0, 10, 10};
      struct E {
        bool nSrc, nX, nY, nDst;
        ImageSize s;
        int srcStep;
        ImageRect roi;
        int xStep, yStep, dstStep;
        ImageSize d;
        int interp;
        StatusCode want;
      };
      // Steps are in bytes for tightly packed rows: three uint16_t channels give ss = 60 and ds =
      // 24.
      const int ss = 10 * ch * es, ds = 4 * ch * es, xm = 4 * ms;
      // Some rows break two rules at once to pin the order: a null map with a 0 x 0 size and kind
      // 3 must report the pointer, a 10 x 0 size with kind 3 the size, and kind 0 with a zero
      // source step the kind.
      const E cases[] = {
          {true, false, false, false, s, ss, roi, xm, xm, ds, d, InterpLinear, StatusNullPointer},
          {false, true, false, false, s, ss, roi, 0, xm, ds, d, InterpLinear, StatusNullPointer},
          {false, false, true, false, {0, 0}, ss, roi, xm, xm, ds, d, 3, StatusNullPointer},
          {false, false, false, true, s, 0, roi, xm, xm, ds, d, InterpLinear, StatusNullPointer},
          {false, false, false, false, {10, 0}, ss, roi, xm, xm, ds, d, 3, StatusBadSize},
          {false, false, false, false, s, ss, {-1, 0, 10, 10}, xm, xm, ds, d, InterpLinear, StatusBadSize},
          {false, false, false, false, s, ss, {0, -1, 10, 10}, xm, xm, ds, d, InterpLinear, StatusBadSize},
          {false, false, false, false, s, ss, {0, 0, 10, 0}, xm, xm, ds, d, InterpLinear, StatusBadSize},
          {false, false, false, false, s, ss, roi, xm, xm, ds, {0, 1}, InterpLinear, StatusBadSize},
          {false, false, false, false, s, 0, roi, xm, xm, ds, d, 0, StatusBadInterpolation},
          {false, false, false, false, s, ss, roi, xm, xm, ds, d, 5, StatusBadInterpolation},
          {false, false, false, false, s, ss, roi, xm, xm, ds, d, 8, StatusBadInterpolation},
          {false, false, false, false, s, ss, roi, xm, xm, ds, d, 32, StatusBadInterpolation},
          {false, false, false, false, s, ss, roi, xm, xm, ds, d, int(0x80000003u), StatusBadInterpolation},
          {false, false, false, false, s, 0, roi, xm, xm, ds, d, InterpLinear, StatusBadStep},
          {false, false, false, false, s, ss, roi, 0, xm, ds, d, InterpLinear, StatusBadStep},
          {false, false, false, false, s, ss, roi, xm, -1, ds, d, InterpLinear, StatusBadStep},
          {false, false, false, false, s, ss, roi, xm, xm, 0, d, InterpLinear, StatusBadStep},
          {false, false, false, false, s, ss, {10, 0, 5, 5}, xm, xm, ds, d, InterpLinear, StatusSourceOutsideImage},
          {false, false, false, false, s, ss, {0, 10, 5, 5}, xm, xm, ds, d, InterpNearest, StatusSourceOutsideImage},
      };
      for (const E& e : cases) {
        // Sixteen elements hold four pixels of the widest layout, so the scan below also covers
        // the space beyond a narrower row.
        std::vector<T> dst(16, T(77));
        EXPECT_EQ(e.want, Entries<T>::f[layout](e.nSrc ? nullptr : c.src.data(), e.s, e.srcStep, e.roi,
                                                e.nX ? nullptr : c.xs.data(), e.xStep, e.nY ? nullptr : c.ys.data(),
                                                e.yStep, e.nDst ? nullptr : dst.data(), e.dstStep, e.d, e.interp));
        for (T v : dst) EXPECT_EQ(T(77), v);
      }
      std::vector<T> o;
      // The top bit is accepted together with 1, while the table rejects it together with 3: it
      // does not excuse a bad kind.
      EXPECT_EQ(StatusOk, c.run(o, s, roi, int(0x80000001u)));
    }
    // Lowering by the size of the whole source image.
    {
      // Only the width is small here, so the narrower side alone must bring about the lowering.
      // Both calls share the same points, so equal rows mean equal sampling.
      const Case<T> c5(layout, 5, 100, 40, 2);
      const ImageRect r5{0, 0, 5, 100};
      EXPECT_EQ(c5.out({5, 100}, r5, InterpLanczos), c5.out({5, 100}, r5, InterpCubic));
      const Case<T> c3(layout, 3, 100, 40, 3);
      const ImageRect r3{0, 0, 3, 100};
      EXPECT_EQ(c3.out({3, 100}, r3, InterpCubic), c3.out({3, 100}, r3, InterpLinear));
      EXPECT_EQ(c3.out({3, 100}, r3, InterpCubicParam), c3.out({3, 100}, r3, InterpLinear));
      // Every x is 0 here but y keeps its fractions, so linear sampling would still blend rows if
      // it were not lowered to nearest.
      const Case<T> c1(layout, 1, 100, 40, 4);
      const ImageRect r1{0, 0, 1, 100};
      for (int k : {InterpLinear, InterpCubic, InterpCubicParam, InterpLanczos})
        EXPECT_EQ(c1.out({1, 100}, r1, k | InterpSmoothEdge), c1.out({1, 100}, r1, InterpNearest | InterpSmoothEdge));
      // Lanczos drops straight to linear here, past cubic.
      const Case<T> c2(layout, 2, 2, 40, 5);
      EXPECT_EQ(c2.out({2, 2}, {0, 0, 2, 2}, InterpLanczos), c2.out({2, 2}, {0, 0, 2, 2}, InterpLinear));
      // A small region inside a large image keeps Lanczos.
      Case<T> big(layout, 40, 40, 40, 6);
      // Squeezes points from 0..38.961 into 10..13.996, inside the 5 x 5 region that starts at 10;
      // 19.5 becomes 12.
      for (auto& v : big.xs) v = M<T>(10 + 4 * (double(v) / 39));
      for (auto& v : big.ys) v = M<T>(10 + 4 * (double(v) / 39));
      const ImageRect small{10, 10, 5, 5};
      // Were the region's size of 5 used for the lowering, both rows would be cubic and equal, as
      // in the 5-wide case above.
      EXPECT_NE(big.out({40, 40}, small, InterpLanczos), big.out({40, 40}, small, InterpCubic));
    }
    // A 100 x 100 region at (10, 10) of a 50 x 50 image: points left of or
    // above column/row 10 keep the destination, points inside are sampled.
    {
      Case<T> c(layout, 50, 50, 4, 7);
      // Whole coordinates make the nearest pixel unambiguous. Point 0 lies left of the region,
      // point 1 above it, point 2 on the last pixel of the image and point 3 well inside.
      c.xs = {M<T>(5), M<T>(20), M<T>(49), M<T>(20)};
      c.ys = {M<T>(20), M<T>(5), M<T>(49), M<T>(20)};
      const auto d = c.out({50, 50}, {10, 10, 100, 100}, InterpNearest);
      const int ch = c.ch();
      const int keep = layout == 3 ? 3 : ch;
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < ch; ++k) {
          const int sx = int(c.xs[i]), sy = int(c.ys[i]);
          // Map points count from the image origin, not from the region's corner: point 3 reads
          // pixel 20 * 50 + 20 = 1020, which starts at element 3060 with three channels.
          const T want = (i < 2 || k >= keep) ? T(77) : c.src[(size_t(sy) * 50 + sx) * ch + k];
          EXPECT_EQ(want, d[size_t(i) * ch + k]) << i << " " << k;
        }
    }
  }
}

// Five element types times the four layouts give the twenty entries.
TEST(RemapEntries, EveryEntryFollowsTheSequence) {
  checkEntries<uint8_t>();
  checkEntries<uint16_t>();
  checkEntries<int16_t>();
  checkEntries<float>();
  checkEntries<double>();
}

}  // namespace
