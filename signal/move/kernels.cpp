// Byte copy, zero, fill and move kernels. The paths are chosen by size alone:
// power-of-two pieces below 256 bytes, 32-byte vector loops up to 32 KiB
// (copy, zero, move) or 2 MiB (fills), string instructions above, and
// streaming stores once the data is larger than the cache the core layer
// reports (copies above half of it, fills above all of it). Streaming paths end
// with a store fence, so the data is ordered for other threads like ordinary
// stores. The string instructions run with the direction flag clear, which the
// platform ABI guarantees on every call.
#include <immintrin.h>

#include <cstring>

#include <hwy/highway.h>

#include "ovkcore.h"
#include "signal/move/move.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using Bytes32 = hn::FixedTag<std::uint8_t, 32>;
using Lanes16 = hn::FixedTag<std::uint64_t, 2>;
using U8 = std::uint8_t;

inline void storeFence() { _mm_sfence(); }

inline void copy32(const U8* s, U8* d) { hn::StoreU(hn::LoadU(Bytes32(), s), Bytes32(), d); }

// Copies k bytes (k a constant), loading all of them before storing.
template <int k>
inline void piece(const U8* s, U8* d) {
  U8 t[k];
  std::memcpy(t, s, k);
  std::memcpy(d, t, k);
}

// n < 256: pieces of 128 ... 1 bytes, each when its bit is set in n, upward.
inline void copyPieces(const U8* s, U8* d, std::int64_t n) {
  if (n & 128) {
    const auto v0 = hn::LoadU(Bytes32(), s), v1 = hn::LoadU(Bytes32(), s + 32);
    const auto v2 = hn::LoadU(Bytes32(), s + 64), v3 = hn::LoadU(Bytes32(), s + 96);
    hn::StoreU(v0, Bytes32(), d);
    hn::StoreU(v1, Bytes32(), d + 32);
    hn::StoreU(v2, Bytes32(), d + 64);
    hn::StoreU(v3, Bytes32(), d + 96);
    s += 128, d += 128;
  }
  if (n & 64) {
    const auto v0 = hn::LoadU(Bytes32(), s), v1 = hn::LoadU(Bytes32(), s + 32);
    hn::StoreU(v0, Bytes32(), d);
    hn::StoreU(v1, Bytes32(), d + 32);
    s += 64, d += 64;
  }
  if (n & 32) copy32(s, d), s += 32, d += 32;
  if (n & 16) piece<16>(s, d), s += 16, d += 16;
  if (n & 8) piece<8>(s, d), s += 8, d += 8;
  if (n & 4) piece<4>(s, d), s += 4, d += 4;
  if (n & 2) piece<2>(s, d), s += 2, d += 2;
  if (n & 1) *d = *s;
}

// Pieces of the listed sizes from the end downward (each loaded before it is
// stored): the backward order of the overlap-safe move.
inline void movePiecesDown(const U8* s, U8* d, std::int64_t n, int top) {
  std::int64_t r = n;
  for (int k = top; k >= 1; k >>= 1) {
    if (!(n & k)) continue;
    r -= k;
    switch (k) {
      case 64: {
        const auto v0 = hn::LoadU(Bytes32(), s + r), v1 = hn::LoadU(Bytes32(), s + r + 32);
        hn::StoreU(v0, Bytes32(), d + r);
        hn::StoreU(v1, Bytes32(), d + r + 32);
        break;
      }
      case 32: copy32(s + r, d + r); break;
      case 16: piece<16>(s + r, d + r); break;
      case 8: piece<8>(s + r, d + r); break;
      case 4: piece<4>(s + r, d + r); break;
      case 2: piece<2>(s + r, d + r); break;
      default: d[r] = s[r]; break;
    }
  }
}

// Pieces upward; the order of the forward move.
inline void movePiecesUp(const U8* s, U8* d, std::int64_t n, int top) {
  for (int k = top; k >= 1; k >>= 1) {
    if (!(n & k)) continue;
    switch (k) {
      case 64: {
        const auto v0 = hn::LoadU(Bytes32(), s), v1 = hn::LoadU(Bytes32(), s + 32);
        hn::StoreU(v0, Bytes32(), d);
        hn::StoreU(v1, Bytes32(), d + 32);
        break;
      }
      case 32: copy32(s, d); break;
      case 16: piece<16>(s, d); break;
      case 8: piece<8>(s, d); break;
      case 4: piece<4>(s, d); break;
      case 2: piece<2>(s, d); break;
      default: *d = *s; break;
    }
    s += k, d += k;
  }
}

