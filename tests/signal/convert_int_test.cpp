// Integer-to-integer conversions: every scaled member at every factor from
// -70 to 70 and every mode class against a 128-bit model of the rule (8u and
// 16s sources exhaustively), the packed 24-bit layouts, the worked values and
// the checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using i128 = __int128;

// x * 2^-s rounded (0 toward zero, 1 ties to even, 2 ties away) and clamped.
// The quotient comes from C division; the doubled remainder decides.
i128 modelScaled(i128 x, int s, int mode, i128 lo, i128 hi) {
  i128 y;
  if (s <= 0) {
    y = x;
    // Doubling stops once the magnitude reaches 2^70. That is far outside every target range, so
    // the clamp gives the same answer and 128 bits cannot overflow.
    for (int k = 0; k < -s && y < (i128{1} << 70) && y > -(i128{1} << 70); ++k) y *= 2;
  } else if (s >= 120) {
    // Sources have at most 64 bits, so the quotient is far below one half and rounds to 0 in every
    // mode.
    y = 0;
  } else {
    const i128 p = i128{1} << s;
    // Division truncates toward zero, so the remainder takes the sign of x and mode 0 needs no
    // further step.
    y = x / p;
    const i128 r = x - y * p;
    const i128 twice = 2 * (r < 0 ? -r : r);
    const int sgn = x < 0 ? -1 : 1;
    // With x = 6 and s = 2, p is 4, y is 1 and twice is 4, a tie: mode 0 keeps 1, modes 1 and 2
    // give 2. With x = 2, y is 0, so only mode 2 moves, to 1. The step takes its sign from x
    // because y may be 0.
    if (mode != 0 && (twice > p || (twice == p && (mode == 2 || (y & 1))))) y += sgn;
  }
  // Clamping follows rounding, so a value rounded just past the limit is still caught.
  return y < lo ? lo : y > hi ? hi : y;
}

// Any mode other than 0 and 1, negative ones included, counts as ties away.
int modeClass(int mode) { return mode == 0 ? 0 : mode == 1 ? 1 : 2; }

template <class S>
std::vector<S> sources() {
  std::vector<S> v;
  if constexpr (sizeof(S) <= 2) {
    // The counter is wider than S so that it can step past the maximum and end the loop.
    for (long long x = std::numeric_limits<S>::min(); x <= std::numeric_limits<S>::max(); ++x) v.push_back(static_cast<S>(x));
  } else {
    v = ovktest::uniform<S>(3000, std::numeric_limits<S>::min(), std::numeric_limits<S>::max(), 11);
    for (int k = 0; k < static_cast<int>(8 * sizeof(S)); ++k) {
      const S p = static_cast<S>(static_cast<std::make_unsigned_t<S>>(1) << k);
      // Wrapping sums, formed in the unsigned type.
      using U = std::make_unsigned_t<S>;
      // Powers of two and their neighbours sit on and beside the ties. At factor k + 1, 2^k is 0.5
      // with an even quotient; at factor k, 1.5 * 2^k is 1.5 with an odd one. Together they
      // separate ties to even from ties away.
      for (S d : {S(-1), S(0), S(1)}) {
        v.push_back(static_cast<S>(static_cast<U>(U(p) + U(d))));
        v.push_back(static_cast<S>(static_cast<U>(U(d) - U(p))));
        v.push_back(static_cast<S>(static_cast<U>(U(p) + U(p / 2) + U(d))));
      }
    }
    v.push_back(std::numeric_limits<S>::min());
    v.push_back(std::numeric_limits<S>::max());
  }
  return v;
}

