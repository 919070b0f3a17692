// Every state and work buffer of the signal filters, correlations,
// statistics, wavelets, resamplers and generators holds at exactly the size
// its query reports: each family runs with its buffers ending on a guard
// page, starting right behind one, and at the least aligned start the caller
// may give, and must produce what it produces with roomy buffers, writing
// nothing outside them. (The transforms: work_buffer_dft_test and
// work_buffer_fft_test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ovkcore.h"
#include "ovks.h"
#include "signal/work_buffer_cases.h"

namespace {

using namespace wbcases;

// ---------------------------------------------------------------- FIR

// Around the automatic choice's limits (18 to 52 taps, 128 to 512 samples by
// type) and the in-place chunks (2048 to 8192 samples).
constexpr int kIters[] = {1,   2,   3,   7,   8,    15,   16,   17,   33,   100,  127,  128,  129,  255,
                          256, 257, 511, 512, 1000, 2048, 2049, 4096, 4097, 8192, 8193};
// Tap counts on both sides of the limits named above (17, 18, 19 and 51, 52, 53) and of the powers
// of two, where loops that work in blocks have their remainders, up to 1024.
constexpr int kTaps[] = {1,  2,  3,  4,  5,  7,  8,  9,  15, 16, 17,  18,  19,  21,  22,  31,  32,
                         33, 34, 35, 51, 52, 53, 63, 64, 65, 100, 128, 255, 256, 511, 1024};
constexpr AlgorithmWord kFirAlgs[] = {AlgAuto, AlgDirect, AlgFft};

// One single-rate FIR form: taps of type Tap, data of type Data.
template <class Tap, class Data>
struct FirSr {
  const char* name;
  DataTypeCode tapsType;  // 0: the 32f_32fc query
  // init depends on the tap type and not on the data type, so kinds can share it: FIRSR_32f and
  // FIRSR_16s both build their record with ovksFIRSRInit_32f and differ in filter.
  StatusCode (*init)(const Tap*, int, AlgorithmWord, uint8_t*);
  StatusCode (*filter)(const Data*, Data*, int, const uint8_t*, const Data*, Data*, uint8_t*);
};

// The size query knows the tap count and type but neither the algorithm nor the number of samples.
// One pair of sizes therefore has to hold for each algorithm in kFirAlgs and each length in
// kIters, which is why the query stands outside those two loops.
template <class Tap, class Data>
void checkFirSr(const FirSr<Tap, Data>& f) {
  for (int t : kTaps) {
    int s = 0, w = 0;
    // tapsType also selects the query: 0 goes to the one for real taps on complex data, which
    // takes no type. A type code given in FirSr must therefore be nonzero.
    const StatusCode q = f.tapsType ? ovksFIRSRGetSize(t, f.tapsType, &s, &w) : ovksFIRSRGetSize32f_32fc(t, &s, &w);
    ASSERT_EQ(q, StatusOk) << f.name << " taps " << t;
    // The seeds are built from t or iters alone, so the three algorithms see the same taps,
    // samples and delay line, and a failing combination can be repeated on its own.
    const auto taps = drawn<Tap>(t, 21 + t, 0.5);
    for (AlgorithmWord alg : kFirAlgs) {
      for (int iters : kIters) {
        // Filters of 100 taps and more run on at most 1000 samples. The lengths from 2048 up,
        // where the in-place chunks begin and end, are covered by the filters of 1 to 65 taps.
        if (t > 65 && iters > 1000) continue;
        const auto x = drawn<Data>(iters, 23 + iters);
        const auto dly = drawn<Data>(std::size_t(t), 29 + t);
        auto run = [&](Ptrs& p) {
          Bytes out;
          keepStatus(out, f.init(taps.data(), t, alg, p[0]));
          // Whatever the calls write to is created inside run, so each placement of the buffers
          // starts from the same values: y and dd zeroed, a equal to x. x, taps and dly are shared
          // between the runs and must stay unchanged.
          std::vector<Data> y(iters), a(x), dd(x.size() > 0 ? std::size_t(t) : 0);
          keep(out, f.filter(x.data(), y.data(), iters, p[0], dly.data(), dd.data(), p[1]), y.data(), y.size());
          // The filter with no delay line at either end. Its status is recorded together with dd,
          // the outgoing delay line that the call above wrote and this one isn't given.
          keep(out, f.filter(x.data(), y.data(), iters, p[0], nullptr, nullptr, p[1]), dd.data(), dd.size());
          // In place, with dd as both incoming and outgoing delay line, so the filter has to read
          // the old history before it stores the new one. The call continues from the dd left by
          // the first call, and the one after it filters the already filtered a once more,
          // recording the delay line that results.
          keep(out, f.filter(a.data(), a.data(), iters, p[0], dd.data(), dd.data(), p[1]), a.data(), a.size());
          keep(out, f.filter(a.data(), a.data(), iters, p[0], dd.data(), dd.data(), p[1]), dd.data(), dd.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "spec"}, {std::size_t(w), 1, "work"}}, run))
            << f.name << " taps " << t << " alg " << alg << " iters " << iters;
      }
    }
  }
}

TEST(WorkBufferExact, FirSingleRate) {
  checkFirSr<float, float>({"FIRSR_32f", Type32f, ovksFIRSRInit_32f, ovksFIRSR_32f});
  checkFirSr<float, int16_t>({"FIRSR_16s", Type32f, ovksFIRSRInit_32f, ovksFIRSR_16s});
  checkFirSr<double, double>({"FIRSR_64f", Type64f, ovksFIRSRInit_64f, ovksFIRSR_64f});
  checkFirSr<Complex32f, Complex32f>({"FIRSR_32fc", Type32fc, ovksFIRSRInit_32fc, ovksFIRSR_32fc});
  checkFirSr<Complex32f, Complex16s>({"FIRSR_16sc", Type32fc, ovksFIRSRInit_32fc, ovksFIRSR_16sc});
  checkFirSr<Complex64f, Complex64f>({"FIRSR_64fc", Type64fc, ovksFIRSRInit_64fc, ovksFIRSR_64fc});
  // Real taps on complex data: the 0 sends checkFirSr to the query made for this pair.
  checkFirSr<float, Complex32f>({"FIRSR32f_32fc", 0, ovksFIRSRInit32f_32fc, ovksFIRSR32f_32fc});
}

// Multi-rate counterpart of FirSr. The five integers of init are the tap count, the up factor and
// its phase, then the down factor and its phase; filter counts in iterations, each taking down
// samples and giving up samples.
template <class Tap, class Data>
struct FirMr {
  const char* name;
  DataTypeCode tapsType;  // 0: the 32f_32fc query
  StatusCode (*init)(const Tap*, int, int, int, int, int, uint8_t*);
  StatusCode (*filter)(const Data*, Data*, int, const uint8_t*, const Data*, Data*, uint8_t*);
};

template <class Tap, class Data>
void checkFirMr(const FirMr<Tap, Data>& f) {
  struct Rates {
    int up, down;
  };
  // Factors past 4096 make the 16-bit forms use the record as scratch.
  constexpr Rates kRates[] = {{1, 1}, {2, 1}, {1, 2}, {3, 2}, {2, 3}, {5, 7}, {8, 3}, {16, 16}, {4097, 1}, {1, 4097},
                              {2049, 3}};
  for (const Rates r : kRates) {
    for (int t : {1, 2, 5, 16, 33, 100}) {
      // Both factors enter the size along with the tap count, but the phases and the number of
      // iterations don't, so the sizes found here have to hold for all combinations in the loops
      // below.
      int s = 0, w = 0;
      const StatusCode q = f.tapsType ? ovksFIRMRGetSize(t, r.up, r.down, f.tapsType, &s, &w)
                                      : ovksFIRMRGetSize32f_32fc(t, r.up, r.down, &s, &w);
      ASSERT_EQ(q, StatusOk) << f.name << " taps " << t;
      const auto taps = drawn<Tap>(t, 31 + t, 0.5);
      // The delay line holds input samples, and each of them spans up taps once the signal is
      // upsampled, so its length is t / up rounded up: 5 taps at up 2 need (5 + 1) / 2 = 3, and 33
      // taps at up 4097 need 1. At 1:1 it is t.
      const int dlyLen = (r.up == 1 && r.down == 1) ? t : (t + r.up - 1) / r.up;
      for (int iters : {1, 2, 3, 17}) {
        // With a factor of 2049 or 4097 the 17 iterations are skipped; at up 4097 they would write
        // 69649 samples. One to three iterations remain, while {16, 16} still runs all four
        // counts.
        if (std::max(r.up, r.down) > 16 && iters > 3) continue;
        // One iteration consumes down samples and produces up samples, so 3 iterations at {2, 3}
        // read 9 and write 6.
        const std::size_t inN = std::size_t(iters) * r.down, outN = std::size_t(iters) * r.up;
        const auto x = drawn<Data>(inN, 37 + iters);
        const auto dly = drawn<Data>(std::size_t(dlyLen), 41 + t);
        for (int phase : {0, 1}) {
          // The remainders keep each phase below its factor. Phase 0 gives 0 and 0. Phase 1 gives
          // 1 and down - 1, so {5, 7} becomes 1 and 6, while a factor of 1 always comes back to 0.
          const int upPhase = phase % r.up, downPhase = (r.down - phase) % r.down;
          auto run = [&](Ptrs& p) {
            Bytes out;
            keepStatus(out, f.init(taps.data(), t, r.up, upPhase, r.down, downPhase, p[0]));
            // a is both source and destination of the in-place call, so it must hold the longer of
            // the two: at {1, 2} the input decides, at {2, 1} the output. x is copied to its front
            // and the rest stays zero.
            std::vector<Data> y(outN), a(std::max(inN, outN)), dd(y.size() > 0 ? std::size_t(dlyLen) : 0);
            std::copy(x.begin(), x.end(), a.begin());
            keep(out, f.filter(x.data(), y.data(), iters, p[0], dly.data(), dd.data(), p[1]), y.data(), y.size());
            keep(out, f.filter(x.data(), y.data(), iters, p[0], nullptr, nullptr, p[1]), dd.data(), dd.size());
            // As in checkFirSr, the in-place call takes dd from the first call as its history and
            // writes the new history over it.
            keep(out, f.filter(a.data(), a.data(), iters, p[0], dd.data(), dd.data(), p[1]), a.data(), a.size());
            return out;
          };
          EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "spec"}, {std::size_t(w), 1, "work"}}, run))
              << f.name << " taps " << t << " up " << r.up << " down " << r.down << " iters " << iters << " phase "
              << phase;
        }
      }
    }
  }
}

