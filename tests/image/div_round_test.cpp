// Division with a rounding mode: every type, layout and mode against the
// exact rational n * 2^-f / v rounded by the mode, over the whole factor
// range, zero divisors, alpha kept; the contract's examples; the check
// order with nothing written; the caller's rounding mode neither used nor
// changed, and the caller's MXCSR word after every form, mode and field.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/mode_field.h"
#include "image/binary_check.h"
#include "ovki.h"

namespace {

using ovktest::BinaryCase;
using i128 = __int128;

// floor(a / b), b > 0.
i128 floorDiv(i128 a, i128 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Computes the expected result for divisor v and dividend n in exact 128-bit integers. Mode 0
// truncates, mode 1 takes floor(x + 1/2) and mode 2 rounds ties away from zero. For v = 2, n = -5,
// f = 0 the quotient -2.5 becomes -2, -2 and -3 in the three modes.
template <class T>
T model(T v, T n, int f, int mode) {
  const i128 lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  // The zero-divisor rule is applied before the factor is looked at, so a large positive f cannot
  // turn the limit into 0.
  if (v == 0) return static_cast<T>(n > 0 ? hi : n < 0 ? lo : 0);
  if (n == 0) return 0;
  // Clamping changes no result: with operands of at most 16 bits the quotient has long reached 0
  // or passed the limits at 60. It keeps -g defined for f = INT32_MIN and the scaled values, below
  // 2^78 even when doubled, inside 128 bits.
  const int g = f < -60 ? -60 : f > 60 ? 60 : f;
  i128 num = n, den = v;
  // floorDiv needs a positive denominator, so the sign moves to the numerator. In 128 bits
  // negating -32768 cannot overflow.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (g < 0) num *= i128{1} << -g;
  if (g > 0) den *= i128{1} << g;
  // Adding one half is written as (2 num + den) / (2 den) to stay in integers. Mode 2 does it on
  // the magnitude and restores the sign: -5 / 2 gives -floorDiv(12, 4) = -3, where mode 1 gives
  // floorDiv(-8, 4) = -2.
  i128 q;
  if (mode == 0) q = num >= 0 ? num / den : -((-num) / den);
  else if (mode == 1) q = floorDiv(2 * num + den, 2 * den);
  else q = num >= 0 ? floorDiv(2 * num + den, 2 * den) : -floorDiv(-2 * num + den, 2 * den);
  return static_cast<T>(q < lo ? lo : q > hi ? hi : q);
}

// Divisors and dividends mixing small values (ties, zeros) and random ones.
template <class T>
void mixed(ovktest::ByteImage<T>& a, ovktest::ByteImage<T>& b) {
  // The fixed seed makes each run see the same data. Here a holds the divisors and b the
  // dividends; elements not picked below keep what the image already held.
  uint64_t x = 0x9E3779B97F4A7C15ull;
  auto next = [&] { return x = x * 6364136223846793005ull + 1442695040888963407ull, static_cast<uint32_t>(x >> 33); };
  for (int r = 0; r < a.rows; ++r)
    for (int e = 0; e < a.rowElems; ++e) {
      const uint32_t k = next();
      // k is a multiple of 3 here, so k % 9 is 0, 3 or 6: divisors 0, 3, 6 for unsigned types and
      // -4, -1, 2 for signed ones.
      if (k % 3 == 0) a.set(r, e, static_cast<T>(static_cast<int>(k % 9) - (std::is_signed_v<T> ? 4 : 0)));
      if (k % 5 == 0) b.set(r, e, static_cast<T>(static_cast<int>(next() % 17) - (std::is_signed_v<T> ? 8 : 0)));
    }
}

// INT32_MIN and 1000 lie past the clamp in model; the others crowd the factors where results turn
// to 0 or start to saturate for 8-bit and 16-bit data.
const std::vector<int> kFactors = {INT32_MIN, -100, -33, -32, -31, -30, -17, -16, -15, -9, -1, 0, 1,
                                   2,         7,    8,   9,   15,  16,  17,  31,  1000};

// Builds one BinaryCase for type t, layout L and mode m. The callbacks have no mode parameter, so
// m is written into each lambda body. The first operand is the divisor, which is why the last
// lambda, marking zero divisors, tests x and ignores the other.
#define DIVR(t, T, L, e, c, m)                                                                                      \
  ovktest::checkBinary<T>(BinaryCase<T>{                                                                            \
      "Div_Round " #t " " #L " mode " #m, e, c,                                                                     \
      [](const T* a, int as, const T* b, int bs, T* d, int ds, ImageSize r, int f) {                                \
        return ovkiDiv_Round_##t##_##L##RSfs(a, as, b, bs, d, ds, r, m, f);                                         \
      },                                                                                                            \
      [](const T* a, int as, T* b, int bs, ImageSize r, int f) { return ovkiDiv_Round_##t##_##L##IRSfs(a, as, b, bs, r, m, f); }, \
      kFactors, [](T x, T y, int f) { return model<T>(x, y, f, m); }, mixed<T>, [](T x, T) { return x == 0; }})
// AC4 has four elements per pixel but only three take part, since alpha is kept.
#define DIVR_TYPE(t, T, m) \
  DIVR(t, T, C1, 1, 1, m); \
  DIVR(t, T, C3, 3, 3, m); \
  DIVR(t, T, C4, 4, 4, m); \
  DIVR(t, T, AC4, 4, 3, m)

TEST(ImageDivRound, EveryTypeLayoutModeAndFactor) {
  // Modes are spelt out as literals: the lambdas in DIVR capture nothing, so a loop variable could
  // not reach them.
  DIVR_TYPE(8u, uint8_t, 0);
  DIVR_TYPE(8u, uint8_t, 1);
  DIVR_TYPE(8u, uint8_t, 2);
  DIVR_TYPE(16u, uint16_t, 0);
  DIVR_TYPE(16u, uint16_t, 1);
  DIVR_TYPE(16u, uint16_t, 2);
  DIVR_TYPE(16s, int16_t, 0);
  DIVR_TYPE(16s, int16_t, 1);
  DIVR_TYPE(16s, int16_t, 2);
}

// Runs one divisor v and dividend n through modes 0, 1 and 2 and returns the three results in that
// order, widened to int so that 8-bit values print as numbers. The same status is expected from
// each mode.
template <class T, class F>
std::vector<int> modes(F fn, T v, T n, int f, StatusCode want = StatusOk) {
  std::vector<int> out;
  for (int m = 0; m < 3; ++m) {
    // Reset before each call, so a result left over from the previous mode cannot pass for a new
    // one. The step of 2 bytes covers one element of either 8 or 16 bits.
    T d = 7;
    EXPECT_EQ(fn(&v, 2, &n, 2, &d, 2, ImageSize{1, 1}, m, f), want);
    out.push_back(d);
  }
  return out;
}

TEST(ImageDivRound, ContractExamples) {
  using V = std::vector<int>;
  // The rounding mode outlives the test, so it is put back at the end. The checks between are
  // EXPECT, which do not return early and skip that.
  const int saved = std::fegetround();
  for (int rnd : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(rnd);
    // 5 / 2 = 2.5 is a tie: truncation gives 2, the other two modes 3.
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 2, 5, 0), (V{2, 3, 3}));
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 2, 7, 0), (V{3, 4, 4}));
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 3, 2, 0), (V{0, 1, 1}));
    // 255 / 256 = 0.996 still rounds to 1; one factor further, 255 / 512 = 0.498 is 0 in each
    // mode.
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 1, 255, 8), (V{0, 1, 1}));
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 1, 255, 9), (V{0, 0, 0}));
    // At factor 9 a nonzero divisor would give 0, yet the zero divisor still yields the upper
    // limit.
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 0, 1, 9, StatusZeroDivisorMet), (V{255, 255, 255}));
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 255, 1, -16), (V{255, 255, 255}));
    EXPECT_EQ(modes<uint8_t>(ovkiDiv_Round_8u_C1RSfs, 0, 0, -16, StatusZeroDivisorMet), (V{0, 0, 0}));
    EXPECT_EQ(modes<int16_t>(ovkiDiv_Round_16s_C1RSfs, 2, -5, 0), (V{-2, -2, -3}));
    EXPECT_EQ(modes<int16_t>(ovkiDiv_Round_16s_C1RSfs, 1, 32767, 16), (V{0, 0, 0}));
    // -32768 / 65536 is exactly -0.5, so only mode 2 leaves 0; the dividend 32767 above stays just
    // under one half.
    EXPECT_EQ(modes<int16_t>(ovkiDiv_Round_16s_C1RSfs, 1, -32768, 16), (V{0, 0, -1}));
    EXPECT_EQ(modes<int16_t>(ovkiDiv_Round_16s_C1RSfs, -3, 1, -31), (V{-32768, -32768, -32768}));
    EXPECT_EQ(modes<int16_t>(ovkiDiv_Round_16s_C1RSfs, -3, -1, -31), (V{32767, 32767, 32767}));
    EXPECT_EQ(modes<int16_t>(ovkiDiv_Round_16s_C1RSfs, 0, -9, 0, StatusZeroDivisorMet), (V{-32768, -32768, -32768}));
    EXPECT_EQ(modes<uint16_t>(ovkiDiv_Round_16u_C1RSfs, 1, 65535, 16), (V{0, 1, 1}));
    // 2^31 / 65535 = 32768.500008, slightly over a tie. At -32 the quotient doubles to about 65537
    // and saturates.
    EXPECT_EQ(modes<uint16_t>(ovkiDiv_Round_16u_C1RSfs, 65535, 1, -31), (V{32768, 32769, 32769}));
    EXPECT_EQ(modes<uint16_t>(ovkiDiv_Round_16u_C1RSfs, 65535, 1, -32), (V{65535, 65535, 65535}));
    EXPECT_EQ(modes<uint16_t>(ovkiDiv_Round_16u_C1RSfs, 0, 9, 0, StatusZeroDivisorMet), (V{65535, 65535, 65535}));
    EXPECT_EQ(std::fegetround(), rnd);
  }
  std::fesetround(saved);
}

