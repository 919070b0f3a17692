// Comparison of images with images or constants into 8u masks: 255 where
// the relation holds in every deciding channel (C1 one, C3 and AC4 the
// first three, C4 four), else 0. 32f relations are ordered IEEE
// comparisons: a relation with a NaN operand fails, in every layout and
// for images and constants alike. The tolerance forms test |a - b| <= eps,
// ordered.
#ifndef OVK_IMAGE_COMPARE_COMPARE_H
#define OVK_IMAGE_COMPARE_COMPARE_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::compare {

namespace hn = hwy::HWY_NAMESPACE;
using region::ld;

enum Layout { kC1 = 1, kC3 = 3, kC4 = 4, kAC4 = 9 };

// Relations: the five of CmpOp and the tolerance test.
enum Rel { kLT, kLE, kEQ, kGE, kGT, kEps };

template <int kRel, class T>
inline bool holds(T a, T b, T eps) {
  if constexpr (kRel == kLT) return a < b;
  if constexpr (kRel == kLE) return a <= b;
  if constexpr (kRel == kEQ) return a == b;
  if constexpr (kRel == kGE) return a >= b;
  if constexpr (kRel == kGT) return a > b;
  if constexpr (kRel == kEps) return std::fabs(a - b) <= eps;
}

// Integer lanes have no ordered <= or >=: they are the negated > and <.
template <class V>
inline auto le(V a, V b) {
  if constexpr (std::is_floating_point_v<hn::TFromV<V>>)
    return hn::Le(a, b);
  else
    return hn::Not(hn::Gt(a, b));
}

template <int kRel, class D, class V>
inline auto holdsV(D, V a, V b, V eps) {
  if constexpr (kRel == kLT) return hn::Lt(a, b);
  if constexpr (kRel == kLE) return le(a, b);
  if constexpr (kRel == kEQ) return hn::Eq(a, b);
  if constexpr (kRel == kGE) return le(b, a);
  if constexpr (kRel == kGT) return hn::Gt(a, b);
  if constexpr (kRel == kEps) return le(hn::Abs(hn::Sub(a, b)), eps);
}

// Unsigned lanes compare through the sign flip: a < b as unsigned is
// (a ^ min) < (b ^ min) as signed.
template <class T>
constexpr bool kFlip = std::is_unsigned_v<T>;
template <class T, bool = std::is_floating_point_v<T>>
struct LaneOf {
  using type = T;
};
template <class T>
struct LaneOf<T, false> {
  using type = std::make_signed_t<T>;
};
template <class T>
using Lane = typename LaneOf<T>::type;

// One-channel rows of n pixels; kConst: b points at the constant. Returns
// the pixels done; the caller finishes the tail.
template <class T, int kRel, bool kConst>
inline std::int64_t rowVector(const T* a, const T* b, std::uint8_t* d, std::int64_t n, T eps) {
  using L = Lane<T>;
  const hn::ScalableTag<L> dl;
  const hn::Rebind<std::int8_t, decltype(dl)> d8;
  const hn::RebindToSigned<decltype(dl)> di;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(dl));
  const auto flip = hn::Set(dl, kFlip<T> ? static_cast<L>(std::numeric_limits<L>::min()) : L(0));
  auto load = [&](const T* p) {
    const auto v = hn::LoadU(dl, reinterpret_cast<const L*>(p));
    if constexpr (kFlip<T>)
      return hn::Xor(v, flip);
    else
      return v;
  };
  L bits;
  if constexpr (kConst) std::memcpy(&bits, b, sizeof(T));
  const auto vc = kConst ? (kFlip<T> ? hn::Xor(hn::Set(dl, bits), flip) : hn::Set(dl, bits)) : hn::Zero(dl);
  const auto ve = hn::Set(dl, static_cast<L>(eps));
  std::int64_t i = 0;
  for (; i + N <= n; i += N) {
    const auto m = holdsV<kRel>(dl, load(a + i), kConst ? vc : load(b + i), ve);
    const auto v = hn::VecFromMask(di, hn::RebindMask(di, m));
    if constexpr (sizeof(T) == 1)
      hn::StoreU(hn::BitCast(d8, v), d8, reinterpret_cast<std::int8_t*>(d + i));
    else
      hn::StoreU(hn::DemoteTo(d8, v), d8, reinterpret_cast<std::int8_t*>(d + i));
  }
  return i;
}

// A row of n pixels of kElems elements, the first kDecide deciding.
template <class T, int kElems, int kDecide, int kRel, bool kConst>
void row(const T* a, const T* b, std::uint8_t* d, std::int64_t n, T eps) {
  std::int64_t i = 0;
  if constexpr (kElems == 1) i = rowVector<T, kRel, kConst>(a, b, d, n, eps);
  T c[kElems];
  if constexpr (kConst)
    for (int k = 0; k < kElems; ++k) c[k] = ld(b, k);
  for (; i < n; ++i) {
    bool all = true;
    for (int k = 0; k < kDecide; ++k)
      all &= holds<kRel, T>(ld(a, i * kElems + k), kConst ? c[k] : ld(b, i * kElems + k), eps);
    d[i] = all ? 255 : 0;
  }
}

