// Super-sampling resize: the four-call protocol for 8u, 16u, 16s and 32f in
// one, three and four channels, against a plain per-pixel reference of the
// area weights (each window's first pixel weighted by what the previous
// window left, full pixels, the remainder), the accumulation order and the
// rounding, and against OpenCV's INTER_AREA; tiles against the whole image;
// the Init and the errors, each writing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <tuple>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "image/super_axis.h"
#include "image/super_half_model.h"
#include "ovki.h"

namespace {

// ---- reference -------------------------------------------------------------

using ovktest::Axis;
using ovktest::axisOf;

template <class T>
T toPix(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    const double lo = std::is_same_v<T, int16_t> ? -32768 : 0;
    const double hi = std::is_same_v<T, uint8_t> ? 255 : (lo < 0 ? 32767 : 65535);
    const double r = std::nearbyint(double(v));
    return T(r < lo ? lo : (r > hi ? hi : r));
  }
}

float fold16(const float* l) {
  float m[8], v[4];
  for (int i = 0; i < 8; ++i) m[i] = l[i] + l[i + 8];
  for (int i = 0; i < 4; ++i) v[i] = m[i] + m[i + 4];
  return (v[0] + v[2]) + (v[1] + v[3]);
}

// Sum of n weighted values in the order of the kernel that computes it.
// rest7: four-channel 32f rows of an unchanged height, whose rest goes in
// sequence up to six taps.
float orderedSum(const std::vector<float>& w, const std::vector<float>& v, int channels, bool dedicated,
                 bool lead, bool rest7 = false) {
  const size_t n = w.size();
  float s = 0.0f;
  if (channels > 1) {
    const size_t shortLimit = channels == 3 ? 4 : 5, longLimit = channels == 3 ? 5 : (rest7 ? 7 : 6);
    if (n <= shortLimit) {
      // A negative weight -u adds the split column v - u v.
      for (size_t k = 0; k < n; ++k) s = w[k] < 0.0f ? s + (v[k] - (-w[k]) * v[k]) : std::fma(w[k], v[k], s);
      return s;
    }
    float lane[16] = {};
    const size_t g = n / 16 * 16;
    for (size_t k = 0; k < g; ++k) lane[k % 16] = std::fma(w[k], v[k], lane[k % 16]);
    s = fold16(lane);
    if (n - g < longLimit) {
      for (size_t k = g; k < n; ++k) s = std::fma(w[k], v[k], s);
    } else {
      float prod[16] = {};
      for (size_t k = g; k < n; ++k) prod[k - g] = w[k] * v[k];
      s = s + fold16(prod);
    }
    return s;
  }
  if (dedicated && n >= 2 && n <= 4) {
    s = w[0] * v[0];
    for (size_t k = 1; k < n; ++k) s = std::fma(w[k], v[k], s);
    return s;
  }
  if (lead) {
    const size_t g = n / 4 * 4;
    for (size_t k = 0; k < g; ++k) s = std::fma(w[k], v[k], s);
    for (size_t k = n; k > g; --k) s = std::fma(w[k - 1], v[k - 1], s);
    return s;
  }
  if (n < 8) {
    for (size_t k = 0; k < n; ++k) s = std::fma(w[k], v[k], s);
    return s;
  }
  float p[8] = {};
  const size_t g = n / 8 * 8;
  for (size_t k = 0; k < g; ++k) p[k % 8] = std::fma(w[k], v[k], p[k % 8]);
  s = ((p[0] + p[2]) + (p[4] + p[6])) + ((p[1] + p[3]) + (p[5] + p[7]));
  for (size_t k = g; k < n; ++k) s = std::fma(w[k], v[k], s);
  return s;
}

// Horizontal ratios with dedicated kernels that differ from the table form:
// whole periods of 4:3, 5:3, 7:3 and 8:3 weighted with thirds one unit in
// the last place below the nearest floats, and scales from a float Dx/Sx.
struct FixedRatio {
  std::vector<float> w;  // empty: the table's weights
  float ratio = 0.0f;    // 0: (Dy Dx) / (Sy Sx)
};

