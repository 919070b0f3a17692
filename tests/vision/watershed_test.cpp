// 8-bit watershed and boundary marking: both marker widths, every norm, both
// modes and boundary flags exactly against plain models of the row sweeps and
// of the bucket-queue flood; the propagation labels against the optimal
// labels of a shortest-path flood over the same keys; basin interiors against
// cv::watershed; the raster-order boundary functions; the buffer query; and
// every argument check with nothing written, in guarded memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <queue>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"
#include "watershed_model.h"

namespace {

using ovktest::Guarded;

template <class T>
StatusCode segment(const uint8_t* s, int ss, T* m, int ms, ImageSize r, int norm, int flag, uint8_t* b);
template <>
StatusCode segment<uint8_t>(const uint8_t* s, int ss, uint8_t* m, int ms, ImageSize r, int norm, int flag, uint8_t* b) {
  return ovkiSegmentWatershed_8u_C1IR(s, ss, m, ms, r, norm, flag, b);
}
template <>
StatusCode segment<uint16_t>(const uint8_t* s, int ss, uint16_t* m, int ms, ImageSize r, int norm, int flag,
                             uint8_t* b) {
  return ovkiSegmentWatershed_8u16u_C1IR(s, ss, m, ms, r, norm, flag, b);
}
template <class T>
int querySize(ImageSize r) {
  int n = -1;
  const StatusCode st = sizeof(T) == 1 ? ovkiSegmentWatershedGetBufferSize_8u_C1R(r, &n)
                                       : ovkiSegmentWatershedGetBufferSize_8u16u_C1R(r, &n);
  EXPECT_EQ(st, StatusOk);
  return n;
}

// A fixture: levels, seeds and the image geometry.
struct Scene {
  int w, h;
  std::vector<int> lev, mark;
};

// Smooth random relief (few levels, so plateaus and ties are common) with
// `seeds` labelled pixels; labels drawn from 1..maxLabel.
Scene randomScene(int w, int h, int levels, int seeds, int maxLabel, uint32_t s) {
  std::mt19937 g(s);
  Scene sc{w, h, std::vector<int>(size_t(w) * h), std::vector<int>(size_t(w) * h, 0)};
  const int cx = int(g() % unsigned(w)), cy = int(g() % unsigned(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int r = (std::abs(x - cx) * 3 + std::abs(y - cy) * 2 + int(g() % 5)) / 4;
      sc.lev[size_t(y) * w + x] = (r % levels) * (255 / std::max(levels - 1, 1));
    }
  for (int i = 0; i < seeds; ++i) sc.mark[g() % sc.mark.size()] = 1 + int(g() % unsigned(maxLabel));
  return sc;
}

// Runs the library on guarded copies (padded rows; the last row ends at the
// guard) with a buffer of exactly the queried size, offset by `misalign`.
template <class T>
std::vector<int> runLibrary(const Scene& sc, int norm, int flag, int misalign = 0) {
  const int w = sc.w, h = sc.h, sPad = 5, mPad = 3;
  const int ss = w + sPad, ms = (w + mPad) * int(sizeof(T));
  Guarded<uint8_t> src(size_t(ss) * (h - 1) + w);
  Guarded<T> mk(size_t(w + mPad) * (h - 1) + w);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      src[size_t(y) * ss + x] = uint8_t(sc.lev[size_t(y) * w + x]);
      mk[size_t(y) * (w + mPad) + x] = T(sc.mark[size_t(y) * w + x]);
    }
  for (int y = 0; y + 1 < h; ++y)
    for (int x = w; x < w + mPad; ++x) mk[size_t(y) * (w + mPad) + x] = T(77);
  Guarded<uint8_t> buf(size_t(querySize<T>({w, h})) + misalign);
  src.snapshot();
  EXPECT_EQ(segment<T>(src.data(), ss, mk.data(), ms, {w, h}, norm, flag, buf.data() + misalign), StatusOk);
  EXPECT_TRUE(src.unchanged());
  EXPECT_TRUE(buf.canariesIntact());
  EXPECT_TRUE(mk.canariesIntact());
  std::vector<int> out(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out[size_t(y) * w + x] = mk[size_t(y) * (w + mPad) + x];
    if (y + 1 < h) {
      for (int x = w; x < w + mPad; ++x) EXPECT_EQ(mk[size_t(y) * (w + mPad) + x], T(77)) << "row padding";
    }
  }
  return out;
}

std::vector<int> modelPropagation(const Scene& sc, int norm, int flag, int B) {
  wsmodel::Propagation m(sc.w, sc.h, norm, sc.lev, sc.mark);
  m.run();
  if (flag & 0x40)
    m.bound(B, true);
  else if (flag & 0x80)
    m.bound(B, false);
  return m.lab;
}

const int kSizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {2, 7}, {7, 2}, {3, 3}, {17, 13}, {40, 31}, {64, 5}, {33, 40}};

