// Super-sampling record: index tables at the table start (vertical, then
// horizontal), the float weight tables each at the next 32-byte boundary.
#include <cmath>
#include <cstring>
#include <numeric>

#include "image/resize/supersample/super.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::super {
namespace {

std::uint32_t tapsOf(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t q = s / d, r = s % d;
  return q + (r == 0 ? 0 : (r == 1 ? 1 : 2));
}

void setAxis(ResizeAxis& a, std::int64_t src, std::int64_t dst) {
  const std::uint64_t g = std::gcd(static_cast<std::uint64_t>(src), static_cast<std::uint64_t>(dst));
  a.srcLen = static_cast<std::uint32_t>(src);
  a.dstLen = static_cast<std::uint32_t>(dst);
  a.srcReduced = static_cast<std::uint32_t>(static_cast<std::uint64_t>(src) / g);
  a.dstReduced = static_cast<std::uint32_t>(static_cast<std::uint64_t>(dst) / g);
  a.taps = tapsOf(a.srcReduced, a.dstReduced);
}

std::uint8_t* up32(std::uint8_t* base, std::uint8_t* p) {
  return base + ((p - base + 31) & ~std::ptrdiff_t{31});
}

// Fraction of a source pixel by which a shift moves an axis's windows:
// frac(shift srcLen / dstLen), in [0, 1).
double fracOf(double shift, std::int64_t src, std::int64_t dst) {
  const double v = -shift * static_cast<double>(src) / static_cast<double>(dst);
  const double f = std::trunc(v) - v;
  return f < 0 ? f + 1.0 : f;
}

// An axis of equal extents and no fractional shift is the single entry
// (0, 1); the shifted record builds every other axis with the shifted
// windows.
void fillAxis(ResizeAxis& a, bool shifted, double frac) {
  if (a.srcLen == a.dstLen && frac == 0.0) {
    a.index[0] = 0;
    a.coeffs32f[0] = 1.0f;
  } else if (!shifted) {
    superKernel(a.srcReduced, a.dstReduced, a.taps, a.index, a.coeffs32f);
  } else {
    superShiftKernel(a.srcReduced, a.dstReduced, a.taps, a.index, a.coeffs32f, a.srcLen, frac);
  }
}

// The placement shift and smooth-edge flag of a shifted record.
struct Shift {
  double x, y;
  std::int32_t flag;
};

// shift null: the plain record.
StatusCode build(ImageSizeL src, ImageSizeL dst, int dataType, std::uint32_t id, ResizeSpec* pSpec,
                 const Shift* shift = nullptr) {
  ResizeSpec* s = alignedSpec(pSpec);
  std::memset(static_cast<void*>(s), 0, sizeof(ResizeSpec));
  s->specId = id;
  s->coeffType = dataType == 19 ? kCoeff64f : kCoeff32f;
  s->interpolation = InterpSuper;
  s->mode = 2;
  s->dataType = dataType;
  s->srcSize = src;
  s->dstSize = dst;
  setAxis(s->axisY, src.height, dst.height);
  setAxis(s->axisX, src.width, dst.width);
  double fy = 0.0, fx = 0.0;
  if (shift != nullptr) {
    s->superShiftFlag = shift->flag;
    s->shiftX = std::fabs(shift->x) < 1e-10 ? 0.0 : shift->x;
    s->shiftY = std::fabs(shift->y) < 1e-10 ? 0.0 : shift->y;
    fx = fracOf(s->shiftX, src.width, dst.width);
    fy = fracOf(s->shiftY, src.height, dst.height);
    if (ovksFabsOne(fx) > 0) ++s->axisX.taps;
    if (ovksFabsOne(fy) > 0) ++s->axisY.taps;
  }
  const std::size_t ny = static_cast<std::size_t>(s->axisY.dstReduced) * s->axisY.taps;
  const std::size_t nx = static_cast<std::size_t>(s->axisX.dstReduced) * s->axisX.taps;
  auto* base = reinterpret_cast<std::uint8_t*>(s);
  s->axisY.index = reinterpret_cast<std::int32_t*>(base + sizeof(ResizeSpec));
  s->axisX.index = s->axisY.index + ny;
  s->axisY.coeffs32f =
      reinterpret_cast<float*>(up32(base, reinterpret_cast<std::uint8_t*>(s->axisX.index + nx)));
  s->axisX.coeffs32f =
      reinterpret_cast<float*>(up32(base, reinterpret_cast<std::uint8_t*>(s->axisY.coeffs32f + ny)));
  fillAxis(s->axisY, shift != nullptr, fy);
  fillAxis(s->axisX, shift != nullptr, fx);
  return StatusOk;
}

StatusCode checkSizes(ImageSizeL src, ImageSizeL dst, const ResizeSpec* pSpec) {
  if (pSpec == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0)
    return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0 ||
      dst.width > src.width || dst.height > src.height)
    return StatusBadSize;
  return StatusOk;
}

}  // namespace

