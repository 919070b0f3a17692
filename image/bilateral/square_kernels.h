// Row kernels of the square-window bilateral filter. Each destination pixel
// is sum(w q) / sum(w) over the kw x kh window whose top-left pixel is the
// source pixel at the same (x, y) from `src`, w = value weight x spatial
// weight. Every window position is visited, rows top to bottom and columns
// left to right, with S += w and A += w q as one fused multiply-add, in
// float (8u, 32f) or double (64f). Pixels run in vector lanes, a full vector
// at a time and then one lane at a time; every lane follows the same scalar
// arithmetic and the exponentials are the same algorithm at every width, so
// a pixel's result does not depend on where it falls in a row.
//
// 8u value weights come from the record's table at the integer distance
// (|d|, the L1 sum or the squared L2 sum), 0 at or past its count; results
// are rounded to nearest even and saturated, 0/0 stores 0. Float weights are
// e^a with a = F dist^2, F = -0.5 / valueSquareSigma, 0 unless a > -35; the
// quotient is stored as it is (NaN when every weight is 0, or when a window
// holds a non-finite value).
//
// Steps are byte distances and pixels are read and written unaligned, so
// rows may start at any address. Nothing is checked.
#ifndef OVK_IMAGE_BILATERAL_SQUARE_KERNELS_H
#define OVK_IMAGE_BILATERAL_SQUARE_KERNELS_H

#include <hwy/highway.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/bilateral/lookup.h"
#include "image/bilateral/short_exp.h"
#include "signal/frame/unaligned.h"
#include "image/bilateral/square_spec.h"

namespace ovk::image::bilateral {

namespace hn = hwy::HWY_NAMESPACE;

// Layouts: one channel, three interleaved, three planes.
enum SquareLayout { kC1 = 1, kC3 = 3, kP3 = 0 };

// Image operands; C1 and C3 use entry 0 only.
struct SrcPlanes {
  const uint8_t* p[3];
  int64_t s[3];
};
struct DstPlanes {
  uint8_t* p[3];
  int64_t s[3];
};

template <class T>
using SquareAcc = std::conditional_t<std::is_same_v<T, double>, double, float>;

// The 8u result of d's lanes: n / den rounded to nearest even, 0/0 (NaN) as
// 0, saturated to bytes and stored at out.
template <class D>
HWY_INLINE void storeQuotient8u(D, hn::Vec<D> n, hn::Vec<D> den, uint8_t* out) {
  const hn::RebindToSigned<D> di;
  const hn::Rebind<uint8_t, D> d8;
  const hn::Vec<D> q = hn::Div(n, den);
  hn::StoreU(hn::DemoteTo(d8, hn::IfThenElseZero(hn::RebindMask(di, hn::Eq(q, q)), hn::NearestInt(q))), d8, out);
}

template <class T, int Lay, bool L2>
struct SquareKernel {
  static constexpr int kCh = Lay == kC1 ? 1 : 3;
  static constexpr int64_t kEs = sizeof(T);
  static constexpr int64_t kPix = Lay == kC3 ? 3 * kEs : kEs;
  using A = SquareAcc<T>;

  struct Ctx {
    int64_t kw, kh;
    const A* spatial;
    const float* table;  // 8u
    int32_t count;       // 8u
    A factor;            // 32f, 64f
    float centre;        // 8u: the centre's weight, at distance 0
    // Disk windows: row n spans columns r - reach[n] .. r + reach[n], its
    // spatial weights from first[n]; null for the whole square.
    const int64_t* reach = nullptr;
    const int64_t* first = nullptr;
    int64_t lo(int64_t n) const { return reach ? (kw - 1) / 2 - reach[n] : 0; }
    int64_t hi(int64_t n) const { return reach ? (kw - 1) / 2 + reach[n] : kw - 1; }
    int64_t at(int64_t n, int64_t j) const { return reach ? first[n] + j - lo(n) : n * kw + j; }
  };

