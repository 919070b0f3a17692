// Image convolution: full and valid shapes, direct and FFT, 8u, 16s and 32f
// in C1, C3 and C4, against a double direct reference (integer sums exact,
// scaled by the single-precision reciprocal of the divisor, rounded and
// saturated) and cv::filter2D with the flipped kernel on a zero-padded
// image; work buffers of exactly the reported size; every error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "common/guarded.h"
#include "image/region.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;
using ovktest::Region;

template <class T>
using ConvFn = StatusCode (*)(const T*, int, ImageSize, const T*, int, ImageSize, T*, int, int, AlgorithmWord, uint8_t*);

StatusCode conv32fC1(const float* a, int as, ImageSize sa, const float* b, int bs, ImageSize sb, float* d, int ds, int,
                     AlgorithmWord alg, uint8_t* buf) {
  return ovkiConv_32f_C1R(a, as, sa, b, bs, sb, d, ds, alg, buf);
}
StatusCode conv32fC3(const float* a, int as, ImageSize sa, const float* b, int bs, ImageSize sb, float* d, int ds, int,
                     AlgorithmWord alg, uint8_t* buf) {
  return ovkiConv_32f_C3R(a, as, sa, b, bs, sb, d, ds, alg, buf);
}
StatusCode conv32fC4(const float* a, int as, ImageSize sa, const float* b, int bs, ImageSize sb, float* d, int ds, int,
                     AlgorithmWord alg, uint8_t* buf) {
  return ovkiConv_32f_C4R(a, as, sa, b, bs, sb, d, ds, alg, buf);
}

template <class T>
struct Family {
  ConvFn<T> fn[3];
  DataTypeCode type;
  int cvDepth;
  double lo, hi, klo, khi;  // image and kernel value ranges
};
const Family<uint8_t> k8u{{ovkiConv_8u_C1R, ovkiConv_8u_C3R, ovkiConv_8u_C4R}, Type8u, CV_8U, 0, 256, 0, 256};
const Family<int16_t> k16s{{ovkiConv_16s_C1R, ovkiConv_16s_C3R, ovkiConv_16s_C4R}, Type16s, CV_16S, -300, 300, -30, 30};
const Family<float> k32f{{conv32fC1, conv32fC3, conv32fC4}, Type32f, CV_32F, -1, 1, -1, 1};
const int kCh[3] = {1, 3, 4};

int bufferSize(ImageSize a, ImageSize b, DataTypeCode t, int ch, AlgorithmWord alg) {
  int n = -1;
  EXPECT_EQ(ovkiConvGetBufferSize(a, b, t, ch, alg, &n), StatusOk);
  return n;
}

// Full-result sums in double (exact for integers) and sums of magnitudes.
template <class T>
void fullSums(const Region<T>& a, const Region<T>& k, std::vector<double>& s, std::vector<double>& m) {
  const int dw = a.w + k.w - 1, dh = a.h + k.h - 1, ch = a.ch;
  s.assign(static_cast<std::size_t>(dw) * dh * ch, 0.0);
  m.assign(s.size(), 0.0);
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      for (int j = 0; j < k.h; ++j)
        for (int i = 0; i < k.w; ++i)
          for (int c = 0; c < ch; ++c) {
            const double p = static_cast<double>(a.at(y, x, c)) * k.at(j, i, c);
            const std::size_t e = (static_cast<std::size_t>(y + j) * dw + (x + i)) * ch + c;
            s[e] += p;
            m[e] += std::fabs(p);
          }
}

// Conversion of an integer sum: sum as float times the scale, to nearest
// (ties to even), saturated.
template <class T>
double convertSum(double s, float scale) {
  float v = static_cast<float>(s) * scale;
  const float lo = std::is_same_v<T, uint8_t> ? 0.0f : -32768.0f, hi = std::is_same_v<T, uint8_t> ? 255.0f : 32767.0f;
  v = std::min(std::max(v, lo), hi);
  return std::nearbyint(v);
}

// cv::filter2D of one channel: flipped kernel, zero padding, anchor (0, 0).
cv::Mat cvFull(const cv::Mat& a, const cv::Mat& k) {
  cv::Mat pad, kf, out, a64, k64;
  a.convertTo(a64, CV_64F);
  k.convertTo(k64, CV_64F);
  cv::copyMakeBorder(a64, pad, k.rows - 1, k.rows - 1, k.cols - 1, k.cols - 1, cv::BORDER_CONSTANT, 0);
  cv::flip(k64, kf, -1);
  cv::filter2D(pad, out, CV_64F, kf, cv::Point(0, 0), 0, cv::BORDER_CONSTANT);
  return out(cv::Rect(0, 0, a.cols + k.cols - 1, a.rows + k.rows - 1)).clone();
}

struct Case {
  int aw, ah, kw, kh;
  bool valid;
  AlgorithmWord alg;
  int divisor;
};

// The automatic choice by the size thresholds of each type.
bool usesFft(DataTypeCode t, const Case& c) {
  if (c.alg != AlgAuto) return c.alg == AlgFft;
  const int kPix = c.kw * c.kh;
  if (!c.valid) {
    const int dPix = (c.aw + c.kw - 1) * (c.ah + c.kh - 1);
    const int thr = t == Type8u ? 4897 : t == Type16s ? 4425 : 2961;
    return dPix >= thr && kPix >= 121;
  }
  const int dPix = (c.aw - c.kw + 1) * (c.ah - c.kh + 1);
  const int kThr = t == Type8u ? 361 : t == Type16s ? 400 : 225, rThr = t == Type8u ? 121 : 144;
  return kPix >= kThr && dPix >= rThr;
}

template <class T>
void runCase(const Family<T>& f, int li, const Case& cs, bool swapOperands) {
  const int ch = kCh[li];
  SCOPED_TRACE(testing::Message() << "type " << f.type << " ch " << ch << " image " << cs.aw << "x" << cs.ah
                                  << " kernel " << cs.kw << "x" << cs.kh << (cs.valid ? " valid" : " full") << " alg "
                                  << cs.alg << " div " << cs.divisor << (swapOperands ? " swapped" : ""));
  Region<T> a(cs.aw, cs.ah, ch, 3, 11 + cs.aw * 7 + cs.kw + ch, f.lo, f.hi);
  Region<T> k(cs.kw, cs.kh, ch, 1, 23 + cs.kh * 5 + ch, f.klo, f.khi);
  const int dw = cs.valid ? cs.aw - cs.kw + 1 : cs.aw + cs.kw - 1;
  const int dh = cs.valid ? cs.ah - cs.kh + 1 : cs.ah + cs.kh - 1;
  const AlgorithmWord alg = cs.alg | (cs.valid ? AlgShapeValid : AlgShapeFull);
  const Region<T>& p1 = swapOperands ? k : a;
  const Region<T>& p2 = swapOperands ? a : k;
  const int bytes = bufferSize({p1.w, p1.h}, {p2.w, p2.h}, f.type, ch, alg);
  ASSERT_GE(bytes, 64);
  ovktest::GuardedBytes buf(static_cast<std::size_t>(bytes));
  const int dstride = dw * ch + 2;
  Guarded<T> dst(static_cast<std::size_t>(dstride) * dh);
  dst.fill(T(77));
  ASSERT_EQ(f.fn[li](p1.buf.data(), p1.step(), {p1.w, p1.h}, p2.buf.data(), p2.step(), {p2.w, p2.h}, dst.data(),
                     dstride * static_cast<int>(sizeof(T)), cs.divisor, alg, buf.data()),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  std::vector<double> s, m;
  fullSums(a, k, s, m);
  const int fw = cs.aw + cs.kw - 1;
  const int ox = cs.valid ? cs.kw - 1 : 0, oy = cs.valid ? cs.kh - 1 : 0;
  const float scale = 1.0f / static_cast<float>(cs.divisor);
  const bool fft = usesFft(f.type, cs);
  const bool preScaled = std::is_same_v<T, int16_t> && ch == 1 && cs.valid && !fft && cs.divisor != 1;
  // FFT errors scale with the largest results, direct ones with each sum.
  const double maxM = *std::max_element(m.begin(), m.end());
  auto floatTol = [&](std::size_t e) { return 1e-5 * (fft ? maxM : m[e]) + 1e-30; };
  int bad = 0;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x)
      for (int c = 0; c < ch; ++c) {
        const std::size_t e = (static_cast<std::size_t>(y + oy) * fw + (x + ox)) * ch + c;
        const double got = dst[static_cast<std::size_t>(y) * dstride + x * ch + c];
        if constexpr (std::is_same_v<T, float>) {
          if (std::fabs(got - s[e]) > floatTol(e)) ++bad;
        } else {
          const double want = convertSum<T>(s[e], scale);
          if (fft || preScaled ? std::fabs(got - want) > 1 : got != want) ++bad;
        }
      }
  EXPECT_EQ(bad, 0);
  // Nothing written between the result rows.
  for (int y = 0; y < dh; ++y)
    for (int e = dw * ch; e < dstride; ++e) EXPECT_EQ(dst[static_cast<std::size_t>(y) * dstride + e], T(77));
  // cv::filter2D with the flipped kernel, one channel at a time.
  if (cs.divisor == 1 && dw * dh < 40000) {
    cv::Mat ma(a.h, a.w, CV_MAKETYPE(f.cvDepth, ch), const_cast<T*>(a.buf.data()), a.step());
    cv::Mat mk(k.h, k.w, CV_MAKETYPE(f.cvDepth, ch), const_cast<T*>(k.buf.data()), k.step());
    for (int c = 0; c < ch; ++c) {
      cv::Mat ca, ck;
      cv::extractChannel(ma, ca, c);
      cv::extractChannel(mk, ck, c);
      const cv::Mat ref = cvFull(ca, ck);
      int off = 0;
      for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
          const double r = ref.at<double>(y + oy, x + ox);
          const double got = dst[static_cast<std::size_t>(y) * dstride + x * ch + c];
          const std::size_t e = (static_cast<std::size_t>(y + oy) * fw + (x + ox)) * ch + c;
          const double want = std::is_same_v<T, float> ? r : convertSum<T>(r, 1.0f);
          const double tol = std::is_same_v<T, float> ? floatTol(e) : (fft ? 1 : 0);
          if (std::fabs(got - want) > tol) ++off;
        }
      EXPECT_EQ(off, 0) << "c" << c;
    }
  }
}

const Case kCases[] = {
    {1, 1, 1, 1, false, AlgDirect, 1},    {1, 1, 1, 1, false, AlgFft, 1},     {5, 3, 3, 5, false, AlgAuto, 1},
    {17, 9, 9, 4, false, AlgDirect, 3},   {17, 9, 9, 4, false, AlgFft, 3},    {70, 3, 8, 2, false, AlgDirect, 1},
    {40, 40, 20, 20, false, AlgFft, 1},   {40, 40, 20, 20, false, AlgAuto, 7}, {230, 140, 20, 20, false, AlgFft, 2},
    {37, 21, 11, 11, false, AlgAuto, -5}, {3, 4, 2, 9, false, AlgDirect, 2},  {2, 2, 2, 2, false, AlgFft, 1},
    {20, 20, 5, 5, true, AlgAuto, 1},     {20, 20, 5, 5, true, AlgAuto, 3},   {30, 30, 20, 20, true, AlgAuto, 1},
    {100, 100, 30, 30, true, AlgFft, 2},  {64, 12, 10, 10, true, AlgFft, 1},  {33, 17, 33, 17, true, AlgDirect, 1},
    {9, 9, 9, 9, true, AlgFft, 1},        {26, 19, 7, 3, true, AlgDirect, 4},
};

