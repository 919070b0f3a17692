// VNG demosaicing against a table-driven model of the per-pixel rule in this
// file (gradient terms and direction sums as lists), every grid, both
// depths, scaling factors, regions and the copied border band; worked
// scenes; the argument checks; agreement with OpenCV's VNG measured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

// Stands for w * |p(y0, x0) - p(y1, x1)|, with row and column offsets from the pixel being
// computed. The weights in each non-empty list add up to 8, so gradients of different directions
// can be compared directly. No offset exceeds 2, which is why the model applies only to pixels at
// least two away from the edge.
struct Term {
  int w, y0, x0, y1, x1;
};
// N, S, W, E (every site), then NW, NE, SW, SE for red/blue and for green sites.
const std::vector<Term> kGrad[3][8] = {
    {{{2, -1, 0, 1, 0}, {2, -2, 0, 0, 0}, {1, -1, -1, 1, -1}, {1, -1, 1, 1, 1}, {1, -2, -1, 0, -1}, {1, -2, 1, 0, 1}},
     {{2, -1, 0, 1, 0}, {2, 2, 0, 0, 0}, {1, -1, -1, 1, -1}, {1, -1, 1, 1, 1}, {1, 2, -1, 0, -1}, {1, 2, 1, 0, 1}},
     {{2, 0, -1, 0, 1}, {2, 0, -2, 0, 0}, {1, -1, -1, -1, 1}, {1, 1, -1, 1, 1}, {1, -1, -2, -1, 0}, {1, 1, -2, 1, 0}},
     {{2, 0, -1, 0, 1}, {2, 0, 2, 0, 0}, {1, -1, -1, -1, 1}, {1, 1, -1, 1, 1}, {1, -1, 2, -1, 0}, {1, 1, 2, 1, 0}},
     {},
     {},
     {},
     {}},
    {{},
     {},
     {},
     {},
     {{2, -1, -1, 1, 1}, {2, -2, -2, 0, 0}, {1, -1, -2, 0, -1}, {1, -1, 0, 0, 1}, {1, -2, -1, -1, 0}, {1, 0, -1, 1, 0}},
     {{2, 1, -1, -1, 1}, {2, 0, 0, -2, 2}, {1, -1, 2, 0, 1}, {1, -2, 1, -1, 0}, {1, 0, -1, -1, 0}, {1, 1, 0, 0, 1}},
     {{2, 1, -1, -1, 1}, {2, 0, 0, 2, -2}, {1, 0, -1, -1, 0}, {1, 1, -2, 0, -1}, {1, 1, 0, 0, 1}, {1, 2, -1, 1, 0}},
     {{2, -1, -1, 1, 1}, {2, 0, 0, 2, 2}, {1, -1, 0, 0, 1}, {1, 0, -1, 1, 0}, {1, 1, 2, 0, 1}, {1, 2, 1, 1, 0}}},
    {{},
     {},
     {},
     {},
     {{2, -1, -1, 1, 1}, {2, -2, -2, 0, 0}, {2, -2, -1, 0, 1}, {2, -1, -2, 1, 0}},
     {{2, -1, 1, 1, -1}, {2, -2, 2, 0, 0}, {2, -2, 1, 0, -1}, {2, -1, 2, 1, 0}},
     {{2, 1, -1, -1, 1}, {2, 2, -2, 0, 0}, {2, 1, -2, -1, 0}, {2, 2, -1, 0, 1}},
     {{2, -1, -1, 1, 1}, {2, 0, 0, 2, 2}, {2, -1, 0, 1, 2}, {2, 0, -1, 2, 1}}}};