TEST(WorkBufferExact, FirMultiRate) {
  checkFirMr<float, float>({"FIRMR_32f", Type32f, ovksFIRMRInit_32f, ovksFIRMR_32f});
  checkFirMr<float, int16_t>({"FIRMR_16s", Type32f, ovksFIRMRInit_32f, ovksFIRMR_16s});
  checkFirMr<double, double>({"FIRMR_64f", Type64f, ovksFIRMRInit_64f, ovksFIRMR_64f});
  checkFirMr<Complex32f, Complex32f>({"FIRMR_32fc", Type32fc, ovksFIRMRInit_32fc, ovksFIRMR_32fc});
  checkFirMr<Complex32f, Complex16s>({"FIRMR_16sc", Type32fc, ovksFIRMRInit_32fc, ovksFIRMR_16sc});
  checkFirMr<Complex64f, Complex64f>({"FIRMR_64fc", Type64fc, ovksFIRMRInit_64fc, ovksFIRMR_64fc});
  checkFirMr<float, Complex32f>({"FIRMR32f_32fc", 0, ovksFIRMRInit32f_32fc, ovksFIRMR32f_32fc});
}

// Adaptive filter whose taps, delay line and index all live in one state buffer. Each run filters,
// reads taps and delay line back, puts the original delay line in again and filters a second time.
// The float form and the form with 16-bit samples and float taps go through the same steps.
TEST(WorkBufferExact, FirLms) {
  for (int t : {1, 2, 3, 7, 8, 9, 16, 17, 31, 64, 100, 257}) {
    for (int len : {1, 2, 7, 8, 17, 100, 1000}) {
      const auto taps = drawn<float>(t, 43 + t, 0.1);
      const auto x = drawn<float>(len, 47 + len), ref = drawn<float>(len, 53 + len);
      const auto xs = drawn<int16_t>(len, 47 + len), refs = drawn<int16_t>(len, 53 + len);
      const auto dly = drawn<float>(t, 59 + t);
      const auto dlys = drawn<int16_t>(t, 59 + t);
      // The first and the last valid start index in a delay line of t entries; with one tap both
      // are 0.
      for (int dlyIndex : {0, t - 1}) {
        int s = 0;
        ASSERT_EQ(ovksFIRLMSGetStateSize_32f(t, dlyIndex, &s), StatusOk);
        auto run = [&](Ptrs& p) {
          Bytes out;
          // init receives the address of st and sets it for the memory at p[0]. The later calls
          // take st and not p[0], so nothing may run before init.
          FirLmsState* st = nullptr;
          keepStatus(out, ovksFIRLMSInit_32f(&st, taps.data(), t, dly.data(), dlyIndex, p[0]));
          std::vector<float> y(len), h(t), d(t);
          int idx = -1;
          keep(out, ovksFIRLMS_32f(x.data(), ref.data(), y.data(), len, 0.01f, st), y.data(), y.size());
          keep(out, ovksFIRLMSGetTaps_32f(st, h.data()), h.data(), h.size());
          // d and idx are both filled here, but idx is recorded one step later, together with the
          // status of the call that restores the delay line. It starts at -1, which is no valid
          // index, so an index that was never written shows.
          keep(out, ovksFIRLMSGetDlyLine_32f(st, d.data(), &idx), d.data(), d.size());
          keep(out, ovksFIRLMSSetDlyLine_32f(st, dly.data(), dlyIndex), &idx, 1);
          // This second pass doesn't repeat the first: the delay line is back at its original
          // values, but the taps are the ones adapted by the first pass.
          keep(out, ovksFIRLMS_32f(x.data(), ref.data(), y.data(), len, 0.01f, st), y.data(), y.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run)) << "FIRLMS_32f taps " << t << " len " << len;
        ASSERT_EQ(ovksFIRLMSGetStateSize32f_16s(t, dlyIndex, &s), StatusOk);
        auto run16 = [&](Ptrs& p) {
          Bytes out;
          FirLmsState* st = nullptr;
          keepStatus(out, ovksFIRLMSInit32f_16s(&st, taps.data(), t, dlys.data(), dlyIndex, p[0]));
          std::vector<int16_t> y(len), d(t);
          // Samples and delay line are 16-bit in this form, but the taps stay float, so h has a
          // different type from y and d.
          std::vector<float> h(t);
          int idx = -1;
          keep(out, ovksFIRLMS32f_16s(xs.data(), refs.data(), y.data(), len, 1e-6f, st), y.data(), y.size());
          keep(out, ovksFIRLMSGetTaps32f_16s(st, h.data()), h.data(), h.size());
          keep(out, ovksFIRLMSGetDlyLine32f_16s(st, d.data(), &idx), d.data(), d.size());
          keep(out, ovksFIRLMSSetDlyLine32f_16s(st, dlys.data(), dlyIndex), &idx, 1);
          keep(out, ovksFIRLMS32f_16s(xs.data(), refs.data(), y.data(), len, 1e-6f, st), y.data(), y.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run16))
            << "FIRLMS32f_16s taps " << t << " len " << len;
      }
    }
  }
}

// Sparse FIR, given by nz taps and their positions. The state size depends on the number of taps
// and on the order, which is the last position, so the loops vary both: many taps close together
// and a few taps spread over a long delay line.
template <class T>
void checkFirSparse(const char* name, StatusCode (*size)(int, int, int*),
                    StatusCode (*init)(FirSparseState**, const T*, const int32_t*, int, const T*, uint8_t*),
                    StatusCode (*filter)(const T*, T*, int, FirSparseState*),
                    StatusCode (*getDly)(const FirSparseState*, T*), StatusCode (*setDly)(FirSparseState*, const T*)) {
  for (int nz : {1, 2, 3, 4, 5, 8, 9, 16, 17, 33}) {
    for (int gap : {1, 2, 7, 100}) {
      std::vector<int32_t> pos(nz);
      // Positions must rise strictly. The extra 1 after the first tap makes the first distance
      // differ from the others: gap 2 gives 0, 3, 5, 7 and gap 1 gives 0, 2, 3, 4.
      for (int j = 0; j < nz; ++j) pos[j] = j * gap + (j > 0 ? 1 : 0);
      const int order = pos.back();
      const auto taps = drawn<T>(nz, 61 + nz, 0.5);
      // A single tap sits at position 0 and makes the order 0. The length is raised to 1 so that
      // the array isn't empty, since data() of an empty vector may be null; the size query gets
      // the same raised value.
      const auto dly = drawn<T>(std::size_t(std::max(order, 1)), 67 + order);
      int s = 0;
      ASSERT_EQ(size(nz, std::max(order, 1), &s), StatusOk) << name << " " << nz << " " << order;
      for (int len : {1, 2, 3, 8, 17, 100, 1000}) {
        const auto x = drawn<T>(len, 71 + len);
        auto run = [&](Ptrs& p) {
          Bytes out;
          FirSparseState* st = nullptr;
          keepStatus(out, init(&st, taps.data(), pos.data(), nz, dly.data(), p[0]));
          std::vector<T> y(len), d(std::size_t(std::max(order, 1)));
          keep(out, filter(x.data(), y.data(), len, st), y.data(), y.size());
          // Just order entries are recorded, not the whole of d, so with a single tap this stores
          // the status and no data.
          keep(out, getDly(st, d.data()), d.data(), std::size_t(order));
          // Setting a null delay line between two passes over the same samples also exercises that
          // path on the state in its exact-size memory.
          keepStatus(out, setDly(st, nullptr));
          keep(out, filter(x.data(), y.data(), len, st), y.data(), y.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run))
            << name << " nz " << nz << " order " << order << " len " << len;
      }
    }
  }
}

TEST(WorkBufferExact, FirSparse) {
  checkFirSparse<float>("FIRSparse_32f", ovksFIRSparseGetStateSize_32f, ovksFIRSparseInit_32f, ovksFIRSparse_32f,
                        ovksFIRSparseGetDlyLine_32f, ovksFIRSparseSetDlyLine_32f);
  checkFirSparse<Complex32f>("FIRSparse_32fc", ovksFIRSparseGetStateSize_32fc, ovksFIRSparseInit_32fc,
                             ovksFIRSparse_32fc, ovksFIRSparseGetDlyLine_32fc, ovksFIRSparseSetDlyLine_32fc);
}

TEST(WorkBufferExact, FirDesign) {
  for (int t : {5, 6, 7, 8, 16, 17, 31, 64, 101, 256, 1025}) {
    int s = 0;
    // The size depends on the number of taps alone, so one value has to do for the four designs,
    // the five windows and both settings of norm.
    ASSERT_EQ(ovksFIRGenGetBufferSize(t, &s), StatusOk) << t;
    for (WindowKind win : {WindowBartlett, WindowBlackman, WindowHamming, WindowHann, WindowRect}) {
      for (int norm : {0, 1}) {
        auto run = [&](Ptrs& p) {
          Bytes out;
          std::vector<double> h(t);
          // The four designs share one work buffer, so each after the first finds it filled with
          // what the previous one left. h is overwritten each time too, which is why its contents
          // are recorded call by call.
          keep(out, ovksFIRGenLowpass_64f(0.2, h.data(), t, win, norm, p[0]), h.data(), h.size());
          keep(out, ovksFIRGenHighpass_64f(0.3, h.data(), t, win, norm, p[0]), h.data(), h.size());
          keep(out, ovksFIRGenBandpass_64f(0.1, 0.3, h.data(), t, win, norm, p[0]), h.data(), h.size());
          keep(out, ovksFIRGenBandstop_64f(0.1, 0.3, h.data(), t, win, norm, p[0]), h.data(), h.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run)) << "FIRGen taps " << t << " win " << win;
      }
    }
  }
}

// ---------------------------------------------------------------- IIR

