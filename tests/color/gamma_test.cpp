// Gamma correction: the table entries the rule fixes (every 8u and 16u
// value through every layout), alpha untouched, in place, the 32f forms
// against a plain model of their arithmetic over many widths and ranges,
// the caller's floating-point state, and the argument order.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "ovkcc.h"

namespace {

// The two pieces do not quite meet: at n = 0.018 the line gives 0.0810 and the power about
// 0.08125, a jump of some 16 levels in 16 bits. An input put on the wrong side of the threshold
// therefore shows up as a wrong entry.
double curveF(double n) { return n < 0.018 ? 4.5 * n : 1.099 * std::pow(n, 0.45) - 0.099; }
// Here the output drops slightly at the threshold, from about 0.01804 on the line to 0.01799 on
// the power piece, so the inverse table is not monotonic there: in 16 bits 5321 gives 1182 and
// 5322 gives 1179.
double curveG(double v) { return v < 0.0812 ? v / 4.5 : std::pow((v + 0.099) / 1.099, 1.0 / 0.45); }
// Evaluates the curve in double on i / n, scales back by n and narrows to float before rounding,
// which drops tiny double errors next to a tie. Forward 1 of 255 gives 4.5, and nearbyint takes it
// to the even 4 in the default rounding mode.
int entry(bool fwd, int i, double n) { return int(std::nearbyint(float(n * (fwd ? curveF(i / n) : curveG(i / n))))); }

// Lists the values 0 to n as interleaved pixels. With four channels an extra value follows each
// third one and lands in the alpha slot, and zeros fill up the last pixel. For n = 255 that makes
// 256 + 2 = 258 values with three channels and 256 + 85 + 3 = 344 with four, 86 pixels either way.
template <class T>
std::vector<T> allValues(int n, int perPixel) {
  std::vector<T> v;
  for (int i = 0; i <= n; ++i) {
    v.push_back(T(i));
    if (perPixel == 4 && i % 3 == 2) v.push_back(T(i * 7));  // alpha
  }
  while (v.size() % perPixel) v.push_back(T(0));
  return v;
}

TEST(Gamma, TellingEntries) {
  // n is the largest value of the type and also selects the 8u or 16u branch below; i is the input
  // and v the entry expected for it.
  struct Row {
    bool fwd;
    int n, i, v;
  };
  // Ties and both sides of the thresholds are covered. 0.018 * 65535 is 1179.63, so 1179 is on the
  // line (5305.5, a tie that goes to the even 5306) and 1180 is already on the power piece.
  const Row rows[] = {{true, 255, 1, 4},      {true, 255, 4, 18},     {true, 255, 5, 23},      {true, 255, 128, 180},
                      {true, 255, 254, 255},  {false, 255, 20, 4},    {false, 255, 21, 5},     {false, 255, 128, 67},
                      {false, 255, 254, 253}, {false, 255, 255, 255}, {true, 65535, 1179, 5306}, {true, 65535, 1180, 5326},
                      {true, 65535, 32768, 46236}, {false, 65535, 5321, 1182}, {false, 65535, 5322, 1179},
                      {false, 65535, 32768, 17013}, {false, 65535, 65534, 65533}};
  for (const auto& r : rows) {
    if (r.n == 255) {
      uint8_t s[3] = {uint8_t(r.i), 0, 0}, d[3];
      ASSERT_EQ((r.fwd ? ovkiGammaFwd_8u_C3R : ovkiGammaInv_8u_C3R)(s, 3, d, 3, {1, 1}), StatusOk);
      EXPECT_EQ(d[0], r.v) << r.i;
    } else {
      uint16_t s[3] = {uint16_t(r.i), 0, 0}, d[3];
      ASSERT_EQ((r.fwd ? ovkiGammaFwd_16u_C3R : ovkiGammaInv_16u_C3R)(s, 6, d, 6, {1, 1}), StatusOk);
      EXPECT_EQ(d[0], r.v) << r.i;
    }
  }
}

// Every value of the type through each layout equals the rule's entry; AC4
// alpha and the in-place forms.
template <class T>
void everyLayout(bool fwd) {
  const int n = sizeof(T) == 1 ? 255 : 65535;
  using C = StatusCode (*)(const T*, int, T*, int, ImageSize);
  using CI = StatusCode (*)(T*, int, ImageSize);
  using P = StatusCode (*)(const T* const[3], int, T* const[3], int, ImageSize);
  using PI = StatusCode (*)(T* const[3], int, ImageSize);
  C c3, ac4;
  CI c3i, ac4i;
  P p3;
  PI ip3;
  // This has to be if constexpr: the discarded half is not instantiated, while a plain if would
  // try to assign the 8u functions to uint16_t pointer types and fail to compile.
  if constexpr (sizeof(T) == 1) {
    c3 = fwd ? ovkiGammaFwd_8u_C3R : ovkiGammaInv_8u_C3R;
    ac4 = fwd ? ovkiGammaFwd_8u_AC4R : ovkiGammaInv_8u_AC4R;
    c3i = fwd ? ovkiGammaFwd_8u_C3IR : ovkiGammaInv_8u_C3IR;
    ac4i = fwd ? ovkiGammaFwd_8u_AC4IR : ovkiGammaInv_8u_AC4IR;
    p3 = fwd ? ovkiGammaFwd_8u_P3R : ovkiGammaInv_8u_P3R;
    ip3 = fwd ? ovkiGammaFwd_8u_IP3R : ovkiGammaInv_8u_IP3R;
  } else {
    c3 = fwd ? ovkiGammaFwd_16u_C3R : ovkiGammaInv_16u_C3R;
    ac4 = fwd ? ovkiGammaFwd_16u_AC4R : ovkiGammaInv_16u_AC4R;
    c3i = fwd ? ovkiGammaFwd_16u_C3IR : ovkiGammaInv_16u_C3IR;
    ac4i = fwd ? ovkiGammaFwd_16u_AC4IR : ovkiGammaInv_16u_AC4IR;
    p3 = fwd ? ovkiGammaFwd_16u_P3R : ovkiGammaInv_16u_P3R;
    ip3 = fwd ? ovkiGammaFwd_16u_IP3R : ovkiGammaInv_16u_IP3R;
  }
  std::vector<int> e(n + 1);
  for (int i = 0; i <= n; ++i) e[i] = entry(fwd, i, n);
  for (int ch : {3, 4}) {
    const auto src = allValues<T>(n, ch);
    const int w = int(src.size()) / ch, step = ch * w * int(sizeof(T));
    // 99 marks the output so that an alpha slot written by the AC4 form is noticed. ip starts as a
    // copy of the source because the in-place call reads and writes one buffer.
    std::vector<T> d(src.size(), T(99)), ip = src;
    ASSERT_EQ((ch == 3 ? c3 : ac4)(src.data(), step, d.data(), step, {w, 1}), StatusOk);
    ASSERT_EQ((ch == 3 ? c3i : ac4i)(ip.data(), step, {w, 1}), StatusOk);
    for (size_t i = 0; i < src.size(); ++i) {
      const bool alpha = ch == 4 && i % 4 == 3;
      ASSERT_EQ(d[i], alpha ? T(99) : T(e[src[i]])) << ch << " " << i;
      // In place, alpha must still hold its source value, where the two-buffer form leaves the
      // destination's 99.
      ASSERT_EQ(ip[i], alpha ? src[i] : d[i]);
    }
  }
  // Planes of odd widths with an odd step.
  const int w = 37, h = 5, step = int(sizeof(T)) * w + 3;
  // Planes are held as bytes because the step need not be a multiple of the element size: for
  // uint16_t it is 2 * 37 + 3 = 77, so every second row starts at an odd offset and values are
  // moved with memcpy.
  std::vector<uint8_t> sp[3], dp[3];
  for (int c = 0; c < 3; ++c) {
    sp[c].resize(size_t(step) * h);
    dp[c].assign(size_t(step) * h, 0xCD);
    for (int i = 0; i < w * h; ++i) {
      // The unsigned product wraps and the remainder keeps v within 0 to n. The term in c gives
      // the planes different contents, so mixed-up planes are noticed.
      const T v = T((i * 2654435761u + c * 977u) % (n + 1));
      std::memcpy(sp[c].data() + (i / w) * step + (i % w) * sizeof(T), &v, sizeof v);
    }
  }
  const T* s[3] = {reinterpret_cast<const T*>(sp[0].data()), reinterpret_cast<const T*>(sp[1].data()),
                   reinterpret_cast<const T*>(sp[2].data())};
  T* d[3] = {reinterpret_cast<T*>(dp[0].data()), reinterpret_cast<T*>(dp[1].data()), reinterpret_cast<T*>(dp[2].data())};
  ASSERT_EQ(p3(s, step, d, step, {w, h}), StatusOk);
  T* ipp[3] = {const_cast<T*>(s[0]), const_cast<T*>(s[1]), const_cast<T*>(s[2])};
  // The in-place call overwrites the source planes, so the two-buffer call has to come before it
  // and the inputs are copied here for the table lookup below.
  std::vector<uint8_t> before[3] = {sp[0], sp[1], sp[2]};
  ASSERT_EQ(ip3(ipp, step, {w, h}), StatusOk);
  for (int c = 0; c < 3; ++c)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        T a, b, o;
        std::memcpy(&a, before[c].data() + y * step + x * sizeof(T), sizeof a);
        std::memcpy(&b, dp[c].data() + y * step + x * sizeof(T), sizeof b);
        std::memcpy(&o, sp[c].data() + y * step + x * sizeof(T), sizeof o);
        ASSERT_EQ(b, T(e[a]));
        ASSERT_EQ(o, b);
      }
}

