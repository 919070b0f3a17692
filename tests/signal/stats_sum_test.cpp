// Sums: bit-exact against scalar models of the documented accumulation
// orders, exact integer references for the scaled forms, argument errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Counts the elements before the next 32-byte boundary. An address 4 past one gives 28 bytes, or 7
// floats; the outer mask turns a full 32 into 0 for an address already on it.
int64_t headTo32(const void* p, int elem) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return static_cast<int64_t>(((32 - (a & 31)) & 31) / elem);
}

// Accurate single precision: 16 double lanes per block, then a 4-lane tail
// vector for 9 to 15 leftovers or a sequential tail below 9.
float modelAccur32f(const float* x, int64_t n) {
  double q[16] = {};
  const int64_t m = n / 16 * 16;
  for (int64_t b = 0; b < m; b += 16)
    for (int i = 0; i < 16; ++i) q[i] += double(x[b + i]);
  // The order of additions is part of the contract, since floating-point addition is not
  // associative. Lanes four apart are joined first, then c[0] with c[2] and c[1] with c[3];
  // another pairing may change the last bits.
  double c[4];
  for (int j = 0; j < 4; ++j) c[j] = (q[j] + q[4 + j]) + (q[8 + j] + q[12 + j]);
  double s = (c[0] + c[2]) + (c[1] + c[3]);
  // n = 24 leaves 8 values, added to s one after another. n = 25 leaves 9, which go through four
  // separate lanes that are summed before they meet s.
  if (n - m < 9) {
    for (int64_t i = m; i < n; ++i) s += double(x[i]);
  } else {
    double t[4] = {};
    for (int64_t i = m; i < n; ++i) t[(i - m) % 4] += double(x[i]);
    s = s + ((t[0] + t[2]) + (t[1] + t[3]));
  }
  // The only narrowing, so the sum is rounded to float once.
  return float(s);
}

// Fast float lanes over n floats, widened into d every 8192.
void modelFastBlocks(const float* p, int64_t n, double d[4]) {
  // Widens before adding, so the eight float lanes meet in double precision. Lane j and lane j + 4
  // go to d[j], which keeps even and odd lanes apart, as the complex sum needs.
  auto fold = [&](const float* v) {
    for (int j = 0; j < 4; ++j) d[j] += double(v[j]) + double(v[j + 4]);
  };
  int64_t pos = 0;
  // Each float lane takes 256 values per block and then restarts from zero, which limits how far
  // rounding in single precision can build up.
  for (int64_t k = 0; k < n / 8192; ++k) {
    float l[32] = {};
    for (int64_t g = 0; g < 8192; g += 32)
      for (int i = 0; i < 32; ++i) l[i] += p[pos + g + i];
    float v[8];
    for (int j = 0; j < 8; ++j) v[j] = (l[j] + l[16 + j]) + (l[8 + j] + l[24 + j]);
    fold(v);
    pos += 8192;
  }
  const int64_t r = n % 8192;
  float l[32] = {};
  const int64_t g32 = r / 32 * 32;
  for (int64_t g = 0; g < g32; g += 32)
    for (int i = 0; i < 32; ++i) l[i] += p[pos + g + i];
  pos += g32;
  // The halves stay apart because a leftover group of 16 is added to them before they are joined.
  // Joining first would give another order of additions.
  float s1[8], s2[8];
  for (int j = 0; j < 8; ++j) {
    s1[j] = l[j] + l[16 + j];
    s2[j] = l[8 + j] + l[24 + j];
  }
  if (r & 16) {
    for (int j = 0; j < 8; ++j) {
      s1[j] += p[pos + j];
      s2[j] += p[pos + 8 + j];
    }
    pos += 16;
  }
  float v[8];
  for (int j = 0; j < 8; ++j) v[j] = s1[j] + s2[j];
  // Walks the low bits of the remainder from large to small, filling lanes from 0 upward. A
  // remainder of 57 is one group of 32, then 16, 8 and 1.
  for (int step : {8, 4, 2, 1})
    if (r & step) {
      for (int j = 0; j < step; ++j) v[j] += p[pos + j];
      pos += step;
    }
  fold(v);
}

