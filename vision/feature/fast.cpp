// FAST segment-test corners over a region of a one-channel 8u image.
#include "vision/feature/fast.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"

namespace ovk::vision::feature {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

constexpr std::int32_t kR1[] = {0, 1, -1, 1, -1, 0, -1, -1, 0, -1, 1, -1, 1, 0, 1, 1};
constexpr std::int32_t kR2[] = {0, 2, -1, 2, -2, 1, -2, 0, -2, -1, -1, -2, 0, -2, 1, -2, 2, -1, 2, 0, 2, 1, 1, 2};
constexpr std::int32_t kR3[] = {0, 3, -1, 3, -2, 2, -3, 1, -3, 0, -3, -1, -2, -2, -1, -3,
                                0, -3, 1, -3, 2, -2, 3, -1, 3, 0, 3, 1, 2, 2, 1, 3};
constexpr std::int32_t kR5[] = {0, 5, -1, 5, -2, 5, -3, 4, -4, 3, -5, 2, -5, 1, -5, 0, -5, -1, -5, -2,
                                -4, -3, -3, -4, -2, -5, -1, -5, 0, -5, 1, -5, 2, -5, 3, -4, 4, -3, 5, -2,
                                5, -1, 5, 0, 5, 1, 5, 2, 4, 3, 3, 4, 2, 5, 1, 5};
constexpr std::int32_t kR7[] = {0, 7, -1, 7, -2, 7, -3, 6, -4, 6, -5, 5, -6, 4, -6, 3, -7, 2, -7, 1,
                                -7, 0, -7, -1, -7, -2, -6, -3, -6, -4, -5, -5, -4, -6, -3, -6, -2, -7, -1, -7,
                                0, -7, 1, -7, 2, -7, 3, -6, 4, -6, 5, -5, 6, -4, 6, -3, 7, -2, 7, -1,
                                7, 0, 7, 1, 7, 2, 6, 3, 6, 4, 5, 5, 4, 6, 3, 6, 2, 7, 1, 7};
constexpr std::int32_t kR9[] = {0, 9, -1, 9, -2, 9, -3, 9, -4, 8, -5, 8, -6, 7, -7, 6, -8, 5, -8, 4,
                                -9, 3, -9, 2, -9, 1, -9, 0, -9, -1, -9, -2, -9, -3, -8, -4, -8, -5, -7, -6,
                                -6, -7, -5, -8, -4, -8, -3, -9, -2, -9, -1, -9, 0, -9, 1, -9, 2, -9, 3, -9,
                                4, -8, 5, -8, 6, -7, 7, -6, 8, -5, 8, -4, 9, -3, 9, -2, 9, -1, 9, 0,
                                9, 1, 9, 2, 9, 3, 8, 4, 8, 5, 7, 6, 6, 7, 5, 8, 4, 8, 3, 9, 2, 9, 1, 9};

constexpr int kMaxCount = 52;
constexpr int kOrientation = 0x01, kSuppression = 0x02, kScore = 0x20;
constexpr std::uint8_t kBrighter = 0x40, kDarker = 0x80;

bool optionsValid(int o) { return o == 0x04 || o == 0x05 || o == 0x24 || o == 0x25 || o == 0x26 || o == 0x27; }

// The checks that the size query, the Init and the record share after the
// data type and channel count: options, bins, radius, arc length.
StatusCode checkShape(int radius, int arc, int bins, int options) {
  if (!optionsValid(options)) return StatusBadArgument;
  if ((options & kOrientation) && (bins < 1 || bins > 64)) return StatusOutOfRange;
  const int count = fastCircle(radius).count;
  if (count == 0) return StatusBadArgument;
  if (arc < count / 2 + 1 || arc > count) return StatusOutOfRange;
  return StatusOk;
}

StatusCode checkHead(ImageSize src, int dataType, int channels) {
  if (src.width < 1 || src.height < 1) return StatusBadSize;
  if (dataType != Type8u) return StatusBadDataType;
  if (channels != 1) return StatusBadChannelNumber;
  return StatusOk;
}

// Parameters of one detection call.
struct Ctx {
  const std::uint8_t* src;
  std::int64_t step;
  std::int64_t off[kMaxCount];
  int count, arc, t, W, H, r, options;
  float scale;
};

// Segment test of the pixel at c: the corner class (0 for none), with the
// per-point differences in d when it is a corner.
inline int segmentTest(const std::uint8_t* c, const Ctx& k, int* d) {
  const int v = *c, t = k.t, n = k.count;
  const auto similar = [&](int i) {
    const int e = c[k.off[i]] - v;
    return e <= t && e >= -t;
  };
  if (similar(n / 4) && similar(3 * n / 4)) return 0;
  if (similar(0) && similar(n / 2)) return 0;
  for (int i = 0; i < n; ++i) d[i] = c[k.off[i]] - v;
  int cur = 0, len = 0, headCls = 0, headLen = 0;
  for (int i = 0; i < n; ++i) {
    const int e = d[i];
    const int ci = e > t ? 1 : (e < -t ? 2 : 0);
    if (ci != 0 && ci == cur) ++len;
    else {
      cur = ci;
      len = ci != 0;
    }
    if (len >= k.arc) return cur == 1 ? kBrighter : kDarker;
    if (len == i + 1) {
      headCls = cur;
      headLen = len;
    }
  }
  if (cur != 0 && cur == headCls && len + headLen >= k.arc) return cur == 1 ? kBrighter : kDarker;
  return 0;
}

// Largest, over the arcs of the corner's class, of the smallest |d| on the arc.
inline int cornerScore(const int* d, int cls, const Ctx& k) {
  int e[2 * kMaxCount];
  const int n = k.count;
  for (int i = 0; i < n; ++i) {
    const int a = cls == kBrighter ? d[i] : -d[i];
    e[i] = e[i + n] = a > k.t ? a : 0;
  }
  int best = 0;
  for (int s = 0; s < n; ++s) {
    int m = 255;
    for (int i = 0; i < k.arc && m > best; ++i) m = e[s + i] < m ? e[s + i] : m;
    best = m > best ? m : best;
  }
  return best;
}

// Arctangent of y / x by the odd polynomial of degree 17 on [0, 1] and the
// quadrant fix-ups; zero, tiny, huge and non-finite arguments take the
// library arctangent.
inline float atan2Poly(float y, float x) {
  const auto mag = [](float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, 4);
    return b & 0x7FFFFFFFu;
  };
  // Magnitudes below 2^-125 or at or above 2^123.
  const auto rare = [](std::uint32_t m) { return m - 0x01000000u >= 0x7C000000u; };
  if (rare(mag(y)) || rare(mag(x))) return static_cast<float>(ovksAtan2One(y, x));
  const float ay = std::fabs(y), ax = std::fabs(x);
  float t, b;
  if (ay >= ax) {
    t = -ax / ay;
    b = 1.57079637f;
  } else {
    t = ay / ax;
    b = 0.0f;
  }
  const float s = t * t, s2 = s * s;
  float e = std::fma(0.0027187318f, s2, 0.041934505f);
  e = std::fma(e, s2, 0.10614863f);
  e = std::fma(e, s2, 0.19991921f);
  e = std::fma(e, s2, 1.0f);
  float o = std::fma(-0.015573070f, s2, -0.074444123f);
  o = std::fma(o, s2, -0.14197528f);
  o = std::fma(o, s2, -0.33333042f);
  const float pv = std::fma(o, s, e);
  float r = std::fma(pv, t, b);
  if (x < 0.0f) r = 3.14159274f - r;
  return std::signbit(y) ? -r : r;
}