TEST(Gamma, TablesThroughEveryLayout) {
  // A fatal assertion inside everyLayout ends only that call, so the other type and direction
  // still run.
  for (bool fwd : {true, false}) {
    everyLayout<uint8_t>(fwd);
    everyLayout<uint16_t>(fwd);
  }
}

// The 32f arithmetic: t = x - L, n = t R (single or double), the power of
// the single-precision argument in double rounded once, the piece by n.
bool linear(bool fwd, bool dbl, float x, float lo, float hi) {
  // The threshold is a float in both precisions and is merely widened for the double compare;
  // double(0.018f) differs from 0.018, which could move an input next to it to the other piece.
  const float w = hi - lo, t = x - lo, k = fwd ? 0.018f : 0.0812f;
  // Multiplies by the reciprocal of the range instead of dividing by it, since the two can round
  // differently right at the threshold. model() must choose its piece in the same way.
  return dbl ? double(t) * (1.0 / double(w)) < double(k) : t * (1.0f / w) < k;
}
// Builds the expected value of one sample. fusedL makes the forward power piece add lo in a fused
// step; the inverse ignores it. Nothing is clamped: a sample above hi takes the power piece and
// one below lo the line, so pow is not given a negative base.
float model(bool fwd, bool dbl, bool fusedL, float x, float lo, float hi) {
  const float w = hi - lo, r = 1.0f / w, t = x - lo;
  const double rd = 1.0 / double(w);
  const float g = float(1.0 / 1.099);
  if (fwd) {
    // n is rounded to float for the power, but the compare on the next line uses the unrounded
    // double product.
    const float n = dbl ? float(double(t) * rd) : t * r;
    const bool lin = dbl ? double(t) * rd < double(0.018f) : t * r < 0.018f;
    // The range cancels on the line, w * 4.5 * (t / w) = 4.5 * t, so no scaling is needed: with
    // bounds 0 and 255 a sample of 1 gives 4.5.
    if (lin) return t * 4.5f + lo;
    const float p = float(std::pow(double(n), double(0.45f)));
    return fusedL ? std::fma(w, std::fma(1.099f, p, -0.099f), lo) : w * std::fma(1.099f, p, -0.099f) + lo;
  }
  // Folds (n + 0.099) / 1.099 into one multiply-add, t * (r * g) + 0.099 / 1.099. The double form
  // is narrowed to float only after the sum.
  const float u = dbl ? float(std::fma(double(t), rd * double(g), double(0.099f) * double(g)))
                      : std::fma(t, r * g, float(0.099 / 1.099));
  const bool lin = dbl ? double(t) * rd < double(0.0812f) : t * r < 0.0812f;
  if (lin) return t * (1.0f / 4.5f) + lo;
  return w * float(std::pow(double(u), double(2.2222223f))) + lo;
}