float modelFast32f(const float* x, int64_t n) {
  // An address that is not a multiple of 4 never reaches a 32-byte boundary in whole floats, so
  // the accurate order is used instead.
  if (reinterpret_cast<std::uintptr_t>(x) % 4) return modelAccur32f(x, n);
  // The head is cut to n, so a short array may end before the boundary and leave nothing for the
  // blocks.
  const int64_t h = std::min(headTo32(x, 4), n);
  float head = 0;
  for (int64_t i = 0; i < h; ++i) head += x[i];
  // The head is summed in float and enters lane 0 as the starting value, ahead of the block sums.
  double d[4] = {double(head), 0, 0, 0};
  modelFastBlocks(x + h, n - h, d);
  return float((d[0] + d[1]) + (d[2] + d[3]));
}

// Double scheme over n values; `cplx` keeps the lanes' parity.
template <class S>
void modelDoubleLanes(const S* x, int64_t n, int64_t h, bool cplx, double v[4]) {
  h = std::min(h, n);
  double l[16] = {};
  // Real data puts the whole head in lane 0. Complex data picks the lane from the distance to the
  // end of the head: with h = 3, scalar 1 goes to lane 0, where the body also starts with an
  // imaginary scalar, number 3.
  for (int64_t i = 0; i < h; ++i) l[cplx ? ((i - h) & 1) : 0] += double(x[i]);
  const S* p = x + h;
  const int64_t rest = n - h, m = rest / 16 * 16;
  for (int64_t b = 0; b < m; b += 16)
    for (int i = 0; i < 16; ++i) l[i] += double(p[b + i]);
  // Reduces 16 lanes to two groups of four, again joining lanes eight apart so that their parity
  // is kept.
  double u[4], w[4];
  for (int j = 0; j < 4; ++j) {
    u[j] = l[j] + l[8 + j];
    w[j] = l[4 + j] + l[12 + j];
  }
  int64_t pos = m;
  const int64_t r = rest - m;
  // A leftover group of 8 goes half to u and half to w before the two are joined, so this step
  // cannot move below the merge.
  if (r & 8) {
    for (int j = 0; j < 4; ++j) {
      u[j] += double(p[pos + j]);
      w[j] += double(p[pos + 4 + j]);
    }
    pos += 8;
  }
  for (int j = 0; j < 4; ++j) v[j] = u[j] + w[j];
  // Each step starts at an even position of the body, so a last single scalar falls in lane 0 with
  // the right parity.
  for (int step : {4, 2, 1})
    if (r & step) {
      for (int j = 0; j < step; ++j) v[j] += double(p[pos + j]);
      pos += step;
    }
}

// Data not aligned to its own element size gets no head, because stepping by whole elements would
// never reach the boundary.
int64_t alignedHead(const void* p, int elem) {
  return reinterpret_cast<std::uintptr_t>(p) % elem ? 0 : headTo32(p, elem);
}

double model64f(const double* x, int64_t n) {
  double v[4];
  modelDoubleLanes(x, n, alignedHead(x, 8), false, v);
  return (v[0] + v[1]) + (v[2] + v[3]);
}

template <class S>
void modelComplexDouble(const S* v, int64_t n, int64_t h, double out[2]) {
  double l[4];
  modelDoubleLanes(v, n, h, true, l);
  // Tells which part lane 0 holds. An odd head means the body starts with an imaginary scalar, so
  // lanes 0 and 2 belong to out[1]. The cap must match the one in modelDoubleLanes.
  const int first = int(std::min(h, n) & 1);
  out[first] = l[0] + l[2];
  out[first ^ 1] = l[1] + l[3];
}

Complex32f modelComplex32f(const Complex32f* x, int64_t len, bool fast) {
  const float* v = reinterpret_cast<const float*>(x);
  const bool al4 = reinterpret_cast<std::uintptr_t>(x) % 4 == 0;
  double parts[2];
  if (fast && al4) {
    const int64_t n = 2 * len, h = std::min(headTo32(v, 4), n);
    float head[2] = {0, 0};
    // The index counts scalars from the start of the data, so even ones are real and odd ones
    // imaginary however long the head is.
    for (int64_t i = 0; i < h; ++i) head[i & 1] += v[i];
    // After an odd head the body starts with an imaginary scalar and the real parts sit in the odd
    // lanes. re is the lane of the real part, and re ^ 1 that of the imaginary one.
    const int re = int(h & 1);
    double d[4] = {};
    d[re] = head[0];
    d[re ^ 1] = head[1];
    modelFastBlocks(v + h, n - h, d);
    parts[0] = d[re] + d[re + 2];
    parts[1] = d[re ^ 1] + d[(re ^ 1) + 2];
  } else {
    // Used without the fast hint too, and it still takes an aligned head, unlike the accurate
    // model for real floats, which starts its lanes at the first value.
    modelComplexDouble(v, 2 * len, al4 ? headTo32(v, 4) : 0, parts);
  }
  return {float(parts[0]), float(parts[1])};
}