// Random scenes of every size, norm, flag and relief against a model; now
// and then a seed holds the boundary value.
template <class T, class Model>
void sweepModes(bool queue, uint32_t s, Model model) {
  const int B = sizeof(T) == 1 ? 255 : 65535;
  const std::vector<int> flags = queue ? std::vector<int>{0x01, 0x03, 0x41, 0x81, 0xC1}
                                       : std::vector<int>{0x02, 0x42, 0x82, 0xC2, 0x06};
  for (const auto& sz : kSizes)
    for (int norm = 0; norm < (queue ? 2 : 4); ++norm)
      for (int flag : flags)
        for (int levels : {1, 3, 16}) {
          const int seeds = 1 + int(s % 4) * (sz[0] * sz[1] / 40 + 1);
          Scene sc = randomScene(sz[0], sz[1], levels, seeds, sizeof(T) == 1 ? 254 : 1000, s++);
          if (s % 5 == 0) sc.mark[s % sc.mark.size()] = B;
          const auto got = runLibrary<T>(sc, norm, flag, int(s % 9));
          ASSERT_EQ(got, model(sc, norm, flag, B))
              << "w " << sz[0] << " h " << sz[1] << " norm " << norm << " flag " << flag << " levels " << levels;
        }
}

const auto kQueueModel = [](const Scene& sc, int norm, int flag, int B) {
  return wsmodel::queueFlood(sc.w, sc.h, sc.lev, sc.mark, norm, flag, B);
};

TEST(Watershed, PropagationMatchesModel8u) { sweepModes<uint8_t>(false, 100, modelPropagation); }
TEST(Watershed, PropagationMatchesModel16u) { sweepModes<uint16_t>(false, 500, modelPropagation); }
TEST(Watershed, QueueMatchesModel8u) { sweepModes<uint8_t>(true, 900, kQueueModel); }
TEST(Watershed, QueueMatchesModel16u) { sweepModes<uint16_t>(true, 1300, kQueueModel); }

// Larger images, whose queues run in blocks of several entries.
TEST(Watershed, QueueLargeMatchesModel) {
  uint32_t s = 2000;
  const int sizes[][2] = {{70, 50}, {130, 90}, {300, 200}};
  for (const auto& sz : sizes)
    for (int norm = 0; norm < 2; ++norm)
      for (int flag : {0x01, 0xC1})
        for (int levels : {2, 40}) {
          const int seeds = 3 + int(s % 50);
          const Scene sc = randomScene(sz[0], sz[1], levels, seeds, 254, s++);
          ASSERT_EQ(runLibrary<uint8_t>(sc, norm, flag, int(s % 5)), kQueueModel(sc, norm, flag, 255))
              << sz[0] << "x" << sz[1] << " norm " << norm << " flag " << flag;
          ASSERT_EQ(runLibrary<uint16_t>(sc, norm, flag, int(s % 3)), kQueueModel(sc, norm, flag, 65535));
        }
  // Noise with every other pixel a seed: the seed pass queues half the
  // image over all 256 levels at once.
  for (const auto& sz : sizes) {
    std::mt19937 g(s++);
    Scene sc{sz[0], sz[1], std::vector<int>(size_t(sz[0]) * sz[1]), std::vector<int>(size_t(sz[0]) * sz[1])};
    for (size_t i = 0; i < sc.lev.size(); ++i) sc.lev[i] = int(g() % 256), sc.mark[i] = (i + i / sz[0]) % 2 ? 0 : 1 + int(g() % 9);
    for (int norm = 0; norm < 2; ++norm) ASSERT_EQ(runLibrary<uint8_t>(sc, norm, 0x01), kQueueModel(sc, norm, 0x01, 255));
  }
}