// Checks: null pointers, sizes, steps below 1, the mode; nothing written.
TEST(ImageDivRound, CheckOrderWritesNothing) {
  ovktest::ByteImage<uint16_t> a(8, 2, 16), b(8, 2, 16), d(8, 2, 16);
  const std::vector<uint8_t> before = d.bytes();
  const ImageSize ok{8, 2};
  // Varies one operand, the destination, the size and the mode; the dividend stays valid and the
  // factor 0.
  auto call = [&](const uint16_t* pa, int as, uint16_t* pd, int ds, ImageSize r, int mode) {
    return ovkiDiv_Round_16u_C1RSfs(pa, as, b.data(), 16, pd, ds, r, mode, 0);
  };
  // Each of the next calls keeps the later faults and removes the earlier one, so the status shows
  // which check comes first: pointers, size, steps, then mode.
  EXPECT_EQ(call(nullptr, 0, d.data(), 16, ImageSize{0, 0}, 3), StatusNullPointer);
  EXPECT_EQ(call(a.data(), 0, d.data(), 16, ImageSize{0, 2}, 3), StatusBadSize);
  EXPECT_EQ(call(a.data(), 0, d.data(), 16, ok, 3), StatusBadStep);
  EXPECT_EQ(call(a.data(), 16, d.data(), -16, ok, 0), StatusBadStep);
  // Modes outside 0 to 2 are refused even when every other argument is valid.
  for (int mode : {3, -1, 0x10, 0x11}) EXPECT_EQ(call(a.data(), 16, d.data(), 16, ok, mode), StatusBadRoundMode);
  // The 16-bit buffers serve as 8-bit ones here: 4 pixels of 4 bytes fill the 16-byte step.
  EXPECT_EQ(ovkiDiv_Round_8u_AC4IRSfs(reinterpret_cast<uint8_t*>(a.data()), 16, reinterpret_cast<uint8_t*>(d.data()),
                                      16, ImageSize{4, 2}, 0x10, 0),
            StatusBadRoundMode);
  EXPECT_EQ(d.bytes(), before);
}