float bitsOf(uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

FixedRatio fixedRatio(int64_t s, int64_t d) {
  const float t1 = bitsOf(0x3EAAAAAAu), t2 = bitsOf(0x3F2AAAAAu);
  if (s == 4 && d == 3) return {{1, t1, t2, t2, t1, 1}, 0.0f};
  if (s == 5 && d == 3) return {{1, t2, 0, t1, 1, t1, t2, 1, 0}, bitsOf(0x3F19999Au)};
  if (s == 7 && d == 3) return {{1, 1, t1, t2, 1, t2, t1, 1, 1}, bitsOf(0x3EDB6DB7u)};
  if (s == 8 && d == 3) return {{1, 1, t2, 0, t1, 1, 1, t1, t2, 1, 1, 0}, 0.375f};
  if (s == 9 && d == 4) return {{}, 4.0f / 9.0f};
  if (s == 10 && d == 7) return {{}, 0.7f};
  return {};
}

// Four-channel integer 8:3 forms the middle pixel's shared columns as
// v - 0.6666666 v.
FixedRatio fixedRatio(int64_t s, int64_t d, int c, bool integer) {
  FixedRatio f = fixedRatio(s, d);
  if (c == 4 && integer && s == 8 && d == 3) f.w[4] = f.w[7] = -bitsOf(0x3F2AAAAAu);
  return f;
}

// Three channels have dedicated kernels for 4:3, 5:3 and 7:3 only.
bool fixed3(int64_t s, int64_t d) { return d == 3 && (s == 4 || s == 5 || s == 7); }

// The pixels of tile (ox, oy, tw, th), clipped, into dst (whole image).
template <class T>
void refTile(const std::vector<T>& src, int sw, int sh, std::vector<T>& dst, int dw, int dh, int c, int ox,
             int oy, int tw, int th) {
  tw = std::min(tw, dw - ox);
  th = std::min(th, dh - oy);
  const Axis ax = axisOf(sw, dw), ay = axisOf(sh, dh);
  auto S = [&](int64_t x, int64_t y, int ch) { return float(src[(y * sw + x) * c + ch]); };
  // Vertical accumulation of column x for destination row Y.
  auto acc = [&](int64_t x, int64_t Y, int ch) {
    if (ay.s == ay.d) return 0.0f + S(x, Y, ch);
    const int64_t p = Y / ay.d, r = Y % ay.d;
    float a = 0.0f;
    for (int64_t k = 0; k < ay.taps; ++k) {
      const float w = ay.w[r * ay.taps + k];
      if (w == 0.0f) continue;
      const float v = S(x, p * ay.s + ay.idx[r * ay.taps + k], ch);
      a = w == 1.0f ? v + a : std::fma(w, v, a);
    }
    return a;
  };
  const float fsx = float(ax.s), fsy = float(ay.s), fdx = float(ax.d), fdy = float(ay.d);
  const bool exact = c == 1 && ax.d == 1 && ax.s == 2 && ay.d == 1 && ay.s == 2;
  const bool whole = c == 1 && ax.d == 1 && (ax.s == 2 || ax.s == 3 || ax.s == 4 || ax.s == 8);
  for (int Y = oy; Y < oy + th; ++Y)
    for (int X = ox; X < ox + tw; ++X)
      for (int ch = 0; ch < c; ++ch) {
        T& out = dst[(size_t(Y) * dw + X) * c + ch];
        if (ax.s == ax.d && ay.s == ay.d) {
          out = src[(size_t(Y) * sw + X) * c + ch];
        } else if (ax.s == ax.d) {
          out = toPix<T>(fdy / fsy * acc(X, Y, ch));
        } else if (exact) {
          if constexpr (std::is_same_v<T, float>) {
            const float b0 = S(2 * X, 2 * Y, 0) + S(2 * X, 2 * Y + 1, 0);
            const float b1 = S(2 * X + 1, 2 * Y, 0) + S(2 * X + 1, 2 * Y + 1, 0);
            out = 0.25f * (b0 + b1);
          } else {
            const int32_t s = int32_t(S(2 * X, 2 * Y, 0) + S(2 * X + 1, 2 * Y, 0) + S(2 * X, 2 * Y + 1, 0) +
                                      S(2 * X + 1, 2 * Y + 1, 0));
            out = T((s + 1 + ((s >> 2) & 1)) >> 2);
          }
        } else if (whole) {
          std::vector<float> a;
          for (int64_t k = 0; k < ax.s; ++k) a.push_back(acc(X * ax.s + k, Y, 0));
          float s;
          if (ax.s == 2) s = a[0] + a[1];
          else if (ax.s == 3) s = (a[0] + a[1]) + a[2];
          else if (ax.s == 4) s = (a[0] + a[1]) + (a[2] + a[3]);
          else s = ((a[0] + a[4]) + (a[2] + a[6])) + ((a[1] + a[5]) + (a[3] + a[7]));
          out = toPix<T>(fdy / (fsy * fsx) * s);
        } else if (blocks(c, ax.s, ax.d) && ay.s != ay.d) {
          out = toPix<T>(fdy / (fsy * fsx) *
                         blockSum<T>(c, ax.s, tw, X - ox, ch, [&](int64_t k) { return acc(X * ax.s + k, Y, ch); }));
        } else if (halves(c, ax.s, ax.d) && ay.s != ay.d) {
          out = toPix<T>(fdy * fdx / (fsy * fsx) *
                         halfSum<T>(c, ax.s, ox, tw, X, ch, [&](int64_t k) { return acc(X / 2 * ax.s + k, Y, ch); }));
        } else if (longPeriods(c, ax.s, ax.d) && ay.s != ay.d) {
          const int64_t p = X / ax.d, r = X % ax.d, e = ox + tw;
          const float ratio = fixedRatio(ax.s, ax.d).ratio;
          const float scale = ratio != 0.0f ? (fdy * ratio) / fsy : (fdy * fdx) / (fsy * fsx);
          // A head from a start inside a period, a tail up to an end inside
          // one, both from the table; whole periods by the formulas.
          const bool head = ox % ax.d != 0 && p == ox / ax.d;
          const bool tail = !head && e % ax.d != 0 && p == e / ax.d;
          if (head || tail) {
            const int64_t first = head ? ox : p * ax.d, n = head ? std::min<int64_t>(e, (p + 1) * ax.d) - ox : e % ax.d;
            std::vector<float> w, v;
            for (int64_t k = 0; k < ax.taps; ++k) {
              w.push_back(ax.w[r * ax.taps + k]);
              v.push_back(acc(p * ax.s + ax.idx[r * ax.taps + k], Y, ch));
            }
            const bool swapped = ch == 0 && longSwapped<T>(c, ax.s, ax.d, head, X - first, n);
            out = toPix<T>(scale * edgeSum(w.data(), v.data(), int(ax.taps), swapped));
          } else {
            out = toPix<T>(longFactor<T>(c, ax.s, ax.d, r, scale) *
                           longSum<T>(c, ax.s, ax.d, r, [&](int64_t k) { return acc(p * ax.s + k, Y, ch); }));
          }
        } else {
          const int64_t p = X / ax.d, r = X % ax.d;
          const FixedRatio f = c == 3 && !fixed3(ax.s, ax.d) ? FixedRatio{} : fixedRatio(ax.s, ax.d, c, !std::is_same_v<T, float>);
          // Periods the tile's source span covers completely take the fixed
          // weights of a dedicated ratio.
          const int64_t x0 = (ox / ax.d) * ax.s + ax.idx[(ox % ax.d) * ax.taps];
          const int64_t e = ox + tw;
          const int64_t last = ((e - 1) / ax.d) * ax.s + (e % ax.d != 0 ? ax.idx[(e % ax.d) * ax.taps - 1] : ax.s - 1);
          const bool inside = p * ax.s >= x0 && (p + 1) * ax.s - 1 <= last;
          const bool fixedW = !f.w.empty() && inside && ay.s != ay.d;
          std::vector<float> w, v;
          for (int64_t k = 0; k < ax.taps; ++k) {
            w.push_back(fixedW ? f.w[r * ax.taps + k] : ax.w[r * ax.taps + k]);
            v.push_back(acc(p * ax.s + ax.idx[r * ax.taps + k], Y, ch));
          }
          // The first period of a tile that starts inside a period sums in
          // its own order in one-channel images.
          const bool lead = ox % ax.d != 0 && X / ax.d == ox / ax.d;
          const bool rowsKept = ay.s == ay.d;
          const float scale = rowsKept ? fdx / fsx
                                       : (f.ratio != 0.0f ? (fdy * f.ratio) / fsy : (fdy * fdx) / (fsy * fsx));
          if (fixedW && thirds(c, ax.s, ax.d))
            out = toPix<T>(thirdsScale(c, ax.s, r, scale) *
                           thirdsSum<T>(c, ax.s, r, [&](int64_t k) { return acc(p * ax.s + k, Y, ch); }));
          else
            out = toPix<T>(scale * orderedSum(w, v, c, !rowsKept, lead, rowsKept && std::is_same_v<T, float>));
        }
      }
}

// ---- the library's four calls ---------------------------------------------

template <class T>
struct Fns;
#define OVK_FNS(T, t)                                                                                  \
  template <>                                                                                          \
  struct Fns<T> {                                                                                      \
    using R = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, const ResizeSpec*, uint8_t*); \
    using RL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImagePointL, ImageSizeL, const ResizeSpec*, \
                              uint8_t*);                                                               \
    static constexpr R r[5] = {nullptr, ovkiResizeSuper_##t##_C1R, nullptr, ovkiResizeSuper_##t##_C3R,    \
                               ovkiResizeSuper_##t##_C4R};                                             \
    static constexpr RL rl[5] = {nullptr, ovkiResizeSuper_##t##_C1R_L, nullptr,                        \
                                 ovkiResizeSuper_##t##_C3R_L, ovkiResizeSuper_##t##_C4R_L};            \
    static constexpr auto init = ovkiResizeSuperInit_##t;                                              \
    static constexpr auto size = ovkiResizeGetSize_##t;                                                \
    static constexpr auto buf = ovkiResizeGetBufferSize_##t;                                           \
    static constexpr auto off = ovkiResizeGetSrcOffset_##t;                                            \
    static constexpr int type = sizeof(T) == 1 ? 1 : (std::is_same_v<T, float> ? 13 : (std::is_signed_v<T> ? 7 : 5)); \
  };
OVK_FNS(uint8_t, 8u)
OVK_FNS(uint16_t, 16u)
OVK_FNS(int16_t, 16s)
OVK_FNS(float, 32f)
#undef OVK_FNS

struct Spec {
  Spec(ImageSize s, ImageSize d, bool wide, int type, int (*getSize)(ImageSize, ImageSize, int, int, int*, int*),
       StatusCode (*init)(ImageSize, ImageSize, ResizeSpec*)) {
    int specSize = 0, initSize = 0;
    EXPECT_EQ(getSize(s, d, InterpSuper, 0, &specSize, &initSize), StatusOk);
    mem = std::make_unique<ovktest::GuardedBytes>(specSize);
    spec = reinterpret_cast<ResizeSpec*>(mem->data());
    if (wide)
      EXPECT_EQ(ovkiResizeSuperInit_L({s.width, s.height}, {d.width, d.height}, type, spec), StatusOk);
    else
      EXPECT_EQ(init(s, d, spec), StatusOk);
  }
  std::unique_ptr<ovktest::GuardedBytes> mem;
  ResizeSpec* spec;
};

// Resizes src by tiles of tw x th (the 32-bit or the _L forms); the source
// and every work buffer end at a guard page.
template <class T>
std::vector<T> resizeTiled(const std::vector<T>& src, ImageSize s, ImageSize d, int c, int tw, int th,
                           bool wide = false) {
  using F = Fns<T>;
  Spec sp(s, d, wide, F::type, F::size, F::init);
  ovktest::Guarded<T> in(src.size());
  in.assign(src);
  std::vector<T> dst(size_t(d.width) * d.height * c, T(77));
  const int srcStep = s.width * c * int(sizeof(T)), dstStep = d.width * c * int(sizeof(T));
  for (int y = 0; y < d.height; y += th)
    for (int x = 0; x < d.width; x += tw) {
      const ImageSize tile{std::min(tw, d.width - x), std::min(th, d.height - y)};
      const T* ps = nullptr;
      ovktest::GuardedBytes* bufp = nullptr;
      std::unique_ptr<ovktest::GuardedBytes> buf;
      if (wide) {
        int64_t bytes = 0;
        EXPECT_EQ(ovkiResizeGetBufferSize_L(sp.spec, {tile.width, tile.height}, c, &bytes), StatusOk);
        buf = std::make_unique<ovktest::GuardedBytes>(size_t(bytes));
        ImagePointL so{};
        EXPECT_EQ(ovkiResizeGetSrcOffset_L(sp.spec, {x, y}, &so), StatusOk);
        ps = in.data() + (so.y * s.width + so.x) * c;
      } else {
        int bytes = 0;
        EXPECT_EQ(F::buf(sp.spec, tile, c, &bytes), StatusOk);
        buf = std::make_unique<ovktest::GuardedBytes>(size_t(bytes));
        ImagePoint so{};
        EXPECT_EQ(F::off(sp.spec, {x, y}, &so), StatusOk);
        ps = in.data() + (size_t(so.y) * s.width + so.x) * c;
      }
      bufp = buf.get();
      T* pd = dst.data() + (size_t(y) * d.width + x) * c;
      const StatusCode st =
          wide ? F::rl[c](ps, srcStep, pd, dstStep, {x, y}, {tile.width, tile.height}, sp.spec, bufp->data())
               : F::r[c](ps, srcStep, pd, dstStep, {x, y}, tile, sp.spec, bufp->data());
      EXPECT_EQ(st, StatusOk);
      EXPECT_TRUE(bufp->canariesIntact());
    }
  EXPECT_TRUE(in.canariesIntact());
  return dst;
}

template <class T>
std::vector<T> source(size_t n, uint64_t seed) {
  if constexpr (std::is_same_v<T, float>) {
    return ovktest::uniform<float>(n, -100.0f, 100.0f, seed);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    return ovktest::uniform<int16_t>(n, -32768, 32767, seed);
  } else {
    return ovktest::uniform<T>(n, 0, std::numeric_limits<T>::max(), seed);
  }
}

template <class T>
int cvDepth() {
  return std::is_same_v<T, uint8_t> ? CV_8U
                                    : (std::is_same_v<T, uint16_t> ? CV_16U : (std::is_same_v<T, int16_t> ? CV_16S : CV_32F));
}

struct Case {
  int sw, sh, dw, dh;
};
// Every fixed ratio on the width (with various height ratios), general
// ratios, copy, rows-only and columns-only.
const Case kCases[] = {
    {64, 48, 32, 24},  {64, 45, 32, 30},  {64, 50, 32, 20},  {63, 45, 21, 15}, {64, 40, 16, 10},  {96, 24, 12, 3},  {48, 30, 32, 20}, {50, 36, 20, 24},
    {70, 20, 20, 10},  {64, 30, 48, 20}, {50, 33, 30, 11},  {70, 40, 30, 16}, {80, 45, 30, 27}, {50, 36, 40, 27},
    {72, 40, 32, 25},  {60, 35, 50, 21}, {70, 50, 49, 35},  {72, 16, 64, 14}, {192, 54, 137, 39}, {70, 50, 50, 41},    {1920, 12, 1366, 9},
    {56, 7, 12, 7},    {62, 5, 3, 5},     {48, 32, 3, 2},    {37, 29, 37, 29},  {40, 33, 40, 21}, {45, 31, 17, 31},  {100, 7, 9, 2},   {13, 11, 1, 1},   {7, 90, 3, 8},
    // Rows long enough for the vector blocks of every fixed ratio's whole
    // periods: 3:2, 5:2, 7:2, 4:3, 5:3, 7:3, 8:3, 5:4, 9:4, 6:5, 10:7, 9:8.
    {840, 6, 560, 4},  {840, 5, 336, 2},  {840, 6, 240, 4}, {840, 6, 630, 4},  {840, 6, 504, 4}, {840, 7, 360, 3},
    {840, 6, 315, 4},  {840, 5, 672, 4},  {720, 6, 320, 4}, {840, 6, 700, 5},  {840, 7, 588, 5}, {720, 9, 640, 8},
};

template <class T>
void checkFamily(int c) {
  for (const Case& k : kCases) {
    const ImageSize s{k.sw, k.sh}, d{k.dw, k.dh};
    SCOPED_TRACE(::testing::Message() << "c=" << c << " " << k.sw << "x" << k.sh << " -> " << k.dw << "x" << k.dh);
    const std::vector<T> src = source<T>(size_t(k.sw) * k.sh * c, 11 + c + k.sw);
    const std::vector<T> whole = resizeTiled(src, s, d, c, k.dw, k.dh);
    std::vector<T> ref(whole.size());
    refTile(src, k.sw, k.sh, ref, k.dw, k.dh, c, 0, 0, k.dw, k.dh);
    ASSERT_EQ(0, std::memcmp(whole.data(), ref.data(), whole.size() * sizeof(T)));
    // Tiles of odd sizes and offsets, 32-bit and _L forms, each against the
    // reference of its own tiles.
    for (auto [tw, th, wide] : {std::tuple{5, 3, false}, std::tuple{7, 4, true}, std::tuple{1, 1, false}}) {
      if (tw == 1 && k.dw * k.dh > 400) continue;
      const std::vector<T> tiled = resizeTiled(src, s, d, c, tw, th, wide);
      std::vector<T> refT(whole.size());
      for (int y = 0; y < k.dh; y += th)
        for (int x = 0; x < k.dw; x += tw) refTile(src, k.sw, k.sh, refT, k.dw, k.dh, c, x, y, tw, th);
      ASSERT_EQ(0, std::memcmp(tiled.data(), refT.data(), tiled.size() * sizeof(T))) << tw << "x" << th;
      if constexpr (!std::is_same_v<T, float>) {
        int maxDiff = 0;
        for (size_t i = 0; i < tiled.size(); ++i) maxDiff = std::max(maxDiff, std::abs(int(tiled[i]) - int(whole[i])));
        EXPECT_LE(maxDiff, 1);
      }
    }
    // OpenCV's area resize.
    cv::Mat in(k.sh, k.sw, CV_MAKETYPE(cvDepth<T>(), c), const_cast<T*>(src.data())), out;
    cv::resize(in, out, cv::Size(k.dw, k.dh), 0, 0, cv::INTER_AREA);
    const T* o = out.ptr<T>();
    double maxDiff = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
      const double diff = std::abs(double(whole[i]) - double(o[i]));
      maxDiff = std::max(maxDiff, std::is_same_v<T, float> ? diff / std::max(1.0, std::abs(double(o[i]))) : diff);
    }
    const double bound = std::is_same_v<T, float> ? 1e-5 : 1.0;
    EXPECT_LE(maxDiff, bound);
  }
}

