// One-channel median with borders: each output is the value of rank n / 2
// of the mw x mh source values centred on it (bit for bit one of them).
// Rows reach the kernels through the shared window engine, which builds the
// replicated, mirrored or constant border rows and reads rows marked in
// memory from the caller's image. In place, the region is filtered in bands
// of mh rows into two band buffers; band k + 1 is filtered before band k is
// copied back, so every row a band reads is still intact.
//
// Kernels: the six small masks (1x3, 1x5, 3x1, 5x1, 3x3, 5x5) are networks
// of minimum and maximum operations over a row of pixels; 8-bit general
// masks count a histogram per output column window (large ones from
// histograms kept per footprint column); other general masks
// select the middle value of a copy of the window. Out of place, the 16s
// masks 7x7, 1x15, 15x1 and 15x15 run on the volume median over one plane.
#ifndef OVK_IMAGE_MEDIAN_MEDIAN_H
#define OVK_IMAGE_MEDIAN_MEDIAN_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/filter/engine.h"
#include "signal/stats/radix.h"
#include "volume/filter/filter.h"
#include "ovktypes.h"

namespace ovk::image::median {

inline std::int64_t up32(std::int64_t v) { return (v + 31) & ~std::int64_t{31}; }

// lo(a, b) keeps a unless b < a (so a NaN in b gives a), hi(a, b) keeps a
// unless a < b; on vectors of outputs the same lane by lane. Float vectors
// take MINPS/MAXPS with b first: each returns its second operand unless
// the first compares below (above) it, NaN and equal zeros included.
namespace hn = hwy::HWY_NAMESPACE;
template <class T>
inline T lo(T a, T b) {
  if constexpr (std::is_arithmetic_v<T>) return b < a ? b : a;
  else return hn::Min(b, a);
}
template <class T>
inline T hi(T a, T b) {
  if constexpr (std::is_arithmetic_v<T>) return a < b ? b : a;
  else return hn::Max(b, a);
}
template <class T>
inline T med3(T a, T b, T c) { return lo(hi(a, lo(b, c)), hi(b, c)); }
template <class T>
inline T med5(T a, T b, T c, T d, T e) {
  const T p = hi(lo(a, b), lo(c, d)), q = lo(hi(a, b), hi(c, d));
  return med3(p, q, e);
}
template <class T>
inline void cex(T& a, T& b) {
  const T l = lo(a, b), h = hi(a, b);
  a = l;
  b = h;
}
// Ascending sort of five values, ten compare-exchanges.
template <class T>
inline void sort5(T& a, T& b, T& c, T& d, T& e) {
  cex(a, b);
  cex(d, e);
  cex(c, e);
  cex(c, d);
  cex(b, e);
  cex(a, d);
  cex(a, c);
  cex(b, d);
  cex(b, c);
}

// Selection order of the general kernel. Floats are ordered by the key of
// their bit pattern (-NaN < -inf < ... < -0 < +0 < ... < +inf < +NaN), a
// total order, so a window holding NaN still selects one of its values;
// for windows without NaN it is the numeric order.
inline std::uint32_t orderKey(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return (b & 0x80000000u) ? ~b : b | 0x80000000u;
}
template <class T>
inline bool before(T a, T b) {
  if constexpr (std::is_same_v<T, float>) return orderKey(a) < orderKey(b);
  else return a < b;
}
inline float fromKey(std::uint32_t k) {
  const std::uint32_t b = (k & 0x80000000u) ? (k & 0x7FFFFFFFu) : ~k;
  float v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Float general masks, on order keys: a row mask keeps its window sorted
// and moves one value per output; a column mask selects per output (passes
// of exchanges up to the middle, or repeated minimum extraction from 625
// values on); a two-dimensional window of up to 624 values stays sorted
// (mh removals, the mh entering values sorted and merged in per output);
// larger windows count keys in three histogram levels (bits 31..21, 20..10,
// 9..0) and rescan the finer levels only when the median's bins change.
// Two-dimensional windows keep the first window of a row run and move it
// down to the next row of the same columns (mw values out, mw in). Every
// method gives the key of rank N / 2. `area` is 4-byte aligned and
// floatGeneralBytes() long; the state of the last run (and the top row of
// its first window) stays with the caller.
//
// Sorted windows of 51 to 624 values sort their first window with the
// radix sort, whose tables and scratch take the room from the merge array
// on (the merge, entering and top-row arrays are not live then); smaller
// ones sort by comparisons.
constexpr int kRadixFrom = 51;
inline std::int64_t sortedStride(std::int64_t n) { return (n + 15) & ~std::int64_t{15}; }
inline std::int64_t radixBytes(std::int64_t n) { return 4 * n + radix::Tables<std::uint32_t, std::int32_t>::kBytes; }
// Sorted windows have both extents at least 3, so a row of one holds at
// most 624 / 3 values.
constexpr int kSortedRowMax = 208;
inline std::int64_t floatGeneralBytes(int mw, int mh) {
  const std::int64_t n = static_cast<std::int64_t>(mw) * mh;
  if (mw == 1 || mh == 1) return 4 * n;
  if (n <= 624) {
    const std::int64_t S = sortedStride(n);
    return 8 * S + std::max(4 * S, n >= kRadixFrom ? radixBytes(n) : 0);
  }
  return 4 * (2048 + 2048 + 2048 + 1024) + 8 * n;
}

struct FloatGeneral {
  using U = std::uint32_t;
  // The last run (row y, first column x0; y of INT64_MIN: none), the kept
  // first window's coarse selection and row slot, and the top row of a
  // sorted first window.
  struct State {
    std::int64_t y, x0;
    std::int32_t b0, c0, t;
    U top[kSortedRowMax];
  };
  static void reset(State& st) {
    st.y = st.x0 = INT64_MIN;
    st.b0 = st.c0 = st.t = 0;
  }
  template <class Rows>
  static void run(const Rows& r, float* out, int n, int mw, int mh, U* area, State& st, std::int64_t y,
                  std::int64_t x0) {
    const int N = mw * mh;
    const bool down = st.y != INT64_MIN && y == st.y + 1 && x0 == st.x0;
    if (mh == 1) rowWindow(r[0], out, n, N, area);
    else if (mw == 1) column(r, out, n, mh, area);
    else if (N <= 624) sortedWindow(r, out, n, mw, mh, area, down, st.top);
    else histogram(r, out, n, mw, mh, area, down, st);
    st.y = y;
    st.x0 = x0;
  }
  // Merges the sorted a (na) and e (ne) into out, a's value first among
  // equals.
  static void mergeInto(const U* a, int na, const U* e, int ne, U* out) {
    int i = 0, k = 0, o = 0;
    while (i < na && k < ne) region::st(out, o++, e[k] >= a[i] ? a[i++] : e[k++]);
    while (i < na) region::st(out, o++, a[i++]);
    while (k < ne) region::st(out, o++, e[k++]);
  }
  // Removes the first element equal to v from the sorted w of len values.
  static void removeOne(U* w, int len, U v) {
    const int k = static_cast<int>(std::lower_bound(w, w + len, v) - w);
    if (k < len) std::memmove(w + k, w + k + 1, sizeof(U) * (len - k - 1));
  }
  // The coarse bin of rank `rank` found again from b: c counts the keys in
  // bins 0 .. b.
  static void refind(const std::int32_t* coarse, int rank, int& b, std::int32_t& c) {
    while (c > rank) c -= coarse[b--];
    while (c <= rank) c += coarse[++b];
  }
  static void rowWindow(const float* s, float* out, int n, int N, U* w) {
    const int rank = N / 2;
    for (int i = 0; i < N; ++i) w[i] = orderKey(s[i]);
    std::sort(w, w + N);
    region::st(out, 0, fromKey(w[rank]));
    for (int x = 1; x < n; ++x) {
      const U leave = orderKey(s[x - 1]), enter = orderKey(s[x - 1 + N]);
      int k = std::min(static_cast<int>(std::lower_bound(w, w + N, leave) - w), N - 1);
      if (w[k] > enter) {
        for (; k > 0 && w[k - 1] > enter; --k) w[k] = w[k - 1];
      } else {
        for (; k + 1 < N && w[k + 1] < enter; ++k) w[k] = w[k + 1];
      }
      w[k] = enter;
      region::st(out, x, fromKey(w[rank]));
    }
  }
  template <class Rows>
  static void column(const Rows& r, float* out, int n, int mh, U* a) {
    const int ry = mh / 2;
    for (int x = 0; x < n; ++x) {
      for (int j = 0; j < mh; ++j) a[j] = orderKey(region::ld(r[j], x));
      if (mh <= 624) {
        for (int i = 0; i <= ry; ++i)
          for (int j = i + 1; j < mh; ++j)
            if (a[i] > a[j]) std::swap(a[i], a[j]);
        region::st(out, x, fromKey(a[ry]));
      } else {
        int len = mh;
        for (int t = 0; t < ry; ++t, --len) {
          const int m = static_cast<int>(std::min_element(a, a + len) - a);
          std::memmove(a + m, a + m + 1, sizeof(U) * (len - m - 1));
        }
        region::st(out, x, fromKey(*std::min_element(a, a + ry + 1)));
      }
    }
  }
  template <class Rows>
  static void sortedWindow(const Rows& r, float* out, int n, int mw, int mh, U* area, bool down, U* top) {
    const int N = mw * mh, rank = N / 2, S = static_cast<int>(sortedStride(N));
    U *start = area, *run = area + S, *merge = area + 2 * S;
    U enter[kSortedRowMax];
    if (down) {
      // The top row of the previous run's first window leaves, the bottom
      // row of this one enters.
      for (int j = 0; j < mw; ++j) {
        removeOne(start, N - j, top[j]);
        enter[j] = orderKey(region::ld(r[mh - 1], j));
      }
      std::sort(enter, enter + mw);
      mergeInto(start, N - mw, enter, mw, merge);
      std::memcpy(start, merge, sizeof(U) * N);
    } else {
      for (int j = 0, t = 0; j < mh; ++j)
        for (int i = 0; i < mw; ++i) start[t++] = orderKey(region::ld(r[j], i));
      if (N >= kRadixFrom) radix::sortValues<U, false, std::int32_t>(start, N, reinterpret_cast<std::uint8_t*>(merge));
      else std::sort(start, start + N);
    }
    for (int j = 0; j < mw; ++j) top[j] = orderKey(region::ld(r[0], j));
    std::memcpy(run, start, sizeof(U) * N);
    region::st(out, 0, fromKey(run[rank]));
    for (int x = 1; x < n; ++x) {
      for (int j = 0; j < mh; ++j) {
        removeOne(run, N - j, orderKey(region::ld(r[j], x - 1)));
        enter[j] = orderKey(region::ld(r[j], x - 1 + mw));
      }
      std::sort(enter, enter + mh);
      mergeInto(run, N - mh, enter, mh, merge);
      std::memcpy(run, merge, sizeof(U) * N);
      region::st(out, x, fromKey(run[rank]));
    }
  }
  template <class Rows>
  static void histogram(const Rows& r, float* out, int n, int mw, int mh, U* area, bool down, State& st) {
    const int N = mw * mh, rank = N / 2;
    auto* coarse0 = reinterpret_cast<std::int32_t*>(area);
    std::int32_t* coarse = coarse0 + 2048;
    std::int32_t* fine = coarse + 2048;
    std::int32_t* finest = fine + 2048;
    U* keys0 = area + 7168;  // the run's first window: column j, row slot i at j * mh + i
    U* keys = keys0 + N;     // the current window
    // Coarse bin b with c the count of keys in bins 0 .. b: the smallest b
    // with c > rank.
    if (down) {
      // Row slot t holds the top row that leaves; the bottom row enters.
      int dOut = 0, dIn = 0;
      for (int j = 0; j < mw; ++j) {
        U& k = keys0[j * mh + st.t];
        const U now = orderKey(region::ld(r[mh - 1], j));
        --coarse0[k >> 21];
        ++coarse0[now >> 21];
        dOut += static_cast<int>(k >> 21) <= st.b0;
        dIn += static_cast<int>(now >> 21) <= st.b0;
        k = now;
      }
      st.t = st.t + 1 == mh ? 0 : st.t + 1;
      st.c0 += dIn - dOut;
      refind(coarse0, rank, st.b0, st.c0);
    } else {
      std::memset(coarse0, 0, 2048 * sizeof(std::int32_t));
      for (int j = 0; j < mw; ++j)
        for (int i = 0; i < mh; ++i) {
          const U k = orderKey(region::ld(r[i], j));
          keys0[j * mh + i] = k;
          ++coarse0[k >> 21];
        }
      st.b0 = 0;
      st.c0 = coarse0[0];
      while (st.c0 <= rank) st.c0 += coarse0[++st.b0];
      st.t = 0;
    }
    std::memcpy(keys, keys0, sizeof(U) * N);
    std::memcpy(coarse, coarse0, 2048 * sizeof(std::int32_t));
    int b = st.b0;
    std::int32_t c = st.c0;
    bool fineOk = false, finestOk = false;
    int f = 0, g = 0;
    std::int32_t fineBase = 0;
    auto select = [&]() -> U {
      if (coarse[b] == 1)
        for (int t = 0;; ++t)
          if (static_cast<int>(keys[t] >> 21) == b) return keys[t];
      if (!fineOk) {
        std::memset(fine, 0, 2048 * sizeof(std::int32_t));
        for (int t = 0; t < N; ++t)
          if (static_cast<int>(keys[t] >> 21) == b) ++fine[(keys[t] >> 10) & 0x7FF];
        fineBase = c - coarse[b];
        for (f = 0; fineBase + fine[f] <= rank; ++f) fineBase += fine[f];
        fineOk = true;
        finestOk = false;
      }
      const U top = (static_cast<U>(b) << 11) | static_cast<U>(f);
      if (fine[f] == 1)
        for (int t = 0;; ++t)
          if ((keys[t] >> 10) == top) return keys[t];
      if (!finestOk) {
        std::memset(finest, 0, 1024 * sizeof(std::int32_t));
        for (int t = 0; t < N; ++t)
          if ((keys[t] >> 10) == top) ++finest[keys[t] & 0x3FF];
        std::int32_t cum = fineBase;
        for (g = 0; cum + finest[g] <= rank; ++g) cum += finest[g];
        finestOk = true;
      }
      return (top << 10) | static_cast<U>(g);
    };
    region::st(out, 0, fromKey(select()));
    int slot = 0;
    for (int x = 1; x < n; ++x) {
      int dOut = 0, dIn = 0;
      U* col = keys + slot * mh;
      for (int i = 0; i < mh; ++i) {
        const U old = col[i], now = orderKey(region::ld(r[i], x - 1 + mw));
        --coarse[old >> 21];
        ++coarse[now >> 21];
        col[i] = now;
        const int ob = static_cast<int>(old >> 21), nb = static_cast<int>(now >> 21);
        dOut += ob <= b;
        dIn += nb <= b;
        if (ob == b || nb == b) fineOk = finestOk = false;
      }
      slot = slot + 1 == mw ? 0 : slot + 1;
      // The median's bin moves when the count at or below it changes, and
      // also when keys of that bin give way to lower ones at an equal
      // count: the bin is found again from its old place either way.
      const int oldB = b;
      c += dIn - dOut;
      refind(coarse, rank, b, c);
      if (dIn != dOut || b != oldB) fineOk = finestOk = false;
      region::st(out, x, fromKey(select()));
    }
  }
};

// 8-bit general masks of 17 or more rows or columns, at least 9 and at most
// 255 rows, and at most 65535 values: a 256-bin histogram per footprint
// column, kept from row to row (the bottom row enters before a row's
// outputs, the top row leaves after them), with a 16-bin coarse histogram
// of the same column beside it. Along the row the window's coarse
// histogram moves one column per output; the coarse bin that holds the
// rank is found, and only its 16 fine counts are brought to the current
// window: moved column by column from the window where they were last used
// when that lies less than a window away, else summed afresh. The value of
// rank N / 2 is the one any counting gives. Window counts are 16-bit
// vectors of the 16 bins, searched by their running sums. The counts may
// sit at any byte; the last row run stays with the caller.
struct ColumnHistogram {
  static constexpr int kColumn = 256 + 16;  // fine counts, then coarse
  struct State {
    std::int64_t y = INT64_MIN, x0 = INT64_MIN;
  };
  static bool fits(int mw, int mh) {
    return mw >= 15 && mh >= 9 && mh <= 255 && static_cast<std::int64_t>(mw) * mh <= 65535;
  }
  static std::int64_t bytes(std::int64_t columns) { return columns * kColumn; }
  // Adds (d 1) or removes (d 255) one row of `cols` pixels, modulo 256.
  static void apply(std::uint8_t* h, const std::uint8_t* row, int cols, std::uint8_t d) {
    for (int c = 0; c < cols; ++c) {
      const int v = region::ld(row, c);
      std::uint8_t* col = h + static_cast<std::size_t>(c) * kColumn;
      col[v] = static_cast<std::uint8_t>(col[v] + d);
      col[256 + (v >> 4)] = static_cast<std::uint8_t>(col[256 + (v >> 4)] + d);
    }
  }
  using D = hn::FixedTag<std::uint16_t, 16>;
  using V = hn::Vec<D>;
  static V counts(const std::uint8_t* p) { return hn::PromoteTo(D(), hn::LoadU(hn::Rebind<std::uint8_t, D>(), p)); }
  // Running sums of the 16 lanes (two blocks of eight).
  static V running(V v) {
    const D d;
    v = hn::Add(v, hn::ShiftLeftLanes<1>(d, v));
    v = hn::Add(v, hn::ShiftLeftLanes<2>(d, v));
    v = hn::Add(v, hn::ShiftLeftLanes<4>(d, v));
    return hn::Add(v, hn::ConcatLowerLower(d, hn::Broadcast<7>(v), hn::Zero(d)));
  }
  template <class Rows>
  static void run(const Rows& r, std::uint8_t* out, int n, int mw, int mh, std::uint8_t* h, State& st,
                  std::int64_t y, std::int64_t x0) {
    const D d;
    const int cols = n + mw - 1;
    if (st.y != INT64_MIN && y == st.y + 1 && x0 == st.x0) {
      apply(h, r[mh - 1], cols, 1);
    } else {
      std::memset(h, 0, static_cast<std::size_t>(cols) * kColumn);
      for (int j = 0; j < mh; ++j) apply(h, r[j], cols, 1);
    }
    const auto rank = static_cast<std::uint16_t>(mw * mh / 2);
    const V vrank = hn::Set(d, rank);
    alignas(32) std::uint16_t fine[16][16];
    alignas(32) std::uint16_t sums[16];
    int last[16];
    for (int b = 0; b < 16; ++b) last[b] = -mw;  // no window yet
    V coarse = hn::Zero(d);
    for (int c = 0; c < mw; ++c) coarse = hn::Add(coarse, counts(h + static_cast<std::size_t>(c) * kColumn + 256));
    for (int x = 0; x < n; ++x) {
      if (x > 0)
        coarse = hn::Sub(hn::Add(coarse, counts(h + static_cast<std::size_t>(x + mw - 1) * kColumn + 256)),
                         counts(h + static_cast<std::size_t>(x - 1) * kColumn + 256));
      // The coarse bin b of the rank: the lanes whose running sum stays at
      // or below it; `below` counts the values under bin b.
      const V cs = running(coarse);
      const int b = 16 - static_cast<int>(hn::CountTrue(d, hn::Gt(cs, vrank)));
      hn::Store(cs, d, sums);
      const std::uint16_t below = b > 0 ? sums[b - 1] : 0;
      const std::size_t seg = static_cast<std::size_t>(b) * 16;
      V f;
      if (x - last[b] >= mw) {
        f = hn::Zero(d);
        for (int c = x; c < x + mw; ++c) f = hn::Add(f, counts(h + static_cast<std::size_t>(c) * kColumn + seg));
      } else {
        f = hn::Load(d, fine[b]);
        for (int c = last[b]; c < x; ++c)
          f = hn::Sub(hn::Add(f, counts(h + static_cast<std::size_t>(c + mw) * kColumn + seg)),
                      counts(h + static_cast<std::size_t>(c) * kColumn + seg));
      }
      hn::Store(f, d, fine[b]);
      last[b] = x;
      const V fs = hn::Add(running(f), hn::Set(d, below));
      const int i = 16 - static_cast<int>(hn::CountTrue(d, hn::Gt(fs, vrank)));
      region::st(out, x, static_cast<std::uint8_t>(seg + i));
    }
    apply(h, r[0], cols, 255);
    st.y = y;
    st.x0 = x0;
  }
};

// Mask classes; the table of row functions is indexed by them.
enum Shape { k1x3, k1x5, k3x1, k5x1, k3x3, k5x5, kGeneral };

inline int shapeOf(int mw, int mh) {
  if (mw == 1 && mh == 3) return k1x3;
  if (mw == 1 && mh == 5) return k1x5;
  if (mh == 1 && mw == 3) return k3x1;
  if (mh == 1 && mw == 5) return k5x1;
  if (mw == 3 && mh == 3) return k3x3;
  if (mw == 5 && mh == 5) return k5x5;
  return kGeneral;
}

// Columns sorted in blocks of this many outputs (stack arrays).
constexpr int kBlock = 256;

// Loads and stores of a network on its own element type.
template <class T>
struct PlainIo {
  template <class D>
  static hn::Vec<D> load(D d, const T* p) { return hn::LoadU(d, p); }
  static T ld(const T* p, int i) { return region::ld(p, i); }
  template <class D>
  static void store(D d, hn::Vec<D> v, T* p) { hn::StoreU(v, d, p); }
  static void st(T* p, int i, T v) { region::st(p, i, v); }
};

// Row functions: rows[0 .. mh - 1] point at footprint column 0 of output
// pixel 0; n outputs are written to out. `work` holds the general kernels'
// window copy or histogram.
template <class T>
struct Kernels {
  static void col3(const T* const* r, T* out, int n, int, int, T*) {
    for (int x = 0; x < n; ++x) region::st(out, x, med3(region::ld(r[0], x), region::ld(r[1], x), region::ld(r[2], x)));
  }
  static void col5(const T* const* r, T* out, int n, int, int, T*) {
    for (int x = 0; x < n; ++x)
      region::st(out, x,
                 med5(region::ld(r[1], x), region::ld(r[2], x), region::ld(r[3], x), region::ld(r[4], x),
                      region::ld(r[0], x)));
  }
  static void row3(const T* const* r, T* out, int n, int, int, T*) {
    const T* s = r[0];
    for (int x = 0; x < n; ++x) region::st(out, x, med3(region::ld(s, x), region::ld(s, x + 1), region::ld(s, x + 2)));
  }
  static void row5(const T* const* r, T* out, int n, int, int, T*) {
    const T* s = r[0];
    for (int x = 0; x < n; ++x)
      region::st(out, x,
                 med5(region::ld(s, x), region::ld(s, x + 1), region::ld(s, x + 2), region::ld(s, x + 3),
                      region::ld(s, x + 4)));
  }
  // 3x3: each column sorted once into (L, M, U); the median is
  // med3(max of L, median of M, min of U) over three columns.
  // Vectors of outputs first (the same operations lane by lane), then
  // single ones; kVector false gives the single form alone.
  template <bool kVector = true, int P = 1>
  static void sq3(const T* const* r, T* out, int n, int, int, T*) {
    sq3Io<kVector, P, PlainIo<T>>(r, out, n);
  }
  // The same network with loads and stores through Io: rows and outputs of
  // Io::S, the network on T (Io maps S to T on loading and back on storing).
  template <bool kVector, int P, class Io, class S>
  static void sq3Io(const S* const* r, S* out, int n) {
    T L[kBlock + 2 * P], M[kBlock + 2 * P], U[kBlock + 2 * P];
    const hn::ScalableTag<T> d;
    const int N = static_cast<int>(hn::Lanes(d));
    for (int x0 = 0; x0 < n; x0 += kBlock) {
      const int m = std::min(kBlock, n - x0);
      const S *a = r[0] + x0, *b = r[1] + x0, *c = r[2] + x0;
      int u = 0;
      if constexpr (kVector)
        for (; u + N <= m + 2 * P; u += N) {
          const auto va = Io::load(d, a + u), vb = Io::load(d, b + u), vc = Io::load(d, c + u);
          const auto t = lo(va, vb), v = hi(va, vb);
          const auto w = hi(t, vc);
          hn::StoreU(lo(t, vc), d, L + u);
          hn::StoreU(lo(w, v), d, M + u);
          hn::StoreU(hi(w, v), d, U + u);
        }
      for (; u < m + 2 * P; ++u) {
        const T au = Io::ld(a, u), bu = Io::ld(b, u), cu = Io::ld(c, u);
        const T t = lo(au, bu), v = hi(au, bu);
        const T w = hi(t, cu);
        L[u] = lo(t, cu);
        M[u] = lo(w, v);
        U[u] = hi(w, v);
      }
      rows3<kVector, P, Io>(L, M, U, out + x0, m);
    }
  }
  // Outputs 0 .. m - 1 from sorted columns L <= M <= U (column j of output
  // x at x + j * P).
  template <bool kVector, int P, class Io, class S>
  static void rows3(const T* L, const T* M, const T* U, S* out, int m) {
    const hn::ScalableTag<T> d;
    const int N = static_cast<int>(hn::Lanes(d));
    int x = 0;
    if constexpr (kVector) {
      auto one = [&](int i) {
        const auto l = hi(hi(hn::LoadU(d, L + i), hn::LoadU(d, L + i + 1 * P)), hn::LoadU(d, L + i + 2 * P));
        const auto mm = med3(hn::LoadU(d, M + i), hn::LoadU(d, M + i + 1 * P), hn::LoadU(d, M + i + 2 * P));
        const auto uu = lo(lo(hn::LoadU(d, U + i), hn::LoadU(d, U + i + 1 * P)), hn::LoadU(d, U + i + 2 * P));
        Io::store(d, med3(l, mm, uu), out + i);
      };
      for (; x + N <= m; x += N) one(x);
      // The rest as one vector ending at the last output (outputs depend
      // on their own columns only, so the overlap rewrites equal values).
      if (x < m && m >= N) {
        one(m - N);
        x = m;
      }
    }
    for (; x < m; ++x) {
      const T l = hi(hi(L[x], L[x + 1 * P]), L[x + 2 * P]);
      const T mm = med3(M[x], M[x + 1 * P], M[x + 2 * P]);
      const T uu = lo(lo(U[x], U[x + 1 * P]), U[x + 2 * P]);
      Io::st(out, x, med3(l, mm, uu));
    }
  }
  // 2 * kPairs output rows of the 3x3 network from source rows r[0 ..
  // 2 * kPairs + 1]: output rows 2k and 2k + 1 share the middle pair
  // r[2k + 1], r[2k + 2] of each column, sorted once for both. Every median
  // of keys in a total order is the one value of its rank, so the outputs
  // are those of sq3Io on each row. next, when given, holds the 2 * kPairs
  // rows the following call will read first (prefetched along).
  template <int kPairs, class Io, class S>
  static void sq3PairsIo(const S* const* r, S* const* out, int n, const S* const* next = nullptr) {
#if HWY_TARGET == HWY_AVX2
    const hn::ScalableTag<T> d;
    const int N = static_cast<int>(hn::Lanes(d));
    // 256-bit vectors: the sorted columns stay in registers, the ones of
    // outputs x + 1 and x + 2 formed by shifting in the next vector's
    // columns (no trip through the column arrays); the rest as below. One
    // pair of rows a pass: two pairs' columns would not fit the 16 registers.
    if constexpr (sizeof(T) == 4 && kPairs > 1) {
      for (int k = 0; k < kPairs; ++k) sq3PairsIo<1, Io, S>(r + 2 * k, out + 2 * k, n, next ? next + 2 * k : nullptr);
      return;
    } else if constexpr (sizeof(T) == 4) {
      using V = hn::Vec<decltype(d)>;
      // The sorted columns of output rows 0 and 1 at column i.
      auto sorted = [&](int i, V (&c)[2][3]) {
        const V va = Io::load(d, r[0] + i), ve = Io::load(d, r[3] + i);
        const V vb = Io::load(d, r[1] + i), vc = Io::load(d, r[2] + i);
        const V p = lo(vb, vc), q = hi(vb, vc);
        c[0][0] = lo(va, p), c[0][1] = hi(p, lo(va, q)), c[0][2] = hi(va, q);
        c[1][0] = lo(ve, p), c[1][1] = hi(p, lo(ve, q)), c[1][2] = hi(ve, q);
      };
      int x = 0;
      if (n + 2 >= 2 * N) {
        // Output row k's vector at x from its sorted columns at x (cur) and
        // x + N (nxt).
        auto emit = [&](const V (&cur)[3], const V (&nxt)[3], S* o) {
          V s1[3], s2[3];
          for (int j = 0; j < 3; ++j) {
            const V mid = hn::ConcatLowerUpper(d, nxt[j], cur[j]);
            s1[j] = hn::CombineShiftRightLanes<1>(d, mid, cur[j]);
            s2[j] = hn::CombineShiftRightLanes<2>(d, mid, cur[j]);
          }
          const V l = hi(hi(cur[0], s1[0]), s2[0]);
          const V mm = med3(cur[1], s1[1], s2[1]);
          const V uu = lo(lo(cur[2], s1[2]), s2[2]);
          Io::store(d, med3(l, mm, uu), o);
        };
        V cur[2][3];
        sorted(0, cur);
        for (; x + 2 * N <= n + 2; x += N) {
          if (next)
            for (int k = 0; k < 2; ++k) hwy::Prefetch(next[k] + x + 64);
          // The shared middle pair first, then each output row in turn from
          // its own outer row, so that only one row's new columns are live
          // at a time.
          const V vb = Io::load(d, r[1] + x + N), vc = Io::load(d, r[2] + x + N);
          const V p = lo(vb, vc), q = hi(vb, vc);
          for (int k = 0; k < 2; ++k) {
            const V va = Io::load(d, r[3 * k] + x + N);
            const V nxt[3] = {lo(va, p), hi(p, lo(va, q)), hi(va, q)};
            emit(cur[k], nxt, out[k] + x);
            for (int j = 0; j < 3; ++j) cur[k][j] = nxt[j];
          }
        }
      }
      if (x < n) {
        const S* rr[4] = {r[0] + x, r[1] + x, r[2] + x, r[3] + x};
        S* oo[2] = {out[0] + x, out[1] + x};
        sq3PairsColumnsIo<1, Io, S>(rr, oo, n - x, nullptr);
      }
      return;
    }
#endif
    sq3PairsColumnsIo<kPairs, Io>(r, out, n, next);
  }
  template <int kPairs, class Io, class S>
  static void sq3PairsColumnsIo(const S* const* r, S* const* out, int n, const S* const* next) {
    constexpr int R = 2 * kPairs;
    T L[R][kBlock + 2], M[R][kBlock + 2], U[R][kBlock + 2];
    const hn::ScalableTag<T> d;
    const int N = static_cast<int>(hn::Lanes(d));
    for (int x0 = 0; x0 < n; x0 += kBlock) {
      const int m = std::min(kBlock, n - x0);
      int u = 0;
      auto cols = [&](int i) {
        if (next)
          for (int k = 0; k < R; ++k) hwy::Prefetch(next[k] + x0 + i + 64);
        for (int k = 0; k < kPairs; ++k) {
          const auto va = Io::load(d, r[2 * k] + x0 + i), ve = Io::load(d, r[2 * k + 3] + x0 + i);
          const auto vb = Io::load(d, r[2 * k + 1] + x0 + i), vc = Io::load(d, r[2 * k + 2] + x0 + i);
          const auto p = lo(vb, vc), q = hi(vb, vc);
          hn::StoreU(lo(va, p), d, L[2 * k] + i);
          hn::StoreU(hi(p, lo(va, q)), d, M[2 * k] + i);
          hn::StoreU(hi(va, q), d, U[2 * k] + i);
          hn::StoreU(lo(ve, p), d, L[2 * k + 1] + i);
          hn::StoreU(hi(p, lo(ve, q)), d, M[2 * k + 1] + i);
          hn::StoreU(hi(ve, q), d, U[2 * k + 1] + i);
        }
      };
      for (; u + N <= m + 2; u += N) cols(u);
      if (u < m + 2 && m + 2 >= N) {
        cols(m + 2 - N);
        u = m + 2;
      }
      for (; u < m + 2; ++u)
        for (int k = 0; k < kPairs; ++k) {
          const T au = Io::ld(r[2 * k] + x0, u), eu = Io::ld(r[2 * k + 3] + x0, u);
          const T bu = Io::ld(r[2 * k + 1] + x0, u), cu = Io::ld(r[2 * k + 2] + x0, u);
          const T p = lo(bu, cu), q = hi(bu, cu);
          L[2 * k][u] = lo(au, p);
          M[2 * k][u] = hi(p, lo(au, q));
          U[2 * k][u] = hi(au, q);
          L[2 * k + 1][u] = lo(eu, p);
          M[2 * k + 1][u] = hi(p, lo(eu, q));
          U[2 * k + 1][u] = hi(eu, q);
        }
      for (int k = 0; k < R; ++k) rows3<true, 1, Io>(L[k], M[k], U[k], out[k] + x0, m);
    }
  }
  // 5x5: each column sorted once (S0 .. S4); only the anti-diagonals
  // k + j = 3, 4, 5 of the rank rows can hold the median:
  // med3(max(R0[3], R1[2], R2[1], R3[0]), med5(R0[4], R1[3], R2[2], R3[1],
  // R4[0]), min(R1[4], R2[3], R3[2], R4[1])).
  template <bool kVector = true, int P = 1>
  static void sq5(const T* const* r, T* out, int n, int, int, T*) {
    T S[5][kBlock + 4 * P];
    // Four-channel rows take at most 256-bit vectors: on AVX-512 the
    // 512-bit form runs slower there (the column loads at the tap offsets
    // split a cache line every time). The network is lane by lane, so the
    // width does not change the outputs.
    const std::conditional_t<P == 4, hn::CappedTag<T, 32 / sizeof(T)>, hn::ScalableTag<T>> dv;
    const int N = static_cast<int>(hn::Lanes(dv));
    for (int x0 = 0; x0 < n; x0 += kBlock) {
      const int m = std::min(kBlock, n - x0);
      int u = 0;
      if constexpr (kVector)
        for (; u + N <= m + 4 * P; u += N) {
          auto a = hn::LoadU(dv, r[0] + x0 + u), b = hn::LoadU(dv, r[1] + x0 + u), c = hn::LoadU(dv, r[2] + x0 + u);
          auto d = hn::LoadU(dv, r[3] + x0 + u), e = hn::LoadU(dv, r[4] + x0 + u);
          sort5(a, b, c, d, e);
          hn::StoreU(a, dv, S[0] + u);
          hn::StoreU(b, dv, S[1] + u);
          hn::StoreU(c, dv, S[2] + u);
          hn::StoreU(d, dv, S[3] + u);
          hn::StoreU(e, dv, S[4] + u);
        }
      for (; u < m + 4 * P; ++u) {
        T a = region::ld(r[0], x0 + u), b = region::ld(r[1], x0 + u), c = region::ld(r[2], x0 + u),
          d = region::ld(r[3], x0 + u), e = region::ld(r[4], x0 + u);
        sort5(a, b, c, d, e);
        S[0][u] = a, S[1][u] = b, S[2][u] = c, S[3][u] = d, S[4][u] = e;
      }
      int x = 0;
      if constexpr (kVector)
        for (; x + N <= m; x += N) {
          using V = hn::Vec<decltype(dv)>;
          V q[5][5];
          for (int k = 0; k < 5; ++k) {
            V a = hn::LoadU(dv, S[k] + x), b = hn::LoadU(dv, S[k] + x + 1 * P), c = hn::LoadU(dv, S[k] + x + 2 * P);
            V d = hn::LoadU(dv, S[k] + x + 3 * P), e = hn::LoadU(dv, S[k] + x + 4 * P);
            sort5(a, b, c, d, e);
            q[k][0] = a, q[k][1] = b, q[k][2] = c, q[k][3] = d, q[k][4] = e;
          }
          const V A = hi(hi(q[0][3], q[1][2]), hi(q[2][1], q[3][0]));
          const V D = med5(q[0][4], q[1][3], q[2][2], q[3][1], q[4][0]);
          const V B = lo(lo(q[1][4], q[2][3]), lo(q[3][2], q[4][1]));
          hn::StoreU(med3(A, D, B), dv, out + x0 + x);
        }
      for (; x < m; ++x) {
        T q[5][5];
        for (int k = 0; k < 5; ++k) {
          T a = S[k][x], b = S[k][x + 1 * P], c = S[k][x + 2 * P], d = S[k][x + 3 * P], e = S[k][x + 4 * P];
          sort5(a, b, c, d, e);
          q[k][0] = a, q[k][1] = b, q[k][2] = c, q[k][3] = d, q[k][4] = e;
        }
        const T A = hi(hi(q[0][3], q[1][2]), hi(q[2][1], q[3][0]));
        const T D = med5(q[0][4], q[1][3], q[2][2], q[3][1], q[4][0]);
        const T B = lo(lo(q[1][4], q[2][3]), lo(q[3][2], q[4][1]));
        region::st(out, x0 + x, med3(A, D, B));
      }
    }
  }
  // 8-bit windows whose counts fit in bytes: the outputs of whole vectors
  // from the start of the row, found bit by bit from the top. Lane by lane,
  // the values that share the bits found so far and have a 0 in the next
  // are counted; the bit is 0 when the rank still lies among them, else 1
  // and the rank passes them. Its work grows with the window's values, the
  // histogram's with its rows: the search serves windows of up to 49 values
  // and those up to 255 no more than about twice as wide as tall (measured
  // 3 to 30 times faster there; wide flat ones, 61x3 and 125x1, ran slower).
  static bool searchPays(int mw, int mh) { return mw * mh <= 49 || (mw * mh <= 255 && mw <= 2 * mh + 1); }
  template <class Rows>
  static int searchBytes(const Rows& r, std::uint8_t* out, int n, int mw, int mh) {
    const hn::ScalableTag<std::uint8_t> d;
    const int N = static_cast<int>(hn::Lanes(d));
    const auto rank = hn::Set(d, static_cast<std::uint8_t>(mw * mh / 2));
    int x = 0;
    for (; x + N <= n; x += N) {
      auto found = hn::Zero(d), k = rank;
      for (int bit = 7; bit >= 0; --bit) {
        const auto high = hn::Set(d, static_cast<std::uint8_t>(0xFF << bit));
        auto zeros = hn::Zero(d);
        for (int j = 0; j < mh; ++j)
          for (int i = 0; i < mw; ++i) {
            const auto v = hn::LoadU(d, r[j] + x + i);
            zeros = hn::Sub(zeros, hn::VecFromMask(d, hn::Eq(hn::And(hn::Xor(v, found), high), hn::Zero(d))));
          }
        const auto one = hn::Not(hn::Lt(k, zeros));
        found = hn::Or(found, hn::IfThenElseZero(one, hn::Set(d, static_cast<std::uint8_t>(1 << bit))));
        k = hn::Sub(k, hn::IfThenElseZero(one, zeros));
      }
      hn::StoreU(found, d, out + x);
    }
    return x;
  }

  // General masks: 8-bit data slide a histogram along the row (one column
  // in, one out); wider types select the middle of a window copy.
  template <class Rows>
  static void general(Rows r, T* out, int n, int mw, int mh, T* work) {
    const int rank = mw * mh / 2;
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      // Small windows: whole vectors of outputs by a bitwise search, the
      // rest by the histogram.
      const int x0 = searchPays(mw, mh) ? searchBytes(r, out, n, mw, mh) : 0;
      if (x0 == n) return;
      std::uint32_t h[256];
      std::memset(h, 0, sizeof(h));
      for (int j = 0; j < mh; ++j)
        for (int i = 0; i < mw; ++i) ++h[region::ld(r[j], x0 + i)];
      // The median v (the smallest value whose count at or below it passes
      // the rank) and `below`, the count of values under v, follow the
      // window: each leaving and entering value under v moves the count,
      // then v steps to the bin that holds the rank again.
      int v = 0;
      std::uint32_t below = 0;
      const auto rk = static_cast<std::uint32_t>(rank);
      while (below + h[v] <= rk) below += h[v++];
      for (int x = x0;; ++x) {
        region::st(out, x, static_cast<T>(v));
        if (x + 1 == n) break;
        for (int j = 0; j < mh; ++j) {
          const int a = region::ld(r[j], x), b = region::ld(r[j], x + mw);
          --h[a];
          ++h[b];
          below += static_cast<std::uint32_t>(b < v) - static_cast<std::uint32_t>(a < v);
        }
        while (below > rk) below -= h[--v];
        while (below + h[v] <= rk) below += h[v++];
      }
      (void)work;
    } else if constexpr (std::is_same_v<T, float>) {
      // Reached through runRegion, which passes the row and column.
      (void)r, (void)out, (void)n, (void)work;
    } else {
      for (int x = 0; x < n; ++x) {
        T* p = work;
        for (int j = 0; j < mh; ++j)
          for (int i = 0; i < mw; ++i) *p++ = region::ld(r[j], x + i);
        std::nth_element(work, work + rank, work + mw * mh, before<T>);
        region::st(out, x, work[rank]);
      }
    }
  }
  using RowFn = void (*)(const T* const*, T*, int, int, int, T*);
  static constexpr RowFn table[7] = {col3, col5, row3, row5, sq3<>, sq5<>, general<const T* const*>};
};

// The six float networks rank by the order key as the general kernel does:
// a float's bits with all but the sign inverted when the sign is set
// compare as signed integers in the key's order (the map is its own
// inverse), so the integer networks run on blocks of mapped rows and their
// results map back. A NaN then ranks above +inf (below -inf with the sign
// set) and -0 below +0 on every path.
template <class K>
inline K signedKey(K b) {
  using U = std::make_unsigned_t<K>;
  return b ^ static_cast<K>(static_cast<U>(b >> (8 * sizeof(K) - 1)) >> 1);
}
template <class D>
inline hn::Vec<D> signedKeyV(D d, hn::Vec<D> b) {
  using K = hn::TFromD<D>;
  // The sign selects the flipped value (a blend on the sign bit).
  return hn::IfNegativeThenElse(b, hn::Xor(b, hn::Set(d, hwy::LimitsMax<K>())), b);
}
// Float rows into the integer networks: each value mapped to its key as it
// is loaded, each result mapped back as it is stored. A float with its sign
// clear is its own key: rows with no sign bit set run the same network on
// their bits, unmapped both ways (kMapped false).
template <class F, bool kMapped = true>
struct KeyIo {
  using K = std::conditional_t<sizeof(F) == 4, std::int32_t, std::int64_t>;
  template <class D>
  static hn::Vec<D> map(D d, hn::Vec<D> v) {
    if constexpr (kMapped) return signedKeyV(d, v);
    else return v;
  }
  static K map(K k) {
    if constexpr (kMapped) return signedKey(k);
    else return k;
  }
  template <class D>
  static hn::Vec<D> load(D d, const F* p) {
    const hn::Rebind<F, D> df;
    return map(d, hn::BitCast(d, hn::LoadU(df, p)));
  }
  static K ld(const F* p, int i) {
    K k;
    std::memcpy(&k, reinterpret_cast<const std::uint8_t*>(p) + sizeof(F) * static_cast<std::size_t>(i), sizeof k);
    return map(k);
  }
  template <class D>
  static void store(D d, hn::Vec<D> v, F* p) {
    const hn::Rebind<F, D> df;
    hn::StoreU(hn::BitCast(df, map(d, v)), df, p);
  }
  static void st(F* p, int i, K v) {
    const K k = map(v);
    std::memcpy(reinterpret_cast<std::uint8_t*>(p) + sizeof(F) * static_cast<std::size_t>(i), &k, sizeof k);
  }
};
template <class F>
using BitsIo = KeyIo<F, false>;
// 3x3 on floats: the key network reading the rows themselves, so no row
// is copied or mapped in a separate pass.
template <class F>
void floatSq3ByKey(const F* const* r, F* out, int n) {
  Kernels<typename KeyIo<F>::K>::template sq3Io<true, 1, KeyIo<F>>(r, out, n);
}
template <int kPairs, bool kMapped, class F>
void floatSq3Pairs(const F* const* r, F* const* out, int n, const F* const* next = nullptr) {
  Kernels<typename KeyIo<F>::K>::template sq3PairsIo<kPairs, KeyIo<F, kMapped>>(r, out, n, next);
}
// Whether any of the n floats from p has its sign bit set (-0 and NaNs with
// the sign set count); stops at the first block that has one.
template <class F>
bool anySignBit(const F* p, int n) {
  using K = typename KeyIo<F>::K;
  const hn::ScalableTag<K> d;
  const int N = static_cast<int>(hn::Lanes(d));
  int i = 0;
  for (; i + 4 * N <= n; i += 4 * N) {
    const auto o = hn::Or(hn::Or(BitsIo<F>::load(d, p + i), BitsIo<F>::load(d, p + i + N)),
                          hn::Or(BitsIo<F>::load(d, p + i + 2 * N), BitsIo<F>::load(d, p + i + 3 * N)));
    if (!hn::AllFalse(d, hn::Lt(o, hn::Zero(d)))) return true;
  }
  K o = 0;
  for (; i < n; ++i) o |= BitsIo<F>::ld(p, i);
  return o < 0;
}
template <class F>
void floatFixedByKey(int shape, const F* const* r, F* out, int n, int mw, int mh) {
  using K = std::conditional_t<sizeof(F) == 4, std::int32_t, std::int64_t>;
  K Kb[5][kBlock + 4], O[kBlock];
  const K* kr[5];
  for (int j = 0; j < mh; ++j) kr[j] = Kb[j];
  const auto fn = Kernels<K>::table[shape];
  constexpr std::size_t E = sizeof(F);
  for (int x0 = 0; x0 < n; x0 += kBlock) {
    const int m = std::min(kBlock, n - x0), span = m + mw - 1;
    for (int j = 0; j < mh; ++j) {
      const auto* s = reinterpret_cast<const std::uint8_t*>(r[j]) + E * static_cast<std::size_t>(x0);
      std::memcpy(Kb[j], s, E * static_cast<std::size_t>(span));
      for (int i = 0; i < span; ++i) Kb[j][i] = signedKey(Kb[j][i]);
    }
    fn(kr, O, m, mw, mh, nullptr);
    for (int i = 0; i < m; ++i) O[i] = signedKey(O[i]);
    std::memcpy(reinterpret_cast<std::uint8_t*>(out) + E * static_cast<std::size_t>(x0), O, E * static_cast<std::size_t>(m));
  }
}

// One output column x of the float 3x3 median whose footprint reaches past
// a side built by the rule (x = 0 or W - 1): its three footprint columns over
// rows -1 .. H are gathered, bordered like the window engine's rows (rows
// resolved first, then columns), as the three rows of a strip, and the row
// network runs down the column: a 3x3 median does not depend on the
// footprint's orientation, so each output is the one the row form gives.
// Strips of kEdgeRows outputs stay on the stack.
inline constexpr int kEdgeRows = 256;
template <class F, class DstRow>
void floatSq3EdgeColumn(const F* src, std::int64_t srcStep, int W, int H, int x, int kind, unsigned inMem, F value,
                        DstRow&& dstRow) {
  F strip[3][kEdgeRows + 2];
  F out[kEdgeRows];
  const bool memTop = inMem & BorderInMemTop, memBottom = inMem & BorderInMemBottom;
  const bool memLeft = inMem & BorderInMemLeft, memRight = inMem & BorderInMemRight;
  // Source column of each footprint column, or -1 where the rule gives the
  // constant.
  std::int64_t col[3];
  for (int j = 0; j < 3; ++j) {
    const std::int64_t c = x - 1 + j;
    const bool byRule = (c < 0 && !memLeft) || (c >= W && !memRight);
    col[j] = !byRule ? c : kind == window::kConst ? -1 : window::mapIndex(kind, c, W);
  }
  const F* rows[3] = {strip[0], strip[1], strip[2]};
  for (int y0 = 0; y0 < H; y0 += kEdgeRows) {
    const int n = std::min(kEdgeRows, H - y0);
    for (int i = 0; i < n + 2; ++i) {
      const std::int64_t yy = static_cast<std::int64_t>(y0) - 1 + i;
      std::int64_t row = yy;
      bool constRow = false;
      if ((yy < 0 && !memTop) || (yy >= H && !memBottom)) {
        if (kind == window::kConst)
          constRow = true;
        else
          row = window::mapIndex(kind, yy, H);
      }
      const F* r = window::rowPtr(src, srcStep, row);
      for (int j = 0; j < 3; ++j) strip[j][i] = constRow || col[j] < 0 ? value : region::ld(r, col[j]);
    }
    floatSq3ByKey(rows, out, n);
    for (int i = 0; i < n; ++i) region::st(dstRow(y0 + i), x, out[i]);
  }
}

// The query's kernel term: the work area of the general kernels.
inline std::int64_t kernelTerm(std::int64_t W, int mw, int mh, int type) {
  const std::int64_t n = static_cast<std::int64_t>(mw) * mh, M = std::max(mw, mh);
  const bool fixed = mw <= 5 && mh <= 5 && (mw == 1 || mh == 1 || mw == mh);
  if (fixed) return 0;
  if (type == Type8u)
    return M >= 257 ? (W + mw) * 1024 : M >= 17 ? (W + mw) * 512 : M >= 7 ? (W + mw) * 256 : up32(4 * n);
  if (type == Type32f) {
    std::int64_t base;
    if (mw == 1 || mh == 1) base = 4 * n;
    else if (n > 624) base = ((8 * n + 127) & ~std::int64_t{127}) + 28672;
    else base = 3 * ((4 * n + 63) & ~std::int64_t{63}) + ((4 * M + 63) & ~std::int64_t{63});
    const std::int64_t radixTerm = n >= kRadixFrom && n <= 624 ? radixBytes(n) : 0;
    return up32(base + radixTerm);
  }
  return up32(8 * n);
}

// Work the general kernel takes from the start of its share: the kernel
// term for 16-bit data (a window copy of mw x mh elements on an element
// boundary) and for floats (floatGeneralBytes() on 4 bytes, which the term
// holds with 3 bytes to spare: 4 n, 8 n and the sorted arrays are never
// multiples of 32 for odd n). 8-bit general kernels count on the stack, or
// take column histograms from the engine's share.
inline std::int64_t generalWork(int shape, int mw, int mh, int esz) {
  if (shape != kGeneral || esz == 1) return 0;
  return kernelTerm(0, mw, mh, esz == 4 ? Type32f : Type16s);
}

// The query's total for one channel, 64-bit.
inline std::int64_t oneChannelBytes(std::int64_t W, std::int64_t H, int mw, int mh, int type) {
  const int esz = type == Type8u ? 1 : type == Type32f ? 4 : 2;
  const std::int64_t rx = (mw - 1) / 2, ry = (mh - 1) / 2, BW = W + mw - 1, BH = H + mh - 1;
  const std::int64_t ie = 2 * mh * up32(esz * W);
  std::int64_t s = 0, wa;
  if (mw < W && mh < H) {
    s = 2 * up32(esz * W * ry) + 2 * up32(esz * rx * H);
    wa = up32(esz * std::max((ry + mh) * BW, (rx + mw) * BH));
  } else {
    wa = up32(esz * BW * BH);
  }
  return ie + s + wa + kernelTerm(W, mw, mh, type);
}

// The volume path of the 16-bit signed median: masks 7x7, 1x15, 15x1, 15x15
// out of place; they also accept the mirrored border.
inline bool volumeMask(int mw, int mh) {
  return (mw == 7 && mh == 7) || (mw == 1 && mh == 15) || (mw == 15 && mh == 1) || (mw == 15 && mh == 15);
}

// Record and work sizes of the volume median for a one-plane region.
inline void volumeSizes(int W, int H, int mw, int mh, std::int64_t& spec, std::int64_t& work) {
  int s = 0, b = 0;
  volume::filter::medianGetSize({mw, mh, 1}, {W, H, 1}, Type16s, 1, &s, &b);
  spec = s;
  work = b;
}

inline StatusCode bufferSize(ImageSize roi, ImageSize mask, int type, int channels, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 1 || mask.height < 1) return StatusBadMaskSize;
  if (!(mask.width & 1) || !(mask.height & 1)) return StatusBadMaskSize;
  const bool int16 = type == Type8u || type == Type16u || type == Type16s;
  if ((channels == 3 || channels == 4) && !int16) return StatusBadDataType;
  if (channels != 1 && channels != 3 && channels != 4) return StatusBadChannelNumber;
  if (channels == 1 && !int16 && type != Type32f) return StatusBadDataType;
  const std::int64_t W = roi.width, H = roi.height;
  const int mw = mask.width, mh = mask.height;
  if (channels == 1) {
    std::int64_t total = oneChannelBytes(W, H, mw, mh, type);
    if (type == Type16s && volumeMask(mw, mh)) {
      std::int64_t spec = 0, work = 0;
      volumeSizes(roi.width, roi.height, mw, mh, spec, work);
      if (total > 2147483647) total = 0;
      total = std::max(total, work) + spec;
      *pSize = static_cast<int>(std::min<std::int64_t>(total, 2147483647));
      return StatusOk;
    }
    if (total > 2147483647) {
      *pSize = 0;
      return StatusSizeBeyondIntRange;
    }
    *pSize = static_cast<int>(total);
    return StatusOk;
  }
  const std::int64_t rx = (mw - 1) / 2, ry = (mh - 1) / 2, BW = W + mw - 1, BH = H + mh - 1;
  const std::int64_t m3 = (mw < W && mh < H) ? std::max(3 * ry * BW, 3 * rx * BH) : BW * BH;
  std::int64_t total;
  if (type == Type8u) {
    total = up32(channels * m3);
  } else {
    total = up32(2 * channels * m3);
    if (shapeOf(mw, mh) == kGeneral && !(mw == 1 && mh == 1)) total += 8 * static_cast<std::int64_t>(mw) * mh;
  }
  if (total > 2147483647) {
    *pSize = 0;
    return StatusSizeBeyondIntRange;
  }
  *pSize = static_cast<int>(total);
  return StatusOk;
}

