// The chroma-subsampled resizes (two-plane 4:2:0, packed 4:2:2, one-call
// YCbCr 4:2:2), the 8-bit resize filter and the bilinear warps: every
// record, init and work buffer at exactly its queried size against a guard
// page (work_buffer_exact.h), with tiles of one pixel pair, one row, one
// column and inner parts.
#include <cstdint>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// Labels a source and destination pair, for example "32x24->10x6".
std::string pairName(int sw, int sh, int dw, int dh) {
  return std::to_string(sw) + "x" + std::to_string(sh) + "->" + std::to_string(dw) + "x" + std::to_string(dh);
}

// Tiles with even offsets (chroma pairs).
std::vector<ImageRect> evenTiles(int w, int h) {
  // Whole image, one 2x2 block, the top two rows and the left two columns. Width and height must
  // be at least 2 for these to fit; at 2x2 all four are the same tile.
  std::vector<ImageRect> t = {{0, 0, w, h}, {0, 0, 2, 2}, {0, 0, w, 2}, {0, 0, 2, h}};
  // A tile from near the centre to the bottom-right corner, with its offset rounded down to even.
  // For 10x6 the halves 5 and 3 become 4 and 2, giving {4, 2, 6, 4}. Below 4 the rounded offset
  // would be 0.
  if (w >= 4 && h >= 4) t.push_back({(w / 2) & ~1, (h / 2) & ~1, w - ((w / 2) & ~1), h - ((h / 2) & ~1)});
  // A 2x2 tile that touches no edge: it covers 2 and 3 in each direction, so at least 6 pixels are
  // needed to leave some on the far side.
  if (w >= 6 && h >= 6) t.push_back({2, 2, 2, 2});
  return t;
}

// Source width and height, then destination width and height. All are even and at least 2, as
// half-size chroma and evenTiles require. The pairs shrink, enlarge, keep the size, or do one of
// these in one direction and another in the other, as 40x4 to 4x40 does.
const int kYuvPairs[][4] = {{2, 2, 2, 2},   {4, 4, 2, 2},   {16, 2, 4, 2}, {2, 16, 2, 4},  {32, 24, 10, 6},
                            {12, 12, 40, 30}, {64, 64, 2, 2}, {20, 8, 8, 20}, {6, 6, 18, 2}, {40, 4, 4, 40},
                            {1200, 4, 700, 2}, {300, 2, 1100, 6}};

