// FFT front-ends: GetSize, Init and the transform calls of the six types over
// the descriptor layer. A transform call checks its arguments and jumps to the
// engine driver recorded in the back-end state (the fast path); only a
// descriptor without a matching state goes through its compute method.
#ifndef OVK_SIGNAL_TRANSFORM_FRONT_FFT_FRONT_H
#define OVK_SIGNAL_TRANSFORM_FRONT_FFT_FRONT_H

#include <cmath>
#include <cstdint>

#include "signal/transform/descriptor/domain.h"

// Sizes, builds and runs power-of-two FFTs, with each function templated on the domain. The caller
// asks fftGetSize for byte counts, allocates the blocks, and passes them to fftInit, which places
// the header and descriptor there, sets the scales and commits. The transform entry points then
// take that spec: its id ties it to one domain, and its descriptor leads to the back-end state
// holding the drivers. A driver's status is returned as it is, while descriptor results are
// translated by descriptorStatus.
struct FftSpec {
  uint32_t id;  // 5 C_32fc, 6 C_32f, 7 R_32f, 8 C_64fc, 9 C_64f, 10 R_64f
  TransformDescriptor* descriptor;
};
// fftInit uses sizeof(FftSpec) as the offset of the descriptor memory, so the size is pinned: 4
// bytes of id, 4 of padding and an 8-byte pointer. A target with 4-byte pointers fails to compile
// here.
static_assert(sizeof(FftSpec) == 16, "the descriptor follows the two header fields");

