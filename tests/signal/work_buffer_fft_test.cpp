// The FFT and DCT records, init and work buffers hold at exactly the sizes
// their queries report, every order to two past the blocked large FFT's
// first, every flag and hint, in place and out of place: each buffer ending
// on a guard page, starting right behind one, and at an odd address, giving
// what roomy buffers give and writing nothing outside.
#include <gtest/gtest.h>

#include <vector>

#include "common/half_bits.h"
#include "ovkcore.h"
#include "ovks.h"
#include "signal/work_buffer_cases.h"

namespace {

using namespace wbcases;

// ---------------------------------------------------------------- FFT

template <class T>
struct FftApi {
  using C = std::conditional_t<sizeof(T) == 4, Complex32f, Complex64f>;
  const char* name = "";
  int maxOrder = 0;
  // The three int outputs come back in the order spec, init, work. checkFft passes them on in that
  // same order, so p[0], p[1] and p[2] in its runs are the spec memory, the init buffer and the
  // work buffer.
  StatusCode (*getSize)(int, int, AlgorithmHint, int*, int*, int*) = nullptr;
  // Takes the spec memory before the init buffer and hands the usable spec pointer back through
  // the first argument; the transforms take that pointer, not the raw memory.
  StatusCode (*init)(FftSpec**, int, int, AlgorithmHint, uint8_t*, uint8_t*) = nullptr;
  // interleaved
  StatusCode (*fwd)(const C*, C*, const FftSpec*, uint8_t*) = nullptr;
  StatusCode (*fwdI)(C*, const FftSpec*, uint8_t*) = nullptr;
  StatusCode (*inv)(const C*, C*, const FftSpec*, uint8_t*) = nullptr;
  StatusCode (*invI)(C*, const FftSpec*, uint8_t*) = nullptr;
  // split
  StatusCode (*sfwd)(const T*, const T*, T*, T*, const FftSpec*, uint8_t*) = nullptr;
  StatusCode (*sfwdI)(T*, T*, const FftSpec*, uint8_t*) = nullptr;
  StatusCode (*sinv)(const T*, const T*, T*, T*, const FftSpec*, uint8_t*) = nullptr;
  StatusCode (*sinvI)(T*, T*, const FftSpec*, uint8_t*) = nullptr;
  // real: CCS, Pack, Perm
  StatusCode (*rfwd[3])(const T*, T*, const FftSpec*, uint8_t*){};
  // Index 0 is CCS, 1 is Pack and 2 is Perm in the four real arrays. checkFft uses one index for a
  // forward and its inverse, so the arrays must agree.
  StatusCode (*rfwdI[3])(T*, const FftSpec*, uint8_t*){};
  StatusCode (*rinv[3])(const T*, T*, const FftSpec*, uint8_t*){};
  StatusCode (*rinvI[3])(T*, const FftSpec*, uint8_t*){};
};

// Sweeps one front-end. The transforms are compared between buffer placements, not with a
// reference result, so wrong values that come out the same everywhere would pass here.
template <class T>
void checkFft(const FftApi<T>& api) {
  using C = typename FftApi<T>::C;
  for (int order = 0; order <= api.maxOrder; ++order) {
    const std::size_t n = std::size_t(1) << order;
    // One length serves the three data shapes: n interleaved complex values take 2n scalars, split
    // data takes n + n, and CCS takes n + 2. At order 0 that is 4 scalars, enough for the 3 of
    // CCS. The seed depends on the order alone, so every flag and hint sees the same input.
    const auto x = ovktest::uniform<T>(2 * n + 2, T(-1), T(1), 5 + order);
    forFlagsAndHints(1LL << order, 4096, [&](int flag, AlgorithmHint hint) {
      int s = 0, i = 0, w = 0;
      // The assertion returns from this lambda, not from checkFft, so a failed query skips the
      // buffer check for its own flag and hint instead of running it with sizes left at 0.
      ASSERT_EQ(api.getSize(order, flag, hint, &s, &i, &w), StatusOk) << label(api.name, order, flag, hint);
      // Has to give the same bytes whenever the buffers behave, so it builds the spec anew and
      // starts from fresh copies of x on each call. Anything carried over between calls would look
      // like a buffer error.
      auto run = [&](Ptrs& p) {
        Bytes out;
        FftSpec* spec = nullptr;
        keepStatus(out, api.init(&spec, order, flag, hint, p[0], p[1]));
        std::vector<T> a(x), b(x.size());
        // The table has no kind field: a non-null fwd means interleaved, a non-null sfwd means
        // split, and neither means real. A table must therefore fill just one group.
        if (api.fwd) {
          auto* ca = reinterpret_cast<C*>(a.data());
          auto* cb = reinterpret_cast<C*>(b.data());
          // The transform runs while the arguments are evaluated, so keep sees b after the call.
          // The whole of b is passed, including the two scalars past the 2n of the result, so a
          // stray write there shows up too.
          keep(out, api.fwd(ca, cb, spec, p[2]), b.data(), b.size());
          keep(out, api.inv(ca, cb, spec, p[2]), b.data(), b.size());
          // Works on what the inverse above left in b, and invI then works on this result.
          // Reordering these calls changes the data each one sees.
          keep(out, api.fwdI(cb, spec, p[2]), b.data(), b.size());
          keep(out, api.invI(cb, spec, p[2]), b.data(), b.size());
        } else if (api.sfwd) {
          // Real parts fill the first n scalars and imaginary parts the next n. With n = 8 these
          // are 0 to 7 and 8 to 15, leaving 16 and 17 spare.
          T *re = a.data(), *im = a.data() + n, *dre = b.data(), *dim = b.data() + n;
          keep(out, api.sfwd(re, im, dre, dim, spec, p[2]), b.data(), b.size());
          keep(out, api.sinv(re, im, dre, dim, spec, p[2]), b.data(), b.size());
          keep(out, api.sfwdI(dre, dim, spec, p[2]), b.data(), b.size());
          keep(out, api.sinvI(dre, dim, spec, p[2]), b.data(), b.size());
        } else {
          for (int layout = 0; layout < 3; ++layout) {
            // The in-place calls overwrite their data, so each layout needs its own copy; a is
            // only read and can be shared.
            std::vector<T> c(x);
            keep(out, api.rfwd[layout](a.data(), b.data(), spec, p[2]), b.data(), b.size());
            // Reads the raw input as if it were packed spectrum data, not the forward result, so b
            // is no round trip of a. The in-place pair below does chain forward into inverse.
            keep(out, api.rinv[layout](a.data(), b.data(), spec, p[2]), b.data(), b.size());
            keep(out, api.rfwdI[layout](c.data(), spec, p[2]), c.data(), c.size());
            keep(out, api.rinvI[layout](c.data(), spec, p[2]), c.data(), c.size());
          }
        }
        return out;
      };
      // The list order decides which pointer run gets at which index, so it must stay spec, init,
      // work.
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "spec"}, {std::size_t(i), 1, "init"}, {std::size_t(w), 1, "work"}},
                                   run))
          << label(api.name, order, flag, hint);
    });
  }
}

