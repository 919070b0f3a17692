// Worked values of the float derivative masks on the small and the buffered
// path: ramps across and down, squares, constant images with a constant
// border, mirrored edges; every value an exact small integer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ovki.h"

namespace {

using Fn = StatusCode (*)(const float*, int, float*, int, ImageSize, MaskSizeCode, BorderType, float, uint8_t*);

// Expected value at (x, y) of a w x h result, or NaN where the case says
// nothing.
using Want = std::function<float(int x, int y, int w, int h)>;

// One filter call and its closed-form answer. The test builds the source from image, passes mask,
// border and v on to fn, and asks want for each pixel.
struct Worked {
  const char* name;
  Fn fn;
  int mask;
  int image;  // 0 constant c, 1 P = x, 2 P = y, 3 P = x^2, 4 P = y^2
  int border;
  float v;
  Want want;
};

// Returned by a want function for positions its case leaves unchecked. It is an ordinary number
// because the test finds it with ==, which a NaN would never satisfy, and it lies far outside the
// expected values, which stay within 128 of zero.
constexpr float kNone = -12345.0f;
constexpr float kC = 5.0f, kV = 2.0f;  // the constant image and border value

// Any image number other than 0 to 3 gives the squares down the rows.
float pixel(int image, int x, int y) {
  switch (image) {
    case 0: return kC;
    case 1: return float(x);
    case 2: return float(y);
    case 3: return float(x * x);
    default: return float(y * y);
  }
}

// By position from the nearer edge of an axis of n: -(k + 1) for the k-th
// from the start, k + 1 for the k-th from the end, 0 inside (beyond r).
int edgeOf(int i, int n, int r) {
  // For n = 12 and r = 2, positions 0 and 1 give -1 and -2, positions 10 and 11 give 2 and 1, the
  // rest 0. Callers use the result as a flag for "near an edge", or its absolute value as the
  // distance from the edge plus one.
  if (i < r) return -(i + 1);
  if (i >= n - r) return n - i;
  return 0;
}

// Inside a ramp, a 3x3 Sobel sees a difference of 2 under smoothing weights that sum to 4, hence
// 8; the 5x5 form gives 8 * 16 = 128, Scharr 2 * 16 = 32 and Prewitt 2 * 3 = 6. At a replicated
// edge the 3x3 difference drops to 1 and halves the value; at a mirrored edge both neighbours are
// the same pixel and it is 0. Signs follow each filter's direction: SobelVert and PrewittVert take
// left minus right.
const Worked kCases[] = {
    // Ramps across the columns.
    {"SobelVert ramp", ovkiFilterSobelVertBorder_32f_C1R, Mask3x3, 1, BorderReplicate, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 1) ? kNone : -8.0f; }},
    {"SobelVert5 ramp", ovkiFilterSobelVertBorder_32f_C1R, Mask5x5, 1, BorderReplicate, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 2) ? kNone : -128.0f; }},
    {"SobelNegVert ramp", ovkiFilterSobelNegVertBorder_32f_C1R, Mask3x3, 1, BorderReplicate, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 1) ? 4.0f : 8.0f; }},
    {"SobelNegVert5 ramp", ovkiFilterSobelNegVertBorder_32f_C1R, Mask5x5, 1, BorderReplicate, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 2) ? kNone : 128.0f; }},
    {"ScharrVert ramp", ovkiFilterScharrVertMaskBorder_32f_C1R, Mask3x3, 1, BorderReplicate, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 1) ? 16.0f : 32.0f; }},
    {"ScharrVert ramp mirror", ovkiFilterScharrVertMaskBorder_32f_C1R, Mask3x3, 1, BorderMirror, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 1) ? 0.0f : 32.0f; }},
    {"PrewittVert ramp", ovkiFilterPrewittVertBorder_32f_C1R, Mask3x3, 1, BorderReplicate, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 1) ? -3.0f : -6.0f; }},
    {"PrewittVert ramp mirror", ovkiFilterPrewittVertBorder_32f_C1R, Mask3x3, 1, BorderMirror, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 1) ? 0.0f : -6.0f; }},
    {"VertSecond ramp", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask3x3, 1, BorderReplicate, 0,
     [](int x, int, int w, int) { return x == 0 ? 4.0f : x == w - 1 ? -4.0f : 0.0f; }},
    {"VertSecond ramp mirror", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask3x3, 1, BorderMirror, 0,
     [](int x, int, int w, int) { return x == 0 ? 8.0f : x == w - 1 ? -8.0f : 0.0f; }},
    {"VertSecond5 ramp", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask5x5, 1, BorderReplicate, 0,
     [](int x, int, int w, int) {
       // Taps 1, 0, -2, 0, 1 times 16. At x = 0 the replicated pixels give 0 - 0 + 2 = 2, so 32;
       // at x = 1 they give 0 - 2 + 3 = 1, so 16. The far edge has the opposite signs.
       const float e[] = {32, 16, 0, -16, -32};
       // The last two columns take the last two entries: x = w - 2 reads e[3] and x = w - 1 reads
       // e[4].
       return x < 2 ? e[x] : x >= w - 2 ? e[5 - (w - x)] : 0.0f;
     }},
    {"VertSecond5 ramp mirror", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask5x5, 1, BorderMirror, 0,
     [](int x, int, int w, int) {
       // Mirroring doubles the replicated values: at x = 0 pixel -2 reads pixel 2, giving 2 - 0 +
       // 2 = 4 and so 64; at x = 1 pixel -1 reads pixel 1, giving 1 - 2 + 3 = 2 and so 32.
       const float e[] = {64, 32, 0, -32, -64};
       return x < 2 ? e[x] : x >= w - 2 ? e[5 - (w - x)] : 0.0f;
     }},
    {"HorizSecond ramp across", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask5x5, 1, BorderMirror, 0,
     [](int, int, int, int) { return 0.0f; }},
    // Ramps down the rows.
    {"SobelHoriz ramp", ovkiFilterSobelHorizBorder_32f_C1R, Mask3x3, 2, BorderReplicate, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 1) ? 4.0f : 8.0f; }},
    {"SobelHoriz5 ramp", ovkiFilterSobelHorizBorder_32f_C1R, Mask5x5, 2, BorderReplicate, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 2) ? kNone : 128.0f; }},
    {"SobelHoriz mirror", ovkiFilterSobelHorizBorder_32f_C1R, Mask5x5, 2, BorderMirror, 0,
     [](int, int y, int, int h) { return y == 0 || y == h - 1 ? 0.0f : edgeOf(y, h, 2) ? kNone : 128.0f; }},
    {"ScharrHoriz ramp", ovkiFilterScharrHorizMaskBorder_32f_C1R, Mask3x3, 2, BorderReplicate, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 1) ? 16.0f : 32.0f; }},
    {"ScharrHoriz ramp mirror", ovkiFilterScharrHorizMaskBorder_32f_C1R, Mask3x3, 2, BorderMirror, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 1) ? 0.0f : 32.0f; }},
    {"PrewittHoriz ramp", ovkiFilterPrewittHorizBorder_32f_C1R, Mask3x3, 2, BorderReplicate, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 1) ? 3.0f : 6.0f; }},
    {"PrewittHoriz ramp mirror", ovkiFilterPrewittHorizBorder_32f_C1R, Mask3x3, 2, BorderMirror, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 1) ? 0.0f : 6.0f; }},
    {"HorizSecond ramp", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask3x3, 2, BorderMirror, 0,
     [](int, int y, int, int h) { return y == 0 ? 8.0f : y == h - 1 ? -8.0f : 0.0f; }},
    {"HorizSecond5 ramp", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask5x5, 2, BorderReplicate, 0,
     [](int, int y, int, int h) {
       // The same sums as for the replicated ramp across, taken down the rows.
       const float e[] = {32, 16, 0, -16, -32};
       return y < 2 ? e[y] : y >= h - 2 ? e[5 - (h - y)] : 0.0f;
     }},
    {"VertSecond ramp down", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask5x5, 2, BorderReplicate, 0,
     [](int, int, int, int) { return 0.0f; }},
    // Squares.
    {"VertSecond x^2", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask3x3, 3, BorderMirror, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 1) ? kNone : 8.0f; }},
    {"VertSecond5 x^2", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask5x5, 3, BorderReplicate, 0,
     [](int x, int, int w, int) { return edgeOf(x, w, 2) ? kNone : 128.0f; }},
    {"HorizSecond y^2", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask3x3, 4, BorderReplicate, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 1) ? kNone : 8.0f; }},
    {"HorizSecond5 y^2", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask5x5, 4, BorderMirror, 0,
     [](int, int y, int, int h) { return edgeOf(y, h, 2) ? kNone : 128.0f; }},
    // A constant image c with the constant border v.
    {"SobelNegVert const", ovkiFilterSobelNegVertBorder_32f_C1R, Mask3x3, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       // k is the smoothing weight that falls on rows of the image. A row above or below the image
       // is all border value, so its difference cancels; at a corner that removes a weight of 1
       // from 1 + 2 + 1.
       const float k = edgeOf(y, h, 1) ? 3.0f : 4.0f;
       // The left column sees c on its right and v on its left: 4 * (5 - 2) = 12, and 9 in the
       // corners. The right column is the negation.
       return x == 0 ? k * (kC - kV) : x == w - 1 ? -k * (kC - kV) : 0.0f;
     }},
    {"SobelHoriz const", ovkiFilterSobelHorizBorder_32f_C1R, Mask3x3, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       // The transposed case: columns left and right of the image cancel, which leaves 3 of the
       // weight 4 in the corners.
       const float k = edgeOf(x, w, 1) ? 3.0f : 4.0f;
       return y == 0 ? k * (kC - kV) : y == h - 1 ? -k * (kC - kV) : 0.0f;
     }},
    {"VertSecond const", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask3x3, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       const float k = edgeOf(y, h, 1) ? 3.0f : 4.0f;
       // At either side one outer tap lies on the border, so v - 2c + c = v - c: the sign is the
       // same left and right, -12 and -9 in the corners.
       return edgeOf(x, w, 1) ? k * (kV - kC) : 0.0f;
     }},
    {"VertSecond5 const", ovkiFilterSobelVertSecondBorder_32f_C1R, Mask5x5, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       const int e = std::abs(edgeOf(y, h, 2));
       // Of the weights 1, 4, 6, 4, 1, the first row keeps 6 + 4 + 1 = 11 inside the image, the
       // second 4 + 6 + 4 + 1 = 15, and from the third on all 16 count.
       const float k = e == 1 ? 11.0f : e == 2 ? 15.0f : 16.0f;
       // In each of the two columns next to a side exactly one outer tap falls on the border, so
       // both give v - c times k: -48 between the corners, -33 and -45 in the two rows nearest the
       // top or bottom.
       return edgeOf(x, w, 2) ? k * (kV - kC) : 0.0f;
     }},
    {"HorizSecond5 const", ovkiFilterSobelHorizSecondBorder_32f_C1R, Mask5x5, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       const int e = std::abs(edgeOf(x, w, 2));
       // The same weights as in the vertical case, now lost at the left and right sides.
       const float k = e == 1 ? 11.0f : e == 2 ? 15.0f : 16.0f;
       return edgeOf(y, h, 2) ? k * (kV - kC) : 0.0f;
     }},
    {"ScharrVert const", ovkiFilterScharrVertMaskBorder_32f_C1R, Mask3x3, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       // Weights 3, 10, 3: a row outside the image takes 3 of the 16 away.
       const float k = edgeOf(y, h, 1) ? 13.0f : 16.0f;
       return x == 0 ? k * (kC - kV) : x == w - 1 ? -k * (kC - kV) : 0.0f;
     }},
    {"ScharrHoriz const", ovkiFilterScharrHorizMaskBorder_32f_C1R, Mask3x3, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       const float k = edgeOf(x, w, 1) ? 13.0f : 16.0f;
       return y == 0 ? k * (kC - kV) : y == h - 1 ? -k * (kC - kV) : 0.0f;
     }},
    {"PrewittVert const", ovkiFilterPrewittVertBorder_32f_C1R, Mask3x3, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       // Weights 1, 1, 1: two of them are left beside the top or bottom.
       const float k = edgeOf(y, h, 1) ? 2.0f : 3.0f;
       // This filter takes left minus right, so the signs are opposite to the Scharr case: -9 at
       // the left side and 9 at the right.
       return x == 0 ? k * (kV - kC) : x == w - 1 ? k * (kC - kV) : 0.0f;
     }},
    {"PrewittHoriz const", ovkiFilterPrewittHorizBorder_32f_C1R, Mask3x3, 0, BorderConstant, kV,
     [](int x, int y, int w, int h) {
       const float k = edgeOf(x, w, 1) ? 2.0f : 3.0f;
       // Lower minus upper row: the first row sees c below and v above, so it is positive.
       return y == 0 ? k * (kC - kV) : y == h - 1 ? k * (kV - kC) : 0.0f;
     }},
    // Mirrored edges of the first derivative across columns are 0.
    {"SobelVert5 mirror", ovkiFilterSobelVertBorder_32f_C1R, Mask5x5, 3, BorderMirror, 0,
     [](int x, int, int w, int) { return x == 0 || x == w - 1 ? 0.0f : kNone; }},
    {"SobelNegVert mirror", ovkiFilterSobelNegVertBorder_32f_C1R, Mask3x3, 3, BorderMirror, 0,
     [](int x, int, int w, int) { return x == 0 || x == w - 1 ? 0.0f : kNone; }},
};

