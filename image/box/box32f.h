// Single-precision box means and window sums of one-, three- and
// four-channel float images, separable in a fixed order of operations:
//
//  - Horizontal: every element's window of mw taps (n floats apart in an
//    interleaved row) is summed afresh, +0.0 first, then left to right, one
//    rounding per addition; the mean multiplies that sum by the scale
//    float(1.0 / (double)(mw * mh)).
//  - Vertical: a ring of mh slots holds the horizontal sums of the rows of
//    the current window. Every 35th row of a call (rows 0, 35, 70, ...) and
//    every row of a one-row mask is summed afresh from the slots, +0.0 first
//    and then in slot order (which is not row order once the ring has
//    turned); every other row is N + (previous output - O), N the entering
//    row's sums and O the leaving slot's, the difference formed first.
//    Each call starts its own ring and cycle.
//
// Vector lanes run across outputs, so each output keeps exactly these
// operations whatever the vector width. One thing is left to the compiler:
// which operand of an addition goes first in the instruction (a + b and
// b + a are one operation to it), and with two NaN operands the first one's
// payload is the result's. A vector body and its scalar tail may order them
// differently, so NaN payloads, and nothing else, can differ between vector
// widths and between positions along a row.
//
// A kernel reads source row y + bottom and output row y - 1 before it writes
// output row y, so source and destination may be the same image with the
// same step. The driver around it filters the region's inner part straight
// from the caller's image and copies only thin stripes along the sides whose
// outside pixels are not in memory, each with its border built, into a
// patch area of the work buffer; in place, those stripes' results wait in
// their own patch areas until the inner part is done.
//
// Steps are bytes, and pointers and steps may have any byte alignment.
#ifndef OVK_IMAGE_BOX_BOX32F_H
#define OVK_IMAGE_BOX_BOX32F_H

#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "ovki.h"
#include "ovktypes.h"

