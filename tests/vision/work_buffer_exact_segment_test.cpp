// Segmentation, labelling, motion, inpainting, undistortion and cascades
// with every state and work buffer at exactly its queried size (see
// exact_buffers.h): regions of one pixel, one row, one column and small
// blocks, patterns that make the fills and floods queue the most, every
// connectivity, norm and flag.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

#include "exact_buffers.h"
#include "ovkcv.h"

namespace {

using namespace ovktest::exact;

// Two-level patterns (0 and 1) that split a region into many runs.
enum Pattern { Flat, Checker, Columns, Rows, Comb, Noise, Spiral, kPatterns };

// Maps a pixel to level 0 or 1 from its position alone, so the same arguments give the same
// pattern on each run. Only the last case reads w and h, which must be the full region size
// because it measures the distance to the right and bottom edges.
int patternAt(Pattern p, int x, int y, int w, int h) {
  switch (p) {
    case Flat:
      return 0;
    case Checker:
      return (x + y) & 1;
    case Columns:
      return x & 1;
    case Rows:
      return y & 1;
    case Comb:
      // Row 0 is zero throughout and joins the zero columns below it. At width 5 the first row is
      // 0 0 0 0 0 and later rows are 0 1 0 1 0, so a fill starting at the top left can reach each
      // zero column, but only through row 0.
      return (y > 0 && (x & 1)) ? 1 : 0;
    case Noise:
      // The products are unsigned, so large coordinates wrap instead of overflowing. The shift
      // applies to the combined value and the final mask keeps a single bit of it.
      return static_cast<int>((static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u) >> 7) & 1;
    default: {
      // A square spiral of zeros walled by ones.
      const int d = std::min(std::min(x, y), std::min(w - 1 - x, h - 1 - y));
      // d is the distance to the nearest edge, so pixels of equal d form closed rings that
      // alternate in level. In a 5 x 5 region the border has d = 0 and level 0, the next ring has
      // d = 1 and level 1, and the centre has d = 2 and level 0.
      return (d & 1) ? 1 : 0;
    }
  }
}

// Turns a two-level pattern into an image whose high level is one. Each channel of a pixel gets
// the same value, so a three-channel image has the same regions as the one-channel image of that
// pattern.
template <class T>
Image<T> patterned(ImageSize r, int ch, Pattern p, T one = T(1)) {
  // The index below moves on by r.width * ch elements per row, so the image must have no gap
  // between rows. Asking for padding here would put the pattern in the wrong places.
  Image<T> img(r.width, r.height, ch, 0);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      for (int c = 0; c < ch; ++c) img.p()[(static_cast<std::size_t>(y) * r.width + x) * ch + c] =
          patternAt(p, x, y, r.width, r.height) ? one : T(0);
  return img;
}

// Adds two blocks to the shared shapes. Width 16 is a multiple of four and width 31 is not, so the
// rounded width in the watershed size formula is checked both where it changes nothing and where
// it grows, from 31 to 32.
std::vector<ImageSize> segShapes() {
  std::vector<ImageSize> v = shapes();
  v.push_back({16, 16});
  v.push_back({31, 17});
  return v;
}

// First pixel, middle pixel and last pixel, all inside the region as long as both sides are at
// least 1. For 1 x 9 they are (0,0), (0,4) and (0,8); for 1 x 1 they are the same pixel three
// times.
std::vector<ImagePoint> seeds(ImageSize r) {
  return {{0, 0}, {r.width / 2, r.height / 2}, {r.width - 1, r.height - 1}};
}

// ---------------------------------------------------------------- flood fill

// A fill that runs out of pending runs reports StatusNoRoom by design.
StatusCode filled(StatusCode s) { return s == StatusNoRoom ? StatusOk : s; }

// Runs one fill over every shape, pattern and seed. The fill receives pixels, step in bytes,
// region, seed, component record and work buffer. The grad flag must match the fill passed in,
// because the gradient fills have a size query of their own that asks for more memory.
template <class T, class F>
void flood(const std::string& name, int ch, bool grad, F fill) {
  for (ImageSize r : segShapes())
    for (int p = 0; p < kPatterns; ++p)
      for (ImagePoint seed : seeds(r)) {
        const std::string what = name + " " + sz(r) + " pattern " + std::to_string(p) + " seed " +
                                 std::to_string(seed.x) + "," + std::to_string(seed.y);
        // The image is built inside the lambda because the fill overwrites it in place; each call
        // then starts from the untouched pattern.
        expectFits(what, [&](Arena& a) -> StatusCode {
          Image<T> img = patterned<T>(r, ch, Pattern(p));
          int bs = 0;
          // Both queries share one signature, so the flag picks the function and the call follows.
          // A failed query returns before the arena is asked for memory, so a size that was never
          // set is not used.
          if (StatusCode s = (grad ? ovkiFloodFillGetSize_Grad : ovkiFloodFillGetSize)(r, &bs)) return s;
          ConnectedComponent cc{};
          return filled(fill(img.p(), img.step(), r, seed, &cc, a(bs)));
        });
      }
}

// Gives the three-channel fills a pointer to three equal values from within a single expression.
// The array outlives the call, but the next call with the same T on the same thread overwrites it,
// so use the pointer at once and do not keep two of them.
template <class T>
const T* triple(T v) {
  static thread_local T t[3];
  t[0] = t[1] = t[2] = v;
  return t;
}

TEST(WorkBufferExact, FloodFill) {
// The connectivity and type are pasted into the function names, so 4Con and 8u give
// ovkiFloodFill_4Con_8u_C1IR. The plain and gradient fills write 7, which is neither pattern
// level. The range fill writes 1, which is a level already, so the value of a pixel does not show
// whether it has been filled. The last statement has no semicolon because the line that uses the
// macro supplies it.
#define OVK_FILL1(t, T, con)                                                                                          \
  flood<T>("FloodFill_" #con "_" #t "_C1", 1, false, [](T* p, int st, ImageSize r, ImagePoint s, ConnectedComponent* c, \
                                                        std::uint8_t* b) {                                            \
    return ovkiFloodFill_##con##_##t##_C1IR(p, st, r, s, T(7), c, b);                                                 \
  });                                                                                                                 \
  flood<T>("FloodFill_Grad" #con "_" #t "_C1", 1, true,                                                               \
           [](T* p, int st, ImageSize r, ImagePoint s, ConnectedComponent* c, std::uint8_t* b) {                      \
             return ovkiFloodFill_Grad##con##_##t##_C1IR(p, st, r, s, T(7), T(0), T(1), c, b);                        \
           });                                                                                                        \
  flood<T>("FloodFill_Range" #con "_" #t "_C1 band holding the new value", 1, false,                                  \
           [](T* p, int st, ImageSize r, ImagePoint s, ConnectedComponent* c, std::uint8_t* b) {                      \
             return ovkiFloodFill_Range##con##_##t##_C1IR(p, st, r, s, T(1), T(0), T(1), c, b);                       \
           })
// Same three fills with three values per pixel. The plain fill takes its new value from triple,
// while the other two need three different arrays at once and so use local ones, which live until
// the fill returns.
#define OVK_FILL3(t, T, con)                                                                                          \
  flood<T>("FloodFill_" #con "_" #t "_C3", 3, false, [](T* p, int st, ImageSize r, ImagePoint s, ConnectedComponent* c, \
                                                        std::uint8_t* b) {                                            \
    return ovkiFloodFill_##con##_##t##_C3IR(p, st, r, s, triple<T>(T(7)), c, b);                                      \
  });                                                                                                                 \
  flood<T>("FloodFill_Grad" #con "_" #t "_C3", 3, true,                                                               \
           [](T* p, int st, ImageSize r, ImagePoint s, ConnectedComponent* c, std::uint8_t* b) {                      \
             const T nv[3] = {T(7), T(7), T(7)}, lo[3] = {T(0), T(0), T(0)}, hi[3] = {T(1), T(1), T(1)};              \
             return ovkiFloodFill_Grad##con##_##t##_C3IR(p, st, r, s, nv, lo, hi, c, b);                              \
           });                                                                                                        \
  flood<T>("FloodFill_Range" #con "_" #t "_C3 band holding the new value", 3, false,                                  \
           [](T* p, int st, ImageSize r, ImagePoint s, ConnectedComponent* c, std::uint8_t* b) {                      \
             const T nv[3] = {T(1), T(1), T(1)}, lo[3] = {T(0), T(0), T(0)}, hi[3] = {T(1), T(1), T(1)};              \
             return ovkiFloodFill_Range##con##_##t##_C3IR(p, st, r, s, nv, lo, hi, c, b);                             \
           })
  OVK_FILL1(8u, std::uint8_t, 4Con);
  OVK_FILL1(8u, std::uint8_t, 8Con);
  OVK_FILL1(16u, std::uint16_t, 4Con);
  OVK_FILL1(16u, std::uint16_t, 8Con);
  OVK_FILL1(32f, float, 4Con);
  OVK_FILL1(32f, float, 8Con);
  OVK_FILL3(8u, std::uint8_t, 4Con);
  OVK_FILL3(8u, std::uint8_t, 8Con);
  OVK_FILL3(16u, std::uint16_t, 4Con);
  OVK_FILL3(16u, std::uint16_t, 8Con);
  OVK_FILL3(32f, float, 4Con);
  OVK_FILL3(32f, float, 8Con);
