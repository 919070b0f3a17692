// Streaming Canny with built-in derivatives and border synthesis.
#include "vision/feature/canny_border.h"

#include <cmath>
#include <cstring>

#include <hwy/highway.h>

#include "signal/scalar/scalar.h"
#include "vision/feature/canny.h"

namespace ovk::vision::feature {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

constexpr std::int64_t round32(std::int64_t n) { return (n + 31) & ~std::int64_t{31}; }

// Row q (-r .. h-1+r) of the source, extended by r columns on each side, into out.
void paddedRow(const std::uint8_t* src, std::int64_t srcStep, std::int64_t w, std::int64_t h, int r, std::int64_t q,
               BorderType border, std::uint8_t value, std::uint8_t* out) {
  const bool replicate = (border & 0xF) == BorderReplicate;
  const bool above = q < 0, below = q >= h;
  if ((above && !(border & BorderInMemTop)) || (below && !(border & BorderInMemBottom))) {
    if (!replicate) {
      std::memset(out, value, static_cast<std::size_t>(w + 2 * r));
      return;
    }
    q = above ? 0 : h - 1;
  }
  const std::uint8_t* row = src + q * srcStep;
  std::memcpy(out + r, row, static_cast<std::size_t>(w));
  for (int c = 0; c < r; ++c) {
    out[c] = (border & BorderInMemLeft) ? row[c - r] : replicate ? row[0] : value;
    out[w + r + c] = (border & BorderInMemRight) ? row[w + c] : replicate ? row[w - 1] : value;
  }
}

// Depth-first growth from the stack; pixels that found the stack full are
// already 255 and are grown again by rescans of the edge image, which push
// every edge pixel next to an unreached candidate and drain when full.
void hysteresisBounded(const std::uint8_t* map, std::int64_t stride, std::uint8_t* dst, std::int64_t dstStep,
                       std::int64_t w, std::int64_t h, CannyStack<std::int32_t>& st) {
  static constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  static constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  cannyHysteresis(map, stride, dst, dstStep, st);
  while (st.overflow) {
    st.overflow = false;
    for (std::int64_t y = 0; y < h; ++y)
      for (std::int64_t x = 0; x < w; ++x) {
        if (dst[y * dstStep + x] != 255) continue;
        const std::uint8_t* mp = map + (y + 1) * stride + (x + 1);
        bool open = false;
        for (int k = 0; k < 8 && !open; ++k) {
          const std::int64_t yy = y + kDy[k], xx = x + kDx[k];
          open = (mp[kDy[k] * stride + kDx[k]] & 0x80) && dst[yy * dstStep + xx] == 0;
        }
        if (!open) continue;
        if (st.len + 2 > st.cap) cannyHysteresis(map, stride, dst, dstStep, st);
        st.push(y, x);
      }
    cannyHysteresis(map, stride, dst, dstStep, st);
  }
}

// Derivatives, magnitude, gate and direction code of the pixels of a row,
// a vector of int32 lanes at a time, with the scalar loop's arithmetic:
// exact integer sums, single-precision magnitude (L2 root of one fused
// multiply-add) and the same strict sector tests. Returns the first pixel
// left to the scalar loop.
template <int R>
std::int64_t gradientVec(const std::int32_t* vsum, const std::int32_t* vdiff, const std::int32_t* sw,
                         const std::int32_t* dw, std::int64_t w, float low, bool l2, float* mag, std::uint8_t* codes) {
  const hn::ScalableTag<std::int32_t> di;
  const hn::Rebind<float, decltype(di)> df;
  const hn::Rebind<std::uint8_t, decltype(di)> du8;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(di));
  const auto kV = hn::Set(df, 2.4142137f), kH = hn::Set(df, 0.41421357f), vLow = hn::Set(df, low);
  const auto c1 = hn::Set(di, 1), c2 = hn::Set(di, 2), c3 = hn::Set(di, 3), c4 = hn::Set(di, 4);
  std::int64_t x = 0;
  for (; x + n <= w; x += n) {
    auto dx = hn::Zero(di), dy = hn::Zero(di);
    for (int j = 0; j < 2 * R + 1; ++j) {
      if (dw[j] != 0) dx = hn::Add(dx, hn::Mul(hn::Set(di, dw[j]), hn::LoadU(di, vsum + x + j)));
      dy = hn::Add(dy, hn::Mul(hn::Set(di, sw[j]), hn::LoadU(di, vdiff + x + j)));
    }
    const auto ax = hn::ConvertTo(df, hn::Abs(dx)), ay = hn::ConvertTo(df, hn::Abs(dy));
    const auto m = l2 ? hn::Sqrt(hn::MulAdd(ay, ay, hn::Mul(ax, ax))) : hn::Add(ax, ay);
    const auto keep = hn::Gt(m, vLow);
    const auto vertical = hn::RebindMask(di, hn::Lt(hn::Mul(ax, kV), ay));
    const auto horizontal = hn::RebindMask(di, hn::Lt(ay, hn::Mul(ax, kH)));
    const auto differ = hn::Lt(hn::Xor(dx, dy), hn::Zero(di));
    auto code = hn::IfThenElse(differ, c2, c4);
    code = hn::IfThenElse(horizontal, c1, code);
    code = hn::IfThenElse(vertical, c3, code);
    code = hn::IfThenElse(hn::RebindMask(di, keep), code, c4);
    hn::StoreU(hn::IfThenElseZero(keep, m), df, mag + x);
    hn::StoreU(hn::DemoteTo(du8, code), du8, codes + x);
  }
  return x;
}

