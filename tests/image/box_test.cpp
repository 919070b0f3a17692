// Box filter and window sums: every type and layout against OpenCV's blur
// and unnormalised boxFilter (anchor ((mw-1)/2, (mh-1)/2)), every border word
// and in-memory side against a plain reference of the running sums and their
// rounding, in place and not, AC4 alpha untouched, buffer sizes, and errors
// that write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

// Type code for the buffer size queries; a type other than the three integer ones counts as float.
template <class T>
constexpr DataTypeCode kType = std::is_same_v<T, uint8_t>    ? Type8u
                               : std::is_same_v<T, uint16_t> ? Type16u
                               : std::is_same_v<T, int16_t>  ? Type16s
                                                             : Type32f;

// L names the layout: 1, 3 or 4 channels, or 9 for AC4, which stores four and filters three. With
// if constexpr the calls whose pointer types do not fit T are never instantiated. A combination
// without a branch returns StatusOk and writes nothing, so a new type or layout needs its own line
// here.
template <class T, int L>
StatusCode callBox(const T* s, int ss, T* d, int ds, ImageSize r, ImageSize m, int b, const T* v, uint8_t* buf) {
  if constexpr (std::is_same_v<T, uint8_t> && L == 1) return ovkiFilterBoxBorder_8u_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && L == 3) return ovkiFilterBoxBorder_8u_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && L == 4) return ovkiFilterBoxBorder_8u_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && L == 9) return ovkiFilterBoxBorder_8u_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 1) return ovkiFilterBoxBorder_16u_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 3) return ovkiFilterBoxBorder_16u_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 4) return ovkiFilterBoxBorder_16u_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 9) return ovkiFilterBoxBorder_16u_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 1) return ovkiFilterBoxBorder_16s_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 3) return ovkiFilterBoxBorder_16s_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 4) return ovkiFilterBoxBorder_16s_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 9) return ovkiFilterBoxBorder_16s_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 1) return ovkiFilterBoxBorder_32f_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 3) return ovkiFilterBoxBorder_32f_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 4) return ovkiFilterBoxBorder_32f_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 9) return ovkiFilterBoxBorder_32f_AC4R(s, ss, d, ds, r, m, b, v, buf);
  return StatusOk;
}

// Window sums of 8-bit pixels are 32-bit integers; those of the other types are floats.
template <class T>
using SumOf = std::conditional_t<std::is_same_v<T, uint8_t>, int32_t, float>;

// Same layout codes as callBox, but the destination type follows SumOf and ds counts bytes of that
// type.
template <class T, int L>
StatusCode callSum(const T* s, int ss, SumOf<T>* d, int ds, ImageSize r, ImageSize m, int b, const T* v,
                   uint8_t* buf) {
  if constexpr (std::is_same_v<T, uint8_t> && L == 1) return ovkiSumWindow_8u32s_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && L == 3) return ovkiSumWindow_8u32s_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && L == 4) return ovkiSumWindow_8u32s_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint8_t> && L == 9) return ovkiSumWindow_8u32s_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 1) return ovkiSumWindow_16u32f_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 3) return ovkiSumWindow_16u32f_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 4) return ovkiSumWindow_16u32f_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, uint16_t> && L == 9) return ovkiSumWindow_16u32f_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 1) return ovkiSumWindow_16s32f_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 3) return ovkiSumWindow_16s32f_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 4) return ovkiSumWindow_16s32f_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, int16_t> && L == 9) return ovkiSumWindow_16s32f_AC4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 1) return ovkiSumWindow_32f_C1R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 3) return ovkiSumWindow_32f_C3R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 4) return ovkiSumWindow_32f_C4R(s, ss, d, ds, r, m, b, v, buf);
  if constexpr (std::is_same_v<T, float> && L == 9) return ovkiSumWindow_32f_AC4R(s, ss, d, ds, r, m, b, v, buf);
  return StatusOk;
}

// kNearest rounds in the current mode, ties to even by default; kHalfUp adds one half and
// truncates; kBiased does the same on values shifted to be non-negative; kFloat does not round to
// an integer.
enum Rounding { kNearest, kHalfUp, kBiased, kFloat };

// The rule depends on the layout as well as the type: 16-bit images with one or three channels
// round to nearest, while four-channel and AC4 ones round halves up, with a bias if signed. 8-bit
// images round to nearest in every layout.
template <class T, int L>
constexpr Rounding kRounding = std::is_floating_point_v<T>                             ? kFloat
                               : (std::is_same_v<T, uint8_t> || L == 1 || L == 3)      ? kNearest
                               : std::is_same_v<T, int16_t>                            ? kBiased
                                                                                       : kHalfUp;

