// Gaussian filter: filter records, border rows, the vertical pass
// and the driver that keeps the horizontally filtered rows of the kernel's
// window in a ring of float rows in the caller's work buffer.
#ifndef OVK_VISION_GAUSSIAN_GAUSSIAN_H
#define OVK_VISION_GAUSSIAN_GAUSSIAN_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/simd/narrow.h"
#include "ovkcore.h"
#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "signal/scalar/scalar.h"
#include "vision/gaussian/rows.h"

namespace ovk::vision::gaussian {

template <class P>
P* alignUp(P* p, std::uintptr_t a) {
  const auto v = reinterpret_cast<std::uintptr_t>(p);
  return reinterpret_cast<P*>(v + ((a - (v & (a - 1))) & (a - 1)));
}

// Half kernel of a GaussianSpec: r + 1 floats at the record plus 20
// rounded up to 64, the outermost weight first.
inline const float* halfKernel(const void* spec) {
  return reinterpret_cast<const float*>(alignUp(static_cast<const std::uint8_t*>(spec) + 20, 64));
}
inline int specKernelSize(const void* spec) {
  std::int32_t k;
  std::memcpy(&k, spec, 4);
  return k;
}

// ---------------------------------------------------------------- vertical pass

// Sum of one output of the vertical pass from the window values ld(0 ...
// K - 1) and weights wt(0 ... r): outer pair first, inner pairs fused
// inward, centre fused last (with swap3, the centre product first).
template <class LD, class WT>
HWY_INLINE auto columnSum(const LD& ld, const WT& wt, int K, bool swap3) {
  const int r = K >> 1;
  auto P = [&](int j) { return addF(ld(j), ld(K - 1 - j)); };
  if (swap3) return fmaF(wt(0), P(0), mulF(wt(1), ld(1)));
  auto a = mulF(wt(0), P(0));
  for (int j = 1; j < r; ++j) a = fmaF(wt(j), P(j), a);
  return fmaF(wt(r), ld(r), a);
}

// Weighted means of bytes (positive weights of sum one, so within a
// rounding error of 0 ... 255) as whole numbers in 32-bit lanes for the
// saturating packs: adding 1.5 * 2^23 rounds them in the current rounding
// mode, as the conversion would, and leaves those in the low bits, and the
// packs then give what clamping to 0 ... 255 first would.
template <class D, class V>
HWY_INLINE auto roundForPack(D df, V v) {
  const hn::RebindToSigned<D> di;
  return hn::Sub(hn::BitCast(di, hn::Add(v, hn::Set(df, 12582912.0f))), hn::Set(di, 0x4B400000));
}

// Destination row from the window rows[0 ... K - 1] (rows y - r ... y + r):
// outer pair first, inner pairs fused inward, centre fused last; three
// float rows with the large-image flag take the centre product first.
template <class T, int KF = 0>
void column(const float* const* rows, T* dst, std::int64_t n, const float* w, int Kr, bool large,
            bool stream = false, const std::uint8_t* next = nullptr) {
  // KF: the kernel size when fixed at compile time (3, 5, 7, 9, 11), else
  // 0. A fixed size unrolls the chain and keeps the window's row pointers
  // in registers (byte stores would otherwise reload them per vector); the
  // operations and their order are those of any size.
  const int K = KF ? KF : Kr;
  const int r = K >> 1;
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  constexpr bool flt = std::is_same_v<T, float>;
  const bool swap3 = flt && K == 3 && large;
  const bool trunc = std::is_same_v<T, std::int16_t> && K == 5;
  constexpr float lo = flt ? 0.0f : (std::is_same_v<T, std::int16_t> ? -32768.0f : 0.0f);
  constexpr float hi = std::is_same_v<T, std::uint8_t> ? 255.0f : (std::is_same_v<T, std::int16_t> ? 32767.0f : 65535.0f);
  auto value = [&](const auto& ld, const auto& wt) { return columnSum(ld, wt, K, swap3); };
  // Local copies of the window pointers (the stores must not reload them)
  // for the fixed sizes.
  const float* fixedRows[KF ? KF : 1];
  if constexpr (KF != 0)
    for (int j = 0; j < KF; ++j) fixedRows[j] = rows[j];
  auto rowPtr = [&](int j) {
    if constexpr (KF != 0)
      return fixedRows[j];
    else
      return rows[j];
  };
  auto store = [&](std::int64_t at, decltype(hn::Zero(df)) v) {
    if constexpr (flt) {
      hn::StoreU(v, df, dst + at);
    } else {
      const hn::Rebind<T, decltype(df)> dt;
      v = hn::Min(hn::Max(v, hn::Set(df, lo)), hn::Set(df, hi));
      hn::StoreU(hn::DemoteTo(dt, trunc ? hn::ConvertTo(di, v) : hn::NearestInt(v)), dt, dst + at);
    }
  };
  // Weight vectors in locals (the stores may alias the weights, which
  // would reload them per vector), up to kHoist of them.
  constexpr int kHoist = 16;
  hn::Vec<decltype(df)> wk[kHoist];
  for (int j = 0; j < kHoist; ++j) wk[j] = hn::Set(df, j <= r ? w[j] : 0.0f);
  auto wv = [&](int j) { return j < kHoist ? wk[j] : hn::Set(df, w[j]); };
  // The next source row (n elements of T at next, or none) is prefetched
  // as the outputs at ... at + m - 1 are stored, so that the horizontal
  // pass that follows finds it in cache rather than waiting on each line
  // in turn.
  auto prefetch = [&](std::int64_t at, std::int64_t m) {
    if (next != nullptr)
      for (std::int64_t o = 0; o < m * static_cast<std::int64_t>(sizeof(T)); o += 64)
        hwy::Prefetch(next + static_cast<std::int64_t>(sizeof(T)) * at + o);
  };
  std::int64_t e = 0;
#if HWY_TARGET <= HWY_AVX2
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    // Four vectors of 8-bit outputs at a time, packed together.
    auto clampRound = [&](decltype(hn::Zero(df)) v) { return roundForPack(df, v); };
    for (; e + 4 * N <= n; e += 4 * N) {
      prefetch(e, 4 * N);
      const auto a = clampRound(value([&](int j) { return hn::LoadU(df, rowPtr(j) + e); }, wv));
      const auto b = clampRound(value([&](int j) { return hn::LoadU(df, rowPtr(j) + e + N); }, wv));
      const auto c = clampRound(value([&](int j) { return hn::LoadU(df, rowPtr(j) + e + 2 * N); }, wv));
      const auto d = clampRound(value([&](int j) { return hn::LoadU(df, rowPtr(j) + e + 3 * N); }, wv));
      simd::storeBytes4<false>(a, b, c, d, dst + e);
    }
  }
#endif
  if constexpr (flt) {
    // Streaming stores for outputs too large to stay in cache: they skip
    // the read of each destination line before its write. A first vector
    // stored plainly covers the elements before the first vector-aligned
    // one (recomputed there, with the same value); a destination not on a
    // float boundary stores plainly.
    const auto at = reinterpret_cast<std::uintptr_t>(dst);
    const std::uintptr_t vb = static_cast<std::uintptr_t>(N) * sizeof(float);
    if (stream && (at & 3) == 0 && n >= 4 * N) {
      const auto a0 = static_cast<std::int64_t>(((vb - (at & (vb - 1))) & (vb - 1)) / sizeof(float));
      if (a0 != 0) store(0, value([&](int j) { return hn::LoadU(df, rowPtr(j)); }, wv));
      for (e = a0; e + 2 * N <= n; e += 2 * N) {
        prefetch(e, 2 * N);
        const auto a = value([&](int j) { return hn::LoadU(df, rowPtr(j) + e); }, wv);
        const auto b = value([&](int j) { return hn::LoadU(df, rowPtr(j) + e + N); }, wv);
        hn::Stream(a, df, dst + e);
        hn::Stream(b, df, dst + e + N);
      }
      hwy::FlushStream();
    }
  }
  for (; e + 2 * N <= n; e += 2 * N) {
    prefetch(e, 2 * N);
    const auto a = value([&](int j) { return hn::LoadU(df, rowPtr(j) + e); }, wv);
    const auto b = value([&](int j) { return hn::LoadU(df, rowPtr(j) + e + N); }, wv);
    store(e, a);
    store(e + N, b);
  }
  for (; e + N <= n; e += N) store(e, value([&](int j) { return hn::LoadU(df, rowPtr(j) + e); }, wv));
  for (; e < n; ++e) {
    float v = value([&](int j) { return rows[j][e]; }, [&](int j) { return w[j]; });
    if constexpr (flt) {
      ovk::store<T>(dst + e, v);
    } else {
      v = v < lo ? lo : (v > hi ? hi : v);
      ovk::store<T>(dst + e, static_cast<T>(trunc ? v : std::nearbyint(v)));
    }
  }
}