// Suppression of one row from its direction codes, a vector of pixels at a
// time: the neighbours behind and ahead chosen by the code, kept when
// greater than the one behind and greater than (codes 1, 3: or equal to) the
// one ahead; maxima marked and strong ones pushed in increasing x. The
// last pixels take the scalar row.
void suppressRowCodes(const float* prev, const float* cur, const float* next, std::uint8_t* map, std::uint8_t* edge,
                      float high, std::int64_t w, std::int64_t y, CannyStack<std::int32_t>& st) {
  const hn::ScalableTag<float> df;
  const hn::Rebind<std::int32_t, decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> du8;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(df));
  const auto vHigh = hn::Set(df, high);
  std::int64_t x = 0;
  for (; x + n <= w; x += n) {
    const auto m = hn::LoadU(df, cur + x);
    if (hn::AllTrue(df, hn::Eq(m, hn::Zero(df)))) continue;
    const auto code = hn::PromoteTo(di, hn::LoadU(du8, map + x));
    const auto c1 = hn::RebindMask(df, hn::Eq(code, hn::Set(di, 1)));
    const auto c2 = hn::RebindMask(df, hn::Eq(code, hn::Set(di, 2)));
    const auto c3 = hn::RebindMask(df, hn::Eq(code, hn::Set(di, 3)));
    // Code 4: up-left behind, down-right ahead; code 2 the other diagonal.
    auto mb = hn::IfThenElse(c2, hn::LoadU(df, prev + x + 1), hn::LoadU(df, prev + x - 1));
    auto ma = hn::IfThenElse(c2, hn::LoadU(df, next + x - 1), hn::LoadU(df, next + x + 1));
    mb = hn::IfThenElse(c1, hn::LoadU(df, cur + x - 1), mb);
    ma = hn::IfThenElse(c1, hn::LoadU(df, cur + x + 1), ma);
    mb = hn::IfThenElse(c3, hn::LoadU(df, prev + x), mb);
    ma = hn::IfThenElse(c3, hn::LoadU(df, next + x), ma);
    const auto tie = hn::Or(c1, c3);
    const auto keep = hn::And(hn::Gt(m, mb), hn::Or(hn::Gt(m, ma), hn::And(tie, hn::Eq(m, ma))));
    std::uint8_t bits[8] = {};
    hn::StoreMaskBits(df, keep, bits);
    std::uint64_t kept, strong;
    std::memcpy(&kept, bits, 8);
    if (kept == 0) continue;
    hn::StoreMaskBits(df, hn::And(keep, hn::Gt(m, vHigh)), bits);
    std::memcpy(&strong, bits, 8);
    for (int i = 0; i < n; ++i) {
      if ((kept >> i) & 1u) map[x + i] = static_cast<std::uint8_t>(map[x + i] | 0x80u);
      if ((strong >> i) & 1u) {
        edge[x + i] = 255;
        st.push(y, x + i);
      }
    }
  }
  cannySuppressRow(prev, cur, next, map, edge, high, w, y, st, [&](std::int64_t i) { return map[i]; }, x);
}

