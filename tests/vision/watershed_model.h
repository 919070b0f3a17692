// Plain models of the 8-bit watershed for the tests: the row-sweep relaxation
// of the propagation mode pass by pass on two-dimensional arrays (keys in 64
// bits), its key-guided boundary marking, the bucket-queue flood, and the
// raster-order boundary marking of labelled images.
#ifndef OVK_TESTS_VISION_WATERSHED_MODEL_H
#define OVK_TESTS_VISION_WATERSHED_MODEL_H

#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

namespace wsmodel {

// Direction code of the neighbour at (dx, dy) (dy < 0: the row above).
inline int codeOf(int dx, int dy) {
  // Indexed by dy + 1, then dx + 1: the upper right neighbour (1, -1) reads t[0][2] = 2.
  static const int t[3][3] = {{4, 3, 2}, {5, 0, 1}, {6, 7, 8}};
  return t[dy + 1][dx + 1];
}

// The amount two neighbour keys d apart save against a single step of 64. d = 0 gives 64 - 90.51 /
// 2 = 18.75, rounded to 19; at d = 64 nothing is left to save.
inline int fmmSub(int d) { return int(std::lround(64.0 - (d + std::sqrt(2.0 * 64 * 64 - double(d) * d)) / 2)); }

// Declared ahead because Propagation::bound() calls it before the definition.
template <class Later>
void keyGuided(int w, int h, std::vector<int>& lab, int val, bool four, Later later);

struct Nb {
  int dx, adj;  // adj 1: the adjacent row of the pass
};

// Propagation mode. fam 4, 8 or 3 (fast marching).
struct Propagation {
  int w, h, fam;
  long long ae, de;
  std::vector<int> lev, lab, dir;
  // A key holds the level from bit 23 up and the distance below it, so one comparison orders by
  // level first and by distance within a level.
  std::vector<long long> key;
  // The spare row at each end takes the marks that visit() sets for rows -1 and h.
  std::vector<int> dirty;  // (h + 2) rows of w
  std::vector<int> flags;  // h + 2
  long long counter = 1;

  Propagation(int w_, int h_, int norm, const std::vector<int>& level, const std::vector<int>& marker)
      : w(w_),
        h(h_),
        lev(level),
        lab(marker),
        dir(size_t(w_) * h_, 9),
        key(size_t(w_) * h_, 0),
        dirty(size_t(w_) * (h_ + 2), 0),
        flags(h_ + 2, 1) {
    const int fams[4] = {8, 4, 8, 3};
    const long long aes[4] = {0, 0, 10, 63}, des[4] = {0, 0, 14, 0};
    fam = w == 1 ? 4 : fams[norm];
    ae = w == 1 ? 0 : aes[norm];
    de = w == 1 ? 0 : des[norm];
  }

  int& L(int x, int y) { return lab[size_t(y) * w + x]; }
  long long& K(int x, int y) { return key[size_t(y) * w + x]; }
  int& D(int x, int y) { return dir[size_t(y) * w + x]; }
  int& dm(int x, int y) { return dirty[size_t(y + 1) * w + x]; }
  long long shifted(int x, int y) { return (long long)lev[size_t(y) * w + x] << 23; }

  struct Cand {
    long long c;
    int code, label;
  };

  // Candidate of pixel (x, y) from the list; ya is the adjacent row.
  Cand plainList(int x, int y, int ya, const std::vector<Nb>& list) {
    // Ties keep the entry listed first. On one level a neighbour key k with ae = 10 gives k + 11;
    // when the pixel's own level is higher, its shifted level wins the max and the distance
    // restarts at 0.
    long long best = 0;
    int code = 0, label = 0;
    bool first = true;
    for (const Nb& n : list) {
      const int nx = x + n.dx, ny = n.adj ? ya : y;
      const long long e = (n.dx != 0 && n.adj) ? de : ae;
      const long long v = K(nx, ny) + e;
      if (first || v < best) best = v, code = codeOf(n.dx, ny - y), label = L(nx, ny);
      first = false;
    }
    return {std::max(shifted(x, y), best + 1), code, label};
  }
  // The smaller key gives the parent, the horizontal one on a tie. Keys at most ae apart both
  // contribute: k and k + 32 give k + 63 - 6 + 1 = k + 58, against k + 64 from one alone.
  Cand eikonal(int x, int y, int ya, int sdx) {
    const long long a = K(x + sdx, y), b = K(x, ya);
    const bool vert = b < a;
    long long m = std::min(a, b) + ae;
    const long long d = a > b ? a - b : b - a;
    if (d <= ae) m -= fmmSub(int(d));
    const int code = vert ? codeOf(0, ya - y) : codeOf(sdx, 0);
    const int label = vert ? L(x, ya) : L(x + sdx, y);
    return {std::max(shifted(x, y), m + 1), code, label};
  }

