// Roberts differences on 16s and 32f images: every border kind and
// in-memory flag set, in place and out of place, against a model of the
// bordered neighbour and the subtraction (16s exact with saturation, 32f one
// single-precision subtraction), against OpenCV's bordered copy and
// subtraction, work buffers of exactly the queried size ending at an
// unreadable page, sources ending at the last pixel read, odd addresses and
// negative steps, and the checks in order with nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;
template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize, MaskSizeCode, BorderType, T, uint8_t*);
using Query = StatusCode (*)(ImageSize, MaskSizeCode, DataTypeCode, DataTypeCode, int, int*);

template <class T>
struct Case {
  const char* name;
  Fn<T> fn;
  Query query;
  int dx;  // column of the neighbour relative to the pixel, in the row above
};

const Case<int16_t> k16[] = {
    {"Up16s", ovkiFilterRobertsUpBorder_16s_C1R, ovkiFilterRobertsUpBorderGetBufferSize, 1},
    {"Down16s", ovkiFilterRobertsDownBorder_16s_C1R, ovkiFilterRobertsDownBorderGetBufferSize, -1},
};
const Case<float> k32[] = {
    {"Up32f", ovkiFilterRobertsUpBorder_32f_C1R, ovkiFilterRobertsUpBorderGetBufferSize, 1},
    {"Down32f", ovkiFilterRobertsDownBorder_32f_C1R, ovkiFilterRobertsDownBorderGetBufferSize, -1},
};

template <class T>
constexpr DataTypeCode kType = std::is_same_v<T, float> ? Type32f : Type16s;

// The neighbour at (x, y), y = -1 .. h-2 and x = -1 .. w: the row settled
// first, then the column in that row. A side in memory reads the margin;
// the constant gives the value for the whole pixel; replicate the edge; the
// mirror the row or column one inside the edge, and for an extent of 1 the
// edge itself unless the far side is in memory (then the pixel beyond it).
template <class T>
T neighbour(const Plane<T>& p, int x, int y, int b, T v) {
  const int kind = b & 0xF;
  const bool top = b & BorderInMemTop, bottom = b & BorderInMemBottom;
  const bool left = b & BorderInMemLeft, right = b & BorderInMemRight;
  if ((b & 0xF0) == 0xF0) return p.at(x, y, 0);
  if (y < 0 && !top) {
    if (kind == BorderConstant) return v;
    y = kind == BorderReplicate ? 0 : (p.h >= 2 || bottom) ? 1 : 0;
  }
  if (x >= p.w && !right) {
    if (kind == BorderConstant) return v;
    x = kind == BorderReplicate ? p.w - 1 : (p.w >= 2 || left) ? p.w - 2 : 0;
  } else if (x < 0 && !left) {
    if (kind == BorderConstant) return v;
    x = kind == BorderReplicate ? 0 : (p.w >= 2 || right) ? 1 : 0;
  }
  return p.at(x, y, 0);
}

template <class T>
T difference(T a, T b) {
  if constexpr (std::is_same_v<T, float>) {
    return a - b;
  } else {
    const int d = int(a) - int(b);
    return T(d < -32768 ? -32768 : d > 32767 ? 32767 : d);
  }
}

