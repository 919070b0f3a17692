// Float and complex division kernels. The single-precision complex and
// constant-by-vector kernels replace division by the processor's 12-bit
// reciprocal estimate (rcpps; the scalar lanes use rcpss, whose bits are the
// same) and a refinement; the double-precision complex kernel shares one
// division between two elements. Every block whose lanes leave the
// estimate's range (zeros, subnormals, huge values, infinities, NaNs) is
// recomputed element by element by the scalar form of the same arithmetic,
// so the vector and scalar paths give the same bits.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "core/simd/first_source.h"
#include "signal/arith/div_kernels.h"
#include "signal/frame/unaligned.h"
#include "signal/frame/element_at.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

float fromBits(std::uint32_t b) {
  float v;
  std::memcpy(&v, &b, 4);
  return v;
}
double fromBits(std::uint64_t b) {
  double v;
  std::memcpy(&v, &b, 8);
  return v;
}

float rcpEstimate(float x) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }

// The estimate is used on [2^-126, 2^125): below it the instruction takes
// subnormals for zero, above it its result may be flushed to zero.
constexpr float kEstLo = 0x1p-126f;
constexpr float kEstHi = 0x1p125f;
bool inEstimateRange(float ax) { return ax >= kEstLo && ax < kEstHi; }

// The same range on the bits of non-negative floats (or NaNs of either sign),
// taken over the least and greatest lanes of several vectors:
// [2^-126, 2^125) is [0x00800000, 0x7E000000), and the least minus
// 0x00800000 or the greatest plus 0x02000000 is negative when a lane leaves
// it. Integer lanes leave the multiply pipes to the arithmetic.
template <class VI>
bool bitsInEstimateRange(VI least, VI greatest) {
  const hn::DFromV<VI> di;
  const auto out = hn::Or(hn::Sub(least, hn::Set(di, 0x00800000)), hn::Add(greatest, hn::Set(di, 0x02000000)));
  return hn::AllFalse(di, hn::Lt(out, hn::Zero(di)));
}

// ---------------------------------------------------------------- real
// d = b / a. A zero divisor gives a NaN for a zero or NaN numerator and
// otherwise an infinity with the sign of the product of the operands' signs,
// and is reported. Every other lane is the quotient as the division
// instruction gives it (a NaN operand's own NaN, the numerator's first).
template <class T>
T realZeroNaN() {
  if constexpr (sizeof(T) == 4) return fromBits(std::uint32_t{0x7FBFFFFFu});
  else return fromBits(std::uint64_t{0x7FF7FFFFFFFFFFFFull});
}

template <class T>
T divRealOne(T x, T n, int& met) {
  if (x != T(0)) return n / x;
  met = 1;
  if (n == T(0) || n != n) return realZeroNaN<T>();
  return std::copysign(std::numeric_limits<T>::infinity(),
                       std::copysign(T(1), n) * std::copysign(T(1), x));
}

