// Gray conversions: 8u bit-exact over the whole RGB cube in the block region
// and in the tail region, every type against a plain reference of its
// evaluation order at widths 1 to 130, null weights, rounding modes, alpha
// of the gray-to-color expansions, argument errors.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "ovkcc.h"
#include "ovkcore.h"

namespace {

using ovktest::Guarded;

// ---- references -------------------------------------------------------------

int q15(const float* w, int c) {
  // The default weights in units of 1/32768, each rounded on its own (0.299 * 32768 = 9797.6
  // becomes 9798). They add up to 32769, one more than 2^15, yet white still comes out as 255 in
  // both forms below.
  static const int kFixed[3] = {9798, 19235, 3736};
  // Adding 0.5 and truncating rounds a non-negative weight to the nearest step: 0.6 gives 19660.8
  // + 0.5, hence 19661.
  return w ? static_cast<int>(std::trunc(std::fma(w[c], 32768.0f, 0.5f))) : kFixed[c];
}
// Truncates each product to a multiple of 1/128 gray level before summing, so up to three
// fractions are lost ahead of the rounding term 64. For (0, 3, 217) the terms are 0, 225 and 3166;
// with 64 that is 3455, and 3455 / 128 gives 26. The mask reads a weight as unsigned 16 bits,
// which lets weights from 1.0 up to just under 2.0 through.
std::uint8_t gray8Block(const std::uint8_t* p, const float* w) {
  long t = 64;
  for (int c = 0; c < 3; ++c) t += (long(p[c]) * (q15(w, c) & 0xFFFF)) / 256;
  // The sum is held to 16 bits before the shift down, and the result to 8 bits after it: 65535 /
  // 128 is 511, which then becomes 255.
  if (t > 65535) t = 65535;
  t /= 128;
  return static_cast<std::uint8_t>(t > 255 ? 255 : t);
}
// Sums the full products and rounds once, so it can differ by a level from the block form. (0, 3,
// 217) gives 57705 + 810712 + 16384 = 884801, and dividing by 32768 yields 27 where the block form
// yields 26.
std::uint8_t gray8Tail(const std::uint8_t* p, const float* w) {
  const long t = (long(p[0]) * q15(w, 0) + long(p[1]) * q15(w, 1) + long(p[2]) * q15(w, 2) + 16384) / 32768;
  return static_cast<std::uint8_t>(t > 255 ? 255 : t);
}
const float kW[3] = {0.299f, 0.587f, 0.114f};
// A null pointer selects the default weights, matching what q15 does for the fixed-point forms.
float wt(const float* w, int c) { return w ? w[c] : kW[c]; }

// Steps are in bytes, so the row offset is applied to a byte pointer. T has to be non-const,
// because the reinterpret_cast may not drop const.
template <class T>
T* rowPtr(T* p, int step, int y) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(p) + static_cast<long>(step) * y);
}

// ---- 8u over the cube ---------------------------------------------------------

// n pixels of kCh bytes walking the RGB cube (pixel k is (k >> 16, k >> 8, k)
// in bytes), any fourth byte varied.
template <int kCh>
std::vector<std::uint8_t> cubePixels(std::size_t n) {
  std::vector<std::uint8_t> src(n * kCh);
  for (std::size_t k = 0; k < n; ++k) {
    // The casts keep the low eight bits, so pixels beyond 2^24 start again at (0, 0, 0); cube8u
    // relies on this when its last row runs past the cube.
    src[kCh * k] = static_cast<std::uint8_t>(k >> 16);
    src[kCh * k + 1] = static_cast<std::uint8_t>(k >> 8);
    src[kCh * k + 2] = static_cast<std::uint8_t>(k);
    // Alpha changes from pixel to pixel so that a conversion which let it into the sum would not
    // match the reference.
    if (kCh == 4) src[kCh * k + 3] = static_cast<std::uint8_t>(k * 13);
  }
  return src;
}

