// 4:2:2 <-> 4:2:0 sampling conversions: every export against a plain model
// of its samples (luma copied, even chroma rows kept, chroma rows repeated or
// four-tap filtered) over sizes with odd widths and heights, padded steps
// and a negative step; bytes beyond the rounded size untouched; the filter's
// worked column; the argument checks with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A plane of rows with a step larger than its width, pre-filled.
struct Plane {
  // step is in bytes and at() works on bytes, so w counts bytes per row rather than pixels: a
  // packed 4:2:2 image of width 16 is a Plane of width 32.
  int w = 0, h = 0, step = 0;
  Bytes mem;
  Plane() = default;
  // The 7 spare bytes per row make the step differ from the width, so a conversion that confuses
  // the two lands on wrong bytes; a width of 33 gives a step of 40. max(h_, 1) keeps one row of
  // storage even for a height of zero.
  Plane(int w_, int h_, std::uint32_t seed, bool random) : w(w_), h(h_), step(w_ + 7), mem(static_cast<std::size_t>((w_ + 7) * std::max(h_, 1)), 0xEE) {
    if (!random) return;
    std::mt19937 g(seed);
    for (auto& b : mem) b = static_cast<std::uint8_t>(g());
  }
  std::uint8_t* row(int r) { return mem.data() + static_cast<std::ptrdiff_t>(step) * r; }
  const std::uint8_t* row(int r) const { return mem.data() + static_cast<std::ptrdiff_t>(step) * r; }
  std::uint8_t& at(int r, int c) { return row(r)[c]; }
  std::uint8_t at(int r, int c) const { return row(r)[c]; }
};

// Byte offsets of the four samples inside one packed group, which carries two pixels that share a
// Cb and a Cr.
struct Order {
  int y0, cb, y1, cr;
};
// The offsets read as positions, not as a sequence: {0, 3, 2, 1} puts Cb at byte 3 and Cr at byte
// 1, so memory holds Y0 Cr Y1 Cb, while {1, 0, 3, 2} gives Cb Y0 Cr Y1.
const Order kYCbCr{0, 1, 2, 3}, kYCrCb{0, 3, 2, 1}, kCbYCr{1, 0, 3, 2};

// A 4:2:2 or 4:2:0 image in model form: luma, Cb and Cr as separate arrays.
struct Model {
  int w, h, ch;  // chroma rows
  std::vector<std::vector<std::uint8_t>> y, cb, cr;
};

// chromaRows selects the format: callers pass h for 4:2:2 and (h + 1) / 2 for 4:2:0. The generator
// is seeded explicitly, so a failing size fails again with the same samples.
Model randomModel(int w, int h, int chromaRows, std::uint32_t seed) {
  std::mt19937 g(seed);
  Model m{w, h, chromaRows, {}, {}, {}};
  m.y.assign(static_cast<std::size_t>(h), std::vector<std::uint8_t>(static_cast<std::size_t>(w)));
  // Chroma width rounds down, so the last column of an odd width has luma but no chroma of its
  // own: w = 3 gives one chroma sample per row.
  m.cb.assign(static_cast<std::size_t>(chromaRows), std::vector<std::uint8_t>(static_cast<std::size_t>(w / 2)));
  // Copied for its shape; the loop over m.cr below replaces the values.
  m.cr = m.cb;
  for (auto& r : m.y) for (auto& v : r) v = static_cast<std::uint8_t>(g());
  for (auto& r : m.cb) for (auto& v : r) v = static_cast<std::uint8_t>(g());
  for (auto& r : m.cr) for (auto& v : r) v = static_cast<std::uint8_t>(g());
  return m;
}

