// Standard deviation entries: one pass for the sum S and the sum of squares
// Q, then sqrt((n * Q - S^2) / (n * (n - 1))), the numerator taken as 0 when
// negative or not a number.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/norm.h"
#include "signal/stats/sum.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

// Carries the two running totals from an accumulation pass to the closing formula on the float and
// double paths. The hinted 32f entry picks between two passes that differ in lane layout and
// precision, and the other float and double entries share a third. The 16-bit entries bypass it
// and keep integer totals, so their sums stay exact until the formula.
struct SumSq {
  double s, q;
};

// Rounding can push the numerator slightly below zero for nearly constant input, and the root
// would then be NaN. Because NaN also maps to 0, an input holding a NaN yields deviation 0, while
// a mean computed from the same sums is NaN.
inline double clampD(double d) { return (d >= 0) ? d : 0.0; }  // NaN fails the test too

// Eight double lanes: (j, j + 4), then (j, j + 2), then lanes 0 and 1.
inline double reduceOctet(const double* v) {
  double e[4];
  for (int j = 0; j < 4; ++j) e[j] = v[j] + v[j + 4];
  return (e[0] + e[2]) + (e[1] + e[3]);
}

// Double accumulation of every element widened: elements before the first
// 16-byte boundary in lane 0, then 32 lanes a group, squares fused.
SumSq sumSqAccur(const float* x, int64_t n) {
  const auto a = reinterpret_cast<std::uintptr_t>(x);
  // With the address 4 bytes past a boundary, (16 - 4) / 4 gives 3 head elements; the outer % 16
  // turns an aligned address into 0 instead of 4. An address that is not a multiple of 4 never
  // reaches the boundary in whole elements, so it gets no head.
  int64_t h = (a % 4 == 0) ? static_cast<int64_t>(((16 - a % 16) % 16) / 4) : 0;
  h = std::min(h, n);
  double s[32] = {}, q[32] = {};
  for (int64_t i = 0; i < h; ++i) {
    const double v = loadAt(x, i);
    s[0] += v;
    q[0] = std::fma(v, v, q[0]);
  }
  for (int64_t i = h; i < n; ++i) {
    // Lanes count from h, not from 0, so the first element after the head also lands in lane 0, on
    // top of the head's total.
    const int l = static_cast<int>((i - h) & 31);
    const double v = loadAt(x, i);
    s[l] += v;
    q[l] = std::fma(v, v, q[l]);
  }
  double s8[8], q8[8];
  for (int j = 0; j < 8; ++j) {
    // Lanes 8 apart are folded in this fixed grouping; regrouping the additions can change the
    // last bits of the result.
    s8[j] = (s[j] + s[8 + j]) + (s[16 + j] + s[24 + j]);
    q8[j] = (q[j] + q[8 + j]) + (q[16 + j] + q[24 + j]);
  }
  return {reduceOctet(s8), reduceOctet(q8)};
}

// Single-precision partial sums in two 16-lane vectors per block of 8192,
// widened into eight double lanes once a block; the head before the first
// 32-byte boundary in double lane 0.
SumSq sumSqFast(const float* x, int64_t n) {
  const auto a = reinterpret_cast<std::uintptr_t>(x);
  // The block loops below read through p[i] directly, which needs a float-aligned address; other
  // addresses take the pass that reads through loadAt.
  if (a % 4 != 0) return sumSqAccur(x, n);
  const int64_t h = std::min(static_cast<int64_t>(((32 - a % 32) % 32) / 4), n);
  double ds[8] = {}, dq[8] = {};
  for (int64_t i = 0; i < h; ++i) {
    const double v = loadAt(x, i);
    ds[0] += v;
    dq[0] = std::fma(v, v, dq[0]);
  }
  const float* p = x + h;
  const int64_t m = n - h;
  auto fold = [&](const float* fs, const float* fq) {
    for (int j = 0; j < 8; ++j) {
      ds[j] = (ds[j] + static_cast<double>(fs[j])) + static_cast<double>(fs[j + 8]);
      dq[j] = (dq[j] + static_cast<double>(fq[j])) + static_cast<double>(fq[j + 8]);
    }
  };
  // The float lanes restart at zero for each block, so a lane takes at most 8192 / 32 = 256
  // additions before it is widened, which limits the single-precision rounding error.
  for (int64_t b = 0; b < m; b += 8192) {
    const int64_t e = std::min<int64_t>(m, b + 8192);
    float sa[16] = {}, sb[16] = {}, qa[16] = {}, qb[16] = {};
    int64_t i = b;
    for (; e - i >= 32; i += 32)
      for (int l = 0; l < 16; ++l) {
        const float u = p[i + l], w = p[i + 16 + l];
        sa[l] += u;
        qa[l] = std::fma(u, u, qa[l]);
        sb[l] += w;
        qb[l] = std::fma(w, w, qb[l]);
      }
    // Fewer than 32 elements remain, so each step size runs at most once: 27 left are taken as 16,
    // 8, 2 and 1. Each step starts again at lane 0 of the first vector.
    for (int step = 16; step >= 1; step /= 2)
      if (e - i >= step) {
        for (int l = 0; l < step; ++l) {
          const float u = p[i + l];
          sa[l] += u;
          qa[l] = std::fma(u, u, qa[l]);
        }
        i += step;
      }
    float fs[16], fq[16];
    for (int l = 0; l < 16; ++l) fs[l] = sa[l] + sb[l], fq[l] = qa[l] + qb[l];
    fold(fs, fq);
  }
  return {reduceOctet(ds), reduceOctet(dq)};
}

