// The float general median kernel on its own work area: exactly
// floatGeneralBytes() bytes followed by guard bytes, run row after row
// (first windows sorted by radix or by comparisons, then moved down) and
// right along each row; every output is the key of rank N / 2 of its window
// and the guard bytes stay intact. The kernel's share of the work leaves
// the window engine at least its part of the queried size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "image/median/median.h"

namespace {

using namespace ovk::image::median;

constexpr std::size_t kGuard = 4096;
constexpr std::uint8_t kFill = 0xA5;

struct Mask {
  int w, h;
};

// Rows of a random plane: few levels give ties (and -0 against +0), many
// levels distinct keys; infinities mixed in.
std::vector<float> plane(int w, int h, std::mt19937_64& g, int levels) {
  std::vector<float> p(static_cast<std::size_t>(w) * h);
  for (float& v : p) {
    const long long q = static_cast<long long>(g() % levels) - levels / 2;
    v = q == levels / 2 - 1 && levels > 8 ? INFINITY : static_cast<float>(q) * 0.25f;
    if (v == 0 && g() % 2) v = -v;
  }
  return p;
}

void runMask(const Mask& m, int outW, int outH, int levels, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  const int pw = outW + m.w - 1, ph = outH + m.h - 1;
  const std::vector<float> src = plane(pw, ph, g, levels);
  const std::size_t bytes = static_cast<std::size_t>(floatGeneralBytes(m.w, m.h));
  std::vector<std::uint32_t> mem((bytes + kGuard) / 4 + 1);
  auto* work = reinterpret_cast<std::uint8_t*>(mem.data());
  std::memset(work, kFill, bytes + kGuard);
  auto* area = reinterpret_cast<std::uint32_t*>(work);
  FloatGeneral::State state;
  FloatGeneral::reset(state);
  std::vector<const float*> rows(static_cast<std::size_t>(m.h));
  std::vector<float> out(static_cast<std::size_t>(outW));
  std::vector<std::uint32_t> win;
  int bad = 0;
  for (int y = 0; y < outH; ++y) {
    for (int j = 0; j < m.h; ++j) rows[j] = src.data() + static_cast<std::size_t>(y + j) * pw;
    FloatGeneral::run(rows.data(), out.data(), outW, m.w, m.h, area, state, y, 0);
    for (int x = 0; x < outW && bad < 5; ++x) {
      win.clear();
      for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i) win.push_back(orderKey(rows[j][x + i]));
      std::nth_element(win.begin(), win.begin() + win.size() / 2, win.end());
      if (orderKey(out[x]) != win[win.size() / 2]) {
        ++bad;
        ADD_FAILURE() << "mask " << m.w << "x" << m.h << " levels " << levels << " at " << x << "," << y << ": "
                      << out[x] << " vs " << fromKey(win[win.size() / 2]);
      }
    }
  }
  for (std::size_t i = bytes; i < bytes + kGuard; ++i)
    if (work[i] != kFill) {
      ADD_FAILURE() << "mask " << m.w << "x" << m.h << ": work written at byte " << i << " of " << bytes;
      break;
    }
}

// Both sides of the radix threshold (49 and 51 values), sorted windows up
// to 621 values in both orientations, and the one-dimensional and
// histogram methods for comparison.
TEST(MedianFloatGeneral, WorkStaysInItsLayout) {
  const Mask masks[] = {{7, 7},  {3, 17},  {17, 3}, {5, 11},  {9, 9}, {25, 23},
                        {23, 27}, {3, 207}, {207, 3}, {1, 61}, {61, 1}, {25, 25}};
  std::uint64_t seed = 1;
  for (const Mask& m : masks)
    for (int levels : {7, 1 << 20}) {
      runMask(m, 19, 6, levels, seed++);
      runMask(m, 1, 3, levels, seed++);
    }
}