// Packs the model at 2 bytes per pixel. With an odd width the last pixel has no complete group and
// keeps the 0xEE fill: w = 3 gives rows of 6 bytes, of which bytes 0 to 3 are written.
Plane packedOf(const Model& m, Order o) {
  Plane p(2 * m.w, m.h, 1, false);
  for (int r = 0; r < m.h; ++r)
    for (int k = 0; k < m.w / 2; ++k) {
      p.at(r, 4 * k + o.y0) = m.y[r][2 * k];
      p.at(r, 4 * k + o.y1) = m.y[r][2 * k + 1];
      p.at(r, 4 * k + o.cb) = m.cb[r][k];
      p.at(r, 4 * k + o.cr) = m.cr[r][k];
    }
  return p;
}
Plane lumaOf(const Model& m) {
  Plane p(m.w, m.h, 2, false);
  for (int r = 0; r < m.h; ++r) std::copy(m.y[r].begin(), m.y[r].end(), p.row(r));
  return p;
}
// Takes the row count from the array itself, so the same helper serves 4:2:2 and 4:2:0 chroma. w2
// must be at least the length of the rows, or the copy would run into the padding.
Plane chromaOf(const std::vector<std::vector<std::uint8_t>>& c, int w2) {
  Plane p(w2, static_cast<int>(c.size()), 3, false);
  for (int r = 0; r < p.h; ++r) std::copy(c[r].begin(), c[r].end(), p.row(r));
  return p;
}
// Lays chroma out as pairs, one pair per two pixels, in rows of m.w bytes; an odd width leaves the
// last byte at 0xEE.
Plane interleavedOf(const Model& m, bool crFirst) {
  Plane p(m.w, m.ch, 4, false);
  for (int r = 0; r < m.ch; ++r)
    for (int k = 0; k < m.w / 2; ++k) {
      p.at(r, 2 * k + (crFirst ? 1 : 0)) = m.cb[r][k];
      p.at(r, 2 * k + (crFirst ? 0 : 1)) = m.cr[r][k];
    }
  return p;
}

// Expected 4:2:0 from 4:2:2 on the rounded size, and 4:2:2 from 4:2:0.
Model down(const Model& m) {
  // Clearing the low bit rounds both sizes down to even: 33x17 becomes 32x16 with 8 chroma rows.
  Model o{m.w & ~1, m.h & ~1, (m.h & ~1) / 2, {}, {}, {}};
  for (int r = 0; r < o.h; ++r) o.y.push_back(std::vector<std::uint8_t>(m.y[r].begin(), m.y[r].begin() + o.w));
  for (int j = 0; j < o.ch; ++j) {
    // Row 2 * j is taken as it stands, with no averaging with row 2 * j + 1, so a conversion that
    // blended the two rows would fail here.
    o.cb.push_back(std::vector<std::uint8_t>(m.cb[2 * j].begin(), m.cb[2 * j].begin() + o.w / 2));
    o.cr.push_back(std::vector<std::uint8_t>(m.cr[2 * j].begin(), m.cr[2 * j].begin() + o.w / 2));
  }
  return o;
}
std::uint8_t tap(int m1, int a, int b, int p) {
  // The weights -1, 9, 9, -1 add up to 16, and the 8 rounds before the shift. For 10, 10, 20, 30
  // this is 9 * 30 - 40 + 8 = 238, and 238 >> 4 = 14.
  const int v = (9 * (a + b) - (m1 + p) + 8) >> 4;
  // The negative outer weights let the result leave the byte range: 0, 255, 255, 0 gives 4598 >> 4
  // = 287. Without the clamp the cast would wrap that to 31.
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}
// Builds the expected 4:2:2 image with one chroma row per luma row. Both modes copy chroma row r /
// 2 to the even rows; they differ in the odd rows, which repeat that row or interpolate between it
// and the next.
Model up(const Model& m, bool filter) {
  // The filtered conversion is modelled on whole groups of 8 rows, the plain one on pairs: a
  // height of 10 gives 8 rows filtered but 10 rows plain.
  const int h = filter ? m.h - m.h % 8 : (m.h & ~1);
  Model o{m.w & ~1, h, h, {}, {}, {}};
  for (int r = 0; r < h; ++r) o.y.push_back(std::vector<std::uint8_t>(m.y[r].begin(), m.y[r].begin() + o.w));
  const int rows = h / 2;
  // Taps outside the column repeat its edge row. The limit comes from the rounded height, not from
  // the rows present: at height 10 the source has 5 chroma rows, but the filter stops at row 3 and
  // row 4 must not influence the result.
  auto s = [&](const std::vector<std::vector<std::uint8_t>>& c, int i, int k) { return c[std::clamp(i, 0, rows - 1)][k]; };
  for (int r = 0; r < h; ++r) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(o.w / 2)), c(b.size());
    for (int k = 0; k < o.w / 2; ++k) {
      if (!filter || r % 2 == 0) {
        b[k] = m.cb[r / 2][k];
        c[k] = m.cr[r / 2][k];
      } else {
        const int j = r / 2;
        // An odd row lies between chroma rows j and j + 1, which get the weight 9; the rows one
        // step further out get -1. For r = 1 the row above is index -1, which s() turns into 0.
        b[k] = tap(s(m.cb, j - 1, k), s(m.cb, j, k), s(m.cb, j + 1, k), s(m.cb, j + 2, k));
        c[k] = tap(s(m.cr, j - 1, k), s(m.cr, j, k), s(m.cr, j + 1, k), s(m.cr, j + 2, k));
      }
    }
    o.cb.push_back(b);
    o.cr.push_back(c);
  }
  return o;
}

