// Float box means and window sums (one, three and four channels) to the
// last bit against a scalar model of their order of operations: horizontal
// sums afresh per output from +0.0, scaled by float(1 / (double)(mw mh));
// a ring of mh slots whose rows 0, 35, 70 ... of each kernel call are summed
// afresh in slot order and whose other rows run N + (previous - O); the
// inner part straight from the image and thin stripes along the built sides
// from bordered copies, each a call of its own. Cases: masks taller than 35
// rows (the ring turns within a cycle), narrow regions, masks as large as or
// larger than the region, the mirrored border with masks 2 wide or high, side
// words, and every case in place. The AC4 means likewise against a model of
// their own rule: column sums built once per call and moved down, a running
// sum along each row, the single-precision reciprocal, a direct 3 x 3 sum,
// and the centre and side pieces each a call of its own; the AC4 window sums
// with their own row order, also in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;

// The sums of the model kernel: s and d in floats with strides in floats.
void modelKernel(const float* s, std::ptrdiff_t ss, float* d, std::ptrdiff_t ds, int w, int h, int mw, int mh, int n,
                 bool mean) {
  const int ax = (mw - 1) / 2, ay = (mh - 1) / 2, bottom = mh - 1 - ay, L = n * w;
  const float scale = mean ? static_cast<float>(1.0 / static_cast<double>(mw * mh)) : 1.0f;
  std::vector<std::vector<float>> ring(mh, std::vector<float>(L));
  auto hsum = [&](int r, int e) {
    const float* p = s + r * ss - ax * n;
    float v = 0.0f;
    for (int k = 0; k < mw; ++k) v += p[e + k * n];
    return mean ? v * scale : v;
  };
  for (int r = 0; r < mh - 1; ++r)
    for (int e = 0; e < L; ++e) ring[r][e] = hsum(r - ay, e);
  int cur = mh - 1;
  for (int y = 0; y < h; ++y) {
    for (int e = 0; e < L; ++e) {
      const float nv = hsum(y + bottom, e);
      if (y % 35 == 0 || mh == 1) {
        ring[cur][e] = nv;
      } else {
        const float o = ring[cur][e];
        ring[cur][e] = nv;
        d[y * ds + e] = nv + (d[(y - 1) * ds + e] - o);
      }
    }
    if (y % 35 == 0 || mh == 1)
      for (int e = 0; e < L; ++e) {
        float v = 0.0f;
        for (int i = 0; i < mh; ++i) v += ring[i][e];
        d[y * ds + e] = v;
      }
    cur = (cur + 1) % mh;
  }
}

// A bordered copy: W x H pixels, the sw x sh source region at (left, top),
// the rest replicated (kind 1), mirrored (3) or the value (any other kind).
std::vector<float> modelCopy(int kind, const float* s, std::ptrdiff_t ss, int sw, int sh, int W, int H, int top,
                             int left, int n, const float* value) {
  std::vector<float> d(static_cast<std::size_t>(W) * H * n);
  for (int i = 0; i < H; ++i)
    for (int j = 0; j < W; ++j)
      for (int c = 0; c < n; ++c) {
        const int y = i - top, x = j - left;
        const bool out = y < 0 || y >= sh || x < 0 || x >= sw;
        float v;
        if (out && kind != 1 && kind != 3)
          v = value[c];
        else
          v = s[ovktest::mapRef(kind, y, sh) * ss + ovktest::mapRef(kind, x, sw) * n + c];
        d[(static_cast<std::size_t>(i) * W + j) * n + c] = v;
      }
  return d;
}