TEST(Conv, AgainstReferences) {
  for (const Case& cs : kCases)
    for (int li = 0; li < 3; ++li) {
      runCase(k8u, li, cs, false);
      runCase(k16s, li, cs, false);
      runCase(k32f, li, cs, false);
    }
}

TEST(Conv, OperandOrderGivesTheSameResult) {
  // Full: the narrower first operand becomes the kernel; valid: the operand
  // inside the other.
  const Case cs[] = {{9, 4, 17, 9, false, AlgDirect, 1}, {9, 4, 17, 9, false, AlgFft, 1}, {5, 5, 20, 20, true, AlgAuto, 1}};
  for (const Case& c : cs)
    for (int li = 0; li < 3; ++li) {
      const Case flipped{c.kw, c.kh, c.aw, c.ah, c.valid, c.alg, c.divisor};
      runCase(k8u, li, flipped, true);
      runCase(k32f, li, flipped, true);
    }
}

// One-row 8u convolutions with a kernel row, divisor d.
std::vector<int> conv8uRow(const std::vector<uint8_t>& img, const std::vector<uint8_t>& ker, int divisor, int ch = 1) {
  const int w = static_cast<int>(img.size()) / ch, kw = static_cast<int>(ker.size()) / ch;
  const int dw = w + kw - 1;
  std::vector<uint8_t> dst(static_cast<std::size_t>(dw) * ch, 99);
  const AlgorithmWord alg = AlgDirect;
  std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({w, 1}, {kw, 1}, Type8u, ch, alg)));
  ConvFn<uint8_t> fn = ch == 1 ? ovkiConv_8u_C1R : ch == 3 ? ovkiConv_8u_C3R : ovkiConv_8u_C4R;
  EXPECT_EQ(fn(img.data(), w * ch, {w, 1}, ker.data(), kw * ch, {kw, 1}, dst.data(), dw * ch, divisor, alg, buf.data()),
            StatusOk);
  return std::vector<int>(dst.begin(), dst.end());
}

TEST(Conv, RoundingRules) {
  using V = std::vector<int>;
  // A 1x1 kernel truncates; a 2x1 kernel {1, 0} rounds ties to even.
  EXPECT_EQ(conv8uRow({7, 5, 255}, {1}, 2), V({3, 2, 127}));
  EXPECT_EQ(conv8uRow({7, 5, 255}, {1, 0}, 2), V({4, 2, 128, 0}));
  EXPECT_EQ(conv8uRow({1, 3, 5, 7, 9, 11}, {1, 0, 0}, 2), V({0, 2, 2, 4, 4, 6, 0, 0}));
  EXPECT_EQ(conv8uRow({7, 5, 255}, {3}, 1), V({21, 15, 255}));
  // A negative divisor gives zeros.
  EXPECT_EQ(conv8uRow({7, 5, 255}, {1, 2}, -1), V({0, 0, 0, 0}));
  // Three channels narrower than 4 pixels round halves up; 4 pixels wide, ties
  // go to even.
  EXPECT_EQ(conv8uRow(std::vector<uint8_t>(9, 5), {1, 1, 1}, 2, 3), V(9, 3));
  EXPECT_EQ(conv8uRow(std::vector<uint8_t>(12, 5), {1, 1, 1}, 2, 3), V(12, 2));
  // Valid 8u, divisor 4 (a shift): 6, 10 and 14 give 2, 2 and 4.
  {
    std::vector<uint8_t> img(20, 0), ker = {1, 0, 0}, dst(18, 99);
    img[2] = 6;
    img[3] = 10;
    img[4] = 14;
    std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({20, 1}, {3, 1}, Type8u, 1, AlgShapeValid)));
    ASSERT_EQ(ovkiConv_8u_C1R(img.data(), 20, {20, 1}, ker.data(), 3, {3, 1}, dst.data(), 18, 4, AlgShapeValid, buf.data()),
              StatusOk);
    EXPECT_EQ(V(dst.begin(), dst.begin() + 3), V({2, 2, 4}));
  }
  // 16s: 1x1 truncates toward zero, wider kernels round to even; saturation.
  {
    const int16_t img[2] = {3, -3}, k1[1] = {1}, k2[2] = {1, 0};
    int16_t d[3];
    std::vector<uint8_t> buf(4096);
    ASSERT_EQ(ovkiConv_16s_C1R(img, 4, {2, 1}, k1, 2, {1, 1}, d, 6, 2, AlgDirect, buf.data()), StatusOk);
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[1], -1);
    ASSERT_EQ(ovkiConv_16s_C1R(img, 4, {2, 1}, k2, 4, {2, 1}, d, 6, 2, AlgDirect, buf.data()), StatusOk);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[1], -2);
    const int16_t big[2] = {-32768, -32768}, kb[2] = {-32768, -32768}, kp[2] = {32767, 32767};
    ASSERT_EQ(ovkiConv_16s_C1R(big, 4, {2, 1}, kb, 4, {2, 1}, d, 6, 1, AlgDirect, buf.data()), StatusOk);
    EXPECT_EQ(d[1], 32767);
    ASSERT_EQ(ovkiConv_16s_C1R(big, 4, {2, 1}, kp, 4, {2, 1}, d, 6, 1, AlgDirect, buf.data()), StatusOk);
    EXPECT_EQ(d[1], -32768);
    ASSERT_EQ(ovkiConv_16s_C1R(big, 4, {1, 1}, kb, 4, {1, 1}, d, 6, 1, AlgDirect, buf.data()), StatusOk);
    EXPECT_EQ(d[0], 32767);
  }
}

TEST(Conv, SixteenBitRowOrderPastTwoTo24) {
  // Kernel rows applied upward (widths up to 8) lose the two products of 1
  // against 2^24; downward (widths of 9 or more) they survive.
  for (int kw : {1, 8, 9, 17}) {
    std::vector<int16_t> img(static_cast<std::size_t>(kw) * 4, 0), ker(static_cast<std::size_t>(kw) * 4, 0);
    const int16_t ic[4] = {4096, 1, 1, 4096}, kc[4] = {4096, 1, 1, -4096};
    for (int r = 0; r < 4; ++r) {
      img[static_cast<std::size_t>(r) * kw] = ic[r];
      ker[static_cast<std::size_t>(r) * kw] = kc[r];
    }
    const int dw = 2 * kw - 1;
    std::vector<int16_t> dst(static_cast<std::size_t>(dw) * 7);
    std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({kw, 4}, {kw, 4}, Type16s, 1, AlgDirect)));
    ASSERT_EQ(ovkiConv_16s_C1R(img.data(), 2 * kw, {kw, 4}, ker.data(), 2 * kw, {kw, 4}, dst.data(), 2 * dw, 1, AlgDirect,
                               buf.data()),
              StatusOk);
    EXPECT_EQ(dst[static_cast<std::size_t>(3) * dw], kw >= 9 ? 2 : 0) << kw;
  }
}

TEST(Conv, FloatBlocksOfEightBeforeTheRemainingColumns) {
  // kernel 10x2, image 10x2, result pixel (9, 1): the columns 0-7 of both
  // kernel rows come before columns 8-9, so 2^24 + 1 loses the 1 before
  // -2^24 cancels it and the last 1 survives alone.
  for (int li = 0; li < 3; ++li) {
    const int ch = kCh[li];
    std::vector<float> img(static_cast<std::size_t>(20) * ch, 0.0f), ker(static_cast<std::size_t>(20) * ch, 0.0f);
    auto I = [&](int x, int y) -> float& { return img[(static_cast<std::size_t>(y) * 10 + x) * ch]; };
    auto K = [&](int x, int y) -> float& { return ker[(static_cast<std::size_t>(y) * 10 + x) * ch]; };
    I(9, 0) = I(1, 0) = I(9, 1) = I(0, 1) = 1.0f;
    K(0, 1) = 16777216.0f;
    K(8, 1) = -16777216.0f;
    K(0, 0) = 1.0f;
    K(9, 0) = 1.0f;
    std::vector<float> dst(static_cast<std::size_t>(19) * 3 * ch);
    std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({10, 2}, {10, 2}, Type32f, ch, AlgDirect)));
    ASSERT_EQ(k32f.fn[li](img.data(), 40 * ch, {10, 2}, ker.data(), 40 * ch, {10, 2}, dst.data(), 76 * ch, 1, AlgDirect,
                          buf.data()),
              StatusOk);
    EXPECT_EQ(dst[(static_cast<std::size_t>(1) * 19 + 9) * ch], 1.0f) << ch;
  }
}

// Plain models of the direct float orders, run the way the kernels are
// described: the destination is the accumulator, the drivers visit rows,
// column groups and kernel rows in their own order.
struct Img {
  int w, h, ch;
  std::vector<float> v;
  float& at(int x, int y, int c) { return v[(static_cast<std::size_t>(y) * w + x) * ch + c]; }
  float at(int x, int y, int c) const { return v[(static_cast<std::size_t>(y) * w + x) * ch + c]; }
};

// One step of n taps in the grouped form (k, s: tap values and source
// values, d the destination's value when adding).
float groupedForm(int n, bool write, float d, const float* k, const float* s) {
  auto R = [&](int t) { return k[t] * s[t]; };
  auto F = [&](float a, int t) { return std::fma(k[t], s[t], a); };
  auto P = [&](int t, int u) { return F(R(u), t); };
  const float q = n >= 4 ? P(0, 1) + P(2, 3) : 0.0f;
  switch (n) {
    case 1: return write ? R(0) : F(d, 0);
    case 2: return write ? P(0, 1) : F(F(d, 0), 1);
    case 3: return write ? F(F(R(2), 0), 1) : F(F(F(d, 2), 0), 1);
    case 4: return write ? q : F(F(d, 1), 0) + P(2, 3);
    case 5: return write ? F(q, 4) : F(q + d, 4);
    case 6: return write ? q + P(4, 5) : (q + d) + P(4, 5);
    case 7: return write ? F(q, 6) + P(4, 5) : F(q + d, 6) + P(4, 5);
    default: return write ? F(F(q, 7), 6) + P(4, 5) : F(F(q + d, 7), 6) + P(4, 5);
  }
}

