// Distance transforms and feature detectors with every spec and work buffer
// at exactly its queried size (see exact_buffers.h): regions of one pixel,
// one row, one column and small blocks, windows and masks larger than the
// region, every border kind with the in-memory sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "exact_buffers.h"
#include "ovkcv.h"

namespace {

using namespace ovktest::exact;

// Sources with zero pixels here and there (and, for some seeds, none).
Image<std::uint8_t> sparse(ImageSize r, std::uint64_t seed, int margin = 16) {
  Image<std::uint8_t> img(r.width, r.height, 1, margin, 0, 255, seed);
  // Values 0..39 all become 0 and 40..255 stay as drawn, so zeros turn up far more often than a
  // plain draw from 0..255 would give.
  for (auto& v : img.px) v = v < 40 ? 0 : v;
  return img;
}

// ---------------------------------------------------------------- distance

// Long lines past the widths where coordinates or counters change size.
std::vector<ImageSize> withLongLines() {
  // The added lengths straddle 65533, where the size formula checked further down for Canny moves
  // from 5 to 9 bytes per cell: 65532 is the last short length and 65533 the first long one. Both
  // directions are listed because either side alone triggers the change, and 65533x2 adds a long
  // region with more than one row.
  std::vector<ImageSize> v = shapes();
  for (ImageSize r : {ImageSize{65532, 1}, ImageSize{65533, 1}, ImageSize{1, 65533}, ImageSize{65536, 1},
                      ImageSize{1, 65536}, ImageSize{65533, 2}})
    v.push_back(r);
  return v;
}

// Seeds 1 and 2 give random images with scattered zeros, seed 3 an image of ones with no zero to
// measure from, and seed 4 the same image with one zero in the middle.
TEST(WorkBufferExact, DistanceTransforms) {
  for (ImageSize r : withLongLines())
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
      Image<std::uint8_t> src = sparse(r, seed, 0);
      // No zero pixel at all, or a single one in the middle.
      if (seed >= 3)
        for (auto& v : src.px) v = 1;
      // The index takes rows as packed r.width apart, which goes with the zero margin asked for
      // above. A 5x3 region gives 1 * 5 + 2 = 7, which is row 1, column 2; a single pixel gives
      // index 0.
      if (seed == 4) src.p()[static_cast<std::size_t>(r.height / 2) * r.width + r.width / 2] = 0;
      Image<float> dst(r.width, r.height, 1, 0);
      // The pattern used throughout: the callable queries a size, draws a block of just that many
      // bytes from the arena and runs the function on it. A nonzero status from the query returns
      // at once, so the function does not run with a size that was not set.
      expectFits("TrueDistance " + sz(r) + " seed " + std::to_string(seed), [&](Arena& a) -> StatusCode {
        int bs = 0;
        if (StatusCode s = ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R(r, &bs)) return s;
        return ovkiTrueDistanceTransform_8u32f_C1R(src.p(), src.step(), dst.p(), dst.step(), r, a(bs));
      });
      // The size query below takes the region but not the radius, so one size has to be enough for
      // every radius, including 0 and a radius of 40 that exceeds the small regions.
      for (float radius : {0.f, 1.f, 5.f, 40.f})
        expectFits("FastMarching " + sz(r) + " radius " + std::to_string(radius) + " seed " + std::to_string(seed),
                   [&](Arena& a) -> StatusCode {
                     int bs = 0;
                     if (StatusCode s = ovkiFastMarchingGetBufferSize_8u32f_C1R(r, &bs)) return s;
                     return ovkiFastMarching_8u32f_C1R(src.p(), src.step(), dst.p(), dst.step(), r, radius, a(bs));
                   });
    }
}

// ---------------------------------------------------------------- Canny

