// Perspective row kernels against a plain model of their arithmetic: the
// coordinate generator's additions and shared divisions, the row terms
// carried by additions, the linear and cubic samples of each path with
// their rounding and association, and the choice of path by row band and
// span. Results must agree bit for bit. The kernels are called directly
// with span tables built from the model's positions and then disturbed
// (narrowed, emptied, pushed off the tile).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/warp/perspective/cubic.h"
#include "image/warp/perspective/nonconvex.h"
#include "ovki.h"
#include "image/warp_images.h"

namespace {

using namespace ovk::image::warp;
using ovktest::Img;
using ovktest::randomImage;

// ---- Coordinate generator model -------------------------------------------

std::vector<double> modelPC(std::int64_t a, std::int64_t b, const double nb[2], const double ns[2],
                            const double db[2], double ds) {
  // Returns interleaved pairs, the source row first and the source column second, for columns a to
  // b inclusive. A range with b < a gives an empty vector. Callers therefore read p[2 * i] as sy
  // and p[2 * i + 1] as sx.
  std::vector<double> out;
  const std::int64_t n = b - a + 1;
  if (n <= 0) return out;
  const double x0 = static_cast<double>(a);
  double N[16][2], D[16];
  // The sixteen numerators are built by a ladder of additions instead of one fused product each:
  // lane 3 is lane 1 plus 2 * ns, lane 7 is lane 3 plus 4 * ns. Each addition rounds, so a shorter
  // formula for the same column could differ in the last bit and break the bitwise comparison.
  for (int l = 0; l < 2; ++l) {
    N[0][l] = std::fma(ns[l], x0, nb[l]);
    N[1][l] = N[0][l] + ns[l];
    N[2][l] = N[0][l] + 2 * ns[l];
    N[3][l] = N[1][l] + 2 * ns[l];
    for (int i = 4; i < 8; ++i) N[i][l] = N[i - 4][l] + 4 * ns[l];
    for (int i = 8; i < 12; ++i) N[i][l] = N[i - 8][l] + 8 * ns[l];
    for (int i = 12; i < 16; ++i) N[i][l] = N[i - 8][l] + 8 * ns[l];
  }
  // The denominators start from two bases, since db[1] already holds one column step. Even lanes
  // descend from D[0] and odd lanes from D[1], unlike the numerators, where lane 1 is derived from
  // lane 0.
  D[0] = std::fma(x0, ds, db[0]);
  D[1] = std::fma(x0, ds, db[1]);
  D[2] = D[0] + 2 * ds;
  D[3] = D[1] + 2 * ds;
  for (int i = 4; i < 8; ++i) D[i] = D[i - 4] + 4 * ds;
  for (int i = 8; i < 16; ++i) D[i] = D[i - 8] + 8 * ds;
  for (std::int64_t g = 0; g < n; g += 16) {
    const std::int64_t m = std::min<std::int64_t>(16, n - g);
    double d[16];
    // Lanes past the end of the run count as 1.0 in the shared product, so a column without a
    // partner gets a plain reciprocal. For n = 17 the second group has one live column, and its
    // partner, lane 8, is 1.0.
    for (int i = 0; i < 16; ++i) d[i] = i < m ? D[i] : 1.0;
    for (std::int64_t i = 0; i < m; ++i) {
      // Lanes j and j + 8 share one division: r is the reciprocal of the product, and multiplying
      // by the partner's denominator leaves the lane's own reciprocal. With denominators 2 and 4,
      // r = 1/8 and lane j gets 4 * 1/8 = 1/2. The two extra roundings are why 1.0 / d[j] would
      // not always match.
      const int j = static_cast<int>(i), k = j < 8 ? j + 8 : j - 8;
      const double r = 1.0 / (j < 8 ? d[j] * d[k] : d[k] * d[j]);
      const double q = d[k] * r;
      out.push_back(N[j][0] * q);
      out.push_back(N[j][1] * q);
    }
    // All sixteen lanes advance by addition, so rounding errors accumulate from group to group. A
    // column's value thus depends on where its run began, and the model has to start at the same
    // column as the kernel.
    for (int i = 0; i < 16; ++i) {
      N[i][0] += 16 * ns[0], N[i][1] += 16 * ns[1];
      D[i] += 16 * ds;
    }
  }
  return out;
}

// Row terms of the mapping. The column numerator is c[0] x + c[1] y + c[2], the row numerator c[3]
// x + c[4] y + c[5], and the denominator c[6] x + c[7] y + c[8]. Index 0 of nb belongs to the
// source row and index 1 to the source column. The coefficient pointer is borrowed and must
// outlive the object.
struct Terms {
  const double* c;
  double nb[2], db[2];
  // Only the starting row uses fused products; later rows come from next(). Building Terms
  // directly at row y can therefore give other bits than starting earlier and stepping there.
  Terms(const double* m, std::int64_t y) : c(m) {
    const double f = static_cast<double>(y);
    nb[0] = std::fma(c[4], f, c[5]), nb[1] = std::fma(c[1], f, c[2]);
    db[0] = std::fma(c[7], f, c[8]), db[1] = db[0] + c[6];
  }
  // Both denominator bases are carried separately. Recomputing db[1] from db[0] after each step
  // would round differently.
  void next() { nb[0] += c[4], nb[1] += c[1], db[0] += c[7], db[1] += c[7]; }
  std::vector<double> row(std::int64_t a, std::int64_t b) const {
    // The column steps are swapped to match nb, with the source row's step c[3] ahead of the
    // source column's step c[0].
    const double ns[2] = {c[3], c[0]};
    return modelPC(a, b, nb, ns, db, c[6]);
  }
};

// ---- Sample models ---------------------------------------------------------

std::int32_t cvtTrunc(double v) {
  // The lower bound is exclusive at -2147483649 because -2147483648.9 still truncates to a valid
  // INT32_MIN. Not-a-number fails both comparisons, so it yields INT32_MIN like any position out
  // of range.
  return v > -2147483649.0 && v < 2147483648.0 ? static_cast<std::int32_t>(v) : INT32_MIN;
}
std::int32_t cvtRound(double v) {
  // The range is tested after rounding, since 2147483647.5 rounds up to 2147483648 and no longer
  // fits. Under the default rounding mode nearbyint takes ties to even.
  const double r = std::nearbyint(v);
  return r >= -2147483648.0 && r < 2147483648.0 ? static_cast<std::int32_t>(r) : INT32_MIN;
}

template <class T>
T toT(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    // Saturation happens after the 32-bit conversion, so a positive value too large for that
    // conversion becomes INT32_MIN and ends at the smallest T. A float of 3e9 gives 0 for 8u, not
    // 255.
    const std::int32_t r = cvtRound(v);
    return static_cast<T>(std::clamp<std::int32_t>(r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
}

// Random source with a readable frame. The kernels get origin(), which is pixel (0, 0) of the
// inner W by H area, so reads at column -1 or W stay inside the allocation and the model can fetch
// the same values.
template <class T>
struct Source {
  Img<T> img;  // two spare pixels on every side
  int W, H, C;
  Source(int w, int h, int c, unsigned seed) : img(randomImage<T>(w + 4, h + 4, c, seed)), W(w), H(h), C(c) {}
  const T* origin() const { return img.px.data() + 2 * img.stride + 2 * C; }
  int step() const { return img.step(); }
  // Coordinates are relative to origin(); -2 up to W + 1 and H + 1 are valid because of the frame.
  // Callers clamp their taps or substitute the border before calling.
  float at(std::int64_t x, std::int64_t y, int k) const { return static_cast<float>(img.at(static_cast<int>(x) + 2, static_cast<int>(y) + 2, k)); }
};

// Linear: inner (truncated base held below the last row and column; 8u from
// single-precision positions), edge (floor, border value outside), clamped
// (truncated, negative fraction 0, rows and columns clamped).
enum class LPath { Inner, InnerAcross, Edge, Clamped };

// Models one linear sample at (sx, sy) for all C channels. Each path first chooses two rows, two
// columns and two fractions, then shares the blend below. The border values in bv are used only on
// the Edge path.
template <class T>
void linearModel(const Source<T>& s, double sy, double sx, LPath path, const T* bv, T* out) {
  const int C = s.C, xMax = s.W - 1, yMax = s.H - 1;
  float fy, fx;
  std::int64_t ty[2], tx[2];
  bool useBorder[2][2] = {{false, false}, {false, false}};
  if (path == LPath::Inner || path == LPath::InnerAcross) {
    std::int64_t iy, ix;
    // For 8u the position is narrowed to float before truncation, so one just below an integer may
    // move up to it: 2.99999999 becomes 3.0f, giving column 3 with fraction 0. The other types
    // truncate the double and narrow only the fraction.
    if (std::is_same_v<T, std::uint8_t>) {
      const float a = static_cast<float>(sy), b = static_cast<float>(sx);
      // Holding the base one below the last index keeps the second tap in range. With W = 31, sx =
      // 30 takes base 29 and fraction 1, which selects column 30 without touching column 31.
      iy = std::min<std::int64_t>(cvtTrunc(a), yMax - 1), ix = std::min<std::int64_t>(cvtTrunc(b), xMax - 1);
      fy = a - static_cast<float>(iy), fx = b - static_cast<float>(ix);
    } else {
      iy = std::min<std::int64_t>(cvtTrunc(sy), yMax - 1), ix = std::min<std::int64_t>(cvtTrunc(sx), xMax - 1);
      fy = static_cast<float>(sy - static_cast<double>(iy)), fx = static_cast<float>(sx - static_cast<double>(ix));
    }
    ty[0] = iy, ty[1] = iy + 1, tx[0] = ix, tx[1] = ix + 1;
  } else if (path == LPath::Edge) {
    // Floor keeps the fraction non-negative left of the image: sx = -0.5 gives column -1 with
    // fraction 0.5, so the border and column 0 weigh equally.
    const double a = std::floor(sy), b = std::floor(sx);
    fy = static_cast<float>(sy - a), fx = static_cast<float>(sx - b);
    ty[0] = cvtTrunc(a), tx[0] = cvtTrunc(b);
    ty[1] = ty[0] + 1, tx[1] = tx[0] + 1;
    // Each of the four taps is tested by itself, so a pixel straddling the edge mixes border
    // values with source values. The 64-bit indices keep an overflowed base, INT32_MIN, and its
    // neighbour negative, hence outside.
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) useBorder[j][i] = ty[j] < 0 || ty[j] > yMax || tx[i] < 0 || tx[i] > xMax;
  } else {
    const std::int32_t a = cvtTrunc(sy), b = cvtTrunc(sx);
    // Truncation goes toward zero, so -0.4 gives base 0 and fraction -0.4, which is raised to 0
    // and yields column 0 exactly. Past the far edge both taps clamp to the same index, so the
    // fraction no longer matters.
    fy = std::max(0.0f, static_cast<float>(sy - a)), fx = std::max(0.0f, static_cast<float>(sx - b));
    // INT32_MIN marks a position that did not convert. Without the zero fraction, an infinite
    // position would multiply a zero difference and turn the sample into not-a-number.
    if (a == INT32_MIN) fy = 0;
    if (b == INT32_MIN) fx = 0;
    // The second tap is formed in 64 bits so that a base of INT32_MAX does not overflow before the
    // clamp.
    ty[0] = std::clamp<std::int64_t>(a, 0, yMax), ty[1] = std::clamp<std::int64_t>(std::int64_t{a} + 1, 0, yMax);
    tx[0] = std::clamp<std::int64_t>(b, 0, xMax), tx[1] = std::clamp<std::int64_t>(std::int64_t{b} + 1, 0, xMax);
  }
  // One-channel float on the two edge paths multiplies and adds separately, rounding twice where
  // the other cases use one fused operation.
  const bool splitAcross = C == 1 && std::is_same_v<T, float> && (path == LPath::Edge || path == LPath::Clamped);
  for (int k = 0; k < C; ++k) {
    // A tap flagged as border never reaches the source, whose frame is too narrow for far
    // positions.
    const auto v = [&](int j, int i) { return useBorder[j][i] ? static_cast<float>(bv[k]) : s.at(tx[i], ty[j], k); };
    const float tl = v(0, 0), tr = v(0, 1), bl = v(1, 0), br = v(1, 1);
    float r;
    if (path == LPath::InnerAcross) {
      // This path blends along the two rows first and between them second. The order is the same
      // in exact arithmetic but rounds differently, which can flip a tie in an integer result.
      const float t = std::fma(fx, tr - tl, tl), b = std::fma(fx, br - bl, bl);
      r = std::fma(fy, b - t, t);
    } else {
      const float l = std::fma(fy, bl - tl, tl), rr = std::fma(fy, br - tr, tr);
      if (splitAcross) {
        const float prod = fx * (rr - l);
        r = l + prod;
      } else {
        r = std::fma(fx, rr - l, l);
      }
    }
    out[k] = toT<T>(r);
  }
}

// Cubic: direct (truncated base clamped to [lo, max - 2]), constant edge
// (floor, border value per tap), clamped edge (s - 0.5 rounded, taps wrapped
// and clamped).
enum class CPath { DirectPair, DirectSingle, ConstEdge, ClampEdge };

// Weights of the two-parameter cubic. The rows of m hold the coefficients of t^3, t^2, t and 1,
// and the columns are taps -1, 0, 1 and 2. With B = 0 and C = 0.5, t = 0.5 gives -1/16, 9/16, 9/16
// and -1/16.
struct Table {
  float m[4][4];
  Table(double B, double C) {
    // Coefficients are computed in double, fused where shown, and narrowed to float once.
    // Computing them in float would round at every step and change the weights.
    const float a = static_cast<float>(std::fma(B, -(1.0 / 6), -C));
    const float b = static_cast<float>(std::fma(-1.5, B, 2.0 - C));
    const float bc = static_cast<float>(B / 2 + C), s6 = static_cast<float>(B * (1.0 / 6));
    const float r[4][4] = {{a, b, -b, -a},
                           {static_cast<float>(B / 2 + 2 * C), static_cast<float>(2 * B + C - 3), static_cast<float>(std::fma(-2.5, B, 3.0) - 2 * C), -static_cast<float>(C)},
                           {-bc, 0, bc, 0},
                           {s6, static_cast<float>(std::fma(-B, 1.0 / 3, 1.0)), s6, 0}};
    std::memcpy(m, r, sizeof m);
  }
  void w(float t, float o[4]) const {
    // The powers are rounded in float first, then the polynomial is summed from its low terms up
    // with fused operations. A Horner evaluation would not give the same bits.
    const float t2 = t * t, t3 = t2 * t;
    for (int k = 0; k < 4; ++k) o[k] = std::fma(m[0][k], t3, std::fma(m[1][k], t2, std::fma(t, m[2][k], m[3][k])));
  }
};

// Inclusive bounds for the cubic taps. The Min and Max fields bound the clamped rows and columns
// and the constant-border test. lo and loY are the smallest base column and row on the direct
// paths, one above the smallest index those paths may read.
struct Limits {
  std::int32_t xMin, xMax, yMin, yMax, lo, loY;
};

// Models one cubic sample: four row and four column indices with their weights, then a fetch of
// sixteen taps, then a reduction whose order depends on the channel count and path. Each order
// rounds differently, so the branches are not interchangeable.
template <class T>
void cubicModel(const Source<T>& s, const Table& tab, double sy, double sx, CPath path, const Limits& L, const T* bv, T* out) {
  const int C = s.C;
  float wy[4], wx[4];
  std::int64_t ry[4], cx[4];
  bool border[4][4] = {};
  if (path == CPath::DirectPair || path == CPath::DirectSingle) {
    // The four taps run from base - 1 to base + 2, so clamping the base to [lo, max - 2] keeps
    // them inside the limits. With xMax = 30, a position of 29 takes base 28 and fraction 1 and
    // reads columns 27 to 30.
    const std::int64_t iy = std::clamp<std::int64_t>(cvtTrunc(sy), L.loY, L.yMax - 2);
    const std::int64_t ix = std::clamp<std::int64_t>(cvtTrunc(sx), L.lo, L.xMax - 2);
    tab.w(static_cast<float>(sy - static_cast<double>(iy)), wy);
    tab.w(static_cast<float>(sx - static_cast<double>(ix)), wx);
    for (int k = 0; k < 4; ++k) ry[k] = iy - 1 + k, cx[k] = ix - 1 + k;
  } else if (path == CPath::ConstEdge) {
    const double a = std::floor(sy), b = std::floor(sx);
    tab.w(static_cast<float>(sy - a), wy);
    tab.w(static_cast<float>(sx - b), wx);
    // The base is widened before the offsets are added, so an overflowed position at INT32_MIN
    // keeps all four taps negative and each becomes the border value.
    for (int k = 0; k < 4; ++k) ry[k] = std::int64_t{cvtTrunc(a)} - 1 + k, cx[k] = std::int64_t{cvtTrunc(b)} - 1 + k;
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) border[r][k] = ry[r] < 0 || ry[r] > L.yMax || cx[k] < 0 || cx[k] > L.xMax;
  } else {
    // Rounding s - 0.5 equals floor except at integers, where the tie goes to even: 3.0 gives base
    // 2 with fraction 1, while 4.0 gives base 4 with fraction 0. With B = 0 both pick the same
    // pixel.
    const std::int32_t a = cvtRound(sy - 0.5), b = cvtRound(sx - 0.5);
    tab.w(static_cast<float>(sy - a), wy);
    tab.w(static_cast<float>(sx - b), wx);
    for (int k = 0; k < 4; ++k) {
      // The offset is added modulo 2^32 before clamping. For a base of INT32_MIN, tap -1 wraps to
      // INT32_MAX and lands on yMax, while the other three land on yMin.
      const std::int32_t va = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(k - 1));
      const std::int32_t vb = static_cast<std::int32_t>(static_cast<std::uint32_t>(b) + static_cast<std::uint32_t>(k - 1));
      ry[k] = std::clamp<std::int32_t>(va, L.yMin, L.yMax), cx[k] = std::clamp<std::int32_t>(vb, L.xMin, L.xMax);
    }
  }
  for (int ch = 0; ch < C; ++ch) {
    float p[4][4];
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) p[r][k] = border[r][k] ? static_cast<float>(bv[ch]) : s.at(cx[k], ry[r], ch);
    float v;
    if (C == 4 && path == CPath::DirectSingle) {
      // A lone four-channel pixel reduces each row across first, starting from tap 0's right
      // neighbour in the array, index 1, and then combines the four rows in two fused pairs.
      float h[4];
      for (int r = 0; r < 4; ++r) {
        float acc = wx[1] * p[r][1];
        acc = std::fma(wx[0], p[r][0], acc);
        acc = std::fma(wx[2], p[r][2], acc);
        h[r] = std::fma(wx[3], p[r][3], acc);
      }
      const float a = wy[1] * h[1], b = wy[3] * h[3];
      v = std::fma(wy[0], h[0], a) + std::fma(wy[2], h[2], b);
    } else {
      // All remaining cases reduce down the columns first, leaving one value per column in q.
      float q[4];
      for (int k = 0; k < 4; ++k) {
        if (C == 1) {
          const float a = wy[1] * p[1][k], b = wy[3] * p[3][k];
          q[k] = std::fma(wy[0], p[0][k], a) + std::fma(wy[2], p[2][k], b);
        } else if (path == CPath::DirectPair) {
          // The paired direct path accumulates rows in the order 0, 1, 2, 3. The branch below
          // starts at row 1 and adds row 0 second, so only the rounding separates them.
          float acc = wy[0] * p[0][k];
          acc = std::fma(wy[1], p[1][k], acc);
          acc = std::fma(wy[2], p[2][k], acc);
          q[k] = std::fma(wy[3], p[3][k], acc);
        } else {
          float acc = wy[1] * p[1][k];
          acc = std::fma(wy[0], p[0][k], acc);
          acc = std::fma(wy[2], p[2][k], acc);
          q[k] = std::fma(wy[3], p[3][k], acc);
        }
      }
      if (C == 4) {
        // Four channels fuse within each pair of columns; the other channel counts round all four
        // products first and then add them pairwise.
        const float a = wx[1] * q[1], b = wx[3] * q[3];
        v = std::fma(wx[0], q[0], a) + std::fma(wx[2], q[2], b);
      } else {
        const float a = wx[0] * q[0], b = wx[1] * q[1], e = wx[2] * q[2], f = wx[3] * q[3];
        v = (a + b) + (e + f);
      }
    }
    out[ch] = toT<T>(v);
  }
}

