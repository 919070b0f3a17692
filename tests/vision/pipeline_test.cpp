// Row and column pipelines (float): bit for bit against a plain reference of
// the summation order at every output position (row ends, interiors on
// either side of the wide-row switch, trailing blocks of the column
// stage), against OpenCV's sepFilter2D with a row or column kernel alone
// and with both, buffer sizes, exact guarded buffers, errors in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <limits>
#include <type_traits>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "image/window_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Plane;

// ---------------------------------------------------------------- reference

float fm(float a, float b, float c) { return std::fma(a, b, c); }

// Continues a running sum s over taps k0 to k1 - 1, rounding once per fused step. An empty range
// returns s unchanged, which lets callers append a remainder that may not exist. The order of the
// taps is part of the expected result, because a different order rounds differently.
float chain(const float* t, const float* x, int k0, int k1, float s) {
  for (int k = k0; k < k1; ++k) s = fm(t[k], x[k], s);
  return s;
}
// Folds 16 partial sums into one: lanes four apart are combined first, giving w[0] from lanes 0,
// 8, 4 and 12, then the four results are paired 0 with 2 and 1 with 3. The brackets matter, since
// the tests compare bits and float addition is not associative.
float tree(const float* v) {
  float w[4];
  for (int i = 0; i < 4; ++i) w[i] = (v[i] + v[i + 8]) + (v[i + 4] + v[i + 12]);
  return (w[0] + w[2]) + (w[1] + w[3]);
}
// Even and odd taps run in two separate sums that meet at the end. For K 5, e takes taps 0 and 2,
// o takes taps 1 and 3, and tap 4 is fused into e + o. A single tap goes through chain from +0
// instead.
float pairScheme(const float* t, const float* x, int K) {
  if (K == 1) return chain(t, x, 0, 1, 0.0f);
  float e = 0, o = 0;
  for (int j = 0; j < K / 2; ++j) {
    e = fm(t[2 * j], x[2 * j], e);
    o = fm(t[2 * j + 1], x[2 * j + 1], o);
  }
  float s = e + o;
  if (K % 2) s = fm(t[K - 1], x[K - 1], s);
  return s;
}
// Long kernels are summed in 16 lanes, tap k going to lane k % 16, and the lanes are folded by
// tree. The remainder decides the ending: K 24 leaves 8 taps, which are chained onto the sum,
// while K 25 leaves 9, which become separate products with a tree of their own. Kernels of up to 8
// taps are one plain chain.
float blockScheme(const float* t, const float* x, int K) {
  if (K <= 8) return chain(t, x, 0, K, 0.0f);
  const int M = K / 16 * 16;
  float s = 0;
  if (M) {
    float a[16] = {};
    for (int k = 0; k < M; ++k) a[k % 16] = fm(t[k], x[k], a[k % 16]);
    s = tree(a);
  }
  const int r = K - M;
  if (r >= 1 && r <= 8) return chain(t, x, M, K, s);
  if (r >= 9) {
    // Lanes without a tap stay zero, so the fold can take a remainder of 9 to 15. The products are
    // rounded here before they are added, unlike the fused steps above.
    float q[16] = {};
    for (int i = 0; i < r; ++i) q[i] = t[M + i] * x[M + i];
    s = tree(q) + s;
  }
  return s;
}
// Sums the kernel in groups of g taps (5, 6 or 3) with a fixed bracketing for each size. G is (K -
// 1) / g rather than K / g, so at least one tap is left for the closing chain: K 11 with g 5 makes
// two groups and chains tap 10, and K 6 with g 6 makes no group and chains all six taps.
float groups(const float* t, const float* x, int K, int g) {
  const int G = (K - 1) / g;
  float s = 0;
  for (int i = 0; i < G; ++i) {
    const int b = g * i;
    if (g == 5)
      s = (fm(t[b + 4], x[b + 4], s) + fm(t[b], x[b], t[b + 1] * x[b + 1])) + fm(t[b + 2], x[b + 2], t[b + 3] * x[b + 3]);
    else if (g == 6)
      s = (fm(t[b], x[b], t[b + 1] * x[b + 1]) + fm(t[b + 2], x[b + 2], t[b + 3] * x[b + 3])) +
          (s + fm(t[b + 4], x[b + 4], t[b + 5] * x[b + 5]));
    else
      s = fm(t[b], x[b], t[b + 1] * x[b + 1]) + (s + t[b + 2] * x[b + 2]);
  }
  return chain(t, x, g * G, K, s);
}
// Starts from a rounded product instead of a fused step onto +0. The two differ in the sign of
// zero: a first product of -0 stays -0 here, whereas chain from 0.0f turns it into +0.
float prodChain(const float* t, const float* x, int K) { return chain(t, x, 1, K, t[0] * x[0]); }
// Tap 1 is multiplied and rounded first and tap 0 is fused onto it, so the roles of the first two
// taps are swapped against prodChain. It needs at least two taps; the callers use it for K 3 and
// 5.
float secondFirst(const float* t, const float* x, int K) { return chain(t, x, 2, K, fm(t[0], x[0], t[1] * x[1])); }

// Bordered pixel p of row s of width W under kernel length K.
float ext(const float* s, int W, int K, int border, float v, int p) {
  // Pixels inside the row are taken as they are, whatever the border word says. The order of the
  // tests below matters too: a side marked as in memory wins over the border kind in the low four
  // bits.
  if (p >= 0 && p < W) return s[p];
  const bool all = border == BorderInMemAll;
  const bool left = all || (border & BorderInMemLeft), right = all || (border & BorderInMemRight);
  int kind = border & 0xF;
  // A one-pixel row has nothing to mirror, so it repeats its pixel. This also keeps the period P
  // below from being zero. With a side in memory the kind stays, and mirroring can then reach the
  // real pixels on that side.
  if (W == 1 && kind != BorderConstant && !left && !right) kind = BorderReplicate;
  // This reads outside the row through s[p], so the caller must own real pixels there, up to K - 1
  // of them on a side.
  if (p < 0 ? left : right) return s[p];
  if (kind == BorderConstant) return v;
  if (kind == BorderReplicate) return p < 0 ? s[0] : s[W - 1];
  // One reflection is enough when the row is at least as long as the kernel. With a side in memory
  // one reflection is also used on short rows, and it may land outside the row: width 1 with the
  // right side in memory maps -2 to s[2].
  if (W >= K || left || right) return p < 0 ? s[-p] : s[2 * W - 2 - p];
  // A row shorter than the kernel is reflected back and forth with period 2W - 2. For W 3 the
  // period is 4, and position -3 gives r 1, so s[1]. The second addition of P is needed because %
  // keeps the sign of a negative p.
  const int P = 2 * W - 2;
  const int r = ((p % P) + P) % P;
  return r < W ? s[r] : s[P - r];
}

// One output of the row pipeline, by position.
float rowRef(const float* s, int W, const float* t, int K, int A, int border, float v, int x) {
  std::vector<float> w(K);
  // The window starts A pixels left of x, so tap k always meets position x - A + k. The kernel is
  // applied without flipping.
  for (int k = 0; k < K; ++k) w[k] = ext(s, W, K, border, v, x - A + k);
  const int R = K - 1 - A;
  // A position is interior when its whole window lies in the row. The left end has A such outputs
  // missing, the right end R.
  const bool interior = W >= K && x >= A && x < W - R;
  if (K == 3 || K == 5) {
    if (!interior) return prodChain(t, w.data(), K);
    const int m = (W - 3) / 8;
    // For K 5 the two-part sum starts at width 43, where m becomes 5. It then covers the first 16
    // * ((5 - 1) / 2) = 32 interior outputs, and the other interior outputs fall through to
    // secondFirst. The widths 42 and 43 in the test sit on either side of this switch.
    if (K == 5 && m >= 5 && x - A < 16 * ((m - 1) / 2))
      return fm(t[2], w[2], t[3] * w[3]) + fm(t[4], w[4], fm(t[0], w[0], t[1] * w[1]));
    return secondFirst(t, w.data(), K);
  }
  // Left outputs number A, or W if the row is shorter than that. Whole groups of eight of them use
  // blockScheme and the rest pairScheme, so with A 15 outputs 0 to 7 and 8 to 14 are summed in
  // different orders.
  const int cL = std::min(A, W);
  if (x < cL) return x < cL / 8 * 8 ? blockScheme(t, w.data(), K) : pairScheme(t, w.data(), K);
  if (!interior) return pairScheme(t, w.data(), K);
  const int N = W - K + 1, p = x - A;
  if (W >= 33 && W > K) {
    // Wide rows have three zones counted from the first interior output. Using N - 1 leaves at
    // least one output for the last zone. For W 50 and K 7, N is 44: p16 is 32, p8 is 32 + 11 / 8
    // * 8 = 40, and the last 4 outputs use groups of three taps.
    const int p16 = N >= 17 ? (N - 1) / 16 * 16 : 0;
    const int p8 = p16 + (N - p16 - 1) / 8 * 8;
    if (p < p16) return K <= 5 ? chain(t, w.data(), 0, K, 0.0f) : groups(t, w.data(), K, 5);
    if (p < p8) return K <= 6 ? chain(t, w.data(), 0, K, 0.0f) : groups(t, w.data(), K, 6);
    return K <= 3 ? chain(t, w.data(), 0, K, 0.0f) : groups(t, w.data(), K, 3);
  }
  // Rows below 33 pixels, or as long as the kernel, have two zones: whole groups of eight interior
  // outputs and a remainder.
  return p < N / 8 * 8 ? blockScheme(t, w.data(), K) : pairScheme(t, w.data(), K);
}

// Element e of a column output from the K values x[] of its window.
float columnRef(const float* t, const float* x, int K, int W, int e) {
  // W counts elements here, not pixels. When at least 16 elements remain after the whole blocks of
  // 32, the first 8 of them are summed in another order. W 48 makes elements 32 to 39 special, W
  // 47 makes none.
  const int b32 = W / 32 * 32;
  const bool alt = W - b32 >= 16 && e >= b32 && e < b32 + 8;
  if (K == 3) return alt ? prodChain(t, x, 3) : secondFirst(t, x, 3);
  if (K == 5) {
    if (alt) {
      // The special block rounds t[0] * x[0] first and fuses tap 1 onto it, while the usual order
      // below rounds t[1] * x[1] first. The pair of taps 2 and 3 changes roles in the same way.
      const float a = fm(t[4], x[4], fm(t[1], x[1], t[0] * x[0]));
      return fm(t[3], x[3], t[2] * x[2]) + a;
    }
    const float a = fm(t[4], x[4], fm(t[0], x[0], t[1] * x[1]));
    return fm(t[2], x[2], t[3] * x[3]) + a;
  }
  return prodChain(t, x, K);
}

std::vector<float> taps(int K, std::uint64_t seed) { return ovktest::uniform<float>(K, -1.0f, 1.0f, seed); }

// The size is asked for a height of 1 and then used for calls with several rows, so the tests
// depend on it not growing with the height. EXPECT is used because ASSERT cannot return from a
// function with a result.
int rowBufferSize(int w, int K) {
  int n = 0;
  EXPECT_EQ(ovkiFilterRowBorderPipelineGetBufferSize_32f_C1R({w, 1}, K, &n), StatusOk);
  return n;
}

// Comparing bytes tells +0 from -0, which == on floats would not.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, 4) == 0; }

// ---------------------------------------------------------------- row pipeline

TEST(RowPipeline32f, EveryPositionMatchesReference) {
  // Lengths sit around the changes of summation order: 8 and 9 for the plain chain, 16 and 17 for
  // a full set of lanes, 24 and 25 for the chained or folded remainder.
  const int kernels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 16, 17, 24, 25, 31};
  const int widths[] = {1, 2, 3, 4, 5, 8, 9, 10, 11, 16, 30, 32, 33, 34, 41, 42, 43, 49, 50, 100, 255, 256, 257, 600};
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderConstant | BorderInMemLeft,
                         BorderMirror | BorderInMemRight, BorderMirror | BorderInMemLeft, BorderInMemAll,
                         BorderReplicate | BorderInMemTop | BorderInMemBottom};
  long cases = 0;
  for (int K : kernels)
    for (int W : widths) {
      const std::vector<float> t = taps(K, 11 * K + W);
      const int H = 2;
      // The margin of 32 pixels covers the largest reach outside the row, 30 pixels for K 31 with
      // the anchor at one end. Borders taken from memory read these pixels.
      Plane<float> src(W, H, 1, 32, 100 + W * 7 + K, -4, 4);
      // An anchor of 0 puts the whole overhang on the right, K - 1 puts it on the left, and the
      // middle one splits it.
      std::vector<int> anchors = {0, (K - 1) / 2, K - 1};
      for (int A : anchors)
        for (int border : borders) {
          ovktest::Guarded<uint8_t> buf(rowBufferSize(W, K));
          std::vector<ovktest::Guarded<float>*> rows;
          std::vector<float*> ptrs;
          for (int y = 0; y < H; ++y) {
            // The output rows are separate blocks, so the call has to go through the row pointers
            // and cannot assume a common step between rows.
            rows.push_back(new ovktest::Guarded<float>(W));
            rows.back()->fill(-7.0f);
            ptrs.push_back(rows.back()->data());
          }
          ASSERT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(src.roi(), src.step(), ptrs.data(), {W, H}, t.data(), K, A,
                                                        border, 0.5f, buf.data()),
                    StatusOk);
          for (int y = 0; y < H; ++y) {
            const float* s = src.roi() + y * src.stride;
            for (int x = 0; x < W; ++x) {
              // The reference works on one output at a time, so the position x alone decides which
              // summation order is expected.
              const float want = rowRef(s, W, t.data(), K, A, border, 0.5f, x);
              ASSERT_TRUE(sameBits(ptrs[y][x], want))
                  << "K " << K << " W " << W << " A " << A << " border " << border << " y " << y << " x " << x
                  << ": " << ptrs[y][x] << " vs " << want;
            }
            delete rows[y];
          }
          ++cases;
        }
    }
  EXPECT_GT(cases, 0);
}

