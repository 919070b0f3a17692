// CRC-32C (Castagnoli, reflected polynomial 0x82F63B78) over the caller's raw
// register: nothing is complemented on the way in or out. Three kernels give
// the same register bit for bit: three streams through the SSE4.2 CRC32
// instruction recombined by carry-less multiplication, three streams
// recombined by shift tables, and slicing by four.
#include <immintrin.h>

#include <cstring>

#include "compression/checksum/checksum.h"
#include "compression/checksum/crc32c_short.h"
#include "compression/frame/bytes.h"

namespace ovk {
namespace {

using c32c::K_table;
using c32c::load32;
using c32c::load64;
using c32c::step1;
using c32c::step2;
using c32c::step4;
using c32c::step8;

constexpr std::uint32_t kCrc32cPoly = 0x82F63B78u;

struct Crc32cTables {
  std::uint32_t t[4][256];
};

constexpr Crc32cTables makeCrc32cTables() {
  Crc32cTables s{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i;
    for (int k = 0; k < 8; ++k) r = (r >> 1) ^ ((r & 1u) ? kCrc32cPoly : 0u);
    s.t[0][i] = r;
  }
  for (int k = 1; k < 4; ++k)
    for (int i = 0; i < 256; ++i) s.t[k][i] = (s.t[k - 1][i] >> 8) ^ s.t[0][s.t[k - 1][i] & 0xFFu];
  return s;
}

// T0..T3 of the slicing-by-four kernel.
inline constexpr Crc32cTables CRC32CTable = makeCrc32cTables();
static_assert(CRC32CTable.t[0][1] == 0xF26B8303u);

constexpr std::uint32_t byteStep(std::uint32_t r, std::uint8_t b) {
  return (r >> 8) ^ CRC32CTable.t[0][(r ^ b) & 0xFFu];
}

// Entry b: the register reached from the register value b after N zero
// bytes (built from the eight single-bit registers, the map being linear).
struct MulTable {
  std::uint32_t e[256];
};
constexpr MulTable makeMulTable(unsigned N) {
  std::uint32_t bit[8] = {};
  for (int k = 0; k < 8; ++k) {
    std::uint32_t r = 1u << k;
    for (unsigned i = 0; i < N; ++i) r = byteStep(r, 0);
    bit[k] = r;
  }
  MulTable t{};
  for (unsigned b = 0; b < 256; ++b)
    for (int k = 0; k < 8; ++k)
      if (b & (1u << k)) t.e[b] ^= bit[k];
  return t;
}
inline constexpr MulTable mul_table_64 = makeMulTable(64);
inline constexpr MulTable mul_table_136 = makeMulTable(136);
inline constexpr MulTable mul_table_280 = makeMulTable(280);
inline constexpr MulTable mul_table_568 = makeMulTable(568);
inline constexpr MulTable mul_table_1144 = makeMulTable(1144);
static_assert(mul_table_64.e[1] == 0x740EEF02u);

// Register advanced by the table's byte count, as a value of up to 56 bits
// that the following 8-byte step reduces.
inline std::uint64_t advance(std::uint32_t c, const MulTable& t) {
  return static_cast<std::uint64_t>(t.e[c & 0xFF]) ^ (static_cast<std::uint64_t>(t.e[(c >> 8) & 0xFF]) << 8) ^
         (static_cast<std::uint64_t>(t.e[(c >> 16) & 0xFF]) << 16) ^
         (static_cast<std::uint64_t>(t.e[c >> 24]) << 24);
}

// Three streams of `words` 8-byte words from p: c0 from r over the first,
// c1 and c2 from 0 over the second and the third without its last word,
// interleaved so that the three instruction chains overlap.
inline void threeStreams(const std::uint8_t* p, std::uint64_t words, std::uint64_t& c0, std::uint64_t& c1,
                         std::uint64_t& c2) {
  const std::uint8_t* s1 = p + 8 * words;
  const std::uint8_t* s2 = s1 + 8 * words;
  std::uint64_t i = 0;
  for (; i + 1 < words; ++i) {
    c0 = step8(c0, load64(p + 8 * i));
    c1 = step8(c1, load64(s1 + 8 * i));
    c2 = step8(c2, load64(s2 + 8 * i));
  }
  c0 = step8(c0, load64(p + 8 * i));
  c1 = step8(c1, load64(s1 + 8 * i));
}

// Up to seven bytes to an 8-byte boundary in at most three steps (1, 2
// and 4 bytes, each leaving the next wider one aligned); takes n >= 7.
inline std::uint32_t alignTo8(const std::uint8_t*& p, std::uint64_t& n, std::uint32_t r) {
  if (reinterpret_cast<std::uintptr_t>(p) & 1u) r = step1(r, p), p += 1, n -= 1;
  if (reinterpret_cast<std::uintptr_t>(p) & 2u) r = step2(r, p), p += 2, n -= 2;
  if (reinterpret_cast<std::uintptr_t>(p) & 4u) r = step4(r, p), p += 4, n -= 4;
  return r;
}

// kPlcShort bytes or more.
[[gnu::noinline]] std::uint32_t plcLong(const std::uint8_t* p, std::uint64_t n, std::uint32_t r) {
  r = alignTo8(p, n, r);
  for (;;) {
    std::uint64_t w;
    if (n >= 3072)
      w = 128;
    else if (n >= 24)
      w = n / 24;
    else
      break;
    if (w <= 3) {
      std::uint64_t x = r;
      for (std::uint64_t i = 0; i < 3 * w; ++i) x = step8(x, load64(p + 8 * i));
      r = static_cast<std::uint32_t>(x);
    } else {
      std::uint64_t c0 = r, c1 = 0, c2 = 0;
      threeStreams(p, w, c0, c1, c2);
      const __m128i k = _mm_set_epi64x(static_cast<long long>(K_table.e[w].k2), static_cast<long long>(K_table.e[w].k1));
      const __m128i a = _mm_clmulepi64_si128(_mm_cvtsi32_si128(static_cast<int>(c0)), k, 0x00);
      const __m128i b = _mm_clmulepi64_si128(_mm_cvtsi32_si128(static_cast<int>(c1)), k, 0x10);
      const std::uint64_t t = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_xor_si128(a, b))) ^
                              load64(p + 24 * w - 8);
      r = static_cast<std::uint32_t>(step8(c2, t));
    }
    p += 24 * w;
    n -= 24 * w;
    if (w < 128) break;
  }
  return c32c::plcShort(p, n, r);  // fewer than 24 bytes
}

}  // namespace