// Direction code of a gradient from its angle: atan2 rounded to single, pi
// added to negative angles, then the sector bounds pi/8, 3pi/8, 5pi/8, 7pi/8
// as single-precision comparisons (regions shorter than four rows).
inline std::uint8_t angleCode(std::int32_t dx, std::int32_t dy) {
  float a = static_cast<float>(ovksAtan2One(dy, dx));
  if (a < 0.0f) a += 3.1415927f;
  if (a < 0.3926991f) return 1;
  if (a <= 1.1780972f) return 4;
  if (a < 1.9634955f) return 3;
  if (a <= 2.7488937f) return 2;
  return 1;
}

}  // namespace

std::int64_t cannyBorderWorkSize(std::int64_t w, std::int64_t h, int r, std::int64_t cap) {
  const std::int64_t cells = (w + 2) * (h + 2), pw = w + 2 * r;
  return 32 + round32(cells) + round32(16 * (w + 2)) + round32((2 * r + 1) * pw) + round32(8 * pw) + 8 * cap;
}

CannyBorderWork cannyBorderCarve(std::uint8_t* buffer, std::int64_t bytes, std::int64_t w, std::int64_t h, int r) {
  const std::int64_t cells = (w + 2) * (h + 2), pw = w + 2 * r;
  std::uint8_t* p = alignUp32(buffer);
  CannyBorderWork k{};
  k.map = p, p += round32(cells);
  k.ring = reinterpret_cast<float*>(p), p += round32(16 * (w + 2));
  k.rows = p, p += round32((2 * r + 1) * pw);
  k.sums = reinterpret_cast<std::int32_t*>(p), p += round32(8 * pw);
  k.stack = reinterpret_cast<std::int32_t*>(p);
  k.stackCap = ((buffer + bytes - p) / 8) * 2;
  return k;
}

std::int64_t cannyBorderBufferSize(std::int64_t w, std::int64_t h, int r) {
  const std::int64_t k = 2 * r + 1, P = (w + k - 1) * (h + k - 1);
  std::int64_t size = round32(P) + round32(16 * (w + k - 1)) + round32(4 * P) + (w < k || h < k ? round32(P) : 0) + 64;
  // Never less than the areas with a stack of one pair (rescans do the rest).
  const std::int64_t least = cannyBorderWorkSize(w, h, r, 1);
  return size > least ? size : least;
}

