// Image moments. A MomentState is 400 bytes at the caller's pointer, used
// without alignment and read and written through memcpy: int32 identifier
// (35) at 0, int32 hint at 4, int32 channel count at 8 (-1 until a region
// has been scanned), and from byte 16 the table of 3 x 4 x 4 doubles,
// table[c][q][p] = m_pq of channel c. A scan clears the table and adds the
// ten raw moments (p + q <= 3) of every channel; the getters derive shifted
// spatial, central, normalised and Hu moments from it.
//
// Row sums are formed in double with x counted up exactly: S0 = sum I,
// S1 = sum x I, S2 = sum x (x I), S3 = sum fma(x, x (x I), .). They are kept
// in partial sums whose split fixes the rounding of 32f data: 8u and 16u
// even and odd x (the tail after the last group of four into the even sum),
// 32f C1 and C3 x mod 8 (a short last group adds zeros to the rest), 32f
// AC4 even and odd x. Integer row sums are exact below 2^53.
#ifndef OVK_IMAGE_STATS_MOMENTS_H
#define OVK_IMAGE_STATS_MOMENTS_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "image/arith/region.h"
#include "image/stats/sum.h"
#include "ovktypes.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::stats::moments {

using region::ld;

constexpr std::int32_t kMomentId = 35;
constexpr int kStateBytes = 400;
constexpr int kTableOffset = 16;
constexpr int kTableBytes = 3 * 16 * 8;

inline std::int32_t word(const void* s, int at) {
  std::int32_t v;
  std::memcpy(&v, static_cast<const unsigned char*>(s) + at, 4);
  return v;
}
inline void setWord(void* s, int at, std::int32_t v) { std::memcpy(static_cast<unsigned char*>(s) + at, &v, 4); }

// m_pq of channel c.
inline double raw(const void* s, int c, int p, int q) {
  double v;
  std::memcpy(&v, static_cast<const unsigned char*>(s) + kTableOffset + 8 * (16 * c + 4 * q + p), 8);
  return v;
}

// Partial-sum slot of pixel x in a row of w pixels, and the slot count.
template <class T, int L>
struct Split {
  static constexpr int kSlots = std::is_floating_point_v<T> && L != kAC4 ? 8 : 2;
  static int slot(int x, int w) {
    if constexpr (kSlots == 8) {
      return x & 7;
    } else if constexpr (std::is_floating_point_v<T>) {
      return x & 1;
    } else {
      return x < (w & ~3) ? (x & 1) : 0;
    }
  }
  // Slots that a short last group pads with zero terms (32f C1 and C3).
  static int padFrom(int w) { return kSlots == 8 && (w & 7) != 0 ? (w & 7) : kSlots; }
};

// One-channel integer rows whose exact S3 bound, max * (sum of x^3), stays
// below 2^53: every partial sum of non-negative integer terms is then exact
// in double whatever the order, so the row sums may be formed in vector
// lanes with the same results as the even/odd split.
template <class T>
inline bool exactRows(int w) {
  const double sx = 0.5 * static_cast<double>(w) * static_cast<double>(w - 1);
  return static_cast<double>(std::numeric_limits<T>::max()) * sx * sx < 0x1p53;
}

