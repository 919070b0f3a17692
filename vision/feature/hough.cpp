// Hough line transforms: quantisation, angle tables, voting, the peak test
// and list, and the probabilistic walk.
#include "vision/feature/hough.h"

#include <cmath>
#include <cstring>

#include <hwy/highway.h>

#include "signal/frame/fpctl.h"
#include "signal/frame/unaligned.h"
#include "signal/scalar/trig_one.h"

namespace ovk::vision::feature {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// trunc(3.14159 / dtheta) as the conversion instruction gives it: a quotient
// beyond int32 (or NaN) comes out as INT32_MIN, so no angle is processed.
int angleCount(float dtheta) {
  const double q = 3.14159 / static_cast<double>(dtheta);
  return q < 2147483648.0 && q > -2147483649.0 ? static_cast<int>(q) : INT32_MIN;
}
int distanceCount(ImageSize roi, float drho) {
  const float q = static_cast<float>(2 * (roi.width + roi.height) + 1) / drho;
  return q < 2147483648.0f ? static_cast<int>(q) : INT32_MAX;
}
// Float to int32 toward zero, saturated (NaN gives INT32_MIN).
std::int32_t truncSat(double v) {
  if (!(v > -2147483649.0)) return INT32_MIN;
  if (v >= 2147483648.0) return INT32_MAX;
  return static_cast<std::int32_t>(v);
}

inline std::uint8_t* align32(std::uint8_t* p) {
  return p + ((32 - (reinterpret_cast<std::uintptr_t>(p) & 31)) & 31);
}

// Candidate list: strongest first, equal votes in order of arrival.
struct Peak {
  std::int32_t bin, angle, votes, spare;
};
struct PeakList {
  Peak* p;
  int count, max;
  std::int32_t cutoff;
  void offer(std::int32_t bin, std::int32_t angle, std::int32_t v) {
    if (count < max) ++count;
    else cutoff = p[max - 1].votes;
    int k = 0;
    while (k < count && p[k].votes >= v) ++k;
    if (k == count) return;
    std::memmove(p + k + 1, p + k, static_cast<std::size_t>(count - 1 - k) * sizeof(Peak));
    p[k] = {bin, angle, v, 0};
  }
};

// Work areas of the standard transforms, all inside the reported size.
struct StdWork {
  // Cell 0 = bin -1, cells 1 .. nR = bins, nR + 1 = bin nR (both stay 0),
  // nR + 2 takes the votes that fall outside.
  std::int32_t* rows[3];
  Peak* peaks;
  std::int32_t *cosQ, *sinQ;
  std::int32_t* rowStart;  // H + 1 offsets into xs
  std::int32_t* xs;        // feature columns, row after row
};

struct StdGeom {
  int nT, nR, off;
};

StatusCode stdChecks(const std::uint8_t* pSrc, int srcStep, ImageSize roi, PolarPoint delta, int threshold,
                     int maxLineCount) {
  if (srcStep <= 0) return StatusBadStep;
  if (roi.width <= 0 || roi.height <= 0 || maxLineCount <= 0) return StatusBadSize;
  // A NaN distance step would size the accumulator from garbage.
  if (!(delta.rho > 0.0f) || delta.rho > static_cast<float>(roi.width + roi.height) || delta.theta <= 0.0f ||
      static_cast<double>(delta.theta) > 3.14159 || threshold <= 0)
    return StatusBadArgument;
  (void)pSrc;
  return StatusOk;
}

StdWork carveStd(std::uint8_t* buffer, const StdGeom& g, ImageSize roi, int maxLineCount) {
  StdWork k{};
  std::uint8_t* p = align32(buffer);
  const std::int64_t cells = std::int64_t{g.nR} + 3;
  for (int i = 0; i < 3; ++i) k.rows[i] = reinterpret_cast<std::int32_t*>(p) + i * cells;
  p += 3 * cells * 4;
  p = align32(p);
  k.peaks = reinterpret_cast<Peak*>(p);
  p += std::int64_t{16} * maxLineCount;
  const std::int64_t nA = g.nT >= 0 ? std::int64_t{g.nT} + 1 : 0;
  k.cosQ = reinterpret_cast<std::int32_t*>(p);
  k.sinQ = k.cosQ + nA;
  p += 8 * nA;
  k.rowStart = reinterpret_cast<std::int32_t*>(p);
  k.xs = k.rowStart + roi.height + 1;
  return k;
}

void buildLists(const std::uint8_t* src, int step, ImageSize roi, const StdWork& k) {
  std::int32_t n = 0;
  for (int y = 0; y < roi.height; ++y) {
    k.rowStart[y] = n;
    const std::uint8_t* row = src + std::int64_t{y} * step;
    int x = 0;
    for (; x + 8 <= roi.width; x += 8) {
      std::uint64_t v;
      std::memcpy(&v, row + x, 8);
      if (v == 0) continue;
      for (int i = 0; i < 8; ++i)
        if (row[x + i] != 0) k.xs[n++] = x + i;
    }
    for (; x < roi.width; ++x)
      if (row[x] != 0) k.xs[n++] = x;
  }
  k.rowStart[roi.height] = n;
}

void buildTables(const StdGeom& g, float drho, float dtheta, const StdWork& k) {
  const double s = static_cast<double>(1.0f / drho) * 1024.0;
  float theta = 0.0f;
  for (int i = 0; i <= g.nT; ++i) {
    k.cosQ[i] = truncSat(ovksCosOne(theta) * s);
    k.sinQ[i] = truncSat(ovksSinOne(theta) * s);
    theta += dtheta;
  }
}

// One vote of bin b (the full-range and the windowed kernels): cells outside
// 0 .. nR - 1 take none.
inline void vote(std::int32_t* row, std::int32_t b, int nR, int& lo, int& hi) {
  if (static_cast<std::uint32_t>(b) >= static_cast<std::uint32_t>(nR)) return;
  ++row[b + 1];
  lo = b < lo ? b : lo;
  hi = b > hi ? b : hi;
}

// Full-range voting of angle (c, s): v = x * c + y * s in single precision,
// the y product once per row, rounded to nearest, bin = (v + 512) >> 10 + off.
// Votes go round-robin into nSub copies of the row (the caller adds them),
// so that runs of equal bins do not wait on each other's increments; bins
// outside take the dump cell. lo and hi get the least and greatest bin.
// Bins of one vector of feature columns: cells (bin + 1, or the dump cell)
// stored at cell, the least and greatest inside bins kept per lane.
template <class DF>
struct BinLanes {
  using DI = hn::Rebind<std::int32_t, DF>;
  DF df;
  DI di;
  hn::Vec<DF> vc;
  hn::Vec<DI> half, off, one, limit, dump, minusOne, vmin, vmax;
  BinLanes(float fc, const StdGeom& g, int lo, int hi)
      : vc(hn::Set(df, fc)),
        half(hn::Set(di, 512)),
        off(hn::Set(di, g.off)),
        one(hn::Set(di, 1)),
        limit(hn::Set(di, g.nR)),
        dump(hn::Set(di, g.nR + 2)),
        minusOne(hn::Set(di, -1)),
        vmin(hn::Set(di, lo)),
        vmax(hn::Set(di, hi)) {}
  static constexpr int lanes() { return static_cast<int>(hn::MaxLanes(DF())); }
  HWY_INLINE void cells(const std::int32_t* xs, float sy, std::int32_t* cell) {
    const auto v = hn::Add(hn::Mul(hn::ConvertTo(df, hn::LoadU(di, xs)), vc), hn::Set(df, sy));
    const auto b = hn::Add(hn::ShiftRight<10>(hn::Add(hn::NearestInt(v), half)), off);
    const auto inside = hn::And(hn::Gt(b, minusOne), hn::Lt(b, limit));
    vmin = hn::Min(vmin, hn::IfThenElse(inside, b, vmin));
    vmax = hn::Max(vmax, hn::IfThenElse(inside, b, vmax));
    hn::StoreU(hn::IfThenElse(inside, hn::Add(b, one), dump), di, cell);
  }
  void reduce(int& lo, int& hi) const {
    const int vl = hn::GetLane(hn::MinOfLanes(di, vmin)), vh = hn::GetLane(hn::MaxOfLanes(di, vmax));
    lo = vl < lo ? vl : lo;
    hi = vh > hi ? vh : hi;
  }
};

// Full-range voting of angle (c, s): v = x * c + y * s in single precision,
// the y product once per row, rounded to nearest, bin = (v + 512) >> 10 + off.
// Votes go round-robin into nSub copies of the row (the caller adds them),
// so that runs of equal bins do not wait on each other's increments; bins
// outside take the dump cell. lo and hi get the least and greatest bin.
// A row's points go in vectors of the full width, then (wider than four
// lanes) of eight and four, the last few one by one.
void voteFull(const StdWork& k, ImageSize roi, const StdGeom& g, std::int32_t c, std::int32_t s,
              std::int32_t* const* sub, int nSub, int& lo, int& hi) {
  using Full = hn::ScalableTag<float>;
  using Eight = hn::CappedTag<float, 8>;
  using Four = hn::CappedTag<float, 4>;
  constexpr int n = BinLanes<Full>::lanes();
  const float fc = static_cast<float>(c), fs = static_cast<float>(s);
  BinLanes<Full> full(fc, g, lo, hi);
  BinLanes<Eight> eight(fc, g, lo, hi);
  BinLanes<Four> four(fc, g, lo, hi);
  alignas(64) std::int32_t cell[64];
  int round = 0;
  auto add = [&](std::int32_t idx) {
    ++sub[round][idx];
    round = round + 1 == nSub ? 0 : round + 1;
  };
  for (int y = 0; y < roi.height; ++y) {
    const float sy = static_cast<float>(y) * fs;
    const std::int32_t* xs = k.xs + k.rowStart[y];
    const int cnt = k.rowStart[y + 1] - k.rowStart[y];
    int i = 0;
    for (;;) {
      int m = 0;
      for (; m + n <= 64 && i + n <= cnt; m += n, i += n) full.cells(xs + i, sy, cell + m);
      if constexpr (n > 8) {
        if (m + 8 <= 64 && i + 8 <= cnt) {
          eight.cells(xs + i, sy, cell + m);
          m += 8, i += 8;
        }
      }
      if constexpr (n > 4) {
        if (m + 4 <= 64 && i + 4 <= cnt) {
          four.cells(xs + i, sy, cell + m);
          m += 4, i += 4;
        }
      }
      if (m == 0) break;
      if (nSub == 4) {
        int j = 0;
        for (; j + 4 <= m; j += 4) {
          ++sub[0][cell[j]];
          ++sub[1][cell[j + 1]];
          ++sub[2][cell[j + 2]];
          ++sub[3][cell[j + 3]];
        }
        for (; j < m; ++j) add(cell[j]);
      } else {
        for (int j = 0; j < m; ++j) add(cell[j]);
      }
    }
    for (; i < cnt; ++i) {
      const float v = static_cast<float>(xs[i]) * fc + sy;
      const std::int32_t r = truncSat(std::nearbyint(v));
      const std::int32_t b = static_cast<std::int32_t>((static_cast<std::int64_t>(r) + 512) >> 10) + g.off;
      if (static_cast<std::uint32_t>(b) >= static_cast<std::uint32_t>(g.nR)) continue;
      add(b + 1);
      lo = b < lo ? b : lo;
      hi = b > hi ? b : hi;
    }
  }
  full.reduce(lo, hi);
  if constexpr (n > 8) eight.reduce(lo, hi);
  if constexpr (n > 4) four.reduce(lo, hi);
}

// row = the sum of the copies over bins lo .. hi; the copies are left zero.
void mergeCopies(std::int32_t* row, std::int32_t* const* sub, int nSub, int lo, int hi, int nR) {
  for (int c = 0; c < nSub; ++c) sub[c][nR + 2] = 0;
  for (int i = lo + 1; i <= hi + 1; ++i) {
    std::int32_t v = 0;
    for (int c = 0; c < nSub; ++c) {
      v += sub[c][i];
      sub[c][i] = 0;
    }
    row[i] = v;
  }
}

// Windowed voting: bin = ((x c + y s + 512) >> 10) + off in 32-bit
// arithmetic, counted only inside [wlo, whi].
void voteRegion(const StdWork& k, ImageSize roi, const StdGeom& g, std::int32_t c, std::int32_t s, std::int32_t* row,
                int& lo, int& hi, int wlo, int whi) {
  for (int y = 0; y < roi.height; ++y) {
    const std::int32_t* xs = k.xs + k.rowStart[y];
    const int cnt = k.rowStart[y + 1] - k.rowStart[y];
    const std::uint32_t ys = static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(s) + 512u;
    for (int i = 0; i < cnt; ++i) {
      const std::uint32_t t = static_cast<std::uint32_t>(xs[i]) * static_cast<std::uint32_t>(c) + ys;
      const std::int32_t b = (static_cast<std::int32_t>(t) >> 10) + g.off;
      if (b >= wlo && b <= whi) vote(row, b, g.nR, lo, hi);
    }
  }
}

// Peaks of the centre row between its least and greatest voted bins,
// offered to the list in increasing bin.
void searchRow(const std::int32_t* prev, const std::int32_t* centre, const std::int32_t* next, int lo, int hi,
               int angle, int threshold, PeakList& list) {
  for (int b = lo; b <= hi; ++b) {
    const std::int32_t v = centre[b + 1];
    if (v <= threshold || v < list.cutoff) continue;
    if (v > centre[b] && v >= centre[b + 2] && v >= next[b + 1] && v > prev[b + 1]) list.offer(b, angle, v);
  }
}

// The standard algorithm; window null for the full range, else
// {rho_min, theta_min, rho_max, theta_max} after the clamp.
StatusCode houghRun(const std::uint8_t* src, int step, ImageSize roi, PolarPoint delta, int threshold,
                    PolarPoint* pLine, int maxLineCount, int* pLineCount, std::uint8_t* buffer,
                    const PolarPoint* window) {
  StdGeom g;
  g.nT = angleCount(delta.theta);
  g.nR = distanceCount(roi, delta.rho);
  g.off = (g.nR - 1) / 2;
  const StdWork k = carveStd(buffer, g, roi, maxLineCount);
  const std::int64_t cells = std::int64_t{g.nR} + 3;
  std::memset(k.rows[0], 0, static_cast<std::size_t>(3 * cells * 4));
  std::memset(k.peaks, 0, static_cast<std::size_t>(maxLineCount) * sizeof(Peak));
  PeakList list{k.peaks, 0, maxLineCount, 0};
  if (g.nT < 0) {
    *pLineCount = 0;
    return StatusOk;
  }
  buildTables(g, delta.rho, delta.theta, k);
  buildLists(src, step, roi, k);
  // Room left by a sparse feature image holds four copies of a row.
  int size = 0;
  houghLineSize(roi, delta, maxLineCount, &size);
  std::uint8_t* spare = align32(reinterpret_cast<std::uint8_t*>(k.xs + k.rowStart[roi.height]));
  std::int32_t* sub[4] = {nullptr, nullptr, nullptr, nullptr};
  int nSub = 1;
  if (window == nullptr && buffer + size - spare >= 4 * cells * 4) {
    nSub = 4;
    for (int c = 0; c < 4; ++c) sub[c] = reinterpret_cast<std::int32_t*>(spare) + c * cells;
    std::memset(spare, 0, static_cast<std::size_t>(4 * cells * 4));
  }
  int wlo = 0, whi = g.nR - 1;
  if (window != nullptr) {
    const float inv = 1.0f / delta.rho, off = static_cast<float>(g.off);
    wlo = truncSat(std::fma(window[0].rho, inv, off));
    whi = truncSat(std::fma(window[1].rho, inv, off));
  }
  auto inWindow = [&](int t) {
    if (window == nullptr) return true;
    const float a = static_cast<float>(t) * delta.theta;
    return window[0].theta <= a && a <= window[1].theta;
  };
  int lo[3], hi[3];
  for (int t = 0; t <= g.nT + 1; ++t) {
    std::int32_t* row = k.rows[t % 3];
    std::memset(row, 0, static_cast<std::size_t>(cells * 4));
    lo[t % 3] = g.nR - 1, hi[t % 3] = 0;
    if (t <= g.nT && inWindow(t)) {
      if (window == nullptr && nSub == 4) {
        voteFull(k, roi, g, k.cosQ[t], k.sinQ[t], sub, 4, lo[t % 3], hi[t % 3]);
        mergeCopies(row, sub, 4, lo[t % 3], hi[t % 3], g.nR);
      } else if (window == nullptr) {
        std::int32_t* const self[1] = {row};
        voteFull(k, roi, g, k.cosQ[t], k.sinQ[t], self, 1, lo[t % 3], hi[t % 3]);
      } else {
        voteRegion(k, roi, g, k.cosQ[t], k.sinQ[t], row, lo[t % 3], hi[t % 3], wlo, whi);
      }
    }
    if (t >= 1 && inWindow(t - 1)) {
      const int c = (t - 1) % 3;
      // Angle -1 reads the row of angle t + 1 - 3 = t - 2: zero while t = 1.
      searchRow(k.rows[(t + 1) % 3], k.rows[c], row, lo[c], hi[c], t - 1, threshold, list);
    }
  }
  for (int j = 0; j < list.count; ++j) {
    const PolarPoint line{static_cast<float>(k.peaks[j].bin - g.off) * delta.rho,
                          static_cast<float>(k.peaks[j].angle) * delta.theta};
    std::memcpy(reinterpret_cast<std::uint8_t*>(pLine) + sizeof line * j, &line, sizeof line);
  }
  *pLineCount = list.count;
  return StatusOk;
}

// Record of the probabilistic transform at the caller's pointer (no
// alignment): drho, dtheta, the hint, then nT + 1 pairs (cos, sin) / drho.
constexpr int kProbHead = 12;

struct ProbGeom {
  int W, H, nT, nR, off;
};

inline bool maskBit(const std::uint8_t* mask, int mstride, int x, int y) {
  return (mask[std::int64_t{y} * mstride + (x >> 3)] >> (x & 7)) & 1;
}
inline void clearBit(std::uint8_t* mask, int mstride, int x, int y) {
  mask[std::int64_t{y} * mstride + (x >> 3)] &= static_cast<std::uint8_t>(~(1u << (x & 7)));
}

// The walk and the votes, run with the rounding mode toward zero.
template <class Cell>
__attribute__((noinline)) StatusCode probWalk(const ProbGeom& g, const std::uint8_t* table, std::uint8_t* acc,
                                              std::uint8_t* mask, int mstride, std::uint8_t* points, int nPoints,
                                              int threshold, int lineLength, int lineGap, ImagePoint* pLine,
                                              int maxLineCount, int* pLineCount) {
  const int nA = g.nT + 1;
  auto cellAt = [&](int k, std::int32_t i) { return acc + (std::int64_t{k} * g.nR + i) * sizeof(Cell); };
  auto entry = [&](int k, int j) { return ovk::load<float>(table + 8 * std::int64_t{k} + 4 * j); };
  auto index = [&](int k, int x, int y) {
    const float c = entry(k, 0), s = entry(k, 1);
    return truncSat(std::fma(static_cast<float>(x), c, static_cast<float>(y) * s)) + g.off;
  };
  auto bump = [&](int x, int y, int d, int* best, int* bestK) {
    for (int k = 0; k < nA; ++k) {
      const std::int32_t i = index(k, x, y);
      if (static_cast<std::uint32_t>(i) >= static_cast<std::uint32_t>(g.nR)) continue;
      std::uint8_t* p = cellAt(k, i);
      const int v = ovk::load<Cell>(p) + d;
      ovk::store<Cell>(p, static_cast<Cell>(v));
      if (best != nullptr && v > *best) *best = v, *bestK = k;
    }
  };
  std::uint64_t q = ~std::uint64_t{0};
  int n = nPoints, lines = 0;
  while (n > 0) {
    q = (q & 0xFFFFFFFFu) * 4164903690u + (q >> 32);
    const std::uint32_t r = static_cast<std::uint32_t>(q) % static_cast<std::uint32_t>(n);
    std::uint16_t pt[2], last[2];
    std::memcpy(pt, points + 4 * std::int64_t{r}, 4);
    std::memcpy(last, points + 4 * std::int64_t{n - 1}, 4);
    std::memcpy(points + 4 * std::int64_t{r}, last, 4);
    --n;
    const int x = pt[0], y = pt[1];
    if (!maskBit(mask, mstride, x, y)) continue;
    int best = 0, bestK = 0;
    bump(x, y, 1, &best, &bestK);
    if (best < threshold) continue;
    const float c = entry(bestK, 0), s = entry(bestK, 1);
    const bool xflag = std::fabs(s) > std::fabs(c);
    std::int32_t dx0, dy0, x0, y0;
    if (xflag) {
      dx0 = s < 0.0f ? 1 : -1;
      dy0 = truncSat(65536.0f * c / std::fabs(s));
      x0 = x, y0 = y * 65536 + 32768;
    } else {
      dy0 = c > 0.0f ? 1 : -1;
      dx0 = truncSat(-65536.0f * s / std::fabs(c));
      x0 = x * 65536 + 32768, y0 = y;
    }
    int ends[2][2];
    for (int dir = 0; dir < 2; ++dir) {
      const std::int32_t sx = dir ? -dx0 : dx0, sy = dir ? -dy0 : dy0;
      std::int32_t gx = x0, gy = y0;
      int gap = 0;
      for (;; gx += sx, gy += sy) {
        const int px = xflag ? gx : gx >> 16, py = xflag ? gy >> 16 : gy;
        if (px < 0 || px >= g.W || py < 0 || py >= g.H) break;
        if (maskBit(mask, mstride, px, py)) {
          gap = 0;
          ends[dir][0] = px, ends[dir][1] = py;
        } else if (gap == lineGap) {
          break;
        } else {
          ++gap;
        }
      }
    }
    const bool good = std::abs(ends[1][0] - ends[0][0]) >= lineLength || std::abs(ends[1][1] - ends[0][1]) >= lineLength;
    for (int dir = 0; dir < 2; ++dir) {
      const std::int32_t sx = dir ? -dx0 : dx0, sy = dir ? -dy0 : dy0;
      std::int32_t gx = x0, gy = y0;
      for (;; gx += sx, gy += sy) {
        const int px = xflag ? gx : gx >> 16, py = xflag ? gy >> 16 : gy;
        if (px < 0 || px >= g.W || py < 0 || py >= g.H) break;
        if (maskBit(mask, mstride, px, py)) {
          if (good) bump(px, py, -1, nullptr, nullptr);
          clearBit(mask, mstride, px, py);
        }
        if (px == ends[dir][0] && py == ends[dir][1]) break;
      }
    }
    if (!good) continue;
    if (lines >= maxLineCount) return StatusOutputFull;
    const ImagePoint seg[2] = {{ends[0][0], ends[0][1]}, {ends[1][0], ends[1][1]}};
    std::memcpy(reinterpret_cast<std::uint8_t*>(pLine) + sizeof seg * lines, seg, sizeof seg);
    *pLineCount = ++lines;
  }
  return StatusOk;
}

}  // namespace

