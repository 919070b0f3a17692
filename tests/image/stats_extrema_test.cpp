// Min, Max and MinMax per channel: integers exact against cv::minMaxLoc of
// each channel, floats against a plain IEEE reference and the fixed NaN
// rules, every error without a write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// elems is the number of stored elements per pixel and outs the number of results written. They
// differ for AC4 alone, which has 4 and 3.
template <class T>
struct Ops {
  StatusCode (*mn)(const T*, int, ImageSize, T*);
  StatusCode (*mx)(const T*, int, ImageSize, T*);
  StatusCode (*mm)(const T*, int, ImageSize, T*, T*);
  int elems, outs;
};

// A type without its own line falls through to CV_32F, so another integer type needs a line here
// before it can be used.
template <class T>
int cvDepth() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return CV_8U;
  if constexpr (std::is_same_v<T, std::uint16_t>) return CV_16U;
  if constexpr (std::is_same_v<T, std::int16_t>) return CV_16S;
  return CV_32F;
}

// Runs the three functions on a w x h region at byte offset `off` of a
// guarded buffer and compares every channel with cv::minMaxLoc.
template <class T>
void checkAgainstCv(const Ops<T>& o, int w, int h, int padElems, int off, std::uint64_t seed,
                    std::vector<T> (*gen)(std::size_t, std::uint64_t)) {
  // Counted in elements, while the step passed to the functions is in bytes. With w 3, three
  // channels, padElems 1, off 1 and h 3, the stride is 10 and the buffer holds 31 elements.
  const int stride = w * o.elems + padElems;
  const std::size_t n = static_cast<std::size_t>(stride) * h + off;
  Guarded<T> buf(n);
  // The generator also fills the padding and the elements before off. An extreme read from there
  // would differ from the reference.
  const std::vector<T> v = gen(n, seed);
  buf.assign(v);
  const T* p = buf.data() + off;
  const int step = stride * static_cast<int>(sizeof(T));
  T mn[4], mx[4], a[4], b[4];
  // Marks output entries that were not written; the AC4 check below relies on it.
  const T sentinel = static_cast<T>(77);
  for (int c = 0; c < 4; ++c) mn[c] = mx[c] = a[c] = b[c] = sentinel;
  ASSERT_EQ(o.mn(p, step, {w, h}, mn), StatusOk);
  ASSERT_EQ(o.mx(p, step, {w, h}, mx), StatusOk);
  ASSERT_EQ(o.mm(p, step, {w, h}, a, b), StatusOk);
  // The Mat is a view of the same memory with the same step, so both sides see identical pixels.
  // The const_cast is needed because the constructor takes a non-const pointer; cv::split just
  // reads it.
  cv::Mat m(h, w, CV_MAKETYPE(cvDepth<T>(), o.elems), const_cast<T*>(p), static_cast<std::size_t>(step));
  std::vector<cv::Mat> planes;
  cv::split(m, planes);
  for (int c = 0; c < o.outs; ++c) {
    // cv::minMaxLoc reports doubles, which hold the 8-bit, 16-bit and float values exactly, so
    // plain equality is enough.
    double lo, hi;
    cv::minMaxLoc(planes[c], &lo, &hi);
    EXPECT_EQ(static_cast<double>(mn[c]), lo) << w << "x" << h << " c" << c << " off" << off;
    EXPECT_EQ(static_cast<double>(mx[c]), hi) << w << "x" << h << " c" << c << " off" << off;
    EXPECT_EQ(static_cast<double>(a[c]), lo) << w << "x" << h << " c" << c;
    EXPECT_EQ(static_cast<double>(b[c]), hi) << w << "x" << h << " c" << c;
  }
  // Three results from four stored elements means AC4: the fourth entry must still be the sentinel
  // after all three calls.
  if (o.outs == 3 && o.elems == 4) {
    EXPECT_EQ(mn[3], sentinel);
    EXPECT_EQ(mx[3], sentinel);
    EXPECT_EQ(a[3], sentinel);
    EXPECT_EQ(b[3], sentinel);
  }
}