// The mean the filter stores for an exact window sum s over `area` pixels.
template <class T, int L>
double meanOf(double s, int area) {
  // The reciprocal is rounded to float before the multiplication. Dividing the exact sum instead
  // could land on the other side of a half and give a different integer.
  const float r = 1.0f / static_cast<float>(area);
  if constexpr (kRounding<T, L> == kFloat) {
    // Plain division in double, not the filter's own order of operations; the caller's relative
    // tolerance covers the difference.
    return s / area;
  } else {
    double v;
    // A sum of 5 over 2 pixels is 2.5: nearest gives 2, half up gives trunc(3.0) = 3. The bias is
    // needed because trunc goes towards zero: a mean of -1.25 plus 0.5 would truncate to 0,
    // whereas 32766.75 + 0.5 truncates to 32767 and gives -1 after the shift back. fma rounds the
    // product and the added half once.
    if constexpr (kRounding<T, L> == kNearest) v = std::nearbyint(static_cast<float>(s) * r);
    else if constexpr (kRounding<T, L> == kHalfUp) v = std::trunc(std::fma(r, static_cast<float>(s), 0.5f));
    else v = std::trunc(std::fma(r, static_cast<float>(s + 32768.0 * area), 0.5f)) - 32768;
    // Results outside the range of T saturate at its ends.
    const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return v < lo ? lo : v > hi ? hi : v;
  }
}

// Sum over the window of (x, y) in the bordered source.
template <class T>
double windowSum(const Plane<T>& p, int x, int y, int c, int mw, int mh, int word, const T* value) {
  // With an even mask the extra column or row lies to the right or below: a width of 4 covers x -
  // 1 to x + 2.
  const int ax = (mw - 1) / 2, ay = (mh - 1) / 2;
  // A double holds these sums of integer pixels exactly, so the reference brings in no rounding
  // before meanOf.
  double s = 0;
  for (int dy = -ay; dy < mh - ay; ++dy)
    for (int dx = -ax; dx < mw - ax; ++dx) {
      // With every side in memory the window reads the real pixels of the margin. Otherwise each
      // pixel goes through bordered, which takes the word, since some sides may still be in memory
      // while others are built.
      if ((word & BorderInMemAll) == BorderInMemAll) s += p.at(x + dx, y + dy, c);
      else s += ovktest::bordered(p, x + dx, y + dy, c, word, value);
    }
  return s;
}

// True if integer sums stay exact in float arithmetic, which represents every integer up to 2^24 =
// 16777216. The bound allows one column more than the window. At 65535 per pixel, (mw + 1) * mh
// may reach 256: an 11 x 11 mask gives 132 and passes, a 31 x 31 mask gives 992 and does not.
template <class T>
bool exactRange(int mw, int mh) {
  if constexpr (std::is_floating_point_v<T>) return true;
  else return 65535.0 * (mw + 1) * mh <= 16777216.0;
}

// Region, mask and border word. The low bits of the word choose how missing pixels are made; 0x10,
// 0x20, 0x40 and 0x80 say that the pixels above, below, to the left and to the right are in
// memory.
struct Case {
  int w, h, mw, mh, word;
};

// Built on the first call and shared by the mean and the sum tests, so an added case runs for
// every type and layout they check.
const std::vector<Case>& cases() {
  // Besides ordinary regions the list holds masks as large as or larger than the region, single
  // rows and columns, single pixels, and words that mix sides in memory with built ones.
  static const std::vector<Case> v = {
      {37, 23, 3, 3, BorderReplicate},  {37, 23, 3, 3, BorderMirror},    {37, 23, 3, 3, BorderConstant},
      {37, 23, 5, 5, BorderMirror},     {37, 23, 4, 4, BorderReplicate}, {37, 23, 2, 2, BorderMirror},
      {37, 23, 1, 1, BorderConstant},   {37, 23, 7, 1, BorderMirror},    {37, 23, 1, 6, BorderConstant},
      {37, 23, 11, 11, BorderReplicate}, {64, 40, 31, 31, BorderMirror}, {40, 35, 2, 7, 0x16},
      {37, 23, 5, 3, 0x31},             {37, 23, 4, 5, 0x53},            {37, 23, 6, 3, 0x96},
      {37, 23, 3, 4, 0xA3},             {37, 23, 5, 5, 0xF0},            {37, 23, 3, 3, 0xF1},
      {9, 7, 3, 3, BorderMirror},       {5, 3, 7, 5, BorderReplicate},   {4, 4, 5, 5, BorderConstant},
      {1, 1, 1, 1, BorderReplicate},    {1, 1, 3, 3, BorderMirror},      {3, 2, 4, 4, 0xF0},
      {6, 5, 6, 5, 0x71},               {2, 9, 2, 2, 0x23},
      // Rows wider than one 480-element tile, masks of several set bits.
      {300, 6, 31, 3, BorderMirror},    {250, 5, 13, 2, 0x31},           {500, 4, 127, 3, BorderReplicate},
  };
  return v;
}