// A direction sum: a list of offsets added, halved (floor) when `half`.
struct Sum {
  // An offset listed twice counts twice. Every sum thereby carries the weight of two samples,
  // which the model's division by 2n relies on.
  std::vector<std::pair<int, int>> at;
  // Set where four samples are listed, to bring their weight back to two.
  bool half = false;
};
// [site: 0 red/blue, 1 green][direction][own, first other, second other]
// (red/blue: own, green, opposite; green: own, vertical, horizontal colour).
const Sum kSums[2][8][3] = {
    {{{{{-2, 0}, {0, 0}}}, {{{-1, 0}, {-1, 0}}}, {{{-1, -1}, {-1, 1}}}},
     {{{{0, 0}, {2, 0}}}, {{{1, 0}, {1, 0}}}, {{{1, -1}, {1, 1}}}},
     {{{{0, -2}, {0, 0}}}, {{{0, -1}, {0, -1}}}, {{{-1, -1}, {1, -1}}}},
     {{{{0, 0}, {0, 2}}}, {{{0, 1}, {0, 1}}}, {{{-1, 1}, {1, 1}}}},
     {{{{-2, -2}, {0, 0}}}, {{{-1, -2}, {-1, 0}, {-2, -1}, {0, -1}}, true}, {{{-1, -1}, {-1, -1}}}},
     {{{{-2, 2}, {0, 0}}}, {{{-1, 0}, {-1, 2}, {-2, 1}, {0, 1}}, true}, {{{-1, 1}, {-1, 1}}}},
     {{{{2, -2}, {0, 0}}}, {{{0, -1}, {1, -2}, {1, 0}, {2, -1}}, true}, {{{1, -1}, {1, -1}}}},
     {{{{2, 2}, {0, 0}}}, {{{0, 1}, {1, 0}, {1, 2}, {2, 1}}, true}, {{{1, 1}, {1, 1}}}}},
    {{{{{-2, 0}, {0, 0}}}, {{{-1, 0}, {-1, 0}}}, {{{-2, -1}, {-2, 1}}}},
     {{{{0, 0}, {2, 0}}}, {{{1, 0}, {1, 0}}}, {{{2, -1}, {2, 1}}}},
     {{{{0, -2}, {0, 0}}}, {{{-1, -2}, {1, -2}}}, {{{0, -1}, {0, -1}}}},
     {{{{0, 0}, {0, 2}}}, {{{-1, 2}, {1, 2}}}, {{{0, 1}, {0, 1}}}},
     {{{{-1, -1}, {-1, -1}}}, {{{-1, -2}, {-1, 0}}}, {{{-2, -1}, {0, -1}}}},
     {{{{-1, 1}, {-1, 1}}}, {{{-1, 0}, {-1, 2}}}, {{{-2, 1}, {0, 1}}}},
     {{{{1, -1}, {1, -1}}}, {{{1, -2}, {1, 0}}}, {{{0, -1}, {2, -1}}}},
     {{{{1, 1}, {1, 1}}}, {{{1, 0}, {1, 2}}}, {{{0, 1}, {2, 1}}}}}};

// 'B', 'G', 'R' at (row, column) of an image whose first cell is grid.
char colourAt(int grid, long r, long c) {
  // Only the parity of the position matters, as the pattern repeats every two rows and columns.
  // For grid 2, (0, 0) is G, (0, 1) is B and (1, 0) is R.
  static const char p[4][2][3] = {{"BG", "GR"}, {"RG", "GB"}, {"GB", "RG"}, {"GR", "BG"}};
  return p[grid][r & 1][c & 1];
}
int channelOf(char c) { return c == 'B' ? 0 : c == 'G' ? 1 : 2; }

// Rows are packed with w elements each, and at() does no bounds check, so callers must keep every
// offset inside the image.
template <class T>
struct Image {
  int w, h;
  std::vector<T> v;
  int at(long r, long c) const { return v[size_t(r) * w + c]; }
};

