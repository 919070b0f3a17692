// Lookup tables: record sizes, builders and applications of every type,
// layout and curve against a plain evaluation of the curves (full maps for
// the integer types, interval scans for 32f) at odd offsets, in place and
// alpha kept; cv::LUT on a per-value nearest table; the contract's examples;
// check orders with nothing written; a failed Init leaves no valid record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "image/byte_image.h"
#include "ovki.h"

namespace {

// A record in a buffer, at an odd address.
struct Record {
  // Zero bytes fill the record until an Init call writes it. The pointer is worked out from mem on
  // each call, so it stays right after a Record is moved or returned.
  explicit Record(int bytes) : mem(bytes + 3, 0) {}
  LutSpec* spec() { return reinterpret_cast<LutSpec*>(mem.data() + 3); }
  std::vector<uint8_t> mem;
};

// Cofactor expansion along the first row. checkType compares the 32f results byte by byte, so
// regrouping these products could change a rounding and fail the match.
double det(double a[3][3]) {
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// The curve's output for an integer input x (range lo..hi), per the rules:
// identity below, the intervals in order (later ones win), identity from
// the last level.
template <class E>
E modelInt(int interp, const std::vector<int32_t>& V, const std::vector<int32_t>& L, bool cubicAll, int64_t x) {
  // All arithmetic on levels is 64-bit, so hi + 1 and clipped bounds hold for each integer type.
  const int64_t lo = std::numeric_limits<E>::min(), hi = std::numeric_limits<E>::max();
  const int n = int(L.size());
  // Clamps in double before the conversion, then truncates toward zero. With the 0.5 the callers
  // add, positive halves round up, while negative results move toward zero: -0.5 gives 0 and -1.5
  // gives -1.
  auto sat = [&](double v) { return E(std::trunc(std::fmin(std::fmax(v, double(lo)), double(hi)))); };
  auto satI = [&](int64_t v) { return E(v < lo ? lo : v > hi ? hi : v); };
  // If the last level lies below the type's range, the bound becomes lo and every input passes
  // through unchanged.
  if (x >= std::max<int64_t>(L[n - 1], lo)) return E(x);
  E out = E(x);
  for (int k = 0; k + 1 < n; ++k) {
    // The interval is half open and clipped to the type's range; hi + 1 keeps the largest input
    // reachable. Only the bounds are clipped: the formulas below still use the full L[k] and L[k +
    // 1].
    const int64_t a = std::max<int64_t>(L[k], lo), b = std::min<int64_t>(L[k + 1], hi + 1);
    if (x < a || x >= b) continue;
    if (interp == InterpNearest) {
      out = satI(V[k]);
      continue;
    }
    if (L[k + 1] <= L[k]) continue;
    // An interval left with a single input takes its value as it stands, even if the clipping
    // moved its start. For 8u with levels -9 and 1 and values 0 and 100, input 0 gives 0, where
    // interpolation would give 90.
    if (b - a == 1) {
      out = satI(V[k]);
      continue;
    }
    // Cubic needs four levels in every mapped channel; one short channel turns all of them linear.
    if (interp == InterpLinear || !cubicAll) {
      const double r = 1.0 / double(L[k + 1] - L[k]);
      out = sat(double(V[k]) + 0.5 + double(x - L[k]) * double(V[k + 1] - V[k]) * r);
    } else {
      // Picks the four levels around interval k, pushed inward at both ends. With n = 5, intervals
      // 0 to 3 use j = 0, 0, 1, 1.
      const int j = std::min(std::max(k - 1, 0), n - 4);
      double m[3][3], e[3];
      // Level j + 1 is the origin of the cubic, so its constant term is V[j + 1] and only three
      // unknowns remain, fixed by the other three levels.
      const int idx[3] = {0, 2, 3};
      for (int r = 0; r < 3; ++r) {
        const double d = double(L[j + idx[r]] - L[j + 1]);
        m[r][0] = d * d * d, m[r][1] = d * d, m[r][2] = d, e[r] = double(V[j + idx[r]] - V[j + 1]);
      }
      double coef[3];
      // Cramer's rule: each coefficient is the determinant with its column replaced by e. The
      // division by det(m) waits until the sum below, unlike in model32f, which scales each
      // coefficient first.
      for (int col = 0; col < 3; ++col) {
        double mc[3][3];
        std::memcpy(mc, m, sizeof m);
        for (int r = 0; r < 3; ++r) mc[r][col] = e[r];
        coef[col] = det(mc);
      }
      const double t = double(x - L[j + 1]);
      out = sat(double(V[j + 1]) + 0.5 + (coef[0] * t * t * t + coef[1] * t * t + coef[2] * t) * (1.0 / det(m)));
    }
  }
  return out;
}

// Float counterpart of modelInt, with neither clipping nor saturation. Where it rounds to float
// and where it fuses is part of the expected result, since the outputs must match to the last bit.
float model32f(int interp, const std::vector<float>& V, const std::vector<float>& L, bool cubicAll, float x) {
  const int n = int(L.size());
  int k = 0;
  while (k + 1 < n && !(L[k] <= x && x < L[k + 1])) ++k;
  // Reached below the first level, from the last level on, and for NaN, which fails every
  // comparison in the search. The input goes back unchanged.
  if (k + 1 >= n) return x;
  if (interp == InterpNearest) return V[k];
  if (interp == InterpLinear || !cubicAll) {
    // The slope and x - L[k] are rounded to float; only the final multiply-add runs in double.
    const float slope = (V[k + 1] - V[k]) / (L[k + 1] - L[k]);
    return float(std::fma(double(x - L[k]), double(slope), double(V[k])));
  }
  const int j = std::min(std::max(k - 1, 0), n - 4), o = j + 1;
  double m[3][3], e[3];
  const int idx[3] = {0, 2, 3};
  for (int r = 0; r < 3; ++r) {
    // The differences are rounded to float before they widen, so the system is solved from the
    // rounded values.
    const double d = double(float(L[j + idx[r]] - L[o]));
    m[r][0] = d * d * d, m[r][1] = d * d, m[r][2] = d, e[r] = double(float(V[j + idx[r]] - V[o]));
  }
  double coef[3];
  const double inv = 1.0 / det(m);
  for (int col = 0; col < 3; ++col) {
    double mc[3][3];
    std::memcpy(mc, m, sizeof m);
    for (int r = 0; r < 3; ++r) mc[r][col] = e[r];
    coef[col] = det(mc) * inv;
  }
  const double t = double(x - L[o]), t2 = t * t;
  // Evaluates (c0 t² + c2) t + (c1 t² + V[o]). For levels 0, 1, 2, 3 with values 0, 1, 8, 27 and x
  // = 1.5, the origin is level 1, t is 0.5 and the coefficients are 1, 3, 3: 3.25 * 0.5 + 1.75 =
  // 3.375.
  return float(std::fma(std::fma(coef[0], t2, coef[2]), t, std::fma(coef[1], t2, double(V[o]))));
}

template <class T>
using Apply = StatusCode (*)(const T*, int, T*, int, ImageSize, const LutSpec*);
template <class T>
using ApplyI = StatusCode (*)(T*, int, ImageSize, const LutSpec*);

template <class T>
constexpr int typeCode() {
  return std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, uint16_t> ? Type16u : std::is_same_v<T, int16_t> ? Type16s : Type32f;
}

// channels is the layout code handed to the library, elems the elements per pixel and mapped how
// many of them have a curve. For each curve, level count and width, the test builds a random
// record, predicts both whole buffers with the model, then runs the two applications.
template <class T, class Init>
void checkType(Init init, Apply<T> fn, ApplyI<T> fnI, int channels, int elems, int mapped, const char* name) {
  using V = std::conditional_t<std::is_same_v<T, float>, float, int32_t>;
  const double lo = std::is_same_v<T, float> ? -100 : double(std::numeric_limits<T>::min());
  const double hi = std::is_same_v<T, float> ? 100 : double(std::numeric_limits<T>::max());
  uint64_t rs = 99;
  // A linear congruential step on 64 bits, whose wraparound is intended. The top 53 bits divided
  // by 2^53 give a value in [0, 1), and the fixed seed repeats the same data on each run.
  auto rnd = [&] { return rs = rs * 6364136223846793005ull + 1442695040888963407ull, double(rs >> 11) / 9007199254740992.0; };
  for (int interp : {int(InterpNearest), int(InterpLinear), int(InterpCubicParam)})
    for (int counts : {2, 3, 5, 9}) {
      std::vector<std::vector<V>> vals(mapped), levs(mapped);
      std::vector<const V*> pv(mapped), pl(mapped);
      std::vector<int32_t> n(mapped);
      bool cubicAll = true;
      for (int c = 0; c < mapped; ++c) {
        n[c] = counts + c;  // channel 0 may have 2 or 3 levels while others have more
        cubicAll = cubicAll && n[c] >= 4;
        // The first level falls within a tenth of the range on either side of lo, so some curves
        // start below the type's range and need clipping, while others leave inputs below the
        // first level.
        double at = lo - (hi - lo) * 0.1 + (hi - lo) * 0.2 * rnd();
        for (int k = 0; k < n[c]; ++k) {
          levs[c].push_back(V(std::is_same_v<T, float> ? at : std::floor(at)));
          // The extra 1 keeps the levels strictly increasing after floor, also for 8u with many
          // levels.
          at += (hi - lo) * (0.02 + 0.4 * rnd()) / n[c] + 1;
          // Integer values may lie up to 20 outside the type's range, so saturation is exercised
          // at both ends.
          vals[c].push_back(V(std::is_same_v<T, float> ? lo + (hi - lo) * rnd() : std::floor(lo - 20 + (hi - lo + 40) * rnd())));
        }
        pv[c] = vals[c].data(), pl[c] = levs[c].data();
      }
      int size = 0;
      ASSERT_EQ(ovkiLUT_GetSize(interp, typeCode<T>(), channels, ImageSize{1, 1}, n.data(), &size), StatusOk);
      Record rec(size);
      ASSERT_EQ(init(interp, channels, ImageSize{1, 1}, pv.data(), pl.data(), n.data(), rec.spec()), StatusOk) << name;
      for (int w : {1, 13, 70}) {
        const int h = 3, ne = w * elems;
        ovktest::ByteImage<T> s(ne, h, ne * int(sizeof(T)) + 3, 1), d(ne, h, ne * int(sizeof(T)) + 5, 3);
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < ne; ++e) {
            double v = lo + (hi - lo) * rnd();
            // Every seventh element is drawn from its channel's levels, to hit the borders between
            // intervals. The second modulo gives the alpha element of AC4 a channel that exists.
            if (e % 7 == 0) v = levs[e % elems % mapped][rs % n[e % elems % mapped]];
            if (std::is_same_v<T, float> && e % 11 == 5) v = NAN;
            s.set(r, e, T(std::is_same_v<T, float> ? v : std::floor(v)));
          }
        // The expectations start as copies of the current bytes, so padding and skipped alpha must
        // come out as they were.
        auto want = d.bytes(), wantS = s.bytes();
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < ne; ++e) {
            const int c = e % elems;
            if (c >= mapped) continue;
            T v;
            if constexpr (std::is_same_v<T, float>)
              v = model32f(interp, vals[c], levs[c], cubicAll, s.get(r, e));
            else
              v = modelInt<T>(interp, vals[c], levs[c], cubicAll, s.get(r, e));
            // Copied as bytes at a byte offset, because the elements need not be aligned for T.
            std::memcpy(want.data() + d.pos(r, e), &v, sizeof(T));
            std::memcpy(wantS.data() + s.pos(r, e), &v, sizeof(T));
          }
        // This call must come before the in-place one, which overwrites the source that want was
        // computed from.
        ASSERT_EQ(fn(s.data(), s.step(), d.data(), d.step(), ImageSize{w, h}, rec.spec()), StatusOk) << name;
        // Comparing bytes lets NaN inputs be checked too: they compare unequal as floats, but must
        // come through with the same bits.
        const auto got = d.bytes();
        for (size_t i = 0; i < got.size(); ++i)
          ASSERT_EQ(got[i], want[i]) << name << " interp " << interp << " counts " << counts << " w " << w << " byte " << i;
        ASSERT_EQ(fnI(s.data(), s.step(), ImageSize{w, h}, rec.spec()), StatusOk);
        ASSERT_EQ(s.bytes(), wantS) << name << " in place";
      }
    }
}