// Each case goes through size query, Init and border query once, then per tile through the buffer
// query, the source offset and the resize. Refused pairs return quietly, so ran counts the cases
// that got past Init, super in [0] and Lanczos in [1].
TEST(WorkBufferExact, ResizeYuv420) {
  int ran[2] = {0, 0};
  for (const auto& p : kYuvPairs)
    for (int kind : {InterpSuper, InterpLanczos})
      for (int lobes : {2, 3}) {
        // Lobes matter to Lanczos alone, so super runs once instead of twice.
        if (kind == InterpSuper && lobes == 3) continue;
        runPlaced("ResizeYUV420 " + std::string(kind == InterpSuper ? "super " : "lanczos") +
                      (kind == InterpLanczos ? std::to_string(lobes) + " " : "") + pairName(p[0], p[1], p[2], p[3]),
                  [&](Arena& a) {
                    const ImageSize s{p[0], p[1]}, d{p[2], p[3]};
                    int specB = 0, initB = 0;
                    if (ovkiResizeYUV420GetSize(s, d, kind, 0, &specB, &initB) != StatusOk) return;
                    auto* spec = reinterpret_cast<Yuv420ResizeSpec*>(a.get(specB));
                    // Only the Lanczos Init takes the init buffer, at exactly initB bytes.
                    const StatusCode st = kind == InterpSuper ? ovkiResizeYUV420SuperInit(s, d, spec)
                                                              : ovkiResizeYUV420LanczosInit(s, d, lobes, spec, a.get(initB));
                    if (st != StatusOk) return;
                    ++ran[kind == InterpLanczos];
                    BorderWidths bw{};
                    ASSERT_EQ(ovkiResizeYUV420GetBorderSize(spec, &bw), StatusOk);
                    // The sum of all four border widths plus 4 is larger than any one of them, so
                    // the same margin can be used on every side.
                    const int m = static_cast<int>(bw.left + bw.top + bw.right + bw.bottom) + 4;
                    // Chroma has half the luma size in both directions, so m luma pixels of margin
                    // are m / 2 chroma pairs per side, or m in total. Each pair is two elements of
                    // one pixel.
                    Img<uint8_t> y(s.width + 2 * m, s.height + 2 * m, 1), uv(s.width / 2 + m, s.height / 2 + m, 2);
                    Img<uint8_t> dy(d.width, d.height, 1), duv(d.width / 2 + 1, d.height / 2 + 1, 2);
                    for (const ImageRect& t : evenTiles(d.width, d.height)) {
                      int bufB = 0;
                      ASSERT_EQ(ovkiResizeYUV420GetBufferSize(spec, {t.width, t.height}, &bufB), StatusOk);
                      ImagePoint so{};
                      ASSERT_EQ(ovkiResizeYUV420GetSrcOffset(spec, {t.x, t.y}, &so), StatusOk);
                      // The source pointer must be moved to where this tile's data starts, as
                      // reported by GetSrcOffset, on top of the margin.
                      const uint8_t* py = y.data() + (m + so.y) * y.stride + m + so.x;
                      // The same point in the chroma plane, with two elements per pair. For m = 8
                      // and so = (4, 2), luma is at row 10, element 12, and chroma at row 5,
                      // element 2 * (4 + 2) = 12.
                      const uint8_t* puv = uv.data() + (m / 2 + so.y / 2) * uv.stride + 2 * (m / 2 + so.x / 2);
                      uint8_t* qy = dy.data() + t.y * dy.stride + t.x;
                      // t.x / 2 pairs of two elements come to t.x elements when t.x is even, so
                      // the tile at (4, 2) starts at chroma row 1, element 4. An odd offset would
                      // land in the middle of a pair, which is why evenTiles rounds.
                      uint8_t* quv = duv.data() + t.y / 2 * duv.stride + t.x;
                      StatusCode r;
                      if (kind == InterpSuper)
                        r = ovkiResizeYUV420Super_8u_P2R(py, y.step(), puv, uv.step(), qy, dy.step(), quv, duv.step(),
                                                         {t.x, t.y}, {t.width, t.height}, spec, a.get(bufB));
                      else
                        for (BorderType b : {BorderType(BorderReplicate), BorderType(BorderInMemAll)}) {
                          r = ovkiResizeYUV420Lanczos_8u_P2R(py, y.step(), puv, uv.step(), qy, dy.step(), quv,
                                                             duv.step(), {t.x, t.y}, {t.width, t.height}, b, nullptr,
                                                             spec, a.get(bufB));
                          // Checked inside the loop because the next border word overwrites r.
                          // Codes above StatusOk are accepted too.
                          EXPECT_GE(r, StatusOk) << b;
                        }
                      EXPECT_GE(r, StatusOk) << t.x << "," << t.y << " " << t.width << "x" << t.height;
                    }
                  });
      }
  // Without these two checks the test would pass even if every pair had been refused.
  EXPECT_GT(ran[0], 0);
  EXPECT_GT(ran[1], 0);
}