// Comparing bit patterns shows a difference in the last place and tells -0 from +0, which == does
// not. memcpy reads the bits without breaking the aliasing rules.
uint32_t bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}
uint64_t bits(double f) {
  uint64_t b;
  std::memcpy(&b, &f, 8);
  return b;
}

// Lengths around every stage boundary of the kernels.
const int64_t kLengths[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 24, 25, 31, 32, 33, 47, 48, 63, 100, 1000,
                            8191, 8192, 8193, 8192 + 31, 3 * 8192 + 57};

// Values of very different magnitudes so that any change of order shows.
template <class T>
std::vector<T> awkward(size_t n, uint64_t seed) {
  auto v = ovktest::uniform<T>(n, T(-1), T(1), seed);
  // Exponents from -30 to 30 make small terms get lost against large ones at different moments, so
  // regrouping the additions changes the result. They use their own seed to stay independent of
  // the values.
  auto e = ovktest::uniform<int>(n, -30, 30, seed + 1);
  for (size_t i = 0; i < n; ++i) v[i] = std::ldexp(v[i], e[i]);
  return v;
}

TEST(Sum32f, MatchesTheAccumulationOrdersAtEveryLengthAndOffset) {
  const size_t maxLen = 3 * 8192 + 64;
  std::vector<float> storage(maxLen + 16);
  const auto data = awkward<float>(maxLen + 16, 11);
  std::memcpy(storage.data(), data.data(), data.size() * 4);
  // Eight float offsets pass through the eight possible positions inside 32 bytes, so the head
  // takes each length from 0 to 7.
  for (int off = 0; off < 8; ++off)
    for (int64_t n : kLengths) {
      const float* x = storage.data() + off;
      float got = -1;
      ASSERT_EQ(ovksSum_32f(x, int(n), &got, HintAccurate), StatusOk);
      EXPECT_EQ(bits(got), bits(modelAccur32f(x, n))) << n << " +" << off;
      // Hints that are neither fast nor accurate, known or not, must give the accurate result bit
      // for bit.
      for (AlgorithmHint h : {AlgorithmHint{HintNone}, 7, -3}) {
        float other = -1;
        ovksSum_32f(x, int(n), &other, h);
        EXPECT_EQ(bits(other), bits(got));
      }
      // The fast order is checked through the 64-bit length entry and the accurate one through the
      // int entry.
      ASSERT_EQ(ovksSum_32f_L(x, n, &got, HintFast), StatusOk);
      EXPECT_EQ(bits(got), bits(modelFast32f(x, n))) << n << " +" << off;
    }
  // A source that is not 4-byte aligned takes the accurate order in both.
  std::vector<unsigned char> raw(4 * 100 + 8);
  // One byte past an allocated start is not a multiple of 4, which forces the fallback of the fast
  // path.
  std::memcpy(raw.data() + 1, data.data(), 400);
  const float* odd = reinterpret_cast<const float*>(raw.data() + 1);
  float a, f;
  ovksSum_32f(odd, 100, &a, HintAccurate);
  ovksSum_32f(odd, 100, &f, HintFast);
  EXPECT_EQ(bits(a), bits(f));
}

TEST(Sum32f, WidensBeforeSingleLanesSaturate) {
  // 2^24 + 16 ones. A single float total would stop at 16777216, because 2^24 + 1 is not
  // representable; the expected sum is even and fits a float exactly.
  std::vector<float> ones(16777232, 1.0f);
  for (AlgorithmHint h : {AlgorithmHint{HintFast}, AlgorithmHint{HintAccurate}}) {
    float s = 0;
    ASSERT_EQ(ovksSum_32f(ones.data(), int(ones.size()), &s, h), StatusOk);
    EXPECT_EQ(s, 16777232.0f);
  }
}

