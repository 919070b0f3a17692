// Gamma correction along the BT.709 curve: forward F(n) = 4.5 n below
// 0.018, else 1.099 n^0.45 - 0.099; inverse G(v) = v / 4.5 below 0.0812,
// else ((v + 0.099) / 1.099)^(1 / 0.45). 8u and 16u replace each sample by a
// table entry over the whole range of the type; 32f maps a caller's range
// [L, H] onto [0, 1] and back, with the powers from the vector power
// function over blocks of up to 384 values, or from its vector core inline
// where that gives the same bits.
#ifndef OVK_COLOR_MODELS_GAMMA_H
#define OVK_COLOR_MODELS_GAMMA_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "ovks.h"
#include "ovktypes.h"
#include "ovkvm.h"
#include "signal/frame/fpctl.h"
#include "signal/frame/unaligned.h"
#include "vm/pow/pow_core.h"

namespace ovk::color::models::gamma {

namespace hn = hwy::HWY_NAMESPACE;

// Entry i of a table is N F(i / N) (or N G(i / N)) in double precision,
// rounded to single precision, then to the nearest integer, ties to even.
// The tables are built once, under round to nearest whatever the caller's
// mode, and are read-only afterwards.
template <class T>
struct Tables {
  static constexpr int kN = sizeof(T) == 1 ? 255 : 65535;
  T fwd[kN + 1];
  T inv[kN + 1];
};

inline double curveFwd(double n) { return n < 0.018 ? 4.5 * n : 1.099 * std::pow(n, 0.45) - 0.099; }
inline double curveInv(double v) { return v < 0.0812 ? v / 4.5 : std::pow((v + 0.099) / 1.099, 1.0 / 0.45); }

inline std::int32_t nearestEven(float x) {
  const double v = x, f = std::floor(v), r = v - f;
  std::int64_t k = static_cast<std::int64_t>(f);
  if (r > 0.5 || (r == 0.5 && (k & 1))) ++k;
  return static_cast<std::int32_t>(k);
}

template <class T>
Tables<T> buildTables() {
  const std::uint32_t saved = ovk_set_rc_ssx(0);
  Tables<T> t;
  constexpr double kN = Tables<T>::kN;
  for (int i = 0; i <= Tables<T>::kN; ++i) {
    t.fwd[i] = static_cast<T>(nearestEven(static_cast<float>(kN * curveFwd(i / kN))));
    t.inv[i] = static_cast<T>(nearestEven(static_cast<float>(kN * curveInv(i / kN))));
  }
  if ((saved & kMxcsrRounding) != 0) ovk_set_cw_ssx(saved);
  return t;
}

template <class T>
const Tables<T>& tables() {
  static const Tables<T> t = buildTables<T>();
  return t;
}

// ---- table forms ----------------------------------------------------------

// Samples 0 to 2 of each pixel of kCh samples (C3 and AC4), each read before
// its own result is written, in ascending order: any overlap of source and
// destination gives the one-at-a-time result.
template <class T, int kCh>
void lutRows(const T* s, std::int64_t ss, T* d, std::int64_t ds, ImageSize size, const T* tab) {
  for (std::int64_t y = 0; y < size.height; ++y) {
    const T* sr = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(s) + y * ss);
    T* dr = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(d) + y * ds);
    if constexpr (kCh == 3) {
      const int n = 3 * size.width;
      // Unrolled, still one sample at a time (a load, a lookup, a store).
#pragma GCC unroll 8
      for (int j = 0; j < n; ++j) ovk::store<T>(dr + j, tab[ovk::load<T>(sr + j)]);
    } else {
      for (int i = 0; i < size.width; ++i)
        for (int c = 0; c < 3; ++c) ovk::store<T>(dr + kCh * i + c, tab[ovk::load<T>(sr + kCh * i + c)]);
    }
  }
}

