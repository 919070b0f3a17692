// Pyramid layer-down: state sizes of worked cases; rate 2 with the 1 4 6 4 1
// kernel against cv::pyrDown in every form; every pixel type against a plain
// reference built from the definitions (separable smoothing with mirrored
// edges and its two integer rescalings, the direct window of small regions,
// the one-pass rate-2 path of 8u images, bilinear resampling with its two
// evaluation forms) for rates in (1, 10], kernels 3 to 15 and whole chains
// of levels down to 1x1 through one state allocated at exactly the queried
// size; errors in order with nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Left undeclared beyond its name, so a pixel type and channel count without a specialisation
// fails to compile. The pair with an integral_constant is just a tag that folds type and count
// into one template argument.
template <class T>
struct Api;

// Stamps out a specialisation that forwards size, init and run to the C functions whose names end
// in SUFFIX, so the generic checks can be written once. The steps passed to run are in bytes, and
// TAP is the kernel element type: int16_t for both integer pixel types, float for float.
#define OVK_DOWN_API(T, C, SUFFIX, TAP)                                                                     \
  template <>                                                                                               \
  struct Api<std::pair<T, std::integral_constant<int, C>>> {                                                \
    using Tap = TAP;                                                                                        \
    static StatusCode size(ImageSize r, int k, int* s, int* b, float rate) {                                \
      return ovkiPyramidLayerDownGetSize_##SUFFIX(r, k, s, b, rate);                                        \
    }                                                                                                       \
    static StatusCode init(PyramidLayerDownState** p, ImageSize r, const TAP* kr, int k, int m, uint8_t* mem, \
                           uint8_t* buf, float rate) {                                                      \
      return ovkiPyramidLayerDownInit_##SUFFIX(p, r, kr, k, m, mem, buf, rate);                             \
    }                                                                                                       \
    static StatusCode run(const T* s, int ss, ImageSize sr, T* d, int ds, ImageSize dr,                     \
                          PyramidLayerDownState* st) {                                                      \
      return ovkiPyramidLayerDown_##SUFFIX(s, ss, sr, d, ds, dr, st);                                       \
    }                                                                                                       \
  };
OVK_DOWN_API(uint8_t, 1, 8u_C1R, int16_t)
OVK_DOWN_API(uint8_t, 3, 8u_C3R, int16_t)
OVK_DOWN_API(uint16_t, 1, 16u_C1R, int16_t)
OVK_DOWN_API(uint16_t, 3, 16u_C3R, int16_t)
OVK_DOWN_API(float, 1, 32f_C1R, float)
OVK_DOWN_API(float, 3, 32f_C3R, float)
#undef OVK_DOWN_API

// The 64-bit form behind the same shape.
struct ApiL {
  using Tap = float;
  static StatusCode size(ImageSize r, int k, int* s, int* b, float rate) {
    // Starting from -1 makes an unwritten output recognisable after the call.
    int64_t s64 = -1, b64 = -1;
    const StatusCode st = ovkiPyramidLayerDownGetSize_32f_C1R_L({r.width, r.height}, k, &s64, &b64, rate);
    *s = int(s64);
    // The buffer size is passed on if the call wrote one. Otherwise the caller's value stays as it
    // was, which is how the int forms behave for small regions.
    if (b64 >= 0) *b = int(b64);
    return st;
  }
  static StatusCode init(PyramidLayerDownState** p, ImageSize r, const float* kr, int k, int m, uint8_t* mem,
                         uint8_t* buf, float rate) {
    return ovkiPyramidLayerDownInit_32f_C1R_L(p, {r.width, r.height}, kr, k, m, mem, buf, rate);
  }
  static StatusCode run(const float* s, int ss, ImageSize sr, float* d, int ds, ImageSize dr, PyramidLayerDownState* st) {
    return ovkiPyramidLayerDown_32f_C1R_L(s, ss, {sr.width, sr.height}, d, ds, {dr.width, dr.height}, st);
  }
};

// A state allocated at exactly its queried size behind a guard page.
struct State {
  // Held through pointers so that returning a State by value moves the owners while the addresses
  // given to init stay put. They must live as long as st is in use.
  std::unique_ptr<Guarded<uint8_t>> mem, buf;
  PyramidLayerDownState* st = nullptr;
  StatusCode status = StatusOk;
};

// Runs the required sequence: query the sizes, allocate, then init. The init status is stored
// instead of checked here, because some tests expect a warning, and the size check is an EXPECT
// because gtest's ASSERT cannot be used in a function that returns a value.
template <class A>
State makeState(ImageSize roi, const std::vector<typename A::Tap>& taps, float rate) {
  State s;
  int ss = 0, bs = 0;
  EXPECT_EQ(A::size(roi, int(taps.size()), &ss, &bs, rate), StatusOk);
  s.mem = std::make_unique<Guarded<uint8_t>>(size_t(ss));
  // For small regions the query leaves bs at 0. One byte is still allocated so that init receives
  // a real pointer, since it refuses a null work buffer.
  s.buf = std::make_unique<Guarded<uint8_t>>(size_t(std::max(bs, 1)));
  s.status = A::init(&s.st, roi, taps.data(), int(taps.size()), 2, s.mem->data(), s.buf->data(), rate);
  return s;
}