// Factors above sfCap are expected to act like sfCap, so the model gets the capped one while the
// function under test gets the original.
template <class S, class D>
void checkWithMode(StatusCode (*f)(const S*, D*, int, RoundMode, int), i128 lo, i128 hi, int sfCap) {
  const std::vector<S> src = sources<S>();
  const int n = static_cast<int>(src.size());
  Guarded<D> d(n);
  for (int sf = -70; sf <= 70; ++sf) {
    for (int mode : {0, 1, 2, 3, -1, 100}) {
      ASSERT_EQ(f(src.data(), d.data(), n, mode, sf), StatusOk);
      const int e = sf > sfCap ? sfCap : sf;
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(static_cast<i128>(d[i]), modelScaled(src[i], e, modeClass(mode), lo, hi))
            << "sf " << sf << " mode " << mode << " x " << static_cast<long long>(src[i]);
      }
    }
  }
}

TEST(ConvertInt, ScaledWithModeAgainstModel) {
  checkWithMode<std::uint8_t, std::int8_t>(ovksConvert_8u8s_Sfs, 0, 127, 1000);
  checkWithMode<std::int16_t, std::int8_t>(ovksConvert_16s8s_Sfs, -128, 127, 1000);
  // The cap of 63 shows at INT64_MIN: it gives exactly -1 at 63 and must stay -1 beyond, where an
  // uncapped 64 would give -0.5 and truncate to 0. The cap of 1000 above is never reached.
  checkWithMode<std::int64_t, std::int32_t>(ovksConvert_64s32s_Sfs, INT32_MIN, INT32_MAX, 63);
}

std::int32_t get24(const std::uint8_t* p, bool sign) {
  std::int32_t v = p[0] | p[1] << 8 | p[2] << 16;
  // Bit 23 is the sign, so subtracting 2^24 extends it: 0x800000 becomes -8388608.
  if (sign && (v & 0x800000)) v -= 0x1000000;
  return v;
}

TEST(ConvertInt, ScaledEvenAgainstModel) {
  const std::vector<std::int32_t> src = sources<std::int32_t>();
  std::vector<std::uint32_t> usrc = sources<std::uint32_t>();
  const int n = static_cast<int>(src.size()), un = static_cast<int>(usrc.size());
  Guarded<std::int16_t> d16(n);
  // One buffer serves both the signed and unsigned runs, so it is sized for the longer source at
  // three bytes per element.
  Guarded<std::uint8_t> d24(3 * std::max(n, un));
  for (int sf = -70; sf <= 70; ++sf) {
    ASSERT_EQ(ovksConvert_32s16s_Sfs(src.data(), d16.data(), n, sf), StatusOk);
    // These functions take no mode argument; the model's mode 1 states that they round ties to
    // even.
    for (int i = 0; i < n; ++i) ASSERT_EQ(d16[i], modelScaled(src[i], sf, 1, INT16_MIN, INT16_MAX)) << sf << " " << src[i];
    ASSERT_EQ(ovksConvert_32s24s_Sfs(src.data(), d24.data(), n, sf), StatusOk);
    for (int i = 0; i < n; ++i) ASSERT_EQ(get24(d24.data() + 3 * i, true), modelScaled(src[i], sf, 1, -0x800000, 0x7FFFFF)) << sf;
    ASSERT_EQ(ovksConvert_32u24u_Sfs(usrc.data(), d24.data(), un, sf), StatusOk);
    for (int i = 0; i < un; ++i) {
      // The zero from 32 up differs from plain rounding only at 32 itself, where sources above
      // 2^31 would round to 1. From 33 on, every quotient is below one half anyway.
      const i128 want = sf >= 32 ? 0 : modelScaled(usrc[i], sf, 1, 0, 0xFFFFFF);
      ASSERT_EQ(get24(d24.data() + 3 * i, false), want) << sf << " " << usrc[i];
    }
  }
}