template <class T>
std::vector<T> model(const Case<T>& k, const Plane<T>& p, int b, T v) {
  std::vector<T> out(size_t(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) out[size_t(y) * p.w + x] = difference(p.at(x, y, 0), neighbour(p, x + k.dx, y - 1, b, v));
  return out;
}

template <class T>
int querySize(const Case<T>& k, ImageSize r) {
  int n = -1;
  EXPECT_EQ(k.query(r, Mask3x3, kType<T>, kType<T>, 1, &n), StatusOk);
  return n;
}

// Out of place into a guarded destination, or in place on a copy of the
// plane (margins must stay as they were), with a guarded work buffer of
// exactly the queried size.
template <class T>
std::vector<T> run(const Case<T>& k, const Plane<T>& p, int b, T v, bool inPlace) {
  ovktest::GuardedBytes buf(size_t(querySize(k, {p.w, p.h})));
  std::memset(buf.data(), 0x5A, buf.size());
  std::vector<T> got(size_t(p.w) * p.h);
  if (inPlace) {
    Plane<T> q = p;
    EXPECT_EQ(k.fn(q.roi(), q.step(), q.roi(), q.step(), {p.w, p.h}, Mask3x3, b, v, buf.data()), StatusOk);
    for (int y = -p.m; y < p.h + p.m; ++y)
      for (int x = -p.m; x < p.w + p.m; ++x) {
        if (x >= 0 && x < p.w && y >= 0 && y < p.h)
          got[size_t(y) * p.w + x] = q.at(x, y, 0);
        else
          EXPECT_EQ(std::memcmp(&q.data[size_t(y + p.m) * q.stride + x + p.m],
                                &p.data[size_t(y + p.m) * p.stride + x + p.m], sizeof(T)),
                    0);
      }
  } else {
    ovktest::Guarded<T> dst(got.size());
    dst.fill(T(91));
    Plane<T> q = p;
    EXPECT_EQ(k.fn(q.roi(), q.step(), dst.data(), p.w * int(sizeof(T)), {p.w, p.h}, Mask3x3, b, v, buf.data()),
              StatusOk);
    EXPECT_TRUE(dst.canariesIntact());
    EXPECT_EQ(q.data, p.data);
    // The work buffer is touched only in place.
    size_t touched = 0;
    for (size_t i = 0; i < buf.size(); ++i) touched += buf.data()[i] != 0x5A;
    EXPECT_EQ(touched, 0u);
    got = dst.vec();
  }
  EXPECT_TRUE(buf.canariesIntact());
  return got;
}

const int kWords[] = {BorderReplicate, BorderMirror, BorderConstant, 0x11, 0x13, 0x16, 0x23, 0x26, 0x43,
                      0x46,            0x81,         0x83,           0x86, 0x91, 0x93, 0x96, 0x53, 0x56,
                      0xC3,            0x31,         0x63,           0xA3, 0xE6, 0xD3, 0xB1, 0x73, 0xF0,
                      0xF1,            0xF3,         0xF6};
const ImageSize kRois[] = {{1, 1}, {1, 2}, {1, 6}, {2, 1}, {7, 1}, {2, 2}, {3, 2}, {5, 3}, {16, 4}, {17, 3}, {70, 9}};

template <class T>
void againstModel(const Case<T>* cases, size_t n, double lo, double hi) {
  int seed = 900;
  for (size_t c = 0; c < n; ++c)
    for (ImageSize r : kRois)
      for (int b : kWords)
        for (bool inPlace : {false, true}) {
          const Plane<T> p(r.width, r.height, 1, 2, ++seed, lo, hi);
          const T v = T(lo + (hi - lo) * 0.7);
          const std::vector<T> want = model(cases[c], p, b, v);
          const std::vector<T> got = run(cases[c], p, b, v, inPlace);
          for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], want[i]) << cases[c].name << " " << r.width << "x" << r.height << " border 0x"
                                       << std::hex << b << std::dec << " in place " << inPlace << " at " << i;
        }
}

TEST(RobertsWide, Int16AgainstModel) { againstModel(k16, std::size(k16), -32768, 32767.99); }
TEST(RobertsWide, Float32AgainstModel) { againstModel(k32, std::size(k32), -1e4, 1e4); }

