// Remap: every type and layout, nearest and linear, plain and smooth-edge,
// bit for bit against a scalar reference of the rounding rules; cv::remap
// (float maps, transparent border) as an outside reference with measured
// bounds; small-source lowering; worked values; errors that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/remap_fns.h"
#include "ovki.h"

namespace {

using ovktest::Fns;
using ovktest::Map;
using ovktest::RemapFn;

// Both tables are indexed by the layout number that also selects the function in Fns<T>::f. This
// one is the stored stride of a pixel in elements, so it sizes rows and addresses pixels.
constexpr int kElems[4] = {1, 3, 4, 4};   // C1, C3, C4, AC4
// Elements a call may change. AC4 stores four but writes three, so the fourth must keep the
// destination's old value, which the comparison checks because it runs over all stored elements.
constexpr int kWritten[4] = {1, 3, 4, 3};

// Integers span the whole range of T. They are drawn as long long because
// std::uniform_int_distribution is not defined for 8-bit types. Floats stay within -100..100.
template <class T>
T randomValue(std::mt19937_64& g) {
  // The floating types must be split off at compile time: numeric_limits<T>::min() is the smallest
  // positive normal number for them, not the lowest value.
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(std::uniform_real_distribution<double>(-100.0, 100.0)(g));
  } else {
    return static_cast<T>(std::uniform_int_distribution<long long>(std::numeric_limits<T>::min(),
                                                                   std::numeric_limits<T>::max())(g));
  }
}

// Rounds integers with nearbyint, so in the default rounding mode halves go to even: 22.5 gives 22
// and 23.5 gives 24. Nothing is saturated, so v must already fit T. That holds for the linear and
// band results, which are blends with weights between 0 and 1; kernels that overshoot go through
// sat or border.
template <class T, class P>
T toT(P v) {
  if constexpr (std::is_floating_point_v<T>) return static_cast<T>(v);
  else return static_cast<T>(std::nearbyint(v));
}

// Reference of the rules, one pixel at a time. Images are dense: element
// (c, r, k) at (r * w + c) * n + k.
template <class T>
struct Ref {
  using P = Map<T>;
  // Held by reference, so the vector has to outlive the Ref and keep its size.
  const std::vector<T>& src;
  // Image width and height, then elements stored and elements written per pixel.
  int w, h, n, wr;
  // Inclusive bounds of the clip rectangle after cutting it to the image. The default rectangle
  // {3, 2, 15, 30} on 23 x 17 pixels gives columns 3..17 and rows 2..16.
  int xMin, yMin, xMax, yMax;
  // No clamping happens here; each kernel must bring c and r into the image first. The row is
  // widened to size_t before the multiplication.
  T s(long c, long r, int k) const { return src[(static_cast<size_t>(r) * w + c) * n + k]; }

  // Truncation stands in for floor, which is right because positions inside the clip rectangle are
  // not negative. Halves go up: 20.5 reads column 21. A position at xMax still reads xMax, so no
  // bounds step is needed.
  void nearest(P x, P y, T* d) const {
    const long c = static_cast<long>(x + P(0.5)), r = static_cast<long>(y + P(0.5));
    for (int k = 0; k < wr; ++k) d[k] = s(c, r, k);
  }
  // Interior of the linear kernels placed by the image edge (fused steps).
  void linearImage(P x, P y, T* d, bool roundedProd) const {
    // The neighbourhood is placed by the image, not by the clip rectangle, so it may read pixels
    // outside the rectangle.
    long ix = static_cast<long>(x), iy = static_cast<long>(y);
    // On the last column the cell moves one back so that ix + 1 exists, and the fraction becomes
    // 1: with w = 23, x = 22 gives ix = 21 and fx = 1. This needs an image at least 2 pixels wide
    // and high.
    if (ix == w - 1) --ix;
    if (iy == h - 1) --iy;
    const P fx = x - P(ix), fy = y - P(iy);
    for (int k = 0; k < wr; ++k) {
      const P a = s(ix, iy, k), b = s(ix + 1, iy, k), e = s(ix, iy + 1, k), f = s(ix + 1, iy + 1, k);
      // Each row is one fused step, rounded once. Writing it as a product and a sum could change
      // the last bit, and the comparison is bitwise.
      const P top = std::fma(fx, b - a, a), bot = std::fma(fx, f - e, e);
      P v;
      if (roundedProd) {
        // Here the product is rounded before the addition, so the column step rounds twice,
        // against once in the fused branch. interior asks for it for one-channel 32f with smooth
        // edges.
        const P p = fy * (bot - top);
        v = top + p;
      } else {
        v = std::fma(fy, bot - top, top);
      }
      d[k] = toT<T>(v);
    }
  }
  // Plain linear of 8u, 16u, 32f: neighbourhood inside the clip rectangle.
  void linearClip(P x, P y, T* d) const {
    long ix = static_cast<long>(x), iy = static_cast<long>(y);
    // As in linearImage, but the step back is tied to the last column of the clip rectangle. A
    // rectangle holding just column 0 gives ix = -1 and fx = 1.
    if (ix == xMax) ix = xMax - 1;
    if (iy == yMax) iy = yMax - 1;
    // Clamps the left and upper taps for that case. With ix = -1 both taps read column 0, and the
    // full weight lies on ix + 1, so the clamped sample counts for nothing.
    const long lx = ix < 0 ? 0 : ix, ly = iy < 0 ? 0 : iy;
    const P fx = x - P(ix), fy = y - P(iy);
    for (int k = 0; k < wr; ++k) {
      const T a = s(lx, ly, k), b = s(ix + 1, ly, k), e = s(lx, iy + 1, k), f = s(ix + 1, iy + 1, k);
      if constexpr (std::is_same_v<T, uint8_t>) {
        // Fixed point with 16384 as 1. The weights are rounded to whole steps first, so positions
        // closer than about 1/16384 pixel can give the same result.
        const int wx = static_cast<int>(std::nearbyint(fx * 16384.0f));
        const int wy = static_cast<int>(std::nearbyint(fy * 16384.0f));
        // The row sums drop 8 bits so that the column step still fits in int: 255 * 16384 >> 8 is
        // 16320, and 16320 * 16384 stays below 2^31.
        const int hu = (a * (16384 - wx) + b * wx) >> 8, hl = (e * (16384 - wx) + f * wx) >> 8;
        // Of 28 fraction bits 20 are left, and the small addend makes this nearly a truncation.
        // Samples 10, 20 over 30, 40 at fractions 0.25 and 0.5 give rows 800 and 2080, then 22.5,
        // stored as 22.
        d[k] = static_cast<T>((hu * (16384 - wy) + hl * wy + 33) >> 20);
      } else if (n == 1) {
        // One channel weights both samples, while more channels add a scaled difference. The two
        // forms are equal on paper but round differently, so they can't be merged without breaking
        // the bitwise match.
        const P up = P(a) * (1 - fx) + P(b) * fx, lo = P(e) * (1 - fx) + P(f) * fx;
        d[k] = toT<T>(up * (1 - fy) + lo * fy);
      } else {
        const P up = P(a) + fx * (P(b) - P(a)), lo = P(e) + fx * (P(f) - P(e));
        d[k] = toT<T>(up + fy * (lo - up));
      }
    }
  }
  // Edge pixel and distances of a band position; an inside axis has
  // distance 1.
  void edge(P x, P y, long& c, long& r, P& dx, P& dy, bool& ox, bool& oy) const {
    // Starting at 1 lets callers multiply dx and dy without asking which axis is outside. With
    // columns 3..17, x = 2.25 gives c = 3 and dx = 0.75. An axis that is inside truncates its
    // coordinate, so y = 20.7 reads row 20, even for kinds that would interpolate there.
    dx = dy = 1;
    ox = oy = true;
    if (x < xMin) c = xMin, dx = P(xMin) - x;
    else if (x > xMax) c = xMax, dx = x - P(xMax);
    else c = static_cast<long>(x), ox = false;
    if (y < yMin) r = yMin, dy = P(yMin) - y;
    else if (y > yMax) r = yMax, dy = y - P(yMax);
    else r = static_cast<long>(y), oy = false;
  }
  // Blends the edge pixel with what the destination already holds, so d is input as well as
  // output. The weight of the old value grows from 0 at the rectangle to 1 one pixel out, which
  // joins the interior to the untouched area without a jump.
  void band(P x, P y, T* d) const {
    long c, r;
    P dx, dy;
    bool ox, oy;
    edge(x, y, c, r, dx, dy, ox, oy);
    // In a corner this is 1 - (1 - dx) * (1 - dy), written as one fused step: dx = dy = 0.5 keeps
    // 0.75 of the old value. Beside an edge the single outside distance is the weight.
    const P wt = ox && oy ? std::fma(1 - dx, dy - 1, P(1)) : ox ? dx : dy;
    for (int k = 0; k < wr; ++k) {
      const P e = s(c, r, k), dv = d[k];
      // With wt in 0..1 the result lies between the old value and the edge sample, so toT needs no
      // saturation.
      d[k] = toT<T>(std::fma(wt, dv - e, e));
    }
  }
  // 64f Lanczos band: (1 - w) E + w D, the edge share rounded first.
  void band64(P x, P y, T* d) const {
    long c, r;
    P dx, dy;
    bool ox, oy;
    edge(x, y, c, r, dx, dy, ox, oy);
    // The same weights as in band, but derived from the edge share: a corner with dx = dy = 0.5
    // gives share 0.25 and wt 0.75. Since the inside axis has distance 1, dx * dy is the outside
    // distance when one axis is outside.
    const P share = ox && oy ? (1 - dy) * (1 - dx) : 1 - dx * dy;
    const P wt = ox && oy ? 1 - share : dx * dy;
    // The product with the old value is rounded first and the edge term is then fused onto it;
    // swapping the two could change the last bit.
    for (int k = 0; k < wr; ++k) d[k] = static_cast<T>(std::fma(share, P(s(c, r, k)), wt * P(d[k])));
  }