// The six FFT front-ends of one precision P (32f or 64f), up to order MAXO.
#define OVK_FFT_INTERLEAVED(V, T, P, MAXO)      \
  FftApi<T> V;                                  \
  V.name = "FFT C_" #P "c", V.maxOrder = MAXO;  \
  V.getSize = ovksFFTGetSize_C_##P##c;          \
  V.init = ovksFFTInit_C_##P##c;                \
  V.fwd = ovksFFTFwd_CToC_##P##c;               \
  V.fwdI = ovksFFTFwd_CToC_##P##c_I;            \
  V.inv = ovksFFTInv_CToC_##P##c;               \
  V.invI = ovksFFTInv_CToC_##P##c_I
// Leaves fwd null, which sends checkFft to the split branch. Like its neighbours it declares V in
// the caller's scope and expands to several statements, so it can't be the body of an unbraced if.
// T must match P, or the function pointers don't convert.
#define OVK_FFT_SPLIT(V, T, P, MAXO)           \
  FftApi<T> V;                                 \
  V.name = "FFT C_" #P, V.maxOrder = MAXO;     \
  V.getSize = ovksFFTGetSize_C_##P;            \
  V.init = ovksFFTInit_C_##P;                  \
  V.sfwd = ovksFFTFwd_CToC_##P;                \
  V.sfwdI = ovksFFTFwd_CToC_##P##_I;           \
  V.sinv = ovksFFTInv_CToC_##P;                \
  V.sinvI = ovksFFTInv_CToC_##P##_I