  // The kCh channels of d's lanes of pixels from column x of the given rows,
  // as accumulator values and (8u) as integers.
  template <class D>
  static HWY_INLINE void load(D d, const uint8_t* const* rows, int64_t x, hn::Vec<D>* q,
                              hn::Vec<hn::RebindToSigned<D>>* qi) {
    if constexpr (std::is_same_v<T, uint8_t>) {
      const hn::RebindToSigned<D> di;
      const hn::Rebind<uint8_t, D> d8;
      if constexpr (Lay == kC3) {
        hn::Vec<decltype(d8)> a, b, c;
        hn::LoadInterleaved3(d8, rows[0] + x * 3, a, b, c);
        qi[0] = hn::PromoteTo(di, a);
        qi[1] = hn::PromoteTo(di, b);
        qi[2] = hn::PromoteTo(di, c);
      } else {
        for (int k = 0; k < kCh; ++k) qi[k] = hn::PromoteTo(di, hn::LoadU(d8, rows[Lay == kP3 ? k : 0] + x));
      }
      for (int k = 0; k < kCh; ++k) q[k] = hn::ConvertTo(d, qi[k]);
    } else {
      (void)qi;
      if constexpr (hn::MaxLanes(d) == 1) {
        // One lane: scalar loads (a single-lane vector load would read the
        // element through a typed pointer at any address).
        for (int k = 0; k < kCh; ++k)
          q[k] = hn::Set(d, ovk::load<A>(rows[Lay == kP3 ? k : 0] + x * kPix + (Lay == kC3 ? k * kEs : 0)));
      } else if constexpr (Lay == kC3) {
        hn::LoadInterleaved3(d, reinterpret_cast<const A*>(rows[0] + x * kPix), q[0], q[1], q[2]);
      } else {
        for (int k = 0; k < kCh; ++k) q[k] = hn::LoadU(d, reinterpret_cast<const A*>(rows[Lay == kP3 ? k : 0] + x * kEs));
      }
    }
  }

#if HWY_TARGET <= HWY_AVX3
  // Entries t[idx] of a 256-entry table (64-byte aligned), idx in 0..255:
  // eight two-register permutes pick within each 32 entries and three
  // levels of blends by index bits 5, 6 and 7 choose among them; the
  // entries come over as they are.
  static HWY_INLINE __m512 lookup256(const float* t, __m512i idx) {
    __m512 part[8];
    for (int k = 0; k < 8; ++k)
      part[k] = _mm512_permutex2var_ps(_mm512_load_ps(t + 32 * k), idx, _mm512_load_ps(t + 32 * k + 16));
    const __mmask16 b5 = _mm512_test_epi32_mask(idx, _mm512_set1_epi32(32));
    const __mmask16 b6 = _mm512_test_epi32_mask(idx, _mm512_set1_epi32(64));
    const __mmask16 b7 = _mm512_test_epi32_mask(idx, _mm512_set1_epi32(128));
    __m512 q[4];
    for (int k = 0; k < 4; ++k) q[k] = _mm512_mask_blend_ps(b5, part[2 * k], part[2 * k + 1]);
    const __m512 lo = _mm512_mask_blend_ps(b6, q[0], q[1]), hi = _mm512_mask_blend_ps(b6, q[2], q[3]);
    return _mm512_mask_blend_ps(b7, lo, hi);
  }
#endif