// The rows' previous arithmetic, kept as the reference of the vector rows:
// one double-precision division of the exactly scaled operands, clamped,
// then rounded by the mode.
template <class T>
T doubleQuotient(T v, T n, int f, int mode) {
  const double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  if (v == 0) return static_cast<T>(n > 0 ? hi : n < 0 ? lo : 0);
  // At 40 a 16-bit quotient is already far below one half or far above the limits, so the clamp
  // changes no result.
  const int g = f < -40 ? -40 : f > 40 ? 40 : f;
  // The power of two goes on one operand only, and both products are exact in a double, so the
  // division is the only step here that can round.
  double q = (double(n) * std::ldexp(1.0, g < 0 ? -g : 0)) / (double(v) * std::ldexp(1.0, g > 0 ? g : 0));
  // Clamping must precede the cast to T, which is undefined for a double out of range. Rounding
  // afterwards cannot leave the range: 65535 + 0.5 floors to 65535.
  q = q < lo ? lo : q > hi ? hi : q;
  q = mode == 0 ? std::trunc(q) : mode == 1 ? std::floor(q + 0.5) : std::trunc(q + std::copysign(0.5, q));
  return static_cast<T>(q);
}

// Rows of `width` elements at an odd address and an odd step: divisors and
// dividends from the generator, every mode and the factors given, compared
// element by element with doubleQuotient (in place too, dividend = result).
template <class T, class Fn, class InFn, class Gen>
void againstDouble(Fn fn, InFn inPlace, int width, int rows, const std::vector<int>& factors, Gen gen) {
  // Three bytes of padding per row and a start at byte 1. For 333 elements of 16 bits the step is
  // 669, so rows alternate between odd and even offsets.
  const int step = width * int(sizeof(T)) + 3;
  std::vector<uint8_t> vb(std::size_t(step) * rows + 8), nb(vb.size()), db(vb.size());
  // Returns a byte pointer; elements are moved through it with memcpy because the address may not
  // be aligned for T.
  auto at = [&](std::vector<uint8_t>& b, int y, int x) { return b.data() + 1 + std::size_t(y) * step + x * sizeof(T); };
  // gen is called once per element in row order, so a generator with state gives the same data
  // every run.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x) {
      T v, n;
      gen(y, x, v, n);
      std::memcpy(at(vb, y, x), &v, sizeof(T));
      std::memcpy(at(nb, y, x), &n, sizeof(T));
    }
  for (int f : factors)
    for (int mode = 0; mode < 3; ++mode)
      for (bool in : {false, true}) {
        // The previous call overwrote db, so the dividends are copied in again; nb stays intact as
        // the reference.
        if (in) db = nb;
        auto* vp = reinterpret_cast<const T*>(at(vb, 0, 0));
        auto* np = reinterpret_cast<const T*>(at(nb, 0, 0));
        auto* dp = reinterpret_cast<T*>(at(db, 0, 0));
        const StatusCode st = in ? inPlace(vp, step, dp, step, ImageSize{width, rows}, mode, f)
                                 : fn(vp, step, np, step, dp, step, ImageSize{width, rows}, mode, f);
        // Whether a zero divisor occurs depends on gen, so both statuses are accepted.
        ASSERT_TRUE(st == StatusOk || st == StatusZeroDivisorMet);
        for (int y = 0; y < rows; ++y)
          for (int x = 0; x < width; ++x) {
            T v, n, d;
            std::memcpy(&v, at(vb, y, x), sizeof(T));
            std::memcpy(&n, at(nb, y, x), sizeof(T));
            std::memcpy(&d, at(db, y, x), sizeof(T));
            // The unary plus prints 8-bit values as numbers instead of characters.
            ASSERT_EQ(d, doubleQuotient<T>(v, n, f, mode))
                << "v " << +v << " n " << +n << " f " << f << " mode " << mode << (in ? " in place" : "");
          }
      }
}

