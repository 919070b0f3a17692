// Radix stage kernels of radices 2 to 5.
#include "signal/transform/radix/butterfly4.h"
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

template <class T, bool kInv>
struct Butterfly<2, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const X a = t[0], b = t[1];
    t[0] = add(a, b);
    t[1] = sub(a, b);
  }
};

template <class T, bool kInv>
struct Butterfly<3, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const D<T> d;
    const X s = add(t[1], t[2]), df = sub(t[1], t[2]);
    const X y0 = add(t[0], s);
    const X u = mulAdd(hn::Set(d, T(-0.5)), s, t[0]);
    X p;
    if constexpr (sizeof(T) == 8) {
      p = timesMinusI<T>(mul(hn::Set(d, 0.86602540378443860), df));
    } else {  // the negated constant, its sign carried into the rotation
      p = timesI<T>(mul(hn::Set(d, -0.866025388f), df));
    }
    t[0] = y0;
    t[1] = kInv ? sub(u, p) : add(u, p);
    t[2] = kInv ? add(u, p) : sub(u, p);
  }
};

template <class T, bool kInv>
struct Butterfly<5, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const D<T> d;
    const bool dbl = sizeof(T) == 8;
    const V<T> C1 = hn::Set(d, dbl ? T(0.30901699437494745) : T(0.309017003f));
    const V<T> C2 = hn::Set(d, dbl ? T(0.80901699437494734) : T(0.809017003f));
    const V<T> S1 = hn::Set(d, dbl ? T(0.95105651629515353) : T(0.951056540f));
    const V<T> S2 = hn::Set(d, dbl ? T(-0.58778525229247325) : T(-0.587785244f));
    const X a1 = add(t[1], t[4]), b1 = sub(t[1], t[4]);
    const X a2 = add(t[2], t[3]), b2 = sub(t[2], t[3]);
    const X y0 = add(t[0], add(a1, a2));
    const X h1 = add(t[0], mulSub(C1, a1, mul(C2, a2)));
    const X h2 = add(t[0], mulSub(C1, a2, mul(C2, a1)));
    const X g1 = mulSub(S2, b2, mul(S1, b1));
    const X g2 = mulAdd(S2, b1, mul(S1, b2));
    // i*g exactly: parts swapped, the new real part negated
    const X ig1 = timesIFlip<T>(g1), ig2 = timesIFlip<T>(g2);
    t[0] = y0;
    t[1] = kInv ? sub(h1, ig1) : add(h1, ig1);
    t[4] = kInv ? add(h1, ig1) : sub(h1, ig1);
    t[2] = kInv ? sub(h2, ig2) : add(h2, ig2);
    t[3] = kInv ? add(h2, ig2) : sub(h2, ig2);
  }
};

}  // namespace radix

template <class T>
void splitGroups(Cplx<T>* p, int64_t groups) {
  using namespace radix;
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  T* q = reinterpret_cast<T*>(p);
  for (int64_t g = 0; g < groups; ++g, q += 4 * kCols) {
    const SV<T> x = split<T>(hn::LoadU(d, q), hn::LoadU(d, q + 2 * kCols));
    hn::StoreU(x.re, d, q);
    hn::StoreU(x.im, d, q + 2 * kCols);
  }
}
template <class T>
void mergeGroups(Cplx<T>* p, int64_t groups) {
  using namespace radix;
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  T* q = reinterpret_cast<T*>(p);
  for (int64_t g = 0; g < groups; ++g, q += 4 * kCols) {
    V<T> a, b;
    merge<T>(SV<T>{hn::LoadU(d, q), hn::LoadU(d, q + 2 * kCols)}, &a, &b);
    hn::StoreU(a, d, q);
    hn::StoreU(b, d, q + 2 * kCols);
  }
}
template void splitGroups<float>(Complex32f*, int64_t);
template void splitGroups<double>(Complex64f*, int64_t);
template void mergeGroups<float>(Complex32f*, int64_t);
template void mergeGroups<double>(Complex64f*, int64_t);

OVK_RADIX(2)
OVK_RADIX(3)
OVK_RADIX(4)
OVK_RADIX(5)
OVK_RADIX_SPLIT(2)
OVK_RADIX_SPLIT(3)
OVK_RADIX_SPLIT(4)
OVK_RADIX_SPLIT(5)
OVK_RADIX_FIXED_L(4, 0, 12, 16)
#undef OVK_RADIX_FIXED
#undef OVK_RADIX_FIXED_L
#undef OVK_RADIX
#undef OVK_RADIX_SPLIT
#undef OVK_RADIX_LAYOUT

}  // namespace ovk