TEST(DerivFloat, WorkedValues) {
  // Small path, buffered path (3x3 and 5x5), and the buffered path in place.
  const ImageSize sizes[] = {{12, 9}, {33, 9}};
  for (const Worked& c : kCases)
    for (ImageSize s : sizes)
      for (bool inPlace : {false, true}) {
        // Built anew for every run, since an in-place call overwrites its source. The -1 fill
        // shows up where a result is not written, unless -1 is expected.
        std::vector<float> src(size_t(s.width) * s.height), dst(src.size(), -1.0f);
        for (int y = 0; y < s.height; ++y)
          for (int x = 0; x < s.width; ++x) src[size_t(y) * s.width + x] = pixel(c.image, x, y);
        int32_t bytes = 0;
        // One query, that of the vertical Sobel, sizes the scratch for every filter in the table,
        // so no filter may need more than it reports for the same mask and size.
        ASSERT_EQ(ovkiFilterSobelVertBorderGetBufferSize(s, MaskSizeCode(c.mask), Type32f, Type32f, 1, &bytes),
                  StatusOk);
        std::vector<uint8_t> buf(bytes);
        // In place, source and destination share pointer and step, so a filter must not read a
        // pixel again after its result has replaced it.
        float* out = inPlace ? src.data() : dst.data();
        ASSERT_EQ(c.fn(src.data(), s.width * 4, out, s.width * 4, s, MaskSizeCode(c.mask), BorderType(c.border), c.v,
                       buf.data()),
                  StatusOk);
        for (int y = 0; y < s.height; ++y)
          for (int x = 0; x < s.width; ++x) {
            const float want = c.want(x, y, s.width, s.height);
            if (want == kNone) continue;
            // Exact comparison is sound because sources, weights and sums are small integers that
            // a float holds without rounding.
            ASSERT_EQ(out[size_t(y) * s.width + x], want)
                << c.name << " " << s.width << "x" << s.height << (inPlace ? " in place" : "") << " at " << x << ","
                << y;
          }
      }
}

}  // namespace
