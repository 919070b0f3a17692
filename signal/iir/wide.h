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

// Complex double precision, every product and sum rounded on its own.
struct Cd {
  double re, im;
};
inline Cd operator+(Cd a, Cd b) { return {a.re + b.re, a.im + b.im}; }
inline Cd operator-(Cd a, Cd b) { return {a.re - b.re, a.im - b.im}; }
inline Cd operator*(Cd p, Cd q) { return {p.re * q.re - p.im * q.im, p.re * q.im + q.re * p.im}; }
inline Cd operator-(Cd a) { return {-a.re, -a.im}; }
inline bool isZero(Cd a) { return a.re == 0.0 && a.im == 0.0; }

// J: the length of the join and history arrays (order + group size, and the
// inputs around a call's start).
template <class T, int J = 24>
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
  T xJoin[J], yJoin[J];
  T xLast[J], yLast[J];  // the last order + group inputs and outputs
};
using Rec64f = IirRecord<double>;
using Rec32fc = IirRecord<Cf>;
using Rec64fc = IirRecord<Cd, 22>;
constexpr int64_t kWideHeader = 896, kHeader64fc = 1648;
static_assert(sizeof(Rec64f) <= kWideHeader && sizeof(Rec32fc) <= kWideHeader, "the header holds the record");
static_assert(sizeof(Rec64fc) <= kHeader64fc, "the header holds the record");
static_assert(offsetof(Rec64f, order) == 24 && offsetof(Rec32fc, histCount) == 116, "record layout");

enum : uint32_t {
  IirKindAr32fc = 0x49493033u,
  IirKindBq32fc = 0x49493034u,
  IirKindAr64f = 0x49493133u,
  IirKindBq64f = 0x49493134u,
  IirKindAr64f32f = 0x49493137u,
  IirKindBq64f32f = 0x49493138u,
  IirKindAr64fc = 0x49493135u,
  IirKindBq64fc = 0x49493136u,
  IirKindAr64fc32fc = 0x49493139u,
  IirKindBq64fc32fc = 0x49493230u,
  IirKindAr64f32s = 0x49493231u,
  IirKindBq64f32s = 0x49493232u,
  IirKindAr64fc32sc = 0x49493233u,
  IirKindBq64fc32sc = 0x49493234u,
  IirKindAr64f16s = 0x49493235u,
  IirKindBq64f16s = 0x49493236u,
  IirKindAr64fc16sc = 0x49493237u,
  IirKindBq64fc16sc = 0x49493238u,
  IirKindBqDf1_64f32s = 0x49493330u,
  IirKindAr32fc16sc = 0x49493037u,
  IirKindBq32fc16sc = 0x49493038u,
};

// The double-precision real builders serve every kind with such taps: the
// tag picks the kind (its data type, convBuf and tables).
StatusCode getStateSizeAr64f(int order, int* size, uint32_t tag = IirKindAr64f);
StatusCode getStateSizeBq64f(int numBq, int* size, uint32_t tag = IirKindBq64f);
StatusCode initAr64f(IirState** state, const double* taps, int order, const double* dly, uint8_t* buf,
                     uint32_t tag = IirKindAr64f);
StatusCode initBq64f(IirState** state, const double* taps, int numBq, const double* dly, uint8_t* buf,
                     uint32_t tag = IirKindBq64f);
StatusCode filter64f32f(const float* src, float* dst, int len, IirState* state);
StatusCode filter64f(const double* src, double* dst, int len, IirState* state);

// The 64f-taps kinds over 32s and 16s data: integer outputs y 2^-sf, rounded
// in the current mode and saturated; the direct-form-1 kind over 32s data.
StatusCode filter64f32s(const int32_t* src, int32_t* dst, int len, IirState* state, int sf);
StatusCode filter64f16s(const int16_t* src, int16_t* dst, int len, IirState* state, int sf);
StatusCode filterChannels64f32s(const int32_t* const* src, int32_t* const* dst, int len, int numChannels,
                                IirState* const* states, const int* sf);
StatusCode getStateSizeDf164f(int numBq, int* size);
StatusCode initDf164f(IirState** state, const double* taps, int numBq, const int32_t* dly, uint8_t* buf);
StatusCode setDlyLineDf164f(IirState* state, const int32_t* dly);
StatusCode getDlyLineDf164f(const IirState* state, int32_t* dly);