template <int kCh>
void cube8u(StatusCode (*fn)(const std::uint8_t*, int, std::uint8_t*, int, ImageSize)) {
  // 4096 is a multiple of 16, so all its columns belong to the block region; 15 is below 16, so
  // all its columns belong to the tail. Between them both forms see the whole cube.
  for (int w : {4096, 15}) {
    // Rounded up so that the last pixels are not cut off: 15 columns need 1118482 rows, which is
    // 14 pixels more than the cube holds.
    const int h = (16777216 + w - 1) / w;
    std::vector<std::uint8_t> dst(static_cast<std::size_t>(w) * h);
    const std::vector<std::uint8_t> src = cubePixels<kCh>(dst.size());
    ASSERT_EQ(fn(src.data(), w * kCh, dst.data(), w, {w, h}), StatusOk);
    // Mismatches are counted and reported once per width, as an assertion for each pixel could
    // print millions of lines.
    long bad = 0;
    for (std::size_t k = 0; k < dst.size(); ++k) {
      // Rows are packed without padding, so k % w is the column. The block region ends at the last
      // multiple of 16 within the width.
      const bool blk = static_cast<int>(k % w) < w / 16 * 16;
      const std::uint8_t want = blk ? gray8Block(&src[kCh * k], nullptr) : gray8Tail(&src[kCh * k], nullptr);
      bad += dst[k] != want;
    }
    EXPECT_EQ(bad, 0) << "width " << w;
  }
}

TEST(Gray, EightBitWholeCubeC3) { cube8u<3>(ovkiRGBToGray_8u_C3C1R); }
TEST(Gray, EightBitWholeCubeAC4) { cube8u<4>(ovkiRGBToGray_8u_AC4C1R); }

// ---- every type, widths 1 to 130 ---------------------------------------------

template <class T, class W, int kCh>
using GrayFn = StatusCode (*)(const T*, int, T*, int, ImageSize, const W*);

template <class T>
std::vector<T> samples(std::size_t n, std::uint64_t seed) {
  // Floating-point samples reach below 0 and above 1, where a conversion that clamped would differ
  // from the reference; integer types use their full range.
  if constexpr (std::is_floating_point_v<T>)
    return ovktest::uniform<T>(n, T(-0.25), T(1.25), seed);
  else
    return ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
}

// Reference of one pixel at column x of a row of width w.
template <class T, class W, int kCh>
T refPixel(const T* p, const W* w, int x, int width) {
  // The region depends on the column and the row width together: at width 37 columns 0 to 31 use
  // the block form and 32 to 36 the tail form.
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return x < width / 16 * 16 ? gray8Block(p, w) : gray8Tail(p, w);
  } else if constexpr (std::is_same_v<T, std::uint16_t>) {
    const float r = p[0], g = p[1], b = p[2];
    // The nesting sets which product is rounded first: green in three-channel blocks, red
    // elsewhere. The later products are fused, so changing the order can change the last bit of
    // the sum.
    const float s = (kCh == 3 && x < width / 16 * 16) ? std::fma(b, wt(w, 2), std::fma(r, wt(w, 0), g * wt(w, 1)))
                                                       : std::fma(b, wt(w, 2), std::fma(g, wt(w, 1), r * wt(w, 0)));
    const float v = std::nearbyint(s);
    return static_cast<T>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    // Signed samples are moved to 0 to 65535 before weighting and moved back after rounding. With
    // weights that do not sum to one the offset does not cancel: zeros weighted by 0.5 give 16384
    // - 32768 = -16384.
    const float r = p[0] + 32768.0f, g = p[1] + 32768.0f, b = p[2] + 32768.0f;
    // Past the last multiple of 4 columns the red and green products are each rounded and added
    // plainly, and only blue is fused.
    const float s = x < width / 4 * 4 ? std::fma(b, wt(w, 2), std::fma(g, wt(w, 1), r * wt(w, 0)))
                                      : std::fma(b, wt(w, 2), r * wt(w, 0) + g * wt(w, 1));
    // nearbyint follows the current rounding mode, so this reference moves with the caller's mode
    // as the conversion is expected to.
    const float v = std::nearbyint(s) - 32768.0f;
    return static_cast<T>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
  } else if constexpr (std::is_same_v<T, float>) {
    // In three-channel rows the odd columns of complete groups of four start from red, the others
    // from green. At width 6 that means columns 1 and 3, while 5 lies in the tail and starts from
    // green.
    const bool odd = kCh == 3 && x < width / 4 * 4 && (x & 1);
    return odd ? std::fma(p[2], wt(w, 2), std::fma(p[1], wt(w, 1), p[0] * wt(w, 0)))
               : std::fma(p[2], wt(w, 2), std::fma(p[0], wt(w, 0), p[1] * wt(w, 1)));
  } else {
    // The default weights are the float constants widened to double, so red uses double(0.299f)
    // and not 0.299; the byte compare in everyWidth would show the difference.
    const double wr = w ? w[0] : double(kW[0]), wg = w ? w[1] : double(kW[1]), wb = w ? w[2] : double(kW[2]);
    const double g = p[1] * wg;
    // Both orders start from the rounded green product. Odd columns of complete pairs add blue
    // before red, the rest red before blue.
    return (x < width / 2 * 2 && (x & 1)) ? std::fma(p[0], wr, std::fma(p[2], wb, g))
                                          : std::fma(p[2], wb, std::fma(p[0], wr, g));
  }
}

