// Arrival times of a front that starts at the zero pixels of an 8-bit mask
// and moves at unit speed through the nonzero pixels (first-order eikonal
// update from one vertical and one horizontal neighbour), in single
// precision. With a positive radius the zero pixels around the region get
// negative times down to -(radius + 1e-5), -1e-10 next to the region.
//
// The solver sweeps: the first row, a downward pass that assigns every
// pixel, a full upward sweep, then alternating sweeps until one changes
// nothing. Later sweeps visit only flagged rows and, inside them, pixels
// whose recompute bits a changed neighbour set, or that follow a changed
// pixel in scan order. The values depend on this order (each update rounds),
// so the order is part of the contract.
//
// Work buffer: recompute bytes in rows of R32(w) with a guard row above and
// below the image, then one flag byte per row with a guard byte each side.
#ifndef OVK_VISION_DISTANCE_FASTMARCH_H
#define OVK_VISION_DISTANCE_FASTMARCH_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "signal/frame/unaligned.h"

namespace ovk::vision::distance {

// Work bytes for a w x h image, 32 bytes of alignment slack included (may
// pass the int32 range for large images).
constexpr std::int64_t fastMarchBufferSize(std::int64_t w, std::int64_t h) {
  return ((w + 31) / 32 * 32 + 5) * (h + 3) + 40;
}

class FastMarch {
 public:
  FastMarch(const std::uint8_t* mask, std::int64_t maskStep, std::uint8_t* dst, std::int64_t dstStep, std::int64_t w,
            std::int64_t h, float radius, std::uint8_t* buffer)
      : mask_(mask), maskStep_(maskStep), dst_(dst), dstStep_(dstStep), w_(w), h_(h),
        band_(radius != 0.0f), limit_(-(radius + 1e-5f)) {
    map_ = buffer + ((32 - reinterpret_cast<std::uintptr_t>(buffer) % 32) % 32);
    mapStep_ = (w + 31) / 32 * 32;
    flags_ = map_ + mapStep_ * (h + 2);
    std::memset(map_, 0, std::size_t(mapStep_ * (h + 2) + h + 2));
  }

  void run() {
    firstRow();
    if (h_ == 1) return;
    downwardPass();
    if (!upwardFull()) return;
    for (;;) {
      flag(0) = 0;
      if (!laterSweep(1)) return;
      flag(h_ - 1) = 0;
      if (!laterSweep(-1)) return;
    }
  }

 private:
  static constexpr float kBoundary = -1e-10f;
  // Outcome of an update: no candidate, a candidate, or the boundary value.
  enum Kind { kNone, kValue, kEdge };
  struct Cand {
    Kind kind;
    float v;
  };

  const std::uint8_t* mask_;
  std::int64_t maskStep_;
  std::uint8_t* dst_;
  std::int64_t dstStep_;
  std::int64_t w_, h_;
  bool band_;
  float limit_;
  std::uint8_t* map_;
  std::int64_t mapStep_;
  std::uint8_t* flags_;

  bool inside(std::int64_t x, std::int64_t y) const { return mask_[y * maskStep_ + x] != 0; }
  float get(std::int64_t x, std::int64_t y) const { return load<float>(dst_ + y * dstStep_ + 4 * x); }
  void put(std::int64_t x, std::int64_t y, float v) const { store<float>(dst_ + y * dstStep_ + 4 * x, v); }
  std::uint8_t& flag(std::int64_t y) const { return flags_[y + 1]; }
  std::uint8_t& bits(std::int64_t x, std::int64_t y) const { return map_[(y + 1) * mapStep_ + x]; }

  static float maxf(float a, float b) { return a < b ? b : a; }
  static float minf(float a, float b) { return b < a ? b : a; }
  // Two-neighbour updates; 2 - d^2 is one fused rounding.
  static float up(float a, float b) {
    const float d = a - b;
    if (std::fabs(d) >= 1.0f) return minf(a, b) + 1.0f;
    return ((a + b) + std::sqrt(std::fma(-d, d, 2.0f))) * 0.5f;
  }
  static float down(float a, float b) {
    const float d = a - b;
    if (std::fabs(d) >= 1.0f) return maxf(a, b) - 1.0f;
    return ((a + b) - std::sqrt(std::fma(-d, d, 2.0f))) * 0.5f;
  }
  float inside2(float v, float h) const { return band_ ? up(maxf(v, 0.0f), maxf(h, 0.0f)) : up(v, h); }
  static float inside1(float n) { return maxf(n, 0.0f) + 1.0f; }
  // Outside candidate from a and b (one neighbour: b = 0); strict limit
  // tests for the two assignment steps that take one neighbour.
  Cand outside(float a, float b, bool strict) const {
    if (a > 0.0f || b > 0.0f) return {kEdge, kBoundary};
    if (a == 0.0f && b == 0.0f) return {kNone, 0.0f};
    const float c = (a == 0.0f || b == 0.0f) ? minf(a, b) - 1.0f : down(a, b);
    const bool ok = strict ? c > limit_ : c >= limit_;
    return ok ? Cand{kValue, c} : Cand{kNone, 0.0f};
  }
  // Candidate of pixel (x, y) from v and, where hasH, a horizontal value.
  Cand candidate(std::int64_t x, std::int64_t y, float v, bool hasH, float h, bool strict) const {
    if (inside(x, y)) return {kValue, hasH ? inside2(v, h) : inside1(v)};
    if (!band_) return {kNone, 0.0f};
    return outside(v, hasH ? h : 0.0f, strict);
  }
  void assign(std::int64_t x, std::int64_t y, Cand c) const { put(x, y, c.kind == kNone ? 0.0f : c.v); }
  // Improvement: what is stored, if anything.
  Cand improve(std::int64_t x, std::int64_t y, Cand c) const {
    if (c.kind == kNone) return c;
    const float cur = get(x, y);
    if (inside(x, y)) {
      if (!(c.v < cur)) return {kNone, 0.0f};
    } else if (c.kind == kValue && !(cur == 0.0f || cur < c.v)) {
      return {kNone, 0.0f};
    }
    put(x, y, c.v);
    return c;
  }

