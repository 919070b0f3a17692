// Separable filter with a spec: every type and layout bit for bit against a
// plain reference of the summation orders (chain and blocked tap sums in
// the row stage, the fused column sum), and against OpenCV's sepFilter2D
// with the same taps within its rounding (32f to 1e-5 of the sum of
// |tap x pixel|, integers within 1, counted); borders of every kind, small
// heights and one-pixel widths, regions inside larger images, the control
// register and rounding modes, exact guarded sizes, errors in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "image/window_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Plane;

// Compares the separable filter with a model that repeats its floating-point operations in the
// same order, and with OpenCV within a tolerance. Tests make taps, build turns them into an
// initialised spec and a work buffer of the queried sizes, and run picks the entry point for the
// types and channels. On the model side, reference filters rows, asking rowPos which pixel a tap
// reads and formOf in which order to add the products, then combines the rows down each column. A
// change to the library's block sizes or summation order has to be repeated in formOf and
// reference.
template <class S, class D, int C>
StatusCode run(const S* s, int64_t ss, D* d, int64_t ds, ImageSizeL r, int b, const S* v, const SeparableFilterSpec* sp,
               uint8_t* buf) {
// One-channel entry points take the border value itself, so run reads v[0] and v must point at a
// value even for borders that do not use it. A new type pair or channel count needs its own line
// below, since nothing is returned for a combination without one.
#define OVK_CASE(st, dt, ch, fn, val) \
  if constexpr (std::is_same_v<S, st> && std::is_same_v<D, dt> && C == ch) return fn(s, ss, d, ds, r, b, val, sp, buf);
  OVK_CASE(uint8_t, uint8_t, 1, ovkiFilterSeparable_8u_C1R_L, v[0])
  OVK_CASE(uint8_t, uint8_t, 3, ovkiFilterSeparable_8u_C3R_L, v)
  OVK_CASE(uint8_t, uint8_t, 4, ovkiFilterSeparable_8u_C4R_L, v)
  OVK_CASE(uint8_t, int16_t, 1, ovkiFilterSeparable_8u16s_C1R_L, v[0])
  OVK_CASE(uint8_t, int16_t, 3, ovkiFilterSeparable_8u16s_C3R_L, v)
  OVK_CASE(uint8_t, int16_t, 4, ovkiFilterSeparable_8u16s_C4R_L, v)
  OVK_CASE(int16_t, int16_t, 1, ovkiFilterSeparable_16s_C1R_L, v[0])
  OVK_CASE(int16_t, int16_t, 3, ovkiFilterSeparable_16s_C3R_L, v)
  OVK_CASE(int16_t, int16_t, 4, ovkiFilterSeparable_16s_C4R_L, v)
  OVK_CASE(uint16_t, uint16_t, 1, ovkiFilterSeparable_16u_C1R_L, v[0])
  OVK_CASE(uint16_t, uint16_t, 3, ovkiFilterSeparable_16u_C3R_L, v)
  OVK_CASE(uint16_t, uint16_t, 4, ovkiFilterSeparable_16u_C4R_L, v)
  OVK_CASE(float, float, 1, ovkiFilterSeparable_32f_C1R_L, v[0])
  OVK_CASE(float, float, 3, ovkiFilterSeparable_32f_C3R_L, v)
  OVK_CASE(float, float, 4, ovkiFilterSeparable_32f_C4R_L, v)
#undef OVK_CASE
}

// True for 8u and 16s sources, which take 16-bit taps with a divisor; 16u and 32f sources take
// float taps. Only S decides, D does not matter.
template <class S, class D>
constexpr bool kIntTaps = !std::is_same_v<S, float> && !std::is_same_v<S, uint16_t>;

// Taps of a kernel: 16-bit taps with their divisor, or floats.
struct Kernel {
  // Only one of the two pairs is filled, the 16-bit or the float one. The other stays empty, which
  // is why kw() and kh() can take the larger of the two sizes.
  std::vector<int16_t> row16, col16;
  std::vector<float> row32, col32;
  int divisor = 1;
  int kw() const { return int(std::max(row16.size(), row32.size())); }
  int kh() const { return int(std::max(col16.size(), col32.size())); }
};

Kernel makeKernel(bool intTaps, int kw, int kh, uint64_t seed) {
  Kernel k;
  const std::vector<double> a = ovktest::uniform<double>(size_t(kw + kh), -1, 1, seed);
  if (intTaps) {
    int sum = 0;
    for (int i = 0; i < kw; ++i) k.row16.push_back(int16_t(std::lround(a[i] * 40) + 20)), sum += k.row16.back();
    for (int i = 0; i < kh; ++i) k.col16.push_back(int16_t(std::lround(a[kw + i] * 40) + 20));
    // The divisor is the size of the row tap sum, which keeps the row stage near the range of the
    // samples. It is at least 1 because Init refuses zero, and every third seed makes it negative
    // to cover that sign.
    k.divisor = (seed % 3 == 0) ? -std::max(1, std::abs(sum)) : std::max(1, std::abs(sum));
  } else {
    for (int i = 0; i < kw; ++i) k.row32.push_back(float(a[i] + 0.3));
    for (int i = 0; i < kh; ++i) k.col32.push_back(float(a[kw + i] * 0.5 + 0.2));
  }
  return k;
}

// Owns the spec and the work buffer, so it must outlive every call that uses sp(). The spec
// records addresses inside itself (SizesAndSpec checks them), so it is initialised in the place
// where it is used.
struct Built {
  ovktest::GuardedBytes spec, buf;
  const SeparableFilterSpec* sp() const { return reinterpret_cast<const SeparableFilterSpec*>(spec.data()); }
};

// Queries both sizes, allocates exactly that many guarded bytes and initialises the spec. The
// buffer fits rows of up to the given width, so a test may use it for a narrower region as well.
template <class S, class D, int C>
std::unique_ptr<Built> build(const Kernel& k, int64_t width) {
  constexpr bool it = kIntTaps<S, D>;
  const ImageSize ks{k.kw(), k.kh()};
  int ss = 0;
  int64_t bs = 0;
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize_L(ks, it ? Type16s : Type32f, C, &ss), StatusOk);
  constexpr int dt = std::is_same_v<S, uint8_t> ? Type8u : std::is_same_v<S, int16_t> ? Type16s
                     : std::is_same_v<S, uint16_t> ? Type16u : Type32f;
  // The size is asked for one row, although the runs have more. The callers' canary checks then
  // confirm that the buffer need not grow with the image height.
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize_L({width, 1}, ks, dt, it ? Type16s : Type32f, C, &bs), StatusOk);
  std::unique_ptr<Built> b(new Built{ovktest::GuardedBytes(size_t(ss)), ovktest::GuardedBytes(size_t(bs))});
  auto* sp = reinterpret_cast<SeparableFilterSpec*>(b->spec.data());
  if (it)
    EXPECT_EQ(ovkiFilterSeparableInit_16s_L(k.row16.data(), k.col16.data(), ks, k.divisor, 0, dt, C, sp), StatusOk);
  else
    EXPECT_EQ(ovkiFilterSeparableInit_32f_L(k.row32.data(), k.col32.data(), ks, dt, C, sp), StatusOk);
  return b;
}

// ------------------------------------------------------------ plain reference