// One IIR kind: its size query, and a run that builds the state in the given
// memory for `count` (order or sections) and filters `len` samples out of
// place, in place and again after a delay-line round trip.
struct IirKind {
  const char* name;
  StatusCode (*size)(int, int*);
  // A plain function pointer, so that kinds with different tap, delay and sample types fit in one
  // table; the types are fixed inside the function it points to.
  Bytes (*run)(uint8_t* mem, int count, int len);
};

// Taps of an AR filter of order n (biquad false) or of n sections, a0 = 1
// (and b0 = 1 for sections), the rest small.
template <class Tap>
std::vector<Tap> iirTaps(int n, bool biquad) {
  // A biquad section has six taps, b0 b1 b2 a0 a1 a2, and a filter of order n has 2n + 2, b0 to bn
  // and then a0 to an. Two sections therefore take 12 taps, and order 2 takes 6.
  auto t = drawn<Tap>(biquad ? 6 * std::size_t(n) : 2 * std::size_t(n) + 2, 73 + n, 0.2);
  if (biquad) {
    // For two sections this sets taps 0, 3, 6 and 9. The comma operator joins both calls into the
    // one statement of the loop body.
    for (int s = 0; s < n; ++s) setOne(t[6 * s]), setOne(t[6 * s + 3]);
  } else {
    // a0 follows the n + 1 numerator taps, so for order 2 it is tap 3. Left as drawn it could be
    // close to zero, and a filter normalised by it would blow up.
    setOne(t[n + 1]);
  }
  return t;
}

// Shared by the IIR table and the forward-backward filters. It builds the state in mem, filters
// out of place and then in place, reads the delay line where the kind has a getter, then builds
// the state again in the same memory without a delay line and filters once more. filt and filtI
// must take four and three arguments; forms with more are wrapped by OVK_SFS and OVK_ISFS.
template <class Tap, class Dly, class Data, class Init, class Filt, class FiltI, class GetDly>
Bytes iirRun(Init init, Filt filt, FiltI filtI, GetDly getDly, uint8_t* mem, int n, bool biquad, int dlyPer, int len) {
  Bytes out;
  const auto taps = iirTaps<Tap>(n, biquad);
  // A filter of order n keeps n delay values, while a biquad cascade keeps dlyPer for each
  // section: three sections need 6 at two per section and 12 at four. dlyPer is not used when
  // biquad is false.
  const std::size_t dlyN = biquad ? std::size_t(dlyPer) * n : std::size_t(n);
  const auto dly = drawn<Dly>(dlyN, 79 + n, 0.5);
  const auto x = drawn<Data>(len, 83 + len, 0.5);
  IirState* st = nullptr;
  keepStatus(out, init(&st, taps.data(), n, dly.data(), mem));
  std::vector<Data> y(len), a(x);
  keep(out, filt(x.data(), y.data(), len, st), y.data(), y.size());
  // a starts with the same samples as x, but the state has moved on through the call above, so
  // this output isn't expected to equal y.
  keep(out, filtI(a.data(), len, st), a.data(), a.size());
  // Kinds without a getter pass nullptr, whose type is nullptr_t. The test has to be if constexpr:
  // with an ordinary if the call getDly(st, ...) would still be compiled, and nullptr can't be
  // called.
  if constexpr (!std::is_same_v<GetDly, std::nullptr_t>) {
    std::vector<Dly> d(dlyN);
    keep(out, getDly(st, d.data()), d.data(), d.size());
  }
  // The second init runs over memory that the filters have already used, this time with a null
  // delay line. Nothing from the first state may be needed after this point, since st is set anew.
  keepStatus(out, init(&st, taps.data(), n, nullptr, mem));
  keep(out, filt(x.data(), y.data(), len, st), y.data(), y.size());
  return out;
}

// Makes one table entry. The lambda captures nothing, which is what lets it convert to the
// function pointer IirKind::run, so the arguments have to be things usable without a capture:
// function names, types, constants or another lambda written in place. TAP, DLY and DATA are given
// explicitly because iirRun can't deduce them from its arguments.
#define OVK_IIR(NAME, SIZE, TAP, DLY, DATA, INIT, FILT, FILTI, GETDLY, BIQUAD, PER)                                \
  IirKind {                                                                                                         \
    NAME, SIZE, [](uint8_t* m, int n, int len) {                                                                    \
      return iirRun<TAP, DLY, DATA>(INIT, FILT, FILTI, GETDLY, m, n, BIQUAD, PER, len);                           \
    }                                                                                                               \
  }
// Adapts a filter that takes a scale factor to the four arguments iirRun passes, with the factor
// fixed at 2. The auto parameters take whatever sample type the call has, so one macro serves real
// and complex data.
#define OVK_SFS(F) [](auto s, auto d, int l, IirState* st) { return F(s, d, l, st, 2); }
// The same for the in-place form, which has a single data pointer and so three arguments.
#define OVK_ISFS(F) [](auto s, int l, IirState* st) { return F(s, l, st, 2); }

// The last two columns have to agree with the init and size functions of the row: false with 0 for
// a filter given by its order, true with 2 for biquads, true with 4 for the DF1 biquads. They
// decide how many taps and delay values iirRun draws, so a wrong entry would hand init arrays of
// the wrong length.
const IirKind kIirKinds[] = {
    OVK_IIR("IIR_32f", ovksIIRGetStateSize_32f, float, float, float, ovksIIRInit_32f, ovksIIR_32f, ovksIIR_32f_I,
            ovksIIRGetDlyLine_32f, false, 0),
    OVK_IIR("IIR_BiQuad_32f", ovksIIRGetStateSize_BiQuad_32f, float, float, float, ovksIIRInit_BiQuad_32f, ovksIIR_32f,
            ovksIIR_32f_I, ovksIIRGetDlyLine_32f, true, 2),
    OVK_IIR("IIR_BiQuad_DF1_32f", ovksIIRGetStateSize_BiQuad_DF1_32f, float, float, float, ovksIIRInit_BiQuad_DF1_32f,
            ovksIIR_32f, ovksIIR_32f_I, ovksIIRGetDlyLine_32f, true, 4),
    OVK_IIR("IIR_64f", ovksIIRGetStateSize_64f, double, double, double, ovksIIRInit_64f, ovksIIR_64f, ovksIIR_64f_I,
            ovksIIRGetDlyLine_64f, false, 0),
    OVK_IIR("IIR_BiQuad_64f", ovksIIRGetStateSize_BiQuad_64f, double, double, double, ovksIIRInit_BiQuad_64f,
            ovksIIR_64f, ovksIIR_64f_I, ovksIIRGetDlyLine_64f, true, 2),
    OVK_IIR("IIR_32fc", ovksIIRGetStateSize_32fc, Complex32f, Complex32f, Complex32f, ovksIIRInit_32fc, ovksIIR_32fc,
            ovksIIR_32fc_I, ovksIIRGetDlyLine_32fc, false, 0),
    OVK_IIR("IIR_BiQuad_32fc", ovksIIRGetStateSize_BiQuad_32fc, Complex32f, Complex32f, Complex32f,
            ovksIIRInit_BiQuad_32fc, ovksIIR_32fc, ovksIIR_32fc_I, ovksIIRGetDlyLine_32fc, true, 2),
    OVK_IIR("IIR64f_32f", ovksIIRGetStateSize64f_32f, double, double, float, ovksIIRInit64f_32f, ovksIIR64f_32f,
            ovksIIR64f_32f_I, ovksIIRGetDlyLine64f_32f, false, 0),
    OVK_IIR("IIR64f_BiQuad_32f", ovksIIRGetStateSize64f_BiQuad_32f, double, double, float, ovksIIRInit64f_BiQuad_32f,
            ovksIIR64f_32f, ovksIIR64f_32f_I, ovksIIRGetDlyLine64f_32f, true, 2),
    OVK_IIR("IIR64f_32s", ovksIIRGetStateSize64f_32s, double, double, int32_t, ovksIIRInit64f_32s,
            OVK_SFS(ovksIIR64f_32s_Sfs), OVK_ISFS(ovksIIR64f_32s_ISfs), ovksIIRGetDlyLine64f_32s, false, 0),
    OVK_IIR("IIR64f_BiQuad_32s", ovksIIRGetStateSize64f_BiQuad_32s, double, double, int32_t, ovksIIRInit64f_BiQuad_32s,
            OVK_SFS(ovksIIR64f_32s_Sfs), OVK_ISFS(ovksIIR64f_32s_ISfs), ovksIIRGetDlyLine64f_32s, true, 2),
    OVK_IIR("IIR64f_BiQuad_DF1_32s", ovksIIRGetStateSize64f_BiQuad_DF1_32s, double, int32_t, int32_t,
            ovksIIRInit64f_BiQuad_DF1_32s, OVK_SFS(ovksIIR64f_32s_Sfs), OVK_ISFS(ovksIIR64f_32s_ISfs), nullptr, true,
            4),
    OVK_IIR("IIR64f_16s", ovksIIRGetStateSize64f_16s, double, double, int16_t, ovksIIRInit64f_16s,
            OVK_SFS(ovksIIR64f_16s_Sfs), OVK_ISFS(ovksIIR64f_16s_ISfs), nullptr, false, 0),
    OVK_IIR("IIR64f_BiQuad_16s", ovksIIRGetStateSize64f_BiQuad_16s, double, double, int16_t, ovksIIRInit64f_BiQuad_16s,
            OVK_SFS(ovksIIR64f_16s_Sfs), OVK_ISFS(ovksIIR64f_16s_ISfs), nullptr, true, 2),
    OVK_IIR("IIR_64fc", ovksIIRGetStateSize_64fc, Complex64f, Complex64f, Complex64f, ovksIIRInit_64fc, ovksIIR_64fc,
            ovksIIR_64fc_I, nullptr, false, 0),
    OVK_IIR("IIR_BiQuad_64fc", ovksIIRGetStateSize_BiQuad_64fc, Complex64f, Complex64f, Complex64f,
            ovksIIRInit_BiQuad_64fc, ovksIIR_64fc, ovksIIR_64fc_I, nullptr, true, 2),
    OVK_IIR("IIR64fc_32fc", ovksIIRGetStateSize64fc_32fc, Complex64f, Complex64f, Complex32f, ovksIIRInit64fc_32fc,
            ovksIIR64fc_32fc, ovksIIR64fc_32fc_I, nullptr, false, 0),
    OVK_IIR("IIR64fc_BiQuad_32fc", ovksIIRGetStateSize64fc_BiQuad_32fc, Complex64f, Complex64f, Complex32f,
            ovksIIRInit64fc_BiQuad_32fc, ovksIIR64fc_32fc, ovksIIR64fc_32fc_I, nullptr, true, 2),
    OVK_IIR("IIR64fc_32sc", ovksIIRGetStateSize64fc_32sc, Complex64f, Complex64f, Complex32s, ovksIIRInit64fc_32sc,
            OVK_SFS(ovksIIR64fc_32sc_Sfs), OVK_ISFS(ovksIIR64fc_32sc_ISfs), nullptr, false, 0),
    OVK_IIR("IIR64fc_BiQuad_32sc", ovksIIRGetStateSize64fc_BiQuad_32sc, Complex64f, Complex64f, Complex32s,
            ovksIIRInit64fc_BiQuad_32sc, OVK_SFS(ovksIIR64fc_32sc_Sfs), OVK_ISFS(ovksIIR64fc_32sc_ISfs), nullptr, true,
            2),
    OVK_IIR("IIR64fc_16sc", ovksIIRGetStateSize64fc_16sc, Complex64f, Complex64f, Complex16s, ovksIIRInit64fc_16sc,
            OVK_SFS(ovksIIR64fc_16sc_Sfs), OVK_ISFS(ovksIIR64fc_16sc_ISfs), nullptr, false, 0),
    OVK_IIR("IIR64fc_BiQuad_16sc", ovksIIRGetStateSize64fc_BiQuad_16sc, Complex64f, Complex64f, Complex16s,
            ovksIIRInit64fc_BiQuad_16sc, OVK_SFS(ovksIIR64fc_16sc_Sfs), OVK_ISFS(ovksIIR64fc_16sc_ISfs), nullptr, true,
            2),
    OVK_IIR("IIR32f_16s", ovksIIRGetStateSize32f_16s, float, float, int16_t, ovksIIRInit32f_16s,
            OVK_SFS(ovksIIR32f_16s_Sfs), OVK_ISFS(ovksIIR32f_16s_ISfs), nullptr, false, 0),
    OVK_IIR("IIR32f_BiQuad_16s", ovksIIRGetStateSize32f_BiQuad_16s, float, float, int16_t, ovksIIRInit32f_BiQuad_16s,
            OVK_SFS(ovksIIR32f_16s_Sfs), OVK_ISFS(ovksIIR32f_16s_ISfs), nullptr, true, 2),
    OVK_IIR("IIR32fc_16sc", ovksIIRGetStateSize32fc_16sc, Complex32f, Complex32f, Complex16s, ovksIIRInit32fc_16sc,
            OVK_SFS(ovksIIR32fc_16sc_Sfs), OVK_ISFS(ovksIIR32fc_16sc_ISfs), nullptr, false, 0),
    OVK_IIR("IIR32fc_BiQuad_16sc", ovksIIRGetStateSize32fc_BiQuad_16sc, Complex32f, Complex32f, Complex16s,
            ovksIIRInit32fc_BiQuad_16sc, OVK_SFS(ovksIIR32fc_16sc_Sfs), OVK_ISFS(ovksIIR32fc_16sc_ISfs), nullptr, true,
            2),
};

