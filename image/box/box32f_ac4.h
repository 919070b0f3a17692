// Box means of four-float pixels whose fourth element (alpha) is never
// written, in single precision:
//
//  - Column sums: for each column of the window rows, +0.0 and then the mh
//    rows top to bottom, once per call; between output rows each moves down
//    by (entering - leaving) + sum, never summed afresh.
//  - Each output row: S = +0.0 + col[0] + ... + col[mw - 1], then along the
//    whole row S = S + (col[x + mw] - col[x]).
//  - The mean is S times 1.0f / (float)(mw * mh).
//  - A 3 x 3 mask sums directly: v(j) = (r0[j] + r1[j]) + r2[j], the mean
//    scale * ((v(x) + v(x + 2)) + v(x + 1)).
//
// Every call starts its own column sums, so the way a region is cut into
// pieces (inner part, border stripes) is part of the result. The pieces:
// the centre straight from the image, and a piece for each side, from the
// image where that side is in memory, else from a bordered copy; in place,
// the inputs of the four side pieces are gathered into the work buffer
// before the centre is filtered onto itself through a delay ring of
// ay + 1 rows.
//
// As in box32f.h, only the payload of a NaN from two NaN operands is left to
// the compiler's order of an addition's operands.
#ifndef OVK_IMAGE_BOX_BOX32F_AC4_H
#define OVK_IMAGE_BOX_BOX32F_AC4_H

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "image/box/box32f.h"
#include "ovki.h"
#include "ovktypes.h"