TEST(ResizeSuper, Family8u) { for (int c : {1, 3, 4}) checkFamily<uint8_t>(c); }
TEST(ResizeSuper, Family16u) { for (int c : {1, 3, 4}) checkFamily<uint16_t>(c); }
TEST(ResizeSuper, Family16s) { for (int c : {1, 3, 4}) checkFamily<int16_t>(c); }
TEST(ResizeSuper, Family32f) { for (int c : {1, 3, 4}) checkFamily<float>(c); }

// Whole-number ratios through OpenCV: exact apart from ties, which OpenCV
// rounds up and the area mean rounds to even.
TEST(ResizeSuper, WholeRatiosAgreeWithOpenCvOnNonTies) {
  const std::vector<uint8_t> src = source<uint8_t>(96 * 64, 5);
  for (auto [n, m] : {std::pair{2, 2}, std::pair{4, 4}, std::pair{3, 2}}) {
    const ImageSize s{96, 64}, d{96 / n, 64 / m};
    const std::vector<uint8_t> ours = resizeTiled(src, s, d, 1, d.width, d.height);
    cv::Mat in(64, 96, CV_8UC1, const_cast<uint8_t*>(src.data())), out;
    cv::resize(in, out, cv::Size(d.width, d.height), 0, 0, cv::INTER_AREA);
    for (int y = 0; y < d.height; ++y)
      for (int x = 0; x < d.width; ++x) {
        int sum = 0;
        for (int j = 0; j < m; ++j)
          for (int i = 0; i < n; ++i) sum += src[(y * m + j) * 96 + x * n + i];
        const bool tie = (2 * sum) % (n * m) == 0 && sum % (n * m) != 0;
        if (!tie) {
          EXPECT_EQ(ours[y * d.width + x], out.at<uint8_t>(y, x)) << n << ":" << m;
        }
      }
  }
}

