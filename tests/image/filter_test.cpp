// General linear filter with borders: sizes and records, every type and
// layout against OpenCV's filter2D (centred anchor passed explicitly, delta =
// the offset) and against a plain single-precision reference in the filter's
// summation order, in-memory sides through views of a larger image, the
// rounding word on narrow pieces, the plain 64f filter, and errors that
// write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "image/filter_call.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;
using ovktest::callFilter;

template <class T>
constexpr DataTypeCode kType = std::is_same_v<T, uint8_t>    ? Type8u
                               : std::is_same_v<T, uint16_t> ? Type16u
                               : std::is_same_v<T, int16_t>  ? Type16s
                               : std::is_same_v<T, float>    ? Type32f
                                                             : Type64f;

// A record in guarded caller memory, deliberately misaligned.
struct Record {
  template <class K>
  Record(const std::vector<K>& taps, ImageSize k, ImageSize roi, DataTypeCode type, int c, int mode = RoundNearestEven,
         int offset = 0) {
    int specSize = 0;
    const DataTypeCode kt = std::is_same_v<K, double> ? Type64f : Type32f;
    EXPECT_EQ(ovkiFilterBorderGetSize(k, roi, type, kt, c, &specSize, &bufSize), StatusOk);
    mem.resize(specSize + 3);
    spec = reinterpret_cast<FilterBorderSpec*>(mem.data() + 3);
    if constexpr (std::is_same_v<K, double>) {
      EXPECT_EQ(ovkiFilterBorderInit_64f(taps.data(), k, type, c, mode, spec), StatusOk);
    } else {
      EXPECT_EQ(ovkiFilterBorderInit_32f(taps.data(), k, type, c, mode, spec), StatusOk);
    }
    if (offset != 0) {
      EXPECT_EQ(ovkiFilterBorderSetMode(HintNone, offset, spec), StatusOk);
    }
  }
  std::vector<uint8_t> mem;
  FilterBorderSpec* spec;
  int bufSize = 0;
};

template <class T, int C>
std::vector<T> runFilter(Plane<T>& p, const std::vector<std::conditional_t<std::is_same_v<T, double>, double, float>>& taps,
                         int kw, int kh, int border, const T* value, int mode = RoundNearestEven, int offset = 0) {
  const ImageSize roi{p.w, p.h};
  Record rec(taps, {kw, kh}, roi, kType<T>, C, mode, offset);
  ovktest::GuardedBytes buf(rec.bufSize);
  ovktest::Guarded<T> dst(static_cast<size_t>(p.w) * p.h * C);
  dst.fill(T(7));
  const StatusCode st = callFilter<T, C>(p.roi(), p.step(), dst.data(), p.w * C * int(sizeof(T)), roi, border, value,
                                         rec.spec, buf.data());
  EXPECT_EQ(st, StatusOk);
  EXPECT_TRUE(dst.canariesIntact() && buf.canariesIntact());
  return dst.vec();
}

// The filter's own order in single precision: rows over the columns below
// kw rounded down to 8, then the rest; the first step a product.
template <class T>
float sumRef(const Plane<T>& p, const std::vector<float>& k, int kw, int kh, int x, int y, int ch, int border,
             const T* value, bool split) {
  const int ax = (kw - 1) / 2, ay = (kh - 1) / 2, km = split ? kw & ~7 : 0;
  float a = 0;
  bool first = true;
  auto step = [&](int r, int c) {
    const float px = static_cast<float>(ovktest::bordered(p, x - ax + c, y - ay + r, ch, border, value));
    a = first ? k[r * kw + c] * px : std::fma(k[r * kw + c], px, a);
    first = false;
  };
  for (int r = 0; r < kh; ++r)
    for (int c = 0; c < km; ++c) step(r, c);
  for (int r = 0; r < kh; ++r)
    for (int c = km; c < kw; ++c) step(r, c);
  return a;
}

// Two-dimensional runs: each group of eight taps of a kernel row, and the
// rest of each row, summed on its own (a product, then fused multiply-adds);
// the runs added in order: groups of row 0, of row 1, ..., then the rests of
// row 0, row 1, ...; a rest of one tap under two rows or more is fused into
// the sum.
template <class T>
float runsRef(const Plane<T>& p, const std::vector<float>& k, int kw, int kh, int x, int y, int ch, int border,
              const T* value) {
  const int ax = (kw - 1) / 2, ay = (kh - 1) / 2, km = kw & ~7;
  float a = 0;
  bool first = true;
  auto run = [&](int r, int j0, int j1) {
    auto px = [&](int j) { return static_cast<float>(ovktest::bordered(p, x - ax + j, y - ay + r, ch, border, value)); };
    if (kh > 1 && j1 - j0 == 1 && !first) {
      a = std::fma(k[r * kw + j0], px(j0), a);
      return;
    }
    float v = k[r * kw + j0] * px(j0);
    for (int j = j0 + 1; j < j1; ++j) v = std::fma(k[r * kw + j], px(j), v);
    a = first ? v : a + v;
    first = false;
  };
  for (int r = 0; r < kh; ++r)
    for (int g = 0; g < km; g += 8) run(r, g, g + 8);
  if (km < kw)
    for (int r = 0; r < kh; ++r) run(r, km, kw);
  return a;
}

// Pieces under eight pixels of four-channel 16-bit pixels: from +0, rows
// top to bottom; a row of eight taps or more fills eight lane sums over its
// groups from the left, folded ((q0 + q4) + (q2 + q6)) + ((q1 + q5) + (q3 +
// q7)); then the rest fused left to right.
template <class T>
float narrow16Ref(const Plane<T>& p, const std::vector<float>& k, int kw, int kh, int x, int y, int ch, int border,
                  const T* value) {
  const int ax = (kw - 1) / 2, ay = (kh - 1) / 2, G = kw / 8;
  float a = 0;
  for (int r = 0; r < kh; ++r) {
    auto px = [&](int m) { return static_cast<float>(ovktest::bordered(p, x - ax + m, y - ay + r, ch, border, value)); };
    if (G > 0) {
      float q[8] = {};
      for (int g = 0; g < G; ++g)
        for (int i = 0; i < 8; ++i) q[i] = std::fma(k[r * kw + 8 * g + i], px(8 * g + i), q[i]);
      a = a + (((q[0] + q[4]) + (q[2] + q[6])) + ((q[1] + q[5]) + (q[3] + q[7])));
    }
    for (int m = 8 * G; m < kw; ++m) a = std::fma(k[r * kw + m], px(m), a);
  }
  return a;
}

// One-column kernels over integer pixels: operations of eight rows, then the
// rest, each in its form over the partial sum w (P01 = fma(t0, x0, t1 x1)
// and so on, Q = P01 + P23, Qw = Q or Q + w); five-row rests below the
// element width rounded down to 16 take their own form, and the last element
// of an odd width sums every operation in tap order.
template <class T>
float columnRef(const Plane<T>& p, const std::vector<float>& k, int kh, int x, int y, int ch, int border,
                const T* value, int elements) {
  const int ay = (kh - 1) / 2, e = x * p.c + ch;
  const bool chain = (elements & 1) && e == elements - 1, five = e < (elements & ~15);
  float w = 0;
  for (int r0 = 0; r0 < kh; r0 += 8) {
    const int n = std::min(8, kh - r0);
    const bool first = r0 == 0;
    float t[8], v[8];
    for (int j = 0; j < n; ++j) {
      t[j] = k[r0 + j];
      v[j] = static_cast<float>(ovktest::bordered(p, x, y - ay + r0 + j, ch, border, value));
    }
    auto P = [&](int j) { return std::fma(t[j], v[j], t[j + 1] * v[j + 1]); };
    if (chain || n == 1) {
      float a = first ? t[0] * v[0] : std::fma(t[0], v[0], w);
      for (int j = 1; j < n; ++j) a = std::fma(t[j], v[j], a);
      w = a;
    } else if (five && n == 5) {
      const float tail = std::fma(t[2], v[2], std::fma(t[3], v[3], t[4] * v[4]));
      w = first ? P(0) + tail : std::fma(t[1], v[1], std::fma(t[0], v[0], w)) + tail;
    } else if (n == 2) {
      w = first ? P(0) : P(0) + w;
    } else if (n == 3) {
      w = first ? std::fma(t[2], v[2], P(0)) : std::fma(t[2], v[2], P(0)) + w;
    } else {
      float qw = P(0) + P(2);
      if (!first) qw = qw + w;
      if (n == 4) w = qw;
      else if (n == 5) w = std::fma(t[4], v[4], qw);
      else if (n == 6) w = qw + P(4);
      else if (n == 7) w = P(4) + std::fma(t[6], v[6], qw);
      else w = P(4) + std::fma(t[6], v[6], std::fma(t[7], v[7], qw));
    }
  }
  return w;
}