TEST(Sum64f, MatchesTheAccumulationOrder) {
  const size_t maxLen = 3 * 8192 + 64;
  const auto data = awkward<double>(maxLen + 8, 12);
  std::vector<unsigned char> raw((maxLen + 8) * 8 + 8);
  // Four offsets are enough for doubles, as 32 bytes hold four of them.
  for (int off = 0; off < 4; ++off)
    for (int64_t n : kLengths) {
      const double* x = data.data() + off;
      double got = -1;
      ASSERT_EQ(ovksSum_64f(x, int(n), &got), StatusOk);
      EXPECT_EQ(bits(got), bits(model64f(x, n))) << n << " +" << off;
      ASSERT_EQ(ovksSum_64f_L(x, n, &got), StatusOk);
      EXPECT_EQ(bits(got), bits(model64f(x, n)));
    }
  // Misaligned doubles: any double order; compare with a long double sum.
  std::memcpy(raw.data() + 3, data.data(), 1000 * 8);
  const double* mis = reinterpret_cast<const double*>(raw.data() + 3);
  double got;
  ovksSum_64f(mis, 1000, &got);
  long double ref = 0;
  for (int i = 0; i < 1000; ++i) ref += data[i];
  // No bit comparison here, only closeness to the wider sum. The tiny constant keeps the tolerance
  // above zero if the sum itself is 0.
  EXPECT_NEAR(double(got), double(ref), 1e-12 * std::fabs(double(ref)) + 1e-300);
}

TEST(SumComplex, KeepsPartsApartInTheAccumulationOrders) {
  const size_t maxLen = 8192 + 64;
  const auto f = awkward<float>(2 * maxLen + 16, 13);
  const auto d = awkward<double>(2 * maxLen + 16, 14);
  // Odd offsets start a complex value in the middle of an 8-byte slot. The head then has an odd
  // number of scalars and the parts change lanes.
  for (int off = 0; off < 8; ++off)
    for (int64_t n : {1, 2, 3, 4, 5, 7, 8, 9, 13, 16, 17, 33, 100, 4095, 4096, 4097, 8192 + 5}) {
      const Complex32f* x = reinterpret_cast<const Complex32f*>(f.data() + off);
      for (bool fast : {false, true}) {
        Complex32f got{-1, -1};
        ASSERT_EQ(ovksSum_32fc(x, int(n), &got, fast ? HintFast : HintNone), StatusOk);
        const Complex32f want = modelComplex32f(x, n, fast);
        EXPECT_EQ(bits(got.re), bits(want.re)) << n << " +" << off << " fast " << fast;
        EXPECT_EQ(bits(got.im), bits(want.im)) << n << " +" << off << " fast " << fast;
      }
      if (off < 4) {
        const double* v = d.data() + off;
        Complex64f got{-1, -1};
        ASSERT_EQ(ovksSum_64fc_L(reinterpret_cast<const Complex64f*>(v), n, &got), StatusOk);
        double want[2];
        // Calls headTo32 directly, since v points into a vector of doubles and is aligned to its
        // element.
        modelComplexDouble(v, 2 * n, headTo32(v, 8), want);
        EXPECT_EQ(bits(got.re), bits(want[0])) << n << " +" << off;
        EXPECT_EQ(bits(got.im), bits(want[1])) << n << " +" << off;
        Complex64f viaInt;
        ovksSum_64fc(reinterpret_cast<const Complex64f*>(v), int(n), &viaInt);
        EXPECT_EQ(bits(viaInt.re), bits(got.re));
      }
    }
  // Distinct magnitudes per part prove no value strays to the other part.
  std::vector<Complex32f> c(1001);
  // The expected totals are 1001 and 1025024, both exact in float, so even one value added to the
  // wrong part is visible.
  for (size_t i = 0; i < c.size(); ++i) c[i] = {1.0f, 1024.0f};
  for (AlgorithmHint h : {AlgorithmHint{HintFast}, AlgorithmHint{HintAccurate}}) {
    Complex32f s;
    ovksSum_32fc(c.data(), 1001, &s, h);
    EXPECT_EQ(s.re, 1001.0f);
    EXPECT_EQ(s.im, 1001.0f * 1024);
  }
}

