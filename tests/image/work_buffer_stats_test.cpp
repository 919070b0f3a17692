// Histograms, lookup tables, moments and the least-squares smoothing: every
// record, init and work buffer at exactly its queried size against a guard
// page (work_buffer_exact.h), for every type and layout, level counts from 2
// to the full range, regions of one pixel, one row, one column and small.
#include <cstdint>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// Each case here follows the same path: ask the library for the byte sizes, take blocks of those
// sizes from the Arena, build the record in place with the init function, then run the processing
// functions on images of the same region. The results are checked by status code alone, with no
// comparison of pixel or bin values. Histogram and lookup-table cases are templates driven by a
// table of function pointers, so one body serves four pixel types. An init must come after its
// query and before the runs, because the record it fills is what the runs read.
const ImageSize kRois[] = {{1, 1}, {1, 9}, {9, 1}, {5, 4}, {17, 3}, {64, 2}, {300, 2}};

std::string roiName(ImageSize r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }

// The one-channel form takes a single histogram pointer while the others take an array of
// pointers, so the three forms cannot share one indexed array and histCase picks among them by
// channel count.
template <class T>
struct HistForms {
  DataTypeCode type;
  // First and last level. For the integer types hi is one past the largest pixel value, such as
  // 256 for 8u, and float holds each of these bounds exactly.
  float lo, hi;
  StatusCode (*c1)(const T*, int, ImageSize, int32_t*, const HistogramSpec*, uint8_t*);
  StatusCode (*c3)(const T*, int, ImageSize, int32_t* const*, const HistogramSpec*, uint8_t*);
  StatusCode (*c4)(const T*, int, ImageSize, int32_t* const*, const HistogramSpec*, uint8_t*);
};

// Sizes are queried again for each channel count, since both the record and the work buffer depend
// on it. A failed ASSERT leaves this function only, so the calling lambda still goes on to the
// next pixel type.
template <class T>
void histCase(const HistForms<T>& f, ImageSize roi, int levels, bool uniform, Arena& a) {
  for (int ch : {1, 3, 4}) {
    const int n[4] = {levels, levels, levels, levels};
    int specB = 0, bufB = 0;
    ASSERT_EQ(ovkiHistogramGetBufferSize(f.type, roi, n, ch, uniform ? 1 : 0, &specB, &bufB), StatusOk);
    auto* spec = reinterpret_cast<HistogramSpec*>(a.get(specB));
    const float lo[4] = {f.lo, f.lo, f.lo, f.lo}, hi[4] = {f.hi, f.hi, f.hi, f.hi};
    std::vector<float> lv(levels);
    // Evenly spaced levels with both ends included: 0 to 256 with 3 levels gives 0, 128, 256. The
    // divisor needs levels to be at least 2. With 4097 levels over 0 to 256 the step is 1/16, so
    // many neighbouring levels fall between the same two 8-bit values.
    for (int k = 0; k < levels; ++k) lv[k] = f.lo + (f.hi - f.lo) * k / (levels - 1);
    const float* pl[4] = {lv.data(), lv.data(), lv.data(), lv.data()};
    const StatusCode st = uniform ? ovkiHistogramUniformInit(f.type, lo, hi, n, ch, spec)
                                  : ovkiHistogramInit(f.type, pl, n, ch, spec);
    // A status above StatusOk is accepted here, unlike the exact checks elsewhere, so only a lower
    // code ends the case.
    ASSERT_GE(st, StatusOk);
    // One slot per level is one more than the levels - 1 bins need. These vectors are ordinary
    // heap memory, so the exact-size check covers the record and work buffer but not the
    // histograms.
    std::vector<std::vector<int32_t>> hist(4, std::vector<int32_t>(levels));
    int32_t* ph[4] = {hist[0].data(), hist[1].data(), hist[2].data(), hist[3].data()};
    Img<T> src(roi.width, roi.height, ch);
    const StatusCode r = ch == 1 ? f.c1(src.data(), src.step(), roi, ph[0], spec, a.get(bufB))
                         : ch == 3 ? f.c3(src.data(), src.step(), roi, ph, spec, a.get(bufB))
                                   : f.c4(src.data(), src.step(), roi, ph, spec, a.get(bufB));
    EXPECT_EQ(r, StatusOk) << "C" << ch;
  }
}