// Column of bordered position x along a row of n pixels (kConst: the
// constant).
constexpr int64_t kConst = INT64_MIN;
// Here n is the row width, and a and b are the numbers of taps left and right of the anchor. The
// result may lie outside 0 ... n - 1 when that side is in memory, and the caller then reads the
// real neighbour pixel.
int64_t rowPos(int64_t x, int64_t n, int border, int64_t a, int64_t b) {
  const int kind = border & 0xF;
  const bool left = border & BorderInMemLeft, right = border & BorderInMemRight;
  if (x >= 0 && x < n) return x;
  // An in-memory side wins over the border kind, so with BorderConstant | BorderInMemLeft only
  // positions right of the row give the constant.
  if ((x < 0 && left) || (x >= n && right)) return x;
  if (kind == BorderConstant) return kConst;
  // A single pixel has nothing to mirror, so it is repeated. This also keeps the period 2 * n - 2
  // from being zero further down.
  if (kind == BorderReplicate || (n == 1 && !left && !right)) return x < 0 ? 0 : n - 1;
  // One reflection about the edge pixel, which is not repeated: with n = 5, x = -2 gives 2 and x =
  // 6 gives 10 - 2 - 6 = 2.
  const int64_t once = x < 0 ? -x : 2 * n - 2 - x;
  if (once >= 0 && once < n) return once;
  // In a narrow row one reflection can pass the opposite edge. If that side is in memory and the
  // position is within the kernel's reach, the pixel there is used: with n = 3, x = 5 gives -1,
  // which is kept when the left side is in memory and a >= 1.
  if ((once >= n && right && once < n + b) || (once < 0 && left && once >= -a)) return once;
  if (n == 1) return 0;
  const int64_t per = 2 * n - 2;
  // Otherwise the position is folded by the period. Adding per before the second remainder makes
  // negative positions work: n = 3 and x = -5 give per = 4, p = 3 and column 1.
  int64_t p = ((x % per) + per) % per;
  return p < n ? p : per - p;
}

// The summation form of output pixel x of a row of W pixels under kw row
// taps: 'U' the chain below 8 taps, else the blocked sum; 'Z' the same with
// the chain from +0; 'C' the chain; 'Q' the chain from +0; 'S' scaled taps;
// 'P' exact pair sums of products (one-channel 16s).
template <class S, int C>
char formOf(int W, int kw, int x) {
  const int a = (kw - 1) / 2, b = kw - 1 - a;
  // inner means that all taps of pixel x fall inside the row, so a row narrower than the kernel
  // has no inner pixel. general marks the tap counts without special three- or five-tap forms.
  const bool wide = W >= kw, inner = wide && x >= a && x < W - b, general = kw != 3 && kw != 5;
  if (std::is_same_v<S, uint8_t>) {
    if (C == 1 || !inner) return 'U';
    // n counts the inner pixels done in vector blocks, first of 16 and then of 8. For W = 43,
    // three taps and three channels it reaches 32 and then 40, since 32 + 8 + 2 = 42 < 43, so x =
    // 1 ... 40 use scaled taps and x = 41 does not.
    int n = 0;
    while (n + 16 + kw - 1 < W) n += 16;
    // Four channels with three taps have no step of 8: with W = 43 the scaled form ends after x =
    // 32.
    if (!(C == 4 && kw == 3))
      while (n + 8 + kw - 1 < W) n += 8;
    return x < a + n ? 'S' : 'U';
  }
  if (std::is_same_v<S, int16_t>) {
    if (C == 3 && inner) {
      // The same counting with blocks of 8 pixels, and for three taps one more block of 4 if it
      // fits: W = 30 gives 24, as 24 + 4 + 2 is not below 30, while W = 31 gives 28.
      int n = 0;
      while (n + 8 + kw - 1 < W) n += 8;
      if (kw == 3 && n + 4 + 2 < W) n += 4;
      return x < a + n ? 'S' : 'U';
    }
    if (C == 4) {
      // Of the a left edge pixels, whole groups of four are chained. Four edge pixels need at
      // least nine taps, and from eight taps on 'U' means the blocked sum, so the two forms really
      // differ here.
      const int nL = std::min(W, a);
      return nL >= 4 && x < nL / 4 * 4 ? 'C' : 'U';
    }
    if (C == 1 && inner) {
      // Exact pair sums need 17 pixels with three taps; from five taps on they cover whole blocks
      // of 16 inner pixels. With W = 29 and five taps that is 25 / 16 * 16 = 16 pixels, x = 2 ...
      // 17, and the rest fall through to 'U'.
      if (kw == 3) return W >= 17 ? 'P' : 'U';
      if (kw >= 5) return x < a + (W - kw + 1) / 16 * 16 ? 'P' : 'U';
    }
    return 'U';
  }
  if (C == 4) return 'Z';
  if (std::is_same_v<S, uint16_t> && kw == 3) {
    // One channel: ends 'R'; blocks of eight from width 11 on 'T'; of the
    // rest whole fours chained, the others 'R'. Three channels: ends with
    // channel 0 'T'; blocks of eight (and of four when more than four
    // remain) chained; the rest in pairs, the first of each with channel 0
    // 'T'.
    const int M = W >= 11 ? (W - 3) / 8 * 8 : 0, rest = W - 2 - M;
    // For example W = 21 gives M = 16 and rest = 3: x = 0 and 20 are 'R', 1 ... 16 are 'T', and 17
    // ... 19 are 'R' because no whole four remains.
    if (C == 1) {
      if (x == 0 || x == W - 1) return 'R';
      if (x <= M) return 'T';
      return x < 1 + M + rest / 4 * 4 ? 'C' : 'R';
    }
    if (x == 0 || x == W - 1) return '0';
    // lead is the first pixel after the chained blocks. With W = 16, M = 8 and rest = 6, so one
    // block of four follows and lead = 13: x = 13 is '0', x = 14 is 'C' and the end x = 15 is '0'.
    const int lead = 1 + M + (rest > 4 ? 4 : 0);
    if (x < lead) return 'C';
    return (x - lead) % 2 == 0 ? '0' : 'C';
  }
  if (std::is_same_v<S, uint16_t> && kw == 5) {
    // K8 is the number of pixels in whole blocks of eight, which begin at x = 2. Width 13 is the
    // first with such a block, and width 21 the first with two.
    const int K8 = W >= 13 ? (W - 5) / 8 * 8 : 0;
    if (C == 1) {
      // The order of these tests matters. The W >= 4 guards concern x = 2 of a row of three, which
      // is also W - 1 but takes 'L', not 'C'. With W = 15: 0 and 1 are 'C', 2 ... 9 'X', 10 and 11
      // 'C', 12 and 13 'L', 14 'C'.
      if (W == 1) return 'L';
      if (x < 2) return 'C';
      if (W >= 4 && x == W - 2) return 'L';
      if (W >= 4 && x == W - 1) return 'C';
      if (W == 3) return 'L';
      if (x < 2 + K8) return 'X';
      const int rest = W - 4 - K8;
      return x < 2 + K8 + rest / 2 * 2 ? 'C' : 'L';
    }
    // Three channels follow the same zones, but the digit forms give one channel another order
    // than the other two. With W = 15, x = 10 is '0', 11 'C', 12 '0', 13 '1' and 14 '0'.
    if (x == 0) return '0';
    if (x == 1) return 'C';
    if (W >= 4 && x == W - 2) return '1';
    if (W >= 4 && x == W - 1) return '0';
    if (W == 3) return '1';
    if (x < 2 + K8) return 'C';
    return (x - 2 - K8) % 2 == 0 ? '0' : 'C';
  }
  if (std::is_same_v<S, uint16_t>) {
    if (!general) return 'U';
    // The block count comes from W - kw, one less than the number of inner pixels that the float
    // rows use below. With seven taps and W = 14 there are eight inner pixels, yet 16u has no
    // block here while a float row has one.
    if (inner && x < a + (W - kw) / 8 * 8) return C == 1 ? 'Q' : 'C';
    return 'Z';
  }
  if (C == 3 && general) return inner && x < a + (W - kw + 1) / 8 * 8 ? 'C' : 'Z';
  if (kw == 3) {
    // x = 0 and W - 1 chained; 1 .. M second tap first from width 11 on;
    // the rest chained (three channels: channel 1 second tap first).
    const int M = W >= 11 ? (W - 3) / 8 * 8 : 0;
    if (x == 0 || x == W - 1) return 'C';
    if (x <= M) return 'T';
    return C == 3 ? '1' : 'C';
  }
  if (kw == 5 && C == 3) {
    // Two pixels at each end are chained, whole blocks of eight start with the second tap, and the
    // inner pixels left over do so in channel 0 only.
    const int K8 = W >= 13 ? (W - 5) / 8 * 8 : 0;
    if (x < 2 || x >= W - 2) return 'C';
    return x < 2 + K8 ? 'T' : '0';
  }
  if (kw == 5) {
    // One-channel float rows, five taps. With W = 20: x = 0 and 1 are 'C', 2 ... 9 'X', then of
    // the eight left whole pairs are 'C', 10 ... 17, and the last two are 'F'. An odd pixel left
    // over would take 'F' too.
    if (W == 1) return 'F';
    if (x < 2) return 'C';
    if (x >= W - 2) return 'F';
    const int K8 = W >= 13 ? (W - 5) / 8 * 8 : 0;
    if (x < 2 + K8) return 'X';
    const int rest = W - 4 - K8;
    return x < 2 + K8 + rest / 2 * 2 ? 'C' : 'F';
  }
  // Only one-channel float rows with other than three or five taps get here. Edge pixels are
  // chained up to ten taps and summed in blocks of 32 above that; a row narrower than the kernel
  // consists of edge pixels only.
  if (!inner) return kw <= 10 ? 'C' : 'B';
  return x < a + (W - kw + 1) / 8 * 8 ? 'U' : 'C';
}