// Exact 2x2 mean of the 16-bit types, with halves to even at the extremes.
TEST(ResizeSuper, Exact2x2Mean16) {
  const std::vector<int16_t> s16 = {-1, -1, -3, -3, -5, -5, -32768, -32768, 32767, 32767,
                                    0,  0,  0,  0,  0,  0,  -32768, -32768, 32767, 32767};
  const std::vector<int16_t> got = resizeTiled(s16, {10, 2}, {5, 1}, 1, 5, 1);
  EXPECT_EQ(got, (std::vector<int16_t>{0, -2, -2, -32768, 32767}));
  const std::vector<uint16_t> u16 = {0, 1, 1, 1, 1, 2, 3, 3, 65535, 65535, 0, 1, 1, 2, 1, 2, 3, 1, 65535, 65535};
  const std::vector<uint16_t> gotU = resizeTiled(u16, {10, 2}, {5, 1}, 1, 5, 1);
  EXPECT_EQ(gotU, (std::vector<uint16_t>{0, 1, 2, 2, 65535}));
  // The same rows repeated into vector-wide rows.
  auto repeat = [](const auto& v) {
    std::remove_cv_t<std::remove_reference_t<decltype(v)>> r;
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 5; ++k) r.insert(r.end(), v.begin() + row * 10, v.begin() + row * 10 + 10);
    return r;
  };
  const std::vector<int16_t> wide = resizeTiled(repeat(s16), {50, 2}, {25, 1}, 1, 25, 1);
  const std::vector<uint16_t> wideU = resizeTiled(repeat(u16), {50, 2}, {25, 1}, 1, 25, 1);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(wide[i], got[i % 5]) << i;
    EXPECT_EQ(wideU[i], gotU[i % 5]) << i;
  }
}

