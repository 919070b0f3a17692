// Pyramid layer-up: state sizes of worked cases; rate-2 enlargement with the
// 1 4 6 4 1 kernel (fixed and general paths) against cv::pyrUp in every
// form; the general splat against a plain one from the definitions, bit
// for bit, at rates in (1, 10] and kernels 3 to 15; worked splats; constants preserved;
// three channels equal to one channel per channel; errors in order with
// nothing written; states used at exactly their queried size.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Maps a pixel type and channel count to its API functions. The primary template has no body, so a
// combination without a specialisation does not compile.
template <class T, int C>
struct Up;

// Wraps one family of suffixed functions as static size, init and run, so that the test templates
// can take the whole family as one type argument. Steps ss and ds are in bytes.
#define OVK_UP_API(T, C, SUFFIX, TAP)                                                                         \
  template <>                                                                                                 \
  struct Up<T, C> {                                                                                           \
    using Tap = TAP;                                                                                          \
    static StatusCode size(ImageSize r, int k, int* s, float rate) { return ovkiPyramidLayerUpGetSize_##SUFFIX(r, k, s, rate); } \
    static StatusCode init(PyramidLayerUpState** p, ImageSize r, const TAP* kr, int k, int m, uint8_t* mem, float rate) { \
      return ovkiPyramidLayerUpInit_##SUFFIX(p, r, kr, k, m, mem, rate);                                      \
    }                                                                                                         \
    static StatusCode run(const T* s, int ss, ImageSize sr, T* d, int ds, ImageSize dr, const PyramidLayerUpState* st) { \
      return ovkiPyramidLayerUp_##SUFFIX(s, ss, sr, d, ds, dr, st);                                           \
    }                                                                                                         \
  };
// Integer pixels take int16_t taps and float pixels take float taps; the tests read this through
// Tap.
OVK_UP_API(uint8_t, 1, 8u_C1R, int16_t)
OVK_UP_API(uint8_t, 3, 8u_C3R, int16_t)
OVK_UP_API(uint16_t, 1, 16u_C1R, int16_t)
OVK_UP_API(uint16_t, 3, 16u_C3R, int16_t)
OVK_UP_API(float, 1, 32f_C1R, float)
OVK_UP_API(float, 3, 32f_C3R, float)
#undef OVK_UP_API

struct UpL {
  using Tap = float;
  // Narrows the 64-bit result to int so that UpL has the same shape as Up. Since v starts at -1, a
  // query that fails without writing yields -1 in *s.
  static StatusCode size(ImageSize r, int k, int* s, float rate) {
    int64_t v = -1;
    const StatusCode st = ovkiPyramidLayerUpGetSize_32f_C1R_L({r.width, r.height}, k, &v, rate);
    *s = int(v);
    return st;
  }
  static StatusCode init(PyramidLayerUpState** p, ImageSize r, const float* kr, int k, int m, uint8_t* mem, float rate) {
    return ovkiPyramidLayerUpInit_32f_C1R_L(p, {r.width, r.height}, kr, k, m, mem, rate);
  }
  // Only the sizes are rebuilt in their 64-bit form; pixels, byte steps and state pass straight
  // through.
  static StatusCode run(const float* s, int ss, ImageSize sr, float* d, int ds, ImageSize dr, const PyramidLayerUpState* st) {
    return ovkiPyramidLayerUp_32f_C1R_L(s, ss, {sr.width, sr.height}, d, ds, {dr.width, dr.height}, st);
  }
};

// Owns the memory given to Init together with the state pointer Init returned, so it has to
// outlive every run that uses st. Moving a State is harmless to st, because the buffer stays where
// it is on the heap.
struct State {
  std::unique_ptr<Guarded<uint8_t>> mem;
  PyramidLayerUpState* st = nullptr;
  StatusCode status = StatusOk;
};

template <class A>
State makeState(ImageSize dst, const std::vector<typename A::Tap>& taps, float rate) {
  // The buffer gets exactly the queried number of bytes. The Init status is stored rather than
  // checked, because one test expects a warning there.
  State s;
  int n = 0;
  EXPECT_EQ(A::size(dst, int(taps.size()), &n, rate), StatusOk);
  s.mem = std::make_unique<Guarded<uint8_t>>(size_t(n));
  s.status = A::init(&s.st, dst, taps.data(), int(taps.size()), 2, s.mem->data(), rate);
  return s;
}

template <class T>
std::vector<T> randomPixels(size_t n, uint64_t seed) {
  // Floats are drawn from 0 to 255, integers from the full range of their type, so that saturation
  // and rounding near the top are exercised.
  if constexpr (std::is_same_v<T, float>) return ovktest::uniform<float>(n, 0.0f, 255.0f, seed);
  else return ovktest::uniform<T>(n, T(0), std::numeric_limits<T>::max(), seed);
}

// Runs one enlargement and returns the packed destination.
template <class T, int C, class A>
std::vector<T> enlarge(const std::vector<T>& px, ImageSize s, ImageSize d, const std::vector<typename A::Tap>& taps,
                       float rate, ImageSize stateFor = {0, 0}) {
  // A stateFor width of 0 means that the state is set up for the destination size itself.
  State st = makeState<A>(stateFor.width ? stateFor : d, taps, rate);
  EXPECT_EQ(st.status, StatusOk);
  // The cast comes first so that the whole product is computed in size_t.
  Guarded<T> out(size_t(d.width) * d.height * C);
  // Both images are packed, so each step is exactly one row of pixels in bytes: a 3-channel float
  // row of 12 pixels has step 4 * 3 * 12 = 144.
  EXPECT_EQ(A::run(px.data(), int(sizeof(T)) * C * s.width, s, out.data(), int(sizeof(T)) * C * d.width, d, st.st), StatusOk);
  return out.vec();
}

template <class T, int C, class A>
double againstPyrUp(int w, int h, const std::vector<typename A::Tap>& taps) {
  // The seed depends on the size alone, so a failure can be repeated: 5 x 3 uses 5 * 7 + 3 = 38.
  std::vector<T> px = randomPixels<T>(size_t(w) * h * C, uint64_t(w * 7 + h));
  // The Mat only wraps px and does not copy it, so px must stay alive and unresized until pyrUp is
  // done.
  cv::Mat src(h, w, CV_MAKETYPE(cv::DataType<T>::depth, C), px.data()), ref;
  cv::pyrUp(src, ref);
  const std::vector<T> out = enlarge<T, C, A>(px, {w, h}, {2 * w, 2 * h}, taps, 2.0f);
  double worst = 0;
  for (int y = 0; y < 2 * h; ++y)
    for (int x = 0; x < 2 * w * C; ++x) {
      // x counts channel values, not pixels. Float differences are relative, but the divisor is at
      // least 1, so references near zero do not inflate them; integer differences are absolute
      // counts.
      const double a = out[size_t(y) * 2 * w * C + x], b = ref.ptr<T>(y)[x];
      worst = std::max(worst, std::is_same_v<T, float> ? std::fabs(a - b) / std::max(1.0, std::fabs(b)) : std::fabs(a - b));
    }
  return worst;
}

TEST(PyramidLayerUp, Rate2AgainstOpenCv) {
  cv::setNumThreads(1);
  const int sizes[][2] = {{2, 2}, {5, 3}, {17, 9}, {64, 33}, {321, 240}};
  // g2 is g doubled, so the normalised weights are the same, but the taps are no longer literally
  // 1 4 6 4 1 and the 8-bit case takes the general path.
  const std::vector<int16_t> g{1, 4, 6, 4, 1}, g2{2, 8, 12, 8, 2};
  const std::vector<float> gf{1, 4, 6, 4, 1};
  double fixed8 = 0, general8 = 0, w16 = 0, w32 = 0;
  for (const auto& s : sizes) {
    fixed8 = std::max({fixed8, againstPyrUp<uint8_t, 1, Up<uint8_t, 1>>(s[0], s[1], g), againstPyrUp<uint8_t, 3, Up<uint8_t, 3>>(s[0], s[1], g)});
    general8 = std::max({general8, againstPyrUp<uint8_t, 1, Up<uint8_t, 1>>(s[0], s[1], g2), againstPyrUp<uint8_t, 3, Up<uint8_t, 3>>(s[0], s[1], g2)});
    w16 = std::max({w16, againstPyrUp<uint16_t, 1, Up<uint16_t, 1>>(s[0], s[1], g), againstPyrUp<uint16_t, 3, Up<uint16_t, 3>>(s[0], s[1], g)});
    w32 = std::max({w32, againstPyrUp<float, 1, Up<float, 1>>(s[0], s[1], gf), againstPyrUp<float, 3, Up<float, 3>>(s[0], s[1], gf),
                    againstPyrUp<float, 1, UpL>(s[0], s[1], gf)});
  }
  std::printf("max difference from cv::pyrUp: 8u fixed %g, 8u general %g, 16u %g, 32f %g relative\n", fixed8, general8, w16, w32);
  // The fixed 8-bit path has to match exactly, whereas the general path may round differently by
  // one count.
  EXPECT_EQ(fixed8, 0.0);
  EXPECT_LE(general8, 1.0);
  EXPECT_LE(w16, 1.0);
  EXPECT_LE(w32, 1e-6);
}

// The float general path at rate 2 (destination one short of twice the
// source in width) agrees with the fixed path where both are defined.
TEST(PyramidLayerUp, GeneralMatchesFixedAtRate2) {
  std::vector<float> px = randomPixels<float>(12 * 7, 3);
  const std::vector<float> g{1, 4, 6, 4, 1};
  // Extent 12 at rate 2 accepts destinations 23 and 24. Only 24 is exactly double, so the second
  // call, with 23, goes the general way. The row lengths differ, hence the separate index factors
  // 23 and 24 below.
  const auto fixed = enlarge<float, 1, Up<float, 1>>(px, {12, 7}, {24, 14}, g, 2.0f);
  const auto general = enlarge<float, 1, Up<float, 1>>(px, {12, 7}, {23, 14}, g, 2.0f);
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 23; ++x) EXPECT_NEAR(general[size_t(y) * 23 + x], fixed[size_t(y) * 24 + x], 2e-4) << x << "," << y;
}