// Computes the expected output in two stages like the filter: R gives the row-filtered floats of
// one image row, border rows included, and the last loop combines kh of them per output row. The
// compiler must keep products and sums as written, since contracting a * b + c into a fused step
// would round once instead of twice and change the expected bits.
template <class S, class D, int C>
std::vector<D> reference(const Plane<S>& p, const Kernel& k, int border, const S* value) {
  constexpr bool it = kIntTaps<S, D>;
  const int kw = k.kw(), kh = k.kh(), W = p.w, H = p.h;
  const int a = (kw - 1) / 2, b = kw - 1 - a, A = (kh - 1) / 2;
  // Results are scaled by this rounded reciprocal and not divided by the divisor, which can differ
  // in the last bit.
  const float r = it ? 1.0f / float(k.divisor) : 1.0f;
  const bool top = border & BorderInMemTop, bottom = border & BorderInMemBottom;
  const int kind = border & 0xF;
  auto rowTap = [&](int j) { return it ? float(k.row16[j]) : k.row32[j]; };
  // The row-filtered row of image row y.
  auto R = [&](int y) {
    std::vector<float> out(size_t(W) * C);
    if ((y < 0 && !top) || (y >= H && !bottom)) {
      if (kind == BorderConstant) {
        // A constant border row is not filtered pixel by pixel: the taps are summed first and then
        // multiplied by the value. One channel divides by the divisor while three and four
        // multiply by the reciprocal, and the two can round differently.
        float sum = 0;
        for (int j = 0; j < kw; ++j) sum += rowTap(j);
        for (int x = 0; x < W; ++x)
          for (int c = 0; c < C; ++c)
            out[x * C + c] = !it ? sum * float(value[c]) : C == 1 ? (sum * float(value[c])) / float(k.divisor) : (sum * float(value[c])) * r;
        return out;
      }
      if (kind == BorderMirror && H > 1) {
        // Rows are mirrored by the full period and always land inside the image, even if the
        // opposite side is in memory; this differs from rowPos. With H = 4, y = 5 gives q = 5 and
        // row 1. A single row takes the branch below and is repeated.
        const int per = 2 * H - 2;
        const int q = ((y % per) + per) % per;
        y = q < H ? q : per - q;
      } else {
        y = y < 0 ? 0 : H - 1;
      }
    }
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < C; ++c) {
        auto sample = [&](int j) -> double {
          const int64_t s = rowPos(x - a + j, W, border, a, b);
          return s == kConst ? double(value[c]) : double(p.at(int(s), y, c));
        };
        // With integer taps the product is exact in 32 bits, at most 2^30 in size, and is rounded
        // once on conversion to float. Float taps round the product itself.
        auto q = [&](int j) -> float { return it ? float(int32_t(k.row16[j]) * int32_t(sample(j))) : k.row32[j] * float(sample(j)); };
        // Integer taps add the rounded product, which rounds a second time; float taps are fused
        // and round once.
        auto step = [&](float s, int j) { return it ? s + q(j) : std::fma(k.row32[j], float(sample(j)), s); };
        const char form = formOf<S, C>(W, kw, x);
        float s;
        if (form == 'S') {
          // Scaled taps, chained, no final scaling.
          s = float(sample(0)) * (float(k.row16[0]) * r);
          for (int j = 1; j < kw; ++j) s = std::fma(float(sample(j)), float(k.row16[j]) * r, s);
          out[x * C + c] = s;
          continue;
        }
        if (form == 'P') {
          // Pairs are added as integers before the conversion. 64 bits are needed, as two products
          // of -32768 by -32768 make 2^31, one more than int32 holds.
          auto qi = [&](int j) { return int64_t(k.row16[j]) * int64_t(sample(j)); };
          if (kw == 3) {
            // Which neighbours are paired depends on the column: odd x adds taps 0 and 1 exactly,
            // even x taps 1 and 2.
            s = (x & 1) ? float(qi(0) + qi(1)) + float(qi(2)) : float(qi(0)) + float(qi(1) + qi(2));
          } else {
            // Groups of four taps, chosen so that one to four taps remain to be added singly: five
            // taps give one group and one left, eight give one and four left, nine give two and
            // one left.
            const int groups = (kw - 4 + 3) / 4;
            int j = 0;
            s = 0;
            for (int g = 0; g < groups; ++g, j += 4) {
              const float qg = float(qi(j) + qi(j + 1)) + float(qi(j + 2) + qi(j + 3));
              s = g == 0 ? qg : s + qg;
            }
            for (; j < kw; ++j) s = j == 0 ? float(qi(0)) : s + float(qi(j));
          }
          out[x * C + c] = s * r;
          continue;
        }
        if (!it && std::strchr("TXF01RLB", form) != nullptr) {
          auto e = [&](int j) { return float(sample(j)); };
          const float* t = k.row32.data();
          char f = form;
          // The digit forms name the channel that starts with the second tap; the others are
          // chained from the first. '0' is thus 'T' for c = 0 and 'C' for c = 1 and 2.
          if (f == '0' || f == '1') f = c == f - '0' ? 'T' : 'C';
          // Adds eight lanes as a vector register is folded: lane i with lane i + 4, then the even
          // and the odd sums apart, and these two last. Another order could round differently.
          auto lanes8 = [](const float* v) { return ((v[0] + v[4]) + (v[2] + v[6])) + ((v[1] + v[5]) + (v[3] + v[7])); };
          if (f == 'R') {
            s = std::fma(t[0], e(0), t[1] * e(1)) + t[2] * e(2);
          } else if (f == 'L') {
            s = std::fma(t[4], e(4), (t[0] * e(0) + t[2] * e(2)) + (t[1] * e(1) + t[3] * e(3)));
          } else if (f == 'B') {
            // Blocks of 32 taps in four eight-lane sums, then up to ten
            // taps fused, or more as lane sums added once.
            const int blocks = kw / 32, j0 = 32 * blocks, left = kw - j0;
            s = 0;
            if (blocks > 0) {
              float q[4][8] = {}, v[8];
              // Tap j goes to sum (j % 32) / 8, lane j % 8: tap 45 lands in q[1][5], on top of tap
              // 13.
              for (int j = 0; j < j0; ++j) q[(j % 32) / 8][j % 8] = std::fma(t[j], e(j), q[(j % 32) / 8][j % 8]);
              for (int l = 0; l < 8; ++l) v[l] = (q[0][l] + q[1][l]) + (q[2][l] + q[3][l]);
              s = lanes8(v);
            }
            // 42 taps leave 10 after one block, which are fused onto s one by one. 75 taps leave
            // 11 after two blocks: 64 ... 71 go into lanes, 72 ... 74 are fused onto their sum u,
            // and u is added to s once. Below 32 taps there is no block and u is the result.
            if (blocks > 0 && left <= 10) {
              for (int j = j0; j < kw; ++j) s = std::fma(t[j], e(j), s);
            } else {
              float v[8] = {};
              const int full = j0 + left / 8 * 8;
              for (int j = j0; j < full; ++j) v[(j - j0) % 8] = std::fma(t[j], e(j), v[(j - j0) % 8]);
              float u = lanes8(v);
              for (int j = full; j < kw; ++j) u = std::fma(t[j], e(j), u);
              s = blocks > 0 ? s + u : u;
            }
          } else if (f == 'X') {
            // Two partial sums: A takes taps 1, 0 and 4, B takes taps 3 and 2, and they are added
            // at the end.
            float A = t[1] * e(1), B = t[3] * e(3);
            A = std::fma(t[0], e(0), A);
            B = std::fma(t[2], e(2), B);
            A = std::fma(t[4], e(4), A);
            s = B + A;
          } else if (f == 'F') {
            s = std::fma(t[1], e(1), (t[0] * e(0) + t[3] * e(3)) + (t[2] * e(2) + t[4] * e(4)));
          } else {
            // The forms differ in which of the first two products is rounded on its own: 'T'
            // rounds that of tap 1 and fuses tap 0 onto it, the chain does the reverse.
            s = f == 'T' ? std::fma(t[0], e(0), t[1] * e(1)) : std::fma(t[1], e(1), t[0] * e(0));
            for (int j = 2; j < kw; ++j) s = std::fma(t[j], e(j), s);
          }
          out[x * C + c] = s;
          continue;
        }
        // Below eight taps no block of eight exists, so 'U' and 'Z' are chains as well; 'C' and
        // 'Q' stay chains at every length.
        const bool chain = form == 'C' || form == 'Q' || kw < 8;
        const bool fromZero = form == 'Z' || form == 'Q';
        if (chain) {
          // Starting from +0 rounds the first product just as a plain product would; only a zero
          // of negative sign comes out differently, as +0.
          s = fromZero ? step(0.0f, 0) : q(0);
          for (int j = 1; j < kw; ++j) s = step(s, j);
        } else {
          // Tap j is added to partial sum j % 8, and taps past the last whole block follow after
          // the sums are folded. With 17 taps pp[0] holds taps 0 and 8, and tap 16 is added last.
          const int K = kw / 8 * 8;
          float pp[8] = {};
          for (int j = 0; j < K; ++j) pp[j % 8] = step(pp[j % 8], j);
          s = ((pp[0] + pp[4]) + (pp[2] + pp[6])) + ((pp[1] + pp[5]) + (pp[3] + pp[7]));
          for (int j = K; j < kw; ++j) s = step(s, j);
        }
        out[x * C + c] = it ? s * r : s;
      }
    return out;
  };
  // rows[0] is image row -A, so tap j of output row y reads rows[y + j]. H + kh - 1 rows are kept:
  // with kh = 4 and H = 2 these are rows -1 ... 3.
  std::vector<std::vector<float>> rows;
  for (int y = -A; y < H + kh - 1 - A; ++y) rows.push_back(R(y));
  std::vector<D> out(size_t(W) * H * C);
  for (int y = 0; y < H; ++y)
    for (int i = 0; i < W * C; ++i) {
      // Integer column taps are scaled too, so the divisor counts twice, once per stage, and the
      // whole kernel is divided by its square.
      auto cAt = [&](int j) { return it ? float(k.col16[j]) * r : k.col32[j]; };
      auto w = [&](int j) { return rows[size_t(y + j)][i]; };
      float acc;
      // For float output with three or five column taps the sum starts at the second row and fuses
      // the first onto it. All other cases start at the first row.
      if (std::is_same_v<D, float> && (kh == 3 || kh == 5)) {
        acc = cAt(1) * w(1);
        acc = std::fma(cAt(0), w(0), acc);
        for (int j = 2; j < kh; ++j) acc = std::fma(cAt(j), w(j), acc);
      } else {
        acc = cAt(0) * w(0);
        for (int j = 1; j < kh; ++j) acc = std::fma(cAt(j), w(j), acc);
      }
      D v;
      if constexpr (std::is_same_v<D, float>) {
        v = acc;
      } else {
        // Clamping comes before the rounding, so the conversion to D cannot overflow. nearbyint
        // follows the current rounding mode, which ControlRegisterAndRounding relies on.
        const float lo = float(std::numeric_limits<D>::min()), hi = float(std::numeric_limits<D>::max());
        acc = acc < lo ? lo : acc > hi ? hi : acc;
        v = D(std::nearbyint(acc));
      }
      out[size_t(y) * W * C + i] = v;
    }
  return out;
}

