// 2-D FFT and DFT of 32f images against FFTW's double-precision 2-D
// transforms, packed spectra products against a plain reference.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "../common/guarded.h"
#include "ovki.h"

namespace {

using cd = std::complex<double>;

// Owns the memory of a transform record together with a pointer into it. Moving a Built keeps spec
// valid because the vector hands over its storage; a copy's spec would still point into the
// original's memory. bufSize is the work buffer size in bytes that the caller must provide for
// each transform.
struct Built {
  std::vector<uint8_t> specMem;
  uint8_t* spec = nullptr;
  int bufSize = 0;
};

// Builds a record at a deliberately misaligned pointer; kind 0 FFT, 1 DFT.
Built build(int kind, bool real, int w, int h, int ox, int oy, int flag) {
  // The three sizes are those of the record, the initialisation memory and the work buffer. FFT
  // records are described by the orders ox and oy, DFT records by w and h; the other pair is
  // ignored for that kind.
  int s = 0, i = 0, b = 0;
  StatusCode st;
  if (kind == 0)
    st = real ? ovkiFFTGetSize_R_32f(ox, oy, flag, 0, &s, &i, &b) : ovkiFFTGetSize_C_32fc(ox, oy, flag, 0, &s, &i, &b);
  else
    st = real ? ovkiDFTGetSize_R_32f({w, h}, flag, 0, &s, &i, &b) : ovkiDFTGetSize_C_32fc({w, h}, flag, 0, &s, &i, &b);
  EXPECT_EQ(st, StatusOk);
  Built r;
  r.specMem.resize(s + 8);
  r.spec = r.specMem.data() + 8 - (reinterpret_cast<uintptr_t>(r.specMem.data()) & 7) + 4;
  r.specMem.resize(s + 16);
  // Taken after the last resize, since a resize may move the storage. Starting 4 bytes in leaves s
  // + 12 bytes, enough for the record.
  r.spec = r.specMem.data() + 4;
  // The extra byte keeps the vector non-empty. When no initialisation memory is needed, null is
  // passed and must be accepted. The memory is released on return, so the finished record must
  // work without it.
  std::vector<uint8_t> init(i + 1);
  uint8_t* ip = i ? init.data() : nullptr;
  if (kind == 0)
    st = real ? ovkiFFTInit_R_32f(ox, oy, flag, 0, r.spec, ip) : ovkiFFTInit_C_32fc(ox, oy, flag, 0, r.spec, ip);
  else
    st = real ? ovkiDFTInit_R_32f({w, h}, flag, 0, r.spec, ip) : ovkiDFTInit_C_32fc({w, h}, flag, 0, r.spec, ip);
  EXPECT_EQ(st, StatusOk);
  r.bufSize = b;
  return r;
}

// Factor that the library applies in one direction, with n the number of points, w * h. For 4x4
// points FftDivBySqrtN gives 1/4 both ways, while FftDivFwdByN gives 1/16 forward and 1 inverse.
// FFTW never scales, so the references are multiplied by this.
double scaleOf(int flag, bool fwd, int n) {
  if (flag == FftDivBySqrtN) return 1.0 / std::sqrt(double(n));
  if ((flag == FftDivFwdByN && fwd) || (flag == FftDivInvByN && !fwd)) return 1.0 / n;
  return 1.0;
}

// Reference full spectrum of a real plane (row-major h x w), FFTW r2c.
std::vector<cd> fullSpectrum(const std::vector<double>& img, int w, int h) {
  std::vector<cd> out(size_t(w) * h);
  // FFTW takes a non-const input pointer, hence the copy.
  std::vector<double> in(img);
  // A real-to-complex transform yields only columns 0 to w / 2 of each row; the rest follows from
  // symmetry.
  fftw_complex* o = fftw_alloc_complex(size_t(h) * (w / 2 + 1));
  fftw_plan p = fftw_plan_dft_r2c_2d(h, w, in.data(), o, FFTW_ESTIMATE);
  fftw_execute(p);
  // The spectrum of real data satisfies F(-u, -v) = conj F(u, v), so each stored value also fills
  // its mirror. For 4x4, (u 1, v 1) fills (3, 3) too. The modulo maps index 0 onto itself.
  for (int v = 0; v < h; ++v)
    for (int u = 0; u <= w / 2; ++u) {
      cd z(o[v * (w / 2 + 1) + u][0], o[v * (w / 2 + 1) + u][1]);
      out[size_t(v) * w + u] = z;
      out[size_t((h - v) % h) * w + (w - u) % w] = std::conj(z);
    }
  fftw_destroy_plan(p);
  fftw_free(o);
  return out;
}

// Reads F(u, v) from a packed plane (float accessor P(y, x)).
template <class P>
cd readPack(const P& pk, int w, int h, int u, int v) {
  // mx and my count the frequencies stored as a real and imaginary pair along each axis. Width 4
  // gives mx = 1: column 0 holds u = 0, columns 1 and 2 hold u = 1, and column 3 holds u = 2.
  const int mx = (w - 1) / 2, my = (h - 1) / 2;
  // Columns u = 0 and u = w / 2 are symmetric in v, so their pairs are packed downwards and the
  // upper half is rebuilt by conjugation. With h = 8, v = 5 gives m = 3 and reads rows 5 and 6
  // with the imaginary part negated.
  auto col = [&](int c, int vv) -> cd {
    if (vv == 0) return {pk(0, c), 0};
    if (h % 2 == 0 && vv == h / 2) return {pk(h - 1, c), 0};
    if (vv <= my) return {pk(2 * vv - 1, c), pk(2 * vv, c)};
    const int m = h - vv;
    return {pk(2 * m - 1, c), -pk(2 * m, c)};
  };
  if (u == 0) return col(0, v);
  if (w % 2 == 0 && u == w / 2) return col(w - 1, v);
  // In between, each row holds complete complex values in adjacent columns, so v is simply the
  // row.
  if (u <= mx) return {pk(v, 2 * u - 1), pk(v, 2 * u)};
  // The remaining columns are not stored and come from the mirrored frequency. With w = h = 8, (u
  // 6, v 3) is the conjugate of (u 2, v 5), read from columns 3 and 4 of row 5.
  const int uu = w - u, vv = (h - v) % h;
  return std::conj(cd(pk(vv, 2 * uu - 1), pk(vv, 2 * uu)));
}

// stride is the number of floats per pixel and n the number of transformed channels; they differ
// only for AC4, whose fourth channel must not change.
struct RealLayout {
  const char* name;
  int stride, n;
  bool inPlace;
};

using FwdFn = StatusCode (*)(const float*, int, float*, int, const void*, uint8_t*);

StatusCode realCall(int kind, bool fwd, int stride, int n, bool inPlace, float* src, int srcStep, float* dst,
                    int dstStep, const uint8_t* spec, uint8_t* buf) {
  // Both casts are made up front, but only the pointer that matches kind is handed on.
  const auto* fs = reinterpret_cast<const Fft2DSpec*>(spec);
  const auto* ds = reinterpret_cast<const Dft2DSpec*>(spec);
  // Column in the function tables: 0 for C1, 1 for C3, 2 for C4, 3 for AC4. The last two share
  // stride 4, so n decides.
  const int li = stride == 1 ? 0 : stride == 3 ? 1 : n == 4 ? 2 : 3;
  if (kind == 0) {
    using F = StatusCode (*)(const float*, int, float*, int, const Fft2DSpec*, uint8_t*);
    using I = StatusCode (*)(float*, int, const Fft2DSpec*, uint8_t*);
    // The first index is fwd used as a number, so the inverse functions must stay in row 0 and the
    // forward ones in row 1.
    static const F f[2][4] = {{ovkiFFTInv_PackToR_32f_C1R, ovkiFFTInv_PackToR_32f_C3R, ovkiFFTInv_PackToR_32f_C4R, ovkiFFTInv_PackToR_32f_AC4R},
                              {ovkiFFTFwd_RToPack_32f_C1R, ovkiFFTFwd_RToPack_32f_C3R, ovkiFFTFwd_RToPack_32f_C4R, ovkiFFTFwd_RToPack_32f_AC4R}};
    static const I g[2][4] = {{ovkiFFTInv_PackToR_32f_C1IR, ovkiFFTInv_PackToR_32f_C3IR, ovkiFFTInv_PackToR_32f_C4IR, ovkiFFTInv_PackToR_32f_AC4IR},
                              {ovkiFFTFwd_RToPack_32f_C1IR, ovkiFFTFwd_RToPack_32f_C3IR, ovkiFFTFwd_RToPack_32f_C4IR, ovkiFFTFwd_RToPack_32f_AC4IR}};
    // In-place functions get dst alone and ignore src, so the caller must already have put the
    // input there.
    return inPlace ? g[fwd][li](dst, dstStep, fs, buf) : f[fwd][li](src, srcStep, dst, dstStep, fs, buf);
  }
  using F = StatusCode (*)(const float*, int, float*, int, const Dft2DSpec*, uint8_t*);
  using I = StatusCode (*)(float*, int, const Dft2DSpec*, uint8_t*);
  static const F f[2][4] = {{ovkiDFTInv_PackToR_32f_C1R, ovkiDFTInv_PackToR_32f_C3R, ovkiDFTInv_PackToR_32f_C4R, ovkiDFTInv_PackToR_32f_AC4R},
                            {ovkiDFTFwd_RToPack_32f_C1R, ovkiDFTFwd_RToPack_32f_C3R, ovkiDFTFwd_RToPack_32f_C4R, ovkiDFTFwd_RToPack_32f_AC4R}};
  static const I g[2][4] = {{ovkiDFTInv_PackToR_32f_C1IR, ovkiDFTInv_PackToR_32f_C3IR, ovkiDFTInv_PackToR_32f_C4IR, ovkiDFTInv_PackToR_32f_AC4IR},
                            {ovkiDFTFwd_RToPack_32f_C1IR, ovkiDFTFwd_RToPack_32f_C3IR, ovkiDFTFwd_RToPack_32f_C4IR, ovkiDFTFwd_RToPack_32f_AC4IR}};
  return inPlace ? g[fwd][li](dst, dstStep, ds, buf) : f[fwd][li](src, srcStep, dst, dstStep, ds, buf);
}

// Forward real transform vs FFTW, then inverse back to the source; the
// fourth AC4 channel and the row padding must stay as they were.
void checkReal(int kind, int w, int h, int ox, int oy, int flag, const RealLayout& L) {
  SCOPED_TRACE(testing::Message() << (kind ? "DFT " : "FFT ") << L.name << (L.inPlace ? " IR " : " R ") << w << "x"
                                  << h << " flag " << flag);
  Built b = build(kind, true, w, h, ox, oy, flag);
  // Three padding floats per row, checked after the transform to be untouched.
  const int rowFloats = w * L.stride + 3;
  const int step = rowFloats * 4;
  std::mt19937 rng(w * 131 + h);
  std::uniform_real_distribution<float> d(-1, 1);
  std::vector<float> src(size_t(rowFloats) * h);
  for (auto& x : src) x = d(rng);
  ovktest::Guarded<float> dst(src.size());
  // Out of place, dst starts with values from -7 to -11, well outside the source range of -1 to 1,
  // and they vary so that a shifted copy shows as well.
  for (size_t i = 0; i < src.size(); ++i) dst[i] = L.inPlace ? src[i] : -7.0f - float(i % 5);
  const std::vector<float> before = dst.vec();
  // Exactly as large as the size query reported, so the transform has to manage with that.
  ovktest::Guarded<uint8_t> buf(b.bufSize);
  ASSERT_EQ(realCall(kind, true, L.stride, L.n, L.inPlace, src.data(), step, dst.data(), step, b.spec, buf.data()),
            StatusOk);
  // Bound on the relative root-mean-square error: float precision times a term that grows with the
  // logarithm of the point count, as rounding errors in an FFT do. For 1024x1024 it is about 44 *
  // 2^-23, or 5.2e-6.
  const double eps = std::ldexp(1.0, -23) * (4 + 2 * std::log2(double(w) * h + 1));
  // Every channel is an independent image, so each one is extracted, transformed by FFTW and
  // compared by itself.
  for (int c = 0; c < L.n; ++c) {
    std::vector<double> plane(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) plane[size_t(y) * w + x] = src[size_t(y) * rowFloats + x * L.stride + c];
    const auto ref = fullSpectrum(plane, w, h);
    const double s = scaleOf(flag, true, w * h);
    // Lets readPack address one channel of the interleaved output as if it were a separate plane.
    auto pk = [&](int y, int x) { return double(dst[size_t(y) * rowFloats + x * L.stride + c]); };
    double err = 0, norm = 0;
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < w; ++u) {
        const cd r = ref[size_t(v) * w + u] * s;
        err += std::norm(readPack(pk, w, h, u, v) - r);
        norm += std::norm(r);
      }
    // The tiny term prevents a division of zero by zero should the reference be all zero.
    EXPECT_LE(std::sqrt(err / (norm + 1e-300)), eps) << "channel " << c;
  }
  // The channel loop does nothing except for AC4. The comparison is exact, since these floats must
  // not be written at all.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      for (int c = L.n; c < L.stride; ++c)
        ASSERT_EQ(dst[size_t(y) * rowFloats + x * L.stride + c], before[size_t(y) * rowFloats + x * L.stride + c]);
    for (int k = w * L.stride; k < rowFloats; ++k)
      ASSERT_EQ(dst[size_t(y) * rowFloats + k], before[size_t(y) * rowFloats + k]);
  }
  // Inverse: back to the source times the product of both scales.
  std::vector<float> spec = dst.vec();
  ovktest::Guarded<float> back(src.size());
  for (size_t i = 0; i < src.size(); ++i) back[i] = L.inPlace ? spec[i] : before[i];
  ASSERT_EQ(realCall(kind, false, L.stride, L.n, L.inPlace, spec.data(), step, back.data(), step, b.spec, buf.data()),
            StatusOk);
  // An unscaled forward and inverse pair multiplies the data by w * h. The three dividing flags
  // cancel that and give k = 1, for example 1/4 * 1/4 * 16 for 4x4 with FftDivBySqrtN;
  // FftNoDivision leaves k = w * h.
  const double k = scaleOf(flag, true, w * h) * scaleOf(flag, false, w * h) * w * h;
  double err = 0, norm = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < L.n; ++c) {
        const double r = src[size_t(y) * rowFloats + x * L.stride + c] * k;
        err += (back[size_t(y) * rowFloats + x * L.stride + c] - r) * (back[size_t(y) * rowFloats + x * L.stride + c] - r);
        norm += r * r;
      }
  // Twice the bound, because the errors of two transforms add up.
  EXPECT_LE(std::sqrt(err / norm), 2 * eps);
}

