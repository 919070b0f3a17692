// Adaptive homogeneity-directed demosaicing of 16-bit Bayer images into
// R, G, B. Every pixel gets two candidates (green interpolated along the
// row, H, and along the column, V; red and blue by colour differences
// against the candidate's green); both are converted to an integer YCbCr,
// each pixel counts how many of its four neighbours look alike in each
// candidate, and the output takes the candidate that the 3x3 sum of the
// count differences favours (a zero sum repeats the choice of the pixel to
// the left in the same strip row, H at the row's first pixel).
//
// One row engine serves the interior rectangle (direct reads) and the
// border strips (every source index mirrored at the image edges without
// repeating the edge pixel). It keeps its rows in the caller's work buffer
// of 30 rows of width + 6 elements: a ring of five green row pairs and four
// colour slots of V red, H red, V blue, H blue and one homogeneity row.
#ifndef OVK_COLOR_DEMOSAIC_AHD_H
#define OVK_COLOR_DEMOSAIC_AHD_H

#include <cstdint>
#include <cstdlib>

#include "color/demosaic/vng.h"
#include "ovktypes.h"

namespace ovk::demosaic {

// Mirrors an index about 0 and about last, the edge not repeated.
inline std::int64_t reflectIndex(std::int64_t i, std::int64_t last) {
  std::int64_t a = i < 0 ? -i : i;
  if (a > 2 * last) a -= 2 * last;
  return a > last ? 2 * last - a : a;
}

// Source samples, image coordinates; kMirror for the border strips.
template <bool kMirror>
struct AhdSource {
  const std::uint8_t* base;
  std::int64_t step, maxX, maxY;
  std::int32_t operator()(std::int64_t r, std::int64_t c) const {
    if constexpr (kMirror) {
      r = reflectIndex(r, maxY);
      c = reflectIndex(c, maxX);
    }
    return reinterpret_cast<const std::uint16_t*>(base + r * step)[c];
  }
};

inline std::int32_t clamp16(std::int32_t v) { return v < 0 ? 0 : v > 65535 ? 65535 : v; }

// Green at a red or blue site from its green neighbours b, d and the
// same-colour samples a, e two away.
inline std::int32_t ahdGreen(std::int32_t c, std::int32_t a, std::int32_t b, std::int32_t d, std::int32_t e) {
  const std::int32_t t = ((b + d) >> 1) + ((2 * c - a - e) >> 2);
  const std::int32_t lo = b < d ? b : d, hi = b < d ? d : b;
  return t < lo ? lo : t > hi ? hi : t;
}

struct Ycc {
  std::int32_t y, cb, cr;
};
inline Ycc ycc(std::int32_t r, std::int32_t g, std::int32_t b) {
  return {(66 * r + 129 * g + 25 * b + 128) >> 8, (112 * b - 38 * r - 74 * g + 128) >> 8,
          (112 * r - 94 * g - 18 * b + 128) >> 8};
}

// The work rows of one strip (origin column x0s, first row y0s).
struct AhdRows {
  std::uint16_t* base;
  std::int64_t pitch;  // elements
  std::int64_t y0s;
  std::uint16_t* row(int k) const { return base + k * pitch; }
  static int mod(std::int64_t v, int m) { return static_cast<int>(((v % m) + m) % m); }
  // Candidate 0 is V, 1 is H.
  std::uint16_t* green(std::int64_t r, int cand) const { return row(2 * mod(r - (y0s - 3), 5) + cand); }
  // Colour 0 red, 2 blue (plus the candidate).
  std::uint16_t* colour(std::int64_t r, int colourBase, int cand) const {
    return row(10 + 5 * mod(r - (y0s - 2), 4) + colourBase + cand);
  }
  std::int16_t* homogeneity(std::int64_t r) const {
    return reinterpret_cast<std::int16_t*>(row(14 + 5 * mod(r + 1 - (y0s - 2), 4)));
  }
};

template <class Src>
class AhdStrip {
 public:
  AhdStrip(const Src& src, int grid, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
           std::uint16_t* buffer, std::int64_t pitch)
      : src_(src), grid_(grid), x_(x), w_(w), h_(h), rows_{buffer, pitch, y} {}

