// What the IIR records of every taps type share: the header at the first
// 32-byte boundary of the caller's buffer, the areas of the kinds over other
// data, and the delay line, set and read through the same checks for each
// kind.
#ifndef OVK_SIGNAL_IIR_RECORD_H
#define OVK_SIGNAL_IIR_RECORD_H

#include <cstdint>
#include <cstring>

#include "ovks.h"
#include "signal/iir/iir.h"

namespace ovk::iir {

template <class Rec>
Rec* alignRecord(uint8_t* p) {
  return reinterpret_cast<Rec*>(alignState(p));
}

// The fields zeroed, the taps placed `header` bytes after the record.
template <class Rec>
void initHeader(Rec* s, uint32_t tag, int order, int numBq, int64_t header) {
  std::memset(static_cast<void*>(s), 0, sizeof(Rec));
  s->tag = tag;
  s->order = order;
  s->numBq = numBq;
  s->taps = reinterpret_cast<decltype(s->taps)>(reinterpret_cast<uint8_t*>(s) + header);
}

// The kinds over other data keep a second block of 1024 elements of the
// taps type T (convBuf); the plain kinds ar and bq none.
template <class T>
constexpr int64_t convBytes(uint32_t tag, uint32_t ar, uint32_t bq) {
  return tag == ar || tag == bq ? 0 : 1024 * int64_t(sizeof(T));
}

// The 64-byte aligned vector-path matrix of AR orders 1 to 8: in yTaps for
// the plain AR kind; the kinds over other data keep theirs in work, which
// their filter leaves free (it filters widened blocks into convBuf).
template <class Rec>
float* matrixArea(const Rec* s, uint32_t plainAr) {
  return align64f(reinterpret_cast<float*>(s->tag == plainAr ? s->yTaps : s->work));
}

// The caller's delay line, or zeros for a null one; the vector path starts
// its warm-up again.
template <class Rec, class T>
void loadDly(Rec* s, const T* dly) {
  if (dly) std::memcpy(static_cast<void*>(s->dlyLine), dly, sizeof(T) * static_cast<size_t>(s->order));
  else std::memset(static_cast<void*>(s->dlyLine), 0, sizeof(T) * static_cast<size_t>(s->order));
  s->phase = 0;
  s->histCount = 0;
}

// SetDlyLine and GetDlyLine of the kinds whose tags `accepts` takes (dly may
// be null for Set).
template <class Rec, class T, class Accepts>
StatusCode setDlyLineOf(IirState* state, const T* dly, Accepts accepts) {
  if (!state) return StatusNullPointer;
  Rec* s = reinterpret_cast<Rec*>(state);
  if (!accepts(s->tag)) return StatusSpecMismatch;
  loadDly(s, dly);
  return StatusOk;
}

template <class Rec, class T, class Accepts>
StatusCode getDlyLineOf(const IirState* state, T* dly, Accepts accepts) {
  if (!state || !dly) return StatusNullPointer;
  const Rec* s = reinterpret_cast<const Rec*>(state);
  if (!accepts(s->tag)) return StatusSpecMismatch;
  std::memcpy(static_cast<void*>(dly), s->dlyLine, sizeof(T) * static_cast<size_t>(s->order));
  return StatusOk;
}

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_RECORD_H
