// Drivers of the square-window bilateral filter. The region is covered by at
// most five rectangles: top, bottom, left and right strips, each filtered on
// a bordered patch built in the work buffer (at the caller's pointer rounded
// up to 32; patches are packed, planar data one plane after another), and
// the interior, filtered straight from the source. Sides marked in memory
// (and both sides of a kernel extent of 1) are read from the caller's
// memory instead; a kernel not smaller than the region both ways gets one
// patch of the whole bordered region. The split changes no output value.
#ifndef OVK_IMAGE_BILATERAL_SQUARE_DRIVER_H
#define OVK_IMAGE_BILATERAL_SQUARE_DRIVER_H

#include <cstdint>
#include <cstring>

#include "image/bilateral/square_kernels.h"
#include "signal/frame/unaligned.h"
#include "ovki.h"

namespace ovk::image::bilateral {

// Border copies of three-channel double pixels (24 bytes): destination
// pixel (y, x) is source pixel (m(y - top, sh), m(x - left, sw)) with m the
// border rule, or the value pixel for constant borders.
inline int64_t mirrorIndex(int64_t t, int64_t n) {
  if (n == 1) return 0;
  const int64_t p = 2 * n - 2, u = (t < 0 ? -t : t) % p;
  return u < n ? u : p - u;
}
inline int64_t clampIndex(int64_t t, int64_t n) { return t < 0 ? 0 : t >= n ? n - 1 : t; }

template <int Kind>
void copyBorder64fC3(const uint8_t* src, int64_t ss, int64_t sw, int64_t sh, uint8_t* dst, int64_t ds, int64_t dw,
                     int64_t dh, int64_t top, int64_t left, const double* value) {
  constexpr int64_t P = 24;
  uint8_t vp[P] = {};
  if (value) std::memcpy(vp, value, P);
  for (int64_t y = 0; y < dh; ++y) {
    uint8_t* o = dst + y * ds;
    const int64_t ty = y - top;
    if (Kind == BorderConstant && (ty < 0 || ty >= sh)) {
      for (int64_t x = 0; x < dw; ++x) std::memcpy(o + x * P, vp, P);
      continue;
    }
    const int64_t sy = Kind == BorderMirror ? mirrorIndex(ty, sh) : clampIndex(ty, sh);
    const uint8_t* row = src + sy * ss;
    for (int64_t x = 0; x < dw; ++x) {
      const int64_t tx = x - left;
      if (Kind == BorderConstant && (tx < 0 || tx >= sw)) std::memcpy(o + x * P, vp, P);
      else std::memcpy(o + x * P, row + (Kind == BorderMirror ? mirrorIndex(tx, sw) : clampIndex(tx, sw)) * P, P);
    }
  }
}
inline void ownippiCopyReplicateBorder_64f_C3R_L(const uint8_t* s, int64_t ss, int64_t sw, int64_t sh, uint8_t* d,
                                                 int64_t ds, int64_t dw, int64_t dh, int64_t top, int64_t left) {
  copyBorder64fC3<BorderReplicate>(s, ss, sw, sh, d, ds, dw, dh, top, left, nullptr);
}
inline void ownippiCopyMirrorBorder_64f_C3R_L(const uint8_t* s, int64_t ss, int64_t sw, int64_t sh, uint8_t* d,
                                              int64_t ds, int64_t dw, int64_t dh, int64_t top, int64_t left) {
  copyBorder64fC3<BorderMirror>(s, ss, sw, sh, d, ds, dw, dh, top, left, nullptr);
}
inline void ownippiCopyConstBorder_64f_C3R_L(const uint8_t* s, int64_t ss, int64_t sw, int64_t sh, uint8_t* d,
                                             int64_t ds, int64_t dw, int64_t dh, int64_t top, int64_t left,
                                             const double* value) {
  copyBorder64fC3<BorderConstant>(s, ss, sw, sh, d, ds, dw, dh, top, left, value);
}

// One plane's (or interleaved image's) bordered block: the sw x sh source
// at (left, top) of a packed dw x dh patch, the rest by the border kind.
// value points at the plane's constant (C3: the three channel values).
template <class T, int Ch>
void borderPatch(const uint8_t* s, int64_t ss, int64_t sw, int64_t sh, uint8_t* d, int64_t dw, int64_t dh,
                 int64_t top, int64_t left, int kind, const T* value) {
  const ImageSizeL ssz{sw, sh}, dsz{dw, dh};
  const int64_t ds = dw * Ch * int64_t(sizeof(T));
  if constexpr (std::is_same_v<T, double> && Ch == 3) {
    if (kind == BorderConstant) ownippiCopyConstBorder_64f_C3R_L(s, ss, sw, sh, d, ds, dw, dh, top, left, value);
    else if (kind == BorderMirror) ownippiCopyMirrorBorder_64f_C3R_L(s, ss, sw, sh, d, ds, dw, dh, top, left);
    else ownippiCopyReplicateBorder_64f_C3R_L(s, ss, sw, sh, d, ds, dw, dh, top, left);
  } else if constexpr (std::is_same_v<T, double>) {
    // One double moves as four 16-bit words; the constant as its bit pattern.
    const auto* si = reinterpret_cast<const int16_t*>(s);
    auto* di = reinterpret_cast<int16_t*>(d);
    if (kind == BorderConstant) {
      int16_t bits[4];
      std::memcpy(bits, value, 8);
      ovkiCopyConstBorder_16s_C4R_L(si, ss, ssz, di, ds, dsz, top, left, bits);
    } else if (kind == BorderMirror) {
      ovkiCopyMirrorBorder_16s_C4R_L(si, ss, ssz, di, ds, dsz, top, left);
    } else {
      ovkiCopyReplicateBorder_16s_C4R_L(si, ss, ssz, di, ds, dsz, top, left);
    }
  } else {
    const auto* st = reinterpret_cast<const T*>(s);
    auto* dt = reinterpret_cast<T*>(d);
    constexpr bool k8 = std::is_same_v<T, uint8_t>;
    if (kind == BorderConstant) {
      if constexpr (Ch == 1) {
        const T v = load<T>(value);
        if constexpr (k8) ovkiCopyConstBorder_8u_C1R_L(st, ss, ssz, dt, ds, dsz, top, left, v);
        else ovkiCopyConstBorder_32f_C1R_L(st, ss, ssz, dt, ds, dsz, top, left, v);
      } else {
        T v[3];
        std::memcpy(v, value, sizeof v);
        if constexpr (k8) ovkiCopyConstBorder_8u_C3R_L(st, ss, ssz, dt, ds, dsz, top, left, v);
        else ovkiCopyConstBorder_32f_C3R_L(st, ss, ssz, dt, ds, dsz, top, left, v);
      }
    } else if (kind == BorderMirror) {
      if constexpr (k8 && Ch == 1) ovkiCopyMirrorBorder_8u_C1R_L(st, ss, ssz, dt, ds, dsz, top, left);
      else if constexpr (k8) ovkiCopyMirrorBorder_8u_C3R_L(st, ss, ssz, dt, ds, dsz, top, left);
      else if constexpr (Ch == 1) ovkiCopyMirrorBorder_32f_C1R_L(st, ss, ssz, dt, ds, dsz, top, left);
      else ovkiCopyMirrorBorder_32f_C3R_L(st, ss, ssz, dt, ds, dsz, top, left);
    } else {
      if constexpr (k8 && Ch == 1) ovkiCopyReplicateBorder_8u_C1R_L(st, ss, ssz, dt, ds, dsz, top, left);
      else if constexpr (k8) ovkiCopyReplicateBorder_8u_C3R_L(st, ss, ssz, dt, ds, dsz, top, left);
      else if constexpr (Ch == 1) ovkiCopyReplicateBorder_32f_C1R_L(st, ss, ssz, dt, ds, dsz, top, left);
      else ovkiCopyReplicateBorder_32f_C3R_L(st, ss, ssz, dt, ds, dsz, top, left);
    }
  }
}

template <class T, int Lay>
struct SquareDriver {
  static constexpr int kPlanes = Lay == kP3 ? 3 : 1;
  static constexpr int kCh = Lay == kC3 ? 3 : 1;  // channels of a patch pixel
  static constexpr int64_t kPix = kCh * int64_t(sizeof(T));
  using Kern = void (*)(const SrcPlanes&, const DstPlanes&, int64_t, int64_t, const SquareRecord*);

