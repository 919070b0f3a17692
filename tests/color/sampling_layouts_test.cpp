// Byte-moving sampling conversions (4:2:2 repacking, 4:2:2 to 4:1:1, gray,
// 4:1:1 conversions, 4:2:0 layouts): every export against a model that reads
// its source layout into luma and chroma samples, converts the sampling by
// the mapping's definition and writes the destination layout, over widths 1
// to 40 and larger ones, odd heights, padded steps; bytes outside the
// rounded region untouched. Round trips, worked mappings, libyuv where the
// layouts match, and the argument checks with nothing written.
#include <gtest/gtest.h>
#include <libyuv.h>

#include <cstring>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "ovkcc.h"

namespace {

using u8 = std::uint8_t;
using Rows = std::vector<std::vector<u8>>;

// Owns one plane of bytes with padding after each row. Copying a Plane copies its bytes, so a copy
// can be filled and compared apart from the plane it came from.
struct Plane {
  int w = 0, h = 0, step = 0;
  std::vector<u8> mem;
  // The step is five bytes more than the row width, so code that takes the width for the step
  // lands on wrong bytes from the second row on. A height of zero or less still allocates one row,
  // and a width of zero still gives five bytes. The pointer of an empty chroma plane, as for a 1x1
  // picture, is therefore not null, and the call fails on its size and not on a pointer.
  Plane(int w_, int h_, std::mt19937* g) : w(w_), h(h_), step(w_ + 5), mem(static_cast<std::size_t>((w_ + 5) * (h_ > 0 ? h_ : 1)), 0xEE) {
    // With a generator every byte is random, padding included, which suits sources. Without one
    // the plane keeps 0xEE throughout, so two such destinations are equal wherever nothing was
    // written.
    if (g != nullptr)
      for (auto& b : mem) b = static_cast<u8>((*g)());
  }
  u8* row(int r) { return mem.data() + static_cast<std::ptrdiff_t>(step) * r; }
  // No bounds check. A column from w up to step - 1 lands in the padding of the same row.
  u8& at(int r, int c) { return row(r)[c]; }
};

enum Lay { C2, P3, P2, C1 };
enum Samp { S422, S420, S411 };
// Each row holds byte offsets inside the four-byte group of two pixels, indexed by Operand::ord.
// With ord 1, Cb is at byte 3 and Cr at byte 1; with ord 2, Cb is at byte 0 and the first luma at
// byte 1.
const int kOrd[3][4] = {{0, 1, 2, 3}, {0, 3, 2, 1}, {1, 0, 3, 2}};  // y0 cb y1 cr: YCbCr, YCrCb, CbYCr

// Chroma samples per row for one component. The division drops an incomplete group: width 7 gives
// three samples in 4:2:2 and 4:2:0, and one in 4:1:1.
int chromaW(Samp s, int w) { return s == S411 ? w / 4 : w / 2; }
// Only 4:2:0 halves the rows; 4:1:1 here is a quarter of the width at full height.
int chromaH(Samp s, int h) { return s == S420 ? h / 2 : h; }

// An operand in its layout: C2 one plane (order ord), P3 three planes and P2
// two (ord 1: Cr before Cb), C1 one luma plane.
struct Operand {
  Lay lay;
  Samp samp;
  int ord;
  std::vector<Plane> planes;
  // p3c and p3 hold the same addresses, p3c for source arguments and p3 for destination arguments.
  // They point into this object's planes, so after a copy they still refer to the original's
  // memory; a copied Operand is good for comparing planes, not for passing to a P3 call.
  const u8* p3c[3] = {};
  u8* p3[3] = {};
  int steps[3] = {};
  // Sizes are the full picture size, not rounded to the block of any conversion, so destinations
  // have room beyond the region a call should write.
  Operand(Lay l, Samp s, int o, int w, int h, std::mt19937* g) : lay(l), samp(s), ord(o) {
    const int cw = chromaW(s, w), ch = chromaH(s, h);
    if (l == C2) planes.emplace_back(2 * w, h, g);
    if (l == C1) planes.emplace_back(w, h, g);
    // The second chroma plane is three bytes wider than the first, which gives the two different
    // steps. A conversion that used the step of one for the other would give wrong rows.
    if (l == P3) planes = {Plane(w, h, g), Plane(cw, ch, g), Plane(cw + 3, ch, g)};
    if (l == P2) planes = {Plane(w, h, g), Plane(2 * cw, ch, g)};
    for (std::size_t i = 0; i < planes.size() && i < 3; ++i) {
      // Taken once the planes are in place. Replacing or resizing a plane's mem afterwards would
      // leave these addresses stale, whereas ptr() looks the address up at each call.
      p3c[i] = p3[i] = planes[i].mem.data();
      steps[i] = planes[i].step;
    }
  }
  u8* ptr(int i) { return planes[static_cast<std::size_t>(i)].mem.data(); }
  int step(int i) const { return planes[static_cast<std::size_t>(i)].step; }
};

// The picture without its layout: one row vector per line, with Cb and Cr told apart by name
// whatever their order in memory. The chroma grids have the size that the sampling gives them.
struct Logical {
  Rows y, cb, cr;
};

// Takes the picture out of its layout. w and h are the rounded size, which may be smaller than the
// operand, and samples beyond them are not read. The layout must have chroma, since the last
// branch takes planes[1].
Logical read(Operand& o, int w, int h) {
  Logical m;
  const int cw = chromaW(o.samp, w), ch = chromaH(o.samp, h);
  m.y.assign(static_cast<std::size_t>(h), std::vector<u8>(static_cast<std::size_t>(w)));
  m.cb.assign(static_cast<std::size_t>(ch), std::vector<u8>(static_cast<std::size_t>(cw)));
  m.cr = m.cb;
  const bool crFirst = o.ord == 1;
  // In C2 pixel x belongs to group x / 2, and its parity picks the first or second luma offset.
  // For x = 5 and ord 2 that is 4 * 2 + 3 = byte 11.
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x)
      m.y[r][x] = o.lay == C2 ? o.planes[0].at(r, 4 * (x / 2) + (x % 2 ? kOrd[o.ord][2] : kOrd[o.ord][0])) : o.planes[0].at(r, x);
  for (int r = 0; r < ch; ++r)
    for (int k = 0; k < cw; ++k) {
      u8 b, c;
      if (o.lay == C2) {
        b = o.planes[0].at(r, 4 * k + kOrd[o.ord][1]);
        c = o.planes[0].at(r, 4 * k + kOrd[o.ord][3]);
      } else if (o.lay == P3) {
        // In P3, ord 1 exchanges whole planes: Cb then comes from plane 2 and Cr from plane 1.
        b = o.planes[crFirst ? 2 : 1].at(r, k);
        c = o.planes[crFirst ? 1 : 2].at(r, k);
      } else {
        // In P2 the pair for sample k starts at byte 2 * k, and ord 1 exchanges the two bytes
        // within it.
        b = o.planes[1].at(r, 2 * k + (crFirst ? 1 : 0));
        c = o.planes[1].at(r, 2 * k + (crFirst ? 0 : 1));
      }
      m.cb[r][k] = b;
      m.cr[r][k] = c;
    }
  return m;
}