TEST(Gamma, FloatFormsFollowTheirArithmetic) {
  // Layouts: 0 C3, 1 C3I, 2 AC4, 3 AC4I, 4 P3, 5 IP3.
  const float ranges[][2] = {{0, 1}, {0, 255}, {-3.5f, 17.25f}};
  for (int layout = 0; layout < 6; ++layout)
    for (bool fwd : {true, false})
      for (const auto& rg : ranges)
        for (int w : {1, 127, 128, 129, 383, 385}) {
          const int ch = layout == 2 || layout == 3 ? 4 : 3;
          const int h = 2;
          const bool planar = layout >= 4;
          // Floats per buffer: the planar layouts use three planes of n laid end to end, the
          // interleaved ones a single buffer with any alpha included.
          const int n = planar ? w * h : ch * w * h;
          std::vector<float> src(size_t(planar ? 3 * n : n));
          for (size_t i = 0; i < src.size(); ++i)
            src[i] = rg[0] + (rg[1] - rg[0]) * (float((i * 7919) % 1201) / 1000.0f - 0.05f);
          std::vector<float> dst(src.size(), -7.0f);
          const int step = planar ? 4 * w : 4 * ch * w;
          StatusCode st = StatusOk;
          const ImageSize sz{w, h};
          float* d = dst.data();
          // The in-place forms take their input from dst; src keeps the original for the model and
          // the alpha check.
          if (layout == 1 || layout == 3 || layout == 5) dst = src;
          const float lo = rg[0], hi = rg[1];
          switch (layout) {
            case 0: st = (fwd ? ovkiGammaFwd_32f_C3R : ovkiGammaInv_32f_C3R)(src.data(), step, d, step, sz, lo, hi); break;
            case 1: st = (fwd ? ovkiGammaFwd_32f_C3IR : ovkiGammaInv_32f_C3IR)(d, step, sz, lo, hi); break;
            case 2: st = (fwd ? ovkiGammaFwd_32f_AC4R : ovkiGammaInv_32f_AC4R)(src.data(), step, d, step, sz, lo, hi); break;
            case 3: st = (fwd ? ovkiGammaFwd_32f_AC4IR : ovkiGammaInv_32f_AC4IR)(d, step, sz, lo, hi); break;
            case 4: {
              const float* s[3] = {src.data(), src.data() + n, src.data() + 2 * n};
              float* dd[3] = {d, d + n, d + 2 * n};
              st = (fwd ? ovkiGammaFwd_32f_P3R : ovkiGammaInv_32f_P3R)(s, step, dd, step, sz, lo, hi);
              break;
            }
            default: {
              float* dd[3] = {d, d + n, d + 2 * n};
              st = (fwd ? ovkiGammaFwd_32f_IP3R : ovkiGammaInv_32f_IP3R)(dd, step, sz, lo, hi);
            }
          }
          ASSERT_EQ(st, StatusOk);
          // Double precision: P3 and AC4 inverses and the in-place AC4 forward.
          const bool dbl = fwd ? layout == 3 : layout >= 2;
          const bool fusedL = layout == 2 || layout == 3;
          for (size_t i = 0; i < src.size(); ++i) {
            if (ch == 4 && i % 4 == 3) {
              ASSERT_EQ(dst[i], layout == 3 ? src[i] : -7.0f);
              continue;
            }
            const float e = model(fwd, dbl, fusedL, src[i], lo, hi);
            // The linear piece exactly; the power piece within the power
            // function's accuracy (its vector path may differ from the
            // once-rounded double power by an ulp).
            if (linear(fwd, dbl, src[i], lo, hi)) {
              ASSERT_EQ(dst[i], e);
            }
            // The bound grows with lo and hi as well as the result, because adding lo can leave a
            // small e that carries the rounding error of larger terms. With bounds 0 and 255 and e
            // near 180 it is about 4.4e-4.
            ASSERT_LE(std::fabs(dst[i] - e), (std::fabs(e) + std::fabs(lo) + std::fabs(hi)) * 1e-6f) << layout << fwd << " " << i << " " << src[i];
          }
        }
}

