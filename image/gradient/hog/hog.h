// Histograms of oriented gradients. A detection window is covered by blocks
// of 2 x 2 square cells at a fixed stride; every pixel of a block votes its
// gradient magnitude into the two orientation bins nearest its (unsigned)
// direction, weighted for each of the four cells by a tent in cell units
// times a Gaussian centred on the block. Each block histogram is normalised
// (L2, clipped, L2 again) and stored cell by cell.
//
// The work buffer holds three float planes over the region cut to the block
// grid: dx and dy first (central differences, the border rule per axis), then
// the scaled orientation, the magnitude, and finally the votes (bin pair,
// weight toward each bin) in place of them. The buffer, the descriptors and
// the locations may sit at any byte address: their elements go through
// memcpy-based loads and stores.
#ifndef OVK_IMAGE_GRADIENT_HOG_HOG_H
#define OVK_IMAGE_GRADIENT_HOG_HOG_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/filter/engine.h"
#include "ovki.h"
#include "signal/frame/element_at.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::hog {

constexpr std::uint32_t kSpecId = 0x4B61738F;

// The record at the caller's pointer (any byte address, so every field and
// weight goes through memcpy-based loads and stores): identifier, the
// configuration, four derived counts, then blockSize^2 groups of four cell
// weights.
struct Head {
  std::uint32_t id;
  HOGConfig cfg;
  std::int32_t cellsAcross, cellsDown, blockHist, descLen;
};
static_assert(sizeof(HOGConfig) == 36, "HOGConfig holds nine 32-bit fields");
static_assert(sizeof(Head) == 56, "the weights start at byte 56");

inline StatusCode validate(const HOGConfig* c) {
  if (!c) return StatusNullPointer;
  if (c->cellSize < 2 || c->cellSize > 16) return StatusUnsupportedMode;
  if (c->blockSize > 64 || c->blockSize < c->cellSize) return StatusUnsupportedMode;
  if (c->blockSize != 2 * c->cellSize) return StatusUnsupportedMode;
  // A stride of zero or below describes no block grid.
  if (c->blockStride <= 0 || c->blockStride % c->cellSize) return StatusUnsupportedMode;
  if (c->binCount < 2 || c->binCount > 16) return StatusUnsupportedMode;
  if (!(c->sigma > 0)) return StatusUnsupportedMode;
  if (!(c->clipThreshold > 0)) return StatusUnsupportedMode;
  if (c->windowSize.width < c->blockSize || c->windowSize.height < c->blockSize) return StatusBadSize;
  if ((c->windowSize.width - c->blockSize) % c->blockStride) return StatusBadSize;
  if ((c->windowSize.height - c->blockSize) % c->blockStride) return StatusBadSize;
  return StatusOk;
}

// The caller's configuration copied into an aligned local (null stays null).
struct ConfigCopy {
  explicit ConfigCopy(const HOGConfig* c) : p(c ? &v : nullptr) {
    if (c) std::memcpy(&v, c, sizeof(v));
  }
  HOGConfig v;
  const HOGConfig* p;
};

inline StatusCode specSize(const HOGConfig* cfg, int* size) {
  if (!size) return StatusNullPointer;
  const ConfigCopy cc(cfg);
  const HOGConfig* c = cc.p;
  const StatusCode st = validate(c);
  if (st != StatusOk) return st;
  *size = 16 * c->blockSize * c->blockSize + 72;
  return StatusOk;
}

inline Head head(const HOGSpec* s) {
  Head h;
  std::memcpy(&h, s, sizeof(h));
  return h;
}
inline const float* weights(const HOGSpec* s) {
  return reinterpret_cast<const float*>(reinterpret_cast<const std::uint8_t*>(s) + sizeof(Head));
}

inline StatusCode init(const HOGConfig* cfg, HOGSpec* spec) {
  if (!cfg || !spec) return StatusNullPointer;
  const ConfigCopy cc(cfg);
  const HOGConfig* c = cc.p;
  const StatusCode st = validate(c);
  if (st != StatusOk) return st;
  Head h;
  h.id = kSpecId;
  h.cfg = *c;
  const int b = c->blockSize, cs = c->cellSize;
  h.cellsAcross = h.cellsDown = b / cs;
  h.blockHist = c->binCount * h.cellsAcross * h.cellsDown;
  h.descLen = h.blockHist * ((c->windowSize.width - b) / c->blockStride + 1) *
              ((c->windowSize.height - b) / c->blockStride + 1);
  std::memcpy(spec, &h, sizeof(h));
  float* out = reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(spec) + sizeof(Head));
  const float inv = 1.0f / static_cast<float>(cs);
  const float q = 1.0f / (c->sigma * c->sigma);
  auto tent = [&](int t) { return 1.0f - std::fabs(std::fma(inv, static_cast<float>(t) + 0.5f, -0.5f)); };
  const int cut = b - cs / 2;
  auto weight = [&](int y, int x) {
    if (y >= cut || x >= cut) return 0.0f;
    const float a = static_cast<float>(y - b / 2) + 0.5f, bb = static_cast<float>(x - b / 2) + 0.5f;
    return tent(x) * tent(y) * ovksExpOneF((std::fma(bb, bb, a * a) * -0.5f) * q);
  };
  for (int y = 0; y < b; ++y)
    for (int x = 0; x < b; ++x) {
      float* g = out + 4 * (y * b + x);
      storeAt(g, 0, weight(y, x));
      storeAt(g, 1, weight(b - 1 - y, x));
      storeAt(g, 2, weight(y, b - 1 - x));
      storeAt(g, 3, weight(b - 1 - y, b - 1 - x));
    }
  return StatusOk;
}

