// Driver for counting the floating-point instructions one complex DFT
// executes, ours and FFTW's FFTW_MEASURE plan, under valgrind's callgrind
// (dft_opcount.py parses the instruction-level profile and disassembly).
//
//   dft_opcount plan WISDOM N...          plan every length (FFTW_MEASURE, both
//                                         precisions and directions), save the
//                                         wisdom, print fftw_flops per plan
//   dft_opcount run WISDOM who N s|d fwd|inv ITERS
//                                         run ITERS transforms of one kind;
//                                         FFTW's plan comes from the wisdom
//                                         only, so the counted plan is the one
//                                         planned natively
//   dft_opcount time WISDOM OLDLIB|- N... ns per transform of FFTW's plan (from
//                                         the wisdom), ours, and ours from another
//                                         build of the library (dlopen), in
//                                         alternating rounds: medians, and the
//                                         core clock measured between rounds
//   dft_opcount time16 WISDOM OLDLIB|- N...
//                                         the same for the half-precision DFT's
//                                         general path (half arithmetic hidden)
//                                         against FFTW's single-precision plan
//                                         with the conversions from and to half
//   dft_opcount clock                     core clock from a dependent add chain
#include <fftw3.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/signal/dft_data.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

// Prepares and runs complex DFTs for instruction counts and for timing, with the mode chosen by
// the first program argument. Planning saves FFTW's choices as wisdom files, which the later modes
// load so that they execute the same plans. The transforms to be counted go through countedOvk and
// countedFftw, and the timing mode uses these two as well. The timing modes interleave short
// batches of the contenders and compare medians, so that drift in machine speed affects them
// alike. Spec and HalfSpec hold the buffers of one transform length, sized and initialised before
// any run.
struct Spec {
  uint8_t *spec = nullptr, *init = nullptr, *work = nullptr;
  // The flag picks the size query and the init function together. A Spec built for one precision
  // must only be passed to countedOvk with the same flag, since the spec does not carry the
  // precision in its type here.
  Spec(bool dbl, int n) {
    int s, i, w;
    (dbl ? ovksDFTGetSize_C_64fc : ovksDFTGetSize_C_32fc)(n, FftNoDivision, HintNone, &s, &i, &w);
    spec = ovksMalloc_8u(s);
    // Sizes of zero leave null pointers, which are passed on as they are.
    init = i > 0 ? ovksMalloc_8u(i) : nullptr;
    work = w > 0 ? ovksMalloc_8u(w) : nullptr;
    (dbl ? ovksDFTInit_C_64fc : ovksDFTInit_C_32fc)(n, FftNoDivision, HintNone, spec, init);
  }
  ~Spec() {
    ovksFree(spec);
    ovksFree(init);
    ovksFree(work);
  }
};

// The profile is collected only inside these two (callgrind --toggle-collect).
__attribute__((noinline)) void countedOvk(bool dbl, bool inv, const void* in, void* out, const Spec& s, long iters) {
  const auto* p = reinterpret_cast<const DftSpec*>(s.spec);
  for (long k = 0; k < iters; ++k) {
    if (dbl)
      (inv ? ovksDFTInv_CToC_64fc : ovksDFTFwd_CToC_64fc)(static_cast<const Complex64f*>(in),
                                                         static_cast<Complex64f*>(out), p, s.work);
    else
      (inv ? ovksDFTInv_CToC_32fc : ovksDFTFwd_CToC_32fc)(static_cast<const Complex32f*>(in),
                                                         static_cast<Complex32f*>(out), p, s.work);
    // Tells the compiler that memory may have been read and changed, so the repeated calls on the
    // same input cannot be merged or removed.
    asm volatile("" ::: "memory");
  }
}
// The noinline attribute keeps this a real function with its own symbol, which the profiler needs
// in order to switch collection on and off. The plan arrives untyped because FFTW has a separate
// plan type per precision, so dbl must match the precision it was made with.
__attribute__((noinline)) void countedFftw(bool dbl, void* plan, long iters) {
  for (long k = 0; k < iters; ++k) {
    if (dbl) fftw_execute(static_cast<fftw_plan>(plan));
    else fftwf_execute(static_cast<fftwf_plan>(plan));
    asm volatile("" ::: "memory");
  }
}

