// Extrema with positions: random data with repeated extremes (so the first
// raster occurrence matters) at widths across block tails, one-channel and
// channel-of-interest, plain and masked, against cv::minMaxLoc on the
// extracted channel; partial requests writing only their side; empty masks
// (zeros, StatusNothingToDo); the float channel-of-interest seeds; errors
// in order with nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "ovkcv.h"

namespace {

// A table of four function pointers per pixel type lets one template drive the plain, masked,
// one-channel and channel-of-interest forms over the same data. The template extracts the channel
// under test, asks OpenCV for its extremes and compares values and positions, then repeats the
// plain forms with one side requested. The other tests call the functions directly, for
// infinities, absent outputs and the precedence of errors.
template <class T>
using P1 = StatusCode (*)(const T*, int, ImageSize, float*, float*, ImagePoint*, ImagePoint*);
// The int after the size is the channel of interest, counted from 1.
template <class T>
using P3 = StatusCode (*)(const T*, int, ImageSize, int, float*, float*, ImagePoint*, ImagePoint*);
template <class T>
using M1 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, float*, float*, ImagePoint*, ImagePoint*);
template <class T>
using M3 = StatusCode (*)(const T*, int, const uint8_t*, int, ImageSize, int, float*, float*, ImagePoint*, ImagePoint*);

// The compiler checks the pointers against T but not depth, which has to be the OpenCV depth of T:
// the pixels are read through a.ptr<T>().
template <class T>
struct Api {
  P1<T> p1;
  P3<T> p3;
  M1<T> m1;
  M3<T> m3;
  int depth;
};

template <class T>
void checkType(const Api<T>& api) {
  std::mt19937 rng(21);
  for (int w : {1, 2, 7, 16, 17, 33, 64, 100}) {
    for (int c : {1, 3}) {
      const int h = 5;
      cv::Mat a(h, w, CV_MAKETYPE(api.depth, c));
      // cv::randu draws from OpenCV's own generator. Setting its state from the fixed-seed rng
      // makes the data independent of what ran before.
      cv::theRNG().state = rng();
      // The upper bound is exclusive, so the integer types get 0 to 5.
      cv::randu(a, 0, 6);  // few levels: many ties
      cv::Mat mask(h, w, CV_8U);
      cv::randu(mask, 0, 2);
      for (int coi = 1; coi <= c; ++coi) {
        SCOPED_TRACE(testing::Message() << "w " << w << " c " << c << " coi " << coi);
        cv::Mat ca;
        // OpenCV counts channels from 0, our functions from 1.
        cv::extractChannel(a, ca, coi - 1);
        for (bool masked : {false, true}) {
          double wmin, wmax;
          cv::Point lmin, lmax;
          cv::minMaxLoc(ca, &wmin, &wmax, &lmin, &lmax, masked ? mask : cv::noArray());
          // Starting values that the data, 0 to 6, and the positions cannot produce, so an output
          // left unwritten fails the comparison.
          float mn = -1, mx = -1;
          ImagePoint pmin{-5, -5}, pmax{-5, -5};
          StatusCode st;
          const T* p = a.ptr<T>();
          const int s = int(a.step), ms = int(mask.step);
          if (!masked)
            st = c == 1 ? api.p1(p, s, {w, h}, &mn, &mx, &pmin, &pmax) : api.p3(p, s, {w, h}, coi, &mn, &mx, &pmin, &pmax);
          else
            st = c == 1 ? api.m1(p, s, mask.data, ms, {w, h}, &mn, &mx, &pmin, &pmax)
                        : api.m3(p, s, mask.data, ms, {w, h}, coi, &mn, &mx, &pmin, &pmax);
          // With width 1 the mask has five pixels, each zero half the time, so an empty mask is a
          // real possibility. OpenCV then has no position to compare with, hence the branch before
          // the checks below.
          if (masked && cv::countNonZero(mask) == 0) {
            EXPECT_EQ(st, StatusNothingToDo);
            EXPECT_EQ(mn, 0.0f);
            EXPECT_EQ(pmin.x, 0);
            EXPECT_EQ(pmax.y, 0);
            continue;
          }
          ASSERT_EQ(st, StatusOk);
          EXPECT_EQ(mn, float(wmin));
          EXPECT_EQ(mx, float(wmax));
          EXPECT_EQ(pmin.x, lmin.x);
          EXPECT_EQ(pmin.y, lmin.y);
          EXPECT_EQ(pmax.x, lmax.x);
          EXPECT_EQ(pmax.y, lmax.y);
          if (!masked) {
            // Partial requests give the same side and leave the other.
            float v = -1, other = -7;
            ImagePoint q{-5, -5}, untouched{-9, -9};
            // The value pointer of the maximum is null but its position pointer is not: that
            // position must stay at -9 too.
            if (c == 1)
              ASSERT_EQ(api.p1(p, s, {w, h}, &v, nullptr, &q, &untouched), StatusOk);
            else
              ASSERT_EQ(api.p3(p, s, {w, h}, coi, &v, nullptr, &q, &untouched), StatusOk);
            EXPECT_EQ(v, mn);
            EXPECT_EQ(q.x, pmin.x);
            EXPECT_EQ(untouched.x, -9);
            // The same request mirrored, now for the maximum alone.
            if (c == 1)
              ASSERT_EQ(api.p1(p, s, {w, h}, nullptr, &v, &untouched, &q), StatusOk);
            else
              ASSERT_EQ(api.p3(p, s, {w, h}, coi, nullptr, &v, &untouched, &q), StatusOk);
            EXPECT_EQ(v, mx);
            EXPECT_EQ(q.y, pmax.y);
            EXPECT_EQ(untouched.y, -9);
            (void)other;
          }
        }
      }
    }
  }
}