TEST(ConvertInt, PlainAndPacked) {
  const std::vector<std::int8_t> s8 = sources<std::int8_t>();
  const int n8 = static_cast<int>(s8.size());
  Guarded<std::uint8_t> u8(n8);
  Guarded<std::int16_t> w16(n8);
  ASSERT_EQ(ovksConvert_8s8u(s8.data(), u8.data(), n8), StatusOk);
  ASSERT_EQ(ovksConvert_8s16s(s8.data(), w16.data(), n8), StatusOk);
  for (int i = 0; i < n8; ++i) {
    ASSERT_EQ(u8[i], s8[i] < 0 ? 0 : s8[i]);
    ASSERT_EQ(w16[i], s8[i]);
  }
  const std::vector<std::int16_t> s16 = sources<std::int16_t>();
  const int n16 = static_cast<int>(s16.size());
  Guarded<std::int32_t> w32(n16);
  ASSERT_EQ(ovksConvert_16s32s(s16.data(), w32.data(), n16), StatusOk);
  for (int i = 0; i < n16; ++i) ASSERT_EQ(w32[i], s16[i]);
  const std::vector<std::int32_t> s32 = sources<std::int32_t>();
  const int n32 = static_cast<int>(s32.size());
  Guarded<std::int16_t> n16d(n32);
  ASSERT_EQ(ovksConvert_32s16s(s32.data(), n16d.data(), n32), StatusOk);
  for (int i = 0; i < n32; ++i) ASSERT_EQ(n16d[i], s32[i] < -32768 ? -32768 : s32[i] > 32767 ? 32767 : s32[i]);
  // Packed 24-bit sources, at every length up to 40 (odd starts and tails).
  for (int len = 1; len <= 40; ++len) {
    Guarded<std::uint8_t> p(3 * len);
    // The length doubles as the seed, so each run gets its own bytes. The same bytes are then read
    // both as signed and as unsigned.
    p.assign(ovktest::uniform<std::uint8_t>(3 * len, 0, 255, len));
    Guarded<std::int32_t> a(len);
    Guarded<std::uint32_t> b(len);
    ASSERT_EQ(ovksConvert_24s32s(p.data(), a.data(), len), StatusOk);
    ASSERT_EQ(ovksConvert_24u32u(p.data(), b.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      ASSERT_EQ(a[i], get24(p.data() + 3 * i, true));
      ASSERT_EQ(b[i], static_cast<std::uint32_t>(get24(p.data() + 3 * i, false)));
    }
  }
  const std::uint8_t b1[6] = {0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F};
  std::int32_t o[2];
  ASSERT_EQ(ovksConvert_24s32s(b1, o, 2), StatusOk);
  EXPECT_EQ(o[0], -8388608);
  EXPECT_EQ(o[1], 8388607);
  const std::uint8_t b2[3] = {0xFF, 0xFF, 0xFF};
  std::uint32_t u;
  ASSERT_EQ(ovksConvert_24u32u(b2, &u, 1), StatusOk);
  EXPECT_EQ(u, 16777215u);
  // Both values lie one step outside the signed 24-bit range, so they clamp to 0x7FFFFF and
  // -0x800000, stored low byte first.
  const std::int32_t big[2] = {8388608, -8388609};
  std::uint8_t out[6];
  ASSERT_EQ(ovksConvert_32s24s_Sfs(big, out, 2, 0), StatusOk);
  EXPECT_EQ(std::vector<std::uint8_t>(out, out + 6), (std::vector<std::uint8_t>{0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80}));
}

TEST(ConvertInt, WorkedValues) {
  std::int8_t r;
  // 255 at factor 1 is 127.5: it truncates to 127, and the 128 from the other modes clamps back to
  // 127. 128 at factor 8 is exactly 0.5, which only ties away lifts to 1.
  const std::uint8_t x255 = 255, x128 = 128;
  for (int mode : {0, 1, 2}) {
    ASSERT_EQ(ovksConvert_8u8s_Sfs(&x255, &r, 1, mode, 1), StatusOk);
    EXPECT_EQ(r, 127);
    ASSERT_EQ(ovksConvert_8u8s_Sfs(&x128, &r, 1, mode, 8), StatusOk);
    EXPECT_EQ(r, mode == 2 ? 1 : 0);
  }
  const std::int16_t m = -32768, a = -302;
  // Indexed by mode. -32768 / 65536 is -0.5 and -302 / 4 is -75.5, so both are ties: even picks 0
  // and -76, away picks -1 and -76.
  const int wantM[3] = {0, 0, -1}, wantA[3] = {-75, -76, -76};
  for (int mode : {0, 1, 2}) {
    ASSERT_EQ(ovksConvert_16s8s_Sfs(&m, &r, 1, mode, 16), StatusOk);
    EXPECT_EQ(r, wantM[mode]);
    ASSERT_EQ(ovksConvert_16s8s_Sfs(&a, &r, 1, mode, 2), StatusOk);
    EXPECT_EQ(r, wantA[mode]);
  }
  const std::uint32_t umax = 4294967295u;
  std::uint8_t o[3];
  // 4294967295 / 512 is just under 8388608 and rounds up to it, well inside the unsigned 24-bit
  // range.
  ASSERT_EQ(ovksConvert_32u24u_Sfs(&umax, o, 1, 9), StatusOk);
  EXPECT_EQ(get24(o, false), 8388608);
  const std::int64_t v = -(std::int64_t{1} << 62), mn = INT64_MIN;
  std::int32_t w;
  // -2^62 / 2^40 is exactly -2^22, so no rounding is involved.
  ASSERT_EQ(ovksConvert_64s32s_Sfs(&v, &w, 1, 1, 40), StatusOk);
  EXPECT_EQ(w, -4194304);
  ASSERT_EQ(ovksConvert_64s32s_Sfs(&mn, &w, 1, 0, 63), StatusOk);
  EXPECT_EQ(w, -1);
  // Factor 200 must behave as 63 does, so the result stays -1 even toward zero.
  ASSERT_EQ(ovksConvert_64s32s_Sfs(&mn, &w, 1, 0, 200), StatusOk);
  EXPECT_EQ(w, -1);
  // The same array as source and destination.
  std::vector<std::int8_t> io = {-5, 3, -128, 127};
  // Both element types are one byte wide, so each result replaces its own source. Negative values
  // become 0, while 3 and 127 keep their bits.
  ASSERT_EQ(ovksConvert_8s8u(io.data(), reinterpret_cast<std::uint8_t*>(io.data()), 4), StatusOk);
  EXPECT_EQ(io, (std::vector<std::int8_t>{0, 3, 0, 127}));
}

// As a null pointer is reported before a bad size, calls wrong in both ways expect the null
// status. Destinations that are not null point into d, which the last line compares with its
// snapshot.
TEST(ConvertInt, Checks) {
  Guarded<std::uint8_t> d(12);
  d.snapshot();
  const std::int32_t s[4] = {};
  EXPECT_EQ(ovksConvert_8s8u(nullptr, d.data(), 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_8s8u(reinterpret_cast<const std::int8_t*>(s), nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksConvert_8s8u(reinterpret_cast<const std::int8_t*>(s), d.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksConvert_8u8s_Sfs(nullptr, reinterpret_cast<std::int8_t*>(d.data()), 4, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_8u8s_Sfs(d.data(), reinterpret_cast<std::int8_t*>(d.data()), -1, 1, 0), StatusBadSize);
  EXPECT_EQ(ovksConvert_32s24s_Sfs(s, nullptr, 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_32s24s_Sfs(s, d.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksConvert_32u24u_Sfs(nullptr, d.data(), 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_24s32s(d.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksConvert_24u32u(d.data(), reinterpret_cast<std::uint32_t*>(d.data()), 0), StatusBadSize);
  EXPECT_EQ(ovksConvert_64s32s_Sfs(nullptr, nullptr, 0, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_32s16s(s, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksConvert_16s32s(nullptr, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksConvert_8s16s(reinterpret_cast<const std::int8_t*>(s), reinterpret_cast<std::int16_t*>(d.data()), 0), StatusBadSize);
  EXPECT_EQ(ovksConvert_32s16s_Sfs(s, reinterpret_cast<std::int16_t*>(d.data()), 0, 3), StatusBadSize);
  EXPECT_EQ(ovksConvert_16s8s_Sfs(nullptr, nullptr, 1, 0, 0), StatusNullPointer);
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