// Full shape: group of n kernel columns from c applied to source row r with
// kernel row u into destination row r + u. oneChannel: the chain of fused
// multiply-adds with tap 0 left out past the row's end and the write's first
// term a plain product only in whole blocks of 16 columns; otherwise every
// tap with zeros outside the row, grouped form.
void fullGroup(const Img& S, const Img& K, Img& D, int c, int n, int u, int r, bool write) {
  const int W = S.w;
  for (int x = 0; x <= W + n - 2; ++x)
    for (int ch = 0; ch < S.ch; ++ch) {
      float& e = D.at(c + x, r + u, ch);
      float k[8], s[8];
      for (int t = 0; t < n; ++t) {
        k[t] = K.at(c + t, u, ch);
        s[t] = x - t < 0 || x - t >= W ? 0.0f : S.at(x - t, r, ch);
      }
      if (S.ch == 1) {
        const int t0 = x >= W ? 1 : 0;
        float a = e;
        for (int t = t0; t < n; ++t)
          a = write && t == t0 ? (x < (W & ~15) ? k[t] * s[t] : std::fma(k[t], s[t], 0.0f)) : std::fma(k[t], s[t], a);
        e = a;
      } else {
        e = groupedForm(n, write, e, k, s);
      }
    }
}

Img fullModel(const Img& S, const Img& K) {
  const int W = S.w, H = S.h, kw = K.w, kh = K.h;
  Img D{W + kw - 1, H + kh - 1, S.ch, std::vector<float>(static_cast<std::size_t>(W + kw - 1) * (H + kh - 1) * S.ch, 0.0f)};
  auto member = [&](int c, int n, bool first) {
    if (first)
      for (int u = 0; u < kh; ++u) fullGroup(S, K, D, c, n, u, 0, true);
    for (int r = first ? 1 : 0; r < H; ++r)
      for (int u = 0; u < kh; ++u) fullGroup(S, K, D, c, n, u, r, false);
  };
  if (kw < 8) {
    member(0, kw, true);
    return D;
  }
  const int kw8 = kw - kw % 8;
  for (int u = 0; u < kh; ++u) fullGroup(S, K, D, 0, 8, u, 0, true);
  for (int r = 0; r < H; ++r)
    for (int c = r == 0 ? 8 : 0; c < kw8; c += 8)
      for (int u = 0; u < kh; ++u) fullGroup(S, K, D, c, 8, u, r, false);
  if (kw % 8) member(kw8, kw % 8, false);
  return D;
}

// Valid shape: taps t = 0 .. n - 1 of kernel columns cTop - t at source
// column offset o + t, kernel row kr on source row sr into destination row dr.
void validGroup(const Img& S, const Img& K, Img& D, int o, int cTop, int n, int kr, int sr, int dr, bool write) {
  for (int x = 0; x < D.w; ++x)
    for (int ch = 0; ch < S.ch; ++ch) {
      float k[8], s[8];
      for (int t = 0; t < n; ++t) {
        k[t] = K.at(cTop - t, kr, ch);
        s[t] = S.at(x + o + t, sr, ch);
      }
      float& e = D.at(x, dr, ch);
      e = groupedForm(n, write, e, k, s);
    }
}

Img validModel(const Img& S, const Img& K) {
  const int kw = K.w, kh = K.h, dw = S.w - kw + 1, dh = S.h - kh + 1;
  Img D{dw, dh, S.ch, std::vector<float>(static_cast<std::size_t>(dw) * dh * S.ch, std::nanf(""))};
  // Blocks b of a kernel row: eight columns from kw - 1 - 8b at offset 8b.
  const int nb = kw / 8;
  auto rowApply = [&](int kr, int sr, int dr, int o, int cTop, int n, int blocks, bool write) {
    if (blocks == 0) {
      validGroup(S, K, D, o, cTop, n, kr, sr, dr, write);
      return;
    }
    for (int b = 0; b < blocks; ++b) validGroup(S, K, D, 8 * b, kw - 1 - 8 * b, 8, kr, sr, dr, write && b == 0);
  };
  auto pass = [&](int o, int cTop, int n, int blocks, bool flag) {
    for (int i = 0; i < dh; ++i)
      for (int m = 0; m <= std::min(i, kh - 1); ++m) rowApply(kh - 1 - m, i, i - m, o, cTop, n, blocks, flag && m == 0);
    for (int i = dh; i <= dh + kh - 2; ++i)
      for (int d = dh - 1; d >= std::max(0, i - kh + 1); --d) rowApply(kh - 1 - (i - d), i, d, o, cTop, n, blocks, false);
  };
  if (kw < 8) {
    pass(0, kw - 1, kw, 0, true);
    return D;
  }
  pass(0, 0, 8, nb, true);
  if (kw % 8) pass(8 * nb, kw % 8 - 1, kw % 8, 0, false);
  return D;
}

bool sameFloat(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, 4) == 0;
}

// Values with many zeros of both signs, small integers and halves, and
// now and then an infinite kernel value.
Img specialImage(int w, int h, int ch, std::uint32_t seed, bool infinities) {
  Img m{w, h, ch, std::vector<float>(static_cast<std::size_t>(w) * h * ch)};
  std::uint32_t x = seed * 2654435761u + 12345u;
  for (float& v : m.v) {
    x = x * 1664525u + 1013904223u;
    const std::uint32_t r = (x >> 24) % 16;
    v = r < 5 ? 0.0f : r < 9 ? -0.0f : r < 12 ? static_cast<float>(static_cast<int>(r) - 13) * 0.5f
        : static_cast<float>(r - 11) * 1.25f;
    if (infinities && (x >> 8) % 53 == 0) v = (x & 1) ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  return m;
}

Img randomImage(int w, int h, int ch, std::uint64_t seed) {
  Region<float> r(w, h, ch, 0, seed, -1, 1);
  Img m{w, h, ch, std::vector<float>(r.buf.data(), r.buf.data() + static_cast<std::size_t>(w) * h * ch)};
  return m;
}

StatusCode runFloat(const Img& a, const Img& k, Img& d, AlgorithmWord alg) {
  const int bytes = bufferSize({a.w, a.h}, {k.w, k.h}, Type32f, a.ch, alg);
  ovktest::GuardedBytes buf(static_cast<std::size_t>(bytes), 1);
  const int dstep = (d.w * d.ch + 3) * 4;
  std::vector<float> out(static_cast<std::size_t>(dstep / 4) * d.h, 5.0f);
  const ConvFn<float> fn = a.ch == 1 ? conv32fC1 : a.ch == 3 ? conv32fC3 : conv32fC4;
  const StatusCode st = fn(a.v.data(), a.w * a.ch * 4, {a.w, a.h}, k.v.data(), k.w * k.ch * 4, {k.w, k.h}, out.data(),
                           dstep, 1, alg, buf.data());
  EXPECT_TRUE(buf.canariesIntact());
  for (int y = 0; y < d.h; ++y)
    for (int e = 0; e < d.w * d.ch; ++e) d.v[static_cast<std::size_t>(y) * d.w * d.ch + e] = out[static_cast<std::size_t>(y) * (dstep / 4) + e];
  return st;
}

TEST(Conv, FloatDirectOrdersBitExact) {
  struct Shape {
    int w, h, kw, kh;
  };
  const Shape shapes[] = {{1, 1, 1, 1},   {15, 3, 1, 4},  {16, 2, 2, 2},  {17, 4, 3, 1},  {40, 3, 5, 5},  {9, 2, 7, 6},
                          {12, 5, 8, 3},  {23, 3, 9, 2},  {31, 2, 10, 2}, {33, 4, 16, 3}, {37, 3, 17, 4}, {150, 3, 4, 3},
                          {70, 9, 11, 11}, {10, 1, 10, 5}, {200, 2, 6, 2}};
  for (const Shape& sh : shapes)
    for (int ch : {1, 3, 4})
      for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(testing::Message() << sh.w << "x" << sh.h << " kernel " << sh.kw << "x" << sh.kh << " ch " << ch
                                        << " kind " << kind);
        const std::uint32_t seed = static_cast<std::uint32_t>(sh.w * 131 + sh.kw * 17 + sh.kh * 5 + ch + kind * 1000);
        const Img a = kind == 0 ? randomImage(sh.w, sh.h, ch, seed) : specialImage(sh.w, sh.h, ch, seed, false);
        const Img k = kind == 0 ? randomImage(sh.kw, sh.kh, ch, seed + 7) : specialImage(sh.kw, sh.kh, ch, seed + 7, kind == 2);
        // Full shape.
        const Img want = fullModel(a, k);
        Img got{want.w, want.h, ch, std::vector<float>(want.v.size())};
        ASSERT_EQ(runFloat(a, k, got, AlgDirect), StatusOk);
        int bad = 0;
        for (std::size_t e = 0; e < want.v.size(); ++e) bad += !sameFloat(got.v[e], want.v[e]);
        EXPECT_EQ(bad, 0) << "full";
        // Valid shape (three and four channels).
        if (ch == 1 || sh.w < sh.kw || sh.h < sh.kh) continue;
        const Img vw = validModel(a, k);
        Img vg{vw.w, vw.h, ch, std::vector<float>(vw.v.size())};
        ASSERT_EQ(runFloat(a, k, vg, AlgDirect | AlgShapeValid), StatusOk);
        bad = 0;
        for (std::size_t e = 0; e < vw.v.size(); ++e) bad += !sameFloat(vg.v[e], vw.v[e]);
        EXPECT_EQ(bad, 0) << "valid";
      }
}

TEST(Conv, FloatSignOfZeroAndInfiniteTaps) {
  // One channel, image 17 wide (one whole block of 16 and one column more),
  // kernel 2x1 {-1, -0}: an image of +0 gives -0 from the plain products of
  // columns 0 to 15, +0 from the multiply-add of column 16 and past the end.
  {
    Img a{17, 1, 1, std::vector<float>(17, 0.0f)}, k{2, 1, 1, {-1.0f, -0.0f}};
    Img d{18, 1, 1, std::vector<float>(18)};
    ASSERT_EQ(runFloat(a, k, d, AlgDirect), StatusOk);
    for (int x = 0; x < 18; ++x) EXPECT_EQ(std::signbit(d.v[x]), x < 16) << x;
  }
  // An infinite tap meets the zeros left of the row (NaN) but not the column
  // past the end, where tap 0 is left out.
  {
    Img a{4, 1, 1, {1.0f, 2.0f, 3.0f, 4.0f}}, k{2, 1, 1, {std::numeric_limits<float>::infinity(), 1.0f}};
    Img d{5, 1, 1, std::vector<float>(5)};
    ASSERT_EQ(runFloat(a, k, d, AlgDirect), StatusOk);
    EXPECT_TRUE(std::isinf(d.v[1]));
    EXPECT_EQ(d.v[4], 4.0f);
    Img k2{2, 1, 1, {1.0f, std::numeric_limits<float>::infinity()}};
    ASSERT_EQ(runFloat(a, k2, d, AlgDirect), StatusOk);
    EXPECT_TRUE(std::isnan(d.v[0]));
    EXPECT_TRUE(std::isinf(d.v[1]));
  }
  // Three channels: every tap meets the zeros on both sides.
  {
    Img a{4, 1, 3, std::vector<float>(12, 1.0f)}, k{2, 1, 3, std::vector<float>(6, 1.0f)};
    k.at(0, 0, 1) = std::numeric_limits<float>::infinity();
    Img d{5, 1, 3, std::vector<float>(15)};
    ASSERT_EQ(runFloat(a, k, d, AlgDirect), StatusOk);
    EXPECT_TRUE(std::isnan(d.at(4, 0, 1)));
    EXPECT_EQ(d.at(4, 0, 0), 1.0f);
  }
  // Valid shape, four channels: the first contribution of a row is written,
  // so -0 products stay -0.
  {
    Img a{3, 2, 4, std::vector<float>(24, 0.0f)}, k{2, 2, 4, std::vector<float>(16, -1.0f)};
    Img d{2, 1, 4, std::vector<float>(8)};
    ASSERT_EQ(runFloat(a, k, d, AlgDirect | AlgShapeValid), StatusOk);
    for (float v : d.v) EXPECT_TRUE(std::signbit(v) && v == 0.0f);
  }
}