// Largest kernel size whose 8-bit rows take the two-row pass.
constexpr int kPairMaxK = 11;

// Destination rows y (d0) and y + 1 (d1) of 8-bit outputs from the window
// rows[0 ... K] (rows y - r ... y + r + 1), as column makes each of them
// from rows[0 ... K - 1] and rows[1 ... K]: the K + 1 window vectors at an
// element are loaded once for both outputs, which halves the reads of the
// window (it outgrows the level-1 cache for wide rows).
template <int K>
void columnPair(const float* const* rows, std::uint8_t* d0, std::uint8_t* d1, std::int64_t n, const float* w,
                const std::uint8_t* next) {
  const float* p[K + 1];
  for (int j = 0; j <= K; ++j) p[j] = rows[j];
  std::int64_t e = 0;
#if HWY_TARGET <= HWY_AVX2
  const hn::ScalableTag<float> df;
  const std::int64_t N = static_cast<std::int64_t>(hn::Lanes(df));
  constexpr int r = K >> 1;
  hn::Vec<decltype(df)> wk[r + 1];
  for (int j = 0; j <= r; ++j) wk[j] = hn::Set(df, w[j]);
  auto wv = [&](int j) { return wk[j]; };
  for (; e + 4 * N <= n; e += 4 * N) {
    if (next != nullptr) hwy::Prefetch(next + e);
    hn::Vec<decltype(df)> a[4], b[4];
    for (int q = 0; q < 4; ++q) {
      hn::Vec<decltype(df)> L[K + 1];
      for (int j = 0; j <= K; ++j) L[j] = hn::LoadU(df, p[j] + e + q * N);
      a[q] = columnSum([&](int j) { return L[j]; }, wv, K, false);
      b[q] = columnSum([&](int j) { return L[j + 1]; }, wv, K, false);
    }
    simd::storeBytes4<false>(roundForPack(df, a[0]), roundForPack(df, a[1]), roundForPack(df, a[2]),
                             roundForPack(df, a[3]), d0 + e);
    simd::storeBytes4<false>(roundForPack(df, b[0]), roundForPack(df, b[1]), roundForPack(df, b[2]),
                             roundForPack(df, b[3]), d1 + e);
  }
#endif
  if (e == n) return;
  const float* t0[K];
  const float* t1[K];
  for (int j = 0; j < K; ++j) {
    t0[j] = p[j] + e;
    t1[j] = p[j + 1] + e;
  }
  // (Byte outputs never take the large-image order: that flag is for float.)
  column<std::uint8_t, K>(t0, d0 + e, n - e, w, K, false, false, next != nullptr ? next + e : nullptr);
  column<std::uint8_t, K>(t1, d1 + e, n - e, w, K, false, false, nullptr);
}