  struct Run {
    SrcPlanes src;
    DstPlanes dst;
    int64_t w, h;
    const SquareRecord* rec;
    Kern kern;
    uint8_t* buf;
    int kind;
    const T* value;
  };

  static SrcPlanes shifted(const SrcPlanes& s, int64_t dx, int64_t dy) {
    SrcPlanes o = s;
    for (int k = 0; k < kPlanes; ++k) o.p[k] = s.p[k] + dy * s.s[k] + dx * kPix;
    return o;
  }
  static DstPlanes shifted(const DstPlanes& s, int64_t dx, int64_t dy) {
    DstPlanes o = s;
    for (int k = 0; k < kPlanes; ++k) o.p[k] = s.p[k] + dy * s.s[k] + dx * kPix;
    return o;
  }

  // Patches the source block (sw x sh from column sx, row sy of the current
  // source) into a pw x ph patch at (left, top), then filters the ow x oh
  // rectangle at dst from it.
  static void patch(const Run& g, int64_t sx, int64_t sy, int64_t sw, int64_t sh, int64_t pw, int64_t ph, int64_t top,
                    int64_t left, const DstPlanes& dst, int64_t ow, int64_t oh) {
    const int64_t bytes = pw * ph * kPix;
    SrcPlanes p{};
    for (int k = 0; k < kPlanes; ++k) {
      uint8_t* b = g.buf + k * bytes;
      borderPatch<T, kCh>(g.src.p[k] + sy * g.src.s[k] + sx * kPix, g.src.s[k], sw, sh, b, pw, ph, top, left, g.kind,
                          g.value ? g.value + k : nullptr);
      p.p[k] = b;
      p.s[k] = pw * kPix;
    }
    g.kern(p, dst, ow, oh, g.rec);
  }

