// Streaming wavelet analysis and synthesis against long-double filter banks:
// output k of an analysis band is sum_j h[j] x[2k - o - j]; sample m of a
// synthesis band sum_j g[j] u[m - o' - j] over the zero-stuffed
// coefficients (o' = 1 for o = -1). Streams are fed in uneven pieces, in
// every sample form, with the delay lines read, set and continued.
// Bound: (L + 2) 2^-24 of the sum of |terms| (float sums of L products).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ld = long double;

// One band's filter: its taps and the offset that shifts the samples they see. Offsets from -1 up
// are used here; -2 is rejected in the checks below.
struct Filter {
  std::vector<float> taps;
  int offs;
  int len() const { return int(taps.size()); }
};

Filter randomFilter(int len, int offs, uint32_t seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  Filter f{std::vector<float>(len), offs};
  for (auto& t : f.taps) t = u(g);
  return f;
}

// A stream with `history` samples before index 0.
struct Stream {
  std::vector<ld> v;
  int history;
  // Samples before the history read as 0, matching a freshly initialised delay line. There is no
  // upper check, so callers must push the samples a reference needs before asking for it.
  ld at(long long i) const { return i < -history ? 0 : v[size_t(i + history)]; }
};

// Analysis output k and the sum of |terms|.
std::pair<ld, ld> fwdRef(const Filter& f, const Stream& x, long long k) {
  ld s = 0, mag = 0;
  for (int j = 0; j < f.len(); ++j) {
    // Offset -1 lets tap 0 reach x[2k + 1], so both samples of a pair must be in the stream before
    // output k is computed.
    const ld t = ld(f.taps[j]) * x.at(2 * k - f.offs - j);
    s += t;
    // The bound is built on the sum of magnitudes, since s itself can cancel to nearly 0 while its
    // rounding error does not.
    mag += std::fabs(t);
  }
  return {s, mag};
}

// Synthesis sample m of one band over coefficients c.
std::pair<ld, ld> invRef(const Filter& f, const Stream& c, long long m) {
  const int o = f.offs == -1 ? 1 : f.offs;
  ld s = 0, mag = 0;
  for (int j = 0; j < f.len(); ++j) {
    const long long i = m - o - j;
    // Odd positions are the stuffed zeros. The test also holds for negative i, and an even one
    // halves exactly: i = -2 reads c[-1], the newest coefficient of the history.
    if (i & 1) continue;
    const ld t = ld(f.taps[j]) * c.at(i >> 1);
    s += t;
    mag += std::fabs(t);
  }
  return {s, mag};
}

// Output 0 reaches back to x[-(len + offs - 1)], so that many past samples are kept: 5 taps at
// offset 2 need 6. One tap at offset -1 would give -1, which is raised to 0.
int fwdLineLen(const Filter& f) { return std::max(0, f.len() + f.offs - 1); }
// Sample 0 reaches back len + o - 1 positions, and half of them, rounded down, hold coefficients:
// 9 taps at offset 1 need 9 / 2 = 4.
int invLineLen(const Filter& f) { return (f.len() + (f.offs == -1 ? 1 : f.offs) - 1) / 2; }

// The pointer is a type tag for overload choice. Callers pass a null T*, which is never read.
constexpr DataTypeCode typeOf(float*) { return Type32f; }
constexpr DataTypeCode typeOf(uint8_t*) { return Type8u; }
constexpr DataTypeCode typeOf(uint16_t*) { return Type16u; }
constexpr DataTypeCode typeOf(int16_t*) { return Type16s; }

// Per-form entry points.
template <class T>
struct Fwd;
// Binds the four entry points of one sample form to its type, so that a single template can test
// the forms. T is the source type here.
#define OVK_WT_FWD(T, S)                                                                             \
  template <>                                                                                        \
  struct Fwd<T> {                                                                                    \
    static constexpr auto init = ovksWTFwdInit_##S;                                                  \
    static constexpr auto run = ovksWTFwd_##S;                                                       \
    static constexpr auto set = ovksWTFwdSetDlyLine_##S;                                             \
    static constexpr auto get = ovksWTFwdGetDlyLine_##S;                                             \
  };