// One-channel valid shapes as the general filter composes them: the kernel
// turned by 180 degrees as taps (16s: times the scale), all borders in
// memory from the anchor; for small results with large kernels (32f) one
// filter per kernel row, summed in row order.
template <class T>
std::vector<T> validByFilter(const Region<T>& a, const Region<T>& k, float scale, bool perRow) {
  const int dw = a.w - k.w + 1, dh = a.h - k.h + 1;
  const DataTypeCode type = std::is_same_v<T, float> ? Type32f : Type16s;
  auto filter = [&](const T* src, int kw, int kh, const float* taps, T* dst, int dstStep) {
    int sBytes = 0, bBytes = 0;
    EXPECT_EQ(ovkiFilterBorderGetSize({kw, kh}, {dw, dh}, type, Type32f, 1, &sBytes, &bBytes), StatusOk);
    std::vector<uint8_t> spec(static_cast<std::size_t>(sBytes)), work(static_cast<std::size_t>(bBytes) + 1);
    auto* sp = reinterpret_cast<FilterBorderSpec*>(spec.data());
    EXPECT_EQ(ovkiFilterBorderInit_32f(taps, {kw, kh}, type, 1, RoundNearestEven, sp), StatusOk);
    const T zero = 0;
    const T* s = src + static_cast<std::size_t>((kh - 1) / 2) * a.stride + (kw - 1) / 2;
    if constexpr (std::is_same_v<T, float>) {
      EXPECT_EQ(ovkiFilterBorder_32f_C1R(s, a.step(), dst, dstStep, {dw, dh}, BorderInMemAll, &zero, sp, work.data()), StatusOk);
    } else {
      EXPECT_EQ(ovkiFilterBorder_16s_C1R(s, a.step(), dst, dstStep, {dw, dh}, BorderInMemAll, &zero, sp, work.data()), StatusOk);
    }
  };
  std::vector<T> out(static_cast<std::size_t>(dw) * dh, T(0));
  if (!perRow) {
    std::vector<float> taps(static_cast<std::size_t>(k.w) * k.h);
    for (int j = 0; j < k.h; ++j)
      for (int i = 0; i < k.w; ++i) {
        const float v = static_cast<float>(k.at(j, i, 0));
        taps[static_cast<std::size_t>(k.h - 1 - j) * k.w + (k.w - 1 - i)] = std::is_same_v<T, float> ? v : v * scale;
      }
    filter(a.buf.data(), k.w, k.h, taps.data(), out.data(), dw * static_cast<int>(sizeof(T)));
    return out;
  }
  if constexpr (std::is_same_v<T, float>) {
    std::vector<float> tmp(static_cast<std::size_t>(dw) * dh), row(static_cast<std::size_t>(k.w));
    for (int i = 0; i < k.h; ++i) {
      for (int m = 0; m < k.w; ++m) row[m] = k.at(k.h - 1 - i, k.w - 1 - m, 0);
      filter(a.buf.data() + static_cast<std::size_t>(i) * a.stride, k.w, 1, row.data(), tmp.data(), dw * 4);
      for (std::size_t e = 0; e < out.size(); ++e) out[e] = tmp[e] + out[e];
    }
  }
  return out;
}

// Float row sums of one 16s window: single products up to the window's
// 16-byte boundary, groups of 16 products as pairs into four partial sums,
// the tails, then (S0 + S2) + (S1 + S3).
float windowSum16s(const int16_t* w, const int16_t* kr, int len) {
  auto p = [&](int j) { return static_cast<int64_t>(w[j]) * kr[len - 1 - j]; };
  auto pr = [&](int j) { return static_cast<float>(p(j) + p(j + 1)); };
  const auto addr = reinterpret_cast<std::uintptr_t>(w);
  const int c = len >= 16 && addr % 2 == 0 && addr % 16 != 0 ? static_cast<int>(16 - addr % 16) / 2 : 0;
  float S[4] = {0, 0, 0, 0};
  int j = 0;
  for (int q = 0; q < c; ++q) S[0] += static_cast<float>(p(j++));
  const int T = len % 16 + (c > 0 ? 16 : 0);
  while (len - j > T) {
    for (int q = 0; q < 4; ++q) S[q] += pr(j + 2 * q);
    for (int q = 0; q < 4; ++q) S[q] += pr(j + 8 + 2 * q);
    j += 16;
  }
  auto tail = [&](int r) {
    if (r >= 8) {
      for (int q = 0; q < 4; ++q) S[q] += pr(j + 2 * q);
      j += 8, r -= 8;
    }
    if (r >= 4) {
      S[0] += pr(j), S[1] += pr(j + 2);
      j += 4, r -= 4;
    }
    if (r >= 2) {
      S[0] += pr(j);
      j += 2, r -= 2;
    }
    if (r == 1) S[0] += static_cast<float>(p(j++));
  };
  if (c > 0) tail(16 - c);
  tail(len % 16);
  return (S[0] + S[2]) + (S[1] + S[3]);
}

TEST(Conv, OneChannelValidThroughTheFilters) {
  struct Shape {
    int w, h, kw, kh;
    AlgorithmWord alg;
    bool perRow;
  };
  // Direct (general filter) for small kernels or AlgDirect; per-row filters
  // for 32f results under 144 pixels with kernels of 225 or more.
  const Shape f32[] = {{20, 20, 5, 5, AlgAuto, false}, {33, 9, 4, 9, AlgDirect, false}, {30, 30, 20, 20, AlgAuto, true},
                       {40, 17, 16, 15, AlgAuto, true}};
  for (const Shape& sh : f32) {
    SCOPED_TRACE(testing::Message() << "32f " << sh.w << "x" << sh.h << " kernel " << sh.kw << "x" << sh.kh);
    Region<float> a(sh.w, sh.h, 1, 3, 5 + sh.w, -1, 1), k(sh.kw, sh.kh, 1, 1, 9 + sh.kh, -1, 1);
    const int dw = sh.w - sh.kw + 1, dh = sh.h - sh.kh + 1;
    const std::vector<float> want = validByFilter(a, k, 1.0f, sh.perRow);
    const AlgorithmWord alg = sh.alg | AlgShapeValid;
    ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({sh.w, sh.h}, {sh.kw, sh.kh}, Type32f, 1, alg)), 1);
    std::vector<float> got(static_cast<std::size_t>(dw) * dh);
    ASSERT_EQ(ovkiConv_32f_C1R(a.buf.data(), a.step(), {sh.w, sh.h}, k.buf.data(), k.step(), {sh.kw, sh.kh}, got.data(),
                               dw * 4, alg, buf.data()),
              StatusOk);
    EXPECT_TRUE(buf.canariesIntact());
    int bad = 0;
    for (std::size_t e = 0; e < want.size(); ++e) bad += !sameFloat(got[e], want[e]);
    EXPECT_EQ(bad, 0);
  }
  // 16s, general filter with the divisor folded into the taps.
  for (int divisor : {1, -1, 3}) {
    Region<int16_t> a(26, 19, 1, 2, 77, -30000, 30000), k(7, 3, 1, 0, 78, -300, 300);
    const float scale = 1.0f / static_cast<float>(divisor);
    const std::vector<int16_t> want = validByFilter(a, k, scale, false);
    const AlgorithmWord alg = AlgShapeValid;
    ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({26, 19}, {7, 3}, Type16s, 1, alg)), 1);
    std::vector<int16_t> got(20 * 17);
    ASSERT_EQ(ovkiConv_16s_C1R(a.buf.data(), a.step(), {26, 19}, k.buf.data(), k.step(), {7, 3}, got.data(), 40, divisor,
                               alg, buf.data()),
              StatusOk);
    EXPECT_TRUE(buf.canariesIntact());
    EXPECT_EQ(got, want) << divisor;
  }
  // 16s small results of large kernels: float row sums, whose grouping
  // follows each window's address; large values carry the rounding.
  const Shape s16[] = {{5, 410, 1, 400, AlgAuto, true}, {10, 140, 3, 134, AlgAuto, true},
                       {20, 30, 17, 24, AlgAuto, true}, {40, 20, 33, 13, AlgAuto, true}};
  for (const Shape& sh : s16)
    for (int off = 0; off < 8; ++off) {
      SCOPED_TRACE(testing::Message() << "16s " << sh.w << "x" << sh.h << " kernel " << sh.kw << "x" << sh.kh << " off " << off);
      Region<int16_t> big(sh.w + 8, sh.h, 1, 0, 31 + sh.kw, -32768, 32768), k(sh.kw, sh.kh, 1, 0, 32 + sh.kh, -32768, 32768);
      const int16_t* img = big.buf.data() + off;
      const int dw = sh.w - sh.kw + 1, dh = sh.h - sh.kh + 1;
      std::vector<int16_t> want(static_cast<std::size_t>(dw) * dh);
      const float scale = 1.0f / 7.0f;
      for (int y = 0; y < dh; ++y) {
        std::vector<float> acc(static_cast<std::size_t>(dw), 0.0f);
        for (int i = 0; i < sh.kh; ++i)
          for (int x = 0; x < dw; ++x)
            acc[x] += windowSum16s(img + static_cast<std::size_t>(y + i) * big.stride + x,
                                   k.buf.data() + static_cast<std::size_t>(sh.kh - 1 - i) * k.stride, sh.kw);
        for (int x = 0; x < dw; ++x) want[static_cast<std::size_t>(y) * dw + x] = static_cast<int16_t>(convertSum<int16_t>(acc[x] * scale, 1.0f));
      }
      ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({sh.w, sh.h}, {sh.kw, sh.kh}, Type16s, 1, AlgShapeValid)));
      std::vector<int16_t> got(want.size());
      ASSERT_EQ(ovkiConv_16s_C1R(img, big.step(), {sh.w, sh.h}, k.buf.data(), k.step(), {sh.kw, sh.kh}, got.data(), dw * 2, 7,
                                 AlgShapeValid, buf.data()),
                StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
      EXPECT_EQ(got, want);
    }
}