// Takes the level size from the library itself, as the operation accepts no other destination size
// for a given source and rate.
ImageSize downOf(ImageSize s, float rate) {
  ImageSize d{};
  EXPECT_EQ(ovkiGetPyramidDownROI(s, &d, rate), StatusOk);
  return d;
}

// ---------------------------------------------------------------- reference
int64_t mir(int64_t x, int64_t n) {
  // With one sample the period below would be 0 and the remainder a division by zero.
  if (n == 1) return 0;
  // Mirroring without repeating the edge sample has period 2(n-1). For n = 5 the period is 8: x =
  // -2 becomes 6 and then 8 - 6 = 2, and x = 5 becomes 3.
  const int64_t p = 2 * (n - 1);
  // The remainder of a negative number is negative in C++, so the period is added and the
  // remainder taken again.
  int64_t m = ((x % p) + p) % p;
  return m < n ? m : p - m;
}

// Normalises a kernel by reading its left half and centre and mirroring them, so the right half of
// the input has no influence. 1 4 6 4 1 sums to 16 and becomes 512 2048 3072 2048 512 for 8u, a
// total of 8192; for 16u the taps are half of that and total 4096.
template <class T>
std::vector<typename Api<std::pair<T, std::integral_constant<int, 1>>>::Tap> normTaps(const std::vector<double>& k) {
  const int h = int(k.size()) / 2;
  std::vector<typename Api<std::pair<T, std::integral_constant<int, 1>>>::Tap> out(k.size());
  if constexpr (std::is_same_v<T, float>) {
    // Single precision, the fused sum and the multiplication by a reciprocal are deliberate parts
    // of the reference: a plain division could differ in the last bit, and float results are
    // compared for equality.
    float s = float(k[h]);
    for (int j = 0; j < h; ++j) s = std::fma(2.0f, float(k[j]), s);
    for (int j = 0; j <= h; ++j) out[j] = out[k.size() - 1 - j] = float(k[j]) * (1.0f / s);
  } else {
    int s = int(k[h]);
    for (int j = 0; j < h; ++j) s += 2 * int(k[j]);
    const int sh = std::is_same_v<T, uint8_t> ? 1 : 2;
    // The division truncates towards zero and the shift rounds down, so the order matters for taps
    // that do not divide evenly. The total can then fall short of 8192: 5 -1 7 -1 5 gives 2730
    // -546 3822 -546 2730, which adds up to 8190.
    for (int j = 0; j <= h; ++j) out[j] = out[k.size() - 1 - j] = int16_t((int(k[j]) * 16384 / s) >> sh);
  }
  return out;
}

// Holds pixel values times 8. For 8u that is 2040 at full scale, which leaves 16 bits room for the
// overshoot of negative taps; for 16u it is 524280, which needs 32 bits.
template <class T>
using InterOf = std::conditional_t<std::is_same_v<T, uint8_t>, int16_t, std::conditional_t<std::is_same_v<T, uint16_t>, int32_t, float>>;

template <class D>
D satI(int64_t v) {
  // Clamps in 64 bits before narrowing, so an overshoot ends at the limit of D instead of
  // wrapping.
  return D(std::clamp<int64_t>(v, std::numeric_limits<D>::min(), std::numeric_limits<D>::max()));
}