TEST(WorkBufferExact, Canny) {
  for (ImageSize r : withLongLines())
    for (int flat : {0, 1}) {
    // Each gradient plane has its own seed, so dx and dy are not copies of one another and the
    // gradient direction varies from pixel to pixel.
    Image<std::int16_t> dx(r.width, r.height, 1, 0, -300, 300, 5), dy(r.width, r.height, 1, 0, -300, 300, 6);
    Image<float> fx(r.width, r.height, 1, 0, -300.f, 300.f, 7), fy(r.width, r.height, 1, 0, -300.f, 300.f, 8);
    if (flat) {
      // One gradient everywhere: every pixel a maximum and an edge, so the
      // edge stack takes every pixel of the region.
      for (auto& v : dx.px) v = 100;
      // With dy at 0 the magnitude is 100 under both L1 and L2. That lies above the high threshold
      // 50 and below 200, so the rounds with hi at 50 are the ones that fill the edge stack.
      for (auto& v : dy.px) v = 0;
      for (auto& v : fx.px) v = 100.f;
      for (auto& v : fy.px) v = 0.f;
    }
    Image<std::uint8_t> edges(r.width, r.height, 1, 0);
    // The four threshold pairs keep lo <= hi and include the equal pair 50 and 50, where no band
    // of weak pixels is left between them.
    for (float lo : {0.f, 50.f})
      for (float hi : {50.f, 200.f}) {
        const std::string what =
            "Canny " + sz(r) + (flat ? " flat " : " ") + std::to_string(lo) + " " + std::to_string(hi);
        expectFits(what, [&](Arena& a) -> StatusCode {
          int bs = 0;
          if (StatusCode s = ovkiCannyGetSize(r, &bs)) return s;
          // One block serves both calls, as the query has no data type argument: the size must
          // cover 16-bit and float gradients alike. The float call also starts on whatever the
          // 16-bit call left in the buffer, so it cannot count on cleared memory.
          std::uint8_t* buf = a(bs);
          if (StatusCode s = ovkiCanny_16s8u_C1R(dx.p(), dx.step(), dy.p(), dy.step(), edges.p(), edges.step(), r, lo,
                                                 hi, buf))
            return s;
          return ovkiCanny_32f8u_C1R(fx.p(), fx.step(), fy.p(), fy.step(), edges.p(), edges.step(), r, lo, hi, buf);
        });
        for (NormKind n : {NormL1, NormL2})
          expectFits(what + " _L norm " + std::to_string(n), [&](Arena& a) -> StatusCode {
            // The _L functions report a 64-bit size, hence the wider variable. Their query takes
            // no norm, so the same size has to hold for L1 and for L2.
            std::int64_t bs = 0;
            if (StatusCode s = ovkiCannyGetSize_L(dx.roiL(), &bs)) return s;
            std::uint8_t* buf = a(bs);
            if (StatusCode s = ovkiCanny_16s8u_C1R_L(dx.p(), dx.step(), dy.p(), dy.step(), edges.p(), edges.step(),
                                                     dx.roiL(), lo, hi, n, buf))
              return s;
            return ovkiCanny_32f8u_C1R_L(fx.p(), fx.step(), fy.p(), fy.step(), edges.p(), edges.step(), dx.roiL(), lo,
                                         hi, n, buf);
          });
      }
    // The limit is 131071 pixels, so the long lines still pass: 65533 * 2 = 131066. The cast makes
    // the product 64-bit before it can overflow int. The flat round stops here because the cases
    // below build their own source and do not read the gradient planes.
    if (r.width * std::int64_t(r.height) > 65536 * 2 - 1 || flat) continue;
    struct K {
      DerivativeKernel k;
      MaskSizeCode m;
    };
    // Sobel comes with both masks and Scharr with 3x3 only. A new entry must be a pair that both
    // the size query and the function accept, since any error status reaches expectFits.
    for (K k : {K{DerivSobel, Mask3x3}, K{DerivSobel, Mask5x5}, K{DerivScharr, Mask3x3}})
      for (BorderType b : borderWords({BorderReplicate, BorderConstant}, r))
        for (NormKind n : {NormL1, NormL2}) {
          Image<std::uint8_t> src(r.width, r.height, 1);
          const std::string what = "CannyBorder " + sz(r) + " kernel " + std::to_string(k.k) + "/" +
                                   std::to_string(k.m) + " border " + std::to_string(b) + " norm " +
                                   std::to_string(n);
          // The query depends on kernel, mask and source type but not on border or norm, so one
          // size covers all of those. The 9 is the border value, which matters for the constant
          // border.
          expectFits(what, [&](Arena& a) -> StatusCode {
            int bs = 0;
            if (StatusCode s = ovkiCannyBorderGetSize(r, k.k, k.m, Type8u, &bs)) return s;
            return ovkiCannyBorder_8u_C1R(src.p(), src.step(), edges.p(), edges.step(), r, k.k, k.m, b, 9, 20.f,
                                          100.f, n, a(bs));
          });
        }
  }
}

