// Linear perspective row kernels. Every pixel blends the 2x2 source cell of
// its position in single precision: down both columns first, then across,
// each step one fused multiply-add, then converted in the current rounding
// mode and saturated (32f stored as it is). Three kernels share the sample
// and differ in the pixels they write and the cell of a position near the
// source edge:
//   inner pixels (all kernels): base truncated and held at least one below
//     the last row and column, no test (the spans keep the cell in the
//     source); 8u takes base and fraction from the single-precision position;
//   edge pixels (constant border): base floored, each neighbour outside the
//     source replaced by the border pixel;
//   clamped pixels (replicated border): base truncated, a negative fraction
//     raised to 0, each neighbour row and column clamped into the source.
// One-channel 8u and 16u runs blend the group of four after the last full
// group of eight across first; one-channel 32f rounds the product and the
// sum of the across step apart outside its inner runs.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_LINEAR_H
#define OVK_IMAGE_WARP_PERSPECTIVE_LINEAR_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <immintrin.h>

#include "hwy/highway.h"
#include "image/warp/perspective/coords.h"
#include "image/warp/perspective/rows.h"

namespace ovk::image::warp::persp {

namespace hn = hwy::HWY_NAMESPACE;

inline void genRow(const RowTerms& rt, std::int64_t a, std::int64_t b, double* pos) {
  const double ns[2] = {rt.c[3], rt.c[0]};
  positions16(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b), pos, rt.nb, ns, rt.db,
              rt.c[6]);
}

// Stores the lanes of a float vector as pixels of T: unchanged for 32f,
// else rounded in the current mode and saturated.
template <class D, class T>
inline void storeLanes(D df, hn::Vec<D> v, T* d) {
  if constexpr (std::is_floating_point_v<T>) {
    hn::StoreU(v, df, d);
  } else {
    const hn::RebindToSigned<D> di;
    hn::StoreU(hn::DemoteTo(hn::Rebind<T, D>(), hn::NearestInt(v)), hn::Rebind<T, D>(), d);
    (void)di;
  }
}

#if HWY_TARGET <= HWY_AVX2
// Sixteen single-precision values stored as bytes in order: converted in
// the current rounding mode, then saturated by the signed and unsigned
// packs (the conversion's out-of-range value becomes 0).
inline void storeBytes16(__m256 a, __m256 b, std::uint8_t* d) {
  __m256i w = _mm256_packs_epi32(_mm256_cvtps_epi32(a), _mm256_cvtps_epi32(b));
  w = _mm256_permute4x64_epi64(w, 0xD8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                   _mm_packus_epi16(_mm256_castsi256_si128(w), _mm256_extracti128_si256(w, 1)));
}

// Tags of the eight-pixel groups and their (row, column) pairs split into
// rows and columns, four columns per half.
struct Group8 {
  hn::FixedTag<double, 4> dd;
  hn::FixedTag<float, 8> df;
  hn::FixedTag<std::int32_t, 8> di;
  hn::FixedTag<float, 4> df4;
  hn::FixedTag<std::int32_t, 4> di4;
  hn::Vec<hn::FixedTag<double, 4>> y0, x0, y1, x1;
  explicit Group8(const double* p) {
    hn::LoadInterleaved2(dd, p, y0, x0);
    hn::LoadInterleaved2(dd, p + 8, y1, x1);
  }
};
#endif

template <class T, int C>
struct LinearSampler {
  const T* src;
  std::int64_t srcStep;
  std::int32_t xMax, yMax;
  const T* border;

  static constexpr bool kFloatPos = std::is_same_v<T, std::uint8_t>;
  static constexpr bool kAcrossFour =
      C == 1 && (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t>);
  static constexpr bool kFusedEdge = !(C == 1 && std::is_same_v<T, float>);