inline StatusCode descriptorSize(const HOGSpec* s, int* size) {
  if (!s || !size) return StatusNullPointer;
  const Head h = head(s);
  if (h.id != kSpecId) return StatusSpecMismatch;
  *size = 4 * h.descLen;
  return StatusOk;
}

inline StatusCode bufferSize(const HOGSpec* s, ImageSize roi, int* size) {
  if (!s || !size) return StatusNullPointer;
  const Head h = head(s);
  if (h.id != kSpecId) return StatusSpecMismatch;
  if (roi.height < h.cfg.windowSize.height || roi.width < h.cfg.windowSize.width) return StatusBadSize;
  const std::int64_t v = 12 * static_cast<std::int64_t>(roi.width) * roi.height;
  if (v > INT32_MAX) return StatusSizeBeyondIntRange;
  *size = static_cast<int>(v);
  return StatusOk;
}

// dx and dy of the cut region (w x h, w, h >= 4): central differences with
// each axis extended on its own by the border word.
template <class T, int CH>
void gradients(float* dx, float* dy, const T* src, int sstep, int w, int h, int word, const T* value) {
  const bool all = (word & BorderInMemAll) == BorderInMemAll;
  const int kind = word & 0xF;
  const bool top = all || (word & BorderInMemTop), bottom = all || (word & BorderInMemBottom);
  const bool left = all || (word & BorderInMemLeft), right = all || (word & BorderInMemRight);
  using A = std::conditional_t<std::is_floating_point_v<T>, float, std::int32_t>;
  auto px = [&](int x, int y, int c) -> A {
    return static_cast<A>(loadAt(window::rowPtr(src, sstep, y), x * CH + c));
  };
  // Extended sample along a row (x beyond the region) or a column.
  auto alongRow = [&](int x, int y, int c) -> A {
    if ((x < 0 && !left) || (x >= w && !right)) {
      if (kind == BorderReplicate) return px(x < 0 ? 0 : w - 1, y, c);
      if (kind == BorderMirror) return px(x < 0 ? 1 : w - 2, y, c);
      return static_cast<A>(loadAt(value, c));
    }
    return px(x, y, c);
  };
  auto alongColumn = [&](int x, int y, int c) -> A {
    if ((y < 0 && !top) || (y >= h && !bottom)) {
      if (kind == BorderReplicate) return px(x, y < 0 ? 0 : h - 1, c);
      if (kind == BorderMirror) return px(x, y < 0 ? 1 : h - 2, c);
      return static_cast<A>(loadAt(value, c));
    }
    return px(x, y, c);
  };
  for (int y = 0; y < h; ++y) {
    float* ox = dx + static_cast<std::size_t>(y) * w;
    float* oy = dy + static_cast<std::size_t>(y) * w;
    const T* up = y > 0 || top ? window::rowPtr(src, sstep, y - 1) : nullptr;
    const T* down = y < h - 1 || bottom ? window::rowPtr(src, sstep, y + 1) : nullptr;
    const T* mid = window::rowPtr(src, sstep, y);
    for (int x = 0; x < w; ++x) {
      float bx = 0, by = 0, best = 0;
      for (int c = 0; c < CH; ++c) {
        A gx, gy;
        if (x > 0 && x < w - 1)
          gx = static_cast<A>(loadAt(mid, (x + 1) * CH + c)) - static_cast<A>(loadAt(mid, (x - 1) * CH + c));
        else gx = alongRow(x + 1, y, c) - alongRow(x - 1, y, c);
        if (up && down) gy = static_cast<A>(loadAt(down, x * CH + c)) - static_cast<A>(loadAt(up, x * CH + c));
        else gy = alongColumn(x, y + 1, c) - alongColumn(x, y - 1, c);
        const float fx = static_cast<float>(gx), fy = static_cast<float>(gy);
        if constexpr (CH == 1) {
          bx = fx;
          by = fy;
        } else {
          const float m = std::fma(fy, fy, fx * fx);
          if (c == 0 || m > best) {
            best = m;
            bx = fx;
            by = fy;
          }
        }
      }
      storeAt(ox, x, bx);
      storeAt(oy, x, by);
    }
  }
}

