// Copy, Move, Set and Zero: every element type, the size-chosen paths
// (pieces, vector loops, string moves, backward blocks, streaming stores
// forced through the core layer's cache-size hook), overlap, errors.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "common/guarded.h"
#include "common/memory.h"
#include "common/random.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// The seed is a parameter so that callers can draw different data: checkCopyAndMove passes the
// length, EveryOverlap passes 3, and the plain copy tests share the default.
std::vector<std::uint8_t> bytes(std::size_t n, std::uint64_t seed = 7) {
  return ovktest::uniform<std::uint8_t>(n, 0, 255, seed);
}

// Forces the cache-size answer for one scope.
struct CacheOverride {
  // The first argument switches the override on here and off in the destructor. Tying it to a
  // scope matters because a failing ASSERT returns from the middle of a test, and a forced cache
  // size left behind would change the paths taken by later tests.
  CacheOverride(std::int32_t size, StatusCode st) { ovkCoreOverrideCacheSize(1, size, st); }
  ~CacheOverride() { ovkCoreOverrideCacheSize(0, 0, StatusOk); }
};

// Cache answers that select each large-data path: streaming, a failed query,
// a cache too large to stream, the processor's own answer.
struct CacheCase {
  // Used in failure messages, to tell which cache answer was active.
  const char* name;
  std::int32_t size;
  StatusCode st;
};
// The first two rows give the same 1 MiB size and differ in status alone, so the second shows what
// happens when the size comes with a failed query.
const CacheCase kCaches[] = {
    {"stream", 1 << 20, StatusOk}, {"query fails", 1 << 20, StatusFailed}, {"huge cache", INT32_MAX, StatusOk}};

// Byte copy at lengths around every path limit and at every source and
// destination phase within a 64-byte line.
TEST(Copy, BytesAtPathLimitsAndPhases) {
  // The lengths sit on or next to 32, 128, 256, 16384 and 32768, because an off-by-one in a path
  // choice shows up one byte to either side of its limit. The largest, 100001, also fixes the size
  // of src below.
  const int lens[] = {1, 2, 3, 7, 15, 31, 33, 63, 127, 129, 255, 256, 257, 1000, 16383, 16384, 16385, 32767, 32768,
                      100001};
  // The 128 spare bytes cover the largest source offset: 32 + 100001 stays within 100129.
  std::vector<std::uint8_t> src = bytes(100001 + 128);
  for (int len : lens) {
    for (int so : {0, 1, 8, 17, 32}) {
      for (int dof : {0, 3, 16, 31, 40}) {
        // The buffer has dof bytes in front of the destination and none behind it, so a correct
        // copy ends exactly on its last byte.
        Guarded<std::uint8_t> dst(len + dof);
        dst.fill(0xA5);
        ASSERT_EQ(ovksCopy_8u(src.data() + so, dst.data() + dof, len), StatusOk);
        ASSERT_EQ(std::memcmp(dst.data() + dof, src.data() + so, len), 0) << len << " " << so << " " << dof;
        // The bytes in front must keep the 0xA5 filler. This catches a path that aligns the
        // destination downwards and stores a whole vector from there.
        for (int i = 0; i < dof; ++i) ASSERT_EQ(dst[i], 0xA5);
      }
    }
  }
}

