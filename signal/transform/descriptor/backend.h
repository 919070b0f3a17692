// Descriptor back-ends: the state block a back-end carves at commit (read by
// the front-ends' fast path), the six back-end records and the translation of
// engine statuses into descriptor results.
#ifndef OVK_SIGNAL_TRANSFORM_DESCRIPTOR_BACKEND_H
#define OVK_SIGNAL_TRANSFORM_DESCRIPTOR_BACKEND_H

#include <type_traits>

#include "signal/transform/descriptor/descriptor.h"
#include "signal/transform/engine/engine_fft.h"

namespace ovk::desc {

template <class T>
using ComplexEngineFn = StatusCode (*)(const Cplx<T>*, Cplx<T>*, const EngineFftSpec*, uint8_t*);
template <class T>
using SplitEngineFn = StatusCode (*)(const T*, const T*, T*, T*, const EngineFftSpec*, uint8_t*);
template <class T>
using RealEngineFn = StatusCode (*)(const T*, T*, const EngineFftSpec*, uint8_t*);

// State blocks: 64 bytes for the complex kinds, 128 for the real kinds. The
// DFT pointers stay null: only power-of-two lengths reach these back-ends.
template <class Fn>
struct ComplexState {
  int32_t kind;
  EngineFftSpec* fftSpec;
  EngineDftSpec* dftSpec;
  Fn fftFwd, fftInv, dftFwd, dftInv;
};
template <class Fn>
struct RealState {
  int32_t kind;
  EngineFftSpec* fftSpec;
  EngineDftSpec* dftSpec;
  // RToCCS, CCSToR, RToPack, PackToR, RToPerm, PermToR; then the DFT's six
  Fn fft[6];
  Fn dft[6];
};
static_assert(sizeof(ComplexState<ComplexEngineFn<float>>) <= 64, "complex state block");
static_assert(sizeof(RealState<RealEngineFn<float>>) <= 128, "real state block");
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
