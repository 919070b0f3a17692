// 16s row pipelines: every output against a plain reference of its zone's
// sum order and rounding, fixed zone cases, OpenCV, errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "image/window_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Plane;

// Element c of bordered pixel p of a row of W pixels of C elements.
// Five-tap rows narrower than the kernel reflect a mirrored side within
// the row; otherwise a mirrored side reflects once when the other side is
// in memory.
int16_t extRef(const int16_t* s, int W, int C, int K, int border, const int16_t* v, int p, int c) {
  // Pixels inside the row are read directly; everything below handles a window that overhangs one
  // end. p counts from the first pixel of the row, so it is negative on the left and W or more on
  // the right.
  if (p >= 0 && p < W) return s[p * C + c];
  const bool all = border == BorderInMemAll;
  // The two sides are judged separately: BorderMirror | BorderInMemLeft reads real pixels on the
  // left and mirrors on the right. Other flag bits, such as BorderInMemTop, have no influence on a
  // row.
  const bool l = all || (border & BorderInMemLeft), r = all || (border & BorderInMemRight);
  const bool onL = p < 0;
  // An in-memory side indexes outside the row, so s must point into a larger allocation with
  // enough pixels on that side.
  if (onL ? l : r) return s[p * C + c];
  const int kind = border & 0xF;
  if (kind == BorderConstant) return v[c];
  if (W == 1 && !l && !r) return s[c];
  if (kind == BorderReplicate) return s[(onL ? 0 : W - 1) * C + c];
  // Five-tap rows narrower than the kernel fold within the row even if one side is in memory;
  // other kernel sizes do so only when neither side is.
  const bool periodic = W < K && (K == 5 || (!l && !r));
  if (periodic) {
    // A single pixel has to be handled first, because the period 2 * W - 2 would be zero and the
    // modulo below would divide by it.
    if (W == 1) return s[c];
    const int P = 2 * W - 2;
    // C++ remainders keep the sign of p, hence the second modulo. With W = 3 the period is 4: p =
    // -1 gives m = 3, which folds back to pixel 1, and p = -4 gives m = 0, pixel 0.
    const int m = ((p % P) + P) % P;
    return s[(m < W ? m : P - m) * C + c];
  }
  // One reflection without repeating the edge pixel. For W >= K the result stays in the row. In a
  // narrower row it can pass the far end, which is why that side must be in memory: W = 3 and p =
  // -4 read pixel 4.
  return s[(onL ? -p : 2 * (W - 1) - p) * C + c];
}

// Clamping comes before the conversion, since converting an out-of-range float to int is
// undefined. The int conversion then drops the fraction toward zero, so -3.5 becomes -3.
int16_t trunc16(float v) { return int16_t(int(std::min(std::max(v, -32768.0f), 32767.0f))); }
// nearbyint obeys the current rounding mode, which the rounding mode test relies on. In the
// default mode ties go to even: 3.5 gives 4 and -3.5 gives -4.
int16_t round16(float v) { return int16_t(int(std::nearbyint(std::min(std::max(v, -32768.0f), 32767.0f)))); }

// Each value names one order of summation together with its final conversion: a trailing T ends in
// trunc16, a trailing R in round16. wayOf picks the value and refOut evaluates it.
enum Way { kChainT, kScaledR, kIntR, kTreeT, kRight5T, kInt4R, kGroupR, kSymR, kSingleR, kBlockXR, kAT, kBT, kL3T };

