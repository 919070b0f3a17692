// Canny edge detection from derivative images.
//
// Three stages over the caller's work buffer: a gradient magnitude with the
// low gate, kept in a ring of four rows two rows ahead of the suppression;
// non-maximum suppression in four direction sectors, which marks candidates
// (0x80) in a byte map with a one-pixel zero frame and pushes the strong
// maxima on a stack; a depth-first hysteresis from those seeds through
// 8-connected candidates. The map's frame and the ring's zero guard columns
// and rows give every pixel eight neighbours with no bounds tests.
//
// Buffer: map of (w+2)(h+2) bytes at the first 32-byte boundary A; ring
// from B+12 (B the map's end rounded up to 32), four rows of w+2 elements,
// pixel x of a row at element x+1; then the stack, entries (y, x) as two
// uint16 when both extents are at most 65532, else as two int32.
#ifndef OVK_VISION_FEATURE_CANNY_H
#define OVK_VISION_FEATURE_CANNY_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::feature {

namespace hn = hwy::HWY_NAMESPACE;

// Cells of the framed map; the size of one cell in the buffer (map byte plus
// a stack entry) depends on the coordinate width.
constexpr bool cannyShortCoords(std::int64_t w, std::int64_t h) { return w < 65533 && h < 65533; }

// Buffer bytes for a w x h region; false when the size does not fit int64.
inline bool cannyBufferSize(std::int64_t w, std::int64_t h, std::int64_t* size) {
  const std::int64_t k = cannyShortCoords(w, h) ? 5 : 9;
  std::int64_t cells = 0, bytes = 0;
  if (__builtin_mul_overflow(w + 2, h + 2, &cells) || __builtin_mul_overflow(cells, k, &bytes)) return false;
  return !__builtin_add_overflow(bytes, 16 * w + 160, size);
}

// How a magnitude passes the low gate: AtLeast keeps m unless m < low (so a
// NaN passes), Above keeps m only when m > low.
enum class CannyGate { AtLeast, Above };

template <class D>
struct CannyTypes;
template <>
struct CannyTypes<std::int16_t> {
  using Mag = std::int32_t;
};
template <>
struct CannyTypes<float> {
  using Mag = float;
};