template <class T>
T nearRef(float v) {
  constexpr float hi = static_cast<float>(std::numeric_limits<T>::max());
  constexpr float lo = static_cast<float>(std::numeric_limits<T>::min());
  if (v >= hi) return std::numeric_limits<T>::max();
  if (v <= lo) return std::numeric_limits<T>::min();
  return static_cast<T>(std::nearbyint(v));
}

struct Shape {
  int kw, kh;
};
const Shape kShapes[] = {{1, 5}, {5, 1}, {3, 3}, {5, 5}, {8, 8}, {9, 9}, {17, 3}, {2, 2}, {4, 1}, {1, 1}};
const int kWidths[] = {1, 2, 5, 7, 8, 9, 16, 17, 40};
const int kBorders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderReplicate | BorderInMemTop | BorderInMemLeft,
                        BorderConstant | BorderInMemBottom | BorderInMemRight, BorderMirror | BorderInMemLeft};

template <class T, int C>
void checkIntegers(double lo, double hi, float tapScale, int offset) {
  int seed = 11, offByOne = 0, total = 0;
  for (const Shape& s : kShapes)
    for (int w : kWidths)
      for (int b : kBorders) {
        const int h = (w % 3 == 0) ? 3 : 11;
        Plane<T> p(w, h, C, 20, ++seed, lo, hi);
        std::vector<float> taps = ovktest::uniform<float>(size_t(s.kw) * s.kh, -tapScale, tapScale, seed);
        const T value[4] = {T(hi / 3), T(hi / 2), T(hi), T(lo)};
        const std::vector<T> got = runFilter<T, C>(p, taps, s.kw, s.kh, b, value, RoundNearestEven, offset);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
              // 2-D kernels over integer pixels (not one-channel 16s) sum in
              // runs on pieces of eight pixels or more (the interior of wide
              // rows); narrow pieces keep the per-pixel order; edges of wide
              // rows are left to the OpenCV check below.
              const bool runs = !(std::is_same_v<T, int16_t> && C == 1) && s.kw > 1 && s.kh > 1;
              const int ax = (s.kw - 1) / 2, R = s.kw - 1 - ax;
              const bool wideHere = w >= 8 && x >= ax && x < w - R && (s.kw >= w || w - s.kw >= 8);
              if (runs && w >= 8 && !wideHere) continue;
              // One-column kernels over regions of eight pixels or more (nine
              // for 8u C4) run in their fixed forms, except one-channel 16s.
              const bool column = s.kw == 1 && s.kh > 1 && !(std::is_same_v<T, int16_t> && C == 1) &&
                                  w >= (std::is_same_v<T, uint8_t> && C == 4 ? 9 : 8);
              // Four-channel 16-bit pieces under eight pixels sum per pixel in
              // lane groups; one-channel 16s sums in tap order throughout.
              constexpr bool is16 = !std::is_same_v<T, uint8_t>;
              const bool narrow16 = is16 && C == 4 && ovktest::pieceWidth(w, h, s.kw, s.kh, b, x, y) < 8;
              const float sum = column                 ? columnRef(p, taps, s.kh, x, y, c, b, value, w * C)
                                : narrow16             ? narrow16Ref(p, taps, s.kw, s.kh, x, y, c, b, value)
                                : runs && wideHere     ? runsRef(p, taps, s.kw, s.kh, x, y, c, b, value)
                                                       : sumRef(p, taps, s.kw, s.kh, x, y, c, b, value,
                                                                !(std::is_same_v<T, int16_t> && C == 1));
              const T want = nearRef<T>(sum + float(offset));
              ASSERT_EQ(got[(size_t(y) * w + x) * C + c], want)
                  << "k " << s.kw << "x" << s.kh << " w " << w << " border " << b << " at " << x << "," << y;
            }
        if ((b & 0xF0) == 0) {
          cv::Mat out;
          cv::Mat kern(s.kh, s.kw, CV_32F, taps.data());
          cv::filter2D(p.isolated(), out, -1, kern, cv::Point((s.kw - 1) / 2, (s.kh - 1) / 2), offset,
                       ovktest::cvBorder(b));
          if (b == BorderConstant) continue;  // OpenCV's constant border is 0, checked below
          for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * C; ++i) {
              const int d = std::abs(int(got[size_t(y) * w * C + i]) - int(out.ptr<T>(y)[i]));
              ASSERT_LE(d, 1);
              offByOne += d;
              ++total;
            }
        }
      }
  // Differences of one are rare (a sum next to a half, summed in another order).
  EXPECT_LT(offByOne, total / 50 + 1) << offByOne << " of " << total;
}

TEST(FilterBorder, Integer8uMatchesReferenceAndOpenCv) {
  checkIntegers<uint8_t, 1>(0, 255, 0.3f, 0);
  checkIntegers<uint8_t, 3>(0, 255, 0.3f, 5);
  checkIntegers<uint8_t, 4>(0, 255, 0.3f, 0);
}
TEST(FilterBorder, Integer16MatchesReferenceAndOpenCv) {
  checkIntegers<uint16_t, 1>(0, 65535, 0.3f, 0);
  checkIntegers<uint16_t, 3>(0, 65535, 0.3f, 9);
  checkIntegers<uint16_t, 4>(0, 65535, 0.3f, 0);
  checkIntegers<int16_t, 1>(-32768, 32767, 0.3f, 0);
  checkIntegers<int16_t, 3>(-32768, 32767, 0.3f, 0);
  checkIntegers<int16_t, 4>(-32768, 32767, 0.3f, 0);
}

