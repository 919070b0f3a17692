// The six descriptor back-ends over the engine FFT.
#include "signal/transform/descriptor/backend.h"

#include "signal/transform/descriptor/domain.h"
#include "signal/transform/engine/engine_names.h"

namespace ovk::desc {

// Connects transform descriptors to the engine's FFT and DFT, with one commit, compute and detach
// set per domain. A sizing commit only requests arena room; a later commit builds the state in the
// spec arena, fills one family of engine entries and installs the compute functions. Compute then
// picks an entry from that state by direction, and for real data by storage format, and translates
// the engine's status into a descriptor code. Power-of-two lengths go to the FFT, other lengths to
// the DFT.
int32_t canScale(const TransformDescriptor* d, int32_t* flag) {
  const double f = d->fwdScale, b = d->bwdScale;
  int32_t v;
  // The order of the tests matters, since two scales of 1.0 would also pass each test below. For
  // example f = 1.0 with b = 0.125 gives FftDivInvByN, and f = b = 0.5 gives FftDivBySqrtN.
  // Unequal scales with neither at 1.0 return 0 and leave *flag untouched, so backendCommit keeps
  // its preset 0.
  if (f == 1.0 && b == 1.0) v = FftNoDivision;
  else if (f == 1.0) v = FftDivInvByN;
  else if (b == 1.0) v = FftDivFwdByN;
  else if (f == b) v = FftDivBySqrtN;
  else return 0;
  if (flag) *flag = v;
  return 1;
}

// A status without its own case becomes 7, the code compute and detach also use for their own
// refusals.
int32_t transferEngineError(StatusCode st) {
  switch (st) {
    case StatusOk: return 0;
    case StatusNullPointer: return 3;
    case StatusMemoryFault: return 1;
    default: return 7;
  }
}

namespace {

using engine::LayoutCcs;
using engine::LayoutPack;
using engine::LayoutPerm;

// kReal is tested before kSplit, so a real domain gets RealStateOf whatever its kSplit says.
template <Domain kD>
struct StateOf {
  using T = typename DomainInfo<kD>::T;
  using type = std::conditional_t<
      DomainInfo<kD>::kReal, RealStateOf<T>,
      std::conditional_t<DomainInfo<kD>::kSplit, SplitState<T>, CplxState<T>>>;
};

// The engine entries of each kind.
template <Domain kD>
void fillEntries(typename StateOf<kD>::type* s) {
  using Info = DomainInfo<kD>;
  if constexpr (kD == Domain::sc1d) {
    s->fftFwd = rnq_dft_avx10_2_ovksFFTFwd_CToC_32fc;
    s->fftInv = rnq_dft_avx10_2_ovksFFTInv_CToC_32fc;
  } else if constexpr (kD == Domain::dc1d) {
    s->fftFwd = rnq_dft_avx10_2_ovksFFTFwd_CToC_64fc;
    s->fftInv = rnq_dft_avx10_2_ovksFFTInv_CToC_64fc;
  } else if constexpr (kD == Domain::scsp1d) {
    s->fftFwd = rnq_dft_avx10_2_ovksFFTFwd_CToC_32f;
    s->fftInv = rnq_dft_avx10_2_ovksFFTInv_CToC_32f;
  } else if constexpr (kD == Domain::dcsp1d) {
    s->fftFwd = rnq_dft_avx10_2_ovksFFTFwd_CToC_64f;
    s->fftInv = rnq_dft_avx10_2_ovksFFTInv_CToC_64f;
  } else if constexpr (kD == Domain::sr1d) {
    s->fft[RealSlotCcsFwd] = rnq_dft_avx10_2_ovksFFTFwd_RToCCS_32f;
    s->fft[RealSlotCcsInv] = rnq_dft_avx10_2_ovksFFTInv_CCSToR_32f;
    s->fft[RealSlotPackFwd] = rnq_dft_avx10_2_ovksFFTFwd_RToPack_32f;
    s->fft[RealSlotPackInv] = rnq_dft_avx10_2_ovksFFTInv_PackToR_32f;
    s->fft[RealSlotPermFwd] = rnq_dft_avx10_2_ovksFFTFwd_RToPerm_32f;
    s->fft[RealSlotPermInv] = rnq_dft_avx10_2_ovksFFTInv_PermToR_32f;
  } else {
    // Of the six domains only dr1d arrives here; a new complex or split domain without its own
    // branch stops the build.
    static_assert(Info::kReal, "the six domains");
    s->fft[RealSlotCcsFwd] = rnq_dft_avx10_2_ovksFFTFwd_RToCCS_64f;
    s->fft[RealSlotCcsInv] = rnq_dft_avx10_2_ovksFFTInv_CCSToR_64f;
    s->fft[RealSlotPackFwd] = rnq_dft_avx10_2_ovksFFTFwd_RToPack_64f;
    s->fft[RealSlotPackInv] = rnq_dft_avx10_2_ovksFFTInv_PackToR_64f;
    s->fft[RealSlotPermFwd] = rnq_dft_avx10_2_ovksFFTFwd_RToPerm_64f;
    s->fft[RealSlotPermInv] = rnq_dft_avx10_2_ovksFFTInv_PermToR_64f;
  }
}

// The engine DFT entries of each kind.
template <Domain kD>
void fillDftEntries(typename StateOf<kD>::type* s) {
  using Info = DomainInfo<kD>;
  using T = typename Info::T;
  if constexpr (Info::kReal) {
    s->dft[RealSlotCcsFwd] = engine::dftRealFwd<T, LayoutCcs>;
    s->dft[RealSlotCcsInv] = engine::dftRealInv<T, LayoutCcs>;
    s->dft[RealSlotPackFwd] = engine::dftRealFwd<T, LayoutPack>;
    s->dft[RealSlotPackInv] = engine::dftRealInv<T, LayoutPack>;
    s->dft[RealSlotPermFwd] = engine::dftRealFwd<T, LayoutPerm>;
    s->dft[RealSlotPermInv] = engine::dftRealInv<T, LayoutPerm>;
  } else if constexpr (Info::kSplit) {
    s->dftFwd = engine::dftSplit<T, false>;
    s->dftInv = engine::dftSplit<T, true>;
  } else {
    // The entry is chosen from the spec, so s->dftSpec must be assigned before this call.
    s->dftFwd = engine::dftComplexEntry<T, false>(s->dftSpec);
    s->dftInv = engine::dftComplexEntry<T, true>(s->dftSpec);
  }
}

// Descriptor compute: the state's FFT entry for the direction (and format).
template <Domain kD, bool kInv>
int32_t compute_1d_small(TransformDescriptor* d, void* a, void* b, void* c, void* e,
                         uint8_t* work) {
  using Info = DomainInfo<kD>;
  using T = typename Info::T;
  auto* s = static_cast<typename StateOf<kD>::type*>(d->backendState);
  StatusCode st;
  // The pointers change meaning by domain: real data goes from a to b with c pointing at the
  // format, split data is read from a and b and written to c and e, and interleaved data uses only
  // a and b.
  if constexpr (Info::kReal) {
    const int32_t fmt = *static_cast<const int32_t*>(c);
    (void)e;
    int slot;
    if (fmt == LayoutPerm) slot = RealSlotPermFwd;
    else if (fmt == LayoutPack) slot = RealSlotPackFwd;
    else if (fmt == LayoutCcs) slot = RealSlotCcsFwd;
    else return 7;  // an unknown format (6) leaves the back-end as 7
    // Each inverse slot constant must directly follow its forward one for this step to work.
    if (kInv) ++slot;
    // Commit resets the state and fills one table only, so a non-null entry here means the length
    // is not a power of two and dftSpec is the spec to pass.
    if (s->dft[slot]) {
      st = s->dft[slot](static_cast<const T*>(a), static_cast<T*>(b), s->dftSpec, work);
      return transferEngineError(st);
    }
    if (!s->fft[slot]) return 7;
    st = s->fft[slot](static_cast<const T*>(a), static_cast<T*>(b), s->fftSpec, work);
  } else if constexpr (Info::kSplit) {
    if (auto dfn = kInv ? s->dftInv : s->dftFwd)
      return transferEngineError(dfn(static_cast<const T*>(a), static_cast<const T*>(b),
                                     static_cast<T*>(c), static_cast<T*>(e), s->dftSpec, work));
    auto fn = kInv ? s->fftInv : s->fftFwd;
    if (!fn) return 7;
    st = fn(static_cast<const T*>(a), static_cast<const T*>(b), static_cast<T*>(c),
            static_cast<T*>(e), s->fftSpec, work);
  } else {
    (void)c;
    (void)e;
    if (auto dfn = kInv ? s->dftInv : s->dftFwd)
      return transferEngineError(
          dfn(static_cast<const Cplx<T>*>(a), static_cast<Cplx<T>*>(b), s->dftSpec, work));
    auto fn = kInv ? s->fftInv : s->fftFwd;
    if (!fn) return 7;
    st = fn(static_cast<const Cplx<T>*>(a), static_cast<Cplx<T>*>(b), s->fftSpec, work);
  }
  return transferEngineError(st);
}

// Both modes must agree on the spec arena's layout: kStateBytes of state, then the engine spec.
// The building call carves only the state, because the sizing call already counted the room behind
// it.
template <Domain kD>
int32_t backendCommit(const TransformBackend*, TransformDescriptor* d) {
  using Info = DomainInfo<kD>;
  const int32_t L = static_cast<int32_t>(d->lengths.dims[0].length);
  int32_t flag = 0;
  canScale(d, &flag);  // no flag: the engine refuses 0
  TransformArena* a = d->arena;
  // True for a single set bit: 8 & 7 is 0, while 12 & 11 is 8. Zero would pass the mask test,
  // hence L > 0.
  const bool pow2 = L > 0 && (L & (L - 1)) == 0;
  // Ends as the smallest order with 2^order >= L, 3 for L = 8. The 64-bit shift lets the loop
  // finish for lengths above 2^30.
  int order = 0;
  while ((int64_t(1) << order) < L) ++order;
  if (a->mode == ArenaSizing) {
    carve(a->spec, Info::kStateBytes);
    int sb = 0, ib = 0, wb = 0;
    // Powers of two take the engine FFT, every other length the engine DFT.
    const StatusCode st =
        pow2 ? engine::fftGetSize<Info::kEngine>(order, flag, 0, &sb, &ib, &wb)
             : engine::dftGetSize<Info::kEngine>(L, flag, 0, &sb, &ib, &wb);
    if (st != StatusOk) return transferEngineError(st);
    // Rounds up to a multiple of 64: 100 becomes 128, and 128 stays. Widening first keeps the
    // added 63 from overflowing an int.
    carve(a->spec, (int64_t(sb) + 63) & ~int64_t(63));
    carve(a->init, (int64_t(ib) + 63) & ~int64_t(63));
    carve(a->work, (int64_t(wb) + 63) & ~int64_t(63));
    return 0;
  }
  using State = typename StateOf<kD>::type;
  auto* s = reinterpret_cast<State*>(carve(a->spec, Info::kStateBytes));
  if (!s) return 1;
  *s = State{};
  StatusCode st;
  if (pow2) {
    st = engine::fftInit<Info::kEngine>(&s->fftSpec, order, flag, 0,
                                        reinterpret_cast<uint8_t*>(s) + Info::kStateBytes,
                                        reinterpret_cast<uint8_t*>(a->init->current));
    fillEntries<kD>(s);
  } else {
    // Takes the first 64-byte boundary at or after the end of the state, so an end at 0x1010 gives
    // 0x1040.
    auto* at = reinterpret_cast<EngineDftSpec*>(
        (reinterpret_cast<uintptr_t>(s) + Info::kStateBytes + 63) & ~uintptr_t(63));
    st = engine::dftInit<Info::kEngine>(L, flag, 0, at,
                                        reinterpret_cast<uint8_t*>(a->init->current));
    s->dftSpec = at;
    fillDftEntries<kD>(s);
  }
  s->kind = Info::kKind;
  d->backendState = s;
  // Tested before the compute pointers and commitState are set, so a failed init does not mark the
  // descriptor committed.
  if (st != StatusOk) return transferEngineError(st);
  d->computeForward = compute_1d_small<kD, false>;
  d->computeBackward = compute_1d_small<kD, true>;
  d->commitState = CommitStateCommitted;
  return 0;
}

template <Domain kD>
int32_t backendDetach(const TransformBackend* self, TransformDescriptor* d) {
  // Backends are told apart by address, and commit does not set committedBackend, so its caller
  // must record it for detach to succeed.
  if (d->committedBackend != self) return 7;
  d->computeForward = nullptr;
  d->computeBackward = nullptr;
  d->commitState = CommitStateUncommitted;
  // Nothing is freed, as the state lives in the arena; the complex and split kinds keep their
  // backendState pointer.
  if (DomainInfo<kD>::kReal) d->backendState = nullptr;
  return 0;
}

template <Domain kD>
constexpr TransformBackend kBackend{backendCommit<kD>, backendDetach<kD>};

}  // namespace

template <Domain kD>
const TransformBackend* const* backendListOf() {
  // Static storage keeps the list valid after the return; the null entry ends it.
  static constexpr const TransformBackend* kList[2] = {&kBackend<kD>, nullptr};
  return kList;
}

// The template body is visible only here, so a new domain needs its own instantiation line for
// other sources to link.
template const TransformBackend* const* backendListOf<Domain::sc1d>();
template const TransformBackend* const* backendListOf<Domain::scsp1d>();
template const TransformBackend* const* backendListOf<Domain::sr1d>();
template const TransformBackend* const* backendListOf<Domain::dc1d>();
template const TransformBackend* const* backendListOf<Domain::dcsp1d>();
template const TransformBackend* const* backendListOf<Domain::dr1d>();

}  // namespace ovk::desc
