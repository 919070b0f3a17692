// Half-precision power-of-two FFT: the single-precision route bit for bit
// against the C_32fc FFT of the widened input rounded to nearest even, at
// every order to 20 and every record alignment; the native route (feature
// forced on through the core layer's test hook) within 3 (log2 N + 1) 2^-10
// relative RMS of FFTW in long double, in place equal to out of place, its
// sizes and scale; the floating-point modes Init leaves; errors with nothing
// written.
#include <fftw3.h>
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "dft_check.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using dftcheck::cl;
using dftcheck::flagScale;
using dftcheck::refDft;
using dftcheck::relRms;
using ovktest::f2h;
using ovktest::Guarded;
using ovktest::GuardedBytes;
using ovktest::h2f;

// Exercises the half-precision FFT along both of its routes, picking one by forcing or masking the
// processor feature. Spec asks for the sizes, allocates guarded buffers of just those sizes and
// initialises the record; run then transforms out of place and in place with it. On the
// single-precision route the result must equal viaSingle bit for bit, while native results are
// held to an error bound. The feature switches and the floating-point mode would outlast a test,
// so small scope objects undo them on exit.
constexpr int kAllFlags[] = {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision};

std::vector<Complex16f> randomHalf(int n, uint64_t seed) {
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<Complex16f> x(n);
  for (int k = 0; k < n; ++k) x[k] = {f2h(float(v[2 * k])), f2h(float(v[2 * k + 1]))};
  return x;
}

// Restores the thread's MXCSR, which Init changes.
struct KeepCsr {
  // Read when the object is built, so it has to be declared before the first Init in a test.
  unsigned csr = _mm_getcsr();
  ~KeepCsr() { _mm_setcsr(csr); }
};

// Forces the native route for its lifetime. The destructor clears the forcing with 0 rather than
// restoring an earlier mask, so two of these must not be nested.
struct Forced {
  Forced() { ovkCoreForceFeatures(OVK_FEATURE_FP16); }
  ~Forced() { ovkCoreForceFeatures(0); }
};
// The reverse switch: with the feature masked the single-precision route runs even on a processor
// that has it.
struct Hidden {
  Hidden() { ovkCoreMaskFeatures(OVK_FEATURE_FP16); }
  ~Hidden() { ovkCoreMaskFeatures(0); }
};

// A record of exactly the reported sizes; tailPad shifts the record memory's
// alignment.
struct Spec {
  std::unique_ptr<GuardedBytes> mem;
  // Left null where the reported size is 0, so that the library is then called with null pointers.
  std::unique_ptr<Guarded<uint8_t>> init, work;
  FftSpec* spec = nullptr;
  int specBytes = -1, initBytes = -1, workBytes = -1;
  // The sizes must come first, because the record is built inside mem with no spare byte and an
  // overrun then hits the guards. The record is valid no longer than this object.
  Spec(int order, int flag, size_t tailPad = 0) {
    EXPECT_EQ(ovksFFTGetSize_C_16fc(order, flag, HintNone, &specBytes, &initBytes, &workBytes), StatusOk);
    mem = std::make_unique<GuardedBytes>(specBytes, tailPad);
    if (initBytes > 0) init = std::make_unique<Guarded<uint8_t>>(initBytes);
    if (workBytes > 0) work = std::make_unique<Guarded<uint8_t>>(workBytes);
    EXPECT_EQ(ovksFFTInit_C_16fc(&spec, order, flag, HintNone, mem->data(), init ? init->data() : nullptr),
              StatusOk);
  }
  uint8_t* w() { return work ? work->data() : nullptr; }
};

std::vector<Complex16f> run(Spec& s, const std::vector<Complex16f>& x, bool inverse) {
  const int n = int(x.size());
  Guarded<Complex16f> src(n), dst(n);
  src.assign(x);
  auto fn = inverse ? ovksFFTInv_CToC_16fc : ovksFFTFwd_CToC_16fc;
  EXPECT_EQ(fn(src.data(), dst.data(), s.spec, s.w()), StatusOk);
  // src is overwritten by the in-place call below, so the out-of-place result is taken first; both
  // calls share one record and work buffer.
  auto out = dst.vec();
  EXPECT_EQ(fn(src.data(), src.data(), s.spec, s.w()), StatusOk);
  EXPECT_EQ(std::memcmp(src.data(), out.data(), n * sizeof(Complex16f)), 0) << "in place";
  EXPECT_TRUE(src.canariesIntact() && dst.canariesIntact());
  return out;
}