// The documented sizes of the Canny, distance and peak-search buffers.
TEST(WorkBufferExact, FeatureQueriesAreTheDocumentedSizes) {
  // These are equality checks, so a buffer that grows fails here just as one that shrinks does. A
  // deliberate change of a work buffer layout has to change the formula here too.
  for (ImageSize r : withLongLines()) {
    const std::int64_t w = r.width, h = r.height;
    // Both sides must stay below 65533 for the 5-byte cell; one long side is enough to make every
    // cell 9 bytes.
    const std::int64_t cell = (w < 65533 && h < 65533) ? 5 : 9;
    int bs = 0;
    ASSERT_EQ(ovkiCannyGetSize(r, &bs), StatusOk);
    // For one pixel this is 16 + 160 + 3 * 3 * 5 = 221 bytes. For 65533x1 it is 1048528 + 160 +
    // 65535 * 3 * 9 = 2818133. The 64-bit w and h keep the arithmetic wide.
    EXPECT_EQ(bs, 16 * w + 160 + (w + 2) * (h + 2) * cell) << "Canny " << sz(r);
    const std::int64_t m = std::max(w, h);
    ASSERT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R(r, &bs), StatusOk);
    // The longer side is rounded up to a multiple of 4, then the height counts once more by
    // itself, so a region and its transpose differ in size. A 5x3 region gives 52 * 8 + 28 * 3 +
    // 84 = 584.
    EXPECT_EQ(bs, 52 * ((m + 3) / 4 * 4) + 28 * h + 84) << "TrueDistance " << sz(r);
    ASSERT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R(r, &bs), StatusOk);
    // Only the width is rounded, up to a multiple of 32. One pixel gives (32 + 5) * 4 + 40 = 188,
    // and a width of 33 already counts as 64.
    EXPECT_EQ(bs, ((w + 31) / 32 * 32 + 5) * (h + 3) + 40) << "FastMarching " << sz(r);
    ASSERT_EQ(ovkiFindPeaks3x3GetBufferSize_32s_C1R(r.width, &bs), StatusOk);
    // The integer division rounds 32 * (w + 1) to the next multiple of 128 strictly above it, so
    // an exact multiple gains a whole block: width 2 gives 128 + 32 = 160, width 3 gives 256 + 32
    // = 288. Height plays no part.
    EXPECT_EQ(bs, (32 * w + 160) / 128 * 128 + 32) << "FindPeaks " << sz(r);
    ASSERT_EQ(ovkiFindPeaks3x3GetBufferSize_32f_C1R(r.width, &bs), StatusOk);
    EXPECT_EQ(bs, (32 * w + 160) / 128 * 128 + 32) << "FindPeaks " << sz(r);
  }
}

// ---------------------------------------------------------------- structure tensor

struct Deriv {
  // Kernel and mask travel as a pair because not every combination is tested: 5x5 goes with Sobel
  // alone.
  DerivativeKernel k;
  MaskSizeCode m;
};
const Deriv kDerivs[] = {{DerivSobel, Mask3x3}, {DerivSobel, Mask5x5}, {DerivScharr, Mask3x3}, {DerivCentral, Mask3x3}};