// Both ends are included: -41 to 41 gives 83 factors.
std::vector<int> factorRange(int lo, int hi) {
  std::vector<int> v;
  for (int f = lo; f <= hi; ++f) v.push_back(f);
  return v;
}

// 8u: every pair of divisor and dividend at every factor from -41 to 41.
TEST(ImageDivRound, EveryByteQuotientMatchesTheDoubleDivision) {
  // Row y is the divisor and column x the dividend. Column 256 wraps to dividend 0 again and makes
  // the width odd, leaving one element after any power-of-two block.
  againstDouble<uint8_t>(ovkiDiv_Round_8u_C1RSfs, ovkiDiv_Round_8u_C1IRSfs, 257, 256, factorRange(-41, 41),
                         [](int y, int x, uint8_t& v, uint8_t& n) {
                           v = uint8_t(y);
                           n = uint8_t(x);
                         });
}

// 16-bit data: random pairs and pairs next to ties and integers (n near
// k v / 2 for small and large divisors), factors where the rows divide in
// single precision and some where they do not.
template <class T>
void sixteenBitAgainstDouble(StatusCode (*fn)(const T*, int, const T*, int, T*, int, ImageSize, RoundMode, int),
                             StatusCode (*inPlace)(const T*, int, T*, int, ImageSize, RoundMode, int)) {
  uint64_t s = 0x243F6A8885A308D3ull;
  auto next = [&] { return s = s * 6364136223846793005ull + 1442695040888963407ull, uint32_t(s >> 32); };
  // Takes three draws per element: a third of the columns get random pairs, a third small divisors
  // and a third large ones.
  const auto gen = [&](int, int x, T& v, T& n) {
    const uint32_t r = next();
    if (x % 3 == 0) {
      v = T(next());
      n = T(next());
      return;
    }
    // Near a tie or an integer: n = (k v) / 2 + e, e in -2..2.
    const int64_t vv = (x % 3 == 1) ? int64_t(r % 64) + 1 : int64_t(r % 60000) + 1;
    const int64_t k = int64_t(next() % 65536), e = int64_t(next() % 5) - 2;
    // For signed types the top bit of r picks the sign, and halving keeps the magnitude within
    // 30000. vv = 1 halves to 0, so zero divisors occur too.
    v = std::is_signed_v<T> ? T(int64_t(r >> 31) ? -vv / 2 : vv / 2) : T(vv);
    // With v = 4, k = 5 and e = 0, n is 10 and the quotient 2.5 is a tie; e = 1 moves it to 2.75.
    // A zero divisor counts as 1 in the product, and large products are cut to 16 bits by the
    // cast.
    n = T(k * (int64_t(v) == 0 ? 1 : int64_t(v)) / 2 + e);
  };
  againstDouble<T>(fn, inPlace, 333, 41, {0, 1, 2, 5, 8, 15, 16, 17, 40, 41, -1, -3, -16}, gen);
}

