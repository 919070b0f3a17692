// Inpainting against a plain model in this file (whole-image arrays, no
// state, no offset table): both methods, one and three channels, radii
// with and without diagonals, masks at the image edges; state sizes, the
// empty mask, reuse of a state, distances with fewer positive values than
// masked pixels, and the argument checks of the three functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

// Rows are packed: img takes w * C bytes per row, mask w bytes and dist w floats. A nonzero mask
// byte marks a pixel to fill.
struct Case {
  int w, h, C;
  std::vector<uint8_t> img, mask;
  std::vector<float> dist;
};

// The model of one fill: the fill rules over plain arrays of the
// processing rectangle.
struct Model {
  // A reference, so the Case must outlive the Model, and a change made to it before run() is seen.
  const Case& k;
  float radius;
  int method;
  // R truncates the radius, 5.7 to 5, and sets the window size. X0, Y0, W and H are the processing
  // rectangle; x and y in the methods below count from its corner, not from the image's.
  int R, X0 = 0, Y0 = 0, W = 0, H = 0;
  // out has the size of the whole image, unfilled that of the rectangle: 255 for a masked pixel
  // still waiting, 0 for a known or filled one.
  std::vector<uint8_t> out, unfilled;
  std::vector<int> G, T;  // (gh, gv) per pixel and channel; distance gradient
  std::vector<float> D;

  Model(const Case& c, float r, int m) : k(c), radius(r), method(m), R(int(r)) {}

  int idx(int x, int y) const { return y * W + x; }
  int& g(int x, int y, int c, int comp) { return G[(size_t(idx(x, y)) * k.C + c) * 2 + comp]; }
  // Shifts rectangle coordinates to image ones, so the same call reads the untouched source or the
  // partly filled output.
  uint8_t& px(std::vector<uint8_t>& im, int x, int y, int c) const {
    return im[(size_t(Y0 + y) * k.w + X0 + x) * k.C + c];
  }
  // A pixel beyond the rectangle counts as unusable even where the image goes on.
  bool usable(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H && unfilled[idx(x, y)] == 0; }
  // Keeps the low 16 bits, as 16-bit storage would: 40960 becomes -24576.
  static int16_t wrap(int v) { return int16_t(uint16_t(v)); }

