// Element access at any byte address: caller rows, records and work buffers
// may sit at odd addresses with odd steps, so a T* formed from them is never
// dereferenced as such. load and store access the element through a type of
// alignment 1, which the compiler turns into plain (vector) moves. They read
// and write elements of the type the memory holds; a byte copy (memcpy)
// serves where the bytes hold another type. A byte copy here would let every
// element store alias every other object (loop bounds and row pointers
// captured by reference are then reloaded, and loops stay scalar). Records
// (complex pairs and the like) are still copied bytewise: their copy would
// bind a reference to the misaligned object.
#ifndef OVK_SIGNAL_FRAME_UNALIGNED_H
#define OVK_SIGNAL_FRAME_UNALIGNED_H

#include <cstring>
#include <type_traits>

namespace ovk {

template <class T>
inline T load(const void* p) {
  if constexpr (std::is_scalar_v<T>) {
    typedef T Any __attribute__((aligned(1)));
    return *static_cast<const Any*>(p);
  } else {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
}

template <class T>
struct Exactly {
  using type = T;
};

// The type is always named: store<std::int16_t>(p, v).
template <class T>
inline void store(void* p, typename Exactly<T>::type v) {
  if constexpr (std::is_scalar_v<T>) {
    typedef T Any __attribute__((aligned(1)));
    *static_cast<Any*>(p) = v;
  } else {
    std::memcpy(p, &v, sizeof v);
  }
}

// An element at any byte address, read and written as a T (for code that
// indexes an image through an accessor).
template <class T>
struct Unaligned {
  void* p;
  operator T() const { return load<T>(p); }
  Unaligned& operator=(T v) {
    store<T>(p, v);
    return *this;
  }
  Unaligned& operator=(const Unaligned& o) { return *this = static_cast<T>(o); }
};

}  // namespace ovk

#endif  // OVK_SIGNAL_FRAME_UNALIGNED_H