// Forward block move: head to 32-byte alignment, 64-byte blocks (both loads
// before both stores), then the rest. Safe for s >= d.
void moveForwardBlocks(const U8* s, U8* d, std::int64_t n) {
  const std::int64_t mis = reinterpret_cast<std::uintptr_t>(d) & 31;
  if (mis) {
    const std::int64_t head = 32 - mis;
    movePiecesUp(s, d, head, 16);
    s += head, d += head, n -= head;
  }
  for (; n >= 64; n -= 64, s += 64, d += 64) {
    const auto v0 = hn::LoadU(Bytes32(), s), v1 = hn::LoadU(Bytes32(), s + 32);
    hn::Store(v0, Bytes32(), d);
    hn::Store(v1, Bytes32(), d + 32);
  }
  movePiecesUp(s, d, n, 32);
}

template <class Unit>
inline void repMovs(const U8*& s, U8*& d, std::uint64_t count) {
  if constexpr (sizeof(Unit) == 8) {
    __asm__ volatile("rep movsq" : "+D"(d), "+S"(s), "+c"(count) : : "memory");
  } else if constexpr (sizeof(Unit) == 4) {
    __asm__ volatile("rep movsl" : "+D"(d), "+S"(s), "+c"(count) : : "memory");
  } else if constexpr (sizeof(Unit) == 2) {
    __asm__ volatile("rep movsw" : "+D"(d), "+S"(s), "+c"(count) : : "memory");
  } else {
    __asm__ volatile("rep movsb" : "+D"(d), "+S"(s), "+c"(count) : : "memory");
  }
}

// Reported largest cache, or false when the query fails.
inline bool cacheSize(std::int32_t* size) {
  *size = 0;
  return ovkGetMaxCacheSizeB(size) == StatusOk;
}

inline std::uintptr_t addr(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
inline std::uint64_t* at(U8* p) { return reinterpret_cast<std::uint64_t*>(p); }

}  // namespace

void* ownsCopy_8u_L_E9(const void* src, void* dst, std::int64_t n) {
  const U8* s = static_cast<const U8*>(src);
  U8* d = static_cast<U8*>(dst);
  if (n < 256) {
    copyPieces(s, d, n);
    return dst;
  }
  if (const std::int64_t mis = addr(d) & 31) {
    // The next piece rewrites the overlap with the same bytes.
    copy32(s, d);
    s += 32 - mis, d += 32 - mis, n -= 32 - mis;
  }
  if (n < 16384) {
    for (; n >= 256; n -= 256, s += 256, d += 256) {
      for (int k = 224; k >= 0; k -= 32) hn::Store(hn::LoadU(Bytes32(), s + k), Bytes32(), d + k);
    }
    copyPieces(s, d, n);
    return dst;
  }
  // Long copies run backward in 64-byte blocks, the unaligned last 64 bytes
  // first when n is not a multiple of 64.
  if (n & 63) {
    copy32(s + n - 64, d + n - 64);
    copy32(s + n - 32, d + n - 32);
    n &= ~std::int64_t{63};
  }
  for (std::int64_t off = n - 64; off >= 0; off -= 64) {
    const auto v0 = hn::LoadU(Bytes32(), s + off), v1 = hn::LoadU(Bytes32(), s + off + 32);
    hn::Store(v0, Bytes32(), d + off);
    hn::Store(v1, Bytes32(), d + off + 32);
  }
  return dst;
}

void ownsCopy_8u_L_repE9(const void* src, void* dst, std::int64_t n) {
  const U8* s = static_cast<const U8*>(src);
  U8* d = static_cast<U8*>(dst);
  const std::uintptr_t rel = (addr(s) ^ addr(d)) & 7;
  const int unit = rel == 0 ? 8 : (rel & 3) == 0 ? 4 : (rel & 1) == 0 ? 2 : 1;
  if (unit > 1) {
    // Align the destination to the unit with single, double and quad bytes.
    if ((addr(d) & 1) && n >= 1) *d++ = *s++, n -= 1;
    if (unit >= 4 && (addr(d) & 2) && n >= 2) piece<2>(s, d), s += 2, d += 2, n -= 2;
    if (unit == 8 && (addr(d) & 4) && n >= 4) piece<4>(s, d), s += 4, d += 4, n -= 4;
  }
  const std::uint64_t units = static_cast<std::uint64_t>(n) / unit;
  switch (unit) {
    case 8: repMovs<std::uint64_t>(s, d, units); break;
    case 4: repMovs<std::uint32_t>(s, d, units); break;
    case 2: repMovs<std::uint16_t>(s, d, units); break;
    default: repMovs<U8>(s, d, units); break;
  }
  const std::int64_t tail = n % unit;
  if (tail & 4) piece<4>(s, d), s += 4, d += 4;
  if (tail & 2) piece<2>(s, d), s += 2, d += 2;
  if (tail & 1) *d = *s;
}