StatusCode stdDev32f(const float* x, int len, float* dev, AlgorithmHint hint) {
  if (x == nullptr || dev == nullptr) return StatusNullPointer;
  if (len < 2) return StatusBadSize;
  // Any hint other than HintFast selects the double accumulation.
  const SumSq t = hint == HintFast ? sumSqFast(x, len) : sumSqAccur(x, len);
  const double n = len;
  // The fused form subtracts the rounded S^2 from the unrounded n * Q. For 1, 2, 3, 4: S = 10, Q =
  // 30, so d = 120 - 100 = 20, the divisor is 12 and the result is about 1.291.
  const double d = clampD(std::fma(n, t.q, -(t.s * t.s)));
  // The product is formed in double, where it cannot overflow as an int would; the division and
  // root are then done in single precision.
  const float den = static_cast<float>((n - 1) * n);
  storeAt(dev, 0, std::sqrt(static_cast<float>(d) / den));
  return StatusOk;
}

inline hn::Vec<D4> widen4(const double* p) { return hn::LoadU(D4(), p); }
// The two overloads let sumSqPlain use one body for float and double input.
inline hn::Vec<D4> widen4(const float* p) { return hn::PromoteTo(D4(), hn::LoadU(F4(), p)); }

// Double sums with separate products and additions (nothing fused): sixteen
// lanes in four vectors, so the additions of one step do not wait on each
// other; the tail goes into lane 0 one element at a time.
template <class T>
SumSq sumSqPlain(const T* x, int len) {
  const D4 d;
  auto s0 = hn::Zero(d), s1 = s0, s2 = s0, s3 = s0;
  auto q0 = s0, q1 = s0, q2 = s0, q3 = s0;
  int i = 0;
  for (; len - i >= 16; i += 16) {
    const auto a = widen4(x + i), b = widen4(x + i + 4);
    const auto c = widen4(x + i + 8), e = widen4(x + i + 12);
    s0 = hn::Add(s0, a);
    s1 = hn::Add(s1, b);
    s2 = hn::Add(s2, c);
    s3 = hn::Add(s3, e);
    q0 = hn::Add(q0, hn::Mul(a, a));
    q1 = hn::Add(q1, hn::Mul(b, b));
    q2 = hn::Add(q2, hn::Mul(c, c));
    q3 = hn::Add(q3, hn::Mul(e, e));
  }
  double s = reduce4(hn::Add(hn::Add(s0, s1), hn::Add(s2, s3)));
  double q = reduce4(hn::Add(hn::Add(q0, q1), hn::Add(q2, q3)));
  // For 35 elements, two steps of sixteen take 32 and this loop adds the last 3 to the already
  // reduced totals.
  for (; i < len; ++i) {
    const double v = loadAt(x, i);
    const double sq = v * v;
    s += v;
    q += sq;
  }
  return {s, q};
}

double devOf(const SumSq& t, int len) {
  const double n = len;
  // Both products are rounded before the subtraction, unlike the fused numerator in stdDev32f, so
  // the two can differ in the last bits.
  const double nq = n * t.q, ss = t.s * t.s;
  return std::sqrt(clampD(nq - ss) / (n * (n - 1)));
}

template <class T, class R>
StatusCode meanStdDevFloat(const T* x, int len, R* mean, R* dev) {
  if (x == nullptr || dev == nullptr) return StatusNullPointer;
  if (len < 2) return StatusBadSize;
  const SumSq t = sumSqPlain(x, len);
  // A null mean means it is not wanted. Results are stored only after the whole input has been
  // read.
  if (mean != nullptr) storeAt(mean, 0, static_cast<R>(t.s / len));
  storeAt(dev, 0, static_cast<R>(devOf(t, len)));
  return StatusOk;
}