// Inverse of read, with the same offsets. The extent comes from the vectors in m, so only the
// rounded region is written and the rest of o keeps its fill. That is how the expected operand
// also states which bytes must stay untouched.
void write(const Logical& m, Operand& o) {
  const int h = static_cast<int>(m.y.size());
  const bool crFirst = o.ord == 1;
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < static_cast<int>(m.y[r].size()); ++x) {
      if (o.lay == C2)
        o.planes[0].at(r, 4 * (x / 2) + (x % 2 ? kOrd[o.ord][2] : kOrd[o.ord][0])) = m.y[r][x];
      else
        o.planes[0].at(r, x) = m.y[r][x];
    }
  if (o.lay == C1) return;
  // The chroma loops follow the size of m.cb, and m.cr must have the same size. Both must already
  // be in the sampling of o, because nothing is converted here.
  for (std::size_t r = 0; r < m.cb.size(); ++r)
    for (std::size_t k = 0; k < m.cb[r].size(); ++k) {
      const int ri = static_cast<int>(r), ki = static_cast<int>(k);
      if (o.lay == C2) {
        o.planes[0].at(ri, 4 * ki + kOrd[o.ord][1]) = m.cb[r][k];
        o.planes[0].at(ri, 4 * ki + kOrd[o.ord][3]) = m.cr[r][k];
      } else if (o.lay == P3) {
        o.planes[crFirst ? 2 : 1].at(ri, ki) = m.cb[r][k];
        o.planes[crFirst ? 1 : 2].at(ri, ki) = m.cr[r][k];
      } else {
        o.planes[1].at(ri, 2 * ki + (crFirst ? 1 : 0)) = m.cb[r][k];
        o.planes[1].at(ri, 2 * ki + (crFirst ? 0 : 1)) = m.cr[r][k];
      }
    }
}