TEST(WorkBufferExact, ResizeYuv422) {
  int ran[2] = {0, 0};
  for (const auto& p : kYuvPairs)
    for (int kind : {InterpNearest, InterpLinear})
      runPlaced("ResizeYUV422 " + std::to_string(kind) + " " + pairName(p[0], p[1], p[2], p[3]), [&](Arena& a) {
        const ImageSize s{p[0], p[1]}, d{p[2], p[3]};
        int specB = 0, initB = 0;
        if (ovkiResizeYUV422GetSize(s, d, kind, 0, &specB, &initB) != StatusOk) return;
        auto* spec = reinterpret_cast<Yuv422ResizeSpec*>(a.get(specB));
        // Both Inits share a signature, so the conditional picks one. Just negative codes end the
        // case; positive ones go on to the resize.
        if ((kind == InterpNearest ? ovkiResizeYUV422NearestInit : ovkiResizeYUV422LinearInit)(s, d, spec) < 0) return;
        ++ran[kind == InterpLinear];
        // A fixed margin, as no border size is queried here. It is even, so the shifted start
        // keeps its place within the two-pixel chroma pair.
        const int m = 4;
        Img<uint8_t> src(s.width + 2 * m, s.height + 2 * m, 2), dst(d.width, d.height, 2);
        for (const ImageRect& t : evenTiles(d.width, d.height)) {
          int bufB = 0;
          ASSERT_EQ(ovkiResizeYUV422GetBufSize(spec, {t.width, t.height}, &bufB), StatusOk);
          ImagePoint so{};
          ASSERT_EQ(ovkiResizeYUV422GetSrcOffset(spec, {t.x, t.y}, &so), StatusOk);
          // Packed 4:2:2 holds two elements per pixel, hence the factor 2 on the horizontal
          // offset: with so.x = 2 the row starts at element 12.
          const uint8_t* ps = src.data() + (m + so.y) * src.stride + 2 * (m + so.x);
          uint8_t* pd = dst.data() + t.y * dst.stride + 2 * t.x;
          // Nearest has no border arguments and runs once per tile; linear runs once for each of
          // the two border words.
          if (kind == InterpNearest) {
            EXPECT_GE(ovkiResizeYUV422Nearest_8u_C2R(ps, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height},
                                                     spec, a.get(bufB)),
                      StatusOk);
          } else {
            for (BorderType b : {BorderType(BorderReplicate), BorderType(BorderInMemAll)})
              EXPECT_GE(ovkiResizeYUV422Linear_8u_C2R(ps, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height},
                                                      b, nullptr, spec, a.get(bufB)),
                        StatusOk)
                  << b;
          }
        }
      });
  EXPECT_GT(ran[0], 0);
  EXPECT_GT(ran[1], 0);
}

// This resize keeps no spec: one query gives the work size for a source region, destination size
// and kind, and the single call receives the same three.
TEST(WorkBufferExact, ResizeYCbCr422) {
  int ran = 0;
  for (const auto& p : kYuvPairs)
    for (int kind : {InterpNearest, InterpLinear, InterpCubic, InterpCubicParam, InterpLanczos})
      runPlaced("ResizeYCbCr422 " + std::to_string(kind) + " " + pairName(p[0], p[1], p[2], p[3]), [&](Arena& a) {
        const ImageSize s{p[0], p[1]};
        Img<uint8_t> src(s.width, s.height, 2);
        // Whole image, one pixel pair, and the right part from an even column. For width 6, 6 / 2
        // = 3 is rounded down to 2, giving a region 4 wide; for width 2 the offset is 0 and the
        // region is the whole image.
        for (const ImageRect roi : {ImageRect{0, 0, s.width, s.height}, ImageRect{0, 0, 2, 1},
                                    ImageRect{s.width / 2 & ~1, 0, s.width - (s.width / 2 & ~1), s.height}})
          for (const ImageSize d : {ImageSize{p[2], p[3]}, ImageSize{2, 1}, ImageSize{2, p[3]}, ImageSize{p[2], 1}}) {
            int bytes = 0;
            // Skips just this combination, so the other regions and sizes still run.
            if (ovkiResizeYCbCr422GetBufSize(roi, d, kind, &bytes) != StatusOk) continue;
            ++ran;
            Img<uint8_t> dst(d.width, d.height, 2);
            EXPECT_GE(ovkiResizeYCbCr422_8u_C2R(src.data(), s, src.step(), roi, dst.data(), dst.step(), d, kind,
                                                a.get(bytes)),
                      StatusOk);
          }
      });
  EXPECT_GT(ran, 0);
}

