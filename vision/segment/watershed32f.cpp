// Marker-driven watershed of float images into 16-bit markers by row
// sweeps: every pixel keeps a flooding key (level, distance), the label of
// the neighbour it took it from and that neighbour's direction; a first-row
// pass, a downward and an upward pass, then re-check cycles over the rows
// whose neighbourhood changed, until a pass changes nothing. Optional
// boundary marking in key order afterwards.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovkcv.h"
#include "signal/frame/unaligned.h"
#include "vision/segment/watershed.h"

namespace ovk::vision::segment {
namespace {

// Floods a float image from seed labels, writing the labels into the 16-bit markers in place.
// watershed32f checks the arguments, splits the caller's buffer into planes and row flags, and
// drives Flood. At each non-seed pixel select picks the best neighbour offer; take adopts it
// outright, recheck only when it improves the key. Passes build on the markers and planes left by
// earlier ones, so init and the norm settings must precede them, and boundary marking, which needs
// the final keys, comes last.
constexpr float kUnreached = FLT_MAX;  // 3.4028235e38, bits 0x7F7FFFFF

std::uint32_t bitsOf(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}
// Compares bits, so 0.0 and -0.0 are different levels although neither is less than the other.
bool sameLevel(float a, float b) { return bitsOf(a) == bitsOf(b); }
// Wraps where signed addition would be undefined: when take stores kAbsent, INT32_MAX + 1 becomes
// INT32_MIN.
std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// What a neighbour offers: its level, its distance plus the step's extra,
// its label and its direction code as seen from the pixel.
struct Cand {
  float level;
  std::int32_t base;
  std::uint16_t label;
  std::uint8_t dir;
};
// Loses to a labelled neighbour, whose level is below kUnreached; a pixel that adopts it stays
// unlabelled.
constexpr Cand kAbsent{kUnreached, INT32_MAX, 0, 9};

// Neighbour codes and their column and row moves.
enum Code : std::uint8_t { R = 1, UR = 2, U = 3, UL = 4, L = 5, DL = 6, D = 7, DR = 8 };
// Codes 0 (seed) and 9 (unlabelled) are zero moves, so following them stays on the pixel itself.
constexpr int kDx[10] = {0, 1, 1, 0, -1, -1, -1, 0, 1, 0};
constexpr int kDy[10] = {0, 0, -1, -1, -1, 0, 1, 1, 1, 0};
bool diagonal(int code) { return code % 2 == 0; }

// Works on the caller's memory and owns none of it. A labelled pixel's level is never below its
// own source value, and a non-seed's direction points to the neighbour it took its label from.
class Flood {
 public:
  Flood(const std::uint8_t* src, int srcStep, std::uint8_t* marker, int markerStep, ImageSize roi, float* level,
        std::int32_t* dist, std::uint8_t* dir, std::int64_t stride)
      : src_(src), srcStep_(srcStep), mk_(marker), mkStep_(markerStep), w_(roi.width), h_(roi.height), level_(level),
        dist_(dist), dir_(dir), stride_(stride) {}

  int axial = 0, diag = 0;
  // Not to be set together: select recognises fast marching by a list of exactly two, which
  // diagonals would lengthen.
  bool fastMarch = false, eight = false;

  void init() {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const bool seed = label(x, y) != 0;
        lev(x, y) = seed ? source(x, y) : kUnreached;
        dis(x, y) = 0;
        dr(x, y) = seed ? 0 : 9;
      }
  }

  // One visit of row y in a scan direction over its neighbour lists; the
  // neighbours of column x come from `lists(x)`. Returns the change flag.
  template <class Lists>
  bool scan(int y, int x0, int x1, int step, bool takeOver, Lists lists) {
    bool changed = false;
    for (int x = x0; x != x1 + step; x += step) {
      if (dr(x, y) == 0) continue;
      int codes[4];
      const int n = lists(x, codes);
      if (n == 0) continue;
      const Cand c = select(x, y, codes, n);
      if (takeOver) {
        take(x, y, c);
        changed = true;
      } else {
        changed |= recheck(x, y, c);
      }
    }
    return changed;
  }

  // Row 0 along the row: forward with the left neighbour, backward with the
  // right one.
  bool firstRow(bool takeOverForward) {
    if (w_ < 2) return false;
    // Each scan reads the pixel it has just written, so a label runs along the whole row. With one
    // seed at x = 2 of 5, forward labels 3 and 4, backward 1 and 0.
    bool ch = scan(0, 1, w_ - 1, 1, takeOverForward, [](int, int* c) { return c[0] = L, 1; });
    ch |= scan(0, w_ - 2, 0, -1, false, [](int, int* c) { return c[0] = R, 1; });
    return ch;
  }