// Runs one conversion at widths 1 to 130 and compares each pixel and pad element with the
// reference. kCh does not survive in the function type that GrayFn names, so it cannot be deduced
// and callers spell out the template arguments.
template <class T, class W, int kCh>
void everyWidth(GrayFn<T, W, kCh> fn, const W* weights) {
  for (int w = 1; w <= 130; ++w) {
    const int h = 3, pad = 3;
    // Steps are in bytes and include three spare elements per row. For float with three channels
    // and width 5 the source step is (15 + 3) * 4 = 72 and the destination step (5 + 3) * 4 = 32.
    const int sstep = static_cast<int>((w * kCh + pad) * sizeof(T)), dstep = static_cast<int>((w + pad) * sizeof(T));
    Guarded<T> src(static_cast<std::size_t>(w * kCh + pad) * h), dst(static_cast<std::size_t>(w + pad) * h);
    src.assign(samples<T>(src.size(), 70 + w));
    dst.assign(samples<T>(dst.size(), 90 + w));
    // Kept so that the pad elements at x >= w can be checked against what they held before the
    // call.
    const std::vector<T> before = dst.vec();
    ASSERT_EQ(fn(src.data(), sstep, dst.data(), dstep, {w, h}, weights), StatusOk);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w + pad; ++x) {
        const T got = rowPtr(dst.data(), dstep, y)[x];
        const T want = x < w ? refPixel<T, W, kCh>(rowPtr(src.data(), sstep, y) + kCh * x, weights, x, w)
                             : before[static_cast<std::size_t>(y) * (w + pad) + x];
        // Compares bytes instead of values, so that for the floating-point types a zero of the
        // wrong sign also counts as a mismatch.
        ASSERT_EQ(std::memcmp(&got, &want, sizeof(T)), 0) << "w " << w << " y " << y << " x " << x;
      }
  }
}

// Both sets differ from the defaults, so a conversion that ignored the caller's weights would
// fail.
const float kCaller[3] = {0.25f, 0.6f, 0.15f};
const double kCaller64[3] = {0.2126, 0.7152, 0.0722};

TEST(Gray, EveryTypeEveryWidth) {
  // The cast gives the braced list one element type; a bare nullptr next to an array would leave
  // the loop's type undeducible.
  for (const float* w : {static_cast<const float*>(nullptr), kCaller}) {
    everyWidth<std::uint8_t, float, 3>(ovkiColorToGray_8u_C3C1R, w);
    everyWidth<std::uint8_t, float, 4>(ovkiColorToGray_8u_AC4C1R, w);
    everyWidth<std::uint16_t, float, 3>(ovkiColorToGray_16u_C3C1R, w);
    everyWidth<std::uint16_t, float, 4>(ovkiColorToGray_16u_AC4C1R, w);
    everyWidth<std::int16_t, float, 3>(ovkiColorToGray_16s_C3C1R, w);
    everyWidth<std::int16_t, float, 4>(ovkiColorToGray_16s_AC4C1R, w);
    everyWidth<float, float, 3>(ovkiColorToGray_32f_C3C1R, w);
    everyWidth<float, float, 4>(ovkiColorToGray_32f_AC4C1R, w);
  }
  for (const double* w : {static_cast<const double*>(nullptr), kCaller64}) {
    everyWidth<double, double, 3>(ovkiColorToGray_64f_C3C1R, w);
    everyWidth<double, double, 4>(ovkiColorToGray_64f_AC4C1R, w);
  }
}