// Orientation bin of a corner. The 16-point, 9-arc circle takes the moment
// from the differences of opposite points in single precision with fused
// sums; every other circle weighs the differences with double-precision
// sines and cosines rounded per product.
inline int orientBin(const std::uint8_t* c, const Ctx& k) {
  constexpr float kTwoPi = 6.2831855f;
  float theta;
  if (k.count == 16 && k.arc == 9) {
    const auto p = [&](int i) { return static_cast<int>(c[k.off[i]]); };
    // Points of the radius-3 table: 0 (0,3), 1 (-1,3), 2 (-2,2), 3 (-3,1),
    // 4 (-3,0), 5 (-3,-1), 6 (-2,-2), 7 (-1,-3), 8 (0,-3), 9 (1,-3),
    // 10 (2,-2), 11 (3,-1), 12 (3,0), 13 (3,1), 14 (2,2), 15 (1,3).
    const float a0 = static_cast<float>(p(0) - p(8));
    const float a1 = static_cast<float>(p(1) + p(15) - p(7) - p(9));
    const float a2 = static_cast<float>(p(2) + p(14) - p(6) - p(10));
    const float a3 = static_cast<float>(p(3) + p(13) - p(5) - p(11));
    const float b0 = static_cast<float>(p(4) - p(12));
    const float b1 = static_cast<float>(p(1) + p(7) - p(9) - p(15));
    const float b2 = static_cast<float>(p(2) + p(6) - p(10) - p(14));
    const float b3 = static_cast<float>(p(3) + p(5) - p(11) - p(13));
    float cs = a0;
    cs = std::fma(a1, 0.92387950f, cs);
    cs = std::fma(a2, 0.70710677f, cs);
    cs = std::fma(a3, 0.38268343f, cs);
    float sn = b1 * 0.38268343f;
    sn = std::fma(b2, 0.70710677f, sn);
    sn = std::fma(b3, 0.92387950f, sn);
    sn = sn + b0;
    sn = sn + 0.000001f;
    theta = atan2Poly(cs, sn);
    if (theta < 0.0f) theta += kTwoPi;
  } else {
    const int v = *c;
    const float stepAngle = kTwoPi / static_cast<float>(k.count);
    float cs = 0.0f, sn = 0.0f;
    for (int i = 0; i < k.count; ++i) {
      const double a = static_cast<float>(i) * stepAngle;
      const double di = c[k.off[i]] - v;
      cs += static_cast<float>(di * ovksCosOne(a));
      sn += static_cast<float>(di * ovksSinOne(a));
    }
    theta = static_cast<float>(ovksAtan2One(static_cast<double>(cs), static_cast<double>(sn)));
    if (theta < 0.0f) theta = static_cast<float>(theta + 2.0 * M_PI);
  }
  return static_cast<int>(theta * k.scale) & 63;
}