// The short path keeps clear of the long one's register saves.
std::uint32_t ownscrc_plc_asm(const std::uint8_t* p, std::uint64_t n, std::uint32_t r) {
  return n < c32c::kPlcShort ? c32c::plcShort(p, n, r) : plcLong(p, n, r);
}

std::uint32_t ownscrc_216_asm(const std::uint8_t* p, std::uint64_t n, std::uint32_t r) {
  if (n >= 8) {
    r = alignTo8(p, n, r);
    auto round = [&](std::uint64_t L, const MulTable& far, const MulTable& near) {
      std::uint64_t c0 = r, c1 = 0, c2 = 0;
      threeStreams(p, L / 8, c0, c1, c2);
      const std::uint64_t t = advance(static_cast<std::uint32_t>(c0), far) ^
                              advance(static_cast<std::uint32_t>(c1), near) ^ load64(p + 3 * L - 8);
      r = static_cast<std::uint32_t>(step8(c2, t));
      p += 3 * L;
      n -= 3 * L;
    };
    while (n >= 1728) round(576, mul_table_1144, mul_table_568);
    if (n >= 864) round(288, mul_table_568, mul_table_280);
    if (n >= 432) round(144, mul_table_280, mul_table_136);
    if (n >= 216) round(72, mul_table_136, mul_table_64);
    std::uint64_t x = r;
    for (std::uint64_t bit = 128; bit >= 8; bit >>= 1)
      if (n & bit)
        for (std::uint64_t i = 0; i < bit / 8; ++i, p += 8) x = step8(x, load64(p));
    r = static_cast<std::uint32_t>(x);
  }
  if (n & 4) r = step4(r, p), p += 4;
  if (n & 2) r = step2(r, p), p += 2;
  if (n & 1) r = step1(r, p);
  return r;
}

std::uint32_t crc32cTableKernel(const std::uint8_t* p, std::uint64_t n, std::uint32_t r) {
  const auto& T = CRC32CTable.t;
  if (n >= 11) {
    while (reinterpret_cast<std::uintptr_t>(p) & 3u) {
      r = byteStep(r, *p++);
      --n;
    }
    auto step4t = [&](std::uint32_t t) { return T[3][t & 0xFF] ^ T[2][(t >> 8) & 0xFF] ^ T[1][(t >> 16) & 0xFF] ^ T[0][t >> 24]; };
    for (; n >= 8; n -= 8, p += 8) {
      r = step4t(r ^ load32(p));
      r = step4t(r ^ load32(p + 4));
    }
    if (n >= 4) {
      r = step4t(r ^ load32(p));
      p += 4;
      n -= 4;
    }
  }
  for (; n > 0; --n) r = byteStep(r, *p++);
  return r;
}

}  // namespace ovk