// Three and four channels at 2:1 on both axes: the exact mean, ties to
// even, also with the rounding mode set upward.
TEST(ResizeSuper, Exact2x2Mean16Channels) {
  for (int c : {3, 4}) {
    // Block sums 6, 10, 14, -6, -2 and the extremes, cycling through the
    // channels of 9 destination pixels (vector steps and a scalar end).
    const std::vector<int16_t> sums = {6, 10, 14, -6, -2, -10, 5, 7};
    const int tw = 9, sw = 2 * tw;
    std::vector<int16_t> s16(size_t(2 * sw * c));
    std::vector<uint16_t> u16(s16.size());
    std::vector<int16_t> want16(size_t(tw * c));
    std::vector<uint16_t> wantU(want16.size());
    for (int k = 0; k < tw; ++k)
      for (int ch = 0; ch < c; ++ch) {
        const int i = k * c + ch, t = sums[i % sums.size()];
        const bool extreme = i % 11 == 10;
        // Samples a, a, a, t - 3a of one block.
        const int a = t / 4, b = t - 3 * a;
        for (int q = 0; q < 4; ++q) {
          const size_t e = size_t(q / 2) * sw * c + size_t(2 * k + q % 2) * c + ch;
          s16[e] = int16_t(extreme ? -32768 : (q == 3 ? b : a));
          u16[e] = uint16_t(extreme ? 65535 : (q == 3 ? std::abs(b) : std::abs(a)));
        }
        want16[i] = extreme ? -32768 : int16_t(std::nearbyint(t / 4.0));
        const int tu = 3 * std::abs(a) + std::abs(b);
        wantU[i] = extreme ? 65535 : uint16_t(std::nearbyint(tu / 4.0));
      }
    ovktest::FpEnvGuard guard;
    ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | 0x4000u);
    EXPECT_EQ(resizeTiled(s16, {sw, 2}, {tw, 1}, c, tw, 1), want16) << c;
    EXPECT_EQ(resizeTiled(u16, {sw, 2}, {tw, 1}, c, tw, 1), wantU) << c;
  }
}