// The query's kernel term holds the kernel's area with room to align it
// on 4 bytes, for row, column, sorted and histogram windows, so the window
// engine keeps the rest of the queried size.
TEST(MedianFloatGeneral, KernelShareWithinQuery) {
  for (int mw = 1; mw <= 207; mw += 2)
    for (int mh = 1; mw * mh <= 1300; mh += 2) {
      if (shapeOf(mw, mh) != kGeneral || mw * mh == 1) continue;
      const std::int64_t n = static_cast<std::int64_t>(mw) * mh, M = std::max(mw, mh);
      std::int64_t base = mw == 1 || mh == 1 ? 4 * n
                          : n > 624 ? ((8 * n + 127) & ~std::int64_t{127}) + 28672
                                    : 3 * ((4 * n + 63) & ~std::int64_t{63}) + ((4 * M + 63) & ~std::int64_t{63});
      if (n >= kRadixFrom && n <= 624) base += 4 * n + 20576;
      EXPECT_LE(floatGeneralBytes(mw, mh) + 3, up32(base)) << mw << "x" << mh;
      EXPECT_EQ(generalWork(kGeneral, mw, mh, 4), up32(base)) << mw << "x" << mh;
    }
}

// The vector forms of the 3x3 and 5x5 networks against their single-output
// forms, lane for lane the same operations, on rows of every type: widths
// about a block boundary and not a multiple of the lanes; floats with NaN of
// both signs, infinities and both zeros.
template <class T>
void networksMatch(std::mt19937_64& g) {
  for (int n : {1, 7, 33, 255, 256, 257, 300, 777}) {
    std::vector<std::vector<T>> rows(5, std::vector<T>(static_cast<std::size_t>(n) + 4));
    for (auto& r : rows)
      for (T& v : r) {
        if constexpr (std::is_same_v<T, float>) {
          const float special[] = {NAN, -NAN, INFINITY, -INFINITY, 0.0f, -0.0f};
          v = g() % 8 == 0 ? special[g() % 6] : static_cast<float>(static_cast<int>(g() % 9) - 4);
        } else {
          v = static_cast<T>(g());
        }
      }
    const T* r[5] = {rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data(), rows[4].data()};
    std::vector<T> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
    for (int m : {3, 5}) {
      if (m == 3) {
        Kernels<T>::template sq3<true>(r, a.data(), n, 3, 3, nullptr);
        Kernels<T>::template sq3<false>(r, b.data(), n, 3, 3, nullptr);
      } else {
        Kernels<T>::template sq5<true>(r, a.data(), n, 5, 5, nullptr);
        Kernels<T>::template sq5<false>(r, b.data(), n, 5, 5, nullptr);
      }
      EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof(T) * n), 0) << m << "x" << m << " width " << n
                                                                    << " element size " << sizeof(T);
    }
  }
}

TEST(MedianNetworks, VectorFormsMatchSingleOutputs) {
  std::mt19937_64 g(7);
  networksMatch<std::uint8_t>(g);
  networksMatch<std::uint16_t>(g);
  networksMatch<std::int16_t>(g);
  networksMatch<float>(g);
}


// The 3x3 float network reading the rows through the key map, one, two or
// four rows at a time, against the network run on separately mapped copies of them,
// bit for bit: NaN of both signs, infinities, signed zeros and denormals,
// rows at odd byte offsets.
TEST(MedianNetworks, Float3x3KeysOnLoadMatchMappedCopies) {
  std::mt19937_64 g(13);
  const float special[] = {NAN, -NAN, INFINITY, -INFINITY, 0.0f, -0.0f, 1e-45f, -1e-45f, 1e-39f, -3e38f, 1.0f, -1.0f};
  for (int n : {1, 2, 7, 8, 9, 15, 16, 17, 31, 255, 256, 257, 600}) {
    for (int rep = 0; rep < 3; ++rep) {
      const std::size_t span = n + 2;
      std::vector<std::uint8_t> raw(6 * span * 4 + 8);
      for (std::size_t i = 0; i < 6 * span; ++i) {
        float v;
        if (g() % 3 == 0) v = special[g() % 12];
        else v = static_cast<float>(static_cast<long long>(g() % 64) - 32) * 0.5f;
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        if (std::isnan(v)) bits ^= static_cast<std::uint32_t>(g() & 0x3FFFFF);  // payloads
        std::memcpy(raw.data() + 3 + 4 * i, &bits, 4);
      }
      const float* r[6];
      for (int j = 0; j < 6; ++j) r[j] = reinterpret_cast<const float*>(raw.data() + 3 + 4 * span * j);
      std::vector<std::uint8_t> a(4 * n + 1);
      std::vector<std::vector<std::uint8_t>> b(4, a), p(4, a), q(4, a);
      floatSq3ByKey(r, reinterpret_cast<float*>(a.data() + 1), n);
      for (int k = 0; k < 4; ++k) floatFixedByKey(k3x3, r + k, reinterpret_cast<float*>(b[k].data() + 1), n, 3, 3);
      float* po[4];
      for (int k = 0; k < 4; ++k) po[k] = reinterpret_cast<float*>(p[k].data() + 1);
      floatSq3Pairs<1, true>(r, po, n);
      for (int k = 0; k < 4; ++k) po[k] = reinterpret_cast<float*>(q[k].data() + 1);
      floatSq3Pairs<2, true>(r, po, n, r + 2);
      EXPECT_EQ(a, b[0]) << "width " << n;
      for (int k = 0; k < 2; ++k) EXPECT_EQ(p[k], b[k]) << "width " << n << " row " << k;
      for (int k = 0; k < 4; ++k) EXPECT_EQ(q[k], b[k]) << "width " << n << " row " << k;
    }
  }
}

