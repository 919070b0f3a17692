// Iterative least-squares smoothing: record sizes, Init (the frequency-domain
// denominator) and the 8u filters.
//
// Each iteration solves (I + lambda/2 * c * grad^T grad) X = X0 + lambda/2 R
// in the frequency domain: the spectrum K is updated as K = (K + lambda/2 *
// F(R(X))) * D and X is its inverse transform. The spectra are kept
// transposed (one row per row-spectrum column, see Transposed), and D is
// stored once per position of that layout, so the update runs along
// contiguous rows. The transforms are the row and column 1-D DFTs of the
// record's 2-D DFT, in the same order as the library's 2-D DFT, so the
// coefficients are the same bits in another arrangement.
//
// Regions one pixel wide or high run the same iteration: the circular
// difference along a dimension of extent 1 is identically 0, so both its
// kernel spectrum (built additively, -1 and +1 on the same pixel) and its
// gradient weights vanish, leaving the 1-D filter of the single row or column.
#include <hwy/highway.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/bilateral/short_exp.h"
#include "ovki.h"
#include "ovks.h"
#include "signal/frame/element_at.h"
#include "signal/frame/unaligned.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::bilateral {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using ovk::loadAt;
using ovk::storeAt;

constexpr int kPower = 100;
constexpr int kLanes = 16;

// Record field offsets (the record sits at the caller's pointer, any address).
constexpr size_t kKindAt = 0;
constexpr size_t kDftAt = 32;
constexpr size_t kDenAt = 48;
constexpr size_t kLambdaAt = 56;
constexpr size_t kEpsAt = 64;
constexpr size_t kPAt = 72;
constexpr size_t kEAt = 80;
constexpr size_t kCAt = 88;
constexpr size_t kDftOffset = 128;

inline int64_t a64(int64_t n) { return (n + 63) & ~int64_t{63}; }

StatusCode checkKind(int kind, ImageSize roi, int dataType, int channels) {
  if ((kind & ~1) != kPower) return StatusBadArgument;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (dataType != Type8u) return StatusBadDataType;
  if (channels != 1 && channels != 3) return StatusBadChannelNumber;
  return StatusOk;
}

struct Sizes {
  int64_t spec, init, work;
};

StatusCode sizes(ImageSize roi, Sizes* out) {
  int s = 0, i = 0, b = 0;
  const StatusCode st0 = ovkiDFTGetSize_R_32f(roi, FftDivInvByN, HintNone, &s, &i, &b);
  if (st0 != StatusOk) return st0;
  const int64_t w = roi.width, h = roi.height;
  out->spec = 128 + a64(s) + w * a64(4 * h);
  out->init = std::max(i, b) + 6 * h * a64(4 * w);
  out->work = h * (a64(w) + 5 * a64(4 * w)) + b + 512;
  if (out->spec > INT_MAX || out->init > INT_MAX || out->work > INT_MAX) return StatusBadSize;
  return StatusOk;
}

// Frequency (xi, eta) of a packed real 2-D spectrum position (column x, row y).
inline int packFreq(int i, int n) {
  if (i == 0) return 0;
  if ((n & 1) == 0 && i == n - 1) return n / 2;
  return (i + 1) / 2;
}