// The driver: s and d at the region's first pixel.
void model(const float* s, std::ptrdiff_t ss, float* d, std::ptrdiff_t ds, int w, int h, int mw, int mh, int word,
           const float* value, int n, bool mean) {
  const int ax = (mw - 1) / 2, ay = (mh - 1) / 2, R = mw - 1 - ax, B = mh - 1 - ay, kind = word & 7;
  if (mw == 1 && mh == 1) {
    for (int y = 0; y < h; ++y) std::memcpy(d + y * ds, s + y * ss, sizeof(float) * n * w);
    return;
  }
  const bool split = mw < w && mh < h;
  const int Rp = split && kind == 3 && mw == 2 ? 2 : R, Bp = split && kind == 3 && mh == 2 ? 2 : B;
  const bool top = (word & 0x10) || ay == 0, bottom = (word & 0x20) || Bp == 0;
  const bool left = (word & 0x40) || ax == 0, right = (word & 0x80) || Rp == 0;
  const int Wb = w + mw - 1, Hb = h + mh - 1;
  auto run = [&](const std::vector<float>& c, int cw, int y0, int x0, float* o, int ow, int oh) {
    modelKernel(c.data() + (y0 * cw + x0) * n, cw * n, o, ds, ow, oh, mw, mh, n, mean);
  };
  if (top && bottom && left && right) return modelKernel(s, ss, d, ds, w, h, mw, mh, n, mean);
  if (!split) {
    const int l = left ? ax : 0, t = top ? ay : 0;
    const auto c = modelCopy(kind, s - t * ss - l * n, ss, w + l + (right ? R : 0), h + t + (bottom ? B : 0), Wb, Hb,
                             top ? 0 : ay, left ? 0 : ax, n, value);
    return run(c, Wb, ay, ax, d, w, h);
  }
  const int l = left ? ax : 0, sw = Wb - (left ? 0 : ax) - (right ? 0 : R);
  int y0 = 0, rows = h, x0 = 0, cols = w;
  if (!top) {
    run(modelCopy(kind, s - l * n, ss, sw, mh - 1, Wb, mh - 1 + ay, ay, left ? 0 : ax, n, value), Wb, ay, ax, d, w, ay);
    y0 = ay;
    rows -= ay;
  }
  if (!bottom) {
    const int k = kind == 3 && mh == 2 ? 2 : mh - 1;
    run(modelCopy(kind, s + (h - k) * ss - l * n, ss, sw, k, Wb, k + B, 0, left ? 0 : ax, n, value), Wb, ay, ax,
        d + (y0 + rows - Bp) * ds, w, Bp);
    rows -= Bp;
  }
  if (!left) {
    run(modelCopy(kind, s + (y0 - ay) * ss, ss, mw - 1, rows + mh - 1, mw - 1 + ax, rows + mh - 1, 0, ax, n, value),
        mw - 1 + ax, ay, ax, d + y0 * ds, ax, rows);
    x0 = ax;
    cols -= ax;
  }
  if (right) return modelKernel(s + y0 * ss + x0 * n, ss, d + y0 * ds + x0 * n, ds, cols, rows, mw, mh, n, mean);
  const int m = kind == 3 && mw == 2 ? 2 : mw - 1;
  run(modelCopy(kind, s + (y0 - ay) * ss + (w - m) * n, ss, m, rows + mh - 1, m + R, rows + mh - 1, 0, 0, n, value),
      m + R, ay, ax, d + y0 * ds + (x0 + cols - Rp) * n, Rp, rows);
  modelKernel(s + y0 * ss + x0 * n, ss, d + y0 * ds + x0 * n, ds, cols - Rp, rows, mw, mh, n, mean);
}

StatusCode call(int n, bool mean, const float* s, int ss, float* d, int ds, ImageSize r, ImageSize m, int b,
                const float* v, std::uint8_t* buf) {
  if (mean) {
    if (n == 1) return ovkiFilterBoxBorder_32f_C1R(s, ss, d, ds, r, m, b, v, buf);
    if (n == 3) return ovkiFilterBoxBorder_32f_C3R(s, ss, d, ds, r, m, b, v, buf);
    return ovkiFilterBoxBorder_32f_C4R(s, ss, d, ds, r, m, b, v, buf);
  }
  if (n == 1) return ovkiSumWindow_32f_C1R(s, ss, d, ds, r, m, b, v, buf);
  if (n == 3) return ovkiSumWindow_32f_C3R(s, ss, d, ds, r, m, b, v, buf);
  return ovkiSumWindow_32f_C4R(s, ss, d, ds, r, m, b, v, buf);
}