// Exact reference for the double-scaled 16-bit forms: the integer sum scaled
// by 2^-sf, rounded half to even, saturated.
int64_t refScale(int64_t s, int sf, int64_t lo, int64_t hi) {
  // Zero must be settled before the scale is applied, as it stays 0 for factors where other sums
  // saturate.
  if (s == 0) return 0;
  if (sf <= -1024) return s > 0 ? hi : lo;
  // Capping the exponent changes nothing: a 16-bit sum divided by 2^1100 already rounds to 0.
  long double v = std::ldexp(static_cast<long double>(s), -std::min(sf, 1100));
  v = std::nearbyint(v);
  // If clamping leaves v as it is, the value fits and is converted; otherwise the sign picks the
  // limit.
  return std::clamp<long double>(v, lo, hi) == v ? int64_t(v) : (v > 0 ? hi : lo);
}

TEST(Sum16s, ScalesRoundsAndSaturatesOverTheFactorRange) {
  const auto v = ovktest::uniform<int16_t>(70000, -32768, 32767, 15);
  // Lengths on both sides of 65536 would show a total that is carried over wrongly between blocks
  // of that size.
  for (int n : {1, 2, 3, 65535, 65536, 65537, 70000}) {
    int64_t s = 0;
    for (int i = 0; i < n; ++i) s += v[i];
    for (int sf : {-2000, -1024, -1023, -40, -20, -1, 0, 1, 2, 3, 15, 16, 31, 40, 1022, 1023, 1500}) {
      int32_t r32 = 7;
      ASSERT_EQ(ovksSum_16s32s_Sfs(v.data(), n, &r32, sf), StatusOk);
      EXPECT_EQ(r32, refScale(s, sf, INT32_MIN, INT32_MAX)) << n << " sf " << sf;
      int16_t r16 = 7;
      ASSERT_EQ(ovksSum_16s_Sfs(v.data(), n, &r16, sf), StatusOk);
      // The 16-bit form is expected to equal the 32-bit result clamped once more, with no second
      // rounding.
      EXPECT_EQ(r16, std::clamp<int64_t>(refScale(s, sf, INT32_MIN, INT32_MAX), INT16_MIN, INT16_MAX));
    }
  }
  struct Case {
    std::vector<int16_t> x;
    int sf;
    int32_t want;
  };
  // Halves go to the even neighbour: 3 / 2 = 1.5 and 5 / 2 = 2.5 both give 2, and -1.5 gives -2.
  // With factor -2000 a sum of zero stays 0 while 1 and -1 go to the limits.
  const Case cases[] = {{{3}, 1, 2},          {{5}, 1, 2},       {{-3}, 1, -2},      {{32767, 32767}, -20, INT32_MAX},
                        {{0, 0}, -2000, 0},   {{1}, -2000, INT32_MAX}, {{-1}, 1500, 0}, {{-1}, -2000, INT32_MIN}};
  for (const auto& c : cases) {
    int32_t r;
    ovksSum_16s32s_Sfs(c.x.data(), int(c.x.size()), &r, c.sf);
    EXPECT_EQ(r, c.want);
  }
  const int16_t two[] = {30000, 30000};
  int16_t r16;
  // The sum 60000 saturates to 32767 unscaled, but factor 1 gives 30000, so scaling has to come
  // before the clamp to 16 bits.
  ovksSum_16s_Sfs(two, 2, &r16, 0);
  EXPECT_EQ(r16, 32767);
  ovksSum_16s_Sfs(two, 2, &r16, 1);
  EXPECT_EQ(r16, 30000);
}