  void run(std::uint8_t* dst, std::int64_t dstStep) {
    const std::int64_t y = rows_.y0s;
    greens(y - 3), greens(y - 2), greens(y - 1), colours(y - 2), greens(y), colours(y - 1), greens(y + 1);
    colours(y), homogeneity(y - 1), greens(y + 2), colours(y + 1), homogeneity(y);
    for (std::int64_t t = y; t < y + h_; ++t) {
      greens(t + 3);
      colours(t + 2);
      homogeneity(t + 1);
      output(t, reinterpret_cast<std::uint16_t*>(dst + (t - y) * dstStep));
    }
  }

 private:
  Colour colourAt(std::int64_t r, std::int64_t c) const {
    return cellColour(grid_, static_cast<int>(r & 1), static_cast<int>(c & 1));
  }
  // Colour plane offset of a row's own (non-green) colour.
  int ownPlane(std::int64_t r) const { return colourAt(r, 0) == kR || colourAt(r, 1) == kR ? 0 : 2; }
  std::int64_t colOf(std::int64_t e) const { return x_ - 3 + e; }

  // Both candidates' greens of row r, and the row's raw samples copied into
  // its own colour's planes of both candidates.
  void greens(std::int64_t r) {
    std::uint16_t* gv = rows_.green(r, 0);
    std::uint16_t* gh = rows_.green(r, 1);
    const int own = ownPlane(r);
    std::uint16_t* pv = rows_.colour(r, own, 0);
    std::uint16_t* ph = rows_.colour(r, own, 1);
    for (std::int64_t e = 0; e < w_ + 6; ++e) {
      const std::int64_t c = colOf(e);
      const std::int32_t s = src_(r, c);
      pv[e] = ph[e] = static_cast<std::uint16_t>(s);
      if (colourAt(r, c) == kG) {
        gv[e] = gh[e] = static_cast<std::uint16_t>(s);
      } else {
        gh[e] = static_cast<std::uint16_t>(ahdGreen(s, src_(r, c - 2), src_(r, c - 1), src_(r, c + 1), src_(r, c + 2)));
        gv[e] = static_cast<std::uint16_t>(ahdGreen(s, src_(r - 2, c), src_(r - 1, c), src_(r + 1, c), src_(r + 2, c)));
      }
    }
  }

  // Row r's own colour at its green sites, in place, and its other colour
  // at every element 1 .. w + 4, per candidate.
  void colours(std::int64_t r) {
    const int own = ownPlane(r), other = 2 - own;
    for (int cand = 0; cand < 2; ++cand) {
      const std::uint16_t* g = rows_.green(r, cand);
      const std::uint16_t* gu = rows_.green(r - 1, cand);
      const std::uint16_t* gd = rows_.green(r + 1, cand);
      std::uint16_t* p = rows_.colour(r, own, cand);
      std::uint16_t* q = rows_.colour(r, other, cand);
      const std::uint16_t* u = rows_.colour(r - 1, other, cand);
      const std::uint16_t* d = rows_.colour(r + 1, other, cand);
      for (std::int64_t e = 1; e < w_ + 5; ++e) {
        const std::int32_t ge = g[e];
        if (colourAt(r, colOf(e)) == kG) {
          p[e] = static_cast<std::uint16_t>(clamp16(ge + ((p[e - 1] - g[e - 1] + p[e + 1] - g[e + 1]) >> 1)));
          q[e] = static_cast<std::uint16_t>(clamp16(ge + ((u[e] - gu[e] + d[e] - gd[e]) >> 1)));
        } else {
          const std::int32_t sum = u[e - 1] + u[e + 1] + d[e - 1] + d[e + 1];
          const std::int32_t gs = gu[e - 1] + gu[e + 1] + gd[e - 1] + gd[e + 1];
          q[e] = static_cast<std::uint16_t>(clamp16(ge + ((sum - gs) >> 2)));
        }
      }
    }
  }