TEST(RowPipeline32f, EdgeCases) {
  // One pixel under mirror with only the right side in memory: positions
  // -1 and -2 are the two real pixels right of the region.
  float row[8] = {0, 0, 0, 1, 2, 3, 0, 0};
  float out = 0;
  float* d = &out;
  const float t5[5] = {1, 10, 100, 1000, 10000};
  std::vector<uint8_t> buf(rowBufferSize(1, 5));
  ASSERT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(row + 3, 4, &d, {1, 1}, t5, 5, 2, BorderMirror | BorderInMemRight, 0,
                                                buf.data()),
            StatusOk);
  // The window -2 to 2 reads 3, 2, 1, 2, 3: positions 1 and 2 come from memory, and -1 and -2
  // mirror onto them. The powers of ten in the taps keep each pixel in its own digit, giving
  // 32123.
  EXPECT_EQ(out, 3 * 1 + 2 * 10 + 1 * 100 + 2 * 1000 + 3 * 10000);
  // Constant 0.5 on both sides of a short row, kernel of ones.
  float s3[3] = {1, 2, 3};
  float o3[3];
  float* d3 = o3;
  const float ones[7] = {1, 1, 1, 1, 1, 1, 1};
  buf.assign(rowBufferSize(3, 7), 0);
  ASSERT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(s3, 12, &d3, {3, 1}, ones, 7, 3, BorderConstant, 0.5f, buf.data()),
            StatusOk);
  // Seven taps with anchor 3 cover the whole 3-pixel row from each output, so the three pixels add
  // 6 and the four positions outside add 0.5 each, whichever side they are on. The result is 8 in
  // all three places.
  EXPECT_EQ(o3[0], 0.5f * 4 + 6);
  EXPECT_EQ(o3[1], 0.5f * 4 + 6);
  EXPECT_EQ(o3[2], 0.5f * 4 + 6);
  // Zero products of either sign give +0.
  const float z[4] = {-0.0f, 0.0f, -0.0f, -0.0f};
  float zs[40];
  // Alternating signs give zero products of both signs. Because the expected sums start from +0,
  // and +0 plus -0 is +0 in the default rounding mode, no output may carry a sign bit.
  for (int i = 0; i < 40; ++i) zs[i] = i % 2 ? 1.0f : -1.0f;
  float zo[40];
  float* zd = zo;
  buf.assign(rowBufferSize(40, 4), 0);
  ASSERT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(zs, 160, &zd, {40, 1}, z, 4, 1, BorderReplicate, 0, buf.data()),
            StatusOk);
  for (float v : zo) EXPECT_FALSE(std::signbit(v));
}

// Row kernel alone against OpenCV (sepFilter2D with a one-tap column).
TEST(RowPipeline32f, AgainstOpenCv) {
  double worst = 0;
  for (int K : {3, 5, 7, 11, 31})
    for (int W : {31, 64, 257, 600})
      for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
        if ((border & 0xF) == BorderMirror && W < K) continue;
        const int H = 3, A = K / 2;
        Plane<float> src(W, H, 1, 0, 9 * K + W, -100, 100);
        const std::vector<float> t = taps(K, 5 * K);
        std::vector<float> out(static_cast<size_t>(W) * H);
        std::vector<float*> ptrs;
        for (int y = 0; y < H; ++y) ptrs.push_back(out.data() + y * W);
        std::vector<uint8_t> buf(rowBufferSize(W, K));
        ASSERT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(src.roi(), src.step(), ptrs.data(), {W, H}, t.data(), K, A,
                                                      border, 0.0f, buf.data()),
                  StatusOk);
        cv::Mat ref;
        // The one-tap column kernel of value 1 leaves the row stage alone in effect. cv::Mat wants
        // a non-const pointer for wrapped data, hence the cast.
        const cv::Mat kx(1, K, CV_32F, const_cast<float*>(t.data())), ky = cv::Mat::ones(1, 1, CV_32F);
        cv::sepFilter2D(src.isolated(), ref, CV_32F, kx, ky, cv::Point(A, 0), 0, ovktest::cvBorder(border));
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            // The error is measured against the sum of the absolute products, not against the
            // result. Taps and pixels of both signs can cancel to nearly zero, and a relative
            // error of the result would then grow without meaning. The floor of 1e-30 avoids a
            // division by zero.
            double mag = 0;
            for (int k = 0; k < K; ++k)
              mag += std::fabs(t[k] * ext(src.roi() + y * src.stride, W, K, border, 0, x - A + k));
            const double e = std::fabs(double(out[y * W + x]) - ref.at<float>(y, x)) / std::max(mag, 1e-30);
            worst = std::max(worst, e);
            ASSERT_LE(e, 1e-5) << K << " " << W << " " << border << " " << x;
          }
      }
  std::printf("row 32f vs sepFilter2D: largest difference %.3g of the sum of |tap x pixel|\n", worst);
}

// ---------------------------------------------------------------- column pipeline

template <int C>
StatusCode column(const float* const* r, float* d, int ds, ImageSize s, const float* k, int K, uint8_t* b) {
  return C == 1 ? ovkiFilterColumnPipeline_32f_C1R(r, d, ds, s, k, K, b) : ovkiFilterColumnPipeline_32f_C3R(r, d, ds, s, k, K, b);
}

// As for rows, the size is asked for a height of 1 and then used for taller calls.
int columnBufferSize(int w, int K, int C) {
  int n = 0;
  EXPECT_EQ((C == 1 ? ovkiFilterColumnPipelineGetBufferSize_32f_C1R : ovkiFilterColumnPipelineGetBufferSize_32f_C3R)(
                {w, 1}, K, &n),
            StatusOk);
  return n;
}

// Builds the H + K - 1 source rows that H outputs need: output row y reads rows y to y + K - 1.
// The anchor does not appear here, because the caller of a column stage expresses it through the
// row pointers it passes.
template <int C>
void columnCase(int W, int H, int K) {
  const int E = W * C, n = H + K - 1;
  // Rows at odd float offsets inside guarded blocks, so none is aligned.
  std::vector<ovktest::Guarded<float>*> blocks;
  std::vector<const float*> rows;
  for (int i = 0; i < n; ++i) {
    // The block has one float more than the row and the row starts at the second one, so the row
    // is off any 8-byte boundary that the block starts on and still ends exactly at the end of the
    // block.
    blocks.push_back(new ovktest::Guarded<float>(E + 1));
    std::vector<float> v = ovktest::uniform<float>(E + 1, -10.0f, 10.0f, 31 * i + W + K);
    blocks.back()->assign(v);
    rows.push_back(blocks.back()->data() + 1);
  }
  const std::vector<float> t = taps(K, K + 3);
  const int step = E + 3;
  // The last row has no gap behind it, so the destination ends with the last written element.
  // Earlier rows are followed by three floats that must keep -99.
  ovktest::Guarded<float> dst(static_cast<size_t>(step) * (H - 1) + E);
  dst.fill(-99.0f);
  ovktest::Guarded<uint8_t> buf(columnBufferSize(W, K, C));
  ASSERT_EQ(column<C>(rows.data(), dst.data(), step * 4, {W, H}, t.data(), K, buf.data()), StatusOk);
  std::vector<float> x(K);
  for (int y = 0; y < H; ++y) {
    for (int e = 0; e < E; ++e) {
      for (int k = 0; k < K; ++k) x[k] = rows[y + k][e];
      // The element count E is passed as the width: the zones of the column stage run over
      // interleaved elements, so three channels of width 16 behave like one channel of width 48.
      const float want = columnRef(t.data(), x.data(), K, E, e);
      ASSERT_TRUE(sameBits(dst[y * step + e], want)) << "C " << C << " W " << W << " K " << K << " y " << y << " e " << e;
    }
    // The last row is left out because the buffer ends there.
    if (y + 1 < H) {
      for (int e = E; e < step; ++e) ASSERT_EQ(dst[y * step + e], -99.0f);
    }
  }
  for (auto* b : blocks) delete b;
}

TEST(ColumnPipeline32f, EveryPositionMatchesReference) {
  // Widths 47 and 48 lie on either side of the point where 16 elements remain after the block of
  // 32, which switches the summation order.
  for (int K : {1, 2, 3, 4, 5, 6, 9, 17})
    for (int W : {1, 2, 5, 7, 8, 15, 16, 17, 24, 31, 32, 40, 47, 48, 63, 100, 257}) {
      columnCase<1>(W, 3, K);
      columnCase<3>(W, 2, K);
    }
}

// Row pipeline then column pipeline over rows mapped by the border rule,
// against sepFilter2D with both kernels.
TEST(Pipelines32f, RowThenColumnAgainstOpenCv) {
  double worst = 0;
  for (int K : {3, 5, 11})
    for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
      const int W = 300, H = 40, A = K / 2;
      Plane<float> src(W, H, 1, 0, 77 + K, 0, 255);
      const std::vector<float> tx = taps(K, 1 + K), ty = taps(K, 2 + K);
      std::vector<float> rowsOut(static_cast<size_t>(W) * (H + 1));  // the last row: constant border
      std::vector<float*> ptrs;
      for (int y = 0; y < H; ++y) ptrs.push_back(rowsOut.data() + y * W);
      std::vector<uint8_t> rb(rowBufferSize(W, K)), cb(columnBufferSize(W, K, 1));
      ASSERT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(src.roi(), src.step(), ptrs.data(), {W, H}, tx.data(), K, A,
                                                    border, 0.0f, rb.data()),
                StatusOk);
      // With constant 0 outside the image, a row above or below it filters to zeros, so one zero
      // row stands for the missing rows.
      std::fill(rowsOut.begin() + H * W, rowsOut.end(), 0.0f);
      std::vector<const float*> cols;
      // Collects H + K - 1 pointers starting A rows above the image, which is how the anchor
      // reaches the column stage. Rows outside map back to already filtered rows, so the row stage
      // has to be finished before this point matters.
      for (int y = -A; y < H + K - 1 - A; ++y) {
        if ((y < 0 || y >= H) && border == BorderConstant)
          cols.push_back(rowsOut.data() + H * W);
        else
          cols.push_back(rowsOut.data() + ovktest::mapRef(border, y, H) * W);
      }
      std::vector<float> out(static_cast<size_t>(W) * H);
      ASSERT_EQ(ovkiFilterColumnPipeline_32f_C1R(cols.data(), out.data(), W * 4, {W, H}, ty.data(), K, cb.data()),
                StatusOk);
      cv::Mat ref;
      cv::sepFilter2D(src.isolated(), ref, CV_32F, cv::Mat(1, K, CV_32F, const_cast<float*>(tx.data())),
                      cv::Mat(K, 1, CV_32F, const_cast<float*>(ty.data())), cv::Point(A, A), 0,
                      ovktest::cvBorder(border));
      // With pixels from 0 to 255, the sum of |a * b| * 255 bounds the possible result. One scale
      // for the whole image avoids dividing by small sums.
      double mag = 0;
      for (float a : tx)
        for (float b : ty) mag += std::fabs(a * b) * 255;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const double e = std::fabs(double(out[y * W + x]) - ref.at<float>(y, x)) / mag;
          worst = std::max(worst, e);
          ASSERT_LE(e, 1e-5) << K << " " << border << " " << x << " " << y;
        }
    }
  std::printf("row then column 32f vs sepFilter2D: largest difference %.3g of the largest sum\n", worst);
}

// ---------------------------------------------------------------- buffer sizes

TEST(PipelineBufferSize, Table) {
  using Q = StatusCode (*)(ImageSize, int, int*);
  struct Case {
    Q q;
    int w, k, bytes;
  } cases[] = {
      {ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C1R, 9, 3, 168},
      {ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C1R, 9, 5, 268},
      {ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C3R, 9, 5, 444},
      {ovkiFilterRowBorderPipelineGetBufferSize_16s_C1R, 9, 5, 352},
      {ovkiFilterRowBorderPipelineGetBufferSize_16s_C3R, 9, 5, 296},
      {ovkiFilterRowBorderPipelineGetBufferSize_16u_C1R, 9, 5, 416},
      {ovkiFilterRowBorderPipelineGetBufferSize_16u_C3R, 9, 5, 736},
      {ovkiFilterRowBorderPipelineGetBufferSize_32f_C1R, 9, 5, 576},
      {ovkiFilterRowBorderPipelineGetBufferSize_32f_C3R, 9, 5, 1536},
      {ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C1R, 9, 5, 216},
      {ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C3R, 9, 5, 1136},
      {ovkiFilterColumnPipelineGetBufferSize_16u_C1R, 1, 3, 192},
      {ovkiFilterColumnPipelineGetBufferSize_16u_C1R, 2, 3, 192},
      {ovkiFilterColumnPipelineGetBufferSize_16u_C1R, 5, 3, 224},
      {ovkiFilterColumnPipelineGetBufferSize_16u_C3R, 2, 3, 224},
      {ovkiFilterColumnPipelineGetBufferSize_16s_C1R, 1, 3, 112},
      {ovkiFilterColumnPipelineGetBufferSize_16s_C1R, 5, 3, 160},
      {ovkiFilterColumnPipelineGetBufferSize_16s_C3R, 5, 3, 352},
      {ovkiFilterColumnPipelineGetBufferSize_16s8u_C1R, 5, 3, 160},
      {ovkiFilterColumnPipelineGetBufferSize_16s8u_C3R, 1, 3, 208},
      {ovkiFilterColumnPipelineGetBufferSize_16s8s_C1R, 5, 3, 160},
      {ovkiFilterColumnPipelineGetBufferSize_16s8s_C3R, 1, 3, 208},
      {ovkiFilterColumnPipelineGetBufferSize_Low_16s_C1R, 5, 3, 160},
      {ovkiFilterColumnPipelineGetBufferSize_Low_16s_C3R, 1, 3, 352},
      {ovkiFilterColumnPipelineGetBufferSize_32f_C1R, 7, 5, 192},
      {ovkiFilterColumnPipelineGetBufferSize_32f_C3R, 7, 5, 192},
  };
  for (const Case& c : cases) {
    // The marker -1 shows that a success writes the size. It is set again before the failing
    // calls, which have to leave it alone.
    int n = -1;
    EXPECT_EQ(c.q({c.w, 4}, c.k, &n), StatusOk);
    EXPECT_EQ(n, c.bytes) << c.w << " " << c.k;
    n = -1;
    EXPECT_EQ(c.q({c.w, 4}, 0, &n), StatusBadSize);
    EXPECT_EQ(c.q({0, 4}, c.k, &n), StatusBadSize);
    EXPECT_EQ(c.q({c.w, 0}, c.k, &n), StatusBadSize);
    EXPECT_EQ(n, -1);
    // Zero sizes together with a null result pointer must report the null pointer, so that test
    // comes first.
    EXPECT_EQ(c.q({0, 0}, 0, nullptr), StatusNullPointer);
  }
}

