// Root table of order N (entry k = exp(-2*pi*i*k/N)) and the direct table of a
// short length m (m roots, the doubled index array of 2m int32, the m x m
// matrix of exp(-2*pi*i*j*k/m)) of the arbitrary-length DFT. Builders place
// their table at the buffer rounded up to 64 and return the address just
// after it; the size functions count the table rounded up to 64.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_DFT_TABLES_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_DFT_TABLES_H

#include <cstdint>

#include "signal/transform/core/cores.h"

namespace ovk::engine {

template <class T>
inline int64_t tabDftBaseBytes(int64_t N) {
  return (int64_t(sizeof(Cplx<T>)) * N + 63) & ~int64_t(63);
}
template <class T>
uint8_t* initTabDftBase(int N, uint8_t* buf);

template <class T>
inline int64_t tabDftDirBytes(int64_t m) {
  return (int64_t(sizeof(Cplx<T>)) * m * m + (int64_t(sizeof(Cplx<T>)) + 8) * m + 63) &
         ~int64_t(63);
}
template <class T>
uint8_t* initTabDftDir(int m, const Cplx<T>* root, int N, uint8_t* buf);

// Parts of a direct table of length m.
template <class T>
inline const Cplx<T>* dirRoots(const void* t) {
  return static_cast<const Cplx<T>*>(t);
}
template <class T>
inline const Cplx<T>* dirMatrix(const void* t, int m) {
  return reinterpret_cast<const Cplx<T>*>(static_cast<const uint8_t*>(t) +
                                         (sizeof(Cplx<T>) + 8) * size_t(m));
}

template <class P>
inline P* align64(const void* p) {
  return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}
constexpr int64_t a64(int64_t x) { return (x + 63) & ~int64_t(63); }

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_DFT_TABLES_H
