// Fixed-value thresholds against a plain reference of the rules, OpenCV's
// min/max for the clamp forms, NaN pixels, alpha, errors.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "../common/guarded.h"
#include "ovki.h"

namespace {

// Selects the rule that ref() applies for a table row: Clamp writes the threshold itself, Val
// writes a separate replacement value, and Two checks an upper and a lower threshold, each with
// its own replacement.
enum Form { Clamp, Val, Two };

// Reference rule for one value (float NaN behaviour by path, as documented).
template <class T>
T ref(Form f, bool gt, bool one, T x, T t, T v, T tl, T vl) {
  // A NaN makes these comparisons false, so the operand order decides the result: the one-channel
  // form falls through to x and keeps the NaN, the other layouts fall through to t. With t = 1, a
  // NaN stays NaN for one channel and becomes 1 for several.
  if (f == Clamp) {
    if (one) return gt ? (t < x ? t : x) : (t > x ? t : x);
    return gt ? (x < t ? x : t) : (x > t ? x : t);
  }
  // With gt a NaN is kept in every layout, since t < x is false. For less-than only the
  // one-channel form keeps it; in the others t <= x is false as well and v is written. Turning
  // that last test into x < t would change the NaN result.
  if (f == Val) {
    if (gt) return t < x ? v : x;
    if (one) return x < t ? v : x;
    return t <= x ? x : v;
  }
  // The upper test comes first, and a NaN fails both tests and ends as vl. With tl = 0 and t = 2,
  // the values 0 and 2 stay, 3 becomes v and -1 becomes vl.
  return t < x ? v : (tl <= x ? x : vl);
}

// One table row: an out-of-place function and its in-place twin behind a single signature, so
// runAll can loop over them. Thresholds and values travel as per-channel arrays; t and v belong to
// the upper or only threshold, tl and vl to the lower one.
template <class T>
struct Fns {
  // One generic call shape: (src, ss, dst, ds, roi, t, v, tl, vl, gt, inPlace).
  StatusCode (*call)(const T*, int, T*, int, ImageSize, const T*, const T*, const T*, const T*, int, bool);
  Form form;
  // stride counts the elements per pixel and n the leading channels that are processed. AC4 is 4
  // and 3, so its fourth element must keep what the destination held.
  int stride, n;
  bool fixedOp;  // GT/LT/GTVal/LTVal: gt chosen by the name
  // Read only when fixedOp is set. The Two rows set both flags, so they run once instead of once
  // per gt.
  bool gtName;
};

// Both expressions are pasted into the lambda body and can therefore use its parameter names. The
// lambda captures nothing, which lets it convert to the plain function pointer in Fns. The void
// casts silence warnings in rows that leave some arguments unused.
#define OVK_T1(NAME, T, EXPR_R, EXPR_I) \
  [](const T* s, int ss, T* d, int ds, ImageSize r, const T* t, const T* v, const T* tl, const T* vl, int op, bool ip) -> StatusCode { \
    (void)t; (void)v; (void)tl; (void)vl; (void)op; return ip ? EXPR_I : EXPR_R; }

// Has no general body, so a type without its own OVK_TABLE line cannot be used with runAll.
template <class T>
std::vector<Fns<T>> table();

// TC is pasted into the function names and T is the element type, so the two must agree. C1
// functions take thresholds by value, hence *t, while the others take the array. The LTValGTVal
// functions expect the lower pair first: tl, vl, t, v.
#define OVK_TABLE(TC, T)                                                                                              \
  template <>                                                                                                         \
  std::vector<Fns<T>> table<T>() {                                                                                    \
    return {                                                                                                          \
        {OVK_T1(a, T, ovkiThreshold_##TC##_C1R(s, ss, d, ds, r, *t, op), ovkiThreshold_##TC##_C1IR(d, ds, r, *t, op)), Clamp, 1, 1, false, false}, \
        {OVK_T1(a, T, ovkiThreshold_##TC##_C3R(s, ss, d, ds, r, t, op), ovkiThreshold_##TC##_C3IR(d, ds, r, t, op)), Clamp, 3, 3, false, false}, \
        {OVK_T1(a, T, ovkiThreshold_##TC##_AC4R(s, ss, d, ds, r, t, op), ovkiThreshold_##TC##_AC4IR(d, ds, r, t, op)), Clamp, 4, 3, false, false}, \
        {OVK_T1(a, T, ovkiThreshold_GT_##TC##_C1R(s, ss, d, ds, r, *t), ovkiThreshold_GT_##TC##_C1IR(d, ds, r, *t)), Clamp, 1, 1, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_GT_##TC##_C3R(s, ss, d, ds, r, t), ovkiThreshold_GT_##TC##_C3IR(d, ds, r, t)), Clamp, 3, 3, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_GT_##TC##_AC4R(s, ss, d, ds, r, t), ovkiThreshold_GT_##TC##_AC4IR(d, ds, r, t)), Clamp, 4, 3, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_LT_##TC##_C1R(s, ss, d, ds, r, *t), ovkiThreshold_LT_##TC##_C1IR(d, ds, r, *t)), Clamp, 1, 1, true, false}, \
        {OVK_T1(a, T, ovkiThreshold_LT_##TC##_C3R(s, ss, d, ds, r, t), ovkiThreshold_LT_##TC##_C3IR(d, ds, r, t)), Clamp, 3, 3, true, false}, \
        {OVK_T1(a, T, ovkiThreshold_LT_##TC##_AC4R(s, ss, d, ds, r, t), ovkiThreshold_LT_##TC##_AC4IR(d, ds, r, t)), Clamp, 4, 3, true, false}, \
        {OVK_T1(a, T, ovkiThreshold_Val_##TC##_C1R(s, ss, d, ds, r, *t, *v, op), ovkiThreshold_Val_##TC##_C1IR(d, ds, r, *t, *v, op)), Val, 1, 1, false, false}, \
        {OVK_T1(a, T, ovkiThreshold_Val_##TC##_C3R(s, ss, d, ds, r, t, v, op), ovkiThreshold_Val_##TC##_C3IR(d, ds, r, t, v, op)), Val, 3, 3, false, false}, \
        {OVK_T1(a, T, ovkiThreshold_Val_##TC##_AC4R(s, ss, d, ds, r, t, v, op), ovkiThreshold_Val_##TC##_AC4IR(d, ds, r, t, v, op)), Val, 4, 3, false, false}, \
        {OVK_T1(a, T, ovkiThreshold_GTVal_##TC##_C1R(s, ss, d, ds, r, *t, *v), ovkiThreshold_GTVal_##TC##_C1IR(d, ds, r, *t, *v)), Val, 1, 1, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_GTVal_##TC##_C3R(s, ss, d, ds, r, t, v), ovkiThreshold_GTVal_##TC##_C3IR(d, ds, r, t, v)), Val, 3, 3, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_GTVal_##TC##_C4R(s, ss, d, ds, r, t, v), ovkiThreshold_GTVal_##TC##_C4IR(d, ds, r, t, v)), Val, 4, 4, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_GTVal_##TC##_AC4R(s, ss, d, ds, r, t, v), ovkiThreshold_GTVal_##TC##_AC4IR(d, ds, r, t, v)), Val, 4, 3, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_LTVal_##TC##_C1R(s, ss, d, ds, r, *t, *v), ovkiThreshold_LTVal_##TC##_C1IR(d, ds, r, *t, *v)), Val, 1, 1, true, false}, \
        {OVK_T1(a, T, ovkiThreshold_LTVal_##TC##_C3R(s, ss, d, ds, r, t, v), ovkiThreshold_LTVal_##TC##_C3IR(d, ds, r, t, v)), Val, 3, 3, true, false}, \
        {OVK_T1(a, T, ovkiThreshold_LTVal_##TC##_C4R(s, ss, d, ds, r, t, v), ovkiThreshold_LTVal_##TC##_C4IR(d, ds, r, t, v)), Val, 4, 4, true, false}, \
        {OVK_T1(a, T, ovkiThreshold_LTVal_##TC##_AC4R(s, ss, d, ds, r, t, v), ovkiThreshold_LTVal_##TC##_AC4IR(d, ds, r, t, v)), Val, 4, 3, true, false}, \
        {OVK_T1(a, T, ovkiThreshold_LTValGTVal_##TC##_C1R(s, ss, d, ds, r, *tl, *vl, *t, *v), ovkiThreshold_LTValGTVal_##TC##_C1IR(d, ds, r, *tl, *vl, *t, *v)), Two, 1, 1, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_LTValGTVal_##TC##_C3R(s, ss, d, ds, r, tl, vl, t, v), ovkiThreshold_LTValGTVal_##TC##_C3IR(d, ds, r, tl, vl, t, v)), Two, 3, 3, true, true}, \
        {OVK_T1(a, T, ovkiThreshold_LTValGTVal_##TC##_AC4R(s, ss, d, ds, r, tl, vl, t, v), ovkiThreshold_LTValGTVal_##TC##_AC4IR(d, ds, r, tl, vl, t, v)), Two, 4, 3, true, true}, \
    };                                                                                                                \
  }

OVK_TABLE(8u, uint8_t)
OVK_TABLE(16u, uint16_t)
OVK_TABLE(16s, int16_t)
OVK_TABLE(32f, float)

template <class T>
T rnd(std::mt19937& g) {
  // Integers are drawn as int because the standard distribution is not defined for 8-bit types.
  // The draw spans the full range of T, both ends included.
  if constexpr (std::is_floating_point_v<T>) return std::uniform_real_distribution<float>(-100, 100)(g);
  else return T(std::uniform_int_distribution<int>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())(g));
}

template <class T>
bool same(T a, T b) {
  // Comparing bytes tells -0 from +0, while two NaNs match whatever their payload.
  if constexpr (std::is_floating_point_v<T>) return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b);
  else return a == b;
}

template <class T>
void runAll() {
  std::mt19937 g(11);
  const int sizes[][2] = {{1, 1}, {7, 3}, {33, 5}, {64, 2}};
  for (const Fns<T>& f : table<T>())
    for (auto& sz : sizes)
      for (int gt = 0; gt < 2; ++gt)
        for (int ip = 0; ip < 2; ++ip) {
          // A function with the direction in its name ignores op, so it runs only for the gt that
          // its name stands for.
          if (f.fixedOp && gt != f.gtName) continue;
          const int w = sz[0], h = sz[1];
          // Three spare elements end each row to reveal writes past the last pixel: 7 pixels of
          // stride 4 give 31 elements.
          const int rowVals = w * f.stride + 3;
          // An odd byte step for the clamp forms exercises the byte walk.
          const int step = rowVals * int(sizeof(T));
          std::vector<T> src(size_t(rowVals) * h), init(src.size());
          for (auto& x : src) x = rnd<T>(g);
          for (auto& x : init) x = rnd<T>(g);
          // Index 1 is the second pixel for one channel and the second channel of the first pixel
          // otherwise. In a 1x1 one-channel image it falls into the padding, so that case tests no
          // NaN.
          if constexpr (std::is_floating_point_v<T>) src[1 % src.size()] = std::nanf("");
          T t[4], v[4], tl[4], vl[4];
          // Each pair is sorted so that tl <= t, because the two-threshold functions answer the
          // reverse order with StatusBadThresholds.
          for (int c = 0; c < 4; ++c) {
            T a = rnd<T>(g), b = rnd<T>(g);
            if (b < a) std::swap(a, b);
            tl[c] = a;
            t[c] = b;
            v[c] = rnd<T>(g);
            vl[c] = rnd<T>(g);
          }
          // Equal-to-threshold values are never replaced.
          src[0] = t[0];
          ovktest::Guarded<T> dst(src.size());
          // An in-place call reads its input from dst, so dst must hold src beforehand. Otherwise
          // it starts with unrelated values. expect starts from the same content, so the full
          // comparison below also catches a changed alpha or padding element.
          dst.assign(ip ? src : init);
          std::vector<T> expect = ip ? src : init;
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
              for (int c = 0; c < f.n; ++c) {
                // With w = 7 and stride 4, channel 1 of pixel x = 2 in row 1 sits at 31 + 8 + 1 =
                // 40.
                const size_t i = size_t(y) * rowVals + size_t(x) * f.stride + c;
                expect[i] = ref<T>(f.form, gt, f.stride == 1, src[i], t[c], v[c], tl[c], vl[c]);
              }
          const StatusCode st = f.call(src.data(), step, dst.data(), step, {w, h}, t, v, tl, vl, gt ? CmpGreater : CmpLess, ip);
          // ASSERT macros return from runAll only, so the test still goes on to the next element
          // type.
          ASSERT_EQ(st, StatusOk);
          for (size_t i = 0; i < expect.size(); ++i)
            ASSERT_TRUE(same(dst[i], expect[i])) << "form " << f.form << " stride " << f.stride << " n " << f.n << " gt "
                                                 << gt << " ip " << ip << " " << w << "x" << h << " at " << i;
        }
}

TEST(Threshold, EveryFormTypeLayout) {
  runAll<uint8_t>();
  runAll<uint16_t>();
  runAll<int16_t>();
  runAll<float>();
}

TEST(Threshold, AgreesWithOpenCvMinMax) {
  // cv::Mat takes rows before columns while ImageSize takes the width first, hence {53, 37} below.
  cv::Mat a(37, 53, CV_8U), f(37, 53, CV_32F);
  cv::randu(a, 0, 256);
  cv::randu(f, -10, 10);
  cv::Mat d8(a.size(), CV_8U), df(f.size(), CV_32F);
  ASSERT_EQ(ovkiThreshold_GT_8u_C1R(a.data, int(a.step), d8.data, int(d8.step), {53, 37}, 100), StatusOk);
  EXPECT_EQ(cv::norm(d8, cv::min(a, 100), cv::NORM_INF), 0);
  ASSERT_EQ(ovkiThreshold_LT_8u_C1R(a.data, int(a.step), d8.data, int(d8.step), {53, 37}, 100), StatusOk);
  EXPECT_EQ(cv::norm(d8, cv::max(a, 100), cv::NORM_INF), 0);
  // 1.5 and -2 are exact in float, so OpenCV's double scalar is the same number and an exact match
  // can be demanded.
  ASSERT_EQ(ovkiThreshold_GT_32f_C1R(f.ptr<float>(), int(f.step), df.ptr<float>(), int(df.step), {53, 37}, 1.5f), StatusOk);
  EXPECT_EQ(cv::norm(df, cv::min(f, 1.5), cv::NORM_INF), 0);
  ASSERT_EQ(ovkiThreshold_LT_32f_C1R(f.ptr<float>(), int(f.step), df.ptr<float>(), int(df.step), {53, 37}, -2.f), StatusOk);
  EXPECT_EQ(cv::norm(df, cv::max(f, -2.0), cv::NORM_INF), 0);
}

TEST(Threshold, NanAlphaAndSteps) {
  const float nan = std::nanf("");
  float px[4] = {nan, 5, -5, 7}, d[4] = {0, 0, 0, 200};
  const float t3[3] = {1, 1, 1}, v3[3] = {9, 9, 9};
  ASSERT_EQ(ovkiThreshold_GT_32f_C1R(px, 16, d, 16, {1, 1}, 1), StatusOk);
  EXPECT_TRUE(std::isnan(d[0]));
  // Alpha must stay at the 200 already in d, not become the 7 from px.
  ASSERT_EQ(ovkiThreshold_GT_32f_AC4R(px, 16, d, 16, {1, 1}, t3), StatusOk);
  EXPECT_EQ(d[0], 1.0f);  // the several-channel clamp writes the threshold
  EXPECT_EQ(d[3], 200.0f);
  ASSERT_EQ(ovkiThreshold_LTVal_32f_C3R(px, 12, d, 12, {1, 1}, t3, v3), StatusOk);
  EXPECT_EQ(d[0], 9.0f);
  // The arguments are tl = 0, vl = 3, t = 2, v = 4; the NaN fails both tests and gives vl.
  ASSERT_EQ(ovkiThreshold_LTValGTVal_32f_C1R(px, 4, d, 4, {1, 1}, 0, 3, 2, 4), StatusOk);
  EXPECT_EQ(d[0], 3.0f);
  // Width 10, steps 42: the one-channel path moves rows 40 bytes apart.
  std::vector<float> s(40), o(40, -1), e(40, -1);
  for (int i = 0; i < 40; ++i) s[i] = float(i);
  // Row 1 is therefore read from and written to element 10, and the 20 results lie side by side.
  // The last 20 elements of o must remain -1.
  ASSERT_EQ(ovkiThreshold_GT_32f_C1R(s.data(), 42, o.data(), 42, {10, 2}, 5), StatusOk);
  for (int i = 0; i < 20; ++i) e[i] = std::min(s[i], 5.0f);
  EXPECT_EQ(o, e);
}

TEST(Threshold, Errors) {
  ovktest::Guarded<uint8_t> d(64);
  d.fill(3);
  d.snapshot();
  uint8_t s[64] = {}, t3[3] = {1, 2, 3}, v3[3] = {};
  // Several calls carry two errors to pin down which is reported. Mode 2 is unsupported, yet a
  // null source here and a zero width below win over it.
  EXPECT_EQ(ovkiThreshold_8u_C1R(nullptr, 8, d.data(), 8, {8, 8}, 1, 2), StatusNullPointer);
  EXPECT_EQ(ovkiThreshold_8u_C1R(s, 8, d.data(), 8, {8, 8}, 1, 2), StatusUnsupportedMode);
  EXPECT_EQ(ovkiThreshold_8u_C1R(s, 8, d.data(), 8, {0, 8}, 1, 2), StatusBadSize);
  EXPECT_EQ(ovkiThreshold_8u_C1R(s, 0, d.data(), 8, {8, 8}, 1, 4), StatusBadStep);
  // In this form the order is the other way round: the unsupported mode wins over the null source,
  // which is reported only once the mode is valid.
  EXPECT_EQ(ovkiThreshold_Val_8u_C3R(nullptr, 24, d.data(), 24, {2, 2}, t3, v3, 1), StatusUnsupportedMode);
  EXPECT_EQ(ovkiThreshold_Val_8u_C3R(nullptr, 24, d.data(), 24, {2, 2}, t3, v3, 4), StatusNullPointer);
  EXPECT_EQ(ovkiThreshold_8u_C3R(s, 24, d.data(), 24, {2, 2}, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovkiThreshold_8u_AC4R(s, 24, d.data(), 24, {2, 2}, t3, 3), StatusUnsupportedMode);
  // The zero step is reported before the null arrays.
  EXPECT_EQ(ovkiThreshold_GTVal_8u_C4IR(d.data(), 0, {2, 2}, nullptr, nullptr), StatusBadStep);
  EXPECT_EQ(ovkiThreshold_LTValGTVal_8u_C1R(s, 8, d.data(), 8, {8, 8}, 101, 0, 100, 0), StatusBadThresholds);
  // Only channel 1 is reversed (5 above 4), and that is enough to reject the whole call.
  const uint8_t lo[3] = {1, 5, 1}, hi[3] = {2, 4, 2};
  EXPECT_EQ(ovkiThreshold_LTValGTVal_8u_C3R(s, 24, d.data(), 24, {2, 2}, lo, v3, hi, v3), StatusBadThresholds);
  // The thresholds must be compared as unsigned: read as a signed 16-bit number, 65535 would be -1
  // and pass.
  EXPECT_EQ(ovkiThreshold_LTValGTVal_16u_C1IR(reinterpret_cast<uint16_t*>(d.data()), 16, {8, 4}, 65535, 0, 3, 0), StatusBadThresholds);
  // Has to precede the next call, which succeeds and writes to d.
  EXPECT_TRUE(d.unchanged());
  EXPECT_EQ(ovkiThreshold_LTValGTVal_8u_C1R(s, 8, d.data(), 8, {8, 8}, 100, 0, 100, 0), StatusOk);
  // With limits -5 and 3, only the 5 is out of range and becomes 9.
  int16_t w16[4] = {-2, -1, 0, 5};
  EXPECT_EQ(ovkiThreshold_LTValGTVal_16s_C1IR(w16, 8, {4, 1}, -5, 0, 3, 9), StatusOk);
  EXPECT_EQ(w16[3], 9);
  // A NaN lower threshold is not greater than the upper one, so it does not count as a reversed
  // pair.
  EXPECT_EQ(ovkiThreshold_LTValGTVal_32f_C1IR(reinterpret_cast<float*>(s), 4, {1, 1}, std::nanf(""), 0, 1, 0), StatusOk);
}

}  // namespace
