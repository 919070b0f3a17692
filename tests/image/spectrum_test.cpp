// Complex-spectrum conversions: packing and expansion against the layout
// (FFTW's full spectrum of real images as the independent reference),
// magnitude and phase of packed spectra against expansion plus the 1-D
// routines, the row conversions against the 1-D routines, and the checks.
#include <gtest/gtest.h>
#include <fftw3.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "../common/guarded.h"
#include "ovki.h"
#include "ovks.h"

namespace {

// The fixed seed makes each run draw the same values from [-3, 3), so a failing size can be
// reproduced.
std::vector<float> randomFloats(size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<float> d(-3, 3);
  std::vector<float> v(n);
  for (auto& x : v) x = d(g);
  return v;
}

// Compares bytes rather than values: +0 and -0 count as different, while NaNs with the same bits
// count as equal.
bool sameBits(const void* a, const void* b, size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// Width and height pairs that mix odd and even in both directions, because an even dimension has
// an extra self-conjugate frequency at its half. The pairs with a 1 reduce the image to a single
// value, row or column.
const int kSizes[][2] = {{1, 1}, {1, 5}, {1, 6}, {2, 2}, {4, 3}, {5, 1}, {6, 1}, {3, 4}, {8, 8}, {17, 10}, {32, 33}};

// The packed layout of FFTW's full spectrum of a real image expands back to
// that spectrum (the mirrored half within rounding), and expansion followed
// by packing is the identity on every bit.
TEST(Spectrum, PackAndExpandAgainstFftw) {
  for (auto& s : kSizes) {
    const int w = s[0], h = s[1];
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    std::vector<float> img = randomFloats(size_t(w) * h, w * 31 + h);
    std::vector<fftw_complex> in(size_t(w) * h), out(in.size());
    // The input is filled before the plan is made, which is allowed because FFTW_ESTIMATE leaves
    // the arrays alone; a measuring plan would overwrite them.
    for (size_t i = 0; i < img.size(); ++i) in[i][0] = img[i], in[i][1] = 0;
    // FFTW takes the slowest-varying dimension first, so the height precedes the width for
    // row-major data.
    fftw_plan p = fftw_plan_dft_2d(h, w, in.data(), out.data(), FFTW_FORWARD, FFTW_ESTIMATE);
    fftw_execute(p);
    fftw_destroy_plan(p);
    std::vector<Complex32f> full(in.size());
    for (size_t i = 0; i < full.size(); ++i) full[i] = {float(out[i][0]), float(out[i][1])};
    // Each row gets one element of padding, so a routine that took the width for the step would
    // read or write the wrong rows from the second one on.
    const int cStep = w * 8 + 8, fStep = w * 4 + 4;
    std::vector<uint8_t> fullMem(size_t(cStep) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&fullMem[size_t(y) * cStep], &full[size_t(y) * w], size_t(w) * 8);
    // The zero fill matters: packed and packed2 are later compared over their whole size, row
    // padding included.
    std::vector<uint8_t> packed(size_t(fStep) * h, 0), back(fullMem.size(), 0), packed2(packed.size(), 0);
    ASSERT_EQ(ovkiCplxExtendToPack_32fc32f_C1R(reinterpret_cast<Complex32f*>(fullMem.data()), cStep, {w, h},
                                               reinterpret_cast<float*>(packed.data()), fStep), StatusOk);
    ASSERT_EQ(ovkiPackToCplxExtend_32f32fc_C1R(reinterpret_cast<float*>(packed.data()), {w, h}, fStep,
                                               reinterpret_cast<Complex32f*>(back.data()), cStep), StatusOk);
    // The tolerance follows the largest magnitude in the spectrum because FFTW's transform is
    // unnormalized and its values grow with the image. Starting at 1 keeps the tolerance from
    // vanishing for a tiny spectrum.
    double scale = 1;
    for (auto& c : full) scale = std::max(scale, double(std::hypot(c.re, c.im)));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Complex32f b;
        std::memcpy(&b, &back[size_t(y) * cStep + size_t(x) * 8], 8);
        const Complex32f& f = full[size_t(y) * w + x];
        // The expansion derives the mirrored half from the packed values, whereas FFTW computed
        // both halves separately in double, so the two agree only within rounding.
        ASSERT_NEAR(b.re, f.re, 1e-5 * scale) << y << " " << x;
        ASSERT_NEAR(b.im, f.im, 1e-5 * scale) << y << " " << x;
      }
    // Packs the expanded spectrum rather than FFTW's, so the bit comparison below covers the full
    // round trip.
    ASSERT_EQ(ovkiCplxExtendToPack_32fc32f_C1R(reinterpret_cast<Complex32f*>(back.data()), cStep, {w, h},
                                               reinterpret_cast<float*>(packed2.data()), fStep), StatusOk);
    EXPECT_TRUE(sameBits(packed.data(), packed2.data(), packed.size()));
    // Three channels: each channel packs as the one-channel form does.
    std::vector<Complex32f> f3(full.size() * 3);
    // Each channel gets its own scale and offset, so swapped channels show: channel 1 holds twice
    // the real part and the imaginary part less 1. The result need not be the spectrum of a real
    // image, since it is only compared with one-channel packing of the same data.
    for (size_t i = 0; i < full.size(); ++i)
      for (int c = 0; c < 3; ++c) f3[i * 3 + c] = {full[i].re * (c + 1), full[i].im - c};
    // The fill of 7 would expose an element the three-channel call failed to write.
    std::vector<float> p3(f3.size(), 7.0f), p1(full.size());
    ASSERT_EQ(ovkiCplxExtendToPack_32fc32f_C3R(f3.data(), w * 24, {w, h}, p3.data(), w * 12), StatusOk);
    for (int c = 0; c < 3; ++c) {
      std::vector<Complex32f> one(full.size());
      for (size_t i = 0; i < one.size(); ++i) one[i] = f3[i * 3 + c];
      ASSERT_EQ(ovkiCplxExtendToPack_32fc32f_C1R(one.data(), w * 8, {w, h}, p1.data(), w * 4), StatusOk);
      for (size_t i = 0; i < p1.size(); ++i) ASSERT_EQ(p3[i * 3 + c], p1[i]) << c << " " << i;
    }
  }
}

// The expansion entries of a 4 x 3 plane, the +0 imaginary parts of the
// self-conjugate values and the -0 of a mirrored +0.
TEST(Spectrum, ExpansionEntries) {
  float P[3][4];
  // Each entry encodes its place, so P[2][1] is 22 and P[1][3] is 14, and a wrong source index
  // gives a visibly wrong value.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) P[r][c] = float(10 * r + c + 1);
  // This is the imaginary part of D[0][1]. As zero, it tests that mirroring flips the sign bit
  // even of a zero, giving -0 in D[0][3].
  P[0][2] = 0.0f;
  Complex32f D[3][4];
  ASSERT_EQ(ovkiPackToCplxExtend_32f32fc_C1R(&P[0][0], {4, 3}, 16, &D[0][0], 32), StatusOk);
  // Compares bits because 0.0f == -0.0f holds and would hide the sign under test.
  auto eq = [](Complex32f a, float re, float im) {
    return std::memcmp(&a.re, &re, 4) == 0 && std::memcmp(&a.im, &im, 4) == 0;
  };
  EXPECT_TRUE(eq(D[0][0], P[0][0], 0.0f));
  EXPECT_TRUE(eq(D[0][2], P[0][3], 0.0f));
  EXPECT_TRUE(eq(D[0][1], P[0][1], 0.0f));
  EXPECT_TRUE(eq(D[0][3], P[0][1], -0.0f));
  // In columns 0 and 2, the self-conjugate ones for width 4, rows 1 and 2 of the plane hold the
  // real and imaginary parts. D[1][0] is therefore 11 + 21i, and its mirror D[2][0] is 11 - 21i.
  EXPECT_TRUE(eq(D[1][0], P[1][0], P[2][0]));
  EXPECT_TRUE(eq(D[2][0], P[1][0], -P[2][0]));
  EXPECT_TRUE(eq(D[1][2], P[1][3], P[2][3]));
  // Row 1, column 3 mirrors row 3 - 1 = 2, column 4 - 3 = 1, so it is the conjugate of D[2][1]: 22
  // - 23i.
  EXPECT_TRUE(eq(D[1][3], P[2][1], -P[2][2]));
  EXPECT_TRUE(eq(D[2][1], P[2][1], P[2][2]));
  // In a 2 x 2 spectrum every frequency is its own mirror, so all four packed values are real and
  // expand in place.
  float Q[4] = {1, 2, 3, 4};
  Complex32f E[4];
  ASSERT_EQ(ovkiPackToCplxExtend_32f32fc_C1R(Q, {2, 2}, 8, E, 16), StatusOk);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(eq(E[i], Q[i], 0.0f)) << i;
}

// MagnitudePack and PhasePack equal the expansion followed by the 1-D
// routines on every bit; the three-channel forms equal the one-channel form
// per channel; the buffer is used at any address.
TEST(Spectrum, MagnitudeAndPhasePack) {
  for (auto& s : kSizes) {
    const int w = s[0], h = s[1];
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    // Random values serve directly as a packed spectrum, with no transform needed: the expansion
    // supplies the symmetry.
    const std::vector<float> p1 = randomFloats(size_t(w) * h, 3 * w + h);
    std::vector<Complex32f> full(p1.size());
    ASSERT_EQ(ovkiPackToCplxExtend_32f32fc_C1R(p1.data(), {w, h}, w * 4, full.data(), w * 8), StatusOk);
    std::vector<float> refM(p1.size()), refP(p1.size());
    ASSERT_EQ(ovksMagnitude_32fc(full.data(), refM.data(), int(full.size())), StatusOk);
    ASSERT_EQ(ovksPhase_32fc(full.data(), refP.data(), int(full.size())), StatusOk);
    int sz1 = 0, sz3 = 0;
    // A height of 0 is accepted here, since the size depends on the width and channels alone.
    ASSERT_EQ(ovkiMagnitudePackGetBufferSize_32f(1, {w, 0}, &sz1), StatusOk);
    ASSERT_EQ(ovkiPhasePackGetBufferSize_32f(3, {w, h}, &sz3), StatusOk);
    // The size is one row of complex values at 8 bytes per channel plus 64 bytes: for width 33,
    // 328 bytes for one channel and 856 for three.
    EXPECT_EQ(sz1, 8 * w + 64);
    EXPECT_EQ(sz3, 24 * w + 64);
    // The 3 extra bytes leave the full queried size available after the largest offset used below.
    ovktest::GuardedBytes buf(size_t(sz3) + 3);
    std::vector<float> m(p1.size()), ph(p1.size());
    ASSERT_EQ(ovkiMagnitudePack_32f_C1R(p1.data(), w * 4, m.data(), w * 4, {w, h}, buf.data() + 3), StatusOk);
    ASSERT_EQ(ovkiPhasePack_32f_C1R(p1.data(), w * 4, ph.data(), w * 4, {w, h}, buf.data() + 3), StatusOk);
    EXPECT_TRUE(sameBits(m.data(), refM.data(), m.size() * 4));
    EXPECT_TRUE(sameBits(ph.data(), refP.data(), ph.size() * 4));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // j is the conjugate mirror of i; the modulo keeps row 0 and column 0 in place. In the 4 x
        // 3 case, x = 3, y = 1 gives i = 7 and j = 2 * 4 + 1 = 9.
        const size_t i = size_t(y) * w + x, j = size_t((h - y) % h) * w + (w - x) % w;
        EXPECT_EQ(m[i], m[j]);
        // Values with a zero imaginary part are skipped: a self-conjugate point has j equal to i,
        // and a negative real value there has a nonzero phase that cannot equal its own negative.
        if (full[i].im != 0) {
          EXPECT_EQ(ph[i], -ph[j]);
        }
      }
    std::vector<float> p3(p1.size() * 3), m3(p3.size()), ph3(p3.size());
    const std::vector<float> extra = randomFloats(p3.size(), 77);
    // The channels hold the plane, unrelated values and the negated plane, so mixing them up
    // changes the result.
    for (size_t i = 0; i < p1.size(); ++i) p3[i * 3] = p1[i], p3[i * 3 + 1] = extra[i], p3[i * 3 + 2] = -p1[i];
    ASSERT_EQ(ovkiMagnitudePack_32f_C3R(p3.data(), w * 12, m3.data(), w * 12, {w, h}, buf.data()), StatusOk);
    ASSERT_EQ(ovkiPhasePack_32f_C3R(p3.data(), w * 12, ph3.data(), w * 12, {w, h}, buf.data() + 1), StatusOk);
    for (int c = 0; c < 3; ++c) {
      std::vector<float> plane(p1.size()), mc(p1.size()), pc(p1.size());
      for (size_t i = 0; i < plane.size(); ++i) plane[i] = p3[i * 3 + c];
      ASSERT_EQ(ovkiMagnitudePack_32f_C1R(plane.data(), w * 4, mc.data(), w * 4, {w, h}, buf.data()), StatusOk);
      ASSERT_EQ(ovkiPhasePack_32f_C1R(plane.data(), w * 4, pc.data(), w * 4, {w, h}, buf.data()), StatusOk);
      for (size_t i = 0; i < plane.size(); ++i) {
        ASSERT_EQ(m3[i * 3 + c], mc[i]) << c << " " << i;
        ASSERT_EQ(ph3[i * 3 + c], pc[i]) << c << " " << i;
      }
    }
  }
}