// Computes one output from its K taps k and window values x. Float addition is not associative, so
// the grouping inside each case is part of the expected result and must not be simplified.
int16_t refOut(Way f, const int16_t* k, const int* x, int K, int div) {
  // The divisor is applied as a rounded float reciprocal, not by division. This is visible in
  // results: 41 times the reciprocal of 41 is just below 1 and truncates to 0.
  const float r = 1.0f / float(div);
  std::vector<float> t(K), X(K), st(K);
  // The 16-bit inputs are exact as floats, but st holds taps already multiplied by the reciprocal,
  // each with its own rounding. Summing with st can therefore differ from scaling a finished sum.
  for (int i = 0; i < K; ++i) t[i] = float(k[i]), X[i] = float(x[i]), st[i] = t[i] * r;
  auto p = [&](int i) { return t[i] * X[i]; };
  switch (f) {
    case kChainT: {
      // Only the first product is rounded by itself; each later one is fused into the sum with a
      // single rounding. The scale is applied once at the end.
      float s = p(0);
      for (int i = 1; i < K; ++i) s = std::fma(X[i], t[i], s);
      return trunc16(s * r);
    }
    case kScaledR: {
      float s = X[0] * st[0];
      for (int i = 1; i < K; ++i) s = std::fma(X[i], st[i], s);
      return round16(s);
    }
    case kIntR: {
      // The sum is formed exactly in 64 bits and narrowed to its low 32 bits, so the first float
      // rounding happens at the conversion.
      int64_t S = 0;
      for (int i = 0; i < K; ++i) S += int64_t(k[i]) * x[i];
      return round16(float(int32_t(S)) * r);
    }
    case kTreeT: return trunc16(((p(1) + p(3)) + ((p(0) + p(4)) + p(2))) * r);
    case kRight5T: return trunc16(std::fma(t[4], X[4], (p(1) + p(3)) + (p(0) + p(2))) * r);
    case kInt4R: {
      // Each product fits in an int, but four of them may not: four times 2^30 is 2^32. Adding as
      // unsigned makes the wraparound defined. The fifth product joins only after the conversion
      // to float.
      const int32_t I = int32_t(uint32_t(k[0] * x[0]) + uint32_t(k[1] * x[1]) + uint32_t(k[2] * x[2]) +
                                uint32_t(k[3] * x[3]));
      return round16((float(I) + float(k[4] * x[4])) * r);
    }
    case kGroupR:
      return round16(((X[0] * st[0] + X[3] * st[3]) + X[4] * st[4]) + (X[1] * st[1] + X[2] * st[2]));
    // Mirrored pixels are added as integers first, which is exact, and then share one scaled tap.
    // This is valid only for taps with k[0] == k[4] and k[1] == k[3], which wayOf checks.
    case kSymR: return round16(float(x[0] + x[4]) * st[4] + (float(x[1] + x[3]) * st[3] + X[2] * st[2]));
    case kSingleR:
      return round16((X[3] * st[3] + X[2] * st[2]) + ((X[0] * st[0] + X[1] * st[1]) + X[4] * st[4]));
    case kBlockXR: {
      float a = 0;
      int j = 0;
      // The strict comparison leaves at least one tap for the single-product loop. K = 9 gives two
      // blocks and one single tap, while K = 16 gives three blocks and four single taps, not four
      // blocks.
      for (; j + 4 < K; j += 4)
        a += float(int32_t(uint32_t(k[j] * x[j]) + uint32_t(k[j + 1] * x[j + 1]) + uint32_t(k[j + 2] * x[j + 2]) +
                           uint32_t(k[j + 3] * x[j + 3])));
      for (; j < K; ++j) a += float(k[j] * x[j]);
      return round16(a * r);
    }
    case kAT: {
      float T = 0;
      // F is the part of the kernel covered by whole groups of 64 taps. K = 70 gives F = 64 with
      // six taps left; any K below 64 gives F = 0 and T starts from zero.
      const int F = K / 64 * 64;
      if (F) {
        float V[64] = {};
        // 64 independent running sums, tap i going to lane i % 64. They are folded to 16 lanes and
        // then halved until one is left.
        for (int i = 0; i < F; ++i) V[i % 64] = std::fma(X[i], t[i], V[i % 64]);
        float u[16];
        for (int l = 0; l < 16; ++l) u[l] = (V[l] + V[16 + l]) + (V[32 + l] + V[48 + l]);
        // Each pass adds the upper half of the live lanes to the lower half, for h = 8, 4, 2, 1,
        // leaving the total in u[0].
        for (int h = 8; h; h /= 2)
          for (int l = 0; l < h; ++l) u[l] += u[l + h];
        T = u[0];
      }
      // Up to seven leftover taps are fused straight onto T. More than that get 16 lanes of their
      // own and are added as one subtotal, so K = 70 and K = 75 end differently.
      if (K - F <= 7) {
        for (int i = F; i < K; ++i) T = std::fma(X[i], t[i], T);
      } else {
        float u[16] = {};
        for (int i = F; i < K; ++i) u[(i - F) % 16] = std::fma(X[i], t[i], u[(i - F) % 16]);
        for (int h = 8; h; h /= 2)
          for (int l = 0; l < h; ++l) u[l] += u[l + h];
        T += u[0];
      }
      return trunc16(T * r);
    }
    case kBT:
    case kL3T: {
      // Lanes of 16 reduced to 4, lanes of 4, the rest in order; fused
      // steps over the taps, or sums of exact products.
      auto step = [&](float acc, int i) { return f == kBT ? std::fma(X[i], t[i], acc) : acc + float(k[i] * x[i]); };
      float T = 0, u[4] = {};
      int i = 0;
      // For K = 31, taps 0 to 15 fill the 16 lanes, 16 to 27 continue in the four reduced lanes,
      // and 28 to 30 are added in order. For K from 4 to 15 the four lanes start from zero.
      if (K >= 16) {
        float v[16] = {};
        for (; i < K / 16 * 16; ++i) v[i % 16] = step(v[i % 16], i);
        for (int l = 0; l < 4; ++l) u[l] = (v[l] + v[l + 8]) + (v[l + 4] + v[l + 12]);
      }
      if (K >= 4) {
        // i is a multiple of 16 on entry, so i % 4 begins at lane 0 and the reduced sums carry on
        // in place.
        for (; i < K / 4 * 4; ++i) u[i % 4] = step(u[i % 4], i);
        T = (u[0] + u[2]) + (u[1] + u[3]);
      }
      for (; i < K; ++i) T = step(T, i);
      return trunc16(T * r);
    }
  }
  return 0;
}