// ---- Kernel setups ---------------------------------------------------------

enum class K { Mem, Const, Repl, Transp };

// One geometry to test. c maps destination to source in the order Terms expects, and the tile
// bounds are inclusive, so x1 and y1 are the last column and row. The tile may be smaller than the
// dw by dh destination.
struct Case {
  double c[9];
  int W, H;         // source
  int x0, x1, y0, y1;  // tile
  int dw, dh;       // destination image
};

// Span of row y: columns of [0, dw) whose model position lies in the
// rectangle, as one run; empty as {1, 0}.
std::vector<RowSpan> spansOf(const Case& k, int first, int last, double lx, double ly, double hx, double hy) {
  std::vector<RowSpan> t;
  Terms tr(k.c, first);
  for (int y = first; y <= last; ++y, tr.next()) {
    // Positions are generated from column 0 of the destination, whereas a kernel starts at its own
    // first column. Values at the rectangle's rim may therefore differ in the last bits from those
    // the kernel computes.
    const std::vector<double> p = tr.row(0, k.dw - 1);
    int a = k.dw, b = -1;
    for (int x = 0; x < k.dw; ++x) {
      const double sy = p[2 * x], sx = p[2 * x + 1];
      // The rectangle is closed on all sides, and not-a-number fails the comparisons and stays
      // outside. The run spans from the smallest to the largest hit.
      if (sy >= ly && sy <= hy && sx >= lx && sx <= hx) a = std::min(a, x), b = std::max(b, x);
    }
    t.push_back(a <= b ? RowSpan{a, b} : RowSpan{1, 0});
  }
  return t;
}

