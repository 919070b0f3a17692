// DFT front-ends of any length: GetSize, Init and the transform calls of the
// six types over the descriptor layer. The DftSpec sits at the caller's
// pointer rounded up to 64, and every call rounds the pointer again. A
// transform call checks its arguments and jumps to the engine entry recorded
// in the back-end state (the engine DFT, or for powers of two the engine
// FFT); only a descriptor without a matching state goes through its compute
// method.
#ifndef OVK_SIGNAL_TRANSFORM_FRONT_DFT_FRONT_H
#define OVK_SIGNAL_TRANSFORM_FRONT_DFT_FRONT_H

#include <cstdint>

#include "signal/scalar/scalar.h"
#include "signal/transform/descriptor/domain.h"

// Turns a length, a normalisation flag and a hint into a committed descriptor and then runs
// transforms from it. dftGetSize reports the memory needed, and dftInit stamps a type identifier,
// builds the descriptor right behind this header and settles scales, placement and storage before
// the commit. Each transform call compares the identifier first, then prefers the function
// pointers in the back-end state to the compute pointers of the descriptor. The memory belongs to
// the caller throughout, and Init must have succeeded before a spec is used.
struct DftSpec {
  uint32_t id;  // 15 C_32fc, 16 C_32f, 17 R_32f, 18 C_64fc, 19 C_64f, 20 R_64f
  TransformDescriptor* descriptor;
};
// dftInit starts the descriptor sizeof(DftSpec) bytes after a 64-byte boundary, so this size fixes
// the descriptor's alignment at 16. It assumes 8-byte pointers: 4 bytes of id, 4 of padding, 8 of
// pointer.
static_assert(sizeof(DftSpec) == 16, "the descriptor follows the two header fields");

