// Roberts diagonal differences on 16s and 32f images (one channel):
// dst(x, y) = src(x, y) - E(x + 1, y - 1) (up) or E(x - 1, y - 1) (down),
// E the source extended by the border. 16s differences are exact and
// saturate to the int16 range; 32f ones are single subtractions.
//
// Whole rows, and the whole region when the neighbour's side is in memory,
// go through the image library's own subtraction kernels (the row form of
// the two-image subtraction and its constant form); only the edge column and
// the corner are computed here, from the border fetch getPx.
//
// In place (pSrc equal to pDst) every output row needs the unfiltered row
// above it, so each row is saved in the work buffer, moved by one column
// with its end pixel already resolved, before it is overwritten: two slots
// of W elements (W the width rounded up to 16), rows alternating between
// them. The buffer is touched only in place and may sit at any address.
#ifndef OVK_IMAGE_FIXED_ROBERTS_H
#define OVK_IMAGE_FIXED_ROBERTS_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/arith/arith.h"
#include "image/arith/region.h"
#include "image/fixed/deriv.h"
#include "image/frame/move.h"
#include "ovktypes.h"

namespace ovk::image::deriv {

// One pixel of the difference, as the subtraction kernels form it: exact
// and saturated for 16s.
template <class T>
inline T subOne(T px, T nb) {
  if constexpr (std::is_floating_point_v<T>)
    return arith::combine<arith::Op::Sub>(nb, px);
  else
    return arith::saturate<T>(arith::combine<arith::Op::Sub>(nb, px));
}

// d = px - nb over n elements (d may equal px: each element is read before
// it is written).
template <class T>
inline void subRow(const T* nb, const T* px, T* d, int n) {
  if (n > 0) arith::images<T, arith::Op::Sub, arith::kC1>(nb, 0, px, 0, d, 0, n, 1, 0);
}

// d = px - value over n elements; a zero constant copies the row bit for bit.
template <class T>
inline void subRowC(const T* px, T value, T* d, int n) {
  if (value == T(0)) {
    if (d != px) std::memmove(d, px, sizeof(T) * static_cast<std::size_t>(n));
    return;
  }
  arith::constant<T, arith::Op::Sub, arith::kC1, false>(px, 0, &value, d, 0, n, 1, 0);
}

// The extended source at (x, y), for the positions the filters need: rows
// -1 to h-1, columns -1 to w. The row is settled first (the real row when
// its side is in memory, the constant at once, row 0 under replicate, the
// mirror without the edge row), then the column within that row by the same
// rules. Under the mirror an extent of 1 maps to the pixel itself unless the
// opposite side is in memory, in which case the real pixel beyond it stands.
template <class T>
T getPx(const T* src, int srcStep, ImageSize roi, int x, int y, int kind, unsigned flags, T value) {
  auto settle = [&](int& s, int n, bool memLow, bool memHigh) {
    if ((s >= 0 && s < n) || (s < 0 && memLow) || (s >= n && memHigh)) return true;
    if (kind == BorderConstant) return false;
    const bool low = s < 0;
    if (kind == BorderReplicate)
      s = low ? 0 : n - 1;
    else if (n >= 2 || (low ? memHigh : memLow))
      s = low ? -s : 2 * n - 2 - s;
    else
      s = 0;
    return true;
  };
  if ((flags & BorderInMemAll) != BorderInMemAll) {
    if (!settle(y, roi.height, flags & BorderInMemTop, flags & BorderInMemBottom)) return value;
    if (!settle(x, roi.width, flags & BorderInMemLeft, flags & BorderInMemRight)) return value;
  }
  return region::ld(rowAt(src, srcStep, y), x);
}

template <bool kUp, class T>
StatusCode robertsWide(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int mask, int border,
                       T value, std::uint8_t* pBuffer) {
  constexpr int E = static_cast<int>(sizeof(T));
  const StatusCode st = checkArgs(pSrc, srcStep, E, pDst, dstStep, E, roi, mask, false, border, pBuffer);
  if (st != StatusOk) return st;
  const int w = roi.width, h = roi.height, kind = border & 0xF;
  const unsigned flags = static_cast<unsigned>(border) & BorderInMemAll;
  const bool all = flags == BorderInMemAll;
  const bool top = all || (flags & BorderInMemTop);
  const bool side = all || (flags & (kUp ? BorderInMemRight : BorderInMemLeft));
  constexpr int dx = kUp ? 1 : -1;
  // Results [rs, rs + w - 1) have their neighbour inside the row above; the
  // result at column e has it at column e + dx, beyond the side.
  const int rs = kUp ? 0 : 1, e = kUp ? w - 1 : 0;
  auto fetch = [&](int x, int y) { return getPx(pSrc, srcStep, roi, x, y, kind, flags, value); };
  auto row = [&](int y) { return rowAt(pSrc, srcStep, y); };
  auto out = [&](int y) { return rowAt(pDst, dstStep, y); };
  // Output row y from a neighbour row (column c at nb[c]) and the fetched
  // neighbour of the edge result.
  auto fromRow = [&](int y, const T* nb, T edgeNb) {
    subRow(nb + rs + dx, row(y) + rs, out(y) + rs, w - 1);
    region::st(out(y), e, subOne(region::ld(row(y), e), edgeNb));
  };
  // The row above row 0 when it is not in memory and not the constant.
  const int above = kind == BorderMirror && (h >= 2 || (flags & BorderInMemBottom)) ? 1 : 0;

  if (pSrc != pDst) {
    if (all) {
      arith::images<T, arith::Op::Sub, arith::kC1>(row(-1) + dx, srcStep, pSrc, srcStep, pDst, dstStep, w, h, 0);
      return StatusOk;
    }
    int y0 = 0;
    if (!top) {
      if (kind == BorderConstant)
        subRowC(row(0), value, out(0), w);
      else
        fromRow(0, row(above), fetch(e + dx, -1));
      y0 = 1;
    }
    if (y0 < h && side) {
      arith::images<T, arith::Op::Sub, arith::kC1>(row(y0 - 1) + dx, srcStep, row(y0), srcStep, out(y0), dstStep, w,
                                                   h - y0, 0);
    } else {
      for (int y = y0; y < h; ++y) fromRow(y, row(y - 1), fetch(e + dx, y - 1));
    }
    return StatusOk;
  }

  // In place. slot(y) holds row y moved by one column: slot[x] = E(x + dx, y).
  const std::size_t slotBytes = static_cast<std::size_t>((w + 15) & ~15) * sizeof(T);
  T* const slots[2] = {reinterpret_cast<T*>(pBuffer), reinterpret_cast<T*>(pBuffer + slotBytes)};
  auto save = [&](int y, T* slot) {
    const T edgeNb = fetch(e + dx, y);
    std::memcpy(slot + rs, row(y) + rs + dx, sizeof(T) * static_cast<std::size_t>(w - 1));
    region::st(slot, e, edgeNb);
  };
  save(0, slots[0]);
  if (top) {
    if (side)
      subRow(row(-1) + dx, row(0), out(0), w);
    else
      fromRow(0, row(-1), fetch(e + dx, -1));
  } else if (kind == BorderConstant) {
    subRowC(row(0), value, out(0), w);
  } else if (above == 0) {
    subRow(slots[0], row(0), out(0), w);
  } else {
    fromRow(0, row(above), fetch(e + dx, -1));
  }
  for (int y = 1; y < h; ++y) {
    if (y < h - 1) save(y, slots[y & 1]);
    subRow(slots[(y - 1) & 1], row(y), out(y), w);
  }
  return StatusOk;
}

}  // namespace ovk::image::deriv

#endif  // OVK_IMAGE_FIXED_ROBERTS_H