#undef OVK_FILL1
#undef OVK_FILL3
  // The 32-bit integer fills exist here only in the plain form, so they skip the macros. Both
  // functions have the same signature, and the lambda keeps a copy of the pointer for the current
  // connectivity.
  for (auto con : {ovkiFloodFill_4Con_32s_C1IR, ovkiFloodFill_8Con_32s_C1IR})
    flood<std::int32_t>("FloodFill_32s", 1, false,
                        [con](std::int32_t* p, int st, ImageSize r, ImagePoint s, ConnectedComponent* c,
                              std::uint8_t* b) { return con(p, st, r, s, 7, c, b); });
}

// The sizes the interface documents for the fills, labels, speckles and
// the float and gradient floods.
TEST(WorkBufferExact, SegmentQueriesAreTheDocumentedSizes) {
  for (ImageSize r : segShapes()) {
    // The expected sizes are worked out in 64 bits so that the products cannot overflow before the
    // comparison. w4 rounds the width up to a multiple of four by integer division: 31 gives 34 /
    // 4 * 4 = 32, and 16 stays 16.
    const std::int64_t w = r.width, h = r.height, w4 = (w + 3) / 4 * 4;
    struct Q {
      const char* name;
      StatusCode (*query)(ImageSize, int*);
      std::int64_t want;
    };
    // For a 1 x 1 region the table expects 6 + 32 = 38 bytes for the plain fill and the labels, 9
    // + 16 + 64 = 89 for the gradient fill, 36 + 1 + 66 = 103 for the float watershed and 17 + 115
    // = 132 for the gradient segmentation. A change to a size formula in the library has to be
    // made here too.
    for (Q q : {Q{"FloodFill", ovkiFloodFillGetSize, 6 * w * h + 32},
                Q{"FloodFill_Grad", ovkiFloodFillGetSize_Grad, (w + 2) * (h + 2) + 16 * w * h + 64},
                Q{"LabelMarkers_8u", ovkiLabelMarkersGetBufferSize_8u_C1R, 6 * w * h + 32},
                Q{"LabelMarkers_16u", ovkiLabelMarkersGetBufferSize_16u_C1R, 6 * w * h + 32},
                Q{"LabelMarkers_8u32s", ovkiLabelMarkersGetBufferSize_8u32s_C1R, 6 * w * h + 32},
                Q{"Watershed_32f16u", ovkiSegmentWatershedGetBufferSize_32f16u_C1R, 9 * w4 * h + h + 66},
                Q{"SegmentGradient_C1", ovkiSegmentGradientGetBufferSize_8u_C1R, 17 * w * h + 115},
                Q{"SegmentGradient_C3", ovkiSegmentGradientGetBufferSize_8u_C3R, 17 * w * h + 115}}) {
      // A failing query ends the test, since bs would mean nothing. A wrong size is only recorded,
      // so the remaining queries and shapes are still reported.
      int bs = 0;
      ASSERT_EQ(q.query(r, &bs), StatusOk) << q.name;
      EXPECT_EQ(bs, q.want) << q.name << " " << sz(r);
    }
    // This query also takes a pixel type and a channel count, so it does not fit the table. The
    // size must be the same for all four types, for example 13 + 64 = 77 for one pixel.
    for (DataTypeCode t : {Type8u, Type16u, Type16s, Type32f}) {
      int bs = 0;
      ASSERT_EQ(ovkiMarkSpecklesGetBufferSize(r, t, 1, &bs), StatusOk);
      EXPECT_EQ(bs, 13 * w * h + 64) << "MarkSpeckles " << t << " " << sz(r);
    }
  }
}