// Destination checks: the expected samples inside, 0xEE everywhere else.
void expectPlane(const Plane& p, const std::vector<std::vector<std::uint8_t>>& want, const char* what) {
  // The column loop runs to the step rather than the width, so padding is checked as well. Rows
  // that want lacks, such as those cut off by rounding, are expected to hold the fill.
  for (int r = 0; r < p.h; ++r)
    for (int c = 0; c < p.step; ++c) {
      // The row test has to come first, since want[r] may not exist for the rows dropped by
      // rounding.
      const bool inside = r < static_cast<int>(want.size()) && c < static_cast<int>(want[r].size());
      ASSERT_EQ(p.at(r, c), inside ? want[r][c] : 0xEE) << what << " row " << r << " col " << c;
    }
}
void expectPacked(const Plane& p, const Model& want, Order o) {
  Model full = want;
  // Has the same width and height as the plane under test, hence the same step and padding. That
  // lets the comparison below cover the whole buffer at once, untouched bytes included.
  Plane exp(p.w, p.h, 9, false);
  for (int r = 0; r < want.h; ++r)
    for (int k = 0; k < want.w / 2; ++k) {
      exp.at(r, 4 * k + o.y0) = want.y[r][2 * k];
      exp.at(r, 4 * k + o.y1) = want.y[r][2 * k + 1];
      exp.at(r, 4 * k + o.cb) = want.cb[r][k];
      exp.at(r, 4 * k + o.cr) = want.cr[r][k];
    }
  ASSERT_EQ(p.mem, exp.mem);
}
// Rebuilds the interleaved rows from the model at the rounded width, then leaves the comparison
// and the fill check to expectPlane.
void expectInterleaved(const Plane& p, const Model& want, bool crFirst) {
  std::vector<std::vector<std::uint8_t>> rows;
  for (int j = 0; j < want.ch; ++j) {
    std::vector<std::uint8_t> r(static_cast<std::size_t>(want.w));
    for (int k = 0; k < want.w / 2; ++k) {
      r[2 * k + (crFirst ? 1 : 0)] = want.cb[j][k];
      r[2 * k + (crFirst ? 0 : 1)] = want.cr[j][k];
    }
    rows.push_back(r);
  }
  expectPlane(p, rows, "chroma");
}

// The sizes include the smallest accepted 2x2, heights below 8 that the filtered conversions skip,
// and heights of 9, 10 and 17 that are not multiples of 8.
const int kSizes[][2] = {{2, 2}, {3, 5}, {16, 8}, {33, 17}, {64, 10}, {130, 9}, {6, 16}, {2, 24}};

