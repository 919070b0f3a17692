// Blocked large FFT (single precision, 2^19 points and more): exact sizes and
// table layout, the block kernels on their own, and the drivers through the
// engine entries against FFTW in buffers of exactly the reported sizes.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"
#include "ovkvm.h"
#include "signal/transform/engine/engine_fft.h"
#include "signal/transform/fft_large/blocked.h"

namespace {

using ovktest::Guarded;
using cd = std::complex<double>;
constexpr int64_t p2(int k) { return int64_t(1) << k; }

// ------------------------------------------------------------------ sizes

TEST(LargeFftSizes, TableAreaAndWorkFollowTheSplitRule) {
  const int work[] = {262144, 524288, 1048576, 2097152, 262144,
                      524288, 1048576, 2097152, 262144};
  for (int o = 19; o <= 27; ++o) {
    const int b = o <= 22 ? 4 : 8, r = o - b;
    const int leafR = r >= 19 ? r - 4 : r;
    int64_t area = 4 * p2(o - 12) + 4160 + 8 * p2(leafR) + 64 + 4 * p2(o);
    if (r >= 19) area += 4 * p2(r);
    int s = -1, i = -1, w = -1;
    ovk::owns_getSizesTwd_Large_32f(o, &s, &i, &w);
    EXPECT_EQ(s, area) << o;
    EXPECT_EQ(i, 0) << o;
    EXPECT_EQ(w, work[o - 19]) << o;
    // The engine adds the header, the base table and the work alignment.
    int cs, ci, cw;
    ASSERT_EQ(ovk::engine::fftGetSize<ovk::engine::FftType::C32fc>(o, FftDivInvByN, 0, &cs, &ci, &cw),
              StatusOk);
    EXPECT_EQ(cs, area + 256) << o;
    EXPECT_EQ(ci, (4 * (p2(o) / 4 + 1) + 63) / 64 * 64 + 64) << o;  // quarter wave
    EXPECT_EQ(cw, work[o - 19] + 64) << o;
    ASSERT_EQ(ovk::engine::fftGetSize<ovk::engine::FftType::C32f>(o, FftDivInvByN, 0, &s, &i, &w),
              StatusOk);
    EXPECT_EQ(s, cs);
    EXPECT_EQ(w, cw);
  }
  // The real order o carries the complex tables of order o - 1.
  for (int o = 20; o <= 27; ++o) {
    int s, i, w, ts, ti, tw;
    ovk::owns_getSizesTwd_Large_32f(o - 1, &ts, &ti, &tw);
    ASSERT_EQ(ovk::engine::fftGetSize<ovk::engine::FftType::R32f>(o, FftDivInvByN, 0, &s, &i, &w),
              StatusOk);
    EXPECT_EQ(s, ts + 256 + 4 * p2(o)) << o;
    EXPECT_EQ(w, tw + 64) << o;
  }
}

// An engine record of the order in guarded memory of the exact sizes.
struct Record {
  std::unique_ptr<Guarded<uint8_t>> spec, init, work;
  EngineFftSpec* p = nullptr;
  Record(int order, int flag, bool real = false) {
    using namespace ovk::engine;
    int s, i, w;
    EXPECT_EQ((real ? fftGetSize<FftType::R32f> : fftGetSize<FftType::C32fc>)(order, flag, 0, &s,
                                                                             &i, &w),
              StatusOk);
    spec = std::make_unique<Guarded<uint8_t>>(s);
    init = std::make_unique<Guarded<uint8_t>>(i);
    work = std::make_unique<Guarded<uint8_t>>(w);
    EXPECT_EQ((real ? fftInit<FftType::R32f> : fftInit<FftType::C32fc>)(&p, order, flag, 0,
                                                                       spec->data(), init->data()),
              StatusOk);
  }
  const EngineFftSpec* engine() const { return p; }
};

// A record of the public entries (interleaved or split) in exact-size buffers.
struct PublicRecord {
  std::unique_ptr<Guarded<uint8_t>> spec, init, work;
  FftSpec* p = nullptr;
  PublicRecord(int order, int flag, bool split) {
    int s, i, w;
    EXPECT_EQ((split ? ovksFFTGetSize_C_32f : ovksFFTGetSize_C_32fc)(order, flag, HintNone, &s, &i, &w),
              StatusOk);
    spec = std::make_unique<Guarded<uint8_t>>(s);
    init = std::make_unique<Guarded<uint8_t>>(i);
    work = std::make_unique<Guarded<uint8_t>>(w);
    EXPECT_EQ((split ? ovksFFTInit_C_32f : ovksFFTInit_C_32fc)(&p, order, flag, HintNone,
                                                               spec->data(), init->data()),
              StatusOk);
  }
};

TEST(LargeFftTables, RecordPointersWorkSizeAndRealTables) {
  Record c19(19, FftDivInvByN);
  const EngineFftSpec* e = c19.engine();
  const auto* area = reinterpret_cast<const uint8_t*>(e) + sizeof(EngineFftSpec);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(e->bitRev), area);
  EXPECT_EQ(e->workBytes, 262144);
  // Block index table: rev7(j) * 64; swap table: 992 pair entries, 0, the 31
  // other self-reversed middle indices, 0.
  for (int j = 0; j < 128; ++j) {
    int rv = 0;
    for (int k = 0; k < 7; ++k) rv |= ((j >> k) & 1) << (6 - k);
    ASSERT_EQ(e->bitRev[j], rv * 64) << j;
  }
  EXPECT_EQ(e->bitRev[128 + 992], 0);
  EXPECT_EQ(e->bitRev[128 + 1024], 0);
  const auto* leaf = static_cast<const uint8_t*>(e->twiddle);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(leaf) % 64, 0u);
  EXPECT_LE(leaf, area + 512 + 4160);
  EXPECT_EQ(static_cast<const uint8_t*>(e->large[0]), leaf + 8 * p2(15));
  // The leaf table starts with cos(2 pi q j / 16), -sin(2 pi q j / 16).
  const auto* lf = static_cast<const float*>(e->twiddle);
  EXPECT_EQ(lf[0], 1.0f);
  EXPECT_NEAR(lf[1], std::cos(2 * M_PI / 16), 1e-7);
  EXPECT_NEAR(lf[5], -std::sin(2 * M_PI / 16), 1e-7);
  // The real record of order 20 holds the same complex tables, built from a
  // base table of twice the resolution.
  Record r20(20, FftDivInvByN, true);
  const EngineFftSpec* er = r20.engine();
  EXPECT_EQ(er->workBytes, e->workBytes);
  const size_t bytes = static_cast<const uint8_t*>(e->large[0]) + 4 * p2(19) - area;
  EXPECT_EQ(std::memcmp(area, reinterpret_cast<const uint8_t*>(er) + sizeof(EngineFftSpec), bytes),
            0);
}

