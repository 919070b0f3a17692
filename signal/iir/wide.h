// IIR filters of double-precision real and single-precision complex taps and
// data. Both keep the fields of the single-precision record in the same
// order, with elements of their own type and an 896-byte header; the vector
// path of AR orders 1 to 8 computes outputs in groups of four.
#ifndef OVK_SIGNAL_IIR_WIDE_H
#define OVK_SIGNAL_IIR_WIDE_H

#include <cstddef>
#include <cstdint>

#include "ovks.h"

namespace ovk::iir {

// Complex single precision with the products of the filters: every product
// and sum rounded on its own.
struct Cf {
  float re, im;
};
inline Cf operator+(Cf a, Cf b) { return {a.re + b.re, a.im + b.im}; }
inline Cf operator-(Cf a, Cf b) { return {a.re - b.re, a.im - b.im}; }
inline Cf operator*(Cf p, Cf q) { return {p.re * q.re - p.im * q.im, p.re * q.im + p.im * q.re}; }
inline Cf operator-(Cf a) { return {-a.re, -a.im}; }
inline bool isZero(Cf a) { return a.re == 0.0f && a.im == 0.0f; }
inline bool isZero(double a) { return a == 0.0; }

template <class T>
struct IirRecord {
  uint32_t tag;
  T* taps;     // b0..bN, a1..aN divided by a0; biquads 5 per section
  T* dlyLine;  // order values (+ one zero for AR)
  int32_t order;
  T* xTaps;  // x-part taps
  T* yTaps;  // four-step recursion records, or the vector-path matrix (AR 1..8)
  int32_t numBq;
  T* oneTaps;
  T* work;  // one block's x-parts, or the outputs of an in-place block
  T* convBuf;
  int32_t iirIirMark;
  T* ziLine;
  T* extBuf;
  T* passBuf;
  int32_t phase;      // position in the four-output groups of the vector path
  int32_t histCount;  // samples since the delay line was set, up to order
  T xJoin[24], yJoin[24];
  T xLast[24], yLast[24];  // the last order + 4 inputs and outputs
};
using Rec64f = IirRecord<double>;
using Rec32fc = IirRecord<Cf>;
constexpr int64_t kWideHeader = 896;
static_assert(sizeof(Rec64f) <= kWideHeader && sizeof(Rec32fc) <= kWideHeader, "the header holds the record");
static_assert(offsetof(Rec64f, order) == 24 && offsetof(Rec32fc, histCount) == 116, "record layout");

enum : uint32_t {
  IirKindAr32fc = 0x49493033u,
  IirKindBq32fc = 0x49493034u,
  IirKindAr64f = 0x49493133u,
  IirKindBq64f = 0x49493134u,
  IirKindAr64f32f = 0x49493137u,
  IirKindBq64f32f = 0x49493138u,
};

// The double-precision real builders serve every kind with such taps: the
// tag picks the kind (its data type, convBuf and tables).
StatusCode getStateSizeAr64f(int order, int* size, uint32_t tag = IirKindAr64f);
StatusCode getStateSizeBq64f(int numBq, int* size, uint32_t tag = IirKindBq64f);
StatusCode initAr64f(IirState** state, const double* taps, int order, const double* dly, uint8_t* buf,
                     uint32_t tag = IirKindAr64f);
StatusCode initBq64f(IirState** state, const double* taps, int numBq, const double* dly, uint8_t* buf,
                     uint32_t tag = IirKindBq64f);
StatusCode setDlyLine64f32f(IirState* state, const double* dly);
StatusCode getDlyLine64f32f(const IirState* state, double* dly);
StatusCode filter64f32f(const float* src, float* dst, int len, IirState* state);
StatusCode setDlyLine64f(IirState* state, const double* dly);
StatusCode getDlyLine64f(const IirState* state, double* dly);
StatusCode filter64f(const double* src, double* dst, int len, IirState* state);

StatusCode getStateSizeAr32fc(int order, int* size);
StatusCode getStateSizeBq32fc(int numBq, int* size);
StatusCode initAr32fc(IirState** state, const Complex32f* taps, int order, const Complex32f* dly, uint8_t* buf);
StatusCode initBq32fc(IirState** state, const Complex32f* taps, int numBq, const Complex32f* dly, uint8_t* buf);
StatusCode setDlyLine32fc(IirState* state, const Complex32f* dly);
StatusCode getDlyLine32fc(const IirState* state, Complex32f* dly);
StatusCode filter32fc(const Complex32f* src, Complex32f* dst, int len, IirState* state);

// Kernels (no checks). `mat` is the 64-byte aligned vector-path matrix: rows
// of 8 doubles (64f), or rows of 16 floats followed by the same rows with real
// and imaginary parts exchanged (32fc). x points at the N inputs before the
// first output's input, yPrev at the N outputs before the first output.
void applyMatrix64f(const double* x, const double* yPrev, double* yOut, int64_t len, int n, const double* mat);
void applyMatrix32fc(const Cf* x, const Cf* yPrev, Cf* yOut, int64_t len, int n, const float* mat);
// v[k] = sum_i b_i x[k + N - i] from the x-part taps; y[N + k] = v[k] +
// sum_j c_j y[N + k - j] from the four-step records (y[0..N-1] the history).
void xPart64f(const double* x, double* v, int64_t count, const double* xTaps, int n);
void yPart64f(const double* v, double* y, int64_t count, const double* yTaps, int n);
void xPart32fc(const Cf* x, Cf* v, int64_t count, const float* xTaps, int n);
void yPart32fc(const Cf* v, Cf* y, int64_t count, const float* yTaps, int n);

// Biquad cascades over `groups` groups of four samples, all sections in
// step; pin/pout hold four values per section (32-byte aligned), the latest
// two inputs and outputs of the section in their last two.
constexpr int kWideCascadeMax = 64;
void cascade64f(const double* src, double* dst, int64_t groups, int sections, const double* xTaps,
                const double* yTaps, double* pin, double* pout);
void cascade32fc(const Cf* src, Cf* dst, int64_t groups, int sections, const float* xTaps, const float* yTaps,
                 Cf* pin, Cf* pout);

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_WIDE_H
