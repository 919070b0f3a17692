// Dot products of two images and column dot products: every type and layout
// bit-exact against plain models of the accumulation schemes, exact integer
// sums, the cases where the grouping decides the result, row addressing by
// negative and odd steps, and the argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

// Steps are in bytes, and the result holds one double per summed channel.
template <class T>
using DotFn = StatusCode (*)(const T*, int, const T*, int, ImageSize, double*);

// The index into fn is the layout number used throughout: 0 for C1, 1 for C3, 2 for C4, 3 for AC4.
// kChans follows the same order.
template <class T>
struct Forms {
  DotFn<T> fn[4];  // C1, C3, C4, AC4
};

const Forms<uint8_t> k8u{{ovkiDotProd_8u64f_C1R, ovkiDotProd_8u64f_C3R, ovkiDotProd_8u64f_C4R, ovkiDotProd_8u64f_AC4R}};
const Forms<uint16_t> k16u{
    {ovkiDotProd_16u64f_C1R, ovkiDotProd_16u64f_C3R, ovkiDotProd_16u64f_C4R, ovkiDotProd_16u64f_AC4R}};
const Forms<int16_t> k16s{
    {ovkiDotProd_16s64f_C1R, ovkiDotProd_16s64f_C3R, ovkiDotProd_16s64f_C4R, ovkiDotProd_16s64f_AC4R}};
const Forms<uint32_t> k32u{
    {ovkiDotProd_32u64f_C1R, ovkiDotProd_32u64f_C3R, ovkiDotProd_32u64f_C4R, ovkiDotProd_32u64f_AC4R}};
const Forms<int32_t> k32s{
    {ovkiDotProd_32s64f_C1R, ovkiDotProd_32s64f_C3R, ovkiDotProd_32s64f_C4R, ovkiDotProd_32s64f_AC4R}};
const Forms<float> k32f{
    {ovkiDotProd_32f64f_C1R, ovkiDotProd_32f64f_C3R, ovkiDotProd_32f64f_C4R, ovkiDotProd_32f64f_AC4R}};

// Samples stored per pixel. AC4 stores four although it sums three.
constexpr int kChans[4] = {1, 3, 4, 4};

// An image as bytes with a row step in bytes; sample (x, y, c) of kCh-sample pixels.
template <class T>
struct Img {
  int w, h, ch, step;
  std::vector<uint8_t> bytes;
  // The size of bytes uses step, which works because step is declared before bytes and so is
  // initialised first.
  Img(int w_, int h_, int ch_, int pad) : w(w_), h(h_), ch(ch_), step(w_ * ch_ * int(sizeof(T)) + pad), bytes(size_t(step) * h_ + 1) {}
  T get(int x, int y, int c) const {
    T v;
    // Copied bytewise because a step need not be a multiple of the sample size.
    std::memcpy(&v, bytes.data() + size_t(y) * step + (size_t(x) * ch + c) * sizeof(T), sizeof(T));
    return v;
  }
  void set(int x, int y, int c, T v) { std::memcpy(bytes.data() + size_t(y) * step + (size_t(x) * ch + c) * sizeof(T), &v, sizeof(T)); }
  const T* p() const { return reinterpret_cast<const T*>(bytes.data()); }
};

template <class T>
void fill(Img<T>& m, std::mt19937& g) {
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      for (int c = 0; c < m.ch; ++c) {
        // Integers take the low bits of the generator and so cover their full range; floats stay
        // within 1000 of zero.
        if constexpr (std::is_same_v<T, float>) m.set(x, y, c, std::uniform_real_distribution<float>(-1e3f, 1e3f)(g));
        else m.set(x, y, c, T(g()));
      }
}