  // Value weights of neighbours q against centres c.
  template <class D>
  static HWY_INLINE hn::Vec<D> valueWeight(D d, const Ctx& g, const hn::Vec<D>* q, const hn::Vec<D>* c,
                                           const hn::Vec<hn::RebindToSigned<D>>* qi,
                                           const hn::Vec<hn::RebindToSigned<D>>* ci) {
    if constexpr (std::is_same_v<T, uint8_t>) {
      const hn::RebindToSigned<D> di;
      auto dist = hn::Zero(di);
      for (int k = 0; k < kCh; ++k) {
        const auto e = hn::Sub(qi[k], ci[k]);
        dist = k == 0 ? (L2 ? hn::Mul(e, e) : hn::Abs(e)) : hn::Add(dist, L2 ? hn::Mul(e, e) : hn::Abs(e));
      }
      if constexpr (!L2) {
        // The kernel's copy of the table is zero from the count on.
#if HWY_TARGET <= HWY_AVX3
        if constexpr (kCh == 1 && hn::MaxLanes(d) == 16 && sizeof(hn::Vec<D>) == 64)
          return hn::Vec<D>{lookup256(g.table, dist.raw)};
#endif
        return tableLookup(d, g.table, dist);
      } else {
        const auto in = hn::Lt(dist, hn::Set(di, g.count));
        return hn::IfThenElseZero(hn::RebindMask(d, in), tableLookup(d, g.table, hn::IfThenElseZero(in, dist)));
      }
    } else {
      (void)qi, (void)ci;
      hn::Vec<D> a;
      if constexpr (kCh == 1) {
        const auto e = hn::Sub(q[0], c[0]);
        a = hn::Mul(hn::Set(d, g.factor), hn::Mul(e, e));
      } else if constexpr (!L2) {
        const auto s = hn::Add(hn::Add(hn::Abs(hn::Sub(q[0], c[0])), hn::Abs(hn::Sub(q[1], c[1]))),
                               hn::Abs(hn::Sub(q[2], c[2])));
        a = hn::Mul(hn::Set(d, g.factor), hn::Mul(s, s));
      } else {
        const auto e0 = hn::Sub(q[0], c[0]), e1 = hn::Sub(q[1], c[1]), e2 = hn::Sub(q[2], c[2]);
        a = hn::Mul(hn::Set(d, g.factor), hn::Add(hn::Add(hn::Mul(e0, e0), hn::Mul(e1, e1)), hn::Mul(e2, e2)));
      }
      const auto keep = hn::Gt(a, hn::Set(d, A(-35)));
      const auto z = hn::IfThenElseZero(keep, a);
      if constexpr (std::is_same_v<T, double>) return hn::IfThenElseZero(keep, sx::expA(d, z));
      else return hn::IfThenElseZero(keep, sx::expCInRange(d, z));  // z in (-35, 0]
    }
  }

  // Weights kept for the rows below (see paired): ring entry offsets per
  // window position, less the centre's column.
  struct Ring {
    A* at;
    const int64_t* off;
  };

  // M x Lanes(d) destination pixels from column x of row y, M vectors side
  // by side so that their sums run as independent chains; with a ring, the
  // rows above the centre read their weights from it and the rows below
  // store theirs.
  template <int M, class D>
  static HWY_INLINE void block(D d, const SrcPlanes& src, const DstPlanes& dst, int64_t x, int64_t y, const Ctx& g,
                               const Ring* ring = nullptr) {
    using V = hn::Vec<D>;
    using VI = hn::Vec<hn::RebindToSigned<D>>;
    const int64_t N = static_cast<int64_t>(hn::Lanes(d));
    const int64_t rT = (g.kh - 1) / 2, rL = (g.kw - 1) / 2;
    constexpr int kP = Lay == kP3 ? 3 : 1;
    const uint8_t* rows[3];
    for (int k = 0; k < kP; ++k) rows[k] = src.p[k] + (y + rT) * src.s[k];
    V c[M][kCh];
    VI ci[M][kCh];
    for (int m = 0; m < M; ++m) load(d, rows, x + m * N + rL, c[m], ci[m]);
    V S[M], acc[M][kCh];
    for (int m = 0; m < M; ++m) {
      S[m] = hn::Zero(d);
      for (auto& v : acc[m]) v = hn::Zero(d);
    }
    const A* sp = g.spatial;
    for (int64_t n = 0; n < g.kh; ++n) {
      for (int k = 0; k < kP; ++k) rows[k] = src.p[k] + (y + n) * src.s[k];
      for (int64_t j = g.lo(n); j <= g.hi(n); ++j) {
        for (int m = 0; m < M; ++m) {
          const int64_t xm = x + m * N;
          V q[kCh];
          VI qi[kCh];
          load(d, rows, xm + j, q, qi);
          // 8u: the centre's weight is the same for every pixel.
          V w;
          if (ring && n < rT) {
            w = hn::LoadU(d, ring->at + (ring->off[n * g.kw + j] + xm));
          } else if (std::is_same_v<T, uint8_t> && n == rT && j == rL) {
            w = hn::Set(d, A(g.centre));
          } else {
            w = hn::Mul(valueWeight(d, g, q, c[m], qi, ci[m]), hn::Set(d, ovk::load<A>(sp)));
            if (ring && n > rT) hn::StoreU(w, d, ring->at + (ring->off[n * g.kw + j] + xm));
          }
          S[m] = hn::Add(S[m], w);
          for (int k = 0; k < kCh; ++k) acc[m][k] = hn::MulAdd(w, q[k], acc[m][k]);
        }
        ++sp;
      }
    }
    constexpr size_t kMax = HWY_MAX_BYTES / sizeof(A);
    for (int m = 0; m < M; ++m) {
      const int64_t xm = x + m * N;
      T res[kCh][kMax];
      for (int k = 0; k < kCh; ++k) {
        if constexpr (std::is_same_v<T, uint8_t>)
          storeQuotient8u(d, acc[m][k], S[m], res[k]);
        else
          hn::StoreU(hn::Div(acc[m][k], S[m]), d, res[k]);
      }
      if constexpr (Lay == kC3) {
        T out[3 * kMax];
        for (int64_t i = 0; i < N; ++i)
          for (int k = 0; k < 3; ++k) out[3 * i + k] = res[k][i];
        std::memcpy(dst.p[0] + y * dst.s[0] + xm * kPix, out, N * kPix);
      } else {
        for (int k = 0; k < kP; ++k) std::memcpy(dst.p[k] + y * dst.s[k] + xm * kEs, res[k], N * kEs);
      }
    }
  }

