// Morphological reconstruction of a one-channel marker under a mask, in
// place: by dilation (the marker rises through neighbours, never above the
// mask) or by erosion (it falls, never below the mask), with the 4- or the
// 8-connected neighbourhood, for 8u, 16u, 32f and 64f.
//
// A forward and a backward propagation pass settle most pixels in two
// raster scans; check passes then alternate, visiting only the rows whose
// flag is set or whose neighbour row just changed, until one reports no
// changed row. Each visited row takes the vertical term (the neighbour row,
// 3-wide for the 8-connected form, folded into the row element by element)
// and then serial sweeps along the row; the mode word (2, 0, -2, ...) makes
// the check passes sweep both ways once the backward passes keep finding
// work. Described for erosion; dilation exchanges every min and max.
//
// Float comparisons are ordered and keep the running value on ties and
// unordered operands, so the results do not depend on which of +0 and -0
// meets the other first. A NaN that starts a sweep runs along the row; a
// pixel counts as changed only when old and new values differ and are not
// both NaN, so rows that turned NaN settle and the loop always ends.
// Rows are addressed with 64-bit offsets.
#ifndef OVK_VISION_MORPH_RECONSTRUCT_H
#define OVK_VISION_MORPH_RECONSTRUCT_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vision/morph/rowext.h"