// Pre-test of up to 64 pixels of a row starting at c: flag[j] is 0 when the
// pixel is rejected by both opposite pairs' similarity.
inline void pretestRow(const std::uint8_t* c, int len, const Ctx& k, std::uint8_t* flag) {
  const std::int64_t o0 = k.off[0], o1 = k.off[k.count / 4], o2 = k.off[k.count / 2], o3 = k.off[3 * k.count / 4];
  const int t = k.t;
  for (int j = 0; j < len; ++j) {
    const int v = c[j];
    const int e0 = c[j + o0] - v, e1 = c[j + o1] - v, e2 = c[j + o2] - v, e3 = c[j + o3] - v;
    const bool f0 = (e0 > t) | (e0 < -t), f1 = (e1 > t) | (e1 < -t);
    const bool f2 = (e2 > t) | (e2 < -t), f3 = (e3 > t) | (e3 < -t);
    flag[j] = (f1 | f3) & (f0 | f2);
  }
}

// Lanes of the widest byte vectors that the 16-point path classifies at
// once.
constexpr int kLanes = static_cast<int>(hn::MaxLanes(hn::ScalableTag<std::uint8_t>()));

// Threshold of the byte tests: the detector's, at most 255 (no difference
// of bytes exceeds it then).
inline std::uint8_t byteThreshold(const Ctx& k) { return static_cast<std::uint8_t>(k.t < 255 ? k.t : 255); }

// The screens. An arc of more than half the circle holds two neighbouring
// members of any four points a quarter turn apart (s, s + n/4, s + n/2,
// s + 3n/4), all of the arc's class. A point is brighter exactly when
// p - (v + t) saturates above 0 (v + t beyond 255 leaves no brighter point,
// as p - v > t asks), darker when (v - t) - p does; as these differences grow
// with p (fall with p), "brighter s or s + n/2, and brighter s + n/4 or
// s + 3n/4" is Min(Max(p_s, p_s+n/2), Max(p_s+n/4, p_s+3n/4)) - (v + t)
// above 0, and the darker test the same with Min and Max exchanged. Quads of
// one class join by Min (Max for darker) before the threshold.
template <class V>
struct Quad {
  V hi, lo;  // the brighter and the darker test's value
};
template <class V>
HWY_INLINE Quad<V> quad(V a, V b, V c, V d) {
  return {hn::Min(hn::Max(a, c), hn::Max(b, d)), hn::Max(hn::Min(a, c), hn::Min(b, d))};
}
template <class V>
HWY_INLINE Quad<V> both(Quad<V> x, Quad<V> y) {
  return {hn::Min(x.hi, y.hi), hn::Max(x.lo, y.lo)};
}
// Nonzero in the lanes whose quads pass for one class (vt = v + t and
// tv = v - t, saturated).
template <class V>
HWY_INLINE V passes(Quad<V> q, V vt, V tv) {
  return hn::Max(hn::SaturatedSub(q.hi, vt), hn::SaturatedSub(tv, q.lo));
}

// The quarter points' screen of the pixels c[0 .. lanes - 1] (offsets q).
template <class D>
HWY_INLINE hn::Vec<D> quarterScreen(D du, const std::uint8_t* c, const std::int64_t* q, hn::Vec<D> t) {
  const auto v = hn::LoadU(du, c);
  const auto p = [&](int i) { return hn::LoadU(du, c + q[i]); };
  return passes(quad(p(0), p(1), p(2), p(3)), hn::SaturatedAdd(v, t), hn::SaturatedSub(v, t));
}

// The quads of every turn (points j, j + n/4, j + n/2, j + 3n/4 for j below
// n/4) of a circle of count points at offsets off, for the pixels
// c[0 .. lanes - 1].
template <class D>
HWY_INLINE hn::Vec<D> fullScreen(D du, const std::uint8_t* c, const std::int64_t* off, int count, hn::Vec<D> t) {
  const auto v = hn::LoadU(du, c);
  const auto p = [&](int i) { return hn::LoadU(du, c + off[i]); };
  const int q = count / 4;
  auto s = quad(p(0), p(q), p(2 * q), p(3 * q));
  for (int j = 1; j < q; ++j) s = both(s, quad(p(j), p(j + q), p(j + 2 * q), p(j + 3 * q)));
  return passes(s, hn::SaturatedAdd(v, t), hn::SaturatedSub(v, t));
}

// Nonzero in the lanes of c[0 .. lanes - 1] where one of the two opposite
// points at offsets oa and ob is not similar to the centre: an arc of more
// than half the circle holds one of them.
template <class D>
HWY_INLINE hn::Vec<D> pairScreen(D du, const std::uint8_t* c, std::int64_t oa, std::int64_t ob, hn::Vec<D> t) {
  const auto v = hn::LoadU(du, c);
  const auto a = hn::LoadU(du, c + oa), b = hn::LoadU(du, c + ob);
  return hn::Max(hn::SaturatedSub(hn::Max(a, b), hn::SaturatedAdd(v, t)),
                 hn::SaturatedSub(hn::SaturatedSub(v, t), hn::Min(a, b)));
}

