// The twenty remap entries by sample type and layout (C1, C3, C4, AC4),
// with their map element type: doubles for 64f, floats for the rest.
#ifndef OVK_TESTS_IMAGE_REMAP_FNS_H
#define OVK_TESTS_IMAGE_REMAP_FNS_H

#include <cstdint>
#include <type_traits>

#include "ovki.h"

namespace ovktest {

// Lets a test templated on the sample type reach the library's remap entries without naming them:
// it picks a row by type through Fns, a column by layout index, and calls through one shared
// pointer type.
template <class T>
using Map = std::conditional_t<std::is_same_v<T, double>, double, float>;

// The layout does not appear in the signature, which is why the four entries of a sample type fit
// in one array.
template <class T>
using RemapFn = StatusCode (*)(const T*, ImageSize, int, ImageRect, const Map<T>*, int, const Map<T>*, int, T*, int,
                               ImageSize, int);

// Left undefined, so using the table with a type that has no specialization fails to compile.
template <class T>
struct Fns;
template <>
struct Fns<uint8_t> {
  // The index order is the same in every specialization; index 3 is AC4, so the index does not
  // give the channel count.
  static constexpr RemapFn<uint8_t> f[4] = {ovkiRemap_8u_C1R, ovkiRemap_8u_C3R, ovkiRemap_8u_C4R, ovkiRemap_8u_AC4R};
};
template <>
struct Fns<uint16_t> {
  static constexpr RemapFn<uint16_t> f[4] = {ovkiRemap_16u_C1R, ovkiRemap_16u_C3R, ovkiRemap_16u_C4R,
                                             ovkiRemap_16u_AC4R};
};
template <>
struct Fns<int16_t> {
  static constexpr RemapFn<int16_t> f[4] = {ovkiRemap_16s_C1R, ovkiRemap_16s_C3R, ovkiRemap_16s_C4R,
                                            ovkiRemap_16s_AC4R};
};
template <>
struct Fns<float> {
  static constexpr RemapFn<float> f[4] = {ovkiRemap_32f_C1R, ovkiRemap_32f_C3R, ovkiRemap_32f_C4R,
                                          ovkiRemap_32f_AC4R};
};
template <>
struct Fns<double> {
  static constexpr RemapFn<double> f[4] = {ovkiRemap_64f_C1R, ovkiRemap_64f_C3R, ovkiRemap_64f_C4R,
                                           ovkiRemap_64f_AC4R};
};

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_REMAP_FNS_H