// Model of the 32-bit scheme: the partial sum of column x, then the bracketing.
template <class T>
double wideModel(const Img<T>& a, const Img<T>& b, int layout, int c) {
  // Floating addition is not associative, so a bit-exact model must send each product to the same
  // partial sum and add the sums in the same order. Partial sums run on across rows; the column
  // alone picks the one to use.
  const int w = a.w;
  double A[8] = {}, B[8] = {}, C[4] = {}, D[4] = {}, E[2] = {};
  const bool f = std::is_same_v<T, float>;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < w; ++x) {
      double* s = nullptr;
      if (layout == 0) {
        // Float C1 takes blocks of 16 columns, eight to A and eight to B. The rest goes to C and
        // D: at w 33, columns 0 to 31 fill the blocks and column 32 goes to C[0]. Integers use C
        // and D throughout.
        if (f && x < w / 16 * 16) s = x % 16 < 8 ? &A[x % 8] : &B[x % 8];
        else s = x % 8 < 4 ? &C[x % 4] : &D[x % 4];
      } else if (layout == 1) {
        // Float C3 spreads blocks of eight columns over B; leftover columns, and integers in full,
        // use the four sums in C.
        s = f && x < w / 8 * 8 ? &B[x % 8] : &C[x % 4];
      } else if (!f) {
        s = &E[x % 2];
      } else {
        const int body = w / 4 * 4;
        // Float C4 cycles through four sums, then alternates between two for the tail: at w 7,
        // columns 4 and 6 go to C[0] and column 5 to D[0].
        double* q[4] = {&A[0], &A[1], &B[0], &B[1]};
        s = x < body ? q[x % 4] : ((x - body) % 2 == 0 ? &C[0] : &D[0]);
      }
      *s = std::fma(double(a.get(x, y, c)), double(b.get(x, y, c)), *s);
    }
  if (layout == 0) {
    double t[4];
    for (int k = 0; k < 4; ++k) {
      const double sk = A[k] + B[k], sk4 = A[k + 4] + B[k + 4];
      // The brackets are part of the expected result; regrouping them can change the last bit. For
      // integers A and B are still zero, so C + D is enough.
      t[k] = f ? D[k] + (sk4 + (C[k] + sk)) : C[k] + D[k];
    }
    return (t[0] + t[2]) + (t[1] + t[3]);
  }
  if (layout == 1) {
    double p[4];
    for (int k = 0; k < 4; ++k) p[k] = (C[k] + B[k]) + B[k + 4];
    return (p[1] + p[3]) + (p[0] + p[2]);
  }
  if (!f) return E[0] + E[1];
  return D[0] + ((A[1] + B[1]) + (C[0] + (A[0] + B[0])));
}

// Exact integer sum of one channel.
template <class T>
int64_t exactSum(const Img<T>& a, const Img<T>& b, int c) {
  // 64 bits are ample for the 8 and 16-bit images of checkRandom: at most 231 products below 2^32,
  // a total that a double also holds exactly.
  int64_t s = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) s += int64_t(a.get(x, y, c)) * int64_t(b.get(x, y, c));
  return s;
}

// AC4 model: running sums; 32-bit fused, narrow channel 2 by groups of eight.
template <class T>
double ac4Model(const Img<T>& a, const Img<T>& b, int c) {
  // One running sum per channel across the rows, so rounding depends on the pixel order.
  double s = 0;
  for (int y = 0; y < a.h; ++y) {
    int x = 0;
    // Groups restart with each row and the leftover columns are added singly: at w 17 there are
    // two groups and one single pixel.
    if (sizeof(T) < 4 && c == 2)
      for (; x + 8 <= a.w; x += 8) {
        int64_t g = 0;
        for (int i = 0; i < 8; ++i) g += int64_t(a.get(x + i, y, c)) * int64_t(b.get(x + i, y, c));
        s += double(g);
      }
    for (; x < a.w; ++x) {
      if constexpr (sizeof(T) == 4) s = std::fma(double(a.get(x, y, c)), double(b.get(x, y, c)), s);
      else s += double(int64_t(a.get(x, y, c)) * int64_t(b.get(x, y, c)));
    }
  }
  return s;
}

