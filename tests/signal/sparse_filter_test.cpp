// Sparse FIR and sparse IIR filters against scalar models of their sum
// orders (bit for bit): the FIR output is one fused chain over the taps from
// the largest delay to the smallest (complex: fused real-part and
// imaginary-part steps with the cross products rounded); the IIR output is
// the feed-forward sum (each tap's product added in turn, largest delay
// first) plus the feedback terms in the same order. Signals split into calls
// of any lengths give the same bits as one call.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

// ---- Sparse FIR

struct FirModel {
  // Used by the real overload only. The complex one gets its taps as an argument and shares just
  // the positions.
  std::vector<float> taps;
  std::vector<int32_t> pos;
  // x holds `order` history samples, then the signal.
  float at(const std::vector<float>& x, int order, int64_t i) const {
    // Each step rounds once, so the order of the taps is part of the result: starting from the
    // smallest delay could change the last bits. With order 2 and positions {0, 2}, output 0 reads
    // x[2] and x[0], so the history must reach back as far as the largest delay.
    float a = 0.0f;
    for (int k = int(taps.size()) - 1; k >= 0; --k) a = std::fma(taps[k], x[order + i - pos[k]], a);
    return a;
  }
  Complex32f at(const std::vector<Complex32f>& x, const std::vector<Complex32f>& h, int order, int64_t i) const {
    float re = 0.0f, im = 0.0f;
    for (int k = int(pos.size()) - 1; k >= 0; --k) {
      const Complex32f s = x[order + i - pos[k]];
      // These two products are rounded on their own before they enter the sums. Each part thus
      // takes three roundings per tap: the product, the fused step and the final subtraction or
      // addition.
      const float c = h[k].im * s.im, e = h[k].re * s.im;
      re = std::fma(h[k].re, s.re, re) - c;
      im = std::fma(h[k].im, s.re, im) + e;
    }
    return {re, im};
  }
};

// Gives strictly increasing delays, as the filters require, since each step adds at least 1. A
// span of 1 makes them consecutive. Without fromZero the first delay is 0, 1 or 2.
std::vector<int32_t> randomPositions(int n, int span, std::mt19937& g, bool fromZero) {
  std::vector<int32_t> p;
  int32_t at = fromZero ? 0 : int32_t(g() % 3);
  for (int i = 0; i < n; ++i) {
    p.push_back(at);
    at += 1 + int32_t(g() % span);
  }
  return p;
}

// (the last piece is longer than the blocks of outputs that a filter of more
// than eight taps works through)
const int kPieces[] = {1, 5, 40, 3, 100, 2, 250, 17, 4500};

// A float, or a complex value whose real part is drawn first; braces fix that order of evaluation.
template <class T>
T randomValue(std::mt19937& g) {
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  if constexpr (std::is_same_v<T, float>) return u(g);
  else return T{u(g), u(g)};
}