// An integer magnitude m passes "m > t" for a float t exactly when it is above
// the value returned here (NaN and values beyond int32 let nothing pass).
inline std::int32_t intThreshold(float t) {
  if (!(t < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
  if (t < 0.0f) return -1;
  return static_cast<std::int32_t>(t);
}

inline std::uint32_t absU16(std::int16_t v) { return static_cast<std::uint16_t>(v < 0 ? -std::int32_t{v} : v); }

// Magnitude and low gate over one row of w pixels.
inline void cannyMagRow(const std::int16_t* dx, const std::int16_t* dy, std::int32_t* out, std::int64_t w,
                        std::int32_t low, bool l2, CannyGate) {
  if (!l2) {
    for (std::int64_t i = 0; i < w; ++i) {
      std::uint32_t s = absU16(ovk::load<std::int16_t>(dx + i)) + absU16(ovk::load<std::int16_t>(dy + i));
      s = s > 65535u ? 65535u : s;
      out[i] = static_cast<std::int32_t>(s) > low ? static_cast<std::int32_t>(s) : 0;
    }
  } else {
    for (std::int64_t i = 0; i < w; ++i) {
      const std::int16_t x = ovk::load<std::int16_t>(dx + i), y = ovk::load<std::int16_t>(dy + i);
      const std::int32_t a = x < -32767 ? -32767 : x, b = y < -32767 ? -32767 : y;
      const std::int32_t s = a * a + b * b;
      out[i] = s > low ? s : 0;
    }
  }
}

inline void cannyMagRow(const float* dx, const float* dy, float* out, std::int64_t w, float low, bool l2,
                        CannyGate gate) {
  if (!l2) {
    if (gate == CannyGate::AtLeast)
      for (std::int64_t i = 0; i < w; ++i) {
        const float s = std::fabs(ovk::load<float>(dx + i)) + std::fabs(ovk::load<float>(dy + i));
        out[i] = s < low ? 0.0f : s;
      }
    else
      for (std::int64_t i = 0; i < w; ++i) {
        const float s = std::fabs(ovk::load<float>(dx + i)) + std::fabs(ovk::load<float>(dy + i));
        out[i] = low < s ? s : 0.0f;
      }
  } else {
    for (std::int64_t i = 0; i < w; ++i) {
      const float x = ovk::load<float>(dx + i), y = ovk::load<float>(dy + i);
      const float s = std::fma(x, x, y * y);
      out[i] = low < s ? s : 0.0f;
    }
  }
}

inline float absF(std::int16_t v) { return static_cast<float>(absU16(v)); }
inline float absF(float v) { return std::fabs(v); }
inline bool signsDiffer(std::int16_t a, std::int16_t b) { return (a ^ b) < 0; }
inline bool signsDiffer(float a, float b) { return std::signbit(a) != std::signbit(b); }

// Stack of (y, x) entries with coordinates of type C. A push beyond cap
// elements is dropped and raises overflow (the caller rescans).
template <class C>
struct CannyStack {
  C* base;
  std::int64_t len;  // coordinate elements, two per entry
  std::int64_t cap = INT64_MAX;
  bool overflow = false;
  void push(std::int64_t y, std::int64_t x) {
    if (len + 2 > cap) {
      overflow = true;
      return;
    }
    base[len] = static_cast<C>(y);
    base[len + 1] = static_cast<C>(x);
    len += 2;
  }
};

// Direction sector of a gradient: 3 vertical, 1 horizontal, 4 the diagonal
// through the upper-left and lower-right neighbours (signs equal), 2 the
// other diagonal. Products are single precision, both tests strict.
inline int cannyCode(float ax, float ay, bool signsDiffer) {
  // Selects rather than branches: the sector of a gradient is unpredictable.
  const int vertical = ax * 2.4142137f < ay, horizontal = ay < ax * 0.41421357f;
  const int diagonal = 4 - 2 * static_cast<int>(signsDiffer);
  return vertical * 3 + (1 - vertical) * (horizontal + (1 - horizontal) * diagonal);
}

// Suppression of one row y: cur points at pixel 0 of the row's ring row,
// prev and next at pixel 0 of the rows above and below; code(x) gives the
// sector of pixel x. Along a row or column a tie with the pixel ahead keeps
// the pixel, along a diagonal any tie suppresses it. Maxima get 0x80 in the
// map; those above high become 255 and are pushed.
template <class M, class C, class Code>
void cannySuppressRow(const M* prev, const M* cur, const M* next, std::uint8_t* map, std::uint8_t* edge, M high,
                      std::int64_t w, std::int64_t y, CannyStack<C>& st, const Code& code, std::int64_t x0 = 0) {
  // Per code: row and column of the neighbour behind, of the one ahead, and
  // whether a tie with the one ahead keeps the pixel.
  struct Pair {
    std::int8_t br, bx, ar, ax, tie;
  };
  static constexpr Pair kPairs[5] = {{1, -1, 1, 1, 1}, {1, -1, 1, 1, 1}, {0, 1, 2, -1, 0}, {0, 0, 2, 0, 1},
                                     {0, -1, 2, 1, 0}};
  const M* rows[3] = {prev, cur, next};
  std::int64_t x = x0;
  while (x < w) {
    // Runs of zero magnitudes (flat parts of an image) are passed eight at a time.
    if (x + 8 <= w) {
      bool any = false;
      for (int i = 0; i < 8; ++i) any |= cur[x + i] > 0;
      if (!any) {
        x += 8;
        continue;
      }
    }
    const std::int64_t end = x + 8 < w ? x + 8 : w;
    for (; x < end; ++x) {
      const M m = cur[x];
      const Pair& q = kPairs[code(x)];
      const M mb = rows[q.br][x + q.bx], ma = rows[q.ar][x + q.ax];
      // m > mb also rejects m = 0, every neighbour being at least 0.
      const bool keep = (m > mb) & ((m > ma) | (q.tie & (m == ma)));
      map[x] = static_cast<std::uint8_t>(map[x] | (keep << 7));
      if (keep & (m > high)) {
        edge[x] = 255;
        st.push(y, x);
      }
    }
  }
}

// The suppression of 16s derivatives eight pixels at a time in 32-bit
// lanes: the sector from the same single-precision products and strict
// tests, the two neighbours selected by it, the maxima marked and the strong
// ones pushed in increasing x as the scalar form does; the last pixels run
// the scalar form. The ring rows have one readable element on either side.
template <class C>
void cannySuppressRow16s(const std::int32_t* prev, const std::int32_t* cur, const std::int32_t* next,
                         std::uint8_t* map, std::uint8_t* edge, std::int32_t high, std::int64_t w, std::int64_t y,
                         CannyStack<C>& st, const std::int16_t* dx, const std::int16_t* dy) {
  const hn::Full256<std::int32_t> d;
  const hn::Full256<float> df;
  const hn::Full128<std::int16_t> d16;
  const auto kV = hn::Set(df, 2.4142137f), kH = hn::Set(df, 0.41421357f);
  const auto vHigh = hn::Set(d, high);
  std::int64_t x = 0;
  for (; x + 8 <= w; x += 8) {
    const auto m = hn::LoadU(d, cur + x);
    if (hn::AllTrue(d, hn::Eq(m, hn::Zero(d)))) continue;
    const auto u = hn::PromoteTo(d, hn::LoadU(d16, dx + x)), v = hn::PromoteTo(d, hn::LoadU(d16, dy + x));
    const auto ax = hn::ConvertTo(df, hn::Abs(u)), ay = hn::ConvertTo(df, hn::Abs(v));
    const auto vertical = hn::RebindMask(d, hn::Lt(hn::Mul(ax, kV), ay));
    const auto horizontal = hn::RebindMask(d, hn::Lt(ay, hn::Mul(ax, kH)));
    const auto differ = hn::Lt(hn::Xor(u, v), hn::Zero(d));
    // Diagonals: signs differing pair the upper-right with the lower-left.
    auto mb = hn::IfThenElse(differ, hn::LoadU(d, prev + x + 1), hn::LoadU(d, prev + x - 1));
    auto ma = hn::IfThenElse(differ, hn::LoadU(d, next + x - 1), hn::LoadU(d, next + x + 1));
    mb = hn::IfThenElse(horizontal, hn::LoadU(d, cur + x - 1), mb);
    ma = hn::IfThenElse(horizontal, hn::LoadU(d, cur + x + 1), ma);
    mb = hn::IfThenElse(vertical, hn::LoadU(d, prev + x), mb);
    ma = hn::IfThenElse(vertical, hn::LoadU(d, next + x), ma);
    const auto tie = hn::Or(vertical, horizontal);
    const auto keep = hn::And(hn::Gt(m, mb), hn::Or(hn::Gt(m, ma), hn::And(tie, hn::Eq(m, ma))));
    std::uint8_t bits[8];
    hn::StoreMaskBits(d, keep, bits);
    unsigned kept = bits[0];
    if (kept == 0) continue;
    hn::StoreMaskBits(d, hn::And(keep, hn::Gt(m, vHigh)), bits);
    const unsigned strong = bits[0];
    for (int i = 0; i < 8; ++i) {
      if ((kept >> i) & 1u) map[x + i] = static_cast<std::uint8_t>(map[x + i] | 0x80u);
      if ((strong >> i) & 1u) {
        edge[x + i] = 255;
        st.push(y, x + i);
      }
    }
  }
  cannySuppressRow(prev, cur, next, map, edge, high, w, y, st,
                   [&](std::int64_t i) {
                     const std::int16_t u = ovk::load<std::int16_t>(dx + i), v = ovk::load<std::int16_t>(dy + i);
                     return cannyCode(absF(u), absF(v), signsDiffer(u, v));
                   },
                   x);
}

// Grows edges from the stacked strong pixels through 8-connected candidates.
template <class C>
void cannyHysteresis(const std::uint8_t* map, std::int64_t mapStride, std::uint8_t* edge, std::int64_t edgeStep,
                     CannyStack<C>& st) {
  static constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  static constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  while (st.len > 0) {
    st.len -= 2;
    const std::int64_t y = st.base[st.len], x = st.base[st.len + 1];
    const std::uint8_t* mp = map + (y + 1) * mapStride + (x + 1);
    std::uint8_t* ep = edge + y * edgeStep + x;
    for (int k = 0; k < 8; ++k) {
      if (!(mp[kDy[k] * mapStride + kDx[k]] & 0x80)) continue;
      std::uint8_t& e = ep[kDy[k] * edgeStep + kDx[k]];
      if (e != 0) continue;
      e = 255;
      st.push(y + kDy[k], x + kDx[k]);
    }
  }
}

struct CannyArgs {
  const std::uint8_t* dx;
  std::int64_t dxStep;
  const std::uint8_t* dy;
  std::int64_t dyStep;
  std::uint8_t* edge;
  std::int64_t edgeStep;
  std::int64_t w, h;
  float low, high;
  bool l2;
  CannyGate gate;
};

inline std::uint8_t* alignUp32(std::uint8_t* p) {
  return p + ((32 - (reinterpret_cast<std::uintptr_t>(p) & 31)) & 31);
}

template <class D, class C>
void cannyRun(const CannyArgs& a, std::uint8_t* buffer) {
  using M = typename CannyTypes<D>::Mag;
  const std::int64_t w = a.w, h = a.h, stride = w + 2;
  for (std::int64_t y = 0; y < h; ++y) std::memset(a.edge + y * a.edgeStep, 0, static_cast<std::size_t>(w));
  std::uint8_t* map = alignUp32(buffer);
  std::memset(map, 0, static_cast<std::size_t>(stride * (h + 2)));
  std::uint8_t* ringBase = alignUp32(map + stride * (h + 2)) + 12;
  M* ring = reinterpret_cast<M*>(ringBase);
  std::memset(ring, 0, static_cast<std::size_t>(4 * stride) * sizeof(M));
  CannyStack<C> st{reinterpret_cast<C*>(ringBase + 4 * stride * sizeof(M)), 0};

  M low, high;
  const float tl = a.l2 ? a.low * a.low : a.low, th = a.l2 ? a.high * a.high : a.high;
  if constexpr (std::is_same_v<M, float>) low = tl, high = th;
  else low = intThreshold(tl), high = intThreshold(th);

  // Image row r lives in ring row (r + 1) & 3; ring row 0 starts as the zero row above row 0.
  auto ringRow = [&](std::int64_t r) { return ring + ((r + 1) & 3) * stride + 1; };
  auto derivRow = [](const std::uint8_t* p, std::int64_t step, std::int64_t r) {
    return reinterpret_cast<const D*>(p + r * step);
  };
  auto magRow = [&](std::int64_t r) {
    cannyMagRow(derivRow(a.dx, a.dxStep, r), derivRow(a.dy, a.dyStep, r), ringRow(r), w, low, a.l2, a.gate);
  };
  magRow(0);
  for (std::int64_t y = 0; y < h; ++y) {
    if (y + 1 < h) magRow(y + 1);
    else std::memset(ringRow(y + 1), 0, static_cast<std::size_t>(w) * sizeof(M));
    const D* dx = derivRow(a.dx, a.dxStep, y);
    const D* dy = derivRow(a.dy, a.dyStep, y);
    if constexpr (std::is_same_v<D, std::int16_t>) {
      cannySuppressRow16s(ringRow(y - 1), ringRow(y), ringRow(y + 1), map + (y + 1) * stride + 1,
                          a.edge + y * a.edgeStep, high, w, y, st, dx, dy);
      continue;
    }
    cannySuppressRow(ringRow(y - 1), ringRow(y), ringRow(y + 1), map + (y + 1) * stride + 1, a.edge + y * a.edgeStep,
                     high, w, y, st, [&](std::int64_t x) {
                       const D u = ovk::load<D>(dx + x), v = ovk::load<D>(dy + x);
                       return cannyCode(absF(u), absF(v), signsDiffer(u, v));
                     });
  }
  cannyHysteresis(map, stride, a.edge, a.edgeStep, st);
}

template <class D>
void canny(const CannyArgs& a, std::uint8_t* buffer) {
  if (cannyShortCoords(a.w, a.h)) cannyRun<D, std::uint16_t>(a, buffer);
  else cannyRun<D, std::int32_t>(a, buffer);
}

}  // namespace ovk::vision::feature

#endif  // OVK_VISION_FEATURE_CANNY_H