// One-column kernels of every length 2 to 17 over every width 1 to 17 and
// beyond, bit for bit in their fixed forms; the shorter kernels also under
// every rule, rows beyond the region in memory, and heights around the
// two-row passes.
template <class T, int C>
void checkColumns(double lo, double hi, int offset) {
  struct Frame {
    int border, h;
  };
  const Frame frames[] = {{BorderMirror, 5},
                          {BorderReplicate, 1},
                          {BorderConstant, 6},
                          {BorderReplicate | BorderInMemTop | BorderInMemBottom, 7},
                          {BorderConstant | BorderInMemBottom, 2}};
  int seed = 300;
  for (int kh = 2; kh <= 17; ++kh)
    for (int w : {1, 2, 3, 7, 8, 9, 15, 16, 17, 33})
      for (const Frame& fr : frames) {
        if (&fr != frames && (kh > 8 || (w != 9 && w != 33))) break;
        const int h = fr.h, b = fr.border;
        Plane<T> p(w, h, C, 8, ++seed, lo, hi);
        std::vector<float> taps = ovktest::uniform<float>(size_t(kh), -0.4f, 0.4f, seed);
        const T value[4] = {T(11), T(200), T(37), T(90)};
        const std::vector<T> got = runFilter<T, C>(p, taps, 1, kh, b, value, RoundNearestEven, offset);
        const bool wide = w >= (std::is_same_v<T, uint8_t> && C == 4 ? 9 : 8);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
              const float sum = wide ? columnRef(p, taps, kh, x, y, c, b, value, w * C)
                                     : sumRef(p, taps, 1, kh, x, y, c, b, value, true);
              ASSERT_EQ(got[(size_t(y) * w + x) * C + c], nearRef<T>(sum + float(offset)))
                  << kh << " w " << w << " h " << h << " b " << b;
            }
      }
}
// One-row kernels of every length 2 to 17 over integer pixels: groups of
// eight taps then the rest, each summed on its own and added in order, on
// the pieces of eight pixels or more (nine for 8u C4) the band scheme makes.
template <class T, int C>
void checkRows(double lo, double hi, int offset) {
  int seed = 500;
  for (int kw = 2; kw <= 17; ++kw)
    for (int w : {1, 3, 8, 9, 15, 17, 26, 40})
      for (int b : {int(BorderReplicate), BorderMirror | BorderInMemLeft}) {
        const int h = 3;
        Plane<T> p(w, h, C, 20, ++seed, lo, hi);
        std::vector<float> taps = ovktest::uniform<float>(size_t(kw), -0.4f, 0.4f, seed);
        const T value[4] = {};
        const std::vector<T> got = runFilter<T, C>(p, taps, kw, 1, b, value, RoundNearestEven, offset);
        const int thr = std::is_same_v<T, uint8_t> && C == 4 ? 9 : 8;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
              const bool wide = ovktest::pieceWidth(w, h, kw, 1, b, x, y) >= thr;
              const float sum = wide                              ? runsRef(p, taps, kw, 1, x, y, c, b, value)
                                : !std::is_same_v<T, uint8_t> && C == 4 ? narrow16Ref(p, taps, kw, 1, x, y, c, b, value)
                                                                        : sumRef(p, taps, kw, 1, x, y, c, b, value, true);
              ASSERT_EQ(got[(size_t(y) * w + x) * C + c], nearRef<T>(sum + float(offset)))
                  << kw << " w " << w << " at " << x;
            }
      }
}
// 2-D kernels over integer pixels (not one-channel 16s) with every side in
// memory, so that a row is one piece: in runs from eight pixels (nine for
// four-channel 8u), in the per-pixel order below; within 1 of OpenCV.
template <class T, int C>
void checkIntRuns(double lo, double hi, int offset) {
  const int threshold = std::is_same_v<T, uint8_t> && C == 4 ? 9 : 8;
  const int b = BorderReplicate | BorderInMemTop | BorderInMemBottom | BorderInMemLeft | BorderInMemRight;
  int seed = 900;
  for (int kw = 2; kw <= 17; ++kw)
    for (int kh : {2, 3})
      for (int w = 1; w <= 48; w += w < 18 ? 1 : 6) {
        const int h = 3, m = 20;
        Plane<T> p(w, h, C, m, ++seed, lo, hi);
        const std::vector<float> taps = ovktest::uniform<float>(size_t(kw) * kh, -0.3f, 0.3f, seed);
        const std::vector<T> got = runFilter<T, C>(p, taps, kw, kh, b, nullptr, RoundNearestEven, offset);
        cv::Mat out;
        cv::filter2D(p.whole(), out, -1, cv::Mat(kh, kw, CV_32F, const_cast<float*>(taps.data())),
                     cv::Point((kw - 1) / 2, (kh - 1) / 2), offset, cv::BORDER_REPLICATE);
        constexpr bool is16C4 = !std::is_same_v<T, uint8_t> && C == 4;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
              const float sum = w >= threshold ? runsRef(p, taps, kw, kh, x, y, c, b, (const T*)nullptr)
                                : is16C4       ? narrow16Ref(p, taps, kw, kh, x, y, c, b, (const T*)nullptr)
                                               : sumRef(p, taps, kw, kh, x, y, c, b, (const T*)nullptr, true);
              const T g = got[(size_t(y) * w + x) * C + c];
              ASSERT_EQ(g, nearRef<T>(sum + float(offset))) << C << " k " << kw << "x" << kh << " w " << w << " at "
                                                             << x << "," << y << "," << c;
              ASSERT_LE(std::abs(int(g) - int(out.ptr<T>(m + y)[(m + x) * C + c])), 1);
            }
      }
}

// Constant pixels 1, 2, ... by channel under taps 2 and 0.5 (first and last,
// the rest 0): sums 2.5 k round to even, the offset added first; a NaN tap
// gives the top of the range, 0 for 16u, on regions of nine pixels or more.
template <class T, int C>
void checkIntRunValues(T nanWant) {
  constexpr bool unsignedT = !std::is_same_v<T, int16_t>;
  for (const Shape s : {Shape{2, 2}, Shape{9, 2}, Shape{16, 3}, Shape{17, 2}})
    for (int w : {9, 17, 48})
      for (int offset : {0, 1}) {
        if (!unsignedT && offset) continue;
        Plane<T> p(w, 4, C, 20, 1, 0, 0);
        for (size_t i = 0; i < p.data.size(); ++i) p.data[i] = T(i % C + 1);
        std::vector<float> taps(size_t(s.kw) * s.kh, 0.f);
        taps.front() = 2.f;
        taps.back() = 0.5f;
        const std::vector<T> got = runFilter<T, C>(p, taps, s.kw, s.kh, BorderReplicate, nullptr, RoundNearestEven, offset);
        for (size_t i = 0; i < got.size(); ++i) {
          const float v = 2.5f * float(i % C + 1) + float(offset);
          ASSERT_EQ(got[i], T(std::nearbyint(v))) << s.kw << "x" << s.kh << " w " << w << " offset " << offset;
        }
        // Every side in memory: one piece per row (four-channel 16-bit
        // pieces under eight pixels take a NaN to 0).
        taps[taps.size() / 2] = std::nanf("");
        const int inMem = BorderReplicate | BorderInMemTop | BorderInMemBottom | BorderInMemLeft | BorderInMemRight;
        for (T g : runFilter<T, C>(p, taps, s.kw, s.kh, inMem, nullptr, RoundNearestEven, offset))
          ASSERT_EQ(g, nanWant) << s.kw << "x" << s.kh << " w " << w;
      }
}

TEST(FilterBorder, IntegerTwoDimensionalRuns) {
  checkIntRuns<uint8_t, 1>(0, 255, 0);
  checkIntRuns<uint8_t, 3>(0, 255, 2);
  checkIntRuns<uint8_t, 4>(0, 255, 1);
  checkIntRuns<int16_t, 3>(-32768, 32767, 0);
  checkIntRuns<int16_t, 4>(-32768, 32767, 0);
  checkIntRuns<uint16_t, 1>(0, 65535, 3);
  checkIntRuns<uint16_t, 3>(0, 65535, 0);
  checkIntRuns<uint16_t, 4>(0, 65535, 0);
  checkIntRunValues<uint8_t, 1>(255);
  checkIntRunValues<uint8_t, 4>(255);
  checkIntRunValues<int16_t, 3>(32767);
  checkIntRunValues<int16_t, 4>(32767);
  checkIntRunValues<uint16_t, 1>(0);
  checkIntRunValues<uint16_t, 3>(0);
  checkIntRunValues<uint16_t, 4>(0);
}

