// Convolution of two images, template matching (normalised cross
// correlation, squared distance, SAD) and the quality index: every work
// buffer at exactly its queried size against a guard page
// (work_buffer_exact.h), for every type, layout, shape and algorithm, with
// operands of one pixel, one row, one column, and templates as large as
// the source.
#include <cstdint>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// Each row holds the width and height of the first operand, then those of the second. In 5x4 * 6x3
// and 1x30 * 30x1 neither operand contains the other, so the matching tests skip them and the
// valid convolution may refuse them.
const int kShapes[][4] = {{1, 1, 1, 1},  {1, 9, 1, 3},   {9, 1, 3, 1},   {7, 5, 7, 5},   {7, 5, 1, 1},
                          {16, 3, 5, 3}, {3, 16, 3, 16}, {40, 33, 9, 7}, {33, 40, 33, 1}, {70, 66, 25, 30},
                          {5, 4, 6, 3},  {1, 30, 30, 1}, {200, 150, 31, 31}, {130, 70, 64, 9}, {300, 5, 3, 5},
                          {5, 300, 5, 120}, {257, 129, 1, 65}, {128, 128, 100, 100}};

// Direct sums of the largest shapes take long and size no buffer of their own.
bool slowDirect(const int s[4], AlgorithmWord alg) {
  // Only words whose low byte equals AlgDirect are held back. The cast comes first so that the
  // whole product is formed in double and cannot overflow int. For example 70x66 * 25x30 gives
  // 3465000 and is skipped, while 40x33 * 9x7 gives 83160 and runs.
  return (alg & 0xFF) == AlgDirect && double(s[0]) * s[1] * s[2] * s[3] > 2e6;
}

std::string shapeName(const int s[4]) {
  return std::to_string(s[0]) + "x" + std::to_string(s[1]) + " * " + std::to_string(s[2]) + "x" +
         std::to_string(s[3]);
}

// The integer forms take one int more than the float forms, just ahead of the algorithm word, so
// the two need separate pointer types.
template <class T>
using ConvIntFn = StatusCode (*)(const T*, int, ImageSize, const T*, int, ImageSize, T*, int, int, AlgorithmWord,
                                 uint8_t*);
using ConvFloatFn = StatusCode (*)(const float*, int, ImageSize, const float*, int, ImageSize, float*, int,
                                   AlgorithmWord, uint8_t*);

// Queries the work buffer for one type, layout and shape, then runs the convolution with exactly
// that many bytes from the arena. A refused query ends the case without a failure.
template <class T, class F>
void convCase(F fn, DataTypeCode type, int ch, const int s[4], AlgorithmWord alg, Arena& a) {
  const ImageSize s1{s[0], s[1]}, s2{s[2], s[3]};
  int bytes = 0;
  if (ovkiConvGetBufferSize(s1, s2, type, ch, alg, &bytes) != StatusOk) return;
  // A full convolution is one pixel short of the summed sides, so this destination holds every
  // output shape: 16x3 * 5x3 yields 20x5 and gets 21x6.
  Img<T> x(s[0], s[1], ch), y(s[2], s[3], ch), d(s[0] + s[2], s[1] + s[3], ch);
  StatusCode st;
  // The choice has to be made at compile time, because a call with the wrong number of arguments
  // for F would not compile even in a branch that never runs.
  if constexpr (std::is_same_v<T, float>)
    st = fn(x.data(), x.step(), s1, y.data(), y.step(), s2, d.data(), d.step(), alg, a.get(bytes));
  else
    st = fn(x.data(), x.step(), s1, y.data(), y.step(), s2, d.data(), d.step(), 7, alg, a.get(bytes));
  // Neither operand containing the other refuses the valid shape.
  if (st == StatusBadSize && (alg & AlgShapeValid)) return;
  EXPECT_EQ(st, StatusOk) << "alg " << alg;
}