// Three- and four-channel integer valid shapes, element by element: the
// updates an element receives (one per kernel row), each on its road. Block
// road: the kernel row from its end in blocks of four taps, each pair of
// neighbouring products (or a single one) added to the float cell (8u: exact
// integers); short road (C3, and 8u, when N + kW <= 11): the whole
// contribution in float from 0 (8u: the exact integer sum rounded), added to
// the cell. 16s C3 last row: the pass of kernel row 0 runs with N = 1 for the
// last pixel and N = dW - 1 for the others; 16s C4 last row: that pass comes
// first, per pixel in float for the last pixel. One-channel 8u (row method):
// each update's exact sum rounded to float and added.
template <class T>
std::vector<T> validRowsModel(const Region<T>& a, const Region<T>& k, int C, float scale) {
  const int kw = k.w, kh = k.h, dw = a.w - kw + 1, dh = a.h - kh + 1;
  std::vector<T> out(static_cast<std::size_t>(dw) * dh * C);
  const bool is8u = std::is_same_v<T, uint8_t>;
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x)
      for (int c = 0; c < C; ++c) {
        auto p = [&](int i, int j) { return static_cast<int64_t>(a.at(y + i, x + j, c)) * k.at(kh - 1 - i, kw - 1 - j, c); };
        enum Kind { kBlock, kShort, kPixel };
        // One-channel 8u: every update adds its exact sum, rounded, to a float.
        auto road = [&](int n) { return C == 1 || ((C == 3 || is8u) && n + kw <= 11) ? kShort : kBlock; };
        std::vector<std::pair<int, Kind>> ups;  // (image row offset i, kind)
        const bool last = !is8u && y == dh - 1 && (dw > 1 || C == 4);
        if (!last) {
          for (int i = 0; i < kh; ++i) ups.push_back({i, road(dw)});
        } else if (C == 3) {
          for (int i = 0; i + 1 < kh; ++i) ups.push_back({i, road(dw)});
          ups.push_back({kh - 1, road(x == dw - 1 ? 1 : dw - 1)});
        } else {
          ups.push_back({kh - 1, x == dw - 1 ? kPixel : kBlock});
          for (int i = 0; i + 1 < kh; ++i) ups.push_back({i, kBlock});
        }
        float cell = 0.0f;
        int64_t exact = 0;
        for (const auto& u : ups) {
          const int i = u.first;
          if (u.second == kShort) {
            float r = 0.0f;
            if (is8u) {
              int64_t e = 0;
              for (int j = 0; j < kw; ++j) e += p(i, j);
              r = static_cast<float>(e);
            } else {
              int j = 0;
              for (; j + 4 <= kw; j += 4) {
                r += static_cast<float>(p(i, j) + p(i, j + 1));
                r += static_cast<float>(p(i, j + 2) + p(i, j + 3));
              }
              for (; j < kw; ++j) r += static_cast<float>(p(i, j));
            }
            cell = cell + r;
          } else if (u.second == kPixel) {
            float r = 0.0f;
            for (int j = 0; j < kw; ++j) r += static_cast<float>(p(i, j));
            cell = cell + r;
          } else if (is8u) {
            for (int j = 0; j < kw; ++j) exact += p(i, j);
          } else {
            for (int j = 0; j < kw; j += 4) {
              const int m = std::min(4, kw - j);
              cell += static_cast<float>(m >= 2 ? p(i, j) + p(i, j + 1) : p(i, j));
              if (m >= 3) cell += static_cast<float>(m == 4 ? p(i, j + 2) + p(i, j + 3) : p(i, j + 2));
            }
          }
        }
        const float v = is8u && road(dw) == kBlock ? static_cast<float>(exact) : cell;
        out[(static_cast<std::size_t>(y) * dw + x) * C + c] = static_cast<T>(convertSum<T>(v, scale));
      }
  return out;
}

TEST(Conv, IntegerValidRowsBitExact) {
  struct Shape {
    int w, h, kw, kh, ch, div;
  };
  const Shape shapes[] = {{8, 4, 3, 2, 3, 1},   {14, 3, 5, 2, 3, 3},  {20, 3, 11, 3, 3, 1}, {6, 5, 6, 2, 3, 1},
                          {10, 1, 3, 1, 3, 2},  {9, 3, 4, 3, 4, 1},   {4, 4, 4, 2, 4, -1},  {10, 1, 3, 1, 4, 5},
                          {13, 6, 7, 4, 4, 2},  {10, 40, 10, 30, 3, 1}, {10, 40, 10, 30, 4, 7}, {30, 5, 9, 5, 3, 1}};
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(testing::Message() << sh.w << "x" << sh.h << " kernel " << sh.kw << "x" << sh.kh << " ch " << sh.ch
                                    << " div " << sh.div);
    const int dw = sh.w - sh.kw + 1;
    const float scale = 1.0f / static_cast<float>(sh.div);
    const AlgorithmWord alg = AlgDirect | AlgShapeValid;
    {
      Region<int16_t> a(sh.w, sh.h, sh.ch, 1, 41 + sh.w, -32768, 32768), k(sh.kw, sh.kh, sh.ch, 0, 42 + sh.kh, -32768, 32768);
      const std::vector<int16_t> want = validRowsModel(a, k, sh.ch, scale);
      ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({sh.w, sh.h}, {sh.kw, sh.kh}, Type16s, sh.ch, alg)), 1);
      std::vector<int16_t> got(want.size());
      ConvFn<int16_t> fn = sh.ch == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R;
      ASSERT_EQ(fn(a.buf.data(), a.step(), {sh.w, sh.h}, k.buf.data(), k.step(), {sh.kw, sh.kh}, got.data(),
                   dw * sh.ch * 2, sh.div, alg, buf.data()),
                StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
      EXPECT_EQ(got, want) << "16s";
    }
    {
      Region<uint8_t> a(sh.w, sh.h, sh.ch, 1, 43 + sh.w, 200, 256), k(sh.kw, sh.kh, sh.ch, 0, 44 + sh.kh, 150, 256);
      // Divisors large enough to keep the results of large sums below 255.
      const int div = sh.div * 70000;
      const std::vector<uint8_t> want = validRowsModel(a, k, sh.ch, 1.0f / static_cast<float>(div));
      ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({sh.w, sh.h}, {sh.kw, sh.kh}, Type8u, sh.ch, alg)), 1);
      std::vector<uint8_t> got(want.size());
      ConvFn<uint8_t> fn = sh.ch == 3 ? ovkiConv_8u_C3R : ovkiConv_8u_C4R;
      ASSERT_EQ(fn(a.buf.data(), a.step(), {sh.w, sh.h}, k.buf.data(), k.step(), {sh.kw, sh.kh}, got.data(), dw * sh.ch,
                   div, alg, buf.data()),
                StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
      EXPECT_EQ(got, want) << "8u";
    }
  }
}

TEST(Conv, EightBitOneChannelValidRowsInFloat) {
  // The row method (kernels under 3 columns or results under 16 pixels with
  // AlgDirect, small results of large kernels with AlgAuto) adds the exact
  // row sums as floats; sums past 2^24 carry their rounding.
  struct Shape {
    int w, h, kw, kh;
    AlgorithmWord alg;
  };
  const Shape shapes[] = {{25, 25, 20, 20, AlgAuto}, {30, 201, 2, 200, AlgDirect}, {20, 50, 10, 40, AlgDirect},
                          {40, 60, 7, 50, AlgDirect}};
  for (const Shape& sh : shapes) {
    SCOPED_TRACE(testing::Message() << sh.w << "x" << sh.h << " kernel " << sh.kw << "x" << sh.kh);
    Region<uint8_t> a(sh.w, sh.h, 1, 1, 51 + sh.w, 180, 256), k(sh.kw, sh.kh, 1, 0, 52 + sh.kh, 180, 256);
    const int dw = sh.w - sh.kw + 1;
    const int div = 65536 + 7;
    const AlgorithmWord alg = sh.alg | AlgShapeValid;
    const std::vector<uint8_t> want = validRowsModel(a, k, 1, 1.0f / static_cast<float>(div));
    ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({sh.w, sh.h}, {sh.kw, sh.kh}, Type8u, 1, alg)), 1);
    std::vector<uint8_t> got(want.size());
    ASSERT_EQ(ovkiConv_8u_C1R(a.buf.data(), a.step(), {sh.w, sh.h}, k.buf.data(), k.step(), {sh.kw, sh.kh}, got.data(),
                              dw, div, alg, buf.data()),
              StatusOk);
    EXPECT_TRUE(buf.canariesIntact());
    EXPECT_EQ(got, want);
  }
  // One result of a 2x300 kernel whose float row sums pass 2^24 and lose
  // bits: a divisor at which the float sum and the exact sum round apart.
  Region<uint8_t> a(2, 300, 1, 0, 61, 200, 256), k(2, 300, 1, 0, 62, 200, 256);
  int64_t exact = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 2; ++x) exact += static_cast<int64_t>(a.at(y, x, 0)) * k.at(299 - y, 1 - x, 0);
  int div = 0;
  for (int d = static_cast<int>(exact / 250); d < exact / 100 && div == 0; ++d) {
    const float sc = 1.0f / static_cast<float>(d);
    if (validRowsModel(a, k, 1, sc)[0] != static_cast<uint8_t>(convertSum<uint8_t>(static_cast<double>(exact), sc))) div = d;
  }
  ASSERT_NE(div, 0);
  uint8_t got = 0;
  std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({2, 300}, {2, 300}, Type8u, 1, AlgDirect | AlgShapeValid)));
  ASSERT_EQ(ovkiConv_8u_C1R(a.buf.data(), a.step(), {2, 300}, k.buf.data(), k.step(), {2, 300}, &got, 1, div,
                            AlgDirect | AlgShapeValid, buf.data()),
            StatusOk);
  EXPECT_EQ(got, validRowsModel(a, k, 1, 1.0f / static_cast<float>(div))[0]) << div;
}

TEST(Conv, SixteenBitLastRowPassPastTwoTo24) {
  // Image 14x2, kernel 5x2, one result row of 10 pixels. The last pixel of
  // channel 0 collects 2^24 from kernel row 1, then from kernel row 0 the
  // products 1, 0, 1, 0 and -2^24. Added one pair at a time onto 2^24 the
  // ones are lost (0); summed on their own first (three channels: the last
  // pixel's pass runs as a one-pixel row) or added before kernel row 1 (four
  // channels: that pass comes first) they survive (2).
  for (int ch : {3, 4}) {
    std::vector<int16_t> img(static_cast<std::size_t>(14) * 2 * ch, 0), ker(static_cast<std::size_t>(5) * 2 * ch, 0);
    auto I = [&](int x, int y) -> int16_t& { return img[(static_cast<std::size_t>(y) * 14 + x) * ch]; };
    auto K = [&](int x, int y) -> int16_t& { return ker[(static_cast<std::size_t>(y) * 5 + x) * ch]; };
    I(9, 0) = 4096;
    K(4, 1) = 4096;
    I(9, 1) = 1;
    K(4, 0) = 1;
    I(11, 1) = 1;
    K(2, 0) = 1;
    I(13, 1) = 4096;
    K(0, 0) = -4096;
    std::vector<int16_t> dst(static_cast<std::size_t>(10) * ch, 99);
    const AlgorithmWord alg = AlgDirect | AlgShapeValid;
    std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({14, 2}, {5, 2}, Type16s, ch, alg)));
    ConvFn<int16_t> fn = ch == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R;
    ASSERT_EQ(fn(img.data(), 28 * ch, {14, 2}, ker.data(), 10 * ch, {5, 2}, dst.data(), 20 * ch, 1, alg, buf.data()),
              StatusOk);
    EXPECT_EQ(dst[static_cast<std::size_t>(9) * ch], 2) << ch;
  }
}

