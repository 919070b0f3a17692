// One-dimensional data movement: the byte copy, move, zero and fill kernels
// behind ovksCopy_*, ovksMove_*, ovksSet_* and ovksZero_*. Other families
// (arithmetic shortcuts, image copies and borders, transform buffers) call
// these kernels directly; they check nothing. Counts are in bytes unless a
// comment says elements; every count is 64-bit so that every accepted vector
// length is moved whole.
#ifndef OVK_SIGNAL_MOVE_MOVE_H
#define OVK_SIGNAL_MOVE_MOVE_H

#include <cstdint>

namespace ovk {

// Large-copy driver: vector kernel up to 32 KiB, streaming stores above half
// the reported cache (from 4 MiB + 1 on), backward blocks when the
// destination trails the source by less than 160 bytes modulo 4 KiB, the
// string move otherwise. No overlap handling. Returns d.
void* ownsCopy_8u_L(const void* s, void* d, std::int64_t n);
// Vector copy kernel, n >= 1; the ranges must not overlap. Returns d.
void* ownsCopy_8u_L_E9(const void* s, void* d, std::int64_t n);
// Forward string-move copy with the widest unit the relative alignment allows.
void ownsCopy_8u_L_repE9(const void* s, void* d, std::int64_t n);
// Streaming copy of n bytes (a positive multiple of 64) to a 64-byte-aligned
// destination. The caller issues the store fence.
void ownsCopy_8u_L_nt(const void* s, void* d, std::int64_t n);
// Backward copy of n bytes (a positive multiple of 64) in 64-byte blocks, last
// block first; the destination end is 32-byte aligned.
void ownsCopy_8u_L_inv(const void* s, void* d, std::int64_t n);

// Zero driver: vector kernel up to 32 KiB, the string store above. Never
// streams. Returns d.
void* ownsZero_8u(void* d, std::int64_t n);
void* ownsZero_8u_E9(void* d, std::int64_t n);  // n >= 1
void ownsZero_8u_repE9(void* d, std::int64_t n);

// Fill drivers for 1-, 2- and 4-byte patterns (count in elements): the vector
// kernel up to 2 MiB, streaming stores when the byte count exceeds the
// reported cache. ownsSet<T> is the driver, ownsSet_E9<T> the kernel (count
// >= 1, returns d); the documented per-type names are its instantiations.
template <class T>
void ownsSet(T value, T* d, std::int64_t count);
template <class T>
T* ownsSet_E9(T value, T* d, std::int64_t count);
inline void ownsSet_8u(std::uint8_t v, std::uint8_t* d, std::int64_t n) { ownsSet<std::uint8_t>(v, d, n); }
inline void ownsSet_16u(std::uint16_t v, std::uint16_t* d, std::int64_t n) { ownsSet<std::uint16_t>(v, d, n); }
inline void ownsSet_32s(std::int32_t v, std::int32_t* d, std::int64_t n) { ownsSet<std::int32_t>(v, d, n); }

// 8-byte pattern fill (count in elements; count <= 0 writes nothing).
// Returns d + count.
std::uint64_t* ownsSet_64s(std::uint64_t value, std::uint64_t* d, std::int64_t count);
// 16-byte pattern fill: re at the lower address of every element.
void ownsSet_64sc(std::uint64_t re, std::uint64_t im, void* d, std::int64_t count);
void ownsSet_64sc_M7(const std::uint64_t* pair, void* d, std::int64_t count);

// Overlap-safe move: the result equals copying through a temporary buffer.
void ownsMove_8u(const void* s, void* d, std::int64_t n);

}  // namespace ovk

#endif  // OVK_SIGNAL_MOVE_MOVE_H