// Row lengths on both sides of eight taps, where the blocked sums start, and the special lengths 3
// and 5. Even lengths have an off-centre anchor: four taps reach one pixel to the left and two to
// the right.
const std::vector<std::pair<int, int>> kKernels = {{1, 1}, {3, 3}, {5, 5}, {2, 4}, {4, 2}, {7, 6},
                                                    {8, 3}, {9, 9}, {16, 5}, {17, 1}, {31, 31}, {3, 17}};

// Runs each kernel under eight borders, among them sides in memory mixed with each kind, and
// expects exactly the model's output. The margin of 18 pixels covers the 15 that the 31-tap kernel
// of kKernels reads beyond the region.
template <class S, class D, int C>
void againstReference(int w, int h, uint64_t seed, const std::vector<std::pair<int, int>>& kernels = kKernels) {
  constexpr bool it = kIntTaps<S, D>;
  const double lo = std::is_same_v<S, int16_t> ? -3000 : 0, hi = std::is_same_v<S, int16_t> ? 3000 : std::is_same_v<S, uint16_t> ? 65535 : 255;
  for (auto [kw, kh] : kernels) {
    const Kernel k = makeKernel(it, kw, kh, seed++);
    auto b = build<S, D, C>(k, w);
    Plane<S> p(w, h, C, 18, seed++, lo, hi);
    S value[4];
    for (int c = 0; c < C; ++c) value[c] = S(17 + 40 * c);
    for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderInMemAll), BorderMirror | BorderInMemTop,
                       BorderConstant | BorderInMemLeft, BorderReplicate | BorderInMemRight | BorderInMemBottom, BorderMirror | BorderInMemLeft}) {
      SCOPED_TRACE(::testing::Message() << "kernel " << kw << "x" << kh << " border " << border << " roi " << w << "x" << h);
      ovktest::Guarded<D> dst(size_t(w) * h * C);
      ASSERT_EQ((run<S, D, C>(p.roi(), p.step(), dst.data(), int64_t(w) * C * sizeof(D), {w, h}, border, value, b->sp(), b->buf.data())), StatusOk);
      ASSERT_EQ(dst.vec(), (reference<S, D, C>(p, k, border, value)));
      ASSERT_TRUE(b->buf.canariesIntact() && b->spec.canariesIntact());
    }
  }
}