// Narrows some inner spans, empties one, shifts one off the tile.
void disturb(std::vector<RowSpan>& t, int dw) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Spans that are already empty stay untouched. The tests below are applied in order, so one
    // row may be changed more than once.
    if (t[i].first > t[i].last) continue;
    // Removing five columns empties short spans too: {4, 8} becomes {7, 6}, a reversed span that
    // the kernels must treat as empty.
    if (i % 5 == 1) t[i].first += 3, t[i].last -= 2;
    if (i % 7 == 3) t[i] = RowSpan{5, 2};
    // The last column becomes at most -1 on even rows and 0 on odd ones: row 6 loses all its
    // columns, while row 17 can keep only column 0.
    if (i % 11 == 6) t[i].last = std::min(t[i].last, -1 + static_cast<int>(i % 2));
    if (i % 13 == 8) t[i].first = std::max(t[i].first, dw);
  }
}

// Runs one kernel over a whole case and compares every destination element with the model. The
// model must reproduce the kernel's starting row and column, its split between inner and edge
// pixels, and the grouping within each inner run, because all three affect the last bit.
template <class T>
void checkKernel(bool cubic, K kind, int C, const Case& k, int xMinIn = 0) {
  SCOPED_TRACE(testing::Message() << "type " << ovktest::typeCode<T>() << " c" << C << " cubic " << cubic << " kind " << static_cast<int>(kind)
                                  << " tile " << k.x0 << ".." << k.x1 << " x " << k.y0 << ".." << k.y1);
  Source<T> s(k.W, k.H, C, 7u + C);
  const T bvv[4] = {static_cast<T>(9), static_cast<T>(18), static_cast<T>(27), static_cast<T>(36)};
  const double B = 0.0, Cc = 0.75;
  // Regions: inner and outer rectangles as the records make them.
  const double W1 = k.W - 1, H1 = k.H - 1;
  // By default nothing outside the image is readable, so the direct base starts at 1 and its first
  // tap falls on column or row 0.
  Limits L{0, k.W - 1, 0, k.H - 1, 1, 1};
  double ilx = 0, ily = 0, ihx = W1, ihy = H1, olx = 0, oly = 0, ohx = W1, ohy = H1;
  if (cubic) {
    // The in-memory cubic may read one pixel around the image. The limits widen to -1..W and
    // -1..H, and the base may go down to 0.
    if (kind == K::Mem) L = Limits{-1, k.W, -1, k.H, 0, 0};
    if (kind == K::Transp) L.xMin = xMinIn, L.lo = xMinIn + 1;
    // A cubic tap reaches up to two pixels, so positions up to 2 outside can still touch the
    // image. The linear case below needs only 1.
    if (kind == K::Const) olx = oly = -2, ohx = W1 + 2, ohy = H1 + 2;
    // Inner rectangles keep one pixel away from the edges so that all taps exist. For xMinIn = -1
    // the smallest base drops to 0, yet the inner rectangle still starts at 1.
    if (kind != K::Mem) ilx = std::max(1.0, L.lo + 0.0), ily = 1, ihx = W1 - 1, ihy = H1 - 1;
  } else if (kind == K::Const) {
    olx = oly = -1, ohx = W1 + 1, ohy = H1 + 1;
  }
  const int first = 0, last = k.dh - 1;
  std::vector<RowSpan> inner = spansOf(k, first, last, ilx, ily, ihx, ihy);
  std::vector<RowSpan> outer = spansOf(k, first, last, olx, oly, ohx, ohy);
  // Only the inner spans are disturbed. Interior pixels dropped from them must then be written by
  // the edge path for the kinds that have one, and skipped by the in-memory kind.
  disturb(inner, k.dw);
  // Row ranges: the whole destination, cut to the tile as the driver does.
  const int iF = std::max(first, k.y0), iL = std::min(last, k.y1);
  // The kernels take a pointer to the span of their first row, not to row 0, so the tables are
  // advanced by iF - first.
  const RowSpan* ip = inner.data() + (iF - first);
  const RowSpan* op = outer.data() + (iF - first);
  // Both images start with the same random content. A pixel that the kernel should leave alone
  // then compares equal only if it was really not written.
  Img<T> got = randomImage<T>(k.dw, k.dh, C, 99u), want = got;
  // The work buffer is sized per tile column plus a fixed part, and is guarded so that a kernel
  // running past it does not go unnoticed.
  const int bufBytes = 128 * (k.x1 - k.x0 + 1) + 1024;
  ovktest::GuardedBytes buf(static_cast<std::size_t>(bufBytes));
  const auto rowPtr = [&](Img<T>& im, int y) { return im.px.data() + static_cast<std::size_t>(y) * im.stride; };
  const int ds = got.step();
  StatusCode st = StatusOk;
  // Kernel call.
  if (!cubic) {
    if (kind == K::Mem) {
      const auto f = C == 1 ? persp::linearMem<T, 1> : C == 3 ? persp::linearMem<T, 3> : persp::linearMem<T, 4>;
      st = f(s.origin(), s.step(), rowPtr(got, iF), ds, k.x0, k.x1, iF, iL, ip, k.c, k.W - 1, k.H - 1, buf.data());
    } else if (kind == K::Const) {
      const auto f = C == 1 ? persp::linearConst<T, 1> : C == 3 ? persp::linearConst<T, 3> : persp::linearConst<T, 4>;
      st = f(s.origin(), s.step(), rowPtr(got, iF), ds, k.x0, k.x1, iF, iL, op, iF, iL, ip, k.c, k.W - 1, k.H - 1, bvv, buf.data());
    } else {
      const auto f = C == 1 ? persp::linearRepl<T, 1> : C == 3 ? persp::linearRepl<T, 3> : persp::linearRepl<T, 4>;
      // The replicating kernels fill the whole tile, so the destination pointer and the first row
      // range start at k.y0. The spans describe only the inner rows.
      st = f(s.origin(), s.step(), rowPtr(got, k.y0), ds, k.x0, k.x1, k.y0, k.y1, iF, iL, ip, k.c, k.W - 1, k.H - 1, buf.data());
    }
  } else {
    if (kind == K::Mem) {
      const auto f = C == 1 ? persp::cubicMem<T, 1> : C == 3 ? persp::cubicMem<T, 3> : persp::cubicMem<T, 4>;
      st = f(s.origin(), s.step(), rowPtr(got, iF), ds, k.x0, k.x1, B, Cc, iF, iL, ip, k.c, L.xMax, L.yMax, buf.data());
    } else if (kind == K::Const) {
      const auto f = C == 1 ? persp::cubicConst<T, 1> : C == 3 ? persp::cubicConst<T, 3> : persp::cubicConst<T, 4>;
      st = f(s.origin(), s.step(), rowPtr(got, iF), ds, k.x0, k.x1, B, Cc, iF, iL, op, iF, iL, ip, k.c, L.xMax, L.yMax, bvv, buf.data());
    } else if (kind == K::Repl) {
      const auto f = C == 1 ? persp::cubicRepl<T, 1> : C == 3 ? persp::cubicRepl<T, 3> : persp::cubicRepl<T, 4>;
      st = f(s.origin(), s.step(), rowPtr(got, k.y0), ds, k.x0, k.x1, B, Cc, k.y0, k.y1, iF, iL, ip, k.c, L.xMax, L.yMax, buf.data());
    } else {
      const auto f = C == 1 ? persp::cubicTransp<T, 1> : C == 3 ? persp::cubicTransp<T, 3> : persp::cubicTransp<T, 4>;
      st = f(s.origin(), s.step(), rowPtr(got, iF), ds, k.x0, k.x1, B, Cc, iF, iL, op, iF, iL, ip, k.c, L.xMin, L.xMax, L.yMin, L.yMax, buf.data());
    }
  }
  // Model.
  const Table tab(B, Cc);
  const bool spanned = kind != K::Repl;
  const int rf = spanned ? iF : k.y0, rl = spanned ? iL : k.y1;
  std::int64_t written = 0;
  // The row terms start at the kernel's own first row, rf. Starting at row 0 and stepping down
  // would accumulate other roundings.
  Terms tr(k.c, rf);
  for (int y = rf; y <= rl; ++y, tr.next()) {
    // Columns to be written: the inner span for Mem, the outer span for Const and Transp, and the
    // full tile width for Repl, each cut to the tile.
    int xs = k.x0, xe = k.x1;
    if (kind == K::Mem) xs = std::max(inner[y].first, k.x0), xe = std::min(inner[y].last, k.x1);
    if (kind == K::Const || kind == K::Transp) xs = std::max(outer[y].first, k.x0), xe = std::min(outer[y].last, k.x1);
    if (xe < xs) continue;
    // One generator run covers the whole written span, so edge and inner pixels of a row share the
    // same sequence of additions and shared divisions.
    const std::vector<double> p = tr.row(xs, xe);
    // The inner run is cut to the written columns. It may come out empty, in which case no x
    // satisfies in and n is not used.
    int a = std::max(inner[y].first, xs), b = std::min(inner[y].last, xe);
    if (kind == K::Mem) a = xs, b = xe;
    const int n = b - a + 1;
    for (int x = xs; x <= xe; ++x) {
      const double sy = p[2 * (x - xs)], sx = p[2 * (x - xs) + 1];
      T* d = &want.at(x, y, 0);
      const bool in = x >= a && x <= b;
      const int i = x - a;
      if (!cubic) {
        LPath path = kind == K::Const ? LPath::Edge : LPath::Clamped;
        if (in) {
          // One-channel 8u and 16u runs go in groups of eight, then possibly one group of four
          // that blends across first, then the rest. For n = 14, columns 0 to 7 and 12 to 13 blend
          // down first and columns 8 to 11 across first.
          const bool across = C == 1 && (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t>) && n % 8 >= 4 && i >= n / 8 * 8 && i < n / 8 * 8 + 4;
          path = across ? LPath::InnerAcross : LPath::Inner;
        }
        linearModel(s, sy, sx, path, bvv, d);
      } else {
        CPath path = kind == K::Const ? CPath::ConstEdge : CPath::ClampEdge;
        // Multi-channel pixels are taken in pairs, so only the last pixel of an odd run is single:
        // for n = 7, the one at i = 6.
        if (in) path = C > 1 && i == n - 1 && n % 2 == 1 ? CPath::DirectSingle : CPath::DirectPair;
        cubicModel(s, tab, sy, sx, path, L, bvv, d);
      }
      ++written;
    }
  }
  // Only these kinds report a call that wrote nothing. The constant-border and linear kernels with
  // other edges return StatusOk even then.
  const bool reports = kind == K::Mem || (cubic && kind == K::Transp);
  EXPECT_EQ(st, reports && written == 0 ? StatusNoDestinationOverlap : StatusOk);
  // The comparison covers the full destination, including pixels outside the tile, and works on
  // bytes, so signed zeros and not-a-number patterns must match too.
  for (int y = 0; y < k.dh; ++y)
    for (int e = 0; e < got.stride; ++e) {
      const std::size_t j = static_cast<std::size_t>(y) * got.stride + e;
      ASSERT_EQ(std::memcmp(&got.px[j], &want.px[j], sizeof(T)), 0)
          << "pixel " << e / C << "," << y << " ch " << e % C << " got " << +got.px[j] << " want " << +want.px[j];
    }
}

