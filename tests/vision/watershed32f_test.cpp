// Float watershed against a plain model of its rules on two-dimensional
// arrays (take-over, re-check with the parent check, neighbour selection,
// the fast-marching update, the pass and re-check-cycle order), for every
// norm with and without boundary marking, widths and heights 1 and up,
// padded steps; worked values, sources at the unreached level, checks.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Levels count as equal only when their bit patterns match: 0.0f and -0.0f differ here although ==
// would call them equal.
uint32_t bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}
// Adds in unsigned arithmetic so that overflow wraps instead of being undefined: the INT32_MAX
// distance of an unlabelled neighbour plus 1 becomes INT32_MIN.
int32_t wadd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }

// Each pixel carries its flood level, the distance walked on that level, its label and the code of
// the neighbour it was flooded from. run() must come before bound(), which reads the levels and
// distances the flood left.
struct Model {
  int w, h, norm;
  std::vector<float> src, lev;
  std::vector<int32_t> dist;
  std::vector<int> lab, dir;
  bool four, fm;
  int ax, dg;
  // Code -> (dx, dy).
  static constexpr int dx[10] = {0, 1, 1, 0, -1, -1, -1, 0, 1, 0};
  static constexpr int dy[10] = {0, 0, -1, -1, -1, 0, 1, 1, 1, 0};

  Model(int w_, int h_, int norm_, std::vector<float> s, std::vector<int> m)
      : w(w_), h(h_), norm(norm_), src(std::move(s)), lev(size_t(w_) * h_), dist(size_t(w_) * h_, 0), lab(std::move(m)),
        dir(size_t(w_) * h_) {
    // The negated test also catches NaN. Keeping each source below FLT_MAX leaves that value free
    // to mean unreached, so a labelled neighbour beats an unlabelled one.
    for (auto& v : src)
      if (!(v < FLT_MAX)) v = std::nextafter(FLT_MAX, 0.0f);
    for (size_t i = 0; i < lab.size(); ++i) {
      lev[i] = lab[i] ? src[i] : FLT_MAX;
      // Codes 0 (seed) and 9 (no parent yet) both have the offset (0, 0), so a parent lookup
      // through them lands on the pixel itself.
      dir[i] = lab[i] ? 0 : 9;
    }
    four = norm == 1 || w == 1;
    fm = !four && norm == 3;
    ax = !four && norm == 2 ? 10 : 0;
    dg = !four && norm == 2 ? 14 : 0;
  }
  size_t at(int x, int y) const { return size_t(y) * w + x; }