// Sampling changes by their definitions.
Rows mapChroma(const Rows& s, Samp from, Samp to, int w, int h) {
  const int cw = chromaW(to, w), ch = chromaH(to, h);
  Rows d(static_cast<std::size_t>(ch), std::vector<u8>(static_cast<std::size_t>(cw)));
  for (int r = 0; r < ch; ++r)
    for (int k = 0; k < cw; ++k) {
      if (from == to) d[r][k] = s[r][k];
      if (from == S422 && to == S411) d[r][k] = s[r][2 * k];            // left sample of two
      // Two 4:1:1 rows fold into one 4:2:0 row by alternating between them. For rows (1, 2) and
      // (3, 4), k = 0 to 3 picks s[0][0], s[1][0], s[0][1], s[1][1], which gives 1, 3, 2, 4.
      if (from == S411 && to == S420) d[r][k] = s[2 * r + k % 2][k / 2];  // upper row left, lower right
      // The exact inverse: even rows take the even columns and odd rows the odd ones, so 1, 3, 2,
      // 4 splits back into (1, 2) and (3, 4). An odd height would make r / 2 pass the last source
      // row.
      if (from == S420 && to == S411) d[r][k] = s[r / 2][2 * k + r % 2];
      if (from == S411 && to == S422) d[r][k] = s[r][k / 2];  // doubled
    }
  return d;
}

using Call = std::function<StatusCode(Operand&, Operand&, ImageSize)>;

// One export with all the tests need to model it: layout, sampling and order of source and
// destination, then the size rule. A width below wBlock is refused, and larger sizes are rounded
// down to multiples of wBlock and hBlock. testsHeight says whether a height below hBlock is
// refused too.
struct Export {
  const char* name;
  Lay sl;
  Samp ss;
  int so;
  Lay dl;
  Samp ds;
  int dord;
  int wBlock, hBlock;
  bool testsHeight;
  Call call;
};

// Adapters from the operand pair to each signature.
using FnC2P3 = StatusCode (*)(const u8*, int, u8* const[3], const int[3], ImageSize);
using FnP3C2 = StatusCode (*)(const u8* const[3], const int[3], u8*, int, ImageSize);
using FnC2C2 = StatusCode (*)(const u8*, int, u8*, int, ImageSize);
using FnP3P3 = StatusCode (*)(const u8* const[3], const int[3], u8* const[3], const int[3], ImageSize);
using FnP3P2 = StatusCode (*)(const u8* const[3], const int[3], u8*, int, u8*, int, ImageSize);
using FnP2P3 = StatusCode (*)(const u8*, int, const u8*, int, u8* const[3], const int[3], ImageSize);
using FnC2P2 = StatusCode (*)(const u8*, int, u8*, int, u8*, int, ImageSize);
using FnP2C2 = StatusCode (*)(const u8*, int, const u8*, int, u8*, int, ImageSize);

// The adapters let one loop call exports of different signatures. C2 and P2 operands go through
// ptr() at call time, so a plane emptied after the Operand was built is seen as such; P3 operands
// go through the stored pointer arrays.
Call c2p3(FnC2P3 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.ptr(0), s.step(0), d.p3, d.steps, r); }; }
Call p3c2(FnP3C2 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.p3c, s.steps, d.ptr(0), d.step(0), r); }; }
Call c2c2(FnC2C2 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.ptr(0), s.step(0), d.ptr(0), d.step(0), r); }; }
Call p3p3(FnP3P3 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.p3c, s.steps, d.p3, d.steps, r); }; }
Call p3p2(FnP3P2 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.p3c, s.steps, d.ptr(0), d.step(0), d.ptr(1), d.step(1), r); }; }
Call p2p3(FnP2P3 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.ptr(0), s.step(0), s.ptr(1), s.step(1), d.p3, d.steps, r); }; }
Call c2p2(FnC2P2 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.ptr(0), s.step(0), d.ptr(0), d.step(0), d.ptr(1), d.step(1), r); }; }
Call p2c2(FnP2C2 f) { return [f](Operand& s, Operand& d, ImageSize r) { return f(s.ptr(0), s.step(0), s.ptr(1), s.step(1), d.ptr(0), d.step(0), r); }; }