  template <bool kAcross, bool kFused>
  static void blend(const T* tl, const T* tr, const T* bl, const T* br, float fx, float fy,
                    T* d) {
    if constexpr (C == 4) {
      // The four channels side by side, the same operations lane by lane.
      const hn::CappedTag<float, 4> df;
      const hn::Rebind<T, decltype(df)> dt;
      const auto ld = [&](const T* q) {
        if constexpr (std::is_floating_point_v<T>)
          return hn::LoadU(df, q);
        else
          return hn::ConvertTo(df, hn::PromoteTo(hn::RebindToSigned<decltype(df)>(), hn::LoadU(dt, q)));
      };
      const auto a = ld(tl), b = ld(tr), e = ld(bl), g = ld(br);
      const auto vx = hn::Set(df, fx), vy = hn::Set(df, fy);
      hn::Vec<decltype(df)> v;
      if constexpr (kAcross) {
        const auto t = hn::MulAdd(vx, hn::Sub(b, a), a), u = hn::MulAdd(vx, hn::Sub(g, e), e);
        v = hn::MulAdd(vy, hn::Sub(u, t), t);
      } else {
        const auto l = hn::MulAdd(vy, hn::Sub(e, a), a), r = hn::MulAdd(vy, hn::Sub(g, b), b);
        if constexpr (kFused)
          v = hn::MulAdd(vx, hn::Sub(r, l), l);
        else
          v = hn::Add(l, hn::Mul(vx, hn::Sub(r, l)));
      }
      storeLanes(df, v, d);
      return;
    }
    for (int k = 0; k < C; ++k) {
      const float a = static_cast<float>(region::ld(tl, k)), b = static_cast<float>(region::ld(tr, k));
      const float e = static_cast<float>(region::ld(bl, k)), g = static_cast<float>(region::ld(br, k));
      float v;
      if constexpr (kAcross) {
        const float t = std::fma(fx, b - a, a), u = std::fma(fx, g - e, e);
        v = std::fma(fy, u - t, t);
      } else {
        const float l = std::fma(fy, e - a, a), r = std::fma(fy, g - b, b);
        if constexpr (kFused)
          v = std::fma(fx, r - l, l);
        else
          v = l + fx * (r - l);
      }
      region::st(d, k, storeF<T>(v));
    }
  }

  template <bool kAcross>
  void inner(const double* p, T* d) const {
    const T *r0, *r1;
    float fx, fy;
    innerCell(p, r0, r1, fx, fy);
    blend<kAcross, true>(r0, r0 + C, r1, r1 + C, fx, fy, d);
  }