// A keystone and a matrix whose horizon lies just above the destination.
const Case kCases[] = {
    {{1.08, -0.13, -2.1, -0.03, 1.04, -1.9, -0.00045, -0.0044, 1.0}, 31, 27, 0, 39, 0, 36, 40, 37},
    {{1.08, -0.13, -2.1, -0.03, 1.04, -1.9, -0.00045, -0.0044, 1.0}, 31, 27, 5, 23, 4, 17, 40, 37},
    {{0.7, 0.05, -3.0, 0.02, 0.3, 1.0, 0.0, 0.02, 0.25}, 25, 21, 0, 44, 0, 29, 45, 30},
    {{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}, 19, 17, 0, 20, 0, 18, 21, 19},
};

// Each case and channel count runs eight checks: three linear, four cubic, and one more
// transparent cubic with column -1 readable. Four cases and three channel counts make 96 per
// element type.
template <class T>
void allKernels() {
  for (const Case& k : kCases)
    for (int C : {1, 3, 4}) {
      for (K kind : {K::Mem, K::Const, K::Repl}) checkKernel<T>(false, kind, C, k);
      for (K kind : {K::Mem, K::Const, K::Repl, K::Transp}) checkKernel<T>(true, kind, C, k);
      checkKernel<T>(true, K::Transp, C, k, -1);
    }
}

