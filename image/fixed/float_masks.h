// The arithmetic of each float derivative mask for float_engine.h, in its
// exact order of operations: f(a, b, c) is a x b + c rounded once, every
// other operation is rounded by itself, and parentheses give the order.
//
// A mask supplies:
// - row(p): the row pass at p[0] from p[-H .. H] (buffered path);
// - edgeLeft / edgeRight(rule, s, [w,] v, q): the H edge elements at each
//   end of the row s by that side's rule (kInMem, BorderMirror,
//   BorderReplicate, BorderConstant with value v);
// - col(c): the column pass of the K row-pass values c[0 .. K) (top first);
// - constRow(v): the row pass of a row that is all v;
// - smallRow(P), smallCol(c): the small path's forms, P(dx) the pixel dx
//   columns away; kZeroMirrorLast: that path's last row under the mirror
//   without the bottom in memory is zeros instead of the column pass;
// - dcol(r, c), drow(C): the direct path, from source rows r[0 .. K) (row
//   y - H first) the column combination C at column c, and the output at
//   C[0] from C[-H .. H]; with kDirectEdge directEdge(r, x), the form of the
//   head and tail groups.
#ifndef OVK_IMAGE_FIXED_FLOAT_MASKS_H
#define OVK_IMAGE_FIXED_FLOAT_MASKS_H

#include <cmath>
#include <type_traits>

#include "image/arith/region.h"
#include "image/fixed/deriv.h"
#include "image/fixed/float_engine.h"

namespace ovk::image::fmask {

// Integer weights such as 2 or -10 convert to float exactly. Writing a * b + c instead would round
// the product as well and could change the last bit, so the nesting of these calls is part of each
// mask's result.
inline float f(float a, float b, float c) { return std::fma(a, b, c); }

// P(x) of the row s beyond its ends by a rule (one fold).
inline float outside(int rule, const float* s, int w, float v, int x) {
  // x must lie outside [0, w), because the tests below send every x >= 0 to the right side's rule.
  // The in-memory case comes first and reads the real neighbour.
  if (rule == kInMem) return region::ld(s, x);
  if (rule == BorderConstant) return v;
  // The left side does not use w, so the left edge callers can pass 0 for it.
  if (x < 0) return rule == BorderMirror ? region::ld(s, -x) : region::ld(s, 0);
  // The mirror does not repeat the end pixel: with w = 21, x = 21 reads 40 - 21 = 19 and x = 22
  // reads 18. One fold is enough, since the reach is 2 and 5x5 rows on the buffered path have at
  // least 21 pixels.
  return rule == BorderMirror ? region::ld(s, 2 * w - 2 - x) : region::ld(s, w - 1);
}

// A sum from +0 of fused products c x r[dy + H][x + dx], in table order.
struct Term {
  float c;
  // The column offset comes before the row offset in the tables: {4, 2, -1} is 4 times the pixel
  // two columns to the right and one row up, which is r[1] when H is 2.
  int dx, dy;
};
// H cannot be deduced from the arguments, so callers spell it out (1 for 3x3, 2 for 5x5); N
// follows from the table. H must match the mask's reach, or dy + H picks the wrong row.
template <int H, int N>
inline float accumulate(const Term (&t)[N], const float* const* r, int x) {
  // Starting from +0 turns a first product of -0 into +0.
  float acc = 0.0f;
  // Each step rounds, so reordering a table can change the result's last bits even though the
  // weights stay the same.
  for (const Term& e : t) acc = f(e.c, region::ld(r[e.dy + H], x + e.dx), acc);
  return acc;
}

// ---- first derivative across columns: left minus right, smoothed 1 2 1 ----

struct VertDiff3 {
  // Static members shared by masks that derive from this struct; Engine<M> finds them through M,
  // so a derived mask adds only its column pass, its small and direct forms and its flags.
  static constexpr int K = 3;
  static float row(const float* p) { return region::ld(p, -1) - region::ld(p, 1); }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    // Column 0 of row() with s[-1] replaced by the rule's pixel. Under the mirror that pixel is
    // s[1], so the difference is written as plain 0, which also holds when s[1] is infinite. A
    // rule that matches none of the three tests is taken as the constant border.
    q[0] = rule == kInMem ? region::ld(s, -1) - region::ld(s, 1)
         : rule == BorderMirror ? 0.0f
         : rule == BorderReplicate ? region::ld(s, 0) - region::ld(s, 1)
                                   : v - region::ld(s, 1);
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 2);
    // Same scheme at the right end: the missing s[w] becomes s[w - 2] (mirror, hence 0), s[w - 1]
    // (replicate) or v. Only the in-memory case may read s[w].
    q[w - 1] = rule == kInMem ? a - region::ld(s, w)
             : rule == BorderMirror ? 0.0f
             : rule == BorderReplicate ? a - region::ld(s, w - 1)
                                       : a - v;
  }
  // A row of equal pixels has no difference across columns, so the constant rows above and below
  // the region add nothing, whatever v is.
  static float constRow(float) { return 0.0f; }
};

