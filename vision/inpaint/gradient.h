// Masked image gradients for inpainting: 16-bit (horizontal, vertical)
// pairs per pixel and channel, channel-interleaved, written only where a
// selection mask is nonzero. Two flavours: signed differences (twice the
// central difference inside, the one-sided difference at the edges) and
// sums of absolute differences (one-sided ones doubled). The known-side
// forms use only neighbours whose unfilled byte is 0; the point forms
// repair the gradients around a pixel that has just been filled. Nothing
// outside the region is read. The kernels check nothing.
#ifndef OVK_VISION_INPAINT_GRADIENT_H
#define OVK_VISION_INPAINT_GRADIENT_H

#include <cstdint>

#include "signal/frame/unaligned.h"

namespace ovk::vision::inpaint {

// One axis through a pixel: values at offsets along it, whether the
// neighbour at an offset may be used, the pixel's position and the length.
struct Axis {
  const std::uint8_t* px;  // the pixel's sample of the channel
  std::int64_t step;       // bytes to the next sample along the axis
  const std::uint8_t* un;  // the pixel's unfilled byte (or null)
  std::int64_t unStep;
  std::int64_t pos, n;
  int v(int k) const { return px[k * step]; }
  bool inRange(int k) const { return pos + k >= 0 && pos + k < n; }
  bool usable(int k) const { return inRange(k) && un[k * unStep] == 0; }
};

inline int absi(int v) { return v < 0 ? -v : v; }

template <bool kAbs>
inline int oneSided(int hi, int lo) {
  return kAbs ? 2 * absi(hi - lo) : hi - lo;
}
// Over three samples lo, mid, hi.
template <bool kAbs>
inline int twoSided(int lo, int mid, int hi) {
  return kAbs ? absi(hi - mid) + absi(mid - lo) : 2 * (hi - lo);
}

template <bool kAbs>
inline int fullComponent(const Axis& a) {
  if (a.n == 1) return 0;
  if (a.pos == 0) return oneSided<kAbs>(a.v(1), a.v(0));
  if (a.pos == a.n - 1) return oneSided<kAbs>(a.v(0), a.v(-1));
  return twoSided<kAbs>(a.v(-1), a.v(0), a.v(1));
}

// Known side, horizontal: at the first and last column only the existing
// neighbour; vertical (rowEdgeSelf): the pixel itself stands in for the
// missing row, usable with difference 0. Returns false to keep the value.
template <bool kAbs>
inline bool knownComponent(const Axis& a, bool rowEdgeSelf, int& out) {
  bool uL, uR;
  int vL = 0, vR = 0;
  if (rowEdgeSelf) {
    uL = a.pos == 0 || a.usable(-1);
    uR = a.pos == a.n - 1 || a.usable(1);
    vL = a.pos == 0 ? a.v(0) : a.v(-1);
    vR = a.pos == a.n - 1 ? a.v(0) : a.v(1);
  } else {
    if (a.pos == 0) {
      out = a.usable(1) ? oneSided<kAbs>(a.v(1), a.v(0)) : 0;
      return true;
    }
    if (a.pos == a.n - 1) {
      out = a.usable(-1) ? oneSided<kAbs>(a.v(0), a.v(-1)) : 0;
      return true;
    }
    uL = a.usable(-1), uR = a.usable(1);
    vL = a.v(-1), vR = a.v(1);
  }
  if (uL && uR) return false;
  out = uR ? oneSided<kAbs>(vR, a.v(0)) : uL ? oneSided<kAbs>(a.v(0), vL) : 0;
  return true;
}

// Gradient pair of (x, y), channel c.
inline std::uint8_t* pairAt(std::uint8_t* g, std::int64_t gs, int C, std::int64_t x, std::int64_t y, int c) {
  return g + y * gs + 4 * (x * C + c);
}

// Full forms at every selected pixel.
template <int C, bool kAbs>
void gradientFull(const std::uint8_t* src, int srcStep, std::uint8_t* g, int gStep, const std::uint8_t* sel,
                  int selStep, std::int64_t W, std::int64_t H) {
  for (std::int64_t y = 0; y < H; ++y)
    for (std::int64_t x = 0; x < W; ++x) {
      if (sel[y * selStep + x] == 0) continue;
      for (int c = 0; c < C; ++c) {
        const std::uint8_t* p = src + y * srcStep + x * C + c;
        std::uint8_t* d = pairAt(g, gStep, C, x, y, c);
        store<std::int16_t>(d, std::int16_t(fullComponent<kAbs>({p, C, nullptr, 0, x, W})));
        store<std::int16_t>(d + 2, std::int16_t(fullComponent<kAbs>({p, srcStep, nullptr, 0, y, H})));
      }
    }
}

// Known-side forms at every selected pixel; un marks pixels still to fill.
template <int C, bool kAbs>
void gradientKnown(const std::uint8_t* src, int srcStep, std::uint8_t* g, int gStep, const std::uint8_t* sel,
                   int selStep, const std::uint8_t* un, int unStep, std::int64_t W, std::int64_t H) {
  for (std::int64_t y = 0; y < H; ++y)
    for (std::int64_t x = 0; x < W; ++x) {
      if (sel[y * selStep + x] == 0) continue;
      const std::uint8_t* u = un + y * unStep + x;
      for (int c = 0; c < C; ++c) {
        const std::uint8_t* p = src + y * srcStep + x * C + c;
        std::uint8_t* d = pairAt(g, gStep, C, x, y, c);
        int v;
        if (knownComponent<kAbs>({p, C, u, 1, x, W}, false, v)) store<std::int16_t>(d, std::int16_t(v));
        if (knownComponent<kAbs>({p, srcStep, u, unStep, y, H}, true, v)) store<std::int16_t>(d + 2, std::int16_t(v));
      }
    }
}

// Repairs one component of the pixel and of its two neighbours along an
// axis after the pixel was filled. comp(k) is the component's address at
// offset k.
template <bool kAbs, class Comp>
inline void pointAxis(const Axis& a, const Comp& comp) {
  const bool uL = a.pos > 0 && a.usable(-1), uR = a.pos < a.n - 1 && a.usable(1);
  if (uL && uR) store<std::int16_t>(comp(0), std::int16_t(twoSided<kAbs>(a.v(-1), a.v(0), a.v(1))));
  else if (uR) store<std::int16_t>(comp(0), std::int16_t(oneSided<kAbs>(a.v(1), a.v(0))));
  else if (uL) store<std::int16_t>(comp(0), std::int16_t(oneSided<kAbs>(a.v(0), a.v(-1))));
  if (a.pos >= 2 && a.usable(-2))
    store<std::int16_t>(comp(-1), std::int16_t(twoSided<kAbs>(a.v(-2), a.v(-1), a.v(0))));
  else if (a.pos >= 1 && a.usable(-1))
    store<std::int16_t>(comp(-1), std::int16_t(oneSided<kAbs>(a.v(0), a.v(-1))));
  if (a.pos <= a.n - 3 && a.usable(2))
    store<std::int16_t>(comp(1), std::int16_t(twoSided<kAbs>(a.v(0), a.v(1), a.v(2))));
  else if (a.pos <= a.n - 2 && a.usable(1))
    store<std::int16_t>(comp(1), std::int16_t(oneSided<kAbs>(a.v(1), a.v(0))));
}

// Point forms for (x, y); the signed form marks the pixel filled itself,
// the absolute form expects the caller to have done so.
template <int C, bool kAbs>
void gradientPoint(const std::uint8_t* img, int imgStep, std::uint8_t* g, int gStep, std::uint8_t* un, int unStep,
                   std::int64_t W, std::int64_t H, std::int64_t y, std::int64_t x) {
  std::uint8_t* u = un + y * unStep + x;
  if (!kAbs) *u = 0;
  for (int c = 0; c < C; ++c) {
    const std::uint8_t* p = img + y * imgStep + x * C + c;
    std::uint8_t* d = pairAt(g, gStep, C, x, y, c);
    pointAxis<kAbs>({p, C, u, 1, x, W}, [&](int k) { return d + std::int64_t{k} * 4 * C; });
    if (H > 1) pointAxis<kAbs>({p, imgStep, u, unStep, y, H}, [&](int k) { return d + 2 + std::int64_t{k} * gStep; });
  }
}

// Float source, scaled by 2^-scale (0 for a positive scale factor): half
// the central difference inside, the one-sided difference at the edges,
// truncated to 32 bits, the low 16 stored.
inline void gradientDist(const std::uint8_t* src, int srcStep, std::uint8_t* g, int gStep, const std::uint8_t* sel,
                         int selStep, std::int64_t W, std::int64_t H, int scaleFactor) {
  float s = 0.0f;
  if (scaleFactor <= 0) {
    s = 1.0f;
    for (int i = 0; i < -scaleFactor && i < 200; ++i) s *= 2.0f;
  }
  const auto component = [&](const std::uint8_t* p, std::int64_t step, std::int64_t pos, std::int64_t n) {
    const auto at = [&](int k) { return load<float>(p + k * step); };
    float v = 0.0f;
    if (n == 1) v = 0.0f;
    else if (pos == 0) v = (at(1) - at(0)) * s;
    else if (pos == n - 1) v = (at(0) - at(-1)) * s;
    else v = (at(1) - at(-1)) * s / 2.0f;
    // Out of the 32-bit range (or NaN): the processor's integer indefinite.
    const std::int32_t t = v > -2147483904.0f && v < 2147483648.0f ? std::int32_t(v) : INT32_MIN;
    return std::int16_t(std::uint16_t(std::uint32_t(t)));
  };
  for (std::int64_t y = 0; y < H; ++y)
    for (std::int64_t x = 0; x < W; ++x) {
      if (sel[y * selStep + x] == 0) continue;
      const std::uint8_t* p = src + y * srcStep + 4 * x;
      std::uint8_t* d = g + y * gStep + 4 * x;
      store<std::int16_t>(d, component(p, 4, x, W));
      store<std::int16_t>(d + 2, component(p, srcStep, y, H));
    }
}

}  // namespace ovk::vision::inpaint

#endif  // OVK_VISION_INPAINT_GRADIENT_H