template <class T, int L>
void checkBox(const Case& k, bool inPlace) {
  // ch is the number of stored channels and nc the number filtered; they differ only for AC4.
  constexpr int ch = L == 9 ? 4 : L, nc = L == 9 ? 3 : L;
  // 16 pixels are enough for every case with sides in memory. The 127-wide mask reaches 63 pixels
  // out, but its case builds all its borders.
  const int margin = 16;
  const double hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, float> ? 100 : 65535;
  const double lo = std::is_same_v<T, int16_t> ? -32768 : 0;
  Plane<T> src(k.w, k.h, ch, margin, 7 + k.w * 31 + k.mw, lo, hi);
  Plane<T> dst(k.w, k.h, ch, margin, 99, lo, hi);
  // In place, dst starts as a copy of the source with its margins. src itself is never passed for
  // writing, so the reference still sees the original pixels.
  if (inPlace) dst.data = src.data;
  const std::vector<T> before = dst.data;
  const T value[4] = {T(17), T(200), T(3), T(91)};
  int size = 0;
  ASSERT_EQ(ovkiFilterBoxBorderGetBufferSize({k.w, k.h}, {k.mw, k.mh}, kType<T>, ch, &size), StatusOk);
  // The working buffer has exactly the size the query returned, so the filter has to manage with
  // what it asked for.
  ovktest::Guarded<uint8_t> buf(size);
  const T* s = inPlace ? dst.roi() : src.roi();
  ASSERT_EQ((callBox<T, L>(s, src.step(), dst.roi(), dst.step(), {k.w, k.h}, {k.mw, k.mh}, k.word, value, buf.data())),
            StatusOk);
  const bool exact = exactRange<T>(k.mw, k.mh);
  for (int y = 0; y < k.h; ++y)
    for (int x = 0; x < k.w; ++x)
      for (int c = 0; c < ch; ++c) {
        const double got = dst.at(x, y, c);
        // The fourth channel of AC4 must keep what it held before the call, which in place is the
        // source's alpha.
        if (c >= nc) {
          ASSERT_EQ(got, before[static_cast<std::size_t>(y + margin) * dst.stride + (x + margin) * ch + c]);
          continue;
        }
        const double want = meanOf<T, L>(windowSum(src, x, y, c, k.mw, k.mh, k.word, value), k.mw * k.mh);
        // Integer means must match exactly while the sums are exact in float and may be off by one
        // beyond that. Float means get a relative tolerance that becomes absolute below 1.
        const double tol = std::is_floating_point_v<T> ? 1e-5 * std::max(1.0, std::fabs(want)) : exact ? 0 : 1;
        ASSERT_LE(std::fabs(got - want), tol) << "x " << x << " y " << y << " c " << c << " mask " << k.mw << "x"
                                              << k.mh << " word " << k.word << " in place " << inPlace;
      }
  // The rows and columns around the ROI are never written.
  for (int y = -margin; y < k.h + margin; ++y)
    for (int x = -margin; x < k.w + margin; ++x)
      if (y < 0 || x < 0 || y >= k.h || x >= k.w) {
        // Compares the whole margin with the copy taken before the call, so a write past any side
        // fails the test even when the pixels inside are right.
        for (int c = 0; c < ch; ++c)
          ASSERT_EQ(dst.at(x, y, c), before[static_cast<std::size_t>(y + margin) * dst.stride + (x + margin) * ch + c]);
      }
}