// Even entries work out of place and odd ones in place. Tests pick entries by index, so the order
// matters.
const RealLayout kLayouts[] = {{"C1", 1, 1, false}, {"C1", 1, 1, true},  {"C3", 3, 3, false}, {"C3", 3, 3, true},
                               {"C4", 4, 4, false}, {"C4", 4, 4, true},  {"AC4", 4, 3, false}, {"AC4", 4, 3, true}};
const int kFlags[] = {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision};

TEST(Fft2D, RealEveryOrderPairC1) {
  for (int ox = 0; ox <= 10; ++ox)
    for (int oy = 0; oy <= 10; ++oy) {
      // Limits the image to 2^14 points to keep the number of large cases down.
      if (ox + oy > 14) continue;
      // Flag and mode both follow from the order sum: 8x16 has sum 7, so it uses FftNoDivision in
      // place. The full combination of layouts and flags is left to the next test.
      checkReal(0, 1 << ox, 1 << oy, ox, oy, kFlags[(ox + oy) % 4], kLayouts[(ox + oy) % 2]);
    }
}

TEST(Fft2D, RealLayoutsAndFlags) {
  // Pairs are x order, then y order, so {0, 3} is one pixel wide and 8 high. Width or height 1
  // leaves one axis with nothing but its real element.
  const int orders[][2] = {{0, 0}, {0, 3}, {3, 0}, {1, 4}, {2, 5}, {5, 5}, {8, 8}, {4, 9}};
  for (auto& o : orders)
    for (auto& L : kLayouts)
      for (int f : kFlags) checkReal(0, 1 << o[0], 1 << o[1], o[0], o[1], f, L);
  // Long single axes in each direction, then a million points, each with just one layout and flag.
  checkReal(0, 4096, 16, 12, 4, FftDivFwdByN, kLayouts[0]);
  checkReal(0, 8, 4096, 3, 12, FftNoDivision, kLayouts[5]);
  checkReal(0, 1024, 1024, 10, 10, FftDivInvByN, kLayouts[1]);
}