// Orientation in bin units (0 ... 2 * bins) by atan(t) ~ t / (1 + 0.28 t^2).
inline float orientation(float x, float y, float scale) {
  const float x2 = x * x, y2 = y * y, xy = x * y;
  const float mx = x2 > y2 ? x2 : y2, mn = x2 > y2 ? y2 : x2;
  const float d = std::fma(0.28f, mn, mx) + 2.220446049250313e-16f;
  float a;
  if (x2 >= y2) a = xy / d + (x < 0 ? 3.1415927f : y < 0 ? 6.2831855f : 0.0f);
  else a = (y < 0 ? 4.712389f : 1.5707964f) - xy / d;
  return scale * a;
}

inline void normalizeBlock(float* dst, float* hist, int len, int bins, float clip) {
  float s1 = 1.1920929e-7f;
  for (int i = 0; i < len; ++i) s1 += hist[i] * hist[i];
  const float r1 = 1.0f / std::sqrt(s1 + 1.1920929e-7f);
  float s2 = 0;
  for (int i = 0; i < len; ++i) {
    const float v = hist[i] * r1;
    hist[i] = v < clip ? v : clip;
    s2 += hist[i] * hist[i];
  }
  const float r2 = 1.0f / std::sqrt(s2 + 2.3841858e-7f);
  for (int b = 0; b < len / 4; ++b)
    for (int k = 0; k < 4; ++k) storeAt(dst, k * bins + b, r2 * hist[b * 4 + k]);
}

// One block histogram of the votes at `at` (row stride `row`), normalised
// into dst.
inline void block(float* dst, const float* w0, const float* w1, const float* pairs, std::size_t at0, int row,
                  const Head& h, const float* cw) {
  const int b = h.cfg.blockSize;
  float hist[64];
  for (int k = 0; k < h.blockHist; ++k) hist[k] = 0;
  for (int py = 0; py < b; ++py)
    for (int px = 0; px < b; ++px) {
      const float* c = cw + 4 * (py * b + px);
      const std::size_t at = at0 + static_cast<std::size_t>(py) * row + px;
      std::int16_t pr[2];
      std::memcpy(pr, pairs + at, 4);
      float* h0 = hist + pr[0] * 4;
      float* h1 = hist + pr[1] * 4;
      const float a0 = loadAt(w0, at), a1 = loadAt(w1, at);
      for (int k = 0; k < 4; ++k) h0[k] = std::fma(loadAt(c, k), a0, h0[k]);
      for (int k = 0; k < 4; ++k) h1[k] = std::fma(loadAt(c, k), a1, h1[k]);
    }
  normalizeBlock(dst, hist, h.blockHist, h.cfg.binCount, h.cfg.clipThreshold);
}

// Descriptors already written whose blocks the next window shares: the
// window one stride above (its block rows 1 ... lastRow are this window's
// rows 0 ... lastRow - 1) and the one `shift` strides to the left in the
// same row (its block columns shift ... lastCol are this window's columns
// 0 ... lastCol - shift). A block's normalised histogram depends only on
// the votes under it, so a shared block is copied bit for bit.
struct Shared {
  const float* above = nullptr;
  const float* left = nullptr;
  int shift = 0;
};

inline void window(float* dst, const float* w0, const float* w1, const float* pairs, std::size_t at0, int row,
                   const Head& h, const float* cw, const Shared& from) {
  const int b = h.cfg.blockSize, st = h.cfg.blockStride;
  const int lastCol = (h.cfg.windowSize.width - b) / st, lastRow = (h.cfg.windowSize.height - b) / st;
  if (lastCol < 0 || lastRow < 0) return;
  const std::size_t bytes = sizeof(float) * static_cast<std::size_t>(h.blockHist);
  auto at = [&](auto* base, int i, int j) {
    const int blk = h.cfg.columnMajorBlocks ? j * (lastRow + 1) + i : i * (lastCol + 1) + j;
    return base + static_cast<std::size_t>(blk) * h.blockHist;
  };
  for (int i = 0; i <= lastRow; ++i)
    for (int j = 0; j <= lastCol; ++j) {
      float* out = at(dst, i, j);
      if (from.above && i < lastRow) std::memcpy(out, at(from.above, i + 1, j), bytes);
      else if (from.left && j + from.shift <= lastCol) std::memcpy(out, at(from.left, i, j + from.shift), bytes);
      else block(out, w0, w1, pairs, at0 + static_cast<std::size_t>(i * st) * row + j * st, row, h, cw);
    }
}