  // Rounds halves to even and clamps to the range of T, while floats pass through. Cubic,
  // Catmull-Rom and Lanczos weights can be negative, so results can leave the range: -25 becomes 0
  // in 16u. Converting such a value without the clamp would be undefined.
  template <class Q>
  static Q sat(Q v) {
    if constexpr (std::is_floating_point_v<T>) {
      return v;
    } else {
      const Q r = std::nearbyint(v);
      return std::min<Q>(std::max<Q>(r, std::numeric_limits<T>::min()), std::numeric_limits<T>::max());
    }
  }
  // Border results of the exact routes: halves away from zero, saturated,
  // NaN 0; 32f
  // flushes tiny magnitudes to +0.
  static T border(double r) {
    if constexpr (std::is_same_v<T, double>) {
      return r;
    } else if constexpr (std::is_same_v<T, float>) {
      // A NaN fails this comparison and goes on to the cast, so 32f keeps it as NaN, unlike the
      // integer types.
      return std::fabs(r) < 1.1754943508222875e-38 ? 0.0f : static_cast<float>(r);
    } else {
      // Must come before the range tests: NaN fails both of them and would reach an integer
      // conversion, which is undefined for it.
      if (std::isnan(r)) return 0;
      if (r > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
      if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
      // Negative halves move away from zero: -2.5 - 0.5 is -3, and ceil keeps it. The floor form
      // below would turn -2.5 into -2.
      if (std::is_signed_v<T> && r < 0) return static_cast<T>(std::ceil(r - 0.5));
      return static_cast<T>(std::floor(r + 0.5));
    }
  }
  // First of four consecutive taps, shifted inward at the borders instead of clamping single taps.
  // With last = 99, x = 20 starts at 19, x = 0.5 starts at 0 and x = 99 starts at 96. At least 4
  // pixels are needed for the window to stay inside.
  static long cubicStart(long i, int last) {
    i = std::min<long>(i, last - 2);
    return i > 0 ? i - 1 : i;
  }
  // Lagrange cubic of the nodes -1..2 in the working precision; sums in
  // pairs (one channel), fused pairs (more), and for 64f fused cross pairs
  // (one channel) or a fused chain (more).
  void cubicLagrange(P x, P y, T* d) const {
    const long sx = cubicStart(static_cast<long>(x), w - 1), sy = cubicStart(static_cast<long>(y), h - 1);
    // u is measured from the second tap, so the taps sit at -1, 0, 1 and 2. At u = 0 the weights
    // are 0, 1, 0, 0, and at u = 0.5 they are -1/16, 9/16, 9/16, -1/16.
    auto weights = [](P u, P* wt) {
      const P q = u * u, sixth = P(1) / P(6), third = P(-1) / P(3);
      wt[0] = std::fma(q, P(0.5) - u * sixth, u * third);
      wt[1] = (q - 1) * (u * P(0.5) - 1);
      wt[2] = std::fma(u * P(0.5), u - q, u);
      wt[3] = (u * sixth) * (q - 1);
    };
    P wx[4], wy[4];
    // u lies in 0..1 in the interior but reaches -1 at the first column and 2 at the last, because
    // cubicStart moved the window and not the position. x = 0.5 gives u = -0.5.
    weights((x - P(sx)) - 1, wx);
    weights((y - P(sy)) - 1, wy);
    const bool dbl = std::is_same_v<T, double>;
    // Four evaluation orders for one sum of four products. The choice depends on the type and on
    // the stored channel count n, so AC4 follows the C4 order although it writes three elements.
    auto rowSum = [&](const P* wt, const P* p) -> P {
      if (!dbl && n == 1) return (wt[0] * p[0] + wt[1] * p[1]) + (wt[2] * p[2] + wt[3] * p[3]);
      if (!dbl) return std::fma(wt[1], p[1], wt[0] * p[0]) + std::fma(wt[3], p[3], wt[2] * p[2]);
      if (n == 1) return std::fma(wt[2], p[2], wt[0] * p[0]) + std::fma(wt[3], p[3], wt[1] * p[1]);
      return std::fma(wt[3], p[3], std::fma(wt[2], p[2], std::fma(wt[1], p[1], wt[0] * p[0])));
    };
    for (int k = 0; k < wr; ++k) {
      P r[4];
      for (int j = 0; j < 4; ++j) {
        P p[4];
        for (int i = 0; i < 4; ++i) p[i] = P(s(sx + i, sy + j, k));
        r[j] = rowSum(wx, p);
      }
      P out;
      // One-channel 8u, 16u, 16s and 32f pair rows 0 with 2 and 1 with 3 here, while their row
      // sums pair neighbours. The other cases use the same order in both directions.
      if (!dbl && n == 1) out = (wy[0] * r[0] + wy[2] * r[2]) + (wy[1] * r[1] + wy[3] * r[3]);
      else out = rowSum(wy, r);
      d[k] = static_cast<T>(sat(out));
    }
  }
  // Plain 8u: Q14 weights at 1/512 steps, rows >> 8, column rounded half up.
  void cubicQ14(P x, P y, T* d) const {
    const long sx = cubicStart(static_cast<long>(x), w - 1), sy = cubicStart(static_cast<long>(y), h - 1);
    // t is measured from the first tap, so it runs over 0..3, unlike the u of cubicLagrange.
    auto weights = [](float t, int* wt) {
      // The position snaps to the nearest 1/512 before any weight is formed, so t = 1.5 becomes k
      // = 768.
      const int k = static_cast<int>(std::nearbyint(t * 512.0f));
      // Product form of the Lagrange weight for nodes 0..3, scaled to 16384 and rounded weight by
      // weight. t = 1.5 gives -1024, 9216, 9216, -1024.
      auto lg = [](double v, int node) {
        double num = 1, den = 1;
        for (int m = 0; m < 4; ++m)
          if (m != node) num *= v - m, den *= node - m;
        return static_cast<int>(std::lround(16384.0 * num / den));
      };
      for (int node = 0; node < 4; ++node) wt[node] = lg(k / 512.0, node);
    };
    int wx[4], wy[4];
    weights(float(x) - float(sx), wx);
    weights(float(y) - float(sy), wy);
    for (int k = 0; k < wr; ++k) {
      // Half of 2^20, which makes the final shift round halves up.
      int acc = 524288;
      for (int j = 0; j < 4; ++j) {
        int hsum = 0;
        for (int i = 0; i < 4; ++i) hsum += int(s(sx + i, sy + j, k)) * wx[i];
        // Dropping 8 bits per row keeps the total in int; 255 * 16384 * 16384 would not fit. For a
        // flat area of 100 each row gives 6400, and 6400 * 16384 plus the rounding term, shifted
        // by 20, is 100 again.
        acc += (hsum >> 8) * wy[j];
      }
      // Overshoot next to a step can push the sum below 0 or above 255, hence the clamp before
      // narrowing.
      d[k] = static_cast<T>(std::clamp(acc >> 20, 0, 255));
    }
  }
  // Plain 32f: power-form weights, separately rounded.
  void cubicPower(P x, P y, T* d) const {
    const long sx = cubicStart(static_cast<long>(x), w - 1), sy = cubicStart(static_cast<long>(y), h - 1);
    // One row per tap, with the coefficients of 1, u, u^2 and u^3 in that order. The polynomials
    // are those of cubicLagrange, but thirds and sixths are rounded as float constants, so the
    // results can differ in the last bits.
    const float C[4][4] = {{0, -1.0f / 3, 0.5f, -1.0f / 6}, {1, -0.5f, -1, 0.5f}, {0, 1, 0.5f, -0.5f},
                           {0, -1.0f / 6, 0, 1.0f / 6}};
    auto weights = [&](float u, float* wt) {
      const float u2 = u * u, u3 = u * u2;
      // High powers are paired with each other and low ones with each other. The order belongs to
      // the expected bits, as does the pairing in the sums further down.
      for (int j = 0; j < 4; ++j) wt[j] = (C[j][3] * u3 + C[j][2] * u2) + (C[j][1] * u + C[j][0]);
    };
    float wx[4], wy[4];
    weights((float(x) - float(sx)) - 1, wx);
    weights((float(y) - float(sy)) - 1, wy);
    for (int k = 0; k < wr; ++k) {
      float r[4];
      for (int j = 0; j < 4; ++j) {
        float p[4];
        for (int i = 0; i < 4; ++i) p[i] = float(s(sx + i, sy + j, k));
        r[j] = (p[0] * wx[0] + p[1] * wx[1]) + (p[2] * wx[2] + p[3] * wx[3]);
      }
      // The column sum pairs rows 0 with 2 and 1 with 3, unlike the row sum. There is no clamp
      // because the result stays a float.
      d[k] = static_cast<T>((r[0] * wy[0] + r[2] * wy[2]) + (r[1] * wy[1] + r[3] * wy[3]));
    }
  }
  // Catmull-Rom: interior in the working precision, border clamped in
  // double.
  void catmullRom(P x, P y, T* d) const {
    // The nudge makes a position just below an integer count as that integer, and the fraction may
    // then be slightly negative because it is taken from the unchanged x. In single precision the
    // addition has no effect from 2 upwards, where half the spacing of floats exceeds 1e-7.
    const long ix = static_cast<long>(x + P(1e-7)), iy = static_cast<long>(y + P(1e-7));
    const P tx = x - P(ix), ty = y - P(iy);
    // True when the taps ix - 1 .. ix + 2 lie inside the image on both axes. The clip rectangle
    // plays no part, so pixels near its edge still use real neighbours.
    if (ix >= 1 && ix <= w - 3 && iy >= 1 && iy <= h - 3) {
      // Factored form sharing a = t * (t - 1) / 2 and the half step hh. At t = 0.5 it gives -1/16,
      // 9/16, 9/16, -1/16, and at t = 0 it gives 0, 1, 0, 0.
      auto weights = [](P t, P* wt) {
        const P hh = t * P(0.5), a = (t - 1) * hh, q = (t * t) * 3;
        wt[3] = t * a;
        wt[0] = a * (1 - t);
        wt[1] = std::fma(hh, std::fma(t, P(-5), q), P(1));
        wt[2] = hh * (1 + std::fma(t, P(4), -q));
      };
      P wx[4], wy[4];
      weights(tx, wx);
      weights(ty, wy);
      // Decided by the stored channels and the type: one-channel data other than 64f sums plain
      // pairs, everything else fuses within the pairs.
      const bool pairs = n == 1 && !std::is_same_v<T, double>;
      auto sum = [&](const P* wt, const P* p) -> P {
        if (pairs) return (wt[0] * p[0] + wt[1] * p[1]) + (wt[2] * p[2] + wt[3] * p[3]);
        return std::fma(wt[1], p[1], wt[0] * p[0]) + std::fma(wt[3], p[3], wt[2] * p[2]);
      };
      for (int k = 0; k < wr; ++k) {
        P r[4];
        for (int j = 0; j < 4; ++j) {
          P p[4];
          for (int i = 0; i < 4; ++i) p[i] = P(s(ix - 1 + i, iy - 1 + j, k));
          r[j] = sum(wx, p);
        }
        // The interior rounds halves to even through sat, while the border path below rounds them
        // away from zero. The same 2.5 therefore becomes 2 here and 3 near the image edge.
        d[k] = static_cast<T>(sat(sum(wy, r)));
      }
      return;
    }
    // The same polynomials as above in power form. The fraction is widened before it is squared
    // and cubed; doing that in float would give another result, as the edge case in
    // WorkedValuesHigherKinds pins down.
    auto weights = [](P tf, double* wt) {
      const double t = tf, t2 = t * t, t3 = t2 * t;
      wt[0] = (-0.5 * t3 + t2) - 0.5 * t;
      wt[1] = (1.5 * t3 - 2.5 * t2) + 1;
      wt[2] = (-1.5 * t3 + 2 * t2) + 0.5 * t;
      wt[3] = 0.5 * t3 - 0.5 * t2;
    };
    double wx[4], wy[4];
    weights(tx, wx);
    weights(ty, wy);
    // Taps outside the image repeat its edge pixel: at x = 0.5 columns -1, 0, 1, 2 become 0, 0, 1,
    // 2.
    auto cl = [](long v, int hi) { return std::clamp<long>(v, 0, hi); };
    for (int k = 0; k < wr; ++k) {
      double r[4];
      for (int j = 0; j < 4; ++j) {
        const long row = cl(iy - 1 + j, h - 1);
        double p[4];
        for (int i = 0; i < 4; ++i) p[i] = double(s(cl(ix - 1 + i, w - 1), row, k));
        r[j] = (wx[0] * p[0] + wx[1] * p[1]) + (wx[2] * p[2] + wx[3] * p[3]);
      }
      d[k] = border((wy[0] * r[0] + wy[1] * r[1]) + (wy[2] * r[2] + wy[3] * r[3]));
    }
  }
  // Window of three lobes. The test for 0 avoids 0 / 0 at the centre. The function does not cut
  // off beyond distance 3, so the table lookup that calls it has to.
  static double lanczosL(double t) {
    auto sinc = [](double v) { return v == 0 ? 1.0 : std::sin(M_PI * v) / (M_PI * v); };
    return sinc(t) * sinc(t / 3);
  }
  // Lanczos: table weights in single precision where the 6 x 6 window is
  // inside the image (not for 64f), else exact clamped weights in double.
  void lanczos(P x, P y, T* d) const {
    // The same nudge as in catmullRom, so that a position barely under an integer selects that
    // integer.
    const long ix = static_cast<long>(x + P(1e-7)), iy = static_cast<long>(y + P(1e-7));
    // The window covers ix - 2 .. ix + 3, so ix may reach w - 4 at most. 64f takes the exact path
    // even when this is true.
    const bool inner = ix >= 2 && ix < w - 3 && iy >= 2 && iy < h - 3;
    if (inner && !std::is_same_v<T, double>) {
      // Emulates a table with 100 entries per pixel of distance. Distances are capped at 3, the
      // end of the window, before they are scaled.
      auto weights = [](float f, float* wt) {
        float sum = 0;
        for (int k = 0; k < 6; ++k) {
          const float sd = std::min(std::fabs((-f - 2) + float(k)), 3.0f) * 100;
          const int j = int(sd);
          // Whole distances are forced to 1 or 0 because sin of a rounded multiple of pi is not
          // exactly 0. An integer position then returns its sample exactly. Entries from 300 on
          // are 0, which also covers the read of j + 1 at the cap.
          auto tb = [](int i) { return i == 0 ? 1.0f : (i % 100 == 0 || i >= 300) ? 0.0f : float(lanczosL(i / 100.0)); };
          // Linear interpolation between neighbouring entries: a distance of 0.255 gives 25.5,
          // halfway between entries 25 and 26.
          wt[k] = std::fma(tb(j + 1) - tb(j), sd - float(j), tb(j));
          sum += wt[k];
        }
        // The raw weights do not add up to exactly 1; without the division a flat area would
        // change brightness.
        for (int k = 0; k < 6; ++k) wt[k] /= sum;
      };
      float wx[6], wy[6];
      weights(float(x) - float(ix), wx);
      weights(float(y) - float(iy), wy);
      for (int k = 0; k < wr; ++k) {
        float acc = 0;
        for (int j = 0; j < 6; ++j) {
          float r = 0;
          // Plain left-to-right accumulation in float, with neither pairs nor fused steps.
          for (int i = 0; i < 6; ++i) r += wx[i] * float(s(ix - 2 + i, iy - 2 + j, k));
          acc += wy[j] * r;
        }
        d[k] = static_cast<T>(sat(acc));
      }
      return;
    }
    // Offset of the first tap from the position, in the working precision. The two forms group the
    // subtraction differently and may round differently, so the type decides which one applies.
    const P ax = std::is_same_v<T, double> ? (P(-2) - x) + P(ix) : P(-2) - (x - P(ix));
    const P ay = std::is_same_v<T, double> ? (P(-2) - y) + P(iy) : P(-2) - (y - P(iy));
    auto weights = [](P a, double* wt) {
      double sum = 0;
      // Offsets grow by one per tap: a fraction of 0.25 runs from -2.25 to 2.75.
      P t = a;
      for (int k = 0; k < 6; ++k, t += 1) {
        wt[k] = t > -3 && t < 3 ? [&] {
          auto sinc = [](double v) { return v == 0 ? 1.0 : std::sin(M_PI * v) / (M_PI * v); };
          // The division by 3 happens in the working precision before widening. lanczosL divides
          // in double, so calling it here could give slightly different weights for float
          // positions.
          return sinc(double(t)) * sinc(double(t / P(3)));
        }() : 0.0;
        sum += wt[k];
      }
      for (int k = 0; k < 6; ++k) wt[k] /= sum;
    };
    double wx[6], wy[6];
    weights(ax, wx);
    weights(ay, wy);
    for (int k = 0; k < wr; ++k) {
      double acc = 0;
      for (int j = 0; j < 6; ++j) {
        // Rows and columns outside the image repeat the edge pixel. The weights stay as computed,
        // so the edge pixel collects the share of its missing neighbours.
        const long row = std::clamp<long>(iy - 2 + j, 0, h - 1);
        double r = 0;
        for (int i = 0; i < 6; ++i) r += wx[i] * double(s(std::clamp<long>(ix - 2 + i, 0, w - 1), row, k));
        acc += wy[j] * r;
      }
      d[k] = border(acc);
    }
  }

  // Chooses the kernel for a position inside the clip rectangle. The smooth flag matters here too,
  // not just in the band: linear 8u, 16u and 32f and cubic 8u and 32f use other arithmetic when it
  // is set.
  void interior(P x, P y, T* d, int kind, bool smooth) const {
    // Types whose plain linear kernel is placed by the clip rectangle; 16s and 64f are placed by
    // the image in both modes.
    const bool clipKernel = std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t> || std::is_same_v<T, float>;
    switch (kind) {
      case InterpNearest: return nearest(x, y, d);
      case InterpLinear:
        if (smooth) return linearImage(x, y, d, std::is_same_v<T, float> && n == 1);
        return clipKernel ? linearClip(x, y, d) : linearImage(x, y, d, false);
      case InterpCubic:
        if (!smooth && std::is_same_v<T, uint8_t>) return cubicQ14(x, y, d);
        if (!smooth && std::is_same_v<T, float>) return cubicPower(x, y, d);
        return cubicLagrange(x, y, d);
      case InterpCubicParam: return catmullRom(x, y, d);
      default: return lanczos(x, y, d);
    }
  }
  // Entry point for one pixel. d must hold the old destination value on entry, because positions
  // outside leave it alone and the band blends with it.
  void pixel(P x, P y, T* d, int kind, bool smooth) const {
    // Both bounds are inclusive and compared with the raw position, before any rounding to a
    // pixel.
    const bool in = x >= xMin && x <= xMax && y >= yMin && y <= yMax;
    if (!smooth) {
      if (in) interior(x, y, d, kind, false);
      return;
    }
    // The band includes the distance of exactly 1, where the old value has weight 1. With columns
    // 3..17, x = 2 is blended and keeps the old value, and x = 1.99 is skipped.
    if (x < xMin - 1 || x > xMax + 1 || y < yMin - 1 || y > yMax + 1) return;
    if (in) interior(x, y, d, kind, true);
    else if (kind == InterpLanczos && std::is_same_v<T, double>) band64(x, y, d);
    else band(x, y, d);
  }
};

// Coordinates around an axis of `len` pixels: uniform values, integers and
// halves, and the exact clip bounds with their neighbours.
template <class P>
P coord(std::mt19937_64& g, int len, int lo, int hi) {
  // Picks 5 to 7 fall to the default, so three of eight values are plain uniform ones and the rest
  // aim at special positions. No pick yields NaN; the worked-value tests cover that.
  const int pick = static_cast<int>(g() % 8);
  std::uniform_real_distribution<double> u(-2.0, len + 1.0);
  switch (pick) {
    case 0: return static_cast<P>(std::floor(u(g)));
    case 1: return static_cast<P>(std::floor(2 * u(g)) / 2);
    case 2: return static_cast<P>(g() % 2 ? lo : hi);
    // The outer limit of the smooth band, hit exactly or missed by a quarter pixel to either side:
    // for lo = 3 the values 2, 1.75 and 2.25.
    case 3: return static_cast<P>((g() % 2 ? lo - 1 : hi + 1) + (g() % 2 ? 0.0 : (g() % 2 ? 0.25 : -0.25)));
    // The last pixel of the image, where the kernels have to move their window back.
    case 4: return static_cast<P>(len - 1);
    default: return static_cast<P>(u(g));
  }
}

// One combination to run for all five types. layout indexes kElems, kWritten and the function
// table.
struct Case {
  int layout;
  int kind;
  bool smooth;
};

// Fills source, maps and destination with random data, computes the expected image with Ref, runs
// the function once and compares every stored element. The default rectangle ends below the 17-row
// image, so clipping takes part in each ordinary run.
template <class T>
void checkAgainstReference(int layout, int kind, bool smooth, uint64_t seed, ImageRect roi = {3, 2, 15, 30}) {
  using P = Map<T>;
  std::mt19937_64 g(seed);
  const int n = kElems[layout], wr = kWritten[layout];
  const int w = 23, h = 17, dw = 37, dh = 19;
  std::vector<T> src(static_cast<size_t>(w) * h * n);
  for (auto& v : src) v = randomValue<T>(g);
  // Steps with padding; maps with different steps from each other.
  const int srcStep = (w * n + 3) * sizeof(T), dstStep = (dw * n + 5) * sizeof(T);
  // Steps are in bytes. The two maps differ, so a function that used one step for both would read
  // wrong positions.
  const int xStep = (dw + 2) * sizeof(P), yStep = (dw + 7) * sizeof(P);
  // The source ends with its last pixel at a guard page.
  ovktest::Guarded<uint8_t> srcMem(static_cast<size_t>(srcStep) * (h - 1) + w * n * sizeof(T));
  // Rows are copied one at a time because src is dense and srcMem has padding between rows.
  for (int r = 0; r < h; ++r) std::memcpy(&srcMem[r * srcStep], &src[static_cast<size_t>(r) * w * n], w * n * sizeof(T));
  std::vector<uint8_t> xm(static_cast<size_t>(xStep) * dh), ym(static_cast<size_t>(yStep) * dh);
  ovktest::Guarded<uint8_t> dst(static_cast<size_t>(dstStep) * dh);
  std::vector<T> expect(static_cast<size_t>(dw) * dh * n);
  // Repeats the clipping of the rectangle to the image, then subtracts 1 to make the bounds
  // inclusive.
  Ref<T> ref{src, w, h, n, wr, roi.x, roi.y, std::min(roi.x + roi.width, w) - 1, std::min(roi.y + roi.height, h) - 1};
  for (int r = 0; r < dh; ++r) {
    for (int c = 0; c < dw; ++c) {
      const P x = coord<P>(g, w, ref.xMin, ref.xMax), y = coord<P>(g, h, ref.yMin, ref.yMax);
      std::memcpy(&xm[r * xStep + c * sizeof(P)], &x, sizeof(P));
      std::memcpy(&ym[r * yStep + c * sizeof(P)], &y, sizeof(P));
      T* e = &expect[(static_cast<size_t>(r) * dw + c) * n];
      // Old destination values are random as well, so a wrongly written pixel, a wrong band weight
      // or a changed fourth element of AC4 shows up.
      for (int k = 0; k < n; ++k) e[k] = randomValue<T>(g);
      // This copy has to come before ref.pixel, which overwrites e with the expected result.
      std::memcpy(dst.data() + r * dstStep + c * n * sizeof(T), e, n * sizeof(T));
      ref.pixel(x, y, e, kind, smooth);
    }
  }
  const int interp = kind | (smooth ? InterpSmoothEdge : 0);
  ASSERT_EQ(Fns<T>::f[layout](reinterpret_cast<const T*>(srcMem.data()), {w, h}, srcStep, roi,
                              reinterpret_cast<const P*>(xm.data()), xStep, reinterpret_cast<const P*>(ym.data()),
                              yStep, reinterpret_cast<T*>(dst.data()), dstStep, {dw, dh}, interp),
            StatusOk);
  // Reporting stops after five mismatches, since one wrong rule can spoil hundreds of elements.
  int bad = 0;
  for (int r = 0; r < dh && bad < 5; ++r)
    for (int c = 0; c < dw * n && bad < 5; ++c) {
      T got;
      std::memcpy(&got, dst.data() + r * dstStep + c * sizeof(T), sizeof(T));
      const T want = expect[static_cast<size_t>(r) * dw * n + c];
      // Comparing bytes is stricter than ==: +0 and -0 count as different, while NaNs with equal
      // bits match.
      bool same = std::memcmp(&got, &want, sizeof(T)) == 0;
      if constexpr (std::is_floating_point_v<T>) {
        // The exact Lanczos route evaluates its own sine: a few units in
        // the last place of the weights.
        const double tol = std::is_same_v<T, float> ? 1e-5 : 1e-12;
        // The allowance is relative for values above 1 in magnitude and absolute below. It covers
        // both Lanczos paths of the floating types; integer results must match exactly.
        if (!same && kind == InterpLanczos)
          same = std::fabs(double(got) - double(want)) <= tol * std::max(1.0, std::fabs(double(want)));
      }
      if (!same) {
        ++bad;
        // The unary plus promotes 8-bit values to int so that they print as numbers and not as
        // characters.
        ADD_FAILURE() << "layout " << layout << " kind " << kind << " smooth " << smooth << " at row " << r
                      << " element " << c << ": got " << +got << " want " << +want;
      }
    }
  EXPECT_TRUE(dst.canariesIntact());
}

// Each of the four layouts with each of the five kinds, plain and smooth: 40 rows, run for five
// types.
const Case kCases[] = {
    {0, InterpNearest, false}, {1, InterpNearest, false}, {2, InterpNearest, false}, {3, InterpNearest, false},
    {0, InterpNearest, true},  {1, InterpNearest, true},  {2, InterpNearest, true},  {3, InterpNearest, true},
    {0, InterpLinear, false},  {1, InterpLinear, false},  {2, InterpLinear, false},  {3, InterpLinear, false},
    {0, InterpLinear, true},   {1, InterpLinear, true},   {2, InterpLinear, true},   {3, InterpLinear, true},
    {0, InterpCubic, false},   {1, InterpCubic, false},   {2, InterpCubic, false},   {3, InterpCubic, false},
    {0, InterpCubic, true},    {1, InterpCubic, true},    {2, InterpCubic, true},    {3, InterpCubic, true},
    {0, InterpCubicParam, false}, {1, InterpCubicParam, false}, {2, InterpCubicParam, false},
    {3, InterpCubicParam, false}, {0, InterpCubicParam, true},  {1, InterpCubicParam, true},
    {2, InterpCubicParam, true},  {3, InterpCubicParam, true},  {0, InterpLanczos, false},
    {1, InterpLanczos, false},    {2, InterpLanczos, false},    {3, InterpLanczos, false},
    {0, InterpLanczos, true},     {1, InterpLanczos, true},     {2, InterpLanczos, true},
    {3, InterpLanczos, true},
};

// Every call takes a fresh seed from a fixed start, so each run repeats the same data and a
// failure can be reproduced.
TEST(Remap, MatchesReferenceEveryTypeLayoutKind) {
  uint64_t seed = 1;
  for (const Case& c : kCases) {
    checkAgainstReference<uint8_t>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<uint16_t>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<int16_t>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<float>(c.layout, c.kind, c.smooth, seed++);
    checkAgainstReference<double>(c.layout, c.kind, c.smooth, seed++);
  }
  // Clip rectangles one pixel wide or high at the image's first column or
  // row (the plain 8u, 16u and 32f kernels give the outside neighbour weight
  // 0), and the whole image.
  const ImageRect rois[] = {{0, 0, 1, 40}, {0, 0, 40, 1}, {0, 0, 1, 1}, {5, 0, 1, 40}, {0, 0, 23, 17}};
  // Sizes of 40 exceed the 23 x 17 image and are cut to it. The rectangle at column 5 differs from
  // the one at column 0: its outside neighbour, column 4, exists and is read with weight 0.
  for (const ImageRect& r : rois)
    for (int layout = 0; layout < 4; ++layout)
      for (int smooth = 0; smooth < 2; ++smooth) {
        checkAgainstReference<uint8_t>(layout, InterpLinear, smooth, seed++, r);
        checkAgainstReference<uint16_t>(layout, InterpLinear, smooth, seed++, r);
        checkAgainstReference<float>(layout, InterpLinear, smooth, seed++, r);
        checkAgainstReference<int16_t>(layout, InterpNearest, smooth, seed++, r);
      }
}

// 8u C1 values of the kernels' rules, with a clip rectangle of columns
// 10..50 in a 100-pixel-wide image.
TEST(Remap, WorkedValues) {
  const int w = 100, h = 40;
  std::vector<uint8_t> src(w * h, 0);
  // A small patch around (20, 30) for the interior cases.
  src[30 * w + 20] = 10, src[30 * w + 21] = 20, src[31 * w + 20] = 30, src[31 * w + 21] = 40;
  // A single bright pixel on the rectangle's left edge, which the band cases blend with the old
  // destination value.
  src[20 * w + 10] = 100;
  const ImageRect roi{10, 5, 41, 30};
  // The first case blends rows 12.5 and 32.5 to 22.5. The second reads edge row 20 and gives 100 +
  // 0.75 * (40 - 100) = 55. The half-pixel cases give 100 + 0.5 * (41 - 100) = 70.5.
  struct V {
    float x, y;
    uint8_t d;
    int interp;
    uint8_t want;
  } vals[] = {
      {20.25f, 30.5f, 7, InterpLinear | InterpSmoothEdge, 22},  // 22.5 to even
      {9.25f, 20.7f, 40, InterpLinear | InterpSmoothEdge, 55},  // band, w = 0.75
      {9.5f, 20.0f, 41, InterpLinear | InterpSmoothEdge, 70},   // 70.5 to even
      {9.5f, 20.0f, 41, InterpNearest | InterpSmoothEdge, 70},
      {9.0f, 20.0f, 41, InterpNearest | InterpSmoothEdge, 41},  // w = 1
      {8.99f, 20.0f, 41, InterpNearest | InterpSmoothEdge, 41}, // outside the band
      {9.8f, 20.0f, 41, InterpNearest, 41},                     // plain: untouched
      {20.5f, 30.0f, 0, InterpNearest, 20},                     // halves round up
      {20.49f, 30.0f, 0, InterpNearest, 10},
  };
  for (const V& v : vals) {
    // A fresh copy for each case, because the call writes in place and the band reads the old
    // value.
    uint8_t d = v.d;
    ASSERT_EQ(ovkiRemap_8u_C1R(src.data(), {w, h}, w, roi, &v.x, 4, &v.y, 4, &d, 1, {1, 1}, v.interp), StatusOk);
    EXPECT_EQ(d, v.want) << v.x << "," << v.y << " interp " << v.interp;
  }
  // 16s: negative ties to even.
  const int16_t s16[4] = {-2, -3, -2, -3};
  const float x = 0.5f, y = 0.0f;
  int16_t d = 0;
  ASSERT_EQ(ovkiRemap_16s_C1R(s16, {2, 2}, 4, {0, 0, 2, 2}, &x, 4, &y, 4, &d, 2, {1, 1}, InterpLinear), StatusOk);
  EXPECT_EQ(d, -2);  // -2.5
  // 16s Catmull-Rom at the left edge (columns 0, 0, 1, 2 weighted -1/16,
  // 9/16, 9/16, -1/16): -2.5 rounds away from zero.
  const int16_t cr[16] = {-2, -3, -3, 0, -2, -3, -3, 0, -2, -3, -3, 0, -2, -3, -3, 0};
  // y = 1 puts the whole vertical weight on one row. The row gives 0.125 - 1.125 - 1.6875 + 0.1875
  // = -2.5, and with only 4 columns x = 0.5 takes the border path.
  const float crx = 0.5f, cry = 1.0f;
  d = 0;
  ASSERT_EQ(ovkiRemap_16s_C1R(cr, {4, 4}, 8, {0, 0, 4, 4}, &crx, 4, &cry, 4, &d, 2, {1, 1}, InterpCubicParam), StatusOk);
  EXPECT_EQ(d, -3);
  // NaN positions leave the pixel untouched.
  const float nan = std::nanf("");
  uint8_t dn = 9;
  const int interps[4] = {InterpNearest, InterpLinear, InterpNearest | InterpSmoothEdge, InterpLinear | InterpSmoothEdge};
  for (int interp : interps) {
    ASSERT_EQ(ovkiRemap_8u_C1R(src.data(), {w, h}, w, roi, &nan, 4, &y, 4, &dn, 1, {1, 1}, interp), StatusOk);
    EXPECT_EQ(dn, 9);
  }
}

// Cubic, Catmull-Rom and Lanczos values of the kernels' rules: a step edge
// overshoots (saturated in 16u, kept in 16s), a straight line is
// reproduced, integer positions return their sample, NaN positions of the
// Catmull-Rom and Lanczos routes write 0 (integers) or NaN (floats).
TEST(Remap, WorkedValuesHigherKinds) {
  // The two images hold the same step pattern in 16u and 16s, so that saturation can be told apart
  // from the overshoot itself.
  const int w = 100, h = 8;
  std::vector<uint16_t> u(w * h);
  std::vector<int16_t> sgn(w * h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      // Columns 0, 1 are 0 and 2, 3 are 100 (left step); 19, 20 are 0 and
      // 21, 22 are 100 (interior step).
      const int v = (c >= 2 && c < 19) || c >= 21 ? 100 : 0;
      u[r * w + c] = static_cast<uint16_t>(v);
      sgn[r * w + c] = static_cast<int16_t>(v);
    }
  const ImageRect roi{0, 0, w, h};
  auto cubic16u = [&](float x, float y) {
    uint16_t d = 7;
    EXPECT_EQ(ovkiRemap_16u_C1R(u.data(), {w, h}, w * 2, roi, &x, 4, &y, 4, &d, 2, {1, 1}, InterpCubic), StatusOk);
    return d;
  };
  auto cubic16s = [&](float x, float y) {
    int16_t d = 7;
    EXPECT_EQ(ovkiRemap_16s_C1R(sgn.data(), {w, h}, w * 2, roi, &x, 4, &y, 4, &d, 2, {1, 1}, InterpCubic), StatusOk);
    return d;
  };
  EXPECT_EQ(cubic16u(20.5f, 3.0f), 50);   // -1/16, 9/16, 9/16, -1/16 of 0, 0, 100, 100
  // The window starts at column 0, so u = -0.5 and the weights are 0.3125, 0.9375, -0.3125 and
  // 0.0625. On 0, 0, 100, 100 that is -31.25 + 6.25 = -25.
  EXPECT_EQ(cubic16u(0.5f, 3.0f), 0);     // -25, saturated
  EXPECT_EQ(cubic16s(0.5f, 3.0f), -25);
  EXPECT_EQ(cubic16u(19.0f, 3.0f), 0);    // integer position: the sample
  // A straight line is reproduced.
  std::vector<uint16_t> line(w * h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) line[r * w + c] = static_cast<uint16_t>(100 * c);
  const float x = 20.25f, y = 3.0f;
  uint16_t d = 0;
  ASSERT_EQ(ovkiRemap_16u_C1R(line.data(), {w, h}, w * 2, roi, &x, 4, &y, 4, &d, 2, {1, 1}, InterpCubic), StatusOk);
  // The four weights reproduce any polynomial up to degree 3, so the ramp 100 * c gives 100 *
  // 20.25.
  EXPECT_EQ(d, 2025);
  // Catmull-Rom edge weights in double from the widened fraction: column 0
  // of 30000 read at x = 0.9f through the clamped taps 0, 0, 1, 2 gives
  // (w0 + w1) * 30000 with every power of the fraction in double.
  {
    const int cw = 12, ch = 10;
    std::vector<float> col0(cw * ch, 0.0f);
    for (int r = 0; r < ch; ++r) col0[r * cw] = 30000.0f;
    struct Edge {
      float x, y, want;
    };
    // For u = 0.9 the first two weights are -0.0045 and 0.0685, so the result is close to 0.064 *
    // 30000 = 1920. The digits after that depend on where rounding happens, hence the exact
    // comparison. Both rows give the same value because every row holds the same data.
    for (const Edge& e : {Edge{0.9f, 0.0f, 1920.00061f}, Edge{0.9f, 4.0f, 1920.00061f}}) {
      float out = -1;
      ASSERT_EQ(ovkiRemap_32f_C1R(col0.data(), {cw, ch}, cw * 4, {0, 0, cw, ch}, &e.x, 4, &e.y, 4, &out, 4, {1, 1},
                                  InterpCubicParam),
                StatusOk);
      const double u = e.x;
      const double ref = ((-0.5 * u * u * u + u * u) - 0.5 * u + ((1.5 * u * u * u - 2.5 * u * u) + 1.0)) * 30000.0;
      EXPECT_EQ(out, e.want) << e.x << "," << e.y;
      EXPECT_EQ(out, static_cast<float>(ref)) << e.x << "," << e.y;
    }
  }
  // Integer positions return their sample for every kind, inside and at
  // the image edges.
  std::mt19937_64 g(5);
  std::vector<float> img(w * h);
  for (auto& v : img) v = randomValue<float>(g);
  for (int kind : {InterpCubic, InterpCubicParam, InterpLanczos})
    for (int smooth : {0, InterpSmoothEdge})
      for (const auto& [px, py] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{50, 4}, std::pair{99, 7}}) {
        const float fx = float(px), fy = float(py);
        float out = -1;
        ASSERT_EQ(ovkiRemap_32f_C1R(img.data(), {w, h}, w * 4, roi, &fx, 4, &fy, 4, &out, 4, {1, 1}, kind | smooth),
                  StatusOk);
        // The plain 32f power-form cubic off-centre at the last column
        // carries a weight of -2^-24 on column xLast - 3.
        EXPECT_NEAR(out, img[py * w + px], 1e-5f) << kind << " " << px << "," << py;
      }
  // NaN positions: the Catmull-Rom and Lanczos routes compute them on their
  // clamped border path; nearest, linear and cubic leave them untouched.
  const float nan = std::nanf("");
  for (int smooth : {0, InterpSmoothEdge}) {
    for (int kind : {InterpCubicParam, InterpLanczos}) {
      uint16_t dn = 9;
      ASSERT_EQ(ovkiRemap_16u_C1R(u.data(), {w, h}, w * 2, roi, &nan, 4, &y, 4, &dn, 2, {1, 1}, kind | smooth),
                StatusOk);
      EXPECT_EQ(dn, 0);
      float fn = 1;
      ASSERT_EQ(ovkiRemap_32f_C1R(img.data(), {w, h}, w * 4, roi, &nan, 4, &y, 4, &fn, 4, {1, 1}, kind | smooth),
                StatusOk);
      EXPECT_TRUE(std::isnan(fn));
    }
    uint16_t dc = 9;
    ASSERT_EQ(ovkiRemap_16u_C1R(u.data(), {w, h}, w * 2, roi, &nan, 4, &y, 4, &dc, 2, {1, 1}, InterpCubic | smooth),
              StatusOk);
    EXPECT_EQ(dc, 9);
    // The plain 64f Lanczos skips NaN positions.
    const double dnan = std::nan(""), dy = 3.0;
    std::vector<double> img64(w * h, 1.0);
    double o = 5;
    ASSERT_EQ(ovkiRemap_64f_C1R(img64.data(), {w, h}, w * 8, roi, &dnan, 8, &dy, 8, &o, 8, {1, 1},
                                InterpLanczos | smooth),
              StatusOk);
    // Covers both modes in one line: the plain call must leave the 5 in place, and the smooth one
    // is expected to write NaN.
    EXPECT_EQ(std::isnan(o), smooth != 0);
  }
  // The smallest sources that keep the kind: 4 x 4 for the cubics, 6 x 6 for
  // Lanczos, every position of the image computed from inside it.
  for (int side : {4, 6}) {
    std::vector<uint8_t> small(side * side);
    for (auto& v : small) v = static_cast<uint8_t>(g());
    std::vector<float> xs, ys;
    // Steps of 0.25 and 0.5 are exact in float, so the loops reach the last pixel side - 1
    // exactly.
    for (float a = 0; a <= side - 1; a += 0.25f)
      for (float b = 0; b <= side - 1; b += 0.5f) xs.push_back(a), ys.push_back(b);
    const int n = static_cast<int>(xs.size());
    for (int kind : {InterpCubic, InterpCubicParam, InterpLanczos}) {
      // The source sits in guarded memory, so a read past the small image would show up. The loop
      // checks the status and the absence of such reads; the output values are not compared.
      ovktest::Guarded<uint8_t> img8(side * side);
      std::memcpy(img8.data(), small.data(), side * side);
      std::vector<uint8_t> outv(n, 0);
      EXPECT_EQ(ovkiRemap_8u_C1R(img8.data(), {side, side}, side, {0, 0, side, side}, xs.data(), n * 4, ys.data(),
                                 n * 4, outv.data(), n, {n, 1}, kind),
                StatusOk);
    }
  }
}