TEST(Gamma, FloatWorkedValuesAndState) {
  ovktest::FpEnvGuard guard;
  // The call under this mode serves only the state check; its results are overwritten by the
  // second call, made in round-to-nearest.
  std::fesetround(FE_TOWARDZERO);
  const uint32_t before = ovktest::getMxcsr();
  float s[6] = {0.5f, 0.0f, 1.0f, -0.5f, 2.0f, 0.25f}, d[6];
  ASSERT_EQ(ovkiGammaFwd_32f_C3R(s, 24, d, 24, {2, 1}, 0.0f, 1.0f), StatusOk);
  // The mask drops the six sticky exception flags in the low bits of MXCSR, which ordinary
  // arithmetic may raise, and keeps the rounding mode, the exception masks and the denormal
  // controls.
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0, before & 0xFFC0);
  std::fesetround(FE_TONEAREST);
  ASSERT_EQ(ovkiGammaFwd_32f_C3R(s, 24, d, 24, {2, 1}, 0.0f, 1.0f), StatusOk);
  EXPECT_NEAR(d[0], 0.705515, 1e-6);
  EXPECT_EQ(d[1], 0.0f);
  EXPECT_NEAR(d[2], 1.0f, 1e-6);
  EXPECT_EQ(d[3], -2.25f);  // below the range: the linear piece
  float t3[3] = {128, 128, 128}, o3[3];
  // 128 between 0 and 255 ties these results to the 8u tables: 180.268 rounds to 180, and the
  // inverse's 66.678 to 67.
  ASSERT_EQ(ovkiGammaFwd_32f_C3R(t3, 12, o3, 12, {1, 1}, 0.0f, 255.0f), StatusOk);
  EXPECT_NEAR(o3[0], 180.268, 1e-3);
  ASSERT_EQ(ovkiGammaInv_32f_C3R(t3, 12, o3, 12, {1, 1}, 0.0f, 255.0f), StatusOk);
  EXPECT_NEAR(o3[0], 66.678, 1e-3);
  // Forward then inverse gives the input back on both sides of the threshold.
  float r[6] = {0.001f, 0.01f, 0.0179f, 0.0181f, 0.3f, 0.9f}, f[6], b[6];
  ASSERT_EQ(ovkiGammaFwd_32f_C3R(r, 24, f, 24, {2, 1}, 0.0f, 1.0f), StatusOk);
  ASSERT_EQ(ovkiGammaInv_32f_C3R(f, 24, b, 24, {2, 1}, 0.0f, 1.0f), StatusOk);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(b[i], r[i], 1e-6 + r[i] * 1e-5);
}