// The state is the only block whose size is queried, and the filter call takes no separate work
// buffer. Query, Init and filter must all return exactly StatusOk for each pair, so nothing is
// skipped. Odd sizes and 1x1 are included since there is no chroma here.
TEST(WorkBufferExact, ResizeFilter) {
  const int pairs[][4] = {{1, 1, 1, 1},  {1, 1, 7, 5},   {7, 5, 1, 1},   {1, 9, 3, 2},  {9, 1, 2, 3},
                          {20, 10, 10, 5}, {10, 5, 20, 10}, {33, 7, 11, 21}, {64, 3, 7, 9}, {11, 10, 10, 11},
                          {2000, 3, 1000, 2}, {3, 2000, 2, 1000}, {700, 2, 2100, 3}};
  for (const auto& p : pairs)
    for (ResizeFilterKind kind : {ResizeFilterHann, ResizeFilterLanczos})
      runPlaced("ResizeFilter " + std::to_string(kind) + " " + pairName(p[0], p[1], p[2], p[3]), [&](Arena& a) {
        const ImageSize s{p[0], p[1]}, d{p[2], p[3]};
        int bytes = 0;
        ASSERT_EQ(ovkiResizeFilterGetSize_8u_C1R(s, d, kind, &bytes), StatusOk);
        auto* st = reinterpret_cast<ResizeFilterState*>(a.get(bytes));
        ASSERT_EQ(ovkiResizeFilterInit_8u_C1R(st, s, d, kind), StatusOk);
        Img<uint8_t> src(s.width, s.height, 1), dst(d.width, d.height, 1);
        EXPECT_EQ(ovkiResizeFilter_8u_C1R(src.data(), src.step(), s, dst.data(), dst.step(), d, st), StatusOk);
      });
}

// Forward and backward warps share this signature; what differs is the direction in which the
// coefficients map.
template <class T>
using BilinFn = StatusCode (*)(const T*, ImageSize, int, ImageRect, T*, int, ImageRect, const double[2][4], int,
                               uint8_t*);
template <class T>
using BilinQuadFn = StatusCode (*)(const T*, ImageSize, int, ImageRect, const double[4][2], T*, int, ImageRect,
                                   const double[4][2], int, uint8_t*);

// Each array is indexed by ci: one, three, then four channels.
template <class T>
struct BilinForms {
  BilinFn<T> fwd[3];
  BilinFn<T> back[3];
  BilinQuadFn<T> quad[3];
};