// The way output x is computed: zone by zone per kernel.
Way wayOf(int C, int W, int K, int A, const int16_t* k, int x) {
  // n counts the positions where the whole window fits in the row, and i is the first pixel of the
  // window for output x. A row narrower than the kernel has n = 0 and so no interior.
  const int n = W >= K ? W - K + 1 : 0, i = x - A;
  const bool interior = x >= A && i < n;
  if (C == 3) {
    // V is the length of the rounded stretch, in blocks of four outputs for three taps and eight
    // otherwise. Because of n - 1, a row that fits the blocks exactly gives up its last one: K = 3
    // and W = 6 have n = 4 and V = 0, while W = 7 has V = 4.
    const int V = K == 3 ? (n >= 1 ? (n - 1) / 4 * 4 : 0) : (n >= 1 ? (n - 1) / 8 * 8 : 0);
    if (interior && i < V) return kScaledR;
    return K == 3 || K == 5 ? kChainT : kL3T;
  }
  // Three taps need a row of at least 17 pixels for the integer form; at 16 the interior truncates
  // like the ends.
  if (K == 3) return interior && W >= 17 ? kIntR : kChainT;
  // This test must precede the general five-tap branch, because long rows use other sums whatever
  // the size of the taps.
  if (K == 5 && W >= 256) {
    if (x < A) return kTreeT;
    if (!interior) return kRight5T;
    // Only whole blocks of 16 interior outputs round. W = 259 has n = 255, so 240 outputs round
    // and the other 15 truncate; W = 260 has n = 256 and all of them round.
    return i < n / 16 * 16 ? kInt4R : kTreeT;
  }
  if (K == 5) {
    if (!interior) return kChainT;
    float a = 0;
    for (int j = 0; j < 5; ++j) a += std::fabs(float(k[j]));
    // Below this limit the sum cannot leave 32 bits: at most 65534 * 32768 = 2147418112, which is
    // under 2^31. The float sum a is exact at these sizes, so the comparison is too.
    if (a < 65535.0f) return kIntR;
    // At least four interior outputs are left to the single form. n = 8 gives V = 4, and n = 7
    // gives V = 0, so that the whole interior is single.
    const int V = n >= 8 ? (n - 4) / 4 * 4 : 0;
    if (i >= V) return kSingleR;
    return k[0] == k[4] && k[1] == k[3] ? kSymR : kGroupR;
  }
  // The left side is tested first, so in a row narrower than the kernel an output whose window
  // overhangs both ends counts as left.
  if (x < A) return kAT;
  if (!interior) return kBT;
  return i < n / 16 * 16 ? kBlockXR : kAT;
}