  // Vectors per step of the plain 8-bit walk at 256 bits: each vector's
  // sums are a chain of dependent adds, and the table lookups of the next
  // vectors fill the wait (three channels: too few registers for more).
  static constexpr int kSteps =
      HWY_MAX_BYTES >= 64 || !std::is_same_v<T, uint8_t> ? 1 : Lay == kC1 ? 3 : Lay == kP3 ? 2 : 1;

  static void run(const SrcPlanes& src, const DstPlanes& dst, int64_t w, int64_t h, const SquareRecord* rec) {
    Ctx g{rec->kernelWidth, rec->kernelHeight, reinterpret_cast<const A*>(squareSpatial(rec)), nullptr, 0, A(0), 0.0f};
    // L1 distances stay below 766: a copy of the table padded with zeros
    // past the count needs no range test per lane.
    constexpr int64_t kPadded = L2 ? 1 : 255 * kCh + 1;
    alignas(64) float padded[kPadded];
    if constexpr (std::is_same_v<T, uint8_t>) {
      g.table = squareValues(rec);
      g.count = rec->valueWeightCount;
      if constexpr (!L2) {
        const int64_t n = g.count < 0 ? 0 : g.count < kPadded ? g.count : kPadded;
        std::memcpy(padded, g.table, size_t(n) * sizeof(float));
        for (int64_t i = n; i < kPadded; ++i) padded[i] = 0.0f;
        g.table = padded;
      }
    } else {
      (void)padded;
      // The float kernels round the double factor once.
      g.factor = static_cast<A>(-0.5 / rec->valueSquareSigma);
    }
    const hn::ScalableTag<A> d;
    const hn::CappedTag<A, 1> d1;
    const int64_t N = static_cast<int64_t>(hn::Lanes(d));
    if constexpr (std::is_same_v<T, uint8_t>) {
      // Every centre is at distance 0 from itself: one weight, the table
      // entry (0 past the count) times the centre's spatial weight.
      const float v0 = L2 ? (g.count > 0 ? ovk::load<float>(g.table) : 0.0f) : g.table[0];
      const int64_t at = (g.kh - 1) / 2 * g.kw + (g.kw - 1) / 2;
      g.centre = v0 * ovk::load<float>(g.spatial + at);
    }
    // Square windows up to 9 x 9 pair their weights (see paired): half the
    // lookups of the rows off the centre's; wider ones measured no faster.
    if constexpr (std::is_same_v<T, uint8_t> && Lay != kP3 && HWY_MAX_BYTES < 64)
      if (g.kw <= 9 && paired(src, dst, w, h, g)) return;
    for (int64_t y = 0; y < h; ++y) {
      int64_t x = 0;
      if constexpr (kSteps > 1)
        for (; x + kSteps * N <= w; x += kSteps * N) block<kSteps>(d, src, dst, x, y, g);
      for (; x + N <= w; x += N) block<1>(d, src, dst, x, y, g);
      for (; x < w; ++x) block<1>(d1, src, dst, x, y, g);
    }
  }