template <class T, int L>
void checkBoxAll() {
  for (const Case& k : cases())
    for (bool inPlace : {false, true}) {
      checkBox<T, L>(k, inPlace);
      // A failed ASSERT leaves only checkBox, not this loop. Without this check, every later case
      // would still run and report its own failures.
      if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(FilterBoxBorder, Reference8u) {
  checkBoxAll<uint8_t, 1>();
  checkBoxAll<uint8_t, 3>();
  checkBoxAll<uint8_t, 4>();
  checkBoxAll<uint8_t, 9>();
}
// Layouts 1 and 3 round to nearest here, 4 and 9 round halves up.
TEST(FilterBoxBorder, Reference16u) {
  checkBoxAll<uint16_t, 1>();
  checkBoxAll<uint16_t, 3>();
  checkBoxAll<uint16_t, 4>();
  checkBoxAll<uint16_t, 9>();
}
// Layouts 4 and 9 take the biased conversion; negative means occur because the source covers the
// full signed range.
TEST(FilterBoxBorder, Reference16s) {
  checkBoxAll<int16_t, 1>();
  checkBoxAll<int16_t, 3>();
  checkBoxAll<int16_t, 4>();
  checkBoxAll<int16_t, 9>();
}
TEST(FilterBoxBorder, Reference32f) {
  checkBoxAll<float, 1>();
  checkBoxAll<float, 3>();
  checkBoxAll<float, 4>();
  checkBoxAll<float, 9>();
}

// Against OpenCV: isolated images with each border kind, and a view into a
// larger image with every side in memory.
template <class T, int L>
void checkBlur() {
  constexpr int ch = L == 9 ? 4 : L, nc = L == 9 ? 3 : L;
  const double hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, float> ? 1 : 65535;
  const double lo = std::is_same_v<T, int16_t> ? -32768 : 0;
  const T value[4] = {T(9), T(50), T(120), T(33)};
  // The largest mask reaches 15 pixels to each side, inside the margin of 16, and each mask is
  // smaller than the 45 x 38 region.
  for (int mw : {1, 2, 3, 4, 7, 12, 31})
    for (int mh : {1, 3, 6, 11, 31})
      for (int word : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderInMemAll)}) {
        const int w = 45, h = 38, margin = 16;
        Plane<T> src(w, h, ch, margin, 5 + mw * 7 + mh, lo, hi);
        // The destination has no margin, since only values are compared here; checkBox looks for
        // stray writes.
        Plane<T> dst(w, h, ch, 0, 1, lo, hi);
        int size = 0;
        ASSERT_EQ(ovkiFilterBoxBorderGetBufferSize({w, h}, {mw, mh}, kType<T>, ch, &size), StatusOk);
        std::vector<uint8_t> buf(size);
        ASSERT_EQ((callBox<T, L>(src.roi(), src.step(), dst.roi(), dst.step(), {w, h}, {mw, mh}, word, value,
                                 buf.data())),
                  StatusOk);
        // OpenCV reads the pixels around a view from its parent image, which matches sides in
        // memory. The isolated image has no surroundings, so OpenCV has to build the border.
        cv::Mat in = word == BorderInMemAll ? src.view() : src.isolated(), want;
        const cv::Scalar sv(value[0], value[1], value[2], value[3]);
        // blur has no parameter for a border value. The image is therefore padded with the value
        // first, and blur runs on the inner view, where it finds the padding as neighbouring
        // pixels.
        if (word == BorderConstant) {
          cv::Mat padded;
          cv::copyMakeBorder(in, padded, 16, 16, 16, 16, cv::BORDER_CONSTANT, sv);
          in = padded(cv::Rect(16, 16, w, h));
        }
        // For sides in memory and for the constant border the neighbours already exist, so the
        // replicate mode passed here never comes into play.
        cv::blur(in, want, cv::Size(mw, mh), cv::Point((mw - 1) / 2, (mh - 1) / 2),
                 word == BorderInMemAll || word == BorderConstant ? cv::BORDER_REPLICATE : ovktest::cvBorder(word));
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            for (int c = 0; c < nc; ++c) {
              const double a = dst.at(x, y, c), b = want.ptr<T>(y)[x * ch + c];
              // Integer results may differ by one, because OpenCV need not settle halves the way
              // the layout in question does.
              const double tol = std::is_floating_point_v<T> ? 1e-5 * std::max(1.0, std::fabs(b)) : 1;
              ASSERT_LE(std::fabs(a - b), tol) << mw << "x" << mh << " word " << word << " at " << x << "," << y;
            }
      }
}

TEST(FilterBoxBorder, OpenCv) {
  checkBlur<uint8_t, 1>();
  checkBlur<uint8_t, 3>();
  checkBlur<uint8_t, 4>();
  checkBlur<uint16_t, 1>();
  checkBlur<uint16_t, 4>();
  checkBlur<int16_t, 3>();
  checkBlur<int16_t, 9>();
  checkBlur<float, 1>();
  checkBlur<float, 3>();
  checkBlur<float, 4>();
}