// Three- and four-channel 16s full results, element by element: for the
// image rows i in increasing order, kernel row y - i in blocks of four pixels
// (pair sums rounded to float, low pair first for m <= 2 except channel 2
// of three at m = 2), or every product on its own for images under 4 pixels.
std::vector<int16_t> fullRows16sModel(const Region<int16_t>& a, const Region<int16_t>& k, int C, float scale) {
  const int W = a.w, H = a.h, kw = k.w, kh = k.h, dw = W + kw - 1, dh = H + kh - 1;
  std::vector<int16_t> out(static_cast<std::size_t>(dw) * dh * C);
  for (int y = 0; y < dh; ++y)
    for (int n = 0; n < dw; ++n)
      for (int c = 0; c < C; ++c) {
        float v = 0.0f;
        for (int i = std::max(0, y - kh + 1); i <= std::min(y, H - 1); ++i) {
          auto p = [&](int q) -> int64_t {
            return q < kw && n - q >= 0 && n - q < W ? static_cast<int64_t>(k.at(y - i, q, c)) * a.at(i, n - q, c) : 0;
          };
          if (W < 4) {
            for (int q = 0; q < kw; ++q) v += static_cast<float>(p(q));
            continue;
          }
          for (int b = 0; 4 * b < kw; ++b) {
            const int m = n - 4 * b;
            if (m < 0) continue;
            const float lo = static_cast<float>(p(4 * b) + p(4 * b + 1)), hi = static_cast<float>(p(4 * b + 2) + p(4 * b + 3));
            const bool hiFirst = m >= 3 || (C == 3 && c == 2 && m == 2);
            v = hiFirst ? (v + hi) + lo : (v + lo) + hi;
          }
        }
        out[(static_cast<std::size_t>(y) * dw + n) * C + c] = static_cast<int16_t>(convertSum<int16_t>(v, scale));
      }
  return out;
}

TEST(Conv, SixteenBitFullRowsBitExact) {
  struct Shape {
    int w, h, kw, kh;
  };
  const Shape shapes[] = {{4, 2, 1, 3}, {9, 3, 5, 2}, {17, 2, 9, 3}, {3, 2, 2, 4}, {12, 1, 12, 1}, {30, 4, 7, 2}};
  for (const Shape& sh : shapes)
    for (int ch : {3, 4}) {
      SCOPED_TRACE(testing::Message() << sh.w << "x" << sh.h << " kernel " << sh.kw << "x" << sh.kh << " ch " << ch);
      // Large values with cancelling signs, small results after the divisor.
      Region<int16_t> a(sh.w, sh.h, ch, 1, 71 + sh.w, -32768, 32768), k(sh.kw, sh.kh, ch, 0, 72 + sh.kh, -32768, 32768);
      const int div = 1 << 20;
      const std::vector<int16_t> want = fullRows16sModel(a, k, ch, 1.0f / static_cast<float>(div));
      const int dw = sh.w + sh.kw - 1;
      ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({sh.w, sh.h}, {sh.kw, sh.kh}, Type16s, ch, AlgDirect)), 1);
      std::vector<int16_t> got(want.size());
      ConvFn<int16_t> fn = ch == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R;
      ASSERT_EQ(fn(a.buf.data(), a.step(), {sh.w, sh.h}, k.buf.data(), k.step(), {sh.kw, sh.kh}, got.data(), dw * ch * 2,
                   div, AlgDirect, buf.data()),
                StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
      EXPECT_EQ(got, want);
    }
}

TEST(Conv, SixteenBitFullPairOrderPastTwoTo24) {
  // One image row of 8 pixels and one kernel row of 8: result pixel n gets,
  // for kernel blocks b = 0, 1 (m = n - 4b), the low pair k(4b) a(m) +
  // k(4b + 1) a(m - 1) and the high pair k(4b + 2) a(m - 2) + k(4b + 3) a(m - 3),
  // low first for m <= 2 (high first for three-channel channel 2 at m = 2),
  // high first from m = 3 on.
  auto run = [](int ch, const std::vector<std::pair<int, int>>& img, const std::vector<std::pair<int, int>>& ker, int n) {
    std::vector<int16_t> a(static_cast<std::size_t>(8) * ch, 0), k(static_cast<std::size_t>(8) * ch, 0);
    for (int c : {0, ch - 1}) {
      for (const auto& e : img) a[static_cast<std::size_t>(e.first) * ch + c] = static_cast<int16_t>(e.second);
      for (const auto& e : ker) k[static_cast<std::size_t>(e.first) * ch + c] = static_cast<int16_t>(e.second);
    }
    std::vector<int16_t> d(static_cast<std::size_t>(15) * ch, 99);
    std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({8, 1}, {8, 1}, Type16s, ch, AlgDirect)));
    ConvFn<int16_t> fn = ch == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R;
    EXPECT_EQ(fn(a.data(), 16 * ch, {8, 1}, k.data(), 16 * ch, {8, 1}, d.data(), 30 * ch, 1, AlgDirect, buf.data()), StatusOk);
    return std::make_pair(d[static_cast<std::size_t>(n) * ch], d[static_cast<std::size_t>(n) * ch + ch - 1]);
  };
  // Pixel 7: high 2^24, low 1, high 1, low -2^24: the ones are lost (0).
  for (int ch : {3, 4}) {
    const auto r = run(ch, {{4, 4096}, {7, 1}, {0, 1}, {3, 4096}}, {{3, 4096}, {0, 1}, {7, 1}, {4, -4096}}, 7);
    EXPECT_EQ(r.first, 0) << ch;
    EXPECT_EQ(r.second, 0) << ch;
  }
  // Pixel 6: high 2^24, low 1, then block 1 at m = 2: low -2^24 before high 1
  // (1 survives) in channel 0, high before low (0) in channel 2 of three.
  const auto r3 = run(3, {{3, 4096}, {6, 1}, {2, 4096}, {0, 1}}, {{3, 4096}, {0, 1}, {4, -4096}, {6, 1}}, 6);
  EXPECT_EQ(r3.first, 1);
  EXPECT_EQ(r3.second, 0);
  const auto r4 = run(4, {{3, 4096}, {6, 1}, {2, 4096}, {0, 1}}, {{3, 4096}, {0, 1}, {4, -4096}, {6, 1}}, 6);
  EXPECT_EQ(r4.first, 1);
  EXPECT_EQ(r4.second, 1);
}

// A second model of the three- and four-channel integer roads, written as
// the drivers call the row kernels: an accumulator row of 32-bit cells
// (integer or float bits) cleared per result row, one call per row pair, the
// last call finishing. Valid calls take the block road (16s four channels
// always; otherwise N + kW >= 12) or the short road; the 16s last result row
// has its split final pass. Full calls take the kernel row in blocks of four
// pixels, or products one by one for images under 4 pixels.
template <class T, int C>
struct RowCallModel {
  static constexpr bool k8u = std::is_same_v<T, uint8_t>;
  float scale;

  static float f(uint32_t b) { float v; std::memcpy(&v, &b, 4); return v; }
  static uint32_t b(float v) { uint32_t r; std::memcpy(&r, &v, 4); return r; }
  T finish(float v) const {
    const double q = std::nearbyint(static_cast<double>(v * scale));
    const double lo = k8u ? 0 : -32768, hi = k8u ? 255 : 32767;
    return static_cast<T>(q < lo ? lo : q > hi ? hi : q);
  }

  // Valid row kernel: N results from img, kernel row ker of n pixels.
  void valid(const T* img, int N, const T* ker, int n, uint32_t* cell, T* dst, int pending) const {
    const bool block = (!k8u && C == 4) || N + n >= 12;
    for (int x = 0; x < N; ++x)
      for (int c = 0; c < C; ++c) {
        auto p = [&](int j) { return int64_t{img[(x + j) * C + c]} * ker[(n - 1 - j) * C + c]; };
        uint32_t& u = cell[x * C + c];
        float v;
        if (block && k8u) {
          int64_t s = 0;
          for (int j = 0; j < n; ++j) s += p(j);
          u += static_cast<uint32_t>(s);
          v = static_cast<float>(static_cast<int32_t>(u));
        } else if (block) {
          v = f(u);
          for (int j = 0; j < n; j += 4) {
            const int m = std::min(4, n - j);
            v += static_cast<float>(m >= 2 ? p(j) + p(j + 1) : p(j));
            if (m == 3) v += static_cast<float>(p(j + 2));
            if (m == 4) v += static_cast<float>(p(j + 2) + p(j + 3));
          }
          u = b(v);
        } else {
          float r = 0.0f;
          if (k8u) {
            int64_t s = 0;
            for (int j = 0; j < n; ++j) s += p(j);
            r = static_cast<float>(s);
          } else {
            int j = 0;
            for (; j + 4 <= n; j += 4) {
              r += static_cast<float>(p(j) + p(j + 1));
              r += static_cast<float>(p(j + 2) + p(j + 3));
            }
            for (; j < n; ++j) r += static_cast<float>(p(j));
          }
          v = f(u) + r;
          u = b(v);
        }
        if (pending == 1) dst[x * C + c] = finish(v);
      }
  }
  // Per-pixel valid kernel of four-channel 16s rows.
  void validPx(const T* img, int N, const T* ker, int n, uint32_t* cell, T* dst, int pending) const {
    for (int e = 0; e < N * C; ++e) {
      float s = 0.0f;
      for (int j = 0; j < n; ++j) s += static_cast<float>(int64_t{img[(e / C + j) * C + e % C]} * ker[(n - 1 - j) * C + e % C]);
      const float v = f(cell[e]) + s;
      cell[e] = b(v);
      if (pending < 2) dst[e] = finish(v);
    }
  }
  // Full row kernel: first row a of W pixels, second row k of n pixels.
  void full(const T* a, int W, const T* k, int n, uint32_t* cell, int remaining, T* dst) const {
    for (int x = 0; x < W + n - 1; ++x)
      for (int c = 0; c < C; ++c) {
        auto p = [&](int q) -> int64_t {
          const int j = x - q;
          return q < n && j >= 0 && j < W ? int64_t{k[q * C + c]} * a[j * C + c] : 0;
        };
        uint32_t& u = cell[x * C + c];
        float v = f(u);
        if (W < 4) {
          for (int q = 0; q < n; ++q) {
            if (k8u) u += static_cast<uint32_t>(p(q));
            else v += static_cast<float>(p(q));
          }
        } else {
          for (int bl = 0; 4 * bl < n; ++bl) {
            const int m = x - 4 * bl;
            const int64_t lo = p(4 * bl) + p(4 * bl + 1), hi = p(4 * bl + 2) + p(4 * bl + 3);
            if (k8u) {
              u += static_cast<uint32_t>(lo + hi);
            } else if (m >= 3 || (C == 3 && c == 2 && m == 2)) {
              v += static_cast<float>(hi);
              v += static_cast<float>(lo);
            } else {
              v += static_cast<float>(lo);
              v += static_cast<float>(hi);
            }
          }
        }
        if (!k8u) u = b(v);
        if (remaining != 0) continue;
        if (k8u && W < 4) {
          const float s = static_cast<float>(u) * scale;
          dst[x * C + c] = s > 255.0f ? 255 : s <= 0.0f ? 0 : static_cast<T>(s + 0.5f);
        } else {
          dst[x * C + c] = finish(k8u ? static_cast<float>(static_cast<int32_t>(u)) : v);
        }
      }
  }