// The C_32fc FFT of the widened input, rounded to nearest even.
std::vector<Complex16f> viaSingle(int order, int flag, const std::vector<Complex16f>& x, bool inverse) {
  int s = 0, i = 0, w = 0;
  EXPECT_EQ(ovksFFTGetSize_C_32fc(order, flag, HintNone, &s, &i, &w), StatusOk);
  // The extra byte keeps data() from being null when a size is 0, as it may be for an empty
  // vector.
  std::vector<uint8_t> mem(s), init(i + 1), work(w + 1);
  FftSpec* spec = nullptr;
  EXPECT_EQ(ovksFFTInit_C_32fc(&spec, order, flag, HintNone, mem.data(), init.data()), StatusOk);
  std::vector<Complex32f> c(x.size());
  for (size_t k = 0; k < x.size(); ++k) c[k] = {h2f(x[k].re), h2f(x[k].im)};
  EXPECT_EQ((inverse ? ovksFFTInv_CToC_32fc_I : ovksFFTFwd_CToC_32fc_I)(c.data(), spec, work.data()), StatusOk);
  std::vector<Complex16f> r(x.size());
  for (size_t k = 0; k < x.size(); ++k) r[k] = {f2h(c[k].re), f2h(c[k].im)};
  return r;
}

bool sameBits(const std::vector<Complex16f>& a, const std::vector<Complex16f>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Complex16f)) == 0;
}

TEST(FftHalf, SinglePrecisionRouteBitExact) {
  KeepCsr keep;
  Hidden hide;
  for (int order = 0; order <= 20; ++order) {
    for (int flag : kAllFlags) {
      // Orders 15 to 20 run with one flag: 15 * 4 + 6 = 66 records in total, two directions
      // apiece.
      if (order > 14 && flag != FftDivBySqrtN) continue;
      Spec s(order, flag);
      const auto x = randomHalf(1 << order, 100 * order + flag);
      for (bool inverse : {false, true})
        EXPECT_TRUE(sameBits(run(s, x, inverse), viaSingle(order, flag, x, inverse)))
            << order << " " << flag << " " << inverse;
    }
  }
}

// With the feature, orders 0, 1 and 13 take the single-precision route too.
TEST(FftHalf, SinglePrecisionRouteWithFeature) {
  KeepCsr keep;
  Forced on;
  for (int order : {0, 1, 13}) {
    int s = 0, i = 0, w = 0;
    ASSERT_EQ(ovksFFTGetSize_C_32fc(order, FftDivInvByN, HintNone, &s, &i, &w), StatusOk);
    Spec sp(order, FftDivInvByN);
    EXPECT_EQ(sp.specBytes, s + 28);
    EXPECT_EQ(sp.initBytes, i);
    // The work area grows by one Complex32f of 8 bytes per point, 65536 bytes at order 13, to hold
    // the widened data.
    EXPECT_EQ(sp.workBytes, w + 8 * (1 << order));
    const auto x = randomHalf(1 << order, order);
    for (bool inverse : {false, true})
      EXPECT_TRUE(sameBits(run(sp, x, inverse), viaSingle(order, FftDivInvByN, x, inverse))) << order;
    Guarded<Complex16f> src(1 << order), dst(1 << order);
    src.assign(x);
    dst.snapshot();
    // The work buffer is never empty on this route, even at order 0 with its 8 bytes, so a null
    // one is refused before dst is touched.
    EXPECT_EQ(ovksFFTFwd_CToC_16fc(src.data(), dst.data(), sp.spec, nullptr), StatusNullPointer);
    EXPECT_TRUE(dst.unchanged());
  }
}

// Record memory at every offset from a 64-byte boundary, within exactly the
// reported size: the header and the single-precision record stay apart.
TEST(FftHalf, EveryRecordAlignment) {
  KeepCsr keep;
  Hidden hide;
  for (int order : {3, 11}) {
    const auto x = randomHalf(1 << order, 7 + order);
    // One reference serves all 64 offsets, since placement must not change a single bit.
    const auto want = viaSingle(order, FftDivFwdByN, x, false);
    for (size_t pad = 0; pad < 64; ++pad) {
      Spec s(order, FftDivFwdByN, pad);
      EXPECT_TRUE(sameBits(run(s, x, false), want)) << order << " " << pad;
      EXPECT_TRUE(s.mem->canariesIntact());
    }
  }
}