TEST(Dft2D, RealOddPrimeMixedSides) {
  // Even and odd sides are mixed because an even side adds a last real column or row to the packed
  // layout and an odd one does not. 17, 37 and 97 are primes, which no split into smaller lengths
  // can handle.
  const int sizes[][2] = {{1, 1}, {3, 3}, {17, 17}, {97, 5}, {100, 37}, {37, 100}, {2, 9}, {9, 2}, {1, 17}, {17, 1}, {6, 10}};
  for (auto& s : sizes)
    for (auto& L : kLayouts) checkReal(1, s[0], s[1], 0, 0, kFlags[(s[0] + s[1]) % 4], L);
}

// Runs the forward and then the inverse complex transform with one record, checking each against
// FFTW. The inverse is compared for the very input it received, so forward rounding errors do not
// count against it.
void checkCplx(int kind, int w, int h, int ox, int oy, int flag, bool inPlace) {
  SCOPED_TRACE(testing::Message() << (kind ? "DFT " : "FFT ") << w << "x" << h << " flag " << flag << " ip " << inPlace);
  Built b = build(kind, false, w, h, ox, oy, flag);
  // One padding element per row; an element is two floats, hence 8 bytes.
  const int rowElems = w + 1, step = rowElems * 8;
  std::mt19937 rng(w * 7 + h);
  std::uniform_real_distribution<float> d(-1, 1);
  std::vector<Complex32f> src(size_t(rowElems) * h);
  for (auto& z : src) z = {d(rng), d(rng)};
  ovktest::Guarded<Complex32f> dst(src.size());
  for (size_t i = 0; i < src.size(); ++i) dst[i] = inPlace ? src[i] : Complex32f{-3, -4};
  ovktest::Guarded<uint8_t> buf(b.bufSize);
  for (int fwd = 1; fwd >= 0; --fwd) {
    // On the second pass dst holds the forward result. It has to be copied before the call, since
    // the call overwrites dst and the reference below still needs the input.
    std::vector<Complex32f> in = fwd ? src : dst.vec();
    if (!fwd && !inPlace)
      for (auto& z : dst.vec()) (void)z;
    StatusCode st;
    if (kind == 0) {
      const auto* s = reinterpret_cast<const Fft2DSpec*>(b.spec);
      st = inPlace ? (fwd ? ovkiFFTFwd_CToC_32fc_C1IR(dst.data(), step, s, buf.data()) : ovkiFFTInv_CToC_32fc_C1IR(dst.data(), step, s, buf.data()))
                   : (fwd ? ovkiFFTFwd_CToC_32fc_C1R(in.data(), step, dst.data(), step, s, buf.data())
                          : ovkiFFTInv_CToC_32fc_C1R(in.data(), step, dst.data(), step, s, buf.data()));
    } else {
      const auto* s = reinterpret_cast<const Dft2DSpec*>(b.spec);
      st = inPlace ? (fwd ? ovkiDFTFwd_CToC_32fc_C1IR(dst.data(), step, s, buf.data()) : ovkiDFTInv_CToC_32fc_C1IR(dst.data(), step, s, buf.data()))
                   : (fwd ? ovkiDFTFwd_CToC_32fc_C1R(in.data(), step, dst.data(), step, s, buf.data())
                          : ovkiDFTInv_CToC_32fc_C1R(in.data(), step, dst.data(), step, s, buf.data()));
    }
    ASSERT_EQ(st, StatusOk);
    fftw_complex* a = fftw_alloc_complex(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        a[y * w + x][0] = in[size_t(y) * rowElems + x].re;
        a[y * w + x][1] = in[size_t(y) * rowElems + x].im;
      }
    // FFTW_ESTIMATE leaves the array alone while planning; the measuring modes overwrite it, and a
    // is already filled here. Input and output share a, so the result replaces the data.
    fftw_plan p = fftw_plan_dft_2d(h, w, a, a, fwd ? FFTW_FORWARD : FFTW_BACKWARD, FFTW_ESTIMATE);
    fftw_execute(p);
    const double s = scaleOf(flag, fwd, w * h);
    double err = 0, norm = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const cd r = cd(a[y * w + x][0], a[y * w + x][1]) * s;
        const Complex32f g = dst[size_t(y) * rowElems + x];
        err += std::norm(cd(g.re, g.im) - r);
        norm += std::norm(r);
      }
    // The padding must still hold its initial content after both passes: the source value in
    // place, otherwise -3.
    for (int y = 0; y < h; ++y) ASSERT_EQ(dst[size_t(y) * rowElems + w].re, inPlace ? src[size_t(y) * rowElems + w].re : -3.0f);
    fftw_destroy_plan(p);
    fftw_free(a);
    EXPECT_LE(std::sqrt(err / norm), std::ldexp(1.0, -23) * (4 + 2 * std::log2(double(w) * h + 1))) << "fwd " << fwd;
  }
}

