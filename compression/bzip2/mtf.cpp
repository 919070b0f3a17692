// Move-to-front transform over the 256 byte values, in pieces: the forward
// state holds the position of each value, the inverse state the value at
// each position.
#include <cstdint>
#include <cstring>

#include "compression/frame/bytes.h"
#include "compression/frame/pattern.h"
#include "ovkdc.h"

namespace ovk::bz2 {
namespace {

StatusCode mtfGetSize(std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = static_cast<std::int32_t>(sizeof(MtfState));
  return StatusOk;
}

StatusCode mtfInit(MtfState* st) {
  if (st == nullptr) return StatusNullPointer;
  for (int i = 0; i < 256; ++i) st->list[i] = static_cast<std::uint8_t>(i);
  return StatusOk;
}

inline void store64(std::uint8_t* p, std::uint64_t v) { std::memcpy(p, &v, 8); }

// Moves list[0 .. n) one place up (to list[1 .. n]); list has room for 8
// bytes from list + 1 whatever n (n at most 255).
inline void shiftUp(std::uint8_t* list, int n) {
  if (n >= 32) {
    std::memmove(list + 1, list, static_cast<std::size_t>(n));
    return;
  }
  int k = n;
  // Whole eight-byte pieces from the top down: each source lies below every
  // place written before it.
  while (k >= 8) {
    k -= 8;
    store64(list + k + 1, dc::load64(list + k));
  }
  if (k > 0) {
    // The low k bytes move; list[k + 1 .. 8] keep their (new) values.
    const std::uint64_t m = (std::uint64_t{1} << (8 * k)) - 1;
    store64(list + 1, (dc::load64(list) & m) | (dc::load64(list + 1) & ~m));
  }
}

StatusCode check(const std::uint8_t* src, const std::uint8_t* dst, std::int32_t len, const MtfState* st) {
  if (src == nullptr || dst == nullptr || st == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return StatusOk;
}

// The old whole-list update: each step moves every value in front of the
// coded one back a place. Takes any state, a permutation or not.
void fwdAnyState(const std::uint8_t* src, std::uint8_t* dst, std::int32_t len, std::uint8_t* pos) {
  for (std::int32_t i = 0; i < len; ++i) {
    const std::uint8_t in = src[i];
    const std::uint8_t r = pos[in];
    for (int x = 0; x < 256; ++x) pos[x] = static_cast<std::uint8_t>(pos[x] + (pos[x] < r ? 1 : 0));
    pos[in] = 0;
    dst[i] = r;
  }
}

StatusCode mtfFwd(const std::uint8_t* src, std::uint8_t* dst, std::int32_t len, MtfState* st) {
  const StatusCode c = check(src, dst, len, st);
  if (c != StatusOk) return c;
  alignas(32) std::uint8_t pos[256];
  std::memcpy(pos, st->list, 256);
  // The value at each place; a state that is no permutation keeps the
  // whole-list update.
  std::uint8_t at[256 + 8];
  bool seen[256] = {};
  int places = 0;
  for (int v = 0; v < 256; ++v) {
    places += seen[pos[v]] ? 0 : 1;
    seen[pos[v]] = true;
    at[pos[v]] = static_cast<std::uint8_t>(v);
  }
  if (places != 256) {
    fwdAnyState(src, dst, len, pos);
    std::memcpy(st->list, pos, 256);
    return StatusOk;
  }
  // Pieces whose places run deep (as in random data) take the whole-list
  // update, which costs the same at every depth; the next piece's way
  // follows from the depths of the last one.
  constexpr std::int32_t kPiece = 4096;
  bool deep = false;
  for (std::int32_t i0 = 0; i0 < len; i0 += kPiece) {
    const std::int32_t n = len - i0 < kPiece ? len - i0 : kPiece;
    std::int64_t depth = 0;
    if (deep) {
      for (int j = 0; j < 256; ++j) pos[at[j]] = static_cast<std::uint8_t>(j);
      fwdAnyState(src + i0, dst + i0, n, pos);
      for (int v = 0; v < 256; ++v) at[pos[v]] = static_cast<std::uint8_t>(v);
      for (std::int32_t i = 0; i < n; ++i) depth += dst[i0 + i];
    } else {
      for (std::int32_t i = i0; i < i0 + n; ++i) {
        const std::uint8_t in = src[i];
        int r = 0;
        if (at[0] != in) {
          // The place of the value, 16 places a step (it is there: at is a
          // permutation).
          const __m128i want = _mm_set1_epi8(static_cast<char>(in));
          for (int j = 0;; j += 16) {
            const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(dc::load128(at + j), want)));
            if (m != 0) {
              r = j + __builtin_ctz(m);
              break;
            }
          }
          shiftUp(at, r);
          at[0] = in;
        }
        depth += r;
        dst[i] = static_cast<std::uint8_t>(r);
      }
    }
    deep = depth > 40 * static_cast<std::int64_t>(n);
  }
  for (int j = 0; j < 256; ++j) pos[at[j]] = static_cast<std::uint8_t>(j);
  std::memcpy(st->list, pos, 256);
  return StatusOk;
}

StatusCode mtfInv(const std::uint8_t* src, std::uint8_t* dst, std::int32_t len, MtfState* st) {
  const StatusCode c = check(src, dst, len, st);
  if (c != StatusOk) return c;
  std::uint8_t list[256 + 8];
  std::memcpy(list, st->list, 256);
  // The front 16 places live in a register: a place below 16 is one
  // shuffle, one byte shift and one blend with no memory round trip. Deeper
  // places shift the rest in memory and push the register's last byte into
  // place 16.
  const __m128i places = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  __m128i front = dc::load128(list);
  for (std::int32_t i = 0; i < len; ++i) {
    const std::uint8_t in = src[i];
    if (in < 16) {
      const __m128i v = _mm_shuffle_epi8(front, _mm_set1_epi8(static_cast<char>(in)));
      // Byte 0 the value, byte j place j - 1; kept up to place `in`.
      const __m128i moved = _mm_alignr_epi8(front, v, 15);
      front = _mm_blendv_epi8(front, moved, _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(in + 1)), places));
      dst[i] = static_cast<std::uint8_t>(_mm_cvtsi128_si32(v));
    } else {
      const std::uint8_t v = list[in];
      shiftUp(list + 16, in - 16);
      list[16] = static_cast<std::uint8_t>(_mm_extract_epi8(front, 15));
      front = _mm_alignr_epi8(front, _mm_set1_epi8(static_cast<char>(v)), 15);
      dst[i] = v;
    }
  }
  dc::store128(list, front);
  std::memcpy(st->list, list, 256);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::bz2

extern "C" {

OVK_API StatusCode ovksMTFGetSize_8u(int32_t* pSize) { return ovk::bz2::mtfGetSize(pSize); }
OVK_API StatusCode ovksMTFInit_8u(MtfState* pState) { return ovk::bz2::mtfInit(pState); }
OVK_API StatusCode ovksMTFFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, MtfState* pState) {
  return ovk::bz2::mtfFwd(pSrc, pDst, len, pState);
}
OVK_API StatusCode ovksMTFInv_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, MtfState* pState) {
  return ovk::bz2::mtfInv(pSrc, pDst, len, pState);
}

}  // extern "C"