// The float 3x3 edge columns gathered into strips down the column against
// the window engine's bordered rows for the same column, bit for bit:
// replicated and constant borders, top and bottom rows in memory or by the
// rule, heights across the strip length, special values and NaN payloads,
// the image at an odd byte offset inside a frame of readable pixels.
TEST(MedianNetworks, Float3x3EdgeColumnsMatchEngineRows) {
  using namespace ovk::image;
  std::mt19937_64 g(29);
  const float special[] = {NAN, -NAN, INFINITY, -INFINITY, 0.0f, -0.0f, 1e-45f, -3e38f, 1.0f, -1.0f};
  const float value = -0.0f;
  for (int W : {3, 4, 9})
    for (int H : {1, 2, 3, 255, 256, 257, 600})
      for (int kind : {window::kReplicate, window::kConst})
        for (unsigned inMem : {0u, unsigned(BorderInMemTop), unsigned(BorderInMemBottom),
                               unsigned(BorderInMemTop | BorderInMemBottom | BorderInMemLeft)}) {
          const int fw = W + 2;
          std::vector<std::uint8_t> raw(4 * static_cast<std::size_t>(fw) * (H + 2) + 8);
          for (std::size_t i = 0; i < static_cast<std::size_t>(fw) * (H + 2); ++i) {
            float v = g() % 3 == 0 ? special[g() % 10] : static_cast<float>(static_cast<long long>(g() % 32) - 16);
            std::uint32_t bits;
            std::memcpy(&bits, &v, 4);
            if (std::isnan(v)) bits ^= static_cast<std::uint32_t>(g() & 0x3FFFFF);
            std::memcpy(raw.data() + 3 + 4 * i, &bits, 4);
          }
          const int step = 4 * fw;
          const float* src = reinterpret_cast<const float*>(raw.data() + 3 + step + 4);
          std::vector<std::uint8_t> a(4 * static_cast<std::size_t>(W) * H, 0x5A), b(a);
          auto rowOf = [&](std::vector<std::uint8_t>& o) {
            return [&o, W](int y) { return reinterpret_cast<float*>(o.data() + 4 * static_cast<std::size_t>(W) * y); };
          };
          const window::Frame f{W, H, 1, 3, 3, 1, 1, kind, inMem};
          std::vector<std::uint8_t> work(1 << 16);
          for (int x : {0, W - 1}) {
            if (x == 0 && (inMem & BorderInMemLeft)) continue;
            median::floatSq3EdgeColumn(src, step, W, H, x, kind, inMem, value, rowOf(a));
            window::slide<float, float, window::kCopy>(
                src, step, f, &value, work.data(), work.size(), [](const float*, float*, int) {},
                [&](std::int64_t y, std::int64_t x0, int n, const float* const* rows) {
                  floatSq3ByKey(rows, rowOf(b)(static_cast<int>(y)) + x0, n);
                },
                0, x, x + 1);
          }
          EXPECT_EQ(a, b) << W << "x" << H << " kind " << kind << " inMem " << inMem;
        }
}

}  // namespace
