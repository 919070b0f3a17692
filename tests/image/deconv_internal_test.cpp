// Deconvolutions: the kernel-weighted frame on its own, then both
// deconvolutions through their entries against double-precision models of
// the same algorithm (FFTW for the model's transforms), their edge cases and
// every check.
#include <gtest/gtest.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "../common/guarded.h"
#include "image/transform/deconv/frame.h"
#include "ovki.h"

namespace {

using ovk::image::deconv::owniDeconvFillFrame_32f;

// A fixed seed makes a failure repeatable with the same standard library; the distribution's exact
// values may differ between libraries. The default range is strictly positive, which keeps the
// Lucy-Richardson ratios away from zero divisors. Pass lo and hi to get negative pixels.
std::vector<float> randomImage(size_t n, unsigned seed, float lo = 0.5f, float hi = 2.0f) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> d(lo, hi);
  std::vector<float> v(n);
  for (auto& x : v) x = d(g);
  return v;
}

// Row-major Gaussian whose taps are divided by their sum, so blurring keeps the brightness. For
// even K the peak falls between taps: K = 4 centres at 1.5 and the four middle taps are equal.
std::vector<float> gaussian(int K, float sigma) {
  std::vector<float> k(size_t(K) * K);
  float s = 0;
  const float c = (K - 1) / 2.0f;
  for (int r = 0; r < K; ++r)
    for (int t = 0; t < K; ++t) s += k[r * K + t] = std::exp(-((r - c) * (r - c) + (t - c) * (t - c)) / (2 * sigma * sigma));
  for (auto& x : k) x /= s;
  return k;
}

// Frame of a W x H image in a float plane of stride W + K - 1; image cells
// hold -1 so that only the frame is seen to be written.
std::vector<float> frame(const std::vector<float>& img, int W, int H, const std::vector<float>& k, int K, float thr = 1e-6f) {
  // The image starts at (p, p), which leaves p cells of frame before it and K - 1 - p after it.
  // For K = 2 that is one before and none after.
  const int S = W + K - 1, p = K / 2;
  // The fill of -7 marks cells nobody wrote, while the image cells get -1. A gap in the frame
  // therefore looks different from an untouched image cell.
  std::vector<float> plane(size_t(S) * (H + K - 1), -7.0f);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) plane[size_t(p + y) * S + p + x] = -1.0f;
  // The plane's stride is given in floats but the image step in bytes, hence W * 4.
  owniDeconvFillFrame_32f<1>(plane.data(), S, img.data(), W * 4, {W, H}, 1, 0, k.data(), 1, K, thr);
  return plane;
}

// With all taps 1 the expected factors are plain counts: taps landing on the image when the kernel
// is centred on the frame cell, over the same count at the nearest image pixel. For K = 3 a corner
// gives 1 / 4 and an edge 3 / 6. The pixels all differ, so taking the wrong neighbour shows up.
TEST(DeconvFrame, OnesKernels) {
  const int W = 6, H = 5;
  std::vector<float> img(W * H);
  for (int i = 0; i < W * H; ++i) img[i] = float(i + 1);
  auto g = [&](int y, int x) { return img[y * W + x]; };
  {
    const std::vector<float> ones(9, 1.0f);
    const std::vector<float> f = frame(img, W, H, ones, 3);
    const int S = W + 2;
    // Addresses the framed plane, where image pixel (y, x) sits at (1 + y, 1 + x) for K = 3 and at
    // (2 + y, 2 + x) for K = 5.
    auto at = [&](int r, int c) { return f[size_t(r) * S + c]; };
    EXPECT_FLOAT_EQ(at(0, 0), g(0, 0) / 4);
    EXPECT_FLOAT_EQ(at(0, S - 1), g(0, W - 1) / 4);
    EXPECT_FLOAT_EQ(at(H + 1, 0), g(H - 1, 0) / 4);
    EXPECT_FLOAT_EQ(at(H + 1, S - 1), g(H - 1, W - 1) / 4);
    for (int x = 0; x < W; ++x) {
      EXPECT_FLOAT_EQ(at(0, 1 + x), g(0, x) / 2) << x;
      EXPECT_FLOAT_EQ(at(H + 1, 1 + x), g(H - 1, x) / 2) << x;
    }
    for (int y = 0; y < H; ++y) {
      EXPECT_FLOAT_EQ(at(1 + y, 0), g(y, 0) / 2) << y;
      EXPECT_FLOAT_EQ(at(1 + y, S - 1), g(y, W - 1) / 2) << y;
    }
  }
  {
    const std::vector<float> ones(25, 1.0f);
    const std::vector<float> f = frame(img, W, H, ones, 5);
    const int S = W + 4;
    auto at = [&](int r, int c) { return f[size_t(r) * S + c]; };
    // Corners: diagonal neighbour 4/9, outermost 1/9, all four alike.
    EXPECT_FLOAT_EQ(at(1, 1), g(0, 0) * 4 / 9);
    // Centred on the outermost corner cell the kernel covers one image pixel, against 3 x 3 at the
    // image's own corner, giving 1 / 9. One step closer it covers 2 x 2, giving 4 / 9.
    EXPECT_FLOAT_EQ(at(0, 0), g(0, 0) / 9);
    EXPECT_FLOAT_EQ(at(1, S - 2), g(0, W - 1) * 4 / 9);
    EXPECT_FLOAT_EQ(at(0, S - 1), g(0, W - 1) / 9);
    EXPECT_FLOAT_EQ(at(H + 2, 1), g(H - 1, 0) * 4 / 9);
    EXPECT_FLOAT_EQ(at(H + 3, S - 1), g(H - 1, W - 1) / 9);
    // Bands two pixels from the corners: 2/3 next to the image, 1/3 outside.
    for (int x = 2; x < W - 2; ++x) {
      // In these columns all five kernel columns land on the image, so only rows matter: 2 of them
      // against 3 at the border pixel, or 10 / 15. The outer row keeps 1 of 3.
      EXPECT_FLOAT_EQ(at(1, 2 + x), g(0, x) * 2 / 3) << x;
      EXPECT_FLOAT_EQ(at(0, 2 + x), g(0, x) / 3) << x;
      EXPECT_FLOAT_EQ(at(H + 2, 2 + x), g(H - 1, x) * 2 / 3) << x;
      EXPECT_FLOAT_EQ(at(H + 3, 2 + x), g(H - 1, x) / 3) << x;
    }
    // With H = 5 this visits only y = 2, the single row at least two pixels from both corners.
    for (int y = 2; y < H - 2; ++y) {
      EXPECT_FLOAT_EQ(at(2 + y, 1), g(y, 0) * 2 / 3);
      EXPECT_FLOAT_EQ(at(2 + y, S - 1), g(y, W - 1) / 3);
    }
  }
}