// ---------------------------------------------------------------- watershed and friends

// Markers: none, a few seeds, a seed on every other pixel, or many labels.
template <class M>
Image<M> markers(ImageSize r, int kind) {
  // The pixels are written with no gap between rows, as in patterned. Kind 0 matches none of the
  // conditions below and leaves the image without a marker.
  Image<M> m(r.width, r.height, 1, 0);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      M v = 0;
      // The pixel at (0,0) satisfies this test, so even a 1 x 1 region has a marker of kind 1. Its
      // label is 1, and labels run from 1 to 5.
      if (kind == 1 && (x * 7 + y * 3) % 11 == 0) v = M(1 + (x + y) % 5);
      // Only pixels with an odd coordinate sum are marked, so a 1 x 1 region gets none. Labels
      // stay within 1 to 200 and so fit the 8-bit type.
      if (kind == 2 && ((x + y) & 1)) v = M(1 + (x * 3 + y) % 200);
      // A label of its own on every third pixel, as many as the type holds.
      if (kind == 3 && (x + 2 * y) % 3 == 0)
        v = M(1 + (static_cast<std::uint32_t>(y) * r.width + x) % (sizeof(M) == 1 ? 254u : 65534u));
      m.p()[static_cast<std::size_t>(y) * r.width + x] = v;
    }
  return m;
}

// One norm and flag combination for a watershed call.
struct Mode {
  int norm, flag;
};

// Lists the modes for each of the four boundary settings, including both bits together.
// Propagation goes with four norms, and the priority queue, where wanted, with the first two only.
// That makes 4 * (2 + 4) = 24 modes with the queue and 4 * 4 = 16 without.
std::vector<Mode> watershedModes(bool queue) {
  std::vector<Mode> v;
  for (int b : {0, int(WatershedBoundary4), int(WatershedBoundary8), WatershedBoundary4 | WatershedBoundary8}) {
    if (queue)
      for (int n : {WatershedNormInf, WatershedNormL1}) v.push_back({n, WatershedPriorityQueue | b});
    for (int n : {WatershedNormInf, WatershedNormL1, WatershedNormL2, WatershedNormFastMarch})
      v.push_back({n, WatershedPropagation | b});
  }
  return v;
}

