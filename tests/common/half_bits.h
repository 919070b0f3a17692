// Half-precision values as their bit patterns (Real16f) and back, through
// the compiler's _Float16 (conversions round to nearest, ties to even).
#ifndef OVK_TESTS_COMMON_HALF_BITS_H
#define OVK_TESTS_COMMON_HALF_BITS_H

#include <cstdint>
#include <cstring>

namespace ovktest {

inline float h2f(uint16_t b) {
  _Float16 h;
  std::memcpy(&h, &b, 2);
  return float(h);
}
inline uint16_t f2h(float f) {
  _Float16 h = static_cast<_Float16>(f);
  uint16_t b;
  std::memcpy(&b, &h, 2);
  return b;
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_HALF_BITS_H
