// Antialiasing resize tiles: every type and layout, both interfaces,
// linear, cubic and Lanczos records from enlargements to half-lengths of 11,
// against a double model over the record's own index and weight tables;
// any tiling equal to the whole image for every accepted border word; tiny
// sources in guarded memory; the column passes in their exact order; the
// checks in the family's order; and cv::resize INTER_LINEAR and INTER_AREA.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/resize/spec.h"
#include "ovki.h"

namespace {

using ovk::image::resize::alignedSpec;

enum Kind { kLinear, kCubic, kLanczos2, kLanczos3 };

// p is the address handed to the library and s the aligned one through which the tests read
// fields; both point into spec. wide and dbl remember which init built the record, so that
// bufferSize can choose the matching query.
struct Record {
  bool wide = false, dbl = false;
  std::vector<std::uint8_t> spec, init;
  ResizeSpec* p = nullptr;
  const ResizeSpec* s = nullptr;
};

// Builds a record of the kind for element type T (double: the 64f Inits).
template <class T>
StatusCode build(Record& r, Kind k, ImageSize src, ImageSize dst, bool wide) {
  constexpr bool dbl = std::is_same_v<T, double>;
  const int interp = k == kLinear ? InterpLinear : (k == kCubic ? InterpCubicParam : InterpLanczos);
  int specSize = 0, initSize = 0;
  // Every size the queries may refuse for tiny sources is covered by a
  // generous bound of our own.
  StatusCode q = dbl ? ovkiResizeGetSize_64f(src, dst, interp, 1, &specSize, &initSize)
                     : ovkiResizeGetSize_32f(src, dst, interp, 1, &specSize, &initSize);
  // The bound divides by the smaller destination side, so both sides must be positive. For 1 x 1
  // to 1 x 1 it gives 8 * 2 * (48 + 8) + 4096 = 4992 bytes for the record and 80 for the init
  // buffer.
  if (q != StatusOk) {
    specSize = 8 * (dst.width + dst.height) * (4 * (6 * (src.width + src.height)) / std::min(dst.width, dst.height) + 8) + 4096;
    initSize = 8 * (dst.width + dst.height) + 64;
  }
  // The 64 extra bytes make room for the odd start offsets used below.
  r.spec.assign(static_cast<std::size_t>(specSize) + 64, 0);
  r.init.assign(static_cast<std::size_t>(initSize) + 64, 0);
  // An odd start means that the record begins at an address the library has to align itself, which
  // alignedSpec repeats for the tests.
  r.p = reinterpret_cast<ResizeSpec*>(r.spec.data() + 3);
  r.s = alignedSpec(r.p);
  r.wide = wide;
  r.dbl = dbl;
  std::uint8_t* ib = r.init.data() + 1;
  const ImageSizeL sL{src.width, src.height}, dL{dst.width, dst.height};
  const int lobes = k == kLanczos2 ? 2 : 3;
  // double falls through to Type32f here, so it must be built with wide false, as its callers do.
  const int type = std::is_same_v<T, std::uint8_t> ? Type8u
                   : std::is_same_v<T, std::uint16_t> ? Type16u
                   : std::is_same_v<T, std::int16_t> ? Type16s
                                                      : Type32f;
  // The 64-bit inits take the element type, while the 32-bit ones share one float record among 8u,
  // 16u, 16s and 32f and have separate functions for double.
  if (wide) {
    switch (k) {
      case kLinear: return ovkiResizeAntialiasingLinearInit_L(sL, dL, type, r.p, ib);
      case kCubic: return ovkiResizeAntialiasingCubicInit_L(sL, dL, type, 0.0f, 0.5f, r.p, ib);
      default: return ovkiResizeAntialiasingLanczosInit_L(sL, dL, type, lobes, r.p, ib);
    }
  }
  switch (k) {
    case kLinear:
      return dbl ? ovkiResizeAntialiasingLinearInit_64f(src, dst, r.p, ib) : ovkiResizeAntialiasingLinearInit(src, dst, r.p, ib);
    case kCubic:
      return dbl ? ovkiResizeAntialiasingCubicInit_64f(src, dst, 0.0, 0.5, r.p, ib)
                 : ovkiResizeAntialiasingCubicInit(src, dst, 0.0f, 0.5f, r.p, ib);
    default:
      return dbl ? ovkiResizeAntialiasingLanczosInit_64f(src, dst, lobes, r.p, ib)
                 : ovkiResizeAntialiasingLanczosInit(src, dst, lobes, r.p, ib);
  }
}

// The entry of type T, C channels and interface.
template <class T, int C>
StatusCode call(bool wide, const T* s, std::int64_t ss, T* d, std::int64_t ds, ImagePointL o, ImageSizeL z, int b,
                const ResizeSpec* p, std::uint8_t* buf) {
  // The narrowed copies are made for both interfaces but passed to the 32-bit entries alone, so
  // their values do not matter when wide is set.
  const auto B = static_cast<BorderType>(b);
  const ImagePoint o32{static_cast<int>(o.x), static_cast<int>(o.y)};
  const ImageSize z32{static_cast<int>(z.width), static_cast<int>(z.height)};
  const int s32 = static_cast<int>(ss), d32 = static_cast<int>(ds);
// The choice of type and channel count is made at compile time, so an entry whose pointer type
// does not fit T is discarded instead of failing to compile. A channel count other than 1 or 3
// selects the C4 entry.
#define OVK_PICK(TY, SUF)                                                                                   \
  if constexpr (std::is_same_v<T, TY>) {                                                                    \
    if constexpr (C == 1)                                                                                   \
      return wide ? ovkiResizeAntialiasing_##SUF##_C1R_L(s, ss, d, ds, o, z, B, nullptr, p, buf)            \
                  : ovkiResizeAntialiasing_##SUF##_C1R(s, s32, d, d32, o32, z32, B, nullptr, p, buf);       \
    else if constexpr (C == 3)                                                                              \
      return wide ? ovkiResizeAntialiasing_##SUF##_C3R_L(s, ss, d, ds, o, z, B, nullptr, p, buf)            \
                  : ovkiResizeAntialiasing_##SUF##_C3R(s, s32, d, d32, o32, z32, B, nullptr, p, buf);       \
    else                                                                                                    \
      return wide ? ovkiResizeAntialiasing_##SUF##_C4R_L(s, ss, d, ds, o, z, B, nullptr, p, buf)            \
                  : ovkiResizeAntialiasing_##SUF##_C4R(s, s32, d, d32, o32, z32, B, nullptr, p, buf);       \
  }
  OVK_PICK(std::uint8_t, 8u)
  OVK_PICK(std::uint16_t, 16u)
  OVK_PICK(std::int16_t, 16s)
  OVK_PICK(float, 32f)
#undef OVK_PICK
  if constexpr (std::is_same_v<T, double>) {
    (void)wide, (void)ss, (void)ds, (void)o, (void)z;
    // The double case has a single call, one channel through the 32-bit interface, so wide has no
    // effect on it.
    return ovkiResizeAntialiasing_64f_C1R(s, s32, d, d32, o32, z32, B, nullptr, p, buf);
  }
  return StatusUnsupportedMode;
}

// The buffer query of the record's interface.
std::int64_t bufferSize(const Record& r, ImageSizeL tile, int C) {
  // Both results start at zero, so a query that fails without writing yields an empty buffer and a
  // reported failure, not an indeterminate size.
  std::int64_t n = 0;
  int n32 = 0;
  const ImageSize t32{static_cast<int>(tile.width), static_cast<int>(tile.height)};
  const auto c = static_cast<std::uint32_t>(C);
  // Tiles larger than the destination get the warning.
  const StatusCode st = r.wide  ? ovkiResizeGetBufferSize_L(r.p, tile, c, &n)
                        : r.dbl ? ovkiResizeGetBufferSize_64f(r.p, t32, c, &n32)
                                : ovkiResizeGetBufferSize_32f(r.p, t32, c, &n32);
  EXPECT_TRUE(st == StatusOk || st == StatusRegionReduced) << st;
  return r.wide ? n : n32;
}

// Source origin of a tile: floor(offset x srcReduced / dstReduced).
ImagePointL srcOrigin(const ResizeSpec* s, std::int64_t x, std::int64_t y) {
  // With a ratio of 5 / 2, row 7 gives 35 / 2 = 17.5 and so source row 17. The tile's source
  // pointer must be placed there, because the entries receive the destination offset but a pointer
  // to the tile's own first source pixel.
  return {static_cast<std::int64_t>(std::floor(static_cast<double>(x) * s->axisX.srcReduced / s->axisX.dstReduced)),
          static_cast<std::int64_t>(std::floor(static_cast<double>(s->axisY.srcReduced) * y / s->axisY.dstReduced))};
}

// Source of w x h pixels with a margin of pad pixels on every side (the
// memory an in-memory border reads); pixel (0, 0) at origin.
template <class T, int C>
struct Image {
  int w, h, pad;
  // One element more than the pixels need, so a row step never equals the packed width: 20 pixels
  // of 3 channels without margin give 61. Code that confused the two would read shifted rows.
  std::int64_t stride;  // elements per row
  std::vector<T> data;
  Image(int w_, int h_, int pad_, unsigned seed) : w(w_), h(h_), pad(pad_), stride((w_ + 2 * pad_) * C + 1) {
    data.resize(static_cast<std::size_t>(stride) * (h + 2 * pad));
    // A fixed seed gives the same samples on each run, so a failing position can be reproduced.
    std::mt19937 g(seed);
    for (auto& v : data) {
      // Integer samples span the full range of T, so the negative lobes of the cubic and Lanczos
      // kernels can push sums past the limits and exercise saturation. They are drawn as int
      // because the distribution is not defined for 8-bit types.
      if constexpr (std::is_floating_point_v<T>)
        v = static_cast<T>(std::uniform_real_distribution<double>(-100, 100)(g));
      else
        v = static_cast<T>(std::uniform_int_distribution<int>(std::numeric_limits<T>::min(),
                                                              std::numeric_limits<T>::max())(g));
    }
  }
  // Coordinates from -pad up to w + pad - 1, and likewise for rows, stay inside the storage.
  const T* at(std::int64_t x, std::int64_t y) const { return data.data() + (y + pad) * stride + (x + pad) * C; }
};

// Reference fold: single reflections repeated until inside.
std::int64_t refFold(std::int64_t v, std::int64_t n, int kind) {
  if (kind == BorderReplicate) return std::min(std::max(v, std::int64_t{0}), n - 1);
  // Needed for BorderMirror: with n = 1 the two reflections would turn 1 into -1 and back without
  // end.
  if (n == 1) return 0;
  // One reflection can land beyond the opposite edge, hence the loop. With n = 3 and BorderMirror,
  // -5 becomes 5, then 4 - 5 = -1, then 1. The other mirror rule counts the edge sample twice: -5
  // becomes 4, then 5 - 4 = 1.
  while (v < 0 || v >= n) {
    if (v < 0) v = kind == BorderMirror ? -v : -v - 1;
    if (v >= n) v = kind == BorderMirror ? 2 * (n - 1) - v : 2 * n - 1 - v;
  }
  return v;
}

template <class T>
double weight(const ResizeAxis& a, int half, std::int64_t p, int k) {
  // Row p of the table starts at p * 2 * half. Records for the integer types hold float weights,
  // so only double reads the 64f table.
  if constexpr (std::is_same_v<T, double>)
    return a.coeffs64f[p * 2 * half + k];
  else
    return a.coeffs32f[p * 2 * half + k];
}

// The double model of destination (x, y), channel c, with the border word
// b: taps on a side flagged in memory read the margin.
template <class T, int C>
double model(const Image<T, C>& im, const ResizeSpec* s, std::int64_t x, std::int64_t y, int c, int b, double* mag) {
  // The low four bits select the folding rule and the next four flag the sides whose pixels lie in
  // memory.
  const int kind = b & 0xF;
  const unsigned f = static_cast<unsigned>(b) & 0xF0;
  // Each side is decided separately: a position past a flagged side is returned unchanged and
  // reads the margin, while one past an unflagged side is folded back into the image.
  auto pos = [&](std::int64_t v, std::int64_t n, bool lo, bool hi) {
    if ((v < 0 && lo) || (v >= n && hi)) return v;
    return refFold(v, n, kind);
  };
  const int h = s->supportX, m = s->supportY;
  double sum = 0, a = 0;
  for (int t = 0; t < 2 * m; ++t) {
    // The anchor is tap m - 1, so with m = 3 and index 0 the taps cover rows -2 to 3.
    const std::int64_t ry = pos(s->axisY.index[y] - (m - 1) + t, im.h, f & BorderInMemTop, f & BorderInMemBottom);
    const double wy = weight<T>(s->axisY, m, y, t);
    for (int k = 0; k < 2 * h; ++k) {
      const std::int64_t rx = pos(s->axisX.index[x] - (h - 1) + k, im.w, f & BorderInMemLeft, f & BorderInMemRight);
      const double w = wy * weight<T>(s->axisX, h, x, k), v = static_cast<double>(im.at(rx, ry)[c]);
      sum += w * v;
      // Sums the absolute terms because rounding error grows with them, even where positive and
      // negative products cancel and the result itself is small.
      a += std::fabs(w * v);
    }
  }
  *mag = a;
  return sum;
}

// The integer allowance of one level covers the rounding to a whole number, as the model value
// stays unrounded. The tiny constants keep the floating-point bounds above zero when all samples
// weigh nothing.
template <class T>
double tolerance(double mag) {
  if constexpr (std::is_same_v<T, double>) return 1e-12 * mag + 1e-300;
  if constexpr (std::is_same_v<T, float>) return 1e-5 * mag + 1e-30;
  return 1.0;
}

template <class T>
double expectOf(double v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    // Clamps without rounding: a sum of 260.4 is expected as 255 for 8u, while 100.4 stays 100.4
    // and is matched within the tolerance.
    return std::min<double>(std::max<double>(v, std::numeric_limits<T>::min()), std::numeric_limits<T>::max());
  }
}