// The row sweeps reach the optimum of the keys: every pixel's label is one
// that an optimal path (level << 23 of the highest pixel, then the cost since
// the last rise) brings to it. Edges are those the sweeps relax: all 4 or 8
// neighbours, except that column 0 never reads its diagonal neighbours.
TEST(Watershed, PropagationLabelsAreOptimal) {
  uint32_t s = 4000;
  for (int norm = 0; norm < 3; ++norm)
    for (int rep = 0; rep < 12; ++rep) {
      const int w = 5 + int(s % 37), h = 4 + int((s / 3) % 29);
      const Scene sc = randomScene(w, h, 2 + rep % 5, 2 + rep % 6, 60, s++);
      const auto got = runLibrary<uint8_t>(sc, norm, 0x02);
      const long long ae = norm == 2 ? 10 : 0, de = norm == 2 ? 14 : 0;
      const bool eight = norm != 1;
      std::vector<long long> key(size_t(w) * h, INT64_MAX);
      std::vector<uint64_t> labels(size_t(w) * h, 0);
      using Item = std::pair<long long, int>;
      std::priority_queue<Item, std::vector<Item>, std::greater<Item>> pq;
      for (int i = 0; i < w * h; ++i)
        if (sc.mark[i] != 0) key[i] = (long long)sc.lev[i] << 23, labels[i] = 1ull << sc.mark[i], pq.push({key[i], i});
      // Calls f(j, step extra) for every neighbour j that the sweeps relax
      // pixel i from (or, with `from`, that they relax from pixel i).
      const auto steps = [&](int i, bool from, auto f) {
        const int x = i % w, y = i / w;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const bool diag = dx != 0 && dy != 0;
            if ((dx == 0 && dy == 0) || (!eight && diag)) continue;
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || nx >= w || ny < 0 || ny >= h) continue;
            if (diag && (from ? nx : x) == 0) continue;
            f(ny * w + nx, diag ? de : ae);
          }
      };
      std::vector<char> done(size_t(w) * h, 0);
      std::vector<int> order;
      while (!pq.empty()) {
        const auto [k, i] = pq.top();
        pq.pop();
        if (done[i] || k != key[i]) continue;
        done[i] = 1;
        order.push_back(i);
        steps(i, true, [&, k = k](int j, long long e) {
          if (sc.mark[j] != 0) return;
          const long long c = std::max((long long)sc.lev[j] << 23, k + e + 1);
          if (c < key[j]) key[j] = c, pq.push({c, j});
        });
      }
      // Optimal label sets, in increasing key order.
      for (int i : order) {
        if (sc.mark[i] != 0) continue;
        steps(i, false, [&](int j, long long e) {
          if (std::max((long long)sc.lev[i] << 23, key[j] + e + 1) == key[i]) labels[i] |= labels[j];
        });
      }
      for (int i = 0; i < w * h; ++i)
        ASSERT_TRUE((labels[i] >> got[i]) & 1) << "pixel " << i % w << "," << i / w << " label " << got[i]
                                                << " norm " << norm << " w " << w << " h " << h;
    }
}

