// LMS adaptive FIR against scalar models of its arithmetic (bit for bit):
// the single-precision dot product in one 8-lane accumulator up to 104 taps
// and four accumulators from 105, taps moved by fused steps; the 16-bit form's
// sequential sum below 8 taps and four partial sums of product pairs (rotated
// when the window lies 4 bytes past a 16-byte boundary) from 8, taps moved by
// separate products and sums, outputs rounded to nearest even and saturated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

// Adds lane i to lane i + 4 first, then combines those sums. Float addition is not associative, so
// another order could change the last bit and break the exact comparisons.
float reduce8(const float* a) { return ((a[0] + a[4]) + (a[1] + a[5])) + ((a[2] + a[6]) + (a[3] + a[7])); }

// Dot product of the reversed taps with the window w, oldest sample first. Each step is a single
// fused operation, and the order of accumulation and merging is part of the expected result.
float dot32f(const std::vector<float>& t, const float* w) {
  const int L = int(t.size());
  if (L <= 104) {
    float a[8] = {};
    for (int j = 0; j < L; ++j) a[j % 8] = std::fma(t[j], w[j], a[j % 8]);
    return reduce8(a);
  }
  float q[4][8] = {};
  const int whole = L / 32 * 32;
  // j % 32 / 8 selects the accumulator and j % 8 the lane, so j = 45 goes to accumulator 1, lane
  // 5.
  for (int j = 0; j < whole; ++j) q[(j % 32) / 8][j % 8] = std::fma(t[j], w[j], q[(j % 32) / 8][j % 8]);
  // Accumulators 2 and 3 fold into 0 before the leftovers are added, while accumulator 1 stays
  // apart until after the optional 16-tap step. For L = 116, whole is 96, that step takes taps 96
  // to 111, and the last four go singly into the merged lanes.
  for (int l = 0; l < 8; ++l) q[0][l] = (q[0][l] + q[2][l]) + q[3][l];
  int j = whole;
  if (L % 32 >= 16) {
    for (int l = 0; l < 8; ++l) q[0][l] = std::fma(t[j + l], w[j + l], q[0][l]);
    for (int l = 0; l < 8; ++l) q[1][l] = std::fma(t[j + 8 + l], w[j + 8 + l], q[1][l]);
    j += 16;
  }
  for (int l = 0; l < 8; ++l) q[1][l] = q[1][l] + q[0][l];
  for (; j < L; ++j) q[1][j % 8] = std::fma(t[j], w[j], q[1][j % 8]);
  return reduce8(q[1]);
}

// Dot product for the 16-bit form. Each product is rounded before it is added, unlike the fused
// steps of dot32f, so contracting these expressions into fused operations could break the bit
// match.
float dot16(const std::vector<float>& t, const float* w, bool rotate) {
  const int L = int(t.size());
  if (L < 8) {
    float s = 0;
    for (int j = 0; j < L; ++j) s = s + t[j] * w[j];
    return s;
  }
  float s[4] = {};
  const int whole = L / 8 * 8;
  for (int j = 0; j < whole; j += 8)
    for (int c = 0; c < 4; ++c) {
      // Products four taps apart are added to each other first, and only their sum goes into the
      // partial sum.
      const float p = t[j + c] * w[j + c] + t[j + 4 + c] * w[j + 4 + c];
      // Rotation alone leaves the final total unchanged, since the last line still pairs the same
      // sums. It matters when L is not a multiple of 8, because the leftovers below go into
      // unrotated lanes.
      s[rotate ? (c + 1) % 4 : c] += p;
    }
  int j = whole;
  // Leftovers are taken as four, two and one. For L = 13, taps 0 to 7 go in pairs, 8 to 11 here,
  // and tap 12 into s[0].
  if (L % 8 >= 4) {
    for (int c = 0; c < 4; ++c) s[c] = s[c] + t[j + c] * w[j + c];
    j += 4;
  }
  if (L % 4 >= 2) {
    s[0] = s[0] + t[j] * w[j];
    s[1] = s[1] + t[j + 1] * w[j + 1];
    j += 2;
  }
  if (L & 1) s[0] = s[0] + t[j] * w[j];
  return (s[0] + s[2]) + (s[1] + s[3]);
}