// Resizes the whole destination in tiles of tw x th (0: the whole image)
// and returns it (C elements per pixel, rows packed).
template <class T, int C>
std::vector<T> resize(const Image<T, C>& im, const Record& r, int b, bool wide, int tw = 0, int th = 0,
                      StatusCode* last = nullptr) {
  const std::int64_t W = r.s->axisX.dstLen, H = r.s->axisY.dstLen;
  if (tw == 0) tw = static_cast<int>(W);
  if (th == 0) th = static_cast<int>(H);
  std::vector<T> dst(static_cast<std::size_t>(W * H * C), T(0));
  // Sized for a full tile and reused for each one. The extra byte lets the calls below start the
  // buffer at an odd address.
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufferSize(r, {tw, th}, C)) + 1);
  // Tiles at the right and bottom edges keep their full size and leave the clipping to the entry.
  // With W = 11 and tw = 7 the second tile asks for 7 columns where 4 remain, which is why
  // StatusRegionReduced is accepted.
  for (std::int64_t y = 0; y < H; y += th)
    for (std::int64_t x = 0; x < W; x += tw) {
      const ImagePointL so = srcOrigin(r.s, x, y);
      // wide has to agree with the interface that built the record, since a mismatch is answered
      // with StatusSpecMismatch.
      const StatusCode st = call<T, C>(wide, im.at(so.x, so.y), im.stride * static_cast<std::int64_t>(sizeof(T)),
                                       dst.data() + (y * W + x) * C, W * C * static_cast<std::int64_t>(sizeof(T)),
                                       {x, y}, {tw, th}, b, r.p, buf.data() + 1);
      if (last) *last = st;
      EXPECT_TRUE(st == StatusOk || st == StatusRegionReduced) << st;
    }
  return dst;
}

