// Sampling conversions that mix chroma rows: interlaced 4:2:2 <-> 4:2:0, the
// deinterlacing conversions of two-plane 4:2:0 (whole and by slices, the
// general and the wide three-plane kernels) and the planar 4:2:0 <-> 4:1:1,
// 16:2:0 conversions, each against a per-sample model of its forms; worked
// values, statuses and untouched bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

using u8 = std::uint8_t;

// A plane with `margin` spare rows above and below the region, steps padded;
// org points at the region's first row.
struct Plane {
  // The order of these members matters: they are initialized as declared, and the size of mem is
  // computed from step.
  int w, h, step, margin;
  std::vector<u8> mem;
  // Rounds the width plus padding up to a multiple of stepAlign: 5 wide with the defaults gives a
  // step of 10, 64 wide with stepAlign 32 and no padding stays 64. Without a generator each byte
  // is 0xEE, the mark of an unwritten byte; with one, padding and margins are random too. The 64
  // extra bytes leave room for the shift that base() may add.
  Plane(int w_, int h_, std::mt19937* g, int margin_ = 0, int stepAlign = 1, int pad = 5)
      : w(w_), h(h_), step(((w_ + pad + stepAlign - 1) / stepAlign) * stepAlign), margin(margin_),
        mem(static_cast<std::size_t>(step * (h_ + 2 * margin_) + 64), 0xEE) {
    if (g != nullptr)
      for (auto& b : mem) b = static_cast<u8>((*g)());
  }
  // First region row at a 64-byte boundary of the allocation's data when
  // asked (the wide kernels want aligned planes).
  std::size_t base(bool align) const {
    const std::size_t off = static_cast<std::size_t>(step * margin);
    if (!align) return off;
    const auto addr = reinterpret_cast<std::uintptr_t>(mem.data()) + off;
    // Moves up to the next multiple of 64, at most 63 bytes: an address with remainder 16 moves by
    // 48. The outer remainder turns a shift of 64 into 0 when the address already fits.
    return off + ((64 - addr % 64) % 64);
  }
  // Set this before taking any pointer from org() or at(), because it moves the region inside the
  // allocation.
  bool aligned = false;
  u8* org() { return mem.data() + base(aligned); }
  // Rows down to -margin and up to h + margin - 1 are valid, and the slice tests rely on the
  // negative ones. Nothing checks the range.
  u8& at(int r, int c) { return org()[static_cast<std::ptrdiff_t>(step) * r + c]; }
  // The rows around the region, margins included, wherever org lies.
  std::vector<u8> window() {
    // Two planes of equal shape can be shifted by different amounts, since the shift depends on
    // the address of each allocation. Comparing these rows instead of mem takes that difference
    // out.
    const u8* p = org() - static_cast<std::ptrdiff_t>(step) * margin;
    return std::vector<u8>(p, p + static_cast<std::ptrdiff_t>(step) * (h + 2 * margin));
  }
};

// A rounds a half up and T drops it: for 0 and 1 they give 1 and 0. The models below choose
// between them by column, so a conversion that switches form at the wrong column fails on odd
// sums.
int A(int x, int y) { return (x + y + 1) >> 1; }
int T(int x, int y) { return (x + y) >> 1; }

// ---- interlaced -------------------------------------------------------------