// Window p starts at p c; its first pixel counts with the part h that the
// previous window left, full pixels follow, and the last one counts with
// what remains. Weights of 1e-10 or less are stored as 0; unused entries
// repeat the last index with weight 0.
void superKernel(std::uint32_t srcReduced, std::uint32_t dstReduced, std::uint32_t taps,
                 std::int32_t* index, float* weights) {
  const double c = static_cast<double>(srcReduced) / static_cast<double>(dstReduced);
  double h = 1.0;
  auto put = [&](std::uint32_t p, std::uint32_t k, std::int64_t i, double w) {
    index[p * taps + k] = static_cast<std::int32_t>(i);
    weights[p * taps + k] = w <= 1e-10 ? 0.0f : static_cast<float>(w);
  };
  for (std::uint32_t p = 0; p < dstReduced; ++p) {
    const std::int64_t l = static_cast<std::int64_t>(static_cast<double>(p) * c);
    put(p, 0, l, h);
    double m = c - h;
    std::uint32_t k = 1;
    while (k + 2 <= taps && m >= 1.0) {
      put(p, k, l + k, 1.0);
      m -= 1.0;
      ++k;
    }
    if (p == dstReduced - 1 && l + k >= srcReduced)
      put(p, k, srcReduced - 1, 0.0);
    else
      put(p, k, l + k, m);
    if (k + 1 < taps) put(p, k + 1, l + k, 0.0);
    h = 1.0 - m;
  }
}

// Windows shifted by frac: window p is [1 - b + p c, 1 - b + (p + 1) c) from
// the period start, b = frac (1 when frac is 0), so the first pixel counts
// with b and each later window starts on the pixel where the previous one
// ended. No entry of the last window reaches index srcLen: the full-pixel
// run stops there and the final entry is left out. Unused entries repeat
// the last index written with weight 0.
void superShiftKernel(std::uint32_t srcReduced, std::uint32_t dstReduced, std::uint32_t taps,
                      std::int32_t* index, float* weights, std::uint32_t srcLen, double frac) {
  const double c = static_cast<double>(srcReduced) / static_cast<double>(dstReduced);
  double b = frac > 1e-10 ? frac : 1.0;
  std::int64_t first = 0;
  auto put = [&](std::uint32_t p, std::uint32_t k, std::int64_t i, double w) {
    index[p * taps + k] = static_cast<std::int32_t>(i);
    weights[p * taps + k] = w <= 1e-10 ? 0.0f : static_cast<float>(w);
  };
  for (std::uint32_t p = 0; p < dstReduced; ++p) {
    const bool last = p == dstReduced - 1;
    put(p, 0, first, b);
    std::int64_t written = first;
    double m = c - b;
    std::uint32_t k = 1;
    bool cut = false;
    while (k + 2 <= taps && m >= 1.0) {
      if (last && first + k >= srcLen) {
        cut = true;
        break;
      }
      put(p, k, first + k, 1.0);
      written = first + k;
      m -= 1.0;
      ++k;
    }
    if (!cut && !(last && first + k >= srcLen)) {
      put(p, k, first + k, m);
      written = first + k;
      ++k;
    }
    for (; k < taps; ++k) put(p, k, written, 0.0);
    b = 1.0 - m;
    first = written;
  }
}

StatusCode superInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec) {
  const ImageSizeL s{src.width, src.height}, d{dst.width, dst.height};
  if (const StatusCode st = checkSizes(s, d, pSpec); st != StatusOk) return st;
  return build(s, d, 1, kSpecId, pSpec);
}

StatusCode superInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec) {
  if (const StatusCode st = checkSizes(src, dst, pSpec); st != StatusOk) return st;
  if (src.width >= kMaxExtentL || src.height >= kMaxExtentL) return StatusSizeBeyondIntRange;
  if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13) return StatusBadDataType;
  return build(src, dst, dataType, kSpecIdL, pSpec);
}

StatusCode superShiftInit(ImageSize src, ImageSize dst, int border, int superShiftFlag, int numChannels,
                          double shiftX, double shiftY, int dataType, ResizeSpec* pSpec) {
  const ImageSizeL s{src.width, src.height}, d{dst.width, dst.height};
  if (const StatusCode st = checkSizes(s, d, pSpec); st != StatusOk) return st;
  if (border != BorderTransparent) return StatusBadBorderType;
  if (numChannels != 1 && numChannels != 3 && numChannels != 4) return StatusBadChannelNumber;
  const Shift shift{shiftX, shiftY, superShiftFlag};
  return build(s, d, dataType, kSpecId, pSpec, &shift);
}

}  // namespace ovk::image::resize::super