template <int C>
void runRow(const int16_t* src, int step, int16_t** rows, ImageSize roi, const int16_t* t, int K, int A, int border,
            const int16_t* bv, int div, uint8_t* buf, StatusCode want = StatusOk) {
  StatusCode st;
  // The one-channel function takes the border value by value and the three-channel one takes a
  // pointer. A null bv thus becomes 0 for one channel but is passed on unchanged for three.
  if constexpr (C == 1)
    st = ovkiFilterRowBorderPipeline_16s_C1R(src, step, rows, roi, t, K, A, BorderType(border), bv ? bv[0] : 0, div,
                                             buf);
  else
    st = ovkiFilterRowBorderPipeline_16s_C3R(src, step, rows, roi, t, K, A, BorderType(border), bv, div, buf);
  // A failed assertion returns only from this helper, so callers still go on to read the output.
  ASSERT_EQ(st, want);
}

template <int C>
void rowCase(int W, int K, int A, int border, int div, const std::vector<int16_t>& t, uint64_t seed, int lo,
             int hi) {
  // Two rows are enough to exercise the source step and the separate row pointers.
  const int H = 2;
  Plane<int16_t> src(W, H, C, 40, seed, lo, hi);
  // The channels have different values, so a mixed-up channel in a constant border changes the
  // result.
  const int16_t bv[3] = {-1234, 32767, 7};
  int bytes = 0;
  ASSERT_EQ((C == 1 ? ovkiFilterRowBorderPipelineGetBufferSize_16s_C1R
                    : ovkiFilterRowBorderPipelineGetBufferSize_16s_C3R)({W, H}, K, &bytes),
            StatusOk);
  // The work buffer has exactly the size the library reports, so that the reported size is tested
  // as well.
  ovktest::Guarded<uint8_t> buf(bytes);
  ovktest::Guarded<int16_t> out(size_t(W) * C * H);
  int16_t* rows[H] = {out.data(), out.data() + W * C};
  runRow<C>(src.roi(), src.step(), rows, {W, H}, t.data(), K, A, border, bv, div, buf.data());
  std::vector<int> x(K);
  for (int y = 0; y < H; ++y) {
    // The stride counts elements here, whereas the step handed to the library is in bytes.
    const int16_t* s = src.roi() + y * src.stride;
    for (int px = 0; px < W; ++px)
      for (int c = 0; c < C; ++c) {
        // Tap j meets pixel px - A + j: the kernel is applied in stored order, not reversed.
        for (int j = 0; j < K; ++j) x[j] = extRef(s, W, C, K, border, bv, px - A + j, c);
        const Way f = wayOf(C, W, K, A, t.data(), px);
        // The comparison is exact. The message includes the way, so a failure points to the zone
        // and sum order involved.
        ASSERT_EQ(rows[y][px * C + c], refOut(f, t.data(), x.data(), K, div))
            << "C " << C << " K " << K << " W " << W << " A " << A << " border " << border << " div " << div
            << " x " << px << " c " << c << " way " << f;
      }
  }
}

std::vector<int16_t> tapsOf(int K, int scale) {
  std::vector<int16_t> t(K);
  // Gives a fixed pattern of mixed signs between -11 and 11 times scale. For K = 3 and scale 1 the
  // taps are -1, -10, 4. The scale 2900 used below stays within 16 bits, at most 31900.
  for (int k = 0; k < K; ++k) t[k] = int16_t(((k * 37 + K * 11) % 23 - 11) * scale);
  return t;
}

const int kBorders[] = {BorderReplicate,
                        BorderMirror,
                        BorderConstant,
                        BorderMirror | BorderInMemLeft,
                        BorderMirror | BorderInMemRight,
                        BorderReplicate | BorderInMemRight | BorderInMemTop,
                        BorderConstant | BorderInMemLeft,
                        BorderInMemAll};

