// A full-plane model of AHD demosaicing for the tests of both sample
// types: each piece of the region (interior rectangle and border strips,
// derived here from the region) gets whole candidate planes over its
// margins, from mirrored source reads, then the homogeneity map and the
// left-to-right choice.
#ifndef OVK_TESTS_COLOR_AHD_MODEL_H
#define OVK_TESTS_COLOR_AHD_MODEL_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "ovkcc.h"

namespace ahdmodel {

// Computes the expected AHD output with simple, slow code and holds the library to it. modelRegion
// clips a region, cuts it into pieces and runs modelPiece on each, which reads the mosaic through
// mirrored coordinates and hands finished pixels to a callback. checkAgainstModel collects those
// pixels in an expected image and compares it with the library's output, reached through the
// runAhd overload for the sample type. agreementWithOpenCV skips the model and measures the error
// against a synthetic scene.
char colourAt(int grid, long r, long c) {
  // Indexed by grid, row parity and column parity. The & 1 also gives the parity of the negative
  // coordinates that margins use: -3 & 1 is 1.
  static const char p[4][2][3] = {{"BG", "GR"}, {"RG", "GB"}, {"GB", "RG"}, {"GR", "BG"}};
  return p[grid][r & 1][c & 1];
}

template <class T>
struct Mosaic {
  int w, h, grid;
  std::vector<T> v;
  long refl(long i, long last) const {
    long a = std::labs(i);
    // Mirrors without repeating the edge sample, which keeps the parity and so the Bayer colour.
    // With last = 4, -5 becomes 5 and then 3, while 9 first drops by 8 to 1. One such drop is
    // enough up to 4 * last.
    if (a > 2 * last) a -= 2 * last;
    return a > last ? 2 * last - a : a;
  }
  int raw(long r, long c) const { return v[size_t(refl(r, h - 1)) * w + refl(c, w - 1)]; }
};

struct Rgb {
  int r, g, b;
};

// One piece of the region at image coordinates; out(x, y) receives pixels.
template <class T, class Out>
void modelPiece(const Mosaic<T>& m, long x, long y, long w, long h, Out out) {
  // Three margin pixels are needed: the choice sums homogeneity one pixel out, that compares
  // colours two pixels out, and those take green three pixels out.
  const long X0 = x - 3, Y0 = y - 3, PW = w + 6, PH = h + 6;
  auto idx = [&](long r, long c) { return size_t(r - Y0) * PW + (c - X0); };
  std::vector<int> G[2], R[2], B[2];  // [0] V, [1] H
  for (int k = 0; k < 2; ++k) G[k] = R[k] = B[k] = std::vector<int>(size_t(PW) * PH, -1);
  auto green = [&](int c0, int a, int b, int d, int e) {
    // The mean of the two green neighbours, corrected by a quarter of the curvature of the pixel's
    // own colour. With c0 = 100, a = e = 80, b = 60 and d = 70 this is 65 + 10 = 75, which the
    // clamp cuts to 70. Both shifts round down.
    const int t = ((b + d) >> 1) + ((2 * c0 - a - e) >> 2);
    return std::clamp(t, std::min(b, d), std::max(b, d));
  };
  for (long r = Y0; r < Y0 + PH; ++r)
    for (long c = X0; c < X0 + PW; ++c) {
      const int s = m.raw(r, c);
      if (colourAt(m.grid, r, c) == 'G') {
        G[0][idx(r, c)] = G[1][idx(r, c)] = s;
      } else {
        G[1][idx(r, c)] = green(s, m.raw(r, c - 2), m.raw(r, c - 1), m.raw(r, c + 1), m.raw(r, c + 2));
        G[0][idx(r, c)] = green(s, m.raw(r - 2, c), m.raw(r - 1, c), m.raw(r + 1, c), m.raw(r + 2, c));
      }
    }
  auto c16 = [](int v) { return std::clamp<int>(v, 0, std::numeric_limits<T>::max()); };
  // Red and blue stay at -1 in the outermost ring, since their neighbours' green would lie outside
  // the planes; nothing reads that ring.
  for (int k = 0; k < 2; ++k)
    for (long r = Y0 + 1; r < Y0 + PH - 1; ++r)
      for (long c = X0 + 1; c < X0 + PW - 1; ++c) {
        const char own = colourAt(m.grid, r, c);
        const int g = G[k][idx(r, c)];
        auto gk = [&](long rr, long cc) { return G[k][idx(rr, cc)]; };
        auto diff2 = [&](long r1, long c1, long r2, long c2) {
          // Adds the mean colour-minus-green difference of two sites to the green here. With g =
          // 100, samples 90 and 95 and greens of 100, -15 >> 1 is -8 and the result 92.
          return c16(g + ((m.raw(r1, c1) + m.raw(r2, c2) - gk(r1, c1) - gk(r2, c2)) >> 1));
        };
        auto diag = [&]() {
          // The diagonal neighbours of a red site are all blue and those of a blue site all red,
          // so one form serves both.
          return c16(g + ((m.raw(r - 1, c - 1) + m.raw(r - 1, c + 1) + m.raw(r + 1, c - 1) + m.raw(r + 1, c + 1) -
                           gk(r - 1, c - 1) - gk(r - 1, c + 1) - gk(r + 1, c - 1) - gk(r + 1, c + 1)) >>
                          2));
        };
        int red, blue;
        if (own == 'R') {
          red = m.raw(r, c), blue = diag();
        } else if (own == 'B') {
          blue = m.raw(r, c), red = diag();
        } else if (colourAt(m.grid, r, c + 1) == 'R') {
          red = diff2(r, c - 1, r, c + 1), blue = diff2(r - 1, c, r + 1, c);
        } else {
          blue = diff2(r, c - 1, r, c + 1), red = diff2(r - 1, c, r + 1, c);
        }
        R[k][idx(r, c)] = red;
        B[k][idx(r, c)] = blue;
      }
  struct Ycc {
    long y, cb, cr;
  };
  auto ycc = [&](int k, long r, long c) {
    const long rr = R[k][idx(r, c)], gg = G[k][idx(r, c)], bb = B[k][idx(r, c)];
    // The usual offsets of 16 and 128 are left out because only differences between pixels are
    // used.
    return Ycc{(66 * rr + 129 * gg + 25 * bb + 128) >> 8, (112 * bb - 38 * rr - 74 * gg + 128) >> 8,
               (112 * rr - 94 * gg - 18 * bb + 128) >> 8};
  };
  std::vector<int> H(size_t(PW) * PH, 0);
  for (long r = y - 1; r <= y + h; ++r)
    for (long c = x - 1; c <= x + w; ++c) {
      // The order matters: entries 0 and 1 lie along the row, 2 and 3 along the column, and the
      // thresholds below pick them by index.
      const long nb[4][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
      uint32_t dy[2][4], dc[2][4];
      for (int k = 0; k < 2; ++k) {
        const Ycc o = ycc(k, r, c);
        for (int n = 0; n < 4; ++n) {
          const Ycc q = ycc(k, nb[n][0], nb[n][1]);
          dy[k][n] = uint32_t(std::labs(o.y - q.y));
          // With 16-bit samples, magenta against green gives about 3.75e9, which fits in uint32_t
          // but not in a signed 32-bit integer.
          dc[k][n] = uint32_t((o.cb - q.cb) * (o.cb - q.cb) + (o.cr - q.cr) * (o.cr - q.cr));
        }
      }
      // Each candidate is judged along its own direction, H by left and right, V by up and down.
      // The smaller of the two maxima becomes the limit for both.
      const uint32_t ey = std::min(std::max(dy[1][0], dy[1][1]), std::max(dy[0][2], dy[0][3]));
      const uint32_t ec = std::min(std::max(dc[1][0], dc[1][1]), std::max(dc[0][2], dc[0][3]));
      int cnt[2] = {0, 0};
      for (int k = 0; k < 2; ++k)
        for (int n = 0; n < 4; ++n) cnt[k] += dy[k][n] <= ey && dc[k][n] <= ec;
      // Ranges from -4 to 4; a positive value favours the horizontal candidate.
      H[idx(r, c)] = cnt[1] - cnt[0];
    }
  for (long r = y; r < y + h; ++r) {
    // Each row of a piece starts out horizontal, and a zero sum keeps the previous choice. Sums 0,
    // -2, 0, 3 pick H, V, V, H. The result therefore depends on where a piece begins, so the
    // tiling must match the library's.
    int s = 1;
    for (long c = x; c < x + w; ++c) {
      int sum = 0;
      for (long dr = -1; dr <= 1; ++dr)
        for (long dc = -1; dc <= 1; ++dc) sum += H[idx(r + dr, c + dc)];
      if (sum != 0) s = sum;
      const int k = s < 0 ? 0 : 1;
      out(c, r, Rgb{R[k][idx(r, c)], G[k][idx(r, c)], B[k][idx(r, c)]});
    }
  }
}

// The pieces of a region, as the driver tiles it.
template <class T, class Out>
void modelRegion(const Mosaic<T>& m, ImageRect roi, Out out) {
  const long W = m.w, Hh = m.h;
  const long x0 = std::max(roi.x, 0), y0 = std::max(roi.y, 0);
  const long w = std::min<long>(roi.width, W - x0), h = std::min<long>(roi.height, Hh - y0);
  if (w <= 0 || h <= 0) return;
  const long x1 = x0 + w, y1 = y0 + h;
  // Green in the 3-pixel margin reads 2 pixels further, so an interior kept 5 pixels from the
  // image edge never needs mirrored samples.
  long xa = std::max(roi.x, 5), ya = std::max(roi.y, 5);
  const long xb = std::min(x1, W - 5), yb = std::min(y1, Hh - 5);
  long wa = std::max(xb - xa, 0L);
  const char q = colourAt(m.grid, ya, xa);
  // This and the row shift below make the interior start on a red sample. In grid 1, (5, 5) is
  // blue: the column moves to 6, a green one, then the row moves to 6, which is red.
  if (q == 'B' || (q == 'G' && colourAt(m.grid, ya, xa + 1) == 'R')) ++xa, --wa;
  const long shift = colourAt(m.grid, ya, xa) == 'R' ? 0 : 1;
  const long ha = std::max(yb - ya, 0L) - shift;
  auto piece = [&](long px, long py, long pw, long ph) {
    if (pw > 0 && ph > 0) modelPiece(m, px, py, pw, ph, out);
  };
  // Without room for a 2x2 interior the whole region becomes one piece.
  if (wa < 2 || ha < 2) {
    piece(x0, y0, w, h);
    return;
  }
  // The interior has even sides; odd leftovers go to the right and bottom strips. For a full 40x33
  // image in grid 0 it is 30x22 at (5, 5), leaving 5 rows above, 6 below and 5 columns on each
  // side.
  const long xi = xa, yi = ya + shift, wi = wa & ~1L, hi = ha & ~1L;
  piece(xi, yi, wi, hi);
  piece(x0, y0, w, yi - y0);
  piece(x0, yi + hi, w, y1 - yi - hi);
  piece(x0, yi, xi - x0, hi);
  piece(xi + wi, yi, x1 - xi - wi, hi);
}

// The library's entry for each sample type, steps in bytes.
inline StatusCode runAhd(const std::uint8_t* s, ImageRect roi, ImageSize size, int ss, std::uint8_t* d, int ds, int grid,
                         std::uint8_t* buf, int bs) {
  return ovkiDemosaicAHD_8u_C1C3R(s, roi, size, ss, d, ds, grid, buf, bs);
}
inline StatusCode runAhd(const std::uint16_t* s, ImageRect roi, ImageSize size, int ss, std::uint16_t* d, int ds,
                         int grid, std::uint16_t* buf, int bs) {
  return ovkiDemosaicAHD_16u_C1C3R(s, roi, size, ss, d, ds, grid, buf, bs);
}

// The library on a region, into a destination one pixel wider and taller
// than the clipped region, with a guarded work buffer of exactly 30 rows,
// against the model; untouched bytes keep their fill.
template <class T>
void checkAgainstModel(const Mosaic<T>& m, ImageRect roi) {
  const int x0 = std::max(roi.x, 0), y0 = std::max(roi.y, 0);
  const int w = std::min(roi.width, m.w - x0), h = std::min(roi.height, m.h - y0);
  // The max keeps a destination of at least 2x2 pixels when clipping leaves nothing, so an empty
  // region can still be checked for stray writes.
  const int dw = std::max(w, 1) + 1, dh = std::max(h, 1) + 1;
  // Narrows to 0x5A for 8-bit samples.
  const T fill = static_cast<T>(0x5A5A);
  std::vector<T> dst(std::size_t(dw) * dh * 3, fill);
  std::vector<T> expect = dst;
  modelRegion(m, roi, [&](long c, long r, Rgb v) {
    const std::size_t at = (std::size_t(r - y0) * dw + (c - x0)) * 3;
    expect[at] = T(v.r), expect[at + 1] = T(v.g), expect[at + 2] = T(v.b);
  });
  const int pitch = std::max(w, 1) + 6;
  constexpr int kB = sizeof(T);
  ovktest::Guarded<T> buf(std::size_t(30) * pitch);
  ASSERT_EQ(runAhd(m.v.data(), roi, {m.w, m.h}, kB * m.w, dst.data(), 3 * kB * dw, m.grid, buf.data(), kB * pitch),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  for (std::size_t i = 0; i < dst.size(); ++i)
    ASSERT_EQ(dst[i], expect[i]) << m.w << "x" << m.h << " grid " << m.grid << " roi " << roi.x << "," << roi.y << " "
                                 << roi.width << "x" << roi.height << " at pixel " << (i / 3) % dw << ","
                                 << (i / 3) / dw << " ch " << i % 3;
}

// OpenCV's edge-aware demosaicing follows another definition: on a smooth
// scene of the given offsets and amplitudes both are compared with the truth
// and with each other, and the library's mean error is bounded.
template <class T>
void agreementWithOpenCV(const double (&off)[3], const double (&amp)[3], double bound) {
  const int w = 96, h = 64;
  constexpr int kB = sizeof(T);
  for (int grid = 0; grid < 4; ++grid) {
    Mosaic<T> m{w, h, grid, std::vector<T>(std::size_t(w) * h)};
    std::vector<int> truth(std::size_t(w) * h * 3);
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const int rgb[3] = {int(off[0] + amp[0] * std::sin(c / 7.0)), int(off[1] + amp[1] * std::cos(r / 5.0)),
                            int(off[2] + amp[2] * std::sin((c + r) / 9.0))};
        for (int k = 0; k < 3; ++k) truth[(std::size_t(r) * w + c) * 3 + k] = rgb[k];
        const char col = colourAt(grid, r, c);
        // The mosaic keeps one of the three true values per pixel; the others are what both
        // methods must recover.
        m.v[std::size_t(r) * w + c] = T(rgb[col == 'R' ? 0 : col == 'G' ? 1 : 2]);
      }
    std::vector<T> ours(std::size_t(w) * h * 3), buf(30 * (w + 6));
    ASSERT_EQ(runAhd(m.v.data(), {0, 0, w, h}, {w, h}, kB * w, ours.data(), 3 * kB * w, grid, buf.data(), kB * (w + 6)),
              StatusOk);
    // OpenCV names a pattern by the second row's second and third samples, so a mosaic that starts
    // with BG takes the BayerRG code.
    static const int kCodes[4] = {cv::COLOR_BayerRG2RGB_EA, cv::COLOR_BayerBG2RGB_EA, cv::COLOR_BayerGR2RGB_EA,
                                  cv::COLOR_BayerGB2RGB_EA};
    cv::Mat in(h, w, kB == 1 ? CV_8UC1 : CV_16UC1, m.v.data()), theirs;
    cv::cvtColor(in, theirs, kCodes[grid]);
    double oursErr = 0, theirsErr = 0, gap = 0;
    int n = 0;
    // Skips three pixels on each side, so border handling does not enter the means.
    for (int r = 3; r < h - 3; ++r)
      for (int c = 3; c < w - 3; ++c)
        for (int k = 0; k < 3; ++k) {
          const int t = truth[(std::size_t(r) * w + c) * 3 + k], a = ours[(std::size_t(r) * w + c) * 3 + k];
          const int b = kB == 1 ? theirs.at<cv::Vec3b>(r, c)[k] : theirs.at<cv::Vec3w>(r, c)[k];
          oursErr += std::abs(a - t), theirsErr += std::abs(b - t), gap += std::abs(a - b), ++n;
        }
    std::printf("%d-bit grid %d: mean |ours - truth| %.2f, |OpenCV - truth| %.2f, |ours - OpenCV| %.2f\n", 8 * kB, grid,
                oursErr / n, theirsErr / n, gap / n);
    EXPECT_LE(oursErr / n, bound);
  }
}

}  // namespace ahdmodel

#endif  // OVK_TESTS_COLOR_AHD_MODEL_H
