// Sampling conversions that mix chroma rows: interlaced 4:2:2 <-> 4:2:0
// (each field by itself), the deinterlacing conversions of two-plane 4:2:0
// images (whole or by slices), and the planar conversions between 4:2:0,
// 4:1:1 and 16:2:0.
#include <algorithm>

#include "color/sampling/fields.h"
#include "color/sampling/rows.h"
#include "ovkcc.h"

namespace ovk::sampling {
namespace {

// Pixel pairs per chunk of a packed row staged through local rows.
constexpr int kChunk = 256;

// ---- interlaced 4:2:2 <-> 4:2:0 ------------------------------------------

// 4:2:0 chroma row 2g = (3 s0 + s2 + 2) >> 2 and row 2g + 1 =
// (s1 + 3 s3 + 2) >> 2 of the 4:2:2 rows s0..s3 = 4g..4g+3: each field's two
// rows mixed, the nearer one weighing three quarters.
void downGroup(const u8* const s[4], u8* top, u8* bottom, int n) {
  blend(s[0], s[2], 3, 1, 2, top, n);
  blend(s[1], s[3], 1, 3, 2, bottom, n);
}

// Rows of 4:2:0 chroma giving 4:2:2 row r of H: rows 0, 1 and H-2, H-1
// copied, the rest from the field's two neighbouring rows with weights in
// eighths.
struct UpRule {
  int a, b, wa, wb;
};
UpRule upRule(int r, int h) {
  if (r < 2) return {r, r, 8, 0};
  if (r >= h - 2) return {h / 2 - 2 + (r - (h - 2)), h / 2 - 2 + (r - (h - 2)), 8, 0};
  const int m = (r - 2) / 4, i = (r - 2) % 4;
  constexpr UpRule kRules[4] = {{0, 2, 5, 3}, {1, 3, 7, 1}, {0, 2, 1, 7}, {1, 3, 3, 5}};
  const UpRule k = kRules[i];
  return {2 * m + k.a, 2 * m + k.b, k.wa, k.wb};
}

StatusCode interlaceStatus(ImageSize roi) {
  return (roi.width & 1) != 0 || roi.height % 4 != 0 ? StatusSizeNotSubsamplingMultiple : StatusOk;
}

StatusCode downPacked(const u8* src, int ss, Dst3 dst, const int* ds, ImageSize roi) {
  if (src == nullptr || dst == nullptr || nullElem3(dst)) return StatusNullPointer;
  if (roi.width < 2 || roi.height < 4) return StatusBadSize;
  const int w = roi.width & ~1, h = roi.height & ~3;
  u8 cb[4][kChunk], cr[4][kChunk];
  for (int g = 0; g < h / 4; ++g)
    for (int k0 = 0; k0 < w / 2; k0 += kChunk) {
      const int n = std::min(kChunk, w / 2 - k0);
      for (int i = 0; i < 4; ++i)
        unpackPairs<kOrdCbYCr>(rowOf(src, ss, 4 * g + i) + 4 * k0, rowOf(dst[0], ds[0], 4 * g + i) + 2 * k0, cb[i],
                               cr[i], n);
      const u8* sb[4] = {cb[0], cb[1], cb[2], cb[3]};
      const u8* sr[4] = {cr[0], cr[1], cr[2], cr[3]};
      downGroup(sb, rowOf(dst[1], ds[1], 2 * g) + k0, rowOf(dst[1], ds[1], 2 * g + 1) + k0, n);
      downGroup(sr, rowOf(dst[2], ds[2], 2 * g) + k0, rowOf(dst[2], ds[2], 2 * g + 1) + k0, n);
    }
  return interlaceStatus(roi);
}

StatusCode downPlanar(Src3 src, const int* ss, Dst3 dst, const int* ds, ImageSize roi) {
  if (src == nullptr || dst == nullptr || nullElem3(src) || nullElem3(dst)) return StatusNullPointer;
  if (roi.width < 2 || roi.height < 4) return StatusBadSize;
  const int w = roi.width & ~1, h = roi.height & ~3;
  copyRows(src[0], ss[0], dst[0], ds[0], w, h);
  for (int p = 1; p <= 2; ++p)
    for (int g = 0; g < h / 4; ++g) {
      const u8* s[4];
      for (int i = 0; i < 4; ++i) s[i] = rowOf(src[p], ss[p], 4 * g + i);
      downGroup(s, rowOf(dst[p], ds[p], 2 * g), rowOf(dst[p], ds[p], 2 * g + 1), w / 2);
    }
  return interlaceStatus(roi);
}

StatusCode upPacked(Src3 src, const int* ss, u8* dst, int ds, ImageSize roi) {
  if (src == nullptr || dst == nullptr || nullElem3(src)) return StatusNullPointer;
  if (roi.width < 2 || roi.height < 4) return StatusBadSize;
  const int w = roi.width & ~1, h = roi.height & ~3;
  u8 cb[kChunk], cr[kChunk];
  for (int r = 0; r < h; ++r) {
    const UpRule u = upRule(r, h);
    for (int k0 = 0; k0 < w / 2; k0 += kChunk) {
      const int n = std::min(kChunk, w / 2 - k0);
      blend(rowOf(src[1], ss[1], u.a) + k0, rowOf(src[1], ss[1], u.b) + k0, u.wa, u.wb, 3, cb, n);
      blend(rowOf(src[2], ss[2], u.a) + k0, rowOf(src[2], ss[2], u.b) + k0, u.wa, u.wb, 3, cr, n);
      packPairs<kOrdCbYCr>(rowOf(src[0], ss[0], r) + 2 * k0, cb, cr, rowOf(dst, ds, r) + 4 * k0, n);
    }
  }
  return interlaceStatus(roi);
}

StatusCode upPlanar(Src3 src, const int* ss, Dst3 dst, const int* ds, ImageSize roi) {
  if (src == nullptr || dst == nullptr || nullElem3(src) || nullElem3(dst)) return StatusNullPointer;
  if (roi.width < 2 || roi.height < 4) return StatusBadSize;
  const int w = roi.width & ~1, h = roi.height & ~3;
  copyRows(src[0], ss[0], dst[0], ds[0], w, h);
  for (int p = 1; p <= 2; ++p)
    for (int r = 0; r < h; ++r) {
      const UpRule u = upRule(r, h);
      blend(rowOf(src[p], ss[p], u.a), rowOf(src[p], ss[p], u.b), u.wa, u.wb, 3, rowOf(dst[p], ds[p], r), w / 2);
    }
  return interlaceStatus(roi);
}

// ---- deinterlacing conversions of two-plane 4:2:0 ------------------------

enum Slice { kNone, kFirst, kMiddle, kLast, kWhole };
Slice sliceOf(int position) {
  if ((position & 21) == 21) return kWhole;
  return position == 1 ? kFirst : position == 4 ? kMiddle : position == 16 ? kLast : kNone;
}

// The two-plane source, rows numbered from the slice's first row (negative
// rows lie in the slice above).
struct Nv12 {
  const u8* y;
  int ys;
  const u8* c;
  int cs;
  const u8* luma(int r) const { return rowOf(y, ys, r); }
  const u8* chroma(int j) const { return rowOf(c, cs, j); }
};

// One deinterlaced luma row: rows above and below may be the row's single
// neighbour (E, U forms read only c and n).
struct LumaRow {
  int row, above, below;
  Split form;
};
// One deinterlaced chroma row: the mix of rows a and b (a == b copies).
struct ChromaRow {
  int row, a, b;
  Split form;
};

// Three-plane destination: luma rows into plane 0, each chroma row split
// into planes 1 (first bytes) and 2 (second bytes); the chroma form's bound
// counts samples of a plane.
struct P3Writer {
  const Nv12& s;
  Dst3 d;
  const int* ds;
  int w;
  void luma(const LumaRow& r) const {
    splitSpan(r.form, s.luma(r.above), s.luma(r.row), s.luma(r.below), rowOf(d[0], ds[0], r.row), 0, w);
  }
  void chroma(const ChromaRow& r) const {
    const u8* a = s.chroma(r.a);
    const u8* b = s.chroma(r.b);
    u8* cb = rowOf(d[1], ds[1], r.row);
    u8* cr = rowOf(d[2], ds[2], r.row);
    const int n = w / 2, bound = std::clamp(r.form.bound, 0, n);
    auto run = [&](Form f, int k0, int k1) {
      if (f == Form::A)
        for (int k = k0; k < k1; ++k) cb[k] = static_cast<u8>(avgUp(a[2 * k], b[2 * k])), cr[k] = static_cast<u8>(avgUp(a[2 * k + 1], b[2 * k + 1]));
      else
        for (int k = k0; k < k1; ++k) cb[k] = static_cast<u8>(avgDown(a[2 * k], b[2 * k])), cr[k] = static_cast<u8>(avgDown(a[2 * k + 1], b[2 * k + 1]));
    };
    run(r.form.lo, 0, bound);
    run(r.form.hi, bound, n);
  }
};

void deinterlaceP3(const Nv12& s, Dst3 d, const int* ds, int w, int h, Slice slice, bool wide) {
  const P3Writer out{s, d, ds, w};
  const int w16 = w & ~15, cw16 = (w / 2) & ~15;
  const Split lumaMix = wide ? Split{Form::D, Form::D, 0} : Split{Form::D, Form::F, w16};
  const Split chromaMix = wide ? Split{Form::A, Form::A, 0} : Split{Form::A, Form::T, cw16};
  const Split plainE{Form::E, Form::E, 0}, plainF{Form::F, Form::F, 0}, plainT{Form::T, Form::T, 0};
  const Split plainU{Form::U, Form::U, 0};
  switch (slice) {
    case kWhole:
      if (h == 2) {
        out.luma({0, 1, 1, plainE});
        out.luma({1, 0, 0, plainE});
        out.chroma({0, 0, 0, plainT});
        return;
      }
      out.luma({0, 1, 1, plainE});
      for (int r = 1; r < h - 1; ++r) out.luma({r, r - 1, r + 1, Split{Form::D, Form::F, w16}});
      out.luma({h - 1, h - 2, h - 2, plainE});
      for (int j = 0; j < h / 2 - 1; ++j) out.chroma({j, j, j + 1, Split{Form::A, Form::T, cw16}});
      out.chroma({h / 2 - 1, h / 2 - 1, h / 2 - 2, plainT});
      return;
    case kFirst:
      out.luma({0, 1, 1, wide ? plainU : Split{Form::U, Form::E, w16}});
      for (int r = 1; r <= h - 3; ++r) out.luma({r, r - 1, r + 1, wide ? lumaMix : Split{Form::G, Form::F, w16}});
      for (int j = 0; j <= h / 2 - 2; ++j) out.chroma({j, j, j + 1, chromaMix});
      return;
    case kMiddle:
      for (int r = -2; r <= h - 3; ++r) out.luma({r, r - 1, r + 1, lumaMix});
      for (int j = -1; j <= h / 2 - 2; ++j) out.chroma({j, j, j + 1, chromaMix});
      return;
    case kLast:
      for (int r = -2; r <= h - 2; ++r) out.luma({r, r - 1, r + 1, wide ? lumaMix : plainF});
      out.luma({h - 1, h - 2, h - 2, wide ? plainU : plainE});
      for (int j = -1; j <= h / 2 - 2; ++j) out.chroma({j, j, j + 1, wide ? chromaMix : plainT});
      out.chroma({h / 2 - 1, h / 2 - 1, h / 2 - 2, wide ? chromaMix : plainT});
      return;
    case kNone:
      return;
  }
}

// Whole vectors of pixels 0..x of a packed row where luma takes form D and
// chroma form A, joined in registers (Y0 Cb Y1 Cr); x is the largest multiple
// of the vector length not above bound, returned for the staged loop to go on
// from.
int mixedPairs(const u8* p, const u8* y, const u8* n, const u8* ca, const u8* cb, u8* out, int bound) {
  const hn::ScalableTag<u8> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int x = 0;
  for (; x + N <= bound; x += N) {
    const auto c = hn::LoadU(d, y + x);
    const auto luma =
        hn::AverageRound(hn::AverageRound(c, hn::LoadU(d, n + x)), hn::AverageRound(c, hn::LoadU(d, p + x)));
    const auto chroma = hn::AverageRound(hn::LoadU(d, ca + x), hn::LoadU(d, cb + x));
    hn::StoreInterleaved2(luma, chroma, d, out + 2 * x);
  }
  return x;
}

// Packed YCbCr422 destination: each row's luma and its chroma row staged in
// chunks and joined into pairs (Y0 Cb Y1 Cr); the chroma form's bound counts
// pixels, a pair taking its form with its first pixel.
struct C2Writer {
  const Nv12& s;
  u8* d;
  int ds;
  int w;
  void row(const LumaRow& l, const ChromaRow& c) const {
    u8 ly[2 * kChunk], lc[2 * kChunk];
    const u8 *p = s.luma(l.above), *y = s.luma(l.row), *n = s.luma(l.below);
    const u8 *ca = s.chroma(c.a), *cb = s.chroma(c.b);
    u8* out = rowOf(d, ds, l.row);
    const bool mixed = l.form.lo == Form::D && c.form.lo == Form::A;
    const int start = mixed ? mixedPairs(p, y, n, ca, cb, out, std::min(l.form.bound, c.form.bound)) : 0;
    for (int x0 = start; x0 < w; x0 += 2 * kChunk) {
      const int len = std::min(2 * kChunk, w - x0);
      splitSpan(Split{l.form.lo, l.form.hi, l.form.bound - x0}, p + x0, y + x0, n + x0, ly, 0, len);
      const Split cf{c.form.lo, c.form.hi, c.form.bound - x0};
      splitSpan(cf, nullptr, ca + x0, cb + x0, lc, 0, len);
      join2(ly, lc, out + 2 * x0, len);
    }
  }
};

void deinterlaceC2(const Nv12& s, u8* d, int ds, int w, int h, Slice slice) {
  const C2Writer out{s, d, ds, w};
  const int w8 = w & ~7, w32 = w & ~31;
  const Split plainE{Form::E, Form::E, 0}, plainF{Form::F, Form::F, 0}, plainT{Form::T, Form::T, 0};
  // Rows 2j and 2j + 1 away from the image's edges.
  auto pairRows = [&](int j) {
    const ChromaRow c{2 * j, j, j + 1, Split{Form::A, Form::T, w32}};
    for (int r = 2 * j; r <= 2 * j + 1; ++r) out.row({r, r - 1, r + 1, Split{Form::D, Form::F, w32}}, c);
  };
  switch (slice) {
    case kWhole:
      if (h == 2) {
        out.row({0, 1, 1, plainE}, {0, 0, 0, plainT});
        out.row({1, 0, 0, plainE}, {1, 0, 0, plainT});
        return;
      }
      out.row({0, 1, 1, plainE}, {0, 0, 1, plainT});
      out.row({1, 0, 2, plainF}, {1, 0, 1, plainT});
      for (int j = 1; j <= h / 2 - 2; ++j) pairRows(j);
      out.row({h - 2, h - 3, h - 1, plainF}, {h - 2, h / 2 - 2, h / 2 - 1, plainT});
      out.row({h - 1, h - 2, h - 2, plainE}, {h - 1, h / 2 - 2, h / 2 - 1, plainT});
      return;
    case kFirst: {
      const ChromaRow c{0, 0, 1, Split{Form::A, Form::T, w8}};
      out.row({0, 1, 1, Split{Form::U, Form::E, w8}}, c);
      out.row({1, 0, 2, Split{Form::D, Form::F, w8}}, c);
      for (int j = 1; j <= h / 2 - 2; ++j) pairRows(j);
      return;
    }
    case kMiddle:
      for (int j = -1; j <= h / 2 - 2; ++j) pairRows(j);
      return;
    case kLast: {
      for (int j = -1; j <= h / 2 - 2; ++j) pairRows(j);
      const ChromaRow c{h - 2, h / 2 - 2, h / 2 - 1, Split{Form::A, Form::T, w8}};
      out.row({h - 2, h - 3, h - 1, Split{Form::D, Form::F, w8}}, c);
      out.row({h - 1, h - 2, h - 2, Split{Form::U, Form::E, w8}}, c);
      return;
    }
    case kNone:
      return;
  }
}

bool aligned16(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15) == 0; }

StatusCode deinterlaceToC2(const u8* y, int ys, const u8* c, int cs, u8* dst, int ds, ImageSize roi, int position) {
  if (y == nullptr || c == nullptr || dst == nullptr) return StatusNullPointer;
  if (roi.width < 2 || roi.height < 2) return StatusBadSize;
  deinterlaceC2(Nv12{y, ys, c, cs}, dst, ds, roi.width & ~1, roi.height & ~1, sliceOf(position));
  return StatusOk;
}

StatusCode deinterlaceToP3(const u8* y, int ys, const u8* c, int cs, Dst3 dst, const int* ds, ImageSize roi,
                           int position) {
  if (y == nullptr || c == nullptr || dst == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (nullElem3(dst)) return StatusNullPointer;
  if (roi.width == 1 || roi.height == 1) return StatusBadSize;
  const Slice slice = sliceOf(position);
  // The wide kernels (every column by the rounded-up forms) serve the slice
  // calls on images of whole 64-column, 16-row blocks with 16-byte aligned
  // planes and steps suited to 32-byte rows.
  const bool wide = slice != kWhole && (roi.width & 62) == 0 && (roi.height & 14) == 0 && ys % 16 == 0 &&
                    cs % 32 == 0 && ds[0] % 32 == 0 && ds[1] % 32 == 0 && ds[2] % 32 == 0 && aligned16(y) &&
                    aligned16(c) && aligned16(dst[0]) && aligned16(dst[1]) && aligned16(dst[2]);
  deinterlaceP3(Nv12{y, ys, c, cs}, dst, ds, roi.width & ~1, roi.height & ~1, slice, wide);
  return StatusOk;
}

// ---- planar 4:2:0 <-> 4:1:1, 16:2:0 ----------------------------------------

// One chroma row doubled horizontally: even samples copied, odd ones the
// average with the next sample (rounded up below bound, truncated from it),
// the last sample written twice.
void doubleRow(const u8* s, int q, int bound, u8* d) {
  for (int i = 0; i + 1 < q; ++i) {
    d[2 * i] = s[i];
    d[2 * i + 1] = static_cast<u8>(i < bound ? avgUp(s[i], s[i + 1]) : avgDown(s[i], s[i + 1]));
  }
  d[2 * q - 2] = d[2 * q - 1] = s[q - 1];
}

void mixRows(const u8* a, const u8* b, int bound, u8* d, int n) {
  for (int i = 0; i < n; ++i) d[i] = static_cast<u8>(i < bound ? avgUp(a[i], b[i]) : avgDown(a[i], b[i]));
}

void chroma420To411(const u8* s, int ss, u8* d, int ds, int h, int w) {
  const int q = w / 4, last = h / 2 - 1, bound = q & ~31;
  u8 even[2][kChunk];
  for (int j = 0; j <= last; ++j)
    for (int i0 = 0; i0 < q; i0 += kChunk) {
      const int n = std::min(kChunk, q - i0);
      split2(rowOf(s, ss, j) + 2 * i0, even[0], nullptr, n);
      std::memcpy(rowOf(d, ds, 2 * j) + i0, even[0], static_cast<std::size_t>(n));
      if (j == last) {
        std::memcpy(rowOf(d, ds, 2 * j + 1) + i0, even[0], static_cast<std::size_t>(n));
        continue;
      }
      split2(rowOf(s, ss, j + 1) + 2 * i0, even[1], nullptr, n);
      mixRows(even[0], even[1], bound - i0, rowOf(d, ds, 2 * j + 1) + i0, n);
    }
}

int interpBound(int q) { return 16 * ((q - 1) / 16); }

void chroma411To420(const u8* s, int ss, u8* d, int ds, int h, int w) {
  const int q = w / 4;
  for (int k = 0; k < h / 2; ++k) doubleRow(rowOf(s, ss, 2 * k), q, interpBound(q), rowOf(d, ds, k));
}

void chroma420To1620(const u8* s, int ss, u8* d, int ds, int h, int w) {
  for (int k = 0; k < h / 4; ++k) split2(rowOf(s, ss, 2 * k), rowOf(d, ds, k), nullptr, w / 4);
}

void chroma1620To420(const u8* s, int ss, u8* d, int ds, int h, int w) {
  const int q = w / 4, n = h / 4, bound = interpBound(q);
  for (int k = 0; k < n; ++k) {
    const u8* a = rowOf(s, ss, k);
    u8* even = rowOf(d, ds, 2 * k);
    u8* odd = rowOf(d, ds, 2 * k + 1);
    doubleRow(a, q, bound, even);
    if (k == n - 1) {
      join2(a, a, odd, q);
      continue;
    }
    // The odd row mixes this row's doubling with the next one's: samples
    // 2i from the source rows, samples 2i + 1 from the interpolated ones.
    const u8* b = rowOf(s, ss, k + 1);
    for (int i = 0; i < q; ++i) {
      odd[2 * i] = static_cast<u8>(i < bound ? avgUp(a[i], b[i]) : avgDown(a[i], b[i]));
      if (i + 1 < q) {
        const int ha = i < bound ? avgUp(a[i], a[i + 1]) : avgDown(a[i], a[i + 1]);
        const int hb = i < bound ? avgUp(b[i], b[i + 1]) : avgDown(b[i], b[i + 1]);
        odd[2 * i + 1] = static_cast<u8>(i < bound ? avgUp(ha, hb) : avgDown(ha, hb));
      }
    }
    odd[2 * q - 1] = odd[2 * q - 2];
  }
}

using ChromaFn = void (*)(const u8*, int, u8*, int, int, int);

StatusCode coarse(Src3 src, const int* ss, Dst3 dst, const int* ds, ImageSize roi, int hBlock, ChromaFn f) {
  if (src == nullptr || dst == nullptr || nullElem3(src) || nullElem3(dst)) return StatusNullPointer;
  if (roi.width < 4 || roi.width % 4 != 0 || roi.height < hBlock || roi.height % hBlock != 0) return StatusBadSize;
  copyRows(src[0], ss[0], dst[0], ds[0], roi.width, roi.height);
  f(src[1], ss[1], dst[1], ds[1], roi.height, roi.width);
  f(src[2], ss[2], dst[2], ds[2], roi.height, roi.width);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::sampling

using namespace ovk::sampling;

extern "C" {

OVK_API StatusCode ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downPacked(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst, int dstStep, ImageSize roiSize) { return upPacked(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return downPlanar(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return upPlanar(pSrc, srcStep, pDst, dstStep, roiSize); }

OVK_API StatusCode ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int slicePosition) { return deinterlaceToC2(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, slicePosition); }
OVK_API StatusCode ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize, int slicePosition) { return deinterlaceToP3(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep, pDst, dstStep, roiSize, slicePosition); }

OVK_API StatusCode ovkiYCbCr420To411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return coarse(pSrc, srcStep, pDst, dstStep, roiSize, 2, chroma420To411); }
OVK_API StatusCode ovkiYCbCr411To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return coarse(pSrc, srcStep, pDst, dstStep, roiSize, 4, chroma411To420); }
OVK_API StatusCode ovkiYCbCr420To1620_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return coarse(pSrc, srcStep, pDst, dstStep, roiSize, 4, chroma420To1620); }
OVK_API StatusCode ovkiYCbCr1620To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* const pDst[3], const int dstStep[3], ImageSize roiSize) { return coarse(pSrc, srcStep, pDst, dstStep, roiSize, 4, chroma1620To420); }

}  // extern "C"