template <class T>
inline void rowSumsExact(const T* r, int w, double* out) {
  const hn::ScalableTag<double> d;
  const hn::Rebind<std::int32_t, decltype(d)> di;
  const hn::Rebind<T, decltype(d)> dt;
  const int n = static_cast<int>(hn::Lanes(d));
  auto load = [&](int x) { return hn::PromoteTo(d, hn::PromoteTo(di, hn::LoadU(dt, r + x))); };
  auto s0a = hn::Zero(d), s1a = s0a, s2a = s0a, s3a = s0a, s0b = s0a, s1b = s0a, s2b = s0a, s3b = s0a;
  auto xa = hn::Iota(d, 0.0), xb = hn::Add(xa, hn::Set(d, static_cast<double>(n)));
  const auto step = hn::Set(d, static_cast<double>(2 * n));
  auto lane = [](auto v, auto x, auto& s0, auto& s1, auto& s2, auto& s3) {
    const auto x2 = hn::Mul(x, x);
    s0 = hn::Add(s0, v);
    s1 = hn::MulAdd(x, v, s1);
    s2 = hn::MulAdd(x2, v, s2);
    s3 = hn::MulAdd(hn::Mul(x2, x), v, s3);
  };
  int x = 0;
  for (; x + 2 * n <= w; x += 2 * n) {
    lane(load(x), xa, s0a, s1a, s2a, s3a);
    lane(load(x + n), xb, s0b, s1b, s2b, s3b);
    xa = hn::Add(xa, step);
    xb = hn::Add(xb, step);
  }
  auto total = [&](auto a, auto b) { return hn::GetLane(hn::SumOfLanes(d, hn::Add(a, b))); };
  double t[4] = {total(s0a, s0b), total(s1a, s1b), total(s2a, s2b), total(s3a, s3b)};
  for (; x < w; ++x) {
    const double v = static_cast<double>(ld(r, x)), xd = static_cast<double>(x);
    t[0] += v;
    t[1] += xd * v;
    t[2] += xd * (xd * v);
    t[3] += xd * (xd * (xd * v));
  }
  for (int k = 0; k < 4; ++k) out[k] = t[k];
}

// Adds the ten raw moments of channels 0..R-1 of the region to tab.
template <class T, int L>
inline void accumulate(const T* p, int step, int w, int h, double (*tab)[4][4]) {
  constexpr int E = elemsOf<L>();
  constexpr int R = outsOf<L>();
  using S = Split<T, L>;
  constexpr int K = S::kSlots;
  bool fast = false;
  if constexpr (L == kC1 && !std::is_floating_point_v<T>) fast = exactRows<T>(w);
  // A row's contribution, weighted by y.
  auto addRow = [](double(*m)[4], double yd, double S0, double S1, double S2, double S3) {
    m[0][0] += S0;
    m[0][1] += S1;
    m[0][2] += S2;
    m[0][3] += S3;
    m[1][0] += yd * S0;
    m[1][1] += yd * S1;
    m[1][2] = std::fma(yd, S2, m[1][2]);
    m[2][0] += yd * (yd * S0);
    m[2][1] += yd * (yd * S1);
    m[3][0] = std::fma(yd, yd * (yd * S0), m[3][0]);
  };
  for (int y = 0; y < h; ++y) {
    const T* r = rowAt(p, step, y);
    const double yd = static_cast<double>(y);
    if constexpr (L == kC1 && !std::is_floating_point_v<T>) {
      if (fast) {
        double sum[4];
        rowSumsExact(r, w, sum);
        addRow(tab[0], yd, sum[0], sum[1], sum[2], sum[3]);
        continue;
      }
    }
    for (int c = 0; c < R; ++c) {
      double s0[K] = {}, s1[K] = {}, s2[K] = {}, s3[K] = {};
      double xd = 0.0;
      for (int x = 0; x < w; ++x, xd += 1.0) {
        const int k = S::slot(x, w);
        const double v = static_cast<double>(ld(r, static_cast<std::int64_t>(x) * E + c));
        const double t1 = xd * v, t2 = xd * t1;
        s0[k] += v;
        s1[k] += t1;
        s2[k] += t2;
        s3[k] = std::fma(xd, t2, s3[k]);
      }
      for (int k = S::padFrom(w); k < K; ++k) {
        s0[k] += 0.0;
        s1[k] += 0.0;
        s2[k] += 0.0;
        s3[k] += 0.0;
      }
      auto total = [](const double* s) {
        if constexpr (K == 8)
          return ((s[0] + s[4]) + (s[2] + s[6])) + ((s[1] + s[5]) + (s[3] + s[7]));
        else
          return s[0] + s[1];
      };
      addRow(tab[c], yd, total(s0), total(s1), total(s2), total(s3));
    }
  }
}

inline StatusCode stateSize(int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  setWord(pSize, 0, kStateBytes);
  return StatusOk;
}