StatusCode houghLineSize(ImageSize roi, PolarPoint delta, int maxLineCount, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width <= 0 || roi.height <= 0) return StatusBadSize;
  if (delta.rho <= 0.0f || delta.theta <= 0.0f) return StatusBadArgument;
  const int nT = angleCount(delta.theta), nR = distanceCount(roi, delta.rho);
  const double exact = 16.0 * (nR + 4.0) + (4.0 * roi.width + 64.0) * roi.height + 16.0 * maxLineCount + 8.0 * nT +
                       8.0 + 224.0;
  const std::uint32_t W = static_cast<std::uint32_t>(roi.width), H = static_cast<std::uint32_t>(roi.height);
  const std::uint32_t v = 16u * (static_cast<std::uint32_t>(nR) + 4u) + (4u * W + 64u) * H +
                          16u * static_cast<std::uint32_t>(maxLineCount) + 8u * static_cast<std::uint32_t>(nT) + 232u;
  *pSize = static_cast<int>(v);
  return exact > 2147483647.0 ? StatusOverflowMet : StatusOk;
}

StatusCode houghLine(const std::uint8_t* pSrc, int srcStep, ImageSize roi, PolarPoint delta, int threshold,
                     PolarPoint* pLine, int maxLineCount, int* pLineCount, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pLine == nullptr || pLineCount == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (const StatusCode st = stdChecks(pSrc, srcStep, roi, delta, threshold, maxLineCount); st != StatusOk) return st;
  return houghRun(pSrc, srcStep, roi, delta, threshold, pLine, maxLineCount, pLineCount, pBuffer, nullptr);
}