TEST(DeconvFrame, SmallAndDegenerateKernels) {
  const std::vector<float> img = {3, 4, 5, 6};
  // K 1: nothing written.
  std::vector<float> one = {2.0f};
  std::vector<float> f = frame(img, 2, 2, one, 1);
  // For K = 1 the plane is just the 2 x 2 image, so all four cells must still hold -1.
  EXPECT_EQ(f, std::vector<float>(4, -1.0f));
  // K 2: the top-left corner, the top row and the left column only.
  std::vector<float> k2 = {1, 2, 3, 4};
  f = frame(img, 2, 2, k2, 2);
  // The plane is 3 x 3, with the image in cells 4, 5, 7 and 8, the top row in 0 to 2 and the left
  // column in 3 and 6.
  ASSERT_EQ(f.size(), 9u);
  // Top band numerators take the mirrored column range, left band ones the
  // normaliser's own row range.
  EXPECT_FLOAT_EQ(f[0], 3.0f * 4 / 10);
  // The normaliser is 2 + 4, the kernel's second column, but the numerator is the 3 from the first
  // column, which is the mirroring described above. The next cell has it the other way round: 4
  // over 1 + 3.
  EXPECT_FLOAT_EQ(f[1], 3.0f * 3 / 6);
  EXPECT_FLOAT_EQ(f[2], 4.0f * 4 / 4);
  // Here numerator and normaliser share the kernel row: 4 over 3 + 4. One row down they are 2 over
  // 1 + 2.
  EXPECT_FLOAT_EQ(f[3], 3.0f * 4 / 7);
  EXPECT_FLOAT_EQ(f[6], 5.0f * 2 / 3);
  for (int i : {4, 5, 7, 8}) EXPECT_EQ(f[i], -1.0f) << i;
  // An even K with a one-pixel-wide image: empty column range, zeros.
  const std::vector<float> col = {2, 3, 4};
  f = frame(col, 1, 3, k2, 2);
  // Cell 1 lies directly above the only column's first pixel. With no taps to sum, it must come
  // out as 0 and not as a NaN.
  EXPECT_EQ(f[1], 0.0f);
  // Zero kernel: every normaliser guarded, every frame value 0.
  const std::vector<float> zero(9, 0.0f);
  f = frame(img, 2, 2, zero, 3);
  for (size_t i = 0; i < f.size(); ++i) {
    // Skips the image cells. A frame cell that was never written would hold -7 and fail, so the
    // loop also proves that the whole frame was filled.
    if (f[i] != -1.0f) {
      EXPECT_EQ(f[i], 0.0f) << i;
    }
  }
}

// Channel c of an interleaved image as a plane.
std::vector<float> channel(const std::vector<float>& v, int ch, int c) {
  std::vector<float> o(v.size() / ch);
  for (size_t i = 0; i < o.size(); ++i) o[i] = v[i * ch + c];
  return o;
}

// Observed grid of a run: the image at (p, p) and its frame, stride W + K - 1.
std::vector<double> observed(const std::vector<float>& img, int W, int H, const std::vector<float>& k, int K, float thr,
                             int S, int rows) {
  const int p = K / 2;
  // Cells beyond the framed image stay 0. This matters for the FFT model, whose T x T block can be
  // larger than W + K - 1 by H + K - 1.
  std::vector<float> plane(size_t(S) * rows, 0.0f);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) plane[size_t(p + y) * S + p + x] = img[size_t(y) * W + x];
  // The models take their frame from the library's own routine, so they do not check it
  // independently. The DeconvFrame tests do that, and a failure there should be looked at first.
  owniDeconvFillFrame_32f<1>(plane.data(), S, img.data(), W * 4, {W, H}, 1, 0, k.data(), 1, K, thr);
  return std::vector<double>(plane.begin(), plane.end());
}