// Whole vectors of unaligned elements; a vector with a zero divisor lane
// builds the special values by sign bits and selects them.
template <class T>
int divReal(const T* a, const T* b, T* d, int len) {
  const hn::ScalableTag<T> dt;
  const int L = static_cast<int>(hn::Lanes(dt));
  const auto zeroV = hn::Zero(dt), one = hn::Set(dt, T(1));
  const auto inf = hn::Set(dt, std::numeric_limits<T>::infinity());
  const auto nan = hn::Set(dt, realZeroNaN<T>());
  const auto signMask = hn::SignBit(dt);
  int met = 0;
  auto block = [&](int at) {
    const auto x = hn::LoadU(dt, a + at), n = hn::LoadU(dt, b + at);
    const auto zero = hn::Eq(x, zeroV);
    if (HWY_LIKELY(hn::AllFalse(dt, zero))) {
      hn::StoreU(hn::Div(n, x), dt, d + at);
      return;
    }
    met = 1;
    const auto q = hn::Div(n, hn::IfThenElse(zero, one, x));
    const auto signedInf = hn::Or(inf, hn::And(hn::Xor(n, x), signMask));
    const auto special =
        hn::IfThenElse(hn::Or(hn::Eq(n, zeroV), hn::IsNaN(n)), nan, signedInf);
    hn::StoreU(hn::IfThenElse(zero, special, q), dt, d + at);
  };
  int i = 0;
  // two vectors a step while no divisor is zero (both loaded before either
  // is stored, so d may be a or b)
  for (; i + 2 * L <= len; i += 2 * L) {
    const auto x0 = hn::LoadU(dt, a + i), x1 = hn::LoadU(dt, a + i + L);
    const auto n0 = hn::LoadU(dt, b + i), n1 = hn::LoadU(dt, b + i + L);
    if (HWY_UNLIKELY(!hn::AllFalse(dt, hn::Or(hn::Eq(x0, zeroV), hn::Eq(x1, zeroV))))) {
      block(i);
      block(i + L);
      continue;
    }
    hn::StoreU(hn::Div(n0, x0), dt, d + i);
    hn::StoreU(hn::Div(n1, x1), dt, d + i + L);
  }
  for (; i + L <= len; i += L) block(i);
  for (; i < len; ++i) {
    T x, n;
    std::memcpy(&x, a + i, sizeof(T));
    std::memcpy(&n, b + i, sizeof(T));
    const T q = divRealOne(x, n, met);
    std::memcpy(d + i, &q, sizeof(T));
  }
  return met;
}

// ---------------------------------------------------------------- complex
template <class T>
T complexNaN();
template <>
float complexNaN<float>() { return fromBits(std::uint32_t{0x7FC00000u}); }
template <>
double complexNaN<double>() { return fromBits(std::uint64_t{0x7FF8000000000000ull}); }

// A zero squared magnitude: NaN parts, the numerator's own NaN where it
// holds one.
template <class C, class T>
C zeroMagnitude(C n, T re, T im) {
  const bool nanIn = std::isnan(n.re) || std::isnan(n.im);
  return nanIn ? C{re, im} : C{complexNaN<T>(), complexNaN<T>()};
}

// The scalar complex forms are kept out of the vectoriser, whose complex
// multiplication patterns would fuse their products and sums.
#define OVK_UNFUSED __attribute__((optimize("no-tree-vectorize")))

// One single-precision element: m = c^2 + s^2; t = r * (2 - m * r) with the
// estimate r of m; parts (c*a + s*b) * t and (c*b - s*a) * t, each step
// rounded. A finite m outside the estimate's range divides the parts by m.
OVK_UNFUSED Complex32f div32fcOne(Complex32f dv, Complex32f n, int& met) {
  const float c = dv.re, s = dv.im, a = n.re, b = n.im;
  const float m = c * c + s * s;
  const float re = c * a + s * b, im = c * b - s * a;
  if (m == 0.0f) {
    met = 1;
    return zeroMagnitude(n, re, im);
  }
  if (!inEstimateRange(m) && std::isfinite(m)) return Complex32f{re / m, im / m};
  const float r = rcpEstimate(m);
  const float t = r * (2.0f - m * r);
  return Complex32f{re * t, im * t};
}

// Even and odd lanes of a and b within each 128-bit block:
// (a0 a2 b0 b2 | a4 a6 b4 b6) and (a1 a3 b1 b3 | a5 a7 b5 b7).
hn::Vec256<float> evenLanes(hn::Vec256<float> a, hn::Vec256<float> b) { return hn::Vec256<float>{_mm256_shuffle_ps(a.raw, b.raw, 0x88)}; }
hn::Vec256<float> oddLanes(hn::Vec256<float> a, hn::Vec256<float> b) { return hn::Vec256<float>{_mm256_shuffle_ps(a.raw, b.raw, 0xDD)}; }