// Widths 1, 2, 5, 9 and 12 are smaller than some of the kernels, so every output there mixes in
// border pixels. At 37, even 31 taps leave seven inner pixels.
TEST(Separable, AgainstReference8u) {
  againstReference<uint8_t, uint8_t, 1>(37, 11, 1);
  againstReference<uint8_t, uint8_t, 3>(9, 5, 2);
  againstReference<uint8_t, uint8_t, 4>(5, 3, 3);
  againstReference<uint8_t, int16_t, 1>(1, 7, 4);
  againstReference<uint8_t, int16_t, 3>(12, 2, 5);
  againstReference<uint8_t, int16_t, 4>(2, 1, 6);
  againstReference<uint8_t, uint8_t, 3>(43, 3, 18);  // inner blocks of 16 and 8 pixels
}
TEST(Separable, AgainstReference16) {
  againstReference<int16_t, int16_t, 1>(29, 6, 7);
  againstReference<int16_t, int16_t, 3>(3, 9, 8);
  againstReference<int16_t, int16_t, 4>(11, 4, 9);
  againstReference<uint16_t, uint16_t, 1>(23, 3, 10);
  againstReference<uint16_t, uint16_t, 3>(1, 1, 11);
  againstReference<uint16_t, uint16_t, 4>(6, 7, 12);
  againstReference<int16_t, int16_t, 3>(30, 3, 19);  // inner blocks of 8 pixels
}
// The 16u three- and five-tap position rules on every width up to two
// blocks of eight, one and three channels. Row taps of large magnitude that
// nearly cancel, on samples of a narrow range, let the rounding of every
// form reach the 16-bit result.
template <int C>
void positions16u(int w, uint64_t seed) {
  // The taps sum to only 0.95 and 0.93, but single products reach about 2000 x 30000 = 6e7, where
  // neighbouring floats are 4 apart. A different summation order can thus change the result by
  // whole units and is visible after rounding to 16 bits.
  const std::vector<std::vector<float>> rows = {{1000.37f, -1999.71f, 1000.29f},
                                                {500.31f, -1000.73f, 1001.13f, -999.87f, 500.09f}};
  for (const auto& rt : rows)
    for (const std::vector<float>& ct : {std::vector<float>{1.0f}, std::vector<float>{0.5f, 0.5f}}) {
      Kernel k;
      k.row32 = rt;
      k.col32 = ct;
      auto b = build<uint16_t, uint16_t, C>(k, w);
      Plane<uint16_t> p(w, 3, C, 6, seed++, 30000, 30005);
      uint16_t value[3] = {30001, 30003, 30002};
      for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderInMemAll)}) {
        SCOPED_TRACE(::testing::Message() << "taps " << rt.size() << "x" << ct.size() << " border " << border << " width " << w);
        ovktest::Guarded<uint16_t> dst(size_t(w) * 3 * C);
        ASSERT_EQ((run<uint16_t, uint16_t, C>(p.roi(), p.step(), dst.data(), int64_t(w) * C * 2, {w, 3}, border, value, b->sp(),
                                             b->buf.data())),
                  StatusOk);
        ASSERT_EQ(dst.vec(), (reference<uint16_t, uint16_t, C>(p, k, border, value)));
      }
    }
}

TEST(Separable, Positions16u) {
  uint64_t seed = 40;
  // Pairs of widths around each change of form: 10 and 11 for the first three-tap block, 12 and 13
  // for the first five-tap block, 20 and 21 for the second.
  for (int w : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 29, 30}) {
    positions16u<1>(w, seed);
    positions16u<3>(w, seed + 100);
    seed += 10;
  }
}

// One-channel float rows under kernels of 32 taps and more: the edge
// pixels by blocks of 32 taps (up to ten left over fused, more as lane
// sums), wide rows and rows narrower than the kernel.
TEST(Separable, LongKernelEdges32f) {
  // 32 and 64 taps leave nothing after the blocks, 42 leave exactly ten and 43 leave eleven, the
  // two sides of the switch from fused taps to lane sums.
  const std::vector<std::pair<int, int>> ks = {{32, 3}, {33, 1}, {42, 2}, {43, 1}, {55, 3}, {64, 1}, {75, 2}, {100, 1}};
  againstReference<float, float, 1>(131, 3, 60, ks);
  againstReference<float, float, 1>(20, 2, 61, ks);
}

TEST(Separable, AgainstReference32f) {
  againstReference<float, float, 1>(41, 9, 13);
  againstReference<float, float, 3>(10, 4, 14);
  againstReference<float, float, 4>(7, 2, 15);
  againstReference<float, float, 1>(1, 1, 16);
  againstReference<float, float, 3>(41, 3, 17);  // whole interior blocks of eight pixels
}

// ------------------------------------------------------------------- OpenCV

// Counts the integer results that differ from OpenCV's rounded float result.
struct OffCount {
  // Shared by all calls of one test, so the counts add up over types and kernels.
  long off = 0, total = 0;
};

// Compares with an independent implementation, whose order of summation is its own, hence the
// tolerance instead of equality. It catches mistakes that the model and the filter might share,
// such as a wrong anchor or border.
template <class S, class D, int C>
void againstOpenCv(int w, int h, uint64_t seed, OffCount& count) {
  constexpr bool it = kIntTaps<S, D>;
  const double lo = std::is_same_v<S, int16_t> ? -3000 : 0, hi = std::is_same_v<S, int16_t> ? 3000 : std::is_same_v<S, uint16_t> ? 65535 : 255;
  long& off = count.off;
  long& total = count.total;
  for (auto [kw, kh] : {std::pair{3, 3}, {5, 5}, {1, 7}, {4, 4}, {15, 15}, {31, 9}, {2, 31}}) {
    const Kernel k = makeKernel(it, kw, kh, seed++);
    auto b = build<S, D, C>(k, w);
    Plane<S> p(w, h, C, 20, seed++, lo, hi);
    cv::Mat kx(1, kw, CV_32F), ky(kh, 1, CV_32F);
    // The divisor goes into both kernels, as the filter applies it in each stage.
    for (int j = 0; j < kw; ++j) kx.at<float>(0, j) = it ? float(k.row16[j]) / float(k.divisor) : k.row32[j];
    for (int j = 0; j < kh; ++j) ky.at<float>(j, 0) = it ? float(k.col16[j]) / float(k.divisor) : k.col32[j];
    // The anchor is given because OpenCV's default is kw / 2, which for four taps is 2 and not 1.
    const cv::Point anchor((kw - 1) / 2, (kh - 1) / 2);
    S value[4];
    for (int c = 0; c < C; ++c) value[c] = S(30 + 50 * c);
    for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderInMemAll)}) {
      SCOPED_TRACE(::testing::Message() << "kernel " << kw << "x" << kh << " border " << border);
      ovktest::Guarded<D> dst(size_t(w) * h * C);
      ASSERT_EQ((run<S, D, C>(p.roi(), p.step(), dst.data(), int64_t(w) * C * sizeof(D), {w, h}, border, value, b->sp(), b->buf.data())), StatusOk);
      // OpenCV on the padded region (constant values per channel) or on the
      // view (in memory), as float, then rounded like the destination.
      cv::Mat src32;
      cv::Mat out;
      const int a = anchor.x, bb = kw - 1 - a, A = anchor.y, B = kh - 1 - A;
      if (border == BorderInMemAll) {
        // The whole plane with its margin of 20 pixels is filtered and the region cut out. The
        // kernels reach at most 15 pixels, so OpenCV's own border at the outer edge does not touch
        // the compared part.
        cv::Mat whole;
        p.whole().convertTo(whole, CV_32FC(C));
        cv::sepFilter2D(whole, out, CV_32F, kx, ky, anchor, 0, cv::BORDER_REPLICATE);
        out = out(cv::Rect(p.m, p.m, w, h)).clone();
      } else {
        p.isolated().convertTo(src32, CV_32FC(C));
        cv::Mat padded;
        // The border is laid out by hand, just as wide as the kernel reaches, because a separate
        // value per channel is needed. What sepFilter2D assumes beyond it affects only the
        // padding, which is cut off.
        cv::copyMakeBorder(src32, padded, A, B, a, bb, ovktest::cvBorder(border),
                           cv::Scalar(value[0], C > 1 ? value[1] : 0, C > 2 ? value[2] : 0, C > 3 ? value[3] : 0));
        cv::sepFilter2D(padded, out, CV_32F, kx, ky, anchor, 0, cv::BORDER_ISOLATED | cv::BORDER_REPLICATE);
        out = out(cv::Rect(a, A, w, h)).clone();
      }
      for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * C; ++i) {
          const float want = out.ptr<float>(y)[i];
          const D got = dst[size_t(y) * w * C + i];
          if constexpr (std::is_same_v<D, float>) {
            double mag = 0;
            // The tolerance grows with the sum of the tap magnitudes times the largest sample, not
            // with the result, which can be near zero when large terms cancel.
            for (int r = 0; r < kh; ++r)
              for (int j = 0; j < kw; ++j) mag += std::abs(double(k.col32[r]) * k.row32[j]) * std::max(std::abs(lo), hi);
            ASSERT_NEAR(got, want, 1e-5 * mag) << y << "," << i;
          } else {
            // OpenCV's float is rounded and clamped like the destination; a difference of one is
            // accepted, and counted, because the two sums may round to different sides of a half.
            const double lim = std::min<double>(std::max<double>(std::nearbyint(want), std::numeric_limits<D>::min()), std::numeric_limits<D>::max());
            ASSERT_LE(std::abs(double(got) - lim), 1.0) << y << "," << i << " want " << want;
            off += double(got) != lim;
            ++total;
          }
        }
    }
  }
}

