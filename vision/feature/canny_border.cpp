// Streaming 5x5 Canny with border synthesis.
#include "vision/feature/canny_border.h"

#include <cmath>
#include <cstring>

#include "vision/feature/canny.h"

namespace ovk::vision::feature {
namespace {

constexpr std::int64_t round32(std::int64_t n) { return (n + 31) & ~std::int64_t{31}; }

// Row q (-2 .. h+1) of the source, extended by two columns on each side, into out.
void paddedRow(const std::uint8_t* src, std::int64_t srcStep, std::int64_t w, std::int64_t h, std::int64_t q,
               BorderType border, std::uint8_t value, std::uint8_t* out) {
  const bool replicate = (border & 0xF) == BorderReplicate;
  const bool above = q < 0, below = q >= h;
  if ((above && !(border & BorderInMemTop)) || (below && !(border & BorderInMemBottom))) {
    if (!replicate) {
      std::memset(out, value, static_cast<std::size_t>(w + 4));
      return;
    }
    q = above ? 0 : h - 1;
  }
  const std::uint8_t* row = src + q * srcStep;
  std::memcpy(out + 2, row, static_cast<std::size_t>(w));
  for (int c = 0; c < 2; ++c) {
    out[c] = (border & BorderInMemLeft) ? row[c - 2] : replicate ? row[0] : value;
    out[w + 2 + c] = (border & BorderInMemRight) ? row[w + c] : replicate ? row[w - 1] : value;
  }
}

}  // namespace

std::int64_t cannyBorder5x5WorkSize(std::int64_t w, std::int64_t h) {
  const std::int64_t cells = (w + 2) * (h + 2);
  return 32 + round32(cells) + round32(16 * (w + 2)) + round32(8 * cells) + round32(5 * (w + 4)) +
         round32(8 * (w + 4));
}

CannyBorderWork cannyBorder5x5Carve(std::uint8_t* buffer, std::int64_t w, std::int64_t h) {
  const std::int64_t cells = (w + 2) * (h + 2);
  std::uint8_t* p = alignUp32(buffer);
  CannyBorderWork k{};
  k.map = p, p += round32(cells);
  k.ring = reinterpret_cast<float*>(p), p += round32(16 * (w + 2));
  k.stack = reinterpret_cast<std::int32_t*>(p), p += round32(8 * cells);
  k.rows = p, p += round32(5 * (w + 4));
  k.sums = reinterpret_cast<std::int32_t*>(p);
  return k;
}

void cannyBorder5x5(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                    std::int64_t w, std::int64_t h, float low, float high, bool l2, BorderType border,
                    std::uint8_t borderValue, const CannyBorderWork& work) {
  const std::int64_t stride = w + 2, pw = w + 4;
  for (std::int64_t y = 0; y < h; ++y) std::memset(dst + y * dstStep, 0, static_cast<std::size_t>(w));
  std::memset(work.map, 0, static_cast<std::size_t>(stride * (h + 2)));
  std::memset(work.ring, 0, static_cast<std::size_t>(4 * stride) * sizeof(float));
  CannyStack<std::int32_t> st{work.stack, 0};
  std::int32_t* vsum = work.sums;       // smoothed down the column, for dx
  std::int32_t* vdiff = work.sums + pw; // differenced down the column, for dy

  // Window slot of source row q; rows q-2 .. q+2 of row q's gradient are resident.
  auto slot = [&](std::int64_t q) { return work.rows + ((q + 2) % 5) * pw; };
  for (std::int64_t q = -2; q < 2; ++q) paddedRow(src, srcStep, w, h, q, border, borderValue, slot(q));

  auto ringRow = [&](std::int64_t r) { return work.ring + ((r + 1) & 3) * stride + 1; };
  auto gradientRow = [&](std::int64_t r) {
    paddedRow(src, srcStep, w, h, r + 2, border, borderValue, slot(r + 2));
    const std::uint8_t *p0 = slot(r - 2), *p1 = slot(r - 1), *p2 = slot(r), *p3 = slot(r + 1), *p4 = slot(r + 2);
    for (std::int64_t c = 0; c < pw; ++c) {
      vsum[c] = p0[c] + 4 * (p1[c] + p3[c]) + 6 * p2[c] + p4[c];
      vdiff[c] = (p4[c] - p0[c]) + 2 * (p3[c] - p1[c]);
    }
    float* mag = ringRow(r);
    std::uint8_t* codes = work.map + (r + 1) * stride + 1;
    for (std::int64_t x = 0; x < w; ++x) {
      const std::int32_t dx = (vsum[x + 4] - vsum[x]) + 2 * (vsum[x + 3] - vsum[x + 1]);
      const std::int32_t dy = vdiff[x] + 4 * (vdiff[x + 1] + vdiff[x + 3]) + 6 * vdiff[x + 2] + vdiff[x + 4];
      const float ax = static_cast<float>(dx < 0 ? -dx : dx), ay = static_cast<float>(dy < 0 ? -dy : dy);
      const float m = l2 ? std::sqrt(std::fma(ay, ay, ax * ax)) : ax + ay;
      if (m > low) {
        mag[x] = m;
        codes[x] = static_cast<std::uint8_t>(cannyCode(ax, ay, (dx ^ dy) < 0));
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
    cannySuppressRow(ringRow(y - 1), ringRow(y), ringRow(y + 1), mapRow, dst + y * dstStep, high, w, y, st,
                     [&](std::int64_t x) { return mapRow[x]; });
  }
  // The map holds codes 1 to 4 where no maximum was found; only bit 7 marks a candidate.
  cannyHysteresis(work.map, stride, dst, dstStep, st);
}

}  // namespace ovk::vision::feature