  // A row of a downward (vertical neighbour up) or upward pass (down).
  bool row(int y, bool downward, bool takeOverForward) {
    const int V = downward ? U : D, VL = downward ? UL : DL, VR = downward ? UR : DR;
    const int w = w_;
    const bool e = eight;
    // Forward: x = 0 the vertical only; then left, (left-diagonal,) vertical,
    // (right-diagonal except at the last column).
    const auto fwd = [&](int x, int* c) {
      if (x == 0) return c[0] = V, 1;
      int n = 0;
      // The same-row neighbour comes first: it wins ties in select, and fastMarchSelect expects it
      // as the first offer.
      c[n++] = L;
      if (e) c[n++] = VL;
      c[n++] = V;
      if (e && x < w - 1) c[n++] = VR;
      return n;
    };
    const auto bwd = [&](int x, int* c) {
      if (x == w - 1) return c[0] = V, 1;
      int n = 0;
      c[n++] = R;
      if (e) c[n++] = VR;
      c[n++] = V;
      if (e && x > 0) c[n++] = VL;
      return n;
    };
    bool ch = false;
    if (downward) {
      ch |= scan(y, 0, w - 1, 1, takeOverForward, fwd);
      ch |= scan(y, w - 1, 0, -1, false, bwd);
    } else {
      ch |= scan(y, w - 1, 0, -1, false, bwd);
      ch |= scan(y, 0, w - 1, 1, false, fwd);
    }
    return ch;
  }

 private:
  float source(int x, int y) const {
    const float v = ovk::load<float>(src_ + std::int64_t{y} * srcStep_ + 4 * std::int64_t{x});
    // Values at or above the unreached level (and NaN) would compare as
    // unreached or unordered: they flood as the largest level below it.
    return v < kUnreached ? v : std::nextafter(kUnreached, 0.0f);
  }
  std::uint16_t label(int x, int y) const {
    return ovk::load<std::uint16_t>(mk_ + std::int64_t{y} * mkStep_ + 2 * std::int64_t{x});
  }
  void setLabel(int x, int y, std::uint16_t v) {
    ovk::store<std::uint16_t>(mk_ + std::int64_t{y} * mkStep_ + 2 * std::int64_t{x}, v);
  }
  float& lev(int x, int y) { return level_[y * stride_ + x]; }
  std::int32_t& dis(int x, int y) { return dist_[y * stride_ + x]; }
  std::uint8_t& dr(int x, int y) { return dir_[y * stride_ + x]; }

  Cand offer(int x, int y, int code, int extra) {
    const int nx = x + kDx[code], ny = y + kDy[code];
    const std::uint16_t l = label(nx, ny);
    if (l == 0) return kAbsent;
    return {lev(nx, ny), wrapAdd(dis(nx, ny), extra), l, static_cast<std::uint8_t>(code)};
  }
  int extraOf(int code) const { return fastMarch ? 255 : diagonal(code) ? diag : axial; }

  Cand select(int x, int y, const int* codes, int n) {
    Cand cur = offer(x, y, codes[0], extraOf(codes[0]));
    if (fastMarch && n == 2) return fastMarchSelect(x, y, cur, codes[1]);
    for (int i = 1; i < n; ++i) {
      const int nx = x + kDx[codes[i]], ny = y + kDy[codes[i]];
      if (label(nx, ny) == 0) continue;
      const Cand c = offer(x, y, codes[i], extraOf(codes[i]));
      // Distance counts only between equal levels, so a long low path beats a short higher one.
      if (c.level < cur.level || (sameLevel(c.level, cur.level) && c.base < cur.base)) cur = c;
    }
    return cur;
  }

  // Distance of a front arriving from two straight neighbours, with 256 as the unit step; a and b
  // each include the extra 255, removed at the end. Two distances of 0 give a = b = 255, a root of
  // 362.04, then 436 - 255 = 181. take stores 182, where a single neighbour gives 256.
  static std::int32_t fm(std::int32_t a, std::int32_t b) {
    const std::int32_t s = wrapAdd(a, b);
    const std::int32_t d = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    const std::int32_t d2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(d) * static_cast<std::uint32_t>(d));
    const double r = std::sqrt(131072.0 - static_cast<double>(d2));
    return static_cast<std::int32_t>(0.5 * (static_cast<double>(s) + r) + 0.5) - 255;
  }