TEST(FilterBorder, IntegerRowsInGroups) {
  checkRows<uint8_t, 1>(0, 255, 0);
  checkRows<uint8_t, 3>(0, 255, 4);
  checkRows<uint8_t, 4>(0, 255, 0);
  checkRows<uint16_t, 3>(0, 65535, 0);
  checkRows<uint16_t, 4>(0, 65535, 9);
  checkRows<int16_t, 3>(-32768, 32767, 0);
  checkRows<int16_t, 4>(-32768, 32767, 0);
}

TEST(FilterBorder, IntegerColumnsInFixedForms) {
  checkColumns<uint8_t, 1>(0, 255, 3);
  checkColumns<uint8_t, 3>(0, 255, 0);
  checkColumns<uint8_t, 4>(0, 255, 0);
  checkColumns<uint16_t, 1>(0, 65535, 7);
  checkColumns<uint16_t, 3>(0, 65535, 0);
  checkColumns<uint16_t, 4>(0, 65535, 0);
  checkColumns<int16_t, 3>(-32768, 32767, 0);
  checkColumns<int16_t, 4>(-32768, 32767, 0);
}

// Chosen columns: (0.25, 0.5, 0.25) over 100, 200, 300 gives 200; an offset
// of 10 on a sum of 2.5 gives 12 (ties to even); a NaN tap saturates high
// (16u: 0).
TEST(FilterBorder, IntegerColumnValues) {
  const std::vector<float> taps = {0.25f, 0.5f, 0.25f};
  Plane<int16_t> p(12, 3, 3, 0, 1);
  for (int x = 0; x < 36; ++x) p.data[x] = 100, p.data[36 + x] = 200, p.data[72 + x] = 300;
  const int16_t zero[3] = {};
  EXPECT_EQ((runFilter<int16_t, 3>(p, taps, 1, 3, BorderReplicate, zero)[40]), 200);
  Plane<uint8_t> q(12, 3, 1, 0, 1);
  std::fill(q.data.begin(), q.data.end(), uint8_t(5));
  const uint8_t z8 = 0;
  EXPECT_EQ((runFilter<uint8_t, 1>(q, {0.5f, 0.0f, 0.0f}, 1, 3, BorderReplicate, &z8, RoundNearestEven, 10)[15]), 12);
  const std::vector<float> nan = {0.5f, std::nanf(""), 0.5f};
  EXPECT_EQ((runFilter<uint8_t, 1>(q, nan, 1, 3, BorderReplicate, &z8)[15]), 255);
  Plane<uint16_t> u(12, 3, 1, 0, 1);
  const uint16_t z16 = 0;
  EXPECT_EQ((runFilter<uint16_t, 1>(u, nan, 1, 3, BorderReplicate, &z16)[15]), 0);
  EXPECT_EQ((runFilter<int16_t, 3>(p, nan, 1, 3, BorderReplicate, zero)[40]), 32767);
}

// Constant borders with a nonzero value against OpenCV through copyMakeBorder.
TEST(FilterBorder, ConstantValueMatchesOpenCv) {
  Plane<uint8_t> p(23, 9, 3, 0, 5);
  std::vector<float> taps = ovktest::uniform<float>(25, -0.3f, 0.3f, 3);
  const uint8_t value[3] = {200, 17, 90};
  const std::vector<uint8_t> got = runFilter<uint8_t, 3>(p, taps, 5, 5, BorderConstant, value);
  cv::Mat padded, out;
  cv::copyMakeBorder(p.isolated(), padded, 2, 2, 2, 2, cv::BORDER_CONSTANT, cv::Scalar(200, 17, 90));
  cv::filter2D(padded, out, -1, cv::Mat(5, 5, CV_32F, taps.data()), cv::Point(2, 2), 0, cv::BORDER_CONSTANT);
  for (int y = 0; y < 9; ++y)
    for (int i = 0; i < 23 * 3; ++i) EXPECT_LE(std::abs(int(got[y * 69 + i]) - out.ptr<uint8_t>(y + 2)[i + 6]), 1);
}

template <int C>
void check32f() {
  int seed = 100;
  for (const Shape& s : kShapes)
    for (int w : kWidths)
      for (int b : kBorders) {
        const int h = 6;
        Plane<float> p(w, h, C, 20, ++seed, -100, 100);
        std::vector<float> taps = ovktest::uniform<float>(size_t(s.kw) * s.kh, -1.f, 1.f, seed);
        const float value[4] = {3.5f, -2.f, 1.f, 0.25f};
        const std::vector<float> got = runFilter<float, C>(p, taps, s.kw, s.kh, b, value);
        const int ax = (s.kw - 1) / 2, ay = (s.kh - 1) / 2;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
              double ref = 0, mag = 0;
              for (int r = 0; r < s.kh; ++r)
                for (int q = 0; q < s.kw; ++q) {
                  const double t = taps[r * s.kw + q] * double(ovktest::bordered(p, x - ax + q, y - ay + r, c, b, value));
                  ref += t;
                  mag += std::fabs(t);
                }
              ASSERT_LE(std::fabs(got[(size_t(y) * w + x) * C + c] - ref), 1e-5 * mag + 1e-30)
                  << s.kw << "x" << s.kh << " w " << w << " b " << b;
            }
        if (b == BorderReplicate || b == BorderMirror) {
          cv::Mat out;
          cv::filter2D(p.isolated(), out, -1, cv::Mat(s.kh, s.kw, CV_32F, taps.data()), cv::Point(ax, ay), 0,
                       ovktest::cvBorder(b));
          for (int y = 0; y < h; ++y)
            for (int i = 0; i < w * C; ++i)
              ASSERT_NEAR(got[size_t(y) * w * C + i], out.ptr<float>(y)[i], 2e-3);
        }
      }
}

TEST(FilterBorder, Float32AgainstDoubleAndOpenCv) {
  check32f<1>();
  check32f<3>();
  check32f<4>();
}

// One-channel floats bit for bit: every output one fused multiply-add per
// tap in row-major order, from a plain product of tap 0 for the 3x3, 5x5,
// 3- and 5-tap shapes, from +0 otherwise. Heights around the six-row passes,
// widths around one and two vectors, edge columns built by every rule;
// signed zeros, infinities and a NaN among the pixels, zero taps among the
// taps.
TEST(FilterBorder, Float32OneChannelOrder) {
  const Shape shapes[] = {{3, 3}, {5, 5}, {7, 7}, {9, 9}, {4, 4}, {3, 5}, {1, 3}, {5, 1}, {6, 1}, {11, 11}};
  const int borders[] = {BorderReplicate,
                         BorderMirror,
                         BorderConstant,
                         BorderReplicate | BorderInMemTop | BorderInMemRight,
                         BorderConstant | BorderInMemBottom | BorderInMemLeft,
                         BorderMirror | BorderInMemLeft | BorderInMemRight,
                         BorderInMemAll};
  int seed = 900;
  for (const Shape& s : shapes)
    for (int w : {8, 9, 15, 16, 17, 24, 33, 47})
      for (int h : {1, 3, 5, 6, 7, 13})
        for (int b : borders) {
          Plane<float> p(w, h, 1, 12, ++seed, -100, 100);
          if (seed % 3 == 0) {
            p.data[seed % p.data.size()] = -0.0f;
            p.data[(seed * 7) % p.data.size()] = std::numeric_limits<float>::infinity();
            p.data[(seed * 13) % p.data.size()] = std::numeric_limits<float>::quiet_NaN();
          }
          std::vector<float> taps = ovktest::uniform<float>(size_t(s.kw) * s.kh, -1.f, 1.f, seed);
          for (size_t i = seed % 4; i < taps.size(); i += 5) taps[i] = 0.0f;
          const float value = -2.5f;
          const std::vector<float> got = runFilter<float, 1>(p, taps, s.kw, s.kh, b, &value);
          const bool product = (s.kw == s.kh && s.kw <= 5) || (s.kh == 1 && (s.kw == 3 || s.kw == 5)) ||
                               (s.kw == 1 && (s.kh == 3 || s.kh == 5));
          const int ax = (s.kw - 1) / 2, ay = (s.kh - 1) / 2;
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
              float a = 0.0f;
              for (int t = 0; t < s.kw * s.kh; ++t) {
                const float px = ovktest::bordered(p, x - ax + t % s.kw, y - ay + t / s.kw, 0, b, &value);
                a = t == 0 && product ? taps[0] * px : std::fma(taps[t], px, a);
              }
              const float g = got[size_t(y) * w + x];
              if (std::isnan(g) && std::isnan(a)) continue;  // which NaN survives is the processor's choice
              ASSERT_EQ(std::memcmp(&g, &a, 4), 0) << s.kw << "x" << s.kh << " " << w << "x" << h << " b " << b
                                                   << " at " << x << "," << y << ": " << g << " vs " << a;
            }
        }
}