// Three- and four-channel bytes at 2:1 on both axes: the block sum over
// four rounded in the caller's rounding mode (half to even, down, up,
// toward zero) in every channel of 21 destination pixels (vector blocks and
// a scalar end), the source ending at a guard page.
TEST(ResizeSuper, Mean2x2BytesChannels) {
  for (int c : {3, 4}) {
    const int tw = 21, sw = 2 * tw;
    const std::vector<uint8_t> src = source<uint8_t>(size_t(2 * sw * c), 40 + c);
    for (uint32_t mode : {0x0000u, 0x2000u, 0x4000u, 0x6000u}) {
      std::vector<uint8_t> want(size_t(tw * c));
      for (int k = 0; k < tw; ++k)
        for (int ch = 0; ch < c; ++ch) {
          int s = 0;
          for (int q = 0; q < 4; ++q) s += src[size_t(q / 2) * sw * c + size_t(2 * k + q % 2) * c + ch];
          want[size_t(k) * c + ch] = uint8_t(mode == 0 ? (s + 1 + ((s >> 2) & 1)) >> 2 : (mode == 0x4000u ? (s + 3) >> 2 : s >> 2));
        }
      ovktest::FpEnvGuard guard;
      ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | mode);
      EXPECT_EQ(resizeTiled(src, {sw, 2}, {tw, 1}, c, tw, 1), want) << c << " " << mode;
    }
  }
}