  // Paired weights. With the spatial weights of o and -o equal, the weight
  // of neighbour c + o at centre c equals, bit for bit, that of neighbour c
  // at centre c + o: the distances are symmetric and the products the same.
  // So a window row below the centre (offset f, fy > 0) keeps its weights
  // W_f(c) in a ring of fy + 1 rows, and the window row fy above the centre
  // of pixel c reads W_f(c - f) from it instead of weighing again; the walk
  // and its sums stay in their order. Pixels are taken in vertical strips so
  // that the ring (kRingBytes on the stack) stays small; each strip row adds
  // the few weights left and right of the strip that the rows below need,
  // and each strip starts with the rows above its first centres. The 8-bit
  // disk kernels and the 8-bit square windows up to 9 x 9 walk this way; the
  // ring is sized for strips wide enough that their margins stay cheap at
  // those sizes with 256-bit vectors (512-bit builds keep a 24 KB ring and
  // the square windows' plain walk: not measured at that width).
  static constexpr int64_t kRingBytes = HWY_MAX_BYTES >= 64 ? 24576 : 65536;
  static constexpr int64_t kMaxK = 11;

  // W_f of Lanes(d) centres from output column p of source row Y (the
  // centre row of output row Y - r) into out.
  template <class D>
  static HWY_INLINE void pairBlock(D d, const SrcPlanes& src, int64_t p, int64_t Y, int64_t fx, int64_t fy, A sf,
                                   A* out, const Ctx& g) {
    using V = hn::Vec<D>;
    using VI = hn::Vec<hn::RebindToSigned<D>>;
    constexpr int kP = Lay == kP3 ? 3 : 1;
    const int64_t r = (g.kw - 1) / 2;
    const uint8_t* crow[3];
    const uint8_t* qrow[3];
    for (int k = 0; k < kP; ++k) {
      crow[k] = src.p[k] + Y * src.s[k];
      qrow[k] = src.p[k] + (Y + fy) * src.s[k];
    }
    V c[kCh], q[kCh];
    VI ci[kCh], qi[kCh];
    load(d, crow, p + r, c, ci);
    load(d, qrow, p + r + fx, q, qi);
    hn::StoreU(hn::Mul(valueWeight(d, g, q, c, qi, ci), hn::Set(d, sf)), d, out);
  }

