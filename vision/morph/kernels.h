// Min/max kernels of erosion and dilation over rows that are all in memory.
//
// Row pass: out[i] = extreme of in[i + k * stride], k < taps (stride is the
// channel count, so channels never mix). Column pass: dst[i] = extreme of
// rows[r][i], r < count. Masked pass: the column pass over
// the rows of the set cells, each moved to the cell's column. Every
// kernel keeps its running extreme in a register and walks whole vectors;
// the last vector overlaps the one before it instead of a scalar tail
// (outputs never alias inputs). Float extremes take the running value when
// it compares strictly beyond the new one, else the new one.
#ifndef OVK_VISION_MORPH_KERNELS_H
#define OVK_VISION_MORPH_KERNELS_H

#include <cstdint>

#include <hwy/highway.h>

namespace ovk::vision::morph {

namespace hn = hwy::HWY_NAMESPACE;

template <bool kMax, class V>
HWY_INLINE V extreme(V acc, V v) {
  if constexpr (kMax)
    return hn::Max(acc, v);
  else
    return hn::Min(acc, v);
}

template <bool kMax, class T>
inline T extremeScalar(T acc, T v) {
  if constexpr (kMax)
    return acc > v ? acc : v;
  else
    return acc < v ? acc : v;
}

// Walks i over [0, n) in vectors; body(i) computes and stores one vector.
// Short rows run the scalar body.
template <class T, class Vec, class Scalar>
inline void walk(int n, Vec&& body, Scalar&& scalar) {
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  if (n < L) {
    for (int i = 0; i < n; ++i) scalar(i);
    return;
  }
  int i = 0;
  for (; i + L <= n; i += L) body(i);
  if (i < n) body(n - L);
}

template <bool kMax, class T>
void rowPass(const T* in, T* out, int n, int taps, int stride) {
  const hn::ScalableTag<T> d;
  walk<T>(
      n,
      [&](int i) {
        auto acc = hn::LoadU(d, in + i);
        for (int k = 1; k < taps; ++k) acc = extreme<kMax>(acc, hn::LoadU(d, in + i + k * stride));
        hn::StoreU(acc, d, out + i);
      },
      [&](int i) {
        T acc = in[i];
        for (int k = 1; k < taps; ++k) acc = extremeScalar<kMax>(acc, in[i + k * stride]);
        out[i] = acc;
      });
}

template <bool kMax, class T>
void columnPass(const T* const* rows, int count, T* dst, int n) {
  const hn::ScalableTag<T> d;
  // A local copy of the row pointers: stores of byte vectors could alias
  // the caller's array, which would reload every pointer per vector.
  constexpr int kLocal = 64;
  const T* local[kLocal];
  const bool copied = count <= kLocal;
  if (copied)
    for (int r = 0; r < count; ++r) local[r] = rows[r];
  const T* const* p = copied ? local : rows;
  walk<T>(
      n,
      [&](int i) {
        auto acc = hn::LoadU(d, p[0] + i);
        for (int r = 1; r < count; ++r) acc = extreme<kMax>(acc, hn::LoadU(d, p[r] + i));
        hn::StoreU(acc, d, dst + i);
      },
      [&](int i) {
        T acc = p[0][i];
        for (int r = 1; r < count; ++r) acc = extremeScalar<kMax>(acc, p[r][i]);
        dst[i] = acc;
      });
}

struct Cell {
  std::int32_t row, offset;  // ring row, element offset within it
};

// dst[i] = extreme of taps[c][i], c < count: the rows of the set cells,
// each already moved to its cell's offset.
template <bool kMax, class T>
void maskedPass(const T* const* taps, int count, T* dst, int n) {
  columnPass<kMax>(taps, count, dst, n);
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_KERNELS_H
