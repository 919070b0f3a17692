// Every CRC-32 and Adler-32 kernel against zlib and against each other on the
// same inputs (the CRC-32C folding kernel against the three-stream one),
// called directly (whatever the feature query would choose; those beyond the
// processor are skipped):
// every length to 4200 at 32 alignments, longer lengths to 70000 at random
// alignments, and chained calls over uneven pieces.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "compression/checksum/checksum.h"
#include "compression/checksum/crc32c_short.h"
#include "ovkcore.h"

namespace {

const std::vector<std::uint8_t>& data() {
  static const std::vector<std::uint8_t> d = [] {
    std::vector<std::uint8_t> v(70000 + 64);
    std::mt19937 g(11);
    for (auto& x : v) x = static_cast<std::uint8_t>(g());
    // A run of 0xFF bytes gives the largest sums and carries.
    for (std::size_t i = 30000; i < 36000; ++i) v[i] = 0xFF;
    return v;
  }();
  return d;
}

bool haveWide() { return ownGetFeature(OVK_FEATURE_VPCLMUL | OVK_FEATURE_CLMUL) != 0; }

// The CRC of every kernel that may run on [p, p + n) from seed, checked equal.
void expectCrcKernelsAgree(const std::uint8_t* p, std::int32_t n, std::uint32_t seed) {
  const auto ref = static_cast<std::uint32_t>(crc32(seed, p, static_cast<uInt>(n)));
  if (n < 1) return;
  std::uint32_t table = seed;
  ovk::ownsCRC32_8u(p, n, &table);
  ASSERT_EQ(table, ref) << "table, len " << n;
  ASSERT_EQ(ovk::owns_zlib_reduction_crc_proc(p, n, seed), ref) << "128-bit, len " << n;
  if (n >= 128 && haveWide()) {
    ASSERT_EQ(ovk::crc32FoldWide(p, n, seed), ref) << "256-bit, len " << n;
  }
}

TEST(ChecksumKernels, Crc32EveryLengthAndAlignment) {
  const auto& d = data();
  for (int off = 0; off < 32; ++off) {
    for (int len = 1; len <= 4200; ++len) {
      expectCrcKernelsAgree(d.data() + off, len, static_cast<std::uint32_t>(len * 2654435761u + off));
      if (HasFailure()) return;
    }
  }
  std::mt19937 g(3);
  for (int len = 4200; len <= 70000; len += 61) {
    const int off = static_cast<int>(g() % 64);
    expectCrcKernelsAgree(d.data() + off, len, g());
    if (HasFailure()) return;
  }
}

TEST(ChecksumKernels, Crc32ChainedPieces) {
  const auto& d = data();
  std::mt19937 g(5);
  for (int round = 0; round < 200; ++round) {
    const int total = 1 + static_cast<int>(g() % 70000);
    const auto ref = static_cast<std::uint32_t>(crc32(0, d.data(), static_cast<uInt>(total)));
    std::uint32_t a = 0, b = 0, c = 0;
    for (int pos = 0; pos < total;) {
      const int piece = std::min(total - pos, 1 + static_cast<int>(g() % (round % 2 ? 600 : 9000)));
      ovk::ownsCRC32_8u(d.data() + pos, piece, &a);
      b = ovk::owns_zlib_reduction_crc_proc(d.data() + pos, piece, b);
      c = piece >= 128 && haveWide() ? ovk::crc32FoldWide(d.data() + pos, piece, c)
                                     : ovk::owns_zlib_reduction_crc_proc(d.data() + pos, piece, c);
      pos += piece;
    }
    ASSERT_EQ(a, ref) << total;
    ASSERT_EQ(b, ref) << total;
    ASSERT_EQ(c, ref) << total;
  }
}

// The CRC-32C folding kernel against the three-stream one on the same bytes.
TEST(ChecksumKernels, Crc32cFoldingEqualsThreeStreams) {
  if (!haveWide()) GTEST_SKIP() << "no carry-less multiply on 256-bit vectors";
  const auto& d = data();
  for (int off = 0; off < 32; ++off) {
    for (int len = 128; len <= 4200; ++len) {
      const auto seed = static_cast<std::uint32_t>(len * 2654435761u + off);
      ASSERT_EQ(ovk::crc32cFoldWide(d.data() + off, len, seed), ovk::ownscrc_plc_asm(d.data() + off, len, seed))
          << "len " << len << " offset " << off;
    }
  }
  std::mt19937 g(7);
  for (int len = 4200; len <= 70000; len += 61) {
    const int off = static_cast<int>(g() % 64);
    const std::uint32_t seed = g();
    ASSERT_EQ(ovk::crc32cFoldWide(d.data() + off, len, seed), ovk::ownscrc_plc_asm(d.data() + off, len, seed))
        << "len " << len;
  }
}

// The entry runs the short path on inputs below kPlcShort whatever the
// feature query says; the other kernels still serve those lengths when
// called on their own (the long kernels' own edges).
TEST(ChecksumKernels, Crc32cKernelsAgreeOnShortInputs) {
  const auto& d = data();
  for (int off = 0; off < 16; ++off) {
    for (std::uint64_t len = 1; len <= 300; ++len) {
      const auto seed = static_cast<std::uint32_t>(len * 2246822519u + off);
      const std::uint8_t* p = d.data() + off;
      const std::uint32_t want = ovk::crc32cTableKernel(p, len, seed);
      ASSERT_EQ(ovk::ownscrc_216_asm(p, len, seed), want) << "216, len " << len << " offset " << off;
      ASSERT_EQ(ovk::ownscrc_plc_asm(p, len, seed), want) << "plc, len " << len << " offset " << off;
      if (len < ovk::c32c::kPlcShort) {
        ASSERT_EQ(ovk::c32c::plcShort(p, len, seed), want) << "short, len " << len << " offset " << off;
      }
    }
  }
}

bool haveDot() { return ownGetFeature(OVK_FEATURE_VNNI | OVK_FEATURE_AVX512) != 0; }

TEST(ChecksumKernels, Adler32EveryLengthAndAlignment) {
  const auto& d = data();
  auto check = [&](const std::uint8_t* p, int n, std::uint32_t seed) {
    const std::uint32_t reduced = ((seed >> 16) % 65521u) << 16 | ((seed & 0xFFFFu) % 65521u);
    const auto ref = static_cast<std::uint32_t>(adler32(reduced, p, static_cast<uInt>(n)));
    std::uint32_t v = seed;
    ovk::ownsAdler32_8u(p, n, &v);
    ASSERT_EQ(v, ref) << "len " << n;
    if (haveDot()) {
      v = seed;
      ovk::adler32Dot(p, n, &v);
      ASSERT_EQ(v, ref) << "dot products, len " << n;
    }
  };
  for (int off = 0; off < 32; ++off) {
    for (int len = 0; len <= 4200; ++len) {
      check(d.data() + off, len, static_cast<std::uint32_t>(len * 40503u + off * 977u));
      if (HasFailure()) return;
    }
  }
  std::mt19937 g(4);
  for (int len = 4200; len <= 70000; len += 61) {
    check(d.data() + g() % 64, len, g());
    if (HasFailure()) return;
  }
  // The 0xFF run from the largest unreduced halves.
  for (std::uint32_t seed : {0xFFFFFFFFu, 0xFFF0FFF0u, 0x0000FFF0u}) check(d.data() + 29999, 36001 - 29999, seed);
}

TEST(ChecksumKernels, Adler32ChainedPieces) {
  const auto& d = data();
  std::mt19937 g(6);
  for (int round = 0; round < 200; ++round) {
    const int total = static_cast<int>(g() % 70000);
    const auto ref = static_cast<std::uint32_t>(adler32(1, d.data(), static_cast<uInt>(total)));
    std::uint32_t v = 1, w = 1;
    for (int pos = 0; pos < total;) {
      const int piece = std::min(total - pos, static_cast<int>(g() % (round % 2 ? 600 : 40000)));
      ovk::ownsAdler32_8u(d.data() + pos, piece, &v);
      if (haveDot()) ovk::adler32Dot(d.data() + pos, piece, &w);
      pos += piece;
    }
    ASSERT_EQ(v, ref) << total;
    if (haveDot()) {
      ASSERT_EQ(w, ref) << "dot products, " << total;
    }
  }
}

}  // namespace