// The windows include even widths and one of 41, wider than a small region, so the window sums
// have to work mostly from border pixels there.
TEST(WorkBufferExact, HarrisAndLineSuppression) {
  for (ImageSize r : shapes())
    for (Deriv d : kDerivs)
      for (int wnd : {1, 2, 3, 8, 41})
        for (BorderType b : borderWords({BorderReplicate, BorderMirror, BorderConstant}, r)) {
          // In-memory sides read the derivative reach and the window beyond.
          Image<std::uint8_t> s8(r.width, r.height, 1, wnd + 3);
          Image<float> s32(r.width, r.height, 1, wnd + 3, 0.f, 255.f);
          Image<float> dst(r.width, r.height, 1, 0);
          const std::string what = sz(r) + " kernel " + std::to_string(d.k) + "/" + std::to_string(d.m) +
                                   " window " + std::to_string(wnd) + " border " + std::to_string(b);
          // The query receives the mask but not the kernel or the border, so Sobel, Scharr and
          // central differences with a 3x3 mask must all fit in the same size.
          expectFits("Harris_8u32f " + what, [&](Arena& a) -> StatusCode {
            int bs = 0;
            if (StatusCode s = ovkiHarrisCornerGetBufferSize(r, d.m, wnd, Type8u, 1, &bs)) return s;
            return ovkiHarrisCorner_8u32f_C1R(s8.p(), s8.step(), dst.p(), dst.step(), r, d.k, d.m, wnd, 0.04f, 1.f, b,
                                              9, a(bs));
          });
          expectFits("Harris_32f " + what, [&](Arena& a) -> StatusCode {
            int bs = 0;
            if (StatusCode s = ovkiHarrisCornerGetBufferSize(r, d.m, wnd, Type32f, 1, &bs)) return s;
            return ovkiHarrisCorner_32f_C1R(s32.p(), s32.step(), dst.p(), dst.step(), r, d.k, d.m, wnd, 0.04f, 1.f, b,
                                            9.f, a(bs));
          });
          // The low four bits hold the border kind and the bits above them the in-memory sides, so
          // the mask catches mirror words with side bits too. Mirror is left out of line
          // suppression only; the Harris calls above have already run. Code added below this line
          // would be skipped for mirror as well.
          if ((b & 0xF) == BorderMirror) continue;
          Image<std::uint8_t> feat(r.width, r.height, 1, 0), out(r.width, r.height, 1, 0);
          expectFits("LineSuppression " + what, [&](Arena& a) -> StatusCode {
            int bs = 0;
            if (StatusCode s = ovkiLineSuppressionGetBufferSize(r, d.m, wnd, Type8u, 1, &bs)) return s;
            return ovkiLineSuppression_8u_C1R(s8.p(), s8.step(), feat.p(), feat.step(), out.p(), out.step(), r, d.k,
                                              d.m, wnd, 0.5f, b, 9, a(bs));
          });
        }
}

// One eigenvalue operation of one source type: its size query, its plain
// form (border word -1 here) and its Border form.
template <class S, class Q, class P, class B>
void eigen(const char* name, Q query, P plain, B bordered) {
  // S is given by the caller while the three function types are deduced, so one body serves both
  // eigenvalue operations. The query, plain and bordered functions passed in must belong to the
  // same operation and source type.
  struct K {
    EigenKernelType k;
    int ap;
  };
  for (ImageSize r : shapes())
    for (K k : {K{EigenKernelSobel, 3}, K{EigenKernelSobel, 5}, K{EigenKernelScharr, 3}, K{EigenKernelSobelNeg, 3},
                K{EigenKernelSobelNeg, 5}})
      for (int wnd : {3, 5}) {
        Image<S> src(r.width, r.height, 1, 16, S(0), S(255));
        // Six floats per pixel hold two eigenvalues and two 2-component eigenvectors. The
        // minimum-eigenvalue functions write one float per pixel and simply use the start of each
        // of these wider rows.
        Image<float> dst(r.width * 6, r.height, 1, 0);
        std::vector<BorderType> words = borderWords({BorderReplicate, BorderMirror, BorderConstant}, r);
        // The word -1 marks the plain form, which takes no border argument. The sign tests below
        // depend on real border words not being negative.
        words.push_back(BorderType(-1));
        for (BorderType b : words) {
          const std::string what = std::string(name) + " " + sz(r) + " kernel " + std::to_string(k.k) + " aperture " +
                                   std::to_string(k.ap) + " window " + std::to_string(wnd) +
                                   (b < 0 ? " plain" : " border " + std::to_string(b));
          expectFits(what, [&](Arena& a) -> StatusCode {
            int bs = 0;
            // The query knows neither the kernel type nor the border, so the plain and bordered
            // calls are held to the same size, and so are all kernels of one aperture.
            if (StatusCode s = query(r, k.ap, wnd, &bs)) return s;
            if (b < 0) return plain(src.p(), src.step(), dst.p(), dst.step(), r, k.k, k.ap, wnd, a(bs));
            return bordered(src.p(), src.step(), dst.p(), dst.step(), r, k.k, k.ap, wnd, b, S(9), a(bs));
          });
        }
      }
}

