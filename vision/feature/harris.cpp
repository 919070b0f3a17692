// Harris corner response: bordered and in-memory kernels, the strip and
// tile plan, and the work-buffer size of the plan.
#include "vision/feature/harris.h"

#include <cmath>

namespace ovk::vision::feature {
namespace {

// Computes a structure-tensor result over an image: derivatives, their three products, the w x w
// window means of those, and a last stage written by the output object. The driver sends strips
// along sides that are not in memory through the bordered kernel and the rest through the
// in-memory kernel in tiles. These calls reuse one caller buffer in turn, so harrisBufferSize
// takes the largest need among them. A change to carve, to harrisSplit or to a kernel's scratch
// use needs a matching change in the size query.
template <class S>
constexpr DataTypeCode typeOf() {
  return std::is_same_v<S, std::uint8_t> ? DataTypeCode{Type8u} : DataTypeCode{Type32f};
}

// Derivative and product planes from the aligned buffer start.
struct Planes {
  std::uint8_t* dx;
  std::uint8_t* dy;
  float *xx, *xy, *yy;
  std::uint8_t* work;
  // Both steps are in bytes and multiples of 32, so pstep / 4 is an exact count of floats.
  int gstep, pstep;
};
// Lays the planes out back to back: two of g bytes, three of f bytes, then scratch. With elem 2
// and a 10 x 10 region, gstep is 32 and pstep 64, so dy starts at 320, xx at 640, xy at 1280, yy
// at 1920 and work at 2560. Aligning the start can skip up to 63 bytes, which callNeed covers with
// its extra 64.
Planes carve(std::uint8_t* buffer, int wd, int hd, int elem) {
  Planes p{};
  std::uint8_t* q = alignUp64(buffer);
  p.gstep = static_cast<int>(ceil32(std::int64_t{elem} * wd));
  p.pstep = static_cast<int>(ceil32(std::int64_t{4} * wd));
  const std::int64_t g = std::int64_t{p.gstep} * hd, f = std::int64_t{p.pstep} * hd;
  p.dx = q, p.dy = q + g;
  p.xx = reinterpret_cast<float*>(q + 2 * g);
  p.xy = reinterpret_cast<float*>(q + 2 * g + f);
  p.yy = reinterpret_cast<float*>(q + 2 * g + 2 * f);
  p.work = q + 2 * g + 3 * f;
  return p;
}

// The step counts bytes and dx counts elements. Both offsets may be negative, to reach neighbours
// before the region.
template <class S>
const S* offset(const S* p, int step, int dx, int dy) {
  return reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(p) + std::int64_t{dy} * step) + dx;
}

// Largest gradient-vector buffer among derivative regions between (x, y)
// and (xd, yd): the need is not monotonic where a side is below 8.
StatusCode gradientNeed(int x, int y, int xd, int yd, MaskSizeCode mask, DataTypeCode type, std::int64_t* need) {
  // The third candidate is 7 clamped into [x, xd], the largest extent still below 8. For x = 4 and
  // w = 5, xd is 8 and the candidates are 4, 8 and 7.
  const int cx[3] = {x, xd, xd < 7 ? xd : (x > 7 ? x : 7)}, cy[3] = {y, yd, yd < 7 ? yd : (y > 7 ? y : 7)};
  *need = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      int v = 0;
      const StatusCode st = ovkiGradientVectorGetBufferSize({cx[i], cy[j]}, mask, type, 1, &v);
      if (st != StatusOk) return st;
      if (v > *need) *need = v;
    }
  return StatusOk;
}

// Buffer of one bordered call (G) or one in-memory call (M) over x x y.
StatusCode callNeed(bool inMem, int x, int y, MaskSizeCode mask, int w, DataTypeCode type, std::int64_t* need) {
  // xd and yd are the largest derivative region, with the window reach in memory on both sides; e
  // is the size of an int16 or float derivative.
  const int xd = x + w - 1, yd = y + w - 1, e = type == Type8u ? 2 : 4;
  const std::int64_t p = ceil32(std::int64_t{4} * xd) * yd;
  int f = 0;
  if (w > 1) {
    const StatusCode st = ovkiFilterBoxBorderGetBufferSize({x, y}, {w, w}, Type32f, 1, &f);
    if (st != StatusOk) return st;
  }
  std::int64_t v = 0;
  StatusCode st;
  if (inMem) {
    int vi = 0;
    st = ovkiGradientVectorGetBufferSize({xd, yd}, mask, type, 1, &vi);
    v = vi;
  } else {
    st = gradientNeed(x, y, xd, yd, mask, type, &v);
  }
  if (st != StatusOk) return st;
  const std::int64_t planes = 2 * ceil32(std::int64_t{e} * xd) * yd + 3 * p;
  // The gradient call and the box filter use the scratch one after the other, so the larger need
  // is enough. The bordered kernel also keeps a framed plane copy of p bytes there while the box
  // filter runs, hence p + f.
  const std::int64_t work = inMem ? (v > f ? v : f) : (v > p + f ? v : p + f);
  *need = 64 + planes + work;
  return StatusOk;
}

}  // namespace