// ---------------------------------------------------------------- border rows

// Index read for position i outside 0 ... n - 1 (low flag L, high flag H);
// false for the border value.
inline bool borderIndex(std::int64_t& i, std::int64_t n, int kind, bool L, bool H) {
  const bool low = i < 0;
  if (low ? L : H) return true;
  if (kind == BorderConstant) return false;
  if (kind == BorderReplicate) {
    i = low ? 0 : n - 1;
    return true;
  }
  if (n == 1) {
    i = (low ? H : L) ? -i : 0;
    return true;
  }
  if (L || H) {
    i = low ? -i : 2 * (n - 1) - i;
    return true;
  }
  while (i < 0 || i >= n) i = i < 0 ? -i : 2 * (n - 1) - i;
  return true;
}

template <class T, int C>
struct Rows {
  const std::uint8_t* src;
  std::int64_t step, width, height;
  int border, K, r;
  const T* value;
  const float* w;
  T* scratch;

  const T* row(std::int64_t i) const { return reinterpret_cast<const T*>(src + i * step); }

  // Outputs 0, 1 (left) or width - 2, width - 1 (right) of a one-channel
  // integer row for three and five taps (r at most 2): outer pair first.
  void inlineEnd(const T* p, float* out, bool left) const {
    const int kind = border & 0xF;
    const std::int64_t N = width - 1;
    auto e = [&](std::int64_t i) -> float {
      if (i >= 0 && i <= N) return static_cast<float>(ovk::load<T>(p + i));
      if (kind == BorderConstant) return static_cast<float>(value[0]);
      if (kind == BorderReplicate) return static_cast<float>(ovk::load<T>(p + (i < 0 ? 0 : N)));
      return static_cast<float>(ovk::load<T>(p + (i < 0 ? -i : 2 * N - i)));
    };
    // The 3r values the r outputs read, each through the border rule once.
    const std::int64_t x0 = left ? 0 : width - r;
    float v[6];
    for (int j = 0; j < 3 * r; ++j) v[j] = e(x0 - r + j);
    for (int i = 0; i < r; ++i) {
      const float* c = v + r + i;
      float t = w[0] * (c[-r] + c[r]);
      for (int d = r - 1; d >= 1; --d) t = std::fma(w[r - d], c[-d] + c[d], t);
      out[x0 + i] = std::fma(w[r], c[0], t);
    }
  }