// Smoothed image of a w x h region with C channels (value times 8 for
// integers), by the rules of the normal and small regions.
template <class T, int C, class Tap>
std::vector<InterOf<T>> refSmooth(const std::vector<T>& src, int w, int h, const std::vector<Tap>& t) {
  // n counts samples, not pixels: channels are interleaved, and the column pass treats a row as n
  // independent columns.
  const int k = int(t.size()), r = k / 2, n = C * w;
  constexpr bool kF = std::is_same_v<T, float>;
  // q is the shift after the rows and sf the one after the columns, chosen so that the product of
  // both gains is 8. For 8u that is 8192 / 2^8 = 32, then 32 * 8192 / 2^15 = 8; for 16u it is 4096
  // / 2^10 = 4, then 4 * 4096 / 2^11 = 8.
  constexpr int q = std::is_same_v<T, uint8_t> ? 8 : 10, sf = std::is_same_v<T, uint8_t> ? 15 : 11;
  auto px = [&](int64_t y, int64_t x, int ch) { return src[(mir(y, h) * w + mir(x, w)) * C + ch]; };
  std::vector<InterOf<T>> out(size_t(n) * h);
  // When the kernel is at least as long as either side, each pixel is computed from its own k x k
  // window. The rounding differs from the two-pass path below, so the two branches cannot be
  // merged.
  if (k >= w || k >= h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int ch = 0; ch < C; ++ch) {
          if constexpr (kF) {
            float tot = 0;
            for (int a = 0; a < k; ++a) {
              float s = 0;
              for (int b = 0; b < k; ++b) s = std::fma(t[b], px(y - r + a, x - r + b, ch), s);
              tot = std::fma(t[a], s, tot);
            }
            out[(size_t(y) * w + x) * C + ch] = tot;
          } else {
            int64_t tot = 0;
            for (int a = 0; a < k; ++a) {
              int32_t s = 0;
              // Each product is shifted before it is added, unlike in the normal rows. Two
              // products of 400 give 1 + 1 = 2 here, whereas shifting their sum would give 800 >>
              // 8 = 3.
              for (int b = 0; b < k; ++b) s += (int32_t(t[b]) * px(y - r + a, x - r + b, ch)) >> q;
              tot += int64_t(t[a]) * s;
            }
            // One channel rounds to nearest by adding half a unit, while three channels just drop
            // the fraction.
            const int64_t v = C == 1 ? (tot + (int64_t(1) << (sf - 1))) >> sf : tot >> sf;
            out[(size_t(y) * w + x) * C + ch] = satI<InterOf<T>>(v);
          }
        }
    return out;
  }
  using Acc = std::conditional_t<kF, float, int32_t>;
  // Row results for integers stay in 32 bits without saturation; clamping to the intermediate type
  // waits until after the columns.
  std::vector<Acc> rows(size_t(n) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int ch = 0; ch < C; ++ch) {
        auto p = [&](int d) { return px(y, x + d, ch); };
        Acc v;
        // The mathematical sum is the same in each float branch, but the order of the fused steps
        // decides the last bit. Simplifying or reordering an expression would break the equality
        // checks. Using t[0] on both sides relies on the taps being symmetric.
        if constexpr (kF) {
          if (k == 3 && C == 1) v = std::fma(t[2], p(1), std::fma(t[1], p(0), t[0] * p(-1)));
          else if (k == 3) v = std::fma(t[0], p(1), std::fma(t[0], p(-1), t[1] * p(0)));
          else if (k == 5 && C == 1) v = std::fma(t[0], p(2), std::fma(t[1], p(1), std::fma(t[2], p(0), std::fma(t[1], p(-1), t[0] * p(-2)))));
          else if (k == 5) v = std::fma(t[2], p(0), std::fma(t[0], p(-2) + p(2), t[1] * (p(-1) + p(1))));
          else {
            v = t[r] * p(0);
            for (int d = 1; d <= r; ++d) v = std::fma(t[r + d], p(-d) + p(d), v);
          }
        } else {
          // Symmetric taps let the two mirrored neighbours be added before one multiplication. The
          // shift is applied once, to the finished sum.
          int32_t s = int32_t(t[r]) * p(0);
          for (int d = 1; d <= r; ++d) s += int32_t(t[r + d]) * (int32_t(p(-d)) + p(d));
          v = s >> q;
        }
        rows[size_t(y) * n + x * C + ch] = v;
      }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < n; ++x) {
      // s counts the rows of the window from 0 to k - 1, with the centre at s = r; rows outside
      // the image are mirrored.
      auto R = [&](int s) { return rows[size_t(mir(y - r + s, h)) * n + x]; };
      if constexpr (kF) {
        float v;
        if (k == 3) v = std::fma(t[2], R(2), std::fma(t[0], R(0), t[1] * R(1)));
        else if (k == 5 && x < n / 16 * 16) v = std::fma(t[0], R(0) + R(4), std::fma(t[2], R(2), t[1] * (R(1) + R(3))));
        else if (k == 5) v = std::fma(t[0], R(4), std::fma(t[0], R(0), t[1] * R(1)) + std::fma(t[2], R(2), t[1] * R(3)));
        else {
          v = t[0] * R(0);
          for (int s = 1; s < k; ++s) v = std::fma(t[s], R(s), v);
        }
        out[size_t(y) * n + x] = v;
      } else {
        // Here j is the distance from the centre: pr adds the two rows at that distance, and f is
        // their common tap as a float.
        auto pr = [&](int j) { return R(r - j) + R(r + j); };
        auto f = [&](int j) { return float(t[r + j]); };
        // The column sum is formed in float even for integer pixels, so sums beyond 24 significant
        // bits are already rounded at this point.
        float a;
        if (k == 3) a = std::fma(float(R(1)), f(0), float(pr(1)) * f(1));
        else if (k == 5) a = std::fma(float(R(2)), f(0), std::fma(float(pr(1)), f(1), float(pr(2)) * f(2)));
        else {
          a = f(0) * float(R(r));
          for (int j = 1; j <= r; ++j) a = std::fma(f(j), float(pr(j)), a);
        }
        int64_t v;
        // Full blocks of 8 samples scale the float sum and round ties to even, as nearbyint does
        // in the default rounding mode; the remainder of the row adds half and shifts, which
        // rounds ties up. A scaled value of 2.5 thus becomes 2 in a block and 3 in the tail.
        if (x < n / 8 * 8) {
          const double sc = double(a * std::ldexp(1.0f, -sf));
          v = int64_t(std::nearbyint(std::clamp(sc, double(std::numeric_limits<InterOf<T>>::min()), double(std::numeric_limits<InterOf<T>>::max()))));
        } else {
          int64_t s;
          // The tail for 3 and 5 taps reuses the float sum, cut to an integer. Longer kernels
          // recompute it exactly in 64 bits.
          if (k == 3 || k == 5) s = int64_t(a);
          else {
            s = int64_t(t[r]) * R(r);
            for (int j = 1; j <= r; ++j) s += int64_t(t[r + j]) * pr(j);
          }
          v = (s + (int64_t(1) << (sf - 1))) >> sf;
        }
        out[size_t(y) * n + x] = satI<InterOf<T>>(v);
      }
    }
  return out;
}

// Removes the factor of 8 with rounding and clamps to the pixel range: 2040 gives 2044 >> 3 = 255,
// and negative overshoot ends at 0. Float values carry no such factor and pass through.
template <class T>
T refFinal(InterOf<T> v) {
  if constexpr (std::is_same_v<T, float>) return v;
  else return T(std::clamp<int32_t>((int32_t(v) + 4) >> 3, 0, std::is_same_v<T, uint8_t> ? 255 : 65535));
}