// Picks a tile whose area including the window reach is near c elements. For bytes and w = 5, r is
// 93, tw goes from 89 up to 96, and th is 8827 / 100 - 4 = 84. A wide window can bring tw to 0,
// but then w - 1 is at least r, so the divisor stays positive. Sides are raised to at least 8 * w,
// then cut to the region.
void harrisSplit(ImageSize roi, int w, bool bytes, int* tile) {
  const int c = bytes ? 8827 : 7111;
  const int r = static_cast<int>(std::sqrt(static_cast<float>(c)));
  int tw = r - (w - 1);
  tw = tw > 0 ? (tw + 15) / 16 * 16 : 0;
  int th = c / (tw + w - 1) - (w - 1);
  tw = tw > 8 * w ? tw : 8 * w, th = th > 8 * w ? th : 8 * w;
  tile[0] = tw < roi.width ? tw : roi.width;
  tile[1] = th < roi.height ? th : roi.height;
}

// Handles a region with some sides not in memory. Derivatives are taken over the region plus the
// window reach on in-memory sides only; the reach on other sides is framed later from the
// products.
template <class S, class O>
StatusCode harrisBordered(const S* src, int sstep, const O& out, ImageSize roi, const HarrisParams& p,
                          BorderType border, S value, std::uint8_t* buffer) {
  using G = HarrisDeriv<S>;
  const HarrisGeom g = harrisGeom(p.w, p.mask);
  const int left = border & BorderInMemLeft ? g.hl : 0, top = border & BorderInMemTop ? g.hl : 0;
  const int wd = roi.width + left + (border & BorderInMemRight ? g.h : 0);
  const int hd = roi.height + top + (border & BorderInMemBottom ? g.h : 0);
  const Planes pl = carve(buffer, wd, hd, sizeof(G));
  StatusCode st = harrisDerivatives(offset(src, sstep, -left, -top), sstep, reinterpret_cast<G*>(pl.dx), pl.gstep,
                                    reinterpret_cast<G*>(pl.dy), pl.gstep, {wd, hd}, p.kind, p.mask, border, value,
                                    pl.work);
  if (st != StatusOk) return st;
  harrisProducts(reinterpret_cast<const G*>(pl.dx), reinterpret_cast<const G*>(pl.dy), pl.gstep, pl.xx, pl.xy, pl.yy,
                 pl.pstep, wd, hd);
  const int mstep = static_cast<int>(ceil32(std::int64_t{4} * roi.width));
  if (p.w > 1) {
    const int cw = roi.width + p.w - 1, ch = roi.height + p.w - 1;
    const int cstep = static_cast<int>(ceil32(std::int64_t{4} * cw));
    float* copy = reinterpret_cast<float*>(pl.work);
    std::uint8_t* boxBuf = pl.work + std::int64_t{cstep} * ch;
    // The frame fills just what the planes lack. For w = 5, a width of 10 and only the left side
    // in memory, wd is 12, fl is 0 and cw is 14, so two columns are framed on the right.
    const int ft = g.hl - top, fl = g.hl - left, kind = border & 0xF;
    const float zero = 0.0f;
    float* const planes[3] = {pl.xx, pl.xy, pl.yy};
    for (float* plane : planes) {
      // With every side in memory the frame is empty and this is a plain copy. For a constant
      // border the products are framed with 0, not with the caller's value, which applies to the
      // source pixels.
      if (border == kInMemAll || kind == BorderConstant || (kind != BorderReplicate && kind != BorderMirror))
        st = ovkiCopyConstBorder_32f_C1R(plane, pl.pstep, {wd, hd}, copy, cstep, {cw, ch}, ft, fl, 0.0f);
      else if (kind == BorderReplicate)
        st = ovkiCopyReplicateBorder_32f_C1R(plane, pl.pstep, {wd, hd}, copy, cstep, {cw, ch}, ft, fl);
      else
        st = ovkiCopyMirrorBorder_32f_C1R(plane, pl.pstep, {wd, hd}, copy, cstep, {cw, ch}, ft, fl);
      if (st != StatusOk) return st;
      // The means overwrite the plane they came from, which works because the filter reads the
      // framed copy. The start skips hl rows and columns, so the whole window lies inside the copy
      // and no further border is needed.
      st = ovkiFilterBoxBorder_32f_C1R(copy + std::int64_t{g.hl} * (cstep / 4) + g.hl, cstep, plane, mstep, roi,
                                       {p.w, p.w}, kInMemAll, &zero, boxBuf);
      if (st != StatusOk) return st;
    }
    out.write(pl.xx, pl.xy, pl.yy, mstep, roi, p);
  } else {
    // With w = 1 there is no window reach, so the planes match the region and the products serve
    // as means.
    const std::int64_t o = std::int64_t{top} * (pl.pstep / 4) + left;
    out.write(pl.xx + o, pl.xy + o, pl.yy + o, pl.pstep, roi, p);
  }
  return StatusOk;
}