TEST(WorkBufferExact, Watershed) {
  for (ImageSize r : segShapes())
    for (int kind : {0, 1, 2, 3})
      for (int p : {int(Flat), int(Noise), int(Spiral)}) {
        // Here p does not draw a pattern: it selects the kind of source and shifts the random
        // seed. Flat turns the 8-bit source into a constant 9, so no pixel differs from its
        // neighbours, and the other two keep random values.
        Image<std::uint8_t> src(r.width, r.height, 1, 0, 0, 255, 11 + p);
        if (p == Flat)
          for (auto& v : src.px) v = 9;
        Image<float> fsrc(r.width, r.height, 1, 0, 0.f, 255.f, 12 + p);
        // The float source stays random for every p, Flat included. Spiral is the case that puts
        // an infinity among the values, so differences with that pixel are not finite.
        if (p == Spiral) fsrc.px[0] = INFINITY;
        const std::string base = sz(r) + " markers " + std::to_string(kind) + " source " + std::to_string(p);
        for (Mode m : watershedModes(true)) {
          const std::string what = base + " norm " + std::to_string(m.norm) + " flag " + std::to_string(m.flag);
          expectFits("Watershed_8u " + what, [&](Arena& a) -> StatusCode {
            // The segmentation writes its labels into the marker image, so fresh markers are made
            // for each call. The source is shared between the modes and stays outside.
            Image<std::uint8_t> mk = markers<std::uint8_t>(r, kind);
            int bs = 0;
            if (StatusCode s = ovkiSegmentWatershedGetBufferSize_8u_C1R(r, &bs)) return s;
            return ovkiSegmentWatershed_8u_C1IR(src.p(), src.step(), mk.p(), mk.step(), r, m.norm, m.flag, a(bs));
          });
          expectFits("Watershed_8u16u " + what, [&](Arena& a) -> StatusCode {
            Image<std::uint16_t> mk = markers<std::uint16_t>(r, kind);
            int bs = 0;
            if (StatusCode s = ovkiSegmentWatershedGetBufferSize_8u16u_C1R(r, &bs)) return s;
            return ovkiSegmentWatershed_8u16u_C1IR(src.p(), src.step(), mk.p(), mk.step(), r, m.norm, m.flag, a(bs));
          });
        }
        // The float version is run without the priority queue modes, so it sees 16 modes where the
        // 8-bit sources see 24.
        for (Mode m : watershedModes(false))
          expectFits("Watershed_32f16u " + base + " norm " + std::to_string(m.norm) + " flag " + std::to_string(m.flag),
                     [&](Arena& a) -> StatusCode {
                       Image<std::uint16_t> mk = markers<std::uint16_t>(r, kind);
                       int bs = 0;
                       if (StatusCode s = ovkiSegmentWatershedGetBufferSize_32f16u_C1R(r, &bs)) return s;
                       return ovkiSegmentWatershed_32f16u_C1IR(fsrc.p(), fsrc.step(), mk.p(), mk.step(), r, m.norm,
                                                               m.flag, a(bs));
                     });
        // Twelve cases per source and marker kind: two norms, three flags and two channel counts.
        // Unlike the watershed modes, the two boundary bits are not combined here.
        for (int norm : {WatershedNormInf, WatershedNormL1})
          for (int flag : {0, int(WatershedBoundary4), int(WatershedBoundary8)})
            for (int ch : {1, 3}) {
              Image<std::uint8_t> gsrc(r.width, r.height, ch, 0, 0, 255, 13 + p);
              expectFits("SegmentGradient C" + std::to_string(ch) + " " + base + " norm " + std::to_string(norm) +
                             " flag " + std::to_string(flag),
                         [&](Arena& a) -> StatusCode {
                           Image<std::uint8_t> mk = markers<std::uint8_t>(r, kind);
                           int bs = 0;
                           // One and three channels have separate queries as well as separate
                           // functions; the query and the call must come from the same branch.
                           if (ch == 1) {
                             if (StatusCode s = ovkiSegmentGradientGetBufferSize_8u_C1R(r, &bs)) return s;
                             return ovkiSegmentGradient_8u_C1IR(gsrc.p(), gsrc.step(), mk.p(), mk.step(), r, norm, flag,
                                                                a(bs));
                           }
                           if (StatusCode s = ovkiSegmentGradientGetBufferSize_8u_C3R(r, &bs)) return s;
                           return ovkiSegmentGradient_8u_C3IR(gsrc.p(), gsrc.step(), mk.p(), mk.step(), r, norm, flag,
                                                              a(bs));
                         });
            }
      }
}

// Speckles of the pattern's two levels (a NaN among the floats).
template <class T, class F>
void speckles(const std::string& what, DataTypeCode type, ImageSize r, Pattern p, int maxSize, F mark) {
  // The caller must pass the type code that belongs to T, because the size query knows the pixel
  // type only through that code. The levels are 0 and 50, much further apart than the 3 given to
  // mark, and the value 200 equals neither.
  expectFits(what, [&](Arena& a) -> StatusCode {
    Image<T> img = patterned<T>(r, 1, p, T(50));
    // The assignment is compiled for the integer types too, but the type test keeps it from
    // running for them.
    if (std::is_floating_point_v<T> && p == Noise) img.px[0] = T(NAN);
    int bs = 0;
    if (StatusCode s = ovkiMarkSpecklesGetBufferSize(r, type, 1, &bs)) return s;
    return mark(img.p(), img.step(), r, T(200), maxSize, T(3), NormKindOne, a(bs));
  });
}