// Weighted difference mu(d) of the two penalties. The power and exponential
// have two algorithms, a wide one (16-lane blocks) and a narrow one (4-lane
// blocks, and single lanes of it); they may differ in the last bit, and the
// divergence below fixes which of them weighs each difference.
struct Penalty {
  bool power;
  float c, p, e, eps, a;
  // mu over the lanes of d, with the power x^e and the exponential given.
  template <class D, class Pow, class Exp>
  hn::Vec<D> weigh(D d, hn::Vec<D> v, Pow&& pow, Exp&& exp) const {
    if (power) {
      const auto pw = pow(hn::MulAdd(v, v, hn::Set(d, eps)), hn::Set(d, e));
      return hn::Mul(v, hn::Sub(hn::Set(d, c), hn::Mul(hn::Set(d, p), pw)));
    }
    const auto x = hn::Max(hn::Mul(hn::Set(d, a), hn::Mul(v, v)), hn::Set(d, -87.0f));
    return hn::Mul(v, hn::Sub(hn::Set(d, c), hn::Mul(hn::Set(d, 2.0f), exp(x))));
  }
  // Wide algorithm, any tag.
  template <class D>
  hn::Vec<D> muWide(D d, hn::Vec<D> v) const {
    return weigh(
        d, v, [&](auto x, auto y) { return sx::powF(d, x, y); }, [&](auto x) { return sx::expD(d, x); });
  }
  // Narrow algorithm on the float lanes of the double tag dd (the power is
  // computed in double there).
  template <class DD>
  hn::Vec<hn::Rebind<float, DD>> muNarrow(DD dd, hn::Vec<hn::Rebind<float, DD>> v) const {
    const hn::Rebind<float, DD> d;
    return weigh(
        d, v, [&](auto x, auto y) { return sx::powE(dd, x, y); }, [&](auto x) { return sx::expC(d, x); });
  }
  // out[x] = mu(b[x] - a[x]) for x < n, wide or narrow; the partial block
  // holds zero differences in the lanes past n.
  template <bool Wide>
  void muRow(const float* a, const float* b, float* out, int n) const {
    using DD = hn::CappedTag<double, 4>;
    using DW = hn::CappedTag<float, kLanes>;
    using D = std::conditional_t<Wide, DW, hn::Rebind<float, DD>>;
    const D d;
    const DD dd;
    auto mu = [&](hn::Vec<D> v) {
      if constexpr (Wide) {
        return muWide(d, v);
      } else {
        return muNarrow(dd, v);
      }
    };
    const int L = static_cast<int>(hn::Lanes(d));
    int x0 = 0;
    for (; x0 + L <= n; x0 += L) hn::StoreU(mu(hn::Sub(hn::LoadU(d, b + x0), hn::LoadU(d, a + x0))), d, out + x0);
    if (x0 < n) {
      alignas(64) float t[kLanes] = {};
      for (int k = 0; x0 + k < n; ++k) t[k] = loadAt(b, x0 + k) - loadAt(a, x0 + k);
      hn::Store(mu(hn::Load(d, t)), d, t);
      std::memcpy(out + x0, t, sizeof(float) * (n - x0));
    }
  }
  // Narrow mu of the one difference b - a.
  float muOne(float a, float b) const {
    float o;
    muRow<false>(&a, &b, &o, 1);
    return o;
  }
};

// R(x, y) = mu(dx(x-1, y)) - mu(dx(x, y)) + mu(dy(x, y-1)) - mu(dy(x, y)),
// all differences circular, evaluated left to right. A dimension of extent 1
// has no differences and adds nothing. dyPrev and dyCur hold w floats each
// (used when h > 1), shifted w floats (used when w > 1).
//
// Which algorithm weighs what: the wrap row's vertical values (used by row 0)
// wide in whole 16-lane blocks and narrow after them; in rows 0 to h-2 the
// horizontal and vertical values wide, except that the last column's output
// takes narrow values of its left and wrap horizontal differences and of its
// vertical one (the latter also serves the next row); the last row narrow.
void divergence(const Penalty& pen, const float* u, int64_t fp, float* r, int w, int h, float* dyPrev, float* dyCur,
                float* shifted) {
  if (h > 1) {
    const float* last = u + (h - 1) * fp;
    const int wide = w / kLanes * kLanes;
    pen.muRow<true>(last, u, dyPrev, wide);
    pen.muRow<false>(last + wide, u + wide, dyPrev + wide, w - wide);
  }
  for (int y = 0; y < h; ++y) {
    const float* uy = u + y * fp;
    const float* un = u + (y + 1 < h ? y + 1 : 0) * fp;
    float* ry = r + y * fp;
    const bool wide = y + 1 < h;
    if (w > 1) {
      std::memcpy(shifted, uy + 1, sizeof(float) * (w - 1));
      storeAt(shifted, w - 1, loadAt(uy, 0));
      if (wide) {
        pen.muRow<true>(uy, shifted, ry, w);
      } else {
        pen.muRow<false>(uy, shifted, ry, w);
      }
      const float wrap = loadAt(ry, w - 1);
      const float left = wide ? pen.muOne(loadAt(uy, w - 2), loadAt(uy, w - 1)) : loadAt(ry, w - 2);
      const float right = wide ? pen.muOne(loadAt(uy, w - 1), loadAt(uy, 0)) : wrap;
      storeAt(ry, w - 1, left - right);
      for (int x = w - 2; x > 0; --x) storeAt(ry, x, loadAt(ry, x - 1) - loadAt(ry, x));
      storeAt(ry, 0, wrap - loadAt(ry, 0));
    } else {
      storeAt(ry, 0, 0.0f);
    }
    if (h > 1) {
      if (wide) {
        pen.muRow<true>(uy, un, dyCur, w - 1);
        storeAt(dyCur, w - 1, pen.muOne(loadAt(uy, w - 1), loadAt(un, w - 1)));
      } else {
        pen.muRow<false>(uy, un, dyCur, w);
      }
      for (int x = 0; x < w; ++x) storeAt(ry, x, loadAt(ry, x) + loadAt(dyPrev, x) - loadAt(dyCur, x));
      std::swap(dyPrev, dyCur);
    }
  }
}

