// Bordered bilateral filter driver: regions whose sides are not all readable
// get thin strips along those sides filtered on small bordered tiles in the
// work buffer (top and bottom w + 2r wide and 3r high, left and right 3r wide
// and h + 2r high), the rest straight from the image; the strip results are
// copied into the destination last. Regions smaller than 2r + 1 in either
// side are filtered on one bordered copy of the whole region.
#ifndef OVK_IMAGE_BILATERAL_DRIVER_H
#define OVK_IMAGE_BILATERAL_DRIVER_H

#include "image/bilateral/table.h"
#include "image/bilateral/spec.h"
#include "ovki.h"

namespace ovk::image::bilateral {

// The border copies of each type and layout; one-channel constant borders
// take the value itself, three-channel ones a pointer to three values.
template <class T, int Ch>
struct Borders;
template <>
struct Borders<uint8_t, 1> {
  static constexpr auto constant = ovkiCopyConstBorder_8u_C1R_L;
  static constexpr auto mirror = ovkiCopyMirrorBorder_8u_C1R_L;
  static constexpr auto replicate = ovkiCopyReplicateBorder_8u_C1R_L;
};
template <>
struct Borders<uint8_t, 3> {
  static constexpr auto constant = ovkiCopyConstBorder_8u_C3R_L;
  static constexpr auto mirror = ovkiCopyMirrorBorder_8u_C3R_L;
  static constexpr auto replicate = ovkiCopyReplicateBorder_8u_C3R_L;
};
template <>
struct Borders<float, 1> {
  static constexpr auto constant = ovkiCopyConstBorder_32f_C1R_L;
  static constexpr auto mirror = ovkiCopyMirrorBorder_32f_C1R_L;
  static constexpr auto replicate = ovkiCopyReplicateBorder_32f_C1R_L;
};
template <>
struct Borders<float, 3> {
  static constexpr auto constant = ovkiCopyConstBorder_32f_C3R_L;
  static constexpr auto mirror = ovkiCopyMirrorBorder_32f_C3R_L;
  static constexpr auto replicate = ovkiCopyReplicateBorder_32f_C3R_L;
};

// Strip results into the destination: a plain copy of bytes.
inline void copyStrip(const uint8_t* s, int64_t ss, uint8_t* d, int64_t ds, int64_t rowBytes, int64_t rows) {
  ovkiCopy_8u_C1R_L(s, ss, d, ds, ImageSizeL{rowBytes, rows});
}

// Bordered tiles. A tile is packed (step = width x pixel bytes).
template <class T, int Ch>
struct Tiles {
  static constexpr int64_t kPix = int64_t(sizeof(T)) * Ch;
  using B = Borders<T, Ch>;

  static const uint8_t* at(const uint8_t* p, int64_t step, int64_t x, int64_t y) { return p + y * step + x * kPix; }