// ---------------------------------------------------------------- errors

TEST(RowPipeline32f, ErrorsInOrderWriteNothing) {
  const int W = 6, H = 3, K = 3;
  std::vector<float> src(64, 1.0f);
  const float t[3] = {1, 2, 1};
  ovktest::Guarded<float> out(W * H);
  float* rows[H] = {out.data(), out.data() + W, out.data() + 2 * W};
  // Only the third row pointer is null, so a check that stops after the first rows would miss it.
  float* nullRow[H] = {out.data(), out.data() + W, nullptr};
  ovktest::Guarded<uint8_t> buf(rowBufferSize(W, K));
  // The snapshots come before the first call, since unchanged() compares against them after each
  // case.
  out.snapshot();
  buf.snapshot();
  struct Case {
    const float* s;
    int step;
    float** rows;
    ImageSize roi;
    const float* taps;
    int k, a, border;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, 24, rows, {W, H}, t, K, 1, 1, buf.data(), StatusNullPointer},
      {src.data(), 24, nullptr, {W, H}, t, K, 1, 1, buf.data(), StatusNullPointer},
      {src.data(), 24, rows, {W, H}, nullptr, K, 1, 1, buf.data(), StatusNullPointer},
      {src.data(), 24, rows, {W, H}, t, K, 1, 1, nullptr, StatusNullPointer},
      {src.data(), 24, rows, {0, H}, t, K, 1, 1, buf.data(), StatusBadSize},
      {src.data(), 24, rows, {W, 0}, t, K, 1, 1, buf.data(), StatusBadSize},
      {src.data(), 24, nullRow, {W, H}, t, 0, 5, 0x100, buf.data(), StatusNullPointer},
      {src.data(), 24, rows, {W, H}, t, 0, 0, 1, buf.data(), StatusBadSize},
      {src.data(), 24, rows, {W, H}, t, K, 3, 1, buf.data(), StatusAnchorOutsideMask},
      {src.data(), 24, rows, {W, H}, t, K, -1, 1, buf.data(), StatusAnchorOutsideMask},
      {src.data(), 23, rows, {W, H}, t, K, 2, 0x100, buf.data(), StatusBadStep},
      {src.data(), 26, rows, {W, H}, t, K, 2, 0x100, buf.data(), StatusStepNotElementMultiple},
      {src.data(), 24, rows, {W, H}, t, K, 2, 0x100, buf.data(), StatusBadBorderType},
      {src.data(), 24, rows, {W, H}, t, K, 2, 0x40, buf.data(), StatusBadBorderType},
      {src.data(), 24, rows, {W, H}, t, K, 2, BorderWrap, buf.data(), StatusBadBorderType},
      {src.data(), 24, rows, {W, H}, t, K, 2, BorderMirrorRepeat, buf.data(), StatusBadBorderType},
      {src.data(), 24, rows, {W, H}, t, K, 2, 0x14, buf.data(), StatusBadBorderType},
      {src.data(), 24, rows, {W, H}, t, K, 2, -1, buf.data(), StatusBadBorderType},
  };
  // Several cases carry more than one fault, and the expected code shows which test comes first. A
  // null row pointer wins over K 0, an outside anchor and a bad border word, and step 23 with
  // border 0x100 reports the step. Moving a check in the function changes these results even if
  // each single fault is still found.
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(c.s, c.step, c.rows, c.roi, c.taps, c.k, c.a, c.border, 0, c.b),
              c.want);
    EXPECT_TRUE(out.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  // These border words must be accepted. The region starts 8 floats into the source, because an
  // accepted word may take the left border from memory, which reads 2 pixels before a row with K 3
  // and anchor 2.
  for (int border : {0xF0, 0xF6, 0x46, 0x11, 0x83, 0x36})
    EXPECT_EQ(ovkiFilterRowBorderPipeline_32f_C1R(src.data() + 8, 24, rows, {W, H}, t, K, 2, border, 0, buf.data()),
              StatusOk);
}

TEST(ColumnPipeline32f, ErrorsInOrderWriteNothing) {
  const int W = 5, H = 2, K = 3;
  std::vector<float> r(3 * W, 1.0f);
  // Height 2 and K 3 need H + K - 1 = 4 row pointers. The variant with a null fourth pointer
  // checks that the last one is looked at as well.
  const float* rows[4] = {r.data(), r.data() + W, r.data() + 2 * W, r.data()};
  const float* nullFourth[4] = {r.data(), r.data(), r.data(), nullptr};
  const float t[3] = {1, 2, 1};
  ovktest::Guarded<float> out(3 * W * H + 8);
  ovktest::Guarded<uint8_t> buf(columnBufferSize(W, K, 3));
  out.snapshot();
  buf.snapshot();
  struct Case {
    const float* const* rows;
    float* d;
    int step;
    ImageSize roi;
    const float* taps;
    int k;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, out.data(), 60, {W, H}, t, K, buf.data(), StatusNullPointer},
      {rows, nullptr, 60, {W, H}, t, K, buf.data(), StatusNullPointer},
      {rows, out.data(), 60, {W, H}, nullptr, K, buf.data(), StatusNullPointer},
      {rows, out.data(), 60, {0, H}, t, K, buf.data(), StatusBadSize},
      {rows, out.data(), 60, {W, -1}, t, K, buf.data(), StatusBadSize},
      {nullFourth, out.data(), 1, {W, H}, t, K, nullptr, StatusNullPointer},
      {rows, out.data(), 60, {W, H}, t, 0, buf.data(), StatusBadSize},
      {rows, out.data(), 59, {W, H}, t, K, nullptr, StatusBadStep},
      {rows, out.data(), 62, {W, H}, t, K, nullptr, StatusStepNotElementMultiple},
      {rows, out.data(), 60, {W, H}, t, K, nullptr, StatusNullPointer},
  };
  // The cases fix this order: null rows, destination or taps, the sizes, the pointers inside the
  // row array, K, the step, and last the work buffer. That is why a null buffer together with step
  // 59 still reports the step.
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiFilterColumnPipeline_32f_C3R(c.rows, c.d, c.step, c.roi, c.taps, c.k, c.b), c.want);
    EXPECT_TRUE(out.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  // One channel of 5 floats needs 20 bytes, so 20 is the smallest step accepted and 19 is refused.
  EXPECT_EQ(ovkiFilterColumnPipeline_32f_C1R(rows, out.data(), 20, {W, H}, t, K, buf.data()), StatusOk);
  EXPECT_EQ(ovkiFilterColumnPipeline_32f_C1R(rows, out.data(), 19, {W, H}, t, K, buf.data()), StatusBadStep);
}

// ---------------------------------------------------------------- 8u16s rows

uint8_t ext8(const uint8_t* s, int W, int border, uint8_t v, int p) {
  if (p >= 0 && p < W) return s[p];
  const bool all = border == BorderInMemAll;
  // A side in memory wins over the border kind, as in ext. The difference is in short rows: a
  // one-pixel row repeats its pixel even if the opposite side is in memory, where ext mirrors into
  // that memory.
  if (p < 0 ? (all || (border & BorderInMemLeft)) : (all || (border & BorderInMemRight))) return s[p];
  const int kind = border & 0xF;
  if (kind == BorderConstant) return v;
  if (kind == BorderReplicate || W == 1) return p < 0 ? s[0] : s[W - 1];
  return s[ovktest::mapRef(BorderMirror, p, W)];
}

// The flag selects between the current rounding mode and truncation: 1.5 gives 2 when rounded to
// nearest and 1 when cut. The limits are applied before the cast, because converting a float
// outside the range of int16_t is undefined.
int16_t sat16(float v, bool round) {
  if (round) v = std::nearbyint(v);
  v = std::min(std::max(v, -32768.0f), 32767.0f);
  return int16_t(v);
}

int16_t row8uRef(const uint8_t* s, int W, const int16_t* t, int K, int A, int border, uint8_t v, int div, int x) {
  // The result is the sum times a rounded reciprocal, not a division. For divisors such as 3 or 41
  // the two can differ in the last bit, and with truncation that could change the integer.
  const float r = 1.0f / float(div);
  std::vector<int> w(K);
  for (int k = 0; k < K; ++k) w[k] = ext8(s, W, border, v, x - A + k);
  int64_t sum = 0;
  // The integer sum is exact, so rounding starts with the conversion to float.
  for (int k = 0; k < K; ++k) sum += int64_t(t[k]) * w[k];
  // Narrow rows with K other than 3 round at every position. From width 256, or with K 3 at any
  // width, the ends truncate instead, so the same pixel values can give different results at an
  // end and inside.
  const bool wide = K == 3 || W >= 256;
  const int R = K - 1 - A, I = W - K + 1;
  const bool interior = I >= 1 && x >= A && x < W - R;
  if (!wide) return sat16(float(sum) * r, true);
  if (!interior) return sat16(float(sum) * r, false);
  // With K 3 the interior rounds from width 17 on; shorter rows truncate there as well.
  if (K == 3) return sat16(float(sum) * r, W >= 17);
  const int p = x - A;
  if (p < I / 16 * 16) {
    // In the blocks of 16 the fifth product is converted on its own and added as a float. That can
    // round differently from converting the complete sum, so it is kept apart.
    if (K == 5) {
      const int64_t s4 = sum - int64_t(t[4]) * w[4];
      return sat16((float(s4) + float(t[4] * w[4])) * r, true);
    }
    return sat16(float(sum) * r, true);
  }
  if (K == 5 || I < 16) return sat16(float(sum) * r, false);
  float a = 0;
  // What is left behind the blocks is summed in float and cut to a whole number before scaling,
  // then cut again. For W 257 and K 7 there are 251 interior outputs: 240 lie in blocks and the
  // last 11 come here.
  for (int k = 0; k < K; ++k) a = std::fma(float(w[k]), float(t[k]), a);
  return sat16(std::trunc(a) * r, false);
}

// The query uses width 1, and the result then serves rows of up to 600 pixels, so the tests rely
// on a size that depends on K and not on the width.
int row8uBufferSize(int K) {
  int n = 0;
  EXPECT_EQ(ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C1R({1, 1}, K, &n), StatusOk);
  return n;
}

TEST(RowPipeline8u16s, EveryPositionMatchesReference) {
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderConstant | BorderInMemLeft,
                         BorderMirror | BorderInMemRight, BorderInMemAll};
  for (int K : {1, 2, 3, 4, 5, 7, 9, 16, 17, 31})
    for (int W : {1, 2, 3, 5, 16, 17, 18, 40, 255, 256, 257, 271, 272, 600})
      for (int A : {0, (K - 1) / 2, K - 1})
        for (int border : borders)
          for (int div : {1, 3, -7, 41}) {
            const int H = 2;
            Plane<uint8_t> src(W, H, 1, 32, 3 * W + K + div);
            std::vector<int16_t> t(K);
            // Taps run from -9 to 13, so sums of both signs occur and the negative divisor is
            // tested in both directions.
            for (int k = 0; k < K; ++k) t[k] = int16_t(((k * 37 + K) % 23) - 9);
            if (div == 1 && K > 2) t[1] = 300;  // sums beyond 16 bits saturate
            ovktest::Guarded<uint8_t> buf(row8uBufferSize(K));
            ovktest::Guarded<int16_t> out(size_t(W) * H);
            int16_t* rows[H] = {out.data(), out.data() + W};
            ASSERT_EQ(ovkiFilterRowBorderPipeline_8u16s_C1R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A,
                                                            border, 77, div, buf.data()),
                      StatusOk);
            for (int y = 0; y < H; ++y)
              for (int x = 0; x < W; ++x)
                ASSERT_EQ(rows[y][x], row8uRef(src.roi() + y * src.stride, W, t.data(), K, A, border, 77, div, x))
                    << "K " << K << " W " << W << " A " << A << " border " << border << " div " << div << " x " << x;
          }
}

TEST(RowPipeline8u16s, RoundingAndTruncation) {
  // Taps (1, 0, 0), divisor 2 on 40 pixels: 1.5 rounds to 2 inside, truncates to 1 at the right end.
  std::vector<uint8_t> s(40, 3);
  // Half of 5 is 2.5, a tie. Rounding to nearest takes the even 2, and rounding upward gives 3, so
  // this pixel shows which mode the call used.
  s[20] = 5;
  std::vector<int16_t> o(40);
  int16_t* d = o.data();
  const int16_t t[3] = {1, 0, 0};
  std::vector<uint8_t> buf(row8uBufferSize(3));
  ASSERT_EQ(ovkiFilterRowBorderPipeline_8u16s_C1R(s.data(), 40, &d, {40, 1}, t, 3, 0, BorderReplicate, 0, 2, buf.data()),
            StatusOk);
  EXPECT_EQ(o[10], 2);
  EXPECT_EQ(o[20], 2);
  // With anchor 0 the window of pixel 38 reaches position 40, past the row, so this output belongs
  // to the right end.
  EXPECT_EQ(o[38], 1);
  // The caller's rounding mode decides the interior.
  ovktest::FpEnvGuard guard;
  fesetround(FE_UPWARD);
  // The word is read after the mode was changed and must be the same after the call, so the
  // function may neither reset the rounding mode nor leave other bits behind.
  const uint32_t mxcsr = ovktest::getMxcsr();
  ASSERT_EQ(ovkiFilterRowBorderPipeline_8u16s_C1R(s.data(), 40, &d, {40, 1}, t, 3, 0, BorderReplicate, 0, 2, buf.data()),
            StatusOk);
  EXPECT_EQ(o[20], 3);
  EXPECT_EQ(ovktest::getMxcsr(), mxcsr);
}

