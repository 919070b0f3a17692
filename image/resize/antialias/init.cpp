// Antialiasing resize records: linear, cubic (B, C) and Lanczos windows
// stretched by the reduction. On an axis whose destination is shorter than
// its source the half-support grows to ceil(K srcLen / dstLen) and the
// window is evaluated at distances scaled by s = dstLen / srcLen, so every
// source pixel contributes. Each position's 2 S weights are normalised to
// sum 1. The header is not cleared: only the fields below are written.
#include "image/resize/antialias/antialias.h"

#include <cmath>
#include <cstring>

#include "signal/frame/fpctl.h"
#include "signal/scalar/trig_one.h"

namespace ovk::image::resize::antialias {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The init buffer may sit at any byte address: its doubles go through memcpy.
inline void storeD(std::uint8_t* p, std::size_t i, double v) { std::memcpy(p + 8 * i, &v, 8); }
inline double loadD(const std::uint8_t* p, std::size_t i) {
  double v;
  std::memcpy(&v, p + 8 * i, 8);
  return v;
}

std::uint8_t* up32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

// Index and fraction per destination position: x = (i + 0.5) r - 0.5 with r
// the reduced ratio, index floor(x), fraction x - floor(x); head and tail
// count the positions whose taps leave the source.
void buildFilterAA(ResizeAxis& axis, std::uint8_t* frac, int support) {
  const double r = static_cast<double>(axis.srcReduced) / static_cast<double>(axis.dstReduced);
  std::uint32_t head = 0, tail = 0;
  for (std::uint32_t i = 0; i < axis.dstLen; ++i) {
    const double x = (static_cast<double>(i) + 0.5) * r - 0.5;
    const double f = std::floor(x);
    axis.index[i] = static_cast<std::int32_t>(f);
    storeD(frac, i, x - f);
    head += x < support - 1 ? 1 : 0;
    tail += x >= static_cast<double>(axis.srcLen) - support ? 1 : 0;
  }
  axis.headCount = head;
  axis.tailCount = tail;
}

struct Window {
  enum Kind { kLinear, kCubic, kLanczos2, kLanczos3 } kind;
  double b, c;
};

// Window value at distance u >= 0; float kernels round their intermediate
// values as the double kernels would not.
template <class W>
W windowAt(const Window& w, W u) {
  switch (w.kind) {
    case Window::kLinear:
      return u < 1 ? W(1) - u : W(0);
    case Window::kCubic: {
      const double B = w.b, C = w.c, x = u;
      double v = 0;
      if (x < 1)
        v = ((2 - 1.5 * B - C) * x + (2 * B - 3 + C)) * x * x + (1 - B / 3);
      else if (x < 2)
        v = (((-B / 6 - C) * x + (B + 5 * C)) * x - (2 * B + 8 * C)) * x + (4 * B / 3 + 4 * C);
      return static_cast<W>(v);
    }
    default: {
      const double a = w.kind == Window::kLanczos2 ? 2 : 3;
      if (u >= a) return W(0);
      auto sinc = [](W z) -> W {
        if (z == 0) return W(1);
        const W pz = static_cast<W>(kPi * static_cast<double>(z));
        return static_cast<W>(ovksSinOne(static_cast<double>(pz)) / static_cast<double>(pz));
      };
      return static_cast<W>(sinc(u) * sinc(static_cast<W>(static_cast<double>(u) / a)));
    }
  }
}

// 2 S weights per position at x_k = (1 - S + k) - t, scaled distances
// |x_k s|, weights v s normalised by their sum.
template <class W>
void weigh(const std::uint8_t* frac, std::uint32_t count, W* weights, int support, double scale, const Window& win) {
  if (support == 0) return;
  const int taps = 2 * support;
  for (std::uint32_t i = 0; i < count; ++i) {
    W* w = weights + static_cast<std::size_t>(i) * taps;
    W x = static_cast<W>(static_cast<double>(1 - support) - loadD(frac, i));
    W sum = 0;
    for (int k = 0; k < taps; ++k, x += W(1)) {
      const W u = static_cast<W>(std::fabs(static_cast<double>(x) * scale));
      w[k] = static_cast<W>(static_cast<double>(windowAt<W>(win, u)) * scale);
      sum += w[k];
    }
    for (int k = 0; k < taps; ++k) w[k] /= sum;
  }
}

// Extents, reduced pair and no tables yet.
void startAxis(ResizeAxis& a, std::int64_t src, std::int64_t dst) {
  setAxis(a, static_cast<std::uint32_t>(src), static_cast<std::uint32_t>(dst));
  a.coeffs32f = nullptr;
  a.coeffs64f = nullptr;
  a.coeffsQ14 = nullptr;
  a.coeffsSecond32f = nullptr;
}

// Half-support and scale of one axis for base support K.
void stretch(std::int64_t src, std::int64_t dst, int K, std::int32_t* support, double* scale) {
  const double ratio = static_cast<double>(dst) / static_cast<double>(src);
  if (ratio < 1) {
    const double q = K * static_cast<double>(src) / static_cast<double>(dst);
    const double t = std::trunc(q);
    *support = static_cast<std::int32_t>(t == q ? t : t + 1);
    *scale = ratio;
  } else {
    *support = K;
    *scale = 1;
  }
}

template <class W>
W* placeTables(ResizeSpec* s, std::uint8_t* after, std::int64_t W_, std::int64_t H) {
  auto* y = reinterpret_cast<W*>(up32(after));
  auto* x = reinterpret_cast<W*>(up32(reinterpret_cast<std::uint8_t*>(y + 2 * s->supportY * H)));
  (void)W_;
  if constexpr (sizeof(W) == 4) {
    s->axisY.coeffs32f = y;
    s->axisX.coeffs32f = x;
  } else {
    s->axisY.coeffs64f = y;
    s->axisX.coeffs64f = x;
  }
  return x;
}

StatusCode build(ImageSizeL src, ImageSizeL dst, std::uint32_t id, ResizeSpec* pSpec, std::uint8_t* pInitBuf,
                 bool doubles, const Window& win) {
  const int K = win.kind == Window::kLinear ? 1 : (win.kind == Window::kCubic ? 2 : (win.kind == Window::kLanczos2 ? 2 : 3));
  ResizeSpec* s = alignedSpec(pSpec);
  s->coeffType = doubles ? kCoeff64f : kCoeff32f;
  s->interpolation = win.kind == Window::kLinear ? InterpLinear : InterpCubicParam;
  s->antialiasing = 1;
  s->specId = id;
  double sx = 1, sy = 1;
  stretch(src.width, dst.width, K, &s->supportX, &sx);
  stretch(src.height, dst.height, K, &s->supportY, &sy);
  startAxis(s->axisY, src.height, dst.height);
  startAxis(s->axisX, src.width, dst.width);
  auto* tables = reinterpret_cast<std::uint8_t*>(s) + sizeof(ResizeSpec);
  s->axisY.index = reinterpret_cast<std::int32_t*>(tables);
  s->axisX.index = s->axisY.index + dst.height;
  // Vertical fractions first, then the horizontal ones, 8 bytes each.
  std::uint8_t* fy = pInitBuf;
  std::uint8_t* fx = pInitBuf + 8 * dst.height;
  buildFilterAA(s->axisY, fy, s->supportY);
  buildFilterAA(s->axisX, fx, s->supportX);
  s->borderWidths[0] = s->borderWidths[2] = static_cast<std::uint32_t>(s->supportX);
  s->borderWidths[1] = s->borderWidths[3] = static_cast<std::uint32_t>(s->supportY);
  auto* after = reinterpret_cast<std::uint8_t*>(s->axisX.index + dst.width);
  const auto W = static_cast<std::uint32_t>(dst.width), H = static_cast<std::uint32_t>(dst.height);
  if (doubles) {
    double* x = placeTables<double>(s, after, dst.width, dst.height);
    weigh<double>(fx, W, x, s->supportX, sx, win);
    weigh<double>(fy, H, s->axisY.coeffs64f, s->supportY, sy, win);
  } else {
    float* x = placeTables<float>(s, after, dst.width, dst.height);
    weigh<float>(fx, W, x, s->supportX, sx, win);
    weigh<float>(fy, H, s->axisY.coeffs32f, s->supportY, sy, win);
    if (win.kind == Window::kLinear && s->supportX == 1) {
      auto* second = reinterpret_cast<float*>(up32(reinterpret_cast<std::uint8_t*>(x) + 8 * std::size_t{W}));
      for (std::uint32_t i = 0; i < W; ++i) second[i] = x[2 * i + 1];
      s->axisX.coeffsSecond32f = second;
    }
  }
  return StatusOk;
}

StatusCode check(ImageSize src, ImageSize dst, const ResizeSpec* pSpec, const std::uint8_t* pInitBuf) {
  if (pSpec == nullptr || pInitBuf == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0) return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return StatusBadSize;
  return StatusOk;
}

ImageSizeL wide(ImageSize s) { return ImageSizeL{s.width, s.height}; }

// The checks of the 64-bit-size Inits before their kind's own (the lobes).
StatusCode checkL(ImageSizeL src, ImageSizeL dst, const ResizeSpec* pSpec, const std::uint8_t* pInitBuf) {
  if (pSpec == nullptr || pInitBuf == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0) return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return StatusBadSize;
  return StatusOk;
}

// Their data-type and extent checks: the four single-precision types only,
// extents below 2^25.
StatusCode checkTypeL(ImageSizeL src, ImageSizeL dst, int dataType) {
  if (dataType != Type8u && dataType != Type16u && dataType != Type16s && dataType != Type32f)
    return StatusBadDataType;
  if (src.width >= kMaxExtentL || src.height >= kMaxExtentL || dst.width >= kMaxExtentL ||
      dst.height >= kMaxExtentL)
    return StatusSizeBeyondIntRange;
  return StatusOk;
}

// Linear records build with subnormal weights flushed to zero; the
// caller's flush-to-zero, underflow mask and underflow flag come back
// afterwards.
StatusCode buildLinear(ImageSizeL src, ImageSizeL dst, std::uint32_t id, ResizeSpec* pSpec, std::uint8_t* pInitBuf,
                       bool doubles) {
  const std::uint32_t saved = ps_set_ssx(0x8800, 0x8800);
  const StatusCode st = build(src, dst, id, pSpec, pInitBuf, doubles, Window{Window::kLinear, 0, 0});
  ps_set_ssx(saved, 0x8810);
  return st;
}

}  // namespace