TEST(Sum16s, ComplexPartsStayApartAtAnyAlignment) {
  // The two extra elements leave room to start one scalar later at the full length of 70001 pairs.
  std::vector<int16_t> raw(2 * 70001 + 2);
  const auto v = ovktest::uniform<int16_t>(raw.size(), -32768, 32767, 16);
  std::copy(v.begin(), v.end(), raw.begin());
  for (int off : {0, 1}) {  // off 1: 2 bytes past a multiple of 4
    const auto* x = reinterpret_cast<const Complex16s*>(raw.data() + off);
    for (int n : {1, 5, 65536, 70001}) {
      int64_t re = 0, im = 0;
      for (int i = 0; i < n; ++i) {
        re += raw[off + 2 * i];
        im += raw[off + 2 * i + 1];
      }
      for (int sf : {-3, 0, 4, 17}) {
        Complex32s r32;
        ASSERT_EQ(ovksSum_16sc32sc_Sfs(x, n, &r32, sf), StatusOk);
        EXPECT_EQ(r32.re, refScale(re, sf, INT32_MIN, INT32_MAX));
        EXPECT_EQ(r32.im, refScale(im, sf, INT32_MIN, INT32_MAX));
        Complex16s r16;
        ASSERT_EQ(ovksSum_16sc_Sfs(x, n, &r16, sf), StatusOk);
        EXPECT_EQ(r16.re, std::clamp<int64_t>(r32.re, INT16_MIN, INT16_MAX));
        EXPECT_EQ(r16.im, std::clamp<int64_t>(r32.im, INT16_MIN, INT16_MAX));
      }
    }
  }
}

int64_t refShift(__int128 s, int sf) {
  if (sf > 0) {
    // Capping the shift at 63 is harmless: 4000 values of at most 2^31 stay below 2^43, so the
    // quotient has long rounded to 0.
    const int sh = std::min(sf, 63);
    const __int128 d = __int128(1) << sh;
    __int128 q = s / d, r = s % d;
    // C++ division truncates toward zero, so a negative remainder is turned into floor division.
    // For -3 / 2, q = -1 and r = -1 become q = -2 and r = 1.
    if (r < 0) {
      r += d;
      --q;
    }
    // Rounds up above one half, and at exactly one half only if q is odd: 6 / 4 has q = 1 and
    // gives 2, while 10 / 4 has q = 2 and stays 2.
    if (2 * r > d || (2 * r == d && (q & 1))) ++q;
    s = q;
  } else if (sf < 0) {
    // A shift of 31 already takes a nonzero sum to a limit of int32_t or past it, so larger ones
    // need not be computed.
    s *= __int128(1) << std::min(-sf, 31);
  }
  return int64_t(std::clamp<__int128>(s, INT32_MIN, INT32_MAX));
}

TEST(Sum32s, RoundsHalfToEvenAndSaturates) {
  const auto v = ovktest::uniform<int32_t>(4000, INT32_MIN, INT32_MAX, 17);
  for (int n : {1, 2, 3, 1000, 4000}) {
    // 128 bits keep the sum exact and leave room for the left shift by 31 in refShift.
    __int128 s = 0;
    for (int i = 0; i < n; ++i) s += v[i];
    for (int sf = -40; sf <= 70; ++sf) {
      int32_t r = 5;
      ASSERT_EQ(ovksSum_32s_Sfs(v.data(), n, &r, sf), StatusOk);
      EXPECT_EQ(r, refShift(s, sf)) << n << " sf " << sf;
    }
  }
  struct Case {
    std::vector<int32_t> x;
    int sf;
    int32_t want;
  };
  // Two INT32_MAX add up to 4294967294: unscaled that saturates, halved it is exactly INT32_MAX,
  // and divided by 4 it is 1073741823.5, which goes to the even 1073741824. The factors INT32_MIN
  // and INT32_MAX check the ends of the range, where negating the factor in an int would overflow.
  const Case cases[] = {{{INT32_MAX, INT32_MAX}, 0, INT32_MAX}, {{INT32_MAX, INT32_MAX}, 1, INT32_MAX},
                        {{INT32_MAX, INT32_MAX}, 2, 1073741824}, {{6}, 2, 2}, {{10}, 2, 2},
                        {{INT32_MIN, INT32_MIN}, 100, 0},       {{1}, -40, INT32_MAX}, {{-1}, -40, INT32_MIN},
                        {{INT32_MIN}, INT32_MIN, INT32_MIN},     {{5}, INT32_MAX, 0}};
  for (const auto& c : cases) {
    int32_t r;
    ovksSum_32s_Sfs(c.x.data(), int(c.x.size()), &r, c.sf);
    EXPECT_EQ(r, c.want) << c.sf;
  }
}