// Handles a region whose whole neighbourhood, window reach plus derivative reach, is readable.
// Nothing is framed, so the box filter reads the product planes directly.
template <class S, class O>
StatusCode harrisInMem(const S* src, int sstep, const O& out, ImageSize roi, const HarrisParams& p,
                       std::uint8_t* buffer) {
  using G = HarrisDeriv<S>;
  const HarrisGeom g = harrisGeom(p.w, p.mask);
  const int wd = roi.width + p.w - 1, hd = roi.height + p.w - 1;
  const Planes pl = carve(buffer, wd, hd, sizeof(G));
  harrisDerivatives(offset(src, sstep, -g.hl, -g.hl), sstep, reinterpret_cast<G*>(pl.dx), pl.gstep,
                    reinterpret_cast<G*>(pl.dy), pl.gstep, {wd, hd}, p.kind, p.mask, kInMemAll, S{0}, pl.work);
  harrisProducts(reinterpret_cast<const G*>(pl.dx), reinterpret_cast<const G*>(pl.dy), pl.gstep, pl.xx, pl.xy, pl.yy,
                 pl.pstep, wd, hd);
  if (p.w == 1) {
    out.write(pl.xx, pl.xy, pl.yy, pl.pstep, roi, p);
    return StatusOk;
  }
  // Means: xx into the derivative planes' memory, xy into xx, yy into xy.
  const int mstep = static_cast<int>(ceil32(std::int64_t{4} * roi.width));
  const float zero = 0.0f;
  // Each output lands in memory whose content is already used up, so input and output never share
  // a plane. This holds only in this order: xy may replace xx once xx has been averaged.
  float* outs[3] = {reinterpret_cast<float*>(pl.dx), pl.xx, pl.xy};
  const float* ins[3] = {pl.xx, pl.xy, pl.yy};
  const std::int64_t o = std::int64_t{g.hl} * (pl.pstep / 4) + g.hl;
  for (int i = 0; i < 3; ++i) {
    const StatusCode st =
        ovkiFilterBoxBorder_32f_C1R(ins[i] + o, pl.pstep, outs[i], mstep, roi, {p.w, p.w}, kInMemAll, &zero, pl.work);
    if (st != StatusOk) return st;
  }
  out.write(outs[0], outs[1], outs[2], mstep, roi, p);
  return StatusOk;
}

