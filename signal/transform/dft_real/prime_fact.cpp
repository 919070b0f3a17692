// The prime-factor drivers: kernel choice by length or radix through tables,
// the ping-pong between dst and the work buffer, and the depth-first steps.
#include "signal/transform/dft_real/prime_fact.h"

#include "signal/transform/dft_real/stages.h"

namespace ovk {
namespace {

template <class T>
using PrimeFn = void (*)(const T*, int, T*, int, int, const int32_t*);
template <class T>
using FactFn = void (*)(const T*, T*, int, int, const Cplx<T>*);

// Dedicated kernels by length or radix (3, 5, 7, 11, 13); empty slots take
// the generic stage.
template <class T, bool kInv>
struct Dedicated {
  static constexpr PrimeFn<T> prime[14] = {
      nullptr, nullptr, nullptr,
      kInv ? ownsrDftInv_PrimeR<T, 3> : ownsrDftFwd_PrimeR<T, 3>, nullptr,
      kInv ? ownsrDftInv_PrimeR<T, 5> : ownsrDftFwd_PrimeR<T, 5>, nullptr,
      kInv ? ownsrDftInv_PrimeR<T, 7> : ownsrDftFwd_PrimeR<T, 7>, nullptr, nullptr, nullptr,
      kInv ? ownsrDftInv_PrimeR<T, 11> : ownsrDftFwd_PrimeR<T, 11>, nullptr,
      kInv ? ownsrDftInv_PrimeR<T, 13> : ownsrDftFwd_PrimeR<T, 13>};
  static constexpr FactFn<T> fact[14] = {
      nullptr, nullptr, nullptr,
      kInv ? ownsrDftInv_FactR<T, 3> : ownsrDftFwd_FactR<T, 3>, nullptr,
      kInv ? ownsrDftInv_FactR<T, 5> : ownsrDftFwd_FactR<T, 5>, nullptr,
      kInv ? ownsrDftInv_FactR<T, 7> : ownsrDftFwd_FactR<T, 7>, nullptr, nullptr, nullptr,
      kInv ? ownsrDftInv_FactR<T, 11> : ownsrDftFwd_FactR<T, 11>, nullptr,
      kInv ? ownsrDftInv_FactR<T, 13> : ownsrDftFwd_FactR<T, 13>};
};

// The stage calls of one direction over one plan.
template <class T, bool kInv>
struct Walk {
  const RealPfPlan<T>& p;

  int len(int m) const { return p.stage[m].radix * p.stage[m].subLen; }

  // Prime stage: samples (forward in, inverse out) and spectra.
  void prime(const T* in, T* out, int groups, T* scratch) const {
    const RealPfStage<T>& last = p.stage[p.K];
    const int L = p.stage[p.K + 1].radix, s = last.stride, r = last.radix;
    const PrimeFn<T> fn = L < 14 ? Dedicated<T, kInv>::prime[L] : nullptr;
    if (fn) return fn(in, s, out, r, groups, p.index);
    const Cplx<T>* D = p.stage[p.K + 1].direct;
    for (int j = 0; j < groups; ++j) {
      const int64_t spec = int64_t(j) * r * L;
      if constexpr (kInv)
        ownsrDftInv_Prime(in + spec, s, out + p.index[j], L, r, D, scratch);
      else
        ownsrDftFwd_Prime(in + p.index[j], s, out + spec, L, r, D, scratch);
    }
  }

  void fact(int m, const T* in, T* out, int blocks, T* scratch) const {
    const RealPfStage<T>& st = p.stage[m];
    const FactFn<T> fn = st.radix < 14 ? Dedicated<T, kInv>::fact[st.radix] : nullptr;
    if (fn) return fn(in, out, st.subLen, blocks, st.twiddle);
    const int64_t n = len(m);
    for (int b = 0; b < blocks; ++b) {
      if constexpr (kInv)
        ownsrDftInv_Fact(in + b * n, out + b * n, st.radix, st.subLen, st.direct, st.twiddle,
                         scratch);
      else
        ownsrDftFwd_Fact(in + b * n, out + b * n, st.radix, st.subLen, st.direct, st.twiddle,
                         scratch);
    }
  }

  // Forward, iterative from level m on the unsplit sub-transform at src:
  // prime stage into A, then stages K down to m alternating A and B; stage m
  // writes dst.
  void fwdIter(int m, const T* src, T* dst, T* A, T* B, T* scratch) const {
    prime(src, A, p.stage[p.K].blocks, scratch);
    const T* cur = A;
    for (int k = p.K; k >= m; --k) {
      T* out = k == m ? dst : (cur == A ? B : A);
      fact(k, cur, out, p.stage[k].blocks, scratch);
      cur = out;
    }
  }