// B, G, R of interior pixel (r, c), with the optional scaling.
template <class T>
std::vector<int> vngModel(const Image<T>& img, int grid, long r, long c, const float* scale) {
  const int maxV = sizeof(T) == 1 ? 255 : 65535;
  // Reads up to two pixels away in each direction, so r must lie in 2 to h - 3 and c in 2 to w -
  // 3.
  auto p = [&](int dy, int dx) { return img.at(r + dy, c + dx); };
  const char own = colourAt(grid, r, c);
  const int site = own == 'G' ? 1 : 0;
  int g[8];
  for (int k = 0; k < 8; ++k) {
    // The four straight directions share one set of lists for all sites; the diagonals have
    // separate lists for red/blue and for green sites.
    const auto& terms = k < 4 ? kGrad[0][k] : kGrad[1 + site][k];
    g[k] = 0;
    for (const Term& t : terms) g[k] += t.w * std::abs(p(t.y0, t.x0) - p(t.y1, t.x1));
  }
  int gmin = *std::min_element(g, g + 8), gmax = *std::max_element(g, g + 8);
  // Adding at least 1 keeps the threshold above the smallest gradient, so at least one direction
  // passes the strict test below and n cannot stay 0. With gmin 10 and gmax 60 the threshold is
  // 40; on a flat area it is 1 and all eight directions pass.
  const int thr = gmin + std::max(gmax / 2, 1);
  long tot[3] = {0, 0, 0};
  int n = 0;
  for (int k = 0; k < 8; ++k) {
    if (g[k] >= thr) continue;
    ++n;
    long s[3];
    for (int q = 0; q < 3; ++q) {
      long a = 0;
      for (auto [dy, dx] : kSums[site][k][q].at) a += p(dy, dx);
      // The samples are non-negative, so the shift is a plain floor: 10 + 11 + 12 + 12 = 45 gives
      // 22.
      s[q] = kSums[site][k][q].half ? a >> 1 : a;
    }
    // What accumulates is the difference from the pixel's own colour, not the colour itself;
    // tot[0] stays unused.
    tot[1] += s[1] - s[0];
    tot[2] += s[2] - s[0];
  }
  const int p0 = p(0, 0);
  auto val = [&](long total) {
    // The mean difference is rounded before the pixel value is added, and this decides ties. With
    // p0 = 101 and a mean of 2.5 the result is 101 + 2 = 103, whereas rounding 103.5 would give
    // 104. The clamp must come last, since the sum can leave the range on either side.
    const int v = p0 + int(std::nearbyint(double(total) / (2.0 * n)));
    return std::clamp(v, 0, maxV);
  };
  std::vector<int> bgr(3);
  // The order must match kSums: at a green site the vertical neighbour's colour comes first and
  // the horizontal one's second; at a red or blue site it is green, then the opposite colour.
  const char first = site ? colourAt(grid, r + 1, c) : 'G';
  const char second = site ? colourAt(grid, r, c + 1) : (own == 'R' ? 'B' : 'R');
  bgr[channelOf(own)] = p0;
  bgr[channelOf(first)] = val(tot[1]);
  bgr[channelOf(second)] = val(tot[2]);
  if (scale && !(scale[0] == 1.0f && scale[1] == 1.0f && scale[2] == 1.0f))
    for (int k = 0; k < 3; ++k) {
      const float prod = float(bgr[k]) * scale[k];
      // NaN and negative products give 0, and so does a product of 2^31 or more, rather than the
      // maximum. Anything else is rounded with ties to even and then capped: 51 * 0.5 = 25.5 gives
      // 26, and 200 * 1000 gives 255 at eight bits.
      bgr[k] = std::isnan(prod) || prod < 0 ? 0 : prod >= 2147483648.0f ? 0 : std::min<long>(std::lrint(prod), maxV);
    }
  return bgr;
}

template <class T>
Image<T> randomImage(int w, int h, uint32_t seed, int spread) {
  // A fixed seed makes each image repeatable. A spread of 3 keeps eight-bit values within 125 to
  // 131, while 1000 sends most of them to 0 or 255.
  std::mt19937 g(seed);
  Image<T> img{w, h, std::vector<T>(size_t(w) * h)};
  const int base = sizeof(T) == 1 ? 128 : 30000;
  for (auto& x : img.v) {
    const long v = base + long(g() % (2 * spread + 1)) - spread;
    x = T(std::clamp<long>(v, 0, sizeof(T) == 1 ? 255 : 65535));
  }
  return img;
}

// Hides the two entry points behind one signature. Steps are in bytes, hence 2 * img.w for 16-bit
// data, and the 16-bit call takes the wider rectangle type, so the region is rebuilt field by
// field.
template <class T>
StatusCode call(const Image<T>& img, ImageRect roi, const float* scale, T* dst, int dstStep, int grid) {
  if constexpr (sizeof(T) == 1)
    return ovkiCFAToBGRA_VNG_8u_C1C4R(img.v.data(), roi, {img.w, img.h}, img.w, scale, dst, dstStep, grid);
  else
    return ovkiCFAToBGRA_VNG_16u_C1C4R_L(img.v.data(), {roi.x, roi.y, roi.width, roi.height}, {img.w, img.h},
                                         2 * img.w, scale, dst, dstStep, grid);
}

