// Template matching (normalised cross-correlation, squared distance) against
// a double-precision direct model of the zero-padded source for every type,
// shape and normalisation; the valid shape against cv::matchTemplate; the
// direct 8u path bit for bit against a model of its float arithmetic; the
// scaled 8u results; the size queries and the checks in order.
#include <gtest/gtest.h>
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

// Checks template matching, both correlation and squared distance, against references computed
// window by window. For one algorithm word, run() asks the size query for the work buffer, calls
// the function and packs its result, while model() works out the wanted values in double; worst()
// then reduces the two to one error figure. The direct 8u path is held to exact equality with
// directModel(), which repeats its float steps in the same order. The remaining tests cover
// rounding in the byte outputs, zero sources, buffer sizes and the order in which bad arguments
// are reported.
constexpr AlgorithmWord kFull = AlgShapeFull, kValid = AlgShapeValid, kSame = AlgShapeSame;

// A source or template widened to double, stored row by row without padding, so v must hold w * h
// values.
struct Img {
  int w, h;
  std::vector<double> v;
  // Reading outside the image gives 0. That is the zero padding itself: model() can pass negative
  // or too large coordinates for the full and same shapes without clipping its loops.
  double at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0.0 : v[static_cast<size_t>(y) * w + x]; }
};

template <class T>
Img imgOf(const std::vector<T>& d, int w, int h) {
  return {w, h, std::vector<double>(d.begin(), d.end())};
}

// Result of the formulas in double on the zero-padded source. sqr selects
// the squared distance; s the 8u scale 2^sf.
std::vector<double> model(const Img& s, const Img& t, AlgorithmWord alg, bool sqr, double sc = 1.0) {
  // Bits 16-23 hold the shape and bits 8-15 the normalisation. The low byte and bits 24-31 are
  // masked away, so the model gives the same values for AlgAuto and AlgFft.
  const int shape = alg & 0xFF0000, norm = alg & 0xFF00;
  int rw, rh, ax, ay;
  // Result (x, y) covers the source from column x - ax and row y - ay. With a source 100 wide and
  // a template 10 wide, full gives rw = 109 and ax = 9, so column 0 only meets source column 0
  // with the template's last column; same gives 100 and ax = 5; valid gives 91 and ax = 0.
  if (shape == kFull) rw = s.w + t.w - 1, rh = s.h + t.h - 1, ax = t.w - 1, ay = t.h - 1;
  else if (shape == kSame) rw = s.w, rh = s.h, ax = t.w / 2, ay = t.h / 2;
  else rw = s.w - t.w + 1, rh = s.h - t.h + 1, ax = 0, ay = 0;
  const double n = t.w * t.h;
  double st = 0, stt = 0;
  // st and stt are the template's sum and sum of squares. They do not depend on the window, so one
  // pass before the loops is enough.
  for (double v : t.v) st += v, stt += v * v;
  const double tbar = st / n, tnorm = std::sqrt(stt);
  std::vector<double> r(static_cast<size_t>(rw) * rh);
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x) {
      // For each window: c is the plain product sum, cc the product with the template's mean
      // removed, e the source energy and m the source sum.
      double c = 0, cc = 0, e = 0, m = 0;
      for (int j = 0; j < t.h; ++j)
        for (int i = 0; i < t.w; ++i) {
          const double sv = s.at(x + i - ax, y + j - ay), tv = t.v[static_cast<size_t>(j) * t.w + i];
          // Only the template has its mean removed in cc. Its deviations add up to zero, so
          // subtracting the window's mean from the source as well would not change the sum.
          c += tv * sv, cc += (tv - tbar) * sv, e += sv * sv, m += sv;
        }
      double out;
      if (sqr) {
        // The expanded form of the sum of (s - t)^2. For one pixel with s = 3 and t = 5 it is 9 -
        // 30 + 25 = 4.
        out = e - 2 * c + stt;
        if (norm == AlgNormA) {
          // Window energy below 2^-23 counts as zero, and the next line then lifts the denominator
          // to 2^-23. An empty window under a non-zero template therefore gives a large finite
          // quotient instead of a division by zero.
          double d = std::sqrt(e >= 0x1p-23 ? e : 0) * std::max(tnorm, 0x1p-23) * sc;
          if (std::fabs(d) <= 0x1p-23) d = 0x1p-23;
          out /= d;
        }
      } else if (norm == AlgNormNone) {
        out = c;
      } else if (norm == AlgNormA) {
        const double d = std::sqrt(e >= 0x1p-23 ? e : 0) * std::max(tnorm, 0x1p-23) * sc;
        // Unlike the distance above, correlation has no floor on the denominator: a window without
        // energy gives exactly 0.
        out = d == 0 ? 0 : c / d;
      } else {
        // et is the template's sum of squared deviations, floored at 2^-46 so that a constant
        // template still has a positive value for the threshold below.
        const double et = std::max(stt - n * tbar * tbar, 0x1p-46) * sc * sc;
        const double theta = shape == kValid ? 0x1p-46 : n * 0x1p-46;
        // The window's sum of squared deviations. In a nearly flat window e and m * m / n almost
        // cancel, and rounding can leave a tiny or even negative rest; cutting it to 0 keeps the
        // square root valid and makes the result 0.
        double dv = e - m * m / n;
        if (dv < theta * et) dv = 0;
        const double d = std::sqrt(dv * et);
        out = d == 0 ? 0 : cc / d;
      }
      r[static_cast<size_t>(y) * rw + x] = out;
    }
  return r;
}