// Rounding of the conversions at exact halves.
TEST(FilterBoxBorder, Halves) {
  // The calls below compute one pixel each and share this buffer. No value pointer is needed,
  // since every side is in memory.
  uint8_t buf[4096];
  const uint16_t u12[2] = {1, 2}, u23[2] = {2, 3};
  uint16_t o[4];
  const int word = BorderInMemAll;
  // 2x1 masks read one pixel right: output 0 of each row.
  ASSERT_EQ(ovkiFilterBoxBorder_16u_C1R(u12, 4, o, 4, {1, 1}, {2, 1}, word, nullptr, buf), StatusOk);
  // The mean is 1.5, and both rounding to even and rounding halves up give 2; the next call, with
  // a mean of 2.5, tells the rules apart.
  EXPECT_EQ(o[0], 2);
  ASSERT_EQ(ovkiFilterBoxBorder_16u_C1R(u23, 4, o, 4, {1, 1}, {2, 1}, word, nullptr, buf), StatusOk);
  EXPECT_EQ(o[0], 2);  // ties to even
  // Two pixels of four equal channels, so each channel has the same mean of 2.5 as the one-channel
  // case above but follows the four-channel rule.
  const uint16_t q23[8] = {2, 2, 2, 2, 3, 3, 3, 3};
  ASSERT_EQ(ovkiFilterBoxBorder_16u_C4R(q23, 16, o, 16, {1, 1}, {2, 1}, word, nullptr, buf), StatusOk);
  EXPECT_EQ(o[0], 3);  // halves up
  // The anchor of a 4 x 1 mask is 1, so the call starts at the second pixel, s + 4, and its window
  // covers all four pixels. The biased rule computes trunc(32767.5 + 0.5) - 32768 = 0.
  const int16_t s[16] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t so[4];
  // 4x1 over 0, 0, -1, -1: -0.5 goes to 0 in both rounding rules.
  ASSERT_EQ(ovkiFilterBoxBorder_16s_C4R(s + 4, 32, so, 32, {1, 1}, {4, 1}, word, nullptr, buf), StatusOk);
  EXPECT_EQ(so[0], 0);
  // The same four values with one channel. Rounding to nearest sends -0.5 to the even neighbour,
  // zero.
  int16_t s1[4] = {0, 0, -1, -1};
  ASSERT_EQ(ovkiFilterBoxBorder_16s_C1R(s1 + 1, 8, so, 8, {1, 1}, {4, 1}, word, nullptr, buf), StatusOk);
  EXPECT_EQ(so[0], 0);
  // The 8-bit filter also sends 2.5 to the even 2.
  const uint8_t b[2] = {2, 3};
  uint8_t bo[1];
  ASSERT_EQ(ovkiFilterBoxBorder_8u_C1R(b, 2, bo, 2, {1, 1}, {2, 1}, word, nullptr, buf), StatusOk);
  EXPECT_EQ(bo[0], 2);
}

TEST(FilterBoxBorder, BufferSize) {
  int n = -1;
  ASSERT_EQ(ovkiFilterBoxBorderGetBufferSize({8, 8}, {3, 3}, Type8u, 1, &n), StatusOk);
  // Exact sizes are compared here and below, so any change to how the working buffer is laid out
  // has to update these numbers.
  EXPECT_EQ(n, 1280);
  ASSERT_EQ(ovkiFilterBoxBorderGetBufferSize({2, 2}, {3, 3}, Type16s, 1, &n), StatusOk);
  EXPECT_EQ(n, 960);
  ASSERT_EQ(ovkiSumWindowGetBufferSize({2, 2}, {3, 3}, Type16s, 1, &n), StatusOk);
  EXPECT_EQ(n, 960);
  // The float layout (ring, reserve, five patch areas) is the larger here.
  ASSERT_EQ(ovkiSumWindowGetBufferSize({100, 50}, {5, 5}, Type8u, 1, &n), StatusOk);
  EXPECT_EQ(n, 15168);
  ASSERT_EQ(ovkiSumWindowGetBufferSize({100, 50}, {3, 3}, Type16s, 1, &n), StatusOk);
  EXPECT_EQ(n, 8192);
  struct Bad {
    ImageSize roi, mask;
    DataTypeCode type;
    int ch;
    StatusCode want;
  };
  // The first entry has both a bad region and a bad mask and must report the region. The last two
  // overflow: the mask area 70000 * 70000 alone is 4900000000, beyond the range of int.
  const Bad bad[] = {
      {{0, 5}, {0, 3}, Type8u, 1, StatusBadSize},        {{5, 5}, {3, 0}, Type8u, 1, StatusBadMaskSize},
      {{5, 5}, {3, 3}, Type32fc, 1, StatusBadDataType}, {{5, 5}, {3, 3}, Type8u, 2, StatusBadChannelNumber},
      {{40000, 40000}, {30000, 3}, Type32f, 4, StatusSizeBeyondIntRange},
      {{3, 3}, {70000, 70000}, Type8u, 1, StatusSizeBeyondIntRange},
  };
  for (const Bad& b : bad) {
    // Set to a marker before the calls, because a failing query must leave the output untouched.
    n = -7;
    EXPECT_EQ(ovkiFilterBoxBorderGetBufferSize(b.roi, b.mask, b.type, b.ch, &n), b.want);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(ovkiSumWindowGetBufferSize(b.roi, b.mask, b.type, b.ch, &n), b.want);
    EXPECT_EQ(n, -7);
  }
  EXPECT_EQ(ovkiFilterBoxBorderGetBufferSize({5, 5}, {3, 3}, Type8u, 1, nullptr), StatusNullPointer);
  // At least a whole bordered image whenever the ROI is small against the mask.
  for (int w : {1, 4, 9})
    for (int m : {3, 5, 8}) {
      ASSERT_EQ(ovkiFilterBoxBorderGetBufferSize({w, 6}, {m, m}, Type16u, 4, &n), StatusOk);
      // Type16u with four channels takes 8 bytes per pixel, and the bordered image is w + m - 1 by
      // 6 + m - 1 pixels. For w = 9 and m = 8 that is 8 * 16 * 13 = 1664 bytes.
      EXPECT_GE(n, 2 * 4 * (w + m - 1) * (6 + m - 1));
    }
}

