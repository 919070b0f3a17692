// Iterative least-squares filter: sizes, Init checks, the filters against a
// double-precision model of the iteration on FFTW, and the invariants.
#include <complex>
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <algorithm>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// Runs the iterative least-squares filter on small byte images and compares the result with a
// reference computed in double precision. A parameter set goes to Ils, which queries the sizes,
// builds the record and owns the work buffer, and also to model(), which repeats the iteration
// with FFTW; maxDiff() then compares the two images. scene() supplies a noisy edge as input. Other
// tests fix the order of the argument checks, the reported sizes and the results that must come
// out exact. Each record is built for one penalty, size and channel count before a filter call
// reads it.
struct Params {
  ILSPenalty kind;
  double lambda, eps, p, sigma;
};

// With p 0.8 and eps 0.01 the exponent in model() is 0.8 / 2 - 1 = -0.6 and c is 0.8 * 0.01^-0.6,
// about 12.68. eps has to be above zero here, or a difference of zero would be raised to a
// negative power.
const Params kPow{ILSPenaltyPower, 0.5, 0.01, 0.8, 0.0};
// model() reads only sigma for this penalty, hence the zeros for eps and p. Sigma 0.2 gives the
// exponent -12.5 d^2: a difference of 0.1 has weight exp(-0.125), about 0.88, and one of 0.5 about
// 0.04.
const Params kWelsch{ILSPenaltyWelsch, 0.5, 0.0, 0.0, 0.2};

// The filter record and work buffer at exactly the reported sizes, guarded at the end.
struct Ils {
  std::unique_ptr<Guarded<uint8_t>> spec, work;
  // Uses EXPECT because the fatal ASSERT forms return from the function and cannot stand in a
  // constructor.
  Ils(const Params& q, ImageSize roi, int channels = 1) {
    int s = 0, i = 0, b = 0;
    EXPECT_EQ(ovkiFilterILSGetBufferSize(q.kind, roi, Type8u, channels, &s, &i, &b), StatusOk);
    spec = std::make_unique<Guarded<uint8_t>>(s);
    work = std::make_unique<Guarded<uint8_t>>(b);
    // The Init scratch dies with the constructor, so every later filter call runs from the record
    // and the work buffer alone.
    Guarded<uint8_t> init(i);
    EXPECT_EQ(ovkiFilterILSInit(q.kind, roi, Type8u, channels, q.lambda, q.eps, q.p, q.sigma,
                                reinterpret_cast<FilterILSSpec*>(spec->data()), init.data()),
              StatusOk);
    EXPECT_TRUE(init.canariesIntact());
  }
  const FilterILSSpec* s() const { return reinterpret_cast<const FilterILSSpec*>(spec->data()); }
};