TEST(WorkBufferExact, LabelsAndSpeckles) {
  for (ImageSize r : segShapes())
    for (int p = 0; p < kPatterns; ++p) {
      const std::string base = sz(r) + " pattern " + std::to_string(p);
      for (int norm : {0, 1}) {
        expectFits("LabelMarkers_8u " + base + " norm " + std::to_string(norm), [&](Arena& a) -> StatusCode {
          // The high level is the largest 8-bit value and the labels are limited to 1 to 254, so
          // no label can be mistaken for either pattern level. The 16-bit case does the same with
          // 65535 and 1 to 65534.
          Image<std::uint8_t> img = patterned<std::uint8_t>(r, 1, Pattern(p), 255);
          int bs = 0, n = 0;
          if (StatusCode s = ovkiLabelMarkersGetBufferSize_8u_C1R(r, &bs)) return s;
          return ovkiLabelMarkers_8u_C1IR(img.p(), img.step(), r, 1, 254, norm, &n, a(bs));
        });
        expectFits("LabelMarkers_16u " + base + " norm " + std::to_string(norm), [&](Arena& a) -> StatusCode {
          Image<std::uint16_t> img = patterned<std::uint16_t>(r, 1, Pattern(p), 65535);
          int bs = 0, n = 0;
          if (StatusCode s = ovkiLabelMarkersGetBufferSize_16u_C1R(r, &bs)) return s;
          return ovkiLabelMarkers_16u_C1IR(img.p(), img.step(), r, 1, 65534, norm, &n, a(bs));
        });
        expectFits("LabelMarkers_8u32s " + base + " norm " + std::to_string(norm), [&](Arena& a) -> StatusCode {
          Image<std::uint8_t> img = patterned<std::uint8_t>(r, 1, Pattern(p), 255);
          // This variant writes its labels to a separate 32-bit image, so the label range need not
          // fit the source type; the limit of 1000000 is far above the 527 pixels of the 31 x 17
          // block.
          Image<std::int32_t> dst(r.width, r.height, 1, 0);
          int bs = 0, n = 0;
          if (StatusCode s = ovkiLabelMarkersGetBufferSize_8u32s_C1R(r, &bs)) return s;
          return ovkiLabelMarkers_8u32s_C1R(img.p(), img.step(), dst.p(), dst.step(), r, 1, 1000000, norm, &n, a(bs));
        });
      }
      // The sizes go from zero, through one and a few pixels, to 1000, which is more than the
      // whole 31 x 17 block holds.
      for (int maxSize : {0, 1, 3, 1000}) {
        const std::string what = base + " size " + std::to_string(maxSize);
        speckles<std::uint8_t>("MarkSpeckles_8u " + what, Type8u, r, Pattern(p), maxSize, ovkiMarkSpeckles_8u_C1IR);
        speckles<std::uint16_t>("MarkSpeckles_16u " + what, Type16u, r, Pattern(p), maxSize,
                                ovkiMarkSpeckles_16u_C1IR);
        speckles<std::int16_t>("MarkSpeckles_16s " + what, Type16s, r, Pattern(p), maxSize, ovkiMarkSpeckles_16s_C1IR);
        speckles<float>("MarkSpeckles_32f " + what, Type32f, r, Pattern(p), maxSize, ovkiMarkSpeckles_32f_C1IR);
      }
    }
}

// ---------------------------------------------------------------- optical flow

template <class T>
struct Levels {
  // Owns the pixels and tables of one image pyramid, and rec only points into them. The object
  // must outlive each use of rec, and a copy would have a rec that still points into the
  // original's vectors.
  std::vector<Image<T>> images;
  std::vector<void*> ptrs;
  std::vector<ImageSize> sizes;
  std::vector<double> rates;
  std::vector<std::int32_t> steps;
  PyramidRecord rec{};
  // Builds top + 1 levels, starting with base at level 0. Each level gets its own seed, so its
  // content is random and is not a reduced copy of the level above.
  Levels(ImageSize base, int top, std::uint64_t seed) {
    ImageSize cur = base;
    for (int l = 0; l <= top; ++l) {
      images.emplace_back(cur.width, cur.height, 1, 0, T(0), T(200), seed + l);
      sizes.push_back(cur);
      // The scale of each level relative to the base: 1, 0.5 and 0.25 when top is 2.
      rates.push_back(std::pow(0.5, l));
      ImageSize next{};
      // The library works out the size of the next level, so rounding of odd sides follows its own
      // rule and not one repeated here.
      ovkiGetPyramidDownROI(cur, &next, 2.0f);
      cur = next;
    }
    // Pointers are collected only once all levels exist, because adding an image can move the ones
    // already stored. For the same reason rec is filled in last, when the tables have stopped
    // growing.
    for (auto& i : images) {
      ptrs.push_back(i.p());
      steps.push_back(i.step());
    }
    rec.levelImages = ptrs.data();
    rec.levelSizes = sizes.data();
    rec.levelRates = rates.data();
    rec.levelSteps = steps.data();
    rec.topLevel = top;
  }
};