// Blends a and b with weight f on b. The variants agree mathematically but round differently,
// depending on the level size (wide), the 64-bit interface (fusedL), the channel and the
// direction.
template <class T, int C>
InterOf<T> refInterp(InterOf<T> a, InterOf<T> b, float f, bool wide, bool fusedL, int ch, bool vert) {
  const float fa = float(a), fb = float(b);
  // Form 0 is for one channel. With three channels, form 1 rounds the a product first and form 2
  // the b product first. Channels 1 and 2 take form 2, and channel 0 takes form 1 except in the
  // horizontal pass of 16u.
  const int form = C == 1 ? 0 : ch != 0 ? 2 : (std::is_same_v<T, uint16_t> && !vert) ? 2 : 1;
  if constexpr (std::is_same_v<T, float>) {
    // The 64-bit interface uses the one-channel fused form at each level size, so this test must
    // come before the one for wide.
    if (fusedL || (wide && form == 0)) return std::fma(f, fb - fa, fa);
    if (wide) return form == 1 ? std::fma(f, fb, (1 - f) * fa) : std::fma(1 - f, fa, f * fb);
    return f * fb + (1 - f) * fa;
  } else {
    float v;
    if (wide && form == 0) v = std::fma(f, fb - fa, fa + 0.5f);
    else if (wide && form == 1) v = std::fma(f, fb, std::fma(1 - f, fa, 0.5f));
    else if (wide) v = std::fma(1 - f, fa, std::fma(f, fb, 0.5f));
    else v = f * fb + (1 - f) * fa + 0.5f;
    // Adding 0.5 and truncating rounds halves up for positive values, but the cast cuts towards
    // zero: -8.2 becomes -7.7 and then -7, not -8.
    return InterOf<T>(int32_t(v));
  }
}

// One level down by the reference.
template <class T, int C, class Tap>
std::vector<T> refDown(const std::vector<T>& src, int w, int h, const std::vector<Tap>& t, float rate, int dw, int dh,
                       bool fusedL) {
  // The result depends on which path a level takes: the one-pass form below, smoothing followed by
  // picking every second sample, or smoothing followed by bilinear resampling. The choice is made
  // anew for each level, since w and h shrink along a chain.
  const int k = int(t.size());
  std::vector<T> dst(size_t(dw) * dh * C);
  const double rd = rate;
  if constexpr (std::is_same_v<T, uint8_t> && C == 1) {
    // This path needs the five-tap kernel to be shorter than both sides and the rate to be 2
    // within a narrow band. Rows are filtered at the kept columns alone, and no times-8 image is
    // formed in between.
    if (k < w && k < h && rd > 1.99998 && rd < 2.00002 && k == 5) {
      std::vector<int32_t> hr(size_t(h) * dw);
      for (int y = 0; y < h; ++y)
        for (int j = 0; j < dw; ++j) {
          // The clamp matters when dw reaches past the decimated width; such columns repeat the
          // last source column.
          const int x = std::min(2 * j, w - 1);
          auto p = [&](int d) { return int32_t(src[size_t(y) * w + mir(x + d, w)]); };
          // The row result is narrowed to 16 bits without saturation. Binomial taps stay well
          // inside, at most 255 * 8192 >> 8 = 8160.
          hr[size_t(y) * dw + j] = int16_t((t[2] * p(0) + t[3] * (p(-1) + p(1)) + t[4] * (p(-2) + p(2))) >> 8);
        }
      for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j) {
          const int yc = std::min(2 * i, h - 1);
          auto H = [&](int d) { return hr[size_t(mir(yc + d, h)) * dw + j]; };
          const int32_t v = t[2] * H(0) + t[3] * (H(-1) + H(1)) + t[4] * (H(-2) + H(2));
          // The sum carries a gain of 32 * 8192 = 2^18, so the two constants add 0.75 of a grey
          // level and a fraction of a quarter or more rounds up: 100.25 gives 101.
          dst[size_t(i) * dw + j] = uint8_t(std::clamp(((v + (1 << 17) + (1 << 16)) >> 18), 0, 255));
        }
      return dst;
    }
  }
  std::vector<InterOf<T>> in = refSmooth<T, C>(src, w, h, t);
  const int n = C * w;
  // Decides between plain decimation and resampling. The comparison is in double, and 2.00002f
  // converts to slightly more than 2.00002, so the chain with that rate is resampled while the one
  // with 1.99999f is decimated.
  const bool band = (k < w && k < h && std::is_same_v<T, uint8_t> && C == 1) ? (rd > 1.99998 && rd < 2.00002)
                                                                            : (rd >= 1.99998 && rd <= 2.00002);
  if (band) {
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x)
        for (int ch = 0; ch < C; ++ch)
          dst[(size_t(y) * dw + x) * C + ch] = refFinal<T>(in[size_t(std::min(2 * y, h - 1)) * n + std::min(2 * x, w - 1) * C + ch]);
    return dst;
  }
  // Judged on the source size of the level, so one chain can start with the wide evaluation and
  // end with the other.
  const bool wide = h >= 4 && w >= 25;
  std::vector<InterOf<T>> hz(size_t(h) * dw * C);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < dw; ++x) {
      // The position is a fresh float product for each x, not a running sum, so rounding errors do
      // not build up. At rate 1.5, x = 3 gives 4.5, hence ix = 4 and f = 0.5.
      const float pos = float(x) * rate;
      const int ix = int(pos);
      const float f = pos - float(ix);
      for (int ch = 0; ch < C; ++ch) {
        const InterOf<T> a = in[size_t(y) * n + ix * C + ch];
        // The last column has no right neighbour and is copied. The sample at ix has already been
        // read, so dw must keep ix below w.
        hz[(size_t(y) * dw + x) * C + ch] = ix + 1 >= w ? a : refInterp<T, C>(a, in[size_t(y) * n + (ix + 1) * C + ch], f, wide, fusedL, ch, false);
      }
    }
  for (int y = 0; y < dh; ++y) {
    const float pos = float(y) * rate;
    const int iy = int(pos);
    const float f = pos - float(iy);
    for (int x = 0; x < dw * C; ++x) {
      // The vertical step works on horizontally blended values that were already rounded for
      // integer types. x runs over samples, so x % C recovers the channel.
      const InterOf<T> a = hz[size_t(iy) * dw * C + x];
      dst[size_t(y) * dw * C + x] = refFinal<T>(iy + 1 >= h ? a : refInterp<T, C>(a, hz[size_t(iy + 1) * dw * C + x], f, wide, fusedL, x % C, true));
    }
  }
  return dst;
}