TEST(RowPipeline8u16s, AgainstOpenCv) {
  int worst = 0;
  for (int K : {3, 5, 11})
    for (int W : {100, 600})
      for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
        const int H = 3, A = K / 2, div = 16;
        Plane<uint8_t> src(W, H, 1, 0, K * W);
        std::vector<int16_t> t(K);
        std::vector<float> tf(K);
        // Integer and float taps are set together: the float tap is the integer tap over the
        // divisor, so both libraries apply the same gain. The taps form a triangle, such as 1 2 3
        // 2 1 for K 5.
        for (int k = 0; k < K; ++k) tf[k] = float(t[k] = int16_t(1 + std::min(k, K - 1 - k))) / div;
        std::vector<int16_t> out(size_t(W) * H);
        int16_t* rows[H] = {out.data(), out.data() + W, out.data() + 2 * W};
        std::vector<uint8_t> buf(row8uBufferSize(K));
        ASSERT_EQ(ovkiFilterRowBorderPipeline_8u16s_C1R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A, border, 0,
                                                        div, buf.data()),
                  StatusOk);
        cv::Mat ref;
        cv::sepFilter2D(src.isolated(), ref, CV_16S, cv::Mat(1, K, CV_32F, tf.data()), cv::Mat::ones(1, 1, CV_32F),
                        cv::Point(A, 0), 0, ovktest::cvBorder(border));
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            const int e = std::abs(out[y * W + x] - ref.at<int16_t>(y, x));
            worst = std::max(worst, e);
            // A difference of one is allowed because the wide-row ends truncate, while OpenCV
            // rounds.
            ASSERT_LE(e, 1);
          }
      }
  std::printf("row 8u16s vs sepFilter2D: largest difference %d\n", worst);
}

TEST(RowPipeline8u16s, ErrorsInOrderWriteNothing) {
  const int W = 6, H = 3, K = 3;
  std::vector<uint8_t> src(64, 1);
  const int16_t t[3] = {1, 2, 1};
  ovktest::Guarded<int16_t> out(W * H);
  int16_t* rows[H] = {out.data(), out.data() + W, out.data() + 2 * W};
  int16_t* nullRow[H] = {out.data(), nullptr, out.data()};
  ovktest::Guarded<uint8_t> buf(row8uBufferSize(K));
  out.snapshot();
  buf.snapshot();
  struct Case {
    const uint8_t* s;
    int step;
    int16_t** rows;
    ImageSize roi;
    const int16_t* taps;
    int k, a, border, div;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, 6, rows, {W, H}, t, K, 1, 1, 1, buf.data(), StatusNullPointer},
      {src.data(), 6, rows, {W, H}, t, K, 1, 1, 1, nullptr, StatusNullPointer},
      {src.data(), 6, rows, {W, 0}, t, K, 1, 1, 1, buf.data(), StatusBadSize},
      {src.data(), 6, nullRow, {W, H}, t, 0, 1, 1, 0, buf.data(), StatusNullPointer},
      {src.data(), 6, rows, {W, H}, t, 0, 1, 1, 0, buf.data(), StatusBadSize},
      {src.data(), 6, rows, {W, H}, t, K, K, 1, 0, buf.data(), StatusAnchorOutsideMask},
      {src.data(), 5, rows, {W, H}, t, K, 1, 2, 0, buf.data(), StatusBadStep},
      {src.data(), 7, rows, {W, H}, t, K, 1, 2, 0, buf.data(), StatusBadBorderType},
      {src.data(), 7, rows, {W, H}, t, K, 1, 1, 0, buf.data(), StatusBadArgument},
  };
  // Here the border word is tested before the divisor: step 7 with border 2 and divisor 0 reports
  // the border, and with border 1 the divisor. Step 7 is accepted for a 6-byte row, since bytes
  // have no element multiple to respect.
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiFilterRowBorderPipeline_8u16s_C1R(c.s, c.step, c.rows, c.roi, c.taps, c.k, c.a, c.border, 0, c.div,
                                                    c.b),
              c.want);
    EXPECT_TRUE(out.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  // A negative divisor is valid; zero is the value refused above. The source starts 8 bytes in so
  // that the border pixels read from memory exist.
  EXPECT_EQ(ovkiFilterRowBorderPipeline_8u16s_C1R(src.data() + 8, 7, rows, {W, H}, t, K, 1, 0xF0, 0, -1, buf.data()),
            StatusOk);
}

// ---------------------------------------------------------------- 16s columns

template <class D>
D roundTo(float s) {
  const float lo = float(std::numeric_limits<D>::min()), hi = float(std::numeric_limits<D>::max());
  // The value is limited to 16 bits, rounded, and then limited to the range of D. A float of 300.4
  // becomes 300 and then 255 for uint8_t. Without the limits the cast could be undefined.
  s = std::nearbyint(std::min(std::max(s, -32768.0f), 32767.0f));
  return D(std::min(std::max(s, lo), hi));
}

// Element e of output row y from the values v[k] of its window.
template <class D>
D column16sRef(const int16_t* t, const int* v, int K, int div, int W, int y, int e) {
  const float R = 1.0f / float(div);
  // The tap is scaled by the reciprocal and rounded before it meets a pixel. Scaling the finished
  // sum instead, as the row tail below does for 16-bit output, rounds at another place and may
  // give another integer.
  auto wk = [&](int k) { return float(t[k]) * R; };
  auto chainW = [&] {
    float s = wk(0) * float(v[0]);
    for (int k = 1; k < K; ++k) s = std::fma(wk(k), float(v[k]), s);
    return s;
  };
  if constexpr (sizeof(D) == 1) {
    // Signed bytes with five taps use two partial sums: a holds taps 1, 0 and 4, b holds taps 3
    // and 2.
    if (std::is_same_v<D, int8_t> && K == 5) {
      float a = wk(1) * float(v[1]), b = wk(3) * float(v[3]);
      a = std::fma(wk(0), float(v[0]), a);
      b = std::fma(wk(2), float(v[2]), b);
      a = std::fma(wk(4), float(v[4]), a);
      return roundTo<D>(b + a);
    }
    // The width W counts elements, so for unsigned bytes the switch at 256 falls between 85 and 86
    // pixels of three channels (255 and 258 elements).
    if (K != 3 || (std::is_same_v<D, uint8_t> && W > 256)) return roundTo<D>(chainW());
    // From the second output row on, equal outer taps let the two outer pixels be added first and
    // multiplied once. This applies to whole groups of eight elements; the first row and the
    // remainder take the general order below, which can round differently.
    if (y > 0 && t[0] == t[2] && e < W / 8 * 8)
      return roundTo<D>(std::fma(wk(1), float(v[1]), wk(2) * (float(v[0]) + float(v[2]))));
    return roundTo<D>(std::fma(wk(2), float(v[2]), std::fma(wk(0), float(v[0]), wk(1) * float(v[1]))));
  } else {
    const int m = W % 16;
    // The modulo keeps the index inside the taps for K 1 and 2. The value matters for K 3 alone,
    // where the next line asks for it.
    const float gain = std::fabs(float(t[0])) + std::fabs(float(t[1 % K])) + std::fabs(float(t[2 % K]));
    // Body elements use scaled taps and rounding. With K 3 the whole row counts as body once 5 or
    // more elements remain after the blocks of 16: 21 elements are all body, while 20 leave a tail
    // of 4.
    const bool body = e < W / 16 * 16 || (K == 3 && gain < 65535 && W >= 16 && m >= 5);
    if (body) return roundTo<D>(chainW());
    float s;
    if (K == 3 || K == 5) {
      s = float(t[0]) * float(v[0]);
      for (int k = 1; k < K; ++k) s = std::fma(float(t[k]), float(v[k]), s);
    } else {
      s = 0;
      // In the tail of the other kernels each product is exact in 32-bit integers and rounds when
      // it becomes a float.
      auto p = [&](int k) { return float(int32_t(t[k]) * v[k]); };
      // Whole groups of four taps are added in pairs, and the leftover taps are added from the
      // last one downwards. K 7 sums taps 0 to 3 as a group and then adds 6, 5 and 4.
      for (int g = 0; g + 4 <= K; g += 4) s = s + ((p(g) + p(g + 2)) + (p(g + 1) + p(g + 3)));
      for (int k = K - 1; k >= K / 4 * 4; --k) s = s + p(k);
    }
    // The tail scales the finished sum and truncates through the cast, whereas the body rounds.
    s = std::min(std::max(s * R, -32768.0f), 32767.0f);
    return D(s);
  }
}

// The destination type selects the entry point at compile time, because the pointer d would not
// convert to the other element types. The channel count can be a plain condition, as both
// functions take the same arguments.
template <class D, int C>
StatusCode column16s(const int16_t* const* r, D* d, int ds, ImageSize sz, const int16_t* k, int K, int div, uint8_t* b) {
  if constexpr (std::is_same_v<D, uint8_t>)
    return C == 1 ? ovkiFilterColumnPipeline_16s8u_C1R(r, d, ds, sz, k, K, div, b)
                  : ovkiFilterColumnPipeline_16s8u_C3R(r, d, ds, sz, k, K, div, b);
  else if constexpr (std::is_same_v<D, int8_t>)
    return C == 1 ? ovkiFilterColumnPipeline_16s8s_C1R(r, d, ds, sz, k, K, div, b)
                  : ovkiFilterColumnPipeline_16s8s_C3R(r, d, ds, sz, k, K, div, b);
  else
    return C == 1 ? ovkiFilterColumnPipeline_16s_C1R(r, d, ds, sz, k, K, div, b)
                  : ovkiFilterColumnPipeline_16s_C3R(r, d, ds, sz, k, K, div, b);
}

template <class D, int C>
int column16sBufferSize(int w, int K) {
  int n = 0;
  // The conditional picks a function pointer. All six queries have the same signature, so one call
  // with height 1 serves them.
  auto q = std::is_same_v<D, uint8_t>  ? (C == 1 ? ovkiFilterColumnPipelineGetBufferSize_16s8u_C1R
                                                 : ovkiFilterColumnPipelineGetBufferSize_16s8u_C3R)
            : std::is_same_v<D, int8_t> ? (C == 1 ? ovkiFilterColumnPipelineGetBufferSize_16s8s_C1R
                                                 : ovkiFilterColumnPipelineGetBufferSize_16s8s_C3R)
                                        : (C == 1 ? ovkiFilterColumnPipelineGetBufferSize_16s_C1R
                                                 : ovkiFilterColumnPipelineGetBufferSize_16s_C3R);
  EXPECT_EQ(q({w, 1}, K, &n), StatusOk);
  return n;
}

template <class D, int C>
void column16sCase(int W, int H, int K, int div, bool symmetric, int hi) {
  const int E = W * C, n = H + K - 1;
  std::vector<std::vector<int16_t>> data(n);
  std::vector<const int16_t*> rows;
  for (int i = 0; i < n; ++i) {
    std::vector<double> v = ovktest::uniform<double>(E, -hi, hi, 17 * i + W + K + div);
    for (double x : v) data[i].push_back(int16_t(x));
    rows.push_back(data[i].data());
  }
  std::vector<int16_t> t(K);
  // Taps start 1, 11, 2, so the kernel is not symmetric by itself. For K 3 the symmetric flag
  // makes it 1, 11, 1 to reach the branch that adds the outer rows first.
  for (int k = 0; k < K; ++k) t[k] = int16_t((k * 29 + 7) % 19 - 6);
  if (symmetric && K == 3) t[2] = t[0];
  if (K >= 3 && hi > 20000) t[1] = 30000;  // gains of 65535 and more
  const int step = E + 5;
  ovktest::Guarded<D> dst(size_t(step) * (H - 1) + E);
  ovktest::Guarded<uint8_t> buf(column16sBufferSize<D, C>(W, K));
  ASSERT_EQ((column16s<D, C>(rows.data(), dst.data(), step * int(sizeof(D)), {W, H}, t.data(), K, div, buf.data())),
            StatusOk);
  std::vector<int> v(K);
  for (int y = 0; y < H; ++y)
    for (int e = 0; e < E; ++e) {
      for (int k = 0; k < K; ++k) v[k] = rows[y + k][e];
      // E goes in as the width and y as the row, since the reference treats the first output row
      // differently from the later ones.
      ASSERT_EQ(int(dst[y * step + e]), int(column16sRef<D>(t.data(), v.data(), K, div, E, y, e)))
          << "W " << W << " C " << C << " K " << K << " div " << div << " y " << y << " e " << e;
    }
}

TEST(ColumnPipeline16s, EveryPositionMatchesReference) {
  // The widths 20 and 21 stand on either side of the tail rule for K 3, and 85, 86, 256 and 257 on
  // either side of the 256-element switch, with three channels and with one.
  for (int K : {1, 2, 3, 4, 5, 7, 9})
    for (int W : {1, 3, 7, 8, 15, 16, 20, 21, 31, 85, 86, 256, 257, 300})
      for (int div : {1, 16, -5, 41})
        for (bool sym : {false, true}) {
          column16sCase<uint8_t, 1>(W, 3, K, div, sym, 3000);
          column16sCase<uint8_t, 3>(W, 2, K, div, sym, 3000);
          column16sCase<int16_t, 1>(W, 3, K, div, sym, div == 1 ? 30000 : 3000);
          column16sCase<int16_t, 3>(W, 2, K, div, sym, 3000);
          column16sCase<int8_t, 1>(W, 3, K, div, sym, 3000);
          column16sCase<int8_t, 3>(W, 2, K, div, sym, 3000);
        }
}