struct Case {
  int w, h, mw, mh, word;
};

// NaN and infinity at scattered elements of the source (margin included):
// NaNs of several payloads and both signs, and infinities of both signs,
// whose differences give new NaNs.
void sprinkle(std::vector<float>& data) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i % 613 == 5) {
      const std::uint32_t bits = 0x7FC00000u | (static_cast<std::uint32_t>(i * 2654435761u >> 10) & 0x3FFFFFu) |
                                 (i % 2 ? 0x80000000u : 0u);
      std::memcpy(&data[i], &bits, sizeof bits);
    } else if (i % 509 == 11) {
      data[i] = i % 2 ? -INFINITY : INFINITY;
    }
  }
}

// Equal bits or, where NaNs are let in, NaN both. Which NaN an addition of
// two NaNs passes on follows the order the compiler gives its operands,
// which may differ between a vector body and its scalar tail, so NaN
// payloads are not held.
bool same(float a, float b, bool nonFinite) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (nonFinite && a != a && b != b);
}

const float kValue[4] = {3.5f, -2.25f, 7.0f, 0.125f};

// One case of the one-, three- and four-channel entries against the model.
void checkCase(const Case& k, int n, bool mean, bool inPlace, int margin, std::uint64_t seed, bool nonFinite) {
  Plane<float> src(k.w, k.h, n, margin, seed, -50, 100);
  if (nonFinite) sprinkle(src.data);
  Plane<float> dst(k.w, k.h, n, margin, 5, -50, 100);
  Plane<float> want = dst;
  if (inPlace) dst.data = src.data;
  model(src.roi(), src.stride, want.roi(), want.stride, k.w, k.h, k.mw, k.mh, k.word, kValue, n, mean);
  int size = 0;
  ASSERT_EQ(ovkiFilterBoxBorderGetBufferSize({k.w, k.h}, {k.mw, k.mh}, Type32f, n, &size), StatusOk);
  ovktest::Guarded<std::uint8_t> buf(size);
  ASSERT_EQ(call(n, mean, inPlace ? dst.roi() : src.roi(), src.step(), dst.roi(), dst.step(), {k.w, k.h},
                 {k.mw, k.mh}, k.word, kValue, buf.data()),
            StatusOk);
  for (int y = 0; y < k.h; ++y)
    for (int e = 0; e < k.w * n; ++e) {
      const float a = dst.at(0, y, e), b = want.at(0, y, e);
      ASSERT_TRUE(same(a, b, nonFinite))
          << a << " vs " << b << " at element " << e << " row " << y << ", " << k.w << "x" << k.h << " mask " << k.mw
          << "x" << k.mh << " word " << k.word << " channels " << n << " mean " << mean << " in place " << inPlace;
    }
}

TEST(FloatBox, MatchesTheModelBitForBit) {
  const Case cases[] = {
      {40, 80, 3, 3, BorderReplicate},  // rows 35 and 70 summed afresh
      {50, 100, 5, 37, BorderMirror},   // the ring turns within a cycle
      {23, 90, 7, 41, 0x16},            // top in memory, the rest constant
      {37, 75, 11, 11, 0xF0},           // one call over the whole region
      {61, 72, 31, 31, 0x31},           // top and bottom in memory
      {5, 60, 3, 3, 0xA3},              // narrower than a vector
      {2, 50, 2, 5, BorderMirror},      // as wide as the mask
      {6, 5, 9, 7, BorderReplicate},    // mask larger than the region
      {1, 1, 3, 3, BorderMirror},
      {9, 40, 2, 2, BorderMirror},  // two-row and two-column stripes
      {33, 71, 2, 2, 0x83},         // the right side in memory
      {20, 15, 5, 3, 0x09},         // bit 3 ignored: replicate
      {20, 15, 5, 3, 0x0E},         // constant
      {70, 3, 4, 1, BorderMirror},  // one-row mask
      {3, 70, 1, 6, 0x56},          // one column wide mask
      {1, 1, 1, 1, BorderReplicate},
  };
  const int margin = 24;
  for (const Case& k : cases)
    for (int n : {1, 3, 4})
      for (bool mean : {true, false})
        for (bool inPlace : {false, true})
          ASSERT_NO_FATAL_FAILURE(checkCase(k, n, mean, inPlace, margin, 11 + k.w * 7 + k.mh + n, false));
}

