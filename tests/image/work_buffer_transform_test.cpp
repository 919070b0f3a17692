// 2-D FFT, DFT, DCT, wavelets, deconvolution and the packed-spectrum
// magnitude and phase: every record, init and work buffer at exactly its
// queried size against a guard page (work_buffer_exact.h).
#include <array>
#include <random>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// These tests put the 2-D transforms, the deconvolutions and the packed-spectrum functions through
// size query, allocation from the Arena, init and run, and check the returned status rather than
// the numbers produced. FFT and DFT share runReal and runComplex, which receive a finished record
// and the work buffer size, while the other tests make their calls directly. A record is used only
// with the kind of data, direction and size it was initialised for. Magnitude and phase have no
// record, so there a query is followed straight by the run.
std::string sz(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// One real-to-pack and pack-to-real form per layout, out of place and in place.
template <class Spec>
struct RealForms {
  // Channels in memory, so AC4 has 4 just like C4; the name is what tells the two apart in a
  // failure message.
  int ch;
  const char* name;
  StatusCode (*fwd)(const float*, int, float*, int, const Spec*, uint8_t*);
  StatusCode (*fwdI)(float*, int, const Spec*, uint8_t*);
  StatusCode (*inv)(const float*, int, float*, int, const Spec*, uint8_t*);
  StatusCode (*invI)(float*, int, const Spec*, uint8_t*);
};

// Entries follow the field order: forward, forward in place, inverse, inverse in place. Forward
// and inverse have the same signature, so the compiler would accept them swapped.
const RealForms<Fft2DSpec> kFftReal[] = {
    {1, "C1", ovkiFFTFwd_RToPack_32f_C1R, ovkiFFTFwd_RToPack_32f_C1IR, ovkiFFTInv_PackToR_32f_C1R,
     ovkiFFTInv_PackToR_32f_C1IR},
    {3, "C3", ovkiFFTFwd_RToPack_32f_C3R, ovkiFFTFwd_RToPack_32f_C3IR, ovkiFFTInv_PackToR_32f_C3R,
     ovkiFFTInv_PackToR_32f_C3IR},
    {4, "C4", ovkiFFTFwd_RToPack_32f_C4R, ovkiFFTFwd_RToPack_32f_C4IR, ovkiFFTInv_PackToR_32f_C4R,
     ovkiFFTInv_PackToR_32f_C4IR},
    {4, "AC4", ovkiFFTFwd_RToPack_32f_AC4R, ovkiFFTFwd_RToPack_32f_AC4IR, ovkiFFTInv_PackToR_32f_AC4R,
     ovkiFFTInv_PackToR_32f_AC4IR},
};
const RealForms<Dft2DSpec> kDftReal[] = {
    {1, "C1", ovkiDFTFwd_RToPack_32f_C1R, ovkiDFTFwd_RToPack_32f_C1IR, ovkiDFTInv_PackToR_32f_C1R,
     ovkiDFTInv_PackToR_32f_C1IR},
    {3, "C3", ovkiDFTFwd_RToPack_32f_C3R, ovkiDFTFwd_RToPack_32f_C3IR, ovkiDFTInv_PackToR_32f_C3R,
     ovkiDFTInv_PackToR_32f_C3IR},
    {4, "C4", ovkiDFTFwd_RToPack_32f_C4R, ovkiDFTFwd_RToPack_32f_C4IR, ovkiDFTInv_PackToR_32f_C4R,
     ovkiDFTInv_PackToR_32f_C4IR},
    {4, "AC4", ovkiDFTFwd_RToPack_32f_AC4R, ovkiDFTFwd_RToPack_32f_AC4IR, ovkiDFTInv_PackToR_32f_AC4R,
     ovkiDFTInv_PackToR_32f_AC4IR},
};

// The size query and the init must get the same flag and hint, as the sizes returned belong to
// that combination.
const int kFlags[] = {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision};
const AlgorithmHint kHints[] = {HintNone, HintFast, HintAccurate};

// Runs the real forms of a record on a w x h image.
template <class Spec, size_t N>
void runReal(const RealForms<Spec> (&forms)[N], const Spec* spec, Arena& a, int bufBytes, int w, int h) {
  for (const auto& f : forms) {
    // The spectrum fits an image of the source's size because a real signal has a
    // conjugate-symmetric spectrum. A row of 8 reals packs into 8 reals: two purely real terms and
    // three complex pairs.
    Img<float> src(w, h, f.ch), dst(w, h, f.ch);
    EXPECT_EQ(f.fwd(src.data(), src.step(), dst.data(), dst.step(), spec, a.get(bufBytes)), StatusOk) << f.name;
    // Reads the spectrum that the forward call left in dst and writes back over src, which then
    // feeds the in-place pair. The order keeps each inverse working on a real packed spectrum.
    EXPECT_EQ(f.inv(dst.data(), dst.step(), src.data(), src.step(), spec, a.get(bufBytes)), StatusOk) << f.name;
    EXPECT_EQ(f.fwdI(src.data(), src.step(), spec, a.get(bufBytes)), StatusOk) << f.name;
    EXPECT_EQ(f.invI(src.data(), src.step(), spec, a.get(bufBytes)), StatusOk) << f.name;
    // Out-of-place forms may also get the source as destination.
    EXPECT_EQ(f.fwd(src.data(), src.step(), src.data(), src.step(), spec, a.get(bufBytes)), StatusOk) << f.name;
  }
}

// T is deduced from the function pointers and the record, so FFT and DFT both fit. The four
// functions are passed as forward, forward in place, inverse, inverse in place, and swapping
// forward with inverse would still compile.
template <class T>
void runComplex(StatusCode (*fwd)(const Complex32f*, int, Complex32f*, int, const T*, uint8_t*),
                StatusCode (*fwdI)(Complex32f*, int, const T*, uint8_t*),
                StatusCode (*inv)(const Complex32f*, int, Complex32f*, int, const T*, uint8_t*),
                StatusCode (*invI)(Complex32f*, int, const T*, uint8_t*), const T* spec, Arena& a, int bufBytes,
                int w, int h) {
  // A complex pixel takes two floats, so the image is 2 * w floats wide with one channel: w = 8
  // gives 16 floats, or 64 bytes of pixels per row.
  Img<float> src(2 * w, h, 1), dst(2 * w, h, 1);
  // The cast relies on Complex32f being just two adjacent floats; the row step needs no change,
  // since it belongs to the same memory.
  auto* s = reinterpret_cast<Complex32f*>(src.data());
  auto* d = reinterpret_cast<Complex32f*>(dst.data());
  EXPECT_EQ(fwd(s, src.step(), d, dst.step(), spec, a.get(bufBytes)), StatusOk);
  EXPECT_EQ(inv(d, dst.step(), s, src.step(), spec, a.get(bufBytes)), StatusOk);
  EXPECT_EQ(fwdI(s, src.step(), spec, a.get(bufBytes)), StatusOk);
  EXPECT_EQ(invI(s, src.step(), spec, a.get(bufBytes)), StatusOk);
}

TEST(WorkBufferExact, Fft2D) {
  // Base-two logarithms of width and height, so {9, 2} means 512x4 and {0, 0} a single pixel.
  const int orders[][2] = {{0, 0}, {0, 3}, {3, 0}, {1, 1}, {2, 3}, {5, 1}, {1, 6}, {4, 4}, {9, 2}, {2, 9}, {7, 7}, {11, 0}, {0, 11}};
  for (const auto& o : orders)
    for (int flag : kFlags)
      for (AlgorithmHint hint : kHints) {
        const int w = 1 << o[0], h = 1 << o[1];
        const std::string name = "FFT " + sz(w, h) + " flag " + std::to_string(flag) + " hint " +
                                 std::to_string(hint);
        // The lambdas capture loop variables by reference, so runPlaced has to finish with them
        // before it returns.
        runPlaced(name + " real", [&](Arena& a) {
          int specB = 0, initB = 0, bufB = 0;
          // The FFT calls take the orders, not the side lengths; w and h serve only the label and
          // the images.
          ASSERT_EQ(ovkiFFTGetSize_R_32f(o[0], o[1], flag, hint, &specB, &initB, &bufB), StatusOk);
          uint8_t* spec = a.get(specB);
          ASSERT_EQ(ovkiFFTInit_R_32f(o[0], o[1], flag, hint, spec, a.get(initB)), StatusOk);
          // The record sits at the pointer rounded up to 64; the transforms take that pointer.
          runReal(kFftReal, reinterpret_cast<const Fft2DSpec*>(spec), a, bufB, w, h);
        });
        // Complex data has its own query and init, so nothing from the real case carries over.
        runPlaced(name + " complex", [&](Arena& a) {
          int specB = 0, initB = 0, bufB = 0;
          ASSERT_EQ(ovkiFFTGetSize_C_32fc(o[0], o[1], flag, hint, &specB, &initB, &bufB), StatusOk);
          uint8_t* spec = a.get(specB);
          ASSERT_EQ(ovkiFFTInit_C_32fc(o[0], o[1], flag, hint, spec, a.get(initB)), StatusOk);
          runComplex(ovkiFFTFwd_CToC_32fc_C1R, ovkiFFTFwd_CToC_32fc_C1IR, ovkiFFTInv_CToC_32fc_C1R,
                     ovkiFFTInv_CToC_32fc_C1IR, reinterpret_cast<const Fft2DSpec*>(spec), a, bufB, w, h);
        });
      }
}

// Width and height pairs shared by the DFT, DCT and packed-spectrum tests. They mix single rows
// and columns, powers of two, products of small primes such as 120x90, and large primes such as
// 257, 263 and 1021, which cannot be split into small factors and so usually take another route
// through a DFT.
const int kSides[][2] = {{1, 1},  {1, 7},   {7, 1},  {2, 1},    {1, 2},   {5, 6},   {13, 3},   {16, 8},
                         {8, 8},  {3, 32},  {64, 2}, {17, 19},  {30, 1},  {1, 31},  {97, 5},   {257, 3},
                         {3, 263}, {120, 90}, {512, 2}, {1, 1021}, {1000, 1}, {65, 129}, {2048, 1}, {6, 4096}};

using Sides = std::vector<std::array<int, 2>>;

// Turns the array into the vector type that dftAll takes, so fixed and random sizes run through
// the same code.
Sides fixedSides() {
  Sides v;
  for (const auto& s : kSides) v.push_back({s[0], s[1]});
  return v;
}

// Each size, flag and hint makes two placements, one real and one complex. The 24 fixed sizes with
// four flags and three hints therefore give 576.
void dftAll(const Sides& sides, const std::vector<int>& flags) {
  for (const auto& s : sides)
    for (int flag : flags)
      for (AlgorithmHint hint : kHints) {
        const ImageSize roi{s[0], s[1]};
        const std::string name = "DFT " + sz(s[0], s[1]) + " flag " + std::to_string(flag) + " hint " +
                                 std::to_string(hint);
        runPlaced(name + " real", [&](Arena& a) {
          int specB = 0, initB = 0, bufB = 0;
          ASSERT_EQ(ovkiDFTGetSize_R_32f(roi, flag, hint, &specB, &initB, &bufB), StatusOk);
          uint8_t* spec = a.get(specB);
          ASSERT_EQ(ovkiDFTInit_R_32f(roi, flag, hint, spec, a.get(initB)), StatusOk);
          runReal(kDftReal, reinterpret_cast<const Dft2DSpec*>(spec), a, bufB, s[0], s[1]);
        });
        runPlaced(name + " complex", [&](Arena& a) {
          int specB = 0, initB = 0, bufB = 0;
          ASSERT_EQ(ovkiDFTGetSize_C_32fc(roi, flag, hint, &specB, &initB, &bufB), StatusOk);
          uint8_t* spec = a.get(specB);
          ASSERT_EQ(ovkiDFTInit_C_32fc(roi, flag, hint, spec, a.get(initB)), StatusOk);
          runComplex(ovkiDFTFwd_CToC_32fc_C1R, ovkiDFTFwd_CToC_32fc_C1IR, ovkiDFTInv_CToC_32fc_C1R,
                     ovkiDFTInv_CToC_32fc_C1IR, reinterpret_cast<const Dft2DSpec*>(spec), a, bufB, s[0], s[1]);
        });
      }
}

TEST(WorkBufferExact, Dft2D) { dftAll(fixedSides(), {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision}); }

// Seeded random sides from 1 to 400.
TEST(WorkBufferExact, Dft2DRandomSizes) {
  // The fixed seed repeats the same engine output on each run, but the standard leaves the
  // distribution's algorithm open, so another standard library may draw other sizes.
  std::mt19937_64 g(6);
  std::uniform_int_distribution<int> side(1, 400);
  Sides v;
  // Braces evaluate left to right, so width is drawn before height. The second side lies between 1
  // and 51, as 400 / 8 + 1 = 51, which makes most of these images wide; the next loop makes tall
  // ones.
  for (int i = 0; i < 40; ++i) v.push_back({side(g), side(g) / 8 + 1});
  for (int i = 0; i < 40; ++i) v.push_back({side(g) / 8 + 1, side(g)});
  // With a single flag the 80 sizes and three hints still give 480 placements.
  dftAll(v, {FftDivBySqrtN});
}

TEST(WorkBufferExact, Dct2D) {
  using Fn = StatusCode (*)(const float*, int, float*, int, const Dct2DSpec*, uint8_t*);
  // Each direction has its own query and init, and keeping them in one entry with the transforms
  // ensures that a forward record never reaches an inverse function.
  struct Dir {
    const char* name;
    StatusCode (*getSize)(ImageSize, int*, int*, int*);
    StatusCode (*init)(Dct2DSpec*, ImageSize, uint8_t*);
    Fn forms[4];
  };
  const Dir dirs[] = {
      {"fwd", ovkiDCTFwdGetSize_32f, ovkiDCTFwdInit_32f,
       {ovkiDCTFwd_32f_C1R, ovkiDCTFwd_32f_C3R, ovkiDCTFwd_32f_C4R, ovkiDCTFwd_32f_AC4R}},
      {"inv", ovkiDCTInvGetSize_32f, ovkiDCTInvInit_32f,
       {ovkiDCTInv_32f_C1R, ovkiDCTInv_32f_C3R, ovkiDCTInv_32f_C4R, ovkiDCTInv_32f_AC4R}},
  };
  // Runs parallel to Dir::forms, whose order is C1, C3, C4, AC4.
  const int chans[] = {1, 3, 4, 4};
  for (const auto& s : kSides)
    for (const Dir& d : dirs)
      runPlaced(std::string("DCT ") + d.name + " " + sz(s[0], s[1]), [&](Arena& a) {
        const ImageSize roi{s[0], s[1]};
        int specB = 0, initB = 0, bufB = 0;
        ASSERT_EQ(d.getSize(roi, &specB, &initB, &bufB), StatusOk);
        auto* spec = reinterpret_cast<Dct2DSpec*>(a.get(specB));
        ASSERT_EQ(d.init(spec, roi, a.get(initB)), StatusOk);
        for (int f = 0; f < 4; ++f) {
          Img<float> src(s[0], s[1], chans[f]), dst(s[0], s[1], chans[f]);
          EXPECT_EQ(d.forms[f](src.data(), src.step(), dst.data(), dst.step(), spec, a.get(bufB)), StatusOk) << f;
          // The same function again with source and destination equal. It comes second because it
          // overwrites src.
          EXPECT_EQ(d.forms[f](src.data(), src.step(), src.data(), src.step(), spec, a.get(bufB)), StatusOk) << f;
        }
      });
}

TEST(WorkBufferExact, Wavelet) {
  // Both filters are cut from this one array, the first from its start and the second from taps +
  // 3. With 14 entries the second may have at most 11 taps, as 3 + 11 = 14.
  const float taps[] = {0.25f, 0.5f, -0.75f, 0.125f, 1.f, -0.5f, 0.3f, 0.2f, 0.1f, -0.1f, 0.05f, 0.4f, -0.2f, 0.15f};
  // First filter's length and anchor, then the second's. An anchor lies between 0 and length - 1,
  // and the rows include both ends, such as anchor 4 of 5 taps.
  const int lens[][4] = {{2, 0, 2, 1}, {2, 1, 2, 0}, {3, 1, 5, 4}, {7, 0, 2, 1}, {4, 3, 11, 0}, {11, 5, 9, 8}};
  // Sizes of one sub-band; the full image is twice as large each way.
  const int dsts[][2] = {{1, 1}, {1, 5}, {5, 1}, {3, 4}, {9, 2}, {256, 2}, {257, 3}, {300, 1}, {600, 2}};
  for (int ch : {1, 3})
    for (const auto& l : lens)
      for (const auto& d : dsts)
        runPlaced("WT C" + std::to_string(ch) + " taps " + std::to_string(l[0]) + "/" + std::to_string(l[2]) +
                      " anchors " + std::to_string(l[1]) + "/" + std::to_string(l[3]) + " " + sz(d[0], d[1]),
                  [&](Arena& a) {
                    const ImageSize roi{d[0], d[1]};
                    // Sources and sub-bands with room around for the filters' reach.
                    const int margin = 12;
                    int specB = 0, bufB = 0;
                    ASSERT_EQ(ovkiWTFwdGetSize_32f(ch, l[0], l[1], l[2], l[3], &specB, &bufB), StatusOk);
                    auto* fs = reinterpret_cast<WaveletFwdSpec*>(a.get(specB));
                    ASSERT_EQ((ch == 1 ? ovkiWTFwdInit_32f_C1R : ovkiWTFwdInit_32f_C3R)(fs, taps, l[0], l[1], taps + 3,
                                                                                    l[2], l[3]),
                              StatusOk);
                    // Twice the sub-band plus the margin on both sides: a 3x4 band needs a 30x32
                    // source. An 11-tap filter reaches at most 10 samples from its anchor, so a
                    // margin of 12 covers it.
                    Img<float> src(2 * d[0] + 2 * margin, 2 * d[1] + 2 * margin, ch);
                    // Skips margin rows and then margin pixels of ch floats. The stride is counted
                    // in floats here, because it is added to a float pointer.
                    const float* s0 = src.data() + margin * src.stride + margin * ch;
                    std::vector<Img<float>> bands;
                    for (int b = 0; b < 4; ++b) bands.emplace_back(d[0] + 2 * margin, d[1] + 2 * margin, ch);
                    // Looks up the pointer at each call, after the vector has stopped growing, so
                    // no address is held across a reallocation.
                    auto at = [&](int b) { return bands[b].data() + margin * bands[b].stride + margin * ch; };
                    EXPECT_EQ((ch == 1 ? ovkiWTFwd_32f_C1R : ovkiWTFwd_32f_C3R)(
                                  s0, src.step(), at(0), bands[0].step(), at(1), bands[1].step(), at(2),
                                  bands[2].step(), at(3), bands[3].step(), roi, fs, a.get(bufB)),
                              StatusOk);
                    // Overwrites specB and bufB with the inverse's sizes, so the forward transform
                    // must be finished by this point.
                    ASSERT_EQ(ovkiWTInvGetSize_32f(ch, l[0], l[1], l[2], l[3], &specB, &bufB), StatusOk);
                    auto* is = reinterpret_cast<WaveletInvSpec*>(a.get(specB));
                    ASSERT_EQ((ch == 1 ? ovkiWTInvInit_32f_C1R : ovkiWTInvInit_32f_C3R)(is, taps, l[0], l[1], taps + 3,
                                                                                    l[2], l[3]),
                              StatusOk);
                    // No margin is needed, because the inverse only writes here; its filters read
                    // around the sub-bands instead.
                    Img<float> out(2 * d[0], 2 * d[1], ch);
                    EXPECT_EQ((ch == 1 ? ovkiWTInv_32f_C1R : ovkiWTInv_32f_C3R)(
                                  at(0), bands[0].step(), at(1), bands[1].step(), at(2), bands[2].step(), at(3),
                                  bands[3].step(), roi, out.data(), out.step(), is, a.get(bufB)),
                              StatusOk);
                  });
}

TEST(WorkBufferExact, Deconvolution) {
  // The C3R forms read K * K interleaved triples.
  std::vector<float> kernel(3 * 25 * 25);
  // The values cycle through 0.0016, 0.0026 and 0.0036, so they are nonzero and, read as triples,
  // constant within each channel. Smaller kernels use the front of the array: K = 5 covers 25
  // floats for C1 and 75 for C3.
  for (size_t i = 0; i < kernel.size(); ++i) kernel[i] = 1.f / static_cast<float>(25 * 25) + 0.001f * (i % 3);
  for (int ch : {1, 3})
    for (int K : {1, 2, 3, 5, 8, 17, 25})
      for (int order : {1, 2, 3, 4, 5, 6, 7}) {
        // The kernel must fit the transform side of 2^order: K = 17 is skipped at order 4 (16) and
        // first runs at order 5 (32).
        if ((1 << order) < K) continue;
        runPlaced("DeconvFFT C" + std::to_string(ch) + " K " + std::to_string(K) + " order " + std::to_string(order),
                  [&](Arena& a) {
                    int bytes = 0;
                    ASSERT_EQ(ovkiDeconvFFTGetSize_32f(ch, K, order, &bytes), StatusOk);
                    auto* st = reinterpret_cast<DeconvFftState*>(a.get(bytes));
                    ASSERT_EQ((ch == 1 ? ovkiDeconvFFTInit_32f_C1R : ovkiDeconvFFTInit_32f_C3R)(st, kernel.data(), K,
                                                                                            order, 0.01f),
                              StatusOk);
                    // Largest output side for one transform, since n outputs draw on n + K - 1
                    // inputs. Order 5 with K = 25 gives 8, and order 3 with K = 8 gives 1, where
                    // the four regions below are all 1x1.
                    const int side = (1 << order) - K + 1;
                    for (const ImageSize roi : {ImageSize{1, 1}, ImageSize{side, 1}, ImageSize{1, side},
                                                ImageSize{side, side}}) {
                      Img<float> src(roi.width + K, roi.height + K, ch), dst(roi.width, roi.height, ch);
                      // No work buffer is passed, so the state block must hold all the scratch
                      // space, and one init serves the four regions.
                      EXPECT_EQ((ch == 1 ? ovkiDeconvFFT_32f_C1R : ovkiDeconvFFT_32f_C3R)(
                                    src.data(), src.step(), dst.data(), dst.step(), roi, st),
                                StatusOk);
                    }
                  });
      }
  for (int ch : {1, 3})
    for (int K : {1, 2, 3, 6})
      for (const ImageSize maxRoi : {ImageSize{6, 6}, ImageSize{6, 9}, ImageSize{13, 7}, ImageSize{70, 40}})
        runPlaced("DeconvLR C" + std::to_string(ch) + " K " + std::to_string(K) + " " +
                      sz(maxRoi.width, maxRoi.height),
                  [&](Arena& a) {
                    int bytes = 0;
                    ASSERT_EQ(ovkiDeconvLRGetSize_32f(ch, K, maxRoi, &bytes), StatusOk);
                    auto* st = reinterpret_cast<DeconvLrState*>(a.get(bytes));
                    ASSERT_EQ((ch == 1 ? ovkiDeconvLRInit_32f_C1R : ovkiDeconvLRInit_32f_C3R)(st, kernel.data(), K,
                                                                                          maxRoi, 0.01f),
                              StatusOk);
                    // The region shrinks by K - 1 from the maximum given to the query and init:
                    // 70x40 with K = 3 leaves 68x38. K may not exceed the smaller side of maxRoi;
                    // 6 on 6x6 leaves a single pixel.
                    const int w = maxRoi.width - K + 1, h = maxRoi.height - K + 1;
                    for (const ImageSize roi : {ImageSize{1, 1}, ImageSize{w, 1}, ImageSize{1, h}, ImageSize{w, h}}) {
                      // K extra rows and columns are one more than the K - 1 that the kernel needs
                      // beyond the region.
                      Img<float> src(roi.width + K, roi.height + K, ch), dst(roi.width, roi.height, ch);
                      EXPECT_EQ((ch == 1 ? ovkiDeconvLR_32f_C1R : ovkiDeconvLR_32f_C3R)(
                                    src.data(), src.step(), dst.data(), dst.step(), roi, 2, st),
                                StatusOk);
                    }
                  });
}

TEST(WorkBufferExact, MagnitudeAndPhasePack) {
  for (int ch : {1, 3})
    for (const auto& s : kSides)
      runPlaced("Magnitude/PhasePack C" + std::to_string(ch) + " " + sz(s[0], s[1]), [&](Arena& a) {
        const ImageSize roi{s[0], s[1]};
        Img<float> src(s[0], s[1], ch), dst(s[0], s[1], ch);
        int bytes = 0;
        ASSERT_EQ(ovkiMagnitudePackGetBufferSize_32f(ch, roi, &bytes), StatusOk);
        EXPECT_EQ((ch == 1 ? ovkiMagnitudePack_32f_C1R : ovkiMagnitudePack_32f_C3R)(
                      src.data(), src.step(), dst.data(), dst.step(), roi, a.get(bytes)),
                  StatusOk);
        // Reuses bytes for the phase query, so the magnitude call must come before this line.
        // Phase then reads the same untouched src and overwrites dst.
        ASSERT_EQ(ovkiPhasePackGetBufferSize_32f(ch, roi, &bytes), StatusOk);
        EXPECT_EQ((ch == 1 ? ovkiPhasePack_32f_C1R : ovkiPhasePack_32f_C3R)(src.data(), src.step(), dst.data(),
                                                                          dst.step(), roi, a.get(bytes)),
                  StatusOk);
      });
}

}  // namespace
}  // namespace ovktest