// Pointers, size, steps.
template <class T, int kCh, bool kFwd>
StatusCode lutPacked(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const Tables<T>& t = tables<T>();
  lutRows<T, kCh>(pSrc, srcStep, pDst, dstStep, size, kFwd ? t.fwd : t.inv);
  return StatusOk;
}
template <class T, int kCh, bool kFwd>
StatusCode lutPackedI(T* p, int step, ImageSize size) {
  return lutPacked<T, kCh, kFwd>(p, step, p, step, size);
}

template <class P>
inline bool planesNull(P p) {
  return p == nullptr || p[0] == nullptr || p[1] == nullptr || p[2] == nullptr;
}
// Planes 0, 1, 2 in turn, each completely.
template <class T, bool kFwd>
StatusCode lutPlanar(const T* const* pSrc, int srcStep, T* const* pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr || planesNull(pSrc) || planesNull(pDst)) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const Tables<T>& t = tables<T>();
  const T* tab = kFwd ? t.fwd : t.inv;
  for (int c = 0; c < 3; ++c)
    for (std::int64_t y = 0; y < size.height; ++y) {
      const T* sr = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc[c]) + y * srcStep);
      T* dr = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst[c]) + y * dstStep);
#pragma GCC unroll 8
      for (int i = 0; i < size.width; ++i) ovk::store<T>(dr + i, tab[ovk::load<T>(sr + i)]);
    }
  return StatusOk;
}
template <class T, bool kFwd>
StatusCode lutPlanarI(T* const* p, int step, ImageSize size) {
  return lutPlanar<T, kFwd>(p, step, p, step, size);
}

// ---- 32f over a value range -----------------------------------------------

constexpr int kBlock = 384;

// The constants of one call: the range, its reciprocal in single or double
// precision (kDouble), and the inverse's a = R g and offset b.
template <bool kFwd, bool kDouble>
struct Range {
  float lo, w, r;
  double rd;
  float a, b;
  double ad, bd;
  Range(float l, float h) : lo(l), w(h - l), r(1.0f / w), rd(1.0 / double(w)) {
    constexpr float g = static_cast<float>(1.0 / 1.099);
    a = r * g;
    b = static_cast<float>(0.099 / 1.099);
    ad = rd * double(g);
    bd = double(0.099f) * double(g);
  }
  // What the power function receives for t = x - L.
  float powArg(float t) const {
    if constexpr (kFwd)
      return kDouble ? static_cast<float>(double(t) * rd) : t * r;
    else
      return kDouble ? static_cast<float>(std::fma(double(t), ad, bd)) : std::fma(t, a, b);
  }
  bool linear(float t) const {
    constexpr float kT = kFwd ? 0.018f : 0.0812f;
    return kDouble ? double(t) * rd < double(kT) : t * r < kT;
  }
  static constexpr float kExp = kFwd ? 0.45f : 2.2222223f;
  static constexpr float kSlope = kFwd ? 4.5f : 1.0f / 4.5f;
  // The selected piece without the + L.
  float piece(float t, float p) const {
    if (linear(t)) return t * kSlope;
    return kFwd ? w * std::fma(1.099f, p, -0.099f) : w * p;
  }
  // The same with L added (the pixel-block path fuses the forward one).
  float pieceL(float t, float p) const {
    if (linear(t)) return t * kSlope + lo;
    return kFwd ? std::fma(w, std::fma(1.099f, p, -0.099f), lo) : w * p + lo;
  }
};

inline bool badRange(float lo, float hi) { return (hi - lo) <= 0.0f; }

// t = x - L of a source value, with a zero L leaving x as it is (bits and
// all, as a copy would).
inline float shifted(float x, float lo) { return lo != 0.0f ? x - lo : x; }