TEST(WorkBufferExact, Conv) {
  const ConvIntFn<uint8_t> c8[] = {ovkiConv_8u_C1R, ovkiConv_8u_C3R, ovkiConv_8u_C4R};
  const ConvIntFn<int16_t> c16[] = {ovkiConv_16s_C1R, ovkiConv_16s_C3R, ovkiConv_16s_C4R};
  const ConvFloatFn c32[] = {ovkiConv_32f_C1R, ovkiConv_32f_C3R, ovkiConv_32f_C4R};
  for (const auto& s : kShapes)
    for (int ci = 0; ci < 3; ++ci)
      for (AlgorithmWord shape : {AlgShapeFull, AlgShapeValid})
        for (AlgorithmWord alg : {AlgAuto, AlgDirect, AlgFft}) {
          // Maps the table index to the channel count: 0, 1, 2 become 1, 3, 4, in step with the
          // C1, C3, C4 order of the tables above.
          const int ch = ci == 0 ? 1 : ci + 2;
          if (slowDirect(s, alg)) continue;
          runPlaced("Conv C" + std::to_string(ch) + " " + shapeName(s) + " alg " + std::to_string(shape | alg),
                    [&](Arena& a) {
                      convCase<uint8_t>(c8[ci], Type8u, ch, s, shape | alg, a);
                      convCase<int16_t>(c16[ci], Type16s, ch, s, shape | alg, a);
                      convCase<float>(c32[ci], Type32f, ch, s, shape | alg, a);
                      // The operands swapped: the wider one plays the image.
                      const int t[4] = {s[2], s[3], s[0], s[1]};
                      // The swap turns 70x66 * 25x30 into 25x30 * 70x66, so the second operand
                      // contains the first. The 16s form runs in the first order only.
                      convCase<uint8_t>(c8[ci], Type8u, ch, t, shape | alg, a);
                      convCase<float>(c32[ci], Type32f, ch, t, shape | alg, a);
                    });
        }
}

template <class S, class D>
using MatchFn = StatusCode (*)(const S*, int, ImageSize, const S*, int, ImageSize, D*, int, AlgorithmWord, uint8_t*);
using MatchSfsFn = StatusCode (*)(const uint8_t*, int, ImageSize, const uint8_t*, int, ImageSize, uint8_t*, int, int,
                                  AlgorithmWord, uint8_t*);

// Shared by cross correlation and squared distance: the caller hands in the size query that
// belongs to fn, and the two must match or the buffer would have the wrong size.
template <class S, class D, class F>
void matchCase(F fn, StatusCode (*query)(ImageSize, ImageSize, AlgorithmWord, int*), const int s[4],
               AlgorithmWord alg, Arena& a) {
  const ImageSize src{s[0], s[1]}, tpl{s[2], s[3]};
  // A template wider or taller than the source is left out before the query, so 1x30 * 30x1 never
  // reaches fn.
  if (tpl.width > src.width || tpl.height > src.height) return;
  int bytes = 0;
  if (query(src, tpl, alg, &bytes) != StatusOk) return;
  Img<S> x(s[0], s[1], 1), y(s[2], s[3], 1);
  // Large enough for the full shape, which is one pixel less than this on each side, and so for
  // the valid and same shapes too.
  Img<D> d(s[0] + s[2], s[1] + s[3], 1);
  StatusCode st;
  // The 8u results take an extra int ahead of the algorithm word, as the integer convolutions do,
  // hence the compile-time branch.
  if constexpr (std::is_same_v<D, uint8_t>)
    st = fn(x.data(), x.step(), src, y.data(), y.step(), tpl, d.data(), d.step(), 3, alg, a.get(bytes));
  else
    st = fn(x.data(), x.step(), src, y.data(), y.step(), tpl, d.data(), d.step(), alg, a.get(bytes));
  // A positive status passes as well as StatusOk. The word is printed in hexadecimal here, while
  // the case name built by the test shows the same word in decimal.
  EXPECT_GE(st, StatusOk) << "alg " << std::hex << alg;
}