// Returns either FFTW plan type as an untyped pointer, so the caller must cast it back with the
// same dbl. The arrays must come from the allocator of that precision. With FFTW_MEASURE alone
// planning may overwrite them, so input is filled in afterwards. With FFTW_WISDOM_ONLY the result
// is null when the wisdom does not cover the transform.
void* makePlan(bool dbl, bool inv, int n, void* in, void* out, unsigned flags) {
  const int sign = inv ? FFTW_BACKWARD : FFTW_FORWARD;
  if (dbl)
    return fftw_plan_dft_1d(n, static_cast<fftw_complex*>(in), static_cast<fftw_complex*>(out), sign, flags);
  return fftwf_plan_dft_1d(n, static_cast<fftwf_complex*>(in), static_cast<fftwf_complex*>(out), sign, flags);
}

// Writes four rows per length, one for each pair of precision and direction.
int plan(const char* wisdom, int argc, char** argv) {
  // The two precisions of FFTW keep separate wisdom, hence two files: a name of w gives w.d and
  // w.s. The results of the imports are ignored, so a first run without files simply plans from
  // scratch. Existing wisdom is loaded first so that the export at the end extends it rather than
  // replacing it.
  fftw_import_wisdom_from_filename((std::string(wisdom) + ".d").c_str());
  fftwf_import_wisdom_from_filename((std::string(wisdom) + ".s").c_str());
  std::printf("n prec dir fftw_add fftw_mul fftw_fma\n");
  for (int a = 0; a < argc; ++a) {
    const int n = std::atoi(argv[a]);
    for (int dbl = 0; dbl < 2; ++dbl)
      for (int inv = 0; inv < 2; ++inv) {
        void* in = dbl ? static_cast<void*>(fftw_alloc_complex(n)) : static_cast<void*>(fftwf_alloc_complex(n));
        void* out = dbl ? static_cast<void*>(fftw_alloc_complex(n)) : static_cast<void*>(fftwf_alloc_complex(n));
        void* p = makePlan(dbl, inv, n, in, out, FFTW_MEASURE);
        double ad, mu, fm;
        // FFTW reports additions, multiplications and fused multiply-adds separately, and a fused
        // operation is not included in the first two.
        if (dbl) fftw_flops(static_cast<fftw_plan>(p), &ad, &mu, &fm);
        else fftwf_flops(static_cast<fftwf_plan>(p), &ad, &mu, &fm);
        std::printf("%d %s %s %.0f %.0f %.0f\n", n, dbl ? "d" : "s", inv ? "inv" : "fwd", ad, mu, fm);
        if (dbl) {
          fftw_destroy_plan(static_cast<fftw_plan>(p));
          fftw_free(in);
          fftw_free(out);
        } else {
          fftwf_destroy_plan(static_cast<fftwf_plan>(p));
          fftwf_free(in);
          fftwf_free(out);
        }
      }
  }
  // Exporting once after the loop saves the wisdom gathered for all the lengths, so an interrupted
  // run saves none of its new plans.
  fftw_export_wisdom_to_filename((std::string(wisdom) + ".d").c_str());
  fftwf_export_wisdom_to_filename((std::string(wisdom) + ".s").c_str());
  return 0;
}

