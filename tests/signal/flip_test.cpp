// Flip, SwapBytes and the bit-string copies: exact results at lengths around
// the block sizes, in place, and the checks in their order. The bit copies
// are compared with the bit-by-bit rule for every offset pair and lengths
// around the path limits, inside a destination that is 0xFF or 0x00 around
// the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Lengths sit one below, at and one above 16, 32 and 64, so a block loop is run with an empty
// tail, a one-element tail and a nearly full tail. 1 to 7 stay below a block of 16, and 1001 gives
// many blocks plus a remainder.
const int kLens[] = {1, 2, 3, 7, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 1001};

// Fills whole elements from random bytes rather than random values, so a float or double may come
// out as a NaN or a denormal. Callers with such types have to compare bit patterns. The same n and
// seed give the same data.
template <class T>
std::vector<T> rnd(int n, std::uint64_t seed) {
  std::vector<std::uint8_t> b = ovktest::uniform<std::uint8_t>(n * sizeof(T), 0, 255, seed);
  std::vector<T> v(n);
  std::memcpy(v.data(), b.data(), b.size());
  return v;
}

// Runs one flip through three routes: separate buffers, the in-place function, and the two-buffer
// function given one pointer twice. L is the length type, so the int and int64_t families share
// this body. An ASSERT failure leaves this helper only; the calling test goes on to its next type.
template <class T, class L>
void checkFlip(StatusCode (*f)(const T*, T*, L), StatusCode (*fi)(T*, L)) {
  for (int len : kLens) {
    const std::vector<T> a = rnd<T>(len, len);
    Guarded<T> d(len);
    ASSERT_EQ(f(a.data(), d.data(), len), StatusOk);
    // Element i must equal source element len - 1 - i: with len 3, d[0] is a[2] and d[1] is a[1].
    // memcmp is used because a NaN never compares equal to itself, even when its bits were moved
    // correctly.
    for (int i = 0; i < len; ++i) ASSERT_EQ(std::memcmp(&d[i], &a[len - 1 - i], sizeof(T)), 0) << len << " " << i;
    ASSERT_TRUE(d.canariesIntact());
    // The vector holds the reversed data by now, and flipping that again would give back a. Each
    // in-place run therefore starts from a fresh copy.
    d.assign(a);
    ASSERT_EQ(fi(d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(std::memcmp(&d[i], &a[len - 1 - i], sizeof(T)), 0) << len << " " << i;
    d.assign(a);
    ASSERT_EQ(f(d.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(std::memcmp(&d[i], &a[len - 1 - i], sizeof(T)), 0) << len << " " << i;
  }
  std::vector<T> a = rnd<T>(4, 1);
  Guarded<T> d(4);
  // The snapshot comes before the failing calls, so unchanged() at the end shows that a rejected
  // call wrote nothing to the destination.
  d.snapshot();
  EXPECT_EQ(f(nullptr, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f(a.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f(a.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(fi(nullptr, 4), StatusNullPointer);
  EXPECT_EQ(fi(d.data(), -1), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(Flip, EveryTypeAndForm) {
  checkFlip<std::uint8_t, int>(ovksFlip_8u, ovksFlip_8u_I);
  checkFlip<std::uint16_t, int>(ovksFlip_16u, ovksFlip_16u_I);
  checkFlip<float, int>(ovksFlip_32f, ovksFlip_32f_I);
  checkFlip<double, int>(ovksFlip_64f, ovksFlip_64f_I);
  checkFlip<Complex32f, int>(ovksFlip_32fc, ovksFlip_32fc_I);
  checkFlip<Complex64f, int>(ovksFlip_64fc, ovksFlip_64fc_I);
  checkFlip<float, int64_t>(ovksFlip_32f_L, ovksFlip_32f_I_L);
  checkFlip<double, int64_t>(ovksFlip_64f_L, ovksFlip_64f_I_L);
  checkFlip<Complex32f, int64_t>(ovksFlip_32fc_L, ovksFlip_32fc_I_L);
  checkFlip<Complex64f, int64_t>(ovksFlip_64fc_L, ovksFlip_64fc_I_L);
}

TEST(Flip, WorkedCases) {
  const Complex32f s[3] = {{1, 2}, {3, 4}, {5, 6}};
  Complex32f d[3];
  // Elements move whole: {5, 6} comes first with re still 5 and im still 6. A flip over the six
  // floats would have given {6, 5}.
  ASSERT_EQ(ovksFlip_32fc(s, d, 3), StatusOk);
  EXPECT_EQ(d[0].re, 5);
  EXPECT_EQ(d[0].im, 6);
  EXPECT_EQ(d[1].re, 3);
  EXPECT_EQ(d[2].im, 2);
  // One vector for both: the in-place checks.
  std::uint8_t b[5] = {1, 2, 3, 4, 5};
  EXPECT_EQ(ovksFlip_8u(b, b, 0), StatusBadSize);
  EXPECT_EQ(ovksFlip_8u(nullptr, nullptr, 5), StatusNullPointer);
  ASSERT_EQ(ovksFlip_8u(b, b, 5), StatusOk);
  EXPECT_EQ(b[0], 5);
  // With an odd length the middle element is its own mirror, so 3 stays at index 2.
  EXPECT_EQ(b[2], 3);
  EXPECT_EQ(b[4], 1);
}

// Reverses the bytes of one element through byte pointers, whatever its width: a 16-bit 0x1234
// becomes 0x3412. It is the expected value for each element in checkSwap.
template <class T>
T swapRef(T x) {
  T y;
  const auto* p = reinterpret_cast<const std::uint8_t*>(&x);
  auto* q = reinterpret_cast<std::uint8_t*>(&y);
  for (std::size_t k = 0; k < sizeof(T); ++k) q[k] = p[sizeof(T) - 1 - k];
  return y;
}

// Compares both forms of one byte swap with swapRef, first in Guarded buffers, then at odd
// addresses, then on bad arguments. These element types are unsigned integers, so plain equality
// is enough here, unlike in checkFlip.
template <class T>
void checkSwap(StatusCode (*f)(const T*, T*, int), StatusCode (*fi)(T*, int)) {
  for (int len : kLens) {
    const std::vector<T> a = rnd<T>(len, len + 5);
    Guarded<T> d(len);
    ASSERT_EQ(f(a.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], swapRef(a[i]));
    d.assign(a);
    ASSERT_EQ(fi(d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[i], swapRef(a[i]));
  }
  // Vectors at odd byte addresses, source and destination offset apart,
  // over lengths that leave every pass width and the element tail; in place
  // too. Elements are read through memcpy, as the kernel may not assume
  // their alignment.
  for (int len : {5, 67, 131, 258, 1029})
    for (int so : {1, 3})
      for (int dOff : {2, 5}) {
        const std::vector<T> a = rnd<T>(len, len + so);
        // The 8 spare bytes leave room for the largest shift used, 5, so the last element still
        // lies inside the vector.
        std::vector<std::uint8_t> sb(len * sizeof(T) + 8), db(len * sizeof(T) + 8);
        std::memcpy(sb.data() + so, a.data(), len * sizeof(T));
        auto* sp = reinterpret_cast<const T*>(sb.data() + so);
        auto* dp = reinterpret_cast<T*>(db.data() + dOff);
        ASSERT_EQ(f(sp, dp, len), StatusOk);
        // This overwrites the source bytes in sb, so it must follow the two-buffer call that reads
        // them. The expected values come from a, which neither call touches.
        ASSERT_EQ(fi(reinterpret_cast<T*>(sb.data() + so), len), StatusOk);
        for (int i = 0; i < len; ++i) {
          T x, y;
          std::memcpy(&x, db.data() + dOff + i * sizeof(T), sizeof(T));
          std::memcpy(&y, sb.data() + so + i * sizeof(T), sizeof(T));
          ASSERT_EQ(x, swapRef(a[i])) << len << " " << i;
          ASSERT_EQ(y, swapRef(a[i])) << len << " " << i;
        }
      }
  Guarded<T> d(3);
  d.snapshot();
  EXPECT_EQ(f(nullptr, d.data(), 3), StatusNullPointer);
  // d also serves as the source here, since these calls are expected to fail before they change
  // anything.
  EXPECT_EQ(f(d.data(), nullptr, 3), StatusNullPointer);
  EXPECT_EQ(f(d.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(fi(nullptr, 3), StatusNullPointer);
  EXPECT_EQ(fi(d.data(), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(SwapBytes, EveryWidth) {
  checkSwap<std::uint16_t>(ovksSwapBytes_16u, ovksSwapBytes_16u_I);
  checkSwap<std::uint32_t>(ovksSwapBytes_32u, ovksSwapBytes_32u_I);
  checkSwap<std::uint64_t>(ovksSwapBytes_64u, ovksSwapBytes_64u_I);
  for (int len : kLens) {
    // The 24-bit length counts groups of three bytes, so the buffers hold 3 * len bytes. The outer
    // two bytes of a group trade places and the middle one stays.
    const std::vector<std::uint8_t> a = rnd<std::uint8_t>(3 * len, len);
    Guarded<std::uint8_t> d(3 * len);
    ASSERT_EQ(ovksSwapBytes_24u(a.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      ASSERT_EQ(d[3 * i], a[3 * i + 2]);
      ASSERT_EQ(d[3 * i + 1], a[3 * i + 1]);
      ASSERT_EQ(d[3 * i + 2], a[3 * i]);
    }
    d.assign(a);
    ASSERT_EQ(ovksSwapBytes_24u_I(d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_EQ(d[3 * i], a[3 * i + 2]);
  }
  const std::uint8_t s[6] = {1, 2, 3, 4, 5, 6};
  std::uint8_t d[6];
  ASSERT_EQ(ovksSwapBytes_24u(s, d, 2), StatusOk);
  EXPECT_EQ(std::vector<std::uint8_t>(d, d + 6), (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4}));
  EXPECT_EQ(ovksSwapBytes_24u(nullptr, d, 2), StatusNullPointer);
  EXPECT_EQ(ovksSwapBytes_24u_I(d, 0), StatusBadSize);
}

// The bit-by-bit rule of either numbering.
void refCopyBits(bool msbFirst, const std::uint8_t* s, int so, std::uint8_t* d, int dof, int len) {
  // Offsets count modulo 8 and the byte pointer does not move for the dropped part: offset 9 means
  // bit 1 of the first byte, not of the second.
  so &= 7;
  dof &= 7;
  for (int i = 0; i < len; ++i) {
    const int sb = so + i, db = dof + i;
    // Bit 0 of a byte is 0x80 when msbFirst is set and 0x01 otherwise. For sb = 11 the byte index
    // is 1 and the mask is 0x10 in the first numbering, 0x08 in the second.
    const int sm = msbFirst ? 0x80 >> (sb & 7) : 1 << (sb & 7);
    const int dm = msbFirst ? 0x80 >> (db & 7) : 1 << (db & 7);
    if (s[sb >> 3] & sm) {
      // One bit is set or cleared at a time, so destination bits outside the run keep their old
      // value. The library call is held to the same rule.
      d[db >> 3] = static_cast<std::uint8_t>(d[db >> 3] | dm);
    } else {
      d[db >> 3] = static_cast<std::uint8_t>(d[db >> 3] & ~dm);
    }
  }
}

using CopyBitsFn = StatusCode (*)(const uint8_t*, int, uint8_t*, int, int);

TEST(CopyBits, EveryOffsetPairAgainstBitRule) {
  const struct {
    CopyBitsFn f;
    // The pairing matters: the LE function numbers bits from the top of the byte, the BE function
    // from the bottom. Swapping the flags would make the reference wrong for both.
    bool msbFirst;
  } fns[] = {{ovksCopyLE_1u, true}, {ovksCopyBE_1u, false}};
  std::vector<int> lens;
  for (int l = 1; l <= 200; ++l) lens.push_back(l);
  for (int l : {255, 256, 257, 1023, 1024, 1025, 2047, 5000}) lens.push_back(l);
  for (const auto& fn : fns) {
    for (int len : lens) {
      // Each buffer holds exactly the bytes of its run (guard page after
      // it), one per offset modulo 8.
      std::vector<std::unique_ptr<Guarded<std::uint8_t>>> srcs, dsts;
      for (int k = 0; k < 8; ++k) {
        // The size is k + len bits rounded up to bytes: k = 7 with len = 1 needs one byte, with
        // len = 2 it needs two. Reading or writing a byte beyond that leaves the buffer.
        srcs.push_back(std::make_unique<Guarded<std::uint8_t>>((k + len + 7) / 8));
        srcs.back()->assign(rnd<std::uint8_t>(srcs.back()->size(), len * 8 + k));
        dsts.push_back(std::make_unique<Guarded<std::uint8_t>>((k + len + 7) / 8));
      }
      // Offsets run to 15, not 7, so values that wrap are tested too; so & 7 then picks the buffer
      // sized for the effective offset.
      for (int so = 0; so < 16; ++so) {
        for (int dof = 0; dof < 16; ++dof) {
          // Long runs keep only source offsets divisible by 3 and destination offsets divisible by
          // 5, which is 24 of the 256 pairs. This bounds the time while still mixing different
          // shifts.
          if (len > 200 && (so % 3 || dof % 5)) continue;
          Guarded<std::uint8_t>& src = *srcs[so & 7];
          Guarded<std::uint8_t>& dst = *dsts[dof & 7];
          // Both fills are needed: 0xFF exposes neighbour bits that were cleared by mistake, 0x00
          // those that were set.
          for (std::uint8_t around : {std::uint8_t{0xFF}, std::uint8_t{0x00}}) {
            dst.fill(around);
            // The reference starts as a copy of the filled destination, so it must be taken after
            // the fill and before the call under test. Comparing whole vectors then covers the
            // surrounding bits as well.
            std::vector<std::uint8_t> ref = dst.vec();
            refCopyBits(fn.msbFirst, src.data(), so, ref.data(), dof, len);
            ASSERT_EQ(fn.f(src.data(), so, dst.data(), dof, len), StatusOk);
            ASSERT_EQ(dst.vec(), ref) << fn.msbFirst << " len " << len << " so " << so << " do " << dof;
            ASSERT_TRUE(dst.canariesIntact());
          }
        }
      }
    }
  }
}

TEST(CopyBits, WorkedCasesAndChecks) {
  std::uint8_t s = 0xB4, d = 0x00;
  ASSERT_EQ(ovksCopyLE_1u(&s, 1, &d, 3, 3), StatusOk);
  // 0xB4 is 10110100. From the top, bits 1 to 3 are 0, 1, 1; they land on bits 3 to 5, whose masks
  // are 0x10, 0x08 and 0x04, giving 0x0C.
  EXPECT_EQ(d, 0x0C);
  d = 0;
  ASSERT_EQ(ovksCopyBE_1u(&s, 1, &d, 3, 3), StatusOk);
  // Counted from the bottom, bits 1 to 3 of 0xB4 are 0, 1, 0. Only bit 4 of the destination is
  // set, hence 0x10.
  EXPECT_EQ(d, 0x10);
  d = 0;
  // 9 and 11 reduce to 1 and 3, so the result matches the first case and the single-byte buffers
  // suffice.
  ASSERT_EQ(ovksCopyLE_1u(&s, 9, &d, 11, 3), StatusOk);
  EXPECT_EQ(d, 0x0C);
  d = 0xFF;
  std::uint8_t z = 0;
  ASSERT_EQ(ovksCopyBE_1u(&z, 0, &d, 0, 3), StatusOk);
  // Copying three zero bits clears the low three bits and leaves the other five set.
  EXPECT_EQ(d, 0xF8);
  Guarded<std::uint8_t> dst(4);
  dst.fill(0x11);
  dst.snapshot();
  EXPECT_EQ(ovksCopyLE_1u(nullptr, 0, dst.data(), 0, 8), StatusNullPointer);
  EXPECT_EQ(ovksCopyBE_1u(&s, 0, nullptr, 0, 8), StatusNullPointer);
  // Negative offsets are rejected, not reduced modulo 8 as large positive ones are.
  EXPECT_EQ(ovksCopyLE_1u(&s, -1, dst.data(), 0, 8), StatusBadSize);
  EXPECT_EQ(ovksCopyBE_1u(&s, 0, dst.data(), -1, 8), StatusBadSize);
  EXPECT_EQ(ovksCopyBE_1u(&s, 0, dst.data(), 0, 0), StatusBadSize);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
