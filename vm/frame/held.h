// Vector constants the compiler must keep in a register or in a stack slot.
// Left visible, an integer constant is rebuilt inside a loop that runs short
// of registers (a move, a transfer and a broadcast on every use) where a
// reload would be a free memory operand.
#ifndef OVK_VM_FRAME_HELD_H
#define OVK_VM_FRAME_HELD_H

#include <hwy/highway.h>

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class D>
HWY_INLINE hn::Vec<D> heldConst(D d, hn::TFromD<D> v) {
  hn::Vec<D> c = hn::Set(d, v);
  asm("" : "+x"(c.raw));
  return c;
}

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_HELD_H