// Double model of the FFT deconvolution of one channel.
std::vector<double> modelFft(const std::vector<float>& img, int W, int H, const std::vector<float>& k, int K, int order,
                             float thr) {
  const int T = 1 << order;
  const size_t n = size_t(T) * T;
  // The stride passed is T, so the framed image sits in the top-left of the transform block. W + K
  // - 1 and H + K - 1 must not exceed T or the writes would leave the plane.
  const std::vector<double> blk = observed(img, W, H, k, K, thr, T, T);
  std::vector<fftw_complex> a(n), fa(n), b(n), fb(n);
  for (size_t i = 0; i < n; ++i) a[i][0] = blk[i], a[i][1] = 0, b[i][0] = b[i][1] = 0;
  for (int r = 0; r < K; ++r)
    for (int t = 0; t < K; ++t) {
      const float v = k[size_t(r) * K + t];
      // The kernel is stored from (0, 0) rather than centred, which shifts the result by (p, p).
      // Taps at or below the threshold in magnitude count as zero.
      b[size_t(r) * T + t][0] = std::fabs(v) > thr ? v : 0.0;
    }
  // FFTW_ESTIMATE plans without touching the arrays, so the data filled in above survives.
  // Stronger planning flags such as FFTW_MEASURE would overwrite it.
  fftw_plan pa = fftw_plan_dft_2d(T, T, a.data(), fa.data(), FFTW_FORWARD, FFTW_ESTIMATE);
  fftw_plan pb = fftw_plan_dft_2d(T, T, b.data(), fb.data(), FFTW_FORWARD, FFTW_ESTIMATE);
  // The inverse writes back into a, which is fine once the forward plan has consumed it, so the
  // plans must run in this order with the spectral division in between.
  fftw_plan pi = fftw_plan_dft_2d(T, T, fa.data(), a.data(), FFTW_BACKWARD, FFTW_ESTIMATE);
  fftw_execute(pa);
  fftw_execute(pb);
  for (size_t i = 0; i < n; ++i) {
    double re = fb[i][0], im = fb[i][1];
    // The real and imaginary parts are cut separately, so a bin may lose one part and keep the
    // other.
    if (std::fabs(re) < thr) re = 0;
    if (std::fabs(im) < thr) im = 0;
    std::complex<double> f(1, 0);
    // Multiplying by conj(F) / |F|^2 divides by the kernel's spectrum; a bin of 2 + 0i gives 0.5.
    // Bins with neither part above the threshold keep the factor 1, so the observed spectrum
    // passes through instead of being blown up.
    if (std::fabs(re) > thr || std::fabs(im) > thr) f = std::complex<double>(re, -im) / (re * re + im * im);
    const std::complex<double> v = std::complex<double>(fa[i][0], fa[i][1]) * f;
    fa[i][0] = v.real(), fa[i][1] = v.imag();
  }
  fftw_execute(pi);
  fftw_destroy_plan(pa);
  fftw_destroy_plan(pb);
  fftw_destroy_plan(pi);
  std::vector<double> out(size_t(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // FFTW leaves the backward transform unscaled, so the T * T factor is removed here. The
      // window starts at (0, 0), not (p, p), because the uncentred kernel already moved the
      // result: a delta at (2, 2) of a 5 x 5 kernel shifts it by exactly that much.
      const double v = a[size_t(y) * T + x][0] / double(n);
      // Small outputs become 0. A NaN threshold makes the comparison false, so every output is
      // then 0.
      out[size_t(y) * W + x] = std::fabs(v) > thr ? v : 0.0;
    }
  return out;
}

// Double model of Lucy-Richardson on one channel, correcting with the
// adjoint of the blur.
std::vector<double> modelLr(const std::vector<float>& img, int W, int H, const std::vector<float>& k, int K, int iters,
                            float thr) {
  // p places the image in the grid and q anchors the blur. They agree for odd K but differ for
  // even K: 2 and 1 for K = 4. Mixing them up would go unnoticed with odd kernels.
  const int p = K / 2, q = (K - 1) / 2, gw = W + K - 1, gh = H + K - 1;
  const std::vector<double> obs = observed(img, W, H, k, K, thr, gw, gh);
  // The observation, frame included, is the first estimate.
  std::vector<double> est = obs, ratio(obs.size()), corr(obs.size());
  // Reads outside the grid count as 0, so blur and correction lose weight near the grid's edge
  // instead of wrapping round.
  auto at = [&](const std::vector<double>& v, int y, int x) {
    return y < 0 || x < 0 || y >= gh || x >= gw ? 0.0 : v[size_t(y) * gw + x];
  };
  for (int it = 0; it < iters; ++it) {
    for (int y = 0; y < gh; ++y)
      for (int x = 0; x < gw; ++x) {
        double b = 0;
        for (int r = 0; r < K; ++r)
          for (int t = 0; t < K; ++t) b += k[size_t(r) * K + t] * at(est, y + q - r, x + q - t);
        // A blurred value at or below the threshold gives a ratio of 0 rather than a huge
        // quotient.
        ratio[size_t(y) * gw + x] = std::fabs(b) > thr ? obs[size_t(y) * gw + x] / b : 0.0;
      }
    for (int y = 0; y < gh; ++y)
      for (int x = 0; x < gw; ++x) {
        double c = 0;
        for (int r = 0; r < K; ++r)
          for (int t = 0; t < K; ++t) c += k[size_t(r) * K + t] * at(ratio, y - q + r, x - q + t);
        corr[size_t(y) * gw + x] = c;
      }
    // The update runs only after all corrections are known, so each iteration works from one
    // consistent estimate. Because it multiplies, a cell that reaches 0 stays 0 for the remaining
    // iterations.
    for (size_t i = 0; i < est.size(); ++i)
      est[i] = std::fabs(est[i]) > 1.1754943e-15 && std::fabs(corr[i]) > 1.1754943e-15 ? est[i] * corr[i] : 0.0;
  }
  std::vector<double> out(size_t(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // Cuts the image back out of the grid at (p, p), dropping the frame.
      const double v = est[size_t(p + y) * gw + p + x];
      out[size_t(y) * W + x] = std::fabs(v) > thr ? v : 0.0;
    }
  return out;
}

// The tolerance is relative to the largest expected magnitude, not to each pixel, so small pixels
// next to large ones are not held to an unreachable precision. The 1e-30 floor applies when
// everything expected is 0. A failed ASSERT leaves only this helper; the calling test goes on.
void expectClose(const std::vector<float>& got, const std::vector<double>& want, double rel) {
  double scale = 0;
  for (double v : want) scale = std::max(scale, std::fabs(v));
  for (size_t i = 0; i < want.size(); ++i) ASSERT_NEAR(got[i], want[i], rel * std::max(scale, 1e-30)) << i;
}

// States of exactly the reported size ending at a guard page, at addresses
// that are not multiples of 64.
struct Fft {
  std::unique_ptr<ovktest::GuardedBytes> mem;
  // The offset of 3 must match the extra bytes allocated in init. Valid only after a successful
  // size query, since mem is null until then.
  DeconvFftState* st() { return reinterpret_cast<DeconvFftState*>(mem->data() + 3); }
  StatusCode init(int ch, const std::vector<float>& k, int K, int order, float thr) {
    int sz = 0;
    // A refused size query returns at once and allocates nothing. The test of s relies on StatusOk
    // being 0.
    if (StatusCode s = ovkiDeconvFFTGetSize_32f(ch, K, order, &sz)) return s;
    mem = std::make_unique<ovktest::GuardedBytes>(size_t(sz) + 3);
    // Any channel count other than 1 takes the three-channel entry. The kernel is expected
    // interleaved by channel in that case.
    return (ch == 1 ? ovkiDeconvFFTInit_32f_C1R : ovkiDeconvFFTInit_32f_C3R)(st(), k.data(), K, order, thr);
  }
  StatusCode run(int ch, const float* s, int ss, float* d, int ds, ImageSize r) {
    return (ch == 1 ? ovkiDeconvFFT_32f_C1R : ovkiDeconvFFT_32f_C3R)(s, ss, d, ds, r, st());
  }
};

// The Lucy-Richardson counterpart of Fft. The state is sized by the largest framed image instead
// of a transform order, and the iteration count is given per run. The misalignment here is 5
// bytes, in both st and init.
struct Lr {
  std::unique_ptr<ovktest::GuardedBytes> mem;
  DeconvLrState* st() { return reinterpret_cast<DeconvLrState*>(mem->data() + 5); }
  StatusCode init(int ch, const std::vector<float>& k, int K, ImageSize maxRoi, float thr) {
    int sz = 0;
    if (StatusCode s = ovkiDeconvLRGetSize_32f(ch, K, maxRoi, &sz)) return s;
    mem = std::make_unique<ovktest::GuardedBytes>(size_t(sz) + 5);
    return (ch == 1 ? ovkiDeconvLRInit_32f_C1R : ovkiDeconvLRInit_32f_C3R)(st(), k.data(), K, maxRoi, thr);
  }
  StatusCode run(int ch, const float* s, int ss, float* d, int ds, ImageSize r, int it) {
    return (ch == 1 ? ovkiDeconvLR_32f_C1R : ovkiDeconvLR_32f_C3R)(s, ss, d, ds, r, it, st());
  }
};

// The random part sums to 0.4 and the tap at (p, p) gains 0.6, so the total is 1. That tap
// outweighs all others together by at least 0.2, so the spectrum's magnitude stays at about 0.2 or
// more and dividing by it is stable.
std::vector<float> sharpKernel(int K) {
  // Well conditioned: most weight at (p, p), the rest spread unevenly.
  std::vector<float> k(size_t(K) * K, 0.0f);
  std::mt19937 g(K);
  std::uniform_real_distribution<float> d(0, 1);
  float s = 0;
  for (auto& x : k) s += x = d(g);
  for (auto& x : k) x = x / s * 0.4f;
  k[size_t(K / 2) * K + K / 2] += 0.6f;
  return k;
}

TEST(DeconvFft, AgainstDoubleModel) {
  struct C { int K, order, W, H; };
  // Each case fills the transform in at least one direction: 15 + 2 - 1 = 16 for order 4, 61 + 4 -
  // 1 = 64 for order 6. An image one pixel larger there would be refused.
  const C cases[] = {{1, 3, 8, 8}, {2, 4, 15, 9}, {3, 5, 30, 30}, {5, 5, 20, 28}, {4, 6, 61, 40}};
  for (const C& c : cases)
    for (int ch : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "K " << c.K << " ch " << ch);
      std::vector<float> k3(size_t(c.K) * c.K * ch);
      std::vector<std::vector<float>> kc(ch);
      for (int i = 0; i < ch; ++i) {
        // Channel i draws from size K + i and is cut back to K * K taps below, so the channels get
        // different kernels and a mixed-up channel misses its model.
        kc[i] = sharpKernel(c.K + i);
        kc[i].resize(size_t(c.K) * c.K);
        if (c.K == 1) kc[i] = {1.5f + i};
        // The three-channel entry takes its kernels interleaved like the pixels, while the models
        // want one plane per channel, so both forms are kept.
        for (size_t j = 0; j < kc[i].size(); ++j) k3[j * ch + i] = kc[i][j];
      }
      const float thr = 1e-5f;
      Fft f;
      ASSERT_EQ(f.init(ch, k3, c.K, c.order, thr), StatusOk);
      const std::vector<float> img = randomImage(size_t(c.W) * c.H * ch, c.K * 7 + ch);
      // Eight bytes of padding per row, two floats, so code that assumes tightly packed rows reads
      // the wrong pixels.
      const int step = c.W * ch * 4 + 8;
      std::vector<float> src(size_t(step / 4) * c.H), dst(src.size(), -3.0f);
      for (int y = 0; y < c.H; ++y) std::memcpy(&src[size_t(y) * step / 4], &img[size_t(y) * c.W * ch], size_t(c.W) * ch * 4);
      ASSERT_EQ(f.run(ch, src.data(), step, dst.data(), step, {c.W, c.H}), StatusOk);
      for (int i = 0; i < ch; ++i) {
        const std::vector<double> want = modelFft(channel(img, ch, i), c.W, c.H, kc[i], c.K, c.order, thr);
        std::vector<float> got(size_t(c.W) * c.H);
        for (int y = 0; y < c.H; ++y)
          for (int x = 0; x < c.W; ++x) got[size_t(y) * c.W + x] = dst[size_t(y) * step / 4 + size_t(x) * ch + i];
        expectClose(got, want, 1e-4);
      }
      // In place gives the same, and a second run repeats the first.
      std::vector<float> again = src;
      // The state is reused on purpose: a run that left something behind in it would change this
      // second result. The comparison is bitwise but covers only the pixels, not the padding.
      ASSERT_EQ(f.run(ch, again.data(), step, again.data(), step, {c.W, c.H}), StatusOk);
      for (int y = 0; y < c.H; ++y)
        ASSERT_EQ(0, std::memcmp(&again[size_t(y) * step / 4], &dst[size_t(y) * step / 4], size_t(c.W) * ch * 4));
    }
}

TEST(DeconvFft, EdgeCases) {
  const int W = 12, H = 10;
  const std::vector<float> img = randomImage(size_t(W) * H, 4, -2, 2);
  std::vector<float> out(img.size());
  // Builds a fresh state for each kernel, with order 4 and so a 16 x 16 block. The 12 pixel width
  // plus K - 1 just fits for K = 5.
  auto run = [&](const std::vector<float>& k, int K, float thr) {
    Fft f;
    EXPECT_EQ(f.init(1, k, K, 4, thr), StatusOk);
    EXPECT_EQ(f.run(1, img.data(), W * 4, out.data(), W * 4, {W, H}), StatusOk);
  };
  // K 1: source divided by the tap.
  run({2.0f}, 1, 1e-6f);
  for (size_t i = 0; i < img.size(); ++i) EXPECT_NEAR(out[i], img[i] / 2, 1e-6) << i;
  // Delta kernel: the source back.
  std::vector<float> delta(25, 0.0f);
  // Index 12 is (2, 2) of the 5 x 5 kernel, the anchor p, so the kernel changes nothing.
  delta[12] = 1;
  run(delta, 5, 1e-6f);
  for (size_t i = 0; i < img.size(); ++i) EXPECT_NEAR(out[i], img[i], 1e-5) << i;
  // Taps at or below the threshold: the block's top-left window, i.e. the
  // shifted source with its frame (the model's case of a pass-through filter).
  std::vector<float> small(9, 1e-3f);
  // Every tap is 1e-3 against a threshold of 1e-2, so the model's kernel is empty and each bin
  // takes the factor 1.
  run(small, 3, 1e-2f);
  expectClose(out, modelFft(img, W, H, small, 3, 4, 1e-2f), 1e-5);
  // The block comes back unshifted, so the first source pixel appears at (p, p) = (1, 1) of the
  // output.
  EXPECT_NEAR(out[size_t(1) * W + 1], img[0], 1e-5);
  // NaN threshold: accepted, every output 0.
  run(delta, 5, std::numeric_limits<float>::quiet_NaN());
  for (float v : out) EXPECT_EQ(v, 0.0f);
}

TEST(DeconvFft, Checks) {
  int sz = -1;
  // Several arguments are wrong at once to pin the order of the checks: the null pointer wins over
  // the kernel size, and the kernel size over the channel count.
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(2, 0, 4, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(2, 0, 4, &sz), StatusBadSize);
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(2, 3, 4, &sz), StatusBadChannelNumber);
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(1, 3, -1, &sz), StatusBadSize);
  // Order 4 gives a side of 16, which a kernel of 17 cannot fit.
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(1, 17, 4, &sz), StatusBadSize);
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(1, 3, 29, &sz), StatusBadFftOrder);
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(1, 3, 31, &sz), StatusBadFftOrder);
  // The state's bytes pass the int range from order 14 (one channel), 13
  // (three): refused instead of wrapped.
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(1, 3, 14, &sz), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiDeconvFFTGetSize_32f(3, 3, 13, &sz), StatusSizeBeyondIntRange);
  // The failed queries above must leave the output variable alone.
  EXPECT_EQ(sz, -1);
  ASSERT_EQ(ovkiDeconvFFTGetSize_32f(1, 3, 12, &sz), StatusOk);
  const std::vector<float> k(9, 1.0f / 9);
  // Stands in for a state in calls that must all be refused. Its pattern is compared afterwards to
  // show that no check comes after a write.
  std::vector<uint8_t> mem(4096, 0xAB);
  auto* st = reinterpret_cast<DeconvFftState*>(mem.data());
  EXPECT_EQ(ovkiDeconvFFTInit_32f_C1R(nullptr, k.data(), 3, 4, 1e-3f), StatusNullPointer);
  EXPECT_EQ(ovkiDeconvFFTInit_32f_C3R(st, nullptr, 3, 4, 1e-3f), StatusNullPointer);
  EXPECT_EQ(ovkiDeconvFFTInit_32f_C1R(st, k.data(), 0, 4, 1e-3f), StatusBadSize);
  // The float just below the smallest accepted threshold. The value itself is accepted further
  // down, so the two calls fix the limit from both sides.
  EXPECT_EQ(ovkiDeconvFFTInit_32f_C1R(st, k.data(), 3, 4, std::nextafter(1.1920929e-07f, 0.0f)), StatusBadArgument);
  EXPECT_EQ(ovkiDeconvFFTInit_32f_C1R(st, k.data(), 3, -1, 1e-3f), StatusBadSize);
  EXPECT_EQ(ovkiDeconvFFTInit_32f_C1R(st, k.data(), 3, 29, 1e-3f), StatusBadFftOrder);
  EXPECT_EQ(ovkiDeconvFFTInit_32f_C1R(st, k.data(), 3, 14, 1e-3f), StatusSizeBeyondIntRange);
  EXPECT_EQ(mem, std::vector<uint8_t>(4096, 0xAB));
  Fft f;
  ASSERT_EQ(f.init(1, k, 3, 4, 1.1920929e-07f), StatusOk);
  ovktest::Guarded<float> d(16 * 16);
  d.fill(9);
  d.snapshot();
  std::vector<float> s(16 * 16, 1.0f);
  EXPECT_EQ(f.run(1, nullptr, 64, d.data(), 64, {14, 14}), StatusNullPointer);
  EXPECT_EQ(f.run(1, s.data(), 64, d.data(), 64, {0, 14}), StatusBadSize);
  // 15 + 3 - 1 = 17 exceeds the block side of 16. The next line does the same for the height.
  EXPECT_EQ(f.run(1, s.data(), 64, d.data(), 64, {15, 14}), StatusBadSize);
  EXPECT_EQ(f.run(1, s.data(), 64, d.data(), 64, {14, 15}), StatusBadSize);
  // A row of 14 floats needs 56 bytes, so 52 is too short. The 62 below is long enough but not a
  // multiple of 4, which earns a different status.
  EXPECT_EQ(f.run(1, s.data(), 52, d.data(), 64, {14, 14}), StatusBadStep);
  EXPECT_EQ(f.run(1, s.data(), 62, d.data(), 64, {14, 14}), StatusStepNotElementMultiple);
  // Checked once after all refused calls and before the valid one, which does write.
  EXPECT_TRUE(d.unchanged());
  EXPECT_EQ(f.run(1, s.data(), 64, d.data(), 64, {14, 14}), StatusOk);  // W + K - 1 = T
}