// The filter's 2-D real DFT, spectrum transposed: w rows of h floats, rows
// contiguous. Row 0 is the Pack-order column transform of the row spectra's
// column 0, rows 2k-1 and 2k the complex column transform of row-spectrum
// columns 2k-1, 2k (h interleaved values), and for an even width row w-1 that
// of the last column. A dimension of extent 1 runs transforms of length 1,
// so one-row and one-column regions keep the same layout.
struct Transposed {
  static constexpr int kBlock = 8;
  int w, h;
  const DftSpec *rowReal, *colReal, *colCplx;
  uint8_t* rowWork;   // the row transforms' work memory
  float* vec;         // up to eight gathered complex columns, 16h floats
  uint8_t* realWork;  // the real column transforms' work memory, behind one column
  uint8_t* work;      // the complex ones', behind eight

  Transposed(const uint8_t* dft2d, uint8_t* buffer, int width, int height) : w(width), h(height) {
    rowReal = colReal = colCplx = nullptr;
    if (dft2d) {
      const uint8_t* s = align64(dft2d);
      colCplx = ovk::load<const DftSpec*>(s + 32);
      rowReal = ovk::load<const DftSpec*>(s + 40);
      colReal = ovk::load<const DftSpec*>(s + 48);
      if (!colReal) colReal = rowReal;
    }
    uint8_t* b = buffer ? align64(buffer) : nullptr;
    rowWork = b;
    vec = reinterpret_cast<float*>(b);
    realWork = b + a64(8 * int64_t{h});
    work = b + a64(64 * int64_t{h});
  }
  static const uint8_t* align64(const uint8_t* p) {
    return p + ((64 - (reinterpret_cast<uintptr_t>(p) & 63)) & 63);
  }
  static uint8_t* align64(uint8_t* p) { return p + ((64 - (reinterpret_cast<uintptr_t>(p) & 63)) & 63); }
  bool lastReal() const { return w > 1 && (w & 1) == 0; }

  // src (rows sp floats apart) -> rows (rp apart) -> dst; rows may be src.
  void forward(const float* src, int64_t sp, float* rows, int64_t rp, float* dst) const {
    for (int y = 0; y < h; ++y) ovksDFTFwd_RToPack_32f(src + y * sp, rows + y * rp, rowReal, rowWork);
    auto realCol = [&](int x) {
      for (int y = 0; y < h; ++y) vec[y] = loadAt(rows, y * rp + x);
      ovksDFTFwd_RToPack_32f(vec, dst + int64_t{x} * h, colReal, realWork);
    };
    realCol(0);
    // Complex columns eight at a time: one pass over the rows gathers them.
    const int pairs = (w - 1) / 2;
    for (int k0 = 1; k0 <= pairs; k0 += kBlock) {
      const int n = std::min(kBlock, pairs - k0 + 1);
      for (int y = 0; y < h; ++y) {
        const float* row = rows + y * rp + 2 * k0 - 1;
        for (int j = 0; j < n; ++j) {
          vec[int64_t{j} * 2 * h + 2 * y] = loadAt(row, 2 * j);
          vec[int64_t{j} * 2 * h + 2 * y + 1] = loadAt(row, 2 * j + 1);
        }
      }
      for (int j = 0; j < n; ++j)
        ovksDFTFwd_CToC_32fc(reinterpret_cast<const Complex32f*>(vec + int64_t{j} * 2 * h),
                             reinterpret_cast<Complex32f*>(dst + int64_t{2 * (k0 + j) - 1} * h), colCplx, work);
    }
    if (lastReal()) realCol(w - 1);
  }