void ownsCopy_8u_L_nt(const void* src, void* dst, std::int64_t n) {
  const U8* s = static_cast<const U8*>(src);
  U8* d = static_cast<U8*>(dst);
  for (; n > 0; n -= 64, s += 64, d += 64) {
    const auto v0 = hn::LoadU(Bytes32(), s), v1 = hn::LoadU(Bytes32(), s + 32);
    hn::Stream(v0, Bytes32(), d);
    hn::Stream(v1, Bytes32(), d + 32);
  }
}

void ownsCopy_8u_L_inv(const void* src, void* dst, std::int64_t n) {
  const U8* s = static_cast<const U8*>(src);
  U8* d = static_cast<U8*>(dst);
  for (std::int64_t off = n - 64; off >= 0; off -= 64) {
    const auto v0 = hn::LoadU(Bytes32(), s + off), v1 = hn::LoadU(Bytes32(), s + off + 32);
    hn::Store(v0, Bytes32(), d + off);
    hn::Store(v1, Bytes32(), d + off + 32);
  }
}

void* ownsCopy_8u_L(const void* src, void* dst, std::int64_t n) {
  const U8* s = static_cast<const U8*>(src);
  U8* d = static_cast<U8*>(dst);
  if (n <= 32767) return ownsCopy_8u_L_E9(s, d, n);
  if (n >= 0x400001) {
    std::int32_t size;
    // A failed query never streams: the data is taken to fit in the cache.
    if (cacheSize(&size) && n >= static_cast<std::int64_t>(size >> 1)) {
      const std::int64_t mis = addr(d) & 63;
      std::int64_t head = 0;
      if (mis) ownsCopy_8u_L_E9(s, d, head = 64 - mis);
      const std::int64_t blocks = (n - head) & ~std::int64_t{63};
      ownsCopy_8u_L_nt(s + head, d + head, blocks);
      if (const std::int64_t rest = n - head - blocks) ownsCopy_8u_L_E9(s + head + blocks, d + head + blocks, rest);
      storeFence();
      return dst;
    }
  }
  const std::uint32_t dist = static_cast<std::uint32_t>(addr(d) & 4095) - static_cast<std::uint32_t>(addr(s) & 4095);
  if (dist < 160) {
    // The destination trails the source closely within their pages: a forward
    // copy would keep storing into lines it is about to load (4 KiB aliasing).
    const std::int64_t t = static_cast<std::int64_t>((addr(d) + n) & 63);
    if (t) ownsCopy_8u_L_E9(s + n - t, d + n - t, t);
    const std::int64_t head = (n - t) & 63;
    ownsCopy_8u_L_inv(s + head, d + head, n - t - head);
    if (head) ownsCopy_8u_L_E9(s, d, head);
    return dst;
  }
  ownsCopy_8u_L_repE9(s, d, n);
  return dst;
}

void* ownsZero_8u_E9(void* dst, std::int64_t n) {
  U8* d = static_cast<U8*>(dst);
  const auto z = hn::Zero(Bytes32());
  if (n >= 256) {
    if (const std::int64_t mis = addr(d) & 31) {
      hn::StoreU(z, Bytes32(), d);
      d += 32 - mis, n -= 32 - mis;
    }
    for (; n >= 256; n -= 256, d += 256) {
      for (int k = 0; k < 256; k += 32) hn::Store(z, Bytes32(), d + k);
    }
  }
  for (int k = 128; k >= 32; k >>= 1) {
    if (!(n & k)) continue;
    for (int j = 0; j < k; j += 32) hn::StoreU(z, Bytes32(), d + j);
    d += k;
  }
  if (n & 16) std::memset(d, 0, 16), d += 16;
  if (n & 8) std::memset(d, 0, 8), d += 8;
  if (n & 4) std::memset(d, 0, 4), d += 4;
  if (n & 2) std::memset(d, 0, 2), d += 2;
  if (n & 1) *d = 0;
  return dst;
}

void ownsZero_8u_repE9(void* dst, std::int64_t n) {
  std::uint64_t count = static_cast<std::uint64_t>(n);
  __asm__ volatile("rep stosb" : "+D"(dst), "+c"(count) : "a"(0) : "memory");
}

