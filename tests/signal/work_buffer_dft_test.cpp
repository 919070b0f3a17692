// The DFT records, init and work buffers and the Hilbert transform's hold at
// exactly the sizes their queries report, at every length kind (primes,
// composites, powers of two, the plans' limits) and every flag and hint:
// each buffer ending on a guard page, starting right behind one, and at an
// odd address, giving what roomy buffers give and writing nothing outside.
#include <gtest/gtest.h>

#include <vector>

#include "common/half_bits.h"
#include "ovkcore.h"
#include "ovks.h"
#include "signal/work_buffer_cases.h"

namespace {

using namespace wbcases;

// Function table of one complex DFT kind, which lets float and double share checkDftComplex. A
// kind fills either fwd and inv (interleaved complex values) or fwdSplit and invSplit (separate
// real and imaginary arrays) and leaves the other pair null. The split argument of checkDftComplex
// has to match the filled pair, or the call goes through a null pointer.
template <class T>
struct DftComplex {
  using C = std::conditional_t<sizeof(T) == 4, Complex32f, Complex64f>;
  const char* name;
  StatusCode (*getSize)(int, int, AlgorithmHint, int*, int*, int*);
  StatusCode (*init)(int, int, AlgorithmHint, uint8_t*, uint8_t*);
  StatusCode (*fwd)(const C*, C*, const DftSpec*, uint8_t*);
  StatusCode (*inv)(const C*, C*, const DftSpec*, uint8_t*);
  StatusCode (*fwdSplit)(const T*, const T*, T*, T*, const DftSpec*, uint8_t*);
  StatusCode (*invSplit)(const T*, const T*, T*, T*, const DftSpec*, uint8_t*);
};

// Every length of the table and flag and hint pair of one DFT kind: the
// record built by init in the exact-size memory, then calls(n, spec, work,
// out) runs the transforms.
template <class Calls>
void checkDftPlans(const char* name, StatusCode (*getSize)(int, int, AlgorithmHint, int*, int*, int*),
                   StatusCode (*init)(int, int, AlgorithmHint, uint8_t*, uint8_t*), Calls calls) {
  for (int n : kDftLengths) {
    forFlagsAndHints(n, 1031, [&](int flag, AlgorithmHint hint) {
      int s = 0, i = 0, w = 0;
      // ASSERT_EQ returns from the function it stands in, here the lambda, so a failed size query
      // drops this flag and hint pair alone and the loops go on.
      ASSERT_EQ(getSize(n, flag, hint, &s, &i, &w), StatusOk) << label(name, n, flag, hint);
      auto run = [&](Ptrs& p) {
        Bytes out;
        // p[0], p[1] and p[2] are the spec, init and work buffers, in the order of the list handed
        // to holdsAtExactSize below. init fills the record at p[0], so it has to run before calls.
        keepStatus(out, init(n, flag, hint, p[0], p[1]));
        calls(n, reinterpret_cast<const DftSpec*>(p[0]), p[2], out);
        return out;
      };
      // The sizes go in exactly as getSize reported them. The 1 beside each is the alignment its
      // start must have: these buffers may begin at any address, odd ones included.
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "spec"}, {std::size_t(i), 1, "init"}, {std::size_t(w), 1, "work"}},
                                   run))
          << label(name, n, flag, hint);
    });
  }
}

template <class T>
void checkDftComplex(const DftComplex<T>& api, bool split) {
  using C = typename DftComplex<T>::C;
  checkDftPlans(api.name, api.getSize, api.init, [&](int n, const DftSpec* spec, uint8_t* work, Bytes& out) {
    // n complex values take 2n scalars, so a and b fit both forms: n = 3 gives six, read as three
    // re, im pairs or as re in 0 to 2 and im in 3 to 5. The seed depends on n alone, so each run
    // transforms the same input.
    std::vector<T> a = ovktest::uniform<T>(2 * std::size_t(n), T(-1), T(1), 7 + n), b(a.size());
    if (!split) {
      const C* src = reinterpret_cast<const C*>(a.data());
      C* dst = reinterpret_cast<C*>(b.data());
      keep(out, api.fwd(src, dst, spec, work), b.data(), b.size());
      keep(out, api.inv(src, dst, spec, work), b.data(), b.size());
      // The in-place calls work on b, which still holds the result of the inverse before them, and
      // this one's output is the next one's input. Changing the order of the four calls therefore
      // changes what is recorded.
      keep(out, api.fwd(dst, dst, spec, work), b.data(), b.size());
      keep(out, api.inv(dst, dst, spec, work), b.data(), b.size());
    } else {
      T *re = a.data(), *im = a.data() + n, *dre = b.data(), *dim = b.data() + n;
      keep(out, api.fwdSplit(re, im, dre, dim, spec, work), b.data(), b.size());
      keep(out, api.invSplit(re, im, dre, dim, spec, work), b.data(), b.size());
      keep(out, api.fwdSplit(dre, dim, dre, dim, spec, work), b.data(), b.size());
      keep(out, api.invSplit(dre, dim, dre, dim, spec, work), b.data(), b.size());
    }
  });
}