  // The stages depend on each other: rectangle, masks, band gradients, ring corrections, distance
  // gradients, then the fills in order of distance. Each fill reads values and gradients left by
  // the earlier ones.
  std::vector<uint8_t> run() {
    out = k.img;
    // The bounds start inverted, so the first masked pixel sets all four.
    int bx0 = k.w, bx1 = -1, by0 = k.h, by1 = -1, count = 0;
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x)
        if (k.mask[size_t(y) * k.w + x]) {
          ++count;
          bx0 = std::min(bx0, x), bx1 = std::max(bx1, x), by0 = std::min(by0, y), by1 = std::max(by1, y);
        }
    // Without a masked pixel the bounds are still inverted and give no rectangle, so the source
    // copy is returned here.
    if (!count) return out;
    // R pixels are reached by the fill window, and one more lets the outermost of these take a
    // two-sided difference. With bx0 = 5 and R = 2 the rectangle starts at 2: pixel 3 is the last
    // one read by a fill, and its gradient needs pixel 2.
    X0 = std::max(bx0 - R - 1, 0), Y0 = std::max(by0 - R - 1, 0);
    const int x1 = std::min(bx1 + R + 1, k.w - 1), y1 = std::min(by1 + R + 1, k.h - 1);
    W = x1 - X0 + 1, H = y1 - Y0 + 1;
    // band holds known pixels whose square of side 2R + 1 touches the mask, ring those with a
    // masked 4-neighbour. For R of at least 1 the ring lies inside the band, so the ring pass
    // corrects values that the band pass wrote.
    std::vector<uint8_t> region(size_t(W) * H), band(size_t(W) * H), ring(size_t(W) * H);
    D.assign(size_t(W) * H, 0.0f);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        region[idx(x, y)] = k.mask[size_t(Y0 + y) * k.w + X0 + x] ? 255 : 0;
        D[idx(x, y)] = k.dist[size_t(Y0 + y) * k.w + X0 + x];
      }
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (region[idx(x, y)]) continue;
        for (int j = std::max(0, y - R); j <= std::min(H - 1, y + R); ++j)
          for (int i = std::max(0, x - R); i <= std::min(W - 1, x + R); ++i) band[idx(x, y)] |= region[idx(i, j)];
        for (const auto& d : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          const int i = x + d.first, j = y + d.second;
          if (i >= 0 && j >= 0 && i < W && j < H) ring[idx(x, y)] |= region[idx(i, j)];
        }
      }
    const bool iso = method == InpaintIsophote;
    // Masked pixels start with zero gradients and keep them until point() writes there.
    G.assign(size_t(W) * H * k.C * 2, 0);
    T.assign(size_t(W) * H * 2, 0);
    std::vector<uint8_t> src = k.img;
    // Band: full gradients from the source.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (band[idx(x, y)])
          for (int c = 0; c < k.C; ++c)
            for (int comp = 0; comp < 2; ++comp) {
              // comp 0 differentiates along x and comp 1 along y; n is the length of that axis and
              // p the position on it.
              const int n = comp ? H : W, p = comp ? y : x;
              auto I = [&](int o) { return int(px(src, comp ? x : x + o, comp ? y + o : y, c)); };
              int v = 0;
              if (n > 1) {
                // The two methods scale differently. For the row 10, 16, 13 the signed form gives
                // 6, 2 * (13 - 10) = 6 and -3; the absolute form gives 12, 3 + 6 = 9 and 6,
                // doubling at the ends to match the sum of two steps. An axis one pixel long
                // leaves 0.
                if (p == 0) v = iso ? 2 * std::abs(I(1) - I(0)) : I(1) - I(0);
                else if (p == n - 1) v = iso ? 2 * std::abs(I(0) - I(-1)) : I(0) - I(-1);
                else v = iso ? std::abs(I(1) - I(0)) + std::abs(I(0) - I(-1)) : 2 * (I(1) - I(-1));
              }
              g(x, y, c, comp) = v;
            }
    // Ring: known sides only, the region unfilled.
    unfilled = region;
    // The band pass read masked source pixels too. Next to the mask those values must not count,
    // so these gradients are rebuilt from usable neighbours.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (ring[idx(x, y)])
          for (int c = 0; c < k.C; ++c)
            for (int comp = 0; comp < 2; ++comp) {
              const int n = comp ? H : W, p = comp ? y : x;
              auto I = [&](int o) { return int(px(src, comp ? x : x + o, comp ? y + o : y, c)); };
              auto U = [&](int o) { return comp ? usable(x, y + o) : usable(x + o, y); };
              auto one = [&](int d) { return iso ? 2 * std::abs(d) : d; };
              // Columns at the rectangle's left and right edge have a single neighbour to use; if
              // it is masked, the horizontal gradient is 0.
              if (!comp && (p == 0 || p == n - 1)) {
                if (p == 0) g(x, y, c, 0) = U(1) ? one(I(1) - I(0)) : 0;
                else g(x, y, c, 0) = U(-1) ? one(I(0) - I(-1)) : 0;
                continue;
              }
              // For the vertical component the side beyond the top or bottom edge stands in as
              // usable, unlike for the horizontal one above.
              const bool uL = (comp && p == 0) || U(-1), uR = (comp && p == n - 1) || U(1);
              // Both sides count as usable, so the band value holds. In the top row with a known
              // pixel below, that is the one-sided difference already stored.
              if (uL && uR) continue;
              // A side that merely stands in has no pixel to subtract, so the result is 0: a top
              // row pixel with a masked one below gets 0, not a difference into the mask.
              if (uR) g(x, y, c, comp) = p == n - 1 ? 0 : one(I(1) - I(0));
              else if (uL) g(x, y, c, comp) = p == 0 ? 0 : one(I(0) - I(-1));
              else g(x, y, c, comp) = 0;
            }
    // Only the front normal method reads T, and only at the pixel being filled, so just masked
    // pixels get a value.
    if (!iso)
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
          if (region[idx(x, y)])
            for (int comp = 0; comp < 2; ++comp) {
              // Distances of known neighbours take part as well. Steps are scaled by 4096 and the
              // two-sided one is halved, so a slope of 1 gives 4096 at an edge and inside. The
              // fraction is cut before the wrap: neighbours 0 and 20 give 40960, stored as -24576.
              const int n = comp ? H : W, p = comp ? y : x;
              auto Dv = [&](int o) { return D[comp ? idx(x, y + o) : idx(x + o, y)]; };
              float v = 0;
              if (n > 1) v = p == 0 ? (Dv(1) - Dv(0)) * 4096.0f
                             : p == n - 1 ? (Dv(0) - Dv(-1)) * 4096.0f
                                          : (Dv(1) - Dv(-1)) * 4096.0f / 2.0f;
              T[size_t(idx(x, y)) * 2 + comp] = wrap(int32_t(v));
            }
    // Fill order: distance, then raster order.
    std::vector<int> order;
    // Pixels are chosen by positive distance, not by the mask, up to the number of masked pixels.
    // A masked pixel at distance 0 is left out and keeps its source value.
    for (int i = 0; i < W * H && int(order.size()) < count; ++i)
      if (D[i] > 0) order.push_back(i);
    // Stable, because equal distances must stay in raster order: a fill reads earlier fills, so
    // another order among ties would change the result.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return D[a] < D[b]; });
    for (int i : order) {
      const int x = i % W, y = i / W;
      uint8_t v[3];
      // The new value must be in out before point() differentiates over it, and the pixel is
      // marked filled only after fill(), which must not take it as its own neighbour.
      fill(x, y, v);
      for (int c = 0; c < k.C; ++c) px(out, x, y, c) = v[c];
      unfilled[i] = 0;
      point(x, y);
    }
    return out;
  }

  void fill(int x, int y, uint8_t* v) {
    // True when the whole window fits the rectangle. The interior and border forms differ in
    // reach, rounding and fallback, and the comparison is byte for byte, so both are modelled.
    const bool inner = x - R >= 0 && x + R < W && y - R >= 0 && y + R < H;
    const bool iso = method == InpaintIsophote;
    // The tiny start value keeps the divisor above zero when no neighbour is usable; M is then 0
    // and so is the quotient. The front normal method uses P[0] for all channels, as its weights
    // depend on position alone.
    float M[3] = {0, 0, 0}, Sx[3] = {0, 0, 0}, Sy[3] = {0, 0, 0}, P[3] = {1e-30f, 1e-30f, 1e-30f};
    // Float sums depend on the order of their terms, so the row by row scan is part of the result.
    for (int dy = -R; dy <= R; ++dy)
      for (int dx = -R; dx <= R; ++dx) {
        const int q2 = dx * dx + dy * dy;
        const float q = float(q2);
        // The interior compares with the real radius, the border with the truncated one. Radius
        // 1.5 takes diagonals inside, 2 against 2.25, but not at the border, 2 against 1.
        if (inner ? q > radius * radius : q2 > R * R) continue;
        // This also drops the masked pixel being filled, so q is at least 1 in the divisions
        // below.
        if (!usable(x + dx, y + dy)) continue;
        const int qx = x + dx, qy = y + dy;
        if (iso) {
          for (int c = 0; c < k.C; ++c) {
            const int gh = g(qx, qy, c, 0), gv = g(qx, qy, c, 1);
            // The cross product of offset and gradient is largest for a neighbour lying across the
            // gradient, along a line of equal brightness. Offset (1, 0) with gradient (0, 50)
            // gives 50 / sqrt(2500) = 1; with gradient (50, 0) it gives 0, and dir stays at 1e-6.
            const int cr = std::abs(dx * gv - dy * gh), g2 = gh * gh + gv * gv;
            float dir = 1e-6f, w;
            if (inner) {
              if (cr) dir = float(cr) / std::sqrt(float(g2));
              w = dir * (1.0f / ((q * q + 1.0f) * std::sqrt(q)));
            } else {
              // The border puts sqrt(q) inside dir, so it drops out when cr is 0. At q = 2 such a
              // neighbour weighs 1e-6 / 5 here, but 1e-6 / (5 * sqrt(2)) in the interior.
              if (cr) dir = float(cr) / std::sqrt(q * float(g2));
              w = dir * (1.0f / float(q2 * q2 + 1));
            }
            M[c] += w * float(px(out, qx, qy, c));
            P[c] += w;
          }
        } else {
          const int t = -dx * T[size_t(idx(x, y)) * 2] - dy * T[size_t(idx(x, y)) * 2 + 1];
          const float dir = t == 0 ? 2.5e-25f : float(t);
          const float lev = (1.0f / 4096.0f) / (1.0f + std::fabs(D[idx(qx, qy)] - D[idx(x, y)]));
          // The same product grouped in two ways; the grouping can change the last bit of the
          // float, so the two must not be merged.
          const float w = inner ? std::fabs((lev * (1.0f / (q * std::sqrt(q)))) * dir)
                                : std::fabs((1.0f / (q * std::sqrt(q))) * (lev * dir));
          for (int c = 0; c < k.C; ++c) {
            M[c] += w * float(px(out, qx, qy, c));
            // Two minus signs cancel: this adds weight times gradient times offset, the correction
            // used after the mean.
            Sx[c] -= w * float(g(qx, qy, c, 0) * -dx);
            Sy[c] -= w * float(g(qx, qy, c, 1) * -dy);
          }
          P[0] += w;
        }
      }
    // Fallback over the 4-neighbours: the interior sets M to 255 times the
    // sum of the known values, the border adds them; P grows by 255 (or 1)
    // per known neighbour.
    const auto fallback = [&](int c, float& m) {
      // Interior example: known neighbours 100 and 50 give m = 255 * 150 = 38250 and add = 510, so
      // the mean is 75. With none known m becomes 0, while the border form leaves m as it was.
      float add = 0;
      if (inner) {
        int sum = 0, known = 0;
        for (const auto& d : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
          if (usable(x + d.first, y + d.second)) sum += px(out, x + d.first, y + d.second, c), ++known;
        m = float(255 * sum);
        add = float(255 * known);
      } else {
        for (const auto& d : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
          if (usable(x + d.first, y + d.second)) m += float(px(out, x + d.first, y + d.second, c)), add += 1.0f;
      }
      return add;
    };
    // Weights of the isophote method differ by channel, so each channel decides for itself. A flat
    // picture has zero gradients and weights near 1e-6, and so takes this path.
    if (iso) {
      for (int c = 0; c < k.C; ++c)
        if (P[c] < 1e-4f) P[c] = P[c] + fallback(c, M[c]);
    } else if (P[0] < 1e-4f) {
      // The known neighbours are the same for each channel, so overwriting add is harmless. The
      // gradient sums are cleared, leaving the plain mean.
      float add = 0;
      for (int c = 0; c < k.C; ++c) add = fallback(c, M[c]), Sx[c] = Sy[c] = 0;
      P[0] = P[0] + add;
    }
    for (int c = 0; c < k.C; ++c) {
      if (iso) {
        // A weighted mean of bytes stays between 0 and 255, so no clamp is needed; adding 0.5
        // rounds it.
        v[c] = uint8_t(int(M[c] / P[c] + 0.5f));
      } else {
        const float n = float(std::sqrt(double(Sx[c]) * Sx[c] + double(Sy[c]) * Sy[c]));
        // The correction is a sum of two components of a unit vector, at most about 1.41 either
        // way: sums 3 and 4 give 7 / 5 = 1.4. The small term makes it 0 when both sums are 0.
        const double r = double(Sx[c] + Sy[c]) / (double(n) + 1e-20);
        // The correction can leave the byte range: 255 + 0.5 + 1.4 truncates to 256 and is clamped
        // to 255.
        v[c] = uint8_t(std::clamp(std::trunc((double(M[c] / P[0]) + 0.5) + r), 0.0, 255.0));
      }
    }
  }

  // Gradients around a pixel just filled.
  void point(int x, int y) {
    // On each axis just the filled pixel and its two direct neighbours have differences that read
    // the new value, so no others are updated.
    const bool iso = method == InpaintIsophote;
    auto one = [&](int d) { return iso ? 2 * std::abs(d) : d; };
    auto two = [&](int lo, int mid, int hi) { return iso ? std::abs(hi - mid) + std::abs(mid - lo) : 2 * (hi - lo); };
    for (int c = 0; c < k.C; ++c)
      for (int comp = 0; comp < 2; ++comp) {
        const int n = comp ? H : W, p = comp ? y : x;
        auto I = [&](int o) { return int(px(out, comp ? x : x + o, comp ? y + o : y, c)); };
        auto U = [&](int o) { return comp ? usable(x, y + o) : usable(x + o, y); };
        auto G2 = [&](int o) -> int& { return comp ? g(x, y + o, c, 1) : g(x + o, y, c, 0); };
        // Here an edge never stands in for a usable pixel, unlike in the ring pass. With neither
        // side usable the old gradient stays.
        const bool uL = p > 0 && U(-1), uR = p < n - 1 && U(1);
        if (uL && uR) G2(0) = two(I(-1), I(0), I(1));
        else if (uR) G2(0) = one(I(1) - I(0));
        else if (uL) G2(0) = one(I(0) - I(-1));
        // The two-sided test looks at the pixel two away, not at the neighbour itself. A neighbour
        // still unfilled may thus get a value, but fill() skips it until it is filled, and its own
        // point() call then writes it anew.
        if (p >= 2 && U(-2)) G2(-1) = two(I(-2), I(-1), I(0));
        else if (p >= 1 && U(-1)) G2(-1) = one(I(0) - I(-1));
        if (p <= n - 3 && U(2)) G2(1) = two(I(0), I(1), I(2));
        else if (p <= n - 2 && U(1)) G2(1) = one(I(1) - I(0));
      }
  }
};

// A fixed seed makes the case repeatable. Holes may overlap or be cut by the image edge; holes = 0
// gives an empty mask.
Case makeCase(int w, int h, int C, uint32_t seed, int holes, int holeSide) {
  std::mt19937 g(seed);
  Case k{w, h, C, std::vector<uint8_t>(size_t(w) * h * C), std::vector<uint8_t>(size_t(w) * h, 0),
         std::vector<float>(size_t(w) * h, 0.0f)};
  // A smooth picture with texture, so gradients and weights vary.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < C; ++c)
        k.img[(size_t(y) * w + x) * C + c] = uint8_t((x * (3 + c) + y * (5 - c) + (x * y) % 7 * 9 + g() % 20) & 255);
  for (int i = 0; i < holes; ++i) {
    // The right end of a hole is drawn again at each step, so its side is ragged. Mask bytes run
    // from 1 to 200, so a test for one particular value would miss pixels.
    const int cx = int(g() % unsigned(w)), cy = int(g() % unsigned(h));
    for (int y = cy; y < std::min(h, cy + holeSide); ++y)
      for (int x = cx; x < std::min(w, cx + holeSide - int(g() % 2)); ++x) k.mask[size_t(y) * w + x] = 1 + g() % 200;
  }
  // Arrival times of the front from the known pixels.
  int size = 0;
  EXPECT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R({w, h}, &size), StatusOk);
  std::vector<uint8_t> buf(size);
  EXPECT_EQ(ovkiFastMarching_8u32f_C1R(k.mask.data(), w, k.dist.data(), 4 * w, {w, h}, 0.0f, buf.data()), StatusOk);
  return k;
}