// The AC4 kernel: s at the window origin of output (0, 0); channels 0 to 2.
// The window sums start each row from four partial sums and move it by
// (S + entering) - leaving.
void modelAc4Kernel(const float* s, std::ptrdiff_t ss, float* d, std::ptrdiff_t ds, int w, int h, int mw, int mh,
                    bool sum) {
  if (w <= 0 || h <= 0) return;
  const int n = w + mw - 1;
  const float scale = 1.0f / static_cast<float>(mw * mh);
  auto px = [&](int y, int j, int c) { return s[y * ss + j * 4 + c]; };
  if (!sum && mw == 3 && mh == 3) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          auto v = [&](int j) { return (px(y, j, c) + px(y + 1, j, c)) + px(y + 2, j, c); };
          d[y * ds + x * 4 + c] = scale * ((v(x) + v(x + 2)) + v(x + 1));
        }
    return;
  }
  std::vector<float> col(static_cast<std::size_t>(n + 1) * 3, 0.0f);
  for (int j = 0; j < n; ++j)
    for (int c = 0; c < 3; ++c) {
      float v = 0.0f;
      for (int r = 0; r < mh; ++r) v += px(r, j, c);
      col[j * 3 + c] = v;
    }
  for (int y = 0; y < h; ++y) {
    for (int c = 0; c < 3; ++c) {
      float S = 0.0f;
      if (sum) {
        float p[4] = {0, 0, 0, 0};
        const int q = mw / 4 * 4;
        for (int k = 0; k < q; ++k) p[k % 4] += col[k * 3 + c];
        S = (p[0] + p[2]) + (p[1] + p[3]);
        for (int k = q; k < mw; ++k) S += col[k * 3 + c];
      } else {
        for (int k = 0; k < mw; ++k) S += col[k * 3 + c];
      }
      for (int x = 0; x < w; ++x) {
        const float e = col[(x + mw) * 3 + c], l = col[x * 3 + c];
        d[y * ds + x * 4 + c] = sum ? S : scale * S;
        S = sum ? (S + e) - l : S + (e - l);
      }
    }
    if (y + 1 < h)
      for (int j = 0; j < n; ++j)
        for (int c = 0; c < 3; ++c) col[j * 3 + c] = (px(y + mh, j, c) - px(y, j, c)) + col[j * 3 + c];
  }
}