// Integers cover their full range; floats reach slightly below zero so that negative values are
// exercised too.
template <class T>
std::vector<T> randomPixels(size_t n, uint64_t seed) {
  if constexpr (std::is_same_v<T, float>) return ovktest::uniform<float>(n, -1.0f, 255.0f, seed);
  else return ovktest::uniform<T>(n, T(0), std::numeric_limits<T>::max(), seed);
}

// Runs a whole chain through one state and compares each level with the
// reference applied to our own previous level.
template <class T, int C, class A, bool kL = false>
void checkChain(ImageSize roi, const std::vector<double>& kernel, float rate, uint64_t seed) {
  // The reference gets normalised taps, whereas init receives the kernel as given and has to
  // normalise it itself.
  const auto taps = normTaps<T>(kernel);
  std::vector<typename A::Tap> given(kernel.begin(), kernel.end());
  State s = makeState<A>(roi, given, rate);
  ASSERT_EQ(s.status, StatusOk);
  std::vector<T> cur = randomPixels<T>(size_t(roi.width) * roi.height * C, seed);
  ImageSize sz = roi;
  // Ends when both sides are 1, so a 1x1 region creates a state but runs no level.
  while (sz.width >= 2 || sz.height >= 2) {
    const ImageSize d = downOf(sz, rate);
    // Pads the source rows by 0, 1 or 2 elements depending on the width, so that tight and loose
    // steps both occur: width 33 has no padding, width 40 has one element.
    const int sstep = int(sizeof(T)) * C * sz.width + (sz.width % 3) * int(sizeof(T));
    std::vector<uint8_t> sb(size_t(sstep) * sz.height);
    for (int y = 0; y < sz.height; ++y) std::memcpy(sb.data() + size_t(y) * sstep, cur.data() + size_t(y) * sz.width * C, sizeof(T) * C * sz.width);
    // The destination has exactly the size of the level with tight rows, leaving no slack for
    // writes past its end.
    Guarded<T> out(size_t(d.width) * d.height * C);
    ASSERT_EQ(A::run(reinterpret_cast<const T*>(sb.data()), sstep, sz, out.data(), int(sizeof(T)) * C * d.width, d, s.st), StatusOk);
    const std::vector<T> want = refDown<T, C>(cur, sz.width, sz.height, taps, rate, d.width, d.height, kL);
    for (size_t i = 0; i < want.size(); ++i) {
      if constexpr (std::is_same_v<T, float>) {
        ASSERT_EQ(out[i], want[i]) << sz.width << "x" << sz.height << " k" << kernel.size() << " C" << C << " rate " << rate << " at " << i;
      } else {
        ASSERT_EQ(int(out[i]), int(want[i])) << sz.width << "x" << sz.height << " k" << kernel.size() << " C" << C << " rate " << rate << " at " << i;
      }
    }
    // Carrying on with the library's output means that each comparison covers a single level.
    cur = out.vec();
    sz = d;
  }
}

// Builds row k of Pascal's triangle by adding the previous row to itself shifted by one: 1 2 1
// leads to 1 3 3 1 and then 1 4 6 4 1 for k = 5.
std::vector<double> binomial(int k) {
  std::vector<double> v{1};
  for (int i = 1; i < k; ++i) {
    std::vector<double> n(v.size() + 1, 0);
    for (size_t j = 0; j < v.size(); ++j) n[j] += v[j], n[j + 1] += v[j];
    v = n;
  }
  return v;
}

struct ChainCase {
  ImageSize roi;
  int k;
  float rate;
};
// The cases mix regions larger than the kernel with ones that are not, such as 3x3 with three
// taps. Long chains also move from the normal to the small-region path as the levels shrink below
// the kernel length.
const ChainCase kChains[] = {{{40, 31}, 5, 2.0f},  {{37, 30}, 3, 2.0f},   {{33, 29}, 7, 2.0f},  {{61, 9}, 5, 1.5f},
                             {{26, 26}, 3, 1.01f}, {{50, 40}, 9, 3.3f},   {{30, 17}, 15, 1.7f}, {{9, 64}, 5, 10.0f},
                             {{24, 5}, 3, 1.99999f}, {{100, 7}, 5, 2.00002f}, {{6, 6}, 5, 2.0f},  {{3, 3}, 3, 2.0f},
                             {{19, 23}, 11, 2.5f}, {{1, 1}, 3, 2.0f}};

