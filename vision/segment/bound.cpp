// Boundaries between labelled regions, marked in place in one pass from the
// top row down: by raster order (the later of two differing neighbours) for
// the exported functions, and by flooding key (the pixel reached later) after
// the propagation watershed. Marking in place lets a fresh boundary pixel
// suppress the comparisons that would widen the line.
#include <cstdint>
#include <cstring>

#include "signal/frame/unaligned.h"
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
      if (differs(ovk::load<T>(m + (x - 1)), ovk::load<T>(m + x))) ovk::store<T>(m + x, val);
    y = 1;
  }
  for (; y < endRow; ++y) {
    T* row = m + y * step;
    const T* up = row - step;
    for (int x = 0; x < w; ++x) {
      const T q = ovk::load<T>(row + x);
      bool mark = differs(ovk::load<T>(up + x), q) || (x > 0 && differs(ovk::load<T>(row + (x - 1)), q));
      if constexpr (kEight)
        mark = mark || (x > 0 && differs(ovk::load<T>(up + (x - 1)), q)) ||
               (x + 1 < w && differs(ovk::load<T>(up + (x + 1)), q));
      if (mark) ovk::store<T>(row + x, val);
    }
  }
}

// Flooding order of the propagation mode: signed keys, larger is later.
struct IntKeys {
  const WatershedKey* k;
  std::int64_t step;
  bool later(int ya, int xa, int yb, int xb) const { return k[ya * step + xa] > k[yb * step + xb]; }
};

// Flooding order of the float watershed: level first (equal only when the
// bits are), then distance; a NaN level is never later.
struct FloatKeys {
  const std::uint8_t* level;
  std::int64_t levelStep;  // bytes
  const std::uint8_t* dist;
  std::int64_t distStep;  // bytes
  float lev(int y, int x) const {
    float v;
    std::memcpy(&v, level + y * levelStep + 4 * std::int64_t{x}, 4);
    return v;
  }
  std::uint32_t levBits(int y, int x) const {
    std::uint32_t v;
    std::memcpy(&v, level + y * levelStep + 4 * std::int64_t{x}, 4);
    return v;
  }
  std::int32_t d(int y, int x) const {
    std::int32_t v;
    std::memcpy(&v, dist + y * distStep + 4 * std::int64_t{x}, 4);
    return v;
  }
  bool later(int ya, int xa, int yb, int xb) const {
    if (lev(ya, xa) > lev(yb, xb)) return true;
    return levBits(ya, xa) == levBits(yb, xb) && d(ya, xa) > d(yb, xb);
  }
};

// Key-guided marking over one marker image in a flooding order. resolve(a,
// b) with b the later pixel of the pair in raster terms (right or lower)
// writes `val` into a when a was flooded later, else into b, and tells which
// one it marked.
template <class T, class Order>
struct KeyGuided {
  T* m;
  std::int64_t mStep;
  Order order;
  int w;
  T val;

  ovk::Unaligned<T> at(int y, int x) const { return {m + (y * mStep + x)}; }
  // True when a (ya, xa) was marked, false when b was.
  bool resolve(int ya, int xa, int yb, int xb) const {
    if (order.later(ya, xa, yb, xb)) {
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

// Both key-guided kernels: from row 0, row 0 by itself and then the row
// pairs down to (lastRow - 1, lastRow); from a row r > 0, the pairs
// (r - 1, r) to (lastRow - 2, lastRow - 1). The drivers start at row 0.
template <class T, bool kEight, class Order>
void ownBoundP(T* m, std::int64_t mStep, Order order, ImageSize roi, T val, int firstRow, int lastRow) {
  const KeyGuided<T, Order> g{m, mStep, order, roi.width, val};
  int y = firstRow, end = lastRow - 1;
  if (y == 0) {
    g.firstRow();
    y = 1;
    end = lastRow;
  }
  for (; y <= end; ++y) {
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
  const IntKeys order{pKey, ks};
  if (connectivity4 == 1 || roi.width == 1)
    ownBoundP<T, false>(pMarker, ms, order, roi, val, 0, roi.height - 1);
  else
    ownBoundP<T, true>(pMarker, ms, order, roi, val, 0, roi.height - 1);
  return StatusOk;
}

void owncvBoundSegments16u(std::uint16_t* pMarker, int markerStepElems, const float* pLevel, int levelStep,
                           const std::int32_t* pDist, int distStep, ImageSize roi, int connectivity4) {
  const FloatKeys order{reinterpret_cast<const std::uint8_t*>(pLevel), levelStep,
                        reinterpret_cast<const std::uint8_t*>(pDist), distStep};
  if (connectivity4 != 0 || roi.width == 1)
    ownBoundP<std::uint16_t, false>(pMarker, markerStepElems, order, roi, 65535, 0, roi.height - 1);
  else
    ownBoundP<std::uint16_t, true>(pMarker, markerStepElems, order, roi, 65535, 0, roi.height - 1);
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