  struct C {
    float l;
    int32_t b;
    int lab, code;
  };
  // Odd codes are the horizontal and vertical steps, even ones the diagonals. The extra leaves out
  // the 1 that take() adds, so a norm 2 step costs 11 or 15 in all and a fast-marching step 256.
  C offer(int x, int y, int code) {
    const size_t n = at(x + dx[code], y + dy[code]);
    if (lab[n] == 0) return {FLT_MAX, INT32_MAX, 0, 9};
    const int extra = fm ? 255 : code % 2 == 0 ? dg : ax;
    return {lev[n], wadd(dist[n], extra), lab[n], code};
  }
  // The lowest level wins, then the lowest distance; a full tie keeps the code listed first, so
  // the order of the list can decide a label.
  C pick(int x, int y, const std::vector<int>& codes) {
    C cur = offer(x, y, codes[0]);
    if (fm && codes.size() == 2) {
      const size_t v = at(x + dx[codes[1]], y + dy[codes[1]]);
      if (lab[v] == 0) return cur;
      const C cv = offer(x, y, codes[1]);
      if (cur.l > cv.l) return cv;
      if (bits(cur.l) != bits(cv.l)) return cur;
      const int32_t bh = cur.b, bv = cv.b;
      C out = bv >= bh ? cur : cv;
      // Taken in 64 bits because the difference of two distances may not fit 32. Two neighbours at
      // distance 0 give bh = bv = 255: (510 + 362.04) / 2 rounds to 436, out.b is 181 and take()
      // stores 182, against 256 from one neighbour alone.
      const long long gap = (long long)bh - bv;
      if (gap >= -255 && gap <= 255) {
        const int32_t s = wadd(bh, bv), d = int32_t(uint32_t(bh) - uint32_t(bv));
        const int32_t d2 = int32_t(uint32_t(d) * uint32_t(d));
        out.b = int32_t(0.5 * (double(s) + std::sqrt(131072.0 - double(d2))) + 0.5) - 255;
      } else {
        out.b = std::min(bh, bv);
      }
      return out;
    }
    for (size_t i = 1; i < codes.size(); ++i) {
      if (lab[at(x + dx[codes[i]], y + dy[codes[i]])] == 0) continue;
      const C c = offer(x, y, codes[i]);
      if (c.l < cur.l || (bits(c.l) == bits(cur.l) && c.b < cur.b)) cur = c;
    }
    return cur;
  }
  // Flooding uphill raises the level to the source and restarts the distance; otherwise the
  // neighbour's level is kept and the distance grows. From level 5 with b = 10, a source of 7
  // gives (7, 0) and a source of 5 gives (5, 11).
  void take(size_t p, const C& c) {
    lab[p] = c.lab;
    if (src[p] > c.l)
      lev[p] = src[p], dist[p] = 0;
    else
      lev[p] = c.l, dist[p] = wadd(c.b, 1);
    dir[p] = c.code;
  }
  // Takes the candidate when it is better, else realigns the pixel with its parent. The result
  // tells whether level, distance or label moved, and run() uses it to choose the rows to revisit.
  bool recheck(int x, int y, const C& c) {
    const size_t p = at(x, y);
    const float l0 = lev[p];
    const int32_t d0 = dist[p];
    bool ch = false;
    if (lab[p] == 0) {
      take(p, c);
    } else {
      const size_t q = at(x + dx[dir[p]], y + dy[dir[p]]);
      const int P = lab[q];
      bool parent = false;
      if (lev[p] > c.l) {
        // A level above the source can drop to the larger of source and candidate. A level already
        // equal to the source cannot, so there only a distance of 2 or more is reset and the label
        // switched; 0 and 1 keep the present parent.
        if (bits(lev[p]) != bits(src[p]))
          take(p, c);
        else if (dist[p] >= 2)
          lab[p] = c.lab, lev[p] = src[p], dist[p] = 0, dir[p] = c.code;
        else
          parent = true;
      } else if (bits(lev[p]) == bits(c.l)) {
        if (wadd(c.b, 1) < dist[p])
          lab[p] = c.lab, lev[p] = c.l, dist[p] = wadd(c.b, 1), dir[p] = c.code;
        else
          parent = true;
      } else {
        parent = true;
      }
      // The parent may have been relabelled since this pixel took its label. Following it carries
      // the new label along the chain of parents; on equal levels the distance becomes the
      // parent's plus 1, without the step extra.
      if (parent && lab[p] != P) {
        lab[p] = P;
        if (bits(lev[p]) != bits(lev[q]))
          lev[p] = src[p] > lev[q] ? src[p] : lev[q], dist[p] = 0;
        else
          dist[p] = wadd(dist[q], 1);
        ch = true;
      }
    }
    return ch || bits(lev[p]) != bits(l0) || dist[p] != d0;
  }
  // Neighbour lists of the table, by pass kind and scan direction.
  std::vector<int> list(bool down, bool forward, int x) const {
    const int V = down ? 3 : 7, VL = down ? 4 : 6, VR = down ? 2 : 8;
    const bool e = !four && !fm;
    if (forward) {
      if (x == 0) return {V};
      if (!e) return {5, V};
      return x == w - 1 ? std::vector<int>{5, VL, V} : std::vector<int>{5, VL, V, VR};
    }
    if (x == w - 1) return {V};
    if (!e) return {1, V};
    return x == 0 ? std::vector<int>{1, VR, V} : std::vector<int>{1, VR, V, VL};
  }
  // A downward pass scans left to right and then back, an upward pass the other way round.
  // takeFirst reaches only the forward scan of a downward pass, where candidates are taken
  // uncompared because the pixels hold nothing yet.
  bool rowPass(int y, bool down, bool takeFirst) {
    bool ch = false;
    auto visit = [&](int x, bool forward, bool takeOver) {
      if (dir[at(x, y)] == 0) return;
      const C c = pick(x, y, list(down, forward, x));
      if (takeOver) {
        take(at(x, y), c);
        ch = true;
      } else {
        ch |= recheck(x, y, c);
      }
    };
    if (down) {
      for (int x = 0; x < w; ++x) visit(x, true, takeFirst);
      for (int x = w - 1; x >= 0; --x) visit(x, false, false);
    } else {
      for (int x = w - 1; x >= 0; --x) visit(x, false, false);
      for (int x = 0; x < w; ++x) visit(x, true, false);
    }
    return ch;
  }
  bool row0(bool takeFirst) {
    if (w < 2) return false;
    bool ch = false;
    for (int x = 1; x < w; ++x) {
      if (dir[at(x, 0)] == 0) continue;
      const C c = pick(x, 0, {5});
      if (takeFirst)
        take(at(x, 0), c), ch = true;
      else
        ch |= recheck(x, 0, c);
    }
    for (int x = w - 2; x >= 0; --x) {
      if (dir[at(x, 0)] == 0) continue;
      ch |= recheck(x, 0, pick(x, 0, {1}));
    }
    return ch;
  }
  void run() {
    // Row y has its flag at f[y + 1]; the spare entries at both ends let mark() write for rows -1
    // and h without a range test.
    std::vector<int> f(h + 2, 0);
    auto mark = [&](int y, bool ch) {
      f[y] |= ch;
      // The row's own flag is overwritten, which clears it when the visit changed nothing, while
      // the neighbouring rows' flags are or-ed so that an earlier request survives.
      f[y + 1] = ch;
      f[y + 2] |= ch;
    };
    auto r0 = [&](bool t) {
      const bool ch = row0(t);
      f[1] = ch;
      f[2] |= ch;
    };
    if (!(norm != 1 && w == 1)) r0(true);
    if (h >= 2) {
      for (int y = 1; y < h; ++y) mark(y, rowPass(y, true, true));
      for (int y = h - 2; y >= 0; --y) mark(y, rowPass(y, false, false));
    }
    while (true) {
      bool acc = false;
      if (f[1]) {
        r0(false);
        if (h == 1) break;
        // f[0] is only ever or-ed, when an upward pass reaches row 0, so it stays set once such a
        // pass has changed that row.
        acc = f[0];
      } else if (h == 1) {
        break;
      }
      // mark() raises the next row's flag before the loop tests it, so a change can travel down
      // the whole image in one sweep.
      for (int y = 1; y < h; ++y)
        if (f[y + 1]) {
          const bool ch = rowPass(y, true, false);
          mark(y, ch);
          acc |= ch;
        }
      if (!acc) break;
      bool acc2 = false;
      for (int y = h - 2; y >= 0; --y)
        if (f[y + 1]) {
          const bool ch = rowPass(y, false, false);
          mark(y, ch);
          acc2 |= ch;
        }
      if (!acc2) break;
    }
  }
  // Key-guided boundaries, value 65535.
  void bound(bool fourB) {
    const bool four4 = fourB || w == 1;
    auto later = [&](size_t a, size_t b) {
      return lev[a] > lev[b] || (bits(lev[a]) == bits(lev[b]) && dist[a] > dist[b]);
    };
    // Marks whichever pixel was flooded later; on a tie that is b, the right or lower one. True
    // tells the caller that a was marked.
    auto resolve = [&](size_t a, size_t b) {
      if (later(a, b)) {
        lab[a] = 65535;
        return true;
      }
      lab[b] = 65535;
      return false;
    };
    // The step is 2 when the right pixel was marked, so the mark itself is not compared as if it
    // were a label. With labels 1 2 2 and a tie, x = 1 is marked and the scan goes on at x = 2.
    for (int x = 0; x < w - 1;) {
      if (lab[at(x, 0)] == lab[at(x + 1, 0)])
        ++x;
      else
        x += resolve(at(x, 0), at(x + 1, 0)) ? 1 : 2;
    }
    // True only when the lower pixel was marked, which ends its comparisons. If the upper one was
    // marked, the lower still has its other neighbours to meet.
    auto vert = [&](int y, int xu, int x) {
      const int u = lab[at(xu, y - 1)];
      if (u == 65535 || u == lab[at(x, y)]) return false;
      return !resolve(at(xu, y - 1), at(x, y));
    };
    for (int y = 1; y < h; ++y) {
      int x = 0;
      while (x < w - 1) {
        if (vert(y, x, x)) {
          ++x;
          continue;
        }
        if (lab[at(x, y)] == lab[at(x + 1, y)])
          ++x;
        else
          x += resolve(at(x, y), at(x + 1, y)) ? 1 : 2;
      }
      // x is already w if the last pixel was marked from its left; otherwise it still needs its
      // vertical comparison.
      if (x == w - 1) vert(y, x, x);
      if (four4) continue;
      for (x = 0; x < w; ++x) {
        if (lab[at(x, y)] == 65535) continue;
        if (x >= 1 && vert(y, x - 1, x)) continue;
        if (x <= w - 2) vert(y, x + 1, x);
      }
    }
  }
};