  Cand fastMarchSelect(int x, int y, Cand cur, int vcode) {
    const int vx = x + kDx[vcode], vy = y + kDy[vcode];
    if (label(vx, vy) == 0) return cur;
    const Cand v = offer(x, y, vcode, 255);
    if (cur.level > v.level) return v;
    if (sameLevel(cur.level, v.level)) {
      const std::int32_t bh = cur.base, bv = v.base;
      Cand out = bv >= bh ? cur : v;
      // A gap of at most 255 keeps the square within 65025, so the root in fm stays real. Beyond
      // it the nearer neighbour alone sets the distance.
      const std::int64_t gap = std::int64_t{bh} - bv;
      out.base = (gap <= 255 && gap >= -255) ? fm(bh, bv) : (bh < bv ? bh : bv);
      return out;
    }
    return cur;
  }

  // The level is the higher of source and offer, and climbing to the source restarts the distance.
  // An offer of level 5, base 20 gives (7, 0) over source 7 and (5, 21) over source 3.
  void take(int x, int y, const Cand& c) {
    setLabel(x, y, c.label);
    const float s = source(x, y);
    if (s > c.level) {
      lev(x, y) = s;
      dis(x, y) = 0;
    } else {
      lev(x, y) = c.level;
      dis(x, y) = wrapAdd(c.base, 1);
    }
    dr(x, y) = c.dir;
  }

  // Adopts c when it improves the key; otherwise checks that the label still matches the parent's,
  // which may have changed since.
  bool recheck(int x, int y, const Cand& c) {
    const float l0 = lev(x, y);
    const std::int32_t d0 = dis(x, y);
    bool changed = false;
    if (label(x, y) == 0) {
      take(x, y, c);
    } else {
      const int code = dr(x, y);
      const int px = x + kDx[code], py = y + kDy[code];
      const std::uint16_t parent = label(px, py);
      bool parentCheck = false;
      const float s = source(x, y);
      if (lev(x, y) > c.level) {
        // Above its source value the level can still drop; at that value it is at its floor.
        if (!sameLevel(lev(x, y), s)) {
          take(x, y, c);
        } else if (dis(x, y) >= 2) {
          setLabel(x, y, c.label);
          lev(x, y) = s;
          dis(x, y) = 0;
          dr(x, y) = c.dir;
        } else {
          parentCheck = true;
        }
      } else if (sameLevel(lev(x, y), c.level)) {
        const std::int32_t nb = wrapAdd(c.base, 1);
        if (nb < dis(x, y)) {
          setLabel(x, y, c.label);
          lev(x, y) = c.level;
          dis(x, y) = nb;
          dr(x, y) = c.dir;
        } else {
          parentCheck = true;
        }
      } else {
        parentCheck = true;
      }
      // The parent has switched to another label, so this pixel follows; its own followers are
      // corrected when they are visited.
      if (parentCheck && label(x, y) != parent) {
        setLabel(x, y, parent);
        const float pl = lev(px, py);
        if (!sameLevel(lev(x, y), pl)) {
          lev(x, y) = s > pl ? s : pl;
          dis(x, y) = 0;
        } else {
          dis(x, y) = wrapAdd(dis(px, py), 1);
        }
        changed = true;
      }
    }
    // Where a branch above adopts a new label, level or distance changes with it. Only the parent
    // correction can change the label alone, which is why it sets the flag.
    return changed || !sameLevel(lev(x, y), l0) || dis(x, y) != d0;
  }

  const std::uint8_t* src_;
  int srcStep_;
  std::uint8_t* mk_;
  int mkStep_;
  int w_, h_;
  float* level_;
  std::int32_t* dist_;
  std::uint8_t* dir_;
  std::int64_t stride_;
};

// Rounds up to a multiple of 4: 5 gives 8. The size query and the flood must agree on it.
std::int64_t planeStride(int w) { return (std::int64_t{w} + 3) & ~std::int64_t{3}; }