// Built on first use and kept until the program ends, so references to its entries stay valid. The
// order fields follow the expected bytes and not the name: 420ToYCrCb420_P2P3R has destination
// order 0, so the model expects Cb in plane 1 and Cr in plane 2, as for 420_P2P3R.
const std::vector<Export>& exportsTable() {
  static const std::vector<Export> t = {
      {"YCbCr422_C2P3R", C2, S422, 0, P3, S422, 0, 2, 1, true, c2p3(ovkiYCbCr422_8u_C2P3R)},
      {"YCrCb422ToYCbCr422_C2P3R", C2, S422, 1, P3, S422, 0, 2, 1, true, c2p3(ovkiYCrCb422ToYCbCr422_8u_C2P3R)},
      {"CbYCr422ToYCbCr422_C2P3R", C2, S422, 2, P3, S422, 0, 2, 1, true, c2p3(ovkiCbYCr422ToYCbCr422_8u_C2P3R)},
      {"YCbCr422_P3C2R", P3, S422, 0, C2, S422, 0, 2, 1, true, p3c2(ovkiYCbCr422_8u_P3C2R)},
      {"YCbCr422ToYCrCb422_P3C2R", P3, S422, 0, C2, S422, 1, 2, 1, false, p3c2(ovkiYCbCr422ToYCrCb422_8u_P3C2R)},
      {"YCbCr422ToCbYCr422_P3C2R", P3, S422, 0, C2, S422, 2, 2, 1, true, p3c2(ovkiYCbCr422ToCbYCr422_8u_P3C2R)},
      {"YCbCr422ToYCrCb422_C2R", C2, S422, 0, C2, S422, 1, 2, 1, false, c2c2(ovkiYCbCr422ToYCrCb422_8u_C2R)},
      {"YCbCr422ToCbYCr422_C2R", C2, S422, 0, C2, S422, 2, 2, 1, true, c2c2(ovkiYCbCr422ToCbYCr422_8u_C2R)},
      {"CbYCr422ToYCbCr422_C2R", C2, S422, 2, C2, S422, 0, 2, 1, true, c2c2(ovkiCbYCr422ToYCbCr422_8u_C2R)},
      {"422To411_P3R", P3, S422, 0, P3, S411, 0, 4, 1, false, p3p3(ovkiYCbCr422ToYCbCr411_8u_P3R)},
      {"422To411_P3P2R", P3, S422, 0, P2, S411, 0, 4, 1, false, p3p2(ovkiYCbCr422ToYCbCr411_8u_P3P2R)},
      {"422To411_C2P3R", C2, S422, 0, P3, S411, 0, 4, 1, true, c2p3(ovkiYCbCr422ToYCbCr411_8u_C2P3R)},
      {"422To411_C2P2R", C2, S422, 0, P2, S411, 0, 4, 1, false, c2p2(ovkiYCbCr422ToYCbCr411_8u_C2P2R)},
      {"YCrCb422To411_C2P3R", C2, S422, 1, P3, S411, 0, 4, 1, false, c2p3(ovkiYCrCb422ToYCbCr411_8u_C2P3R)},
      {"CbYCr422To411_C2P3R", C2, S422, 2, P3, S411, 0, 4, 1, false, c2p3(ovkiCbYCr422ToYCbCr411_8u_C2P3R)},
      {"411To420_P3P2R", P3, S411, 0, P2, S420, 0, 4, 2, true, p3p2(ovkiYCbCr411ToYCbCr420_8u_P3P2R)},
      {"411To420_P3R", P3, S411, 0, P3, S420, 0, 4, 2, true, p3p3(ovkiYCbCr411ToYCbCr420_8u_P3R)},
      {"411To420_P2P3R", P2, S411, 0, P3, S420, 0, 4, 2, true, p2p3(ovkiYCbCr411ToYCbCr420_8u_P2P3R)},
      {"411ToYCrCb420_P2P3R", P2, S411, 0, P3, S420, 1, 4, 2, true, p2p3(ovkiYCbCr411ToYCrCb420_8u_P2P3R)},
      {"420To411_P3P2R", P3, S420, 0, P2, S411, 0, 4, 2, true, p3p2(ovkiYCbCr420ToYCbCr411_8u_P3P2R)},
      {"YCrCb420To411_P3P2R", P3, S420, 1, P2, S411, 0, 4, 2, true, p3p2(ovkiYCrCb420ToYCbCr411_8u_P3P2R)},
      {"420To411_P2P3R", P2, S420, 0, P3, S411, 0, 4, 2, true, p2p3(ovkiYCbCr420ToYCbCr411_8u_P2P3R)},
      {"411To422_P3R", P3, S411, 0, P3, S422, 0, 4, 1, false, p3p3(ovkiYCbCr411ToYCbCr422_8u_P3R)},
      {"411To422_P3C2R", P3, S411, 0, C2, S422, 0, 4, 1, false, p3c2(ovkiYCbCr411ToYCbCr422_8u_P3C2R)},
      {"411To422_P2C2R", P2, S411, 0, C2, S422, 0, 4, 1, false, p2c2(ovkiYCbCr411ToYCbCr422_8u_P2C2R)},
      {"411To422_P2P3R", P2, S411, 0, P3, S422, 0, 4, 1, false, p2p3(ovkiYCbCr411ToYCbCr422_8u_P2P3R)},
      {"411ToYCrCb422_P3R", P3, S411, 0, P3, S422, 1, 4, 1, false, p3p3(ovkiYCbCr411ToYCrCb422_8u_P3R)},
      {"411ToYCrCb422_P3C2R", P3, S411, 0, C2, S422, 1, 4, 1, false, p3c2(ovkiYCbCr411ToYCrCb422_8u_P3C2R)},
      {"411_P2P3R", P2, S411, 0, P3, S411, 0, 4, 1, false, p2p3(ovkiYCbCr411_8u_P2P3R)},
      {"411_P3P2R", P3, S411, 0, P2, S411, 0, 4, 1, false, p3p2(ovkiYCbCr411_8u_P3P2R)},
      {"420_P2P3R", P2, S420, 0, P3, S420, 0, 2, 2, true, p2p3(ovkiYCbCr420_8u_P2P3R)},
      {"420ToYCrCb420_P2P3R", P2, S420, 0, P3, S420, 0, 2, 2, true, p2p3(ovkiYCbCr420ToYCrCb420_8u_P2P3R)},
      {"420_P3P2R", P3, S420, 0, P2, S420, 0, 2, 2, true, p3p2(ovkiYCbCr420_8u_P3P2R)},
      {"YCrCb420ToYCbCr420_P3P2R", P3, S420, 1, P2, S420, 0, 2, 2, true, p3p2(ovkiYCrCb420ToYCbCr420_8u_P3P2R)},
  };
  return t;
}