void check(int w, int h, int norm, int flag, uint32_t seed, bool plateaus) {
  std::mt19937 g(seed);
  std::vector<float> src(size_t(w) * h);
  std::vector<int> mk(src.size(), 0);
  for (auto& v : src) v = plateaus ? float(g() % 4) : float(g() % 1000) / 7.0f;
  const int seeds = 1 + int(g() % 5);
  for (int i = 0; i < seeds; ++i) mk[g() % mk.size()] = 1 + int(g() % 3);
  Model m(w, h, norm, src, mk);
  m.run();
  if (flag & 0xC0) m.bound((flag & 0x80) == 0);
  // The library, padded rows.
  const int sStep = 4 * w + 8, mStep = 2 * w + 6;
  std::vector<uint8_t> s(size_t(sStep) * h), mm(size_t(mStep) * h, 0xAB);
  for (int y = 0; y < h; ++y) {
    std::memcpy(&s[size_t(y) * sStep], &src[size_t(y) * w], 4 * size_t(w));
    for (int x = 0; x < w; ++x) {
      const uint16_t v = uint16_t(mk[size_t(y) * w + x]);
      std::memcpy(&mm[size_t(y) * mStep + 2 * x], &v, 2);
    }
  }
  int bytes = 0;
  ASSERT_EQ(ovkiSegmentWatershedGetBufferSize_32f16u_C1R({w, h}, &bytes), StatusOk);
  // The width is rounded up to a multiple of 4: 5 x 7 gives 9 * 8 * 7 + 7 + 66 = 577 bytes.
  EXPECT_EQ(bytes, 9 * ((w + 3) / 4 * 4) * h + h + 66);
  Guarded<uint8_t> buf(bytes);
  ASSERT_EQ(ovkiSegmentWatershed_32f16u_C1IR(reinterpret_cast<const float*>(s.data()), sStep,
                                             reinterpret_cast<uint16_t*>(mm.data()), mStep, {w, h}, norm, flag,
                                             buf.data()),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t v;
      std::memcpy(&v, &mm[size_t(y) * mStep + 2 * x], 2);
      ASSERT_EQ(v, m.lab[size_t(y) * w + x]) << w << "x" << h << " norm " << norm << " flag " << flag << " at " << x
                                             << "," << y;
    }
  for (int y = 0; y < h; ++y)
    for (int k = 2 * w; k < mStep; ++k) ASSERT_EQ(mm[size_t(y) * mStep + k], 0xAB);
}

