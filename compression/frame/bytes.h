// Unaligned little-endian loads of the compression codecs.
#ifndef OVK_COMPRESSION_FRAME_BYTES_H
#define OVK_COMPRESSION_FRAME_BYTES_H

#include <cstdint>
#include <cstring>

namespace ovk::dc {

// Copies the bytes with a fixed-size memcpy, so p may have any alignment; the value is
// little-endian because the x86 host is, and p must have the full width readable.
inline std::uint16_t load16(const std::uint8_t* p) {
  std::uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
inline std::uint32_t load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline std::uint64_t load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

}  // namespace ovk::dc

#endif  // OVK_COMPRESSION_FRAME_BYTES_H