// Caller weights around the point where the block terms of a white pixel sum
// to 2^15 (32767 and 32768: four-byte rows take another form below it) and
// where they saturate 16 bits, over the cube in blocks and at every width.
TEST(Gray, EightBitWeightsAroundSignedRange) {
  // The first two sets straddle the limit on white. Red gives 255 * 32768 / 256 = 32640; a green
  // weight of 128 adds 127 for 32767, and 129 adds 128 for 32768. At 1.9 each term is 62015, so
  // the sum passes 65535 and is held there.
  const float kSets[][3] = {{1.0f, 0.00390625f, 0.0f}, {1.0f, 129.0f / 32768, 0.0f}, {0.5f, 0.5f, 0.0f},
                            {0.4f, 0.4f, 0.21f}, {1.9f, 1.9f, 1.9f}, {0.0f, 0.0f, 1.0f}};
  // With 4096 columns no pixel falls in the tail, so gray8Block alone is the reference; the
  // everyWidth calls below add the tail columns and the three-channel form.
  const int w = 4096, h = 4096;
  std::vector<std::uint8_t> dst(static_cast<std::size_t>(w) * h);
  const std::vector<std::uint8_t> src = cubePixels<4>(dst.size());
  for (const auto& wts : kSets) {
    ASSERT_EQ(ovkiColorToGray_8u_AC4C1R(src.data(), w * 4, dst.data(), w, {w, h}, wts), StatusOk);
    long bad = 0;
    for (std::size_t k = 0; k < dst.size(); ++k) bad += dst[k] != gray8Block(&src[4 * k], wts);
    EXPECT_EQ(bad, 0) << "weights " << wts[0] << " " << wts[1] << " " << wts[2];
    everyWidth<std::uint8_t, float, 4>(ovkiColorToGray_8u_AC4C1R, wts);
    everyWidth<std::uint8_t, float, 3>(ovkiColorToGray_8u_C3C1R, wts);
  }
}

// Images past half the largest cache write their rows by streaming stores
// from each row's 64-byte boundary: rows starting at every float offset of a
// line (odd pads), a destination off by one float and one off by two bytes
// (ordinary stores), against the reference and with the pads untouched.
template <int kCh>
void streamedRows(GrayFn<float, float, kCh> fn, const float* weights) {
  const int w = 1027, h = 260, pad = 3;
  // The destination step is 1030 * 4 = 4120 bytes, 24 more than a multiple of 64, so row starts
  // visit eight offsets that lie 8 bytes apart. Shift 4 supplies the eight in between, and shift 2
  // leaves the rows off float alignment.
  for (const int shift : {0, 4, 2}) {
    const int sstep = (w * kCh + pad) * 4, dstep = (w + pad) * 4;
    std::vector<float> src = samples<float>(static_cast<std::size_t>(w * kCh + pad) * h, 11);
    // The 64 extra bytes make room for the shift and leave marked bytes after the last row, so a
    // store beyond the image is noticed.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(dstep) * h + 64, 0x5A);
    const std::vector<std::uint8_t> before = buf;
    float* dst = reinterpret_cast<float*>(buf.data() + shift);
    ASSERT_EQ(fn(src.data(), sstep, dst, dstep, {w, h}, weights), StatusOk);
    for (std::size_t k = 0; k < buf.size(); ++k) {
      // off is negative for bytes ahead of the shifted image and y reaches h for bytes after it;
      // both end up in the branch that expects no change.
      const long off = static_cast<long>(k) - shift, y = off / dstep, x = (off % dstep) / 4;
      if (off >= 0 && y < h && x < w) {
        // A pixel is compared as a whole at its first byte, so its other three bytes are skipped.
        if (off % 4 != 0) continue;
        float got;
        std::memcpy(&got, &buf[k], 4);
        const float want = refPixel<float, float, kCh>(rowPtr(src.data(), sstep, static_cast<int>(y)) + kCh * x, weights,
                                                       static_cast<int>(x), w);
        ASSERT_EQ(std::memcmp(&got, &want, 4), 0) << "shift " << shift << " y " << y << " x " << x;
      } else {
        ASSERT_EQ(buf[k], before[k]) << "shift " << shift << " byte " << k;
      }
    }
  }
}