// Four elements per vector, parts interleaved: m and the numerators come
// from products with the pair-swapped operands (sums taken in the order of
// the scalar form; the swapped lane adds the same two values). Returns
// false, writing nothing, when an m leaves the estimate's range.
bool div32fcBlock4(const float* pa, const float* pb, float* pd) {
  const hn::Full256<float> df;
  const auto vd = hn::LoadU(df, pa), vn = hn::LoadU(df, pb);
  const auto sq = hn::Mul(vd, vd);
  const auto m = hn::Add(sq, hn::Shuffle2301(sq));
  if (!hn::AllTrue(df, hn::And(hn::Ge(m, hn::Set(df, kEstLo)), hn::Lt(m, hn::Set(df, kEstHi))))) return false;
  const auto p1 = hn::Mul(vd, vn);                     // c*a, s*b
  const auto p2 = hn::Mul(vd, hn::Shuffle2301(vn));    // c*b, s*a
  const auto re = hn::Add(p1, hn::Shuffle2301(p1));    // even lanes
  const auto im = hn::Sub(hn::Shuffle2301(p2), p2);    // odd lanes
  const auto r = hn::ApproximateReciprocal(m);
  const auto t = hn::Mul(r, hn::Sub(hn::Set(df, 2.0f), hn::Mul(m, r)));
  hn::StoreU(hn::Mul(hn::OddEven(im, re), t), df, pd);
  return true;
}

// Blocks of eight elements work on split parts (element order 0 1 4 5 |
// 2 3 6 7): m = c^2 + s^2, the numerators s*b + c*a (a NaN of s*b first)
// and c*b - s*a and t as in the four-element form, which takes a block with
// an m out of range.
int div32fc(const Complex32f* a, const Complex32f* b, Complex32f* d, int len) {
  const hn::Full256<float> df;
  const float* pa = reinterpret_cast<const float*>(a);
  const float* pb = reinterpret_cast<const float*>(b);
  float* pd = reinterpret_cast<float*>(d);
  const auto lo = hn::Set(df, kEstLo), hi = hn::Set(df, kEstHi), two = hn::Set(df, 2.0f);
  int met = 0;
  auto block4 = [&](int at) {
    if (!div32fcBlock4(pa + 2 * at, pb + 2 * at, pd + 2 * at)) {
      for (int k = at; k < at + 4; ++k) storeAt(d, k, div32fcOne(loadAt(a, k), loadAt(b, k), met));
    }
  };
  struct Split {
    hn::Vec256<float> c, s, m;
  };
  auto split = [&](int at) {
    const auto d0 = hn::LoadU(df, pa + 2 * at), d1 = hn::LoadU(df, pa + 2 * at + 8);
    Split v{evenLanes(d0, d1), oddLanes(d0, d1), hn::Zero(df)};
    v.m = hn::Add(hn::Mul(v.c, v.c), hn::Mul(v.s, v.s));
    return v;
  };
  auto inRange = [&](hn::Vec256<float> m) { return hn::And(hn::Ge(m, lo), hn::Lt(m, hi)); };
  // Quotients of K blocks of eight, each step taken for all of them before
  // the next so that their dependency chains overlap.
  auto quotients = [&](int at, const Split* v, auto k) {
    constexpr int K = decltype(k)::value;
    hn::Vec256<float> x[K], y[K], t[K], qr[K], qi[K];
    for (int j = 0; j < K; ++j) {
      const auto n0 = hn::LoadU(df, pb + 2 * at + 16 * j), n1 = hn::LoadU(df, pb + 2 * at + 16 * j + 8);
      x[j] = evenLanes(n0, n1);
      y[j] = oddLanes(n0, n1);
    }
    for (int j = 0; j < K; ++j) t[j] = hn::ApproximateReciprocal(v[j].m);
    for (int j = 0; j < K; ++j) t[j] = hn::Mul(t[j], hn::Sub(two, hn::Mul(v[j].m, t[j])));
    for (int j = 0; j < K; ++j) qr[j] = hn::Mul(simd::addFirst(hn::Mul(v[j].s, y[j]), hn::Mul(v[j].c, x[j])), t[j]);
    for (int j = 0; j < K; ++j) qi[j] = hn::Mul(hn::Sub(hn::Mul(v[j].c, y[j]), hn::Mul(v[j].s, x[j])), t[j]);
    // every store after every load: d may be a or b
    for (int j = 0; j < K; ++j) {
      hn::StoreU(hn::InterleaveLower(df, qr[j], qi[j]), df, pd + 2 * at + 16 * j);
      hn::StoreU(hn::InterleaveUpper(df, qr[j], qi[j]), df, pd + 2 * at + 16 * j + 8);
    }
  };
  auto block8 = [&](int at, const Split& v) {
    if (!hn::AllTrue(df, inRange(v.m))) {
      block4(at);
      block4(at + 4);
    } else {
      quotients(at, &v, std::integral_constant<int, 1>{});
    }
  };
  // Both blocks of a step tested at once on the bits of m, which is never
  // a negative number.
  const hn::RebindToSigned<decltype(df)> di;
  auto bothInRange = [&](hn::Vec256<float> m0, hn::Vec256<float> m1) {
    const auto b0 = hn::BitCast(di, m0), b1 = hn::BitCast(di, m1);
    return bitsInEstimateRange(hn::Min(b0, b1), hn::Max(b0, b1));
  };
  int i = 0;
  for (; i + 16 <= len; i += 16) {
    const Split v[2] = {split(i), split(i + 8)};
    if (HWY_LIKELY(bothInRange(v[0].m, v[1].m))) {
      quotients(i, v, std::integral_constant<int, 2>{});
    } else {
      block8(i, v[0]);
      block8(i + 8, v[1]);
    }
  }
  for (; i + 8 <= len; i += 8) block8(i, split(i));
  if (i + 4 <= len) {
    block4(i);
    i += 4;
  }
  for (; i < len; ++i) storeAt(d, i, div32fcOne(loadAt(a, i), loadAt(b, i), met));
  return met;
}