// The first x from x on, in steps of kScreen vectors, whose vectors hold a
// lane that passes the quads of every turn while all of them lie in columns
// up to xb, with bit i of *pass set for each of its vectors that does; else
// the first x whose group would pass xb. The pair of points in the centre's
// row, then the quarter points' quad go first, as they stop most groups of
// a plain image. Out of line, so that the screen's registers are not
// spilled around the classification calls.
constexpr int kScreen = 4;
template <int KC, class D>
HWY_NOINLINE int screenGroups(D du, const std::uint8_t* row, int x, int xb, const Ctx& k, unsigned* pass) {
  const int lanes = static_cast<int>(hn::Lanes(du));
  const int count = KC > 0 ? KC : k.count;
  std::int64_t off[16];
  for (int i = 0; i < count; ++i) off[i] = k.off[i];
  const std::int64_t q[4] = {off[0], off[count / 4], off[count / 2], off[3 * count / 4]};
  const auto t = hn::Set(du, byteThreshold(k));
  const auto zero = hn::Zero(du);
  for (; x + kScreen * lanes - 1 <= xb; x += kScreen * lanes) {
    auto m = pairScreen(du, row + x, q[1], q[3], t);
    for (int i = 1; i < kScreen; ++i) m = hn::Max(m, pairScreen(du, row + x + i * lanes, q[1], q[3], t));
    if (hn::AllTrue(du, hn::Eq(m, zero))) continue;
    m = quarterScreen(du, row + x, q, t);
    for (int i = 1; i < kScreen; ++i) m = hn::Max(m, quarterScreen(du, row + x + i * lanes, q, t));
    if (hn::AllTrue(du, hn::Eq(m, zero))) continue;
    unsigned bits = 0;
    for (int i = 0; i < kScreen; ++i) {
      const auto f = fullScreen(du, row + x + i * lanes, off, count, t);
      bits |= static_cast<unsigned>(!hn::AllTrue(du, hn::Eq(f, zero))) << i;
    }
    if (bits != 0) {
      *pass = bits;
      return x;
    }
  }
  return x;
}

// Over the 16 arcs of nine points of the 16-point circle around the pixels
// c[0 .. lanes - 1]: the largest of the arcs' least values (op Min, join
// Max) or the least of their largest (op Max, join Min). The arc from point
// j of one half of the circle (points 0 to 7, 8 to 15) is the half's suffix
// from j and the other half's prefix of j + 1 points, so suffixes and
// prefixes of both halves make all 16 arcs; the points are loaded where
// they are used, which leaves registers for the eight suffixes.
template <class D, class Op, class Join>
HWY_INLINE hn::Vec<D> arcs9(D du, const std::uint8_t* c, const std::int64_t* off, Op op, Join join) {
  using V = hn::Vec<D>;
  const auto p = [&](int i) { return hn::LoadU(du, c + off[i]); };
  V best = hn::Zero(du);
  for (int h = 0; h < 2; ++h) {
    const int a = 8 * h, b = 8 - a;
    V suf[8];
    suf[7] = p(a + 7);
    for (int j = 6; j >= 0; --j) suf[j] = op(p(a + j), suf[j + 1]);
    V pre = p(b);
    best = h == 0 ? op(suf[0], pre) : join(best, op(suf[0], pre));
    for (int j = 1; j < 8; ++j) {
      pre = op(pre, p(b + j));
      best = join(best, op(suf[j], pre));
    }
  }
  return best;
}

// Classes of the pixels c[skip .. lanes - 1] (the lanes of du) for circles
// of at most 16 points, lanes below skip left 0. Unless the lanes were
// screened by screenGroups, the quads of the quarter points and of those
// turned by n/8 screen them first, then those of the other turns. Per lane,
// over the arcs of N consecutive points, hi is the largest of the arcs'
// least values and lo the least of their largest (arcs9 for nine of 16
// points, else windows of doubling length and two overlapping windows per
// arc): the lane is a brighter corner when hi - v > t and a darker one when
// v - lo > t, and then hi - v (v - lo) is its score, since arcs that are
// not all of the class come out at most t. Returns the number of corners;
// cls and (when asked) score are stored only when there is one, score 0 in
// the lanes that are no corner.
template <int KC, int KA, class D>
inline int classifyVector(D du, const std::uint8_t* c, const Ctx& k, bool screened, int skip, std::uint8_t* cls,
                          std::uint8_t* score) {
  // KC and KA > 0 fix the number of points and the arc length at compile
  // time, so that the circle's loops unroll and its indices fold.
  const int count = KC > 0 ? KC : k.count;
  const int arc = KA > 0 ? KA : k.arc;
  using V = hn::Vec<decltype(du)>;
  const V zero = hn::Zero(du);
  const V t = hn::Set(du, byteThreshold(k));
  const V v = hn::LoadU(du, c);
  const V vt = hn::SaturatedAdd(v, t), tv = hn::SaturatedSub(v, t);
  if (!screened) {
    // The quads of the quarter points and of those turned by n/8 first.
    V p[16];
    const int q = count / 4, turn = count / 8;
    const auto quadAt = [&](int j) {
      for (int i = j; i < count; i += q) p[i] = hn::LoadU(du, c + k.off[i]);
      return quad(p[j], p[j + q], p[j + 2 * q], p[j + 3 * q]);
    };
    Quad<V> s = both(quadAt(0), quadAt(turn));
    if (hn::AllTrue(du, hn::Eq(passes(s, vt, tv), zero))) return 0;
    if (q > 2) {
      for (int j = 1; j < q; ++j)
        if (j != turn) s = both(s, quadAt(j));
      if (hn::AllTrue(du, hn::Eq(passes(s, vt, tv), zero))) return 0;
    }
  }
  V mh, ml;
  if constexpr (KC == 16 && KA == 9) {
    const auto min = [](V a, V b) { return hn::Min(a, b); };
    const auto max = [](V a, V b) { return hn::Max(a, b); };
    mh = arcs9(du, c, k.off, min, max);
    ml = arcs9(du, c, k.off, max, min);
  } else {
    V hi[16], lo[16];
    for (int i = 0; i < count; ++i) hi[i] = lo[i] = hn::LoadU(du, c + k.off[i]);
    int span = 1;
    for (; 2 * span <= arc; span *= 2) {
      V nh[16], nl[16];
      for (int i = 0; i < count; ++i) {
        const int j = i + span < count ? i + span : i + span - count;
        nh[i] = hn::Min(hi[i], hi[j]);
        nl[i] = hn::Max(lo[i], lo[j]);
      }
      for (int i = 0; i < count; ++i) {
        hi[i] = nh[i];
        lo[i] = nl[i];
      }
    }
    const int rest = arc - span;
    mh = zero;
    ml = hn::Set(du, 0xFF);
    for (int i = 0; i < count; ++i) {
      const int j = i + rest < count ? i + rest : i + rest - count;
      mh = hn::Max(mh, hn::Min(hi[i], hi[j]));
      ml = hn::Min(ml, hn::Max(lo[i], lo[j]));
    }
  }
  const auto kept = hn::Not(hn::FirstN(du, static_cast<std::size_t>(skip)));
  const auto fb = hn::And(kept, hn::Ne(hn::SaturatedSub(mh, vt), zero));
  const auto fd = hn::And(kept, hn::Ne(hn::SaturatedSub(tv, ml), zero));
  const int n = static_cast<int>(hn::CountTrue(du, hn::Or(fb, fd)));
  if (n == 0) return 0;
  hn::StoreU(hn::Or(hn::IfThenElseZero(fb, hn::Set(du, kBrighter)), hn::IfThenElseZero(fd, hn::Set(du, kDarker))), du,
             cls);
  if (score == nullptr) return n;
  hn::StoreU(hn::IfThenElse(fb, hn::Sub(mh, v), hn::IfThenElseZero(fd, hn::Sub(v, ml))), du, score);
  return n;
}