StatusCode houghLineRegion(const std::uint8_t* pSrc, int srcStep, ImageSize roi, PolarPoint delta, PolarPoint* pLine,
                           PolarPoint* dstRoi, int maxLineCount, int* pLineCount, int threshold,
                           std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pLine == nullptr || pLineCount == nullptr || pBuffer == nullptr || dstRoi == nullptr)
    return StatusNullPointer;
  if (const StatusCode st = stdChecks(pSrc, srcStep, roi, delta, threshold, maxLineCount); st != StatusOk) return st;
  PolarPoint w[2];
  std::memcpy(w, dstRoi, sizeof w);
  if (!(w[1].theta >= w[0].theta) || !(w[1].rho >= w[0].rho)) {
    *pLineCount = 0;
    return StatusBadRange;
  }
  for (PolarPoint& b : w)
    b.theta = static_cast<double>(b.theta) < 3.14159 ? (b.theta > 0.0f ? b.theta : 0.0f) : static_cast<float>(3.14159);
  std::memcpy(dstRoi, w, sizeof w);
  return houghRun(pSrc, srcStep, roi, delta, threshold, pLine, maxLineCount, pLineCount, pBuffer, w);
}

StatusCode houghProbSize(ImageSize roi, PolarPoint delta, int* pSpecSize, int* pBufSize) {
  if (pSpecSize == nullptr || pBufSize == nullptr) return StatusNullPointer;
  if (roi.width <= 0 || roi.height <= 0) return StatusBadSize;
  if (delta.rho <= 0.0f || delta.theta <= 0.0f) return StatusBadArgument;
  const std::uint32_t nT = static_cast<std::uint32_t>(angleCount(delta.theta));
  const std::uint32_t nR = static_cast<std::uint32_t>(distanceCount(roi, delta.rho));
  const std::uint32_t W = static_cast<std::uint32_t>(roi.width), H = static_cast<std::uint32_t>(roi.height);
  *pSpecSize = static_cast<int>(8u * nT + 20u);
  *pBufSize = static_cast<int>(((W >> 3) + 1u) * H + 4u * (W * H + (nT + 1u) * nR));
  return StatusOk;
}