// Whole call: every written pixel is the model at its source position
// clamped into the interior; the fourth element and everything outside the
// region keep their values.
template <class T>
void check(const Image<T>& img, ImageRect roi, int grid, const float* scale) {
  // Counted in elements, not bytes. Two spare pixels per row and one spare row make writes just
  // outside the region visible.
  const int pitch = 4 * (roi.width + 2);
  std::vector<T> dst(size_t(pitch) * (roi.height + 1));
  // The fill varies with position, so a fourth element copied from the wrong pixel is noticed.
  for (size_t i = 0; i < dst.size(); ++i) dst[i] = T(i * 7 + 3);
  const std::vector<T> before = dst;
  ASSERT_EQ(call(img, roi, scale, dst.data(), int(pitch * sizeof(T)), grid), StatusOk);
  // Border pixels are whole-pixel copies of the nearest computed one, its
  // kept fourth element included, when the region reaches the interior.
  const bool reaches = roi.x <= img.w - 3 && roi.x + roi.width > 2 && roi.y <= img.h - 3 && roi.y + roi.height > 2;
  for (int j = 0; j < roi.height + 1; ++j)
    for (int i = 0; i < roi.width + 2; ++i) {
      const long sx = roi.x + i, sy = roi.y + j;
      const bool written = i < roi.width && j < roi.height && sx < img.w && sy < img.h;
      // The interior is columns 2 to w - 3 and rows 2 to h - 3. In a 37-wide image column 0 takes
      // its colours from column 2, and column 36 from column 34.
      const long cx = std::clamp<long>(sx, 2, img.w - 3), cy = std::clamp<long>(sy, 2, img.h - 3);
      std::vector<int> want;
      if (written) want = vngModel(img, grid, cy, cx, scale);
      // Region pixels beyond the image are not defined (the band copies may
      // move unwritten ones there); only the region is ever written.
      if (!written && i < roi.width && j < roi.height) continue;
      for (int ch = 0; ch < 4; ++ch) {
        const size_t at = size_t(j) * pitch + 4 * i + ch;
        // Index of the pixel whose fourth element is expected here. When the region overlaps the
        // interior, the clamped position of a written pixel lies inside the region as well, so the
        // index is valid. Otherwise there is no computed pixel to copy from, and the pixel keeps
        // its own fourth element.
        const size_t from = reaches ? size_t(cy - roi.y) * pitch + 4 * (cx - roi.x) + ch : at;
        const int expect = written ? (ch < 3 ? want[ch] : before[from]) : before[at];
        ASSERT_EQ(int(dst[at]), expect) << img.w << "x" << img.h << " roi " << roi.x << "," << roi.y << " " << roi.width
                                        << "x" << roi.height << " grid " << grid << " pixel " << sx << "," << sy << " ch "
                                        << ch;
      }
    }
}

template <class T>
void suite() {
  // The factors apply in B, G, R order. All ones must equal no scaling, near1 differs from that in
  // the last factor alone, and odd covers NaN and negative factors, which give 0, and a factor
  // large enough to saturate.
  const float ones[3] = {1, 1, 1}, mixed[3] = {2.0f, 1.0f, 0.5f}, near1[3] = {1, 1, 0.999f},
              odd[3] = {std::numeric_limits<float>::quiet_NaN(), -1.0f, 1000.0f};
  const float* scales[] = {nullptr, ones, mixed, near1, odd};
  for (int grid = 0; grid < 4; ++grid)
    for (int spread : {3, 40, 1000}) {
      const Image<T> img = randomImage<T>(37, 21, 11u + grid + spread, spread);
      for (const float* s : scales) check(img, {0, 0, 37, 21}, grid, s);
      // Regions at every offset parity, regions in the border band only, and
      // a region reaching past the image.
      for (int ox : {1, 2, 3})
        for (int oy : {1, 2, 3}) check(img, {ox, oy, 17, 9}, grid, nullptr);
      // Lies wholly in the corner band, so its four pixels all take the colours computed for (2,
      // 2).
      check(img, {0, 0, 2, 2}, grid, mixed);
      // Starts on the last interior pixel, which is the only one computed; the other eight are
      // copies of it.
      check(img, {34, 18, 3, 3}, grid, nullptr);
      // Would extend to column 41 and row 24 of a 37 x 21 image, so only its first 7 columns and 6
      // rows are compared.
      check(img, {30, 15, 12, 10}, grid, nullptr);
    }
  // The smallest image with an interior: the single pixel (2, 2) supplies all 25 outputs.
  const Image<T> tiny = randomImage<T>(5, 5, 3, 1000);
  check(tiny, {0, 0, 5, 5}, 1, nullptr);
}

