// Radix stage kernels: one loop frame over column vectors and blocks, one
// butterfly per radix. Columns sit in the vector lanes as interleaved {re, im}
// pairs, so a butterfly never moves data between columns.
#include "signal/transform/radix/radix.h"

#include <hwy/highway.h>

#include "signal/transform/core/stockham.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
using D = hn::ScalableTag<T>;
template <class T>
using V = hn::Vec<D<T>>;

// Table group width: the columns of one 64-byte run.
template <class T>
constexpr int kGroup = 64 / static_cast<int>(sizeof(Cplx<T>));

// x*w (forward) or x*conj(w) (inverse): the products with w.im are rounded,
// each product with w.re is fused with that term.
template <class T, bool kInv>
HWY_INLINE V<T> twiddle(V<T> x, V<T> w) {
  const D<T> d;
  const V<T> t = hn::Mul(hn::Reverse2(d, x), hn::DupOdd(w));
  return kInv ? fft::mulSubAdd(x, hn::DupEven(w), t) : fft::mulAddSub(x, hn::DupEven(w), t);
}

// i*v exactly: (0 - v.im, v.re).
template <class T>
HWY_INLINE V<T> timesI(V<T> v) {
  const D<T> d;
  const V<T> s = hn::Reverse2(d, v);
  return hn::OddEven(s, hn::Sub(hn::Zero(d), s));
}
// -i*v exactly: (v.im, 0 - v.re).
template <class T>
HWY_INLINE V<T> timesMinusI(V<T> v) {
  const D<T> d;
  const V<T> s = hn::Reverse2(d, v);
  return hn::OddEven(hn::Sub(hn::Zero(d), s), s);
}

template <int R, class T, bool kInv>
struct Butterfly;

template <class T, bool kInv>
struct Butterfly<2, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const V<T> a = t[0], b = t[1];
    t[0] = hn::Add(a, b);
    t[1] = hn::Sub(a, b);
  }
};

template <class T, bool kInv>
struct Butterfly<3, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const D<T> d;
    const V<T> s = hn::Add(t[1], t[2]), df = hn::Sub(t[1], t[2]);
    const V<T> y0 = hn::Add(t[0], s);
    const V<T> u = hn::MulAdd(hn::Set(d, T(-0.5)), s, t[0]);
    V<T> p;
    if constexpr (sizeof(T) == 8) {
      p = timesMinusI<T>(hn::Mul(hn::Set(d, 0.86602540378443860), df));
    } else {  // the negated constant, its sign carried into the rotation
      p = timesI<T>(hn::Mul(hn::Set(d, -0.866025388f), df));
    }
    t[0] = y0;
    t[1] = kInv ? hn::Sub(u, p) : hn::Add(u, p);
    t[2] = kInv ? hn::Add(u, p) : hn::Sub(u, p);
  }
};

template <class T, bool kInv>
struct Butterfly<4, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const V<T> a = hn::Add(t[0], t[2]), b = hn::Sub(t[0], t[2]);
    const V<T> c = hn::Add(t[1], t[3]), q = timesI<T>(hn::Sub(t[1], t[3]));
    t[0] = hn::Add(a, c);
    t[2] = hn::Sub(a, c);
    t[1] = kInv ? hn::Add(b, q) : hn::Sub(b, q);
    t[3] = kInv ? hn::Sub(b, q) : hn::Add(b, q);
  }
};