StatusCode linearInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec, std::uint8_t* pInitBuf, bool doubles) {
  if (const StatusCode st = check(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  return buildLinear(wide(src), wide(dst), kSpecId, pSpec, pInitBuf, doubles);
}

StatusCode cubicInit(ImageSize src, ImageSize dst, double valueB, double valueC, ResizeSpec* pSpec,
                     std::uint8_t* pInitBuf, bool doubles) {
  if (const StatusCode st = check(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  return build(wide(src), wide(dst), kSpecId, pSpec, pInitBuf, doubles, Window{Window::kCubic, valueB, valueC});
}

StatusCode lanczosInit(ImageSize src, ImageSize dst, int numLobes, ResizeSpec* pSpec, std::uint8_t* pInitBuf,
                       bool doubles) {
  if (const StatusCode st = check(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  if (numLobes != 2 && numLobes != 3) return StatusUnsupportedMode;
  return build(wide(src), wide(dst), kSpecId, pSpec, pInitBuf, doubles,
               Window{numLobes == 2 ? Window::kLanczos2 : Window::kLanczos3, 0, 0});
}

StatusCode linearInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec, std::uint8_t* pInitBuf) {
  if (const StatusCode st = checkL(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  if (const StatusCode st = checkTypeL(src, dst, dataType); st != StatusOk) return st;
  return buildLinear(src, dst, kSpecIdL, pSpec, pInitBuf, false);
}

StatusCode cubicInitL(ImageSizeL src, ImageSizeL dst, int dataType, double valueB, double valueC, ResizeSpec* pSpec,
                      std::uint8_t* pInitBuf) {
  if (const StatusCode st = checkL(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  if (const StatusCode st = checkTypeL(src, dst, dataType); st != StatusOk) return st;
  return build(src, dst, kSpecIdL, pSpec, pInitBuf, false, Window{Window::kCubic, valueB, valueC});
}

StatusCode lanczosInitL(ImageSizeL src, ImageSizeL dst, int dataType, int numLobes, ResizeSpec* pSpec,
                        std::uint8_t* pInitBuf) {
  if (const StatusCode st = checkL(src, dst, pSpec, pInitBuf); st != StatusOk) return st;
  if (numLobes != 2 && numLobes != 3) return StatusUnsupportedMode;
  if (const StatusCode st = checkTypeL(src, dst, dataType); st != StatusOk) return st;
  return build(src, dst, kSpecIdL, pSpec, pInitBuf, false,
               Window{numLobes == 2 ? Window::kLanczos2 : Window::kLanczos3, 0, 0});
}

}  // namespace ovk::image::resize::antialias