// Leaves both fwd and sfwd null, so checkFft falls through to the real branch.
#define OVK_FFT_REAL(V, T, P, MAXO)                                                                     \
  FftApi<T> V;                                                                                          \
  V.name = "FFT R_" #P, V.maxOrder = MAXO;                                                              \
  V.getSize = ovksFFTGetSize_R_##P;                                                                     \
  V.init = ovksFFTInit_R_##P;                                                                           \
  V.rfwd[0] = ovksFFTFwd_RToCCS_##P, V.rfwd[1] = ovksFFTFwd_RToPack_##P, V.rfwd[2] = ovksFFTFwd_RToPerm_##P; \
  V.rfwdI[0] = ovksFFTFwd_RToCCS_##P##_I, V.rfwdI[1] = ovksFFTFwd_RToPack_##P##_I;                      \
  V.rfwdI[2] = ovksFFTFwd_RToPerm_##P##_I;                                                              \
  V.rinv[0] = ovksFFTInv_CCSToR_##P, V.rinv[1] = ovksFFTInv_PackToR_##P, V.rinv[2] = ovksFFTInv_PermToR_##P; \
  V.rinvI[0] = ovksFFTInv_CCSToR_##P##_I, V.rinvI[1] = ovksFFTInv_PackToR_##P##_I;                      \
  V.rinvI[2] = ovksFFTInv_PermToR_##P##_I

// Up to two orders past the first order of the blocked large FFT (19 in
// single, 18 in double precision).
TEST(WorkBufferExact, FftComplex) {
  OVK_FFT_INTERLEAVED(c32, float, 32f, 21);
  checkFft(c32);
  // Order 20 in double needs 2 * 1048576 + 2 = 2097154 scalars, about 16 MB per vector, much the
  // same as order 21 in float.
  OVK_FFT_INTERLEAVED(c64, double, 64f, 20);
  checkFft(c64);
}

TEST(WorkBufferExact, FftSplit) {
  OVK_FFT_SPLIT(s32, float, 32f, 21);
  checkFft(s32);
  OVK_FFT_SPLIT(s64, double, 64f, 20);
  checkFft(s64);
}

TEST(WorkBufferExact, FftReal) {
  OVK_FFT_REAL(r32, float, 32f, 21);
  checkFft(r32);
  OVK_FFT_REAL(r64, double, 64f, 20);
  checkFft(r64);
}

