// Test images over guarded bytes with any first-byte offset and any byte
// step, so rows may start off the element's alignment; elements are read and
// written through memcpy.
#ifndef OVK_TESTS_IMAGE_BYTE_IMAGE_H
#define OVK_TESTS_IMAGE_BYTE_IMAGE_H

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"

namespace ovktest {

template <class T>
struct ByteImage {
  // rowElems elements per row; step >= rowElems * sizeof(T) bytes; offset
  // bytes before the first row.
  ByteImage(int rowElems, int rows, int step, int offset = 0)
      : rowElems(rowElems), rows(rows), stepBytes(step), offset(offset),
        buf(static_cast<std::size_t>(offset) + static_cast<std::size_t>(step) * (rows - 1) + rowElems * sizeof(T)) {
    static std::uint64_t seed = 77;
    std::vector<std::uint8_t> bytes = uniform<std::uint8_t>(buf.size(), 0, 255, ++seed);
    std::memcpy(buf.data(), bytes.data(), bytes.size());
  }
  T* data() { return reinterpret_cast<T*>(buf.data() + offset); }
  int step() const { return stepBytes; }
  std::size_t pos(int r, int e) const {
    return static_cast<std::size_t>(offset) + static_cast<std::size_t>(r) * stepBytes + static_cast<std::size_t>(e) * sizeof(T);
  }
  T get(int r, int e) const {
    T v;
    std::memcpy(&v, buf.data() + pos(r, e), sizeof(T));
    return v;
  }
  void set(int r, int e, T v) { std::memcpy(buf.data() + pos(r, e), &v, sizeof(T)); }
  std::vector<std::uint8_t> bytes() const { return buf.vec(); }
  int rowElems, rows, stepBytes, offset;
  Guarded<std::uint8_t> buf;
};

// Pixel images over bytes: `w` pixels of P bytes per row, rows padded by
// `pad` bytes, first byte at `offset`; at<T> is the first pixel as the
// export's element type (possibly off its alignment).
using PixelImage = ByteImage<std::uint8_t>;
inline PixelImage pixelImage(int w, int h, int P, int offset = 0, int pad = 5) {
  return PixelImage(w * P, h, w * P + pad, offset);
}
template <class T>
T* at(PixelImage& m) {
  return reinterpret_cast<T*>(m.data());
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_BYTE_IMAGE_H
