// CRC-32 of gzip and zlib: the slicing-by-8 table kernel and the carry-less
// multiplication folding kernel. Both give the same value bit for bit.
#include <immintrin.h>

#include <cstring>

#include "compression/checksum/checksum.h"
#include "compression/checksum/crc32_tables.h"
#include "compression/checksum/crc32c_short.h"

namespace ovk {
namespace {

inline std::uint64_t load64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// The carry-less multiply, wrapped once: product of the selected 64-bit
// halves (imm bit 0 picks a's half, bit 4 b's half).
template <int Imm>
inline __m128i clmul(__m128i a, __m128i b) {
  return _mm_clmulepi64_si128(a, b, Imm);
}

// Moves a 16-byte lane forward by the distance its constant pair encodes
// (high constant in the high half, low constant in the low half of k).
inline __m128i fold(__m128i x, __m128i k) { return _mm_xor_si128(clmul<0x11>(x, k), clmul<0x00>(x, k)); }

template <unsigned DistanceBytes, std::uint64_t Poly = kCrc32FoldPoly>
inline __m128i foldConstants() {
  constexpr std::uint64_t hi = crcFoldConstant(Poly, 8 * DistanceBytes - 32);
  constexpr std::uint64_t lo = crcFoldConstant(Poly, 8 * DistanceBytes + 32);
  return _mm_set_epi64x(static_cast<long long>(hi), static_cast<long long>(lo));
}

// Constant pairs moving a lane forward by 16 j bytes, j = 1 to 6, in the
// order of a vector (low constant first).
struct TailFold {
  std::uint64_t k[7][2];
  __m128i operator[](int j) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(k[j])); }
};
constexpr TailFold makeTailFold() {
  TailFold t{};
  for (unsigned j = 1; j < 7; ++j) {
    t.k[j][0] = crc32FoldConstant(128 * j + 32);
    t.k[j][1] = crc32FoldConstant(128 * j - 32);
  }
  return t;
}
inline constexpr TailFold kTailFold = makeTailFold();

inline __m128i loadBlock(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// One 8-byte word through the slicing tables: eight independent lookups.
inline std::uint32_t crc32Word(std::uint32_t r, std::uint64_t w) {
  const std::uint32_t t = r ^ static_cast<std::uint32_t>(w);
  const auto u = static_cast<std::uint32_t>(w >> 32);
  return crc_table_il8_o88[t & 0xFF] ^ crc_table_il8_o80[(t >> 8) & 0xFF] ^ crc_table_il8_o72[(t >> 16) & 0xFF] ^
         crc_table_il8_o64[t >> 24] ^ crc_table_il8_o56[u & 0xFF] ^ crc_table_il8_o48[(u >> 8) & 0xFF] ^
         crc_table_il8_o40[(u >> 16) & 0xFF] ^ crc_table_il8_o32[u >> 24];
}

// Words, then bytes; any alignment.
inline std::uint32_t crc32Tail(std::uint32_t r, const std::uint8_t* p, std::int64_t n) {
  for (; n >= 8; n -= 8, p += 8) r = crc32Word(r, load64(p));
  for (; n > 0; --n) r = crc32Byte(r, *p++);
  return r;
}

// Byte shuffles for the last 1 to 15 bytes: 16 bytes from offset 16 + n
// move a lane down by n bytes, 16 bytes from offset n move its first n bytes
// to its end; 0x80 clears a byte.
alignas(16) inline constexpr std::uint8_t kTailShuffle[48] = {
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
    0,    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,   15,
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};

// The last lane (16 bytes, the older bytes in the low half) and the n < 16
// bytes after it (the source holds 16 bytes before its end) to the register,
// not yet complemented. The n bytes first join the lane: the lane moves down
// by n bytes and takes them in at its top (the last 16 source bytes,
// blended), and its first n bytes, pushed out, fold over 16 bytes onto it
// (leading zeros change nothing). The lane then becomes a 64-bit remainder
// (its polynomial times x^32, reduced far enough); extra, a 64-bit remainder
// of the same form, joins it, and a Barrett reduction leaves the 32-bit
// register.
inline std::uint32_t crc32FinishRaw(__m128i x0, const std::uint8_t* p, std::int64_t n, __m128i extra = _mm_setzero_si128()) {
  if (n > 0) {
    const __m128i toTop = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailShuffle + n));
    const __m128i down = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailShuffle + 16 + n));
    const __m128i rest = _mm_blendv_epi8(loadBlock(p + n - 16), _mm_shuffle_epi8(x0, down), toTop);
    x0 = _mm_xor_si128(fold(_mm_shuffle_epi8(x0, toTop), foldConstants<16>()), rest);
  }
  // The low half times x^96 mod P, with the high half on top, is a 96-bit
  // remainder; its top 32 bits times x^64 mod P onto the rest leave 64.
  const __m128i lo32 = _mm_set_epi64x(0, 0xFFFFFFFFll);
  constexpr std::uint64_t k96 = crc32FoldConstant(96), k64 = crc32FoldConstant(64);
  const __m128i k = _mm_set_epi64x(static_cast<long long>(k64), static_cast<long long>(k96));
  const __m128i w = _mm_xor_si128(clmul<0x00>(x0, k), _mm_unpackhi_epi64(x0, _mm_setzero_si128()));
  const __m128i u = _mm_xor_si128(_mm_xor_si128(clmul<0x10>(_mm_and_si128(w, lo32), k), _mm_srli_si128(w, 4)), extra);
  const __m128i mp = _mm_set_epi64x(static_cast<long long>(kCrc32PolyReflected), static_cast<long long>(kCrc32BarrettMu));
  const __m128i q = clmul<0x00>(_mm_and_si128(u, lo32), mp);
  const __m128i qp = clmul<0x10>(_mm_and_si128(q, lo32), mp);
  return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(u, qp), 1));
}