  // kind 0 first, 1 marking, 2 re-check.
  Cand forward(int x, int y, int ya, int kind, bool up) {
    if (x == 0) return plainList(x, y, ya, {{0, 1}});
    if (fam == 3) return eikonal(x, y, ya, -1);
    if (fam == 4) return plainList(x, y, ya, {{-1, 0}, {0, 1}});
    if (x == w - 1) return plainList(x, y, ya, {{-1, 0}, {-1, 1}, {0, 1}});
    // The same neighbours in another order, so only ties between equal candidates come out
    // differently.
    if (kind == 2 && up) return plainList(x, y, ya, {{-1, 0}, {1, 1}, {0, 1}, {-1, 1}});
    return plainList(x, y, ya, {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}});
  }
  Cand backward(int x, int y, int ya, int kind) {
    if (fam == 3) return eikonal(x, y, ya, 1);
    if (fam == 8 && kind == 0) return plainList(x, y, ya, {{1, 0}, {0, 1}});
    return plainList(x, y, ya, {{1, 0}});
  }

  void take(int x, int y, const Cand& c) { K(x, y) = c.c, L(x, y) = c.label, D(x, y) = c.code; }

  int parentLabel(int x, int y) {
    static const int ddx[10] = {0, 1, 1, 0, -1, -1, -1, 0, 1, 0}, ddy[10] = {0, 0, -1, -1, -1, 0, 1, 1, 1, 0};
    const int d = D(x, y);
    return L(x + ddx[d], y + ddy[d]);
  }

  // A strictly lower key wins; otherwise the pixel follows a parent whose label has changed. A
  // change marks the neighbours dirty, diagonals only with eight neighbours, and the pixel's own
  // mark is cleared last. A dirty seed keeps its values, since a candidate is at least its shifted
  // level.
  void visit(int x, int y, const Cand& c, int& f) {
    bool changed = false;
    if (c.c < K(x, y)) {
      take(x, y, c);
      changed = true;
    } else if (parentLabel(x, y) != L(x, y)) {
      L(x, y) = parentLabel(x, y);
      changed = true;
    }
    if (changed) {
      for (int ddy = -1; ddy <= 1; ++ddy)
        for (int ddx = -1; ddx <= 1; ++ddx) {
          if (ddx == 0 && ddy == 0) continue;
          if (fam != 8 && ddx != 0 && ddy != 0) continue;
          if (x + ddx < 0 || x + ddx >= w) continue;
          dm(x + ddx, y + ddy) = 1;
        }
      f = 1;
    }
    dm(x, y) = 0;
  }

  void firstRow() {
    // The unreached key 0x7FC00000 lies above 255 << 23 = 0x7F800000, so a pixel flooded at the
    // top level still compares lower while its distance is below 1 << 22.
    for (int x = 0; x < w; ++x) {
      if (L(x, 0) != 0)
        K(x, 0) = shifted(x, 0), D(x, 0) = 0;
      else
        K(x, 0) = 0x7FC00000;
    }
    if (w == 1) return;
    for (int x = 1; x < w; ++x)
      if (D(x, 0) != 0) K(x, 0) = std::max(shifted(x, 0), K(x - 1, 0) + ae + 1), L(x, 0) = L(x - 1, 0), D(x, 0) = 5;
    for (int x = w - 2; x >= 0; --x)
      if (D(x, 0) != 0) {
        const long long c = std::max(shifted(x, 0), K(x + 1, 0) + ae + 1);
        if (K(x, 0) > c) K(x, 0) = c, L(x, 0) = L(x + 1, 0), D(x, 0) = 1;
      }
  }

