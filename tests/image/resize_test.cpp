// Linear resize of 8-bit images: the four-call protocol, tiles that join
// into the whole-image result, OpenCV's INTER_LINEAR as reference (its
// pixel-centre mapping and replicated border are ours; it rounds with 11-bit
// weights, ours are Q14, so values may differ by one), the size and tile
// queries, and errors that write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ResizeFn = StatusCode (*)(const uint8_t*, int, uint8_t*, int, ImagePoint, ImageSize, BorderType,
                                const uint8_t*, const ResizeSpec*, uint8_t*);
// The channel count is the index, so slots 0 and 2 are null. Callers in these tests pass 1, 3 or
// 4; an index of 2 would call through a null pointer.
const ResizeFn kResize[5] = {nullptr, ovkiResizeLinear_8u_C1R, nullptr, ovkiResizeLinear_8u_C3R,
                             ovkiResizeLinear_8u_C4R};

// Runs the first two steps of the protocol, the size query and then Init, and keeps the record
// alive for its user. spec points into mem, so it holds only while mem keeps its storage: resizing
// mem or using the pointer after the object is gone leaves it dangling.
struct Spec {
  Spec(ImageSize s, ImageSize d) {
    int specSize = 0, initSize = 0;
    EXPECT_EQ(ovkiResizeGetSize_8u(s, d, InterpLinear, 0, &specSize, &initSize), StatusOk);
    // One byte more than the query asks for, because the record starts at byte 1 and must still
    // fit in full.
    mem.resize(specSize + 1);
    spec = reinterpret_cast<ResizeSpec*>(mem.data() + 1);  // misaligned on purpose
    EXPECT_EQ(ovkiResizeLinearInit_8u(s, d, spec), StatusOk);
  }
  std::vector<uint8_t> mem;
  ResizeSpec* spec;
};

// Resizes src (w x h, c channels) into dst by tiles of tw x th.
std::vector<uint8_t> resizeTiled(const std::vector<uint8_t>& src, ImageSize s, ImageSize d, int c, int tw, int th,
                                 BorderType border, StatusCode* last = nullptr) {
  // One record describes the whole s to d resize and serves every tile; only the buffer size, the
  // source offset and the pointers change from tile to tile.
  Spec sp(s, d);
  // The source ends at a guard page: no read may pass its last byte.
  ovktest::Guarded<uint8_t> guarded(src.size());
  guarded.assign(src);
  const uint8_t* srcData = guarded.data();
  // The 0xCD fill makes a pixel that no tile wrote stand out when the result is compared with a
  // reference.
  std::vector<uint8_t> dst(static_cast<size_t>(d.width) * d.height * c, 0xCD);
  for (int y = 0; y < d.height; y += th)
    for (int x = 0; x < d.width; x += tw) {
      // Tiles in the last column and row are cut to what remains. With d.width = 32 and tw = 7 the
      // tiles start at 0, 7, 14, 21 and 28, and the last is 4 wide.
      ImageSize tile{std::min(tw, d.width - x), std::min(th, d.height - y)};
      int bufSize = 0;
      EXPECT_EQ(ovkiResizeGetBufferSize_8u(sp.spec, tile, c, &bufSize), StatusOk);
      // The work buffer has exactly the size reported for this tile, so a size query that reports
      // too little shows up here and isn't hidden by a generous allocation.
      ovktest::GuardedBytes buf(bufSize);
      ImagePoint so{};
      // Maps the tile's first destination pixel to the source pixel its data starts at. The source
      // pointer below has to be moved there, not left at the image origin, while the tile's
      // destination origin is still passed separately.
      EXPECT_EQ(ovkiResizeGetSrcOffset_8u(sp.spec, ImagePoint{x, y}, &so), StatusOk);
      // Both pointers are moved to the tile, but the steps stay those of the whole images. For
      // 8-bit data a step in bytes equals width times channels.
      const StatusCode st =
          kResize[c](srcData + (static_cast<size_t>(so.y) * s.width + so.x) * c, s.width * c,
                     dst.data() + (static_cast<size_t>(y) * d.width + x) * c, d.width * c, ImagePoint{x, y}, tile,
                     border, nullptr, sp.spec, buf.data());
      EXPECT_EQ(st, StatusOk);
      if (last) *last = st;
    }
  return dst;
}

// Two separate checks: tiled and whole results must be identical byte for byte, while OpenCV's
// result may differ by one. A seam error therefore fails even if it is small enough to pass the
// OpenCV tolerance.
TEST(ResizeLinear8u, MatchesOpenCvAndTilesJoin) {
  struct Case {
    ImageSize s, d;
  };
  // The cases cover exact halving, fractional shrinking, enlarging, a 2 x 2 source, an unchanged
  // size, and one case that shrinks the width (100 to 33) while it enlarges the height (3 to 8).
  const Case cases[] = {{{64, 48}, {32, 24}}, {{64, 48}, {43, 31}}, {{17, 9}, {40, 23}},
                        {{2, 2}, {7, 5}},     {{100, 3}, {33, 8}},  {{31, 40}, {31, 40}},
                        {{200, 60}, {120, 37}}, {{300, 20}, {150, 10}}};
  for (int c : {1, 3, 4}) {
    for (const Case& k : cases) {
      std::vector<uint8_t> src =
          ovktest::uniform<uint8_t>(static_cast<size_t>(k.s.width) * k.s.height * c, 0, 255, 7 + c);
      std::vector<uint8_t> whole = resizeTiled(src, k.s, k.d, c, k.d.width, k.d.height, BorderReplicate);
      // For a 32 x 24 destination, 7 x 5 tiles leave a last column 4 wide and a last row 4 high,
      // so cut tiles are tested together with full ones.
      std::vector<uint8_t> tiled = resizeTiled(src, k.s, k.d, c, 7, 5, BorderReplicate);
      EXPECT_EQ(whole, tiled) << "c=" << c << " " << k.s.width << "x" << k.s.height;
      // The Mat header wraps src without copying it, so src must outlive in. cv::resize allocates
      // out itself.
      cv::Mat in(k.s.height, k.s.width, CV_8UC(c), src.data()), out;
      cv::resize(in, out, cv::Size(k.d.width, k.d.height), 0, 0, cv::INTER_LINEAR);
      int maxDiff = 0;
      // A freshly allocated Mat has no padding between rows, so one flat index addresses the same
      // component in both images.
      for (size_t i = 0; i < whole.size(); ++i) maxDiff = std::max(maxDiff, std::abs(int(whole[i]) - out.data[i]));
      // Measured: at most 1 for every case here (rounding of the weights).
      EXPECT_LE(maxDiff, 1) << "c=" << c << " " << k.s.width << "x" << k.s.height << " -> " << k.d.width;
    }
  }
}