// Small sources lower the kind: below 4 pixels cubic and Catmull-Rom become
// linear, one pixel makes every kind nearest (smooth edges kept).
TEST(Remap, SmallSourcesLowerTheKind) {
  std::mt19937_64 g(7);
  const int w = 3, h = 9;
  std::vector<float> src(w * h);
  for (auto& v : src) v = randomValue<float>(g);
  std::vector<float> xs(20), ys(20);
  for (int i = 0; i < 20; ++i) xs[i] = coord<float>(g, w, 0, w - 1), ys[i] = coord<float>(g, h, 0, h - 1);
  // The destination starts at 5 in both runs of a pair, so skipped pixels agree and smooth bands
  // blend with the same value. The step stays that of the 3-column image when s is narrower, which
  // makes {1, h} its first column and {w, 1} its first row.
  auto run = [&](int interp, ImageSize s) {
    std::vector<float> d(20, 5.0f);
    EXPECT_EQ(ovkiRemap_32f_C1R(src.data(), s, w * 4, {0, 0, s.width, s.height}, xs.data(), 80, ys.data(), 80,
                                d.data(), 80, {20, 1}, interp),
              StatusOk);
    return d;
  };
  for (int smooth : {0, InterpSmoothEdge}) {
    EXPECT_EQ(run(InterpCubic | smooth, {w, h}), run(InterpLinear | smooth, {w, h}));
    EXPECT_EQ(run(InterpCubicParam | smooth, {w, h}), run(InterpLinear | smooth, {w, h}));
    // Lanczos on 3 columns also ends at linear, with the same result as asking for linear
    // directly.
    EXPECT_EQ(run(InterpLanczos | smooth, {w, h}), run(InterpLinear | smooth, {w, h}));
    // A single row is enough for nearest, although three columns remain; the next line does the
    // same with a single column.
    EXPECT_EQ(run(InterpLanczos | smooth, {w, 1}), run(InterpNearest | smooth, {w, 1}));
    EXPECT_EQ(run(InterpLinear | smooth, {1, h}), run(InterpNearest | smooth, {1, h}));
  }
}