TEST(WorkBufferExact, Iir) {
  for (const IirKind& k : kIirKinds) {
    // n is the order for some rows and the number of sections for the biquad rows; the size query
    // and run of a row read it the same way.
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 12, 16, 17, 31, 64}) {
      int s = 0;
      ASSERT_EQ(k.size(n, &s), StatusOk) << k.name << " " << n;
      for (int len : {1, 2, 3, 4, 7, 8, 9, 16, 17, 100, 1025}) {
        // The lambda just passes on the placed memory; st, taps and samples are created inside
        // iirRun, so each placement starts afresh.
        auto run = [&](Ptrs& p) { return k.run(p[0], n, len); };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run)) << k.name << " count " << n << " len " << len;
      }
    }
  }
}

// Forward-backward filters: the signal must be longer than 3 N.
template <class Tap, class Data>
void checkIirIir(const char* name, StatusCode (*size)(int, int*),
                 StatusCode (*init)(IirState**, const Tap*, int, const Tap*, uint8_t*),
                 StatusCode (*filt)(const Data*, Data*, int, IirState*), StatusCode (*filtI)(Data*, int, IirState*),
                 StatusCode (*getDly)(const IirState*, Tap*)) {
  for (int n : {1, 2, 3, 4, 5, 8, 9, 12, 17}) {
    int s = 0;
    ASSERT_EQ(size(n, &s), StatusOk) << name << n;
    // The first three lengths follow the order and start at the shortest allowed one: order 17
    // gives 52, 53 and 59. The fixed lengths begin at 100, which is above 3 * 17 = 51 and so valid
    // for each order in the list.
    for (int len : {3 * n + 1, 3 * n + 2, 3 * n + 8, 100, 1000, 1023, 1024, 1025, 3000}) {
      // These filters are given by their order, so biquad is false and the delay line has n
      // values; the 0 for dlyPer isn't read.
      auto run = [&](Ptrs& p) { return iirRun<Tap, Tap, Data>(init, filt, filtI, getDly, p[0], n, false, 0, len); };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run)) << name << " order " << n << " len " << len;
    }
  }
}

TEST(WorkBufferExact, IirForwardBackward) {
  checkIirIir<double, double>("IIRIIR_64f", ovksIIRIIRGetStateSize_64f, ovksIIRIIRInit_64f, ovksIIRIIR_64f,
                              ovksIIRIIR_64f_I, ovksIIRIIRGetDlyLine_64f);
  checkIirIir<float, float>("IIRIIR_32f", ovksIIRIIRGetStateSize_32f, ovksIIRIIRInit_32f, ovksIIRIIR_32f,
                            ovksIIRIIR_32f_I, ovksIIRIIRGetDlyLine_32f);
  checkIirIir<double, float>("IIRIIR64f_32f", ovksIIRIIRGetStateSize64f_32f, ovksIIRIIRInit64f_32f,
                             ovksIIRIIR64f_32f, ovksIIRIIR64f_32f_I, ovksIIRIIRGetDlyLine64f_32f);
}

// Three channels filtered by one call, each with a state of its own. The states lie in three
// separate buffers of the reported size.
TEST(WorkBufferExact, IirMultiChannel) {
  for (bool df1 : {false, true}) {
    for (int n : {1, 2, 3, 5, 8}) {
      int s = 0;
      // Both functions have the same type, so the conditional picks a function pointer, which is
      // then called. df1 must choose the matching init below, since each size belongs to its own
      // kind of state.
      ASSERT_EQ((df1 ? ovksIIRGetStateSize_BiQuad_DF1_32f : ovksIIRGetStateSize_BiQuad_32f)(n, &s), StatusOk);
      const auto taps = iirTaps<float>(n, true);
      for (int len : {1, 3, 8, 17, 100}) {
        const auto x = drawn<float>(3 * std::size_t(len), 89 + len);
        auto run = [&](Ptrs& p) {
          Bytes out;
          IirState* st[3] = {};
          // The channels share the taps but not the state: st[c] is built in buffer p[c], and the
          // order of the three follows the list passed to holdsAtExactSize.
          for (int c = 0; c < 3; ++c)
            keepStatus(out, (df1 ? ovksIIRInit_BiQuad_DF1_32f : ovksIIRInit_BiQuad_32f)(&st[c], taps.data(), n,
                                                                                      nullptr, p[c]));
          std::vector<float> y(x.size()), a(x);
          // The channels lie one after another in a single vector of 3 * len samples, so with len
          // 100 they start at 0, 100 and 200, and recording the whole vector covers all three.
          const float* src[3] = {x.data(), x.data() + len, x.data() + 2 * len};
          float* dst[3] = {y.data(), y.data() + len, y.data() + 2 * len};
          float* io[3] = {a.data(), a.data() + len, a.data() + 2 * len};
          keep(out, ovksIIR_32f_P(src, dst, len, 3, st), y.data(), y.size());
          // The same three states go on from where the call above left them, now with each channel
          // filtered in place.
          keep(out, ovksIIR_32f_IP(io, len, 3, st), a.data(), a.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize(
            {{std::size_t(s), 1, "state 0"}, {std::size_t(s), 1, "state 1"}, {std::size_t(s), 1, "state 2"}}, run))
            << "IIR_32f_P df1 " << df1 << " sections " << n << " len " << len;
      }
    }
  }
}

TEST(WorkBufferExact, IirSparse) {
  for (int fwd : {1, 2, 3, 5, 9}) {
    for (int fb : {0, 1, 2, 4}) {
      for (int gap : {1, 3, 50}) {
        std::vector<int32_t> pos;
        for (int j = 0; j < fwd; ++j) pos.push_back(j * gap);
        // Feedback positions start at 1, because position 0 would be the output still being
        // computed. They follow the forward positions in the same array, so fwd 3, fb 2 and gap 3
        // give 0, 3, 6 and then 1, 4.
        for (int j = 0; j < fb; ++j) pos.push_back(1 + j * gap);
        // Each order is the last position of its part: 6 and 4 for the example above. Without
        // feedback taps pos.back() would be a forward position, so the feedback order is set to 0.
        const int fwdOrder = pos[fwd - 1], fbOrder = fb ? pos.back() : 0;
        int s = 0;
        ASSERT_EQ(ovksIIRSparseGetStateSize_32f(fwd, fb, fwdOrder, fbOrder, &s), StatusOk);
        auto taps = drawn<float>(std::size_t(fwd + fb), 97 + fwd, 0.2);
        // The delay line covers both orders, 6 + 4 values in that example. The extra one keeps the
        // array from being empty when a single forward tap and no feedback make both orders 0.
        const auto dly = drawn<float>(std::size_t(fwdOrder + fbOrder) + 1, 101 + fb);
        for (int len : {1, 2, 3, 8, 17, 200}) {
          const auto x = drawn<float>(len, 103 + len);
          auto run = [&](Ptrs& p) {
            Bytes out;
            IirSparseState* st = nullptr;
            keepStatus(out, ovksIIRSparseInit_32f(&st, taps.data(), pos.data(), fwd, fb, dly.data(), p[0]));
            std::vector<float> y(len);
            keep(out, ovksIIRSparse_32f(x.data(), y.data(), len, st), y.data(), y.size());
            // A second pass on the same state and samples, which starts from the history the first
            // one left.
            keep(out, ovksIIRSparse_32f(x.data(), y.data(), len, st), y.data(), y.size());
            return out;
          };
          EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run))
              << "IIRSparse fwd " << fwd << " fb " << fb << " gap " << gap << " len " << len;
        }
      }
    }
  }
}