// OpenCV: the region bordered by one row above and one column on each side
// (cv::copyMakeBorder with the same kind and value), then cv::subtract of
// the shifted views: the same definition for borders without in-memory
// flags.
template <class T>
void againstCv(const Case<T>* cases, size_t n, double lo, double hi) {
  int seed = 40;
  for (size_t c = 0; c < n; ++c)
    for (ImageSize r : kRois)
      for (int b : {BorderReplicate, BorderMirror, BorderConstant}) {
        Plane<T> p(r.width, r.height, 1, 0, ++seed, lo, hi);
        const T v = T(lo + (hi - lo) * 0.2);
        cv::Mat padded;
        cv::copyMakeBorder(p.isolated(), padded, 1, 0, 1, 1, ovktest::cvBorder(b), cv::Scalar(double(v)));
        cv::Mat want;
        cv::subtract(padded(cv::Rect(1, 1, r.width, r.height)),
                     padded(cv::Rect(1 + cases[c].dx, 0, r.width, r.height)), want);
        const std::vector<T> got = run(cases[c], p, b, v, false);
        for (int y = 0; y < r.height; ++y)
          for (int x = 0; x < r.width; ++x)
            ASSERT_EQ(got[size_t(y) * r.width + x], want.at<T>(y, x))
                << cases[c].name << " " << r.width << "x" << r.height << " kind " << b << " at " << x << "," << y;
      }
}

TEST(RobertsWide, Int16AgainstOpenCv) { againstCv(k16, std::size(k16), -32768, 32767.99); }
TEST(RobertsWide, Float32AgainstOpenCv) { againstCv(k32, std::size(k32), -1e4, 1e4); }

TEST(RobertsWide, WorkedValues) {
  // One row under the mirror: the row above is the row itself, so the
  // up filter gives src(x) - src(x + 1), and at the corner src(w-1) -
  // src(w-2); in place the same.
  for (bool inPlace : {false, true}) {
    Plane<float> p(4, 1, 1, 1, 1);
    const float row[4] = {1, 10, 100, 1000};
    for (int x = 0; x < 4; ++x) p.data[size_t(p.stride) + 1 + x] = row[x];
    EXPECT_EQ(run(k32[0], p, BorderMirror, 0.f, inPlace), (std::vector<float>{-9, -90, -900, 900}));
    // With the row below in memory it is the row subtracted, corner included
    // (its column mirrored).
    std::vector<float> below(4);
    for (int x = 0; x < 4; ++x) below[x] = row[x] - p.at(x < 3 ? x + 1 : 2, 1, 0);
    EXPECT_EQ(run(k32[0], p, BorderMirror | BorderInMemBottom, 0.f, inPlace), below);
  }
  // The constant without flags: the whole top row minus the value, then
  // only the edge column (right for up, left for down).
  Plane<int16_t> q(3, 2, 1, 1, 2, -100, 100);
  const int16_t v = 7;
  const std::vector<int16_t> up = run(k16[0], q, BorderConstant, v, false);
  const std::vector<int16_t> down = run(k16[1], q, BorderConstant, v, false);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(up[x], q.at(x, 0, 0) - v);
    EXPECT_EQ(down[x], q.at(x, 0, 0) - v);
  }
  EXPECT_EQ(up[5], q.at(2, 1, 0) - v);
  EXPECT_EQ(up[3], q.at(0, 1, 0) - q.at(1, 0, 0));
  EXPECT_EQ(down[3], q.at(0, 1, 0) - v);
  EXPECT_EQ(down[5], q.at(2, 1, 0) - q.at(1, 0, 0));
  // 16s saturation both ways.
  Plane<int16_t> s(2, 2, 1, 0, 3);
  s.data = {0, -32768, 32767, -32768};
  EXPECT_EQ(run(k16[0], s, BorderReplicate, int16_t(0), false)[2], 32767);
  s.data = {0, 1, -32768, 5};
  EXPECT_EQ(run(k16[0], s, BorderReplicate, int16_t(0), true)[2], -32768);
  // One pixel: the pixel minus the fetched corner.
  Plane<float> one(1, 1, 1, 1, 4);
  EXPECT_EQ(run(k32[1], one, BorderConstant, 2.5f, false)[0], one.at(0, 0, 0) - 2.5f);
  EXPECT_EQ(run(k32[1], one, BorderMirror, 2.5f, false)[0], 0.f);
  EXPECT_EQ(run(k32[1], one, 0xF6, 2.5f, true)[0], one.at(0, 0, 0) - one.at(-1, -1, 0));
}