// One block of the single-precision row forms in vectors: the power
// arguments, then (after the power) the selected pieces with L added, lane
// by lane the scalar operations. t = x - L is formed in both passes from
// the source, which the second pass overwrites only where it has read it.
template <bool kFwd>
void powArgsV(const Range<kFwd, false>& rg, const float* s, float* buf, int n, int& done) {
  const hn::CappedTag<float, 8> df;
  const int nl = static_cast<int>(hn::Lanes(df));
  const bool sub = rg.lo != 0.0f;
  const auto lo = hn::Set(df, rg.lo);
  int j = 0;
  for (; j + nl <= n; j += nl) {
    auto v = hn::LoadU(df, s + j);
    if (sub) v = hn::Sub(v, lo);
    hn::Store(kFwd ? hn::Mul(v, hn::Set(df, rg.r)) : hn::MulAdd(v, hn::Set(df, rg.a), hn::Set(df, rg.b)), df, buf + j);
  }
  done = j;
}
template <bool kFwd>
void piecesV(const Range<kFwd, false>& rg, const float* s, const float* buf, float* d, int n, int& done) {
  const hn::CappedTag<float, 8> df;
  const int nl = static_cast<int>(hn::Lanes(df));
  const bool sub = rg.lo != 0.0f;
  const auto r = hn::Set(df, rg.r), w = hn::Set(df, rg.w), thr = hn::Set(df, kFwd ? 0.018f : 0.0812f),
             slope = hn::Set(df, Range<kFwd, false>::kSlope), lo = hn::Set(df, rg.lo);
  int j = 0;
  for (; j + nl <= n; j += nl) {
    auto v = hn::LoadU(df, s + j);
    if (sub) v = hn::Sub(v, lo);
    const auto p = hn::Load(df, buf + j);
    const auto pw = kFwd ? hn::Mul(w, hn::MulAdd(hn::Set(df, 1.099f), p, hn::Set(df, -0.099f))) : hn::Mul(w, p);
    auto o = hn::IfThenElse(hn::Lt(hn::Mul(v, r), thr), hn::Mul(v, slope), pw);
    if (sub) o = hn::Add(o, lo);
    hn::StoreU(o, df, d + j);
  }
  done = j;
}

// The cache lines of n floats at s (to be read) and at d (to be written),
// asked for ahead of their use.
inline void prefetchFloats(const float* s, float* d, int n) {
  constexpr int kLine = 64 / sizeof(float);
  for (int j = 0; j < n; j += kLine) {
    __builtin_prefetch(s + j);
    __builtin_prefetch(d + j, 1);
  }
  __builtin_prefetch(s + n - 1);
  __builtin_prefetch(d + n - 1, 1);
}

// One contiguous row in blocks: t = x - L, the power arguments, the power,
// the selected pieces, + L (a zero L neither subtracted nor added). Each
// block's passes find their source and destination in cache: the lines of
// the next block (or of the next row's first, sNext and dNext when not null)
// are fetched while this block's power runs, which alone would leave the
// memory idle.
template <class Rg>
void gammaRow(const float* s, float* d, int len, const Rg& rg, float* buf, const float* sNext = nullptr,
              float* dNext = nullptr, int lenNext = 0) {
  constexpr bool kVec = std::is_same_v<Rg, Range<true, false>> || std::is_same_v<Rg, Range<false, false>>;
  const float lo = rg.lo;
  // Forward over [0, 1]: the power argument t * 1 is t itself wherever the
  // power is used (NaN quieted either way, by the product or by the power),
  // so the power reads the source.
  const bool direct = std::is_same_v<Rg, Range<true, false>> && lo == 0.0f && rg.r == 1.0f;
  for (int i0 = 0; i0 < len; i0 += kBlock) {
    const int n = len - i0 < kBlock ? len - i0 : kBlock;
    if (i0 + kBlock < len) {
      prefetchFloats(s + i0 + kBlock, d + i0 + kBlock, len - i0 - kBlock < kBlock ? len - i0 - kBlock : kBlock);
    } else if (sNext != nullptr) {
      prefetchFloats(sNext, dNext, lenNext < kBlock ? lenNext : kBlock);
    }
    int j = 0;
    if (direct) {
      ovksPowx_32f_A21(s + i0, Rg::kExp, buf, n);
    } else {
      if constexpr (kVec) powArgsV(rg, s + i0, buf, n, j);
      for (; j < n; ++j) buf[j] = rg.powArg(shifted(ovk::load<float>(s + i0 + j), lo));
      ovksPowx_32f_A21(buf, Rg::kExp, buf, n);
    }
    j = 0;
    if constexpr (kVec) piecesV(rg, s + i0, buf, d + i0, n, j);
    for (; j < n; ++j) {
      const float v = rg.piece(shifted(ovk::load<float>(s + i0 + j), lo), buf[j]);
      ovk::store<float>(d + i0 + j, lo != 0.0f ? v + lo : v);
    }
  }
}