OVK_WT_FWD(float, 32f)
OVK_WT_FWD(uint8_t, 8u32f)
OVK_WT_FWD(uint16_t, 16u32f)
OVK_WT_FWD(int16_t, 16s32f)
template <class T>
struct Inv;
// T is the destination type here, so the integer suffixes name it last.
#define OVK_WT_INV(T, S)                                                                             \
  template <>                                                                                        \
  struct Inv<T> {                                                                                    \
    static constexpr auto init = ovksWTInvInit_##S;                                                  \
    static constexpr auto run = ovksWTInv_##S;                                                       \
    static constexpr auto set = ovksWTInvSetDlyLine_##S;                                             \
    static constexpr auto get = ovksWTInvGetDlyLine_##S;                                             \
  };
OVK_WT_INV(float, 32f)
OVK_WT_INV(uint8_t, 32f8u)
OVK_WT_INV(uint16_t, 32f16u)
OVK_WT_INV(int16_t, 32f16s)

// A state in a block of exactly the queried size, its start `shift` bytes
// past a 64-byte boundary.
struct Block {
  // The memory sits behind a pointer so that p stays valid when the Block is returned or moved.
  std::unique_ptr<ovktest::GuardedBytes> mem;
  void* p = nullptr;
};
Block block(int size, int shift) {
  Block b;
  // Fills shift + size + pad up to a multiple of 64: size 512 and shift 13 give pad 51, together
  // 576. Padding that ends on a 64-byte boundary thus puts the start 13 bytes past one.
  const int pad = (64 - (size + shift) % 64) % 64;
  b.mem = std::make_unique<ovktest::GuardedBytes>(size, pad);
  b.p = b.mem->data();
  return b;
}

// Integer types are drawn over their full range; the int16_t case subtracts in int, giving -32768
// to 32767.
template <class T>
T sample(std::mt19937& g) {
  if constexpr (std::is_same_v<T, float>) return std::uniform_real_distribution<float>(-1.0f, 1.0f)(g);
  else if constexpr (std::is_same_v<T, uint8_t>) return T(g() & 0xFF);
  else if constexpr (std::is_same_v<T, uint16_t>) return T(g() & 0xFFFF);
  else return T(int(g() & 0xFFFF) - 32768);
}

// Outputs per call, 673 in total. The smallest pieces bring in fewer samples than the longer delay
// lines hold, so a line has to carry over several calls.
const int kPieces[] = {1, 3, 2, 7, 50, 1, 600, 9};