// The AC4 entry: s and d at the region's first pixel.
void modelAc4(const float* s, std::ptrdiff_t ss, float* d, std::ptrdiff_t ds, int w, int h, int mw, int mh, int word,
              const float* value, bool sum) {
  const int ax = (mw - 1) / 2, ay = (mh - 1) / 2, R = mw - 1 - ax, B = mh - 1 - ay, kind = word & 0xF;
  const int Wb = w + mw - 1, Hb = h + mh - 1;
  const bool top = word & 0x10, bottom = word & 0x20, left = word & 0x40, right = word & 0x80;
  if (mw == 1 && mh == 1) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) d[y * ds + x * 4 + c] = s[y * ss + x * 4 + c];
    return;
  }
  auto from = [&](const std::vector<float>& c, int cw, float* o, int ow, int oh) {
    modelAc4Kernel(c.data(), cw * 4, o, ds, ow, oh, mw, mh, sum);
  };
  if ((word & 0xF0) == 0xF0) return modelAc4Kernel(s - ay * ss - ax * 4, ss, d, ds, w, h, mw, mh, sum);
  if (!(w > mw && h > mh)) {
    const int l = left ? ax : 0, t = top ? ay : 0;
    return from(modelCopy(kind, s - t * ss - l * 4, ss, w + l + (right ? R : 0), h + t + (bottom ? B : 0), Wb, Hb,
                          top ? 0 : ay, left ? 0 : ax, 4, value),
                Wb, d, w, h);
  }
  const bool mirror = kind == 3;
  const int Bo = mirror && mh == 2 ? B + 1 : B, Ro = mirror && mw == 2 ? R + 1 : R;
  const int wc = w - (mw - 1) - (mirror && mw == 2 && !right), hc = h - (mh - 1) - (mirror && mh == 2 && !bottom);
  const int t0 = top ? 0 : ay, hs = h - t0 - (!bottom && B > 0 ? Bo : 0);
  const int c0 = left ? -ax : 0, sw = w + (left ? ax : 0) + (right ? R : 0), lb = left ? 0 : ax;
  const int sr = mirror && ay == 0 ? mh : mh - 1, rw = mirror ? R + std::max(ax, 1) : mw - 1;
  auto at = [&](int y, int x) { return s + y * ss + x * 4; };
  auto out = [&](int y, int x) { return d + y * ds + x * 4; };
  modelAc4Kernel(s, ss, out(ay, ax), ds, wc, hc, mw, mh, sum);
  if (ay > 0) {
    if (top)
      modelAc4Kernel(at(-ay, 0), ss, out(0, ax), ds, w - mw + 1, ay, mw, mh, sum);
    else
      from(modelCopy(kind, at(0, c0), ss, sw, mh - 1, Wb, ay + mh - 1, ay, lb, 4, value), Wb, out(0, 0), w, ay);
  }
  if (B > 0) {
    if (bottom)
      modelAc4Kernel(at(h - mh + 1, 0), ss, out(h - B, ax), ds, w - mw + 1, B, mw, mh, sum);
    else
      from(modelCopy(kind, at(h - sr, c0), ss, sw, sr, Wb, sr + B, 0, lb, 4, value), Wb, out(h - Bo, 0), w, Bo);
  }
  if (ax > 0) {
    if (left)
      modelAc4Kernel(at(t0 - ay, -ax), ss, out(t0, 0), ds, ax, hs, mw, mh, sum);
    else
      from(modelCopy(kind, at(t0 - ay, 0), ss, mw - 1, hs + mh - 1, ax + mw - 1, hs + mh - 1, 0, ax, 4, value),
           ax + mw - 1, out(t0, 0), ax, hs);
  }
  if (R > 0) {
    if (right)
      modelAc4Kernel(at(t0 - ay, w - mw + 1), ss, out(t0, w - R), ds, R, hs, mw, mh, sum);
    else
      from(modelCopy(kind, at(t0 - ay, w - rw), ss, rw, hs + mh - 1, R + rw, hs + mh - 1, 0, 0, 4, value), R + rw,
           out(t0, w - Ro), Ro, hs);
  }
}