template <class T>
using CcFn = StatusCode (*)(const T*, int, ImageSize, const T*, int, ImageSize, float*, int, AlgorithmWord, uint8_t*);
using QueryFn = StatusCode (*)(ImageSize, ImageSize, AlgorithmWord, int*);

// Result length along one axis; run() uses it for widths and heights alike. For 100 and 10 it
// gives 109 (full), 100 (same) and 91 (valid). The valid shape needs tw <= sw.
int resultW(int sw, int tw, AlgorithmWord a) {
  const int shape = a & 0xFF0000;
  return shape == kFull ? sw + tw - 1 : shape == kSame ? sw : sw - tw + 1;
}

// Runs one case with a guarded buffer of exactly the reported size and a
// destination with a spare column; returns the result.
template <class T>
std::vector<float> run(CcFn<T> f, QueryFn q, const std::vector<T>& s, int sw, int sh, const std::vector<T>& t, int tw,
                       int th, AlgorithmWord alg) {
  const int rw = resultW(sw, tw, alg), rh = resultW(sh, th, alg);
  int bytes = 0;
  // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this function
  // has to return a vector.
  EXPECT_EQ(q({sw, sh}, {tw, th}, alg, &bytes), StatusOk);
  ovktest::GuardedBytes buf(static_cast<size_t>(bytes));
  const int dstW = rw + 1;
  // Rows are rw + 1 floats apart and start out as -7. The spare last column must still be -7
  // afterwards, which catches a row written one element too far.
  std::vector<float> d(static_cast<size_t>(dstW) * rh, -7.0f);
  EXPECT_EQ(f(s.data(), sw * static_cast<int>(sizeof(T)), {sw, sh}, t.data(), tw * static_cast<int>(sizeof(T)), {tw, th},
              d.data(), dstW * 4, alg, buf.data()),
            StatusOk);
  std::vector<float> out(static_cast<size_t>(rw) * rh);
  for (int y = 0; y < rh; ++y) {
    for (int x = 0; x < rw; ++x) out[static_cast<size_t>(y) * rw + x] = d[static_cast<size_t>(y) * dstW + x];
    EXPECT_EQ(d[static_cast<size_t>(y) * dstW + rw], -7.0f);
  }
  EXPECT_TRUE(buf.canariesIntact());
  return out;
}

// Largest error relative to the scale of the values (1 for normalised
// results, the largest magnitude otherwise).
double worst(const std::vector<float>& got, const std::vector<double>& want, bool normalised) {
  // Starting at 1 means small plain results are judged by absolute error. If the largest wanted
  // value is 50000, a limit of 1e-4 allows an error of 5.
  double scale = 1;
  if (!normalised)
    for (double v : want) scale = std::max(scale, std::fabs(v));
  double e = 0;
  for (size_t i = 0; i < got.size(); ++i) e = std::max(e, std::fabs(got[i] - want[i]) / scale);
  return e;
}