TEST(Vng, AgainstModel8u) { suite<uint8_t>(); }
TEST(Vng, AgainstModel16u) { suite<uint16_t>(); }

TEST(Vng, WorkedScenes) {
  for (int grid = 0; grid < 4; ++grid) {
    // Uniform colours: red sites 200, green 100, blue 50.
    Image<uint8_t> img{12, 10, std::vector<uint8_t>(120)};
    // Every gradient term compares two sites of the same colour, so all gradients are 0 and all
    // eight directions count. At a red site each direction adds 200 - 400 to the green total,
    // giving -1600 / 16 = -100 and thus 200 - 100 = 100.
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 12; ++c) {
        const char k = colourAt(grid, r, c);
        img.v[size_t(r) * 12 + c] = k == 'R' ? 200 : k == 'G' ? 100 : 50;
      }
    std::vector<uint8_t> dst(12 * 10 * 4, 9);
    ASSERT_EQ(ovkiCFAToBGRA_VNG_8u_C1C4R(img.v.data(), {0, 0, 12, 10}, {12, 10}, 12, nullptr, dst.data(), 48, grid),
              StatusOk);
    for (size_t i = 0; i < 120; ++i) {
      EXPECT_EQ(dst[4 * i], 50);
      EXPECT_EQ(dst[4 * i + 1], 100);
      EXPECT_EQ(dst[4 * i + 2], 200);
      EXPECT_EQ(dst[4 * i + 3], 9);
    }
  }
  // Flat 16-bit image.
  Image<uint16_t> flat{9, 8, std::vector<uint16_t>(72, 40000)};
  std::vector<uint16_t> d16(72 * 4, 1);
  ASSERT_EQ(ovkiCFAToBGRA_VNG_16u_C1C4R(flat.v.data(), {0, 0, 9, 8}, {9, 8}, 18, nullptr, d16.data(), 72, 0), StatusOk);
  // Three colours of 40000 plus the untouched fourth element 1 make 120001; the additions are done
  // in int, so they do not wrap at 16 bits.
  for (size_t i = 0; i < 72; ++i) EXPECT_EQ(d16[4 * i] + d16[4 * i + 1] + d16[4 * i + 2] + d16[4 * i + 3], 120001);
}

TEST(Vng, Errors) {
  std::vector<uint8_t> src(100 * 8, 1), dst(4 * 100 * 8, 0x5A);
  // Cases with several bad arguments fix the precedence. A null source is reported before the
  // region's 2^31 width, and an image only 4 wide is refused even though its region is empty. An
  // empty or negative region with otherwise good arguments returns StatusOk.
  struct Case {
    const uint8_t* s;
    uint8_t* d;
    ImageRectL roi;
    ImageSizeL size;
    int grid;
    StatusCode expect;
  } cases[] = {{nullptr, dst.data(), {0, 0, 1LL << 31, 1}, {8, 8}, 0, StatusNullPointer},
               {src.data(), nullptr, {0, 0, 4, 4}, {8, 8}, 0, StatusNullPointer},
               {src.data(), dst.data(), {0, 0, 1LL << 31, 1}, {8, 8}, 0, StatusSizeBeyondIntRange},
               {src.data(), dst.data(), {0, 0, 4, 4}, {8, 1LL << 31}, 0, StatusSizeBeyondIntRange},
               {src.data(), dst.data(), {0, 0, 0, 4}, {4, 100}, 0, StatusBadSize},
               {src.data(), dst.data(), {0, 0, 4, 4}, {8, 4}, 0, StatusBadSize},
               {src.data(), dst.data(), {0, 0, 4, 4}, {8, 8}, 5, StatusBadArgument},
               {src.data(), dst.data(), {0, 0, 4, 4}, {8, 8}, -1, StatusBadArgument},
               {src.data(), dst.data(), {0, 0, 0, 4}, {8, 8}, 0, StatusOk},
               {src.data(), dst.data(), {0, 0, 4, -2}, {8, 8}, 0, StatusOk}};
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiCFAToBGRA_VNG_8u_C1C4R_L(c.s, c.roi, c.size, 8, nullptr, c.d, 32, c.grid), c.expect);
    // Checked after each call, including the ones that succeed, since an empty region must write
    // nothing either.
    for (uint8_t v : dst) ASSERT_EQ(v, 0x5A);
  }
}