// Tries nine image sizes, four state regions, five windows and two pyramid heights, 360 cases per
// pixel type. The region the state is sized for is independent of the image size, so a state for 1
// x 1 also has to track in a 200 x 190 image.
template <class T, class I, class F>
void opticalFlow(const char* name, DataTypeCode type, I init, F track) {
  for (ImageSize base : {ImageSize{1, 1}, ImageSize{1, 9}, ImageSize{9, 1}, ImageSize{5, 4}, ImageSize{37, 23},
                         ImageSize{64, 64}, ImageSize{65, 64}, ImageSize{100, 10}, ImageSize{200, 190}})
    for (ImageSize roi : {ImageSize{1, 1}, ImageSize{4, 4}, ImageSize{64, 64}, ImageSize{100, 3}})
      for (int win : {1, 2, 3, 8, 21})
        for (int top : {0, 2}) {
          Levels<T> p1(base, top, 3), p2(base, top, 4);
          // The first and last pixel, a point between pixels near the middle and a point outside
          // the image. For a 1 x 1 base the middle point is (0.8, -0.2), which also lies slightly
          // outside.
          const std::vector<ImagePoint32f> prev{{0.f, 0.f},
                                                {base.width - 1.f, base.height - 1.f},
                                                {base.width / 2.f + 0.3f, base.height / 2.f - 0.7f},
                                                {-5.f, 3.f}};
          const std::string what = std::string(name) + " " + sz(base) + " state " + sz(roi) + " window " +
                                   std::to_string(win) + " levels " + std::to_string(top);
          expectFits(what, [&](Arena& a) -> StatusCode {
            int ss = 0;
            // The same window and region go to the query and to init, because the block is sized
            // for exactly those. The window is passed again when tracking and must still match the
            // state.
            if (StatusCode s = ovkiOpticalFlowPyrLKGetSize(win, roi, type, HintNone, &ss)) return s;
            OpticalFlowPyrLKState* st = nullptr;
            if (StatusCode s = init(&st, roi, win, HintNone, a(ss))) return s;
            // next starts as a copy of the previous positions, so the search has a defined
            // starting guess and not leftover values.
            std::vector<ImagePoint32f> next = prev;
            std::vector<std::int8_t> status(prev.size());
            std::vector<float> err(prev.size());
            return track(&p1.rec, &p2.rec, prev.data(), next.data(), status.data(), err.data(), int(prev.size()), win,
                         top, 5, 0.01f, st);
          });
        }
}

TEST(WorkBufferExact, OpticalFlow) {
  opticalFlow<std::uint8_t>("OpticalFlowPyrLK_8u", Type8u, ovkiOpticalFlowPyrLKInit_8u_C1R, ovkiOpticalFlowPyrLK_8u_C1R);
  opticalFlow<std::uint16_t>("OpticalFlowPyrLK_16u", Type16u, ovkiOpticalFlowPyrLKInit_16u_C1R,
                             ovkiOpticalFlowPyrLK_16u_C1R);
  opticalFlow<float>("OpticalFlowPyrLK_32f", Type32f, ovkiOpticalFlowPyrLKInit_32f_C1R, ovkiOpticalFlowPyrLK_32f_C1R);
}

// ---------------------------------------------------------------- background model

TEST(WorkBufferExact, Fgmm) {
  // History 50, variances 15 (4 to 75), thresholds 16 and 9, ratio 0.9,
  // shadows of 127 at ratio 0.5.
  const FgmmModel m{50, 1, 15.f, 4.f, 75.f, 16.f, 0.9f, 9.f, 0.05f, 127, 1, 0.5f};
  for (ImageSize r : shapes())
    for (int maxComp : {1, 2, 5, 255})
      expectFits("FGMM " + sz(r) + " components " + std::to_string(maxComp), [&](Arena& a) -> StatusCode {
        int bs = 0;
        if (StatusCode s = ovkiFGMMGetBufferSize_8u_C3R(r, maxComp, &bs)) return s;
        // The block handed out is the state itself, so this case has no separate work buffer. It
        // has to be initialised before the first frame and used until the background is read.
        auto* st = reinterpret_cast<FgmmState*>(a(bs));
        FgmmModel md = m;
        // The shared model is constant and has a count of 1, so a copy is made and its count is
        // set to the number of components the state was sized for.
        md.componentCount = maxComp;
        if (StatusCode s = ovkiFGMMInit_8u_C3R(r, maxComp, &md, st)) return s;
        Image<std::uint8_t> mask(r.width, r.height, 1, 0);
        // Six random frames go through the same state. The fourth passes the model again and the
        // fifth passes 0.5 in place of -1, so both optional arguments are used on a state that
        // already has history.
        for (int t = 0; t < 6; ++t) {
          Image<std::uint8_t> frame(r.width, r.height, 3, 0, 0, 255, 20 + t);
          if (StatusCode s = ovkiFGMMForeground_8u_C3R(frame.p(), frame.step(), mask.p(), mask.step(), r, st,
                                                       t == 3 ? &md : nullptr, t == 4 ? 0.5 : -1.0))
            return s;
        }
        // The background is read from the state last, after it has taken in all six frames.
        Image<std::uint8_t> bg(r.width, r.height, 3, 0);
        return ovkiFGMMBackground_8u_C3R(bg.p(), bg.step(), r, st);
      });
}

// ---------------------------------------------------------------- inpainting