TEST(SamplingFields, InterlacedAgainstModel) {
  std::mt19937 g(1);
  for (int w : {2, 3, 8, 33, 70})
    for (int h : {4, 5, 7, 8, 12, 17}) {
      SCOPED_TRACE(::testing::Message() << w << "x" << h);
      // The converted region is cut down to an even width and a multiple of four rows. A 33x17
      // image converts 32x16 and still reports the size status, and the comparisons of whole
      // buffers require the leftover column and row to keep 0xEE.
      const int W = w & ~1, H = h & ~3;
      const StatusCode want = (w & 1) || (h % 4) ? StatusSizeNotSubsamplingMultiple : StatusOk;
      // Down: planar and packed (CbYCr) sources.
      Plane y(w, h, &g), cb(w / 2, h, &g), cr(w / 2, h, &g), packed(2 * w, h, &g);
      for (bool fromPacked : {false, true}) {
        Plane oy(w, h, nullptr), ocb(w / 2, h / 2, nullptr), ocr(w / 2, h / 2, nullptr);
        u8* dst[3] = {oy.org(), ocb.org(), ocr.org()};
        const int ds[3] = {oy.step, ocb.step, ocr.step};
        const u8* src[3] = {y.org(), cb.org(), cr.org()};
        const int ss[3] = {y.step, cb.step, cr.step};
        // Both accessors hide the source layout, so one model serves planar and packed input. The
        // packed bytes run Cb, Y, Cr, Y: pixels 0, 1, 2 have luma at bytes 1, 3, 5, and pair k has
        // chroma at 4k and 4k + 2.
        auto sy = [&](int r, int x) { return fromPacked ? packed.at(r, 4 * (x / 2) + 1 + 2 * (x % 2)) : y.at(r, x); };
        auto sc = [&](int p, int r, int k) { return fromPacked ? packed.at(r, 4 * k + (p == 1 ? 0 : 2)) : (p == 1 ? cb : cr).at(r, k); };
        ASSERT_EQ(fromPacked ? ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(packed.org(), packed.step, dst, ds, {w, h})
                             : ovkiYCbCr422To420_Interlace_8u_P3R(src, ss, dst, ds, {w, h}),
                  want);
        Plane ey(w, h, nullptr), ecb(w / 2, h / 2, nullptr), ecr(w / 2, h / 2, nullptr);
        for (int r = 0; r < H; ++r)
          for (int x = 0; x < W; ++x) ey.at(r, x) = sy(r, x);
        // Each group of four source rows gives two chroma rows, one per field. Even rows 0 and 2
        // mix 3 to 1, odd rows 1 and 3 mix 1 to 3, so the fields never blend. Rows 0, 0, 255, 255
        // give (0 + 255 + 2) >> 2 = 64 and (0 + 765 + 2) >> 2 = 191.
        for (int p = 1; p <= 2; ++p)
          for (int grp = 0; grp < H / 4; ++grp)
            for (int k = 0; k < W / 2; ++k) {
              Plane& e = p == 1 ? ecb : ecr;
              e.at(2 * grp, k) = static_cast<u8>((3 * sc(p, 4 * grp, k) + sc(p, 4 * grp + 2, k) + 2) >> 2);
              e.at(2 * grp + 1, k) = static_cast<u8>((sc(p, 4 * grp + 1, k) + 3 * sc(p, 4 * grp + 3, k) + 2) >> 2);
            }
        EXPECT_EQ(oy.mem, ey.mem);
        EXPECT_EQ(ocb.mem, ecb.mem);
        EXPECT_EQ(ocr.mem, ecr.mem);
      }
      // Up: planar and packed destinations.
      Plane c1(w / 2, h / 2, &g), c2(w / 2, h / 2, &g);
      const u8* src[3] = {y.org(), c1.org(), c2.org()};
      const int ss[3] = {y.step, c1.step, c2.step};
      // The first two and last two rows are copies, one from each field. Between them every four
      // output rows come from chroma rows 2m to 2m + 3, even rows from the even pair and odd rows
      // from the odd pair. For H = 8, rows 2 to 5 use m = 0. For H = 4 there is no middle part and
      // rows 2 and 3 repeat chroma rows 0 and 1.
      auto upValue = [&](Plane& c, int r, int k) {
        if (r < 2) return int(c.at(r, k));
        if (r >= H - 2) return int(c.at(H / 2 - 2 + r - (H - 2), k));
        const int m = (r - 2) / 4, i = (r - 2) % 4;
        const int c0 = c.at(2 * m, k), cc1 = c.at(2 * m + 1, k), cc2 = c.at(2 * m + 2, k), c3 = c.at(2 * m + 3, k);
        const int v[4] = {(5 * c0 + 3 * cc2 + 4) >> 3, (7 * cc1 + c3 + 4) >> 3, (c0 + 7 * cc2 + 4) >> 3, (3 * cc1 + 5 * c3 + 4) >> 3};
        return v[i];
      };
      {
        // The expected planes are copied before the call, while they still hold only 0xEE, so
        // bytes the model does not set must remain unwritten in the output as well.
        Plane oy(w, h, nullptr), ocb(w / 2, h, nullptr), ocr(w / 2, h, nullptr), ey = oy, ecb = ocb, ecr = ocr;
        u8* dst[3] = {oy.org(), ocb.org(), ocr.org()};
        const int ds[3] = {oy.step, ocb.step, ocr.step};
        ASSERT_EQ(ovkiYCbCr420To422_Interlace_8u_P3R(src, ss, dst, ds, {w, h}), want);
        for (int r = 0; r < H; ++r) {
          for (int x = 0; x < W; ++x) ey.at(r, x) = y.at(r, x);
          for (int k = 0; k < W / 2; ++k) ecb.at(r, k) = static_cast<u8>(upValue(c1, r, k)), ecr.at(r, k) = static_cast<u8>(upValue(c2, r, k));
        }
        EXPECT_EQ(oy.mem, ey.mem);
        EXPECT_EQ(ocb.mem, ecb.mem);
        EXPECT_EQ(ocr.mem, ecr.mem);
      }
      {
        Plane out(2 * w, h, nullptr), exp(2 * w, h, nullptr);
        ASSERT_EQ(ovkiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(src, ss, out.org(), out.step, {w, h}), want);
        for (int r = 0; r < H; ++r)
          for (int k = 0; k < W / 2; ++k) {
            exp.at(r, 4 * k) = static_cast<u8>(upValue(c1, r, k));
            exp.at(r, 4 * k + 1) = y.at(r, 2 * k);
            exp.at(r, 4 * k + 2) = static_cast<u8>(upValue(c2, r, k));
            exp.at(r, 4 * k + 3) = y.at(r, 2 * k + 1);
          }
        EXPECT_EQ(out.mem, exp.mem);
      }
    }
}