// 1/m of one double element: m = 0 gives NaN and the report.
double recip64(double m, int& met) {
  if (m == 0.0) {
    met = 1;
    return complexNaN<double>();
  }
  return 1.0 / m;
}

OVK_UNFUSED Complex64f parts64(Complex64f dv, Complex64f n, double m, double t) {
  const double c = dv.re, s = dv.im, a = n.re, b = n.im;
  const double re = c * a + s * b, im = c * b - s * a;
  if (m == 0.0) return zeroMagnitude(n, re, im);
  return Complex64f{re * t, im * t};
}

OVK_UNFUSED double magnitude64(Complex64f v) { return v.re * v.re + v.im * v.im; }

// A pair shares 1/(m0 * m1) when that product is a normal number; otherwise
// (a zero, subnormal, infinite or NaN product) each element divides alone.
bool sharedPair(double p) { return p >= std::numeric_limits<double>::min() && p <= std::numeric_limits<double>::max(); }

OVK_UNFUSED void div64fcPair(const Complex64f* a, const Complex64f* b, Complex64f* d, int& met) {
  const double m0 = magnitude64(loadAt(a, 0)), m1 = magnitude64(loadAt(a, 1));
  const double p = m0 * m1;
  double t0, t1;
  if (sharedPair(p)) {
    const double t = 1.0 / p;
    t0 = m1 * t;
    t1 = m0 * t;
  } else {
    t0 = recip64(m0, met);
    t1 = recip64(m1, met);
  }
  const Complex64f r0 = parts64(loadAt(a, 0), loadAt(b, 0), m0, t0), r1 = parts64(loadAt(a, 1), loadAt(b, 1), m1, t1);
  storeAt(d, 0, r0);
  storeAt(d, 1, r1);
}

// One pair per vector of four doubles (c0 s0 c1 s1): p = m0 * m1 in every
// lane, t = (m1 m1 m0 m0) / p. Returns false, writing nothing, when p is not
// a normal number.
struct Pair64 {
  hn::Vec256<double> vd, vn, mx, p;
};

Pair64 pair64(const double* pa, const double* pb) {
  const hn::Full256<double> dd;
  Pair64 q{hn::LoadU(dd, pa), hn::LoadU(dd, pb), hn::Zero(dd), hn::Zero(dd)};
  const auto sq = hn::Mul(q.vd, q.vd);
  const auto m = hn::Add(sq, hn::Shuffle01(sq));        // m0 m0 m1 m1
  q.mx = hn::SwapAdjacentBlocks(m);                     // m1 m1 m0 m0
  q.p = hn::Mul(m, q.mx);
  return q;
}