template <class T>
void checkFamily(CcFn<T> f, QueryFn q, bool sqr, T lo, T hi) {
  // Each row is source width, source height, template width, template height. The list includes
  // templates as large as the source, where the valid shape shrinks to a single value, and one as
  // tall as the source, where it is a single row.
  const int cases[][4] = {{1, 1, 1, 1}, {7, 5, 3, 2}, {16, 16, 10, 10}, {20, 20, 10, 10}, {100, 37, 10, 10},
                          {45, 30, 11, 4}, {70, 9, 4, 9},  {130, 40, 16, 16}, {9, 9, 9, 9}, {47, 12, 10, 3}};
  const AlgorithmWord norms[] = {AlgNormNone, AlgNormA, AlgNormB};
  std::uint64_t seed = 40;
  for (const auto& c : cases) {
    const int sw = c[0], sh = c[1], tw = c[2], th = c[3];
    const auto s = ovktest::uniform<T>(static_cast<size_t>(sw) * sh, lo, hi, seed++);
    const auto t = ovktest::uniform<T>(static_cast<size_t>(tw) * th, lo, hi, seed++);
    for (AlgorithmWord shape : {kFull, kSame, kValid})
      for (AlgorithmWord norm : norms) {
        // The squared distance functions reject AlgNormB with StatusBadAlgorithmWord, so that
        // pairing is left to the check test.
        if (sqr && norm == AlgNormB) continue;
        for (AlgorithmWord alg : {AlgAuto, AlgFft}) {
          // The 0x5A in the top byte must have no effect: the functions ignore bits 24-31 and
          // model() masks them away.
          const AlgorithmWord a = shape | norm | alg | 0x5A000000;
          const auto got = run(f, q, s, sw, sh, t, tw, th, a);
          const auto want = model(imgOf(s, sw, sh), imgOf(t, tw, th), a, sqr);
          // Normalised distances are not bounded by 1, because nearly empty windows give large
          // quotients. They are therefore measured against their largest magnitude, like the plain
          // sums.
          EXPECT_LT(worst(got, want, norm != AlgNormNone && !sqr), 1e-4)
              << sw << "x" << sh << " tpl " << tw << "x" << th << " alg 0x" << std::hex << a;
        }
      }
  }
}

TEST(NormMatch, CrossCorrMatchesModel) {
  checkFamily<float>(ovkiCrossCorrNorm_32f_C1R, ovkiCrossCorrNormGetBufferSize, false, -1.0f, 2.0f);
  checkFamily<std::uint8_t>(ovkiCrossCorrNorm_8u32f_C1R, ovkiCrossCorrNormGetBufferSize, false, 0, 255);
  checkFamily<std::uint16_t>(ovkiCrossCorrNorm_16u32f_C1R, ovkiCrossCorrNormGetBufferSize, false, 0, 65535);
}

TEST(NormMatch, SqrDistanceMatchesModel) {
  checkFamily<float>(ovkiSqrDistanceNorm_32f_C1R, ovkiSqrDistanceNormGetBufferSize, true, -1.0f, 2.0f);
  checkFamily<std::uint8_t>(ovkiSqrDistanceNorm_8u32f_C1R, ovkiSqrDistanceNormGetBufferSize, true, 0, 255);
  checkFamily<std::uint16_t>(ovkiSqrDistanceNorm_16u32f_C1R, ovkiSqrDistanceNormGetBufferSize, true, 0, 4095);
}