// OpenCV's VNG runs on its own definition; the agreement on a smooth scene
// is measured and must stay close.
TEST(Vng, AgreementWithOpenCV) {
  const int w = 64, h = 48;
  cv::Mat rgb(h, w, CV_8UC3);
  // Linear ramps whose largest values are 186, 181 and 210, so no channel wraps at eight bits.
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      rgb.at<cv::Vec3b>(r, c) = cv::Vec3b(uint8_t(60 + 2 * c), uint8_t(40 + 3 * r), uint8_t(100 + c + r));
  for (int grid = 0; grid < 4; ++grid) {
    cv::Mat bayer(h, w, CV_8UC1);
    // Each mosaic pixel keeps just the channel its site would record; the full image remains as
    // the truth.
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) bayer.at<uint8_t>(r, c) = rgb.at<cv::Vec3b>(r, c)[channelOf(colourAt(grid, r, c))];
    std::vector<uint8_t> ours(size_t(w) * h * 4);
    ASSERT_EQ(ovkiCFAToBGRA_VNG_8u_C1C4R(bayer.data, {0, 0, w, h}, {w, h}, w, nullptr, ours.data(), 4 * w, grid),
              StatusOk);
    // OpenCV names a pattern by the second row's second and third pixels.
    static const int kCodes[4] = {cv::COLOR_BayerRG2BGR_VNG, cv::COLOR_BayerBG2BGR_VNG, cv::COLOR_BayerGR2BGR_VNG,
                                  cv::COLOR_BayerGB2BGR_VNG};
    cv::Mat theirs;
    cv::cvtColor(bayer, theirs, kCodes[grid]);
    double sum = 0, worstTruth = 0;
    int maxDiff = 0, count = 0;
    // Leaving out three pixels on each side excludes the two-pixel band that the function fills
    // with copies.
    for (int r = 3; r < h - 3; ++r)
      for (int c = 3; c < w - 3; ++c)
        for (int ch = 0; ch < 3; ++ch) {
          const int a = ours[(size_t(r) * w + c) * 4 + ch], b = theirs.at<cv::Vec3b>(r, c)[ch];
          maxDiff = std::max(maxDiff, std::abs(a - b));
          sum += std::abs(a - b);
          worstTruth = std::max(worstTruth, double(std::abs(a - rgb.at<cv::Vec3b>(r, c)[ch])));
          ++count;
        }
    double theirsTruth = 0;
    for (int r = 3; r < h - 3; ++r)
      for (int c = 3; c < w - 3; ++c)
        for (int ch = 0; ch < 3; ++ch) theirsTruth += std::abs(theirs.at<cv::Vec3b>(r, c)[ch] - rgb.at<cv::Vec3b>(r, c)[ch]);
    std::printf("grid %d: mean |ours - OpenCV| %.3f, max %d; max |ours - truth| %.0f, mean |OpenCV - truth| %.3f\n",
                grid, sum / count, maxDiff, worstTruth, theirsTruth / count);
    // The limits cover our largest error against the truth and the mean difference from OpenCV;
    // the other figures are only printed.
    EXPECT_LE(worstTruth, 3);
    EXPECT_LE(sum / count, 4.0);  // 2.6 measured: OpenCV is off the ramp by as much
  }
}

}  // namespace