  // Gathers address the cells by 32-bit byte offsets from the origin.
  bool gatherOk() const {
    return srcStep > 0 && srcStep * (std::int64_t{yMax} + 2) < (std::int64_t{1} << 30);
  }

#if HWY_TARGET <= HWY_AVX2
  // Eight one-channel inner pixels: bases and fractions in vectors, the
  // cells gathered. An 8u cell is read as four bytes; a group whose last
  // row would read past the image goes back to the scalar path.
  bool group8(const double* p, T* d) const {
    const Group8 g(p);
    const auto dd = g.dd;
    const auto df = g.df;
    const auto di = g.di;
    const auto df4 = g.df4;
    const auto di4 = g.di4;
    const auto y0 = g.y0, x0 = g.x0, y1 = g.y1, x1 = g.x1;
    hn::Vec<decltype(di)> iy, ix;
    hn::Vec<decltype(df)> fy, fx;
    if constexpr (kFloatPos) {
      const auto sy = hn::Combine(df, hn::DemoteTo(df4, y1), hn::DemoteTo(df4, y0));
      const auto sx = hn::Combine(df, hn::DemoteTo(df4, x1), hn::DemoteTo(df4, x0));
      iy = hn::Min(hn::ConvertTo(di, sy), hn::Set(di, yMax - 1));
      ix = hn::Min(hn::ConvertTo(di, sx), hn::Set(di, xMax - 1));
      fy = hn::Sub(sy, hn::ConvertTo(df, iy)), fx = hn::Sub(sx, hn::ConvertTo(df, ix));
    } else {
      const auto ym = hn::Set(di4, yMax - 1), xm = hn::Set(di4, xMax - 1);
      const auto ty0 = hn::Min(hn::DemoteTo(di4, y0), ym), ty1 = hn::Min(hn::DemoteTo(di4, y1), ym);
      const auto tx0 = hn::Min(hn::DemoteTo(di4, x0), xm), tx1 = hn::Min(hn::DemoteTo(di4, x1), xm);
      const auto frac = [&](hn::Vec<decltype(dd)> v, hn::Vec<decltype(di4)> t) {
        return hn::DemoteTo(df4, hn::Sub(v, hn::PromoteTo(dd, t)));
      };
      iy = hn::Combine(di, ty1, ty0), ix = hn::Combine(di, tx1, tx0);
      fy = hn::Combine(df, frac(y1, ty1), frac(y0, ty0));
      fx = hn::Combine(df, frac(x1, tx1), frac(x0, tx0));
    }
    const std::int32_t step = static_cast<std::int32_t>(srcStep);
    const auto off = hn::Add(hn::Mul(iy, hn::Set(di, step)),
                             hn::Mul(ix, hn::Set(di, static_cast<std::int32_t>(sizeof(T)))));
    const auto off1 = hn::Add(off, hn::Set(di, step));
    hn::Vec<decltype(df)> tl, tr, bl, br;
    if constexpr (std::is_same_v<T, float>) {
      const auto four = hn::Set(di, 4);
      tl = hn::GatherOffset(df, src, off), tr = hn::GatherOffset(df, src, hn::Add(off, four));
      bl = hn::GatherOffset(df, src, off1), br = hn::GatherOffset(df, src, hn::Add(off1, four));
    } else {
      if constexpr (sizeof(T) == 1) {
        const std::int64_t lim = std::int64_t{yMax} * srcStep + xMax + 1 - 4;
        if (!hn::AllFalse(di, hn::Gt(off1, hn::Set(di, static_cast<std::int32_t>(lim)))))
          return false;
      }
      const auto* base = reinterpret_cast<const std::int32_t*>(src);
      const auto w0 = hn::GatherOffset(di, base, off), w1 = hn::GatherOffset(di, base, off1);
      const auto lo = [&](hn::Vec<decltype(di)> w) {
        if constexpr (sizeof(T) == 1) return hn::ConvertTo(df, hn::And(w, hn::Set(di, 0xFF)));
        else if constexpr (std::is_signed_v<T>) return hn::ConvertTo(df, hn::ShiftRight<16>(hn::ShiftLeft<16>(w)));
        else return hn::ConvertTo(df, hn::And(w, hn::Set(di, 0xFFFF)));
      };
      const auto hi = [&](hn::Vec<decltype(di)> w) {
        if constexpr (sizeof(T) == 1) return hn::ConvertTo(df, hn::And(hn::ShiftRight<8>(w), hn::Set(di, 0xFF)));
        else if constexpr (std::is_signed_v<T>) return hn::ConvertTo(df, hn::ShiftRight<16>(w));
        else return hn::ConvertTo(df, hn::And(hn::ShiftRight<16>(w), hn::Set(di, 0xFFFF)));
      };
      tl = lo(w0), tr = hi(w0), bl = lo(w1), br = hi(w1);
    }
    const auto l = hn::MulAdd(fy, hn::Sub(bl, tl), tl), r = hn::MulAdd(fy, hn::Sub(br, tr), tr);
    storeLanes(df, hn::MulAdd(fx, hn::Sub(r, l), l), d);
    return true;
  }
#endif

  // Base cell and fractions of an inner pixel.
  void innerCell(const double* p, const T*& r0, const T*& r1, float& fx, float& fy) const {
    std::int32_t iy, ix;
    if constexpr (kFloatPos) {
      const float sy = static_cast<float>(p[0]), sx = static_cast<float>(p[1]);
      iy = truncI(sy), ix = truncI(sx);
      iy = iy < yMax - 1 ? iy : yMax - 1;
      ix = ix < xMax - 1 ? ix : xMax - 1;
      fy = sy - static_cast<float>(iy), fx = sx - static_cast<float>(ix);
    } else {
      iy = truncI(p[0]), ix = truncI(p[1]);
      iy = iy < yMax - 1 ? iy : yMax - 1;
      ix = ix < xMax - 1 ? ix : xMax - 1;
      fy = static_cast<float>(p[0] - iy), fx = static_cast<float>(p[1] - ix);
    }
    r0 = srcAt(src, srcStep, ix, iy, C);
    r1 = srcAt(src, srcStep, ix, std::int64_t{iy} + 1, C);
  }

#if HWY_TARGET <= HWY_AVX2
  // Two four-channel inner pixels side by side in one vector.
  void pair4(const double* p, T* d) const {
    const hn::FixedTag<float, 8> df;
    const hn::FixedTag<float, 4> dh;
    const T *a0, *a1, *b0, *b1;
    float fxa, fya, fxb, fyb;
    innerCell(p, a0, a1, fxa, fya);
    innerCell(p + 2, b0, b1, fxb, fyb);
    const auto two = [&](const T* qa, const T* qb) { return hn::Combine(df, load4f(qb), load4f(qa)); };
    const auto tl = two(a0, b0), tr = two(a0 + 4, b0 + 4), bl = two(a1, b1), br = two(a1 + 4, b1 + 4);
    const auto fx = hn::Combine(df, hn::Set(dh, fxb), hn::Set(dh, fxa));
    const auto fy = hn::Combine(df, hn::Set(dh, fyb), hn::Set(dh, fya));
    const auto l = hn::MulAdd(fy, hn::Sub(bl, tl), tl), r = hn::MulAdd(fy, hn::Sub(br, tr), tr);
    storeLanes(df, hn::MulAdd(fx, hn::Sub(r, l), l), d);
  }