// Pastes the names together: fn = ovkiWarpBilinear and t = 8u give ovkiWarpBilinear_8u_C1R and its
// C3R and C4R forms.
#define WB_C134(fn, t) \
  { fn##_##t##_C1R, fn##_##t##_C3R, fn##_##t##_C4R }
// The order must match the members of BilinForms. Forward and backward have the same type, so
// swapping them would compile.
#define WB_BILIN(t) \
  { WB_C134(ovkiWarpBilinear, t), WB_C134(ovkiWarpBilinearBack, t), WB_C134(ovkiWarpBilinearQuad, t) }

// For each size and channel count, tries all pairs of source and destination regions with every
// interpolation, first by forward and backward coefficients and then by quadrangles.
template <class T>
void bilinearAll(const BilinForms<T>& f) {
  int ran = 0;
  const int sizes[][4] = {{2, 2, 1, 1}, {2, 2, 9, 7}, {7, 3, 1, 9}, {3, 7, 9, 1}, {40, 30, 13, 11}, {9, 9, 64, 48}};
  for (const auto& p : sizes)
    for (int ci = 0; ci < 3; ++ci) {
      // Maps ci 0, 1, 2 to 1, 3, 4 channels.
      const int ch = ci == 0 ? 1 : ci + 2;
      runPlaced("WarpBilinear C" + std::to_string(ch) + " " + pairName(p[0], p[1], p[2], p[3]), [&](Arena& a) {
        const ImageSize s{p[0], p[1]};
        const double sw = p[0], sh = p[1], dw = p[2], dh = p[3];
        Img<T> src(p[0], p[1], ch), dst(p[2], p[3], ch);
        // The last region starts at the centre but keeps the full size, so it reaches past the
        // image: 40x30 gives {20, 15, 40, 30}. The 2x2 region fits since no source is smaller.
        const std::vector<ImageRect> srcRois = {{0, 0, p[0], p[1]}, {0, 0, 2, 2}, {p[0] / 2, p[1] / 2, p[0], p[1]}};
        // Whole destination, its first pixel, its last column and its last row.
        const std::vector<ImageRect> dstRois = {{0, 0, p[2], p[3]}, {0, 0, 1, 1}, {p[2] - 1, 0, 1, p[3]},
                                                {0, p[3] - 1, p[2], 1}};
        // Forward: source to destination; backward: destination to source.
        const double fwd[][2][4] = {{{0, dw / sw, 0, 0}, {0, 0, dh / sh, 0}},
                                    {{0.01, dw / sw, 0.1, 0.5}, {0.005, 0.05, dh / sh, 0.2}}};
        const double back[][2][4] = {{{0, sw / dw, 0, 0}, {0, 0, sh / dh, 0}},
                                     {{0.002, sw / dw, 0.05, -0.5}, {0.003, 0.1, sh / dh, 0.3}}};
        const int interps[] = {InterpNearest, InterpLinear, InterpCubic, InterpCubicParam,
                               InterpLinear | InterpSmoothEdge};
        for (const ImageRect& sr : srcRois)
          for (const ImageRect& dr : dstRois)
            for (int interp : interps) {
              for (const auto& c : fwd) {
                int bytes = 0;
                if (ovkiWarpBilinearGetBufferSize(s, sr, dr, WarpForward, c, interp, &bytes) != StatusOk) continue;
                const StatusCode st = f.fwd[ci](src.data(), s, src.step(), sr, dst.data(), dst.step(), dr, c, interp,
                                                a.get(bytes));
                // A call may still refuse after its query succeeded, but only with one of these
                // two codes; any other error fails the test.
                EXPECT_TRUE(st >= StatusOk || st == StatusBadInterpolation || st == StatusBadSourceRect) << st;
              }
              for (const auto& c : back) {
                int bytes = 0;
                if (ovkiWarpBilinearGetBufferSize(s, sr, dr, WarpBackward, c, interp, &bytes) != StatusOk) continue;
                const StatusCode st = f.back[ci](src.data(), s, src.step(), sr, dst.data(), dst.step(), dr, c, interp,
                                                 a.get(bytes));
                // A destination region whose quadrangle is degenerate is refused.
                EXPECT_TRUE(st >= StatusOk || st == StatusBadInterpolation || st == StatusSingularCoefficients) << st;
                // Adds 1 for each backward warp that was carried out; the final check relies on
                // this count.
                ran += st >= StatusOk;
              }
              // Corners of the source region at its last pixels, two of them moved by half a pixel
              // so the shape is not a rectangle. A 2x2 region at the origin gives (0,0), (1,0.5),
              // (1,1), (0.5,1). Adding 0.0 makes the value a double, since braces forbid narrowing
              // from int.
              const double sq[4][2] = {{sr.x + 0.0, sr.y + 0.0}, {sr.x + sr.width - 1.0, sr.y + 0.5},
                                       {sr.x + sr.width - 1.0, sr.y + sr.height - 1.0}, {sr.x + 0.5, sr.y + sr.height - 1.0}};
              // Spans the whole destination, not dr. For a 1x1 destination the points are (0,0),
              // (0,0), (-0.5,0) and (0.5,0), all on one line, so StatusDegenerateQuad is among the
              // accepted results.
              const double dq[4][2] = {{0, 0}, {dw - 1, 0}, {dw - 1.5, dh - 1}, {0.5, dh - 1}};
              int bytes = 0;
              if (ovkiWarpBilinearQuadGetBufferSize(s, sr, sq, dr, dq, interp, &bytes) != StatusOk) continue;
              const StatusCode st = f.quad[ci](src.data(), s, src.step(), sr, sq, dst.data(), dst.step(), dr, dq,
                                               interp, a.get(bytes));
              EXPECT_TRUE(st >= StatusOk || st == StatusBadInterpolation || st == StatusDegenerateQuad) << st;
            }
      });
    }
  EXPECT_GT(ran, 0);
}

// The macro expands to the braced initializer of a temporary BilinForms, so its suffix has to
// agree with the pixel type named beside it.
TEST(WorkBufferExact, WarpBilinear8u) { bilinearAll(BilinForms<uint8_t> WB_BILIN(8u)); }
TEST(WorkBufferExact, WarpBilinear16u) { bilinearAll(BilinForms<uint16_t> WB_BILIN(16u)); }
TEST(WorkBufferExact, WarpBilinear32f) { bilinearAll(BilinForms<float> WB_BILIN(32f)); }

}  // namespace
}  // namespace ovktest