  void firstRow() {
    const bool in0 = inside(0, 0);
    put(0, 0, in0 ? 999999.0f : 0.0f);
    for (std::int64_t x = 1; x < w_; ++x) {
      const float l = get(x - 1, 0);
      if (inside(x, 0)) {
        put(x, 0, inside1(l));
      } else if (!band_) {
        put(x, 0, 0.0f);
      } else {
        put(x, 0, l > 0.0f ? kBoundary : (l < 0.0f && l - 1.0f > limit_) ? l - 1.0f : 0.0f);
      }
    }
    for (std::int64_t x = w_ - 2; x >= 0; --x)
      if (inside(x, 0) || band_) improve(x, 0, candidate(x, 0, get(x + 1, 0), false, 0.0f, false));
    flag(0) = flag(1) = 1;
  }

  void downwardPass() {
    for (std::int64_t y = 1; y < h_; ++y) {
      assign(0, y, candidate(0, y, get(0, y - 1), false, 0.0f, true));
      for (std::int64_t x = 1; x < w_; ++x) assign(x, y, candidate(x, y, get(x, y - 1), true, get(x - 1, y), false));
      for (std::int64_t x = w_ - 2; x >= 0; --x)
        if (inside(x, y) || band_) improve(x, y, candidate(x, y, get(x, y - 1), true, get(x + 1, y), false));
      flag(y - 1) = flag(y) = flag(y + 1) = 1;
    }
    flag(h_ - 1) = 0;
  }

  // Marks of a changed pixel: left, right, above, below.
  struct Marks {
    std::uint8_t left, right, above, below;
  };
  void mark(std::int64_t x, std::int64_t y, const Marks& m) const {
    if (x > 0) bits(x - 1, y) |= m.left;
    if (x + 1 < w_) bits(x + 1, y) |= m.right;
    bits(x, y - 1) |= m.above;
    bits(x, y + 1) |= m.below;
  }
  void endRow(std::int64_t y, bool changed) const {
    flag(y) = changed ? 1 : 0;
    if (changed) flag(y - 1) = flag(y + 1) = 1;
  }

  // The scan order of a row: left to right from column 0 (column 0 from
  // the vertical neighbour alone), then right to left from w - 2 down to 0.
  // visit(x, hasH, hNeighbourX) per pixel.
  template <class Visit>
  void scanOrder(const Visit& visit) const {
    visit(0, false, 0);
    for (std::int64_t x = 1; x < w_; ++x) visit(x, true, x - 1);
    for (std::int64_t x = w_ - 2; x >= 0; --x) visit(x, true, x + 1);
  }

  bool upwardFull() {
    const Marks m{2, 1, 0, 3};
    bool any = false;
    for (std::int64_t y = h_ - 2; y >= 0; --y) {
      if (!flag(y)) continue;
      bool changed = false;
      scanOrder([&](std::int64_t x, bool hasH, std::int64_t hx) {
        if (!inside(x, y) && !band_) return;
        const Cand c = improve(x, y, candidate(x, y, get(x, y + 1), hasH, hasH ? get(hx, y) : 0.0f, false));
        if (c.kind == kNone) return;
        changed = true;
        mark(x, y, m);
      });
      endRow(y, changed);
      any |= changed;
    }
    return any;
  }

  // A later sweep, downward (dir 1, rows 1 .. h-1) or upward (-1, rows
  // h-2 .. 0).
  bool laterSweep(int dir) {
    const Marks m = dir > 0 ? Marks{8, 4, 12, 3} : Marks{2, 1, 12, 3};
    const std::uint8_t bitLR = dir > 0 ? 1 : 4, bitRL = dir > 0 ? 2 : 8;
    bool any = false, prevChanged = false;
    const std::int64_t y0 = dir > 0 ? 1 : h_ - 2, y1 = dir > 0 ? h_ : -1;
    for (std::int64_t y = y0; y != y1; y += dir) {
      if (!flag(y)) continue;
      bool changed = false;
      const std::int64_t vy = y - dir;
      std::int64_t n = 0;
      scanOrder([&](std::int64_t x, bool hasH, std::int64_t hx) {
        const std::uint8_t bit = n++ < w_ ? bitLR : bitRL;
        std::uint8_t& b = bits(x, y);
        const bool examine = (b & bit) != 0 || prevChanged;
        prevChanged = false;
        if (!examine) return;
        b = std::uint8_t(b & ~bit);
        if (!inside(x, y) && !band_) return;
        const Cand c = improve(x, y, candidate(x, y, get(x, vy), hasH, hasH ? get(hx, y) : 0.0f, false));
        if (c.kind != kValue) return;
        prevChanged = changed = true;
        mark(x, y, m);
      });
      endRow(y, changed);
      any |= changed;
    }
    return any;
  }
};

}  // namespace ovk::vision::distance

#endif  // OVK_VISION_DISTANCE_FASTMARCH_H