// Worked cases of the propagation mode.
TEST(Watershed, PropagationCases) {
  // One row: a single seed labels it all; two seeds split where the
  // backward scan stops improving.
  {
    Scene sc{7, 1, {0, 0, 0, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0, 0}};
    EXPECT_EQ(runLibrary<uint8_t>(sc, 2, 0x02), (std::vector<int>{3, 3, 3, 3, 3, 3, 3}));
    sc.mark = {0, 3, 0, 0, 0, 0, 9};
    EXPECT_EQ(runLibrary<uint8_t>(sc, 0, 0x02), (std::vector<int>{3, 3, 3, 3, 9, 9, 9}));
    // Pixels 3 and 4 have equal keys: the right one of the pair is marked.
    EXPECT_EQ(runLibrary<uint8_t>(sc, 0, 0x42), (std::vector<int>{3, 3, 3, 3, 255, 9, 9}));
  }
  // Width 1 and height 1: the seed keeps its label, nothing else to label.
  for (int m : {0, 5}) {
    const Scene sc{1, 1, {7}, {m}};
    for (int norm = 0; norm < 4; ++norm) EXPECT_EQ(runLibrary<uint8_t>(sc, norm, 0xC2), (std::vector<int>{m}));
  }
  // A column of width 1 floods with four neighbours and unit steps under
  // every norm, so every norm labels it as the four-neighbour norm does, for
  // either marker type (no L2 step extras tip the tie of the middle pixel).
  {
    const Scene sc{1, 3, {5, 5, 0}, {1, 0, 2}};
    const auto four8 = runLibrary<uint8_t>(sc, WatershedNormL1, 0x02);
    const auto four16 = runLibrary<uint16_t>(sc, WatershedNormL1, 0x02);
    EXPECT_EQ(four8, four16);
    for (int norm = 0; norm < 4; ++norm) {
      EXPECT_EQ(runLibrary<uint8_t>(sc, norm, 0x02), four8) << norm;
      EXPECT_EQ(runLibrary<uint16_t>(sc, norm, 0x02), four16) << norm;
    }
  }
  // No seed: every marker stays 0, with or without boundary marking.
  {
    const Scene sc = randomScene(19, 11, 4, 0, 1, 7);
    for (int norm = 0; norm < 4; ++norm)
      for (int flag : {0x02, 0x82}) EXPECT_EQ(runLibrary<uint16_t>(sc, norm, flag), sc.mark);
  }
  // A seed of the boundary value floods like any label.
  {
    Scene sc{5, 4, std::vector<int>(20, 10), std::vector<int>(20, 0)};
    sc.mark[0] = 255;
    EXPECT_EQ(runLibrary<uint8_t>(sc, 1, 0x02), std::vector<int>(20, 255));
  }
  // Two basins separated by a ridge: each basin takes its own seed.
  {
    const int w = 9, h = 5;
    Scene sc{w, h, std::vector<int>(w * h, 20), std::vector<int>(w * h, 0)};
    for (int y = 0; y < h; ++y) sc.lev[y * w + 4] = 200;
    sc.mark[2 * w + 1] = 1;
    sc.mark[2 * w + 7] = 2;
    for (int norm = 0; norm < 4; ++norm) {
      const auto got = runLibrary<uint8_t>(sc, norm, 0x02);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (x != 4) {
            EXPECT_EQ(got[y * w + x], x < 4 ? 1 : 2) << norm;
          }
    }
  }
}

// Worked cases of the bucket-queue mode.
TEST(Watershed, QueueCases) {
  // Two touching seeds: the first in raster order becomes the boundary, and
  // the pixel it queues sees no label but the boundary around it.
  {
    const Scene sc{4, 1, {0, 0, 0, 0}, {0, 3, 4, 0}};
    EXPECT_EQ(runLibrary<uint8_t>(sc, 0, 0x41), (std::vector<int>{255, 255, 4, 4}));
    EXPECT_EQ(runLibrary<uint8_t>(sc, 0, 0x01), (std::vector<int>{3, 3, 4, 4}));
  }
  // A region no seed touches keeps 0; markers without open neighbours stay.
  {
    const Scene sc{3, 3, std::vector<int>(9, 1), {1, 1, 1, 1, 1, 1, 1, 1, 1}};
    EXPECT_EQ(runLibrary<uint8_t>(sc, 1, 0x01), sc.mark);
  }
  for (int m : {0, 5}) {
    const Scene sc{1, 1, {7}, {m}};
    EXPECT_EQ(runLibrary<uint16_t>(sc, 0, 0xC1), (std::vector<int>{m}));
  }
}