// The single-precision base table: entries 0 .. N/8 are the high-accuracy
// vector sine of the float-rounded angles k * (2 pi / N), the rest the
// high-accuracy vector cosine of (N/4 - k) * (2 pi / N); each angle is formed
// in double and rounded once to float, so an entry can miss the sine of the
// exact angle by more than an ulp. The ends are exact.
TEST(LargeFftTables, BaseSineTableFromTheVectorSineAndCosine) {
  for (int order : {11, 12, 16, 19, 20}) {
    const int64_t N = p2(order), q = N / 4, q8 = N / 8;
    std::vector<float> table(static_cast<size_t>(q) + 64);
    float* end = ovk::owns_initTabTwdBase_32f(order, table.data());
    EXPECT_GE(end, table.data() + q + 1) << order;
    const double d = 6.283185307179586 / static_cast<double>(N);
    for (int64_t k = 0; k <= q; ++k) {
      const float a = static_cast<float>(static_cast<double>(k <= q8 ? k : q - k) * d);
      float want = 0;
      ASSERT_EQ((k <= q8 ? ovksSin_32f_A24 : ovksCos_32f_A24)(&a, &want, 1), StatusOk);
      ASSERT_EQ(std::memcmp(&table[static_cast<size_t>(k)], &want, 4), 0)
          << "order " << order << " k " << k << " got " << table[static_cast<size_t>(k)] << " want " << want;
      // The kernels are within one ulp of the sine and cosine of the rounded angle.
      const long double exact = k <= q8 ? std::sin(static_cast<long double>(a)) : std::cos(static_cast<long double>(a));
      if (k > 0) {
        ASSERT_LE(std::fabs(static_cast<long double>(want) - exact),
                  std::ldexp(1.0L, std::ilogb(static_cast<float>(exact)) - 23))
            << "order " << order << " k " << k;
      }
    }
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[static_cast<size_t>(q)], 1.0f);
  }
}