void* ownsZero_8u(void* d, std::int64_t n) {
  if (n <= 32768) return ownsZero_8u_E9(d, n);
  ownsZero_8u_repE9(d, n);
  return d;
}

template <class T>
T* ownsSet_E9(T value, T* dst, std::int64_t count) {
  if (addr(dst) % sizeof(T)) {
    // A destination off the element grid is filled element by element.
    for (std::int64_t i = 0; i < count; ++i) std::memcpy(reinterpret_cast<U8*>(dst) + i * sizeof(T), &value, sizeof(T));
    return dst;
  }
  using Tag = hn::FixedTag<T, 32 / sizeof(T)>;
  const auto pat = hn::BitCast(Bytes32(), hn::Set(Tag(), value));
  alignas(32) U8 patBytes[32];
  hn::Store(pat, Bytes32(), patBytes);
  U8* d = reinterpret_cast<U8*>(dst);
  std::int64_t n = count * static_cast<std::int64_t>(sizeof(T));
  // Every piece starts and ends on the element grid, so the pattern stays in
  // phase everywhere.
  if (n >= 256) {
    if (const std::int64_t mis = addr(d) & 31) {
      hn::StoreU(pat, Bytes32(), d);
      d += 32 - mis, n -= 32 - mis;
    }
    if (n < 32768) {
      for (; n >= 256; n -= 256, d += 256) {
        for (int k = 0; k < 256; k += 32) hn::Store(pat, Bytes32(), d + k);
      }
    } else {
      if (n & 63) {
        hn::StoreU(pat, Bytes32(), d + n - 64);
        hn::StoreU(pat, Bytes32(), d + n - 32);
        n &= ~std::int64_t{63};
      }
      for (std::int64_t off = n - 64; off >= 0; off -= 64) {
        hn::Store(pat, Bytes32(), d + off);
        hn::Store(pat, Bytes32(), d + off + 32);
      }
      return dst;
    }
  }
  for (int k = 128; k >= 32; k >>= 1) {
    if (!(n & k)) continue;
    for (int j = 0; j < k; j += 32) hn::StoreU(pat, Bytes32(), d + j);
    d += k;
  }
  for (int k = 16; k >= static_cast<int>(sizeof(T)); k >>= 1) {
    if (n & k) std::memcpy(d, patBytes, k), d += k;
  }
  return dst;
}

template <class T>
void ownsSet(T value, T* dst, std::int64_t count) {
  constexpr std::int64_t kDirect = 0x200000 / sizeof(T);
  if (count <= kDirect || addr(dst) % sizeof(T)) {
    ownsSet_E9(value, dst, count);
    return;
  }
  std::int32_t size;
  std::int64_t n = count * static_cast<std::int64_t>(sizeof(T));
  if (!cacheSize(&size) || size <= 0 || n <= size) {
    ownsSet_E9(value, dst, count);
    return;
  }
  const auto pat = hn::BitCast(Bytes32(), hn::Set(hn::FixedTag<T, 32 / sizeof(T)>(), value));
  alignas(32) U8 patBytes[32];
  hn::Store(pat, Bytes32(), patBytes);
  U8* d = reinterpret_cast<U8*>(dst);
  if (const std::int64_t mis = addr(d) & 63) {
    hn::StoreU(pat, Bytes32(), d);
    hn::StoreU(pat, Bytes32(), d + 32);
    d += 64 - mis, n -= 64 - mis;
  }
  for (; n >= 64; n -= 64, d += 64) {
    hn::Stream(pat, Bytes32(), d);
    hn::Stream(pat, Bytes32(), d + 32);
  }
  if (n & 32) hn::Stream(pat, Bytes32(), d), d += 32;
  if (n & 16) hn::Stream(hn::LowerHalf(pat), hn::FixedTag<U8, 16>(), d), d += 16;
  for (int k = 8; k >= static_cast<int>(sizeof(T)); k >>= 1) {
    if (n & k) std::memcpy(d, patBytes, k), d += k;
  }
  storeFence();
}

template void ownsSet<std::uint8_t>(std::uint8_t, std::uint8_t*, std::int64_t);
template void ownsSet<std::uint16_t>(std::uint16_t, std::uint16_t*, std::int64_t);
template void ownsSet<std::int32_t>(std::int32_t, std::int32_t*, std::int64_t);
template std::uint8_t* ownsSet_E9<std::uint8_t>(std::uint8_t, std::uint8_t*, std::int64_t);
template std::uint16_t* ownsSet_E9<std::uint16_t>(std::uint16_t, std::uint16_t*, std::int64_t);
template std::int32_t* ownsSet_E9<std::int32_t>(std::int32_t, std::int32_t*, std::int64_t);

