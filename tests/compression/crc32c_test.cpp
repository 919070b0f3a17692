// CRC-32C and the bzip2 CRC against bitwise references, with every kernel the
// feature query can choose: check values, every length to 4096, the lengths
// at the kernels' stream boundaries at every alignment, split calls, reads
// inside the source only, and the argument checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/features.h"
#include "common/guarded.h"
#include "common/random.h"
#include "ovkcore.h"
#include "ovkdc.h"

namespace {

struct FeatureMask {
  const char* name;
  // Feature bits hidden from the kernel choice; 0 leaves all of them visible.
  std::uint64_t hidden;
};
// 256-bit folding for long inputs, three-stream carry-less, three-stream
// tables, and the portable tables.
constexpr FeatureMask kMasks[] = {{"all features", 0},
                                  {"no 256-bit clmul", OVK_FEATURE_VPCLMUL},
                                  {"no clmul", OVK_FEATURE_CLMUL},
                                  {"nothing", OVK_FEATURE_CLMUL | OVK_FEATURE_CRC32}};

using ovktest::ScopedMask;

// Feeds one byte into the raw register, lowest bit first: the byte enters at the low end and the
// register shifts right, with the polynomial in reflected form. There is no inversion here, so the
// caller picks the start value and complements the result if needed.
std::uint32_t refCrc32c(std::uint32_t r, std::uint8_t b) {
  r ^= b;
  for (int k = 0; k < 8; ++k) r = (r >> 1) ^ ((r & 1u) ? 0x82F63B78u : 0u);
  return r;
}
std::uint32_t refBz2(std::uint32_t r, std::uint8_t b) {  // register, not the finished value
  // The highest bit goes first here, so the byte enters at the top and the register shifts left.
  // The cast comes before the shift because a plain uint8_t would be promoted to a signed int.
  r ^= static_cast<std::uint32_t>(b) << 24;
  for (int k = 0; k < 8; ++k) r = (r << 1) ^ ((r & 0x80000000u) ? 0x04C11DB7u : 0u);
  return r;
}

const std::vector<std::uint8_t>& data() {
  // The extra 128 bytes leave room for offsets up to 63 in front of a 4096-byte source.
  static const std::vector<std::uint8_t> d = ovktest::uniform<std::uint8_t>(4096 + 128, 0, 255, 3);
  return d;
}

TEST(Crc32c, CheckValuesAndArguments) {
  const std::uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  for (const auto& m : kMasks) {
    ScopedMask mask(m.hidden);
    // This entry works on the raw register: the caller starts it at all ones and complements the
    // result. The bzip2 entry below takes and returns the finished value, so it starts at 0 and is
    // compared directly.
    std::uint32_t r = 0xFFFFFFFFu;
    ASSERT_EQ(ovksCRC32C_8u(digits, 9, &r), StatusOk);
    EXPECT_EQ(~r, 0xE3069283u) << m.name;
    const std::uint8_t zero = 0;
    // A zero byte leaves a zero register at zero, which would not hold if the entry inverted its
    // input or output.
    r = 0;
    ASSERT_EQ(ovksCRC32C_8u(&zero, 1, &r), StatusOk);
    EXPECT_EQ(r, 0u);
    std::uint32_t c = 0;
    ASSERT_EQ(ovksCRC32_BZ2_8u(digits, 9, &c), StatusOk);
    EXPECT_EQ(c, 0xFC891918u) << m.name;

    r = 0x1234u;
    EXPECT_EQ(ovksCRC32C_8u(digits, 0, &r), StatusBadSize);
    EXPECT_EQ(ovksCRC32C_8u(nullptr, 9, &r), StatusNullPointer);
    EXPECT_EQ(ovksCRC32C_8u(digits, 9, nullptr), StatusNullPointer);
    EXPECT_EQ(r, 0x1234u);
    c = 0x1234u;
    EXPECT_EQ(ovksCRC32_BZ2_8u(digits, 0, &c), StatusBadSize);
    EXPECT_EQ(ovksCRC32_BZ2_8u(digits, -5, &c), StatusBadSize);
    EXPECT_EQ(ovksCRC32_BZ2_8u(nullptr, 9, &c), StatusNullPointer);
    EXPECT_EQ(ovksCRC32_BZ2_8u(digits, 9, nullptr), StatusNullPointer);
    EXPECT_EQ(c, 0x1234u);
  }
}

// Every length to 4096 from three alignments, and the lengths around the
// stream and round boundaries from every alignment to 63.
TEST(Crc32c, EqualsTheBitwiseReference) {
  const auto& d = data();
  const std::vector<int> aligns = {0, 1, 7};
  // Must stay in ascending order: `next` only moves forward, so an entry out of order would never
  // match and would block those after it.
  const int boundaries[] = {1, 7, 8, 9, 10, 11, 12, 15, 16, 23, 24, 25, 71, 72, 96, 97, 215, 216, 431, 432, 863, 864,
                            1727, 1728, 2000, 3071, 3072, 3095, 3096, 4095, 4096};
  for (const auto& m : kMasks) {
    ScopedMask mask(m.hidden);
    for (int a = 0; a < 64; ++a) {
      const bool all = a == 0 || a == 1 || a == 7;
      // Both references grow by one byte per length, so a pass over all lengths takes 4096 steps
      // and not a fresh start for each length.
      std::uint32_t want = 0xFFFFFFFFu, wantBz = 0xFFFFFFFFu;
      std::size_t next = 0;
      for (int len = 1; len <= 4096; ++len) {
        want = refCrc32c(want, d[a + len - 1]);
        wantBz = refBz2(wantBz, d[a + len - 1]);
        const bool boundary = next < std::size(boundaries) && boundaries[next] == len;
        if (boundary) ++next;
        // The skip comes after the reference updates; a skipped length still has to feed its byte,
        // or every later value would be wrong.
        if (!all && !boundary) continue;
        std::uint32_t r = 0xFFFFFFFFu;
        ovksCRC32C_8u(d.data() + a, static_cast<std::uint32_t>(len), &r);
        ASSERT_EQ(r, want) << m.name << " len " << len << " align " << a;
        std::uint32_t c = 0;
        ovksCRC32_BZ2_8u(d.data() + a, len, &c);
        ASSERT_EQ(c, ~wantBz) << m.name << " len " << len << " align " << a;
      }
    }
  }
}

TEST(Crc32c, SplitCallsAndReadsInsideTheSource) {
  const auto& d = data();
  for (const auto& m : kMasks) {
    ScopedMask mask(m.hidden);
    // The raw register may start anywhere, here at 7, while 0 is the start of a new bzip2 CRC. The
    // splits are compared with these one-call results, not with the bitwise reference.
    std::uint32_t whole = 7, wholeBz = 0;
    ovksCRC32C_8u(d.data(), 4000, &whole);
    ovksCRC32_BZ2_8u(d.data(), 4000, &wholeBz);
    // Both parts stay nonempty: the last cut is 3997, which leaves 3 bytes.
    for (int cut = 1; cut < 4000; cut += 37) {
      std::uint32_t r = 7, c = 0;
      ovksCRC32C_8u(d.data(), static_cast<std::uint32_t>(cut), &r);
      ovksCRC32C_8u(d.data() + cut, static_cast<std::uint32_t>(4000 - cut), &r);
      ASSERT_EQ(r, whole) << m.name << " cut " << cut;
      ovksCRC32_BZ2_8u(d.data(), cut, &c);
      ovksCRC32_BZ2_8u(d.data() + cut, 4000 - cut, &c);
      ASSERT_EQ(c, wholeBz) << m.name << " cut " << cut;
    }
    // Sources that end at a guard page (the folding kernel's lengths too).
    std::vector<int> lens;
    for (int len = 1; len <= 300; ++len) lens.push_back(len);
    for (int len : {1023, 1024, 1025, 1040, 1071, 1151, 1279, 1280, 1311, 2047, 4000}) lens.push_back(len);
    for (int len : lens) {
      ovktest::Guarded<std::uint8_t> buf(static_cast<std::size_t>(len));
      std::memcpy(buf.data(), d.data(), static_cast<std::size_t>(len));
      std::uint32_t r = 0, c = 0, want = 0, wantBz = 0xFFFFFFFFu;
      // The buffer is a copy of the start of d, so the references can read d. wantBz begins at all
      // ones because that is the register behind a finished value of 0, while the CRC-32C register
      // simply begins at 0 on both sides.
      for (int i = 0; i < len; ++i) want = refCrc32c(want, d[i]), wantBz = refBz2(wantBz, d[i]);
      ovksCRC32C_8u(buf.data(), static_cast<std::uint32_t>(len), &r);
      ovksCRC32_BZ2_8u(buf.data(), len, &c);
      ASSERT_EQ(r, want) << len;
      ASSERT_EQ(c, ~wantBz) << len;
    }
  }
}

}  // namespace