template <class T>
void checkRandom(const Forms<T>& forms) {
  std::mt19937 g(7);
  // Widths on and around multiples of 4, 8 and 16, so that blocks and tails occur alone and
  // together.
  const int widths[] = {1, 3, 4, 5, 7, 8, 15, 16, 17, 31, 33, 64, 77};
  for (int layout = 0; layout < 4; ++layout)
    for (int w : widths)
      for (int h : {1, 3}) {
        const int ch = kChans[layout];
        // The two images get different row padding, so using one step for both would read wrong
        // samples.
        Img<T> a(w, h, ch, 3 * int(sizeof(T))), b(w, h, ch, 5 * int(sizeof(T)));
        fill(a, g);
        fill(b, g);
        if constexpr (std::is_same_v<T, float>) {
          if (layout == 3)
            for (int x = 0; x < w; ++x) a.set(x, 0, 3, std::numeric_limits<float>::quiet_NaN());
        }
        // The -1 in the fourth slot must survive AC4, which writes three results.
        double dp[4] = {-1, -1, -1, -1};
        ASSERT_EQ(StatusOk, forms.fn[layout](a.p(), a.step, b.p(), b.step, {w, h}, dp));
        const int outs = layout == 3 ? 3 : ch;
        for (int c = 0; c < outs; ++c) {
          // The 8 and 16-bit sums stay exact, so grouping cannot matter and the plain sum serves.
          // The 32-bit types need the model with the same grouping.
          double want;
          if (layout == 3) want = ac4Model(a, b, c);
          else if (sizeof(T) == 4) want = wideModel(a, b, layout, c);
          else want = double(exactSum(a, b, c));
          EXPECT_EQ(want, dp[c]) << "layout " << layout << " w " << w << " h " << h << " c " << c;
        }
        if (layout == 3) {
          EXPECT_EQ(-1.0, dp[3]);
        }
      }
}

TEST(DotProd, EveryTypeAndLayoutMatchesModels) {
  checkRandom(k8u);
  checkRandom(k16u);
  checkRandom(k16s);
  checkRandom(k32u);
  checkRandom(k32s);
  checkRandom(k32f);
}

// Products 2^53, 1, 0, 1: the partial sums keep the two ones apart from the
// large one; a running sum (AC4) loses them.
TEST(DotProd, GroupingOfPartialSumsDecides) {
  // 2^53: from here on doubles are 2 apart, so adding a single 1 ties and rounds back to 2^53,
  // while adding 2 is exact.
  const double big = 9007199254740992.0;
  {
    // 2^27 * 2^26 gives the large product. In C1 the two ones sit in columns 1 and 3, whose sums
    // are added together first, so 2 joins the large value.
    const float a[4] = {134217728.0f, 1, 0, 1}, b[4] = {67108864.0f, 1, 0, 1};
    double dp = 0;
    ASSERT_EQ(StatusOk, ovkiDotProd_32f64f_C1R(a, 16, b, 16, {4, 1}, &dp));
    EXPECT_EQ(big + 2, dp);
    float a4[16] = {}, b4[16] = {};
    for (int i = 0; i < 4; ++i) a4[4 * i] = a[i], b4[4 * i] = b[i];
    double d4[4] = {7, 7, 7, 7};
    ASSERT_EQ(StatusOk, ovkiDotProd_32f64f_AC4R(a4, 64, b4, 64, {4, 1}, d4));
    // The running sum meets the ones separately and loses both.
    EXPECT_EQ(big, d4[0]);
    EXPECT_EQ(7.0, d4[3]);
  }
  {
    float a[32] = {}, b[32] = {};
    a[0] = 134217728.0f, b[0] = 67108864.0f;
    // Columns 8 and 24 share one partial sum, apart from column 0, so the ones become 2 before
    // they meet 2^53.
    a[8] = b[8] = a[24] = b[24] = 1;
    double dp = 0;
    ASSERT_EQ(StatusOk, ovkiDotProd_32f64f_C1R(a, 128, b, 128, {32, 1}, &dp));
    EXPECT_EQ(big + 2, dp);
  }
}