template <class T, int C>
void checkModel(const Image<T, C>& im, const Record& r, const std::vector<T>& d, int b, const char* what) {
  const std::int64_t W = r.s->axisX.dstLen, H = r.s->axisY.dstLen;
  int bad = 0;
  for (std::int64_t y = 0; y < H; ++y)
    for (std::int64_t x = 0; x < W; ++x)
      for (int c = 0; c < C; ++c) {
        double mag = 0;
        const double want = expectOf<T>(model<T, C>(im, r.s, x, y, c, b, &mag));
        const double got = static_cast<double>(d[static_cast<std::size_t>((y * W + x) * C + c)]);
        // Written as a negated comparison so that a NaN counts as a failure. The counter advances
        // on failures alone and limits the messages to three per image.
        if (!(std::fabs(got - want) <= tolerance<T>(mag)) && bad++ < 3)
          ADD_FAILURE() << what << " border " << b << " at " << x << "," << y << "," << c << ": " << got << " vs " << want;
      }
}

struct Case {
  Kind kind;
  ImageSize src, dst;
};

// Half-lengths along x and y (linear: ceil(src / dst) on a reduced axis,
// cubic ceil(2 src / dst), Lanczos ceil(lobes src / dst)): 1 .. 9 and 11,
// with enlargements on either axis.
const Case kCases[] = {
    {kLinear, {20, 13}, {31, 29}},   // 1, 1
    {kLinear, {30, 40}, {20, 10}},   // 2, 4
    {kLinear, {30, 50}, {10, 10}},   // 3, 5
    {kLinear, {40, 60}, {10, 10}},   // 4, 6
    {kLinear, {70, 12}, {10, 25}},   // 7, 1
    {kLinear, {80, 90}, {10, 10}},   // 8, 9
    {kLinear, {110, 33}, {10, 12}},  // 11, 3
    {kCubic, {21, 17}, {40, 33}},    // 2, 2
    {kCubic, {30, 50}, {20, 11}},    // 3, 5
    {kCubic, {45, 25}, {10, 40}},    // 9, 2
    {kLanczos2, {25, 23}, {19, 37}},  // 3, 2
    {kLanczos3, {19, 40}, {33, 12}},  // 3, 10
    {kLanczos3, {40, 18}, {11, 19}},  // 11, 3
};