bool normalPair(hn::Vec256<double> p) {
  const hn::Full256<double> dd;
  return hn::AllTrue(dd, hn::And(hn::Ge(p, hn::Set(dd, std::numeric_limits<double>::min())),
                                 hn::Le(p, hn::Set(dd, std::numeric_limits<double>::max()))));
}

// (c*a + s*b, c*b - s*a) * t.
hn::Vec256<double> pairParts(const Pair64& q, hn::Vec256<double> t) {
  const auto p1 = hn::Mul(q.vd, q.vn);
  const auto p2 = hn::Mul(q.vd, hn::Shuffle01(q.vn));
  const auto re = hn::Add(p1, hn::Shuffle01(p1));
  const auto im = hn::Sub(hn::Shuffle01(p2), p2);
  return hn::Mul(hn::OddEven(im, re), t);
}

// Four elements split into parts: lanes hold elements 0 2 | 1 3.
struct Parts64 {
  hn::Vec256<double> re, im;
};

Parts64 splitParts(const double* p) {
  const hn::Full256<double> dd;
  const auto v0 = hn::LoadU(dd, p), v1 = hn::LoadU(dd, p + 4);
  return Parts64{hn::InterleaveLower(v0, v1), hn::InterleaveUpper(dd, v0, v1)};
}

// Blocks of eight elements (four pairs) work on split parts: m = c^2 + s^2
// of the eight elements, the four pair products p in one vector and their
// reciprocals by one division, t = m_other / p, and the numerators
// s*b + c*a (a NaN of s*b first) and c*b - s*a, all as in the one-pair form,
// which takes a block with a product out of range.
int div64fc(const Complex64f* a, const Complex64f* b, Complex64f* d, int len) {
  const hn::Full256<double> dd;
  const double* pa = reinterpret_cast<const double*>(a);
  const double* pb = reinterpret_cast<const double*>(b);
  double* pd = reinterpret_cast<double*>(d);
  const auto one = hn::Set(dd, 1.0);
  int met = 0;
  auto block2 = [&](int at) {
    const Pair64 q = pair64(pa + 2 * at, pb + 2 * at);
    if (!normalPair(q.p)) {
      div64fcPair(a + at, b + at, d + at, met);
      return;
    }
    hn::StoreU(pairParts(q, hn::Mul(q.mx, hn::Div(one, q.p))), dd, pd + 2 * at);
  };
  int i = 0;
  for (; i + 8 <= len; i += 8) {
    const Parts64 x0 = splitParts(pa + 2 * i), x1 = splitParts(pa + 2 * i + 8);
    const auto m0 = hn::Add(hn::Mul(x0.re, x0.re), hn::Mul(x0.im, x0.im));   // m0 m2 | m1 m3
    const auto m1 = hn::Add(hn::Mul(x1.re, x1.re), hn::Mul(x1.im, x1.im));   // m4 m6 | m5 m7
    const auto evens = hn::ConcatLowerLower(dd, m1, m0), odds = hn::ConcatUpperUpper(dd, m1, m0);
    // p01 p23 p45 p67
    const auto p = hn::Mul(evens, odds);
    if (!normalPair(p)) {
      for (int k = i; k < i + 8; k += 2) block2(k);
      continue;
    }
    const auto r = hn::Div(one, p);
    // t of elements 0 2 4 6 and 1 3 5 7, then in the parts' lane order
    const auto te = hn::Mul(odds, r), to = hn::Mul(evens, r);
    const auto t0 = hn::ConcatLowerLower(dd, to, te), t1 = hn::ConcatUpperUpper(dd, to, te);
    const Parts64 n0 = splitParts(pb + 2 * i), n1 = splitParts(pb + 2 * i + 8);
    const auto re0 = hn::Mul(simd::addFirst(hn::Mul(x0.im, n0.im), hn::Mul(x0.re, n0.re)), t0);
    const auto im0 = hn::Mul(hn::Sub(hn::Mul(x0.re, n0.im), hn::Mul(x0.im, n0.re)), t0);
    const auto re1 = hn::Mul(simd::addFirst(hn::Mul(x1.im, n1.im), hn::Mul(x1.re, n1.re)), t1);
    const auto im1 = hn::Mul(hn::Sub(hn::Mul(x1.re, n1.im), hn::Mul(x1.im, n1.re)), t1);
    // every store after every load: d may be a or b
    hn::StoreU(hn::InterleaveLower(re0, im0), dd, pd + 2 * i);
    hn::StoreU(hn::InterleaveUpper(dd, re0, im0), dd, pd + 2 * i + 4);
    hn::StoreU(hn::InterleaveLower(re1, im1), dd, pd + 2 * i + 8);
    hn::StoreU(hn::InterleaveUpper(dd, re1, im1), dd, pd + 2 * i + 12);
  }
  for (; i + 2 <= len; i += 2) block2(i);
  if (i < len) {
    const double m = magnitude64(loadAt(a, i));
    storeAt(d, i, parts64(loadAt(a, i), loadAt(b, i), m, recip64(m, met)));
  }
  return met;
}