TEST(SamplingFields, InterlacedWorkedColumnsAndChecks) {
  // Down: rows 0, 0, 255, 255 give 64, 191. Up: 0, 0, 255, 255 give
  // 96, 32, 223, 159 on rows 2..5 of eight.
  {
    u8 y[8] = {}, cb[4] = {0, 0, 255, 255}, oy[8], o1[2], o2[2];
    const u8* src[3] = {y, cb, cb};
    const int ss[3] = {2, 1, 1};
    u8* dst[3] = {oy, o1, o2};
    const int ds[3] = {2, 1, 1};
    ASSERT_EQ(ovkiYCbCr422To420_Interlace_8u_P3R(src, ss, dst, ds, {2, 4}), StatusOk);
    EXPECT_EQ(o1[0], 64);
    EXPECT_EQ(o1[1], 191);
  }
  {
    u8 y[16] = {}, c[4] = {0, 0, 255, 255}, oy[16], o1[8], o2[8];
    const u8* src[3] = {y, c, c};
    const int ss[3] = {2, 1, 1};
    u8* dst[3] = {oy, o1, o2};
    const int ds[3] = {2, 1, 1};
    ASSERT_EQ(ovkiYCbCr420To422_Interlace_8u_P3R(src, ss, dst, ds, {2, 8}), StatusOk);
    // Rows 2 to 5 follow from c = 0, 0, 255, 255: (3 * 255 + 4) >> 3 = 96, (255 + 4) >> 3 = 32, (7
    // * 255 + 4) >> 3 = 223 and (5 * 255 + 4) >> 3 = 159.
    const u8 want[8] = {0, 0, 96, 32, 223, 159, 255, 255};
    EXPECT_EQ(std::memcmp(o1, want, 8), 0);
  }
  // A 5x7 image converts 4x4 and returns 35; 2x4 returns 0; 1x4, 2x3: -6.
  std::vector<u8> a(256, 7), b(256, 0xEE);
  const u8* src[3] = {a.data(), a.data(), a.data()};
  const int st[3] = {16, 16, 16};
  u8* dst[3] = {b.data(), b.data() + 100, b.data() + 200};
  EXPECT_EQ(ovkiYCbCr422To420_Interlace_8u_P3R(src, st, dst, st, {5, 7}), StatusSizeNotSubsamplingMultiple);
  EXPECT_EQ(b[4], 0xEE);
  EXPECT_EQ(b[16 * 4], 0xEE);
  EXPECT_EQ(ovkiYCbCr422To420_Interlace_8u_P3R(src, st, dst, st, {2, 4}), StatusOk);
  // The two successful calls wrote into b, so it is refilled here; the loop at the end then speaks
  // for the failing calls alone.
  std::fill(b.begin(), b.end(), 0xEE);
  EXPECT_EQ(ovkiYCbCr422To420_Interlace_8u_P3R(src, st, dst, st, {1, 4}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420To422_Interlace_8u_P3R(src, st, dst, st, {2, 3}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(src, st, nullptr, 16, {2, 4}), StatusNullPointer);
  u8* dnull[3] = {b.data(), nullptr, b.data()};
  // The size 1x1 is too small as well, so this also fixes that a null plane is reported ahead of a
  // bad size.
  EXPECT_EQ(ovkiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(a.data(), 16, dnull, st, {1, 1}), StatusNullPointer);
  for (u8 v : b) ASSERT_EQ(v, 0xEE);
}

// ---- deinterlacing ----------------------------------------------------------

enum Kind { kFirst = 1, kMiddle = 4, kLast = 16, kWhole = 21 };

// Source image with a luma plane and a chroma plane of interleaved pairs. The index b counts
// bytes, not pairs: even b belongs to the first chroma output plane and odd b to the second.
struct Nv12 {
  Plane y, c;
  int Y(int r, int x) { return y.at(r, x); }
  int C(int j, int b) { return c.at(j, b); }
};

// E and U weigh a border row 3 to 1 with its only neighbour, E truncating once and U averaging
// upward twice: c = 0, n = 1 gives 0 and 1.
int E(int c, int n) { return (3 * c + n) >> 2; }
int U(int c, int n) { return A(c, A(c, n)); }
// F, D and G all weigh three rows 1, 2, 1 but round differently. For p, c, n = 0, 1, 2, F gives 4
// >> 2 = 1, D gives A(2, 1) = 2 and G gives A(1, 1) = 1. The order of the averages in D and G is
// therefore part of the expected result.
int F(int p, int c, int n) { return (p + 2 * c + n) >> 2; }
int D(int p, int c, int n) { return A(A(c, n), A(c, p)); }
int G(int p, int c, int n) { return A(A(p, n), c); }

// Three-plane model: luma (r, x) and chroma (j, byte b of the pair row);
// -1 for a sample the call does not write.
int lumaP3(Nv12& s, Kind k, bool wide, int H, int W, int r, int x) {
  // Columns from w16 on form the tail, which uses the truncating forms. For W = 34 that is columns
  // 32 and 33, and for W below 16 it is the whole row.
  const int w16 = W & ~15;
  auto Yp = [&](int d) { return s.Y(r + d, x); };
  switch (k) {
    case kWhole:
      if (r < 0) return -1;
      // With two rows the neighbour is the other row, 1 - r, and no row has neighbours on both
      // sides.
      if (H == 2) return E(Yp(0), s.Y(1 - r, x));
      if (r == 0) return E(Yp(0), Yp(1));
      if (r == H - 1) return E(Yp(0), Yp(-1));
      return x < w16 ? D(Yp(-1), Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1));
    case kFirst:
      if (r == 0) return wide || x < w16 ? U(Yp(0), Yp(1)) : E(Yp(0), Yp(1));
      // Stops two rows short of the slice end. Those rows are left to the next slice, whose model
      // starts at row -2.
      if (r >= 1 && r <= H - 3) return wide ? D(Yp(-1), Yp(0), Yp(1)) : x < w16 ? G(Yp(-1), Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1));
      return -1;
    case kMiddle:
      // Starts two rows above the slice origin, finishing what the slice before it left, and reads
      // one row higher still, row -3. The source therefore needs valid rows above the pointer
      // passed in.
      if (r >= -2 && r <= H - 3) return wide || x < w16 ? D(Yp(-1), Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1));
      return -1;
    case kLast:
      // The general form of the last slice truncates in every column, with no split at w16 as in
      // the first and middle slices. It alone reaches row H - 1, which has no row below it.
      if (r >= -2 && r <= H - 2) return wide ? D(Yp(-1), Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1));
      if (r == H - 1) return wide ? U(Yp(0), Yp(-1)) : E(Yp(0), Yp(-1));
      return -1;
  }
  return -1;
}

