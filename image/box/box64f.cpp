// Box filter of one-channel double images without a border: every window
// pixel is read from the caller's memory around the region. The destination
// rows are the only storage: they hold the horizontal window sums of the
// rows and the running vertical sum until each row receives its mean.
//
// Results are fixed to the last bit, so every sum keeps its association:
//  - mh = 1 (any mw), and mw = 1 or 2: a scalar running sum along the row;
//    for mh = 1 the start sum of the first mw - 1 pixels is grouped in
//    sixteen (then four) partial sums.
//  - mw = 3 and mw = 5 (mh >= 2): direct sums per column.
//  - mw = 4 or mw >= 6 (mh >= 2): two running sums, one per column parity,
//    advanced by pairs; the last window row uses a variant that reads one
//    pixel less to the right.
//  - Vertically one running sum per column: add the entering row's sum,
//    scale, subtract the leaving row's sum.
// The factor is (1/3)/mh for mw = 3 and 0.2/mh for mw = 5 (mh >= 2), else
// 1/(mw mh); outputs are the factor times a sum. The caller's rounding mode
// applies. Pointers and steps may have any byte alignment (steps are used
// rounded down to whole elements); source and destination must not overlap.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/transpose.h"
#include "image/box/box64f.h"

namespace ovk::image::box {

namespace hn = hwy::HWY_NAMESPACE;

namespace {

using Byte = unsigned char;

inline double ld(const Byte* p, std::int64_t i) {
  double v;
  std::memcpy(&v, p + i * 8, sizeof v);
  return v;
}
inline void st(Byte* p, std::int64_t i, double v) { std::memcpy(p + i * 8, &v, sizeof v); }

enum class Path { kRowOnly, kRunning, kDirect3, kDirect5, kPairs };

constexpr int kChunk = 256;

// Horizontal sums h[x] = s[x] + ... + s[x + mw - 1] of one window row,
// produced left to right in chunks; s is window column 0 of the row.
class HorizontalSums {
 public:
  HorizontalSums(const Byte* s, int w, int mw, Path path, bool lastRow)
      : s_(s), w_(w), mw_(mw), path_(path), last_(lastRow) {
    if (path_ == Path::kRowOnly || path_ == Path::kRunning) {
      run_ = mw_ == 1 ? 0.0 : startSum();
    } else if (path_ == Path::kPairs) {
      for (int l = 0; l < 2 && l < w_; ++l) q_[l] = pairStart(l);
    }
  }