TEST(FftHalf, NativeAgainstFftw) {
  KeepCsr keep;
  Forced on;
  for (int order = 2; order <= 12; ++order) {
    const int n = 1 << order;
    // The allowed error grows with the order: 9/1024, about 0.0088, at order 2 and 39/1024, about
    // 0.038, at order 12.
    const double bound = 3.0 * (order + 1) * std::ldexp(1.0, -10);
    for (int flag : kAllFlags) {
      Spec s(order, flag);
      // The native record has one fixed size for orders 2 to 12 and needs neither an init nor a
      // work buffer.
      EXPECT_EQ(s.specBytes, 136);
      EXPECT_EQ(s.initBytes, 0);
      EXPECT_EQ(s.workBytes, 0);
      const auto x = randomHalf(n, 31 * order + flag);
      std::vector<cl> xl(n);
      for (int k = 0; k < n; ++k) xl[k] = cl(h2f(x[k].re), h2f(x[k].im));
      for (bool inverse : {false, true}) {
        auto want = refDft(xl, inverse);
        const long double sc = flagScale(flag, n, inverse);
        for (auto& v : want) v *= sc;
        const auto got = run(s, x, inverse);  // null work buffer, in place checked
        std::vector<cl> gl(n);
        for (int k = 0; k < n; ++k) gl[k] = cl(h2f(got[k].re), h2f(got[k].im));
        EXPECT_LE(relRms(gl, want), bound) << order << " " << flag << " " << inverse;
      }
    }
  }
}

// 1/sqrt(8) is held as the nearest half, 0x35A8: an impulse gives it in
// every output of both directions.
TEST(FftHalf, NativeSqrtScaleOrder3) {
  KeepCsr keep;
  Forced on;
  Spec s(3, FftDivBySqrtN);
  std::vector<Complex16f> x(8, Complex16f{0, 0});
  x[0].re = f2h(1.0f);
  for (bool inverse : {false, true}) {
    const auto y = run(s, x, inverse);
    for (const auto& v : y) {
      // 0x35A8 is (1 + 424/1024) / 4 = 0.353516, the closest half to 0.353553. The real part is
      // compared by bits, the imaginary part by value so that -0 passes.
      EXPECT_EQ(v.re, 0x35A8);
      EXPECT_EQ(h2f(v.im), 0.0f);
    }
  }
}

TEST(FftHalf, InitLeavesFlushAndDenormalsOn) {
  KeepCsr keep;
  Hidden hide;
  // MXCSR bit 15 flushes denormal results to zero and bit 6 treats denormal inputs as zero; both
  // are cleared before each Init to show that Init sets them, on failure too.
  const unsigned kFtzDaz = 0x8040;
  for (int order : {5, 29}) {  // 29 fails in the single-precision Init
    _mm_setcsr(keep.csr & ~kFtzDaz);
    std::vector<uint8_t> mem(4096);
    FftSpec* spec = nullptr;
    const StatusCode st = ovksFFTInit_C_16fc(&spec, order, FftNoDivision, HintNone, mem.data(), nullptr);
    EXPECT_EQ(st, order == 5 ? StatusOk : StatusBadFftOrder);
    EXPECT_EQ(_mm_getcsr() & kFtzDaz, kFtzDaz) << order;
  }
}