  static bool paired(const SrcPlanes& src, const DstPlanes& dst, int64_t w, int64_t h, const Ctx& g) {
    const hn::ScalableTag<A> d;
    const hn::CappedTag<A, 1> d1;
    const int64_t N = static_cast<int64_t>(hn::Lanes(d));
    const int64_t k = g.kw, r = (k - 1) / 2;
    if (k != g.kh || k < 3 || k > kMaxK || h < 2) return false;
    const int64_t count = g.at(k - 1, g.hi(k - 1)) + 1;
    for (int64_t i = 0; i < count; ++i) {
      const A a = ovk::load<A>(g.spatial + i), b = ovk::load<A>(g.spatial + count - 1 - i);
      if (std::memcmp(&a, &b, sizeof a) != 0) return false;
    }
    // reach(fy): the columns of window row r + fy are r - reach .. r + reach.
    auto reach = [&](int64_t fy) { return g.hi(r + fy) - r; };
    int64_t rows = 0;  // sum of fy + 1 over the offsets below the centre
    for (int64_t fy = 1; fy <= r; ++fy) rows += (2 * reach(fy) + 1) * (fy + 1);
    constexpr int64_t kRing = kRingBytes / int64_t(sizeof(A));
    const int64_t L = kRing / rows;
    const int64_t TW = (L - 2 * r) / N * N;
    if (TW < N) return false;
    alignas(64) A ring[kRing];
    // Offset f = (fx, fy) of window row r + fy, column r + fx: ring rows
    // from base[(fy - 1) k + fx + r]; entry r + col - x0 holds column col.
    int64_t base[kMaxK * kMaxK / 2];
    for (int64_t fy = 1, at = 0; fy <= r; ++fy)
      for (int64_t fx = -reach(fy); fx <= reach(fy); ++fx) {
        base[(fy - 1) * k + fx + r] = at;
        at += (fy + 1) * L;
      }
    auto spatialOf = [&](int64_t fx, int64_t fy) { return ovk::load<A>(g.spatial + g.at(r + fy, r + fx)); };
    // W_f for the centres of columns [c0, c1) of source row Y.
    auto fill = [&](int64_t fx, int64_t fy, int64_t Y, int64_t c0, int64_t c1, int64_t x0) {
      const int64_t row = base[(fy - 1) * k + fx + r] + (Y % (fy + 1)) * L + r - x0;
      const A sf = spatialOf(fx, fy);
      int64_t p = c0;
      for (; p + N <= c1; p += N) pairBlock(d, src, p, Y, fx, fy, sf, ring + (row + p), g);
      for (; p < c1; ++p) pairBlock(d1, src, p, Y, fx, fy, sf, ring + (row + p), g);
    };
    int64_t off[kMaxK * kMaxK];
    constexpr int kP = Lay == kP3 ? 3 : 1;
    for (int64_t x0 = 0; x0 < w; x0 += TW) {
      const int64_t tw = w - x0 < TW ? w - x0 : TW;
      // The rows above the first centres: every column the strip reads.
      for (int64_t fy = 1; fy <= r; ++fy)
        for (int64_t fx = -reach(fy); fx <= reach(fy); ++fx)
          for (int64_t Y = r - fy; Y < r; ++Y) fill(fx, fy, Y, x0 - fx, x0 + tw - fx, x0);
      for (int64_t y = 0; y < h; ++y) {
        const int64_t Y = y + r;
        // A strip's rows are short runs far apart: the row the window takes
        // in kAhead rows on is asked for now.
        constexpr int64_t kAhead = 4;
        if (y + kAhead < h)
          for (int k = 0; k < kP; ++k) {
            const uint8_t* row = src.p[k] + (y + kAhead + 2 * r) * src.s[k] + x0 * kPix;
            for (int64_t o = 0; o < (tw + 2 * r) * kPix; o += 64) __builtin_prefetch(row + o, 0, 3);
          }
        for (int64_t fy = 1; fy <= r; ++fy) {
          const int64_t now = Y % (fy + 1), above = now == fy ? 0 : now + 1;  // rows Y and Y - fy
          for (int64_t fx = -reach(fy); fx <= reach(fy); ++fx) {
            const int64_t b = base[(fy - 1) * k + fx + r] + r - x0;
            off[(r + fy) * k + (r + fx)] = b + now * L;
            off[(r - fy) * k + (r - fx)] = b + above * L - fx;
          }
        }
        const Ring rg{ring, off};
        int64_t x = x0;
        if constexpr (kSteps > 1)
          for (; x + kSteps * N <= x0 + tw; x += kSteps * N) block<kSteps>(d, src, dst, x, y, g, &rg);
        for (; x + N <= x0 + tw; x += N) block<1>(d, src, dst, x, y, g, &rg);
        for (; x < x0 + tw; ++x) block<1>(d1, src, dst, x, y, g, &rg);
        // Weights of this row beside the strip, read by the rows below.
        if (y + 1 < h)
          for (int64_t fy = 1; fy <= r; ++fy)
            for (int64_t fx = -reach(fy); fx <= reach(fy); ++fx) {
              if (fx > 0) fill(fx, fy, Y, x0 - fx, x0, x0);
              if (fx < 0) fill(fx, fy, Y, x0 + tw, x0 + tw - fx, x0);
            }
      }
    }
    return true;
  }
};

// The fifteen kernels, as the drivers' table names them.
template <class T, int Lay, bool L2>
inline void ownFilterBilateral(const SrcPlanes& src, const DstPlanes& dst, int64_t w, int64_t h,
                               const SquareRecord* rec) {
  SquareKernel<T, Lay, L2>::run(src, dst, w, h, rec);
}

}  // namespace ovk::image::bilateral

#endif