namespace ovk::image::box::ac4 {

namespace hn = hwy::HWY_NAMESPACE;
using flt::Byte;
using flt::DF;
using flt::loadF;
using flt::storeF;
using flt::VF;
using D4 = hn::FixedTag<float, 4>;
using V4 = hn::Vec<D4>;
constexpr std::int64_t kPx = 16;

HWY_INLINE V4 load4(const Byte* p, std::int64_t x) { return hn::LoadU(D4(), reinterpret_cast<const float*>(p + kPx * x)); }
HWY_INLINE void store4(V4 v, Byte* p, std::int64_t x) { hn::StoreU(v, D4(), reinterpret_cast<float*>(p + kPx * x)); }

// Lanes of the three colour elements of each pixel in a full vector.
HWY_INLINE hn::Mask<DF> colourLanes() {
  const DF df;
  const hn::RebindToSigned<DF> di;
  return hn::RebindMask(df, hn::Ne(hn::And(hn::Iota(di, 0), hn::Set(di, 3)), hn::Set(di, 3)));
}

// out(x) into pixel x of d: the colour elements only (kKeepAlpha: the
// destination's alpha is neither read nor written), or all four (the
// in-place form's delay ring).
template <bool kKeepAlpha>
HWY_INLINE void put4(V4 v, Byte* d, std::int64_t x) {
  if constexpr (kKeepAlpha) {
    ovk::simd::storeThreeOfFour<ovk::simd::Keep::kNoWrite>(D4(), v, reinterpret_cast<float*>(d + kPx * x));
  } else {
    store4(v, d, x);
  }
}

// The separate-destination (kInPlace false) and in-place kernels. src is the
// window origin of output pixel (0, 0); d its destination (in place, the
// delay ring is in the work buffer and rows reach the image lagged). col:
// work buffer for the column sums (any alignment), then the delay ring.
// kSum: the window sums' own row order instead of the means'. Each row
// starts from four partial sums, entry j into P(j mod 4) for j below the
// largest multiple of four not above mw, S = (P0 + P2) + (P1 + P3) and the
// rest added one by one; then S = (S + col[x + mw]) - col[x]. No scale and
// no direct 3 x 3 sum.
template <bool kInPlace, bool kSum = false>
void kernel(const Byte* src, std::int64_t sstep, Byte* dst, std::int64_t dstep, int w, int h, int mw, int mh,
            Byte* col) {
  if (w <= 0 || h <= 0) return;
  const DF df;
  const int L = static_cast<int>(hn::Lanes(df));
  const int ay = (mh - 1) / 2;
  const int n = w + mw - 1;  // columns
  const int ne = 4 * n;
  const float scale = 1.0f / static_cast<float>(mw * mh);
  const V4 s4 = hn::Set(D4(), scale);
  // The separate-destination form keeps 0 in the alpha lane of its sums.
  const auto keep = colourLanes();
  auto tidy = [&](VF v) -> VF {
    if constexpr (kInPlace) return v;
    else return hn::IfThenElseZero(keep, v);
  };
  const bool direct3 = !kSum && mw == 3 && mh == 3;
  const int slots = ay + 1;
  const std::int64_t ringRow = (kPx * w + 31) & ~std::int64_t{31};
  Byte* ring = reinterpret_cast<Byte*>(
      (reinterpret_cast<std::uintptr_t>(col + kPx * n + 32) + 63) & ~std::uintptr_t{63});

  if (!direct3) {
    int i = 0;
    for (; i + L <= ne; i += L) {
      VF v = hn::Zero(df);
      for (int r = 0; r < mh; ++r) v = hn::Add(v, loadF(src + r * sstep, i));
      storeF(tidy(v), col, i);
    }
    for (; i < ne; ++i) {
      float v = 0.0f;
      for (int r = 0; r < mh; ++r) v = v + flt::ldf(src + r * sstep, i);
      flt::stf(col, i, kInPlace || (i & 3) != 3 ? v : 0.0f);
    }
  }
  std::memset(col + kPx * n, 0, 32);

  for (int y = 0; y < h; ++y) {
    Byte* out;
    if constexpr (kInPlace) {
      out = ring + (y % slots) * ringRow;
      if (y >= slots) ovkiCopy_32f_AC4R(reinterpret_cast<const float*>(out), static_cast<int>(ringRow),
                                        reinterpret_cast<float*>(dst + (y - slots) * dstep), static_cast<int>(dstep),
                                        {w, 1});
    } else {
      out = dst + y * dstep;
    }
    const Byte* r0 = src + y * sstep;
    if (direct3) {
      // v(j) into the column-sum area, then the means.
      const Byte* r1 = r0 + sstep;
      const Byte* r2 = r1 + sstep;
      int i = 0;
      for (; i + L <= ne; i += L) storeF(hn::Add(hn::Add(loadF(r0, i), loadF(r1, i)), loadF(r2, i)), col, i);
      for (; i < ne; ++i) flt::stf(col, i, (flt::ldf(r0, i) + flt::ldf(r1, i)) + flt::ldf(r2, i));
      for (int x = 0; x < w; ++x) {
        const V4 m = hn::Mul(s4, hn::Add(hn::Add(load4(col, x), load4(col, x + 2)), load4(col, x + 1)));
        put4<!kInPlace>(m, out, x);
      }
    } else {
      V4 S = hn::Zero(D4());
      if constexpr (kSum) {
        V4 P[4] = {S, S, S, S};
        const int q = mw & ~3;
        for (int k = 0; k < q; ++k) P[k & 3] = hn::Add(P[k & 3], load4(col, k));
        S = hn::Add(hn::Add(P[0], P[2]), hn::Add(P[1], P[3]));
        for (int k = q; k < mw; ++k) S = hn::Add(S, load4(col, k));
        for (int x = 0; x < w; ++x) {
          put4<!kInPlace>(S, out, x);
          S = hn::Sub(hn::Add(S, load4(col, x + mw)), load4(col, x));
        }
      } else {
        for (int k = 0; k < mw; ++k) S = hn::Add(S, load4(col, k));
        for (int x = 0; x < w; ++x) {
          put4<!kInPlace>(hn::Mul(s4, S), out, x);
          S = hn::Add(S, hn::Sub(load4(col, x + mw), load4(col, x)));
        }
      }
      if (y + 1 < h) {
        const Byte* e = r0 + mh * sstep;
        int i = 0;
        for (; i + L <= ne; i += L) storeF(tidy(hn::Add(hn::Sub(loadF(e, i), loadF(r0, i)), loadF(col, i))), col, i);
        for (; i < ne; ++i) {
          const float v = (flt::ldf(e, i) - flt::ldf(r0, i)) + flt::ldf(col, i);
          flt::stf(col, i, kInPlace || (i & 3) != 3 ? v : 0.0f);
        }
      }
    }
  }
  if constexpr (kInPlace) {
    for (int y = h - slots > 0 ? h - slots : 0; y < h; ++y)
      ovkiCopy_32f_AC4R(reinterpret_cast<const float*>(ring + (y % slots) * ringRow), static_cast<int>(ringRow),
                        reinterpret_cast<float*>(dst + y * dstep), static_cast<int>(dstep), {w, 1});
  }
}

// The border copy of a kind: 1 replicate and 6 constant leave the copy's
// alpha alone, 3 the four-element mirror.
inline StatusCode borderCopy(int kind, const Byte* s, std::int64_t sstep, ImageSize ssize, Byte* d, std::int64_t dstep,
                             ImageSize dsize, int top, int left, const float* value) {
  const float* sp = reinterpret_cast<const float*>(s);
  float* dp = reinterpret_cast<float*>(d);
  const int ss = static_cast<int>(sstep), ds = static_cast<int>(dstep);
  if (kind == BorderReplicate) ovkiCopyReplicateBorder_32f_AC4R(sp, ss, ssize, dp, ds, dsize, top, left);
  else if (kind == BorderMirror) ovkiCopyMirrorBorder_32f_C4R(sp, ss, ssize, dp, ds, dsize, top, left);
  else if (kind == BorderConstant) ovkiCopyConstBorder_32f_AC4R(sp, ss, ssize, dp, ds, dsize, top, left, value);
  else return StatusBadBorderType;
  return StatusOk;
}

inline void plainCopy(const Byte* s, std::int64_t sstep, Byte* d, std::int64_t dstep, ImageSize size) {
  ovkiCopy_32f_AC4R(reinterpret_cast<const float*>(s), static_cast<int>(sstep), reinterpret_cast<float*>(d),
                    static_cast<int>(dstep), size);
}

// Geometry of the pieces of a call.
struct Pieces {
  int w, h, mw, mh, ax, ay, R, B, Wb, Hb, kind;
  bool top, bottom, left, right;  // in memory
  int Bo, Ro, t0, hs, c0, sw, lb, sr, rw;
};

inline Pieces pieces(ImageSize roi, ImageSize mask, int word) {
  Pieces p;
  p.w = roi.width, p.h = roi.height, p.mw = mask.width, p.mh = mask.height;
  p.ax = (p.mw - 1) >> 1, p.ay = (p.mh - 1) >> 1, p.R = p.mw - 1 - p.ax, p.B = p.mh - 1 - p.ay;
  p.Wb = p.w + p.mw - 1, p.Hb = p.h + p.mh - 1;
  p.kind = word & 0xF;
  p.top = word & BorderInMemTop, p.bottom = word & BorderInMemBottom;
  p.left = word & BorderInMemLeft, p.right = word & BorderInMemRight;
  const bool mirror = p.kind == BorderMirror;
  p.Bo = mirror && p.mh == 2 ? p.B + 1 : p.B;
  p.Ro = mirror && p.mw == 2 ? p.R + 1 : p.R;
  p.t0 = p.top ? 0 : p.ay;
  const int b0 = !p.bottom && p.B > 0 ? p.Bo : 0;
  p.hs = p.h - p.t0 - b0;
  p.c0 = p.left ? -p.ax : 0;
  p.sw = p.w + (p.left ? p.ax : 0) + (p.right ? p.R : 0);
  p.lb = p.left ? 0 : p.ax;
  p.sr = mirror && p.ay == 0 ? p.mh : p.mh - 1;
  p.rw = mirror ? p.R + (p.ax > 0 ? p.ax : 1) : p.mw - 1;
  return p;
}

// Strip builders: each writes its bordered copy at d.
struct Strips {
  const Pieces& p;
  const Byte* src;
  std::int64_t ss;
  const float* value;
  const Byte* at(int row, int colm) const { return src + row * ss + colm * kPx; }
  StatusCode top(Byte* d) const {
    return borderCopy(p.kind, at(0, p.c0), ss, {p.sw, p.mh - 1}, d, kPx * p.Wb, {p.Wb, p.ay + p.mh - 1}, p.ay, p.lb,
                      value);
  }
  StatusCode bottom(Byte* d) const {
    return borderCopy(p.kind, at(p.h - p.sr, p.c0), ss, {p.sw, p.sr}, d, kPx * p.Wb, {p.Wb, p.sr + p.B}, 0, p.lb,
                      value);
  }
  StatusCode left(Byte* d) const {
    return borderCopy(p.kind, at(p.t0 - p.ay, 0), ss, {p.mw - 1, p.hs + p.mh - 1}, d, kPx * (p.ax + p.mw - 1),
                      {p.ax + p.mw - 1, p.hs + p.mh - 1}, 0, p.ax, value);
  }
  StatusCode right(Byte* d) const {
    return borderCopy(p.kind, at(p.t0 - p.ay, p.w - p.rw), ss, {p.rw, p.hs + p.mh - 1}, d, kPx * (p.R + p.rw),
                      {p.R + p.rw, p.hs + p.mh - 1}, 0, 0, value);
  }
};

// Not in place. src, dst: the ROI's first pixels; work: a0 bytes of strip
// area, then the column sums.
template <bool kSum>
StatusCode filter(const Byte* src, std::int64_t ss, Byte* dst, std::int64_t ds, ImageSize roi, ImageSize mask,
                         int word, const float* value, Byte* work, std::int64_t a0) {
  const Pieces p = pieces(roi, mask, word);
  Byte* col = work + a0;
  auto run = [&](const Byte* origin, std::int64_t ost, int dy, int dx, int kw, int kh) {
    kernel<false, kSum>(origin, ost, dst + dy * ds + dx * kPx, ds, kw, kh, p.mw, p.mh, col);
  };
  auto img = [&](int row, int c) { return src + row * ss + c * kPx; };
  if ((word & BorderInMemAll) == BorderInMemAll) {
    run(img(-p.ay, -p.ax), ss, 0, 0, p.w, p.h);
    return StatusOk;
  }
  const bool mirror = p.kind == BorderMirror;
  const int wc = p.w - (p.mw - 1) - (mirror && p.mw == 2 && !p.right ? 1 : 0);
  const int hc = p.h - (p.mh - 1) - (mirror && p.mh == 2 && !p.bottom ? 1 : 0);
  const Strips strips{p, src, ss, value};
  run(img(0, 0), ss, p.ay, p.ax, wc, hc);
  if (p.ay > 0) {
    if (p.top) {
      run(img(-p.ay, 0), ss, 0, p.ax, p.w - p.mw + 1, p.ay);
    } else {
      if (strips.top(work) != StatusOk) return StatusBadBorderType;
      run(work, kPx * p.Wb, 0, 0, p.w, p.ay);
    }
  }
  if (p.B > 0) {
    if (p.bottom) {
      run(img(p.h - p.mh + 1, 0), ss, p.h - p.B, p.ax, p.w - p.mw + 1, p.B);
    } else {
      if (strips.bottom(work) != StatusOk) return StatusBadBorderType;
      run(work, kPx * p.Wb, p.h - p.Bo, 0, p.w, p.Bo);
    }
  }
  if (p.ax > 0) {
    if (p.left) {
      run(img(p.t0 - p.ay, -p.ax), ss, p.t0, 0, p.ax, p.hs);
    } else {
      if (strips.left(work) != StatusOk) return StatusBadBorderType;
      run(work, kPx * (p.ax + p.mw - 1), p.t0, 0, p.ax, p.hs);
    }
  }
  if (p.R > 0) {
    if (p.right) {
      run(img(p.t0 - p.ay, p.w - p.mw + 1), ss, p.t0, p.w - p.R, p.R, p.hs);
    } else {
      if (strips.right(work) != StatusOk) return StatusBadBorderType;
      run(work, kPx * (p.R + p.rw), p.t0, p.w - p.Ro, p.Ro, p.hs);
    }
  }
  return StatusOk;
}

// In place: the side pieces' inputs gathered first (all four at once in the
// strip area), then the centre onto itself, then the side pieces.
template <bool kSum>
StatusCode filterInPlace(Byte* img0, std::int64_t ss, ImageSize roi, ImageSize mask, int word,
                                const float* value, Byte* work, std::int64_t a0, std::int64_t a1) {
  const Pieces p = pieces(roi, mask, word);
  Byte* col = work + a0;
  auto img = [&](int row, int c) { return img0 + row * ss + c * kPx; };
  auto run = [&](const Byte* origin, std::int64_t ost, int dy, int dx, int kw, int kh) {
    kernel<false, kSum>(origin, ost, img(dy, dx), ss, kw, kh, p.mw, p.mh, col);
  };
  if ((word & BorderInMemAll) == BorderInMemAll) {
    kernel<true, kSum>(img(-p.ay, -p.ax), ss, img0, ss, p.w, p.h, p.mw, p.mh, col);
    return StatusOk;
  }
  const Strips strips{p, img0, ss, value};
  Byte* topA = work;
  Byte* bottomA = topA + kPx * (p.B + p.mh - 1) * p.Wb;
  const int nb = p.kind == BorderMirror && p.mh == 2 ? p.B + p.mh : p.B + p.mh - 1;
  Byte* leftA = bottomA + kPx * nb * p.Wb;
  Byte* rightA = leftA + kPx * (p.R + p.mw - 1) * p.Hb;
  const int sideRows = p.h + (p.top ? p.ay : 0) + (p.bottom ? p.B : 0);
  if (p.ay > 0) {
    if (p.top) plainCopy(img(-p.ay, 0), ss, topA, kPx * p.w, {p.w, p.ay + p.mh - 1});
    else if (strips.top(topA) != StatusOk) return StatusBadBorderType;
  }
  if (p.B > 0) {
    if (p.bottom) plainCopy(img(p.h - p.mh + 1, 0), ss, bottomA, kPx * p.w, {p.w, p.B + p.mh - 1});
    else if (strips.bottom(bottomA) != StatusOk) return StatusBadBorderType;
  }
  if (p.ax > 0) {
    if (p.left) plainCopy(img(p.t0 - p.ay, -p.ax), ss, leftA, kPx * (p.ax + p.mw - 1), {p.ax + p.mw - 1, sideRows});
    else if (strips.left(leftA) != StatusOk) return StatusBadBorderType;
  }
  if (p.R > 0) {
    if (p.right)
      plainCopy(img(p.t0 - p.ay, p.w - p.mw + 1), ss, rightA, kPx * (p.R + p.mw - 1), {p.R + p.mw - 1, sideRows});
    else if (strips.right(rightA) != StatusOk) return StatusBadBorderType;
  }
  const int wc = p.w - p.mw + 1, hc = p.h - p.mh + 1;
  if (wc > p.mw && hc > p.mh) {
    kernel<true, kSum>(img0, ss, img(p.ay, p.ax), ss, wc, hc, p.mw, p.mh, col);
  } else {
    Byte* copy = work + a0 + a1;
    plainCopy(img0, ss, copy, kPx * p.w, {p.w, p.h});
    run(copy, kPx * p.w, p.ay, p.ax, wc, hc);
  }
  if (p.ay > 0) {
    if (p.top) run(topA, kPx * p.w, 0, p.ax, p.w - p.mw + 1, p.ay);
    else run(topA, kPx * p.Wb, 0, 0, p.w, p.ay);
  }
  if (p.B > 0) {
    if (p.bottom) run(bottomA, kPx * p.w, p.h - p.B, p.ax, p.w - p.mw + 1, p.B);
    else run(bottomA, kPx * p.Wb, p.h - p.Bo, 0, p.w, p.Bo);
  }
  if (p.ax > 0) run(leftA, kPx * (p.ax + p.mw - 1), p.t0, 0, p.ax, p.hs);
  if (p.R > 0) {
    if (p.right) run(rightA, kPx * (p.R + p.mw - 1), p.t0, p.w - p.R, p.R, p.hs);
    else run(rightA, kPx * (p.R + p.rw), p.t0, p.w - p.Ro, p.Ro, p.hs);
  }
  return StatusOk;
}

}  // namespace ovk::image::box::ac4

#endif  // OVK_IMAGE_BOX_BOX32F_AC4_H