// Large 16s products and pair sums: the row orders at full range, exact
// against the reference (the column taps small so the outputs stay in
// range often enough to matter).
TEST(Separable, Full16sRange) {
  // Three taps occur at widths 20 and 16, either side of the 17 pixels from which formOf uses pair
  // sums; five and nine taps have whole blocks of 16 followed by single pixels.
  for (auto [kw, w] : {std::pair{3, 20}, {5, 37}, {9, 40}, {3, 16}}) {
    Kernel k;
    const std::vector<double> t = ovktest::uniform<double>(size_t(kw), -32768, 32767, 90 + kw);
    for (double v : t) k.row16.push_back(int16_t(v));
    k.col16 = {1};
    k.divisor = 65536 * 3 + 1;
    auto b = build<int16_t, int16_t, 1>(k, w);
    Plane<int16_t> p(w, 3, 1, 8, 7 + kw, -32768, 32767);
    const int16_t v = -32768;
    for (int border : {int(BorderReplicate), int(BorderConstant)}) {
      ovktest::Guarded<int16_t> dst(size_t(w) * 3);
      ASSERT_EQ(ovkiFilterSeparable_16s_C1R_L(p.roi(), p.step(), dst.data(), w * 2, {w, 3}, border, v, b->sp(), b->buf.data()), StatusOk);
      EXPECT_EQ(dst.vec(), (reference<int16_t, int16_t, 1>(p, k, border, &v))) << kw << " " << border;
    }
  }
}

// 8u sums just past the 16-bit range (32768 ... 33022, which a narrowing
// through 16 bits that drops the sign bit would wrap to 0 ... 254)
// saturate to 255 in the vector blocks as at the row ends.
template <int C>
void sumsPast16Bits(int w, uint64_t seed) {
  // The taps sum to 129, so samples from 253 up give at least 129 x 253 = 32637, and three samples
  // of 255 give 32895, past the int16 maximum of 32767. Every output must be 255, so no model is
  // needed.
  Kernel k;
  k.row16 = {43, 43, 43};
  k.col16 = {1};
  k.divisor = 1;
  auto b = build<uint8_t, uint8_t, C>(k, w);
  Plane<uint8_t> p(w, 3, C, 4, seed, 253, 256);
  const uint8_t value[4] = {255, 255, 255, 255};
  ovktest::Guarded<uint8_t> dst(size_t(w) * 3 * C);
  ASSERT_EQ((run<uint8_t, uint8_t, C>(p.roi(), p.step(), dst.data(), int64_t(w) * C, {w, 3}, BorderReplicate, value,
                                      b->sp(), b->buf.data())),
            StatusOk);
  EXPECT_EQ(dst.vec(), std::vector<uint8_t>(size_t(w) * 3 * C, 255)) << C;
}

TEST(Separable, Sums8uPast16BitsSaturate) {
  sumsPast16Bits<1>(300, 1);
  sumsPast16Bits<3>(150, 2);
  sumsPast16Bits<4>(150, 3);
}

TEST(Separable, AgainstOpenCv) {
  OffCount n;
  againstOpenCv<uint8_t, uint8_t, 1>(33, 17, 1, n);
  againstOpenCv<uint8_t, uint8_t, 3>(10, 8, 2, n);
  againstOpenCv<uint8_t, int16_t, 4>(9, 9, 3, n);
  againstOpenCv<int16_t, int16_t, 1>(21, 12, 4, n);
  againstOpenCv<uint16_t, uint16_t, 3>(8, 11, 5, n);
  againstOpenCv<float, float, 1>(40, 13, 6, n);
  againstOpenCv<float, float, 4>(7, 6, 7, n);
  // The count is only recorded with the test results; no limit is set on it.
  RecordProperty("integers_off_by_one", std::to_string(n.off) + " of " + std::to_string(n.total));
}

// A region with all sides in memory equals the same pixels of the whole
// image's result.
TEST(Separable, RegionOfLargerImage) {
  // Seven taps on three channels suit a bitwise comparison: formOf gives 'C' or 'Z' there, both
  // plain chains, so a pixel's value does not depend on its column. The longer or one-channel
  // kernels can sum the same pixel differently in the region and in the whole image.
  const Kernel k = makeKernel(false, 7, 5, 9);
  Plane<float> p(30, 20, 3, 10, 33);
  auto bw = build<float, float, 3>(k, 50);
  const float v[3] = {0, 0, 0};
  std::vector<float> whole(size_t(50) * 40 * 3);
  ASSERT_EQ(ovkiFilterSeparable_32f_C3R_L(p.data.data(), p.step(), whole.data(), 50 * 12, {50, 40}, BorderMirror, v, bw->sp(), bw->buf.data()), StatusOk);
  std::vector<float> part(size_t(30) * 20 * 3);
  ASSERT_EQ(ovkiFilterSeparable_32f_C3R_L(p.roi(), p.step(), part.data(), 30 * 12, {30, 20}, BorderInMemAll, v, bw->sp(), bw->buf.data()), StatusOk);
  // The region begins at (10, 10) of the 50 x 40 image, its margin; 90 is the number of floats in
  // one of its rows, 30 x 3.
  for (int y = 0; y < 20; ++y)
    EXPECT_EQ(std::memcmp(part.data() + y * 90, whole.data() + (size_t(y + 10) * 50 + 10) * 3, 90 * sizeof(float)), 0) << y;
}

// A work buffer of the queried size at any byte alignment serves.
TEST(Separable, UnalignedBuffer) {
  const Kernel k = makeKernel(false, 9, 4, 3);
  Plane<float> p(37, 9, 3, 4, 8);
  auto b = build<float, float, 3>(k, 37);
  const float v[3] = {1, 2, 3};
  std::vector<float> want(size_t(37) * 9 * 3);
  ASSERT_EQ(ovkiFilterSeparable_32f_C3R_L(p.roi(), p.step(), want.data(), 37 * 12, {37, 9}, BorderConstant, v, b->sp(), b->buf.data()), StatusOk);
  for (size_t shift : {1, 2, 3, 5}) {
    // The shifted buffer has just the queried size, so any aligning the filter does must fit in
    // the slack included in that size; the canaries show whether it does.
    ovktest::GuardedBytes buf(b->buf.size(), shift);
    std::vector<float> got(want.size());
    ASSERT_EQ(ovkiFilterSeparable_32f_C3R_L(p.roi(), p.step(), got.data(), 37 * 12, {37, 9}, BorderConstant, v, b->sp(), buf.data()), StatusOk);
    EXPECT_EQ(got, want) << shift;
    EXPECT_TRUE(buf.canariesIntact());
  }
}