namespace ovk::front {

using desc::Domain;

template <Domain kD>
struct DftFrontInfo {
  using T = typename desc::DomainInfo<kD>::T;
  // Kinds count from 1, so kind 1 gives 15 and kind 6 gives 20, matching the list in DftSpec.
  static constexpr uint32_t kId = 15 + desc::DomainInfo<kD>::kKind - 1;
  // Exclusive bound that lengthOk applies only to lengths that are not powers of two.
  static constexpr int64_t kLimit = sizeof(T) == 4 ? int64_t(1) << 27 : int64_t(1) << 26;
};

// 0x8B is binary 10001011, so bits 0, 1, 3 and 7 admit the flags 1, 2, 4 and 8. The range test
// comes first to keep the shift count within 0 to 7.
constexpr bool validDftFlag(int flag) {
  return flag >= 1 && flag <= 8 && ((0x8Bu >> (flag - 1)) & 1u) != 0;
}

template <Domain kD>
constexpr bool lengthOk(int length) {
  // The test for at least 1 is needed because 0 would pass as a power of two. Length 1024 passes
  // at once; 12 gives 12 & 11 = 8 and so must be below the limit.
  return length >= 1 &&
         ((length & (length - 1)) == 0 || length < DftFrontInfo<kD>::kLimit);
}

// Address 0x1008 becomes 0x1040, while 0x1040 stays as it is. Init and the transform calls must
// round alike, or they would look for the record in different places.
inline DftSpec* alignedSpec(const void* p) {
  return reinterpret_cast<DftSpec*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

template <Domain kD>
StatusCode dftGetSize(int length, int flag, int hint, int* specBytes, int* initBytes,
                      int* workBytes) {
  if (!specBytes || !initBytes || !workBytes) return StatusNullPointer;
  if (!lengthOk<kD>(length)) return StatusBadSize;
  if (!validDftFlag(flag)) return StatusBadNormalization;
  // Representative scales: only which of them is 1 matters to the back-end.
  const double fwd = (flag == FftDivFwdByN || flag == FftDivBySqrtN) ? 0.5 : 1.0;
  const double bwd = (flag == FftDivInvByN || flag == FftDivBySqrtN) ? 0.5 : 1.0;
  int64_t spec = 0, init = 0, work = 0;
  const int32_t r = desc::wexoGetSize<kD>(length, hint, &spec, &init, &work, fwd, bwd);
  // On failure the counts are cleared, so the caller receives 64 for the spec and 0 for both
  // buffers along with the error status.
  if (r != 0) spec = init = work = 0;
  *specBytes = static_cast<int>(spec + 64);
  *initBytes = static_cast<int>(init);
  *workBytes = static_cast<int>(work);
  return desc::descriptorStatus(r);
}

template <Domain kD>
StatusCode dftInit(int length, int flag, int hint, uint8_t* specMem, uint8_t* initBuf) {
  if (!specMem) return StatusNullPointer;
  if (!lengthOk<kD>(length)) return StatusBadSize;
  DftSpec* p = alignedSpec(specMem);
  p->id = DftFrontInfo<kD>::kId;
  desc::TransformDescriptor* d = nullptr;
  int32_t r = desc::wexoInit<kD>(length, hint, reinterpret_cast<uint8_t*>(p) + sizeof(DftSpec),
                                 initBuf, &d);
  if (r != 0) return desc::descriptorStatus(r);
  // The flag is judged after the descriptor is built, so an error from wexoInit is reported ahead
  // of a bad flag.
  if (!validDftFlag(flag)) return StatusBadNormalization;
  const double inv = 1.0 / static_cast<double>(length);
  // For length 8 a divided direction gets 0.125. The square-root flag gives both directions about
  // 0.354, whose product is again 1/8. With the remaining flag the scales stay as wexoInit left
  // them.
  if (flag == FftDivFwdByN) d->fwdScale = inv;
  else if (flag == FftDivInvByN) d->bwdScale = inv;
  else if (flag == FftDivBySqrtN) d->fwdScale = d->bwdScale = 1.0 / ovksSqrtOne(double(length));
  d->placement = desc::PlacementInPlace;
  if (desc::DomainInfo<kD>::kSplit) d->complexStorage = desc::StorageSplit;
  // Scales, placement and storage have to be in the descriptor before this call, as the transform
  // entries never set them.
  r = desc::wexoCommit(d);
  p->descriptor = d;
  return desc::descriptorStatus(r);
}

// The record at the rounded pointer when its identifier is the type's.
template <Domain kD>
inline StatusCode dftSpecOf(const DftSpec* spec, const DftSpec** out) {
  if (!spec) return StatusNullPointer;
  const DftSpec* p = alignedSpec(spec);
  if (p->id != DftFrontInfo<kD>::kId) return StatusSpecMismatch;
  *out = p;
  return StatusOk;
}

template <Domain kD, class State>
inline const State* dftStateOf(const DftSpec* p) {
  // A missing state and one of another kind both give null, which sends the caller to the compute
  // pointers. The kind is read through State, so State must be the type that belongs to kD.
  const auto* s = static_cast<const State*>(p->descriptor->backendState);
  return (s && s->kind == desc::DomainInfo<kD>::kKind) ? s : nullptr;
}

template <Domain kD, bool kInv, class C>
StatusCode dftComplex(const C* src, C* dst, const DftSpec* spec, uint8_t* buf) {
  using T = typename desc::DomainInfo<kD>::T;
  const DftSpec* p = nullptr;
  // Any non-zero status leaves at once, which relies on StatusOk being zero.
  if (const StatusCode st = dftSpecOf<kD>(spec, &p)) return st;
  if (!src || !dst) return StatusNullPointer;
  if (const auto* s = dftStateOf<kD, desc::CplxState<T>>(p)) {
    // Each direction is looked up on its own. Without a DFT entry the FFT entry runs with fftSpec,
    // so one of the two must be filled in for every direction used.
    if (auto fn = kInv ? s->dftInv : s->dftFwd) return fn(src, dst, s->dftSpec, buf);
    return (kInv ? s->fftInv : s->fftFwd)(src, dst, s->fftSpec, buf);
  }
  auto* d = p->descriptor;
  auto fn = kInv ? d->computeBackward : d->computeForward;
  if (!fn) return StatusGeneralFailure;
  // The compute pointers share one signature for all storage kinds: interleaved data fills the
  // first two places and leaves the next two null. That signature takes non-const input, hence the
  // cast.
  return desc::descriptorStatus(fn(d, const_cast<C*>(src), dst, nullptr, nullptr, buf));
}

template <Domain kD, bool kInv, class T>
StatusCode dftSplit(const T* sr, const T* si, T* dr, T* di, const DftSpec* spec, uint8_t* buf) {
  const DftSpec* p = nullptr;
  if (const StatusCode st = dftSpecOf<kD>(spec, &p)) return st;
  if (!sr || !si || !dr || !di) return StatusNullPointer;
  if (const auto* s = dftStateOf<kD, desc::SplitState<T>>(p)) {
    if (auto fn = kInv ? s->dftInv : s->dftFwd) return fn(sr, si, dr, di, s->dftSpec, buf);
    return (kInv ? s->fftInv : s->fftFwd)(sr, si, dr, di, s->fftSpec, buf);
  }
  auto* d = p->descriptor;
  auto fn = kInv ? d->computeBackward : d->computeForward;
  if (!fn) return StatusGeneralFailure;
  // Split data fills all four places, source pair first and destination pair second.
  return desc::descriptorStatus(fn(d, const_cast<T*>(sr), const_cast<T*>(si), dr, di, buf));
}

template <Domain kD, bool kInv, int kLayout, class T>
StatusCode dftReal(const T* src, T* dst, const DftSpec* spec, uint8_t* buf) {
  const DftSpec* p = nullptr;
  if (const StatusCode st = dftSpecOf<kD>(spec, &p)) return st;
  if (!src || !dst) return StatusNullPointer;
  if (const auto* s = dftStateOf<kD, desc::RealStateOf<T>>(p)) {
    // Slots come in pairs of forward and inverse, so adding 1 reaches the inverse; the slot
    // constants must keep each pair adjacent. A layout that is neither Ccs nor Pack is treated as
    // Perm.
    const int slot = (kLayout == engine::LayoutCcs    ? desc::RealSlotCcsFwd
                      : kLayout == engine::LayoutPack ? desc::RealSlotPackFwd
                                                      : desc::RealSlotPermFwd) +
                     (kInv ? 1 : 0);
    if (s->dft[slot]) return s->dft[slot](src, dst, s->dftSpec, buf);
    return s->fft[slot](src, dst, s->fftSpec, buf);
  }
  auto* d = p->descriptor;
  auto fn = kInv ? d->computeBackward : d->computeForward;
  if (!fn) return StatusGeneralFailure;
  // The layout travels by address in the third place, so that pointer is valid only while fn runs.
  int64_t fmt = kLayout;
  return desc::descriptorStatus(fn(d, const_cast<T*>(src), dst, &fmt, nullptr, buf));
}

}  // namespace ovk::front

#endif  // OVK_SIGNAL_TRANSFORM_FRONT_DFT_FRONT_H