TEST(Sampling, DownConversions) {
  for (const auto& sz : kSizes) {
    const int w = sz[0], h = sz[1];
    // A failed ASSERT inside a helper leaves just that helper and the test goes on, so the trace
    // is what ties a message to its size.
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    // The third argument is the chroma row count: h, because the source is 4:2:2.
    const Model m = randomModel(w, h, h, static_cast<std::uint32_t>(w * 31 + h));
    const Model want = down(m);
    const ImageSize roi{w, h};
    auto outPlanes = [&] {
      // Chroma planes get (h + 1) / 2 rows although the result has h / 2. For h = 5 that is a
      // third row, which has to keep its fill.
      return std::vector<Plane>{Plane(w, h, 0, false), Plane(w / 2, (h + 1) / 2, 0, false),
                                Plane(w / 2, (h + 1) / 2, 0, false)};
    };
    // Planar source.
    {
      const Plane y = lumaOf(m), cb = chromaOf(m.cb, w / 2), cr = chromaOf(m.cr, w / 2);
      const std::uint8_t* src[3] = {y.mem.data(), cb.mem.data(), cr.mem.data()};
      const int ss[3] = {y.step, cb.step, cr.step};
      auto d = outPlanes();
      std::uint8_t* dst[3] = {d[0].mem.data(), d[1].mem.data(), d[2].mem.data()};
      const int ds[3] = {d[0].step, d[1].step, d[2].step};
      ASSERT_EQ(ovkiYCbCr422ToYCbCr420_8u_P3R(src, ss, dst, ds, roi), StatusOk);
      expectPlane(d[0], want.y, "Y");
      expectPlane(d[1], want.cb, "Cb");
      expectPlane(d[2], want.cr, "Cr");
      Plane dy(w, h, 0, false), dc(w, (h + 1) / 2, 0, false);
      ASSERT_EQ(ovkiYCbCr422ToYCbCr420_8u_P3P2R(src, ss, dy.mem.data(), dy.step, dc.mem.data(), dc.step, roi), StatusOk);
      expectPlane(dy, want.y, "Y");
      expectInterleaved(dc, want, false);
    }
    // Packed sources in three orders into planes (both chroma orders) and
    // into interleaved chroma.
    struct Case {
      Order o;
      // A plain function pointer suffices because the exports in the table share one signature, so
      // a further variant needs just one more row.
      StatusCode (*p3)(const uint8_t*, int, uint8_t* const[3], const int[3], ImageSize);
      bool crFirst;
    };
    const Case p3cases[] = {{kYCbCr, ovkiYCbCr422ToYCbCr420_8u_C2P3R, false},
                            {kYCrCb, ovkiYCrCb422ToYCbCr420_8u_C2P3R, false},
                            {kCbYCr, ovkiCbYCr422ToYCbCr420_8u_C2P3R, false},
                            {kYCbCr, ovkiYCbCr422ToYCrCb420_8u_C2P3R, true},
                            {kCbYCr, ovkiCbYCr422ToYCrCb420_8u_C2P3R, true}};
    for (const Case& c : p3cases) {
      const Plane src = packedOf(m, c.o);
      auto d = outPlanes();
      std::uint8_t* dst[3] = {d[0].mem.data(), d[1].mem.data(), d[2].mem.data()};
      const int ds[3] = {d[0].step, d[1].step, d[2].step};
      ASSERT_EQ(c.p3(src.mem.data(), src.step, dst, ds, roi), StatusOk);
      expectPlane(d[0], want.y, "Y");
      // With crFirst the second destination plane receives Cr and the third Cb, so the expected
      // planes swap while the model stays the same.
      expectPlane(d[c.crFirst ? 2 : 1], want.cb, "Cb");
      expectPlane(d[c.crFirst ? 1 : 2], want.cr, "Cr");
    }
    struct Case2 {
      Order o;
      StatusCode (*p2)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, ImageSize);
      bool crFirst;
    };
    const Case2 p2cases[] = {{kYCbCr, ovkiYCbCr422ToYCbCr420_8u_C2P2R, false},
                             {kYCbCr, ovkiYCbCr422ToYCrCb420_8u_C2P2R, true},
                             {kCbYCr, ovkiCbYCr422ToYCbCr420_8u_C2P2R, false}};
    for (const Case2& c : p2cases) {
      const Plane src = packedOf(m, c.o);
      Plane dy(w, h, 0, false), dc(w, (h + 1) / 2, 0, false);
      ASSERT_EQ(c.p2(src.mem.data(), src.step, dy.mem.data(), dy.step, dc.mem.data(), dc.step, roi), StatusOk);
      expectPlane(dy, want.y, "Y");
      expectInterleaved(dc, want, c.crFirst);
    }
  }
}

