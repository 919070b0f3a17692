// Element access through a caller pointer of any alignment, the element type
// taken from the pointer: loadAt(p, i) reads p[i], storeAt(p, i, v) writes
// v converted to the element type, swapAt(p, i, j) exchanges two elements,
// storeParts(p, re, im) writes a complex
// record.
#ifndef OVK_SIGNAL_FRAME_ELEMENT_AT_H
#define OVK_SIGNAL_FRAME_ELEMENT_AT_H

#include <cstdint>

#include "signal/frame/unaligned.h"

namespace ovk {

template <class T>
inline T loadAt(const T* p, std::int64_t i) {
  return load<T>(p + i);
}

template <class T, class V>
inline void storeAt(T* p, std::int64_t i, const V& v) {
  store<T>(p + i, T(v));
}

template <class T>
inline void swapAt(T* p, std::int64_t i, std::int64_t j) {
  const T a = load<T>(p + i), b = load<T>(p + j);
  store<T>(p + i, b);
  store<T>(p + j, a);
}

// A complex record written whole: the parts assigned as to the fields.
template <class C, class A, class B>
inline void storeParts(C* p, const A& re, const B& im) {
  C c;
  c.re = re;
  c.im = im;
  store<C>(p, c);
}

}  // namespace ovk

#endif  // OVK_SIGNAL_FRAME_ELEMENT_AT_H