TEST(WorkBufferExact, Histogram) {
  const HistForms<uint8_t> h8{Type8u, 0, 256, ovkiHistogram_8u_C1R, ovkiHistogram_8u_C3R, ovkiHistogram_8u_C4R};
  const HistForms<uint16_t> h16{Type16u, 0, 65536, ovkiHistogram_16u_C1R, ovkiHistogram_16u_C3R,
                                ovkiHistogram_16u_C4R};
  const HistForms<int16_t> h16s{Type16s, -32768, 32768, ovkiHistogram_16s_C1R, ovkiHistogram_16s_C3R,
                                ovkiHistogram_16s_C4R};
  const HistForms<float> h32{Type32f, 0, 200, ovkiHistogram_32f_C1R, ovkiHistogram_32f_C3R, ovkiHistogram_32f_C4R};
  // Seven regions, seven level counts and two init kinds make 98 placements, each covering four
  // pixel types at three channel counts.
  for (ImageSize roi : kRois)
    for (int levels : {2, 3, 17, 256, 257, 1000, 4097})
      for (bool uniform : {false, true})
        runPlaced("Histogram " + roiName(roi) + " levels " + std::to_string(levels) + (uniform ? " uniform" : ""),
                  [&](Arena& a) {
                    histCase(h8, roi, levels, uniform, a);
                    histCase(h16, roi, levels, uniform, a);
                    histCase(h16s, roi, levels, uniform, a);
                    histCase(h32, roi, levels, uniform, a);
                  });
}

// V is the type of levels and values: int32_t for the integer pixel types and float for 32f.
template <class T, class V>
struct LutForms {
  DataTypeCode type;
  V lo, hi;
  StatusCode (*init)(InterpolationKind, ChannelCode, ImageSize, const V* const*, const V* const*, const int32_t*,
                     LutSpec*);
  // Indexed in the order C1, C3, C4, AC4, which must match codes and chans in lutCase.
  StatusCode (*run[4])(const T*, int, T*, int, ImageSize, const LutSpec*);
  StatusCode (*runI[4])(T*, int, ImageSize, const LutSpec*);
};