// Runs GetSize, Init and Inpaint; the state at an odd address.
std::vector<uint8_t> run(const Case& k, float radius, int method, int calls = 1) {
  int stateSize = -1, bufSize = -1;
  EXPECT_EQ(ovkiInpaintGetSize(k.mask.data(), k.w, {k.w, k.h}, radius, method, k.C, &stateSize, &bufSize), StatusOk);
  // The extra leading byte makes the address odd and serves as a sentinel: state[0] must still be
  // 0xEE at the end.
  std::vector<uint8_t> state(size_t(stateSize) + 1, 0xEE), buf(size_t(bufSize) + 1, 0xEE);
  InpaintState* st = nullptr;
  const auto init = k.C == 1 ? ovkiInpaintInit_8u_C1R : ovkiInpaintInit_8u_C3R;
  EXPECT_EQ(init(&st, k.dist.data(), 4 * k.w, k.mask.data(), k.w, {k.w, k.h}, radius, method, &state[1], &buf[1]),
            StatusOk);
  EXPECT_EQ(reinterpret_cast<uint8_t*>(st), &state[1]);
  std::vector<uint8_t> out;
  for (int i = 0; i < calls; ++i) {
    // Three padding bytes follow each output row, and the loop below checks that they keep 0x11.
    const int step = k.C * k.w + 3;
    std::vector<uint8_t> d(size_t(step) * k.h, 0x11);
    const auto fn = k.C == 1 ? ovkiInpaint_8u_C1R : ovkiInpaint_8u_C3R;
    EXPECT_EQ(fn(k.img.data(), k.C * k.w, d.data(), step, {k.w, k.h}, st, &buf[1]), StatusOk);
    std::vector<uint8_t> o(k.img.size());
    for (int y = 0; y < k.h; ++y) {
      std::memcpy(&o[size_t(y) * k.C * k.w], &d[size_t(y) * step], size_t(k.C) * k.w);
      for (int j = k.C * k.w; j < step; ++j) EXPECT_EQ(d[size_t(y) * step + j], 0x11);
    }
    // A later call must match the first, so a fill may not leave the state changed in a way that
    // shows.
    if (i > 0) {
      EXPECT_EQ(o, out) << "state reuse";
    }
    out = o;
  }
  EXPECT_EQ(state[0], 0xEE);
  return out;
}

