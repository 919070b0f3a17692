// Hilbert transform records and transforms.
#include "signal/transform/hilbert/hilbert.h"

#include <cstring>

#include "signal/transform/descriptor/backend.h"
#include "signal/transform/engine/engine_fft.h"
#include "signal/transform/engine/engine_names.h"
#include "signal/transform/front/dft_front.h"

// Head of the caller's spec memory, followed by the complex and then the real DFT record.
// hilbertGetSize adds up the room, hilbertInit fills it and hilbert works from a copy of the head.
// The two pointers are absolute addresses into that memory, so a byte copy of the spec still
// refers to the original block.
struct HilbertSpec {
  uint32_t id;
  int32_t n;
  const DftSpec* complexDft;
  const DftSpec* realDft;
};

namespace ovk::hilbert {

namespace {

using desc::Domain;

// Gives each precision its DFT domains and its own id, so hilbert<double> rejects a record filled
// by hilbertInit<float>.
template <class T>
struct Kind;
template <>
struct Kind<float> {
  static constexpr uint32_t kId = 0x434D4146;
  static constexpr Domain kC = Domain::sc1d, kR = Domain::sr1d;
};
template <>
struct Kind<double> {
  static constexpr uint32_t kId = 0x434D4145;
  static constexpr Domain kC = Domain::dc1d, kR = Domain::dr1d;
};

// Rounds up to a multiple of 16, by at most 15 bytes: 0x1009 becomes 0x1010.
template <class T>
inline uint8_t* at16(T* p) {
  return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 15) & ~uintptr_t(15));
}

struct Both {
  int cs, ci, cw, rs, ri, rw;
};

template <class T>
StatusCode query(int len, int hint, Both& b) {
  StatusCode st = front::dftGetSize<Kind<T>::kC>(len, FftDivInvByN, hint, &b.cs, &b.ci, &b.cw);
  if (st != StatusOk) return st;
  return front::dftGetSize<Kind<T>::kR>(len, FftDivInvByN, hint, &b.rs, &b.ri, &b.rw);
}

inline int largest(int a, int b) { return a > b ? a : b; }

// The engine FFT's inverse entry the back-end records for power-of-two lengths.
template <class T>
desc::ComplexEngineFn<T> engineInverse() {
  if constexpr (sizeof(T) == 4) return rnq_dft_avx10_2_ovksFFTInv_CToC_32fc;
  else return rnq_dft_avx10_2_ovksFFTInv_CToC_64fc;
}

// The work area of the inverse where it is the engine FFT of an in-cache
// order: the weighted spectrum is written there and the transform starts from
// it, which spares the copy an in-place inverse makes. Null otherwise.
template <class T>
Cplx<T>* inverseSource(const DftSpec* complexDft, uint8_t* work) {
  const DftSpec* p = nullptr;
  if (front::dftSpecOf<Kind<T>::kC>(complexDft, &p) != StatusOk) return nullptr;
  const auto* s = front::dftStateOf<Kind<T>::kC, desc::CplxState<T>>(p);
  // Compares function pointers: any other inverse entry gives null, and the caller then weights
  // the spectrum in dst.
  if (!s || s->dftInv || s->fftInv != engineInverse<T>()) return nullptr;
  return engine::fftWorkSource<T>(s->fftSpec, work);
}

}  // namespace

template <class T>
StatusCode hilbertGetSize(int len, int hint, int* specBytes, int* bufBytes) {
  if (!specBytes || !bufBytes) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  Both b;
  const StatusCode st = query<T>(len, hint, b);
  if (st != StatusOk) return st;
  // 48 covers up to 15 bytes of alignment plus the 32 bytes kept for the head. The 64-bit sum lets
  // an oversized total return StatusBadSize instead of wrapping.
  const int64_t s = int64_t(b.cs) + b.rs + 48;
  // The maximum is enough because both inits and both transforms use the buffer one after another.
  const int64_t w = int64_t(largest(largest(b.ci, b.ri), largest(b.cw, b.rw))) + 16;
  if (s > 0x7fffffff || w > 0x7fffffff) return StatusBadSize;
  *specBytes = int(s);
  *bufBytes = int(w);
  return StatusOk;
}