// In place, regions of one or two rows use only the first slot (the width
// rounded up to 16 elements); taller ones also the second.
template <class T>
void slotUse(const Case<T>& k) {
  for (int w : {1, 16, 17, 40})
    for (int h : {1, 2, 3})
      for (int b : {int(BorderReplicate), int(BorderMirror), 0xF0}) {
        Plane<T> p(w, h, 1, 1, 60 + w + h);
        ovktest::GuardedBytes buf(size_t(querySize(k, {w, h})));
        std::memset(buf.data(), 0x5A, buf.size());
        ASSERT_EQ(k.fn(p.roi(), p.step(), p.roi(), p.step(), {w, h}, Mask3x3, b, T(0), buf.data()), StatusOk);
        const size_t slot = size_t((w + 15) / 16 * 16) * sizeof(T);
        size_t beyond = 0;
        for (size_t i = slot; i < buf.size(); ++i) beyond += buf.data()[i] != 0x5A;
        if (h <= 2)
          EXPECT_EQ(beyond, 0u) << k.name << " " << w << "x" << h;
        else
          EXPECT_GT(beyond, 0u) << k.name << " " << w << "x" << h;
      }
}

TEST(RobertsWide, InPlaceShortRegionsUseTheFirstSlotOnly) {
  for (const auto& k : k16) slotUse(k);
  for (const auto& k : k32) slotUse(k);
}

// The source ends at the last pixel of the region (no margin beyond it, but
// the column on the right when that side is in memory): nothing past it is
// read, in place or not. The row above and the column on the left are
// readable margin for the flags that name them.
template <class T>
void tightSource(const Case<T>& k) {
  for (ImageSize r : kRois)
    for (int b : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), 0x13, 0x43, 0x53, 0x81, 0x93})
      for (bool inPlace : {false, true}) {
        const int step = r.width + 2;
        // Row -1 and column -1 are margin; the last element is pixel (w-1, h-1),
        // or (w, h-1) when the right side is in memory.
        const size_t n = size_t(step) * r.height + r.width + 1 + ((b & BorderInMemRight) ? 1 : 0);
        ovktest::Guarded<T> src(n);
        const Plane<T> p(r.width, r.height, 1, 1, 77 + r.width * 9 + r.height, -500, 500);
        for (int y = -1; y < r.height; ++y)
          for (int x = -1; x <= r.width; ++x) {
            const size_t at = size_t(y + 1) * step + (x + 1);
            if (at < n) src[at] = p.at(x, y, 0);
          }
        ovktest::GuardedBytes buf(size_t(querySize(k, r)));
        ovktest::Guarded<T> dst(size_t(r.width) * r.height);
        T* s = src.data() + step + 1;
        T* d = inPlace ? s : dst.data();
        const int dStep = inPlace ? step * int(sizeof(T)) : r.width * int(sizeof(T));
        ASSERT_EQ(k.fn(s, step * int(sizeof(T)), d, dStep, r, Mask3x3, b, T(3), buf.data()), StatusOk);
        const std::vector<T> want = model(k, p, b, T(3));
        for (int y = 0; y < r.height; ++y)
          for (int x = 0; x < r.width; ++x)
            ASSERT_EQ(inPlace ? src[size_t(y + 1) * step + x + 1] : dst[size_t(y) * r.width + x],
                      want[size_t(y) * r.width + x])
                << k.name << " " << r.width << "x" << r.height << " 0x" << std::hex << b;
      }
}

TEST(RobertsWide, ReadsEndAtLastPixel) {
  for (const auto& k : k16) tightSource(k);
  for (const auto& k : k32) tightSource(k);
}

