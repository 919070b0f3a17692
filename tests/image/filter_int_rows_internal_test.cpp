// One-dimensional integer filter kernels and the 32-bit sum converters
// against plain scalar models: the sums of sample times tap modulo 2^32 for
// every kernel length, output length, channel count and accumulate mode, the
// tap tables built as their callers build them, sources that end at a
// guard page (nothing read past the window) and sum rows of exactly their
// length; the converters' shift, factor and double-precision quotients
// under the rounding directions their callers set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "image/filter/int_convert.h"
#include "image/filter/int_rows.h"

namespace {

namespace f = ovk::image::filter;
using ovktest::Guarded;

// The values are MXCSR's two rounding-control bits in place, so a test clears the field with
// ~0x6000 and ORs one of them in.
constexpr std::uint32_t kRoundNearest = 0x0000, kRoundDown = 0x2000, kRoundUp = 0x4000, kRoundZero = 0x6000;

// Pair-tap table: block j = (t[2j], t[2j + 1]) four times; an odd last block
// carries `spare` as its second value.
std::vector<int16_t> pairTable(const std::vector<int16_t>& t, int16_t spare) {
  const std::size_t L = t.size();
  // Each block holds eight values and the block count rounds up: five taps give three blocks, 24
  // values.
  std::vector<int16_t> tab(8 * ((L + 1) / 2));
  for (std::size_t j = 0; 2 * j < L; ++j)
    for (int q = 0; q < 4; ++q) {
      tab[8 * j + 2 * q] = t[2 * j];
      tab[8 * j + 2 * q + 1] = 2 * j + 1 < L ? t[2 * j + 1] : spare;
    }
  return tab;
}

// Two-row table: groups (all L when L is 3 or 5, else fours and a last 2, 3
// or 5), group g[0 .. n - 1] as n + 1 blocks (g[i - 1], g[i]), zeros beyond.
std::vector<int16_t> twoRowTable(const std::vector<int16_t>& t) {
  // Needs at least two taps. A rest of five is taken whole because a group of four would leave a
  // single tap, and no group has that size: nine taps split as 4 + 5, thirteen as 4 + 4 + 5.
  const int L = static_cast<int>(t.size());
  std::vector<int16_t> tab;
  int pos = 0;
  while (pos < L) {
    const int rest = L - pos;
    const int n = pos == 0 && (L == 3 || L == 5) ? L : rest == 2 || rest == 3 || rest == 5 ? rest : 4;
    for (int i = 0; i <= n; ++i) {
      // Source row i of a group counts with tap g[i] in the first output row and with g[i - 1] in
      // the second, one row lower. So n taps touch n + 1 source rows, and the zeros at both ends
      // stand for the row that one of the two outputs does not use.
      const int16_t a = i == 0 ? 0 : t[pos + i - 1], b = i == n ? 0 : t[pos + i];
      for (int q = 0; q < 4; ++q) {
        tab.push_back(a);
        tab.push_back(b);
      }
    }
    pos += n;
  }
  return tab;
}

// Fills L taps, at least two when large ones are asked for, since the two extreme values go to the
// first and last place.
std::vector<int16_t> randomTaps(std::mt19937& g, int L, bool small) {
  std::vector<int16_t> t(L);
  if (small) {
    // Absolute values adding up to at most 128: the byte-product path.
    std::uniform_int_distribution<int> d(-128 / L, 128 / L);
    // Integer division keeps the bound: with 13 taps each is at most 9 in size, 117 together. With
    // 300 taps the range shrinks to zero and the kernel must produce plain zeros.
    for (auto& v : t) v = static_cast<int16_t>(d(g));
  } else {
    std::uniform_int_distribution<int> d(-32768, 32767);
    for (auto& v : t) v = static_cast<int16_t>(d(g));
    // Both ends of the 16-bit range appear in each large kernel, so the widest products are formed
    // whatever the random draw gives.
    t[0] = -32768;
    t[L - 1] = 32767;
  }
  return t;
}

// Adding as unsigned keeps the wrap defined, where a signed overflow would not be. With a = 0 and
// b = 2^31 the result is -2^31.
int32_t wrapAdd(int32_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

using RowFn8u = void (*)(const uint8_t*, int32_t*, int, const int16_t*, int, int);

// Each case draws taps, builds the pair table, computes the expected sums with plain loops and
// then compares the whole destination. The loops share one seeded generator, so changing any list
// changes the data of the cases after it.
TEST(IntFilterRows, RowKernelsAgainstTheModel) {
  std::mt19937 g(7);
  const RowFn8u fns[3] = {f::ownAFilterRow_8u_C1R, f::ownAFilterRow_8u_C3R, f::ownAFilterRow_8u_AC4R};
  const int chans[3] = {1, 3, 4};
  std::vector<int> lens;
  for (int n = 0; n <= 40; ++n) lens.push_back(n);
  for (int n : {63, 64, 65, 100, 1100}) lens.push_back(n);
  std::vector<int> kernels;
  for (int L = 2; L <= 13; ++L) kernels.push_back(L);
  kernels.push_back(300);
  // Layouts 0 to 2 index the 8u kernels and their channel counts; layout 3 is the one-channel 16s
  // kernel, which has another source type and is called on its own branch.
  for (int layout = 0; layout < 4; ++layout)
    for (int L : kernels)
      for (int len : lens)
        for (int acc = 0; acc < 2; ++acc)
          for (bool small : {false, true}) {
            const bool s16 = layout == 3;
            // Small taps are a matter for the 8u kernels only, and the two-tap 16s call is made in
            // the next test.
            if (s16 && (L < 3 || small)) continue;
            if (L == 300 && len > 100) continue;
            const int C = s16 ? 1 : chans[layout];
            SCOPED_TRACE(testing::Message() << (s16 ? "16s" : "8u") << " C" << C << " L " << L << " len " << len
                                            << " acc " << acc << (small ? " small" : ""));
            const std::vector<int16_t> taps = randomTaps(g, L, small);
            // The spare value is random, so for an odd L a kernel whose sums depend on it
            // disagrees with the model.
            const std::vector<int16_t> tab = pairTable(taps, static_cast<int16_t>(g()));
            // The last output pixel needs L - 1 more source pixels after its own. Three channels,
            // length 4 and five taps read 24 samples and write 12.
            const std::size_t nIn = static_cast<std::size_t>(C) * (len + L - 1), nOut = static_cast<std::size_t>(C) * len;
            Guarded<int32_t> dst(nOut);
            std::vector<int32_t> want(nOut);
            // When accumulating, the destination starts with random sums that must survive in the
            // result. Otherwise it starts with a filler, so an element the kernel skips shows up
            // as a mismatch.
            for (std::size_t e = 0; e < nOut; ++e) want[e] = dst[e] = acc ? static_cast<int32_t>(g()) : 0x5A5A5A5A;
            if (s16) {
              Guarded<int16_t> src(nIn);
              // About a quarter of the samples are the most negative value, which makes large
              // products meet often.
              for (std::size_t e = 0; e < nIn; ++e) src[e] = static_cast<int16_t>(g() % 4 == 0 ? -32768 : g());
              for (std::size_t e = 0; e < nOut; ++e) {
                int64_t s = 0;
                // The sum is taken in 64 bits and reduced once at the end. That equals wrapping
                // after each addition, because both work modulo 2^32.
                for (int k = 0; k < L; ++k) s += int64_t{src[e + k]} * taps[k];
                want[e] = acc ? wrapAdd(want[e], s) : wrapAdd(0, s);
              }
              // The last argument is a flag and not a factor: -3 here must accumulate exactly as
              // the 1 passed to the 8u kernels does.
              f::ownAFilterRow_16s_C1R(src.data(), dst.data(), len, tab.data(), L, acc ? -3 : 0);
            } else {
              Guarded<uint8_t> src(nIn);
              for (std::size_t e = 0; e < nIn; ++e) src[e] = static_cast<uint8_t>(g() % 4 == 0 ? 255 : g());
              for (std::size_t e = 0; e < nOut; ++e) {
                int64_t s = 0;
                // Taps step over whole pixels, so each channel is summed by itself. The
                // four-channel kernel is held to this for its fourth channel too.
                for (int k = 0; k < L; ++k) s += int64_t{src[e + static_cast<std::size_t>(C) * k]} * taps[k];
                want[e] = acc ? wrapAdd(want[e], s) : wrapAdd(0, s);
              }
              fns[layout](src.data(), dst.data(), len, tab.data(), L, acc);
            }
            EXPECT_EQ(dst.vec(), want);
            // The comparison above sees only the elements inside; a write just outside the row
            // shows in the canaries.
            EXPECT_TRUE(dst.canariesIntact());
          }
}

TEST(IntFilterRows, SixteenBitPairsOfMostNegativeProductsWrap) {
  // Every pair of (-32768)^2 products adds up to 2^31, which wraps to -2^31,
  // in the vector blocks and in the direct tail alike.
  for (int L : {2, 4, 3, 5}) {
    const std::vector<int16_t> taps(L, -32768);
    // Here the spare is zero, so for three and five taps the last product stands alone in its
    // pair.
    const std::vector<int16_t> tab = pairTable(taps, 0);
    for (int len : {1, 7, 16, 33, 40}) {
      std::vector<int16_t> src(len + L - 1, -32768);
      std::vector<int32_t> dst(len, 1);
      f::ownAFilterRow_16s_C1R(src.data(), dst.data(), len, tab.data(), L, 0);
      // Each product is 2^30. Two taps give -2^31, three give -2^30, four wrap to 0 and five give
      // 2^30, so a saturating pair sum would be visible.
      const int32_t want = wrapAdd(0, int64_t{L} << 30);
      for (int x = 0; x < len; ++x) EXPECT_EQ(dst[x], want) << "L " << L << " len " << len << " x " << x;
      if (L == 2) {
        EXPECT_EQ(want, INT32_MIN);
      }
    }
  }
}

// Checks the one-row and the two-row column kernels on the same source and taps, each with the
// table layout it expects.
TEST(IntFilterRows, ColumnKernelsAgainstTheModel) {
  std::mt19937 g(11);
  std::vector<int> lens;
  for (int n = 0; n <= 40; ++n) lens.push_back(n);
  for (int n : {64, 100, 1100}) lens.push_back(n);
  std::vector<int> kernels;
  for (int L = 3; L <= 13; ++L) kernels.push_back(L);
  for (int L : {16, 17, 200}) kernels.push_back(L);
  for (int L : kernels)
    for (int len : lens)
      for (bool small : {false, true}) {
        if (L > 17 && len > 64) continue;
        SCOPED_TRACE(testing::Message() << "L " << L << " len " << len << (small ? " small" : ""));
        const std::vector<int16_t> taps = randomTaps(g, L, small);
        // Rows lie five bytes further apart than they are long, so a kernel that mixed up length
        // and step would read other samples.
        const int step = len + 5;
        // L + 1 rows for the two-row kernel; the last row ends at the guard.
        const std::size_t nIn = static_cast<std::size_t>(L) * step + len;
        Guarded<uint8_t> src(nIn);
        for (std::size_t e = 0; e < nIn; ++e) src[e] = static_cast<uint8_t>(g() % 4 == 0 ? 255 : g());
        // The first argument moves the window down: 0 for the first output row, 1 for the second
        // one of the two-row kernel.
        auto model = [&](int row0, int x) {
          int64_t s = 0;
          for (int k = 0; k < L; ++k) s += int64_t{src[static_cast<std::size_t>(row0 + k) * step + x]} * taps[k];
          return wrapAdd(0, s);
        };
        {
          // The pair table again carries a random spare, which must not reach the sums of an odd
          // L.
          const std::vector<int16_t> tab = pairTable(taps, static_cast<int16_t>(g()));
          Guarded<int32_t> dst(len);
          dst.fill(0x5A5A5A5A);
          std::vector<int32_t> want(len);
          for (int x = 0; x < len; ++x) want[x] = model(0, x);
          f::ownAFilterColumn_8u_C1R(src.data(), dst.data(), len, tab.data(), L, 1, step);
          EXPECT_EQ(dst.vec(), want) << "one row";
        }
        // The two-row kernel is called from eight pixels up only, so shorter lengths say nothing
        // about it.
        if (len >= 8) {
          const std::vector<int16_t> tab = twoRowTable(taps);
          // The offset between the two output rows is in bytes, with the length rounded up to four
          // elements: length 9 gives 12 elements, 48 bytes.
          const int off = 4 * ((len + 3) & ~3);
          Guarded<int32_t> dst(static_cast<std::size_t>(off / 4 + len));
          dst.fill(0x5A5A5A5A);
          // Elements between the rows keep the filler in the expected data too. At length 9,
          // elements 9 to 11 must stay untouched.
          std::vector<int32_t> want(dst.size(), 0x5A5A5A5A);
          for (int x = 0; x < len; ++x) {
            want[x] = model(0, x);
            want[off / 4 + x] = model(1, x);
          }
          f::ownBFilterColumn_8u_C1R(src.data(), dst.data(), len, tab.data(), L, 1, step, off);
          EXPECT_EQ(dst.vec(), want) << "two rows";
        }
      }
}

TEST(IntFilterRows, TwoRowTableLayout) {
  // Six taps: groups (t0 .. t3) and (t4, t5), eight blocks.
  const std::vector<int16_t> tab = twoRowTable({1, 2, 3, 4, 5, 6});
  // The first group closes with (4, 0) and the second opens with (0, 5): taps of different groups
  // never share a block. That makes 5 + 3 blocks of eight values.
  const int16_t want[8][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 5}, {5, 6}, {6, 0}};
  ASSERT_EQ(tab.size(), 64u);
  for (int b = 0; b < 8; ++b)
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(tab[8 * b + 2 * q], want[b][0]);
      EXPECT_EQ(tab[8 * b + 2 * q + 1], want[b][1]);
    }
  // Groups of 6, 7, 8, 9 and 13 taps: 4 + 2, 4 + 3, 4 + 4, 4 + 5, 4 + 4 + 5.
  const std::pair<int, std::size_t> blocks[] = {{6, 8}, {7, 9}, {8, 10}, {9, 11}, {13, 16}, {3, 4}, {5, 6}};
  // A group of n taps takes n + 1 blocks, so 13 taps take 5 + 5 + 6 = 16.
  for (const auto& b : blocks) EXPECT_EQ(twoRowTable(std::vector<int16_t>(b.first, 1)).size(), 8 * b.second) << b.first;
}