TEST(DotProd, IntegerBlocksStayExact) {
  {  // 8u one row one pixel above the block limit: two blocks, exact.
    // 255 * 255 = 65025, and 33025 such products give 2147450625, which still fits a signed 32-bit
    // sum; one more does not.
    const int w = 33026;
    std::vector<uint8_t> a(w, 255), b(w, 255);
    // 3 * 255 = 765 marks the last pixel, so dropping it or counting it as a full one changes the
    // total.
    a[w - 1] = 3;
    double dp = 0;
    ASSERT_EQ(StatusOk, ovkiDotProd_8u64f_C1R(a.data(), w, b.data(), w, {w, 1}, &dp));
    EXPECT_EQ(double(int64_t(w - 1) * 65025 + 765), dp);
    // Many bands of C3.
    const int w3 = 301, h3 = 700;
    // Each channel adds 210700 products, about 1.37e10, well beyond 32 bits.
    std::vector<uint8_t> c(size_t(w3) * 3 * h3, 255);
    double d3[3] = {};
    ASSERT_EQ(StatusOk, ovkiDotProd_8u64f_C3R(c.data(), w3 * 3, c.data(), w3 * 3, {w3, h3}, d3));
    for (double v : d3) EXPECT_EQ(double(int64_t(w3) * h3 * 65025), v);
  }
  {  // 16s all -32768: 2^30 per product.
    const int w = 37, h = 5;
    // Two products of 2^30 already overflow a signed 32-bit sum, so pairs must not be added in
    // that width. The buffer is sized for four channels and the narrower layouts use its start.
    std::vector<int16_t> a(size_t(w) * 4 * h, -32768);
    for (int layout = 0; layout < 4; ++layout) {
      const int ch = kChans[layout];
      double dp[4] = {};
      ASSERT_EQ(StatusOk, k16s.fn[layout](a.data(), w * ch * 2, a.data(), w * ch * 2, {w, h}, dp));
      for (int c = 0; c < (layout == 3 ? 3 : ch); ++c) EXPECT_EQ(1073741824.0 * w * h, dp[c]);
    }
  }
  {  // 16u total above 2^53 in one block: the exact total rounded once.
    // 2252800 pixels exceed 2^21, and with products close to 2^32 the total passes 2^53. Adding in
    // doubles along the way could round more than once; the expected value rounds at the end.
    const int w = 2048, h = 1100;
    std::vector<uint16_t> a(size_t(w) * h), b(size_t(w) * h);
    std::mt19937 g(3);
    uint64_t exact = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      a[i] = uint16_t(65535 - g() % 7), b[i] = uint16_t(65535 - g() % 5);
      // The cast widens before multiplying; two 16-bit samples near 65535 would overflow int.
      exact += uint64_t(a[i]) * b[i];
    }
    ASSERT_GT(exact, uint64_t(1) << 53);
    double dp = 0;
    ASSERT_EQ(StatusOk, ovkiDotProd_16u64f_C1R(a.data(), w * 2, b.data(), w * 2, {w, h}, &dp));
    EXPECT_EQ(double(exact), dp);
  }
}