// OpenCV's valid-shape methods are the same formulas: TM_CCORR is C,
// TM_CCORR_NORMED AlgNormA, TM_CCOEFF_NORMED AlgNormB, TM_SQDIFF the
// distance and TM_SQDIFF_NORMED the distance over the two norms. OpenCV
// computes in its own float DFT blocks with double window sums, so the two
// agree to single-precision rounding of the values' scale, except that
// OpenCV caps TM_SQDIFF_NORMED at 1 (ours is the plain quotient, which
// exceeds 1 for windows less alike than orthogonal ones).
TEST(NormMatch, ValidAgreesWithOpenCv) {
  // This setting is global to the process, so it also holds for OpenCV calls made after this test.
  cv::setNumThreads(1);
  const int sw = 150, sh = 90;
  for (int tw : {5, 16, 33}) {
    // The widest template is 33 x 20, so a mix-up of its width and height would show.
    const int th = tw == 33 ? 20 : tw;
    const auto s = ovktest::uniform<float>(static_cast<size_t>(sw) * sh, 0.0f, 1.0f, 70 + tw);
    const auto t = ovktest::uniform<float>(static_cast<size_t>(tw) * th, 0.0f, 1.0f, 80 + tw);
    // These cv::Mat headers wrap the vectors without copying, so s and t must outlive them. The
    // constructor takes a non-const pointer, hence the casts; matchTemplate only reads its two
    // inputs.
    const cv::Mat ms(sh, sw, CV_32F, const_cast<float*>(s.data())), mt(th, tw, CV_32F, const_cast<float*>(t.data()));
    const struct {
      int method;
      bool sqr;
      AlgorithmWord norm;
      // Largest absolute error. For the two methods without normalisation it is per template pixel
      // and is multiplied by the template area below.
      double tol;
    } rows[] = {{cv::TM_CCORR, false, AlgNormNone, 2e-3},
                {cv::TM_CCORR_NORMED, false, AlgNormA, 2e-5},
                {cv::TM_CCOEFF_NORMED, false, AlgNormB, 1e-4},
                {cv::TM_SQDIFF, true, AlgNormNone, 2e-3},
                {cv::TM_SQDIFF_NORMED, true, AlgNormA, 2e-5}};
    for (const auto& r : rows) {
      cv::Mat ref;
      cv::matchTemplate(ms, mt, ref, r.method);
      const auto got = r.sqr ? run<float>(ovkiSqrDistanceNorm_32f_C1R, ovkiSqrDistanceNormGetBufferSize, s, sw, sh, t, tw,
                                          th, kValid | r.norm)
                             : run<float>(ovkiCrossCorrNorm_32f_C1R, ovkiCrossCorrNormGetBufferSize, s, sw, sh, t, tw,
                                          th, kValid | r.norm);
      double e = 0;
      for (int y = 0; y < ref.rows; ++y)
        for (int x = 0; x < ref.cols; ++x) {
          float v = got[static_cast<size_t>(y) * ref.cols + x];
          if (r.method == cv::TM_SQDIFF_NORMED) v = std::min(v, 1.0f);
          e = std::max(e, static_cast<double>(std::fabs(v - ref.at<float>(y, x))));
        }
      // Plain sums grow with the template, so their limit does too: 2e-3 becomes 0.512 for a 16 x
      // 16 template, whose window sums can reach 256.
      EXPECT_LT(e, r.tol * (r.norm == AlgNormNone ? tw * th : 1)) << "method " << r.method << " tpl " << tw;

    }
  }
}

// The direct path's float arithmetic: exact integer sums, V = E - invN (M M)
// fused, (C - M t) fused, times 1/nT, times the refined estimate.
float refinedRsqrt(float v) {
  // The hardware estimate differs between processors, so the model runs the same instruction
  // instead of computing a root of its own. The argument must be positive; directModel() calls
  // this only once v has passed a positive threshold.
  const float y0 = _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(v)));
  const float e = 1.0f - y0 * (v * y0);
  // Since 1/sqrt(v) = y0 / sqrt(1 - e), this uses the series 1 + e/2 + 3e^2/8. For v = 4 and an
  // estimate of 0.4999, e is about 0.0004 and the result is 0.5 to single precision.
  return y0 + (y0 * e) * (0.5f + 0.375f * e);
}

