// Wide sum-of-squares kernels of the L2 norms: eight independent blocks of
// partial sums for the bulk, double lanes for the remainder.
#include "signal/stats/norm.h"

namespace ovk::stats {

// Sums squares into a double for float and double input, in a fixed order of lanes and folds that
// determines the result's last bits. Each overload takes the largest multiple of its block size
// through fused multiply-adds, folds those partial sums, then handles the remainder in ever
// smaller groups. An empty vector gives 0. Regrouping additions or swapping a fused step for a
// separate product can change results.
double wideSumSquares(const float* x, int64_t n) {
  const int64_t m = n & ~int64_t{127};
  double total = 0;
  if (m > 0) {
    float q[128] = {};
    for (int64_t b = 0; b < m; b += 128)
      for (int l = 0; l < 128; ++l) {
        const float v = loadAt(x, b + l);
        q[l] = std::fma(v, v, q[l]);
      }
    // The 128 partial sums fold to 16 in float; only from there on are the additions done in
    // double.
    float c[16];
    for (int j = 0; j < 16; ++j)
      c[j] = ((q[j] + q[16 + j]) + (q[32 + j] + q[48 + j])) + ((q[64 + j] + q[80 + j]) + (q[96 + j] + q[112 + j]));
    double e[8], f[4];
    for (int j = 0; j < 8; ++j) e[j] = static_cast<double>(c[j]) + static_cast<double>(c[j + 8]);
    for (int j = 0; j < 4; ++j) f[j] = e[j] + e[j + 4];
    total = (f[0] + f[2]) + (f[1] + f[3]);
  }
  auto reduce8 = [](const double* g) {
    double h[4];
    for (int j = 0; j < 4; ++j) h[j] = g[j] + g[j + 4];
    return (h[0] + h[2]) + (h[1] + h[3]);
  };
  auto sq = [&](int64_t i) {
    const float v = loadAt(x, i);
    // The square is rounded to float before widening, unlike the fused steps of the bulk.
    return static_cast<double>(v * v);
  };
  int64_t i = m;
  if (n - i >= 32) {
    double d[32] = {};
    for (; n - i >= 32; i += 32)
      for (int l = 0; l < 32; ++l) d[l] += sq(i + l);
    double g[8];
    for (int j = 0; j < 8; ++j) g[j] = (d[j] + d[8 + j]) + (d[16 + j] + d[24 + j]);
    total += reduce8(g);
  }
  if (n - i >= 8) {
    double g[8] = {};
    // The last group may be partial, and i then passes n, so the scalar loop below runs only when
    // fewer than 8 elements were left. For n = 141, 13 remain after the bulk: one full group and
    // one of 5.
    for (; i < n; i += 8)
      for (int l = 0; l < 8 && i + l < n; ++l) g[l] += sq(i + l);
    total += reduce8(g);
  }
  for (; i < n; ++i) total = total + sq(i);
  return total;
}

double wideSumSquares(const double* x, int64_t n) {
  const int64_t m = n & ~int64_t{63};
  double total = 0;
  if (m > 0) {
    double q[64] = {};
    for (int64_t b = 0; b < m; b += 64)
      for (int l = 0; l < 64; ++l) {
        const double v = loadAt(x, b + l);
        q[l] = std::fma(v, v, q[l]);
      }
    double g[8], e[4], f[2];
    for (int j = 0; j < 8; ++j)
      g[j] = ((q[j] + q[8 + j]) + (q[16 + j] + q[24 + j])) + ((q[32 + j] + q[40 + j]) + (q[48 + j] + q[56 + j]));
    for (int j = 0; j < 4; ++j) e[j] = g[j] + g[j + 4];
    for (int j = 0; j < 2; ++j) f[j] = e[j] + e[j + 2];
    total = f[0] + f[1];
  }
  int64_t i = m;
  double e[4] = {};
  // At most 63 elements remain, so one group of 32 suffices. Its fold seeds e, and the groups of 4
  // continue in those same lanes.
  if (n - i >= 32) {
    double d[32] = {};
    for (int l = 0; l < 32; ++l) {
      const double v = loadAt(x, i + l);
      d[l] = std::fma(v, v, d[l]);
    }
    i += 32;
    double g[8];
    for (int j = 0; j < 8; ++j) g[j] = (d[j] + d[8 + j]) + (d[16 + j] + d[24 + j]);
    for (int j = 0; j < 4; ++j) e[j] = g[j] + g[j + 4];
  }
  for (; n - i >= 4; i += 4)
    for (int l = 0; l < 4; ++l) {
      const double v = loadAt(x, i + l);
      e[l] = std::fma(v, v, e[l]);
    }
  total += (e[0] + e[2]) + (e[1] + e[3]);
  for (; i < n; ++i) {
    const double v = loadAt(x, i);
    // The last one to three squares are fused directly into the total, after the lanes have been
    // folded.
    total = std::fma(v, v, total);
  }
  return total;
}

}  // namespace ovk::stats