std::uint64_t* ownsSet_64s(std::uint64_t value, std::uint64_t* d, std::int64_t count) {
  if (count <= 0) return d;
  std::uint64_t* const end = d + count;
  const hn::FixedTag<std::uint64_t, 4> t4;
  const auto v = hn::Set(t4, value);
  bool stream = false;
  if (count > 0x40000 && (addr(d) & 7) == 0) {
    std::int32_t size;
    // Here a reported size of 0 or less streams: the shift makes it "any".
    stream = cacheSize(&size) && count > static_cast<std::int64_t>(size >> 3);
  }
  if (!stream) {
    for (; count >= 8; count -= 8, d += 8) {
      hn::StoreU(v, t4, d);
      hn::StoreU(v, t4, d + 4);
    }
    for (; count > 0; --count) std::memcpy(d++, &value, 8);
    return end;
  }
  for (; addr(d) & 63; --count) *d++ = value;
  for (; count >= 8; count -= 8, d += 8) {
    hn::Stream(v, t4, d);
    hn::Stream(v, t4, d + 4);
  }
  storeFence();
  if (count >= 4) hn::Store(v, t4, d), d += 4, count -= 4;
  for (; count > 0; --count) *d++ = value;
  return end;
}

void ownsSet_64sc_M7(const std::uint64_t* pair, void* dst, std::int64_t n) {
  U8* d = static_cast<U8*>(dst);
  const Lanes16 t2;
  auto v = hn::LoadU(t2, pair);
  if (addr(d) & 7) {
    for (std::int64_t i = 0; i < n; ++i) hn::StoreU(v, t2, at(d + 16 * i));
    return;
  }
  if (addr(d) & 15) {
    // re at the start, im at the very end, and the swapped pair {im, re}
    // from the now 16-byte-aligned address fills the n - 1 units between.
    std::memcpy(d, pair, 8);
    std::memcpy(d + 16 * n - 8, pair + 1, 8);
    d += 8;
    --n;
    v = hn::Reverse2(t2, v);
  }
  if (n > 65536) {
    std::int32_t size;
    if (cacheSize(&size) && size > 0 && static_cast<std::uint64_t>(n) > static_cast<std::uint32_t>(size) / 16u) {
      for (std::int64_t i = 0; i < n; ++i) hn::Stream(v, t2, at(d + 16 * i));
      storeFence();
      return;
    }
  }
  std::int64_t i = 0;
  for (; i + 4 <= n; i += 4) {
    hn::Store(v, t2, at(d + 16 * i));
    hn::Store(v, t2, at(d + 16 * i + 16));
    hn::Store(v, t2, at(d + 16 * i + 32));
    hn::Store(v, t2, at(d + 16 * i + 48));
  }
  for (; i < n; ++i) hn::Store(v, t2, at(d + 16 * i));
}

void ownsSet_64sc(std::uint64_t re, std::uint64_t im, void* d, std::int64_t count) {
  const std::uint64_t pair[2] = {re, im};
  ownsSet_64sc_M7(pair, d, count);
}

void ownsMove_8u(const void* src, void* dst, std::int64_t n) {
  const U8* s = static_cast<const U8*>(src);
  U8* d = static_cast<U8*>(dst);
  if (addr(s) < addr(d)) {
    // Backward from the ends: every stored byte's source was already loaded.
    if (n <= 127) {
      movePiecesDown(s, d, n, 64);
      return;
    }
    const std::int64_t t = static_cast<std::int64_t>((addr(d) + n) & 31);
    movePiecesDown(s + n - t, d + n - t, t, 16);
    n -= t;
    for (; n >= 64; n -= 64) {
      const auto v0 = hn::LoadU(Bytes32(), s + n - 64), v1 = hn::LoadU(Bytes32(), s + n - 32);
      hn::Store(v0, Bytes32(), d + n - 64);
      hn::Store(v1, Bytes32(), d + n - 32);
    }
    movePiecesDown(s, d, n, 32);
    return;
  }
  if (n >= 32768) {
    ownsCopy_8u_L_repE9(s, d, n);  // forward string moves are overlap-safe for s >= d
  } else if (n >= 16384) {
    moveForwardBlocks(s, d, n);
  } else if (addr(s) > addr(d) + 256) {
    ownsCopy_8u_L_E9(s, d, n);  // the distance keeps its 256-byte blocks clear of each other
  } else if (n >= 128) {
    moveForwardBlocks(s, d, n);
  } else {
    movePiecesUp(s, d, n, 64);
  }
}

}  // namespace ovk