// Computes left minus right by two orders: the buffered path takes row differences first and
// smooths them down the columns, while the direct path smooths the columns first and then takes
// the difference in drow. Rounding may therefore differ between the paths.
struct SobelVert3 : VertDiff3 {
  // With kDirectEdge false the direct path has no head or tail groups, so the mask needs no
  // directEdge.
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = false;
  // The outer rows are added before the fused step. For c = {2^24, 0.5, -2^24} that sum is 0 and
  // the result is 1; smallCol gives 0 for the same values.
  static float col(const float* c) { return f(2, c[1], c[0] + c[2]); }
  template <class P>
  static float smallRow(P&& p) {
    return p(-1) - p(1);
  }
  // Here c[2] joins last: with c = {2^24, 0.5, -2^24} the fused step rounds 2^24 + 1 to 2^24, and
  // adding c[2] leaves 0. Do not merge this with col.
  static float smallCol(const float* c) { return f(2, c[1], c[0]) + c[2]; }
  static float dcol(const float* const* r, int c) {
    return f(2, region::ld(r[1], c), region::ld(r[0], c) + region::ld(r[2], c));
  }
  // C points into the work row of column sums, which Engine::direct fills from column -1 to w, so
  // both neighbours exist for the first and last output too.
  static float drow(const float* C) { return C[-1] - C[1]; }
};

// The column sums 1 4 6 4 1 of the five rows at c (u2, u1, m, d1, d2).
inline float smooth5(const float* const* r, int c) {
  // The nesting fixes the rounding: the outer rows are added first, then 6 x the middle row is
  // fused in, then 4 x the sum of the two inner rows.
  return f(4, region::ld(r[1], c) + region::ld(r[3], c),
           f(6, region::ld(r[2], c), region::ld(r[0], c) + region::ld(r[4], c)));
}
// smooth5 for the columns 0 <= j < n <= 16 of five rows at once: lanes at
// or beyond n load as zero through masked loads that touch no memory, and
// are not stored, so every row may end right after element n - 1 and the
// destination keeps its elements from n on. The same two fused steps as
// smooth5, so a column has the same bits on every path.
inline void smoothCols5Short(const float* r0, const float* r1, const float* r2, const float* r3, const float* r4,
                             float* dst, int n) {
  const hn::ScalableTag<float> d;
  const int L = static_cast<int>(hn::Lanes(d));
  for (int h = 0; h < n && h < 16; h += L) {
    // The last turn may be partial: with 8 lanes, n = 9 gives m = 8 at h = 0 and m = 1 at h = 8.
    // With 16 lanes or more a single turn covers every permitted n.
    const int m = n - h < L ? n - h : L;
    const auto k = hn::FirstN(d, static_cast<std::size_t>(m));
    // a holds the sum of the outer rows and b that of the inner rows. They must be paired as in
    // smooth5, or the short piece would round differently from the whole pieces beside it.
    const auto a = hn::Add(hn::MaskedLoad(k, d, r0 + h), hn::MaskedLoad(k, d, r4 + h));
    const auto b = hn::Add(hn::MaskedLoad(k, d, r1 + h), hn::MaskedLoad(k, d, r3 + h));
    const auto u = hn::MulAdd(hn::Set(d, 6.0f), hn::MaskedLoad(k, d, r2 + h), a);
    hn::BlendedStore(hn::MulAdd(hn::Set(d, 4.0f), b, u), k, d, dst + h);
  }
}

// smooth5 of the columns [c0, c1) into q[c0 .. c1): whole 16-column pieces
// by the plain loop (which the compiler vectorises with the same fused
// steps), the last 1 to 15 columns through smoothCols5Short.
inline void smoothCols5(const float* const* r, int c0, int c1, float* __restrict q) {
  // Division truncates, so this is the end of the last full piece. For c0 = -2 and c1 = 23 there
  // are 25 columns: whole is 14, the loop covers -2 to 13, and 9 columns are left.
  const int whole = c0 + (c1 - c0) / 16 * 16;
  // c may start below zero: a row without a head group starts at column -H. Engine::direct sets
  // its work row pointer H floats in, so q[-2] is valid there.
  for (int c = c0; c < whole; ++c) q[c] = smooth5(r, c);
  // The rows and q are advanced together, so the helper counts from 0. Nothing is called when the
  // width is an exact multiple of 16.
  if (whole < c1) smoothCols5Short(r[0] + whole, r[1] + whole, r[2] + whole, r[3] + whole, r[4] + whole, q + whole,
                                   c1 - whole);
}

// Same steps as smooth5, but on K values already gathered from the work rows, top row first.
inline float smoothCol5(const float* c) { return f(4, c[1] + c[3], f(6, c[2], c[0] + c[4])); }
// Differs from smoothCol5 only in where c[4] joins: after the fused 6 x c[2] + c[0], not before
// it. That extra rounding point belongs to the small path, so the two are not interchangeable.
inline float smoothSmall5(const float* c) { return f(4, c[1] + c[3], f(6, c[2], c[0]) + c[4]); }