int run(const char* wisdom, const char* who, int n, bool dbl, bool inv, long iters) {
  // A complex point takes 16 bytes in double and 8 in single precision, so n = 1000 needs 16000 or
  // 8000 bytes.
  const size_t bytes = size_t(n) * (dbl ? 16 : 8);
  if (std::strcmp(who, "fftw") == 0) {
    if (dbl) fftw_import_wisdom_from_filename((std::string(wisdom) + ".d").c_str());
    else fftwf_import_wisdom_from_filename((std::string(wisdom) + ".s").c_str());
    void* in = dbl ? static_cast<void*>(fftw_alloc_complex(n)) : static_cast<void*>(fftwf_alloc_complex(n));
    void* out = dbl ? static_cast<void*>(fftw_alloc_complex(n)) : static_cast<void*>(fftwf_alloc_complex(n));
    // Planning by measurement under an instruction-level simulator could choose a different plan
    // from a native run. Restricting FFTW to its wisdom makes it fail instead, and the mode then
    // returns 1.
    void* p = makePlan(dbl, inv, n, in, out, FFTW_MEASURE | FFTW_WISDOM_ONLY);
    if (!p) {
      std::fprintf(stderr, "no wisdom for %d\n", n);
      return 1;
    }
    // The input is filled from the same generator as for our transform below, so both sides
    // process equal values.
    if (dbl) {
      auto d = data<double>(2 * size_t(n));
      std::memcpy(in, d.data(), bytes);
    } else {
      auto d = data<float>(2 * size_t(n));
      std::memcpy(in, d.data(), bytes);
    }
    countedFftw(dbl, p, iters);
    return 0;
  }
  // Any value of who other than fftw ends up here and runs our transform.
  Spec s(dbl, n);
  std::vector<uint8_t> in(bytes + 64), out(bytes + 64);
  if (dbl) {
    auto d = data<double>(2 * size_t(n));
    std::memcpy(in.data(), d.data(), bytes);
  } else {
    auto d = data<float>(2 * size_t(n));
    std::memcpy(in.data(), d.data(), bytes);
  }
  countedOvk(dbl, inv, in.data(), out.data(), s, iters);
  return 0;
}

// One chain of dependent adds, one cycle each: four cycles an iteration.
int coreClock() {
  const long iters = 400000000;
  for (int rep = 0; rep < 5; ++rep) {
    auto t0 = std::chrono::steady_clock::now();
    long a = 0;
    // The read-write operand carries the value from one iteration to the next and keeps the chain
    // unbroken. Being volatile, the assembly is kept although the sum is never used.
    for (long k = 0; k < iters; ++k) asm volatile("add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0" : "+r"(a));
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("clock %.3f GHz\n", 4.0 * double(iters) / s * 1e-9);
  }
  return 0;
}

using ExecFn = StatusCode (*)(const void*, void*, const DftSpec*, uint8_t*);

// The steady clock never steps back, so differences between two readings are valid durations. The
// absolute value has no meaning by itself.
double seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The same add chain as in coreClock, but it returns one reading and takes its length as an
// argument, so that it can be kept short between timing rounds.
double clockGhz(long iters) {
  const double t0 = seconds();
  long a = 0;
  for (long k = 0; k < iters; ++k) asm volatile("add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0" : "+r"(a));
  return 4.0 * double(iters) / (seconds() - t0) * 1e-9;
}

