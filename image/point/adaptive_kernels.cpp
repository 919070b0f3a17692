// Row kernels of the adaptive thresholds.
//
// Box: with N = m * m, S the window sum and d = N * delta in single
// precision, c = ceil(d), the integer members decide exactly
// N * p > S - c (p > mean - delta with N * delta rounded once). They keep a
// ring of m horizontal row sums and the column totals, so destination row
// y is written after source rows up to y + r are summed and before row
// y + r + 1 is read: safe in place. The members that decide in single
// precision (wide radius 6 and more, narrow in-place radius 3 and more)
// keep V = -d plus the m row sums added from the top, each addition
// rounded; moving down a row subtracts the leaving sum, then adds the
// entering one; the test is N * p > V.
//
// Gaussian: single precision throughout, with the evaluation order of each
// member fixed (it decides pixels within rounding of their threshold).
// Pair sums v(-k) + v(k) are rounded first, then weighted. Wide members:
// rows, then columns, test (t - delta) < p. Narrow R1/R2: columns, then
// rows with delta folded in. Narrow general: columns from w[r] s, then
// rows from fma(w[r], C, -delta) plus eight partial sums of weighted pairs.
// Narrow general in place: rows as a dot product with all m weights in
// four partial sums, columns accumulated from the top; test p > t - delta.
// The narrow members work from copies of the source rows in the work area
// (so the in-place forms may overwrite a row that has been copied).
#include <cmath>
#include <cstdint>
#include <cstring>

#include "hwy/highway.h"
#include "image/point/adaptive.h"
#include "signal/frame/element_at.h"