  // Four 8u four-channel inner pixels: bases and fractions in vectors, two
  // pixels to a blend vector, the sixteen results converted and packed
  // together (saturating packs keep the conversion's lowest integer at 0).
  void quad4(const double* p, T* d) const {
    const hn::FixedTag<double, 4> dd;
    const hn::FixedTag<float, 4> df4;
    const hn::FixedTag<std::int32_t, 4> di4;
    const hn::FixedTag<float, 8> df;
    hn::Vec<decltype(dd)> y, x;
    hn::LoadInterleaved2(dd, p, y, x);
    const auto sy = hn::DemoteTo(df4, y), sx = hn::DemoteTo(df4, x);
    const auto ty = hn::Min(hn::ConvertTo(di4, sy), hn::Set(di4, yMax - 1));
    const auto tx = hn::Min(hn::ConvertTo(di4, sx), hn::Set(di4, xMax - 1));
    alignas(16) std::int32_t iy[4], ix[4];
    alignas(16) float fy[4], fx[4];
    hn::Store(ty, di4, iy);
    hn::Store(tx, di4, ix);
    hn::Store(hn::Sub(sy, hn::ConvertTo(df4, ty)), df4, fy);
    hn::Store(hn::Sub(sx, hn::ConvertTo(df4, tx)), df4, fx);
    hn::Vec<decltype(df)> v[2];
    for (int j = 0; j < 2; ++j) {
      const T* a0 = srcAt(src, srcStep, ix[2 * j], iy[2 * j], 4);
      const T* b0 = srcAt(src, srcStep, ix[2 * j + 1], iy[2 * j + 1], 4);
      const T* a1 = srcAt(src, srcStep, ix[2 * j], std::int64_t{iy[2 * j]} + 1, 4);
      const T* b1 = srcAt(src, srcStep, ix[2 * j + 1], std::int64_t{iy[2 * j + 1]} + 1, 4);
      const auto two = [&](const T* qa, const T* qb) { return hn::Combine(df, load4f(qb), load4f(qa)); };
      const auto tl = two(a0, b0), tr = two(a0 + 4, b0 + 4), bl = two(a1, b1), br = two(a1 + 4, b1 + 4);
      const auto vx = hn::Combine(df, hn::Set(df4, fx[2 * j + 1]), hn::Set(df4, fx[2 * j]));
      const auto vy = hn::Combine(df, hn::Set(df4, fy[2 * j + 1]), hn::Set(df4, fy[2 * j]));
      const auto l = hn::MulAdd(vy, hn::Sub(bl, tl), tl), r = hn::MulAdd(vy, hn::Sub(br, tr), tr);
      v[j] = hn::MulAdd(vx, hn::Sub(r, l), l);
    }
    storeBytes16(v[0].raw, v[1].raw, d);
  }

  static hn::Vec<hn::FixedTag<float, 4>> load4f(const T* q) {
    const hn::FixedTag<float, 4> df;
    if constexpr (std::is_floating_point_v<T>)
      return hn::LoadU(df, q);
    else
      return hn::ConvertTo(df, hn::PromoteTo(hn::RebindToSigned<decltype(df)>(),
                                             hn::LoadU(hn::Rebind<T, decltype(df)>(), q)));
  }
#endif