int chromaP3(Nv12& s, Kind k, bool wide, int H, int W, int j, int b) {
  // The split is counted in chroma pairs, so b is halved before the comparison. W = 34 has 17
  // pairs: the first 16 round up and the last truncates.
  const int cw16 = (W / 2) & ~15, kk = b / 2;
  auto mix = [&](bool up, int a, int c) { return up ? A(s.C(a, b), s.C(c, b)) : T(s.C(a, b), s.C(c, b)); };
  switch (k) {
    case kWhole:
      if (H == 2) return j == 0 ? s.C(0, b) : -1;
      if (j >= 0 && j <= H / 2 - 2) return mix(kk < cw16, j, j + 1);
      // The bottom row has no row below, so it averages the same two rows as the row above it. It
      // always truncates here, so on an odd sum the two rows can differ by one.
      if (j == H / 2 - 1) return mix(false, j, j - 1);
      return -1;
    case kFirst:
      return j >= 0 && j <= H / 2 - 2 ? mix(wide || kk < cw16, j, j + 1) : -1;
    case kMiddle:
      return j >= -1 && j <= H / 2 - 2 ? mix(wide || kk < cw16, j, j + 1) : -1;
    case kLast:
      if (j >= -1 && j <= H / 2 - 2) return mix(wide, j, j + 1);
      if (j == H / 2 - 1) return mix(wide, j, j - 1);
      return -1;
  }
  return -1;
}

// Packed model: pixel x of row r, luma and the chroma byte at x.
void packedAt(Nv12& s, Kind k, int H, int W, int r, int x, int& luma, int& chroma) {
  // Two splits apply: border rows of a slice change form at w8, interior rows at w32. For W = 18 a
  // border row rounds up in columns 0 to 15, while an interior row truncates throughout.
  const int w8 = W & ~7, w32 = W & ~31;
  auto Yp = [&](int d) { return s.Y(r + d, x); };
  auto mix = [&](bool up, int a, int c) { return up ? A(s.C(a, x), s.C(c, x)) : T(s.C(a, x), s.C(c, x)); };
  auto middle = [&] {
    // Rows -2 and -1 both belong to chroma row -1. The case is spelled out because integer
    // division truncates toward zero and would turn -1 / 2 into 0.
    const int j = r >= 0 ? r / 2 : -1;
    luma = x < w32 ? D(Yp(-1), Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1));
    chroma = mix(x < w32, j, j + 1);
  };
  luma = chroma = -1;
  switch (k) {
    case kWhole:
      if (r < 0) return;
      if (H == 2) {
        luma = E(Yp(0), s.Y(1 - r, x));
        chroma = s.C(0, x);
      } else if (r <= 1) {
        luma = r == 0 ? E(Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1));
        // Both rows of a pair share one chroma average, so rows 0 and 1 take chroma rows 0 and 1.
        // The last two rows have no chroma row below and fall back to the last two chroma rows.
        chroma = mix(false, 0, 1);
      } else if (r >= H - 2) {
        luma = r == H - 1 ? E(Yp(0), Yp(-1)) : F(Yp(-1), Yp(0), Yp(1));
        chroma = mix(false, H / 2 - 2, H / 2 - 1);
      } else {
        middle();
      }
      return;
    case kFirst:
      if (r == 0 || r == 1) {
        luma = r == 0 ? (x < w8 ? U(Yp(0), Yp(1)) : E(Yp(0), Yp(1))) : (x < w8 ? D(Yp(-1), Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1)));
        chroma = mix(x < w8, 0, 1);
      } else if (r >= 2 && r <= H - 3) {
        middle();
      }
      return;
    case kMiddle:
      if (r >= -2 && r <= H - 3) middle();
      return;
    case kLast:
      if (r >= -2 && r <= H - 3) {
        middle();
      } else if (r == H - 2 || r == H - 1) {
        luma = r == H - 2 ? (x < w8 ? D(Yp(-1), Yp(0), Yp(1)) : F(Yp(-1), Yp(0), Yp(1))) : (x < w8 ? U(Yp(0), Yp(-1)) : E(Yp(0), Yp(-1)));
        chroma = mix(x < w8, H / 2 - 2, H / 2 - 1);
      }
      return;
  }
}