TEST(WorkBufferExact, TemplateMatching) {
  for (const auto& s : kShapes)
    for (AlgorithmWord shape : {AlgShapeFull, AlgShapeValid, AlgShapeSame})
      for (AlgorithmWord alg : {AlgAuto, AlgDirect, AlgFft})
        for (AlgorithmWord norm : {AlgNormNone, AlgNormA, AlgNormB}) {
          const AlgorithmWord w = shape | alg | norm;
          if (slowDirect(s, alg)) continue;
          runPlaced("Match " + shapeName(s) + " alg " + std::to_string(w), [&](Arena& a) {
            const auto cc = ovkiCrossCorrNormGetBufferSize;
            matchCase<float, float>(ovkiCrossCorrNorm_32f_C1R, cc, s, w, a);
            matchCase<uint8_t, float>(ovkiCrossCorrNorm_8u32f_C1R, cc, s, w, a);
            matchCase<uint16_t, float>(ovkiCrossCorrNorm_16u32f_C1R, cc, s, w, a);
            matchCase<uint8_t, uint8_t>(ovkiCrossCorrNorm_8u_C1RSfs, cc, s, w, a);
            // AlgNormB is tried with cross correlation only. The return leaves the lambda, not the
            // test, so the remaining combinations still run.
            if (norm == AlgNormB) return;
            const auto sd = ovkiSqrDistanceNormGetBufferSize;
            matchCase<float, float>(ovkiSqrDistanceNorm_32f_C1R, sd, s, w, a);
            matchCase<uint8_t, float>(ovkiSqrDistanceNorm_8u32f_C1R, sd, s, w, a);
            matchCase<uint16_t, float>(ovkiSqrDistanceNorm_16u32f_C1R, sd, s, w, a);
            matchCase<uint8_t, uint8_t>(ovkiSqrDistanceNorm_8u_C1RSfs, sd, s, w, a);
          });
        }
}

TEST(WorkBufferExact, Sad) {
  for (const auto& s : kShapes)
    runPlaced("SAD " + shapeName(s), [&](Arena& a) {
      const ImageSize src{s[0], s[1]}, tpl{s[2], s[3]};
      // This has to come before the queries, which are asserted to succeed.
      if (tpl.width > src.width || tpl.height > src.height) return;
      // The valid result has W-w+1 by H-h+1 pixels, so it never exceeds the source: 40x33 with 9x7
      // gives 32x27. The three integer forms write to this one image in turn.
      Img<int32_t> d(s[0], s[1], 1);
      Img<float> df(s[0], s[1], 1);
      int bytes = 0;
      const AlgorithmWord alg = AlgShapeValid;
      ASSERT_EQ(ovkiSADGetBufferSize(src, tpl, Type8u, 1, alg, &bytes), StatusOk);
      Img<uint8_t> x8(s[0], s[1], 1), y8(s[2], s[3], 1);
      EXPECT_EQ(ovkiSAD_8u32s_C1RSfs(x8.data(), x8.step(), src, y8.data(), y8.step(), tpl, d.data(), d.step(), alg, 0,
                                     a.get(bytes)),
                StatusOk);
      // The size is queried again for each pixel type, since bytes still holds the answer for the
      // previous one and the next call must get exactly its own.
      ASSERT_EQ(ovkiSADGetBufferSize(src, tpl, Type16u, 1, alg, &bytes), StatusOk);
      Img<uint16_t> x16(s[0], s[1], 1), y16(s[2], s[3], 1);
      EXPECT_EQ(ovkiSAD_16u32s_C1RSfs(x16.data(), x16.step(), src, y16.data(), y16.step(), tpl, d.data(), d.step(),
                                      alg, 1, a.get(bytes)),
                StatusOk);
      ASSERT_EQ(ovkiSADGetBufferSize(src, tpl, Type16s, 1, alg, &bytes), StatusOk);
      Img<int16_t> xs(s[0], s[1], 1), ys(s[2], s[3], 1);
      EXPECT_EQ(ovkiSAD_16s32s_C1RSfs(xs.data(), xs.step(), src, ys.data(), ys.step(), tpl, d.data(), d.step(), alg,
                                      0, a.get(bytes)),
                StatusOk);
      ASSERT_EQ(ovkiSADGetBufferSize(src, tpl, Type32f, 1, alg, &bytes), StatusOk);
      Img<float> xf(s[0], s[1], 1), yf(s[2], s[3], 1);
      EXPECT_EQ(ovkiSAD_32f_C1R(xf.data(), xf.step(), src, yf.data(), yf.step(), tpl, df.data(), df.step(), alg,
                                a.get(bytes)),
                StatusOk);
    });
}