// ---------------------------------------------------------------- v / x
// Lane values of a group with a zero element.
float crevZeroGroupLane(float x, float v, float zeroValue) {
  if (x == 0.0f) return zeroValue;
  if (std::isnan(x)) return complexNaN<float>();
  return v / x;
}

// q0 = v*r, e = 1 - x*r, q = q0 + (q0 + q0*e)*e, each step rounded, for x in
// the estimate's range; an infinite x takes the estimate's zero as its
// reciprocal; subnormal and huge x, and every x under a non-finite v (whose
// refinement would give NaN), divide exactly.
float crevLane(float x, float v, bool finiteV) {
  const float ax = std::fabs(x);
  if (finiteV && inEstimateRange(ax)) {
    const float r = rcpEstimate(x);
    const float q0 = v * r;
    const float e = 1.0f - x * r;
    return q0 + (q0 + q0 * e) * e;
  }
  if (std::isinf(x)) return v * rcpEstimate(x);
  return v / x;
}

// One group (1 to 4 elements): a zero element makes the whole group divide
// exactly.
// Elements are read and written by copies: the grouping follows the
// destination's byte address, which need not be a multiple of 4.
void crevGroup(const float* s, float v, float* d, int n, float zeroValue, bool finiteV, int& met) {
  float x[4], y[4];
  std::memcpy(x, s, sizeof(float) * static_cast<std::size_t>(n));
  bool zero = false;
  for (int k = 0; k < n; ++k) zero |= loadAt(x, k) == 0.0f;
  if (zero) {
    met = 1;
    for (int k = 0; k < n; ++k) storeAt(y, k, crevZeroGroupLane(loadAt(x, k), v, zeroValue));
  } else {
    for (int k = 0; k < n; ++k) storeAt(y, k, crevLane(loadAt(x, k), v, finiteV));
  }
  std::memcpy(d, y, sizeof(float) * static_cast<std::size_t>(n));
}