const int kBorders[] = {BorderReplicate, BorderMirror, BorderMirrorRepeat};

template <class T, int C>
void sweep(bool wide) {
  for (const Case& k : kCases) {
    Record r;
    ASSERT_EQ(build<T>(r, k.kind, k.src, k.dst, wide), StatusOk);
    // No margin is needed because the words in kBorders carry no in-memory flag, so the model
    // folds each outside tap.
    const Image<T, C> im(k.src.width, k.src.height, 0, 7u + k.src.width);
    for (int b : kBorders) {
      const std::vector<T> d = resize<T, C>(im, r, b, wide);
      checkModel<T, C>(im, r, d, b, "sweep");
    }
  }
}

TEST(AntialiasTile, ModelEveryTypeAndLayout) {
  for (bool wide : {false, true}) {
    sweep<std::uint8_t, 1>(wide);
    sweep<std::uint8_t, 3>(wide);
    sweep<std::uint8_t, 4>(wide);
    sweep<std::uint16_t, 1>(wide);
    sweep<std::uint16_t, 3>(wide);
    sweep<std::uint16_t, 4>(wide);
    sweep<std::int16_t, 1>(wide);
    sweep<std::int16_t, 3>(wide);
    sweep<std::int16_t, 4>(wide);
    sweep<float, 1>(wide);
    sweep<float, 3>(wide);
    sweep<float, 4>(wide);
  }
  // Double runs once, because its entry exists for the 32-bit interface and one channel.
  sweep<double, 1>(false);
}

// Tiles of several shapes give the whole image bit for bit, for each
// accepted border word; words with in-memory flags read the margin.
template <class T, int C>
void tiling(Kind kind, ImageSize src, ImageSize dst) {
  Record r;
  ASSERT_EQ(build<T>(r, kind, src, dst, true), StatusOk);
  // The margin of 40 exceeds the largest half-length in these runs, ceil(120 / 7) = 18 for the
  // cubic from 60 to 7, so the flagged sides find their taps inside the allocation.
  const Image<T, C> im(src.width, src.height, 40, 99u);
  // 0xF0 names no folding rule, which works because all four sides are read from memory. The words
  // with some of the flags combine margin reads on those sides with folding on the rest.
  const int words[] = {0x01, 0x03, 0x04, 0x11, 0x13, 0x14, 0xF0, 0xF1, 0xF3, 0xF4, 0xD3, 0x23, 0x41, 0x84, 0xB1};
  // Single pixels, a tall and a wide shape place tile edges at many positions; the shapes larger
  // than the destination in one direction are clipped there.
  const int shapes[][2] = {{7, 5}, {1, 1}, {3, 17}, {16, 2}};
  for (int b : words) {
    const std::vector<T> whole = resize<T, C>(im, r, b, true);
    // The whole image is held against the model first, so the byte comparison that follows ties
    // the tiles to a verified result. Exact equality means that a pixel must not depend on where
    // its tile begins.
    checkModel<T, C>(im, r, whole, b, "whole");
    for (const auto& t : shapes) {
      const std::vector<T> tiled = resize<T, C>(im, r, b, true, t[0], t[1]);
      ASSERT_EQ(std::memcmp(whole.data(), tiled.data(), whole.size() * sizeof(T)), 0)
          << "border " << b << " tile " << t[0] << "x" << t[1];
    }
  }
}

TEST(AntialiasTile, TilesGiveTheWholeImage) {
  tiling<std::uint8_t, 1>(kLinear, {37, 41}, {11, 13});
  tiling<std::uint8_t, 3>(kCubic, {23, 19}, {31, 9});
  tiling<std::uint8_t, 4>(kLanczos3, {50, 12}, {9, 17});
  tiling<std::uint16_t, 1>(kLinear, {90, 20}, {10, 31});
  tiling<std::int16_t, 3>(kLanczos2, {21, 30}, {13, 7});
  tiling<float, 1>(kLinear, {25, 25}, {40, 9});
  tiling<float, 4>(kCubic, {60, 40}, {7, 11});
  tiling<float, 1>(kLinear, {30, 30}, {10, 10});
}