TEST(SamplingFields, DeinterlacingAgainstModel) {
  std::mt19937 g(3);
  for (Kind k : {kWhole, kFirst, kMiddle, kLast})
    for (int w : {2, 5, 6, 18, 34, 70, 128})
      for (int h : {2, 3, 4, 6, 16, 18}) {
        if (k == kWhole && h < 2) continue;
        SCOPED_TRACE(::testing::Message() << "slice " << k << " " << w << "x" << h);
        const int W = w & ~1, H = h & ~1;
        // Luma is read up to row -3 and chroma at row -1, which the margins of 4 and 3 cover with
        // random data. The braces also fix the order in which the two planes draw from the
        // generator.
        Nv12 s{Plane(w, h, &g, 4), Plane(w, h / 2, &g, 3)};
        // Packed destination.
        {
          Plane out(2 * w, h, nullptr, 3), exp(2 * w, h, nullptr, 3);
          ASSERT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(s.y.org(), s.y.step, s.c.org(), s.c.step, out.org(), out.step, {w, h}, k), StatusOk);
          for (int r = -2; r < H; ++r)
            for (int x = 0; x < W; ++x) {
              int l, c;
              packedAt(s, k, H, W, r, x, l, c);
              // A negative luma marks a sample the call must not write. Skipping it leaves 0xEE in
              // the expected plane, so the comparison also checks which rows each slice kind
              // leaves alone.
              if (l < 0) continue;
              exp.at(r, 2 * x) = static_cast<u8>(l);
              exp.at(r, 2 * x + 1) = static_cast<u8>(c);
            }
          ASSERT_EQ(out.mem, exp.mem);
        }
        // Three-plane destination, general kernels (odd steps keep the wide
        // ones away).
        {
          // The second chroma plane is made wider so that its step differs from the first, which
          // exposes a conversion that uses one step for both.
          Plane oy(w, h, nullptr, 3), o1(w / 2, h / 2, nullptr, 2), o2(w / 2 + 3, h / 2, nullptr, 2);
          Plane ey = oy, e1 = o1, e2 = o2;
          u8* dst[3] = {oy.org(), o1.org(), o2.org()};
          const int ds[3] = {oy.step, o1.step, o2.step};
          ASSERT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(s.y.org(), s.y.step, s.c.org(), s.c.step, dst, ds, {w, h}, k), StatusOk);
          for (int r = -2; r < H; ++r)
            for (int x = 0; x < W; ++x) {
              const int v = lumaP3(s, k, false, H, W, r, x);
              if (v >= 0) ey.at(r, x) = static_cast<u8>(v);
            }
          for (int j = -1; j < H / 2; ++j)
            for (int b = 0; b < W; ++b) {
              const int v = chromaP3(s, k, false, H, W, j, b);
              if (v >= 0) (b % 2 ? e2 : e1).at(j, b / 2) = static_cast<u8>(v);
            }
          ASSERT_EQ(oy.mem, ey.mem);
          ASSERT_EQ(o1.mem, e1.mem);
          ASSERT_EQ(o2.mem, e2.mem);
        }
      }
}