template <class T, int CH, bool kShareBlocks = true>
StatusCode compute(const T* src, int sstep, ImageSize roi, const ImagePoint* loc, int nLoc, float* dst,
                   const HOGSpec* spec, int word, const T* value, std::uint8_t* work) {
  if (!spec || !src || !dst || !work || (CH == 3 && !value)) return StatusNullPointer;
  const Head h = head(spec);
  if (h.id != kSpecId) return StatusSpecMismatch;
  if (sstep < 1) return StatusBadStep;
  if (sstep % static_cast<int>(sizeof(T))) return StatusStepNotElementMultiple;
  if (roi.width < h.cfg.windowSize.width || roi.height < h.cfg.windowSize.height) return StatusBadSize;
  if (nLoc < 1) return StatusBadArgument;
  if (!loc && nLoc != 1) return StatusNullPointer;
  const unsigned uw = static_cast<unsigned>(word);
  if (uw > 255) return StatusBadBorderType;
  if (uw != BorderInMemAll && (word & 0xF) != BorderReplicate && (word & 0xF) != BorderMirror &&
      (word & 0xF) != BorderConstant)
    return StatusBadBorderType;
  const int b = h.cfg.blockSize, st = h.cfg.blockStride;
  const int w = roi.width - (roi.width - b) % st, hh = roi.height - (roi.height - b) % st;
  const std::size_t n = static_cast<std::size_t>(w) * hh;
  float* p0 = reinterpret_cast<float*>(work);
  float* p1 = p0 + n;
  float* p2 = p1 + n;
  gradients<T, CH>(p1, p2, src, sstep, w, hh, word, value);
  const float scale = static_cast<float>(h.cfg.binCount * 0.3183098861837907);
  const int bins = h.cfg.binCount;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = loadAt(p1, i), y = loadAt(p2, i);
    const float o = orientation(x, y, scale);
    const float m = std::sqrt(y * y + x * x);
    const float t = o - 0.5f;
    const float kf = std::floor(t);
    const int k = static_cast<int>(kf);
    const float f = t - kf;
    const std::int16_t pr[2] = {static_cast<std::int16_t>((k + bins) % bins),
                                static_cast<std::int16_t>(((k + bins) % bins + 1) % bins)};
    std::memcpy(p0 + i, pr, 4);
    storeAt(p1, i, m * (1.0f - f));
    storeAt(p2, i, m * f);
  }
  const float* cw = weights(spec);
  const int ww = h.cfg.windowSize.width, wh = h.cfg.windowSize.height;
  const int lastCol = (ww - b) / st;
  auto point = [&](int l) {
    ImagePoint pt{0, 0};
    if (loc) std::memcpy(&pt, loc + l, sizeof(pt));
    return pt;
  };
  auto placed = [&](ImagePoint pt) {
    return pt.x >= 0 && pt.y >= 0 && static_cast<std::int64_t>(pt.x) + ww <= w &&
           static_cast<std::int64_t>(pt.y) + wh <= hh;
  };
  // `cur` walks the earlier locations toward the window one stride above
  // the current one (raster-ordered grids find it every time; any other
  // order only finds fewer shared blocks). `curOut` is its descriptor.
  int cur = 0;
  const float* curOut = dst;
  const float* prevOut = nullptr;
  ImagePoint prev{0, 0};
  float* out = dst;
  for (int l = 0; l < nLoc; ++l) {
    const ImagePoint pt = point(l);
    if (!placed(pt)) continue;
    Shared from;
    if constexpr (kShareBlocks) {
      const std::int64_t ty = static_cast<std::int64_t>(pt.y) - st;
      for (; cur < l; ++cur) {
        const ImagePoint q = point(cur);
        if (!placed(q)) continue;
        if (q.y > ty || (q.y == ty && q.x >= pt.x)) break;
        curOut += h.descLen;
      }
      if (cur < l) {
        const ImagePoint q = point(cur);
        if (q.y == ty && q.x == pt.x) from.above = curOut;
      }
      if (prevOut && prev.y == pt.y && prev.x < pt.x && (pt.x - prev.x) % st == 0 && (pt.x - prev.x) / st <= lastCol) {
        from.left = prevOut;
        from.shift = (pt.x - prev.x) / st;
      }
    }
    const std::size_t at = static_cast<std::size_t>(pt.y) * w + pt.x;
    window(out, p1, p2, p0, at, w, h, cw, from);
    prev = pt;
    prevOut = out;
    out += h.descLen;
  }
  return StatusOk;
}

}  // namespace ovk::image::hog

#endif  // OVK_IMAGE_GRADIENT_HOG_HOG_H