namespace ovk::vision::morph {

// The per-pixel step: erosion w = a < v ? a : v, then m > w ? m : w.
template <bool kMax, class T>
inline T reconStep(T v, T a, T m) {
  const T w = ext<kMax>(a, v);
  return ext<!kMax>(m, w);
}

template <class T>
inline bool differs(T a, T b) {
  if constexpr (std::is_floating_point_v<T>)
    return a != b && (a == a || b == b);
  else
    return a != b;
}

// d[i] = ext(a[i], b[i]) (a wins only strictly); d may be b.
template <bool kMax, class T>
inline void fold(const T* a, const T* b, T* d, int n) {
  for (int i = 0; i < n; ++i) ovk::store<T>(d + i, ext<kMax>(ovk::load<T>(a + i), ovk::load<T>(b + i)));
}

// Serial sweeps of the marker row r over the source row s (s may be r).
// Returns whether any marker pixel changed.
template <bool kMax, class T>
inline bool sweepRight(const T* s, const T* m, T* r, int w) {
  T v = ovk::load<T>(s);
  bool changed = false;
  for (int x = 0; x < w; ++x) {
    const T old = ovk::load<T>(r + x);
    v = reconStep<kMax>(v, ovk::load<T>(s + x), ovk::load<T>(m + x));
    changed |= differs(v, old);
    ovk::store<T>(r + x, v);
  }
  return changed;
}

template <bool kMax, class T>
inline bool sweepLeft(const T* s, const T* m, T* r, int w) {
  T v = ovk::load<T>(s + w - 1);
  bool changed = false;
  for (int x = w - 1; x >= 0; --x) {
    const T old = ovk::load<T>(r + x);
    v = reconStep<kMax>(v, ovk::load<T>(s + x), ovk::load<T>(m + x));
    changed |= differs(v, old);
    ovk::store<T>(r + x, v);
  }
  return changed;
}

// The vertical term of a row: d = ext(neighbour row (3-wide when kInf),
// marker row). buf takes the filtered neighbour row.
template <bool kMax, bool kInf, class T>
inline void vertical(const T* nb, const T* r, T* d, T* buf, int w) {
  if constexpr (kInf) {
    if (w >= 4)
      ownFilterRow03<kMax>(nb, buf, w, 3, 1);
    else
      ownFilterRowVH<kMax>(nb, buf, w, 3, 1);
    fold<kMax>(buf, r, d, w);
  } else {
    fold<kMax>(nb, r, d, w);
  }
}

struct Rows {
  std::int64_t maskStep, markerStep;  // elements
};

template <class T>
inline const T* rowAt(const T* p, std::int64_t step, std::int64_t k) {
  return p + step * k;
}
template <class T>
inline T* rowAt(T* p, std::int64_t step, std::int64_t k) {
  return p + step * k;
}

// Propagation pass over rows first .. end (exclusive) in the direction
// kDown; with firstFlag the first row has no neighbour row. The vertical
// term goes to a work row and the forward sweep reads it there (the same
// values as folding it into the marker row first), so a mask that is the
// marker image itself is never written before it is read.
template <bool kMax, bool kInf, bool kDown, class T>
void propagate(const T* mask, T* marker, Rows st, int w, int first, int end, bool firstFlag, T* work, T* buf) {
  const int dir = kDown ? 1 : -1;
  int y = first;
  std::int64_t k = 0;  // rows from the pointers
  if (firstFlag) {
    sweepRight<kMax>(marker, mask, marker, w);
    sweepLeft<kMax>(marker, mask, marker, w);
    y += dir;
    k = dir;
  }
  for (; kDown ? y < end : y > end; y += dir, k += dir) {
    const T* m = rowAt(mask, st.maskStep, k);
    T* r = rowAt(marker, st.markerStep, k);
    vertical<kMax, kInf>(rowAt(marker, st.markerStep, k - dir), r, work, buf, w);
    sweepRight<kMax>(work, m, r, w);
    sweepLeft<kMax>(r, m, r, w);
  }
}

// Check pass; returns the rows it changed (the first row under mode word 0
// not counted). kOverwriteFirst: the first row's flag under mode word 0 is
// overwritten by its change instead of ORed with it.
template <bool kMax, bool kInf, bool kDown, bool kOverwriteFirst, class T>
int check(const T* mask, T* marker, Rows st, int w, int first, int end, int mode, std::uint8_t* flags, T* work,
          T* buf) {
  const int dir = kDown ? 1 : -1;
  auto ownSweep = [&](const T* s, const T* m, T* r) {
    return kDown ? sweepRight<kMax>(s, m, r, w) : sweepLeft<kMax>(s, m, r, w);
  };
  int count = 0;
  bool carry = false;
  if (mode > 0) {
    if (flags[first] != 0) {
      const bool c = ownSweep(marker, mask, marker);
      flags[first] = c;
      count = c;
      carry = c;
    }
  } else if (mode == 0) {
    const bool c = ownSweep(marker, mask, marker);
    flags[first] = kOverwriteFirst ? c : static_cast<std::uint8_t>(flags[first] | c);
  }
  std::int64_t k = dir;
  for (int y = first + dir; kDown ? y < end : y > end; y += dir, k += dir) {
    if (!carry && flags[y] == 0) continue;
    const T* m = rowAt(mask, st.maskStep, k);
    T* r = rowAt(marker, st.markerStep, k);
    vertical<kMax, kInf>(rowAt(marker, st.markerStep, k - dir), r, work, buf, w);
    bool c;
    if (mode > 0) {
      c = ownSweep(work, m, r);
    } else {
      c = sweepRight<kMax>(work, m, r, w);
      c |= sweepLeft<kMax>(r, m, r, w);
    }
    flags[y] = c;
    flags[y - dir] |= static_cast<std::uint8_t>(c);
    count += c;
    carry = c;
  }
  return count;
}

template <class T>
constexpr int kReconType = std::is_same_v<T, std::uint8_t>    ? Type8u
                           : std::is_same_v<T, std::uint16_t> ? Type16u
                           : std::is_same_v<T, float>         ? Type32f
                                                              : Type64f;

inline std::uint8_t* alignUp32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

// The work buffer: four rows of the width, each on the next 32-byte
// boundary, then one spare byte and a flag byte per row (all set first).
// Rows 2 and 3 serve the propagation passes as work rows, rows 0 and 1 as
// their filtered neighbour rows; the check passes share row 0 as their work
// row and filter into rows 2 (forward) and 3 (backward). The 16u forward
// check pass overwrites the first row's flag under mode word 0 where the
// other types OR the change into it; the results are the same.
template <bool kMax, bool kInf, class T>
void reconstructRun(const T* mask, T* marker, Rows st, int w, int h, std::uint8_t* pBuffer) {
  const std::size_t rowBytes = static_cast<std::size_t>(w) * sizeof(T);
  T* rb[4];
  std::uint8_t* p = pBuffer;
  for (auto& r : rb) {
    p = alignUp32(p);
    r = reinterpret_cast<T*>(p);
    p += rowBytes;
  }
  std::uint8_t* flags = alignUp32(p) + 1;
  std::memset(flags, 1, static_cast<std::size_t>(h));
  constexpr bool k16u = std::is_same_v<T, std::uint16_t>;
  propagate<kMax, kInf, true>(mask, marker, st, w, 0, h, true, rb[2], rb[0]);
  if (h >= 2)
    propagate<kMax, kInf, false>(rowAt(mask, st.maskStep, h - 2), rowAt(marker, st.markerStep, h - 2), st, w, h - 2,
                                 -1, false, rb[3], rb[1]);
  int mode = 2;
  for (;;) {
    const int nDown = check<kMax, kInf, true, k16u>(mask, marker, st, w, 0, h, mode, flags, rb[0], rb[2]);
    if (nDown == 0) return;
    const int nUp = check<kMax, kInf, false, false>(rowAt(mask, st.maskStep, h - 1),
                                                    rowAt(marker, st.markerStep, h - 1), st, w, h - 1, -1, mode,
                                                    flags, rb[0], rb[3]);
    if (static_cast<double>(nUp) > 0.9 * static_cast<double>(nDown)) mode -= 2;
    if (nUp == 0) return;
  }
}

// The entry: checks in order, then the passes. norm ReconstructNormInf (0)
// is 8-connected, ReconstructNormL1 (1) 4-connected.
template <bool kMax, class T>
StatusCode reconstruct(const T* pMask, int maskStep, T* pMarker, int markerStep, ImageSize roi, std::uint8_t* pBuffer,
                       int norm) {
  if (pMask == nullptr || pMarker == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = std::int64_t{roi.width} * static_cast<std::int64_t>(sizeof(T));
  if (maskStep < row || markerStep < row) return StatusBadStep;
  constexpr int e = static_cast<int>(sizeof(T));
  if (e > 1 && (maskStep % e != 0 || markerStep % e != 0)) return StatusStepNotElementMultiple;
  if (static_cast<unsigned>(norm) > 1u) return StatusBadArgument;
  const Rows st{maskStep / e, markerStep / e};
  if (norm == 0)
    reconstructRun<kMax, true>(pMask, pMarker, st, roi.width, roi.height, pBuffer);
  else
    reconstructRun<kMax, false>(pMask, pMarker, st, roi.width, roi.height, pBuffer);
  return StatusOk;
}

// Work-buffer bytes: four rows on 32-byte boundaries, a spare byte and a
// flag byte per row, for any start address. Sizes beyond int32 are refused.
inline StatusCode reconstructBufferSize(ImageSize roi, int type, int channels, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  std::int64_t a = 0, b = 0;
  switch (type) {
    case Type8u: a = 4, b = 161; break;
    case Type16u: a = 8, b = 322; break;
    case Type32f: a = 16, b = 164; break;
    case Type64f: a = 32, b = 168; break;
    default: return StatusBadDataType;
  }
  if (channels != 1) return StatusBadChannelNumber;
  const std::int64_t hTerm = type == Type16u ? 2 * std::int64_t{roi.height} : roi.height;
  const std::int64_t size = a * roi.width + hTerm + b;
  if (size > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_RECONSTRUCT_H