// Models the valid shape with AlgNormB, for float output or, with to8u, for bytes scaled by
// 1/scale. The tests compare with ==, so the order of operations, the float casts and the choice
// of fused steps are part of the contract; regrouping a product can change the last bit.
std::vector<float> directModel(const std::vector<std::uint8_t>& s, int sw, int sh, const std::vector<std::uint8_t>& t,
                               int tw, int th, float scale, bool to8u) {
  const int n = sw - tw + 1, rows = sh - th + 1;
  const double nn = tw * th;
  std::int64_t st = 0, stt = 0;
  for (int v : t) st += v, stt += v * v;
  const float tbar = static_cast<float>(st / nn);
  float nt = static_cast<float>(std::sqrt(std::max(stt - double(st) * double(st) / nn, 0.0)));
  // A constant template has nt = 0, which would make the factor below infinite. The floor keeps it
  // at about 3.45e-4.
  if (nt * nt < 0x1p-23f) nt = static_cast<float>(std::sqrt(0x1p-23));
  const float invN = 1.0f / static_cast<float>(tw * th);
  std::vector<float> out;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < n; ++x) {
      // 32 bits are enough for the templates used here. The largest, 11 x 11, gives at most 121 *
      // 255 * 255 = 7868025, which is also below 2^24, so the casts to float are exact.
      std::int32_t c = 0, m = 0, e = 0;
      for (int j = 0; j < th; ++j)
        for (int i = 0; i < tw; ++i) {
          const int sv = s[static_cast<size_t>(y + j) * sw + x + i];
          c += sv * t[static_cast<size_t>(j) * tw + i], m += sv, e += sv * sv;
        }
      const float fm = static_cast<float>(m), fe = static_cast<float>(e), fc = static_cast<float>(c);
      const float v = std::fma(-invN, fm * fm, fe);
      // The flat-window threshold differs by output: a fixed 2^-23 for bytes, but scaled by the
      // template norm for float.
      const float thr = to8u ? 0x1p-23f : nt * 0x1p-23f;
      // For bytes the scale is folded into the factor before the reciprocal is taken. With sf = -7
      // the scale is 1/128, so a coefficient of 1 becomes 128.
      const float factor = to8u ? 1.0f / (nt * scale) : 1.0f / nt;
      float r = v >= thr ? (std::fma(-fm, tbar, fc) * factor) * refinedRsqrt(v) : 0.0f;
      // nearbyint rounds halves to even in the default rounding mode, so 2.5 gives 2; negative
      // coefficients end at 0.
      if (to8u) r = std::min(255.0f, std::max(0.0f, std::nearbyint(r)));
      out.push_back(r);
    }
  return out;
}

TEST(NormMatch, Direct8uFollowsItsArithmetic) {
  // In the 1 x 1 template case each window has V = s^2 - s^2 = 0, so the expected output there is
  // zero throughout.
  const int cases[][4] = {{30, 12, 3, 3}, {40, 20, 13, 5}, {44, 50, 11, 11}, {64, 8, 1, 1}, {70, 6, 7, 4}};
  std::uint64_t seed = 90;
  for (const auto& c : cases) {
    const int sw = c[0], sh = c[1], tw = c[2], th = c[3], n = sw - tw + 1, rows = sh - th + 1;
    auto s = ovktest::uniform<std::uint8_t>(static_cast<size_t>(sw) * sh, 0, 255, seed++);
    const auto t = ovktest::uniform<std::uint8_t>(static_cast<size_t>(tw) * th, 0, 255, seed++);
    for (int i = 0; i < sw; ++i) s[i] = 9;  // a constant band: small V
    int bytes = 0;
    // The size is queried without AlgDirect, and the same buffer then serves the AlgDirect call
    // and both byte calls below.
    ASSERT_EQ(ovkiCrossCorrNormGetBufferSize({sw, sh}, {tw, th}, kValid | AlgNormB, &bytes), StatusOk);
    std::vector<std::uint8_t> buf(static_cast<size_t>(bytes));
    std::vector<float> d(static_cast<size_t>(n) * rows);
    ASSERT_EQ(ovkiCrossCorrNorm_8u32f_C1R(s.data(), sw, {sw, sh}, t.data(), tw, {tw, th}, d.data(), 4 * n,
                                          kValid | AlgNormB | AlgDirect, buf.data()),
              StatusOk);
    const auto want = directModel(s, sw, sh, t, tw, th, 1.0f, false);
    for (size_t i = 0; i < d.size(); ++i) ASSERT_EQ(d[i], want[i]) << sw << " tpl " << tw << " at " << i;
    // Scale factor 0 leaves only 0 or 1 as results, while -7 spreads the positive coefficients
    // over 0 to 128, which exposes far more of the arithmetic.
    for (int sf : {0, -7}) {
      std::vector<std::uint8_t> d8(d.size());
      ASSERT_EQ(ovkiCrossCorrNorm_8u_C1RSfs(s.data(), sw, {sw, sh}, t.data(), tw, {tw, th}, d8.data(), n, sf,
                                            kValid | AlgNormB, buf.data()),
                StatusOk);
      const auto w8 = directModel(s, sw, sh, t, tw, th, std::ldexp(1.0f, sf), true);
      for (size_t i = 0; i < d8.size(); ++i) ASSERT_EQ(d8[i], w8[i]) << sw << " sf " << sf << " at " << i;
    }
  }
}