  // A row that lies in memory, its left and right borders by the word.
  void inMemory(std::int64_t y, float* out) const {
    const T* p = row(y);
    if (border == BorderInMemAll) return rowMem<T, C>(p, out, width, w, K);
    const int kind = border & 0xF;
    const bool L = (border & BorderInMemLeft) != 0, H = (border & BorderInMemRight) != 0;
    if (width < 2 * r) {
      for (std::int64_t j = 0; j < width + 2 * r; ++j) {
        std::int64_t i = j - r;
        const bool inside = i >= 0 && i < width;
        const bool fromRow = inside || borderIndex(i, width, kind, L, H);
        for (int c = 0; c < C; ++c) scratch[C * j + c] = fromRow ? ovk::load<T>(p + C * i + c) : value[c];
      }
      return rowMem<T, C>(scratch + C * r, out, width, w, K);
    }
    const bool inl = C == 1 && !std::is_same_v<T, float> && (K == 3 || K == 5);
    std::int64_t a = 0;
    if (!L) {
      if (inl) {
        inlineEnd(p, out, true);
      } else {
        std::memcpy(scratch + C * r, p, sizeof(T) * C * 2 * r);
        for (int j = 0; j < r; ++j)
          for (int c = 0; c < C; ++c)
            scratch[C * j + c] =
                kind == BorderConstant ? value[c] : ovk::load<T>(p + (kind == BorderReplicate ? c : C * (r - j) + c));
        rowMem<T, C>(scratch + C * r, out, r, w, K);
      }
      a = r;
    }
    if (H) return rowMem<T, C>(p + C * a, out + C * a, width - a, w, K);
    const std::int64_t m = width - a - r;
    if (m > 0) rowMem<T, C>(p + C * a, out + C * a, m, w, K);
    if (inl) return inlineEnd(p, out, false);
    std::memcpy(scratch, p + C * (width - 2 * r), sizeof(T) * C * 2 * r);
    for (int j = 0; j < r; ++j)
      for (int c = 0; c < C; ++c)
        scratch[C * (2 * r + j) + c] =
            kind == BorderConstant
                ? value[c]
                : ovk::load<T>(p + (kind == BorderReplicate ? C * (width - 1) + c : C * (width - 2 - j) + c));
    rowMem<T, C>(scratch + C * r, out + C * (width - r), r, w, K);
  }

  // Any row index: rows outside the image by the row rule, or the constant.
  void any(std::int64_t y, float* out) const {
    if (border == BorderInMemAll) return rowMem<T, C>(row(y), out, width, w, K);
    if (y < 0 || y >= height) {
      const int kind = border & 0xF;
      if (!borderIndex(y, height, kind, (border & BorderInMemTop) != 0, (border & BorderInMemBottom) != 0)) {
        for (std::int64_t x = 0; x < width; ++x)
          for (int c = 0; c < C; ++c) out[C * x + c] = static_cast<float>(value[c]);
        return;
      }
    }
    inMemory(y, out);
  }
};

// ---------------------------------------------------------------- driver