TEST(WorkBufferExact, FftHalf) {
  // The whole sweep sits in the callback, so it repeats for each call made to it; native changes
  // nothing but the failure label.
  withHalfFeatureHiddenThenForced([](bool native) {
    for (int order = 0; order <= 14; ++order) {
      // The count is in complex points, from 1 up to 16384 at order 14, not in scalars as in
      // checkFft.
      const auto x = halfData(1 << order, 9 + order);
      forFlagsAndHints(order, 8, [&](int flag, AlgorithmHint hint) {
        int s = 0, i = 0, w = 0;
        ASSERT_EQ(ovksFFTGetSize_C_16fc(order, flag, hint, &s, &i, &w), StatusOk)
            << label("FFT C_16fc", order, flag, hint);
        auto run = [&](Ptrs& p) {
          Bytes out;
          FftSpec* spec = nullptr;
          keepStatus(out, ovksFFTInit_C_16fc(&spec, order, flag, hint, p[0], p[1]));
          std::vector<Complex16f> a(x), b(x.size());
          keep(out, ovksFFTFwd_CToC_16fc(a.data(), b.data(), spec, p[2]), b.data(), b.size());
          keep(out, ovksFFTInv_CToC_16fc(a.data(), b.data(), spec, p[2]), b.data(), b.size());
          // In place by passing one pointer as source and destination. It overwrites a, which both
          // calls above read, so it has to come last.
          keep(out, ovksFFTFwd_CToC_16fc(a.data(), a.data(), spec, p[2]), a.data(), a.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize(
            {{std::size_t(s), 8, "spec"}, {std::size_t(i), 1, "init"}, {std::size_t(w), 1, "work"}}, run))
            << label("FFT C_16fc", order, flag, hint) << (native ? " native" : " widened");
      });
    }
  });
}

// ---------------------------------------------------------------- DCT

template <class T>
struct DctApi {
  // Has no default values: the Dct test fills it by position, so the member order here is part of
  // the call syntax there.
  const char* name;
  StatusCode (*getSize)(int, AlgorithmHint, int*, int*, int*);
  StatusCode (*init)(DctSpec**, int, AlgorithmHint, uint8_t*, uint8_t*);
  StatusCode (*run)(const T*, T*, const DctSpec*, uint8_t*);
  StatusCode (*runI)(T*, const DctSpec*, uint8_t*);
};

template <class T>
void checkDct(const DctApi<T>& api) {
  for (int n : kDftLengths) {
    const auto x = ovktest::uniform<T>(std::size_t(n), T(-1), T(1), 13 + n);
    for (AlgorithmHint hint : kHints) {
      // Lengths above 70000 skip HintFast alone; 70000 itself would still run with it.
      if (n > 70000 && hint == HintFast) continue;
      int s = 0, i = 0, w = 0;
      // Not inside a lambda, so a failure here leaves checkDct and drops the remaining lengths and
      // hints of this table. The 0 fills the label's flag place, as the DCT takes no flag.
      ASSERT_EQ(api.getSize(n, hint, &s, &i, &w), StatusOk) << label(api.name, n, 0, hint);
      auto run = [&](Ptrs& p) {
        Bytes out;
        DctSpec* spec = nullptr;
        keepStatus(out, api.init(&spec, n, hint, p[0], p[1]));
        std::vector<T> a(x), b(x.size());
        keep(out, api.run(a.data(), b.data(), spec, p[2]), b.data(), b.size());
        // Overwrites a, so it must follow the out-of-place run. The runI call below starts from
        // that earlier result in b, not from x.
        keep(out, api.run(a.data(), a.data(), spec, p[2]), a.data(), a.size());
        keep(out, api.runI(b.data(), spec, p[2]), b.data(), b.size());
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "spec"}, {std::size_t(i), 1, "init"}, {std::size_t(w), 1, "work"}},
                                   run))
          << label(api.name, n, 0, hint);
    }
  }
}

TEST(WorkBufferExact, Dct) {
  // The element type is spelled out because a braced list gives the template nothing to deduce it
  // from. Forward and inverse have their own size and init functions, hence a table for each
  // direction.
  checkDct<float>({"DCT Fwd 32f", ovksDCTFwdGetSize_32f, ovksDCTFwdInit_32f, ovksDCTFwd_32f, ovksDCTFwd_32f_I});
  checkDct<float>({"DCT Inv 32f", ovksDCTInvGetSize_32f, ovksDCTInvInit_32f, ovksDCTInv_32f, ovksDCTInv_32f_I});
  checkDct<double>({"DCT Fwd 64f", ovksDCTFwdGetSize_64f, ovksDCTFwdInit_64f, ovksDCTFwd_64f, ovksDCTFwd_64f_I});
  checkDct<double>({"DCT Inv 64f", ovksDCTInvGetSize_64f, ovksDCTInvInit_64f, ovksDCTInv_64f, ovksDCTInv_64f_I});
}

}  // namespace