int16_t round16(float y) {
  const float r = std::nearbyint(y);
  // NaN must be caught before the clamp, since this min and max would turn it into 32767. Clamping
  // in turn precedes the cast, because converting an out-of-range float to an integer is
  // undefined.
  if (std::isnan(r)) return -32768;
  return int16_t(std::max(-32768.0f, std::min(32767.0f, r)));
}

// A model state: reversed taps and the stream so far (history first).
struct Model {
  // t[j] holds h[L - 1 - j], so taps and window both run from oldest to newest. The stream only
  // grows, and its last L entries are the current delay line.
  std::vector<float> t, stream;
  int L;
  // Unrolls the circular line starting at its oldest entry k. With L = 4 and k = 2, the stream
  // begins with line[2], line[3], line[0], line[1].
  Model(const std::vector<float>& h, const std::vector<float>& line, int k) : L(int(h.size())) {
    for (int j = 0; j < L; ++j) t.push_back(h[L - 1 - j]);
    for (int m = 0; m < L; ++m) stream.push_back(line[(k + m) % L]);
  }
  // One call; `phase(n)` gives the 16-bit window's address phase (mod 4).
  std::vector<float> run32f(const std::vector<float>& x, const std::vector<float>& ref, float mu) {
    const float mu2 = mu + mu;
    std::vector<float> out;
    for (size_t n = 0; n < x.size(); ++n) {
      stream.push_back(x[n]);
      // The pointer is taken afresh for each sample because push_back may reallocate the stream.
      // The window includes the new sample, so t[L - 1], which is h[0], multiplies x[n].
      const float* w = stream.data() + stream.size() - L;
      const float y = dot32f(t, w);
      out.push_back(y);
      // The output is computed before the taps move, so an update first affects the next sample.
      const float e = (ref[n] - y) * mu2;
      for (int j = 0; j < L; ++j) t[j] = std::fma(e, w[j], t[j]);
    }
    return out;
  }
  // Same flow as run32f, with samples held as floats, which represent every int16_t exactly. The
  // starting index k is needed only to work out the window's address phase.
  std::vector<int16_t> run16(const std::vector<int16_t>& x, const std::vector<int16_t>& ref, float mu, int k) {
    const float mu2 = mu + mu;
    std::vector<int16_t> out;
    for (size_t n = 0; n < x.size(); ++n) {
      stream.push_back(x[n]);
      const float* w = stream.data() + stream.size() - L;
      // The phase starts from k + 1 for the first 2048 samples, then restarts at 0 for every
      // further 2048. With k = 0, sample 0 has phase 1 and rotates, sample 2048 has phase 0 and
      // sample 2049 rotates again.
      const int phase = n < 2048 ? int((k + 1 + n) % 4) : int((n - 2048) % 2048 % 4);
      const float y = dot16(t, w, phase == 1);
      out.push_back(round16(y));
      // The error uses the unrounded y, not the saturated 16-bit output.
      const float e = (float(ref[n]) - y) * mu2;
      for (int j = 0; j < L; ++j) t[j] = t[j] + e * w[j];
    }
    return out;
  }
};