  static void run(Run g, int word) {
    const int64_t kw = g.rec->kernelWidth, kh = g.rec->kernelHeight;
    const int64_t rL = (kw - 1) / 2, rR = kw - rL - 1, rT = (kh - 1) / 2, rB = kh - rT - 1;
    const bool inT = (word & BorderInMemTop) || kh == 1, inB = (word & BorderInMemBottom) || kh == 1;
    const bool inL = (word & BorderInMemLeft) || kw == 1, inR = (word & BorderInMemRight) || kw == 1;
    if (inT && inB && inL && inR) {
      g.kern(shifted(g.src, -rL, -rT), g.dst, g.w, g.h, g.rec);
      return;
    }
    g.buf = alignUp32(g.buf);
    const int64_t eL = inL ? rL : 0, eR = inR ? rR : 0;
    if (kw >= g.w || kh >= g.h) {
      const int64_t eT = inT ? rT : 0, eB = inB ? rB : 0;
      patch(g, -eL, -eT, g.w + eL + eR, g.h + eT + eB, g.w + kw - 1, g.h + kh - 1, inT ? 0 : rT, inL ? 0 : rL, g.dst,
            g.w, g.h);
      return;
    }
    if (!inT) {
      patch(g, -eL, 0, g.w + eL + eR, kh - 1, g.w + kw - 1, rT + kh - 1, rT, inL ? 0 : rL, g.dst, g.w, rT);
      g.src = shifted(g.src, 0, rT);
      g.dst = shifted(g.dst, 0, rT);
      g.h -= rT;
    }
    if (!inB) {
      patch(g, -eL, g.h - (kh - 1), g.w + eL + eR, kh - 1, g.w + kw - 1, rB + kh - 1, 0, inL ? 0 : rL,
            shifted(g.dst, 0, g.h - rB), g.w, rB);
      g.h -= rB;
    }
    if (!inL) {
      patch(g, 0, -rT, kw - 1, g.h + kh - 1, rL + kw - 1, g.h + kh - 1, 0, rL, g.dst, rL, g.h);
      g.src = shifted(g.src, rL, 0);
      g.dst = shifted(g.dst, rL, 0);
      g.w -= rL;
    }
    if (!inR) {
      patch(g, g.w - (kw - 1), -rT, kw - 1, g.h + kh - 1, kw - 1 + rR, g.h + kh - 1, 0, 0,
            shifted(g.dst, g.w - rR, 0), rR, g.h);
      g.w -= rR;
    }
    g.kern(shifted(g.src, -rL, -rT), g.dst, g.w, g.h, g.rec);
  }

