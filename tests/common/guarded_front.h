// Guarded buffers whose first byte sits right behind a page that may not be
// touched, so a read or write below the start faults at once; a canary band
// after the end catches writes past it. The mirror image of GuardedBytes.
#ifndef OVK_TESTS_COMMON_GUARDED_FRONT_H
#define OVK_TESTS_COMMON_GUARDED_FRONT_H

#include <cstddef>
#include <cstdint>

namespace ovktest {

class GuardedFrontBytes {
 public:
  // `bytes` usable bytes starting `headPad` canary bytes after the guard
  // page's end (headPad 0: the first byte is page aligned; 1: an odd start
  // one byte behind the guard).
  explicit GuardedFrontBytes(std::size_t bytes, std::size_t headPad = 0);
  ~GuardedFrontBytes();
  GuardedFrontBytes(const GuardedFrontBytes&) = delete;
  GuardedFrontBytes& operator=(const GuardedFrontBytes&) = delete;

  std::uint8_t* data() { return data_; }
  std::size_t size() const { return bytes_; }

  // True when the canary bands around the data are intact.
  bool canariesIntact() const;

 private:
  std::uint8_t* map_ = nullptr;
  std::size_t mapBytes_ = 0;
  std::uint8_t* body_ = nullptr;
  std::size_t bodyBytes_ = 0;
  std::uint8_t* data_ = nullptr;
  std::size_t bytes_ = 0;
  std::size_t head_ = 0;
};

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_GUARDED_FRONT_H
