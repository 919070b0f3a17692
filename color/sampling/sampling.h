// YCbCr sampling conversions between 4:2:2 and 4:2:0: operands by layout
// (three planes, luma plus interleaved chroma, packed pixel pairs in one of
// three byte orders) and the row walks that copy, select or repeat chroma
// rows. Every output byte is an input byte except in the four-tap
// up-conversion, which mixes neighbouring chroma rows.
#ifndef OVK_COLOR_SAMPLING_SAMPLING_H
#define OVK_COLOR_SAMPLING_SAMPLING_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

namespace ovk::sampling {

inline const std::uint8_t* rowOf(const std::uint8_t* p, int step, int r) {
  return p + static_cast<std::ptrdiff_t>(step) * r;
}
inline std::uint8_t* rowOf(std::uint8_t* p, int step, int r) { return p + static_cast<std::ptrdiff_t>(step) * r; }

// Byte positions of luma 2k, Cb k, luma 2k+1, Cr k within a packed pair.
struct PairOrder {
  int y0, cb, y1, cr;
};
constexpr PairOrder kYCbCr{0, 1, 2, 3};
constexpr PairOrder kYCrCb{0, 3, 2, 1};
constexpr PairOrder kCbYCr{1, 0, 3, 2};

// Sources. luma() writes W luma bytes of row y; chroma() gives sample k of
// chroma row r (image row for 4:2:2, chroma row for 4:2:0).
struct Planes {
  const std::uint8_t* y;
  const std::uint8_t* cb;
  const std::uint8_t* cr;
  int ys, cbs, crs;
  void luma(int r, std::uint8_t* out, int w) const { std::memcpy(out, rowOf(y, ys, r), static_cast<std::size_t>(w)); }
  const std::uint8_t* lumaRow(int r) const { return rowOf(y, ys, r); }
  void chroma(int r, int k, std::uint8_t& b, std::uint8_t& c) const {
    b = rowOf(cb, cbs, r)[k];
    c = rowOf(cr, crs, r)[k];
  }
};

template <bool kCrFirst>
struct Interleaved {
  const std::uint8_t* y;
  int ys;
  const std::uint8_t* c;
  int cs;
  void luma(int r, std::uint8_t* out, int w) const { std::memcpy(out, rowOf(y, ys, r), static_cast<std::size_t>(w)); }
  const std::uint8_t* lumaRow(int r) const { return rowOf(y, ys, r); }
  void chroma(int r, int k, std::uint8_t& b, std::uint8_t& cc) const {
    const std::uint8_t* row = rowOf(c, cs, r);
    b = row[2 * k + (kCrFirst ? 1 : 0)];
    cc = row[2 * k + (kCrFirst ? 0 : 1)];
  }
};

struct Packed {
  const std::uint8_t* p;
  int step;
  PairOrder o;
  // Luma of row r and, when cb is not null, its chroma into planes: whole
  // vectors of pixel pairs, then the pairs left over one at a time.
  void split(int r, std::uint8_t* y, std::uint8_t* cb, std::uint8_t* cr, int w) const {
    namespace hn = hwy::HWY_NAMESPACE;
    const hn::ScalableTag<std::uint8_t> d;
    const int n = static_cast<int>(hn::Lanes(d));
    const std::uint8_t* row = rowOf(p, step, r);
    int k = 0;
    for (; k + n <= w / 2; k += n) {
      hn::Vec<decltype(d)> v[4];
      hn::LoadInterleaved4(d, row + 4 * k, v[0], v[1], v[2], v[3]);
      hn::StoreInterleaved2(v[o.y0], v[o.y1], d, y + 2 * k);
      if (cb != nullptr) {
        hn::StoreU(v[o.cb], d, cb + k);
        hn::StoreU(v[o.cr], d, cr + k);
      }
    }
    for (; k < w / 2; ++k) {
      y[2 * k] = row[4 * k + o.y0];
      y[2 * k + 1] = row[4 * k + o.y1];
      if (cb != nullptr) cb[k] = row[4 * k + o.cb], cr[k] = row[4 * k + o.cr];
    }
  }
  void luma(int r, std::uint8_t* out, int w) const {
    const std::uint8_t* row = rowOf(p, step, r);
    for (int k = 0; k < w / 2; ++k) {
      out[2 * k] = row[4 * k + o.y0];
      out[2 * k + 1] = row[4 * k + o.y1];
    }
  }
  void chroma(int r, int k, std::uint8_t& b, std::uint8_t& c) const {
    const std::uint8_t* row = rowOf(p, step, r);
    b = row[4 * k + o.cb];
    c = row[4 * k + o.cr];
  }
};

// Destinations: luma rows and chroma samples.
struct OutPlanes {
  std::uint8_t* y;
  std::uint8_t* cb;
  std::uint8_t* cr;
  int ys, cbs, crs;
  std::uint8_t* lumaRow(int r) const { return rowOf(y, ys, r); }
  void chroma(int r, int k, std::uint8_t b, std::uint8_t c) const {
    rowOf(cb, cbs, r)[k] = b;
    rowOf(cr, crs, r)[k] = c;
  }
};

template <bool kCrFirst>
struct OutInterleaved {
  std::uint8_t* y;
  int ys;
  std::uint8_t* c;
  int cs;
  std::uint8_t* lumaRow(int r) const { return rowOf(y, ys, r); }
  void chroma(int r, int k, std::uint8_t b, std::uint8_t cc) const {
    std::uint8_t* row = rowOf(c, cs, r);
    row[2 * k + (kCrFirst ? 1 : 0)] = b;
    row[2 * k + (kCrFirst ? 0 : 1)] = cc;
  }
};

// Plane-pointer and step arrays as operands; crFirst names arrays that hold
// Y, Cr, Cb.
inline Planes planes(const std::uint8_t* const* p, const int* s, bool crFirst) {
  return crFirst ? Planes{p[0], p[2], p[1], s[0], s[2], s[1]} : Planes{p[0], p[1], p[2], s[0], s[1], s[2]};
}
inline OutPlanes outPlanes(std::uint8_t* const* p, const int* s, bool crFirst) {
  return crFirst ? OutPlanes{p[0], p[2], p[1], s[0], s[2], s[1]} : OutPlanes{p[0], p[1], p[2], s[0], s[1], s[2]};
}

// 4:2:2 to 4:2:0 on the even size W x H: all luma rows, the chroma of the
// even rows; odd rows' chroma is not read.
template <class S, class D>
void down(const S& s, const D& d, int w, int h) {
  if constexpr (std::is_same_v<S, Packed> && std::is_same_v<D, OutPlanes>) {
    for (int r = 0; r < h; ++r) {
      const bool even = (r & 1) == 0;
      s.split(r, d.lumaRow(r), even ? rowOf(d.cb, d.cbs, r / 2) : nullptr, even ? rowOf(d.cr, d.crs, r / 2) : nullptr,
              w);
    }
    return;
  }
  for (int r = 0; r < h; ++r) {
    s.luma(r, d.lumaRow(r), w);
    if (r & 1) continue;
    for (int k = 0; k < w / 2; ++k) {
      std::uint8_t b, c;
      s.chroma(r, k, b, c);
      d.chroma(r / 2, k, b, c);
    }
  }
}

// 4:2:0 to 4:2:2 with each chroma row repeated on its two image rows, into
// planes.
template <class S>
void upPlanes(const S& s, const OutPlanes& d, int w, int h) {
  for (int r = 0; r < h; ++r) {
    s.luma(r, d.lumaRow(r), w);
    for (int k = 0; k < w / 2; ++k) {
      std::uint8_t b, c;
      s.chroma(r / 2, k, b, c);
      d.chroma(r, k, b, c);
    }
  }
}

// The same into packed pairs of the given byte order.
template <class S>
void upPacked(const S& s, std::uint8_t* dst, int dstStep, PairOrder o, int w, int h) {
  for (int r = 0; r < h; ++r) {
    const std::uint8_t* luma = s.lumaRow(r);
    std::uint8_t* row = rowOf(dst, dstStep, r);
    for (int k = 0; k < w / 2; ++k) {
      std::uint8_t b, c;
      s.chroma(r / 2, k, b, c);
      row[4 * k + o.y0] = luma[2 * k];
      row[4 * k + o.cb] = b;
      row[4 * k + o.y1] = luma[2 * k + 1];
      row[4 * k + o.cr] = c;
    }
  }
}

// Four-tap up-conversion (height a multiple of 8): even rows carry the
// source chroma rows, odd rows (9 (s(k) + s(k+1)) - s(k-1) - s(k+2) + 8) >> 4
// clamped to 0..255, rows beyond the plane repeating the edge row.
template <class S>
void upFilter(const S& s, const OutPlanes& d, int w, int h) {
  const int rows = h / 2;
  auto clampRow = [&](int i) { return i < 0 ? 0 : i >= rows ? rows - 1 : i; };
  for (int r = 0; r < h; ++r) s.luma(r, d.lumaRow(r), w);
  for (int k = 0; k < w / 2; ++k) {
    for (int j = 0; j < rows; ++j) {
      std::uint8_t b, c;
      s.chroma(j, k, b, c);
      d.chroma(2 * j, k, b, c);
    }
    for (int j = 0; j < rows; ++j) {
      std::uint8_t b0, c0, b1, c1, bm, cm, bp, cp;
      s.chroma(clampRow(j - 1), k, bm, cm);
      s.chroma(clampRow(j), k, b0, c0);
      s.chroma(clampRow(j + 1), k, b1, c1);
      s.chroma(clampRow(j + 2), k, bp, cp);
      auto tap = [](int m, int a, int b, int p) {
        const int v = (9 * (a + b) - (m + p) + 8) >> 4;
        return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
      };
      d.chroma(2 * j + 1, k, tap(bm, b0, b1, bp), tap(cm, c0, c1, cp));
    }
  }
}

}  // namespace ovk::sampling

#endif  // OVK_COLOR_SAMPLING_SAMPLING_H