TEST(WorkBufferExact, IirDesign) {
  for (int order = 1; order <= 12; ++order) {
    int s = 0;
    ASSERT_EQ(ovksIIRGenGetBufferSize(order, &s), StatusOk);
    for (IirDesignKind kind : {IirDesignButterworth, IirDesignChebyshev1}) {
      auto run = [&](Ptrs& p) {
        Bytes out;
        // order + 1 numerator and order + 1 denominator taps, the same count iirTaps uses for a
        // filter of that order.
        std::vector<double> h(2 * std::size_t(order) + 2);
        keep(out, ovksIIRGenLowpass_64f(0.1, 0.5, order, h.data(), kind, p[0]), h.data(), h.size());
        // Reuses the work buffer and h right after the lowpass design, so it starts with leftovers
        // in both.
        keep(out, ovksIIRGenHighpass_64f(0.35, 3.0, order, h.data(), kind, p[0]), h.data(), h.size());
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run)) << "IIRGen order " << order << " kind " << kind;
    }
  }
}

// ---------------------------------------------------------------- convolution and correlation

constexpr int kConvLens[] = {1, 2, 3, 7, 8, 9, 16, 17, 31, 64, 100, 129, 600, 1201, 4100};
// Values for the algorithm argument, run over the same inputs. A work buffer size is asked for
// each one separately, since the query takes the algorithm too.
constexpr AlgorithmWord kConvAlgs[] = {AlgAuto, AlgDirect, AlgFft};

template <class T>
void checkConvolve(const char* name, DataTypeCode type,
                   StatusCode (*conv)(const T*, int, const T*, int, T*, AlgorithmWord, uint8_t*)) {
  for (int n1 : kConvLens) {
    for (int n2 : kConvLens) {
      // Keeps the longest products out: 600 x 4100 is 2460000 and is skipped, 1201 x 1201 is
      // 1442401 and runs. The length 4100 therefore meets partners of up to 129.
      if (std::size_t(n1) * n2 > 2000000) continue;
      const auto a = drawn<T>(n1, 107 + n1), b = drawn<T>(n2, 109 + n2);
      for (AlgorithmWord alg : kConvAlgs) {
        int s = 0;
        ASSERT_EQ(ovksConvolveGetBufferSize(n1, n2, type, alg, &s), StatusOk) << name << n1 << " " << n2;
        auto run = [&](Ptrs& p) {
          Bytes out;
          // The full convolution has n1 + n2 - 1 samples, so lengths 3 and 8 give 10.
          std::vector<T> y(std::size_t(n1) + n2 - 1);
          keep(out, conv(a.data(), n1, b.data(), n2, y.data(), alg, p[0]), y.data(), y.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run))
            << name << " " << n1 << " x " << n2 << " alg " << alg;
      }
    }
  }
}

TEST(WorkBufferExact, Convolve) {
  checkConvolve<float>("Convolve_32f", Type32f, ovksConvolve_32f);
  checkConvolve<double>("Convolve_64f", Type64f, ovksConvolve_64f);
}

// The size query takes both lengths, the number of lags, the first lag, the type and the algorithm
// word. Each of them can change the answer, so it is asked anew for each combination, and the call
// must be given the same values as the query.
template <class T>
void checkCrossCorr(const char* name, DataTypeCode type,
                    StatusCode (*corr)(const T*, int, const T*, int, T*, int, int, AlgorithmWord, uint8_t*)) {
  constexpr int kLens[] = {1, 2, 3, 8, 17, 100, 1000, 2049};
  for (int n1 : kLens) {
    for (int n2 : kLens) {
      const auto a = drawn<T>(n1, 113 + n1), b = drawn<T>(n2, 127 + n2);
      // Two signals overlap at n1 + n2 - 1 shifts. n1 + n2 asks for one lag more than that, and
      // three times as many makes most of the result lie outside the overlap; for 8 and 17 the two
      // are 25 and 75 lags against 24 shifts.
      for (int dstLen : {1, 3, 16, n1 + n2, 3 * (n1 + n2)}) {
        // The first lag is put before, at the edge of, inside and beyond the range of overlap. For
        // n1 = 8 and n2 = 17 the values are -10, -7, 0, 8 and 20. Together with dstLen this gives
        // windows that miss the overlap, cut it or contain it.
        for (int lowLag : {-n1 - 2, -n1 + 1, 0, n2 / 2, n2 + 3}) {
          for (AlgorithmWord alg : kConvAlgs) {
            for (AlgorithmWord norm : {AlgNormNone, AlgNormA, AlgNormB}) {
              int s = 0;
              // Algorithm and normalisation are separate bits of one word, so they are joined by
              // an OR, here, in the call and in the message alike.
              ASSERT_EQ(ovksCrossCorrNormGetBufferSize(n1, n2, dstLen, lowLag, type, alg | norm, &s), StatusOk)
                  << name << n1 << " " << n2;
              auto run = [&](Ptrs& p) {
                Bytes out;
                std::vector<T> y(dstLen);
                keep(out, corr(a.data(), n1, b.data(), n2, y.data(), dstLen, lowLag, alg | norm, p[0]), y.data(),
                     y.size());
                return out;
              };
              EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run))
                  << name << " " << n1 << " x " << n2 << " dst " << dstLen << " lag " << lowLag << " alg "
                  << (alg | norm);
            }
          }
        }
      }
    }
  }
}

TEST(WorkBufferExact, CrossCorrelation) {
  checkCrossCorr<float>("CrossCorrNorm_32f", Type32f, ovksCrossCorrNorm_32f);
  checkCrossCorr<double>("CrossCorrNorm_64f", Type64f, ovksCrossCorrNorm_64f);
  checkCrossCorr<Complex32f>("CrossCorrNorm_32fc", Type32fc, ovksCrossCorrNorm_32fc);
  checkCrossCorr<Complex64f>("CrossCorrNorm_64fc", Type64fc, ovksCrossCorrNorm_64fc);
}

// Like checkCrossCorr but with one signal and lags that start at 0, so there is no first lag to
// vary. The lengths cluster around 128 and 1200.
template <class T>
void checkAutoCorr(const char* name, DataTypeCode type,
                   StatusCode (*corr)(const T*, int, T*, int, AlgorithmWord, uint8_t*)) {
  for (int n : {1, 2, 3, 8, 17, 100, 127, 128, 129, 1199, 1200, 1201, 3000}) {
    const auto x = drawn<T>(n, 131 + n);
    // A signal of n samples overlaps itself at lags 0 to n - 1, so n asks for exactly those and n
    // + 5 for five more. 1300 lies far beyond the short signals and yet below 3000.
    for (int dstLen : {1, 2, 17, n, n + 5, 1300}) {
      for (AlgorithmWord alg : kConvAlgs) {
        for (AlgorithmWord norm : {AlgNormNone, AlgNormA, AlgNormB}) {
          int s = 0;
          ASSERT_EQ(ovksAutoCorrNormGetBufferSize(n, dstLen, type, alg | norm, &s), StatusOk) << name << n;
          auto run = [&](Ptrs& p) {
            Bytes out;
            std::vector<T> y(dstLen);
            keep(out, corr(x.data(), n, y.data(), dstLen, alg | norm, p[0]), y.data(), y.size());
            return out;
          };
          EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run))
              << name << " " << n << " dst " << dstLen << " alg " << (alg | norm);
        }
      }
    }
  }
}

TEST(WorkBufferExact, AutoCorrelation) {
  checkAutoCorr<float>("AutoCorrNorm_32f", Type32f, ovksAutoCorrNorm_32f);
  checkAutoCorr<double>("AutoCorrNorm_64f", Type64f, ovksAutoCorrNorm_64f);
  checkAutoCorr<Complex32f>("AutoCorrNorm_32fc", Type32fc, ovksAutoCorrNorm_32fc);
  checkAutoCorr<Complex64f>("AutoCorrNorm_64fc", Type64fc, ovksAutoCorrNorm_64fc);
}

// ---------------------------------------------------------------- statistics with buffers

template <class T>
void checkMedian(const char* name, DataTypeCode type,
                 StatusCode (*f)(const T*, T*, int, int, const T*, T*, uint8_t*),
                 StatusCode (*fI)(T*, int, int, const T*, T*, uint8_t*)) {
  for (int m : {1, 2, 3, 4, 5, 7, 8, 15, 16, 17, 31, 33, 64, 101, 255, 1000}) {
    int s = 0;
    // An even mask answers StatusEvenMaskReduced with the size.
    ASSERT_GE(ovksFilterMedianGetBufferSize(m, type, &s), StatusOk) << name << m;
    // Signals shorter and longer than the mask are both wanted: with length 1 and mask 1000 the
    // window lies almost wholly in the delay line, with length 2000 mostly in the signal.
    for (int len : {1, 2, 3, 7, 8, 16, 17, 100, 2000}) {
      const auto x = drawn<T>(len, 137 + len);
      // m entries also suffice for an even mask, which is reduced to a smaller one.
      const auto dly = drawn<T>(std::size_t(m), 139 + m);
      auto run = [&](Ptrs& p) {
        Bytes out;
        std::vector<T> y(len), a(x), d(y.size() ? std::size_t(m) : 0);
        keep(out, f(x.data(), y.data(), len, m, dly.data(), d.data(), p[0]), y.data(), y.size());
        // Runs without delay lines; the data recorded with its status is d as the call above wrote
        // it.
        keep(out, f(x.data(), y.data(), len, m, nullptr, nullptr, p[0]), d.data(), d.size());
        // In place, with d as incoming and outgoing delay line at once, so the old values must be
        // used before they are replaced.
        keep(out, fI(a.data(), len, m, d.data(), d.data(), p[0]), a.data(), a.size());
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run)) << name << " mask " << m << " len " << len;
    }
  }
}