TEST(ImageDivRound, SixteenBitQuotientsMatchTheDoubleDivision) {
  sixteenBitAgainstDouble<uint16_t>(ovkiDiv_Round_16u_C1RSfs, ovkiDiv_Round_16u_C1IRSfs);
  sixteenBitAgainstDouble<int16_t>(ovkiDiv_Round_16s_C1RSfs, ovkiDiv_Round_16s_C1IRSfs);
}

// The caller's MXCSR after every form: each mode under each rounding field
// of the caller (flags clear or partly set on entry), over regions with and
// without zero divisors, at factors that divide and at factors beyond the
// division window on either side, which only compare.
template <class T>
struct RoundForm {
  const char* name;
  int elems;  // per pixel
  StatusCode (*r)(const T*, int, const T*, int, T*, int, ImageSize, RoundMode, int);
  StatusCode (*ir)(const T*, int, T*, int, ImageSize, RoundMode, int);
};

template <class T>
void wordsAfterCalls(const std::vector<RoundForm<T>>& forms, int lo, int hi) {
  ovktest::FpEnvGuard guard;
  const int w = 37, h = 3;
  for (const RoundForm<T>& form : forms) {
    // Six bytes of padding are a whole number of elements for 1-byte and 2-byte types, so the
    // vectors can be sized and filled in units of T.
    const int row = w * form.elems, step = row * int(sizeof(T)) + 6;
    for (bool zeros : {false, true}) {
      std::vector<T> v(std::size_t(step) * h / sizeof(T)), n(v.size()), d(v.size());
      for (std::size_t i = 0; i < v.size(); ++i) {
        // Index 0 is among the zeros, so the warning expected below is certain to be due, also for
        // AC4, where it is a colour element.
        v[i] = T(zeros && i % 5 == 0 ? 0 : 3 + i % 7);  // quotients such as 1 / 3: inexact
        n[i] = T(1 + i % 101);
      }
      std::vector<T> io;
      ovktest::checkWordsAfter(lo, hi, zeros ? StatusZeroDivisorMet : StatusOk,
                               std::string(form.name) + (zeros ? " zeros" : ""), [&](int f, int mode, bool in) {
                                 // An in-place call overwrites its dividends, so they are restored
                                 // before each call.
                                 io = n;
                                 return in ? form.ir(v.data(), step, io.data(), step, ImageSize{w, h}, mode, f)
                                           : form.r(v.data(), step, n.data(), step, d.data(), step,
                                                    ImageSize{w, h}, mode, f);
                               });
    }
  }
}