// Draws from about half the range, so the limits of the type do not occur: 3 to 134 for 8u, -16381
// to 16390 for 16s.
template <class T>
std::vector<T> genInt(std::size_t n, std::uint64_t seed) {
  const std::vector<long long> v = ovktest::uniform<long long>(
      n, std::numeric_limits<T>::min() / 2 + 3, std::numeric_limits<T>::max() / 2 + 7, seed);
  std::vector<T> r(v.begin(), v.end());
  return r;
}

// Draws from the whole range, so the limits themselves can occur, in contrast to genInt.
template <class T>
std::vector<T> genFull(std::size_t n, std::uint64_t seed) {
  const std::vector<long long> v =
      ovktest::uniform<long long>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
  return std::vector<T>(v.begin(), v.end());
}

// Several widths sit on both sides of 8, 16, 32 and 48, where code working in blocks would switch
// to its tail handling.
const int kWidths[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 31, 32, 33, 47, 48, 49, 65, 130};

// ops arrives as a bare pointer, so count must match the length of the table.
template <class T>
void sweep(const Ops<T>* ops, int count) {
  for (int k = 0; k < count; ++k)
    for (int w : kWidths)
      for (int off : {0, 1, 3, 8})
        for (int h : {1, 3}) {
          // The padding equals the offset here, so off 0 gives contiguous rows. The second call
          // has 2 padding elements for each offset.
          checkAgainstCv(ops[k], w, h, off, off, 100 + w * 7 + off + h, genInt<T>);
          checkAgainstCv(ops[k], w, h, 2, off, 300 + w * 7 + off, genFull<T>);
        }
}

// Rows are ordered C1, C3, C4, AC4, with the two numbers being elems and outs.
const Ops<std::uint8_t> k8u[] = {{ovkiMin_8u_C1R, ovkiMax_8u_C1R, ovkiMinMax_8u_C1R, 1, 1},
                                 {ovkiMin_8u_C3R, ovkiMax_8u_C3R, ovkiMinMax_8u_C3R, 3, 3},
                                 {ovkiMin_8u_C4R, ovkiMax_8u_C4R, ovkiMinMax_8u_C4R, 4, 4},
                                 {ovkiMin_8u_AC4R, ovkiMax_8u_AC4R, ovkiMinMax_8u_AC4R, 4, 3}};
const Ops<std::uint16_t> k16u[] = {{ovkiMin_16u_C1R, ovkiMax_16u_C1R, ovkiMinMax_16u_C1R, 1, 1},
                                   {ovkiMin_16u_C3R, ovkiMax_16u_C3R, ovkiMinMax_16u_C3R, 3, 3},
                                   {ovkiMin_16u_C4R, ovkiMax_16u_C4R, ovkiMinMax_16u_C4R, 4, 4},
                                   {ovkiMin_16u_AC4R, ovkiMax_16u_AC4R, ovkiMinMax_16u_AC4R, 4, 3}};
const Ops<std::int16_t> k16s[] = {{ovkiMin_16s_C1R, ovkiMax_16s_C1R, ovkiMinMax_16s_C1R, 1, 1},
                                  {ovkiMin_16s_C3R, ovkiMax_16s_C3R, ovkiMinMax_16s_C3R, 3, 3},
                                  {ovkiMin_16s_C4R, ovkiMax_16s_C4R, ovkiMinMax_16s_C4R, 4, 4},
                                  {ovkiMin_16s_AC4R, ovkiMax_16s_AC4R, ovkiMinMax_16s_AC4R, 4, 3}};

TEST(StatsExtrema, IntegerAgainstOpenCv) {
  // The 4 is the number of rows in each table; a new layout row is skipped unless it is raised.
  sweep(k8u, 4);
  sweep(k16u, 4);
  sweep(k16s, 4);
}