// ---- converters ----------------------------------------------------------

// Nearest with ties to even of x / 2^s, exactly.
int64_t shiftModel(int64_t x, int s) {
  // The right shift rounds down, which keeps the remainder non-negative for negative sums as well.
  // For x = -3 and s = 1, q is -2 and the remainder 1 is a tie; q is even, so -2 stays. Needs s of
  // at least 1.
  const int64_t q = x >> s, rem = x - q * (int64_t{1} << s), half = int64_t{1} << (s - 1);
  return q + (rem > half || (rem == half && (q & 1)) ? 1 : 0);
}

// Factor path: the float of x times the factor, converted, each step in the
// current rounding direction.
int64_t factorModel(int32_t x, float factor) {
  // The volatile variables make each step happen at run time, under the rounding direction the
  // test has set, instead of being folded by the compiler.
  volatile float vx = static_cast<float>(x);
  volatile float p = vx * factor;
  return static_cast<int64_t>(std::nearbyint(p));
}

int64_t clampTo(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : v > hi ? hi : v; }

TEST(IntConvert, ChosenSums) {
  auto to16s = [](std::vector<int32_t> s, int shift, float factor = 1.0f) {
    std::vector<int16_t> d(s.size(), 99);
    f::ownAConvert32s_16s(s.data(), static_cast<int>(s.size()), d.data(), &factor, shift);
    return std::vector<int>(d.begin(), d.end());
  };
  // Offset 0 goes to the plain converter and any other to the offset one, so the two share these
  // checks.
  auto to8u = [](std::vector<int32_t> s, int shift, int offset, float factor = 1.0f) {
    std::vector<uint8_t> d(s.size(), 99);
    if (offset == 0)
      f::ownAConvert32s_8u(s.data(), static_cast<int>(s.size()), d.data(), &factor, shift);
    else
      f::ownAConvertOffset32s_8u(s.data(), static_cast<int>(s.size()), d.data(), &factor, shift, offset);
    return std::vector<int>(d.begin(), d.end());
  };
  using V = std::vector<int>;
  // The halves are 0.5, 1.5, 2.5, 3.5, -0.5 and -1.5, each going to the even neighbour.
  EXPECT_EQ(to16s({1, 3, 5, 7, -1, -3}, 1), (V{0, 2, 2, 4, 0, -2}));
  EXPECT_EQ(to16s({2, 6, 10}, 2), (V{0, 2, 2}));
  EXPECT_EQ(to8u({1, 3, 5, 7, -1, -3}, 1, 0), (V{0, 2, 2, 4, 0, 0}));
  EXPECT_EQ(to8u({3}, 1, -5), (V{0}));
  // 510 / 2 is 255, and the offset makes 265 before the clamp.
  EXPECT_EQ(to8u({510}, 1, 10), (V{255}));
  EXPECT_EQ(to8u({-7, 256, 1000, 255}, 0, 0), (V{0, 255, 255, 255}));
  EXPECT_EQ(to8u({3, 4, 5}, 0, 0, 1.0f / 3.0f), (V{1, 1, 2}));
  EXPECT_EQ(to16s({3, -3, 70000 * 3, -70000 * 3}, 0, 1.0f / 3.0f), (V{1, -1, 32767, -32768}));
  // The halved sums are 65535, -65537 and 65533. Keeping their low 16 bits would give -1, -1 and
  // -3, so only true saturation passes.
  EXPECT_EQ(to16s({65535 * 2, -65537 * 2, 65533 * 2}, 1), (V{32767, -32768, 32767}));
  // Factor 1.0: every sum below 2^24 comes through whole before saturation.
  EXPECT_EQ(to16s({-32768, 32767, 12345, -1, (1 << 24) - 1}, 0), (V{-32768, 32767, 12345, -1, 32767}));
}

