// A synthetic 20-stage Haar cascade of stumps (24x24 window, two- and
// three-rectangle features) over a 1920x1080 image at one scale, against
// cv::CascadeClassifier reading the same cascade from an in-memory
// cv::FileStorage, one thread. OpenCV tries every second position in both
// directions at this scale; ours starts from a mask of those positions.
// Both sides include their integral images and window deviations. Our
// feature thresholds are OpenCV's times the area of the normalisation
// window, as OpenCV divides features by that area times the deviation.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/core/ocl.hpp>
#include <opencv2/objdetect.hpp>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ovkcv.h"

namespace {

// Compares two runs of one synthetic cascade over one image. makeCascade and image use fixed
// seeds, so both benchmarks get the same stages and pixels. The library side packs each stage into
// its own classifier state, then per iteration computes integral images and deviations and applies
// the stages in order to a shrinking mask of positions. The OpenCV side loads the same stages from
// the text made by cascadeXml and calls detectMultiScale. Both report a found counter, which shows
// whether they accept similar numbers of windows.
constexpr int kW = 1920, kH = 1080, kWin = 24, kStages = 20;
// The deviation is taken over the window less a one-pixel border: 22 * 22 = 484.
constexpr double kNormArea = double(kWin - 2) * (kWin - 2);

// rects and weights run in parallel, with the whole feature first and its emphasised part second.
// left and right are the two leaf values.
struct Stump {
  std::vector<ImageRect> rects;
  std::vector<float> weights;
  float threshold, left, right;
};

struct Cascade {
  std::vector<std::vector<Stump>> stages;
  std::vector<float> stageThreshold;
};

// All draws share one generator, so adding, removing or reordering a draw changes every stump
// after it.
Cascade makeCascade() {
  std::mt19937 g(1234);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(g); };
  Cascade c;
  for (int s = 0; s < kStages; ++s) {
    std::vector<Stump> stage;
    // Stages grow from 9 stumps by 7 each and stop at 100 from stage 13 on, 1363 in all. The short
    // early ones drop positions cheaply before the long ones run.
    const int n = std::min(9 + 7 * s, 100);
    for (int i = 0; i < n; ++i) {
      Stump t;
      const int parts = uni(2, 3), vertical = uni(0, 1);
      // The split side is a multiple of parts, at most 3 * 6 = 18, so it divides without remainder
      // and fits the 24-pixel window even after the swap.
      int w = parts * uni(1, 6), h = uni(2, 12);
      if (vertical) std::swap(w, h);
      const int x = uni(0, kWin - w), y = uni(0, kWin - h);
      t.rects.push_back({x, y, w, h});
      t.weights.push_back(-1.0f);
      if (vertical) {
        t.rects.push_back({x, y + h / parts, w, h / parts});
      } else {
        t.rects.push_back({x + w / parts, y, w / parts, h});
      }
      // The weights cancel on flat areas. A 12x4 feature in three parts counts 48 pixels at -1 and
      // its middle 4x4 strip 16 pixels at 3, which sums to zero.
      t.weights.push_back(float(parts));
      t.threshold = real(-0.01f, 0.01f);
      const float a = real(0.3f, 1.2f);
      t.left = uni(0, 1) ? -a : a;
      t.right = -t.left;
      stage.push_back(t);
    }
    c.stages.push_back(stage);
    // The sum of n votes of random sign spreads with the square root of n, so the threshold grows
    // likewise: -0.45 for 9 stumps and -1.5 for 100.
    c.stageThreshold.push_back(-0.15f * std::sqrt(float(n)));
  }
  return c;
}

std::string cascadeXml(const Cascade& c) {
  std::ostringstream o;
  // Nine significant digits are enough to read each float back unchanged.
  o.precision(9);
  o << "<?xml version=\"1.0\"?>\n<opencv_storage>\n<cascade>\n<stageType>BOOST</stageType>\n"
    << "<featureType>HAAR</featureType>\n<height>" << kWin << "</height>\n<width>" << kWin << "</width>\n"
    << "<stageParams><boostType>GAB</boostType><minHitRate>0.995</minHitRate><maxFalseAlarm>0.5</maxFalseAlarm>"
    << "<weightTrimRate>0.95</weightTrimRate><maxDepth>1</maxDepth><maxWeakCount>100</maxWeakCount></stageParams>\n"
    << "<featureParams><maxCatCount>0</maxCatCount><featSize>1</featSize><mode>BASIC</mode></featureParams>\n"
    << "<stageNum>" << c.stages.size() << "</stageNum>\n<stages>\n";
  // Numbers the features across all stages. The features section further down must walk the stumps
  // in the same order, or the indices would point at the wrong rectangles.
  int feature = 0;
  for (size_t s = 0; s < c.stages.size(); ++s) {
    o << "<_>\n<maxWeakCount>" << c.stages[s].size() << "</maxWeakCount>\n<stageThreshold>" << c.stageThreshold[s]
      << "</stageThreshold>\n<weakClassifiers>\n";
    // In a node, 0 and -1 are the children, both leaves, so the node picks the first or second
    // leaf value; the feature index and threshold follow.
    for (const Stump& t : c.stages[s])
      o << "<_><internalNodes>0 -1 " << feature++ << " " << t.threshold << "</internalNodes><leafValues>" << t.left
        << " " << t.right << "</leafValues></_>\n";
    o << "</weakClassifiers></_>\n";
  }
  o << "</stages>\n<features>\n";
  for (const auto& stage : c.stages)
    for (const Stump& t : stage) {
      o << "<_><rects>";
      // The weights are whole numbers and print without a fraction, so the appended point makes
      // them reals, such as 2. or -1. in the text.
      for (size_t r = 0; r < t.rects.size(); ++r)
        o << "<_>" << t.rects[r].x << " " << t.rects[r].y << " " << t.rects[r].width << " " << t.rects[r].height << " "
          << t.weights[r] << ".</_>";
      o << "</rects></_>\n";
    }
  o << "</features>\n</cascade>\n</opencv_storage>\n";
  return o.str();
}