template <class T>
StatusCode hilbertInit(int len, int hint, HilbertSpec* spec, uint8_t* buf) {
  if (!spec || !buf) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The record sits at the caller's pointer at any alignment: it is built
  // here and copied in.
  HilbertSpec h{};
  h.id = Kind<T>::kId;
  h.n = len;
  std::memcpy(spec, &h, sizeof h);
  Both b;
  StatusCode st = query<T>(len, hint, b);
  if (st != StatusOk) return st;
  uint8_t* cmem = at16(spec) + 32;
  uint8_t* rmem = cmem + b.cs;
  h.complexDft = reinterpret_cast<const DftSpec*>(cmem);
  h.realDft = reinterpret_cast<const DftSpec*>(rmem);
  std::memcpy(spec, &h, sizeof h);
  st = front::dftInit<Kind<T>::kC>(len, FftDivInvByN, hint, cmem, at16(buf));
  if (st != StatusOk) return st;
  return front::dftInit<Kind<T>::kR>(len, FftDivInvByN, hint, rmem, at16(buf));
}

template <class T, class C>
StatusCode hilbert(const T* src, C* dst, const HilbertSpec* pSpec, uint8_t* buf) {
  if (!src || !dst || !pSpec || !buf) return StatusNullPointer;
  HilbertSpec rec;
  std::memcpy(&rec, pSpec, sizeof rec);
  const HilbertSpec* spec = &rec;
  if (spec->id != Kind<T>::kId) return StatusSpecMismatch;
  const int n = spec->n;
  // With one or two points every bin has weight 1, so the result is the input with zero imaginary
  // parts.
  if (n <= 2) {
    for (int k = 0; k < n; ++k) dst[k] = {src[k], T(0)};
    return StatusOk;
  }
  StatusCode st = front::dftReal<Kind<T>::kR, false, engine::LayoutCcs>(
      src, reinterpret_cast<T*>(dst), spec->realDft, at16(buf));
  if (st != StatusOk) return st;
  // The one-sided spectrum: 0 and (for even n) n/2 as they are, 1..m doubled,
  // the rest zero.
  const int h = n / 2, m = (n + 1) / 2 - 1;
  // The spectrum may go here only after the real DFT has returned, as both use the same buffer.
  C* w = reinterpret_cast<C*>(inverseSource<T>(spec->complexDft, at16(buf)));
  C* to = w ? w : dst;
  const T* f = reinterpret_cast<const T*>(dst);
  T* t = reinterpret_cast<T*>(to);
  // k counts scalar parts, two per bin. For n = 8, h = 4 and m = 3: parts 2..7 double bins 1..3,
  // bin 4 is kept and bins 5..7 are cleared. For n = 7, h = m = 3 and bins 4..6 are cleared.
  for (int k = 2; k < 2 * m + 2; ++k) t[k] = f[k] + f[k];
  // Weighting in dst leaves bins 0 and n/2 where they are; the work area needs them copied.
  if (w) {
    w[0] = dst[0];
    if (h > m) w[h] = dst[h];
  }
  std::memset(static_cast<void*>(to + h + 1), 0, sizeof(C) * size_t(n - h - 1));
  return front::dftComplex<Kind<T>::kC, true>(to, dst, spec->complexDft, at16(buf));
}

// The header only declares the templates, so the exported entries link to these instantiations.
template StatusCode hilbertGetSize<float>(int, int, int*, int*);
template StatusCode hilbertGetSize<double>(int, int, int*, int*);
template StatusCode hilbertInit<float>(int, int, HilbertSpec*, uint8_t*);
template StatusCode hilbertInit<double>(int, int, HilbertSpec*, uint8_t*);
template StatusCode hilbert<float, Complex32f>(const float*, Complex32f*, const HilbertSpec*, uint8_t*);
template StatusCode hilbert<double, Complex64f>(const double*, Complex64f*, const HilbertSpec*, uint8_t*);

}  // namespace ovk::hilbert