TEST(Gray, StreamedRows32f) {
  // Half of 1 << 20 is 524288 bytes, and the destination of 260 rows of 4120 bytes is 1071200,
  // well past it. Without the override the outcome would depend on the machine's own cache size.
  ovkCoreOverrideCacheSize(1, 1 << 20, StatusOk);
  for (const float* w : {static_cast<const float*>(nullptr), kCaller}) {
    streamedRows<3>(ovkiColorToGray_32f_C3C1R, w);
    streamedRows<4>(ovkiColorToGray_32f_AC4C1R, w);
  }
  // This is reached even after a failed assertion in streamedRows, since ASSERT returns only from
  // that helper; later tests do not inherit the 1 << 20 setting.
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
}

// RGBToGray is ColorToGray with null weights, bit for bit.
template <class T, int kCh>
void sameAsNull(StatusCode (*fixed)(const T*, int, T*, int, ImageSize),
                StatusCode (*weighted)(const T*, int, T*, int, ImageSize, const float*)) {
  // Width 37 leaves a tail after groups of 16 and of 4, so both regions of the reference forms are
  // compared.
  const int w = 37, h = 4;
  const auto src = samples<T>(static_cast<std::size_t>(w) * kCh * h, 5);
  std::vector<T> a(static_cast<std::size_t>(w) * h), b(a.size());
  ASSERT_EQ(fixed(src.data(), w * kCh * sizeof(T), a.data(), w * sizeof(T), {w, h}), StatusOk);
  ASSERT_EQ(weighted(src.data(), w * kCh * sizeof(T), b.data(), w * sizeof(T), {w, h}, nullptr), StatusOk);
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(T)), 0);
}

TEST(Gray, FixedWeightsEqualNullWeights) {
  sameAsNull<std::uint8_t, 3>(ovkiRGBToGray_8u_C3C1R, ovkiColorToGray_8u_C3C1R);
  sameAsNull<std::uint8_t, 4>(ovkiRGBToGray_8u_AC4C1R, ovkiColorToGray_8u_AC4C1R);
  sameAsNull<std::uint16_t, 3>(ovkiRGBToGray_16u_C3C1R, ovkiColorToGray_16u_C3C1R);
  sameAsNull<std::uint16_t, 4>(ovkiRGBToGray_16u_AC4C1R, ovkiColorToGray_16u_AC4C1R);
  sameAsNull<std::int16_t, 3>(ovkiRGBToGray_16s_C3C1R, ovkiColorToGray_16s_C3C1R);
  sameAsNull<std::int16_t, 4>(ovkiRGBToGray_16s_AC4C1R, ovkiColorToGray_16s_AC4C1R);
  sameAsNull<float, 3>(ovkiRGBToGray_32f_C3C1R, ovkiColorToGray_32f_C3C1R);
  sameAsNull<float, 4>(ovkiRGBToGray_32f_AC4C1R, ovkiColorToGray_32f_AC4C1R);
}

