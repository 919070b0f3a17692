// Size query and Init of the integer resize filter: per axis the reduced
// ratio, the float window weights of every phase and their integer form in
// units of 1/512, corrected to sum 512 where that keeps the phase's symmetry.
#include <cmath>
#include <cstring>

#include "image/resize/filter/filter.h"
#include "image/resize/spec.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"

namespace ovk::image::resize::filter {
namespace {

// Turns a pair of image sizes into filter tables inside the caller's buffer. setAxis derives each
// axis's ratio and tap count, from which getSize works out a byte count and init a layout.
// computeWeights must run on an axis before computeIntegerWeights, which divides by its weight
// sums and branches on its exact-hit flags. Of these tables the row and column passes read only
// the integer weights and phase indices.
constexpr double kPi = 3.14159265358979323846;

// R: 3 when enlarging (or equal), else 3 srcReduced / dstReduced in single
// precision, truncated.
std::int32_t halfTapsOf(std::int32_t srcLen, std::int32_t dstLen, std::int32_t s, std::int32_t d) {
  if (srcLen <= dstLen) return 3;
  // Going from 5 to 2 gives 5 * 3 / 2 = 7.5, so R = 7 and the filter has 15 taps.
  return static_cast<std::int32_t>(static_cast<float>(s) * 3.0f / static_cast<float>(d));
}

std::uint8_t* up16(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 15) & ~std::uintptr_t{15});
}
std::int64_t down16(std::int64_t v) { return v & ~std::int64_t{15}; }

void setAxis(ResizeFilterAxis& a, std::int32_t src, std::int32_t dst) {
  ResizeAxis r{};
  // The qualified name picks the helper of the enclosing namespace; unqualified, the call would
  // find this function.
  resize::setAxis(r, static_cast<std::uint32_t>(src), static_cast<std::uint32_t>(dst));
  a.srcLen = src;
  a.dstLen = dst;
  a.srcReduced = static_cast<std::int32_t>(r.srcReduced);
  a.dstReduced = static_cast<std::int32_t>(r.dstReduced);
  // Pixel centres are aligned: 1 to 2 starts at 1/4 - 0.5 = -0.25, left of source pixel 0, and 3
  // to 2 starts at 0.25.
  a.firstPos = static_cast<float>(a.srcReduced) / static_cast<float>(2 * a.dstReduced) - 0.5f;
  a.halfTaps = halfTapsOf(src, dst, a.srcReduced, a.dstReduced);
  a.tapCount = 2 * a.halfTaps + 1;
}

// Places one axis's five arrays at p (16-aligned); returns the byte after.
std::uint8_t* placeArrays(ResizeFilterAxis& a, std::uint8_t* p) {
  // The pointer tables come first because they need 8-byte alignment, each with one extra entry
  // for a closing null. With d = 2 the arrays start at offsets 0, 24, 48, 56 and 64 and end at 72,
  // so the end is not always 16-aligned.
  const std::size_t d = static_cast<std::size_t>(a.dstReduced);
  a.weights32f = reinterpret_cast<float**>(p);
  p += 8 * (d + 1);
  a.weights32s = reinterpret_cast<std::int32_t**>(p);
  p += 8 * (d + 1);
  a.weightSums = reinterpret_cast<float*>(p);
  p += 4 * d;
  a.phaseIndex = reinterpret_cast<std::int32_t*>(p);
  p += 4 * d;
  a.exactHit = reinterpret_cast<std::int32_t*>(p);
  return p + 4 * d;
}

// Gives each phase its own 16-aligned block of tapCount elements. The fixed 4-byte stride fits
// both float and int32 tables.
template <class T>
std::uint8_t* placeBlocks(T** table, const ResizeFilterAxis& a, std::uint8_t* p) {
  for (std::int32_t i = 0; i < a.dstReduced; ++i) {
    p = up16(p);
    table[i] = reinterpret_cast<T*>(p);
    p += 4 * static_cast<std::size_t>(a.tapCount);
  }
  table[a.dstReduced] = nullptr;
  return p;
}

