// The radix-4 butterfly of the radix stages, also run by the first stage that
// takes the three-column radix-4 record after a first stage of 3 into the
// same pass (the same operations, so the same bits).
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY4_H
#define OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY4_H

#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

template <class T, bool kInv>
struct Butterfly<4, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const X a = add(t[0], t[2]), b = sub(t[0], t[2]);
    const X c = add(t[1], t[3]), q = timesI<T>(sub(t[1], t[3]));
    t[0] = add(a, c);
    t[2] = sub(a, c);
    t[1] = kInv ? add(b, q) : sub(b, q);
    t[3] = kInv ? sub(b, q) : add(b, q);
  }
};

}  // namespace radix
}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY4_H
