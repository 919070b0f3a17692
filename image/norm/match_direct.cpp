// Direct valid-shape correlation coefficient for results at most 64 wide:
// one 192-element block holds, per result column of the current row, the
// raw correlation C (0..63), the window sum M (64..127) and the window
// energy E (128..191). 8u sources accumulate all three exactly in int32
// (N <= 32511 keeps every sum below 2^31); 32f sources in float. M and E
// move down one row at a time by the entering and leaving source rows;
// each finished row is normalised as (C - M t) / (nT sqrt(V)), V = E - M^2/N,
// with the reciprocal square root from the processor's estimate refined
// once, so its last bits depend on the processor.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "hwy/highway.h"
#include "image/norm/match.h"
#include "image/norm/match_plane.h"
#include "signal/frame/element_at.h"

namespace ovk {

namespace {

namespace hn = hwy::HWY_NAMESPACE;

constexpr int kMaxWidth = 64;

template <class T>
using AccOf = std::conditional_t<std::is_same_v<T, float>, float, std::int32_t>;

// 1 / sqrt(v) from the estimate y0: e = 1 - y0 (v y0), r = y0 + (y0 e)(0.5 + 0.375 e).
float refinedRsqrt(float v) {
  const hn::FixedTag<float, 4> d;
  const float y0 = hn::GetLane(hn::ApproximateReciprocalSqrt(hn::Set(d, v)));
  const float e = 1.0f - y0 * (v * y0);
  return y0 + (y0 * e) * (0.5f + 0.375f * e);
}

struct TplTerms {
  float mean, norm;
};

TplTerms tplTerms(const std::uint8_t* t, int step, ImageSize tz) {
  std::int64_t s = 0, ss = 0;
  for (int j = 0; j < tz.height; ++j) {
    const std::uint8_t* row = match::srcRow(t, step, j);
    for (int i = 0; i < tz.width; ++i) {
      const int v = row[i];
      s += v;
      ss += v * v;
    }
  }
  const double n = static_cast<double>(static_cast<std::int64_t>(tz.width) * tz.height);
  const double sd = static_cast<double>(s);
  double v = static_cast<double>(ss) - sd * sd / n;
  if (v < 0.0) v = 0.0;
  return {static_cast<float>(sd / n), static_cast<float>(std::sqrt(v))};
}

TplTerms tplTerms(const float* t, int step, ImageSize tz) {
  double s = 0.0, ss = 0.0;
  for (int j = 0; j < tz.height; ++j) {
    const float* row = match::srcRow(t, step, j);
    for (int i = 0; i < tz.width; ++i) {
      const double v = loadAt(row, i);
      s += v;
      ss = std::fma(v, v, ss);
    }
  }
  const double n = static_cast<double>(static_cast<std::int64_t>(tz.width) * tz.height);
  const double mean = s / n;
  double v = ss - mean * s;
  if (v < 0x1p-23) v = 0.0;
  return {static_cast<float>(mean), static_cast<float>(std::sqrt(v))};
}

// Runs the rows; finish(y, block, n, tbar, nT, invN) normalises row y.
template <class T, class Finish>
void normLevel(const T* pSrc, int srcStep, ImageSize sz, const T* pTpl, int tplStep, ImageSize tz, Finish finish) {
  using Acc = AccOf<T>;
  const int tw = tz.width, th = tz.height, n = sz.width - tw + 1, rows = sz.height - th + 1;
  const std::int64_t area = static_cast<std::int64_t>(tw) * th;
  const float invN = 1.0f / static_cast<float>(area);
  TplTerms terms = tplTerms(pTpl, tplStep, tz);
  if (terms.norm * terms.norm < 0x1p-23f) terms.norm = static_cast<float>(std::sqrt(0x1p-23));
  Acc block[3 * kMaxWidth] = {};
  Acc* c = block;
  Acc* m = block + kMaxWidth;
  Acc* e = block + 2 * kMaxWidth;
  auto sq = [](Acc v) { return v * v; };
  // Window sums of result row 0.
  for (int j = 0; j < th; ++j) {
    const T* row = match::srcRow(pSrc, srcStep, j);
    for (int i = 0; i < tw; ++i)
      for (int x = 0; x < n; ++x) {
        const Acc v = static_cast<Acc>(loadAt(row, x + i));
        m[x] += v;
        e[x] += sq(v);
      }
  }
  for (int y = 0; y < rows; ++y) {
    for (int j = 0; j < th; ++j) {
      const T* row = match::srcRow(pSrc, srcStep, y + j);
      const T* trow = match::srcRow(pTpl, tplStep, j);
      for (int i = 0; i < tw; ++i) {
        const Acc t = static_cast<Acc>(loadAt(trow, i));
        for (int x = 0; x < n; ++x) c[x] += static_cast<Acc>(loadAt(row, x + i)) * t;
      }
    }
    if (y > 0) {
      const T* lv = match::srcRow(pSrc, srcStep, y - 1);
      const T* en = match::srcRow(pSrc, srcStep, y + th - 1);
      for (int x = 0; x < n; ++x) {
        Acc dm = 0, de = 0;
        for (int i = 0; i < tw; ++i) {
          const Acc a = static_cast<Acc>(loadAt(en, x + i)), b = static_cast<Acc>(loadAt(lv, x + i));
          dm += a - b;
          de += sq(a) - sq(b);
        }
        m[x] += dm;
        e[x] += de;
      }
    }
    finish(y, block, n, terms.mean, terms.norm, invN);
    for (int x = 0; x < kMaxWidth; ++x) c[x] = 0;
  }
}

// Normalised coefficient of one column, 0 below the threshold.
template <class Acc>
inline float coefficient(const Acc* block, int x, float tbar, float factor, float thr, float invN) {
  const float c = static_cast<float>(block[x]), m = static_cast<float>(block[kMaxWidth + x]),
              e = static_cast<float>(block[2 * kMaxWidth + x]);
  const float v = std::fma(-invN, m * m, e);
  if (!(v >= thr)) return 0.0f;
  return (std::fma(-m, tbar, c) * factor) * refinedRsqrt(v);
}

template <class T>
void normLevelFloat(const T* pSrc, int srcStep, ImageSize sz, const T* pTpl, int tplStep, ImageSize tz, float* pDst,
                    int dstStep) {
  normLevel(pSrc, srcStep, sz, pTpl, tplStep, tz,
            [&](int y, const AccOf<T>* block, int n, float tbar, float nT, float invN) {
              float* out = const_cast<float*>(match::srcRow(pDst, dstStep, y));
              const float factor = 1.0f / nT, thr = nT * 0x1p-23f;
              for (int x = 0; x < n; ++x) storeAt(out, x, coefficient(block, x, tbar, factor, thr, invN));
            });
}

}  // namespace

void owniCrossCorrValid_NormLevel_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl,
                                          int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep) {
  normLevelFloat(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep);
}

void owniCrossCorrValid_NormLevel_8u32f_C1R(const std::uint8_t* pSrc, int srcStep, ImageSize srcRoiSize,
                                            const std::uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst,
                                            int dstStep) {
  normLevelFloat(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep);
}

void owniCrossCorrValid_NormLevel_8u_C1R(const std::uint8_t* pSrc, int srcStep, ImageSize srcRoiSize,
                                         const std::uint8_t* pTpl, int tplStep, ImageSize tplRoiSize,
                                         std::uint8_t* pDst, int dstStep, float scale) {
  normLevel(pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize,
            [&](int y, const std::int32_t* block, int n, float tbar, float nT, float invN) {
              auto* out = const_cast<std::uint8_t*>(match::srcRow(pDst, dstStep, y));
              const float factor = 1.0f / (nT * scale);
              for (int x = 0; x < n; ++x) {
                // Rounded in the caller's rounding mode, then saturated.
                const float v = std::nearbyint(coefficient(block, x, tbar, factor, 0x1p-23f, invN));
                out[x] = static_cast<std::uint8_t>(v >= 255.0f ? 255 : v > 0.0f ? static_cast<int>(v) : 0);
              }
            });
}

}  // namespace ovk
