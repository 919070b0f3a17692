// The radix-3 butterfly of the radix stages, also run by the first stage
// that takes the five-column radix-3 record after a first stage of 5 into
// the same pass (the same operations, so the same bits).
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY3_H
#define OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY3_H

#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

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

}  // namespace radix
}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY3_H