TEST(Fft2D, ComplexOrders) {
  for (int ox = 0; ox <= 10; ++ox)
    for (int oy = 0; oy <= 10; ++oy) {
      if (ox + oy > 14) continue;
      // For orders 2 and 3 the flag index is 9 % 4 = 1 and the odd sum selects in place.
      checkCplx(0, 1 << ox, 1 << oy, ox, oy, kFlags[(ox * 3 + oy) % 4], (ox + oy) % 2);
    }
  checkCplx(0, 4096, 8, 12, 3, FftDivBySqrtN, true);
  checkCplx(0, 4, 4096, 2, 12, FftDivFwdByN, false);
}

TEST(Dft2D, ComplexSides) {
  const int sizes[][2] = {{1, 1}, {3, 3}, {17, 17}, {97, 97}, {100, 37}, {1, 13}, {13, 1}, {12, 7}};
  for (auto& s : sizes)
    for (int f : kFlags) checkCplx(1, s[0], s[1], 0, 0, f, (s[0] + f) % 2);
}

TEST(Fft2D, Errors) {
  // Three valid records for the same 4x4 size: real FFT, complex FFT and real DFT. Passing them to
  // the wrong function below must be noticed from the record itself, since the casts hide the
  // difference from the compiler.
  Built r = build(0, true, 4, 4, 2, 2, FftDivFwdByN);
  Built c = build(0, false, 4, 4, 2, 2, FftDivFwdByN);
  Built dr = build(1, true, 4, 4, 0, 0, FftDivFwdByN);
  ovktest::Guarded<float> dst(16);
  dst.fill(5);
  dst.snapshot();
  std::vector<float> src(16, 1);
  std::vector<uint8_t> buf(r.bufSize);
  auto rs = reinterpret_cast<const Fft2DSpec*>(r.spec);
  auto cs = reinterpret_cast<const Fft2DSpec*>(c.spec);
  EXPECT_EQ(ovkiFFTFwd_RToPack_32f_C1R(src.data(), 16, dst.data(), 16, nullptr, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiFFTFwd_RToPack_32f_C1R(src.data(), 16, dst.data(), 16, cs, buf.data()), StatusSpecMismatch);
  // A DFT record given to an FFT function, then the reverse: the data type matches and only the
  // transform kind differs.
  EXPECT_EQ(ovkiFFTFwd_RToPack_32f_C1R(src.data(), 16, dst.data(), 16, reinterpret_cast<const Fft2DSpec*>(dr.spec), buf.data()), StatusSpecMismatch);
  EXPECT_EQ(ovkiDFTFwd_RToPack_32f_C1R(src.data(), 16, dst.data(), 16, reinterpret_cast<const Dft2DSpec*>(r.spec), buf.data()), StatusSpecMismatch);
  EXPECT_EQ(ovkiFFTFwd_CToC_32fc_C1IR(reinterpret_cast<Complex32f*>(dst.data()), 32, rs, buf.data()), StatusSpecMismatch);
  EXPECT_EQ(ovkiFFTFwd_RToPack_32f_C1R(nullptr, 16, dst.data(), 16, rs, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiFFTFwd_RToPack_32f_C1R(src.data(), 0, dst.data(), 16, rs, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiFFTInv_PackToR_32f_C1R(src.data(), 16, dst.data(), 0, rs, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiFFTFwd_RToPack_32f_C1R(src.data(), 16, dst.data(), 16, rs, nullptr), StatusNullPointer);
  // Covers all the transform calls above: a rejected call must not write any output.
  EXPECT_TRUE(dst.unchanged());
  int a = 0, b2 = 0, d = 0;
  // The fill pattern shows whether a rejected initialisation has written to the record; byte 70 is
  // sampled below.
  std::vector<uint8_t> mem(4096, 0xAB);
  EXPECT_EQ(ovkiFFTGetSize_R_32f(2, 2, 3, 0, &a, &b2, &d), StatusBadNormalization);
  EXPECT_EQ(ovkiFFTGetSize_C_32fc(2, 2, FftDivFwdByN, 0, nullptr, &b2, &d), StatusNullPointer);
  EXPECT_EQ(ovkiFFTGetSize_C_32fc(40, 2, FftDivFwdByN, 0, &a, &b2, &d), StatusBadFftOrder);
  // The order is checked before the pointer: 31 is reported although the record is null. With
  // valid orders the null is reported.
  EXPECT_EQ(ovkiFFTInit_R_32f(31, 2, FftDivFwdByN, 0, nullptr, nullptr), StatusBadFftOrder);
  EXPECT_EQ(ovkiFFTInit_C_32fc(2, -1, FftDivFwdByN, 0, mem.data(), nullptr), StatusBadFftOrder);
  EXPECT_EQ(mem[70], 0xAB);
  EXPECT_EQ(ovkiFFTInit_C_32fc(2, 2, FftDivFwdByN, 0, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFFTInit_C_32fc(2, 2, 3, 0, mem.data(), nullptr), StatusBadNormalization);
  EXPECT_EQ(ovkiFFTInit_R_32f(30, 2, FftDivFwdByN, 0, mem.data(), nullptr), StatusBadFftOrder);
  EXPECT_EQ(ovkiDFTGetSize_C_32fc({0, 3}, FftDivFwdByN, 0, &a, &b2, &d), StatusBadSize);
  EXPECT_EQ(ovkiDFTGetSize_R_32f({3, 3}, 3, 0, &a, &b2, &d), StatusBadNormalization);
  EXPECT_EQ(ovkiDFTInit_C_32fc({3, 3}, FftDivFwdByN, 0, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiDFTInit_R_32f({3, 0}, FftDivFwdByN, 0, mem.data(), nullptr), StatusBadSize);
}

// Plain reference of the packed product, straight from the layout's kinds.
void refMul(const std::vector<float>& a, const std::vector<float>& b, std::vector<float>& d, int w, int h, int rowF,
            int stride, int n, bool conj) {
  // Multiplies one pair, a * b or a * conj(b). One product is rounded first and the other is fused
  // with the sum, so which is which affects the last bit. The exact comparisons in the test depend
  // on this choice.
  auto mul = [&](size_t re, size_t im) {
    const float ar = a[re], ai = a[im], br = b[re], bi = b[im];
    d[re] = conj ? std::fma(ar, br, ai * bi) : std::fma(ar, br, -(ai * bi));
    d[im] = conj ? std::fma(ai, br, -(ar * bi)) : std::fma(ar, bi, ai * br);
  };
  const int mx = (w - 1) / 2, my = (h - 1) / 2;
  for (int c = 0; c < n; ++c) {
    auto at = [&](int y, int x) { return size_t(y) * rowF + size_t(x) * stride + c; };
    // Rows and columns holding purely real values: the first, and the last if the side is even.
    // Where they cross, a plain product is enough.
    std::vector<int> realRows{0}, realCols{0};
    if (h % 2 == 0 && h > 1) realRows.push_back(h - 1);
    if (w % 2 == 0 && w > 1) realCols.push_back(w - 1);
    for (int y : realRows)
      for (int x : realCols) d[at(y, x)] = a[at(y, x)] * b[at(y, x)];
    // Real columns keep their pairs one above the other, the other columns side by side. For 4x3
    // this gives 2 real values, 4 floats in vertical pairs and 6 in horizontal ones, which covers
    // all 12 once.
    for (int x : realCols)
      for (int k = 1; k <= my; ++k) mul(at(2 * k - 1, x), at(2 * k, x));
    for (int y = 0; y < h; ++y)
      for (int k = 1; k <= mx; ++k) mul(at(y, 2 * k - 1), at(y, 2 * k));
  }
}

TEST(MulPack, ExactAgainstReference) {
  using Out = StatusCode (*)(const float*, int, const float*, int, float*, int, ImageSize);
  using In = StatusCode (*)(const float*, int, float*, int, ImageSize);
  // Function set for one layout: mul and conj write to a separate destination, mulI and conjI
  // overwrite the second operand.
  struct L { int stride, n; Out mul, conj; In mulI, conjI; };
  const L layouts[] = {{1, 1, ovkiMulPack_32f_C1R, ovkiMulPackConj_32f_C1R, ovkiMulPack_32f_C1IR, ovkiMulPackConj_32f_C1IR},
                       {3, 3, ovkiMulPack_32f_C3R, ovkiMulPackConj_32f_C3R, ovkiMulPack_32f_C3IR, ovkiMulPackConj_32f_C3IR},
                       {4, 4, ovkiMulPack_32f_C4R, ovkiMulPackConj_32f_C4R, ovkiMulPack_32f_C4IR, ovkiMulPackConj_32f_C4IR},
                       {4, 3, ovkiMulPack_32f_AC4R, ovkiMulPackConj_32f_AC4R, ovkiMulPack_32f_AC4IR, ovkiMulPackConj_32f_AC4IR}};
  const int sizes[][2] = {{1, 1}, {1, 6}, {2, 2}, {3, 3}, {4, 3}, {1, 5}, {7, 1}, {8, 8}, {17, 10}, {64, 33}};
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> dist(-2, 2);
  for (const L& l : layouts)
    for (auto& s : sizes)
      for (int conj = 0; conj < 2; ++conj) {
        SCOPED_TRACE(testing::Message() << "stride " << l.stride << " n " << l.n << " " << s[0] << "x" << s[1] << " conj " << conj);
        const int w = s[0], h = s[1], rowF = w * l.stride + 2, step = rowF * 4;
        std::vector<float> a(size_t(rowF) * h), b(a.size()), init(a.size());
        for (auto& x : a) x = dist(rng);
        for (auto& x : b) x = dist(rng);
        for (auto& x : init) x = dist(rng);
        // Starting from init makes the exact comparison cover the row padding and the AC4 fourth
        // channel too.
        std::vector<float> ref = init;
        refMul(a, b, ref, w, h, rowF, l.stride, l.n, conj);
        ovktest::Guarded<float> d(a.size());
        d.assign(init);
        ASSERT_EQ((conj ? l.conj : l.mul)(a.data(), step, b.data(), step, d.data(), step, {w, h}), StatusOk);
        for (size_t i = 0; i < ref.size(); ++i) ASSERT_EQ(d[i], ref[i]) << i << " " << a[i] << " " << a[i + 1] << " " << b[i] << " " << b[i + 1] << " " << init[i];
        // In place: pSrcDst = a (op) pSrcDst; also the destination aliased
        // with the second operand of the out-of-place form.
        std::vector<float> refI = b;
        refMul(a, b, refI, w, h, rowF, l.stride, l.n, conj);
        d.assign(b);
        ASSERT_EQ((conj ? l.conjI : l.mulI)(a.data(), step, d.data(), step, {w, h}), StatusOk);
        // Comparing bytes is stricter than comparing floats, because it also separates -0 from +0.
        EXPECT_EQ(0, std::memcmp(d.data(), refI.data(), refI.size() * 4));
        d.assign(b);
        ASSERT_EQ((conj ? l.conj : l.mul)(a.data(), step, d.data(), step, d.data(), step, {w, h}), StatusOk);
        EXPECT_EQ(0, std::memcmp(d.data(), refI.data(), refI.size() * 4));
        // Destination aliased with the first operand: the plain product runs
        // in place with the operands swapped, the conjugate one is a * conj b.
        std::vector<float> refA = a;
        // Swapping the operands of the plain product changes which part of the imaginary sum is
        // rounded first, so the last bit may differ from a * b. The conjugate product cannot be
        // swapped, as a * conj(b) and b * conj(a) are conjugates of each other.
        if (conj)
          refMul(a, b, refA, w, h, rowF, l.stride, l.n, true);
        else
          refMul(b, a, refA, w, h, rowF, l.stride, l.n, false);
        d.assign(a);
        ASSERT_EQ((conj ? l.conj : l.mul)(d.data(), step, b.data(), step, d.data(), step, {w, h}), StatusOk);
        EXPECT_EQ(0, std::memcmp(d.data(), refA.data(), refA.size() * 4));
      }
}

TEST(MulPack, ConjOfIAndErrors) {
  // A pair holding 1 in pSrc and i in pSrcDst: conj gives -i, plain gives i.
  float a[3] = {1, 1, 0}, b[3] = {1, 0, 1};
  // In a 3x1 image element 0 is real and elements 1 and 2 form the pair. Here a holds 1 + 0i and d
  // holds 0 + 1i, so the conjugate product has the imaginary part 0 * 0 - 1 * 1 = -1.
  float d[3] = {1, 0, 1};
  ASSERT_EQ(ovkiMulPackConj_32f_C1IR(a, 12, d, 12, {3, 1}), StatusOk);
  EXPECT_EQ(d[1], 0.0f);
  EXPECT_EQ(d[2], -1.0f);
  // The first call overwrote d, so the operand is restored.
  std::memcpy(d, b, sizeof d);
  ASSERT_EQ(ovkiMulPack_32f_C1IR(a, 12, d, 12, {3, 1}), StatusOk);
  EXPECT_EQ(d[2], 1.0f);
  ovktest::Guarded<float> g(8);
  g.fill(2);
  g.snapshot();
  // These calls also combine errors: a null pointer wins over an empty size, and so does a zero
  // step in the next call.
  EXPECT_EQ(ovkiMulPack_32f_C1R(nullptr, 16, a, 16, g.data(), 16, {0, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiMulPack_32f_C1R(a, 16, b, 0, g.data(), 16, {0, 1}), StatusBadStep);
  EXPECT_EQ(ovkiMulPack_32f_C3IR(a, 16, g.data(), 16, {0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiMulPackConj_32f_AC4IR(a, 16, nullptr, 16, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiMulPackConj_32f_C4IR(a, 0, g.data(), 16, {1, 1}), StatusBadStep);
  EXPECT_TRUE(g.unchanged());
}

// The packed layout is the one OpenCV's real dft writes (flags 0), and the
// products agree with its mulSpectrums up to the rounding of the products.
TEST(MulPack, AgreesWithOpenCv) {
  cv::setNumThreads(1);
  const int sizes[][2] = {{16, 8}, {64, 64}, {8, 1}, {1, 16}};
  for (auto& sz : sizes) {
    const int w = sz[0], h = sz[1];
    // Finds the orders by counting up to the first power of two that reaches the side; the sizes
    // are powers of two, so it is met exactly.
    int ox = 0, oy = 0;
    while ((1 << ox) < w) ++ox;
    while ((1 << oy) < h) ++oy;
    // cv::dft with flags 0 does not scale, so the record must not either.
    Built b = build(0, true, w, h, ox, oy, FftNoDivision);
    std::vector<uint8_t> buf(b.bufSize);
    cv::Mat a(h, w, CV_32F), c(h, w, CV_32F), pa(h, w, CV_32F), pc(h, w, CV_32F);
    cv::randu(a, -1, 1);
    cv::randu(c, -1, 1);
    const auto* sp = reinterpret_cast<const Fft2DSpec*>(b.spec);
    ASSERT_EQ(ovkiFFTFwd_RToPack_32f_C1R(a.ptr<float>(), int(a.step), pa.ptr<float>(), int(pa.step), sp, buf.data()), StatusOk);
    ASSERT_EQ(ovkiFFTFwd_RToPack_32f_C1R(c.ptr<float>(), int(c.step), pc.ptr<float>(), int(pc.step), sp, buf.data()), StatusOk);
    cv::Mat ra, rc;
    cv::dft(a, ra, 0);
    cv::dft(c, rc, 0);
    const double tol = 1e-5 * std::sqrt(double(w) * h);
    // Compares the packed arrays element by element, so a different layout would fail and not only
    // wrong values. The tolerance grows with the root of the point count: 6.4e-4 for 64x64.
    EXPECT_LE(cv::norm(pa, ra, cv::NORM_INF), tol) << w << "x" << h;
    for (int conj = 0; conj < 2; ++conj) {
      cv::Mat ours(h, w, CV_32F), theirs;
      ASSERT_EQ((conj ? ovkiMulPackConj_32f_C1R : ovkiMulPack_32f_C1R)(pa.ptr<float>(), int(pa.step), pc.ptr<float>(), int(pc.step), ours.ptr<float>(), int(ours.step), {w, h}), StatusOk);
      // Both products get the same inputs pa and pc, so differences between the two transforms
      // play no part. The last argument conjugates the second operand, as the conjugate functions
      // do.
      cv::mulSpectrums(pa, pc, theirs, 0, conj == 1);
      // Makes the tolerance relative to the largest result; adding 1 keeps it from vanishing when
      // the products are tiny.
      const double scale = cv::norm(theirs, cv::NORM_INF) + 1;
      EXPECT_LE(cv::norm(ours, theirs, cv::NORM_INF), 4e-7 * scale) << w << "x" << h << " conj " << conj;
    }
  }
}

}  // namespace
