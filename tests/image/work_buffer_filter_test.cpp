// Filters off the shared row driver: bilateral (disk and square window),
// Wiener, the legacy 64f 2-D FIR, adaptive thresholds and the Bartlett and
// Hamming windows: every record and work buffer at exactly its queried size
// against a guard page (work_buffer_exact.h), regions of one pixel, one row,
// one column and small ones, masks larger than the region, every border
// kind and side flag, in place and out of place.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// Sizes are width then height. 1x9 is one column and 9x1 one row, 16 and 17 sit on either side of
// a multiple of 16, and 300x3 and 2x300 stretch one side at a time, so a buffer size that follows
// only the width or only the height is exercised both ways.
const ImageSize kRois[] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {5, 4}, {16, 2}, {17, 5}, {33, 7}, {300, 3}, {2, 300}};

// Turns {17, 5} into "17x5". Masks and kernels are ImageSize too, so the case labels use it for
// them as well.
std::string roiName(ImageSize r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }

// Flags to be ORed onto a border kind: no side in memory, each side alone, then the two opposite
// corners top-left and bottom-right. The word for all sides is not here because borderWords
// appends it once, without a kind.
const BorderType kSides[] = {0, BorderInMemTop, BorderInMemBottom, BorderInMemLeft, BorderInMemRight,
                             BorderInMemTop | BorderInMemLeft, BorderInMemBottom | BorderInMemRight};

// Every kind with every side flag, then the in-memory word alone.
std::vector<BorderType> borderWords(std::initializer_list<BorderType> kinds) {
  // The result holds seven words per kind plus one: three kinds give 3 * 7 + 1 = 22 words, two
  // kinds give 15.
  std::vector<BorderType> words;
  for (BorderType kind : kinds)
    for (BorderType side : kSides) words.push_back(kind | side);
  words.push_back(BorderInMemAll);
  return words;
}
// Built once at namespace scope from kSides and borderWords, so it has to stay below both. The
// bilateral tests share this list, while the adaptive threshold test builds a shorter one without
// BorderMirror.
const std::vector<BorderType> kAllWords = borderWords({BorderReplicate, BorderMirror, BorderConstant});

// The region inside a source with a margin of m pixels on every side.
template <class T>
struct Framed {
  // A 5x4 region with m = 3 allocates 11x10 pixels. Inside the initializer list m names the
  // parameter, so img gets the right size although the member m is set after it.
  Framed(ImageSize r, int ch, int m) : img(r.width + 2 * m, r.height + 2 * m, ch), m(m) {}
  // Points at the region's first pixel: m rows down and m pixels in, where a pixel is ch elements.
  // With m = 2 and three channels that is two strides plus 6 elements. Reads of up to m pixels
  // beyond any side of the region therefore stay inside img, which the in-memory border words
  // depend on.
  T* at() { return img.data() + m * img.stride + m * img.ch; }
  // The filters are given this step, while at() does its pointer arithmetic with img.stride. The
  // two must not be swapped.
  int step() const { return img.step(); }
  Img<T> img;
  int m;
};

// The one-channel and three-channel functions share this signature, so one helper can drive both;
// the channel count travels separately to the size query and Init.
template <class T>
using BilatBorderFn = StatusCode (*)(const T*, int, T*, int, ImageSize, BorderType, const T*,
                                     const BilateralBorderSpec*, uint8_t*);

// Runs query, Init, filter in that order. The query yields two sizes, one for the spec and one for
// the work buffer, and Init must get the same region, radius, type, channels and norm as the query
// or the spec would not match its allocation. One spec then serves all 22 border words.
template <class T>
void bilateralBorderCase(BilatBorderFn<T> fn, DataTypeCode type, int ch, ImageSize roi, int radius, Arena& a) {
  int specB = 0, bufB = 0;
  ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, roi, radius, type, ch, NormL1, &specB, &bufB),
            StatusOk);
  // The spec lives in raw arena bytes, exactly as many as the query reported, because its size is
  // known only at run time.
  auto* spec = reinterpret_cast<BilateralBorderSpec*>(a.get(specB));
  ASSERT_EQ(ovkiFilterBilateralBorderInit(BilateralGauss, roi, radius, type, ch, NormL1, 400.f, 9.f, spec), StatusOk);
  // One pixel more than the radius, so a window centred on an edge pixel still finds real source
  // pixels when that side is marked as in memory.
  Framed<T> src(roi, ch, radius + 1);
  Img<T> dst(roi.width, roi.height, ch);
  // One border value per channel, enough for the three-channel calls. It is passed with every
  // border word, not just those built from BorderConstant.
  const T bv[3] = {T(1), T(2), T(3)};
  for (BorderType b : kAllWords)
    EXPECT_EQ(fn(src.at(), src.step(), dst.data(), dst.step(), roi, b, bv, spec, a.get(bufB)), StatusOk) << "border " << b;
}