TEST(Gamma, ArgumentOrderWritesNothing) {
  float f[4] = {}, g[4] = {9, 9, 9, 9};
  uint8_t a[4] = {}, b[4] = {9, 9, 9, 9};
  // Several arguments are bad at once in some of these calls, so the status shows which check
  // wins: bounds before pointers, pointers before size, size before step. Equal bounds count as
  // bad, since hi - lo would be zero.
  EXPECT_EQ(ovkiGammaFwd_32f_C3R(nullptr, 0, nullptr, 0, {0, 0}, 1.0f, 1.0f), StatusBadValueBounds);
  EXPECT_EQ(ovkiGammaInv_32f_AC4IR(nullptr, 0, {0, 0}, 2.0f, 1.0f), StatusBadValueBounds);
  EXPECT_EQ(ovkiGammaFwd_32f_C3R(f, 12, nullptr, 12, {1, 1}, 0.0f, 1.0f), StatusNullPointer);
  EXPECT_EQ(ovkiGammaFwd_32f_C3R(f, 12, g, 12, {0, 1}, 0.0f, 1.0f), StatusBadSize);
  EXPECT_EQ(ovkiGammaFwd_32f_C3R(f, 0, g, 12, {1, 1}, 0.0f, 1.0f), StatusBadStep);
  EXPECT_EQ(ovkiGammaFwd_8u_C3R(nullptr, 0, b, 0, {0, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiGammaFwd_8u_C3R(a, 0, b, 0, {0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiGammaInv_8u_AC4R(a, 4, b, -4, {1, 1}), StatusBadStep);
  // A single null plane must be reported, here the last source plane and below the middle
  // destination plane.
  const uint8_t* s[3] = {a, a, nullptr};
  uint8_t* d[3] = {b, b, b};
  EXPECT_EQ(ovkiGammaFwd_8u_P3R(s, 1, d, 1, {1, 1}), StatusNullPointer);
  const float* fs[3] = {f, f, f};
  float* fd[3] = {g, nullptr, g};
  EXPECT_EQ(ovkiGammaInv_32f_P3R(fs, 4, fd, 4, {1, 1}, 0.0f, 1.0f), StatusNullPointer);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g[i], 9.0f);
    EXPECT_EQ(b[i], 9);
  }
}

}  // namespace