StatusCode houghProbInit(ImageSize roi, PolarPoint delta, int hint, std::uint8_t* pSpec) {
  if (roi.width <= 0 || roi.height <= 0) return StatusBadSize;
  if (delta.rho <= 0.0f || delta.theta <= 0.0f) return StatusBadArgument;
  if (pSpec == nullptr) return StatusNullPointer;
  const int nT = angleCount(delta.theta);
  std::memcpy(pSpec, &delta.rho, 4);
  std::memcpy(pSpec + 4, &delta.theta, 4);
  std::memcpy(pSpec + 8, &hint, 4);
  const double s = static_cast<double>(1.0f / delta.rho);
  float theta = 0.0f;
  for (int i = 0; i <= nT; ++i) {
    const float pair[2] = {static_cast<float>(ovksCosOne(theta) * s), static_cast<float>(ovksSinOne(theta) * s)};
    std::memcpy(pSpec + kProbHead + 8 * std::int64_t{i}, pair, 8);
    theta += delta.theta;
  }
  return StatusOk;
}

StatusCode houghProbLine(const std::uint8_t* pSrc, int srcStep, ImageSize roi, int threshold, int lineLength,
                         int lineGap, ImagePoint* pLine, int maxLineCount, int* pLineCount, std::uint8_t* pBuffer,
                         const std::uint8_t* pSpec) {
  if (pSrc == nullptr || pLine == nullptr || pLineCount == nullptr || pBuffer == nullptr || pSpec == nullptr)
    return StatusNullPointer;
  // The point list holds 16-bit coordinates.
  if (roi.width <= 0 || roi.height <= 0 || roi.width > 65536 || roi.height > 65536) return StatusBadSize;
  if (lineLength < 0 || lineGap < 0 || threshold <= 0) return StatusBadArgument;
  *pLineCount = 0;
  float drho, dtheta;
  std::memcpy(&drho, pSpec, 4);
  std::memcpy(&dtheta, pSpec + 4, 4);
  // A NaN distance step (the Init lets it through) would size the
  // accumulator from garbage.
  if (!(drho > 0.0f)) return StatusBadArgument;
  ProbGeom g{roi.width, roi.height, angleCount(dtheta), distanceCount(roi, drho), 0};
  if (g.nR < 0) g.nR = 0;
  g.off = (g.nR - 1) / 2;
  const int mstride = (g.W >> 3) + 1;
  const std::int64_t nA = g.nT >= 0 ? std::int64_t{g.nT} + 1 : 0;
  std::uint8_t* mask = pBuffer;
  std::memset(mask, 0, static_cast<std::size_t>(std::int64_t{mstride} * g.H));
  std::uint8_t* points = mask + std::int64_t{mstride} * g.H;
  int nPoints = 0;
  for (int y = 0; y < g.H; ++y) {
    const std::uint8_t* row = pSrc + std::int64_t{y} * srcStep;
    for (int x = 0; x < g.W; ++x) {
      if (row[x] == 0) continue;
      mask[std::int64_t{y} * mstride + (x >> 3)] |= static_cast<std::uint8_t>(1u << (x & 7));
      const std::uint16_t pt[2] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
      std::memcpy(points + 4 * std::int64_t{nPoints++}, pt, 4);
    }
  }
  if (nA == 0) return StatusOk;
  std::uint8_t* acc = points + 4 * std::int64_t{g.W} * g.H;
  const bool wide = nPoints > 32766;
  std::memset(acc, 0, static_cast<std::size_t>(nA * g.nR * (wide ? 4 : 2)));
  const std::uint8_t* table = pSpec + kProbHead;
  const std::uint32_t saved = ovk_set_rc_ssx(kMxcsrRounding);
  const StatusCode st = wide ? probWalk<std::int32_t>(g, table, acc, mask, mstride, points, nPoints, threshold,
                                                      lineLength, lineGap, pLine, maxLineCount, pLineCount)
                             : probWalk<std::int16_t>(g, table, acc, mask, mstride, points, nPoints, threshold,
                                                      lineLength, lineGap, pLine, maxLineCount, pLineCount);
  ovk_set_cw_ssx(saved);
  return st;
}

}  // namespace ovk::vision::feature