// Runs one type through four layouts. AC4 has four elements per pixel but three curves. The last
// call has no semicolon, so the use supplies it.
#define TYPE(t, T)                                                                                        \
  checkType<T>(ovkiLUT_Init_##t, ovkiLUT_##t##_C1R, ovkiLUT_##t##_C1IR, ChannelsC1, 1, 1, #t " C1");      \
  checkType<T>(ovkiLUT_Init_##t, ovkiLUT_##t##_C3R, ovkiLUT_##t##_C3IR, ChannelsC3, 3, 3, #t " C3");      \
  checkType<T>(ovkiLUT_Init_##t, ovkiLUT_##t##_C4R, ovkiLUT_##t##_C4IR, ChannelsC4, 4, 4, #t " C4");      \
  checkType<T>(ovkiLUT_Init_##t, ovkiLUT_##t##_AC4R, ovkiLUT_##t##_AC4IR, ChannelsAC4, 4, 3, #t " AC4")

TEST(ImageLut, EveryTypeLayoutAndCurve) {
  TYPE(8u, uint8_t);
  TYPE(16u, uint16_t);
  TYPE(16s, int16_t);
  TYPE(32f, float);
}

// Builds a one-channel record.
template <class V, class Init>
Record build(Init init, int type, int interp, std::vector<V> v, std::vector<V> l) {
  // EXPECT is used here because ASSERT cannot return from a function that yields a value. The
  // vectors v and l end with this call, so the record must not depend on their storage afterwards.
  const int32_t n = int32_t(l.size());
  int size = 0;
  EXPECT_EQ(ovkiLUT_GetSize(interp, type, ChannelsC1, ImageSize{1, 1}, &n, &size), StatusOk);
  Record r(size);
  const V* pv = v.data();
  const V* pl = l.data();
  EXPECT_EQ(init(interp, ChannelsC1, ImageSize{1, 1}, &pv, &pl, &n, r.spec()), StatusOk);
  return r;
}

TEST(ImageLut, ContractExamples) {
  Record lin = build<int32_t>(ovkiLUT_Init_8u, Type8u, InterpLinear, {0, 255}, {0, 256});
  // With slope 255/256, input 128 gives 127.5 + 0.5 = 128, and 129 gives 128.996, truncated to
  // 128. Input 255 gives 254.504, hence 254.
  uint8_t px[5] = {0, 128, 129, 255, 77}, out[5];
  ASSERT_EQ(ovkiLUT_8u_C1R(px, 5, out, 5, ImageSize{5, 1}, lin.spec()), StatusOk);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 128);
  EXPECT_EQ(out[2], 128);
  EXPECT_EQ(out[3], 254);
  EXPECT_EQ(out[4], 77);
  Record near = build<int32_t>(ovkiLUT_Init_8u, Type8u, InterpNearest, {1, 2, 3}, {10, 20, 30});
  // Input 9 is below the first level and 30 is the last level, so both stay. Inputs 10 and 19
  // share the first interval, 29 is in the second, and the value 3 is never an output.
  uint8_t q[5] = {9, 10, 19, 29, 30};
  ASSERT_EQ(ovkiLUT_8u_C1IR(q, 5, ImageSize{5, 1}, near.spec()), StatusOk);
  EXPECT_EQ(q[0], 9);
  EXPECT_EQ(q[1], 1);
  EXPECT_EQ(q[2], 1);
  EXPECT_EQ(q[3], 2);
  EXPECT_EQ(q[4], 30);
  Record s16 = build<int32_t>(ovkiLUT_Init_16s, Type16s, InterpLinear, {100, -100}, {-100, 100});
  // The line is y = -x. Adding 0.5 and truncating makes -1 give 1 (from 1.5), 1 give 0 (from -0.5)
  // and 3 give -2 (from -2.5).
  int16_t v[5] = {-1, 0, 1, 2, 3};
  ASSERT_EQ(ovkiLUT_16s_C1IR(v, 10, ImageSize{5, 1}, s16.spec()), StatusOk);
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 0);
  EXPECT_EQ(v[2], 0);
  EXPECT_EQ(v[3], -1);
  EXPECT_EQ(v[4], -2);
  Record cub = build<float>(ovkiLUT_Init_32f, Type32f, InterpCubicParam, {0, 1, 8, 27}, {0, 1, 2, 3});
  // 3.0 is the last level, so it stays 3.0; the value 27 there only shapes the cubic.
  float f[3] = {1.5f, 3.0f, NAN};
  ASSERT_EQ(ovkiLUT_32f_C1IR(f, 12, ImageSize{3, 1}, cub.spec()), StatusOk);
  EXPECT_EQ(f[0], 3.375f);
  EXPECT_EQ(f[1], 3.0f);
  EXPECT_TRUE(std::isnan(f[2]));
  // Levels clipped to the range, values saturated, a one-input interval.
  Record clip = build<int32_t>(ovkiLUT_Init_8u, Type8u, InterpLinear, {300, -5, 7}, {200, 255, 400});
  // Input 200 takes 300, saturated to 255. The interval from 255 to 400 is clipped to the single
  // input 255, which takes -5, saturated to 0.
  uint8_t c[3] = {200, 254, 255};
  ASSERT_EQ(ovkiLUT_8u_C1IR(c, 3, ImageSize{3, 1}, clip.spec()), StatusOk);
  EXPECT_EQ(c[0], 255);
  EXPECT_EQ(c[2], 0);
}

TEST(ImageLut, SixteenBitNearestSearchAndMapAgree) {
  // One level lies below the 16s range and three below the 16u range. One interval holds a single
  // input, and -70000 and 70000 saturate in both types.
  const std::vector<int32_t> lev = {-40000, -5000, -4999, 0, 7, 300, 30000}, val = {1, -70000, 9, 70000, -3, 12, 5};
  for (int t : {int(Type16u), int(Type16s)}) {
    const int32_t n[3] = {7, 7, 7};
    const int32_t* pv[3] = {val.data(), val.data(), val.data()};
    const int32_t* pl[3] = {lev.data(), lev.data(), lev.data()};
    int size = 0;
    ASSERT_EQ(ovkiLUT_GetSize(InterpNearest, t, ChannelsC3, ImageSize{1, 1}, n, &size), StatusOk);
    Record r(size);
    auto init = t == Type16u ? ovkiLUT_Init_16u : ovkiLUT_Init_16s;
    ASSERT_EQ(init(InterpNearest, ChannelsC3, ImageSize{1, 1}, pv, pl, n, r.spec()), StatusOk);
    // The same pixels in both images (the larger one has a 65th column).
    std::vector<uint16_t> src(65 * 64 * 3), src64(64 * 64 * 3), small(64 * 64 * 3), large(src.size());
    // The multiplication scatters the index, and bits 16 to 31 of the product become the element.
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 2654435761u >> 16);
    // Copies the left 64 columns: rows are 192 elements long in the smaller image and 195 in the
    // larger.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 192; ++x) src64[y * 192 + x] = src[y * 195 + x];
    if (t == Type16u) {
      ASSERT_EQ(ovkiLUT_16u_C3R(src64.data(), 64 * 6, small.data(), 64 * 6, ImageSize{64, 64}, r.spec()), StatusOk);
      ASSERT_EQ(ovkiLUT_16u_C3R(src.data(), 65 * 6, large.data(), 65 * 6, ImageSize{65, 64}, r.spec()), StatusOk);
    } else {
      auto* s16 = reinterpret_cast<int16_t*>(src.data());
      ASSERT_EQ(ovkiLUT_16s_C3R(reinterpret_cast<int16_t*>(src64.data()), 64 * 6, reinterpret_cast<int16_t*>(small.data()), 64 * 6, ImageSize{64, 64}, r.spec()), StatusOk);
      ASSERT_EQ(ovkiLUT_16s_C3R(s16, 65 * 6, reinterpret_cast<int16_t*>(large.data()), 65 * 6, ImageSize{65, 64}, r.spec()), StatusOk);
    }
    // The images have 4096 and 4160 pixels, and their shared columns must agree whichever way each
    // size is processed. The 65th column is left out.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64 * 3; ++x) ASSERT_EQ(small[y * 192 + x], large[y * 195 + x]) << t << " " << y << " " << x;
  }
}

TEST(ImageLut, NearestPerValueEqualsOpenCv) {
  std::vector<int32_t> lev(257), val(257);
  cv::Mat table(1, 256, CV_8U);
  // Level 256 closes the interval of input 255. With 256 levels, 255 would be the last level and
  // pass through instead of taking its value.
  for (int i = 0; i < 257; ++i) lev[i] = i, val[i] = (i * 37 + 11) % 256;
  for (int i = 0; i < 256; ++i) table.at<uint8_t>(i) = uint8_t(val[i]);
  // ch serves both as OpenCV channel count and as layout code. All channels share one curve, like
  // the single-channel table given to cv::LUT.
  for (int ch : {1, 3}) {
    const int32_t n[3] = {257, 257, 257};
    const int32_t* pv[3] = {val.data(), val.data(), val.data()};
    const int32_t* pl[3] = {lev.data(), lev.data(), lev.data()};
    int size = 0;
    ASSERT_EQ(ovkiLUT_GetSize(InterpNearest, Type8u, ch, ImageSize{1, 1}, n, &size), StatusOk);
    Record r(size);
    ASSERT_EQ(ovkiLUT_Init_8u(InterpNearest, ch, ImageSize{1, 1}, pv, pl, n, r.spec()), StatusOk);
    cv::Mat a(7, 131, CV_8UC(ch)), want, got(a.size(), a.type());
    cv::randu(a, 0, 256);
    cv::LUT(a, table, want);
    auto fn = ch == 1 ? ovkiLUT_8u_C1R : ovkiLUT_8u_C3R;
    ASSERT_EQ(fn(a.data, int(a.step), got.data, int(got.step), ImageSize{a.cols, a.rows}, r.spec()), StatusOk);
    EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0);
  }
}