// Errors in each entry's order; nothing written.
TEST(FilterBoxBorder, Errors) {
  const int w = 8, h = 6;
  // Six rows of 32 bytes: 8 pixels of four 8-bit channels, or 8 floats.
  ovktest::Guarded<uint8_t> src(w * h * 4), dst(w * h * 4), buf(8192);
  const uint8_t v[4] = {1, 2, 3, 4};
  // Each case holds three expected codes, since the entries check their arguments in different
  // orders. wordFirst is for those that test the border word before anything else, pointersFirst
  // for those that begin with the pointers, and noWordCheck for the float entries, which accept
  // any word.
  struct E {
    const uint8_t* s;
    int ss;
    uint8_t* d;
    int ds;
    ImageSize roi, mask;
    int word;
    const uint8_t* v;
    uint8_t* b;
    StatusCode wordFirst, pointersFirst, noWordCheck;
  };
  uint8_t* S = src.data();
  uint8_t* D = dst.data();
  uint8_t* B = buf.data();
  // Several cases break two rules at once to pin the order. A null destination with word 0x10 is a
  // bad border for one group and a null pointer for the other. A zero width or a zero mask height
  // with a bad word separates the groups in the same way.
  const E es[] = {
      {nullptr, 32, D, 32, {w, h}, {3, 3}, 1, v, B, StatusNullPointer, StatusNullPointer, StatusNullPointer},
      {S, 32, nullptr, 32, {w, h}, {3, 3}, 0x10, v, B, StatusBadBorderType, StatusNullPointer, StatusNullPointer},
      {S, 32, D, 32, {w, h}, {3, 3}, 1, v, nullptr, StatusNullPointer, StatusNullPointer, StatusNullPointer},
      {S, 0, D, 32, {w, h}, {3, 3}, 1, v, B, StatusBadStep, StatusBadStep, StatusBadStep},
      {S, 32, D, -4, {w, h}, {3, 3}, 1, v, B, StatusBadStep, StatusBadStep, StatusBadStep},
      {S, 32, D, 32, {0, h}, {3, 3}, 1, v, B, StatusBadSize, StatusBadSize, StatusBadSize},
      {S, 32, D, 32, {w, h}, {3, 0}, 1, v, B, StatusBadMaskSize, StatusBadMaskSize, StatusBadMaskSize},
      {S, 32, D, 32, {w, h}, {3, 3}, 0x100, v, B, StatusBadBorderType, StatusBadBorderType, StatusOk},
      {S, 32, D, 32, {w, h}, {3, 3}, 2, v, B, StatusBadBorderType, StatusBadBorderType, StatusOk},
      {S, 32, D, 32, {w, h}, {3, 3}, 4, v, B, StatusBadBorderType, StatusBadBorderType, StatusOk},
      {S, 32, D, 32, {w, h}, {3, 3}, 6, nullptr, B, StatusNullPointer, StatusNullPointer, StatusNullPointer},
      {S, 32, D, 32, {0, h}, {3, 3}, 0x10, v, B, StatusBadBorderType, StatusBadSize, StatusBadSize},
      {S, 32, D, 32, {w, h}, {3, 0}, -1, v, B, StatusBadBorderType, StatusBadMaskSize, StatusBadMaskSize},
  };
  for (const E& e : es) {
    // Taken anew for each case, so that a stray write is tied to the case that made it.
    dst.snapshot();
    // 8u C3R checks the word first, 8u C1R and AC4R the pointers first.
    EXPECT_EQ(ovkiFilterBoxBorder_8u_C3R(e.s, e.ss, e.d, e.ds, e.roi, e.mask, e.word, e.v, e.b), e.wordFirst);
    // The casts to other pixel types are acceptable because each case must fail in the argument
    // checks, before any pixel is touched.
    EXPECT_EQ(ovkiFilterBoxBorder_16s_AC4R(reinterpret_cast<const int16_t*>(e.s), e.ss, reinterpret_cast<int16_t*>(e.d),
                                           e.ds, e.roi, e.mask, e.word, reinterpret_cast<const int16_t*>(e.v), e.b),
              e.wordFirst);
    EXPECT_EQ(ovkiSumWindow_16u32f_C4R(reinterpret_cast<const uint16_t*>(e.s), e.ss, reinterpret_cast<float*>(e.d),
                                       e.ds, e.roi, e.mask, e.word, reinterpret_cast<const uint16_t*>(e.v), e.b),
              e.wordFirst);
    EXPECT_EQ(ovkiFilterBoxBorder_8u_C1R(e.s, e.ss, e.d, e.ds, e.roi, e.mask, e.word, e.v, e.b), e.pointersFirst);
    EXPECT_EQ(ovkiFilterBoxBorder_8u_AC4R(e.s, e.ss, e.d, e.ds, e.roi, e.mask, e.word, e.v, e.b), e.pointersFirst);
    EXPECT_EQ(ovkiSumWindow_8u32s_C1R(e.s, e.ss, reinterpret_cast<int32_t*>(e.d), e.ds, e.roi, e.mask, e.word, e.v,
                                      e.b),
              e.pointersFirst);
    // StatusOk marks the cases whose only fault is the border word. The float entries would accept
    // them and write to dst, so they are not called.
    if (e.noWordCheck != StatusOk) {
      EXPECT_EQ(ovkiFilterBoxBorder_32f_C1R(reinterpret_cast<const float*>(e.s), e.ss, reinterpret_cast<float*>(e.d),
                                            e.ds, e.roi, e.mask, e.word, reinterpret_cast<const float*>(e.v), e.b),
                e.noWordCheck);
      EXPECT_EQ(ovkiSumWindow_32f_C4R(reinterpret_cast<const float*>(e.s), e.ss, reinterpret_cast<float*>(e.d), e.ds,
                                      e.roi, e.mask, e.word, reinterpret_cast<const float*>(e.v), e.b),
                e.noWordCheck);
    }
    // Checked once after all the calls of a case, so none of the entries may have written.
    EXPECT_TRUE(dst.unchanged());
  }
  // The value pointer is not read for replicate, mirror or all in memory.
  for (int word : {1, 3})
    EXPECT_EQ(ovkiFilterBoxBorder_8u_C3R(S, 32, D, 32, {w, h}, {3, 3}, word, nullptr, B), StatusOk);
  // Offset 35 is one row of 32 bytes plus one pixel of three. The 6 x 4 region then has a pixel to
  // spare on every side of the 8 x 6 image, just what a 3 x 3 mask reads.
  EXPECT_EQ(ovkiFilterBoxBorder_8u_C3R(S + 35, 32, D, 32, {6, 4}, {3, 3}, BorderInMemAll, nullptr, B), StatusOk);
}