void cannyBorderRun(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                    std::int64_t w, std::int64_t h, int r, bool scharr, float low, float high, bool l2,
                    BorderType border, std::uint8_t borderValue, const CannyBorderWork& work) {
  const std::int64_t stride = w + 2, pw = w + 2 * r;
  for (std::int64_t y = 0; y < h; ++y) std::memset(dst + y * dstStep, 0, static_cast<std::size_t>(w));
  std::memset(work.map, 0, static_cast<std::size_t>(stride * (h + 2)));
  std::memset(work.ring, 0, static_cast<std::size_t>(4 * stride) * sizeof(float));
  CannyStack<std::int32_t> st{work.stack, 0, work.stackCap};
  std::int32_t* vsum = work.sums;        // smoothed down the column, for dx
  std::int32_t* vdiff = work.sums + pw;  // differenced down the column, for dy
  // Smoothing across the derivative and difference along it, centre at r.
  const std::int32_t s3[3] = {scharr ? 3 : 1, scharr ? 10 : 2, scharr ? 3 : 1};
  const std::int32_t s5[5] = {1, 4, 6, 4, 1}, d3[3] = {-1, 0, 1}, d5[5] = {-1, -2, 0, 2, 1};
  const std::int32_t* sw = r == 1 ? s3 : s5;
  const std::int32_t* dw = r == 1 ? d3 : d5;
  const int taps = 2 * r + 1;

  // Window slot of source row q; rows q-r .. q+r of row q's gradient are resident.
  auto slot = [&](std::int64_t q) { return work.rows + ((q + 2 * r + 1) % taps) * pw; };
  for (std::int64_t q = -r; q < r; ++q) paddedRow(src, srcStep, w, h, r, q, border, borderValue, slot(q));

  auto ringRow = [&](std::int64_t rr) { return work.ring + ((rr + 1) & 3) * stride + 1; };
  auto gradientRow = [&](std::int64_t row) {
    paddedRow(src, srcStep, w, h, r, row + r, border, borderValue, slot(row + r));
    const std::uint8_t* p[5];
    for (int i = 0; i < taps; ++i) p[i] = slot(row - r + i);
    if (r == 1) {
      for (std::int64_t c = 0; c < pw; ++c) {
        vsum[c] = sw[0] * p[0][c] + sw[1] * p[1][c] + sw[2] * p[2][c];
        vdiff[c] = p[2][c] - p[0][c];
      }
    } else {
      for (std::int64_t c = 0; c < pw; ++c) {
        vsum[c] = p[0][c] + 4 * (p[1][c] + p[3][c]) + 6 * p[2][c] + p[4][c];
        vdiff[c] = (p[4][c] - p[0][c]) + 2 * (p[3][c] - p[1][c]);
      }
    }
    float* mag = ringRow(row);
    std::uint8_t* codes = work.map + (row + 1) * stride + 1;
    // Regions shorter than four rows take their sectors from the angle.
    const bool byAngle = h < 4;
    std::int64_t x0 = 0;
    if (!byAngle) {
      x0 = r == 1 ? gradientVec<1>(vsum, vdiff, sw, dw, w, low, l2, mag, codes)
                  : gradientVec<2>(vsum, vdiff, sw, dw, w, low, l2, mag, codes);
    }
    for (std::int64_t x = x0; x < w; ++x) {
      std::int32_t dx = 0, dy = 0;
      for (int j = 0; j < taps; ++j) {
        dx += dw[j] * vsum[x + j];
        dy += sw[j] * vdiff[x + j];
      }
      const float ax = static_cast<float>(dx < 0 ? -dx : dx), ay = static_cast<float>(dy < 0 ? -dy : dy);
      const float m = l2 ? std::sqrt(std::fma(ay, ay, ax * ax)) : ax + ay;
      if (m > low) {
        mag[x] = m;
        codes[x] = byAngle ? angleCode(dx, dy) : static_cast<std::uint8_t>(cannyCode(ax, ay, (dx ^ dy) < 0));
      } else {
        mag[x] = 0.0f;
        codes[x] = 4;
      }
    }
  };

  gradientRow(0);
  for (std::int64_t y = 0; y < h; ++y) {
    if (y + 1 < h) gradientRow(y + 1);
    else std::memset(ringRow(y + 1), 0, static_cast<std::size_t>(w) * sizeof(float));
    std::uint8_t* mapRow = work.map + (y + 1) * stride + 1;
    suppressRowCodes(ringRow(y - 1), ringRow(y), ringRow(y + 1), mapRow, dst + y * dstStep, high, w, y, st);
  }
  // The map holds codes 1 to 4 where no maximum was found; only bit 7 marks a candidate.
  hysteresisBounded(work.map, stride, dst, dstStep, w, h, st);
}

std::int64_t cannyBorder5x5WorkSize(std::int64_t w, std::int64_t h) {
  return cannyBorderWorkSize(w, h, 2, (w + 2) * (h + 2));
}

CannyBorderWork cannyBorder5x5Carve(std::uint8_t* buffer, std::int64_t w, std::int64_t h) {
  return cannyBorderCarve(buffer, cannyBorder5x5WorkSize(w, h), w, h, 2);
}

void cannyBorder5x5(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                    std::int64_t w, std::int64_t h, float low, float high, bool l2, BorderType border,
                    std::uint8_t borderValue, const CannyBorderWork& work) {
  cannyBorderRun(src, srcStep, dst, dstStep, w, h, 2, false, low, high, l2, border, borderValue, work);
}

}  // namespace ovk::vision::feature