// Suppression of one row of w values (index 1 .. w of the rolling rows,
// whose indices 0 and w + 1 hold the columns beside the region) in whole
// byte vectors: a nonzero score not below any of its eight neighbours keeps
// its class and score, the other lanes store 0 over the cleared outputs.
// Returns the first index left.
inline std::int64_t suppressRow(const std::uint8_t* above, const std::uint8_t* mid, const std::uint8_t* below,
                                const std::uint8_t* cls, std::int64_t w, std::uint8_t* corner, std::uint8_t* score,
                                std::int64_t& count) {
  const hn::ScalableTag<std::uint8_t> du;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(du));
  std::int64_t j = 1;
  for (; j + lanes - 1 <= w; j += lanes) {
    const auto v = hn::LoadU(du, mid + j);
    auto m = hn::Max(hn::LoadU(du, mid + j - 1), hn::LoadU(du, mid + j + 1));
    m = hn::Max(m, hn::Max(hn::LoadU(du, above + j - 1), hn::LoadU(du, above + j)));
    m = hn::Max(m, hn::Max(hn::LoadU(du, above + j + 1), hn::LoadU(du, below + j - 1)));
    m = hn::Max(m, hn::Max(hn::LoadU(du, below + j), hn::LoadU(du, below + j + 1)));
    const auto keep = hn::And(hn::Ne(v, hn::Zero(du)), hn::Eq(hn::Max(v, m), v));
    const std::int64_t n = static_cast<std::int64_t>(hn::CountTrue(du, keep));
    if (n == 0) continue;
    hn::StoreU(hn::IfThenElseZero(keep, hn::LoadU(du, cls + j)), du, corner + j - 1);
    hn::StoreU(hn::IfThenElseZero(keep, v), du, score + j - 1);
    count += n;
  }
  return j;
}

// Calls fn(x, cls, score) for each corner of one block of lanes columns
// from x, given their classes and scores (0 where there is no corner).
template <class Fn>
inline void eachCorner(int x, int lanes, const std::uint8_t* cls, const std::uint8_t* score, Fn&& fn) {
  for (int j0 = 0; j0 < lanes; j0 += 8) {
    const int end = j0 + 8 < lanes ? j0 + 8 : lanes;
    std::uint64_t any = 1;
    if (end - j0 == 8) std::memcpy(&any, cls + j0, 8);
    if (any == 0) continue;
    for (int j = j0; j < end; ++j)
      if (cls[j] != 0) fn(x + j, cls[j], score[j]);
  }
}