// Pastes t into the function names, so 8u yields ovkiLUT_8u_C1R and its siblings, and keeps both
// arrays in the channel order that lutCase indexes by.
#define WB_LUT(T, V, t, code, lo, hi)                                                                              \
  LutForms<T, V> {                                                                                                 \
    code, lo, hi, ovkiLUT_Init_##t, {ovkiLUT_##t##_C1R, ovkiLUT_##t##_C3R, ovkiLUT_##t##_C4R, ovkiLUT_##t##_AC4R}, \
        {ovkiLUT_##t##_C1IR, ovkiLUT_##t##_C3IR, ovkiLUT_##t##_C4IR, ovkiLUT_##t##_AC4IR}                          \
  }

template <class T, class V>
void lutCase(const LutForms<T, V>& f, ImageSize roi, int levels, Arena& a) {
  const ChannelCode codes[] = {ChannelsC1, ChannelsC3, ChannelsC4, ChannelsAC4};
  // AC4 pixels still occupy four channels in memory, so their images are as wide as those of C4.
  const int chans[] = {1, 3, 4, 4};
  for (InterpolationKind interp : {InterpNearest, InterpLinear, InterpCubicParam})
    for (int i = 0; i < 4; ++i) {
      const int32_t n[4] = {levels, levels, levels, levels};
      int bytes = 0;
      ASSERT_EQ(ovkiLUT_GetSize(interp, f.type, codes[i], roi, n, &bytes), StatusOk);
      auto* spec = reinterpret_cast<LutSpec*>(a.get(bytes));
      std::vector<V> lv(levels), vv(levels);
      for (int k = 0; k < levels; ++k) {
        // For integers the division truncates: 0 to 255 with 3 levels gives levels 0, 127, 255 and
        // values 255, 128, 0. Levels must keep rising, so 8u allows at most 256 of them, where the
        // step is exactly 1.
        lv[k] = static_cast<V>(f.lo + (f.hi - f.lo) * k / (levels - 1));
        vv[k] = static_cast<V>(f.hi - (f.hi - f.lo) * k / (levels - 1));
      }
      const V* pl[4] = {lv.data(), lv.data(), lv.data(), lv.data()};
      const V* pv[4] = {vv.data(), vv.data(), vv.data(), vv.data()};
      // The value tables go before the level tables. Both have the same pointer type, so the
      // compiler would not notice a swap.
      ASSERT_EQ(f.init(interp, codes[i], roi, pv, pl, n, spec), StatusOk);
      Img<T> src(roi.width, roi.height, chans[i]), dst(roi.width, roi.height, chans[i]);
      EXPECT_EQ(f.run[i](src.data(), src.step(), dst.data(), dst.step(), roi, spec), StatusOk);
      // The in-place form overwrites src, so it runs after the form that needs src as a separate
      // source.
      EXPECT_EQ(f.runI[i](src.data(), src.step(), roi, spec), StatusOk);
    }
}

TEST(WorkBufferExact, Lut) {
  // The upper bound is the largest pixel value itself, not one past it as in the histogram test.
  const auto l8 = WB_LUT(uint8_t, int32_t, 8u, Type8u, 0, 255);
  const auto l16 = WB_LUT(uint16_t, int32_t, 16u, Type16u, 0, 65535);
  const auto l16s = WB_LUT(int16_t, int32_t, 16s, Type16s, -32768, 32767);
  const auto l32 = WB_LUT(float, float, 32f, Type32f, 0.f, 200.f);
  for (ImageSize roi : kRois)
    for (int levels : {2, 3, 4, 17, 256})
      runPlaced("LUT " + roiName(roi) + " levels " + std::to_string(levels), [&](Arena& a) {
        lutCase(l8, roi, levels, a);
        lutCase(l16, roi, levels, a);
        lutCase(l16s, roi, levels, a);
        lutCase(l32, roi, levels, a);
      });
}

TEST(WorkBufferExact, Moments) {
  for (ImageSize roi : kRois)
    for (AlgorithmHint hint : {HintNone, HintFast, HintAccurate})
      runPlaced("Moments " + roiName(roi), [&](Arena& a) {
        int bytes = 0;
        ASSERT_EQ(ovkiMomentGetStateSize_64f(hint, &bytes), StatusOk);
        auto* st = reinterpret_cast<MomentState*>(a.get(bytes));
        // One init serves the nine calls below, so the same state is reused across pixel types and
        // channel layouts.
        ASSERT_EQ(ovkiMomentInit_64f(st, hint), StatusOk);
        // Four channels give enough room for each layout: at width 5 a row holds 20 samples, of
        // which C1 covers 5, C3 15 and AC4 all 20.
        Img<uint8_t> s8(roi.width, roi.height, 4);
        Img<uint16_t> s16(roi.width, roi.height, 4);
        Img<float> s32(roi.width, roi.height, 4);
        EXPECT_EQ(ovkiMoments64f_8u_C1R(s8.data(), s8.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_8u_C3R(s8.data(), s8.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_8u_AC4R(s8.data(), s8.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_16u_C1R(s16.data(), s16.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_16u_C3R(s16.data(), s16.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_16u_AC4R(s16.data(), s16.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_32f_C1R(s32.data(), s32.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_32f_C3R(s32.data(), s32.step(), roi, st), StatusOk);
        EXPECT_EQ(ovkiMoments64f_32f_AC4R(s32.data(), s32.step(), roi, st), StatusOk);
      });
}

TEST(WorkBufferExact, FilterILS) {
  for (ImageSize roi : {ImageSize{1, 1}, ImageSize{1, 9}, ImageSize{9, 1}, ImageSize{5, 4}, ImageSize{17, 3},
                        ImageSize{16, 16}, ImageSize{31, 7}, ImageSize{100, 64}, ImageSize{300, 1}})
    for (ILSPenalty kind : {ILSPenaltyPower, ILSPenaltyWelsch})
      for (int ch : {1, 3})
        runPlaced("ILS " + roiName(roi) + " kind " + std::to_string(kind) + " C" + std::to_string(ch),
                  [&](Arena& a) {
                    int specB = 0, initB = 0, bufB = 0;
                    // The init buffer is separate from the work buffer and is passed to the init
                    // alone. The query takes no iteration count, so one work buffer size has to
                    // serve 0, 1 and 3 iterations.
                    ASSERT_EQ(ovkiFilterILSGetBufferSize(kind, roi, Type8u, ch, &specB, &initB, &bufB), StatusOk);
                    auto* spec = reinterpret_cast<FilterILSSpec*>(a.get(specB));
                    ASSERT_EQ(ovkiFilterILSInit(kind, roi, Type8u, ch, 0.5, 0.01, 0.8, 5.0, spec, a.get(initB)),
                              StatusOk);
                    Img<uint8_t> src(roi.width, roi.height, ch), dst(roi.width, roi.height, ch);
                    for (int iter : {0, 1, 3}) {
                      EXPECT_EQ((ch == 1 ? ovkiFilterILS_8u_C1R : ovkiFilterILS_8u_C3R)(
                                    src.data(), src.step(), dst.data(), dst.step(), roi, iter, spec, a.get(bufB)),
                                StatusOk);
                      // Source and destination are the same image here, so the next iteration
                      // count starts from the smoothed result.
                      EXPECT_EQ((ch == 1 ? ovkiFilterILS_8u_C1R : ovkiFilterILS_8u_C3R)(
                                    src.data(), src.step(), src.data(), src.step(), roi, iter, spec, a.get(bufB)),
                                StatusOk);
                    }
                  });
}

}  // namespace
}  // namespace ovktest
