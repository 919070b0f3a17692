// Guarded buffers for tests. The elements end exactly at a page that may not
// be touched, so a read or write past the end faults at once; a canary band
// before the start catches writes below it. snapshot()/unchanged() prove that
// a call which returned an error wrote nothing.
#ifndef OVK_TESTS_COMMON_GUARDED_H
#define OVK_TESTS_COMMON_GUARDED_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ovktest {

class GuardedBytes {
 public:
  // `bytes` usable bytes; `align` the alignment of the first byte relative to
  // the guard page's end (the end is page aligned, so the start is aligned to
  // gcd(bytes, page) unless bytes is padded; pass tailPad > 0 to shift the
  // end off the guard by that many canary bytes).
  explicit GuardedBytes(std::size_t bytes, std::size_t tailPad = 0);
  ~GuardedBytes();
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return bytes_; }

  // True when the canary bands around the data are intact.
  bool canariesIntact() const;
  void snapshot();
  // True when data and canaries equal the last snapshot.
  bool unchanged() const;

 private:
  std::uint8_t* map_ = nullptr;
  std::size_t mapBytes_ = 0;
  std::uint8_t* data_ = nullptr;
  std::size_t bytes_ = 0;
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
  std::vector<std::uint8_t> snap_;
};

// The mirror image of GuardedBytes: the first byte follows a page that may
// not be touched, so a read or write below the start faults at once; a
// canary band after the end catches writes past it.
class GuardedFront {
 public:
  explicit GuardedFront(std::size_t bytes);
  ~GuardedFront();
  GuardedFront(const GuardedFront&) = delete;
  GuardedFront& operator=(const GuardedFront&) = delete;

  std::uint8_t* data() { return data_; }
  std::size_t size() const { return bytes_; }
  // True when the canary band after the data is intact.
  bool canariesIntact() const;

 private:
  std::uint8_t* map_ = nullptr;
  std::size_t mapBytes_ = 0;
  std::uint8_t* data_ = nullptr;
  std::size_t bytes_ = 0;
  std::size_t tail_ = 0;
};

template <class T>
class Guarded {
 public:
  explicit Guarded(std::size_t n, std::size_t tailPadElems = 0)
      : n_(n), mem_(n * sizeof(T) == 0 ? 1 : n * sizeof(T), tailPadElems * sizeof(T)) {}
  T* data() { return reinterpret_cast<T*>(mem_.data()); }
  const T* data() const { return reinterpret_cast<const T*>(mem_.data()); }
  std::size_t size() const { return n_; }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  void fill(const T& v) {
    for (std::size_t i = 0; i < n_; ++i) data()[i] = v;
  }
  void assign(const std::vector<T>& v) { std::memcpy(data(), v.data(), v.size() * sizeof(T)); }
  std::vector<T> vec() const { return std::vector<T>(data(), data() + n_); }
  bool canariesIntact() const { return mem_.canariesIntact(); }
  void snapshot() { mem_.snapshot(); }
  bool unchanged() const { return mem_.unchanged(); }

 private:
  std::size_t n_;
  GuardedBytes mem_;
};

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_GUARDED_H