// Runs one filter state over all of kPieces and compares each output with the model, which sees a
// single unbroken signal. An output that depended on where the calls are split would differ from
// it.
template <class T>
void firStream(int n, int span, bool withLine, uint32_t seed) {
  std::mt19937 g(seed);
  FirModel m;
  // The low bit of the seed decides whether the first tap is forced to delay 0.
  m.pos = randomPositions(n, span, g, seed & 1);
  std::vector<T> taps(n);
  for (auto& t : taps) t = randomValue<T>(g);
  if constexpr (std::is_same_v<T, float>) m.taps = taps;
  // The positions increase, so the last one is the largest delay and with it the number of past
  // samples needed. It is 0 for a single tap at delay 0.
  const int order = m.pos.back();
  auto sizeFn = std::is_same_v<T, float> ? ovksFIRSparseGetStateSize_32f : ovksFIRSparseGetStateSize_32fc;
  int size = 0;
  // The size call rejects a largest delay of 0, as WorkedValuesSizesAndLines shows, so a filter
  // without history asks for 1.
  ASSERT_EQ(sizeFn(n, std::max(order, 1), &size), StatusOk);
  ovktest::GuardedBytes mem(size);
  FirSparseState* st = nullptr;
  std::vector<T> line(order);
  for (auto& v : line) v = randomValue<T>(g);
  std::vector<T> x;  // history oldest first, then the signal
  // The delay line lists the most recent sample first while x runs forward in time, so it is
  // copied in reverse: a line {7, 8} puts 8, 7 at the front of x. Without a line the history is
  // zeros.
  for (int i = order - 1; i >= 0; --i) x.push_back(withLine ? line[i] : T{});
  if constexpr (std::is_same_v<T, float>) {
    ASSERT_EQ(ovksFIRSparseInit_32f(&st, taps.data(), m.pos.data(), n, withLine ? line.data() : nullptr, mem.data()),
              StatusOk);
  } else {
    ASSERT_EQ(ovksFIRSparseInit_32fc(&st, taps.data(), m.pos.data(), n, withLine ? line.data() : nullptr, mem.data()),
              StatusOk);
  }
  int64_t done = 0;
  for (int piece : kPieces) {
    std::vector<T> src(piece), dst(piece);
    for (auto& v : src) v = randomValue<T>(g);
    // The input joins x before the comparison, because the model reads the current sample from x
    // as well.
    x.insert(x.end(), src.begin(), src.end());
    if constexpr (std::is_same_v<T, float>) {
      ASSERT_EQ(ovksFIRSparse_32f(src.data(), dst.data(), piece, st), StatusOk);
      // done + i counts from the start of the whole signal, not of the piece. Equality is exact,
      // with no tolerance.
      for (int i = 0; i < piece; ++i) ASSERT_EQ(dst[i], m.at(x, order, done + i)) << "n " << n << " i " << done + i;
    } else {
      ASSERT_EQ(ovksFIRSparse_32fc(src.data(), dst.data(), piece, st), StatusOk);
      for (int i = 0; i < piece; ++i) {
        const Complex32f w = m.at(x, taps, order, done + i);
        ASSERT_EQ(dst[i].re, w.re) << "n " << n << " i " << done + i;
        ASSERT_EQ(dst[i].im, w.im) << "n " << n << " i " << done + i;
      }
    }
    done += piece;
    // The delay line: the last `order` samples, most recent first.
    std::vector<T> got(order + 1);
    // got has one element more than needed, so its pointer is not null when order is 0; the call
    // rejects a null destination.
    if constexpr (std::is_same_v<T, float>) {
      ASSERT_EQ(ovksFIRSparseGetDlyLine_32f(st, got.data()), StatusOk);
      // got[0] is the newest sample, the last of x. After a piece shorter than order, the tail of
      // the line still comes from earlier calls or from the initial history.
      for (int k = 0; k < order; ++k) ASSERT_EQ(got[k], x[x.size() - 1 - k]);
    } else {
      ASSERT_EQ(ovksFIRSparseGetDlyLine_32fc(st, got.data()), StatusOk);
      for (int k = 0; k < order; ++k) ASSERT_EQ(got[k].re, x[x.size() - 1 - k].re);
    }
  }
  // The state had exactly the reported number of bytes, so damaged guards would mean that the size
  // is too small for what Init and the filter write.
  EXPECT_TRUE(mem.canariesIntact());
}

TEST(FirSparse, StreamsAgainstTheChainModel) {
  // 7, 8 and 9 lie around the eight taps beyond which outputs are worked through in blocks.
  for (int n : {1, 2, 3, 7, 8, 9, 16, 33}) {
    for (int span : {1, 4, 60}) {
      firStream<float>(n, span, false, 100 * n + span);
      firStream<float>(n, span, true, 100 * n + span + 1);
      firStream<Complex32f>(n, span, true, 100 * n + span + 2);
    }
  }
}