TEST(WorkBufferExact, Inpaint) {
  // The radius of 40 is limited to regions of at most 4096 pixels, so 64 x 64 is still included;
  // the smaller radii run on all shapes.
  for (ImageSize r : shapes())
    for (int p : {int(Flat), int(Checker), int(Spiral), int(Noise)})
      for (float radius : {1.f, 3.f, 40.f})
        for (InpaintMethod method : {InpaintFrontNormal, InpaintIsophote})
          if (radius < 10.f || r.width * r.height <= 4096)
          for (int ch : {1, 3}) {
            Image<std::uint8_t> mask = patterned<std::uint8_t>(r, 1, Pattern(p), 255);
            // The flat pattern would leave the mask empty, so one pixel is marked to give the
            // inpainting something to fill.
            if (p == Flat) mask.px[0] = 255;
            Image<float> dist(r.width, r.height, 1, 0);
            {
              // The distance map is an input that init needs, so it is made beforehand. Its buffer
              // is an ordinary vector because this step only prepares data and is not the call
              // being measured.
              int fb = 0;
              ASSERT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R(r, &fb), StatusOk);
              std::vector<std::uint8_t> buf(static_cast<std::size_t>(fb));
              ASSERT_EQ(ovkiFastMarching_8u32f_C1R(mask.p(), mask.step(), dist.p(), dist.step(), r, 0.f, buf.data()),
                        StatusOk);
            }
            Image<std::uint8_t> src(r.width, r.height, ch, 0), dst(r.width, r.height, ch, 0);
            const std::string what = "Inpaint C" + std::to_string(ch) + " " + sz(r) + " mask " + std::to_string(p) +
                                     " radius " + std::to_string(radius) + " method " + std::to_string(method);
            expectFits(what, [&](Arena& a) -> StatusCode {
              int ss = 0, bs = 0;
              // The query reads the mask as well as the sizes, so init must be given the same
              // mask, radius, method and channel count. It returns two sizes, one for the state
              // and one for the work buffer.
              if (StatusCode s = ovkiInpaintGetSize(mask.p(), mask.step(), r, radius, method, ch, &ss, &bs)) return s;
              InpaintState* st = nullptr;
              // The buffer is taken once and kept, because init and the inpainting call both use
              // it. Asking the arena again would make a second request instead of passing on the
              // same block.
              std::uint8_t* buf = a(bs);
              auto init = ch == 1 ? ovkiInpaintInit_8u_C1R : ovkiInpaintInit_8u_C3R;
              if (StatusCode s = init(&st, dist.p(), dist.step(), mask.p(), mask.step(), r, radius, method, a(ss), buf))
                return s;
              return (ch == 1 ? ovkiInpaint_8u_C1R : ovkiInpaint_8u_C3R)(src.p(), src.step(), dst.p(), dst.step(), r,
                                                                         st, buf);
            });
          }
}

// ---------------------------------------------------------------- undistortion

TEST(WorkBufferExact, Undistort) {
  for (ImageSize r : shapes()) {
    const float cx = r.width / 2.f, cy = r.height / 2.f;
    // tag carries only the pixel type, and its value is never read. It must agree with the
    // function passed in, since the images are made from it.
    auto run = [&](const char* name, auto fn, auto tag, int ch) {
      using T = decltype(tag);
      Image<T> src(r.width, r.height, ch, 0), dst(r.width, r.height, ch, 0);
      expectFits(std::string(name) + " " + sz(r), [&](Arena& a) -> StatusCode {
        int bs = 0;
        if (StatusCode s = ovkiUndistortGetSize(r, &bs)) return s;
        return fn(src.p(), src.step(), dst.p(), dst.step(), r, 3.f, 2.f, cx, cy, 0.2f, -0.05f, a(bs));
      });
    };
    run("UndistortRadial_8u_C1", ovkiUndistortRadial_8u_C1R, std::uint8_t{}, 1);
    run("UndistortRadial_8u_C3", ovkiUndistortRadial_8u_C3R, std::uint8_t{}, 3);
    run("UndistortRadial_16u_C1", ovkiUndistortRadial_16u_C1R, std::uint16_t{}, 1);
    run("UndistortRadial_16u_C3", ovkiUndistortRadial_16u_C3R, std::uint16_t{}, 3);
    run("UndistortRadial_32f_C1", ovkiUndistortRadial_32f_C1R, float{}, 1);
    run("UndistortRadial_32f_C3", ovkiUndistortRadial_32f_C3R, float{}, 3);
    Image<float> xm(r.width, r.height, 1, 0), ym(r.width, r.height, 1, 0);
    // Building the maps uses the same size query as the undistortion above. It writes two float
    // images, one for each coordinate, and takes two more coefficients than the radial calls.
    expectFits("CreateMapCameraUndistort " + sz(r), [&](Arena& a) -> StatusCode {
      int bs = 0;
      if (StatusCode s = ovkiUndistortGetSize(r, &bs)) return s;
      return ovkiCreateMapCameraUndistort_32f_C1R(xm.p(), xm.step(), ym.p(), ym.step(), r, 3.f, 2.f, cx, cy, 0.2f,
                                                  -0.05f, 0.01f, 0.02f, a(bs));
    });
  }
}

// ---------------------------------------------------------------- cascades