template <class T, int C>
void driver(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImageSizeL roi, int border,
            const T* value, const void* spec, std::uint8_t* buffer) {
  const int K = specKernelSize(spec), r = K >> 1;
  const float* w = halfKernel(spec);
  const std::int64_t W = roi.width, Ht = roi.height, n = C * W;
  std::uint8_t* base = alignUp(buffer, 64);
  const std::int64_t S = (4 * n + 63) & ~std::int64_t{63};
  auto slot = [&](std::int64_t s) { return reinterpret_cast<float*>(base + s * S); };
  // Eight-bit rows of the fixed kernel sizes make two output rows at a
  // time from a ring of K + 1 rows (the slot of the scratch row, which then
  // follows the ring; its border rows need at most 12 r bytes of the 12 K
  // after it, and the window's pointers live on the stack).
  const bool pair = std::is_same_v<T, std::uint8_t> && K <= kPairMaxK && Ht >= 2;
  const int R = pair ? K + 1 : K;
  const Rows<T, C> rows{reinterpret_cast<const std::uint8_t*>(pSrc), srcStep, W, Ht, border, K, r, value, w,
                        reinterpret_cast<T*>(base + R * S)};
  // Large images (against the largest cache) change the order of the
  // three-row float pass.
  constexpr std::uint64_t F = C * (std::is_same_v<T, float> ? 8 : (sizeof(T) == 2 ? 4 : 1));
  const std::uint64_t measure = static_cast<std::uint64_t>(W) * static_cast<std::uint64_t>(Ht) * F;
  bool large = false;
  if (measure >= 0x80000) {
    std::int32_t cache = 0;
    (void)ovkGetMaxCacheSizeB(&cache);
    large = measure >= static_cast<std::uint64_t>(static_cast<std::int64_t>(cache));
  }
  // Float outputs of large images store streaming.
  const bool stream = std::is_same_v<T, float> && large;
  // Row i (from -r) of the horizontal pass sits in slot (i + r) mod R.
  auto slotOf = [&](std::int64_t i) { return slot((i + r) % R); };
  // The window's row pointers live in the scratch row, free while the
  // column pass runs (8 K bytes of its S + 12 K), or on the stack for pairs.
  const float* pairWin[kPairMaxK + 1];
  auto** win = pair ? pairWin : reinterpret_cast<const float**>(base + K * S);
  auto dstRow = [&](std::int64_t y) { return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) + y * dstStep); };
  // The source row that the horizontal pass after output row y reads, to
  // prefetch while the column pass runs.
  auto nextSrc = [&](std::int64_t y) { return y + r + 1 < Ht ? rows.src + (y + r + 1) * srcStep : nullptr; };
  auto emit = [&](std::int64_t y) {
    for (int j = 0; j < K; ++j) win[j] = slotOf(y - r + j);
    T* d = dstRow(y);
    const std::uint8_t* next = nextSrc(y);
    if (K == 3)
      column<T, 3>(win, d, n, w, K, large, stream, next);
    else if (K == 5)
      column<T, 5>(win, d, n, w, K, large, stream, next);
    else if (K == 7)
      column<T, 7>(win, d, n, w, K, large, stream, next);
    else if (K == 9)
      column<T, 9>(win, d, n, w, K, large, stream, next);
    else if (K == 11)
      column<T, 11>(win, d, n, w, K, large, stream, next);
    else
      column<T>(win, d, n, w, K, large, stream, next);
  };
  auto emitPair = [&](std::int64_t y) {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      for (int j = 0; j <= K; ++j) win[j] = slotOf(y - r + j);
      using Pair = void (*)(const float* const*, std::uint8_t*, std::uint8_t*, std::int64_t, const float*,
                            const std::uint8_t*);
      static constexpr Pair kPair[kPairMaxK / 2 + 1] = {nullptr,        &columnPair<3>, &columnPair<5>,
                                                        &columnPair<7>, &columnPair<9>, &columnPair<11>};
      kPair[r](win, dstRow(y), dstRow(y + 1), n, w, nextSrc(y + 1));
    }
  };
  // Output row y once the rows up to y + r are in the ring: pairs wait for
  // the next row, the last row goes alone.
  std::int64_t pending = -1;
  auto done = [&](std::int64_t y) {
    if (!pair) return emit(y);
    if (pending >= 0) {
      emitPair(pending);
      pending = -1;
    } else if (y == Ht - 1) {
      emit(y);
    } else {
      pending = y;
    }
  };
  auto memRow = [&](std::int64_t i) { return reinterpret_cast<const T*>(rows.src + i * srcStep); };
  if (border == BorderInMemAll) {
    for (int i = 0; i < 2 * r; ++i) rowMem<T, C>(memRow(i - r), slot(i), W, w, K);
    for (std::int64_t y = 0; y < Ht; ++y) {
      rowMem<T, C>(memRow(y + r), slotOf(y + r), W, w, K);
      done(y);
    }
    return;
  }
  for (int i = 0; i < r; ++i) rows.any(i, slot(r + i));
  const int kind = border & 0xF;
  if (border & BorderInMemTop) {
    for (int i = -r; i < 0; ++i) rows.inMemory(i, slot(i + r));
  } else if (kind == BorderConstant) {
    for (int j = 0; j < r; ++j)
      for (std::int64_t x = 0; x < W; ++x)
        for (int c = 0; c < C; ++c) slot(j)[C * x + c] = static_cast<float>(value[c]);
  } else if (kind == BorderMirror) {
    rows.any(r, slot(0));
    for (int j = 1; j < r; ++j) std::memcpy(slot(j), slot(K - 1 - j), 4 * n);
  } else {
    for (int j = 0; j < r; ++j) std::memcpy(slot(j), slot(r), 4 * n);
  }
  const bool sides = (border & 0xC0) == 0xC0;
  for (std::int64_t y = 0; y < Ht - r; ++y) {
    if (sides)
      rowMem<T, C>(memRow(y + r), slotOf(y + r), W, w, K);
    else
      rows.inMemory(y + r, slotOf(y + r));
    done(y);
  }
  for (std::int64_t y = Ht - r > 0 ? Ht - r : 0; y < Ht; ++y) {
    rows.any(y + r, slotOf(y + r));
    done(y);
  }
}