std::vector<float> uniform(size_t n, std::mt19937& g, float lo, float hi) {
  std::uniform_real_distribution<float> u(lo, hi);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

TEST(Lms, SinglePrecisionAgainstTheModel) {
  // Lengths sit on both sides of the 8-lane width and of the change from one accumulator to four
  // at 105 taps.
  for (int L : {1, 7, 8, 9, 16, 17, 33, 104, 105, 129, 300}) {
    std::mt19937 g(L);
    // All data comes from one generator seeded by L, so adding or reordering draws changes every
    // later input of that length.
    const auto h = uniform(L, g, -0.2f, 0.2f), line = uniform(L, g, -1, 1);
    const int k = int(g() % L);
    int size = 0;
    ASSERT_EQ(ovksFIRLMSGetStateSize_32f(L, 0, &size), StatusOk);
    ovktest::GuardedBytes mem(size);
    FirLmsState* st = nullptr;
    ASSERT_EQ(ovksFIRLMSInit_32f(&st, h.data(), L, line.data(), k, mem.data()), StatusOk);
    Model m(h, line, k);
    // One state serves all five calls, so taps and history must carry over between them as they do
    // in the model. The max keeps the last length at 1 when L is 1.
    for (int len : {1, L, L + 1, 3 * L + 5, std::max(1, L - 1)}) {
      const auto x = uniform(len, g, -1, 1), ref = uniform(len, g, -1, 1);
      ovktest::Guarded<float> out(len);
      ASSERT_EQ(ovksFIRLMS_32f(x.data(), ref.data(), out.data(), len, 0.01f, st), StatusOk);
      const auto want = m.run32f(x, ref, 0.01f);
      for (int n = 0; n < len; ++n) ASSERT_EQ(out[n], want[n]) << "L " << L << " len " << len << " n " << n;
      std::vector<float> taps(L);
      ASSERT_EQ(ovksFIRLMSGetTaps_32f(st, taps.data()), StatusOk);
      // The library returns taps in the order of h, the reverse of the model's t.
      for (int i = 0; i < L; ++i) ASSERT_EQ(taps[i], m.t[L - 1 - i]) << "L " << L << " tap " << i;
      std::vector<float> dl(L);
      int idx = -1;
      ASSERT_EQ(ovksFIRLMSGetDlyLine_32f(st, dl.data(), &idx), StatusOk);
      // After filtering, the line is reported oldest first from index 0, whatever k was at the
      // start.
      EXPECT_EQ(idx, 0);
      for (int i = 0; i < L; ++i) ASSERT_EQ(dl[i], m.stream[m.stream.size() - L + i]);
    }
    EXPECT_TRUE(mem.canariesIntact());
  }
}

TEST(Lms, SixteenBitAgainstTheModel) {
  for (int L : {1, 7, 8, 9, 12, 13, 300, 2100}) {
    // Each length gets a fresh state here. The lengths end exactly at 2048 samples, one past it,
    // well beyond it, and far short of it, covering the phase restart in run16.
    for (int len : {2048, 2049, 5000, 100}) {
      std::mt19937 g(L * 7 + len);
      const auto h = uniform(L, g, -0.05f, 0.05f);
      std::vector<int16_t> line(L);
      // g() is unsigned, so the remainder is converted to int before subtracting; otherwise the
      // negative half would wrap.
      for (auto& v : line) v = int16_t(int(g() % 2000) - 1000);
      const int k = int(g() % L);
      int size = 0;
      ASSERT_EQ(ovksFIRLMSGetStateSize32f_16s(L, 0, &size), StatusOk);
      ovktest::GuardedBytes mem(size);
      FirLmsState* st = nullptr;
      ASSERT_EQ(ovksFIRLMSInit32f_16s(&st, h.data(), L, line.data(), k, mem.data()), StatusOk);
      std::vector<float> lf(line.begin(), line.end());
      Model m(h, lf, k);
      std::vector<int16_t> x(len), ref(len);
      for (auto& v : x) v = int16_t(int(g() % 4000) - 2000);
      for (auto& v : ref) v = int16_t(int(g() % 4000) - 2000);
      ovktest::Guarded<int16_t> out(len);
      // A step small enough for the filter to stay stable at every length.
      const float mu = 5e-8f / float(L + 8);
      ASSERT_EQ(ovksFIRLMS32f_16s(x.data(), ref.data(), out.data(), len, mu, st), StatusOk);
      const auto want = m.run16(x, ref, mu, k);
      for (int n = 0; n < len; ++n) ASSERT_EQ(out[n], want[n]) << "L " << L << " len " << len << " n " << n;
      std::vector<float> taps(L);
      ASSERT_EQ(ovksFIRLMSGetTaps32f_16s(st, taps.data()), StatusOk);
      for (int i = 0; i < L; ++i) ASSERT_EQ(taps[i], m.t[L - 1 - i]) << "L " << L << " len " << len << " tap " << i;
      std::vector<int16_t> dl(L);
      int idx = -1;
      ASSERT_EQ(ovksFIRLMSGetDlyLine32f_16s(st, dl.data(), &idx), StatusOk);
      EXPECT_EQ(idx, 0);
      for (int i = 0; i < L; ++i) ASSERT_EQ(dl[i], int16_t(m.stream[m.stream.size() - L + i]));
      EXPECT_TRUE(mem.canariesIntact());
    }
  }
}

TEST(Lms, RoundingSizesAndLines) {
  // Byte counts are compared exactly, so a change in state layout shows up here. The 8-tap figure,
  // 16656, is also hard-coded as a buffer size in the Checks test.
  struct S { int L, a, b; } sizes[] = {{1, 416, 16528}, {8, 544, 16656}, {2048, 73984, 73904}};
  for (const auto& s : sizes) {
    int a = 0, b = 0;
    ASSERT_EQ(ovksFIRLMSGetStateSize_32f(s.L, 5, &a), StatusOk);
    ASSERT_EQ(ovksFIRLMSGetStateSize32f_16s(s.L, 5, &b), StatusOk);
    EXPECT_EQ(a, s.a);
    EXPECT_EQ(b, s.b);
  }
  // y = h0 x(n) + h1 x(n - 1): ties to even, saturation, NaN.
  struct R { float h0, h1; int16_t prev, cur, want; } cases[] = {
      {0.5f, 0.5f, 32767, 32766, 32766},   {1.0f, 0.5f, 1, 32767, 32767},  {1.0f, 0.5f, -1, -32768, -32768},
      {1e5f, 0.0f, 0, 30000, 32767},       {NAN, 0.0f, 0, 1, -32768},      {0.5f, 0.5f, 3, 2, 2},
  };
  // The first case gives 0.5 * 32766 + 0.5 * 32767 = 32766.5, a tie that goes to the even 32766.
  // The second gives 32767.5, which rounds to 32768 and is then clamped to 32767.
  for (const auto& c : cases) {
    int size = 0;
    ASSERT_EQ(ovksFIRLMSGetStateSize32f_16s(2, 0, &size), StatusOk);
    std::vector<uint8_t> mem(size);
    FirLmsState* st = nullptr;
    const float h[2] = {c.h0, c.h1};
    const int16_t line[2] = {0, c.prev};  // the sample one step back is the newest
    ASSERT_EQ(ovksFIRLMSInit32f_16s(&st, h, 2, line, 0, mem.data()), StatusOk);
    int16_t out = 0, ref = 0;
    // One sample with a zero step isolates output rounding, as the taps have no earlier update to
    // reflect. Shifting in cur drops the leading 0 and leaves the window as prev, cur.
    ASSERT_EQ(ovksFIRLMS32f_16s(&c.cur, &ref, &out, 1, 0.0f, st), StatusOk);
    EXPECT_EQ(out, c.want) << c.h0 << " " << c.prev << " " << c.cur;
  }
  // Zero taps and line: output 0, then only h[0] moves, by 2 mu ref(0) x(0).
  int size = 0;
  ASSERT_EQ(ovksFIRLMSGetStateSize_32f(4, 0, &size), StatusOk);
  std::vector<uint8_t> mem(size);
  FirLmsState* st = nullptr;
  ASSERT_EQ(ovksFIRLMSInit_32f(&st, nullptr, 4, nullptr, 0, mem.data()), StatusOk);
  const float x = 2.0f, ref = 3.0f;
  float y = 9;
  // The scaled error is (3 - 0) * 2 * 0.25 = 1.5, and 1.5 * 2 moves h[0] to 3. The other taps meet
  // zero history and stay at 0.
  ASSERT_EQ(ovksFIRLMS_32f(&x, &ref, &y, 1, 0.25f, st), StatusOk);
  EXPECT_EQ(y, 0.0f);
  float taps[4];
  ASSERT_EQ(ovksFIRLMSGetTaps_32f(st, taps), StatusOk);
  EXPECT_EQ(taps[0], 3.0f);
  EXPECT_EQ(taps[1], 0.0f);
  EXPECT_EQ(taps[3], 0.0f);
  // Set then Get returns the line and index as stored.
  const float line[4] = {1, 2, 3, 4};
  float back[4];
  int idx = 0;
  ASSERT_EQ(ovksFIRLMSSetDlyLine_32f(st, line, 2), StatusOk);
  ASSERT_EQ(ovksFIRLMSGetDlyLine_32f(st, back, &idx), StatusOk);
  // Without a filter call in between, the index is not normalised to 0 and the entries keep their
  // stored positions.
  EXPECT_EQ(idx, 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back[i], line[i]);
}

TEST(Lms, Checks) {
  int size = 0;
  EXPECT_EQ(ovksFIRLMSGetStateSize_32f(0, 0, &size), StatusBadTapsLength);
  EXPECT_EQ(ovksFIRLMSGetStateSize32f_16s(4, 0, nullptr), StatusNullPointer);
  ASSERT_EQ(ovksFIRLMSGetStateSize_32f(4, 0, &size), StatusOk);
  ovktest::GuardedBytes mem(size), other(16656);
  FirLmsState *st = nullptr, *st16 = nullptr;
  mem.snapshot();
  EXPECT_EQ(ovksFIRLMSInit_32f(nullptr, nullptr, 4, nullptr, 0, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMSInit_32f(&st, nullptr, 4, nullptr, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMSInit_32f(&st, nullptr, 0, nullptr, 0, mem.data()), StatusBadTapsLength);
  // A valid starting index runs from 0 to L - 1, so both 4 and -1 are refused for four taps.
  EXPECT_EQ(ovksFIRLMSInit_32f(&st, nullptr, 4, nullptr, 4, mem.data()), StatusOutOfRange);
  EXPECT_EQ(ovksFIRLMSInit_32f(&st, nullptr, 4, nullptr, -1, mem.data()), StatusOutOfRange);
  EXPECT_TRUE(mem.unchanged());
  ASSERT_EQ(ovksFIRLMSInit_32f(&st, nullptr, 4, nullptr, 0, mem.data()), StatusOk);
  // st16 exists to supply a state of the wrong kind to the single-precision functions below.
  ASSERT_EQ(ovksFIRLMSInit32f_16s(&st16, nullptr, 8, nullptr, 0, other.data()), StatusOk);
  const float x[4] = {1, 2, 3, 4};
  const int16_t x16[4] = {1, 2, 3, 4};
  ovktest::Guarded<float> out(4);
  ovktest::Guarded<int16_t> out16(4);
  float taps[8];
  int idx = 0;
  // The successful init wrote to mem, so a new snapshot is needed before the next group of failing
  // calls.
  mem.snapshot();
  out.snapshot();
  out16.snapshot();
  EXPECT_EQ(ovksFIRLMS_32f(nullptr, x, out.data(), 0, 0.1f, st), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMS_32f(x, nullptr, out.data(), 4, 0.1f, st), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMS_32f(x, x, nullptr, 4, 0.1f, st), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMS_32f(x, x, out.data(), 4, 0.1f, nullptr), StatusNullPointer);
  // This state is also of the wrong kind, yet the size error is returned, so the length is checked
  // before the state's type. The next call has a valid length and reaches the mismatch.
  EXPECT_EQ(ovksFIRLMS_32f(x, x, out.data(), 0, 0.1f, st16), StatusBadSize);
  EXPECT_EQ(ovksFIRLMS_32f(x, x, out.data(), 4, 0.1f, st16), StatusSpecMismatch);
  EXPECT_EQ(ovksFIRLMS32f_16s(x16, x16, out16.data(), 4, 0.1f, st), StatusSpecMismatch);
  EXPECT_EQ(ovksFIRLMSGetTaps_32f(st, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMSGetTaps32f_16s(st, taps), StatusSpecMismatch);
  EXPECT_EQ(ovksFIRLMSGetDlyLine_32f(st, taps, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMSGetDlyLine_32f(st16, taps, &idx), StatusSpecMismatch);
  EXPECT_EQ(ovksFIRLMSSetDlyLine_32f(nullptr, x, 0), StatusNullPointer);
  EXPECT_EQ(ovksFIRLMSSetDlyLine_32f(st16, x, 0), StatusSpecMismatch);
  EXPECT_EQ(ovksFIRLMSSetDlyLine_32f(st, x, 4), StatusOutOfRange);
  // None of the rejected calls may alter the taps, the delay line or the outputs.
  EXPECT_TRUE(mem.unchanged());
  EXPECT_TRUE(out.unchanged());
  EXPECT_TRUE(out16.unchanged());
}

}  // namespace