// The 8u tie rule follows the rounding mode only on the band paths; the
// worked row of an 11:4 period gives 1, 4, 6, 9.
TEST(ResizeSuper, WorkedRow) {
  std::vector<uint8_t> src(11);
  for (int i = 0; i < 11; ++i) src[i] = uint8_t(i);
  EXPECT_EQ(resizeTiled(src, {11, 1}, {4, 1}, 1, 4, 1), (std::vector<uint8_t>{1, 4, 6, 9}));
  // 6 -> 4 with one row: the height-keeping kernel (13, 27, 43, 57).
  const std::vector<uint8_t> row = {10, 20, 30, 40, 50, 60};
  EXPECT_EQ(resizeTiled(row, {6, 1}, {4, 1}, 1, 4, 1), (std::vector<uint8_t>{13, 27, 43, 57}));
  EXPECT_EQ(resizeTiled(row, {6, 1}, {4, 1}, 1, 3, 1), (std::vector<uint8_t>{13, 27, 43, 57}));
}

// 4:3 with a 2:1 height (scale 0.375): a whole period weights its second
// column by 0.333333313, so 12 of it gives 1.49999991 and rounds to 1; a
// tile that holds only part of the period takes the table's nearest third,
// 1.5, and rounds to 2. Four channels alike.
TEST(ResizeSuper, WholePeriodThirds) {
  for (int c : {1, 4}) {
    std::vector<uint8_t> src(size_t(8) * 2 * c, 0);
    for (int y = 0; y < 2; ++y)
      for (int ch = 0; ch < c; ++ch) src[(size_t(y) * 8 + 1) * c + ch] = 6;
    const std::vector<uint8_t> whole = resizeTiled(src, {8, 2}, {6, 1}, c, 6, 1);
    const std::vector<uint8_t> single = resizeTiled(src, {8, 2}, {6, 1}, c, 1, 1);
    for (int ch = 0; ch < c; ++ch) {
      EXPECT_EQ(whole[ch], 1) << c;
      EXPECT_EQ(single[ch], 2) << c;
    }
  }
}