TEST(MinMaxIndx, MatchesOpenCv) {
  checkType<uint8_t>({ovkiMinMaxIndx_8u_C1R, ovkiMinMaxIndx_8u_C3CR, ovkiMinMaxIndx_8u_C1MR, ovkiMinMaxIndx_8u_C3CMR, CV_8U});
  checkType<uint16_t>(
      {ovkiMinMaxIndx_16u_C1R, ovkiMinMaxIndx_16u_C3CR, ovkiMinMaxIndx_16u_C1MR, ovkiMinMaxIndx_16u_C3CMR, CV_16U});
  checkType<float>({ovkiMinMaxIndx_32f_C1R, ovkiMinMaxIndx_32f_C3CR, ovkiMinMaxIndx_32f_C1MR, ovkiMinMaxIndx_32f_C3CMR, CV_32F});
}

TEST(MinMaxIndx, FloatSeedsAndEmptyRequests) {
  const float inf = std::numeric_limits<float>::infinity();
  const float px[6] = {inf, 0, 0, inf, 0, 0};
  float mn, mx;
  ImagePoint a, b;
  // Channel 1 is infinite in both pixels. The expected minimum is FLT_MAX because the search
  // starts there and infinity is not below it, so the position stays at 0.
  ASSERT_EQ(ovkiMinMaxIndx_32f_C3CR(px, 24, {2, 1}, 1, &mn, &mx, &a, &b), StatusOk);
  EXPECT_EQ(mn, FLT_MAX);
  EXPECT_EQ(mx, inf);
  EXPECT_EQ(a.x, 0);
  // The one-channel form is expected to return the infinity itself as minimum, unlike the call
  // above.
  ASSERT_EQ(ovkiMinMaxIndx_32f_C1R(px, 24, {1, 1}, &mn, &mx, &a, &b), StatusOk);
  EXPECT_EQ(mn, inf);
  const uint8_t m[2] = {1, 0};
  // A pixel is selected here, yet without outputs the masked form reports StatusNothingToDo, while
  // the plain form below returns StatusOk.
  EXPECT_EQ(ovkiMinMaxIndx_32f_C1MR(px, 24, m, 2, {2, 1}, nullptr, nullptr, nullptr, nullptr), StatusNothingToDo);
  EXPECT_EQ(ovkiMinMaxIndx_32f_C1R(px, 24, {2, 1}, nullptr, nullptr, nullptr, nullptr), StatusOk);
}

// Several calls carry more than one bad argument, and the expected status shows which check comes
// first.
TEST(MinMaxIndx, ErrorsInOrderWriteNothing) {
  std::vector<uint16_t> s(64, 1);
  std::vector<uint8_t> m(16, 1);
  float mn = 3, mx = 4;
  ImagePoint a{7, 7}, b{8, 8};
  EXPECT_EQ(ovkiMinMaxIndx_16u_C3CMR(nullptr, 24, m.data(), 4, {4, 2}, 0, &mn, &mx, &a, &b), StatusNullPointer);
  EXPECT_EQ(ovkiMinMaxIndx_16u_C3CMR(s.data(), 24, nullptr, 4, {4, 2}, 0, &mn, &mx, &a, &b), StatusNullPointer);
  EXPECT_EQ(ovkiMinMaxIndx_16u_C3CMR(s.data(), 24, m.data(), 4, {4, 0}, 0, &mn, &mx, &a, &b), StatusBadSize);
  // A row needs 4 * 3 * 2 = 24 bytes. Source step 25 is long enough but odd, mask step 3 is too
  // short and channel 0 is invalid; the short step wins. With the mask step mended, the next call
  // reports the odd one, still ahead of the channel.
  EXPECT_EQ(ovkiMinMaxIndx_16u_C3CMR(s.data(), 25, m.data(), 3, {4, 2}, 0, &mn, &mx, &a, &b), StatusBadStep);
  EXPECT_EQ(ovkiMinMaxIndx_16u_C3CMR(s.data(), 25, m.data(), 4, {4, 2}, 0, &mn, &mx, &a, &b),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiMinMaxIndx_16u_C3CMR(s.data(), 24, m.data(), 4, {4, 2}, 4, &mn, &mx, &a, &b),
            StatusBadChannelOfInterest);
  EXPECT_EQ(ovkiMinMaxIndx_32f_C1R(reinterpret_cast<float*>(s.data()), 15, {4, 2}, &mn, &mx, &a, &b), StatusBadStep);
  EXPECT_EQ(ovkiMinMaxIndx_32f_C1R(reinterpret_cast<float*>(s.data()), 18, {4, 2}, &mn, &mx, &a, &b),
            StatusStepNotElementMultiple);
  // The outputs must still hold the values set at the top, after all the refused calls.
  EXPECT_EQ(mn, 3);
  EXPECT_EQ(mx, 4);
  EXPECT_EQ(a.x, 7);
  EXPECT_EQ(b.y, 8);
}

}  // namespace