// Takes one filter bank through its life: size query, init, zeroed delay lines, optional loading
// of lines, the pieces, then the lines left behind. The reference keeps the whole stream with its
// history, so state carried wrongly between calls shows up as a wrong output.
template <class T>
void analysisStream(const Filter& lo, const Filter& hi, int shift, bool loadLines) {
  int size = 0;
  ASSERT_EQ(ovksWTFwdGetSize(typeOf((T*)nullptr), lo.len(), lo.offs, hi.len(), hi.offs, &size), StatusOk);
  Block b = block(size, shift);
  auto* st = static_cast<WTFwdState*>(b.p);
  ASSERT_EQ(Fwd<T>::init(st, lo.taps.data(), lo.len(), lo.offs, hi.taps.data(), hi.len(), hi.offs), StatusOk);
  const int kl = fwdLineLen(lo), kh = fwdLineLen(hi);
  // The extra element is a marker: get must write kl and kh values and leave the 7 behind them. It
  // also keeps data() non-null when a line is empty.
  std::vector<float> dl(kl + 1, 7.0f), dh(kh + 1, 7.0f);
  ASSERT_EQ(Fwd<T>::get(st, dl.data(), dh.data()), StatusOk);
  for (int i = 0; i < kl; ++i) ASSERT_EQ(dl[i], 0.0f);
  for (int i = 0; i < kh; ++i) ASSERT_EQ(dh[i], 0.0f);
  EXPECT_EQ(dl[kl], 7.0f);
  EXPECT_EQ(dh[kh], 7.0f);
  std::mt19937 g(lo.len() * 31 + hi.offs + shift);
  Stream xl{{}, 0}, xh{{}, 0};
  if (loadLines) {
    // Values from -100 to 99 go to the unsigned forms too, so their lines have to hold signed
    // floats and not the source type.
    for (int i = 0; i < kl; ++i) dl[i] = float(int(g() % 200) - 100);
    for (int i = 0; i < kh; ++i) dh[i] = float(int(g() % 200) - 100);
    ASSERT_EQ(Fwd<T>::set(st, dl.data(), dh.data()), StatusOk);
    std::vector<float> rl(kl + 1), rh(kh + 1);
    ASSERT_EQ(Fwd<T>::get(st, rl.data(), rh.data()), StatusOk);
    for (int i = 0; i < kl; ++i) ASSERT_EQ(rl[i], dl[i]);
    for (int i = 0; i < kh; ++i) ASSERT_EQ(rh[i], dh[i]);
    // The line is ordered oldest first: dl[kl - 1] becomes x[-1].
    for (int i = 0; i < kl; ++i) xl.v.push_back(dl[i]);
    for (int i = 0; i < kh; ++i) xh.v.push_back(dh[i]);
    xl.history = kl;
    xh.history = kh;
  }
  long long k = 0;
  std::vector<ld> all;
  for (int piece : kPieces) {
    std::vector<T> src(2 * piece);
    for (auto& s : src) s = sample<T>(g);
    // Both reference streams get the new samples before the outputs are checked; they differ in
    // their history alone. The vector all leaves loaded history out.
    for (auto s : src) {
      xl.v.push_back(s);
      xh.v.push_back(s);
      all.push_back(s);
    }
    std::vector<float> ol(piece + 1, 9.0f), oh(piece + 1, 9.0f);
    ASSERT_EQ(Fwd<T>::run(src.data(), ol.data(), oh.data(), piece, st), StatusOk);
    ASSERT_EQ(ol[piece], 9.0f);
    ASSERT_EQ(oh[piece], 9.0f);
    for (int i = 0; i < piece; ++i, ++k) {
      for (int band = 0; band < 2; ++band) {
        const auto [want, mag] = fwdRef(band ? hi : lo, band ? xh : xl, k);
        const float got = band ? oh[i] : ol[i];
        const int L = band ? hi.len() : lo.len();
        ASSERT_LE(std::fabs(got - want), (L + 2) * std::ldexp(1.0L, -24) * mag)
            << "L " << L << " offs " << (band ? hi.offs : lo.offs) << " k " << k;
      }
    }
  }
  // The state was given exactly the queried size, so the canaries show whether init or a run
  // writes beyond it.
  EXPECT_TRUE(b.mem->canariesIntact());
  // The delay line after the stream: its last len + offs - 1 samples.
  std::vector<float> rl(kl + 1), rh(kh + 1);
  // 1346 samples have gone through and the longest line holds 19, so no loaded history is left and
  // the index into all stays above 0. Integer samples have at most 16 bits and are exact in float.
  ASSERT_EQ(Fwd<T>::get(st, rl.data(), rh.data()), StatusOk);
  for (int i = 0; i < kl; ++i) ASSERT_EQ(rl[i], float(all[all.size() - kl + i]));
  for (int i = 0; i < kh; ++i) ASSERT_EQ(rh[i], float(all[all.size() - kh + i]));
}