template <class T>
inline int typeCode() {
  return std::is_same_v<T, std::uint8_t> ? Type8u : std::is_same_v<T, std::uint16_t> ? Type16u
         : std::is_same_v<T, std::int16_t> ? Type16s : Type32f;
}

// Filters rows of one region out of place through the engine; dstRow(y)
// gives the output row of region row y.
template <class T, class DstRow>
void runRegion(const T* src, int srcStep, DstRow&& dstRow, int W, int H, int mw, int mh, int kind, unsigned inMem,
               T value, std::uint8_t* work, std::size_t workBytes) {
  if (H < 1) return;
  const int shape = shapeOf(mw, mh);
  const std::int64_t gw = generalWork(shape, mw, mh, sizeof(T));
  // The general kernel's area at the start of its share (the caller's buffer
  // may sit at any byte): the 16-bit window copy on an element boundary, the
  // float kernel's arrays on 64 bytes where the term leaves that room, else
  // on 4. The engine takes the rest.
  std::size_t genAlign = sizeof(T);
  if (sizeof(T) == 4 && gw > 0 && gw - floatGeneralBytes(mw, mh) >= 63) genAlign = 64;
  T* gen = reinterpret_cast<T*>(window::alignUp(reinterpret_cast<std::uintptr_t>(work), genAlign));
  work += gw;
  workBytes = workBytes > static_cast<std::size_t>(gw) ? workBytes - gw : 0;
  const window::Frame f{W, H, 1, mw, mh, (mw - 1) / 2, (mh - 1) / 2, kind, inMem};
  const auto fn = Kernels<T>::table[shape];
  constexpr bool kFloat = std::is_same_v<T, float>;
  const bool floatGeneral = kFloat && shape == kGeneral;
  auto* area = reinterpret_cast<std::uint32_t*>(gen);
  FloatGeneral::State floatState;
  if (floatGeneral) FloatGeneral::reset(floatState);
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    // Column histograms where the work memory holds them and the engine's
    // rest still holds whole rows.
    const std::int64_t ch = ColumnHistogram::bytes(W + mw - 1);
    if (shape == kGeneral && ColumnHistogram::fits(mw, mh) && static_cast<std::size_t>(ch) <= workBytes &&
        window::tileBytes<T, T, window::kCopy>(f, W, true) <= workBytes - ch) {
      ColumnHistogram::State hs;
      window::slide<T, T, window::kCopy, true>(
          src, srcStep, f, &value, work + ch, workBytes - ch, [](const T*, T*, int) {},
          [&](std::int64_t y, std::int64_t x0, int n, const auto& rows) {
            ColumnHistogram::run(rows, dstRow(static_cast<int>(y)) + x0, n, mw, mh, work, hs, y, x0);
          });
      return;
    }
  }
  // Rows [skip0, skip1) of the columns passed are left to the caller.
  std::int64_t skip0 = 0, skip1 = 0;
  auto columns = [&](std::int64_t xb, std::int64_t xe) {
    // Windows taller than the engine's pointer block (general masks only)
    // reach their rows through the engine's row set.
    window::slide<T, T, window::kCopy, true>(
        src, srcStep, f, &value, work, workBytes, [](const T*, T*, int) {},
        [&](std::int64_t y, std::int64_t x0, int n, const auto& rows) {
          if (y >= skip0 && y < skip1) return;
          T* out = dstRow(static_cast<int>(y)) + x0;
          constexpr bool kArray = std::is_pointer_v<std::decay_t<decltype(rows)>>;
          if constexpr (kFloat) {
            if (floatGeneral) {
              FloatGeneral::run(rows, out, n, mw, mh, area, floatState, y, x0);
              return;
            }
            if constexpr (kArray) {
              if (shape == k3x3) floatSq3ByKey(rows, out, n);
              else floatFixedByKey(shape, rows, out, n, mw, mh);
            }
            return;
          }
          if constexpr (kArray) fn(rows, out, n, mw, mh, gen);
          else Kernels<T>::general(rows, out, n, mw, mh, gen);
        },
        0, xb, xe);
  };
  // The float 3x3 network gives each output from its own footprint alone:
  // the columns whose footprints stay inside the image read the caller's
  // rows in place, and only the side columns run on bordered copies.
  const std::int64_t xl = (inMem & BorderInMemLeft) ? 0 : (mw - 1) / 2;
  const std::int64_t xr = W - ((inMem & BorderInMemRight) ? 0 : mw - 1 - (mw - 1) / 2);
  if (kFloat && shape == k3x3 && xl < xr && (xl > 0 || xr < W)) {
    if constexpr (kFloat) {
      if (xl > 0) floatSq3EdgeColumn(src, srcStep, W, H, 0, kind, inMem, value, dstRow);
      if (xr < W) floatSq3EdgeColumn(src, srcStep, W, H, W - 1, kind, inMem, value, dstRow);
      // Rows whose footprints stay in memory too: straight from the caller's
      // rows; the engine makes the others.
      const std::int64_t yl = (inMem & BorderInMemTop) ? 0 : 1, yr = H - ((inMem & BorderInMemBottom) ? 0 : 1);
      std::int64_t y = yl;
      if (yr - yl >= 2) {
        // Four rows a step, then two; each step prefetches the rows the
        // next one reads first. Steps whose rows hold no sign bit skip the
        // key map (each row looked at once: a step's last two rows are the
        // next one's first two).
        const int n = static_cast<int>(xr - xl);
        std::int64_t clearAt = -2;  // rows clearAt and clearAt + 1 hold no sign bit
        auto step = [&](auto pairs) {
          constexpr int R = 2 * decltype(pairs)::value;
          const T* rows[2 * R + 2];
          T* outs[R];
          const bool ahead = y + 2 * R <= yr;
          for (int i = 0; i < (ahead ? 2 * R + 2 : R + 2); ++i)
            rows[i] = window::rowPtr(src, srcStep, y - 1 + i) + (xl - 1);
          for (int k = 0; k < R; ++k) outs[k] = dstRow(static_cast<int>(y + k)) + xl;
          bool sign = false;
          for (int i = 0; i < R + 2 && !sign; ++i)
            sign = !(clearAt == y - 1 && i < 2) && anySignBit(rows[i], n + 2);
          if (!sign) {
            clearAt = y + R - 1;
            floatSq3Pairs<R / 2, false>(rows, outs, n, ahead ? rows + R + 2 : nullptr);
          } else {
            clearAt = -2;
            floatSq3Pairs<R / 2, true>(rows, outs, n, ahead ? rows + R + 2 : nullptr);
          }
          y += R;
        };
        while (y + 4 <= yr) step(std::integral_constant<int, 2>());
        while (y + 2 <= yr) step(std::integral_constant<int, 1>());
        skip0 = yl;
        skip1 = y;
      }
    }
    columns(xl, xr);
    return;
  }
  columns(0, W);
}

