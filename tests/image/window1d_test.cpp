// Row and column window sums: every type and layout against OpenCV's
// unnormalised boxFilter (m x 1 and 1 x m, anchor a, on the surrounding
// image) and bit-exact against a plain model of the integer running sums and
// of the fixed float order of long windows; aligned, one-float and odd-byte
// destinations; edge values; errors that write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

template <class T>
using Fn = StatusCode (*)(const T*, int, float*, int, ImageSize, int, int);

template <class T>
struct Entry {
  const char* name;
  Fn<T> fn;
  int ch;
  bool column;
  bool sizeChecked;  // W or H below 1 gives StatusBadSize
  bool sizeFirst;    // ... before the pointers are looked at
};

const Entry<uint8_t> k8u[] = {
    {"Row_8u32f_C1R", ovkiSumWindowRow_8u32f_C1R, 1, false, false, false},
    {"Row_8u32f_C3R", ovkiSumWindowRow_8u32f_C3R, 3, false, false, false},
    {"Row_8u32f_C4R", ovkiSumWindowRow_8u32f_C4R, 4, false, false, false},
    {"Column_8u32f_C1R", ovkiSumWindowColumn_8u32f_C1R, 1, true, false, false},
    {"Column_8u32f_C3R", ovkiSumWindowColumn_8u32f_C3R, 3, true, false, false},
    {"Column_8u32f_C4R", ovkiSumWindowColumn_8u32f_C4R, 4, true, false, false},
};
const Entry<uint16_t> k16u[] = {
    {"Row_16u32f_C1R", ovkiSumWindowRow_16u32f_C1R, 1, false, true, false},
    {"Row_16u32f_C3R", ovkiSumWindowRow_16u32f_C3R, 3, false, true, false},
    {"Row_16u32f_C4R", ovkiSumWindowRow_16u32f_C4R, 4, false, true, false},
    {"Column_16u32f_C1R", ovkiSumWindowColumn_16u32f_C1R, 1, true, false, false},
    {"Column_16u32f_C3R", ovkiSumWindowColumn_16u32f_C3R, 3, true, true, true},
    {"Column_16u32f_C4R", ovkiSumWindowColumn_16u32f_C4R, 4, true, false, false},
};
const Entry<int16_t> k16s[] = {
    {"Row_16s32f_C1R", ovkiSumWindowRow_16s32f_C1R, 1, false, false, false},
    {"Row_16s32f_C3R", ovkiSumWindowRow_16s32f_C3R, 3, false, false, false},
    {"Row_16s32f_C4R", ovkiSumWindowRow_16s32f_C4R, 4, false, false, false},
    {"Column_16s32f_C1R", ovkiSumWindowColumn_16s32f_C1R, 1, true, false, false},
    {"Column_16s32f_C3R", ovkiSumWindowColumn_16s32f_C3R, 3, true, true, true},
    {"Column_16s32f_C4R", ovkiSumWindowColumn_16s32f_C4R, 4, true, false, false},
};

// A source of (W + m - 1) x H pixels for rows, W x (H + m - 1) for columns,
// the region at offset a in the summing direction; a destination with a byte
// offset `off` from a 64-byte boundary and a step padded by `pad` bytes.
template <class T>
struct Case {
  int w, h, m, a, ch;
  bool column;
  int sw, sh, sstep;
  std::vector<uint8_t> src;
  int dstep, off;
  std::vector<uint8_t> dstMem;
  float* dst;
  const T* region;

  Case(const Entry<T>& e, int w_, int h_, int m_, int a_, int off_, int pad)
      : w(w_), h(h_), m(m_), a(a_), ch(e.ch), column(e.column), off(off_) {
    sw = column ? w : w + m - 1;
    sh = column ? h + m - 1 : h;
    sstep = sw * ch * static_cast<int>(sizeof(T)) + 3;
    src.assign(static_cast<size_t>(sstep) * sh, 0);
    dstep = w * ch * 4 + pad;
    dstMem.assign(static_cast<size_t>(dstep) * h + 128, 0xA5);
    uintptr_t base = reinterpret_cast<uintptr_t>(dstMem.data());
    dst = reinterpret_cast<float*>(dstMem.data() + ((64 - base % 64) % 64) + off);
    const uint8_t* r = src.data() + (column ? static_cast<size_t>(sstep) * a : sizeof(T) * a * ch);
    region = reinterpret_cast<const T*>(r);
  }
  T get(int x, int y, int c) const {  // source coordinates (not region)
    T v;
    std::memcpy(&v, src.data() + static_cast<size_t>(sstep) * y + sizeof(T) * (x * ch + c), sizeof(T));
    return v;
  }
  void set(int x, int y, int c, T v) {
    std::memcpy(src.data() + static_cast<size_t>(sstep) * y + sizeof(T) * (x * ch + c), &v, sizeof(T));
  }
  float out(int x, int y, int c) const {
    float v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(dst) + static_cast<size_t>(dstep) * y + 4 * (x * ch + c), 4);
    return v;
  }
  StatusCode run(const Entry<T>& e) { return e.fn(region, sstep, dst, dstep, {w, h}, m, a); }
};