// Float weights of every phase. The Hann builder accumulates the sampling
// point phase by phase; the Lanczos builder takes it from the phase number
// with one fused multiply-add.
void computeWeights(ResizeFilterAxis& a, bool lanczos) {
  const std::int32_t R = a.halfTaps, N = a.tapCount, s = a.srcReduced, d = a.dstReduced;
  const bool reducing = a.srcLen > a.dstLen;
  const float stretch = static_cast<float>(d) * (1.0f / static_cast<float>(s));
  const float step = static_cast<float>(s) / static_cast<float>(d);
  float h = a.firstPos;
  for (std::int32_t p = 0; p < d; ++p) {
    if (lanczos) {
      h = std::fma(static_cast<float>(p * s), 1.0f / static_cast<float>(d), a.firstPos);
    } else if (p > 0) {
      h = h + step;
    }
    // The base pixel comes from integers rather than from h, so rounding gathered in h cannot
    // shift it. For 1 to 2, phase 0 gives (1 - 2) / 4 = -0.25 and floor -1; phase 1 gives 0.25 and
    // floor 0.
    const float q = static_cast<float>((2 * p + 1) * s - d) / static_cast<float>(2 * d);
    const auto i0 = static_cast<std::int32_t>(ovksFloorOne(static_cast<double>(q)));
    a.phaseIndex[p] = i0;
    float* w = a.weights32f[p];
    for (std::int32_t k = 0; k < N; ++k) {
      const float x = (static_cast<float>(k - R) - h) + static_cast<float>(i0);
      float t = static_cast<float>(static_cast<double>(x) * kPi);
      // When reducing, the window widens by s / d to cover more source pixels; enlarging keeps it
      // at three pixels a side.
      if (reducing) t = t * stretch;
      // Both formulas would divide zero by zero at the centre, where their limit is 1.
      if (std::fabs(t) < 1e-7) {
        w[k] = 1.0f;
        continue;
      }
      const double ta = t;
      if (lanczos) {
        const float b = t * 0.33333334f;
        w[k] = static_cast<float>(ovksSinOne(ta) * ovksSinOne(b) / (ta * static_cast<double>(b)));
      } else {
        const float b = t * 0.33333334f;
        w[k] = static_cast<float>(ovksSinOne(ta) * 0.5 * (ovksCosOne(b) + 1.0) / ta);
      }
    }
    float e = h - static_cast<float>(i0);
    if (e < 0.0f) e = -(h + static_cast<float>(i0));
    const bool hit = static_cast<double>(e) <= 1e-7;
    a.exactHit[p] = hit ? 1 : 0;
    // Between pixels, dropping tap 0 leaves 2R taps, R on each side of the sampling point.
    // computeIntegerWeights relies on this when it pairs tap k with N - k.
    if (!hit) w[0] = 0.0f;
    float sum = 0.0f;
    for (std::int32_t k = 0; k < N; ++k) sum += w[k];
    a.weightSums[p] = sum;
  }
}

// Error of moving tap k by t: the least wins, the lowest tap on ties; only
// errors below 100 compete, else `fallback`.
std::int32_t leastError(const float* w, const std::int32_t* I, std::int32_t first, std::int32_t last,
                        std::int32_t t, std::int32_t fallback) {
  std::int32_t best = fallback;
  float bestE = 100.0f;
  for (std::int32_t k = first; k <= last; ++k) {
    const auto c = static_cast<float>(I[k] + t);
    float e = w[k] - c;
    if (e < 0.0f) e = -(w[k] + c);
    if (e < bestE) {
      bestE = e;
      best = k;
    }
  }
  return best;
}

// Zero would give -1, so callers pass only a nonzero remainder.
inline std::int32_t sign(std::int32_t v) { return v > 0 ? 1 : -1; }

void computeIntegerWeights(ResizeFilterAxis& a) {
  const std::int32_t R = a.halfTaps, N = a.tapCount;
  for (std::int32_t p = 0; p < a.dstReduced; ++p) {
    const float* w = a.weights32f[p];
    std::int32_t* I = a.weights32s[p];
    const float q = 1.0f / a.weightSums[p];
    std::int32_t S = 0;
    for (std::int32_t k = 0; k < N; ++k) {
      const float v = (w[k] * 512.0f) * q;
      // Rounds the magnitude to nearest and restores the sign afterwards, so halves move away from
      // zero: 2.5 becomes 3 and -2.5 becomes -3.
      const auto m = static_cast<std::int32_t>(static_cast<double>(std::fabs(v)) + 0.5);
      I[k] = v < 0.0f ? -m : m;
      S += I[k];
    }
    std::int32_t D = 512 - S;
    if (D == 0) continue;
    if (a.exactHit[p] != 0) {
      bool sym = true;
      for (std::int32_t k = 0; k < R; ++k) sym = sym && I[k] == I[N - 1 - k];
      // An uneven phase keeps its rounded weights, even though their sum is then not 512.
      if (!sym) continue;
      // The centre tap has no partner, so it absorbs the odd unit. With D = 3 it gains 1, and the
      // remaining 2 go to one mirrored pair.
      if (D % 2 != 0) {
        I[R] += sign(D);
        D -= sign(D);
      }
      while (D != 0) {
        const std::int32_t t = sign(D);
        const std::int32_t k = leastError(w, I, 0, R - 1, t, 0);
        I[k] += t;
        I[N - 1 - k] += t;
        D -= 2 * t;
      }
      continue;
    }
    bool sym = true;
    for (std::int32_t k = 1; k <= R; ++k) sym = sym && I[k] == I[N - k];
    if (sym) {
      // Without a centre tap, pairs can only move the sum by 2, so an odd remainder stays: D = 1
      // leaves the sum at 511.
      if (D % 2 != 0) continue;
      while (D != 0) {
        const std::int32_t t = sign(D);
        const std::int32_t k = leastError(w, I, 1, R, t, 1);
        I[k] += t;
        I[N - k] += t;
        D -= 2 * t;
      }
      continue;
    }
    // With no symmetry to preserve, single units are handed out until the sum is exactly 512.
    while (D != 0) {
      const std::int32_t t = sign(D);
      I[leastError(w, I, 1, N - 1, t, 0)] += t;
      D -= t;
    }
  }
}

}  // namespace