  std::vector<T> run(const Region<T>& im, const Region<T>& ke, bool isValid) const {
    const int W = im.w, H = im.h, kw = ke.w, kh = ke.h;
    const int dW = isValid ? W - kw + 1 : W + kw - 1, dH = isValid ? H - kh + 1 : H + kh - 1;
    std::vector<T> out(static_cast<std::size_t>(dW) * dH * C);
    std::vector<uint32_t> cells(static_cast<std::size_t>(dW + 4) * C);
    auto I = [&](int r) { return &im.buf[static_cast<std::size_t>(r) * im.stride]; };
    auto K = [&](int r) { return &ke.buf[static_cast<std::size_t>(r) * ke.stride]; };
    for (int y = 0; y < dH; ++y) {
      std::fill(cells.begin(), cells.end(), 0u);
      T* d = &out[static_cast<std::size_t>(y) * dW * C];
      if (!isValid) {
        const int i0 = std::max(0, y - kh + 1), i1 = std::min(y, H - 1);
        for (int i = i0; i <= i1; ++i) full(I(i), W, K(y - i), kw, cells.data(), i1 - i, d);
        continue;
      }
      const int last = (dW - 1) * C;
      if (!k8u && y == dH - 1 && C == 3 && dW > 1) {
        for (int i = 0; i + 1 < kh; ++i) valid(I(y + i), dW, K(kh - 1 - i), kw, cells.data(), d, kh - i);
        uint32_t copy[3] = {cells[last], cells[last + 1], cells[last + 2]};
        valid(I(H - 1) + last, 1, K(0), kw, copy, d + last, 1);
        valid(I(H - 1), dW - 1, K(0), kw, cells.data(), d, 1);
      } else if (!k8u && y == dH - 1 && C == 4) {
        if (dW == 1) {
          validPx(I(H - 1), 1, K(0), kw, cells.data(), d, kh);
        } else {
          uint32_t four[4] = {0, 0, 0, 0};
          validPx(I(H - 1) + last, 1, K(0), kw, four, d + last, kh);
          valid(I(H - 1), dW - 1, K(0), kw, cells.data(), d, kh);
          std::memcpy(&cells[last], four, sizeof four);
        }
        for (int i = 0; i + 1 < kh; ++i) valid(I(y + i), dW, K(kh - 1 - i), kw, cells.data(), d, kh - 1 - i);
      } else {
        for (int i = 0; i < kh; ++i) valid(I(y + i), dW, K(kh - 1 - i), kw, cells.data(), d, kh - i);
      }
    }
    return out;
  }
};

template <class T, int C>
void rowRoadCase(int w, int h, int kw, int kh, bool isValid, int divisor, int data) {
  SCOPED_TRACE(testing::Message() << (std::is_same_v<T, uint8_t> ? "8u" : "16s") << " C" << C << " " << w << "x" << h
                                  << " kernel " << kw << "x" << kh << (isValid ? " valid" : " full") << " div "
                                  << divisor << " data " << data);
  // data 0: random over the range; 1: values of 4096 and small ones, whose
  // partial float sums pass 2^24 and lose the small ones by their order;
  // 2: every sample at the bottom (16s) or top (8u) of the range.
  Region<T> a(w, h, C, 0, 300 + w * 3 + h + C + data, std::is_same_v<T, uint8_t> ? 0 : -32768,
              std::is_same_v<T, uint8_t> ? 256 : 32768);
  Region<T> k(kw, kh, C, 1, 400 + kw * 5 + kh + C + data, std::is_same_v<T, uint8_t> ? 0 : -32768,
              std::is_same_v<T, uint8_t> ? 256 : 32768);
  std::mt19937 g(static_cast<unsigned>(w * 31 + kw * 7 + data));
  for (Region<T>* r : {&a, &k})
    for (int y = 0; y < r->h; ++y)
      for (int x = 0; x < r->w; ++x)
        for (int c = 0; c < C; ++c) {
          T& v = r->at(y, x, c);
          if (data == 1) {
            const int pick = static_cast<int>(g() % 6);
            v = static_cast<T>(pick == 0 ? 4096 : pick == 1 && std::is_same_v<T, int16_t> ? -4096 : static_cast<int>(g() % 4));
          } else if (data == 2) {
            v = std::is_same_v<T, uint8_t> ? T(255) : static_cast<T>(-32768);
          }
        }
  const float scale = 1.0f / static_cast<float>(divisor);
  const std::vector<T> want = RowCallModel<T, C>{scale}.run(a, k, isValid);
  const int dW = isValid ? w - kw + 1 : w + kw - 1;
  const AlgorithmWord alg = AlgDirect | (isValid ? AlgShapeValid : AlgShapeFull);
  const DataTypeCode type = std::is_same_v<T, uint8_t> ? Type8u : Type16s;
  ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({w, h}, {kw, kh}, type, C, alg)), 1);
  Guarded<T> got(want.size());
  ConvFn<T> fn;
  if constexpr (std::is_same_v<T, uint8_t>)
    fn = C == 3 ? ovkiConv_8u_C3R : ovkiConv_8u_C4R;
  else
    fn = C == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R;
  ASSERT_EQ(fn(a.buf.data(), a.step(), {w, h}, k.buf.data(), k.step(), {kw, kh}, got.data(),
               dW * C * static_cast<int>(sizeof(T)), divisor, alg, buf.data()),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  EXPECT_TRUE(got.canariesIntact());
  int bad = 0;
  for (std::size_t e = 0; e < want.size(); ++e) bad += got[e] != want[e];
  EXPECT_EQ(bad, 0) << "first " << [&] {
    for (std::size_t e = 0; e < want.size(); ++e)
      if (got[e] != want[e]) return testing::Message() << e << ": " << int{got[e]} << " want " << int{want[e]};
    return testing::Message() << "-";
  }();
}

TEST(Conv, IntegerRowRoadsAgainstTheCallModel) {
  struct Shape {
    int w, h, kw, kh;
    bool valid;
  };
  // Valid: N + kW of 11 and 12 (short and block roads) with N = 1, 2, 3;
  // kernel rows of 1 pixel; kH = 1 (the split pass alone); one-pixel results.
  // Full: images of 3 and 4 pixels, kernels of 1 and 5 pixels, wider rows.
  const Shape shapes[] = {{10, 3, 10, 2, true}, {11, 3, 10, 2, true}, {11, 2, 11, 1, true}, {11, 4, 9, 3, true},
                          {10, 4, 8, 3, true},  {7, 3, 1, 1, true},   {7, 4, 1, 3, true},   {20, 1, 5, 1, true},
                          {5, 3, 5, 2, true},   {40, 6, 7, 3, true},  {33, 5, 13, 4, true}, {3, 2, 3, 2, false},
                          {3, 2, 2, 3, false},  {4, 2, 1, 1, false},  {9, 2, 5, 2, false},  {17, 3, 9, 3, false},
                          {6, 1, 6, 1, false},  {30, 4, 7, 2, false}, {12, 2, 5, 4, false}, {70, 5, 5, 3, false}, {80, 12, 25, 9, false}};
  for (const Shape& s : shapes)
    for (int data = 0; data < 3; ++data)
      for (int divisor : {1, -1, 3}) {
        // 16s random data with scale 1 saturates nearly everywhere: larger
        // divisors keep the results in range.
        const int d16 = data == 0 ? divisor * (1 << 20) : divisor;
        // 8u: divisors near the sums' scale keep the results off 255.
        const int n = s.kw * s.kh;
        const int d8 = divisor * (data == 0 ? 64 * n : data == 1 ? 1 + n / 64 : 255 * n);
        rowRoadCase<int16_t, 3>(s.w, s.h, s.kw, s.kh, s.valid, d16, data);
        rowRoadCase<int16_t, 4>(s.w, s.h, s.kw, s.kh, s.valid, d16, data);
        rowRoadCase<uint8_t, 3>(s.w, s.h, s.kw, s.kh, s.valid, d8, data);
        rowRoadCase<uint8_t, 4>(s.w, s.h, s.kw, s.kh, s.valid, d8, data);
      }
  // 8u sums past 2^24: the float accumulator of the short road rounds.
  for (bool shortRoad : {true, false}) {
    rowRoadCase<uint8_t, 3>(shortRoad ? 10 : 11, 40, 10, 30, true, 77777, 0);
    rowRoadCase<uint8_t, 4>(shortRoad ? 10 : 11, 40, 10, 30, true, 77777, 2);
  }
}

TEST(Conv, IntegerEdgeValues) {
  // 16s rows of -32768 with a kernel of -32768, scale 1: every sum is 2^30
  // or more and gives 32767; divisor -1 turns a sum of -32768 into 32767;
  // 8u with a negative divisor gives 0.
  for (bool isValid : {false, true})
    for (int ch : {1, 3, 4}) {
      SCOPED_TRACE(testing::Message() << (isValid ? "valid" : "full") << " C" << ch);
      const int w = 6, h = 3, kw = 4, kh = 2;
      const int dW = isValid ? w - kw + 1 : w + kw - 1, dH = isValid ? h - kh + 1 : h + kh - 1;
      const AlgorithmWord alg = AlgDirect | (isValid ? AlgShapeValid : AlgShapeFull);
      ConvFn<int16_t> f16 = ch == 1 ? ovkiConv_16s_C1R : ch == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R;
      ConvFn<uint8_t> f8 = ch == 1 ? ovkiConv_8u_C1R : ch == 3 ? ovkiConv_8u_C3R : ovkiConv_8u_C4R;
      std::vector<uint8_t> buf(static_cast<std::size_t>(bufferSize({w, h}, {kw, kh}, Type16s, ch, alg)) + 64);
      std::vector<int16_t> a(static_cast<std::size_t>(w) * h * ch, -32768), k(static_cast<std::size_t>(kw) * kh * ch, -32768);
      std::vector<int16_t> d(static_cast<std::size_t>(dW) * dH * ch, 0);
      ASSERT_EQ(f16(a.data(), w * ch * 2, {w, h}, k.data(), kw * ch * 2, {kw, kh}, d.data(), dW * ch * 2, 1, alg, buf.data()),
                StatusOk);
      EXPECT_EQ(std::count(d.begin(), d.end(), int16_t{32767}), static_cast<long>(d.size()));
      // A kernel of a single 1 at its first pixel passes the image through.
      std::fill(k.begin(), k.end(), int16_t{0});
      for (int c = 0; c < ch; ++c) k[c] = 1;
      ASSERT_EQ(f16(a.data(), w * ch * 2, {w, h}, k.data(), kw * ch * 2, {kw, kh}, d.data(), dW * ch * 2, -1, alg, buf.data()),
                StatusOk);
      // Valid: every window holds one -32768 under the 1; full: the first
      // pixel does, the last row's last pixel lies beyond the image.
      for (int c = 0; c < ch; ++c) {
        EXPECT_EQ(d[c], 32767) << c;
        EXPECT_EQ(d[d.size() - ch + c], isValid ? 32767 : 0) << c;
      }
      std::vector<uint8_t> buf8(static_cast<std::size_t>(bufferSize({w, h}, {kw, kh}, Type8u, ch, alg)) + 64);
      std::vector<uint8_t> a8(a.size(), 200), k8(k.size(), 100), d8(d.size(), 7);
      ASSERT_EQ(f8(a8.data(), w * ch, {w, h}, k8.data(), kw * ch, {kw, kh}, d8.data(), dW * ch, -3, alg, buf8.data()),
                StatusOk);
      EXPECT_EQ(std::count(d8.begin(), d8.end(), uint8_t{0}), static_cast<long>(d8.size()));
    }
}