// Large copies through each cache answer, with the destination 64 bytes
// after the source within their pages (backward path) or elsewhere (string
// move, with every relative alignment of the string unit).
TEST(Copy, LargeCopiesEveryPath) {
  const std::int64_t n = (4 << 20) + 4097;  // above 4 MiB + 1: the streaming decision is reached
  // Two spare pages leave room for rounding up to a page start (at most 4095), the largest phase
  // (2000) and the byte read at d[len]: 4095 + 2000 + 1 = 6096, below 8192.
  std::vector<std::uint8_t> src = bytes(n + 4096 * 2);
  std::vector<std::uint8_t> dstBuf(n + 4096 * 2);
  for (const CacheCase& c : kCaches) {
    CacheOverride o(c.size, c.st);
    for (int phase : {64, 0, 1, 2, 4, 5, 2000}) {
      // Rounds up to the next 4096-byte boundary. For an address whose low bits are 16 the step is
      // 4080; for one already aligned, 4096 - 0 = 4096 is cut to 0 by the outer mask.
      std::uint8_t* s = src.data() + ((4096 - (reinterpret_cast<std::uintptr_t>(src.data()) & 4095)) & 4095);
      // With both bases on page starts, phase alone is the distance between destination and source
      // within their pages, whatever addresses the vectors got.
      std::uint8_t* d = dstBuf.data() + ((4096 - (reinterpret_cast<std::uintptr_t>(dstBuf.data()) & 4095)) & 4095) + phase;
      for (std::int64_t len : {std::int64_t{100000}, n}) {
        // Clearing the whole buffer each time removes the previous round's data. Otherwise a copy
        // that did nothing could still compare equal, and the zero expected at d[len] would not
        // hold after a longer copy.
        std::memset(dstBuf.data(), 0, dstBuf.size());
        ASSERT_EQ(ovksCopy_8u(s, d, static_cast<int>(len)), StatusOk);
        ASSERT_EQ(std::memcmp(d, s, len), 0) << c.name << " phase " << phase << " len " << len;
        // The first byte past the copy is still zero, so no path rounds the length up.
        ASSERT_EQ(d[len], 0);
        ASSERT_EQ(d[-1], phase ? 0 : d[-1]);
      }
    }
  }
}