StatusCode watershed32f(const float* pSrc, int srcStep, std::uint16_t* pMarker, int markerStep, ImageSize roi, int norm,
                        int flag, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pMarker == nullptr || pBuffer == nullptr) return StatusNullPointer;
  const int w = roi.width, h = roi.height;
  if (w < 1 || h < 1) return StatusBadSize;
  if (srcStep < 4 * std::int64_t{w} || markerStep < 2 * std::int64_t{w}) return StatusBadStep;
  if (markerStep % 2 != 0 || srcStep % 4 != 0) return StatusStepNotElementMultiple;
  if ((flag & WatershedPriorityQueue) != 0) return StatusUnsupportedMode;
  if ((flag & WatershedPropagation) == 0 || static_cast<unsigned>(norm) >= 4) return StatusBadArgument;

  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(pBuffer);
  std::uint8_t* base = pBuffer + (64 - a % 64) % 64;
  const std::int64_t stride = planeStride(w), n = stride * h;
  auto* level = reinterpret_cast<float*>(base);
  auto* dist = reinterpret_cast<std::int32_t*>(base + 4 * n);
  std::uint8_t* dir = base + 8 * n;
  std::uint8_t* flags = base + 9 * n;  // flags[y + 1] for row y
  std::memset(dist, 0, static_cast<std::size_t>(4 * n));
  // The first and last entries belong to no row; they absorb markRow's writes beyond the image
  // edges.
  std::memset(flags, 0, static_cast<std::size_t>(h + 2));

  Flood f(reinterpret_cast<const std::uint8_t*>(pSrc), srcStep, reinterpret_cast<std::uint8_t*>(pMarker), markerStep,
          roi, level, dist, dir, stride);
  f.init();
  const bool four = norm == 1 || w == 1;
  // Norm 0 floods over 8 neighbours with steps of 1, norm 1 over 4 neighbours, norm 2 over 8 with
  // steps of 11 and 15, and norm 3 by fast marching.
  f.eight = !four && norm != 3;
  f.fastMarch = !four && norm == 3;
  // A column of width 1 floods with four neighbours and unit steps,
  // whatever the norm.
  f.axial = !four && norm == 2 ? 10 : 0;
  f.diag = !four && norm == 2 ? 14 : 0;

  const auto markRow = [&](int y, bool ch) {
    // Neighbouring flags are only added to, as they may be pending from another row; the row's own
    // flag is replaced.
    flags[y] = static_cast<std::uint8_t>(flags[y] | ch);
    flags[y + 1] = ch;
    flags[y + 2] = static_cast<std::uint8_t>(flags[y + 2] | ch);
  };
  const auto rowZero = [&](bool takeOver) {
    const bool ch = f.firstRow(takeOver);
    flags[1] = ch;
    flags[2] = static_cast<std::uint8_t>(flags[2] | ch);
  };
  if (!(norm != 1 && w == 1)) rowZero(true);
  if (h >= 2) {
    for (int y = 1; y < h; ++y) markRow(y, f.row(y, true, true));
    for (int y = h - 2; y >= 0; --y) markRow(y, f.row(y, false, false));
  }
  for (;;) {
    bool acc = false;
    if (flags[1] != 0) {
      rowZero(false);
      if (h == 1) break;
      acc = flags[0] != 0;
    } else if (h == 1) {
      break;
    }
    // A change in row y flags row y + 1 before the loop gets there, so it can travel down in one
    // sweep.
    for (int y = 1; y < h; ++y)
      if (flags[y + 1] != 0) {
        const bool ch = f.row(y, true, false);
        markRow(y, ch);
        acc |= ch;
      }
    if (!acc) break;
    bool acc2 = false;
    for (int y = h - 2; y >= 0; --y)
      if (flags[y + 1] != 0) {
        const bool ch = f.row(y, false, false);
        markRow(y, ch);
        acc2 |= ch;
      }
    if (!acc2) break;
  }
  // Marking waits until the flood has settled, because recheck compares labels. With both flags
  // set, 8 neighbours are used.
  if ((flag & (WatershedBoundary4 | WatershedBoundary8)) != 0)
    owncvBoundSegments16u(pMarker, markerStep / 2, level, static_cast<int>(4 * stride), dist,
                          static_cast<int>(4 * stride), roi, (flag & WatershedBoundary8) != 0 ? 0 : 1);
  return StatusOk;
}

StatusCode watershed32fBufferSize(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // Nine bytes per plane element, h + 2 flags and 64 for alignment: 5 x 3 needs 9 * 24 + 3 + 66 =
  // 285.
  const std::int64_t bytes = 9 * planeStride(roi.width) * roi.height + roi.height + 66;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vision::segment

using namespace ovk::vision::segment;

extern "C" {

OVK_API StatusCode ovkiSegmentWatershedGetBufferSize_32f16u_C1R(ImageSize roiSize, int* pBufferSize) { return watershed32fBufferSize(roiSize, pBufferSize); }
// pBuffer may start at any address but must hold the size queried for the same roiSize.
OVK_API StatusCode ovkiSegmentWatershed_32f16u_C1IR(const float* pSrc, int srcStep, uint16_t* pMarker, int markerStep, ImageSize roiSize, int norm, int flag, uint8_t* pBuffer) { return watershed32f(pSrc, srcStep, pMarker, markerStep, roiSize, norm, flag, pBuffer); }

}  // extern "C"