TEST(RowPipeline16s, EveryPositionMatchesReference) {
  // The kernel sizes fall on both sides of the lane limits in refOut, and the widths on both sides
  // of the limits 17 and 256 in wayOf. Many widths are smaller than the kernel, which brings in
  // the narrow-row reflection.
  for (int K : {1, 2, 3, 4, 5, 6, 7, 9, 16, 17, 31, 64, 70, 75})
    for (int W : {1, 2, 3, 4, 5, 6, 12, 13, 16, 17, 20, 33, 255, 256, 259, 300})
      for (int A : {0, (K - 1) / 2, K - 1})
        for (int border : kBorders)
          for (int div : {1, -3, 7}) {
            // The third divisor runs with one border only, to limit the number of combinations.
            if (div == 7 && border != BorderReplicate) continue;
            const uint64_t seed = uint64_t(W) * 977 + K * 31 + A * 7 + border + div;
            rowCase<1>(W, K, A, border, div, tapsOf(K, 1), seed, -32768, 32767);
            rowCase<3>(W, K, A, border, div, tapsOf(K, 1), seed, -32768, 32767);
          }
}

TEST(RowPipeline16s, LargeTapsAndFiveTapForms) {
  // Large taps: the scaled five-tap forms (general and symmetric), the
  // boundary of the integer form, negative extremes, saturation.
  const std::vector<std::vector<int16_t>> taps = {{32767, 32767, 1, 0, 0},      {32767, 32766, 1, 0, 0},
                                                   {20000, 30000, 40, 30000, 20000}, {-32768, 5, 9, -7, 3},
                                                   {20000, 20000, 20000, 3000, 2535}, {16384, 16384, 16384, 16384, 16384}};
  // The absolute tap sums sit around the limit in wayOf: the first and fifth sets reach 65535 and
  // miss the integer form, the second has 65534 and takes it. The third and last sets are
  // symmetric and larger.
  for (const auto& t : taps)
    for (int W : {1, 3, 4, 5, 8, 11, 12, 13, 40, 255, 256, 290})
      for (int A : {0, 2, 4})
        for (int border : kBorders)
          for (int div : {1, 3, -40000}) {
            const uint64_t seed = uint64_t(W) * 13 + A + border + t[1];
            rowCase<1>(W, 5, A, border, div, t, seed, -32768, 32767);
            rowCase<3>(W, 5, A, border, div, t, seed, -32768, 32767);
          }
  // Taps this large with divisor 1 push many sums past the 16-bit range, which tests clamping in
  // the other kernel sizes.
  for (int K : {3, 7, 21})
    for (int W : {3, 17, 40, 300}) {
      rowCase<1>(W, K, 1, BorderMirror, 1, tapsOf(K, 2900), W + K, -32768, 32767);
      rowCase<3>(W, K, 1, BorderMirror, 1, tapsOf(K, 2900), W + K, -32768, 32767);
    }
}

TEST(RowPipeline16s, RoundingModeFollowedAndKept) {
  ovktest::FpEnvGuard guard;
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    // The reference runs under the same mode as the library, so its sums, its reciprocal and
    // nearbyint all shift with it.
    std::fesetround(mode);
    for (int K : {3, 5, 8})
      for (int W : {10, 40, 270}) {
        rowCase<1>(W, K, 1, BorderReplicate, 3, tapsOf(K, 1), W * K, -3000, 3000);
        rowCase<3>(W, K, 1, BorderReplicate, 3, tapsOf(K, 1), W * K, -3000, 3000);
        // The library must leave the caller's rounding mode as it found it.
        ASSERT_EQ(std::fegetround(), mode);
      }
  }
}

// Fixed cases: which outputs round and which truncate.
// Filters one row (one value per pixel, the same in every channel)
// starting at pixel off; every channel must agree.
template <int C>
std::vector<int> filterOne(const std::vector<int16_t>& px, int off, int W, const std::vector<int16_t>& t, int A,
                           int border, int div) {
  std::vector<int16_t> row(px.size() * C);
  // Integer division repeats each pixel value C times, once per channel.
  for (size_t i = 0; i < row.size(); ++i) row[i] = px[i / C];
  std::vector<int16_t> o(size_t(W) * C);
  int16_t* rows[1] = {o.data()};
  std::vector<uint8_t> buf(4096);
  const int16_t bv[3] = {0, 0, 0};
  // Starting at pixel off leaves real pixels before the row for in-memory borders. The step is the
  // length of the whole row in bytes, two per element.
  runRow<C>(row.data() + off * C, int(row.size() * 2), rows, {W, 1}, t.data(), int(t.size()), A, border, bv, div,
            buf.data());
  std::vector<int> r(W);
  for (int x = 0; x < W; ++x) {
    r[x] = o[x * C];
    for (int c = 1; c < C; ++c) EXPECT_EQ(o[x * C + c], o[x * C]);
  }
  return r;
}