// One case of the AC4 entries against their model.
void checkAc4Case(const Case& k, bool sum, bool inPlace, int margin, std::uint64_t seed, bool nonFinite) {
  Plane<float> src(k.w, k.h, 4, margin, seed, -50, 100);
  if (nonFinite) sprinkle(src.data);
  Plane<float> dst(k.w, k.h, 4, margin, 9, -50, 100);
  if (inPlace) dst.data = src.data;
  Plane<float> want = dst;
  modelAc4(src.roi(), src.stride, want.roi(), want.stride, k.w, k.h, k.mw, k.mh, k.word, kValue, sum);
  int size = 0;
  ASSERT_EQ(ovkiFilterBoxBorderGetBufferSize({k.w, k.h}, {k.mw, k.mh}, Type32f, 4, &size), StatusOk);
  ovktest::Guarded<std::uint8_t> buf(size);
  const float* from = inPlace ? dst.roi() : src.roi();
  const ImageSize roi{k.w, k.h}, mask{k.mw, k.mh};
  ASSERT_EQ(sum ? ovkiSumWindow_32f_AC4R(from, src.step(), dst.roi(), dst.step(), roi, mask, k.word, kValue, buf.data())
                : ovkiFilterBoxBorder_32f_AC4R(from, src.step(), dst.roi(), dst.step(), roi, mask, k.word, kValue,
                                               buf.data()),
            StatusOk);
  for (std::size_t i = 0; i < dst.data.size(); ++i)
    ASSERT_TRUE(same(dst.data[i], want.data[i], nonFinite))
        << dst.data[i] << " vs " << want.data[i] << " at " << i << ", " << k.w << "x" << k.h << " mask " << k.mw << "x"
        << k.mh << " word " << k.word << " sums " << sum << " in place " << inPlace;
}

TEST(FloatBox, Ac4MeansAndSumsMatchTheModelBitForBit) {
  const Case cases[] = {
      {40, 30, 5, 5, BorderReplicate},
      {40, 30, 3, 3, BorderMirror},  // the direct 3 x 3 sums
      {37, 23, 4, 6, 0x16},
      {37, 23, 7, 1, 0x33},
      {37, 23, 1, 6, 0xC6},
      {33, 21, 2, 2, BorderMirror},
      {33, 21, 2, 2, 0xA3},
      {33, 21, 6, 3, 0x51},
      {13, 9, 7, 5, BorderReplicate},  // centre no larger than the mask: in place from a copy
      {6, 5, 9, 7, BorderMirror},
      {5, 6, 5, 3, 0x91},  // no larger than the mask: a bordered copy
      {20, 15, 11, 9, 0xF0},
      {30, 20, 1, 1, BorderConstant},
  };
  const int margin = 16;
  for (const Case& k : cases)
    for (bool sum : {false, true})
      for (bool inPlace : {false, true})
        ASSERT_NO_FATAL_FAILURE(checkAc4Case(k, sum, inPlace, margin, 3 + k.w * 5 + k.mw, false));
}

// Infinities and NaNs go where the order of operations sends them: a NaN or
// infinity carried down a column by the running update until a re-summed
// row, infinities of both signs meeting in a window; the AC4 forms likewise.
// Geometries whose rows end in the scalar tail of one vector width and not
// of the other.
TEST(FloatBox, NonFiniteValuesFollowTheOrder) {
  const Case cases[] = {
      {14, 43, 15, 11, 0x50},          // rows 35 to 42 summed afresh
      {37, 40, 11, 11, BorderMirror},  // every stripe built
      {61, 40, 11, 5, 0xF0},
      {124, 6, 12, 8, 0xF6},
      {20, 59, 12, 11, 0x71},
  };
  for (const Case& k : cases)
    for (int n : {1, 3, 4})
      for (bool mean : {true, false})
        for (bool inPlace : {false, true})
          ASSERT_NO_FATAL_FAILURE(checkCase(k, n, mean, inPlace, 16, 7 + k.w * 3 + n, true));
  const Case ac4Cases[] = {
      {14, 43, 15, 11, BorderMirror},
      {37, 40, 11, 11, 0xF1},
      {61, 40, 11, 5, 0x56},
  };
  for (const Case& k : ac4Cases)
    for (bool sum : {false, true})
      for (bool inPlace : {false, true}) ASSERT_NO_FATAL_FAILURE(checkAc4Case(k, sum, inPlace, 16, 3 + k.w, true));
}

}  // namespace
