// Boundaries between labelled regions, marked in place in one pass from the
// top row down: by raster order (the later of two differing neighbours) for
// the exported functions, and by flooding key (the pixel reached later) after
// the propagation watershed. Marking in place lets a fresh boundary pixel
// suppress the comparisons that would widen the line.
#include <cstdint>

#include "vision/segment/watershed.h"

namespace ovk::vision::segment {
namespace {

// Raster-order marking of rows firstRow .. endRow - 1: a pixel becomes `val`
// when an earlier neighbour (left and up; with kEight also up-left and
// up-right) holds neither `val` nor the pixel's own value. Values are read
// as they stand, so a pixel just marked does not mark its successors.
template <class T, bool kEight>
void ownBound(T* m, std::int64_t step, int w, T val, int firstRow, int endRow) {
  const auto differs = [val](T n, T q) { return n != val && n != q; };
  int y = firstRow;
  if (y == 0) {
    for (int x = 1; x < w; ++x)
      if (differs(m[x - 1], m[x])) m[x] = val;
    y = 1;
  }
  for (; y < endRow; ++y) {
    T* row = m + y * step;
    const T* up = row - step;
    for (int x = 0; x < w; ++x) {
      const T q = row[x];
      bool mark = differs(up[x], q) || (x > 0 && differs(row[x - 1], q));
      if constexpr (kEight) mark = mark || (x > 0 && differs(up[x - 1], q)) || (x + 1 < w && differs(up[x + 1], q));
      if (mark) row[x] = val;
    }
  }
}

// Key-guided marking over one marker image and its key plane. resolve(a, b)
// with b the later pixel of the pair (right or lower) writes `val` into a
// when a's key is larger, else into b, and tells which one it marked.
template <class T>
struct KeyGuided {
  T* m;
  std::int64_t mStep;
  const WatershedKey* k;
  std::int64_t kStep;
  int w;
  T val;

  T& at(int y, int x) const { return m[y * mStep + x]; }
  // True when a (ya, xa) was marked, false when b was.
  bool resolve(int ya, int xa, int yb, int xb) const {
    if (k[ya * kStep + xa] > k[yb * kStep + xb]) {
      at(ya, xa) = val;
      return true;
    }
    at(yb, xb) = val;
    return false;
  }

  void firstRow() const {
    for (int x = 0; x < w - 1;) {
      if (at(0, x) == at(0, x + 1))
        ++x;
      else
        x += resolve(0, x, 0, x + 1) ? 1 : 2;
    }
  }

  // Vertical pair (U(x), D(x)), skipped when U(x) is a boundary or equal;
  // true when D(x) was marked.
  bool vertical(int y, int x) const {
    const T u = at(y - 1, x);
    if (u == val || u == at(y, x)) return false;
    return !resolve(y - 1, x, y, x);
  }

  void rowPair4(int y) const {
    int x = 0;
    while (x < w - 1) {
      if (vertical(y, x)) {
        ++x;
        continue;
      }
      if (at(y, x) == at(y, x + 1))
        ++x;
      else
        x += resolve(y, x, y, x + 1) ? 1 : 2;
    }
    if (x == w - 1) vertical(y, x);
  }

  // Diagonal pair (U(xu), D(x)) under the vertical skip rule; true when D(x)
  // was marked.
  bool diagonal(int y, int xu, int x) const {
    const T u = at(y - 1, xu);
    if (u == val || u == at(y, x)) return false;
    return !resolve(y - 1, xu, y, x);
  }

  void rowPair8(int y) const {
    rowPair4(y);
    for (int x = 0; x < w; ++x) {
      if (at(y, x) == val) continue;
      if (x >= 1 && diagonal(y, x - 1, x)) continue;
      if (x <= w - 2) diagonal(y, x + 1, x);
    }
  }
};

// Both key-guided kernels run rows firstRow .. lastRow (row 0 by itself
// first when firstRow is 0).
template <class T, bool kEight>
void ownBoundP(T* m, std::int64_t mStep, const WatershedKey* k, std::int64_t kStep, ImageSize roi, T val, int firstRow,
               int lastRow) {
  const KeyGuided<T> g{m, mStep, k, kStep, roi.width, val};
  int y = firstRow;
  if (y == 0) {
    g.firstRow();
    y = 1;
  }
  for (; y <= lastRow; ++y) {
    if constexpr (kEight)
      g.rowPair8(y);
    else
      g.rowPair4(y);
  }
}

}  // namespace

template <class T>
StatusCode ownBoundSegments(T* pMarker, int markerStep, const WatershedKey* pKey, int keyStep, ImageSize roi, T val,
                            int connectivity4) {
  const std::int64_t ms = markerStep / static_cast<int>(sizeof(T));
  const std::int64_t ks = keyStep / static_cast<int>(sizeof(WatershedKey));
  if (connectivity4 == 1 || roi.width == 1)
    ownBoundP<T, false>(pMarker, ms, pKey, ks, roi, val, 0, roi.height - 1);
  else
    ownBoundP<T, true>(pMarker, ms, pKey, ks, roi, val, 0, roi.height - 1);
  return StatusOk;
}

template <class T>
StatusCode boundSegments(T* pMarker, int markerStep, ImageSize roi, T val, int norm) {
  if (pMarker == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (markerStep < std::int64_t{roi.width} * static_cast<int>(sizeof(T))) return StatusBadStep;
  if (markerStep % static_cast<int>(sizeof(T)) != 0) return StatusStepNotElementMultiple;
  if (static_cast<unsigned>(norm) > WatershedNormL1) return StatusBadArgument;
  const std::int64_t ms = markerStep / static_cast<int>(sizeof(T));
  if (roi.width == 1 || norm == WatershedNormL1)
    ownBound<T, false>(pMarker, ms, roi.width, val, 0, roi.height);
  else
    ownBound<T, true>(pMarker, ms, roi.width, val, 0, roi.height);
  return StatusOk;
}

template StatusCode ownBoundSegments<std::uint8_t>(std::uint8_t*, int, const WatershedKey*, int, ImageSize,
                                                   std::uint8_t, int);
template StatusCode ownBoundSegments<std::uint16_t>(std::uint16_t*, int, const WatershedKey*, int, ImageSize,
                                                    std::uint16_t, int);
template StatusCode boundSegments<std::uint8_t>(std::uint8_t*, int, ImageSize, std::uint8_t, int);
template StatusCode boundSegments<std::uint16_t>(std::uint16_t*, int, ImageSize, std::uint16_t, int);

}  // namespace ovk::vision::segment