// Radius 12 spans 25 pixels, so the narrow regions lie entirely inside the window and each pixel
// needs border data on opposite sides at once.
TEST(WorkBufferExact, BilateralBorder) {
  for (ImageSize roi : kRois)
    for (int radius : {1, 2, 5, 12})
      runPlaced("BilateralBorder " + roiName(roi) + " radius " + std::to_string(radius), [&](Arena& a) {
        // Each call makes its own query and takes its own blocks. A failed ASSERT leaves just that
        // helper, so the remaining type and channel variants still run.
        bilateralBorderCase<uint8_t>(ovkiFilterBilateralBorder_8u_C1R, Type8u, 1, roi, radius, a);
        bilateralBorderCase<uint8_t>(ovkiFilterBilateralBorder_8u_C3R, Type8u, 3, roi, radius, a);
        bilateralBorderCase<float>(ovkiFilterBilateralBorder_32f_C1R, Type32f, 1, roi, radius, a);
        bilateralBorderCase<float>(ovkiFilterBilateralBorder_32f_C3R, Type32f, 3, roi, radius, a);
      });
}

template <class T>
using BilatFn = StatusCode (*)(const T*, int, T*, int, ImageSize, BorderType, const T*, const FilterBilateralSpec*,
                               uint8_t*);
// The planar form takes three plane pointers and three steps for each of source and destination,
// but the same spec type as the interleaved form.
template <class T>
using BilatPlanarFn = StatusCode (*)(const T* const[3], const int[3], T* const[3], const int[3], ImageSize,
                                     BorderType, const T*, const FilterBilateralSpec*, uint8_t*);

// Covers three specs: one channel with NormL1, and three channels with NormL1 and NormL2. The
// three-channel spec and its buffer size are used for both the interleaved and the planar
// function, so both must fit in what the single ch = 3 query reports.
template <class T>
void bilateralCase(BilatFn<T> c1, BilatFn<T> c3, BilatPlanarFn<T> p3, DataTypeCode type, ImageSize roi, int k,
                   Arena& a) {
  const T bv[3] = {T(1), T(2), T(3)};
  for (int ch : {1, 3})
    for (NormKind norm : {NormL1, NormL2}) {
      // With one channel the L1 and L2 distances are the same absolute difference, so the second
      // norm would add nothing.
      if (ch == 1 && norm != NormL1) continue;
      int specB = 0, bufB = 0;
      ASSERT_EQ(ovkiFilterBilateralGetBufferSize(BilateralGauss, roi, k, type, ch, norm, &specB, &bufB), StatusOk);
      auto* spec = reinterpret_cast<FilterBilateralSpec*>(a.get(specB));
      ASSERT_EQ(ovkiFilterBilateralInit(BilateralGauss, roi, k, type, ch, norm, 400.0, 9.0, spec), StatusOk);
      // A margin of k is more than the k / 2 pixels that a centred window of width k reaches past
      // the region.
      Framed<T> src(roi, ch, k);
      Img<T> dst(roi.width, roi.height, ch);
      std::vector<Framed<T>> planes;
      std::vector<Img<T>> outs;
      for (int p = 0; p < 3; ++p) planes.emplace_back(roi, 1, k), outs.emplace_back(roi.width, roi.height, 1);
      // Taken only after the loop has added all three planes, since a growing vector may move its
      // elements and leave earlier pointers stale.
      const T* ps[3] = {planes[0].at(), planes[1].at(), planes[2].at()};
      T* pd[3] = {outs[0].data(), outs[1].data(), outs[2].data()};
      const int ss[3] = {planes[0].step(), planes[1].step(), planes[2].step()};
      const int ds[3] = {outs[0].step(), outs[1].step(), outs[2].step()};
      for (BorderType b : kAllWords) {
        if (ch == 1) {
          EXPECT_EQ(c1(src.at(), src.step(), dst.data(), dst.step(), roi, b, bv, spec, a.get(bufB)), StatusOk) << b;
        } else {
          EXPECT_EQ(c3(src.at(), src.step(), dst.data(), dst.step(), roi, b, bv, spec, a.get(bufB)), StatusOk) << b;
          EXPECT_EQ(p3(ps, ss, pd, ds, roi, b, bv, spec, a.get(bufB)), StatusOk) << b;
        }
      }
    }
}