TEST(Watershed32f, AgainstModel) {
  uint32_t seed = 1;
  for (int norm = 0; norm < 4; ++norm)
    for (int flag : {0x02, 0x42, 0x82, 0xC2})
      for (auto [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}, {5, 7}, {16, 12}, {33, 20}})
        for (bool plateaus : {false, true}) check(w, h, norm, flag, seed++, plateaus);
}

TEST(Watershed32f, WorkedValuesAndUnreachedSources) {
  // No seed: every marker stays 0.
  std::vector<float> src(12, 1.0f);
  std::vector<uint16_t> mk(12, 0);
  int bytes = 0;
  ASSERT_EQ(ovkiSegmentWatershedGetBufferSize_32f16u_C1R({4, 3}, &bytes), StatusOk);
  std::vector<uint8_t> buf(static_cast<size_t>(bytes));
  ASSERT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 8, {4, 3}, 0, 0x02, buf.data()), StatusOk);
  for (uint16_t v : mk) EXPECT_EQ(v, 0);
  // Sources at or above the unreached level, infinities and NaN flood like
  // the largest finite level below it, and the call ends.
  const float big[] = {FLT_MAX, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  for (float b : big)
    for (int norm = 0; norm < 4; ++norm) {
      std::vector<float> s2(12, b);
      s2[5] = 0.0f;
      std::vector<uint16_t> m2(12, 0);
      m2[0] = 3;
      m2[11] = 4;
      ASSERT_EQ(ovkiSegmentWatershed_32f16u_C1IR(s2.data(), 16, m2.data(), 8, {4, 3}, norm, 0x02, buf.data()), StatusOk);
      for (uint16_t v : m2) EXPECT_TRUE(v == 3 || v == 4) << norm;
    }
  // A column of seeds at both ends of a ramp-free strip splits in the middle.
  std::vector<float> flat(8, 0.0f);
  // Left to right, label 1 first spreads with distances 1 to 6. On the way back label 2 offers 1,
  // 2, 3 at x = 6, 5, 4 against 6, 5, 4 and wins; at x = 3 its 4 does not beat 3.
  std::vector<uint16_t> m3 = {1, 0, 0, 0, 0, 0, 0, 2};
  ASSERT_EQ(ovkiSegmentWatershedGetBufferSize_32f16u_C1R({8, 1}, &bytes), StatusOk);
  buf.assign(size_t(bytes), 0);
  ASSERT_EQ(ovkiSegmentWatershed_32f16u_C1IR(flat.data(), 32, m3.data(), 16, {8, 1}, 1, 0x02, buf.data()), StatusOk);
  EXPECT_EQ(m3, (std::vector<uint16_t>{1, 1, 1, 1, 2, 2, 2, 2}));
  // A column of width 1 floods with four neighbours and unit steps under
  // every norm (no L2 step extras), so every norm labels it alike.
  struct Column {
    int norm;
    std::vector<uint16_t> want;
  };
  for (const Column& c : {Column{0, {1, 1, 2}}, Column{1, {1, 1, 2}}, Column{2, {1, 1, 2}}, Column{3, {1, 1, 2}}}) {
    // The middle pixel takes label 1 from above with distance 1. Level 0 is offered from below,
    // but the pixel's level already equals its source and its distance is under 2, so it stays.
    // With the norm 2 extra the distance would be 11 and label 2 would win.
    std::vector<float> col = {5.0f, 5.0f, 0.0f};
    std::vector<uint16_t> mc = {1, 0, 2};
    ASSERT_EQ(ovkiSegmentWatershedGetBufferSize_32f16u_C1R({1, 3}, &bytes), StatusOk);
    buf.assign(size_t(bytes), 0);
    ASSERT_EQ(ovkiSegmentWatershed_32f16u_C1IR(col.data(), 4, mc.data(), 2, {1, 3}, c.norm, 0x02, buf.data()),
              StatusOk);
    EXPECT_EQ(mc, c.want) << "norm " << c.norm;
  }
}

