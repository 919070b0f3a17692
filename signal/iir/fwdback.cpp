// Forward-backward IIR filtering over the AR kinds of one taps type: both ends
// of the signal extended by odd reflection over 3N samples, each pass started
// from the steady-state delay line z scaled to the first sample it sees, every
// pass a call of the kind's plain filter. Signals of up to 1024 samples pass
// through the scratch buffers whole; longer ones are filtered in the
// destination with only the extensions in scratch.
#include <climits>
#include <cmath>
#include <cstring>

#include "signal/frame/element_at.h"
#include "signal/iir/fwdback.h"
#include "signal/iir/iir.h"
#include "signal/iir/wide.h"

namespace ovk::iir {
namespace {

template <class D>
void reverseInPlace(D* p, int64_t n) {
  for (int64_t i = 0, j = n - 1; i < j; ++i, --j) swapAt(p, i, j);
}

}  // namespace

template <class F>
int64_t FwdBack<F>::added(int64_t n) {
  return int64_t(sizeof(T)) * n + 2 * int64_t(sizeof(D)) * (6 * n + 1024);
}

template <class F>
StatusCode FwdBack<F>::size(int order, int* size) {
  if (!size) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  int plain = 0;
  const StatusCode st = F::size(order, &plain);
  if (st != StatusOk) return st;
  const int64_t total = int64_t(plain) + added(order);
  if (total > INT_MAX) return StatusSizeBeyondIntRange;
  *size = static_cast<int>(total);
  return StatusOk;
}

// The delay line that a constant input of 1 leaves unchanged, from the
// caller's taps with a0 taken as 1.
template <class F>
void FwdBack<F>::steadyState(const T* taps, int n, T* z) {
  const T* b = taps;
  const T* a = taps + n + 1;
  T* e = z;  // e_k held in z until z0 is known
  T sum = 0, den = 1;
  for (int k = 0; k < n; ++k) {
    e[k] = std::fma(-a[k + 1], b[0], b[k + 1]);
    sum = sum + e[k];
  }
  for (int k = 1; k <= n; ++k) den = den + a[k];
  const T z0 = sum / den;
  // z_j = sum_{i=j..N-1} (e_i - z0 a_{i+1}), summed from the top down, so
  // each z_j (j >= 2) is the running sum once e_j has been folded in.
  T acc = 0;
  for (int i = n - 1; i >= 2; --i) {
    acc = acc + std::fma(-z0, a[i + 1], e[i]);
    z[i] = acc;
  }
  if (n >= 2) z[1] = std::fma(1 + a[1], z0, -e[0]);
  z[0] = z0;
}

template <class F>
StatusCode FwdBack<F>::init(IirState** state, const T* taps, int order, const T* dly, uint8_t* buf) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  int total = 0;
  const StatusCode sz = size(order, &total);
  if (sz != StatusOk) return sz;
  // The extension follows the plain record. It starts on an 8-byte boundary
  // at most 7 bytes before the end of the plain size: every plain record is
  // 32-byte aligned, ends on an 8-byte boundary and leaves more than 32 bytes
  // of its slack unused, so the values in the extension are aligned for any
  // buffer address and still end inside the buffer.
  const uintptr_t plainEnd = reinterpret_cast<uintptr_t>(buf) + uintptr_t(int64_t(total) - added(order));
  uint8_t* ext = buf + ((plainEnd & ~uintptr_t(7)) - reinterpret_cast<uintptr_t>(buf));
  T* zi = reinterpret_cast<T*>(ext);
  D* extBuf = reinterpret_cast<D*>(ext + int64_t(sizeof(T)) * order);
  steadyState(taps, order, zi);
  const StatusCode st = F::init(state, taps, order, dly ? dly : zi, buf);
  Rec* s = reinterpret_cast<Rec*>(*state);
  s->ziLine = zi;
  // The record types its scratch pointers with the taps type.
  s->extBuf = reinterpret_cast<T*>(extBuf);
  s->passBuf = reinterpret_cast<T*>(extBuf + 6 * int64_t(order) + 1024);
  if (st == StatusOk) s->iirIirMark = 1;
  return st;
}

