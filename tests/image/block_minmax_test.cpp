// Block minimum and maximum: every type, map mode and block size against a
// plain model (integers the true extremes; floats a transcription of the
// comparison orders: runs of 8 for general blocks, eight lanes and the
// butterflies for 16 x 16), on sources at odd addresses whose last element
// ends at an unreadable page; NaN and signed zeros; argument checks in order
// with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovki.h"

namespace {

template <class T>
StatusCode call(const T* s, int ss, ImageSize sz, T* mn, int mns, T* mx, int mxs, ImageSize b, T* gmn, T* gmx) {
  if constexpr (std::is_same_v<T, uint8_t>) return ovkiBlockMinMax_8u_C1R(s, ss, sz, mn, mns, mx, mxs, b, gmn, gmx);
  if constexpr (std::is_same_v<T, uint16_t>) return ovkiBlockMinMax_16u_C1R(s, ss, sz, mn, mns, mx, mxs, b, gmn, gmx);
  if constexpr (std::is_same_v<T, int16_t>) return ovkiBlockMinMax_16s_C1R(s, ss, sz, mn, mns, mx, mxs, b, gmn, gmx);
  if constexpr (std::is_same_v<T, float>) return ovkiBlockMinMax_32f_C1R(s, ss, sz, mn, mns, mx, mxs, b, gmn, gmx);
}

// The source as an image of W x H elements, `step` bytes apart.
template <class T>
struct Img {
  const uint8_t* p;
  int step;
  T at(int x, int y) const {
    T v;
    std::memcpy(&v, p + size_t(y) * step + size_t(x) * sizeof(T), sizeof v);
    return v;
  }
};

template <bool kMax, class T>
T f(T a, T b) {
  return kMax ? (a > b ? a : b) : (a < b ? a : b);
}

// Model of one kind: the map (row-major, mapW x mapH) and the global value.
template <bool kMax, class T>
std::vector<T> model(const Img<T>& s, int W, int H, int BW, int BH, T& global) {
  const int mw = (W + BW - 1) / BW, mh = (H + BH - 1) / BH;
  std::vector<T> map(size_t(mw) * mh);
  const T first = s.at(0, 0);
  if (!std::is_same_v<T, float>) {
    global = first;
    for (int i = 0; i < mh; ++i)
      for (int j = 0; j < mw; ++j) {
        T r = s.at(j * BW, i * BH);
        for (int y = i * BH; y < std::min(H, (i + 1) * BH); ++y)
          for (int x = j * BW; x < std::min(W, (j + 1) * BW); ++x) r = f<kMax>(r, s.at(x, y));
        map[size_t(i) * mw + j] = r;
        global = f<kMax>(global, r);
      }
    return map;
  }
  if (BW == 16 && BH == 16) {
    T A = first, B = first;
    const int full = W / 16, pairs = full / 2;
    for (int i = 0; i < mh; ++i)
      for (int j = 0; j < mw; ++j) {
        const int C = std::min(16, W - 16 * j), R = std::min(16, H - 16 * i);
        T L[8];
        for (int k = 0; k < 8; ++k) {
          if (k >= C) {
            L[k] = s.at(16 * j, 16 * i);
            continue;
          }
          bool started = false;
          for (int y = 0; y < R; ++y)
            for (int c : {k, k + 8}) {
              if (c >= C) continue;
              const T v = s.at(16 * j + c, 16 * i + y);
              L[k] = started ? f<kMax>(L[k], v) : v;
              started = true;
            }
        }
        auto F = [](T a, T b) { return f<kMax>(a, b); };
        const int role = j < 2 * pairs ? j & 1 : 2;
        T v;
        if (role == 0)
          v = F(F(F(L[4], L[5]), F(L[6], L[7])), F(F(L[0], L[1]), F(L[2], L[3])));
        else if (role == 1)
          v = F(F(F(L[5], L[4]), F(L[7], L[6])), F(F(L[1], L[0]), F(L[3], L[2])));
        else
          v = F(F(F(L[2], L[6]), F(L[3], L[7])), F(F(L[0], L[4]), F(L[1], L[5])));
        map[size_t(i) * mw + j] = v;
        if (role == 1) {
          B = F(B, v);
        } else {
          A = F(A, v);
          if (role == 2) B = F(B, F(F(F(L[3], L[7]), F(L[2], L[6])), F(F(L[1], L[5]), F(L[0], L[4]))));
        }
      }
    global = f<kMax>(B, A);
    return map;
  }
  global = first;
  for (int i = 0; i < mh; ++i)
    for (int j = 0; j < mw; ++j) {
      const int x0 = j * BW, n = std::min(BW, W - x0);
      T r = s.at(x0, i * BH);
      for (int y = i * BH; y < std::min(H, (i + 1) * BH); ++y) {
        int x = 0;
        if (n >= 8) {
          T run[8];
          for (int k = 0; k < 8; ++k) run[k] = r;
          for (; x < n / 8 * 8; ++x) run[x % 8] = f<kMax>(run[x % 8], s.at(x0 + x, y));
          r = run[0];
          for (int k = 1; k < 8; ++k)
            if (std::isnan(r) || (kMax ? run[k] > r : run[k] < r)) r = run[k];
        }
        for (; x < n; ++x) r = f<kMax>(r, s.at(x0 + x, y));
      }
      map[size_t(i) * mw + j] = r;
      global = f<kMax>(global, r);
    }
  return map;
}

template <class T>
bool same(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Runs one call in every map mode and checks maps and globals bit for bit;
// the source starts at an odd address with an odd step and its last element
// ends at an unreadable page.
template <class T>
void checkAll(const std::vector<T>& data, int W, int H, ImageSize blk) {
  const int step = W * int(sizeof(T)) + 1;
  ovktest::GuardedBytes src(size_t(H - 1) * step + size_t(W) * sizeof(T) + 1);
  uint8_t* base = src.data() + 1;
  for (int y = 0; y < H; ++y) std::memcpy(base + size_t(y) * step, &data[size_t(y) * W], size_t(W) * sizeof(T));
  const Img<T> img{base, step};
  T gMin, gMax;
  const std::vector<T> wantMin = model<false>(img, W, H, blk.width, blk.height, gMin);
  const std::vector<T> wantMax = model<true>(img, W, H, blk.width, blk.height, gMax);
  const int mw = (W + blk.width - 1) / blk.width, mh = (H + blk.height - 1) / blk.height;
  const int mstep = mw * int(sizeof(T)) + 3;
  for (int mode = 1; mode <= 3; ++mode) {
    std::vector<uint8_t> mn(size_t(mh) * mstep + 1, 0xA5), mx(mn);
    uint8_t g[2 * sizeof(T) + 2];
    std::memset(g, 0xA5, sizeof g);
    T* pmn = mode & 1 ? reinterpret_cast<T*>(mn.data() + 1) : nullptr;
    T* pmx = mode & 2 ? reinterpret_cast<T*>(mx.data() + 1) : nullptr;
    ASSERT_EQ(call<T>(reinterpret_cast<const T*>(base), step, {W, H}, pmn, mode & 1 ? mstep : -7, pmx,
                      mode & 2 ? mstep : -7, blk, reinterpret_cast<T*>(g + 1), reinterpret_cast<T*>(g + 2 + sizeof(T))),
              StatusOk);
    T gotMin, gotMax;
    std::memcpy(&gotMin, g + 1, sizeof(T));
    std::memcpy(&gotMax, g + 2 + sizeof(T), sizeof(T));
    const T first = img.at(0, 0);
    EXPECT_TRUE(same(gotMin, mode & 1 ? gMin : first)) << W << "x" << H << " mode " << mode;
    EXPECT_TRUE(same(gotMax, mode & 2 ? gMax : first)) << W << "x" << H << " mode " << mode;
    for (int k = 0; k < 2; ++k) {
      if (!(mode & (1 << k))) continue;
      const std::vector<uint8_t>& m = k ? mx : mn;
      const std::vector<T>& want = k ? wantMax : wantMin;
      for (int i = 0; i < mh; ++i) {
        for (int j = 0; j < mw; ++j) {
          T v;
          std::memcpy(&v, m.data() + 1 + size_t(i) * mstep + size_t(j) * sizeof(T), sizeof v);
          ASSERT_TRUE(same(v, want[size_t(i) * mw + j]))
              << W << "x" << H << " block " << blk.width << "x" << blk.height << " kind " << k << " at " << j << ","
              << i << ": " << double(v) << " want " << double(want[size_t(i) * mw + j]);
        }
        // The bytes beyond each map row stay as they were.
        for (int b = mw * int(sizeof(T)); b < mstep; ++b) ASSERT_EQ(m[1 + size_t(i) * mstep + b], 0xA5);
      }
    }
  }
}

template <class T>
std::vector<T> randomData(int n, std::mt19937& rng) {
  std::vector<T> v(n);
  for (T& e : v) {
    if constexpr (std::is_same_v<T, float>)
      e = float(int(rng() % 2001) - 1000) / 8.0f;
    else
      e = T(rng());
  }
  return v;
}

template <class T>
void sweep() {
  std::mt19937 rng(77);
  const int widths[] = {1, 7, 15, 16, 17, 31, 32, 48, 64, 80, 96, 112, 125, 130};
  const int heights[] = {1, 5, 16, 17, 35};
  const ImageSize blocks[] = {{16, 16}, {4, 4}, {1, 1}, {16, 8}, {10, 3}, {300, 300}, {9, 1}, {8, 2}, {24, 16}};
  for (int W : widths)
    for (int H : heights)
      for (ImageSize b : blocks) checkAll<T>(randomData<T>(W * H, rng), W, H, b);
}

TEST(BlockMinMax, EveryTypeSizeAndModeAgainstModel) {
  sweep<uint8_t>();
  sweep<uint16_t>();
  sweep<int16_t>();
  sweep<float>();
}

// Integer extremes at the ends of the range, and the first element in the
// global output of the kind whose map is not given.
TEST(BlockMinMax, IntegerRangeEndsAndFirstElementGlobal) {
  const int16_t s16[] = {5, -32768, 32767, 0};
  int16_t mn = 0, mx = 0, g0 = 1, g1 = 1;
  ASSERT_EQ(ovkiBlockMinMax_16s_C1R(s16, 8, {4, 1}, &mn, 2, &mx, 2, {4, 1}, &g0, &g1), StatusOk);
  EXPECT_EQ(mn, -32768);
  EXPECT_EQ(mx, 32767);
  const uint16_t s16u[] = {0, 65535, 7};
  uint16_t umn = 1, umx = 1;
  ASSERT_EQ(ovkiBlockMinMax_16u_C1R(s16u, 6, {3, 1}, &umn, 2, &umx, 2, {16, 16}, nullptr, nullptr), StatusOk);
  EXPECT_EQ(umn, 0);
  EXPECT_EQ(umx, 65535);
  const uint8_t s8[] = {50, 3};
  uint8_t map[2], gmin = 0, gmax = 0;
  ASSERT_EQ(ovkiBlockMinMax_8u_C1R(s8, 2, {2, 1}, nullptr, -5, map, 2, {1, 1}, &gmin, &gmax), StatusOk);
  EXPECT_EQ(gmin, 50);
  EXPECT_EQ(gmax, 50);
  EXPECT_EQ(map[0], 50);
  EXPECT_EQ(map[1], 3);
}

// 32f rows: the later of equal zeros wins, NaN positions in short and
// 8-run rows, and the bottom-row columns through which a NaN reaches a
// 16 x 16 block's value.
TEST(BlockMinMax, FloatNanAndSignedZeros) {
  const float nan = std::nanf("");
  auto one = [&](std::vector<float> row, float& mn, float& mx) {
    ASSERT_EQ(ovkiBlockMinMax_32f_C1R(row.data(), int(row.size() * 4), {int(row.size()), 1}, &mn, 4, &mx, 4,
                                      {int(row.size()), 1}, nullptr, nullptr),
              StatusOk);
  };
  float mn, mx;
  one({0.0f, -0.0f}, mn, mx);
  EXPECT_TRUE(std::signbit(mn) && std::signbit(mx));
  one({-0.0f, 0.0f}, mn, mx);
  EXPECT_TRUE(!std::signbit(mn) && !std::signbit(mx));
  one({nan, 2, 1}, mn, mx);
  EXPECT_EQ(mn, 1);
  EXPECT_EQ(mx, 2);
  one({1, 2, nan}, mn, mx);
  EXPECT_TRUE(std::isnan(mn) && std::isnan(mx));
  one({1, 2, 3, 4, 5, 6, 7, 8, nan}, mn, mx);
  EXPECT_TRUE(std::isnan(mn) && std::isnan(mx));
  one({nan, 2, 3, 4, 5, 6, 7, 8, 9}, mn, mx);
  EXPECT_EQ(mn, 2);
  EXPECT_EQ(mx, 9);
  // 48 x 16: blocks 0 and 1 a pair, block 2 alone. A NaN in the bottom row
  // reaches the block value only in column 11, 10 and 13 respectively.
  for (int blk = 0; blk < 3; ++blk)
    for (int c = 0; c < 16; ++c) {
      std::vector<float> img(48 * 16);
      for (size_t i = 0; i < img.size(); ++i) img[i] = float(i % 97) + 1;
      img[15 * 48 + blk * 16 + c] = nan;
      float m0[3], m1[3];
      ASSERT_EQ(ovkiBlockMinMax_32f_C1R(img.data(), 48 * 4, {48, 16}, m0, 12, m1, 12, {16, 16}, nullptr, nullptr),
                StatusOk);
      const int hit = blk == 0 ? 11 : blk == 1 ? 10 : 13;
      EXPECT_EQ(bool(std::isnan(m0[blk])), c == hit) << blk << " " << c;
      EXPECT_EQ(bool(std::isnan(m1[blk])), c == hit) << blk << " " << c;
    }
  // NaN and mixed zeros anywhere, against the model, every block size.
  std::mt19937 rng(5);
  for (ImageSize b : {ImageSize{16, 16}, ImageSize{12, 5}, ImageSize{3, 3}, ImageSize{40, 2}, ImageSize{8, 3}})
    for (int trial = 0; trial < 40; ++trial) {
      const int W = 1 + int(rng() % 200), H = 1 + int(rng() % 40);
      std::vector<float> v(size_t(W) * H);
      for (float& e : v) {
        const unsigned r = rng() % 16;
        e = r == 0 ? nan : r < 4 ? 0.0f : r < 7 ? -0.0f : float(int(rng() % 9) - 4);
      }
      checkAll<float>(v, W, H, b);
    }
}

TEST(BlockMinMax, ChecksInOrderWriteNothing) {
  ovktest::Guarded<uint16_t> out(8);
  out.fill(0x1234);
  out.snapshot();
  uint16_t* m = out.data();
  const uint16_t src[40] = {};
  auto c = [&](const uint16_t* s, int ss, ImageSize sz, uint16_t* mn, int mns, uint16_t* mx, int mxs, ImageSize b) {
    return ovkiBlockMinMax_16u_C1R(s, ss, sz, mn, mns, mx, mxs, b, m + 6, m + 7);
  };
  EXPECT_EQ(c(nullptr, 20, {0, 2}, m, 6, m + 3, 6, {4, 1}), StatusNullPointer);
  EXPECT_EQ(c(src, 20, {10, 2}, nullptr, 6, nullptr, 6, {4, 1}), StatusNullPointer);
  EXPECT_EQ(c(src, -1, {0, 2}, m, 6, m + 3, 6, {4, 1}), StatusBadSize);
  EXPECT_EQ(c(src, 20, {10, 0}, m, 6, m + 3, 6, {4, 1}), StatusBadSize);
  EXPECT_EQ(c(src, 20, {10, 2}, m, 6, m + 3, 6, {0, 1}), StatusBadSize);
  EXPECT_EQ(c(src, 20, {10, 2}, m, 6, m + 3, 6, {4, -1}), StatusBadSize);
  EXPECT_EQ(c(src, 19, {10, 2}, m, 5, m + 3, 6, {4, 1}), StatusBadStep);
  EXPECT_EQ(c(src, 20, {10, 2}, m, 5, m + 3, 6, {4, 1}), StatusBadStep);
  EXPECT_EQ(c(src, 20, {10, 2}, m, 6, m + 3, 5, {4, 1}), StatusBadStep);
  EXPECT_TRUE(out.unchanged());
  // W x E and W x E + 1 pass; the step of a null map is not looked at.
  uint16_t map[6];
  EXPECT_EQ(ovkiBlockMinMax_16u_C1R(src, 20, {10, 2}, map, 6, nullptr, -9, {4, 1}, nullptr, nullptr), StatusOk);
  EXPECT_EQ(ovkiBlockMinMax_16u_C1R(src, 21, {10, 1}, nullptr, -9, map, 6, {4, 1}, nullptr, nullptr), StatusOk);
}

}  // namespace