// 8u-to-16s rows then 16s-to-8u columns against sepFilter2D on 8u.
TEST(Pipelines8u, RowThenColumnAgainstOpenCv) {
  int worst = 0;
  for (int K : {3, 5, 11})
    for (int W : {100, 300})
      for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
        const int H = 30, A = K / 2;
        Plane<uint8_t> src(W, H, 1, 0, K + W);
        std::vector<int16_t> t(K);
        std::vector<float> tf(K);
        int sum = 0;
        // sum collects the tap total while the taps are filled: 4 for K 3, 9 for K 5 and 36 for K
        // 11. The float taps for OpenCV are divided by it, so they add up to about 1.
        for (int k = 0; k < K; ++k) sum += t[k] = int16_t(1 + std::min(k, K - 1 - k));
        for (int k = 0; k < K; ++k) tf[k] = float(t[k]) / sum;
        // Rows scaled by 16 keep fractions for the column stage.
        std::vector<int16_t> tr(t);
        // The extra row at the end stays zero and serves as the constant border for the column
        // stage.
        std::vector<int16_t> mid(size_t(W) * (H + 1), 0);
        std::vector<int16_t*> ptrs;
        for (int y = 0; y < H; ++y) ptrs.push_back(mid.data() + y * W);
        std::vector<uint8_t> rb(row8uBufferSize(K)), cb(column16sBufferSize<uint8_t, 1>(W, K));
        // The row stage runs with divisor 1, so no fraction is lost between the stages. The
        // largest sum, 36 * 255 = 9180 for K 11, fits in 16 bits. The column stage then divides by
        // sum * sum to undo both gains at once.
        ASSERT_EQ(ovkiFilterRowBorderPipeline_8u16s_C1R(src.roi(), src.step(), ptrs.data(), {W, H}, tr.data(), K, A,
                                                        border, 0, 1, rb.data()),
                  StatusOk);
        std::vector<const int16_t*> cols;
        for (int y = -A; y < H + K - 1 - A; ++y)
          cols.push_back((y < 0 || y >= H) && border == BorderConstant ? mid.data() + H * W
                                                                       : mid.data() + ovktest::mapRef(border, y, H) * W);
        std::vector<uint8_t> out(size_t(W) * H);
        ASSERT_EQ(ovkiFilterColumnPipeline_16s8u_C1R(cols.data(), out.data(), W, {W, H}, t.data(), K, sum * sum,
                                                     cb.data()),
                  StatusOk);
        cv::Mat ref;
        cv::sepFilter2D(src.isolated(), ref, CV_8U, cv::Mat(1, K, CV_32F, tf.data()), cv::Mat(K, 1, CV_32F, tf.data()),
                        cv::Point(A, A), 0, ovktest::cvBorder(border));
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x) {
            const int e = std::abs(int(out[y * W + x]) - int(ref.at<uint8_t>(y, x)));
            worst = std::max(worst, e);
            // Both sides round to whole bytes, but their float sums are formed in different
            // orders, so a value near a half may fall either way.
            ASSERT_LE(e, 1) << K << " " << W << " " << border << " " << x << " " << y;
          }
      }
  std::printf("8u rows then 16s8u columns vs sepFilter2D 8u: largest difference %d\n", worst);
}

TEST(ColumnPipeline16s, ErrorsInOrderWriteNothing) {
  const int W = 5, H = 2, K = 3;
  std::vector<int16_t> r(3 * W, 1);
  const int16_t* rows[4] = {r.data(), r.data(), r.data(), r.data()};
  const int16_t* nullFourth[4] = {r.data(), r.data(), r.data(), nullptr};
  const int16_t t[3] = {1, 2, 1};
  ovktest::Guarded<int16_t> out(3 * W * H + 8);
  ovktest::Guarded<uint8_t> buf(column16sBufferSize<int16_t, 3>(W, K));
  out.snapshot();
  buf.snapshot();
  struct Case {
    const int16_t* const* rows;
    int16_t* d;
    int step;
    ImageSize roi;
    const int16_t* taps;
    int k, div;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, out.data(), 30, {W, H}, t, K, 4, buf.data(), StatusNullPointer},
      {rows, nullptr, 30, {W, H}, t, K, 4, buf.data(), StatusNullPointer},
      {rows, out.data(), 30, {W, H}, nullptr, K, 4, buf.data(), StatusNullPointer},
      {rows, out.data(), 30, {0, H}, t, K, 4, buf.data(), StatusBadSize},
      {nullFourth, out.data(), 1, {W, H}, t, K, 0, nullptr, StatusNullPointer},
      {rows, out.data(), 30, {W, H}, t, 0, 4, buf.data(), StatusBadSize},
      {rows, out.data(), 29, {W, H}, t, K, 0, nullptr, StatusBadStep},
      {rows, out.data(), 31, {W, H}, t, K, 0, nullptr, StatusStepNotElementMultiple},
      {rows, out.data(), 30, {W, H}, t, K, 0, nullptr, StatusNullPointer},
      {rows, out.data(), 30, {W, H}, t, K, 0, buf.data(), StatusBadArgument},
  };
  // The last two cases differ in the buffer alone: with divisor 0 and no buffer the null pointer
  // is reported, with a buffer the divisor is. The divisor is therefore tested last.
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiFilterColumnPipeline_16s_C3R(c.rows, c.d, c.step, c.roi, c.taps, c.k, c.div, c.b), c.want);
    EXPECT_TRUE(out.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  // 8u destinations take any step of at least a row.
  std::vector<uint8_t> o8(64);
  // Five pixels of three bytes need 15 bytes, so 15 is just enough and 14 too small.
  EXPECT_EQ(ovkiFilterColumnPipeline_16s8u_C3R(rows, o8.data(), 15, {W, H}, t, K, 4, buf.data()), StatusOk);
  EXPECT_EQ(ovkiFilterColumnPipeline_16s8u_C3R(rows, o8.data(), 14, {W, H}, t, K, 4, buf.data()), StatusBadStep);
  // Taps (1, 2, 1) over rows 100, 101, 102 and divisor 4 give 101; rows of 1000 saturate.
  std::vector<int16_t> a(8, 100), b(8, 101), c(8, 102), big(8, 1000);
  const int16_t* abc[3] = {a.data(), b.data(), c.data()};
  const int16_t* bbb[3] = {big.data(), big.data(), big.data()};
  EXPECT_EQ(ovkiFilterColumnPipeline_16s8u_C1R(abc, o8.data(), 8, {8, 1}, t, 3, 4, buf.data()), StatusOk);
  // (100 + 2 * 101 + 102) / 4 is 404 / 4 = 101.
  EXPECT_EQ(o8[0], 101);
  EXPECT_EQ(ovkiFilterColumnPipeline_16s8u_C1R(bbb, o8.data(), 8, {8, 1}, t, 3, 4, buf.data()), StatusOk);
  EXPECT_EQ(o8[7], 255);
}

// ---------------------------------------------------------------- 16u columns

uint16_t column16uRef(const uint16_t* t, const int* v, int K, int div, int W, int e) {
  const float R = 1.0f / float(div);
  // Body elements are rounded and the others truncated. With K 3 the whole row is body; otherwise
  // whole groups of eight elements are. K 5 sums its tail in the same order as its body but still
  // truncates it.
  const bool body = K == 3 || e < W / 8 * 8;
  float s;
  if (body || K == 5) {
    s = float(t[0]) * float(v[0]);
    for (int k = 1; k < K; ++k) s = std::fma(float(t[k]), float(v[k]), s);
  } else {
    float ev = 0, od = 0;
    // Tail elements keep even and odd taps in two sums, like pairScheme. The condition k + 1 < K
    // leaves the last tap of an odd kernel for the step after the sums meet; for K 1 the loop does
    // nothing.
    for (int k = 0; k + 1 < K; k += 2) {
      ev = std::fma(float(v[k]), float(t[k]), ev);
      od = std::fma(float(v[k + 1]), float(t[k + 1]), od);
    }
    s = ev + od;
    if (K & 1) s = std::fma(float(v[K - 1]), float(t[K - 1]), s);
  }
  // Taps and pixels are unsigned, so a negative divisor gives results of zero or less, and the
  // lower limit turns them into 0.
  const float r = std::min(std::max(s * R, 0.0f), 65535.0f);
  return uint16_t(body ? std::nearbyint(r) : r);
}

template <int C>
void column16uCase(int W, int H, int K, int div, int hi, int bufShift) {
  const int E = W * C, n = H + K - 1;
  std::vector<std::vector<uint16_t>> data(n);
  std::vector<const uint16_t*> rows;
  for (int i = 0; i < n; ++i) {
    std::vector<double> v = ovktest::uniform<double>(E, 0, hi, 31 * i + W + K + div);
    for (double x : v) data[i].push_back(uint16_t(x));
    rows.push_back(data[i].data());
  }
  std::vector<uint16_t> t(K);
  for (int k = 0; k < K; ++k) t[k] = uint16_t((k * 37 + 11) % 23);
  // The largest tap on the full pixel range drives sums far past 16 bits, so the upper limit is
  // exercised too.
  if (hi > 60000) t[0] = 65535;
  const int step = E + 3;
  int bytes = 0;
  ASSERT_EQ((C == 1 ? ovkiFilterColumnPipelineGetBufferSize_16u_C1R : ovkiFilterColumnPipelineGetBufferSize_16u_C3R)(
                {W, 1}, K, &bytes),
            StatusOk);
  ovktest::Guarded<uint16_t> dst(size_t(step) * (H - 1) + E);
  // A shift of 1 moves the work buffer off its alignment while it keeps the queried size and still
  // ends at the end of the block.
  ovktest::Guarded<uint8_t> buf(bytes + bufShift);
  auto f = C == 1 ? ovkiFilterColumnPipeline_16u_C1R : ovkiFilterColumnPipeline_16u_C3R;
  ASSERT_EQ(f(rows.data(), dst.data(), 2 * step, {W, H}, t.data(), K, div, buf.data() + bufShift), StatusOk);
  std::vector<int> v(K);
  for (int y = 0; y < H; ++y)
    for (int e = 0; e < E; ++e) {
      for (int k = 0; k < K; ++k) v[k] = rows[y + k][e];
      ASSERT_EQ(int(dst[y * step + e]), int(column16uRef(t.data(), v.data(), K, div, E, e)))
          << "W " << W << " C " << C << " K " << K << " div " << div << " y " << y << " e " << e;
    }
}

TEST(ColumnPipeline16u, EveryPositionMatchesReference) {
  for (int K : {1, 2, 3, 4, 5, 6, 7, 9})
    for (int W : {1, 3, 7, 8, 9, 15, 16, 20, 24, 31, 100})
      for (int div : {1, 16, -5, 41})
        for (int shift : {0, 1}) {
          column16uCase<1>(W, 3, K, div, div == 1 ? 65535 : 3000, shift);
          column16uCase<3>(W, 2, K, div, 65535, shift);
        }
  // Taps 1 2 1 over 4: rows of 1000 stay 1000, rows of 65535 give 65535.
  std::vector<uint16_t> a(20, 1000), b(20, 65535), o(20);
  const uint16_t t[3] = {1, 2, 1};
  const uint16_t* aaa[3] = {a.data(), a.data(), a.data()};
  const uint16_t* bbb[3] = {b.data(), b.data(), b.data()};
  std::vector<uint8_t> buf(400);
  ASSERT_EQ(ovkiFilterColumnPipeline_16u_C1R(aaa, o.data(), 40, {20, 1}, t, 3, 4, buf.data()), StatusOk);
  EXPECT_EQ(o[19], 1000);
  ASSERT_EQ(ovkiFilterColumnPipeline_16u_C1R(bbb, o.data(), 40, {20, 1}, t, 3, 4, buf.data()), StatusOk);
  EXPECT_EQ(o[0], 65535);
}

// ---------------------------------------------------------------- reduced-precision columns

int16_t lowRef(const int16_t* t, const int* v, int K, int div, int H, bool block) {
  // The divisor becomes a fixed-point factor with 14 fraction bits, cut to an integer: 3 gives
  // 5461, slightly less than a third, and 20000 gives 0, so results outside the shift case below
  // are 0.
  const int16_t F = int16_t(int(16384.0f / float(div)));
  uint32_t s = 0;
  // The sum wraps modulo 2^32, as unsigned arithmetic defines. Its low 16 bits, read as signed,
  // are what the block path works on.
  for (int k = 0; k < K; ++k) s += uint32_t(t[k] * v[k]);
  const int s16 = int16_t(uint16_t(s));
  // Symmetric five-tap kernels with divisor 16 and at least three output rows use an arithmetic
  // shift over the whole row, which rounds towards minus infinity.
  if (K == 5 && t[0] == t[4] && t[1] == t[3] && div == 16 && H >= 3) return int16_t(s16 >> 4);
  // In the blocks the sum has already wrapped to 16 bits before it is scaled, so the limits here
  // cannot repair an overflow. A sum of 60000 over 2 becomes -5536 * 8192 >> 14 = -2768.
  if (block) return int16_t(std::min(32767, std::max(-32768, div == 1 ? s16 : (s16 * F) >> 14)));
  // Past the blocks the full 32-bit sum is scaled and the low 16 bits are kept without limiting.
  // The same 60000 over 2 gives 30000 here, so the two paths agree while sums fit in 16 bits but
  // part once they overflow.
  return int16_t(uint16_t((s * uint32_t(int32_t(F))) >> 14));
}