TEST(DotProd, NegativeAndOddSteps) {
  std::mt19937 g(5);
  Img<float> a(19, 4, 1, 4), b(19, 4, 1, 0);
  fill(a, g);
  fill(b, g);
  double up = 0, down = 0;
  ASSERT_EQ(StatusOk, ovkiDotProd_32f64f_C1R(a.p(), a.step, b.p(), b.step, {19, 4}, &down));
  // Reversed rows read upward from the last row give the same sums.
  Img<float> ra(19, 4, 1, 4), rb(19, 4, 1, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 19; ++x) ra.set(x, 3 - y, 0, a.get(x, y, 0)), rb.set(x, 3 - y, 0, b.get(x, y, 0));
  // Starting at the last stored row with a negative step visits the rows in the original order, so
  // even the float rounding must agree.
  ASSERT_EQ(StatusOk, ovkiDotProd_32f64f_C1R(reinterpret_cast<const float*>(ra.bytes.data() + 3 * ra.step), -ra.step,
                                             reinterpret_cast<const float*>(rb.bytes.data() + 3 * rb.step), -rb.step,
                                             {19, 4}, &up));
  EXPECT_EQ(down, up);

  // A 7-byte step of 16-bit samples advances 6 bytes in C1, 7 in AC4.
  const uint16_t v[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t buf[16];
  std::memcpy(buf, v, 16);
  const auto* p = reinterpret_cast<const uint16_t*>(buf);
  double dp = 0;
  ASSERT_EQ(StatusOk, ovkiDotProd_16u64f_C1R(p, 7, p, 7, {3, 2}, &dp));
  // Row 1 starts at byte 6, the sample 4, so the two rows read 1 to 3 and 4 to 6.
  EXPECT_EQ(1 + 4 + 9 + 16 + 25 + 36, dp);
  int16_t s[8] = {1, 2, 3, 4, 0, 0, 0, 0};
  uint8_t sb[24] = {};
  std::memcpy(sb, s, 16);
  const int16_t r1[3] = {5, 6, 7};
  // The second pixel sits at byte 9, an odd address, matching the full step of 9. Rounding the
  // step down to 8 would read other bytes.
  std::memcpy(sb + 9, r1, 6);
  double d4[4] = {};
  ASSERT_EQ(StatusOk, ovkiDotProd_16s64f_AC4R(reinterpret_cast<const int16_t*>(sb), 9,
                                              reinterpret_cast<const int16_t*>(sb), 9, {1, 2}, d4));
  EXPECT_EQ(1 + 25, d4[0]);
  EXPECT_EQ(4 + 36, d4[1]);
  EXPECT_EQ(9 + 49, d4[2]);
}

// Breaks the arguments one or several at a time. Null pointers are reported before empty sizes and
// zero steps, and here a zero step counts as a bad size.
template <class T>
void checkErrors(const Forms<T>& forms) {
  T a[8] = {}, b[8] = {};
  struct Case {
    bool na, nb, nd;
    int w, h, sa, sb;
    StatusCode want;
  };
  const Case cases[] = {
      {true, false, false, 1, 1, 16, 16, StatusNullPointer}, {false, true, false, 1, 1, 16, 16, StatusNullPointer},
      {false, false, true, 1, 1, 16, 16, StatusNullPointer}, {true, true, true, 0, 1, 16, 16, StatusNullPointer},
      {false, false, true, 0, 0, 0, 0, StatusNullPointer},   {false, false, false, 0, 1, 16, 16, StatusBadSize},
      {false, false, false, 1, -1, 16, 16, StatusBadSize},   {false, false, false, 1, 1, 0, 16, StatusBadSize},
      {false, false, false, 1, 1, 16, 0, StatusBadSize},
  };
  for (int layout = 0; layout < 4; ++layout) {
    for (const Case& k : cases) {
      // The 5s must survive each refused call.
      double dp[4] = {5, 5, 5, 5};
      EXPECT_EQ(k.want, forms.fn[layout](k.na ? nullptr : a, k.sa, k.nb ? nullptr : b, k.sb, {k.w, k.h},
                                         k.nd ? nullptr : dp));
      for (double v : dp) EXPECT_EQ(5.0, v);
    }
  }
}

TEST(DotProd, BadArgumentsWriteNothing) {
  checkErrors(k8u);
  checkErrors(k16u);
  checkErrors(k16s);
  checkErrors(k32u);
  checkErrors(k32s);
  checkErrors(k32f);
}

// Column dot products ---------------------------------------------------

template <class T>
T colModel(const std::vector<std::vector<T>>& r, const std::vector<T>& c, int j, bool aligned) {
  // The expected rounding depends on the number of rows and, from three rows on, on whether the
  // destination is aligned.
  const int n = int(r.size());
  if (n <= 2) {
    // A first coefficient of 1 copies the sample and 0 gives plain zero without multiplying, so a
    // NaN under a zero coefficient disappears.
    T z = c[0] == 1 ? r[0][j] : (c[0] == 0 ? T(0) : r[0][j] * c[0]);
    // Float rounds the second product before adding; double fuses it.
    if (n == 2) z = sizeof(T) == 4 ? T(z + T(c[1] * r[1][j])) : std::fma(c[1], r[1][j], z);
    return z;
  }
  if (aligned) {
    T z = 0;
    for (int k = 0; k < n / 3; ++k) {
      // In a group of three the middle product is rounded first, then the first and third rows are
      // fused onto it.
      const T gk = std::fma(c[3 * k + 2], r[3 * k + 2][j], std::fma(c[3 * k], r[3 * k][j], T(c[3 * k + 1] * r[3 * k + 1][j])));
      z = k == 0 ? gk : T(z + gk);
    }
    // One or two rows can be left: with n 5 the group covers rows 0 to 2, then rows 3 and 4 follow
    // in order.
    for (int i = n / 3 * 3; i < n; ++i) z = sizeof(T) == 4 ? T(z + T(c[i] * r[i][j])) : std::fma(c[i], r[i][j], z);
    return z;
  }
  T z = 0;
  for (int g = 0; g < n / 8; ++g) {
    T p[8];
    if constexpr (sizeof(T) == 4) {
      for (int k = 0; k < 8; ++k) p[k] = c[8 * g + k] * r[8 * g + k][j];
      // Groups of eight rows are summed as a tree, row k with row k + 4 first, before joining the
      // running total.
      z = z + (((p[0] + p[4]) + (p[2] + p[6])) + ((p[1] + p[5]) + (p[3] + p[7])));
    } else {
      // Double fuses row k onto the rounded product of row k + 4, giving four terms instead of
      // eight.
      for (int k = 0; k < 4; ++k) p[k] = std::fma(c[8 * g + k], r[8 * g + k][j], T(c[8 * g + k + 4] * r[8 * g + k + 4][j]));
      z = z + ((p[0] + p[2]) + (p[1] + p[3]));
    }
  }
  // Leftover rows are fused from the last one down: with n 23, rows 22 to 16.
  for (int i = n - 1; i >= n / 8 * 8; --i) z = std::fma(c[i], r[i][j], z);
  return z;
}

template <class T, class Fn>
void checkCol(Fn fn) {
  std::mt19937 g(11);
  std::uniform_real_distribution<T> u(-2, 2);
  // Row counts cover the special cases 1 and 2 and both sides of the groups of three and eight.
  for (int rows : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 23})
    for (int len : {1, 5, 16, 37, 100})
      for (int off : {0, 1}) {
        std::vector<std::vector<T>> r(rows, std::vector<T>(len));
        std::vector<T> c(rows);
        std::vector<const T*> pr(rows);
        for (int i = 0; i < rows; ++i) {
          for (T& v : r[i]) v = u(g);
          c[i] = u(g);
          pr[i] = r[i].data();
        }
        // The spare bytes leave room for the shifted destination. Offset 1 breaks alignment and
        // selects the other grouping in colModel.
        std::vector<uint8_t> dst(len * sizeof(T) + 8);
        T* d = reinterpret_cast<T*>(dst.data() + off);
        ASSERT_EQ(StatusOk, fn(pr.data(), c.data(), rows, d, len));
        for (int j = 0; j < len; ++j) {
          T got;
          std::memcpy(&got, dst.data() + off + j * sizeof(T), sizeof(T));
          ASSERT_EQ(colModel(r, c, j, off == 0), got) << rows << " " << len << " " << off << " " << j;
        }
      }
}