  // The source block (sw x sh at s) placed at (left, top) of a tw x th tile,
  // the rest built by the border kind.
  static void com(const uint8_t* s, int64_t step, int64_t sw, int64_t sh, uint8_t* tile, int64_t tw, int64_t th,
                  int64_t top, int64_t left, int kind, const T* value) {
    const auto* src = reinterpret_cast<const T*>(s);
    auto* dst = reinterpret_cast<T*>(tile);
    const ImageSizeL ssz{sw, sh}, dsz{tw, th};
    if (kind == BorderConstant) {
      static constexpr T kZero[3] = {};
      if constexpr (Ch == 1) B::constant(src, step, ssz, dst, tw * kPix, dsz, top, left, value ? value[0] : T(0));
      else B::constant(src, step, ssz, dst, tw * kPix, dsz, top, left, value ? value : kZero);
    }
    else if (kind == BorderMirror) B::mirror(src, step, ssz, dst, tw * kPix, dsz, top, left);
    else if (kind == BorderReplicate) B::replicate(src, step, ssz, dst, tw * kPix, dsz, top, left);
  }
  // Top (bottom): rows 0 .. 2r-1 (h-2r .. h-1) of the region, with the side
  // columns from memory where flagged.
  static void topBottom(bool bottom, const uint8_t* s, int64_t step, uint8_t* tile, int64_t w, int64_t h, int64_t r,
                        const T* value, int flags, int kind) {
    const bool inL = flags & BorderInMemLeft, inR = flags & BorderInMemRight;
    const int64_t x0 = inL ? -r : 0, sw = w + (inL ? r : 0) + (inR ? r : 0);
    com(at(s, step, x0, bottom ? h - 2 * r : 0), step, sw, 2 * r, tile, w + 2 * r, 3 * r, bottom ? 0 : r,
        inL ? 0 : r, kind, value);
  }
  // Left (right): columns 0 .. 2r-1 (w-2r .. w-1), rows -r .. h+r-1.
  static void leftRight(bool right, const uint8_t* s, int64_t step, uint8_t* tile, int64_t w, int64_t h, int64_t r,
                        const T* value, int kind) {
    com(at(s, step, right ? w - 2 * r : 0, -r), step, 2 * r, h + 2 * r, tile, 3 * r, h + 2 * r, 0, right ? 0 : r,
        kind, value);
  }
};

template <class T, int Ch>
void filterBilateralBorder(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, int64_t W, int64_t H,
                           int word, const T* value, int64_t r, const float* tab, uint8_t* buf) {
  using Tl = Tiles<T, Ch>;
  constexpr int64_t R = Tl::kPix;
  constexpr int base = 8 * (sizeof(T) == 4) + 4 * (Ch == 3);
  const int cls = static_cast<int>((r < 4 ? r : 4) - 1);
  const Kernel narrow = owniFilterBilateral_InMem_Tabl[16 + base + cls];
  const Kernel main = W >= 16 ? owniFilterBilateral_InMem_Tabl[base + cls] : narrow;
  const int flags = word & 0xF0, kind = word & 0x0F;
  if (flags == BorderInMemAll) {
    main(Region{src, srcStep, dst, dstStep, W, H, r}, tab);
    return;
  }
  const bool inT = flags & BorderInMemTop, inB = flags & BorderInMemBottom;
  const bool inL = flags & BorderInMemLeft, inR = flags & BorderInMemRight;
  if (W < 2 * r + 1 || H < 2 * r + 1) {
    const int64_t tw = W + 2 * r, th = H + 2 * r;
    const uint8_t* s = Tl::at(src, srcStep, inL ? -r : 0, inT ? -r : 0);
    Tl::com(s, srcStep, W + (inL ? r : 0) + (inR ? r : 0), H + (inT ? r : 0) + (inB ? r : 0), buf, tw, th,
            inT ? 0 : r, inL ? 0 : r, kind, value);
    narrow(Region{buf + r * tw * R + r * R, tw * R, dst, dstStep, W, H, r}, tab);
    return;
  }
  const int64_t scratch = sizeof(T) == 4 && r < 3 ? ((8 * W + 70) & ~int64_t(63)) : 0;
  uint8_t* top = buf + scratch;
  uint8_t* bottom = top + align32(W * r * R);
  uint8_t* left = bottom + align32(W * r * R);
  uint8_t* right = left + align32(r * R * H);
  uint8_t* patch = right + align32(r * R * H);
  const uint8_t* s = src;
  uint8_t* d = dst;
  int64_t w = W, h = H;
  if (!inT) {
    Tl::topBottom(false, s, srcStep, patch, w, h, r, value, flags, kind);
    const int64_t ps = (w + 2 * r) * R;
    main(Region{patch + r * ps + r * R, ps, top, W * R, w, r, r}, tab);
    s += r * srcStep;
    d += r * dstStep;
    h -= r;
  }
  if (!inB) {
    Tl::topBottom(true, s, srcStep, patch, w, h, r, value, flags, kind);
    const int64_t ps = (w + 2 * r) * R;
    main(Region{patch + r * ps + r * R, ps, bottom, W * R, w, r, r}, tab);
    h -= r;
  }
  if (!inL) {
    Tl::leftRight(false, s, srcStep, patch, w, h, r, value, kind);
    const int64_t ps = 3 * r * R;
    narrow(Region{patch + r * ps + r * R, ps, left, r * R, r, h, r}, tab);
    s += r * R;
    d += r * R;
    w -= r;
  }
  if (!inR) {
    Tl::leftRight(true, s, srcStep, patch, w, h, r, value, kind);
    const int64_t ps = 3 * r * R;
    narrow(Region{patch + r * ps + r * R, ps, right, r * R, r, h, r}, tab);
    w -= r;
  }
  main(Region{s, srcStep, d, dstStep, w, h, r}, tab);
  const int64_t y0 = inT ? 0 : r;
  if (!inT) copyStrip(top, W * R, dst, dstStep, W * R, r);
  if (!inB) copyStrip(bottom, W * R, dst + (H - r) * dstStep, dstStep, W * R, r);
  if (!inL) copyStrip(left, r * R, dst + y0 * dstStep, dstStep, r * R, h);
  if (!inR) copyStrip(right, r * R, dst + y0 * dstStep + (W - r) * R, dstStep, r * R, h);
}

template <class I, class T, int Ch>
StatusCode filterEntry(const T* pSrc, int64_t srcStep, T* pDst, int64_t dstStep, int64_t w, int64_t h, int word,
                       const T* value, const void* pSpec, uint8_t* pBuffer) {
  if (!pSrc || !pDst || !pSpec || !pBuffer) return StatusNullPointer;
  if (w < 1 || h < 1) return StatusBadSize;
  if (word >= 256 || word < 0) return StatusBadBorderType;
  const int kind = word & 0x0F;
  if (word != BorderInMemAll && kind != BorderReplicate && kind != BorderMirror && kind != BorderConstant)
    return StatusBadBorderType;
  // A record of the 64-bit form read as the 32-bit one shows radius 0 (the
  // high half of its channel count); refuse it rather than index by it.
  const Record<I>* rec = recordAt<I>(pSpec);
  if (rec->specId != kSpecId || rec->filterKind != kGauss || rec->distanceMethod != NormL1 ||
      rec->dataType != (sizeof(T) == 1 ? Type8u : Type32f) || rec->channels != Ch || rec->radius < 1)
    return StatusSpecMismatch;
  filterBilateralBorder<T, Ch>(reinterpret_cast<const uint8_t*>(pSrc), srcStep, reinterpret_cast<uint8_t*>(pDst),
                               dstStep, w, h, word, value, rec->radius, rec->tables(), pBuffer);
  return StatusOk;
}

}  // namespace ovk::image::bilateral

#endif