// ---- 32f single-precision rows in one pass -------------------------------

// The power of ovksPowx_32f_A21 inline: its vector core, lane by lane the
// same operations, without the call, the buffer passes and the range test.
// That gives the same bits only under the power's own floating-point state,
// so this path runs only when the caller's MXCSR already holds it (every
// exception masked, round to nearest, no flush-to-zero, no
// denormals-are-zero): the pieces run under the caller's state either way.
inline bool powerState() { return (ps_get_ssx() & 0xFFC0u) == 0x1F80u; }

// Power arguments the inline core finishes: positive normal floats below
// the largest one; for the inverse's exponent also within [2^-46, 2^46], so
// that |2.2222223 ln u| < 71 stays inside the core's range. Bits minus kLo,
// with the sign flipped, compared as signed integers.
template <bool kFwd>
struct Fast {
  static constexpr std::uint32_t kLo = kFwd ? 0x00800000u : 0x28800000u;
  static constexpr std::uint32_t kHi = kFwd ? 0x7F7FFFFEu : 0x56800000u;
  static constexpr std::int32_t kBias = static_cast<std::int32_t>(kLo + 0x80000000u);
  static constexpr std::int32_t kTop = static_cast<std::int32_t>(kHi - kLo - 0x80000000u);
};

// kUnroll vectors of 8 values: t = x - L, the power argument, the power,
// the selected piece + L. Lanes taking the linear piece never use their
// power; a lane that takes the power piece with an argument outside the
// fast range sends the group's arguments through ovksPowx_32f_A21 itself.
template <bool kFwd>
struct FusedGamma {
  static constexpr int kUnroll = 4;
  using DF = hn::CappedTag<float, 8>;
  using V = hn::Vec<DF>;
  static constexpr int kN = static_cast<int>(hn::MaxLanes(DF()));
  static constexpr int kGroup = kUnroll * kN;
  static constexpr int kAhead = 8;

  // t, n = t R and the linear test of source vector k.
  static HWY_INLINE V shifted(const Range<kFwd, false>& rg, bool sub, const float* s, V& n, hn::Mask<DF>& lin) {
    const DF df;
    const V x = hn::LoadU(df, s);
    const V t = sub ? hn::Sub(x, hn::Set(df, rg.lo)) : x;
    n = hn::Mul(t, hn::Set(df, rg.r));
    lin = hn::Lt(n, hn::Set(df, kFwd ? 0.018f : 0.0812f));
    return t;
  }