// Three- and four-channel floats bit for bit in their fixed orders: one-row
// and 2-D kernels in runs, one-column kernels in their pairing of rows, and
// three-channel pieces under eight pixels from +0
// with each kernel row taken from its right end (eight lane sums first for
// rows of eight taps or more).
float rowGroupsRef(const std::vector<float>& px, const std::vector<float>& t) {
  const int n = int(t.size());
  auto group = [&](int a, int b) {
    float s = t[a] * px[a];
    for (int j = a + 1; j < b; ++j) s = std::fma(t[j], px[j], s);
    return s;
  };
  float a = group(0, n < 8 ? n : 8);
  int j = 8;
  for (; j + 8 <= n; j += 8) a = a + group(j, j + 8);
  if (n > 8 && j < n) a = a + group(j, n);
  return a;
}

float columnRef(const std::vector<float>& x, const std::vector<float>& t) {
  const int n = int(t.size());
  float w = 0;
  for (int r0 = 0; r0 < n; r0 += 8) {
    const int m = n - r0 < 8 ? n - r0 : 8;
    auto X = [&](int j) { return x[r0 + j]; };
    auto T = [&](int j) { return t[r0 + j]; };
    const bool first = r0 == 0;
    if (m == 1) {
      w = first ? T(0) * X(0) : std::fma(T(0), X(0), w);
      continue;
    }
    const float p01 = std::fma(T(0), X(0), T(1) * X(1));
    const float p23 = m >= 4 ? std::fma(T(2), X(2), T(3) * X(3)) : 0;
    const float p45 = m >= 6 ? std::fma(T(4), X(4), T(5) * X(5)) : 0;
    const float q = p01 + p23;
    float b = 0;
    switch (m) {
      case 2: b = p01; break;
      case 3: b = std::fma(T(2), X(2), p01); break;
      case 4: b = q; break;
      case 5: b = std::fma(T(4), X(4), q); break;
      case 6: b = q + p45; break;
      case 7: b = p45 + std::fma(T(6), X(6), q); break;
      default: b = p45 + std::fma(T(6), X(6), std::fma(T(7), X(7), q)); break;
    }
    w = first ? b : w + b;
  }
  return w;
}

template <int C>
float narrowRef(const Plane<float>& p, const std::vector<float>& k, int kw, int kh, int x, int y, int ch, int b) {
  const int ax = (kw - 1) / 2, ay = (kh - 1) / 2, G = kw / 8;
  float a = 0;
  for (int r = 0; r < kh; ++r) {
    auto U = [&](int j) { return k[r * kw + kw - 1 - j]; };
    auto P = [&](int j) { return ovktest::bordered(p, x - ax + kw - 1 - j, y - ay + r, ch, b, (const float*)nullptr); };
    if (G > 0) {
      float q[8] = {};
      for (int g = 0; g < G; ++g)
        for (int i = 0; i < 8; ++i) q[i] = std::fma(U(8 * g + i), P(8 * g + i), q[i]);
      a = a + (((q[0] + q[4]) + (q[2] + q[6])) + ((q[1] + q[5]) + (q[3] + q[7])));
    }
    for (int j = 8 * G; j < kw; ++j) a = std::fma(U(j), P(j), a);
  }
  return a;
}

template <int C>
void checkFloatOrders() {
  const Shape shapes[] = {{1, 1}, {3, 1}, {8, 1}, {12, 1}, {17, 1}, {24, 1}, {1, 2}, {1, 3}, {1, 5}, {1, 7},
                          {1, 8}, {1, 9}, {1, 16}, {1, 20}, {3, 3}, {9, 2}, {16, 3}, {7, 4}, {5, 5}, {19, 2}};
  int seed = 300;
  for (const Shape& s : shapes)
    for (int w : {1, 3, 7, 8, 13, 40})
      for (int b : {int(BorderReplicate), BorderMirror | BorderInMemLeft, BorderReplicate | BorderInMemTop}) {
        const int h = 5;
        Plane<float> p(w, h, C, 30, ++seed, -100, 100);
        std::vector<float> taps = ovktest::uniform<float>(size_t(s.kw) * s.kh, -1.f, 1.f, seed);
        const std::vector<float> got = runFilter<float, C>(p, taps, s.kw, s.kh, b, nullptr);
        const int ax = (s.kw - 1) / 2, ay = (s.kh - 1) / 2, R = s.kw - 1 - ax;
        const bool narrow = C == 3 && w < 8;
        // A middle piece between edge bands may itself be under eight pixels.
        if (!narrow && C == 3 && s.kw < w && w - s.kw < 8) continue;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            // Edge bands of three-channel rows may be narrow pieces; the
            // interior never is.
            if (!narrow && C == 3 && (x < ax || x >= w - R)) continue;
            for (int c = 0; c < C; ++c) {
              float want;
              if (narrow) {
                want = narrowRef<C>(p, taps, s.kw, s.kh, x, y, c, b);
              } else if (s.kw > 1 && s.kh > 1) {
                want = runsRef(p, taps, s.kw, s.kh, x, y, c, b, (const float*)nullptr);
              } else if (s.kh == 1) {
                std::vector<float> px(s.kw);
                for (int j = 0; j < s.kw; ++j) px[j] = ovktest::bordered(p, x - ax + j, y, c, b, (const float*)nullptr);
                want = rowGroupsRef(px, taps);
              } else {
                std::vector<float> px(s.kh);
                for (int j = 0; j < s.kh; ++j) px[j] = ovktest::bordered(p, x, y - ay + j, c, b, (const float*)nullptr);
                want = columnRef(px, taps);
              }
              const float g = got[(size_t(y) * w + x) * C + c];
              ASSERT_EQ(std::memcmp(&g, &want, 4), 0)
                  << C << " " << s.kw << "x" << s.kh << " w " << w << " b " << b << " at " << x << "," << y << " " << g
                  << " vs " << want;
            }
          }
      }
}

TEST(FilterBorder, Float32ThreeFourChannelOrders) {
  checkFloatOrders<3>();
  checkFloatOrders<4>();
}

// One-channel 8u and 16u one-row kernels: group sums of eight taps added in
// order, then the offset and the conversion (interior pieces).
template <class T>
void checkIntRows(double hi, int offset) {
  int seed = 700;
  for (int kw : {8, 9, 12, 16, 17, 24})
    for (int w : {40, 61}) {
      Plane<T> p(w, 4, 1, 30, ++seed, 0, hi);
      std::vector<float> taps = ovktest::uniform<float>(size_t(kw), -0.4f, 0.4f, seed);
      const std::vector<T> got = runFilter<T, 1>(p, taps, kw, 1, BorderReplicate, nullptr, RoundNearestEven, offset);
      const int ax = (kw - 1) / 2, R = kw - 1 - ax;
      for (int y = 0; y < 4; ++y)
        for (int x = ax; x < w - R; ++x) {
          std::vector<float> px(kw);
          for (int j = 0; j < kw; ++j) px[j] = float(ovktest::bordered(p, x - ax + j, y, 0, BorderReplicate, (const T*)nullptr));
          ASSERT_EQ(got[size_t(y) * w + x], nearRef<T>(rowGroupsRef(px, taps) + float(offset)))
              << kw << " w " << w << " at " << x << "," << y;
        }
    }
}

