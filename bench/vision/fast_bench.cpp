// FAST 9/16 corners at 1920x1080 against cv::FAST (one thread), without
// suppression and with it, at thresholds 10, 20 and 40, on four scenes:
// smoothed random values spread over the whole range (argument 0); a smooth
// pattern of sines under +-7 noise (1) and the same pattern with every
// frequency 2.5 times higher (2), where few pixels are corners but many pass
// the first tests; and a scene with the statistics of a natural photograph
// (3): 1/f texture from random octaves, flat shapes with blurred edges, lens
// blur and sensor noise.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

constexpr int kW = 1920, kH = 1080;

cv::Mat sines(double f) {
  cv::RNG& g = cv::theRNG();
  cv::Mat m(kH, kW, CV_8UC1);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double v =
          128 + 50 * std::sin(f * x / 23.0) + 40 * std::sin(f * y / 17.0) + 30 * std::sin(f * (x + 2 * y) / 41.0);
      const int n = g.uniform(-7, 8);
      m.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(v + n);
    }
  return m;
}

// Natural-image statistics: a 1/f landscape of random octaves upsampled by
// cubic interpolation (amplitude in proportion to the wavelength), fine
// octaves of texture whose strength varies over the image (foliage next to
// sky), covered by 300 flat shapes (rectangles, ellipses, polygons) of random
// levels carrying a faint copy of the texture, then blurred as by a lens
// (sigma 1) with Gaussian sensor noise (sigma 2), clipped to bytes. Its corner
// counts at thresholds 10, 20 and 40 are close to those of photographs.
cv::Mat natural() {
  cv::RNG& g = cv::theRNG();
  const auto octave = [&](int cell) {
    cv::Mat coarse(kH / cell + 3, kW / cell + 3, CV_32F), up;
    g.fill(coarse, cv::RNG::NORMAL, 0.0, 1.0);
    cv::resize(coarse, up, cv::Size(kW + 3 * cell, kH + 3 * cell), 0, 0, cv::INTER_CUBIC);
    return cv::Mat(up(cv::Rect(cell, cell, kW, kH)).clone());
  };
  cv::Mat acc(kH, kW, CV_32F, cv::Scalar::all(0)), fine(kH, kW, CV_32F, cv::Scalar::all(0));
  for (int cell = 512; cell >= 16; cell /= 2) acc += octave(cell) * (0.09 * cell);
  for (int cell = 8; cell >= 1; cell /= 2) fine += octave(cell) * (24.0 * std::sqrt(double(cell)));
  cv::Mat strength = octave(256) * 0.7;
  cv::max(strength, 0.0, strength);
  cv::min(strength, 1.0, strength);
  acc += fine.mul(strength) + 128.0;
  cv::Mat tex = acc.clone();
  for (int i = 0; i < 300; ++i) {
    const double level = g.uniform(20.0, 235.0), contrast = g.uniform(0.05, 0.5);
    cv::Mat mask(kH, kW, CV_8U, cv::Scalar::all(0));
    const cv::Point c(g.uniform(0, kW), g.uniform(0, kH));
    const int a = g.uniform(8, 200), b = g.uniform(8, 200);
    switch (i % 3) {
      case 0: cv::rectangle(mask, cv::Rect(c.x - a / 2, c.y - b / 2, a, b), cv::Scalar::all(255), cv::FILLED); break;
      case 1:
        cv::ellipse(mask, c, cv::Size(a / 2, b / 2), g.uniform(0.0, 180.0), 0, 360, cv::Scalar::all(255), cv::FILLED);
        break;
      default: {
        std::vector<cv::Point> poly;
        for (int k = 0; k < 5; ++k) poly.push_back(c + cv::Point(g.uniform(-a, a), g.uniform(-b, b)));
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{poly}, cv::Scalar::all(255));
      }
    }
    cv::Mat shape = (tex - 128.0) * contrast + level;
    shape.copyTo(acc, mask);
  }
  cv::GaussianBlur(acc, acc, cv::Size(0, 0), 1.0);
  cv::Mat noise(kH, kW, CV_32F);
  g.fill(noise, cv::RNG::NORMAL, 0.0, 2.0);
  acc += noise;
  cv::Mat m;
  acc.convertTo(m, CV_8U);
  return m;
}

// The same scene for every benchmark: the generator is reseeded, so that
// both detectors (and their corner counts) see one image.
cv::Mat scene(int kind) {
  cv::theRNG() = cv::RNG(0x5EED);
  if (kind == 1) return sines(1.0);
  if (kind == 2) return sines(2.5);
  if (kind == 3) return natural();
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
  cv::GaussianBlur(m, m, cv::Size(7, 7), 2.0);
  cv::equalizeHist(m, m);
  return m;
}

void BM_Fast_ovk(benchmark::State& st) {
  const int opt = st.range(0) ? (FastNCircle | FastNScore | FastNSuppression) : FastNCircle;
  const cv::Mat s = scene(static_cast<int>(st.range(1)));
  const float thr = static_cast<float>(st.range(2));
  int specSize = 0, bufSize = 0, n = 0;
  ovkiFastNGetSize({kW, kH}, 3, 9, 1, opt, Type8u, 1, &specSize);
  std::vector<uint8_t> spec(specSize), corner(size_t(kW) * kH), score(size_t(kW) * kH);
  ovkiFastNInit({kW, kH}, 3, 9, 1, opt, thr, Type8u, 1, spec.data());
  ovkiFastNGetBufferSize(spec.data(), {kW, kH}, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  for (auto _ : st) {
    ovkiFastN_8u_C1R(s.data, kW, corner.data(), kW, score.data(), kW, &n, {0, 0}, {kW, kH}, spec.data(), buf.data());
    benchmark::ClobberMemory();
  }
  st.counters["corners"] = n;
}
void BM_Fast_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene(static_cast<int>(st.range(1)));
  std::vector<cv::KeyPoint> kps;
  for (auto _ : st) {
    cv::FAST(s, kps, static_cast<int>(st.range(2)), st.range(0) != 0, cv::FastFeatureDetector::TYPE_9_16);
    benchmark::ClobberMemory();
  }
  st.counters["corners"] = double(kps.size());
}
// Arguments: suppression and score (0 or 1), scene (0 to 3), threshold.
BENCHMARK(BM_Fast_ovk)->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {10, 20, 40}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fast_opencv)->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {10, 20, 40}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