inline StatusCode init(void* pState, int hint) {
  if (pState == nullptr) return StatusNullPointer;
  setWord(pState, 0, kMomentId);
  setWord(pState, 4, hint);
  setWord(pState, 8, -1);
  return StatusOk;
}

template <class T, int L>
inline StatusCode scan(const T* pSrc, int srcStep, ImageSize roi, void* pState) {
  if (pSrc == nullptr || pState == nullptr) return StatusNullPointer;
  if (word(pState, 0) != kMomentId) return StatusSpecMismatch;
  if (srcStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (static_cast<std::int64_t>(roi.width) * elemsOf<L>() * static_cast<std::int64_t>(sizeof(T)) > srcStep)
    return StatusStepBelowRow;
  double tab[3][4][4] = {};
  accumulate<T, L>(pSrc, srcStep, roi.width, roi.height, tab);
  std::memcpy(static_cast<unsigned char*>(pState) + kTableOffset, tab, kTableBytes);
  setWord(pState, 8, outsOf<L>());
  return StatusOk;
}

// Checks shared by the getters: identifier, then the channel.
inline StatusCode checkChannel(const void* s, int c) {
  if (word(s, 0) != kMomentId) return StatusSpecMismatch;
  if (c < 0 || c >= word(s, 8)) return StatusBadChannelLayout;
  return StatusOk;
}

constexpr double kTiny = 2.220446049250313e-16;

// Orders whose sum is at most 3 but which name no stored moment (a negative
// order) give 0 and read nothing.
inline double spatial(const void* s, int c, int mo, int no, double x0, double y0) {
  if (mo < 0 || no < 0) return 0.0;
  auto m = [&](int p, int q) { return raw(s, c, p, q); };
  switch (mo * 4 + no) {
    case 0: return m(0, 0);
    case 4: return m(1, 0) + x0 * m(0, 0);
    case 1: return m(0, 1) + y0 * m(0, 0);
    case 8: return m(2, 0) + 2.0 * x0 * m(1, 0) + x0 * x0 * m(0, 0);
    case 5: return (m(1, 1) + y0 * m(1, 0)) + x0 * (m(0, 1) + y0 * m(0, 0));
    case 2: return m(0, 2) + 2.0 * y0 * m(0, 1) + y0 * y0 * m(0, 0);
    case 12: return m(3, 0) + 3.0 * x0 * m(2, 0) + 3.0 * x0 * x0 * m(1, 0) + x0 * x0 * x0 * m(0, 0);
    case 9:
      return (m(2, 1) + 2.0 * x0 * m(1, 1) + x0 * x0 * m(0, 1)) +
             y0 * (m(2, 0) + 2.0 * x0 * m(1, 0) + x0 * x0 * m(0, 0));
    case 6:
      return (m(1, 2) + 2.0 * y0 * m(1, 1) + y0 * y0 * m(1, 0)) +
             x0 * (m(0, 2) + 2.0 * y0 * m(0, 1) + y0 * y0 * m(0, 0));
    case 3: return m(0, 3) + 3.0 * y0 * m(0, 2) + 3.0 * y0 * y0 * m(0, 1) + y0 * y0 * y0 * m(0, 0);
    default: return 0.0;
  }
}

inline double central(const void* s, int c, int mo, int no) {
  if (mo < 0 || no < 0) return 0.0;
  auto m = [&](int p, int q) { return raw(s, c, p, q); };
  const double inv = 1.0 / m(0, 0);
  const double xc = m(1, 0) * inv, yc = m(0, 1) * inv;
  switch (mo * 4 + no) {
    case 0: return m(0, 0);
    case 4:
    case 1: return 0.0;
    case 8: return m(2, 0) - xc * m(1, 0);
    case 5: return m(1, 1) - xc * m(0, 1);
    case 2: return m(0, 2) - yc * m(0, 1);
    case 12: return m(3, 0) - 3.0 * xc * m(2, 0) + 2.0 * xc * xc * m(1, 0);
    case 9: return m(2, 1) - 2.0 * xc * m(1, 1) - yc * m(2, 0) + 2.0 * xc * xc * m(0, 1);
    case 6: return m(1, 2) - 2.0 * yc * m(1, 1) - xc * m(0, 2) + 2.0 * yc * yc * m(1, 0);
    case 3: return m(0, 3) - 3.0 * yc * m(0, 2) + 2.0 * yc * yc * m(0, 1);
    default: return 0.0;
  }
}

inline void put(double* p, int i, double v) { std::memcpy(reinterpret_cast<unsigned char*>(p) + 8 * i, &v, 8); }
inline double get(const double* p) {
  double v;
  std::memcpy(&v, p, 8);
  return v;
}

inline StatusCode getSpatial(const void* s, int mo, int no, int c, ImagePoint off, double* pValue) {
  if (s == nullptr || pValue == nullptr) return StatusNullPointer;
  if (word(s, 0) != kMomentId) return StatusSpecMismatch;
  if (mo + no > 3) return StatusBadSize;
  if (const StatusCode st = checkChannel(s, c); st != StatusOk) return st;
  put(pValue, 0, spatial(s, c, mo, no, static_cast<double>(off.x), static_cast<double>(off.y)));
  return StatusOk;
}

inline StatusCode getCentral(const void* s, int mo, int no, int c, double* pValue) {
  if (s == nullptr || pValue == nullptr) return StatusNullPointer;
  if (word(s, 0) != kMomentId) return StatusSpecMismatch;
  if (mo + no > 3) return StatusBadSize;
  if (const StatusCode st = checkChannel(s, c); st != StatusOk) return st;
  if (!(std::fabs(raw(s, c, 0, 0)) > kTiny)) return StatusMomentTooSmall;
  put(pValue, 0, central(s, c, mo, no));
  return StatusOk;
}

// Normalised forms: the moment times m00^(-(mo + no + 2) / 2). On a too
// small m00 the unnormalised moment has already been written.
template <class Get>
inline StatusCode normalised(const void* s, int mo, int no, int c, double* pValue, Get getter) {
  if (pValue == nullptr) return StatusNullPointer;
  if (const StatusCode st = getter(); st != StatusOk) return st;
  const double m00 = raw(s, c, 0, 0);
  if (!(std::fabs(m00) > kTiny)) return StatusMomentTooSmall;
  put(pValue, 0, get(pValue) * ovksPowOne(m00, static_cast<double>(mo + no + 2) * -0.5));
  return StatusOk;
}

inline StatusCode getHu(const void* s, int c, double* pHm) {
  if (s == nullptr || pHm == nullptr) return StatusNullPointer;
  if (const StatusCode st = checkChannel(s, c); st != StatusOk) return st;
  const double m00 = raw(s, c, 0, 0);
  if (!(std::fabs(m00) > kTiny)) return StatusMomentTooSmall;
  const double k2 = ovksPowOne(m00, -2.0), k3 = ovksPowOne(m00, -2.5);
  const double n20 = k2 * central(s, c, 2, 0), n11 = k2 * central(s, c, 1, 1), n02 = k2 * central(s, c, 0, 2);
  const double n30 = k3 * central(s, c, 3, 0), n21 = k3 * central(s, c, 2, 1);
  const double n12 = k3 * central(s, c, 1, 2), n03 = k3 * central(s, c, 0, 3);
  const double a = n30 + n12, b = n21 + n03, u = n30 - 3.0 * n12, v = 3.0 * n21 - n03;
  const double d = n20 - n02;
  put(pHm, 0, n20 + n02);
  put(pHm, 1, d * d + 4.0 * n11 * n11);
  put(pHm, 2, u * u + v * v);
  put(pHm, 3, a * a + b * b);
  put(pHm, 4, u * a * (a * a - 3.0 * b * b) + v * b * (3.0 * a * a - b * b));
  put(pHm, 5, d * (a * a - b * b) + 4.0 * n11 * a * b);
  put(pHm, 6, v * a * (a * a - 3.0 * b * b) - u * b * (3.0 * a * a - b * b));
  return StatusOk;
}

}  // namespace ovk::image::stats::moments

#endif  // OVK_IMAGE_STATS_MOMENTS_H