// The 100-to-40-row linear record: ratio 5 / 2, half-length 3, anchors 0,
// 3, 5, 8, one border row at each end; a tile at row 7 starts at source
// row 17.
TEST(AntialiasTile, HundredToFortyRows) {
  Record r;
  // The width stays at 10, so the horizontal pass leaves the samples as they are and the values
  // below come from the rows.
  ASSERT_EQ(build<float>(r, kLinear, {10, 100}, {10, 40}, false), StatusOk);
  EXPECT_EQ(r.s->axisY.srcReduced, 5u);
  EXPECT_EQ(r.s->axisY.dstReduced, 2u);
  EXPECT_EQ(r.s->supportY, 3);
  // Row i is centred at 2.5 i + 0.75, that is 0.75, 3.25, 5.75 and 8.25, whose floors are the four
  // anchors.
  EXPECT_EQ(r.s->axisY.index[0], 0);
  EXPECT_EQ(r.s->axisY.index[1], 3);
  EXPECT_EQ(r.s->axisY.index[2], 5);
  EXPECT_EQ(r.s->axisY.index[3], 8);
  // Row 0 reaches up to row -2, while row 1 starts at row 1 and is inside. At the other end row 39
  // has anchor 98 and reaches row 101, while row 38 ends at row 98.
  EXPECT_EQ(r.s->axisY.headCount, 1u);
  EXPECT_EQ(r.s->axisY.tailCount, 1u);
  ImagePoint s32{};
  ASSERT_EQ(ovkiResizeGetSrcOffset_32f(r.p, {0, 7}, &s32), StatusOk);
  EXPECT_EQ(s32.y, 17);
  // Row 0 under the three rules: taps -2 .. 3 fold to 2 1 0 1 2 3, 1 0 0 1 2
  // 3 and 0 0 0 1 2 3. A source whose rows are constants shows them.
  Image<float, 1> im(10, 100, 0, 1u);
  // Rows 0 to 3 hold 1, 16, 256 and 4096, so moving a weight to another row changes the sum
  // clearly. The cast is valid because the storage behind at is not const.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 10; ++x) const_cast<float*>(im.at(x, y))[0] = static_cast<float>(1 << (y < 4 ? 4 * y : 0));
  for (int b : kBorders) {
    const std::vector<float> d = resize<float, 1>(im, r, b, false, 10, 1);
    // The lines are ordered replicate, mirror, mirror with repeated edge, matching the selection
    // below.
    const int rows[3][6] = {{0, 0, 0, 1, 2, 3}, {2, 1, 0, 1, 2, 3}, {1, 0, 0, 1, 2, 3}};
    const int* rw = rows[b == BorderReplicate ? 0 : (b == BorderMirror ? 1 : 2)];
    double want = 0;
    // Row 0 uses the first six weights, about 0, 0.12, 0.28, 0.36, 0.2 and 0.04. Under
    // BorderMirror they give 1.92 + 0.28 + 5.76 + 51.2 + 163.84 = 223, under BorderReplicate
    // 221.2.
    for (int t = 0; t < 6; ++t) want += r.s->axisY.coeffs32f[t] * static_cast<double>(1 << (4 * rw[t]));
    EXPECT_NEAR(d[0], want, 1e-5 * want) << b;
  }
}

// One-row and one-column sources and strong reductions under the mirror
// rules: the source sits in guarded memory, exactly its pixels.
template <class T, int C>
void tiny(Kind kind, ImageSize src, ImageSize dst, int b) {
  Record r;
  ASSERT_EQ(build<T>(r, kind, src, dst, false), StatusOk);
  const Image<T, C> im(src.width, src.height, 0, 5u);
  // With no margin the block holds the rows and the one spare element that stride adds to each.
  const std::size_t n = static_cast<std::size_t>(im.stride) * src.height;
  ovktest::Guarded<T> g(n);
  std::memcpy(g.data(), im.data.data(), n * sizeof(T));
  std::vector<T> d(static_cast<std::size_t>(dst.width) * dst.height * C);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufferSize(r, {dst.width, dst.height}, C)));
  // Called directly and not through resize, because the source pointer must be the guarded copy
  // and the status must be StatusOk without clipping.
  const StatusCode st = call<T, C>(false, g.data(), im.stride * static_cast<std::int64_t>(sizeof(T)), d.data(),
                                   dst.width * C * static_cast<std::int64_t>(sizeof(T)), ImagePointL{0, 0},
                                   ImageSizeL{dst.width, dst.height}, b, r.p, buf.data());
  ASSERT_EQ(st, StatusOk);
  // The model reads im, which holds the same samples as the guarded copy.
  checkModel<T, C>(im, r, d, b, "tiny");
}

TEST(AntialiasTile, TinySourcesReadOnlyTheSource) {
  for (int b : kBorders) {
    tiny<std::uint8_t, 1>(kLinear, {1, 1}, {1, 1}, b);
    tiny<std::uint8_t, 1>(kLanczos3, {1, 9}, {3, 2}, b);
    tiny<std::uint8_t, 3>(kCubic, {9, 1}, {2, 5}, b);
    tiny<std::uint16_t, 1>(kLinear, {2, 2}, {1, 1}, b);
    // Reducing 40 columns to 1 with three lobes gives a half-length of 120 and taps from -100 to
    // 139, so the mirror rules reflect repeatedly: -100 becomes 100, then 78 - 100 = -22, then 22.
    tiny<float, 4>(kLanczos3, {40, 3}, {1, 1}, b);
    tiny<float, 1>(kLinear, {64, 2}, {3, 1}, b);
    tiny<double, 1>(kCubic, {1, 30}, {4, 2}, b);
    tiny<std::int16_t, 1>(kLinear, {1, 1}, {5, 3}, b);
  }
}