TEST(DotProdCol, BothTypesMatchModels) {
  checkCol<float>(ovkiDotProdCol_32f_L2);
  checkCol<double>(ovkiDotProdCol_64f_L2);
}

TEST(DotProdCol, FusedAndRoundedProducts) {
  const float e12 = std::ldexp(1.0f, -12), e11 = std::ldexp(1.0f, -11);
  {  // Three rows: row 0's product enters the fused add unrounded.
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24. A float product would drop the last term and cancel to 0;
    // the fused add keeps it, so 2^-24 remains.
    const float r0[1] = {1 + e12}, r1[1] = {-(1 + e11)}, r2[1] = {0};
    const float* rows[3] = {r0, r1, r2};
    const float coef[3] = {1 + e12, 1, 1};
    float d = 9;
    ASSERT_EQ(StatusOk, ovkiDotProdCol_32f_L2(rows, coef, 3, &d, 1));
    EXPECT_EQ(std::ldexp(1.0f, -24), d);
  }
  {  // Two rows: row 1's product is rounded before the addition.
    // The same product, now rounded to 1 + 2^-11, cancels row 0 exactly; fusing it would leave
    // 2^-24.
    const float r0[1] = {-(1 + e11)}, r1[1] = {1 + e12};
    const float* rows[2] = {r0, r1};
    const float coef[2] = {1, 1 + e12};
    float d = 9;
    ASSERT_EQ(StatusOk, ovkiDotProdCol_32f_L2(rows, coef, 2, &d, 1));
    EXPECT_EQ(0.0f, d);
  }
  {  // One row: 1 copies the bits, 0 hides NaN and infinity.
    const float r0[3] = {std::numeric_limits<float>::quiet_NaN(), INFINITY, -0.0f};
    const float* rows[1] = {r0};
    float d[3];
    const float one = 1, zero = -0.0f;
    ASSERT_EQ(StatusOk, ovkiDotProdCol_32f_L2(rows, &one, 1, d, 3));
    // Compared as bytes, because NaN is unequal to itself and -0 equals +0.
    EXPECT_EQ(0, std::memcmp(d, r0, sizeof(d)));
    // A coefficient of -0 also compares equal to zero, and the result must be +0 for all three
    // samples.
    ASSERT_EQ(StatusOk, ovkiDotProdCol_32f_L2(rows, &zero, 1, d, 3));
    for (float v : d) EXPECT_TRUE(v == 0 && !std::signbit(v));
  }
}