// Mirror taps reflect without repeating the edge: upscaling 2 -> 4 samples
// x = -0.25 and 1.25, whose outer taps are source 1 and source 0.
TEST(ResizeLinear8u, MirrorAndReplicateBorders) {
  // Both rows are equal, so the vertical blend can't change a value and the expected numbers show
  // the horizontal taps alone.
  const std::vector<uint8_t> src = {0, 200, 0, 200};  // 2 x 2
  std::vector<uint8_t> rep = resizeTiled(src, {2, 2}, {4, 1}, 1, 4, 1, BorderReplicate);
  std::vector<uint8_t> mir = resizeTiled(src, {2, 2}, {4, 1}, 1, 4, 1, BorderMirror);
  // Destination 0 samples x = -0.25. Its taps -1 and 0 both read source 0 when the edge is
  // replicated, which gives 0; in the same way taps 1 and 2 both read 200 for destination 3.
  EXPECT_EQ(rep[0], 0);
  EXPECT_EQ(rep[3], 200);
  EXPECT_EQ(mir[0], 50);   // 0.75 * 0 + 0.25 * 200 (tap -1 reflects to 1)
  EXPECT_EQ(mir[3], 150);  // tap 2 reflects to 0
  // Destination 1 samples x = 0.25 between source 0 and 1. Neither tap leaves the image, so the
  // border type must not matter.
  EXPECT_EQ(rep[1], mir[1]);
  // Mirror-repeat runs as replicate.
  EXPECT_EQ(resizeTiled(src, {2, 2}, {4, 1}, 1, 4, 1, BorderMirrorRepeat), rep);
}

TEST(ResizeLinear8u, OversizedTileIsClippedWithWarning) {
  Spec sp({20, 20}, {10, 10});
  // A constant source makes each written pixel 9, so any other value in dst shows where the resize
  // did or didn't write.
  std::vector<uint8_t> src(400, 9), dst(12 * 12, 0xAA);
  int bufSize = 0;
  // The query warns about the 12 x 12 tile but still stores a size, which the resize below uses
  // for its clipped 10 x 10 region.
  EXPECT_EQ(ovkiResizeGetBufferSize_8u(sp.spec, ImageSize{12, 12}, 1, &bufSize), StatusRegionReduced);
  std::vector<uint8_t> buf(bufSize);
  EXPECT_EQ(ovkiResizeLinear_8u_C1R(src.data(), 20, dst.data(), 12, ImagePoint{0, 0}, ImageSize{12, 12},
                                    BorderReplicate, nullptr, sp.spec, buf.data()),
            StatusRegionReduced);
  // The destination step is 12, so the clipped result fills the upper left 10 x 10 pixels. The two
  // outer columns and rows must keep 0xAA.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(dst[y * 12 + x], (x < 10 && y < 10) ? 9 : 0xAA);
  // Reaching past the edge only through the offset clips with status 0.
  EXPECT_EQ(ovkiResizeLinear_8u_C1R(src.data(), 20, dst.data(), 12, ImagePoint{9, 9}, ImageSize{10, 10},
                                    BorderReplicate, nullptr, sp.spec, buf.data()),
            StatusOk);
}

TEST(ResizeLinear8u, ErrorsWriteNothing) {
  Spec sp({20, 20}, {10, 10});
  std::vector<uint8_t> src(400, 1), buf(4096);
  // Exactly one 10 x 10 image with step 10. The snapshot is the state that unchanged() compares
  // with after the failing calls.
  ovktest::Guarded<uint8_t> dst(100);
  dst.snapshot();
  auto call = [&](ImagePoint o, ImageSize s, BorderType b, const ResizeSpec* spec, uint8_t* d = nullptr) {
    return ovkiResizeLinear_8u_C1R(src.data(), 20, d ? d : dst.data(), 10, o, s, b, nullptr, spec, buf.data());
  };
  EXPECT_EQ(call({0, 0}, {10, 10}, BorderConstant, sp.spec), StatusBadBorderType);
  EXPECT_EQ(call({0, 0}, {10, 10}, 0x104, sp.spec), StatusBadBorderType);
  // The size is zero here too, so this pins the order of the checks: the null record is reported
  // first. The next call has a valid record and gets the status for an empty size.
  EXPECT_EQ(call({0, 0}, {0, 5}, BorderReplicate, nullptr), StatusNullPointer);
  EXPECT_EQ(call({0, 0}, {0, 5}, BorderReplicate, sp.spec), StatusNothingToDo);
  EXPECT_EQ(call({0, 0}, {-3, 5}, BorderReplicate, sp.spec), StatusBadSize);
  // The destination is 10 wide, so 9 is the last valid column offset and 10 is already outside,
  // even for a single pixel.
  EXPECT_EQ(call({10, 0}, {1, 1}, BorderReplicate, sp.spec), StatusOutOfRange);
  EXPECT_EQ(call({-1, 0}, {1, 1}, BorderReplicate, sp.spec), StatusOutOfRange);
  // A block as large as a real record but filled with zeros: Init never ran on it, and the resize
  // must notice this from the contents.
  std::vector<uint8_t> junk(sp.mem.size(), 0);
  EXPECT_EQ(call({0, 0}, {1, 1}, BorderReplicate, reinterpret_cast<ResizeSpec*>(junk.data())), StatusSpecMismatch);
  // This has to come before the two successful calls below, since those write to dst.
  EXPECT_TRUE(dst.unchanged());
  EXPECT_EQ(call({0, 0}, {10, 10}, 0x23, sp.spec), StatusOk);  // mirror, bottom in memory
  // src has no margin, yet in-memory borders work here. Halving samples at 2i + 0.5, so the taps
  // are 2i and 2i + 1; for the last pixel, i = 9, they are 18 and 19, still inside the 20 pixels.
  EXPECT_EQ(call({0, 0}, {10, 10}, BorderInMemAll, sp.spec), StatusOk);
}

// Every element type: the float (double for 64f) records against OpenCV
// and whole against tiled.
template <class T>
struct TypeFns {
  using Fn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, BorderType, const T*, const ResizeSpec*,
                            uint8_t*);
  // The tables below fill this struct by position, so the order of the fields is part of its use.
  // init and getSize have different argument lists, which lets the compiler catch a swap of those
  // two.
  StatusCode (*init)(ImageSize, ImageSize, ResizeSpec*);
  StatusCode (*getSize)(ImageSize, ImageSize, int, int, int*, int*);
  StatusCode (*bufSize)(const ResizeSpec*, ImageSize, uint32_t, int*);
  StatusCode (*srcOffset)(const ResizeSpec*, ImagePoint, ImagePoint*);
  // Indexed by channel count like kResize, with null in slots 0 and 2.
  Fn fn[5];
  int cvDepth;
  // Largest absolute difference from OpenCV that still passes, in units of the pixel values.
  double tol;
};