// cv::remap with float maps and a transparent border: nearest agrees where
// no coordinate is a tie; linear differs by OpenCV's 1/32 fraction grid.
template <class T>
double maxDiffToOpenCv(int layout, int kind, int cvType) {
  using P = float;
  std::mt19937_64 g(11 + layout);
  const int n = kElems[layout];
  const int w = 64, h = 48, dw = 80, dh = 60;
  cv::Mat src(h, w, cvType), dst(dh, dw, cvType), xm(dh, dw, CV_32FC1), ym(dh, dw, CV_32FC1);
  // Floats are multiples of 1/8 from 0 to 249.875, which bounds the neighbour differences used in
  // AgainstOpenCv. Integers take the low bits of the generator and so span their whole range.
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w * n; ++c) src.ptr<T>(r)[c] = std::is_floating_point_v<T> ? T(g() % 2000) / T(8) : T(g());
  // The upper limit keeps the right and lower neighbours inside the image, so neither library
  // meets its border rule.
  std::uniform_real_distribution<float> ux(0.0f, w - 1.05f), uy(0.0f, h - 1.05f);
  for (int r = 0; r < dh; ++r)
    for (int c = 0; c < dw; ++c) {
      float x = ux(g), y = uy(g);
      if (kind == InterpNearest) {  // keep away from ties
        // The shift of 0.01 is ten times the window tested here, so the moved position is clear of
        // the tie.
        if (std::fabs(x - std::floor(x) - 0.5f) < 1e-3f) x += 0.01f;
        if (std::fabs(y - std::floor(y) - 0.5f) < 1e-3f) y += 0.01f;
      }
      xm.at<float>(r, c) = x, ym.at<float>(r, c) = y;
    }
  dst.setTo(0);
  // Cloned before cv::remap runs, so that both destinations start at zero.
  cv::Mat ours = dst.clone();
  cv::remap(src, dst, xm, ym, kind == InterpNearest ? cv::INTER_NEAREST : cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  EXPECT_EQ(Fns<T>::f[layout](src.ptr<T>(), {w, h}, static_cast<int>(src.step), {0, 0, w, h}, xm.ptr<P>(),
                              static_cast<int>(xm.step), ym.ptr<P>(), static_cast<int>(ym.step), ours.ptr<T>(),
                              static_cast<int>(ours.step), {dw, dh}, kind),
            StatusOk);
  // Largest absolute difference over all pixels and channels.
  return cv::norm(ours, dst, cv::NORM_INF);
}