  // The source is read twice, before and after the power, so that only the
  // power's own values stay in registers across it.
  static HWY_INLINE void group(const Range<kFwd, false>& rg, bool sub, const float* s, float* d) {
    const DF df;
    const hn::RebindToSigned<DF> di;
    using F = Fast<kFwd>;
    V u[kUnroll], c[kUnroll], p[kUnroll];
    hn::Mask<DF> none[kUnroll];
    auto far = hn::FirstN(df, 0);
    for (int k = 0; k < kUnroll; ++k) {
      V n;
      hn::Mask<DF> lin;
      const V t = shifted(rg, sub, s + k * kN, n, lin);
      u[k] = kFwd ? n : hn::MulAdd(t, hn::Set(df, rg.a), hn::Set(df, rg.b));
      c[k] = hn::Set(df, Range<kFwd, false>::kExp);
      const auto off = hn::Sub(hn::BitCast(di, u[k]), hn::Set(di, F::kBias));
      far = hn::Or(far, hn::AndNot(lin, hn::RebindMask(df, hn::Gt(off, hn::Set(di, F::kTop)))));
    }
    vm::powHaBlock<kUnroll, false>(df, u, c, p, none);
    if (HWY_UNLIKELY(!hn::AllFalse(df, far))) {
      alignas(64) float buf[kGroup];
      for (int k = 0; k < kUnroll; ++k) hn::Store(u[k], df, buf + k * kN);
      ovksPowx_32f_A21(buf, Range<kFwd, false>::kExp, buf, kGroup);
      for (int k = 0; k < kUnroll; ++k) p[k] = hn::Load(df, buf + k * kN);
    }
    for (int k = 0; k < kUnroll; ++k) {
      V n;
      hn::Mask<DF> lin;
      const V t = shifted(rg, sub, s + k * kN, n, lin);
      const V w = hn::Set(df, rg.w);
      const V pw = kFwd ? hn::Mul(w, hn::MulAdd(hn::Set(df, 1.099f), p[k], hn::Set(df, -0.099f))) : hn::Mul(w, p[k]);
      V o = hn::IfThenElse(lin, hn::Mul(t, hn::Set(df, Range<kFwd, false>::kSlope)), pw);
      if (sub) o = hn::Add(o, hn::Set(df, rg.lo));
      hn::StoreU(o, df, d + k * kN);
    }
  }

  // len values; the last partial group through a local copy padded with
  // 0.5 (a value of the power range), its results copied back.
  static void row(const Range<kFwd, false>& rg, const float* s, float* d, int len) {
    const bool sub = rg.lo != 0.0f;
    int i = 0;
    for (; i + kGroup <= len; i += kGroup) {
      // The lines kAhead groups on, asked for while the power runs (which
      // alone would leave the memory idle); none past the row.
      if (i + (kAhead + 1) * kGroup <= len) {
        for (int k = 0; k < kGroup; k += 16) {
          __builtin_prefetch(s + i + kAhead * kGroup + k);
          __builtin_prefetch(d + i + kAhead * kGroup + k, 1);
        }
      }
      group(rg, sub, s + i, d + i);
    }
    if (i < len) {
      alignas(64) float in[kGroup], out[kGroup];
      const std::size_t bytes = sizeof(float) * static_cast<std::size_t>(len - i);
      for (int j = 0; j < kGroup; ++j) in[j] = 0.5f;
      std::memcpy(in, s + i, bytes);
      group(rg, sub, in, out);
      std::memcpy(d + i, out, bytes);
    }
  }
};

// Rows of the single-precision forms: in one pass when the caller's state
// allows, except the call's last block, which takes the block path so that
// the exception flags the call leaves behind are those of that path (the
// power's frame clears flags 0 to 4 on return, the last pieces may raise
// some again).
template <class Rg>
void gammaRowFused(const float* s, float* d, int len, const Rg& rg, float* buf, bool lastRow) {
  const int n = lastRow ? (len - 1) / kBlock * kBlock : len;
  FusedGamma<std::is_same_v<Rg, Range<true, false>>>::row(rg, s, d, n);
  if (n < len) gammaRow(s + n, d + n, len - n, rg, buf);
}

inline const float* fRow(const float* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(p) + y * step);
}
inline float* fRow(float* p, std::int64_t step, std::int64_t y) {
  return reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(p) + y * step);
}

// C3 rows of 3 w values.
template <bool kFwd>
StatusCode gammaC3(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize size, float lo, float hi) {
  if (badRange(lo, hi)) return StatusBadValueBounds;
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  alignas(64) float buf[kBlock];
  if constexpr (kFwd) ovksSet_32f(0.0f, buf, kBlock);
  const Range<kFwd, false> rg(lo, hi);
  const int len = 3 * size.width;
  const bool fused = powerState();
  for (std::int64_t y = 0; y < size.height; ++y) {
    const bool last = y + 1 == size.height;
    if (fused) {
      gammaRowFused(fRow(pSrc, srcStep, y), fRow(pDst, dstStep, y), len, rg, buf, last);
      continue;
    }
    gammaRow(fRow(pSrc, srcStep, y), fRow(pDst, dstStep, y), len, rg, buf, last ? nullptr : fRow(pSrc, srcStep, y + 1),
             last ? nullptr : fRow(pDst, dstStep, y + 1), len);
  }
  return StatusOk;
}
template <bool kFwd>
StatusCode gammaC3I(float* p, int step, ImageSize size, float lo, float hi) {
  return gammaC3<kFwd>(p, step, p, step, size, lo, hi);
}