namespace ovk::front {

using desc::Domain;

// Left undefined on purpose of the table below: a domain without a row there fails to compile
// instead of picking up default limits.
template <Domain kD>
struct FrontInfo;
// id, GetSize limit (after the common 30), excluded exact order, Init limit,
// closed-form spec factor (in halves of N), work factor, first order with work.
#define OVK_FRONT(D, Id, SizeMax, Init, SpecHalves, WorkN, WorkFrom) \
  template <>                                                      \
  struct FrontInfo<Domain::D> {                                    \
    static constexpr uint32_t kId = Id;                            \
    static constexpr unsigned kSizeMax = SizeMax;                  \
    static constexpr unsigned kInitMax = Init;                     \
    static constexpr int64_t kSpecHalves = SpecHalves;             \
    static constexpr int64_t kWorkN = WorkN;                       \
    static constexpr int kWorkFrom = WorkFrom;                     \
  };
// At order 10 this row gives 32 * 1024 / 2 + 2048 = 18432 spec bytes and 8 * 1024 + 128 = 8320
// work bytes; at order 6 the work size is 0.
OVK_FRONT(sc1d, 5, 28, 28, 32, 8, 7)
OVK_FRONT(scsp1d, 6, 28, 28, 32, 8, 7)
OVK_FRONT(sr1d, 7, 29, 28, 18, 4, 6)
OVK_FRONT(dc1d, 8, 27, 27, 36, 16, 7)
OVK_FRONT(dcsp1d, 9, 27, 27, 36, 16, 7)
OVK_FRONT(dr1d, 10, 28, 27, 36, 8, 6)
#undef OVK_FRONT

constexpr bool validFlag(int flag) {
  // The mask 0x8B has bits 0, 1, 3 and 7 set, so flags 1, 2, 4 and 8 pass. The range test must
  // come first, because flag 0 would otherwise shift by -1.
  return flag >= 1 && flag <= 8 && ((0x8Bu >> (flag - 1)) & 1u) != 0;
}

template <Domain kD>
StatusCode fftGetSize(int order, int flag, int hint, int* specBytes, int* initBytes,
                      int* workBytes) {
  using F = FrontInfo<kD>;
  // The unsigned cast turns a negative order into a huge value, so one comparison covers both
  // ends. The limit is tested twice around the null check: with null pointers, order 31 reports a
  // bad order but order 30 a null pointer.
  if (static_cast<unsigned>(order) > 30u) return StatusBadFftOrder;
  if (!specBytes || !initBytes || !workBytes) return StatusNullPointer;
  if (static_cast<unsigned>(order) > F::kSizeMax) return StatusBadFftOrder;
  if (!validFlag(flag)) return StatusBadNormalization;
  const int64_t N = int64_t(1) << order;
  if (order <= 10) {
    *specBytes = static_cast<int>(F::kSpecHalves * N / 2 + 2048);
    *initBytes = 0;
    *workBytes = order >= F::kWorkFrom ? static_cast<int>(F::kWorkN * N + 128) : 0;
    return StatusOk;
  }
  // Representative scales: only which of them is 1 matters to the back-end.
  const double fwd = (flag == FftDivFwdByN || flag == FftDivBySqrtN) ? 0.5 : 1.0;
  // Division by sqrt(N) makes both scales differ from 1, and a flag matching none of the three
  // names leaves both at 1.
  const double bwd = (flag == FftDivInvByN || flag == FftDivBySqrtN) ? 0.5 : 1.0;
  int64_t spec = 0, init = 0, work = 0;
  const int32_t r = desc::wexoGetSize<kD>(N, hint, &spec, &init, &work, fwd, bwd);
  *specBytes = static_cast<int>(spec + 64);
  *initBytes = static_cast<int>(init);
  *workBytes = static_cast<int>(work + 64);
  // The three sizes have been written by now even if r reports a failure, so the caller must test
  // the status before using them.
  return desc::descriptorStatus(r);
}

template <Domain kD>
StatusCode fftInit(FftSpec** specOut, int order, int flag, int hint, uint8_t* specMem,
                   uint8_t* initBuf) {
  using F = FrontInfo<kD>;
  if (!specOut) return StatusNullPointer;
  if (static_cast<unsigned>(order) > F::kInitMax) return StatusBadFftOrder;
  if (!specMem) return StatusNullPointer;
  // Rounds up to a 64-byte boundary, skipping at most 63 bytes: an address ending in 0x10 moves to
  // 0x40. The spec handed back can therefore differ from specMem, and it lives inside that block,
  // which must outlive it.
  auto* p = reinterpret_cast<FftSpec*>((reinterpret_cast<uintptr_t>(specMem) + 63) &
                                       ~uintptr_t(63));
  p->id = F::kId;
  const int64_t N = int64_t(1) << order;
  desc::TransformDescriptor* d = nullptr;
  int32_t r = desc::wexoInit<kD>(N, hint, reinterpret_cast<uint8_t*>(p) + sizeof(FftSpec),
                                 initBuf, &d);
  if (r != 0) return desc::descriptorStatus(r);
  // The flag is tested only after the descriptor is built, so a failure of wexoInit is reported
  // ahead of a bad flag. Either return leaves *specOut untouched.
  if (!validFlag(flag)) return StatusBadNormalization;
  const double inv = 1.0 / static_cast<double>(N);
  // For order 3, N is 8: the one-sided flags set a scale of 0.125, and the square-root flag sets
  // about 0.354 on both sides, whose product is again 1/8.
  if (flag == FftDivFwdByN) d->fwdScale = inv;
  else if (flag == FftDivInvByN) d->bwdScale = inv;
  else if (flag == FftDivBySqrtN) d->fwdScale = d->bwdScale = 1.0 / std::sqrt(static_cast<double>(N));
  d->placement = desc::PlacementInPlace;
  if (desc::DomainInfo<kD>::kSplit) d->complexStorage = desc::StorageSplit;
  // Scales, placement and storage must be set before this call, since the commit acts on the
  // finished configuration.
  r = desc::wexoCommit(d);
  // The spec is published even when the commit fails, so a non-null *specOut does not prove
  // success; the returned status does.
  p->descriptor = d;
  *specOut = p;
  return desc::descriptorStatus(r);
}

// The back-end state of a spec when it is of the domain's kind, else null.
template <Domain kD, class State>
inline const State* stateOf(const FftSpec* spec) {
  // backendState carries no static type, so kind decides whether this cast is usable. The spec
  // must already have passed its null check.
  const auto* s = static_cast<const State*>(spec->descriptor->backendState);
  return (s && s->kind == desc::DomainInfo<kD>::kKind) ? s : nullptr;
}

template <Domain kD, bool kInv, class C>
StatusCode fftComplex(const C* src, C* dst, const FftSpec* spec, uint8_t* buf) {
  using T = typename desc::DomainInfo<kD>::T;
  using State = desc::CplxState<T>;
  if (const State* s = stateOf<kD, State>(spec))
    return (kInv ? s->fftInv : s->fftFwd)(src, dst, s->fftSpec, buf);
  // Only this path insists on a work buffer; the driver call above receives buf unchanged, null
  // included.
  if (!buf) return StatusNullPointer;
  auto* d = spec->descriptor;
  auto fn = kInv ? d->computeBackward : d->computeForward;
  if (!fn) return StatusGeneralFailure;
  return desc::descriptorStatus(fn(d, const_cast<C*>(src), dst, nullptr, nullptr, buf));
}

template <Domain kD, bool kInv, class T>
StatusCode fftSplit(const T* sr, const T* si, T* dr, T* di, const FftSpec* spec, uint8_t* buf) {
  using State = desc::SplitState<T>;
  if (const State* s = stateOf<kD, State>(spec))
    return (kInv ? s->fftInv : s->fftFwd)(sr, si, dr, di, s->fftSpec, buf);
  if (!buf) return StatusNullPointer;
  auto* d = spec->descriptor;
  auto fn = kInv ? d->computeBackward : d->computeForward;
  if (!fn) return StatusGeneralFailure;
  // Split data fills all four data arguments, where the complex form passes two pointers and two
  // nulls.
  return desc::descriptorStatus(
      fn(d, const_cast<T*>(sr), const_cast<T*>(si), dr, di, buf));
}

template <Domain kD, bool kInv, int kLayout, class T>
StatusCode fftReal(const T* src, T* dst, const FftSpec* spec, uint8_t* buf) {
  using State = desc::RealStateOf<T>;
  if (const State* s = stateOf<kD, State>(spec)) {
    // Adding 1 selects the inverse, so each inverse slot must directly follow its forward slot in
    // the enumeration. A layout that is neither Ccs nor Pack uses the Perm pair.
    const int slot = (kLayout == engine::LayoutCcs    ? desc::RealSlotCcsFwd
                      : kLayout == engine::LayoutPack ? desc::RealSlotPackFwd
                                                      : desc::RealSlotPermFwd) +
                     (kInv ? 1 : 0);
    return s->fft[slot](src, dst, s->fftSpec, buf);
  }
  auto* d = spec->descriptor;
  auto fn = kInv ? d->computeBackward : d->computeForward;
  if (!fn) return StatusGeneralFailure;
  int32_t fmt = kLayout;
  // The third data argument carries the address of the layout code here. It points to a local, so
  // it is valid only during the call.
  return desc::descriptorStatus(fn(d, const_cast<T*>(src), dst, &fmt, nullptr, buf));
}

// Argument checks of the transform calls, in the documented order.
template <Domain kD>
inline StatusCode checkSpec(const FftSpec* spec) {
  if (!spec) return StatusNullPointer;
  if (spec->id != FrontInfo<kD>::kId) return StatusSpecMismatch;
  return StatusOk;
}

template <Domain kD, bool kInv, class C>
StatusCode complexOut(const C* src, C* dst, const FftSpec* spec, uint8_t* buf) {
  // The test relies on StatusOk being zero. A spec of another domain is reported before a null src
  // or dst.
  if (const StatusCode st = checkSpec<kD>(spec)) return st;
  if (!src || !dst) return StatusNullPointer;
  return fftComplex<kD, kInv>(src, dst, spec, buf);
}
template <Domain kD, bool kInv, class C>
StatusCode complexIn(C* srcDst, const FftSpec* spec, uint8_t* buf) {
  // Both pointers are tested before the id is read, so a null srcDst with a mismatched spec yields
  // StatusNullPointer, whereas complexOut would yield StatusSpecMismatch.
  if (!spec || !srcDst) return StatusNullPointer;
  if (spec->id != FrontInfo<kD>::kId) return StatusSpecMismatch;
  return fftComplex<kD, kInv>(srcDst, srcDst, spec, buf);
}
template <Domain kD, bool kInv, class T>
StatusCode splitOut(const T* sr, const T* si, T* dr, T* di, const FftSpec* spec, uint8_t* buf) {
  if (const StatusCode st = checkSpec<kD>(spec)) return st;
  if (!sr || !si || !dr || !di) return StatusNullPointer;
  return fftSplit<kD, kInv>(sr, si, dr, di, spec, buf);
}
template <Domain kD, bool kInv, class T>
StatusCode splitIn(T* re, T* im, const FftSpec* spec, uint8_t* buf) {
  // Unlike complexIn, this in-place form checks the id before the data pointers.
  if (const StatusCode st = checkSpec<kD>(spec)) return st;
  if (!re || !im) return StatusNullPointer;
  return fftSplit<kD, kInv>(re, im, re, im, spec, buf);
}
template <Domain kD, bool kInv, int kLayout, class T>
StatusCode realOut(const T* src, T* dst, const FftSpec* spec, uint8_t* buf) {
  if (const StatusCode st = checkSpec<kD>(spec)) return st;
  if (!src || !dst) return StatusNullPointer;
  return fftReal<kD, kInv, kLayout>(src, dst, spec, buf);
}
template <Domain kD, bool kInv, int kLayout, class T>
StatusCode realIn(T* srcDst, const FftSpec* spec, uint8_t* buf) {
  // Follows the order of complexIn: null pointers outrank a mismatched id.
  if (!spec || !srcDst) return StatusNullPointer;
  if (spec->id != FrontInfo<kD>::kId) return StatusSpecMismatch;
  return fftReal<kD, kInv, kLayout>(srcDst, srcDst, spec, buf);
}

}  // namespace ovk::front

#endif  // OVK_SIGNAL_TRANSFORM_FRONT_FFT_FRONT_H
