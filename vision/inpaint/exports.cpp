// Inpainting: fills the masked pixels of an 8u image (one or three
// channels), nearest to the known pixels first in the order of a caller's
// distance image, each as a weighted mean of the known pixels within a
// radius. Init copies what it needs of the mask and the distance image into
// the state: the processing rectangle (the mask's bounding box grown by
// R + 1, clipped), a table of neighbour offsets and weights, the sorted fill
// keys and the inner images; each Inpaint call then works in the state
// (one call per state at a time) and the caller's work buffer.
//
// The state sits at the caller's pointer as given: the header is read and
// written through copies. Inner images start at a multiple of 64.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <climits>
#include <cstring>

#include "ovkcv.h"
#include "ovki.h"
#include "ovks.h"
#include "signal/frame/unaligned.h"
#include "vision/inpaint/gradient.h"

namespace ovk::vision::inpaint {
namespace {

// Fills masked pixels of an image from the known pixels around them, in three stages that share
// one block of memory. The size query scans the mask and derives a layout; Init repeats that scan
// and layout, then writes the header, neighbour table and sorted keys into the block; each Inpaint
// call copies the image, builds gradients and walks the keys. A filled pixel counts as known from
// then on, so the results depend on the key order. The work mask carries that progress and is
// rebuilt on every call.
constexpr std::int64_t r64(std::int64_t n) { return (n + 63) / 64 * 64; }
// Keeps the second morphology spec at a multiple of 16 from the first: 100 becomes 112, and 112
// stays.
constexpr std::int64_t r16(std::int64_t n) { return (n + 15) / 16 * 16; }

// The pointers are absolute addresses into the caller's block, so a state copied or moved
// elsewhere would still refer to the old memory. A count of 0 marks a state without masked pixels,
// whose pointers are all null.
struct Header {
  std::uint8_t* regionMask;
  std::uint8_t* workMask;
  std::uint8_t* imageGrad;
  std::uint8_t* distGrad;
  std::uint8_t* distCopy;
  std::uint8_t* keys;
  std::uint8_t* table;
  MorphologySpec* band;
  MorphologySpec* ring;
  std::int32_t width, height, rw, rh, channels, method, count, x0, y0, rw2, rh2;
  float radius;
  std::int32_t entries, maskStride, distStride, gradStride, distGradStride;
  // Keys Init found (distance values above 0), at most count: the keys past
  // them are never read.
  std::int32_t keysFound;
};
// Init relies on these offsets: for an empty mask it copies just the first 140 bytes, which is all
// up to keysFound.
static_assert(offsetof(Header, width) == 72 && offsetof(Header, distGradStride) == 136, "state header layout");
static_assert(offsetof(Header, keysFound) == 140 && sizeof(Header) == 144, "state header size");

constexpr std::int64_t kEmptyStateSize = 192;
// Equal to sizeof(Header), so the first morphology spec follows the header directly.
constexpr std::int64_t kBandSpecOffset = 144;

// Neighbour table entry (28 bytes): the negated offset, the distance
// weight, and the offsets in the masks, the distance copy (floats), the
// image gradient (16-bit values) and the destination (bytes).
struct Entry {
  std::int32_t ndx, ndy;
  float weight;
  // Each offset is counted in the element type of its own image, so they are not interchangeable
  // even for the same neighbour.
  std::int32_t maskOff, distOff, gradOff, dstOff;
};
static_assert(sizeof(Entry) == 28, "table entry");

struct MaskScan {
  std::int64_t count;
  std::int64_t bx, by, bw, bh;
};

// Count and bounding box of the nonzero mask pixels.
MaskScan noZero(const std::uint8_t* mask, int step, std::int64_t w, std::int64_t h) {
  MaskScan s{0, -1, -1, 0, 0};
  // The bounds start reversed, so the first row with a masked pixel sets them all.
  std::int64_t x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint8_t* m = mask + y * step;
    std::int64_t n = 0, first = -1, last = -1;
    for (std::int64_t x = 0; x < w; ++x)
      if (m[x] != 0) {
        ++n;
        if (first < 0) first = x;
        last = x;
      }
    if (n == 0) continue;
    s.count += n;
    x0 = first < x0 ? first : x0;
    x1 = last > x1 ? last : x1;
    y0 = y < y0 ? y : y0;
    // Rows are visited top to bottom, so the latest row with a hit is the lowest one and needs no
    // comparison.
    y1 = y;
  }
  if (s.count > 0) s.bx = x0, s.by = y0, s.bw = x1 - x0 + 1, s.bh = y1 - y0 + 1;
  return s;
}

struct Rect {
  std::int64_t x0, y0, w, h;
};
// Works on each axis alone. With b = 5, n = 3, R = 2 and full = 100 it gives origin 2 and length
// 9, that is 2..10. With b = 1 the start would be -2, so the origin becomes 0 and the length drops
// by 2 to 7. The far end is cut at the image edge. The mask must have at least one nonzero pixel.
Rect rectOf(const MaskScan& s, std::int64_t R, std::int64_t w, std::int64_t h) {
  const auto side = [&](std::int64_t b, std::int64_t n, std::int64_t full, std::int64_t& o, std::int64_t& len) {
    const std::int64_t lo = b - R - 1;
    o = lo > 0 ? lo : 0;
    const std::int64_t grown = n + 2 * R + 2 + (lo < 0 ? lo : 0);
    len = grown < full - o ? grown : full - o;
  };
  Rect r{};
  side(s.bx, s.bw, w, r.x0, r.w);
  side(s.by, s.bh, h, r.y0, r.h);
  return r;
}

struct Layout {
  std::int64_t s1, b1, s2, b2;
  std::int64_t tableBytes, keyBytes, maskBytes, distBytes, gradBytes, distGradBytes;
  // Header plus both specs, rounded up to 64: 207 is 144 + 63. Two specs of 100 bytes give (112 +
  // 112 + 207) / 64 * 64 = 384.
  std::int64_t specArea() const { return (r16(s1) + r16(s2) + 207) / 64 * 64; }
  std::int64_t stateSize() const {
    // The leading 64 pays for the up to 63 bytes Init skips to align the first inner block.
    return 64 + specArea() + tableBytes + keyBytes + 2 * maskBytes + distBytes + gradBytes + distGradBytes;
  }
  // The two morphology work areas, then the square of ones that Init uses as the structuring
  // element.
  std::int64_t bufferSize(std::int64_t R) const { return b1 + b2 + (2 * R + 1) * (2 * R + 1); }
};

StatusCode layoutOf(const Rect& r, std::int64_t R, std::int64_t count, int method, int channels, Layout& l) {
  int s1 = 0, b1 = 0, s2 = 0, b2 = 0;
  const ImageSize rs{int(r.w), int(r.h)};
  ovkiMorphologyBorderGetSize_8u_C1R(rs, {int(2 * R + 1), int(2 * R + 1)}, &s1, &b1);
  const StatusCode st = ovkiMorphologyBorderGetSize_8u_C1R(rs, {3, 3}, &s2, &b2);
  l.s1 = s1, l.b1 = b1, l.s2 = s2, l.b2 = b2;
  // Room for the full square of offsets; the disc Init stores is smaller, so the table cannot
  // overrun.
  l.tableBytes = r64(28 * (2 * R + 1) * (2 * R + 1));
  l.keyBytes = r64(8 * count);
  l.maskBytes = r.h * r64(r.w);
  l.distBytes = r.h * r64(4 * r.w);
  // Each channel of a pixel takes two 16-bit gradient values. A rectangle 70 wide has a mask
  // stride of 128, a distance stride of 320 and, with three channels, a gradient stride of 896.
  l.gradBytes = r.h * r64(4 * r.w * channels);
  l.distGradBytes = method == InpaintFrontNormal ? r.h * r64(4 * r.w) : 0;
  return st;
}

// The keys hold the raster index in 28 bits and the sizes are int32: a
// rectangle of 2^28 pixels or more, or a state or buffer beyond 2^31 - 1
// bytes, is refused.
bool tooLarge(const Rect& r, const Layout& l, std::int64_t R) {
  return r.w * r.h >= (std::int64_t{1} << 28) || l.stateSize() > INT32_MAX || l.bufferSize(R) > INT32_MAX;
}

// A NaN radius is refused with the radii below 1.
bool badArguments(float radius, int method) {
  return !(radius >= 1.0f) || (method != InpaintFrontNormal && method != InpaintIsophote);
}
// Radii whose neighbour table alone passes 2^31 bytes.
constexpr float kMaxRadius = 8192.0f;

StatusCode getSize(const std::uint8_t* pMask, int maskStep, ImageSize roi, float radius, int method, int channels,
                   int* pStateSize, int* pBufferSize) {
  if (pMask == nullptr) return StatusNullPointer;
  if (maskStep < roi.width) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (pStateSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
  if (badArguments(radius, method)) return StatusBadArgument;
  if (channels != 1 && channels != 3) return StatusBadChannelLayout;
  const MaskScan s = noZero(pMask, maskStep, roi.width, roi.height);
  // No masked pixels: Init will store only a header and accept a null work buffer.
  if (s.count == 0) {
    *pStateSize = int(kEmptyStateSize);
    *pBufferSize = 0;
    return StatusOk;
  }
  // Tested after the empty mask, where any radius of at least 1 will do, and before the cast, so
  // the conversion to an integer stays in range.
  if (radius > kMaxRadius) return StatusBadSize;
  const std::int64_t R = std::int64_t(radius);
  const Rect r = rectOf(s, R, roi.width, roi.height);
  Layout l;
  const StatusCode st = layoutOf(r, R, s.count, method, channels, l);
  if (tooLarge(r, l, R)) return StatusBadSize;
  *pStateSize = int(l.stateSize());
  *pBufferSize = int(l.bufferSize(R));
  return st;
}

Header readHeader(const std::uint8_t* state) {
  Header h;
  std::memcpy(&h, state, sizeof h);
  return h;
}

// The block's size is not passed in, so pState must have the size getSize gave for the same mask,
// roi, radius, method and channel count. The layout is computed again here rather than taken from
// the caller.
template <int C>
StatusCode init(std::uint8_t** ppState, const float* pDist, int distStep, const std::uint8_t* pMask, int maskStep,
                ImageSize roi, float radius, int method, std::uint8_t* pState, std::uint8_t* pBuffer) {
  if (pMask == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (maskStep < roi.width) return StatusBadStep;
  const MaskScan s = noZero(pMask, maskStep, roi.width, roi.height);
  if (ppState == nullptr || pDist == nullptr) return StatusNullPointer;
  if (distStep < 4 * std::int64_t{roi.width}) return StatusBadStep;
  if (distStep % 4 != 0) return StatusStepNotElementMultiple;
  if (pState == nullptr) return StatusNullPointer;
  if (pBuffer == nullptr && s.count > 0) return StatusNullPointer;
  if (badArguments(radius, method)) return StatusBadArgument;

  Header h{};
  h.width = roi.width, h.height = roi.height, h.channels = C, h.method = method, h.radius = radius;
  if (s.count == 0) {
    // keysFound is left unwritten; inpaint returns on count == 0 before it would use it.
    std::memcpy(pState, &h, 140);
    // The handle is the caller's own block, which must therefore outlive it.
    store<std::uint8_t*>(ppState, pState);
    return StatusOk;
  }
  if (radius > kMaxRadius) return StatusBadSize;
  const std::int64_t R = std::int64_t(radius), side = 2 * R + 1;
  const Rect r = rectOf(s, R, roi.width, roi.height);
  Layout l;
  layoutOf(r, R, s.count, method, C, l);
  if (tooLarge(r, l, R)) return StatusBadSize;
  h.rw = h.rw2 = std::int32_t(r.w), h.rh = h.rh2 = std::int32_t(r.h);
  h.x0 = std::int32_t(r.x0), h.y0 = std::int32_t(r.y0);
  h.count = std::int32_t(s.count);
  h.maskStride = std::int32_t(r64(r.w));
  h.distStride = std::int32_t(r64(4 * r.w));
  h.gradStride = std::int32_t(r64(4 * r.w * C));
  h.distGradStride = method == InpaintFrontNormal ? h.distStride : 0;
  h.band = reinterpret_cast<MorphologySpec*>(pState + kBandSpecOffset);
  h.ring = reinterpret_cast<MorphologySpec*>(pState + kBandSpecOffset + r16(l.s1));
  std::uint8_t* base = pState + l.specArea();
  // The caller's pointer may have any alignment, so the real address is rounded up. The block
  // sizes that follow are multiples of 64, which keeps each later block aligned as well.
  base += (64 - reinterpret_cast<std::uintptr_t>(base) % 64) % 64;
  h.table = base;
  h.keys = h.table + l.tableBytes;
  h.regionMask = h.keys + l.keyBytes;
  h.workMask = h.regionMask + l.maskBytes;
  h.distCopy = h.workMask + l.maskBytes;
  h.imageGrad = h.distCopy + l.distBytes;
  // Directly behind the image gradient, so that inpaint can clear both with one call.
  h.distGrad = method == InpaintFrontNormal ? h.imageGrad + l.gradBytes : nullptr;

  // Dilation records: a square of side 2R + 1 and the 3 x 3 cross.
  const ImageSize rs{h.rw, h.rh};
  // Placed past both work areas, because the two Init calls below use those while the ones must
  // stay intact.
  std::uint8_t* ones = pBuffer + l.b1 + l.b2;
  ovksSet_8u(1, ones, int(side * side));
  ovkiMorphologyBorderInit_8u_C1R(rs, ones, {int(side), int(side)}, h.band, pBuffer);
  static constexpr std::uint8_t kCross[9] = {0, 1, 0, 1, 1, 1, 0, 1, 0};
  ovkiMorphologyBorderInit_8u_C1R(rs, kCross, {3, 3}, h.ring, pBuffer + l.b1);

  const std::uint8_t* maskRect = pMask + r.y0 * maskStep + r.x0;
  // Masked pixels have to become exactly 255 whatever their nonzero value, since fallback counts
  // known neighbours as 1020 minus the mask sum.
  ovkiThreshold_GTVal_8u_C1R(maskRect, maskStep, h.regionMask, h.maskStride, rs, 0, 255);
  const std::uint8_t* distRect = reinterpret_cast<const std::uint8_t*>(pDist) + r.y0 * distStep + 4 * r.x0;
  ovkiCopy_32f_C1R(reinterpret_cast<const float*>(distRect), distStep, reinterpret_cast<float*>(h.distCopy),
                   h.distStride, rs);

  // Neighbours within the radius, rows of offsets top to bottom.
  const float rr = radius * radius;
  std::int32_t n = 0;
  for (std::int64_t dy = -R; dy <= R; ++dy)
    for (std::int64_t dx = -R; dx <= R; ++dx) {
      const float q = float(dx * dx + dy * dy);
      // Compared with the untruncated radius: 2.5 gives R = 2 but rr = 6.25, so the offset (2, 1)
      // with q = 5 is kept, which a radius of 2 would drop.
      if ((dx == 0 && dy == 0) || q > rr) continue;
      const float sq = std::sqrt(q);
      Entry e;
      e.ndx = std::int32_t(-dx), e.ndy = std::int32_t(-dy);
      // Isophote: 1 / ((d^4 + 1) d), whose last d belongs to the direction term in isophote().
      // Front normal: 1 / d^3. For offset (1, 2), q = 5, these are about 0.0172 and 0.0894.
      e.weight = method == InpaintIsophote ? 1.0f / ((q * q + 1.0f) * sq) : 1.0f / (q * sq);
      e.maskOff = std::int32_t(dy * h.maskStride + dx);
      e.distOff = std::int32_t(dy * h.distStride / 4 + dx);
      // The stride is in bytes and the values are 16-bit, hence / 2; one pixel to the right is 2 *
      // C values.
      e.gradOff = std::int32_t(dy * h.gradStride / 2 + 2 * C * dx);
      // Depends on the destination step, so inpaint fills it in.
      e.dstOff = 0;
      std::memcpy(h.table + 28 * n++, &e, sizeof e);
    }
  h.entries = n;

  // Keys: the distance as a double whose low 28 bits (below the float's
  // own) hold the raster index, so ascending keys run by distance and then
  // in raster order.
  std::int64_t found = 0;
  // Stops at s.count keys, the number the key block has room for, even if more distances are above
  // 0.
  for (std::int64_t y = 0; y < r.h && found < s.count; ++y)
    for (std::int64_t x = 0; x < r.w && found < s.count; ++x) {
      const float v = load<float>(h.distCopy + y * h.distStride + 4 * x);
      // Written so that a NaN distance is skipped along with zero and negative ones.
      if (!(v > 0.0f)) continue;
      std::uint64_t bits;
      const double d = v;
      std::memcpy(&bits, &d, 8);
      // A float widened to double leaves its low 29 bits zero, so the index does not disturb the
      // distance. In a rectangle 10 wide, x = 3, y = 2 stores 23.
      bits = (bits & ~std::uint64_t{0x0FFFFFFF}) | std::uint64_t(y * r.w + x);
      store<std::uint64_t>(h.keys + 8 * found++, bits);
    }
  h.keysFound = std::int32_t(found);
  StatusCode st = StatusOk;
  // The keys are sorted as doubles though they were stored as bit patterns; for positive values
  // the two orders agree.
  if (found > 0) st = ovksSortAscend_64f_I(reinterpret_cast<double*>(h.keys), int(found));
  // Written last, once the pointers, entries and keysFound are final.
  std::memcpy(pState, &h, sizeof h);
  store<std::uint8_t*>(ppState, pState);
  return st;
}

// Per-call view of the state and images.
template <int C>
struct Fill {
  // The methods are const yet see the work mask change between calls, as the header only holds a
  // pointer to it.
  const Header& h;
  std::uint8_t* dst;  // the rectangle's origin in the destination
  int dstStep;
  std::int64_t R;

  // Nonzero means still to be filled; zero means known, either from the start or filled earlier in
  // this call.
  std::uint8_t work(std::int64_t x, std::int64_t y) const { return h.workMask[y * h.maskStride + x]; }
  int value(std::int64_t x, std::int64_t y, int c) const { return dst[y * dstStep + x * C + c]; }
  // k = 0 is the component paired with dx, k = 1 the one paired with dy.
  std::int16_t grad(std::int64_t x, std::int64_t y, int c, int k) const {
    return load<std::int16_t>(h.imageGrad + y * h.gradStride + 4 * (x * C + c) + 2 * k);
  }
  float dist(std::int64_t x, std::int64_t y) const { return load<float>(h.distCopy + y * h.distStride + 4 * x); }
  // True when the whole square of side 2R + 1 lies in the rectangle, which lets the table offsets
  // be used without bounds checks.
  bool interior(std::int64_t x, std::int64_t y) const {
    return x - R >= 0 && x + R < h.rw && y - R >= 0 && y + R < h.rh;
  }

  // Known neighbours of (x, y) in table order: visit(dx, dy, q2, entry
  // weight or -1 on the border).
  template <class Visit>
  void known(std::int64_t x, std::int64_t y, const Visit& visit) const {
    if (interior(x, y)) {
      const std::uint8_t* m = h.workMask + y * h.maskStride + x;
      for (std::int32_t i = 0; i < h.entries; ++i) {
        Entry e;
        std::memcpy(&e, h.table + 28 * i, sizeof e);
        if (m[e.maskOff] != 0) continue;
        // The table stores negated offsets, so this restores the step from (x, y) to the
        // neighbour.
        const int dx = -e.ndx, dy = -e.ndy;
        visit(dx, dy, dx * dx + dy * dy, e.weight, true);
      }
      return;
    }
    for (std::int64_t qy = y - R; qy <= y + R; ++qy)
      for (std::int64_t qx = x - R; qx <= x + R; ++qx) {
        if (qx < 0 || qy < 0 || qx >= h.rw || qy >= h.rh) continue;
        const int dx = int(qx - x), dy = int(qy - y), q2 = dx * dx + dy * dy;
        // The cut here uses the truncated radius, so with radius 2.5 a neighbour at q2 = 5 is left
        // out. The centre has no test of its own: it drops out while its mask value is nonzero,
        // which is why inpaint clears that value only after the fill.
        if (q2 > R * R || work(qx, qy) != 0) continue;
        // The weight passed here is 0 and carries no meaning; visitors check the last argument and
        // derive the weight from q2.
        visit(dx, dy, q2, 0.0f, false);
      }
  }

  // The left, right, upper and lower neighbour: fallback sums.
  void fallback(std::int64_t x, std::int64_t y, int c, float& M, float& P) const {
    static constexpr int kD[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    if (interior(x, y)) {
      int sum = 0, maskSum = 0;
      for (const auto& d : kD) {
        const std::uint8_t wm = work(x + d[0], y + d[1]);
        maskSum += wm;
        if (wm == 0) sum += value(x + d[0], y + d[1], c);
      }
      // Both sums are scaled by 255, which cancels in M / P. Known neighbours 100 and 50 with two
      // masked ones give M = 38250 and P = 510, so 75. M is replaced here, while the border path
      // below adds to what it was given.
      M = float(255 * sum);
      P = P + float(1020 - maskSum);
      return;
    }
    for (const auto& d : kD) {
      const std::int64_t qx = x + d[0], qy = y + d[1];
      if (qx < 0 || qy < 0 || qx >= h.rw || qy >= h.rh || work(qx, qy) != 0) continue;
      M += float(value(qx, qy, c));
      P += 1.0f;
    }
  }

  void isophote(std::int64_t x, std::int64_t y, std::uint8_t* out) const {
    float M[C], P[C];
    // The tiny start value keeps M / P defined when no neighbour contributes; the pixel then
    // becomes 0.
    for (int c = 0; c < C; ++c) M[c] = 0.0f, P[c] = 1e-30f;
    known(x, y, [&](int dx, int dy, int q2, float ew, bool inner) {
      const std::int64_t qx = x + dx, qy = y + dy;
      for (int c = 0; c < C; ++c) {
        const int gh = grad(qx, qy, c, 0), gv = grad(qx, qy, c, 1);
        // The cross product is large when the neighbour lies across its gradient, that is along an
        // edge. Offset (1, 0) with gradient (0, 10) gives dir = 1; with gradient (10, 0) it gives
        // 0 and dir stays 1e-6.
        const int cr = absi(dx * gv - dy * gh), g2 = gh * gh + gv * gv;
        float dir = 1e-6f;
        // The inner form leaves out the neighbour's distance because the table weight already
        // divides by it; the border form divides by it here. A nonzero cr also implies a nonzero
        // gradient, so the root is not 0.
        if (cr != 0) dir = float(cr) / (inner ? std::sqrt(float(g2)) : std::sqrt(float(q2) * float(g2)));
        const float w = inner ? dir * ew : dir * (1.0f / float(q2 * q2 + 1));
        M[c] += w * float(value(qx, qy, c));
        P[c] += w;
      }
    });
    for (int c = 0; c < C; ++c) {
      // Reached when there are no usable neighbours or just the 1e-6 directions; the four direct
      // neighbours are then averaged. Each channel decides alone, since its weights come from its
      // own gradient.
      if (P[c] < 1e-4f) fallback(x, y, c, M[c], P[c]);
      out[c] = std::uint8_t(std::int32_t(M[c] / P[c] + 0.5f));
    }
  }

  void frontNormal(std::int64_t x, std::int64_t y, std::uint8_t* out) const {
    float M[C], Sx[C], Sy[C], P = 1e-30f;
    for (int c = 0; c < C; ++c) M[c] = Sx[c] = Sy[c] = 0.0f;
    const std::uint8_t* tp = h.distGrad + y * h.distGradStride + 4 * x;
    const int th = load<std::int16_t>(tp), tv = load<std::int16_t>(tp + 2);
    const float dp = dist(x, y);
    known(x, y, [&](int dx, int dy, int q2, float ew, bool inner) {
      const std::int64_t qx = x + dx, qy = y + dy;
      const int t = -dx * th - dy * tv;
      const float dir = t == 0 ? 2.5e-25f : float(t);
      // Favours neighbours at a similar distance value: the factor is 1/4096 for equal distances
      // and halves at a difference of 1.
      const float lev = (1.0f / 4096.0f) / (1.0f + std::fabs(dist(qx, qy) - dp));
      const float w = inner ? std::fabs((lev * ew) * dir)
                            : std::fabs((1.0f / (float(q2) * std::sqrt(float(q2)))) * (lev * dir));
      for (int c = 0; c < C; ++c) {
        M[c] += w * float(value(qx, qy, c));
        // The two minus signs cancel, so Sx grows by w * gradient * dx, and Sy likewise with dy.
        Sx[c] -= w * float(grad(qx, qy, c, 0) * -dx);
        Sy[c] -= w * float(grad(qx, qy, c, 1) * -dy);
      }
      P += w;
    });
    if (P < 1e-4f) {
      // One weight sum for all channels; its growth depends on the mask
      // alone, so it is taken once, from the last channel's fallback.
      float grown = P;
      for (int c = 0; c < C; ++c) {
        grown = P;
        fallback(x, y, c, M[c], grown);
        // Cleared so that a fallback pixel is the plain average, with no gradient correction.
        Sx[c] = Sy[c] = 0.0f;
      }
      P = grown;
    }
    for (int c = 0; c < C; ++c) {
      const float n = float(std::sqrt(double(Sx[c]) * double(Sx[c]) + double(Sy[c]) * double(Sy[c])));
      // The correction is at most about 1.41 either way, whatever the size of the sums; 1e-20
      // makes it 0 when both are 0. With Sx = 3, Sy = 4 and a mean of 100, r = 1.4 and 101.9
      // truncates to 101.
      const double r = double(Sx[c] + Sy[c]) / (double(n) + 1e-20);
      const double v = std::trunc((double(M[c] / P) + 0.5) + r);
      // The correction can push a mean near 0 or 255 out of the byte range.
      out[c] = std::uint8_t(v < 0.0 ? 0.0 : v > 255.0 ? 255.0 : v);
    }
  }
};

template <int C>
StatusCode inpaint(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize roi,
                   const std::uint8_t* pState, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pState == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const Header h = readHeader(pState);
  if (roi.width != h.width || roi.height != h.height) return StatusBadSize;
  // A state made for one channel has other strides and offsets than one made for three.
  if (h.channels != C) return StatusSpecMismatch;
  if (srcStep < C * std::int64_t{roi.width} || dstStep < C * std::int64_t{roi.width}) return StatusBadStep;
  if (pBuffer == nullptr && h.count != 0) return StatusNullPointer;
  // Copies the whole roi first, so pixels that are not filled keep their source values and the
  // fill can read known neighbours from the destination.
  if constexpr (C == 1) ovkiCopy_8u_C1R(pSrc, srcStep, pDst, dstStep, roi);
  else ovkiCopy_8u_C3R(pSrc, srcStep, pDst, dstStep, roi);
  if (h.count == 0) return StatusOk;

  const std::int64_t R = std::int64_t(h.radius);
  // The step may change from call to call, so the offsets are written into the state each time.
  // With dstStep 640 and three channels, dx = 2, dy = -1 gives -634.
  for (std::int32_t i = 0; i < h.entries; ++i) {
    std::uint8_t* e = h.table + 28 * i;
    const std::int32_t dx = -load<std::int32_t>(e), dy = -load<std::int32_t>(e + 4);
    store<std::int32_t>(e + offsetof(Entry, dstOff), std::int32_t(dy * dstStep + C * dx));
  }
  const std::int64_t gradBytes = std::int64_t{h.rh} * h.gradStride + std::int64_t{h.rh} * h.distGradStride;
  // Removes what an earlier call left in the gradients. The distance part counts as 0 bytes for
  // the isophote method.
  ovksZero_8u(h.imageGrad, int(gradBytes));

  const ImageSize rs{h.rw, h.rh};
  const bool iso = h.method == InpaintIsophote;
  const std::uint8_t* src = pSrc + std::int64_t{h.y0} * srcStep + std::int64_t{h.x0} * C;
  std::uint8_t* dst = pDst + std::int64_t{h.y0} * dstStep + std::int64_t{h.x0} * C;
  // The band of known pixels within the square around the region.
  ovkiDilateBorder_8u_C1R(h.regionMask, h.maskStride, h.workMask, h.maskStride, rs, BorderReplicate, 0, h.band,
                          pBuffer);
  // Taking the region out of its own dilation leaves just the known pixels that the dilation
  // added.
  ovkiSub_8u_C1RSfs(h.regionMask, h.maskStride, h.workMask, h.maskStride, h.workMask, h.maskStride, rs, 0);
  if (iso) gradientFull<C, true>(src, srcStep, h.imageGrad, h.gradStride, h.workMask, h.maskStride, h.rw, h.rh);
  else gradientFull<C, false>(src, srcStep, h.imageGrad, h.gradStride, h.workMask, h.maskStride, h.rw, h.rh);
  // The ring of known pixels 4-adjacent to the region: one-sided there.
  ovkiDilateBorder_8u_C1R(h.regionMask, h.maskStride, h.workMask, h.maskStride, rs, BorderReplicate, 0, h.ring,
                          pBuffer);
  ovkiSub_8u_C1RSfs(h.regionMask, h.maskStride, h.workMask, h.maskStride, h.workMask, h.maskStride, rs, 0);
  if (iso) {
    gradientKnown<C, true>(src, srcStep, h.imageGrad, h.gradStride, h.workMask, h.maskStride, h.regionMask,
                           h.maskStride, h.rw, h.rh);
  } else {
    gradientKnown<C, false>(src, srcStep, h.imageGrad, h.gradStride, h.workMask, h.maskStride, h.regionMask,
                            h.maskStride, h.rw, h.rh);
    // Only the front normal method has a distance gradient block; for isophote its pointer is
    // null.
    gradientDist(h.distCopy, h.distStride, h.distGrad, h.distGradStride, h.regionMask, h.maskStride, h.rw, h.rh, -12);
  }
  // The work mask has served as band and then ring; from here on it is the map of pixels still to
  // fill, so this copy has to come after both gradient passes and before the loop.
  const StatusCode st = ovkiCopy_8u_C1R(h.regionMask, h.maskStride, h.workMask, h.maskStride, rs);

  const Fill<C> f{h, dst, dstStep, R};
  for (std::int32_t i = 0; i < h.keysFound; ++i) {
    // Undoes the packing in Init; the mask must match the 28 bits used there, and the divisor must
    // be the same rectangle width.
    const std::uint32_t index = std::uint32_t(load<std::uint64_t>(h.keys + 8 * i)) & 0x0FFFFFFFu;
    const std::int64_t y = index / std::uint32_t(h.rw), x = index % std::uint32_t(h.rw);
    std::uint8_t v[C];
    if (iso) f.isophote(x, y, v);
    else f.frontNormal(x, y, v);
    std::memcpy(dst + y * dstStep + x * C, v, C);
    // Cleared after the pixel is written and before its gradient is updated, so that gradientPoint
    // and later fills see it as known.
    h.workMask[y * h.maskStride + x] = 0;
    if (iso)
      gradientPoint<C, true>(dst, dstStep, h.imageGrad, h.gradStride, h.workMask, h.maskStride, h.rw, h.rh, y, x);
    else
      gradientPoint<C, false>(dst, dstStep, h.imageGrad, h.gradStride, h.workMask, h.maskStride, h.rw, h.rh, y, x);
  }
  return st;
}

}  // namespace
}  // namespace ovk::vision::inpaint

using namespace ovk::vision::inpaint;

extern "C" {

// Pass the same roi, radius, method and channel count here as to the Init function, whose suffix
// C1R or C3R fixes the channels.
OVK_API StatusCode ovkiInpaintGetSize(const uint8_t* pMask, int maskStep, ImageSize roiSize, float radius, InpaintMethod method, int channels, int* pStateSize, int* pBufferSize) { return getSize(pMask, maskStep, roiSize, radius, method, channels, pStateSize, pBufferSize); }
OVK_API StatusCode ovkiInpaintInit_8u_C1R(InpaintState** ppState, const float* pDist, int distStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float radius, InpaintMethod method, uint8_t* pStateBuf, uint8_t* pBuffer) { return init<1>(reinterpret_cast<uint8_t**>(ppState), pDist, distStep, pMask, maskStep, roiSize, radius, method, pStateBuf, pBuffer); }
OVK_API StatusCode ovkiInpaintInit_8u_C3R(InpaintState** ppState, const float* pDist, int distStep, const uint8_t* pMask, int maskStep, ImageSize roiSize, float radius, InpaintMethod method, uint8_t* pStateBuf, uint8_t* pBuffer) { return init<3>(reinterpret_cast<uint8_t**>(ppState), pDist, distStep, pMask, maskStep, roiSize, radius, method, pStateBuf, pBuffer); }
// The state is written to during the call although the cast makes it const, since its table, masks
// and gradients are reached through pointers stored in it.
OVK_API StatusCode ovkiInpaint_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, InpaintState* pState, uint8_t* pBuffer) { return inpaint<1>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint8_t*>(pState), pBuffer); }
OVK_API StatusCode ovkiInpaint_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, InpaintState* pState, uint8_t* pBuffer) { return inpaint<3>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint8_t*>(pState), pBuffer); }

}  // extern "C"