// ------------------------------------------------------------------ kernels

TEST(LargeFftKernels, BlockBitReversalAndMovers) {
  Record c19(19, FftNoDivision);
  const int32_t* swap = c19.engine()->bitRev + 128;
  std::vector<uint64_t> v(4096);
  std::iota(v.begin(), v.end(), 0);
  ovk::owns_cBitRev1_Blk(v.data(), 4096, swap);
  for (uint32_t i = 0; i < 4096; ++i) {
    uint32_t rv = 0;
    for (int k = 0; k < 12; ++k) rv |= ((i >> k) & 1u) << (11 - k);
    ASSERT_EQ(v[rv], i) << i;
  }
  ovk::owns_cBitRev1_Blk(v.data(), 4096, swap);
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_EQ(v[i], i);
  std::vector<float> f(4096);
  std::iota(f.begin(), f.end(), 0.0f);
  ovk::owns_sBitRev1_Blk(f.data(), 4096, swap);
  EXPECT_EQ(f[1], 2048.0f);
  EXPECT_EQ(f[2048], 1.0f);
  // Scatter without conversion then gather restores the block; with
  // conversion each 8-split group becomes interleaved points.
  const int rows = 4, cols = 32, stride = 80;
  std::vector<float> blk(2 * rows * cols), far(2 * rows * stride, -1.0f), back(blk.size());
  std::iota(blk.begin(), blk.end(), 0.0f);
  ovk::owns_cFft_BlkSplit_32fc(far.data(), blk.data(), stride, rows, cols, 0);
  ovk::owns_cFft_BlkMerge_32fc(far.data(), back.data(), stride, rows, cols);
  EXPECT_EQ(back, blk);
  ovk::owns_cFft_BlkSplit_32fc(far.data(), blk.data(), stride, rows, cols, 1);
  EXPECT_EQ(far[2 * stride + 0], blk[2 * cols + 0]);
  EXPECT_EQ(far[2 * stride + 1], blk[2 * cols + 8]);
  EXPECT_EQ(far[2 * stride + 2], blk[2 * cols + 1]);
  EXPECT_EQ(far[2 * cols], -1.0f);  // between the rows: untouched
}

