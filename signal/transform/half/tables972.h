// The 972-point codelet's twiddles w972^e: the nearest halves, but for the
// real part of the exponent 245, held one unit of the last place larger in
// magnitude than the nearest half, as the codelet's table stores it.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_TABLES972_H
#define OVK_SIGNAL_TRANSFORM_HALF_TABLES972_H

#include "signal/transform/half/butterflies.h"

namespace ovk::half {

constexpr int kTw972Odd = 245;
constexpr float kTw972OddRe = -0.01293182373046875f;

inline H root972(int e) {
  H w = rootOf<972>(e);
  if (e == kTw972Odd) w.re = kTw972OddRe;
  return w;
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_TABLES972_H