TEST(WorkBufferExact, FilterMedian) {
  checkMedian<uint8_t>("FilterMedian_8u", Type8u, ovksFilterMedian_8u, ovksFilterMedian_8u_I);
  checkMedian<int16_t>("FilterMedian_16s", Type16s, ovksFilterMedian_16s, ovksFilterMedian_16s_I);
  checkMedian<int32_t>("FilterMedian_32s", Type32s, ovksFilterMedian_32s, ovksFilterMedian_32s_I);
  checkMedian<float>("FilterMedian_32f", Type32f, ovksFilterMedian_32f, ovksFilterMedian_32f_I);
  checkMedian<double>("FilterMedian_64f", Type64f, ovksFilterMedian_64f, ovksFilterMedian_64f_I);
}

constexpr int kSortLens[] = {1, 2, 3, 7, 8, 15, 16, 17, 31, 32, 33, 100, 255, 256, 257, 1000, 4097, 65537};

// Sort keys with many repeats and the full range of bit patterns.
template <class T>
std::vector<T> sortKeys(int n, uint64_t seed) {
  std::vector<T> v(n);
  std::mt19937_64 g(seed);
  for (auto& x : v) {
    // Half of the keys, on average, keep all their random bits. The others keep the bits of the
    // mask: bits 0 to 2, 8, 9 and 63. On a little-endian machine the copy below takes the low
    // bytes, which leaves 8 such values for 8-bit keys, 32 for 16 and 32-bit keys and 64 for
    // 64-bit keys, so long arrays hold many equal ones. For float and double the full patterns
    // include NaNs, which never compare equal with ==, so sorted results have to be compared as
    // bytes.
    const uint64_t b = g() & ((g() & 1) ? ~0ull : 0x8000000000000307ull);
    std::memcpy(&x, &b, sizeof(T));
  }
  return v;
}

// Checks the in-place sorts first and then, if the type has them, the index sorts, which leave the
// keys alone and write the order. Each of the two groups has its own size query.
template <class T>
void checkSort(const char* name, DataTypeCode type, StatusCode (*up)(T*, int, uint8_t*),
               StatusCode (*down)(T*, int, uint8_t*),
               StatusCode (*idxUp)(const T*, int, int*, int, uint8_t*),
               StatusCode (*idxDown)(const T*, int, int*, int, uint8_t*)) {
  for (int n : kSortLens) {
    const auto x = sortKeys<T>(n, 149 + n);
    int s = 0;
    ASSERT_EQ(ovksSortRadixGetBufferSize(n, type, &s), StatusOk) << name << n;
    auto run = [&](Ptrs& p) {
      Bytes out;
      std::vector<T> a(x);
      keep(out, up(a.data(), n, p[0]), a.data(), a.size());
      // Restores the unsorted keys; otherwise the descending sort would get the ascending result
      // as its input.
      a = x;
      keep(out, down(a.data(), n, p[0]), a.data(), a.size());
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run)) << name << " len " << n;
    // A null idxUp means that the type has no index sorts. idxDown must then be null as well,
    // since nothing else is tested.
    if (!idxUp) continue;
    ASSERT_EQ(ovksSortRadixIndexGetBufferSize(n, type, &s), StatusOk) << name << n;
    // Strides are in bytes: keys packed tightly, keys one byte further apart, so that most of the
    // wider ones are misaligned, and keys walked backwards. For 32-bit keys these are 4, 5 and -4.
    for (int stride : {int(sizeof(T)), int(sizeof(T)) + 1, -int(sizeof(T))}) {
      std::vector<uint8_t> strided(std::size_t(n) * std::abs(stride) + sizeof(T));
      // The copy has to go through memcpy because at stride sizeof(T) + 1 a key may start at an
      // address its type isn't aligned for.
      for (int i = 0; i < n; ++i) std::memcpy(&strided[std::size_t(i) * std::abs(stride)], &x[i], sizeof(T));
      // With a negative stride src must point at the last key in memory. Three 32-bit keys at
      // stride -4 are read at offsets 8, 4 and 0, so index 0 means x[2] there.
      const T* src = reinterpret_cast<const T*>(stride < 0 ? &strided[std::size_t(n - 1) * -stride] : strided.data());
      auto runIdx = [&](Ptrs& p) {
        Bytes out;
        std::vector<int> idx(n);
        keep(out, idxUp(src, stride, idx.data(), n, p[0]), idx.data(), idx.size());
        // Writes over the ascending order with the same work buffer; the keys need no restoring
        // since the index sorts take them as const.
        keep(out, idxDown(src, stride, idx.data(), n, p[0]), idx.data(), idx.size());
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, runIdx))
          << name << " index len " << n << " stride " << stride;
    }
  }
}

TEST(WorkBufferExact, SortRadix) {
  checkSort<uint8_t>("8u", Type8u, ovksSortRadixAscend_8u_I, ovksSortRadixDescend_8u_I, ovksSortRadixIndexAscend_8u,
                     ovksSortRadixIndexDescend_8u);
  checkSort<uint16_t>("16u", Type16u, ovksSortRadixAscend_16u_I, ovksSortRadixDescend_16u_I,
                      ovksSortRadixIndexAscend_16u, ovksSortRadixIndexDescend_16u);
  checkSort<int16_t>("16s", Type16s, ovksSortRadixAscend_16s_I, ovksSortRadixDescend_16s_I,
                     ovksSortRadixIndexAscend_16s, ovksSortRadixIndexDescend_16s);
  checkSort<uint32_t>("32u", Type32u, ovksSortRadixAscend_32u_I, ovksSortRadixDescend_32u_I,
                      ovksSortRadixIndexAscend_32u, ovksSortRadixIndexDescend_32u);
  checkSort<int32_t>("32s", Type32s, ovksSortRadixAscend_32s_I, ovksSortRadixDescend_32s_I,
                     ovksSortRadixIndexAscend_32s, ovksSortRadixIndexDescend_32s);
  checkSort<float>("32f", Type32f, ovksSortRadixAscend_32f_I, ovksSortRadixDescend_32f_I,
                   ovksSortRadixIndexAscend_32f, ovksSortRadixIndexDescend_32f);
  checkSort<uint64_t>("64u", Type64u, ovksSortRadixAscend_64u_I, ovksSortRadixDescend_64u_I,
                      ovksSortRadixIndexAscend_64u, ovksSortRadixIndexDescend_64u);
  checkSort<int64_t>("64s", Type64s, ovksSortRadixAscend_64s_I, ovksSortRadixDescend_64s_I,
                     ovksSortRadixIndexAscend_64s, ovksSortRadixIndexDescend_64s);
  checkSort<double>("64f", Type64f, ovksSortRadixAscend_64f_I, ovksSortRadixDescend_64f_I, ovksSortRadixIndexAscend_64f,
                    ovksSortRadixIndexDescend_64f);
}

// Same checks as checkSort for the functions with 64-bit lengths. Here the indices are int64_t as
// well, the sizes come from the _L queries, and the index sorts run at the packed stride alone.
template <class T>
void checkSortL(const char* name, DataTypeCode type, StatusCode (*up)(T*, int64_t, uint8_t*),
                StatusCode (*down)(T*, int64_t, uint8_t*),
                StatusCode (*idxUp)(const T*, int64_t, int64_t*, int64_t, uint8_t*),
                StatusCode (*idxDown)(const T*, int64_t, int64_t*, int64_t, uint8_t*)) {
  for (int n : kSortLens) {
    const auto x = sortKeys<T>(n, 151 + n);
    int64_t s = 0;
    ASSERT_EQ(ovksSortRadixGetBufferSize_L(n, type, &s), StatusOk) << name << n;
    auto run = [&](Ptrs& p) {
      Bytes out;
      std::vector<T> a(x);
      keep(out, up(a.data(), n, p[0]), a.data(), a.size());
      a = x;
      keep(out, down(a.data(), n, p[0]), a.data(), a.size());
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run)) << name << " _L len " << n;
    // The kinds below that pass nullptr for both index sorts stop here after their in-place sorts.
    if (!idxUp) continue;
    ASSERT_EQ(ovksSortRadixIndexGetBufferSize_L(n, type, &s), StatusOk) << name << n;
    auto runIdx = [&](Ptrs& p) {
      Bytes out;
      std::vector<int64_t> idx(n);
      keep(out, idxUp(x.data(), sizeof(T), idx.data(), n, p[0]), idx.data(), idx.size());
      keep(out, idxDown(x.data(), sizeof(T), idx.data(), n, p[0]), idx.data(), idx.size());
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, runIdx)) << name << " index _L len " << n;
  }
}

TEST(WorkBufferExact, SortRadixLong) {
  checkSortL<uint64_t>("64u", Type64u, ovksSortRadixAscend_64u_I_L, ovksSortRadixDescend_64u_I_L,
                       ovksSortRadixIndexAscend_64u_L, ovksSortRadixIndexDescend_64u_L);
  checkSortL<int64_t>("64s", Type64s, ovksSortRadixAscend_64s_I_L, ovksSortRadixDescend_64s_I_L,
                      ovksSortRadixIndexAscend_64s_L, ovksSortRadixIndexDescend_64s_L);
  checkSortL<double>("64f", Type64f, ovksSortRadixAscend_64f_I_L, ovksSortRadixDescend_64f_I_L, nullptr, nullptr);
  checkSortL<int32_t>("32s", Type32s, ovksSortRadixAscend_32s_I_L, ovksSortRadixDescend_32s_I_L, nullptr, nullptr);
  checkSortL<float>("32f", Type32f, ovksSortRadixAscend_32f_I_L, ovksSortRadixDescend_32f_I_L, nullptr, nullptr);
}