// The mirror of analysisStream: coefficients of both bands go in, two samples per pair come out,
// and the reference adds both bands at sample m.
template <class T>
void synthesisStream(const Filter& lo, const Filter& hi, int shift, bool loadLines) {
  int size = 0;
  ASSERT_EQ(ovksWTInvGetSize(typeOf((T*)nullptr), lo.len(), lo.offs, hi.len(), hi.offs, &size), StatusOk);
  Block b = block(size, shift);
  auto* st = static_cast<WTInvState*>(b.p);
  ASSERT_EQ(Inv<T>::init(st, lo.taps.data(), lo.len(), lo.offs, hi.taps.data(), hi.len(), hi.offs), StatusOk);
  const int kl = invLineLen(lo), kh = invLineLen(hi);
  std::vector<float> dl(kl + 1, 7.0f), dh(kh + 1, 7.0f);
  ASSERT_EQ(Inv<T>::get(st, dl.data(), dh.data()), StatusOk);
  for (int i = 0; i < kl; ++i) ASSERT_EQ(dl[i], 0.0f);
  for (int i = 0; i < kh; ++i) ASSERT_EQ(dh[i], 0.0f);
  EXPECT_EQ(dl[kl], 7.0f);
  EXPECT_EQ(dh[kh], 7.0f);
  std::mt19937 g(lo.len() * 17 + hi.offs + shift);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  // Integer destinations: coefficients that keep the sums inside the range.
  const float scale = std::is_same_v<T, float> ? 1.0f : std::is_same_v<T, uint8_t> ? 20.0f : 3000.0f;
  Stream cl{{}, 0}, ch{{}, 0};
  if (loadLines) {
    for (int i = 0; i < kl; ++i) dl[i] = scale * u(g);
    for (int i = 0; i < kh; ++i) dh[i] = scale * u(g);
    ASSERT_EQ(Inv<T>::set(st, dl.data(), dh.data()), StatusOk);
    std::vector<float> rl(kl + 1), rh(kh + 1);
    ASSERT_EQ(Inv<T>::get(st, rl.data(), rh.data()), StatusOk);
    for (int i = 0; i < kl; ++i) ASSERT_EQ(rl[i], dl[i]);
    for (int i = 0; i < kh; ++i) ASSERT_EQ(rh[i], dh[i]);
    for (int i = 0; i < kl; ++i) cl.v.push_back(dl[i]);
    for (int i = 0; i < kh; ++i) ch.v.push_back(dh[i]);
    cl.history = kl;
    ch.history = kh;
  }
  long long m = 0;
  for (int piece : kPieces) {
    std::vector<float> sl(piece), sh(piece);
    for (auto& v : sl) v = scale * u(g);
    for (auto& v : sh) v = scale * u(g);
    for (int i = 0; i < piece; ++i) {
      cl.v.push_back(sl[i]);
      ch.v.push_back(sh[i]);
    }
    std::vector<T> out(2 * piece + 1, T(9));
    ASSERT_EQ(Inv<T>::run(sl.data(), sh.data(), piece, out.data(), st), StatusOk);
    ASSERT_EQ(out[2 * piece], T(9));
    for (int i = 0; i < 2 * piece; ++i, ++m) {
      const auto [a, ma] = invRef(lo, cl, m);
      const auto [c, mc] = invRef(hi, ch, m);
      const ld want = a + c;
      // One unit more than the analysis bound, for adding the two band sums; the longer filter
      // sets the term count.
      const ld bound = (std::max(lo.len(), hi.len()) + 3) * std::ldexp(1.0L, -24) * (ma + mc);
      if constexpr (std::is_same_v<T, float>) {
        ASSERT_LE(std::fabs(out[i] - want), bound) << "L " << lo.len() << "/" << hi.len() << " m " << m;
      } else {
        const ld lo8 = std::is_same_v<T, int16_t> ? -32768 : 0, hi8 = std::is_same_v<T, uint8_t> ? 255 : std::is_same_v<T, uint16_t> ? 65535 : 32767;
        // An unsigned destination turns negative sums into 0, so the reference is clamped first;
        // the comparison then allows a half for rounding.
        const ld r = std::min(hi8, std::max(lo8, want));
        ASSERT_LE(std::fabs(ld(out[i]) - r), 0.5L + bound) << "L " << lo.len() << " m " << m;
      }
    }
  }
  EXPECT_TRUE(b.mem->canariesIntact());
}

struct Bank {
  int lenLow, offsLow, lenHigh, offsHigh;
};
// The first bank has one tap per band and empty delay lines; 17 taps at offset 3 give the longest
// analysis line, 19 samples.
const Bank kBanks[] = {
    {1, 0, 1, -1}, {2, 0, 2, 1},  {3, -1, 4, 0}, {5, 2, 3, 3},   {7, 0, 9, -1},
    {8, 5, 6, 4},  {9, 1, 1, 2},  {16, 0, 17, 3}, {4, -1, 2, -1}, {11, 6, 10, 7},
};