TEST(Conv, EightBitValidFilterDivisions) {
  // One-channel 8u valid shapes of kernels 3 or more wide and results 16 or
  // more wide: exact integer sums (here past 2^24), divided by a shift with
  // ties to even for divisors 2^n, else the float sum times the scale,
  // rounded to nearest; saturated. Work buffers at odd addresses.
  struct Shape {
    int w, h, kw, kh;
  };
  const Shape shapes[] = {{120, 24, 25, 20}, {18, 3, 3, 1}, {83, 5, 4, 2}, {51, 9, 13, 9}};
  for (const Shape& sh : shapes)
    for (int divisor : {1, 2, 4, 1 << 17, 3, 100003, -2, -7}) {
      SCOPED_TRACE(testing::Message() << sh.w << "x" << sh.h << " kernel " << sh.kw << "x" << sh.kh << " div " << divisor);
      Region<uint8_t> a(sh.w, sh.h, 1, 3, 90 + sh.w, 0, 256), k(sh.kw, sh.kh, 1, 1, 91 + sh.kh, 150, 256);
      const int dw = sh.w - sh.kw + 1, dh = sh.h - sh.kh + 1;
      const float scale = 1.0f / static_cast<float>(divisor);
      std::vector<uint8_t> want(static_cast<std::size_t>(dw) * dh);
      for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
          int64_t s = 0;
          for (int i = 0; i < sh.kh; ++i)
            for (int j = 0; j < sh.kw; ++j) s += int64_t{a.at(y + i, x + j, 0)} * k.at(sh.kh - 1 - i, sh.kw - 1 - j, 0);
          int64_t q;
          if (divisor > 1 && (divisor & (divisor - 1)) == 0) {
            q = s / divisor;
            const int64_t r = s - q * divisor;
            q += 2 * r > divisor || (2 * r == divisor && (q & 1)) ? 1 : 0;
          } else {
            q = static_cast<int64_t>(std::nearbyint(static_cast<float>(s) * scale));
          }
          want[static_cast<std::size_t>(y) * dw + x] = static_cast<uint8_t>(q < 0 ? 0 : q > 255 ? 255 : q);
        }
      const AlgorithmWord alg = AlgDirect | AlgShapeValid;
      ovktest::GuardedBytes buf(static_cast<std::size_t>(bufferSize({sh.w, sh.h}, {sh.kw, sh.kh}, Type8u, 1, alg)) + 1, 3);
      std::vector<uint8_t> got(want.size(), 7);
      ASSERT_EQ(ovkiConv_8u_C1R(a.buf.data(), a.step(), {sh.w, sh.h}, k.buf.data(), k.step(), {sh.kw, sh.kh}, got.data(), dw,
                                divisor, alg, buf.data() + 1),
                StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
      EXPECT_EQ(got, want);
    }
}

TEST(Conv, WorkBufferAtAnyAlignment) {
  // The same FFT results from work buffers 0, 1 and 4 bytes off alignment.
  Region<float> a(45, 37, 3, 0, 5, -1, 1), k(20, 21, 3, 0, 6, -1, 1);
  const int dw = 64, dh = 57;
  const AlgorithmWord alg = AlgFft;
  const int bytes = bufferSize({45, 37}, {20, 21}, Type32f, 3, alg);
  std::vector<std::vector<float>> res;
  for (std::size_t off : {0, 1, 4}) {
    ovktest::GuardedBytes buf(static_cast<std::size_t>(bytes), off);
    std::vector<float> d(static_cast<std::size_t>(dw) * dh * 3);
    ASSERT_EQ(ovkiConv_32f_C3R(a.buf.data(), a.step(), {45, 37}, k.buf.data(), k.step(), {20, 21}, d.data(), dw * 12, alg,
                               buf.data()),
              StatusOk);
    EXPECT_TRUE(buf.canariesIntact());
    res.push_back(d);
  }
  EXPECT_EQ(res[0], res[1]);
  EXPECT_EQ(res[0], res[2]);
}

TEST(Conv, BufferSizes) {
  auto size = [](ImageSize a, ImageSize b, DataTypeCode t, int ch, AlgorithmWord alg) {
    int n = -5;
    const StatusCode st = ovkiConvGetBufferSize(a, b, t, ch, alg, &n);
    return std::make_pair(static_cast<int>(st), n);
  };
  EXPECT_EQ(size({20, 20}, {5, 5}, Type8u, 1, AlgAuto | AlgShapeValid), std::make_pair(static_cast<int>(StatusOk), 528));
  EXPECT_EQ(size({3, 3}, {3, 3}, Type8u, 1, AlgAuto), std::make_pair(static_cast<int>(StatusOk), 128));
  EXPECT_EQ(size({30, 30}, {5, 5}, Type32f, 1, AlgAuto), std::make_pair(static_cast<int>(StatusOk), 64));
  EXPECT_EQ(size({30, 30}, {5, 5}, Type32f, 3, AlgDirect | AlgShapeValid), std::make_pair(static_cast<int>(StatusOk), 64));
  // The automatic choice: 70x70 results with an 11x11 kernel go to the FFT,
  // with 10x12 or with 69x70 results they stay direct.
  EXPECT_GT(size({60, 60}, {11, 11}, Type8u, 1, AlgAuto).second, 10000);
  EXPECT_EQ(size({61, 59}, {10, 12}, Type8u, 1, AlgAuto), std::make_pair(static_cast<int>(StatusOk), 320 + 64));
  EXPECT_EQ(size({59, 60}, {11, 11}, Type8u, 1, AlgAuto), std::make_pair(static_cast<int>(StatusOk), 320 + 64));
  for (int ch : {0, 2, 5, -1}) EXPECT_EQ(size({3, 3}, {3, 3}, Type8u, ch, AlgAuto), std::make_pair(static_cast<int>(StatusBadChannelNumber), -5));
  EXPECT_EQ(size({3, 3}, {3, 3}, Type16u, 1, AlgShapeValid), std::make_pair(static_cast<int>(StatusBadDataType), 0));
  EXPECT_EQ(size({3, 3}, {3, 3}, Type16u, 1, AlgShapeSame), std::make_pair(static_cast<int>(StatusBadAlgorithmWord), 0));
  EXPECT_EQ(size({5, 3}, {3, 5}, Type8u, 1, AlgShapeValid), std::make_pair(static_cast<int>(StatusBadSize), 0));
  EXPECT_EQ(size({3, 3}, {3, 3}, Type8u, 1, 3), std::make_pair(static_cast<int>(StatusBadAlgorithmWord), -5));
  EXPECT_EQ(size({0, 3}, {3, 3}, Type8u, 1, AlgAuto), std::make_pair(static_cast<int>(StatusBadSize), -5));
  EXPECT_EQ(ovkiConvGetBufferSize({3, 3}, {3, 3}, Type8u, 1, AlgAuto, nullptr), StatusNullPointer);
}

TEST(Conv, Errors) {
  Region<uint8_t> a(6, 5, 1, 0, 1, 0, 256), k(3, 3, 1, 0, 2, 0, 256);
  Guarded<uint8_t> dst(8 * 7);
  std::vector<uint8_t> buf(4096);
  dst.snapshot();
  const uint8_t* p = a.buf.data();
  const uint8_t* q = k.buf.data();
  uint8_t* d = dst.data();
  uint8_t* b = buf.data();
  auto call = [&](const uint8_t* x, int xs, ImageSize xz, const uint8_t* y, int ys, ImageSize yz, uint8_t* z, int zs,
                  int div, AlgorithmWord alg, uint8_t* bb) { return ovkiConv_8u_C1R(x, xs, xz, y, ys, yz, z, zs, div, alg, bb); };
  EXPECT_EQ(call(nullptr, 6, {6, 5}, q, 3, {3, 3}, d, 8, 1, 0, b), StatusNullPointer);
  EXPECT_EQ(call(p, 6, {6, 5}, nullptr, 3, {3, 3}, d, 8, 1, 0, b), StatusNullPointer);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, nullptr, 8, 1, 0, b), StatusNullPointer);
  EXPECT_EQ(call(p, 6, {0, 5}, q, 3, {3, 3}, d, 8, 1, 0, b), StatusBadSize);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, -2}, d, 8, 1, 0, b), StatusBadSize);
  EXPECT_EQ(call(p, 0, {6, 5}, q, 3, {3, 3}, d, 8, 1, 0, b), StatusBadStep);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, d, 0, 0, 0, b), StatusBadStep);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, d, 8, 1, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, d, 8, 0, 0, b), StatusZeroDivisor);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, d, 8, 1, 3, b), StatusBadAlgorithmWord);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, d, 8, 1, AlgShapeSame, b), StatusBadAlgorithmWord);
  EXPECT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, d, 8, 1, 0x30000, b), StatusBadAlgorithmWord);
  EXPECT_EQ(call(p, 6, {5, 3}, q, 3, {3, 5}, d, 8, 1, AlgShapeValid, b), StatusBadSize);
  EXPECT_TRUE(dst.unchanged());
  float f[4] = {1, 2, 3, 4}, g[16] = {};
  EXPECT_EQ(ovkiConv_32f_C1R(f, 8, {2, 2}, f, 8, {2, 2}, g, 12, AlgAuto, nullptr), StatusNullPointer);
  // Normalisation bits are ignored.
  std::vector<uint8_t> r1(8 * 7), r2(8 * 7);
  ASSERT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, r1.data(), 8, 2, AlgAuto, b), StatusOk);
  ASSERT_EQ(call(p, 6, {6, 5}, q, 3, {3, 3}, r2.data(), 8, 2, AlgAuto | AlgNormA | 0x5000000, b), StatusOk);
  EXPECT_EQ(r1, r2);
}

}  // namespace