TEST(Sampling, UpConversions) {
  for (const auto& sz : kSizes) {
    const int w = sz[0], h = sz[1];
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    // Rounding up gives an odd height one extra chroma row, 9 rows for h = 17, which lies beyond
    // the rounded image and must not show in the output.
    const Model m = randomModel(w, h, (h + 1) / 2, static_cast<std::uint32_t>(w * 17 + h));
    const ImageSize roi{w, h};
    const Plane y = lumaOf(m), cb = chromaOf(m.cb, w / 2), cr = chromaOf(m.cr, w / 2), cbcr = interleavedOf(m, false);
    for (bool filter : {false, true}) {
      // Below 8 rows the filtered size rounds down to zero; the argument checks expect
      // StatusBadSize for that case.
      if (filter && h < 8) continue;
      const Model want = up(m, filter);
      // f is generic so that it can be an export or the adapter lambda further down. Destination
      // order is Y, Cb, Cr for all of them, whatever the order of the source planes.
      auto run3 = [&](auto f, const std::uint8_t* const* src, const int* ss) {
        // The Cr plane is 3 bytes wider than Cb, so the two steps differ and an export that used
        // one step for both would write to the wrong place.
        std::vector<Plane> d = {Plane(w, h, 0, false), Plane(w / 2, h, 0, false), Plane(w / 2 + 3, h, 0, false)};
        std::uint8_t* dst[3] = {d[0].mem.data(), d[1].mem.data(), d[2].mem.data()};
        const int ds[3] = {d[0].step, d[1].step, d[2].step};
        ASSERT_EQ(f(src, ss, dst, ds, roi), StatusOk);
        expectPlane(d[0], want.y, "Y");
        expectPlane(d[1], want.cb, "Cb");
        expectPlane(d[2], want.cr, "Cr");
      };
      const std::uint8_t* srcCbCr[3] = {y.mem.data(), cb.mem.data(), cr.mem.data()};
      const std::uint8_t* srcCrCb[3] = {y.mem.data(), cr.mem.data(), cb.mem.data()};
      const int ssCbCr[3] = {y.step, cb.step, cr.step};
      const int ssCrCb[3] = {y.step, cr.step, cb.step};
      run3(filter ? ovkiYCbCr420ToYCbCr422_Filter_8u_P3R : ovkiYCbCr420ToYCbCr422_8u_P3R, srcCbCr, ssCbCr);
      // This entry expects Cr as its second source plane. Passing the planes swapped must
      // therefore give the same result as the call above.
      run3(filter ? ovkiYCrCb420ToYCbCr422_Filter_8u_P3R : ovkiYCrCb420ToYCbCr422_8u_P3R, srcCrCb, ssCrCb);
      auto p2 = filter ? ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R : ovkiYCbCr420ToYCbCr422_8u_P2P3R;
      // Adapts the two-plane source to run3: the first two parameters are ignored and the captured
      // luma and interleaved chroma are passed instead.
      run3([&](const std::uint8_t* const*, const int*, std::uint8_t* const* dst, const int* ds, ImageSize r) {
             return p2(y.mem.data(), y.step, cbcr.mem.data(), cbcr.step, dst, ds, r);
           },
           srcCbCr, ssCbCr);
      if (filter) continue;
      struct Packed {
        Order o;
        // Selects which pointer is called; the other one is null in the table.
        bool p2;
        StatusCode (*f3)(const uint8_t* const[3], const int[3], uint8_t*, int, ImageSize);
        StatusCode (*f2)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, ImageSize);
      };
      const Packed cases[] = {{kYCbCr, false, ovkiYCrCb420ToYCbCr422_8u_P3C2R, nullptr},
                              {kCbYCr, false, ovkiYCrCb420ToCbYCr422_8u_P3C2R, nullptr},
                              {kYCbCr, true, nullptr, ovkiYCbCr420ToYCbCr422_8u_P2C2R},
                              {kCbYCr, true, nullptr, ovkiYCbCr420ToCbYCr422_8u_P2C2R}};
      for (const Packed& c : cases) {
        Plane d(2 * w, h, 0, false);
        const StatusCode st = c.p2 ? c.f2(y.mem.data(), y.step, cbcr.mem.data(), cbcr.step, d.mem.data(), d.step, roi)
                                   : c.f3(srcCrCb, ssCrCb, d.mem.data(), d.step, roi);
        ASSERT_EQ(st, StatusOk);
        expectPacked(d, want, c.o);
      }
    }
  }
}