// Planes 0, 1, 2 in turn; the inverse in double precision.
template <bool kFwd>
StatusCode gammaP3(const float* const* pSrc, int srcStep, float* const* pDst, int dstStep, ImageSize size, float lo,
                   float hi) {
  if (badRange(lo, hi)) return StatusBadValueBounds;
  if (pSrc == nullptr || pDst == nullptr || planesNull(pSrc) || planesNull(pDst)) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  alignas(64) float buf[kBlock];
  if constexpr (kFwd) ovksSet_32f(0.0f, buf, kBlock);
  const Range<kFwd, !kFwd> rg(lo, hi);
  const bool fused = kFwd && powerState();
  for (int c = 0; c < 3; ++c)
    for (std::int64_t y = 0; y < size.height; ++y) {
      const bool last = y + 1 == size.height;
      if constexpr (kFwd) {
        if (fused) {
          gammaRowFused(fRow(pSrc[c], srcStep, y), fRow(pDst[c], dstStep, y), size.width, rg, buf, last && c == 2);
          continue;
        }
      }
      gammaRow(fRow(pSrc[c], srcStep, y), fRow(pDst[c], dstStep, y), size.width, rg, buf,
               last ? nullptr : fRow(pSrc[c], srcStep, y + 1), last ? nullptr : fRow(pDst[c], dstStep, y + 1),
               size.width);
    }
  return StatusOk;
}
template <bool kFwd>
StatusCode gammaP3I(float* const* p, int step, ImageSize size, float lo, float hi) {
  return gammaP3<kFwd>(p, step, p, step, size, lo, hi);
}

// AC4: blocks of 128 pixels, L subtracted and added per sample so that the
// fourth sample is never touched. The inverse divides by the range in double
// precision, and so does the in-place forward.
template <bool kFwd, bool kInPlace>
StatusCode gammaAC4(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize size, float lo, float hi) {
  if (badRange(lo, hi)) return StatusBadValueBounds;
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  alignas(64) float buf[kBlock];
  const Range<kFwd, !kFwd || kInPlace> rg(lo, hi);
  for (std::int64_t y = 0; y < size.height; ++y) {
    const float* s = fRow(pSrc, srcStep, y);
    float* d = fRow(pDst, dstStep, y);
    for (int p0 = 0; p0 < size.width; p0 += kBlock / 3) {
      const int np = size.width - p0 < kBlock / 3 ? size.width - p0 : kBlock / 3;
      for (int j = 0; j < np; ++j)
        for (int c = 0; c < 3; ++c) buf[3 * j + c] = rg.powArg(ovk::load<float>(s + 4 * (p0 + j) + c) - lo);
      ovksPowx_32f_A21(buf, decltype(rg)::kExp, buf, 3 * np);
      for (int j = 0; j < np; ++j) {
        float v[3];
        for (int c = 0; c < 3; ++c) v[c] = ovk::load<float>(s + 4 * (p0 + j) + c);
        for (int c = 0; c < 3; ++c) ovk::store<float>(d + 4 * (p0 + j) + c, rg.pieceL(v[c] - lo, buf[3 * j + c]));
      }
    }
  }
  return StatusOk;
}
template <bool kFwd>
StatusCode gammaAC4I(float* p, int step, ImageSize size, float lo, float hi) {
  return gammaAC4<kFwd, true>(p, step, p, step, size, lo, hi);
}

}  // namespace ovk::color::models::gamma

#endif  // OVK_COLOR_MODELS_GAMMA_H