  // Transposed spectrum (only read) -> image dst, rows dp floats apart.
  void inverse(const float* src, float* dst, int64_t dp) const {
    auto realCol = [&](int x) {
      ovksDFTInv_PackToR_32f(src + int64_t{x} * h, vec, colReal, realWork);
      for (int y = 0; y < h; ++y) storeAt(dst, y * dp + x, vec[y]);
    };
    realCol(0);
    const int pairs = (w - 1) / 2;
    for (int k0 = 1; k0 <= pairs; k0 += kBlock) {
      const int n = std::min(kBlock, pairs - k0 + 1);
      for (int j = 0; j < n; ++j)
        ovksDFTInv_CToC_32fc(reinterpret_cast<const Complex32f*>(src + int64_t{2 * (k0 + j) - 1} * h),
                             reinterpret_cast<Complex32f*>(vec + int64_t{j} * 2 * h), colCplx, work);
      for (int y = 0; y < h; ++y) {
        float* row = dst + y * dp + 2 * k0 - 1;
        for (int j = 0; j < n; ++j) {
          storeAt(row, 2 * j, vec[int64_t{j} * 2 * h + 2 * y]);
          storeAt(row, 2 * j + 1, vec[int64_t{j} * 2 * h + 2 * y + 1]);
        }
      }
    }
    if (lastReal()) realCol(w - 1);
    for (int y = 0; y < h; ++y) ovksDFTInv_PackToR_32f(dst + y * dp, dst + y * dp, rowReal, rowWork);
  }

  // Frequency (xi, eta) whose real or imaginary part sits at position i of
  // transposed row r.
  void freqOf(int r, int i, int* xi, int* eta) const {
    if (r == 0 || (lastReal() && r == w - 1)) {
      *xi = r == 0 ? 0 : w / 2;
      *eta = packFreq(i, h);
    } else {
      *xi = (r + 1) / 2;
      *eta = static_cast<int>((int64_t{r - (2 * *xi - 1)} * h + i) / 2);
    }
  }
};

// dst = (dst + value * src) * den, n contiguous floats.
void mulAddDiv(const float* src, const float* den, float* dst, int64_t n, float value) {
  const hn::ScalableTag<float> d;
  const int64_t L = static_cast<int64_t>(hn::Lanes(d));
  const auto v = hn::Set(d, value);
  int64_t i = 0;
  for (; i + L <= n; i += L)
    hn::StoreU(hn::Mul(hn::MulAdd(v, hn::LoadU(d, src + i), hn::LoadU(d, dst + i)), hn::LoadU(d, den + i)), d,
               dst + i);
  for (; i < n; ++i) storeAt(dst, i, std::fma(value, loadAt(src, i), loadAt(dst, i)) * loadAt(den, i));
}

// The filter's transforms, update and denominator layout by the names and
// arguments the record and work buffer are described with (steps in bytes;
// spectra rows 4h bytes apart, the denominator's a64(4h)).
void ils_ovkiDFTFwd_RToPack_32f_C1R(const float* src, int srcStep, float* rows, int rowsStep, float* dst, int,
                                    const uint8_t* spec, uint8_t* buffer) {
  const uint8_t* s = Transposed::align64(spec);
  const int w = ovk::load<int32_t>(s + 4), h = ovk::load<int32_t>(s + 8);
  Transposed(spec, buffer, w, h).forward(src, srcStep / 4, rows, rowsStep / 4, dst);
}
void ils_ovkiDFTFwd_RToPack_32f_C1R_I(float* srcRows, int srcStep, float* dst, int dstStep, const uint8_t* spec,
                                      uint8_t* buffer) {
  ils_ovkiDFTFwd_RToPack_32f_C1R(srcRows, srcStep, srcRows, srcStep, dst, dstStep, spec, buffer);
}
void ils_ovkiDFTInv_PackToR_32f_C1R_I(const float* src, int, float* dst, int dstStep, const uint8_t* spec,
                                      uint8_t* buffer) {
  const uint8_t* s = Transposed::align64(spec);
  const int w = ovk::load<int32_t>(s + 4), h = ovk::load<int32_t>(s + 8);
  Transposed(spec, buffer, w, h).inverse(src, dst, dstStep / 4);
}
// D from image order (column xi holds D(xi, eta)) into the transposed layout.
void ownDFTTransp_32f_c1(const float* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi) {
  const Transposed t(nullptr, nullptr, roi.width, roi.height);
  for (int r = 0; r < roi.width; ++r)
    for (int i = 0; i < roi.height; ++i) {
      int xi = 0, eta = 0;
      t.freqOf(r, i, &xi, &eta);
      const float dv = loadAt(src, int64_t{eta} * (srcStep / 4) + xi);
      std::memcpy(dst + int64_t{r} * dstStep + int64_t{i} * 4, &dv, 4);
    }
}
// srcDst = (srcDst + value * src) * den, roi.height rows of roi.width floats.
void ilsMulAddDiv_32f_C1IR(const float* src, int srcStep, const float* den, int denStep, float* srcDst,
                           int srcDstStep, double value, ImageSize roi) {
  const float v = static_cast<float>(value);
  for (int y = 0; y < roi.height; ++y)
    mulAddDiv(src + int64_t{y} * (srcStep / 4), den + int64_t{y} * (denStep / 4),
              srcDst + int64_t{y} * (srcDstStep / 4), roi.width, v);
}