// As window widths, 3, 5, 11 and 25 equal 2r + 1 for the radii 1, 2, 5 and 12 of the disk test.
// Width 1 adds the window that holds just the centre pixel.
TEST(WorkBufferExact, BilateralSquare) {
  for (ImageSize roi : kRois)
    for (int k : {1, 3, 5, 11, 25})
      runPlaced("Bilateral " + roiName(roi) + " kernel " + std::to_string(k), [&](Arena& a) {
        bilateralCase<uint8_t>(ovkiFilterBilateral_8u_C1R, ovkiFilterBilateral_8u_C3R, ovkiFilterBilateral_8u_P3R,
                               Type8u, roi, k, a);
        bilateralCase<float>(ovkiFilterBilateral_32f_C1R, ovkiFilterBilateral_32f_C3R, ovkiFilterBilateral_32f_P3R,
                             Type32f, roi, k, a);
        bilateralCase<double>(ovkiFilterBilateral_64f_C1R, ovkiFilterBilateral_64f_C3R, ovkiFilterBilateral_64f_P3R,
                              Type64f, roi, k, a);
      });
}

// The 64-bit-size bilateral filters: records of their own queries and Inits.
template <class T, class Spec>
using BilatFnL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImageSizeL, BorderType, const T*, const Spec*,
                                uint8_t*);

// Shared by the square and the disk filters, which differ in spec type, hence the Spec parameter.
// The caller must already have queried and initialised spec; bufB is the work size from that same
// query. reach is the radius for the disk and the full width for the square, so reach + 1 covers
// both.
template <class T, class Spec>
void bilateralLRun(BilatFnL<T, Spec> fn, const Spec* spec, ImageSize roi, int ch, int reach, int64_t bufB, Arena& a) {
  Framed<T> src(roi, ch, reach + 1);
  Img<T> dst(roi.width, roi.height, ch);
  const T bv[3] = {T(1), T(2), T(3)};
  const ImageSizeL r{roi.width, roi.height};
  for (BorderType b : kAllWords)
    EXPECT_EQ(fn(src.at(), src.step(), dst.data(), dst.step(), r, b, bv, spec, a.get(bufB)), StatusOk) << b;
}

// Same query, Init and run sequence as bilateralCase, with sizes returned in int64_t, and the
// filter calls left to bilateralLRun.
template <class T>
void bilateralSquareL(BilatFnL<T, FilterBilateralSpec> fn, DataTypeCode type, int ch, ImageSize roi, int k,
                      Arena& a) {
  const ImageSizeL r{roi.width, roi.height};
  for (NormKind norm : {NormL1, NormL2}) {
    // One channel needs a single norm, as in bilateralCase.
    if (ch == 1 && norm != NormL1) continue;
    int64_t specB = 0, bufB = 0;
    ASSERT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, r, k, type, ch, norm, &specB, &bufB), StatusOk);
    auto* spec = reinterpret_cast<FilterBilateralSpec*>(a.get(specB));
    ASSERT_EQ(ovkiFilterBilateralInit_L(BilateralGauss, r, k, type, ch, norm, 400.0, 9.0, spec), StatusOk);
    bilateralLRun<T, FilterBilateralSpec>(fn, spec, roi, ch, k, bufB, a);
  }
}