// Follows the same steps as resizeTiled, but through the function table and for any element type.
// The record starts at the beginning of mem, without the one-byte shift that Spec uses.
template <class T>
std::vector<T> resizeTiledT(const TypeFns<T>& f, const std::vector<T>& src, ImageSize s, ImageSize d, int c, int tw,
                            int th, BorderType border) {
  int specSize = 0, initSize = 0;
  EXPECT_EQ(f.getSize(s, d, InterpLinear, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(specSize);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  EXPECT_EQ(f.init(s, d, spec), StatusOk);
  std::vector<T> dst(static_cast<size_t>(d.width) * d.height * c);
  ovktest::Guarded<T> guarded(src.size());
  guarded.assign(src);
  for (int y = 0; y < d.height; y += th)
    for (int x = 0; x < d.width; x += tw) {
      ImageSize tile{std::min(tw, d.width - x), std::min(th, d.height - y)};
      int bufSize = 0;
      EXPECT_EQ(f.bufSize(spec, tile, c, &bufSize), StatusOk);
      ovktest::GuardedBytes buf(bufSize);
      ImagePoint so{};
      EXPECT_EQ(f.srcOffset(spec, ImagePoint{x, y}, &so), StatusOk);
      // Pointer offsets count elements while steps count bytes, hence sizeof(T) in the steps
      // alone. A 17-pixel row of three doubles per pixel has a step of 17 * 3 * 8 = 408.
      EXPECT_EQ(f.fn[c](guarded.data() + (static_cast<size_t>(so.y) * s.width + so.x) * c,
                        static_cast<int>(s.width * c * sizeof(T)),
                        dst.data() + (static_cast<size_t>(y) * d.width + x) * c,
                        static_cast<int>(d.width * c * sizeof(T)), ImagePoint{x, y}, tile, border, nullptr, spec,
                        buf.data()),
                StatusOk);
    }
  return dst;
}

// Compares whole with tiled results for both border types, but with OpenCV for the replicated
// border only, because that is the border its linear resize uses.
template <class T>
void checkType(const TypeFns<T>& f, T lo, T hi, const char* name) {
  // Exact halving, enlarging in both directions, and a mix in which the width shrinks from 50 to
  // 33 while the height grows from 30 to 31.
  const ImageSize sizes[][2] = {{{64, 48}, {32, 24}}, {{17, 9}, {40, 23}}, {{50, 30}, {33, 31}}};
  for (int c : {1, 3, 4})
    for (const auto& k : sizes) {
      std::vector<T> src = ovktest::uniform<T>(static_cast<size_t>(k[0].width) * k[0].height * c, lo, hi, 3 + c);
      std::vector<T> whole = resizeTiledT(f, src, k[0], k[1], c, k[1].width, k[1].height, BorderReplicate);
      // The comparison is exact even for float and double, so the arithmetic for a pixel must not
      // depend on where its tile begins or ends.
      EXPECT_EQ(whole, resizeTiledT(f, src, k[0], k[1], c, 6, 4, BorderReplicate)) << name << " c=" << c;
      EXPECT_EQ(resizeTiledT(f, src, k[0], k[1], c, k[1].width, k[1].height, BorderMirror),
                resizeTiledT(f, src, k[0], k[1], c, 5, 7, BorderMirror))
          << name;
      cv::Mat in(k[0].height, k[0].width, CV_MAKETYPE(f.cvDepth, c), src.data()), out;
      cv::resize(in, out, cv::Size(k[1].width, k[1].height), 0, 0, cv::INTER_LINEAR);
      double maxDiff = 0;
      // out.data is a byte pointer whatever the Mat's depth is, so it has to be read as T for the
      // index to count components.
      const T* ref = reinterpret_cast<const T*>(out.data);
      // Converting both values to double first lets one expression serve the integer and the float
      // types.
      for (size_t i = 0; i < whole.size(); ++i)
        maxDiff = std::max(maxDiff, std::abs(static_cast<double>(whole[i]) - static_cast<double>(ref[i])));
      EXPECT_LE(maxDiff, f.tol) << name << " c=" << c << " " << k[0].width << " -> " << k[1].width;
    }
}

// Measured maximum differences from OpenCV on values in [-1000, 1000]:
// integers 1 (rounding of the blend), 32f and 64f 3.1e-3. OpenCV keeps its
// weights in single precision for both float types (2^-24 of a 2000-wide
// range is 1.2e-4 per weight, compounded over two passes); our 64f weights
// are double.
TEST(ResizeLinear, EveryTypeMatchesOpenCvAndTiles) {
  // The random values cover the full 16-bit range, so results near both ends, where a blend could
  // leave the type's range, are compared as well.
  checkType<uint16_t>({ovkiResizeLinearInit_16u, ovkiResizeGetSize_16u, ovkiResizeGetBufferSize_16u,
                       ovkiResizeGetSrcOffset_16u,
                       {nullptr, ovkiResizeLinear_16u_C1R, nullptr, ovkiResizeLinear_16u_C3R, ovkiResizeLinear_16u_C4R},
                       CV_16U, 1.0},
                      0, 65535, "16u");
  checkType<int16_t>({ovkiResizeLinearInit_16s, ovkiResizeGetSize_16s, ovkiResizeGetBufferSize_16s,
                      ovkiResizeGetSrcOffset_16s,
                      {nullptr, ovkiResizeLinear_16s_C1R, nullptr, ovkiResizeLinear_16s_C3R, ovkiResizeLinear_16s_C4R},
                      CV_16S, 1.0},
                     -32768, 32767, "16s");
  // The tolerance of 5e-3 leaves some room above the measured 3.1e-3.
  checkType<float>({ovkiResizeLinearInit_32f, ovkiResizeGetSize_32f, ovkiResizeGetBufferSize_32f,
                    ovkiResizeGetSrcOffset_32f,
                    {nullptr, ovkiResizeLinear_32f_C1R, nullptr, ovkiResizeLinear_32f_C3R, ovkiResizeLinear_32f_C4R},
                    CV_32F, 5e-3},
                   -1000.0f, 1000.0f, "32f");
  checkType<double>({ovkiResizeLinearInit_64f, ovkiResizeGetSize_64f, ovkiResizeGetBufferSize_64f,
                     ovkiResizeGetSrcOffset_64f,
                     {nullptr, ovkiResizeLinear_64f_C1R, nullptr, ovkiResizeLinear_64f_C3R, ovkiResizeLinear_64f_C4R},
                     CV_64F, 5e-3},
                    -1000.0, 1000.0, "64f");
}

// A float record (from the 16u Init) drives the 8u resize through its float path.
TEST(ResizeLinear, EightBitFromFloatRecord) {
  // Only the Init comes from 32f; the size and buffer queries, the source offset and the resize
  // are the 8u forms. The record memory is therefore sized by the 8u query and must be large
  // enough for the float tables.
  TypeFns<uint8_t> f{ovkiResizeLinearInit_32f, ovkiResizeGetSize_8u, ovkiResizeGetBufferSize_8u,
                     ovkiResizeGetSrcOffset_8u,
                     {nullptr, ovkiResizeLinear_8u_C1R, nullptr, ovkiResizeLinear_8u_C3R, ovkiResizeLinear_8u_C4R},
                     CV_8U, 1.0};
  checkType<uint8_t>(f, 0, 255, "8u float");
}

// Builds four kinds of record for the same 20 x 20 to 10 x 10 resize and checks which functions
// accept which: the kind of tables inside decides, not only the geometry.
TEST(ResizeLinear, RecordAndStepTests) {
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_8u({20, 20}, {10, 10}, InterpLinear, 0, &specSize, &initSize), StatusOk);
  // The sizes come from the 8u linear query. The double record gets 4096 bytes more because the
  // 64f query asks for more: 7296 against 5008 bytes for 640 x 480 to 320 x 240.
  std::vector<uint8_t> q14(specSize), f32(specSize), f64(specSize + 4096), near(specSize);
  auto* sQ = reinterpret_cast<ResizeSpec*>(q14.data());
  auto* sF = reinterpret_cast<ResizeSpec*>(f32.data());
  auto* sD = reinterpret_cast<ResizeSpec*>(f64.data());
  auto* sN = reinterpret_cast<ResizeSpec*>(near.data());
  ASSERT_EQ(ovkiResizeLinearInit_8u({20, 20}, {10, 10}, sQ), StatusOk);
  ASSERT_EQ(ovkiResizeLinearInit_16u({20, 20}, {10, 10}, sF), StatusOk);
  ASSERT_EQ(ovkiResizeLinearInit_64f({20, 20}, {10, 10}, sD), StatusOk);
  ASSERT_EQ(ovkiResizeNearestInit_8u({20, 20}, {10, 10}, sN), StatusOk);
  std::vector<uint16_t> s16(400), d16(100);
  std::vector<uint8_t> buf(1 << 16);
  EXPECT_EQ(ovkiResizeLinear_16u_C1R(s16.data(), 40, d16.data(), 20, {0, 0}, {10, 10}, 1, nullptr, sQ, buf.data()),
            StatusSpecMismatch);
  // 41 bytes is long enough for 20 pixels of two bytes, so the step is refused because it isn't a
  // multiple of the element size.
  EXPECT_EQ(ovkiResizeLinear_16u_C1R(s16.data(), 41, d16.data(), 20, {0, 0}, {10, 10}, 1, nullptr, sF, buf.data()),
            StatusBadStep);
  // This record matches in geometry and has a valid Init, but it was built for nearest neighbour,
  // and the linear resize must refuse it.
  EXPECT_EQ(ovkiResizeLinear_16u_C1R(s16.data(), 40, d16.data(), 20, {0, 0}, {10, 10}, 1, nullptr, sN, buf.data()),
            StatusSpecMismatch);
  std::vector<double> sd(400), dd(100);
  // A row of ten doubles needs 80 bytes; 12 is too short and isn't a multiple of 8 either.
  EXPECT_EQ(ovkiResizeLinear_64f_C1R(sd.data(), 160, dd.data(), 12, {0, 0}, {10, 10}, 1, nullptr, sD, buf.data()),
            StatusBadStep);
  // Both steps are right this time, so the float record alone causes the refusal.
  EXPECT_EQ(ovkiResizeLinear_64f_C1R(sd.data(), 160, dd.data(), 80, {0, 0}, {10, 10}, 1, nullptr, sF, buf.data()),
            StatusSpecMismatch);
  std::vector<float> sf(400), df(100);
  // The record was built by the 16u Init, which shows that 16u and 32f share one float record.
  EXPECT_EQ(ovkiResizeLinear_32f_C1R(sf.data(), 80, df.data(), 40, {0, 0}, {10, 10}, 4, nullptr, sF, buf.data()),
            StatusOk);
  int b = 0;
  // The buffer queries check the kind of record as well: the 8u form refuses double tables and the
  // 64f form refuses float tables.
  EXPECT_EQ(ovkiResizeGetBufferSize_8u(sD, {10, 10}, 1, &b), StatusSpecMismatch);
  EXPECT_EQ(ovkiResizeGetBufferSize_64f(sF, {10, 10}, 1, &b), StatusSpecMismatch);
  // 64f double tables lie at multiples of 64 from the record's start.
  BorderWidths bw{};
  EXPECT_EQ(ovkiResizeGetBorderSize_8u(sQ, &bw), StatusOk);
  EXPECT_EQ(bw.left + bw.top + bw.right + bw.bottom, 4u);
  EXPECT_EQ(ovkiResizeGetBorderSize_8u(sN, &bw), StatusOk);
  // bw still holds the linear result, so a sum of 0 also proves that the query overwrote it.
  // Nearest neighbour reads no neighbours and needs no margin.
  EXPECT_EQ(bw.left + bw.top + bw.right + bw.bottom, 0u);
  EXPECT_EQ(ovkiResizeGetBorderSize_64f(sD, &bw), StatusOk);
  EXPECT_EQ(bw.left, 1u);
}

// Nearest indices: the centre of each destination pixel, boundaries to the left.
TEST(ResizeQueries, NearestIndices) {
  struct Case {
    int s, d;
    std::vector<int> want;
  };
  // The centre of pixel i lies at (i + 0.5) * s / d. For 10 to 4 that gives 1.25, 3.75, 6.25 and
  // 8.75, so pixels 1, 3, 6 and 8. For 4 to 2 the centres 1.0 and 3.0 fall on pixel boundaries and
  // go to the left pixels, 0 and 2.
  for (const Case& k : {Case{2, 1, {0}}, Case{1, 2, {0, 0}}, Case{3, 2, {0, 2}}, Case{4, 2, {0, 2}},
                        Case{10, 4, {1, 3, 6, 8}}, Case{3, 5, {0, 0, 1, 2, 2}}}) {
    int specSize = 0, initSize = 0;
    ASSERT_EQ(ovkiResizeGetSize_8u({k.s, 1}, {k.d, 1}, InterpNearest, 0, &specSize, &initSize), StatusOk);
    std::vector<uint8_t> mem(specSize);
    auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
    ASSERT_EQ(ovkiResizeNearestInit_16s({k.s, 1}, {k.d, 1}, spec), StatusOk);
    for (int i = 0; i < k.d; ++i) {
      ImagePoint o{};
      ImageSize sz{};
      // The source region of the one-column tile i ends at its index.
      ASSERT_EQ(ovkiResizeGetSrcRoi_8u(spec, {i, 0}, {1, 1}, &o, &sz), StatusOk);
      // The region of a tile that touches the right edge of the destination runs on to the source
      // edge, so its end says nothing about the index. The comparison therefore covers the columns
      // before the last one.
      const int last = i + 1 == k.d ? k.s - 1 : o.x + sz.width - 1;
      if (i + 1 < k.d) {
        EXPECT_EQ(last, k.want[i]) << k.s << "->" << k.d << " i=" << i;
      }
    }
  }
  std::vector<uint8_t> mem(1024);
  // Nearest neighbour accepts a source of a single pixel. The linear Init below refuses a width of
  // 1 even though the height is sufficient.
  EXPECT_EQ(ovkiResizeNearestInit_8u({1, 1}, {3, 3}, reinterpret_cast<ResizeSpec*>(mem.data())), StatusOk);
  EXPECT_EQ(ovkiResizeLinearInit_32f({1, 4}, {3, 3}, reinterpret_cast<ResizeSpec*>(mem.data())), StatusBadSize);
}

TEST(ResizeQueries, SourceRegions) {
  Spec sp({640, 480}, {320, 240});
  ImagePoint o{};
  ImageSize sz{};
  EXPECT_EQ(ovkiResizeGetSrcRoi_8u(sp.spec, {0, 0}, {160, 120}, &o, &sz), StatusOk);
  EXPECT_EQ(o.x, 0);
  // Column 159 samples x = 318.5 with taps 318 and 319. The region ends at the left tap, so its
  // width is 319 and not 320. A caller who copies only this region lacks the right tap.
  EXPECT_EQ(sz.width, 319);
  EXPECT_EQ(sz.height, 239);
  EXPECT_EQ(ovkiResizeGetSrcRoi_8u(sp.spec, {160, 120}, {160, 120}, &o, &sz), StatusOk);
  EXPECT_EQ(o.x, 320);
  EXPECT_EQ(o.y, 240);
  // This tile reaches the destination's right edge, so its region extends to the source edge: 320
  // + 320 = 640.
  EXPECT_EQ(sz.width, 320);
  EXPECT_EQ(sz.height, 240);
  // 300 + 100 passes the destination width of 320 only because of the offset, which is clipped
  // with status 0. A width of 400 is larger than the destination itself and gives the warning
  // below.
  EXPECT_EQ(ovkiResizeGetSrcRoi_8u(sp.spec, {300, 0}, {100, 240}, &o, &sz), StatusOk);
  EXPECT_EQ(ovkiResizeGetSrcRoi_8u(sp.spec, {0, 0}, {400, 240}, &o, &sz), StatusRegionReduced);
  // An empty region is an error for this query, whereas the resize call answers a zero size with
  // StatusNothingToDo.
  EXPECT_EQ(ovkiResizeGetSrcRoi_8u(sp.spec, {0, 0}, {0, 240}, &o, &sz), StatusBadSize);
  EXPECT_EQ(ovkiResizeGetSrcRoi_8u(sp.spec, {320, 0}, {1, 1}, &o, &sz), StatusOutOfRange);
  int specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_64f({640, 480}, {320, 240}, InterpLinear, 0, &specSize, &initSize), StatusOk);
  std::vector<uint8_t> mem(specSize);
  ASSERT_EQ(ovkiResizeLinearInit_64f({640, 480}, {320, 240}, reinterpret_cast<ResizeSpec*>(mem.data())), StatusOk);
  int b = 0;
  EXPECT_EQ(ovkiResizeGetBufferSize_64f(reinterpret_cast<ResizeSpec*>(mem.data()), {320, 240}, 1, &b), StatusOk);
  EXPECT_EQ(b, 10016);
}