  void firstPass() {
    for (int y = 1; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (L(x, y) != 0)
          K(x, y) = shifted(x, y), D(x, y) = 0;
        else
          K(x, y) = 0x7FC00000;
      }
      // This scan takes its candidate uncompared, so the row above must have had both its scans;
      // only the scan back weighs the new candidate against the key.
      for (int x = 0; x < w; ++x)
        if (D(x, y) != 0) take(x, y, forward(x, y, y - 1, 0, false));
      for (int x = w - 2; x >= 0; --x)
        if (D(x, y) != 0) {
          const Cand c = backward(x, y, y - 1, 0);
          if (c.c < K(x, y)) take(x, y, c);
        }
    }
  }

  void sweep(int kind, int from, int to, bool up) {
    // When sticky, the change flag is not reset between rows: once one row has changed, the rows
    // swept after it flag their neighbours for re-check too.
    const bool sticky = kind == 1 && fam != 8;
    int f = 0;
    for (int y = from;; y += up ? -1 : 1) {
      if (kind == 1 || flags[y + 1] != 0) {
        if (!sticky) f = 0;
        const int ya = up ? y + 1 : y - 1;
        for (int x = 0; x < w; ++x)
          if (kind == 1 ? D(x, y) != 0 : dm(x, y) != 0) visit(x, y, forward(x, y, ya, kind, up), f);
        for (int x = w - 2; x >= 0; --x)
          if (kind == 1 ? D(x, y) != 0 : dm(x, y) != 0) visit(x, y, backward(x, y, ya, kind), f);
        // Row y's flag sits at y + 1, so these lines ask for rows y - 1 and y + 1 again and clear
        // row y.
        flags[y] |= f;
        flags[y + 1] = 0;
        flags[y + 2] |= f;
        counter += f;
      }
      if (y == to) break;
    }
  }

  void run() {
    firstRow();
    if (h == 1) return;
    firstPass();
    sweep(1, h - 2, 0, true);
    do {
      sweep(2, 1, h - 1, false);
      // Cleared between the sweeps so that the upward one alone decides whether to go on. Its
      // changes have left dirty pixels that the next downward sweep must see.
      counter = 0;
      sweep(2, h - 2, 0, true);
    } while (counter != 0);
  }

  // Key-guided marking with value val; four: the 4-neighbour procedure.
  void bound(int val, bool four) {
    keyGuided(w, h, lab, val, four, [&](int xa, int ya, int xb, int yb) { return K(xa, ya) > K(xb, yb); });
  }
};

// Key-guided marking of a w x h label image; later(xa, ya, xb, yb) tells
// whether pixel a was flooded after pixel b.
template <class Later>
void keyGuided(int w, int h, std::vector<int>& lab, int val, bool four, Later later) {
  const auto L = [&](int x, int y) -> int& { return lab[size_t(y) * w + x]; };
  if (w == 1) four = true;
  const auto resolve = [&](int xa, int ya, int xb, int yb) {
    if (later(xa, ya, xb, yb)) {
      L(xa, ya) = val;
      return true;
    }
    L(xb, yb) = val;
    return false;
  };
  // A right pixel that was just marked is stepped over; compared again, val would pass for a label
  // and its right neighbour could be marked as well.
  for (int x = 0; x < w - 1;) {
    if (L(x, 0) == L(x + 1, 0))
      ++x;
    else
      x += resolve(x, 0, x + 1, 0) ? 1 : 2;
  }
  // true when the lower pixel was marked.
  const auto pairUp = [&](int xu, int x, int y) {
    const int u = L(xu, y - 1);
    if (u == val || u == L(x, y)) return false;
    return !resolve(xu, y - 1, x, y);
  };
  for (int y = 1; y < h; ++y) {
    int x = 0;
    while (x < w - 1) {
      // A marked lower pixel is finished and the scan moves on; a marked upper one leaves the
      // horizontal comparison still to do.
      if (pairUp(x, x, y)) {
        ++x;
        continue;
      }
      if (L(x, y) == L(x + 1, y))
        ++x;
      else
        x += resolve(x, y, x + 1, y) ? 1 : 2;
    }
    if (x == w - 1) pairUp(x, x, y);
    if (four) continue;
    for (x = 0; x < w; ++x) {
      if (L(x, y) == val) continue;
      if (x >= 1 && pairUp(x - 1, x, y)) continue;
      if (x <= w - 2) pairUp(x + 1, x, y);
    }
  }
}