TEST(FftHalf, SizeErrors) {
  int s = -5, i = -5, w = -5;
  // Order 31 and flag 3 are both bad, so these calls show the precedence: pointers first, then the
  // order, then the flag.
  EXPECT_EQ(ovksFFTGetSize_C_16fc(31, 3, HintNone, nullptr, &i, &w), StatusNullPointer);
  EXPECT_EQ(ovksFFTGetSize_C_16fc(31, 3, HintNone, &s, nullptr, &w), StatusNullPointer);
  EXPECT_EQ(ovksFFTGetSize_C_16fc(31, 3, HintNone, &s, &i, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTGetSize_C_16fc(31, 3, HintNone, &s, &i, &w), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTGetSize_C_16fc(-1, 1, HintNone, &s, &i, &w), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTGetSize_C_16fc(5, 3, HintNone, &s, &i, &w), StatusBadNormalization);
  {
    Forced on;  // the flag is checked before the feature
    EXPECT_EQ(ovksFFTGetSize_C_16fc(5, 0, HintNone, &s, &i, &w), StatusBadNormalization);
  }
  for (int order : {29, 30}) EXPECT_EQ(ovksFFTGetSize_C_16fc(order, 1, HintNone, &s, &i, &w), StatusBadFftOrder);
  EXPECT_EQ(s, -5);
  EXPECT_EQ(i, -5);
  EXPECT_EQ(w, -5);
  // order 27: the conversion area takes the work size past 32 bits
  int s32 = 0, i32 = 0, w32 = 0;
  if (ovksFFTGetSize_C_32fc(27, 1, HintNone, &s32, &i32, &w32) == StatusOk) {
    const StatusCode st = ovksFFTGetSize_C_16fc(27, 1, HintNone, &s, &i, &w);
    // The conversion area takes 8 * 2^27 = 2^30 bytes, so the sum leaves 32 bits once w32 reaches
    // 2^30; it is formed in 64 bits to keep the test itself from overflowing.
    if (int64_t(w32) + (int64_t(1) << 30) > INT32_MAX) {
      EXPECT_EQ(st, StatusBadSize);
      EXPECT_EQ(w, -5);
    } else {
      EXPECT_EQ(st, StatusOk);
      EXPECT_EQ(w, w32 + (1 << 30));
    }
  }
}

TEST(FftHalf, InitErrors) {
  Guarded<uint8_t> mem(4096);
  FftSpec* spec = nullptr;
  mem.snapshot();
  EXPECT_EQ(ovksFFTInit_C_16fc(nullptr, 3, 1, HintNone, mem.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTInit_C_16fc(&spec, 3, 1, HintNone, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFFTInit_C_16fc(&spec, 31, 1, HintNone, mem.data(), nullptr), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTInit_C_16fc(&spec, -2, 1, HintNone, mem.data(), nullptr), StatusBadFftOrder);
  EXPECT_EQ(ovksFFTInit_C_16fc(&spec, 3, 3, HintNone, mem.data(), nullptr), StatusBadNormalization);
  EXPECT_TRUE(mem.unchanged());
  EXPECT_EQ(spec, nullptr);
}

TEST(FftHalf, TransformErrors) {
  KeepCsr keep;
  for (bool native : {false, true}) {
    // Held by pointer so that the chosen switch survives the if block and is undone at the end of
    // each pass.
    std::unique_ptr<Forced> on;
    std::unique_ptr<Hidden> off;
    if (native) {
      on = std::make_unique<Forced>();
    } else {
      off = std::make_unique<Hidden>();
    }
    Spec s(4, FftDivFwdByN);
    Guarded<Complex16f> src(16), dst(16);
    src.assign(randomHalf(16, 3));
    dst.snapshot();
    for (auto fn : {ovksFFTFwd_CToC_16fc, ovksFFTInv_CToC_16fc}) {
      EXPECT_EQ(fn(src.data(), dst.data(), nullptr, s.w()), StatusNullPointer);
      EXPECT_EQ(fn(nullptr, dst.data(), s.spec, s.w()), StatusNullPointer);
      EXPECT_EQ(fn(src.data(), nullptr, s.spec, s.w()), StatusNullPointer);
      // a record of another kind, even with null arrays
      int s32 = 0, i32 = 0, w32 = 0;
      ASSERT_EQ(ovksFFTGetSize_C_32fc(4, 1, HintNone, &s32, &i32, &w32), StatusOk);
      std::vector<uint8_t> mem(s32);
      FftSpec* other = nullptr;
      ASSERT_EQ(ovksFFTInit_C_32fc(&other, 4, 1, HintNone, mem.data(), nullptr), StatusOk);
      // The kind of record is checked before the arrays: with null arrays the mismatch still wins.
      EXPECT_EQ(fn(nullptr, nullptr, other, s.w()), StatusSpecMismatch);
      EXPECT_EQ(fn(src.data(), dst.data(), other, s.w()), StatusSpecMismatch);
      // The native route has no work buffer, so there a null one is valid.
      if (!native) {
        EXPECT_EQ(fn(src.data(), dst.data(), s.spec, nullptr), StatusNullPointer);
      }
    }
    EXPECT_TRUE(dst.unchanged());
  }
}

}  // namespace