// Basin interiors against cv::watershed: on piecewise-flat relief (flat
// basins of levels below 200 split by ridges of level 250, two pixels wide so
// that they separate 8-connected floods too) both floods give every basin
// pixel that its seed reaches inside the basin the seed's label. They differ
// elsewhere: OpenCV ranks a pixel by its colour difference to the neighbour
// that queued it rather than by its level, floods 4-connected, labels a pixel
// when it leaves the queue, marks every meeting pixel and the image frame
// with -1 and takes 3-channel images.
TEST(Watershed, BasinsMatchOpenCv) {
  std::mt19937 g(77);
  for (int rep = 0; rep < 6; ++rep) {
    const int w = 60 + rep * 7, h = 45 + rep * 3, cells = 4 + rep;
    std::vector<int> cx(cells), cy(cells), base(cells);
    for (int c = 0; c < cells; ++c) cx[c] = 1 + int(g() % (w - 2)), cy[c] = 1 + int(g() % (h - 2)), base[c] = int(g() % 200);
    std::vector<int> owner(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int best = 0;
        for (int c = 1; c < cells; ++c)
          if ((x - cx[c]) * (x - cx[c]) + (y - cy[c]) * (y - cy[c]) <
              (x - cx[best]) * (x - cx[best]) + (y - cy[best]) * (y - cy[best]))
            best = c;
        owner[size_t(y) * w + x] = best;
      }
    Scene sc{w, h, std::vector<int>(size_t(w) * h), std::vector<int>(size_t(w) * h, 0)};
    std::vector<char> ridge(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int o = owner[size_t(y) * w + x];
        bool edge = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && nx < w && ny >= 0 && ny < h && owner[size_t(ny) * w + nx] != o) edge = true;
          }
        ridge[size_t(y) * w + x] = edge;
        sc.lev[size_t(y) * w + x] = edge ? 250 : base[o];
      }
    // Pixels each seed reaches inside its basin, away from the frame.
    std::vector<int> reach(size_t(w) * h, 0);
    for (int c = 0; c < cells; ++c) {
      const size_t i0 = size_t(cy[c]) * w + cx[c];
      if (ridge[i0]) continue;
      sc.mark[i0] = c + 1;
      std::vector<size_t> stack = {i0};
      reach[i0] = c + 1;
      while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        const int x = int(i % w), y = int(i / w);
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
          if (nx[k] < 1 || nx[k] >= w - 1 || ny[k] < 1 || ny[k] >= h - 1) continue;
          const size_t j = size_t(ny[k]) * w + nx[k];
          if (ridge[j] || reach[j] || owner[j] != c) continue;
          reach[j] = c + 1;
          stack.push_back(j);
        }
      }
    }
    cv::Mat img(h, w, CV_8UC3), mk(h, w, CV_32S);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t v = uint8_t(sc.lev[size_t(y) * w + x]);
        img.at<cv::Vec3b>(y, x) = {v, v, v};
        mk.at<int>(y, x) = sc.mark[size_t(y) * w + x];
      }
    cv::watershed(img, mk);
    for (int mode = 0; mode < 6; ++mode) {
      const int norm = mode < 4 ? mode : mode - 4, flag = mode < 4 ? 0x02 : 0x01;
      const auto got = runLibrary<uint8_t>(sc, norm, flag);
      int compared = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const size_t i = size_t(y) * w + x;
          if (reach[i] == 0) continue;
          ASSERT_EQ(mk.at<int>(y, x), reach[i]) << "x " << x << " y " << y;
          ASSERT_EQ(got[i], reach[i]) << "x " << x << " y " << y << " mode " << mode;
          ++compared;
        }
      EXPECT_GT(compared, w * h / 4);
    }
  }
}

