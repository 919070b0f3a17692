// CRC-32 and Adler-32 against zlib, with every kernel the feature query can
// choose, over every length to 1024 and every source alignment.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "common/features.h"
#include "common/guarded.h"
#include "common/random.h"
#include "ovkcore.h"
#include "ovkdc.h"

namespace {

// Runs the body with every feature visible, with the 256-bit carry-less
// multiply hidden and with all carry-less multiply hidden, so every CRC
// kernel runs.
struct FeatureMask {
  const char* name;
  // Feature bits to hide while the mask is in force; 0 hides none. The tests call the public entry
  // points, so this is how they steer the choice of kernel.
  std::uint64_t hidden;
};
constexpr FeatureMask kMasks[] = {
    {"all features", 0}, {"no 256-bit clmul", OVK_FEATURE_VPCLMUL}, {"no clmul", OVK_FEATURE_CLMUL}, {"nothing", ~0ull}};

using ovktest::ScopedMask;

// Built on first use and then shared, so the tests that call it read the same 70000 bytes.
const std::vector<std::uint8_t>& data() {
  static const std::vector<std::uint8_t> d = ovktest::uniform<std::uint8_t>(70000, 0, 255);
  return d;
}

TEST(Crc32, CheckValueAndArguments) {
  const char* digits = "123456789";
  for (const auto& m : kMasks) {
    ScopedMask mask(m.hidden);
    // The entry takes and returns the finished CRC, as zlib's crc32 does, so a new checksum starts
    // from 0 and the caller inverts nothing.
    std::uint32_t crc = 0;
    ASSERT_EQ(ovksCRC32_8u(reinterpret_cast<const std::uint8_t*>(digits), 9, &crc), StatusOk);
    EXPECT_EQ(crc, 0xCBF43926u) << m.name;
  }
  // A recognisable value, checked after the refused calls to show that none of them wrote to it.
  std::uint32_t crc = 0x1234u;
  const std::uint8_t b = 0;
  EXPECT_EQ(ovksCRC32_8u(nullptr, 1, &crc), StatusNullPointer);
  EXPECT_EQ(ovksCRC32_8u(&b, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksCRC32_8u(&b, 0, &crc), StatusBadSize);
  EXPECT_EQ(ovksCRC32_8u(&b, -5, &crc), StatusBadSize);
  EXPECT_EQ(crc, 0x1234u);
}

TEST(Crc32, EqualsZlibEveryLengthAndAlignment) {
  const auto& d = data();
  for (const auto& m : kMasks) {
    ScopedMask mask(m.hidden);
    for (int off = 0; off < 16; ++off) {
      for (int len = 1; len <= 1024; ++len) {
        // The product wraps modulo 2^32 and gives each length another incoming CRC, so a kernel
        // that mishandles its seed fails here.
        const std::uint32_t seed = static_cast<std::uint32_t>(len * 2654435761u);
        std::uint32_t ours = seed;
        ASSERT_EQ(ovksCRC32_8u(d.data() + off, len, &ours), StatusOk);
        const auto ref = static_cast<std::uint32_t>(crc32(seed, d.data() + off, static_cast<uInt>(len)));
        ASSERT_EQ(ours, ref) << m.name << " off " << off << " len " << len;
      }
    }
    // Long inputs run the wide folding loops; random offsets and lengths.
    std::mt19937 g(7);
    for (int i = 0; i < 200; ++i) {
      const int off = static_cast<int>(g() % 4096);
      // The offset is at most 4095 and the length at most 65904, so the last byte read is within
      // the 70000.
      const int len = 1 + static_cast<int>(g() % (d.size() - 4096));
      std::uint32_t ours = g();
      // The call overwrites ours, so the seed is kept for zlib.
      const std::uint32_t seed = ours;
      ovksCRC32_8u(d.data() + off, len, &ours);
      ASSERT_EQ(ours, crc32(seed, d.data() + off, static_cast<uInt>(len))) << m.name << " len " << len;
    }
  }
}

TEST(Crc32, ReadsOnlyTheSource) {
  // The source ends at a guard page: every length of a tail that ends there.
  for (const auto& m : kMasks) {
    ScopedMask mask(m.hidden);
    for (int len = 1; len <= 300; ++len) {
      // The buffer has exactly len bytes before the guard page, so a kernel that loads past the
      // end faults instead of passing unnoticed.
      ovktest::Guarded<std::uint8_t> buf(static_cast<std::size_t>(len));
      std::memcpy(buf.data(), data().data(), static_cast<std::size_t>(len));
      std::uint32_t ours = 0;
      ovksCRC32_8u(buf.data(), len, &ours);
      ASSERT_EQ(ours, crc32(0, buf.data(), static_cast<uInt>(len)));
    }
  }
}

TEST(Crc32, SplitAnywhereGivesTheSameValue) {
  const auto& d = data();
  const std::uint32_t whole = static_cast<std::uint32_t>(crc32(0, d.data(), 2000));
  // The cut stays between 1 and 1996, so neither part is empty; an empty one would be refused with
  // StatusBadSize.
  for (int cut = 1; cut < 2000; cut += 7) {
    std::uint32_t crc = 0;
    ovksCRC32_8u(d.data(), cut, &crc);
    ovksCRC32_8u(d.data() + cut, 2000 - cut, &crc);
    ASSERT_EQ(crc, whole) << cut;
  }
}

TEST(Adler32, CheckValueAndArguments) {
  // Adler-32 starts from 1, not 0.
  std::uint32_t v = 1;
  ASSERT_EQ(ovksAdler32_8u(reinterpret_cast<const std::uint8_t*>("123456789"), 9, &v), StatusOk);
  EXPECT_EQ(v, 0x091E01DEu);
  EXPECT_EQ(ovksAdler32_8u(nullptr, 9, nullptr), StatusNullPointer);
  v = 77;
  // A null source with a valid value pointer is a reset, not an error: the 77 is dropped and the
  // value becomes 1.
  EXPECT_EQ(ovksAdler32_8u(nullptr, 9, &v), StatusOk);
  EXPECT_EQ(v, 1u);
  v = 0xFFFFFFFFu;
  const std::uint8_t b = 1;
  EXPECT_EQ(ovksAdler32_8u(&b, 0, &v), StatusOk);
  // Unlike the CRC entry, this one accepts a length of 0 or less and still reduces both halves:
  // 0xFFFF is 65535, and 65535 - 65521 = 14 = 0x000E.
  EXPECT_EQ(v, 0x000E000Eu);
  v = 0xFFFFFFFFu;
  EXPECT_EQ(ovksAdler32_8u(&b, -3, &v), StatusOk);
  EXPECT_EQ(v, 0x000E000Eu);
}

// The dot-product kernel where the processor has it, and the multiply-add one.
constexpr FeatureMask kAdlerMasks[] = {{"all features", 0}, {"no dot products", OVK_FEATURE_VNNI}};

TEST(Adler32, EqualsZlibEveryLengthAndAlignment) {
  const auto& d = data();
  for (const auto& m : kAdlerMasks) {
    ScopedMask mask(m.hidden);
    for (int off = 0; off < 16; ++off) {
      for (int len = 1; len <= 1024; ++len) {
        // Both halves are below 65521, so zlib can take the seed as it is. Length 2 gives 81006 -
        // 65521 = 15485 in the low half and 14 in the high one.
        const std::uint32_t seed = (len * 40503u) % 65521u | ((len * 7u) % 65521u) << 16;
        std::uint32_t ours = seed;
        ovksAdler32_8u(d.data() + off, len, &ours);
        ASSERT_EQ(ours, adler32(seed, d.data() + off, static_cast<uInt>(len))) << m.name << " " << off << " " << len;
      }
    }
    std::mt19937 g(9);
    for (int i = 0; i < 100; ++i) {
      const int off = static_cast<int>(g() % 4096);
      const int len = 1 + static_cast<int>(g() % (d.size() - 4096));
      std::uint32_t ours = 1;
      ovksAdler32_8u(d.data() + off, len, &ours);
      ASSERT_EQ(ours, adler32(1, d.data() + off, static_cast<uInt>(len))) << m.name << " " << len;
    }
  }
}

TEST(Adler32, WorstCaseSumsInAnyPieces) {
  // 0xFF bytes from unreduced halves are the largest sums the chunking meets.
  const std::vector<std::uint8_t> ff(100000, 0xFF);
  for (const auto& m : kAdlerMasks) {
    ScopedMask mask(m.hidden);
    for (std::uint32_t start : {1u, 0xFFF0FFF0u, 0xFFFFFFFFu}) {
      std::uint32_t ref = start;
      // Despite its name, ref comes from the function under test. The zlib check below must hold
      // first, so that the pieces are compared with a confirmed value.
      ovksAdler32_8u(ff.data(), 100000, &ref);
      // zlib is given halves already reduced. 0xFFF0 is 65520 and stays as it is, while 0xFFFF
      // becomes 14.
      const std::uint32_t reduced = ((start >> 16) % 65521u) << 16 | ((start & 0xFFFFu) % 65521u);
      ASSERT_EQ(ref, adler32(reduced, ff.data(), 100000));
      for (int piece : {1, 31, 5536, 5552, 33333}) {
        std::uint32_t v = start;
        // Only the first piece sees the start value; later ones continue from the result before.
        // The last may be short: after three pieces of 33333 one byte is left.
        for (int p = 0; p < 100000; p += piece) ovksAdler32_8u(ff.data() + p, std::min(piece, 100000 - p), &v);
        ASSERT_EQ(v, ref) << m.name << " " << piece;
      }
    }
  }
}

}  // namespace
