// Engine DFT: the plan behind every DftSpec of a length that is not a power of
// two (and the inner transform of the chirp convolution). EngineDftSpec is a
// header of at most 832 bytes at a 64-byte aligned address with its tables in
// the same memory behind it; the method is fixed at Init in one order of
// tries: small kernels (n <= 16), nested power-of-two FFT, prime-factor plan,
// direct DFT, chirp (Bluestein) convolution.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_DFT_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_DFT_H

#include <cstddef>
#include <cstdint>

#include "ovktypes.h"
#include "signal/transform/core/cores.h"
#include "signal/transform/engine/engine_fft.h"

namespace ovk::engine {

constexpr int kPfMaxRecords = 20;

struct PrimeFactorStage {
  int32_t radix;        // R
  int32_t columnCount;  // M: product of the later radices
  int32_t stride;       // L: product of the earlier radices
  int32_t blockCount;   // H: blocks one pass of this record processes
  const void* directTable;
  const void* twiddleTable;
};

struct PrimeFactorPlan {
  int32_t lastStage;  // index of the last twiddled record
  // Bit j: record j runs every column on split pairs of whole groups, its
  // twiddle runs stored split (the layouts of the radix stages). Of two such
  // records in a row, the later in the schedule (j) hands its rows to the
  // other (j-1) in the split layout; the first stage's output and record 0's
  // stay interleaved.
  int32_t splitStages;
  const int32_t* blockIndex;
  PrimeFactorStage stages[kPfMaxRecords];
};

}  // namespace ovk::engine

struct EngineDftSpec {
  int32_t id;  // C_32fc 13, C_32f 14, R_32f 15, C_64fc 16, C_64f 17, R_64f 18
  int32_t n;
  int32_t fwdScaled, invScaled;
  union {
    float f;
    double d;
  } scale;
  int32_t hint;
  int32_t workBytes;  // work buffer a transform needs, alignment slack included
  int32_t pow2;       // the nested FFT computes the transform
  int32_t realOdd;    // real odd length on the real prime-factor plan
  int32_t convLen;    // chirp convolution length L
  const void* direct;  // direct table (real even n: of n/2)
  const void* fwdRec;  // real even n: recombination tables
  const void* invRec;
  const void* chirp;   // n values exp(-i*pi*k^2/n)
  const void* filter;  // L values: spectrum of the wrapped conjugate chirp, times 1/L
  EngineFftSpec* fft;  // nested FFT (power-of-two n)
  EngineDftSpec* inner;  // inner complex DFT of length L
  const void* realPlan;  // real odd n: the real prime-factor plan
  int32_t primeFact;     // prime-factor plan: 1 interleaved, 2 split single, 3 split double
  int32_t straight;      // interleaved plan run as one first-stage call and its passes
  ovk::engine::PrimeFactorPlan plan;
  // Straight plans, fixed at Init: the first-stage kernel of each direction
  // (forward, inverse) and each record's twiddled stage as its entry in the
  // stage table of the straight schedule.
  void (*straightFirst[2])();
  uint8_t straightStage[ovk::engine::kPfMaxRecords];
  // Plans of one twiddled record whose first stage and stage both have
  // copies of fixed geometry: the two calls of the straight schedule as one
  // function of each direction, or null.
  void (*straightFixed[2])();
};

namespace ovk::engine {

constexpr int kDftHeaderBytes = 832;
static_assert(sizeof(EngineDftSpec) <= kDftHeaderBytes, "engine DFT header");
static_assert(offsetof(EngineDftSpec, scale) == 16, "engine DFT header");

template <FftType kT>
struct DftTypeInfo;
#define OVK_DFT_TYPE(K, Id, DirMax, Limit, Blue)              \
  template <>                                                 \
  struct DftTypeInfo<FftType::K> {                            \
    static constexpr int32_t kId = Id;                        \
    static constexpr int kDirectMax = DirMax;                 \
    static constexpr int64_t kLimit = Limit;                  \
    static constexpr int64_t kBluesteinMax = Blue;            \
  };
OVK_DFT_TYPE(C32fc, 13, 50, int64_t(1) << 27, (int64_t(1) << 26) - 1)
OVK_DFT_TYPE(C32f, 14, 50, int64_t(1) << 27, (int64_t(1) << 26) - 1)
OVK_DFT_TYPE(R32f, 15, 50, int64_t(1) << 27, (int64_t(1) << 26) - 1)
OVK_DFT_TYPE(C64fc, 16, 75, int64_t(1) << 26, (int64_t(1) << 25) - 1)
OVK_DFT_TYPE(C64f, 17, 75, int64_t(1) << 26, (int64_t(1) << 25) - 1)
OVK_DFT_TYPE(R64f, 18, 75, int64_t(1) << 26, (int64_t(1) << 25) - 1)
#undef OVK_DFT_TYPE

template <FftType kT>
StatusCode dftGetSize(int n, int flag, int hint, int* specBytes, int* initBytes, int* workBytes);
template <FftType kT>
StatusCode dftInit(int n, int flag, int hint, EngineDftSpec* spec, uint8_t* initBuf);

template <class T, bool kInv>
StatusCode dftComplex(const Cplx<T>* src, Cplx<T>* dst, const EngineDftSpec* spec,
                      uint8_t* work);
template <class T>
using DftComplexFn = StatusCode (*)(const Cplx<T>*, Cplx<T>*, const EngineDftSpec*, uint8_t*);
// The entry that serves a built spec as dftComplex does: for straight plans
// dftStraight, which goes to the plan's kernels with nothing else between.
template <class T, bool kInv>
DftComplexFn<T> dftComplexEntry(const EngineDftSpec* spec);
template <class T, bool kInv>
StatusCode dftStraight(const Cplx<T>* src, Cplx<T>* dst, const EngineDftSpec* spec, uint8_t* work);
// What a half-input run wrote: nothing, the single-precision result in dst,
// or the half-precision result.
enum class HalfRun { none, single, half };
// dftComplex in single precision of half-precision input where the plan's
// first stage reads half values itself (each part widened exactly, so the
// bits are dftComplex's on the widened array, scaling included); src and dst
// apart. False, with nothing written, for the plans that do not (the caller
// widens the input and calls dftComplex). With half non-null, where the plan
// ends in a dedicated radix stage, the result (scaled, rounded to half to
// nearest even) goes to half instead: HalfRun::half.
template <bool kInv>
HalfRun dftComplexHalfIn(const Complex16f* src, Complex32f* dst, const EngineDftSpec* spec,
                         uint8_t* work, Complex16f* half = nullptr);
template <class T, bool kInv>
StatusCode dftSplit(const T* srcRe, const T* srcIm, T* dstRe, T* dstIm,
                    const EngineDftSpec* spec, uint8_t* work);
template <class T, int kLayout>
StatusCode dftRealFwd(const T* src, T* dst, const EngineDftSpec* spec, uint8_t* work);
template <class T, int kLayout>
StatusCode dftRealInv(const T* src, T* dst, const EngineDftSpec* spec, uint8_t* work);

// Whether the complex interleaved prime-factor method serves n (radices of
// the prepared plan written to radix[], count returned in *records).
template <class T>
bool pfAccepts(int n, bool split, int32_t* radix, int* records);

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_DFT_H