template <class S, class O>
StatusCode harrisDriver(const S* src, int sstep, const O& dst, ImageSize roi, const HarrisParams& p,
                        BorderType border, S value, std::uint8_t* buffer) {
  const HarrisGeom g = harrisGeom(p.w, p.mask);
  const int W = roi.width, H = roi.height;
  // The strips would leave no interior along one axis, so one bordered call covers everything. For
  // w = 5 and a 3x3 mask the limit is 2 + 2 + 2 = 6 pixels.
  if (g.hl + g.h + 2 * g.d >= W || g.hl + g.h + 2 * g.d >= H) {
    harrisBordered(src, sstep, dst, roi, p, border, value, buffer);
    return StatusOk;
  }
  // A strip is as deep as a pixel can reach past that side: the window, then the derivative. For w
  // = 4 and a 5x5 mask that is 1 + 2 = 3 at the top and left, 2 + 2 = 4 at the bottom and right.
  const int bT = border & BorderInMemTop ? 0 : g.hl + g.d, bL = border & BorderInMemLeft ? 0 : g.hl + g.d;
  const int bB = border & BorderInMemBottom ? 0 : g.h + g.d, bR = border & BorderInMemRight ? 0 : g.h + g.d;
  auto at = [&](int x, int y) { return offset(src, sstep, x, y); };
  auto out = [&](int x, int y) { return dst.at(x, y); };
  const int ih = H - bT - bB, iw = W - bL - bR;
  if (bT) harrisBordered(at(0, 0), sstep, out(0, 0), {W, bT}, p, border | BorderInMemBottom, value, buffer);
  // Side strips span only the rows between the top and bottom strips, so no pixel is computed
  // twice. The added bits lie above the low four and leave the border kind unchanged.
  if (bL) harrisBordered(at(0, bT), sstep, out(0, bT), {bL, ih}, p, border | 0xB0, value, buffer);
  if (bR) harrisBordered(at(W - bR, bT), sstep, out(W - bR, bT), {bR, ih}, p, border | 0x70, value, buffer);
  if (bB) harrisBordered(at(0, H - bB), sstep, out(0, H - bB), {W, bB}, p, border | BorderInMemTop, value, buffer);
  int tile[2];
  harrisSplit({iw, ih}, p.w, std::is_same_v<S, std::uint8_t>, tile);
  for (int y = 0; y < ih; y += tile[1])
    for (int x = 0; x < iw; x += tile[0]) {
      // The last column and row of tiles shrink to what is left of the interior.
      const int tw = iw - x < tile[0] ? iw - x : tile[0], th = ih - y < tile[1] ? ih - y : tile[1];
      harrisInMem(at(bL + x, bT + y), sstep, out(bL + x, bT + y), {tw, th}, p, buffer);
    }
  return StatusOk;
}

// Returns the largest need among the calls the driver can make. It is given no border, so strips
// are counted on all four sides.
StatusCode harrisBufferSize(ImageSize roi, MaskSizeCode mask, int w, DataTypeCode type, int channels, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  if (type != Type8u && type != Type32f) return StatusBadDataType;
  if (channels != 1) return StatusBadChannelNumber;
  if (w < 1) return StatusBadSize;
  const HarrisGeom g = harrisGeom(w, mask);
  const int W = roi.width, H = roi.height;
  std::int64_t best = 0, need = 0;
  auto take = [&](bool inMem, int x, int y) {
    const StatusCode st = callNeed(inMem, x, y, mask, w, type, &need);
    if (st == StatusOk && need > best) best = need;
    return st;
  };
  StatusCode st = StatusOk;
  if (g.hl + g.h + 2 * g.d >= W || g.hl + g.h + 2 * g.d >= H) {
    st = take(false, W, H);
  } else {
    int tile[2];
    harrisSplit(roi, w, type == Type8u, tile);
    // Remainder tiles are measured too. For bytes, w = 5 and a 200 x 100 region, tiles are 96 x 84
    // and the remainders 8 and 16.
    const int rw = W % tile[0], rh = H % tile[1];
    const int calls[8][3] = {{1, tile[0], tile[1]}, {1, tile[0], rh},  {1, rw, tile[1]},       {1, rw, rh},
                             {0, W, g.hl + g.d},    {0, g.hl + g.d, H}, {0, g.h + g.d, H}, {0, W, g.h + g.d}};
    for (const auto& c : calls) {
      // A remainder of 0 means the tiles fit evenly and no such call exists.
      if (c[1] == 0 || c[2] == 0) continue;
      st = take(c[0] != 0, c[1], c[2]);
      if (st != StatusOk) break;
    }
  }
  if (st != StatusOk) return st;
  // Needs are summed in 64 bits so that a large region is reported here rather than wrapping. The
  // size is written only on success.
  if (best > INT32_MAX) return StatusSizeBeyondIntRange;
  *size = static_cast<int>(best);
  return StatusOk;
}

// The template bodies are in this source file, so other files can link only the combinations
// instantiated here. A new pixel type or output needs its own line.
template StatusCode harrisDriver<float, HarrisOut>(const float*, int, const HarrisOut&, ImageSize,
                                                   const HarrisParams&, BorderType, float, std::uint8_t*);
template StatusCode harrisDriver<std::uint8_t, HarrisOut>(const std::uint8_t*, int, const HarrisOut&, ImageSize,
                                                          const HarrisParams&, BorderType, std::uint8_t,
                                                          std::uint8_t*);
template StatusCode harrisDriver<std::uint8_t, LineOut>(const std::uint8_t*, int, const LineOut&, ImageSize,
                                                        const HarrisParams&, BorderType, std::uint8_t, std::uint8_t*);

}  // namespace ovk::vision::feature