struct Layout {
  int w, h;
  int64_t pitch, plane, f;
};

Layout layout(ImageSize roi) {
  Layout l{roi.width, roi.height, a64(4 * int64_t{roi.width}), 0, 0};
  l.plane = l.h * a64(l.w);
  l.f = l.h * l.pitch;
  return l;
}

StatusCode initSpec(int kind, ImageSize roi, int dataType, int channels, double lambda, double eps, double p,
                    double sigma, uint8_t* spec, uint8_t* ib) {
  StatusCode s = checkKind(kind, roi, dataType, channels);
  if (s != StatusOk) return s;
  if (!spec || !ib) return StatusNullPointer;
  if (kind != kPower && sigma == 0.0) return StatusBadValueBounds;
  Sizes z;
  if ((s = sizes(roi, &z)) != StatusOk) return s;
  int ds = 0, di = 0, db = 0;
  ovkiDFTGetSize_R_32f(roi, FftDivInvByN, HintNone, &ds, &di, &db);
  const Layout l = layout(roi);
  const int w = l.w, h = l.h;
  const int pitch = static_cast<int>(l.pitch);

  uint8_t* dft = spec + kDftOffset;
  float* den = reinterpret_cast<float*>(spec + kDftOffset + a64(ds));
  uint8_t* dftMem = ib + 6 * l.f;
  if ((s = ovkiDFTInit_R_32f(roi, FftDivInvByN, HintNone, dft, dftMem)) != StatusOk) return s;
  const auto* dspec = reinterpret_cast<const Dft2DSpec*>(dft);

  float* kx = reinterpret_cast<float*>(ib);
  float* ky = reinterpret_cast<float*>(ib + l.f);
  auto* full = reinterpret_cast<Complex32f*>(ib + 2 * l.f);
  float* mag = reinterpret_cast<float*>(ib + 4 * l.f);
  float* ones = reinterpret_cast<float*>(ib + 5 * l.f);
  const int64_t fp = l.pitch / 4;

  // The circular difference kernels, built additively so that a dimension of
  // extent 1 gives the zero kernel.
  ovkiSet_32f_C1R(0.0f, kx, pitch, roi);
  ovkiSet_32f_C1R(0.0f, ky, pitch, roi);
  storeAt(kx, 0, loadAt(kx, 0) - 1.0f);
  storeAt(kx, w - 1, loadAt(kx, w - 1) + 1.0f);
  storeAt(ky, 0, loadAt(ky, 0) - 1.0f);
  storeAt(ky, (h - 1) * fp, loadAt(ky, (h - 1) * fp) + 1.0f);
  ovkiDFTFwd_RToPack_32f_C1R(kx, pitch, kx, pitch, dspec, dftMem);
  ovkiPackToCplxExtend_32f32fc_C1R(kx, roi, pitch, full, 2 * pitch);
  ovkiMagnitude_32fc32f_C1R(full, 2 * pitch, kx, pitch, roi);
  ovkiSqr_32f_C1R(kx, pitch, mag, pitch, roi);
  ovkiDFTFwd_RToPack_32f_C1R(ky, pitch, ky, pitch, dspec, dftMem);
  ovkiPackToCplxExtend_32f32fc_C1R(ky, roi, pitch, full, 2 * pitch);
  ovkiMagnitude_32fc32f_C1R(full, 2 * pitch, ky, pitch, roi);
  ovkiSqr_32f_C1IR(ky, pitch, roi);
  ovkiAdd_32f_C1IR(ky, pitch, mag, pitch, roi);

  double c = 2.0, e = sigma;
  if (kind == kPower) {
    e = std::fma(p, 0.5, -1.0);
    c = p * ovksPowOne(eps, e);
  }
  const float lam = static_cast<float>(lambda);
  ovkiMulC_32f_C1IR(static_cast<float>(lambda * 0.5 * c), mag, pitch, roi);
  ovkiAddC_32f_C1IR(1.0f, mag, pitch, roi);
  ovkiSet_32f_C1R(1.0f, ones, pitch, roi);
  ovkiDiv_32f_C1IR(mag, pitch, ones, pitch, roi);

  // D in the spectra's transposed layout, rows a64(4h) bytes apart.
  ownDFTTransp_32f_c1(ones, pitch, reinterpret_cast<uint8_t*>(den), static_cast<int>(a64(4 * int64_t{h})), roi);

  ovk::store<int32_t>(spec + kKindAt, kind);
  ovk::store<uint8_t*>(spec + kDftAt, dft);
  ovk::store<float*>(spec + kDenAt, den);
  ovk::store<float>(spec + kLambdaAt, lam);
  ovk::store<double>(spec + kEpsAt, kind == kPower ? eps : 0.0);
  ovk::store<double>(spec + kPAt, kind == kPower ? p : 0.0);
  ovk::store<double>(spec + kEAt, e);
  ovk::store<double>(spec + kCAt, c);
  return StatusOk;
}