  static uint8_t* alignUp32(uint8_t* p) {
    const auto a = reinterpret_cast<uintptr_t>(p);
    return reinterpret_cast<uint8_t*>((a + 31) & ~uintptr_t(31));
  }
};

// The kernel for a type, layout and the record's distance method.
template <class T, int Lay>
inline typename SquareDriver<T, Lay>::Kern squareKernel(const SquareRecord* rec) {
  if constexpr (Lay == kC1) return ownFilterBilateral<T, kC1, false>;
  else return rec->distanceMethod == NormL1 ? ownFilterBilateral<T, Lay, false> : ownFilterBilateral<T, Lay, true>;
}

// Argument checks in their fixed order, then the driver. Planar operands are
// arrays of three pointers and steps; the caller's arrays are only read.
template <class T, int Lay>
StatusCode squareFilter(const T* const* pSrc, const int64_t* srcStep, T* const* pDst, const int64_t* dstStep,
                        int64_t w, int64_t h, int word, const T* value, const void* pSpec, uint8_t* pBuffer) {
  constexpr int kPlanes = Lay == kP3 ? 3 : 1;
  constexpr int64_t kRow = (Lay == kC3 ? 3 : 1) * int64_t(sizeof(T));
  if (!pSrc || !pDst || !pSpec || !pBuffer || !srcStep || !dstStep) return StatusNullPointer;
  for (int k = 0; k < kPlanes; ++k)
    if (!pSrc[k] || !pDst[k]) return StatusNullPointer;
  if ((word & 0xF) == BorderConstant && !value) return StatusNullPointer;
  if (w < 1 || h < 1) return StatusBadSize;
  for (int k = 0; k < kPlanes; ++k)
    if (srcStep[k] < 1 || dstStep[k] / kRow < w) return StatusBadStep;
  // A negative word counts as above 255: its low bits would otherwise read
  // as a constant border with every side in memory.
  const auto uword = static_cast<uint32_t>(word);
  if (uword > 255 || (uword != BorderInMemAll && (uword & 0xF) != BorderConstant && (uword & 0xD) != 1))
    return StatusBadBorderType;
  const auto* rec = reinterpret_cast<const SquareRecord*>(alignUp64(pSpec));
  const int type = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, float> ? Type32f : Type64f;
  if (rec->typeLayoutCode != squareCode(type, Lay == kC1 ? 1 : 3)) return StatusSpecMismatch;
  typename SquareDriver<T, Lay>::Run g{};
  for (int k = 0; k < kPlanes; ++k) {
    g.src.p[k] = reinterpret_cast<const uint8_t*>(pSrc[k]);
    g.src.s[k] = srcStep[k];
    g.dst.p[k] = reinterpret_cast<uint8_t*>(pDst[k]);
    g.dst.s[k] = dstStep[k];
  }
  g.w = w;
  g.h = h;
  g.rec = rec;
  g.kern = squareKernel<T, Lay>(rec);
  g.buf = pBuffer;
  g.kind = word & 0xF;
  g.value = value;
  SquareDriver<T, Lay>::run(g, static_cast<int>(uword));
  return StatusOk;
}

// Interleaved images: one plane.
template <class T, int Lay>
StatusCode squareFilterPacked(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, ImageSizeL roi, int word,
                              const T* value, const void* pSpec, uint8_t* pBuffer) {
  const T* s[1] = {pSrc};
  T* d[1] = {pDst};
  if (!pSrc || !pDst) return StatusNullPointer;
  return squareFilter<T, Lay>(s, &srcStep, d, &dstStep, roi.width, roi.height, word, value, pSpec, pBuffer);
}

// 32-bit planar forms: the step arrays widened into arrays of their own.
template <class T>
StatusCode squareFilterPlanar32(const T* const pSrc[3], const int32_t srcStep[3], T* const pDst[3],
                                const int32_t dstStep[3], ImageSize roi, int word, const T* value, const void* pSpec,
                                uint8_t* pBuffer) {
  if (!srcStep || !dstStep) return StatusNullPointer;
  const int64_t ss[3] = {srcStep[0], srcStep[1], srcStep[2]}, ds[3] = {dstStep[0], dstStep[1], dstStep[2]};
  return squareFilter<T, kP3>(pSrc, ss, pDst, ds, roi.width, roi.height, word, value, pSpec, pBuffer);
}

}  // namespace ovk::image::bilateral

#endif
