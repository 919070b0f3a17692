// Norm, NormDiff and NormRel entries: argument checks, the choice between
// the exact integer quantities, the single-precision 32f kernels and the
// double-precision accurate path, and the finishing (square roots, ratios,
// the zero-reference rule).
#ifndef OVK_IMAGE_NORM_NORM_H
#define OVK_IMAGE_NORM_NORM_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/norm/norm_32f.h"
#include "image/norm/norm_int.h"
#include "ovktypes.h"
#include "signal/frame/element_at.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::norm {

// Checks of one or two regions: null pointers first; 16u tests the steps
// before the size, the other types the size first.
template <class T>
inline StatusCode checkArgs(const void* a, int aStep, const void* b, int bStep, ImageSize roi, const double* v) {
  if (a == nullptr || b == nullptr || v == nullptr) return StatusNullPointer;
  const bool badSize = roi.width < 1 || roi.height < 1;
  const bool badStep = aStep < 1 || bStep < 1;
  if constexpr (std::is_same_v<T, std::uint16_t>) {
    if (badStep) return StatusBadStep;
    if (badSize) return StatusBadSize;
  } else {
    if (badSize) return StatusBadSize;
    if (badStep) return StatusBadStep;
  }
  return StatusOk;
}

template <Kind K>
using Op32f = std::conditional_t<K == kInf, OpMax, std::conditional_t<K == kL1, OpAbsSum, OpSqSum>>;

// Raw quantities (maxima, sums, sums of squares) of one region.
template <class T, int C, Kind K>
void normRaw(const T* p, int step, int w, int h, double* out, AlgorithmHint hint) {
  if constexpr (std::is_same_v<T, float>) {
    if (K != kInf && hint == HintAccurate) {
      accurate32f<C, K == kL2, false>(p, step, nullptr, 0, w, h, out);
    } else {
      norm32fKernel<Op32f<K>, C>(p, step, w, h, out);
    }
  } else {
    (void)hint;
    intQuantity<T, C, K, false>(p, step, nullptr, 0, w, h, out);
  }
}

template <class T, int C, Kind K>
void diffRaw(const T* a, int aStep, const T* b, int bStep, int w, int h, double* out, AlgorithmHint hint) {
  if constexpr (std::is_same_v<T, float>) {
    if (K != kInf && hint == HintAccurate) {
      accurate32f<C, K == kL2, true>(a, aStep, b, bStep, w, h, out);
    } else {
      diff32fKernel<Op32f<K>, C>(a, aStep, b, bStep, w, h, out);
    }
  } else {
    (void)hint;
    intQuantity<T, C, K, true>(a, aStep, b, bStep, w, h, out);
  }
}

// Width of the column stripes in which 8u sums of squares are measured.
constexpr int kStripe8u = 32768;

// Norms of one region (square roots taken for L2); out is the caller's
// pointer at any byte address.
template <class T, int C, Kind K>
void normValues(const T* p, int step, ImageSize roi, double* out, AlgorithmHint hint) {
  double r[C];
  if (std::is_same_v<T, std::uint8_t> && K == kL2 && roi.width > kStripe8u) {
    // Stripes of 32768 pixels, each stripe's norm squared into the total.
    double acc[C] = {};
    for (std::int64_t x = 0; x < roi.width; x += kStripe8u) {
      const int sw = roi.width - x < kStripe8u ? static_cast<int>(roi.width - x) : kStripe8u;
      normRaw<T, C, K>(p + x * C, step, sw, roi.height, r, hint);
      for (int c = 0; c < C; ++c) {
        const double s = ovksSqrtOne(r[c]);
        acc[c] += s * s;
      }
    }
    for (int c = 0; c < C; ++c) storeAt(out, c, ovksSqrtOne(acc[c]));
    return;
  }
  normRaw<T, C, K>(p, step, roi.width, roi.height, r, hint);
  for (int c = 0; c < C; ++c) storeAt(out, c, K == kL2 ? ovksSqrtOne(r[c]) : r[c]);
}

template <class T, int C, Kind K>
void diffValues(const T* a, int aStep, const T* b, int bStep, ImageSize roi, double* out, AlgorithmHint hint) {
  double r[C];
  diffRaw<T, C, K>(a, aStep, b, bStep, roi.width, roi.height, r, hint);
  for (int c = 0; c < C; ++c) storeAt(out, c, K == kL2 ? ovksSqrtOne(r[c]) : r[c]);
}

