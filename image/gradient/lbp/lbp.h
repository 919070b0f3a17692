// Local binary patterns: every pixel's code records, for each neighbour of a
// fixed set, whether the neighbour is at least the centre. Sets: the 3x3 ring,
// the 5x5 eight-point set (diagonals at one, axes at two) and the 5x5
// sixteen-point set (the frame without its corners, the near diagonals in
// their place), each walked clockwise from the upper left, the left neighbour
// last. The mode's two low bits order the code bits: bit 0 clockwise, bit 1
// code bit 0 taken by the last neighbour.
//
// Pixels beyond sides not marked in memory repeat the edge pixel (the border
// kind is not read); the other sides are read from the image. Float sources
// set a bit when neighbour - centre is not below 0 (NaN gives 0).
#ifndef OVK_IMAGE_GRADIENT_LBP_LBP_H
#define OVK_IMAGE_GRADIENT_LBP_LBP_H

#include <cstdint>
#include <type_traits>

#include "image/filter/engine.h"
#include "ovktypes.h"

namespace ovk::image::lbp {

enum Set { k3x3, k5x5Eight, k5x5Sixteen };

struct Offset {
  std::int8_t dy, dx;
};

constexpr Offset kRing3[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
constexpr Offset kEight5[8] = {{-1, -1}, {-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}};
constexpr Offset kSixteen5[16] = {{-1, -2}, {-1, -1}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 1}, {-1, 2}, {0, 2},
                                  {1, 2},   {1, 1},   {2, 1},   {2, 0},   {2, -1}, {1, -1}, {1, -2}, {0, -2}};

template <Set kSet>
struct Traits {
  static constexpr int n = kSet == k5x5Sixteen ? 16 : 8;
  static constexpr int r = kSet == k3x3 ? 1 : 2;
  static constexpr const Offset* at = kSet == k3x3 ? kRing3 : kSet == k5x5Eight ? kEight5 : kSixteen5;
};

// Bit position of neighbour i under mode m (0 ... 3).
constexpr int shiftOf(int m, int i, int n) {
  return m == 0 ? (n - i) % n : m == 1 ? i : m == 2 ? n - 1 - i : (i + 1) % n;
}

template <class T>
inline bool atLeast(T nb, T c) {
  if constexpr (std::is_floating_point_v<T>) return nb - c >= T(0);
  else return nb >= c;
}

// kModeChecked: a mode outside 0 ... 3 computes nothing and returns StatusOk
// (otherwise only the mode's two low bits are read).
template <Set kSet, class T, class D, bool kModeChecked = false>
StatusCode lbpImage(const T* src, int sstep, D* dst, int dstep, ImageSize roi, int mode, int word) {
  if (!src || !dst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (kModeChecked && (mode & ~3) != 0) return StatusOk;
  using Tr = Traits<kSet>;
  constexpr int n = Tr::n, r = Tr::r;
  const int m = mode & 3;
  int shift[n];
  for (int i = 0; i < n; ++i) shift[i] = shiftOf(m, i, n);
  const bool all = (word >> 4) == 15;
  const int w = roi.width, h = roi.height;
  const int top = all || (word & BorderInMemTop) ? -r : 0, bottom = all || (word & BorderInMemBottom) ? h + r : h;
  const int left = all || (word & BorderInMemLeft) ? -r : 0, right = all || (word & BorderInMemRight) ? w + r : w;
  auto clampTo = [](int v, int lo, int hi) { return v < lo ? lo : v >= hi ? hi - 1 : v; };
  // Columns where every neighbour lies inside the readable span.
  const int x0 = left + r > 0 ? (left + r < w ? left + r : w) : 0;
  const int x1 = right - r < w ? (right - r > x0 ? right - r : x0) : w;
  for (int y = 0; y < h; ++y) {
    const T* rows[2 * r + 1];
    for (int d = -r; d <= r; ++d) rows[d + r] = window::rowPtr(src, sstep, clampTo(y + d, top, bottom));
    const T* c = rows[r];
    D* out = window::rowPtr(dst, dstep, y);
    auto code = [&](int x, auto col) {
      const T v = region::ld(c, x);
      unsigned k = 0;
      for (int i = 0; i < n; ++i) {
        const Offset o = Tr::at[i];
        k |= static_cast<unsigned>(atLeast(region::ld(rows[o.dy + r], col(x + o.dx)), v)) << shift[i];
      }
      return static_cast<D>(k);
    };
    auto clamped = [&](int xx) { return clampTo(xx, left, right); };
    auto direct = [](int xx) { return xx; };
    for (int x = 0; x < x0; ++x) region::st(out, x, code(x, clamped));
    for (int x = x0; x < x1; ++x) region::st(out, x, code(x, direct));
    for (int x = x1; x < w; ++x) region::st(out, x, code(x, clamped));
  }
  return StatusOk;
}

// Horizontal correlation of two code images at displacement s: D(x, y) is
// the number of differing bits between A and B moved s columns right, over
// the 5x5 window of (x, y). Rows beyond a side not in memory repeat the edge
// row; columns of A and of B beyond a side not in memory repeat their edge
// column (each image separately, so B is clamped after the shift). Every
// height works, 1 to 3 included, and nothing outside the region is read
// beyond the in-memory sides or written.
//
// Both clamps depend only on the window column j, so each row is the sliding
// sum of five column sums (five rows of popcount(A ^ B)), built in chunks
// on the stack.
template <class T>
StatusCode lbpHorizCorr(const T* a, int astep, const T* b, int bstep, T* dst, int dstep, ImageSize roi, int s,
                        int word) {
  if (!a || !b || !dst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const int w = roi.width, h = roi.height;
  s = s >= 0 ? (s < w ? s : w) : (s > -w ? s : -w);
  const bool all = (word >> 4) == 15;
  const bool top = all || (word & BorderInMemTop), bottom = all || (word & BorderInMemBottom);
  const bool left = all || (word & BorderInMemLeft), right = all || (word & BorderInMemRight);
  auto clampIf = [](int v, bool lo, bool hi, int n) { return !lo && v < 0 ? 0 : !hi && v >= n ? n - 1 : v; };
  constexpr int kChunk = 256;
  for (int y = 0; y < h; ++y) {
    const T* ra[5];
    const T* rb[5];
    for (int d = 0; d < 5; ++d) {
      const int yy = clampIf(y + d - 2, top, bottom, h);
      ra[d] = window::rowPtr(a, astep, yy);
      rb[d] = window::rowPtr(b, bstep, yy);
    }
    T* out = window::rowPtr(dst, dstep, y);
    for (int x0 = 0; x0 < w; x0 += kChunk) {
      const int n = w - x0 < kChunk ? w - x0 : kChunk;
      int col[kChunk + 4];
      for (int k = 0; k < n + 4; ++k) {
        const int j = x0 + k - 2;
        const int ja = clampIf(j, left, right, w), jb = clampIf(j + s, left, right, w);
        int c = 0;
        for (int d = 0; d < 5; ++d)
          c += __builtin_popcount(static_cast<unsigned>(region::ld(ra[d], ja) ^ region::ld(rb[d], jb)));
        col[k] = c;
      }
      for (int k = 0; k < n; ++k)
        region::st(out, x0 + k, static_cast<T>(col[k] + col[k + 1] + col[k + 2] + col[k + 3] + col[k + 4]));
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::lbp

#endif  // OVK_IMAGE_GRADIENT_LBP_LBP_H