// Images at odd byte addresses (steps still element multiples) and
// bottom-up images (negative steps) give the results of the aligned,
// top-down image.
template <class T>
void oddAndFlipped(const Case<T>& k) {
  const ImageSize r{37, 5};
  const Plane<T> p(r.width, r.height, 1, 1, 5, -3000, 3000);
  for (int b : {int(BorderMirror), int(BorderConstant), 0x63, 0xF0})
    for (bool inPlace : {false, true}) {
      const std::vector<T> want = run(k, p, b, T(9), inPlace);
      std::vector<uint8_t> bytes(p.data.size() * sizeof(T) + 1);
      std::memcpy(bytes.data() + 1, p.data.data(), p.data.size() * sizeof(T));
      T* s = reinterpret_cast<T*>(bytes.data() + 1 + (size_t(p.stride) + 1) * sizeof(T));
      std::vector<uint8_t> dbytes(want.size() * sizeof(T) + 1);
      T* d = inPlace ? s : reinterpret_cast<T*>(dbytes.data() + 1);
      const int dStep = inPlace ? p.step() : r.width * int(sizeof(T));
      std::vector<uint8_t> buf(size_t(querySize(k, r)) + 1);
      ASSERT_EQ(k.fn(s, p.step(), d, dStep, r, Mask3x3, b, T(9), buf.data() + 1), StatusOk);
      for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
          T g;
          std::memcpy(&g, reinterpret_cast<uint8_t*>(d) + ptrdiff_t(y) * dStep + x * ptrdiff_t(sizeof(T)), sizeof(T));
          ASSERT_EQ(g, want[size_t(y) * r.width + x]) << k.name << " odd " << b << " " << inPlace;
        }
    }
  // Flipped: the rows of p stored bottom up and walked with negative steps,
  // so that the row above each row (and the margin) is p's.
  Plane<T> f = p;
  for (int y = 0; y < f.h + 2 * f.m; ++y)
    for (int x = 0; x < f.stride; ++x) f.data[size_t(y) * f.stride + x] = p.data[size_t(f.h + 2 * f.m - 1 - y) * f.stride + x];
  for (int b : {int(BorderReplicate), int(BorderMirror), 0xF3})
    for (bool inPlace : {false, true}) {
      const std::vector<T> want = run(k, p, b, T(0), inPlace);
      T* s = f.data.data() + size_t(f.m + f.h - 1) * f.stride + f.m;
      std::vector<T> dst(want.size());
      T* d = inPlace ? s : dst.data() + size_t(r.height - 1) * r.width;
      const int dStep = inPlace ? -f.step() : -r.width * int(sizeof(T));
      std::vector<uint8_t> buf(size_t(querySize(k, r)));
      Plane<T> keep = f;
      ASSERT_EQ(k.fn(s, -f.step(), d, dStep, r, Mask3x3, b, T(0), buf.data()), StatusOk);
      for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
          const T g = inPlace ? f.data[size_t(f.m + f.h - 1 - y) * f.stride + f.m + x]
                              : dst[size_t(r.height - 1 - y) * r.width + x];
          ASSERT_EQ(g, want[size_t(y) * r.width + x]) << k.name << " flipped " << b << " " << inPlace;
        }
      f = keep;
    }
}

TEST(RobertsWide, OddAddressesAndNegativeSteps) {
  for (const auto& k : k16) oddAndFlipped(k);
  for (const auto& k : k32) oddAndFlipped(k);
}