// ---------------------------------------------------------------- checks and entries

inline bool dataTypeOk(int t) { return t == Type8u || t == Type16u || t == Type16s || t == Type32f; }
inline bool kernelOk(int k) { return k >= 3 && (k & 1) != 0; }
inline bool kernelOkUnsigned(int k) { return static_cast<unsigned>(k) >= 3 && (k & 1) != 0; }
// 64-bit form: all four in-memory bits with any kind, else kind 1, 3 or 6.
inline bool borderOkL(int b) {
  const unsigned u = static_cast<unsigned>(b);
  if (u > 255) return false;
  const unsigned kind = u & 0xF;
  return (u & 0xF0) == 0xF0 || kind == 1 || kind == 3 || kind == 6;
}
// 32-bit form: exactly the all-in-memory word, else kind 1, 3 or 6.
inline bool borderOk32(int b) {
  const unsigned u = static_cast<unsigned>(b);
  if (u > 255) return false;
  const unsigned kind = u & 0xF;
  return u == 0xF0 || kind == 1 || kind == 3 || kind == 6;
}

template <class T>
constexpr int typeCode() {
  return std::is_same_v<T, std::uint8_t> ? Type8u
         : std::is_same_v<T, std::uint16_t> ? Type16u
         : std::is_same_v<T, std::int16_t> ? Type16s
                                           : Type32f;
}

inline std::int64_t leadingSize(int k, int type) { return type == Type32f ? 32 * std::int64_t{k} + 32 : 16 * std::int64_t{k} + 36; }

template <class T, int C>
StatusCode filterL(const T* src, std::int64_t srcStep, T* dst, std::int64_t dstStep, ImageSizeL roi, int border,
                   const T* value, const GaussianSpec* spec, std::uint8_t* buffer) {
  if (src == nullptr || dst == nullptr || spec == nullptr || buffer == nullptr) return StatusNullPointer;
  const std::int64_t rowBytes = roi.width * C * static_cast<std::int64_t>(sizeof(T));
  if (srcStep < rowBytes || dstStep < rowBytes) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (sizeof(T) > 1 && (srcStep % static_cast<std::int64_t>(sizeof(T)) != 0 || dstStep % static_cast<std::int64_t>(sizeof(T)) != 0))
    return StatusStepNotElementMultiple;
  if (static_cast<unsigned>(border) > 255) return StatusBadBorderType;
  if ((border & 0xF0) == 0xF0) border = BorderInMemAll;
  if ((border & 0xF) == BorderConstant && value == nullptr) return StatusNullPointer;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderMirror && kind != BorderConstant)
    return StatusBadBorderType;
  if (!kernelOk(specKernelSize(spec))) return StatusBadArgument;
  driver<T, C>(src, srcStep, dst, dstStep, roi, border, value, spec, buffer);
  return StatusOk;
}

// Sizes of the 32-bit interface: the leading part (also the offset of the
// embedded GaussianSpec) and the buffer of its Init and filters.
inline StatusCode ownBufferSize(ImageSize roi, int k, int type, int c, int* pSpec, int* pBuf);

template <class T, int C>
StatusCode filter32(const T* src, int srcStep, T* dst, int dstStep, ImageSize roi, int border, const T* value,
                    const GaussianBorderSpec* spec, std::uint8_t* buffer) {
  if (src == nullptr || dst == nullptr || spec == nullptr || buffer == nullptr) return StatusNullPointer;
  if (srcStep <= 0 || dstStep <= 0) return StatusBadStep;
  int lead = 0, bytes = 0;
  if (const StatusCode st = ownBufferSize(roi, specKernelSize(spec), typeCode<T>(), C, &lead, &bytes); st != StatusOk)
    return st;
  const auto* inner = reinterpret_cast<const GaussianSpec*>(reinterpret_cast<const std::uint8_t*>(spec) + lead);
  return filterL<T, C>(src, srcStep, dst, dstStep, {roi.width, roi.height}, border, value, inner, buffer);
}

template <class T, int C>
StatusCode filterBorder(const T* src, int srcStep, T* dst, int dstStep, ImageSize roi, const T* value,
                        const GaussianBorderSpec* spec, std::uint8_t* buffer) {
  if (spec == nullptr) return StatusNullPointer;
  std::int32_t border;
  std::memcpy(&border, reinterpret_cast<const std::uint8_t*>(spec) + 12, 4);
  return filter32<T, C>(src, srcStep, dst, dstStep, roi, border, value, spec, buffer);
}

// ---------------------------------------------------------------- records