namespace ovk {

namespace {

inline int ru32(int v) { return (v + 31) & ~31; }

inline const std::uint8_t* rowOf(const std::uint8_t* p, int step, int y) {
  return p + static_cast<std::int64_t>(step) * y;
}
inline std::uint8_t* rowOf(std::uint8_t* p, int step, int y) { return p + static_cast<std::int64_t>(step) * y; }

// Work-area split: row copies first, then 32-bit values.
struct Work {
  std::uint8_t* bytes;
  std::uint8_t* values;
};
inline Work splitWork(std::uint8_t* work, int w, int r) {
  const int m = 2 * r + 1;
  return {work, work + static_cast<std::int64_t>(m) * (ru32(w + 2 * r) + 8)};
}

// 32-bit values in the work area, which may sit at any address.
template <class T>
struct Vals {
  std::uint8_t* base;
  T get(std::int64_t i) const { return load<T>(base + 4 * i); }
  void set(std::int64_t i, T v) const { store<T>(base + 4 * i, v); }
};

inline int ceilOf(float d) {
  const float t = std::trunc(d);
  return static_cast<int>(t) + (d >= 0.0f && d != t ? 1 : 0);
}

// Horizontal sums of m pixels for the w columns of one row.
template <class T>
inline void rowSums(const std::uint8_t* row, int w, int r, Vals<T> out, std::int64_t at) {
  std::int32_t run = 0;
  for (int k = -r; k < r; ++k) run += row[k];
  for (int x = 0; x < w; ++x) {
    run += row[x + r];
    out.set(at + x, static_cast<T>(run));
    run -= row[x - r];
  }
}

// Box ring: m horizontal row sums and the per-column window value (A: int32
// S, or float V started at -d), the window moved down by subtracting the
// leaving row sum and then adding the entering one. above(p, value) decides.
template <class A, class Above>
void boxRing(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r, A start,
             std::uint8_t above, std::uint8_t other, std::uint8_t* work, Above isAbove) {
  const int w = size.width, h = size.height, m = 2 * r + 1;
  const Vals<A> v{splitWork(work, w, r).values};
  const std::int64_t sAt = static_cast<std::int64_t>(m) * w;  // after ring slots 0 .. m-1
  for (int x = 0; x < w; ++x) v.set(sAt + x, start);
  for (int i = 0; i < m; ++i) {
    rowSums(rowOf(src, srcStep, i - r), w, r, v, static_cast<std::int64_t>(i) * w);
    for (int x = 0; x < w; ++x) v.set(sAt + x, v.get(sAt + x) + v.get(static_cast<std::int64_t>(i) * w + x));
  }
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* s = rowOf(src, srcStep, y);
    std::uint8_t* d = rowOf(dst, dstStep, y);
    for (int x = 0; x < w; ++x) d[x] = isAbove(s[x], v.get(sAt + x)) ? above : other;
    if (y + 1 < h) {
      const std::int64_t slot = static_cast<std::int64_t>(y % m) * w;  // row y - r
      for (int x = 0; x < w; ++x) v.set(sAt + x, v.get(sAt + x) - v.get(slot + x));
      rowSums(rowOf(src, srcStep, y + r + 1), w, r, v, slot);
      for (int x = 0; x < w; ++x) v.set(sAt + x, v.get(sAt + x) + v.get(slot + x));
    }
  }
}

// Exact integer box decision: N p > S - c.
void boxExact(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r, float delta,
              std::uint8_t above, std::uint8_t other, std::uint8_t* work) {
  const int n = (2 * r + 1) * (2 * r + 1);
  const int c = ceilOf(static_cast<float>(n) * delta);
  boxRing<std::int32_t>(src, srcStep, dst, dstStep, size, r, 0, above, other, work,
                        [&](int p, std::int32_t s) { return n * p > s - c; });
}

// Single-precision box decision: N p > V.
void boxFloat(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r, float delta,
              std::uint8_t above, std::uint8_t other, std::uint8_t* work) {
  const float n = static_cast<float>((2 * r + 1) * (2 * r + 1));
  boxRing<float>(src, srcStep, dst, dstStep, size, r, -(n * delta), above, other, work,
                 [&](int p, float v) { return n * static_cast<float>(p) > v; });
}

// One pass over values v(-r..r) (at(k) gives v(k)). kRow picks the row
// form of R2.
template <int R, bool kRow, class At>
inline float pass(const float* wt, int r, At at) {
  if constexpr (R == 1) {
    return std::fma(wt[0], at(-1) + at(1), wt[1] * at(0));
  } else if constexpr (R == 2) {
    const float p1 = at(-1) + at(1), p2 = at(-2) + at(2);
    if constexpr (kRow) return std::fma(wt[0], p2, std::fma(wt[2], at(0), wt[1] * p1));
    return std::fma(wt[0], p2, std::fma(wt[1], p1, wt[2] * at(0)));
  } else {
    float acc = 0.0f;
    for (int k = r; k >= 1; --k) acc = std::fma(wt[r - k], at(-k) + at(k), acc);
    return std::fma(wt[r], at(0), acc);
  }
}

// General wide member: eight pixels at a time, each pass accumulating the
// pairs from the outermost inwards in registers (the order of the general
// pass for every pixel), the rest of a row one pixel at a time.
void gaussWideGeneral(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r,
                      float delta, std::uint8_t above, std::uint8_t other, const float* wt, std::uint8_t* work) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::FixedTag<float, 8> df;
  const hn::FixedTag<std::int32_t, 8> di;
  const hn::FixedTag<std::uint8_t, 8> d8;
  const int w = size.width, h = size.height, m = 2 * r + 1, stride = (w + 7) & ~7;
  float* vals = reinterpret_cast<float*>(splitWork(work, w, r).values);
  auto slotRow = [&](int slot) { return vals + static_cast<std::int64_t>(slot) * stride; };
  auto px = [&](const std::uint8_t* p) { return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, p))); };
  const int w8 = w & ~7;
  auto rowPass = [&](int y, float* out) {
    const std::uint8_t* s = rowOf(src, srcStep, y);
    for (int x = 0; x < w8; x += 8) {
      auto acc = hn::Zero(df);
      for (int k = r; k >= 1; --k) acc = hn::MulAdd(hn::Set(df, wt[r - k]), hn::Add(px(s + x - k), px(s + x + k)), acc);
      hn::StoreU(hn::MulAdd(hn::Set(df, wt[r]), px(s + x), acc), df, out + x);
    }
    for (int x = w8; x < w; ++x) {
      float acc = 0.0f;
      for (int k = r; k >= 1; --k) acc = std::fma(wt[r - k], static_cast<float>(s[x - k]) + static_cast<float>(s[x + k]), acc);
      store<float>(out + x, std::fma(wt[r], static_cast<float>(s[x]), acc));
    }
  };
  for (int i = 0; i < m; ++i) rowPass(i - r, slotRow(i));
  for (int y = 0; y < h; ++y) {
    // Ring slot of source row y + k is (y + k + r) mod m; the rows of the
    // window are looked up once per output row (up to radius 127).
    constexpr int kRows = 255;
    const float* rows[kRows];
    for (int k = -r; k <= r && m <= kRows; ++k) rows[k + r] = slotRow((y + k + r) % m);
    auto at = [&](int k) { return m <= kRows ? rows[k + r] : slotRow((y + k + r) % m); };
    const float* mid = at(0);
    const std::uint8_t* s = rowOf(src, srcStep, y);
    std::uint8_t* o = rowOf(dst, dstStep, y);
    for (int x0 = 0; x0 < w; x0 += 64) {
      const int n = w - x0 < 64 ? w - x0 : 64;
      alignas(32) float t[64];
      const int n8 = n & ~7;
      for (int x = 0; x < n8; x += 8) {
        auto acc = hn::Zero(df);
        for (int k = r; k >= 1; --k)
          acc = hn::MulAdd(hn::Set(df, wt[r - k]), hn::Add(hn::LoadU(df, at(-k) + x0 + x), hn::LoadU(df, at(k) + x0 + x)),
                           acc);
        hn::Store(hn::MulAdd(hn::Set(df, wt[r]), hn::LoadU(df, mid + x0 + x), acc), df, t + x);
      }
      for (int x = n8; x < n; ++x) {
        float acc = 0.0f;
        for (int k = r; k >= 1; --k) acc = std::fma(wt[r - k], load<float>(at(-k) + x0 + x) + load<float>(at(k) + x0 + x), acc);
        t[x] = std::fma(wt[r], load<float>(mid + x0 + x), acc);
      }
      for (int x = 0; x < n; ++x) o[x0 + x] = (t[x] - delta) < static_cast<float>(s[x0 + x]) ? above : other;
    }
    if (y + 1 < h) rowPass(y + r + 1, slotRow(y % m));
  }
}