// Groups: single elements up to the destination's 16-byte boundary, then
// groups of four (two per vector), then a group of two and one of one. With
// a pointer that is not a multiple of 4 bytes the groups of four start at
// element 0.
int divCRev32f(const float* s, const float* pv, float* d, int len) {
  const float v = *pv;
  const bool finiteV = std::isfinite(v);
  const float zeroValue = v > 0 ? std::numeric_limits<float>::infinity() : v < 0 ? -std::numeric_limits<float>::infinity() : complexNaN<float>();
  const auto ds = reinterpret_cast<std::uintptr_t>(s), dd = reinterpret_cast<std::uintptr_t>(d);
  int head = 0;
  if (((ds | dd) & 3) == 0) head = static_cast<int>(((16 - (dd & 15)) & 15) / 4);
  if (head > len) head = len;
  int met = 0;
  for (int i = 0; i < head; ++i) crevGroup(s + i, v, d + i, 1, zeroValue, finiteV, met);
  const hn::Full256<float> df;
  const auto vv = hn::Set(df, v), one = hn::Set(df, 1.0f);
  const auto lo = hn::Set(df, kEstLo), hi = hn::Set(df, kEstHi);
  auto inRange = [&](hn::Vec256<float> x) {
    const auto ax = hn::Abs(x);
    return hn::And(hn::Ge(ax, lo), hn::Lt(ax, hi));
  };
  auto quotient = [&](hn::Vec256<float> x) {
    const auto r = hn::ApproximateReciprocal(x);
    const auto q0 = hn::Mul(vv, r);
    const auto e = hn::Sub(one, hn::Mul(x, r));
    return hn::Add(q0, hn::Mul(hn::Add(q0, hn::Mul(q0, e)), e));
  };
  auto block8 = [&](int at) {
    const auto x = hn::LoadU(df, s + at);
    if (!finiteV || !hn::AllTrue(df, inRange(x))) {
      crevGroup(s + at, v, d + at, 4, zeroValue, finiteV, met);
      crevGroup(s + at + 4, v, d + at + 4, 4, zeroValue, finiteV, met);
    } else {
      hn::StoreU(quotient(x), df, d + at);
    }
  };
  // Thirty-two elements a step (four independent chains) while all lie in
  // the estimate's range, tested once on the least and greatest magnitude
  // bits.
  const hn::RebindToSigned<decltype(df)> di;
  const hn::RebindToUnsigned<decltype(df)> du;
  const auto magnitude = hn::Set(du, 0x7FFFFFFFu);
  int i = head;
  // One group of four first where that puts the stores on 32-byte boundaries.
  if (((ds | dd) & 3) == 0 && ((dd + 4 * static_cast<std::uintptr_t>(i)) & 31) == 16 && i + 36 <= len) {
    crevGroup(s + i, v, d + i, 4, zeroValue, finiteV, met);
    i += 4;
  }
  while (finiteV && i + 32 <= len) {
    for (; i + 32 <= len; i += 32) {
      const auto x0 = hn::LoadU(df, s + i), x1 = hn::LoadU(df, s + i + 8);
      const auto x2 = hn::LoadU(df, s + i + 16), x3 = hn::LoadU(df, s + i + 24);
      const auto u0 = hn::And(hn::BitCast(du, x0), magnitude), u1 = hn::And(hn::BitCast(du, x1), magnitude);
      const auto u2 = hn::And(hn::BitCast(du, x2), magnitude), u3 = hn::And(hn::BitCast(du, x3), magnitude);
      const auto least = hn::BitCast(di, hn::Min(hn::Min(u0, u1), hn::Min(u2, u3)));
      const auto greatest = hn::BitCast(di, hn::Max(hn::Max(u0, u1), hn::Max(u2, u3)));
      if (HWY_UNLIKELY(!bitsInEstimateRange(least, greatest))) break;
      const auto q0 = quotient(x0), q1 = quotient(x1), q2 = quotient(x2), q3 = quotient(x3);
      hn::StoreU(q0, df, d + i);
      hn::StoreU(q1, df, d + i + 8);
      hn::StoreU(q2, df, d + i + 16);
      hn::StoreU(q3, df, d + i + 24);
    }
    if (i + 32 > len) break;
    for (int k = 0; k < 32; k += 8) block8(i + k);
    i += 32;
  }
  for (; i + 8 <= len; i += 8) block8(i);
  if (i + 4 <= len) {
    crevGroup(s + i, v, d + i, 4, zeroValue, finiteV, met);
    i += 4;
  }
  if (i + 2 <= len) {
    crevGroup(s + i, v, d + i, 2, zeroValue, finiteV, met);
    i += 2;
  }
  if (i < len) crevGroup(s + i, v, d + i, 1, zeroValue, finiteV, met);
  return met;
}

#undef OVK_UNFUSED

}  // namespace

int ownovksDiv_32f(const float* a, const float* b, float* d, int len) { return divReal(a, b, d, len); }
int ownovksDiv_64f(const double* a, const double* b, double* d, int len) { return divReal(a, b, d, len); }
int ownovksDiv_32fc(const Complex32f* a, const Complex32f* b, Complex32f* d, int len) { return div32fc(a, b, d, len); }
int ownovksDiv_64fc(const Complex64f* a, const Complex64f* b, Complex64f* d, int len) { return div64fc(a, b, d, len); }
int ownovksDivCRev_32f(const float* s, const float* val, float* d, int len) { return divCRev32f(s, val, d, len); }

}  // namespace ovk