// Selects the dstLen top entries together with their indices. The result arrays take part in the
// state: init prepares them and each topk call merges another block of source data into them, so
// init must come first and the arrays must be kept between the calls.
template <class T>
void checkTopK(const char* name, DataTypeCode type, StatusCode (*init)(T*, int64_t*, int64_t),
               StatusCode (*topk)(const T*, int64_t, int64_t, int64_t, T*, int64_t*, int64_t, AlgorithmHint,
                                  uint8_t*)) {
  for (int64_t srcLen : {1, 2, 3, 8, 17, 100, 1000, 5000}) {
    // srcLen asks for all entries and srcLen + 3 for more places than there are keys; whatever
    // then stands in the spare places is recorded too. For short sources some fixed values also
    // exceed srcLen, such as 64 for 17 keys.
    for (int64_t dstLen : {int64_t(1), int64_t(2), int64_t(7), int64_t(64), srcLen, srcLen + 3}) {
      const auto x = sortKeys<T>(int(srcLen), 157 + srcLen);
      for (AlgorithmHint mode : kHints) {
        int64_t s = 0;
        ASSERT_EQ(ovksTopKGetBufferSize(srcLen, dstLen, type, mode, &s), StatusOk) << name << srcLen;
        auto run = [&](Ptrs& p) {
          Bytes out;
          std::vector<T> v(dstLen);
          std::vector<int64_t> idx(dstLen);
          keepStatus(out, init(v.data(), idx.data(), dstLen));
          keep(out, topk(x.data(), 0, sizeof(T), srcLen, v.data(), idx.data(), dstLen, mode, p[0]), v.data(), v.size());
          // The same block is fed in again as if it began at index 100, so each key now competes
          // with its own copy, and ties have to be resolved the same way in each run. The values
          // are recorded after the first call and the indices after this one.
          keep(out, topk(x.data(), 100, sizeof(T), srcLen, v.data(), idx.data(), dstLen, mode, p[0]), idx.data(),
               idx.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run))
            << name << " src " << srcLen << " dst " << dstLen << " mode " << mode;
      }
    }
  }
}

TEST(WorkBufferExact, TopK) {
  checkTopK<int32_t>("TopK_32s", Type32s, ovksTopKInit_32s, ovksTopK_32s);
  checkTopK<float>("TopK_32f", Type32f, ovksTopKInit_32f, ovksTopK_32f);
}

TEST(WorkBufferExact, PatternMatch) {
  for (int srcLen : {1, 2, 3, 8, 17, 100}) {
    for (int patLen : {1, 2, 5, 16, 33}) {
      for (int patSize : {1, 2, 3, 7, 8, 16, 31, 64, 100}) {
        for (PatternSearchMode hint : {SearchAuto, SearchPairwise, SearchBlocked}) {
          // One byte more than the pattern, so that consecutive patterns are separated by a byte
          // that isn't part of them and most of them start at unaligned addresses. Size 7 gives
          // starts at 0, 8, 16, while size 8 gives 0, 9, 18.
          const int step = patSize + 1;
          const auto src = drawn<uint8_t>(std::size_t(srcLen) * step, 163 + srcLen);
          const auto pat = drawn<uint8_t>(std::size_t(patLen) * step, 167 + patLen);
          int s = 0;
          ASSERT_EQ(ovksPatternMatchGetBufferSize(srcLen, patLen, patSize, hint, &s), StatusOk);
          auto run = [&](Ptrs& p) {
            Bytes out;
            // One 16-bit result for each pair of source and pattern, so 17 sources against 5
            // patterns give 85.
            std::vector<uint16_t> d(std::size_t(srcLen) * patLen);
            keep(out, ovksPatternMatch_8u16u(src.data(), step, srcLen, pat.data(), step, patLen, patSize, d.data(),
                                             hint, p[0]),
                 d.data(), d.size());
            return out;
          };
          EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run))
              << "PatternMatch src " << srcLen << " patterns " << patLen << " size " << patSize << " hint " << hint;
        }
      }
    }
  }
}

// ---------------------------------------------------------------- wavelets

// One wavelet direction over every filter shape and a few lengths: the state
// built in the given memory, step(state, n, out) runs n coefficients per band
// through it twice, then the delay lines go out and in and it runs once more.
template <class State, class Step>
void checkWavelet(const char* name, DataTypeCode type, StatusCode (*size)(DataTypeCode, int, int, int, int, int*),
                  StatusCode (*init)(State*, const float*, int, int, const float*, int, int),
                  StatusCode (*setDly)(State*, const float*, const float*),
                  StatusCode (*getDly)(const State*, float*, float*), Step step) {
  for (int lenLow : {1, 2, 3, 4, 8, 9, 16}) {
    for (int lenHigh : {1, 2, 5, 8}) {
      for (int offs : {-1, 0, 1, 3}) {
        int s = 0;
        // The high filter gets an offset one larger than the low filter, so the two differ in each
        // case: -1 and 0, 0 and 1, 1 and 2, 3 and 4. Query and init must receive the same pair.
        ASSERT_EQ(size(type, lenLow, offs, lenHigh, offs + 1, &s), StatusOk);
        const auto hl = drawn<float>(lenLow, 173 + lenLow), hh = drawn<float>(lenHigh, 179 + lenHigh);
        // 32 entries are more than filter length plus offset in each case, which reaches 16 + 3 =
        // 19 for the low band and 8 + 4 = 12 for the high band. Longer filters or offsets in the
        // loops above would need larger arrays, here and in run.
        const auto dl = drawn<float>(32, 181), dh = drawn<float>(32, 191);
        for (int n : {1, 2, 3, 8, 17, 100}) {
          auto run = [&](Ptrs& p) {
            Bytes out;
            // The wavelet init takes the state pointer itself and not its address, so the buffer
            // at p[0] is the state.
            auto* st = reinterpret_cast<State*>(p[0]);
            keepStatus(out, init(st, hl.data(), lenLow, offs, hh.data(), lenHigh, offs + 1));
            step(st, n, out);
            // Continues with the delay lines the first step left, so it gives other coefficients
            // for the same samples.
            step(st, n, out);
            // Zeroed, so that the entries getDly doesn't write are the same in each run and the
            // whole array can be recorded.
            std::vector<float> a(32), b(32);
            keep(out, getDly(st, a.data(), b.data()), a.data(), a.size());
            keepStatus(out, setDly(st, dl.data(), dh.data()));
            // The last step starts from dl and dh, so it shows whether setDly stored them where
            // the transform reads them.
            step(st, n, out);
            return out;
          };
          EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run))
              << name << " low " << lenLow << " high " << lenHigh << " offs " << offs << " n " << n;
        }
      }
    }
  }
}

// Supplies checkWavelet with the forward step. Source type and type code vary between the kinds,
// while the coefficients, filters and delay lines are float in all of them.
template <class Src>
void checkWtFwd(const char* name, DataTypeCode type,
                StatusCode (*init)(WTFwdState*, const float*, int, int, const float*, int, int),
                StatusCode (*fwd)(const Src*, float*, float*, int, WTFwdState*),
                StatusCode (*setDly)(WTFwdState*, const float*, const float*),
                StatusCode (*getDly)(const WTFwdState*, float*, float*)) {
  checkWavelet(name, type, ovksWTFwdGetSize, init, setDly, getDly, [fwd](WTFwdState* st, int n, Bytes& out) {
    // Each pair of samples gives one low and one high coefficient, so n per band need 2n samples.
    const auto x = drawn<Src>(2 * std::size_t(n), 193 + n);
    std::vector<float> lo(n), hi(n);
    // The status is kept in r so that both bands can be recorded from one call; a second call
    // would move the state on.
    const StatusCode r = fwd(x.data(), lo.data(), hi.data(), n, st);
    keep(out, r, lo.data(), lo.size());
    keep(out, r, hi.data(), hi.size());
  });
}

TEST(WorkBufferExact, WaveletForward) {
  checkWtFwd<float>("WTFwd_32f", Type32f, ovksWTFwdInit_32f, ovksWTFwd_32f, ovksWTFwdSetDlyLine_32f,
                    ovksWTFwdGetDlyLine_32f);
  checkWtFwd<uint8_t>("WTFwd_8u32f", Type8u, ovksWTFwdInit_8u32f, ovksWTFwd_8u32f, ovksWTFwdSetDlyLine_8u32f,
                      ovksWTFwdGetDlyLine_8u32f);
  checkWtFwd<uint16_t>("WTFwd_16u32f", Type16u, ovksWTFwdInit_16u32f, ovksWTFwd_16u32f, ovksWTFwdSetDlyLine_16u32f,
                       ovksWTFwdGetDlyLine_16u32f);
  checkWtFwd<int16_t>("WTFwd_16s32f", Type16s, ovksWTFwdInit_16s32f, ovksWTFwd_16s32f, ovksWTFwdSetDlyLine_16s32f,
                      ovksWTFwdGetDlyLine_16s32f);
}

// Supplies checkWavelet with the inverse step: n coefficients from each band come back as 2n
// samples of type Dst.
template <class Dst>
void checkWtInv(const char* name, DataTypeCode type,
                StatusCode (*init)(WTInvState*, const float*, int, int, const float*, int, int),
                StatusCode (*inv)(const float*, const float*, int, Dst*, WTInvState*),
                StatusCode (*setDly)(WTInvState*, const float*, const float*),
                StatusCode (*getDly)(const WTInvState*, float*, float*)) {
  checkWavelet(name, type, ovksWTInvGetSize, init, setDly, getDly, [inv](WTInvState* st, int n, Bytes& out) {
    const auto lo = drawn<float>(n, 227 + n, 100.0), hi = drawn<float>(n, 229 + n, 100.0);
    std::vector<Dst> y(2 * std::size_t(n));
    keep(out, inv(lo.data(), hi.data(), n, y.data(), st), y.data(), y.size());
  });
}

TEST(WorkBufferExact, WaveletInverse) {
  checkWtInv<float>("WTInv_32f", Type32f, ovksWTInvInit_32f, ovksWTInv_32f, ovksWTInvSetDlyLine_32f,
                    ovksWTInvGetDlyLine_32f);
  checkWtInv<uint8_t>("WTInv_32f8u", Type8u, ovksWTInvInit_32f8u, ovksWTInv_32f8u, ovksWTInvSetDlyLine_32f8u,
                      ovksWTInvGetDlyLine_32f8u);
  checkWtInv<uint16_t>("WTInv_32f16u", Type16u, ovksWTInvInit_32f16u, ovksWTInv_32f16u, ovksWTInvSetDlyLine_32f16u,
                       ovksWTInvGetDlyLine_32f16u);
  checkWtInv<int16_t>("WTInv_32f16s", Type16s, ovksWTInvInit_32f16s, ovksWTInv_32f16s, ovksWTInvSetDlyLine_32f16s,
                      ovksWTInvGetDlyLine_32f16s);
}

