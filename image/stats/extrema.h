// Minimum and maximum of every channel of a region. Integer results are
// exact (flat lanes started at the type's bounds, scan stopped once every
// channel holds its bound). Float kernels combine in a fixed lane order:
// a combined with b is a when a < b (a > b for maxima) and b otherwise, so
// the order fixes what a NaN or a tie of zeros yields.
#ifndef OVK_IMAGE_STATS_EXTREMA_H
#define OVK_IMAGE_STATS_EXTREMA_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/minmax/minmax.h"
#include "image/stats/sum.h"
#include "ovktypes.h"

namespace ovk::image::stats {

// a combined with b: a when a < b (a > b for maxima), b otherwise.
using ovk::image::minmax::pick;

// ---- integer types ----

// Extremes of every element position; kMin / kMax select the outputs.
template <class T, int L, bool kWantMin, bool kWantMax>
inline void extremaInt(const T* p, int step, int w, int h, T* mn, T* mx) {
  constexpr int E = elemsOf<L>();
  constexpr int R = outsOf<L>();
  constexpr T lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  // Lane j gathers the elements whose index is j modulo kLanes. Because fold assigns lanes to
  // channels by j % E, kLanes has to be a multiple of E, otherwise channels would mix.
  alignas(64) T amin[kLanes], amax[kLanes];
  for (int j = 0; j < kLanes; ++j) {
    amin[j] = hi;
    amax[j] = lo;
  }
  const std::int64_t n = static_cast<std::int64_t>(w) * E;
  T rmin[4], rmax[4];
  // Rebuilds the channel results from scratch on each call. The lanes themselves keep running
  // across rows, so the latest call covers all rows scanned so far.
  auto fold = [&] {
    for (int c = 0; c < E; ++c) {
      rmin[c] = hi;
      rmax[c] = lo;
    }
    for (int j = 0; j < kLanes; ++j) {
      if (amin[j] < rmin[j % E]) rmin[j % E] = amin[j];
      if (amax[j] > rmax[j % E]) rmax[j % E] = amax[j];
    }
  };
  for (int y = 0; y < h; ++y) {
    const T* r = rowAt(p, step, y);
    std::int64_t i = 0;
    for (; i + kLanes <= n; i += kLanes)
      for (int j = 0; j < kLanes; ++j) {
        if constexpr (kWantMin) amin[j] = region::ld(r, i + j) < amin[j] ? region::ld(r, i + j) : amin[j];
        if constexpr (kWantMax) amax[j] = region::ld(r, i + j) > amax[j] ? region::ld(r, i + j) : amax[j];
      }
    // The row tail starts at lane 0 again. As i is a multiple of kLanes here, each lane still
    // meets its own channel.
    for (int j = 0; i + j < n; ++j) {
      if constexpr (kWantMin) amin[j] = region::ld(r, i + j) < amin[j] ? region::ld(r, i + j) : amin[j];
      if constexpr (kWantMax) amax[j] = region::ld(r, i + j) > amax[j] ? region::ld(r, i + j) : amax[j];
    }
    fold();
    // Only the R output channels are tested, so an alpha lane does not hold back the exit. For
    // 8-bit minima and maxima together, each output channel must have reached both 0 and 255.
    bool done = true;
    for (int c = 0; c < R; ++c) {
      if (kWantMin && rmin[c] != lo) done = false;
      if (kWantMax && rmax[c] != hi) done = false;
    }
    if (done) break;
  }
  for (int c = 0; c < R; ++c) {
    // The store for an output that is not wanted is compiled out, which is why minOf and maxOf can
    // pass nullptr for it.
    if constexpr (kWantMin) region::st(mn, c, rmin[c]);
    if constexpr (kWantMax) region::st(mx, c, rmax[c]);
  }
}

// ---- 32f Min and Max ----

template <bool kMax>
inline void extreme32fC1(const float* p, int step, int w, int h, float* out) {
  constexpr int V = 16;
  float a[4][V];
  // Seeding from the first pixel means that lanes a narrow row never feeds still hold a real
  // sample, so they cannot bring in a value absent from the image. This read needs a width and
  // height of at least 1.
  for (auto& acc : a)
    for (float& v : acc) v = region::ld(p, 0);
  // The running value is the first operand. If either side is NaN the comparison fails and the new
  // sample is kept, so a NaN replaces the running value and the next sample replaces the NaN.
  auto feed = [](float* acc, const float* s, int n) {
    for (int i = 0; i < n; ++i) acc[i] = pick<kMax>(acc[i], region::ld(s, i));
  };
  for (int y = 0; y < h; ++y) {
    const float* r = rowAt(p, step, y);
    int x = 0;
    for (; x + 64 <= w; x += 64)
      for (int k = 0; k < 4; ++k) feed(a[k], r + x + 16 * k, V);
    // Fewer than 64 floats remain, so this step and the next run at most once. For w = 120, 56 are
    // left: 32 go to a[0] and a[1], 16 to a[0], and the last 8 to the first lanes of a[0].
    if (w - x >= 32) {
      feed(a[0], r + x, V);
      feed(a[1], r + x + 16, V);
      x += 32;
    }
    if (w - x >= 16) {
      feed(a[0], r + x, V);
      x += 16;
    }
    feed(a[0], r + x, w - x);
  }
  // The pairing and the operand order below decide the result for NaNs and signed zeros, so they
  // cannot be rearranged freely.
  float b[V], c[V], d[V];
  for (int i = 0; i < V; ++i) {
    b[i] = pick<kMax>(a[2][i], a[3][i]);
    c[i] = pick<kMax>(a[0][i], a[1][i]);
    d[i] = pick<kMax>(c[i], b[i]);
  }
  for (int n = V / 2; n >= 1; n /= 2)
    for (int i = 0; i < n; ++i) d[i] = pick<kMax>(d[i], d[i + n]);
  region::st(out, 0, d[0]);
}

// The value that an ordinary sample beats or ties. As the second operand of pick it also displaces
// a NaN.
template <bool kMax>
constexpr float startOf() {
  return kMax ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// C4 and AC4: even pixels into A0, odd into A1, alpha lane included.
template <bool kMax, int R>
inline void extreme32fC4(const float* p, int step, int w, int h, float* out) {
  float a0[4], a1[4];
  for (int c = 0; c < 4; ++c) a0[c] = a1[c] = startOf<kMax>();
  for (int y = 0; y < h; ++y) {
    const float* r = rowAt(p, step, y);
    int x = 0;
    for (; x + 2 <= w; x += 2)
      for (int c = 0; c < 4; ++c) {
        a0[c] = pick<kMax>(a0[c], region::ld(r, 4 * x + c));
        a1[c] = pick<kMax>(a1[c], region::ld(r, 4 * x + 4 + c));
      }
    if (x < w)
      for (int c = 0; c < 4; ++c) a0[c] = pick<kMax>(a0[c], region::ld(r, 4 * x + c));
  }
  // In a one-pixel-wide region a1 still holds its start value, so a NaN in a0 turns into that
  // infinity.
  for (int c = 0; c < R; ++c) region::st(out, c, pick<kMax>(a0[c], a1[c]));
}

// C3: groups of 12 floats into A0, A1, A2; a 1 to 3 pixel remainder is
// loaded into the same lanes with the start value as filler.
template <bool kMax>
inline void extreme32fC3(const float* p, int step, int w, int h, float* out) {
  const float s = startOf<kMax>();
  // Lane l of a[v] holds channel (4 * v + l) % 3: a[0] has channels 0 1 2 0, a[1] has 1 2 0 1 and
  // a[2] has 2 0 1 2.
  float a[3][4];
  for (auto& acc : a)
    for (float& v : acc) v = s;
  for (int y = 0; y < h; ++y) {
    const float* r = rowAt(p, step, y);
    int x = 0;
    for (; x + 4 <= w; x += 4)
      for (int i = 0; i < 12; ++i) a[i / 4][i % 4] = pick<kMax>(a[i / 4][i % 4], region::ld(r, 3 * x + i));
    const int rem = 3 * (w - x);
    if (rem > 0) {
      // Rounds up to whole groups of four lanes: 3, 6 or 9 floats take 1, 2 or 3 groups. The
      // filler leaves ordinary values alone but turns a NaN held in a padded lane into the start
      // value.
      const int vecs = (rem + 3) / 4;
      for (int i = 0; i < 4 * vecs; ++i)
        a[i / 4][i % 4] = pick<kMax>(a[i / 4][i % 4], i < rem ? region::ld(r, 3 * x + i) : s);
    }
  }
  // Each pick joins two lanes of one channel: a[1][2] is float 6 of a group and a[0][0] is float
  // 0, both channel 0. The digit in each name is its channel.
  const float p0 = pick<kMax>(a[1][2], a[0][0]), p1 = pick<kMax>(a[1][3], a[0][1]);
  const float q1 = pick<kMax>(a[2][2], a[1][0]), q2 = pick<kMax>(a[2][3], a[1][1]);
  const float r2 = pick<kMax>(a[0][2], a[2][0]), r0 = pick<kMax>(a[0][3], a[2][1]);
  region::st(out, 0, pick<kMax>(r0, p0));
  region::st(out, 1, pick<kMax>(p1, q1));
  region::st(out, 2, pick<kMax>(q2, r2));
}

template <bool kMax, int L>
inline void extreme32f(const float* p, int step, int w, int h, float* out) {
  if constexpr (L == kC1)
    extreme32fC1<kMax>(p, step, w, h, out);
  else if constexpr (L == kC3)
    extreme32fC3<kMax>(p, step, w, h, out);
  else
    extreme32fC4<kMax, outsOf<L>()>(p, step, w, h, out);
}

// ---- 32f MinMax ----

// One pass: pixel steps at the narrow path, row heads and tails; vector
// blocks in between whose per-row results merge into the running values.
template <int L>
inline void minMax32f(const float* p, int step, int w, int h, float* pMin, float* pMax) {
  constexpr int E = elemsOf<L>();
  constexpr int R = outsOf<L>();
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Rows up to this width skip the blocks. Above it at least one 8-pixel block fits: with four
  // elements, 9 pixels less one head pixel still leave 8.
  constexpr int narrow = L == kC1 ? 10 : L == kC3 ? 14 : 8;
  constexpr int blockFloats = L == kC1 ? 8 : 8 * E;
  float mn[4], mx[4];
  // A NaN in the first pixel sticks, because no later comparison against it is true, and both
  // outputs of that channel stay NaN.
  for (int c = 0; c < R; ++c) mn[c] = mx[c] = region::ld(p, c);
  auto pixel = [&](const float* px) {
    for (int c = 0; c < R; ++c) {
      const float v = region::ld(px, c);
      // The else is enough because mn <= mx holds from the common seed onwards, so a value below
      // the minimum cannot exceed the maximum. A NaN sample fails both tests and is skipped.
      if (v < mn[c])
        mn[c] = v;
      else if (v > mx[c])
        mx[c] = v;
    }
  };
  for (int y = 0; y < h; ++y) {
    const float* r = rowAt(p, step, y);
    if (w <= narrow) {
      for (int x = 0; x < w; ++x) pixel(r + E * x);
    } else {
      int x = 0;
      if constexpr (E == 4) {
        // A pixel is 16 bytes, so one step brings such a row to a 32-byte boundary. It also shifts
        // which pixels share a lane, so with NaNs present the result can depend on the address.
        if (reinterpret_cast<std::uintptr_t>(r) % 32 == 16) pixel(r + E * x++);
      }
      // Started afresh for each row, so a NaN left in a lane cannot reach the blocks of the next
      // row.
      float bmin[3][8], bmax[3][8];
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 8; ++i) {
          bmin[j][i] = inf;
          bmax[j][i] = -inf;
        }
      const int blockPx = blockFloats / E;
      {
        // The blocks in vectors of eight lanes, each block's floats meeting
        // the same lanes in the same order as one block at a time would.
        using D8 = hn::FixedTag<float, 8>;
        const D8 d;
        auto lo = [&](hn::Vec<D8> a, hn::Vec<D8> v) { return minmax::pickV<false>(d, a, v); };
        auto hi = [&](hn::Vec<D8> a, hn::Vec<D8> v) { return minmax::pickV<true>(d, a, v); };
        hn::Vec<D8> n0 = hn::LoadU(d, bmin[0]), n1 = hn::LoadU(d, bmin[1]), n2 = hn::LoadU(d, bmin[2]);
        hn::Vec<D8> m0 = hn::LoadU(d, bmax[0]), m1 = hn::LoadU(d, bmax[1]), m2 = hn::LoadU(d, bmax[2]);
        auto feed = [&](hn::Vec<D8>& n, hn::Vec<D8>& m, const float* f) {
          const auto v = hn::LoadU(d, f);
          n = lo(n, v);
          m = hi(m, v);
        };
        if constexpr (L == kC1) {
          // Blocks alternate between the two accumulators.
          for (; x + 2 * blockPx <= w; x += 2 * blockPx) {
            feed(n0, m0, r + x);
            feed(n1, m1, r + x + 8);
          }
          if (x + blockPx <= w) {
            feed(n0, m0, r + x);
            x += blockPx;
          }
        } else if constexpr (L == kC3) {
          for (; x + blockPx <= w; x += blockPx) {
            const float* b = r + E * x;
            feed(n0, m0, b);
            feed(n1, m1, b + 8);
            feed(n2, m2, b + 16);
          }
        } else {
          // Pixel pairs alternate between the two accumulators.
          for (; x + blockPx <= w; x += blockPx) {
            // n0 takes pixels 0, 1, 4 and 5 of the block, n1 takes 2, 3, 6 and 7. n2 and m2 keep
            // their start values, and fold does not read them for this layout.
            const float* b = r + E * x;
            feed(n0, m0, b);
            feed(n1, m1, b + 8);
            feed(n0, m0, b + 16);
            feed(n1, m1, b + 24);
          }
        }
        hn::StoreU(n0, d, bmin[0]);
        hn::StoreU(n1, d, bmin[1]);
        hn::StoreU(n2, d, bmin[2]);
        hn::StoreU(m0, d, bmax[0]);
        hn::StoreU(m1, d, bmax[1]);
        hn::StoreU(m2, d, bmax[2]);
      }
      float rmin[4], rmax[4];
      auto fold = [&](float (*a)[8], float* res, auto maxTag) {
        constexpr bool kM = decltype(maxTag)::value;
        if constexpr (L == kC1) {
          float t[8];
          for (int i = 0; i < 8; ++i) t[i] = pick<kM>(a[0][i], a[1][i]);
          for (int n = 4; n >= 1; n /= 2)
            for (int i = 0; i < n; ++i) t[i] = pick<kM>(t[i], t[i + n]);
          res[0] = t[0];
        } else if constexpr (L == kC3) {
          float b0[4], b1[4], b2[4];
          for (int i = 0; i < 4; ++i) {
            // Float i of the block meets float 12 + i, which is the same channel. Afterwards b0
            // starts at channel 0, b1 at channel 2 and b2 at channel 1, and the picks below follow
            // that rotation.
            b0[i] = pick<kM>(a[0][i], a[1][i + 4]);
            b1[i] = pick<kM>(a[1][i], a[2][i + 4]);
            b2[i] = pick<kM>(a[2][i], a[0][i + 4]);
          }
          float c0[2], c1[2], c2[2];
          for (int j = 0; j < 2; ++j) {
            c0[j] = pick<kM>(b0[j], b2[j + 2]);
            c1[j] = pick<kM>(b1[j], b0[j + 2]);
            c2[j] = pick<kM>(b2[j], b1[j + 2]);
          }
          res[0] = pick<kM>(c0[0], c1[1]);
          res[1] = pick<kM>(c2[0], c0[1]);
          res[2] = pick<kM>(c1[0], c2[1]);
        } else {
          float t[8];
          for (int i = 0; i < 8; ++i) t[i] = pick<kM>(a[0][i], a[1][i]);
          for (int c = 0; c < 4; ++c) res[c] = pick<kM>(t[c], t[c + 4]);
        }
      };
      fold(bmin, rmin, std::false_type{});
      fold(bmax, rmax, std::true_type{});
      for (int c = 0; c < R; ++c) {
        // A NaN row result fails this test, so the blocks of that row then leave the channel's
        // running value as it was.
        if (rmin[c] < mn[c]) mn[c] = rmin[c];
        if (rmax[c] > mx[c]) mx[c] = rmax[c];
      }
      for (; x < w; ++x) pixel(r + E * x);
    }
    bool done = true;
    for (int c = 0; c < R; ++c)
      if (mn[c] != -inf || mx[c] != inf) done = false;
    if (done) break;
  }
  for (int c = 0; c < R; ++c) {
    region::st(pMin, c, mn[c]);
    region::st(pMax, c, mx[c]);
  }
}

// ---- entries ----

template <class T, int L>
inline StatusCode minOf(const T* pSrc, int srcStep, ImageSize roi, T* pMin) {
  if (pSrc == nullptr || pMin == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if constexpr (std::is_floating_point_v<T>)
    extreme32f<false, L>(pSrc, srcStep, roi.width, roi.height, pMin);
  else
    extremaInt<T, L, true, false>(pSrc, srcStep, roi.width, roi.height, pMin, nullptr);
  return StatusOk;
}

template <class T, int L>
inline StatusCode maxOf(const T* pSrc, int srcStep, ImageSize roi, T* pMax) {
  if (pSrc == nullptr || pMax == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if constexpr (std::is_floating_point_v<T>)
    extreme32f<true, L>(pSrc, srcStep, roi.width, roi.height, pMax);
  else
    extremaInt<T, L, false, true>(pSrc, srcStep, roi.width, roi.height, nullptr, pMax);
  return StatusOk;
}

// For floats this does not always match minOf and maxOf when NaNs are present: a one-pixel-wide
// kC1 column of 3, 1, NaN gives 3 from minOf but a minimum of 1 here.
template <class T, int L>
inline StatusCode minMaxOf(const T* pSrc, int srcStep, ImageSize roi, T* pMin, T* pMax) {
  if (pSrc == nullptr || pMin == nullptr || pMax == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if constexpr (std::is_floating_point_v<T>)
    minMax32f<L>(pSrc, srcStep, roi.width, roi.height, pMin, pMax);
  else
    extremaInt<T, L, true, true>(pSrc, srcStep, roi.width, roi.height, pMin, pMax);
  return StatusOk;
}

}  // namespace ovk::image::stats

#endif  // OVK_IMAGE_STATS_EXTREMA_H