// Row conversions of complex images equal the 1-D routines over each row.
TEST(Spectrum, RowConversions) {
  const int w = 13, h = 9;
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    const int cStep = w * n * 8 + 5, fStep = w * n * 4 + 3;  // odd steps
    std::vector<uint8_t> src(size_t(cStep) * h), m(size_t(fStep) * h), ph(m.size()), cart(src.size());
    // The floats are laid down without regard to rows. With steps such as 109 bytes, many rows
    // start inside a float and so hold arbitrary bit patterns, which is why the results are
    // compared by bits.
    const std::vector<float> v = randomFloats(src.size() / 4, n);
    std::memcpy(src.data(), v.data(), v.size() * 4);
    using Row = StatusCode (*)(const Complex32f*, int, float*, int, ImageSize);
    const Row mag = n == 1 ? ovkiMagnitude_32fc32f_C1R : ovkiMagnitude_32fc32f_C3R;
    const Row pha = n == 1 ? ovkiPhase_32fc32f_C1R : ovkiPhase_32fc32f_C3R;
    const auto polar = n == 1 ? ovkiPolarToCart_32fc_C1R : ovkiPolarToCart_32fc_C3R;
    // Steps count bytes, so the row offset is added to the byte pointer before the cast.
    auto cs = [&](std::vector<uint8_t>& b, int y, int st) { return reinterpret_cast<Complex32f*>(b.data() + size_t(y) * st); };
    auto fs = [&](std::vector<uint8_t>& b, int y, int st) { return reinterpret_cast<float*>(b.data() + size_t(y) * st); };
    ASSERT_EQ(mag(cs(src, 0, 0), cStep, fs(m, 0, 0), fStep, {w, h}), StatusOk);
    ASSERT_EQ(pha(cs(src, 0, 0), cStep, fs(ph, 0, 0), fStep, {w, h}), StatusOk);
    // Phase and magnitude share one step in the polar conversion.
    ASSERT_EQ(polar(fs(m, 0, 0), fs(ph, 0, 0), fStep, {w, h}, cs(cart, 0, 0), cStep), StatusOk);
    for (int y = 0; y < h; ++y) {
      std::vector<Complex32f> row(size_t(w) * n), rc(row.size());
      // Rows may start at odd addresses, so the reference input is copied into aligned storage
      // first.
      std::memcpy(row.data(), cs(src, y, cStep), row.size() * 8);
      std::vector<float> rm(row.size()), rp(row.size());
      // The count is w * n because the channels are independent values to the 1-D routines.
      ASSERT_EQ(ovksMagnitude_32fc(row.data(), rm.data(), w * n), StatusOk);
      ASSERT_EQ(ovksPhase_32fc(row.data(), rp.data(), w * n), StatusOk);
      ASSERT_EQ(ovksPolarToCart_32fc(rm.data(), rp.data(), rc.data(), w * n), StatusOk);
      EXPECT_TRUE(sameBits(rm.data(), fs(m, y, fStep), rm.size() * 4)) << y;
      EXPECT_TRUE(sameBits(rp.data(), fs(ph, y, fStep), rp.size() * 4)) << y;
      EXPECT_TRUE(sameBits(rc.data(), cs(cart, y, cStep), rc.size() * 8)) << y;
    }
  }
}