// Runs a copy and a move of the same type on separate buffers, at lengths counted in elements. The
// length doubles as the seed, so each length gets its own data.
template <class T>
void checkCopyAndMove(StatusCode (*copy)(const T*, T*, int), StatusCode (*move)(const T*, T*, int)) {
  for (int len : {1, 3, 9, 64, 1000, 9000, 40000}) {
    std::vector<std::uint8_t> raw = bytes(len * sizeof(T), len);
    std::vector<T> src(len);
    // Random bytes laid over T give arbitrary bit patterns, which for float and double can include
    // NaNs. The results are therefore compared with memcmp: a NaN never equals itself under ==,
    // and a changed payload must count as an error.
    std::memcpy(src.data(), raw.data(), raw.size());
    Guarded<T> dst(len);
    ASSERT_EQ(copy(src.data(), dst.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(dst.data(), src.data(), len * sizeof(T)), 0);
    // A fresh buffer for the move, since reusing dst would let a move that writes nothing pass on
    // the data left by the copy.
    Guarded<T> dst2(len);
    ASSERT_EQ(move(src.data(), dst2.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(dst2.data(), src.data(), len * sizeof(T)), 0);
  }
}

// The shared element counts reach different byte counts per type: 40000 elements are 40000 bytes
// for 8u but 640000 bytes for 64fc, so the wider types also exercise larger copies.
TEST(Copy, EveryElementType) {
  checkCopyAndMove<std::uint8_t>(ovksCopy_8u, ovksMove_8u);
  checkCopyAndMove<std::int16_t>(ovksCopy_16s, ovksMove_16s);
  checkCopyAndMove<Complex16s>(ovksCopy_16sc, ovksMove_16sc);
  checkCopyAndMove<std::int32_t>(ovksCopy_32s, ovksMove_32s);
  checkCopyAndMove<Complex32s>(ovksCopy_32sc, ovksMove_32sc);
  checkCopyAndMove<float>(ovksCopy_32f, ovksMove_32f);
  checkCopyAndMove<Complex32f>(ovksCopy_32fc, ovksMove_32fc);
  checkCopyAndMove<std::int64_t>(ovksCopy_64s, ovksMove_64s);
  checkCopyAndMove<Complex64s>(ovksCopy_64sc, ovksMove_64sc);
  checkCopyAndMove<double>(ovksCopy_64f, ovksMove_64f);
  checkCopyAndMove<Complex64f>(ovksCopy_64fc, ovksMove_64fc);
}

// Move equals copying through a temporary for every overlap, in both
// directions and on every path (pieces, blocks, vector kernel, string move).
TEST(Move, EveryOverlap) {
  const int lens[] = {1, 5, 64, 127, 128, 200, 1000, 16383, 16384, 20000, 32767, 32768, 70000};
  const int shifts[] = {0, 1, 3, 8, 31, 32, 63, 64, 100, 255, 256, 257, 300, 5000};
  // Room for the longest move at the largest shift either way. The base is 5017, so the
  // destination starts at 17 at the lowest and ends at 10017 + 70000 = 80017 at the highest,
  // within the 80064 bytes.
  std::vector<std::uint8_t> ref = bytes(70000 + 2 * 5000 + 64, 3);
  for (int len : lens) {
    for (int sh : shifts) {
      for (int dir : {1, -1}) {
        // Each case starts from the untouched reference, because a move with overlap destroys part
        // of its own source.
        std::vector<std::uint8_t> buf = ref;
        const int base = 5000 + 17;
        const std::uint8_t* s = buf.data() + base;
        // With dir 1 the destination lies above the source, where a plain forward copy would
        // overwrite source bytes before reading them; with dir -1 the same holds for a backward
        // copy. Shift 0 gives identical pointers.
        std::uint8_t* d = buf.data() + base + dir * sh;
        std::vector<std::uint8_t> expect = ref;
        // memmove is defined for overlapping ranges, so it supplies the reference result.
        std::memmove(expect.data() + base + dir * sh, expect.data() + base, len);
        ASSERT_EQ(ovksMove_8u(s, d, len), StatusOk);
        // Comparing the whole buffers also proves that the bytes on both sides of the destination
        // were left alone.
        ASSERT_EQ(buf, expect) << "len " << len << " shift " << dir * sh;
      }
    }
  }
}

TEST(Move, ElementShiftUpAndDown) {
  std::vector<float> v = {1, 2, 3, 4, 5, 6};
  // Moves five elements up by one. A naive forward loop would smear the first value and leave all
  // ones.
  ASSERT_EQ(ovksMove_32f(v.data(), v.data() + 1, 5), StatusOk);
  EXPECT_EQ(v, (std::vector<float>{1, 1, 2, 3, 4, 5}));
  ASSERT_EQ(ovksMove_32f(v.data() + 1, v.data(), 5), StatusOk);
  // Five elements move back down, so the sixth slot is not written and keeps its 5.
  EXPECT_EQ(v, (std::vector<float>{1, 2, 3, 4, 5, 5}));
  // Source and destination are the same pointer over all 24 bytes (six floats); the call succeeds
  // and changes nothing.
  ASSERT_EQ(ovksMove_8u(reinterpret_cast<std::uint8_t*>(v.data()), reinterpret_cast<std::uint8_t*>(v.data()), 24),
            StatusOk);
  EXPECT_EQ(v, (std::vector<float>{1, 2, 3, 4, 5, 5}));
}

// Fills len elements starting byteOffset bytes into a 0xEE buffer, then checks every element and
// every byte around them. The offset is in bytes so that the start need not be a multiple of the
// element size.
template <class T>
void checkSet(StatusCode (*set)(T, T*, int), T value, std::size_t len, std::size_t byteOffset) {
  std::vector<std::uint8_t> buf(len * sizeof(T) + byteOffset + 32, 0xEE);
  T* d = reinterpret_cast<T*>(buf.data() + byteOffset);
  ASSERT_EQ(set(value, d, static_cast<int>(len)), StatusOk);
  for (std::size_t i = 0; i < len; ++i) {
    // Comparing bytes rather than values tells -0.0f from 0.0f, which == would treat as equal.
    ASSERT_EQ(std::memcmp(buf.data() + byteOffset + i * sizeof(T), &value, sizeof(T)), 0)
        << "element " << i << " of " << len << " offset " << byteOffset;
  }
  for (std::size_t i = 0; i < byteOffset; ++i) ASSERT_EQ(buf[i], 0xEE);
  for (std::size_t i = byteOffset + len * sizeof(T); i < buf.size(); ++i) ASSERT_EQ(buf[i], 0xEE);
}

template <class T>
void checkSetAllPaths(StatusCode (*set)(T, T*, int), T value) {
  // The last two lengths are scaled by the element size so that each type covers about the same
  // bytes: near 40000, and 3 elements more than 3 MiB. The latter is above the 1 MiB cache answer
  // and far below INT32_MAX, so the three cache cases can lead to different choices.
  const std::size_t lens[] = {1, 2, 3, 7, 33, 100, 1000, 40000 / sizeof(T), (3u << 20) / sizeof(T) + 3};
  for (const CacheCase& c : kCaches) {
    CacheOverride o(c.size, c.st);
    for (std::size_t len : lens) {
      // Offset 1 puts types wider than a byte off their natural alignment, while sizeof(T) keeps
      // them aligned to the element but possibly not to a vector.
      for (std::size_t off : {std::size_t{0}, sizeof(T), std::size_t{8}, std::size_t{1}, std::size_t{40}}) {
        checkSet(set, value, len, off);
      }
    }
  }
}

// The values are chosen so that mistakes show. 0x12345678 and 0x0102030405060708 have distinct
// bytes, which exposes a rotated pattern, and the complex values have different halves, which
// exposes a swap. -0.0f has only its sign bit set, so a fill that took it for zero would fail.
TEST(Set, EveryTypeEveryPath) {
  checkSetAllPaths<std::uint8_t>(ovksSet_8u, 0x5A);
  checkSetAllPaths<std::int16_t>(ovksSet_16s, -2);
  checkSetAllPaths<Complex16s>(ovksSet_16sc, Complex16s{1, -2});
  checkSetAllPaths<std::int32_t>(ovksSet_32s, 0x12345678);
  checkSetAllPaths<Complex32s>(ovksSet_32sc, Complex32s{7, -9});
  checkSetAllPaths<float>(ovksSet_32f, -0.0f);
  checkSetAllPaths<Complex32f>(ovksSet_32fc, Complex32f{1.5f, -2.5f});
  checkSetAllPaths<std::int64_t>(ovksSet_64s, 0x0102030405060708);
  checkSetAllPaths<Complex64s>(ovksSet_64sc, Complex64s{3, -4});
  checkSetAllPaths<double>(ovksSet_64f, 3.25);
  checkSetAllPaths<Complex64f>(ovksSet_64fc, Complex64f{1.0, -1.0});
}

// The 16-byte fill on an 8- but not 16-byte-aligned destination, including
// a single element that must write exactly 16 bytes.
TEST(Set, PairsOnHalfAlignedDestinations) {
  for (int n : {1, 2, 5, 70000}) {
    // One extra word in front shifts the pairs by 8 bytes; the n pairs then fill the remaining 2n
    // words to the very end.
    Guarded<std::uint64_t> g(2 * n + 1);
    g.fill(0);
    Complex64f* d = reinterpret_cast<Complex64f*>(g.data() + 1);
    ASSERT_EQ(ovksSet_64fc(Complex64f{2.0, -3.0}, d, n), StatusOk);
    // The word in front of the first pair stays zero, so no store was aligned downwards.
    EXPECT_EQ(g[0], 0u);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(d[i].re, 2.0);
      ASSERT_EQ(d[i].im, -3.0);
    }
  }
  std::uint32_t words[4] = {};
  ASSERT_EQ(ovksSet_32fc(Complex32f{1.0f, 2.0f}, reinterpret_cast<Complex32f*>(words), 2), StatusOk);
  float re;
  // Reads the stored bits as a float through memcpy, since accessing a uint32_t array through a
  // float pointer would break the aliasing rules.
  std::memcpy(&re, &words[0], 4);
  EXPECT_EQ(re, 1.0f);
}

// Clears a range inside a buffer filled with 0x77, a nonzero filler that makes both a missed byte
// and a stray zero visible.
template <class T>
void checkZero(StatusCode (*zero)(T*, int)) {
  for (const CacheCase& c : kCaches) {
    CacheOverride o(c.size, c.st);
    // The fourth length is exactly 32768 bytes for every element size here, and the fifth is the
    // first above it: for a 4-byte type 8192 + 1 elements, or 32772 bytes. The last is one element
    // more than 2 MiB, above the 1 MiB cache answer.
    for (std::size_t len : {std::size_t{1}, std::size_t{31}, std::size_t{300}, 32768 / sizeof(T), 32769 / sizeof(T) + 1,
                            (2u << 20) / sizeof(T) + 1}) {
      for (std::size_t off : {std::size_t{0}, std::size_t{4}, std::size_t{1}}) {
        std::vector<std::uint8_t> buf(len * sizeof(T) + off + 16, 0x77);
        ASSERT_EQ(zero(reinterpret_cast<T*>(buf.data() + off), static_cast<int>(len)), StatusOk);
        for (std::size_t i = 0; i < buf.size(); ++i) {
          // One pass over the buffer checks both sides: zero within the range, the filler
          // everywhere else.
          const bool inside = i >= off && i < off + len * sizeof(T);
          ASSERT_EQ(buf[i], inside ? 0 : 0x77) << i;
        }
      }
    }
  }
}

TEST(Zero, EveryType) {
  checkZero<std::uint8_t>(ovksZero_8u);
  checkZero<std::int16_t>(ovksZero_16s);
  checkZero<Complex16s>(ovksZero_16sc);
  checkZero<std::int32_t>(ovksZero_32s);
  checkZero<Complex32s>(ovksZero_32sc);
  checkZero<float>(ovksZero_32f);
  checkZero<Complex32f>(ovksZero_32fc);
  checkZero<std::int64_t>(ovksZero_64s);
  checkZero<Complex64s>(ovksZero_64sc);
  checkZero<double>(ovksZero_64f);
  checkZero<Complex64f>(ovksZero_64fc);
}

// Checks the _L entry points at lengths of one and three elements; the lengths past 2 GiB are left
// to the Huge test.
TEST(LongForms, SmallLengths) {
  std::vector<double> a = {1, 2, 3}, b(3);
  EXPECT_EQ(ovksCopy_64f_L(a.data(), b.data(), 3), StatusOk);
  EXPECT_EQ(b, a);
  EXPECT_EQ(ovksZero_64f_L(b.data(), 3), StatusOk);
  EXPECT_EQ(b, (std::vector<double>{0, 0, 0}));
  std::vector<Complex32f> c = {{1, 2}}, e(1);
  EXPECT_EQ(ovksCopy_32fc_L(c.data(), e.data(), 1), StatusOk);
  // The two halves differ, so a 2 in im shows that the second half of the single element was
  // copied too.
  EXPECT_EQ(e[0].im, 2.0f);
  std::vector<Complex64f> f = {{1, 2}}, g(1);
  EXPECT_EQ(ovksCopy_64fc_L(f.data(), g.data(), 1), StatusOk);
  EXPECT_EQ(ovksZero_64fc_L(g.data(), 1), StatusOk);
  EXPECT_EQ(ovksZero_32fc_L(e.data(), 1), StatusOk);
  EXPECT_EQ(g[0].re, 0.0);
  EXPECT_EQ(e[0].re, 0.0f);
}

TEST(Errors, StatusAndNothingWritten) {
  Guarded<float> d(8);
  d.fill(1.0f);
  // Taken once after the fill and checked once at the end, so a write by any of the calls in
  // between is caught.
  d.snapshot();
  const float src[8] = {};
  EXPECT_EQ(ovksCopy_32f(nullptr, d.data(), 8), StatusNullPointer);
  EXPECT_EQ(ovksCopy_32f(src, nullptr, 8), StatusNullPointer);
  EXPECT_EQ(ovksCopy_32f(src, d.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksCopy_32f(src, d.data(), -1), StatusBadSize);
  // With a null pointer and a bad length together, the forms with an int length report the
  // pointer. The Set and Zero calls below with null and 0 fix the same order.
  EXPECT_EQ(ovksCopy_8u(nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksMove_32f(src, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksMove_32f(src, d.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksSet_32f(2.0f, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksSet_32f(2.0f, d.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksZero_32f(nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksZero_32f(d.data(), -5), StatusBadSize);
  // The _L forms go the other way: a length of zero or less is reported even when the pointers are
  // null. Null is reported only once the length is valid, as with length 1 below.
  EXPECT_EQ(ovksCopy_32f_L(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksZero_32f_L(nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksCopy_32f_L(nullptr, d.data(), 1), StatusNullPointer);
  EXPECT_EQ(ovksZero_32f_L(nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksCopy_64fc_L(nullptr, nullptr, -1), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}


// Vectors of 2 GiB and more: the wider types hand the byte copy chunks of
// 2^31 - 32 bytes, the _L forms cut pieces of 2^31 / size - 1 elements, and
// every byte count is 64-bit. Runs when the machine has the memory.
TEST(Huge, LengthsCrossingTheSplits) {
  const std::size_t n = (std::size_t{1} << 29) + 40;  // floats: 2 GiB + 160 bytes
  const std::size_t bytes = n * sizeof(float);
  // Asks for three times the size of one vector although two are mapped, which leaves about 2 GiB
  // of margin. The check comes before the mappings so that a skip has nothing to release.
  if (ovktest::availableBytes() < static_cast<std::int64_t>(3 * bytes)) GTEST_SKIP() << "not enough memory";
  // Anonymous pages read as zero and are backed by memory as they are touched, so no time goes
  // into clearing them first.
  void* a = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  void* b = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(a, MAP_FAILED);
  ASSERT_NE(b, MAP_FAILED);
  float* src = static_cast<float*>(a);
  float* dst = static_cast<float*>(b);
  // Set on the 4-byte path (len 2^29 - 1 fits int32), then the tail by hand.
  ASSERT_EQ(ovksSet_32f(1.0f, src, (1 << 29) - 1), StatusOk);
  // Element 2^29 - 1 is the first one the fill did not reach, so the loop writes the last 41
  // elements. Neighbouring indices of this size round to the same float.
  for (std::size_t i = (1u << 29) - 1; i < n; ++i) src[i] = static_cast<float>(i);
  // The first piece holds 2^31 / 4 - 1 = 2^29 - 1 elements, so the second starts exactly where the
  // hand-written values begin.
  ASSERT_EQ(ovksCopy_32f_L(src, dst, static_cast<std::int64_t>(n)), StatusOk);
  EXPECT_EQ(std::memcmp(src, dst, bytes), 0);
  // Starting one element in and stopping one short leaves dst[0] and dst[n - 1] as witnesses that
  // neither end was overrun.
  ASSERT_EQ(ovksZero_32f_L(dst + 1, static_cast<std::int64_t>(n - 2)), StatusOk);
  EXPECT_EQ(dst[0], 1.0f);
  // Both sides convert the same index to float, so they round alike and can be compared exactly.
  EXPECT_EQ(dst[n - 1], static_cast<float>(n - 1));
  std::size_t nonzero = 0;
  // Looks at every 997th element, about 538 thousand in all, which still spreads samples over the
  // whole range; the elements near the split are checked singly below.
  for (std::size_t i = 1; i + 1 < n; i += 997) nonzero += dst[i] != 0.0f;
  EXPECT_EQ(nonzero, 0u);
  EXPECT_EQ(dst[n - 2], 0.0f);
  EXPECT_EQ(dst[(1u << 29) - 1], 0.0f);
  // ovksCopy_32f with len 2^29: one chunk of 0x7FFFFFE0 bytes and 32 more.
  src[(1u << 29) - 1] = 42.0f;
  // The last 32 bytes are the eight floats from index 2^29 - 8 on. The 42 at 2^29 - 1 therefore
  // proves that the remainder was copied, and the 1.0 at 2^29 - 9 is the last float of the big
  // chunk.
  ASSERT_EQ(ovksCopy_32f(src, dst, 1 << 29), StatusOk);
  EXPECT_EQ(dst[(1u << 29) - 1], 42.0f);
  EXPECT_EQ(dst[(1u << 29) - 9], 1.0f);
  // This element lies beyond the copied length, so it keeps the zero from the earlier call.
  EXPECT_EQ(dst[n - 2], 0.0f);
  munmap(a, bytes);
  munmap(b, bytes);
}

}  // namespace