// Row weights 1 2 0 -2 -1 from left to right, smoothed down the columns by 1 4 6 4 1.
struct SobelVert5 {
  static constexpr int K = 5;
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = false;
  static float row(const float* p) {
    return f(2, region::ld(p, -1) - region::ld(p, 1), region::ld(p, -2) - region::ld(p, 2));
  }
  // The row formula over the pixels as the rule gives them; a mirrored end
  // element is 0.
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    // Only the two pixels before the row can be missing. Column 0 needs both, column 1 only s[-1].
    const float m2 = outside(rule, s, 0, v, -2), m1 = outside(rule, s, 0, v, -1);
    // Under the mirror m1 is s[1] and m2 is s[2], so finite pixels would cancel anyway; the
    // explicit 0 also avoids a NaN from infinity minus infinity.
    q[0] = rule == BorderMirror ? 0.0f : f(2, m1 - region::ld(s, 1), m2 - region::ld(s, 2));
    q[1] = f(2, region::ld(s, 0) - region::ld(s, 2), m1 - region::ld(s, 3));
  }
  // Column w - 2 reaches one pixel past the end (p0) and column w - 1 reaches two (p0 and p1).
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float p0 = outside(rule, s, w, v, w), p1 = outside(rule, s, w, v, w + 1);
    q[w - 2] = f(2, region::ld(s, w - 3) - region::ld(s, w - 1), region::ld(s, w - 4) - p0);
    q[w - 1] = rule == BorderMirror ? 0.0f : f(2, region::ld(s, w - 2) - p0, region::ld(s, w - 3) - p1);
  }
  static float constRow(float) { return 0.0f; }
  static float col(const float* c) { return smoothCol5(c); }
  template <class P>
  static float smallRow(P&& p) {
    return f(2, p(-1) - p(1), p(-2) - p(2));
  }
  static float smallCol(const float* c) { return smoothSmall5(c); }
  static float dcol(const float* const* r, int c) { return smooth5(r, c); }
  // Having this member makes Engine::direct call it for the whole row instead of dcol per column.
  // It must stay a single function that is not overloaded: HasColumnPass takes its address, and if
  // that failed the engine would silently go back to dcol.
  static void dcols(const float* const* r, int c0, int c1, float* q) { smoothCols5(r, c0, c1, q); }
  static float drow(const float* C) { return f(2, C[-1] - C[1], C[-2] - C[2]); }
};

// ---- negated vertical Sobel: right minus left ----

struct SobelNegVert3 {
  // Has its own row pass rather than negating SobelVert3's output: a flat area gives +0 here,
  // where negation would give -0.
  static constexpr int K = 3;
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = true;
  static float row(const float* p) { return region::ld(p, 1) - region::ld(p, -1); }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    // The operands are swapped against VertDiff3::edgeLeft, with the same choice of replacement
    // pixel per rule.
    q[0] = rule == kInMem ? region::ld(s, 1) - region::ld(s, -1)
         : rule == BorderMirror ? 0.0f
         : rule == BorderReplicate ? region::ld(s, 1) - region::ld(s, 0)
                                   : region::ld(s, 1) - v;
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 2);
    q[w - 1] = rule == kInMem ? region::ld(s, w) - a
             : rule == BorderMirror ? 0.0f
             : rule == BorderReplicate ? region::ld(s, w - 1) - a
                                       : v - a;
  }
  static float constRow(float) { return 0.0f; }
  static float col(const float* c) { return f(2, c[1], c[0] + c[2]); }
  template <class P>
  static float smallRow(P&& p) {
    return p(1) - p(-1);
  }
  static float smallCol(const float* c) { return f(2, c[1], c[0]) + c[2]; }
  static float dcol(const float* const* r, int c) {
    return f(2, region::ld(r[1], c), region::ld(r[0], c) + region::ld(r[2], c));
  }
  static float drow(const float* C) { return C[1] - C[-1]; }
  // Takes each row's difference first and smooths the three differences after, the reverse of dcol
  // followed by drow. Head and tail pixels can therefore differ in the last bits from the pixels
  // between them.
  static float directEdge(const float* const* r, int x) {
    auto d = [&](int k) { return region::ld(r[k], x + 1) - region::ld(r[k], x - 1); };
    return f(2, d(1), d(0) + d(2));
  }
};