int timing(const char* wisdom, const char* oldLib, int argc, char** argv) {
  fftw_import_wisdom_from_filename((std::string(wisdom) + ".d").c_str());
  fftwf_import_wisdom_from_filename((std::string(wisdom) + ".s").c_str());
  // A dash means that there is no older build to compare. RTLD_DEEPBIND makes the loaded library
  // prefer its own symbols over those of the same name in this program. Without it, its internal
  // calls could land in the current build and the comparison would be blurred.
  void* old = std::strcmp(oldLib, "-") == 0 ? nullptr : dlopen(oldLib, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
  if (std::strcmp(oldLib, "-") != 0 && !old) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  std::printf("n prec dir | fftw ns | ours ns | old ns | ours/fftw old/fftw | GHz\n");
  for (int a = 0; a < argc; ++a) {
    const int n = std::atoi(argv[a]);
    for (int dbl = 0; dbl < 2; ++dbl)
      for (int inv = 0; inv < 2; ++inv) {
        const size_t bytes = size_t(n) * (dbl ? 16 : 8);
        void* in = dbl ? static_cast<void*>(fftw_alloc_complex(n)) : static_cast<void*>(fftwf_alloc_complex(n));
        void* out = dbl ? static_cast<void*>(fftw_alloc_complex(n)) : static_cast<void*>(fftwf_alloc_complex(n));
        // Unlike the run mode, a length without wisdom is not an error here: the next line plans
        // it on the spot. That fallback may overwrite the arrays, which is why the input is copied
        // in after it.
        void* p = makePlan(dbl, inv, n, in, out, FFTW_MEASURE | FFTW_WISDOM_ONLY);
        if (!p) p = makePlan(dbl, inv, n, in, out, FFTW_MEASURE);
        std::vector<uint8_t> src(bytes + 64), dst(bytes + 64);
        if (dbl) {
          auto d = data<double>(2 * size_t(n));
          std::memcpy(in, d.data(), bytes);
          std::memcpy(src.data(), d.data(), bytes);
        } else {
          auto d = data<float>(2 * size_t(n));
          std::memcpy(in, d.data(), bytes);
          std::memcpy(src.data(), d.data(), bytes);
        }
        Spec s(dbl, n);
        // The name also serves as the symbol looked up in the older library, so both builds run
        // the same precision and direction.
        const char* name = dbl ? (inv ? "ovksDFTInv_CToC_64fc" : "ovksDFTFwd_CToC_64fc")
                               : (inv ? "ovksDFTInv_CToC_32fc" : "ovksDFTFwd_CToC_32fc");
        // the old build plans its own record (the layout may differ)
        ExecFn oldRun = nullptr;
        std::vector<uint8_t> oldSpec, oldInit, oldWork;
        if (old) {
          using GetSizeFn = StatusCode (*)(int, int, AlgorithmHint, int*, int*, int*);
          using InitFn = StatusCode (*)(int, int, AlgorithmHint, uint8_t*, uint8_t*);
          auto gs = reinterpret_cast<GetSizeFn>(dlsym(old, dbl ? "ovksDFTGetSize_C_64fc" : "ovksDFTGetSize_C_32fc"));
          auto ini = reinterpret_cast<InitFn>(dlsym(old, dbl ? "ovksDFTInit_C_64fc" : "ovksDFTInit_C_32fc"));
          int a1, a2, a3;
          gs(n, FftNoDivision, HintNone, &a1, &a2, &a3);
          // The 64 extra bytes also give each vector storage when the reported size is zero, so
          // the pointers passed on are not null.
          oldSpec.resize(size_t(a1) + 64), oldInit.resize(size_t(a2) + 64), oldWork.resize(size_t(a3) + 64);
          ini(n, FftNoDivision, HintNone, oldSpec.data(), oldInit.data());
          oldRun = reinterpret_cast<ExecFn>(dlsym(old, name));
        }
        // Batches cover about 200000 points, so short transforms run long enough for the clock to
        // resolve: n = 1000 gives 200 repetitions. For n above 200000 the division gives 0 and the
        // lower bound of 1 applies.
        const long reps = std::max(1L, 200000L / n);
        std::vector<double> tf, to, tb, gh;
        for (int round = 0; round < 151; ++round) {
          double t0 = seconds();
          countedFftw(dbl, p, reps);
          tf.push_back((seconds() - t0) / reps);
          // ours and the old build take turns at running first
          for (int turn = 0; turn < 2; ++turn) {
            // In even rounds turn 0 is ours and turn 1 the older build, and in odd rounds the
            // order is reversed. Ours therefore runs exactly once per round, with or without an
            // older build.
            if ((turn == 0) == (round % 2 == 0)) {
              t0 = seconds();
              countedOvk(dbl, inv, src.data(), dst.data(), s, reps);
              to.push_back((seconds() - t0) / reps);
            } else if (oldRun) {
              t0 = seconds();
              for (long k = 0; k < reps; ++k) {
                oldRun(src.data(), dst.data(), reinterpret_cast<const DftSpec*>(oldSpec.data()), oldWork.data());
                asm volatile("" ::: "memory");
              }
              tb.push_back((seconds() - t0) / reps);
            }
          }
          // Rounds 0, 16 and so on up to 144 give ten clock samples, taken outside the timed
          // batches. At 3 GHz one sample of 8 million adds lasts about 2.7 ms.
          if (round % 16 == 0) gh.push_back(clockGhz(2000000));
        }
        // The vector is taken by value, so sorting does not disturb the caller's samples. With 151
        // samples the result is element 75, the true middle, and with ten it is the upper of the
        // two middle ones. An empty vector gives 0, which is how the columns of an absent older
        // build come out as 0.
        auto med = [](std::vector<double> v) {
          if (v.empty()) return 0.0;
          std::sort(v.begin(), v.end());
          return v[v.size() / 2];
        };
        // Times are converted from seconds to nanoseconds. The printed ratios divide by FFTW's
        // time, so 900 ns against 1200 ns prints 0.75, and values below 1 mean faster than FFTW.
        const double f = med(tf) * 1e9, o = med(to) * 1e9, b = med(tb) * 1e9;
        std::printf("%d %s %s | %.0f | %.0f | %.0f | %.2f %.2f | %.2f\n", n, dbl ? "d" : "s", inv ? "inv" : "fwd", f, o, b,
                    o / f, b / f, med(gh));
        std::fflush(stdout);
        if (dbl) fftw_destroy_plan(static_cast<fftw_plan>(p)), fftw_free(in), fftw_free(out);
        else fftwf_destroy_plan(static_cast<fftwf_plan>(p)), fftwf_free(in), fftwf_free(out);
      }
  }
  return 0;
}

// Holds the buffers of one half-precision transform in vectors, with at giving the aligned start
// inside each. Template parameters let it accept the linked functions as well as pointers looked
// up in an older library.
struct HalfSpec {
  std::vector<uint8_t> spec, init, work;
  template <class G, class I>
  HalfSpec(G getSize, I initFn, int n) {
    int a, b, c;
    getSize(n, FftNoDivision, HintNone, &a, &b, &c);
    spec.resize(size_t(a) + 64), init.resize(size_t(b) + 64), work.resize(size_t(c) + 64);
    initFn(n, FftNoDivision, HintNone, reinterpret_cast<DftSpec*>(at(spec)), at(init));
  }
  // Rounds the address up to the next multiple of 64, so 0x1010 becomes 0x1040 and an aligned
  // address stays put. At most 63 bytes are skipped, which the 64 extra bytes of each buffer
  // cover. The start depends on where the vector's storage lies, so the buffers must not be
  // resized or copied to new storage after initialisation.
  static uint8_t* at(std::vector<uint8_t>& v) {
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(v.data()) + 63) & ~uintptr_t(63));
  }
};