TEST(Remap, AgainstOpenCv) {
  cv::setNumThreads(1);
  // Nearest: identical.
  EXPECT_EQ(maxDiffToOpenCv<uint8_t>(0, InterpNearest, CV_8UC1), 0.0);
  EXPECT_EQ(maxDiffToOpenCv<uint8_t>(1, InterpNearest, CV_8UC3), 0.0);
  EXPECT_EQ(maxDiffToOpenCv<uint16_t>(2, InterpNearest, CV_16UC4), 0.0);
  EXPECT_EQ(maxDiffToOpenCv<float>(0, InterpNearest, CV_32FC1), 0.0);
  // Linear: OpenCV rounds the position to 1/32 pixel, which moves a result
  // by up to 1/64 of the neighbour difference per axis: 255/32 for 8u noise
  // (measured 6), 65535/32 for 16u (measured 1137), 250/32 for these 32f
  // values (measured 4.78).
  const double d8 = maxDiffToOpenCv<uint8_t>(0, InterpLinear, CV_8UC1);
  const double d8c4 = maxDiffToOpenCv<uint8_t>(2, InterpLinear, CV_8UC4);
  const double d16 = maxDiffToOpenCv<uint16_t>(0, InterpLinear, CV_16UC1);
  const double d32 = maxDiffToOpenCv<float>(0, InterpLinear, CV_32FC1);
  RecordProperty("max_diff_8u", std::to_string(d8));
  // The limits are the derived bounds rounded up, 255/32 = 7.97 to 8 and 65535/32 to 2048, not the
  // measured values, which would fail on a small change of the random data.
  EXPECT_LE(d8, 8.0);
  EXPECT_LE(d8c4, 8.0);
  EXPECT_LE(d16, 2048.0);
  EXPECT_LE(d32, 250.0 / 32);
  std::printf("max |ours - cv::remap| linear: 8u C1 %g, 8u C4 %g, 16u C1 %g, 32f C1 %g\n", d8, d8c4, d16, d32);
}