TEST(SamplingFields, DeinterlacingWideKernels) {
  // Whole 64-column, 16-row blocks, aligned planes, 32-byte steps: slices
  // take the rounded-up forms in every column; the whole image does not.
  std::mt19937 g(4);
  for (Kind k : {kFirst, kMiddle, kLast, kWhole})
    for (int w : {64, 128})
      for (int h : {16, 32}) {
        SCOPED_TRACE(::testing::Message() << "slice " << k << " " << w << "x" << h);
        Nv12 s{Plane(w, h, &g, 4, 32, 0), Plane(w, h / 2, &g, 4, 32, 0)};
        // The flags are set before the first org() call. The sources may move freely inside their
        // allocations, because margins and slack are random as well.
        s.y.aligned = s.c.aligned = true;
        Plane oy(w, h, nullptr, 2, 32, 0), o1(w / 2, h / 2, nullptr, 2, 32, 0), o2(w / 2, h / 2, nullptr, 2, 32, 0);
        oy.aligned = o1.aligned = o2.aligned = true;
        Plane ey = oy, e1 = o1, e2 = o2;
        u8* dst[3] = {oy.org(), o1.org(), o2.org()};
        const int ds[3] = {oy.step, o1.step, o2.step};
        ASSERT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(s.y.org(), s.y.step, s.c.org(), s.c.step, dst, ds, {w, h}, k), StatusOk);
        // At these widths there is no tail, so the wide forms differ from the general ones only in
        // two slice kinds: the first, with D in place of G on interior rows, and the last, with
        // rounding up in place of truncation. The whole image is still expected to use the general
        // forms.
        const bool wide = k != kWhole;
        for (int r = -2; r < h; ++r)
          for (int x = 0; x < w; ++x) {
            const int v = lumaP3(s, k, wide, h, w, r, x);
            if (v >= 0) ey.at(r, x) = static_cast<u8>(v);
          }
        for (int j = -1; j < h / 2; ++j)
          for (int b = 0; b < w; ++b) {
            const int v = chromaP3(s, k, wide, h, w, j, b);
            if (v >= 0) (b % 2 ? e2 : e1).at(j, b / 2) = static_cast<u8>(v);
          }
        // The copies keep the aligned flag but have allocations of their own, so the region may
        // start at another offset in each. Hence windows are compared, not mem.
        ASSERT_EQ(oy.window(), ey.window());
        ASSERT_EQ(o1.window(), e1.window());
        ASSERT_EQ(o2.window(), e2.window());
      }
}

TEST(SamplingFields, DeinterlacingWorkedCasesAndChecks) {
  // Positions 0, 2, 17 write nothing; 21, 23, 31 the whole image.
  std::mt19937 g(5);
  const int w = 8, h = 4;
  Plane y(w, h, &g), c(w, h / 2, &g);
  for (int pos : {0, 2, 17, 21, 23, 31}) {
    Plane out(2 * w, h, nullptr), whole(2 * w, h, nullptr);
    ASSERT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(y.org(), y.step, c.org(), c.step, out.org(), out.step, {w, h}, pos), StatusOk);
    ASSERT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(y.org(), y.step, c.org(), c.step, whole.org(), whole.step, {w, h}, SliceWhole), StatusOk);
    // All three bits 1, 4 and 16 must be set, and other bits are ignored: 23 & 21 is 21 and
    // converts, 17 & 21 is 17 and writes nothing.
    const bool converts = (pos & 21) == 21;
    EXPECT_EQ(out.mem == whole.mem, converts) << pos;
    if (!converts) {
      for (u8 v : out.mem) ASSERT_EQ(v, 0xEE);
    }
  }
  // Three-plane whole image, W = 18: interior column values 0, 0, 1 give 1 in
  // column 0 (below 16) and 0 in column 16.
  {
    Plane yy(18, 4, nullptr), cc(18, 2, nullptr);
    std::fill(yy.mem.begin(), yy.mem.end(), 0);
    std::fill(cc.mem.begin(), cc.mem.end(), 0);
    // Row 1 sees 0, 0, 1 in both columns. Column 0 takes D = A(A(0, 1), A(0, 0)) = 1, and column
    // 16 lies in the tail and takes F = 1 >> 2 = 0.
    yy.at(2, 0) = yy.at(2, 16) = 1;
    Plane oy(18, 4, nullptr), o1(9, 2, nullptr), o2(9, 2, nullptr);
    u8* dst[3] = {oy.org(), o1.org(), o2.org()};
    const int ds[3] = {oy.step, o1.step, o2.step};
    ASSERT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(yy.org(), yy.step, cc.org(), cc.step, dst, ds, {18, 4}, SliceWhole), StatusOk);
    EXPECT_EQ(oy.at(1, 0), 1);
    EXPECT_EQ(oy.at(1, 16), 0);
  }
  // 2x2 whole: (3 Y0 + Y1) >> 2, (3 Y1 + Y0) >> 2, chroma copied.
  {
    // Column 0 holds 100 and 20, which give 320 >> 2 = 80 and 160 >> 2 = 40.
    u8 yy[4] = {100, 0, 20, 0}, cc[2] = {77, 99}, oy[4], o1[1], o2[1];
    u8* dst[3] = {oy, o1, o2};
    const int ds[3] = {2, 1, 1};
    ASSERT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(yy, 2, cc, 2, dst, ds, {2, 2}, SliceWhole), StatusOk);
    EXPECT_EQ(oy[0], (3 * 100 + 20) >> 2);
    EXPECT_EQ(oy[2], (3 * 20 + 100) >> 2);
    EXPECT_EQ(o1[0], 77);
    EXPECT_EQ(o2[0], 99);
  }
  // Slices of a constant image stay constant; slices agree with the whole
  // image within one.
  {
    const int W = 48, H = 24, S = 8;
    Plane yy(W, H, &g), cc(W, H / 2, &g);
    Plane whole(2 * W, H, nullptr), sliced(2 * W, H, nullptr);
    ASSERT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(yy.org(), yy.step, cc.org(), cc.step, whole.org(), whole.step, {W, H}, SliceWhole), StatusOk);
    // The slices start at rows 0, 8 and 16 and write rows 0 to 5, 6 to 13 and 14 to 23, so
    // together they cover each row once. Each call gets pointers to its own first row but works
    // inside the full image, which supplies the rows above and below.
    for (int s0 = 0; s0 < H; s0 += S) {
      const int pos = s0 == 0 ? SliceFirst : s0 + S == H ? SliceLast : SliceMiddle;
      ASSERT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(&yy.at(s0, 0), yy.step, &cc.at(s0 / 2, 0), cc.step, &sliced.at(s0, 0), sliced.step, {W, S}, pos), StatusOk);
    }
    // Equality would be too strict, because border rows and column splits round differently in
    // slices and in the whole image.
    for (std::size_t i = 0; i < whole.mem.size(); ++i) ASSERT_LE(std::abs(whole.mem[i] - sliced.mem[i]), 1) << i;
  }
  // Checks.
  u8 a[64] = {};
  u8* dnull[3] = {a, nullptr, a};
  const int st[3] = {8, 8, 8};
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(a, 8, a, 8, a, 8, {1, 2}, SliceWhole), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(a, 8, a, 8, a, 8, {2, 1}, SliceWhole), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(a, 8, nullptr, 8, a, 8, {2, 2}, SliceWhole), StatusNullPointer);
  // A height of 0 is reported ahead of the null plane, but with a height of 1 the null plane is
  // reported first, so the size check is split around the pointer check.
  EXPECT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(a, 8, a, 8, dnull, st, {4, 0}, SliceWhole), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(a, 8, a, 8, dnull, st, {4, 1}, SliceWhole), StatusNullPointer);
  EXPECT_EQ(ovkiYCbCr420ToYCrCb420_Filter_8u_P2P3R(a, 8, a, 8, nullptr, st, {4, 4}, SliceWhole), StatusNullPointer);
}