// The third argument places the state 0, 13, 40 or 63 bytes past a 64-byte boundary, and load
// repeats the run with preset delay lines.
TEST(WaveletForward, StreamsAgainstLongDouble) {
  for (const auto& k : kBanks) {
    const Filter lo = randomFilter(k.lenLow, k.offsLow, 1 + k.lenLow), hi = randomFilter(k.lenHigh, k.offsHigh, 2 + k.lenHigh);
    for (bool load : {false, true}) {
      analysisStream<float>(lo, hi, 0, load);
      analysisStream<uint8_t>(lo, hi, 13, load);
      analysisStream<uint16_t>(lo, hi, 40, load);
      analysisStream<int16_t>(lo, hi, 63, load);
    }
  }
}

TEST(WaveletInverse, StreamsAgainstLongDouble) {
  for (const auto& k : kBanks) {
    const Filter lo = randomFilter(k.lenLow, k.offsLow, 3 + k.lenLow), hi = randomFilter(k.lenHigh, k.offsHigh, 4 + k.lenHigh);
    for (bool load : {false, true}) {
      synthesisStream<float>(lo, hi, 0, load);
      synthesisStream<uint8_t>(lo, hi, 5, load);
      synthesisStream<uint16_t>(lo, hi, 32, load);
      synthesisStream<int16_t>(lo, hi, 63, load);
    }
  }
}

TEST(Wavelet, WorkedValues) {
  const float src[4] = {1, 2, 3, 4};
  const float half[2] = {0.5f, 0.5f}, diff[2] = {0.5f, -0.5f};
  // Averages of 1, 2, 3, 4: offset 0 gives 0.5 * 1 = 0.5 and 0.5 * (3 + 2) = 2.5, offset -1
  // averages the pairs to 1.5 and 3.5, and offset 1 first sees two samples before the stream,
  // hence 0.
  struct C { int offs; float a, b; } cases[] = {{0, 0.5f, 2.5f}, {-1, 1.5f, 3.5f}, {1, 0.0f, 1.5f}};
  for (const auto& c : cases) {
    int size = 0;
    ASSERT_EQ(ovksWTFwdGetSize(Type32f, 2, c.offs, 2, c.offs, &size), StatusOk);
    std::vector<uint8_t> mem(size);
    auto* st = reinterpret_cast<WTFwdState*>(mem.data());
    ASSERT_EQ(ovksWTFwdInit_32f(st, half, 2, c.offs, diff, 2, c.offs), StatusOk);
    float lo[2], hi[2];
    ASSERT_EQ(ovksWTFwd_32f(src, lo, hi, 2, st), StatusOk);
    EXPECT_EQ(lo[0], c.a);
    EXPECT_EQ(lo[1], c.b);
    if (c.offs == -1) {
      EXPECT_EQ(hi[0], 0.5f);
      EXPECT_EQ(hi[1], 0.5f);
      // Synthesis with {1, 1} and {-1, 1} at offset 0 restores the signal.
      const float one[2] = {1, 1}, alt[2] = {-1, 1};
      int isize = 0;
      ASSERT_EQ(ovksWTInvGetSize(Type8u, 2, 0, 2, 0, &isize), StatusOk);
      std::vector<uint8_t> imem(isize);
      auto* is = reinterpret_cast<WTInvState*>(imem.data());
      ASSERT_EQ(ovksWTInvInit_32f8u(is, one, 2, 0, alt, 2, 0), StatusOk);
      uint8_t back8[4];
      ASSERT_EQ(ovksWTInv_32f8u(lo, hi, 2, back8, is), StatusOk);
      ASSERT_EQ(ovksWTInvGetSize(Type32f, 2, 0, 2, 0, &isize), StatusOk);
      std::vector<uint8_t> fmem(isize);
      auto* fs = reinterpret_cast<WTInvState*>(fmem.data());
      ASSERT_EQ(ovksWTInvInit_32f(fs, one, 2, 0, alt, 2, 0), StatusOk);
      float back[4];
      ASSERT_EQ(ovksWTInv_32f(lo, hi, 2, back, fs), StatusOk);
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back[i], src[i]);
        EXPECT_EQ(back8[i], uint8_t(src[i]));
      }
    }
  }
  // One tap: offset 0 places a c[t] at even samples, offsets 1 and -1 at odd
  // ones; the 8u destination rounds to nearest even and saturates.
  const float coef[4] = {2.5f, 3.5f, -3.0f, 300.0f}, zero[4] = {0, 0, 0, 0}, one = 1.0f, nil = 0.0f;
  for (int offs : {0, 1, -1}) {
    int size = 0;
    ASSERT_EQ(ovksWTInvGetSize(Type8u, 1, offs, 1, 0, &size), StatusOk);
    std::vector<uint8_t> mem(size);
    auto* st = reinterpret_cast<WTInvState*>(mem.data());
    ASSERT_EQ(ovksWTInvInit_32f8u(st, &one, 1, offs, &nil, 1, 0), StatusOk);
    uint8_t out[8];
    ASSERT_EQ(ovksWTInv_32f8u(coef, zero, 4, out, st), StatusOk);
    const uint8_t even[8] = {2, 0, 4, 0, 0, 0, 255, 0}, odd[8] = {0, 2, 0, 4, 0, 0, 0, 255};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], offs == 0 ? even[i] : odd[i]) << offs << " " << i;
  }
}