// Window sums: against OpenCV's unnormalised box filter, and every border
// word against the plain reference.
template <class T, int L>
void checkSum(const Case& k) {
  // As in checkBox, AC4 stores four channels and sums three.
  constexpr int ch = L == 9 ? 4 : L, nc = L == 9 ? 3 : L;
  using D = SumOf<T>;
  const int margin = 16;
  const double hi = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, float> ? 10 : 65535;
  const double lo = std::is_same_v<T, int16_t> ? -32768 : 0;
  Plane<T> src(k.w, k.h, ch, margin, 3 + k.h * 13 + k.mh, lo, hi);
  // Rows are packed without a margin and start at -5, so an AC4 fourth channel that was written
  // shows up below.
  std::vector<D> dst(static_cast<std::size_t>(k.w) * k.h * ch, D(-5));
  const T value[4] = {T(7), T(250), T(0), T(11)};
  int size = 0;
  ASSERT_EQ(ovkiSumWindowGetBufferSize({k.w, k.h}, {k.mw, k.mh}, kType<T>, ch, &size), StatusOk);
  ovktest::Guarded<uint8_t> buf(size);
  // The destination step is in bytes of the sum type, which is wider than the pixel for 8-bit and
  // 16-bit sources.
  const int ds = k.w * ch * static_cast<int>(sizeof(D));
  ASSERT_EQ((callSum<T, L>(src.roi(), src.step(), dst.data(), ds, {k.w, k.h}, {k.mw, k.mh}, k.word, value, buf.data())),
            StatusOk);
  // 8-bit sums are kept in integers and are exact for any mask in the list. 16-bit sums are kept
  // in floats and are exact only under the bound that exactRange also uses.
  const bool exact = std::is_same_v<T, uint8_t> || 65535.0 * (k.mw + 1) * k.mh <= 16777216.0;
  for (int y = 0; y < k.h; ++y)
    for (int x = 0; x < k.w; ++x)
      for (int c = 0; c < ch; ++c) {
        const double got = dst[(static_cast<std::size_t>(y) * k.w + x) * ch + c];
        if (c >= nc) {
          ASSERT_EQ(got, -5);
          continue;
        }
        const double want = windowSum(src, x, y, c, k.mw, k.mh, k.word, value);
        // Above the bound, integer sources get a relative tolerance plus 1, because floats beyond
        // 2^24 can no longer represent every integer.
        const double tol = std::is_floating_point_v<T> ? 1e-5 * std::max(1.0, std::fabs(want))
                           : exact                     ? 0
                                                       : 1e-6 * std::fabs(want) + 1;
        ASSERT_LE(std::fabs(got - want), tol) << "x " << x << " y " << y << " mask " << k.mw << "x" << k.mh << " word "
                                              << k.word;
      }
}