// Runs the three converters on the same sums under all four rounding directions and checks them
// against one list of exact quotients.
TEST(IntConvert, ShiftAndFactorAgainstTheModel) {
  ovktest::FpEnvGuard env;
  std::mt19937 g(5);
  const float factors[] = {1.0f, 1.0f / 3.0f, 1.0f / 7.0f, -0.5f, 1.0f / 1000.0f, 0.25f};
  for (uint32_t mode : {kRoundNearest, kRoundZero, kRoundDown, kRoundUp})
    for (int shift = 0; shift <= 30; ++shift)
      for (int fi = 0; fi < (shift == 0 ? 6 : 1); ++fi)
        for (int len : {0, 1, 3, 4, 7, 8, 15, 16, 17, 33, 40}) {
          SCOPED_TRACE(testing::Message() << "mode " << mode << " shift " << shift << " factor " << factors[fi]
                                          << " len " << len);
          const float factor = factors[fi];
          std::vector<int32_t> s(len);
          // Sums whose scaled values stay inside 32 bits, ties included.
          for (auto& v : s) {
            // No factor exceeds 1 in size, so products stay within 2^26, while the shift path can
            // take sums up to 2^30.
            const int64_t lim = shift > 0 ? (int64_t{1} << 30) : int64_t{1} << 26;
            v = static_cast<int32_t>(static_cast<int64_t>(g() % (2 * lim)) - lim);
            // Clears the low bits and sets the highest of them, which makes an exact tie. For
            // shift 2, 13 becomes 14, that is 3.5.
            if (g() % 3 == 0 && shift > 0) v = static_cast<int32_t>((static_cast<uint32_t>(v >> shift) << shift) | (1u << (shift - 1)));
            if (g() % 5 == 0) v = static_cast<int32_t>(static_cast<int>(g() % 2000) - 1000);
          }
          const int offset = static_cast<int>(g() % 200) - 100;
          ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | mode);
          std::vector<int64_t> q(len);
          // The factor model rounds in the thread's direction, so it must run after the control is
          // set. The shift model ignores it: shifted sums are expected to go to nearest even under
          // all four modes.
          for (int i = 0; i < len; ++i) q[i] = shift > 0 ? shiftModel(s[i], shift) : factorModel(s[i], factor);
          Guarded<uint8_t> d8(len), o8(len);
          Guarded<int16_t> d16(len);
          f::ownAConvert32s_8u(s.data(), len, d8.data(), &factor, shift);
          f::ownAConvertOffset32s_8u(s.data(), len, o8.data(), &factor, shift, offset);
          f::ownAConvert32s_16s(s.data(), len, d16.data(), &factor, shift);
          const uint32_t after = ovktest::getMxcsr();
          // Back to nearest before the checks, once the control left by the converters has been
          // read.
          ovktest::setMxcsr((after & ~0x6000u) | kRoundNearest);
          EXPECT_EQ(after & 0x6000u, mode);
          int bad = 0;
          for (int i = 0; i < len; ++i) {
            bad += d8[i] != clampTo(q[i], 0, 255);
            // The offset joins the rounded quotient and comes before the clamp, so a negative
            // quotient can still end above zero.
            bad += o8[i] != clampTo(q[i] + offset, 0, 255);
            bad += d16[i] != clampTo(q[i], -32768, 32767);
          }
          EXPECT_EQ(bad, 0);
        }
}