TEST(NormMatch, ScaledByteResults) {
  // A perfect match writes 128 with scale factor -7 (direct and FFT paths);
  // anti-correlated windows write 0.
  const int sw = 40, sh = 12, tw = 6, th = 4;
  auto s = ovktest::uniform<std::uint8_t>(static_cast<size_t>(sw) * sh, 0, 200, 5);
  std::vector<std::uint8_t> t(tw * th);
  // The template is cut out of the source at column 7, row 3, so the valid result at index 3 * n +
  // 7 is a perfect match.
  for (int j = 0; j < th; ++j)
    for (int i = 0; i < tw; ++i) t[j * tw + i] = s[static_cast<size_t>(3 + j) * sw + 7 + i];
  int bytes = 0;
  // One buffer, sized for the full shape with AlgNormB, is used for the valid, FFT and plain
  // correlation calls below.
  ASSERT_EQ(ovkiCrossCorrNormGetBufferSize({sw, sh}, {tw, th}, kFull | AlgNormB, &bytes), StatusOk);
  std::vector<std::uint8_t> buf(bytes);
  for (AlgorithmWord a : {kValid | AlgNormB, kValid | AlgNormB | AlgFft}) {
    const int n = sw - tw + 1;
    std::vector<std::uint8_t> d(static_cast<size_t>(n) * (sh - th + 1));
    ASSERT_EQ(ovkiCrossCorrNorm_8u_C1RSfs(s.data(), sw, {sw, sh}, t.data(), tw, {tw, th}, d.data(), n, -7, a, buf.data()),
              StatusOk);
    EXPECT_EQ(d[3 * n + 7], 128) << std::hex << a;
    // Scale factor 0: 1 only where the coefficient exceeds 0.5.
    ASSERT_EQ(ovkiCrossCorrNorm_8u_C1RSfs(s.data(), sw, {sw, sh}, t.data(), tw, {tw, th}, d.data(), n, 0, a, buf.data()),
              StatusOk);
    const auto want = model(imgOf(s, sw, sh), imgOf(t, tw, th), kValid | AlgNormB, false);
    for (size_t i = 0; i < d.size(); ++i)
      if (std::fabs(want[i] - 0.5) > 1e-4) {
        EXPECT_EQ(d[i], want[i] > 0.5 ? 1 : 0) << i;
      }
  }
  // Plain correlation scaled by 2^-sf; squared distance of the match is 0.
  std::vector<std::uint8_t> d((sw + tw - 1) * (sh + th - 1));
  // Scale factor 16 divides by 65536. The largest possible sum is 24 * 200 * 200 = 960000, about
  // 14.6 after scaling, so this checks rounding rather than saturation.
  ASSERT_EQ(ovkiCrossCorrNorm_8u_C1RSfs(s.data(), sw, {sw, sh}, t.data(), tw, {tw, th}, d.data(), sw + tw - 1, 16, kFull,
                                        buf.data()),
            StatusOk);
  const auto want = model(imgOf(s, sw, sh), imgOf(t, tw, th), kFull, false);
  for (size_t i = 0; i < d.size(); ++i) {
    const double v = want[i] / 65536.0;
    if (std::fabs(v - std::floor(v) - 0.5) > 1e-3) {
      EXPECT_EQ(d[i], std::min(255.0, std::nearbyint(v))) << i;
    }
  }
  int sqBytes = 0;
  ASSERT_EQ(ovkiSqrDistanceNormGetBufferSize({sw, sh}, {tw, th}, kValid, &sqBytes), StatusOk);
  // Filled with 99, so the 0 expected at the match must really have been written.
  std::vector<std::uint8_t> sqBuf(sqBytes), dq((sw - tw + 1) * (sh - th + 1), 99);
  ASSERT_EQ(ovkiSqrDistanceNorm_8u_C1RSfs(s.data(), sw, {sw, sh}, t.data(), tw, {tw, th}, dq.data(), sw - tw + 1, 0,
                                          kValid, sqBuf.data()),
            StatusOk);
  EXPECT_EQ(dq[3 * (sw - tw + 1) + 7], 0);
}