TEST(FilterBorder, IntegerRowsInGroupsOfEight) {
  checkIntRows<uint8_t>(255, 3);
  checkIntRows<uint16_t>(65535, 0);
}

TEST(FilterBorder, Double64AndInMemoryViewMatchOpenCv) {
  for (const Shape& s : kShapes) {
    Plane<double> p(37, 13, 1, 20, 9, -50, 50);
    std::vector<double> taps = ovktest::uniform<double>(size_t(s.kw) * s.kh, -1, 1, 4);
    const std::vector<double> got = runFilter<double, 1>(p, taps, s.kw, s.kh, BorderInMemAll, nullptr);
    cv::Mat out;
    cv::Mat view = p.view();
    cv::filter2D(view, out, -1, cv::Mat(s.kh, s.kw, CV_64F, taps.data()), cv::Point((s.kw - 1) / 2, (s.kh - 1) / 2),
                 0, cv::BORDER_REPLICATE);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 37; ++x) ASSERT_NEAR(got[y * 37 + x], out.at<double>(y, x), 1e-11);
  }
}

// The plain 64f filter convolves around the anchor, reading memory only.
// The bordered 64f filter places its footprint as every other type: a 3x3
// kernel's first tap meets (x - 1, y - 1), a 2x2 kernel covers rows y, y + 1
// and columns x, x + 1.
TEST(FilterBorder, Double64Footprint) {
  for (int kk : {2, 3}) {
    Plane<double> p(9, 7, 1, 0, 1);
    std::fill(p.data.begin(), p.data.end(), 0.0);
    p.data[3 * 9 + 4] = 1.0;  // pixel (4, 3)
    std::vector<double> taps(size_t(kk) * kk);
    for (size_t i = 0; i < taps.size(); ++i) taps[i] = double(i + 1);
    const std::vector<double> got = runFilter<double, 1>(p, taps, kk, kk, BorderConstant, &p.data[0]);
    const int a = (kk - 1) / 2;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x) {
        // Output (x, y) sees the pixel at column 4 - x + a, row 3 - y + a of its footprint.
        const int m = 4 - x + a, r = 3 - y + a;
        const double want = (m >= 0 && m < kk && r >= 0 && r < kk) ? taps[r * kk + m] : 0.0;
        ASSERT_EQ(got[size_t(y) * 9 + x], want) << kk << " at " << x << "," << y;
      }
  }
}

TEST(Filter64f, ConvolvesAroundAnchor) {
  int size = 0;
  EXPECT_EQ(ovkiFilterGetBufSize_64f_C1R({3, 3}, 10, &size), StatusOk);
  EXPECT_EQ(size, 704);
  EXPECT_EQ(ovkiFilterGetBufSize_64f_C1R({1, 1}, 1, &size), StatusOk);
  EXPECT_EQ(size, 192);
  EXPECT_EQ(ovkiFilterGetBufSize_64f_C1R({1, 1}, 0, &size), StatusBadSize);
  EXPECT_EQ(ovkiFilterGetBufSize_64f_C1R({0, 1}, 0, nullptr), StatusNullPointer);
  for (ImagePoint a : {ImagePoint{1, 1}, ImagePoint{0, 0}, ImagePoint{2, 3}, ImagePoint{-1, 0}}) {
    Plane<double> p(19, 7, 1, 6, 3, -5, 5);
    std::vector<double> k = ovktest::uniform<double>(12, -1, 1, 8);  // 3 wide, 4 high
    EXPECT_EQ(ovkiFilterGetBufSize_64f_C1R({3, 4}, 19, &size), StatusOk);
    ovktest::GuardedBytes buf(size);
    std::vector<double> dst(19 * 7);
    EXPECT_EQ(ovkiFilter_64f_C1R(p.roi(), p.step(), dst.data(), 19 * 8, {19, 7}, k.data(), {3, 4}, a, buf.data()),
              StatusOk);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 19; ++x) {
        double ref = 0;
        for (int v = 0; v < 4; ++v)
          for (int u = 0; u < 3; ++u) ref += k[v * 3 + u] * p.at(x + a.x - u, y + a.y - v, 0);
        ASSERT_NEAR(dst[y * 19 + x], ref, 1e-12);
      }
  }
  double d = 0, s = 0, k = 1;
  EXPECT_EQ(ovkiFilter_64f_C1R(&s, 8, &d, 8, {0, 0}, nullptr, {1, 1}, {0, 0}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilter_64f_C1R(&s, 8, &d, 8, {1, 1}, &k, {1, 0}, {0, 0}, nullptr), StatusBadSize);
  EXPECT_EQ(ovkiFilter_64f_C1R(&s, 7, &d, 8, {1, 1}, &k, {1, 1}, {0, 0}, nullptr), StatusBadStep);
  EXPECT_EQ(ovkiFilter_64f_C1R(&s, 8, &d, -8, {1, 1}, &k, {1, 1}, {0, 0}, nullptr), StatusBadStep);
}

// One-channel float and double kernels of kw >= V taps a row (V = 16 floats,
// 8 doubles), in the rows after the last group of four of a call (all rows
// of a call under four rows), sum each kernel row's columns from
// V * (kw / V) on right to left, for the outputs of a call at least 2V wide
// that lie before its last full vector; every other output adds its taps
// left to right. A call is the interior or one bordered band of the band
// scheme (ovktest::callOf). Pixels and taps of 1, -1 and a half ulp of 1 make the two orders
// round apart; each case checks that they do before it compares.
template <class A>
void checkTailOrder(int kw, int kh, int W, int H, int border, bool plain, int seed) {
  SCOPED_TRACE(testing::Message() << (sizeof(A) == 8 ? "64f " : "32f ") << kw << "x" << kh << " " << W << "x" << H
                                  << " border " << border << (plain ? " plain" : ""));
  constexpr int V = sizeof(A) == 8 ? 8 : 16;
  const A e = std::ldexp(A(1), -std::numeric_limits<A>::digits);
  const A pixVals[] = {1, -1, e, -e, 3 * e, 1, -1};
  const A tapVals[] = {1, -1, 1, 0.5};
  Plane<A> p(W, H, 1, 24, seed);
  const std::vector<int> pick = ovktest::uniform<int>(p.data.size() + size_t(kw) * kh, 0, 1 << 20, seed + 1);
  for (size_t i = 0; i < p.data.size(); ++i) p.data[i] = pixVals[pick[i] % 7];
  std::vector<A> taps(size_t(kw) * kh);
  for (size_t i = 0; i < taps.size(); ++i) taps[i] = tapVals[pick[p.data.size() + i] % 4];
  std::vector<A> got(size_t(W) * H);
  const A value = -1;
  if (plain) {
    // Anchor at the kernel's last element: footprint (r, c) of output (x, y)
    // is pixel (x + c, y + r), with kernel element N - 1 - (r kw + c).
    int size = 0;
    ASSERT_EQ(ovkiFilterGetBufSize_64f_C1R({kw, kh}, W, &size), StatusOk);
    ovktest::GuardedBytes buf(size);
    ASSERT_EQ(ovkiFilter_64f_C1R(reinterpret_cast<double*>(p.roi()), p.step(), reinterpret_cast<double*>(got.data()),
                                 W * 8, {W, H}, reinterpret_cast<const double*>(taps.data()), {kw, kh},
                                 {kw - 1, kh - 1}, buf.data()),
              StatusOk);
  } else {
    got = runFilter<A, 1>(p, taps, kw, kh, border, &value);
  }
  const int n = kw * kh, kq = kw / V * V;
  int differ = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      auto term = [&](int r, int c, A acc) {
        const int t = r * kw + c;
        const A px = plain ? p.at(x + c, y + r, 0)
                           : ovktest::bordered(p, x - (kw - 1) / 2 + c, y - (kh - 1) / 2 + r, 0, border, &value);
        return std::fma(plain ? taps[n - 1 - t] : taps[t], px, acc);
      };
      A up = 0, rev = 0;
      for (int r = 0; r < kh; ++r) {
        for (int c = 0; c < kw; ++c) up = term(r, c, up);
        for (int c = 0; c < kq; ++c) rev = term(r, c, rev);
        for (int c = kw - 1; c >= kq; --c) rev = term(r, c, rev);
      }
      differ += std::memcmp(&up, &rev, sizeof(A)) != 0;
      const ovktest::CallRegion cr = plain ? ovktest::CallRegion{0, W, 0, H} : ovktest::callOf(W, H, kw, kh, border, x, y);
      const bool reversed = kw >= V && cr.w >= 2 * V && y - cr.y0 >= cr.h / 4 * 4 && x - cr.x0 < cr.w / V * V - V;
      const A want = reversed ? rev : up;
      ASSERT_EQ(std::memcmp(&got[size_t(y) * W + x], &want, sizeof(A)), 0)
          << "at " << x << "," << y << ": " << got[size_t(y) * W + x] << " vs " << want
          << (reversed ? " (tails right to left)" : " (left to right)");
    }
  ASSERT_GT(differ, 0) << "the two orders never round apart";
}