// The model: integer running sums (16u rows, or windows up to 257 pixels of
// 8u and 16s, where every path is exact), the fixed float order for longer
// 8u and 16s rows, and the float column scheme.
template <class T>
float model(const Case<T>& k, int x, int y, int c) {
  if (k.column) {
    float d = 0;
    for (int i = 0; i < k.m; ++i) d += static_cast<float>(k.get(x, i, c));
    for (int yy = 1; yy <= y; ++yy)
      d += static_cast<float>(static_cast<int32_t>(k.get(x, yy - 1 + k.m, c)) - static_cast<int32_t>(k.get(x, yy - 1, c)));
    return d;
  }
  if (std::is_same_v<T, uint16_t> || k.m <= 257) {
    int64_t t = 0;
    for (int i = 0; i < k.m; ++i) t += k.get(x + i, y, c);
    return static_cast<float>(t);
  }
  float q[8] = {};
  int m8 = k.m & ~7;
  for (int i = 0; i < m8; ++i) q[i & 7] += static_cast<float>(k.get(i, y, c));
  float t = ((q[0] + q[4]) + (q[2] + q[6])) + ((q[1] + q[5]) + (q[3] + q[7]));
  for (int i = m8; i < k.m; ++i) t += static_cast<float>(k.get(i, y, c));
  for (int xx = 1; xx <= x; ++xx)
    t += static_cast<float>(static_cast<int32_t>(k.get(xx - 1 + k.m, y, c)) - static_cast<int32_t>(k.get(xx - 1, y, c)));
  return t;
}

template <class T>
void fillRandom(Case<T>& k, std::mt19937& rng, int lo, int hi) {
  std::uniform_int_distribution<int> u(lo, hi);
  for (int y = 0; y < k.sh; ++y)
    for (int x = 0; x < k.sw; ++x)
      for (int c = 0; c < k.ch; ++c) k.set(x, y, c, static_cast<T>(u(rng)));
}

template <class T>
void expectModel(const Case<T>& k, const char* what) {
  for (int y = 0; y < k.h; ++y)
    for (int x = 0; x < k.w; ++x)
      for (int c = 0; c < k.ch; ++c) {
        float want = model(k, x, y, c);
        float got = k.out(x, y, c);
        ASSERT_EQ(std::memcmp(&want, &got, 4), 0) << what << " x=" << x << " y=" << y << " c=" << c << " want " << want << " got " << got;
      }
}

// OpenCV on the whole source; its outputs at the region's pixels see only real pixels.
template <class T>
void expectOpenCv(const Case<T>& k, const char* what) {
  constexpr int depth = std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, uint16_t> ? CV_16U : CV_16S;
  cv::Mat s(k.sh, k.sw, CV_MAKETYPE(depth, k.ch));  // the source rows have odd steps
  for (int y = 0; y < k.sh; ++y) std::memcpy(s.ptr(y), k.src.data() + static_cast<size_t>(k.sstep) * y, s.cols * s.elemSize());
  cv::Mat d;
  cv::Size ks = k.column ? cv::Size(1, k.m) : cv::Size(k.m, 1);
  cv::Point an = k.column ? cv::Point(0, k.a) : cv::Point(k.a, 0);
  cv::boxFilter(s, d, CV_32F, ks, an, false, cv::BORDER_REPLICATE);
  for (int y = 0; y < k.h; ++y)
    for (int x = 0; x < k.w; ++x)
      for (int c = 0; c < k.ch; ++c) {
        int sx = k.column ? x : x + k.a, sy = k.column ? y + k.a : y;
        ASSERT_EQ(d.ptr<float>(sy)[sx * k.ch + c], k.out(x, y, c)) << what << " x=" << x << " y=" << y << " c=" << c;
      }
}

struct Geo {
  int w, h, m, a;
};
const Geo kGeos[] = {{1, 1, 1, 0}, {4, 3, 1, 0}, {8, 5, 3, 1}, {17, 4, 5, 4}, {64, 3, 15, 7},
                     {12, 6, 15, 0}, {3, 9, 2, 1}, {20, 2, 257, 128}, {7, 3, 258, 257}};
const int kOffsets[] = {0, 4, 1};  // 16-byte aligned (step too), one float off, odd byte

template <class T, size_t N>
void sweep(const Entry<T> (&entries)[N], int lo, int hi) {
  std::mt19937 rng(7);
  for (const auto& e : entries)
    for (const Geo& g : kGeos)
      for (int off : kOffsets) {
        Case<T> k(e, g.w, g.h, g.m, g.a, off, off == 0 ? (64 - (g.w * e.ch * 4) % 64) % 16 : 4);
        fillRandom(k, rng, lo, hi);
        ASSERT_EQ(k.run(e), StatusOk) << e.name;
        std::string what = std::string(e.name) + " w=" + std::to_string(g.w) + " m=" + std::to_string(g.m) +
                           " a=" + std::to_string(g.a) + " off=" + std::to_string(off);
        expectModel(k, what.c_str());
        if (g.m <= 257) expectOpenCv(k, what.c_str());
        // Nothing past the last pixel of each row.
        for (int y = 0; y < g.h; ++y) {
          const uint8_t* p = reinterpret_cast<const uint8_t*>(k.dst) + static_cast<size_t>(k.dstep) * y + g.w * e.ch * 4;
          for (int b = 0; b < k.dstep - g.w * e.ch * 4; ++b) ASSERT_EQ(p[b], 0xA5) << what;
        }
      }
}