TEST(ImageDivRound, CallersRegisterWordAfterEveryForm) {
  // At -15 the smallest nonzero quotient, 2^15 / 255 = 128.5, still fits 8 bits; at -16 it is 257.
  // At 8 the largest still rounds to 1.
  wordsAfterCalls<uint8_t>({{"8u C1", 1, ovkiDiv_Round_8u_C1RSfs, ovkiDiv_Round_8u_C1IRSfs},
                            {"8u C3", 3, ovkiDiv_Round_8u_C3RSfs, ovkiDiv_Round_8u_C3IRSfs},
                            {"8u C4", 4, ovkiDiv_Round_8u_C4RSfs, ovkiDiv_Round_8u_C4IRSfs},
                            {"8u AC4", 4, ovkiDiv_Round_8u_AC4RSfs, ovkiDiv_Round_8u_AC4IRSfs}},
                           -15, 8);
  // 2^31 / 65535 = 32768.5 fits at -31, and 65535 / 2^16 still rounds to 1 at 16.
  wordsAfterCalls<uint16_t>({{"16u C1", 1, ovkiDiv_Round_16u_C1RSfs, ovkiDiv_Round_16u_C1IRSfs},
                             {"16u C3", 3, ovkiDiv_Round_16u_C3RSfs, ovkiDiv_Round_16u_C3IRSfs},
                             {"16u C4", 4, ovkiDiv_Round_16u_C4RSfs, ovkiDiv_Round_16u_C4IRSfs},
                             {"16u AC4", 4, ovkiDiv_Round_16u_AC4RSfs, ovkiDiv_Round_16u_AC4IRSfs}},
                            -31, 16);
  // At -30, 2^30 / -32768 gives exactly -32768, the last quotient in range; one factor lower it is
  // -65536.
  wordsAfterCalls<int16_t>({{"16s C1", 1, ovkiDiv_Round_16s_C1RSfs, ovkiDiv_Round_16s_C1IRSfs},
                            {"16s C3", 3, ovkiDiv_Round_16s_C3RSfs, ovkiDiv_Round_16s_C3IRSfs},
                            {"16s C4", 4, ovkiDiv_Round_16s_C4RSfs, ovkiDiv_Round_16s_C4IRSfs},
                            {"16s AC4", 4, ovkiDiv_Round_16s_AC4RSfs, ovkiDiv_Round_16s_AC4IRSfs}},
                           -30, 16);
}

}  // namespace