  // The pair path of kRows window rows at once: row r's columns x0 ...
  // x0 + n - 1 into h[r * kChunk ...]. Each row has two running sums (one per
  // column parity) and each step of a sum is three dependent adds, so one row
  // alone waits on add latency. Here the lanes are the rows: blocks of four
  // columns are turned so that a vector holds one column of the four rows,
  // and both parities' chains run in vectors. The sums are those of
  // produce(), in the same order. x0 must be even.
  static constexpr int kRows = 4;
  static void producePairs(HorizontalSums* hs, double* h, int x0, int n) {
    const hn::FixedTag<double, kRows> d;
    using V = hn::Vec<decltype(d)>;
    const int w = hs[0].w_, mw = hs[0].mw_;
    auto rowPtr = [&](int r, std::int64_t col) { return reinterpret_cast<const double*>(hs[r].s_ + col * 8); };
    auto laneSet = [&](double a0, double a1, double a2, double a3) {
      alignas(32) const double t[kRows] = {a0, a1, a2, a3};
      return hn::Load(d, t);
    };
    V qa = laneSet(hs[0].q_[0], hs[1].q_[0], hs[2].q_[0], hs[3].q_[0]);
    V qb = laneSet(hs[0].q_[1], hs[1].q_[1], hs[2].q_[1], hs[3].q_[1]);
    int i = 0;
    // A block of columns c ... c + 3 reads s[c ... c + mw + 3] and moves both
    // sums on while c + 5 < w.
    if (n >= 4 && x0 + 5 < w) {
      // e holds s[c + mw - 1] of the four rows.
      V e = laneSet(hs[0].at(x0 + mw - 1), hs[1].at(x0 + mw - 1), hs[2].at(x0 + mw - 1), hs[3].at(x0 + mw - 1));
      for (; i + 4 <= n && x0 + i + 5 < w; i += 4) {
        const std::int64_t c = x0 + i;
        V ec[kRows], pc[kRows];
        V er[kRows], pr[kRows];
        for (int r = 0; r < kRows; ++r) {
          er[r] = hn::LoadU(d, rowPtr(r, c + mw));
          pr[r] = hn::Add(hn::LoadU(d, rowPtr(r, c)), hn::LoadU(d, rowPtr(r, c + 1)));
        }
        simd::transpose4x4(d, er, ec);  // ec[j]: s[c + j + mw]
        simd::transpose4x4(d, pr, pc);  // pc[j]: s[c + j] + s[c + j + 1]
        V hv[kRows];
        hv[0] = hn::Add(qa, e);
        qa = hn::Sub(hn::Add(hv[0], ec[0]), pc[0]);
        hv[1] = hn::Add(qb, ec[0]);
        qb = hn::Sub(hn::Add(hv[1], ec[1]), pc[1]);
        hv[2] = hn::Add(qa, ec[1]);
        qa = hn::Sub(hn::Add(hv[2], ec[2]), pc[2]);
        hv[3] = hn::Add(qb, ec[2]);
        qb = hn::Sub(hn::Add(hv[3], ec[3]), pc[3]);
        e = ec[3];
        V out[kRows];
        simd::transpose4x4(d, hv, out);
        for (int r = 0; r < kRows; ++r) hn::StoreU(out[r], d, h + r * kChunk + i);
      }
    }
    alignas(32) double ta[kRows], tb[kRows];
    hn::Store(qa, d, ta);
    hn::Store(qb, d, tb);
    for (int r = 0; r < kRows; ++r) {
      hs[r].q_[0] = ta[r], hs[r].q_[1] = tb[r];
      if (i < n) hs[r].produce(h + r * kChunk + i, x0 + i, n - i);
    }
  }

  // Columns x0 ... x0 + n - 1 into h[0 ... n - 1]; chunks come in order.
  void produce(double* h, int x0, int n) {
    const Byte* s = s_;
    const int mw = mw_;
    switch (path_) {
      case Path::kRowOnly:
      case Path::kRunning: {
        double p = run_;
        for (int i = 0; i < n; ++i) {
          const std::int64_t x = x0 + i;
          p = p + ld(s, x + mw - 1);
          h[i] = p;
          p = p - ld(s, x);
        }
        run_ = p;
        break;
      }
      case Path::kDirect3:
        for (int i = 0; i < n; ++i) {
          const std::int64_t x = x0 + i;
          h[i] = (ld(s, x) + ld(s, x + 1)) + ld(s, x + 2);
        }
        break;
      case Path::kDirect5:
        for (int i = 0; i < n; ++i) {
          const std::int64_t x = x0 + i;
          h[i] = ((ld(s, x) + ld(s, x + 1)) + (ld(s, x + 2) + ld(s, x + 3))) + ld(s, x + 4);
        }
        break;
      case Path::kPairs:
        for (int i = 0; i < n; ++i) {
          const std::int64_t c = x0 + i;
          double& q = q_[c & 1];
          // The next sum of the same parity is formed only where a column
          // uses it, so no pixel right of the window grid is read.
          const bool more = c + 2 < w_;
          if (!last_) {
            const double v = q + ld(s, c + mw - 1);
            h[i] = v;
            if (more) q = (v + ld(s, c + mw)) - (ld(s, c) + ld(s, c + 1));
          } else {
            const double v = q + (ld(s, c + mw - 2) + ld(s, c + mw - 1));
            h[i] = v;
            if (more) q = v - (ld(s, c) + ld(s, c + 1));
          }
        }
        break;
    }
  }

 private:
  double at(std::int64_t i) const { return ld(s_, i); }