// Exact 16-bit sums and the scaled double results, rounded in the mode in
// force and saturated to 32 bits.
void stdDev16(const int16_t* x, int len, int32_t* dev, int32_t* mean, int sf) {
  int64_t s = 0;
  uint64_t q = 0;
  for (int i = 0; i < len; ++i) {
    const int32_t v = loadAt(x, i);
    s += v;
    // A square is at most 2^30, so it fits in 32 bits, and fewer than 2^31 of them stay below 2^61
    // in q.
    q += static_cast<uint64_t>(v * v);
  }
  const double n = len;
  const double f = ownScaleFactor(sf);
  const double d = clampD(n * static_cast<double>(q) - static_cast<double>(s) * static_cast<double>(s));
  const double r = std::sqrt(d / (n * static_cast<double>(len - 1)));
  // The cap comes before the conversion, so lrint never sees a value beyond 32 bits; no lower
  // bound is needed because a root is not negative. In the default rounding mode 2.5 becomes 2.
  storeAt(dev, 0, r == 0 ? 0 : static_cast<int32_t>(std::lrint(std::min(r * f, 2147483647.0))));
  if (mean != nullptr)
    *mean = s == 0 ? 0
                   : static_cast<int32_t>(std::lrint(
                         std::clamp((static_cast<double>(s) / n) * f, -2147483648.0, 2147483647.0)));
}

template <class R>
StatusCode stdDev16s(const int16_t* x, int len, R* mean, R* dev, bool wantMean, int sf) {
  // wantMean tells an entry without a mean output, which passes null legitimately, from one whose
  // caller left out a required pointer.
  if (x == nullptr || dev == nullptr || (wantMean && mean == nullptr)) return StatusNullPointer;
  if (len < 2) return StatusBadSize;
  // m stays unset unless wantMean is true, so each read of it must keep that test.
  int32_t d, m;
  stdDev16(x, len, &d, wantMean ? &m : nullptr, sf);
  if constexpr (sizeof(R) == 2) {
    // Second saturation, on the already rounded integer: 40000 becomes 32767.
    storeAt(dev, 0, static_cast<R>(std::min(d, 32767)));
    if (wantMean) storeAt(mean, 0, static_cast<R>(std::clamp(m, -32768, 32767)));
  } else {
    storeAt(dev, 0, d);
    if (wantMean) storeAt(mean, 0, m);
  }
  return StatusOk;
}

template <class T>
StatusCode meanStdDevChecked(const T* x, int len, T* mean, T* dev) {
  // The mean is mandatory here, and a null pointer is reported ahead of a bad length, which is
  // checked in the call below.
  if (x == nullptr || mean == nullptr || dev == nullptr) return StatusNullPointer;
  return meanStdDevFloat(x, len, mean, dev);
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {
StatusCode ovksStdDev_32f(const float* src, int len, float* stdDev, AlgorithmHint hint) { return stdDev32f(src, len, stdDev, hint); }
StatusCode ovksStdDev_64f(const double* src, int len, double* stdDev) { return meanStdDevFloat<double, double>(src, len, nullptr, stdDev); }
StatusCode ovksStdDev_16s32s_Sfs(const int16_t* src, int len, int32_t* stdDev, int scaleFactor) { return stdDev16s<int32_t>(src, len, nullptr, stdDev, false, scaleFactor); }
StatusCode ovksStdDev_16s_Sfs(const int16_t* src, int len, int16_t* stdDev, int scaleFactor) { return stdDev16s<int16_t>(src, len, nullptr, stdDev, false, scaleFactor); }
// The hint is accepted but ignored: the sums come from sumSqPlain whatever its value.
StatusCode ovksMeanStdDev_32f(const float* src, int len, float* mean, float* stdDev, AlgorithmHint) { return meanStdDevChecked(src, len, mean, stdDev); }
StatusCode ovksMeanStdDev_64f(const double* src, int len, double* mean, double* stdDev) { return meanStdDevChecked(src, len, mean, stdDev); }
StatusCode ovksMeanStdDev_16s32s_Sfs(const int16_t* src, int len, int32_t* mean, int32_t* stdDev, int scaleFactor) { return stdDev16s<int32_t>(src, len, mean, stdDev, true, scaleFactor); }
StatusCode ovksMeanStdDev_16s_Sfs(const int16_t* src, int len, int16_t* mean, int16_t* stdDev, int scaleFactor) { return stdDev16s<int16_t>(src, len, mean, stdDev, true, scaleFactor); }
}