// Entry: checks in the family's order, 1x1 copy, then out of place through
// the engine or in place by bands.
template <class T>
StatusCode medianBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, ImageSize mask,
                        int border, T value, std::uint8_t* pBuffer) {
  if (!pSrc || !pDst || !pBuffer) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if constexpr (sizeof(T) > 1) {
    if (srcStep % static_cast<int>(sizeof(T)) || dstStep % static_cast<int>(sizeof(T)))
      return StatusStepNotElementMultiple;
  }
  if (mask.width < 1 || mask.height < 1) return StatusBadMaskSize;
  if (!(mask.width & 1) || !(mask.height & 1)) return StatusBadMaskSize;
  if (border < 0 || border >= 256) return StatusBadBorderType;
  const int mw = mask.width, mh = mask.height;
  const bool inPlace = static_cast<const void*>(pSrc) == static_cast<const void*>(pDst);
  const int kind = border & 0xF;
  const bool mirrorOk = std::is_same_v<T, std::int16_t> && volumeMask(mw, mh) && !inPlace;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderConstant &&
      !(mirrorOk && kind == BorderMirror))
    return StatusBadBorderType;
  // Steps below 1 would leave the border unbuilt; they are refused.
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int W = roi.width, H = roi.height;
  if (mw == 1 && mh == 1) {
    if (!inPlace)
      for (int y = 0; y < H; ++y)
        std::memcpy(window::rowPtr(pDst, dstStep, y), window::rowPtr(pSrc, srcStep, y), sizeof(T) * W);
    return StatusOk;
  }
  if constexpr (std::is_same_v<T, std::int16_t>) {
    // Out of place, the large 16s masks run on the volume median over one
    // plane (both plane sides marked readable), its record at the buffer's
    // start.
    if (mirrorOk) {
      std::int64_t spec = 0, work = 0;
      volumeSizes(W, H, mw, mh, spec, work);
      volume::filter::medianInit({mw, mh, 1}, Type16s, 1, pBuffer);
      volume::filter::filterMedian<std::int16_t>(pSrc, srcStep, srcStep, pDst, dstStep, dstStep, {W, H, 1},
                                                 border + 0x3000, &value, pBuffer, pBuffer + spec);
      return StatusOk;
    }
  }
  unsigned inMem = border & BorderInMemAll;
  if (mw == 1) inMem |= BorderInMemLeft | BorderInMemRight;
  if (mh == 1) inMem |= BorderInMemTop | BorderInMemBottom;
  const int k = border == BorderInMemAll ? window::kReplicate : kind;
  std::size_t total = static_cast<std::size_t>(oneChannelBytes(W, H, mw, mh, typeCode<T>()));
  if (!inPlace) {
    runRegion(pSrc, srcStep, [&](int y) { return window::rowPtr(pDst, dstStep, y); }, W, H, mw, mh, k, inMem, value,
              pBuffer, total);
    return StatusOk;
  }
  // Bands of mh rows into two band buffers of R bytes a row. A band is
  // filtered while the one above it still waits in the other buffer; the
  // last rows (fewer than mh + ry, whose window reaches the region's bottom)
  // are filtered as one tail whose rows beyond mh go to the part of the
  // waiting band's buffer already copied back.
  const int ry = (mh - 1) / 2;
  const std::int64_t R = up32(static_cast<std::int64_t>(sizeof(T)) * W);
  std::uint8_t* band[2] = {pBuffer, pBuffer + mh * R};
  std::uint8_t* work = pBuffer + 2 * mh * R;
  const std::size_t workBytes = total - 2 * mh * R;
  auto bandRow = [&](int b, int i) { return reinterpret_cast<T*>(band[b] + i * R); };
  auto copyBack = [&](int y0, int rows, int b, int first) {
    for (int y = 0; y < rows; ++y) std::memcpy(window::rowPtr(pDst, dstStep, y0 + y), bandRow(b, first + y), sizeof(T) * W);
  };
  const unsigned sides = inMem & (BorderInMemLeft | BorderInMemRight);
  int y0 = 0, prev = -1, cur = 0;
  while (y0 + mh + ry <= H) {
    const unsigned m = sides | BorderInMemBottom | (y0 > 0 ? static_cast<unsigned>(BorderInMemTop) : inMem & BorderInMemTop);
    runRegion(window::rowPtr(pSrc, srcStep, y0), srcStep, [&](int y) { return bandRow(cur, y); }, W, mh, mw, mh, k,
              m, value, work, workBytes);
    if (prev >= 0) copyBack(y0 - mh, mh, prev, 0);
    prev = cur;
    cur ^= 1;
    y0 += mh;
  }
  const int t = H - y0;
  const int other = prev >= 0 ? prev : cur ^ 1;
  if (prev >= 0) copyBack(y0 - mh, t > 0 ? mh - ry : mh, prev, 0);
  if (t > 0) {
    const unsigned m = sides | (inMem & BorderInMemBottom) | (y0 > 0 ? static_cast<unsigned>(BorderInMemTop) : inMem & BorderInMemTop);
    auto tailRow = [&](int y) { return y < mh ? bandRow(cur, y) : bandRow(other, y - mh); };
    runRegion(window::rowPtr(pSrc, srcStep, y0), srcStep, tailRow, W, t, mw, mh, k, m, value, work, workBytes);
    if (prev >= 0) copyBack(y0 - ry, ry, prev, mh - ry);
    copyBack(y0, std::min(t, mh), cur, 0);
    if (t > mh) copyBack(y0 + mh, t - mh, other, 0);
  }
  return StatusOk;
}

}  // namespace ovk::image::median

#endif  // OVK_IMAGE_MEDIAN_MEDIAN_H
