// The complex FFT drivers against the plain Stockham passes (core/stockham.h
// with its first buffer schedule, the loops every faster kernel must
// reproduce): the same core table, the same inputs, bit for bit, both
// precisions and directions, interleaved and split, out of place and in
// place, every order the cores serve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/random.h"
#include "ovks.h"
#include "signal/transform/core/cores.h"
#include "signal/transform/core/fixed_table.h"
#include "signal/transform/core/stockham.h"
#include "signal/transform/engine/engine_fft.h"

namespace {

using ovk::Cplx;
namespace eng = ovk::engine;

template <class T>
constexpr eng::FftType kType = sizeof(T) == 4 ? eng::FftType::C32fc : eng::FftType::C64fc;
template <class T>
constexpr eng::FftType kSplitType = sizeof(T) == 4 ? eng::FftType::C32f : eng::FftType::C64f;

// The core table Init builds for the order.
template <class T>
std::vector<T> coreTable(int order) {
  const size_t n = size_t(1) << order;
  const T* base;
  std::vector<T> own;
  if (order <= 10) {
    if constexpr (sizeof(T) == 4) base = ovk::fft_fix_twiddle_table_32f;
    else base = ovk::fft_fix_twiddle_table_64f;
  } else {
    own.resize(n / 4 + 1);
    ovk::fft::initTabTwdBase<T>(order, own.data());
    base = own.data();
  }
  std::vector<T> tw(2 * n + 2);
  ovk::fft::initTabTwdCore<T>(order, base, order <= 10 ? 10 : order, tw.data());
  return tw;
}

// The reference: the loops of stockham.h with that table; split data are
// the real parts of `in` followed by the imaginary parts.
template <class T, bool kInv, bool kSplit>
std::vector<T> reference(const std::vector<T>& in, int order) {
  const size_t n = size_t(1) << order;
  const std::vector<T> tw = coreTable<T>(order);
  std::vector<T> src = in, dst(2 * n), work(2 * n);
  if constexpr (kSplit) {
    ovk::fft::stockham<T, ovk::fft::SBuf<T>, kInv>(
        {src.data(), src.data() + n}, {dst.data(), dst.data() + n},
        {work.data(), work.data() + n}, order, tw.data());
  } else {
    ovk::fft::stockham<T, ovk::fft::IBuf<T>, kInv>({src.data()}, {dst.data()}, {work.data()},
                                                   order, tw.data());
  }
  return dst;
}

// The engine driver, out of place or in place; fromWork: the source copied
// to the work area fftWorkSource gives (in place where it gives none).
template <class T, bool kInv, bool kSplit>
std::vector<T> engineRun(const std::vector<T>& in, int order, bool inPlace,
                         int flag = FftNoDivision, bool fromWork = false) {
  constexpr eng::FftType kT = kSplit ? kSplitType<T> : kType<T>;
  int s, i, w;
  EXPECT_EQ(eng::fftGetSize<kT>(order, flag, 0, &s, &i, &w), StatusOk);
  std::vector<uint8_t> spec(s + 64), init(i + 64), work(w + 64);
  EngineFftSpec* p = nullptr;
  EXPECT_EQ(eng::fftInit<kT>(&p, order, flag, 0, spec.data(), init.data()), StatusOk);
  const size_t n = size_t(1) << order;
  std::vector<T> src = in, dst(2 * n, T(7));
  T* out = inPlace ? src.data() : dst.data();
  if constexpr (!kSplit) {
    if (fromWork) {
      Cplx<T>* ws = eng::fftWorkSource<T>(p, work.data());
      if (!ws) return engineRun<T, kInv, kSplit>(in, order, true, flag);
      std::memcpy(static_cast<void*>(ws), in.data(), in.size() * sizeof(T));
      EXPECT_EQ((eng::fftComplex<T, kInv>(ws, reinterpret_cast<Cplx<T>*>(dst.data()), p,
                                          work.data())),
                StatusOk);
      return dst;
    }
  }
  if constexpr (kSplit) {
    EXPECT_EQ((eng::fftSplit<T, kInv>(src.data(), src.data() + n, out, out + n, p, work.data())),
              StatusOk);
  } else {
    auto* cs = reinterpret_cast<Cplx<T>*>(src.data());
    EXPECT_EQ((eng::fftComplex<T, kInv>(cs, reinterpret_cast<Cplx<T>*>(out), p, work.data())),
              StatusOk);
  }
  return inPlace ? src : dst;
}

// Finite inputs of every sign and scale, with zeros of both signs.
template <class T>
std::vector<T> inputs(int order, uint64_t seed) {
  const size_t n = size_t(1) << order;
  std::vector<T> v = ovktest::uniform<T>(2 * n, T(-1), T(1), seed);
  for (size_t k = 0; k < v.size(); k += 7) v[k] = (k & 8) ? T(-0.0) : T(0);
  for (size_t k = 3; k < v.size(); k += 29) v[k] *= T(1e6);
  for (size_t k = 5; k < v.size(); k += 31) v[k] *= T(1e-6);
  return v;
}

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

template <class T, bool kInv, bool kSplit = false>
void checkOrders() {
  // Single precision up to order 7 runs the fixed kernels with their own
  // model test; from order 8 (double: 2) the Stockham passes fix the bits.
  const int first = sizeof(T) == 4 ? 8 : 2;
  const auto reference = ::reference<T, kInv, kSplit>;
  const auto engineRun = [](const std::vector<T>& in, int order, bool inPlace) {
    return ::engineRun<T, kInv, kSplit>(in, order, inPlace);
  };
  // Single precision up to the last order below the blocked large FFT (own
  // bits); double precision runs the cores at the large orders too.
  const int last = sizeof(T) == 4 ? eng::FftRanges<T>::kLargeMin - 1 : 19;
  for (int order = first; order <= last; ++order) {
    for (uint64_t seed = 1; seed <= (order <= 13 ? 3u : 1u); ++seed) {
      const auto in = inputs<T>(order, seed * 1000 + order);
      const auto want = reference(in, order);
      EXPECT_TRUE(sameBits(engineRun(in, order, false), want))
          << "order " << order << " seed " << seed;
      EXPECT_TRUE(sameBits(engineRun(in, order, true), want))
          << "in place, order " << order << " seed " << seed;
    }
    // All zeros of mixed signs: the signs of the zero outputs.
    if (order > 13) continue;
    std::vector<T> z(size_t(2) << order);
    for (size_t k = 0; k < z.size(); ++k) z[k] = (k * 0x9E3779B9u >> 7) & 1 ? T(-0.0) : T(0);
    EXPECT_TRUE(sameBits(engineRun(z, order, false), reference(z, order)))
        << "zeros, order " << order;
  }
}

// Scaled runs: every result is the unscaled one times 1/N, rounded once,
// out of place, in place and from a source in the work area.
template <class T, bool kInv>
void checkScaled() {
  const int first = sizeof(T) == 4 ? 8 : 7;
  int fromWorkOrders = 0;
  for (int order = first; order < eng::FftRanges<T>::kLargeMin; ++order) {
    const auto in = inputs<T>(order, 77 + order);
    const T scale = T(1) / T(int64_t(1) << order);
    auto want = reference<T, kInv, false>(in, order);
    for (T& v : want) v *= scale;
    const int flag = kInv ? FftDivInvByN : FftDivFwdByN;
    EXPECT_TRUE(sameBits(engineRun<T, kInv, false>(in, order, false, flag), want)) << order;
    EXPECT_TRUE(sameBits(engineRun<T, kInv, false>(in, order, true, flag), want)) << order;
    EXPECT_TRUE(sameBits(engineRun<T, kInv, false>(in, order, false, flag, true), want)) << order;
    EXPECT_TRUE(sameBits(engineRun<T, kInv, false>(in, order, false, FftNoDivision, true),
                         reference<T, kInv, false>(in, order)))
        << order;
    fromWorkOrders += ovk::fft::cFftCoreCopiesInPlace<T>(order) ? 1 : 0;
  }
  EXPECT_GT(fromWorkOrders, 2);  // the work-area source is exercised
}

TEST(FftCore, ScaledRunsMultiplyTheResults) {
  checkScaled<float, false>();
  checkScaled<float, true>();
  checkScaled<double, false>();
  checkScaled<double, true>();
}

TEST(FftCore, Forward32fcMatchesThePlainPasses) { checkOrders<float, false>(); }
TEST(FftCore, Inverse32fcMatchesThePlainPasses) { checkOrders<float, true>(); }
TEST(FftCore, Forward64fcMatchesThePlainPasses) { checkOrders<double, false>(); }
TEST(FftCore, Inverse64fcMatchesThePlainPasses) { checkOrders<double, true>(); }
TEST(FftCore, Split32fMatchesThePlainPasses) {
  checkOrders<float, false, true>();
  checkOrders<float, true, true>();
}
TEST(FftCore, Split64fMatchesThePlainPasses) {
  checkOrders<double, false, true>();
  checkOrders<double, true, true>();
}

}  // namespace