// Column passes in their order. Rows of 50 columns resized to 50 keep
// their samples exactly (one tap of weight 1), so each destination pixel
// is the vertical pass alone over the record's weights.
template <class T>
float colModel(const float* w, const float* r, int m) {
  // Float addition is not associative, so the grouping of the terms is part of the expected
  // result. One to three tap pairs have fixed forms; from m = 4 on, float and the integer types
  // add in different orders.
  const int K = 2 * m;
  // Interpolates from the right-hand weight alone, relying on the two weights adding up to 1.
  if (m == 1) return std::fma(w[1], r[1] - r[0], r[0]);
  if (m == 2) return std::fma(w[0], r[0], w[1] * r[1]) + std::fma(w[2], r[2], w[3] * r[3]);
  if (m == 3)
    return (std::fma(w[0], r[0], w[1] * r[1]) + std::fma(w[2], r[2], w[3] * r[3])) + std::fma(w[4], r[4], w[5] * r[5]);
  if constexpr (std::is_same_v<T, float>) {
    float a = 0;
    // One fused step per row, in row order, starting from zero.
    for (int k = 0; k < K; ++k) a = std::fma(w[k], r[k], a);
    return a;
  } else {
    // The taps are taken in blocks of four. K is even, so the remainder is 0 or 2: m = 4 leaves
    // nothing, while m = 5 has K = 10, B = 8 and one pair for the last step.
    const int B = K & ~3;
    float S = 0;
    if (B >= 4) S = std::fma(w[0], r[0], w[1] * r[1]) + std::fma(w[2], r[2], w[3] * r[3]);
    for (int k = 4; k < B; k += 4) {
      // The running sum joins the first pair of the block before the second pair is added; adding
      // both pairs first could round differently.
      const float p = std::fma(w[k], r[k], w[k + 1] * r[k + 1]) + S;
      S = p + std::fma(w[k + 2], r[k + 2], w[k + 3] * r[k + 3]);
    }
    if (K - B == 2) S = std::fma(w[K - 1], r[K - 1], std::fma(w[K - 2], r[K - 2], S));
    return S;
  }
}

template <class T>
void columnOrder(int srcH, int dstH, int wantM) {
  Record r;
  ASSERT_EQ(build<T>(r, kLinear, {50, srcH}, {50, dstH}, false), StatusOk);
  // The half-length fixes the branch of colModel and the length of a weight row, so a different
  // value would make the comparison below meaningless.
  ASSERT_EQ(r.s->supportY, wantM);
  ASSERT_EQ(r.s->supportX, 1);
  const Image<T, 1> im(50, srcH, 0, 11u);
  const std::vector<T> d = resize<T, 1>(im, r, BorderMirror, false);
  const int m = wantM;
  for (int y = 0; y < dstH; ++y) {
    // Border rows take the frame path (a fused vertical sum); inner rows
    // the column pass.
    if (y < static_cast<int>(r.s->axisY.headCount) || y >= dstH - static_cast<int>(r.s->axisY.tailCount)) continue;
    // Border columns are skipped as the border rows are, leaving pixels whose taps lie inside the
    // source.
    for (int x = static_cast<int>(r.s->axisX.headCount); x < 50 - static_cast<int>(r.s->axisX.tailCount); ++x) {
      // 32 entries suffice because the largest half-length passed in is 9, which needs 18.
      float rows[32];
      for (int t = 0; t < 2 * m; ++t) rows[t] = static_cast<float>(im.at(x, r.s->axisY.index[y] - (m - 1) + t)[0]);
      const float v = colModel<T>(r.s->axisY.coeffs32f + 2 * m * y, rows, m);
      T want;
      if constexpr (std::is_floating_point_v<T>)
        want = v;
      else
        want = static_cast<T>(std::min<float>(std::max<float>(std::nearbyint(v), std::numeric_limits<T>::min()),
                                              std::numeric_limits<T>::max()));
      // Compares bytes, so a float result may not differ in its last bit.
      ASSERT_EQ(std::memcmp(&want, &d[static_cast<std::size_t>(y) * 50 + x], sizeof(T)), 0)
          << "m " << m << " at " << x << "," << y;
    }
  }
}

TEST(AntialiasTile, ColumnPassesInTheirOrder) {
  // Each entry is source height, destination height and half-length. They reach the three fixed
  // forms, blocks without remainder at m = 4, and blocks with a trailing pair at m = 5 and m = 9.
  const int cases[][3] = {{30, 40, 1}, {40, 20, 2}, {60, 20, 3}, {80, 20, 4}, {100, 20, 5}, {180, 20, 9}};
  for (const auto& c : cases) {
    columnOrder<std::uint8_t>(c[0], c[1], c[2]);
    columnOrder<std::uint16_t>(c[0], c[1], c[2]);
    columnOrder<std::int16_t>(c[0], c[1], c[2]);
    columnOrder<float>(c[0], c[1], c[2]);
  }
}