// ---- 4:2:0 <-> 4:1:1, 16:2:0 --------------------------------------------------

TEST(SamplingFields, CoarsePlanarAgainstModel) {
  std::mt19937 g(6);
  struct Conv {
    StatusCode (*f)(const u8* const[3], const int[3], u8* const[3], const int[3], ImageSize);
    int sw, sh, dw, dh;  // chroma plane divisors of width and height, source and destination
  };
  const Conv convs[] = {{ovkiYCbCr420To411_8u_P3R, 2, 2, 4, 1},
                        {ovkiYCbCr411To420_8u_P3R, 4, 1, 2, 2},
                        {ovkiYCbCr420To1620_8u_P3R, 2, 2, 4, 4},
                        {ovkiYCbCr1620To420_8u_P3R, 4, 4, 2, 2}};
  for (int ci = 0; ci < 4; ++ci)
    for (int w : {4, 8, 60, 64, 68, 124, 128, 132, 256})
      for (int h : {2, 4, 8, 12}) {
        const Conv& cv = convs[ci];
        // Only the first conversion is run at h = 2. The others are run at multiples of four rows,
        // which a 16:2:0 plane with its height divided by 4 needs.
        if (ci > 0 && h % 4) continue;
        SCOPED_TRACE(::testing::Message() << ci << " " << w << "x" << h);
        Plane y(w, h, &g), s1(w / cv.sw, h / cv.sh, &g), s2(w / cv.sw, h / cv.sh, &g);
        Plane oy(w, h, nullptr), d1(w / cv.dw, h / cv.dh, nullptr), d2(w / cv.dw, h / cv.dh, nullptr);
        const u8* src[3] = {y.org(), s1.org(), s2.org()};
        const int ss[3] = {y.step, s1.step, s2.step};
        u8* dst[3] = {oy.org(), d1.org(), d2.org()};
        const int ds[3] = {oy.step, d1.step, d2.step};
        ASSERT_EQ(cv.f(src, ss, dst, ds, {w, h}), StatusOk);
        for (int r = 0; r < h; ++r) ASSERT_EQ(std::memcmp(&oy.at(r, 0), &y.at(r, 0), static_cast<std::size_t>(w)), 0);
        for (int p = 0; p < 2; ++p) {
          Plane& s = p ? s2 : s1;
          Plane& d = p ? d2 : d1;
          Plane e(w / cv.dw, h / cv.dh, nullptr);
          // Averaging needs a sample to the right, so the last sample never counts toward a full
          // block of 16. Q = 16 gives B16 = 0 and every average truncates; Q = 17 gives 16, and so
          // does Q = 32.
          const int Q = w / 4, B16 = 16 * ((Q - 1) / 16);
          // Even outputs copy a sample and odd ones average it with the next; the last sample is
          // repeated, having no neighbour. Samples 10 and 20 become 10, 15, 20, 20.
          auto hdouble = [&](int k, int x) {  // horizontal doubling of source row k
            const int i = x / 2;
            if (i >= Q - 1) return int(s.at(k, Q - 1));
            if (x % 2 == 0) return int(s.at(k, i));
            return i < B16 ? A(s.at(k, i), s.at(k, i + 1)) : T(s.at(k, i), s.at(k, i + 1));
          };
          for (int r = 0; r < e.h; ++r)
            for (int x = 0; x < e.w; ++x) {
              int v = 0;
              if (ci == 0) {
                // Takes every second column and doubles the rows: even rows copy, odd rows average
                // with the next source row, and the last odd row repeats row J. Rounding up
                // applies only to full blocks of 32 outputs, so Q = 31 has none.
                const int J = h / 2 - 1, B = Q & ~31;
                const int j = r / 2;
                v = (r % 2 == 0 || j == J) ? s.at(j, 2 * x) : (x < B ? A(s.at(j, 2 * x), s.at(j + 1, 2 * x)) : T(s.at(j, 2 * x), s.at(j + 1, 2 * x)));
              } else if (ci == 1) {
                v = hdouble(2 * r, x);
                (void)0;
              } else if (ci == 2) {
                v = s.at(2 * r, 2 * x);
              } else {
                const int k = r / 2, n = h / 4;
                if (r % 2 == 0) {
                  v = hdouble(k, x);
                } else if (k == n - 1) {
                  // The bottom row repeats samples without averaging sideways, unlike the row
                  // above it: 10 and 20 give 10, 10, 20, 20 here but 10, 15, 20, 20 there.
                  v = s.at(k, x / 2);
                } else if (x % 2 == 0 || x / 2 >= Q - 1) {
                  const int i = x / 2;
                  v = i < B16 ? A(s.at(k, i), s.at(k + 1, i)) : T(s.at(k, i), s.at(k + 1, i));
                } else {
                  const int i = x / 2;
                  // The horizontal averages are rounded before the vertical one, so this is not a
                  // four-sample sum: in the truncating form the rows 0, 1 and 1, 2 give T(0, 1) =
                  // 0, although 4 >> 2 is 1.
                  v = i < B16 ? A(hdouble(k, x), hdouble(k + 1, x)) : T(hdouble(k, x), hdouble(k + 1, x));
                }
              }
              e.at(r, x) = static_cast<u8>(v);
            }
          // 4:1:1 to 4:2:0 reads source rows 2k only: hdouble takes them.
          ASSERT_EQ(d.mem, e.mem) << "plane " << p + 1;
        }
      }
}