TEST(WarpPerspectiveKernels, LinearAndCubicMatchTheModel8u) { allKernels<std::uint8_t>(); }
TEST(WarpPerspectiveKernels, LinearAndCubicMatchTheModel16u) { allKernels<std::uint16_t>(); }
TEST(WarpPerspectiveKernels, LinearAndCubicMatchTheModel16s) { allKernels<std::int16_t>(); }
TEST(WarpPerspectiveKernels, LinearAndCubicMatchTheModel32f) { allKernels<float>(); }

TEST(WarpPerspectiveKernels, GeneratorSharesDivisionsAsTheModel) {
  const double nb[2] = {3.25, -7.5}, ns[2] = {0.013, 1.07}, db[2] = {0.93, 0.93 - 0.0011};
  double out[2 * 40];
  // The counts surround the group size of 16: 15 leaves one lane padded, 17 puts a lone column in
  // the second group, and 33 carries the additions through two groups.
  for (int n : {1, 2, 15, 16, 17, 33}) {
    persp::positions16(5, 5 + n - 1, out, nb, ns, db, -0.0011);
    const std::vector<double> want = modelPC(5, 5 + n - 1, nb, ns, db, -0.0011);
    ASSERT_EQ(std::memcmp(out, want.data(), sizeof(double) * want.size()), 0) << n;
  }
  // One column: the numerators times the correctly rounded reciprocal.
  persp::positions16(9, 9, out, nb, ns, db, -0.0011);
  // A lone column's partner is 1.0, so neither the product nor the final multiplication rounds,
  // and the exact equality below holds. out[0] is the source row, hence the use of ns[0] and
  // nb[0].
  const double d = std::fma(9.0, -0.0011, db[0]);
  EXPECT_EQ(out[0], std::fma(ns[0], 9.0, nb[0]) * (1.0 / d));
}

// Sources whose last row ends at a guard page: the gathered groups never
// read past the last pixel.
TEST(WarpPerspectiveKernels, GroupsStayInsideTheSource) {
  const int W = 37, H = 9;
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // Under the identity mapping every destination pixel equals its source pixel, so a plain memory
  // comparison replaces the model. The last row and column rely on the base held one below the
  // edge with fraction 1.
  std::vector<RowSpan> all(H, RowSpan{0, W - 1});
  std::vector<std::uint8_t> buf(128 * W + 1024);
  ovktest::GuardedBytes s8(W * H), s16(2 * W * H);
  for (int i = 0; i < W * H; ++i) s8.data()[i] = static_cast<std::uint8_t>(i * 7);
  auto* p16 = reinterpret_cast<std::uint16_t*>(s16.data());
  for (int i = 0; i < W * H; ++i) p16[i] = static_cast<std::uint16_t>(i * 977);
  std::vector<std::uint8_t> d8(W * H);
  std::vector<std::uint16_t> d16(W * H);
  persp::linearMem<std::uint8_t, 1>(s8.data(), W, d8.data(), W, 0, W - 1, 0, H - 1, all.data(), id, W - 1, H - 1, buf.data());
  EXPECT_EQ(0, std::memcmp(d8.data(), s8.data(), d8.size()));
  // Runs of eight that end on the last column.
  std::vector<RowSpan> last8(H, RowSpan{W - 8, W - 1});
  // The previous call already left the right answer in d8; clearing it makes sure the next
  // comparison sees new writes.
  std::fill(d8.begin(), d8.end(), 0);
  persp::linearMem<std::uint8_t, 1>(s8.data(), W, d8.data(), W, 0, W - 1, 0, H - 1, last8.data(), id, W - 1, H - 1, buf.data());
  for (int y = 0; y < H; ++y) EXPECT_EQ(0, std::memcmp(d8.data() + y * W + W - 8, s8.data() + y * W + W - 8, 8)) << y;
  persp::linearRepl<std::uint16_t, 1>(p16, 2 * W, d16.data(), 2 * W, 0, W - 1, 0, H - 1, 0, H - 1, all.data(), id, W - 1, H - 1, buf.data());
  EXPECT_EQ(0, std::memcmp(d16.data(), p16, 2 * d16.size()));
  std::vector<RowSpan> mid(H, RowSpan{1, W - 2});
  // The inner range covers rows 1 to H - 2, so its table starts at the second entry. The
  // comparison looks at row 1, columns 1 to W - 2, where the direct path with B = 0 copies the
  // source. The border argument is just the first source byte.
  persp::cubicConst<std::uint8_t, 1>(s8.data(), W, d8.data(), W, 0, W - 1, 0.0, 0.5, 0, H - 1, all.data(), 1, H - 2, mid.data() + 1, id, W - 1, H - 1, s8.data(), buf.data());
  EXPECT_EQ(0, std::memcmp(d8.data() + W + 1, s8.data() + W + 1, W - 2));
}

// The nearest kernels' generator: four columns per step, true division in
// the first step and for the last one to four columns, columns k and k + 2
// of every later step sharing one division.
std::vector<double> modelPCNearest(std::int64_t a, std::int64_t b, const double nb[2], const double ns[2],
                                   const double db[2], double ds) {
  std::vector<double> out;
  const std::int64_t n = b - a + 1;
  const double x0 = static_cast<double>(a);
  double N[4][2], D[4];
  // Four numerator lanes, with lane 3 built from lane 1. As in the wider generator, the rounding
  // of each addition is part of the result.
  for (int l = 0; l < 2; ++l) {
    N[0][l] = std::fma(ns[l], x0, nb[l]);
    N[1][l] = ns[l] + N[0][l];
    N[2][l] = 2 * ns[l] + N[0][l];
    N[3][l] = 2 * ns[l] + N[1][l];
  }
  D[0] = std::fma(x0, ds, db[0]), D[1] = std::fma(x0, ds, db[1]);
  D[2] = D[0] + 2 * ds, D[3] = D[1] + 2 * ds;
  const auto step = [&](double k) {
    for (int i = 0; i < 4; ++i) N[i][0] += k * ns[0], N[i][1] += k * ns[1], D[i] += k * ds;
  };
  // The first g columns go in full steps, and one to four always remain for the tail: n = 8 gives
  // g = 4, n = 9 gives g = 8, and n = 4 gives g = 0, so that run never enters the loop.
  const std::int64_t g = (n - 1) / 4 * 4;
  std::int64_t col = 0;
  for (; col < g; col += 4, step(4)) {
    double q[4];
    // Lanes 0 and 2 use the product D[0] * D[2], and lanes 1 and 3 use D[1] * D[3]. Multiplying
    // the shared reciprocal by the other lane's denominator recovers the lane's own.
    for (int k = 0; k < 4; ++k) q[k] = col == 0 ? 1.0 / D[k] : D[(k + 2) % 4] * (1.0 / (D[k % 2] * D[k % 2 + 2]));
    for (int k = 0; k < 4; ++k) out.push_back(N[k][0] * q[k]), out.push_back(N[k][1] * q[k]);
  }
  // The tail takes columns in pairs from lanes 0 and 1 and advances by two columns in between. The
  // third column is therefore lane 0 plus a step, not lane 2, which may round differently.
  for (; n - col >= 2; col += 2, step(2))
    for (int k = 0; k < 2; ++k) out.push_back(N[k][0] * (1.0 / D[k])), out.push_back(N[k][1] * (1.0 / D[k]));
  if (col < n) out.push_back(N[0][0] * (1.0 / D[0])), out.push_back(N[0][1] * (1.0 / D[0]));
  return out;
}