TEST(WorkBufferExact, Eigen) {
  eigen<std::uint8_t>("MinEigenVal_8u32f", ovkiMinEigenValGetBufferSize_8u32f_C1R, ovkiMinEigenVal_8u32f_C1R,
                      ovkiMinEigenValBorder_8u32f_C1R);
  eigen<float>("MinEigenVal_32f", ovkiMinEigenValGetBufferSize_32f_C1R, ovkiMinEigenVal_32f_C1R,
               ovkiMinEigenValBorder_32f_C1R);
  eigen<std::uint8_t>("EigenValsVecs_8u32f", ovkiEigenValsVecsGetBufferSize_8u32f_C1R, ovkiEigenValsVecs_8u32f_C1R,
                      ovkiEigenValsVecsBorder_8u32f_C1R);
  eigen<float>("EigenValsVecs_32f", ovkiEigenValsVecsGetBufferSize_32f_C1R, ovkiEigenValsVecs_32f_C1R,
               ovkiEigenValsVecsBorder_32f_C1R);
}

// ---------------------------------------------------------------- FAST

TEST(WorkBufferExact, FastN) {
  struct C {
    int radius, count;
  };
  // The spec is built for this whole image, while each call handles a region r placed at an offset
  // in it. With no margin around the source, circle points beyond its edges have no stored pixels
  // to come from.
  const ImageSize srcSize{48, 40};
  Image<std::uint8_t> src(srcSize.width, srcSize.height, 1, 0);
  // Each circle runs with the smallest arc longer than half of it and with the full circle: 16
  // points give N = 9 and N = 16. The offsets cover the image corner, a start outside the image, a
  // start two columns before the right edge and the first pixel whose whole circle lies inside.
  for (C c : {C{1, 8}, C{2, 12}, C{3, 16}, C{5, 28}, C{7, 40}, C{9, 52}})
    for (int n : {c.count / 2 + 1, c.count})
      for (int opt : {int(FastNCircle), FastNCircle | FastNScore, FastNCircle | FastNScore | FastNSuppression,
                      FastNCircle | FastNOrientation | FastNScore | FastNSuppression})
        for (ImageSize r : shapes())
          for (ImagePoint off : {ImagePoint{0, 0}, ImagePoint{-3, -2}, ImagePoint{srcSize.width - 2, 5},
                                 ImagePoint{c.radius, c.radius}}) {
            std::vector<std::uint8_t> corner(static_cast<std::size_t>(r.width) * r.height);
            std::vector<std::uint8_t> score(corner.size());
            // The bin count goes to both the size query and the init, which must agree with each
            // other, and it is above 1 only when orientation is requested.
            const int bins = (opt & FastNOrientation) ? 17 : 1;
            const std::string what = "FastN radius " + std::to_string(c.radius) + " N " + std::to_string(n) +
                                     " option " + std::to_string(opt) + " " + sz(r) + " at " +
                                     std::to_string(off.x) + "," + std::to_string(off.y);
            expectFits(what, [&](Arena& a) -> StatusCode {
              int ss = 0, bs = 0;
              if (StatusCode s = ovkiFastNGetSize(srcSize, c.radius, n, bins, opt, Type8u, 1, &ss)) return s;
              std::uint8_t* built = a(ss);
              if (StatusCode s = ovkiFastNInit(srcSize, c.radius, n, bins, opt, 10.f, Type8u, 1, built)) return s;
              // A byte copy of the block serves at another address.
              std::uint8_t* spec = a(ss);
              // The copy takes exactly the queried ss bytes, so everything the spec needs must lie
              // within them. The buffer query and the run then both use the copy, not the block
              // that init filled.
              std::memcpy(spec, built, static_cast<std::size_t>(ss));
              if (StatusCode s = ovkiFastNGetBufferSize(spec, r, &bs)) return s;
              int num = 0;
              return ovkiFastN_8u_C1R(src.p(), src.step(), corner.data(), r.width, score.data(), r.width, &num, off,
                                      r, spec, a(bs));
            });
          }
}

// ---------------------------------------------------------------- Hough and peaks