// Checks in order (pointers, size, steps; MulPack's order differs), nothing
// written on failure.
TEST(Spectrum, Errors) {
  ovktest::Guarded<float> d(64);
  ovktest::Guarded<Complex32f> dc(64);
  d.fill(5);
  dc.fill({1, 2});
  d.snapshot();
  dc.snapshot();
  Complex32f cs[64] = {};
  float fs[64] = {};
  uint8_t buf[1024];
  // Most calls here carry several errors at once, so the returned code shows which check comes
  // first: this one has a null source, an empty size and a zero step.
  EXPECT_EQ(ovkiCplxExtendToPack_32fc32f_C1R(nullptr, 0, {0, 0}, d.data(), 16), StatusNullPointer);
  EXPECT_EQ(ovkiCplxExtendToPack_32fc32f_C3R(cs, 0, {0, 1}, d.data(), 16), StatusBadSize);
  EXPECT_EQ(ovkiCplxExtendToPack_32fc32f_C1R(cs, 0, {2, 2}, d.data(), 16), StatusBadStep);
  EXPECT_EQ(ovkiPackToCplxExtend_32f32fc_C1R(fs, {2, 2}, 8, nullptr, 16), StatusNullPointer);
  EXPECT_EQ(ovkiPackToCplxExtend_32f32fc_C1R(fs, {2, 0}, 0, dc.data(), 16), StatusBadSize);
  EXPECT_EQ(ovkiPackToCplxExtend_32f32fc_C1R(fs, {2, 2}, 8, dc.data(), 0), StatusBadStep);
  EXPECT_EQ(ovkiMagnitude_32fc32f_C1R(cs, 16, nullptr, 8, {0, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiMagnitude_32fc32f_C3R(cs, 0, d.data(), 8, {0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiMagnitude_32fc32f_C1R(cs, 0, d.data(), 8, {1, 1}), StatusBadStep);
  EXPECT_EQ(ovkiPhase_32fc32f_C3R(cs, 24, d.data(), -1, {1, 1}), StatusBadStep);
  EXPECT_EQ(ovkiPolarToCart_32fc_C1R(fs, nullptr, 4, {1, 1}, dc.data(), 8), StatusNullPointer);
  EXPECT_EQ(ovkiPolarToCart_32fc_C3R(fs, fs, 0, {1, 0}, dc.data(), 8), StatusBadSize);
  EXPECT_EQ(ovkiPolarToCart_32fc_C3R(fs, fs, 0, {1, 1}, dc.data(), 8), StatusBadStep);
  // The null work buffer is reported ahead of the empty size, so it belongs to the pointer checks.
  EXPECT_EQ(ovkiMagnitudePack_32f_C1R(fs, 4, d.data(), 4, {0, 0}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiPhasePack_32f_C3R(fs, 4, d.data(), 4, {1, 0}, buf), StatusBadSize);
  EXPECT_EQ(ovkiPhasePack_32f_C1R(fs, 4, d.data(), 0, {1, 1}, buf), StatusBadStep);
  EXPECT_TRUE(d.unchanged());
  EXPECT_TRUE(dc.unchanged());
  int sz = -7;
  // The size queries check the pointer, then the size, then the channel count; the invalid count
  // of 4 stays in place until it is the only error left.
  EXPECT_EQ(ovkiMagnitudePackGetBufferSize_32f(4, {1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMagnitudePackGetBufferSize_32f(4, {0, 1}, &sz), StatusBadSize);
  EXPECT_EQ(ovkiPhasePackGetBufferSize_32f(4, {1, 1}, &sz), StatusBadChannelNumber);
  // Three channels would need 24 * 100000000 + 64 = 2400000064 bytes, more than an int can hold,
  // and this is reported as a bad size.
  EXPECT_EQ(ovkiPhasePackGetBufferSize_32f(3, {100000000, 1}, &sz), StatusBadSize);
  EXPECT_EQ(sz, -7);
}

}  // namespace
