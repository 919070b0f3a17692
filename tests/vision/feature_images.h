// Test images of the feature detectors: seeded uniform noise, optionally
// blurred into structure with corners, edges and flat parts.
#ifndef OVK_TESTS_VISION_FEATURE_IMAGES_H
#define OVK_TESTS_VISION_FEATURE_IMAGES_H

#include <cstdint>
#include <opencv2/imgproc.hpp>
#include <random>

namespace ovktest {

// w x h bytes of mt19937(seed) % 256, blurred by a k x k Gaussian of sigma
// (replicated border) when sigma > 0.
inline cv::Mat noiseImage(int w, int h, std::uint32_t seed, int k = 0, double sigma = 0) {
  std::mt19937 g(seed);
  cv::Mat img(h, w, CV_8UC1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.at<std::uint8_t>(y, x) = std::uint8_t(g() % 256);
  if (sigma > 0) cv::GaussianBlur(img, img, cv::Size(k, k), sigma, sigma, cv::BORDER_REPLICATE);
  return img;
}

}  // namespace ovktest

#endif  // OVK_TESTS_VISION_FEATURE_IMAGES_H