TEST(DotProdCol, BadArgumentsWriteNothing) {
  const double r[2] = {1, 2};
  // The null second row matters only to calls that ask for two rows.
  const double* rows[2] = {r, nullptr};
  const double coef[2] = {1, 1};
  double d[2] = {5, 5};
  EXPECT_EQ(StatusNullPointer, ovkiDotProdCol_64f_L2(nullptr, coef, 1, d, 2));
  EXPECT_EQ(StatusNullPointer, ovkiDotProdCol_64f_L2(rows, nullptr, 1, d, 2));
  // A null destination outranks the zero length.
  EXPECT_EQ(StatusNullPointer, ovkiDotProdCol_64f_L2(rows, coef, 1, nullptr, 0));
  EXPECT_EQ(StatusBadSize, ovkiDotProdCol_64f_L2(rows, coef, 1, d, 0));
  EXPECT_EQ(StatusBadSize, ovkiDotProdCol_64f_L2(rows, coef, 0, d, 2));
  // Row pointers are checked too, but the next call shows that a zero length is reported before a
  // null row.
  EXPECT_EQ(StatusNullPointer, ovkiDotProdCol_64f_L2(rows, coef, 2, d, 2));
  EXPECT_EQ(StatusBadSize, ovkiDotProdCol_64f_L2(rows, coef, 2, d, 0));
  EXPECT_EQ(5.0, d[0]);
  EXPECT_EQ(5.0, d[1]);
  const float fr[1] = {1};
  const float* frows[3] = {fr, fr, nullptr};
  const float fc[3] = {1, 1, 1};
  float fd = 5;
  EXPECT_EQ(StatusNullPointer, ovkiDotProdCol_32f_L2(frows, fc, 3, &fd, 1));
  EXPECT_EQ(StatusBadSize, ovkiDotProdCol_32f_L2(frows, fc, -1, &fd, 1));
  EXPECT_EQ(5.0f, fd);
}

}  // namespace