inline std::uint32_t crc32Finish(__m128i x0, const std::uint8_t* p, std::int64_t n) {
  return ~crc32FinishRaw(x0, p, n);
}

// x^(8 len): the carry-less product of a register with it is a 64-bit
// remainder of the register moved over len bytes of zeros.
struct ShiftConstants {
  std::uint64_t k[128];
};
constexpr ShiftConstants makeShiftConstants() {
  ShiftConstants t{};
  for (unsigned len = 0; len < 128; ++len) t.k[len] = crc32FoldConstant(8 * len);
  return t;
}
inline constexpr ShiftConstants kShift = makeShiftConstants();

// 32 to 127 bytes, in Blocks whole 16-byte blocks and up to 15 bytes after
// them. The CRC is linear in the register and the data: the data fold from a
// zero register, every block straight onto the last one (independent
// multiplies, one step deep), and the caller's register, moved over the
// length by one multiply, joins the remainder before its reduction. Chained
// calls then wait only on that short path, not on the folding.
template <int Blocks>
std::uint32_t crc32Short(const std::uint8_t* base, std::int32_t len, std::uint32_t crc) {
  const std::uint32_t r = ~crc;
  constexpr std::int64_t p = 16 * Blocks;
  __m128i x0 = loadBlock(base + p - 16);
  for (int i = 0; i < Blocks - 1; ++i) x0 = _mm_xor_si128(x0, fold(loadBlock(base + 16 * i), kTailFold[Blocks - 1 - i]));
  const __m128i moved = clmul<0x00>(_mm_cvtsi32_si128(static_cast<int>(r)),
                                    _mm_cvtsi64_si128(static_cast<long long>(kShift.k[len])));
  return ~crc32FinishRaw(x0, base + p, len - p, moved);
}

}  // namespace

const Crc32Kernel kCrc32ShortKernels[8] = {nullptr,          nullptr,          crc32Short<2>, crc32Short<3>,
                                           crc32Short<4>, crc32Short<5>, crc32Short<6>, crc32Short<7>};

void ownsCRC32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pCRC) {
  std::uint32_t r = ~*pCRC;
  const std::uint8_t* p = pSrc;
  std::int32_t n = len;
  if (n >= 15) {
    while (reinterpret_cast<std::uintptr_t>(p) & 7u) {
      r = crc32Byte(r, *p++);
      --n;
    }
    for (; n >= 8; n -= 8, p += 8) r = crc32Word(r, load64(p));
  }
  for (; n > 0; --n) r = crc32Byte(r, *p++);
  *pCRC = ~r;
}