// Runs each case with two kernels and a new seed per chain. An ASSERT inside checkChain returns
// from that helper alone, so later cases still run, and the trace names the failing one.
template <class T, int C>
void runChains() {
  using A = Api<std::pair<T, std::integral_constant<int, C>>>;
  uint64_t seed = 11;
  for (const auto& c : kChains) {
    SCOPED_TRACE(testing::Message() << c.roi.width << "x" << c.roi.height << " k" << c.k << " rate " << c.rate);
    checkChain<T, C, A>(c.roi, binomial(c.k), c.rate, seed++);
    // A kernel with a negative tap pair and uneven taps, small enough that
    // 16u column sums stay within 32 bits.
    std::vector<double> odd(size_t(c.k));
    // For k = 5 this gives 5 -1 7 -1 5 with sum 15. The sum does not divide 16384, so the
    // truncation in the normalised taps is tested as well.
    for (int j = 0; j <= c.k / 2; ++j) odd[j] = odd[c.k - 1 - j] = (j % 3 == 1 ? -1.0 : 5.0 + j);
    checkChain<T, C, A>(c.roi, odd, c.rate, seed++);
  }
}

TEST(PyramidLayerDown, ChainsAgainstReference8u) { runChains<uint8_t, 1>(); runChains<uint8_t, 3>(); }
TEST(PyramidLayerDown, ChainsAgainstReference16u) { runChains<uint16_t, 1>(); runChains<uint16_t, 3>(); }
TEST(PyramidLayerDown, ChainsAgainstReference32f) {
  runChains<float, 1>();
  runChains<float, 3>();
  uint64_t seed = 99;
  // The last template argument selects the fused interpolation in the reference, which the 64-bit
  // interface uses throughout.
  for (const auto& c : kChains) checkChain<float, 1, ApiL, true>(c.roi, binomial(c.k), c.rate, seed++);
}

// Rate 2, 1 4 6 4 1: cv::pyrDown with its default mirrored border.
template <class T, int C, class A>
void checkOpenCv(int w, int h, double& worst) {
  // The type is built from the depth of T and the channel count, and the Mat wraps px without
  // copying, so px must outlive it.
  const int cvType = CV_MAKETYPE(cv::DataType<T>::depth, C);
  std::vector<T> px = randomPixels<T>(size_t(w) * h * C, uint64_t(w * 131 + h));
  cv::Mat src(h, w, cvType, px.data());
  cv::Mat ref;
  cv::pyrDown(src, ref);
  const ImageSize d = downOf({w, h}, 2.0f);
  ASSERT_EQ(d.width, ref.cols);
  ASSERT_EQ(d.height, ref.rows);
  std::vector<typename A::Tap> taps{1, 4, 6, 4, 1};
  State s = makeState<A>({w, h}, taps, 2.0f);
  ASSERT_EQ(s.status, StatusOk);
  std::vector<T> out(size_t(d.width) * d.height * C);
  ASSERT_EQ(A::run(px.data(), int(sizeof(T)) * C * w, {w, h}, out.data(), int(sizeof(T)) * C * d.width, d, s.st), StatusOk);
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width * C; ++x) {
      const double a = double(out[size_t(y) * d.width * C + x]), b = double(ref.ptr<T>(y)[x]);
      // Integers are compared in grey levels, floats relative to the expected value. The divisor
      // is at least 1 so that results near zero do not inflate the error.
      const double e = std::is_same_v<T, float> ? std::fabs(a - b) / std::max(1.0, std::fabs(b)) : std::fabs(a - b);
      // worst is shared by the calls for one pixel type, so the limits are checked once, after all
      // sizes.
      worst = std::max(worst, e);
    }
}

TEST(PyramidLayerDown, Rate2AgainstOpenCv) {
  cv::setNumThreads(1);
  const int sizes[][2] = {{6, 6}, {7, 9}, {33, 17}, {64, 48}, {641, 479}, {1, 1}, {3, 8}};
  double w8 = 0, w16 = 0, w32 = 0;
  for (const auto& s : sizes) {
    checkOpenCv<uint8_t, 1, Api<std::pair<uint8_t, std::integral_constant<int, 1>>>>(s[0], s[1], w8);
    checkOpenCv<uint8_t, 3, Api<std::pair<uint8_t, std::integral_constant<int, 3>>>>(s[0], s[1], w8);
    checkOpenCv<uint16_t, 1, Api<std::pair<uint16_t, std::integral_constant<int, 1>>>>(s[0], s[1], w16);
    checkOpenCv<uint16_t, 3, Api<std::pair<uint16_t, std::integral_constant<int, 3>>>>(s[0], s[1], w16);
    checkOpenCv<float, 1, Api<std::pair<float, std::integral_constant<int, 1>>>>(s[0], s[1], w32);
    checkOpenCv<float, 3, Api<std::pair<float, std::integral_constant<int, 3>>>>(s[0], s[1], w32);
    checkOpenCv<float, 1, ApiL>(s[0], s[1], w32);
  }
  std::printf("max difference from cv::pyrDown: 8u %g, 16u %g, 32f %g relative\n", w8, w16, w32);
  // Integer results may differ by one level because the intermediate rounding is not the same as
  // in cv::pyrDown; floats may differ by rounding noise.
  EXPECT_LE(w8, 1.0);
  EXPECT_LE(w16, 1.0);
  EXPECT_LE(w32, 1e-6);
}