// Finds the corners of source row y in columns xa..xb (all candidates):
// circles of at most 16 points hand each block of columns with n > 0
// corners to block(x, len, cls, score, n) (classes 0 and scores 0 off the
// corners), blocks of the widest vectors, the row's last one overlapping
// the one before and handing on only its new columns, or in a row too
// narrow for them of 32, 16 or 8 lanes; every other corner goes to
// fn(x, cls, score); score is 0 without the score option.
template <class Fn, class Block>
void scanRow(const Ctx& k, int y, int xa, int xb, Fn&& fn, Block&& block) {
  const std::uint8_t* row = k.src + y * k.step;
  int d[kMaxCount];
  const bool withScore = (k.options & kScore) != 0;
  int x = xa;
  if (k.count <= 16) {
    alignas(64) std::uint8_t cls[kLanes], score[kLanes] = {};
    auto blocks = [&](auto du, auto kc, auto ka) {
      constexpr int KC = decltype(kc)::value, KA = decltype(ka)::value;
      const int lanes = static_cast<int>(hn::Lanes(du));
      // Lanes below skip were classified by the block before, which this
      // one overlaps.
      const auto one = [&](int at, bool screened, int skip) {
        const int n = classifyVector<KC, KA>(du, row + at, k, screened, skip, cls, withScore ? score : nullptr);
        if (n != 0) block(at + skip, lanes - skip, cls + skip, score + skip, n);
      };
      if (xb - x + 1 < lanes) return;
      // Widest vectors kScreen at a time through the screens alone: most
      // groups of a plain image stop there, the row's last group
      // overlapping the one before.
      if (lanes == kLanes) {
        const int group = kScreen * lanes;
        unsigned pass = 0;
        for (;;) {
          x = screenGroups<KC>(du, row, x, xb, k, &pass);
          if (x + group - 1 > xb) break;
          for (; pass != 0; pass &= pass - 1)
            one(x + lanes * static_cast<int>(hwy::Num0BitsBelowLS1Bit_Nonzero32(pass)), true, 0);
          x += group;
        }
        const int last = xb - group + 1;
        if (x <= xb && last >= xa && screenGroups<KC>(du, row, last, xb, k, &pass) != last) x = xb + 1;
      }
      for (; x + lanes - 1 <= xb; x += lanes) one(x, false, 0);
      if (x <= xb) {
        one(xb - lanes + 1, false, x - (xb - lanes + 1));
        x = xb + 1;
      }
    };
    const auto widths = [&](auto kc, auto ka) {
      blocks(hn::ScalableTag<std::uint8_t>(), kc, ka);
      if constexpr (kLanes > 32) blocks(hn::CappedTag<std::uint8_t, 32>(), kc, ka);
      if constexpr (kLanes > 16) blocks(hn::CappedTag<std::uint8_t, 16>(), kc, ka);
      blocks(hn::CappedTag<std::uint8_t, 8>(), kc, ka);
    };
    using std::integral_constant;
    if (k.count == 16 && k.arc == 9) widths(integral_constant<int, 16>(), integral_constant<int, 9>());
    else if (k.count == 16) widths(integral_constant<int, 16>(), integral_constant<int, 0>());
    else widths(integral_constant<int, 0>(), integral_constant<int, 0>());
  }
  std::uint8_t flag[64];
  for (; x <= xb; x += 64) {
    const int len = xb - x + 1 < 64 ? xb - x + 1 : 64;
    pretestRow(row + x, len, k, flag);
    for (int j = 0; j < len; ++j) {
      if (!flag[j]) continue;
      const int cls = segmentTest(row + x + j, k, d);
      if (cls == 0) continue;
      fn(x + j, cls, withScore ? cornerScore(d, cls, k) : 0);
    }
  }
}

// The record behind the block's offset byte, copied out: a block moved by
// the caller may leave it at any alignment.
FastNSpec record(const std::uint8_t* block) {
  FastNSpec r;
  std::memcpy(&r, block + block[0], sizeof r);
  return r;
}

}  // namespace

FastCircle fastCircle(int radius) {
  constexpr FastCircle kCircles[10] = {{nullptr, 0}, {kR1, 8},  {kR2, 12},     {kR3, 16},     {nullptr, 0},
                                       {kR5, 28},    {nullptr, 0}, {kR7, 40}, {nullptr, 0}, {kR9, 52}};
  return radius >= 0 && radius < 10 ? kCircles[radius] : FastCircle{nullptr, 0};
}

StatusCode fastGetSize(ImageSize srcSize, int radius, int arc, int bins, int options, int dataType, int channels,
                       int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (const StatusCode s = checkHead(srcSize, dataType, channels); s != StatusOk) return s;
  if (const StatusCode s = checkShape(radius, arc, bins, options); s != StatusOk) return s;
  *pSize = 8 * fastCircle(radius).count + 68;
  return StatusOk;
}

