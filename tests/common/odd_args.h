// Calls a one-dimensional entry with every array argument at a chosen byte
// offset from a 64-byte boundary and returns what it left in its arrays, so
// a call at odd addresses can be compared bit for bit with the aligned one.
// Arguments by type: an array pointer (const or not) gets kOddCap elements of
// deterministic data in a block of its own, the length argument (by default
// the first integer) is kOddLen, other integers are 1, floating-point and
// complex scalars are fixed values.
#ifndef OVK_TESTS_COMMON_ODD_ARGS_H
#define OVK_TESTS_COMMON_ODD_ARGS_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ovktypes.h"

namespace ovktest {

// Elements the calls process (odd, past several vector widths) and elements
// every array holds (room for entries writing more than one per input).
constexpr int kOddLen = 67;
constexpr std::size_t kOddCap = 4 * kOddLen + 16;

// Element i of a deterministic sequence in (0.05, 0.95) for floating-point
// parts and small positive values for integers.
template <class T>
T oddValue(std::size_t i) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(0.05 + 0.9 * static_cast<double>((i * 37 + 11) % 101) / 101.0);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<T>((i * 29 + 3) % 97);
  } else {
    // Records of two parts (the complex types).
    using Part = decltype(T{}.re);
    return T{oddValue<Part>(2 * i), oddValue<Part>(2 * i + 1)};
  }
}

template <class T>
struct IsElement
    : std::integral_constant<bool, std::is_arithmetic_v<T> || std::is_same_v<T, Complex8s> ||
                                       std::is_same_v<T, Complex16s> || std::is_same_v<T, Complex32s> ||
                                       std::is_same_v<T, Complex64s> || std::is_same_v<T, Complex16f> ||
                                       std::is_same_v<T, Complex32f> || std::is_same_v<T, Complex64f>> {};

// The arrays of one call, each in its own 64-byte-aligned block.
class OddCall {
 public:
  OddCall(std::size_t offset, int lenArg) : offset_(offset), lenArg_(lenArg) {}
  ~OddCall() {
    for (auto& b : blocks_) std::free(b.base);
  }
  OddCall(const OddCall&) = delete;
  OddCall& operator=(const OddCall&) = delete;

  template <class A>
  A make(int index) {
    if constexpr (std::is_pointer_v<A>) {
      using T = std::remove_const_t<std::remove_pointer_t<A>>;
      static_assert(IsElement<T>::value, "array arguments only");
      // Arrays after the first sit at other offsets, so no two share one.
      const std::size_t at = offset_ == 0 ? 0 : (offset_ + 3 * blocks_.size()) % 8;
      const std::size_t bytes = kOddCap * sizeof(T);
      auto* base = static_cast<std::uint8_t*>(std::aligned_alloc(64, (bytes + 8 + 63) / 64 * 64));
      std::memset(base, 0xA5, bytes + 8);
      std::uint8_t* p = base + at;
      for (std::size_t i = 0; i < kOddCap; ++i) {
        const T v = oddValue<T>(i + 7 * blocks_.size());
        std::memcpy(p + i * sizeof(T), &v, sizeof(T));
      }
      blocks_.push_back({base, p, bytes});
      return reinterpret_cast<A>(p);
    } else if constexpr (std::is_integral_v<A>) {
      const bool len = lenArg_ < 0 ? ints_++ == 0 : index == lenArg_;
      return static_cast<A>(len ? kOddLen : 1);
    } else if constexpr (std::is_floating_point_v<A>) {
      return static_cast<A>(0.75);
    } else {
      using Part = decltype(A{}.re);
      return A{static_cast<Part>(0.75), static_cast<Part>(-0.5)};
    }
  }

  // Every array's bytes after the call, one after another.
  std::vector<std::uint8_t> arrays() const {
    std::vector<std::uint8_t> all;
    for (const auto& b : blocks_) all.insert(all.end(), b.data, b.data + b.bytes);
    return all;
  }

 private:
  struct Block {
    std::uint8_t* base;
    std::uint8_t* data;
    std::size_t bytes;
  };
  std::size_t offset_;
  int lenArg_;
  int ints_ = 0;
  std::vector<Block> blocks_;
};

struct OddResult {
  StatusCode status;
  std::vector<std::uint8_t> arrays;
  bool operator==(const OddResult& o) const { return status == o.status && arrays == o.arrays; }
};

// One call with the arrays at byte offset `offset` (0: all 64-byte aligned;
// otherwise array k at (offset + 3k) mod 8).
template <class... A, std::size_t... I>
OddResult oddCallImpl(StatusCode (*f)(A...), std::size_t offset, int lenArg, std::index_sequence<I...>) {
  OddCall call(offset, lenArg);
  // Braced initialisation makes the arguments in order.
  std::tuple<A...> args{call.template make<A>(static_cast<int>(I))...};
  const StatusCode s = f(std::get<I>(args)...);
  return {s, call.arrays()};
}

template <class... A>
OddResult oddCall(StatusCode (*f)(A...), std::size_t offset, int lenArg) {
  return oddCallImpl(f, offset, lenArg, std::index_sequence_for<A...>{});
}

// Bytes at a chosen offset from a 64-byte boundary.
class OddBlock {
 public:
  OddBlock(std::size_t bytes, std::size_t offset) : mem_(bytes + 128, 0xA5), bytes_(bytes) {
    const auto a = reinterpret_cast<std::uintptr_t>(mem_.data());
    p_ = mem_.data() + ((64 - a % 64) % 64) + offset;
  }
  std::uint8_t* get() { return bytes_ == 0 ? nullptr : p_; }
  template <class T>
  T* as() {
    return reinterpret_cast<T*>(p_);
  }
  // Filled with the deterministic sequence of T.
  template <class T>
  OddBlock& fill() {
    for (std::size_t i = 0; i < bytes_ / sizeof(T); ++i) {
      const T v = oddValue<T>(i);
      std::memcpy(p_ + i * sizeof(T), &v, sizeof(T));
    }
    return *this;
  }
  std::vector<std::uint8_t> bytes() const { return {p_, p_ + bytes_}; }

 private:
  std::vector<std::uint8_t> mem_;
  std::uint8_t* p_;
  std::size_t bytes_;
};

// A named entry and the comparison of its odd-address calls with the
// aligned one: the first offset (1..7) whose result differs, 0 when none.
struct OddEntry {
  const char* name;
  int (*firstDiff)();
};

template <auto F, int kLenArg>
int oddFirstDiff() {
  const OddResult aligned = oddCall(F, 0, kLenArg);
  for (std::size_t off = 1; off < 8; ++off)
    if (!(oddCall(F, off, kLenArg) == aligned)) return static_cast<int>(off);
  return 0;
}

// An entry whose length is its first integer argument, and one whose length
// is argument `k` (from 0).
#define OVK_ODD_ENTRY(f) ::ovktest::OddEntry{#f, &::ovktest::oddFirstDiff<&f, -1>}
#define OVK_ODD_ENTRY_LEN(f, k) ::ovktest::OddEntry{#f, &::ovktest::oddFirstDiff<&f, k>}

}  // namespace ovktest

#endif