struct SobelNegVert5 {
  // Weights -1 -2 0 2 1 along the row. The edge forms below are this sum with the missing pixels
  // substituted and like terms gathered, each with its own rounding order.
  static constexpr int K = 5;
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = true;
  static float row(const float* p) {
    return f(2, region::ld(p, 1) - region::ld(p, -1), region::ld(p, 2) - region::ld(p, -2));
  }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    if (rule == kInMem) {
      q[0] = f(2, region::ld(s, 1) - region::ld(s, -1), region::ld(s, 2) - region::ld(s, -2));
      // s[-1] is subtracted after the fused step, whereas row() subtracts it from s[3] first.
      q[1] = f(2, region::ld(s, 2) - region::ld(s, 0), region::ld(s, 3)) - region::ld(s, -1);
    } else if (rule == BorderMirror) {
      q[0] = 0.0f;
      // Column 1 misses only s[-1], which mirrors to s[1]; column 0 is symmetric and cancels.
      q[1] = f(2, region::ld(s, 2) - region::ld(s, 0), region::ld(s, 3) - region::ld(s, 1));
    } else if (rule == BorderReplicate) {
      // With s[-1] and s[-2] both equal to s[0], column 0 takes -2 and -1 times s[0], together -3.
      // Column 1 also reaches -3: -2 from s[0] itself and -1 from the missing s[-1].
      const float r = -3.0f * region::ld(s, 0);
      q[0] = f(2, region::ld(s, 1), region::ld(s, 2) + r);
      q[1] = f(2, region::ld(s, 2), r) + region::ld(s, 3);
    } else {
      // Both missing pixels are v, so their weights -2 and -1 gather into -3 v.
      q[0] = f(2, region::ld(s, 1), f(-3, v, region::ld(s, 2)));
      q[1] = f(2, region::ld(s, 2) - region::ld(s, 0), region::ld(s, 3) - v);
    }
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    // t is the inner pair of column w - 2, twice s[w - 1] - s[w - 3], which no rule changes. The
    // branches differ in what stands for s[w] and in the order in which it is added.
    const float a = region::ld(s, w - 4), b = region::ld(s, w - 3), c = region::ld(s, w - 2), d = region::ld(s, w - 1),
                t = 2.0f * (d - b);
    if (rule == kInMem) {
      q[w - 2] = (t - a) + region::ld(s, w);
      q[w - 1] = f(2, region::ld(s, w) - c, region::ld(s, w + 1) - b);
    } else if (rule == BorderMirror) {
      q[w - 2] = (t - a) + c;
      q[w - 1] = 0.0f;
    } else if (rule == BorderReplicate) {
      // Here s[w] is d, so d - a is the outer pair; it is formed first and t is added last.
      q[w - 2] = (d - a) + t;
      q[w - 1] = f(2, d - c, d - b);
    } else {
      q[w - 2] = (v - a) + t;
      q[w - 1] = f(2, v - c, v - b);
    }
  }
  static float constRow(float) { return 0.0f; }
  static float col(const float* c) { return smoothCol5(c); }
  template <class P>
  static float smallRow(P&& p) {
    return f(2, p(1) - p(-1), p(2) - p(-2));
  }
  static float smallCol(const float* c) { return smoothSmall5(c); }
  static float dcol(const float* const* r, int c) { return smooth5(r, c); }
  static float drow(const float* C) { return f(2, C[1] - C[-1], C[2] - C[-2]); }
  static float directEdge(const float* const* r, int x) {
    // All 20 nonzero weights of the 5x5 mask: the row weights times 1 4 6 4 1, for example 12 = 2
    // x 6 at one column right in the middle row. Opposite columns have opposite signs.
    static constexpr Term t[] = {{1, 2, -2},   {1, 2, 2},   {-1, -2, -2}, {-1, -2, 2}, {2, 1, -2},
                                 {2, 1, 2},    {-2, -1, -2}, {-2, -1, 2}, {4, 2, -1},  {4, 2, 1},
                                 {-4, -2, -1}, {-4, -2, 1},  {6, 2, 0},   {-6, -2, 0}, {8, 1, -1},
                                 {8, 1, 1},    {-8, -1, -1}, {-8, -1, 1}, {12, 1, 0},  {-12, -1, 0}};
    return accumulate<2>(t, r, x);
  }
};

// ---- smoothing along the row: 1 2 1 and 1 4 6 4 1 ----

struct Smooth3 {
  // Shared by the masks that smooth along the row and differentiate across rows; those add the
  // column pass and the direct path's members.
  static constexpr int K = 3;
  static float row(const float* p) { return f(2, region::ld(p, 0), region::ld(p, -1) + region::ld(p, 1)); }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    // The in-memory form adds s[-1] last, unlike row(). For s[-1] = -2^24, s[0] = 0.5 and s[1] =
    // 2^24, row() gives 1 and this form gives 0.
    q[0] = rule == kInMem ? f(2, region::ld(s, 0), region::ld(s, 1)) + region::ld(s, -1)
         : rule == BorderMirror ? (region::ld(s, 1) + region::ld(s, 0)) + (region::ld(s, 1) + region::ld(s, 0))
         : rule == BorderReplicate ? f(3, region::ld(s, 0), region::ld(s, 1))
                                   : f(2, region::ld(s, 0), v) + region::ld(s, 1);
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 2), b = region::ld(s, w - 1);
    // Replicate folds the missing pixel into b, so its weight is 2 + 1 = 3. Mirror doubles both
    // pixels by adding b + a to itself.
    q[w - 1] = rule == kInMem ? f(2, b, a) + region::ld(s, w)
             : rule == BorderMirror ? (b + a) + (b + a)
             : rule == BorderReplicate ? f(3, b, a)
                                       : f(2, b, a + v);
  }
  // 4 is the sum of the weights 1 2 1.
  static float constRow(float v) { return v * 4.0f; }
  template <class P>
  static float smallRow(P&& p) {
    return f(2, p(0), p(-1)) + p(1);
  }
};