TEST(Gray, WorkedValues) {
  // (0, 3, 217): 26 in the block region, 27 in the tail region.
  std::uint8_t src[16 * 3], dst[16];
  for (int i = 0; i < 16; ++i) src[3 * i] = 0, src[3 * i + 1] = 3, src[3 * i + 2] = 217;
  ASSERT_EQ(ovkiRGBToGray_8u_C3C1R(src, 48, dst, 16, {16, 1}), StatusOk);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(dst[i], 26);
  // The same pixels at width 15 hold no complete group of 16, so they all take the tail form.
  ASSERT_EQ(ovkiRGBToGray_8u_C3C1R(src, 48, dst, 16, {15, 1}), StatusOk);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(dst[i], 27);
  // Weights (1, 1, 1) on white, (1, 0, 0) reproduces red.
  const float ones[3] = {1, 1, 1}, red[3] = {1, 0, 0};
  std::memset(src, 255, sizeof src);
  ASSERT_EQ(ovkiColorToGray_8u_C3C1R(src, 48, dst, 16, {16, 1}, ones), StatusOk);
  EXPECT_EQ(dst[0], 255);
  // Only red is rewritten; green and blue stay at 255 and must vanish under their zero weights. A
  // red weight of 32768 makes the block term exactly 128 times the sample, so i * 17 returns
  // unchanged.
  for (int i = 0; i < 16; ++i) src[3 * i] = static_cast<std::uint8_t>(i * 17);
  ASSERT_EQ(ovkiColorToGray_8u_C3C1R(src, 48, dst, 16, {16, 1}, red), StatusOk);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(dst[i], i * 17);
  // 16s extremes, and weights that do not sum to one.
  std::int16_t s16[3] = {-32768, -32768, -32768}, d16 = 0;
  ASSERT_EQ(ovkiRGBToGray_16s_C3C1R(s16, 6, &d16, 2, {1, 1}), StatusOk);
  EXPECT_EQ(d16, -32768);
  s16[0] = s16[1] = s16[2] = 32767;
  ASSERT_EQ(ovkiRGBToGray_16s_C3C1R(s16, 6, &d16, 2, {1, 1}), StatusOk);
  EXPECT_EQ(d16, 32767);
  const float half[3] = {0.5f, 0, 0};
  s16[0] = s16[1] = s16[2] = 0;
  ASSERT_EQ(ovkiColorToGray_16s_C3C1R(s16, 6, &d16, 2, {1, 1}, half), StatusOk);
  EXPECT_EQ(d16, -16384);
  // 16u: (1, 1, 1) on white, negative sums clamp to 0.
  std::uint16_t s16u[3] = {65535, 65535, 65535}, d16u = 1;
  // The sum is 196605 here and -65535 with the negative weight, so the two calls reach the upper
  // and the lower clamp.
  ASSERT_EQ(ovkiColorToGray_16u_C3C1R(s16u, 6, &d16u, 2, {1, 1}, ones), StatusOk);
  EXPECT_EQ(d16u, 65535);
  const float neg[3] = {-1, 0, 0};
  ASSERT_EQ(ovkiColorToGray_16u_C3C1R(s16u, 6, &d16u, 2, {1, 1}, neg), StatusOk);
  EXPECT_EQ(d16u, 0);
}

// An odd 16s step of 2k + 1 bytes is used as 2k.
TEST(Gray, OddSixteenBitStepRoundsDown) {
  std::vector<std::int16_t> src(3 * 4 * 3, 0), dst(8, 1);
  // Rows of one pixel, 12 bytes apart (step 13 rounds to 12).
  for (int y = 0; y < 3; ++y) src[6 * y] = src[6 * y + 1] = src[6 * y + 2] = static_cast<std::int16_t>(100 * (y + 1));
  // The destination step 5 is likewise used as 4 bytes, two elements, which is why the results
  // stand at indices 0, 2 and 4.
  ASSERT_EQ(ovkiRGBToGray_16s_C3C1R(src.data(), 13, dst.data(), 5, {1, 3}), StatusOk);
  EXPECT_EQ(dst[0], 100);
  EXPECT_EQ(dst[2], 200);
  EXPECT_EQ(dst[4], 300);
}

// 16u and 16s round in the caller's mode, and the mode is left as found.
TEST(Gray, CallerRoundingModeIsUsedAndKept) {
  ovktest::FpEnvGuard env;
  const std::uint16_t px[3] = {1, 1, 0};  // 0.886: nearest 1, down 0
  const float w[3] = {0.5f, 0.386f, 0};
  std::uint16_t d = 7;
  for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    // Read after the mode is set and compared as a whole register, so even the sticky exception
    // flags must be as they were before the call.
    const std::uint32_t before = ovktest::getMxcsr();
    ASSERT_EQ(ovkiColorToGray_16u_C3C1R(px, 6, &d, 2, {1, 1}, w), StatusOk);
    EXPECT_EQ(ovktest::getMxcsr(), before);
    EXPECT_EQ(d, (mode == FE_TONEAREST || mode == FE_UPWARD) ? 1 : 0) << mode;
  }
}