// Rows placed at 16-byte boundaries (aligned) or 2 bytes past them.
template <int C>
void columnLowCase(int W, int H, int K, int div, bool sym, bool alignRows, bool alignDst, int hi) {
  // The pitch is a multiple of 8 elements, or 16 bytes, so one aligned base aligns every row. It
  // is at least 8 elements longer than E, which leaves room for the shift by one element.
  const int E = W * C, n = H + K - 1, pitch = (E + 15) / 8 * 8;
  std::vector<int16_t> store(size_t(pitch) * n + 16);
  // Rounds the address up to the next 16-byte boundary. The 16 spare elements in the store make
  // room for the move.
  int16_t* base = reinterpret_cast<int16_t*>((reinterpret_cast<uintptr_t>(store.data()) + 15) & ~uintptr_t{15});
  std::vector<const int16_t*> rows;
  for (int i = 0; i < n; ++i) {
    int16_t* r = base + size_t(i) * pitch + (alignRows ? 0 : 1);
    std::vector<double> v = ovktest::uniform<double>(E, -hi, hi, 7 * i + W + K + div);
    for (int e = 0; e < E; ++e) r[e] = int16_t(v[e]);
    rows.push_back(r);
  }
  std::vector<int16_t> t(K);
  for (int k = 0; k < K; ++k) t[k] = int16_t((k * 13 + 5) % 11 - 3);
  if (sym && K == 5) t = {1, 4, 6, 4, 1};
  if (sym && K == 3) t[2] = t[0];
  // Without alignDst the step is one element past a multiple of 8. The first output row is still
  // aligned then, and the following ones move 2 bytes further each time.
  const int step = (E + 7) / 8 * 8 + (alignDst ? 0 : 1);
  std::vector<int16_t> out(size_t(step) * H + 16, 0x5A5A);
  int16_t* d = reinterpret_cast<int16_t*>((reinterpret_cast<uintptr_t>(out.data()) + 15) & ~uintptr_t{15});
  std::vector<uint8_t> buf(36 * pitch + 64);
  auto f = C == 1 ? ovkiFilterColumnPipeline_Low_16s_C1R : ovkiFilterColumnPipeline_Low_16s_C3R;
  ASSERT_EQ(f(rows.data(), d, 2 * step, {W, H}, t.data(), K, div, buf.data()), StatusOk);
  std::vector<int> v(K);
  for (int y = 0; y < H; ++y) {
    // Alignment is worked out for each output row because the destination can change from row to
    // row.
    const bool al = alignRows && reinterpret_cast<uintptr_t>(d + y * step) % 16 == 0;
    // With K 3 or 5, a source or destination off the 16-byte boundary makes the groups 8 elements
    // long; otherwise they are 16. That decides where scaling with limits ends and wrapping
    // begins, so for 8 to 15 trailing elements the alignment can change the result.
    const int g = (K == 3 || K == 5) && !al ? 8 : 16;
    for (int e = 0; e < E; ++e) {
      for (int k = 0; k < K; ++k) v[k] = rows[y + k][e];
      ASSERT_EQ(d[y * step + e], lowRef(t.data(), v.data(), K, div, H, e < E / g * g))
          << "W " << W << " C " << C << " K " << K << " div " << div << " y " << y << " e " << e << " al " << al;
    }
    // When E is a multiple of 8 and the destination is aligned, step equals E and there is no gap
    // to check.
    if (step > E) {
      ASSERT_EQ(d[y * step + E], 0x5A5A);
    }
  }
}

TEST(ColumnPipelineLow16s, EveryPositionMatchesReference) {
  // Bit 0 of al aligns the source rows and bit 1 the destination, so the loop covers the four
  // combinations.
  for (int K : {1, 2, 3, 4, 5, 7})
    for (int W : {1, 5, 8, 9, 15, 16, 20, 33, 70})
      for (int div : {1, 2, 3, 16, -7, 20000})
        for (int al = 0; al < 4; ++al)
          for (bool sym : {false, true}) {
            // Sums within 16 bits and sums that overflow them.
            columnLowCase<1>(W, 4, K, div, sym, al & 1, al & 2, 1000);
            // A height of 2 keeps the symmetric five-tap kernel with divisor 16 away from its
            // shift path, which needs three rows. The call before it, with height 4, takes that
            // path.
            columnLowCase<1>(W, 2, K, div, sym, al & 1, al & 2, 20000);
            columnLowCase<3>(W, 3, K, div, sym, al & 1, al & 2, 20000);
          }
  // Taps 1 4 6 4 1 over 16 on rows of 100 give 100; divisor 3 turns 300 into 99;
  // taps 1 1 1 on rows of 20000 over 2: -2768 in groups, 30000 past them.
  std::vector<int16_t> a(20, 100), z(20, 20000), o(64);
  std::vector<uint8_t> buf(400);
  const int16_t binom[5] = {1, 4, 6, 4, 1}, ones[3] = {1, 1, 1};
  const int16_t* aa[7] = {a.data(), a.data(), a.data(), a.data(), a.data(), a.data(), a.data()};
  // The rows and the destination start one element into their vectors, so with K 3 the groups are
  // 8 long on 16-byte aligned storage. Of 19 elements, 16 lie in groups and the last 3 behind
  // them.
  const int16_t* zz[3] = {z.data() + 1, z.data() + 1, z.data() + 1};
  ASSERT_EQ(ovkiFilterColumnPipeline_Low_16s_C1R(aa, o.data(), 40, {16, 3}, binom, 5, 16, buf.data()), StatusOk);
  EXPECT_EQ(o[15], 100);
  // The sum 300 times 5461 is 1638300, and shifting by 14 bits gives 99, where a true division
  // would give 100.
  ASSERT_EQ(ovkiFilterColumnPipeline_Low_16s_C1R(aa, o.data(), 40, {16, 1}, ones, 3, 3, buf.data()), StatusOk);
  EXPECT_EQ(o[0], 99);
  ASSERT_EQ(ovkiFilterColumnPipeline_Low_16s_C1R(zz, o.data() + 1, 40, {19, 1}, ones, 3, 2, buf.data()), StatusOk);
  EXPECT_EQ(o[1], -2768);
  // o[19] is element 18 of the row, since the destination starts at o[1]. It lies behind the
  // groups.
  EXPECT_EQ(o[19], 30000);
}

TEST(ColumnPipelineMore, ErrorsInOrderWriteNothing) {
  const int W = 5, H = 2, K = 3;
  std::vector<int16_t> r(3 * W, 1);
  std::vector<uint16_t> ru(3 * W, 1);
  const int16_t* rows[4] = {r.data(), r.data(), r.data(), r.data()};
  const int16_t* nullFourth[4] = {r.data(), r.data(), r.data(), nullptr};
  const uint16_t* rowsU[4] = {ru.data(), ru.data(), ru.data(), ru.data()};
  const uint16_t* nullFourthU[4] = {ru.data(), ru.data(), ru.data(), nullptr};
  const int16_t t[3] = {1, 2, 1};
  const uint16_t tu[3] = {1, 2, 1};
  ovktest::Guarded<int16_t> out(3 * W * H + 8);
  ovktest::Guarded<uint8_t> buf(1024);
  out.snapshot();
  buf.snapshot();
  // Pointers are described by flags instead of addresses, so one table can drive three functions
  // whose row and tap types differ.
  struct Case {
    int rows;  // 0 null, 1 good, 2 null fourth pointer
    bool dst;
    int step;
    ImageSize roi;
    bool taps;
    int k, div;
    bool b;
    StatusCode want;
  } cases[] = {
      {0, true, 30, {W, H}, true, K, 4, true, StatusNullPointer},
      {1, false, 30, {W, H}, true, K, 4, true, StatusNullPointer},
      {1, true, 30, {W, H}, false, K, 4, true, StatusNullPointer},
      {1, true, 30, {W, 0}, true, K, 4, true, StatusBadSize},
      {2, true, 1, {W, H}, true, K, 0, false, StatusNullPointer},
      {1, true, 30, {W, H}, true, -1, 4, true, StatusBadSize},
      {1, true, 29, {W, H}, true, K, 0, false, StatusBadStep},
      {1, true, 31, {W, H}, true, K, 0, false, StatusStepNotElementMultiple},
      {1, true, 30, {W, H}, true, K, 0, false, StatusNullPointer},
      {1, true, 30, {W, H}, true, K, 0, true, StatusBadArgument},
  };
  for (const Case& c : cases) {
    const int16_t* const* rs = c.rows == 0 ? nullptr : c.rows == 1 ? rows : nullFourth;
    const uint16_t* const* ru3 = c.rows == 0 ? nullptr : c.rows == 1 ? rowsU : nullFourthU;
    uint8_t* b = c.b ? buf.data() : nullptr;
    int16_t* d = c.dst ? out.data() : nullptr;
    EXPECT_EQ(ovkiFilterColumnPipeline_Low_16s_C3R(rs, d, c.step, c.roi, c.taps ? t : nullptr, c.k, c.div, b), c.want);
    // The signed buffer is passed as unsigned because one guarded block serves all three
    // functions; these calls must fail before writing to it.
    EXPECT_EQ(ovkiFilterColumnPipeline_16u_C3R(ru3, reinterpret_cast<uint16_t*>(d), c.step, c.roi,
                                               c.taps ? tu : nullptr, c.k, c.div, b),
              c.want);
    // 8s destinations: steps in bytes, any multiple.
    const int step8 = c.want == StatusBadStep ? 14 : 15;
    // Byte destinations have no element multiple to violate, so that case has no counterpart
    // there.
    if (c.want != StatusStepNotElementMultiple) {
      EXPECT_EQ(ovkiFilterColumnPipeline_16s8s_C3R(rs, reinterpret_cast<int8_t*>(d), step8, c.roi,
                                                   c.taps ? t : nullptr, c.k, c.div, b),
                c.want);
    }
    EXPECT_TRUE(out.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  // 16s8s saturates: taps 1 2 1 over 4 on rows of 300 give 127, on rows of -300 -128.
  std::vector<int16_t> p(8, 300), m(8, -300);
  const int16_t* ppp[3] = {p.data(), p.data(), p.data()};
  const int16_t* mmm[3] = {m.data(), m.data(), m.data()};
  int8_t o8[8];
  std::vector<uint8_t> b2(200);
  ASSERT_EQ(ovkiFilterColumnPipeline_16s8s_C1R(ppp, o8, 8, {8, 1}, t, 3, 4, b2.data()), StatusOk);
  EXPECT_EQ(o8[7], 127);
  ASSERT_EQ(ovkiFilterColumnPipeline_16s8s_C1R(mmm, o8, 8, {8, 1}, t, 3, 4, b2.data()), StatusOk);
  EXPECT_EQ(o8[0], -128);
}

// ---------------------------------------------------------------- 16u rows

// Element c of bordered pixel p of a 16u row of C-channel pixels.
template <class T>
T ext16u(const T* s, int W, int C, int border, const T* v, int p, int c) {
  // This helper also serves the signed 16-bit and the 8-bit rows through its type parameter.
  // Positions count pixels, while s holds C interleaved elements per pixel, and v has one border
  // value per channel.
  const bool all = border == BorderInMemAll, l = all || (border & BorderInMemLeft), r = all || (border & BorderInMemRight);
  const int kind = border & 0xF;
  if (W == 1 && kind != BorderConstant && !l && !r) return s[c];
  // Mirroring repeats until the position is inside the row or on a side that is in memory. With W
  // 3, position -4 becomes 4 and then 2 * 2 - 4 = 0. For W 1 the loop still ends, because the
  // early return has taken the case without a side in memory.
  while (p < 0 || p >= W) {
    if (p < 0 ? l : r) break;
    if (kind == BorderConstant) return v[c];
    if (kind == BorderReplicate) return s[(p < 0 ? 0 : W - 1) * C + c];
    p = p < 0 ? -p : 2 * (W - 1) - p;
  }
  return s[p * C + c];
}

// These are the summation orders that refForm can evaluate. Which one applies depends on the
// position in the row, so the row references choose the form and refForm carries it out.
enum RefForm { kProd, kSecond, kPair3, kQuad5, kTree, kSix, kL16, kL8, kL7, kL4 };

float refForm(RefForm f, const float* t, const float* v, int K) {
  // Unlike the free function chain, this one runs to the last tap, so the caller gives just the
  // start value and the first tap to add.
  auto chain = [&](float a, int k0) {
    for (int k = k0; k < K; ++k) a = std::fma(t[k], v[k], a);
    return a;
  };
  // The pairing is the same as in tree: lanes 0, 8, 4 and 12 first, then 0 with 2 and 1 with 3.
  auto fold = [](const float* x) {
    float y[4];
    for (int i = 0; i < 4; ++i) y[i] = (x[i] + x[i + 8]) + (x[i + 4] + x[i + 12]);
    return (y[0] + y[2]) + (y[1] + y[3]);
  };
  switch (f) {
    case kProd: return chain(t[0] * v[0], 1);
    case kSecond: return chain(std::fma(t[0], v[0], t[1] * v[1]), 2);
    case kPair3: return std::fma(t[2], v[2], t[0] * v[0] + t[1] * v[1]);
    case kQuad5: return std::fma(t[4], v[4], (t[0] * v[0] + t[2] * v[2]) + (t[1] * v[1] + t[3] * v[3]));
    case kTree: return std::fma(t[2], v[2], t[3] * v[3]) + std::fma(t[4], v[4], std::fma(t[0], v[0], t[1] * v[1]));
    case kSix: {
      // At least one tap stays out of the groups of six and is chained at the end: K 7 and K 12
      // both form one group, leaving 1 and 6 taps, and K 13 forms two.
      const int G = K >= 7 ? (K - 1) / 6 : 0;
      float sum = 0;
      for (int g = 0; g < G; ++g) {
        float a = std::fma(t[6 * g], v[6 * g], t[6 * g + 1] * v[6 * g + 1]);
        for (int m = 2; m < 6; ++m) a = std::fma(t[6 * g + m], v[6 * g + m], a);
        sum = sum + a;
      }
      return chain(sum, 6 * G);
    }
    case kL16:
    case kL8:
    case kL7: {
      // The three forms share the 16-lane part and differ in theta, the remainder from which the
      // products are folded instead of chained. K 21 leaves 5 taps: kL16 folds them, while kL8 and
      // kL7 chain them.
      const int F = K / 16 * 16, m = K - F, theta = f == kL16 ? 5 : f == kL8 ? 8 : 7;
      float sum = 0, L[16] = {}, P[16] = {};
      if (F > 0) {
        for (int f0 = 0; f0 < F; f0 += 16)
          for (int l = 0; l < 16; ++l) L[l] = std::fma(v[f0 + l], t[f0 + l], L[l]);
        sum = fold(L);
      }
      if (m >= theta) {
        for (int l = 0; l < m; ++l) P[l] = t[F + l] * v[F + l];
        return sum + fold(P);
      }
      return chain(sum, F);
    }
    case kL4: {
      const int F = K / 16 * 16;
      float u[4] = {};
      if (F > 0) {
        float p16[16] = {};
        for (int g = 0; g < F; g += 16)
          for (int l = 0; l < 16; ++l) p16[l] = std::fma(t[g + l], v[g + l], p16[l]);
        float q[8];
        for (int l = 0; l < 8; ++l) q[l] = p16[l] + p16[l + 8];
        for (int l = 0; l < 4; ++l) u[l] = q[l] + q[l + 4];
      }
      // Whole groups of four taps are fused onto the four lanes left over from the 16-tap part.
      // For K 23 the lanes take taps 0 to 15, then 16 to 19, and taps 20 to 22 are chained after
      // the lanes are added.
      for (int g = F; g + 4 <= K; g += 4)
        for (int l = 0; l < 4; ++l) u[l] = std::fma(t[g + l], v[g + l], u[l]);
      const float a = K >= 4 ? (u[0] + u[2]) + (u[1] + u[3]) : 0.0f;
      return chain(a, K / 4 * 4);
    }
  }
  return 0;
}

// Output pixel x, channel c, of a 16u row: the zone decides form and rounding.
uint16_t row16uRef(const uint16_t* s, int W, int C, const uint16_t* tu, int K, int A, int border, const uint16_t* bv,
                   int div, int x, int c) {
  std::vector<float> t(K), v(K);
  // Values of 16 bits convert to float exactly, so rounding starts with the products.
  for (int k = 0; k < K; ++k) t[k] = float(tu[k]), v[k] = float(ext16u(s, W, C, border, bv, x - A + k, c));
  const int I = W - K + 1;
  const bool left = x < A, interior = !left && I >= 1 && x - A < I;
  const int i = x - A;
  RefForm f;
  bool round;
  if (C == 1 && (K == 3 || K == 5)) {
    // One channel with K 3 or 5 uses blocks of four outputs that may fill the interior completely.
    // Blocks are rounded; the ends and the remainder are truncated.
    const bool block = interior && i < I / 4 * 4;
    round = block;
    f = !interior ? kProd : block ? (K == 3 ? kSecond : kTree) : (K == 3 ? kPair3 : kQuad5);
  } else if (C == 1) {
    const bool block = interior && i < (I - 1) / 8 * 8;
    // With other kernels the ends are rounded as well, and just the interior remainder of 1 to 8
    // outputs is truncated.
    round = block || !interior;
    f = !interior ? kProd : block ? kSix : kL16;
  } else {
    // Three channels use blocks of four pixels for K 3 up to width 255 and blocks of eight
    // otherwise. Here the ends truncate like the remainder, unlike the one-channel case with long
    // kernels.
    const int G = K == 3 && W <= 255 ? 4 : 8;
    const bool block = interior && i < (I - 1) / G * G;
    round = block;
    if (block)
      f = K == 3 || K == 5 ? kSecond : kProd;
    else if (K == 3)
      f = left || interior ? kProd : kPair3;
    else
      f = K == 5 ? kQuad5 : kL4;
  }
  float r = refForm(f, t.data(), v.data(), K) * (1.0f / float(div));
  r = std::min(std::max(r, 0.0f), 65535.0f);
  return uint16_t(round ? std::nearbyint(r) : r);
}

template <int C>
void row16uCase(int W, int K, int A, int border, int div) {
  const int H = 2;
  // With divisor 1 the pixels use the full 16-bit range, so the sums of most kernels run into the
  // upper limit; with divisor 3 a smaller range keeps the fractions visible.
  Plane<uint16_t> src(W, H, C, 32, 5 * W + K + div + border, 0, div == 1 ? 65535 : 4000);
  std::vector<uint16_t> t(K);
  for (int k = 0; k < K; ++k) t[k] = uint16_t((k * 41 + K) % 29);
  const uint16_t bv[3] = {1234, 40000, 7};
  int bytes = 0;
  ASSERT_EQ((C == 1 ? ovkiFilterRowBorderPipelineGetBufferSize_16u_C1R
                    : ovkiFilterRowBorderPipelineGetBufferSize_16u_C3R)({W, H}, K, &bytes),
            StatusOk);
  ovktest::Guarded<uint8_t> buf(bytes);
  ovktest::Guarded<uint16_t> out(size_t(W) * C * H);
  uint16_t* rows[H] = {out.data(), out.data() + W * C};
  StatusCode st;
  // One channel takes its border value as a number and three channels take a pointer, so the calls
  // cannot share a plain condition.
  if constexpr (C == 1)
    st = ovkiFilterRowBorderPipeline_16u_C1R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A, border, bv[0], div,
                                             buf.data());
  else
    st = ovkiFilterRowBorderPipeline_16u_C3R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A, border, bv, div,
                                             buf.data());
  ASSERT_EQ(st, StatusOk);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < C; ++c)
        ASSERT_EQ(rows[y][x * C + c],
                  row16uRef(src.roi() + y * src.stride, W, C, t.data(), K, A, border, bv, div, x, c))
            << "C " << C << " K " << K << " W " << W << " A " << A << " border " << border << " div " << div << " x "
            << x << " c " << c;
}