// Raster-order boundary functions against the plain model, and the
// vertical-border case.
TEST(BoundSegments, MatchesModel) {
  uint32_t s = 31;
  for (const auto& sz : kSizes)
    for (int norm = 0; norm < 2; ++norm)
      for (int rep = 0; rep < 3; ++rep) {
        const int w = sz[0], h = sz[1];
        std::mt19937 g(s++);
        std::vector<int> m(size_t(w) * h);
        // Blocky labels with some pixels already holding the boundary value.
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) m[size_t(y) * w + x] = (g() % 9 == 0) ? 200 : 1 + (x / 3 + y / 2 + rep) % 4;
        auto want = m;
        wsmodel::rasterBound(w, h, want, 200, norm == 0);
        const int pad = 2;
        Guarded<uint8_t> m8(size_t(w + pad) * (h - 1) + w);
        Guarded<uint16_t> m16(size_t(w + pad) * (h - 1) + w);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            m8[size_t(y) * (w + pad) + x] = uint8_t(m[size_t(y) * w + x]),
                                     m16[size_t(y) * (w + pad) + x] = uint16_t(m[size_t(y) * w + x] * 300);
        ASSERT_EQ(ovkiBoundSegments_8u_C1IR(m8.data(), w + pad, {w, h}, 200, norm), StatusOk);
        ASSERT_EQ(ovkiBoundSegments_16u_C1IR(m16.data(), 2 * (w + pad), {w, h}, 60000, norm), StatusOk);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            ASSERT_EQ(m8[size_t(y) * (w + pad) + x], want[size_t(y) * w + x]) << w << "x" << h << " " << norm;
            ASSERT_EQ(m16[size_t(y) * (w + pad) + x], want[size_t(y) * w + x] * 300) << w << "x" << h;
          }
      }
  // Two regions along a vertical border: the right column is marked.
  std::vector<uint8_t> img = {1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2};
  for (int norm = 0; norm < 2; ++norm) {
    auto m = img;
    ASSERT_EQ(ovkiBoundSegments_8u_C1IR(m.data(), 4, {4, 3}, 9, norm), StatusOk);
    EXPECT_EQ(m, (std::vector<uint8_t>{1, 1, 9, 2, 1, 1, 9, 2, 1, 1, 9, 2}));
  }
}

TEST(Watershed, BufferSizes) {
  const ImageSize sizes[] = {{1, 1}, {5, 3}, {31, 1}, {32, 2}, {33, 7}, {100, 100}, {1920, 1080}};
  for (const ImageSize r : sizes) {
    const long long w = r.width, h = r.height;
    const long long p8 = ((w + 31) & ~31LL) * (6 * h + 2) + h + 66, q8 = 16 * w * h + (w + 2) * (h + 2) + 48;
    const long long p16 = ((2 * w + 31) & ~31LL) * (6 * h + 2) + h + 66, q16 = 16 * w * h + (2 * w + 4) * (h + 2) + 48;
    EXPECT_EQ(querySize<uint8_t>(r), std::max(p8, q8));
    EXPECT_EQ(querySize<uint16_t>(r), std::max(p16, q16));
  }
  int n = -1;
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_8u_C1R({4, 4}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_8u16u_C1R({4, 4}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_8u_C1R({0, 4}, &n), StatusBadSize);
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_8u16u_C1R({4, -1}, &n), StatusBadSize);
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_8u_C1R({20000, 20000}, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiSegmentWatershedGetBufferSize_8u16u_C1R({12000, 12000}, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -1);
}

// Every check in order, nothing written to markers or buffer.
template <class T>
void errorsWriteNothing() {
  const int w = 6, h = 4, e = int(sizeof(T)), ms = w * e;
  Guarded<uint8_t> src(w * h);
  Guarded<T> mk(w * h);
  for (int i = 0; i < w * h; ++i) src[i] = uint8_t(i * 7), mk[i] = T(i % 5 == 0 ? 2 : 0);
  Guarded<uint8_t> buf(querySize<T>({w, h}));
  buf.fill(0x5A);
  mk.snapshot();
  buf.snapshot();
  src.snapshot();
  uint8_t* b = buf.data();
  const ImageSize r{w, h};
  EXPECT_EQ(segment<T>(nullptr, w, mk.data(), ms, r, 0, 2, b), StatusNullPointer);
  EXPECT_EQ(segment<T>(src.data(), w, nullptr, ms, r, 0, 2, b), StatusNullPointer);
  EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms, r, 0, 2, nullptr), StatusNullPointer);
  EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms, {0, h}, 0, 2, b), StatusBadSize);
  EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms, {w, 0}, 0, 2, b), StatusBadSize);
  EXPECT_EQ(segment<T>(src.data(), w - 1, mk.data(), ms, r, 0, 2, b), StatusBadStep);
  EXPECT_EQ(segment<T>(src.data(), -w, mk.data(), ms, r, 0, 2, b), StatusBadStep);
  EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms - 1, r, 0, 2, b), StatusBadStep);
  if (e == 2) {
    EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms + 1, {w - 1, h}, 0, 2, b), StatusStepNotElementMultiple);
    EXPECT_EQ(segment<T>(src.data(), w, mk.data(), 2 * w - 1, {w, h}, 0, 2, b), StatusBadStep);
  }
  for (int norm : {2, 3, 4, -1}) EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms, r, norm, 0x01, b), StatusBadArgument);
  for (int norm : {4, -1, 100}) EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms, r, norm, 0x02, b), StatusBadArgument);
  for (int flag : {0, 0x40, 0x80, 0xC0, 0x04}) EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms, r, 0, flag, b), StatusBadArgument);
  EXPECT_TRUE(mk.unchanged());
  EXPECT_TRUE(buf.unchanged());
  EXPECT_TRUE(src.unchanged());
  // Flag 0x03 takes the queue mode: norm 2 refused there.
  EXPECT_EQ(segment<T>(src.data(), w, mk.data(), ms, r, 2, 0x03, b), StatusBadArgument);
  EXPECT_TRUE(mk.unchanged());
}

