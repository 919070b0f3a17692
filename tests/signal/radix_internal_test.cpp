// Radix stage kernels of radices 2 to 16 against the stage definition in long
// double: column counts on both sides of the vector width, several blocks, in
// place and out of place, nothing read or written outside the stage area;
// the direction identity (the inverse with w is the forward with conj(w),
// rows mirrored) bit for bit up to the sign of zero, a block of a multi-block call equal to the
// same block alone, impulse columns exact.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "signal/transform/radix/radix.h"

namespace {

using ovk::Cplx;
using ovktest::Guarded;
using cl = std::complex<long double>;

template <class T>
constexpr int kGroup = 64 / static_cast<int>(sizeof(Cplx<T>));

template <class T>
std::vector<Cplx<T>> stageTwiddles(int R, int m) {
  const int groups = (m + kGroup<T> - 1) / kGroup<T>;
  std::vector<Cplx<T>> t(static_cast<size_t>(groups) * (R - 1) * kGroup<T>, Cplx<T>{0, 0});
  for (int k = 0; k < m; ++k)
    for (int s = 1; s < R; ++s) {
      const long double a = -2.0L * M_PIl * s * k / (static_cast<long double>(R) * m);
      auto& e = t[(static_cast<size_t>(k / kGroup<T>) * (R - 1) + s - 1) * kGroup<T> + k % kGroup<T>];
      e = {static_cast<T>(std::cos(a)), static_cast<T>(std::sin(a))};
    }
  return t;
}

template <class T>
std::vector<cl> reference(int R, int m, int count, const std::vector<Cplx<T>>& x,
                          const std::vector<Cplx<T>>& tw, bool inv) {
  std::vector<cl> y(x.size());
  for (int b = 0; b < count; ++b)
    for (int k = 0; k < m; ++k) {
      cl t[16];
      for (int s = 0; s < R; ++s) {
        const auto& v = x[static_cast<size_t>(b) * R * m + s * m + k];
        cl w(1, 0);
        if (s > 0) {
          const auto& e = tw[(static_cast<size_t>(k / kGroup<T>) * (R - 1) + s - 1) * kGroup<T> + k % kGroup<T>];
          w = cl(e.re, inv ? -e.im : e.im);
        }
        t[s] = cl(v.re, v.im) * w;
      }
      for (int r = 0; r < R; ++r) {
        cl acc = 0;
        for (int s = 0; s < R; ++s)
          acc += t[s] * std::polar(1.0L, (inv ? 2.0L : -2.0L) * M_PIl * r * s / R);
        y[static_cast<size_t>(b) * R * m + r * m + k] = acc;
      }
    }
  return y;
}

template <class T>
void runRadix(int R, ovk::RadixStageFn<T> fwd, ovk::RadixStageFn<T> inv) {
  for (int m : {0, 1, 3, 4, 5, 6, 8, 12, 13, 25, 40, 54}) {
    for (int count : {0, 1, 3, 5}) {
      const int blocks = R == 2 ? 1 : count;  // radix 2 ignores count
      const size_t n = static_cast<size_t>(R) * m * std::max(count, 1);
      const auto tw = stageTwiddles<T>(R, m);
      auto rv = ovktest::uniform<double>(2 * n + 2, -1.0, 1.0, 100 * R + m + count);
      std::vector<Cplx<T>> x(n);
      for (size_t i = 0; i < n; ++i) x[i] = {static_cast<T>(rv[2 * i]), static_cast<T>(rv[2 * i + 1])};
      for (bool isInv : {false, true}) {
        const auto want = reference<T>(R, m, blocks, x, tw, isInv);
        Guarded<Cplx<T>> src(n), dst(n), twg(tw.size());
        for (size_t i = 0; i < n; ++i) src[i] = x[i];
        for (size_t i = 0; i < tw.size(); ++i) twg[i] = tw[i];
        dst.fill({T(9), T(9)});
        (isInv ? inv : fwd)(src.data(), dst.data(), m, count, twg.data());
        const size_t done = static_cast<size_t>(R) * m * blocks;
        double err = 0, ref = 0;
        for (size_t i = 0; i < done; ++i) {
          err += std::norm(std::complex<double>(dst[i].re, dst[i].im) -
                           std::complex<double>(static_cast<double>(want[i].real()),
                                                static_cast<double>(want[i].imag())));
          ref += std::norm(std::complex<double>(static_cast<double>(want[i].real()),
                                                static_cast<double>(want[i].imag())));
        }
        if (ref > 0) {
          EXPECT_LE(std::sqrt(err / ref), 4 * std::numeric_limits<T>::epsilon())
              << "R " << R << " m " << m << " count " << count << " inv " << isInv;
        }
        for (size_t i = done; i < n; ++i) EXPECT_EQ(dst[i].re, T(9)) << "written outside, R " << R;
        // In place gives the same values.
        (isInv ? inv : fwd)(src.data(), src.data(), m, count, twg.data());
        for (size_t i = 0; i < done; ++i) {
          EXPECT_EQ(src[i].re, dst[i].re);
          EXPECT_EQ(src[i].im, dst[i].im);
        }
      }
    }
  }
}

TEST(RadixStage, Radix2) {
  runRadix<float>(2, ovk::ownscDftFwd_Fact2<float>, ovk::ownscDftInv_Fact2<float>);
  runRadix<double>(2, ovk::ownscDftFwd_Fact2<double>, ovk::ownscDftInv_Fact2<double>);
}
TEST(RadixStage, Radix3) {
  runRadix<float>(3, ovk::ownscDftFwd_Fact3<float>, ovk::ownscDftInv_Fact3<float>);
  runRadix<double>(3, ovk::ownscDftFwd_Fact3<double>, ovk::ownscDftInv_Fact3<double>);
}
TEST(RadixStage, Radix4) {
  runRadix<float>(4, ovk::ownscDftFwd_Fact4<float>, ovk::ownscDftInv_Fact4<float>);
  runRadix<double>(4, ovk::ownscDftFwd_Fact4<double>, ovk::ownscDftInv_Fact4<double>);
}
TEST(RadixStage, Radix5) {
  runRadix<float>(5, ovk::ownscDftFwd_Fact5<float>, ovk::ownscDftInv_Fact5<float>);
  runRadix<double>(5, ovk::ownscDftFwd_Fact5<double>, ovk::ownscDftInv_Fact5<double>);
}

template <class T>
struct Kernels {
  int R;
  ovk::RadixStageFn<T> fwd, inv;
};
template <class T>
const Kernels<T> kHigher[] = {
    {6, ovk::radixStage<6, T, false>, ovk::radixStage<6, T, true>},
    {7, ovk::radixStage<7, T, false>, ovk::radixStage<7, T, true>},
    {8, ovk::radixStage<8, T, false>, ovk::radixStage<8, T, true>},
    {9, ovk::radixStage<9, T, false>, ovk::radixStage<9, T, true>},
    {10, ovk::radixStage<10, T, false>, ovk::radixStage<10, T, true>},
    {11, ovk::radixStage<11, T, false>, ovk::radixStage<11, T, true>},
    {12, ovk::radixStage<12, T, false>, ovk::radixStage<12, T, true>},
    {13, ovk::radixStage<13, T, false>, ovk::radixStage<13, T, true>},
    {14, ovk::radixStage<14, T, false>, ovk::radixStage<14, T, true>},
    {15, ovk::radixStage<15, T, false>, ovk::radixStage<15, T, true>},
    {16, ovk::radixStage<16, T, false>, ovk::radixStage<16, T, true>},
};

template <class T>
void runHigher() {
  for (const auto& k : kHigher<T>) runRadix<T>(k.R, k.fwd, k.inv);
}
TEST(RadixStage, Radix6To16Single) { runHigher<float>(); }
TEST(RadixStage, Radix6To16Double) { runHigher<double>(); }

template <class T>
void runIdentities() {
  for (const auto& k : kHigher<T>) {
    const int R = k.R;
    for (int m : {1, 5, 12}) {
      const int count = 3;
      const size_t n = size_t(R) * m * count;
      auto tw = stageTwiddles<T>(R, m), twc = tw;
      for (auto& w : twc) w.im = -w.im;
      auto rv = ovktest::uniform<double>(2 * n, -1.0, 1.0, 7 * R + m);
      std::vector<Cplx<T>> x(n), a(n), b(n), one(size_t(R) * m);
      for (size_t i = 0; i < n; ++i) x[i] = {T(rv[2 * i]), T(rv[2 * i + 1])};
      k.fwd(x.data(), a.data(), m, count, twc.data());
      k.inv(x.data(), b.data(), m, count, tw.data());
      for (int bl = 0; bl < count; ++bl)
        for (int r = 0; r < R; ++r)
          for (int c = 0; c < m; ++c) {
            if (R == 11 && r == 0) continue;  // radix 11 sums row 0 in another order
            const auto& f = a[size_t(bl) * R * m + size_t((R - r) % R) * m + c];
            const auto& g = b[size_t(bl) * R * m + size_t(r) * m + c];
            EXPECT_TRUE(f.re == g.re && f.im == g.im)
                << "R " << R << " m " << m << " row " << r << " col " << c;
          }
      // the last block alone gives the same bits
      k.fwd(x.data() + 2 * size_t(R) * m, one.data(), m, 1, twc.data());
      EXPECT_EQ(std::memcmp(one.data(), a.data() + 2 * size_t(R) * m, one.size() * sizeof(Cplx<T>)), 0) << R;
      // only x_0: every row holds it exactly
      std::vector<Cplx<T>> imp(size_t(R) * m, {T(0), T(0)}), y(imp.size());
      for (int c = 0; c < m; ++c) imp[c] = {T(0.375), T(-1.25)};
      for (bool isInv : {false, true}) {
        (isInv ? k.inv : k.fwd)(imp.data(), y.data(), m, 1, tw.data());
        for (const auto& v : y) EXPECT_TRUE(v.re == T(0.375) && v.im == T(-1.25)) << R;
      }
    }
  }
}
TEST(RadixStage, IdentitiesSingle) { runIdentities<float>(); }
TEST(RadixStage, IdentitiesDouble) { runIdentities<double>(); }

// Every column of a stage gets the bits it gets alone (m = 1, its own
// twiddles): whole column groups and the columns after them run in different
// vector layouts, but each column's operations are the same. One block of
// 5, 6, 8, 9, 14 or 16 columns also takes the stages' copies with a fixed
// geometry; over four or five blocks the lone last column of 9 (and of 5 in
// double precision) shares vectors across blocks (four: whole runs of them
// only; five: a block after the last whole run stays alone). Blocks of 5
// columns in single precision run four blocks to a vector for their last
// column, a short last run (five to seven blocks) repeating its last block
// in the surplus lanes; 25 and 54 columns take copies of constant width. In
// place the stage gives the same bits.
template <class T>
void runColumnsAlone(int R, ovk::RadixStageFn<T> fwd, ovk::RadixStageFn<T> inv) {
  for (int m : {5, 6, 8, 9, 10, 14, 16, 2 * kGroup<T> + 3, 25, 54}) {
    for (int count : {1, 3, 4, 5, 6, 7}) {
      const int blocks = R == 2 ? 1 : count;
      const size_t n = size_t(R) * m * blocks;
      const auto tw = stageTwiddles<T>(R, m);
      auto rv = ovktest::uniform<double>(2 * n, -1.0, 1.0, 31 * R + count);
      std::vector<Cplx<T>> x(n), y(n);
      for (size_t i = 0; i < n; ++i) x[i] = {T(rv[2 * i]), T(rv[2 * i + 1])};
      for (bool isInv : {false, true}) {
        (isInv ? inv : fwd)(x.data(), y.data(), m, blocks, tw.data());
        std::vector<Cplx<T>> z = x;
        (isInv ? inv : fwd)(z.data(), z.data(), m, blocks, tw.data());
        EXPECT_EQ(std::memcmp(z.data(), y.data(), n * sizeof(Cplx<T>)), 0)
            << "in place, R " << R << " m " << m << " count " << count << " inv " << isInv;
        for (int c = 0; c < m; ++c) {
          std::vector<Cplx<T>> xc(size_t(R) * blocks), yc(xc.size()), twc(size_t(R - 1) * kGroup<T>, {T(0), T(0)});
          for (int s = 1; s < R; ++s)
            twc[size_t(s - 1) * kGroup<T>] = tw[(size_t(c / kGroup<T>) * (R - 1) + s - 1) * kGroup<T> + c % kGroup<T>];
          for (int b = 0; b < blocks; ++b)
            for (int s = 0; s < R; ++s) xc[size_t(b) * R + s] = x[size_t(b) * R * m + size_t(s) * m + c];
          (isInv ? inv : fwd)(xc.data(), yc.data(), 1, blocks, twc.data());
          for (int b = 0; b < blocks; ++b)
            for (int r = 0; r < R; ++r) {
              const auto& f = y[size_t(b) * R * m + size_t(r) * m + c];
              const auto& g = yc[size_t(b) * R + r];
              EXPECT_TRUE(std::memcmp(&f, &g, sizeof f) == 0)
                  << "R " << R << " m " << m << " count " << count << " inv " << isInv << " col " << c << " row " << r;
            }
        }
      }
    }
  }
}
template <class T>
void runAllColumnsAlone() {
  runColumnsAlone<T>(2, ovk::ownscDftFwd_Fact2<T>, ovk::ownscDftInv_Fact2<T>);
  runColumnsAlone<T>(3, ovk::ownscDftFwd_Fact3<T>, ovk::ownscDftInv_Fact3<T>);
  runColumnsAlone<T>(4, ovk::ownscDftFwd_Fact4<T>, ovk::ownscDftInv_Fact4<T>);
  runColumnsAlone<T>(5, ovk::ownscDftFwd_Fact5<T>, ovk::ownscDftInv_Fact5<T>);
  for (const auto& k : kHigher<T>) runColumnsAlone<T>(k.R, k.fwd, k.inv);
}
TEST(RadixStage, ColumnsAloneSingle) { runAllColumnsAlone<float>(); }
TEST(RadixStage, ColumnsAloneDouble) { runAllColumnsAlone<double>(); }

// The row and twiddle layouts give the bits of the interleaved stage: rows
// and twiddle runs converted to the split layout before (and the rows back
// after), every combination of row layouts, out of place and in place.
template <int R, class T>
void layoutsMatch() {
  constexpr int G = kGroup<T>;
  for (int m : {G, 3 * G}) {
    for (int count : {1, 3}) {
      const int blocks = R == 2 ? 1 : count;
      const size_t n = size_t(R) * m * blocks;
      const int64_t groups = int64_t(n) / G;
      auto tw = stageTwiddles<T>(R, m);
      auto rv = ovktest::uniform<double>(2 * n, -1.0, 1.0, 17 * R + m + count);
      std::vector<Cplx<T>> x(n), xs, want(n);
      for (size_t i = 0; i < n; ++i) x[i] = {T(rv[2 * i]), T(rv[2 * i + 1])};
      xs = x;
      ovk::splitGroups<T>(xs.data(), groups);
      auto tws = tw;
      ovk::splitGroups<T>(tws.data(), int64_t(m / G) * (R - 1));
      for (bool inv : {false, true}) {
        (inv ? ovk::radixStage<R, T, true> : ovk::radixStage<R, T, false>)(x.data(), want.data(), m, count,
                                                                            tw.data());
        auto check = [&](ovk::RadixStageFn<T> fn, bool splitIn, bool splitOut, const char* what) {
          std::vector<Cplx<T>> y(n), z = splitIn ? xs : x;
          fn(splitIn ? xs.data() : x.data(), y.data(), m, count, tws.data());
          fn(z.data(), z.data(), m, count, tws.data());
          if (splitOut) {
            ovk::mergeGroups<T>(y.data(), groups);
            ovk::mergeGroups<T>(z.data(), groups);
          }
          EXPECT_EQ(std::memcmp(y.data(), want.data(), n * sizeof(Cplx<T>)), 0)
              << what << " R " << R << " m " << m << " count " << count << " inv " << inv;
          EXPECT_EQ(std::memcmp(z.data(), want.data(), n * sizeof(Cplx<T>)), 0)
              << what << " in place, R " << R << " m " << m << " count " << count << " inv " << inv;
        };
        constexpr int W = ovk::kTwiddlesSplit, In = ovk::kRowsInSplit, Out = ovk::kRowsOutSplit;
        const ovk::RadixStageFn<T> fns[2][4] = {
            {ovk::radixStageL<R, T, false, W>, ovk::radixStageL<R, T, false, W | In>,
             ovk::radixStageL<R, T, false, W | Out>, ovk::radixStageL<R, T, false, W | In | Out>},
            {ovk::radixStageL<R, T, true, W>, ovk::radixStageL<R, T, true, W | In>,
             ovk::radixStageL<R, T, true, W | Out>, ovk::radixStageL<R, T, true, W | In | Out>}};
        check(fns[inv][0], false, false, "twiddles");
        check(fns[inv][1], true, false, "in");
        check(fns[inv][2], false, true, "out");
        check(fns[inv][3], true, true, "in and out");
      }
    }
  }
}
template <class T, int... R>
void allLayoutsMatch() {
  (layoutsMatch<R, T>(), ...);
}
TEST(RadixStage, SplitLayoutsKeepTheBitsSingle) { allLayoutsMatch<float, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 16>(); }
TEST(RadixStage, SplitLayoutsKeepTheBitsDouble) { allLayoutsMatch<double, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 16>(); }

// Splitting groups and merging them back restores every bit.
template <class T>
void roundTrip() {
  const int n = 6 * kGroup<T>;
  auto rv = ovktest::uniform<double>(2 * n, -1.0, 1.0, 5);
  std::vector<Cplx<T>> x(n), x0;
  for (int i = 0; i < n; ++i) x[i] = {T(rv[2 * i]), T(rv[2 * i + 1])};
  x0 = x;
  ovk::splitGroups<T>(x.data(), 6);
  EXPECT_NE(std::memcmp(x.data(), x0.data(), sizeof(Cplx<T>) * n), 0);
  ovk::mergeGroups<T>(x.data(), 6);
  EXPECT_EQ(std::memcmp(x.data(), x0.data(), sizeof(Cplx<T>) * n), 0);
}
TEST(RadixStage, SplitGroupsRoundTrip) {
  roundTrip<float>();
  roundTrip<double>();
}

// A column with only x_0 set gives x_0 in every row, exactly.
TEST(RadixStage, ImpulseColumnIsExact) {
  const int m = 1;
  std::vector<Complex32f> x(5, Complex32f{0, 0});
  x[0] = {0.375f, -1.25f};
  const auto tw = stageTwiddles<float>(5, m);
  std::vector<Complex32f> y(5);
  ovk::ownscDftFwd_Fact5<float>(x.data(), y.data(), m, 1, tw.data());
  for (const auto& v : y) {
    EXPECT_EQ(v.re, 0.375f);
    EXPECT_EQ(v.im, -1.25f);
  }
}

}  // namespace
namespace {

// All-ones columns (twiddles 1): row 0 holds R exactly, every other row the
// rounding residue of the butterfly's constants, the same in all rows.
template <int R>
void onesResidue(double wantDouble, float wantSingle) {
  std::vector<Complex64f> x(R, {1, 1}), y(R), tw(4 * (R - 1), {1, 0});
  std::vector<Complex32f> xf(R, {1, 1}), yf(R), twf(8 * (R - 1), {1, 0});
  ovk::radixStage<R, double, false>(x.data(), y.data(), 1, 1, tw.data());
  ovk::radixStage<R, float, false>(xf.data(), yf.data(), 1, 1, twf.data());
  EXPECT_EQ(y[0].re, double(R));
  EXPECT_EQ(yf[0].re, float(R));
  for (int r = 1; r < R; ++r) {
    EXPECT_EQ(y[r].re, wantDouble) << R << " row " << r;
    EXPECT_EQ(y[r].im, wantDouble) << R << " row " << r;
    EXPECT_EQ(yf[r].re, wantSingle) << R << " row " << r;
    EXPECT_EQ(yf[r].im, wantSingle) << R << " row " << r;
  }
}
TEST(RadixStage, OnesResidues) {
  onesResidue<11>(1.2575369699366889e-16, -2.65746039e-08f);
  onesResidue<13>(0x1p-54, -0x1p-25f);
}

// The half-writing stage gives the single-precision stage's parts scaled and
// rounded to half, bit for bit: one block whose last one to three columns
// after the whole groups run as one vector spanning two twiddle groups, the
// shapes around it, scales to half subnormals and past the half range; src,
// dst and a twiddle table of whole groups end at a guard page.
template <int R>
void halfIsSingleRounded() {
  constexpr int G = kGroup<float>;
  for (int m : {3, 5, G, G + 1, G + 3, 2 * G + 2, 3 * G + 3, 5 * G - 1}) {
    const size_t n = size_t(R) * m;
    const auto tw = stageTwiddles<float>(R, m);
    auto rv = ovktest::uniform<double>(2 * n, -4.0, 4.0, 13 * R + m);
    Guarded<Complex32f> src(n), twg(tw.size());
    Guarded<Complex16f> dst(n);
    for (size_t i = 0; i < n; ++i) src[i] = {float(rv[2 * i]), float(rv[2 * i + 1])};
    for (size_t i = 0; i < tw.size(); ++i) twg[i] = tw[i];
    std::vector<Complex32f> y(n);
    for (bool isInv : {false, true}) {
      (isInv ? ovk::radixStage<R, float, true> : ovk::radixStage<R, float, false>)(src.data(), y.data(), m, 1,
                                                                                     twg.data());
      for (float scale : {1.0f, 3e-6f, 5e3f}) {
        (isInv ? ovk::radixStageHalf<R, true> : ovk::radixStageHalf<R, false>)(src.data(), dst.data(), m, 1,
                                                                               twg.data(), scale);
        for (size_t i = 0; i < n; ++i) {
          EXPECT_EQ(dst[i].re, ovktest::f2h(y[i].re * scale)) << R << " m " << m << " at " << i << " " << scale;
          EXPECT_EQ(dst[i].im, ovktest::f2h(y[i].im * scale)) << R << " m " << m << " at " << i << " " << scale;
        }
      }
    }
  }
}
TEST(RadixStage, HalfIsSingleRounded) {
  halfIsSingleRounded<2>();
  halfIsSingleRounded<3>();
  halfIsSingleRounded<5>();
  halfIsSingleRounded<6>();
  halfIsSingleRounded<8>();
  halfIsSingleRounded<15>();
  halfIsSingleRounded<16>();
}

}  // namespace