template <int R>
void gaussWide(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r,
               float delta, std::uint8_t above, std::uint8_t other, const float* wt, std::uint8_t* work) {
  if constexpr (R == 0) return gaussWideGeneral(src, srcStep, dst, dstStep, size, r, delta, above, other, wt, work);
  r = R;
  const int w = size.width, h = size.height, m = 2 * r + 1, stride = (w + 7) & ~7;
  const Vals<float> v{splitWork(work, w, r).values};
  auto rowPass = [&](int y, std::int64_t slot) {
    const std::uint8_t* s = rowOf(src, srcStep, y);
    for (int x = 0; x < w; ++x)
      v.set(slot + x, pass<R, true>(wt, r, [&](int k) { return static_cast<float>(s[x + k]); }));
  };
  for (int i = 0; i < m; ++i) rowPass(i - r, static_cast<std::int64_t>(i) * stride);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* s = rowOf(src, srcStep, y);
    std::uint8_t* o = rowOf(dst, dstStep, y);
    // Ring slot of source row y + k is (y + k + r) mod m.
    for (int x = 0; x < w; ++x) {
      const float t = pass<R, false>(wt, r, [&](int k) {
        return v.get(static_cast<std::int64_t>((y + k + r) % m) * stride + x);
      });
      o[x] = (t - delta) < static_cast<float>(s[x]) ? above : other;
    }
    if (y + 1 < h) rowPass(y + r + 1, static_cast<std::int64_t>(y % m) * stride);
  }
}

// Ring of m copies of source rows (columns -r .. w-1+r) for the narrow
// members; copy(y) pointer to the copy of source row y (column 0).
struct RowRing {
  const std::uint8_t* src;
  int srcStep, w, r, m, stride;
  std::uint8_t* base;
  void fill(int y) {
    std::memcpy(base + static_cast<std::int64_t>(((y % m) + m) % m) * stride, rowOf(src, srcStep, y) - r,
                static_cast<std::size_t>(w + 2 * r));
  }
  const std::uint8_t* copy(int y) const {
    return base + static_cast<std::int64_t>(((y % m) + m) % m) * stride + r;
  }
};

template <class Row>
void narrowRows(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r,
                std::uint8_t* work, Row row) {
  const int w = size.width, h = size.height, m = 2 * r + 1;
  RowRing ring{src, srcStep, w, r, m, ru32(w + 2 * r), splitWork(work, w, r).bytes};
  for (int k = -r; k <= r; ++k) ring.fill(k);
  for (int y = 0; y < h; ++y) {
    row(ring, y, rowOf(dst, dstStep, y));
    if (y + 1 < h) ring.fill(y + r + 1);
  }
}

template <int R>
void gaussNarrow(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r,
                 float delta, std::uint8_t above, std::uint8_t other, const float* wt, std::uint8_t* work) {
  if constexpr (R > 0) r = R;
  const int w = size.width;
  const Vals<float> cv{splitWork(work, w, r).values};
  narrowRows(src, srcStep, dst, dstStep, size, r, work, [&](const RowRing& ring, int y, std::uint8_t* o) {
    // Column pass for columns -r .. w-1+r, stored from index 0.
    for (int x = -r; x < w + r; ++x) {
      auto s = [&](int k) { return static_cast<float>(ring.copy(y + k)[x]); };
      float c;
      if constexpr (R == 1) {
        c = std::fma(wt[1], s(0), wt[0] * (s(-1) + s(1)));
      } else if constexpr (R == 2) {
        c = std::fma(wt[2], s(0), std::fma(wt[1], s(-1) + s(1), wt[0] * (s(-2) + s(2))));
      } else {
        c = wt[r] * s(0);
        for (int k = 1; k <= r; ++k) c = std::fma(wt[r - k], s(-k) + s(k), c);
      }
      cv.set(x + r, c);
    }
    const std::uint8_t* p = ring.copy(y);
    for (int x = 0; x < w; ++x) {
      auto cc = [&](int k) { return cv.get(x + r + k); };
      float value;
      if constexpr (R == 1) {
        const float b = std::fma(-wt[0], cc(-1) + cc(1), delta);
        value = std::fma(wt[1], cc(0), -b);
      } else if constexpr (R == 2) {
        float b = std::fma(-wt[0], cc(-2) + cc(2), delta);
        b = std::fma(-wt[1], cc(-1) + cc(1), b);
        value = std::fma(wt[2], cc(0), -b);
      } else {
        float part[8] = {};
        for (int k = 1; k <= r; ++k) part[(k - 1) & 7] = std::fma(wt[r - k], cc(-k) + cc(k), part[(k - 1) & 7]);
        const float dot = ((part[0] + part[1]) + (part[2] + part[3])) + ((part[4] + part[5]) + (part[6] + part[7]));
        value = std::fma(wt[r], cc(0), -delta) + dot;
      }
      o[x] = value < static_cast<float>(p[x]) ? above : other;
    }
  });
}