TEST(WarpPerspectiveKernels, NearestGeneratorSharesDivisionsAsTheModel) {
  const double nb[2] = {3.25, -7.5}, ns[2] = {0.013, 1.07}, db[2] = {0.93, 0.93 - 0.0011};
  double out[2 * 40];
  // The pairs 4, 5 and 8, 9 lie on both sides of the point where one more full step begins; 17
  // leaves one column for the tail and 30 leaves two.
  for (int n : {1, 2, 4, 5, 8, 9, 13, 17, 30}) {
    persp::positions4(5, 5 + n - 1, out, nb, ns, db, -0.0011);
    const std::vector<double> want = modelPCNearest(5, 5 + n - 1, nb, ns, db, -0.0011);
    ASSERT_EQ(want.size(), 2u * n);
    ASSERT_EQ(std::memcmp(out, want.data(), sizeof(double) * want.size()), 0) << n;
  }
}

// Edge cases of the samples, through one-row kernels.
TEST(WarpPerspectiveKernels, SampleEdgeCases) {
  // An identity row: positions are the columns themselves.
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::uint8_t buf[4096];
  // 8u halfway values round to even (10, 11 -> 10; 11, 12 -> 12).
  {
    const double half[9] = {1, 0, 0.5, 0, 1, 0, 0, 0, 1};
    const std::uint8_t src[2][4] = {{10, 11, 12, 0}, {10, 11, 12, 0}};
    std::uint8_t d[4] = {0, 0, 0, 0};
    const RowSpan sp{0, 1};
    EXPECT_EQ((persp::linearMem<std::uint8_t, 1>(&src[0][0], 4, d, 4, 0, 1, 0, 0, &sp, half, 2, 1, buf)), StatusOk);
    EXPECT_EQ(d[0], 10);
    EXPECT_EQ(d[1], 12);
  }
  // One-channel 8u: the group of four after the last group of eight blends
  // across first. These neighbours give 118.500008 down first and 118.5
  // across first.
  {
    // With zero column and row coefficients every destination pixel samples the same position, so
    // any difference along the row comes from the choice of path alone.
    const double at[9] = {0, 0, 3.6998223926651463, 0, 0, 2.316386166967388, 0, 0, 1};
    std::uint8_t src[4][5] = {};
    src[2][3] = 194, src[2][4] = 28, src[3][3] = 114, src[3][4] = 246;
    std::uint8_t d[12];
    // Twelve columns split into eight plus four, so the across group comes last. Seven contain no
    // group of eight, so the group of four comes first. The tie 118.5 rounds to the even 118,
    // while 118.500008 rounds to 119.
    const RowSpan sp12{0, 11}, sp7{0, 6};
    persp::linearMem<std::uint8_t, 1>(&src[0][0], 5, d, 12, 0, 11, 0, 0, &sp12, at, 4, 3, buf);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(d[i], i < 8 ? 119 : 118) << i;
    persp::linearMem<std::uint8_t, 1>(&src[0][0], 5, d, 12, 0, 11, 0, 0, &sp7, at, 4, 3, buf);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d[i], i < 4 ? 118 : 119) << i;
  }
  // The same for one-channel 16u, whose fractions come from the doubles.
  {
    const double at[9] = {0, 0, 3.9991758409576614, 0, 0, 2.812298481925755, 0, 0, 1};
    std::uint16_t src[4][5] = {};
    src[2][3] = 30921, src[2][4] = 35061, src[3][3] = 48806, src[3][4] = 19921;
    std::uint16_t d[12];
    const RowSpan sp12{0, 11};
    persp::linearMem<std::uint16_t, 1>(&src[0][0], 10, d, 24, 0, 11, 0, 0, &sp12, at, 4, 3, buf);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(d[i], i < 8 ? 22781 : 22782) << i;
  }
  // Constant edge: a 16u pixel of 100 in column 0 at sx = -0.5 and border 0 gives 50.
  {
    const double left[9] = {1, 0, -0.5, 0, 1, 0, 0, 0, 1};
    const std::uint16_t src[2][2] = {{100, 100}, {100, 100}};
    std::uint16_t d[1] = {7};
    const std::uint16_t bv[1] = {0};
    // The inner span is empty, which sends the only pixel to the edge path: column -1 is border,
    // and 0.5 * 0 + 0.5 * 100 = 50.
    const RowSpan out{0, 0}, in{1, 0};
    persp::linearConst<std::uint16_t, 1>(&src[0][0], 4, d, 2, 0, 0, 0, 0, &out, 0, 0, &in, left, 1, 1, bv, buf);
    EXPECT_EQ(d[0], 50);
  }
  // Replicated: -1 < sx < 0 gives column 0 exactly; identity cubic with
  // B = 0 copies the source on both paths.
  {
    const double left[9] = {1, 0, -0.4, 0, 1, 0, 0, 0, 1};
    const float src[2][3] = {{3.5f, 8.0f, 1.0f}, {3.5f, 8.0f, 1.0f}};
    float d[1] = {0};
    const RowSpan in{1, 0};
    // The inner row range 0..-1 is empty, so the clamped path handles the pixel. Truncating -0.4
    // gives column 0, and its negative fraction is raised to 0.
    persp::linearRepl<float, 1>(&src[0][0], 12, d, 4, 0, 0, 0, 0, 0, -1, &in, left, 2, 1, buf);
    EXPECT_EQ(d[0], 3.5f);
  }
  {
    Img<std::int16_t> src = randomImage<std::int16_t>(9, 7, 1, 3), d(9, 7, 1), e(9, 7, 1);
    std::vector<RowSpan> in(7, RowSpan{2, 6});
    // Rows 1 to 5 and columns 2 to 6 take the direct path and the rest the clamped one. On the
    // clamped path odd columns get fraction 1 and even ones 0, and for B = 0 these weights are
    // exactly 0 and 1.
    persp::cubicRepl<std::int16_t, 1>(src.px.data(), src.step(), d.px.data(), d.step(), 0, 8, 0.0, 0.5, 0, 6, 1, 5, in.data(), id, 8, 6, buf);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x) ASSERT_EQ(d.at(x, y, 0), src.at(x, y, 0)) << x << "," << y;
    // Constant border far outside: every tap outside gives the border value.
    const double away[9] = {1, 0, -50, 0, 1, 0, 0, 0, 1};
    const std::int16_t bv[1] = {-1234};
    const RowSpan out{0, 8};
    // The columns map to -50 up to -42, and the inner row range 1..0 is empty even though a span
    // pointer is passed.
    persp::cubicConst<std::int16_t, 1>(src.px.data(), src.step(), e.px.data(), e.step(), 0, 8, 0.0, 0.75, 0, 0, &out, 1, 0, &out, away, 8, 6, bv, buf);
    for (int x = 0; x < 9; ++x) ASSERT_EQ(e.at(x, 0, 0), -1234);
  }
  // Empty ranges: Mem and Transp answer 30 and write nothing; Const 0.
  {
    std::uint8_t src[16] = {}, d[16];
    // A known fill value lets the final loop detect a write by any of the five calls.
    std::memset(d, 5, sizeof d);
    const RowSpan none{3, 1};
    // An empty row range and, in the next call, a valid row with an empty span must both be
    // reported in the same way.
    EXPECT_EQ((persp::linearMem<std::uint8_t, 1>(src, 4, d, 4, 0, 3, 0, -1, &none, id, 3, 3, buf)), StatusNoDestinationOverlap);
    EXPECT_EQ((persp::linearMem<std::uint8_t, 1>(src, 4, d, 4, 0, 3, 0, 0, &none, id, 3, 3, buf)), StatusNoDestinationOverlap);
    EXPECT_EQ((persp::cubicTransp<std::uint8_t, 1>(src, 4, d, 4, 0, 3, 0, 0.5, 0, 0, &none, 0, 0, &none, id, 0, 3, 0, 3, buf)), StatusNoDestinationOverlap);
    EXPECT_EQ((persp::cubicMem<std::uint8_t, 1>(src, 4, d, 4, 0, 3, 0, 0.5, 1, 0, &none, id, 4, 4, buf)), StatusNoDestinationOverlap);
    EXPECT_EQ((persp::linearConst<std::uint8_t, 1>(src, 4, d, 4, 0, 3, 3, 0, &none, 0, -1, &none, id, 3, 3, src, buf)), StatusOk);
    for (std::uint8_t v : d) EXPECT_EQ(v, 5);
  }
}