TEST(FilterBorder, OneRowPassesSumKernelRowTailsRightToLeft) {
  struct Case {
    bool dbl, plain;
    int kw, kh, W, H, border;
  };
  const int kMem = BorderInMemAll;
  const Case cases[] = {
      {true, false, 10, 1, 32, 5, kMem},              // row 4: blocks at 0, 8, 16 reversed; 24 and rows 0-3 not
      {true, true, 10, 1, 32, 5, 0},                  // the plain filter, one call
      {false, false, 18, 1, 64, 5, kMem},             // blocks at 0, 16, 32 of row 4
      {true, true, 11, 3, 40, 7, 0},                  // 2-D, three one-row passes
      {false, false, 18, 2, 64, 7, BorderReplicate},  // bands: bottom row, interior rows 4 and 5
      {true, false, 10, 2, 32, 6, BorderMirror},      // 2-D, mirrored bands
      {true, false, 14, 3, 45, 9, BorderConstant},    // top and bottom bands of one row each
      {false, false, 66, 1, 160, 2, BorderReplicate}, // left and right bands two vectors wide
      {false, false, 18, 5, 64, 3, BorderReplicate},  // whole-copy mode (kh > H): one call
      {true, false, 12, 1, 15, 3, kMem},              // narrower than two vectors: left to right
      {false, false, 20, 2, 31, 2, kMem},
      {true, true, 12, 1, 15, 2, 0},
  };
  int seed = 40;
  for (const Case& c : cases) {
    if (c.dbl)
      checkTailOrder<double>(c.kw, c.kh, c.W, c.H, c.border, c.plain, ++seed);
    else
      checkTailOrder<float>(c.kw, c.kh, c.W, c.H, c.border, c.plain, ++seed);
  }
}

// Narrow pieces round by the rounding word, wide ones with the thread's mode.
// Sums that are NaN or infinite saturate: NaN to the top of 8u and 16s and
// to 0 of 16u, +inf to the top, -inf to the bottom.
template <class T>
void checkSpecialSums(T nanWant) {
  for (float tap : {std::nanf(""), INFINITY, -INFINITY}) {
    Plane<T> p(20, 6, 1, 0, 5, 1, 100);
    const std::vector<float> taps = {0, 0, 0, 0, tap, 0, 0, 0, 0};
    const std::vector<T> got = runFilter<T, 1>(p, taps, 3, 3, BorderReplicate, nullptr);
    const T want = std::isnan(tap) ? nanWant : tap > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    for (T g : got) ASSERT_EQ(g, want) << tap;
  }
}

TEST(FilterBorder, SpecialSumsSaturate) {
  checkSpecialSums<uint8_t>(255);
  checkSpecialSums<uint16_t>(0);
  checkSpecialSums<int16_t>(32767);
}

// Four-channel 16-bit regions under eight pixels round by the record's
// word (a NaN to 0), wider ones by the thread's mode; one-channel 16s always
// by the thread's mode.
TEST(FilterBorder, SixteenBitDrivers) {
  auto c4 = [](auto v, int w, float tap, int mode, int offset) {
    using T = decltype(v);
    Plane<T> p(w, 2, 4, 0, 1);
    std::fill(p.data.begin(), p.data.end(), v);
    return runFilter<T, 4>(p, {tap}, 1, 1, BorderReplicate, nullptr, mode, offset)[0];
  };
  EXPECT_EQ(c4(int16_t(11), 7, 0.25f, RoundTowardZero, 0), 2);
  EXPECT_EQ(c4(int16_t(11), 8, 0.25f, RoundTowardZero, 0), 3);
  EXPECT_EQ(c4(uint16_t(1), 5, 0.5f, RoundNearestEven, 100), 100);
  EXPECT_EQ(c4(uint16_t(3), 5, 0.5f, RoundNearestEven, 100), 102);
  const int16_t ties[] = {5, 7, -5, 1, -1};
  const int16_t even[] = {2, 4, -2, 0, 0}, away[] = {3, 4, -3, 1, -1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(c4(ties[i], 3, 0.5f, RoundNearestEven, 0), even[i]) << ties[i];
    EXPECT_EQ(c4(ties[i], 3, 0.5f, RoundNearestAway, 0), away[i]) << ties[i];
  }
  EXPECT_EQ(c4(int16_t(3), 4, std::nanf(""), RoundNearestEven, 0), 0);
  EXPECT_EQ(c4(uint16_t(3), 4, std::nanf(""), RoundTowardZero, 0), 0);
  EXPECT_EQ(c4(int16_t(3), 9, std::nanf(""), RoundNearestEven, 0), 32767);
  // One channel: sums beyond the 32-bit range saturate; the record's rounding word is
  // not read.
  for (int w : {3, 20}) {
    Plane<int16_t> p(w, 2, 1, 0, 1);
    std::fill(p.data.begin(), p.data.end(), int16_t(32767));
    EXPECT_EQ((runFilter<int16_t, 1>(p, {35000.f, 35000.f}, 2, 1, BorderReplicate, nullptr)[0]), 32767);
    std::fill(p.data.begin(), p.data.end(), int16_t(5));
    EXPECT_EQ((runFilter<int16_t, 1>(p, {0.5f}, 1, 1, BorderReplicate, nullptr, RoundNearestAway)[0]), 2);
    EXPECT_EQ((runFilter<int16_t, 1>(p, {0.5f}, 1, 1, BorderReplicate, nullptr, RoundTowardZero)[0]), 2);
  }
}