// The block-transpose bit reversal against the gather / reverse / scatter one
// on the same data: out of place, in place, and unaligned arrays.
TEST(LargeFftKernels, BlockTransposeBitReversalMatchesBufferedOne) {
  for (int o : {19, 20, 21}) {
    Record rec(o, FftNoDivision);
    const int64_t n = p2(o);
    std::vector<uint64_t> in(n + 1), a(n + 1), b(n + 1);
    uint64_t x = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(o);
    for (auto& v : in) v = (x = x * 6364136223846793005ull + 1442695040888963407ull);
    std::vector<uint8_t> work(65536 + 64);
    uint8_t* w = work.data() + (64 - reinterpret_cast<uintptr_t>(work.data()) % 64) % 64;
    for (int off : {0, 1}) {
      const auto* src = reinterpret_cast<const Complex32f*>(in.data() + off);
      auto* pa = reinterpret_cast<Complex32f*>(a.data() + off);
      auto* pb = reinterpret_cast<Complex32f*>(b.data() + off);
      ovk::owns_cBitRev_Large(src, pa, n, rec.engine()->bitRev, w, false);
      ovk::owns_cBitRev_Large(src, pb, n, rec.engine()->bitRev, w, true);
      ASSERT_EQ(std::memcmp(a.data() + off, b.data() + off, 8 * n), 0) << o << " off " << off;
      // Reversed twice in place: the input again, and once equals out of place.
      ovk::owns_cBitRev_Large(pa, pa, n, rec.engine()->bitRev, w, false);
      ASSERT_EQ(std::memcmp(a.data() + off, in.data() + off, 8 * n), 0) << o;
      ovk::owns_cBitRev_Large(pa, pa, n, rec.engine()->bitRev, w, false);
      ASSERT_EQ(std::memcmp(a.data() + off, b.data() + off, 8 * n), 0) << o;
    }
    // Point j goes to rev(j), order o.
    for (int64_t j : {int64_t(1), int64_t(4097), n / 3, n - 2}) {
      int64_t rv = 0;
      for (int k = 0; k < o; ++k) rv |= ((j >> k) & 1) << (o - 1 - k);
      EXPECT_EQ(b[1 + rv], in[1 + j]) << o << " " << j;
    }
  }
}

// Complex value of point p of an 8-split array.
cd at8(const float* t, int64_t p) { return cd(t[16 * (p / 8) + p % 8], t[16 * (p / 8) + 8 + p % 8]); }
void put8(float* t, int64_t p, cd v) {
  t[16 * (p / 8) + p % 8] = static_cast<float>(v.real());
  t[16 * (p / 8) + 8 + p % 8] = static_cast<float>(v.imag());
}