template <class F>
StatusCode FwdBack<F>::setDlyLine(IirState* state, const T* dly) {
  if (!state) return StatusNullPointer;
  Rec* s = reinterpret_cast<Rec*>(state);
  if (s->tag != F::kTag) return StatusSpecMismatch;
  const size_t bytes = sizeof(T) * static_cast<size_t>(s->order);
  if (dly) std::memcpy(s->dlyLine, dly, bytes);
  else if (s->iirIirMark == 1) std::memcpy(s->dlyLine, s->ziLine, bytes);
  else std::memset(s->dlyLine, 0, bytes);
  return StatusOk;
}

template <class F>
StatusCode FwdBack<F>::getDlyLine(const IirState* state, T* dly) {
  if (!state || !dly) return StatusNullPointer;
  const Rec* s = reinterpret_cast<const Rec*>(state);
  if (s->tag != F::kTag) return StatusSpecMismatch;
  std::memcpy(dly, s->dlyLine, sizeof(T) * static_cast<size_t>(s->order));
  return StatusOk;
}

// Delay line = scale * from (from may be the delay line itself), and the
// vector path sent back through its warm-up so that it reads the new line.
template <class F>
void FwdBack<F>::startPass(Rec* s, const T* from, D scale) {
  for (int i = 0; i < s->order; ++i) s->dlyLine[i] = T(scale) * from[i];  // data widened to the taps type
  s->phase = 0;
  s->histCount = 0;
}

template <class F>
StatusCode FwdBack<F>::filter(const D* src, D* dst, int len, IirState* state) {
  if (!src || !dst || !state) return StatusNullPointer;
  Rec* s = reinterpret_cast<Rec*>(state);
  // A plain AR state has no initial line or scratch behind it.
  if (s->tag != F::kTag || s->iirIirMark != 1) return StatusSpecMismatch;
  const int64_t N = s->order, E = 3 * N, L = len;
  // The reflections read x[1..3N] and x[L-1-3N..L-2]: L must exceed 3N.
  if (L <= E) return StatusSignalShorterThanOrder;
  D* ext = reinterpret_cast<D*>(s->extBuf);
  D* pass = reinterpret_cast<D*>(s->passBuf);
  const T* z = s->ziLine;
  const D x0 = loadAt(src, 0), xl = loadAt(src, L - 1);
  for (int64_t k = 0; k < E; ++k) ext[k] = 2 * x0 - loadAt(src, E - k);
  startPass(s, s->dlyLine, ext[0]);
  if (L <= 1024) {
    std::memmove(ext + E, src, sizeof(D) * static_cast<size_t>(L));
    for (int64_t k = 0; k < E; ++k) ext[E + L + k] = 2 * xl - ext[E + L - 2 - k];
    const int m = static_cast<int>(L + 2 * E);
    F::filt(ext, pass, m, state);
    for (int64_t i = 0; i < m; ++i) ext[i] = pass[m - 1 - i];
    startPass(s, z, ext[0]);
    F::filt(ext, pass, m, state);
    for (int64_t i = 0; i < L; ++i) storeAt(dst, i, pass[E + L - 1 - i]);
  } else {
    F::filt(ext, pass, static_cast<int>(E), state);
    if (src == dst) {
      for (int64_t k = 0; k < E; ++k) ext[k] = 2 * xl - loadAt(src, L - 2 - k);
      s->phase = 0;
      s->histCount = 0;
      F::filt(dst, dst, len, state);
    } else {
      F::filt(src, dst, len, state);
      for (int64_t k = 0; k < E; ++k) ext[k] = 2 * xl - loadAt(src, L - 2 - k);
    }
    F::filt(ext, pass + E, static_cast<int>(E), state);
    reverseInPlace(pass, 2 * E);
    reverseInPlace(dst, L);
    startPass(s, z, pass[0]);
    F::filt(pass, ext, static_cast<int>(E), state);
    F::filt(dst, dst, len, state);
    reverseInPlace(dst, L);
  }
  startPass(s, z, D(1));
  return StatusOk;
}

template struct FwdBack<Fb64f>;
template struct FwdBack<Fb32f>;
template struct FwdBack<Fb64f32f>;

}  // namespace ovk::iir