TEST(WarpPerspectiveKernels, CubicBordersAtTheImageEdges) {
  alignas(32) std::uint8_t buf[4096];
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A 6x4 one-channel 32f source inside a frame one pixel wide: columns
  // -1..6 of every row hold the values below; column -1 is NaN where it
  // must not be read.
  const auto framed = [&](float left) {
    // Eight columns by six rows hold the 6x4 image and its frame, so pixel (0, 0) is element 9 and
    // a row step is 32 bytes. Columns 4, 5 and 6 hold 10, 20 and 60.
    std::vector<float> f(8 * 6);
    const float cols[8] = {left, 0, 0, 0, 0, 10, 20, 60};
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) f[static_cast<std::size_t>(y) * 8 + x] = cols[x];
    return f;
  };
  const RowSpan one{0, 0};
  {
    // In memory: column width - 1 = 5 takes integer part 4 and fraction 1,
    // so B = 1 weighs columns 4, 5 and 6 (the one right of the image) by
    // 1/6, 2/3, 1/6; column -1 is never read.
    std::vector<float> f = framed(nan);
    const double at5[9] = {0, 0, 5, 0, 0, 2, 0, 0, 1};
    float d = -1;
    // The bounds are the image's width and height, not the last indices, because the frame is
    // readable. The base is held at 6 - 2 = 4, and 10/6 + 2 * 20/3 + 60/6 = 25. The thirds and
    // sixths are inexact, hence the tolerance.
    EXPECT_EQ((persp::cubicMem<float, 1>(f.data() + 9, 32, &d, 4, 0, 0, 1.0, 0.0, 0, 0, &one, at5, 6, 4, buf)), StatusOk);
    EXPECT_NEAR(d, 25.0f, 1e-4f);
    // [0, 1) reads column -1 with the weight of tap -1: Catmull-Rom at
    // t = 0.5 gives -1/16 of it.
    f = framed(160);
    const double at05[9] = {0, 0, 0.5, 0, 0, 2, 0, 0, 1};
    EXPECT_EQ((persp::cubicMem<float, 1>(f.data() + 9, 32, &d, 4, 0, 0, 0.0, 0.5, 0, 0, &one, at05, 6, 4, buf)), StatusOk);
    // Columns 0 to 2 are zero, so only column -1 contributes: 160 * -1/16 = -10. All these weights
    // are exact in binary, which permits equality.
    EXPECT_EQ(d, -10.0f);
  }
  {
    // Transparent with the right column in memory (column bound = width):
    // a clamped pixel at column 5.5 reads column 6, and one at 0.25 stays
    // inside columns 0.. (column -1 is NaN).
    std::vector<float> f = framed(nan);
    const RowSpan none{1, 0};
    const double at55[9] = {0, 0, 5.5, 0, 0, 2, 0, 0, 1}, at025[9] = {0, 0, 0.25, 0, 0, 2, 0, 0, 1};
    float d = -1;
    // The empty inner range forces the clamped path. Position 5.5 takes base 5 and fraction 0.5,
    // and the tap at column 7 is clamped to 6.
    EXPECT_EQ((persp::cubicTransp<float, 1>(f.data() + 9, 32, &d, 4, 0, 0, 0.0, 0.5, 0, 0, &one, 0, -1, &none, at55, 0, 6, 0, 3, buf)), StatusOk);
    // Taps 4, 5, 6, 6 (10, 20, 60, 60) at t = 0.5: -10/16 + 9/16 * 20 + 9/16 * 60 - 60/16.
    EXPECT_EQ(d, 40.625f);
    // Position 0.25 rounds to base 0, so tap -1 is clamped to column 0. Reading the framed column
    // instead would make the result not-a-number.
    EXPECT_EQ((persp::cubicTransp<float, 1>(f.data() + 9, 32, &d, 4, 0, 0, 0.0, 0.5, 0, 0, &one, 0, -1, &none, at025, 0, 6, 0, 3, buf)), StatusOk);
    EXPECT_EQ(d, 0.0f);
  }
  // Replicated, far beyond a corner: the corner pixel, exactly for 8u and
  // 16s; B = 0, C = 0.5 over a step edge overshoots and saturates.
  const auto corners = [&](auto tag) {
    using T = decltype(tag);
    Img<T> src = randomImage<T>(7, 5, 4, 21);
    // Far positions still convert to 32 bits, so clamping sends all taps to one corner. They are
    // even integers, for which the rounded base leaves fraction 0 and weights of exactly 0 and 1.
    const double far[2][9] = {{0, 0, -100, 0, 0, -80, 0, 0, 1}, {0, 0, 1e6, 0, 0, 3e5, 0, 0, 1}};
    const RowSpan none{1, 0};
    for (int k = 0; k < 2; ++k) {
      T d[3 * 4];
      persp::cubicRepl<T, 4>(src.px.data(), src.step(), d, 12 * sizeof(T), 0, 2, 0.0, 0.75, 0, 0, 1, 0, &none, far[k], 6, 4, buf);
      for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(d[4 * i + c], k == 0 ? src.at(0, 0, c) : src.at(6, 4, c)) << i << "," << c;
    }
    constexpr T lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    Img<T> step(8, 6, 4);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x)
        for (int c = 0; c < 4; ++c) step.at(x, y, c) = x < 4 ? lo : hi;
    // Columns 3.25 (taps 2..5: lo, lo, hi, hi) and 2.25, 4.25 around the
    // step; rows in the middle. Inner pixels: the direct path in pairs.
    const double row[9] = {1, 0, 2.25, 0, 0, 2.5, 0, 0, 1};
    const RowSpan in{0, 2};
    T d[3 * 4];
    persp::cubicRepl<T, 4>(step.px.data(), step.step(), d, 12 * sizeof(T), 0, 2, 0.0, 0.5, 0, 0, 0, 0, &in, row, 7, 5, buf);
    // At 2.25 the last tap weighs -0.0234375 and pulls the sum below lo; at 4.25 the first tap
    // weighs -0.0703125 and lifts it above hi. For 8u that is about -6 and 273, which saturate to
    // 0 and 255.
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(d[c], lo);
      EXPECT_EQ(d[8 + c], hi);
    }
  };
  corners(std::uint8_t{});
  corners(std::int16_t{});
  {
    // 32f keeps the overshoot: 255 * (1 + 0.0703125) at column 3.25.
    Img<float> step(8, 6, 1);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) step.at(x, y, 0) = x < 4 ? 0.0f : 255.0f;
    // Position 4.25 reads columns 3 to 6, that is 0, 255, 255 and 255. The weights sum to 1 and
    // the first is -0.0703125, so the other three sum to 1.0703125.
    const double at[9] = {0, 0, 4.25, 0, 0, 2.5, 0, 0, 1};
    const RowSpan in{0, 0};
    float d = 0;
    persp::cubicRepl<float, 1>(step.px.data(), step.step(), &d, 4, 0, 0, 0.0, 0.5, 0, 0, 0, 0, &in, at, 7, 5, buf);
    EXPECT_EQ(d, 255.0f * 1.0703125f);
  }
}

// ---- Non-convex nearest rows -----------------------------------------------

// Nearest integer, ties toward the larger one, from floor and the exact
// fraction; nothing outside -2^31 .. 2^31 (or not a number) is inside.
bool modelIndex(double v, std::int64_t* out) {
  // The negated test rejects not-a-number along with values out of range. On failure *out is left
  // unchanged, and callers must check the result before using it.
  if (!(v >= -2147483648.0 && v < 2147483647.0)) return false;
  // Comparing the fraction avoids adding 0.5 first: 0.49999999999999994 + 0.5 rounds to 1.0 in
  // double and would select index 1 instead of 0.
  const double f = std::floor(v);
  *out = static_cast<std::int64_t>(f) + (v - f >= 0.5 ? 1 : 0);
  return true;
}