// Compares whole buffers, so padding and unwritten samples count as much as converted ones. A
// failed ASSERT here leaves only this helper; the calling test goes on. want must have at least as
// many planes as got.
void expectSame(const Operand& got, const Operand& want, const char* name) {
  for (std::size_t i = 0; i < got.planes.size(); ++i) ASSERT_EQ(got.planes[i].mem, want.planes[i].mem) << name << " plane " << i;
}

TEST(SamplingLayouts, EveryExportAgainstItsModel) {
  // The seed is fixed, so each run sees the same bytes and a failure can be repeated.
  std::mt19937 g(7);
  std::vector<std::pair<int, int>> sizes;
  // Heights cycle through 1 to 5 along with the widths. This mixes odd heights, and heights below
  // a two-row block, with widths below and above the block sizes.
  for (int w = 1; w <= 40; ++w) sizes.push_back({w, 1 + w % 5});
  for (auto s : {std::pair{67, 3}, {130, 4}, {257, 7}, {1000, 2}}) sizes.push_back(s);
  for (const Export& e : exportsTable()) {
    for (auto [w, h] : sizes) {
      SCOPED_TRACE(::testing::Message() << e.name << " " << w << "x" << h);
      Operand src(e.sl, e.ss, e.so, w, h, &g);
      // got and want are built alike, with equal steps and equal fill, and differ only by what the
      // call or the model writes.
      Operand got(e.dl, e.ds, e.dord, w, h, nullptr), want(e.dl, e.ds, e.dord, w, h, nullptr);
      // When the size is refused, want keeps its fill and the comparison at the end then demands
      // that the call wrote nothing.
      const bool bad = w < e.wBlock || (e.testsHeight && h < e.hBlock);
      ASSERT_EQ(e.call(src, got, {w, h}), bad ? StatusBadSize : StatusOk);
      if (!bad) {
        // For 7x3 and a 4x2 block the region is 4x2. The 4:2:0 destination has three chroma
        // samples in its row, of which two are converted and the third must still be 0xEE.
        const int W = w - w % e.wBlock, H = h - h % e.hBlock;
        Logical m = read(src, W, H);
        // Cb and Cr are mapped separately with the same rule; their order in memory matters only
        // to read and write.
        m.cb = mapChroma(m.cb, e.ss, e.ds, W, H);
        m.cr = mapChroma(m.cr, e.ss, e.ds, W, H);
        write(m, want);
      }
      expectSame(got, want, e.name);
    }
  }
}

TEST(SamplingLayouts, HeightsBelowTheMinimum) {
  // Exports that do not test the height convert no row; the others refuse.
  std::mt19937 g(3);
  for (const Export& e : exportsTable())
    for (int h : {0, -3}) {
      // The buffers are built for two rows, and only the size passed to the call is zero or
      // negative. An export that accepts such a height must return StatusOk and leave the real
      // rows alone.
      Operand src(e.sl, e.ss, e.so, 8, 2, &g), got(e.dl, e.ds, e.dord, 8, 2, nullptr), want(e.dl, e.ds, e.dord, 8, 2, nullptr);
      EXPECT_EQ(e.call(src, got, {8, h}), e.testsHeight ? StatusBadSize : StatusOk) << e.name;
      expectSame(got, want, e.name);
    }
}