TEST(PyramidLayerDown, StateSizes) {
  // Expected state sizes in the order of the calls below, with the 64-bit form last.
  const int normal[] = {1296, 1716, 1410, 1962, 1532, 2156, 1564};
  const int small[] = {911, 1617, 944, 1716, 952, 1728, 836};
  int got[2][7], buf[2][7];
  // With three taps, 4x4 is the smallest square region on the normal path, while 3x3 already
  // counts as small.
  for (int pass = 0; pass < 2; ++pass) {
    const ImageSize r = pass == 0 ? ImageSize{4, 4} : ImageSize{3, 3};
    // A marker that shows whether the query wrote a buffer size. Small regions must leave it in
    // place, as checked at the end.
    for (int i = 0; i < 7; ++i) buf[pass][i] = -7;
    EXPECT_EQ(ovkiPyramidLayerDownGetSize_8u_C1R(r, 3, &got[pass][0], &buf[pass][0], 2.0f), StatusOk);
    EXPECT_EQ(ovkiPyramidLayerDownGetSize_8u_C3R(r, 3, &got[pass][1], &buf[pass][1], 2.0f), StatusOk);
    EXPECT_EQ(ovkiPyramidLayerDownGetSize_16u_C1R(r, 3, &got[pass][2], &buf[pass][2], 2.0f), StatusOk);
    EXPECT_EQ(ovkiPyramidLayerDownGetSize_16u_C3R(r, 3, &got[pass][3], &buf[pass][3], 2.0f), StatusOk);
    EXPECT_EQ(ovkiPyramidLayerDownGetSize_32f_C1R(r, 3, &got[pass][4], &buf[pass][4], 2.0f), StatusOk);
    EXPECT_EQ(ovkiPyramidLayerDownGetSize_32f_C3R(r, 3, &got[pass][5], &buf[pass][5], 2.0f), StatusOk);
    int64_t s64 = 0, b64 = -7;
    EXPECT_EQ(ovkiPyramidLayerDownGetSize_32f_C1R_L({r.width, r.height}, 3, &s64, &b64, 2.0f), StatusOk);
    got[pass][6] = int(s64);
    buf[pass][6] = int(b64);
  }
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(got[0][i], normal[i]) << i;
    EXPECT_EQ(got[1][i], small[i]) << i;
    EXPECT_EQ(buf[0][i], i == 6 ? 64 : 32) << i;
    EXPECT_EQ(buf[1][i], -7) << i;
  }
}

// Constant images stay constant; an asymmetric kernel warns and smooths as
// its left half mirrored.
TEST(PyramidLayerDown, ConstantsAndAsymmetry) {
  using A = Api<std::pair<uint8_t, std::integral_constant<int, 1>>>;
  // Both kernels share the left half 1 2, so after mirroring they must give identical images.
  std::vector<int16_t> asym{1, 2, 3}, sym{1, 2, 1};
  State a = makeState<A>({20, 20}, asym, 1.5f);
  State b = makeState<A>({20, 20}, sym, 1.5f);
  // This status is a warning: the state is still initialised and is used below.
  EXPECT_EQ(a.status, StatusKernelNotSymmetric);
  ASSERT_EQ(b.status, StatusOk);
  std::vector<uint8_t> px = ovktest::uniform<uint8_t>(400, 0, 255, 5);
  const ImageSize d = downOf({20, 20}, 1.5f);
  std::vector<uint8_t> oa(size_t(d.width) * d.height), ob(oa.size());
  ASSERT_EQ(A::run(px.data(), 20, {20, 20}, oa.data(), d.width, d, a.st), StatusOk);
  ASSERT_EQ(A::run(px.data(), 20, {20, 20}, ob.data(), d.width, d, b.st), StatusOk);
  EXPECT_EQ(oa, ob);
  // The taps 1 2 1 normalise to 2048 4096 2048 without loss, so 201 becomes 1608 after smoothing
  // and (1608 + 4) >> 3 = 201 at the end.
  std::vector<uint8_t> flat(400, 201);
  ASSERT_EQ(A::run(flat.data(), 20, {20, 20}, oa.data(), d.width, d, b.st), StatusOk);
  for (uint8_t v : oa) ASSERT_EQ(v, 201);
}