inline StatusCode specSizeL(int k, int type, int c, std::int64_t* pSpec, std::int64_t* pInit) {
  if (pSpec == nullptr || pInit == nullptr) return StatusNullPointer;
  if (!kernelOk(k)) return StatusBadArgument;
  if (!dataTypeOk(type)) return StatusBadDataType;
  if (c != 1 && c != 3) return StatusBadChannelLayout;
  *pSpec = 2 * std::int64_t{k} + 130;
  *pInit = 64;
  return StatusOk;
}

inline StatusCode specSize(int k, int type, int c, int* pSpec, int* pInit) {
  if (pSpec == nullptr || pInit == nullptr) return StatusNullPointer;
  std::int64_t s = 0, i = 0;
  if (const StatusCode st = specSizeL(k, type, c, &s, &i); st != StatusOk) return st;
  *pSpec = static_cast<int>(s);
  *pInit = static_cast<int>(i);
  return StatusOk;
}

inline std::int64_t workSizeL(std::int64_t width, int k, int c) {
  return ((4 * c * width + 63) & ~std::int64_t{63}) * (k + 1) + 12 * std::int64_t{k} + 64;
}

inline StatusCode bufferSizeL(ImageSizeL roi, int k, int type, int border, int c, std::int64_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (!kernelOk(k)) return StatusBadArgument;
  if (!dataTypeOk(type)) return StatusBadDataType;
  if (c != 1 && c != 3) return StatusBadChannelLayout;
  if (!borderOkL(border)) return StatusBadBorderType;
  *pSize = workSizeL(roi.width, k, c);
  return StatusOk;
}

// Pipeline buffer sizes the 32-bit buffer size adds in, for width w.
inline void pipelineSizes(std::int64_t w, std::int64_t k, int type, int c, std::int64_t& R, std::int64_t& Cs) {
  const std::int64_t w4 = (w + 3) & ~std::int64_t{3};
  if (type == Type32f) {
    R = c == 1 ? 96 * k + 96 : 288 * k + 96;
    Cs = 32 * k + 32;
  } else if (type == Type8u) {
    R = c == 1 ? 34 * k + 32 * (k / 4) + 66 : 60 * k + 144;
    Cs = (c == 1 ? 12 : 36) * w4 + 64;
  } else if (type == Type16s) {
    R = c == 1 ? 48 * k + 112 : 40 * k + 96;
    Cs = (c == 1 ? 12 : 36) * w4 + 64;
  } else {
    R = c == 1 ? 64 * k + 96 : 128 * k + 96;
    Cs = 32 * k + (((c == 1 ? 8 : 24) * w + 24) & ~std::int64_t{31}) + 64;
  }
}

