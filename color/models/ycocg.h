// YCoCg between interleaved RGB or BGR pixels and three planes Y, Co, Cg:
// the plain model (Y = (R + 2G + B + 2) >> 2, Co = (R - B + 1) >> 1,
// Cg = (2G - R - B + 2) >> 2, halves rounded up) and the reversible lifting
// model (Co = R - B, t = B + (Co >> 1), Cg = G - t, Y = t + (Cg >> 1)), with
// each form's rule for results that leave the plane or pixel type. Every
// pixel of a row follows the same rule. Samples are read and written at any
// byte address.
#ifndef OVK_COLOR_MODELS_YCOCG_H
#define OVK_COLOR_MODELS_YCOCG_H

#include <cstdint>

#include "color/models/frame.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::models::ycocg {

using I = std::int64_t;

inline I wrap16(I v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }
inline I clampI(I v, I lo, I hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Forward forms: (R, G, B) to the stored (Y, Co, Cg).
struct PlainTo8u {  // chroma offset by 128, 256 stored as 255
  static void fwd(I r, I g, I b, I& y, I& co, I& cg) {
    y = (r + 2 * g + b + 2) >> 2;
    co = clampI(((r - b + 1) >> 1) + 128, 0, 255);
    cg = clampI(((2 * g - r - b + 2) >> 2) + 128, 0, 255);
  }
};
// Exact results; kSat16 saturates the one value +32768 of 16-bit planes.
template <bool kSat16>
struct Plain {
  static void fwd(I r, I g, I b, I& y, I& co, I& cg) {
    y = (r + 2 * g + b + 2) >> 2;
    co = (r - b + 1) >> 1;
    cg = (2 * g - r - b + 2) >> 2;
    if constexpr (kSat16) co = clampI(co, -32768, 32767), cg = clampI(cg, -32768, 32767);
  }
};
// Lifting; kWrap16 wraps every step to 16 bits before the next uses it.
template <bool kWrap16>
struct Lifting {
  static I w(I v) { return kWrap16 ? wrap16(v) : v; }
  static void fwd(I r, I g, I b, I& y, I& co, I& cg) {
    co = w(r - b);
    const I t = w(b + (co >> 1));
    cg = w(g - t);
    y = w(t + (cg >> 1));
  }
};

// Inverse forms: stored (Y, Co, Cg) to (R, G, B) of the pixel type.
struct PlainFrom8u {  // exact sums on the offset chroma, clamped
  static void inv(I y, I co, I cg, I& r, I& g, I& b) {
    r = clampI(y + co - cg, 0, 255);
    g = clampI(y + cg - 128, 0, 255);
    b = clampI(y - co - cg + 256, 0, 255);
  }
};
// Sums wrapped to 16 bits, then (kTo8u) clamped to 0..255.
template <bool kTo8u>
struct PlainWrapped {
  static I out(I v) { return kTo8u ? clampI(wrap16(v), 0, 255) : wrap16(v); }
  static void inv(I y, I co, I cg, I& r, I& g, I& b) {
    r = out(y + co - cg);
    g = out(y + cg);
    b = out(y - co - cg);
  }
};
// Lifting undone with 16-bit steps, then (kTo8u) clamped.
template <bool kTo8u>
struct LiftingBack {
  static I out(I v) { return kTo8u ? clampI(v, 0, 255) : v; }
  static void inv(I y, I co, I cg, I& r, I& g, I& b) {
    const I t = wrap16(y - (cg >> 1));
    const I bb = wrap16(t - (co >> 1));
    g = out(wrap16(t + cg));
    b = out(bb);
    r = out(wrap16(bb + co));
  }
};

// Checks: the interleaved pointer and the plane array, the three planes in
// order, then (kSizeError) a width or height below 1; without kSizeError an
// empty region returns StatusOk with nothing written.
template <class A>
inline StatusCode check(const void* image, A* const* planes, bool sizeError, ImageSize size, bool& empty) {
  empty = false;
  if (image == nullptr || planes == nullptr) return StatusNullPointer;
  for (int i = 0; i < 3; ++i)
    if (planes[i] == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) {
    empty = true;
    return sizeError ? StatusBadSize : StatusOk;
  }
  return StatusOk;
}

// Pixels of kCh samples of type P (kBgr: blue first) to planes of type Q.
template <class F, class P, class Q, int kCh, bool kBgr, bool kSizeError>
StatusCode toPlanes(const P* pSrc, int srcStep, Q* const* pDst, int dstStep, ImageSize size) {
  bool empty;
  if (const StatusCode st = check(pSrc, pDst, kSizeError, size, empty); st != StatusOk || empty) return st;
  for (std::int64_t yy = 0; yy < size.height; ++yy) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(pSrc) + yy * srcStep;
    std::uint8_t* d[3];
    for (int i = 0; i < 3; ++i) d[i] = reinterpret_cast<std::uint8_t*>(pDst[i]) + yy * dstStep;
    for (int x = 0; x < size.width; ++x) {
      const std::uint8_t* q = s + sizeof(P) * kCh * x;
      const I s0 = load<P>(q), s1 = load<P>(q + sizeof(P)), s2 = load<P>(q + 2 * sizeof(P));
      I y, co, cg;
      F::fwd(kBgr ? s2 : s0, s1, kBgr ? s0 : s2, y, co, cg);
      store<Q>(d[0] + sizeof(Q) * x, static_cast<Q>(y));
      store<Q>(d[1] + sizeof(Q) * x, static_cast<Q>(co));
      store<Q>(d[2] + sizeof(Q) * x, static_cast<Q>(cg));
    }
  }
  return StatusOk;
}

// Planes of type Q to pixels of kCh samples of type P; a fourth sample gets
// alpha.
template <class F, class Q, class P, int kCh, bool kBgr, bool kSizeError>
StatusCode fromPlanes(const Q* const* pSrc, int srcStep, P* pDst, int dstStep, ImageSize size, P alpha = 0) {
  bool empty;
  if (const StatusCode st = check(pDst, pSrc, kSizeError, size, empty); st != StatusOk || empty)
    return st;
  for (std::int64_t yy = 0; yy < size.height; ++yy) {
    const std::uint8_t* s[3];
    for (int i = 0; i < 3; ++i) s[i] = reinterpret_cast<const std::uint8_t*>(pSrc[i]) + yy * srcStep;
    auto* d = reinterpret_cast<std::uint8_t*>(pDst) + yy * dstStep;
    for (int x = 0; x < size.width; ++x) {
      I r, g, b;
      F::inv(load<Q>(s[0] + sizeof(Q) * x), load<Q>(s[1] + sizeof(Q) * x), load<Q>(s[2] + sizeof(Q) * x), r, g, b);
      std::uint8_t* q = d + sizeof(P) * kCh * x;
      store<P>(q, static_cast<P>(kBgr ? b : r));
      store<P>(q + sizeof(P), static_cast<P>(g));
      store<P>(q + 2 * sizeof(P), static_cast<P>(kBgr ? r : b));
      if constexpr (kCh == 4) store<P>(q + 3 * sizeof(P), alpha);
    }
  }
  return StatusOk;
}

}  // namespace ovk::color::models::ycocg

#endif  // OVK_COLOR_MODELS_YCOCG_H