// Double-precision complex taps; the builders serve the kinds over 32fc,
// 32sc and 16sc data too (the tag picks the kind).
StatusCode getStateSizeAr64fc(int order, int* size, uint32_t tag = IirKindAr64fc);
StatusCode getStateSizeBq64fc(int numBq, int* size, uint32_t tag = IirKindBq64fc);
StatusCode initAr64fc(IirState** state, const Complex64f* taps, int order, const Complex64f* dly, uint8_t* buf,
                      uint32_t tag = IirKindAr64fc);
StatusCode initBq64fc(IirState** state, const Complex64f* taps, int numBq, const Complex64f* dly, uint8_t* buf,
                      uint32_t tag = IirKindBq64fc);
StatusCode filter64fc(const Complex64f* src, Complex64f* dst, int len, IirState* state);
StatusCode filter64fc32fc(const Complex32f* src, Complex32f* dst, int len, IirState* state);
StatusCode filter64fc32sc(const Complex32s* src, Complex32s* dst, int len, IirState* state, int sf);
StatusCode filter64fc16sc(const Complex16s* src, Complex16s* dst, int len, IirState* state, int sf);

StatusCode getStateSizeAr32fc(int order, int* size, uint32_t tag = IirKindAr32fc);
StatusCode getStateSizeBq32fc(int numBq, int* size, uint32_t tag = IirKindBq32fc);
StatusCode initAr32fc(IirState** state, const Complex32f* taps, int order, const Complex32f* dly, uint8_t* buf,
                      uint32_t tag = IirKindAr32fc);
StatusCode initBq32fc(IirState** state, const Complex32f* taps, int numBq, const Complex32f* dly, uint8_t* buf,
                      uint32_t tag = IirKindBq32fc);
StatusCode filter32fc16sc(const Complex16s* src, Complex16s* dst, int len, IirState* state, int sf);
StatusCode filter32fc(const Complex32f* src, Complex32f* dst, int len, IirState* state);

// The delay lines of the kinds of one taps type: ar and bq name the AR and
// biquad kinds of the data type (the plain kinds by default).
StatusCode setDlyLine64f(IirState* state, const double* dly, uint32_t ar = IirKindAr64f, uint32_t bq = IirKindBq64f);
StatusCode getDlyLine64f(const IirState* state, double* dly, uint32_t ar = IirKindAr64f, uint32_t bq = IirKindBq64f);
StatusCode setDlyLine64fc(IirState* state, const Complex64f* dly, uint32_t ar = IirKindAr64fc,
                          uint32_t bq = IirKindBq64fc);
StatusCode getDlyLine64fc(const IirState* state, Complex64f* dly, uint32_t ar = IirKindAr64fc,
                          uint32_t bq = IirKindBq64fc);
StatusCode setDlyLine32fc(IirState* state, const Complex32f* dly, uint32_t ar = IirKindAr32fc,
                          uint32_t bq = IirKindBq32fc);
StatusCode getDlyLine32fc(const IirState* state, Complex32f* dly, uint32_t ar = IirKindAr32fc,
                          uint32_t bq = IirKindBq32fc);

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
// Complex double: coefficient rows (re, im, im, re); the recursion blocks of
// four rows hold c(k+1) and c1 c(k+1) + c(k+2), then the two merged into
// (row0, row1) and (row0, row1) with the parts exchanged. yOut pairs: the
// vector-path matrix's columns 0 and 1.
void applyMatrix64fc(const Cd* x, const Cd* yPrev, Cd* yOut, int64_t len, int n, const double* mat);
void xPart64fc(const Cd* x, Cd* v, int64_t count, const double* xTaps, int n);
void yPart64fc(const Cd* v, Cd* y, int64_t count, const double* yTaps, int n);
void yPart32fc(const Cf* v, Cf* y, int64_t count, const float* yTaps, int n);

// Biquad cascades over `groups` groups of four samples, all sections in
// step; pin/pout hold four values per section (32-byte aligned), the latest
// two inputs and outputs of the section in their last two.
constexpr int kWideCascadeMax = 64;
void cascade64f(const double* src, double* dst, int64_t groups, int sections, const double* xTaps,
                const double* yTaps, double* pin, double* pout);
void cascade32fc(const Cf* src, Cf* dst, int64_t groups, int sections, const float* xTaps, const float* yTaps,
                 Cf* pin, Cf* pout);
// The same over pairs of complex doubles (pin, pout: two values per section).
void cascade64fc(const Cd* src, Cd* dst, int64_t groups, int sections, const double* xTaps, const double* yTaps,
                 Cd* pin, Cd* pout);

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_WIDE_H