template <class T, int C, Kind K>
inline StatusCode normEntry(const T* p, int step, ImageSize roi, double* v, AlgorithmHint hint = HintNone) {
  const StatusCode st = checkArgs<T>(p, step, p, step, roi, v);
  if (st != StatusOk) return st;
  normValues<T, C, K>(p, step, roi, v, hint);
  return StatusOk;
}

template <class T, int C, Kind K>
inline StatusCode normDiffEntry(const T* a, int aStep, const T* b, int bStep, ImageSize roi, double* v,
                                AlgorithmHint hint = HintNone) {
  const StatusCode st = checkArgs<T>(a, aStep, b, bStep, roi, v);
  if (st != StatusOk) return st;
  diffValues<T, C, K>(a, aStep, b, bStep, roi, v, hint);
  return StatusOk;
}

// How a relative norm gets its two quantities: fused kernels measure both in
// one pass (squares: sums of squares, rooted after the division), composed
// members take the norm of the reference and the norm of the difference.
enum RelWay { kComposed, kFused, kFusedSquares };

template <class T, int C, Kind K>
constexpr RelWay relWay(bool accurate) {
  if constexpr (!std::is_same_v<T, float>) {
    // Integer quantities are exact, so only the L2 finishing differs.
    if (K != kL2) return kFused;
    return C == 1 ? kFusedSquares : kComposed;
  } else {
    if (C == 3) return kComposed;
    if (K == kInf) return kFused;
    if (C == 4 && accurate) return kComposed;
    return K == kL2 ? kFusedSquares : kFused;
  }
}

inline double bitsToDouble(std::uint64_t u) {
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

template <class T, int C, Kind K>
StatusCode normRelEntry(const T* a, int aStep, const T* b, int bStep, ImageSize roi, double* v,
                        AlgorithmHint hint = HintNone) {
  const StatusCode st = checkArgs<T>(a, aStep, b, bStep, roi, v);
  if (st != StatusOk) return st;
  constexpr bool kFloat = std::is_same_v<T, float>;
  const bool accurate = kFloat && K != kInf && hint == HintAccurate;
  const RelWay way = relWay<T, C, K>(accurate);
  const int w = roi.width, h = roi.height;
  double d[C], r[C];
  if (way == kComposed) {
    normValues<T, C, K>(b, bStep, roi, r, hint);
    diffValues<T, C, K>(a, aStep, b, bStep, roi, d, hint);
  } else if constexpr (kFloat) {
    if (accurate) {
      // One channel: double sums of the difference and of the reference.
      accurate32f<C, K == kL2, true>(a, aStep, b, bStep, w, h, d);
      accurate32f<C, K == kL2, false>(b, bStep, nullptr, 0, w, h, r);
    } else if constexpr (C == 1) {
      rel32fC1<Op32f<K>>(a, aStep, b, bStep, w, h, d, r);
    } else if constexpr (C == 4) {
      rel32fC4<Op32f<K>>(a, aStep, b, bStep, w, h, d, r);
    }
  } else {
    intQuantity<T, C, K, true>(a, aStep, b, bStep, w, h, d);
    intQuantity<T, C, K, false>(b, bStep, nullptr, 0, w, h, r);
  }
  // Zero tests: exact zero for integers; below the smallest normal double
  // for floats (a NaN reference counts as zero except for the one-channel
  // maximum, which divides it).
  constexpr double kTiny = 2.2250738585072014e-308;
  bool zeroMet = false;
  for (int c = 0; c < C; ++c) {
    bool rZero, dZero;
    if constexpr (kFloat) {
      rZero = (K == kInf && C == 1) ? r[c] < kTiny : !(r[c] >= kTiny);
      dZero = d[c] < kTiny;
    } else {
      rZero = r[c] == 0.0;
      dZero = d[c] == 0.0;
    }
    if (rZero) {
      zeroMet = true;
      storeAt(v, c, dZero ? bitsToDouble(0xFFF8000000000000ull) : bitsToDouble(0x7FF0000000000000ull));
    } else {
      const double q = d[c] / r[c];
      storeAt(v, c, way == kFusedSquares ? ovksSqrtOne(q) : q);
    }
  }
  return zeroMet ? StatusZeroDivisorMet : StatusOk;
}

}  // namespace ovk::image::norm

#endif  // OVK_IMAGE_NORM_NORM_H