TEST(IntConvert, DoubleQuotientRounding) {
  ovktest::FpEnvGuard env;
  // Converts one sum under the given control and sets nearest again afterwards. The rounding mode
  // and the control go in separately because mode 0 is run with the thread rounding toward zero.
  auto run = [](int32_t x, float v, int multiply, int mode, uint32_t mx) {
    ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | mx);
    int16_t d = 99;
    f::ownAConvert_Round32s_16s(&x, 1, &d, &v, multiply, mode);
    ovktest::setMxcsr(ovktest::getMxcsr() & ~0x6000u);
    return int{d};
  };
  // 5 / 2.0 and -5 / 2.0: away, even (nearest), zero (toward zero).
  EXPECT_EQ(run(5, 2.0f, 0, 2, kRoundNearest), 3);
  EXPECT_EQ(run(5, 2.0f, 0, 1, kRoundNearest), 2);
  EXPECT_EQ(run(5, 2.0f, 0, 0, kRoundZero), 2);
  EXPECT_EQ(run(-5, 2.0f, 0, 2, kRoundNearest), -3);
  EXPECT_EQ(run(-5, 2.0f, 0, 1, kRoundNearest), -2);
  EXPECT_EQ(run(-5, 2.0f, 0, 0, kRoundZero), -2);
  // Multiplying by 2^-n: the same values.
  EXPECT_EQ(run(5, 0.5f, 1, 2, kRoundNearest), 3);
  // The product is -1.75: nearest gives -2, and truncation in the next line -1.
  EXPECT_EQ(run(-7, 0.25f, 1, 1, kRoundNearest), -2);
  EXPECT_EQ(run(-7, 0.25f, 1, 0, kRoundZero), -1);
  // Saturation, also of quotients far outside 32 bits.
  EXPECT_EQ(run(70000, 1.0f, 0, 1, kRoundNearest), 32767);
  EXPECT_EQ(run(-70000, 1.0f, 1, 2, kRoundNearest), -32768);
  // The quotient is near 2e39, so a conversion to 32 bits before the clamp could not hold it.
  EXPECT_EQ(run(INT32_MAX, 1e-30f, 0, 2, kRoundNearest), 32767);
  EXPECT_EQ(run(INT32_MIN, 1e-30f, 0, 1, kRoundNearest), -32768);
  // Away from zero adds half to the magnitude: both signs alike when
  // rounding down too.
  const int32_t x = 3;
  const float v = 6.0f;  // 0.5: away gives 1 and -1
  EXPECT_EQ(run(x, v, 0, 2, kRoundDown), 1);
  EXPECT_EQ(run(-x, v, 0, 2, kRoundDown), -1);
  EXPECT_EQ(run(x, v, 0, 2, kRoundUp), 1);
  EXPECT_EQ(run(-x, v, 0, 2, kRoundUp), -1);
}