TEST(DeconvLr, AgainstDoubleModel) {
  struct C { int K, W, H, iters; ImageSize maxRoi; };
  // maxRoi has to hold the framed image, W + K - 1 by H + K - 1. Some cases match it exactly, as
  // 20 + 3 - 1 = 22, and others leave room, so a state larger than the image is exercised too.
  const C cases[] = {{1, 6, 5, 3, {6, 5}}, {2, 13, 9, 4, {20, 12}}, {3, 20, 17, 10, {22, 19}}, {5, 24, 20, 6, {40, 30}},
                     {4, 9, 11, 5, {12, 14}}};
  for (const C& c : cases)
    for (int ch : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "K " << c.K << " ch " << ch);
      std::vector<float> k3(size_t(c.K) * c.K * ch);
      std::vector<std::vector<float>> kc(ch);
      for (int i = 0; i < ch; ++i) {
        // The Gaussian widens with the channel, sigma 0.8, 1.1 and 1.4, so each channel has its
        // own expected result.
        kc[i] = c.K > 2 ? gaussian(c.K, 0.8f + 0.3f * i) : sharpKernel(c.K + i);
        kc[i].resize(size_t(c.K) * c.K);
        if (c.K == 1) kc[i] = {1.0f};
        for (size_t j = 0; j < kc[i].size(); ++j) k3[j * ch + i] = kc[i][j];
      }
      const float thr = 1e-4f;
      Lr l;
      ASSERT_EQ(l.init(ch, k3, c.K, c.maxRoi, thr), StatusOk);
      const std::vector<float> img = randomImage(size_t(c.W) * c.H * ch, c.K + 11 * ch);
      const int step = c.W * ch * 4 + 4;
      std::vector<float> src(size_t(step / 4) * c.H), dst(src.size(), -3.0f);
      for (int y = 0; y < c.H; ++y) std::memcpy(&src[size_t(y) * step / 4], &img[size_t(y) * c.W * ch], size_t(c.W) * ch * 4);
      ASSERT_EQ(l.run(ch, src.data(), step, dst.data(), step, {c.W, c.H}, c.iters), StatusOk);
      for (int i = 0; i < ch; ++i) {
        const std::vector<double> want = modelLr(channel(img, ch, i), c.W, c.H, kc[i], c.K, c.iters, thr);
        std::vector<float> got(size_t(c.W) * c.H);
        for (int y = 0; y < c.H; ++y)
          for (int x = 0; x < c.W; ++x) got[size_t(y) * c.W + x] = dst[size_t(y) * step / 4 + size_t(x) * ch + i];
        expectClose(got, want, 1e-4);
        // With a single tap of 1 there is no frame and the blur returns the estimate itself. Each
        // ratio is then exactly 1, so the pixels must come back bit for bit rather than merely
        // close.
        if (c.K == 1) {
          for (size_t j = 0; j < got.size(); ++j) ASSERT_EQ(got[j], channel(img, ch, i)[j]);
        }
      }
      // Prefilled differently from dst, so matching rows show that the second run really wrote
      // them and that nothing carried over in the state.
      std::vector<float> again(src.size(), 5.0f);
      ASSERT_EQ(l.run(ch, src.data(), step, again.data(), step, {c.W, c.H}, c.iters), StatusOk);
      for (int y = 0; y < c.H; ++y)
        ASSERT_EQ(0, std::memcmp(&again[size_t(y) * step / 4], &dst[size_t(y) * step / 4], size_t(c.W) * ch * 4));
    }
}