TEST(WorkBufferExact, Hough) {
  // The steps range from fine to very coarse: over a half turn, 0.02 gives about 157 angles, while
  // 3.1 leaves only one or two. Small deltas therefore stress a large accumulator and large ones
  // its smallest shapes.
  for (ImageSize r : shapes())
    for (PolarPoint delta : {PolarPoint{1.f, 0.02f}, PolarPoint{0.5f, 0.5f}, PolarPoint{2.f, 3.1f}})
      for (int maxLines : {1, 7, 300}) {
        Image<std::uint8_t> src = sparse(r, 9, 0);
        std::vector<PolarPoint> lines(maxLines);
        const std::string what = sz(r) + " delta " + std::to_string(delta.rho) + "," + std::to_string(delta.theta) +
                                 " lines " + std::to_string(maxLines);
        // The region variant reuses the buffer sized by the plain query and already written by the
        // first call, so it has to fit in that size and set up its own starting state.
        expectFits("HoughLine " + what, [&](Arena& a) -> StatusCode {
          int bs = 0, n = 0;
          if (StatusCode s = ovkiHoughLineGetSize_8u_C1R(r, delta, maxLines, &bs)) return s;
          std::uint8_t* buf = a(bs);
          if (StatusCode s = ovkiHoughLine_8u32f_C1R(src.p(), src.step(), r, delta, 1, lines.data(), maxLines, &n, buf))
            return s;
          // Two opposite corners of the search window in rho and theta: distances from -100 to 100
          // over a half turn of angles.
          PolarPoint win[2] = {{-100.f, 0.f}, {100.f, 3.14159f}};
          return ovkiHoughLine_Region_8u32f_C1R(src.p(), src.step(), r, delta, lines.data(), win, maxLines, &n, 1, buf);
        });
        // Each segment takes two end points, hence twice maxLines entries.
        std::vector<ImagePoint> seg(static_cast<std::size_t>(maxLines) * 2);
        expectFits("HoughProbLine " + what, [&](Arena& a) -> StatusCode {
          int ss = 0, bs = 0, n = 0;
          if (StatusCode s = ovkiHoughProbLineGetSize_8u_C1R(r, delta, &ss, &bs)) return s;
          auto* spec = reinterpret_cast<HoughProbSpec*>(a(ss));
          if (StatusCode s = ovkiHoughProbLineInit_8u32f_C1R(r, delta, HintNone, spec)) return s;
          StatusCode s = ovkiHoughProbLine_8u32f_C1R(src.p(), src.step(), r, 1, 1, 2, seg.data(), maxLines, &n, a(bs),
                                                     spec);
          // A full output list is an expected result here, for example when maxLines is 1 and more
          // segments exist, and says nothing about buffer sizes. It is turned into success, while
          // other statuses pass through.
          return s == StatusOutputFull ? StatusOk : s;
        });
      }
}

TEST(WorkBufferExact, FindPeaks) {
  // Both sides are at least 2 because the border width runs from 1 to half the shorter side; a
  // side of 1 would leave the inner loop without a single round. For 2x2 the border of 1 leaves no
  // inner pixel, and 64x64 takes borders 1, 4 and so on up to 31.
  for (ImageSize r : {ImageSize{2, 2}, ImageSize{2, 9}, ImageSize{9, 2}, ImageSize{5, 4}, ImageSize{37, 3},
                      ImageSize{3, 37}, ImageSize{64, 64}})
    for (NeighbourNorm norm : {NeighbourNormInf, NeighbourNormL1})
      for (int bw = 1; bw <= std::min(r.width, r.height) / 2; bw += 3) {
        Image<std::int32_t> s32(r.width, r.height, 1, 0, -100, 100, 3);
        Image<float> f32(r.width, r.height, 1, 0, -100.f, 100.f, 4);
        // One entry per pixel, so the peak list cannot run out however many peaks are found.
        std::vector<ImagePoint> peaks(r.width * r.height);
        const std::string what = sz(r) + " norm " + std::to_string(norm) + " border " + std::to_string(bw);
        expectFits("FindPeaks_32s " + what, [&](Arena& a) -> StatusCode {
          int bs = 0, n = 0;
          // The query takes the width alone, so the same buffer size must do for any height, norm
          // and border width.
          if (StatusCode s = ovkiFindPeaks3x3GetBufferSize_32s_C1R(r.width, &bs)) return s;
          return ovkiFindPeaks3x3_32s_C1R(s32.p(), s32.step(), r, 5, peaks.data(), int(peaks.size()), &n, norm, bw,
                                          a(bs));
        });
        expectFits("FindPeaks_32f " + what, [&](Arena& a) -> StatusCode {
          int bs = 0, n = 0;
          if (StatusCode s = ovkiFindPeaks3x3GetBufferSize_32f_C1R(r.width, &bs)) return s;
          return ovkiFindPeaks3x3_32f_C1R(f32.p(), f32.step(), r, 5.f, peaks.data(), int(peaks.size()), &n, norm, bw,
                                          a(bs));
        });
      }
}

}  // namespace