// Bucket-queue flood on a framed plane.
inline std::vector<int> queueFlood(int w, int h, const std::vector<int>& lev, const std::vector<int>& marker, int norm,
                                   int flag, int B) {
  // The frame of one pixel holds B, which is neither unlabelled nor a label, so neighbour reads
  // need no range test and the flood stops at the edge.
  const int W = w + 2;
  std::vector<int> P(size_t(W) * (h + 2), B);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) P[size_t(y + 1) * W + x + 1] = marker[size_t(y) * w + x];
  const int ox[8] = {-1, 1, 0, 0, -1, 1, -1, 1}, oy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
  const auto at = [&](int x, int y) -> int& { return P[size_t(y + 1) * W + x + 1]; };
  const int nf = norm == 1 ? 4 : 8;
  const bool bnd = (flag & 0xC0) != 0;
  std::deque<std::pair<int, int>> q[256];
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int v = at(x, y);
      if (v == 0) continue;
      bool open = false;
      for (int i = 0; i < nf; ++i) open = open || at(x + ox[i], y + oy[i]) == 0;
      if (open) q[lev[size_t(y) * w + x]].push_back({x, y});
      if (bnd && v != B) {
        const int nc = (flag & 0x80) ? 8 : 4;
        for (int i = 0; i < nc; ++i) {
          const int u = at(x + ox[i], y + oy[i]);
          // Marks are made in place and B is passed over, so where just two seeds of different
          // labels touch, only the earlier in raster order is marked.
          if (u != 0 && u != B && u != v) {
            at(x, y) = B;
            break;
          }
        }
      }
    }
  for (int L = 0; L < 256;) {
    if (q[L].empty()) {
      ++L;
      continue;
    }
    const auto [x, y] = q[L].front();
    q[L].pop_front();
    for (int i = 0; i < nf; ++i) {
      const int nx = x + ox[i], ny = y + oy[i];
      if (at(nx, ny) != 0) continue;
      // A pixel cannot join a queue below the current one: at L = 5 a neighbour of level 3 goes to
      // queue 5, one of level 9 to queue 9.
      q[std::max(L, lev[size_t(ny) * w + nx])].push_back({nx, ny});
      if (!bnd) {
        at(nx, ny) = at(x, y);
        continue;
      }
      const int nc = (flag & 0x40) ? 4 : 8;
      int v = 0;
      bool clash = false;
      for (int j = 0; j < nc; ++j) {
        const int u = at(nx + ox[j], ny + oy[j]);
        if (u == 0 || u == B) continue;
        if (v == 0)
          v = u;
        else if (u != v)
          clash = true;
      }
      // The value is nonzero either way, so a pixel is queued only once. Boundary pixels stay
      // queued and spread too, though their neighbours take labels only from pixels other than B.
      at(nx, ny) = (clash || v == 0) ? B : v;
    }
  }
  std::vector<int> out(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[size_t(y) * w + x] = at(x, y);
  return out;
}

// Raster-order marking: a pixel takes val when an earlier neighbour holds
// neither val nor its value.
inline void rasterBound(int w, int h, std::vector<int>& m, int val, bool eight) {
  if (w == 1) eight = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Works in place, so marks made earlier count as val and are ignored: in a row 1 2 3 the 2
      // is marked, and the 3 then sees only val and stays.
      const int q = m[size_t(y) * w + x];
      bool mark = false;
      const auto look = [&](int nx, int ny) {
        if (nx < 0 || nx >= w || ny < 0) return;
        const int n = m[size_t(ny) * w + nx];
        if (n != val && n != q) mark = true;
      };
      look(x - 1, y);
      look(x, y - 1);
      if (eight) look(x - 1, y - 1), look(x + 1, y - 1);
      if (mark) m[size_t(y) * w + x] = val;
    }
}

}  // namespace wsmodel

#endif  // OVK_TESTS_VISION_WATERSHED_MODEL_H