struct Smooth5 {
  // The edge forms gather the weights of pixels that a rule reads twice, so in each branch they
  // still sum to 16, counting those on v.
  static constexpr int K = 5;
  static float row(const float* p) {
    return f(4, region::ld(p, -1) + region::ld(p, 1), f(6, region::ld(p, 0), region::ld(p, -2) + region::ld(p, 2)));
  }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    if (rule == kInMem) {
      q[0] = f(4, region::ld(s, 1) + region::ld(s, -1), f(6, region::ld(s, 0), region::ld(s, 2)) + region::ld(s, -2));
      q[1] = f(4, region::ld(s, 0) + region::ld(s, 2), f(6, region::ld(s, 1), region::ld(s, 3))) + region::ld(s, -1);
    } else if (rule == BorderMirror) {
      // s[-1] and s[-2] mirror to s[1] and s[2], which doubles their weights to 8 and 2. For
      // pixels 1, 2, 3 this gives 6 + 16 + 6 = 28, the same as the row 3 2 1 2 3 under 1 4 6 4 1.
      q[0] = f(2, region::ld(s, 2), f(6, region::ld(s, 0), 8.0f * region::ld(s, 1)));
      // The missing s[-1] is s[1] again, raising its weight from 6 to 7.
      q[1] = f(4, region::ld(s, 0) + region::ld(s, 2), f(7, region::ld(s, 1), region::ld(s, 3)));
    } else if (rule == BorderReplicate) {
      // s[0] stands in for both missing pixels: 6 + 4 + 1 = 11. In column 1 it stands in for one,
      // giving 4 + 1 = 5.
      q[0] = f(11, region::ld(s, 0), 4.0f * region::ld(s, 1)) + region::ld(s, 2);
      q[1] = f(4, region::ld(s, 2), f(6, region::ld(s, 1), 5.0f * region::ld(s, 0))) + region::ld(s, 3);
    } else {
      // Column 0 misses the pixels weighted 4 and 1, hence 5 v. The two halves are rounded
      // separately and then added.
      q[0] = f(6, region::ld(s, 0), 5.0f * v) + f(4, region::ld(s, 1), region::ld(s, 2));
      q[1] = f(6, region::ld(s, 1), v) + f(4, region::ld(s, 0) + region::ld(s, 2), region::ld(s, 3));
    }
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 4), b = region::ld(s, w - 3), c = region::ld(s, w - 2), d = region::ld(s, w - 1);
    if (rule == kInMem) {
      q[w - 2] = f(4, b + d, f(6, c, a)) + region::ld(s, w);
      q[w - 1] = f(6, d, f(4, c + region::ld(s, w), b + region::ld(s, w + 1)));
    } else if (rule == BorderMirror) {
      q[w - 2] = f(4, b + d, f(7, c, a));
      q[w - 1] = f(6, d, f(8, c, b + b));
    } else if (rule == BorderReplicate) {
      q[w - 2] = f(5, d, f(6, c, f(4, b, a)));
      q[w - 1] = f(11, d, f(4, c, b));
    } else {
      q[w - 2] = f(4, b + d, f(6, c, a + v));
      const float u = f(4, c, b), g = 5.0f * v;
      // u and g are already rounded to float, but this last step adds and fuses in double and
      // rounds to float at the end. Doing it in float could change the last bit.
      q[w - 1] = static_cast<float>(std::fma(6.0, static_cast<double>(d), static_cast<double>(u) + g));
    }
  }
  // 16 is the sum of 1 4 6 4 1; multiplying by a power of two is exact unless it overflows.
  static float constRow(float v) { return v * 16.0f; }
  template <class P>
  static float smallRow(P&& p) {
    return f(6, p(0), f(4, p(-1) + p(1), p(-2) + p(2)));
  }
};

// ---- horizontal Sobel: below minus above ----

struct SobelHoriz3 : Smooth3 {
  // Under the mirror the row below the last one equals the row above it, so c[2] - c[0] cancels.
  // The flag makes the small path write zeros there without running smallCol.
  static constexpr bool kZeroMirrorLast = true, kDirectEdge = true;
  static float col(const float* c) { return c[2] - c[0]; }
  static float smallCol(const float* c) { return c[2] - c[0]; }
  static float dcol(const float* const* r, int c) { return region::ld(r[2], c) - region::ld(r[0], c); }
  // Smooths the row differences that dcol left in the work row, so the direct path differentiates
  // before it smooths.
  static float drow(const float* C) { return f(2, C[0], C[-1] + C[1]); }
  static float directEdge(const float* const* r, int x) {
    static constexpr Term t[] = {{-1, -1, -1}, {-1, 1, -1}, {1, -1, 1}, {1, 1, 1}, {-2, 0, -1}, {2, 0, 1}};
    return accumulate<1>(t, r, x);
  }
};

struct SobelHoriz5 : Smooth5 {
  // The mirrored window of the last row holds rows 0 1 2 1 0 of the ring, so both differences in
  // smallCol would cancel.
  static constexpr bool kZeroMirrorLast = true, kDirectEdge = true;
  static float col(const float* c) { return f(2, c[3] - c[1], c[4] - c[0]); }
  static float smallCol(const float* c) { return f(2, c[3] - c[1], c[4] - c[0]); }
  // Weights -1 -2 0 2 1 down the column; the middle row r[2] is not read.
  static float dcol(const float* const* r, int c) {
    return f(2, region::ld(r[3], c) - region::ld(r[1], c), region::ld(r[4], c) - region::ld(r[0], c));
  }
  static float drow(const float* C) { return f(4, C[-1] + C[1], f(6, C[0], C[-2] + C[2])); }
  static float directEdge(const float* const* r, int x) {
    // Here the sign follows dy: the rows above are negative and the rows below positive, and the
    // middle row has no terms.
    static constexpr Term t[] = {{-1, -2, -2}, {-1, 2, -2}, {1, -2, 2},  {1, 2, 2},  {-2, -2, -1},
                                 {-2, 2, -1},  {2, -2, 1},  {2, 2, 1},   {-4, -1, -2}, {-4, 1, -2},
                                 {4, -1, 2},   {4, 1, 2},   {-6, 0, -2}, {6, 0, 2},  {-8, -1, -1},
                                 {-8, 1, -1},  {8, -1, 1},  {8, 1, 1},   {-12, 0, -1}, {12, 0, 1}};
    return accumulate<2>(t, r, x);
  }
};