TEST(StatsExtrema, IntegerBoundsAlphaAndSteps) {
  // Bounds reached in the first row, later rows differ: the result is the bound.
  std::vector<std::int16_t> img(8 * 3, 5);
  // Sets the four channels of the second pixel in row 0. The image is 2 x 3 pixels with 8
  // elements, or 16 bytes, per row, and the other pixels stay 5.
  for (int c = 0; c < 4; ++c) img[4 + c] = -32768;
  std::int16_t mn[4];
  ASSERT_EQ(ovkiMin_16s_C4R(img.data(), 16, {2, 3}, mn), StatusOk);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(mn[c], -32768);
  // Alpha never takes part.
  std::vector<std::uint8_t> px(4 * 20);
  for (int i = 0; i < 20; ++i) {
    px[4 * i] = px[4 * i + 1] = px[4 * i + 2] = 200;
    // Alpha 0 lies below the colours at 200, so a minimum that took alpha in would come out as 0.
    px[4 * i + 3] = 0;
  }
  std::uint8_t m8[4] = {9, 9, 9, 9};
  ASSERT_EQ(ovkiMin_8u_AC4R(px.data(), 80, {20, 1}, m8), StatusOk);
  EXPECT_EQ(m8[0], 200);
  EXPECT_EQ(m8[2], 200);
  EXPECT_EQ(m8[3], 9);
  // The reverse for Max: alpha 255 lies above colours of 10.
  for (int i = 0; i < 20; ++i) px[4 * i + 3] = 255, px[4 * i] = px[4 * i + 1] = px[4 * i + 2] = 10;
  ASSERT_EQ(ovkiMax_8u_AC4R(px.data(), 80, {20, 1}, m8), StatusOk);
  EXPECT_EQ(m8[0], 10);
  EXPECT_EQ(m8[1], 10);
  // MinMax 8u C1 with 0 only in the first row and 255 only in the last.
  std::vector<std::uint8_t> g(40 * 3, 100);
  // Index 5 is in row 0, and 2 * 40 + 39 = 119 is the last element of row 2, so both the first row
  // and the final column have to be read.
  g[5] = 0;
  g[2 * 40 + 39] = 255;
  std::uint8_t lo, hi;
  ASSERT_EQ(ovkiMinMax_8u_C1R(g.data(), 40, {40, 3}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 255);
  // Zero step: the first row alone; negative step: rows upward.
  g[40 + 3] = 1;
  // Starts at row 1, whose element 3 is now 1. Moving on to row 2 would raise hi to 255, so hi 100
  // shows that the five rows were all row 1.
  ASSERT_EQ(ovkiMinMax_8u_C1R(g.data() + 40, 0, {40, 5}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 100);
  // Starts at row 2 and steps back to row 1: 255 comes from the former and 1 from the latter.
  // Going one row too far would find the 0 in row 0.
  ASSERT_EQ(ovkiMinMax_8u_C1R(g.data() + 80, -40, {40, 2}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 255);
  // Wide row whose only minimum is its last element.
  std::vector<std::uint16_t> r(70, 900);
  r[69] = 3;
  std::uint16_t u;
  ASSERT_EQ(ovkiMin_16u_C1R(r.data(), 140, {70, 1}, &u), StatusOk);
  EXPECT_EQ(u, 3);
}

// Shared by the integer and float tables. a and b are filled and then snapshotted, so a write by a
// failing call shows up in unchanged().
template <class T>
void checkErrors(const Ops<T>& o) {
  Guarded<T> a(4), b(4);
  a.fill(static_cast<T>(5));
  b.fill(static_cast<T>(6));
  a.snapshot();
  b.snapshot();
  Guarded<T> src(16);
  src.fill(static_cast<T>(1));
  // Wide enough for one pixel of four elements, so the step is valid for each layout and cannot be
  // the cause of an error.
  const int step = 4 * static_cast<int>(sizeof(T));
  EXPECT_EQ(o.mn(nullptr, step, {1, 1}, a.data()), StatusNullPointer);
  EXPECT_EQ(o.mn(src.data(), step, {1, 1}, nullptr), StatusNullPointer);
  // Width 0 is a fault too, but the null pointer must be reported first. The next call checks the
  // same order for MinMax.
  EXPECT_EQ(o.mx(nullptr, step, {0, 1}, a.data()), StatusNullPointer);
  EXPECT_EQ(o.mm(src.data(), step, {0, 1}, a.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(o.mm(src.data(), step, {1, 1}, nullptr, b.data()), StatusNullPointer);
  EXPECT_EQ(o.mn(src.data(), step, {0, 1}, a.data()), StatusBadSize);
  EXPECT_EQ(o.mx(src.data(), step, {1, -2}, a.data()), StatusBadSize);
  EXPECT_EQ(o.mm(src.data(), step, {1, 0}, a.data(), b.data()), StatusBadSize);
  EXPECT_TRUE(a.unchanged());
  EXPECT_TRUE(b.unchanged());
}

TEST(StatsExtrema, IntegerErrorsWriteNothing) {
  for (const auto& o : k8u) checkErrors(o);
  for (const auto& o : k16u) checkErrors(o);
  for (const auto& o : k16s) checkErrors(o);
}

// Yields finite values alone; NaN and the infinities have their own tests, since cv::minMaxLoc is
// not the reference for them.
std::vector<float> genFloat(std::size_t n, std::uint64_t seed) {
  return ovktest::uniform<float>(n, -1000.0f, 1000.0f, seed);
}

// The order matters: FloatSpecialValues picks layouts by index, 0 for C1, 1 for C3, 2 for C4 and 3
// for AC4.
const Ops<float> k32f[] = {{ovkiMin_32f_C1R, ovkiMax_32f_C1R, ovkiMinMax_32f_C1R, 1, 1},
                           {ovkiMin_32f_C3R, ovkiMax_32f_C3R, ovkiMinMax_32f_C3R, 3, 3},
                           {ovkiMin_32f_C4R, ovkiMax_32f_C4R, ovkiMinMax_32f_C4R, 4, 4},
                           {ovkiMin_32f_AC4R, ovkiMax_32f_AC4R, ovkiMinMax_32f_AC4R, 4, 3}};

TEST(StatsExtrema, FloatAgainstOpenCv) {
  for (const auto& o : k32f)
    for (int w : kWidths)
      for (int off : {0, 1, 3, 4, 7})
        for (int h : {1, 4}) checkAgainstCv(o, w, h, off, off, 900 + w * 5 + off + h, genFloat);
  // Rows wider than the block paths with extremes near the ends.
  for (const auto& o : k32f)
    for (int w : {63, 64, 65, 127, 300}) checkAgainstCv(o, w, 3, 1, 0, 1700 + w, genFloat);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The largest finite float, the neighbour of infinity.
constexpr float kBig = 3.4028234663852886e+38f;

// The last two both run MinMax and differ in which of its two outputs is compared.
enum Op { kMinOp, kMaxOp, kMinMaxMin, kMinMaxMax };

// data must hold w * h * elems floats, since the runner derives the step from w and elems. want
// may be shorter than four, and its size sets how many channels are compared.
struct FloatCase {
  const char* name;
  const Ops<float>* ops;
  Op op;
  int w, h;
  std::vector<float> data;  // w * h pixels, packed rows
  std::vector<float> want;  // per output channel; compared bit for bit
};

// Puts c0 in channel 0 and fill in the others: {7, 6} with elems 4 and fill 1 becomes 7, 1, 1, 1,
// 6, 1, 1, 1.
std::vector<float> chan0(std::vector<float> c0, int elems, float fill = 0.0f) {
  std::vector<float> v(c0.size() * elems, fill);
  for (std::size_t i = 0; i < c0.size(); ++i) v[i * elems] = c0[i];
  return v;
}

// Comparing bytes tells 0.0 from -0.0, which == would not. NaNs match whatever their payload.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, 4) == 0 || (std::isnan(a) && std::isnan(b)); }

TEST(StatsExtrema, FloatSpecialValues) {
  const auto* c1 = &k32f[0];
  const auto* c3 = &k32f[1];
  const auto* c4 = &k32f[2];
  const auto* ac4 = &k32f[3];
  // Row 0 holds both finite extremes and row 2 holds -infinity, so the minimum must still change
  // in the last row while the maximum stays at kBig.
  std::vector<float> bigRows(12 * 3, 1.0f);
  bigRows[2] = kBig;
  bigRows[5] = -kBig;
  bigRows[24 + 7] = -kInf;
  // The NaN sits in the eighth of nine pixels. The expected minimum is 7 although 1 is present, so
  // these cases pin down how the position of a NaN affects the result.
  std::vector<float> nan9 = chan0({7, 6, 5, 4, 3, 2, 1, kNaN, 9}, 4, 1.0f);
  std::vector<float> c3max(3 * 7, 0.0f);
  // Index 20, the very last float of the row, holds the only value above 0.
  c3max[3 * 6 + 2] = 50.0f;
  // Order of pixels matters in these cases. In C1 Min the first value wins a tie of zeros, a
  // leading NaN stays and a later one is ignored. In C4 Min the later value wins: NaN then 5 gives
  // 5, while 5 then NaN gives NaN.
  const FloatCase cases[] = {
      {"min 1x1 nan", c1, kMinOp, 1, 1, {kNaN}, {kNaN}},
      {"min 3 nan", c1, kMinOp, 2, 1, {3, kNaN}, {3}},
      {"min nan 3", c1, kMinOp, 2, 1, {kNaN, 3}, {kNaN}},
      {"min +0 -0", c1, kMinOp, 2, 1, {0.0f, -0.0f}, {0.0f}},
      {"min -0 +0", c1, kMinOp, 2, 1, {-0.0f, 0.0f}, {-0.0f}},
      {"c4 min nan 5", c4, kMinOp, 2, 1, chan0({kNaN, 5}, 4), {5, 0, 0, 0}},
      {"c4 min 5 nan", c4, kMinOp, 2, 1, chan0({5, kNaN}, 4), {kNaN, 0, 0, 0}},
      {"c4 min +0 -0", c4, kMinOp, 2, 1, chan0({0.0f, -0.0f}, 4, 1.0f), {-0.0f, 1, 1, 1}},
      {"c4 min -0 +0", c4, kMinOp, 2, 1, chan0({-0.0f, 0.0f}, 4, 1.0f), {0.0f, 1, 1, 1}},
      {"ac4 max -inf", ac4, kMaxOp, 3, 1, {-kInf, -kInf, -kInf, 5, -kInf, -kInf, -kInf, 6, -kInf, -kInf, -kInf, 7},
       {-kInf, -kInf, -kInf}},
      {"c1 max -inf", c1, kMaxOp, 40, 2, std::vector<float>(80, -kInf), {-kInf}},
      {"c1 min +inf", c1, kMinOp, 33, 2, std::vector<float>(66, kInf), {kInf}},
      {"c3 min +inf", c3, kMinOp, 5, 2, std::vector<float>(30, kInf), {kInf, kInf, kInf}},
      {"c3 max last float", c3, kMaxOp, 7, 1, c3max, {0, 0, 50}},
      {"mm 3 nan first", c1, kMinMaxMin, 3, 1, {kNaN, 1, 2}, {kNaN}},
      {"mm 3 nan first max", c1, kMinMaxMax, 3, 1, {kNaN, 1, 2}, {kNaN}},
      {"mm nan middle", c1, kMinMaxMin, 3, 1, {1, kNaN, 2}, {1}},
      {"mm nan middle max", c1, kMinMaxMax, 3, 1, {1, kNaN, 2}, {2}},
      {"mm c4 block nan min", c4, kMinMaxMin, 9, 1, nan9, {7, 1, 1, 1}},
      {"mm c4 block nan max", c4, kMinMaxMax, 9, 1, nan9, {9, 1, 1, 1}},
      {"mm c4 8 inf", c4, kMinMaxMin, 8, 1, std::vector<float>(32, kInf), {kInf, kInf, kInf, kInf}},
      {"mm c4 9 inf", c4, kMinMaxMax, 9, 1, std::vector<float>(36, kInf), {kInf, kInf, kInf, kInf}},
      {"mm c1 11x2 -inf", c1, kMinMaxMin, 11, 2, std::vector<float>(22, -kInf), {-kInf}},
      {"mm c1 11x2 -inf max", c1, kMinMaxMax, 11, 2, std::vector<float>(22, -kInf), {-kInf}},
      {"mm c1 10x2 +inf", c1, kMinMaxMin, 10, 2, std::vector<float>(20, kInf), {kInf}},
      {"mm c1 big rows", c1, kMinMaxMin, 12, 3, bigRows, {-kInf}},
      {"mm c1 big rows max", c1, kMinMaxMax, 12, 3, bigRows, {kBig}},
  };
  for (const auto& k : cases) {
    const int e = k.ops->elems;
    // Rows start on a 32-byte boundary.
    std::vector<float> store(k.data.size() + 16);
    // Moves up one float at a time. Reaching a multiple of 32 bytes takes at most 7 steps, which
    // the 16 spare floats cover.
    float* p = store.data();
    while (reinterpret_cast<std::uintptr_t>(p) % 32) ++p;
    std::memcpy(p, k.data.data(), k.data.size() * 4);
    // out receives the result under test and other the second MinMax output. The -9 marks
    // unwritten entries.
    float out[4] = {-9, -9, -9, -9}, other[4] = {-9, -9, -9, -9};
    const int step = k.w * e * 4;
    StatusCode st;
    if (k.op == kMinOp)
      st = k.ops->mn(p, step, {k.w, k.h}, out);
    else if (k.op == kMaxOp)
      st = k.ops->mx(p, step, {k.w, k.h}, out);
    else if (k.op == kMinMaxMin)
      st = k.ops->mm(p, step, {k.w, k.h}, out, other);
    else
      st = k.ops->mm(p, step, {k.w, k.h}, other, out);
    ASSERT_EQ(st, StatusOk) << k.name;
    for (std::size_t c = 0; c < k.want.size(); ++c)
      EXPECT_TRUE(sameBits(out[c], k.want[c])) << k.name << " c" << c << ": " << out[c] << " want " << k.want[c];
    // True for C3 as well as AC4: neither may touch a fourth entry.
    if (k.ops->outs == 3) {
      EXPECT_EQ(out[3], -9.0f) << k.name;
    }
  }
}

TEST(StatsExtrema, FloatAlphaNeverCounts) {
  for (float alpha : {kNaN, kInf, -kInf}) {
    std::vector<float> a(4 * 21), b;
    const std::vector<float> v = ovktest::uniform<float>(a.size(), -5.0f, 5.0f, 41);
    a = v;
    b = v;
    // a and b share their colours and differ in alpha alone, so b with its alpha of 0 serves as
    // the reference for a.
    for (int i = 0; i < 21; ++i) a[4 * i + 3] = alpha, b[4 * i + 3] = 0.0f;
    for (int w : {3, 8, 9, 21}) {
      float r[3][4], s[3][4];
      ASSERT_EQ(ovkiMin_32f_AC4R(a.data(), w * 16, {w, 1}, r[0]), StatusOk);
      ASSERT_EQ(ovkiMax_32f_AC4R(a.data(), w * 16, {w, 1}, r[1]), StatusOk);
      ASSERT_EQ(ovkiMinMax_32f_AC4R(a.data() + 4, w * 16, {w - 1, 1}, r[2], r[0] + 3), StatusOk);
      ASSERT_EQ(ovkiMin_32f_AC4R(b.data(), w * 16, {w, 1}, s[0]), StatusOk);
      ASSERT_EQ(ovkiMax_32f_AC4R(b.data(), w * 16, {w, 1}, s[1]), StatusOk);
      ASSERT_EQ(ovkiMinMax_32f_AC4R(b.data() + 4, w * 16, {w - 1, 1}, s[2], s[0] + 3), StatusOk);
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(r[0][c], s[0][c]);
        EXPECT_EQ(r[1][c], s[1][c]);
        EXPECT_EQ(r[2][c], s[2][c]);
      }
    }
  }
}

TEST(StatsExtrema, FloatErrorsWriteNothing) {
  for (const auto& o : k32f) checkErrors(o);
}

}  // namespace