TEST(SumWindow1D, Uint8MatchesModelAndOpenCv) { sweep(k8u, 0, 255); }
TEST(SumWindow1D, Uint16MatchesModelAndOpenCv) { sweep(k16u, 0, 60000); }
TEST(SumWindow1D, Int16MatchesModelAndOpenCv) { sweep(k16s, -32768, 32767); }

// Long windows past 2^24: 16u rows keep exact integers, 16s rows the fixed float order.
TEST(SumWindow1D, EdgeValues) {
  for (const auto& e : k8u) {
    if (e.column) continue;
    for (int off : kOffsets) {
      Case<uint8_t> k(e, 8, 2, 257, 0, off, off == 0 ? 0 : 4);
      std::fill(k.src.begin(), k.src.end(), 255);
      ASSERT_EQ(k.run(e), StatusOk);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(k.out(x, y, 0), 65535.0f) << e.name << " off " << off;
    }
  }
  for (const auto& e : k16u) {
    Case<uint16_t> k(e, 5, 3, 257, 3, 0, 12);
    std::fill(k.src.begin(), k.src.end(), 0xFF);  // 65535 everywhere
    ASSERT_EQ(k.run(e), StatusOk);
    expectModel(k, e.name);
    if (!e.column) {
      EXPECT_EQ(k.out(4, 2, 0), 16842496.0f) << e.name;
    }
  }
  std::mt19937 rng(3);
  for (const auto& e : k16s) {
    for (int m : {257, 258, 600, 1100}) {
      Case<int16_t> k(e, 9, 2, m, m / 2, 0, 28);
      fillRandom(k, rng, 32000, 32767);
      ASSERT_EQ(k.run(e), StatusOk);
      expectModel(k, e.name);
    }
  }
}

template <class T, size_t N>
void errors(const Entry<T> (&entries)[N]) {
  for (const auto& e : entries) {
    Case<T> k(e, 4, 3, 3, 1, 0, 0);
    std::vector<uint8_t> before = k.dstMem;
    auto untouched = [&] { return k.dstMem == before; };
    ImageSize r{4, 3};
    EXPECT_EQ(e.fn(nullptr, k.sstep, k.dst, k.dstep, r, 3, 1), StatusNullPointer) << e.name;
    EXPECT_EQ(e.fn(k.region, k.sstep, nullptr, k.dstep, r, 3, 1), StatusNullPointer) << e.name;
    EXPECT_EQ(e.fn(k.region, k.sstep, k.dst, k.dstep, r, 0, -1), StatusBadMaskSize) << e.name;
    EXPECT_EQ(e.fn(k.region, k.sstep, k.dst, k.dstep, r, 3, 3), StatusAnchorOutsideMask) << e.name;
    EXPECT_EQ(e.fn(k.region, k.sstep, k.dst, k.dstep, r, 3, -1), StatusAnchorOutsideMask) << e.name;
    for (ImageSize z : {ImageSize{0, 3}, ImageSize{4, 0}, ImageSize{-1, 3}})
      EXPECT_EQ(e.fn(k.region, k.sstep, k.dst, k.dstep, z, 3, 1), e.sizeChecked ? StatusBadSize : StatusOk) << e.name;
    EXPECT_EQ(e.fn(nullptr, k.sstep, k.dst, k.dstep, {0, 3}, 3, 1), e.sizeFirst ? StatusBadSize : StatusNullPointer) << e.name;
    // Size before mask and anchor where the size is checked.
    EXPECT_EQ(e.fn(k.region, k.sstep, k.dst, k.dstep, {0, 3}, 0, 0), e.sizeChecked ? StatusBadSize : StatusBadMaskSize) << e.name;
    EXPECT_TRUE(untouched()) << e.name;
  }
}

TEST(SumWindow1D, ErrorsWriteNothing) {
  errors(k8u);
  errors(k16u);
  errors(k16s);
}

// A one-pixel three-channel 16u row window is the plain conversion, step checks included.
TEST(SumWindow1D, Row16uC3SinglePixelIsConversion) {
  Case<uint16_t> k(k16u[1], 5, 2, 1, 0, 4, 4);
  std::mt19937 rng(1);
  fillRandom(k, rng, 0, 65535);
  ASSERT_EQ(k.run(k16u[1]), StatusOk);
  expectModel(k, "m=1");
  std::vector<uint8_t> before = k.dstMem;
  EXPECT_EQ(ovkiSumWindowRow_16u32f_C3R(k.region, 0, k.dst, k.dstep, {5, 2}, 1, 0), StatusBadStep);
  EXPECT_EQ(k.dstMem, before);
}

}  // namespace