template <class T, bool kInv>
struct Butterfly<5, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const D<T> d;
    const bool dbl = sizeof(T) == 8;
    const V<T> C1 = hn::Set(d, dbl ? T(0.30901699437494745) : T(0.309017003f));
    const V<T> C2 = hn::Set(d, dbl ? T(0.80901699437494734) : T(0.809017003f));
    const V<T> S1 = hn::Set(d, dbl ? T(0.95105651629515353) : T(0.951056540f));
    const V<T> S2 = hn::Set(d, dbl ? T(-0.58778525229247325) : T(-0.587785244f));
    const V<T> a1 = hn::Add(t[1], t[4]), b1 = hn::Sub(t[1], t[4]);
    const V<T> a2 = hn::Add(t[2], t[3]), b2 = hn::Sub(t[2], t[3]);
    const V<T> y0 = hn::Add(t[0], hn::Add(a1, a2));
    const V<T> h1 = hn::Add(t[0], hn::MulSub(C1, a1, hn::Mul(C2, a2)));
    const V<T> h2 = hn::Add(t[0], hn::MulSub(C1, a2, hn::Mul(C2, a1)));
    const V<T> g1 = hn::MulSub(S2, b2, hn::Mul(S1, b1));
    const V<T> g2 = hn::MulAdd(S2, b1, hn::Mul(S1, b2));
    // i*g exactly: parts swapped, the new real part negated
    const V<T> sign = hn::OddEven(hn::Zero(d), hn::Set(d, T(-0.0)));
    const V<T> ig1 = hn::Xor(hn::Reverse2(d, g1), sign), ig2 = hn::Xor(hn::Reverse2(d, g2), sign);
    t[0] = y0;
    t[1] = kInv ? hn::Sub(h1, ig1) : hn::Add(h1, ig1);
    t[4] = kInv ? hn::Add(h1, ig1) : hn::Sub(h1, ig1);
    t[2] = kInv ? hn::Sub(h2, ig2) : hn::Add(h2, ig2);
    t[3] = kInv ? hn::Add(h2, ig2) : hn::Sub(h2, ig2);
  }
};

}  // namespace

template <int R, class T, bool kInv>
void radixStage(const Cplx<T>* src, Cplx<T>* dst, int m, int count, const Cplx<T>* twiddles) {
  const D<T> d;
  constexpr int K = static_cast<int>(hn::MaxLanes(D<T>())) / 2;  // columns per vector
  constexpr int G = kGroup<T>;
  if (R == 2) count = 1;  // the outermost stage: one block
  if (m <= 0 || count <= 0) return;
  const T* s = reinterpret_cast<const T*>(src);
  T* o = reinterpret_cast<T*>(dst);
  const T* w = reinterpret_cast<const T*>(twiddles);
  const int64_t block = int64_t(R) * m;  // complex elements per block
  for (int k = 0; k < m; k += K) {
    const int lanes = m - k < K ? m - k : K;
    const auto mask = hn::FirstN(d, static_cast<size_t>(2 * lanes));
    // Twiddles of this column vector: the group's runs are read whole.
    V<T> tw[R > 1 ? R - 1 : 1];
    const T* wg = w + 2 * ((int64_t(k / G) * (R - 1)) * G + k % G);
    for (int r = 1; r < R; ++r) tw[r - 1] = hn::LoadU(d, wg + 2 * int64_t(r - 1) * G);
    for (int b = 0; b < count; ++b) {
      const int64_t base = b * block + k;
      V<T> t[R];
      for (int r = 0; r < R; ++r) {
        const T* p = s + 2 * (base + int64_t(r) * m);
        t[r] = lanes == K ? hn::LoadU(d, p) : hn::MaskedLoad(mask, d, p);
      }
      for (int r = 1; r < R; ++r) t[r] = twiddle<T, kInv>(t[r], tw[r - 1]);
      Butterfly<R, T, kInv>::run(t);
      for (int r = 0; r < R; ++r) {
        T* p = o + 2 * (base + int64_t(r) * m);
        if (lanes == K) hn::StoreU(t[r], d, p);
        else hn::BlendedStore(t[r], mask, d, p);
      }
    }
  }
}

#define OVK_RADIX(R)                                                                             \
  template void radixStage<R, float, false>(const Complex32f*, Complex32f*, int, int,            \
                                            const Complex32f*);                                  \
  template void radixStage<R, float, true>(const Complex32f*, Complex32f*, int, int,             \
                                           const Complex32f*);                                   \
  template void radixStage<R, double, false>(const Complex64f*, Complex64f*, int, int,           \
                                             const Complex64f*);                                 \
  template void radixStage<R, double, true>(const Complex64f*, Complex64f*, int, int,            \
                                            const Complex64f*);
OVK_RADIX(2)
OVK_RADIX(3)
OVK_RADIX(4)
OVK_RADIX(5)
#undef OVK_RADIX

}  // namespace ovk