// Builds an expected row with the value in from lo to hi inclusive and out elsewhere. Passing 0
// and -1 makes the range empty, so the whole row is out.
std::vector<int> marks(int W, int lo, int hi, int in, int out) {
  std::vector<int> r(W, out);
  for (int x = lo; x <= hi; ++x) r[x] = in;
  return r;
}

TEST(RowPipeline16s, ZoneSplit) {
  // Every window of 1 2 1 2 2 repeated sums to 8; over 5 that is 1.6.
  std::vector<int16_t> per(40);
  for (int i = 0; i < 40; ++i) per[i] = int16_t(i % 5 == 0 || i % 5 == 2 ? 1 : 2);
  const std::vector<int16_t> ones5(5, 1), ones3(3, 1), mid3 = {0, 1, 0}, mid5 = {0, 0, 1, 0, 0};
  // The windows at the ends also sum to 8, since the border is in memory. The difference between 2
  // and 1 therefore comes from rounding or truncating 1.6, not from the border pixels.
  EXPECT_EQ(filterOne<1>(per, 10, 10, ones5, 2, BorderInMemAll, 5), marks(10, 2, 7, 2, 1));
  EXPECT_EQ(filterOne<3>(per, 10, 13, ones5, 2, BorderInMemAll, 5), marks(13, 2, 9, 2, 1));
  // 41 times the float reciprocal of 41 lies just below 1.
  const std::vector<int16_t> c41(300, 41), ones(300, 1);
  EXPECT_EQ(filterOne<1>(c41, 0, 17, mid3, 1, BorderReplicate, 41), marks(17, 1, 15, 1, 0));
  EXPECT_EQ(filterOne<1>(c41, 0, 16, mid3, 1, BorderReplicate, 41), marks(16, 0, -1, 1, 0));
  EXPECT_EQ(filterOne<1>(c41, 0, 259, mid5, 2, BorderReplicate, 41), marks(259, 2, 241, 1, 0));
  EXPECT_EQ(filterOne<1>(c41, 0, 260, mid5, 2, BorderReplicate, 41), marks(260, 2, 257, 1, 0));
  EXPECT_EQ(filterOne<3>(c41, 0, 11, mid3, 1, BorderReplicate, 41), marks(11, 1, 8, 1, 0));
  EXPECT_EQ(filterOne<3>(c41, 0, 13, mid5, 2, BorderReplicate, 41), marks(13, 2, 9, 1, 0));
  // Three ones over 4 give 0.75, which rounds to 1 and truncates to 0. W = 20 has n = 18 and V =
  // 16, hence outputs 1 to 16. Five ones over 8 give 0.625 and work the same way.
  EXPECT_EQ(filterOne<3>(ones, 0, 20, ones3, 1, BorderReplicate, 4), marks(20, 1, 16, 1, 0));
  EXPECT_EQ(filterOne<3>(ones, 0, 15, ones3, 1, BorderReplicate, 4), marks(15, 1, 12, 1, 0));
  EXPECT_EQ(filterOne<3>(ones, 0, 7, ones3, 1, BorderReplicate, 4), marks(7, 1, 4, 1, 0));
  EXPECT_EQ(filterOne<3>(ones, 0, 6, ones3, 1, BorderReplicate, 4), marks(6, 0, -1, 1, 0));
  EXPECT_EQ(filterOne<3>(ones, 0, 20, ones5, 2, BorderReplicate, 8), marks(20, 2, 9, 1, 0));
  EXPECT_EQ(filterOne<3>(ones, 0, 21, ones5, 2, BorderReplicate, 8), marks(21, 2, 17, 1, 0));
  EXPECT_EQ(filterOne<3>(ones, 0, 12, ones5, 2, BorderReplicate, 8), marks(12, 0, -1, 1, 0));
  // Seven over two: interior of a long three-tap row 4, the ends 3.
  const std::vector<int16_t> c7(300, 7), m7(300, -7);
  EXPECT_EQ(filterOne<1>(c7, 0, 20, mid3, 1, BorderReplicate, 2), marks(20, 1, 18, 4, 3));
  EXPECT_EQ(filterOne<1>(m7, 0, 20, mid3, 1, BorderReplicate, 2), marks(20, 1, 18, -4, -3));
  // Narrow mirror rows of width 3: pixels -1 ... -4 are 1 2 1 0, pixels
  // 3 ... 6 are 1 0 1 2.
  const std::vector<int16_t> r3 = {10, 20, 30, 40, 50}, pick0 = {1, 0, 0, 0, 0}, pick3 = {0, 0, 0, 1, 0};
  // The second border has real pixels on the right, yet a five-tap row this narrow must still fold
  // within itself. A single reflection would send pixel -4 to pixel 4 and return 50 instead of 10.
  for (int border : {int(BorderMirror), BorderMirror | BorderInMemRight}) {
    // With anchor 4, pick0 reads pixel x - 4 and pick3 reads pixel x - 1, so the results show
    // directly which pixel each border position maps to.
    EXPECT_EQ(filterOne<1>(r3, 0, 3, pick0, 4, border, 1), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(filterOne<1>(r3, 0, 3, pick3, 4, border, 1), (std::vector<int>{20, 10, 20}));
    EXPECT_EQ(filterOne<3>(r3, 0, 1, pick3, 4, border, 1), (std::vector<int>{10}));
  }
  EXPECT_EQ(filterOne<1>(r3, 0, 3, pick3, 0, BorderMirror, 1), (std::vector<int>{20, 10, 20}));
  const std::vector<int16_t> r1 = {-9};
  EXPECT_EQ(filterOne<1>(r1, 0, 1, ones5, 2, BorderMirror, 5), (std::vector<int>{-9}));
}

TEST(RowPipeline16s, AgainstOpenCv) {
  const int W = 301, H = 3;
  for (int K : {3, 5, 9})
    for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
      Plane<int16_t> src(W, H, 1, 0, 99 + K, -3000, 3000);
      std::vector<int16_t> t(K);
      // The taps are not symmetric, for example -2, 3, 0 for K = 3, so a reversed kernel would
      // show up.
      for (int k = 0; k < K; ++k) t[k] = int16_t(k % 2 ? 3 : -2 + k);
      const int div = 7;
      std::vector<int16_t> o(size_t(W) * H);
      int16_t* rows[H];
      for (int y = 0; y < H; ++y) rows[y] = o.data() + y * W;
      std::vector<uint8_t> buf(48 * K + 112);
      runRow<1>(src.roi(), src.step(), rows, {W, H}, t.data(), K, K / 2, border, nullptr, div, buf.data());
      // The vertical kernel is a single 1, which reduces the separable filter to its row pass.
      cv::Mat kx(1, K, CV_32F), ky = cv::Mat::ones(1, 1, CV_32F), ref;
      for (int k = 0; k < K; ++k) kx.at<float>(k) = float(t[k]) / div;
      // BORDER_REFLECT_101 does not repeat the edge pixel, which matches the mirror rule in
      // extRef.
      const int cb = border == BorderReplicate ? cv::BORDER_REPLICATE
                     : border == BorderMirror  ? cv::BORDER_REFLECT_101
                                               : cv::BORDER_CONSTANT;
      cv::sepFilter2D(src.view(), ref, CV_16S, kx, ky, cv::Point(K / 2, 0), 0, cb);
      int worst = 0;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) worst = std::max(worst, std::abs(o[y * W + x] - ref.at<int16_t>(y, x)));
      // A difference of one is allowed because OpenCV rounds its outputs, while some zones here
      // truncate.
      EXPECT_LE(worst, 1) << "K " << K << " border " << border;
    }
}