TEST(WorkBufferExact, DftComplex) {
  checkDftComplex<float>({"DFT C_32fc", ovksDFTGetSize_C_32fc, ovksDFTInit_C_32fc, ovksDFTFwd_CToC_32fc,
                          ovksDFTInv_CToC_32fc, nullptr, nullptr},
                         false);
  checkDftComplex<double>({"DFT C_64fc", ovksDFTGetSize_C_64fc, ovksDFTInit_C_64fc, ovksDFTFwd_CToC_64fc,
                           ovksDFTInv_CToC_64fc, nullptr, nullptr},
                          false);
}

TEST(WorkBufferExact, DftSplit) {
  checkDftComplex<float>({"DFT C_32f", ovksDFTGetSize_C_32f, ovksDFTInit_C_32f, nullptr, nullptr,
                          ovksDFTFwd_CToC_32f, ovksDFTInv_CToC_32f},
                         true);
  checkDftComplex<double>({"DFT C_64f", ovksDFTGetSize_C_64f, ovksDFTInit_C_64f, nullptr, nullptr,
                           ovksDFTFwd_CToC_64f, ovksDFTInv_CToC_64f},
                          true);
}

// The index into fwd and inv is the layout, so fwd[k] and inv[k] must name the same packed format:
// the in-place calls in checkDftReal hand the output of one straight to the other.
template <class T>
struct DftReal {
  const char* name;
  StatusCode (*getSize)(int, int, AlgorithmHint, int*, int*, int*);
  StatusCode (*init)(int, int, AlgorithmHint, uint8_t*, uint8_t*);
  StatusCode (*fwd[3])(const T*, T*, const DftSpec*, uint8_t*);  // CCS, Pack, Perm
  StatusCode (*inv[3])(const T*, T*, const DftSpec*, uint8_t*);
};

template <class T>
void checkDftReal(const DftReal<T>& api) {
  checkDftPlans(api.name, api.getSize, api.init, [&](int n, const DftSpec* spec, uint8_t* work, Bytes& out) {
    // CCS holds n / 2 + 1 complex values, which for even n is n + 2 scalars: n = 8 gives five
    // pairs, 10 scalars, two more than the signal. Pack and Perm need n. Giving each array n + 2
    // lets one size serve the three layouts.
    const auto x = ovktest::uniform<T>(std::size_t(n) + 2, T(-1), T(1), 11 + n);
    for (int layout = 0; layout < 3; ++layout) {
      // a is copied afresh for each layout, because the in-place calls below overwrite it.
      std::vector<T> a(x), b(x.size());
      keep(out, api.fwd[layout](a.data(), b.data(), spec, work), b.data(), b.size());
      keep(out, api.inv[layout](a.data(), b.data(), spec, work), b.data(), b.size());
      keep(out, api.fwd[layout](a.data(), a.data(), spec, work), a.data(), a.size());
      keep(out, api.inv[layout](a.data(), a.data(), spec, work), a.data(), a.size());
    }
  });
}

TEST(WorkBufferExact, DftReal) {
  checkDftReal<float>({"DFT R_32f",
                       ovksDFTGetSize_R_32f,
                       ovksDFTInit_R_32f,
                       {ovksDFTFwd_RToCCS_32f, ovksDFTFwd_RToPack_32f, ovksDFTFwd_RToPerm_32f},
                       {ovksDFTInv_CCSToR_32f, ovksDFTInv_PackToR_32f, ovksDFTInv_PermToR_32f}});
  checkDftReal<double>({"DFT R_64f",
                        ovksDFTGetSize_R_64f,
                        ovksDFTInit_R_64f,
                        {ovksDFTFwd_RToCCS_64f, ovksDFTFwd_RToPack_64f, ovksDFTFwd_RToPerm_64f},
                        {ovksDFTInv_CCSToR_64f, ovksDFTInv_PackToR_64f, ovksDFTInv_PermToR_64f}});
}

