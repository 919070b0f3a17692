// IIR filters of 16-bit real and complex data with single-precision taps:
// each block of up to 1024 samples is converted exactly to single precision,
// filtered by the block paths of the taps' kind into the record's convBuf
// (the unscaled outputs, from which the recursion continues) and written
// scaled by 2^-scaleFactor, rounded in the caller's rounding mode and
// saturated to 16 bits. The delay line holds floating-point values.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "signal/iir/iir.h"
#include "signal/iir/iir16.h"
#include "signal/iir/wide.h"

namespace ovk::iir {
namespace {

// 2^-sf as the float with a zero fraction and the exponent field 127 - sf:
// +0 for sf 127; factors outside -127..127 are taken as the nearest end.
float scaleOf(int sf) {
  const int e = 127 - std::clamp(sf, -127, 127);
  const uint32_t bits = static_cast<uint32_t>(e) << 23;
  float s;
  std::memcpy(&s, &bits, sizeof s);
  return s;
}

// Rounded in the current mode and saturated; NaN gives -32768.
inline int16_t toInt16(float v) {
  const float r = std::nearbyint(v);
  if (!(r > -32768.0f)) return -32768;
  if (r > 32767.0f) return 32767;
  return static_cast<int16_t>(r);
}

struct Real16 {
  using D = int16_t;
  using F = float;
  using Rec = IirState;
  static constexpr uint32_t kAr = IirKindAr32f16s, kBq = IirKindBq32f16s;
  static F widen(D x) { return x; }
  static D narrow(F y, float s) { return toInt16(y * s); }
  static void block(IirState* s, const F* in, F* out, int64_t n) { filterBlock(s, in, out, n); }
};

struct Complex16 {
  using D = Complex16s;
  using F = Cf;
  using Rec = Rec32fc;
  static constexpr uint32_t kAr = IirKindAr32fc16sc, kBq = IirKindBq32fc16sc;
  static F widen(D x) { return {static_cast<float>(x.re), static_cast<float>(x.im)}; }
  static D narrow(F y, float s) { return {toInt16(y.re * s), toInt16(y.im * s)}; }
  static void block(IirState* s, const F* in, F* out, int64_t n) { filterBlock32fc16sc(s, in, out, n); }
};

template <class K>
bool ownsTag(const IirState* s) {
  return s->tag == K::kAr || s->tag == K::kBq;
}

template <class K>
StatusCode setDlyLine16(IirState* state, const typename K::F* dly) {
  if (!state) return StatusNullPointer;
  if (!ownsTag<K>(state)) return StatusSpecMismatch;
  auto* s = reinterpret_cast<typename K::Rec*>(state);
  const size_t bytes = sizeof(typename K::F) * static_cast<size_t>(s->order);
  if (dly) std::memcpy(static_cast<void*>(s->dlyLine), dly, bytes);
  else std::memset(static_cast<void*>(s->dlyLine), 0, bytes);
  return StatusOk;
}

template <class K>
StatusCode getDlyLine16(const IirState* state, typename K::F* dly) {
  if (!state || !dly) return StatusNullPointer;
  if (!ownsTag<K>(state)) return StatusSpecMismatch;
  const auto* s = reinterpret_cast<const typename K::Rec*>(state);
  std::memcpy(static_cast<void*>(dly), s->dlyLine, sizeof(typename K::F) * static_cast<size_t>(s->order));
  return StatusOk;
}

template <class K>
StatusCode filter16(const typename K::D* src, typename K::D* dst, int len, IirState* state, int scaleFactor) {
  if (!src || !dst || !state) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (!ownsTag<K>(state)) return StatusSpecMismatch;
  using F = typename K::F;
  const float scale = scaleOf(scaleFactor);
  F* y = reinterpret_cast<typename K::Rec*>(state)->convBuf;
  F in[1024];
  for (int64_t a = 0; a < len; a += 1024) {
    const int64_t n = std::min<int64_t>(1024, len - a);
    for (int64_t i = 0; i < n; ++i) in[i] = K::widen(src[a + i]);
    K::block(state, in, y, n);
    for (int64_t i = 0; i < n; ++i) dst[a + i] = K::narrow(y[i], scale);
  }
  return StatusOk;
}

}  // namespace

StatusCode setDlyLine32f16s(IirState* s, const float* dly) { return setDlyLine16<Real16>(s, dly); }
StatusCode getDlyLine32f16s(const IirState* s, float* dly) { return getDlyLine16<Real16>(s, dly); }
StatusCode filter32f16s(const int16_t* src, int16_t* dst, int len, IirState* s, int scaleFactor) {
  return filter16<Real16>(src, dst, len, s, scaleFactor);
}
StatusCode setDlyLine32fc16sc(IirState* s, const Complex32f* dly) {
  return setDlyLine16<Complex16>(s, reinterpret_cast<const Cf*>(dly));
}
StatusCode getDlyLine32fc16sc(const IirState* s, Complex32f* dly) {
  return getDlyLine16<Complex16>(s, reinterpret_cast<Cf*>(dly));
}
StatusCode filter32fc16sc(const Complex16s* src, Complex16s* dst, int len, IirState* s, int scaleFactor) {
  return filter16<Complex16>(src, dst, len, s, scaleFactor);
}

}  // namespace ovk::iir