TEST(Watershed, ErrorsWriteNothing8u) { errorsWriteNothing<uint8_t>(); }
TEST(Watershed, ErrorsWriteNothing16u) { errorsWriteNothing<uint16_t>(); }

TEST(BoundSegments, ErrorsWriteNothing) {
  Guarded<uint8_t> m8(24);
  Guarded<uint16_t> m16(24);
  for (int i = 0; i < 24; ++i) m8[i] = uint8_t(i % 3), m16[i] = uint16_t(i % 3);
  m8.snapshot();
  m16.snapshot();
  EXPECT_EQ(ovkiBoundSegments_8u_C1IR(nullptr, 6, {6, 4}, 255, 0), StatusNullPointer);
  EXPECT_EQ(ovkiBoundSegments_16u_C1IR(nullptr, 12, {6, 4}, 255, 0), StatusNullPointer);
  EXPECT_EQ(ovkiBoundSegments_8u_C1IR(m8.data(), 6, {0, 4}, 255, 0), StatusBadSize);
  EXPECT_EQ(ovkiBoundSegments_16u_C1IR(m16.data(), 12, {6, 0}, 255, 0), StatusBadSize);
  EXPECT_EQ(ovkiBoundSegments_8u_C1IR(m8.data(), 5, {6, 4}, 255, 0), StatusBadStep);
  EXPECT_EQ(ovkiBoundSegments_16u_C1IR(m16.data(), 11, {6, 4}, 255, 0), StatusBadStep);
  EXPECT_EQ(ovkiBoundSegments_16u_C1IR(m16.data(), 11, {5, 4}, 255, 0), StatusStepNotElementMultiple);
  for (int norm : {2, 3, -1}) {
    EXPECT_EQ(ovkiBoundSegments_8u_C1IR(m8.data(), 6, {6, 4}, 255, norm), StatusBadArgument);
    EXPECT_EQ(ovkiBoundSegments_16u_C1IR(m16.data(), 12, {6, 4}, 255, norm), StatusBadArgument);
  }
  EXPECT_TRUE(m8.unchanged());
  EXPECT_TRUE(m16.unchanged());
}

}  // namespace