// Pins exact byte counts, so a change in the state's size shows up here. The 8u form needs 4096
// bytes more than the 32f form of the same bank in both directions: 4608 against 512 and 4736
// against 640.
TEST(Wavelet, Sizes) {
  struct C { bool inv; DataTypeCode t; int ll, ol, lh, oh, want; } cases[] = {
      {false, Type32f, 2, 0, 2, 0, 512}, {false, Type8u, 2, 0, 2, 0, 4608}, {false, Type32f, 2, 1, 2, -1, 576},
      {false, Type16s, 9, 3, 7, 3, 5056}, {true, Type32f, 2, 0, 2, 0, 640}, {true, Type8u, 2, 0, 2, 0, 4736},
      {true, Type32f, 1, 0, 1, 0, 576},  {true, Type16s, 9, 3, 7, 3, 5120},
  };
  for (const auto& c : cases) {
    int size = 0;
    ASSERT_EQ((c.inv ? ovksWTInvGetSize : ovksWTFwdGetSize)(c.t, c.ll, c.ol, c.lh, c.oh, &size), StatusOk);
    EXPECT_EQ(size, c.want) << c.inv << " " << c.t << " " << c.ll;
  }
}

TEST(Wavelet, Checks) {
  for (auto getSize : {ovksWTFwdGetSize, ovksWTInvGetSize}) {
    int size = 5;
    EXPECT_EQ(getSize(Type32f, 2, 0, 2, 0, nullptr), StatusNullPointer);
    // Bad arguments are stacked to fix the order: type before length, and in the next call length
    // before offset.
    EXPECT_EQ(getSize(Type32u, 0, -2, 2, 0, &size), StatusBadDataType);
    EXPECT_EQ(getSize(Type32f, 0, -2, 2, 0, &size), StatusBadSize);
    EXPECT_EQ(getSize(Type32f, 2, 0, 0, 0, &size), StatusBadSize);
    EXPECT_EQ(getSize(Type32f, 2, -2, 2, 0, &size), StatusBadWaveletFilter);
    EXPECT_EQ(getSize(Type32f, 2, 0, 2, -2, &size), StatusBadWaveletFilter);
    EXPECT_EQ(getSize(Type32f, 1 << 28, 0, 2, 0, &size), StatusSizeBeyondIntRange);
    EXPECT_EQ(size, 5);
  }
  const float taps[2] = {0.5f, 0.5f};
  int size = 0;
  ASSERT_EQ(ovksWTFwdGetSize(Type8u, 2, 0, 2, 0, &size), StatusOk);
  // Sized for the forward state. The inverse init below gets the same block, but in calls that
  // must fail before they write to it.
  ovktest::GuardedBytes fm(size);
  auto* fs = reinterpret_cast<WTFwdState*>(fm.data());
  struct I { bool ns, nl, nh; int ll, ol, lh, oh; StatusCode want; } inits[] = {
      {true, false, false, 2, 0, 2, 0, StatusNullPointer},  {false, true, false, 2, 0, 2, 0, StatusNullPointer},
      {false, false, true, 2, 0, 2, 0, StatusNullPointer},  {false, false, false, 0, 0, 2, 0, StatusBadSize},
      {false, false, false, 2, -2, 2, 0, StatusBadWaveletFilter}, {false, false, false, 2, 0, 2, -3, StatusBadWaveletFilter},
  };
  for (const auto& c : inits) {
    fm.snapshot();
    EXPECT_EQ(ovksWTFwdInit_8u32f(c.ns ? nullptr : fs, c.nl ? nullptr : taps, c.ll, c.ol, c.nh ? nullptr : taps, c.lh, c.oh), c.want);
    EXPECT_EQ(ovksWTInvInit_32f8u(c.ns ? nullptr : reinterpret_cast<WTInvState*>(fs), c.nl ? nullptr : taps, c.ll, c.ol,
                                  c.nh ? nullptr : taps, c.lh, c.oh),
              c.want);
    EXPECT_TRUE(fm.unchanged());
  }
  ASSERT_EQ(ovksWTFwdInit_8u32f(fs, taps, 2, 0, taps, 2, 0), StatusOk);
  const uint8_t src8[8] = {};
  const float srcf[8] = {};
  ovktest::Guarded<float> lo(4), hi(4);
  float line[4];
  // The state is compared along with both outputs, as a rejected call must not advance the delay
  // lines either.
  auto unchanged = [&] { return lo.unchanged() && hi.unchanged() && fm.unchanged(); };
  auto snap = [&] { lo.snapshot(); hi.snapshot(); fm.snapshot(); };
  snap();
  EXPECT_EQ(ovksWTFwd_8u32f(nullptr, lo.data(), hi.data(), 2, fs), StatusNullPointer);
  EXPECT_EQ(ovksWTFwd_8u32f(src8, nullptr, hi.data(), 2, fs), StatusNullPointer);
  EXPECT_EQ(ovksWTFwd_8u32f(src8, lo.data(), nullptr, 2, fs), StatusNullPointer);
  EXPECT_EQ(ovksWTFwd_8u32f(src8, lo.data(), hi.data(), 2, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksWTFwd_8u32f(src8, lo.data(), hi.data(), 0, fs), StatusBadSize);
  // The length is 0 as well, so the state check has to come before the length check.
  EXPECT_EQ(ovksWTFwd_32f(srcf, lo.data(), hi.data(), 0, fs), StatusSpecMismatch);  // another form's state
  EXPECT_EQ(ovksWTInv_32f8u(srcf, srcf, 2, const_cast<uint8_t*>(src8), reinterpret_cast<WTInvState*>(fs)),
            StatusSpecMismatch);
  EXPECT_EQ(ovksWTFwdGetDlyLine_8u32f(nullptr, line, line), StatusNullPointer);
  EXPECT_EQ(ovksWTFwdGetDlyLine_8u32f(fs, nullptr, line), StatusNullPointer);
  EXPECT_EQ(ovksWTFwdSetDlyLine_8u32f(fs, line, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksWTFwdSetDlyLine_16s32f(fs, line, line), StatusSpecMismatch);
  EXPECT_TRUE(unchanged());
  // A damaged record: the low band's block pointer cleared.
  uint8_t* a = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(fs) + 63) & ~uintptr_t(63)) + 48;
  void* keep;
  std::memcpy(&keep, a, sizeof keep);
  std::memset(a, 0, sizeof keep);
  // A new snapshot is needed because clearing the pointer changed the block.
  snap();
  EXPECT_EQ(ovksWTFwd_8u32f(src8, lo.data(), hi.data(), 2, fs), StatusSpecMismatch);
  EXPECT_EQ(ovksWTFwd_8u32f(src8, lo.data(), hi.data(), 0, fs), StatusSpecMismatch);
  EXPECT_EQ(ovksWTFwdGetDlyLine_8u32f(fs, line, line), StatusSpecMismatch);
  EXPECT_TRUE(unchanged());
  // With the pointer restored the same state must work again, which shows that the rejected calls
  // left it usable.
  std::memcpy(a, &keep, sizeof keep);
  EXPECT_EQ(ovksWTFwd_8u32f(src8, lo.data(), hi.data(), 2, fs), StatusOk);
}

}  // namespace