TEST(IntConvert, DoubleQuotientAgainstTheModel) {
  ovktest::FpEnvGuard env;
  std::mt19937 g(9);
  const float values[] = {2.0f, 3.0f, 7.0f, 0.5f, 0.125f, -3.0f, 1000.0f};
  for (int mode = 0; mode < 3; ++mode)
    for (const float v : values)
      for (int multiply = 0; multiply < 2; ++multiply)
        for (int len : {0, 1, 3, 4, 7, 8, 15, 17, 40}) {
          std::vector<int32_t> s(len);
          for (auto& x : s) x = static_cast<int32_t>(g() % 200001) - 100000;
          // Modes 0 and 1 share one formula in the model below and differ only through this
          // control.
          const uint32_t mx = mode == 0 ? kRoundZero : kRoundNearest;
          ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | mx);
          std::vector<int> want(len);
          for (int i = 0; i < len; ++i) {
            // Both operands are exact in double, so the quotient or product is rounded just once.
            volatile double q = multiply ? s[i] * double{v} : s[i] / double{v};
            double r;
            if (mode == 2) {
              // Half is added to the magnitude and the sign put back after truncation: -2.5
              // becomes 3.0 and then -3.
              volatile double a = std::fabs(q) + 0.5;
              r = q < 0 ? -std::trunc(a) : std::trunc(a);
            } else {
              r = std::nearbyint(q);
            }
            want[i] = static_cast<int>(r < -32768 ? -32768 : r > 32767 ? 32767 : r);
          }
          Guarded<int16_t> d(len);
          f::ownAConvert_Round32s_16s(s.data(), len, d.data(), &v, multiply, mode);
          ovktest::setMxcsr(ovktest::getMxcsr() & ~0x6000u);
          std::vector<int> got(d.data(), d.data() + len);
          EXPECT_EQ(got, want) << "mode " << mode << " value " << v << " multiply " << multiply << " len " << len;
        }
}

}  // namespace