  // s[0] + ... + s[mw - 2] for mw >= 2. On the one-row path the inner terms
  // s[1 ...] go through sixteen, then four, partial sums.
  double startSum() const {
    const Byte* t = s_ + 8;
    const int n = mw_ - 2;
    double p = ld(s_, 0);
    if (path_ != Path::kRowOnly) {
      for (int i = 0; i < n; ++i) p = p + ld(t, i);
      return p;
    }
    const int blocked = n >= 16 ? 16 * (n / 16) : 0;
    if (blocked > 0) {
      double a[4][4] = {};
      for (int b = 0; b < blocked; b += 16)
        for (int g = 0; g < 4; ++g)
          for (int l = 0; l < 4; ++l) a[g][l] = a[g][l] + ld(t, b + 4 * g + l);
      double c[4];
      for (int l = 0; l < 4; ++l) c[l] = (a[0][l] + a[1][l]) + (a[2][l] + a[3][l]);
      p = p + ((c[0] + c[2]) + (c[1] + c[3]));
    }
    if (n - blocked >= 9) {
      double d[4] = {};
      for (int i = blocked; i < n; ++i) d[(i - blocked) & 3] = d[(i - blocked) & 3] + ld(t, i);
      p = p + ((d[0] + d[2]) + (d[1] + d[3]));
    } else {
      for (int i = blocked; i < n; ++i) p = p + ld(t, i);
    }
    return p;
  }

  // First partial sum of parity l: mw - 1 pixels (mw - 2 on the last row),
  // built from pair sums.
  double pairStart(int l) const {
    const Byte* s = s_;
    const int mw = mw_;
    double q;
    if (!last_) {
      q = ld(s, l);
      for (int i = 1; i <= (mw - 2) / 2; ++i) q = q + (ld(s, l + 2 * i - 1) + ld(s, l + 2 * i));
      if (mw & 1) q = q + ld(s, l + mw - 2);
    } else if ((mw & 1) == 0) {
      q = ld(s, l) + ld(s, l + 1);
      for (int k = 2; k + 1 <= mw - 3; k += 2) q = q + (ld(s, l + k) + ld(s, l + k + 1));
    } else {
      q = ld(s, l);
      for (int k = 1; k + 1 <= mw - 3; k += 2) q = q + (ld(s, l + k) + ld(s, l + k + 1));
    }
    return q;
  }

  const Byte* s_;
  int w_, mw_;
  Path path_;
  bool last_;
  double run_ = 0.0;
  double q_[2] = {0.0, 0.0};
};

}  // namespace

StatusCode filterBox64f(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roi, ImageSize mask,
                        ImagePoint anchor) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  const int w = roi.width, h = roi.height, mw = mask.width, mh = mask.height;
  if (w < 1 || h < 1 || mw < 1 || mh < 1) return StatusBadSize;
  // The bounds are 32-bit products, as the interface defines them.
  const auto srcMin = static_cast<std::int32_t>((static_cast<std::uint32_t>(w) + static_cast<std::uint32_t>(mw) - 1u) * 8u);
  const auto dstMin = static_cast<std::int32_t>(static_cast<std::uint32_t>(w) * 8u);
  if (srcStep < srcMin || dstStep < dstMin) return StatusBadStep;

  Path path;
  if (mh == 1) path = Path::kRowOnly;
  else if (mw <= 2) path = Path::kRunning;
  else if (mw == 3) path = Path::kDirect3;
  else if (mw == 5) path = Path::kDirect5;
  else path = Path::kPairs;
  double f;
  if (mw == 3 && mh >= 2) f = (1.0 / 3.0) / mh;
  else if (mw == 5 && mh >= 2) f = 0.2 / mh;
  else f = 1.0 / (static_cast<double>(mh) * static_cast<double>(mw));

