// The radix-5 butterfly of the radix stages, also run by the first stage
// that takes the five-column radix-5 record after a first stage of 5 into
// the same pass (the same operations, so the same bits).
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY5_H
#define OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY5_H

#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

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
}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY5_H