TEST(PyramidLayerUp, WorkedSplats) {
  // 8u, taps 1 2 1 at rate 4.
  {
    const std::vector<uint8_t> px{10, 20, 30};
    // Samples land on 0, 4 and 8 and reach one index to each side. Indices 2, 6 and 10 get no
    // weight and stay 0. Index 11 is fed by the border sample at 12, which repeats the last pixel,
    // 30. Dividing by the weight sum keeps index 1 at 10, although only a side tap reaches it.
    const auto out = enlarge<uint8_t, 1, Up<uint8_t, 1>>(px, {3, 1}, {12, 1}, {1, 2, 1}, 4.0f);
    EXPECT_EQ(out, (std::vector<uint8_t>{10, 10, 0, 20, 20, 20, 0, 30, 30, 30, 0, 30}));
  }
  // Float, taps 0 1 0 at rate 3: only the sample positions receive weight.
  {
    const std::vector<float> px{1, 2, 3};
    // The second row is all zero because rows are splatted the same way: source rows land on 0 and
    // 3, and nothing reaches row 1.
    const auto out = enlarge<float, 1, Up<float, 1>>(px, {3, 1}, {9, 2}, {0, 1, 0}, 3.0f);
    const std::vector<float> want{1, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(out, want);
  }
  // Float, taps 1 2 1 at rate 1.5.
  {
    const std::vector<float> px{0, 1, 2, 3};
    for (bool wide : {false, true}) {
      const auto out = wide ? enlarge<float, 1, UpL>(px, {4, 1}, {6, 2}, {1, 2, 1}, 1.5f)
                            : enlarge<float, 1, Up<float, 1>>(px, {4, 1}, {6, 2}, {1, 2, 1}, 1.5f);
      // Index 1 is 1 away from sample 0 (weight 1) and 0.5 from the sample at 1.5 (weight 1.5,
      // halfway between taps 2 and 1), so it gets 1.5 * 1 / 2.5 = 0.6. Index 2 gets (1.5 * 1 + 1 *
      // 2) / 2.5 = 1.4.
      const float want[] = {0, 0.6f, 1.4f, 2.0f, 2.6f, 3.0f};
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_NEAR(out[size_t(y) * 6 + x], want[x], 1e-6) << x;
    }
  }
  // 8u fixed path: one row [0, 255], and a 1x1 source.
  {
    // The left border mirrors without repeating the edge, so index 0 is (255 + 6 * 0 + 255) / 8 =
    // 63.75, rounded to 64. The right border repeats the edge, so index 2 is (0 + 6 * 255 + 255) /
    // 8 = 223.1, giving 223.
    const auto out = enlarge<uint8_t, 1, Up<uint8_t, 1>>({0, 255}, {2, 1}, {4, 2}, {1, 4, 6, 4, 1}, 2.0f);
    EXPECT_EQ(out, (std::vector<uint8_t>{64, 128, 223, 255, 64, 128, 223, 255}));
    const auto one = enlarge<uint8_t, 1, Up<uint8_t, 1>>({77}, {1, 1}, {2, 2}, {1, 4, 6, 4, 1}, 2.0f);
    EXPECT_EQ(one, (std::vector<uint8_t>{77, 77, 77, 77}));
    // The same weights applied down a column, in float and so without rounding: 16 / 8 = 2, then
    // 4, 7 and 8.
    const auto col = enlarge<float, 1, Up<float, 1>>({0.0f, 8.0f}, {1, 2}, {2, 4}, {1, 4, 6, 4, 1}, 2.0f);
    EXPECT_EQ(col, (std::vector<float>{2, 2, 4, 4, 7, 7, 8, 8}));
  }
}

// Constants survive every rate and kernel of non-negative taps wherever
// a weight reaches; three
// channels give the one-channel result per channel.
template <class T>
void constantsAndChannels() {
  const float rates[] = {1.01f, 1.3f, 2.0f, 2.1f, 3.7f, 10.0f};
  const int kernels[] = {3, 5, 7, 11};
  for (float rate : rates)
    for (int k : kernels) {
      using Tap = typename Up<T, 1>::Tap;
      std::vector<Tap> taps(static_cast<size_t>(k));
      // A symmetric ramp that peaks in the middle; for k = 5 the taps are 1 2 3 2 1.
      for (int j = 0; j <= k / 2; ++j) taps[j] = taps[k - 1 - j] = Tap(1 + j);
      const ImageSize s{7, 5};
      ImageSize lo{}, hi{};
      ASSERT_EQ(ovkiGetPyramidUpROI(s, &lo, &hi, rate), StatusOk);
      // Both ends of the allowed destination range are run; at rate 2 these are 13 x 9 and 14 x
      // 10.
      for (const ImageSize d : {lo, hi}) {
        const T v = T(std::is_same_v<T, float> ? 100.5f : 200);
        const auto flat = enlarge<T, 1, Up<T, 1>>(std::vector<T>(35, v), s, d, taps, rate);
        const double tol = std::is_same_v<T, float> ? 1e-3 : 1.0;
        // Every index is reached once half the kernel spans the rate.
        if (k / 2 >= rate) {
          // At rate 2.1 a kernel of 5 has half width 2 and is skipped, because some indices may
          // get no weight and come out 0; a kernel of 7 is checked.
          for (T o : flat) ASSERT_NEAR(double(o), double(v), tol) << rate << " k" << k;
        }
        std::vector<T> px = randomPixels<T>(35 * 3, uint64_t(k));
        const auto three = enlarge<T, 3, Up<T, 3>>(px, s, d, taps, rate);
        for (int c = 0; c < 3; ++c) {
          std::vector<T> one(35);
          for (int i = 0; i < 35; ++i) one[i] = px[size_t(i) * 3 + c];
          const auto single = enlarge<T, 1, Up<T, 1>>(one, s, d, taps, rate);
          // Equality is exact even for float, so the three-channel code has to do the same
          // operations in the same order as the one-channel code.
          for (size_t i = 0; i < single.size(); ++i) ASSERT_EQ(three[i * 3 + c], single[i]) << rate << " k" << k;
        }
      }
    }
}
TEST(PyramidLayerUp, ConstantsAndChannels8u) { constantsAndChannels<uint8_t>(); }
TEST(PyramidLayerUp, ConstantsAndChannels16u) { constantsAndChannels<uint16_t>(); }
TEST(PyramidLayerUp, ConstantsAndChannels32f) { constantsAndChannels<float>(); }

// Plain splat from the definitions: state taps, border indices, weight
// sums and their reciprocals, the row pass into full bordered rows and the
// column pass, with each type's arithmetic.
template <class T>
std::vector<T> refSplat(const std::vector<T>& src, int sw, int sh, int C, int dw, int dh,
                        const std::vector<typename Up<T, 1>::Tap>& given, float rate, bool fused) {
  // fused selects fused multiply-add arithmetic in place of separate multiply and add. Since
  // results are compared bit for bit, the form and order of each expression below matter, not just
  // its mathematical value.
  constexpr bool k8 = std::is_same_v<T, uint8_t>, kF = std::is_same_v<T, float>;
  const int k = int(given.size()), h = k / 2;
  std::vector<float> t(static_cast<size_t>(k));
  std::vector<int32_t> ti(static_cast<size_t>(k));
  if constexpr (kF) {
    // Only the left half and the centre are read, the right half being their mirror. Scaling
    // multiplies by the reciprocal, which can round differently from a division. Taps 1 2 1 have
    // sum 4 and become 0.25, 0.5, 0.25.
    float s = given[h];
    for (int j = 0; j < h; ++j) s = std::fma(2.0f, given[j], s);
    for (int j = 0; j <= h; ++j) t[j] = t[k - 1 - j] = given[j] * (1.0f / s);
  } else {
    // Integer types use fixed-point taps that add up to about 8192. For 1 2 1, s is 4 * 2 + 8 * 1
    // = 16; the centre becomes 65536 / 8 = 8192, halved to 4096, and each side 65536 / 16 = 4096,
    // halved to 2048.
    float s = 4.0f * given[h];
    for (int j = 0; j < h; ++j) s += 8.0f * given[j];
    auto a = [](float v) { return int16_t(int16_t(uint16_t(int32_t(v))) >> 1); };
    ti[h] = a((4.0f * given[h] * 8192.0f) / (s * 0.5f) + 0.5f);
    for (int j = 0; j < h; ++j) ti[j] = ti[k - 1 - j] = a(std::fma(1.0f / s, 4.0f * given[j] * 16384.0f, 0.5f));
    for (int j = 0; j < k; ++j) t[j] = float(ti[j]);
  }
  auto border = [](int64_t x, int64_t n) -> int64_t {
    if (x >= 0 && x < n) return x;
    // A single sample answers every index; it also keeps the period p below from being 0, which
    // would make the modulus undefined.
    if (n == 1) return 0;
    if (x < 0) {
      const int64_t p = 2 * (n - 1);
      // The remainder of a negative number is negative or zero in C++, so p is added before the
      // second modulus. With n = 4, x = -1 gives 5 and then 6 - 5 = 1: the edge is not repeated.
      int64_t m = ((x % p) + p) % p;
      return m < n ? m : p - m;
    }
    // On the right the edge is repeated: with n = 4, x = 4 gives 8 - 1 - 4 = 3.
    const int64_t m = x % (2 * n);
    return m < n ? m : 2 * n - 1 - m;
  };
  // Visits (index, weight, integral tap or -1, first tap, frac).
  auto each = [&](int64_t i, int64_t lim, auto&& f) {
    // Sample i lands at p = i * rate. Adding 100 before truncating makes this a floor for small
    // negative positions too: -1.5 becomes 98.5, then 98, then -2, with fr = 0.5, where plain
    // truncation would give -1.
    const float p = float(i) * rate;
    const int64_t fl = int64_t(p + 100.0f) - 100;
    const float fr = p - float(fl);
    if (std::fabs(fr) <= std::numeric_limits<float>::min()) {
      // On an integral position the taps apply unchanged. When the outer taps are zero, z drops
      // both ends, so those indices are not visited at all.
      const int z = t[0] == 0.0f ? 1 : 0;
      for (int q = z; q <= 2 * h - z; ++q)
        if (fl + q - h >= 0 && fl + q - h < lim) f(fl + q - h, t[q], q, -1, fr);
    } else {
      // Between two indices the kernel covers 2 * h targets, and each weight blends two
      // neighbouring taps by the fraction. With h = 1 and p = 1.5, index 1 gets half of t[0] plus
      // half of t[1].
      for (int j = 0; j < 2 * h; ++j) {
        const int64_t d = fl + 1 - h + j;
        if (d < 0 || d >= lim) continue;
        f(d, fused ? std::fma(fr, t[j] - t[j + 1], t[j + 1]) : t[j] * fr + (1.0f - fr) * t[j + 1], -1, j, fr);
      }
    }
  };
  const int64_t n = std::max(dw, dh);
  // Number of samples beyond each end whose kernel can still reach the image: h / rate, rounded.
  // For h = 2 at rate 1.5 that is 1.33, so 1. It never exceeds h, because the rate is above 1.
  const int64_t margin = int64_t(double(float(h) / rate) + 0.5);
  // One table of weight sums serves both passes, so it is as long as the larger destination
  // extent.
  std::vector<float> ws(size_t(n), 0.0f);
  for (int64_t i = -margin; i < n + margin; ++i)
    each(i, n, [&](int64_t d, float w, int q, int j, float fr) {
      ws[d] = (fused && q < 0) ? std::fma(fr, t[j] - t[j + 1], ws[d] + t[j + 1]) : ws[d] + w;
    });
  for (auto& e : ws)
    if (std::fabs(e) > std::numeric_limits<float>::min()) e = (k8 ? 32768.0f : 1.0f) / e;
  using Acc = std::conditional_t<k8, int32_t, float>;
  const int bh = sh + 2 * h;
  // Holds h extra rows above and below the source, so the column pass can read border rows
  // directly; row r stands for source row r - h.
  std::vector<Acc> rows(size_t(bh) * dw * C, Acc(0));
  for (int r = 0; r < bh; ++r) {
    const int64_t sy = border(r - h, sh);
    // The upper bound is generous; each() drops the targets that fall outside the destination.
    for (int64_t i = -margin; i < sw + h; ++i) {
      const int64_t sx = border(i, sw);
      each(i, dw, [&](int64_t d, float w, int q, int, float) {
        for (int c = 0; c < C; ++c) {
          const T v = src[(size_t(sy) * sw + sx) * C + c];
          Acc& e = rows[(size_t(r) * dw + d) * C + c];
          // For 8-bit pixels an integral position stays in integers, while an in-between weight is
          // multiplied in float and rounded to nearest.
          if constexpr (k8) e += q >= 0 ? ti[q] * int32_t(v) : int32_t(double(w * float(v)) + 0.5);
          else if (fused) e = std::fma(w, float(v), e);
          else e = e + w * float(v);
        }
      });
    }
    for (int64_t d = 0; d < dw; ++d)
      for (int c = 0; c < C; ++c) {
        Acc& e = rows[(size_t(r) * dw + d) * C + c];
        // Normalised by 32768 and shifted by 8 with rounding, an 8-bit row value is kept as 128
        // times the pixel.
        if constexpr (k8) e = int32_t(float(e) * ws[d] + 128.0f) >> 8;
        else e = e * ws[d];
      }
  }
  std::vector<T> out(size_t(dw) * dh * C);
  for (int64_t x = 0; x < dw; ++x)
    for (int c = 0; c < C; ++c) {
      std::vector<Acc> col(size_t(dh), Acc(0));
      // rows is indexed only inside the callback, so a large v whose targets all lie past dh never
      // reads beyond the bordered rows.
      for (int64_t v = -margin; v < dh + margin; ++v)
        each(v, dh, [&](int64_t y, float w, int q, int, float) {
          const Acc e = rows[(size_t(h + v) * dw + x) * C + c];
          // Unlike in the row pass, the in-between product is truncated here, with no half added.
          if constexpr (k8) col[y] += q >= 0 ? ti[q] * e : int32_t(w * float(e));
          else if (fused) col[y] = std::fma(w, e, col[y]);
          else col[y] = col[y] + w * e;
        });
      for (int64_t y = 0; y < dh; ++y) {
        T& o = out[(size_t(y) * dw + x) * C + c];
        if constexpr (k8) {
          // The row scale 128 times 32768 is 2 to the 22nd, so the shift by 22 returns to pixel
          // units; 2097152 is half of that and rounds to nearest. Negative results become 0 and
          // large ones 255.
          const int32_t tt = int32_t(float(col[y]) * ws[y] + 2097152.0f);
          o = tt < 0 ? 0 : T(std::min(tt >> 22, 255));
        } else if constexpr (kF) {
          o = col[y] * ws[y];
        } else {
          const float f = ws[y] * col[y];
          // 16-bit results are clamped to 0..65535 and then truncated, not rounded.
          o = f > 65535.0f ? 65535 : T(int32_t(std::max(f, 0.0f)));
        }
      }
    }
  return out;
}

template <class T, int C, class A>
void splatCases(bool fused = false) {
  struct Case {
    ImageSize s;
    float rate;
    int k;
    bool top;
  } cases[] = {{{9, 6}, 1.5f, 3, true},   {{9, 6}, 1.5f, 5, false}, {{7, 5}, 2.1f, 7, true}, {{13, 4}, 1.01f, 3, true},
               {{5, 8}, 3.7f, 9, false},  {{6, 6}, 2.0f, 5, false}, {{3, 2}, 10.0f, 15, true}, {{1, 1}, 2.0f, 3, true},
               {{2, 9}, 1.3f, 11, false}, {{11, 3}, 4.0f, 3, true}};
  uint64_t seed = 21;
  for (const auto& c : cases) {
    ImageSize lo{}, hi{};
    ASSERT_EQ(ovkiGetPyramidUpROI(c.s, &lo, &hi, c.rate), StatusOk);
    // Alternates between the largest and smallest destination the rate allows, which shifts how
    // the last samples meet the border.
    const ImageSize d = c.top ? hi : lo;
    std::vector<typename A::Tap> taps(static_cast<size_t>(c.k));
    // Every third tap from the edge is zero, to cover gaps inside the kernel: for k = 9 the taps
    // are 2 5 0 11 14 11 0 5 2.
    for (int j = 0; j <= c.k / 2; ++j) taps[j] = taps[c.k - 1 - j] = typename A::Tap(j % 3 == 2 ? 0 : 2 + 3 * j);
    const auto px = randomPixels<T>(size_t(c.s.width) * c.s.height * C, seed++);
    const auto out = enlarge<T, C, A>(px, c.s, d, taps, c.rate);
    const auto want = refSplat<T>(px, c.s.width, c.s.height, C, d.width, d.height, taps, c.rate, fused);
    ASSERT_EQ(out.size(), want.size());
    for (size_t i = 0; i < out.size(); ++i)
      ASSERT_EQ(out[i], want[i]) << c.s.width << "x" << c.s.height << " -> " << d.width << "x" << d.height << " k" << c.k
                                 << " rate " << c.rate << " at " << i;
  }
}

TEST(PyramidLayerUp, SplatAgainstReference) {
  splatCases<uint8_t, 1, Up<uint8_t, 1>>();
  splatCases<uint8_t, 3, Up<uint8_t, 3>>();
  splatCases<uint16_t, 1, Up<uint16_t, 1>>();
  splatCases<uint16_t, 3, Up<uint16_t, 3>>();
  splatCases<float, 1, Up<float, 1>>();
  splatCases<float, 3, Up<float, 3>>();
  // The _L float form is held to the fused arithmetic; the other forms are held to separate
  // multiply and add.
  splatCases<float, 1, UpL>(true);
}

TEST(PyramidLayerUp, StateSizesAndInit) {
  int n = 0;
  EXPECT_EQ(ovkiPyramidLayerUpGetSize_8u_C1R({3, 3}, 3, &n, 2.0f), StatusOk);
  // Exact byte counts are pinned, because callers allocate precisely what the query reports.
  EXPECT_EQ(n, 646);
  EXPECT_EQ(ovkiPyramidLayerUpGetSize_32f_C1R({3, 3}, 3, &n, 2.0f), StatusOk);
  EXPECT_EQ(n, 668);
  int64_t nl = 0;
  EXPECT_EQ(ovkiPyramidLayerUpGetSize_32f_C1R_L({3, 3}, 3, &nl, 2.0f), StatusOk);
  EXPECT_EQ(nl, 684);
  EXPECT_EQ(ovkiPyramidLayerUpGetSize_8u_C1R({1, 1}, 3, &n, 2.0f), StatusOk);
  EXPECT_EQ(n, 454);
  EXPECT_EQ(ovkiPyramidLayerUpGetSize_32f_C3R({1, 1}, 3, &n, 2.0f), StatusOk);
  EXPECT_EQ(n, 724);
  // An asymmetric kernel warns, completes the state and smooths as its left
  // half mirrored.
  State a = makeState<Up<uint8_t, 1>>({20, 20}, {1, 2, 3}, 1.5f);
  // The warning is not a failure: the state pointer is set and the run below uses it.
  EXPECT_EQ(a.status, StatusKernelNotSymmetric);
  ASSERT_NE(a.st, nullptr);
  std::vector<uint8_t> px = randomPixels<uint8_t>(100, 4);
  Guarded<uint8_t> o1(15 * 15), o2(15 * 15);
  // The state was made for 20 x 20 but serves 15 x 15, as the Init size is an upper limit. Extent
  // 10 at rate 1.5 allows 14 or 15.
  ASSERT_EQ((Up<uint8_t, 1>::run(px.data(), 10, {10, 10}, o1.data(), 15, {15, 15}, a.st)), StatusOk);
  // The left half of 1 2 3 is 1 2, whose mirror gives 1 2 1, so both outputs must be identical.
  State b = makeState<Up<uint8_t, 1>>({20, 20}, {1, 2, 1}, 1.5f);
  ASSERT_EQ((Up<uint8_t, 1>::run(px.data(), 10, {10, 10}, o2.data(), 15, {15, 15}, b.st)), StatusOk);
  EXPECT_EQ(o1.vec(), o2.vec());
}

TEST(PyramidLayerUp, Errors) {
  using A = Up<uint16_t, 1>;
  int n = 5;
  // The pointer is null in this call and the next, so the statuses show that size and kernel
  // length are checked before it.
  EXPECT_EQ(A::size({0, 4}, 3, nullptr, 2.0f), StatusBadSize);
  EXPECT_EQ(A::size({4, 4}, 4, nullptr, 2.0f), StatusBadArgument);
  EXPECT_EQ(A::size({4, 4}, 3, &n, 1.0f), StatusBadArgument);
  EXPECT_EQ(A::size({4, 4}, 3, &n, 10.5f), StatusBadArgument);
  // Rate 10 is still allowed, which leaves the null pointer as the only error.
  EXPECT_EQ(A::size({4, 4}, 3, nullptr, 10.0f), StatusNullPointer);
  EXPECT_EQ(n, 5);
  // These 64 bytes only have to stay zero, since every Init call that receives them is expected to
  // fail before writing.
  uint8_t mem[64] = {};
  const int16_t taps[] = {1, 2, 1};
  PyramidLayerUpState* p = nullptr;
  // Init reports the size first, then the kernel length, then null pointers, and the m argument
  // after those.
  EXPECT_EQ(A::init(nullptr, {0, 4}, taps, 3, 2, mem, 2.0f), StatusBadSize);
  EXPECT_EQ(A::init(nullptr, {4, 4}, taps, 2, 2, mem, 2.0f), StatusBadArgument);
  EXPECT_EQ(A::init(nullptr, {4, 4}, taps, 3, 1, mem, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::init(&p, {4, 4}, nullptr, 3, 2, mem, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::init(&p, {4, 4}, taps, 3, 2, nullptr, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::init(&p, {4, 4}, taps, 3, 0, mem, 2.0f), StatusBadArgument);
  EXPECT_EQ(p, nullptr);
  for (uint8_t v : mem) ASSERT_EQ(v, 0);

  State s = makeState<A>({8, 8}, {1, 2, 1}, 2.0f);
  ASSERT_EQ(s.status, StatusOk);
  std::vector<uint16_t> src(16, 9);
  Guarded<uint16_t> dst(64);
  dst.fill(3);
  // Records the contents so that unchanged() can tell after each rejected call whether anything
  // was written.
  dst.snapshot();
  struct C {
    const uint16_t* s;
    int ss;
    ImageSize sr;
    uint16_t* d;
    int ds;
    ImageSize dr;
    const PyramidLayerUpState* st;
    StatusCode want;
  } cases[] = {
      {nullptr, 8, {4, 4}, dst.data(), 16, {8, 8}, s.st, StatusNullPointer},
      {src.data(), 8, {4, 4}, nullptr, 16, {8, 8}, s.st, StatusNullPointer},
      {src.data(), 8, {4, 4}, dst.data(), 16, {8, 8}, nullptr, StatusNullPointer},
      {src.data(), 8, {4, 0}, dst.data(), 16, {8, 8}, s.st, StatusBadSize},
      {src.data(), 7, {4, 4}, dst.data(), 16, {9, 8}, s.st, StatusBadStep},
      {src.data(), 8, {4, 4}, dst.data(), 14, {8, 8}, s.st, StatusBadStep},
      {src.data(), 9, {4, 4}, dst.data(), 16, {8, 8}, s.st, StatusStepNotElementMultiple},
      {src.data(), 8, {4, 4}, dst.data(), 17, {8, 8}, s.st, StatusStepNotElementMultiple},
      {src.data(), 8, {4, 4}, dst.data(), 16, {6, 8}, s.st, StatusBadSize},
      {src.data(), 8, {4, 4}, dst.data(), 18, {9, 8}, s.st, StatusBadSize},
      {src.data(), 8, {4, 4}, dst.data(), 16, {8, 6}, s.st, StatusBadSize},
  };
  // One 16-bit row of 4 pixels needs 8 bytes, so step 7 is too short and 9 is not a multiple of 2.
  // Extent 4 at rate 2 allows 7 or 8, so 6 and 9 are bad sizes; the short step is reported even
  // with a bad width of 9.
  for (const auto& c : cases) {
    EXPECT_EQ(A::run(c.s, c.ss, c.sr, c.d, c.ds, c.dr, c.st), c.want);
    EXPECT_TRUE(dst.unchanged());
  }
  // A state serves only its own type and layout, up to its Init's size.
  EXPECT_EQ(ovkiPyramidLayerUp_16u_C3R(src.data(), 12, {2, 2}, dst.data(), 24, {4, 4}, s.st), StatusBadArgument);
  std::vector<uint16_t> big(64);
  // 8 to 16 fits the rate, so the status comes from the 8 x 8 limit of the state.
  EXPECT_EQ(A::run(big.data(), 16, {8, 8}, dst.data(), 32, {16, 16}, s.st), StatusBadSize);
  EXPECT_TRUE(dst.unchanged());
  State nan = makeState<A>({8, 8}, {1, 2, 1}, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(nan.status, StatusOk);
  // Init accepts a NaN rate, and the run then has to refuse it before writing: dst holds only 64
  // values, far fewer than 99 x 99.
  EXPECT_EQ(A::run(src.data(), 8, {4, 4}, dst.data(), 200, {99, 99}, nan.st), StatusBadArgument);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