TEST(Watershed32f, ChecksWriteNothing) {
  std::vector<float> src(12, 0.0f);
  std::vector<uint16_t> mk(12, 7);
  std::vector<uint8_t> buf(4096);
  const std::vector<uint16_t> before = mk;
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(nullptr, 16, mk.data(), 8, {4, 3}, 0, 2, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 8, {4, 3}, 0, 2, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 8, {0, 3}, 0, 2, buf.data()), StatusBadSize);
  // A marker row of 4 pixels needs 8 bytes, so 6 is too short; the steps 18 and 9 below are long
  // enough but not multiples of 4 and 2.
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 6, {4, 3}, 0, 2, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 18, mk.data(), 8, {4, 3}, 0, 2, buf.data()),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 9, {4, 3}, 0, 2, buf.data()),
            StatusStepNotElementMultiple);
  // Norm and flag are both out of range here; the status shows that the flag is reported ahead of
  // the norm.
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 8, {4, 3}, 9, 0x01, buf.data()),
            StatusUnsupportedMode);
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 8, {4, 3}, 0, 0x03, buf.data()),
            StatusUnsupportedMode);
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 8, {4, 3}, 0, 0x40, buf.data()),
            StatusBadArgument);
  EXPECT_EQ(ovkiSegmentWatershed_32f16u_C1IR(src.data(), 16, mk.data(), 8, {4, 3}, 4, 0x02, buf.data()),
            StatusBadArgument);
  EXPECT_EQ(mk, before);
  int n = -1;
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_32f16u_C1R({4, 3}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_32f16u_C1R({4, 0}, &n), StatusBadSize);
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_32f16u_C1R({30000, 30000}, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -1);
}

}  // namespace