template <class T, int L>
void checkSumAll() {
  for (const Case& k : cases()) {
    checkSum<T, L>(k);
    // Ends the list at the first failing case, as checkBoxAll does.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(SumWindow, Reference) {
  checkSumAll<uint8_t, 1>();
  checkSumAll<uint8_t, 3>();
  checkSumAll<uint8_t, 4>();
  checkSumAll<uint8_t, 9>();
  checkSumAll<uint16_t, 1>();
  checkSumAll<uint16_t, 3>();
  checkSumAll<uint16_t, 9>();
  checkSumAll<int16_t, 1>();
  checkSumAll<int16_t, 4>();
  checkSumAll<int16_t, 9>();
  checkSumAll<float, 1>();
  checkSumAll<float, 3>();
  checkSumAll<float, 4>();
  checkSumAll<float, 9>();
}

TEST(SumWindow, OpenCv) {
  for (int mw : {1, 2, 3, 5, 8, 31})
    for (int mh : {1, 3, 4, 31})
      for (int border : {int(BorderReplicate), int(BorderMirror)}) {
        const int w = 50, h = 33;
        // No margin is needed: both border words build every side, and neither uses a border
        // value, hence the null pointer in the calls.
        Plane<uint8_t> src(w, h, 1, 0, 11 + mw + mh);
        std::vector<int32_t> dst(w * h);
        int size = 0;
        ASSERT_EQ(ovkiSumWindowGetBufferSize({w, h}, {mw, mh}, Type8u, 1, &size), StatusOk);
        std::vector<uint8_t> buf(size);
        ASSERT_EQ(ovkiSumWindow_8u32s_C1R(src.roi(), src.step(), dst.data(), w * 4, {w, h}, {mw, mh}, border, nullptr,
                                          buf.data()),
                  StatusOk);
        cv::Mat want;
        // The false argument turns normalisation off, so OpenCV returns plain sums. Both sides are
        // integers and must be equal.
        cv::boxFilter(src.isolated(), want, CV_32S, cv::Size(mw, mh), cv::Point((mw - 1) / 2, (mh - 1) / 2), false,
                      ovktest::cvBorder(border));
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) ASSERT_EQ(dst[y * w + x], want.at<int32_t>(y, x)) << mw << "x" << mh;
        // 16u into float, exact below 2^24.
        Plane<uint16_t> s16(w, h, 1, 0, 4 + mw, 0, 16000);
        std::vector<float> d16(w * h);
        ASSERT_EQ(ovkiSumWindowGetBufferSize({w, h}, {mw, mh}, Type16u, 1, &size), StatusOk);
        // The size is queried again for 16-bit sources, since the working buffer depends on the
        // type, and the vector is resized before its data is passed on.
        buf.resize(size);
        ASSERT_EQ(ovkiSumWindow_16u32f_C1R(s16.roi(), s16.step(), d16.data(), w * 4, {w, h}, {mw, mh}, border, nullptr,
                                           buf.data()),
                  StatusOk);
        cv::Mat want16;
        cv::boxFilter(s16.isolated(), want16, CV_32F, cv::Size(mw, mh), cv::Point((mw - 1) / 2, (mh - 1) / 2), false,
                      ovktest::cvBorder(border));
        // The sources stay at or below 16000, so even the 31 x 31 mask gives at most 15376000,
        // below 2^24. Float sums are then exact in any order of addition and can be compared for
        // equality.
        if (16000.0 * mw * mh < 16777216.0) {
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(d16[y * w + x], want16.at<float>(y, x)) << mw << "x" << mh;
        }
      }
}

}  // namespace