// The null check comes last, so bad sizes or kinds are reported even for a null pSize. *pSize is
// written only on success.
StatusCode getSize(ImageSize src, ImageSize dst, int kind, std::int32_t* pSize) {
  if (src.width < 1 || src.height < 1 || dst.width < 1 || dst.height < 1) return StatusBadSize;
  // The unsigned cast lets one comparison reject negative kinds too.
  if (static_cast<unsigned>(kind) > 1) return StatusUnsupportedMode;
  if (pSize == nullptr) return StatusNullPointer;
  ResizeFilterAxis y{}, x{};
  setAxis(y, src.height, dst.height);
  setAxis(x, src.width, dst.width);
  const std::int64_t tY = 2 * std::int64_t{y.halfTaps}, tX = 2 * std::int64_t{x.halfTaps};
  const std::int64_t dY = y.dstReduced, dX = x.dstReduced;
  const std::int64_t A = (std::int64_t{src.width} + 15) & ~std::int64_t{15};
  // Adding 17 and rounding down equals adding 2 and rounding up to 16: height 10 with R = 3 gives
  // 33, hence 32.
  const std::int64_t B = down16(src.height + tY + 17);
  const std::int64_t C = down16(src.width + tX + 17);
  const std::int64_t size = 400 + 704 * (dX + dY) + 2 * (down16((4 * tX + 19) * dX) + down16((4 * tY + 19) * dY)) +
                            A * B + (A + C) * dst.height;
  if (size > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<std::int32_t>(size);
  return StatusOk;
}

// No buffer length is passed in, so the caller must have sized the buffer with getSize for the
// same arguments.
StatusCode init(ResizeFilterState* pState, ImageSize src, ImageSize dst, int kind) {
  if (pState == nullptr) return StatusNullPointer;
  if (src.width < 1 || src.height < 1 || dst.width < 1 || dst.height < 1) return StatusBadSize;
  if (static_cast<unsigned>(kind) > 1) return StatusUnsupportedMode;
  ResizeFilterState st{};
  st.stateId = kind == ResizeFilterLanczos ? kLanczosId : kHannId;
  st.filterKind = kind;
  setAxis(st.axisY, src.height, dst.height);
  setAxis(st.axisX, src.width, dst.width);

  auto* base = reinterpret_cast<std::uint8_t*>(pState);
  std::uint8_t* p = up16(base + sizeof(ResizeFilterState));
  // Rounding up again matters because the Y arrays may end on a multiple of 4 only, while the X
  // pointer tables follow directly.
  p = up16(placeArrays(st.axisY, p));
  p = placeArrays(st.axisX, p);
  p = placeBlocks(st.axisY.weights32f, st.axisY, p);
  p = placeBlocks(st.axisX.weights32f, st.axisX, p);
  p = placeBlocks(st.axisY.weights32s, st.axisY, p);
  p = placeBlocks(st.axisX.weights32s, st.axisX, p);
  st.workArea = up16(p);

  const bool lanczos = kind == ResizeFilterLanczos;
  computeWeights(st.axisY, lanczos);
  computeWeights(st.axisX, lanczos);
  computeIntegerWeights(st.axisY);
  computeIntegerWeights(st.axisX);
  // The header goes in last, by memcpy, since pState may be unaligned. It holds absolute
  // addresses, so a state copied elsewhere would still point into this buffer.
  std::memcpy(pState, &st, sizeof st);
  return StatusOk;
}

}  // namespace ovk::image::resize::filter