// Filters one 8-bit plane (rows srcStep / dstStep bytes apart, any step >= 0).
void filterPlane(const uint8_t* src, int64_t srcStep, uint8_t* dst, int64_t dstStep, const Layout& l, int numIter,
                 const uint8_t* spec, uint8_t* buf) {
  const int w = l.w, h = l.h;
  const int pitch = static_cast<int>(l.pitch);
  const int64_t fp = l.pitch / 4;
  const ImageSize roi{w, h}, row{w, 1};
  uint8_t* p0 = buf + l.plane;
  float* X = reinterpret_cast<float*>(p0);
  float* A = reinterpret_cast<float*>(p0 + l.f);
  float* K = reinterpret_cast<float*>(p0 + 2 * l.f);
  float* R = reinterpret_cast<float*>(p0 + 3 * l.f);
  float* S = reinterpret_cast<float*>(p0 + 4 * l.f);
  uint8_t* work = p0 + 5 * l.f;
  const float* den = ovk::load<float*>(spec + kDenAt);
  const int kind = ovk::load<int32_t>(spec + kKindAt);
  const float lam = ovk::load<float>(spec + kLambdaAt);

  for (int y = 0; y < h; ++y)
    ovkiScaleC_8u32f_C1R(src + y * srcStep, 1, 0.00392156862745098, 0.0, X + y * fp, pitch, row, HintAccurate);
  // K transposed, the row spectra in A.
  const uint8_t* dft = ovk::load<uint8_t*>(spec + kDftAt);
  const int kp = 4 * h, dp = static_cast<int>(a64(4 * int64_t{h}));
  ils_ovkiDFTFwd_RToPack_32f_C1R(X, pitch, A, pitch, K, kp, dft, work);

  Penalty pen{};
  pen.power = kind == kPower;
  pen.c = static_cast<float>(ovk::load<double>(spec + kCAt));
  pen.p = static_cast<float>(ovk::load<double>(spec + kPAt));
  pen.e = static_cast<float>(ovk::load<double>(spec + kEAt));
  pen.eps = static_cast<float>(ovk::load<double>(spec + kEpsAt));
  if (!pen.power) {
    const double sg = ovk::load<double>(spec + kEAt);
    pen.a = static_cast<float>(-0.5 / (sg * sg));
  }
  const float half = static_cast<float>(static_cast<double>(lam) / 2.0);
  // Row buffers of the divergence: the two vertical rows in the row-spectrum
  // image (two rows whenever h > 1), the shifted row in the R-spectrum image,
  // which the divergence finishes with before the transform writes it.
  float* dyPrev = A;
  float* dyCur = A + fp;
  for (int it = 0; it < numIter; ++it) {
    divergence(pen, X, fp, R, w, h, dyPrev, dyCur, S);
    ils_ovkiDFTFwd_RToPack_32f_C1R_I(R, pitch, S, kp, dft, work);
    ilsMulAddDiv_32f_C1IR(S, kp, den, dp, K, kp, half, ImageSize{h, w});
    ils_ovkiDFTInv_PackToR_32f_C1R_I(K, kp, X, pitch, dft, work);
  }
  ovkiMulC_32f_C1IR(255.0f, X, pitch, roi);
  for (int y = 0; y < h; ++y) ovkiConvert_32f8u_C1R(X + y * fp, pitch, dst + y * dstStep, 1, row, RoundNearestEven);
}