// The same five numbers serve twice: as window widths for the square filter in three pixel types,
// then as radii for the 8u disk filter, where 25 means a window 51 pixels across.
TEST(WorkBufferExact, BilateralL) {
  for (ImageSize roi : kRois)
    for (int k : {1, 3, 5, 11, 25})
      runPlaced("Bilateral_L " + roiName(roi) + " size " + std::to_string(k), [&](Arena& a) {
        bilateralSquareL<uint8_t>(ovkiFilterBilateral_8u_C1R_L, Type8u, 1, roi, k, a);
        bilateralSquareL<uint8_t>(ovkiFilterBilateral_8u_C3R_L, Type8u, 3, roi, k, a);
        bilateralSquareL<float>(ovkiFilterBilateral_32f_C1R_L, Type32f, 1, roi, k, a);
        bilateralSquareL<float>(ovkiFilterBilateral_32f_C3R_L, Type32f, 3, roi, k, a);
        bilateralSquareL<double>(ovkiFilterBilateral_64f_C1R_L, Type64f, 1, roi, k, a);
        bilateralSquareL<double>(ovkiFilterBilateral_64f_C3R_L, Type64f, 3, roi, k, a);
        // The disk filter with the same number as its radius.
        const ImageSizeL r{roi.width, roi.height};
        for (int ch : {1, 3}) {
          int64_t specB = 0, bufB = 0;
          ASSERT_EQ(ovkiFilterBilateralBorderGetBufferSize_L(BilateralGauss, r, k, Type8u, ch, NormL1, &specB, &bufB),
                    StatusOk);
          auto* spec = reinterpret_cast<BilateralBorderSpec*>(a.get(specB));
          ASSERT_EQ(ovkiFilterBilateralBorderInit_L(BilateralGauss, r, k, Type8u, ch, NormL1, 400.f, 9.f, spec),
                    StatusOk);
          // Here k is a radius, so the k + 1 margin made inside bilateralLRun is just one pixel
          // beyond the reach. Both functions have the same type, which lets the conditional choose
          // by channel count.
          bilateralLRun<uint8_t, BilateralBorderSpec>(
              ch == 1 ? ovkiFilterBilateralBorder_8u_C1R_L : ovkiFilterBilateralBorder_8u_C3R_L, spec, roi, ch, k, bufB,
              a);
        }
      });
}

// The two ImageSize arguments are the region and then the mask; swapping them would still compile.
// The signature has no border argument, so neighbours come straight from the source margin.
template <class T>
using WienerFn = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, ImagePoint, float*, uint8_t*);

// fns and chans run in parallel: C1, C3, C4, AC4. Taking the table by reference to an array of
// four makes the compiler reject a table of another length.
template <class T>
void wienerCase(const WienerFn<T> (&fns)[4], ImageSize roi, ImageSize mask, Arena& a) {
  // AC4 has four elements per pixel, so it is queried and allocated as four channels, like C4.
  const int chans[] = {1, 3, 4, 4};
  for (int i = 0; i < 4; ++i) {
    const int ch = chans[i];
    int bytes = 0;
    ASSERT_EQ(ovkiFilterWienerGetBufferSize(roi, mask, ch, &bytes), StatusOk);
    // An anchor in a mask corner puts the whole mask on one side of the pixel, up to width - 1 or
    // height - 1 away. For a 2x7 mask m is 7 and the furthest read is 6 pixels.
    const int m = mask.width > mask.height ? mask.width : mask.height;
    Framed<T> src(roi, ch, m);
    Img<T> dst(roi.width, roi.height, ch);
    // First corner, middle and last corner of the mask. For 9x2 these are (0,0), (4,1) and (8,1);
    // for 2x2 the middle and the last corner coincide at (1,1).
    for (const ImagePoint anchor : {ImagePoint{0, 0}, ImagePoint{mask.width / 2, mask.height / 2},
                                    ImagePoint{mask.width - 1, mask.height - 1}})
      for (float noise0 : {0.f, 0.01f}) {
        // Filled again for each call because the filters take a non-const pointer: a value written
        // back by one call must not feed the next. Four entries cover the widest pixel.
        float noise[4] = {noise0, noise0, noise0, noise0};
        EXPECT_EQ(fns[i](src.at(), src.step(), dst.data(), dst.step(), roi, mask, anchor, noise, a.get(bytes)),
                  StatusOk);
      }
  }
}

TEST(WorkBufferExact, Wiener) {
  // Each table must keep the order C1, C3, C4, AC4 that wienerCase assumes for its channel counts.
  const WienerFn<uint8_t> w8[] = {ovkiFilterWiener_8u_C1R, ovkiFilterWiener_8u_C3R, ovkiFilterWiener_8u_C4R,
                                  ovkiFilterWiener_8u_AC4R};
  const WienerFn<int16_t> w16[] = {ovkiFilterWiener_16s_C1R, ovkiFilterWiener_16s_C3R, ovkiFilterWiener_16s_C4R,
                                   ovkiFilterWiener_16s_AC4R};
  const WienerFn<float> w32[] = {ovkiFilterWiener_32f_C1R, ovkiFilterWiener_32f_C3R, ovkiFilterWiener_32f_C4R,
                                 ovkiFilterWiener_32f_AC4R};
  for (ImageSize roi : kRois)
    for (ImageSize mask : {ImageSize{2, 2}, ImageSize{3, 3}, ImageSize{2, 7}, ImageSize{9, 2}, ImageSize{11, 13}})
      runPlaced("Wiener " + roiName(roi) + " mask " + roiName(mask), [&](Arena& a) {
        wienerCase(w8, roi, mask, a);
        wienerCase(w16, roi, mask, a);
        wienerCase(w32, roi, mask, a);
      });
}