// Pins exact state sizes and small results that can be checked by hand, then the delay line calls,
// including a filter that has no delay line.
TEST(FirSparse, WorkedValuesSizesAndLines) {
  int size = 0;
  ASSERT_EQ(ovksFIRSparseGetStateSize_32f(1, 1, &size), StatusOk);
  EXPECT_EQ(size, 128);
  ASSERT_EQ(ovksFIRSparseGetStateSize_32fc(1, 1, &size), StatusOk);
  EXPECT_EQ(size, 336);
  EXPECT_EQ(ovksFIRSparseGetStateSize_32f(1, 0, &size), StatusBadTapsLength);
  EXPECT_EQ(ovksFIRSparseGetStateSize_32f(0, 4, &size), StatusBadTapsLength);
  EXPECT_EQ(ovksFIRSparseGetStateSize_32f(1, 4, nullptr), StatusNullPointer);
  // 2^28 complex taps of 8 bytes each are 2^31 bytes, one more than the largest int.
  EXPECT_EQ(ovksFIRSparseGetStateSize_32fc(1 << 28, 1 << 28, &size), StatusSizeBeyondIntRange);
  // {0, 2} with taps {1, 1} on 1, 2, 3, 4.
  std::vector<uint8_t> mem(512);
  FirSparseState* st = nullptr;
  const float taps[2] = {1, 1}, src[4] = {1, 2, 3, 4};
  const int32_t pos[2] = {0, 2};
  ASSERT_EQ(ovksFIRSparseInit_32f(&st, taps, pos, 2, nullptr, mem.data()), StatusOk);
  float dst[4];
  ASSERT_EQ(ovksFIRSparse_32f(src, dst, 4, st), StatusOk);
  // Each output is x[i] + x[i - 2] with zeros before the start: 1, 2, 3 + 1 = 4, 4 + 2 = 6.
  EXPECT_EQ(std::vector<float>(dst, dst + 4), (std::vector<float>{1, 2, 4, 6}));
  // Set then Get returns the array; a null Set clears the history.
  const float line[2] = {7, 8};
  float back[2] = {0, 0};
  ASSERT_EQ(ovksFIRSparseSetDlyLine_32f(st, line), StatusOk);
  ASSERT_EQ(ovksFIRSparseGetDlyLine_32f(st, back), StatusOk);
  EXPECT_EQ(back[0], 7);
  EXPECT_EQ(back[1], 8);
  ASSERT_EQ(ovksFIRSparseSetDlyLine_32f(st, nullptr), StatusOk);
  ASSERT_EQ(ovksFIRSparseGetDlyLine_32f(st, back), StatusOk);
  EXPECT_EQ(back[0], 0);
  EXPECT_EQ(back[1], 0);
  // A single tap at 0: a gain with no history.
  const float gain = 2.5f;
  // The largest delay is now 0. Init sets up the new filter in the same memory, and the last
  // output is 2.5 * 4 = 10.
  const int32_t zero = 0;
  ASSERT_EQ(ovksFIRSparseInit_32f(&st, &gain, &zero, 1, nullptr, mem.data()), StatusOk);
  ASSERT_EQ(ovksFIRSparse_32f(src, dst, 4, st), StatusOk);
  EXPECT_EQ(dst[3], 10.0f);
  // With no history there is nothing to copy, so Get must succeed and leave the 5 alone.
  float untouched = 5;
  ASSERT_EQ(ovksFIRSparseGetDlyLine_32f(st, &untouched), StatusOk);
  EXPECT_EQ(untouched, 5);
}