TEST(PerspectiveNonConvex, SamplerRoundsTiesUpAndTestsEveryPoint) {
  Img<std::uint16_t> src = randomImage<std::uint16_t>(6, 5, 3, 11);
  const std::uint16_t bv[3] = {7, 8, 9};
  const double below = std::nextafter(-0.5, -1.0), nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Columns and rows of the run: -0.5, just below it, ties, the far edges
  // (bound + 0.5 and just below), the largest double below 0.5, overflow,
  // infinity and not-a-number.
  const std::vector<double> xs = {-0.5, below, 2.5, 3.5, 5.5, std::nextafter(5.5, 0.0), 0.49999999999999994,
                                  1e12, -inf, nan, 1.0, 2.0, 0.0, 4.0};
  const std::vector<double> ys = {0.0, 0.0, 1.5, 2.5, 1.0, 1.0, 0.0, 1.0, 1.0, 1.0, -0.5, below, 4.5,
                                  std::nextafter(4.5, 0.0)};
  const std::int64_t n = static_cast<std::int64_t>(xs.size());
  // One extra pixel of 0xAAAA follows the run and shows whether the sampler writes past its count.
  std::vector<std::uint16_t> got(static_cast<std::size_t>(3 * n + 3), 0xAAAA);
  persp::remapRowNearestConst<std::uint16_t, 3>(src.px.data(), src.step(), got.data(), n, xs.data(), ys.data(), 5,
                                                4, bv);
  for (std::int64_t k = 0; k < n; ++k) {
    std::int64_t j = 0, i = 0;
    // Both coordinates must convert and lie within 0..5 and 0..4. One bad coordinate is enough for
    // the border value, which is why the lists pair each special value with an ordinary partner.
    const bool in = modelIndex(xs[k], &j) && modelIndex(ys[k], &i) && j >= 0 && j <= 5 && i >= 0 && i <= 4;
    for (int c = 0; c < 3; ++c)
      ASSERT_EQ(got[static_cast<std::size_t>(3 * k + c)], in ? src.at(static_cast<int>(j), static_cast<int>(i), c) : bv[c])
          << "pixel " << k;
  }
  // Spot values the model must agree with.
  EXPECT_EQ(got[0], src.at(0, 0, 0));   // -0.5 samples column 0
  EXPECT_EQ(got[3], bv[0]);             // just below it: border
  EXPECT_EQ(got[6], src.at(3, 2, 0));   // 2.5, 1.5 sample 3, 2
  EXPECT_EQ(got[12], bv[0]);            // column bound + 0.5: border
  EXPECT_EQ(got[18], src.at(0, 0, 0));  // largest double below 0.5 samples 0
  for (int c = 0; c < 3; ++c) EXPECT_EQ(got[static_cast<std::size_t>(3 * n + c)], 0xAAAA);
  // A count of zero or less writes nothing.
  persp::remapRowNearestConst<std::uint16_t, 3>(src.px.data(), src.step(), got.data() + 3 * n, 0, xs.data(),
                                                ys.data(), 5, 4, bv);
  persp::remapRowNearestConst<std::uint16_t, 3>(src.px.data(), src.step(), got.data() + 3 * n, -3, xs.data(),
                                                ys.data(), 5, 4, bv);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(got[static_cast<std::size_t>(3 * n + c)], 0xAAAA);
}

// The row walk against a model of its arithmetic (row values carried by
// additions, the run's first column by fused products, one division per
// column), with a mapping whose denominator is zero where x = y + 4 and span
// rows that are full, cut, reversed and off the tile.
TEST(PerspectiveNonConvex, RowsWriteExactlyTheCutOuterSpans) {
  Img<float> src = randomImage<float>(9, 8, 1, 21);
  const float bv[1] = {-3.0f};
  // The denominator coefficients are exact binary fractions, so the carried sum reaches zero
  // exactly. In row 2 this happens at x = 6: -1.5 + 0.5 + 1 = 0.
  const double m[9] = {0.75, 0.125, 0.3, -0.05, 0.9, 0.2, -0.25, 0.25, 1.0};
  const std::vector<RowSpan> spans = {{-4, 30}, {2, 6}, {6, 2}, {12, 20}, {-9, -1}, {0, 11}, {3, 3}};
  const int x0 = 1, x1 = 10, first = 2;
  const int last = first + static_cast<int>(spans.size()) - 1;
  Img<float> d(12, 10, 1);
  // The fill value marks pixels outside the cut spans, which must survive the call.
  std::fill(d.px.begin(), d.px.end(), 55.0f);
  alignas(32) double buf[2 * 12];
  EXPECT_EQ((persp::nearestNonConvex<float, 1>(src.px.data(), src.step(), d.px.data(), d.step(), x0, x1, first,
                                                 last, spans.data(), m, 8, 7, bv, buf)),
            StatusOk);
  int zeroDen = 0;
  for (int y = 0; y < d.h; ++y) {
    double a = std::fma(m[1], first, m[2]), b = std::fma(m[4], first, m[5]), w = std::fma(m[7], first, m[8]);
    // Row values are carried from the first row by repeated addition, as the kernel does. Rows
    // above first skip this loop, and their empty span keeps the values from being used.
    for (int r = first; r < y; ++r) a += m[1], b += m[4], w += m[7];
    const bool rowIn = y >= first && y <= last;
    const std::int64_t s = rowIn ? std::max<std::int64_t>(spans[y - first].first, x0) : 1;
    const std::int64_t e = rowIn ? std::min<std::int64_t>(spans[y - first].last, x1) : 0;
    // The fused products use the first column after cutting to the tile. For the span {-4, 30} the
    // run begins at x = 1, not at -4, and the additions count from there.
    double A = std::fma(m[0], static_cast<double>(s), a), B = std::fma(m[3], static_cast<double>(s), b);
    double W = std::fma(m[6], static_cast<double>(s), w);
    for (int x = 0; x < d.w; ++x) {
      float want = 55.0f;
      if (x >= s && x <= e) {
        // A zero denominator makes q infinite, so the products are infinite or not-a-number.
        // modelIndex rejects both, and the border value is expected.
        const double q = 1.0 / W;
        std::int64_t j = 0, i = 0;
        const bool in = modelIndex(A * q, &j) && modelIndex(B * q, &i) && j >= 0 && j <= 8 && i >= 0 && i <= 7;
        want = in ? src.at(static_cast<int>(j), static_cast<int>(i), 0) : bv[0];
        zeroDen += W == 0.0;
        A += m[0], B += m[3], W += m[6];
      }
      ASSERT_EQ(d.at(x, y, 0), want) << x << "," << y;
    }
  }
  // Confirms that the matrix and spans really put a zero denominator among the written pixels, so
  // a later change of these tables cannot silently drop that case.
  EXPECT_GT(zeroDen, 0);
}

// The nearest Init flags a constant-border record whose widened source
// rectangle reaches across the horizon, and no other.
TEST(PerspectiveNonConvex, NearestInitFlagsOnlyConstantRecordsAcrossTheHorizon) {
  const ImageSize sz{31, 27}, dz{40, 37};
  // The inverse of this matrix has the last row 0, -1/15, 1, which vanishes at row 15, inside the
  // 27 source rows. The keystone's own denominator stays positive over the whole source.
  const double acrossHorizon[3][3] = {{1, 0, -0.5}, {0, 1, 0}, {0, 1.0 / 15, 1}};
  const double keystone[3][3] = {{0.9, 0.12, 3.0}, {0.02, 0.95, 2.0}, {0.0004, 0.0042, 1.0}};
  const double bv[4] = {1, 2, 3, 4};
  struct Case {
    const double (*m)[3];
    int dir, interp, border;
    bool flagged;
  };
  // The first entry is the flagged combination. The second changes only the border mode and the
  // third only the interpolation, while the last swaps the matrix and direction, so each condition
  // is shown to matter.
  const Case cases[] = {{acrossHorizon, 1, InterpNearest, BorderConstant, true},
                        {acrossHorizon, 1, InterpNearest, BorderReplicate, false},
                        {acrossHorizon, 1, InterpLinear, BorderConstant, false},
                        {keystone, 0, InterpNearest, BorderConstant, false}};
  for (const Case& k : cases) {
    int specSize = 0, initSize = 0;
    ASSERT_EQ(ovkiWarpPerspectiveGetSize(sz, ovkiWarpGetRectInfinite(), dz, Type8u, k.m, k.interp, k.dir, k.border,
                                         &specSize, &initSize),
              StatusOk);
    // The record's size is known only from the query above, so its storage is a byte vector that
    // must live until the flag has been copied out.
    std::vector<std::uint8_t> mem(static_cast<std::size_t>(specSize));
    auto* spec = reinterpret_cast<WarpSpec*>(mem.data());
    const StatusCode st = k.interp == InterpNearest
                              ? ovkiWarpPerspectiveNearestInit(sz, ovkiWarpGetRectInfinite(), dz, Type8u, k.m, k.dir, 1,
                                                               k.border, bv, 0, spec)
                              : ovkiWarpPerspectiveLinearInit(sz, ovkiWarpGetRectInfinite(), dz, Type8u, k.m, k.dir, 1,
                                                              k.border, bv, 0, spec);
    ASSERT_EQ(st, StatusOk);
    WarpSpec local;
    std::memcpy(static_cast<void*>(&local), mem.data(), sizeof local);
    EXPECT_EQ(local.perspectiveFlag != 0, k.flagged) << k.interp << " " << k.border;
  }
}

}  // namespace
