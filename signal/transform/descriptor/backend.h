// Descriptor back-ends: the state block a back-end carves at commit (read by
// the front-ends' fast path), the six back-end records and the translation of
// engine statuses into descriptor results.
#ifndef OVK_SIGNAL_TRANSFORM_DESCRIPTOR_BACKEND_H
#define OVK_SIGNAL_TRANSFORM_DESCRIPTOR_BACKEND_H

#include <type_traits>

#include "signal/transform/descriptor/descriptor.h"
#include "signal/transform/engine/engine_dft.h"
#include "signal/transform/engine/engine_fft.h"

namespace ovk::desc {

template <class T>
using ComplexEngineFn = StatusCode (*)(const Cplx<T>*, Cplx<T>*, const EngineFftSpec*, uint8_t*);
template <class T>
using SplitEngineFn = StatusCode (*)(const T*, const T*, T*, T*, const EngineFftSpec*, uint8_t*);
template <class T>
using RealEngineFn = StatusCode (*)(const T*, T*, const EngineFftSpec*, uint8_t*);
template <class T>
using ComplexDftFn = StatusCode (*)(const Cplx<T>*, Cplx<T>*, const EngineDftSpec*, uint8_t*);
template <class T>
using SplitDftFn = StatusCode (*)(const T*, const T*, T*, T*, const EngineDftSpec*, uint8_t*);
template <class T>
using RealDftFn = StatusCode (*)(const T*, T*, const EngineDftSpec*, uint8_t*);

// State blocks: 64 bytes for the complex kinds, 128 for the real kinds.
// Power-of-two lengths record the engine FFT entries, every other length the
// engine DFT entries (the other pair stays null).
template <class Fn, class DFn>
struct ComplexState {
  int32_t kind;
  EngineFftSpec* fftSpec;
  EngineDftSpec* dftSpec;
  Fn fftFwd, fftInv;
  DFn dftFwd, dftInv;
};
template <class Fn, class DFn>
struct RealState {
  int32_t kind;
  EngineFftSpec* fftSpec;
  EngineDftSpec* dftSpec;
  // RToCCS, CCSToR, RToPack, PackToR, RToPerm, PermToR; then the DFT's six
  Fn fft[6];
  DFn dft[6];
};
static_assert(sizeof(ComplexState<ComplexEngineFn<float>, ComplexDftFn<float>>) <= 64,
              "complex state block");
static_assert(sizeof(RealState<RealEngineFn<float>, RealDftFn<float>>) <= 128,
              "real state block");
template <class T>
using CplxState = ComplexState<ComplexEngineFn<T>, ComplexDftFn<T>>;
template <class T>
using SplitState = ComplexState<SplitEngineFn<T>, SplitDftFn<T>>;
template <class T>
using RealStateOf = RealState<RealEngineFn<T>, RealDftFn<T>>;
enum { RealSlotCcsFwd, RealSlotCcsInv, RealSlotPackFwd, RealSlotPackInv, RealSlotPermFwd,
       RealSlotPermInv };

// Back-end kinds 1..6 in domain order sc1d, scsp1d, sr1d, dc1d, dcsp1d, dr1d.
template <Domain kD>
struct DomainInfo;
// The domain's back-end list (one record, then null).
template <Domain kD>
const TransformBackend* const* backendListOf();

int32_t canScale(const TransformDescriptor* d, int32_t* flag);
int32_t transferEngineError(StatusCode st);

}  // namespace ovk::desc

#endif  // OVK_SIGNAL_TRANSFORM_DESCRIPTOR_BACKEND_H