// An asymmetric two-tap kernel: with the adjoint correction the iterations
// drive the blurred estimate toward the observation away from the frame.
TEST(DeconvLr, AsymmetricKernelConverges) {
  const int W = 40, H = 30, K = 2;
  // Both weights are in the top row, so the blur is 0.7 of a pixel plus 0.3 of its left neighbour.
  // Swapping blur and adjoint would use the right neighbour instead.
  const std::vector<float> k = {0.7f, 0.3f, 0.0f, 0.0f};
  std::vector<float> f = randomImage(size_t(W) * H, 9, 1, 2), g(f.size());
  // g = f convolved with the kernel anchored at (p, p) = (1, 1).
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) g[size_t(y) * W + x] = 0.7f * f[size_t(y) * W + x] + 0.3f * f[size_t(y) * W + std::max(x - 1, 0)];
  // Blurs the result again and returns the largest deviation from the observation, so it measures
  // how well the estimate explains g, not how close it is to f. The margin of 2 rows and 4 columns
  // leaves out pixels influenced by the frame.
  auto err = [&](int iters) {
    Lr l;
    // W + 1 by H + 1 is the smallest maxRoi that holds the framed image for K = 2.
    EXPECT_EQ(l.init(1, k, K, {W + 1, H + 1}, 1e-6f), StatusOk);
    std::vector<float> out(f.size());
    EXPECT_EQ(l.run(1, g.data(), W * 4, out.data(), W * 4, {W, H}, iters), StatusOk);
    double e = 0;
    for (int y = 2; y < H - 2; ++y)
      for (int x = 4; x < W - 4; ++x) {
        const size_t i = size_t(y) * W + x;
        e = std::max(e, std::fabs(0.7 * out[i] + 0.3 * out[i - 1] - g[i]));
      }
    return e;
  };
  // Comparing two iteration counts shows progress; the absolute bound below rules out settling at
  // a wrong level.
  const double e2 = err(2), e50 = err(50);
  EXPECT_LT(e50, e2 * 0.5);
  EXPECT_LT(e50, 0.05);
}