namespace ovk::image::box::flt {

namespace hn = hwy::HWY_NAMESPACE;
using Byte = std::uint8_t;

// Rows of a call restart the vertical sum from the ring every kCycle rows.
constexpr int kCycle = 35;

inline std::int64_t align64(std::int64_t v) { return (v + 63) & ~std::int64_t{63}; }

inline float ldf(const Byte* p, std::int64_t i) {
  float v;
  std::memcpy(&v, p + 4 * i, sizeof v);
  return v;
}
inline void stf(Byte* p, std::int64_t i, float v) { std::memcpy(p + 4 * i, &v, sizeof v); }

using DF = hn::ScalableTag<float>;
using VF = hn::Vec<DF>;

template <class D>
HWY_INLINE hn::Vec<D> loadF(D d, const Byte* p, std::int64_t i) {
  return hn::LoadU(d, reinterpret_cast<const float*>(p + 4 * i));
}
template <class D>
HWY_INLINE void storeF(D d, hn::Vec<D> v, Byte* p, std::int64_t i) {
  hn::StoreU(v, d, reinterpret_cast<float*>(p + 4 * i));
}
HWY_INLINE VF loadF(const Byte* p, std::int64_t i) { return loadF(DF(), p, i); }
HWY_INLINE void storeF(VF v, Byte* p, std::int64_t i) { storeF(DF(), v, p, i); }

// Three-channel rows take vectors of eight floats at most: on AVX-512 the
// 512-bit form of the row pass runs slower there (its tap loads, three
// floats apart, split a cache line each). The sums are lane by lane, so
// the width does not change them.
template <int N>
using RowTag = std::conditional_t<N == 3, hn::CappedTag<float, 8>, DF>;

// kV vectors of horizontal sums of the elements from i on: +0.0, then the mw
// taps n elements apart, left to right.
template <int kV, class D = DF>
HWY_INLINE void hsums(const Byte* s, std::int64_t i, int mw, int n, hn::Vec<D> (&v)[kV]) {
  const D df;
  const int L = static_cast<int>(hn::Lanes(df));
  for (int j = 0; j < kV; ++j) v[j] = hn::Zero(df);
  for (int k = 0; k < mw; ++k) {
    const std::int64_t o = i + static_cast<std::int64_t>(k) * n;
    for (int j = 0; j < kV; ++j) v[j] = hn::Add(v[j], loadF(df, s, o + j * L));
  }
}

// d[i] = +0.0 + slot 0 [i] + slot 1 [i] + ... + slot mh-1 [i], for i < count.
inline void columnSums(const float* ring, std::int64_t slotStride, int mh, Byte* d, int count) {
  const DF df;
  const int L = static_cast<int>(hn::Lanes(df));
  const Byte* r = reinterpret_cast<const Byte*>(ring);
  int i = 0;
  for (; i + 4 * L <= count; i += 4 * L) {
    VF v[4];
    for (int j = 0; j < 4; ++j) v[j] = hn::Zero(df);
    for (int s = 0; s < mh; ++s)
      for (int j = 0; j < 4; ++j) v[j] = hn::Add(v[j], loadF(r, s * slotStride + i + j * L));
    for (int j = 0; j < 4; ++j) storeF(v[j], d, i + j * L);
  }
  for (; i + L <= count; i += L) {
    VF v = hn::Zero(df);
    for (int s = 0; s < mh; ++s) v = hn::Add(v, loadF(r, s * slotStride + i));
    storeF(v, d, i);
  }
  if (i < count) {
    const auto m = hn::FirstN(df, static_cast<std::size_t>(count - i));
    VF v = hn::Zero(df);
    for (int s = 0; s < mh; ++s) v = hn::Add(v, hn::MaskedLoad(m, df, ring + s * slotStride + i));
    hn::BlendedStore(v, m, df, reinterpret_cast<float*>(d + 4 * i));
  }
}

// One pass over a row of count elements; e is the first tap of output 0.
// Every element's horizontal sum (times scale when kMean) is N. Without
// kRunning, slot = N. With it, the running update of an output row:
// O = slot, slot = N, d = N + (prev - O).
template <bool kMean, bool kRunning, class D = DF>
void rowPass(const Byte* e, float* slot, const Byte* prev, Byte* d, int count, int mw, int n, float scale) {
  using V = hn::Vec<D>;
  const D df;
  const int L = static_cast<int>(hn::Lanes(df));
  const V vs = hn::Set(df, scale);
  Byte* sl = reinterpret_cast<Byte*>(slot);
  auto put = [&](V h, std::int64_t i) {
    const V nv = kMean ? hn::Mul(h, vs) : h;
    if constexpr (kRunning) {
      const V ov = loadF(df, sl, i);
      storeF(df, nv, sl, i);
      storeF(df, hn::Add(nv, hn::Sub(loadF(df, prev, i), ov)), d, i);
    } else {
      storeF(df, nv, sl, i);
    }
  };
  // Eight vectors of outputs at a time: eight independent chains of adds.
  int i = 0;
  for (; i + 8 * L <= count; i += 8 * L) {
    V v[8];
    hsums<8, D>(e, i, mw, n, v);
    for (int j = 0; j < 8; ++j) put(v[j], i + j * L);
  }
  for (; i + L <= count; i += L) {
    V v[1];
    hsums<1, D>(e, i, mw, n, v);
    put(v[0], i);
  }
  // The last count - i < L outputs in one masked vector, the same operations
  // lane by lane: a narrow region (a side strip) is all tail, and summed one
  // output at a time its chains of adds would run back to back.
  if (i < count) {
    const auto m = hn::FirstN(df, static_cast<std::size_t>(count - i));
    auto ld = [&](const Byte* p, std::int64_t j) { return hn::MaskedLoad(m, df, reinterpret_cast<const float*>(p + 4 * j)); };
    auto st = [&](V v, Byte* p, std::int64_t j) { hn::BlendedStore(v, m, df, reinterpret_cast<float*>(p + 4 * j)); };
    V h = hn::Zero(df);
    for (int k = 0; k < mw; ++k) h = hn::Add(h, ld(e, i + static_cast<std::int64_t>(k) * n));
    const V nv = kMean ? hn::Mul(h, vs) : h;
    if constexpr (kRunning) {
      const V ov = ld(sl, i);
      st(nv, sl, i);
      st(hn::Add(nv, hn::Sub(ld(prev, i), ov)), d, i);
    } else {
      st(nv, sl, i);
    }
  }
}

// Means (kMean) or sums of the mw x mh windows of a w x h region of N-float
// pixels. src is the source pixel under output pixel (0, 0); every pixel of
// every window must be readable. ring: 64-aligned, mh slots of
// align64(4 N w) bytes.
template <int N, bool kMean>
void separable(const Byte* src, std::int64_t sstep, Byte* dst, std::int64_t dstep, int w, int h, int mw, int mh,
               float* ring, float scale) {
  const int ax = (mw - 1) >> 1, ay = (mh - 1) >> 1, bottom = mh - 1 - ay;
  const int L = N * w;
  const std::int64_t slotStride = align64(std::int64_t{4} * L) / 4;
  auto row = [&](int r) { return src + r * sstep - std::int64_t{4} * N * ax; };
  using D = RowTag<N>;
  for (int r = 0; r + 1 < mh; ++r)
    rowPass<kMean, false, D>(row(r - ay), ring + r * slotStride, nullptr, nullptr, L, mw, N, scale);
  int cur = mh - 1, k = 0;
  for (int y = 0; y < h; ++y) {
    const Byte* e = row(y + bottom);
    Byte* d = dst + y * dstep;
    float* slot = ring + cur * slotStride;
    if (k == 0 || mh == 1) {
      // The whole entering row goes into its slot before the output row is
      // written: with a one-row mask they are the same row in place.
      rowPass<kMean, false, D>(e, slot, nullptr, nullptr, L, mw, N, scale);
      columnSums(ring, slotStride, mh, d, L);
    } else {
      rowPass<kMean, true, D>(e, slot, d - dstep, d, L, mw, N, scale);
    }
    if (++k == kCycle) k = 0;
    if (++cur == mh) cur = 0;
  }
}

// Bytes of one patch area: the largest bordered copy a stripe or the whole
// region needs (a mirrored border with a mask 2 wide or high takes stripes
// of two), or -1 when it passes 2^31 - 1 pixels.
inline std::int64_t patchBytes(ImageSize roi, ImageSize mask, int ch) {
  const std::int64_t w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
  std::int64_t count;
  if (mw < w && mh < h) {
    const std::int64_t right = mw == 2 ? 2 : mw - 1 - ((mw - 1) >> 1);
    const std::int64_t bottom = mh == 2 ? 2 : mh - 1 - ((mh - 1) >> 1);
    const std::int64_t a = bottom > 0 ? (mh + bottom - 1) * (w + mw - 1) : 0;
    const std::int64_t b = right > 0 ? (mw + right - 1) * (h + mh - 1) : 0;
    count = a > b ? a : b;
  } else {
    count = (w + mw - 1) * (h + mh - 1);
  }
  if (count > INT32_MAX) return -1;
  return align64(4 * ch * count) + 64;
}

// The ring and the reserve behind it (the kernel area).
inline std::int64_t kernelBytes(ImageSize roi, ImageSize mask, int ch) {
  return align64(std::int64_t{4} * ch * mask.width) + mask.height * align64(std::int64_t{4} * ch * roi.width) + 64;
}

// Work bytes of the float path: the kernel area and five patch areas behind
// it (from the first 64-byte boundary), or -1.
inline std::int64_t layoutBytes(ImageSize roi, ImageSize mask, int ch) {
  const std::int64_t p = patchBytes(roi, mask, ch);
  if (p < 0) return -1;
  return kernelBytes(roi, mask, ch) + 5 * p;
}

// The border copy of the kind (1 replicate, 3 mirror, any other value the
// constant) of an N-float layout.
template <int N>
void borderCopy(int kind, const Byte* s, std::int64_t sstep, ImageSize ssize, Byte* d, std::int64_t dstep,
                ImageSize dsize, int top, int left, const float* value) {
  const float* sp = reinterpret_cast<const float*>(s);
  float* dp = reinterpret_cast<float*>(d);
  const int ss = static_cast<int>(sstep), ds = static_cast<int>(dstep);
  if constexpr (N == 1) {
    if (kind == 1) ovkiCopyReplicateBorder_32f_C1R(sp, ss, ssize, dp, ds, dsize, top, left);
    else if (kind == 3) ovkiCopyMirrorBorder_32f_C1R(sp, ss, ssize, dp, ds, dsize, top, left);
    else ovkiCopyConstBorder_32f_C1R(sp, ss, ssize, dp, ds, dsize, top, left, ldf(reinterpret_cast<const Byte*>(value), 0));
  } else if constexpr (N == 3) {
    if (kind == 1) ovkiCopyReplicateBorder_32f_C3R(sp, ss, ssize, dp, ds, dsize, top, left);
    else if (kind == 3) ovkiCopyMirrorBorder_32f_C3R(sp, ss, ssize, dp, ds, dsize, top, left);
    else ovkiCopyConstBorder_32f_C3R(sp, ss, ssize, dp, ds, dsize, top, left, value);
  } else {
    if (kind == 1) ovkiCopyReplicateBorder_32f_C4R(sp, ss, ssize, dp, ds, dsize, top, left);
    else if (kind == 3) ovkiCopyMirrorBorder_32f_C4R(sp, ss, ssize, dp, ds, dsize, top, left);
    else ovkiCopyConstBorder_32f_C4R(sp, ss, ssize, dp, ds, dsize, top, left, value);
  }
}

template <int N>
StatusCode copyImage(const float* s, int sstep, float* d, int dstep, ImageSize roi) {
  if constexpr (N == 1) return ovkiCopy_32f_C1R(s, sstep, d, dstep, roi);
  else if constexpr (N == 3) return ovkiCopy_32f_C3R(s, sstep, d, dstep, roi);
  else return ovkiCopy_32f_C4R(s, sstep, d, dstep, roi);
}

// The driver, after the entry's checks. kind = word & 7 (bit 3 and the bits
// from 8 up are ignored); value: N floats, read only for a constant border
// that has to be built (zeros when the caller gave none).
template <int N, bool kMean>
StatusCode filter(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, ImageSize mask, int word,
                  const float* value, Byte* work) {
  if (mask.width == 1 && mask.height == 1) return copyImage<N>(pSrc, srcStep, pDst, dstStep, roi);
  const int w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
  const int ax = (mw - 1) >> 1, ay = (mh - 1) >> 1, R = mw - 1 - ax, B = mh - 1 - ay;
  const int kind = word & 7;
  const bool split = mw < w && mh < h;
  const int Rp = split && kind == 3 && mw == 2 ? 2 : R;
  const int Bp = split && kind == 3 && mh == 2 ? 2 : B;
  const bool top = (word & BorderInMemTop) || ay == 0, bottom = (word & BorderInMemBottom) || Bp == 0;
  const bool left = (word & BorderInMemLeft) || ax == 0, right = (word & BorderInMemRight) || Rp == 0;
  constexpr std::int64_t px = 4 * N;
  const float scale = kMean ? static_cast<float>(1.0 / static_cast<double>(mw * mh)) : 1.0f;
  static const float kZeros[4] = {0, 0, 0, 0};
  if (!value) value = kZeros;

  Byte* A = reinterpret_cast<Byte*>((reinterpret_cast<std::uintptr_t>(work) + 63) & ~std::uintptr_t{63});
  float* ring = reinterpret_cast<float*>(A);
  const Byte* src = reinterpret_cast<const Byte*>(pSrc);
  Byte* dst = reinterpret_cast<Byte*>(pDst);
  const std::int64_t ss = srcStep, ds = dstStep;
  auto kernel = [&](const Byte* s, std::int64_t sst, Byte* d, std::int64_t dst_, int kw, int kh) {
    separable<N, kMean>(s, sst, d, dst_, kw, kh, mw, mh, ring, scale);
  };
  if (top && bottom && left && right) {
    kernel(src, ss, dst, ds, w, h);
    return StatusOk;
  }
  const std::int64_t P = patchBytes(roi, mask, N);
  Byte* S[5];
  S[0] = A + kernelBytes(roi, mask, N);
  for (int i = 1; i < 5; ++i) S[i] = S[i - 1] + P;
  const int Wb = w + mw - 1, Hb = h + mh - 1;
  const std::int64_t wstep = px * Wb;  // a bordered row as wide as the region's windows

  if (!split) {
    const int l = left ? ax : 0, t = top ? ay : 0;
    const ImageSize from{w + l + (right ? R : 0), h + t + (bottom ? B : 0)};
    borderCopy<N>(kind, src - t * ss - l * px, ss, from, S[0], wstep, {Wb, Hb}, top ? 0 : ay, left ? 0 : ax, value);
    kernel(S[0] + ay * wstep + ax * px, wstep, dst, ds, w, h);
    return StatusOk;
  }

  const bool inPlace = pSrc == pDst;
  const Byte* cs = src;
  Byte* cd = dst;
  int rows = h, cols = w;
  // Stripe columns taken from the image: the region, widened where a side
  // is in memory.
  const int l = left ? ax : 0;
  const int stripeW = Wb - (left ? 0 : ax) - (right ? 0 : R);
  const std::int64_t lstep = px * (mw - 1 + ax);
  const int m = kind == 3 && mw == 2 ? 2 : mw - 1;
  const std::int64_t rstep = px * (m + R);
  // A stripe: its bordered copy (cst bytes a row) in patch area 0, then its
  // results, to out or, in place, to the held area.
  auto stripe = [&](const Byte* from, ImageSize fsize, std::int64_t cst, ImageSize csize, int ct, int cl, Byte* held,
                    std::int64_t hst, Byte* out, int kw, int kh) {
    borderCopy<N>(kind, from, ss, fsize, S[0], cst, csize, ct, cl, value);
    const Byte* k0 = S[0] + ay * cst + ax * px;
    if (inPlace) kernel(k0, cst, held, hst, kw, kh);
    else kernel(k0, cst, out, ds, kw, kh);
  };
  if (!top) {
    stripe(cs - l * px, {stripeW, mh - 1}, wstep, {Wb, mh - 1 + ay}, ay, left ? 0 : ax, S[1], wstep, cd, w, ay);
    cs += ay * ss;
    cd += ay * ds;
    rows -= ay;
  }
  if (!bottom) {
    const int n = kind == 3 && mh == 2 ? 2 : mh - 1;
    stripe(src + (h - n) * ss - l * px, {stripeW, n}, wstep, {Wb, n + B}, 0, left ? 0 : ax, S[2], wstep,
           cd + (rows - Bp) * ds, w, Bp);
    rows -= Bp;
  }
  if (!left) {
    stripe(cs - ay * ss, {mw - 1, rows + mh - 1}, lstep, {mw - 1 + ax, rows + mh - 1}, 0, ax, S[3], lstep, cd, ax,
           rows);
    cs += ax * px;
    cd += ax * px;
    cols -= ax;
  }
  if (right) {
    kernel(cs, ss, cd, ds, cols, rows);
  } else {
    // The current rows, the last m columns.
    const Byte* from = src + (top ? 0 : ay) * ss + (w - m) * px;
    stripe(from - ay * ss, {m, rows + mh - 1}, rstep, {m + R, rows + mh - 1}, 0, 0, S[4], px * Rp,
           cd + (cols - Rp) * px, Rp, rows);
    kernel(cs, ss, cd, ds, cols - Rp, rows);
  }
  if (inPlace) {
    const int t0 = top ? 0 : ay;
    if (!top) ovkiCopy_8u_C1R(S[1], static_cast<int>(wstep), dst, dstStep, {static_cast<int>(px * w), ay});
    if (!bottom)
      ovkiCopy_8u_C1R(S[2], static_cast<int>(wstep), dst + (h - Bp) * ds, dstStep, {static_cast<int>(px * w), Bp});
    if (!left)
      ovkiCopy_8u_C1R(S[3], static_cast<int>(lstep), dst + t0 * ds, dstStep, {static_cast<int>(px * ax), rows});
    if (!right)
      ovkiCopy_8u_C1R(S[4], static_cast<int>(px * Rp), dst + t0 * ds + (w - Rp) * px, dstStep,
                      {static_cast<int>(px * Rp), rows});
  }
  return StatusOk;
}

}  // namespace ovk::image::box::flt

#endif  // OVK_IMAGE_BOX_BOX32F_H
