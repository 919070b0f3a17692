// Test images: a guarded buffer of rows with padding, element access by
// (row, element), and a copy of the whole buffer to prove what changed.
#ifndef OVK_TESTS_IMAGE_IMAGE_UTIL_H
#define OVK_TESTS_IMAGE_IMAGE_UTIL_H

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"

namespace ovktest {

template <class T>
struct TestImage {
  // rowElems elements per row, padElems extra elements of padding per row.
  TestImage(int rowElems, int rows, int padElems = 0)
      : rowElems(rowElems), rows(rows), stride(rowElems + padElems),
        buf(static_cast<std::size_t>(stride) * rows) {
    std::vector<std::uint8_t> bytes = uniform<std::uint8_t>(buf.size() * sizeof(T), 0, 255, next());
    std::memcpy(buf.data(), bytes.data(), bytes.size());
  }
  T* data() { return buf.data(); }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
  T& at(int r, int e) { return buf[static_cast<std::size_t>(r) * stride + e]; }
  std::vector<T> all() const { return buf.vec(); }
  static std::uint64_t next() {
    static std::uint64_t s = 1;
    return ++s;
  }
  int rowElems, rows, stride;
  Guarded<T> buf;
};

// Byte-exact comparison (NaN payloads and negative zero included).
template <class T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_IMAGE_UTIL_H