TEST(RowPipeline16u, EveryPositionMatchesReference) {
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderMirror | BorderInMemLeft,
                         BorderReplicate | BorderInMemRight, BorderInMemAll};
  for (int K : {1, 2, 3, 4, 5, 6, 7, 13, 16, 17, 21, 31})
    for (int W : {1, 2, 3, 6, 10, 20, 33, 255, 256, 300})
      for (int A : {0, (K - 1) / 2, K - 1})
        for (int border : borders)
          for (int div : {1, 3}) {
            row16uCase<1>(W, K, A, border, div);
            row16uCase<3>(W, K, A, border, div);
          }
}

TEST(RowPipeline16u, ZonesAndErrors) {
  // Taps 1 1 1 over 4 on ones (sums 0.75): blocks round to 1, the rest truncate to 0.
  std::vector<uint16_t> one(3 * 300, 1), o(3 * 300);
  uint16_t* rows[1] = {o.data()};
  const uint16_t t3[3] = {1, 1, 1}, bv[3] = {0, 0, 0};
  std::vector<uint8_t> buf(2000);
  ASSERT_EQ(ovkiFilterRowBorderPipeline_16u_C1R(one.data(), 20, rows, {10, 1}, t3, 3, 1, BorderReplicate, 0, 4,
                                                buf.data()),
            StatusOk);
  // Eight interior outputs make two full blocks of four, so only the two ends truncate 0.75 to 0.
  EXPECT_EQ(std::vector<uint16_t>(o.begin(), o.begin() + 10), (std::vector<uint16_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  ASSERT_EQ(ovkiFilterRowBorderPipeline_16u_C3R(one.data(), 1800, rows, {300, 1}, t3, 3, 1, BorderReplicate, bv, 4,
                                                buf.data()),
            StatusOk);
  // Of 298 interior pixels, (298 - 1) / 8 * 8 = 296 lie in blocks. With anchor 1 these are pixels
  // 1 to 296, so 297 is the first that truncates.
  EXPECT_EQ(o[3 * 296], 1);
  EXPECT_EQ(o[3 * 297], 0);
  // Four taps of 1 over 2 with anchor 1 on 1 2 3 4 5: rounded ends, truncated interior.
  const uint16_t r5[5] = {1, 2, 3, 4, 5}, t4[4] = {1, 1, 1, 1};
  ASSERT_EQ(ovkiFilterRowBorderPipeline_16u_C1R(r5, 10, rows, {5, 1}, t4, 4, 1, BorderReplicate, 0, 2, buf.data()),
            StatusOk);
  // The window sums are 7, 10, 14, 17 and 19. Halved they give 3.5, 5, 7, 8.5 and 9.5, and the
  // ends round ties to even: 4, 8 and 10. The interior values are whole already.
  EXPECT_EQ(std::vector<uint16_t>(o.begin(), o.begin() + 5), (std::vector<uint16_t>{4, 5, 7, 8, 10}));

  // Errors in order, nothing written.
  const int W = 4, H = 2, K = 3;
  std::vector<uint16_t> src(3 * W * H, 9);
  ovktest::Guarded<uint16_t> out(3 * W * H);
  ovktest::Guarded<uint8_t> gb(600);
  uint16_t* good[2] = {out.data(), out.data() + 3 * W};
  uint16_t* nullRow[2] = {out.data(), nullptr};
  out.snapshot();
  gb.snapshot();
  struct Case {
    const uint16_t* s;
    int step;
    uint16_t** rows;
    ImageSize roi;
    const uint16_t* taps;
    int k, a, border;
    const uint16_t* bv;
    int div;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, 24, good, {W, H}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer},
      {src.data(), 24, nullptr, {W, H}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer},
      {src.data(), 24, good, {W, H}, nullptr, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer},
      {src.data(), 24, good, {W, H}, t3, K, 1, BorderReplicate, bv, 1, nullptr, StatusNullPointer},
      {src.data(), 24, good, {W, 0}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusBadSize},
      {src.data(), 24, nullRow, {W, H}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer},
      {src.data(), 24, good, {W, H}, t3, K, 1, BorderReplicate, nullptr, 1, gb.data(), StatusNullPointer},
      {src.data(), 24, good, {W, H}, t3, 0, 0, BorderReplicate, bv, 1, gb.data(), StatusBadSize},
      {src.data(), 24, good, {W, H}, t3, K, 3, BorderReplicate, bv, 1, gb.data(), StatusAnchorOutsideMask},
      {src.data(), 23, good, {W, H}, t3, K, -1, BorderReplicate, bv, 1, gb.data(), StatusAnchorOutsideMask},
      {src.data(), 22, good, {W, H}, t3, K, 1, 0x999, bv, 0, gb.data(), StatusBadStep},
      {src.data(), 25, good, {W, H}, t3, K, 1, 0x999, bv, 0, gb.data(), StatusStepNotElementMultiple},
      {src.data(), 24, good, {W, H}, t3, K, 1, 0x999, bv, -2, gb.data(), StatusBadArgument},
      {src.data(), 24, good, {W, H}, t3, K, 1, BorderWrap, bv, 1, gb.data(), StatusBadBorderType},
      {src.data(), 24, good, {W, H}, t3, K, 1, 0x1F1, bv, 1, gb.data(), StatusBadBorderType},
  };
  // In this function the divisor is tested before the border word, as the pair 0x999 and -2 shows,
  // and a negative divisor is refused, although the column stage accepts one. Null border values
  // are refused even for a replicated border.
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiFilterRowBorderPipeline_16u_C3R(c.s, c.step, c.rows, c.roi, c.taps, c.k, c.a, BorderType(c.border),
                                                  c.bv, c.div, c.b),
              c.want);
    EXPECT_TRUE(out.unchanged());
    EXPECT_TRUE(gb.unchanged());
  }
}

// ---------------------------------------------------------------- 32f three-channel rows

float row32f3Ref(const float* ch, int W, const float* t, int K, int A, int border, float v, int x) {
  std::vector<float> w(K);
  for (int k = 0; k < K; ++k) w[k] = ext(ch, W, K, border, v, x - A + k);
  const int I = W - K + 1, i = x - A;
  const bool left = x < A, interior = !left && I >= 1 && i < I;
  if (K == 3 || K == 5) {
    const int lo = K == 3 ? 19 : 21, off = K == 3 ? 18 : 20, room = K == 3 ? 10 : 12;
    // The blocks of 16 are rounded up, not down. K 3 at width 19 has 17 interior outputs and one
    // block of 16; at width 35 it has 33 outputs and (35 - 18 + 15) / 16 = 2 blocks.
    const int p16 = W >= lo ? 16 * ((W - off + 15) / 16) : 0;
    // One more block of eight follows if enough pixels remain. For K 3, width 26 stops at 16,
    // while width 27 goes on to 24 of its 25 interior outputs.
    const int p8 = p16 < W - room ? p16 + 8 : p16;
    if (interior && i < p8) return refForm(kSecond, t, w.data(), K);
    return refForm(K == 3 ? kProd : kQuad5, t, w.data(), K);
  }
  // The two ends differ in the remainder rule: the left one folds from 8 leftover taps, the right
  // one from 7. K 7 and 23 give different orders at the two ends.
  if (left) return refForm(kL8, t, w.data(), K);
  if (!interior) return refForm(kL7, t, w.data(), K);
  const int n = I - 1;
  // Interior outputs in whole blocks of 16, plus one block of 8 if it fits, are plain chains. W 48
  // with K 8 has 41 interior outputs, so n is 40 and the first 40 are chained; the last uses
  // lanes.
  return refForm(i < n / 16 * 16 + (n % 16 >= 8 ? 8 : 0) ? kProd : kL8, t, w.data(), K);
}