TEST(ImageLut, ChecksInOrderWriteNothing) {
  const int32_t two[4] = {2, 2, 2, 2}, one[4] = {1, 2, 2, 2};
  int size = 77;
  // Each call below carries several faults at once, and the code returned shows which check comes
  // first: interpolation, pointers, size, layout, level counts, then data type.
  EXPECT_EQ(ovkiLUT_GetSize(InterpCubic, 99, 99, ImageSize{0, 0}, nullptr, nullptr), StatusBadInterpolation);
  EXPECT_EQ(ovkiLUT_GetSize(InterpLinear, 99, 99, ImageSize{0, 0}, two, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiLUT_GetSize(InterpLinear, 99, 99, ImageSize{0, 1}, two, &size), StatusBadSize);
  EXPECT_EQ(ovkiLUT_GetSize(InterpLinear, 99, 2, ImageSize{1, 1}, two, &size), StatusBadChannelLayout);
  EXPECT_EQ(ovkiLUT_GetSize(InterpLinear, 99, ChannelsC3, ImageSize{1, 1}, one, &size), StatusTooFewLutLevels);
  EXPECT_EQ(ovkiLUT_GetSize(InterpLinear, 99, ChannelsC3, ImageSize{1, 1}, two, &size), StatusBadDataType);
  // At four bytes each, 2^29 levels alone take 2^31 bytes, one more than an int can hold.
  const int32_t huge[1] = {1 << 29};
  EXPECT_EQ(ovkiLUT_GetSize(InterpLinear, Type32f, ChannelsC1, ImageSize{1, 1}, huge, &size), StatusSizeBeyondIntRange);
  // None of the refused queries changed the preset size.
  EXPECT_EQ(size, 77);
  ASSERT_EQ(ovkiLUT_GetSize(InterpNearest, Type16u, ChannelsC1, ImageSize{1, 1}, two, &size), StatusOk);
  EXPECT_EQ(size, 288 + 131072 + 16);
  ASSERT_EQ(ovkiLUT_GetSize(InterpCubicParam, Type32f, ChannelsC4, ImageSize{1, 1}, two, &size), StatusOk);
  EXPECT_EQ(size, 288 + 64 + 8 * 4);

  // A record built, then a failed Init over it: the record is refused.
  Record r = build<int32_t>(ovkiLUT_Init_8u, Type8u, InterpLinear, {0, 255}, {0, 256});
  ovktest::Guarded<uint8_t> s(16), d(16);
  for (int i = 0; i < 16; ++i) s[i] = 9, d[i] = 4;
  const auto before = d.vec();
  EXPECT_EQ(ovkiLUT_8u_C1R(s.data(), 4, d.data(), 4, ImageSize{4, 1}, nullptr), StatusNullPointer);
  // Step and width are both zero here, so the step is tested before the size.
  EXPECT_EQ(ovkiLUT_8u_C1R(s.data(), 0, d.data(), 4, ImageSize{0, 1}, r.spec()), StatusBadStep);
  EXPECT_EQ(ovkiLUT_8u_C1R(s.data(), 4, d.data(), 4, ImageSize{0, 1}, r.spec()), StatusBadSize);
  // The record was built for 8u with one channel; using it with another layout or another type is
  // refused.
  EXPECT_EQ(ovkiLUT_8u_C3R(s.data(), 12, d.data(), 12, ImageSize{1, 1}, r.spec()), StatusBadArgument);
  EXPECT_EQ(ovkiLUT_16u_C1R(reinterpret_cast<uint16_t*>(s.data()), 4, reinterpret_cast<uint16_t*>(d.data()), 4,
                            ImageSize{2, 1}, r.spec()),
            StatusBadArgument);
  const int32_t v2[2] = {0, 1}, bad[1] = {1};
  const int32_t* pv = v2;
  const int32_t* pnull = nullptr;
  EXPECT_EQ(ovkiLUT_Init_8u(InterpLinear, ChannelsC1, ImageSize{0, 5}, &pv, &pv, bad, r.spec()), StatusBadSize);
  // This call has a null value pointer as well as a count of 1, and the pointer is reported.
  EXPECT_EQ(ovkiLUT_Init_8u(InterpLinear, ChannelsC1, ImageSize{1, 1}, &pnull, &pv, bad, r.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiLUT_8u_C1R(s.data(), 4, d.data(), 4, ImageSize{4, 1}, r.spec()), StatusBadArgument);
  EXPECT_EQ(d.vec(), before);
  std::vector<uint8_t> zero(400, 0);
  EXPECT_EQ(ovkiLUT_8u_C1R(s.data(), 4, d.data(), 4, ImageSize{4, 1}, reinterpret_cast<LutSpec*>(zero.data())),
            StatusBadArgument);
  // Per-channel order: 8u tests every value pointer before any count.
  const int32_t* pv3[3] = {v2, nullptr, v2};
  const int32_t* pl3[3] = {v2, v2, v2};
  // Channel 0 has too few levels and channel 1 a null value pointer. 8u reports the pointer, while
  // 16u finishes channel 0 first and reports the count.
  const int32_t n3[3] = {1, 2, 2};
  EXPECT_EQ(ovkiLUT_Init_8u(InterpNearest, ChannelsC3, ImageSize{1, 1}, pv3, pl3, n3, r.spec()), StatusNullPointer);
  EXPECT_EQ(ovkiLUT_Init_16u(InterpNearest, ChannelsC3, ImageSize{1, 1}, pv3, pl3, n3, r.spec()), StatusTooFewLutLevels);
  EXPECT_EQ(ovkiLUT_Init_8u(InterpNearest, 5, ImageSize{1, 1}, pv3, pl3, n3, r.spec()), StatusBadChannelLayout);
}

}  // namespace