template <class T>
using RowFn = void (*)(const T*, const T*, std::uint8_t*, std::int64_t, T);

template <class T, int kLayout, bool kConst>
struct Rows {
  static constexpr int kElems = kLayout == kAC4 ? 4 : kLayout;
  static constexpr int kDecide = kLayout == kAC4 ? 3 : kLayout;
  template <int kRel>
  static constexpr RowFn<T> fn = row<T, kElems, kDecide, kRel, kConst>;
  // Indexed by CmpOp.
  static constexpr RowFn<T> table[5] = {fn<kLT>, fn<kLE>, fn<kEQ>, fn<kGE>, fn<kGT>};
};

// Walks the region; b is the second image (or the constant, unwalked).
template <class T, int kLayout, bool kConst>
inline void walk(RowFn<T> fn, const T* a, int aStep, const T* b, int bStep, std::uint8_t* d, int dStep, ImageSize roi,
                 T eps) {
  constexpr std::int64_t kElems = kLayout == kAC4 ? 4 : kLayout;
  const std::int64_t w = roi.width;
  if (aStep == w * kElems * static_cast<std::int64_t>(sizeof(T)) && dStep == w &&
      (kConst || bStep == aStep)) {
    fn(a, b, d, w * roi.height, eps);
    return;
  }
  for (std::int64_t y = 0; y < roi.height; ++y)
    fn(rowAt(a, aStep, y), kConst ? b : rowAt(b, bStep, y), rowAt(d, dStep, y), w, eps);
}

inline StatusCode check(bool pointersOk, bool stepsOk, ImageSize roi) {
  if (!pointersOk) return StatusNullPointer;
  if (!stepsOk) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  return StatusOk;
}

// Two images; an operation outside 0..4 writes nothing.
template <class T, int kLayout>
StatusCode images(const T* a, int aStep, const T* b, int bStep, std::uint8_t* d, int dStep, ImageSize roi, CmpOp op) {
  const StatusCode s = check(a && b && d, aStep >= 1 && bStep >= 1 && dStep >= 1, roi);
  if (s != StatusOk || static_cast<std::uint32_t>(op) > 4) return s;
  walk<T, kLayout, false>(Rows<T, kLayout, false>::table[op], a, aStep, b, bStep, d, dStep, roi, T(0));
  return StatusOk;
}

// Constants: values holds one element per deciding channel, read unaligned.
template <class T, int kLayout>
StatusCode constant(const T* a, int aStep, const T* values, std::uint8_t* d, int dStep, ImageSize roi, CmpOp op) {
  const StatusCode s = check(a && values && d, aStep >= 1 && dStep >= 1, roi);
  if (s != StatusOk || static_cast<std::uint32_t>(op) > 4) return s;
  T c[4] = {};
  for (int k = 0; k < (kLayout == kAC4 ? 3 : kLayout); ++k) c[k] = ld(values, k);
  walk<T, kLayout, true>(Rows<T, kLayout, true>::table[op], a, aStep, c, 0, d, dStep, roi, T(0));
  return StatusOk;
}

template <class T, int kLayout>
StatusCode constantC1(const T* a, int aStep, T value, std::uint8_t* d, int dStep, ImageSize roi, CmpOp op) {
  return constant<T, kLayout>(a, aStep, &value, d, dStep, roi, op);
}

// |a - b| <= eps; a tolerance below 0 is StatusNegativeTolerance (-0 and a
// NaN pass the test).
template <int kLayout>
StatusCode equalEps(const float* a, int aStep, const float* b, int bStep, std::uint8_t* d, int dStep, ImageSize roi,
                    float eps) {
  StatusCode s = check(a && b && d, aStep >= 1 && bStep >= 1 && dStep >= 1, roi);
  if (s == StatusOk && eps < 0.0f) s = StatusNegativeTolerance;
  if (s != StatusOk) return s;
  walk<float, kLayout, false>(Rows<float, kLayout, false>::template fn<kEps>, a, aStep, b, bStep, d, dStep, roi, eps);
  return StatusOk;
}

template <int kLayout>
StatusCode equalEpsC(const float* a, int aStep, const float* values, std::uint8_t* d, int dStep, ImageSize roi,
                     float eps) {
  StatusCode s = check(a && values && d, aStep >= 1 && dStep >= 1, roi);
  if (s == StatusOk && eps < 0.0f) s = StatusNegativeTolerance;
  if (s != StatusOk) return s;
  float c[4] = {};
  for (int k = 0; k < (kLayout == kAC4 ? 3 : kLayout); ++k) c[k] = ld(values, k);
  walk<float, kLayout, true>(Rows<float, kLayout, true>::template fn<kEps>, a, aStep, c, 0, d, dStep, roi, eps);
  return StatusOk;
}

template <int kLayout>
StatusCode equalEpsC1(const float* a, int aStep, float value, std::uint8_t* d, int dStep, ImageSize roi, float eps) {
  return equalEpsC<kLayout>(a, aStep, &value, d, dStep, roi, eps);
}

}  // namespace ovk::image::compare

#endif  // OVK_IMAGE_COMPARE_COMPARE_H