TEST(Inpaint, AgainstPlainModel) {
  struct Shape {
    int w, h, holes, side;
  } shapes[] = {{24, 18, 1, 5}, {40, 30, 4, 4}, {9, 7, 2, 3}, {31, 5, 3, 2}, {6, 40, 2, 4}, {64, 48, 6, 7}};
  for (const Shape& s : shapes)
    for (int C : {1, 3})
      for (int method : {InpaintFrontNormal, InpaintIsophote})
        for (float radius : {1.0f, 1.5f, 3.0f, 5.7f}) {
          // The seed leaves out method and radius, so these are compared on the same picture and
          // mask.
          const Case k = makeCase(s.w, s.h, C, uint32_t(s.w * 7 + s.holes + C), s.holes, s.side);
          Model m(k, radius, method);
          const auto want = m.run();
          const auto got = run(k, radius, method, 2);
          int differ = 0;
          // Differing bytes are counted, so a bad case reports one line with its parameters.
          for (size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
          EXPECT_EQ(differ, 0) << s.w << "x" << s.h << " C" << C << " method " << method << " r " << radius;
          // Known pixels are the source's.
          for (size_t i = 0; i < got.size(); ++i)
            if (!k.mask[i / C]) {
              ASSERT_EQ(got[i], k.img[i]);
            }
        }
}

TEST(Inpaint, EdgeCases) {
  // Empty mask: 192 and 0, the header only, a copy with a null buffer.
  Case k = makeCase(12, 9, 3, 3u, 0, 1);
  int ss = -1, bs = -1;
  ASSERT_EQ(ovkiInpaintGetSize(k.mask.data(), 12, {12, 9}, 2.0f, InpaintIsophote, 3, &ss, &bs), StatusOk);
  EXPECT_EQ(ss, 192);
  EXPECT_EQ(bs, 0);
  std::vector<uint8_t> state(192, 0xEE);
  InpaintState* st = nullptr;
  ASSERT_EQ(ovkiInpaintInit_8u_C3R(&st, k.dist.data(), 48, k.mask.data(), 12, {12, 9}, 2.0f, InpaintIsophote,
                                   state.data(), nullptr),
            StatusOk);
  // Init may write the first 140 bytes at most; the rest must keep the marker.
  for (int i = 140; i < 192; ++i) EXPECT_EQ(state[i], 0xEE);
  std::vector<uint8_t> d(k.img.size());
  EXPECT_EQ(ovkiInpaint_8u_C3R(k.img.data(), 36, d.data(), 36, {12, 9}, st, nullptr), StatusOk);
  EXPECT_EQ(d, k.img);

  // A flat picture fills flat, whatever the method.
  for (int method : {InpaintFrontNormal, InpaintIsophote}) {
    // The distances come from the mask alone, so the picture can be replaced afterwards. Equal
    // values have mean 100 and zero gradients, so the correction adds nothing.
    Case c = makeCase(30, 20, 3, 4u, 3, 6);
    std::fill(c.img.begin(), c.img.end(), uint8_t(100));
    for (uint8_t v : run(c, 3.0f, method)) EXPECT_EQ(v, 100);
  }

  // A masked pixel with no known neighbour at all becomes 0 (interior) or
  // the mean of its known 4-neighbours.
  for (int method : {InpaintFrontNormal, InpaintIsophote}) {
    Case c = makeCase(20, 20, 1, 9u, 0, 1);
    for (int y = 5; y < 14; ++y)
      for (int x = 5; x < 14; ++x) c.mask[size_t(y) * 20 + x] = 1;
    // Every masked pixel at the same distance: raster order, so the
    // middle of the block has only unfilled neighbours within the radius.
    for (size_t i = 0; i < c.dist.size(); ++i) c.dist[i] = c.mask[i] ? 1.0f : 0.0f;
    Model m(c, 1.0f, method);
    EXPECT_EQ(run(c, 1.0f, method), m.run()) << method;
  }

  // Fewer positive distances than masked pixels: the rest keep the source.
  {
    Case c = makeCase(16, 12, 1, 5u, 1, 4);
    int masked = 0;
    // masked advances on masked pixels alone, so the second, fourth and so on lose their distance.
    for (size_t i = 0; i < c.mask.size(); ++i)
      if (c.mask[i] && masked++ % 2) c.dist[i] = 0.0f;
    Model m(c, 2.0f, InpaintIsophote);
    EXPECT_EQ(run(c, 2.0f, InpaintIsophote), m.run());
  }
}

TEST(Inpaint, BadArguments) {
  Case k = makeCase(10, 8, 1, 1u, 1, 3);
  int ss = -1, bs = -1;
  const uint8_t* mk = k.mask.data();
  EXPECT_EQ(ovkiInpaintGetSize(nullptr, 10, {10, 8}, 1.0f, 0, 1, &ss, &bs), StatusNullPointer);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 9, {10, 8}, 1.0f, 0, 1, &ss, &bs), StatusBadStep);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 0}, 1.0f, 0, 1, &ss, &bs), StatusBadSize);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, 1.0f, 0, 1, nullptr, &bs), StatusNullPointer);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, 0.999f, 0, 1, &ss, &bs), StatusBadArgument);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, 1.0f, 2, 1, &ss, &bs), StatusBadArgument);
  // A NaN radius, and radii whose offset table passes the int32 sizes.
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, std::nanf(""), 0, 1, &ss, &bs), StatusBadArgument);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, 1e6f, 0, 1, &ss, &bs), StatusBadSize);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, 8000.0f, 0, 1, &ss, &bs), StatusBadSize);
  EXPECT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, 1.0f, 1, 4, &ss, &bs), StatusBadChannelLayout);
  // The rejected calls above must leave both outputs as they were.
  EXPECT_EQ(ss, -1);
  EXPECT_EQ(bs, -1);
  ASSERT_EQ(ovkiInpaintGetSize(mk, 10, {10, 8}, 1.0f, 1, 1, &ss, &bs), StatusOk);

  ovktest::GuardedBytes state(size_t(ss) + 8), buf(size_t(bs) + 8);
  std::memset(state.data(), 0x3C, state.size());
  state.snapshot();
  InpaintState* st = nullptr;
  const float* dist = k.dist.data();
  uint8_t* sb = state.data();
  uint8_t* bb = buf.data();
  // Each row below changes one argument of the valid call that follows the loop. A distance step
  // of 39 is too short for ten floats; 42 is long enough but no multiple of 4, hence the separate
  // code.
  struct InitCase {
    InpaintState** pp;
    const float* d;
    int ds;
    const uint8_t* m;
    int ms;
    ImageSize size;
    float r;
    int method;
    uint8_t *s, *b;
    StatusCode expect;
  } inits[] = {{&st, dist, 40, nullptr, 10, {10, 8}, 1, 1, sb, bb, StatusNullPointer},
               {&st, dist, 40, mk, 10, {0, 8}, 1, 1, sb, bb, StatusBadSize},
               {&st, dist, 40, mk, 9, {10, 8}, 1, 1, sb, bb, StatusBadStep},
               {nullptr, dist, 40, mk, 10, {10, 8}, 1, 1, sb, bb, StatusNullPointer},
               {&st, nullptr, 40, mk, 10, {10, 8}, 1, 1, sb, bb, StatusNullPointer},
               {&st, dist, 39, mk, 10, {10, 8}, 1, 1, sb, bb, StatusBadStep},
               {&st, dist, 42, mk, 10, {10, 8}, 1, 1, sb, bb, StatusStepNotElementMultiple},
               {&st, dist, 40, mk, 10, {10, 8}, 1, 1, nullptr, bb, StatusNullPointer},
               {&st, dist, 40, mk, 10, {10, 8}, 1, 1, sb, nullptr, StatusNullPointer},
               {&st, dist, 40, mk, 10, {10, 8}, 0.999f, 1, sb, bb, StatusBadArgument},
               {&st, dist, 40, mk, 10, {10, 8}, 1, -1, sb, bb, StatusBadArgument},
               {&st, dist, 40, mk, 10, {10, 8}, std::nanf(""), 1, sb, bb, StatusBadArgument},
               {&st, dist, 40, mk, 10, {10, 8}, 1e9f, 1, sb, bb, StatusBadSize}};
  // A rejected Init must leave both the state memory and the caller's pointer alone.
  for (const InitCase& c : inits) {
    EXPECT_EQ(ovkiInpaintInit_8u_C1R(c.pp, c.d, c.ds, c.m, c.ms, c.size, c.r, c.method, c.s, c.b), c.expect);
    EXPECT_TRUE(state.unchanged());
    EXPECT_EQ(st, nullptr);
  }
  ASSERT_EQ(ovkiInpaintInit_8u_C1R(&st, dist, 40, mk, 10, {10, 8}, 1.0f, 1, sb, bb), StatusOk);

  // 240 bytes are 8 rows of 30, enough for the three-channel row of the table.
  ovktest::GuardedBytes dst(240);
  std::memset(dst.data(), 0x5A, dst.size());
  dst.snapshot();
  uint8_t* d = dst.data();
  const uint8_t* s = k.img.data();
  // The size must match the one given to Init: {9, 8} fails although its steps are long enough. In
  // the last row the source has just 80 bytes, so the mismatch must be found before pixels are
  // read.
  struct RunCase {
    const uint8_t* s;
    uint8_t* d;
    int ss, ds;
    ImageSize size;
    InpaintState* st;
    uint8_t* b;
    int C;
    StatusCode expect;
  } runs[] = {{nullptr, d, 10, 10, {10, 8}, st, bb, 1, StatusNullPointer},
              {s, nullptr, 10, 10, {10, 8}, st, bb, 1, StatusNullPointer},
              {s, d, 10, 10, {10, 8}, nullptr, bb, 1, StatusNullPointer},
              {s, d, 10, 10, {10, -8}, st, bb, 1, StatusBadSize},
              {s, d, 10, 10, {9, 8}, st, bb, 1, StatusBadSize},
              {s, d, 9, 10, {10, 8}, st, bb, 1, StatusBadStep},
              {s, d, 10, 9, {10, 8}, st, bb, 1, StatusBadStep},
              {s, d, 10, 10, {10, 8}, st, nullptr, 1, StatusNullPointer},
              // The other channel count's state.
              {s, d, 30, 30, {10, 8}, st, bb, 3, StatusSpecMismatch}};
  for (const RunCase& c : runs) {
    const auto fn = c.C == 1 ? ovkiInpaint_8u_C1R : ovkiInpaint_8u_C3R;
    EXPECT_EQ(fn(c.s, c.ss, c.d, c.ds, c.size, c.st, c.b), c.expect);
    EXPECT_TRUE(dst.unchanged());
  }
}

}  // namespace