// The checks, in their order; nothing written on an error.
TEST(AntialiasTile, Checks) {
  Record r, rl, plain, r64;
  ASSERT_EQ(build<std::uint16_t>(r, kLinear, {20, 20}, {10, 10}, false), StatusOk);
  ASSERT_EQ(build<std::uint16_t>(rl, kLinear, {20, 20}, {10, 10}, true), StatusOk);
  ASSERT_EQ(build<double>(r64, kLinear, {20, 20}, {10, 10}, false), StatusOk);
  {
    // Builds a record without antialiasing, which a later call must refuse although its sizes are
    // the same.
    int ss = 0, is = 0;
    ASSERT_EQ(ovkiResizeGetSize_32f({20, 20}, {10, 10}, InterpLinear, 0, &ss, &is), StatusOk);
    plain.spec.assign(static_cast<std::size_t>(ss), 0);
    plain.p = reinterpret_cast<ResizeSpec*>(plain.spec.data());
    ASSERT_EQ(ovkiResizeLinearInit_32f({20, 20}, {10, 10}, plain.p), StatusOk);
  }
  // The source has a margin of 4 pixels: the in-memory words read it.
  std::vector<std::uint16_t> src(28 * 28, 7), dst(10 * 10, 0xABCD);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufferSize(r, {10, 10}, 1)));
  const std::vector<std::uint16_t> before = dst;
  // The destination step is fixed at 20 bytes, ten 16-bit samples, which is the packed width of
  // dst.
  auto run = [&](const std::uint16_t* s, int ss, std::uint16_t* d, ImagePoint o, ImageSize z, int b, const ResizeSpec* p,
                 std::uint8_t* bf) {
    return ovkiResizeAntialiasing_16u_C1R(s, ss, d, 20, o, z, static_cast<BorderType>(b), nullptr, p, bf);
  };
  // Pixel (0, 0) lies 4 rows and 4 columns into the block, and the step of 56 bytes is 28 samples.
  // Reducing 20 to 10 has half-length 2 and reaches one pixel outside, well within the margin.
  const std::uint16_t* S = src.data() + 4 * 28 + 4;
  std::uint16_t* D = dst.data();
  // This call has several errors at once, so its status shows that the border word is judged
  // before the null pointers.
  EXPECT_EQ(run(nullptr, 56, nullptr, {0, 0}, {10, 10}, 0x1F0, nullptr, nullptr), StatusBadBorderType);
  EXPECT_EQ(run(nullptr, 56, D, {0, 0}, {10, 10}, 0xF0, r.p, buf.data()), StatusNullPointer);
  // 0x10 flags one side and names no rule for the others, unlike 0xF0. The last two words have
  // bits set outside the low byte.
  for (int b : {0x00, 0x02, 0x06, 0x10, 0xF2, 0xF6, -1, 0x100})
    EXPECT_EQ(run(S, 56, D, {0, 0}, {10, 10}, b, r.p, buf.data()), StatusBadBorderType) << b;
  EXPECT_EQ(run(S, 56, D, {0, 0}, {10, 10}, BorderMirror, r.p, nullptr), StatusNullPointer);
  EXPECT_EQ(run(S, 56, D, {0, 0}, {10, 10}, BorderMirror, nullptr, buf.data()), StatusNullPointer);
  // A zero width takes precedence over the negative height.
  EXPECT_EQ(run(S, 56, D, {0, 0}, {0, -5}, BorderMirror, r.p, buf.data()), StatusNothingToDo);
  // The negative width is kept while the record varies: a record of another interface or precision
  // is reported first, and StatusBadSize appears once the record fits.
  EXPECT_EQ(run(S, 56, D, {0, 0}, {-5, 3}, BorderMirror, rl.p, buf.data()), StatusSpecMismatch);
  EXPECT_EQ(run(S, 56, D, {0, 0}, {-5, 3}, BorderMirror, r64.p, buf.data()), StatusSpecMismatch);
  EXPECT_EQ(run(S, 56, D, {0, 0}, {-5, 3}, BorderMirror, r.p, buf.data()), StatusBadSize);
  EXPECT_EQ(run(S, 3, D, {0, 0}, {10, 10}, BorderMirror, r.p, buf.data()), StatusBadStep);
  // Offset 10 is the first column outside a destination 10 wide.
  EXPECT_EQ(run(S, 56, D, {10, 0}, {1, 1}, BorderMirror, r.p, buf.data()), StatusOutOfRange);
  EXPECT_EQ(run(S, 56, D, {0, -1}, {1, 1}, BorderMirror, r.p, buf.data()), StatusOutOfRange);
  EXPECT_EQ(run(S, 56, D, {0, 0}, {10, 10}, BorderMirror, plain.p, buf.data()), StatusUnsupportedMode);
  // Must come before the accepted words further down, as those calls write to dst.
  EXPECT_EQ(dst, before);
  EXPECT_EQ(ovkiResizeAntialiasing_16u_C1R_L(S, 56, D, 20, {0, 0}, {10, 10}, BorderMirror, nullptr, r.p, buf.data()),
            StatusSpecMismatch);
  EXPECT_EQ(dst, before);
  for (int b : {0x11, 0x13, 0x14, 0xF1, 0xF3, 0xF4, 0xD3})
    EXPECT_EQ(run(S, 56, D, {0, 0}, {10, 10}, b, r.p, buf.data()), StatusOk) << b;
  // An 8u source step of 3 runs; the tile reaching past the edge is clipped.
  {
    Record r8;
    ASSERT_EQ(build<std::uint8_t>(r8, kLinear, {3, 4}, {2, 2}, false), StatusOk);
    std::vector<std::uint8_t> s8(12, 9), d8(16, 0);
    // Sized for a 3 x 3 tile although the destination is 2 x 2, so that one buffer also serves the
    // oversized call at the end of this block.
    std::vector<std::uint8_t> b8(static_cast<std::size_t>(bufferSize(r8, {3, 3}, 1)));
    EXPECT_EQ(ovkiResizeAntialiasing_8u_C1R(s8.data(), 3, d8.data(), 4, {0, 0}, {2, 2}, BorderReplicate, nullptr, r8.p,
                                            b8.data()),
              StatusOk);
    // Normalised weights leave a constant image unchanged, so 9 stays 9.
    EXPECT_EQ(d8[0], 9);
    // Column 1 of the destination starts at source column floor(1 x 3 / 2).
    EXPECT_EQ(ovkiResizeAntialiasing_8u_C1R(s8.data() + 1, 3, d8.data() + 1, 4, {1, 0}, {2, 2}, BorderReplicate, nullptr,
                                            r8.p, b8.data()),
              StatusOk);
    EXPECT_EQ(ovkiResizeAntialiasing_8u_C1R(s8.data(), 3, d8.data(), 4, {0, 0}, {3, 2}, BorderReplicate, nullptr, r8.p,
                                            b8.data()),
              StatusRegionReduced);
  }
  // A 64-bit tile size far beyond the destination is clipped.
  {
    std::vector<std::uint8_t> bl(static_cast<std::size_t>(bufferSize(rl, {10, 10}, 1)));
    // One pixel is left at offset 9 of 10. The sum 9 + INT64_MAX does not fit in 64 bits, so the
    // clipping cannot rest on adding offset and size.
    EXPECT_EQ(ovkiResizeAntialiasing_16u_C1R_L(S, 56, D, 20, {9, 9}, {INT64_MAX, INT64_MAX}, BorderMirror, nullptr,
                                               rl.p, bl.data()),
              StatusRegionReduced);
  }
  // The 64-bit-size Inits.
  std::vector<std::uint8_t> spec(1 << 16, 0), init(4096, 0);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  const std::vector<std::uint8_t> clean = spec;
  EXPECT_EQ(ovkiResizeAntialiasingLanczosInit_L({20, 20}, {10, 10}, Type8u, 4, p, init.data()), StatusUnsupportedMode);
  // Repeats the refused lobe count with a null init buffer, which shows that pointers are checked
  // first.
  EXPECT_EQ(ovkiResizeAntialiasingLanczosInit_L({20, 20}, {10, 10}, Type8u, 4, p, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiResizeAntialiasingLanczosInit_L({20, 20}, {10, 10}, Type64f, 3, p, init.data()), StatusBadDataType);
  // 1 << 25 itself fits in an int, so the accepted width ends below the int limit.
  EXPECT_EQ(ovkiResizeAntialiasingLinearInit_L({1 << 25, 20}, {10, 10}, Type8u, p, init.data()),
            StatusSizeBeyondIntRange);
  // The zero source height outranks the negative destination width, which the next call reports
  // once the zero is gone.
  EXPECT_EQ(ovkiResizeAntialiasingCubicInit_L({20, 0}, {-1, 10}, Type8u, 0, 0.5f, p, init.data()), StatusNothingToDo);
  EXPECT_EQ(ovkiResizeAntialiasingCubicInit_L({20, 20}, {-1, 10}, Type8u, 0, 0.5f, p, init.data()), StatusBadSize);
  EXPECT_EQ(spec, clean);
  // The accepted init comes last because it writes to spec, which has just been compared with its
  // clean copy.
  EXPECT_EQ(ovkiResizeAntialiasingLanczosInit_L({1, 1}, {1, 1}, Type32f, 2, p, init.data()), StatusOk);
}