TEST(SamplingFields, CoarsePlanarWorkedCasesAndChecks) {
  // 4:2:0 to 4:1:1 with s(0, 0) = 0, s(1, 0) = 1: averaged sample 1 for
  // W = 128, 0 for W = 124.
  for (int w : {128, 124}) {
    std::vector<u8> y(static_cast<std::size_t>(w * 4)), c(static_cast<std::size_t>(w)), oy(y.size()), oc(static_cast<std::size_t>(w));
    // Index w / 2 is the first sample of source row 1, because the chroma step is w / 2. The
    // result is read at w / 4, the start of output row 1, which averages source rows 0 and 1.
    c[static_cast<std::size_t>(w / 2)] = 1;
    const u8* src[3] = {y.data(), c.data(), c.data()};
    const int ss[3] = {w, w / 2, w / 2};
    u8* dst[3] = {oy.data(), oc.data(), oc.data()};
    const int ds[3] = {w, w / 4, w / 4};
    ASSERT_EQ(ovkiYCbCr420To411_8u_P3R(src, ss, dst, ds, {w, 4}), StatusOk);
    EXPECT_EQ(oc[static_cast<std::size_t>(w / 4)], w == 128 ? 1 : 0);
  }
  std::vector<u8> a(512, 1), b(512, 0xEE);
  const u8* src[3] = {a.data(), a.data(), a.data()};
  const int st[3] = {32, 32, 32};
  u8* dst[3] = {b.data(), b.data() + 200, b.data() + 300};
  EXPECT_EQ(ovkiYCbCr420To1620_8u_P3R(src, st, dst, st, {6, 4}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr420To1620_8u_P3R(src, st, dst, st, {8, 6}), StatusBadSize);
  EXPECT_EQ(ovkiYCbCr1620To420_8u_P3R(src, st, dst, st, {8, 2}), StatusBadSize);
  u8* dnull[3] = {b.data(), nullptr, b.data()};
  // The size 3x3 is unusable too, so the null plane must be reported first.
  EXPECT_EQ(ovkiYCbCr411To420_8u_P3R(src, st, dnull, st, {3, 3}), StatusNullPointer);
  for (u8 v : b) ASSERT_EQ(v, 0xEE);
  // Runs after the loop over b because it writes there. Six rows are enough for this conversion,
  // which needs no multiple of four, unlike the 16:2:0 calls above.
  EXPECT_EQ(ovkiYCbCr420To411_8u_P3R(src, st, dst, st, {8, 6}), StatusOk);
}

}  // namespace