TEST(Sampling, FilterColumnAndNegativeSteps) {
  // One chroma column, H = 8.
  const std::uint8_t cols[3][4] = {{10, 20, 30, 40}, {0, 255, 255, 0}, {255, 0, 0, 0}};
  // Row 1 of the second column is 9 * 255 - 255 + 8 = 2048, and 2048 >> 4 = 128. The last row of
  // the first column is 9 * 80 - 70 + 8 = 658, giving 41: the filter overshoots its largest input,
  // 40. The other two columns reach the clamps at both ends.
  const std::uint8_t want[3][8] = {{10, 14, 20, 25, 30, 36, 40, 41},
                                   {0, 128, 255, 255, 255, 128, 0, 0},
                                   {255, 128, 0, 0, 0, 0, 0, 0}};
  for (int t = 0; t < 3; ++t) {
    std::uint8_t y[16] = {}, cb[4], cr[4], oy[16], ocb[8], ocr[8];
    std::memcpy(cb, cols[t], 4);
    std::memcpy(cr, cols[t], 4);
    const std::uint8_t* src[3] = {y, cb, cr};
    // A width of 2 has one chroma sample per row, so a chroma step of 1 makes each plane a single
    // contiguous column that memcmp can compare.
    const int ss[3] = {2, 1, 1};
    std::uint8_t* dst[3] = {oy, ocb, ocr};
    const int ds[3] = {2, 1, 1};
    ASSERT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P3R(src, ss, dst, ds, {2, 8}), StatusOk);
    EXPECT_EQ(std::memcmp(ocb, want[t], 8), 0) << t;
    EXPECT_EQ(std::memcmp(ocr, want[t], 8), 0) << t;
  }
  // A negative step walks rows upwards.
  const Model m = randomModel(8, 4, 4, 5);
  const Plane src = packedOf(m, kYCbCr);
  Plane up(2 * 8, 4, 0, false);
  // Stores the image upside down; 16 bytes is the full row of 8 pixels at 2 bytes each.
  for (int r = 0; r < 4; ++r) std::memcpy(up.row(3 - r), src.row(r), 16);
  std::vector<Plane> d = {Plane(8, 4, 0, false), Plane(4, 2, 0, false), Plane(4, 2, 0, false)};
  std::uint8_t* dst[3] = {d[0].mem.data(), d[1].mem.data(), d[2].mem.data()};
  const int ds[3] = {d[0].step, d[1].step, d[2].step};
  // Starts at the last row in memory and steps back, so row r of the conversion reads up.row(3 -
  // r), which holds source row r. The result must match the unflipped image.
  ASSERT_EQ(ovkiYCbCr422ToYCbCr420_8u_C2P3R(up.row(3), -up.step, dst, ds, {8, 4}), StatusOk);
  const Model wantDown = down(m);
  expectPlane(d[0], wantDown.y, "Y");
  expectPlane(d[1], wantDown.cb, "Cb");
}

TEST(Sampling, ArgumentChecks) {
  std::uint8_t a[64], b[64], c[64];
  std::memset(a, 1, 64);
  std::memset(b, 2, 64);
  std::memset(c, 3, 64);
  const std::uint8_t* src[3] = {a, a, a};
  // Just the last entry is null, so checking the array pointer or the first plane alone would not
  // be enough to pass.
  const std::uint8_t* srcNull[3] = {a, a, nullptr};
  // Both chroma entries may share one buffer because no call in this test is expected to write.
  std::uint8_t* dst[3] = {b, c, c};
  std::uint8_t* dstNull[3] = {b, c, nullptr};
  const int st[3] = {8, 4, 4};
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_P3R(nullptr, st, dst, st, {4, 4}), StatusNullPointer);
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_P3R(srcNull, st, dst, st, {4, 4}), StatusNullPointer);
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_C2P3R(a, 8, dstNull, st, {4, 4}), StatusNullPointer);
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_C2P2R(a, 8, b, 4, nullptr, 4, {4, 4}), StatusNullPointer);
  // A width or height of 1 rounds down to zero, so it is rejected as a size error instead of
  // succeeding with nothing converted.
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_C2P3R(a, 8, dst, st, {1, 4}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr422ToYCbCr420_8u_C2P3R(a, 8, dst, st, {4, 1}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_8u_P3R(src, st, dst, st, {4, 0}), StatusBadSize);
  // Seven rows would do for the plain conversion but fall short of the 8 the filter needs.
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P3R(src, st, dst, st, {4, 7}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2P3R(a, 8, a, 8, dst, st, {1, 8}), StatusBadSize);
  EXPECT_EQ(ovkiYCrCb420ToCbYCr422_8u_P3C2R(src, st, nullptr, 8, {4, 4}), StatusNullPointer);
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_8u_P2C2R(a, 8, nullptr, 8, b, 8, {4, 4}), StatusNullPointer);
  // Covers all the calls above at once: b and c are the destinations throughout, so a single stray
  // write by a rejected call shows up here.
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(b[i] == 2 && c[i] == 3);
}

}  // namespace