// The half-precision DFT with the native feature hidden (every length through
// single precision) and forced on (length 240 natively).
TEST(WorkBufferExact, DftHalf) {
  // The init of this kind takes the record as DftSpec* and not as bytes, so it doesn't fit the
  // signature checkDftPlans expects and the same steps are written out here.
  withHalfFeatureHiddenThenForced([](bool native) {
    for (int n : {1, 2, 3, 7, 12, 16, 17, 60, 97, 240, 256, 480, 960, 1000, 1031, 1152, 1200, 1800, 2400, 2880, 2916,
                  3240, 4096}) {
      const auto x = halfData(n, 3 + n);
      forFlagsAndHints(n, 256, [&](int flag, AlgorithmHint hint) {
        int s = 0, i = 0, w = 0;
        ASSERT_EQ(ovksDFTGetSize_C_16fc(n, flag, hint, &s, &i, &w), StatusOk) << label("DFT C_16fc", n, flag, hint);
        auto run = [&](Ptrs& p) {
          Bytes out;
          auto* spec = reinterpret_cast<DftSpec*>(p[0]);
          keepStatus(out, ovksDFTInit_C_16fc(n, flag, hint, spec, p[1]));
          // The copy is made inside run since the last transform overwrites a, while x must stay
          // as it is for the next placement of the buffers.
          std::vector<Complex16f> a(x), b(x.size());
          keep(out, ovksDFTFwd_CToC_16fc(a.data(), b.data(), spec, p[2]), b.data(), b.size());
          keep(out, ovksDFTInv_CToC_16fc(a.data(), b.data(), spec, p[2]), b.data(), b.size());
          keep(out, ovksDFTFwd_CToC_16fc(a.data(), a.data(), spec, p[2]), a.data(), a.size());
          return out;
        };
        // The record sits at the caller's pointer itself: the start only as
        // aligned as the record's widest field.
        EXPECT_TRUE(holdsAtExactSize(
            {{std::size_t(s), 8, "spec"}, {std::size_t(i), 1, "init"}, {std::size_t(w), 1, "work"}}, run))
            << label("DFT C_16fc", n, flag, hint) << (native ? " native" : " widened");
      });
    }
  });
}

// ---------------------------------------------------------------- Hilbert

template <class T, class C>
void checkHilbert(const char* name, StatusCode (*size)(int, AlgorithmHint, int*, int*),
                  StatusCode (*init)(int, AlgorithmHint, HilbertSpec*, uint8_t*),
                  StatusCode (*hilbert)(const T*, C*, const HilbertSpec*, uint8_t*)) {
  for (int n : kDftLengths) {
    for (AlgorithmHint hint : kHints) {
      // Above 70000 samples just the HintFast case is left out.
      if (n > 70000 && hint == HintFast) continue;
      int s = 0, w = 0;
      ASSERT_EQ(size(n, hint, &s, &w), StatusOk) << n;
      const auto x = ovktest::uniform<T>(std::size_t(n), T(-1), T(1), 17 + n);
      auto run = [&](Ptrs& p) {
        Bytes out;
        auto* spec = reinterpret_cast<HilbertSpec*>(p[0]);
        // One work buffer serves both init and the transform, so the reported w has to cover
        // whichever of the two needs more.
        keepStatus(out, init(n, hint, spec, p[1]));
        std::vector<C> y(n);
        keep(out, hilbert(x.data(), y.data(), spec, p[1]), y.data(), y.size());
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "spec"}, {std::size_t(w), 1, "work"}}, run))
          << label(name, n, 0, hint);
    }
  }
}

TEST(WorkBufferExact, Hilbert) {
  checkHilbert<float, Complex32f>("Hilbert 32f", ovksHilbertGetSize_32f32fc, ovksHilbertInit_32f32fc,
                                  ovksHilbert_32f32fc);
  checkHilbert<double, Complex64f>("Hilbert 64f", ovksHilbertGetSize_64f64fc, ovksHilbertInit_64f64fc,
                                   ovksHilbert_64f64fc);
}

}  // namespace