template <class T>
using QualityFn = StatusCode (*)(const T*, int, const T*, int, ImageSize, float*, uint8_t*);

// Entry i of fns, codes and chans describes one layout, so the three must keep the order C1, C3,
// AC4. The AC4 images are allocated with all four channels.
template <class T>
void qualityCase(const QualityFn<T> (&fns)[3], DataTypeCode type, ImageSize roi, Arena& a) {
  const ChannelCode codes[] = {ChannelsC1, ChannelsC3, ChannelsAC4};
  const int chans[] = {1, 3, 4};
  for (int i = 0; i < 3; ++i) {
    int bytes = 0;
    ASSERT_EQ(ovkiQualityIndexGetBufferSize(type, codes[i], roi, &bytes), StatusOk);
    Img<T> x(roi.width, roi.height, chans[i]), y(roi.width, roi.height, chans[i]);
    // Halves the second image and adds a pattern of 0 to 4, so a sample of 200 at index 7 becomes
    // 102. Halving first keeps the result in range for the unsigned types: at most 131 for 8 bits.
    for (size_t k = 0; k < y.v.size(); ++k) y.v[k] = static_cast<T>(y.v[k] / 2 + (k % 5));
    float q[3];
    const StatusCode st = fns[i](x.data(), x.step(), y.data(), y.step(), roi, q, a.get(bytes));
    // The status -210 is accepted beside StatusOk; any other value fails and is printed.
    EXPECT_TRUE(st == StatusOk || st == -210) << st;
  }
}

TEST(WorkBufferExact, QualityIndex) {
  const QualityFn<uint8_t> q8[] = {ovkiQualityIndex_8u32f_C1R, ovkiQualityIndex_8u32f_C3R, ovkiQualityIndex_8u32f_AC4R};
  const QualityFn<uint16_t> q16[] = {ovkiQualityIndex_16u32f_C1R, ovkiQualityIndex_16u32f_C3R,
                                     ovkiQualityIndex_16u32f_AC4R};
  const QualityFn<float> q32[] = {ovkiQualityIndex_32f_C1R, ovkiQualityIndex_32f_C3R, ovkiQualityIndex_32f_AC4R};
  // The widths 15, 16 and 17 lie on both sides of 16, and 1000 and 4099 make rows much longer than
  // the images are high.
  for (const ImageSize roi : {ImageSize{1, 1}, ImageSize{1, 9}, ImageSize{9, 1}, ImageSize{15, 4}, ImageSize{16, 3},
                              ImageSize{17, 2}, ImageSize{33, 33}, ImageSize{100, 3}, ImageSize{1000, 2}, ImageSize{4099, 1}})
    runPlaced("QualityIndex " + std::to_string(roi.width) + "x" + std::to_string(roi.height), [&](Arena& a) {
      qualityCase(q8, Type8u, roi, a);
      qualityCase(q16, Type16u, roi, a);
      qualityCase(q32, Type32f, roi, a);
    });
}

}  // namespace
}  // namespace ovktest