inline StatusCode ownBufferSize(ImageSize roi, int k, int type, int c, int* pSpec, int* pBuf) {
  if (pSpec == nullptr || pBuf == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (!kernelOkUnsigned(k)) return StatusBadArgument;
  if (!dataTypeOk(type)) return StatusBadDataType;
  if (c != 1 && c != 3) return StatusBadChannelLayout;
  const std::int64_t W = roi.width, H = roi.height, K = k;
  const std::int64_t m = K < H ? K : H;
  const std::int64_t L = ((W + K) * c + 7) & ~std::int64_t{7};
  std::int64_t R = 0, Cs = 0;
  pipelineSizes(W, K, type, c, R, Cs);
  const std::int64_t B = type == Type32f ? 4 * L * (m + 2 * K) + 96 + (R + 32) + (Cs + 32) + 8 * (m + K) + 32
                                         : 2 * L * (m + 2 * K - 1) + 96 + (R + 32) + (Cs + 32) + 8 * (H + K) + 32;
  *pSpec = static_cast<int>(leadingSize(k, type));
  *pBuf = static_cast<int>(static_cast<std::uint32_t>(B));
  return StatusOk;
}

inline StatusCode bufferSize(ImageSize roi, int k, int type, int c, int* pSpec, int* pBuf) {
  if (const StatusCode st = ownBufferSize(roi, k, type, c, pSpec, pBuf); st != StatusOk) return st;
  if (!kernelOk(k)) return StatusBadArgument;
  const std::int64_t b2 = workSizeL(roi.width, k, c);
  std::int64_t b = *pBuf > b2 ? *pBuf : b2;
  if (b < 64) b = 64;
  *pBuf = static_cast<int>(static_cast<std::uint32_t>(b));
  *pSpec = static_cast<int>(leadingSize(k, type) + 2 * k + 130);
  return StatusOk;
}

inline StatusCode initL(ImageSizeL roi, int k, float sigma, int border, int type, int c, GaussianSpec* spec,
                        std::uint8_t* initBuffer) {
  if (spec == nullptr || initBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (!kernelOk(k)) return StatusBadArgument;
  if (!dataTypeOk(type)) return StatusBadDataType;
  if (c != 1 && c != 3) return StatusBadChannelLayout;
  if (sigma <= 0.0f) return StatusBadArgument;
  if (!borderOkL(border)) return StatusBadBorderType;
  const int r = k / 2;
  auto* p = reinterpret_cast<std::uint8_t*>(spec);
  float* taps = alignUp(reinterpret_cast<float*>(p + 20), 64);
  const float C = 1.0f / (sigma * sigma);
  const int outer = r - r % 8;
  for (int i = 0; i < r; ++i) {
    const float x = static_cast<float>(r - i);
    const float a = i < outer ? (-x * C) * (x / 2.0f) : (x * x * -0.5f) * C;
    taps[i] = ovksExpOneF(a);
  }
  float s = 0.0f;
  for (int i = 0; i < r; ++i) s = s + 2.0f * taps[i];
  taps[r] = 1.0f;
  s = s + 1.0f;
  const float inv = 1.0f / s;
  for (int i = 0; i <= r; ++i) taps[i] = taps[i] * inv;
  const std::int32_t head[3] = {k, 64, type};
  std::memcpy(p, head, 12);
  const std::int32_t zero = 0;
  std::memcpy(p + 16, &zero, 4);
  return StatusOk;
}

inline StatusCode init32(ImageSize roi, int k, float sigma, int border, int type, int c, GaussianBorderSpec* spec,
                         std::uint8_t* buffer) {
  if (spec == nullptr || buffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (!kernelOkUnsigned(k)) return StatusBadArgument;
  if (!dataTypeOk(type)) return StatusBadDataType;
  if (c != 1 && c != 3) return StatusBadChannelLayout;
  if (!(sigma > 0.0f)) return StatusBadArgument;
  if (!borderOk32(border)) return StatusBadBorderType;
  auto* p = reinterpret_cast<std::uint8_t*>(spec);
  if (k > 0) {
    // The full kernel, quantised to the data type (kept for callers that
    // read the leading part; the filters use the embedded half kernel).
    float* e = alignUp(reinterpret_cast<float*>(buffer), 16);
    const int r = k / 2;
    const float s2 = 1.0f / (sigma * sigma);
    for (int i = 0; i < k; ++i) {
      const float x = static_cast<float>(i - r);
      e[i] = ovksExpOneF((-0.5f * x * x) * s2);
    }
    float S = 0.0f;
    int i = 0;
    for (; i + 8 <= k; i += 8) {
      S = S + e[i];
      S = S + (e[i + 1] + e[i + 2]);
      S = S + ((e[i + 3] + e[i + 4]) + e[i + 5]);
      S = S + (e[i + 6] + e[i + 7]);
    }
    for (; i < k; ++i) S = S + e[i];
    const float inv = 1.0f / S;
    std::uint8_t* t = alignUp(p + 20, 16);
    if (type == Type32f) {
      // The groups of eight start at the taps' 16-byte boundary; one that
      // would reach past the leading part is cut short there.
      const std::int64_t room = leadingSize(k, type) - (t - p);
      for (int j = 0; j < k; ++j) {
        const float g = e[j] * inv;
        for (int l = 0; l < 8; ++l)
          if (32 * j + 4 * l + 4 <= room) std::memcpy(t + 32 * j + 4 * l, &g, 4);
      }
    } else {
      const float scale = type == Type8u ? 4096.0f : 32768.0f;
      const double lo = type == Type16u ? 0.0 : -32768.0, hi = type == Type16u ? 65535.0 : 32767.0;
      for (int j = 0; j < k; ++j) {
        double v = std::floor(static_cast<double>((e[j] * scale) * inv) + 0.5);
        v = v < lo ? lo : (v > hi ? hi : v);
        const auto q = static_cast<std::uint16_t>(static_cast<std::int32_t>(v));
        std::memcpy(t + 2 * j, &q, 2);
      }
    }
  }
  const std::int32_t head[5] = {k, 20, type, border, type == Type8u ? 12 : (type == Type32f ? 0 : 15)};
  std::memcpy(p, head, 20);
  int lead = 0, bytes = 0;
  (void)ownBufferSize(roi, k, type, c, &lead, &bytes);
  return initL({roi.width, roi.height}, k, sigma, border, type, c, reinterpret_cast<GaussianSpec*>(p + lead),
               buffer + bytes);
}

}  // namespace ovk::vision::gaussian

#endif  // OVK_VISION_GAUSSIAN_GAUSSIAN_H
