// Element access at any byte address: caller rows, records and work buffers
// may sit at odd addresses with odd steps, so a T* formed from them is never
// dereferenced. The compiler turns these into plain moves.
#ifndef OVK_SIGNAL_FRAME_UNALIGNED_H
#define OVK_SIGNAL_FRAME_UNALIGNED_H

#include <cstring>

namespace ovk {

template <class T>
inline T load(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
struct Exactly {
  using type = T;
};

// The type is always named: store<std::int16_t>(p, v).
template <class T>
inline void store(void* p, typename Exactly<T>::type v) {
  std::memcpy(p, &v, sizeof v);
}

}  // namespace ovk

#endif  // OVK_SIGNAL_FRAME_UNALIGNED_H