void gaussNarrowComInPlace(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, ImageSize size, int r,
                           float delta, std::uint8_t above, std::uint8_t other, const float* wt, std::uint8_t* work) {
  const int w = size.width, m = 2 * r + 1;
  const Vals<float> hv{splitWork(work, w, r).values};
  narrowRows(src, srcStep, dst, dstStep, size, r, work, [&](const RowRing& ring, int y, std::uint8_t* o) {
    for (int i = 0; i < m; ++i) {
      const std::uint8_t* s = ring.copy(y - r + i);
      for (int x = 0; x < w; ++x) {
        float part[4] = {};
        for (int k = 0; k < m; ++k) part[k & 3] = std::fma(wt[k], static_cast<float>(s[x - r + k]), part[k & 3]);
        hv.set(static_cast<std::int64_t>(i) * w + x, (part[0] + part[1]) + (part[2] + part[3]));
      }
    }
    const std::uint8_t* p = ring.copy(y);
    for (int x = 0; x < w; ++x) {
      float t = 0.0f;
      for (int i = 0; i < m; ++i) t = std::fma(wt[i], hv.get(static_cast<std::int64_t>(i) * w + x), t);
      o[x] = static_cast<float>(p[x]) > t - delta ? above : other;
    }
  });
}

// Box members: every integer member decides exactly, so they share one body.
void boxR1(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize z, int, float delta, std::uint8_t a,
           std::uint8_t o, const float*, std::uint8_t* wk) {
  boxExact(s, ss, d, ds, z, 1, delta, a, o, wk);
}
void boxR2(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize z, int, float delta, std::uint8_t a,
           std::uint8_t o, const float*, std::uint8_t* wk) {
  boxExact(s, ss, d, ds, z, 2, delta, a, o, wk);
}
// Wide general: exact 16-bit sums up to radius 5, single precision beyond.
void boxComWide(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize z, int r, float delta, std::uint8_t a,
                std::uint8_t o, const float*, std::uint8_t* wk) {
  if (r <= 5) return boxExact(s, ss, d, ds, z, r, delta, a, o, wk);
  boxFloat(s, ss, d, ds, z, r, delta, a, o, wk);
}
void boxComNarrow(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize z, int r, float delta,
                  std::uint8_t a, std::uint8_t o, const float*, std::uint8_t* wk) {
  boxExact(s, ss, d, ds, z, r, delta, a, o, wk);
}
void boxComNarrowInPlace(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize z, int r, float delta,
                         std::uint8_t a, std::uint8_t o, const float*, std::uint8_t* wk) {
  boxFloat(s, ss, d, ds, z, r, delta, a, o, wk);
}

}  // namespace

// Wide members serve both in-place and separate modes; the classes 2 and 3
// (radius 3, and 4 or more) share the general member.
const AdaptiveKernel owniThresholdAdaptive_InMem_Tabl[32] = {
    // 0-7: box, wide (in place, separate)
    boxR1, boxR2, boxComWide, boxComWide, boxR1, boxR2, boxComWide, boxComWide,
    // 8-15: Gaussian, wide
    gaussWide<1>, gaussWide<2>, gaussWide<0>, gaussWide<0>, gaussWide<1>, gaussWide<2>, gaussWide<0>, gaussWide<0>,
    // 16-19: box, narrow, in place; 20-23: box, narrow
    boxR1, boxR2, boxComNarrowInPlace, boxComNarrowInPlace, boxR1, boxR2, boxComNarrow, boxComNarrow,
    // 24-27: Gaussian, narrow, in place; 28-31: Gaussian, narrow
    gaussNarrow<1>, gaussNarrow<2>, gaussNarrowComInPlace, gaussNarrowComInPlace, gaussNarrow<1>, gaussNarrow<2>,
    gaussNarrow<0>, gaussNarrow<0>};

}  // namespace ovk