TEST(FilterBorder, RoundingWordOnNarrowPieces) {
  const std::vector<float> box(9, 2.7f / 9.0f * 1.0f);
  for (int w : {4, 16}) {
    Plane<uint8_t> p(w, 5, 1, 0, 1);
    std::fill(p.data.begin(), p.data.end(), uint8_t(1));
    const std::vector<float> one = {2.7f};
    const std::vector<uint8_t> got = runFilter<uint8_t, 1>(p, one, 1, 1, BorderReplicate, nullptr, RoundTowardZero);
    for (uint8_t v : got) EXPECT_EQ(v, w == 4 ? 2 : 3);
  }
  // Ties: 2.5 and 3.5 by word 1 give 2 and 4, by word 2 give 3 and 4.
  for (int mode : {RoundNearestEven, RoundNearestAway})
    for (int v : {5, 7}) {
      Plane<uint8_t> p(4, 3, 1, 0, 1);
      std::fill(p.data.begin(), p.data.end(), uint8_t(v));
      const std::vector<uint8_t> got = runFilter<uint8_t, 1>(p, {0.5f}, 1, 1, BorderReplicate, nullptr, mode);
      const int want = mode == RoundNearestAway ? (v + 1) / 2 : (v == 5 ? 2 : 4);
      EXPECT_EQ(got[0], want);
    }
  // 16s ties away from zero: -2.5 gives -3.
  Plane<int16_t> p(3, 2, 3, 0, 1);
  std::fill(p.data.begin(), p.data.end(), int16_t(-5));
  EXPECT_EQ((runFilter<int16_t, 3>(p, {0.5f}, 1, 1, BorderReplicate, nullptr, RoundNearestAway)[0]), -3);
  // A 3x3 box of 1/9 over a constant image keeps its value on both paths.
  for (int w : {7, 8}) {
    Plane<uint8_t> q(w, 4, 1, 0, 1);
    std::fill(q.data.begin(), q.data.end(), uint8_t(77));
    for (uint8_t v : runFilter<uint8_t, 1>(q, std::vector<float>(9, 1.f / 9), 3, 3, BorderReplicate, nullptr)) EXPECT_EQ(v, 77);
  }
  (void)box;
}

TEST(FilterBorder, SizesAndRecords) {
  int spec = 0, buf = 0;
  EXPECT_EQ(ovkiFilterBorderGetSize({1, 1}, {10, 10}, Type8u, Type32f, 1, &spec, &buf), StatusOk);
  EXPECT_EQ(spec, 447);
  EXPECT_EQ(ovkiFilterBorderGetSize({0, 1}, {10, 10}, Type8u, Type32f, 1, &spec, &buf), StatusBadSize);
  EXPECT_EQ(ovkiFilterBorderGetSize({1, 1}, {10, 10}, Type8u, Type64f, 1, &spec, &buf), StatusBadDataType);
  EXPECT_EQ(ovkiFilterBorderGetSize({1, 1}, {10, 10}, Type64f, Type64f, 2, nullptr, &buf), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterBorderGetSize({1, 1}, {10, 10}, Type32s, Type32f, 7, nullptr, nullptr), StatusBadDataType);
  EXPECT_EQ(ovkiFilterBorderGetSize({1, 1}, {10, 10}, Type8u, Type32f, 5, &spec, &buf), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterBorderGetSize({1, 1}, {10, 10}, Type8u, Type32f, 1, &spec, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBorderGetSize({3, 3}, {100, 100}, Type32f, Type16s, 1, &spec, &buf), StatusOk);
  buf = 5;
  EXPECT_EQ(ovkiFilterBorderGetSize({3000, 3000}, {30000, 30000}, Type32f, Type32f, 4, &spec, &buf),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(buf, 0);

  std::vector<uint8_t> mem(4096);
  const float taps[9] = {};
  const double dt[9] = {};
  void* m = mem.data();
  auto* sp = static_cast<FilterBorderSpec*>(m);
  EXPECT_EQ(ovkiFilterBorderInit_32f(nullptr, {3, 3}, Type8u, 1, 1, sp), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 0}, Type8u, 1, 1, sp), StatusBadSize);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 3}, Type64f, 1, 1, sp), StatusBadDataType);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 3}, Type8u, 0, 1, sp), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 3}, Type8u, 1, 3, sp), StatusBadRoundMode);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 3}, Type8u, 1, -1, sp), StatusBadRoundMode);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 3}, Type8u, 1, 0x12, sp), StatusRoundFlagIgnored);
  EXPECT_EQ(ovkiFilterBorderInit_64f(dt, {3, 3}, Type64f, 1, 0x12, sp), StatusBadRoundMode);
  EXPECT_EQ(ovkiFilterBorderInit_64f(dt, {3, 3}, Type64f, 1, 0x11, sp), StatusOk);
  EXPECT_EQ(ovkiFilterBorderInit_64f(dt, {3, 3}, Type32f, 1, 1, sp), StatusBadDataType);
  EXPECT_EQ(ovkiFilterBorderInit_64f(dt, {3, 3}, Type64f, 2, 1, sp), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterBorderSetMode(HintNone, 0, sp), StatusOk);  // 64f: nothing changes
  EXPECT_EQ(ovkiFilterBorderSetMode(HintNone, 2, sp), StatusUnsupportedMode);
  EXPECT_EQ(ovkiFilterBorderSetMode(HintNone, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 3}, Type32f, 1, 1, sp), StatusOk);
  EXPECT_EQ(ovkiFilterBorderSetMode(HintAccurate, 5, sp), StatusUnsupportedMode);
  EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {3, 3}, Type16u, 3, 1, sp), StatusOk);
  EXPECT_EQ(ovkiFilterBorderSetMode(HintAccurate, 5, sp), StatusOk);
}

// Every error returns before anything is written.
TEST(FilterBorder, ErrorsWriteNothing) {
  Plane<uint8_t> p(8, 8, 1, 2, 1);
  std::vector<float> taps(9, 0.1f);
  Record rec(taps, {3, 3}, {8, 8}, Type8u, 1);
  ovktest::GuardedBytes buf(rec.bufSize);
  ovktest::Guarded<uint8_t> dst(64);
  dst.fill(9);
  dst.snapshot();
  buf.snapshot();
  const uint8_t v = 1;
  struct Case {
    const uint8_t* src;
    uint8_t* d;
    int ss, ds, w, h, border;
    const uint8_t* value;
    const FilterBorderSpec* spec;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, dst.data(), p.step(), 8, 8, 8, 1, &v, rec.spec, buf.data(), StatusNullPointer},
      {p.roi(), nullptr, p.step(), 8, 8, 8, 1, &v, rec.spec, buf.data(), StatusNullPointer},
      {p.roi(), dst.data(), p.step(), 8, 8, 8, 1, &v, nullptr, buf.data(), StatusNullPointer},
      {p.roi(), dst.data(), p.step(), 8, 8, 8, 1, &v, rec.spec, nullptr, StatusNullPointer},
      {p.roi(), dst.data(), p.step(), 8, 8, 8, 0xF6, nullptr, rec.spec, buf.data(), StatusNullPointer},
      {p.roi(), dst.data(), p.step(), 8, 0, 8, 1, &v, rec.spec, buf.data(), StatusBadSize},
      {p.roi(), dst.data(), 0, 8, 8, 8, 1, &v, rec.spec, buf.data(), StatusBadStep},
      {p.roi(), dst.data(), p.step(), 7, 8, 8, 1, &v, rec.spec, buf.data(), StatusBadStep},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ovkiFilterBorder_8u_C1R(c.src, c.ss, c.d, c.ds, {c.w, c.h}, c.border, c.value, c.spec, c.b), c.want);
  for (int b : {2, 4, 5, 7, 0x10, 0x100, -1, 0x102})
    EXPECT_EQ(ovkiFilterBorder_8u_C1R(p.roi(), p.step(), dst.data(), 8, {8, 8}, b, &v, rec.spec, buf.data()),
              StatusBadBorderType);
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(buf.unchanged());
}

}  // namespace