TEST(WorkBufferExact, HaarClassifier) {
  // Three classifiers of 1, 2 and 3 rectangles, each one upright or tilted
  // inside the window.
  const int num[3] = {1, 2, 3};
  // The rectangles are stored one after another and split up by num: the first classifier takes
  // entry 0, the second entries 1 and 2, the third entries 3 to 5. The weights follow the same
  // order, so a change to num needs 1 + 2 + 3 = 6 entries kept in step.
  const ImageRect feat[6] = {{2, 0, 3, 3}, {3, 1, 2, 4}, {1, 0, 3, 2}, {1, 2, 6, 2}, {3, 1, 4, 4}, {3, 3, 2, 2}};
  const float wf[6] = {1.f, -1.f, 2.f, 0.5f, -0.5f, 1.f}, tf[3] = {0.1f, -0.2f, 0.f}, v1f[3] = {1.f, 2.f, -1.f},
              v2f[3] = {-1.f, 0.5f, 3.f};
  // Integer counterparts of the tables above. They are not exact copies: a weight of 0.5 becomes
  // 1, for example, as it cannot be held in an integer.
  const std::int32_t wi[6] = {1, -1, 2, 1, -1, 1}, ti[3] = {1, -2, 0}, v1i[3] = {1, 2, -1}, v2i[3] = {-1, 1, 3};
  const std::uint8_t tilt[3] = {0, 1, 1};
  for (ImageSize r : shapes())
    for (int tilted : {0, 1})
      for (DataTypeCode type : {Type32f, Type32s}) {
        const std::string what = std::string("HaarClassifier ") + (type == Type32f ? "32f " : "32s ") + sz(r) +
                                 (tilted ? " tilted" : "");
        // Integral images that hold every window corner, with the tilted
        // one offset a row and a column.
        const int iw = r.width + 16, ih = r.height + 16;
        // The 16 spare rows and columns leave room for the start offset and the window. The
        // rectangle {3, 1, 4, 4} ends at column 7, so from offset 2 the last position reads column
        // 2 + (r.width - 1) + 7 = r.width + 8. With every value equal to 1, an upright rectangle
        // sums to 1 - 1 - 1 + 1 = 0.
        std::vector<float> fi(static_cast<std::size_t>(iw) * ih, 1.f), fsd(static_cast<std::size_t>(r.width) * r.height, 1.f);
        std::vector<std::int32_t> ii(fi.size(), 1), isd(fsd.size(), 1);
        std::vector<std::uint8_t> mask(fsd.size(), 1);
        expectFits(what, [&](Arena& a) -> StatusCode {
          int ss = 0;
          if (StatusCode s = ovkiHaarClassifierGetSize(type, r, num, 3, &ss)) return s;
          auto* st = reinterpret_cast<HaarClassifierState*>(a(ss));
          int positive = 0;
          ImageSize win{};
          // The mask is reset here, inside the lambda, so that no run starts from what an earlier
          // one left in it.
          std::fill(mask.begin(), mask.end(), std::uint8_t(1));
          if (type == Type32f) {
            auto init = tilted ? ovkiTiltedHaarClassifierInit_32f : ovkiHaarClassifierInit_32f;
            if (StatusCode s = init(st, feat, wf, tf, v1f, v2f, num, 3)) return s;
            if (StatusCode s = ovkiGetHaarClassifierSize_32f(st, &win)) return s;
            // A state set up as upright first runs the plain classifier, which is given only the
            // upright integral image. Some features are then tilted in the same state, and the
            // mixed call below runs on the result. A state set up as tilted goes straight to the
            // mixed call.
            if (!tilted) {
              if (StatusCode s = ovkiApplyHaarClassifier_32f_C1R(fi.data() + 2 * iw + 2, iw * 4, fsd.data(),
                                                                 r.width * 4, mask.data(), r.width, r, &positive, 0.f,
                                                                 st))
                return s;
              if (StatusCode s = ovkiTiltHaarFeatures_32f(tilt, 1, st)) return s;
            }
            // Both integral pointers lead into the same array, which works because all its values
            // are equal: the upright one starts at row 2, column 2 and the tilted one at row 3,
            // column 3. Steps are in bytes, hence the factor of 4.
            return ovkiApplyMixedHaarClassifier_32f_C1R(fi.data() + 2 * iw + 2, iw * 4, fi.data() + 3 * iw + 3, iw * 4,
                                                        fsd.data(), r.width * 4, mask.data(), r.width, r, &positive,
                                                        0.f, st);
          }
          auto init = tilted ? ovkiTiltedHaarClassifierInit_32s : ovkiHaarClassifierInit_32s;
          if (StatusCode s = init(st, feat, wi, ti, v1i, v2i, num, 3)) return s;
          if (StatusCode s = ovkiGetHaarClassifierSize_32s(st, &win)) return s;
          if (!tilted) {
            if (StatusCode s = ovkiApplyHaarClassifier_32s_C1RSfs(ii.data() + 2 * iw + 2, iw * 4, isd.data(),
                                                                  r.width * 4, mask.data(), r.width, r, &positive, 0,
                                                                  st, 0))
              return s;
            // The second argument is 0 here and 1 in the float branch, so both settings are run.
            // The array tilt has one entry per classifier, and the first classifier's entry is 0.
            if (StatusCode s = ovkiTiltHaarFeatures_32s(tilt, 0, st)) return s;
          }
          return ovkiApplyMixedHaarClassifier_32s_C1RSfs(ii.data() + 2 * iw + 2, iw * 4, ii.data() + 3 * iw + 3, iw * 4,
                                                         isd.data(), r.width * 4, mask.data(), r.width, r, &positive, 0,
                                                         st, 0);
        });
      }
}

}  // namespace