TEST(SamplingLayouts, NullPointersComeFirst) {
  // Any null operand or plane pointer gives StatusNullPointer before a bad
  // size is looked at, and nothing is written.
  std::mt19937 g(5);
  for (const Export& e : exportsTable()) {
    const int nSrc = e.sl == P3 ? 3 : e.sl == P2 ? 2 : 1, nDst = e.dl == P3 ? 3 : e.dl == P2 ? 2 : 1;
    // Counts through the source planes first, then the destination planes, and makes one of them
    // null in each round.
    for (int which = 0; which < nSrc + nDst; ++which) {
      Operand src(e.sl, e.ss, e.so, 8, 4, &g), got(e.dl, e.ds, e.dord, 8, 4, nullptr);
      // Copied before anything is made null, so it holds the untouched fill. Only its planes are
      // used.
      const Operand want = got;
      Operand& o = which < nSrc ? src : got;
      const int i = which < nSrc ? which : which - nSrc;
      std::vector<u8> keep;
      // A P3 operand passes its stored arrays, so the entry itself is cleared. The other layouts
      // pass mem.data(), so the memory is swapped out, leaving an empty vector; the test relies on
      // data() of that vector being null.
      if (o.lay == P3) {
        o.p3c[i] = nullptr;
        o.p3[i] = nullptr;
      } else {
        keep.swap(o.planes[static_cast<std::size_t>(i)].mem);
      }
      // Width 1 is below the block width of every table entry. A call that looked at the block
      // width before the pointers would return StatusBadSize here.
      EXPECT_EQ(e.call(src, got, {1, 4}), StatusNullPointer) << e.name << " " << which;
      // The bytes must be back before the comparison, or an emptied destination plane would differ
      // from want in size.
      if (!keep.empty()) keep.swap(o.planes[static_cast<std::size_t>(i)].mem);
      expectSame(got, want, e.name);
    }
  }
  // Only the C2 to P3 repacking tests its step array.
  std::vector<u8> a(64), b(64);
  u8* dst[3] = {b.data(), b.data() + 16, b.data() + 32};
  // The size and all plane pointers are valid here, so the missing step array is the only cause
  // for the status.
  EXPECT_EQ(ovkiYCbCr422_8u_C2P3R(a.data(), 16, dst, nullptr, {4, 2}), StatusNullPointer);
}