TEST(DeconvLr, EdgeCasesAndChecks) {
  // Despite its name this holds nine zeros. Every blurred value then fails the threshold, the
  // ratios are 0 and the first update clears the estimate.
  const std::vector<float> ones(9, 0.0f);
  const std::vector<float> img = randomImage(64, 2);
  std::vector<float> out(64, 7.0f);
  {
    Lr l;  // zero kernel: all 0
    ASSERT_EQ(l.init(1, ones, 3, {10, 10}, 1e-3f), StatusOk);
    ASSERT_EQ(l.run(1, img.data(), 32, out.data(), 32, {8, 8}, 3), StatusOk);
    for (float v : out) EXPECT_EQ(v, 0.0f);
  }
  {
    Lr l;  // NaN threshold: accepted, all 0
    std::fill(out.begin(), out.end(), 7.0f);
    ASSERT_EQ(l.init(1, gaussian(3, 1), 3, {10, 10}, std::numeric_limits<float>::quiet_NaN()), StatusOk);
    ASSERT_EQ(l.run(1, img.data(), 32, out.data(), 32, {8, 8}, 2), StatusOk);
    for (float v : out) EXPECT_EQ(v, 0.0f);
  }
  int sz = -1;
  EXPECT_EQ(ovkiDeconvLRGetSize_32f(2, 3, {0, 0}, nullptr), StatusNullPointer);
  // A maxRoi side of 2 is smaller than the kernel. The size error is reported although the channel
  // count of 2 is wrong as well.
  EXPECT_EQ(ovkiDeconvLRGetSize_32f(2, 3, {2, 9}, &sz), StatusBadSize);
  EXPECT_EQ(ovkiDeconvLRGetSize_32f(2, 3, {9, 9}, &sz), StatusBadChannelNumber);
  EXPECT_EQ(ovkiDeconvLRGetSize_32f(3, 3, {30000, 30000}, &sz), StatusSizeBeyondIntRange);
  // Only asks for some error, which shows as a negative status, without fixing which check reports
  // this extreme width.
  EXPECT_EQ(ovkiDeconvLRGetSize_32f(1, 3, {2000000000, 3}, &sz) < 0, true);
  EXPECT_EQ(sz, -1);
  std::vector<uint8_t> mem(256, 0xAB);
  auto* st = reinterpret_cast<DeconvLrState*>(mem.data());
  const std::vector<float> k = gaussian(3, 1);
  EXPECT_EQ(ovkiDeconvLRInit_32f_C1R(st, nullptr, 3, {9, 9}, 1e-3f), StatusNullPointer);
  EXPECT_EQ(ovkiDeconvLRInit_32f_C3R(nullptr, k.data(), 3, {9, 9}, 1e-3f), StatusNullPointer);
  EXPECT_EQ(ovkiDeconvLRInit_32f_C1R(st, k.data(), 3, {9, 2}, 1e-3f), StatusBadSize);
  EXPECT_EQ(ovkiDeconvLRInit_32f_C1R(st, k.data(), 3, {9, 9}, std::nextafter(1.1920929e-07f, 0.0f)), StatusBadArgument);
  EXPECT_EQ(mem, std::vector<uint8_t>(256, 0xAB));
  Lr l;
  // With K = 3 a maxRoi of 10 x 9 admits images up to 8 x 7. The refused runs below go one past it
  // in each direction.
  ASSERT_EQ(l.init(1, k, 3, {10, 9}, 1.1920929e-07f), StatusOk);
  ovktest::Guarded<float> d(64);
  d.fill(9);
  d.snapshot();
  EXPECT_EQ(l.run(1, img.data(), 32, nullptr, 32, {8, 7}, 1), StatusNullPointer);
  EXPECT_EQ(l.run(1, img.data(), 32, d.data(), 32, {8, 0}, 1), StatusBadSize);
  EXPECT_EQ(l.run(1, img.data(), 36, d.data(), 36, {9, 7}, 1), StatusBadSize);
  EXPECT_EQ(l.run(1, img.data(), 32, d.data(), 32, {8, 8}, 1), StatusBadSize);
  // Eight floats need 32 bytes, so 28 is too short, while 34 is long enough but splits a float.
  EXPECT_EQ(l.run(1, img.data(), 28, d.data(), 32, {8, 7}, 1), StatusBadStep);
  EXPECT_EQ(l.run(1, img.data(), 34, d.data(), 32, {8, 7}, 1), StatusStepNotElementMultiple);
  // At least one iteration is required; zero is refused rather than treated as a copy.
  EXPECT_EQ(l.run(1, img.data(), 32, d.data(), 32, {8, 7}, 0), StatusBadArgument);
  EXPECT_EQ(l.run(1, img.data(), 32, d.data(), 32, {8, 7}, -1), StatusBadArgument);
  EXPECT_TRUE(d.unchanged());
  EXPECT_EQ(l.run(1, img.data(), 32, d.data(), 32, {8, 7}, 1), StatusOk);  // maxRoi - K + 1
  Lr m;
  // The smallest maxRoi for K = 3 leaves room for exactly one pixel: 1 + 3 - 1 = 3. A width of 2
  // would need 4.
  ASSERT_EQ(m.init(1, k, 3, {3, 3}, 1e-3f), StatusOk);
  EXPECT_EQ(m.run(1, img.data(), 32, d.data(), 32, {1, 1}, 1), StatusOk);
  EXPECT_EQ(m.run(1, img.data(), 32, d.data(), 32, {2, 1}, 1), StatusBadSize);
}

}  // namespace