  // n inner pixels from the pairs at p, stored from d on.
  void innerRun(const double* p, T* d, std::int64_t n) const {
    std::int64_t i = 0;
    const std::int64_t n8 = n / 8 * 8;
#if HWY_TARGET <= HWY_AVX2
    if constexpr (C == 4 && sizeof(T) == 1)
      for (; i + 4 <= n; i += 4) quad4(p + 2 * i, d + 4 * i);
    if constexpr (C == 4)
      for (; i + 2 <= n; i += 2) pair4(p + 2 * i, d + 4 * i);
#endif
#if HWY_TARGET <= HWY_AVX2
    if constexpr (C == 1) {
      if (gatherOk())
        for (; i < n8; i += 8)
          if (!group8(p + 2 * i, d + i))
            for (int k = 0; k < 8; ++k) inner<false>(p + 2 * (i + k), d + i + k);
    }
#endif
    if constexpr (kAcrossFour) {
      for (; i < n8; ++i) inner<false>(p + 2 * i, d + i * C);
      if (n - n8 >= 4)
        for (int k = 0; k < 4; ++k, ++i) inner<true>(p + 2 * i, d + i * C);
    }
    for (; i < n; ++i) inner<false>(p + 2 * i, d + i * C);
  }

  void edge(const double* p, T* d) const {
    const double yf = std::floor(p[0]), xf = std::floor(p[1]);
    const std::int64_t iy = truncI(yf), ix = truncI(xf);
    const float fy = static_cast<float>(p[0] - yf), fx = static_cast<float>(p[1] - xf);
    const T* t[4];
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const std::int64_t u = ix + i, v = iy + j;
        t[2 * j + i] = u >= 0 && u <= xMax && v >= 0 && v <= yMax ? srcAt(src, srcStep, u, v, C)
                                                                  : border;
      }
    blend<false, kFusedEdge>(t[0], t[1], t[2], t[3], fx, fy, d);
  }

  // A position whose truncation leaves the 32-bit range takes fraction 0.
  static float clampedFraction(double s, std::int32_t t) {
    const float f = static_cast<float>(s - t);
    return f > 0.0f && t != INT32_MIN ? f : 0.0f;
  }

  void clamped(const double* p, T* d) const {
    const std::int32_t ty = truncI(p[0]), tx = truncI(p[1]);
    const float fy = clampedFraction(p[0], ty), fx = clampedFraction(p[1], tx);
    const std::int32_t y0 = clampI(ty, 0, yMax), y1 = clampI(std::int64_t{ty} + 1, 0, yMax);
    const std::int32_t x0 = clampI(tx, 0, xMax), x1 = clampI(std::int64_t{tx} + 1, 0, xMax);
    const T* r0 = srcAt(src, srcStep, 0, y0, C);
    const T* r1 = srcAt(src, srcStep, 0, y1, C);
    blend<false, kFusedEdge>(r0 + x0 * C, r0 + x1 * C, r1 + x0 * C, r1 + x1 * C, fx, fy, d);
  }
};

// In-memory and transparent borders: the inner spans of rows
// innerFirst..innerLast; dst addresses column 0 of row innerFirst.
template <class T, int C>
StatusCode linearMem(const T* src, std::int32_t srcStep, T* dst, std::int32_t dstStep,
                     std::int32_t x0, std::int32_t x1, std::int32_t innerFirst,
                     std::int32_t innerLast, const RowSpan* innerSpans, const double* c,
                     std::int32_t xMax, std::int32_t yMax, std::uint8_t* buffer) {
  double* pos = coordRow(buffer, 2 * (std::int64_t{x1} - x0) + 34);
  if (innerLast < innerFirst) return StatusNoDestinationOverlap;
  const LinearSampler<T, C> ls{src, srcStep, xMax, yMax, nullptr};
  RowTerms rt(c, innerFirst);
  std::int64_t count = 0;
  for (std::int64_t y = innerFirst; y <= innerLast; ++y, rt.next()) {
    const RowSpan s = innerSpans[y - innerFirst];
    const std::int64_t xs = max64(s.first, x0), xe = min64(s.last, x1);
    genRow(rt, xs, xe, pos);
    if (xe < xs) continue;
    ls.innerRun(pos, rowAt(dst, dstStep, y - innerFirst) + xs * C, xe - xs + 1);
    count += xe - xs + 1;
  }
  return count == 0 ? StatusNoDestinationOverlap : StatusOk;
}