namespace {

// 128 bytes and more (kept out of line, so that short inputs reach their
// kernels without this one's register saves).
[[gnu::noinline]] std::uint32_t crc32Long(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t r) {
  // Long inputs first reach a 16-byte boundary through the tables, so that
  // no block load of the wide loop splits a cache line.
  if (len >= 2048) {
    const auto m = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(pSrc) & 15u);
    if (m != 0) {
      r = crc32Tail(r, pSrc, 16 - m);
      pSrc += 16 - m;
      len -= 16 - m;
    }
  }
  // The register enters by exclusive-or into the first four bytes, so no
  // byte loop precedes the folding. Blocks are read where they lie: an
  // unaligned 16-byte load costs the same as an aligned one unless it splits
  // a cache line, and no bytes outside the source are touched.
  const std::uint8_t* base = pSrc;
  const __m128i first = _mm_xor_si128(loadBlock(base), _mm_cvtsi32_si128(static_cast<int>(r)));
  const std::int64_t end = len;
  std::int64_t p;
  __m128i x0;
  {
    x0 = first;
    __m128i x1 = loadBlock(base + 16);
    p = 32;

    const __m128i k128 = foldConstants<128>();
    const __m128i k64 = foldConstants<64>();
    // The lanes still to fold, oldest first: at most four from the loops and
    // three whole blocks after them.
    __m128i lane[7];
    int lanes = 2;
    __m128i x2 = x0, x3 = x1;
    if (end - p >= 224) {
      // Eight lanes, 128 bytes a round: enough independent multiplies to keep
      // the carry-less unit busy; then the eight lanes fold into four.
      x2 = loadBlock(base + p);
      x3 = loadBlock(base + p + 16);
      __m128i x4 = loadBlock(base + p + 32), x5 = loadBlock(base + p + 48);
      __m128i x6 = loadBlock(base + p + 64), x7 = loadBlock(base + p + 80);
      p += 96;
      for (; p + 128 <= end; p += 128) {
        x0 = _mm_xor_si128(fold(x0, k128), loadBlock(base + p));
        x1 = _mm_xor_si128(fold(x1, k128), loadBlock(base + p + 16));
        x2 = _mm_xor_si128(fold(x2, k128), loadBlock(base + p + 32));
        x3 = _mm_xor_si128(fold(x3, k128), loadBlock(base + p + 48));
        x4 = _mm_xor_si128(fold(x4, k128), loadBlock(base + p + 64));
        x5 = _mm_xor_si128(fold(x5, k128), loadBlock(base + p + 80));
        x6 = _mm_xor_si128(fold(x6, k128), loadBlock(base + p + 96));
        x7 = _mm_xor_si128(fold(x7, k128), loadBlock(base + p + 112));
      }
      x0 = _mm_xor_si128(fold(x0, k64), x4);
      x1 = _mm_xor_si128(fold(x1, k64), x5);
      x2 = _mm_xor_si128(fold(x2, k64), x6);
      x3 = _mm_xor_si128(fold(x3, k64), x7);
      lanes = 4;
    } else if (end - p >= 32) {
      x2 = loadBlock(base + p);
      x3 = loadBlock(base + p + 16);
      p += 32;
      lanes = 4;
    }
    if (lanes == 4) {
      for (; p + 64 <= end; p += 64) {
        x0 = _mm_xor_si128(fold(x0, k64), loadBlock(base + p));
        x1 = _mm_xor_si128(fold(x1, k64), loadBlock(base + p + 16));
        x2 = _mm_xor_si128(fold(x2, k64), loadBlock(base + p + 32));
        x3 = _mm_xor_si128(fold(x3, k64), loadBlock(base + p + 48));
      }
      lane[2] = x2;
      lane[3] = x3;
    }
    lane[0] = x0;
    lane[1] = x1;
    for (; p + 16 <= end; p += 16) lane[lanes++] = loadBlock(base + p);
    // Every lane moves straight onto the newest one: the multiplies are
    // independent, one step deep whatever the count.
    __m128i acc = lane[lanes - 1];
    for (int i = 0; i < lanes - 1; ++i) acc = _mm_xor_si128(acc, fold(lane[i], kTailFold[lanes - 1 - i]));
    x0 = acc;
  }
  return crc32Finish(x0, base + p, end - p);
}

}  // namespace

std::uint32_t owns_zlib_reduction_crc_proc(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t crc) {
  const std::uint32_t r = ~crc;
  if (len < 32) return ~crc32Tail(r, pSrc, len);
  if (len < 128) return kCrc32ShortKernels[len >> 4](pSrc, len, crc);
  return crc32Long(pSrc, len, r);
}

// 256-bit folding for long inputs: each register holds two 16-byte lanes that
// move forward together, so one VEX-encoded multiply does the work of two.
// Compiled for the carry-less multiply on 256-bit registers beyond the build
// level; run only where the feature query reports it. Needs len >= 128.
#define OVK_CRC_WIDE __attribute__((target("avx2,vpclmulqdq")))

