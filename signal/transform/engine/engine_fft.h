// Engine FFT: the power-of-two FFT behind every FftSpec. EngineFftSpec is a
// 144-byte header in the caller's spec memory with its tables behind it; the
// size queries, Inits and drivers below follow the usual size/Init/run protocol
// and return StatusCode values.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_FFT_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_FFT_H

#include <cstddef>
#include <cstdint>

#include "ovktypes.h"
#include "signal/transform/core/cores.h"

struct EngineFftSpec {
  int32_t id;         // C_32fc 4, C_32f 5, R_32f 6, C_64fc 7, C_64f 8, R_64f 9
  int32_t order;      // log2 of the length (real types: of the real length)
  int32_t fwdScaled;  // forward results are multiplied by the scale
  int32_t invScaled;  // inverse results are multiplied by the scale
  union {
    float f;   // single-precision types
    double d;  // double-precision types
  } scale;
  int32_t hint;       // kept, not used
  int32_t workBytes;  // work buffer the drivers need (0: none)
  int32_t reserved;
  int32_t pad;
  const int32_t* bitRev;  // bit-reversal table of the complex order
  const void* twiddle;    // core twiddle table
  const void* large[9];   // tables of the blocked large FFT
  const void* realRec;    // forward recombination table (real types)
  const void* ccsRec;     // inverse recombination table (real types)
};
static_assert(sizeof(EngineFftSpec) == 144, "engine FFT header");
static_assert(offsetof(EngineFftSpec, scale) == 16, "engine FFT header");
static_assert(offsetof(EngineFftSpec, bitRev) == 40, "engine FFT header");
static_assert(offsetof(EngineFftSpec, realRec) == 128, "engine FFT header");

namespace ovk::engine {

// The six engine types.
enum class FftType { C32fc, C32f, R32f, C64fc, C64f, R64f };

template <FftType kT>
struct FftTypeInfo;
#define OVK_FFT_TYPE(K, Elem, Id, Real, Split)                 \
  template <>                                                  \
  struct FftTypeInfo<FftType::K> {                             \
    using T = Elem;                                            \
    static constexpr int32_t kId = Id;                         \
    static constexpr bool kReal = Real;                        \
    static constexpr bool kSplit = Split;                      \
  };
OVK_FFT_TYPE(C32fc, float, 4, false, false)
OVK_FFT_TYPE(C32f, float, 5, false, true)
OVK_FFT_TYPE(R32f, float, 6, true, false)
OVK_FFT_TYPE(C64fc, double, 7, false, false)
OVK_FFT_TYPE(C64f, double, 8, false, true)
OVK_FFT_TYPE(R64f, double, 9, true, false)
#undef OVK_FFT_TYPE

// Order ranges of the complex kernel classes, by precision.
template <class T>
struct FftRanges {
  static constexpr int kEngineMax = sizeof(T) == 4 ? 27 : 26;
  static constexpr int kSmallMax = sizeof(T) == 4 ? 7 : 6;   // small kernels up to here
  static constexpr int kCoreMax = sizeof(T) == 4 ? 16 : 15;  // in-cache core
  static constexpr int kLargeMin = sizeof(T) == 4 ? 19 : 18; // blocked large FFT
};

template <FftType kT>
StatusCode fftGetSize(int order, int flag, int hint, int* specBytes, int* initBytes,
                      int* workBytes);
template <FftType kT>
StatusCode fftInit(EngineFftSpec** specOut, int order, int flag, int hint, uint8_t* specMem,
                   uint8_t* initBuf);
template <FftType kT>
StatusCode fftGetBufSize(const EngineFftSpec* spec, int* bytes);

template <class T, bool kInv>
StatusCode fftComplex(const Cplx<T>* src, Cplx<T>* dst, const EngineFftSpec* spec,
                      uint8_t* work);
// Where a caller of fftComplex may build the source so that the transform
// reads it from the work buffer itself (src = the pointer returned, work as
// given): the start of the work area for the orders of the in-cache cores
// whose in-place call copies its source there first, which the transform then
// skips; null for the other orders.
// The work area holds 2^order complex values.
template <class T>
Cplx<T>* fftWorkSource(const EngineFftSpec* spec, uint8_t* work);
template <class T, bool kInv>
StatusCode fftSplit(const T* srcRe, const T* srcIm, T* dstRe, T* dstIm,
                    const EngineFftSpec* spec, uint8_t* work);
// Real layouts: CCS 54, Pack 55, Perm 56.
enum RealLayout { LayoutCcs = 54, LayoutPack = 55, LayoutPerm = 56 };
template <class T, int kLayout>
StatusCode fftRealFwd(const T* src, T* dst, const EngineFftSpec* spec, uint8_t* work);
template <class T, int kLayout>
StatusCode fftRealInv(const T* src, T* dst, const EngineFftSpec* spec, uint8_t* work);

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_FFT_H