StatusCode fastGetBufferSize(const std::uint8_t* pSpec, ImageSize roi, int* pSize) {
  if (pSpec == nullptr || pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t bytes = 6 * std::int64_t{roi.width} + 636;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

StatusCode fastInit(ImageSize srcSize, int radius, int arc, int bins, int options, float threshold, int dataType,
                    int channels, std::uint8_t* pSpec) {
  if (pSpec == nullptr) return StatusNullPointer;
  if (srcSize.width < 1 || srcSize.height < 1) return StatusBadSize;
  if (threshold < 0.0f) return StatusBadThresholds;
  if (const StatusCode s = checkHead(srcSize, dataType, channels); s != StatusOk) return s;
  if (const StatusCode s = checkShape(radius, arc, bins, options); s != StatusOk) return s;
  const int k = 8 - static_cast<int>(reinterpret_cast<std::uintptr_t>(pSpec) % 8);
  pSpec[0] = static_cast<std::uint8_t>(k);
  FastNSpec rec{};
  FastNSpec* s = &rec;
  s->id = kFastNSpecId;
  s->dataType = Type8u;
  s->channels = 1;
  s->width = srcSize.width;
  s->height = srcSize.height;
  s->radius = radius;
  s->arc = arc;
  s->bins = bins;
  s->options = options;
  // A threshold beyond the int32 range (or not a number) finds no corner.
  s->threshold = threshold < 2147483520.0f ? static_cast<std::int32_t>(threshold) : INT32_MAX;
  s->circle = fastCircle(radius).points;
  if (options & kOrientation) s->orientScale = static_cast<float>(bins * (1.0 / (2.0 * M_PI)));
  std::memcpy(pSpec + k, &rec, sizeof rec);
  return StatusOk;
}

StatusCode fastDetect(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pCorner, int cornerStep,
                      std::uint8_t* pScore, int scoreStep, int* pCount, ImagePoint origin, ImageSize roi,
                      const std::uint8_t* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pCorner == nullptr || pSpec == nullptr || pBuffer == nullptr || pCount == nullptr)
    return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // An offset byte outside 1..8 cannot come from the Init.
  if (pSpec[0] < 1 || pSpec[0] > 8) return StatusSpecMismatch;
  const FastNSpec rec = record(pSpec);
  const FastNSpec* s = &rec;
  if (s->id != kFastNSpecId) return StatusSpecMismatch;
  if (s->dataType != Type8u) return StatusBadDataType;
  if (s->channels != 1) return StatusBadChannelNumber;
  if (s->width < 1 || s->height < 1) return StatusBadSize;
  if (!optionsValid(s->options)) return StatusBadArgument;
  if ((s->options & kOrientation) && (s->bins < 1 || s->bins > 64)) return StatusOutOfRange;
  if ((s->options & kScore) && pScore == nullptr) return StatusNullPointer;
  if (const StatusCode c = checkShape(s->radius, s->arc, s->bins, s->options); c != StatusOk) return c;

  // Clip the region to the source.
  const int W = s->width, H = s->height;
  std::int64_t x0 = origin.x, y0 = origin.y, w = roi.width, h = roi.height;
  if (x0 >= W || y0 >= H) return StatusRegionReduced;
  bool cut = false;
  if (x0 < 0) w += x0, x0 = 0, cut = true;
  if (y0 < 0) h += y0, y0 = 0, cut = true;
  if (w < 1 || h < 1) return StatusRegionReduced;
  if (w > W - x0) w = W - x0, cut = true;
  if (h > H - y0) h = H - y0, cut = true;

  const bool withScore = (s->options & kScore) != 0;
  // Every output row of the region is cleared before any corner of it is
  // written; a row is cleared just before its scan, so that the stores
  // drain while the row is classified instead of in a pass of their own.
  const auto clearRow = [&](std::int64_t y) {
    std::memset(pCorner + y * cornerStep, 0, static_cast<std::size_t>(w));
    if (withScore) std::memset(pScore + y * scoreStep, 0, static_cast<std::size_t>(w));
  };

  Ctx k;
  const FastCircle circ = fastCircle(s->radius);
  k.src = pSrc;
  k.step = srcStep;
  k.count = circ.count;
  for (int i = 0; i < circ.count; ++i)
    k.off[i] = std::int64_t{circ.points[2 * i + 1]} * srcStep + circ.points[2 * i];
  k.arc = s->arc;
  k.t = s->threshold;
  k.W = W;
  k.H = H;
  k.r = s->radius;
  k.options = s->options;
  k.scale = (s->options & kOrientation) ? s->orientScale : 0.0f;
  const int r = k.r;
  const bool orient = (s->options & kOrientation) != 0;
  std::int64_t count = 0;

  // Candidate columns and rows: whole circle inside the source.
  const auto colLo = [&](std::int64_t a) { return static_cast<int>(a < r ? r : a); };
  const auto colHi = [&](std::int64_t b) { return static_cast<int>(b > W - 1 - r ? W - 1 - r : b); };
  const auto bin = [&](int x, int y) { return orient ? orientBin(pSrc + y * k.step + x, k) : 0; };

  if (!(s->options & kSuppression)) {
    const int ya = static_cast<int>(y0 < r ? r : y0), yb = static_cast<int>(y0 + h - 1 > H - 1 - r ? H - 1 - r : y0 + h - 1);
    const int xa = colLo(x0), xb = colHi(x0 + w - 1);
    for (std::int64_t y = y0; y < y0 + h; ++y)
      if (y < ya || y > yb) clearRow(y - y0);
    for (int y = ya; y <= yb; ++y) {
      clearRow(y - y0);
      std::uint8_t* cr = pCorner + (y - y0) * cornerStep - x0;
      std::uint8_t* sr = withScore ? pScore + (y - y0) * scoreStep - x0 : nullptr;
      const auto put = [&](int x, int cls, int score) {
        cr[x] = static_cast<std::uint8_t>(cls | bin(x, y));
        if (sr) sr[x] = static_cast<std::uint8_t>(score);
        ++count;
      };
      // Blocks lie inside the region, which was cleared: whole blocks of
      // classes and scores store as they are when no bin is added.
      scanRow(k, y, xa, xb, put, [&](int x, int lanes, const std::uint8_t* cls, const std::uint8_t* score, int n) {
        if (orient) return eachCorner(x, lanes, cls, score, put);
        std::memcpy(cr + x, cls, static_cast<std::size_t>(lanes));
        if (sr) std::memcpy(sr + x, score, static_cast<std::size_t>(lanes));
        count += n;
      });
    }
  } else {
    // Three rolling rows of scores and classes over columns x0 - 1 .. x0 + w.
    const std::int64_t rw = w + 2;
    std::uint8_t* sc[3] = {pBuffer, pBuffer + rw, pBuffer + 2 * rw};
    std::uint8_t* cl[3] = {pBuffer + 3 * rw, pBuffer + 4 * rw, pBuffer + 5 * rw};
    std::memset(pBuffer, 0, static_cast<std::size_t>(6 * rw));
    const int xa = colLo(x0 - 1), xb = colHi(x0 + w);
    // A slot that took no corner is still all zero (the buffer was cleared
    // above), and a middle row without corners keeps none: held[] skips
    // both the clearing and the suppression of such rows.
    bool held[3] = {false, false, false};
    const auto evalRow = [&](std::int64_t y, int slot) {
      if (held[slot]) {
        std::memset(sc[slot], 0, static_cast<std::size_t>(rw));
        std::memset(cl[slot], 0, static_cast<std::size_t>(rw));
        held[slot] = false;
      }
      if (y < r || y > H - 1 - r) return;
      std::uint8_t* srow = sc[slot] - (x0 - 1);
      std::uint8_t* crow = cl[slot] - (x0 - 1);
      scanRow(
          k, static_cast<int>(y), xa, xb,
          [&](int x, int cls, int score) {
            srow[x] = static_cast<std::uint8_t>(score);
            crow[x] = static_cast<std::uint8_t>(cls);
            held[slot] = true;
          },
          [&](int x, int lanes, const std::uint8_t* cls, const std::uint8_t* score, int) {
            std::memcpy(crow + x, cls, static_cast<std::size_t>(lanes));
            std::memcpy(srow + x, score, static_cast<std::size_t>(lanes));
            held[slot] = true;
          });
    };
    int a = 0, b = 1, c = 2;
    evalRow(y0 - 1, a);
    evalRow(y0, b);
    for (std::int64_t y = y0; y < y0 + h; ++y) {
      clearRow(y - y0);
      evalRow(y + 1, c);
      std::uint8_t* cr = pCorner + (y - y0) * cornerStep;
      std::uint8_t* sr = pScore + (y - y0) * scoreStep;
      std::int64_t j = held[b] ? 1 : w + 1;
      if (!orient && held[b]) j = suppressRow(sc[a], sc[b], sc[c], cl[b], w, cr, sr, count);
      for (; j <= w; ++j) {
        const int v = sc[b][j];
        if (v == 0) continue;
        if (v < sc[a][j - 1] || v < sc[a][j] || v < sc[a][j + 1] || v < sc[b][j - 1] || v < sc[b][j + 1] ||
            v < sc[c][j - 1] || v < sc[c][j] || v < sc[c][j + 1])
          continue;
        cr[j - 1] = static_cast<std::uint8_t>(cl[b][j] | bin(static_cast<int>(x0 + j - 1), static_cast<int>(y)));
        sr[j - 1] = static_cast<std::uint8_t>(v);
        ++count;
      }
      const int t = a;
      a = b;
      b = c;
      c = t;
    }
  }
  *pCount = static_cast<int>(count);
  return cut ? StatusRegionReduced : StatusOk;
}

StatusCode fastToVec(const std::uint8_t* pCorner, int cornerStep, const std::uint8_t* pScore, int scoreStep,
                     FastNCorner* pDst, ImageSize roi, int maxLen, int* pCount, const std::uint8_t* pSpec) {
  if (pCorner == nullptr || pDst == nullptr || pCount == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || maxLen < 0) return StatusBadSize;
  if (pSpec[0] < 1 || pSpec[0] > 8) return StatusSpecMismatch;
  const FastNSpec s = record(pSpec);
  if (s.id != kFastNSpecId) return StatusSpecMismatch;
  if (s.dataType != Type8u) return StatusBadDataType;
  if (s.channels != 1) return StatusBadChannelNumber;
  if (!optionsValid(s.options)) return StatusBadArgument;
  const bool orient = (s.options & kOrientation) != 0, withScore = (s.options & kScore) != 0;
  if (orient && (s.bins < 1 || s.bins > 64)) return StatusOutOfRange;
  if (withScore && pScore == nullptr) return StatusNullPointer;
  const float degPerBin = orient ? 360.0f / static_cast<float>(s.bins) : 0.0f;
  std::int64_t count = 0;
  auto* out = reinterpret_cast<std::uint8_t*>(pDst);
  const int w = roi.width;
  for (int y = 0; y < roi.height; ++y) {
    const std::uint8_t* row = pCorner + std::int64_t{y} * cornerStep;
    int x = 0;
    // Flat stretches of the corner image pass eight bytes at a time.
    for (;;) {
      while (x + 8 <= w) {
        std::uint64_t v;
        std::memcpy(&v, row + x, 8);
        if (v != 0) break;
        x += 8;
      }
      const int end = x + 8 <= w ? x + 8 : w;
      if (x >= end) break;
      for (; x < end; ++x) {
        const std::uint8_t b = row[x];
        if (b == 0) continue;
        if (count < maxLen) {
          FastNCorner c;
          c.x = x;
          c.y = y;
          c.cornerType = b >> 7;
          c.orientation = orient ? (b & 63) : -1;
          c.angle = orient ? static_cast<float>(b & 63) * degPerBin : -1.0f;
          c.score = withScore ? static_cast<float>(pScore[std::int64_t{y} * scoreStep + x]) : -1.0f;
          std::memcpy(out + count * sizeof c, &c, sizeof c);
        }
        ++count;
      }
    }
  }
  *pCount = count > INT32_MAX ? INT32_MAX : static_cast<int>(count);
  return StatusOk;
}

}  // namespace ovk::vision::feature