// Constant border: the outer spans of rows outerFirst..outerLast, inner
// pixels where the row's inner span meets them; dst addresses column 0 of
// row outerFirst.
template <class T, int C>
StatusCode linearConst(const T* src, std::int32_t srcStep, T* dst, std::int32_t dstStep,
                       std::int32_t x0, std::int32_t x1, std::int32_t outerFirst,
                       std::int32_t outerLast, const RowSpan* outerSpans, std::int32_t innerFirst,
                       std::int32_t innerLast, const RowSpan* innerSpans, const double* c,
                       std::int32_t xMax, std::int32_t yMax, const T* border,
                       std::uint8_t* buffer) {
  double* pos = coordRow(buffer, 2 * (std::int64_t{x1} - x0) + 34);
  const LinearSampler<T, C> ls{src, srcStep, xMax, yMax, border};
  RowTerms rt(c, outerFirst);
  for (std::int64_t y = outerFirst; y <= outerLast; ++y, rt.next()) {
    const RowSpan s = outerSpans[y - outerFirst];
    const std::int64_t ol = min64(s.last, x1), of = s.first > ol ? x1 + 1 : max64(s.first, x0);
    genRow(rt, of, ol, pos);
    std::int64_t il = ol, inf = ol + 1;
    if (y >= innerFirst && y <= innerLast) {
      const RowSpan t = innerSpans[y - innerFirst];
      il = min64(t.last, ol);
      inf = t.first > il ? ol + 1 : max64(t.first, of);
    }
    T* row = rowAt(dst, dstStep, y - outerFirst);
    for (std::int64_t x = of; x <= min64(inf - 1, ol); ++x) ls.edge(pos + 2 * (x - of), row + x * C);
    if (il >= inf) ls.innerRun(pos + 2 * (inf - of), row + inf * C, il - inf + 1);
    for (std::int64_t x = max64(inf, il + 1); x <= ol; ++x) ls.edge(pos + 2 * (x - of), row + x * C);
  }
  return StatusOk;
}

// Replicated border: every pixel of rows rowFirst..rowLast, inner pixels
// on the inner spans; dst addresses column 0 of row rowFirst.
template <class T, int C>
StatusCode linearRepl(const T* src, std::int32_t srcStep, T* dst, std::int32_t dstStep,
                      std::int32_t x0, std::int32_t x1, std::int32_t rowFirst,
                      std::int32_t rowLast, std::int32_t innerFirst, std::int32_t innerLast,
                      const RowSpan* innerSpans, const double* c, std::int32_t xMax,
                      std::int32_t yMax, std::uint8_t* buffer) {
  double* pos = coordRow(buffer, 2 * (std::int64_t{x1} - x0) + 34);
  const LinearSampler<T, C> ls{src, srcStep, xMax, yMax, nullptr};
  RowTerms rt(c, rowFirst);
  for (std::int64_t y = rowFirst; y <= rowLast; ++y, rt.next()) {
    genRow(rt, x0, x1, pos);
    std::int64_t il = x1, inf = std::int64_t{x1} + 1;
    if (y >= innerFirst && y <= innerLast) {
      const RowSpan t = innerSpans[y - innerFirst];
      il = min64(t.last, x1);
      inf = t.first > il ? std::int64_t{x1} + 1 : max64(t.first, x0);
    }
    T* row = rowAt(dst, dstStep, y - rowFirst);
    for (std::int64_t x = x0; x <= min64(inf - 1, x1); ++x) ls.clamped(pos + 2 * (x - x0), row + x * C);
    if (il >= inf) ls.innerRun(pos + 2 * (inf - x0), row + inf * C, il - inf + 1);
    for (std::int64_t x = max64(inf, il + 1); x <= x1; ++x) ls.clamped(pos + 2 * (x - x0), row + x * C);
  }
  return StatusOk;
}

}  // namespace ovk::image::warp::persp

#endif