// Pins the reported sizes as literal byte counts, so a change to the record layout or the buffer
// layout fails here even if the pixels stay right.
TEST(ResizeQueries, SizesAndOffsets) {
  int spec = 0, init = 0;
  EXPECT_EQ(ovkiResizeGetSize_8u({640, 480}, {320, 240}, InterpLinear, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 5008);
  EXPECT_EQ(init, 64);
  EXPECT_EQ(ovkiResizeGetSize_32f({1, 1}, {1, 1}, InterpNearest, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 656);
  EXPECT_EQ(ovkiResizeGetSize_8u({100, 100}, {50, 50}, InterpCubicParam, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 3472);
  EXPECT_EQ(init, 576);
  EXPECT_EQ(ovkiResizeGetSize_8u({100, 100}, {50, 50}, InterpLanczos, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 4752);
  EXPECT_EQ(ovkiResizeGetSize_8u({640, 480}, {320, 240}, InterpSuper, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 680);
  EXPECT_EQ(ovkiResizeGetSize_8u({5, 5}, {3, 3}, InterpSuper, 0, &spec, &init), StatusOk);
  // The 5 x 5 source needs more than the 680 bytes of the 640 x 480 one above: 5 to 3 isn't a
  // whole ratio, while 640 to 320 is.
  EXPECT_EQ(spec, 752);
  EXPECT_EQ(ovkiResizeGetSize_64f({640, 480}, {320, 240}, InterpLinear, 0, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 7296);
  EXPECT_EQ(ovkiResizeGetSize_8u({640, 480}, {320, 240}, InterpLinear, 1, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 20624);
  // With the antialiasing argument set to 1, both numbers grow: the record from 5008 to 20624
  // bytes and the Init buffer from 64 to 4672.
  EXPECT_EQ(init, 4672);
  EXPECT_EQ(ovkiResizeGetSize_8u({100, 100}, {200, 200}, InterpLinear, 1, &spec, &init), StatusOk);
  EXPECT_EQ(spec, 6192);
  EXPECT_EQ(init, 3648);
  // This status is a warning: the size is still stored, as the next line checks.
  EXPECT_EQ(ovkiResizeGetSize_8u({640, 480}, {320, 240}, InterpNearest, 1, &spec, &init), StatusAntialiasingIgnored);
  EXPECT_EQ(spec, 2704);
  // Sets both outputs to a value no successful query returns. The calls from here to the two -1
  // checks fail or do nothing, so none of them may store a size.
  spec = init = -1;
  EXPECT_EQ(ovkiResizeGetSize_8u({100, 100}, {200, 200}, InterpSuper, 0, &spec, &init), StatusBadSize);
  // The cubic filter spans four pixels, and a source width of 3 can't supply them.
  EXPECT_EQ(ovkiResizeGetSize_8u({3, 100}, {9, 9}, InterpCubicParam, 0, &spec, &init), StatusBadSize);
  EXPECT_EQ(ovkiResizeGetSize_8u({9, 9}, {9, 9}, InterpNone, 0, &spec, &init), StatusUnsupportedMode);
  EXPECT_EQ(ovkiResizeGetSize_8u({9, 9}, {9, 9}, InterpCubic, 0, &spec, &init), StatusBadInterpolation);
  // Mode 99 is invalid as well, so this pins the order: an empty size is reported before the mode
  // is looked at. The next call shows that a null pointer comes before both.
  EXPECT_EQ(ovkiResizeGetSize_8u({9, 9}, {0, 9}, 99, 0, &spec, &init), StatusNothingToDo);
  EXPECT_EQ(ovkiResizeGetSize_8u({9, 9}, {0, 9}, 99, 0, nullptr, &init), StatusNullPointer);
  EXPECT_EQ(spec, -1);
  EXPECT_EQ(init, -1);

  Spec sp({640, 480}, {320, 240});
  int buf = 0;
  EXPECT_EQ(ovkiResizeGetBufferSize_8u(sp.spec, {320, 240}, 1, &buf), StatusOk);
  EXPECT_EQ(buf, 4864);
  EXPECT_EQ(ovkiResizeGetBufferSize_16u(sp.spec, {320, 240}, 3, &buf), StatusOk);
  EXPECT_EQ(buf, 9984);
  EXPECT_EQ(ovkiResizeGetBufferSize_8u(sp.spec, {400, 240}, 1, &buf), StatusRegionReduced);
  // The oversized tile is clipped to 320 x 240 first, so the buffer is the same as for the whole
  // image, and it is stored in spite of the warning.
  EXPECT_EQ(buf, 4864);
  EXPECT_EQ(ovkiResizeGetBufferSize_8u(sp.spec, {320, 240}, 2, &buf), StatusBadChannelNumber);
  ImagePoint so{};
  EXPECT_EQ(ovkiResizeGetSrcOffset_8u(sp.spec, {100, 50}, &so), StatusOk);
  // Column 100 samples 100.5 * 2 - 0.5 = 200.5, whose left tap is 200; row 50 gives 100 in the
  // same way.
  EXPECT_EQ(so.x, 200);
  EXPECT_EQ(so.y, 100);
  EXPECT_EQ(ovkiResizeGetSrcOffset_8u(sp.spec, {320, 0}, &so), StatusOutOfRange);
  EXPECT_EQ(ovkiResizeGetSrcOffset_8u(sp.spec, {-1, 0}, &so), StatusOutOfRange);
  Spec sp2({300, 10}, {200, 10});
  EXPECT_EQ(ovkiResizeGetSrcOffset_32f(sp2.spec, {101, 0}, &so), StatusOk);
  // With a ratio of 1.5, column 101 samples 101.5 * 1.5 - 0.5 = 151.75, so the left tap is 151.
  // Rounding to the nearest pixel would give 152.
  EXPECT_EQ(so.x, 151);
  EXPECT_EQ(ovkiResizeLinearInit_8u({1, 5}, {3, 3}, sp2.spec), StatusBadSize);
  EXPECT_EQ(ovkiResizeLinearInit_8u({0, 0}, {3, 3}, nullptr), StatusNullPointer);
}

}  // namespace

namespace {

// The 64-bit-size interface: its own identifier, the same pixels.
TEST(ResizeLinearL, SameResultsAsThe32BitForms) {
  const ImageSize s{50, 30}, d{33, 41};
  const ImageSizeL sL{50, 30}, dL{33, 41};
  std::vector<uint8_t> src = ovktest::uniform<uint8_t>(50 * 30 * 4, 0, 255, 99);
  std::vector<uint8_t> ref = resizeTiled(src, s, d, 4, 33, 41, BorderReplicate);
  int64_t specSize = 0, initSize = 0;
  ASSERT_EQ(ovkiResizeGetSize_L(sL, dL, Type8u, InterpLinear, 0, &specSize, &initSize), StatusOk);
  for (int hint : {HintNone, HintFast, HintAccurate}) {
    std::vector<uint8_t> mem(specSize);
    auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
    ASSERT_EQ(ovkiResizeLinearInit_8u_L(sL, dL, hint, spec), StatusOk);
    int64_t bufSize = 0;
    // Sized for the wider of the two tiles, 20 x 41; the second tile is 33 - 20 = 13 pixels wide
    // and reuses the same buffer.
    ASSERT_EQ(ovkiResizeGetBufferSize_L(spec, ImageSizeL{20, 41}, 4, &bufSize), StatusOk);
    std::vector<uint8_t> buf(bufSize), dst(33 * 41 * 4);
    for (int64_t x = 0; x < 33; x += 20) {
      ImagePointL so{};
      ASSERT_EQ(ovkiResizeGetSrcOffset_L(spec, ImagePointL{x, 0}, &so), StatusOk);
      // The tiles span the full height, so only so.x moves the source pointer. The steps are 50 *
      // 4 = 200 and 33 * 4 = 132 bytes.
      ASSERT_EQ(ovkiResizeLinear_8u_C4R_L(src.data() + so.x * 4, 200, dst.data() + x * 4, 132, ImagePointL{x, 0},
                                          ImageSizeL{std::min<int64_t>(20, 33 - x), 41}, BorderReplicate, nullptr,
                                          spec, buf.data()),
                StatusOk);
    }
    if (hint != HintAccurate) {
      EXPECT_EQ(dst, ref);
    } else {
      int maxDiff = 0;
      for (size_t i = 0; i < dst.size(); ++i) maxDiff = std::max(maxDiff, std::abs(int(dst[i]) - int(ref[i])));
      EXPECT_LE(maxDiff, 1);  // float weights against Q14
    }
    // Records of one interface are refused by the other.
    std::vector<uint8_t> b32(1 << 16);
    // The buffer is ample and the geometry is the record's own, so the refusal can come only from
    // the record belonging to the other interface.
    EXPECT_EQ(ovkiResizeLinear_8u_C4R(src.data(), 200, dst.data(), 132, {0, 0}, {33, 41}, BorderReplicate, nullptr,
                                      spec, b32.data()),
              StatusSpecMismatch);
    // The 64-bit-size forms refuse mirror and mirror-repeat borders.
    EXPECT_EQ(ovkiResizeLinear_8u_C4R_L(src.data(), 200, dst.data(), 132, {0, 0}, {33, 41}, BorderMirror, nullptr,
                                        spec, buf.data()),
              StatusBadBorderType);
    EXPECT_EQ(ovkiResizeLinear_8u_C4R_L(src.data(), 200, dst.data(), 132, {0, 0}, {33, 41}, BorderMirrorRepeat,
                                        nullptr, spec, buf.data()),
              StatusBadBorderType);
    // All sides in memory: the source has a readable margin of one pixel.
    std::vector<uint8_t> padded(52 * 32 * 4, 9);
    // The start lies one row of 208 bytes and one pixel of 4 bytes into the padded image. The
    // height grows from 30 to 41, so the first and last rows sample y = -0.13 and 29.13 and read
    // rows -1 and 30 of the margin. b32 is used because buf was sized for tiles only 20 wide.
    EXPECT_EQ(ovkiResizeLinear_8u_C4R_L(padded.data() + 52 * 4 + 4, 208, dst.data(), 132, {0, 0}, {33, 41}, 0xF1,
                                        nullptr, spec, b32.data()),
              StatusOk);
  }
  Spec sp32(s, d);
  int64_t b = 0;
  EXPECT_EQ(ovkiResizeGetBufferSize_L(sp32.spec, ImageSizeL{1, 1}, 1, &b), StatusSpecMismatch);
}

// Each source is constant, and a weighted mean with weights that sum to one returns that constant,
// so one expected value is valid at any position and for any ratio.
TEST(ResizeLinearL, EveryDataTypeAndChecks) {
  const ImageSizeL sL{40, 20}, dL{25, 31};
  int64_t specSize = 0, initSize = 0;
  for (int type : {Type16u, Type16s, Type32f, Type64f}) {
    ASSERT_EQ(ovkiResizeGetSize_L(sL, dL, type, InterpLinear, 0, &specSize, &initSize), StatusOk);
    std::vector<uint8_t> mem(specSize);
    auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
    ASSERT_EQ(ovkiResizeLinearInit_L(sL, dL, type, spec), StatusOk);
    int64_t bufSize = 0;
    ASSERT_EQ(ovkiResizeGetBufferSize_L(spec, dL, 3, &bufSize), StatusOk);
    std::vector<uint8_t> buf(bufSize);
    StatusCode st;
    if (type == Type64f) {
      std::vector<double> src(40 * 20 * 3, 2.5), dst(25 * 31 * 3);
      st = ovkiResizeLinear_64f_C3R_L(src.data(), 40 * 24, dst.data(), 25 * 24, {0, 0}, dL, BorderReplicate, nullptr,
                                      spec, buf.data());
      // Rows hold 25 * 3 = 75 components, so index 100 is row 1, column 8, channel 1, away from
      // the image edges.
      EXPECT_EQ(dst[100], 2.5);
    } else if (type == Type32f) {
      std::vector<float> src(40 * 20 * 3, 2.5f), dst(25 * 31 * 3);
      st = ovkiResizeLinear_32f_C3R_L(src.data(), 40 * 12, dst.data(), 25 * 12, {0, 0}, dL, BorderReplicate, nullptr,
                                      spec, buf.data());
      EXPECT_EQ(dst[100], 2.5f);
    } else {
      // This branch serves Type16u and Type16s, so a record initialised for 16s also drives the
      // 16u resize.
      std::vector<uint16_t> src(40 * 20 * 3, 700), dst(25 * 31 * 3);
      st = ovkiResizeLinear_16u_C3R_L(src.data(), 40 * 6, dst.data(), 25 * 6, {0, 0}, dL, BorderReplicate, nullptr,
                                      spec, buf.data());
      EXPECT_EQ(dst[100], 700);
    }
    EXPECT_EQ(st, StatusOk) << type;
  }
  std::vector<uint8_t> mem(1 << 16);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  EXPECT_EQ(ovkiResizeLinearInit_L(sL, dL, 9, spec), StatusBadDataType);
  // 2^25 is far below the largest 32-bit int, so the permitted image size ends well before the
  // range of the type does.
  EXPECT_EQ(ovkiResizeLinearInit_L(sL, ImageSizeL{4, int64_t{1} << 25}, Type8u, spec), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiResizeNearestInit_L(sL, dL, Type64f, spec), StatusBadDataType);
  // Besides checking the status, this leaves a valid nearest record in mem, which the border query
  // below reads.
  EXPECT_EQ(ovkiResizeNearestInit_L(sL, dL, Type16s, spec), StatusOk);
  // Starting from 9 makes the expected 0 proof that the query wrote the field.
  BorderWidths bw{9, 9, 9, 9};
  EXPECT_EQ(ovkiResizeGetBorderSize_L(spec, &bw), StatusOk);
  EXPECT_EQ(bw.left, 0u);
  EXPECT_EQ(ovkiResizeGetSize_L(sL, dL, Type64f, InterpCubicParam, 0, &specSize, &initSize), StatusBadDataType);
  EXPECT_EQ(ovkiResizeGetSize_L(sL, dL, Type64f, InterpLinear, 1, &specSize, &initSize), StatusUnsupportedMode);
  EXPECT_EQ(ovkiResizeGetSize_L(sL, dL, 9, InterpLinear, 0, &specSize, &initSize), StatusBadDataType);
  EXPECT_EQ(ovkiResizeGetSize_L(sL, ImageSizeL{int64_t{1} << 25, 2}, Type8u, InterpLinear, 0, &specSize, &initSize),
            StatusSizeBeyondIntRange);
  ASSERT_EQ(ovkiResizeGetSize_L({640, 480}, {320, 240}, Type64f, InterpLinear, 0, &specSize, &initSize), StatusOk);
  EXPECT_EQ(specSize, 7296);
  ImagePointL o{};
  ImageSizeL z{};
  // Replaces the nearest record in the same memory with a linear one; the region query below then
  // gives the same values as the 32-bit form.
  ASSERT_EQ(ovkiResizeLinearInit_L({640, 480}, {320, 240}, Type8u, spec), StatusOk);
  EXPECT_EQ(ovkiResizeGetSrcRoi_L(spec, {160, 120}, {160, 120}, &o, &z), StatusOk);
  EXPECT_EQ(o.x, 320);
  EXPECT_EQ(z.width, 320);
}

}  // namespace

namespace {

// Resizes a small 8u image whole with the record an Init builds.
std::vector<uint8_t> resize8u(StatusCode (*init)(ImageSize, ImageSize, ResizeSpec*), const std::vector<uint8_t>& src,
                              ImageSize s, ImageSize d, BorderType border) {
  // The record and buffer sizes are fixed at 16384 bytes and no size query is made, so this helper
  // suits only small images. The init argument decides whether the 8u resize runs with Q14 or
  // float weights.
  std::vector<uint8_t> mem(1 << 14), buf(1 << 14), dst(static_cast<size_t>(d.width) * d.height);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  EXPECT_EQ(init(s, d, spec), StatusOk);
  EXPECT_EQ(ovkiResizeLinear_8u_C1R(src.data(), s.width, dst.data(), d.width, {0, 0}, d, border, nullptr, spec,
                                    buf.data()),
            StatusOk);
  return dst;
}

// The frame pixels' documented values.
TEST(ResizeFrame, WorkedExamples) {
  // For 2 to 8 the samples are at -0.375, -0.125, 0.125 and so on in steps of 0.25. Mirrored, the
  // first blends source 0 with source 1: 0.375 * 200 = 75. Replicated, the first two stay 0 and
  // the last two stay 200.
  const std::vector<uint8_t> flat = {0, 200, 0, 200};
  // Float weights (a record with float tables drives the 8u float path).
  EXPECT_EQ(resize8u(ovkiResizeLinearInit_16u, flat, {2, 2}, {8, 2}, BorderMirror),
            (std::vector<uint8_t>{75, 25, 25, 75, 125, 175, 175, 125, 75, 25, 25, 75, 125, 175, 175, 125}));
  EXPECT_EQ(resize8u(ovkiResizeLinearInit_16u, flat, {2, 2}, {8, 2}, BorderReplicate),
            (std::vector<uint8_t>{0, 0, 25, 75, 125, 175, 200, 200, 0, 0, 25, 75, 125, 175, 200, 200}));
  // Pixel (1, 1) samples 0.25 in both directions: 0.5625 * 0 + 0.1875 * (64 + 128) + 0.0625 * 255
  // = 51.94, which rounds to 52.
  EXPECT_EQ(resize8u(ovkiResizeLinearInit_16u, {0, 64, 128, 255}, {2, 2}, {4, 4}, BorderReplicate),
            (std::vector<uint8_t>{0, 16, 48, 64, 32, 52, 92, 112, 96, 124, 179, 207, 128, 160, 223, 255}));
  // Q14: replicated corners are the source corners; the same size reproduces the source.
  const std::vector<uint8_t> four = {10, 20, 30, 40};
  std::vector<uint8_t> up = resize8u(ovkiResizeLinearInit_8u, four, {2, 2}, {4, 4}, BorderReplicate);
  EXPECT_EQ(up[0], 10);
  EXPECT_EQ(up[3], 20);
  EXPECT_EQ(up[12], 30);
  EXPECT_EQ(up[15], 40);
  std::vector<uint8_t> mir = resize8u(ovkiResizeLinearInit_8u, four, {2, 2}, {4, 4}, BorderMirror);
  // 0.5625 p00 + 0.1875 (p01 + p10) + 0.0625 p11 = 17.5: the reflected rows
  // finish to 33 and 13, their blend to 18.
  EXPECT_EQ(mir[0], 18);
  std::vector<uint8_t> src = ovktest::uniform<uint8_t>(23 * 17, 0, 255, 5);
  for (BorderType b : {BorderReplicate, BorderMirror}) {
    // At equal size, pixel i samples exactly source i and the second tap has weight 0. Neither the
    // border type nor the kind of weights may then change a value.
    EXPECT_EQ(resize8u(ovkiResizeLinearInit_8u, src, {23, 17}, {23, 17}, b), src);
    EXPECT_EQ(resize8u(ovkiResizeLinearInit_32f, src, {23, 17}, {23, 17}, b), src);
  }
}

// 16s frame rounding: replicate rounds the weighted difference, mirror the
// whole blend (ties to even).
TEST(ResizeFrame, SixteenBitRounding) {
  std::vector<uint8_t> mem(1 << 14), buf(1 << 14);
  auto* spec = reinterpret_cast<ResizeSpec*>(mem.data());
  // Destination index 4 is row 1, column 1. Its sample is at x = 1.5 * 2 / 3 - 0.5 = 0.5, halfway
  // between two source pixels, so neighbours that differ by one produce an exact tie. Both rows
  // are equal and add nothing to it.
  auto run16s = [&](std::vector<int16_t> src, BorderType b) {
    EXPECT_EQ(ovkiResizeLinearInit_16s({2, 2}, {3, 2}, spec), StatusOk);
    std::vector<int16_t> dst(6);
    EXPECT_EQ(ovkiResizeLinear_16s_C1R(src.data(), 4, dst.data(), 6, {0, 0}, {3, 2}, b, nullptr, spec, buf.data()),
              StatusOk);
    return dst;
  };
  EXPECT_EQ(run16s({2, 3, 2, 3}, BorderMirror)[4], 2);  // 2.5 to even
  EXPECT_EQ(run16s({3, 4, 3, 4}, BorderMirror)[4], 4);  // 3.5 to even
  EXPECT_EQ(run16s({1, 2, 1, 2}, BorderReplicate)[4], 1);  // round(0.5) = 0, plus 1
  std::vector<uint16_t> src16 = {1, 2, 1, 2}, dst16(6);
  ASSERT_EQ(ovkiResizeLinearInit_16u({2, 2}, {3, 2}, spec), StatusOk);
  ASSERT_EQ(ovkiResizeLinear_16u_C1R(src16.data(), 4, dst16.data(), 6, {0, 0}, {3, 2}, BorderReplicate, nullptr, spec,
                                     buf.data()),
            StatusOk);
  // The same source and border gave 1 in 16s. Here the whole blend of 1.5 is rounded to even, not
  // the difference of 0.5.
  EXPECT_EQ(dst16[4], 2);  // round(1.5) to even
}

}  // namespace

namespace {

// Halving both axes: the Q14 row and column formulas with weights 8192.
TEST(ResizeLinear8u, HalvingFollowsTheFixedPointFormula) {
  for (int c : {1, 4}) {
    const ImageSize s2{202, 60}, d2{101, 30};
    for (const auto& k : {std::pair<ImageSize, ImageSize>{s2, d2}}) {
      std::vector<uint8_t> src =
          ovktest::uniform<uint8_t>(static_cast<size_t>(k.first.width) * k.first.height * c, 0, 255, 11);
      // 101 columns split into 37, 37 and 27, and 30 rows into four times 7 and a rest of 2, so
      // the formula is checked across tile seams too.
      std::vector<uint8_t> got = resizeTiled(src, k.first, k.second, c, 37, 7, BorderReplicate);
      for (int y = 0; y < k.second.height; ++y)
        for (int x = 0; x < k.second.width * c; ++x) {
          // x counts components, so x / c is the pixel and x % c the channel. With c = 4, x = 6 is
          // channel 2 of pixel 1 and reads channel 2 of source pixel 2, the left one of its pair.
          const int e = (2 * y * k.first.width) * c + 2 * (x / c) * c + x % c;
          const int a = src[e], b = src[e + c], p = src[e + k.first.width * c], q = src[e + k.first.width * c + c];
          // 8192 is one half in Q14. The shift by 8 leaves 6 fractional bits, and 128 rounds to
          // nearest: 10 and 11 give 672, which is 10.5 * 64.
          const int h0 = (a * 8192 + b * 8192 + 128) >> 8, h1 = (p * 8192 + q * 8192 + 128) >> 8;
          // The second Q14 weight brings the value to 6 + 14 = 20 fractional bits, and 1 << 19 is
          // half a unit. Two rows of 672 stand for 10.5 and give 11, so ties go up. The largest
          // sum, about 16320 * 16384, still fits in an int.
          ASSERT_EQ(got[static_cast<size_t>(y) * k.second.width * c + x], (h0 * 8192 + h1 * 8192 + (1 << 19)) >> 20)
              << "c=" << c << " y=" << y << " x=" << x;
        }
    }
  }
}

}  // namespace
