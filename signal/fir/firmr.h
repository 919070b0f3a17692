// Multi-rate FIR filter: the FirMrSpec record and its state, the per-kind
// traits, and the kernels that compute whole periods of outputs (4U outputs
// from 4D inputs) from the tap and start tables built at Init.
#ifndef OVK_SIGNAL_FIR_FIRMR_H
#define OVK_SIGNAL_FIR_FIRMR_H

#include <cstddef>
#include <cstdint>

#include "signal/fir/fir.h"

namespace ovk::fir {

enum class MrKind { R32f, R64f, C32fc, C64fc, Mixed };

// Data and tap types, tap bytes (e), data element bytes (E), the state's kind
// word and header bytes, and the single-rate flavour that U = D = 1 forwards to.
template <class D, class Tp, class R>
struct MrTypes {
  using Data = D;
  using Tap = Tp;
  using Real = R;
  static constexpr int64_t e = sizeof(Tp), E = sizeof(D);
};
template <MrKind K>
struct MrTraits;
template <>
struct MrTraits<MrKind::R32f> : MrTypes<float, float, float> {
  static constexpr int64_t T0 = 160;
  static constexpr int32_t id = 0x46493033;
  static constexpr Flavour sr = Flavour::R32f;
};
template <>
struct MrTraits<MrKind::R64f> : MrTypes<double, double, double> {
  static constexpr int64_t T0 = 176;
  static constexpr int32_t id = 0x46493135;
  static constexpr Flavour sr = Flavour::R64f;
};
template <>
struct MrTraits<MrKind::C32fc> : MrTypes<Complex32f, Complex32f, float> {
  static constexpr int64_t T0 = 160;
  static constexpr int32_t id = 0x46493034;
  static constexpr Flavour sr = Flavour::C32fc;
};
template <>
struct MrTraits<MrKind::C64fc> : MrTypes<Complex64f, Complex64f, double> {
  static constexpr int64_t T0 = 160;
  static constexpr int32_t id = 0x46493136;
  static constexpr Flavour sr = Flavour::C64fc;
};
template <>
struct MrTraits<MrKind::Mixed> : MrTypes<Complex32f, float, float> {
  static constexpr int64_t T0 = 176;
  static constexpr int32_t id = 0x46493335;
  static constexpr Flavour sr = Flavour::R32f32fc;
};

// The multi-rate state. Kinds with a 160-byte header never touch `aux`
// (their reversed taps start there).
struct MrState {
  int32_t id;
  int32_t reserved0;
  void* revTaps;
  void* dlyArea;
  int32_t tapsLen, upFactor, blockIn, downFactor, blockOut, reserved1;
  uint8_t zero48[16];
  int32_t minusOne, zero68;
  int32_t* startTab;
  void* tapTab;
  int32_t tapsPerGroup, method, dlyLen;
  uint8_t reserved2[28];
  void* workTab;
  uint8_t reserved3[8];
  int32_t zero144, upPhase, downPhase, reserved4;
  void* aux;
  uint8_t reserved5[8];
};
static_assert(offsetof(MrState, revTaps) == 8 && offsetof(MrState, tapsLen) == 24, "state layout");
static_assert(offsetof(MrState, blockOut) == 40 && offsetof(MrState, minusOne) == 64, "state layout");
static_assert(offsetof(MrState, startTab) == 72 && offsetof(MrState, tapsPerGroup) == 88, "state layout");
static_assert(offsetof(MrState, dlyLen) == 96 && offsetof(MrState, workTab) == 128, "state layout");
static_assert(offsetof(MrState, upPhase) == 148 && offsetof(MrState, aux) == 160, "state layout");

// The leading words at the 64-aligned spec start. With both factors 1 the
// memory is a FirSrSpec and only `tapsLen` and `singleRate` are ours.
struct MrHead {
  int32_t tapsLen;
  int32_t reserved0;
  void* taps;
  uint8_t reserved1[8];
  MrState* state;
  int32_t singleRate;
};
static_assert(offsetof(MrHead, taps) == 8 && offsetof(MrHead, state) == 24, "spec layout");
static_assert(offsetof(MrHead, singleRate) == 32, "spec layout");

// Factor record of the mixed kind; its tap table for the generic path starts
// at byte 64.
struct MrAux {
  int32_t upFactor, upPhase, downFactor, downPhase;
  uint8_t reserved[48];
};

enum : int32_t { kMrDirect = 1, kMrDecimating = 2, kMrIndexed = 3 };

// Kernels. `base` is buffer index 0 of the sample sequence, `count` a whole
// number of periods of outputs, `offset` the displacement (in elements) of
// the whole table pattern; each returns the offset after the last period.
template <class T>
int64_t mrDirect(const T* tapTab, const T* base, T* dst, int64_t count, const int32_t* steps, int64_t U,
                 int64_t offset, int64_t q);
template <class T>
int64_t mrDecimate(const T* tapTab, const T* base, T* dst, int64_t count, int64_t offset, int64_t taps,
                   int64_t stride);
template <class T>
int64_t mrIndexed(const T* tapTab, const T* base, T* dst, int64_t count, const int32_t* starts, int64_t U,
                  int64_t offset, int64_t taps);
// Complex data as interleaved reals; starts are byte steps.
template <class T>
int64_t mrIndexedComplex(const T* tapTab, const T* base, T* dst, int64_t count, const int32_t* steps,
                         int64_t U, int64_t offset, int64_t taps, int64_t perRow);
int64_t mrIndexedMixed(const float* tapTab, const MrAux* aux, const float* base, float* dst, int64_t count,
                       const int32_t* starts, int64_t U, int64_t offset, int64_t taps);
// Bounded tail of the mixed kind: any count, sums stop at `limit` samples.
void mrTailMixed(const float* tapTab, const float* base, float* dst, int64_t count, const int32_t* starts,
                 int64_t U, int64_t offset, int64_t taps, int64_t limit);

template <MrKind K>
StatusCode mrGetSize(int tapsLen, int upFactor, int downFactor, int* pSpecSize, int* pBufSize);
StatusCode mrGetSizeByType(int tapsLen, int upFactor, int downFactor, int tapsType, int* pSpecSize,
                           int* pBufSize);
template <MrKind K>
StatusCode mrInit(const typename MrTraits<K>::Tap* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                  int downPhase, uint8_t* pSpec);
template <MrKind K>
StatusCode mrFilter(const typename MrTraits<K>::Data* pSrc, typename MrTraits<K>::Data* pDst, int numIters,
                    const uint8_t* pSpec, const typename MrTraits<K>::Data* pDlySrc,
                    typename MrTraits<K>::Data* pDlyDst, uint8_t* pBuf);
template <bool kComplex>
StatusCode mrFilter16(const void* pSrc, void* pDst, int numIters, const uint8_t* pSpec, const void* pDlySrc,
                      void* pDlyDst, uint8_t* pBuf);

}  // namespace ovk::fir

#endif  // OVK_SIGNAL_FIR_FIRMR_H