TEST(RowPipeline16s, ErrorsInOrderWriteNothing) {
  const int W = 4, H = 2, K = 3;
  std::vector<int16_t> src(3 * W * H, 9);
  const int16_t t3[3] = {1, 2, 1}, bv[3] = {0, 0, 0};
  ovktest::Guarded<int16_t> out(3 * W * H);
  ovktest::Guarded<uint8_t> gb(600);
  int16_t* good[2] = {out.data(), out.data() + 3 * W};
  int16_t* nullRow[2] = {out.data(), nullptr};
  // The snapshots are taken before the first call, so each later check covers every call made up
  // to that point.
  out.snapshot();
  gb.snapshot();
  // Each entry holds one set of arguments and the status expected from each channel version.
  // Entries with several bad arguments fix the order of checks: step 23 with anchor -1 reports the
  // anchor, and step 7 with a bad border and zero divisor reports the step. With a valid step, one
  // channel reports the divisor first and three channels the border.
  struct Case {
    const int16_t* s;
    int step;
    int16_t** rows;
    ImageSize roi;
    const int16_t* taps;
    int k, a, border;
    const int16_t* bv;
    int div;
    uint8_t* b;
    StatusCode c1, c3;
  } cases[] = {
      {nullptr, 24, good, {W, H}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer, StatusNullPointer},
      {src.data(), 24, nullptr, {W, H}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer,
       StatusNullPointer},
      {src.data(), 24, good, {W, H}, nullptr, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer,
       StatusNullPointer},
      {src.data(), 24, good, {W, H}, t3, K, 1, BorderReplicate, bv, 1, nullptr, StatusNullPointer, StatusNullPointer},
      {src.data(), 24, good, {0, H}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusBadSize, StatusBadSize},
      {src.data(), 24, nullRow, {W, H}, t3, K, 1, BorderReplicate, bv, 1, gb.data(), StatusNullPointer,
       StatusNullPointer},
      {src.data(), 24, good, {W, H}, t3, K, 1, BorderReplicate, nullptr, 1, gb.data(), StatusOk, StatusNullPointer},
      {src.data(), 24, good, {W, H}, t3, 0, 0, BorderReplicate, bv, 1, gb.data(), StatusBadSize, StatusBadSize},
      {src.data(), 24, good, {W, H}, t3, K, 3, BorderReplicate, bv, 1, gb.data(), StatusAnchorOutsideMask,
       StatusAnchorOutsideMask},
      {src.data(), 23, good, {W, H}, t3, K, -1, BorderReplicate, bv, 1, gb.data(), StatusAnchorOutsideMask,
       StatusAnchorOutsideMask},
      {src.data(), 7, good, {W, H}, t3, K, 1, 0x999, bv, 0, gb.data(), StatusBadStep, StatusBadStep},
      {src.data(), 25, good, {W, H}, t3, K, 1, 0x999, bv, 0, gb.data(), StatusStepNotElementMultiple,
       StatusStepNotElementMultiple},
      {src.data(), 24, good, {W, H}, t3, K, 1, 0x999, bv, 0, gb.data(), StatusBadArgument, StatusBadBorderType},
      {src.data(), 24, good, {W, H}, t3, K, 1, BorderWrap, bv, 1, gb.data(), StatusBadBorderType,
       StatusBadBorderType},
      {src.data(), 24, good, {W, H}, t3, K, 1, 0x1F1, bv, 1, gb.data(), StatusBadBorderType, StatusBadBorderType},
      {src.data(), 24, good, {W, H}, t3, K, 1, BorderMirror, bv, 0, gb.data(), StatusBadArgument, StatusBadArgument},
  };
  for (const Case& c : cases) {
    const StatusCode want3 = c.c3;
    // A null border value is an error for three channels only. The one-channel call would succeed
    // and write output, so it is skipped.
    if (c.c1 != StatusOk) {
      // The one-channel row is W elements; its step test uses 2 W bytes.
      const int step1 = c.step == 24 ? 8 : c.step == 7 ? 7 : c.step;
      EXPECT_EQ(ovkiFilterRowBorderPipeline_16s_C1R(c.s, step1, c.rows, c.roi, c.taps, c.k, c.a,
                                                    BorderType(c.border), 0, c.div, c.b),
                c.c1)
          << &c - cases;
      EXPECT_TRUE(out.unchanged());
      EXPECT_TRUE(gb.unchanged());
    }
    EXPECT_EQ(ovkiFilterRowBorderPipeline_16s_C3R(c.s, c.step, c.rows, c.roi, c.taps, c.k, c.a, BorderType(c.border),
                                                  c.bv, c.div, c.b),
              want3)
        << &c - cases;
    // Every entry is an error for three channels, so the output and work buffers must be untouched
    // after each call.
    EXPECT_TRUE(out.unchanged());
    EXPECT_TRUE(gb.unchanged());
  }
}

}  // namespace