  const std::int64_t srcPitch = static_cast<std::int64_t>(srcStep / 8) * 8;
  const std::int64_t dstPitch = static_cast<std::int64_t>(dstStep / 8) * 8;
  const Byte* src0 = reinterpret_cast<const Byte*>(pSrc) - std::int64_t{anchor.x} * 8;
  Byte* dst0 = reinterpret_cast<Byte*>(pDst);
  auto dstRow = [&](std::int64_t r) { return dst0 + r * dstPitch; };
  const std::int64_t lastJ = std::int64_t{h} + mh - 2;
  const std::int64_t k = std::min(mh, h);
  Byte* acc = dstRow(k - 1);
  Byte* run = dstRow(h - 1);
  // Takes the horizontal sums hv of window row j for columns x0 ... x0 + n - 1.
  // Every step is per column, so a column only needs its rows in order.
  //  - Rows 0 ... mh - 2: their sums kept in rows 0 ... k - 2, their total
  //    accumulated in row k - 1.
  //  - While the ring moves down (r = j - mh + 1 < h - mh): row r leaves, its
  //    slot takes the mean, the entering sum is kept in row r + mh - 1 and the
  //    running sum moves on to row r + mh.
  //  - Then the running sum stays in the last row.
  auto consume = [&](std::int64_t j, int x0, int n, const double* hv) {
    if (j == 0) {
      Byte* d = dstRow(0);
      for (int i = 0; i < n; ++i) {
        st(d, x0 + i, hv[i]);
        st(acc, x0 + i, hv[i]);
      }
    } else if (j <= k - 2) {
      Byte* d = dstRow(j);
      for (int i = 0; i < n; ++i) {
        st(d, x0 + i, hv[i]);
        st(acc, x0 + i, ld(acc, x0 + i) + hv[i]);
      }
    } else if (j <= std::int64_t{mh} - 2) {
      for (int i = 0; i < n; ++i) st(acc, x0 + i, ld(acc, x0 + i) + hv[i]);
    } else if (j == lastJ) {
      for (int i = 0; i < n; ++i) st(run, x0 + i, f * (ld(run, x0 + i) + hv[i]));
    } else if (const std::int64_t r = j - mh + 1; r < std::int64_t{h} - mh) {
      Byte* out = dstRow(r);
      Byte* keep = dstRow(r + mh - 1);
      Byte* next = dstRow(r + mh);
      for (int i = 0; i < n; ++i) {
        const std::int64_t x = x0 + i;
        const double t = ld(keep, x) + hv[i];
        const double hr = ld(out, x);
        st(out, x, f * t);
        st(keep, x, hv[i]);
        st(next, x, t - hr);
      }
    } else {
      Byte* out = dstRow(r);
      for (int i = 0; i < n; ++i) {
        const std::int64_t x = x0 + i;
        const double t = ld(run, x) + hv[i];
        const double hr = ld(out, x);
        st(out, x, f * t);
        st(run, x, t - hr);
      }
    }
  };
  auto rowSums = [&](std::int64_t j) {
    return HorizontalSums(src0 + (j - anchor.y) * srcPitch, w, mw, path, path == Path::kPairs && j == lastJ);
  };

  if (path == Path::kRowOnly) {
    for (std::int64_t y = 0; y < h; ++y) {
      Byte* d = dstRow(y);
      HorizontalSums hs = rowSums(y);
      double buf[kChunk];
      for (int x0 = 0; x0 < w; x0 += kChunk) {
        const int n = std::min(kChunk, w - x0);
        hs.produce(buf, x0, n);
        for (int i = 0; i < n; ++i) st(d, x0 + i, f * buf[i]);
      }
    }
    return StatusOk;
  }

  constexpr int kRows = HorizontalSums::kRows;
  for (std::int64_t j = 0; j <= lastJ;) {
    if (path == Path::kPairs && j + kRows <= lastJ) {
      HorizontalSums hs[kRows] = {rowSums(j), rowSums(j + 1), rowSums(j + 2), rowSums(j + 3)};
      double buf[kRows * kChunk];
      for (int x0 = 0; x0 < w; x0 += kChunk) {
        const int n = std::min(kChunk, w - x0);
        HorizontalSums::producePairs(hs, buf, x0, n);
        for (int r = 0; r < kRows; ++r) consume(j + r, x0, n, buf + r * kChunk);
      }
      j += kRows;
    } else {
      HorizontalSums hs = rowSums(j);
      double buf[kChunk];
      for (int x0 = 0; x0 < w; x0 += kChunk) {
        const int n = std::min(kChunk, w - x0);
        hs.produce(buf, x0, n);
        consume(j, x0, n, buf);
      }
      ++j;
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::box