// A record built at any byte alignment serves: its taps are read without
// alignment, float and 16-bit alike.
template <class S, class D>
void unalignedSpec(uint64_t seed) {
  constexpr bool it = kIntTaps<S, D>;
  const Kernel k = makeKernel(it, 7, 5, seed);
  Plane<S> p(29, 8, 1, 4, seed + 1, 0, 255);
  int ss = 0;
  ASSERT_EQ(ovkiFilterSeparableGetSpecSize_L({7, 5}, it ? Type16s : Type32f, 1, &ss), StatusOk);
  auto b = build<S, D, 1>(k, 29);
  const S v[1] = {S(3)};
  std::vector<D> want(29 * 8), got(29 * 8);
  const int64_t ds = 29 * sizeof(D);
  ASSERT_EQ((run<S, D, 1>(p.roi(), p.step(), want.data(), ds, {29, 8}, BorderReplicate, v, b->sp(), b->buf.data())), StatusOk);
  // Tells apart only the two sample types that UnalignedSpec passes; another type needs its own
  // code here.
  constexpr int dt = std::is_same_v<S, uint8_t> ? Type8u : Type32f;
  for (size_t shift : {1, 2, 3, 5, 6, 7}) {
    ovktest::GuardedBytes spec(size_t(ss), shift);
    auto* sp = reinterpret_cast<SeparableFilterSpec*>(spec.data());
    // The spec is initialised at the shifted address and used from there, so both writing and
    // reading it are covered, while source and work buffer stay those of the first run.
    if (it)
      ASSERT_EQ(ovkiFilterSeparableInit_16s_L(k.row16.data(), k.col16.data(), {7, 5}, k.divisor, 0, dt, 1, sp), StatusOk);
    else
      ASSERT_EQ(ovkiFilterSeparableInit_32f_L(k.row32.data(), k.col32.data(), {7, 5}, dt, 1, sp), StatusOk);
    ASSERT_EQ((run<S, D, 1>(p.roi(), p.step(), got.data(), ds, {29, 8}, BorderReplicate, v, sp, b->buf.data())), StatusOk);
    EXPECT_EQ(got, want) << shift;
    EXPECT_TRUE(spec.canariesIntact());
  }
}

TEST(Separable, UnalignedSpec) {
  unalignedSpec<float, float>(21);
  unalignedSpec<uint8_t, int16_t>(23);
}

// The denormal mask is set for the call and the caller's register comes
// back exactly; integer results follow the caller's rounding mode.
TEST(Separable, ControlRegisterAndRounding) {
  ovktest::FpEnvGuard guard;
  // The divisor applies in both stages, so an output is the sum of four pixels over 16, exact in
  // float. Sums that leave 8 modulo 16 are ties: 56 / 16 = 3.5 becomes 4 to nearest and 3 toward
  // zero.
  const Kernel k{{1, 1}, {1, 1}, {}, {}, 4};  // halves, so ties appear
  auto b = build<uint8_t, uint8_t, 1>(k, 16);
  Plane<uint8_t> p(16, 6, 1, 0, 5);
  // The four values are the usual default and the same with the denormal mask bit 0x100 cleared,
  // each with rounding to nearest and toward zero (0x6000).
  for (uint32_t base : {0x1F80u, 0x1E80u, 0x1E80u | 0x6000u, 0x1F80u | 0x6000u}) {
    ovktest::setMxcsr(base);
    std::vector<uint8_t> d(96);
    ASSERT_EQ(ovkiFilterSeparable_8u_C1R_L(p.roi(), 16, d.data(), 16, {16, 6}, BorderReplicate, 0, b->sp(), b->buf.data()), StatusOk);
    // A caller's clear mask comes back exactly; with the mask set, only the
    // sticky flags the arithmetic raised (not the denormal flag) may differ.
    if ((base & 0x100) == 0)
      EXPECT_EQ(ovktest::getMxcsr(), base);
    else
      EXPECT_EQ(ovktest::getMxcsr() & ~0x3Du, base);
    // The model must run while base is still loaded, because its nearbyint takes the rounding mode
    // from there. The default is restored before the comparison.
    const std::vector<uint8_t> want = reference<uint8_t, uint8_t, 1>(p, k, BorderReplicate, nullptr);
    ovktest::setMxcsr(0x1F80);
    EXPECT_EQ(d, want) << std::hex << base;
    // Toward zero differs from nearest for the ties of quarter steps.
    ovktest::setMxcsr(base);
    const std::vector<uint8_t> again = reference<uint8_t, uint8_t, 1>(p, k, BorderReplicate, nullptr);
    ovktest::setMxcsr(0x1F80);
    EXPECT_EQ(d, again);
  }
  ovktest::setMxcsr(0x1F80);
  std::vector<uint8_t> nearest(96), zero(96);
  ovkiFilterSeparable_8u_C1R_L(p.roi(), 16, nearest.data(), 16, {16, 6}, BorderReplicate, 0, b->sp(), b->buf.data());
  ovktest::setMxcsr(0x1F80 | 0x6000);
  ovkiFilterSeparable_8u_C1R_L(p.roi(), 16, zero.data(), 16, {16, 6}, BorderReplicate, 0, b->sp(), b->buf.data());
  ovktest::setMxcsr(0x1F80);
  // Guards the loop above against passing for nothing: if both modes gave the same bytes, it would
  // not show that the caller's mode is followed.
  EXPECT_NE(nearest, zero);
}

TEST(Separable, SizesAndSpec) {
  int s = 0;
  // The sizes are 127 bytes plus the taps: 3 + 3 taps make 12 bytes as 16-bit and 24 as float,
  // hence 139 and 151.
  for (auto [kw, kh, t, want] : {std::tuple{3, 3, int(Type16s), 139}, {3, 3, int(Type32f), 151}, {5, 5, int(Type16s), 147},
                                 {5, 5, int(Type32f), 167}, {1, 1, int(Type16s), 131}, {1, 1, int(Type32f), 135}}) {
    ASSERT_EQ(ovkiFilterSeparableGetSpecSize_L({kw, kh}, t, 4, &s), StatusOk);
    EXPECT_EQ(s, want);
  }
  int64_t b = 0;
  ASSERT_EQ(ovkiFilterSeparableGetBufferSize_L({640, 1}, {3, 3}, Type8u, Type32f, 1, &b), StatusOk);
  EXPECT_EQ(b, 8544);
  ASSERT_EQ(ovkiFilterSeparableGetBufferSize_L({640, 9}, {3, 3}, Type16s, Type16s, 1, &b), StatusOk);
  EXPECT_EQ(b, 8520);
  ASSERT_EQ(ovkiFilterSeparableGetBufferSize_L({1, 1}, {1, 1}, Type8u, Type16s, 1, &b), StatusOk);
  EXPECT_EQ(b, 276);
  ASSERT_EQ(ovkiFilterSeparableGetBufferSize_L({1, 1}, {1, 1}, Type8u, Type32f, 1, &b), StatusOk);
  EXPECT_EQ(b, 284);
  // Layout: taps behind 64 bytes, column taps after the row taps.
  ovktest::GuardedBytes spec(139);
  const int16_t row[3] = {1, 2, 3}, col[3] = {4, 5, 6};
  ASSERT_EQ(ovkiFilterSeparableInit_16s(row, col, {3, 3}, -7, 99, Type8u, 3, reinterpret_cast<SeparableFilterSpec*>(spec.data())), StatusOk);
  int32_t head[5];
  std::memcpy(head, spec.data(), sizeof head);
  EXPECT_EQ(head[0], 0);
  EXPECT_EQ(head[1], 3);
  EXPECT_EQ(head[2], 3);
  EXPECT_EQ(head[3], -7);
  EXPECT_EQ(head[4], 99);
  const int16_t taps[6] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(std::memcmp(spec.data() + 64, taps, sizeof taps), 0);
  uint8_t* ptr[4];
  // The spec holds absolute addresses, so a byte copy would still name the taps of the original.
  // For 16-bit taps the first and third are set, the column taps starting at 64 + 3 x 2 = 70, and
  // the other two are null.
  std::memcpy(ptr, spec.data() + 24, sizeof ptr);
  EXPECT_EQ(ptr[0], spec.data() + 64);
  EXPECT_EQ(ptr[1], nullptr);
  EXPECT_EQ(ptr[2], spec.data() + 70);
  EXPECT_EQ(ptr[3], nullptr);
}