TEST(Gray, GrayToColorEveryWidth) {
  for (int w : {1, 3, 4, 5, 17}) {
    std::vector<std::uint8_t> s8(w);
    std::vector<std::uint16_t> s16(w);
    std::vector<float> s32(w);
    for (int i = 0; i < w; ++i) s8[i] = static_cast<std::uint8_t>(i * 9), s16[i] = static_cast<std::uint16_t>(i * 999), s32[i] = i * 0.1f;
    // One element beyond the widest output keeps its fill value, so a store past the end of the
    // row can be seen.
    std::vector<std::uint8_t> d8(4 * w + 1, 0xEE);
    std::vector<std::uint16_t> d16(4 * w + 1, 0xEEEE);
    std::vector<float> d32(4 * w + 1, -9);
    ASSERT_EQ(ovkiGrayToRGB_8u_C1C3R(s8.data(), w, d8.data(), 3 * w, {w, 1}), StatusOk);
    for (int i = 0; i < 3 * w; ++i) EXPECT_EQ(d8[i], s8[i / 3]);
    // This check has to come before the four-channel call, which writes index 3 * w as its own
    // output.
    EXPECT_EQ(d8[3 * w], 0xEE);
    // The last argument is the value for the fourth channel, which must not be taken from the gray
    // sample.
    ASSERT_EQ(ovkiGrayToRGB_8u_C1C4R(s8.data(), w, d8.data(), 4 * w, {w, 1}, 255), StatusOk);
    for (int i = 0; i < 4 * w; ++i) EXPECT_EQ(d8[i], i % 4 == 3 ? 255 : s8[i / 4]);
    ASSERT_EQ(ovkiGrayToRGB_16u_C1C3R(s16.data(), 2 * w, d16.data(), 6 * w, {w, 1}), StatusOk);
    for (int i = 0; i < 3 * w; ++i) EXPECT_EQ(d16[i], s16[i / 3]);
    ASSERT_EQ(ovkiGrayToRGB_16u_C1C4R(s16.data(), 2 * w, d16.data(), 8 * w, {w, 1}, 65535), StatusOk);
    for (int i = 0; i < 4 * w; ++i) EXPECT_EQ(d16[i], i % 4 == 3 ? 65535 : s16[i / 4]);
    EXPECT_EQ(d16[4 * w], 0xEEEE);
    ASSERT_EQ(ovkiGrayToRGB_32f_C1C3R(s32.data(), 4 * w, d32.data(), 12 * w, {w, 1}), StatusOk);
    for (int i = 0; i < 3 * w; ++i) EXPECT_EQ(d32[i], s32[i / 3]);
    ASSERT_EQ(ovkiGrayToRGB_32f_C1C4R(s32.data(), 4 * w, d32.data(), 16 * w, {w, 1}, 1.0f), StatusOk);
    for (int i = 0; i < 4 * w; ++i) EXPECT_EQ(d32[i], i % 4 == 3 ? 1.0f : s32[i / 4]);
    EXPECT_EQ(d32[4 * w], -9);
  }
}

TEST(Gray, ArgumentErrorsWriteNothing) {
  Guarded<std::uint8_t> src(64), dst(64);
  src.fill(1);
  dst.fill(2);
  // One snapshot serves all the calls below: any of them that wrote before rejecting its arguments
  // would show in the final check.
  dst.snapshot();
  auto* s = src.data();
  auto* d = dst.data();
  for (ImageSize z : {ImageSize{0, 1}, ImageSize{1, 0}, ImageSize{-3, 1}}) {
    EXPECT_EQ(ovkiRGBToGray_8u_C3C1R(s, 48, d, 16, z), StatusBadSize);
    EXPECT_EQ(ovkiColorToGray_64f_AC4C1R(reinterpret_cast<const double*>(s), 8, reinterpret_cast<double*>(d), 8, z, nullptr), StatusBadSize);
    EXPECT_EQ(ovkiGrayToRGB_8u_C1C4R(s, 4, d, 16, z, 1), StatusBadSize);
    // The size is bad as well, so this fixes the order: a null pointer is reported ahead of the
    // size. The 32f call further down does the same with a null destination.
    EXPECT_EQ(ovkiRGBToGray_16s_AC4C1R(nullptr, 8, reinterpret_cast<std::int16_t*>(d), 8, z), StatusNullPointer);
  }
  EXPECT_EQ(ovkiRGBToGray_8u_C3C1R(nullptr, 48, d, 16, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiColorToGray_8u_C3C1R(s, 48, nullptr, 16, {1, 1}, kCaller), StatusNullPointer);
  EXPECT_EQ(ovkiColorToGray_32f_C3C1R(reinterpret_cast<const float*>(s), 12, nullptr, 4, {0, 0}, kCaller), StatusNullPointer);
  EXPECT_EQ(ovkiGrayToRGB_32f_C1C3R(nullptr, 4, reinterpret_cast<float*>(d), 12, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiGrayToRGB_16u_C1C3R(reinterpret_cast<const std::uint16_t*>(s), 2, nullptr, 6, {1, 1}), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