TEST(LargeFftKernels, ColumnStagesMatchExplicitButterflies) {
  const int L = 64;
  const auto vals = ovktest::uniform<double>(16 * L, -1.0, 1.0, 5);
  // Radix 8 with G = 1: twiddle q of column j = exp(-2 pi i q j / (8L)).
  std::vector<float> tw8(14 * L), tile(16 * L);
  for (int j = 0; j < L; ++j)
    for (int q = 1; q < 8; ++q) {
      const double a = -2 * M_PI * q * j / (8.0 * L);
      tw8[14 * (j / 8 * 8) + 16 * (q - 1) + j % 8] = static_cast<float>(std::cos(a));
      tw8[14 * (j / 8 * 8) + 16 * (q - 1) + 8 + j % 8] = static_cast<float>(std::sin(a));
    }
  for (bool inv : {false, true}) {
    for (int p = 0; p < 8 * L; ++p) put8(tile.data(), p, cd(vals[2 * p], vals[2 * p + 1]));
    std::vector<float> in = tile;
    (inv ? ovk::owns_cFftInv_Fact8_32fc : ovk::owns_cFftFwd_Fact8_32fc)(tile.data(), L, 1, tw8.data());
    const int rev3[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const double sg = inv ? 1 : -1;
    for (int j = 0; j < L; ++j)
      for (int k = 0; k < 8; ++k) {
        cd want = 0;
        for (int q = 0; q < 8; ++q)
          want += at8(in.data(), j + rev3[q] * L) *
                  std::polar(1.0, sg * 2 * M_PI * q * (j + k * L) / (8.0 * L));
        ASSERT_LT(std::abs(at8(tile.data(), j + k * L) - want), 1e-5) << inv << " " << j << " " << k;
      }
  }
  // Last radix-4 stage (G = 1): W1, W2 for the columns below L/2 only.
  std::vector<float> tw4(2 * L);
  for (int j = 0; j < L / 2; ++j)
    for (int q = 1; q <= 2; ++q) {
      const double a = -2 * M_PI * q * j / (4.0 * L);
      tw4[4 * (j / 8 * 8) + 16 * (q - 1) + j % 8] = static_cast<float>(std::cos(a));
      tw4[4 * (j / 8 * 8) + 16 * (q - 1) + 8 + j % 8] = static_cast<float>(std::sin(a));
    }
  for (bool inv : {false, true}) {
    for (int p = 0; p < 4 * L; ++p) put8(tile.data(), p, cd(vals[2 * p], vals[2 * p + 1]));
    std::vector<float> in = tile;
    (inv ? ovk::owns_cFftInv_Fact4_32fc : ovk::owns_cFftFwd_Fact4_32fc)(tile.data(), L, 1, tw4.data());
    const int rev2[4] = {0, 2, 1, 3};
    const double sg = inv ? 1 : -1;
    for (int j = 0; j < L; ++j)
      for (int k = 0; k < 4; ++k) {
        cd want = 0;
        for (int q = 0; q < 4; ++q)
          want += at8(in.data(), j + rev2[q] * L) *
                  std::polar(1.0, sg * 2 * M_PI * q * (j + k * L) / (4.0 * L));
        ASSERT_LT(std::abs(at8(tile.data(), j + k * L) - want), 1e-5) << inv << " " << j << " " << k;
      }
  }
}

TEST(LargeFftKernels, LeafRowImpulseAndUnalignedRow) {
  Record c19(19, FftNoDivision);
  const auto* table = static_cast<const float*>(c19.engine()->twiddle);
  const int n = 1 << 15;
  std::vector<float> work(2 * n), a(2 * n + 16, 0.0f);
  a[0] = 1.0f;
  ovk::owns_cRadix4Fwd_32fc(a.data(), n, table, reinterpret_cast<uint8_t*>(work.data()));
  for (int p = 0; p < n; ++p) ASSERT_EQ(at8(a.data(), p), cd(1.0, 0.0)) << p;
  // An aligned and an unaligned row (8 mod 32) give the same bits.
  const auto x = ovktest::uniform<float>(2 * n, -1.0f, 1.0f, 9);
  float* al = reinterpret_cast<float*>((reinterpret_cast<uintptr_t>(a.data()) + 31) & ~uintptr_t(31));
  std::vector<float> b(2 * n + 16);
  float* un = reinterpret_cast<float*>(
      ((reinterpret_cast<uintptr_t>(b.data()) + 31) & ~uintptr_t(31)) + 8);
  std::memcpy(al, x.data(), 8 * size_t(n));
  std::memcpy(un, x.data(), 8 * size_t(n));
  ovk::owns_cRadix4Inv_32fc(al, n, table, reinterpret_cast<uint8_t*>(work.data()));
  ovk::owns_cRadix4Inv_32fc(un, n, table, reinterpret_cast<uint8_t*>(work.data()));
  EXPECT_EQ(std::memcmp(al, un, 8 * size_t(n)), 0);
}

// ------------------------------------------------------------------ drivers

std::vector<cd> fftwRef(const std::vector<cd>& x, bool inverse) {
  std::vector<cd> y(x.size());
  fftw_plan p = fftw_plan_dft_1d(static_cast<int>(x.size()),
                                 reinterpret_cast<fftw_complex*>(const_cast<cd*>(x.data())),
                                 reinterpret_cast<fftw_complex*>(y.data()),
                                 inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE);
  fftw_execute(p);
  fftw_destroy_plan(p);
  return y;
}

template <class Get>
double relRms(const Get& got, const std::vector<cd>& want, double scale) {
  double num = 0, den = 0;
  for (size_t k = 0; k < want.size(); ++k) {
    num += std::norm(got(k) - want[k] * scale);
    den += std::norm(want[k] * scale);
  }
  return std::sqrt(num / den);
}

double bound(int order) { return 3.0 * (order + 1) * 1.1920929e-7; }

// Orders 19 to 22 in both directions: out of place, in place and (split) with
// one of the two arrays in place, each scaled by its flag.
TEST(LargeFftDrivers, AgainstFftwOrders19To22) {
  for (int o = 19; o <= 22; ++o) {
    const int flag = o == 20 ? FftDivBySqrtN : o == 21 ? FftNoDivision : FftDivInvByN;
    PublicRecord rec(o, flag, false), srec(o, flag, true);
    const size_t n = size_t(1) << o;
    const auto v = ovktest::uniform<float>(2 * n, -1.0f, 1.0f, 40 + o);
    std::vector<cd> x(n);
    for (size_t k = 0; k < n; ++k) x[k] = cd(v[2 * k], v[2 * k + 1]);
    Guarded<Complex32f> src(n), dst(n);
    Guarded<float> sr(n), si(n), dr(n), di(n);
    for (bool inv : {false, true}) {
      const auto want = fftwRef(x, inv);
      const double sc = flag == FftDivBySqrtN ? 1 / std::sqrt(double(n))
                        : (flag == FftDivInvByN && inv) ? 1.0 / double(n) : 1.0;
      std::memcpy(src.data(), v.data(), 8 * n);
      src.snapshot();
      auto fc = inv ? ovksFFTInv_CToC_32fc : ovksFFTFwd_CToC_32fc;
      ASSERT_EQ(fc(src.data(), dst.data(), rec.p, rec.work->data()), StatusOk);
      EXPECT_TRUE(src.unchanged());
      auto gc = [&](size_t k) { return cd(dst[k].re, dst[k].im); };
      EXPECT_LE(relRms(gc, want, sc), bound(o)) << o << " inv " << inv;
      ASSERT_EQ(fc(src.data(), src.data(), rec.p, rec.work->data()), StatusOk);
      EXPECT_EQ(std::memcmp(src.data(), dst.data(), 8 * n), 0) << "in place " << o;
      // Split: the real array in place, the imaginary one out of place.
      for (size_t k = 0; k < n; ++k) dr[k] = v[2 * k], si[k] = v[2 * k + 1];
      auto fs = inv ? ovksFFTInv_CToC_32f : ovksFFTFwd_CToC_32f;
      ASSERT_EQ(fs(dr.data(), si.data(), dr.data(), di.data(), srec.p, srec.work->data()),
                StatusOk);
      auto gs = [&](size_t k) { return cd(dr[k], di[k]); };
      EXPECT_LE(relRms(gs, want, sc), bound(o)) << "split " << o << " inv " << inv;
      EXPECT_TRUE(dst.canariesIntact() && dr.canariesIntact() && di.canariesIntact());
    }
  }
}

// Orders with block order 8 (radix-8 column stages, the copy branch of the
// out-of-place case): a tone goes to one bin, and in place equals out of place.
TEST(LargeFftDrivers, ToneAtOrder23) {
  const int o = 23;
  PublicRecord rec(o, FftDivFwdByN, false);
  const size_t n = size_t(1) << o;
  const size_t k0 = 123457;
  Guarded<Complex32f> src(n), dst(n);
  for (size_t k = 0; k < n; ++k) {
    const double a = 2 * M_PI * double((k0 * k) % n) / double(n);
    src[k] = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
  }
  ASSERT_EQ(ovksFFTFwd_CToC_32fc(src.data(), dst.data(), rec.p, rec.work->data()), StatusOk);
  double err = 0;
  for (size_t k = 0; k < n; ++k)
    err = std::max(err, std::abs(cd(dst[k].re, dst[k].im) - (k == k0 ? cd(1, 0) : cd(0, 0))));
  EXPECT_LT(err, 1e-5);
  ASSERT_EQ(ovksFFTInv_CToC_32fc(dst.data(), dst.data(), rec.p, rec.work->data()), StatusOk);
  double back = 0;
  for (size_t k = 0; k < n; ++k)
    back = std::max(back, std::abs(cd(dst[k].re, dst[k].im) - cd(src[k].re, src[k].im)));
  EXPECT_LT(back, 1e-4);
}

}  // namespace