// Follows the scheme of timing, but only FFTW's single-precision wisdom is needed and no clock is
// sampled.
int timingHalf(const char* wisdom, const char* oldLib, int argc, char** argv) {
  fftwf_import_wisdom_from_filename((std::string(wisdom) + ".s").c_str());
  void* old = std::strcmp(oldLib, "-") == 0 ? nullptr : dlopen(oldLib, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
  if (std::strcmp(oldLib, "-") != 0 && !old) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  // Set before the first HalfSpec is built, so that sizing, initialisation and execution agree. It
  // is not reset, because the process ends when this mode returns.
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);  // the general path (the old build shares the core library)
  using GetSizeFn = StatusCode (*)(int, int, AlgorithmHint, int*, int*, int*);
  using InitFn = StatusCode (*)(int, int, AlgorithmHint, DftSpec*, uint8_t*);
  using RunFn = StatusCode (*)(const Complex16f*, Complex16f*, const DftSpec*, uint8_t*);
  std::printf("n dir | fftw ns | ours ns | old ns | ours/fftw old/fftw\n");
  for (int a = 0; a < argc; ++a) {
    const int n = std::atoi(argv[a]);
    auto d = data<float>(2 * size_t(n));
    std::vector<Complex16f> src(n), dst(n);
    // The half-precision input is prepared once per length and shared by all contenders. This
    // conversion is not timed.
    ovksConvert_32f16f(d.data(), reinterpret_cast<Real16f*>(src.data()), 2 * n, RoundNearestEven);
    for (int inv = 0; inv < 2; ++inv) {
      auto* in = fftwf_alloc_complex(n);
      auto* out = fftwf_alloc_complex(n);
      const int sign = inv ? FFTW_BACKWARD : FFTW_FORWARD;
      fftwf_plan p = fftwf_plan_dft_1d(n, in, out, sign, FFTW_MEASURE | FFTW_WISDOM_ONLY);
      if (!p) p = fftwf_plan_dft_1d(n, in, out, sign, FFTW_MEASURE);
      HalfSpec ours(ovksDFTGetSize_C_16fc, ovksDFTInit_C_16fc, n);
      const RunFn run = inv ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc;
      HalfSpec* was = nullptr;
      RunFn oldRun = nullptr;
      if (old) {
        // Allocated on the heap because it exists only when an older library was loaded. The older
        // build sizes and initialises its own buffers, and they are released at the end of each
        // direction.
        was = new HalfSpec(reinterpret_cast<GetSizeFn>(dlsym(old, "ovksDFTGetSize_C_16fc")),
                           reinterpret_cast<InitFn>(dlsym(old, "ovksDFTInit_C_16fc")), n);
        oldRun = reinterpret_cast<RunFn>(dlsym(old, inv ? "ovksDFTInv_CToC_16fc" : "ovksDFTFwd_CToC_16fc"));
      }
      // Both builds are called through the same kind of function pointer in the same loop, so call
      // overhead is equal. They share the source and the destination. The result is the mean time
      // of one transform in seconds.
      auto runOf = [&](RunFn fn, HalfSpec& h, long reps) {
        const double t0 = seconds();
        for (long k = 0; k < reps; ++k) {
          fn(src.data(), dst.data(), reinterpret_cast<const DftSpec*>(HalfSpec::at(h.spec)), HalfSpec::at(h.work));
          asm volatile("" ::: "memory");
        }
        return (seconds() - t0) / reps;
      };
      const long reps = std::max(1L, 200000L / n);
      std::vector<double> tf, to, tb;
      for (int round = 0; round < 151; ++round) {
        double t0 = seconds();
        // Both conversions lie inside the timed batch, because FFTW has to start from and end with
        // the same half-precision data as the other contenders.
        for (long k = 0; k < reps; ++k) {
          ovksConvert_16f32f(reinterpret_cast<const Real16f*>(src.data()), reinterpret_cast<float*>(in), 2 * n);
          fftwf_execute(p);
          ovksConvert_32f16f(reinterpret_cast<const float*>(out), reinterpret_cast<Real16f*>(dst.data()), 2 * n,
                             RoundNearestEven);
          asm volatile("" ::: "memory");
        }
        tf.push_back((seconds() - t0) / reps);
        for (int turn = 0; turn < 2; ++turn) {
          // Ours leads in even rounds and follows in odd ones, so neither build always benefits
          // from caches that the other has warmed.
          if ((turn == 0) == (round % 2 == 0)) to.push_back(runOf(run, ours, reps));
          else if (oldRun) tb.push_back(runOf(oldRun, *was, reps));
        }
      }
      auto med = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
      };
      const double f = med(tf) * 1e9, o = med(to) * 1e9, b = med(tb) * 1e9;
      // Without an older build its median is 0, so its time and ratio are printed as zeros.
      std::printf("%d %s | %.0f | %.0f | %.0f | %.2f %.2f\n", n, inv ? "inv" : "fwd", f, o, b, o / f, b / f);
      std::fflush(stdout);
      delete was;
      fftwf_destroy_plan(p), fftwf_free(in), fftwf_free(out);
    }
  }
  return 0;
}

}  // namespace

// Returns 0 on success, 1 when a mode cannot load its library or finds no wisdom, and 2 when the
// arguments match no mode.
int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "clock") == 0) return coreClock();
  // The lengths start at the fifth argument. For time w - 1000 1001 argc is 6, so two lengths are
  // passed on.
  if (argc >= 4 && std::strcmp(argv[1], "time") == 0) return timing(argv[2], argv[3], argc - 4, argv + 4);
  if (argc >= 4 && std::strcmp(argv[1], "time16") == 0) return timingHalf(argv[2], argv[3], argc - 4, argv + 4);
  if (argc >= 3 && std::strcmp(argv[1], "plan") == 0) return plan(argv[2], argc - 3, argv + 3);
  // This mode needs exactly eight arguments, counting the program name. Only a precision starting
  // with d selects double and only the word inv selects the inverse; anything else means single or
  // forward.
  if (argc == 8 && std::strcmp(argv[1], "run") == 0)
    return run(argv[2], argv[3], std::atoi(argv[4]), argv[5][0] == 'd', std::strcmp(argv[6], "inv") == 0,
               std::atol(argv[7]));
  std::fprintf(stderr, "usage: see the head of dft_opcount.cpp\n");
  return 2;
}