// Double model: K0 = F(X0); K <- (K + lambda/2 F(R(X))) D; X = F^-1(K).
std::vector<uint8_t> model(const Params& q, const std::vector<uint8_t>& src, int w, int h, int iters) {
  // A real transform needs only w / 2 + 1 columns, the others being conjugates: 17 columns give 9,
  // and 1 gives 1.
  const int n = w * h, hw = w / 2 + 1;
  std::vector<double> x(n), r(n);
  for (int i = 0; i < n; ++i) x[i] = src[i] * 0.00392156862745098;
  std::vector<std::complex<double>> k(h * hw), s(h * hw);
  auto* sf = reinterpret_cast<fftw_complex*>(s.data());
  // The plans keep the addresses of r, s and x, so these vectors must not reallocate afterwards.
  // FFTW_ESTIMATE leaves the arrays untouched while planning; a measuring plan would overwrite x,
  // which already holds the image.
  fftw_plan fr = fftw_plan_dft_r2c_2d(h, w, r.data(), sf, FFTW_ESTIMATE);
  fftw_plan fi = fftw_plan_dft_c2r_2d(h, w, sf, x.data(), FFTW_ESTIMATE);
  // Copying between vectors of equal size reuses the storage of r, so the plan's pointer stays
  // valid.
  r = x;
  fftw_execute(fr);
  k = s;
  double c = 2.0, e = 0.0;
  if (q.kind == ILSPenaltyPower) {
    e = q.p * 0.5 - 1.0;
    c = q.p * std::pow(q.eps, e);
  }
  const double lam = static_cast<float>(q.lambda);
  // Returns d times the gap between the constant c and the penalty's own weight. At d = 0 the two
  // weights are equal and the result is 0, so flat areas add nothing to the right-hand side.
  auto mu = [&](double d) {
    if (q.kind == ILSPenaltyPower) return d * (c - q.p * std::pow(d * d + q.eps, e));
    return d * (c - 2.0 * std::exp(std::max(-0.5 / (q.sigma * q.sigma) * d * d, -87.0)));
  };
  const double pi = std::acos(-1.0);
  for (int it = 0; it < iters; ++it) {
    for (int y = 0; y < h; ++y)
      for (int xx = 0; xx < w; ++xx) {
        // Neighbours wrap around, as the Fourier solution assumes. Adding the size first keeps the
        // remainder non-negative for -1, and along an axis of length 1 the pixel is its own
        // neighbour.
        auto u = [&](int a, int b) { return x[((b + h) % h) * w + (a + w) % w]; };
        const double dxl = u(xx, y) - u(xx - 1, y), dx = u(xx + 1, y) - u(xx, y);
        const double dyu = u(xx, y) - u(xx, y - 1), dy = u(xx, y + 1) - u(xx, y);
        // Left minus right and upper minus lower is the transpose of the forward difference.
        // Summed over the image the terms cancel, so the mean is not moved.
        r[y * w + xx] = mu(dxl) - mu(dx) + mu(dyu) - mu(dy);
      }
    fftw_execute(fr);
    for (int y = 0; y < h; ++y)
      for (int xi = 0; xi < hw; ++xi) {
        // The squared magnitude of the two periodic differences at this frequency. It is 0 at
        // frequency (0, 0), which makes dd 1 there and keeps the mean; with w = 4 the x part is 0,
        // 2 and 4 for xi 0, 1 and 2.
        const double f = (2 - 2 * std::cos(2 * pi * xi / w)) + (2 - 2 * std::cos(2 * pi * y / h));
        const double dd = 1.0 / (1.0 + lam * 0.5 * c * f);
        // k carries over from one pass to the next, so each pass solves against the previous
        // result and not against the input's spectrum.
        k[y * hw + xi] = (k[y * hw + xi] + lam / 2 * s[y * hw + xi]) * dd;
      }
    // The inverse transform destroys its input, so it runs on a copy and k survives for the next
    // pass.
    s = k;
    fftw_execute(fi);
    // FFTW does not normalise: a forward and an inverse transform together multiply by w * h.
    for (double& v : x) v /= n;
  }
  fftw_destroy_plan(fr);
  fftw_destroy_plan(fi);
  std::vector<uint8_t> out(n);
  for (int i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(std::min(255.0, std::max(0.0, std::nearbyint(x[i] * 255))));
  return out;
}

// Smooth image with a step edge and noise.
std::vector<uint8_t> scene(int w, int h, uint64_t seed) {
  auto noise = ovktest::uniform<int>(size_t(w) * h, -20, 20, seed);
  std::vector<uint8_t> v(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The edge is slanted: for w = 64 it starts at x = 22 in row 0 and at x = 38 in row 47.
      // Noise of up to 20 gives values of 40 to 80 and 170 to 210, clear of both ends of the byte
      // range.
      const int base = (x * 3 > w + y) ? 190 : 60;
      v[size_t(y) * w + x] = static_cast<uint8_t>(std::min(255, std::max(0, base + noise[size_t(y) * w + x])));
    }
  return v;
}

// The length comes from b, so a must point to at least as many bytes. Empty input gives 0.
int maxDiff(const uint8_t* a, const std::vector<uint8_t>& b) {
  int m = 0;
  for (size_t i = 0; i < b.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
  return m;
}

TEST(FilterILS, SizesAndChecks) {
  const ImageSize roi{64, 48};
  int s = 0, i = 0, b = 0, ds = 0, di = 0, db = 0;
  ASSERT_EQ(ovkiDFTGetSize_R_32f(roi, FftDivInvByN, HintNone, &ds, &di, &db), StatusOk);
  // Rounds up to a multiple of 64: 4 * 48 = 192 stays 192, and 65 would become 128.
  auto a64 = [](int n) { return (n + 63) / 64 * 64; };
  ASSERT_EQ(ovkiFilterILSGetBufferSize(ILSPenaltyWelsch, roi, Type8u, 3, &s, &i, &b), StatusOk);
  // The expected sizes have no factor for the three channels. For the work buffer the rows take 48
  // * (64 + 5 * 256) = 64512 bytes, before the DFT buffer and 512 more.
  EXPECT_EQ(s, 128 + a64(ds) + 64 * a64(4 * 48));
  EXPECT_EQ(i, std::max(di, db) + 6 * 48 * a64(4 * 64));
  EXPECT_EQ(b, 48 * (a64(64) + 5 * a64(4 * 64)) + db + 512);

  struct Case {
    int kind, w, h, type, ch;
    bool nul;
    StatusCode want;
  };
  // Most rows break several rules at once and the expected status names the one that must win:
  // kind, then size, data type, channel count and last the null pointer.
  const Case cases[] = {{102, 0, 0, 2, 2, true, StatusBadArgument}, {99, 4, 4, 1, 1, false, StatusBadArgument},
                        {100, 0, 4, 2, 2, true, StatusBadSize},     {101, 4, -1, 2, 2, true, StatusBadSize},
                        {100, 4, 4, 13, 2, true, StatusBadDataType}, {100, 4, 4, 1, 4, true, StatusBadChannelNumber},
                        {101, 4, 4, 1, 3, true, StatusNullPointer}};
  for (const Case& c : cases) {
    int v[3] = {-7, -7, -7};
    EXPECT_EQ(ovkiFilterILSGetBufferSize(c.kind, {c.w, c.h}, c.type, c.ch, c.nul ? nullptr : v, v + 1, v + 2), c.want);
    EXPECT_EQ(v[1], -7);
    // These arrays are smaller than a real record, which is enough because each call must be
    // refused before it writes.
    uint8_t spec[64] = {}, ib[64] = {};
    EXPECT_EQ(ovkiFilterILSInit(c.kind, {c.w, c.h}, c.type, c.ch, 1, 1, 1, 1,
                                c.nul ? nullptr : reinterpret_cast<FilterILSSpec*>(spec), ib),
              c.want);
    for (uint8_t z : spec) EXPECT_EQ(z, 0);
  }
  // Welsch refuses sigma 0 after every other check; the power penalty takes it.
  std::vector<uint8_t> sp(s), ib(i);
  auto* spec = reinterpret_cast<FilterILSSpec*>(sp.data());
  EXPECT_EQ(ovkiFilterILSInit(ILSPenaltyWelsch, roi, Type8u, 1, 1, 1, 1, 0.0, nullptr, ib.data()), StatusNullPointer);
  EXPECT_EQ(ovkiFilterILSInit(ILSPenaltyWelsch, roi, Type8u, 1, 1, 1, 1, 0.0, spec, ib.data()), StatusBadValueBounds);
  for (uint8_t z : sp) ASSERT_EQ(z, 0);
  EXPECT_EQ(ovkiFilterILSInit(ILSPenaltyPower, roi, Type8u, 1, 1, 1, 1, 0.0, spec, ib.data()), StatusOk);
}

TEST(FilterILS, FilterChecksWriteNothing) {
  const ImageSize roi{16, 8};
  Ils f(kPow, roi);
  Guarded<uint8_t> src(16 * 8), dst(16 * 8);
  src.fill(9);
  dst.fill(77);
  dst.snapshot();
  f.work->snapshot();
  struct Case {
    bool nulSrc, nulBuf;
    int srcStep, dstStep, w, iters;
    StatusCode want;
  };
  // The same idea for the filter: null pointers come before steps, steps before the region size,
  // and the iteration count is last. Both channel forms must agree on this order.
  const Case cases[] = {{true, false, -1, 16, 0, -1, StatusNullPointer},   {false, true, -1, 16, 0, -1, StatusNullPointer},
                        {false, false, -1, 16, 0, -1, StatusBadStep},      {false, false, 16, -16, 0, 0, StatusBadStep},
                        {false, false, 16, 16, 0, -1, StatusBadSize},      {false, false, 16, 16, 16, -1, StatusBadArgument}};
  for (const Case& c : cases)
    for (int ch : {1, 3}) {
      auto fn = ch == 1 ? ovkiFilterILS_8u_C1R : ovkiFilterILS_8u_C3R;
      EXPECT_EQ(fn(c.nulSrc ? nullptr : src.data(), c.srcStep, dst.data(), c.dstStep, {c.w, 8}, c.iters, f.s(),
                   c.nulBuf ? nullptr : f.work->data()),
                c.want);
      EXPECT_TRUE(dst.unchanged());
      EXPECT_TRUE(f.work->unchanged());
    }
}

struct ModelCase {
  int w, h, iters;
};

TEST(FilterILS, MatchesDoubleModel) {
  const ModelCase cases[] = {{64, 48, 3}, {17, 13, 4}, {130, 121, 2}, {1, 40, 3}, {37, 1, 3}, {1, 1, 2}, {2, 3, 5}};
  // p = 2, eps = 1 makes every weight d (c - 2) = 0: only the quadratic term.
  const Params kQuad{ILSPenaltyPower, 3.0, 1.0, 2.0, 0.0};
  for (const Params& q : {kPow, kWelsch, kQuad})
    for (const ModelCase& c : cases) {
      SCOPED_TRACE(testing::Message() << q.kind << " " << c.w << "x" << c.h);
      const ImageSize roi{c.w, c.h};
      const auto img = scene(c.w, c.h, c.w * 31 + c.h);
      const auto want = model(q, img, c.w, c.h, c.iters);
      Ils f(q, roi);
      Guarded<uint8_t> src(img.size()), dst(img.size());
      src.assign(img);
      ASSERT_EQ(ovkiFilterILS_8u_C1R(src.data(), c.w, dst.data(), c.w, roi, c.iters, f.s(), f.work->data()), StatusOk);
      // One level of slack covers a value close to a half that single and double precision round
      // to different sides.
      EXPECT_LE(maxDiff(dst.data(), want), 1);
      // The model moves the image, so the bound above is not met trivially.
      if (c.w * c.h > 2) {
        EXPECT_GT(maxDiff(dst.data(), img), 4);
      }
      EXPECT_TRUE(f.work->canariesIntact());
      // Three channels: each filtered like its own plane, in place.
      Ils g(q, roi, 3);
      // The planes share the edge but not the noise, so a mix-up of channels would show.
      const auto img2 = scene(c.w, c.h, 5), img3 = scene(c.w, c.h, 6);
      Guarded<uint8_t> rgb(img.size() * 3);
      for (size_t i = 0; i < img.size(); ++i) {
        rgb[3 * i] = img[i];
        rgb[3 * i + 1] = img2[i];
        rgb[3 * i + 2] = img3[i];
      }
      ASSERT_EQ(ovkiFilterILS_8u_C3R(rgb.data(), 3 * c.w, rgb.data(), 3 * c.w, roi, c.iters, g.s(), g.work->data()),
                StatusOk);
      std::vector<uint8_t> chans[3] = {{}, {}, {}};
      const std::vector<uint8_t>* ins[3] = {&img, &img2, &img3};
      for (int k = 0; k < 3; ++k) {
        for (size_t i = 0; i < img.size(); ++i) chans[k].push_back(rgb[3 * i + k]);
        Guarded<uint8_t> one(img.size());
        // Refilled for each plane because the call works in place. The comparison below is exact,
        // unlike the one with the model.
        one.assign(*ins[k]);
        ASSERT_EQ(ovkiFilterILS_8u_C1R(one.data(), c.w, one.data(), c.w, roi, c.iters, f.s(), f.work->data()), StatusOk);
        EXPECT_EQ(chans[k], one.vec());
      }
    }
}

TEST(FilterILS, Invariants) {
  const ImageSize roi{33, 20};
  const size_t n = 33 * 20;
  std::vector<uint8_t> all(n);
  // 7 and 256 have no common factor, so the first 256 of the 660 pixels already take every byte
  // value once.
  for (size_t i = 0; i < n; ++i) all[i] = static_cast<uint8_t>(i * 7);
  for (const Params& q : {kPow, kWelsch}) {
    Ils f(q, roi);
    Guarded<uint8_t> dst(n);
    // numIter 0 returns every byte value.
    ASSERT_EQ(ovkiFilterILS_8u_C1R(all.data(), 33, dst.data(), 33, roi, 0, f.s(), f.work->data()), StatusOk);
    EXPECT_EQ(dst.vec(), all);
    // Constants stay.
    for (int v : {0, 1, 128, 254, 255}) {
      std::vector<uint8_t> flat(n, static_cast<uint8_t>(v));
      ASSERT_EQ(ovkiFilterILS_8u_C1R(flat.data(), 33, dst.data(), 33, roi, 4, f.s(), f.work->data()), StatusOk);
      EXPECT_EQ(dst.vec(), flat) << v;
    }
  }
  // Step 0 repeats the first row.
  std::vector<uint8_t> row(all.begin(), all.begin() + 33), rep;
  for (int y = 0; y < 20; ++y) rep.insert(rep.end(), row.begin(), row.end());
  Ils g(kWelsch, roi);
  Guarded<uint8_t> a(n), b(n);
  // The source holds just 33 bytes, so any read beyond the first row would leave the vector.
  ASSERT_EQ(ovkiFilterILS_8u_C1R(row.data(), 0, a.data(), 33, roi, 2, g.s(), g.work->data()), StatusOk);
  ASSERT_EQ(ovkiFilterILS_8u_C1R(rep.data(), 33, b.data(), 33, roi, 2, g.s(), g.work->data()), StatusOk);
  EXPECT_EQ(a.vec(), b.vec());
}

}  // namespace
