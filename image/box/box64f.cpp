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

#include "image/box/box64f.h"

namespace ovk::image::box {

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
  // Hands fn(row-local column, count, sums) the horizontal sums of window
  // row j in chunks.
  auto eachChunk = [&](std::int64_t j, auto&& fn) {
    HorizontalSums hs(src0 + (j - anchor.y) * srcPitch, w, mw, path, path == Path::kPairs && j == lastJ);
    double buf[kChunk];
    for (int x0 = 0; x0 < w; x0 += kChunk) {
      const int n = std::min(kChunk, w - x0);
      hs.produce(buf, x0, n);
      fn(x0, n, buf);
    }
  };

  if (path == Path::kRowOnly) {
    for (std::int64_t y = 0; y < h; ++y) {
      Byte* d = dstRow(y);
      eachChunk(y, [&](int x0, int n, const double* hv) {
        for (int i = 0; i < n; ++i) st(d, x0 + i, f * hv[i]);
      });
    }
    return StatusOk;
  }

  const std::int64_t k = std::min(mh, h);
  Byte* acc = dstRow(k - 1);
  // The first mh - 1 window rows: their sums kept in rows 0 ... k - 2, their
  // total accumulated in row k - 1.
  {
    Byte* d = dstRow(0);
    eachChunk(0, [&](int x0, int n, const double* hv) {
      for (int i = 0; i < n; ++i) {
        st(d, x0 + i, hv[i]);
        st(acc, x0 + i, hv[i]);
      }
    });
  }
  for (std::int64_t j = 1; j <= k - 2; ++j) {
    Byte* d = dstRow(j);
    eachChunk(j, [&](int x0, int n, const double* hv) {
      for (int i = 0; i < n; ++i) {
        st(d, x0 + i, hv[i]);
        st(acc, x0 + i, ld(acc, x0 + i) + hv[i]);
      }
    });
  }
  for (std::int64_t j = std::max<std::int64_t>(1, k - 1); j <= std::int64_t{mh} - 2; ++j) {
    eachChunk(j, [&](int x0, int n, const double* hv) {
      for (int i = 0; i < n; ++i) st(acc, x0 + i, ld(acc, x0 + i) + hv[i]);
    });
  }
  // While the ring moves down: row r leaves, its slot takes the mean, the
  // entering sum is kept in row r + mh - 1 and the running sum moves on to
  // row r + mh.
  for (std::int64_t r = 0; r < std::int64_t{h} - mh; ++r) {
    Byte* out = dstRow(r);
    Byte* keep = dstRow(r + mh - 1);
    Byte* next = dstRow(r + mh);
    eachChunk(r + mh - 1, [&](int x0, int n, const double* hv) {
      for (int i = 0; i < n; ++i) {
        const std::int64_t x = x0 + i;
        const double t = ld(keep, x) + hv[i];
        const double hr = ld(out, x);
        st(out, x, f * t);
        st(keep, x, hv[i]);
        st(next, x, t - hr);
      }
    });
  }
  // The running sum stays in the last row.
  Byte* run = dstRow(h - 1);
  for (std::int64_t r = std::max<std::int64_t>(0, std::int64_t{h} - mh); r <= std::int64_t{h} - 2; ++r) {
    Byte* out = dstRow(r);
    eachChunk(r + mh - 1, [&](int x0, int n, const double* hv) {
      for (int i = 0; i < n; ++i) {
        const std::int64_t x = x0 + i;
        const double t = ld(run, x) + hv[i];
        const double hr = ld(out, x);
        st(out, x, f * t);
        st(run, x, t - hr);
      }
    });
  }
  eachChunk(lastJ, [&](int x0, int n, const double* hv) {
    for (int i = 0; i < n; ++i) st(run, x0 + i, f * (ld(run, x0 + i) + hv[i]));
  });
  return StatusOk;
}

}  // namespace ovk::image::box