  Ycc yccAt(std::int64_t r, int cand, std::int64_t e) const {
    return ycc(rows_.colour(r, 0, cand)[e], rows_.green(r, cand)[e], rows_.colour(r, 2, cand)[e]);
  }

  // Count difference (H minus V) of row r, elements j = 0 .. w + 1 for
  // columns x - 1 + j, over a sliding window of converted columns.
  void homogeneity(std::int64_t r) {
    std::int16_t* out = rows_.homogeneity(r);
    // win[column 0..2][row -1..1][candidate]
    Ycc win[3][3][2];
    const auto load = [&](int slot, std::int64_t e) {
      for (int dr = 0; dr < 3; ++dr)
        for (int cand = 0; cand < 2; ++cand) win[slot][dr][cand] = yccAt(r - 1 + dr, cand, e);
    };
    load(0, 1);
    load(1, 2);
    for (std::int64_t j = 0; j < w_ + 2; ++j) {
      const int l = static_cast<int>(j % 3), c = static_cast<int>((j + 1) % 3), rt = static_cast<int>((j + 2) % 3);
      load(rt, j + 3);
      const auto dY = [](const Ycc& a, const Ycc& b) { return static_cast<std::uint32_t>(std::abs(a.y - b.y)); };
      const auto dC = [](const Ycc& a, const Ycc& b) {
        const std::int64_t db = a.cb - b.cb, dr = a.cr - b.cr;
        return static_cast<std::uint32_t>(db * db + dr * dr);
      };
      // Neighbours: left, right, up, down.
      const Ycc* n[2][4];
      for (int cand = 0; cand < 2; ++cand) {
        n[cand][0] = &win[l][1][cand];
        n[cand][1] = &win[rt][1][cand];
        n[cand][2] = &win[c][0][cand];
        n[cand][3] = &win[c][2][cand];
      }
      const Ycc& ch = win[c][1][1];
      const Ycc& cv = win[c][1][0];
      const auto mx = [](std::uint32_t a, std::uint32_t b) { return a > b ? a : b; };
      const auto mn = [](std::uint32_t a, std::uint32_t b) { return a < b ? a : b; };
      const std::uint32_t epsY = mn(mx(dY(ch, *n[1][0]), dY(ch, *n[1][1])), mx(dY(cv, *n[0][2]), dY(cv, *n[0][3])));
      const std::uint32_t epsC = mn(mx(dC(ch, *n[1][0]), dC(ch, *n[1][1])), mx(dC(cv, *n[0][2]), dC(cv, *n[0][3])));
      int count[2] = {0, 0};
      for (int cand = 0; cand < 2; ++cand) {
        const Ycc& centre = cand ? ch : cv;
        for (int k = 0; k < 4; ++k) count[cand] += dY(centre, *n[cand][k]) <= epsY && dC(centre, *n[cand][k]) <= epsC;
      }
      out[j] = static_cast<std::int16_t>(count[1] - count[0]);
    }
  }

  void output(std::int64_t r, std::uint16_t* dst) const {
    const std::int16_t* hu = rows_.homogeneity(r - 1);
    const std::int16_t* hc = rows_.homogeneity(r);
    const std::int16_t* hd = rows_.homogeneity(r + 1);
    std::int32_t s = 1;
    for (std::int64_t k = 0; k < w_; ++k) {
      std::int32_t sum = 0;
      for (int d = 0; d < 3; ++d) sum += hu[k + d] + hc[k + d] + hd[k + d];
      if (sum != 0) s = sum;
      const int cand = s < 0 ? 0 : 1;
      dst[3 * k] = rows_.colour(r, 0, cand)[k + 3];
      dst[3 * k + 1] = rows_.green(r, cand)[k + 3];
      dst[3 * k + 2] = rows_.colour(r, 2, cand)[k + 3];
    }
  }

  Src src_;
  int grid_;
  std::int64_t x_, w_, h_;
  AhdRows rows_;
};

}  // namespace ovk::demosaic

#endif  // OVK_COLOR_DEMOSAIC_AHD_H
