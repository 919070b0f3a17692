// Bit-pattern views of floating-point values for the scalar special paths.
#ifndef OVK_VM_FRAME_BITS_H
#define OVK_VM_FRAME_BITS_H

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ovk::vm {

template <class T>
using BitsOfT = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

template <class T>
inline BitsOfT<T> bitsOf(T x) {
  BitsOfT<T> b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

template <class T>
inline T fromBits(BitsOfT<T> b) {
  T x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_BITS_H