cv::Mat image() {
  cv::Mat m(kH, kW, CV_8U);
  std::mt19937 g(99);
  std::uniform_int_distribution<int> noise(-60, 60);
  // The wave spans 78 to 178 and the noise adds at most 60 either way, so values stay within 18 to
  // 238 and are not clipped.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      m.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(128.0 + 50.0 * std::sin(0.05 * x + 0.03 * y) + noise(g));
  return m;
}

void BM_CascadeOvk(benchmark::State& st) {
  const Cascade c = makeCascade();
  const cv::Mat img = image();
  // Counts the positions at which the window fits: 1897 by 1057.
  const int pw = kW - kWin + 1, ph = kH - kWin + 1;
  // Owns the memory behind states. When the outer vector grows it moves the inner ones, whose
  // buffers stay in place, so the stored pointers remain valid.
  std::vector<std::vector<uint8_t>> mem;
  std::vector<HaarClassifierState*> states;
  for (const auto& stage : c.stages) {
    std::vector<ImageRect> rects;
    std::vector<float> weights, thr, v1, v2;
    std::vector<int> num;
    for (const Stump& t : stage) {
      // Rectangles of all stumps in a stage go into one flat list, and num tells how many belong
      // to each.
      rects.insert(rects.end(), t.rects.begin(), t.rects.end());
      weights.insert(weights.end(), t.weights.begin(), t.weights.end());
      // A threshold of 0.01 becomes 0.01 * 484 = 4.84.
      thr.push_back(float(double(t.threshold) * kNormArea));
      v1.push_back(t.left);
      v2.push_back(t.right);
      num.push_back(int(t.rects.size()));
    }
    int size = 0;
    ovkiHaarClassifierGetSize(Type32f, {pw, ph}, num.data(), int(num.size()), &size);
    mem.emplace_back(size_t(size));
    auto* s = reinterpret_cast<HaarClassifierState*>(mem.back().data());
    ovkiHaarClassifierInit_32f(s, rects.data(), weights.data(), thr.data(), v1.data(), v2.data(), num.data(),
                               int(num.size()));
    states.push_back(s);
  }
  // Integral images have one extra row and column, so their rows take 1921 entries.
  std::vector<int32_t> sum(size_t(kW + 1) * (kH + 1));
  std::vector<double> sqr(sum.size());
  std::vector<float> dev(size_t(pw) * ph);
  std::vector<uint8_t> start(size_t(pw) * ph, 0), mask(start.size());
  // Marks every second column and row, 949 * 529 = 502021 starting positions.
  for (int y = 0; y < ph; y += 2)
    for (int x = 0; x < pw; x += 2) start[size_t(y) * pw + x] = 1;
  int positive = 0;
  for (auto _ : st) {
    ovkiSqrIntegral_8u32s64f_C1R(img.data, int(img.step), sum.data(), 4 * (kW + 1), sqr.data(), 8 * (kW + 1),
                                 {kW, kH}, 0, 0.0);
    ovkiRectStdDev_32s32f_C1R(sum.data(), 4 * (kW + 1), sqr.data(), 8 * (kW + 1), dev.data(), 4 * pw, {pw, ph},
                              {1, 1, kWin - 2, kWin - 2});
    // The stages narrow the mask in place, so each iteration has to begin with the full set of
    // positions again.
    mask = start;
    for (size_t s = 0; s < states.size(); ++s) {
      ovkiApplyHaarClassifier_32s32f_C1R(sum.data(), 4 * (kW + 1), dev.data(), 4 * pw, mask.data(), pw, {pw, ph},
                                         &positive, c.stageThreshold[s], states[s]);
      // Once no position is left, later stages have nothing to test.
      if (positive == 0) break;
    }
    benchmark::DoNotOptimize(mask.data());
  }
  st.counters["found"] = positive;
}

void BM_CascadeCv(benchmark::State& st) {
  cv::setNumThreads(1);
  // Keeps OpenCV on the CPU, so that one thread is compared with one thread.
  cv::ocl::setUseOpenCL(false);
  const Cascade c = makeCascade();
  cv::FileStorage fs(cascadeXml(c), cv::FileStorage::READ | cv::FileStorage::MEMORY);
  cv::CascadeClassifier cc;
  if (!cc.read(fs.getFirstTopLevelNode())) {
    st.SkipWithError("cascade not read");
    return;
  }
  const cv::Mat img = image();
  std::vector<cv::Rect> found;
  for (auto _ : st) {
    // Equal minimum and maximum sizes restrict the search to the 24-pixel scale, so the factor 1.1
    // brings in no further scale. Zero neighbours leaves the raw hits ungrouped, which keeps the
    // count comparable with the mask.
    cc.detectMultiScale(img, found, 1.1, 0, 0, cv::Size(kWin, kWin), cv::Size(kWin, kWin));
    benchmark::DoNotOptimize(found.data());
  }
  st.counters["found"] = double(found.size());
}

BENCHMARK(BM_CascadeOvk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CascadeCv)->Unit(benchmark::kMillisecond);

}  // namespace
