// Direct convolution and correlation sums. Lanes hold consecutive outputs and
// every element of the first operand is broadcast. For a block of outputs the
// terms that every lane has run as one fused chain in increasing p over whole
// vector loads; the terms only some lanes have (the ends of the overlap) are
// added afterwards one output at a time, also in increasing p.
#include "signal/conv/sliding.h"

#include <algorithm>
#include <cmath>

#include <hwy/highway.h>

namespace ovk::conv {
namespace hn = hwy::HWY_NAMESPACE;
namespace {

// Valid p of output i: the b index c + s*p + i within 0 .. bLen-1 and p within
// 0 .. aLen-1.
struct Range {
  int64_t lo, hi;
};
inline Range validP(int64_t aLen, int64_t bLen, int64_t c, int s, int64_t i) {
  if (s > 0) return {std::max<int64_t>(0, -(c + i)), std::min(aLen, bLen - c - i)};
  return {std::max<int64_t>(0, c + i - bLen + 1), std::min(aLen, c + i + 1)};
}

template <class R, bool kComplex>
inline void scalarTerms(const R* a, const R* b, int64_t c, int s, int64_t i, int64_t lo, int64_t hi,
                        R* acc) {
  for (int64_t p = lo; p < hi; ++p) {
    const int64_t k = c + s * p + i;
    if constexpr (kComplex) {
      const R ar = a[2 * p], ai = a[2 * p + 1], br = b[2 * k], bi = b[2 * k + 1];
      acc[0] = std::fma(bi, ai, std::fma(br, ar, acc[0]));
      acc[1] = std::fma(br, -ai, std::fma(bi, ar, acc[1]));
    } else {
      acc[0] = std::fma(b[k], a[p], acc[0]);
    }
  }
}

}  // namespace

template <class R, bool kComplex>
void slidingSum(const R* a, int64_t aLen, const R* b, int64_t bLen, int64_t c, int s, R* out,
                int64_t count, bool accumulate) {
  const hn::ScalableTag<R> d;
  constexpr int64_t kW = kComplex ? 2 : 1;  // values per element
  const int64_t lanes = static_cast<int64_t>(hn::Lanes(d)) / kW;  // outputs per vector
  const int64_t block = 4 * lanes;
  for (int64_t i0 = 0; i0 < count; i0 += block) {
    const int64_t nb = std::min(block, count - i0);
    const Range first = validP(aLen, bLen, c, s, i0), last = validP(aLen, bLen, c, s, i0 + nb - 1);
    const int64_t lo = std::max(first.lo, last.lo), hi = std::min(first.hi, last.hi);
    R* o = out + kW * i0;
    if (nb == block && lo < hi) {
      auto a0 = accumulate ? hn::LoadU(d, o) : hn::Zero(d);
      auto a1 = accumulate ? hn::LoadU(d, o + kW * lanes) : hn::Zero(d);
      auto a2 = accumulate ? hn::LoadU(d, o + 2 * kW * lanes) : hn::Zero(d);
      auto a3 = accumulate ? hn::LoadU(d, o + 3 * kW * lanes) : hn::Zero(d);
      for (int64_t p = lo; p < hi; ++p) {
        const R* q = b + kW * (c + s * p + i0);
        const int64_t st = kW * lanes;
        if constexpr (kComplex) {
          const R ar = a[2 * p], ai = a[2 * p + 1];
          const auto vr = hn::Set(d, ar);
          const auto m = hn::OddEven(hn::Set(d, -ai), hn::Set(d, ai));
          const auto x0 = hn::LoadU(d, q), x1 = hn::LoadU(d, q + st);
          const auto x2 = hn::LoadU(d, q + 2 * st), x3 = hn::LoadU(d, q + 3 * st);
          a0 = hn::MulAdd(hn::Reverse2(d, x0), m, hn::MulAdd(x0, vr, a0));
          a1 = hn::MulAdd(hn::Reverse2(d, x1), m, hn::MulAdd(x1, vr, a1));
          a2 = hn::MulAdd(hn::Reverse2(d, x2), m, hn::MulAdd(x2, vr, a2));
          a3 = hn::MulAdd(hn::Reverse2(d, x3), m, hn::MulAdd(x3, vr, a3));
        } else {
          const auto v = hn::Set(d, a[p]);
          a0 = hn::MulAdd(hn::LoadU(d, q), v, a0);
          a1 = hn::MulAdd(hn::LoadU(d, q + st), v, a1);
          a2 = hn::MulAdd(hn::LoadU(d, q + 2 * st), v, a2);
          a3 = hn::MulAdd(hn::LoadU(d, q + 3 * st), v, a3);
        }
      }
      hn::StoreU(a0, d, o);
      hn::StoreU(a1, d, o + kW * lanes);
      hn::StoreU(a2, d, o + 2 * kW * lanes);
      hn::StoreU(a3, d, o + 3 * kW * lanes);
      for (int64_t i = i0; i < i0 + nb; ++i) {
        const Range r = validP(aLen, bLen, c, s, i);
        R* y = out + kW * i;
        scalarTerms<R, kComplex>(a, b, c, s, i, r.lo, lo, y);
        scalarTerms<R, kComplex>(a, b, c, s, i, hi, r.hi, y);
      }
      continue;
    }
    for (int64_t i = i0; i < i0 + nb; ++i) {
      const Range r = validP(aLen, bLen, c, s, i);
      R acc[2] = {0, 0};
      R* y = out + kW * i;
      if (accumulate) {
        acc[0] = y[0];
        if constexpr (kComplex) acc[1] = y[1];
      }
      scalarTerms<R, kComplex>(a, b, c, s, i, r.lo, r.hi, acc);
      y[0] = acc[0];
      if constexpr (kComplex) y[1] = acc[1];
    }
  }
}

template void slidingSum<float, false>(const float*, int64_t, const float*, int64_t, int64_t, int, float*,
                                       int64_t, bool);
template void slidingSum<double, false>(const double*, int64_t, const double*, int64_t, int64_t, int,
                                        double*, int64_t, bool);
template void slidingSum<float, true>(const float*, int64_t, const float*, int64_t, int64_t, int, float*,
                                      int64_t, bool);
template void slidingSum<double, true>(const double*, int64_t, const double*, int64_t, int64_t, int,
                                       double*, int64_t, bool);

}  // namespace ovk::conv