TEST(ResizeSuper, SizeAndInit) {
  int spec = 0, init = 0;
  EXPECT_EQ(ovkiResizeGetSize_8u({640, 480}, {320, 240}, InterpSuper, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 680);
  EXPECT_EQ(ovkiResizeGetSize_8u({5, 5}, {3, 3}, InterpSuper, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 752);
  spec = -1;
  EXPECT_EQ(ovkiResizeGetSize_8u({100, 100}, {200, 200}, InterpSuper, 0, &spec, &init), StatusBadSize);
  EXPECT_EQ(spec, -1);
  int64_t specL = 0, initL = 0;
  EXPECT_EQ(ovkiResizeGetSize_L({1 << 25, 4}, {4, 4}, 1, InterpSuper, 0, &specL, &initL), StatusSizeBeyondIntRange);

  ovktest::GuardedBytes mem(4096);
  auto* p = reinterpret_cast<ResizeSpec*>(mem.data());
  mem.snapshot();
  EXPECT_EQ(ovkiResizeSuperInit_8u({10, 10}, {11, 10}, p), StatusBadSize);
  EXPECT_EQ(ovkiResizeSuperInit_16u({10, 10}, {10, 11}, p), StatusBadSize);
  EXPECT_EQ(ovkiResizeSuperInit_16s({-1, 10}, {1, 1}, p), StatusBadSize);
  EXPECT_EQ(ovkiResizeSuperInit_32f({0, 10}, {1, 1}, p), StatusNothingToDo);
  EXPECT_EQ(ovkiResizeSuperInit_8u({10, 10}, {5, 5}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiResizeSuperInit_L({1 << 25, 4}, {4, 4}, 1, p), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiResizeSuperInit_L({1 << 25, 4}, {4, 4}, 9, p), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiResizeSuperInit_L({8, 4}, {4, 4}, 9, p), StatusBadDataType);
  EXPECT_EQ(ovkiResizeSuperInit_L({8, 4}, {4, 4}, 19, p), StatusBadDataType);
  EXPECT_EQ(ovkiResizeSuperInit_L({8, 4}, {9, 4}, 1, p), StatusBadSize);
  EXPECT_TRUE(mem.unchanged());
  // A super record answers the tile queries: the source offset of a 5:2
  // column is the first pixel of its window.
  ASSERT_EQ(ovkiResizeSuperInit_8u({10, 10}, {4, 4}, p), StatusOk);
  ImagePoint so{};
  EXPECT_EQ(ovkiResizeGetSrcOffset_8u(p, {1, 3}, &so), StatusOk);
  EXPECT_EQ(so.x, 2);
  EXPECT_EQ(so.y, 7);
  EXPECT_EQ(ovkiResizeGetSrcOffset_8u(p, {4, 0}, &so), StatusOutOfRange);
}

// Errors in the family's order, each leaving destination and buffer
// untouched; the warnings of an empty tile and a tile beyond the destination.
TEST(ResizeSuper, Errors) {
  const ImageSize s{40, 30}, d{20, 15};
  Spec sp(s, d, false, 1, ovkiResizeGetSize_8u, ovkiResizeSuperInit_8u);
  Spec spL(s, d, true, 5, ovkiResizeGetSize_16u, ovkiResizeSuperInit_16u);
  std::vector<uint16_t> lin(4096);
  auto* linear = reinterpret_cast<ResizeSpec*>(lin.data());
  ASSERT_EQ(ovkiResizeLinearInit_16u(s, d, linear), StatusOk);
  std::vector<uint16_t> src(40 * 30, 9);
  ovktest::Guarded<uint16_t> dst(20 * 15);
  ovktest::GuardedBytes buf(1 << 16);
  dst.fill(3);
  dst.snapshot();
  buf.snapshot();
  uint16_t* pd = dst.data();
  uint8_t* pb = buf.data();
  const int st = 40, dt = 40;
  struct E {
    StatusCode want;
    StatusCode got;
  };
  const E cases[] = {
      {StatusNullPointer, ovkiResizeSuper_16u_C1R(nullptr, st, pd, dt, {0, 0}, {20, 15}, sp.spec, pb)},
      {StatusNullPointer, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 0}, {0, 15}, sp.spec, nullptr)},
      {StatusNothingToDo, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 0}, {0, 15}, linear, pb)},
      {StatusSpecMismatch, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 0}, {20, 15}, spL.spec, pb)},
      {StatusSpecMismatch, ovkiResizeSuper_16u_C1R_L(src.data(), st, pd, dt, {0, 0}, {20, 15}, sp.spec, pb)},
      {StatusSpecMismatch, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 0}, {20, 15}, linear, pb)},
      {StatusBadSize, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 0}, {-1, 15}, sp.spec, pb)},
      {StatusBadSize, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 0}, {-1, 15}, linear, pb)},
      {StatusBadStep, ovkiResizeSuper_16u_C1R(src.data(), 81, pd, dt, {0, 0}, {20, 15}, sp.spec, pb)},
      {StatusBadStep, ovkiResizeSuper_16u_C1R_L(src.data(), 80, pd, 41, {0, 0}, {20, 15}, spL.spec, pb)},
      {StatusOutOfRange, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {20, 0}, {1, 1}, sp.spec, pb)},
      {StatusOutOfRange, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, -1}, {1, 1}, sp.spec, pb)},
      {StatusOutOfRange, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 15}, {1, 1}, linear, pb)},
      {StatusOutOfRange, ovkiResizeSuper_16u_C1R_L(src.data(), st, pd, dt, {0, 15}, {1, 1}, spL.spec, pb)},
      {StatusSpecMismatch, ovkiResizeSuper_16u_C1R(src.data(), st, pd, dt, {0, 0}, {20, 15}, linear, pb)},
  };
  // The linear record with an odd step reaches the step test.
  EXPECT_EQ(ovkiResizeSuper_16u_C1R(src.data(), 81, pd, dt, {0, 0}, {20, 15}, linear, pb), StatusBadStep);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  EXPECT_EQ(ovkiResizeSuper_32f_C1R(reinterpret_cast<const float*>(src.data()), 82, reinterpret_cast<float*>(pd),
                                    80, {0, 0}, {10, 15}, sp.spec, pb),
            StatusBadStep);
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(buf.unchanged());
  // 8u accepts odd steps; a tile larger than the destination is clipped.
  std::vector<uint8_t> s8(40 * 30, 200), d8(21 * 16, 1);
  EXPECT_EQ(ovkiResizeSuper_8u_C1R(s8.data(), 40, d8.data(), 21, {0, 0}, {21, 15}, sp.spec, pb), StatusRegionReduced);
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 20; ++x) EXPECT_EQ(d8[y * 21 + x], 200);
    EXPECT_EQ(d8[y * 21 + 20], 1);
  }
  // Offset plus extent beyond the destination: clipped, status 0.
  EXPECT_EQ(ovkiResizeSuper_8u_C1R(s8.data() + 20, 40, d8.data(), 21, {10, 0}, {20, 15}, sp.spec, pb), StatusOk);
}

}  // namespace