// ---- second derivative across columns ----

struct SobelVertSecond3 {
  static constexpr int K = 3;
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = true;
  // Weights 1 -2 1. They sum to 0, which is why constRow is 0.
  static float row(const float* p) { return f(-2, region::ld(p, 0), region::ld(p, -1) + region::ld(p, 1)); }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    // Mirror turns s[-1] into s[1], giving 2 s[1] - 2 s[0]. Replicate turns it into s[0], which
    // cancels one of the two subtracted copies and leaves s[1] - s[0].
    q[0] = rule == kInMem ? f(-2, region::ld(s, 0), region::ld(s, 1)) + region::ld(s, -1)
         : rule == BorderMirror ? 2.0f * (region::ld(s, 1) - region::ld(s, 0))
         : rule == BorderReplicate ? region::ld(s, 1) - region::ld(s, 0)
                                   : f(-2, region::ld(s, 0), v) + region::ld(s, 1);
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 2), b = region::ld(s, w - 1);
    q[w - 1] = rule == kInMem ? f(-2, b, a) + region::ld(s, w)
             : rule == BorderMirror ? 2.0f * (a - b)
             : rule == BorderReplicate ? a - b
                                       : f(-2, b, a + v);
  }
  static float constRow(float) { return 0.0f; }
  static float col(const float* c) { return f(2, c[1], c[0] + c[2]); }
  template <class P>
  static float smallRow(P&& p) {
    return f(-2, p(0), p(-1)) + p(1);
  }
  static float smallCol(const float* c) { return f(2, c[1], c[0]) + c[2]; }
  static float dcol(const float* const* r, int c) {
    return f(2, region::ld(r[1], c), region::ld(r[0], c) + region::ld(r[2], c));
  }
  static float drow(const float* C) { return f(-2, C[0], C[-1] + C[1]); }
  static float directEdge(const float* const* r, int x) {
    // Products of 1 -2 1 across and 1 2 1 down, with -4 at the centre.
    static constexpr Term t[] = {{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1},  {-2, 0, -1},
                                 {2, -1, 0},  {2, 1, 0},  {-2, 0, 1}, {-4, 0, 0}};
    return accumulate<1>(t, r, x);
  }
};

struct SobelVertSecond5 {
  static constexpr int K = 5;
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = true;
  // Weights 1 0 -2 0 1: the pixels one column away have weight 0 and are not read.
  static float row(const float* p) { return f(-2, region::ld(p, 0), region::ld(p, -2) + region::ld(p, 2)); }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    if (rule == kInMem) {
      q[0] = f(-2, region::ld(s, 0), region::ld(s, 2)) + region::ld(s, -2);
      q[1] = f(-2, region::ld(s, 1), region::ld(s, 3)) + region::ld(s, -1);
    } else if (rule == BorderMirror) {
      q[0] = 2.0f * (region::ld(s, 2) - region::ld(s, 0));
      // s[-1] mirrors onto s[1] itself, so -2 + 1 leaves -1 for it.
      q[1] = region::ld(s, 3) - region::ld(s, 1);
    } else if (rule == BorderReplicate) {
      q[0] = region::ld(s, 2) - region::ld(s, 0);
      q[1] = f(-2, region::ld(s, 1), region::ld(s, 0)) + region::ld(s, 3);
    } else {
      q[0] = f(-2, region::ld(s, 0), v) + region::ld(s, 2);
      q[1] = f(-2, region::ld(s, 1), v) + region::ld(s, 3);
    }
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 4), b = region::ld(s, w - 3), c = region::ld(s, w - 2), d = region::ld(s, w - 1);
    if (rule == kInMem) {
      q[w - 2] = f(-2, c, a) + region::ld(s, w);
      q[w - 1] = f(-2, d, b) + region::ld(s, w + 1);
    } else if (rule == BorderMirror) {
      // s[w] mirrors to c, which leaves a - c; for column w - 1, s[w + 1] mirrors to b, which
      // doubles it.
      q[w - 2] = a - c;
      q[w - 1] = 2.0f * (b - d);
    } else if (rule == BorderReplicate) {
      q[w - 2] = f(-2, c, a) + d;
      q[w - 1] = b - d;
    } else {
      q[w - 2] = f(-2, c, a + v);
      q[w - 1] = f(-2, d, v + b);
    }
  }
  static float constRow(float) { return 0.0f; }
  static float col(const float* c) { return smoothCol5(c); }
  template <class P>
  static float smallRow(P&& p) {
    return f(-2, p(0), p(-2)) + p(2);
  }
  static float smallCol(const float* c) { return smoothSmall5(c); }
  static float dcol(const float* const* r, int c) { return smooth5(r, c); }
  static float drow(const float* C) { return f(-2, C[0], C[-2] + C[2]); }
  static float directEdge(const float* const* r, int x) {
    // 15 terms, because the columns at dx = -1 and 1 have weight 0.
    static constexpr Term t[] = {{1, -2, -2}, {1, 2, -2}, {1, -2, 2},  {1, 2, 2},  {-2, 0, -2},
                                 {-2, 0, 2},  {4, -2, -1}, {4, 2, -1}, {4, -2, 1}, {4, 2, 1},
                                 {6, -2, 0},  {6, 2, 0},   {-8, 0, -1}, {-8, 0, 1}, {-12, 0, 0}};
    return accumulate<2>(t, r, x);
  }
};

