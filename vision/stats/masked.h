// Masked statistics of one channel: norms, norm differences, relative norms,
// means and deviations over the pixels whose mask byte is nonzero.
//
// Pixel x of a row is element x * C + ch of the source row (C 1 or 3, ch the
// channel of interest minus one) and byte x of the mask row. An unselected
// pixel enters every lane as 0, so no branch depends on the mask.
//
// Integer data are summed exactly for any row length: per row, pieces of at
// most 65536 pixels are summed in 32-bit lanes (64-bit for 16u squares) and
// emptied into 64-bit totals, converted to double once at the end. 32f data
// are summed in eight single-precision lanes and a scalar tail per row,
// widened to double at the end of every row (squares by fused multiply-add).
#ifndef OVK_VISION_STATS_MASKED_H
#define OVK_VISION_STATS_MASKED_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/norm/norm_32f.h"
#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "signal/scalar/scalar.h"

namespace ovk::vision::stats {

enum Norm { kInf, kL1, kL2 };

// Step checks: one combined bound test (8u and the two-source forms), or
// the source bound, its element multiple and then the mask bound (kSplit),
// or the combined bound and then the multiple (kBoundsFirst).
enum StepOrder { kCombined, kSplit, kBoundsFirst };

template <class T>
inline StatusCode checkSteps(StepOrder order, std::int32_t s1, std::int32_t s2, std::int32_t ms, ImageSize roi, int c) {
  const std::int64_t row = std::int64_t(roi.width) * c * std::int64_t(sizeof(T));
  const bool srcShort = s1 < row || s2 < row, maskShort = ms < roi.width;
  const bool odd = s1 % std::int32_t(sizeof(T)) != 0 || s2 % std::int32_t(sizeof(T)) != 0;
  if (order == kSplit) {
    if (srcShort) return StatusBadStep;
    if (odd) return StatusStepNotElementMultiple;
    if (maskShort) return StatusBadStep;
    return StatusOk;
  }
  if (srcShort || maskShort) return StatusBadStep;
  if (order == kBoundsFirst && odd) return StatusStepNotElementMultiple;
  return StatusOk;
}

inline bool badCoi(int coi) { return coi < 1 || coi > 3; }

// One row of one source: element x * C + ch.
template <class T, int C>
struct Row {
  const std::uint8_t* p;
  int ch;
  T operator[](std::int64_t x) const { return load<T>(p + (x * C + ch) * std::int64_t(sizeof(T))); }
};

template <class T, int C>
inline Row<T, C> rowAt(const T* base, std::int32_t step, int y, int ch) {
  return {reinterpret_cast<const std::uint8_t*>(base) + std::int64_t(y) * step, ch};
}

using image::norm::absf;  // sign bit cleared

// Selection without a branch: all ones for a nonzero mask byte.
template <class U>
inline U selectBits(std::uint8_t m) {
  return U(0) - U(m != 0);
}
inline float selectF(std::uint8_t m, float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  u &= selectBits<std::uint32_t>(m);
  std::memcpy(&v, &u, 4);
  return v;
}

// Exact integer distance |a - b|, or the value itself.
template <class T>
inline std::uint32_t idist(T a, T b) {
  return a > b ? std::uint32_t(a - b) : std::uint32_t(b - a);
}

// Sources of a measured value: one region (v) or the distance of two.
template <class T, int C, bool Diff>
struct Measure {
  Row<T, C> a, b;
  auto operator()(std::int64_t x) const {
    if constexpr (std::is_same_v<T, float>) {
      return Diff ? absf(a[x] - b[x]) : absf(a[x]);
    } else {
      return Diff ? idist(a[x], b[x]) : std::uint32_t(a[x]);
    }
  }
};

constexpr std::int64_t kPiece = 65536;  // pixels per 32-bit partial sum

// Float lanes of one row: f(x) gives the selected term (0 when unselected).
template <class F>
inline double floatRowSum(std::int32_t w, F f) {
  float lane[8] = {};
  std::int32_t x = 0;
  for (; x + 8 <= w; x += 8)
    for (int j = 0; j < 8; ++j) lane[j] = f(lane[j], x + j);
  float tail = 0.0f;
  for (; x < w; ++x) tail = f(tail, x);
  return ((double(lane[0]) + lane[4]) + (double(lane[1]) + lane[5])) +
         ((double(lane[2]) + lane[6]) + (double(lane[3]) + lane[7])) + double(tail);
}

// The norm quantity over the selected pixels: the maximum, the sum or the
// sum of squares (a square root is the caller's).
template <class T, int C, Norm K, bool Diff>
double normQuantity(const T* a, std::int32_t as, const T* b, std::int32_t bs, const std::uint8_t* mask,
                    std::int32_t ms, ImageSize roi, int ch) {
  const std::int32_t w = roi.width;
  if constexpr (std::is_same_v<T, float>) {
    if constexpr (K == kInf) {
      float lane[8] = {};
      for (int y = 0; y < roi.height; ++y) {
        const Measure<float, C, Diff> m{rowAt<float, C>(a, as, y, ch), rowAt<float, C>(Diff ? b : a, bs, y, ch)};
        const std::uint8_t* mk = mask + std::int64_t(y) * ms;
        std::int32_t x = 0;
        for (; x + 8 <= w; x += 8)
          for (int j = 0; j < 8; ++j) {
            const float v = selectF(mk[x + j], m(x + j));
            lane[j] = lane[j] > v ? lane[j] : v;
          }
        for (; x < w; ++x) {
          const float v = selectF(mk[x], m(x));
          lane[0] = lane[0] > v ? lane[0] : v;
        }
      }
      float r = 0.0f;
      for (float v : lane) r = r > v ? r : v;
      return r;
    } else {
      double total = 0.0;
      for (int y = 0; y < roi.height; ++y) {
        const Measure<float, C, Diff> m{rowAt<float, C>(a, as, y, ch), rowAt<float, C>(Diff ? b : a, bs, y, ch)};
        const std::uint8_t* mk = mask + std::int64_t(y) * ms;
        total += floatRowSum(w, [&](float acc, std::int64_t x) {
          const float v = selectF(mk[x], m(x));
          return K == kL1 ? acc + v : std::fma(v, v, acc);
        });
      }
      return total;
    }
  } else {
    if constexpr (K == kInf) {
      std::uint32_t r = 0;
      for (int y = 0; y < roi.height; ++y) {
        const Measure<T, C, Diff> m{rowAt<T, C>(a, as, y, ch), rowAt<T, C>(Diff ? b : a, bs, y, ch)};
        const std::uint8_t* mk = mask + std::int64_t(y) * ms;
        for (std::int32_t x = 0; x < w; ++x) {
          const std::uint32_t v = m(x) & selectBits<std::uint32_t>(mk[x]);
          r = r > v ? r : v;
        }
      }
      return double(r);
    } else {
      using Lane = std::conditional_t<K == kL2 && sizeof(T) == 2, std::uint64_t, std::uint32_t>;
      std::uint64_t total = 0;
      for (int y = 0; y < roi.height; ++y) {
        const Measure<T, C, Diff> m{rowAt<T, C>(a, as, y, ch), rowAt<T, C>(Diff ? b : a, bs, y, ch)};
        const std::uint8_t* mk = mask + std::int64_t(y) * ms;
        for (std::int64_t x0 = 0; x0 < w; x0 += kPiece) {
          const std::int64_t x1 = x0 + kPiece < w ? x0 + kPiece : w;
          Lane s = 0;
          for (std::int64_t x = x0; x < x1; ++x) {
            const Lane v = Lane(m(x)) & selectBits<Lane>(mk[x]);
            s += K == kL1 ? v : v * v;
          }
          total += s;
        }
      }
      return double(total);
    }
  }
}

template <class T, int C, Norm K>
StatusCode maskedNorm(const T* pSrc, std::int32_t srcStep, const std::uint8_t* pMask, std::int32_t maskStep,
                      ImageSize roi, int coi, double* pNorm) {
  if (!pSrc || !pMask || !pNorm) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const StatusCode st =
      checkSteps<T>(sizeof(T) == 1 ? kCombined : kSplit, srcStep, srcStep, maskStep, roi, C);
  if (st != StatusOk) return st;
  if (C == 3 && badCoi(coi)) return StatusBadChannelOfInterest;
  const double q = normQuantity<T, C, K, false>(pSrc, srcStep, pSrc, srcStep, pMask, maskStep, roi, C == 3 ? coi - 1 : 0);
  store<double>(pNorm, K == kL2 ? ovksSqrtOne(q) : q);
  return StatusOk;
}

template <class T, int C>
StatusCode checkTwo(const T* a, std::int32_t as, const T* b, std::int32_t bs, const std::uint8_t* mask,
                    std::int32_t ms, ImageSize roi, int coi, const double* out) {
  if (!a || !b || !mask || !out) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const StatusCode st = checkSteps<T>(kBoundsFirst, as, bs, ms, roi, C);
  if (st != StatusOk) return st;
  if (C == 3 && badCoi(coi)) return StatusBadChannelOfInterest;
  return StatusOk;
}

template <class T, int C, Norm K>
StatusCode maskedNormDiff(const T* a, std::int32_t as, const T* b, std::int32_t bs, const std::uint8_t* mask,
                          std::int32_t ms, ImageSize roi, int coi, double* pNorm) {
  const StatusCode st = checkTwo<T, C>(a, as, b, bs, mask, ms, roi, coi, pNorm);
  if (st != StatusOk) return st;
  const double q = normQuantity<T, C, K, true>(a, as, b, bs, mask, ms, roi, C == 3 ? coi - 1 : 0);
  store<double>(pNorm, K == kL2 ? ovksSqrtOne(q) : q);
  return StatusOk;
}

// The default NaN of the processor (sign bit set, top fraction bit set).
inline double defaultNan() {
  const std::uint64_t u = 0xFFF8000000000000ull;
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

template <class T, int C, Norm K>
StatusCode maskedNormRel(const T* a, std::int32_t as, const T* b, std::int32_t bs, const std::uint8_t* mask,
                         std::int32_t ms, ImageSize roi, int coi, double* pNorm) {
  const StatusCode st = checkTwo<T, C>(a, as, b, bs, mask, ms, roi, coi, pNorm);
  if (st != StatusOk) return st;
  const int ch = C == 3 ? coi - 1 : 0;
  const double n = normQuantity<T, C, K, true>(a, as, b, bs, mask, ms, roi, ch);
  const double d = normQuantity<T, C, K, false>(b, bs, b, bs, mask, ms, roi, ch);
  if (d != 0.0) {
    store<double>(pNorm, K == kL2 ? ovksSqrtOne(n / d) : n / d);
    return StatusOk;
  }
  store<double>(pNorm, n == 0.0 ? defaultNan() : n > 0.0 ? HUGE_VAL : -HUGE_VAL);
  return StatusZeroDivisorMet;
}

// Sums S1, S2 and the count of the selected pixels (mask null: all).
struct Moments {
  double s1, s2;
  std::int64_t n;
};

template <class T, int C>
Moments momentsOf(const T* p, std::int32_t step, const std::uint8_t* mask, std::int32_t ms, ImageSize roi, int ch) {
  const std::int32_t w = roi.width;
  Moments r{0.0, 0.0, 0};
  if constexpr (std::is_same_v<T, float>) {
    for (int y = 0; y < roi.height; ++y) {
      const Row<float, C> row = rowAt<float, C>(p, step, y, ch);
      const std::uint8_t* mk = mask ? mask + std::int64_t(y) * ms : nullptr;
      auto sel = [&](std::int64_t x) { return mk ? selectF(mk[x], row[x]) : row[x]; };
      r.s1 += floatRowSum(w, [&](float acc, std::int64_t x) { return acc + sel(x); });
      r.s2 += floatRowSum(w, [&](float acc, std::int64_t x) {
        const float v = sel(x);
        return std::fma(v, v, acc);
      });
      if (mk)
        for (std::int32_t x = 0; x < w; ++x) r.n += mk[x] != 0;
    }
  } else {
    using SqLane = std::conditional_t<sizeof(T) == 2, std::uint64_t, std::uint32_t>;
    std::uint64_t t1 = 0, t2 = 0;
    for (int y = 0; y < roi.height; ++y) {
      const Row<T, C> row = rowAt<T, C>(p, step, y, ch);
      const std::uint8_t* mk = mask ? mask + std::int64_t(y) * ms : nullptr;
      for (std::int64_t x0 = 0; x0 < w; x0 += kPiece) {
        const std::int64_t x1 = x0 + kPiece < w ? x0 + kPiece : w;
        std::uint32_t s1 = 0, cnt = 0;
        SqLane s2 = 0;
        if (mk) {
          for (std::int64_t x = x0; x < x1; ++x) {
            const std::uint32_t v = std::uint32_t(row[x]) & selectBits<std::uint32_t>(mk[x]);
            s1 += v;
            s2 += SqLane(v) * v;
            cnt += mk[x] != 0;
          }
        } else {
          for (std::int64_t x = x0; x < x1; ++x) {
            const std::uint32_t v = row[x];
            s1 += v;
            s2 += SqLane(v) * v;
          }
        }
        t1 += s1;
        t2 += s2;
        r.n += cnt;
      }
    }
    r.s1 = double(t1);
    r.s2 = double(t2);
  }
  if (!mask) r.n = std::int64_t(roi.width) * roi.height;
  return r;
}

// Sum of (v - m)^2 over the selected pixels, m the mean in single precision.
template <int C>
double sqDistOf(const float* p, std::int32_t step, const std::uint8_t* mask, std::int32_t ms, ImageSize roi, int ch,
                float m) {
  double total = 0.0;
  for (int y = 0; y < roi.height; ++y) {
    const Row<float, C> row = rowAt<float, C>(p, step, y, ch);
    const std::uint8_t* mk = mask ? mask + std::int64_t(y) * ms : nullptr;
    total += floatRowSum(roi.width, [&](float acc, std::int64_t x) {
      const float d = mk ? selectF(mk[x], row[x] - m) : row[x] - m;
      return std::fma(d, d, acc);
    });
  }
  return total;
}

template <class T, int C, bool Masked>
StatusCode meanStdDev(const T* pSrc, std::int32_t srcStep, const std::uint8_t* pMask, std::int32_t maskStep,
                      ImageSize roi, int coi, double* pMean, double* pStdDev) {
  if (!pSrc || (Masked && !pMask)) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const StepOrder order = sizeof(T) == 1 ? kCombined : (Masked && sizeof(T) == 4) ? kBoundsFirst : kSplit;
  const StatusCode st = checkSteps<T>(order, srcStep, srcStep, Masked ? maskStep : roi.width, roi, C);
  if (st != StatusOk) return st;
  if (C == 3 && badCoi(coi)) return StatusBadChannelOfInterest;
  const int ch = C == 3 ? coi - 1 : 0;
  const Moments mo = momentsOf<T, C>(pSrc, srcStep, Masked ? pMask : nullptr, maskStep, roi, ch);
  if (mo.n == 0) {
    if (pMean) store<double>(pMean, 0.0);
    if (pStdDev) store<double>(pStdDev, 0.0);
    return StatusOk;
  }
  const double r = 1.0 / double(mo.n);
  const double mean = mo.s1 * r;
  double var = std::fma(-mean, mean, mo.s2 * r);
  var = var < -var ? -var : var;
  double sd = ovksSqrtOne(var);
  if constexpr (std::is_same_v<T, float>) {
    if (mean * mean * 0.05 > sd * sd) {
      const double d = sqDistOf<C>(pSrc, srcStep, Masked ? pMask : nullptr, maskStep, roi, ch, float(mean));
      sd = ovksSqrtOne(d / double(mo.n));
    }
  }
  if (pMean) store<double>(pMean, mean);
  if (pStdDev) store<double>(pStdDev, sd);
  return StatusOk;
}

template <class T, int C>
StatusCode maskedMean(const T* pSrc, std::int32_t srcStep, const std::uint8_t* pMask, std::int32_t maskStep,
                      ImageSize roi, int coi, double* pMean) {
  if (!pSrc || !pMask || !pMean) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const StepOrder order = sizeof(T) == 1 ? kCombined : sizeof(T) == 4 ? kBoundsFirst : kSplit;
  const StatusCode st = checkSteps<T>(order, srcStep, srcStep, maskStep, roi, C);
  if (st != StatusOk) return st;
  if (C == 3 && badCoi(coi)) return StatusBadChannelOfInterest;
  const Moments mo = momentsOf<T, C>(pSrc, srcStep, pMask, maskStep, roi, C == 3 ? coi - 1 : 0);
  store<double>(pMean, mo.n ? mo.s1 / double(mo.n) : 0.0);
  return StatusOk;
}

}  // namespace ovk::vision::stats

#endif