TEST(SamplingLayouts, WorkedMappings) {
  // YCrCb pair Y0 a Y1 b: b is Cb, a is Cr.
  {
    const u8 src[4] = {10, 'a', 11, 'b'};
    u8 y[2], cb[1], cr[1];
    u8* dst[3] = {y, cb, cr};
    const int ds[3] = {2, 1, 1};
    ASSERT_EQ(ovkiYCrCb422ToYCbCr422_8u_C2P3R(src, 4, dst, ds, {2, 1}), StatusOk);
    EXPECT_EQ(cb[0], 'b');
    EXPECT_EQ(cr[0], 'a');
  }
  // 4:1:1 to 4:2:0, 8x2: Cb rows (a0, a1), (b0, b1) give (a0, b0, a1, b1); the
  // interleaved form a0 p0 b0 q0 a1 p1 b1 q1.
  {
    // Each chroma array is two rows of two samples with step 2, so Cb has rows (1, 2) and (3, 4).
    u8 y[16] = {}, cb[4] = {1, 2, 3, 4}, cr[4] = {5, 6, 7, 8};
    const u8* src[3] = {y, cb, cr};
    const int ss[3] = {8, 2, 2};
    u8 oy[16], ocb[4], ocr[4], oc[8];
    u8* dst[3] = {oy, ocb, ocr};
    const int ds[3] = {8, 4, 4};
    ASSERT_EQ(ovkiYCbCr411ToYCbCr420_8u_P3R(src, ss, dst, ds, {8, 2}), StatusOk);
    const u8 wantCb[4] = {1, 3, 2, 4};
    EXPECT_EQ(std::memcmp(ocb, wantCb, 4), 0);
    ASSERT_EQ(ovkiYCbCr411ToYCbCr420_8u_P3P2R(src, ss, oy, 8, oc, 8, {8, 2}), StatusOk);
    // The Cb order 1, 3, 2, 4 with the matching Cr samples 5, 7, 6, 8 placed between them, Cb
    // first.
    const u8 wantC[8] = {1, 5, 3, 7, 2, 6, 4, 8};
    EXPECT_EQ(std::memcmp(oc, wantC, 8), 0);
  }
  // 4:1:1 to packed 4:2:2, width 8: y0 a0 y1 b0 y2 a0 y3 b0 ... and the
  // YCrCb form with a and b exchanged.
  {
    u8 y[8] = {0, 1, 2, 3, 4, 5, 6, 7}, cb[2] = {100, 101}, cr[2] = {200, 201};
    const u8* src[3] = {y, cb, cr};
    const int ss[3] = {8, 2, 2};
    u8 out[16];
    ASSERT_EQ(ovkiYCbCr411ToYCbCr422_8u_P3C2R(src, ss, out, 16, {8, 1}), StatusOk);
    // Each 4:1:1 sample serves four pixels, so it appears in two neighbouring groups: 100 and 200
    // go with luma 0 to 3, 101 and 201 with luma 4 to 7.
    const u8 want[16] = {0, 100, 1, 200, 2, 100, 3, 200, 4, 101, 5, 201, 6, 101, 7, 201};
    EXPECT_EQ(std::memcmp(out, want, 16), 0);
    ASSERT_EQ(ovkiYCbCr411ToYCrCb422_8u_P3C2R(src, ss, out, 16, {8, 1}), StatusOk);
    const u8 want2[16] = {0, 200, 1, 100, 2, 200, 3, 100, 4, 201, 5, 101, 6, 201, 7, 101};
    EXPECT_EQ(std::memcmp(out, want2, 16), 0);
  }
  // Gray: a three-pixel row reads bytes 0, 2 and 4 and writes three bytes.
  {
    // The source has five bytes and not six, as the last pixel of an odd row needs only its luma
    // byte. The fourth destination byte is there to show that the write stops after three.
    const u8 src[5] = {9, 1, 8, 2, 7};
    u8 dst[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    ASSERT_EQ(ovkiYCbCr422ToGray_8u_C2C1R(src, 5, dst, 4, {3, 1}), StatusOk);
    const u8 want[4] = {9, 8, 7, 0xEE};
    EXPECT_EQ(std::memcmp(dst, want, 4), 0);
  }
}

// Gray needs no chroma pair, so the width is not rounded and odd widths are converted to the last
// pixel. The expected buffer starts as a copy of the destination, which includes the padding in
// the comparison.
TEST(SamplingLayouts, GrayAtEveryWidth) {
  std::mt19937 g(9);
  for (int w = 1; w <= 70; ++w) {
    Plane s(2 * w, 3, &g), d(w, 3, nullptr);
    const std::vector<u8> before = d.mem;
    ASSERT_EQ(ovkiYCbCr422ToGray_8u_C2C1R(s.mem.data(), s.step, d.mem.data(), d.step, {w, 3}), StatusOk);
    std::vector<u8> want = before;
    for (int r = 0; r < 3; ++r)
      for (int x = 0; x < w; ++x) want[static_cast<std::size_t>(r * d.step + x)] = s.at(r, 2 * x);
    ASSERT_EQ(d.mem, want) << w;
  }
  u8 a[8] = {}, b[8] = {};
  // One pixel is the smallest size in both directions. Unlike some table entries, this export
  // refuses a height of zero.
  EXPECT_EQ(ovkiYCbCr422ToGray_8u_C2C1R(a, 8, b, 8, {0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr422ToGray_8u_C2C1R(a, 8, b, 8, {1, 0}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr422ToGray_8u_C2C1R(nullptr, 8, b, 8, {1, 1}), StatusNullPointer);
}

TEST(SamplingLayouts, RoundTripsRestoreEveryByte) {
  std::mt19937 g(11);
  // A multiple of four and an even height, so no trip loses a column or row to rounding. The 4:1:1
  // chroma is 9 by 6 and the 4:2:0 chroma 18 by 3, 54 samples each, which is why these two can be
  // turned into each other without loss.
  const int w = 36, h = 6;
  struct Trip {
    const char* there;
    const char* back;
  };
  // The destination layout, sampling and order of the first name must equal the source ones of the
  // second, because the middle operand is passed on as it is. Conversions from 4:2:2 to 4:1:1 drop
  // samples and cannot be listed.
  const Trip trips[] = {{"YCbCr422_C2P3R", "YCbCr422_P3C2R"},
                        {"YCbCr422ToCbYCr422_C2R", "CbYCr422ToYCbCr422_C2R"},
                        {"411_P2P3R", "411_P3P2R"},
                        {"420_P2P3R", "420_P3P2R"},
                        {"411To420_P2P3R", "420To411_P3P2R"},
                        {"420To411_P2P3R", "411To420_P3P2R"}};
  auto find = [](const char* n) -> const Export& {
    for (const Export& e : exportsTable())
      if (std::strcmp(e.name, n) == 0) return e;
    // A misspelt name ends the test with an exception that carries the name.
    throw std::runtime_error(n);
  };
  for (const Trip& t : trips) {
    const Export &a = find(t.there), &b = find(t.back);
    Operand src(a.sl, a.ss, a.so, w, h, &g), mid(a.dl, a.ds, a.dord, w, h, nullptr), out(b.dl, b.ds, b.dord, w, h, nullptr);
    ASSERT_EQ(a.call(src, mid, {w, h}), StatusOk);
    ASSERT_EQ(b.call(mid, out, {w, h}), StatusOk);
    // Compared as samples and not as buffers: the padding of src is random while that of out is
    // 0xEE.
    const Logical x = read(src, w, h), y = read(out, w, h);
    EXPECT_TRUE(x.y == y.y && x.cb == y.cb && x.cr == y.cr) << t.there;
  }
}

TEST(SamplingLayouts, EqualToLibyuvWhereLayoutsMatch) {
  std::mt19937 g(13);
  // 642 is 40 * 16 + 2, so a row does not end on a 16-byte boundary and its last pixels are
  // compared as well.
  const int w = 642, h = 10;
  Plane yuy2(2 * w, h, &g);
  // YUY2 (Y0 U Y1 V) to I422 and gray.
  {
    Plane y1(w, h, nullptr), u1(w / 2, h, nullptr), v1(w / 2, h, nullptr);
    // The copies have the same steps and fill, so the buffer comparisons below also cover the
    // padding.
    Plane y2 = y1, u2 = u1, v2 = v1;
    u8* dst[3] = {y1.mem.data(), u1.mem.data(), v1.mem.data()};
    const int ds[3] = {y1.step, u1.step, v1.step};
    ASSERT_EQ(ovkiYCbCr422_8u_C2P3R(yuy2.mem.data(), yuy2.step, dst, ds, {w, h}), StatusOk);
    libyuv::YUY2ToI422(yuy2.mem.data(), yuy2.step, y2.mem.data(), y2.step, u2.mem.data(), u2.step, v2.mem.data(), v2.step, w, h);
    EXPECT_EQ(y1.mem, y2.mem);
    EXPECT_EQ(u1.mem, u2.mem);
    EXPECT_EQ(v1.mem, v2.mem);
    Plane gray1(w, h, nullptr), gray2(w, h, nullptr);
    ASSERT_EQ(ovkiYCbCr422ToGray_8u_C2C1R(yuy2.mem.data(), yuy2.step, gray1.mem.data(), gray1.step, {w, h}), StatusOk);
    libyuv::YUY2ToY(yuy2.mem.data(), yuy2.step, gray2.mem.data(), gray2.step, w, h);
    EXPECT_EQ(gray1.mem, gray2.mem);
    // And back.
    Plane back1(2 * w, h, nullptr), back2(2 * w, h, nullptr);
    // The planes just written become the source of the way back, with the same step array.
    const u8* src[3] = {y1.mem.data(), u1.mem.data(), v1.mem.data()};
    ASSERT_EQ(ovkiYCbCr422_8u_P3C2R(src, ds, back1.mem.data(), back1.step, {w, h}), StatusOk);
    libyuv::I422ToYUY2(y1.mem.data(), y1.step, u1.mem.data(), u1.step, v1.mem.data(), v1.step, back2.mem.data(), back2.step, w, h);
    EXPECT_EQ(back1.mem, back2.mem);
  }
  // NV12 <-> I420.
  {
    // The interleaved chroma row has w / 2 pairs, which is w bytes because w is even.
    Plane y(w, h, &g), uv(w, h / 2, &g);
    Plane y1(w, h, nullptr), u1(w / 2, h / 2, nullptr), v1(w / 2, h / 2, nullptr);
    Plane y2 = y1, u2 = u1, v2 = v1;
    u8* dst[3] = {y1.mem.data(), u1.mem.data(), v1.mem.data()};
    const int ds[3] = {y1.step, u1.step, v1.step};
    ASSERT_EQ(ovkiYCbCr420_8u_P2P3R(y.mem.data(), y.step, uv.mem.data(), uv.step, dst, ds, {w, h}), StatusOk);
    libyuv::NV12ToI420(y.mem.data(), y.step, uv.mem.data(), uv.step, y2.mem.data(), y2.step, u2.mem.data(), u2.step, v2.mem.data(), v2.step, w, h);
    EXPECT_EQ(y1.mem, y2.mem);
    EXPECT_EQ(u1.mem, u2.mem);
    EXPECT_EQ(v1.mem, v2.mem);
    Plane ny1(w, h, nullptr), nuv1(w, h / 2, nullptr), ny2 = ny1, nuv2 = nuv1;
    const u8* src[3] = {y1.mem.data(), u1.mem.data(), v1.mem.data()};
    ASSERT_EQ(ovkiYCbCr420_8u_P3P2R(src, ds, ny1.mem.data(), ny1.step, nuv1.mem.data(), nuv1.step, {w, h}), StatusOk);
    libyuv::I420ToNV12(y1.mem.data(), y1.step, u1.mem.data(), u1.step, v1.mem.data(), v1.step, ny2.mem.data(), ny2.step, nuv2.mem.data(), nuv2.step, w, h);
    EXPECT_EQ(ny1.mem, ny2.mem);
    EXPECT_EQ(nuv1.mem, nuv2.mem);
  }
}

// For this export a width of zero is refused before the pointers are looked at, but width 1, also
// below its block of two, is refused only after them. The plain 4:2:0 export reports the null
// pointer even at width zero. The width of 1 in NullPointersComeFirst therefore suits both.
TEST(SamplingLayouts, SwappedCheckOrderOf420ToYCrCb420) {
  u8 a[64] = {}, b[64] = {};
  u8* dstNull[3] = {b, nullptr, b};
  EXPECT_EQ(ovkiYCbCr420ToYCrCb420_8u_P2P3R(a, 8, a, 8, dstNull, nullptr, {0, 4}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420ToYCrCb420_8u_P2P3R(a, 8, a, 8, dstNull, nullptr, {1, 4}), StatusNullPointer);
  EXPECT_EQ(ovkiYCbCr420_8u_P2P3R(a, 8, a, 8, dstNull, nullptr, {0, 4}), StatusNullPointer);
}

}  // namespace