TEST(WorkBufferExact, Filter64f) {
  // One table is shared by all kernel shapes. The largest shape uses 41 * 3 = 123 coefficients,
  // well within the 1681 here.
  std::vector<double> kernel(41 * 41);
  // The values cycle from -0.02 to 0.04, so each kernel of three or more coefficients mixes signs.
  for (size_t i = 0; i < kernel.size(); ++i) kernel[i] = 0.01 * static_cast<double>(i % 7) - 0.02;
  for (ImageSize roi : kRois)
    for (ImageSize k : {ImageSize{1, 1}, ImageSize{3, 3}, ImageSize{1, 9}, ImageSize{9, 1}, ImageSize{8, 5},
                        ImageSize{41, 3}, ImageSize{3, 41}})
      runPlaced("Filter_64f " + roiName(roi) + " kernel " + roiName(k), [&](Arena& a) {
        int bytes = 0;
        // The query takes the region's width but not its height, so 2x3 and 2x300 get the same
        // number of bytes and the filter must manage any row count with that.
        ASSERT_EQ(ovkiFilterGetBufSize_64f_C1R(k, roi.width, &bytes), StatusOk);
        // The longer kernel side, because the corner anchors below can reach 40 pixels to one side
        // with a 41-wide or 41-high kernel.
        const int m = k.width > k.height ? k.width : k.height;
        Framed<double> src(roi, 1, m);
        Img<double> dst(roi.width, roi.height, 1);
        for (const ImagePoint anchor : {ImagePoint{0, 0}, ImagePoint{k.width / 2, k.height / 2},
                                        ImagePoint{k.width - 1, k.height - 1}})
          EXPECT_EQ(ovkiFilter_64f_C1R(src.at(), src.step(), dst.data(), dst.step(), roi, kernel.data(), k, anchor,
                                       a.get(bytes)),
                    StatusOk);
      });
}

// Box and Gauss are queried separately and a refused size is skipped, so a combination that one
// rejects can still run for the other.
TEST(WorkBufferExact, ThresholdAdaptive) {
  for (ImageSize roi : kRois)
    for (ImageSize mask : {ImageSize{1, 1}, ImageSize{3, 3}, ImageSize{5, 5}, ImageSize{11, 11}, ImageSize{41, 41}})
      runPlaced("ThresholdAdaptive " + roiName(roi) + " mask " + roiName(mask), [&](Arena& a) {
        // The masks are all square, so the width alone gives a margin that covers both directions.
        const int m = mask.width;
        const std::vector<BorderType> words = borderWords({BorderReplicate, BorderConstant});
        int boxB = 0, specB = 0, gaussB = 0;
        if (ovkiThresholdAdaptiveBoxGetBufferSize(roi, mask, Type8u, 1, &boxB) == StatusOk)
          for (BorderType b : words) {
            // Made afresh for each border word, because the in-place call at the end of the loop
            // body overwrites the source region.
            Framed<uint8_t> src(roi, 1, m);
            Img<uint8_t> dst(roi.width, roi.height, 1);
            EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1R(src.at(), src.step(), dst.data(), dst.step(), roi, mask, 2.f, 255,
                                                      0, b, 7, a.get(boxB)),
                      StatusOk)
                << "box " << b;
            EXPECT_EQ(ovkiThresholdAdaptiveBox_8u_C1IR(src.at(), src.step(), roi, mask, 2.f, 255, 0, b, 7, a.get(boxB)),
                      StatusOk)
                << "box in place " << b;
          }
        // Unlike the box filter, this one needs a spec. The mask goes into the query and Init but
        // not into the filter calls, which get it through the spec, so one Init serves all border
        // words.
        if (ovkiThresholdAdaptiveGaussGetBufferSize(roi, mask, Type8u, 1, &specB, &gaussB) == StatusOk) {
          auto* spec = reinterpret_cast<ThresholdAdaptiveSpec*>(a.get(specB));
          ASSERT_EQ(ovkiThresholdAdaptiveGaussInit(roi, mask, Type8u, 1, 1.5f, spec), StatusOk);
          for (BorderType b : words) {
            Framed<uint8_t> src(roi, 1, m);
            Img<uint8_t> dst(roi.width, roi.height, 1);
            EXPECT_EQ(ovkiThresholdAdaptiveGauss_8u_C1R(src.at(), src.step(), dst.data(), dst.step(), roi, 2.f, 255, 0,
                                                        b, 7, spec, a.get(gaussB)),
                      StatusOk)
                << "gauss " << b;
            EXPECT_EQ(ovkiThresholdAdaptiveGauss_8u_C1IR(src.at(), src.step(), roi, 2.f, 255, 0, b, 7, spec,
                                                         a.get(gaussB)),
                      StatusOk)
                << "gauss in place " << b;
          }
        }
      });
}