TEST(FirSparse, Checks) {
  ovktest::GuardedBytes mem(512);
  FirSparseState* st = nullptr;
  const float taps[3] = {1, 2, 3};
  // Equal, descending and negative positions, then a tap count of 0 with valid positions.
  struct C { std::vector<int32_t> pos; int n; StatusCode want; } cases[] = {
      {{3, 3}, 2, StatusBadSparsePattern}, {{5, 2}, 2, StatusBadSparsePattern},
      {{-1, 4}, 2, StatusBadSparsePattern}, {{1, 2}, 0, StatusBadTapsLength},
  };
  for (const auto& c : cases) {
    mem.snapshot();
    // A rejected Init must write neither the memory nor the state pointer, so st is still null
    // after each case.
    EXPECT_EQ(ovksFIRSparseInit_32f(&st, taps, c.pos.data(), c.n, nullptr, mem.data()), c.want);
    EXPECT_TRUE(mem.unchanged());
    EXPECT_EQ(st, nullptr);
  }
  const int32_t pos[2] = {1, 3};
  EXPECT_EQ(ovksFIRSparseInit_32f(nullptr, taps, pos, 2, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRSparseInit_32f(&st, nullptr, pos, 2, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRSparseInit_32f(&st, taps, nullptr, 2, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRSparseInit_32f(&st, taps, pos, 2, nullptr, nullptr), StatusNullPointer);
  // The delay line is the one pointer that may be null; it then stands for a history of zeros.
  ASSERT_EQ(ovksFIRSparseInit_32f(&st, taps, pos, 2, nullptr, mem.data()), StatusOk);
  ovktest::Guarded<float> dst(4);
  const float src[4] = {1, 1, 1, 1};
  dst.snapshot();
  // Taken again because the successful Init has just written the state. The rejected calls below
  // must not advance or alter its history.
  mem.snapshot();
  EXPECT_EQ(ovksFIRSparse_32f(src, dst.data(), 0, st), StatusBadSize);
  EXPECT_EQ(ovksFIRSparse_32f(nullptr, dst.data(), 4, st), StatusNullPointer);
  EXPECT_EQ(ovksFIRSparse_32f(src, nullptr, 4, st), StatusNullPointer);
  EXPECT_EQ(ovksFIRSparse_32f(src, dst.data(), 4, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFIRSparseGetDlyLine_32f(st, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFIRSparseSetDlyLine_32f(nullptr, src), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(mem.unchanged());
}

// ---- Sparse IIR

struct IirCase {
  // ff[k] belongs to ffPos[k] and fb[k] to fbPos[k]. Positions increase within each list, so
  // back() is the largest delay, and feedback delays start at 1 because an output cannot depend on
  // itself.
  std::vector<float> ff, fb;
  std::vector<int32_t> ffPos, fbPos;
};

// y for the whole signal x (after `px` past inputs and `py` past outputs).
std::vector<float> iirModel(const IirCase& c, const std::vector<float>& xHist, const std::vector<float>& yHist,
                            const std::vector<float>& x) {
  std::vector<float> y;
  // Histories are stored oldest first: index -1 is the last element of xHist, and anything before
  // its start reads as zero.
  auto xin = [&](int64_t i) { return i >= 0 ? x[i] : (int64_t(xHist.size()) + i >= 0 ? xHist[xHist.size() + i] : 0.0f); };
  // y grows by one value per pass, so y[i] exists only for i < n; feedback delays of at least 1
  // keep to that.
  auto yout = [&](int64_t i) { return i >= 0 ? y[i] : (int64_t(yHist.size()) + i >= 0 ? yHist[yHist.size() + i] : 0.0f); };
  for (int64_t n = 0; n < int64_t(x.size()); ++n) {
    float f = 0.0f;
    // Product and sum are separate operations here, unlike the fused chain of the FIR model. The
    // feedback terms go on in the same accumulator, so feed-forward has to come first to give the
    // same roundings.
    for (int k = int(c.ff.size()) - 1; k >= 0; --k) f = f + c.ff[k] * xin(n - c.ffPos[k]);
    for (int k = int(c.fb.size()) - 1; k >= 0; --k) f = f + c.fb[k] * yout(n - c.fbPos[k]);
    y.push_back(f);
  }
  return y;
}

TEST(IirSparse, StreamsAgainstTheModel) {
  // The delays vary from none at all to 40, and the last two filters have no tap at delay 0, so
  // their first outputs come from the history alone.
  const IirCase cases[] = {
      {{1.0f}, {0.5f}, {0}, {1}},
      {{0.3f, -0.2f, 0.1f}, {0.4f, -0.3f}, {0, 3, 10}, {1, 5}},
      {{0.5f, 0.25f}, {0.2f, 0.1f, -0.1f}, {2, 40}, {1, 8, 9}},
      {{0.7f}, {0.3f}, {5}, {8}},
      {{0.1f, 0.2f, 0.3f, 0.4f}, {-0.45f}, {1, 2, 3, 30}, {30}},
  };
  std::mt19937 g(9);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (const auto& c : cases) {
    for (bool withLine : {false, true}) {
      const int p = c.ffPos.back(), q = c.fbPos.back();
      int size = 0;
      ASSERT_EQ(ovksIIRSparseGetStateSize_32f(int(c.ff.size()), int(c.fb.size()), p, q, &size), StatusOk);
      ovktest::GuardedBytes mem(size);
      // Init takes a single tap array and a single position array, feed-forward entries first and
      // feedback entries after them.
      std::vector<float> taps = c.ff;
      taps.insert(taps.end(), c.fb.begin(), c.fb.end());
      std::vector<int32_t> pos = c.ffPos;
      pos.insert(pos.end(), c.fbPos.begin(), c.fbPos.end());
      // The line holds p past inputs and then q past outputs, each most recent first. The model
      // wants them oldest first, so both parts are reversed below: line[0] becomes the last
      // element of xh.
      std::vector<float> line(p + q), xh(p), yh(q);
      // Without a line the model gets zeros, matching the null pointer passed to Init.
      for (auto& v : line) v = withLine ? u(g) : 0.0f;
      for (int i = 0; i < p; ++i) xh[p - 1 - i] = line[i];
      for (int i = 0; i < q; ++i) yh[q - 1 - i] = line[p + i];
      IirSparseState* st = nullptr;
      ASSERT_EQ(ovksIIRSparseInit_32f(&st, taps.data(), pos.data(), int(c.ff.size()), int(c.fb.size()),
                                      withLine ? line.data() : nullptr, mem.data()),
                StatusOk);
      std::vector<float> x, got;
      // Several pieces are shorter than the larger delays, so inputs and outputs have to be
      // carried across more than one call.
      for (int piece : {3, 1, 8, 3, 3, 64, 2, 500}) {
        std::vector<float> src(piece), dst(piece);
        for (auto& v : src) v = u(g);
        x.insert(x.end(), src.begin(), src.end());
        ASSERT_EQ(ovksIIRSparse_32f(src.data(), dst.data(), piece, st), StatusOk);
        got.insert(got.end(), dst.begin(), dst.end());
      }
      // The model runs once over the joined signal, so a history wrongly carried between calls
      // shows up as a difference in got.
      const auto want = iirModel(c, xh, yh, x);
      for (size_t i = 0; i < x.size(); ++i) ASSERT_EQ(got[i], want[i]) << "case p " << p << " q " << q << " i " << i;
      EXPECT_TRUE(mem.canariesIntact());
    }
  }
}

TEST(IirSparse, WorkedValuesAndChecks) {
  int size = 0;
  ASSERT_EQ(ovksIIRSparseGetStateSize_32f(3, 2, 10, 5, &size), StatusOk);
  EXPECT_EQ(size, 272);
  ASSERT_EQ(ovksIIRSparseGetStateSize_32f(1, 1, 0, 1, &size), StatusOk);
  EXPECT_EQ(size, 160);
  // A feedback count of 0 is accepted when asking for the size, although Init rejects it in the
  // table below. A feed-forward count of 0 is rejected by both.
  EXPECT_EQ(ovksIIRSparseGetStateSize_32f(1, 0, 0, 1, &size), StatusOk);
  EXPECT_EQ(ovksIIRSparseGetStateSize_32f(0, 1, 0, 1, &size), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRSparseGetStateSize_32f(1, -1, 0, 1, &size), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRSparseGetStateSize_32f(1, 1, -1, 1, &size), StatusBadSparsePattern);
  EXPECT_EQ(ovksIIRSparseGetStateSize_32f(1, 1, 0, 1, nullptr), StatusNullPointer);
  // The two histories together would be 2^30 floats, or 2^32 bytes, which is beyond int.
  EXPECT_EQ(ovksIIRSparseGetStateSize_32f(1, 1, 1 << 29, 1 << 29, &size), StatusSizeBeyondIntRange);
  // 1 at delay 0, 0.5 at delay 1: 1, 0.5, 0.25, 0.125 in one call or four.
  std::vector<uint8_t> mem(160);
  const float taps[2] = {1.0f, 0.5f}, x[4] = {1, 0, 0, 0};
  const int32_t pos[2] = {0, 1};
  IirSparseState* st = nullptr;
  float y[4];
  ASSERT_EQ(ovksIIRSparseInit_32f(&st, taps, pos, 1, 1, nullptr, mem.data()), StatusOk);
  ASSERT_EQ(ovksIIRSparse_32f(x, y, 4, st), StatusOk);
  // The impulse gives 1, and each later output is half of the one before it, fed back through the
  // tap at delay 1.
  EXPECT_EQ(std::vector<float>(y, y + 4), (std::vector<float>{1, 0.5f, 0.25f, 0.125f}));
  // A new Init with a null line clears the history. Without it the past output 0.125 would be fed
  // back and the first result would be 1 + 0.5 * 0.125 = 1.0625.
  ASSERT_EQ(ovksIIRSparseInit_32f(&st, taps, pos, 1, 1, nullptr, mem.data()), StatusOk);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(ovksIIRSparse_32f(x + i, y + i, 1, st), StatusOk);
  EXPECT_EQ(std::vector<float>(y, y + 4), (std::vector<float>{1, 0.5f, 0.25f, 0.125f}));
  // Checks in order, nothing written.
  ovktest::GuardedBytes g(256);
  // After the two zero counts come a feedback delay of 0, equal feed-forward delays, descending
  // ones, equal feedback delays and a negative delay. The counts tell where the shared position
  // list splits: {2, 2, 1} with 2 and 1 is {2, 2} and {1}.
  struct C { std::vector<int32_t> pos; int ff, fb; StatusCode want; } cases[] = {
      {{0, 1}, 1, 0, StatusBadIirOrder}, {{0, 1}, 0, 1, StatusBadIirOrder}, {{0, 0}, 1, 1, StatusBadSparsePattern},
      {{2, 2, 1}, 2, 1, StatusBadSparsePattern}, {{3, 1, 1}, 2, 1, StatusBadSparsePattern},
      {{0, 2, 2}, 1, 2, StatusBadSparsePattern}, {{-1, 1}, 1, 1, StatusBadSparsePattern},
  };
  // Three taps cover the largest case, where the two counts add up to 3.
  const float t3[3] = {1, 1, 1};
  for (const auto& c : cases) {
    g.snapshot();
    IirSparseState* s2 = nullptr;
    EXPECT_EQ(ovksIIRSparseInit_32f(&s2, t3, c.pos.data(), c.ff, c.fb, nullptr, g.data()), c.want);
    EXPECT_TRUE(g.unchanged());
  }
  // One pointer is null at a time, so each check is exercised on its own.
  EXPECT_EQ(ovksIIRSparseInit_32f(nullptr, taps, pos, 1, 1, nullptr, g.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRSparseInit_32f(&st, nullptr, pos, 1, 1, nullptr, g.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRSparseInit_32f(&st, taps, nullptr, 1, 1, nullptr, g.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRSparseInit_32f(&st, taps, pos, 1, 1, nullptr, nullptr), StatusNullPointer);
  ovktest::Guarded<float> out(4);
  // The calls below are all rejected, so none may write an output, not even the ones where only
  // another argument is wrong.
  out.snapshot();
  EXPECT_EQ(ovksIIRSparse_32f(x, out.data(), 0, st), StatusBadSize);
  EXPECT_EQ(ovksIIRSparse_32f(nullptr, out.data(), 4, st), StatusNullPointer);
  EXPECT_EQ(ovksIIRSparse_32f(x, nullptr, 4, st), StatusNullPointer);
  EXPECT_EQ(ovksIIRSparse_32f(x, out.data(), 4, nullptr), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