template <int C>
StatusCode filterEntry(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, ImageSize roi, int numIter,
                       const uint8_t* spec, uint8_t* buf) {
  if (!src || !dst || !spec || !buf) return StatusNullPointer;
  if (srcStep < 0 || dstStep < 0) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (numIter < 0) return StatusBadArgument;
  const Layout l = layout(roi);
  if (C == 1) {
    filterPlane(src, srcStep, dst, dstStep, l, numIter, spec, buf);
    return StatusOk;
  }
  // Each channel through the 8-bit plane at the start of the work buffer;
  // rows one at a time so that any step, 0 included, is honoured.
  const ImageSize row{roi.width, 1};
  const int64_t pp = a64(roi.width);
  for (int k = 0; k < 3; ++k) {
    for (int y = 0; y < roi.height; ++y) ovkiCopy_8u_C3C1R(src + int64_t{y} * srcStep + k, 1, buf + y * pp, 1, row);
    filterPlane(buf, pp, buf, pp, l, numIter, spec, buf);
    for (int y = 0; y < roi.height; ++y) ovkiCopy_8u_C1C3R(buf + y * pp, 1, dst + int64_t{y} * dstStep + k, 1, row);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::image::bilateral

extern "C" {

OVK_API StatusCode ovkiFilterILSGetBufferSize(ILSPenalty kind, ImageSize roiSize, DataTypeCode dataType,
                                              int numChannels, int* pSpecSize, int* pInitBufferSize,
                                              int* pBufferSize) {
  using namespace ovk::image::bilateral;
  StatusCode s = checkKind(kind, roiSize, dataType, numChannels);
  if (s != StatusOk) return s;
  if (!pSpecSize || !pInitBufferSize || !pBufferSize) return StatusNullPointer;
  Sizes z;
  if ((s = sizes(roiSize, &z)) != StatusOk) return s;
  *pSpecSize = static_cast<int>(z.spec);
  *pInitBufferSize = static_cast<int>(z.init);
  *pBufferSize = static_cast<int>(z.work);
  return StatusOk;
}

OVK_API StatusCode ovkiFilterILSInit(ILSPenalty kind, ImageSize roiSize, DataTypeCode dataType, int numChannels,
                                     double lambda, double epsilon, double p, double sigma, FilterILSSpec* pSpec,
                                     uint8_t* pInitBuffer) {
  return ovk::image::bilateral::initSpec(kind, roiSize, dataType, numChannels, lambda, epsilon, p, sigma,
                                         reinterpret_cast<uint8_t*>(pSpec), pInitBuffer);
}

OVK_API StatusCode ovkiFilterILS_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        ImageSize roiSize, int numIter, const FilterILSSpec* pSpec,
                                        uint8_t* pBuffer) {
  return ovk::image::bilateral::filterEntry<1>(pSrc, srcStep, pDst, dstStep, roiSize, numIter,
                                               reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

OVK_API StatusCode ovkiFilterILS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                        ImageSize roiSize, int numIter, const FilterILSSpec* pSpec,
                                        uint8_t* pBuffer) {
  return ovk::image::bilateral::filterEntry<3>(pSrc, srcStep, pDst, dstStep, roiSize, numIter,
                                               reinterpret_cast<const uint8_t*>(pSpec), pBuffer);
}

}  // extern "C"