TEST(NormMatch, ZeroSourceAndUnitTemplate) {
  const int sw = 37, sh = 21;
  // With a zero source the normalised forms have no window energy. The result must be exactly 0,
  // not NaN and not a small rounding residue.
  std::vector<float> z(sw * sh, 0.0f), t = {0.25f, -1.0f, 3.0f, 2.0f};
  for (AlgorithmWord shape : {kFull, kSame, kValid})
    for (AlgorithmWord norm : {AlgNormNone, AlgNormA, AlgNormB}) {
      const auto got = run<float>(ovkiCrossCorrNorm_32f_C1R, ovkiCrossCorrNormGetBufferSize, z, sw, sh, t, 2, 2, shape | norm);
      for (float v : got) ASSERT_EQ(v, 0.0f) << std::hex << (shape | norm);
    }
  // A 1x1 template on a large source: the source times the value; with
  // AlgNormA the signs.
  auto s = ovktest::uniform<float>(static_cast<size_t>(300) * 200, -4.0f, 4.0f, 3);
  const std::vector<float> one = {-0.5f};
  const auto got = run<float>(ovkiCrossCorrNorm_32f_C1R, ovkiCrossCorrNormGetBufferSize, s, 300, 200, one, 1, 1, kSame);
  for (size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(got[i], -0.5f * s[i], 1e-5) << i;
  const auto sg = run<float>(ovkiCrossCorrNorm_32f_C1R, ovkiCrossCorrNormGetBufferSize, s, 300, 200, one, 1, 1, kValid | AlgNormA);
  for (size_t i = 0; i < s.size(); ++i) {
    // For a single pixel c / (|s| |t|) is just the sign of s * t, and the template is negative, so
    // positive sources give -1. Sources whose square is below 2^-23, about 3.45e-4 in magnitude,
    // count as empty and give 0.
    const float want = static_cast<float>(double(s[i]) * s[i]) < 0x1p-23f ? 0.0f : s[i] > 0 ? -1.0f : 1.0f;
    // The allowance grows as the source value shrinks, because a fixed absolute error in the sum
    // weighs more after dividing by |s|: at s = 0.001 it is about 1e-3.
    ASSERT_NEAR(sg[i], want, 1e-5 + 1e-6 / std::fabs(s[i])) << i;
  }
}

TEST(NormMatch, BufferSizes) {
  int a = 0, b = 0;
  // The denominator plane is always reserved for the squared distance.
  ASSERT_EQ(ovkiSqrDistanceNormGetBufferSize({100, 100}, {10, 10}, kFull, &a), StatusOk);
  ASSERT_EQ(ovkiSqrDistanceNormGetBufferSize({100, 100}, {10, 10}, kFull | AlgNormA, &b), StatusOk);
  EXPECT_EQ(a, b);
  // Plain correlation needs no denominator, so here the two sizes differ by exactly that plane.
  // Its side is 64 - 10 + 1 = 55, and 55 * 55 * 4 = 12100 bytes round up to the next multiple of
  // 64.
  ASSERT_EQ(ovkiCrossCorrNormGetBufferSize({100, 100}, {10, 10}, kFull, &a), StatusOk);
  ASSERT_EQ(ovkiCrossCorrNormGetBufferSize({100, 100}, {10, 10}, kFull | AlgNormA, &b), StatusOk);
  // 64 x 64 planes: the 55 x 55 denominator plane (12160 bytes) is the difference.
  EXPECT_EQ(b - a, (55 * 55 * 4 + 63) / 64 * 64);
  // Bits 24-31 are ignored.
  ASSERT_EQ(ovkiCrossCorrNormGetBufferSize({100, 100}, {10, 10}, kFull | AlgNormA | 0x7F000000, &a), StatusOk);
  EXPECT_EQ(a, b);
}

TEST(NormMatch, ChecksInOrderWriteNothing) {
  std::vector<float> s(64, 1.0f), t(4, 1.0f);
  std::vector<std::uint8_t> buf(1 << 16);
  ovktest::Guarded<float> d(64);
  d.fill(3.0f);
  d.snapshot();
  const ImageSize ss{8, 8}, ts{2, 2};
  // Most rows carry later faults as well as the one expected, so the status shows which check
  // comes first: null source, size, step, null buffer, then algorithm word. The first row breaks
  // all five and must still report the null pointer.
  const struct {
    const float* s;
    int sStep;
    ImageSize sz, tz;
    float* d;
    std::uint8_t* b;
    AlgorithmWord a;
    StatusCode want;
  } rows[] = {
      {nullptr, 0, {0, 0}, ts, d.data(), nullptr, 3, StatusNullPointer},
      {s.data(), 0, {0, 8}, ts, d.data(), nullptr, 3, StatusBadSize},
      {s.data(), 0, {1, 8}, ts, d.data(), nullptr, 3, StatusBadSize},  // template wider than source, any shape
      {s.data(), 0, ss, ts, d.data(), nullptr, 3, StatusBadStep},
      {s.data(), 32, ss, ts, d.data(), nullptr, 3, StatusNullPointer},
      {s.data(), 32, ss, ts, d.data(), buf.data(), 3, StatusBadAlgorithmWord},
      {s.data(), 32, ss, ts, d.data(), buf.data(), 0x300, StatusBadAlgorithmWord},
      {s.data(), 32, ss, ts, d.data(), buf.data(), 0x30000, StatusBadAlgorithmWord},
      {s.data(), 32, ss, ts, d.data(), buf.data(), 0xFF, StatusBadAlgorithmWord},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(ovkiCrossCorrNorm_32f_C1R(r.s, r.sStep, r.sz, t.data(), 8, r.tz, r.d, 32, r.a, r.b), r.want);
    EXPECT_EQ(ovkiSqrDistanceNorm_32f_C1R(r.s, r.sStep, r.sz, t.data(), 8, r.tz, r.d, 32, r.a, r.b), r.want);
  }
  EXPECT_EQ(ovkiSqrDistanceNorm_32f_C1R(s.data(), 32, ss, t.data(), 8, ts, d.data(), 32, AlgNormB, buf.data()),
            StatusBadAlgorithmWord);
  EXPECT_EQ(ovkiCrossCorrNorm_32f_C1R(s.data(), 32, ss, t.data(), 8, ts, nullptr, 32, 0, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiCrossCorrNorm_32f_C1R(s.data(), 32, ss, t.data(), 0, ts, d.data(), 32, 0, buf.data()), StatusBadStep);
  EXPECT_TRUE(d.unchanged());
  // A failed query must leave its output alone, so n has to be -5 still after the calls below.
  // They also fix the order: null output, then size, then algorithm word.
  int n = -5;
  EXPECT_EQ(ovkiCrossCorrNormGetBufferSize({0, 0}, ts, 3, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiCrossCorrNormGetBufferSize({1, 1}, ts, 3, &n), StatusBadSize);
  EXPECT_EQ(ovkiCrossCorrNormGetBufferSize(ss, ts, 0x300, &n), StatusBadAlgorithmWord);
  EXPECT_EQ(ovkiSqrDistanceNormGetBufferSize(ss, ts, 0x200, &n), StatusBadAlgorithmWord);
  EXPECT_EQ(n, -5);
}

}  // namespace