// ---- second derivative across rows ----

struct SobelHorizSecond3 : Smooth3 {
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = true;
  // The second difference runs down the columns of smoothed rows. A border row of constant value v
  // enters as 4 v from constRow, not as v.
  static float col(const float* c) { return f(-2, c[1], c[0] + c[2]); }
  static float smallCol(const float* c) { return f(-2, c[1], c[0]) + c[2]; }
  static float dcol(const float* const* r, int c) {
    return f(-2, region::ld(r[1], c), region::ld(r[0], c) + region::ld(r[2], c));
  }
  static float drow(const float* C) { return f(2, C[0], C[-1] + C[1]); }
  static float directEdge(const float* const* r, int x) {
    static constexpr Term t[] = {{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1},  {2, 0, -1},
                                 {-2, -1, 0}, {-2, 1, 0}, {2, 0, 1},  {-4, 0, 0}};
    return accumulate<1>(t, r, x);
  }
};

struct SobelHorizSecond5 : Smooth5 {
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = true;
  // Only the first, middle and last of the five rows count, with weights 1 -2 1; the ring still
  // holds all five, since each serves other output rows.
  static float col(const float* c) { return f(-2, c[2], c[0] + c[4]); }
  static float smallCol(const float* c) { return f(-2, c[2], c[0]) + c[4]; }
  static float dcol(const float* const* r, int c) {
    return f(-2, region::ld(r[2], c), region::ld(r[0], c) + region::ld(r[4], c));
  }
  static float drow(const float* C) { return f(4, C[-1] + C[1], f(6, C[0], C[-2] + C[2])); }
  static float directEdge(const float* const* r, int x) {
    // 15 terms: rows -1 and 1 have weight 0, and the middle row carries -2 times 1 4 6 4 1.
    static constexpr Term t[] = {{1, -2, -2}, {1, 2, -2}, {1, -2, 2},  {1, 2, 2},  {-2, -2, 0},
                                 {-2, 2, 0},  {4, -1, -2}, {4, 1, -2}, {4, -1, 2}, {4, 1, 2},
                                 {6, 0, -2},  {6, 0, 2},   {-8, -1, 0}, {-8, 1, 0}, {-12, 0, 0}};
    return accumulate<2>(t, r, x);
  }
};

// ---- Scharr ----

struct ScharrVert3 : VertDiff3 {
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = false;
  // The inherited row pass is left minus right, so the negative weights turn the result into right
  // minus left. With 1 on the left and 4 on the right in all three rows, c is -3 each and the
  // result is 30 + 18 = 48.
  static float col(const float* c) { return f(-10, c[1], -3.0f * (c[0] + c[2])); }
  template <class P>
  static float smallRow(P&& p) {
    // Opposite sign to the inherited row(), matched by the positive weights in smallCol: the same
    // pixels give 3 per row and again 30 + 18 = 48. Change the signs of a pass only together with
    // its partner.
    return p(1) - p(-1);
  }
  static float smallCol(const float* c) { return f(10, c[1], 3.0f * (c[0] + c[2])); }
  static float dcol(const float* const* r, int c) {
    return f(10, region::ld(r[1], c), 3.0f * (region::ld(r[0], c) + region::ld(r[2], c)));
  }
  static float drow(const float* C) { return C[1] - C[-1]; }
};