TEST(Separable, ErrorsWriteNothing) {
  int s = 0;
  int64_t b = 0;
  // In the 64-bit queries a bad size is reported before a null output. Init below does the
  // reverse: a null spec is reported although the height is zero.
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize_L({0, 3}, Type16s, 1, nullptr), StatusBadSize);
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize_L({3, 3}, Type16s, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize_L({3, 3}, Type8u, 1, &s), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSeparableGetSpecSize_L({3, 3}, Type32f, 2, &s), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize_L({0, 1}, {3, 3}, Type8u, Type16s, 1, nullptr), StatusBadSize);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize_L({4, 1}, {3, 3}, Type8u, Type16s, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize_L({4, 1}, {3, 3}, Type32s, Type16s, 1, &b), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize_L({4, 1}, {3, 3}, Type8u, Type8u, 1, &b), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSeparableGetBufferSize_L({4, 1}, {3, 3}, Type8u, Type16s, 2, &b), StatusBadChannelLayout);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(b, 0);
  ovktest::GuardedBytes spec(151);
  auto* sp = reinterpret_cast<SeparableFilterSpec*>(spec.data());
  const float f3[3] = {1, 2, 1};
  const int16_t i3[3] = {1, 2, 1};
  spec.snapshot();
  EXPECT_EQ(ovkiFilterSeparableInit_32f_L(nullptr, f3, {3, 3}, Type8u, 1, sp), StatusNullPointer);
  EXPECT_EQ(ovkiFilterSeparableInit_32f_L(f3, f3, {3, 0}, Type8u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterSeparableInit_32f_L(f3, f3, {3, 0}, Type8u, 1, sp), StatusBadSize);
  EXPECT_EQ(ovkiFilterSeparableInit_32f_L(f3, f3, {3, 3}, Type16s, 1, sp), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSeparableInit_32f_L(f3, f3, {3, 3}, Type32f, 5, sp), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterSeparableInit_16s_L(i3, i3, {3, 3}, 4, 0, Type16u, 1, sp), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSeparableInit_16s_L(i3, i3, {3, 3}, 0, 0, Type8u, 1, sp), StatusZeroDivisor);
  // One snapshot taken before the first Init covers all the failing calls, so a partial write by
  // any of them is seen here.
  EXPECT_TRUE(spec.unchanged());

  ASSERT_EQ(ovkiFilterSeparableInit_16s_L(i3, i3, {3, 3}, 4, 0, Type8u, 1, sp), StatusOk);
  ovktest::GuardedBytes fspec(151);
  auto* fsp = reinterpret_cast<SeparableFilterSpec*>(fspec.data());
  ASSERT_EQ(ovkiFilterSeparableInit_32f_L(f3, f3, {3, 3}, Type32f, 1, fsp), StatusOk);
  ovktest::GuardedBytes buf(4096);
  uint8_t* bp = buf.data();
  ovktest::Guarded<uint8_t> src(64 * 3), dst(64 * 3);
  ovktest::Guarded<int16_t> sdst(64 * 3);
  ovktest::Guarded<float> fsrc(64 * 3), fdst(64 * 3);
  dst.fill(7);
  sdst.fill(7);
  fdst.fill(7);
  dst.snapshot();
  sdst.snapshot();
  fdst.snapshot();
  const ImageSizeL roi{8, 8};
  const uint8_t v3[3] = {1, 2, 3};
  // The calls run while the table is being filled, so buffers, specs and snapshots must be ready
  // above it. The loop afterwards only compares, which lets one run name every wrong status.
  struct Case {
    const char* name;
    StatusCode expect, got;
  } cases[] = {
      {"null src", StatusNullPointer, ovkiFilterSeparable_8u_C1R_L(nullptr, 8, dst.data(), 8, roi, BorderReplicate, 0, sp, bp)},
      {"null spec", StatusNullPointer, ovkiFilterSeparable_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, BorderReplicate, 0, nullptr, bp)},
      {"size before value", StatusBadSize, ovkiFilterSeparable_8u_C3R_L(src.data(), 24, dst.data(), 24, {0, 8}, BorderReplicate, nullptr, sp, bp)},
      {"value for every kind", StatusNullPointer, ovkiFilterSeparable_8u_C3R_L(src.data(), 24, dst.data(), 24, roi, BorderReplicate, nullptr, sp, bp)},
      {"step", StatusBadStep, ovkiFilterSeparable_8u_C3R_L(src.data(), 23, dst.data(), 24, roi, BorderReplicate, v3, sp, bp)},
      {"negative step", StatusBadStep, ovkiFilterSeparable_8u_C1R_L(src.data(), -8, dst.data(), 8, roi, BorderReplicate, 0, sp, bp)},
      {"8u16s dst multiple", StatusStepNotElementMultiple, ovkiFilterSeparable_8u16s_C1R_L(src.data(), 8, sdst.data(), 17, roi, BorderReplicate, 0, sp, bp)},
      {"32f multiple", StatusStepNotElementMultiple, ovkiFilterSeparable_32f_C3R_L(fsrc.data(), 96, fdst.data(), 98, {8, 2}, BorderReplicate, reinterpret_cast<const float*>(v3), fsp, bp)},
      {"float spec for 8u", StatusNullPointer, ovkiFilterSeparable_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, BorderReplicate, 0, fsp, bp)},
      {"16-bit spec for 32f", StatusNullPointer, ovkiFilterSeparable_32f_C1R_L(fsrc.data(), 32, fdst.data(), 32, roi, BorderReplicate, 0, sp, bp)},
      {"0x70", StatusBadBorderType, ovkiFilterSeparable_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, 0x70, 0, sp, bp)},
      {"wrap", StatusBadBorderType, ovkiFilterSeparable_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, BorderWrap, 0, sp, bp)},
      {"neutral", StatusBadBorderType, ovkiFilterSeparable_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, BorderNeutral, 0, sp, bp)},
      {"0x106", StatusBadBorderType, ovkiFilterSeparable_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, 0x106, 0, sp, bp)},
      {"negative word", StatusBadBorderType, ovkiFilterSeparable_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, -1, 0, sp, bp)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expect) << c.name;
  // The snapshots must be checked before the accepted calls below, which do write to the
  // destinations.
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(sdst.unchanged());
  EXPECT_TRUE(fdst.unchanged());
  // Accepted: an odd source step for 8u16s, 0x46 and 0xF1, a one-channel
  // spec for four channels.
  EXPECT_EQ(ovkiFilterSeparable_8u16s_C1R_L(src.data(), 9, sdst.data(), 16, {8, 4}, BorderReplicate, 0, sp, bp), StatusOk);
  EXPECT_EQ(ovkiFilterSeparable_8u_C1R_L(src.data() + 8, 16, dst.data(), 8, {4, 4}, 0x46, 0, sp, bp), StatusOk);
}

}  // namespace