TEST(RowPipeline32fC3, EveryPositionMatchesReference) {
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant | BorderInMemLeft, BorderMirror | BorderInMemRight,
                         BorderMirror | BorderInMemLeft, BorderInMemAll};
  const float bv[3] = {0.5f, -2.0f, 3.25f};
  for (int K : {1, 2, 3, 4, 5, 7, 8, 13, 16, 17, 23, 24, 31})
    for (int W : {1, 2, 3, 5, 10, 11, 12, 13, 19, 21, 26, 27, 29, 40, 47, 48, 49, 100})
      for (int A : {0, (K - 1) / 2, K - 1})
        for (int border : borders) {
          const int H = 2, M = 32;
          Plane<float> src(W, H, 3, M, 7 * W + K + border, -4, 4);
          const std::vector<float> t = taps(K, 13 * K + W);
          int bytes = 0;
          ASSERT_EQ(ovkiFilterRowBorderPipelineGetBufferSize_32f_C3R({W, H}, K, &bytes), StatusOk);
          ovktest::Guarded<uint8_t> buf(bytes);
          ovktest::Guarded<float> out(size_t(3) * W * H);
          float* rows[H] = {out.data(), out.data() + 3 * W};
          ASSERT_EQ(ovkiFilterRowBorderPipeline_32f_C3R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A,
                                                        BorderType(border), bv, buf.data()),
                    StatusOk);
          for (int y = 0; y < H; ++y)
            for (int c = 0; c < 3; ++c) {
              // The channel is pulled out together with its margin, so that the one-channel helper
              // ext can be reused. Passing the address of element M keeps negative positions valid
              // for borders in memory.
              std::vector<float> ch(W + 2 * M);
              for (int x = -M; x < W + M; ++x) ch[x + M] = src.at(x, y, c);
              for (int x = 0; x < W; ++x) {
                const float want = row32f3Ref(ch.data() + M, W, t.data(), K, A, border, bv[c], x);
                ASSERT_TRUE(sameBits(rows[y][3 * x + c], want))
                    << "K " << K << " W " << W << " A " << A << " border " << border << " x " << x << " c " << c
                    << ": " << rows[y][3 * x + c] << " vs " << want;
              }
            }
        }
  // A null border-value pointer is refused for every border word, nothing written.
  std::vector<float> s(30, 1.0f);
  ovktest::Guarded<float> out(30);
  ovktest::Guarded<uint8_t> buf(1000);
  out.snapshot();
  float* rows[1] = {out.data()};
  const float t3[3] = {1, 2, 1};
  EXPECT_EQ(ovkiFilterRowBorderPipeline_32f_C3R(s.data(), 120, rows, {10, 1}, t3, 3, 1, BorderReplicate, nullptr,
                                                buf.data()),
            StatusNullPointer);
  // Valid border values are passed here, so the short step, 119 bytes for 120, is the fault that
  // gets reported.
  EXPECT_EQ(ovkiFilterRowBorderPipeline_32f_C3R(s.data(), 119, rows, {10, 1}, t3, 3, 1, BorderReplicate, t3,
                                                buf.data()),
            StatusBadStep);
  EXPECT_TRUE(out.unchanged());
}

// ---------------------------------------------------------------- reduced-precision rows

int16_t rowLowRef(const int16_t* s, int W, int C, const int16_t* t, int K, int A, int border, const int16_t* bv,
                  int div, int x, int c) {
  std::vector<int> v(K);
  for (int k = 0; k < K; ++k) v[k] = ext16u(s, W, C, border, bv, x - A + k, c);
  const bool inside = x - A >= 0 && x - A + K - 1 < W;
  // This shortcut covers the whole row, ends included, and needs the plain replicate word: a flag
  // for a side in memory already turns it off. The sum wraps to 16 bits and is shifted, so it
  // neither limits nor uses the factor F.
  const bool fast = C == 1 && K == 5 && border == BorderReplicate && A == 2 && t[0] == t[4] && t[1] == t[3] &&
                    W >= 11 && div == 16;
  if (fast) {
    uint32_t sum = 0;
    for (int k = 0; k < K; ++k) sum += uint32_t(t[k] * v[k]);
    return int16_t(int16_t(uint16_t(sum)) >> 4);
  }
  const int16_t F = int16_t(int(16384.0f / float(div)));
  uint32_t sum = 0;
  for (int k = 0; k < K; ++k) sum += uint32_t(t[k] * v[k]);
  const int s16 = int16_t(uint16_t(sum));
  // Interior outputs scale the wrapped 16-bit sum and limit it; the ends scale the 32-bit sum and
  // wrap, as in lowRef. The position replaces the alignment rule of the columns.
  if (inside) return int16_t(std::min(32767, std::max(-32768, div == 1 ? s16 : (s16 * F) >> 14)));
  return int16_t(uint16_t((sum * uint32_t(int32_t(F))) >> 14));
}

template <int C>
void rowLowCase(int W, int K, int A, int border, int div, bool sym, int hi) {
  const int H = 2;
  Plane<int16_t> src(W, H, C, 32, 3 * W + K + div + border, -hi, hi);
  std::vector<int16_t> t(K);
  for (int k = 0; k < K; ++k) t[k] = int16_t((k * 13 + K) % 11 - 4);
  // The kernel 1 4 6 4 1 reaches the shortcut when the divisor is 16, the anchor 2 and the row at
  // least 11 pixels long.
  if (sym) t = K == 5 ? std::vector<int16_t>{1, 4, 6, 4, 1} : std::vector<int16_t>(K, 1);
  const int16_t bv[3] = {-7, 300, 12};
  int bytes = 0;
  ASSERT_EQ((C == 1 ? ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C1R
                    : ovkiFilterRowBorderPipelineGetBufferSize_Low_16s_C3R)({W, H}, K, &bytes),
            StatusOk);
  ovktest::Guarded<uint8_t> buf(bytes);
  ovktest::Guarded<int16_t> out(size_t(W) * C * H);
  int16_t* rows[H] = {out.data(), out.data() + W * C};
  StatusCode st;
  if constexpr (C == 1)
    st = ovkiFilterRowBorderPipeline_Low_16s_C1R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A,
                                                 BorderType(border), bv[0], div, buf.data());
  else
    st = ovkiFilterRowBorderPipeline_Low_16s_C3R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A,
                                                 BorderType(border), bv, div, buf.data());
  ASSERT_EQ(st, StatusOk);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < C; ++c)
        ASSERT_EQ(rows[y][x * C + c],
                  rowLowRef(src.roi() + y * src.stride, W, C, t.data(), K, A, border, bv, div, x, c))
            << "C " << C << " K " << K << " W " << W << " A " << A << " border " << border << " div " << div << " x "
            << x << " c " << c;
}

TEST(RowPipelineLow16s, EveryPositionMatchesReference) {
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant | BorderInMemLeft,
                         BorderMirror | BorderInMemRight, BorderReplicate | BorderInMemLeft, BorderInMemAll};
  for (int K : {1, 2, 3, 4, 5, 7, 9})
    for (int W : {1, 2, 3, 4, 5, 10, 11, 17, 40})
      for (int A : {0, (K - 1) / 2, K - 1})
        for (int border : borders)
          for (int div : {1, 3, 16, -5})
            for (bool sym : {false, true}) {
              // Pixels up to 2000 keep the symmetric sum at 16 * 2000 = 32000 or less, within 16
              // bits. The calls with 20000 overflow it.
              if (K <= 5) rowLowCase<1>(W, K, A, border, div, sym, 2000);
              rowLowCase<1>(W, K, A, border, div, sym, 20000);
              rowLowCase<3>(W, K, A, border, div, sym, 20000);
            }
  // Four taps of 1, anchor 1, divisor 2 on a row of 20000: 7232 inside, -25536 at the ends.
  std::vector<int16_t> r(8, 20000), o(8);
  int16_t* rows[1] = {o.data()};
  const int16_t t4[4] = {1, 1, 1, 1};
  std::vector<uint8_t> buf(200);
  ASSERT_EQ(ovkiFilterRowBorderPipeline_Low_16s_C1R(r.data(), 16, rows, {8, 1}, t4, 4, 1, BorderReplicate, 0, 2,
                                                    buf.data()),
            StatusOk);
  // The window sum is 80000. Inside, its low 16 bits are 14464, and half of that is 7232. At the
  // ends the full sum gives 40000, which read as 16 bits is -25536. With anchor 1 there is one
  // left end and two right ends.
  EXPECT_EQ(o, (std::vector<int16_t>{-25536, 7232, 7232, 7232, 7232, 7232, -25536, -25536}));
  // Errors: the divisor before the border word.
  EXPECT_EQ(ovkiFilterRowBorderPipeline_Low_16s_C1R(r.data(), 16, rows, {8, 1}, t4, 4, 1, BorderWrap, 0, 0,
                                                    buf.data()),
            StatusBadArgument);
  EXPECT_EQ(ovkiFilterRowBorderPipeline_Low_16s_C1R(r.data(), 17, rows, {8, 1}, t4, 4, 1, BorderWrap, 0, 0,
                                                    buf.data()),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiFilterRowBorderPipeline_Low_16s_C3R(r.data(), 48, rows, {8, 1}, t4, 4, 1, BorderReplicate, nullptr, 1,
                                                    buf.data()),
            StatusNullPointer);
  // The output of the successful call is still there, so the failing calls did not write.
  EXPECT_EQ(o[0], -25536);
}

// ---------------------------------------------------------------- 8u-to-16s three-channel rows

int16_t row8u3Ref(const uint8_t* s, int W, const int16_t* t, int K, int A, int border, const uint8_t* bv, int div,
                  int x, int c) {
  std::vector<int> v(K);
  for (int k = 0; k < K; ++k) v[k] = ext16u(s, W, 3, border, bv, x - A + k, c);
  const float r = 1.0f / float(div);
  int64_t sum = 0;
  for (int k = 0; k < K; ++k) sum += int64_t(t[k]) * v[k];
  // Below width 513 every output is the exact integer sum, scaled once and rounded. The different
  // zones begin at 513.
  if (W < 513) return sat16(float(sum) * r, true);
  const int n = W >= K ? W - K + 1 : 0, i = x - A, B = K == 3 ? 4 : 8;
  if (i >= 0 && i < (n - 1) / B * B) {
    // Block outputs scale each tap by the reciprocal first and then chain, so their rounding
    // differs from scaling the finished sum.
    float a = float(v[0]) * (float(t[0]) * r);
    for (int k = 1; k < K; ++k) a = std::fma(float(v[k]), float(t[k]) * r, a);
    return sat16(a, true);
  }
  const bool right = i >= n;
  float T;
  if (K == 3 || K == 5) {
    // The first two products are added as integers, which is exact, and only the later taps are
    // fused in float.
    T = float(t[0] * v[0] + t[1] * v[1]);
    for (int k = 2; k < K; ++k) T = std::fma(float(v[k]), float(t[k]), T);
  } else {
    auto p = [&](int k) { return float(t[k] * v[k]); };
    // The right end gathers products in 32 lanes, the left end and the interior remainder in 16. K
    // 17 shows the difference: on the right no full set of lanes exists and taps 0 to 15 go
    // through the groups of four, elsewhere they fill 16 lanes.
    const int L = right ? 32 : 16, M = K / L * L, Q = K / 4 * 4;
    float u[4] = {};
    if (M > 0) {
      std::vector<float> a(32, 0.0f);
      for (int k = 0; k < M; ++k) a[k % L] += p(k);
      if (right)
        for (int j = 0; j < 16; ++j) a[j] += a[j + 16];
      for (int j = 0; j < 4; ++j) u[j] = (a[j] + a[j + 8]) + (a[j + 4] + a[j + 12]);
    }
    // The remaining groups of four go onto the folded lanes. Starting at M keeps k % 4 in step
    // with the lanes, since M is a multiple of 16.
    for (int k = M; k < Q; ++k) u[k % 4] += p(k);
    T = K >= 4 ? (u[0] + u[2]) + (u[1] + u[3]) : 0.0f;
    for (int k = Q; k < K; ++k) T += p(k);
  }
  return sat16(T * r, false);
}

TEST(RowPipeline8u16sC3, EveryPositionMatchesReference) {
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant | BorderInMemLeft, BorderMirror | BorderInMemRight,
                         BorderInMemAll};
  const uint8_t bv[3] = {10, 20, 30};
  for (int K : {1, 2, 3, 5, 7, 17, 33})
    for (int W : {1, 2, 3, 6, 12, 40, 512, 513, 521})
      for (int A : {0, (K - 1) / 2, K - 1})
        for (int border : borders)
          for (int div : {1, 41}) {
            const int H = 2;
            // A margin of 40 covers the 32 pixels that K 33 can read outside the row.
            Plane<uint8_t> src(W, H, 3, 40, 3 * W + K + div + border);
            std::vector<int16_t> t(K);
            for (int k = 0; k < K; ++k) t[k] = int16_t(((k * 37 + K) % 23) - 9);
            if (div == 1 && K > 2) t[1] = 300;
            int bytes = 0;
            ASSERT_EQ(ovkiFilterRowBorderPipelineGetBufferSize_8u16s_C3R({W, H}, K, &bytes), StatusOk);
            ovktest::Guarded<uint8_t> buf(bytes);
            ovktest::Guarded<int16_t> out(size_t(3) * W * H);
            int16_t* rows[H] = {out.data(), out.data() + 3 * W};
            ASSERT_EQ(ovkiFilterRowBorderPipeline_8u16s_C3R(src.roi(), src.step(), rows, {W, H}, t.data(), K, A,
                                                            BorderType(border), bv, div, buf.data()),
                      StatusOk);
            for (int y = 0; y < H; ++y)
              for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                  ASSERT_EQ(rows[y][3 * x + c],
                            row8u3Ref(src.roi() + y * src.stride, W, t.data(), K, A, border, bv, div, x, c))
                      << "K " << K << " W " << W << " A " << A << " border " << border << " div " << div << " x " << x
                      << " c " << c;
          }
  // Taps 1 1 1 over 4 on ones, width 513: rounded blocks, truncated remainder and ends.
  std::vector<uint8_t> one(3 * 513, 1);
  std::vector<int16_t> o(3 * 513);
  int16_t* rows[1] = {o.data()};
  const int16_t t3[3] = {1, 1, 1};
  std::vector<uint8_t> buf(400);
  ASSERT_EQ(ovkiFilterRowBorderPipeline_8u16s_C3R(one.data(), 3 * 513, rows, {513, 1}, t3, 3, 1, BorderReplicate, bv,
                                                  4, buf.data()),
            StatusOk);
  EXPECT_EQ(o[0], 0);
  // The interior has 511 outputs, of which (511 - 1) / 4 * 4 = 508 lie in blocks. With anchor 1
  // pixel 508 is the last one rounded, and 509 truncates 0.75 to 0.
  EXPECT_EQ(o[3 * 508 + 2], 1);
  EXPECT_EQ(o[3 * 509], 0);
  EXPECT_EQ(o[3 * 512 + 1], 0);
  // The divisor is tested before the border word; the border values are required.
  EXPECT_EQ(ovkiFilterRowBorderPipeline_8u16s_C3R(one.data(), 30, rows, {10, 1}, t3, 3, 1, BorderWrap, bv, 0,
                                                  buf.data()),
            StatusBadArgument);
  EXPECT_EQ(ovkiFilterRowBorderPipeline_8u16s_C3R(one.data(), 30, rows, {10, 1}, t3, 3, 1, BorderReplicate, nullptr, 4,
                                                  buf.data()),
            StatusNullPointer);
}

}  // namespace