// ---------------------------------------------------------------- resampling

template <class T>
void checkResample(const char* name, StatusCode (*size)(float, int, int*, AlgorithmHint),
                   StatusCode (*init)(float, int, float, float, ResamplePolyphaseState*, AlgorithmHint),
                   StatusCode (*resample)(const T*, int, T*, double, float, double*, int*,
                                          const ResamplePolyphaseState*)) {
  for (float width : {2.f, 5.5f, 32.f, 64.f}) {
    for (int steps : {1, 2, 7, 16, 100}) {
      if (width * steps < 2.f) continue;
      for (AlgorithmHint hint : kHints) {
        int s = 0;
        ASSERT_EQ(size(width, steps, &s, hint), StatusOk) << name << width << " " << steps;
        for (double factor : {0.37, 1.0, 2.5}) {
          const int len = 200;
          // The filter reaches up to width samples to either side, and further when the rate is
          // reduced, because its cutoff drops with the factor. Width 64 at factor 0.37 gives 64 /
          // 0.37 = 172 after truncation, plus 4, so 176. At factors of 1 and above it is width +
          // 4.
          const int reach = int(width / std::min(factor, 1.0)) + 4;
          const auto x = drawn<T>(std::size_t(len) + 2 * reach, 233 + steps);
          auto run = [&](Ptrs& p) {
            Bytes out;
            auto* st = reinterpret_cast<ResamplePolyphaseState*>(p[0]);
            keepStatus(out, init(width, steps, 0.95f, 9.f, st, hint));
            // len input samples give about len * factor outputs, 500 at factor 2.5, and the 8
            // extra leave room for rounding at the ends. Entries beyond the produced count stay
            // zero, so recording all of y is repeatable.
            std::vector<T> y(std::size_t(len * factor) + 8);
            // Time starts reach samples into x, which is reach longer than len at both ends, so
            // the filter finds data on either side of the range it resamples.
            double pos = reach;
            int count = 0;
            keep(out, resample(x.data(), len, y.data(), factor, 0.9f, &pos, &count, st), y.data(), y.size());
            // The number of outputs is recorded as well. The call that produced it has already had
            // its status stored, so StatusOk is just a filler here.
            keep(out, StatusOk, &count, 1);
            return out;
          };
          // The record holds a pointer: the caller gives it a pointer's alignment.
          EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 8, "state"}}, run))
              << name << " width " << width << " steps " << steps << " hint " << hint << " factor " << factor;
        }
      }
    }
  }
}

TEST(WorkBufferExact, ResamplePolyphase) {
  checkResample<float>("ResamplePolyphase_32f", ovksResamplePolyphaseGetSize_32f, ovksResamplePolyphaseInit_32f,
                       ovksResamplePolyphase_32f);
  checkResample<int16_t>("ResamplePolyphase_16s", ovksResamplePolyphaseGetSize_16s, ovksResamplePolyphaseInit_16s,
                         ovksResamplePolyphase_16s);
}

// Resampling at a fixed ratio in to out. Unlike checkResample, the query also reports the shape of
// the coefficient table, rowLen by phases. The run needs it to size the signal margin and to read
// the table out of the state and write it back.
template <class T>
void checkResampleFixed(const char* name, StatusCode (*size)(int, int, int, int*, int*, int*, AlgorithmHint),
                        StatusCode (*init)(int, int, int, float, float, ResamplePolyphaseFixedState*, AlgorithmHint),
                        StatusCode (*resample)(const T*, int, T*, float, double*, int*, ResamplePolyphaseFixedState*),
                        StatusCode (*getF)(T*, int, int, const ResamplePolyphaseFixedState*),
                        StatusCode (*setF)(const T*, int, int, ResamplePolyphaseFixedState*)) {
  struct Rates {
    int in, out;
  };
  for (const Rates r : {Rates{1, 1}, Rates{1, 2}, Rates{2, 1}, Rates{44100, 48000}, Rates{48000, 44100}, Rates{3, 7},
                        Rates{160, 147}}) {
    for (int filterLen : {1, 3, 4, 5, 16, 33, 100}) {
      for (AlgorithmHint hint : kHints) {
        int s = 0, rowLen = 0, phases = 0;
        ASSERT_EQ(size(r.in, r.out, filterLen, &s, &rowLen, &phases, hint), StatusOk) << name;
        const int len = 300;
        // Half a row to each side of the current position, plus 4 spare samples, as x has to hold
        // data before the first and after the last position.
        const int reach = rowLen / 2 + 4;
        const auto x = drawn<T>(std::size_t(len) + 2 * reach, 239 + filterLen);
        auto run = [&](Ptrs& p) {
          Bytes out;
          auto* st = reinterpret_cast<ResamplePolyphaseFixedState*>(p[0]);
          keepStatus(out, init(r.in, r.out, filterLen, 0.95f, 9.f, st, hint));
          // The multiplication comes before the division and is done in size_t: 300 * 48000 /
          // 44100 is 326, plus 8 spare gives 334. Dividing first would truncate 48000 / 44100 to
          // 1.
          std::vector<T> y(std::size_t(len) * r.out / r.in + 8);
          double pos = reach;
          int count = 0;
          keep(out, resample(x.data(), len, y.data(), 0.9f, &pos, &count, st), y.data(), y.size());
          std::vector<T> rows(std::size_t(rowLen) * phases + 1);
          keep(out, getF(rows.data(), rowLen, phases, st), rows.data(), rows.size());
          // The table just read is written back unchanged, so the second resampling uses the same
          // coefficients. It shows that both calls stay inside the state and agree on the layout
          // of the rows.
          keepStatus(out, setF(rows.data(), rowLen, phases, st));
          // The position is passed by pointer and may have been moved, so it is set again. The
          // fraction 0.3 makes this pass start between two samples, where the first one started on
          // a sample.
          pos = reach + 0.3;
          keep(out, resample(x.data(), len, y.data(), 0.9f, &pos, &count, st), y.data(), y.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 8, "state"}}, run))
            << name << " " << r.in << " -> " << r.out << " filter " << filterLen << " hint " << hint;
      }
    }
  }
}

TEST(WorkBufferExact, ResamplePolyphaseFixed) {
  checkResampleFixed<float>("ResamplePolyphaseFixed_32f", ovksResamplePolyphaseFixedGetSize_32f,
                            ovksResamplePolyphaseFixedInit_32f, ovksResamplePolyphaseFixed_32f,
                            ovksResamplePolyphaseGetFixedFilter_32f, ovksResamplePolyphaseSetFixedFilter_32f);
  checkResampleFixed<int16_t>("ResamplePolyphaseFixed_16s", ovksResamplePolyphaseFixedGetSize_16s,
                              ovksResamplePolyphaseFixedInit_16s, ovksResamplePolyphaseFixed_16s,
                              ovksResamplePolyphaseGetFixedFilter_16s, ovksResamplePolyphaseSetFixedFilter_16s);
}

// ---------------------------------------------------------------- random generators

template <class T, class State, class P>
void checkRand(const char* name, StatusCode (*size)(int*), StatusCode (*init)(State*, P, P, uint32_t),
               StatusCode (*gen)(T*, int, State*), P a, P b) {
  // The generator's size depends on nothing but its type, so it is asked once and has to hold for
  // each length.
  int s = 0;
  ASSERT_EQ(size(&s), StatusOk) << name;
  for (int len : {1, 2, 3, 7, 8, 17, 1000}) {
    auto run = [&](Ptrs& p) {
      Bytes out;
      auto* st = reinterpret_cast<State*>(p[0]);
      // A fixed seed makes the sequence repeatable, which the comparison between differently
      // placed states relies on.
      keepStatus(out, init(st, a, b, 12345u));
      std::vector<T> y(len);
      keep(out, gen(y.data(), len, st), y.data(), y.size());
      // Asks the same state for more values, so the position in the sequence has to survive in the
      // buffer between the calls. Odd lengths such as 3 or 7 make the second call start in the
      // middle of any block the generator works in.
      keep(out, gen(y.data(), len, st), y.data(), y.size());
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run)) << name << " len " << len;
  }
}

TEST(WorkBufferExact, Random) {
  // P is named explicitly here, because the literals 3 and 200 would deduce it as int while the
  // init function asks for uint8_t, and the two deductions would conflict.
  checkRand<uint8_t, RandUniformState, uint8_t>("RandUniform_8u", ovksRandUniformGetSize_8u, ovksRandUniformInit_8u,
                                                ovksRandUniform_8u, 3, 200);
  checkRand<int16_t, RandUniformState, int16_t>("RandUniform_16s", ovksRandUniformGetSize_16s,
                                                ovksRandUniformInit_16s, ovksRandUniform_16s, -300, 3000);
  checkRand<float, RandUniformState, float>("RandUniform_32f", ovksRandUniformGetSize_32f, ovksRandUniformInit_32f,
                                            ovksRandUniform_32f, -1.f, 2.f);
  checkRand<double, RandUniformState, double>("RandUniform_64f", ovksRandUniformGetSize_64f,
                                              ovksRandUniformInit_64f, ovksRandUniform_64f, -1., 2.);
  checkRand<uint8_t, RandGaussState, uint8_t>("RandGauss_8u", ovksRandGaussGetSize_8u, ovksRandGaussInit_8u,
                                              ovksRandGauss_8u, 100, 30);
  checkRand<int16_t, RandGaussState, int16_t>("RandGauss_16s", ovksRandGaussGetSize_16s, ovksRandGaussInit_16s,
                                              ovksRandGauss_16s, 0, 1000);
  checkRand<float, RandGaussState, float>("RandGauss_32f", ovksRandGaussGetSize_32f, ovksRandGaussInit_32f,
                                          ovksRandGauss_32f, 0.f, 1.f);
  checkRand<double, RandGaussState, double>("RandGauss_64f", ovksRandGaussGetSize_64f, ovksRandGaussInit_64f,
                                            ovksRandGauss_64f, 0., 1.);
}

}  // namespace