namespace {

template <int Imm>
OVK_CRC_WIDE inline __m256i clmulWide(__m256i a, __m256i b) {
  return _mm256_clmulepi64_epi128(a, b, Imm);
}

OVK_CRC_WIDE inline __m256i foldWide(__m256i x, __m256i k) {
  return _mm256_xor_si256(clmulWide<0x11>(x, k), clmulWide<0x00>(x, k));
}

template <unsigned DistanceBytes, std::uint64_t Poly>
OVK_CRC_WIDE inline __m256i foldConstantsWide() {
  return _mm256_broadcastsi128_si256(foldConstants<DistanceBytes, Poly>());
}

OVK_CRC_WIDE inline __m256i loadWide(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The raw register r and n >= 128 bytes from p folded into one 16-byte lane
// (the older bytes in its low half) whose CRC from a zero register is the
// register over the bytes folded; p and n are left at the fewer than 16
// bytes after it.
template <std::uint64_t Poly>
OVK_CRC_WIDE inline __m128i foldWideLanes(const std::uint8_t*& p, std::int64_t& n, std::uint32_t r) {
  __m256i y0 = _mm256_xor_si256(loadWide(p), _mm256_setr_epi32(static_cast<int>(r), 0, 0, 0, 0, 0, 0, 0));
  __m256i y1 = loadWide(p + 32), y2 = loadWide(p + 64), y3 = loadWide(p + 96);
  p += 128;
  n -= 128;
  if (n >= 256) {
    // Eight registers, 256 bytes a round, hide the multiply latency; then
    // the eight fold into four.
    __m256i y4 = loadWide(p), y5 = loadWide(p + 32), y6 = loadWide(p + 64), y7 = loadWide(p + 96);
    p += 128;
    n -= 128;
    const __m256i k256 = foldConstantsWide<256, Poly>();
    for (; n >= 256; p += 256, n -= 256) {
      y0 = _mm256_xor_si256(foldWide(y0, k256), loadWide(p));
      y1 = _mm256_xor_si256(foldWide(y1, k256), loadWide(p + 32));
      y2 = _mm256_xor_si256(foldWide(y2, k256), loadWide(p + 64));
      y3 = _mm256_xor_si256(foldWide(y3, k256), loadWide(p + 96));
      y4 = _mm256_xor_si256(foldWide(y4, k256), loadWide(p + 128));
      y5 = _mm256_xor_si256(foldWide(y5, k256), loadWide(p + 160));
      y6 = _mm256_xor_si256(foldWide(y6, k256), loadWide(p + 192));
      y7 = _mm256_xor_si256(foldWide(y7, k256), loadWide(p + 224));
    }
    const __m256i k128 = foldConstantsWide<128, Poly>();
    y0 = _mm256_xor_si256(foldWide(y0, k128), y4);
    y1 = _mm256_xor_si256(foldWide(y1, k128), y5);
    y2 = _mm256_xor_si256(foldWide(y2, k128), y6);
    y3 = _mm256_xor_si256(foldWide(y3, k128), y7);
  }
  if (n >= 128) {
    const __m256i k128 = foldConstantsWide<128, Poly>();
    for (; n >= 128; p += 128, n -= 128) {
      y0 = _mm256_xor_si256(foldWide(y0, k128), loadWide(p));
      y1 = _mm256_xor_si256(foldWide(y1, k128), loadWide(p + 32));
      y2 = _mm256_xor_si256(foldWide(y2, k128), loadWide(p + 64));
      y3 = _mm256_xor_si256(foldWide(y3, k128), loadWide(p + 96));
    }
  }
  // Four registers straight onto the newest: independent multiplies.
  __m256i y = _mm256_xor_si256(
      _mm256_xor_si256(y3, foldWide(y0, foldConstantsWide<96, Poly>())),
      _mm256_xor_si256(foldWide(y1, foldConstantsWide<64, Poly>()), foldWide(y2, foldConstantsWide<32, Poly>())));
  const __m256i k32 = foldConstantsWide<32, Poly>();
  for (; n >= 32; p += 32, n -= 32) y = _mm256_xor_si256(foldWide(y, k32), loadWide(p));
  // The older lane onto the newer one, then one more 16-byte block if whole.
  const __m128i k16 = foldConstants<16, Poly>();
  __m128i x = _mm_xor_si128(fold(_mm256_castsi256_si128(y), k16), _mm256_extracti128_si256(y, 1));
  if (n >= 16) {
    x = _mm_xor_si128(fold(x, k16), loadBlock(p));
    p += 16;
    n -= 16;
  }
  return x;
}

}  // namespace

OVK_CRC_WIDE std::uint32_t crc32FoldWide(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t crc) {
  const std::uint8_t* p = pSrc;
  std::int64_t n = len;
  const __m128i x = foldWideLanes<kCrc32FoldPoly>(p, n, ~crc);
  return crc32Finish(x, p, n);
}

// The lane's CRC through the CRC32 instruction (its two words from a zero
// register), then the last bytes.
OVK_CRC_WIDE std::uint32_t crc32cFoldWide(const std::uint8_t* pSrc, std::uint64_t len, std::uint32_t crc) {
  const std::uint8_t* p = pSrc;
  std::int64_t n = static_cast<std::int64_t>(len);
  const __m128i x = foldWideLanes<kCrc32cFoldPoly>(p, n, crc);
  std::uint64_t r = _mm_crc32_u64(0, static_cast<std::uint64_t>(_mm_cvtsi128_si64(x)));
  r = _mm_crc32_u64(r, static_cast<std::uint64_t>(_mm_extract_epi64(x, 1)));
  return c32c::plcShort(p, static_cast<std::uint64_t>(n), static_cast<std::uint32_t>(r));
}

}  // namespace ovk