// Against cv::resize: a linear record that enlarges is bilinear
// interpolation with OpenCV's pixel-centre convention and the replicated
// border (32f within 1e-4, 8u within 1 of OpenCV's 11-bit fixed point). A
// reduction is a triangle filter stretched by the ratio, wider than
// INTER_AREA's box: on this smooth image they differ by at most two levels
// (1.6 in 32f, 2 in 8u).
TEST(AntialiasTile, AgainstOpenCv) {
  const int sw = 37, sh = 29, ew = 80, eh = 61, rw = 12, rh = 9;
  // The Mat constructor takes rows before columns, while the sizes given to cv::resize below are
  // width before height.
  cv::Mat f(sh, sw, CV_32F), u(sh, sw, CV_8U);
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      // The values stay between 40 and 160, far from the 8u limits, so clamping plays no part in
      // the differences.
      f.at<float>(y, x) = static_cast<float>(100 + 60 * std::sin(0.2 * x) * std::cos(0.17 * y));
      u.at<std::uint8_t>(y, x) = static_cast<std::uint8_t>(std::lround(f.at<float>(y, x)));
    }
  // Uses EXPECT throughout because the lambda returns a Mat, and ASSERT would need a void return.
  auto ours = [&](const cv::Mat& m, int dw, int dh) {
    Record r;
    const bool is8 = m.type() == CV_8U;
    EXPECT_EQ(is8 ? build<std::uint8_t>(r, kLinear, {sw, sh}, {dw, dh}, false)
                  : build<float>(r, kLinear, {sw, sh}, {dw, dh}, false),
              StatusOk);
    cv::Mat d(dh, dw, m.type());
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufferSize(r, {dw, dh}, 1)));
    const StatusCode st =
        is8 ? ovkiResizeAntialiasing_8u_C1R(m.ptr<std::uint8_t>(), static_cast<int>(m.step), d.ptr<std::uint8_t>(),
                                            static_cast<int>(d.step), {0, 0}, {dw, dh}, BorderReplicate, nullptr, r.p,
                                            buf.data())
            : ovkiResizeAntialiasing_32f_C1R(m.ptr<float>(), static_cast<int>(m.step), d.ptr<float>(),
                                             static_cast<int>(d.step), {0, 0}, {dw, dh}, BorderReplicate, nullptr, r.p,
                                             buf.data());
    EXPECT_EQ(st, StatusOk);
    return d;
  };
  // Gives the largest absolute difference of a single pixel, computed in double for both element
  // types.
  auto maxDiff = [](const cv::Mat& a, const cv::Mat& b) {
    cv::Mat fa, fb;
    a.convertTo(fa, CV_64F);
    b.convertTo(fb, CV_64F);
    return cv::norm(fa, fb, cv::NORM_INF);
  };
  cv::Mat cvf, cvu, cva, cvau;
  cv::resize(f, cvf, {ew, eh}, 0, 0, cv::INTER_LINEAR);
  cv::resize(u, cvu, {ew, eh}, 0, 0, cv::INTER_LINEAR);
  EXPECT_LE(maxDiff(ours(f, ew, eh), cvf), 1e-4);
  EXPECT_LE(maxDiff(ours(u, ew, eh), cvu), 1.0);
  cv::resize(f, cva, {rw, rh}, 0, 0, cv::INTER_AREA);
  cv::resize(u, cvau, {rw, rh}, 0, 0, cv::INTER_AREA);
  const double df = maxDiff(ours(f, rw, rh), cva), du = maxDiff(ours(u, rw, rh), cvau);
  EXPECT_LE(df, 2.0);
  EXPECT_LE(du, 2.0);
  // Stores the measured difference in the test report, so a change that stays below the limit can
  // still be seen.
  RecordProperty("area_difference_32f", std::to_string(df));
}

}  // namespace