// Every error returns before anything is written.
TEST(Remap, ErrorsWriteNothing) {
  std::vector<uint8_t> src(100, 1);
  const float xs[4] = {1, 2, 3, 4}, ys[4] = {1, 1, 1, 1};
  ovktest::Guarded<uint8_t> dst(4);
  dst.fill(77);
  dst.snapshot();
  const ImageSize s{10, 10}, d{4, 1};
  const ImageRect roi{0, 0, 10, 10};
  // Some rows break two rules at once to pin the order of the checks: a null map with a zero width
  // must report the pointer, and a zero step with a bad interpolation must report the
  // interpolation. Reordering the validation would change these codes.
  struct E {
    const uint8_t* src;
    ImageSize s;
    int srcStep;
    ImageRect roi;
    const float* xm;
    int xStep;
    int yStep;
    uint8_t* dst;
    int dstStep;
    ImageSize d;
    int interp;
    StatusCode want;
  } cases[] = {
      {nullptr, s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusNullPointer},
      {src.data(), s, 10, roi, nullptr, 16, 16, dst.data(), 4, {0, 1}, InterpLinear, StatusNullPointer},
      {src.data(), s, 10, roi, xs, 16, 16, nullptr, 4, d, InterpLinear, StatusNullPointer},
      {src.data(), {0, 10}, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadSize},
      {src.data(), s, 10, {-1, 0, 10, 10}, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadSize},
      {src.data(), s, 10, {0, 0, 0, 10}, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadSize},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, {4, 0}, InterpLinear, StatusBadSize},
      {src.data(), s, 0, roi, xs, 16, 16, dst.data(), 4, d, 3, StatusBadInterpolation},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpSmoothEdge, StatusBadInterpolation},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, 17, StatusBadInterpolation},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 4, d, InterpSuper, StatusBadInterpolation},
      {src.data(), s, 0, roi, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, roi, xs, 0, 16, dst.data(), 4, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, roi, xs, 16, -4, dst.data(), 4, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, roi, xs, 16, 16, dst.data(), 0, d, InterpLinear, StatusBadStep},
      {src.data(), s, 10, {10, 0, 5, 5}, xs, 16, 16, dst.data(), 4, d, InterpLinear, StatusSourceOutsideImage},
      {src.data(), s, 10, {0, 10, 5, 5}, xs, 16, 16, dst.data(), 4, d, InterpNearest, StatusSourceOutsideImage},
  };
  for (const E& e : cases) {
    EXPECT_EQ(ovkiRemap_8u_C1R(e.src, e.s, e.srcStep, e.roi, e.xm, e.xStep, ys, e.yStep, e.dst, e.dstStep, e.d,
                               e.interp),
              e.want);
    // Checked after each case, so a stray write is tied to the call that made it.
    EXPECT_TRUE(dst.unchanged());
  }
  // A region past the image is clipped silently: the last column is
  // reached, nothing beyond it.
  const float xl = 9.0f, yl = 9.0f;
  std::vector<uint8_t> img(100);
  // Every pixel holds its own index, so the result names the pixel that was read: row 9, column 9
  // is 99. The rectangle is cut to columns 2..9, and x = 9 puts the full weight on that last
  // column.
  for (int i = 0; i < 100; ++i) img[i] = static_cast<uint8_t>(i);
  uint8_t out = 0;
  EXPECT_EQ(ovkiRemap_8u_C1R(img.data(), s, 10, {2, 0, 100, 100}, &xl, 4, &yl, 4, &out, 1, {1, 1}, InterpLinear),
            StatusOk);
  EXPECT_EQ(out, 99);
}

}  // namespace
