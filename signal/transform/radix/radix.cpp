// Radix stage kernels of radices 2 to 5.
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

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

}  // namespace radix

OVK_RADIX(2)
OVK_RADIX(3)
OVK_RADIX(4)
OVK_RADIX(5)
#undef OVK_RADIX

}  // namespace ovk