// Both arrays follow one order, Bartlett, BartlettSep, Hamming, HammingSep, which windowCase also
// uses for its queries. A table entry out of place would be run with another window's buffer size.
template <class T>
struct WindowForms {
  DataTypeCode type;
  StatusCode (*run[4])(const T*, int, T*, int, ImageSize, uint8_t*);
  StatusCode (*runI[4])(T*, int, ImageSize, uint8_t*);
};

template <class T>
void windowCase(const WindowForms<T>& f, ImageSize roi, Arena& a) {
  // The queries are shared by all pixel types and told apart by the type argument, so f.type has
  // to agree with T.
  StatusCode (*query[4])(DataTypeCode, ImageSize, int*) = {ovkiWinBartlettGetBufferSize, ovkiWinBartlettSepGetBufferSize,
                                                          ovkiWinHammingGetBufferSize, ovkiWinHammingSepGetBufferSize};
  for (int i = 0; i < 4; ++i) {
    int bytes = 0;
    ASSERT_EQ(query[i](f.type, roi, &bytes), StatusOk);
    Img<T> src(roi.width, roi.height, 1), dst(roi.width, roi.height, 1);
    EXPECT_EQ(f.run[i](src.data(), src.step(), dst.data(), dst.step(), roi, a.get(bytes)), StatusOk) << i;
    // Runs last because it overwrites src. It gets the same byte count as the out-of-place form,
    // as there is one query for both.
    EXPECT_EQ(f.runI[i](src.data(), src.step(), roi, a.get(bytes)), StatusOk) << i;
  }
}

TEST(WorkBufferExact, Windows) {
  const WindowForms<uint8_t> w8{Type8u,
                                {ovkiWinBartlett_8u_C1R, ovkiWinBartlettSep_8u_C1R, ovkiWinHamming_8u_C1R,
                                 ovkiWinHammingSep_8u_C1R},
                                {ovkiWinBartlett_8u_C1IR, ovkiWinBartlettSep_8u_C1IR, ovkiWinHamming_8u_C1IR,
                                 ovkiWinHammingSep_8u_C1IR}};
  const WindowForms<uint16_t> w16{Type16u,
                                  {ovkiWinBartlett_16u_C1R, ovkiWinBartlettSep_16u_C1R, ovkiWinHamming_16u_C1R,
                                   ovkiWinHammingSep_16u_C1R},
                                  {ovkiWinBartlett_16u_C1IR, ovkiWinBartlettSep_16u_C1IR, ovkiWinHamming_16u_C1IR,
                                   ovkiWinHammingSep_16u_C1IR}};
  const WindowForms<float> w32{Type32f,
                               {ovkiWinBartlett_32f_C1R, ovkiWinBartlettSep_32f_C1R, ovkiWinHamming_32f_C1R,
                                ovkiWinHammingSep_32f_C1R},
                               {ovkiWinBartlett_32f_C1IR, ovkiWinBartlettSep_32f_C1IR, ovkiWinHamming_32f_C1IR,
                                ovkiWinHammingSep_32f_C1IR}};
  // These regions have both sides at 3 or more, so this test has its own list instead of kRois.
  for (ImageSize roi : {ImageSize{3, 3}, ImageSize{3, 9}, ImageSize{9, 3}, ImageSize{5, 4}, ImageSize{16, 3},
                        ImageSize{33, 7}, ImageSize{100, 5}})
    runPlaced("Windows " + roiName(roi), [&](Arena& a) {
      windowCase(w8, roi, a);
      windowCase(w16, roi, a);
      windowCase(w32, roi, a);
    });
}

}  // namespace
}  // namespace ovktest