  // Depth-first forward step: dst (N_m values) = spectrum of src[q * s_m].
  void rDftFwd_StepPrimeFact(const T* src, T* dst, int m, T* work) const {
    const int n = len(m);
    if (m == p.K) {
      prime(src, work, 1, work + n);
      fact(m, work, dst, 1, work + n);
    } else if (n > kRealPfSplitLen) {
      const RealPfStage<T>& st = p.stage[m];
      for (int i = 0; i < st.radix; ++i)
        rDftFwd_StepPrimeFact(src + int64_t(i) * st.stride, work + int64_t(i) * st.subLen, m + 1, work + n);
      fact(m, work, dst, 1, work + n);
    } else if ((p.K - m) % 2 == 0) {
      fwdIter(m, src, dst, work, dst, work + n);
    } else {
      fwdIter(m, src, dst, dst, work, work + n);
    }
  }

  // Inverse, iterative from level m: stages m..K from src into A, B, A, ...;
  // the prime stage scatters the last output to dst.
  void invIter(int m, const T* src, T* dst, T* A, T* B, T* scratch) const {
    const T* cur = src;
    for (int k = m; k <= p.K; ++k) {
      T* out = k == m ? A : (cur == A ? B : A);
      fact(k, cur, out, p.stage[k].blocks, scratch);
      cur = out;
    }
    prime(cur, dst, p.stage[p.K].blocks, scratch);
  }

  // Depth-first inverse step: dst[q * s_m] = inverse of the spectrum at src,
  // which is destroyed (it serves as the second ping-pong buffer).
  void rDftInv_StepPrimeFact(T* src, T* dst, int m, T* work) const {
    const int n = len(m);
    if (n > kRealPfSplitLen || m == p.K) {
      fact(m, src, work, 1, work + n);
      if (m == p.K) return prime(work, dst, 1, work + n);
      const RealPfStage<T>& st = p.stage[m];
      for (int i = 0; i < st.radix; ++i)
        rDftInv_StepPrimeFact(work + int64_t(i) * st.subLen, dst + int64_t(i) * st.stride, m + 1, work + n);
    } else {
      invIter(m, src, dst, work, src, work + n);
    }
  }

  // First buffers of the unsplit top level: A = work for even K, else dst,
  // or work + N when src is dst; the scratch follows the buffers in work.
  void topBuffers(const T* src, T* dst, T* work, T*& A, T*& B, T*& scratch) const {
    const int n = len(0);
    scratch = work + n;
    if (p.K % 2 == 0) {
      A = work;
      B = dst;
    } else if (src != dst) {
      A = dst;
      B = work;
    } else {
      A = work + n;
      B = work;
      scratch = work + 2 * int64_t(n);
    }
  }
};

}  // namespace

template <class T>
void ownsrDftFwd_PrimeFact(const RealPfPlan<T>* spec, const T* src, T* dst, T* work) {
  const Walk<T, false> w{*spec};
  const int n = w.len(0);
  if (spec->K == 0 || n > kRealPfSplitLen) return w.rDftFwd_StepPrimeFact(src, dst, 0, work);
  T *A, *B, *scratch;
  w.topBuffers(src, dst, work, A, B, scratch);
  w.fwdIter(0, src, dst, A, B, scratch);
}

template <class T>
void ownsrDftInv_PrimeFact(const RealPfPlan<T>* spec, const T* src, T* dst, T* work) {
  const Walk<T, true> w{*spec};
  const int n = w.len(0);
  if (spec->K == 0 || n > kRealPfSplitLen) {
    // the top level's own input is the caller's: the first factor pass
    // copies it out, so src is never written
    w.fact(0, src, work, 1, work + n);
    if (spec->K == 0) return w.prime(work, dst, 1, work + n);
    const RealPfStage<T>& st = spec->stage[0];
    for (int i = 0; i < st.radix; ++i)
      w.rDftInv_StepPrimeFact(work + int64_t(i) * st.subLen, dst + int64_t(i) * st.stride, 1, work + n);
    return;
  }
  T *A, *B, *scratch;
  w.topBuffers(src, dst, work, A, B, scratch);
  w.invIter(0, src, dst, A, B, scratch);
}

template void ownsrDftFwd_PrimeFact<float>(const RealPfPlan<float>*, const float*, float*, float*);
template void ownsrDftFwd_PrimeFact<double>(const RealPfPlan<double>*, const double*, double*,
                                            double*);
template void ownsrDftInv_PrimeFact<float>(const RealPfPlan<float>*, const float*, float*, float*);
template void ownsrDftInv_PrimeFact<double>(const RealPfPlan<double>*, const double*, double*,
                                            double*);

}  // namespace ovk