TEST(PyramidLayerDown, Errors) {
  using A = Api<std::pair<uint16_t, std::integral_constant<int, 1>>>;
  std::vector<int16_t> taps{1, 4, 6, 4, 1};
  // Preset so that the sum check after the failing queries reveals a write to either output.
  int ss = 3, bs = 3;
  EXPECT_EQ(A::size({8, 8}, 5, nullptr, &bs, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::size({8, 8}, 5, &ss, nullptr, 2.0f), StatusNullPointer);
  // Size and kernel length are both invalid here, and the size must be reported first.
  EXPECT_EQ(A::size({0, 8}, 0, &ss, &bs, 2.0f), StatusBadSize);
  EXPECT_EQ(A::size({8, 8}, 4, &ss, &bs, 2.0f), StatusBadArgument);
  EXPECT_EQ(A::size({8, 8}, 1, &ss, &bs, 2.0f), StatusBadArgument);
  EXPECT_EQ(A::size({8, 8}, 5, &ss, &bs, 1.0f), StatusBadArgument);
  EXPECT_EQ(ss + bs, 6);
  // Far too small for a real state, which is enough because each init call below has to fail
  // before touching it.
  uint8_t mem[64] = {}, work[64] = {};
  PyramidLayerDownState* p = nullptr;
  // Compared with the next call, this fixes the order of checks: the bad argument is reported
  // before the null state pointer.
  EXPECT_EQ(A::init(nullptr, {8, 8}, taps.data(), 5, 1, mem, work, 2.0f), StatusBadArgument);
  EXPECT_EQ(A::init(nullptr, {8, 8}, taps.data(), 5, 2, mem, work, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::init(&p, {8, 8}, nullptr, 5, 2, mem, work, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::init(&p, {8, 8}, taps.data(), 5, 2, nullptr, work, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::init(&p, {8, 8}, taps.data(), 5, 2, mem, nullptr, 2.0f), StatusNullPointer);
  EXPECT_EQ(A::init(&p, {8, 0}, taps.data(), 5, 2, mem, nullptr, 2.0f), StatusBadSize);
  EXPECT_EQ(A::init(&p, {8, 8}, taps.data(), 5, 2, mem, work, 10.5f), StatusBadArgument);
  EXPECT_EQ(p, nullptr);
  for (uint8_t v : mem) ASSERT_EQ(v, 0);

  State s = makeState<A>({16, 12}, taps, 2.0f);
  ASSERT_EQ(s.status, StatusOk);
  std::vector<uint16_t> src(16 * 12, 100);
  Guarded<uint16_t> dst(8 * 6);
  dst.fill(7);
  // Records the contents that unchanged() compares against after each failing call.
  dst.snapshot();
  // Steps are in bytes: 16 pixels of 16u need 32. A step of 31 or 15 is both too short and odd and
  // must report the short step, while 33 and 17 are long enough and fail as odd. The destination
  // must match the decimated size exactly, so 9x6, 8x5 and a width of 7 for a source width of 15
  // are refused.
  struct C {
    const uint16_t* s;
    int ss;
    ImageSize sr;
    uint16_t* d;
    int ds;
    ImageSize dr;
    PyramidLayerDownState* st;
    StatusCode want;
  } cases[] = {
      {nullptr, 32, {16, 12}, dst.data(), 16, {8, 6}, s.st, StatusNullPointer},
      {src.data(), 32, {16, 12}, nullptr, 16, {8, 6}, s.st, StatusNullPointer},
      {src.data(), 32, {16, 12}, dst.data(), 16, {8, 6}, nullptr, StatusNullPointer},
      {src.data(), 32, {0, 12}, dst.data(), 16, {8, 6}, s.st, StatusBadSize},
      {src.data(), 31, {16, 12}, dst.data(), 16, {8, 6}, s.st, StatusBadStep},
      {src.data(), 32, {16, 12}, dst.data(), 15, {8, 6}, s.st, StatusBadStep},
      {src.data(), 32, {16, 12}, dst.data(), 17, {8, 6}, s.st, StatusStepNotElementMultiple},
      {src.data(), 33, {16, 12}, dst.data(), 16, {8, 6}, s.st, StatusStepNotElementMultiple},
      {src.data(), 32, {16, 12}, dst.data(), 18, {9, 6}, s.st, StatusBadSize},
      {src.data(), 32, {16, 12}, dst.data(), 16, {8, 5}, s.st, StatusBadSize},
      {src.data(), 32, {16, 12}, dst.data(), 16, {0, 6}, s.st, StatusBadSize},
      {src.data(), 32, {15, 12}, dst.data(), 16, {7, 6}, s.st, StatusBadSize},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(A::run(c.s, c.ss, c.sr, c.d, c.ds, c.dr, c.st), c.want);
    EXPECT_TRUE(dst.unchanged());
  }
  // A state serves only regions of its own type, layout and at most its size.
  Api<std::pair<uint16_t, std::integral_constant<int, 3>>> three;
  (void)three;
  // The region would fit the state and the steps are valid for three channels, so the channel
  // count is what gets refused.
  EXPECT_EQ(ovkiPyramidLayerDown_16u_C3R(src.data(), 96, {16, 2}, dst.data(), 48, {8, 1}, s.st), StatusBadArgument);
  std::vector<uint16_t> big(32 * 24);
  // The destination size is right for a 32x24 source, which leaves the state's 16x12 limit as the
  // reason for the error.
  EXPECT_EQ(A::run(big.data(), 64, {32, 24}, dst.data(), 32, {16, 12}, s.st), StatusBadSize);
  EXPECT_TRUE(dst.unchanged());
  // A NaN rate is stored and refused by the operation.
  State n = makeState<A>({16, 12}, taps, std::numeric_limits<float>::quiet_NaN());
  // makeState also expects the size query to accept the NaN rate, so the operation is the first
  // call that reports it.
  EXPECT_EQ(n.status, StatusOk);
  EXPECT_EQ(A::run(src.data(), 32, {16, 12}, dst.data(), 16, {8, 6}, n.st), StatusBadArgument);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