struct ScharrHoriz3 {
  static constexpr int K = 3;
  static constexpr bool kZeroMirrorLast = true, kDirectEdge = true;
  static float row(const float* p) { return f(10, region::ld(p, 0), 3.0f * (region::ld(p, -1) + region::ld(p, 1))); }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    // Mirror counts s[1] twice (3 + 3 = 6) and replicate adds the missing pixel's 3 to the 10 of
    // s[0], giving 13.
    q[0] = rule == kInMem ? f(10, region::ld(s, 0), 3.0f * (region::ld(s, -1) + region::ld(s, 1)))
         : rule == BorderMirror ? f(10, region::ld(s, 0), 6.0f * region::ld(s, 1))
         : rule == BorderReplicate ? f(13, region::ld(s, 0), 3.0f * region::ld(s, 1))
                                   : f(10, region::ld(s, 0), 3.0f * (v + region::ld(s, 1)));
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 2), b = region::ld(s, w - 1);
    q[w - 1] = rule == kInMem ? f(10, b, 3.0f * (a + region::ld(s, w)))
             : rule == BorderMirror ? f(10, b, 6.0f * a)
             : rule == BorderReplicate ? f(13, b, 3.0f * a)
                                       : f(10, b, 3.0f * (a + v));
  }
  // 3 + 10 + 3 = 16.
  static float constRow(float v) { return v * 16.0f; }
  static float col(const float* c) { return c[2] - c[0]; }
  template <class P>
  static float smallRow(P&& p) {
    return f(10, p(0), 3.0f * (p(-1) + p(1)));
  }
  static float smallCol(const float* c) { return c[2] - c[0]; }
  static float dcol(const float* const* r, int c) { return region::ld(r[2], c) - region::ld(r[0], c); }
  static float drow(const float* C) { return f(10, C[0], 3.0f * (C[-1] + C[1])); }
  static float directEdge(const float* const* r, int x) {
    const float* t = r[0];
    const float* b = r[2];
    // Sums the side pixels of each row before subtracting top from bottom, whereas dcol and drow
    // subtract in each column first; the two can round differently.
    return f(10, b[x] - t[x], 3.0f * ((b[x - 1] + b[x + 1]) - (t[x - 1] + t[x + 1])));
  }
};

// ---- Prewitt ----

struct PrewittVert3 : VertDiff3 {
  static constexpr bool kZeroMirrorLast = false, kDirectEdge = false;
  // Plain additions, top to bottom, with no fused step, since the three weights are all 1.
  static float col(const float* c) { return (c[0] + c[1]) + c[2]; }
  template <class P>
  static float smallRow(P&& p) {
    return p(-1) - p(1);
  }
  static float smallCol(const float* c) { return (c[0] + c[1]) + c[2]; }
  static float dcol(const float* const* r, int c) {
    return (region::ld(r[0], c) + region::ld(r[1], c)) + region::ld(r[2], c);
  }
  static float drow(const float* C) { return C[-1] - C[1]; }
};

struct PrewittHoriz3 {
  static constexpr int K = 3;
  // Without edge groups every direct output, including the row's ends, comes from dcol and drow.
  static constexpr bool kZeroMirrorLast = true, kDirectEdge = false;
  static float row(const float* p) { return (region::ld(p, -1) + region::ld(p, 0)) + region::ld(p, 1); }
  static void edgeLeft(int rule, const float* s, float v, float* q) {
    // The in-memory and constant forms add from the right pixel to the left one, the reverse of
    // row(). Mirror counts s[1] twice and replicate counts s[0] twice.
    q[0] = rule == kInMem ? (region::ld(s, 1) + region::ld(s, 0)) + region::ld(s, -1)
         : rule == BorderMirror ? f(2, region::ld(s, 1), region::ld(s, 0))
         : rule == BorderReplicate ? f(2, region::ld(s, 0), region::ld(s, 1))
                                   : (region::ld(s, 1) + region::ld(s, 0)) + v;
  }
  static void edgeRight(int rule, const float* s, int w, float v, float* q) {
    const float a = region::ld(s, w - 2), b = region::ld(s, w - 1);
    q[w - 1] = rule == kInMem ? (a + b) + region::ld(s, w)
             : rule == BorderMirror ? f(2, a, b)
             : rule == BorderReplicate ? f(2, b, a)
                                       : (a + b) + v;
  }
  // Equals (v + v) + v bit for bit unless v + v overflows, because doubling is exact and only the
  // last step rounds.
  static float constRow(float v) { return v * 3.0f; }
  static float col(const float* c) { return c[2] - c[0]; }
  template <class P>
  static float smallRow(P&& p) {
    return (p(-1) + p(0)) + p(1);
  }
  static float smallCol(const float* c) { return c[2] - c[0]; }
  static float dcol(const float* const* r, int c) { return region::ld(r[2], c) - region::ld(r[0], c); }
  static float drow(const float* C) { return (C[-1] + C[0]) + C[1]; }
};

// The exported float filters: the family's checks in order, then the 3x3
// mask M3 or (M5 not void) the 5x5 mask M5.
template <class M3, class M5>
StatusCode floatBorder(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, int mask, int border,
                       float value, std::uint8_t* pBuffer) {
  // M5 is void for a filter that has only a 3x3 form. The flag goes to checkArgs and also drops
  // the 5x5 branch at compile time, as Engine<void> could not compile.
  constexpr bool has5 = !std::is_void_v<M5>;
  // Must run before the dispatch: the engine itself tests no pointer, step, size or mask.
  const StatusCode st = deriv::checkArgs(pSrc, srcStep, 4, pDst, dstStep, 4, roi, mask, has5, border, pBuffer);
  if (st != StatusOk) return st;
  // Any mask value other than Mask3x3 goes to M5 when there is one, without a further test here.
  if (mask == Mask3x3)
    Engine<M3>::run(pSrc, srcStep, pDst, dstStep, roi, border, value, pBuffer);
  else if constexpr (has5)
    Engine<M5>::run(pSrc, srcStep, pDst, dstStep, roi, border, value, pBuffer);
  return StatusOk;
}

}  // namespace ovk::image::fmask

#endif  // OVK_IMAGE_FIXED_FLOAT_MASKS_H
