// Forward-backward IIR filters: an AR state of the plain kind followed, in the
// same caller buffer, by the steady-state initial delay line and two scratch
// buffers of 6N + 1024 data elements each. One template serves the three
// kinds; its policy names the taps type T, the data type D, the record and
// the plain kind's builders and filter.
#ifndef OVK_SIGNAL_IIR_FWDBACK_H
#define OVK_SIGNAL_IIR_FWDBACK_H

#include <cstdint>

#include "ovks.h"
#include "signal/iir/iir.h"
#include "signal/iir/wide.h"

namespace ovk::iir {

struct Fb64f {
  using T = double;  // taps and delay line
  using D = double;  // data and scratch
  using Rec = Rec64f;
  static constexpr uint32_t kTag = IirKindAr64f;
  static StatusCode size(int n, int* s) { return getStateSizeAr64f(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return initAr64f(st, t, n, d, b); }
  static StatusCode filt(const D* s, D* d, int len, IirState* st) { return filter64f(s, d, len, st); }
};

struct Fb32f {
  using T = float;
  using D = float;
  using Rec = IirState;
  static constexpr uint32_t kTag = IirKindAr32f;
  static StatusCode size(int n, int* s) { return getStateSizeAr(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return initAr(st, t, n, d, b); }
  static StatusCode filt(const D* s, D* d, int len, IirState* st) { return filter(s, d, len, st); }
};

struct Fb64f32f {
  using T = double;
  using D = float;
  using Rec = Rec64f;
  static constexpr uint32_t kTag = IirKindAr64f32f;
  static StatusCode size(int n, int* s) { return getStateSizeAr64f(n, s, kTag); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) {
    return initAr64f(st, t, n, d, b, kTag);
  }
  static StatusCode filt(const D* s, D* d, int len, IirState* st) { return filter64f32f(s, d, len, st); }
};

// Instantiated in fwdback.cpp for the three policies above.
template <class F>
struct FwdBack {
  using T = typename F::T;
  using D = typename F::D;
  using Rec = typename F::Rec;

  static StatusCode size(int order, int* size);
  static StatusCode init(IirState** state, const T* taps, int order, const T* dly, uint8_t* buf);
  static StatusCode setDlyLine(IirState* state, const T* dly);
  static StatusCode getDlyLine(const IirState* state, T* dly);
  static StatusCode filter(const D* src, D* dst, int len, IirState* state);

 private:
  static int64_t added(int64_t n);
  static void steadyState(const T* taps, int n, T* z);
  static void startPass(Rec* s, const T* from, D scale);
};

extern template struct FwdBack<Fb64f>;
extern template struct FwdBack<Fb32f>;
extern template struct FwdBack<Fb64f32f>;

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_FWDBACK_H