template <class T>
void checks(const Case<T>& k) {
  constexpr int E = int(sizeof(T));
  Plane<T> p(20, 6, 1, 1, 3);
  ovktest::Guarded<T> dst(120);
  dst.fill(T(7));
  ovktest::GuardedBytes buf(size_t(querySize(k, {20, 6})));
  std::memset(buf.data(), 0x33, buf.size());
  dst.snapshot();
  buf.snapshot();
  const T* s = p.roi();
  T* d = dst.data();
  uint8_t* w = buf.data();
  const int ss = p.step(), ds = 20 * E;
  struct Bad {
    const T* s;
    int ss;
    T* d;
    int ds;
    ImageSize r;
    int mask, border;
    uint8_t* w;
    StatusCode want;
  };
  const Bad bad[] = {
      {nullptr, ss, d, ds, {20, 6}, Mask3x3, BorderReplicate, w, StatusNullPointer},
      {s, ss, nullptr, ds, {0, 6}, 44, 0x100, w, StatusNullPointer},
      {s, ss + 1, d, ds, {20, 6}, Mask3x3, BorderReplicate, nullptr, StatusNullPointer},
      {s, ss + 1, d, ds, {0, 6}, 44, 0x100, w, StatusBadSize},
      {s, ss, d, ds, {20, -1}, Mask3x3, BorderReplicate, w, StatusBadSize},
      {s, ss + 1, d, ds, {20, 6}, 44, 0x100, w, StatusStepNotElementMultiple},
      {s, ss, d, ds + 1, {20, 6}, Mask5x5, 0x100, w, StatusStepNotElementMultiple},
      {s, ss + 2 * (E == 4), d, ds + 2 * (E == 4), {20, 6}, Mask3x3, 0x100,
       w, E == 4 ? StatusStepNotElementMultiple : StatusBadBorderType},
      {s, ss, d, ds, {20, 6}, Mask5x5, 0x10, w, StatusBadMaskSize},
      {s, ss, d, ds, {20, 6}, 0, BorderReplicate, w, StatusBadMaskSize},
  };
  for (const Bad& e : bad)
    EXPECT_EQ(k.fn(e.s, e.ss, e.d, e.ds, e.r, e.mask, e.border, T(1), e.w), e.want) << k.name;
  // Border words: 256 or more, kind 0 with flags other than all four, and
  // the kinds these filters do not know.
  for (int b : {0x100, 0x1F0, -1, 0x00, 0x10, 0x70, 0xB0, 0x02, 0x04, 0x05, 0x07, 0x12, 0xF2, 0xF5, 0x0F})
    EXPECT_EQ(k.fn(s, ss, d, ds, {20, 6}, Mask3x3, b, T(1), w), StatusBadBorderType) << k.name << " " << b;
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(buf.unchanged());
  // Accepted: 0xF0 alone and every known kind with any flags; step signs are
  // not tested (a negative step walks up).
  for (int b : {0xF0, 0xF6, 0xF1, 0xF3, 0x31, 0x63, 0x86})
    EXPECT_EQ(k.fn(s, ss, d, ds, {20, 1}, Mask3x3, b, T(1), w), StatusOk) << k.name << " " << b;
  EXPECT_EQ(k.fn(p.roi() + 5 * p.stride, -ss, d, ds, {20, 2}, Mask3x3, BorderReplicate, T(1), w), StatusOk);
}

TEST(RobertsWide, ChecksInOrderWriteNothing) {
  for (const auto& k : k16) checks(k);
  for (const auto& k : k32) checks(k);
}

TEST(RobertsWide, BufferSizes) {
  // Two slots of the width rounded up to 16 elements, and 64 bytes.
  for (Query q : {ovkiFilterRobertsUpBorderGetBufferSize, ovkiFilterRobertsDownBorderGetBufferSize})
    for (int w : {1, 15, 16, 17, 100}) {
      const int w16 = (w + 15) / 16 * 16;
      int n = -1;
      EXPECT_EQ(q({w, 3}, Mask3x3, Type16s, Type16s, 1, &n), StatusOk);
      EXPECT_EQ(n, 2 * w16 * 2 + 64);
      EXPECT_EQ(q({w, 1}, Mask3x3, Type32f, Type32f, 1, &n), StatusOk);
      EXPECT_EQ(n, 2 * w16 * 4 + 64);
      EXPECT_EQ(q({w, 1}, Mask3x3, Type16s, Type32f, 1, &n), StatusBadDataType);
      EXPECT_EQ(q({w, 1}, Mask3x3, Type32f, Type16s, 1, &n), StatusBadDataType);
      EXPECT_EQ(q({w, 1}, Mask3x3, Type32f, Type32f, 2, &n), StatusBadChannelNumber);
    }
}

}  // namespace