TEST(Sum, ArgumentErrorsWriteNothing) {
  Guarded<float> f(4);
  Guarded<float> rf(1);
  Guarded<Complex32f> rc(1);
  Guarded<int32_t> ri(1);
  Guarded<int16_t> rs(1);
  const int16_t s16[2] = {1, 2};
  const int32_t s32[2] = {1, 2};
  const double s64[2] = {1, 2};
  const Complex32f c32[2] = {};
  f.fill(1);
  // Only the destinations are recorded; f is just a source and is not compared at the end.
  for (auto* g : {&rf}) g->snapshot();
  rc.snapshot();
  ri.snapshot();
  rs.snapshot();
  for (int len : {0, -1, INT32_MIN}) {
    EXPECT_EQ(ovksSum_32f(f.data(), len, rf.data(), HintNone), StatusBadSize);
    EXPECT_EQ(ovksSum_32fc(c32, len, rc.data(), HintFast), StatusBadSize);
    EXPECT_EQ(ovksSum_16s32s_Sfs(s16, len, ri.data(), 0), StatusBadSize);
    EXPECT_EQ(ovksSum_16s_Sfs(s16, len, rs.data(), 0), StatusBadSize);
    EXPECT_EQ(ovksSum_32s_Sfs(s32, len, ri.data(), 0), StatusBadSize);
    // One Complex32f has the 8 bytes of a double, so rc also serves as the double output and is
    // covered by its snapshot.
    EXPECT_EQ(ovksSum_64f(s64, len, reinterpret_cast<double*>(rc.data())), StatusBadSize);
  }
  EXPECT_EQ(ovksSum_32f_L(f.data(), -5, rf.data(), HintNone), StatusBadSize);
  EXPECT_EQ(ovksSum_32f_L(f.data(), -(int64_t{1} << 40), rf.data(), HintNone), StatusBadSize);
  // The length 0 is wrong too, but null pointers are reported before bad sizes; the 16-bit call
  // with length -1 below repeats this.
  EXPECT_EQ(ovksSum_32f(nullptr, 0, rf.data(), HintNone), StatusNullPointer);
  EXPECT_EQ(ovksSum_32f(f.data(), 4, nullptr, HintNone), StatusNullPointer);
  EXPECT_EQ(ovksSum_64f_L(nullptr, 4, reinterpret_cast<double*>(rc.data())), StatusNullPointer);
  EXPECT_EQ(ovksSum_64fc(nullptr, 4, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksSum_64fc_L(nullptr, 4, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksSum_32fc_L(c32, 2, nullptr, HintNone), StatusNullPointer);
  EXPECT_EQ(ovksSum_16sc32sc_Sfs(nullptr, 2, reinterpret_cast<Complex32s*>(rc.data()), 0), StatusNullPointer);
  EXPECT_EQ(ovksSum_16sc_Sfs(reinterpret_cast<const Complex16s*>(s16), 1, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksSum_16s_Sfs(nullptr, -1, rs.data(), 0), StatusNullPointer);
  EXPECT_EQ(ovksSum_32s_Sfs(s32, 2, nullptr, 0), StatusNullPointer);
  EXPECT_TRUE(rf.unchanged());
  EXPECT_TRUE(rc.unchanged());
  EXPECT_TRUE(ri.unchanged());
  EXPECT_TRUE(rs.unchanged());
}

TEST(Sum, LengthOneAndGuardedEnds) {
  for (int n : {1, 9, 31, 100}) {
    Guarded<float> f(n);
    Guarded<double> d(n);
    for (int i = 0; i < n; ++i) {
      // Multiples of 0.25 and 0.5 this small add without rounding in whatever order, so the closed
      // form can be compared exactly: for n = 100 the float sum is 0.125 * 100 * 101 = 1262.5.
      f[i] = 0.25f * float(i + 1);
      d[i] = 0.5 * (i + 1);
    }
    float s;
    double sd;
    ASSERT_EQ(ovksSum_32f(f.data(), n, &s, HintFast), StatusOk);
    EXPECT_EQ(s, 0.125f * n * (n + 1));
    ASSERT_EQ(ovksSum_64f(d.data(), n, &sd), StatusOk);
    EXPECT_EQ(sd, 0.25 * n * (n + 1));
  }
}

}  // namespace
