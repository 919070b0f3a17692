// Each float mask's formulas against a second, separate transcription of
// its order of operations (row and column passes, left and right rules,
// small-path forms, direct-path column and row combinations, head and tail
// sums), bit for bit on random operands of mixed magnitudes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "image/fixed/float_masks.h"

namespace {

namespace fm = ovk::image::fmask;
using fm::kInMem;

// One rounding for the product and the sum together. For a multiplier that is a power of two the
// product is exact at these magnitudes, so F(2, b, c) has the same bits as 2 * b + c and just the
// grouping of the additions matters. For 3, 5, 6, 7, 10, 11 or 13 the product can round on its
// own, so replacing F with a plain multiply and add can change the last bit.
float F(float a, float b, float c) { return std::fmaf(a, b, c); }
// kM takes outside pixels by reflection without repeating the edge pixel (index -1 reads 1, -2
// reads 2), kR repeats the edge pixel, and kK uses the value v. kInMem is the fourth rule: the
// pixels beyond the row are really there and are read directly.
constexpr int kM = BorderMirror, kR = BorderReplicate, kK = BorderConstant;

// ---- the transcriptions; s(i) is the row's pixel i, w its width ----

struct RVS3 {
  static float row(const float* p) { return p[-1] - p[1]; }
  // The outside pixel at -1 is replaced by what rule u gives. Under kM it is s[1], so the
  // difference is s[1] - s[1], returned as a literal +0.
  static float left(int u, const float* s, float v) {
    if (u == kInMem) return s[-1] - s[1];
    if (u == kM) return 0;
    if (u == kR) return s[0] - s[1];
    return v - s[1];
  }
  // Mirror image of left: the pixel at index w is the outside one. It is read from memory just
  // under kInMem, and the order stays left minus right.
  static float right(int u, const float* s, int w, float v) {
    if (u == kInMem) return s[w - 2] - s[w];
    if (u == kM) return 0;
    if (u == kR) return s[w - 2] - s[w - 1];
    return s[w - 2] - v;
  }
};
struct RVS3col {
  // The outer two are added first here, while small adds c[2] last, and the results can differ.
  // With c = {1, 8388608, 1}, col gives 16777216 + 2 = 16777218, but small rounds 16777216 + 1
  // back to 16777216 twice.
  static float col(const float* c) { return F(2, c[1], c[0] + c[2]); }
  static float small(const float* c) { return F(2, c[1], c[0]) + c[2]; }
};
float s5(const float* c) { return F(4, c[1] + c[3], F(6, c[2], c[0] + c[4])); }
// Differs from s5 in when c[4] enters: after the fused 6 * c[2] + c[0] has been rounded, not
// before it.
float s5small(const float* c) { return F(4, c[1] + c[3], F(6, c[2], c[0]) + c[4]); }

// Sums from +0 of fused products, (weight, column offset, row offset).
struct T3 {
  float c;
  int dx, dy;
};
// The order of the table is the order of summation, so sorting or regrouping entries changes the
// rounding. H shifts row offsets to indices: with H = 1 the entry {-2, 0, -1} adds -2 * r[0][x]. N
// is deduced from the array, so zero-weight positions are simply left out of a table.
template <size_t N>
float acc(const T3 (&t)[N], const float* const* r, int x, int H) {
  float a = 0;
  for (size_t i = 0; i < N; ++i) a = F(t[i].c, r[t[i].dy + H][x + t[i].dx], a);
  return a;
}

// Runs one mask's functions and its transcription on the same operands.
struct Bench {
  // The seed is fixed and each compare call builds its own Bench, so every mask starts from the
  // same generator state and a failure repeats from run to run.
  std::mt19937 g{17};
  float any() {
    std::uniform_real_distribution<float> u(-1, 1);
    std::uniform_int_distribution<int> e(-6, 12);
    // A value in [-1, 1) is scaled by a power of two from 2^-6 to 2^12. The wide spread of
    // exponents makes additions lose low bits, and that is what lets a wrong order show up in the
    // result.
    return std::ldexp(u(g), e(g));
  }
  std::vector<float> rowOf(int n) {
    std::vector<float> v(n);
    for (float& x : v) x = any();
    return v;
  }
};

// Compares bits, not values, so +0 and -0 count as different and a NaN equals a NaN with the same
// bits. The literal zeros in the edge rules depend on this.
bool same(float a, float b) { return std::memcmp(&a, &b, 4) == 0; }

// Left without a semicolon so that callers can stream more text after it. On failure both
// arguments are evaluated a second time for the message, so they must have no side effects.
#define EXPECT_SAME(a, b) EXPECT_TRUE(same(a, b)) << #a << " " << (a) << " vs " << (b)

// M supplies the functions under test and the callables are their transcriptions. left and right
// write into q at the same indices as M::edgeLeft and M::edgeRight: the first H and the last H
// elements. constPerV is the sum of the row pass weights, the factor a row filled with v is
// multiplied by: 4 for 1, 2, 1 and 0 for a derivative.
template <class M, class Row, class Left, class Right, class Col, class SmallRow, class SmallCol, class DCol,
          class DRow, class Edge>
void compare(const char* name, Row row, Left left, Right right, Col col, SmallRow smallRow, SmallCol smallCol,
             DCol dcol, DRow drow, Edge edge, float constPerV) {
  SCOPED_TRACE(name);
  // H is the number of pixels at each end whose window leaves the row: 1 for K = 3, 2 for K = 5.
  constexpr int K = M::K, H = K / 2;
  Bench b;
  for (int trial = 0; trial < 200; ++trial) {
    const int w = 24;
    // Four spare pixels on each side make s[-4] to s[w + 3] readable. The row loop below and the
    // kInMem rule read up to two pixels outside, s[-2] and s[w + 1].
    std::vector<float> buf = b.rowOf(w + 8);
    const float* s = buf.data() + 4;
    const float v = b.any();
    for (int x = 0; x < w; ++x) EXPECT_SAME(M::row(s + x), row(s + x));
    for (int u : {kInMem, kM, kR, kK}) {
      // Left and right results share one array, indexed by pixel. The middle stays unset, so the
      // checks must stay within the H elements at each end: 0, 1, 22 and 23 for K = 5.
      float q[32], want[32];
      M::edgeLeft(u, s, v, q);
      M::edgeRight(u, s, w, v, q);
      left(u, s, v, want);
      right(u, s, w, v, want);
      for (int k = 0; k < H; ++k) {
        EXPECT_SAME(q[k], want[k]) << " left " << k << " rule " << u;
        EXPECT_SAME(q[w - H + k], want[w - H + k]) << " right " << k << " rule " << u;
      }
    }
    std::vector<float> c = b.rowOf(K);
    EXPECT_SAME(M::col(c.data()), col(c.data()));
    EXPECT_SAME(M::smallCol(c.data()), smallCol(c.data()));
    // M::smallRow takes a callable from offset to pixel, while the transcription takes a pointer.
    // Both are centred on pixel 10, so P(-2) is s[8].
    auto P = [&](int dx) { return s[10 + dx]; };
    EXPECT_SAME(M::smallRow(P), smallRow(s + 10));
    // A cleared row is +0.
    EXPECT_SAME(M::constRow(v), constPerV == 0 ? 0.0f : constPerV * v);
    std::vector<std::vector<float>> rows;
    const float* r[K];
    for (int k = 0; k < K; ++k) rows.push_back(b.rowOf(16));
    // Pointers are taken in a second loop, once rows has stopped growing. Each points four
    // elements in, so columns -4 to 11 are valid, which covers the two columns either side of 6
    // that the edge forms reach.
    for (int k = 0; k < K; ++k) r[k] = rows[k].data() + 4;
    for (int cc = 2; cc < 10; ++cc) EXPECT_SAME(M::dcol(r, cc), dcol(r, cc));
    std::vector<float> sums = b.rowOf(9);
    EXPECT_SAME(M::drow(sums.data() + 4), drow(sums.data() + 4));
    // For a mask with kDirectEdge false the call is discarded at compile time, so that mask need
    // not define directEdge at all.
    if constexpr (M::kDirectEdge) {
      EXPECT_SAME(M::directEdge(r, 6), edge(r, 6));
    }
  }
}

// The 3x3 edge forms as writers of q[0] and q[w-1].
template <class L>
auto left1(L l) {
  // Adapts a rule that returns one value to the writer signature compare expects, since a 3-wide
  // mask has a single edge pixel on each side.
  return [l](int u, const float* s, float v, float* q) { q[0] = l(u, s, v); };
}
template <class R>
auto right1(R r) {
  return [r](int u, const float* s, int w, float v, float* q) { q[w - 1] = r(u, s, w, v); };
}
// Fills the edge parameter for masks with no direct edge form. Passed for a mask whose kDirectEdge
// is true, it would be compared as a constant 0.
const auto kNoEdge = [](const float* const*, int) { return 0.0f; };

TEST(FloatMaskOrdersInternal, SobelVert) {
  compare<fm::SobelVert3>(
      "SobelVert3", RVS3::row, left1(RVS3::left), right1(RVS3::right), RVS3col::col, [](const float* p) { return p[-1] - p[1]; },
      RVS3col::small, [](const float* const* r, int c) { return F(2, r[1][c], r[0][c] + r[2][c]); },
      [](const float* C) { return C[-1] - C[1]; }, kNoEdge, 0);
  auto row5 = [](const float* p) { return F(2, p[-1] - p[1], p[-2] - p[2]); };
  compare<fm::SobelVert5>(
      "SobelVert5", row5,
      [](int u, const float* s, float v, float* q) {
        // The row formula with the outside pixels the rule gives; mirror
        // element 0 is 0.
        const float m1 = u == kInMem ? s[-1] : u == kM ? s[1] : u == kR ? s[0] : v;
        // m1 and m2 stand for pixels -1 and -2. Element 0 needs both, element 1 needs just m1,
        // because its window reaches one pixel out.
        const float m2 = u == kInMem ? s[-2] : u == kM ? s[2] : u == kR ? s[0] : v;
        q[0] = u == kM ? 0.0f : F(2, m1 - s[1], m2 - s[2]);
        q[1] = F(2, s[0] - s[2], m1 - s[3]);
      },
      [](int u, const float* s, int w, float v, float* q) {
        // p0 and p1 stand for pixels w and w + 1. For w = 24 mirroring turns 24 into 22 and 25
        // into 21.
        const float p0 = u == kInMem ? s[w] : u == kM ? s[w - 2] : u == kR ? s[w - 1] : v;
        const float p1 = u == kInMem ? s[w + 1] : u == kM ? s[w - 3] : u == kR ? s[w - 1] : v;
        q[w - 2] = F(2, s[w - 3] - s[w - 1], s[w - 4] - p0);
        q[w - 1] = u == kM ? 0.0f : F(2, s[w - 2] - p0, s[w - 3] - p1);
      },
      s5, row5, s5small,
      [](const float* const* r, int c) { return F(4, r[1][c] + r[3][c], F(6, r[2][c], r[0][c] + r[4][c])); },
      [](const float* C) { return F(2, C[-1] - C[1], C[-2] - C[2]); }, kNoEdge, 0);
}

TEST(FloatMaskOrdersInternal, SobelNegVert) {
  compare<fm::SobelNegVert3>(
      "SobelNegVert3", [](const float* p) { return p[1] - p[-1]; },
      left1([](int u, const float* s, float v) {
        // Written as right minus left rather than as the negated SobelVert3 rule: two equal pixels
        // subtract to +0 either way round, but negating that would give -0.
        return u == kInMem ? s[1] - s[-1] : u == kM ? 0.0f : u == kR ? s[1] - s[0] : s[1] - v;
      }),
      right1([](int u, const float* s, int w, float v) {
        return u == kInMem ? s[w] - s[w - 2] : u == kM ? 0.0f : u == kR ? s[w - 1] - s[w - 2] : v - s[w - 2];
      }),
      [](const float* c) { return (c[0] + c[2]) + 2 * c[1]; }, [](const float* p) { return p[1] - p[-1]; },
      [](const float* c) { return (c[0] + 2 * c[1]) + c[2]; },
      [](const float* const* r, int c) { return (r[0][c] + r[2][c]) + 2 * r[1][c]; },
      [](const float* C) { return C[1] - C[-1]; },
      [](const float* const* r, int x) {
        const float* t = r[0];
        const float* m = r[1];
        const float* b = r[2];
        // Top and bottom row differences are added first and the doubled middle row goes in last.
        // This is one expression over the 3x3 window, not a column pass followed by a row pass.
        return ((t[x + 1] - t[x - 1]) + (b[x + 1] - b[x - 1])) + 2 * (m[x + 1] - m[x - 1]);
      },
      0);
  auto row5 = [](const float* p) { return F(2, p[1] - p[-1], p[2] - p[-2]); };
  compare<fm::SobelNegVert5>(
      "SobelNegVert5", row5,
      [](int u, const float* s, float v, float* q) {
        if (u == kInMem) {
          q[0] = F(2, s[1] - s[-1], s[2] - s[-2]);
          // Unlike q[0], this adds s[3] before subtracting s[-1] instead of taking their
          // difference first, so it is not the row formula regrouped freely.
          q[1] = (2 * (s[2] - s[0]) + s[3]) - s[-1];
        } else if (u == kM) {
          q[0] = 0;
          q[1] = F(2, s[2] - s[0], s[3] - s[1]);
        } else if (u == kR) {
          // Both outside pixels equal s[0], so its weights -2 and -1 merge into -3, rounded once
          // here and shared by both elements. For s = 1, 2, 4, 8: q[0] = 4 + (4 - 3) = 5 and q[1]
          // = (8 - 3) + 8 = 13, matching 2 * (2 - 1) + (4 - 1) and 2 * (4 - 1) + (8 - 1).
          const float r = -3 * s[0];
          q[0] = 2 * s[1] + (s[2] + r);
          q[1] = (2 * s[2] + r) + s[3];
        } else {
          q[0] = 2 * s[1] + F(-3, v, s[2]);
          q[1] = F(2, s[2] - s[0], s[3] - v);
        }
      },
      [](int u, const float* s, int w, float v, float* q) {
        // t is the inner pair's term for pixel w - 2, whose neighbours are b and d. The outer pair
        // is a and the outside pixel, and each rule adds these three in its own order.
        const float a = s[w - 4], b = s[w - 3], c = s[w - 2], d = s[w - 1], t = 2 * (d - b);
        if (u == kInMem) {
          q[w - 2] = (t - a) + s[w];
          q[w - 1] = F(2, s[w] - c, s[w + 1] - b);
        } else if (u == kM) {
          q[w - 2] = (t - a) + c;
          q[w - 1] = 0;
        } else if (u == kR) {
          q[w - 2] = (d - a) + t;
          q[w - 1] = F(2, d - c, d - b);
        } else {
          q[w - 2] = (v - a) + t;
          q[w - 1] = F(2, v - c, v - b);
        }
      },
      [](const float* c) { return F(4, c[1] + c[3], F(6, c[2], c[0] + c[4])); }, row5,
      [](const float* c) { return F(4, c[1] + c[3], F(6, c[2], c[0]) + c[4]); },
      [](const float* const* r, int c) { return F(4, r[1][c] + r[3][c], F(6, r[2][c], r[0][c] + r[4][c])); },
      [](const float* C) { return F(2, C[1] - C[-1], C[2] - C[-2]); },
      [](const float* const* r, int x) {
        // Each weight is a column weight (-1, -2, 0, 2, 1) times a row weight (1, 4, 6, 4, 1):
        // {12, 1, 0} is 2 * 6. The centre column has weight 0, which leaves 20 entries.
        static constexpr T3 t[] = {{1, 2, -2},  {1, 2, 2},   {-1, -2, -2}, {-1, -2, 2}, {2, 1, -2},
                                   {2, 1, 2},   {-2, -1, -2}, {-2, -1, 2}, {4, 2, -1},  {4, 2, 1},
                                   {-4, -2, -1}, {-4, -2, 1}, {6, 2, 0},   {-6, -2, 0}, {8, 1, -1},
                                   {8, 1, 1},   {-8, -1, -1}, {-8, -1, 1}, {12, 1, 0},  {-12, -1, 0}};
        return acc(t, r, x, 2);
      },
      0);
}

// The horizontal Sobel row passes, shared by the second derivative across
// rows.
const auto kH3row = [](const float* p) { return (p[-1] + p[1]) + 2 * p[0]; };
const auto kH3left = [](int u, const float* s, float v, float* q) {
  // Under kM both neighbours are s[1], so the sum is twice s[1] + s[0]. Under kR the outside pixel
  // joins the centre, 1 + 2 = 3.
  q[0] = u == kInMem ? (s[1] + 2 * s[0]) + s[-1]
       : u == kM    ? (s[1] + s[0]) + (s[1] + s[0])
       : u == kR    ? F(3, s[0], s[1])
                    : (2 * s[0] + v) + s[1];
};
const auto kH3right = [](int u, const float* s, int w, float v, float* q) {
  const float a = s[w - 2], b = s[w - 1];
  // The constant rule adds a + v first and 2 * b last, while the left side starts from 2 * s[0] +
  // v. The two ends are not mirror images of each other.
  q[w - 1] = u == kInMem ? (a + 2 * b) + s[w] : u == kM ? (b + a) + (b + a) : u == kR ? F(3, b, a) : (a + v) + 2 * b;
};
const auto kH5row = [](const float* p) { return F(4, p[-1] + p[1], F(6, p[0], p[-2] + p[2])); };
const auto kH5left = [](int u, const float* s, float v, float* q) {
  if (u == kInMem) {
    q[0] = F(4, s[1] + s[-1], F(6, s[0], s[2]) + s[-2]);
    q[1] = F(4, s[0] + s[2], F(6, s[1], s[3])) + s[-1];
  } else if (u == kM) {
    // Pixels -1 and -2 fold onto 1 and 2, doubling their weights to 8 and 2. For q[1] just pixel
    // -1 is outside and it folds onto the centre, so 6 becomes 7.
    q[0] = F(6, s[0], 8 * s[1]) + 2 * s[2];
    q[1] = F(4, s[0] + s[2], F(7, s[1], s[3]));
  } else if (u == kR) {
    // Repeating s[0] collects its weights: 1 + 4 + 6 = 11 for element 0 and 1 + 4 = 5 for element
    // 1.
    q[0] = F(11, s[0], 4 * s[1]) + s[2];
    q[1] = (F(6, s[1], 5 * s[0]) + 4 * s[2]) + s[3];
  } else {
    // Both outside pixels are v, with weights 1 and 4, hence 5 * v. Element 1 sees one outside
    // pixel and takes v once.
    q[0] = F(6, s[0], 5 * v) + (4 * s[1] + s[2]);
    q[1] = F(6, s[1], v) + (s[3] + 4 * (s[0] + s[2]));
  }
};
const auto kH5right = [](int u, const float* s, int w, float v, float* q) {
  const float a = s[w - 4], b = s[w - 3], c = s[w - 2], d = s[w - 1];
  if (u == kInMem) {
    q[w - 2] = F(4, b + d, F(6, c, a)) + s[w];
    q[w - 1] = F(6, d, 4 * (c + s[w]) + (b + s[w + 1]));
  } else if (u == kM) {
    // Pixel w mirrors onto c, the centre of this window, giving 6 + 1 = 7. For the last element, w
    // and w + 1 mirror onto c and b, giving 8 * c and 2 * b.
    q[w - 2] = F(4, b + d, F(7, c, a));
    q[w - 1] = F(6, d, F(8, c, b + b));
  } else if (u == kR) {
    q[w - 2] = F(5, d, F(6, c, a + 4 * b));
    q[w - 1] = F(11, d, b + 4 * c);
  } else {
    q[w - 2] = F(4, b + d, F(6, c, a + v));
    const float uu = 4 * c + b, ff = 5 * v;
    // The one step done in double: uu and ff are already rounded to float, then their sum and the
    // fused product are carried in double and rounded to float at the end. Doing it with F would
    // round uu + ff to float first and could give other bits.
    q[w - 1] = float(std::fma(6.0, double(d), double(uu) + double(ff)));
  }
};
const auto kH5small = [](const float* p) { return F(6, p[0], (p[-2] + p[2]) + 4 * (p[-1] + p[1])); };

TEST(FloatMaskOrdersInternal, SobelHoriz) {
  compare<fm::SobelHoriz3>(
      "SobelHoriz3", kH3row, kH3left, kH3right, [](const float* c) { return c[2] - c[0]; },
      [](const float* p) { return (2 * p[0] + p[-1]) + p[1]; }, [](const float* c) { return c[2] - c[0]; },
      [](const float* const* r, int c) { return r[2][c] - r[0][c]; },
      [](const float* C) { return (C[-1] + C[1]) + 2 * C[0]; },
      [](const float* const* r, int x) {
        // The middle row has weight 0 and is left out. The four corners come first, then the two
        // centre pixels.
        static constexpr T3 t[] = {{-1, -1, -1}, {-1, 1, -1}, {1, -1, 1}, {1, 1, 1}, {-2, 0, -1}, {2, 0, 1}};
        return acc(t, r, x, 1);
      },
      4);
  compare<fm::SobelHoriz5>(
      "SobelHoriz5", kH5row, kH5left, kH5right, [](const float* c) { return (c[4] - c[0]) + 2 * (c[3] - c[1]); },
      kH5small, [](const float* c) { return (c[4] - c[0]) + 2 * (c[3] - c[1]); },
      [](const float* const* r, int c) { return (r[4][c] - r[0][c]) + 2 * (r[3][c] - r[1][c]); },
      [](const float* C) { return F(4, C[-1] + C[1], F(6, C[0], C[-2] + C[2])); },
      [](const float* const* r, int x) {
        static constexpr T3 t[] = {{-1, -2, -2}, {-1, 2, -2}, {1, -2, 2},   {1, 2, 2},   {-2, -2, -1},
                                   {-2, 2, -1},  {2, -2, 1},  {2, 2, 1},    {-4, -1, -2}, {-4, 1, -2},
                                   {4, -1, 2},   {4, 1, 2},   {-6, 0, -2},  {6, 0, 2},   {-8, -1, -1},
                                   {-8, 1, -1},  {8, -1, 1},  {8, 1, 1},    {-12, 0, -1}, {12, 0, 1}};
        return acc(t, r, x, 2);
      },
      16);
}

TEST(FloatMaskOrdersInternal, SecondDerivatives) {
  compare<fm::SobelVertSecond3>(
      "SobelVertSecond3", [](const float* p) { return (p[-1] + p[1]) - 2 * p[0]; },
      left1([](int u, const float* s, float v) {
        // With weights 1, -2, 1, mirroring makes both neighbours s[1], giving 2 * (s[1] - s[0]).
        // Replicating cancels one of the two s[0], giving s[1] - s[0].
        return u == kInMem ? F(-2, s[0], s[1]) + s[-1]
             : u == kM    ? 2 * (s[1] - s[0])
             : u == kR    ? s[1] - s[0]
                          : F(-2, s[0], v) + s[1];
      }),
      right1([](int u, const float* s, int w, float v) {
        return u == kInMem ? F(-2, s[w - 1], s[w - 2]) + s[w]
             : u == kM    ? 2 * (s[w - 2] - s[w - 1])
             : u == kR    ? s[w - 2] - s[w - 1]
                          : (s[w - 2] + v) - 2 * s[w - 1];
      }),
      RVS3col::col, [](const float* p) { return F(-2, p[0], p[-1]) + p[1]; }, RVS3col::small,
      [](const float* const* r, int c) { return (r[0][c] + r[2][c]) + 2 * r[1][c]; },
      [](const float* C) { return F(-2, C[0], C[-1] + C[1]); },
      [](const float* const* r, int x) {
        static constexpr T3 t[] = {{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1}, {-2, 0, -1},
                                   {2, -1, 0},  {2, 1, 0},  {-2, 0, 1}, {-4, 0, 0}};
        return acc(t, r, x, 1);
      },
      0);
  compare<fm::SobelVertSecond5>(
      "SobelVertSecond5", [](const float* p) { return F(-2, p[0], p[-2] + p[2]); },
      [](int u, const float* s, float v, float* q) {
        if (u == kInMem) {
          q[0] = F(-2, s[0], s[2]) + s[-2];
          q[1] = F(-2, s[1], s[3]) + s[-1];
        } else if (u == kM) {
          // The row weights are 1, 0, -2, 0, 1, so element 0 involves pixel -2 and element 1 pixel
          // -1. Mirrored, they become s[2] and s[1]; the latter is element 1's own centre, so -2 +
          // 1 leaves -s[1].
          q[0] = 2 * (s[2] - s[0]);
          q[1] = s[3] - s[1];
        } else if (u == kR) {
          q[0] = s[2] - s[0];
          q[1] = F(-2, s[1], s[0]) + s[3];
        } else {
          q[0] = F(-2, s[0], v) + s[2];
          q[1] = F(-2, s[1], v) + s[3];
        }
      },
      [](int u, const float* s, int w, float v, float* q) {
        if (u == kInMem) {
          q[w - 2] = F(-2, s[w - 2], s[w - 4]) + s[w];
          q[w - 1] = F(-2, s[w - 1], s[w - 3]) + s[w + 1];
        } else if (u == kM) {
          // Pixel w mirrors onto this element's own centre and cancels one of its two
          // subtractions. For the last element pixel w + 1 mirrors onto w - 3, doubling it.
          q[w - 2] = s[w - 4] - s[w - 2];
          q[w - 1] = 2 * (s[w - 3] - s[w - 1]);
        } else if (u == kR) {
          q[w - 2] = F(-2, s[w - 2], s[w - 4]) + s[w - 1];
          q[w - 1] = s[w - 3] - s[w - 1];
        } else {
          q[w - 2] = (s[w - 4] + v) - 2 * s[w - 2];
          q[w - 1] = (v + s[w - 3]) - 2 * s[w - 1];
        }
      },
      s5, [](const float* p) { return F(-2, p[0], p[-2]) + p[2]; }, s5small,
      [](const float* const* r, int c) { return F(4, r[1][c] + r[3][c], F(6, r[2][c], r[0][c] + r[4][c])); },
      [](const float* C) { return (C[-2] + C[2]) - 2 * C[0]; },
      [](const float* const* r, int x) {
        // Columns -1 and 1 have weight 0, leaving 3 columns by 5 rows. The centre is -2 * 6 = -12.
        static constexpr T3 t[] = {{1, -2, -2}, {1, 2, -2}, {1, -2, 2},  {1, 2, 2},  {-2, 0, -2},
                                   {-2, 0, 2},  {4, -2, -1}, {4, 2, -1}, {4, -2, 1}, {4, 2, 1},
                                   {6, -2, 0},  {6, 2, 0},   {-8, 0, -1}, {-8, 0, 1}, {-12, 0, 0}};
        return acc(t, r, x, 2);
      },
      0);
  compare<fm::SobelHorizSecond3>(
      "SobelHorizSecond3", kH3row, kH3left, kH3right, [](const float* c) { return (c[0] + c[2]) - 2 * c[1]; },
      [](const float* p) { return (p[-1] + 2 * p[0]) + p[1]; }, [](const float* c) { return (c[0] - 2 * c[1]) + c[2]; },
      [](const float* const* r, int c) { return (r[0][c] + r[2][c]) - 2 * r[1][c]; },
      [](const float* C) { return (C[-1] + C[1]) + 2 * C[0]; },
      [](const float* const* r, int x) {
        static constexpr T3 t[] = {{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1}, {2, 0, -1},
                                   {-2, -1, 0}, {-2, 1, 0}, {2, 0, 1},  {-4, 0, 0}};
        return acc(t, r, x, 1);
      },
      4);
  compare<fm::SobelHorizSecond5>(
      "SobelHorizSecond5", kH5row, kH5left, kH5right, [](const float* c) { return (c[0] + c[4]) - 2 * c[2]; }, kH5small,
      [](const float* c) { return (c[0] - 2 * c[2]) + c[4]; },
      [](const float* const* r, int c) { return (r[0][c] + r[4][c]) - 2 * r[2][c]; },
      [](const float* C) { return F(4, C[-1] + C[1], F(6, C[0], C[-2] + C[2])); },
      [](const float* const* r, int x) {
        // The same weights as the table for SobelVertSecond5 with the axes exchanged, so here it
        // is rows -1 and 1 that drop out.
        static constexpr T3 t[] = {{1, -2, -2}, {1, 2, -2}, {1, -2, 2},  {1, 2, 2},  {-2, -2, 0},
                                   {-2, 2, 0},  {4, -1, -2}, {4, 1, -2}, {4, -1, 2}, {4, 1, 2},
                                   {6, 0, -2},  {6, 0, 2},   {-8, -1, 0}, {-8, 1, 0}, {-12, 0, 0}};
        return acc(t, r, x, 2);
      },
      16);
}

TEST(FloatMaskOrdersInternal, ScharrAndPrewitt) {
  // The sign sits in different places: the row pass is left minus right with negative column
  // weights, while the small and direct paths use right minus left with positive ones. The
  // products agree in sign, so a sign changed in one pass must be changed in its partner too.
  compare<fm::ScharrVert3>(
      "ScharrVert3", RVS3::row, left1(RVS3::left), right1(RVS3::right),
      [](const float* c) { return F(-10, c[1], -3 * (c[0] + c[2])); }, [](const float* p) { return p[1] - p[-1]; },
      [](const float* c) { return F(10, c[1], 3 * (c[0] + c[2])); },
      [](const float* const* r, int c) { return F(10, r[1][c], 3 * (r[0][c] + r[2][c])); },
      [](const float* C) { return C[1] - C[-1]; }, kNoEdge, 0);
  compare<fm::ScharrHoriz3>(
      "ScharrHoriz3", [](const float* p) { return F(10, p[0], 3 * (p[-1] + p[1])); },
      left1([](int u, const float* s, float v) {
        // The side weight 3 doubles to 6 under mirroring and joins the centre as 10 + 3 = 13 under
        // replication. The weights sum to 16, the constPerV passed below.
        return u == kInMem ? F(10, s[0], 3 * (s[-1] + s[1]))
             : u == kM    ? F(10, s[0], 6 * s[1])
             : u == kR    ? F(13, s[0], 3 * s[1])
                          : F(10, s[0], 3 * (v + s[1]));
      }),
      right1([](int u, const float* s, int w, float v) {
        return u == kInMem ? F(10, s[w - 1], 3 * (s[w - 2] + s[w]))
             : u == kM    ? F(10, s[w - 1], 6 * s[w - 2])
             : u == kR    ? F(13, s[w - 1], 3 * s[w - 2])
                          : F(10, s[w - 1], 3 * (s[w - 2] + v));
      }),
      [](const float* c) { return c[2] - c[0]; }, [](const float* p) { return F(10, p[0], 3 * (p[-1] + p[1])); },
      [](const float* c) { return c[2] - c[0]; }, [](const float* const* r, int c) { return r[2][c] - r[0][c]; },
      [](const float* C) { return F(10, C[0], 3 * (C[-1] + C[1])); },
      [](const float* const* r, int x) {
        const float* t = r[0];
        const float* b = r[2];
        // Each side pair is summed within its row before the rows are subtracted, and the centre
        // difference enters through the fused step. Row r[1] has weight 0 and is not read.
        return F(10, b[x] - t[x], 3 * ((b[x - 1] + b[x + 1]) - (t[x - 1] + t[x + 1])));
      },
      16);
  compare<fm::PrewittVert3>(
      "PrewittVert3", RVS3::row, left1(RVS3::left), right1(RVS3::right),
      [](const float* c) { return (c[0] + c[1]) + c[2]; }, [](const float* p) { return p[-1] - p[1]; },
      [](const float* c) { return (c[0] + c[1]) + c[2]; },
      [](const float* const* r, int c) { return (r[0][c] + r[1][c]) + r[2][c]; },
      [](const float* C) { return C[-1] - C[1]; }, kNoEdge, 0);
  compare<fm::PrewittHoriz3>(
      "PrewittHoriz3", [](const float* p) { return (p[-1] + p[0]) + p[1]; },
      left1([](int u, const float* s, float v) {
        // The outside pixel is added last here, whereas the row formula starts from p[-1]. On the
        // right side the outside pixel is the last term in both.
        return u == kInMem ? (s[1] + s[0]) + s[-1] : u == kM ? F(2, s[1], s[0]) : u == kR ? F(2, s[0], s[1]) : (s[1] + s[0]) + v;
      }),
      right1([](int u, const float* s, int w, float v) {
        const float a = s[w - 2], b = s[w - 1];
        return u == kInMem ? (a + b) + s[w] : u == kM ? F(2, a, b) : u == kR ? F(2, b, a) : (a + b) + v;
      }),
      [](const float* c) { return c[2] - c[0]; }, [](const float* p) { return (p[-1] + p[0]) + p[1]; },
      [](const float* c) { return c[2] - c[0]; }, [](const float* const* r, int c) { return r[2][c] - r[0][c]; },
      [](const float* C) { return (C[-1] + C[0]) + C[1]; }, kNoEdge, 3);
}

}  // namespace
